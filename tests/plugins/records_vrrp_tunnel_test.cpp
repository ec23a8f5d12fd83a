/* VRRP groups, tunnel parameters and NHRP settings the stand-in plugins build: IOS "vrrp N ..."
 * and JunOS "vrrp-group" (both forms), IOS "tunnel ..." and "ip nhrp ..." statements, and the
 * file-and-line report of the ones that cannot be read (never with the NHRP secret). */
#include <algorithm>
#include <string>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_tunnel.h"
#include "records_build_fixture.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_vrrp.h"

namespace {

// Each test passes IOS or JunOS configuration text to make() and then walks from the returned
// description to an interface, to its VRRP, tunnel or NHRP record and to the lists below it,
// comparing what was stored with what the text said. Settings that could not be stored are checked
// through messages(), read after make() has run. ASSERT checks stand before pointers and list
// entries that later lines follow, while EXPECT checks let a test go on and show further
// differences. The message log is shared by the make() calls of one test, so a test that runs
// several configurations must clear it or allow for the earlier entries.
class VrrpTunnelRecordsTest : public RecordsBuildTest {
protected:
    // A missing interface is recorded as a test failure with its name, but the null still goes
    // back to the caller, which has to check it before use. ADD_FAILURE fits here because it does
    // not return; the ASSERT macros need a function that returns void.
    static RtrT_Interface *intf(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(d, name);
        if (rec == nullptr) ADD_FAILURE() << "no interface record " << name;
        return rec;
    }
    // List entries come back as untyped pointers to C strings. Copying one into a std::string
    // makes EXPECT_EQ compare the characters, not the pointers. Building a string from null is
    // undefined, so the tests assert the list's size before they ask for an entry.
    static std::string text_at(PrgT_List *l, int32_t i) { return static_cast<const char *>(prg_list_access(l, i)); }
};

// Group 10 is given nearly every setting, while group 20 takes the learned timer, the "no" form
// and the shutdown, and leaves its priority to the default. The second interface has no vrrp
// statement at all and shows what absence looks like.
TEST_F(VrrpTunnelRecordsTest, IosVrrpStatementsMakeGroups) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.2 255.255.255.0\n"
                               " vrrp 10 ip 10.0.0.1\n"
                               " vrrp 10 ip 10.0.0.5 secondary\n"
                               " vrrp 10 priority 120\n"
                               " vrrp 10 preempt delay minimum 30\n"
                               " vrrp 10 timers advertise msec 500\n"
                               " vrrp 10 track 4 decrement 20\n"
                               " vrrp 10 description front door\n"
                               " vrrp 10 authentication md5 key-string s3cret\n"
                               " vrrp 20 ip 10.0.0.9\n"
                               " vrrp 20 timers learn\n"
                               " no vrrp 20 preempt\n"
                               " vrrp 20 shutdown\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 10.9.0.2 255.255.255.0\n");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(intf(d, "GigabitEthernet0/0"));
    ASSERT_NE(vrrp, nullptr);
    EXPECT_EQ(vrrp->enabled, 1);
    // Twelve vrrp statements carry just two group numbers, so they must merge by number into two
    // records: eight statements go into group 10 and four into group 20. The index order used
    // below, 10 and then 20, is also the order of the text.
    ASSERT_EQ(prg_list_size(vrrp->group_lptr), 2);
    const RtrT_VRRP_Group *g10 = at<RtrT_VRRP_Group>(vrrp->group_lptr, 0);
    EXPECT_EQ(g10->group_number, 10);
    // No statement turns group 10 on; a group that is not shut down counts as enabled, in contrast
    // to group 20 below.
    EXPECT_EQ(g10->status, 1);
    EXPECT_EQ(g10->priority, 120);
    EXPECT_EQ(g10->preemption, 1);
    EXPECT_EQ(g10->preemption_hold_time, 30.0);
    // The interval is held in seconds, so "msec 500" has to be divided by 1000 and arrive as 0.5.
    // Losing the msec keyword would give 500 seconds instead.
    EXPECT_DOUBLE_EQ(g10->advertisement_interval, 0.5);
    EXPECT_EQ(g10->auth_type, 2);
    // The key is the last word alone; "md5" and "key-string" select the type checked above and
    // must not end up in the key.
    EXPECT_STREQ(g10->auth_key, "s3cret");
    EXPECT_STREQ(g10->description, "front door");
    // The address marked "secondary" shares one list with the main one. The entries are plain
    // address texts, so position is what tells them apart: the main address comes first, and the
    // word "secondary" is not kept in the entry.
    ASSERT_EQ(prg_list_size(g10->virtual_addr_lptr), 2);
    EXPECT_EQ(text_at(g10->virtual_addr_lptr, 0), "10.0.0.1");
    EXPECT_EQ(text_at(g10->virtual_addr_lptr, 1), "10.0.0.5");
    ASSERT_EQ(prg_list_size(g10->tracked_intf_lptr), 1);
    // "track 4" names a numbered tracking object, not an interface, so the entry is identified by
    // object_number. The JunOS test below fills intf_name of the same record type instead.
    EXPECT_EQ(at<RtrT_VRRP_Tracked_Interface>(g10->tracked_intf_lptr, 0)->object_number, 4);
    EXPECT_EQ(at<RtrT_VRRP_Tracked_Interface>(g10->tracked_intf_lptr, 0)->priority_cost, 20);
    // A group that is shut down keeps its record and its other settings; just the status changes.
    // Dropping the group would lose configuration that is still in the file.
    const RtrT_VRRP_Group *g20 = at<RtrT_VRRP_Group>(vrrp->group_lptr, 1);
    EXPECT_EQ(g20->status, 0) << "shut down";
    // The "no" stands in front of the whole statement, so the reader has to find the group number
    // after it and still reach group 20.
    EXPECT_EQ(g20->preemption, 0);
    EXPECT_EQ(g20->learn_adv_interval, 1);
    EXPECT_EQ(g20->priority, 100) << "the vendor default";
    // An interface without VRRP statements has no settings record at all, not an empty one, so
    // code that uses the accessor must expect null.
    EXPECT_EQ(Rtr_Interface_Settings_VRRP_Access(intf(d, "GigabitEthernet0/1")), nullptr);
}

