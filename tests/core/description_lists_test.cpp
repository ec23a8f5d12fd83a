/* Label-keyed lists of a router description: lookups that make the hit current, get-or-create,
 * removals, firewall filters, default networks, IPX/MAC access lists and route-map match lists. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_prefix_filter.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_firewall_filter.h"
#include "support/pool_balance.h"

namespace {

// Gives each test an empty router description in desc_ and then checks how its keyed lists behave.
// Most families share one pattern, driven from a table: get creates at the tail, a hit moves to
// the tail, and a miss leaves the order alone. The later tests cover what differs: extra keys,
// ownership after removal, lists that are not reordered, holding records made on demand, and the
// lists or texts kept inside a route-map match. Tests destroy only what they create on their own
// or take out of the description; the rest goes with desc_ in TearDown.
class DescriptionListsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the whole life of the
        // description lies between its two hooks.
        PoolBalanceTest::SetUp();
        desc_ = Rtr_Description_Create();
    }
    void TearDown() override {
        Rtr_Description_Destroy(desc_);
        PoolBalanceTest::TearDown();
    }
    RtrT_Router_Desc *desc_ = nullptr;
};

/* Labels of a list in order, read through a label getter. */
template <typename T, typename LabelFn>
std::vector<std::string> labels(const PrgT_List *list, LabelFn label_of) {
    std::vector<std::string> out;
    // Walks by position instead of by label. A label lookup would move its hit to the tail and
    // change the very order being read.
    for (int32_t i = 0; i < prg_list_size(list); ++i) {
        const char *l = label_of(static_cast<T *>(prg_list_access(list, i)));
        // A missing label becomes visible text, because building a std::string from a null pointer
        // is undefined behaviour.
        out.push_back(l ? l : "(null)");
    }
    return out;
}

using Labels = std::vector<std::string>;

/* One family seen through the description: get-or-create, lookup, the list and its labels. */
struct Family {
    const char *name;
    // The record type is erased to void * so that families with unrelated types fit in one table.
    // The shared test compares these pointers only for identity or null and never dereferences
    // them.
    void *(*get)(RtrT_Router_Desc *, const char *);
    void *(*access)(RtrT_Router_Desc *, const char *);
    // Reads the list without creating anything. For the IPX and MAC families it goes through a
    // holding record, so a get or a lookup must have run on the description first.
    Labels (*order)(RtrT_Router_Desc *);
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers. Extra
// arguments are fixed here: the AS-path and packet filter ids only go to the get call, while
// prefix filters pass "pl" to both calls because there the id is part of the key. A new family
// that follows the move-to-tail pattern needs just one more entry.
const Family kFamilies[] = {
    {"AS-path lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_AS_Path_List_By_Label_Get(d, l, "aux"); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_AS_Path_List_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_AS_Path_List>(d->as_path_list_lptr, Rtr_AS_Path_List_Label_Get); }},
    {"community lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Community_List_By_Label_Get(d, l, nullptr); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Community_List_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_Community_List>(d->community_list_lptr, Rtr_Community_List_Label_Get); }},
    {"extended-community lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Ext_Community_List_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Ext_Community_List_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) {
         return labels<RtrT_Ext_Community_List>(d->ext_community_list_lptr, Rtr_Ext_Community_List_Label_Get);
     }},
    {"packet filters",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Packet_Filter_By_Label_Get(d, l, "ext"); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Packet_Filter_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_Packet_Filter>(d->packet_filter_lptr, Rtr_Packet_Filter_Label_Get); }},
    {"prefix filters",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Prefix_Filter_By_Label_Get(d, l, "pl"); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Prefix_Filter_By_Label_Access(d, l, "pl"); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_Prefix_Filter>(d->prefix_filter_lptr, Rtr_Prefix_Filter_Label_Get); }},
    {"policies", [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Policy_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_Policy_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_Policy>(d->policy_lptr, Rtr_Policy_Label_Get); }},
    {"IPX access lists", [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_IPX_ACL>(d->ipx_ptr->acl_lptr, Rtr_IPX_ACL_Label_Get); }},
    {"IPX extended access lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_Extended_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_Extended_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) {
         // ipx_ptr is null on a new description, so this dereference relies on an earlier IPX
         // call. The three IPX families share that record but keep separate lists in it.
         return labels<RtrT_IPX_ACL_Extended>(d->ipx_ptr->acl_extended_lptr, Rtr_IPX_ACL_Extended_Label_Get);
     }},
    {"IPX SAP access lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_SAP_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_IPX_ACL_SAP_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_IPX_ACL_SAP>(d->ipx_ptr->acl_sap_lptr, Rtr_IPX_ACL_SAP_Label_Get); }},
    {"MAC access lists",
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_MAC_ACL_Standard_By_Label_Get(d, l); },
     [](RtrT_Router_Desc *d, const char *l) -> void * { return Rtr_Description_MAC_ACL_Standard_By_Label_Access(d, l); },
     [](RtrT_Router_Desc *d) { return labels<RtrT_Legacy_SB_ACL>(d->legacy_sb_ptr->acl_lptr, Rtr_Legacy_SB_ACL_Name_Get); }},
};

} // namespace

