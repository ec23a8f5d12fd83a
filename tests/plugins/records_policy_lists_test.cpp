/* BGP policy lists, damping templates, default routes, JunOS policy statements and firewall
 * filters as the stand-in plugins build them, in both JunOS forms; unreadable statements
 * reported with their file and line. */
#include "records_build_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_firewall_filter.h"

namespace {

// Builds one router description per configuration text and walks its policy lists down to single
// entries, for IOS, NX-OS, IOS-XR and JunOS input. A test hands its text to make(), finds a list
// by label or position and compares its fields with the statements. messages() is the other half
// of the check: text read in full leaves none, the rest leaves a report with its line. Tests that
// count messages over several builds clear them in between. text_at() reads a list whose elements
// are themselves strings.
const char *text_at(PrgT_List *l, int32_t i) { return at<const char>(l, i); }

// Adds nothing to RecordsBuildTest; the subclass gives these tests a suite name of their own.
class PolicyListRecordsTest : public RecordsBuildTest {};

// One text holds every IOS list statement of this test, so it also shows that lists of different
// kinds do not mix: the two extcommunity lists must not turn up among the four community lists,
// nor the gateway among the static routes.
TEST_F(PolicyListRecordsTest, IosListsDampeningAndDefaultRoutes) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "router bgp 65000\n"
                               " bgp dampening 30 750 2000 120\n"
                               "ip as-path access-list 20 permit ^64500_\n"
                               "ip as-path access-list 20 deny .*\n"
                               "ip as-path access-list 20 seq 30 permit ^64501$\n" /* NX-OS writes the sequence */
                               "ip community-list 10 permit 64500:100 no-export\n"
                               "ip community-list 110 deny _65000:.*_\n"
                               "ip community-list standard CUST permit 65000:1\n"
                               "ip community-list expanded as1_community permit _1:\n"
                               "ip extcommunity-list standard VPN permit rt 65000:1 rt 65000:2 soo 65000:9\n"
                               "ip extcommunity-list 100 permit RT:65000:.*\n"
                               "ip default-network 10.0.0.0\n"
                               "ip default-network 172.16.0.0\n"
                               "ip default-gateway 192.168.1.254\n");
    // ASSERT rather than EXPECT wherever a pointer is used afterwards: a failed ASSERT ends the
    // test, where a failed EXPECT would go on and dereference null.
    ASSERT_NE(d, nullptr);
    RtrT_AS_Path_List *ap = Rtr_Description_AS_Path_List_By_Label_Access(d, "20");
    ASSERT_NE(ap, nullptr);
    EXPECT_EQ(ap->defined, 1);
    // Three statements with the number 20 gather into one list of three entries, in file order.
    // The third has "seq 30" before its action, which must be passed over for the action and the
    // expression to be found.
    ASSERT_EQ(Rtr_AS_Path_List_Num_Entries_Get(ap), 3);
    EXPECT_STREQ(Rtr_AS_Path_List_Access(ap, 0)->regular_expression, "^64500_");
    // Action 1 is deny, here from "deny .*"; the permit rows of the table below carry 2.
    EXPECT_EQ(Rtr_AS_Path_List_Access(ap, 1)->action, 1);
    EXPECT_STREQ(Rtr_AS_Path_List_Access(ap, 2)->regular_expression, "^64501$");

    // Expected first entry of each community list. Type 0 is a standard list, which holds
    // community values; type 1 is an expanded one, which holds a regular expression. A numbered
    // list says neither word, so its number decides: 10 gives type 0 and 110 gives type 1. A named
    // list takes the type from the keyword in front of its name, as CUST and as1_community do.
    const struct {
        const char *label;
        int32_t type, action;
        std::vector<std::string> values;
        const char *regexp;
    } lists[] = {
        {"10", 0, 2, {"64500:100", "no-export"}, nullptr},
        {"110", 1, 1, {}, "_65000:.*_"},
        {"CUST", 0, 2, {"65000:1"}, nullptr},
        {"as1_community", 1, 2, {}, "_1:"},
    };
    // Four statements with four labels make four lists. Extended community lists are kept in a
    // list of their own, so VPN and 100 do not add to the count.
    ASSERT_EQ(Rtr_Description_Num_Community_Lists_Get(d), 4);
    for (const auto &row : lists) {
        SCOPED_TRACE(row.label);
        RtrT_Community_List *l = Rtr_Description_Community_List_By_Label_Access(d, row.label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->type, row.type);
        EXPECT_EQ(l->defined, 1);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Access(l, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->action, row.action);
        std::vector<std::string> values;
        // An expanded entry may have no community group at all. The vector then stays empty, which
        // is what the rows for 110 and as1_community expect.
        if (e->community_group_ptr)
            for (int32_t i = 0; i < prg_list_size(e->community_group_ptr->communities_lptr); ++i)
                values.emplace_back(text_at(e->community_group_ptr->communities_lptr, i));
        EXPECT_EQ(values, row.values);
        // A null regexp in the row means the expression is not compared; for those standard lists
        // the values above are the whole check.
        if (row.regexp) {
            EXPECT_STREQ(e->regular_expression, row.regexp);
        }
    }
    RtrT_Ext_Community_List *vpn = Rtr_Description_Ext_Community_List_By_Label_Access(d, "VPN");
    ASSERT_NE(vpn, nullptr);
    // The entry sorts its values by keyword: "rt 65000:1 rt 65000:2 soo 65000:9" becomes two route
    // targets and one site of origin. Looking at index 1 of the targets shows that a repeated "rt"
    // appends to the list instead of replacing the first value.
    RtrT_Ext_Community_Group *g = Rtr_Ext_Community_List_Access(vpn, 0)->community_group_ptr;
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(prg_list_size(g->route_target_lptr), 2);
    EXPECT_STREQ(text_at(g->route_target_lptr, 1), "65000:2");
    EXPECT_STREQ(text_at(g->site_of_origin_lptr, 0), "65000:9");
    // The extended list numbered 100 is an expanded one, again from its number alone.
    EXPECT_EQ(Rtr_Description_Ext_Community_List_By_Label_Access(d, "100")->type, 1);

    /* "bgp dampening" is the IPv4 unicast family's own dampening, not a damping template */
    EXPECT_EQ(prg_list_size(d->damping_template_lptr), 0);
    ASSERT_NE(d->bgp_ptr, nullptr);
    // The text has no address-family line, yet the BGP record must hold one family, because the
    // dampening written directly under "router bgp" is stored in that family's global properties.
    ASSERT_EQ(prg_list_size(d->bgp_ptr->af_lptr), 1);
    // The four numbers are read by position: "30 750 2000 120" is half-life, reuse limit, suppress
    // limit and maximum suppress time. Four different values are used so that a swap of two of
    // them would fail.
    const RtrT_BGP_Dampening &t = at<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, 0)->global_af_props_ptr->dampening;
    EXPECT_EQ(t.half_life, 30);
    EXPECT_EQ(t.reuse, 750);
    EXPECT_EQ(t.suppress, 2000);
    EXPECT_EQ(t.max_suppress_time, 120);
    // A second "ip default-network" adds to the first and does not replace it, so the list holds
    // both in file order.
    ASSERT_EQ(prg_list_size(d->default_network_lptr), 2);
    EXPECT_EQ(*at<RtrT_Address_Value>(d->default_network_lptr, 1), 0xAC100000u);
    ASSERT_NE(d->default_gateway_ptr, nullptr);
    EXPECT_EQ(d->default_gateway_ptr->next_hop_addr, 0xC0A801FEu);
    EXPECT_EQ(prg_list_size(d->static_route_lptr), 0) << "the gateway is no static route";
    EXPECT_TRUE(messages().empty());
}

