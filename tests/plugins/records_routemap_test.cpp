/* IOS route maps the stand-in plugins build: clauses as terms named by their sequence, match
 * conditions and set actions in their record slots, statements they cannot read reported with
 * their line, and every clause of the campus border routers' files reaching the records. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_policy.h"
#include "run/rtr_description_lists.h"

namespace {

// Checks how route-map text ends up as policies, terms, matches and actions in a router
// description. Each test parses a configuration, passes it through the fixture's build, finds a
// policy by label and walks its term, match and action lists with the typed accessor declared
// here. The fixture keeps all built devices until tear-down, so pointers from several builds in
// one test stay usable together. Some tests also read the parser's issue list, because a clause
// that cannot be represented must be reported as well as left out. The last test compares counts
// taken from the raw text with counts taken from the records.
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    // Nothing checks the type or the index here: the caller names the element type the list really
    // holds and asserts the list size beforehand.
    return static_cast<T *>(prg_list_access(list, i));
}

class RouteMapRecordsTest : public PoolBalanceTest {
protected:
    // The defaults have to be in place before a test builds its first device.
    void SetUp() override { rdv_default_values_init(); }
    void TearDown() override {
        // Releasing here, not in the test bodies, also covers a test that an ASSERT ends early.
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // Takes a parsed configuration instead of text, so a test can look at the parser's issues and
    // the built records of one and the same parse.
    RtrT_Router_Desc *make(const rtrcfg::DeviceConfig &config) {
        RtrT_Device *device = rtrrec::build_device(config, "r.cfg");
        EXPECT_NE(device, nullptr);
        // EXPECT has already marked the failure; returning null lets the caller's ASSERT_NE stop
        // the test, and no null device enters the list that tear-down releases.
        if (device == nullptr) return nullptr;
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }

    /* The first term of the route map `label` of the file's description; null when none. */
    const RtrT_Policy_Term *first_term(const char *text, const char *label) {
        // A failed build gives a null description, which the next line turns into a null policy
        // instead of looking up a label in it.
        RtrT_Router_Desc *d = make(rtrcfg::parse_any(text));
        RtrT_Policy *p = d ? Rtr_Description_Policy_By_Label_Access(d, label) : nullptr;
        // A policy without terms also gives null, so element 0 is not read from an empty list.
        return p && prg_list_size(p->term_lptr) > 0 ? at<RtrT_Policy_Term>(p->term_lptr, 0) : nullptr;
    }

private:
    // Holds one entry for each successful build; the route-source and campus tests build several
    // devices in a loop.
    std::vector<RtrT_Device *> devices_;
};