TEST_F(DescriptionListsTest, GetOrCreateThenLookupMovesTheHitToTheTail) {
    // All families run against the same description and reuse the labels 10, 20 and 30. This works
    // because each has a list of its own, so a label in one family is never found through another.
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        void *l10 = f.get(desc_, "10");
        ASSERT_NE(l10, nullptr);
        EXPECT_EQ(f.get(desc_, "10"), l10) << "a second get returns the same record";
        void *l20 = f.get(desc_, "20");
        void *l30 = f.get(desc_, "30");
        // New records go to the tail, so the list starts in creation order. The repeated get of 10
        // added no second entry.
        EXPECT_EQ(f.order(desc_), (Labels{"10", "20", "30"}));

        EXPECT_EQ(f.access(desc_, "10"), l10);
        EXPECT_EQ(f.order(desc_), (Labels{"20", "30", "10"})) << "the hit becomes current";
        EXPECT_EQ(f.access(desc_, "40"), nullptr);
        EXPECT_EQ(f.access(desc_, nullptr), nullptr);
        // "1" is the start of the stored label "10", so a comparison limited to the length of the
        // wanted label would wrongly hit here.
        EXPECT_EQ(f.access(desc_, "1"), nullptr) << "no prefix match";
        EXPECT_EQ(f.order(desc_), (Labels{"20", "30", "10"})) << "a miss changes nothing";

        // Get on an existing label reorders just as a lookup does: 20, 30, 10 becomes 30, 10, 20.
        EXPECT_EQ(f.get(desc_, "20"), l20);
        EXPECT_EQ(f.order(desc_), (Labels{"30", "10", "20"}));
        EXPECT_EQ(f.access(desc_, "30"), l30);
        EXPECT_EQ(f.get(desc_, nullptr), nullptr) << "nothing is made for an absent label";
        // Only the size is checked, since the lookup of 30 has just turned the order into 10, 20,
        // 30. Three entries show that the get with a null label added nothing.
        EXPECT_EQ(f.order(desc_).size(), 3u);
    }
}

TEST_F(DescriptionListsTest, NewRecordsCarryTheirKeysAndDefaults) {
    RtrT_AS_Path_List *as = Rtr_Description_AS_Path_List_By_Label_Get(desc_, "1", "aux");
    EXPECT_STREQ(as->auxiliary_id, "aux");
    // The same label with a different auxiliary id yields the existing record, so the id passed to
    // get is stored only when the record is created.
    EXPECT_EQ(Rtr_Description_AS_Path_List_By_Label_Get(desc_, "1", "other"), as);
    EXPECT_STREQ(as->auxiliary_id, "aux") << "the auxiliary id takes no part in the lookup";
    EXPECT_EQ(Rtr_Description_Num_AS_Path_Lists_Get(desc_), 1);

    RtrT_Packet_Filter *pf = Rtr_Description_Packet_Filter_By_Label_Get(desc_, "10", nullptr);
    // An absent auxiliary id stays null and is not turned into an empty string, so readers of this
    // field must allow for null.
    EXPECT_EQ(pf->auxiliary_id, nullptr);
    EXPECT_EQ(prg_list_size(desc_->packet_filter_lptr), 1);

    RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc_, "RM-IN");
    // These two values and the empty term list are the state of a policy that get has just
    // created, before anything configures it.
    EXPECT_EQ(policy->type_code, 1);
    EXPECT_EQ(policy->default_action, 4);
    EXPECT_EQ(prg_list_size(policy->term_lptr), 0);
}

