/* The MSFC, redundancy and non-designated MSFC writers against a node model that declares
 * their tables (any of them can be left out). */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "ets_msg.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "legacy/rtr_ipx.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "run/msfc_writers.h"
#include "support/cell_text.h"

namespace {

// Runs the three writers that copy a router description into node attributes, then reads the
// node's cells back as text. A test calls desc(), which registers a node model built by
// model_json, creates a node of it and returns a description bound to that node. The test fills
// the description, calls a writer and checks cells, row counts and the message log. The cell
// readers look at node_, which desc() replaces, so checks belong to the most recent description.
// Descriptions stay registered in the fixture until TearDown, which destroys them and compares the
// count of live table copies with the starting one.
const char *const kIpxNet =
    R"({"Status": "status", "Address": "text", "IPX Encapsulation": {"type": "symbol", "default": "ARPA",
        "symbols": {"ARPA": 1, "HDLC": 2, "Novell-ether": 3, "Sap": 5, "Snap": 6}}})";

// The node-model JSON: the three tables, minus `drop` ("X" or "Non-Designated MSFC
// Configuration/Y" for one sub-table).
std::string model_json(const std::string &name, const std::set<std::string> &drop) {
    // Serves both as the attribute name and as the prefix of sub-table entries in `drop`, so the
    // two spellings cannot drift apart.
    const std::string nd = "Non-Designated MSFC Configuration";
    // Each pair is a column name and the raw JSON of its definition. The first three and the OSPF
    // entry are quoted strings that refer to a table definition by name, while the others spell
    // out their columns inline. Tables with "rows": 1 have a row [0] from the start, and those
    // with "rows": 0 get rows when a writer sets the count.
    std::vector<std::pair<std::string, std::string>> subs = {
        {"Loopback Interfaces", "\"interface_table\""},
        {"Tunnel Interfaces", "\"interface_table\""},
        {"VLAN Interfaces", "\"interface_table\""},
        {"HSRP Parameters",
         R"({"type": "compound", "rows": 0, "columns": {"Interface Name": "text", "Group Information": {
              "type": "compound", "rows": 0, "columns": {"Name": "text", "Number": "integer",
              "Interface Priority": {"type": "integer", "default": 100},
              "Preemption Parameters": {"type": "compound", "rows": 1, "columns": {"Status": "enabled", "Delay": "double"}},
              "Virtual Address Information": {"type": "compound", "rows": 1, "columns": {
                  "Primary IP Address": "address", "Secondary IP Addresses": "address",
                  "MAC Address": {"type": "text", "default": "", "symbols": {"Use interface MAC address": 0}}}}}}}})"},
        {"OSPF Parameters", "\"open_table\""},
        {"IPX Interface Information",
         std::string(R"({"type": "compound", "rows": 0, "columns": {"Name": "text",
              "Primary Network Configuration": {"type": "compound", "rows": 1, "columns": )") +
             kIpxNet + R"(}, "Secondary Network Configuration": {"type": "compound", "rows": 0, "default": "None", "columns": )" +
             kIpxNet + "}}}"},
    };
    // The attributes object is left open here, and the dummy attribute "x" lets every optional
    // table below begin with a comma, whichever of them are dropped.
    std::string json = "{\"name\": \"" + name +
                       "\", \"extends\": \"node\", \"machine_type\": \"router_switch\", "
                       "\"attributes\": {\"x\": \"text\"";
    // The mode symbols have no entry for the values 3 and 6. The mode test uses both numbers, so
    // adding a symbol for either would change what those cases show.
    if (!drop.count("MSFC Parameters"))
        json += R"(, "MSFC Parameters": {"type": "compound", "rows": 1, "columns": {"Designated MSFC": "text",
            "Non-Designated MSFC": "text", "Configuration Synchronization": "enabled",
            "MSFC Mode": {"type": "symbol", "default": "Single MSFC", "symbols": {"Hybrid-DRM": 2,
              "Hybrid-Independent": 4, "Hybrid-SRM": 5, "Native-SSO": 7, "Native-RPR": 8, "Native-RPR-Plus": 9,
              "Single MSFC": 10, "Unset": 0}}}})";
    // Supervisor Type is a text column that also has symbols, so a cell can hold either free text
    // or one of three symbol values. "Sup 720" has the value 2, which the supervisor test reads
    // back as an integer.
    if (!drop.count("Redundancy Parameters"))
        json += R"(, "Redundancy Parameters": {"type": "compound", "rows": 1, "columns": {"Status": "enabled",
            "High Availability": "enabled",
            "Supervisor Type": {"type": "text", "default": "", "symbols": {"Sup 1A": 0, "Sup 2": 1, "Sup 720": 2}}}})";
    // Dropping the parent name removes its sub-tables with it. To lose a single sub-table, the
    // parent must stay and the drop entry must be "parent/sub".
    if (!drop.count(nd)) {
        json += ", \"" + nd + R"(": {"type": "compound", "rows": 0, "symbols": {"Not Configured": 0}, "columns": {
            "Default Gateway": "text",
            "BGP Router ID": {"type": "text", "default": "", "symbols": {"Auto Assigned": 0}})";
        // The inner columns object is still open, with two plain columns already in it, so each
        // kept sub-table is added with a leading comma.
        for (auto &[sub, def] : subs)
            if (!drop.count(nd + "/" + sub)) json += ", \"" + sub + "\": " + def;
        // Closes the columns object and then the table itself.
        json += "}}";
    }
    // Closes the attributes object and the model, both opened by the first piece of text.
    return json + "}}";
}