// Map OUT has clauses 10, 20 and 30 and map IN has one clause without action or sequence. Clause
// 10 holds readable statements throughout, clause 20 has one unreadable set, and clause 30 has an
// unreadable match, so the three show what is kept, what is skipped and what drops a whole clause.
TEST_F(RouteMapRecordsTest, ClausesMatchesAndSets) {
    const rtrcfg::DeviceConfig config = rtrcfg::parse_any("hostname r1\n"
                                                          "route-map OUT permit 10\n"
                                                          " match ip address prefix-list pl1 pl2\n"
                                                          " match community as1_community\n"
                                                          " match as-path 5\n"
                                                          " match interface GigabitEthernet0/1 GigabitEthernet0/2\n"
                                                          " match route-type external type-2\n"
                                                          " set metric +50\n"
                                                          " set local-preference 350\n"
                                                          " set community 1:2 additive\n"
                                                          " set as-path prepend 65000 65000\n"
                                                          " set origin egp 65001\n"
                                                          " set ip next-hop 10.0.0.1\n"
                                                          " set weight 200\n"
                                                          " set tag 77\n"
                                                          " set metric-type type-1\n"
                                                          "route-map OUT deny 20\n"
                                                          " match ip address 101 BLOCK\n"
                                                          " match tag 5 6\n"
                                                          " set community no-export\n"
                                                          " set metric abc\n"
                                                          "route-map OUT permit 30\n"
                                                          " match frobnicate 7\n"
                                                          "route-map IN\n"
                                                          "!\n"
                                                          "ip prefix-list pl1 permit 10.0.0.0/8\n"
                                                          "ip prefix-list pl2 permit 10.1.0.0/16\n"
                                                          "access-list 101 permit ip any any\n"
                                                          "ip access-list standard BLOCK\n"
                                                          " permit any\n");
    // The parser counts clauses, not maps: three of OUT and one of IN make 4, including clause 30,
    // which later makes no term.
    ASSERT_EQ(config.route_maps.size(), 4u);
    int32_t bad = 0;
    for (const rtrcfg::Issue &i : config.issues) bad += (i.line == 21 || i.line == 23) ? 1 : 0;
    EXPECT_EQ(bad, 2) << "the unreadable set and match are reported with their lines";
    // Index 2 is clause 30. Without its match the clause would apply to every route, so it is
    // dropped as a whole, while a bad set costs only its own action.
    EXPECT_TRUE(config.route_maps[2].left_out) << "a clause with a match not read makes no term";

    RtrT_Router_Desc *d = make(config);
    ASSERT_NE(d, nullptr);
    // The builder groups clauses by map name, so the 4 clauses become 2 policies.
    ASSERT_EQ(prg_list_size(d->policy_lptr), 2);
    RtrT_Policy *out = Rtr_Description_Policy_By_Label_Access(d, "OUT");
    ASSERT_NE(out, nullptr);
    // Clauses 10 and 20 remain; the clause left out leaves no empty term behind.
    ASSERT_EQ(prg_list_size(out->term_lptr), 2);
    RtrT_Policy_Term *t10 = at<RtrT_Policy_Term>(out->term_lptr, 0);
    // The sequence number is kept as text, the term's name.
    EXPECT_STREQ(Rtr_Policy_Term_Name_Get(t10), "10");
    EXPECT_EQ(t10->term_action, RTRC_POLICY_ACTION_PERMIT);
    // Five match statements give five entries in the order of the text, and the indexes below rely
    // on that order.
    ASSERT_EQ(prg_list_size(t10->match_lptr), 5);
    RtrT_Policy_Match *dst = at<RtrT_Policy_Match>(t10->match_lptr, 0);
    EXPECT_EQ(dst->kind, RTRC_POLICY_MATCH_DESTINATION);
    // Both prefix-list names of the one statement go into a single match, as a list in slot1.
    // Slot2 is where access lists go, as clause 20 shows, so it must be empty here.
    ASSERT_EQ(prg_list_size(dst->slot1.lptr), 2);
    EXPECT_STREQ(at<char>(dst->slot1.lptr, 1), "pl2");
    EXPECT_EQ(dst->slot2.lptr, nullptr);
    EXPECT_STREQ(at<RtrT_Policy_Match>(t10->match_lptr, 1)->slot1.text, "as1_community");
    RtrT_Policy_Match *asp = at<RtrT_Policy_Match>(t10->match_lptr, 2);
    ASSERT_EQ(prg_list_size(asp->slot1.lptr), 1);
    // The as-path slot holds list objects with a label rather than plain strings, hence the other
    // element type.
    EXPECT_STREQ(Rtr_AS_Path_List_Label_Get(at<RtrT_AS_Path_List>(asp->slot1.lptr, 0)), "5");
    EXPECT_EQ(prg_list_size(at<RtrT_Policy_Match>(t10->match_lptr, 3)->slot1.lptr), 2);
    // "external type-2" is stored as the single value 5.
    EXPECT_EQ(at<RtrT_Policy_Match>(t10->match_lptr, 4)->slot1.value, 5);

    struct SetWant {
        // Expected numbers for one action; which of them is compared depends on the kind, so a
        // number that no branch reads, such as the -1 of the next hop, has no effect.
        int32_t kind, first, second;
        const char *text;
    };
    // Listed in the order of the set statements, since row i is compared with action i. For
    // example "set local-preference 350" expects the pair 5 and 350, while "set metric +50"
    // expects 0 and 50.
    const SetWant sets[] = {
        {RTRC_POLICY_SET_METRIC, 0, 50, nullptr},     {RTRC_POLICY_SET_LOCAL_PREF, 5, 350, nullptr},
        {RTRC_POLICY_SET_COMMUNITY, 4, 0, "1:2"},     {RTRC_POLICY_SET_AS_PATH, 1, 0, "65000 65000"},
        {RTRC_POLICY_SET_ORIGIN, 0, 65001, nullptr},  {RTRC_POLICY_SET_NEXT_HOP, -1, 0, "10.0.0.1"},
        {RTRC_POLICY_SET_WEIGHT, 5, 200, nullptr},    {RTRC_POLICY_SET_ROUTE_TAG, 77, 0, nullptr},
        {RTRC_POLICY_SET_METRIC_TYPE, 5, 1, nullptr},
    };
    ASSERT_EQ(prg_list_size(t10->action_lptr), 9);
    for (int32_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const RtrT_Policy_Action *a = at<RtrT_Policy_Action>(t10->action_lptr, i);
        const SetWant &w = sets[i];
        EXPECT_EQ(a->kind, w.kind);
        // The kinds use their slots differently: the next hop is text in slot 0.
        if (w.kind == RTRC_POLICY_SET_NEXT_HOP) {
            EXPECT_STREQ(a->slot[0].text, w.text);
        } else if (w.kind == RTRC_POLICY_SET_AS_PATH || w.kind == RTRC_POLICY_SET_COMMUNITY) {
            // Communities and AS paths have a code in slot 0 and their text in slot 1, so "prepend
            // 65000 65000" reads as 1 and "65000 65000".
            EXPECT_EQ(a->slot[0].value, w.first);
            EXPECT_STREQ(a->slot[1].text, w.text);
        } else if (w.kind == RTRC_POLICY_SET_ROUTE_TAG) {
            // The tag itself, 77, is the first number of the pair; the second is left unchecked.
            EXPECT_EQ(a->slot[0].pair[0], w.first);
        } else {
            EXPECT_EQ(a->slot[0].pair[0], w.first);
            EXPECT_EQ(a->slot[0].pair[1], w.second);
        }
    }
    // Action 2 is "set community 1:2 additive", whose extra word sets a third slot.
    EXPECT_EQ(at<RtrT_Policy_Action>(t10->action_lptr, 2)->slot[2].value, 1) << "additive";

    RtrT_Policy_Term *t20 = at<RtrT_Policy_Term>(out->term_lptr, 1);
    EXPECT_EQ(t20->term_action, RTRC_POLICY_ACTION_DENY);
    RtrT_Policy_Match *acl = at<RtrT_Policy_Match>(t20->match_lptr, 0);
    // The numbered list 101 and the named list BLOCK share slot2, in the order they were written.
    ASSERT_EQ(prg_list_size(acl->slot2.lptr), 2);
    EXPECT_STREQ(at<char>(acl->slot2.lptr, 1), "BLOCK");
    // Several tags of one statement stay together as one text, "5 6", not as two matches.
    EXPECT_STREQ(at<RtrT_Policy_Match>(t20->match_lptr, 1)->slot1.text, "5 6");
    // Clause 20 has two set statements, but "set metric abc" makes no action, so the community is
    // the one that remains.
    ASSERT_EQ(prg_list_size(t20->action_lptr), 1);
    EXPECT_EQ(at<RtrT_Policy_Action>(t20->action_lptr, 0)->slot[0].value, 0) << "no-export";

    RtrT_Policy *in = Rtr_Description_Policy_By_Label_Access(d, "IN");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(prg_list_size(in->term_lptr), 1);
    // "route-map IN" gives no sequence, so the term has no name, and with no action word it counts
    // as permit.
    EXPECT_EQ(Rtr_Policy_Term_Name_Get(at<RtrT_Policy_Term>(in->term_lptr, 0)), nullptr);
    EXPECT_EQ(at<RtrT_Policy_Term>(in->term_lptr, 0)->term_action, RTRC_POLICY_ACTION_PERMIT);
}