/* NX-OS writes an AS-path list's and an expanded community list's regular expression in double
 * quotes, which delimit it: saved with them, no AS path or community matched it. */
TEST_F(PolicyListRecordsTest, NxosRegularExpressionsLoseTheirQuotes) {
    // All three statements put "seq N" before the action, so the reader has to step over the
    // number as well as remove the quotes.
    RtrT_Router_Desc *d = make("hostname nx1\n"
                               "feature bgp\n"
                               "ip as-path access-list PRIV seq 5 permit \"_6[4-5][0-9][0-9][0-9]_\"\n"
                               "ip as-path access-list EMPTY seq 5 permit \"^$\"\n"
                               "ip community-list expanded CX seq 10 permit \"65000:1.*\"\n");
    ASSERT_NE(d, nullptr);
    // The second row is the short edge case: of the four characters "^$" with its quotes, the two
    // inside must survive. An expression emptied by mistake would no longer stand for the empty AS
    // path.
    const struct { const char *list, *regexp; } paths[] = {{"PRIV", "_6[4-5][0-9][0-9][0-9]_"}, {"EMPTY", "^$"}};
    for (const auto &p : paths) {
        SCOPED_TRACE(p.list);
        RtrT_AS_Path_List *ap = Rtr_Description_AS_Path_List_By_Label_Access(d, p.list);
        ASSERT_NE(ap, nullptr);
        ASSERT_EQ(Rtr_AS_Path_List_Num_Entries_Get(ap), 1);
        // Only the delimiting quotes go; the brackets and underscores between them are part of the
        // expression and must arrive unchanged.
        EXPECT_STREQ(Rtr_AS_Path_List_Access(ap, 0)->regular_expression, p.regexp);
    }
    RtrT_Community_List *cx = Rtr_Description_Community_List_By_Label_Access(d, "CX");
    ASSERT_NE(cx, nullptr);
    EXPECT_STREQ(Rtr_Community_List_Access(cx, 0)->regular_expression, "65000:1.*");
    EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
}

