/* AS-path lists (flags, ordered entries, matches and their copies) and community / extended-
 * community lists (types, entries, value groups), alone and through the router description's
 * get-or-create by label; every pool and general block back to its count after each test. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_action.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "run/rtr_description_lists.h"
#include "support/pool_balance.h"

namespace {

// The fixture adds nothing of its own. Its base does the counting, so a test here must destroy
// what it creates or hand it to an owner that is destroyed before the test ends.
class PolicyListRecords : public PoolBalanceTest {};

// The lists hold untyped pointers and the cast is not checked, so this fits only lists whose
// elements are C strings. The text returned still belongs to the list.
const char *text_at(PrgT_List *list, int32_t i) { return static_cast<const char *>(prg_list_access(list, i)); }

} // namespace

// One list goes through its whole life here, and the steps build on each other: the indexes used
// later depend on the three appends and the head insert before them.
TEST_F(PolicyListRecords, AsPathListFlagsEntriesAndTexts) {
    RtrT_AS_Path_List *list = Rtr_AS_Path_List_Create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rtr_AS_Path_List_Is_Defined(list), 0);
    EXPECT_EQ(Rtr_AS_Path_List_Is_Referenced(list), 0);
    EXPECT_EQ(Rtr_AS_Path_List_Num_Entries_Get(list), 0);
    // The label getter accepts a null list and answers null, so a caller can ask without testing
    // the list first.
    EXPECT_EQ(Rtr_AS_Path_List_Label_Get(nullptr), nullptr);
    Rtr_AS_Path_List_Define(list);
    // The second call shows that defining sets a flag and does not count: the getter still reads 1
    // below, where a counter would read 2. The referenced flag stays 0, so the two are
    // independent.
    Rtr_AS_Path_List_Define(list);
    EXPECT_EQ(Rtr_AS_Path_List_Is_Defined(list), 1);
    EXPECT_EQ(Rtr_AS_Path_List_Is_Referenced(list), 0);
    Rtr_AS_Path_List_Reference(list);
    EXPECT_EQ(Rtr_AS_Path_List_Is_Referenced(list), 1);

    /* Label never set, auxiliary id and description set: the destroy frees both. */
    Rtr_AS_Path_List_Auxiliary_Id_Set(list, "aux");
    Rtr_AS_Path_List_Description_Set(list, "transit paths");
    EXPECT_STREQ(Rtr_AS_Path_List_Auxiliary_Id_Get(list), "aux");
    EXPECT_STREQ(Rtr_AS_Path_List_Description_Get(list), "transit paths");

    // The expressions are only stored and read back, not evaluated, so their order and exact text
    // are what counts.
    const char *exprs[] = {"^65001_", "_65002$", ".*"};
    for (const char *e : exprs) {
        RtrT_AS_Path_List_Entry *entry = Rtr_AS_Path_List_Entry_Create();
        // A new entry starts with action 0 and no match record; the getter does not create one on
        // demand.
        EXPECT_EQ(Rtr_AS_Path_List_Entry_Action_Get(entry), 0);
        EXPECT_EQ(Rtr_AS_Path_List_Entry_Match_Get(entry), nullptr);
        Rtr_AS_Path_List_Entry_Action_Set(entry, RTRC_ACTION_PERMIT);
        Rtr_AS_Path_List_Entry_Regular_Expression_Set(entry, e);
        // Position -1 appends, so the entries land at 0, 1 and 2 in array order. From here the
        // list owns the entry, which is why the loop frees nothing.
        Rtr_AS_Path_List_Insert(list, entry, -1);
    }
    RtrT_AS_Path_List_Entry *head = Rtr_AS_Path_List_Entry_Create();
    Rtr_AS_Path_List_Entry_Action_Set(head, RTRC_ACTION_DENY);
    // Inserting at 0 shifts the others up by one: "^65001_" moves from index 0 to 1 and ".*" from
    // 2 to 3. The loop below therefore reads index i + 1 for expression i.
    Rtr_AS_Path_List_Insert(list, head, 0);
    ASSERT_EQ(Rtr_AS_Path_List_Num_Entries_Get(list), 4);
    EXPECT_EQ(Rtr_AS_Path_List_Access(list, 0), head);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(Rtr_AS_Path_List_Entry_Regular_Expression_Get(Rtr_AS_Path_List_Access(list, i + 1)), exprs[i]);
    // With four entries the valid indexes are 0 to 3, so 4 is the first one past the end. The
    // value -1 means "append" for an insert but is simply out of range for an access.
    EXPECT_EQ(Rtr_AS_Path_List_Access(list, 4), nullptr);
    EXPECT_EQ(Rtr_AS_Path_List_Access(list, -1), nullptr);

    /* Setting the expression to its own text keeps the stored copy; a new text replaces it. */
    RtrT_AS_Path_List_Entry *first = Rtr_AS_Path_List_Access(list, 1);
    char *stored = Rtr_AS_Path_List_Entry_Regular_Expression_Get(first);
    Rtr_AS_Path_List_Entry_Regular_Expression_Set(first, "^65001_");
    // On char pointers EXPECT_EQ compares addresses, not letters. EXPECT_STREQ would also pass if
    // the setter had made a fresh copy of the same text.
    EXPECT_EQ(Rtr_AS_Path_List_Entry_Regular_Expression_Get(first), stored);

    /* Removal hands the entry back, the others keep their order. */
    RtrT_AS_Path_List_Entry *removed = Rtr_AS_Path_List_Remove(list, 0);
    EXPECT_EQ(removed, head);
    EXPECT_EQ(Rtr_AS_Path_List_Num_Entries_Get(list), 3);
    EXPECT_EQ(Rtr_AS_Path_List_Access(list, 0), first);
    // Three entries are left, so index 7 is out of range: the call returns null and there is
    // nothing to free.
    EXPECT_EQ(Rtr_AS_Path_List_Remove(list, 7), nullptr);
    // The removed entry is no longer reached by the list's destroy, so it needs one of its own;
    // the three that stayed go with the list.
    Rtr_AS_Path_List_Entry_Destroy(removed);
    Rtr_AS_Path_List_Destroy(list);
    Rtr_AS_Path_List_Destroy(nullptr);
}

