/* The management, security and system-information entries on nodes of the shipped "router" and
 * "switch" models (and a trimmed model for missing tables), and the security-context set-up of
 * the node handle cache. */
#include <algorithm>
#include <cstring>

#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_device.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_edm_common.h"
#include "routing/rtr_prefix_filter.h"
#include "run/node_cache_writeback.h"

namespace attrs_test {

// Runs the management, security and system-information writers on nodes built from registered
// models, then reads the cells, row counts and queued messages back. A test assembles a device or
// description by hand, passes it to a writer or to a handle-cache set-up, and compares what ended
// up on the node. Devices collect in the first fixture and are destroyed at teardown, while the
// context fixture holds on to the cache and the fetched copies until then. Loops that compare
// messages for each case empty the message queue at the start of the case, so a new case in them
// must do the same.
class AttrsMgmtTest : public AttrsTest {
protected:
    // Devices go first, while whatever the base fixture set up still exists, because a device can
    // point at a description obtained from desc().
    void TearDown() override {
        for (RtrT_Device *d : devices_) Rtr_Device_Destroy(d, 1);
        AttrsTest::TearDown();
    }
    // The check is an EXPECT because gtest's ASSERT macros work only in functions returning void.
    // A failed creation is therefore reported with the model name, and the invalid handle still
    // reaches the caller.
    EtsT_Obj_Handle model_node(const char *model, const char *name = "N1") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0) << model;
        return n;
    }
    /* A device with a management set whose halves both have records (security with a RADIUS
     * configuration, system management without logging). */
    RtrT_Device *device(int32_t type, int32_t vendor, RtrT_Router_Desc *d = nullptr) {
        RtrT_Device *dev = Rtr_Device_Create();
        // Registered before anything is filled in, so TearDown releases the device even when the
        // test stops early at a failed ASSERT.
        devices_.push_back(dev);
        dev->device_type = type;
        dev->vendor = vendor;
        dev->rtr_desc_ptr = d;
        RtrT_Edm_Common *common = Rtr_Edm_Common_Create();
        // Both the router and the switch half are filled, so a test that sees nothing written can
        // blame the device type and not an absent record.
        common->security_router = Rtr_Security_Create();
        common->security_switch = Rtr_Security_Create();
        common->sys_mgt_router = Rtr_Sys_Mgt_Create();
        common->sys_mgt_switch = Rtr_Sys_Mgt_Create();
        dev->edm_common_ptr = common;
        return dev;
    }
    // Appends at the tail, so the order of the calls is the list order that the row numbers are
    // checked against. The label is the text expected under "List Name", and the auxiliary ID is
    // what separates standard ACLs from other filters.
    static void acl(RtrT_Router_Desc *d, const char *label, const char *aux) {
        if (!d->prefix_filter_lptr) d->prefix_filter_lptr = prg_list_create();
        RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create();
        Rtr_Prefix_Filter_Label_Set(f, label);
        Rtr_Prefix_Filter_Auxiliary_Id_Set(f, aux);
        prg_list_insert(d->prefix_filter_lptr, f, PRGC_LISTPOS_TAIL);
    }
    // A NULL module or OS type leaves the field as Rtr_System_Info_Create made it. The list is
    // created on the first call only, so a device that never passes through here keeps the list
    // pointer it was created with; the last part of the system-information test depends on that.
    static RtrT_Edm_System_Info *info(RtrT_Device *dev, const char *module, const char *os_type) {
        RtrT_Edm_System_Info *e = Rtr_System_Info_Create();
        if (module) e->module_name = prg_string_copy(module);
        if (os_type) e->os_type = prg_string_copy(os_type);
        if (!dev->sys_info_list) dev->sys_info_list = prg_list_create();
        prg_list_insert(dev->sys_info_list, e, PRGC_LISTPOS_TAIL);
        return e;
    }
    std::vector<RtrT_Device *> devices_;
};

