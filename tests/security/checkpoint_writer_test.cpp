/* The Check Point writer on nodes of the shipped firewall model, from records built through the
 * exported functions a plugin calls: global properties, applied packet filters, VPN communities
 * and gateway objects with nested interfaces. */
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_pix.h"

namespace attrs_test {
namespace {

// Shared steps of the writer tests: firewall() makes a node with a new PIX instance, the test
// fills that instance, write() turns it into node attributes, and has(), text() and count() read
// them back. The members are public because each_key_alone, a free function, uses them through a
// reference.
class CheckPointWriterTest : public AttrsTest {
public:
    /* A firewall node and the PIX instance of its description. */
    RtrT_PIX_Instance *firewall(EtsT_Obj_Handle *node_h) {
        Ets_Topo_Node_Create(node_h, top_, "CP1", "firewall");
        EXPECT_EQ(Ets_Obj_Invalid(*node_h), 0);
        // The instance is attached before it is filled. The returned pointer is the one the
        // description holds, so later changes by the test are what write() sees.
        return desc(*node_h)->pix_ptr = Rtr_PIX_Instance_Create();
    }
    // Works on the last description in descs_, so a test with several nodes has to write each one
    // before it sets up the next.
    void write() { Rtr_Attrs_From_Description_Set(descs_.back(), nullptr, RTRC_DEVICE_FIREWALL); }
    // Absence is judged by this marker, which text() returns when it has no value to read at the
    // path.
    static bool has(EtsT_Obj_Handle n, const std::string &path) { return text(n, path) != "<unreadable>"; }
    static RtrT_CheckPoint_Gateway_Object_Interface *interface(PrgT_List **list, const char *name) {
        auto *intf = rtr_list_append(list, Rtr_CheckPoint_Object_Interface_Create());
        intf->name = prg_string_copy(name);
        return intf;
    }
    // The order of calls matters: the first address of an interface is written as its own Address
    // and Subnet Mask, the later ones as secondary rows.
    static void address(RtrT_CheckPoint_Gateway_Object_Interface *intf, uint32_t value, uint32_t mask) {
        RtrT_Address *a = rtr_list_append(&intf->addresses, Rtr_Address_Create());
        a->value = value;
        a->mask = mask;
    }
    // gp and vpn end in a dot and take a key directly. gw does not, because a row number follows
    // it, as in gw + " [0].Name".
    const std::string gp = "Firewall Parameters.CheckPoint Global Properties.";
    const std::string vpn = "Firewall Parameters.VPN Community Configuration.";
    const std::string gw = "Firewall Parameters.Object Group Configuration.Gateway";
};

// All seven sections are present but almost nothing is set, so the cells show the creation values
// turned into text. The same 0 reads differently by section: "Disabled" for an implied rule or a
// module, "Drop" for stateful inspection.
TEST_F(CheckPointWriterTest, NewGlobalPropertySectionsWriteTheirCreationValues) {
    EtsT_Obj_Handle n;
    RtrT_PIX_Instance *pix = firewall(&n);
    RtrT_CheckPoint_Global_Preferences *prefs = pix->checkpoint_global_preferences = Rtr_CheckPoint_Global_Preferences_Create();
    prefs->implied_rules = Rtr_CheckPoint_Implied_Rules_Create();
    prefs->stateful_inspection = Rtr_CheckPoint_Stateful_Inspection_Create();
    prefs->nat_preferences = Rtr_CheckPoint_NAT_Preferences_Create();
    prefs->log_preference = Rtr_CheckPoint_Log_Preference_Create();
    prefs->modules = Rtr_CheckPoint_Modules_Create();
    prefs->vpn_preference = Rtr_CheckPoint_VPN_Preference_Create();
    prefs->vpn_net_preference = Rtr_CheckPoint_VPN_Net_Preference_Create();
    // The only text given. It reaches its cell unchanged, while the log fields left null produce
    // no cell, as the checks at the end show.
    prefs->log_preference->ip_options_drop = prg_string_copy("Log");
    write();

    expect_texts(n, {{gp + "Implied Rules.VPN-1 & Firewall-1 control connections", "First"},
                     {gp + "Implied Rules.Remote Access control connections", "First"},
                     {gp + "Implied Rules.Outgoing Packets Originating From Gateway", "Before Last"},
                     {gp + "Implied Rules.RIP", "Disabled"},
                     {gp + "Implied Rules.Dynamic address Modules DHCP traffic", "Disabled"},
                     {gp + "Stateful Inspection.Stateful UDP Replies", "Drop"},
                     {gp + "Stateful Inspection.Out of State ICMP", "Drop"},
                     {gp + "NAT.Translate destination on client side", "Enabled"},
                     {gp + "NAT.Allow bi-directional NAT", "Disabled"},
                     {gp + "NAT.Automatic ARP Configuration", "Enabled"},
                     {gp + "Log and Alert.IP Options drop", "Log"},
                     {gp + "Product Options.Firewall", "Enabled"},
                     {gp + "Product Options.User Authority Web Access", "Disabled"},
                     {gp + "VPN.Enable Backup Gateway", "Disabled"},
                     {gp + "VPN Net.Security Policy", "Accept All Encrypted & Outbound Connections"},
                     {gp + "VPN Net.NAT Policy", "Hide Only Non-Encrypted Connections"}});
    for (const char *key : {"Implied Rules", "Administrative notifications", "SLA violation"})
        EXPECT_FALSE(has(n, gp + "Log and Alert." + key)) << key;
    EXPECT_FALSE(has(n, gp + "VPN Net.Track Accepted Traffic"));
}

/* One key of a global-property section set alone, on a node of its own: that key's cell shows the
 * set value and every other key of the section the clear one. Creation values are alike for most
 * keys, so this is what shows a cell that reads another key's field. */
template <class Section, size_t N>
void each_key_alone(CheckPointWriterTest &t, const char *section, const std::pair<const char *, int32_t Section::*> (&keys)[N],
                    Section *(*create)(), Section *RtrT_CheckPoint_Global_Preferences::*slot, int32_t set, int32_t clear,
                    const char *set_text, const char *clear_text) {
    // Each round uses a fresh node and section, so nothing written for one key can remain to
    // influence the next. With N keys that makes N nodes and N times N cell checks; the eight
    // stateful keys give 64.
    for (size_t k = 0; k < N; ++k) {
        SCOPED_TRACE(keys[k].first);
        EtsT_Obj_Handle n;
        RtrT_PIX_Instance *pix = t.firewall(&n);
        RtrT_CheckPoint_Global_Preferences *prefs = pix->checkpoint_global_preferences =
            Rtr_CheckPoint_Global_Preferences_Create();
        // slot is a pointer to member that says which section pointer of the preferences to fill,
        // which lets one helper serve different section types. The test sets no other section.
        Section *s = prefs->*slot = create();
        // Overwrites the creation value of every listed field, so that key k alone holds set. If
        // the cell of key 3 read the field of key 5, round 3 would show clear_text in it and round
        // 5 set_text, and both would fail.
        for (size_t i = 0; i < N; ++i) s->*(keys[i].second) = i == k ? set : clear;
        t.write();
        for (size_t i = 0; i < N; ++i)
            EXPECT_EQ(test_support::cell_text(n, t.gp + section + "." + keys[i].first), i == k ? set_text : clear_text)
                << keys[i].first;
    }
}

// Each table pairs an attribute's key text with the field it should show. A new field of one of
// these sections is covered only once it is added here. N is deduced from the array, so the length
// needs no upkeep.
TEST_F(CheckPointWriterTest, EachGlobalPropertyKeyReadsItsOwnField) {
    using SI = RtrT_CheckPoint_Stateful_Inspection;
    const std::pair<const char *, int32_t SI::*> stateful[] = {{"Stateful UDP Replies", &SI::udp_replies},
                                                               {"Stateful UDP Replies from any port", &SI::udp_replies_any_port},
                                                               {"Stateful ICMP Replies", &SI::icmp_replies},
                                                               {"Stateful ICMP Errors", &SI::icmp_errors},
                                                               {"Stateful IP", &SI::stateful_ip},
                                                               {"Out of State TCP", &SI::out_of_state_tcp},
                                                               {"Out of State UDP", &SI::out_of_state_udp},
                                                               {"Out of State ICMP", &SI::out_of_state_icmp}};
    each_key_alone(*this, "Stateful Inspection", stateful, Rtr_CheckPoint_Stateful_Inspection_Create,
                   &RtrT_CheckPoint_Global_Preferences::stateful_inspection, 1, 0, "Accept", "Drop");

    using IR = RtrT_CheckPoint_Implied_Rules;
    const std::pair<const char *, int32_t IR::*> implied[] = {
        {"VPN-1 & Firewall-1 control connections", &IR::control_connections},
        {"Remote Access control connections", &IR::remote_access_control},
        {"Outgoing Packets Originating From Gateway", &IR::gateway_outgoing},
        {"RIP", &IR::rip},
        {"Domain Name over UDP (Queries)", &IR::dns_udp},
        {"Domain Name over TCP (Zone Transfer)", &IR::dns_tcp},
        {"ICMP Requests", &IR::icmp_requests},
        {"CPRID connections (SmartUpdate)", &IR::cprid_connections},
        {"Dynamic address Modules DHCP traffic", &IR::dhcp_traffic}};
    // Uses 3, "Last", because no rule is created with it: the creation values are 0, 1 and 2. A
    // cell showing "Last" can therefore come only from the value set here.
    each_key_alone(*this, "Implied Rules", implied, Rtr_CheckPoint_Implied_Rules_Create,
                   &RtrT_CheckPoint_Global_Preferences::implied_rules, 3, 0, "Last", "Disabled");

    using NP = RtrT_CheckPoint_NAT_Preferences;
    const std::pair<const char *, int32_t NP::*> nat[] = {
        {"Translate destination on client side", &NP::translate_dest_client_side},
        {"Allow bi-directional NAT", &NP::bidirectional_nat},
        {"Automatic ARP Configuration", &NP::automatic_arp}};
    each_key_alone(*this, "NAT", nat, Rtr_CheckPoint_NAT_Preferences_Create, &RtrT_CheckPoint_Global_Preferences::nat_preferences,
                   1, 0, "Enabled", "Disabled");

    using MO = RtrT_CheckPoint_Modules;
    const std::pair<const char *, int32_t MO::*> modules[] = {
        {"Firewall", &MO::firewall},
        {"VPN-1", &MO::vpn1},
        {"VPN-1 Net", &MO::vpn1_net},
        {"SecureClient Proxy Server", &MO::secureclient_proxy},
        {"SecureClient Software Distribution Server", &MO::secureclient_distribution},
        {"Secondary Management Station", &MO::secondary_management},
        {"Log Server", &MO::log_server},
        {"SmartView Reporter", &MO::smartview_reporter},
        {"SmartView Monitor", &MO::smartview_monitor},
        {"User Authority Server", &MO::ua_server},
        {"User Authority Web Access", &MO::ua_web_access}};
    // Eleven keys make eleven nodes here. Only the firewall flag is created as 1, so without this
    // walk a mix-up among the other ten, all 0, would not show.
    each_key_alone(*this, "Product Options", modules, Rtr_CheckPoint_Modules_Create, &RtrT_CheckPoint_Global_Preferences::modules,
                   1, 0, "Enabled", "Disabled");
}

// A code with no name must cost just its own cell. Bad and good codes therefore sit side by side
// in the same section and the same list, and the good ones must still be written.
TEST_F(CheckPointWriterTest, CodesOutsideTheirTablesLeaveOnlyTheirOwnKey) {
    EtsT_Obj_Handle n;
    RtrT_PIX_Instance *pix = firewall(&n);
    RtrT_CheckPoint_Global_Preferences *prefs = pix->checkpoint_global_preferences = Rtr_CheckPoint_Global_Preferences_Create();
    prefs->implied_rules = Rtr_CheckPoint_Implied_Rules_Create();
    // Placement codes run from 0 to 3, so 4 is the first past the end, -1 lies just below, and 3
    // for dns_udp is the last that has a name.
    prefs->implied_rules->rip = 4;
    prefs->implied_rules->icmp_requests = -1;
    prefs->implied_rules->dns_udp = 3;
    prefs->vpn_net_preference = Rtr_CheckPoint_VPN_Net_Preference_Create();
    // Four security policies have names, 0 to 3, so 5 has none. NAT policy 2 is the last of three
    // and stays valid.
    prefs->vpn_net_preference->security_policy = 5;
    prefs->vpn_net_preference->nat_policy = 2;
    // The apply table names 0, 1 and 2. Filter pf7 carries a code without a name, yet keeps its
    // place as row 3.
    for (int32_t apply : {0, 1, 2, 7}) {
        auto *f = rtr_list_append(&pix->checkpoint_packet_filters, Rtr_CheckPoint_Packet_Filter_Create());
        f->name = prg_string_copy(("pf" + std::to_string(apply)).c_str());
        f->apply = apply;
    }
    write();

    EXPECT_FALSE(has(n, gp + "Implied Rules.RIP"));
    EXPECT_FALSE(has(n, gp + "Implied Rules.ICMP Requests"));
    expect_texts(n, {{gp + "Implied Rules.Domain Name over UDP (Queries)", "Last"},
                     {gp + "Implied Rules.CPRID connections (SmartUpdate)", "Disabled"},
                     {gp + "VPN Net.NAT Policy", "Hide All Connections"},
                     {"Firewall Parameters.Packet Filters [0].Apply", "In"},
                     {"Firewall Parameters.Packet Filters [1].Apply", "Out"},
                     {"Firewall Parameters.Packet Filters [2].Apply", "In & Out"},
                     {"Firewall Parameters.Packet Filters [3].Name", "pf7"}});
    EXPECT_FALSE(has(n, gp + "VPN Net.Security Policy"));
    EXPECT_FALSE(has(n, "Firewall Parameters.Packet Filters [3].Apply"));
    EXPECT_EQ(count(n, "Firewall Parameters.Packet Filters"), 4);
    EXPECT_FALSE(has(n, gp + "Stateful Inspection.Stateful IP")) << "an absent section writes nothing";
}

TEST_F(CheckPointWriterTest, CommunitiesSplitIntoMeshedAndStarRowsInListOrder) {
    EtsT_Obj_Handle n;
    RtrT_PIX_Instance *pix = firewall(&n);
    // Kind 0 goes to the meshed table; 1 and 2 both end up in the star table. The list c0, c1, c2,
    // c3 with these kinds gives meshed rows c0, c2 and star rows c1, c3, so a row number counts
    // within its own table and is not the position in the list.
    const int32_t kinds[] = {0, 1, 0, 2};
    for (int32_t i = 0; i < 4; ++i) {
        auto *c = rtr_list_append(&pix->checkpoint_vpn_communities, Rtr_CheckPoint_SiteToSite_VPN_Community_Create());
        c->name = prg_string_copy(("c" + std::to_string(i)).c_str());
        c->kind = kinds[i];
        c->gateways = prg_string_copy("gw-a");
    }
    auto *third = static_cast<RtrT_CheckPoint_SiteToSite_VPN_Community *>(prg_list_access(pix->checkpoint_vpn_communities, 2));
    third->ike_encryption = 9; /* outside the table */
    third->ipsec_hash = -1;
    // Shown as "Accept All Encrypted Traffic" under Security Policy. With the flag at 0, as in
    // meshed row 0, no cell is written at all.
    third->accept_all_encrypted = 1;
    // The cell has the opposite sense to the field: disable_nat 1 gives NAT Inside "Disabled", and
    // the 0 of c0 gives "Enabled".
    third->disable_nat = 1;
    auto *star = static_cast<RtrT_CheckPoint_SiteToSite_VPN_Community *>(prg_list_access(pix->checkpoint_vpn_communities, 3));
    star->satellite_routing = 2;
    star->mesh_central = 1;
    star->satellite_gateways = prg_string_copy("sat-1");
    write();

    const std::string meshed = vpn + "Meshed Community Definitions";
    const std::string stars = vpn + "Star Community Definitions";
    EXPECT_EQ(count(n, meshed), 2);
    EXPECT_EQ(count(n, stars), 2);
    // The gateways text is the same in all four records but lands under different keys:
    // Participating Gateways in a meshed row, Central Gateways in a star row.
    expect_texts(n, {{meshed + " [0].Name", "c0"},
                     {meshed + " [1].Name", "c2"},
                     {stars + " [0].Name", "c1"},
                     {stars + " [1].Name", "c3"},
                     {meshed + " [0].IKE Properties.IKE Encryption Algorithm", "CAST"},
                     {meshed + " [0].IKE Properties.IKE Hash Algorithm", "MD5"},
                     {meshed + " [0].IKE Properties.IKE Rekey Time", "1440"},
                     {meshed + " [0].IPSec Properties.IPSec Encryption Algorithm", "AES-128"},
                     {meshed + " [0].IPSec Properties.IPSec Rekey Time", "3600"},
                     {meshed + " [0].NAT Inside", "Enabled"},
                     {meshed + " [0].Use Shared Secret", "Disabled"},
                     {meshed + " [0].Participating Gateways", "gw-a"},
                     {meshed + " [1].NAT Inside", "Disabled"},
                     {meshed + " [1].Security Policy", "Accept All Encrypted Traffic"},
                     {stars + " [0].Central Gateways", "gw-a"},
                     {stars + " [0].Mesh Central Gateways", "Disabled"},
                     {stars + " [1].Satellite Gateways", "sat-1"},
                     {stars + " [1].Mesh Central Gateways", "Enabled"},
                     {stars + " [1].Satellite Routing", "To Center Only"}});
    EXPECT_FALSE(has(n, meshed + " [0].Security Policy"));
    EXPECT_FALSE(has(n, stars + " [0].Satellite Routing")) << "unset routing (-1) writes nothing";
    EXPECT_FALSE(has(n, meshed + " [1].IKE Properties.IKE Encryption Algorithm")) << "index 9 has no name";
    EXPECT_FALSE(has(n, meshed + " [1].IPSec Properties.IPSec Hash Algorithm"));
    EXPECT_EQ(text(n, meshed + " [1].IKE Properties.IKE Hash Algorithm"), "MD5");
}

TEST_F(CheckPointWriterTest, OnlyMeshedCommunitiesLeaveTheStarTableAlone) {
    EtsT_Obj_Handle n;
    RtrT_PIX_Instance *pix = firewall(&n);
    // With no star community in the list, that table must have no rows, not even an empty one.
    rtr_list_append(&pix->checkpoint_vpn_communities, Rtr_CheckPoint_SiteToSite_VPN_Community_Create())->kind = 0;
    write();
    EXPECT_EQ(count(n, vpn + "Meshed Community Definitions"), 1);
    EXPECT_EQ(count(n, vpn + "Star Community Definitions"), 0);
}

// gw-a has its parts filled in and gw-b only a name, so a value that slips from one gateway to the
// other shows up.
TEST_F(CheckPointWriterTest, GatewaysWithNestedInterfacesAndTheirOwnBackupGateway) {
    EtsT_Obj_Handle n;
    RtrT_PIX_Instance *pix = firewall(&n);
    auto *g0 = rtr_list_append(&pix->checkpoint_gateway_objects, Rtr_CheckPoint_Gateway_Object_Create());
    g0->name = prg_string_copy("gw-a");
    g0->vpn_domain = prg_string_copy("dom-a");
    g0->backup_gateway = prg_string_copy("gw-b");
    RtrT_CheckPoint_Gateway_Object_Interface *eth = interface(&g0->interfaces, "eth0");
    eth->alias = prg_string_copy("outside");
    address(eth, 0x0A000001, 0xFFFFFF00);
    address(eth, 0x0A000101, 0xFFFFFF00);
    address(eth, 0x0A000201, 0xFFFF0000);
    // A present but empty list must add no rows.
    eth->inside_networks = prg_list_create();
    // Each level is hung on the one above through the same helper, and the checks find it under a
    // further Subinterface Information step in the path: eth0, then eth0.10, then eth0.10.1.
    RtrT_CheckPoint_Gateway_Object_Interface *sub = interface(&eth->subinterfaces, "eth0.10");
    rtr_list_append(&sub->inside_networks, prg_string_copy("lan-10"));
    interface(&sub->subinterfaces, "eth0.10.1");
    // eth1 has a name and an empty subinterface list but no address, so neither an Address cell
    // nor child rows may appear for it.
    RtrT_CheckPoint_Gateway_Object_Interface *bare = interface(&g0->interfaces, "eth1");
    bare->subinterfaces = prg_list_create();
    auto *g1 = rtr_list_append(&pix->checkpoint_gateway_objects, Rtr_CheckPoint_Gateway_Object_Create());
    g1->name = prg_string_copy("gw-b");
    write();

    const std::string i0 = gw + " [0].Gateway Configuration.Interface Information [0].";
    EXPECT_EQ(count(n, gw), 2);
    expect_texts(n, {{gw + " [0].Name", "gw-a"},
                     {gw + " [0].Gateway Configuration.VPN Domain", "dom-a"},
                     {gw + " [0].Gateway Configuration.Backup Gateway", "gw-b"},
                     {i0 + "Name", "eth0"},
                     {i0 + "Alias", "outside"},
                     {i0 + "Address", "10.0.0.1"},
                     {i0 + "Subnet Mask", "255.255.255.0"},
                     {i0 + "Secondary Address Information [0].Address", "10.0.1.1"},
                     {i0 + "Secondary Address Information [1].Subnet Mask", "255.255.0.0"},
                     {i0 + "Subinterface Information [0].Name", "eth0.10"},
                     {i0 + "Subinterface Information [0].Inside Networks [0].Nework Group Name", "lan-10"},
                     {i0 + "Subinterface Information [0].Subinterface Information [0].Name", "eth0.10.1"}});
    EXPECT_FALSE(has(n, gw + " [1].Gateway Configuration.Backup Gateway")) << "no stand-in name";
    EXPECT_EQ(count(n, i0 + "Secondary Address Information"), 2);
    EXPECT_EQ(count(n, i0 + "Inside Networks"), 0) << "a present, empty list";
    const std::string i1 = gw + " [0].Gateway Configuration.Interface Information [1].";
    EXPECT_EQ(count(n, i1 + "Subinterface Information"), 0);
    EXPECT_EQ(count(n, i1 + "Inside Networks"), 0);
    EXPECT_FALSE(has(n, i1 + "Address"));
}

TEST_F(CheckPointWriterTest, PixInstanceWithoutCheckPointPartsWritesNone) {
    EtsT_Obj_Handle n;
    // The returned instance is left as created, with no Check Point parts added, and write() still
    // runs over it.
    firewall(&n);
    write();
    EXPECT_EQ(count(n, "Firewall Parameters.Packet Filters"), 0);
    EXPECT_EQ(count(n, gw), 0);
    EXPECT_EQ(text(n, gp + "NAT.Automatic ARP Configuration"), "<unreadable>");
}

} // namespace
} // namespace attrs_test