TEST_F(PolicyListRecords, AsPathMatchesCopiesAndReplacement) {
    RtrT_AS_Path_Match *match = Rtr_AS_Path_Match_Create();
    // The type is -1 until it is set. Zero could not mark "unset", because it is a type a caller
    // can store, as this test does further down.
    EXPECT_EQ(Rtr_AS_Path_Match_Regexp_Type_Get(match), -1);
    EXPECT_EQ(Rtr_AS_Path_Match_Regexp_Contents_Get(match), nullptr);

    /* A copy of a match without contents has none either. */
    RtrT_AS_Path_Match *empty_copy = Rtr_AS_Path_Match_Copy(match);
    EXPECT_EQ(Rtr_AS_Path_Match_Regexp_Contents_Get(empty_copy), nullptr);
    EXPECT_EQ(Rtr_AS_Path_Match_Regexp_Type_Get(empty_copy), -1);
    Rtr_AS_Path_Match_Destroy(empty_copy);

    Rtr_AS_Path_Match_Regexp_Contents_Set(match, "65001");
    Rtr_AS_Path_Match_Regexp_Type_Set(match, 0);
    RtrT_AS_Path_Match *copy = Rtr_AS_Path_Match_Copy(match);
    ASSERT_NE(copy, nullptr);
    // The two matches must hold separate texts, since each is changed and destroyed on its own.
    // The next lines show it from the other side: the copy becomes "65009" while the original
    // still reads "65001".
    EXPECT_NE(Rtr_AS_Path_Match_Regexp_Contents_Get(copy), Rtr_AS_Path_Match_Regexp_Contents_Get(match));
    Rtr_AS_Path_Match_Regexp_Contents_Set(copy, "65009");
    EXPECT_STREQ(Rtr_AS_Path_Match_Regexp_Contents_Get(match), "65001");
    EXPECT_STREQ(Rtr_AS_Path_Match_Regexp_Contents_Get(copy), "65009");
    EXPECT_EQ(Rtr_AS_Path_Match_Regexp_Type_Get(copy), 0);
    EXPECT_EQ(Rtr_AS_Path_Match_Copy(nullptr), nullptr);

    /* The entry owns its match; a second match replaces the first, which goes back to the caller
     * untouched (a caller freeing it must not free it twice). */
    RtrT_AS_Path_List_Entry *entry = Rtr_AS_Path_List_Entry_Create();
    Rtr_AS_Path_List_Entry_Match_Set(entry, match);
    // Setting the match the entry already holds must change nothing. If the setter freed the old
    // match first, the entry would be left pointing at released memory.
    Rtr_AS_Path_List_Entry_Match_Set(entry, match);
    EXPECT_EQ(Rtr_AS_Path_List_Entry_Match_Get(entry), match);
    Rtr_AS_Path_List_Entry_Match_Set(entry, copy);
    EXPECT_EQ(Rtr_AS_Path_List_Entry_Match_Get(entry), copy);
    // This reads through the old pointer after the replacement, so it depends on the setter
    // leaving the first match alive.
    EXPECT_STREQ(Rtr_AS_Path_Match_Regexp_Contents_Get(match), "65001");
    // The first match belongs to the test again and is freed here; the copy belongs to the entry
    // and goes with it on the next line.
    Rtr_AS_Path_Match_Destroy(match);
    Rtr_AS_Path_List_Entry_Destroy(entry);
}