// A logging record outranks the vendor. Cisco with a record of status 0 gives "Disabled", while
// Cisco without a record gives "Enabled". The vendor decides only when the record is absent.
TEST_F(AttrsMgmtTest, RouterLoggingFollowsRecordOrVendor) {
    const struct {
        const char *label;
        int32_t vendor;
        int32_t logging_status; /* -1: no logging record */
        const char *status;
        const char *buffer_size;
    } cases[] = {
        /* A record made by Rtr_Logging_Create keeps buffer size 0, which the logging writer writes. */
        {"logging record on", DCIC_VENDOR_NONE, 1, "Enabled", "0"},
        {"logging record off", DCIC_VENDOR_CISCO, 0, "Disabled", "0"},
        {"no record, Cisco", DCIC_VENDOR_CISCO, -1, "Enabled", "<unreadable>"},
        {"no record, Catalyst", DCIC_VENDOR_CISCO_CATALYST, -1, "Enabled", "500"},
        {"no record, other vendor", DCIC_VENDOR_JUNIPER, -1, "Disabled", "<unreadable>"},
    };
    int serial = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Ets_Msg_Entries_Clear();
        // Each case gets its own node, R1 to R5, so a value written by one case cannot satisfy the
        // check of the next.
        EtsT_Obj_Handle n = model_node("router", ("R" + std::to_string(++serial)).c_str());
        RtrT_Device *dev = device(1, c.vendor);
        // The test is >= 0 and not > 0 because 0 means a record that switches logging off, whereas
        // -1 means that no record is attached.
        if (c.logging_status >= 0) {
            dev->edm_common_ptr->sys_mgt_router->logging = Rtr_Logging_Create();
            dev->edm_common_ptr->sys_mgt_router->logging->status = c.logging_status;
        }
        Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
        EXPECT_EQ(text(n, "Logging.Status"), c.status);
        EXPECT_EQ(text(n, "Logging.Logging Options.Internal Buffer Logging.Buffer Size"), c.buffer_size);
        EXPECT_EQ(text(n, "Standard ACL Configuration"), "<unreadable>") << "a router's standard ACLs are not written";
        EXPECT_EQ(messages(), std::vector<std::string>{}) << "the router model has every management table";
    }
}

// Row numbers count the accepted filters, not the positions in the list. Of the five filters, "10"
// goes to row 0, "PL1" is passed over, "11" goes to row 1 and "13" to row 2. "12" is dropped
// because its auxiliary ID is spelled "Access-List": the match is case-sensitive.
TEST_F(AttrsMgmtTest, SwitchWritesInsideItsCompoundsAndStandardAclsInListOrder) {
    EtsT_Obj_Handle n = model_node("switch", "S1");
    RtrT_Router_Desc *d = desc(n);
    acl(d, "10", "access-list");
    acl(d, "PL1", "prefix-list");
    acl(d, "11", "access-list");
    acl(d, "12", "Access-List");
    acl(d, "13", "access-list");
    RtrT_Device *dev = device(2, 8, d);
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 2);

    const std::string mgmt = "Switch System Management Parameters.";
    EXPECT_EQ(count(n, mgmt + "Standard ACL Configuration"), 3);
    expect_texts(n, {
                        {mgmt + "Standard ACL Configuration [0].List Name", "10"},
                        {mgmt + "Standard ACL Configuration [1].List Name", "11"},
                        {mgmt + "Standard ACL Configuration [2].List Name", "13"},
                        {mgmt + "Logging.Status", "Enabled"},
                        {mgmt + "Logging.Logging Options.Internal Buffer Logging.Buffer Size", "500"},
                    });
    EXPECT_EQ(messages(), std::vector<std::string>{});

    /* Filters but no standard ACL: the table gets "None". A switch without description leaves
     * the table as it was. */
    EtsT_Obj_Handle n2 = model_node("switch", "S2");
    RtrT_Router_Desc *d2 = desc(n2);
    acl(d2, "PL1", "prefix-list");
    Rtr_Attrs_From_EDM_Common_Set(device(2, 8, d2), nullptr, n2, 2);
    EXPECT_EQ(text(n2, mgmt + "Standard ACL Configuration"), "None");
    EtsT_Obj_Handle n3 = model_node("switch", "S3");
    // The count is preset to 1 so that an untouched table can be told from one that was emptied or
    // overwritten with "None".
    Ets_Obj_Attr_Set(n3, (mgmt + "Standard ACL Configuration.count").c_str(), 1);
    Rtr_Attrs_From_EDM_Common_Set(device(2, 8), nullptr, n3, 2);
    EXPECT_EQ(count(n3, mgmt + "Standard ACL Configuration"), 1);
}