/* "vrrp delay" is the interface's own wait, not a group's: each value only when given, the
 * other left unset (not written as a configured 0). */
TEST_F(VrrpTunnelRecordsTest, IosVrrpDelayIsTheInterfaces) {
    // The value -1.0 marks a delay that was not given, which keeps it apart from a configured 0.
    // The third row, for example, gives 12.0 and -1.0, and the empty row leaves both at -1.0.
    const struct {
        const char *statement;
        double minimum, reload;
    } cases[] = {
        {" vrrp delay minimum 30 reload 90\n", 30.0, 90.0},
        {" vrrp delay reload 45\n", -1.0, 45.0},
        {" vrrp delay minimum 12\n", 12.0, -1.0},
        {"", -1.0, -1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        // The statement under test goes in ahead of the group line, so the delay is read before
        // any group exists. The group line is the same in each case, which means the interface has
        // a VRRP record even when the statement is empty and the unset values can be looked at.
        RtrT_Router_Desc *d = make(std::string("hostname r1\n"
                                               "interface GigabitEthernet0/0\n"
                                               " ip address 10.0.0.2 255.255.255.0\n") +
                                   c.statement + " vrrp 10 ip 10.0.0.1\n");
        ASSERT_NE(d, nullptr);
        const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(intf(d, "GigabitEthernet0/0"));
        ASSERT_NE(vrrp, nullptr);
        EXPECT_EQ(vrrp->interface_delay, c.minimum);
        EXPECT_EQ(vrrp->router_reload_delay, c.reload);
        // In a delay statement the word "delay" stands where other statements have the group
        // number. The count of one shows that it was not taken for a second group; the one group
        // comes from "vrrp 10 ip".
        EXPECT_EQ(prg_list_size(vrrp->group_lptr), 1) << "the delay makes no group";
    }
}

// One configuration is written in both JunOS notations, and a single set of checks runs on each,
// so a difference between the two readers shows up as a failure in one form.
TEST_F(VrrpTunnelRecordsTest, JunosVrrpGroupsInBothForms) {
    // The group is nested inside the braces of its address, so the reader has to carry the
    // interface, the unit and the address down to the group's settings.
    const std::string braces = "system { host-name j1; }\n"
                               "interfaces {\n"
                               "    ge-0/0/0 {\n"
                               "        unit 0 {\n"
                               "            family inet {\n"
                               "                address 10.0.0.3/24 {\n"
                               "                    vrrp-group 5 {\n"
                               "                        virtual-address 10.0.0.1;\n"
                               "                        priority 200;\n"
                               "                        no-preempt;\n"
                               "                        accept-data;\n"
                               "                        advertise-interval 3;\n"
                               "                        track {\n"
                               "                            interface ge-0/0/1 priority-cost 50;\n"
                               "                        }\n"
                               "                    }\n"
                               "                }\n"
                               "            }\n"
                               "        }\n"
                               "    }\n"
                               "}\n";
    // Here each statement repeats the whole path, and the group has to be put together from six
    // separate lines. There is no plain address statement in either form; the address is known
    // just from the path to the group.
    const std::string set =
        "set system host-name j1\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 virtual-address 10.0.0.1\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 priority 200\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 no-preempt\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 accept-data\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 advertise-interval 3\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24 vrrp-group 5 track interface ge-0/0/1 "
        "priority-cost 50\n";
    for (const std::string &text : {braces, set}) {
        // Twenty characters are enough to tell the forms apart in a failure: "system { host-name
        // j" against "set system host-name".
        SCOPED_TRACE(text.substr(0, 20));
        RtrT_Router_Desc *d = make(text);
        ASSERT_NE(d, nullptr);
        // Unit 0 may be recorded under the bare interface name or with ".0" added, and both are
        // accepted. The first lookup goes past intf() because that helper would record a failure
        // for the first name even when the second one is found.
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        if (rec == nullptr) rec = intf(d, "ge-0/0/0.0");
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(prg_list_size(rec->address_lptr), 1) << "the address of the group's statement";
        const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(rec);
        ASSERT_NE(vrrp, nullptr);
        ASSERT_EQ(prg_list_size(vrrp->group_lptr), 1);
        const RtrT_VRRP_Group *g = at<RtrT_VRRP_Group>(vrrp->group_lptr, 0);
        EXPECT_EQ(g->group_number, 5);
        EXPECT_EQ(g->status, 1);
        EXPECT_EQ(g->priority, 200);
        // "no-preempt" is a statement word of its own in JunOS, where IOS puts "no" in front; both
        // end as preemption 0.
        EXPECT_EQ(g->preemption, 0);
        EXPECT_EQ(g->accept_data, 1);
        EXPECT_EQ(g->advertisement_interval, 3.0);
        ASSERT_EQ(prg_list_size(g->virtual_addr_lptr), 1);
        EXPECT_EQ(text_at(g->virtual_addr_lptr, 0), "10.0.0.1");
        ASSERT_EQ(prg_list_size(g->tracked_intf_lptr), 1);
        // JunOS tracks an interface by its name, so the name is the identity checked here, with
        // the cost read from the words after it on the same statement.
        EXPECT_STREQ(at<RtrT_VRRP_Tracked_Interface>(g->tracked_intf_lptr, 0)->intf_name, "ge-0/0/1");
        EXPECT_EQ(at<RtrT_VRRP_Tracked_Interface>(g->tracked_intf_lptr, 0)->priority_cost, 50);
    }
}

// Tunnel0 mixes readable settings with two that cannot be read, placed last, to show that a bad
// statement neither stops the reading nor disturbs the values stored before it. Tunnel1 is the
// plain case without NHRP.
TEST_F(VrrpTunnelRecordsTest, TunnelAndNhrpStatementsFillTheTunnel) {
    RtrT_Router_Desc *d = make("hostname hub\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 192.0.2.1 255.255.255.0\n"
                               "interface Tunnel0\n"
                               " ip address 10.255.0.1 255.255.255.0\n"
                               " tunnel source Gi0/0\n"
                               " tunnel destination 198.51.100.7\n"
                               " tunnel mode gre multipoint\n"
                               " tunnel key 0\n"
                               " ip nhrp network-id 100\n"
                               " ip nhrp holdtime 300\n"
                               " ip nhrp authentication n0tshown\n"
                               " ip nhrp map 10.255.0.2 198.51.100.2\n"
                               " ip nhrp map multicast dynamic\n"
                               " ip nhrp map multicast 198.51.100.3\n"
                               " ip nhrp nhs 10.255.0.254\n"
                               " ip nhrp map 10.255.0.9 nowhere\n"
                               " tunnel destination far-away\n"
                               "interface Tunnel1\n"
                               " tunnel source 192.0.2.1\n"
                               " tunnel mode ipip\n",
                               "hub.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface *t0 = intf(d, "Tunnel0");
    ASSERT_NE(t0, nullptr);
    const RtrT_Interface_Tunnel_Params *p = t0->tunnel_params_ptr;
    ASSERT_NE(p, nullptr);
    // The text says "Gi0/0", and the record holds the full name of the interface declared above
    // it. A source given by name goes to this field, while the address used by Tunnel1 goes to
    // src_address.
    EXPECT_STREQ(p->src_intf_name, "GigabitEthernet0/0");
    EXPECT_EQ(p->dest_address, Rtr_Address_String_To_Value("198.51.100.7"));
    // "gre multipoint" has a mode of its own, so both words have to be read; stopping after "gre"
    // would make this an ordinary point-to-point tunnel.
    EXPECT_EQ(p->mode, RTRC_TUNNEL_MODE_MGRE);
    EXPECT_EQ(p->gre_key, 0);
    const RtrT_Interface_NHRP *n = t0->nhrp_ptr;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->network_id, 100.0);
    EXPECT_EQ(n->holdtime, 300);
    EXPECT_STREQ(n->authentication, "n0tshown");
    ASSERT_EQ(prg_list_size(n->static_mapping_lptr), 1);
    EXPECT_EQ(at<RtrT_NHRP_Next_Hop_Mapping>(n->static_mapping_lptr, 0)->nbma_address.value,
              Rtr_Address_String_To_Value("198.51.100.2"));
    // The two multicast statements go to different places: "dynamic" sets this flag, and an
    // address is added to the list. That is why the list below counts one entry and not two.
    EXPECT_EQ(n->multicast_dynamic, 1);
    EXPECT_EQ(prg_list_size(n->multicast_dest_lptr), 1);
    ASSERT_EQ(prg_list_size(n->server_lptr), 1);
    EXPECT_EQ(at<RtrT_NHRP_Server>(n->server_lptr, 0)->address.value, Rtr_Address_String_To_Value("10.255.0.254"));
    const RtrT_Interface *t1 = intf(d, "Tunnel1");
    ASSERT_NE(t1, nullptr);
    // The source of Tunnel1 is written as an address, so it is stored as a value even though an
    // interface of the same configuration owns that address.
    EXPECT_EQ(t1->tunnel_params_ptr->src_address, Rtr_Address_String_To_Value("192.0.2.1"));
    EXPECT_EQ(t1->tunnel_params_ptr->mode, RTRC_TUNNEL_MODE_IP_IP);
    // No ip nhrp statement was given for this tunnel, so no NHRP record is made; being a tunnel is
    // not enough to get one.
    EXPECT_EQ(t1->nhrp_ptr, nullptr);

    const std::vector<std::string> m = messages();
    // Exactly two reports are expected, one for each bad statement and in the order of their
    // lines. A further one would mean that a readable setting was refused or that a bad one was
    // reported twice.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("hub.cfg"), std::string::npos);
    EXPECT_NE(m[0].find("line 17: ip nhrp map: unreadable NHRP setting"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("line 18: tunnel destination: unreadable tunnel parameter"), std::string::npos) << m[1];
    // The authentication statement itself is readable, so its secret has no business in a report
    // about other lines. The search covers the whole text of each message.
    for (const std::string &e : m) EXPECT_EQ(e.find("n0tshown"), std::string::npos);
}

/* Each tunnel or NHRP setting that is not read is reported once, whichever reader found it: on a
 * tunnel an NHRP setting the model has no place for ("ip nhrp shortcut", "ip nhrp redirect") or
 * whose value cannot be read still makes the tunnel's NHRP record; on an interface that is no
 * tunnel every NHRP setting is reported and makes none. */
TEST_F(VrrpTunnelRecordsTest, TunnelAndNhrpSettingsNotReadAreReportedOnce) {
    const std::string text = "hostname dm1\n"                               // 1
                             "interface Tunnel0\n"                          // 2
                             " ip address 10.98.0.1 255.255.255.0\n"        // 3
                             " ip nhrp shortcut\n"                          // 4
                             " ip nhrp redirect\n"                          // 5
                             " ip nhrp holdtime never\n"                    // 6
                             " tunnel path-mtu-discovery\n"                 // 7
                             " tunnel source GigabitEthernet1\n"            // 8
                             "interface GigabitEthernet1\n"                 // 9
                             " ip address 192.0.2.1 255.255.255.0\n"        // 10
                             " ip nhrp network-id 7\n"                      // 11
                             " ip nhrp nhs 10.98.0.254 nbma 192.0.2.254\n"; // 12
    // Reports come from two stages, the parser's issues and the messages logged while the records
    // are built. Putting both into one list lets a setting reported by both stages show up as an
    // extra entry.
    std::vector<std::string> reports;
    for (const rtrcfg::Issue &i : rtrcfg::parse_any(text).issues)
        reports.push_back("line " + std::to_string(i.line) + ": " + i.statement + ": " + i.reason);
    RtrT_Router_Desc *d = make(text, "dm1.cfg");
    ASSERT_NE(d, nullptr);
    // Build messages begin with text that the parser's issues lack, so each is cut at "line " to
    // give the two sources the same shape. A message without that word would make substr throw and
    // fail the test.
    for (const std::string &m : messages()) reports.push_back(m.substr(m.find("line ")));
    std::sort(reports.begin(), reports.end());
    const std::string off_tunnel = "not read: the model keeps the NHRP settings of tunnel interfaces only";
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "line 11: ip nhrp network-id: " + off_tunnel,
                           "line 12: ip nhrp nhs: " + off_tunnel,
                           "line 4: ip nhrp shortcut: not read: the model has no place for it",
                           "line 5: ip nhrp redirect: not read: the model has no place for it",
                           "line 6: ip nhrp holdtime: unreadable NHRP setting",
                           "line 7: tunnel path-mtu-discovery: tunnel setting not modelled",
                       }));
    EXPECT_NE(intf(d, "Tunnel0")->nhrp_ptr, nullptr);
    // "network-id 7" is a value the reader takes on a tunnel, so the missing record here is due to
    // the kind of interface and not to a bad value.
    EXPECT_EQ(intf(d, "GigabitEthernet1")->nhrp_ptr, nullptr);
}

