/* Route policies: lookup by label, terms with matches and set actions (kind lookups that move the
 * hit last, removals, name pruning, copies), policy trees (copy and destroy leave the policies)
 * and the release of everything a policy owns; pools and general blocks back after each test. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_policy.h"
#include "run/rtr_description_lists.h"
#include "support/pool_balance.h"

namespace {

// Adds nothing to the base fixture, so a test must release whatever it creates. This is why the
// tests go on to destroy objects after their last expectation.
class PolicyRecords : public PoolBalanceTest {};

// Builds a match, hands it to the term by linking it at the tail, and returns a pointer that the
// caller may fill in but must not destroy while the term holds it. A caller that needs a list or
// text in slot1 stores it after this call, since the value is written here first.
RtrT_Policy_Match *match(RtrT_Policy_Term *term, RtrT_Policy_Match_Type kind, int32_t value = 0) {
    RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
    m->kind = kind;
    m->slot1.value = value;
    prg_list_insert(term->match_lptr, m, PRGC_LISTPOS_TAIL);
    return m;
}

// Appends an action to the given list, which may be a term's actions or a policy's default
// actions. A text takes precedence over the code: with text1 given, slot 0 holds the text and code
// is ignored.
RtrT_Policy_Action *action(PrgT_List *list, RtrT_Policy_Action_Type kind, int32_t code = 0, const char *text1 = nullptr) {
    RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
    a->kind = kind;
    // The text is copied because destroying the action releases it; a string literal in this slot
    // could not be released.
    if (text1) a->slot[0].text = prg_string_copy(text1);
    else a->slot[0].pair[0] = code;
    prg_list_insert(list, a, PRGC_LISTPOS_TAIL);
    return a;
}

// The elements are separate allocations, so whoever ends up with the list must release the
// elements as well. Matches do that in their destroy; the tests do it for their own lists by
// passing 1 to prg_list_destroy.
PrgT_List *names(std::initializer_list<const char *> texts) {
    PrgT_List *l = prg_list_create();
    for (const char *t : texts) prg_list_insert(l, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    return l;
}

// Reads each element as a C string, so it suits name lists but not lists of records. The result
// holds copies and stays valid when the list is changed or destroyed.
std::vector<std::string> texts_of(const PrgT_List *l) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(l); ++i) out.emplace_back(static_cast<const char *>(prg_list_access(l, i)));
    return out;
}

// Reads the first 32 bits of each element as its kind. This relies on kind being the first member
// of the action record and 32 bits wide; a field placed before it would be compared instead. The
// expected vectors therefore hold the numeric values of the kinds, such as 9 for a next hop and 5
// for a local preference.
std::vector<int32_t> kinds_of(const PrgT_List *l) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < prg_list_size(l); ++i) out.push_back(*static_cast<const int32_t *>(prg_list_access(l, i)));
    return out;
}

} // namespace

TEST_F(PolicyRecords, PoliciesByLabelTermsAndDestroy) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    // The description is still empty, so this lookup has to create the policy. It starts with type
    // code 1, unlike the policy made along with a single-policy tree, which has 0.
    RtrT_Policy *first = Rtr_Description_Policy_By_Label_Get(desc, "EXPORT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type_code, 1);
    EXPECT_EQ(first->default_action, RTRC_POLICY_ACTION_NONE);
    RtrT_Policy *twin = Rtr_Policy_Create();
    Rtr_Policy_Label_Set(twin, "EXPORT");
    Rtr_Description_Policy_By_Label_Get(desc, "export"); /* labels differing in case are different */
    // From here on two policies carry the label EXPORT, and the lookup must give the earlier one.
    // The description takes over the twin with this insert, so the test does not destroy it.
    prg_list_insert(desc->policy_lptr, twin, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_Policy_Get_By_Label("EXPORT", desc), first);
    // Asking twice matters because the match and action lookups move their hit to the end. If this
    // one did so too, the second call would find the twin.
    EXPECT_EQ(Rtr_Policy_Get_By_Label("EXPORT", desc), first); /* no reordering */
    EXPECT_NE(Rtr_Policy_Get_By_Label("export", desc), first);
    EXPECT_EQ(Rtr_Policy_Get_By_Label("none", desc), nullptr);
    // Setting an equal label must leave the stored string in place, so that a pointer obtained
    // earlier still is the label. The term name below follows the same rule.
    char *label = Rtr_Policy_Label_Get(first);
    Rtr_Policy_Label_Set(first, "EXPORT");
    EXPECT_EQ(Rtr_Policy_Label_Get(first), label);

    /* A term of every owning sort: the description's destroy releases it all. */
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    // A new term passes control on to the next term and already has its match list, which the
    // match helper relies on when it inserts without creating one.
    EXPECT_EQ(term->term_action, RTRC_POLICY_ACTION_NEXT_TERM);
    EXPECT_EQ(prg_list_size(term->match_lptr), 0);
    Rtr_Policy_Term_Name_Set(term, "10");
    char *name = Rtr_Policy_Term_Name_Get(term);
    Rtr_Policy_Term_Name_Set(term, "10");
    EXPECT_EQ(Rtr_Policy_Term_Name_Get(term), name);
    prg_list_insert(first->term_lptr, term, PRGC_LISTPOS_TAIL);
    // A destination match owns three things at once: prefix-filter names in slot1, access-list
    // names in slot2 and an address in slot3.
    RtrT_Policy_Match *dest = match(term, RTRC_POLICY_MATCH_DESTINATION);
    dest->slot1.lptr = names({"PL1"});
    dest->slot2.lptr = names({"101"});
    dest->slot3.ptr = Rtr_Address_Create();
    // Here slot3 is a text, while the destination match keeps an address there. The kind decides
    // how a slot is released, so it must agree with what was stored when the match is destroyed.
    RtrT_Policy_Match *nh = match(term, RTRC_POLICY_MATCH_NEXT_HOP);
    nh->slot3.text = prg_string_copy("10.0.0.1");
    match(term, RTRC_POLICY_MATCH_COMMUNITY_LIST)->slot1.text = prg_string_copy("CUST");
    // The AS path list belongs to the description, and the match merely refers to it. Destroying
    // the match must release the list in slot1 but not its element, or the description would
    // release the same AS path list a second time.
    RtrT_AS_Path_List *aspl = Rtr_Description_AS_Path_List_By_Label_Get(desc, "1", nullptr);
    RtrT_Policy_Match *asm_ = match(term, RTRC_POLICY_MATCH_AS_PATH_LIST);
    asm_->slot1.lptr = prg_list_create();
    prg_list_insert(asm_->slot1.lptr, aspl, PRGC_LISTPOS_TAIL);
    // The AS path action mixes a number in slot 0 with a text in slot 1 that it owns, so its
    // destroy has to look beyond the first slot.
    RtrT_Policy_Action *prepend = action(term->action_lptr, RTRC_POLICY_SET_AS_PATH, 1);
    prepend->slot[1].text = prg_string_copy("65001 65001");
    action(term->action_lptr, RTRC_POLICY_SET_NEXT_HOP, 0, "192.0.2.1");
    // Slot 1 is a text again, but for this kind it is borrowed. It points to a static array, so a
    // destroy that treated it like the AS path text would free memory that was never allocated.
    RtrT_Policy_Action *lsp = action(term->action_lptr, RTRC_POLICY_SET_NEXT_HOP_LSP, 5);
    static char lsp_name[] = "to-core"; /* not owned by the action */
    lsp->slot[1].text = lsp_name;
    // Default actions hang on the policy and not on a term, so they are reached by a separate path
    // when the policy is destroyed.
    first->default_set_action_lptr = prg_list_create();
    action(first->default_set_action_lptr, RTRC_POLICY_SET_INTERFACE, 0, "Null0");
    Rtr_Description_Destroy(desc);
}

