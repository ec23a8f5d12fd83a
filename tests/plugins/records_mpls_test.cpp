/* The MPLS statements of both parsers into the records: TE tunnels and label-switched paths with
 * their paths, explicit paths, TE flooding, LDP and RSVP instances and interface settings, and
 * malformed statements reported with their line. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "records_build_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_rsvp_instance.h"

namespace {

// The empty subclass only gives these tests a suite name of their own, so a gtest filter such as
// RecordsMplsTest.* selects them. gtest builds a new fixture object for each test, so no test can
// lean on a description an earlier one made.
class RecordsMplsTest : public RecordsBuildTest {};

// One IOS text goes through make, and the checks then walk the records from the top: the device's
// MPLS instance, its lists, and last the interface. A pointer is asserted before it is followed,
// because ASSERT ends the test where a null would crash it, while EXPECT lets the remaining checks
// run.
TEST_F(RecordsMplsTest, IosTunnelsPathsAndInterfaces) {
    RtrT_Router_Desc *d = make("hostname pe\n"
                               "mpls label protocol ldp\n"
                               "mpls ldp router-id Loopback0\n"
                               "ip explicit-path name P1 enable\n"
                               " index 20 next-address 10.0.0.2\n"
                               " index 10 next-address loose 10.0.0.1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.5 255.255.255.252\n"
                               " mpls ip\n"
                               " mpls traffic-eng tunnels\n"
                               " ip rsvp bandwidth 1000 100\n"
                               "interface Tunnel5\n"
                               " tunnel mode mpls traffic-eng\n"
                               " tunnel destination 10.9.9.9\n"
                               " tunnel mpls traffic-eng priority 3 4\n"
                               " tunnel mpls traffic-eng bandwidth 500\n"
                               " tunnel mpls traffic-eng path-option 1 explicit name P1\n"
                               " tunnel mpls traffic-eng path-option 2 dynamic\n"
                               " tunnel mpls traffic-eng autoroute announce\n"
                               "interface Tunnel6\n"
                               " tunnel destination 10.8.8.8\n"
                               "router ospf 7\n"
                               " mpls traffic-eng router-id Loopback0\n"
                               " mpls traffic-eng area 0\n");
    // Tunnel5 and Tunnel6 both have a destination, but only Tunnel5 is put into TE mode, which is
    // what the LSP count below depends on. The explicit path lists index 20 before index 10 on
    // purpose, so that written order and index order differ.
    ASSERT_NE(d, nullptr);
    RtrT_MPLS_Instance *m = d->mpls_ptr;
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->ldp_instance, nullptr);
    // The router id is stored as the interface name from the statement. The text has no Loopback0
    // block, so there would be no address to put in its place.
    EXPECT_STREQ(m->ldp_instance->router_id, "Loopback0");
    // This name comes from the line inside "router ospf 7", not from a global MPLS line, so it
    // shows that a statement of the routing process reaches the device's MPLS instance.
    EXPECT_STREQ(m->te_router_id_intf, "Loopback0");
    ASSERT_EQ(prg_list_size(m->named_paths), 1);
    auto *path = at<RtrT_MPLS_Named_Path>(m->named_paths, 0);
    auto *hop = at<RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops, 1);
    EXPECT_STREQ(hop->next_hop_name, "10.0.0.1");
    // Hop type 1 is loose. The IOS-XR path test further down gives the other values: 0 for strict
    // and 2 for an excluded address.
    EXPECT_EQ(hop->hop_type, 1);
    EXPECT_EQ(hop->index, 10);
    ASSERT_EQ(prg_list_size(m->lsps), 1) << "a tunnel without TE mode is no LSP";
    auto *lsp = at<RtrT_MPLS_LSP>(m->lsps, 0);
    EXPECT_STREQ(lsp->name, "Tunnel5");
    EXPECT_EQ(lsp->dest_address, 0x0A090909u);
    EXPECT_EQ(lsp->announce_igp_shortcuts, 1);
    EXPECT_EQ(lsp->te_params->setup_priority, 3);
    EXPECT_EQ(lsp->te_params->holding_priority, 4);
    ASSERT_EQ(prg_list_size(lsp->paths), 2);
    // Path options keep their order: option 1 names the explicit path P1, and option 2, the
    // dynamic one, has path type 0.
    EXPECT_STREQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 0)->path_name, "P1");
    EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 1)->path_type, 0);
    ASSERT_NE(m->te_flooding, nullptr);
    // The single OSPF entry stands for process 7, which turned flooding on with "mpls traffic-eng
    // area 0".
    EXPECT_EQ(prg_list_size(m->te_flooding->ospf_entries), 1);
    // The text has no device-wide RSVP statement. The device still gets an RSVP instance, with
    // only the interface's "ip rsvp bandwidth" and the TE lines to cause it.
    ASSERT_NE(d->rsvp_ptr, nullptr);
    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->ldp_ptr, nullptr);
    EXPECT_EQ(gi->ldp_ptr->status, 1);
    ASSERT_NE(gi->mpls_ptr, nullptr);
    ASSERT_NE(gi->rsvp_ptr, nullptr);
    // IOS bandwidths keep the number written: "1000 100" gives 1000.0 reservable and 100.0 per
    // flow. JunOS amounts carry a unit letter and are multiplied out, as the next test shows, so
    // values from the two syntaxes are not on the same scale.
    EXPECT_EQ(gi->rsvp_ptr->max_reservable_bw, 1000.0);
    EXPECT_EQ(gi->rsvp_ptr->max_bw_per_flow, 100.0);
}

// The same device is written once with braces and once as set commands, and a single block of
// checks runs on both. A statement added to one text has to be added to the other, or the loop
// fails for one of the forms.
TEST_F(RecordsMplsTest, JunosBothFormsGiveTheSameLsp) {
    const char *braces =
        "system { host-name pe; }\n"
        "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } family mpls; } } }\n"
        "protocols {\n"
        "  rsvp { interface ge-0/0/0.0 { bandwidth 10m; } }\n"
        "  mpls {\n"
        "    label-switched-path lsp1 { to 10.9.9.9; bandwidth 2m; priority 5 5; primary p1; secondary p2 { standby; } }\n"
        "    path p1 { 10.0.0.2 strict; 10.9.9.9 loose; }\n"
        "    interface ge-0/0/0.0;\n"
        "  }\n"
        "  ldp { interface ge-0/0/0.0; }\n"
        "}\n";
    // Each set line repeats its full path from the top, so the settings of lsp1 arrive as six
    // separate statements. The checks on one LSP with two paths show that they are gathered by
    // name into a single record.
    const char *set = "set system host-name pe\n"
                      "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
                      "set protocols rsvp interface ge-0/0/0.0 bandwidth 10m\n"
                      "set protocols mpls label-switched-path lsp1 to 10.9.9.9\n"
                      "set protocols mpls label-switched-path lsp1 bandwidth 2m\n"
                      "set protocols mpls label-switched-path lsp1 priority 5 5\n"
                      "set protocols mpls label-switched-path lsp1 primary p1\n"
                      "set protocols mpls label-switched-path lsp1 secondary p2 standby\n"
                      "set protocols mpls path p1 10.0.0.2 strict\n"
                      "set protocols mpls path p1 10.9.9.9 loose\n"
                      "set protocols mpls interface ge-0/0/0.0\n"
                      "set protocols ldp interface ge-0/0/0.0\n";
    // The braced initializer makes a list of the two pointers, and each pass builds a new
    // description. An ASSERT that fails in the first pass returns from the whole test, so the set
    // form is then not tried.
    for (const char *text : {braces, set}) {
        RtrT_Router_Desc *d = make(text, "pe.conf");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 1);
        auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        EXPECT_STREQ(lsp->name, "lsp1");
        EXPECT_EQ(lsp->dest_address, 0x0A090909u);
        EXPECT_EQ(lsp->te_params->setup_priority, 5);
        ASSERT_NE(lsp->te_params->class_based_bw, nullptr);
        // The JunOS suffix m means a million, so "2m" is 2e6 bits per second. Exact comparison of
        // the doubles is sound here because whole numbers of this size are represented exactly.
        EXPECT_EQ(at<RtrT_Class_Based_BW>(lsp->te_params->class_based_bw, 0)->bandwidth, 2e6);
        ASSERT_EQ(prg_list_size(lsp->paths), 2);
        // Position 0 is the primary p1 and position 1 the secondary p2. The "standby" under p2
        // becomes the flag hot_standby on that path.
        EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 1)->hot_standby, 1);
        auto *path = at<RtrT_MPLS_Named_Path>(d->mpls_ptr->named_paths, 0);
        ASSERT_EQ(prg_list_size(path->next_hops), 2);
        EXPECT_EQ(at<RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops, 1)->hop_type, 1);
        ASSERT_NE(d->mpls_ptr->ldp_instance, nullptr);
        ASSERT_NE(d->rsvp_ptr, nullptr);
        // The protocol blocks name the unit ge-0/0/0.0, yet the record is looked up as ge-0/0/0.
        // The RSVP, LDP and MPLS settings of unit 0 are thus expected on the interface found under
        // the name without its unit.
        RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        ASSERT_NE(ge, nullptr);
        EXPECT_NE(ge->rsvp_ptr, nullptr);
        EXPECT_NE(ge->ldp_ptr, nullptr);
        EXPECT_NE(ge->mpls_ptr, nullptr);
    }
}

/* The settings inside a JunOS primary or secondary path are the path's own TE parameters, the
 * rest taken from the LSP; both forms alike. */
TEST_F(RecordsMplsTest, JunosPathSettingsInBothForms) {
    // The three paths cover three situations: p1 overrides nearly everything, p2 has only
    // "standby", and p3 sets one value and takes the rest from the LSP. The LSP itself gives a hop
    // limit and an include-any group, so inherited values can be told from defaults.
    const char *braces = "system { host-name pe; }\n"
                         "protocols { mpls {\n"
                         "  label-switched-path l { to 10.9.9.9; hop-limit 9; admin-group { include-any gold; }\n"
                         "    primary p1 { bandwidth ct0 3m; priority 4 4; preference 20; no-cspf; class-of-service 5;\n"
                         "                 adaptive; admin-group { exclude red; } }\n"
                         "    secondary p2 { standby; }\n"
                         "    secondary p3 { bandwidth 1m; }\n"
                         "  }\n"
                         "} }\n";
    const char *set = "set system host-name pe\n"
                      "set protocols mpls label-switched-path l to 10.9.9.9\n"
                      "set protocols mpls label-switched-path l hop-limit 9\n"
                      "set protocols mpls label-switched-path l admin-group include-any gold\n"
                      "set protocols mpls label-switched-path l primary p1 bandwidth ct0 3m\n"
                      "set protocols mpls label-switched-path l primary p1 priority 4 4\n"
                      "set protocols mpls label-switched-path l primary p1 preference 20\n"
                      "set protocols mpls label-switched-path l primary p1 no-cspf\n"
                      "set protocols mpls label-switched-path l primary p1 class-of-service 5\n"
                      "set protocols mpls label-switched-path l primary p1 adaptive\n"
                      "set protocols mpls label-switched-path l primary p1 admin-group exclude red\n"
                      "set protocols mpls label-switched-path l secondary p2 standby\n"
                      "set protocols mpls label-switched-path l secondary p3 bandwidth 1m\n";
    // Both forms must give the same three paths in the order p1, p2, p3, since the checks address
    // them by position.
    for (const char *text : {braces, set}) {
        RtrT_Router_Desc *d = make(text, "pe.conf");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        ASSERT_EQ(prg_list_size(lsp->paths), 3);
        auto *p1 = at<RtrT_MPLS_LSP_Path>(lsp->paths, 0);
        EXPECT_EQ(p1->adaptive, 1);
        const RtrT_MPLS_TE_Params *te = p1->te_params;
        ASSERT_NE(te, nullptr);
        ASSERT_NE(te->class_based_bw, nullptr);
        // The class type prefix does not change the amount: "ct0 3m" gives a bandwidth entry of
        // 3e6, as a plain "3m" would be read.
        EXPECT_EQ(at<RtrT_Class_Based_BW>(te->class_based_bw, 0)->bandwidth, 3e6);
        EXPECT_EQ(te->setup_priority, 4);
        EXPECT_EQ(te->holding_priority, 4);
        EXPECT_EQ(te->preference, 20);
        EXPECT_EQ(te->cspf_disabled, 1);
        EXPECT_EQ(te->class_of_service, 5);
        EXPECT_EQ(te->hop_limit, 9) << "the LSP's";
        // Included group names stand in resource_classes_a and excluded ones in
        // resource_classes_b. Since p1 has an admin-group of its own, the LSP's "include-any gold"
        // is dropped as a whole rather than merged with "exclude red", which leaves the first list
        // null.
        EXPECT_EQ(te->resource_classes_a, nullptr) << "the path's admin groups replace the LSP's";
        ASSERT_NE(te->resource_classes_b, nullptr);
        EXPECT_STREQ(at<char>(te->resource_classes_b, 0), "red");
        // The class type tells how the group lists are to be applied: 2 goes with the path's
        // exclude here, and 1 with the include-any that p3 takes over below.
        EXPECT_EQ(te->resource_class_type, 2);
        auto *p2 = at<RtrT_MPLS_LSP_Path>(lsp->paths, 1);
        EXPECT_EQ(p2->hot_standby, 1);
        // "standby" is a property of the path record, not a TE parameter, so p2 gets no parameter
        // record. Code that reads te_params of a path has to expect null and then look at the LSP.
        EXPECT_EQ(p2->te_params, nullptr) << "no setting of its own";
        const RtrT_MPLS_TE_Params *te3 = at<RtrT_MPLS_LSP_Path>(lsp->paths, 2)->te_params;
        ASSERT_NE(te3, nullptr);
        ASSERT_NE(te3->resource_classes_a, nullptr);
        EXPECT_STREQ(at<char>(te3->resource_classes_a, 0), "gold") << "the LSP's admin groups";
        // This compares pointers, not contents. The names are the same, but p3 must hold a
        // separate list, so that changing or releasing the path's record leaves the LSP's list
        // alone.
        EXPECT_NE(te3->resource_classes_a, lsp->te_params->resource_classes_a) << "a list of the path's own";
        EXPECT_EQ(te3->resource_class_type, 1) << "include-any, as the LSP's";
        // No priority is written anywhere for this LSP, so 7 is the value its record has without
        // one, and the path's record takes it over together with the hop limit and the groups.
        EXPECT_EQ(te3->setup_priority, 7) << "the LSP's";
    }
}