/* JunOS gr- and ip- units: their "tunnel" settings in both forms fill the tunnel parameters, the
 * unit's kind gives the mode, and a value that cannot be read is reported with its line. */
TEST_F(VrrpTunnelRecordsTest, JunosTunnelUnitsInBothForms) {
    const std::string braces = "system { host-name j1; }\n"
                               "interfaces {\n"
                               "    gr-0/0/0 {\n"
                               "        unit 0 {\n"
                               "            tunnel {\n"
                               "                source 192.0.2.1;\n"
                               "                destination 192.0.2.2;\n"
                               "                key 77;\n"
                               "                ttl 32;\n"
                               "                allow-fragmentation;\n"
                               "            }\n"
                               "            family inet {\n"
                               "                address 10.9.0.1/30;\n"
                               "            }\n"
                               "        }\n"
                               "    }\n"
                               "}\n";
    const std::string set = "set system host-name j1\n"
                            "set interfaces gr-0/0/0 unit 0 tunnel source 192.0.2.1\n"
                            "set interfaces gr-0/0/0 unit 0 tunnel destination 192.0.2.2\n"
                            "set interfaces gr-0/0/0 unit 0 tunnel key 77\n"
                            "set interfaces gr-0/0/0 unit 0 tunnel ttl 32\n"
                            "set interfaces gr-0/0/0 unit 0 family inet address 10.9.0.1/30\n"
                            "set interfaces ip-0/0/0 unit 0 tunnel source 192.0.2.5\n"
                            "set interfaces ip-0/0/0 unit 0 tunnel destination nowhere\n";
    for (const std::string &text : {braces, set}) {
        SCOPED_TRACE(text.substr(0, 8));
        RtrT_Router_Desc *d = make(text, "j1.conf");
        ASSERT_NE(d, nullptr);
        const RtrT_Interface *gr = intf(d, "gr-0/0/0");
        ASSERT_NE(gr, nullptr);
        ASSERT_NE(gr->tunnel_params_ptr, nullptr);
        const RtrT_Interface_Tunnel_Params *p = gr->tunnel_params_ptr;
        EXPECT_EQ(p->src_address, Rtr_Address_String_To_Value("192.0.2.1"));
        EXPECT_EQ(p->dest_address, Rtr_Address_String_To_Value("192.0.2.2"));
        EXPECT_EQ(p->gre_key, 77);
        EXPECT_EQ(p->ttl, 32);
        EXPECT_EQ(p->mode, RTRC_TUNNEL_MODE_GRE);
        // The loop runs over copies of the two strings, so the form is recognised by comparing the
        // text and not the address of the variable.
        if (text == set) {
            const RtrT_Interface *ip = intf(d, "ip-0/0/0");
            // The first half of the condition guards the second: a missing interface ends the test
            // here and is not dereferenced.
            ASSERT_TRUE(ip && ip->tunnel_params_ptr);
            EXPECT_EQ(ip->tunnel_params_ptr->mode, RTRC_TUNNEL_MODE_IP_IP);
            // The unreadable destination leaves the field at 0, the value of an address that was
            // not set, while the mode still follows from the interface kind.
            EXPECT_EQ(ip->tunnel_params_ptr->dest_address, 0u) << "unset";
            /* the messages of the braces form's run come first */
            const std::vector<std::string> m = messages();
            ASSERT_FALSE(m.empty());
            EXPECT_NE(m.back().find("line 8: tunnel destination: unreadable tunnel parameter"), std::string::npos) << m.back();
        } else {
            /* a tunnel setting the model has no place for is reported with its line */
            const std::vector<std::string> m = messages();
            // The count of one holds because the braces form runs first, while the log is still
            // empty. Turning the loop order round would bring in the report from the set form.
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("line 10: tunnel allow-fragmentation: not read: the model has no place for it"),
                      std::string::npos)
                << m[0];
        }
    }
}