TEST_F(DescriptionListsTest, PrefixFiltersAreKeyedByLabelAndAuxiliaryId) {
    // Three records share the label 5 and differ only in the second key. They are created in the
    // order acl, pl, bare, at positions 0, 1 and 2.
    RtrT_Prefix_Filter *acl = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "5", "access-list");
    RtrT_Prefix_Filter *pl = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "5", "prefix-list");
    RtrT_Prefix_Filter *bare = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "5", nullptr);
    EXPECT_NE(acl, pl);
    EXPECT_NE(bare, acl);
    EXPECT_EQ(Rtr_Description_Num_Prefix_Filters_Get(desc_), 3);
    EXPECT_EQ(Rtr_Description_Prefix_Filter_By_Label_Access(desc_, "5", "access-list"), acl);
    // The hit on acl changed the order to pl, bare, acl, so it is now found at position 2, the
    // last one.
    EXPECT_EQ(Rtr_Description_Prefix_Filter_Access(desc_, 2), acl) << "now current";
    EXPECT_EQ(Rtr_Description_Prefix_Filter_By_Label_Access(desc_, "5", nullptr), bare) << "two absent ids are equal";
    EXPECT_EQ(Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "5", nullptr), bare);
    // An unknown id is a miss even though the label exists three times. The lookup does not fall
    // back to the record without an id.
    EXPECT_EQ(Rtr_Description_Prefix_Filter_By_Label_Access(desc_, "5", "other"), nullptr);
    // Valid positions run from 0 to 2. The position equal to the count and a negative one both
    // give null.
    EXPECT_EQ(Rtr_Description_Prefix_Filter_Access(desc_, 3), nullptr);
    EXPECT_EQ(Rtr_Description_Prefix_Filter_Access(desc_, -1), nullptr);
}

TEST_F(DescriptionListsTest, RemovalsDestroyFiltersAndHandPoliciesBack) {
    Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "a", "x");
    Rtr_Description_Prefix_Filter_By_Label_Get(desc_, "b", "x");
    // Both removal calls take the label and the id together. The test frees neither filter
    // afterwards, because for prefix filters the plain removal destroys the record as well.
    Rtr_Description_Prefix_Filter_By_Label_Remove(desc_, "a", "x");
    Rtr_Description_Prefix_Filter_By_Label_Remove_Destroy(desc_, "b", "x");
    Rtr_Description_Prefix_Filter_By_Label_Remove(desc_, "zz", "x"); // nothing to remove
    EXPECT_EQ(Rtr_Description_Num_Prefix_Filters_Get(desc_), 0);

    Rtr_Description_Packet_Filter_By_Label_Get(desc_, "101", nullptr);
    Rtr_Description_Packet_Filter_By_Label_Get(desc_, "102", nullptr);
    Rtr_Description_Packet_Filter_By_Label_Remove(desc_, "101");
    // Only 102 is left, so the removal took the labelled record and not simply the current one,
    // which was 102 as the last created.
    EXPECT_EQ(labels<RtrT_Packet_Filter>(desc_->packet_filter_lptr, Rtr_Packet_Filter_Label_Get), (Labels{"102"}));

    RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, "RM");
    Rtr_Description_Policy_By_Label_Get(desc_, "OTHER");
    // Unlike the filter removals, this one unlinks the policy and passes ownership to the caller.
    // The second call finds no such label and returns null, so callers must check the result
    // before using it.
    EXPECT_EQ(Rtr_Description_Policy_By_Label_Remove(desc_, "RM"), p);
    EXPECT_EQ(Rtr_Description_Policy_By_Label_Remove(desc_, "RM"), nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(p), "RM") << "the removed policy is intact";
    EXPECT_EQ(Rtr_Description_Policy_By_Label_Access(desc_, "RM"), nullptr);
    // The description no longer reaches this policy, so its own destruction would not free it.
    Rtr_Policy_Destroy(p);
}

TEST_F(DescriptionListsTest, FirewallFiltersAreFoundFromTheHeadWithoutReordering) {
    RtrT_Firewall_Filter *a = Rtr_Description_Firewall_By_Label_Get(desc_, "A");
    RtrT_Firewall_Filter *b = Rtr_Description_Firewall_By_Label_Get(desc_, "B");
    EXPECT_EQ(Rtr_Description_Firewall_By_Label_Access(desc_, "A"), a);
    EXPECT_EQ(Rtr_Description_Firewall_By_Label_Get(desc_, "A"), a);
    // A is still at position 0 after being hit by both a lookup and a get. In the families of the
    // table it would have moved behind B, so code here must not take the tail for the last filter
    // looked up.
    EXPECT_EQ(prg_list_access(desc_->firewall_filter_lptr, 0), a);
    EXPECT_EQ(prg_list_access(desc_->firewall_filter_lptr, 1), b);
    EXPECT_EQ(Rtr_Description_Firewall_By_Label_Access(desc_, "a"), nullptr) << "case-sensitive";
}