// "match ip route-source" names the router that advertised the route, which no match property
// holds: its clause is left out and reported, never kept as a match of the route's own prefix.
TEST_F(RouteMapRecordsTest, RouteSourceLeavesItsClauseOut) {
    for (const char *match : {" match ip route-source 10 20\n", " match ip route-source prefix-list PEERS\n"}) {
        SCOPED_TRACE(match);
        const rtrcfg::DeviceConfig config = rtrcfg::parse_any(std::string("hostname r1\n"
                                                                          "route-map SRC permit 10\n"
                                                                          " match ip address prefix-list CUST\n") +
                                                              match + "route-map SRC permit 20\n");
        RtrT_Router_Desc *d = make(config);
        ASSERT_NE(d, nullptr);
        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Access(d, "SRC");
        ASSERT_NE(p, nullptr);
        // Had the clause stayed with its prefix-list match alone, it would match routes from any
        // source.
        ASSERT_EQ(prg_list_size(p->term_lptr), 1) << "only clause 20 is kept";
        EXPECT_STREQ(Rtr_Policy_Term_Name_Get(at<RtrT_Policy_Term>(p->term_lptr, 0)), "20");
        bool reported = false;
        for (const rtrcfg::Issue &i : config.issues)
            reported = reported || (i.line == 4 && i.reason.find("left out: condition not representable") != std::string::npos &&
                                    i.reason.find("the route source has no place in the model") != std::string::npos);
        EXPECT_TRUE(reported);
    }
}

