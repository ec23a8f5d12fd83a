/* The policy-list, damping, route-policy and default-route writers through the attribute pass
 * on nodes of the shipped "router" model. */
#include <cstring>
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"

namespace attrs_test {
namespace {

using test_support::cell_symbol;

// Fills the routing lists, damping templates, route policy and default routes of a description,
// runs the attribute pass and compares the cells below this path. Lists are fetched by label, and
// entries are built apart and then inserted. AS-path and community lists also need their Define
// call to be written, which the extended community list does without. The pass comes last because
// the checks read the node, but it changes the description too: community names are rewritten in
// place and the route-policy record is used up.
const std::string kRouting = "IP Routing Parameters";

class PolicyListWriterTest : public AttrsTest {
protected:
    /* A table of {path, expected}: symbols (and compounds holding one) by their symbol, other
     * cells by their text. */
    static void expect_symbols(EtsT_Obj_Handle h, std::initializer_list<std::pair<std::string, std::string>> rows) {
        for (const auto &[path, expected] : rows) {
            // Adds the path to a failure report, which would otherwise point at this shared loop
            // without telling which row was wrong.
            SCOPED_TRACE(path);
            EXPECT_EQ(cell_symbol(h, path), expected);
        }
    }
    // The entry is appended, so the order of the calls is the order of the rows, and it then
    // belongs to the list. The expression may be null, as the caller with action 7 shows.
    static void as_path_entry(RtrT_AS_Path_List *l, int32_t action, const char *regexp) {
        RtrT_AS_Path_List_Entry *e = Rtr_AS_Path_List_Entry_Create();
        Rtr_AS_Path_List_Entry_Action_Set(e, action);
        Rtr_AS_Path_List_Entry_Regular_Expression_Set(e, regexp);
        Rtr_AS_Path_List_Insert(l, e, -1);
    }
};

TEST_F(PolicyListWriterTest, NothingDefinedWritesNoneAndNoDefaults) {
    const EtsT_Obj_Handle n = shipped_router("R0");
    RtrT_Router_Desc *d = desc(n);
    /* lists a route map only names are not written */
    Rtr_Description_AS_Path_List_By_Label_Get(d, "10", nullptr)->referenced = 1;
    // Fetching by label gives the description a list record, but without the Define call the pass
    // treats it as absent and the table reads "None".
    Rtr_Description_Community_List_By_Label_Get(d, "C", nullptr);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    expect_symbols(n, {
                          {kRouting + ".AS Path Lists", "None"},
                          {kRouting + ".Community Lists", "None"},
                          {kRouting + ".Extended Community Lists", "None"},
                      });
    // Unlike the three list tables, these two stay at zero rows without a "None", and the gateway
    // cell stays empty.
    EXPECT_EQ(count(n, kRouting + ".Default Network(s)"), 0);
    EXPECT_EQ(count(n, kRouting + ".Damping Configuration"), 0);
    EXPECT_EQ(text(n, kRouting + ".Default Gateway"), "");
    EXPECT_TRUE(messages().empty());
}

TEST_F(PolicyListWriterTest, AsPathListsRowsAndEmptyList) {
    const EtsT_Obj_Handle n = shipped_router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_AS_Path_List *l = Rtr_Description_AS_Path_List_By_Label_Get(d, "10", nullptr);
    Rtr_AS_Path_List_Define(l);
    // The action codes run against intuition: 2 is expected as "Permit" and 1 as "Deny".
    as_path_entry(l, 2, "^65001_");
    as_path_entry(l, 1, ".*");
    as_path_entry(l, 7, nullptr); /* an action of no kind writes nothing */
    // Defined but without entries: the list keeps its own row, and its configuration table reads
    // "None".
    Rtr_AS_Path_List_Define(Rtr_Description_AS_Path_List_By_Label_Get(d, "EMPTY", nullptr));
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string t = kRouting + ".AS Path Lists";
    ASSERT_EQ(count(n, t), 2);
    // The entry with the unknown action still takes a row, hence three rows although just two of
    // them have an action to check.
    ASSERT_EQ(count(n, t + " [0].AS Path Configuration"), 3);
    expect_symbols(n, {
                          {t + " [0].List Name", "10"},
                          {t + " [0].AS Path Configuration [0].Match Expression", "^65001_"},
                          {t + " [0].AS Path Configuration [0].Action", "Permit"},
                          {t + " [0].AS Path Configuration [1].Action", "Deny"},
                          {t + " [1].List Name", "EMPTY"},
                          {t + " [1].AS Path Configuration", "None"},
                      });
}

TEST_F(PolicyListWriterTest, CommunityListsUpperCaseWellKnownNamesInTheRecord) {
    const EtsT_Obj_Handle n = shipped_router("R2");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Community_List *std_list = Rtr_Description_Community_List_By_Label_Get(d, "1", nullptr);
    // The type is left as created, which comes out as "Standard".
    Rtr_Community_List_Define(std_list);
    RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
    Rtr_Community_List_Entry_Action_Set(e, 2);
    // Mixes numeric values with well-known names. The numbers pass unchanged, while a name such as
    // "no-export" becomes "NO_EXPORT", and the joined text keeps the order of the calls with a
    // plain comma between values.
    for (const char *c : {"100:1", "no-export", "65000:10", "no-export-subconfed", "no-advertise"})
        Rtr_Community_Group_Single_Community_Add(e, c);
    Rtr_Community_List_Insert(std_list, e, -1);
    RtrT_Community_List *exp_list = Rtr_Description_Community_List_By_Label_Get(d, "as1", nullptr);
    Rtr_Community_List_Define(exp_list);
    // An expanded list carries a regular expression in place of single values, and it appears in
    // the same "Community Number" column.
    Rtr_Community_List_Type_Set(exp_list, 1);
    RtrT_Community_List_Entry *x = Rtr_Community_List_Entry_Create();
    Rtr_Community_List_Entry_Action_Set(x, 1);
    Rtr_Community_List_Entry_Regular_Expression_Set(x, "_1:");
    Rtr_Community_List_Insert(exp_list, x, -1);
    RtrT_Community_List *odd = Rtr_Description_Community_List_By_Label_Get(d, "odd", nullptr);
    Rtr_Community_List_Define(odd);
    Rtr_Community_List_Type_Set(odd, 2);
    /* one entry with 100 values: the joined text stays within its 255 characters */
    RtrT_Community_List_Entry *big = Rtr_Community_List_Entry_Create();
    // A value has 10 characters, so 100 of them with their commas would need 1099, far beyond the
    // limit.
    for (int i = 0; i < 100; ++i) Rtr_Community_Group_Single_Community_Add(big, "65000:1234");
    Rtr_Community_List_Insert(odd, big, -1);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string t = kRouting + ".Community Lists";
    ASSERT_EQ(count(n, t), 3);
    expect_symbols(n, {
                          {t + " [0].Community List Number", "1"},
                          {t + " [0].Community List Type", "Standard"},
                          {t + " [0].Community Number Groups [0].Community Number",
                           "100:1,NO_EXPORT,65000:10,NO_EXPORT_SUBCONFED,NO_ADVERTISE"},
                          {t + " [0].Community Number Groups [0].Permit/Deny", "Permit"},
                          {t + " [1].Community List Type", "Expanded"},
                          {t + " [1].Community Number Groups [0].Community Number", "_1:"},
                          {t + " [1].Community Number Groups [0].Permit/Deny", "Deny"},
                          {t + " [2].Community List Type", "Standard"}, /* type 2: the model's default stays */
                      });
    // Read after the pass on purpose: the upper-case names are stored back into the entry, so
    // whatever uses the list later sees the rewritten form. Indexes 1 and 3 are the places of the
    // two names in the order they were added.
    const PrgT_List *values = e->community_group_ptr->communities_lptr;
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(values, 1)), "NO_EXPORT");
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(values, 3)), "NO_EXPORT_SUBCONFED");
    EXPECT_LE(text(n, t + " [2].Community Number Groups [0].Community Number").size(), 255u);
    // The lower bound shows that the text was cut near its limit and not dropped: 23 whole values
    // with 22 commas take 252 characters.
    EXPECT_GT(text(n, t + " [2].Community Number Groups [0].Community Number").size(), 240u);
}