TEST_F(PolicyRecords, MatchLookupsRemovalsAndPruning) {
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    RtrT_Policy_Match *i1 = match(term, RTRC_POLICY_MATCH_INTERFACE);
    RtrT_Policy_Match *m9 = match(term, RTRC_POLICY_MATCH_METRIC, 20);
    RtrT_Policy_Match *i2 = match(term, RTRC_POLICY_MATCH_INTERFACE);
    // Gi0/2 stands in both interface lists, so the pruning below has to visit both matches and not
    // stop at the first.
    i1->slot1.lptr = names({"Gi0/1", "Gi0/2"});
    i2->slot1.lptr = names({"Gi0/2"});

    // The list starts as i1, m9, i2. The first lookup finds i1 and moves it to the end, giving m9,
    // i2, i1; the second then finds i2 and leaves m9, i1, i2. Repeated calls thus step through the
    // matches of one kind, and callers must not count on positions across a lookup.
    EXPECT_EQ(Rtr_Policy_Match_By_Type_Access(term, RTRC_POLICY_MATCH_INTERFACE), i1);
    EXPECT_EQ(prg_list_access(term->match_lptr, 0), m9);
    EXPECT_EQ(prg_list_access(term->match_lptr, 2), i1);
    EXPECT_EQ(Rtr_Policy_Match_By_Type_Access(term, RTRC_POLICY_MATCH_INTERFACE), i2);
    EXPECT_EQ(prg_list_access(term->match_lptr, 2), i2);
    // A kind that the term does not have and a missing term both give null.
    EXPECT_EQ(Rtr_Policy_Match_By_Type_Access(term, RTRC_POLICY_MATCH_LSA), nullptr);
    EXPECT_EQ(Rtr_Policy_Match_By_Type_Access(nullptr, RTRC_POLICY_MATCH_LSA), nullptr);

    RtrT_Policy_Match *rt = match(term, RTRC_POLICY_MATCH_ROUTE_TYPE, 2);
    // The kind fits but the stored route type is 2, so asking for 3 is a miss.
    EXPECT_EQ(Rtr_Policy_Match_By_Route_Type_Access(term, RTRC_POLICY_MATCH_ROUTE_TYPE, 3), nullptr);
    EXPECT_EQ(prg_list_access(term->match_lptr, 3), rt);
    // Removal unlinks the match and hands it to the caller, who then has to destroy it.
    EXPECT_EQ(Rtr_Policy_Term_Match_With_Route_Type_Remove(term, 2), rt);
    Rtr_Policy_Match_Destroy(rt);

    /* Pruning: one element per given name, on the interface lists. */
    PrgT_List *prune = names({"Gi0/2"});
    // The lists shrink separately: i1 goes from Gi0/1, Gi0/2 to Gi0/1, and i2 from Gi0/2 to
    // nothing.
    Rtr_Policy_Term_Match_Entries_Remove(term, RTRC_POLICY_MATCH_INTERFACE, prune);
    EXPECT_EQ(texts_of(i1->slot1.lptr), std::vector<std::string>{"Gi0/1"});
    EXPECT_EQ(prg_list_size(i2->slot1.lptr), 0); /* stays in the term, empty */
    EXPECT_EQ(prg_list_size(term->match_lptr), 3);
    // The prune list is read but not taken over, so it is still the test's to release.
    prg_list_destroy(prune, 1);

    /* Destination matches: access-list names pruned per given name; prefix-filter names never. */
    RtrT_Policy_Match *dest = match(term, RTRC_POLICY_MATCH_DESTINATION);
    dest->slot1.lptr = names({"A"});
    dest->slot2.lptr = names({"A", "B", "A"});
    // The name is given twice because one mention takes out one element: A, B, A loses an A for
    // each mention and leaves B. The A in slot1 shows that the prefix-filter names are left alone.
    PrgT_List *twice = names({"A", "A"});
    Rtr_Policy_Term_Match_Entries_Remove(term, RTRC_POLICY_MATCH_DESTINATION, twice);
    EXPECT_EQ(texts_of(dest->slot2.lptr), std::vector<std::string>{"B"});
    EXPECT_EQ(texts_of(dest->slot1.lptr), std::vector<std::string>{"A"});
    prg_list_destroy(twice, 1);

    RtrT_Policy_Match *metric = Rtr_Policy_Term_Match_With_Metric_Remove(term, 20);
    EXPECT_EQ(metric, m9);
    // The single metric match with value 20 has just been taken out, so the same request now finds
    // nothing.
    EXPECT_EQ(Rtr_Policy_Term_Match_With_Metric_Remove(term, 20), nullptr);
    Rtr_Policy_Match_Destroy(metric);
    // The current match is simply the one at the end of the list, so this call depends on what was
    // appended or looked up last. Two interface matches remain, one of them with an empty list,
    // and go with the term.
    Rtr_Curr_Policy_Match_Remove_Destroy(term); /* the destination match, last */
    EXPECT_EQ(prg_list_size(term->match_lptr), 2);
    Rtr_Policy_Term_Destroy(term);
}