// "match length MIN MAX" is a packet-length match longer than MIN - 1 and shorter than MAX + 1.
TEST_F(RouteMapRecordsTest, PacketLengthRange) {
    const RtrT_Policy_Term *t = first_term("hostname r1\n"
                                           "route-map PBR permit 10\n"
                                           " match length 100 1500\n",
                                           "PBR");
    ASSERT_NE(t, nullptr);
    // One statement becomes two matches, one for each bound, both in the same term.
    ASSERT_EQ(prg_list_size(t->match_lptr), 2);
    // The comparisons are strict, so the inclusive bounds move outwards by one: 100 becomes
    // greater than 99, and 1500 becomes less than 1501.
    const struct { int32_t comparison, length; } want[] = {{RTRC_POLICY_COMPARE_GREATER, 99}, {RTRC_POLICY_COMPARE_LESS, 1501}};
    for (int32_t i = 0; i < 2; ++i) {
        const RtrT_Policy_Match *m = at<RtrT_Policy_Match>(t->match_lptr, i);
        EXPECT_EQ(m->kind, RTRC_POLICY_MATCH_PACKET_LENGTH);
        EXPECT_EQ(m->slot1.pair[0], want[i].comparison);
        EXPECT_EQ(m->slot1.pair[1], want[i].length);
    }
}

// An IOS-XR "redistribute ... route-policy P" names P where it is used; P is no route map of its
// own (a route map of that name is kept as one).
TEST_F(RouteMapRecordsTest, IosXrRoutePolicyReferenceIsNoRouteMap) {
    RtrT_Router_Desc *d = make(rtrcfg::parse_any("hostname xr1\n"
                                                 "route-policy CONN\n"
                                                 "  pass\n"
                                                 "end-policy\n"
                                                 "router ospf 1\n"
                                                 " redistribute connected route-policy CONN\n"
                                                 " redistribute static route-policy UNDEFINED\n"
                                                 " area 0\n"));
    ASSERT_NE(d, nullptr);
    RtrT_Policy *p = Rtr_Description_Policy_By_Label_Access(d, "CONN");
    ASSERT_NE(p, nullptr) << "the redistribution names its policy";
    // The policy exists so that the redistribution has something to name. Its type marks it as a
    // reference, and it has no terms, so the "pass" of its body must not show up as one.
    EXPECT_EQ(p->type_code, RTRC_POLICY_TYPE_REFERENCE);
    EXPECT_EQ(prg_list_size(p->term_lptr), 0);
    /* the router commits no redistribution attaching a policy it does not hold */
    EXPECT_EQ(Rtr_Description_Policy_By_Label_Access(d, "UNDEFINED"), nullptr);
}

// Every route-map clause, match and set of the campus border routers reaches the records.
TEST_F(RouteMapRecordsTest, CampusBorderRoutersKeepEveryClause) {
    // Declares dir, the directory under which the loop finds the three files.
    SHARED_DATA_DIR(dir, "samples/example-campus/configs");
    for (const char *name : {"as1border1.cfg", "as2border1.cfg", "as3border2.cfg"}) {
        SCOPED_TRACE(name);
        std::string text, error;
        ASSERT_TRUE(rtrcfg::read_config_file((dir / name).c_str(), rtrcfg::kMaxConfigBytes, text, error)) << error;
        int32_t clauses = 0, lines = 0;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            // A last line without a line break ends at the end of the text; pos then moves past it
            // and the loop stops.
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            // Clauses start in the first column, while matches and sets are indented by one space,
            // so the leading space keeps other text from being counted.
            if (line.rfind("route-map ", 0) == 0) ++clauses;
            else if (line.rfind(" match ", 0) == 0 || line.rfind(" set ", 0) == 0) ++lines;
        }
        // Without this a file holding no route map would pass, as 0 equals 0.
        ASSERT_GT(clauses, 0);
        RtrT_Router_Desc *d = make(rtrcfg::parse_any(text));
        ASSERT_NE(d, nullptr);
        int32_t terms = 0, rows = 0;
        for (int32_t i = 0; i < prg_list_size(d->policy_lptr); ++i) {
            RtrT_Policy *p = at<RtrT_Policy>(d->policy_lptr, i);
            terms += prg_list_size(p->term_lptr);
            for (int32_t t = 0; t < prg_list_size(p->term_lptr); ++t) {
                RtrT_Policy_Term *term = at<RtrT_Policy_Term>(p->term_lptr, t);
                // One row for each statement is the assumption here. It would not hold for "match
                // length", which makes two matches, so a file using it needs another count.
                rows += prg_list_size(term->match_lptr) + prg_list_size(term->action_lptr);
            }
        }
        EXPECT_EQ(terms, clauses);
        EXPECT_EQ(rows, lines);
    }
}

} // namespace