// These cases stop at the parser: only parse_any runs, and what is checked is the issue it
// returns. Each text holds exactly one bad statement among good ones, which lets the test ask for
// exactly one issue.
TEST_F(RecordsMplsTest, MalformedStatementsAreReportedWithTheirLine) {
    const struct {
        const char *text;
        const char *statement;
        int32_t line;
    } cases[] = {
        {"hostname r\ninterface Tunnel1\n tunnel mode mpls traffic-eng\n tunnel mpls traffic-eng priority 9\n", "tunnel mpls", 4},
        {"hostname r\ninterface Tunnel1\n tunnel mpls traffic-eng path-option 1 explicit\n", "tunnel mpls", 3},
        {"hostname r\nip explicit-path name X\n next-address ten.0.0.1\n", "next-address", 3},
        {"hostname r\ninterface Gi0/0\n ip rsvp bandwidth lots\n", "ip rsvp", 3},
        {"set system host-name r\nset protocols mpls label-switched-path l to nowhere\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols rsvp interface ge-0/0/0.0 bandwidth fast\n", "protocols rsvp", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l install 10.0.0.0/40\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l admin-group keep red\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l primary p select manual\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l secondary p hop-limit 1\n", "protocols mpls", 2},
        {"hostname r\ninterface Tunnel1\n tunnel mpls traffic-eng path-selection metric cheapest\n", "tunnel mpls", 3},
        {"hostname r\nmpls ldp holdtime soon\n", "mpls", 2},
        {"hostname r\nmpls ldp neighbor nobody targeted\n", "mpls", 2},
        {"hostname r\ninterface Gi0/0\n mpls traffic-eng administrative-weight heavy\n", "mpls", 3},
        {"set system host-name r\nset protocols rsvp preemption sometimes\n", "protocols rsvp", 2},
        {"set system host-name r\nset protocols ldp keepalive-interval never\n", "protocols ldp", 2},
        {"set system host-name r\nset protocols mpls admin-groups gold 40\n", "protocols mpls", 2},
    };
    for (const auto &c : cases) {
        // The trace adds the configuration text to any failure message in this pass. Without it, a
        // failure in the loop would not tell which row it belongs to.
        SCOPED_TRACE(c.text);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        // The size is asserted because the next lines read issues[0]. It also proves that the good
        // lines around the bad one raise nothing. A failure here leaves the test, so the later
        // rows are not run.
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].line, c.line);
        // The row's words only have to occur somewhere in the statement, so "mpls" is enough for
        // an LDP line. The line number above is the sharper check of which statement was meant.
        EXPECT_NE(cfg.issues[0].statement.find(c.statement), std::string::npos) << cfg.issues[0].statement;
    }
}

/* An LSP's end addresses in each language: kept as addresses, a GRE host-name destination
 * skipped without a word, a malformed JunOS or service-router end reported. */
TEST_F(RecordsMplsTest, LspEndAddresses) {
    // The rows run the same question through four syntaxes: what an LSP's record holds when an end
    // is given, left out or unreadable. An unreadable end does not cost the LSP, because every row
    // still expects one LSP in the list.
    const struct {
        const char *name, *text;
        uint32_t to, from; /* 0: none */
        bool reported;
    } cases[] = {
        {"IOS", "hostname r\ninterface Tunnel1\n tunnel mode mpls traffic-eng\n tunnel destination 10.9.9.9\n", 0x0A090909u, 0,
         false},
        {"IOS host name",
         "hostname r\ninterface Tunnel1\n tunnel destination 10.9.9.9\n tunnel destination pe9.example\n"
         " tunnel mode mpls traffic-eng\n",
         0x0A090909u, 0, true}, /* a destination by name is reported; the address stays */
        {"JunOS set",
         "set system host-name r\nset protocols mpls label-switched-path l to 10.9.9.9\n"
         "set protocols mpls label-switched-path l from 10.0.0.1\n",
         0x0A090909u, 0x0A000001u, false},
        {"JunOS braces",
         "system { host-name r; }\nprotocols { mpls { label-switched-path l { to 10.9.9.9; from 10.0.0.1; } } }\n", 0x0A090909u,
         0x0A000001u, false},
        {"JunOS missing", "set system host-name r\nset protocols mpls label-switched-path l to\n", 0, 0, true},
        {"service router",
         "configure\n    router Base\n        mpls\n            lsp \"l\"\n                to 10.9.9.9\n"
         "                from 10.0.0.1\n            exit\n        exit\n    exit\nexit all\n",
         0x0A090909u, 0x0A000001u, false},
        {"service router garbage",
         "configure\n    router Base\n        mpls\n            lsp \"l\"\n                to pe9\n"
         "            exit\n        exit\n    exit\nexit all\n",
         0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The message list takes no argument and is shared, so it is emptied for every row.
        // Otherwise a message left by one row would be added to the count of the next, and a row
        // that expects none would fail.
        Ets_Msg_Entries_Clear();
        // The text is parsed here for its issue list, and make below works from the text again for
        // the records. The two sources of reports are then added up, so a complaint made in both
        // places would count as 2 and fail.
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        RtrT_Router_Desc *d = make(c.text);
        ASSERT_NE(d, nullptr);
        /* reported once, by the parser or by the record builder */
        EXPECT_EQ(cfg.issues.size() + messages().size(), c.reported ? 1u : 0u);
        ASSERT_NE(d->mpls_ptr, nullptr);
        // For "to" without a value and for "to pe9" the LSP is still there; its address is then 0,
        // which the rows use for no address.
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 1);
        const auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        EXPECT_EQ(lsp->dest_address, c.to);
        EXPECT_EQ(lsp->src_address, c.from);
    }
}

/* A service router's fast reroute: one-to-one (also when no method is named) protects the LSP
 * with detours of its own, taking the block's hop limit and bandwidth (Mbps); a facility bypass
 * protects the node or the link as "[no] node-protect" says, and neither is claimed without it;
 * what the model has no place for is reported. */
TEST_F(RecordsMplsTest, ServiceRouterFastRerouteMethods) {
    const struct {
        const char *name, *block;
        // Scheme 1 is one-to-one, 0 is a facility bypass and -1 means no protection was recorded.
        // For a facility, many_to_one is 1 for the node, 0 for the link and -1 when the block does
        // not say. The hop limit belongs to the detours, so a facility row with "hop-limit 4"
        // keeps -1 and has the line reported instead.
        int32_t scheme, many_to_one, detour_hop_limit;
        // The service router gives megabits per second and the record holds bits, so "bandwidth
        // 20" is expected as 20e6.
        double detour_bandwidth; /* bits per second; -1 none */
        const char *reported;    /* "" none */
    } cases[] = {
        {"one-to-one", "fast-reroute one-to-one\n    hop-limit 5\n    bandwidth 20\nexit\n", 1, -1, 5, 20e6, ""},
        {"no method", "fast-reroute\nexit\n", 1, -1, -1, -1, ""},
        {"one-to-one node-protect", "fast-reroute one-to-one\n    node-protect\nexit\n", 1, -1, -1, -1, "node-protect"},
        {"facility node", "fast-reroute facility\n    node-protect\nexit\n", 0, 1, -1, -1, ""},
        {"facility link", "fast-reroute facility\n    no node-protect\nexit\n", 0, 0, -1, -1, ""},
        {"facility unsaid", "fast-reroute facility\nexit\n", 0, -1, -1, -1, ""},
        {"facility hop limit", "fast-reroute facility\n    hop-limit 4\nexit\n", 0, -1, -1, -1, "hop-limit"},
        {"unknown method", "fast-reroute detour\nexit\n", -1, -1, -1, -1, "fast-reroute detour"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string block, indent = "                ";
        // Each line of the row's block is indented by 16 spaces to sit inside the LSP. For
        // "fast-reroute\nexit\n" the first newline is at 12, the next start is 13, the second
        // newline is at 17, and 18 equals the size, so the loop ends. A block must end with a
        // newline: otherwise find gives npos, and npos + 1 wraps to 0 and starts over.
        for (std::size_t at = 0, end; at < std::string(c.block).size(); at = end + 1) {
            end = std::string(c.block).find('\n', at);
            block += indent + std::string(c.block).substr(at, end - at) + "\n";
        }
        // The indentation matters, as this syntax nests by blocks: the row's block ends with its
        // own "exit", and the lines after it close the LSP, mpls, the router and the configuration
        // in turn.
        const std::string text = "configure\n    router Base\n        mpls\n            lsp \"l\"\n"
                                 "                to 10.9.9.9\n" +
                                 block + "                exit\n            exit\n        exit\n    exit\nexit all\n";
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        // The operands streamed after a gtest check are evaluated only when it fails, so issues[0]
        // is read only if the list is not empty. The else belongs to the outer if, since the macro
        // expands to a complete statement of its own.
        if (*c.reported == '\0') EXPECT_TRUE(cfg.issues.empty()) << cfg.issues[0].statement << ": " << cfg.issues[0].reason;
        else {
            ASSERT_EQ(cfg.issues.size(), 1u);
            // Here the whole statement has to match, not just a part of it. For the unknown method
            // that is "fast-reroute detour", and for a refused line in the block just that line's
            // keyword.
            EXPECT_EQ(cfg.issues[0].statement, c.reported);
        }
        RtrT_Router_Desc *d = make(text.c_str());
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 1);
        const auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        EXPECT_EQ(lsp->protection_scheme, c.scheme);
        EXPECT_EQ(lsp->many_to_one_scheme, c.many_to_one);
        // Detour parameters exist exactly when the scheme is one-to-one. The two conditions are
        // compared as booleans, so a missing record in a one-to-one row fails just as an extra one
        // in a facility row does.
        ASSERT_EQ(lsp->detour_params != nullptr, c.scheme == 1);
        // Rows without detours have nothing further to check; going on would follow a null
        // pointer.
        if (lsp->detour_params == nullptr) continue;
        // A one-to-one block without "hop-limit" must leave -1, so that a reader can tell an unset
        // limit from a configured one.
        EXPECT_EQ(lsp->detour_params->hop_limit, c.detour_hop_limit) << "no JunOS defaults";
        PrgT_List *bw = lsp->detour_params->class_based_bw;
        if (c.detour_bandwidth < 0) EXPECT_EQ(prg_list_size(bw), 0);
        else {
            ASSERT_EQ(prg_list_size(bw), 1);
            EXPECT_EQ(at<RtrT_Class_Based_BW>(bw, 0)->bandwidth, c.detour_bandwidth);
        }
    }
}

