/* The SNMP, timestamp and logging writers on nodes of the shipped "router" and "switch"
 * models, through the management entry of the attribute pass and on their own rows. */
#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "ets_install.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_snmp.h"

namespace attrs_test {
namespace {

// Fills device records by hand with SNMP, timestamp and logging settings, lets the attribute pass
// write them into a model node, and reads the node back as cell texts and row counts. A test makes
// its node and device first, then changes the device's common record, and only then runs the pass,
// since later changes could not show in the result. The tests keep one type number throughout: 1
// with a "router" node, 2 with a "switch" node. Devices stay in a shared list until teardown. The
// host-joining test uses no node and calls its function directly.
class MgmtSnmpLoggingWriterTest : public AttrsTest {
protected:
    void TearDown() override {
        // The devices go before the base teardown runs, so that what they own is already released
        // by then.
        for (RtrT_Device *d : devices_) Rtr_Device_Destroy(d, 1);
        AttrsTest::TearDown();
    }
    // The node name is fixed, so a test that needs several nodes has to delete one before it asks
    // for the next.
    EtsT_Obj_Handle model_node(const char *model) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "N1", model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0) << model;
        return n;
    }
    // The device is listed before it is filled in, so teardown destroys it even if the test stops
    // early. Callers get a device whose common record exists but has had no settings added.
    RtrT_Device *device(int32_t type) {
        RtrT_Device *dev = Rtr_Device_Create();
        devices_.push_back(dev);
        dev->device_type = type;
        dev->vendor = DCIC_VENDOR_CISCO;
        Rtr_Device_Common_Set(dev, Rtr_Edm_Common_Create());
        return dev;
    }
    // A null name leaves the host's name unset, while the host itself still joins the server's
    // list and takes up an index there.
    static void host(RtrT_Edm_Common *c, const char *name, const char *community) {
        RtrT_Edm_Snmp_Server_Host *h = Rtr_Edm_snmp_server_host_create_add(c, 1);
        if (name) Rtr_Snmp_Server_Host_Name_Set(h, name);
        Rtr_Snmp_Server_Host_Community_String_Set(h, community);
    }
    // The privilege is stored as a raw number; the tests below expect 0 to read "Read Only", 1
    // "Read and Write" and 5 "Read and Write All".
    static RtrT_Edm_Snmp_Server_Community *community(RtrT_Edm_Common *c, const char *text, int32_t privilege) {
        RtrT_Edm_Snmp_Server_Community *cm = Rtr_Edm_snmp_server_community_create_add(c, 1);
        Rtr_Snmp_Server_Community_String_Set(cm, text);
        cm->privilege = privilege;
        return cm;
    }
    // The list holds pointers, so each type number gets its own allocated element, which from then
    // on belongs to the list. Inserting at the tail keeps the rows in the order of the calls.
    static void trap(PrgT_List *list, int32_t type) {
        auto *t = Rtr_Edm_Snmp_Server_Notification_Type_Create();
        *t = type;
        prg_list_insert(list, t, PRGC_LISTPOS_TAIL);
    }
    // The entry gets its own copies of the strings, so callers can pass literals. A null mask
    // stays null instead of being copied.
    static RtrT_Edm_Snmp_ACL_IP_Addr *addr(const char *ip, const char *mask) {
        RtrT_Edm_Snmp_ACL_IP_Addr *e = Rtr_Snmp_ACL_IP_Addr_Create();
        e->ip_addr = prg_string_copy(ip);
        e->ip_netmask = mask ? prg_string_copy(mask) : nullptr;
        return e;
    }
    std::vector<RtrT_Device *> devices_;
};

const std::string snmp = "SNMP Parameters.";

TEST_F(MgmtSnmpLoggingWriterTest, DefaultServerWritesScalarsOnly) {
    const EtsT_Obj_Handle n = model_node("router");
    RtrT_Device *dev = device(1);
    // Asking for the server record is enough to have one to write. Nothing is set on it, so the
    // four texts expected below are what a fresh record yields.
    Rtr_Edm_snmp_server_get(dev->edm_common_ptr, 1);
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
    expect_texts(n, {
                        {snmp + "Queue Length", "10"},
                        {snmp + "Packet Size", "1500"},
                        {snmp + "Timeout", "30"},
                        {snmp + "Status", "Enabled"},
                    });
    // Empty lists must give no rows at all, not one blank row.
    EXPECT_EQ(count(n, snmp + "Communities"), 0);
    EXPECT_EQ(count(n, snmp + "Access List Information"), 0);
    EXPECT_EQ(test_support::cell_text_or_unset(n, snmp + "Source Interface"), test_support::kNotWritten);
}

