/* The prefix-list and standard-ACL writers through the attribute pass, on nodes of the shipped
 * "router" model (and of a trimmed model without the two tables). */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/routing_writers.h"
#include "routing/rtr_prefix_filter.h"
#include "run/rtr_description_lists.h"

namespace attrs_test {
namespace {

using test_support::cell_symbol;

// Paths are relative to the node. The tests append a row such as " [0].List Name", with its
// leading space, or ".count" for the number of rows.
const std::string kPrefix = "IP Routing Parameters.Prefix Filter Configuration";
const std::string kStd = "IP Routing Parameters.Standard ACL Configuration";

// Works on nodes of the full router model. The helpers build filters inside a description, and one
// attribute pass then turns them into table rows that the tests read back as text.
class PrefixFilterWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        // An ASSERT cannot be used in a function that returns a value, so a bad node is reported
        // here and the test runs on.
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    // The aux text decides the table: exactly "access-list" leads to the standard ACLs, while null
    // or another text leads to the prefix filters. The description takes the filter over, so
    // callers do not destroy it.
    static RtrT_Prefix_Filter *filter(RtrT_Router_Desc *d, const char *label, const char *aux) {
        RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create_Set_Defaults(label, aux);
        Rtr_Description_Prefix_Filter_Append(d, f);
        return f;
    }
    // The mask is given as a network mask, for example 0xFFFF0000 for a length of 16, and not as a
    // wildcard.
    static RtrT_Prefix_Filter_Entry *entry(RtrT_Prefix_Filter *f, RtrT_Action action, const char *net, uint32_t mask) {
        RtrT_Prefix_Filter_Entry *e = Rtr_Prefix_Filter_Entry_Create();
        Rtr_Prefix_Filter_Entry_Action_Set(e, action);
        Rtr_Prefix_Filter_Entry_IP_Address_Set(e, RtrT_Address{Rtr_Address_String_To_Value(net), mask});
        // Position -1 appends, so entries keep the order of the calls and the first one becomes
        // row 0.
        prg_list_insert(f->entry_lptr, e, -1);
        return e;
    }
    struct cell {
        const char *path, *expected;
    };
    static void expect_cells(EtsT_Obj_Handle n, const std::string &table, std::initializer_list<cell> cells) {
        for (const cell &c : cells) {
            // The trace carries the full path, since a failing comparison would otherwise show
            // just two texts and not which cell they came from.
            SCOPED_TRACE(table + c.path);
            EXPECT_EQ(text(n, table + c.path), c.expected);
        }
    }
};

// Five filters are added with the two sorts mixed. Rows are numbered per table: PL-IN, CaseDiffers
// and Other become prefix rows 0 to 2, and 10 and MGMT become ACL rows 0 and 1.
TEST_F(PrefixFilterWriterTest, ListsGoToTheirTablesInDescriptionOrder) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Prefix_Filter *p1 = filter(d, "PL-IN", nullptr);
    RtrT_Prefix_Filter_Entry *a = entry(p1, RTRC_ACTION_PERMIT, "10.1.0.0", 0xFFFF0000u);
    // Only the upper bound is set, so the GE cell has to read "<Not Set>" beside the 24.
    Rtr_Prefix_Filter_Entry_LE_Value_Set(a, 24);
    Rtr_Prefix_Filter_Entry_Remark_Set(a, "branch nets");
    RtrT_Prefix_Filter_Entry *b = entry(p1, RTRC_ACTION_DENY, "0.0.0.0", 0);
    Rtr_Prefix_Filter_Entry_GE_Value_Set(b, 8);
    Rtr_Prefix_Filter_Entry_Override_Set(b, 3);
    // The mask is zero again but the address is not, and then the address is written alone,
    // without a length.
    RtrT_Prefix_Filter_Entry *c = entry(p1, 7, "10.0.0.0", 0); // unknown action: no symbol written
    // Override 4 is shown as "Next Map", where the 3 of the entry before is shown as "Next Term".
    Rtr_Prefix_Filter_Entry_Override_Set(c, 4);