// Holds one fresh model for the test and any number of descriptions, each with its own node and
// node model. Tests do not destroy descriptions themselves.
class MsfcWritersTest : public ::testing::Test {
protected:
    // The message log is cleared after the model is set up, so a count of zero in a test speaks of
    // that test alone. The live copy count is taken before any writer has run and is the baseline
    // for TearDown.
    void SetUp() override {
        Ets_Model_New(&model_, "msfc_writers_test");
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Msg_Entries_Clear();
        live_copies_ = Ets_Obj_Live_Copies_Count();
        saved_subintf_ = RtrE_Subinterfaces_Create;
        // The flag is a process-wide global. It gets a known value here because one test turns it
        // off, and TearDown puts back whatever was there before.
        RtrE_Subinterfaces_Create = 1;
    }
    void TearDown() override {
        RtrE_Subinterfaces_Create = saved_subintf_;
        for (RtrT_Router_Desc *d : descs_) {
            // The redundancy record is destroyed while the description that points to it still
            // exists. A test that has already destroyed the record must therefore set
            // redundancy_ptr to null.
            Rtr_DMSFC_Redundancy_Info_Destroy(d->redundancy_ptr);
            Rtr_Description_Destroy(d);
        }
        // Equality is required, so one fetched copy left unreleased by a writer fails the test
        // even when all its cells were right.
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_) << "a fetched table copy was not released";
    }
    // A description whose node has the tables minus `drop`; redundancy record with `mode`.
    RtrT_Router_Desc *desc(int32_t mode, const std::set<std::string> &drop = {}) {
        // The counter is static and so runs on across tests, giving every registered model its own
        // name. Two models with different `drop` sets can then never share one name.
        static int serial = 0;
        const std::string name = "msfc_test_model_" + std::to_string(++serial);
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register(name.c_str(), model_json(name, drop).c_str(), err, sizeof err), 1) << err;
        // Overwrites node_. A node from an earlier desc() call in the same test stays in the
        // topology, but text() and count() no longer see it.
        Ets_Topo_Node_Create(&node_, top_, "RS1", name.c_str());
        EXPECT_EQ(Ets_Obj_Invalid(node_), 0);
        RtrT_Router_Desc *d = Rtr_Description_Create();
        d->obj_handle = node_;
        // Dual MSFC is on by default because most writer paths under test need it; a test of the
        // other case clears the flag afterwards.
        d->dual_msfc = 1;
        // After this call the tests reach the same record through redundancy_ptr to set its status
        // and supervisor type.
        Rtr_DMSFC_Redundancy_Info_Get(d)->msfc_mode = mode;
        descs_.push_back(d);
        return d;
    }
    // The cells of the test's node, read as support/cell_text.h reads them.
    std::string text(const std::string &path) const { return test_support::cell_text(node_, path); }
    // Returns kNotWritten for a cell no writer has touched, which text() cannot tell apart from a
    // cell that was given the model's default.
    std::string unset_or_text(const std::string &path) const { return test_support::cell_text_or_unset(node_, path); }
    int32_t count(const std::string &path) const { return test_support::cell_count(node_, path); }
    // Prefixes a path with row 0 of the non-designated table. For example, nd("BGP Router ID")
    // gives "Non-Designated MSFC Configuration [0].BGP Router ID".
    static std::string nd(const std::string &rest) { return "Non-Designated MSFC Configuration [0]." + rest; }
    // Names the interface, marks it numbered and appends it to the description in one step.
    // Returning the same pointer lets a test create an interface inside the call and go on setting
    // fields on the result.
    static RtrT_Interface *add(RtrT_Router_Desc *d, RtrT_Interface *intf, const char *name) {
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Interface_Status_Set(intf, 1); // numbered
        Rtr_Description_Interface_Append(d, intf);
        return intf;
    }

    // node_ is the node of the latest desc() call and the one the cell readers use.
    EtsT_Obj_Handle model_{}, top_{}, node_{};
    int64_t live_copies_ = 0;
    int32_t saved_subintf_ = 1;
    // Every description made by desc(), kept so that TearDown can destroy them even when an
    // assertion ends the test early.
    std::vector<RtrT_Router_Desc *> descs_;
};