TEST_F(MgmtSnmpLoggingWriterTest, CommunitiesHostsViewsTrapsAndAccessLists) {
    const EtsT_Obj_Handle n = model_node("router");
    RtrT_Device *dev = device(1);
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    // X, Y and Z become community rows 0, 1 and 2, in the order they are added.
    community(c, "X", 0);
    RtrT_Edm_Snmp_Server_Community *y = community(c, "Y", 1);
    Rtr_Snmp_Server_Community_View_Name_Set(y, "v1");
    y->acl = prg_string_copy("10");
    community(c, "Z", 5);
    host(c, "10.0.0.1", "X");
    host(c, nullptr, "X"); /* no name: adds nothing, no separator */
    host(c, "10.0.0.3", "Y");
    host(c, "10.0.0.2", "X");
    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(c, 1);
    RtrT_Edm_Snmp_Server_Host *h3 = static_cast<RtrT_Edm_Snmp_Server_Host *>(prg_list_access(s->hosts, 2));
    // The writer has no text for version 7, so the cell is left out, whereas host 0, whose version
    // is not touched, reads "1".
    h3->version = 7;
    h3->informs = 1;
    // Type 45 is expected as "Hsrp" in this host's own trap rows.
    trap(h3->traps, 45);
    // With this flag the host's "Traps" is a single text, "All Globally Enabled Traps", instead of
    // a table with a row for each trap.
    static_cast<RtrT_Edm_Snmp_Server_Host *>(prg_list_access(s->hosts, 0))->all_traps = 1;
    s->all_traps_enabled = 2; /* nonzero but not 1: the list is written */
    // Types 78 and 5 must come out as "Snmp" and then "Bgp": the rows follow insertion order, not
    // numeric order.
    trap(s->enabled_traps, 78);
    trap(s->enabled_traps, 5);
    // The test never creates the view itself. It relies on the name given to community Y above for
    // this lookup to find one, and the result is used below without a null check.
    RtrT_Edm_Snmp_Server_View *v = Rtr_Snmp_Server_View_Get_By_Name(s, "v1");
    RtrT_Edm_Snmp_Server_View_Subtree *st = Rtr_Snmp_Server_View_Subtree_Create();
    Rtr_Snmp_Server_View_Subtree_Oid_Set(st, "1.3.6.1");
    st->included = 1;
    prg_list_insert(v->subtrees, st, PRGC_LISTPOS_TAIL);
    Rtr_Snmp_Server_Contact_Set(s, "noc@example.net");
    Rtr_Snmp_Server_Location_Set(s, "rack 4");
    Rtr_Snmp_Server_Trap_Source_Intf_Set(s, "Loopback0");
    s->reload_allowed = 1;
    // This access list gets a number but no addresses, so its row must appear with an empty
    // "Configuration".
    Rtr_Edm_Snmp_ACL_Create_Add(c, 1)->number = 10;
    RtrT_Edm_Snmp_ACL *acl = Rtr_Edm_Snmp_ACL_Create_Add(c, 1);
    acl->number = 20;
    // The address list is created here by the test before anything is inserted; adding the access
    // list is not relied on to supply one.
    acl->addresses = prg_list_create();
    prg_list_insert(acl->addresses, addr("192.0.2.1", ""), PRGC_LISTPOS_TAIL);
    prg_list_insert(acl->addresses, addr("192.0.2.0", "255.255.255.0"), PRGC_LISTPOS_TAIL);
    // The permit list is a separate record, yet it is written as one more access list row after
    // the numbered ones: 10 at index 0, 20 at index 1 and the permit list at index 2, which makes
    // the count of 3 below.
    s->ip_permit_list = Rtr_Snmp_IP_Permit_List_Create();
    s->ip_permit_list->enabled = 1;

    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);

    // The counts are asserted, not just expected, so the test stops here if rows are missing and
    // does not go on to read cells by index.
    ASSERT_EQ(count(n, snmp + "Communities"), 3);
    expect_texts(n, {
                        {snmp + "Communities [0].Community String", "X"},
                        {snmp + "Communities [0].Privilege", "Read Only"},
                        {snmp + "Communities [0].Host(s)", "10.0.0.1,10.0.0.2"},
                        {snmp + "Communities [1].Privilege", "Read and Write"},
                        {snmp + "Communities [1].View", "v1"},
                        {snmp + "Communities [1].Access Control List", "10"},
                        {snmp + "Communities [2].Privilege", "Read and Write All"},
                        {snmp + "Communities [2].Host(s)", "<unreadable>"},
                        {snmp + "View(s) [0].View Name", "v1"},
                        {snmp + "View(s) [0].OIDs [0].OID", "1.3.6.1"},
                        {snmp + "View(s) [0].OIDs [0].Filter", "Include"},
                    });
    ASSERT_EQ(count(n, snmp + "Enabled Traps"), 2);
    EXPECT_EQ(text(n, snmp + "Enabled Traps [0].Trap"), "Snmp");
    EXPECT_EQ(text(n, snmp + "Enabled Traps [1].Trap"), "Bgp");
    // All four hosts get a row, including the nameless one that the joined community text leaves
    // out.
    ASSERT_EQ(count(n, snmp + "SNMP Host(s)"), 4);
    // The UDP port is never set above, so "162" comes from a host as it was created.
    expect_texts(n, {
                        {snmp + "SNMP Host(s) [0].Traps", "All Globally Enabled Traps"},
                        {snmp + "SNMP Host(s) [0].SNMP Version", "1"},
                        {snmp + "SNMP Host(s) [0].Send SNMP Notifications as", "Traps"},
                        {snmp + "SNMP Host(s) [2].SNMP Version", "<unreadable>"},
                        {snmp + "SNMP Host(s) [2].UDP Port", "162"},
                        {snmp + "SNMP Host(s) [2].Send SNMP Notifications as", "Informs"},
                        {snmp + "SNMP Host(s) [2].Traps [0].Trap", "Hsrp"},
                        {snmp + "Source Interface", "Loopback0"},
                        {snmp + "Allow SNMP reload command", "Enabled"},
                        {snmp + "SNMP Manager", test_support::kNotWritten},
                        {snmp + "Descriptions.Contact Information", "noc@example.net"},
                        {snmp + "Descriptions.Location Information", "rack 4"},
                    });
    ASSERT_EQ(count(n, snmp + "Access List Information"), 3);
    EXPECT_EQ(text(n, snmp + "Access List Information [0].Number"), "10");
    EXPECT_EQ(count(n, snmp + "Access List Information [0].Configuration"), 0);
    expect_texts(n, {
                        {snmp + "Access List Information [1].Configuration [0].IP Address", "192.0.2.1"},
                        {snmp + "Access List Information [1].Configuration [0].Subnet Mask", "<unreadable>"},
                        {snmp + "Access List Information [1].Configuration [1].Subnet Mask", "255.255.255.0"},
                        {snmp + "Access List Information [2].Number", "SNMP_IP_PERMIT_LIST"},
                    });
}