/* A standard-ACL table that gives no rows is reported once, however many lists there are, and
 * the management compound's cell gets "None". */
TEST_F(AttrsMgmtTest, StandardAclTableWithoutRowsIsReportedOnceAndWrittenAsNone) {
    // Calls the ACL writer directly with an invalid table handle, which stands for a table whose
    // rows cannot be reached. Both filters are standard ACLs, so a writer reporting per filter
    // would leave two messages.
    EtsT_Obj_Handle n = model_node("switch", "S4");
    RtrT_Router_Desc *d = desc(n);
    acl(d, "10", "access-list");
    acl(d, "11", "access-list");
    EtsT_Obj_Handle mgmt_h;
    // The fetch gives a copy of the compound, and the writer changes row 0 of that copy. Nothing
    // shows on the node until the copy is set back, and the copy must still be released
    // afterwards.
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "Switch System Management Parameters", &mgmt_h), 1);
    rtr_attrs_config_switch_sys_mgt_standard_acls(d, Ets_Obj_Invalid_Get(nullptr), rtr_attrs_row_at(mgmt_h, 0));
    Ets_Obj_Attr_Set(n, "Switch System Management Parameters", mgmt_h);
    rtr_attrs_safe_Ets_Obj_Destroy(mgmt_h);
    EXPECT_EQ(text(n, "Switch System Management Parameters.Standard ACL Configuration"), "None");
    const std::vector<std::string> m = messages();
    // Counts the matching lines instead of comparing the whole message list, so other messages
    // from the same call do not disturb the check.
    EXPECT_EQ(std::count_if(m.begin(), m.end(),
                            [](const std::string &line) {
                                return line.find("Cannot access rows in the Standard ACL Configuration Table") !=
                                       std::string::npos;
                            }),
              1);
}