TEST_F(MsfcWritersTest, MsfcParametersFollowTheMode) {
    struct Case {
        int32_t mode;
        const char *dn, *nd;
        const char *want_dn, *want_nd, *want_mode, *want_sync;
    };
    // In the native mode 7 the designated name is left blank. Without a designated name, as in the
    // last row, neither name is written. Synchronization reads Enabled in the mode 2 row alone,
    // where two different names are given, and mode 3 shares the Hybrid-DRM text with mode 2.
    const Case cases[] = {
        {7, "m1", "m2", "", "m2", "Native-SSO", "Disabled"},
        {6, "m1", "m2", "", "m2", "Single MSFC", "Disabled"}, // no mode written: model default stays
        {2, "m1", "m2", "m1", "m2", "Hybrid-DRM", "Enabled"},
        {3, "m1", "m1", "m1", "", "Hybrid-DRM", "Disabled"}, // equal names: no non-designated
        {4, "m1", nullptr, "m1", "", "Hybrid-Independent", "Disabled"},
        {10, nullptr, "m2", "", "", "Single MSFC", "Disabled"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // A new node for every case keeps cells of the previous case from showing through, which
        // matters where the expected value is a model default.
        RtrT_Router_Desc *d = desc(c.mode);
        Rtr_DMSFC_Redundancy_Hostnames_Set(d, c.dn, c.nd);
        rtr_attrs_config_msfc_attributes_set(d);
        EXPECT_EQ(text("MSFC Parameters.Designated MSFC"), c.want_dn);
        EXPECT_EQ(text("MSFC Parameters.Non-Designated MSFC"), c.want_nd);
        EXPECT_EQ(text("MSFC Parameters.MSFC Mode"), c.want_mode);
        EXPECT_EQ(text("MSFC Parameters.Configuration Synchronization"), c.want_sync);
    }
}

TEST_F(MsfcWritersTest, RedundancyParametersAndSupervisorType) {
    struct Case {
        const char *sup;
        bool symbol;
    };
    // The second name differs from a symbol in letter case alone and the third matches no symbol.
    // Both must come back exactly as given.
    for (const Case &c : {Case{"Sup 720", true}, Case{"sup 720", false}, Case{"Sup 32", false}}) {
        SCOPED_TRACE(c.sup);
        RtrT_Router_Desc *d = desc(10);
        d->redundancy_ptr->redundancy_status = 1;
        d->redundancy_ptr->supervisor_type = prg_string_copy(c.sup);
        rtr_attrs_config_redundancy_attributes_set(d);
        EXPECT_EQ(text("Redundancy Parameters.Status"), "Enabled");
        EXPECT_EQ(text("Redundancy Parameters.High Availability"), "Disabled");
        EXPECT_EQ(text("Redundancy Parameters.Supervisor Type"), c.sup);
        // The text reads "Sup 720" whether the cell holds a symbol or plain text, so the symbol's
        // integer value 2 is checked as well.
        if (c.symbol) {
            EXPECT_EQ(test_support::cell_integer(node_, "Redundancy Parameters.Supervisor Type"), 2);
        }
    }
}

TEST_F(MsfcWritersTest, MissingTablesOrRecordWriteNothingQuietly) {
    // The first pass has a redundancy record but neither table to write into. The second pass,
    // after the record is destroyed, has neither record nor tables.
    RtrT_Router_Desc *d = desc(2, {"MSFC Parameters", "Redundancy Parameters"});
    rtr_attrs_config_msfc_attributes_set(d);
    rtr_attrs_config_redundancy_attributes_set(d);
    Rtr_DMSFC_Redundancy_Info_Destroy(d->redundancy_ptr);
    // TearDown passes redundancy_ptr to the same destroy function, so a stale pointer here would
    // be destroyed twice.
    d->redundancy_ptr = nullptr;
    rtr_attrs_config_msfc_attributes_set(d);
    rtr_attrs_config_redundancy_attributes_set(d);
    rtr_attrs_config_msfc_attributes_set(nullptr);
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

TEST_F(MsfcWritersTest, NonDesignatedConfigurationOnlyForDualMsfcInMode2) {
    // Mode 3 shows the same mode text as mode 2 in the MSFC Parameters table, yet the writer
    // returns 0 here and the table keeps no rows, which reads as "Not Configured".
    RtrT_Router_Desc *d = desc(3);
    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 0);
    EXPECT_EQ(text("Non-Designated MSFC Configuration"), "Not Configured");
    RtrT_Router_Desc *off = desc(2);
    off->dual_msfc = 0;
    // One row is made beforehand so that the count tells "left alone" from "cleared": a writer
    // that emptied the table before checking dual_msfc would leave 0.
    Ets_Obj_Attr_Set(node_, "Non-Designated MSFC Configuration.count", 1);
    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(off), 0);
    EXPECT_EQ(count("Non-Designated MSFC Configuration"), 1); // untouched
    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(nullptr), 0);
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

