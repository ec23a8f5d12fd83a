/* The route-map writer through the attribute pass on nodes of the shipped "router" model: route
 * maps with their terms, match rows, set rows, default actions and default sets. */
#include <cstring>
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/routemap_writer.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_policy.h"
#include "run/rtr_description_lists.h"

namespace attrs_test {
namespace {

using test_support::cell_symbol;

// One row per route map. Below a row, "Map Configuration" has one row per term, and each term has
// its "Match Info" and "Set Info" rows, so most paths in these tests carry three indexes.
const std::string kMaps = "IP Routing Parameters.Route Map Configuration";

// Copies a text, with its terminator, into memory from prg_mem_alloc. The policy records take such
// texts over and free them, so a literal or a std::string buffer must not be stored in them
// directly.
char *dup(const char *s) {
    char *out = static_cast<char *>(prg_mem_alloc(std::strlen(s) + 1));
    std::memcpy(out, s, std::strlen(s) + 1);
    return out;
}

// Each name is copied and appended at the tail, so the list keeps the order given and the joined
// cell texts below can rely on it.
PrgT_List *texts(std::initializer_list<const char *> names) {
    PrgT_List *l = prg_list_create();
    for (const char *n : names) prg_list_insert(l, dup(n), PRGC_LISTPOS_TAIL);
    return l;
}

// The helpers attach every new object to its parent at once. The tests get their policies from the
// router description, so all of it is released with that description and there is no teardown
// here.
class RoutemapWriterTest : public AttrsTest {
protected:
    // A null name leaves the term unnamed. The writer then shows its position among the policy's
    // terms, counted from 0, in place of a name.
    static RtrT_Policy_Term *term(RtrT_Policy *p, const char *name, int32_t action) {
        RtrT_Policy_Term *t = Rtr_Policy_Term_Create();
        if (name) Rtr_Policy_Term_Name_Set(t, name);
        t->term_action = action;
        prg_list_insert(p->term_lptr, t, PRGC_LISTPOS_TAIL);
        return t;
    }
    // The match comes back with its slots unset. Which slot and which member the caller has to
    // fill depends on the kind.
    static RtrT_Policy_Match *match(RtrT_Policy_Term *t, int32_t kind, int32_t direction = 0) {
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        m->kind = kind;
        m->direction = direction;
        prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        return m;
    }
    // Takes a list and not a term, because a policy's default set list is filled with the same
    // kind of actions.
    static RtrT_Policy_Action *action(PrgT_List *l, int32_t kind) {
        RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
        a->kind = kind;
        prg_list_insert(l, a, PRGC_LISTPOS_TAIL);
        return a;
    }
};

TEST_F(RoutemapWriterTest, NoRouteMapsLeaveTheTableAlone) {
    const EtsT_Obj_Handle n = shipped_router("R0");
    // The description has no policies at all; the pass must neither add a row nor report anything.
    Rtr_Attrs_From_Description_Set(desc(n), nullptr, 1);
    EXPECT_EQ(count(n, kMaps), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(RoutemapWriterTest, TermsMatchesAndSetsOfARouteMap) {
    const EtsT_Obj_Handle n = shipped_router("R1");
    RtrT_Router_Desc *d = desc(n);
    // Asking for a label that is not there yet creates the policy in the description, which keeps
    // it.
    RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(d, "RM-OUT");
    p->default_action = RTRC_POLICY_ACTION_DENY;

    /* unnamed term 0: prefix lists and an access list, an interface pair, a community list */
    RtrT_Policy_Term *t0 = term(p, nullptr, RTRC_POLICY_ACTION_PERMIT);
    // The direction 2 is written as "To"; the packet length match below uses 1 for "From".
    RtrT_Policy_Match *dst = match(t0, RTRC_POLICY_MATCH_DESTINATION, 2);
    // Slot 1 holds the prefix lists and slot 2 the access lists. A destination match joins them
    // into one cell, with spaces inside a list and a comma between the two: "pl1 pl2,101".
    dst->slot1.lptr = texts({"pl1", "pl2"});
    dst->slot2.lptr = texts({"101"});
    match(t0, RTRC_POLICY_MATCH_INTERFACE)->slot1.lptr = texts({"Gi0/1", "Gi0/2"});
    // Longer than the cell text can be: of the 300 characters only the first 254 are written.
    match(t0, RTRC_POLICY_MATCH_COMMUNITY_LIST)->slot1.text = dup(std::string(300, 'c').c_str());
    RtrT_Policy_Action *metric = action(t0->action_lptr, RTRC_POLICY_SET_METRIC);
    // For a metric the pair holds the operator first and the number second, so 0 and 20 give "Add
    // To [+=]" and "20".
    metric->slot[0].pair[0] = 0;
    metric->slot[0].pair[1] = 20;
    RtrT_Policy_Action *comm = action(t0->action_lptr, RTRC_POLICY_SET_COMMUNITY);
    // A community action keeps its value in slot 0 and its operator in slot 2. The two ones are
    // therefore unrelated: the first is "NO_ADVERTISE", the second "Add To [+=]".
    comm->slot[0].value = 1;
    comm->slot[2].value = 1;
    RtrT_Policy_Action *comm2 = action(t0->action_lptr, RTRC_POLICY_SET_COMMUNITY);
    // The value 4 means that the community is the text in slot 1. Slot 2 is left as created, which
    // is written as "Set As [=]".
    comm2->slot[0].value = 4;
    comm2->slot[1].text = dup("65000:100");
    RtrT_Policy_Action *origin = action(t0->action_lptr, RTRC_POLICY_SET_ORIGIN);
    // Here the first number is no operator but the origin, 0 for "EGP", and the second is the AS
    // written after it: "EGP 65001".
    origin->slot[0].pair[0] = 0;
    origin->slot[0].pair[1] = 65001;
    RtrT_Policy_Action *prepend = action(t0->action_lptr, RTRC_POLICY_SET_AS_PATH);
    prepend->slot[0].value = 1;
    prepend->slot[1].text = dup("65000 65000");
    RtrT_Policy_Action *eigrp = action(t0->action_lptr, RTRC_POLICY_SET_EIGRP_METRIC);
    const double parts[] = {10000, 100, 255, 1, 1500};
    // The five numbers go into the odd slots 1, 3, 5, 7 and 9. The writer prints them in that
    // order, without decimals and separated by commas.
    for (int i = 0; i < 5; ++i) eigrp->slot[1 + 2 * i].real = parts[i];

    /* unnamed term 1: only an LSA match, which writes nothing, so the term is removed */
    match(term(p, nullptr, RTRC_POLICY_ACTION_PERMIT), RTRC_POLICY_MATCH_LSA);

    /* unnamed term 2: no matches ("None"), a tag and a metric type; an action outside 0..3 */
    RtrT_Policy_Term *t2 = term(p, nullptr, 9);
    RtrT_Policy_Action *tag = action(t2->action_lptr, RTRC_POLICY_SET_ROUTE_TAG);
    // The pair is the other way round from the metric's: the tag comes first and the operator
    // second, so 77 is the value and 3 is written as "Set As [=]".
    tag->slot[0].pair[0] = 77;
    tag->slot[0].pair[1] = 3;
    RtrT_Policy_Action *mtype = action(t2->action_lptr, RTRC_POLICY_SET_METRIC_TYPE);
    // Only the type is given. It is written as "External", while the operation cell gets no
    // symbol.
    mtype->slot[0].pair[1] = 0;

    /* a named term: origin and packet length, a metric with an operator that writes no operation */
    RtrT_Policy_Term *t3 = term(p, "10", RTRC_POLICY_ACTION_NEXT_TERM);
    // The origin 0 gives an "EGP" row. The unknown one after it gives none, so the packet length
    // match takes row 1 although it was added third.
    match(t3, RTRC_POLICY_MATCH_ORIGIN)->slot1.value = 0;
    match(t3, RTRC_POLICY_MATCH_ORIGIN)->slot1.value = 1; /* not a known origin: no row */
    RtrT_Policy_Match *len = match(t3, RTRC_POLICY_MATCH_PACKET_LENGTH, 1);
    // The comparison comes first and the length second: 2 and 1000 read as "Greater Than" and
    // "1000".
    len->slot1.pair[0] = 2;
    len->slot1.pair[1] = 1000;
    RtrT_Policy_Action *div = action(t3->action_lptr, RTRC_POLICY_SET_METRIC);
    // The operator 3 has no operation for a metric, so that cell stays without a symbol. The value
    // 20 is still written.
    div->slot[0].pair[0] = 3;
    div->slot[0].pair[1] = 20;

    // A new policy has no default set list, so it is made here and then belongs to the policy.
    p->default_set_action_lptr = prg_list_create();
    RtrT_Policy_Action *lp = action(p->default_set_action_lptr, RTRC_POLICY_SET_LOCAL_PREF);
    lp->slot[0].pair[0] = 5;
    lp->slot[0].pair[1] = 200;

    Rtr_Description_Policy_By_Label_Get(d, "EMPTY"); /* no terms, default action never set */

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    ASSERT_EQ(count(n, kMaps), 2);
    const std::string m0 = kMaps + " [0]";
    const std::string terms = m0 + ".Map Configuration";
    // Four terms were added but the one with only an LSA match is gone, so row 1 holds term "2"
    // and row 2 the named term "10". The number shown is the position in the policy, not in the
    // table.
    ASSERT_EQ(count(n, terms), 3);
    const std::string r0 = terms + " [0]", r1 = terms + " [1]", r2 = terms + " [2]";
    struct cell {
        std::string path, expected;
    };
    const cell cells[] = {
        {m0 + ".Map Label", "RM-OUT"},
        {m0 + ".Default Action", "Deny"},
        {m0 + ".Default Set Info [0].Set Attribute", "Local Preference"},
        {m0 + ".Default Set Info [0].Set Operation", "Set As [=]"},
        {m0 + ".Default Set Info [0].Set Value", "200"},
        {r0 + ".Term", "0"},
        {r0 + ".Action", "Permit"},
        {r0 + ".Match Info [0].Match Property", "IP Address"},
        {r0 + ".Match Info [0].Match Condition", "Prefix Filter/Access List"},
        {r0 + ".Match Info [0].Match Value", "pl1 pl2,101"},
        {r0 + ".Match Info [0].Direction", "To"},
        {r0 + ".Match Info [1].Match Property", "Interface"},
        {r0 + ".Match Info [1].Match Condition", "Is One Of"},
        {r0 + ".Match Info [1].Match Value", "Gi0/1 Gi0/2"},
        {r0 + ".Match Info [2].Match Condition", "Community List"},
        {r0 + ".Match Info [2].Match Value", std::string(254, 'c')},
        {r0 + ".Set Info [0].Set Attribute", "Metric"},
        {r0 + ".Set Info [0].Set Operation", "Add To [+=]"},
        {r0 + ".Set Info [0].Set Value", "20"},
        {r0 + ".Set Info [1].Set Attribute", "Community"},
        {r0 + ".Set Info [1].Set Operation", "Add To [+=]"},
        {r0 + ".Set Info [1].Set Value", "NO_ADVERTISE"},
        {r0 + ".Set Info [2].Set Operation", "Set As [=]"},
        {r0 + ".Set Info [2].Set Value", "65000:100"},
        {r0 + ".Set Info [3].Set Attribute", "Origin"},
        {r0 + ".Set Info [3].Set Value", "EGP 65001"},
        {r0 + ".Set Info [4].Set Attribute", "AS Path"},
        {r0 + ".Set Info [4].Set Operation", "Prepend"},
        {r0 + ".Set Info [4].Set Value", "65000 65000"},
        {r0 + ".Set Info [5].Set Value", "10000, 100, 255, 1, 1500"},
        {r1 + ".Term", "2"},
        {r1 + ".Match Info", "None"},
        {r1 + ".Set Info [0].Set Attribute", "Route Tag"},
        {r1 + ".Set Info [0].Set Operation", "Set As [=]"},
        {r1 + ".Set Info [0].Set Value", "77"},
        {r1 + ".Set Info [1].Set Attribute", "Metric Type"},
        {r1 + ".Set Info [1].Set Value", "External"},
        {r2 + ".Term", "10"},
        {r2 + ".Action", "Next Term"},
        {r2 + ".Match Info [0].Match Property", "Origin"},
        {r2 + ".Match Info [0].Match Value", "EGP"},
        {r2 + ".Match Info [1].Match Property", "Packet Length"},
        {r2 + ".Match Info [1].Match Condition", "Greater Than"},
        {r2 + ".Match Info [1].Match Value", "1000"},
        {r2 + ".Match Info [1].Direction", "From"},
        {r2 + ".Set Info [0].Set Value", "20"},
        {kMaps + " [1].Map Label", "EMPTY"},
        {kMaps + " [1].Map Configuration", "None"},
    };
    for (const cell &c : cells) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(cell_symbol(n, c.path), c.expected);
    }
    // The counts catch rows too many, which the cell checks above would not notice.
    EXPECT_EQ(count(n, r2 + ".Match Info"), 2);
    EXPECT_EQ(count(n, r0 + ".Set Info"), 6);
    // These four cells were given a number without a symbol or no operation at all, and
    // cell_symbol reports them as "<unreadable>".
    EXPECT_EQ(cell_symbol(n, r1 + ".Action"), "<unreadable>");
    EXPECT_EQ(cell_symbol(n, r2 + ".Set Info [0].Set Operation"), "<unreadable>");
    EXPECT_EQ(cell_symbol(n, r1 + ".Set Info [1].Set Operation"), "<unreadable>");
    EXPECT_EQ(cell_symbol(n, kMaps + " [1].Default Action"), "<unreadable>");
    EXPECT_TRUE(messages().empty());
}

TEST_F(RoutemapWriterTest, AddressRowsAndAsPathLists) {
    const EtsT_Obj_Handle n = shipped_router("R2");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(d, "RM");
    RtrT_Policy_Term *t = term(p, "a", RTRC_POLICY_ACTION_PERMIT);
    RtrT_Policy_Match *addr = match(t, RTRC_POLICY_MATCH_ADDRESS);
    // Unlike a destination match, an address match gives a row for each entry: two for the prefix
    // lists, one for the access list and one for the address in slot 3.
    addr->slot1.lptr = texts({"P1", "P2"});
    addr->slot2.lptr = texts({"ACL"});
    RtrT_Address *a = Rtr_Address_Create();
    a->value = Rtr_Address_String_To_Value("10.1.0.0");
    a->mask = 0xFFFF0000u;
    addr->slot3.ptr = a;
    // The AS path lists are created in the description under their labels. The match below only
    // collects pointers to them, and its row joins the labels: "10 PATHS".
    RtrT_AS_Path_List *l1 = Rtr_Description_AS_Path_List_By_Label_Get(d, "10", nullptr);
    RtrT_AS_Path_List *l2 = Rtr_Description_AS_Path_List_By_Label_Get(d, "PATHS", nullptr);
    RtrT_Policy_Match *asp = match(t, RTRC_POLICY_MATCH_AS_PATH_LIST);
    asp->slot1.lptr = prg_list_create();
    prg_list_insert(asp->slot1.lptr, l1, PRGC_LISTPOS_TAIL);
    prg_list_insert(asp->slot1.lptr, l2, PRGC_LISTPOS_TAIL);
    RtrT_Policy_Match *nh = match(t, RTRC_POLICY_MATCH_NEXT_HOP);
    // The next hop is a bare text without a mask, so the writer adds the one for a single host,
    // 255.255.255.255.
    nh->slot3.text = dup("10.0.0.1");

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string mi = kMaps + " [0].Map Configuration [0].Match Info";
    // Four rows come from the address match, one from the path lists and one from the next hop.
    // The order of the matches in the term is kept.
    ASSERT_EQ(count(n, mi), 6);
    const std::pair<const char *, const char *> rows[] = {{"Prefix Filter", "P1"},      {"Prefix Filter", "P2"},
                                                          {"IP Access List", "ACL"},    {"Equals", "10.1.0.0 255.255.0.0"},
                                                          {"AS Path List", "10 PATHS"}, {"Equals", "10.0.0.1 255.255.255.255"}};
    for (int i = 0; i < 6; ++i) {
        const std::string row = mi + " [" + std::to_string(i) + "]";
        SCOPED_TRACE(row);
        EXPECT_EQ(cell_symbol(n, row + ".Match Condition"), rows[i].first);
        EXPECT_EQ(cell_symbol(n, row + ".Match Value"), rows[i].second);
    }
    EXPECT_EQ(cell_symbol(n, mi + " [5].Match Property"), "Next Hop");
}

TEST_F(RoutemapWriterTest, RowsThatGiveNothingAreTakenBack) {
    const EtsT_Obj_Handle n = shipped_router("R3");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(d, "RM");
    /* destination and next hop without lists, address or text give no row: the rows after them
     * take their places */
    RtrT_Policy_Term *a = term(p, "a", RTRC_POLICY_ACTION_PERMIT);
    match(a, RTRC_POLICY_MATCH_METRIC)->slot1.value = 5;
    match(a, RTRC_POLICY_MATCH_DESTINATION);
    // Together with the destination match above it, this sits between two matches that do give
    // rows, so a row not taken back would leave a gap before "Route Tag".
    match(a, RTRC_POLICY_MATCH_NEXT_HOP);
    match(a, RTRC_POLICY_MATCH_ROUTE_TAG)->slot1.text = dup("7");
    /* a term whose only match gives no row is taken back with it; the next term takes its row */
    match(term(p, "b", RTRC_POLICY_ACTION_DENY), RTRC_POLICY_MATCH_DESTINATION);
    match(term(p, "c", RTRC_POLICY_ACTION_PERMIT), RTRC_POLICY_MATCH_METRIC)->slot1.value = 9;

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string t = kMaps + " [0].Map Configuration";
    // Three terms were added and the middle one is gone. Row 1 must then show "c" with its own
    // action "Permit", not the "Deny" of the term taken back.
    ASSERT_EQ(count(n, t), 2);
    EXPECT_EQ(count(n, t + " [0].Match Info"), 2);
    EXPECT_EQ(count(n, t + " [1].Match Info"), 1);
    expect_texts(n, {
                        {t + " [0].Term", "a"},
                        {t + " [0].Match Info [0].Match Property", "Metric"},
                        {t + " [0].Match Info [0].Match Value", "5"},
                        {t + " [0].Match Info [1].Match Property", "Route Tag"},
                        {t + " [0].Match Info [1].Match Value", "7"},
                        {t + " [1].Term", "c"},
                        {t + " [1].Action", "Permit"},
                        {t + " [1].Match Info [0].Match Value", "9"},
                    });
}

/* Every match kind that holds a text or a number, and every set kind the other tests leave out,
 * gives its row; a policy only named as an IOS-XR route policy gives no route-map row. */
TEST_F(RoutemapWriterTest, EachKindWritesItsRow) {
    const EtsT_Obj_Handle n = shipped_router("R4");
    RtrT_Router_Desc *d = desc(n);
    // The type is the only thing that sets this policy apart. It was added before "RM", so if it
    // made a row, "RM" would not be at index 0.
    Rtr_Description_Policy_By_Label_Get(d, "XR-POLICY")->type_code = RTRC_POLICY_TYPE_REFERENCE;
    RtrT_Policy_Term *t = term(Rtr_Description_Policy_By_Label_Get(d, "RM"), "k", RTRC_POLICY_ACTION_PERMIT);
    const struct {
        int32_t kind;
        const char *property, *condition, *value; /* condition nullptr: a text row */
    } matches[] = {
        {RTRC_POLICY_MATCH_AS_PATH_LENGTH, "AS Path Length", "Equals", "3"},
        {RTRC_POLICY_MATCH_REDIST_PROTOCOL, "Redistribution Protocol", nullptr, "ospf"},
        {RTRC_POLICY_MATCH_SOURCE_PORT, "Source Port", "Equals", "53"},
        {RTRC_POLICY_MATCH_DESTINATION_PORT, "Destination Port", "Equals", "80"},
        {RTRC_POLICY_MATCH_IP_PRECEDENCE, "IP Precedence", "Equals", "5"},
        {RTRC_POLICY_MATCH_NEIGHBOR, "Neighbor", nullptr, "10.0.0.9"},
        {RTRC_POLICY_MATCH_ROUTE_POLICY, "Route Policy", nullptr, "P"},
        {RTRC_POLICY_MATCH_RIB, "RIB", nullptr, "inet.0"},
        {RTRC_POLICY_MATCH_ADDRESS_FAMILY, "Address Family", nullptr, "inet"},
        {RTRC_POLICY_MATCH_COLOR, "Color", nullptr, "red"},
        {RTRC_POLICY_MATCH_AREA, "Area", nullptr, "0.0.0.1"},
        {RTRC_POLICY_MATCH_EXTERNAL, "External", "Equals", "2"},
        {RTRC_POLICY_MATCH_GROUP_ADDRESS, "Group Address", nullptr, "239.1.1.1"},
        {RTRC_POLICY_MATCH_HOST_IP, "Host IP", nullptr, "10.0.0.7"},
        {RTRC_POLICY_MATCH_LEVEL, "Level", "Equals", "2"},
        {RTRC_POLICY_MATCH_ROUTE_TYPE, "Route Type", nullptr, "External Type 2"},
    };
    for (const auto &m : matches) {
        RtrT_Policy_Match *r = match(t, m.kind);
        // The route type has to be tested first: it has no condition in the table, yet it is
        // stored as a number and only written as a text. For the other kinds the condition tells
        // which member to fill.
        if (m.kind == RTRC_POLICY_MATCH_ROUTE_TYPE) r->slot1.value = RTRC_POLICY_ROUTE_TYPE_EXTERNAL_2;
        else if (m.condition) r->slot1.value = std::stoi(m.value);
        else r->slot1.text = dup(m.value);
    }
    const struct {
        int32_t kind;
        const char *attribute, *operation, *value; /* operation nullptr: none */
    } sets[] = {
        {RTRC_POLICY_SET_INTERFACE, "Interface Name", nullptr, "Null0"},
        {RTRC_POLICY_SET_NEXT_HOP, "Next Hop", nullptr, "10.0.0.1"},
        {RTRC_POLICY_SET_NEXT_HOP_LSP, "Next Hop LSP", "Matches", "LSP1"},
        {RTRC_POLICY_SET_WEIGHT, "Weight", "Subtract From [-=]", "7"},
        {RTRC_POLICY_SET_IP_PRECEDENCE, "IP Precedence", "Set As [=]", "5"},
        {RTRC_POLICY_SET_IP_TOS, "IP ToS", "Set As [=]", "4"},
        {RTRC_POLICY_SET_DEFAULT_INTERFACE, "Default Interface Name", nullptr, "Null1"},
        {RTRC_POLICY_SET_DEFAULT_NEXT_HOP, "Default Next Hop", nullptr, "10.0.0.2"},
        {RTRC_POLICY_SET_EXT_COMMUNITY, "Extcommunity", "Subtract From [-=]", "NO_EXPORT_SUB_CONFED"},
        {RTRC_POLICY_SET_COS_NEXT_HOP_MAP, "CoS Next Hop Map", nullptr, "NHM"},
        {RTRC_POLICY_SET_METRIC_IGP, "Metric IGP", "Add To [+=]", "5"},
        {RTRC_POLICY_SET_METRIC_MIN_IGP, "Metric Min IGP", "Add To [+=]", "3"},
        {RTRC_POLICY_SET_COLOR, "Color", nullptr, "blue"},
        {RTRC_POLICY_SET_NEXT_HOP_IN_VRF, "Next Hop (In-Vrf)", nullptr, "10.0.0.3"},
        {RTRC_POLICY_SET_DAMPING, "Damping", nullptr, "DAMP"},
        {RTRC_POLICY_SET_PREFERENCE, "Preference", "Set As [=]", "170"},
        {RTRC_POLICY_SET_TYPE, "Type", "Add To [+=]", "2"},
        {RTRC_POLICY_SET_METRIC_TYPE, "Metric Type", nullptr, "Internal"},
        {RTRC_POLICY_SET_METRIC_TYPE, "Metric Type", "Set As [=]", "2"},
        {RTRC_POLICY_SET_ORIGIN, "Origin", nullptr, "Incomplete"},
    };
    for (const auto &c : sets) {
        RtrT_Policy_Action *a = action(t->action_lptr, c.kind);
        RtrT_Policy_Slot *slot = a->slot;
        // The kinds keep their operator and value in different places, so each group fills its own
        // slots. The expected texts in the table double as the input wherever they can be
        // converted.
        switch (c.kind) {
        case RTRC_POLICY_SET_NEXT_HOP_LSP: {
            // The name is static because it must outlive this loop and be readable when the pass
            // runs. A copy from dup would have no owner to free it.
            static char lsp[] = "LSP1"; /* the action does not own its LSP's name */
            slot[0].value = RTRC_POLICY_OP_MATCHES;
            slot[1].text = lsp;
            break;
        }
        case RTRC_POLICY_SET_WEIGHT:
            slot[0].pair[0] = RTRC_POLICY_OP_SUBTRACT;
            slot[0].pair[1] = 7;
            break;
        case RTRC_POLICY_SET_IP_PRECEDENCE:
        case RTRC_POLICY_SET_IP_TOS:
        case RTRC_POLICY_SET_PREFERENCE:
            slot[0].pair[0] = RTRC_POLICY_OP_SET;
            slot[0].pair[1] = std::stoi(c.value);
            break;
        case RTRC_POLICY_SET_TYPE:
            slot[0].pair[0] = RTRC_POLICY_OP_ADD;
            slot[0].pair[1] = 2;
            break;
        case RTRC_POLICY_SET_EXT_COMMUNITY:
            // As with plain communities, the value sits in slot 0 and the operator in slot 2.
            // Deleting is written as "Subtract From [-=]".
            slot[0].value = RTRC_COMMUNITY_NO_EXPORT_SUBCONFED;
            slot[2].value = RTRC_COMMUNITY_OP_DELETE;
            break;
        case RTRC_POLICY_SET_METRIC_IGP:
        case RTRC_POLICY_SET_METRIC_MIN_IGP:
            // These kinds hold a real number in slot 1. The added 0.4 shows that a whole number is
            // written: 5.4 gives "5" and 3.4 gives "3". No operator is stored, yet "Add To [+=]"
            // is expected.
            slot[1].real = std::stod(c.value) + 0.4;
            break;
        case RTRC_POLICY_SET_METRIC_TYPE:
            slot[0].pair[0] = RTRC_POLICY_OP_SET;
            // The kind is in the table twice, and the presence of an operation picks the value.
            // Both store the set operator, but it is written only for type 2; the internal type
            // gives its name and no operation.
            slot[0].pair[1] = c.operation ? RTRC_POLICY_METRIC_TYPE_2 : RTRC_POLICY_METRIC_TYPE_INTERNAL;
            break;
        case RTRC_POLICY_SET_ORIGIN:
            // The origin stands in the first number and no AS is given, so the cell holds
            // "Incomplete" alone.
            slot[0].pair[0] = RTRC_POLICY_ORIGIN_INCOMPLETE;
            break;
        default:
            // The remaining kinds hold one text in slot 0. The action owns it, so it is a copy.
            slot[0].text = dup(c.value);
            break;
        }
    }

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    ASSERT_EQ(count(n, kMaps), 1) << "the route policy's name alone makes no route map";
    EXPECT_EQ(cell_symbol(n, kMaps + " [0].Map Label"), "RM");
    const std::string row = kMaps + " [0].Map Configuration [0]";
    // Each entry of the table has to give exactly one row. The loop below relies on this, as it
    // uses the table index as the row index.
    ASSERT_EQ(count(n, row + ".Match Info"), static_cast<int32_t>(std::size(matches)));
    for (std::size_t i = 0; i < std::size(matches); ++i) {
        const std::string r = row + ".Match Info [" + std::to_string(i) + "]";
        SCOPED_TRACE(r);
        EXPECT_EQ(cell_symbol(n, r + ".Match Property"), matches[i].property);
        // A null condition marks a text row, where the writer sets no condition and the cell has
        // no symbol to read.
        EXPECT_EQ(cell_symbol(n, r + ".Match Condition"), matches[i].condition ? matches[i].condition : "<unreadable>");
        EXPECT_EQ(cell_symbol(n, r + ".Match Value"), matches[i].value);
    }
    ASSERT_EQ(count(n, row + ".Set Info"), static_cast<int32_t>(std::size(sets)));
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        const std::string r = row + ".Set Info [" + std::to_string(i) + "]";
        SCOPED_TRACE(r);
        EXPECT_EQ(cell_symbol(n, r + ".Set Attribute"), sets[i].attribute);
        // A null operation is read the same way, for text values and for the internal metric type
        // and the origin.
        EXPECT_EQ(cell_symbol(n, r + ".Set Operation"), sets[i].operation ? sets[i].operation : "<unreadable>");
        EXPECT_EQ(cell_symbol(n, r + ".Set Value"), sets[i].value);
    }
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace attrs_test