TEST_F(PolicyRecords, MatchCopiesOwnTheirDataAndShareReferences) {
    // A regular expression is held by reference: the match and its copy point to this same array
    // and neither may free it. An array that was never allocated would expose a wrong release.
    static char expr[] = "^65001_";
    struct Case {
        RtrT_Policy_Match_Type kind;
        const char *what;
    };
    const Case cases[] = {{RTRC_POLICY_MATCH_DESTINATION, "destination"}, {RTRC_POLICY_MATCH_NEXT_HOP, "next hop"},
                          {RTRC_POLICY_MATCH_SOURCE, "source"},           {RTRC_POLICY_MATCH_INTERFACE, "interface"},
                          {RTRC_POLICY_MATCH_COMMUNITY_LIST, "text"},     {RTRC_POLICY_MATCH_AS_PATH_REGEXP, "regexp"},
                          {RTRC_POLICY_MATCH_PACKET_LENGTH, "length"},    {RTRC_POLICY_MATCH_COMMUNITY, "community"}};
    static char c1[] = "100:1";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        m->kind = c.kind;
        // Set to a nonzero value so that the 0 expected in the copy shows that the direction is
        // not carried over.
        m->direction = 1;
        switch (c.kind) {
        case RTRC_POLICY_MATCH_DESTINATION:
            m->slot1.lptr = names({"PL"});
            m->slot2.lptr = names({"101"});
            m->slot3.ptr = Rtr_Address_Create();
            static_cast<RtrT_Address *>(m->slot3.ptr)->value = 0x0A000000u;
            break;
        case RTRC_POLICY_MATCH_NEXT_HOP:
            // Slot1 is left as created. The copy is expected to have a null there as well, so an
            // absent list stays absent and does not turn into an empty one.
            m->slot2.lptr = names({"7"});
            m->slot3.text = prg_string_copy("10.0.0.1");
            break;
        case RTRC_POLICY_MATCH_SOURCE:
            m->slot1.lptr = names({"PL"});
            // A source match keeps its address in slot2, not in slot3 as a destination does. The
            // copy needs an address of its own, because both matches are destroyed below.
            m->slot2.ptr = Rtr_Address_Create();
            break;
        case RTRC_POLICY_MATCH_INTERFACE:
            m->slot1.lptr = names({"Gi0/0", "Gi0/1"});
            break;
        case RTRC_POLICY_MATCH_COMMUNITY_LIST:
            m->slot1.text = prg_string_copy("CUST");
            break;
        case RTRC_POLICY_MATCH_AS_PATH_REGEXP:
            m->slot1.text = expr;
            m->slot2.value = 2;
            break;
        case RTRC_POLICY_MATCH_PACKET_LENGTH:
            m->slot1.pair[0] = 2;
            m->slot1.pair[1] = 1500;
            break;
        case RTRC_POLICY_MATCH_COMMUNITY:
            m->slot1.lptr = prg_list_create();
            // Community elements are references, so the copy gets a new list holding the same
            // pointers.
            prg_list_insert(m->slot1.lptr, c1, PRGC_LISTPOS_TAIL);
            break;
        default:
            break;
        }
        // The original stays alive during the comparisons, so unequal pointers prove separate
        // storage.
        RtrT_Policy_Match *copy = Rtr_Policy_Match_Copy(m);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->kind, c.kind);
        EXPECT_EQ(copy->direction, 0);
        switch (c.kind) {
        case RTRC_POLICY_MATCH_DESTINATION:
            EXPECT_NE(copy->slot3.ptr, m->slot3.ptr);
            EXPECT_EQ(static_cast<RtrT_Address *>(copy->slot3.ptr)->value, 0x0A000000u);
            EXPECT_EQ(texts_of(copy->slot2.lptr), std::vector<std::string>{"101"});
            break;
        case RTRC_POLICY_MATCH_NEXT_HOP:
            EXPECT_EQ(copy->slot1.lptr, nullptr);
            EXPECT_STREQ(copy->slot3.text, "10.0.0.1");
            EXPECT_NE(copy->slot3.text, m->slot3.text);
            break;
        case RTRC_POLICY_MATCH_INTERFACE:
            EXPECT_EQ(texts_of(copy->slot1.lptr), (std::vector<std::string>{"Gi0/0", "Gi0/1"}));
            // The names themselves are duplicated, not just the list that holds them.
            EXPECT_NE(prg_list_access(copy->slot1.lptr, 0), prg_list_access(m->slot1.lptr, 0));
            break;
        case RTRC_POLICY_MATCH_COMMUNITY_LIST:
            EXPECT_STREQ(copy->slot1.text, "CUST");
            EXPECT_NE(copy->slot1.text, m->slot1.text);
            break;
        case RTRC_POLICY_MATCH_AS_PATH_REGEXP:
            EXPECT_EQ(copy->slot1.text, expr);
            EXPECT_EQ(copy->slot2.value, 2);
            break;
        case RTRC_POLICY_MATCH_PACKET_LENGTH:
            EXPECT_EQ(copy->slot1.pair[0], 2);
            EXPECT_EQ(copy->slot1.pair[1], 1500);
            break;
        case RTRC_POLICY_MATCH_COMMUNITY:
            EXPECT_EQ(prg_list_access(copy->slot1.lptr, 0), c1);
            break;
        default:
            break;
        }
        // Destroying both matches is part of the check: anything owned but shared by mistake would
        // be released twice here.
        Rtr_Policy_Match_Destroy(copy);
        Rtr_Policy_Match_Destroy(m);
    }
    EXPECT_STREQ(expr, "^65001_");
}