TEST_F(MsfcWritersTest, NonDesignatedInterfacesGatewayAndRouterId) {
    RtrT_Router_Desc *d = desc(2);
    RtrT_Interface *lo0 = add(d, Rtr_Interface_Loopback_Create(), "Loopback0");
    // The alternate addresses belong to the second module and are the ones this table takes. The
    // interface's ordinary address is not set at all in this test.
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(lo0, "10.9.9.2", "255.255.255.255");
    Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(lo0, "10.9.8.2", "255.255.255.0");
    add(d, Rtr_Interface_Loopback_Create(), "Loopback1"); // no alternate list: name only
    RtrT_Interface *tu = add(d, Rtr_Interface_Tunnel_Create(), "Tunnel0");
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(tu, "10.7.0.2", "255.255.255.252");
    RtrT_Interface *vlan = add(d, Rtr_Interface_Physical_Create(), "Vlan10");
    Rtr_Interface_Media_Type_Set(vlan, 8);
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(vlan, "10.1.10.3", "255.255.255.0");
    // Has the same media type as Vlan10, yet the VLAN table is expected to hold one row, so this
    // name must be passed over.
    Rtr_Interface_Media_Type_Set(add(d, Rtr_Interface_Physical_Create(), "Unassigned (VLAN)"), 8);
    add(d, Rtr_Interface_Physical_Create(), "GigabitEthernet1/1"); // no table
    // Stored as a numeric value and written back in dotted form, as the check on BGP Router ID
    // shows.
    d->nd_router_id = Rtr_Address_String_To_Value("192.0.2.7");

    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    EXPECT_EQ(count(nd("Loopback Interfaces")), 2);
    EXPECT_EQ(text(nd("Loopback Interfaces [0].Name")), "Loopback0");
    EXPECT_EQ(text(nd("Loopback Interfaces [0].Address")), "10.9.9.2");
    EXPECT_EQ(count(nd("Loopback Interfaces [0].Secondary Address Information")), 1);
    EXPECT_EQ(text(nd("Loopback Interfaces [1].Name")), "Loopback1");
    // Loopback1 still gets its own row. With no alternate address its Address cell reads "Auto
    // Assigned" and is not left out or taken from the row above.
    EXPECT_EQ(text(nd("Loopback Interfaces [1].Address")), "Auto Assigned");
    EXPECT_EQ(count(nd("Tunnel Interfaces")), 1);
    EXPECT_EQ(text(nd("Tunnel Interfaces [0].Address")), "10.7.0.2");
    EXPECT_EQ(count(nd("VLAN Interfaces")), 1);
    EXPECT_EQ(text(nd("VLAN Interfaces [0].Name")), "Vlan10");
    EXPECT_EQ(text(nd("BGP Router ID")), "192.0.2.7");
    EXPECT_EQ(count(nd("HSRP Parameters")), 0); // no row: left as it was
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);

    d->nd_router_id = 0;
    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    EXPECT_EQ(text(nd("BGP Router ID")), "Auto Assigned");
    EXPECT_EQ(count(nd("Loopback Interfaces")), 2); // rewritten from empty, not appended to
}