TEST_F(DescriptionListsTest, DefaultNetworksMoveTheHitToTheTail) {
    for (RtrT_Address_Value v : {0x0A000000u, 0x14000000u, 0x1E000000u}) {
        // Each value gets its own allocation, and the test keeps no pointer to it after the
        // append. Releasing it is left to the description.
        auto *value = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        *value = v;
        Rtr_Description_Default_Network_Append(desc_, value);
    }
    RtrT_Address_Value *hit = Rtr_Description_Default_Network_Access(desc_, 0x0A000000u);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(*hit, 0x0A000000u);
    // The value was appended first, at position 0, and the lookup moved it to position 2 of three.
    // The pointer returned is the list entry itself, not a copy.
    EXPECT_EQ(prg_list_access(desc_->default_network_lptr, 2), hit);
    EXPECT_EQ(Rtr_Description_Default_Network_Access(desc_, 0x28000000u), nullptr);
}

TEST_F(DescriptionListsTest, AccessListLookupsMakeTheirHoldingRecord) {
    // This must come before any IPX access list call, since even a lookup that misses makes the
    // record and the null could no longer be seen.
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(desc_), nullptr);
    EXPECT_EQ(Rtr_Description_IPX_ACL_By_Label_Access(desc_, "800"), nullptr);
    ASSERT_NE(Rtr_Description_IPX_Instance_Access(desc_), nullptr) << "a lookup alone creates the IPX record";
    // The miss made the holding record but no access list in it. A non-null ipx_ptr therefore does
    // not mean that IPX lists are configured.
    EXPECT_EQ(Rtr_IPX_Num_ACLs_Get(desc_->ipx_ptr), 0);

    EXPECT_EQ(Rtr_Description_MAC_ACL_Standard_By_Label_Access(desc_, "700"), nullptr);
    ASSERT_NE(Rtr_Description_Legacy_SB_Instance_Access(desc_), nullptr);
    // The holding record already exists from the failed lookup, so this get only adds the list,
    // and the count goes from 0 to 1.
    RtrT_Legacy_SB_ACL *mac = Rtr_Description_MAC_ACL_Standard_By_Label_Get(desc_, "700");
    EXPECT_STREQ(Rtr_Legacy_SB_ACL_Name_Get(mac), "700");
    EXPECT_EQ(Rtr_Legacy_SB_Num_ACLs_Get(desc_->legacy_sb_ptr), 1);
}

namespace {

PrgT_List *names(std::initializer_list<const char *> items) {
    PrgT_List *list = prg_list_create();
    // Copies are stored instead of the literals because the names are released together with their
    // list entries, and a literal must not be freed.
    for (const char *n : items) prg_list_insert(list, prg_string_copy(n), PRGC_LISTPOS_TAIL);
    return list;
}

Labels texts(const PrgT_List *list) {
    // The list elements are the strings themselves, so the label getter just returns its argument.
    return labels<char>(list, [](char *t) -> const char * { return t; });
}

} // namespace