/* A JunOS community named with a blank ("c one") is one name wherever a policy names it, in both
 * forms: the term keeps its condition and reject, never cut at the blank and left out as naming
 * an undefined community "c". */
TEST_F(PolicyListRecordsTest, JunosQuotedCommunityIsOneName) {
    // The same policy in braces and in set form. Both go through the same checks below, so a
    // change to one text needs the same change in the other, with terms and conditions in the same
    // order.
    const char *forms[] = {
        "system { host-name jq; }\n"
        "policy-options {\n"
        "    community \"c one\" members 65000:1;\n"
        "    community c2 members 65000:2;\n"
        "    policy-statement IN {\n"
        "        term a { from community \"c one\"; then reject; }\n"
        "        term b { from community [ \"c one\" c2 ]; then { community add \"c one\"; accept; } }\n"
        "        then accept;\n"
        "    }\n"
        "}\n",
        "set system host-name jq\n"
        "set policy-options community \"c one\" members 65000:1\n"
        "set policy-options community c2 members 65000:2\n"
        "set policy-options policy-statement IN term a from community \"c one\"\n"
        "set policy-options policy-statement IN term a then reject\n"
        "set policy-options policy-statement IN term b from community [ \"c one\" c2 ]\n"
        "set policy-options policy-statement IN term b then community add \"c one\"\n"
        "set policy-options policy-statement IN term b then accept\n"
        "set policy-options policy-statement IN then accept\n",
    };
    for (const char *text : forms) {
        // Both texts begin with "s" ("system" and "set"), so the second letter is what tells them
        // apart in the trace.
        SCOPED_TRACE(text[0] == 's' && text[1] == 'e' ? "set" : "braces");
        // Without this, messages from the first form would still be there when the second form is
        // checked for having none.
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(text, "jq.conf");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Access(d, "IN");
        ASSERT_NE(p, nullptr);
        // Terms a and b only: the "then accept" written on the policy itself, outside a term, does
        // not count as a third term here.
        ASSERT_EQ(prg_list_size(p->term_lptr), 2);
        const RtrT_Policy_Term *a = at<RtrT_Policy_Term>(p->term_lptr, 0);
        EXPECT_EQ(a->term_action, RTRC_POLICY_ACTION_DENY);
        // The quoted name must give one match. Split at the blank, "c one" would be looked up as
        // "c", which the text does not define.
        ASSERT_EQ(prg_list_size(a->match_lptr), 1);
        EXPECT_EQ(at<RtrT_Policy_Match>(a->match_lptr, 0)->kind, RTRC_POLICY_MATCH_COMMUNITY_LIST);
        EXPECT_STREQ(at<RtrT_Policy_Match>(a->match_lptr, 0)->slot1.text, "c one");
        /* two communities of one condition: a match each, either taking the route */
        const RtrT_Policy_Term *b = at<RtrT_Policy_Term>(p->term_lptr, 1);
        // The bracketed list [ "c one" c2 ] mixes a quoted and a bare name, so the reader must
        // split it at the blank between the names but not at the one inside the quotes.
        ASSERT_EQ(prg_list_size(b->match_lptr), 2);
        EXPECT_STREQ(at<RtrT_Policy_Match>(b->match_lptr, 0)->slot1.text, "c one");
        EXPECT_STREQ(at<RtrT_Policy_Match>(b->match_lptr, 1)->slot1.text, "c2");
        // Term b says "community add" and "accept", yet only the first is in the action list;
        // accept or reject goes into term_action instead. The community's name sits in the second
        // slot of the action.
        ASSERT_EQ(prg_list_size(b->action_lptr), 1);
        EXPECT_STREQ(at<RtrT_Policy_Action>(b->action_lptr, 0)->slot[1].text, "c one");
    }
}