TEST_F(MsfcWritersTest, NonDesignatedHsrpGroups) {
    RtrT_Router_Desc *d = desc(2);
    RtrT_Interface *vlan = add(d, Rtr_Interface_Physical_Create(), "Vlan20");
    RtrT_Interface_HSRP *hsrp = Rtr_Interface_HSRP_Create();
    // An interface gets an HSRP row when its record is active. Vlan30 below has a record without
    // this flag and must yield no row.
    hsrp->active = 1;
    // Set for the whole interface, but it decides the MAC cell just for groups without an address
    // of their own. Group 1 has none and reads "Use interface MAC address", while group 2 keeps
    // its own.
    hsrp->use_intf_mac = 1;
    vlan->hsrp_ptr = hsrp;
    RtrT_HSRP_Group *g1 = Rtr_HSRP_Group_Create();
    g1->number = 20;
    g1->priority = 120;    // the designated module's: not this table's
    g1->nd_priority = 110; // the non-designated module's own priority, preemption and delay
    g1->nd_preempt = 1;
    g1->nd_preempt_delay = 2.5;
    Rtr_HSRP_Group_Name_Set(g1, "grp20");
    g1->virtual_addr_lptr = prg_list_create();
    for (const char *a : {"10.2.0.1", "10.2.0.2", "10.2.0.3"}) {
        RtrT_Address *addr = Rtr_Address_Create();
        addr->value = Rtr_Address_String_To_Value(a);
        prg_list_insert(g1->virtual_addr_lptr, addr, PRGC_LISTPOS_TAIL);
    }
    // The sparse counterpart of the first group, with a zero number, no name, no addresses and
    // none of the nd_ fields set. It shows which cells are skipped and which get a fixed text.
    RtrT_HSRP_Group *g2 = Rtr_HSRP_Group_Create();
    g2->number = 0;
    g2->mac_address_str = prg_string_copy("0000.0c07.ac01");
    prg_list_insert(hsrp->group_lptr, g1, PRGC_LISTPOS_TAIL);
    prg_list_insert(hsrp->group_lptr, g2, PRGC_LISTPOS_TAIL);
    RtrT_Interface *off = add(d, Rtr_Interface_Physical_Create(), "Vlan30"); // HSRP not running
    off->hsrp_ptr = Rtr_Interface_HSRP_Create();

    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    // Ends in a space because a row index follows the table name after one, as in "Group
    // Information [0].Name".
    const std::string g = nd("HSRP Parameters [0].Group Information ");
    // One row for two interfaces with an HSRP record, since the record of Vlan30 is not active.
    EXPECT_EQ(count(nd("HSRP Parameters")), 1);
    EXPECT_EQ(text(nd("HSRP Parameters [0].Interface Name")), "Vlan20");
    EXPECT_EQ(count(nd("HSRP Parameters [0].Group Information")), 2);
    EXPECT_EQ(text(g + "[0].Name"), "grp20");
    EXPECT_EQ(text(g + "[0].Number"), "20");
    EXPECT_EQ(text(g + "[0].Virtual Address Information [0].Primary IP Address"), "10.2.0.1");
    EXPECT_EQ(text(g + "[0].Virtual Address Information [0].Secondary IP Addresses"), "10.2.0.2, 10.2.0.3");
    EXPECT_EQ(text(g + "[0].Virtual Address Information [0].MAC Address"), "Use interface MAC address");
    EXPECT_EQ(text(g + "[0].Interface Priority"), "110");
    EXPECT_EQ(text(g + "[0].Preemption Parameters [0].Status"), "Enabled");
    EXPECT_EQ(text(g + "[0].Preemption Parameters [0].Delay"), "2.5");
    EXPECT_EQ(unset_or_text(g + "[1].Number"), test_support::kNotWritten) << "a zero number is not written";
    // A group with no priority, preemption or delay configured: none of them is written.
    EXPECT_EQ(unset_or_text(g + "[1].Interface Priority"), test_support::kNotWritten);
    EXPECT_EQ(unset_or_text(g + "[1].Preemption Parameters [0].Status"), test_support::kNotWritten);
    EXPECT_EQ(unset_or_text(g + "[1].Preemption Parameters [0].Delay"), test_support::kNotWritten);
    // Missing addresses are shown as text in both cells, unlike the zero number and the unset
    // priority, which are not written.
    EXPECT_EQ(text(g + "[1].Virtual Address Information [0].Primary IP Address"), "No IP Address");
    EXPECT_EQ(text(g + "[1].Virtual Address Information [0].Secondary IP Addresses"), "No IP Address");
    EXPECT_EQ(text(g + "[1].Virtual Address Information [0].MAC Address"), "0000.0c07.ac01");
}