TEST_F(PolicyListRecords, DescriptionOwnsAsPathAndCommunityListsByLabel) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    // No list has this label yet, so the call creates one, gives it the label and auxiliary id,
    // and leaves it owned by the description.
    RtrT_AS_Path_List *as_list = Rtr_Description_AS_Path_List_By_Label_Get(desc, "10", "ip");
    ASSERT_NE(as_list, nullptr);
    EXPECT_STREQ(Rtr_AS_Path_List_Label_Get(as_list), "10");
    EXPECT_STREQ(Rtr_AS_Path_List_Auxiliary_Id_Get(as_list), "ip");
    // The same label finds the same list, compared by address. The null auxiliary id neither
    // prevents the find nor leads to a second list.
    EXPECT_EQ(Rtr_Description_AS_Path_List_By_Label_Get(desc, "10", nullptr), as_list);
    RtrT_AS_Path_List_Entry *entry = Rtr_AS_Path_List_Entry_Create();
    RtrT_AS_Path_Match *match = Rtr_AS_Path_Match_Create();
    Rtr_AS_Path_Match_Regexp_Contents_Set(match, "65001");
    // Ownership forms a chain: the match belongs to the entry, the entry to the list and the list
    // to the description. None of them is destroyed separately in this test.
    Rtr_AS_Path_List_Entry_Match_Set(entry, match);
    Rtr_AS_Path_List_Entry_Regular_Expression_Set(entry, "^65001$");
    Rtr_AS_Path_List_Insert(as_list, entry, -1);

    RtrT_Community_List *cl = Rtr_Description_Community_List_By_Label_Get(desc, "CUST", "standard");
    ASSERT_NE(cl, nullptr);
    EXPECT_STREQ(Rtr_Community_List_Auxiliary_Id_Get(cl), "standard");
    RtrT_Community_List_Entry *ce = Rtr_Community_List_Entry_Create();
    Rtr_Community_List_Entry_Community_Group_Set(ce, Rtr_Community_Group_Create());
    // The value is added through the entry, not the group; the adder reaches the group that the
    // line above attached.
    Rtr_Community_Group_Single_Community_Add(ce, "100:1");
    Rtr_Community_List_Insert(cl, ce, -1);
    RtrT_Ext_Community_List *xl = Rtr_Description_Ext_Community_List_By_Label_Get(desc, "RT");
    RtrT_Ext_Community_List_Entry *xe = Rtr_Ext_Community_List_Entry_Create();
    // Unlike the community entry above, this entry gets its value without a group having been set
    // on it first.
    Rtr_Ext_Community_Group_Single_Rt_Add(xe, "65000:1");
    Rtr_Ext_Community_List_Insert(xl, xe, -1);
    Rtr_Description_Destroy(desc); /* the fixture checks that everything went with it */
}