// Vendor 8 without a logging record gives "Enabled" in the switch test above, so reading
// "Disabled" here shows that the cell was not written for these types.
TEST_F(AttrsMgmtTest, TypesWithoutManagementHalfWriteNothing) {
    for (int32_t type : {10, 11, 6, 3}) {
        SCOPED_TRACE(type);
        EtsT_Obj_Handle n = model_node("router", ("T" + std::to_string(type)).c_str());
        Rtr_Attrs_From_EDM_Common_Set(device(type, 8), nullptr, n, type);
        EXPECT_EQ(text(n, "Logging.Status"), "Disabled");
    }
    // This device comes straight from Rtr_Device_Create, without the management set that device()
    // attaches. It and the NULL device after it must both be passed over silently.
    EtsT_Obj_Handle n = model_node("router", "NoSet");
    RtrT_Device *dev = Rtr_Device_Create();
    devices_.push_back(dev);
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
    Rtr_Attrs_From_EDM_Common_Set(nullptr, nullptr, n, 1);
    /* A router node has no switch compounds: nothing, no message. */
    Rtr_Attrs_From_EDM_Common_Set(device(2, 8), nullptr, n, 2);
    // The queue is not cleared inside this test, so this single check covers the loop over the
    // types as well as the three calls after it.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The expected lists differ in one line: type 1 also reports the missing "Line Information" table,
// type 5 does not. The AAA line table is reported for both, because "AAA Parameters" exists in the
// trimmed model but its line table does not.
TEST_F(AttrsMgmtTest, MissingTablesAreReportedByDeviceType) {
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("mgmt_trimmed", R"({"name": "mgmt_trimmed", "extends": "node",
        "attributes": {"AAA Parameters": "open_row", "SNMP Parameters": "open_row", "Logging": "logging"}})",
                                      err, sizeof err),
              1)
        << err;
    const struct {
        int32_t type;
        std::vector<std::string> expected;
    } cases[] = {
        {1,
         {"Error while processing the router (R).|Cannot access Radius Attribute|",
          "Error while processing the router (R).|Cannot access tacacs Attribute|",
          "Error while processing the router (R).|Cannot access Kerberos Attribute|",
          "Error while processing the router (R).|Cannot access aaa. Line information Attribute|",
          "Error while processing the router (R).|Cannot access Line Information Attribute|"}},
        {5,
         {"Error while processing the router (R).|Cannot access Radius Attribute|",
          "Error while processing the router (R).|Cannot access tacacs Attribute|",
          "Error while processing the router (R).|Cannot access Kerberos Attribute|",
          "Error while processing the router (R).|Cannot access aaa. Line information Attribute|"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Ets_Msg_Entries_Clear();
        EtsT_Obj_Handle n = model_node("mgmt_trimmed", "R");
        RtrT_Device *dev = device(c.type, 7, desc(n));
        RtrT_Attrs_IP_H h;
        // The cache is an uninitialised local, so it is cleared before the set-up fills in the
        // handles and flags it finds.
        rtr_attrs_IP_H_clear(&h);
        ASSERT_EQ(rtr_attrs_edm_common_IP_H_init(dev, &h, n, c.type), 1);
        EXPECT_EQ(h.aaa_flag, 1) << "a missing AAA line table leaves the AAA flag set";
        EXPECT_EQ(Ets_Obj_Invalid(h.aaa_line_info_h), 1);
        // A sum of 0 shows that all six flags are clear, and the sum of 3 below that all three are
        // set, as long as a flag holds 0 or 1. The user-access and management-IP flags stay clear
        // without a message: the expected lists have no line for them.
        EXPECT_EQ(h.radius_flag + h.tacacs_flag + h.kerberos_flag + h.line_info_flag + h.uac_flag + h.mgmt_ip_flag, 0);
        EXPECT_EQ(h.snmp_flag + h.logging_flag + h.timestamp_flag, 3);
        // Compared before the full write further down, so that only the messages of the set-up
        // count.
        EXPECT_EQ(messages(), c.expected);
        rtr_attrs_edm_common_IP_H_destroy(&h);
        Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, c.type);
        // Missing tables do not stop the write: the logging table is present in the trimmed model
        // and still receives its value.
        EXPECT_EQ(text(n, "Logging.Status"), "Enabled");
    }
}