TEST_F(PolicyRecords, ActionLookupsAndRemovals) {
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    RtrT_Policy_Action *lp1 = action(term->action_lptr, RTRC_POLICY_SET_LOCAL_PREF, 5);
    RtrT_Policy_Action *nh = action(term->action_lptr, RTRC_POLICY_SET_NEXT_HOP, 0, "10.0.0.1");
    RtrT_Policy_Action *lp2 = action(term->action_lptr, RTRC_POLICY_SET_LOCAL_PREF, 0);
    // The actions start as lp1, nh, lp2. The hit moves to the end, giving nh, lp2, lp1, which is
    // 9, 5, 5 in kinds.
    EXPECT_EQ(Rtr_Policy_Action_By_Type_Access(term, RTRC_POLICY_SET_LOCAL_PREF), lp1);
    EXPECT_EQ(kinds_of(term->action_lptr), (std::vector<int32_t>{9, 5, 5}));
    EXPECT_EQ(prg_list_access(term->action_lptr, 1), lp2);
    // With a value to match, the lookup passes over lp1, which holds 5, and 0 counts as a real
    // value and not as unset.
    EXPECT_EQ(Rtr_Policy_Action_Local_Pref_By_Type_Access(term, RTRC_POLICY_SET_LOCAL_PREF, 0), lp2);
    // No local preference action holds 3, so the kind alone is not enough for a hit.
    EXPECT_EQ(Rtr_Policy_Action_Ip_Tos_By_Type_Access(term, RTRC_POLICY_SET_LOCAL_PREF, 3), nullptr);

    /* Names ignore case for the term lookups; the list lookups want the exact text of a kind-9 action. */
    RtrT_Policy_Action *intf = action(term->action_lptr, RTRC_POLICY_SET_INTERFACE, 0, "Tunnel1");
    RtrT_Policy_Action *dnh = action(term->action_lptr, RTRC_POLICY_SET_DEFAULT_NEXT_HOP, 0, "10.0.0.9");
    EXPECT_EQ(Rtr_Policy_Action_Intf_By_Name_Access(term, RTRC_POLICY_SET_INTERFACE, "tunnel1"), intf); /* now last */
    EXPECT_EQ(Rtr_Policy_Action_Intf_By_Name_Access(term, RTRC_POLICY_SET_INTERFACE, nullptr), nullptr);
    EXPECT_EQ(Rtr_Policy_Action_Next_Hop_By_Addr_Access(term, RTRC_POLICY_SET_NEXT_HOP, "10.0.0.1"), nh);
    // Taken after the term lookups, which reorder, so that it isolates the effect of the list
    // lookups that follow.
    const auto before = kinds_of(term->action_lptr);
    EXPECT_EQ(Rtr_Policy_Action_Next_Hop_Access(term->action_lptr, "10.0.0.1"), nh);
    EXPECT_EQ(Rtr_Policy_Action_Next_Hop_Access(term->action_lptr, "10.0.0.9"), nullptr); /* a default next hop */
    EXPECT_EQ(Rtr_Policy_Action_Access(term->action_lptr, RTRC_POLICY_SET_LOCAL_PREF, 5), lp1);
    EXPECT_EQ(kinds_of(term->action_lptr), before); /* list lookups keep the order */
    // As with matches, the list removals return the action, and the caller must destroy it.
    RtrT_Policy_Action *taken = Rtr_Policy_Action_Next_Hop_Remove(term->action_lptr, "10.0.0.1");
    EXPECT_EQ(taken, nh);
    Rtr_Policy_Action_Destroy(taken);
    taken = Rtr_Policy_Action_Remove(term->action_lptr, RTRC_POLICY_SET_LOCAL_PREF, 5);
    EXPECT_EQ(taken, lp1);
    Rtr_Policy_Action_Destroy(taken);
    (void)dnh;

    /* Community removals: set/add together, delete alone; other kinds untouched. */
    auto community = [&](RtrT_Policy_Action_Type kind, int32_t op) {
        // The operation goes into slot 2, where 0 and 1 are the set and add forms and 2 is the
        // delete form.
        RtrT_Policy_Action *a = action(term->action_lptr, kind, 3);
        a->slot[1].text = prg_string_copy("65000:1");
        a->slot[2].value = op;
    };
    community(RTRC_POLICY_SET_COMMUNITY, 0);
    community(RTRC_POLICY_SET_COMMUNITY, 1);
    community(RTRC_POLICY_SET_COMMUNITY, 2);
    community(RTRC_POLICY_SET_EXT_COMMUNITY, 0);
    // Asking for 0 also takes out the action with 1. Before the call the list is 5, 21, 4, 2, 2,
    // 2, 22; two of the community actions go and the delete form stays.
    Rtr_Policy_Action_Community_By_Type_Remove_Destroy(term, RTRC_POLICY_SET_COMMUNITY, 0);
    EXPECT_EQ(kinds_of(term->action_lptr), (std::vector<int32_t>{5, 21, 4, 2, 22}));
    Rtr_Policy_Action_Community_By_Type_Remove_Destroy(term, RTRC_POLICY_SET_COMMUNITY, 2);
    EXPECT_EQ(kinds_of(term->action_lptr), (std::vector<int32_t>{5, 21, 4, 22}));

    action(term->action_lptr, RTRC_POLICY_SET_METRIC, 5);
    action(term->action_lptr, RTRC_POLICY_SET_METRIC, 0);
    // Removes the metric actions whatever their value, here 5 and 0. No pointer comes back, so the
    // call itself has to release them.
    Rtr_Policy_Action_Exhaustive_Search_Remove(term, RTRC_POLICY_SET_METRIC);
    EXPECT_EQ(kinds_of(term->action_lptr), (std::vector<int32_t>{5, 21, 4, 22}));
    // The extended community action is now at the end, so kind 22 is the one that goes.
    Rtr_Curr_Policy_Action_Remove_Destroy(term);
    EXPECT_EQ(kinds_of(term->action_lptr), (std::vector<int32_t>{5, 21, 4}));
    // Without a term there is nothing to remove, and the call must simply return.
    Rtr_Curr_Policy_Action_Remove_Destroy(nullptr);
    Rtr_Policy_Term_Destroy(term);
}