TEST_F(PolicyListWriterTest, ExtCommunityListsJoinTargetsAndWarnWhenTooLong) {
    const EtsT_Obj_Handle n = shipped_router("R3");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Ext_Community_List *l = Rtr_Description_Ext_Community_List_By_Label_Get(d, "VPN"); /* never defined */
    RtrT_Ext_Community_List_Entry *e = Rtr_Ext_Community_List_Entry_Create();
    Rtr_Ext_Community_List_Entry_Action_Set(e, 2);
    // Extended communities are joined with a comma and a space, unlike the plain comma of the
    // ordinary community lists.
    Rtr_Ext_Community_Group_Single_Rt_Add(e, "65000:1");
    Rtr_Ext_Community_Group_Single_Rt_Add(e, "65000:2");
    Rtr_Ext_Community_List_Insert(l, e, -1);
    RtrT_Ext_Community_List_Entry *longer = Rtr_Ext_Community_List_Entry_Create();
    // Three values of 600 characters cannot be joined in full. The expected text keeps the first
    // value and both separators, 604 characters in all, without the second and third value.
    const std::string value(600, '7');
    for (int i = 0; i < 3; ++i) Rtr_Ext_Community_Group_Single_Soo_Add(longer, value.c_str());
    Rtr_Ext_Community_List_Insert(l, longer, -1);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string t = kRouting + ".Extended Community Lists";
    ASSERT_EQ(count(n, t), 1);
    // The site of origin is empty in this row because the entry has route targets only.
    expect_symbols(n, {
                          {t + " [0].Community List Number", "VPN"},
                          {t + " [0].List Configuration [0].Route Target", "65000:1, 65000:2"},
                          {t + " [0].List Configuration [0].Site of Origin", ""},
                          {t + " [0].List Configuration [0].Permit/Deny", "Permit"},
                      });
    EXPECT_EQ(text(n, t + " [0].List Configuration [1].Site of Origin"), value + ", , "); /* longer than a symbol */
    ASSERT_FALSE(messages().empty());
    // Looks at the last message and searches for a part of it, so text around the warning does not
    // matter.
    EXPECT_NE(messages().back().find("Site of Origin attribute value string is too long."), std::string::npos);
}