/* The IOS-XR "mpls ldp" block is read (router id, hellos, neighbours, graceful restart, LDP
 * interfaces) and the file gets the IOS-XR vendor profile; other blocks under a top-level "mpls"
 * are skipped whole, their lines not read as top-level statements. */
/* An IOS or IOS-XR tunnel's fast reroute: its bypass protects the link unless node protection
 * is asked for, in either order with bandwidth protection, which has no place and is reported. */
TEST_F(RecordsMplsTest, IosAndXrFastRerouteProtection) {
    // Both heads stop right after "fast-reroute" without a newline, because each row appends the
    // rest of that line. The rows' words therefore start with a space, and an empty string gives
    // the plain statement.
    const std::string ios = "hostname r\ninterface Tunnel1\n tunnel destination 10.9.9.9\n tunnel mode mpls traffic-eng\n"
                            " tunnel mpls traffic-eng fast-reroute";
    const std::string xr = "hostname r\ninterface tunnel-te1\n destination 10.9.9.9\n fast-reroute";
    const struct {
        const char *name;
        // The rows hold references to the two strings above, not copies, so those strings must be
        // declared before the table and outlive it.
        const std::string &head;
        const char *words;
        int32_t many_to_one; /* 0 link, 1 node */
        bool bandwidth_reported;
    } cases[] = {
        {"IOS link", ios, "", 0, false},
        {"IOS node", ios, " node-protect", 1, false},
        {"IOS node, bandwidth", ios, " node-protect bw-protect", 1, true},
        {"IOS bandwidth, node", ios, " bw-protect node-protect", 1, true},
        {"IOS bandwidth alone", ios, " bw-protect", 0, true},
        {"IOS-XR link", xr, "", 0, false},
        {"IOS-XR node", xr, " protect node", 1, false},
        {"IOS-XR node, bandwidth", xr, " protect node bandwidth", 1, true},
        {"IOS-XR bandwidth", xr, " protect bandwidth", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.head + c.words + "\n!\n";
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        // Only reports about bandwidth protection are counted, by a phrase in their reason. Any
        // other issue the short text might raise does not affect this check, but two such reports
        // for one line would.
        std::size_t bandwidth_reports = 0;
        for (const rtrcfg::Issue &i : cfg.issues)
            if (i.reason.find("bandwidth protection has no place") != std::string::npos) ++bandwidth_reports;
        EXPECT_EQ(bandwidth_reports, c.bandwidth_reported ? 1u : 0u);
        RtrT_Router_Desc *d = make(text.c_str());
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 1);
        const auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        // The scheme is the value the service-router test gives for a facility bypass, with or
        // without further words after the statement. Only the second field tells node from link.
        EXPECT_EQ(lsp->protection_scheme, 0) << "many-to-one backup";
        // The order of the words must not matter: "node-protect bw-protect" and "bw-protect
        // node-protect" both give 1. A reader that stopped at the first word it cannot store would
        // miss the node protection in the second form.
        EXPECT_EQ(lsp->many_to_one_scheme, c.many_to_one);
    }
}

// Checks which values of the LDP instance come from the block, which from the vendor profile and
// which stay unset. An unset time is -1.0, so it cannot be mistaken for a configured one.
TEST_F(RecordsMplsTest, XrMplsLdpBlockIsReadWithTheXrProfile) {
    // The interface name occurs three times, twice nested under MPLS blocks and once as a real
    // interface at the left margin. The text is arranged so that a reader ignoring the nesting
    // would take the nested lines for interface blocks.
    const char *xr = "hostname r\n"
                     "mpls ldp\n"
                     " router-id 10.0.0.1\n"
                     " graceful-restart\n"
                     " discovery hello interval 7\n"
                     " holdtime 90\n"
                     " neighbor 10.0.0.9 password encrypted 0A1B2C\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  discovery transport-address 10.0.0.1\n"
                     " !\n"
                     "!\n"
                     "mpls traffic-eng\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "!\n"
                     "interface GigabitEthernet0/0/0/0\n"
                     " ipv4 address 10.0.0.1 255.255.255.0\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.ios_xr);
    EXPECT_TRUE(cfg.issues.empty());
    // The one interface is the block at the end. The lines of that name under "mpls ldp" and "mpls
    // traffic-eng" stay part of their blocks and add no second entry.
    ASSERT_EQ(cfg.interfaces.size(), 1u);
    RtrT_Router_Desc *d = make(xr);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mpls_ptr, nullptr);
    const RtrT_MPLS_LDP_Instance *ldp = d->mpls_ptr->ldp_instance;
    ASSERT_NE(ldp, nullptr);
    EXPECT_STREQ(ldp->router_id, "10.0.0.1");
    EXPECT_EQ(ldp->graceful_restart, 1);
    // Graceful restart is turned on without any timer in the text, so the reconnect time and the
    // maximum of interfaces below can come only from the defaults chosen for the platform. Had the
    // file been taken for plain IOS, these are the checks to notice it.
    EXPECT_EQ(ldp->reconnect_timeout, 120) << "the IOS-XR profile's value";
    EXPECT_EQ(ldp->maximum_interfaces, 100);
    EXPECT_EQ(ldp->link_hello_interval, 7.0);
    // Only the hello interval is configured, so the hello hold time stays unset. It is not derived
    // from the interval, and "holdtime 90" goes to the session's hold time below, not here.
    EXPECT_EQ(ldp->link_hello_hold_time, -1.0);
    EXPECT_EQ(ldp->hold_time, 90.0);
    EXPECT_EQ(ldp->keepalive_interval, -1.0);
    ASSERT_EQ(prg_list_size(ldp->neighbor_configs), 1);
    const auto *n = at<RtrT_MPLS_LDP_Neighbor_Configs>(ldp->neighbor_configs, 0);
    EXPECT_STREQ(n->neighbor, "10.0.0.9");
    EXPECT_STREQ(n->password, "0A1B2C");
    // The word after "encrypted" is kept as written, and type 1 records that it is not plain text.
    EXPECT_EQ(n->password_type, 1);
    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0/0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->ldp_ptr, nullptr);
    // The interface block has no MPLS line of its own; being listed under "mpls ldp" is enough to
    // turn LDP on for it.
    EXPECT_EQ(gi->ldp_ptr->status, 1);
    EXPECT_STREQ(gi->ldp_ptr->transport_address_str, "10.0.0.1");
    // The hello interval of 7 belongs to the whole LDP instance. It must not be copied to the
    // interface, where -1.0 shows that the interface gave none.
    EXPECT_EQ(gi->ldp_ptr->hello_interval, -1.0) << "no interface hello configured";
}

/* IOS device-wide TE timers, path selection, auto-bandwidth, LDP session settings and label
 * rules, RSVP refresh, and the interface TE and RSVP authentication statements. */
TEST_F(RecordsMplsTest, IosInstanceLdpRsvpAndInterfaceTeSettings) {
    RtrT_Router_Desc *d = make("hostname pe\n"
                               "mpls ldp discovery hello interval 5\n"
                               "mpls ldp discovery hello holdtime 15\n"
                               "mpls ldp discovery targeted-hello accept from PEERS\n"
                               "mpls ldp holdtime 90\n"
                               "mpls ldp neighbor 10.0.0.2 password 7 09404F\n"
                               "mpls ldp neighbor 10.0.0.2 targeted ldp\n"
                               "mpls ldp graceful-restart timers forwarding-holding 200\n"
                               "mpls ldp session protection for PEERS duration 60\n"
                               "mpls ldp igp sync holddown 2000\n"
                               "mpls ldp advertise-labels for LOOPS to PEERS\n"
                               "mpls ldp explicit-null\n"
                               "mpls ldp label allocate global host-routes\n"
                               "mpls traffic-eng tunnels\n"
                               "mpls traffic-eng reoptimize timers frequency 900\n"
                               "mpls traffic-eng reoptimize timers delay installation 15\n"
                               "mpls traffic-eng path-selection metric igp\n"
                               "mpls traffic-eng auto-bw timers frequency 600\n"
                               "ip rsvp signalling refresh interval 40000\n"
                               "ip rsvp signalling refresh misses 5\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.1 255.255.255.252\n"
                               " mpls ip\n"
                               " mpls traffic-eng tunnels\n"
                               " mpls traffic-eng administrative-weight 25\n"
                               " mpls traffic-eng srlg 7\n"
                               " mpls traffic-eng srlg 9\n"
                               " mpls traffic-eng backup-path Tunnel9\n"
                               " ip rsvp bandwidth 1000\n"
                               " ip rsvp authentication key-chain KC\n"
                               "interface Tunnel1\n"
                               " tunnel mode mpls traffic-eng\n"
                               " tunnel destination 10.9.9.9\n"
                               " tunnel mpls traffic-eng affinity 0x1 mask 0xF\n"
                               " tunnel mpls traffic-eng auto-bw frequency 3600 max-bw 900 min-bw 100\n");
    ASSERT_NE(d, nullptr);
    const RtrT_MPLS_Instance *m = d->mpls_ptr;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->reoptimization_time, 900.0);
    EXPECT_EQ(m->installation_delay, 15.0);
    // Of the reoptimization delays only the installation delay is given. The cleanup delay keeps
    // what a new MPLS instance starts with, so reading one must not reset the other.
    EXPECT_EQ(m->cleanup_delay, 20.0) << "not configured: the creation value";
    ASSERT_NE(m->cspf_params, nullptr);
    // Metric 2 is "igp"; the IOS-XR traffic engineering test expects 1 for "te".
    EXPECT_EQ(m->cspf_params->optimization_metric, 2);
    ASSERT_NE(m->te_auto_bw, nullptr);
    EXPECT_EQ(m->te_auto_bw->enabled, 1);
    // The device's auto-bandwidth frequency is a sampling interval. The same word on a tunnel line
    // is stored differently, as that tunnel's adjustment interval, which the end of this test
    // checks with 3600.
    EXPECT_EQ(m->te_auto_bw->sampling_interval, 600);
    const RtrT_MPLS_LDP_Instance *ldp = m->ldp_instance;
    ASSERT_NE(ldp, nullptr);
    EXPECT_EQ(ldp->link_hello_interval, 5.0);
    EXPECT_EQ(ldp->link_hello_hold_time, 15.0);
    EXPECT_EQ(ldp->hold_time, 90.0);
    ASSERT_NE(ldp->targeted_hello, nullptr);
    // "accept from PEERS" names a filter for received targeted hellos and gives no timer, so the
    // record exists with its filter set and its interval still -1.0.
    EXPECT_STREQ(ldp->targeted_hello->receive_filter, "PEERS");
    EXPECT_EQ(ldp->targeted_hello->interval, -1.0);
    EXPECT_EQ(ldp->graceful_restart, 1);
    EXPECT_EQ(ldp->forwarding_state_holdtime, 200);
    EXPECT_EQ(ldp->session_protection, 1);
    EXPECT_EQ(ldp->session_protection_duration, 60);
    EXPECT_STREQ(ldp->session_protection_peers, "PEERS");
    EXPECT_EQ(ldp->igp_sync_delay, 2000);
    // The password and the targeted session are two statements for the same address. They are
    // joined into one record, which is why both the password type and the targeted flag can be
    // read from entry 0 below.
    ASSERT_EQ(prg_list_size(ldp->neighbor_configs), 1) << "one row per neighbour";
    const auto *n = at<RtrT_MPLS_LDP_Neighbor_Configs>(ldp->neighbor_configs, 0);
    EXPECT_EQ(n->password_type, 1);
    EXPECT_EQ(n->targeted_hellos, 1);
    ASSERT_NE(ldp->label_configs, nullptr);
    const auto *adv = at<RtrT_MPLS_LDP_Label_Advertise_Configs>(ldp->label_configs->advertise, 0);
    // In "for LOOPS to PEERS" the first name selects the routes and the second the peers. Swapping
    // them would still give two non-null strings, so both are compared by value.
    EXPECT_STREQ(adv->for_route, "LOOPS");
    EXPECT_STREQ(adv->to_peer, "PEERS");
    EXPECT_EQ(prg_list_size(ldp->label_configs->explicit_null), 1);
    EXPECT_STREQ(at<char>(ldp->label_configs->allocate, 0), "host-routes");
    ASSERT_NE(d->rsvp_ptr, nullptr);
    // IOS takes this interval in milliseconds and the record holds seconds: 40000 becomes 40.0.
    // The IOS-XR form is already in seconds and is stored without this division.
    EXPECT_EQ(d->rsvp_ptr->refresh_interval, 40.0);
    EXPECT_EQ(d->rsvp_ptr->lifetime_multiplier, 5);

    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(gi->mpls_ptr, nullptr);
    EXPECT_EQ(gi->mpls_ptr->te_link_cost, 25);
    ASSERT_EQ(prg_list_size(gi->mpls_ptr->srlg_lptr), 2);
    // The list holds pointers to numbers, hence the dereference. The two srlg lines add up in
    // written order, 7 at position 0 and 9 at position 1; a later line does not replace an earlier
    // one.
    EXPECT_EQ(*at<int32_t>(gi->mpls_ptr->srlg_lptr, 1), 9);
    EXPECT_STREQ(at<char>(gi->mpls_ptr->bypass_tunnel_lptr, 0), "Tunnel9");
    ASSERT_NE(gi->rsvp_ptr->auth_ptr, nullptr);
    EXPECT_EQ(gi->rsvp_ptr->auth_ptr->status, 1);
    // The statement names a key chain, and both facts are recorded: authentication is on, and the
    // name of the chain to use.
    EXPECT_STREQ(gi->rsvp_ptr->auth_ptr->key_chain, "KC");
    ASSERT_NE(gi->ldp_ptr, nullptr);
    // The device-wide hello interval of 5 was checked on the LDP instance above. The interface,
    // which has none of its own, keeps -1.0, so inheritance is left to whoever reads the records.
    EXPECT_EQ(gi->ldp_ptr->hello_interval, -1.0);

    const auto *lsp = at<RtrT_MPLS_LSP>(m->lsps, 0);
    // Affinity and mask are kept as the text written, the value in the first list and the mask in
    // the second. Code that needs the bits has to convert "0x1" and "0xF" itself.
    EXPECT_STREQ(at<char>(lsp->te_params->resource_classes_a, 0), "0x1");
    EXPECT_STREQ(at<char>(lsp->te_params->resource_classes_b, 0), "0xF");
    EXPECT_EQ(prg_list_size(lsp->te_params->resource_classes_a), 1) << "the affinity replaces the default";
    ASSERT_NE(lsp->te_params->auto_bw, nullptr);
    // The single auto-bw line gives three values in the order frequency, max-bw, min-bw. They are
    // found by their keywords, and the bandwidths are stored unscaled as for other IOS lines.
    EXPECT_EQ(lsp->te_params->auto_bw->adjustment_interval, 3600);
    EXPECT_EQ(lsp->te_params->auto_bw->max_bw, 900.0);
    EXPECT_EQ(lsp->te_params->auto_bw->min_bw, 100.0);
}