TEST_F(MsfcWritersTest, NonDesignatedOspfAndIpxRows) {
    RtrT_Router_Desc *d = desc(2);
    RtrT_OSPF_Instance *o = Rtr_OSPF_Instance_Create(0);
    o->process_id = prg_string_copy("100");
    o->vrf_name = prg_string_copy("blue");
    // The ID has a separate flag beside its value, and both are set for the Router ID cell to be
    // filled.
    o->router_id_set = 1;
    o->router_id = Rtr_Address_String_To_Value("1.1.1.1");
    prg_list_insert(d->ospf_instance_lptr, o, PRGC_LISTPOS_TAIL);

    // With subinterfaces switched off, the IPX table is still expected to list them. TearDown
    // restores the flag.
    RtrE_Subinterfaces_Create = 0;
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d);
    ipx->status = 1;
    int k = 0;
    // Builds two parents with two subinterfaces each, which makes 2 x (1 + 2) = 6 expected rows.
    // Just the first parent gets a network for the second module.
    for (const char *parent : {"Ethernet0", "Ethernet1"}) {
        RtrT_IPX_Interface *pi = Rtr_IPX_Interface_Create();
        RtrT_Interface *intf = add(d, Rtr_Interface_Physical_Create(), parent);
        Rtr_IPX_Interface_Reference_Set(pi, intf);
        if (k == 0) {
            pi->alt_primary_network = Rtr_IPX_Interface_Network_Create();
            pi->alt_primary_network->status = 1;
            pi->alt_primary_network->address = prg_string_copy("AB01");
            // 3 is the value of the "Novell-ether" symbol in the model's encapsulation column, so
            // the cell must read that name.
            pi->alt_primary_network->encapsulation = 3;
        }
        for (int s = 1; s <= 2; ++s) {
            RtrT_IPX_Interface *si = Rtr_IPX_Interface_Create();
            const std::string name = std::string(parent) + "." + std::to_string(s);
            // The subinterface joins the description as an interface in its own right, while the
            // IPX side reaches it through its parent alone, by way of the append below.
            Rtr_IPX_Interface_Reference_Set(si, add(d, Rtr_Interface_Physical_Create(), name.c_str()));
            Rtr_IPX_Interface_Subinterface_Append(pi, si);
        }
        Rtr_IPX_Interface_Append(ipx, pi);
        ++k;
    }

    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    EXPECT_EQ(count(nd("OSPF Parameters")), 1);
    EXPECT_EQ(text(nd("OSPF Parameters [0].Process Tag")), "100");
    EXPECT_EQ(text(nd("OSPF Parameters [0].VRF Name")), "blue");
    EXPECT_EQ(text(nd("OSPF Parameters [0].Router ID")), "1.1.1.1");
    // Stops the test when the count is wrong, since the checks below address rows 0 to 5 by index.
    ASSERT_EQ(count(nd("IPX Interface Information")), 6);
    // A parent is followed at once by its own subinterfaces before the next parent starts, so
    // Ethernet1 is row 3.
    const char *want[] = {"Ethernet0", "Ethernet0.1", "Ethernet0.2", "Ethernet1", "Ethernet1.1", "Ethernet1.2"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(nd("IPX Interface Information [" + std::to_string(i) + "].Name")), want[i]);
    }
    const std::string p0 = nd("IPX Interface Information [0].Primary Network Configuration [0].");
    EXPECT_EQ(text(p0 + "Status"), "Active");
    EXPECT_EQ(text(p0 + "Address"), "AB01");
    EXPECT_EQ(text(p0 + "IPX Encapsulation"), "Novell-ether");
    // Ethernet1 has no second-module network: its row keeps the model's values, never a
    // shut-down network nobody configured.
    const std::string p3 = nd("IPX Interface Information [3].Primary Network Configuration [0].");
    EXPECT_EQ(text(p3 + "Status"), "Active");
    EXPECT_EQ(text(p3 + "Address"), "");
    EXPECT_EQ(text(p3 + "IPX Encapsulation"), "ARPA");
    EXPECT_EQ(text(nd("IPX Interface Information [0].Secondary Network Configuration")), "None");
}

TEST_F(MsfcWritersTest, MissingSubTablesAreReportedAndTheRestIsWritten) {
    // The parent table stays in the model, so the writer gets as far as its sub-tables and meets
    // the two gaps one by one.
    RtrT_Router_Desc *d = desc(2, {"Non-Designated MSFC Configuration/Tunnel Interfaces",
                                   "Non-Designated MSFC Configuration/IPX Interface Information"});
    add(d, Rtr_Interface_Loopback_Create(), "Loopback0");
    add(d, Rtr_Interface_Tunnel_Create(), "Tunnel0");
    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    // The loopback row proves that a missing table does not stop the writing of the others.
    EXPECT_EQ(count(nd("Loopback Interfaces")), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Cannot access the attribute for definition of MSFC tunnel interface."), 1);
    // No IPX interface is configured here, yet the absent table is still reported, so the report
    // does not depend on there being rows to write.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("MSFC IPX Interface Information."), 1);
    // The total shows that each missing table gives one message and that nothing else is reported.
    EXPECT_EQ(Ets_Msg_Entries_Count(), 2);
}

} // namespace