// Only the first row is overridden by the device. Its module name "WS-C6509" gives way to the
// hostname "core-sw1" and its OS type to "CatOS", while its serial number stays. Later rows keep
// their module names, and "Native IOS" turns into "Router IOS". The lower-case "native ios" passes
// through unchanged, so that replacement is case-sensitive.
TEST_F(AttrsMgmtTest, SystemInformationTakesHostnameAndOsNameAndConsumesTheList) {
    EtsT_Obj_Handle n = model_node("switch", "S1");
    RtrT_Device *dev = device(4, 7);
    dev->device_os = 5;
    dev->orig_hostname = prg_string_copy("core-sw1");
    RtrT_Edm_System_Info *chassis = info(dev, "WS-C6509", "Native IOS");
    chassis->serial_number = prg_string_copy("SN1");
    // The pair 0 and 512 sets the two outcomes side by side: NVRAM reads "512", while the DRAM
    // cell is never written.
    chassis->dram_processor_size = 0;
    chassis->nvram_size = 512;
    info(dev, "MSFC", "Native IOS");
    info(dev, "Sup", "native ios");
    Rtr_Attrs_From_Sys_info_Set(dev, n);
    EXPECT_EQ(count(n, "System Information"), 3);
    EXPECT_EQ(text(n, "System Information [0].Module Name"), "core-sw1");
    EXPECT_EQ(text(n, "System Information [0].OS Type"), "CatOS");
    EXPECT_EQ(text(n, "System Information [0].Serial Number"), "SN1");
    EXPECT_EQ(text(n, "System Information [0].NVRAM"), "512");
    EXPECT_EQ(test_support::cell_text_or_unset(n, "System Information [0].DRAM"), test_support::kNotWritten)
        << "a size of 0 is not written";
    EXPECT_EQ(text(n, "System Information [1].Module Name"), "MSFC");
    EXPECT_EQ(text(n, "System Information [1].OS Type"), "Router IOS");
    EXPECT_EQ(text(n, "System Information [2].OS Type"), "native ios");
    // The write empties the list but leaves the list itself in place. A second write from the same
    // device would therefore find no module records.
    ASSERT_NE(dev->sys_info_list, nullptr);
    EXPECT_EQ(prg_list_size(dev->sys_info_list), 0);

    /* No list: one row from the hostname and the description's OS version. */
    EtsT_Obj_Handle r = model_node("router", "R1");
    RtrT_Router_Desc *d = desc(r);
    Rtr_Description_OS_Version_Set(d, "12.4(24)T");
    RtrT_Device *rdev = device(1, 7, d);
    rdev->orig_hostname = prg_string_copy("edge1");
    Rtr_Attrs_From_Sys_info_Set(rdev, r);
    EXPECT_EQ(count(r, "System Information"), 1);
    EXPECT_EQ(text(r, "System Information [0].Module Name"), "edge1");
    EXPECT_EQ(text(r, "System Information [0].OS Type"), "Router IOS");
    EXPECT_EQ(text(r, "System Information [0].OS Version"), "12.4(24)T");

    /* Neither list nor hostname: nothing. */
    EtsT_Obj_Handle r2 = model_node("router", "R2");
    // With neither a list nor a hostname the write must not create a list as a side effect, so the
    // pointer is checked along with the row count.
    RtrT_Device *bare = device(1, 7);
    Rtr_Attrs_From_Sys_info_Set(bare, r2);
    EXPECT_EQ(count(r2, "System Information"), 0);
    EXPECT_EQ(bare->sys_info_list, nullptr);
}

// The device type can change the name for the same vendor and OS code: vendor 7 with code 0 is
// "Switch IOS" for type 2 and "Router IOS" for type 1, and vendor 16 with code 8 is "ERX" for type
// 5 but "JunOSe" for type 1. Vendor 7 with code 4 gives "Unknown".
TEST_F(AttrsMgmtTest, OsNamesByVendorAndOsCode) {
    const struct {
        int32_t vendor, os, type;
        const char *name;
    } cases[] = {
        {7, 0, 2, "Switch IOS"},
        {7, 0, 1, "Router IOS"},
        {16, 8, 5, "ERX"},
        {16, 8, 1, "JunOSe"},
        {32, 10, 1, "Checkpoint Unix"},
        {7, 4, 1, "Unknown"},
        {1, 24, 1, "Alcatel-Lucent SR OS"},
    };
    RtrT_Device *dev = Rtr_Device_Create();
    devices_.push_back(dev);
    // One device serves all the cases, so each case must set all three fields or it would inherit
    // a value from the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dev->vendor = c.vendor;
        dev->device_os = c.os;
        dev->device_type = c.type;
        EXPECT_STREQ(Rtr_Get_OS_Type(dev), c.name);
    }
    // The function keeps its last answer between calls, so this result comes from the final entry
    // of the table. Adding or moving a case at the end changes the text expected here.
    EXPECT_STREQ(Rtr_Get_OS_Type(nullptr), "Alcatel-Lucent SR OS") << "NULL gives the previous text";
}

/* Security contexts: a model whose "PIX Parameters" first row holds OSPF, RIP and the context
 * table; `ctx_columns` are the columns of a context row. */