/* JunOS admin groups, instance and LSP timers, LSP policing, auto-bandwidth and detour
 * constraints, interface admin groups and SRLGs, RSVP and LDP settings and IGP LSP metrics give
 * the same records in both JunOS forms. */
TEST_F(RecordsMplsTest, JunosMplsRsvpLdpSettingsInBothForms) {
    // The braces put several statements on a line and nest them, and "exclude [ red ]" uses a
    // bracketed list of one where the set form writes a bare word. Both must come out as a list
    // with one name.
    const char *braces =
        "system { host-name pe; }\n"
        "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } family mpls; } } }\n"
        "routing-options { srlg { east { srlg-value 101; } } }\n"
        "protocols {\n"
        "  rsvp { keep-multiplier 4; refresh-time 40; preemption aggressive;\n"
        "         interface ge-0/0/0.0 { authentication-key \"secret-key\"; } }\n"
        "  mpls {\n"
        "    admin-groups { gold 1; silver 2; }\n"
        "    optimize-timer 900; revert-timer 30; traffic-engineering bgp-igp;\n"
        "    label-switched-path lsp1 { to 10.9.9.9; revert-timer 60; policing { filter F1; }\n"
        "      auto-bandwidth { adjust-interval 3600; minimum-bandwidth 1m; maximum-bandwidth 5m; }\n"
        "      fast-reroute { hop-limit 4; exclude [ red ]; } }\n"
        "    label-switched-path bare;\n"
        "    interface ge-0/0/0.0 { admin-group [ gold silver ]; srlg east; }\n"
        "  }\n"
        "  ospf { area 0.0.0.0 { label-switched-path lsp1 { metric 30; } } }\n"
        "  ldp { keepalive-interval 10; keepalive-timeout 30; targeted-hello { hello-interval 15; hold-time 45; }\n"
        "        import LDP-IN; export [ E1 E2 ]; session 10.0.0.2 { authentication-key \"$9$abc\"; }\n"
        "        interface ge-0/0/0.0 { hello-interval 5; hold-time 15; } }\n"
        "}\n";
    // The set lines for one LSP are given one value at a time, so each of its nested records, such
    // as auto-bandwidth with three lines, must be found again rather than created anew for every
    // line.
    const char *set = "set system host-name pe\n"
                      "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
                      "set routing-options srlg east srlg-value 101\n"
                      "set protocols rsvp keep-multiplier 4\n"
                      "set protocols rsvp refresh-time 40\n"
                      "set protocols rsvp preemption aggressive\n"
                      "set protocols rsvp interface ge-0/0/0.0 authentication-key \"secret-key\"\n"
                      "set protocols mpls admin-groups gold 1\n"
                      "set protocols mpls admin-groups silver 2\n"
                      "set protocols mpls optimize-timer 900\n"
                      "set protocols mpls revert-timer 30\n"
                      "set protocols mpls traffic-engineering bgp-igp\n"
                      "set protocols mpls label-switched-path lsp1 to 10.9.9.9\n"
                      "set protocols mpls label-switched-path lsp1 revert-timer 60\n"
                      "set protocols mpls label-switched-path lsp1 policing filter F1\n"
                      "set protocols mpls label-switched-path lsp1 auto-bandwidth adjust-interval 3600\n"
                      "set protocols mpls label-switched-path lsp1 auto-bandwidth minimum-bandwidth 1m\n"
                      "set protocols mpls label-switched-path lsp1 auto-bandwidth maximum-bandwidth 5m\n"
                      "set protocols mpls label-switched-path lsp1 fast-reroute hop-limit 4\n"
                      "set protocols mpls label-switched-path lsp1 fast-reroute exclude red\n"
                      "set protocols mpls label-switched-path bare\n"
                      "set protocols mpls interface ge-0/0/0.0 admin-group [ gold silver ]\n"
                      "set protocols mpls interface ge-0/0/0.0 srlg east\n"
                      "set protocols ospf area 0.0.0.0 label-switched-path lsp1 metric 30\n"
                      "set protocols ldp keepalive-interval 10\n"
                      "set protocols ldp keepalive-timeout 30\n"
                      "set protocols ldp targeted-hello hello-interval 15\n"
                      "set protocols ldp targeted-hello hold-time 45\n"
                      "set protocols ldp import LDP-IN\n"
                      "set protocols ldp export [ E1 E2 ]\n"
                      "set protocols ldp session 10.0.0.2 authentication-key \"$9$abc\"\n"
                      "set protocols ldp interface ge-0/0/0.0 hello-interval 5\n"
                      "set protocols ldp interface ge-0/0/0.0 hold-time 15\n";
    for (const char *text : {braces, set}) {
        // The loop variable holds the same pointer as the variable it came from, so comparing
        // pointers is enough to name the form. The trace stays short that way instead of printing
        // the whole configuration.
        SCOPED_TRACE(text == braces ? "braces" : "set");
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        EXPECT_TRUE(cfg.issues.empty()) << (cfg.issues.empty() ? "" : cfg.issues[0].statement + ": " + cfg.issues[0].reason);
        RtrT_Router_Desc *d = make(text, "pe.conf");
        ASSERT_NE(d, nullptr);
        const RtrT_MPLS_Instance *m = d->mpls_ptr;
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(prg_list_size(m->resource_classes), 2);
        EXPECT_STREQ(at<RtrT_MPLS_Resource_Class>(m->resource_classes, 1)->name, "silver");
        // "silver 2" gives its name and bit number as one row. The number is the one written, not
        // the row's position, which is 1.
        EXPECT_EQ(at<RtrT_MPLS_Resource_Class>(m->resource_classes, 1)->bit_number, 2);
        EXPECT_EQ(m->reoptimization_time, 900.0);
        EXPECT_EQ(m->revert_timer, 30);
        // Mode 1 is what "bgp-igp" is recorded as.
        EXPECT_EQ(m->traffic_engineering_mode, 1);
        ASSERT_EQ(prg_list_size(m->lsps), 2) << "a bare label-switched-path is an LSP of its name";
        EXPECT_STREQ(at<RtrT_MPLS_LSP>(m->lsps, 1)->name, "bare");
        const auto *lsp = at<RtrT_MPLS_LSP>(m->lsps, 0);
        // The instance's revert timer is 30 and this LSP sets 60. Both are kept in their own
        // records, and the LSP's own value is not overwritten by the general one.
        EXPECT_EQ(lsp->revert_timer, 60);
        ASSERT_NE(lsp->policing, nullptr);
        EXPECT_STREQ(lsp->policing->filter, "F1");
        ASSERT_NE(lsp->te_params->auto_bw, nullptr);
        // The limits use JunOS units: "1m" is 1e6 and "5m" is 5e6 bits per second. In the set form
        // the minimum and maximum come on separate lines and must meet in the same record.
        EXPECT_EQ(lsp->te_params->auto_bw->min_bw, 1e6);
        EXPECT_EQ(lsp->te_params->auto_bw->max_bw, 5e6);
        ASSERT_NE(lsp->detour_params, nullptr);
        EXPECT_EQ(lsp->detour_params->hop_limit, 4);
        // The excluded group of the detour stands in the second list, as it does for a path's
        // "exclude". It belongs to the detour parameters and not to the LSP's own TE parameters.
        EXPECT_STREQ(at<char>(lsp->detour_params->resource_classes_b, 0), "red");
        ASSERT_NE(m->te_flooding, nullptr);
        ASSERT_EQ(prg_list_size(m->te_flooding->ospf_entries), 1);
        const auto *ospf = at<RtrT_MPLS_TE_OSPF_Flooding_Info>(m->te_flooding->ospf_entries, 0);
        ASSERT_NE(ospf->lsp_flooding, nullptr);
        EXPECT_EQ(ospf->lsp_flooding->metric, 30);

        const RtrT_MPLS_LDP_Instance *ldp = m->ldp_instance;
        ASSERT_NE(ldp, nullptr);
        EXPECT_EQ(ldp->keepalive_interval, 10.0);
        // JunOS calls this value "keepalive-timeout", and it is stored as the session hold time,
        // the field IOS fills from "mpls ldp holdtime". The keepalive interval of 10 is a field of
        // its own.
        EXPECT_EQ(ldp->hold_time, 30.0);
        ASSERT_NE(ldp->targeted_hello, nullptr);
        EXPECT_EQ(ldp->targeted_hello->interval, 15.0);
        EXPECT_EQ(ldp->targeted_hello->hold_time, 45.0);
        EXPECT_EQ(prg_list_size(ldp->import_policies), 1);
        // A bracketed list gives one entry per name, so "[ E1 E2 ]" counts as two policies and not
        // as a single string.
        EXPECT_EQ(prg_list_size(ldp->export_policies), 2);
        const auto *n = at<RtrT_MPLS_LDP_Neighbor_Configs>(ldp->neighbor_configs, 0);
        EXPECT_STREQ(n->neighbor, "10.0.0.2");
        EXPECT_EQ(n->password_type, 1);

        ASSERT_NE(d->rsvp_ptr, nullptr);
        // "keep-multiplier 4" fills the same field as the IOS refresh misses, and "refresh-time
        // 40" is already in seconds, so no conversion applies here.
        EXPECT_EQ(d->rsvp_ptr->lifetime_multiplier, 4);
        EXPECT_EQ(d->rsvp_ptr->refresh_interval, 40.0);
        EXPECT_EQ(d->rsvp_ptr->preemption, 1);

        RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        ASSERT_NE(ge, nullptr);
        ASSERT_NE(ge->mpls_ptr, nullptr);
        EXPECT_EQ(prg_list_size(ge->mpls_ptr->resource_class_lptr), 2);
        ASSERT_EQ(prg_list_size(ge->mpls_ptr->srlg_lptr), 1);
        // The interface names the group "east", and the number comes from "srlg-value 101" in
        // routing-options. The name must be resolved there, as the record stores only numbers.
        EXPECT_EQ(*at<int32_t>(ge->mpls_ptr->srlg_lptr, 0), 101);
        // No TE metric is set on the interface, so the link cost stays -1. An admin group or an
        // SRLG on the same interface must not give it one.
        EXPECT_EQ(ge->mpls_ptr->te_link_cost, -1);
        ASSERT_NE(ge->ldp_ptr, nullptr);
        // Unlike in the IOS test, hello values are written under this interface, so they show up
        // in its own LDP record: 5 and 15 rather than -1.
        EXPECT_EQ(ge->ldp_ptr->hello_interval, 5.0);
        EXPECT_EQ(ge->ldp_ptr->hello_hold_time, 15.0);
        ASSERT_NE(ge->rsvp_ptr, nullptr);
        ASSERT_NE(ge->rsvp_ptr->auth_ptr, nullptr);
        EXPECT_EQ(ge->rsvp_ptr->auth_ptr->status, 1);
        // A JunOS interface has a key and no key chain. The record then says that authentication
        // is on and leaves the chain null, so a null chain alone does not mean that there is no
        // authentication.
        EXPECT_EQ(ge->rsvp_ptr->auth_ptr->key_chain, nullptr) << "the key itself is not kept";
    }
}