// Checks two flags that override the data beside them. The host matches community X but must not
// be listed because its hosts are marked as omitted. The trap list holds an entry, but an
// all-traps value of exactly 1 puts the single text "All" in place of the rows; the value 2 in the
// test above writes the rows.
TEST_F(MgmtSnmpLoggingWriterTest, AllTrapsAndOmittedHosts) {
    const EtsT_Obj_Handle n = model_node("router");
    RtrT_Device *dev = device(1);
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    community(c, "X", 0)->hosts_omitted = 1;
    host(c, "10.0.0.1", "X");
    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(c, 1);
    s->all_traps_enabled = 1;
    trap(s->enabled_traps, 5);
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
    EXPECT_EQ(text(n, snmp + "Communities [0].Host(s)"), "<unreadable>");
    EXPECT_EQ(text(n, snmp + "Enabled Traps"), "All");
}

// Three names of 1500 characters and two commas would need 4502 characters, but the result must
// stop at 2047. Whole names alone would give 1500 or 3001, so the limit cuts inside a name: 1500,
// a comma, then 546 characters of the second.
TEST_F(MgmtSnmpLoggingWriterTest, HostsJoinedTextIsBounded) {
    PrgT_List *hosts = prg_list_create();
    const std::string long_name(1500, 'h');
    for (int i = 0; i < 3; ++i) {
        RtrT_Edm_Snmp_Server_Host *h = Rtr_Snmp_Server_Host_Create();
        Rtr_Snmp_Server_Host_Name_Set(h, long_name.c_str());
        Rtr_Snmp_Server_Host_Community_String_Set(h, "c");
        prg_list_insert(hosts, h, PRGC_LISTPOS_TAIL);
    }
    char *joined = rtr_sys_mgt_hosts_from_community_get(hosts, "c");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(std::string(joined).size(), 2047u);
    // The joined text is allocated for the caller, who has to free it.
    prg_mem_free(joined);
    // Community matching is case-sensitive, and both no match and a null community give a null
    // pointer, not an empty text.
    EXPECT_EQ(rtr_sys_mgt_hosts_from_community_get(hosts, "C"), nullptr);
    EXPECT_EQ(rtr_sys_mgt_hosts_from_community_get(hosts, nullptr), nullptr);
    // These hosts were never attached to a device, so teardown will not reach them. Each one is
    // taken out and destroyed before the list itself goes.
    while (prg_list_size(hosts) > 0)
        Rtr_Snmp_Server_Host_Destroy(static_cast<RtrT_Edm_Snmp_Server_Host *>(prg_list_remove(hosts, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(hosts, 0);
}

TEST_F(MgmtSnmpLoggingWriterTest, TimestampForms) {
    struct form_case {
        // The initialisers are positional, so the table depends on the member order of this
        // struct. A 0 in the first place suppresses all four cells, whatever the others hold. A 1
        // in the last place gives "Uptime" and leaves the other three cells out; a 0 gives
        // "Datetime". The three middle members change together in the "Datetime" rows, so the
        // table does not show which one drives which cell.
        RtrT_Edm_Timestamps_Message m;
        const char *mode, *granularity, *zone, *as;
    } cases[] = {
        {{1, 1, 0, 0, 1}, "Uptime", "<unreadable>", "<unreadable>", "<unreadable>"},
        {{1, 0, 0, 0, 0}, "Datetime", "<unreadable>", "<unreadable>", "UTC"},
        {{1, 1, 1, 1, 0}, "Datetime", "Milliseconds", "Yes", "Local Time"},
        {{0, 1, 1, 1, 0}, "<unreadable>", "<unreadable>", "<unreadable>", "<unreadable>"},
    };
    for (const form_case &fc : cases) {
        SCOPED_TRACE(fc.mode);
        const EtsT_Obj_Handle n = model_node("router");
        RtrT_Device *dev = device(1);
        *Rtr_Edm_log_timestamps_get(dev->edm_common_ptr, 1) = fc.m;
        // The enclosing timestamp record is switched on in every case, so the differences between
        // cases come from the message options alone.
        Rtr_Edm_timestamps_get(dev->edm_common_ptr, 1)->status = 1;
        Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
        const std::string p = "Logging.Timestamp Options.Log Message Timestamp Options.";
        EXPECT_EQ(text(n, p + "Timestamp Mode"), fc.mode);
        EXPECT_EQ(text(n, p + "Granularity"), fc.granularity);
        EXPECT_EQ(text(n, p + "Log Datetime with Timezone"), fc.zone);
        EXPECT_EQ(text(n, p + "Log Datetime as"), fc.as);
        // Only the log message options were filled in, so the debug options must stay unwritten
        // and not mirror them.
        EXPECT_EQ(text(n, "Logging.Timestamp Options.Debug Message Timestamp Options.Timestamp Mode"), "<unreadable>");
        // Each pass creates a node under the same name, so this one is removed before the next is
        // made. The devices pile up until teardown.
        Ets_Obj_Delete(n);
    }
}

// On a switch node the same logging record lands under "Switch System Management Parameters.",
// where the router test finds it at the top level.
TEST_F(MgmtSnmpLoggingWriterTest, LoggingOnSwitchNode) {
    const EtsT_Obj_Handle n = model_node("switch");
    RtrT_Device *dev = device(2);
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_get(dev->edm_common_ptr, 2, 0);
    lg->console_level = 9; /* not a level: not written */
    // Unlike 9, the value -1 has a meaning to the writer: it is written as "Disabled".
    lg->terminal_level = -1;
    Rtr_Logging_Syslog_Host_Create_Add(lg, "10.9.9.9");
    Rtr_Logging_Syslog_Host_Create_Add(lg, "syslog.example.net");
    Rtr_Logging_Syslog_Facility_Set(lg, "local6");
    Rtr_Logging_Syslog_Source_Intf_Set(lg, "Vlan1");
    // Fetching the record is enough for the timestamp "Status" to read "Enabled"; its status is
    // not set here.
    Rtr_Edm_timestamps_get(dev->edm_common_ptr, 2);
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 2);
    const std::string p = "Switch System Management Parameters.Logging.";
    // The buffer level, the buffer size and the syslog severity are not set above, so "Debugging
    // (7)", "4096" and "Informational (6)" are what the fresh logging record yields.
    expect_texts(n, {
                        {p + "Status", "Enabled"},
                        {p + "Logging Options.Console Logging", "<unreadable>"},
                        {p + "Logging Options.Terminal Line Logging", "Disabled"},
                        {p + "Logging Options.Internal Buffer Logging.Logging", "Debugging (7)"},
                        {p + "Logging Options.Internal Buffer Logging.Buffer Size", "4096"},
                    });
    ASSERT_EQ(count(n, p + "Logging Options.Syslog Servers.Server(s)"), 2);
    expect_texts(n, {
                        {p + "Logging Options.Syslog Servers.Server(s) [1].Server Name", "syslog.example.net"},
                        {p + "Logging Options.Syslog Servers.Severity Level", "Informational (6)"},
                        {p + "Logging Options.Syslog Servers.Syslog Facility", "local6"},
                        {p + "Logging Options.Syslog Servers.Syslog Source Interface", "Vlan1"},
                        {p + "Timestamp Options.Status", "Enabled"},
                    });
}

} // namespace
} // namespace attrs_test