class AttrsContextTest : public AttrsTest {
protected:
    // ctx_columns is spliced between the braces of the context row's columns, so it must be a
    // comma-separated run of JSON members without outer braces. ospf replaces the whole value of
    // "OSPF Parameters", so it must be a complete JSON value. The static counter gives every call
    // a new model name, which lets tests with different columns run in one process.
    EtsT_Obj_Handle fwsm_node(const std::string &ctx_columns, const char *ospf = R"("protocol_parameters")") {
        static int serial = 0;
        const std::string name = "fwsm_test_" + std::to_string(++serial);
        const std::string json = R"({"name": ")" + name + R"(", "extends": "node", "attributes": {
            "PIX Parameters": {"use": "open_row", "columns": {
              "OSPF Parameters": )" +
                                 ospf + R"(,
              "RIP Parameters": {"use": "protocol_parameters", "columns": {"Process Parameters": "open_table"}},
              "Context Parameters": {"type": "compound", "rows": 0, "open": true, "columns": {)" +
                                 ctx_columns + "}}}}}}";
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "FW", name.c_str());
        return n;
    }
    /* Sets up the cache for context row 0 and keeps the copies for release. */
    int32_t init(EtsT_Obj_Handle n, RtrT_Router_Desc *d) {
        // Works inwards: the PIX compound, its first row, the context table in that row, then the
        // first context row. Only pix_ and ctx_ are fetched with Ets_Obj_Attr_Get, and only these
        // two are released in TearDown.
        Ets_Obj_Attr_Get(n, "PIX Parameters", &pix_);
        Ets_Topo_Child_Get(&pix_row_, pix_, ETSC_OBJTYPE_ROW, 0);
        Ets_Obj_Attr_Get(pix_row_, "Context Parameters", &ctx_);
        // The model declares the context table with 0 rows, so the count has to be raised before
        // row 0 can be taken.
        Ets_Obj_Attr_Set(ctx_, "count", 2);
        Ets_Topo_Child_Get(&ctx_row_, ctx_, ETSC_OBJTYPE_ROW, 0);
        rtr_attrs_IP_H_clear(&h_);
        return rtr_attrs_pix_fwsm_IP_H_init(d, ctx_row_, pix_row_, &h_);
    }
    // The context set-up fills protocol handles as well as management ones such as AAA and SNMP,
    // so both destroy functions run on the same cache. The cache goes before the context table,
    // and the context table before the PIX compound it was fetched from.
    void TearDown() override {
        rtr_attrs_IP_H_destroy(&h_);
        rtr_attrs_edm_common_IP_H_destroy(&h_);
        rtr_attrs_safe_Ets_Obj_Destroy(ctx_);
        rtr_attrs_safe_Ets_Obj_Destroy(pix_);
        AttrsTest::TearDown();
    }
    // A JSON member without outer braces, ready to be passed as ctx_columns. "Static Routing
    // Table" is the part the set-up cannot do without: when it is missing, init() returns 0.
    static constexpr const char *kIpRouting = R"("IP Routing Parameters": {"use": "open_row", "columns": {
        "Interface Information": "interface_table", "VLAN Interfaces": "interface_table",
        "BVI Interfaces": "interface_table", "Static Routing Table": "open_table"}})";
    RtrT_Attrs_IP_H h_{};
    EtsT_Obj_Handle pix_{}, pix_row_{}, ctx_{}, ctx_row_{};
};