    RtrT_Prefix_Filter *s1 = filter(d, "10", "access-list");
    entry(s1, RTRC_ACTION_PERMIT, "192.168.1.0", 0xFFFFFF00u);
    RtrT_Prefix_Filter_Entry *s1b = entry(s1, RTRC_ACTION_DENY, "0.0.0.0", 0);
    s1b->log = 1;
    filter(d, "MGMT", "access-list"); // no entries: a row with an empty "List Configuration"
    // The comparison of the aux text is case sensitive, so this filter lands in the prefix table.
    filter(d, "CaseDiffers", "Access-List");
    filter(d, "Other", "prefix-list");

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    // The row counts are asserted first because the cell checks below address rows by number.
    ASSERT_EQ(count(n, kPrefix), 3);
    ASSERT_EQ(count(n, kStd), 2);
    expect_cells(n, kPrefix,
                 {{" [0].List Name", "PL-IN"},
                  {" [0].List Configuration [0].Permit/Deny", "Permit"},
                  {" [0].List Configuration [0].Network/Length", "10.1.0.0/16"},
                  {" [0].List Configuration [0].GE Value", "<Not Set>"},
                  {" [0].List Configuration [0].LE Value", "24"},
                  {" [0].List Configuration [0].Override Action", "<Not Set>"},
                  {" [0].List Configuration [0].Remark", "branch nets"},
                  {" [0].List Configuration [1].Permit/Deny", "Deny"},
                  {" [0].List Configuration [1].Network/Length", "0.0.0.0/0"},
                  {" [0].List Configuration [1].GE Value", "8"},
                  {" [0].List Configuration [1].LE Value", "<Not Set>"},
                  {" [0].List Configuration [1].Override Action", "Next Term"},
                  {" [0].List Configuration [1].Remark", ""},
                  {" [0].List Configuration [2].Network/Length", "10.0.0.0"},
                  {" [0].List Configuration [2].Override Action", "Next Map"},
                  {" [1].List Name", "CaseDiffers"},
                  {" [2].List Name", "Other"},
                  {" [0].List Configuration.count", "3"}});
    // Standard ACLs show the mask in dotted form in its own column, where prefix filters fold it
    // into the network as a length. An entry whose log flag was not touched reads "Disabled".
    expect_cells(n, kStd,
                 {{" [0].List Name", "10"},
                  {" [0].List Configuration [0].Action", "Permit"},
                  {" [0].List Configuration [0].Address", "192.168.1.0"},
                  {" [0].List Configuration [0].Wildcard/Subnet Mask", "255.255.255.0"},
                  {" [0].List Configuration [0].Log", "Disabled"},
                  {" [0].List Configuration [1].Action", "Deny"},
                  {" [0].List Configuration [1].Address", "0.0.0.0"},
                  {" [0].List Configuration [1].Wildcard/Subnet Mask", "0.0.0.0"},
                  {" [0].List Configuration [1].Log", "Enabled"},
                  {" [1].List Name", "MGMT"}});
    // A filter without entries still gets its row and name; just the inner table stays empty.
    EXPECT_EQ(count(n, kStd + " [1].List Configuration"), 0);
    EXPECT_EQ(count(n, kPrefix + " [1].List Configuration"), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrefixFilterWriterTest, TablesWithoutRowsGetNone) {
    const struct {
        const char *label, *aux; // nullptr label: no filter at all
        const char *prefix_symbol, *std_symbol;
    } cases[] = {
        {nullptr, nullptr, "None", "None"},
        {"10", "access-list", "None", "<unreadable>"}, // rows: no symbol
        {"PL", "prefix-list", "<unreadable>", "None"},
    };
    int serial = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label ? c.label : "(no filters)");
        // Each case gets its own router, named R1 to R3, so that rows written for one case cannot
        // satisfy the next.
        const EtsT_Obj_Handle n = router(("R" + std::to_string(++serial)).c_str());
        // Rows left by an earlier write are replaced by the symbol.
        Ets_Obj_Attr_Set(n, (kPrefix + ".count").c_str(), 2);
        // Both tables start with two rows. A final count of 0 or 1 can then come only from the
        // writer resizing the table, not from it being left alone.
        Ets_Obj_Attr_Set(n, (kStd + ".count").c_str(), 2);
        RtrT_Router_Desc *d = desc(n);
        if (c.label) entry(filter(d, c.label, c.aux), RTRC_ACTION_PERMIT, "10.0.0.0", 0xFF000000u);
        Rtr_Attrs_From_Description_Set(d, nullptr, 1);
        EXPECT_EQ(cell_symbol(n, kPrefix), c.prefix_symbol);
        EXPECT_EQ(cell_symbol(n, kStd), c.std_symbol);
        // A case adds at most one filter, so a table holds one row unless its symbol is "None".
        EXPECT_EQ(count(n, kPrefix), std::string(c.prefix_symbol) == "None" ? 0 : 1);
        EXPECT_EQ(count(n, kStd), std::string(c.std_symbol) == "None" ? 0 : 1);
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(PrefixFilterWriterTest, MissingTablesWarnOncePerKind) {
    // The trimmed test model has neither table on its routing parameters.
    const EtsT_Obj_Handle n = node();
    // Two filters of each sort are added below. One warning per sort shows that the table is
    // looked up once and not again for each filter.
    RtrT_Router_Desc *d = desc(n);
    entry(filter(d, "PL1", nullptr), RTRC_ACTION_PERMIT, "10.0.0.0", 0xFF000000u);
    filter(d, "PL2", nullptr);
    filter(d, "1", "access-list");
    filter(d, "2", "access-list");
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    int prefix_warnings = 0, std_warnings = 0;
    for (const std::string &m : messages()) {
        // The comparison yields 0 or 1, so the sums count the messages that contain each text.
        prefix_warnings += m.find("Cannot access Prefix Filter Configuration attribute") != std::string::npos;
        std_warnings += m.find("Cannot access Standard ACL Configuration attribute") != std::string::npos;
    }
    EXPECT_EQ(prefix_warnings, 1);
    EXPECT_EQ(std_warnings, 1);
}

TEST_F(PrefixFilterWriterTest, RowWithoutListConfigurationKeepsItsName) {
    // Any caller's row will do; a "Line Information" row has no "List Configuration" table.
    const EtsT_Obj_Handle n = router("R1");
    // The row comes from another table and is passed straight to the ACL writer, without the
    // attribute pass. The writer must set the name and then report the inner table it cannot find.
    EtsT_Obj_Handle table;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "Line Information", &table), 1);
    Ets_Obj_Attr_Set(table, "count", 1);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table, 0, 0);
    RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create_Set_Defaults("99", "access-list");
    entry(f, RTRC_ACTION_PERMIT, "10.0.0.0", 0xFF000000u);
    rtr_attrs_config_std_acl(row, f);
    // The table goes back to the node before its handle is destroyed, because the name is read
    // through the node below.
    Ets_Obj_Attr_Set(n, "Line Information", table);
    Ets_Obj_Destroy(table);
    // This filter was never appended to a description, so the test itself has to destroy it.
    Rtr_Prefix_Filter_Destroy(f);
    EXPECT_EQ(text(n, "Line Information [0].List Name"), "99");
    const std::vector<std::string> m = messages();
    // Asserted, not just expected, because the checks below index the first message.
    ASSERT_EQ(m.size(), 1u);
    // The line alone, without the router heading.
    EXPECT_EQ(m[0].rfind("Cannot access List Configuration attribute \n", 0), 0u) << m[0];
    EXPECT_EQ(m[0].find("router"), std::string::npos) << m[0];
}

} // namespace
} // namespace attrs_test