/* "ip local policy route-map NAME": the description's local policy is that route map. */
TEST_F(PolicyListRecordsTest, IosLocalPolicyNamesTheRouteMap) {
    // The statement names LOCAL one line before the route map is defined, so the name has to be
    // resolved whatever the order of the two lines.
    RtrT_Router_Desc *d = make("hostname r1\nip local policy route-map LOCAL\nroute-map LOCAL permit 10\n");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->local_policy_ptr, nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(d->local_policy_ptr), "LOCAL");
    EXPECT_EQ(d->local_policy_ptr, Rtr_Description_Policy_By_Label_Access(d, "LOCAL")) << "one policy, not a copy";
    // With no such statement the pointer stays null; code that reads the local policy has to
    // expect that.
    EXPECT_EQ(make("hostname r2\n")->local_policy_ptr, nullptr);
}

// Each row is one broken statement and the reason it must be reported with. The statement stands
// alone under a hostname, so a second issue could come only from the statement itself.
TEST_F(PolicyListRecordsTest, UnreadablePolicyStatementsAreReportedWithTheirLine) {
    // The rows cover a wrong keyword, a value that is not there and a value of the wrong form. The
    // extcommunity row has a value that would be fine in a community list; what it lacks is the rt
    // or soo in front.
    const char *bad[][2] = {
        {"ip as-path access-list 20 allow ^1_", "expected permit or deny"},
        {"ip community-list bogus NAME permit 1:1", "expected a list number, standard or expanded"},
        {"ip community-list 10 permit", "missing community value"},
        {"ip extcommunity-list standard X permit 65000:1", "expected rt or soo"},
        {"ip default-network ten", "expected a network address"},
        {"ip default-gateway", "expected a gateway address"},
        {"ip local policy route-map", "missing route map"},
    };
    for (const auto &row : bad) {
        SCOPED_TRACE(row[0]);
        const std::string text = std::string("hostname r1\n") + row[0] + "\n";
        RtrT_Router_Desc *d = make(text, "bad.cfg");
        // A bad statement costs only itself: the device is still built.
        ASSERT_NE(d, nullptr);
        /* reported once, with the file's other problems (the reader reports it) */
        const rtrcfg::DeviceConfig parsed = rtrcfg::parse_any(text);
        ASSERT_EQ(parsed.issues.size(), 1u) << issues_text(parsed);
        EXPECT_EQ(parsed.issues[0].line, 2);
        EXPECT_EQ(parsed.issues[0].reason, row[1]);
    }
    // The builds in the loop were not followed by a clear, so their messages have to go before the
    // count of one below means anything.
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make("hostname r1\nrouter bgp 1\n bgp dampening 15 750\n", "bad.cfg");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->damping_template_lptr, nullptr);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("line 3:"), std::string::npos);
}

