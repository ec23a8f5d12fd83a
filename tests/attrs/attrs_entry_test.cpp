/* The router attribute entry on fixture descriptions: router-wide attributes, one "Interface
 * Information" row per physical interface with its columns, and the walker's placement rules. */
#include <string>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_warn.h"
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_fixed_defaults.h"
#include "voip/rtr_voip_h323_gateway.h"

namespace attrs_test {

using AttrsEntryTest = AttrsTest;

// Each interface below takes a different path through the row writer: fully set, shut down and
// unnumbered, without an address, and without a matching port. The fourth port has no interface at
// all, so its row shows what the writer leaves when nothing matches.
TEST_F(AttrsEntryTest, RouterGetsRouterWideAttributesAndOnePhysicalRowPerInterface) {
    EtsT_Obj_Handle n = node();
    ports(n, {"gi0/0", "Gi0/1", "Gi0/2", "Gi0/3"});
    // Keeps the RIP table as long as the four ports. A shorter count is logged, as
    // RowCountCheckAndRowLocator shows, and would break the empty message check at the end.
    Ets_Obj_Attr_Set(n, "RIP Parameters.Interface Information.count", 4);
    RtrT_Router_Desc *d = desc(n);
    // One byte per octet, highest first: 0x0A, 0x00, 0x00, 0x01 must read back as 10.0.0.1.
    d->router_id = 0x0A000001;
    Rtr_Description_AS_Number_Set(d, 65001);
    Rtr_Description_OS_Version_Set(d, "15.2(4)M");

    RtrT_Interface *up = physical(d, "GigabitEthernet0/0");
    // Replaces the long name given on creation. The port is spelled gi0/0, so the row is matched
    // ignoring case and its Name cell ends up with the interface's spelling.
    Rtr_Interface_Name_Set(up, "Gi0/0");
    Rtr_Interface_Description_Set(up, "uplink");
    Rtr_Interface_MTU_Set(up, 9000);
    // The two status fields have separate codes: operational 2 must read Up, while a status of 1
    // must read Active and 2 Shutdown.
    Rtr_Interface_Operational_Status_Set(up, 2);
    Rtr_Interface_Status_Set(up, 1);
    Rtr_Interface_Primary_IP_Address_From_Strings_Set(up, "10.0.0.1", "255.255.255.0");
    Rtr_Interface_Secondary_IP_Address_From_Strings_Add(up, "127.0.0.2", "255.0.0.0");
    Rtr_Interface_Secondary_IP_Address_From_Strings_Add(up, "10.1.1.1", "255.255.255.0");

    RtrT_Interface *down = physical(d, "Gi0/1");
    Rtr_Interface_Shutdown(down);
    // Set after the shutdown call so that row 1 shows Shutdown and Up together, which proves that
    // neither column is derived from the other.
    Rtr_Interface_Operational_Status_Set(down, 2);
    Rtr_Interface_Status_Set(down, 2);
    // The field is assigned directly, so it gets its own allocation, which must be gone once
    // TearDown has destroyed the description; the pool balance of AttrsTest checks this.
    down->unnumbered_intf_name = prg_string_copy("Loopback0");

    RtrT_Interface *noip = physical(d, "Gi0/2");
    Rtr_Interface_Status_Set(noip, 0);
    physical(d, "Gi9/9"); /* no port of that name: not written */

    // No node is passed: the writer reaches it through the obj_handle that desc() stored in the
    // description.
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string row0 = "IP Routing Parameters.Interface Information [0].";
    const std::string row1 = "IP Routing Parameters.Interface Information [1].";
    const std::string row2 = "IP Routing Parameters.Interface Information [2].";
    const std::string row3 = "IP Routing Parameters.Interface Information [3].";
    EXPECT_EQ(text(n, "IP Routing Parameters.Router ID"), "10.0.0.1");
    EXPECT_EQ(text(n, "IP Routing Parameters.Autonomous System Number"), "65001");
    EXPECT_EQ(text(n, "IP Routing Parameters.OS Version"), "15.2(4)M");

    expect_texts(n, {
                        {row0 + "Name", "Gi0/0"},
                        {row0 + "Status", "Active"},
                        {row0 + "Operational Status", "Up"},
                        {row0 + "MTU", "9000"},
                        {row0 + "Description", "uplink"},
                        {row0 + "Address", "10.0.0.1"},
                        {row0 + "Subnet Mask", "255.255.255.0"},
                    });
    EXPECT_EQ(count(n, row0 + "Secondary Address Information"), 1);
    EXPECT_EQ(text(n, row0 + "Secondary Address Information [0].Address"), "10.1.1.1");
    EXPECT_EQ(text(n, row0 + "Secondary Address Information [0].Subnet Mask"), "255.255.255.0");
    EXPECT_EQ(text(n, row0 + "Protocol MTUs [0].Protocol"), "IP");
    EXPECT_EQ(text(n, row0 + "Routing Protocol(s)"), "None");
    EXPECT_EQ(text(n, row0 + "Subinterface Information"), "None");

    EXPECT_EQ(text(n, row1 + "Status"), "Shutdown");
    EXPECT_EQ(text(n, row1 + "Operational Status"), "Up");
    EXPECT_EQ(text(n, row1 + "Address"), "Unnumbered Loopback0");
    EXPECT_EQ(test_support::cell_text_or_unset(n, row1 + "MTU"), test_support::kNotWritten) << "an MTU from defaults";

    EXPECT_EQ(text(n, row2 + "Address"), "No IP Address");
    EXPECT_EQ(text(n, row3 + "Status"), "Shutdown") << "a port no interface names keeps the reset status";
    // Also shows that Gi9/9, which matches no port, is passed over without a message.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(AttrsEntryTest, RouterWideValuesFollowTheirUnsetRules) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    // Zero counts as unset, so no AS number may be written.
    Rtr_Description_AS_Number_Set(d, 0);
    d->forwarding_policy_lptr = prg_list_create();
    // The null pointer ends the argument list; the three strings must come out as one cell joined
    // by commas.
    prg_list_strings_append(d->forwarding_policy_lptr, "a", "b", "c", nullptr);
    d->static_routes_across_vrfs = 0;
    // No cost is set on the group afterwards, yet its row is expected to read 1.
    RtrT_Fate_Sharing_Group *g = rtr_fate_sharing_info_create(d, prg_string_copy("G1"), nullptr);
    ASSERT_NE(g, nullptr);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    // Router ID has a default in the fixture's model and falls back to it. The AS number column is
    // not declared there, so when the writer skips it the cell cannot be read at all.
    expect_texts(n, {
                        {"IP Routing Parameters.Router ID", "Auto Assigned"},
                        {"IP Routing Parameters.Autonomous System Number", "<unreadable>"},
                        {"IP Routing Parameters.Forwarding Table Policies", "a,b,c"},
                        {"IP Routing Parameters.Static Routes Across VRFs", "Disabled"},
                        {"IP Routing Parameters.Fate Sharing [0].Group Name", "G1"},
                        {"IP Routing Parameters.Fate Sharing [0].Cost", "1"},
                    });
    EXPECT_EQ(text(n, "IP Routing Parameters.Multipath Routes Threshold"), "<unreadable>")
        << "no maximum paths and a default of -1 write nothing";
}

TEST_F(AttrsEntryTest, FailedSetUpWritesNothing) {
    // Leaves one inner table out of the routing row while the compound itself stays, which is
    // enough to make the set-up fail.
    EtsT_Obj_Handle n = node({"IP Routing Parameters/Static Routing Table"});
    ports(n, {"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    physical(d, "Gi0/0");
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Routing Protocol(s)"), "None");
    // Contrast with row 3 of the first test, where a completed set-up left Shutdown.
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Status"), "Active")
        << "no Shutdown reset without a set-up";
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(AttrsEntryTest, RowCountCheckAndRowLocator) {
    EtsT_Obj_Handle n = node();
    // The first two names differ in case alone, so a lookup that ignores case has two candidates
    // and must settle on row 0.
    ports(n, {"FastEthernet0/1", "fastethernet0/1", "x"});
    // Two rows against three ports triggers the message checked below.
    Ets_Obj_Attr_Set(n, "RIP Parameters.Interface Information.count", 2);
    RtrT_Router_Desc *d = desc(n);
    physical(d, "fastETHERNET0/1");
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Error while processing the router (R1).|Count of (2) for 'Interface Information' of "
                                       "'RIP Parameters' is less than the number of interfaces (3)|"});
    /* The first row matching ignoring case is the interface's row. */
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Name"), "fastETHERNET0/1");
    // The second candidate keeps its port name, so the interface was written to one row and not to
    // both.
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [1].Name"), "fastethernet0/1");
    // The guard releases the fetched table; TearDown fails the test if a copy is still live.
    rtr_handle_guard table;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IP Routing Parameters.Interface Information", table.out()), 1);
    // Rows count from 0, so the third port is row 2; an unknown or null name gives -1.
    EXPECT_EQ(rtr_attrs_intf_name_match_row_num_get(table.get(), "X"), 2);
    EXPECT_EQ(rtr_attrs_intf_name_match_row_num_get(table.get(), "y"), -1);
    EXPECT_EQ(rtr_attrs_intf_name_match_row_num_get(table.get(), nullptr), -1);
}

/* The indexed lookup of the cache's protocol tables answers what the row-by-row scan answers,
 * also after rows are appended, named or dropped behind the index's back. */
TEST_F(AttrsEntryTest, IndexedRowLookupAgreesWithTheScanWhileTheTableChanges) {
    EtsT_Obj_Handle n = node();
    ports(n, {"Gi0/0", "gi0/0", "Gi0/1", "Gi0/2"});
    rtr_handle_guard table;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IP Routing Parameters.Interface Information", table.out()), 1);
    const EtsT_Obj_Handle t = table.get();
    // Writes the cell straight through the host calls, so the index gets no notice of the change.
    auto set_name = [&](int32_t row, const char *name) {
        EtsT_Obj_Handle r;
        Ets_Topo_Child_Get(&r, t, ETSC_OBJTYPE_ROW, row);
        Ets_Obj_Attr_Set(r, "Name", name);
    };
    // Gi0/3 and Gi0/4 match nothing at first and start to match in later steps; the empty and null
    // keys cover the edges of both lookups.
    const char *keys[] = {"GI0/0", "gi0/1", "Gi0/2", "Gi0/3", "Gi0/4", "", nullptr};
    auto agree = [&](const char *step) {
        for (const char *key : keys) {
            SCOPED_TRACE(std::string(step) + ": " + (key ? key : "(null)"));
            EXPECT_EQ(rtr_attrs_intf_row_lookup(t, key), rtr_attrs_intf_name_match_row_num_get(t, key));
        }
    };
    agree("first lookup builds the index");
    // Agreement alone would pass if both lookups were wrong in the same way, so some answers are
    // also pinned to a row number.
    EXPECT_EQ(rtr_attrs_intf_row_lookup(t, "GI0/0"), 0) << "the first of two rows named alike";
    int32_t rows = 0;
    Ets_Obj_Attr_Get(t, "count", &rows);
    // Grows the table from 4 rows to 5; the old count, 4, is then the index of the new row.
    Ets_Obj_Attr_Set(t, "count", rows + 1);
    agree("a row appended, not named yet");
    set_name(rows, "Gi0/3");
    agree("the appended row named after the index was rebuilt");
    EXPECT_EQ(rtr_attrs_intf_row_lookup(t, "gi0/3"), rows);
    // Row 2 was Gi0/1, so that name must now miss and Gi0/4 must hit; an outdated index would fail
    // on both.
    set_name(2, "Gi0/4");
    agree("a row renamed");
    // Leaves row 0 alone, so names indexed for rows 1 to 4 must no longer be found.
    Ets_Obj_Attr_Set(t, "count", 1);
    agree("rows dropped");
    rtr_attrs_intf_row_lookups_forget();
    agree("indexes forgotten");
}

TEST_F(AttrsEntryTest, SubinterfaceRowsArePreBuiltForTheParentsRowFoundIgnoringCase) {
    EtsT_Obj_Handle n = node();
    ports(n, {"Gi0/0", "FastEthernet0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *gi = physical(d, "Gi0/0");
    RtrT_Interface *fa = physical(d, "fastethernet0/0");
    for (RtrT_Interface *parent : {gi, fa}) {
        for (const char *suffix : {".10", ".20"}) {
            // Creating a subinterface from its parent does not replace the append below, which
            // adds it to the description's interface list; unlike physical(), the loop leaves the
            // physical list alone.
            RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
            Rtr_Interface_Name_Set(sub, (std::string(Rtr_Interface_Name_Get(parent)) + suffix).c_str());
            Rtr_Description_Interface_Append(d, sub);
        }
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(count(n, "IP Routing Parameters.Interface Information [0].Subinterface Information"), 2);
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Subinterface Information [1].Name"), "Gi0/0.20");
    // ports() fills the routing table alone, so the OSPF path leads to a missing row and the count
    // reader returns -99.
    EXPECT_EQ(count(n, "OSPF Parameters.Interface Information [0].Subinterface Information"), -99)
        << "the per-protocol table has no row 0 here";
    EXPECT_EQ(count(n, "IP Routing Parameters.Interface Information [1].Subinterface Information"), 2)
        << "the row FastEthernet0/0 is the interface fastethernet0/0's";
    // The name keeps the interface's lower-case spelling, although the parent's port is
    // FastEthernet0/0.
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [1].Subinterface Information [0].Name"), "fastethernet0/0.10");
}

TEST_F(AttrsEntryTest, MissingGatewayParametersIsReportedForVoiceRouters) {
    // Drops the whole compound, not just an inner table.
    EtsT_Obj_Handle n = node({"Gateway Parameters"});
    RtrT_Router_Desc *d = desc(n);
    d->voip_configured = 1;
    /* Without gateway settings there is nothing to write and nothing to report. */
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // Called for its effect, with the result ignored: from here on the description has gateway
    // settings to write, so the missing compound matters.
    Rtr_VoIP_Curr_H323_Gateway_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Error while processing the router (R1).|Cannot access Gateway Attribute under VoIP H323 Group|"});
}

} // namespace attrs_test