TEST_F(PolicyRecords, TreesCopyAndDestroyWithoutTouchingPolicies) {
    RtrT_Policy_Tree *single = Rtr_Policy_Tree_With_Single_Policy_Create("IMPORT");
    ASSERT_NE(single, nullptr);
    EXPECT_STREQ(Rtr_Policy_Tree_Name_Get(single), "IMPORT");
    // Creating the tree also created this policy, but the tree does not own it. The pointer is
    // kept because the test needs it after the tree is gone.
    RtrT_Policy *p1 = single->root->policy_ptr;
    EXPECT_STREQ(Rtr_Policy_Label_Get(p1), "IMPORT");
    EXPECT_EQ(p1->type_code, 0);

    /* A chain p1 -> p2 -> p3 with a left child on the second node. */
    RtrT_Policy *p2 = Rtr_Policy_Create();
    RtrT_Policy *p3 = Rtr_Policy_Create();
    RtrT_Policy_Tree_Node *n2 = Rtr_Policy_Tree_Node_Create();
    RtrT_Policy_Tree_Node *n3 = Rtr_Policy_Tree_Node_Create();
    n2->policy_ptr = p2;
    n3->policy_ptr = p3;
    single->root->next_ptr = n2;
    n2->next_ptr = n3;
    n2->left_ptr = Rtr_Policy_Tree_Node_Create();
    // p3 now hangs on two nodes of one tree, so a destroy that also released policies would
    // release it twice.
    n2->left_ptr->policy_ptr = p3;

    // Copying makes new nodes and a new name but keeps the policy pointers. It has to follow both
    // the next and the left links.
    RtrT_Policy_Tree *copy = Rtr_Policy_Tree_Copy(single);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->name, single->name);
    EXPECT_STREQ(Rtr_Policy_Tree_Name_Get(copy), "IMPORT");
    std::vector<RtrT_Policy *> order;
    // Walking the next links checks the order as well as the content; a copy that built the chain
    // back to front would fail here.
    for (RtrT_Policy_Tree_Node *n = copy->root; n; n = n->next_ptr) {
        EXPECT_NE(n, single->root);
        order.push_back(n->policy_ptr);
    }
    EXPECT_EQ(order, (std::vector<RtrT_Policy *>{p1, p2, p3}));
    ASSERT_NE(copy->root->next_ptr->left_ptr, nullptr);
    EXPECT_EQ(copy->root->next_ptr->left_ptr->policy_ptr, p3);

    char *name = Rtr_Policy_Tree_Name_Get(copy);
    Rtr_Policy_Tree_Name_Set(copy, "IMPORT");
    EXPECT_EQ(Rtr_Policy_Tree_Name_Get(copy), name);
    // A tree without name and root is the empty case: the copy must pass both nulls on and not try
    // to duplicate a missing string.
    RtrT_Policy_Tree *unnamed = Rtr_Policy_Tree_Create();
    RtrT_Policy_Tree *unnamed_copy = Rtr_Policy_Tree_Copy(unnamed);
    EXPECT_EQ(Rtr_Policy_Tree_Name_Get(unnamed_copy), nullptr);
    EXPECT_EQ(unnamed_copy->root, nullptr);

    Rtr_Policy_Tree_Destroy(copy);
    Rtr_Policy_Tree_Destroy(single);
    Rtr_Policy_Tree_Destroy(unnamed);
    Rtr_Policy_Tree_Destroy(unnamed_copy);
    Rtr_Policy_Tree_Destroy(nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(p1), "IMPORT"); /* the policies are still there */
    // p3 was referred to by four nodes, two in each tree, yet it is destroyed once, here.
    for (RtrT_Policy *p : {p1, p2, p3}) Rtr_Policy_Destroy(p);
}