TEST_F(PolicyListRecords, CommunityListsEntriesAndGroups) {
    RtrT_Community_List *list = Rtr_Community_List_Create();
    EXPECT_EQ(Rtr_Community_List_Type_Get(list), RTRC_COMMUNITY_LIST_STANDARD);
    EXPECT_EQ(Rtr_Community_List_Is_Defined(list), 0);
    EXPECT_EQ(Rtr_Community_List_Is_Referenced(list), 0);
    EXPECT_EQ(Rtr_Community_List_Num_Entries_Get(list), 0);

    Rtr_Community_List_Label_Set(list, "Cust");
    char *stored = Rtr_Community_List_Label_Get(list);
    Rtr_Community_List_Label_Set(list, "Cust");
    EXPECT_EQ(Rtr_Community_List_Label_Get(list), stored);
    // The new label differs from the old one only in case. A comparison that ignored case would
    // take them as equal and keep "Cust", so the setter must compare letter for letter.
    Rtr_Community_List_Label_Set(list, "CUST");
    EXPECT_STREQ(Rtr_Community_List_Label_Get(list), "CUST");
    Rtr_Community_List_Description_Set(list, "customer routes");
    // The type is a property of the list alone: an entry with community values and one with an
    // expression are both inserted into this list below.
    Rtr_Community_List_Type_Set(list, RTRC_COMMUNITY_LIST_EXPANDED);
    Rtr_Community_List_Define(list);
    Rtr_Community_List_Reference(list);
    EXPECT_EQ(Rtr_Community_List_Type_Get(list), RTRC_COMMUNITY_LIST_EXPANDED);
    EXPECT_EQ(Rtr_Community_List_Is_Defined(list), 1);
    EXPECT_EQ(Rtr_Community_List_Is_Referenced(list), 1);
    EXPECT_STREQ(Rtr_Community_List_Description_Get(list), "customer routes");

    /* A standard entry: values in the order added, letter for letter; the group appears on the
     * first value when the plugin did not set one. */
    RtrT_Community_List_Entry *standard = Rtr_Community_List_Entry_Create();
    // Asking for the group does not create it; an entry has none until one is set or a first value
    // is added.
    EXPECT_EQ(Rtr_Community_List_Entry_Community_Group_Get(standard), nullptr);
    Rtr_Community_List_Entry_Action_Set(standard, RTRC_ACTION_PERMIT);
    Rtr_Community_Group_Single_Community_Add(standard, "100:1");
    Rtr_Community_Group_Single_Community_Add(standard, "no-export");
    RtrT_Community_Group *group = Rtr_Community_List_Entry_Community_Group_Get(standard);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(prg_list_size(group->communities_lptr), 2);
    EXPECT_STREQ(text_at(group->communities_lptr, 0), "100:1");
    EXPECT_STREQ(text_at(group->communities_lptr, 1), "no-export");
    /* Replacing the group hands the old one back to the caller untouched. */
    Rtr_Community_List_Entry_Community_Group_Set(standard, Rtr_Community_Group_Create());
    // The entry now shows the new, empty group while the old one still holds its two values, so
    // the replacement neither moved nor cleared them.
    EXPECT_EQ(prg_list_size(Rtr_Community_List_Entry_Community_Group_Get(standard)->communities_lptr), 0);
    EXPECT_EQ(prg_list_size(group->communities_lptr), 2);
    // After the replacement the old group belongs to the test, so it must be freed here. The new
    // group belongs to the entry and goes with the list.
    Rtr_Community_Group_Destroy(group);

    RtrT_Community_List_Entry *expanded = Rtr_Community_List_Entry_Create();
    Rtr_Community_List_Entry_Action_Set(expanded, RTRC_ACTION_DENY);
    // An expanded entry carries an expression instead of a group of values.
    Rtr_Community_List_Entry_Regular_Expression_Set(expanded, "^65000:.*");
    Rtr_Community_List_Insert(list, standard, -1);
    Rtr_Community_List_Insert(list, expanded, -1);
    ASSERT_EQ(Rtr_Community_List_Num_Entries_Get(list), 2);
    EXPECT_EQ(Rtr_Community_List_Access(list, 0), standard);
    EXPECT_EQ(Rtr_Community_List_Entry_Action_Get(Rtr_Community_List_Access(list, 1)), RTRC_ACTION_DENY);
    EXPECT_STREQ(Rtr_Community_List_Entry_Regular_Expression_Get(expanded), "^65000:.*");
    EXPECT_EQ(Rtr_Community_List_Access(list, 2), nullptr);
    Rtr_Community_List_Destroy(list);
}