TEST_F(PolicyListWriterTest, DampingTemplatesRoutePolicyAndDefaultRoutes) {
    const EtsT_Obj_Handle n = shipped_router("R4");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Policy_Damping_Template *t = Rtr_Description_Damping_Template_By_Name_Get(d, "flap");
    // A second request with the same name returns the record made by the first, so the description
    // ends up with one "flap" template and not two.
    EXPECT_EQ(Rtr_Description_Damping_Template_By_Name_Get(d, "flap"), t);
    // A new template holds -1 for a value that was not given. Only the half-life is set below, so
    // the "Reuse" cell of this row is expected to stay unwritten.
    EXPECT_EQ(t->reuse, -1);
    t->half_life = 15;
    // This template is built apart and appended without a name, so it becomes row 1 with an empty
    // "Name" cell.
    RtrT_Policy_Damping_Template *ios = Rtr_Policy_Damping_Template_Create();
    ios->half_life = 30, ios->reuse = 750, ios->suppress = 2000, ios->max_suppress_time = 60;
    Rtr_Description_Damping_Template_Append(d, ios);
    // The record is good only until the pass, which takes it off the description, so the pointer
    // must not be used afterwards.
    RtrT_Route_Policy *rp = Rtr_Description_Route_Policy_Get(d);
    Rtr_Route_Policy_Definition_File_Set(rp, "xr1.cfg");
    Rtr_Route_Policy_Policy_Name_Add(rp, "PASS");
    Rtr_Route_Policy_Policy_Name_Add(rp, "DROP");
    for (RtrT_Address_Value v : {0x0A000000u, 0xAC100000u}) {
        auto *a = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        *a = v;
        Rtr_Description_Default_Network_Append(d, a);
    }
    d->default_gateway_ptr = Rtr_Static_Route_Create(); /* held only by the reference */
    d->default_gateway_ptr->next_hop_addr = 0xC0A80101u;
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string dc = kRouting + ".Damping Configuration";
    const std::string rpc = kRouting + ".Route Policy Configuration";
    ASSERT_EQ(count(n, dc), 2);
    ASSERT_EQ(count(n, rpc + ".Policies"), 2);
    // Policy names were added but no set names, so this table keeps zero rows.
    EXPECT_EQ(count(n, rpc + ".Sets"), 0);
    expect_texts(n, {
                        {dc + " [0].Name", "flap"},
                        {dc + " [0].Half Life", "15"},
                        {dc + " [0].Reuse", test_support::kNotWritten},
                        {dc + " [1].Name", ""},
                        {dc + " [1].Reuse", "750"},
                        {dc + " [1].Supress", "2000"},
                        {dc + " [1].Max Supress Time", "60"},
                        {rpc + ".RPL Definition File", "xr1.cfg"},
                        {rpc + ".Policies [0].Policy Name", "PASS"},
                        {rpc + ".Policies [1].Policy Name", "DROP"},
                    });
    EXPECT_EQ(d->route_policy_ptr, nullptr); /* consumed by the writer */
    ASSERT_EQ(count(n, kRouting + ".Default Network(s)"), 2);
    expect_texts(n, {
                        {kRouting + ".Default Network(s) [0].Network Address", "10.0.0.0"},
                        {kRouting + ".Default Network(s) [1].Network Address", "172.16.0.0"},
                        {kRouting + ".Default Gateway", "192.168.1.1"},
                    });
    EXPECT_TRUE(messages().empty());
}

TEST_F(PolicyListWriterTest, RecordsTheWritersNeverReachGoWithTheDescription) {
    /* A route-policy record and an unlisted default-gateway route left on a description that
     * is never written: the description's destroy releases both (the fixture checks the pools). */
    RtrT_Router_Desc *d = Rtr_Description_Create();
    // Adds a set name, where the test above adds policy names, so the release of that part of the
    // record is covered as well.
    Rtr_Route_Policy_Set_Name_Add(Rtr_Description_Route_Policy_Get(d), "PFX");
    d->default_gateway_ptr = Rtr_Static_Route_Create();
    Rtr_Description_Destroy(d);
    /* a gateway route that is also on the static-route list goes once, with the list */
    d = Rtr_Description_Create();
    RtrT_Static_Route *r = Rtr_Static_Route_Create();
    prg_list_insert(d->static_route_lptr, r, PRGC_LISTPOS_TAIL);
    // Two references now lead to one record. The destroy has to notice this, since releasing the
    // route through the list and again through the gateway pointer would free it twice.
    d->default_gateway_ptr = r;
    Rtr_Description_Destroy(d);
}

} // namespace
} // namespace attrs_test