// The context table's size follows the description: three interfaces give three rows, named in
// list order, and the RIP row count is the same 3. OSPF and RIP come from the PIX row, while NAT,
// AAA and SNMP come from the columns of the context row. The default OSPF table lacks "Processes",
// which costs a message but leaves the OSPF flag set.
TEST_F(AttrsContextTest, ContextRowGetsNamedInterfaceRowsAndOnlyContextProtocols) {
    EtsT_Obj_Handle n = fwsm_node(std::string(kIpRouting) + R"(, "NAT Parameters": {"use": "open_row", "columns": {
        "Interface Information": "interface_table"}}, "AAA Parameters": {"use": "open_row", "columns": {
        "Line Information": "open_table"}}, "SNMP Parameters": "open_row")");
    RtrT_Router_Desc *d = desc(n);
    for (const char *name : {"inside", "outside", "dmz"}) physical(d, name);
    std::memset(static_cast<void *>(&h_), 0xff, sizeof h_); /* whatever the cache held before */
    ASSERT_EQ(init(n, d), 1);
    EXPECT_EQ(Ets_Obj_Equal(d->obj_handle, ctx_row_), 1) << "the description now writes into the context row";
    EXPECT_EQ(count(h_.ip_intf_info_h, ""), 3);
    EtsT_Obj_Handle row0, row2;
    Ets_Topo_Child_Get(&row0, h_.ip_intf_info_h, ETSC_OBJTYPE_ROW, 0);
    Ets_Topo_Child_Get(&row2, h_.ip_intf_info_h, ETSC_OBJTYPE_ROW, 2);
    EXPECT_EQ(text(row0, "Name"), "inside");
    EXPECT_EQ(text(row2, "Name"), "dmz");
    EXPECT_EQ(h_.intf_row_count, 3);
    EXPECT_EQ(h_.rip_flag, 1);
    EXPECT_EQ(h_.rip_intf_row_count, 3);
    EXPECT_EQ(h_.ospf_flag, 1);
    EXPECT_EQ(h_.nat_flag, 1);
    EXPECT_EQ(h_.aaa_flag, 1);
    EXPECT_EQ(h_.snmp_flag, 1);
    EXPECT_EQ(h_.firewall_flag + h_.tb_flag + h_.ipsec_flag, 0);
    EXPECT_EQ(h_.igrp_flag + h_.eigrp_flag + h_.bgp_flag + h_.isis_flag + h_.mpls_flag + h_.rsvp_flag + h_.ldp_flag +
                  h_.hsrp_flag + h_.vrrp_flag + h_.vrf_flag + h_.bgp_based_flag + h_.nhrp_flag + h_.pix_flag + h_.nscr_flag +
                  h_.legacy_flag + h_.radius_flag + h_.logging_flag,
              0);
    EXPECT_EQ(Ets_Obj_Invalid(h_.ip_loopback_h) && Ets_Obj_Invalid(h_.ip_tunnel_h) && Ets_Obj_Invalid(h_.ip_service_h) &&
                  Ets_Obj_Invalid(h_.ip_aggregate_h),
              1);
    /* The context row has no "name": the problem lines stand alone. */
    EXPECT_EQ(messages(), (std::vector<std::string>{"Cannot access the 'IP Sec Parameters' attributes.||",
                                                    "OSPF Parameters doesn't have attribute `Processes.'||"}));
}

TEST_F(AttrsContextTest, MissingStaticRoutesMakesTheContextUnwritable) {
    EtsT_Obj_Handle n = fwsm_node(R"("IP Routing Parameters": {"use": "open_row", "columns": {
        "Interface Information": "interface_table"}})",
                                  R"({"use": "open_row", "columns": {"Processes": "open_table"}})");
    RtrT_Router_Desc *d = desc(n);
    // With one interface in the description, a set-up that carried on would size the table to 1,
    // so the count of 0 below shows that it stopped before that step.
    physical(d, "inside");
    ASSERT_EQ(init(n, d), 0);
    // Only the last message is compared, because the set-up may report other absent tables before
    // it reaches the one that ends it.
    EXPECT_EQ(messages().back(), "Cannot access the attribute for the Static Routing Table.||");
    EtsT_Obj_Handle table;
    ASSERT_EQ(Ets_Obj_Attr_Get(ctx_row_, "IP Routing Parameters.Interface Information", &table), 1);
    EXPECT_EQ(count(table, ""), 0) << "rows are neither counted nor named";
    rtr_attrs_safe_Ets_Obj_Destroy(table);
}

// Unlike a missing "Processes" table, a missing "Interface Information" table clears the OSPF
// flag. The context as a whole stays writable, so init() still returns 1. The description has no
// interfaces, hence the RIP row count of 0.
TEST_F(AttrsContextTest, OspfWithoutInterfaceTableLeavesItsFlagClear) {
    EtsT_Obj_Handle n = fwsm_node(kIpRouting, R"({"use": "open_row", "columns": {"Processes": "open_table"}})");
    RtrT_Router_Desc *d = desc(n);
    ASSERT_EQ(init(n, d), 1);
    EXPECT_EQ(h_.ospf_flag, 0);
    EXPECT_EQ(h_.rip_intf_row_count, 0);
    const std::vector<std::string> m = messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "OSPF Parameters doesn't have attribute `Interface Information.'||"), m.end());
}

} // namespace attrs_test