TEST_F(DescriptionListsTest, MatchNameListsLookupAndRemoveTheCurrentName) {
    RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
    // The kind tells which members of the slots are in use. An address match keeps prefix filter
    // names in slot1 and packet filter names in slot2.
    m->kind = RTRC_POLICY_MATCH_ADDRESS;
    m->slot1.lptr = names({"PL1", "PL2"});
    m->slot2.lptr = names({"ACL1"});

    EXPECT_STREQ(Rtr_Description_Match_Prefix_Filter_List_By_Label_Access(m, "PL1"), "PL1");
    EXPECT_EQ(texts(m->slot1.lptr), (Labels{"PL2", "PL1"}));
    // The current name is the tail, so this removes PL1 only because the lookup just moved it
    // there. Without that lookup PL2 would go.
    Rtr_Description_Match_Prefix_Filter_List_Curr_Remove_Destroy(m);
    EXPECT_EQ(texts(m->slot1.lptr), (Labels{"PL2"}));
    EXPECT_EQ(Rtr_Description_Match_Prefix_Filter_List_By_Label_Access(m, nullptr), nullptr);

    EXPECT_STREQ(Rtr_Description_Match_Packet_Filter_List_By_Label_Access(m, "ACL1"), "ACL1");
    Rtr_Description_Match_Packet_Filter_List_Curr_Remove_Destroy(m);
    ASSERT_NE(m->slot2.lptr, nullptr) << "the list stays, even empty";
    EXPECT_EQ(prg_list_size(m->slot2.lptr), 0);
    Rtr_Description_Match_Packet_Filter_List_Curr_Remove_Destroy(m); // empty: nothing happens

    Rtr_Description_Match_Prefix_Filter_List_Curr_Remove_Destroy(nullptr);
    EXPECT_EQ(Rtr_Description_Match_Packet_Filter_List_By_Label_Access(nullptr, "x"), nullptr);
    // Destroying the match also disposes of what is left in it: the name PL2 and both lists.
    Rtr_Policy_Match_Destroy(m);

    // The AS-path lists of a match are the description's lists, referenced.
    RtrT_AS_Path_List *a = Rtr_Description_AS_Path_List_By_Label_Get(desc_, "1", nullptr);
    RtrT_AS_Path_List *b = Rtr_Description_AS_Path_List_By_Label_Get(desc_, "2", nullptr);
    RtrT_Policy_Match *as = Rtr_Policy_Match_Create();
    as->kind = RTRC_POLICY_MATCH_AS_PATH_LIST;
    as->slot1.lptr = prg_list_create();
    // The same record now sits in two lists. The match owns only its list, while a and b remain
    // the property of the description.
    prg_list_insert(as->slot1.lptr, a, PRGC_LISTPOS_TAIL);
    prg_list_insert(as->slot1.lptr, b, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_Description_Match_AS_Path_List_By_Label_Access(as, "1"), a);
    EXPECT_EQ(prg_list_access(as->slot1.lptr, 1), a);
    EXPECT_EQ(Rtr_Description_Match_AS_Path_List_By_Label_Access(as, "3"), nullptr);
    // A match of another kind holds no AS-path lists in its first slot.
    as->kind = RTRC_POLICY_MATCH_COMMUNITY_LIST;
    // Label 1 is still in the list, so the null comes from the kind check alone.
    EXPECT_EQ(Rtr_Description_Match_AS_Path_List_By_Label_Access(as, "1"), nullptr);
    // The kind is put back before the destroy because it governs how slot1 is treated. A community
    // list match keeps text there, not a list.
    as->kind = RTRC_POLICY_MATCH_AS_PATH_LIST;
    Rtr_Policy_Match_Destroy(as);
}

TEST_F(DescriptionListsTest, LabelRemovalFromMatchTexts) {
    struct Case {
        const char *name;
        RtrT_Policy_Match_Type kind;
        const char *text;
        const char *label;
        const char *expected; // nullptr: the text goes
    };
    // In the first case both 100s go, and 200 and 300 are joined by one blank. The blanks case
    // drops the leading, trailing and repeated blanks too, leaving just 8. In the last case 100
    // and 1000 survive although both begin with 10.
    const Case cases[] = {
        {"every occurrence goes", RTRC_POLICY_MATCH_COMMUNITY_LIST, "100 200 100 300", "100", "200 300"},
        {"last word leaves NULL", RTRC_POLICY_MATCH_COMMUNITY_LIST, "100", "100", nullptr},
        {"absent label keeps the words", RTRC_POLICY_MATCH_COMMUNITY_LIST, "100 200", "400", "100 200"},
        {"extra blanks collapse", RTRC_POLICY_MATCH_ROUTE_TAG, "  7   8  7 ", "7", "8"},
        {"words are compared whole", RTRC_POLICY_MATCH_ROUTE_TAG, "10 100 1000", "10", "100 1000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        m->kind = c.kind;
        // The text has to be an owned copy, since the removal may replace it or drop it to null
        // and the match disposes of what remains.
        m->slot1.text = prg_string_copy(c.text);
        if (c.kind == RTRC_POLICY_MATCH_ROUTE_TAG) Rtr_Description_Match_Tag_By_Label_Remove(m, c.label);
        else Rtr_Description_Match_Community_List_By_Label_Remove(m, c.label);
        if (c.expected) EXPECT_STREQ(m->slot1.text, c.expected);
        else EXPECT_EQ(m->slot1.text, nullptr);
        Rtr_Policy_Match_Destroy(m);
    }
    Rtr_Description_Match_Tag_By_Label_Remove(nullptr, "1");
    RtrT_Policy_Match *empty = Rtr_Policy_Match_Create();
    empty->kind = RTRC_POLICY_MATCH_COMMUNITY_LIST;
    Rtr_Description_Match_Community_List_By_Label_Remove(empty, "1"); // no text: nothing happens
    EXPECT_EQ(empty->slot1.text, nullptr);
    Rtr_Policy_Match_Destroy(empty);
}