/* JunOS flexible tunnel (fti) units: a GRE or IP-in-IP encapsulation gives the unit its mode and
 * its two ends; the encapsulations the model has no mode for (vxlan-gpe, udp) and the settings
 * under them are reported as not read, never as malformed, in both forms. */
TEST_F(VrrpTunnelRecordsTest, JunosFlexibleTunnelUnitsInBothForms) {
    // Unit 0 has an encapsulation that can be stored, unit 1 one that cannot, and unit 2 a
    // storable one with a single setting under it that has no place. The last shows that an unread
    // setting does not cost the unit the rest of its tunnel.
    const std::string set = "set system host-name j2\n"
                            "set interfaces fti0 unit 0 tunnel encapsulation gre source address 192.0.2.1\n"
                            "set interfaces fti0 unit 0 tunnel encapsulation gre destination address 192.0.2.2\n"
                            "set interfaces fti0 unit 0 family inet address 10.9.0.1/30\n"
                            "set interfaces fti0 unit 1 tunnel encapsulation vxlan-gpe source address 192.0.2.1\n"
                            "set interfaces fti0 unit 1 tunnel encapsulation vxlan-gpe destination-udp-port 4790\n"
                            "set interfaces fti0 unit 1 family inet address 10.9.1.1/30\n"
                            "set interfaces fti0 unit 2 tunnel encapsulation ipip source address 192.0.2.9\n"
                            "set interfaces fti0 unit 2 tunnel encapsulation ipip destination-udp-port 4790\n"
                            "set interfaces fti0 unit 2 family inet address 10.9.2.1/30\n";
    const std::string braces =
        "system { host-name j2; }\n"
        "interfaces {\n"
        "    fti0 {\n"
        "        unit 0 {\n"
        "            tunnel {\n"
        "                encapsulation gre {\n"
        "                    source { address 192.0.2.1; }\n"
        "                    destination { address 192.0.2.2; }\n"
        "                }\n"
        "            }\n"
        "            family inet { address 10.9.0.1/30; }\n"
        "        }\n"
        "        unit 1 {\n"
        "            tunnel {\n"
        "                encapsulation vxlan-gpe {\n"
        "                    source { address 192.0.2.1; }\n"
        "                    destination-udp-port 4790;\n"
        "                }\n"
        "            }\n"
        "            family inet { address 10.9.1.1/30; }\n"
        "        }\n"
        "        unit 2 {\n"
        "            tunnel { encapsulation ipip { source { address 192.0.2.9; } destination-udp-port 4790; } }\n"
        "            family inet { address 10.9.2.1/30; }\n"
        "        }\n"
        "    }\n"
        "}\n";
    for (const std::string &text : {set, braces}) {
        SCOPED_TRACE(text == set ? "set" : "braces");
        // The log is emptied before each form, so the searches below cannot be satisfied by a
        // message left over from the form before.
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(text, "j2.conf");
        ASSERT_NE(d, nullptr);
        const RtrT_Interface *gre = intf(d, "fti0");
        ASSERT_TRUE(gre && gre->tunnel_params_ptr);
        EXPECT_EQ(gre->tunnel_params_ptr->mode, RTRC_TUNNEL_MODE_GRE);
        EXPECT_EQ(gre->tunnel_params_ptr->src_address, Rtr_Address_String_To_Value("192.0.2.1"));
        EXPECT_EQ(gre->tunnel_params_ptr->dest_address, Rtr_Address_String_To_Value("192.0.2.2"));
        // Unit 0 is found under the bare name, while the other units carry their number, as in
        // "fti0.1".
        const RtrT_Interface *vxlan = intf(d, "fti0.1");
        // The tunnel parameters exist even though nothing in them could be filled. The unit is
        // still known to be a tunnel, and its fields stay at their unset values.
        ASSERT_TRUE(vxlan && vxlan->tunnel_params_ptr);
        EXPECT_EQ(vxlan->tunnel_params_ptr->mode, 0) << "no mode of its own";
        EXPECT_EQ(vxlan->tunnel_params_ptr->src_address, 0u) << "nothing of an encapsulation not read";
        const RtrT_Interface *ipip = intf(d, "fti0.2");
        ASSERT_TRUE(ipip && ipip->tunnel_params_ptr);
        EXPECT_EQ(ipip->tunnel_params_ptr->mode, RTRC_TUNNEL_MODE_IP_IP);
        // The port statement beside this address is reported as not read, and the address is kept
        // all the same.
        EXPECT_EQ(ipip->tunnel_params_ptr->src_address, Rtr_Address_String_To_Value("192.0.2.9"));
        // The messages are joined into one text so that the checks do not depend on how many there
        // are or on their order. If a search fails, the whole text is printed.
        std::string all;
        for (const std::string &m : messages()) all += m + "\n";
        EXPECT_EQ(all.find("malformed"), std::string::npos) << all;
        for (const char *said : {"A statement not read in file (j2.conf)|line ",
                                 ": tunnel encapsulation vxlan-gpe: not read: the model has no place for it",
                                 ": tunnel encapsulation ipip destination-udp-port: not read: the model has no place for it"})
            EXPECT_NE(all.find(said), std::string::npos) << said << "\n" << all;
    }
}

} // namespace