// IOS-XR route policies are recorded by name, with the file that defines them, and not translated
// into terms as IOS route maps are. Sets and policies go into two separate name lists of the same
// record.
TEST_F(PolicyListRecordsTest, IosXrRoutePoliciesAndSetsByName) {
    RtrT_Router_Desc *d = make("hostname xr1\n"
                               "prefix-set CAMPUS\n"
                               "  10.20.0.0/16 le 24\n"
                               "end-set\n"
                               "route-policy PASS\n"
                               "  if destination in CAMPUS then\n"
                               "    set local-preference 200\n"
                               "  endif\n"
                               "end-policy\n"
                               "route-policy DROP\n"
                               "  drop\n"
                               "end-policy\n",
                               "/configs/xr1.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->route_policy_ptr, nullptr);
    // The device is built from "/configs/xr1.cfg", but the record keeps the file name without its
    // directory.
    EXPECT_STREQ(d->route_policy_ptr->definition_file, "xr1.cfg");
    // Policies are listed in the order they are defined, PASS and then DROP.
    ASSERT_EQ(prg_list_size(d->route_policy_ptr->policy_lptr), 2);
    EXPECT_STREQ(text_at(d->route_policy_ptr->policy_lptr, 1), "DROP");
    ASSERT_EQ(prg_list_size(d->route_policy_ptr->set_lptr), 1);
    EXPECT_STREQ(text_at(d->route_policy_ptr->set_lptr, 0), "CAMPUS");
    // The list may be null or empty, and both count as holding no policy.
    EXPECT_EQ(d->policy_lptr ? prg_list_size(d->policy_lptr) : 0, 0) << "the definitions are no route maps";
}

/* The same JunOS policy options and firewall filter in the braces form and the set form. */
const char *const kJunosBraces =
    "system { host-name mx1; }\n"
    "policy-options {\n"
    "    prefix-list CAMPUS { 10.20.0.0/16; 10.30.0.0/16; }\n"
    "    community PEER members 64500:100;\n"
    "    community ANY members \"^64500:.*$\";\n"
    "    as-path FROM-A \"^64500 .*\";\n"
    "    damping FLAP { half-life 10; reuse 1500; suppress 3000; max-suppress 45; }\n"
    "    policy-statement EXPORT {\n"
    "        term campus {\n"
    "            from { protocol direct; prefix-list CAMPUS; }\n"
    "            then { community add PEER; local-preference 200; accept; }\n"
    "        }\n"
    "        term rest { then reject; }\n"
    "    }\n"
    "}\n"
    "firewall {\n"
    "    family inet {\n"
    "        filter PROTECT {\n"
    "            term ssh {\n"
    "                from { source-address { 10.20.0.0/24; } protocol tcp; destination-port [ ssh 830 ]; }\n"
    "                then { count ssh-hits; accept; }\n"
    "            }\n"
    "            term drop { then { log; discard; } }\n"
    "        }\n"
    "    }\n"
    "}\n";
// Follows the braces text statement by statement and in the same order, because the test finds
// terms, matches and actions by position. Where the braces hold several values in one statement,
// the set form has a line for each: the prefix list takes two lines, and so does "destination-port
// [ ssh 830 ]". The records must join them again.
const char *const kJunosSet = "set system host-name mx1\n"
                              "set policy-options prefix-list CAMPUS 10.20.0.0/16\n"
                              "set policy-options prefix-list CAMPUS 10.30.0.0/16\n"
                              "set policy-options community PEER members 64500:100\n"
                              "set policy-options community ANY members \"^64500:.*$\"\n"
                              "set policy-options as-path FROM-A \"^64500 .*\"\n"
                              "set policy-options damping FLAP half-life 10\n"
                              "set policy-options damping FLAP reuse 1500\n"
                              "set policy-options damping FLAP suppress 3000\n"
                              "set policy-options damping FLAP max-suppress 45\n"
                              "set policy-options policy-statement EXPORT term campus from protocol direct\n"
                              "set policy-options policy-statement EXPORT term campus from prefix-list CAMPUS\n"
                              "set policy-options policy-statement EXPORT term campus then community add PEER\n"
                              "set policy-options policy-statement EXPORT term campus then local-preference 200\n"
                              "set policy-options policy-statement EXPORT term campus then accept\n"
                              "set policy-options policy-statement EXPORT term rest then reject\n"
                              "set firewall family inet filter PROTECT term ssh from source-address 10.20.0.0/24\n"
                              "set firewall family inet filter PROTECT term ssh from protocol tcp\n"
                              "set firewall family inet filter PROTECT term ssh from destination-port ssh\n"
                              "set firewall family inet filter PROTECT term ssh from destination-port 830\n"
                              "set firewall family inet filter PROTECT term ssh then count ssh-hits\n"
                              "set firewall family inet filter PROTECT term ssh then accept\n"
                              "set firewall family inet filter PROTECT term drop then log\n"
                              "set firewall family inet filter PROTECT term drop then discard\n";

// Runs one set of checks over both texts, so a difference between the two readers shows up as a
// failure in one trace only.
TEST_F(PolicyListRecordsTest, JunosPolicyOptionsAndFirewallFiltersInBothForms) {
    for (const char *text : {kJunosBraces, kJunosSet}) {
        // Compares pointers, not contents, which is enough because the loop runs over these two
        // constants themselves.
        SCOPED_TRACE(text == kJunosBraces ? "braces" : "set");
        RtrT_Router_Desc *d = make(text, "mx1.conf");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
        RtrT_Prefix_Filter *campus = Rtr_Description_Prefix_Filter_By_Label_Access(d, "CAMPUS", nullptr);
        ASSERT_NE(campus, nullptr);
        // Two prefixes in one prefix list, whether they come from one block or from two set lines.
        EXPECT_EQ(prg_list_size(campus->entry_lptr), 2);
        RtrT_Community_List *peer = Rtr_Description_Community_List_By_Label_Access(d, "PEER");
        ASSERT_NE(peer, nullptr);
        // PEER has a plain value as its member and so holds it in a community group, like an IOS
        // standard list.
        EXPECT_STREQ(text_at(Rtr_Community_List_Access(peer, 0)->community_group_ptr->communities_lptr, 0), "64500:100");
        RtrT_Community_List *any = Rtr_Description_Community_List_By_Label_Access(d, "ANY");
        ASSERT_NE(any, nullptr);
        // ANY is declared with the same keyword as PEER; its member is a regular expression, and
        // that alone makes it type 1. The quotes are removed, as they are for NX-OS.
        EXPECT_EQ(any->type, 1);
        EXPECT_STREQ(Rtr_Community_List_Access(any, 0)->regular_expression, "^64500:.*$");
        RtrT_AS_Path_List *ap = Rtr_Description_AS_Path_List_By_Label_Access(d, "FROM-A");
        ASSERT_NE(ap, nullptr);
        // The blank inside the quoted AS path expression is part of it and must be kept.
        EXPECT_STREQ(Rtr_AS_Path_List_Access(ap, 0)->regular_expression, "^64500 .*");
        // A JunOS "damping" statement is a named template and goes into this list, unlike the IOS
        // "bgp dampening" of the first test, which belongs to the address family.
        ASSERT_EQ(prg_list_size(d->damping_template_lptr), 1);
        const auto *t = at<RtrT_Policy_Damping_Template>(d->damping_template_lptr, 0);
        EXPECT_STREQ(t->name, "FLAP");
        EXPECT_EQ(t->half_life, 10);
        EXPECT_EQ(t->max_suppress_time, 45);

        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Access(d, "EXPORT");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(prg_list_size(p->term_lptr), 2);
        RtrT_Policy_Term *campus_term = at<RtrT_Policy_Term>(p->term_lptr, 0);
        EXPECT_STREQ(campus_term->name, "campus");
        EXPECT_EQ(campus_term->term_action, RTRC_POLICY_ACTION_PERMIT);
        // The two conditions become two matches in the order written: "protocol direct" first,
        // then the prefix list, which is recorded as a match on the destination.
        ASSERT_EQ(prg_list_size(campus_term->match_lptr), 2);
        EXPECT_EQ(at<RtrT_Policy_Match>(campus_term->match_lptr, 0)->kind, RTRC_POLICY_MATCH_REDIST_PROTOCOL);
        EXPECT_EQ(at<RtrT_Policy_Match>(campus_term->match_lptr, 0)->direction, 1);
        EXPECT_EQ(at<RtrT_Policy_Match>(campus_term->match_lptr, 1)->kind, RTRC_POLICY_MATCH_DESTINATION);
        // Three statements follow "then", but accept is already held in term_action, which leaves
        // the community and the local preference as actions.
        ASSERT_EQ(prg_list_size(campus_term->action_lptr), 2);
        EXPECT_EQ(at<RtrT_Policy_Action>(campus_term->action_lptr, 0)->kind, RTRC_POLICY_SET_COMMUNITY);
        // The number of "local-preference 200" is the second half of the pair in the action's
        // first slot.
        EXPECT_EQ(at<RtrT_Policy_Action>(campus_term->action_lptr, 1)->slot[0].pair[1], 200);
        // The term "rest" has no conditions and only rejects, which is recorded as a deny.
        EXPECT_EQ(at<RtrT_Policy_Term>(p->term_lptr, 1)->term_action, RTRC_POLICY_ACTION_DENY);

        RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Access(d, "PROTECT");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(prg_list_size(f->term_lptr), 2);
        RtrT_Firewall_Filter_Term *ssh = at<RtrT_Firewall_Filter_Term>(f->term_lptr, 0);
        EXPECT_STREQ(ssh->name, "ssh");
        EXPECT_EQ(ssh->action, RTRC_FW_ACTION_ACCEPT);
        // Source address, protocol and destination port: three matches, with both ports in the
        // last. If the second set line for destination-port opened a match of its own, there would
        // be four.
        ASSERT_EQ(prg_list_size(ssh->match_lptr), 3);
        auto *src = at<RtrT_Firewall_Filter_Term_Match>(ssh->match_lptr, 0);
        EXPECT_EQ(src->kind, 19);
        // A match holds its value as an untyped pointer. In these three matches it is a list, but
        // with different elements: address entries here, integers for the protocol and strings for
        // the ports. The cast has to fit the condition being read.
        EXPECT_STREQ(at<RtrT_Firewall_Filter_Term_Match_Address_Entry>(static_cast<PrgT_List *>(src->value), 0)->address,
                     "10.20.0.0/24");
        auto *proto = at<RtrT_Firewall_Filter_Term_Match>(ssh->match_lptr, 1);
        // The name tcp is turned into its IP protocol number, 6.
        EXPECT_EQ(*at<int32_t>(static_cast<PrgT_List *>(proto->value), 0), 6);
        auto *ports = at<RtrT_Firewall_Filter_Term_Match>(ssh->match_lptr, 2);
        ASSERT_EQ(prg_list_size(static_cast<PrgT_List *>(ports->value)), 2);
        // Ports stay as text, even when written as a number, so "ssh" and "830" can share one
        // list.
        EXPECT_STREQ(text_at(static_cast<PrgT_List *>(ports->value), 1), "830");
        // "count" does not decide what happens to the packet, so it is a modifier beside the
        // accept. In the term "drop" below, "log" is likewise the modifier and "discard" the
        // action.
        ASSERT_EQ(prg_list_size(ssh->modifier_lptr), 1);
        RtrT_Firewall_Filter_Term *drop = at<RtrT_Firewall_Filter_Term>(f->term_lptr, 1);
        EXPECT_EQ(drop->action, RTRC_FW_ACTION_DISCARD);
        EXPECT_EQ(at<RtrT_Firewall_Filter_Term_Action_Modifier>(drop->modifier_lptr, 0)->kind, 2);
        // Leaves no messages behind, so the check near the top of the loop sees only those of the
        // next form.
        Ets_Msg_Entries_Clear();
    }
}

// A condition that cannot be represented removes its term, and an emptied policy and an emptied
// filter end differently, so each gets a message of its own kind.
TEST_F(PolicyListRecordsTest, JunosConditionsNotReadAreReported) {
    RtrT_Router_Desc *d = make("set system host-name mx1\n"
                               "set policy-options policy-statement P term t from condition c1\n"
                               "set firewall family inet filter F term t from packet-length 100\n"
                               "set firewall family inet filter F term t from protocol bogus\n",
                               "mx1.conf");
    ASSERT_NE(d, nullptr);
    /* each term is left out whole: written without the condition it would match more; the
     * filter stays, holding no term, so that an interface naming it discards every packet */
    ASSERT_EQ(prg_list_size(d->firewall_filter_lptr), 1);
    EXPECT_EQ(prg_list_size(at<RtrT_Firewall_Filter>(d->firewall_filter_lptr, 0)->term_lptr), 0);
    /* each left-out condition; the policy left with no term filters nothing, the filter left
     * with none discards every packet */
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 5u);
    // The messages are joined and searched as one text, so the test does not depend on the order
    // they come in.
    std::string all;
    for (const std::string &x : m) all += x + "\n";
    for (const char *said : {"line 2: policy-options policy-statement P term t from condition: left out: condition not "
                             "representable (condition c1)",
                             "line 2: policy-statement P: filtering nothing: every entry of the list is left out",
                             "line 3: firewall family inet filter F term t from packet-length: left out: condition not "
                             "representable (packet-length 100)",
                             "line 3: filter F: every term is left out: the filter keeps none, and its implicit discard "
                             "takes every packet",
                             "line 4: firewall family inet filter F term t from protocol: left out: condition not representable "
                             "(protocol bogus)"})
        EXPECT_NE(all.find(said), std::string::npos) << said << "\n" << all;
}