/* Block headers of statements the readers take ("admin-group {", "vrf-target {") are no
 * malformed statements. */
TEST_F(RecordsMplsTest, BlockHeadersOfReadStatementsAreNotMalformed) {
    // The check is on the parser's result before any records are built. Each block header here,
    // such as "admin-group {", has no value of its own, and its values come from the lines nested
    // inside it.
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(
        "system { host-name pe; }\n"
        "protocols { mpls { label-switched-path l { to 10.9.9.9; admin-group { include-any [ a b ]; } } } }\n"
        "routing-instances { V { instance-type vpls; vrf-target { import target:1:1; export target:1:2; } } }\n");
    EXPECT_TRUE(cfg.issues.empty()) << (cfg.issues.empty() ? "" : cfg.issues[0].statement + ": " + cfg.issues[0].reason);
    ASSERT_EQ(cfg.mpls.lsps.size(), 1u);
    // The bracketed list under "include-any" must arrive as two names, a and b.
    EXPECT_EQ(cfg.mpls.lsps[0].include_any.size(), 2u);
    ASSERT_EQ(cfg.vpn.instances.size(), 1u);
    // The import and the export target are separate entries, so two lines inside "vrf-target" give
    // two targets for the one instance V.
    EXPECT_EQ(cfg.vpn.instances[0].targets.size(), 2u);
}

/* IOS-XR "mpls traffic-eng" and "rsvp" blocks: TE interfaces and timers, DiffServ-TE classes,
 * RSVP interfaces with bandwidth and authentication, graceful-restart hellos, device-wide and
 * per-neighbour authentication. */
TEST_F(RecordsMplsTest, XrTrafficEngineeringAndRsvpBlocks) {
    // Authentication appears at three depths: under an RSVP interface, under a neighbour and
    // directly under "rsvp". Each has a different key chain name, so a setting that lands at the
    // wrong level is caught by name.
    const char *xr = "hostname p1\n"
                     "interface GigabitEthernet0/0/0/0\n"
                     " ipv4 address 10.1.0.1 255.255.255.252\n"
                     "!\n"
                     "mpls traffic-eng\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  admin-weight 40\n"
                     "  attribute-flags 0x4\n"
                     " !\n"
                     " reoptimize 600\n"
                     " path-selection metric te\n"
                     " ds-te mode ietf\n"
                     " ds-te bc-model mam\n"
                     " ds-te te-classes\n"
                     "  te-class 0 class-type 0 priority 7\n"
                     "  te-class 1 class-type 1 priority 6\n"
                     "  te-class 2 unused\n"
                     " !\n"
                     "!\n"
                     "rsvp\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  bandwidth 800000 100000\n"
                     "  authentication\n"
                     "   key-source key-chain IF-KC\n"
                     "   window-size 16\n"
                     "  !\n"
                     " !\n"
                     " neighbor 10.1.0.2\n"
                     "  authentication\n"
                     "   key-source key-chain NB-KC\n"
                     "   life-time 1800\n"
                     "  !\n"
                     " !\n"
                     " signalling graceful-restart restart-time 180\n"
                     " signalling hello graceful-restart refresh interval 4000\n"
                     " signalling hello graceful-restart refresh misses 5\n"
                     " signalling hello graceful-restart interface-based\n"
                     " signalling refresh interval 45\n"
                     " authentication\n"
                     "  key-source key-chain ALL-KC\n"
                     "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.ios_xr);
    EXPECT_TRUE(cfg.issues.empty());
    RtrT_Router_Desc *d = make(xr);
    ASSERT_NE(d, nullptr);
    const RtrT_MPLS_Instance *m = d->mpls_ptr;
    ASSERT_NE(m, nullptr);
    // "reoptimize 600" stands after a nested interface block. Reading it as a setting of the
    // device depends on seeing that the interface block has ended.
    EXPECT_EQ(m->reoptimization_time, 600.0);
    ASSERT_NE(m->cspf_params, nullptr);
    EXPECT_EQ(m->cspf_params->optimization_metric, 1);
    ASSERT_NE(m->dste_params, nullptr);
    // Mode 1 is "ietf" and bandwidth model 1 is "mam". The IOS test below covers the other values:
    // mode 0 for "migration" and model 2 for "rdm".
    EXPECT_EQ(m->dste_params->mode, 1);
    EXPECT_EQ(m->dste_params->bandwidth_model, 1);
    // Three te-class lines are written, but "te-class 2 unused" defines no pair of class type and
    // priority, so just classes 0 and 1 get rows.
    ASSERT_EQ(prg_list_size(m->dste_params->te_classes), 2) << "an unused class is no row";
    const auto *tc1 = at<RtrT_MPLS_TE_Class>(m->dste_params->te_classes, 1);
    EXPECT_EQ(tc1->te_class, 1);
    EXPECT_EQ(tc1->class_type, 1);
    EXPECT_EQ(tc1->priority, 6);

    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0/0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->mpls_ptr, nullptr);
    // The interface is turned on for MPLS by being listed under "mpls traffic-eng". Its
    // "admin-weight 40" becomes the link cost in the same record.
    EXPECT_EQ(gi->mpls_ptr->status, 1);
    EXPECT_EQ(gi->mpls_ptr->te_link_cost, 40);
    ASSERT_NE(gi->rsvp_ptr, nullptr);
    // The first number is what can be reserved on the interface and the second the most for one
    // flow: 800000 and 100000, stored as written.
    EXPECT_EQ(gi->rsvp_ptr->max_reservable_bw, 800000.0);
    EXPECT_EQ(gi->rsvp_ptr->max_bw_per_flow, 100000.0);
    ASSERT_NE(gi->rsvp_ptr->auth_ptr, nullptr);
    EXPECT_STREQ(gi->rsvp_ptr->auth_ptr->key_chain, "IF-KC");
    EXPECT_EQ(gi->rsvp_ptr->auth_ptr->window_size, 16);

    const RtrT_RSVP_Instance *rsvp = d->rsvp_ptr;
    ASSERT_NE(rsvp, nullptr);
    // This is the device's own refresh, given in seconds on IOS-XR, so 45 stays 45.0 and is not
    // divided by 1000 as the IOS value is.
    EXPECT_EQ(rsvp->refresh_interval, 45.0);
    ASSERT_NE(rsvp->graceful_restart, nullptr);
    EXPECT_EQ(rsvp->graceful_restart->status, 1);
    EXPECT_EQ(rsvp->graceful_restart->restart_time, 180);
    // The hello refresh interval of graceful restart keeps its written 4000. It is a different
    // field from the refresh interval above, with its own unit and its own count of misses.
    EXPECT_EQ(rsvp->graceful_restart->refresh_interval, 4000);
    EXPECT_EQ(rsvp->graceful_restart->refresh_misses, 5);
    EXPECT_EQ(rsvp->graceful_restart->interface_based, 1);
    ASSERT_NE(rsvp->auth_params, nullptr);
    // The key source directly under "rsvp" follows the neighbour and signalling lines. It must go
    // to the instance and leave the neighbour's NB-KC untouched.
    EXPECT_STREQ(rsvp->auth_params->key_chain, "ALL-KC");
    ASSERT_EQ(prg_list_size(rsvp->neighbors), 1);
    const auto *nb = at<RtrT_RSVP_Neighbor>(rsvp->neighbors, 0);
    EXPECT_STREQ(nb->address, "10.1.0.2");
    ASSERT_NE(nb->auth_params, nullptr);
    EXPECT_EQ(nb->auth_params->status, 1);
    EXPECT_STREQ(nb->auth_params->key_chain, "NB-KC");
    // Only the neighbour's block has "life-time 1800", and the two lines of that block are joined
    // into one authentication record beside its key chain.
    EXPECT_EQ(nb->auth_params->life_time, 1800);
}

/* IOS-XR refresh settings under an RSVP interface are that interface's refresh record (what it
 * does not give stays unset), not the RSVP process's refresh; a value out of range is reported. */
TEST_F(RecordsMplsTest, XrRsvpInterfaceRefreshSettingsAreTheInterfaces) {
    // The first interface sets every refresh value except the on/off switch; the second gives only
    // the switch and one bad interval. Between them they separate a value that is set, one that is
    // unset and one that was refused.
    const char *xr = "hostname p1\n"
                     "interface GigabitEthernet0/0/0/0\n"
                     " ipv4 address 10.1.0.1 255.255.255.252\n"
                     "!\n"
                     "interface GigabitEthernet0/0/0/1\n"
                     " ipv4 address 10.1.0.5 255.255.255.252\n"
                     "!\n"
                     "rsvp\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  signalling refresh interval 45\n"
                     "  signalling refresh missed 6\n"
                     "  signalling refresh reduction bundle-max-size 4000\n"
                     "  signalling refresh reduction reliable ack-max-size 2000\n"
                     "  signalling refresh reduction reliable ack-hold-time 300\n"
                     "  signalling refresh reduction reliable retransmit-time 800\n"
                     "  signalling refresh reduction reliable summary-refresh\n"
                     "  signalling refresh reduction summary max-size 4096\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/1\n"
                     "  signalling refresh reduction disable\n"
                     "  signalling refresh interval 5\n"
                     " !\n"
                     "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].line, 21) << "the interval below the range of 10 to 180 seconds";
    RtrT_Router_Desc *d = make(xr);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->rsvp_ptr, nullptr);
    // The interface values 45 and 6 must not leak upwards. The instance keeps 30.0 and 3, which no
    // line in the text sets, so they are the values it has by default.
    EXPECT_EQ(d->rsvp_ptr->refresh_interval, 30.0) << "the process keeps its own refresh";
    EXPECT_EQ(d->rsvp_ptr->lifetime_multiplier, 3);

    const RtrT_Interface *full = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0/0/0");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(full->rsvp_ptr, nullptr);
    const RtrT_RSVP_Refresh_Message_Config *r = full->rsvp_ptr->refresh_ptr;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->refresh_interval, 45);
    EXPECT_EQ(r->max_missed_refreshes, 6);
    // The switch has three states: -1 when nothing was said, 0 after "disable", as the second
    // interface shows, and it is not inferred from sizes or times being present.
    EXPECT_EQ(r->refresh_reduction, -1) << "reduction settings do not turn it on or off";
    EXPECT_EQ(r->max_bundle_size, 4000);
    EXPECT_EQ(r->max_ack_size, 2000);
    EXPECT_EQ(r->ack_hold_time, 300);
    EXPECT_EQ(r->retransmit_time, 800);
    // "summary-refresh" is a bare word with no number, so its presence is recorded as 1. The size
    // in the "summary max-size" line is a separate field.
    EXPECT_EQ(r->summary_refresh, 1);
    EXPECT_EQ(r->summary_message_size, 4096);

    const RtrT_Interface *off = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0/0/1");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(off->rsvp_ptr, nullptr);
    ASSERT_NE(off->rsvp_ptr->refresh_ptr, nullptr);
    EXPECT_EQ(off->rsvp_ptr->refresh_ptr->refresh_reduction, 0);
    // A refused value leaves the field at -1 instead of being clamped to 10. The interface's
    // record still exists, because the "disable" line before it was good.
    EXPECT_EQ(off->rsvp_ptr->refresh_ptr->refresh_interval, -1) << "the unreadable interval is no value";
    EXPECT_EQ(off->rsvp_ptr->refresh_ptr->max_missed_refreshes, -1);
}