TEST_F(PolicyListRecords, ExtCommunityListsKeepTargetsAndOriginsApart) {
    RtrT_Ext_Community_List *list = Rtr_Ext_Community_List_Create();
    Rtr_Ext_Community_List_Label_Set(list, "VPN");
    Rtr_Ext_Community_List_Type_Set(list, RTRC_COMMUNITY_LIST_STANDARD);
    EXPECT_STREQ(Rtr_Ext_Community_List_Label_Get(list), "VPN");
    // Each entry gets a target and an origin with the same suffix but different numbers: for "a"
    // these are "65000:a" and "65001:a". A value stored in the wrong list would show in its text.
    const char *labels[] = {"a", "b", "c"};
    for (const char *l : labels) {
        RtrT_Ext_Community_List_Entry *e = Rtr_Ext_Community_List_Entry_Create();
        Rtr_Ext_Community_List_Entry_Community_Group_Set(e, Rtr_Ext_Community_Group_Create());
        Rtr_Ext_Community_List_Entry_Action_Set(e, RTRC_ACTION_PERMIT);
        // The joined string is a temporary that dies at the end of this statement. The texts are
        // read back after the loop, so the group must keep a copy of its own.
        Rtr_Ext_Community_Group_Single_Rt_Add(e, (std::string("65000:") + l).c_str());
        Rtr_Ext_Community_Group_Single_Soo_Add(e, (std::string("65001:") + l).c_str());
        Rtr_Ext_Community_List_Insert(list, e, -1);
    }
    ASSERT_EQ(Rtr_Ext_Community_List_Num_Entries_Get(list), 3);
    // The removed entry comes back with its group attached, and the test must now free it. The
    // entry for "b" moves from index 1 to index 0, which the access below relies on.
    RtrT_Ext_Community_List_Entry *first = RtrT_Ext_Community_List_Remove(list, 0);
    ASSERT_NE(first, nullptr);
    RtrT_Ext_Community_Group *g = Rtr_Ext_Community_List_Entry_Community_Group_Get(first);
    // One value in each list shows that adding an origin did not also add a target, or the
    // reverse.
    ASSERT_EQ(prg_list_size(g->route_target_lptr), 1);
    ASSERT_EQ(prg_list_size(g->site_of_origin_lptr), 1);
    EXPECT_STREQ(text_at(g->route_target_lptr, 0), "65000:a");
    EXPECT_STREQ(text_at(g->site_of_origin_lptr, 0), "65001:a");
    EXPECT_EQ(Rtr_Ext_Community_List_Num_Entries_Get(list), 2);
    RtrT_Ext_Community_Group *second = Rtr_Ext_Community_List_Entry_Community_Group_Get(Rtr_Ext_Community_List_Access(list, 0));
    EXPECT_STREQ(text_at(second->route_target_lptr, 0), "65000:b");
    EXPECT_EQ(RtrT_Ext_Community_List_Remove(list, 5), nullptr);
    // The entry is already out of the list and already has a group. It can hold an expression as
    // well, and its destroy frees both.
    Rtr_Ext_Community_List_Entry_Regular_Expression_Set(first, "RT:65000:.*");
    EXPECT_STREQ(Rtr_Ext_Community_List_Entry_Regular_Expression_Get(first), "RT:65000:.*");
    Rtr_Ext_Community_List_Entry_Destroy(first);
    Rtr_Ext_Community_List_Destroy(list);
}