// JunOS takes 32-bit values in a term's actions; the records hold 31 bits. A value above is
// reported as not read (the device takes it), the term kept with its other actions.
TEST_F(PolicyListRecordsTest, JunosActionValuesAboveTheRecordsAreNotRead) {
    // The limit is 2147483647, which is 2 to the power 31, minus 1. The rows try one above it,
    // values near the top of the 32-bit range, and the limit itself, which must still be read. The
    // amounts of "add" and "subtract" are held to the same limit as plain values.
    struct Case {
        const char *action;
        int32_t actions; /* the term's actions written */
    } const cases[] = {
        {"metric add 4294967200", 0},
        {"metric subtract 2147483648", 0},
        {"local-preference 4294967295", 0},
        {"local-preference add 4294967295", 0},
        {"tag 4294967295", 0},
        {"preference 4294967295", 0},
        {"metric 2147483647", 1}, /* the largest the records hold */
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        // Each case checks for no message or exactly one, so it has to start with none.
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(std::string("set system host-name mx3\n"
                                               "set policy-options policy-statement P term t from protocol bgp\n"
                                               "set policy-options policy-statement P term t then ") +
                                       c.action + "\nset policy-options policy-statement P term t then accept\n",
                                   "mx3.conf");
        ASSERT_NE(d, nullptr);
        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Access(d, "P");
        ASSERT_NE(p, nullptr);
        // Unlike a condition that is left out, an action that is left out does not widen what the
        // term matches, so the term stays and still accepts.
        ASSERT_EQ(prg_list_size(p->term_lptr), 1);
        const RtrT_Policy_Term *t = at<RtrT_Policy_Term>(p->term_lptr, 0);
        EXPECT_EQ(t->term_action, RTRC_POLICY_ACTION_PERMIT);
        // The accept is not in this list, so a refused value leaves 0 actions and a stored one
        // leaves 1.
        EXPECT_EQ(prg_list_size(t->action_lptr), c.actions);
        const std::vector<std::string> m = messages();
        if (c.actions == 1) {
            // The streamed m[0] is evaluated only when the check fails, and then the vector has an
            // element.
            EXPECT_TRUE(m.empty()) << m[0];
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests how the message begins.
        EXPECT_EQ(m[0].rfind("Device Configuration Import : A statement not read in file (mx3.conf)", 0), 0u) << m[0];
        // Takes the action up to its first blank: "metric add 4294967200" gives "metric", since
        // the report names the statement without its operation. A new row needs a blank in its
        // action, or strchr returns null and there is no end for the copy.
        const std::string keyword(c.action, std::strchr(c.action, ' '));
        EXPECT_NE(m[0].find("line 3: policy-options policy-statement P term t then " + keyword +
                            ": value above 2147483647 not read: the model has no place for it"),
                  std::string::npos)
            << m[0];
    }
}

// A long statement is reported with its words whole, never cut inside one.
TEST_F(PolicyListRecordsTest, UnreadStatementsAreReportedWithWholeWords) {
    // The "then" stands directly on the policy, outside a term, so the path in the report goes
    // from the policy's name straight to "then".
    RtrT_Router_Desc *d = make("set system host-name mx2\n"
                               "set policy-options policy-statement loadbal then load-balance per-packet\n",
                               "mx2.conf");
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u) << "load-balance decides nothing of the route: its term is kept, and reported once";
    // The path ends at the keyword, and the parentheses repeat the statement with its value;
    // "per-packet" has to appear there in full.
    EXPECT_NE(m[0].find("line 2: policy-options policy-statement loadbal then load-balance: not read: the model has no place "
                        "for it (load-balance per-packet)"),
              std::string::npos)
        << m[0];
}

} // namespace