/* The IOS forms of the same settings: DiffServ-TE lines and the te-classes block, RSVP hello
 * refresh and per-neighbour authentication; their malformed values reported with their line. */
TEST_F(RecordsMplsTest, IosDiffservTeAndRsvpNeighbours) {
    const char *ios = "hostname pe\n"
                      "mpls traffic-eng tunnels\n"
                      "mpls traffic-eng ds-te mode migration\n"
                      "mpls traffic-eng ds-te bc-model rdm\n"
                      "mpls traffic-eng ds-te te-classes\n"
                      " te-class 3 class-type 1 priority 2\n"
                      " te-class 9 class-type 1 priority 2\n"
                      "ip rsvp signalling hello graceful-restart refresh interval 5000\n"
                      "ip rsvp signalling hello graceful-restart refresh misses 6\n"
                      "ip rsvp authentication neighbor address 10.9.0.1 key-chain NB\n"
                      "ip rsvp authentication neighbor address 10.9.0.1 window-size 8\n"
                      "ip rsvp authentication neighbor address nowhere key-chain NB\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(ios);
    // IOS-XR also has a block of te-class lines, so the layout alone must not decide the platform.
    // If it did, the file would get the other vendor profile.
    EXPECT_FALSE(cfg.ios_xr) << "the IOS te-classes block is no IOS-XR sign";
    ASSERT_EQ(cfg.issues.size(), 2u);
    EXPECT_EQ(cfg.issues[0].reason, "bad TE class");
    EXPECT_EQ(cfg.issues[0].line, 7);
    EXPECT_EQ(cfg.issues[1].reason, "bad RSVP neighbor address");
    RtrT_Router_Desc *d = make(ios);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mpls_ptr, nullptr);
    ASSERT_NE(d->mpls_ptr->dste_params, nullptr);
    // Mode 0 stands for "migration" here and is a real value, not a sign of something missing;
    // model 2 is "rdm".
    EXPECT_EQ(d->mpls_ptr->dste_params->mode, 0);
    EXPECT_EQ(d->mpls_ptr->dste_params->bandwidth_model, 2);
    // Only class 3 gets a row. The refused class 9 leaves no partly filled entry behind.
    ASSERT_EQ(prg_list_size(d->mpls_ptr->dste_params->te_classes), 1);
    EXPECT_EQ(at<RtrT_MPLS_TE_Class>(d->mpls_ptr->dste_params->te_classes, 0)->te_class, 3);
    ASSERT_NE(d->rsvp_ptr, nullptr);
    ASSERT_NE(d->rsvp_ptr->graceful_restart, nullptr);
    EXPECT_EQ(d->rsvp_ptr->graceful_restart->refresh_interval, 5000);
    EXPECT_EQ(d->rsvp_ptr->graceful_restart->refresh_misses, 6);
    ASSERT_EQ(prg_list_size(d->rsvp_ptr->neighbors), 1) << "one row per neighbour";
    const auto *nb = at<RtrT_RSVP_Neighbor>(d->rsvp_ptr->neighbors, 0);
    EXPECT_STREQ(nb->auth_params->key_chain, "NB");
    EXPECT_EQ(nb->auth_params->window_size, 8);
}

/* IOS tunnel values beyond its bandwidth and priorities: the sub-pool of "bandwidth sub-pool N",
 * the EXP values of "exp", a path option's bandwidth override, a forwarding adjacency's OSPF cost
 * and IS-IS metrics from the tunnel interface, and an interface's flooding thresholds; a path
 * option's LSP attribute list and a malformed EXP list are reported, the path option still taken. */
TEST_F(RecordsMplsTest, IosTunnelPoolsExpOverridesAndAdjacencies) {
    // Tunnel1 uses the sub-pool and Tunnel2 the global pool, so both values are covered. The
    // routing costs of Tunnel2 are written above the line that puts it into TE mode, and they
    // still have to reach its forwarding adjacency.
    const char *ios = "hostname pe\n"
                      "mpls traffic-eng tunnels\n"
                      "interface GigabitEthernet0/0\n"
                      " ip address 10.0.0.1 255.255.255.252\n"
                      " mpls traffic-eng tunnels\n"
                      " mpls traffic-eng flooding thresholds up 15 30 100\n"
                      " mpls traffic-eng flooding thresholds down 90 45 15\n"
                      "interface Tunnel1\n"
                      " tunnel mode mpls traffic-eng\n"
                      " tunnel mpls traffic-eng bandwidth sub-pool 2000\n"
                      " tunnel mpls traffic-eng exp 0 1 default\n"
                      " tunnel mpls traffic-eng path-option 1 explicit name P lockdown bandwidth sub-pool 800\n"
                      " tunnel mpls traffic-eng path-option 2 dynamic attributes GROW\n"
                      "interface Tunnel2\n"
                      " ip ospf cost 25\n"
                      " isis metric 40 level-2\n"
                      " tunnel mode mpls traffic-eng\n"
                      " tunnel mpls traffic-eng bandwidth global 700\n"
                      " tunnel mpls traffic-eng exp 9\n"
                      " tunnel mpls traffic-eng forwarding-adjacency holdtime 3000\n"
                      " tunnel mpls traffic-eng path-option 1 dynamic bandwidth 300\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(ios);
    ASSERT_EQ(cfg.issues.size(), 2u) << issues_text(cfg);
    EXPECT_EQ(cfg.issues[0].line, 13);
    // The reason is a fixed phrase plus the words not taken in, so a reader of the report sees
    // which part of a longer line was left out. Building the expected string from the constant
    // keeps the test in step with its wording.
    EXPECT_EQ(cfg.issues[0].reason, std::string(rtrcfg::text::kNotReadYet) + ": attributes GROW");
    EXPECT_EQ(cfg.issues[1].line, 19);
    EXPECT_EQ(cfg.issues[1].reason, "EXP value is neither 0-7 nor default");
    RtrT_Router_Desc *d = make(ios);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mpls_ptr, nullptr);
    // Neither tunnel has a destination line, and both are still LSPs: the TE mode decides, as in
    // the first test of this file.
    ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 2);
    const auto *t1 = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
    // Pool 0 is the sub-pool and pool 1 the global one. Zero is thus a choice that was made and
    // must not be read as unset.
    EXPECT_EQ(t1->te_params->bandwidth_pool, 0);
    EXPECT_STREQ(t1->te_params->exp_values, "0 1 default");
    ASSERT_EQ(prg_list_size(t1->paths), 2) << "the option with an attribute list is still a path";
    const RtrT_MPLS_TE_Params *p1 = at<RtrT_MPLS_LSP_Path>(t1->paths, 0)->te_params;
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->bandwidth_pool, 0);
    ASSERT_NE(p1->class_based_bw, nullptr);
    // The option's override of 800 stands beside the tunnel's own 2000. It is stored on the path,
    // and "lockdown", written before it, must not stop the reader.
    EXPECT_EQ(at<RtrT_Class_Based_BW>(p1->class_based_bw, 0)->bandwidth, 800.0);
    EXPECT_EQ(p1->resource_class_type, -1) << "no class type the option did not give";
    // The attribute list is reported, not stored, and the option gives nothing else, so the path
    // exists without TE parameters of its own.
    EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(t1->paths, 1)->te_params, nullptr);
    const auto *t2 = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 1);
    EXPECT_EQ(t2->te_params->bandwidth_pool, 1) << "the global pool";
    // "exp 9" is refused as a whole and leaves the field null, where Tunnel1 has its text "0 1
    // default".
    EXPECT_EQ(t2->te_params->exp_values, nullptr);
    // "bandwidth 300" names no pool, and an amount without a pool word counts as global, the same
    // as if "global" had been written.
    EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(t2->paths, 0)->te_params->bandwidth_pool, 1);
    const RtrT_MPLS_LSP_Forwarding_Adj *fa = t2->te_params->forwarding_adj;
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->holdtime, 3000);
    // The cost comes from "ip ospf cost 25", an ordinary interface line, and not from the
    // forwarding-adjacency statement, which gives just the hold time. The adjacency record
    // collects both, since the tunnel is advertised as a link with that cost.
    EXPECT_EQ(fa->ospf_cost, 25);
    // The line says "level-2", so the 40 goes to the level 2 metric.
    EXPECT_EQ(fa->isis_level2_metric, 40);
    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->mpls_ptr, nullptr);
    // The thresholds are kept as one string in the order written, rising for up and falling for
    // down. They are not split into numbers or sorted.
    EXPECT_STREQ(gi->mpls_ptr->flooding_threshold_up_str, "15 30 100");
    EXPECT_STREQ(gi->mpls_ptr->flooding_threshold_down_str, "90 45 15");
}

/* The bandwidth "protocols mpls" gives every LSP: the instance's class-based bandwidth by class
 * type, and the bandwidth of each LSP that sets none of its own, in both JunOS forms. */
TEST_F(RecordsMplsTest, JunosDefaultLspBandwidthInBothForms) {
    // LSP a sets no bandwidth and b sets its own, so one text shows both the default at work and a
    // case where it must give way.
    const char *braces = "system { host-name pe; }\n"
                         "protocols { mpls { bandwidth { ct1 20m; }\n"
                         "  label-switched-path a { to 10.9.9.9; }\n"
                         "  label-switched-path b { to 10.9.9.8; bandwidth 5m; }\n"
                         "} }\n";
    const char *set = "set system host-name pe\n"
                      "set protocols mpls bandwidth ct1 20m\n"
                      "set protocols mpls label-switched-path a to 10.9.9.9\n"
                      "set protocols mpls label-switched-path b to 10.9.9.8\n"
                      "set protocols mpls label-switched-path b bandwidth 5m\n";
    for (const char *text : {braces, set}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(rtrcfg::parse_any(text).issues.empty()) << issues_text(rtrcfg::parse_any(text));
        RtrT_Router_Desc *d = make(text, "pe.conf");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->class_based_bw), 1);
        const auto *bw = at<RtrT_Class_Based_BW>(d->mpls_ptr->class_based_bw, 0);
        // The number in "ct1" becomes the class type, 1, and "20m" becomes 20e6.
        EXPECT_EQ(bw->class_type, 1);
        EXPECT_EQ(bw->bandwidth, 20e6);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 2);
        const RtrT_MPLS_TE_Params *a = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0)->te_params;
        const RtrT_MPLS_TE_Params *b = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 1)->te_params;
        ASSERT_NE(a->class_based_bw, nullptr);
        // The default is filled into the LSP's own parameters. Code that reads an LSP therefore
        // finds its bandwidth there and need not look at the instance.
        EXPECT_EQ(at<RtrT_Class_Based_BW>(a->class_based_bw, 0)->bandwidth, 20e6) << "the default";
        ASSERT_NE(b->class_based_bw, nullptr);
        // An LSP's own bandwidth replaces the default instead of being added as a second entry in
        // front of it: entry 0 must be 5e6.
        EXPECT_EQ(at<RtrT_Class_Based_BW>(b->class_based_bw, 0)->bandwidth, 5e6) << "its own";
    }
    // The allowed class types end at ct3, so ct7 is the bad part of this line while its amount is
    // fine. The reason is compared in full to show that the class type was what was refused.
    const rtrcfg::DeviceConfig bad = rtrcfg::parse_any("set system host-name pe\nset protocols mpls bandwidth ct7 20m\n");
    ASSERT_EQ(bad.issues.size(), 1u);
    EXPECT_EQ(bad.issues[0].reason, "bandwidth class type is not ct0..ct3");
}

/* IOS-XR named paths ("explicit-path name|identifier" with "index N next-address strict|loose
 * ipv4 unicast A" and "exclude-address") become named paths an LSP's path option finds; the OSPF
 * "area N" / "mpls traffic-eng" and IS-IS "mpls traffic-eng level-..." forms flood TE
 * information as the IOS "mpls traffic-eng area|level" forms do. */
TEST_F(RecordsMplsTest, XrExplicitPathsAndIgpFlooding) {
    // The hops are written with indexes 20, 10 and 30, and the second path has a number in place
    // of a name. OSPF has two areas under one process, which is what the check on merged entries
    // needs.
    const char *xr = "hostname xr1\n"
                     "interface Loopback0\n ipv4 address 10.61.255.1 255.255.255.255\n!\n"
                     "explicit-path name XR-VIA-B\n"
                     " index 20 next-address loose ipv4 unicast 10.61.255.2\n"
                     " index 10 next-address strict ipv4 unicast 10.61.0.2\n"
                     " index 30 exclude-address ipv4 unicast 10.61.9.9\n"
                     "!\n"
                     "explicit-path identifier 7\n"
                     " index 1 next-address ipv4 unicast 10.61.0.6\n"
                     "!\n"
                     "router ospf 1\n"
                     " mpls traffic-eng router-id Loopback0\n"
                     " area 0\n"
                     "  mpls traffic-eng\n"
                     "  interface Loopback0\n"
                     "  !\n"
                     " !\n"
                     " area 1\n"
                     "  mpls traffic-eng\n"
                     " !\n"
                     "!\n"
                     "router isis CORE\n"
                     " address-family ipv4 unicast\n"
                     "  mpls traffic-eng level-2-only\n"
                     "  mpls traffic-eng router-id Loopback0\n"
                     " !\n"
                     "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.issues.empty()) << cfg.issues[0].statement << ": " << cfg.issues[0].reason;
    RtrT_Router_Desc *d = make(xr);
    ASSERT_NE(d, nullptr);
    const RtrT_MPLS_Instance *m = d->mpls_ptr;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(prg_list_size(m->named_paths), 2);
    const auto *via = at<RtrT_MPLS_Named_Path>(m->named_paths, 0);
    EXPECT_STREQ(via->path_name, "XR-VIA-B");
    // The expected hops stand in written order, as for the IOS path. Type 1 is loose, 0 strict and
    // 2 an address to avoid, so an excluded address is kept in the same list and only its type
    // sets it apart.
    const struct {
        const char *address;
        int32_t type, index;
    } hops[] = {{"10.61.255.2", 1, 20}, {"10.61.0.2", 0, 10}, {"10.61.9.9", 2, 30}};
    ASSERT_EQ(prg_list_size(via->next_hops), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(hops[i].address);
        const auto *hop = at<RtrT_MPLS_Named_Path_Next_Hop>(via->next_hops, i);
        EXPECT_STREQ(hop->next_hop_name, hops[i].address);
        EXPECT_EQ(hop->hop_type, hops[i].type);
        EXPECT_EQ(hop->index, hops[i].index);
    }
    // A path given by "identifier 7" is stored under the text "7", so a lookup by name serves both
    // kinds of path.
    EXPECT_STREQ(at<RtrT_MPLS_Named_Path>(m->named_paths, 1)->path_name, "7");

    ASSERT_NE(m->te_flooding, nullptr);
    ASSERT_EQ(prg_list_size(m->te_flooding->ospf_entries), 1) << "one entry per process, the areas merged";
    const auto *ospf = at<RtrT_MPLS_TE_OSPF_Flooding_Info>(m->te_flooding->ospf_entries, 0);
    EXPECT_STREQ(ospf->process_id, "1");
    ASSERT_EQ(prg_list_size(ospf->areas), 2);
    // The list holds pointers to area numbers. Area 0 is a valid entry with value 0, so the count
    // of the list, not the value, tells whether an area is present.
    EXPECT_EQ(*at<uint32_t>(ospf->areas, 0), 0u);
    EXPECT_EQ(*at<uint32_t>(ospf->areas, 1), 1u);
    ASSERT_EQ(prg_list_size(m->te_flooding->isis_entries), 1);
    const auto *isis = at<RtrT_MPLS_TE_ISIS_Flooding_Info>(m->te_flooding->isis_entries, 0);
    EXPECT_STREQ(isis->process_id, "CORE");
    // The recorded level is counted from 0: 0 for level 1, 1 for level 2 and 2 for both. The next
    // test runs through every spelling.
    EXPECT_EQ(isis->isis_level, 1) << "level-2-only is level 2";
    // OSPF and IS-IS both name Loopback0 here, so this shows that the name is recorded but not
    // which of the two processes supplied it.
    EXPECT_STREQ(m->te_router_id_intf, "Loopback0");
}

/* The IS-IS levels of the TE flooding statement in every spelling. */
TEST_F(RecordsMplsTest, IsisFloodingLevels) {
    // Two spellings share the value 1, because "level-2" and "level-2-only" mean the same for
    // flooding.
    const struct {
        const char *level;
        int32_t expected;
    } cases[] = {{"level-1", 0}, {"level-2", 1}, {"level-2-only", 1}, {"level-1-2", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        const std::string text =
            std::string("hostname r\nmpls traffic-eng tunnels\nrouter isis T\n mpls traffic-eng ") + c.level + "\n";
        RtrT_Router_Desc *d = make(text);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_NE(d->mpls_ptr->te_flooding, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->te_flooding->isis_entries), 1);
        EXPECT_EQ(at<RtrT_MPLS_TE_ISIS_Flooding_Info>(d->mpls_ptr->te_flooding->isis_entries, 0)->isis_level, c.expected);
    }
}

/* IOS "no mpls ldp advertise-labels" keeps a rule that advertises nothing; "mpls traffic-eng
 * auto-tunnel backup srlg exclude force|preferred" sets how backups avoid shared risks; the
 * IOS-XR LDP block's backoff and label rules (nested or on one line) are read too. */
TEST_F(RecordsMplsTest, LdpLabelRulesSrlgExclusionAndBackoff) {
    // The "no" line stands before the rule for PFX on purpose. A common IOS setup first stops
    // advertising everything and then allows selected routes, and it keeps its meaning only if
    // both statements survive in order.
    RtrT_Router_Desc *d = make("hostname pe\n"
                               "mpls label protocol ldp\n"
                               "mpls traffic-eng tunnels\n"
                               "mpls traffic-eng auto-tunnel backup srlg exclude preferred\n"
                               "no mpls ldp advertise-labels\n"
                               "mpls ldp advertise-labels for PFX to PEERS\n"
                               "mpls ldp backoff 30 600\n");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mpls_ptr, nullptr);
    EXPECT_EQ(d->mpls_ptr->srlg_exclude_mode, 1);
    const RtrT_MPLS_LDP_Instance *ldp = d->mpls_ptr->ldp_instance;
    ASSERT_NE(ldp, nullptr);
    EXPECT_EQ(ldp->backoff_initial_delay, 30.0);
    EXPECT_EQ(ldp->backoff_maximum_delay, 600.0);
    ASSERT_NE(ldp->label_configs, nullptr);
    // Two rules are expected: the "no" form is stored as a rule with status 0 and no route filter,
    // and the later statement adds a rule with status 1. If the second replaced the first, the
    // record would lose the fact that other labels are withheld.
    ASSERT_EQ(prg_list_size(ldp->label_configs->advertise), 2);
    const auto *off = at<RtrT_MPLS_LDP_Label_Advertise_Configs>(ldp->label_configs->advertise, 0);
    EXPECT_EQ(off->status, 0);
    EXPECT_EQ(off->for_route, nullptr);
    const auto *on = at<RtrT_MPLS_LDP_Label_Advertise_Configs>(ldp->label_configs->advertise, 1);
    EXPECT_EQ(on->status, 1);
    EXPECT_STREQ(on->for_route, "PFX");
    EXPECT_STREQ(on->to_peer, "PEERS");

    // The other word gets a small text of its own, since one device can have just one exclusion
    // mode: 0 for "force" against 1 for "preferred" above.
    RtrT_Router_Desc *force =
        make("hostname pe\nmpls traffic-eng tunnels\nmpls traffic-eng auto-tunnel backup srlg exclude force\n");
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->mpls_ptr->srlg_exclude_mode, 0);

    // The label rules are written both as nested blocks and on a single line. Some nested blocks
    // have no closing mark of their own, so the reader has to use the indentation to see where
    // "remote" and "accept" end.
    const char *xr = "hostname xr\n"
                     "mpls ldp\n"
                     " backoff 20 400\n"
                     " neighbor 10.0.0.9:0 password encrypted 0A1B\n"
                     " address-family ipv4\n"
                     "  label\n"
                     "   local\n"
                     "    allocate for host-routes\n"
                     "    advertise\n"
                     "     explicit-null\n"
                     "     to 10.0.0.9:0 for ADV-PFX\n"
                     "    !\n"
                     "   !\n"
                     "   remote\n"
                     "    accept\n"
                     "     from 10.0.0.8:0 for ACC-PFX\n"
                     "  !\n"
                     "  label local allocate for LOCAL-PFX\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  address-family ipv4\n"
                     "   discovery transport-address 10.0.0.1\n"
                     "  !\n"
                     "  discovery hello interval 4\n"
                     " !\n"
                     "!\n"
                     "interface GigabitEthernet0/0/0/0\n ipv4 address 10.0.0.1 255.255.255.0\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.issues.empty()) << cfg.issues[0].statement << ": " << cfg.issues[0].reason;
    RtrT_Router_Desc *x = make(xr);
    ASSERT_NE(x, nullptr);
    const RtrT_MPLS_LDP_Instance *xl = x->mpls_ptr->ldp_instance;
    ASSERT_NE(xl, nullptr);
    EXPECT_EQ(xl->backoff_initial_delay, 20.0);
    ASSERT_EQ(prg_list_size(xl->neighbor_configs), 1);
    EXPECT_STREQ(at<RtrT_MPLS_LDP_Neighbor_Configs>(xl->neighbor_configs, 0)->neighbor, "10.0.0.9") << "the label space left off";
    const RtrT_MPLS_LDP_Label_Configs *labels = xl->label_configs;
    ASSERT_NE(labels, nullptr);
    // One entry comes from the nested "allocate for host-routes" and one from the single line with
    // LOCAL-PFX. The two forms add to the same list in written order.
    ASSERT_EQ(prg_list_size(labels->allocate), 2);
    EXPECT_STREQ(at<char>(labels->allocate, 0), "host-routes");
    EXPECT_STREQ(at<char>(labels->allocate, 1), "LOCAL-PFX");
    ASSERT_EQ(prg_list_size(labels->explicit_null), 1);
    ASSERT_EQ(prg_list_size(labels->advertise), 1);
    EXPECT_STREQ(at<RtrT_MPLS_LDP_Label_Advertise_Configs>(labels->advertise, 0)->for_route, "ADV-PFX");
    EXPECT_STREQ(at<RtrT_MPLS_LDP_Label_Advertise_Configs>(labels->advertise, 0)->to_peer, "10.0.0.9");
    ASSERT_EQ(prg_list_size(labels->accept), 1);
    EXPECT_STREQ(at<RtrT_MPLS_LDP_Label_Accept_Configs>(labels->accept, 0)->for_prefix_acl, "ACC-PFX");
    EXPECT_STREQ(at<RtrT_MPLS_LDP_Label_Accept_Configs>(labels->accept, 0)->from_peer, "10.0.0.8");
    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(x, "GigabitEthernet0/0/0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->ldp_ptr, nullptr);
    // The transport address is nested one level deeper, under the interface's address family,
    // while the hello interval stands directly under the interface. Both belong to the same
    // interface record.
    EXPECT_STREQ(gi->ldp_ptr->transport_address_str, "10.0.0.1");
    EXPECT_EQ(gi->ldp_ptr->hello_interval, 4.0);
}

/* An interface's RSVP options reach its RSVP record in every syntax that gives them: the sub-pool
 * of pre-standard DiffServ-TE ("sub-pool N" or "bc1 N", IOS and IOS-XR), the bandwidth model of
 * IETF constraints (RDM, MAM), the signalling DSCP, the device's signalling rate limit (IOS) or the
 * interface's (IOS-XR), and a JunOS interface's link protection with its bypass settings; a
 * subinterface as a main interface, and a "no" form reported without changing anything. */
TEST_F(RecordsMplsTest, RsvpInterfaceOptionsReachTheRecord) {
    // A plain copy of one bandwidth record. The defaulted comparison (C++20) lets two vectors of
    // these be compared member by member in a single check.
    struct Pool {
        int32_t type, mode;
        std::string value;
        bool operator==(const Pool &) const = default;
    };
    // Each row gives a text, the interface to look up and all the values expected on its RSVP
    // record. A value of -1 means that the text does not set it, so every row also checks that the
    // other options stay untouched.
    const struct Case {
        const char *name, *text, *intf;
        double sub_pool;
        int32_t dscp, rate, interval;
        // Pool type 0 is the overall amount, 2 is bc0 under MAM, 3 is bc1 and 4 the sub-pool;
        // under RDM, bc0 itself is the overall amount and has type 0. Mode 1 is MAM, 2 is RDM and
        // -1 the older form without a model. For example, "100000 100000 sub-pool 20000" gives {0,
        // -1} and {4, -1}.
        std::vector<Pool> pools;
        // Protection 1 is on, 0 is explicitly disabled and -1 means no record at all. The hop
        // count is the length of the bypass path list, so it is 0 and not -1 when no path is
        // given.
        int32_t protection, protection_bw, protection_cos, protection_hops; /* protection -1: none */
        std::size_t issues;
    } cases[] = {
        {"IOS sub-pool",
         "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n ip rsvp bandwidth 100000 100000 sub-pool 20000\n",
         "GigabitEthernet0/0",
         20000.0,
         -1,
         -1,
         -1,
         {{0, -1, "100000"}, {4, -1, "20000"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS bc1, DSCP",
         "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n ip rsvp bandwidth 100000 50000 bc1 30000\n"
         " ip rsvp signalling dscp 48\n",
         "GigabitEthernet0/0",
         30000.0,
         48,
         -1,
         -1,
         {{0, -1, "100000"}, {3, -1, "30000"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS subinterface",
         "hostname r\ninterface Gi0/0.10\n encapsulation dot1Q 10\n ip address 10.0.10.1 255.255.255.0\n"
         " ip rsvp bandwidth 5000 sub-pool 1000\n ip rsvp signalling dscp 46\n",
         "GigabitEthernet0/0.10",
         1000.0,
         46,
         -1,
         -1,
         {{0, -1, "5000"}, {4, -1, "1000"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS RDM",
         "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n ip rsvp bandwidth rdm bc0 80000 bc1 20000\n",
         "GigabitEthernet0/0",
         -1.0,
         -1,
         -1,
         -1,
         {{0, 2, "80000"}, {3, 2, "20000"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS MAM",
         "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n"
         " ip rsvp bandwidth mam max-reservable-bw 90000 bc0 60000 bc1 30000\n",
         "GigabitEthernet0/0",
         -1.0,
         -1,
         -1,
         -1,
         {{0, 1, "90000"}, {2, 1, "60000"}, {3, 1, "30000"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS rate limit of the device",
         "hostname r\nip rsvp signalling rate-limit period 30 burst 9\n"
         "interface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n ip rsvp bandwidth\n",
         "GigabitEthernet0/0",
         -1.0,
         -1,
         9,
         30,
         {},
         -1,
         -1,
         -1,
         0,
         0},
        {"IOS no form",
         "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n ip rsvp bandwidth 1000\n"
         " no ip rsvp signalling dscp\n",
         "GigabitEthernet0/0",
         -1.0,
         -1,
         -1,
         -1,
         {{0, -1, "1000"}},
         -1,
         -1,
         -1,
         0,
         1},
        {"IOS-XR",
         "hostname xr\ninterface GigabitEthernet0/0/0/0\n ipv4 address 10.0.0.1 255.255.255.0\n!\n"
         "rsvp\n interface GigabitEthernet0/0/0/0\n  bandwidth 1000 100 sub-pool 200\n  signalling dscp 40\n"
         "  signalling rate-limit rate 100 interval 500\n !\n!\n",
         "GigabitEthernet0/0/0/0",
         200.0,
         40,
         100,
         500,
         {{0, -1, "1000"}, {4, -1, "200"}},
         -1,
         -1,
         -1,
         0,
         0},
        {"JunOS link protection",
         "system { host-name j; }\n"
         "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } } } }\n"
         "protocols { rsvp { interface ge-0/0/0.0 { link-protection { bandwidth 10m; class-of-service 5;"
         " path 10.0.0.2 loose; path 10.9.9.9; } } } }\n",
         "ge-0/0/0",
         -1.0,
         -1,
         -1,
         -1,
         {},
         1,
         10000000,
         5,
         2,
         0},
        {"JunOS link protection off",
         "set system host-name j\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
         "set protocols rsvp interface ge-0/0/0.0 link-protection disable\n",
         "ge-0/0/0",
         -1.0,
         -1,
         -1,
         -1,
         {},
         0,
         -1,
         -1,
         0,
         0},
        /* a named bypass has no place: the protection is read, the bypass reported */
        {"JunOS link protection by a named bypass",
         "system { host-name j; }\n"
         "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } } } }\n"
         "protocols { rsvp { interface ge-0/0/0.0 { link-protection { bypass to-x { hop-limit 3; } } } } }\n",
         "ge-0/0/0",
         -1.0,
         -1,
         -1,
         -1,
         {},
         1,
         -1,
         -1,
         0,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        // The number of issues is checked in every row, so options that are taken in must raise
        // nothing. The "no" form and the named bypass are the rows that expect one.
        EXPECT_EQ(cfg.issues.size(), c.issues) << issues_text(cfg);
        RtrT_Router_Desc *d = make(c.text);
        ASSERT_NE(d, nullptr);
        // The IOS texts write "Gi0/0" while the lookup uses "GigabitEthernet0/0", so the short
        // name must have been expanded before the interface was stored. The subinterface is found
        // under its full name with ".10".
        RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, c.intf);
        ASSERT_NE(intf, nullptr);
        const RtrT_Interface_RSVP *rsvp = intf->rsvp_ptr;
        ASSERT_NE(rsvp, nullptr);
        EXPECT_EQ(rsvp->sub_pool_bw, c.sub_pool);
        EXPECT_EQ(rsvp->signalling_dscp, c.dscp);
        // In the IOS row the limit is a global line, "period 30 burst 9", and is still expected on
        // the interface as rate 9 and interval 30. On IOS-XR the same two fields come from the
        // interface's own line.
        EXPECT_EQ(rsvp->rate_limit, c.rate);
        EXPECT_EQ(rsvp->rate_limit_interval, c.interval);
        std::vector<Pool> pools;
        for (int32_t i = 0; i < prg_list_size(rsvp->bw_constraint_lptr); ++i) {
            const auto *bw = at<RtrT_RSVP_Bandwidth_Params>(rsvp->bw_constraint_lptr, i);
            // A record without a value is copied as an empty string, because building a
            // std::string from a null pointer is undefined.
            pools.push_back(Pool{bw->pool_type, bw->mode, bw->value_str ? bw->value_str : ""});
        }
        // Order counts in this comparison, so the overall amount must come before the sub-pool or
        // constraint. A bare "ip rsvp bandwidth" gives an RSVP record with no pools, which equals
        // an empty list.
        EXPECT_EQ(pools, c.pools);
        if (c.protection == -1) {
            // For rows without link protection the record itself must be absent. The loop then
            // moves on, since the checks below would follow a null pointer.
            EXPECT_EQ(rsvp->link_protection_ptr, nullptr);
            continue;
        }
        ASSERT_NE(rsvp->link_protection_ptr, nullptr);
        EXPECT_EQ(rsvp->link_protection_ptr->status, c.protection);
        // This field is a whole number of bits per second: "10m" is expected as 10000000. With
        // protection disabled, or on without an amount, it stays -1.
        EXPECT_EQ(rsvp->link_protection_ptr->bandwidth, c.protection_bw);
        EXPECT_EQ(rsvp->link_protection_ptr->class_of_service, c.protection_cos);
        // The two "path" lines of the first JunOS row give two hops, one with "loose" and one
        // without a type, so a missing type does not drop a hop.
        EXPECT_EQ(prg_list_size(rsvp->link_protection_ptr->path_lptr), c.protection_hops);
    }
}

/* The MPLS lines not read are reported with their line, by their keywords, whatever block they
 * stand in: IOS global "mpls traffic-eng|ldp|ip ..." and "no mpls ...", the IOS-XR "mpls
 * traffic-eng", "mpls ldp" and "rsvp" blocks, explicit paths and the TE lines of a routing
 * process; a passive TE neighbour, which the model has a place for, as one no reader stores.
 * What follows a reported block header is skipped with it. */
TEST_F(RecordsMplsTest, UnreadMplsLinesAreReportedWithTheirLine) {
    using rtrcfg::text::kNotModelled;
    using rtrcfg::text::kNotReadYet;
    // Each row gives the first report a text must cause. Lines that are read, such as "reoptimize
    // 600" in front of an unread one, are included in some rows to show that the reader goes on to
    // the right line.
    const struct {
        const char *text;
        int32_t line;
        // The reason separates three situations: a statement the records have no place for, one
        // they could hold but no reader stores, and one that is known but has a bad value, such as
        // "sideways" for a threshold.
        const char *reason;
    } cases[] = {
        {"hostname r\nmpls traffic-eng fast-reroute timers promotion 300\n", 2, kNotModelled},
        {"hostname r\nmpls traffic-eng reoptimize events link-up\n", 2, kNotModelled},
        {"hostname r\nmpls traffic-eng reoptimize timers delay after-fast-reroute 10\n", 2, kNotModelled},
        {"hostname r\nmpls traffic-eng auto-tunnel backup nhop-only\n", 2, kNotModelled},
        {"hostname r\nmpls traffic-eng auto-tunnel backup srlg exclude sometimes\n", 2,
         "SRLG exclusion is neither force nor preferred"},
        {"hostname r\nmpls ldp logging neighbor-changes\n", 2, kNotModelled},
        {"hostname r\nmpls ldp neighbor 10.0.0.1 implicit-withdraw\n", 2, kNotModelled},
        {"hostname r\nmpls label range 100 200\n", 2, kNotModelled},
        {"hostname r\nno mpls ldp logging neighbor-changes\n", 2, kNotModelled},
        {"hostname r\nip rsvp signalling hello\n", 2, kNotModelled},
        {"hostname r\nip explicit-path name P\n append-after 10.0.0.1\n", 3, kNotModelled},
        {"hostname r\nexplicit-path name P\n index 5 next-label 16\n", 3, kNotModelled},
        {"hostname r\nrouter ospf 1\n mpls traffic-eng multicast-intact\n", 3, kNotModelled},
        {"hostname r\ninterface Gi0/0\n mpls traffic-eng passive-interface nbr-te-id 10.0.0.9\n", 3, kNotReadYet},
        {"hostname r\ninterface Gi0/0\n mpls traffic-eng flooding thresholds sideways 50\n", 3,
         "flooding thresholds are neither up nor down"},
        {"hostname r\nmpls traffic-eng\n fast-reroute timers promotion 300\n!\n", 3, kNotModelled},
        {"hostname r\nmpls traffic-eng\n reoptimize 600\n signalling advertise explicit-null\n!\n", 4, kNotModelled},
        {"hostname r\nmpls traffic-eng\n interface Gi0/0/0/0\n  auto-tunnel backup\n   attribute-set ab\n!\n", 4, kNotModelled},
        {"hostname r\nmpls ldp\n log neighbor\n!\n", 3, kNotModelled},
        {"hostname r\nmpls ldp\n nsr\n!\n", 3, kNotModelled},
        {"hostname r\nmpls ldp\n interface Gi0/0/0/0\n  igp sync delay 5\n!\n", 4, kNotModelled},
        {"hostname r\nmpls ldp\n address-family ipv6\n  discovery transport-address 2001:db8::1\n!\n", 3,
         "LDP address family not read"},
        {"hostname r\nrsvp\n interface Gi0/0/0/0\n  signalling refresh out-of-band interval 3000\n!\n", 4, kNotModelled},
        {"hostname r\nrsvp\n neighbor 10.0.0.2\n  hello\n!\n", 4, kNotModelled},
        {"hostname r\nrsvp\n authentication\n  retransmit 5\n!\n", 4, kNotModelled},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        // More than one issue is allowed here, because an unread header brings its nested lines
        // along. At least one is needed before issues[0] is read.
        ASSERT_FALSE(cfg.issues.empty());
        EXPECT_EQ(cfg.issues[0].line, c.line);
        EXPECT_EQ(cfg.issues[0].reason, c.reason);
        /* the lines under a statement not read are reported with it */
        for (std::size_t k = 1; k < cfg.issues.size(); ++k) {
            EXPECT_EQ(cfg.issues[k].line, c.line + static_cast<int32_t>(k));
            // Nested lines get their own reason, so they are not judged as if they were statements
            // of the enclosing block, where the same words might mean something that is read.
            EXPECT_EQ(cfg.issues[k].reason, "in a block that is not read");
        }
    }
}

} // namespace
