/* The BGP process statements the stand-in plugins read beyond the neighbours: router-wide
 * settings, per-family aggregates, redistribution, multipath and networks with route maps, IOS
 * peer templates and their inheritance, JunOS aggregate routes, static route tags, and the
 * file-and-line reports of peer and process statements whose values cannot be read. */
#include "plugins/records_build_fixture.h"

#include <string>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_static_route.h"

namespace {

using BgpProcessBuildTest = RecordsBuildTest;

const char *text_at(PrgT_List *list, int32_t i) { return static_cast<const char *>(prg_list_access(list, i)); }

RtrT_BGP_Address_Family *family(RtrT_BGP *bgp, int32_t af, const char *vrf) {
    for (int32_t i = 0; i < prg_list_size(bgp->af_lptr); ++i) {
        auto *f = at<RtrT_BGP_Address_Family>(bgp->af_lptr, i);
        const bool same_vrf = vrf == nullptr ? f->vrf_name == nullptr : (f->vrf_name && std::string(f->vrf_name) == vrf);
        if (f->af == af && same_vrf) return f;
    }
    return nullptr;
}

bool any_message_has(const std::vector<std::string> &messages, const std::string &a, const std::string &b) {
    for (const std::string &m : messages)
        if (m.find(a) != std::string::npos && m.find(b) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(BgpProcessBuildTest, IosRouterWideSettingsAggregatesRedistributionAndMultipath) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "router bgp 65001\n"
                                  " bgp router-id 10.9.9.9\n"
                                  " bgp cluster-id 10.0.0.100\n"
                                  " bgp confederation identifier 100\n"
                                  " bgp confederation peers 65002 65003\n"
                                  " bgp bestpath med missing-as-worst confed\n"
                                  " bgp bestpath as-path ignore\n"
                                  " bgp bestpath compare-routerid\n"
                                  " bgp always-compare-med\n"
                                  " bgp log-neighbor-changes\n"
                                  " timers bgp 20 60\n"
                                  " network 10.1.0.0 mask 255.255.0.0 route-map NET-RM\n"
                                  " network 10.2.0.0 mask 255.255.0.0 route-map NOWHERE\n"
                                  " neighbor 192.0.2.1 remote-as 65100\n"
                                  " address-family ipv4\n"
                                  "  aggregate-address 10.0.0.0 255.0.0.0 summary-only as-set\n"
                                  "  aggregate-address 172.16.0.0 255.240.0.0 summary-only suppress-map NET-RM\n"
                                  "  aggregate-address 192.168.0.0/16\n"
                                  "  redistribute connected route-map NET-RM\n"
                                  "  redistribute ospf 1 metric 50 route-map NET-RM\n"
                                  "  maximum-paths eibgp 5\n"
                                  "  no synchronization\n"
                                  "  neighbor 192.0.2.1 activate\n"
                                  " exit-address-family\n"
                                  " address-family ipv4 vrf blue\n"
                                  "  aggregate-address 172.31.0.0 255.255.0.0 as-set\n"
                                  "  maximum-paths 2\n"
                                  " exit-address-family\n"
                                  " address-family ipv6\n"
                                  "  network 2001:db8::/32\n"
                                  "  aggregate-address 2001:db8::/32 summary-only\n"
                                  " exit-address-family\n"
                                  "route-map NET-RM permit 10\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);
    EXPECT_EQ(desc->router_id, 0x0a090909u);

    RtrT_BGP_Global_Props *gp = bgp->global_props_ptr;
    ASSERT_NE(gp, nullptr);
    EXPECT_STREQ(gp->cluster_id, "10.0.0.100");
    EXPECT_EQ(gp->confederation.id, 100);
    ASSERT_EQ(prg_list_size(gp->confederation.peer_lptr), 2);
    EXPECT_STREQ(text_at(gp->confederation.peer_lptr, 1), "65003");
    EXPECT_EQ(gp->keepalive, 20);
    EXPECT_EQ(gp->hold_time, 60);
    ASSERT_NE(gp->best_path_ptr, nullptr);
    EXPECT_EQ(gp->best_path_ptr->always_compare_med, 1);
    EXPECT_EQ(gp->best_path_ptr->ignore_as_path, 1);
    EXPECT_EQ(gp->best_path_ptr->compare_router_id, 1);
    EXPECT_EQ(gp->best_path_ptr->missing_med_as_worst, 1);
    EXPECT_EQ(gp->best_path_ptr->med_confed, 1);

    RtrT_BGP_Address_Family *global = family(bgp, 1, nullptr);
    ASSERT_NE(global, nullptr);
    RtrT_BGP_Global_AF_Properties *gaf = global->global_af_props_ptr;
    ASSERT_NE(gaf, nullptr);
    /* Networks: a route map the configuration defines is referenced, an undefined one is not made. */
    ASSERT_EQ(prg_list_size(gaf->network_lptr), 2);
    RtrT_Policy *net_rm = at<RtrT_BGP_Network>(gaf->network_lptr, 0)->route_map_ptr;
    ASSERT_NE(net_rm, nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(net_rm), "NET-RM");
    EXPECT_EQ(at<RtrT_BGP_Network>(gaf->network_lptr, 1)->route_map_ptr, nullptr);
    EXPECT_EQ(Rtr_Policy_Get_By_Label("NOWHERE", desc), nullptr);
    /* Aggregates: advertise modes 3 (both), 2 (summary only), 0 (neither). */
    ASSERT_EQ(prg_list_size(gaf->aggregate_lptr), 3);
    auto *a0 = at<RtrT_BGP_Addr_Aggregation>(gaf->aggregate_lptr, 0);
    EXPECT_EQ(a0->address, 0x0a000000u);
    EXPECT_EQ(a0->mask, 0xff000000u);
    EXPECT_EQ(a0->advertise_mode, 3);
    auto *a1 = at<RtrT_BGP_Addr_Aggregation>(gaf->aggregate_lptr, 1);
    EXPECT_EQ(a1->advertise_mode, 2);
    EXPECT_EQ(a1->suppress_map_ptr, net_rm);
    auto *a2 = at<RtrT_BGP_Addr_Aggregation>(gaf->aggregate_lptr, 2);
    EXPECT_EQ(a2->mask, 0xffff0000u);
    EXPECT_EQ(a2->advertise_mode, 0);
    /* Redistribution with route maps and a metric. */
    ASSERT_NE(gaf->redist_ptr, nullptr);
    ASSERT_NE(gaf->redist_ptr->connected_ptr, nullptr);
    EXPECT_EQ(gaf->redist_ptr->connected_ptr->policy_ptr, net_rm);
    ASSERT_EQ(prg_list_size(gaf->redist_ptr->ospf_lptr), 1);
    auto *ospf = at<RtrT_Redist_Metrics>(gaf->redist_ptr->ospf_lptr, 0);
    EXPECT_EQ(ospf->process_number, 1);
    EXPECT_EQ(ospf->metric, 50);
    EXPECT_EQ(ospf->status, RTRC_REDIST_STATUS_METRIC);
    EXPECT_EQ(ospf->policy_ptr, net_rm);
    EXPECT_EQ(gaf->multipath_threshold, 5);
    EXPECT_EQ(gaf->synchronization, 0);

    /* The VRF family has its own aggregate and multipath; IPv6 makes no family. */
    RtrT_BGP_Address_Family *blue = family(bgp, 1, "blue");
    ASSERT_NE(blue, nullptr);
    ASSERT_EQ(prg_list_size(blue->global_af_props_ptr->aggregate_lptr), 1);
    EXPECT_EQ(at<RtrT_BGP_Addr_Aggregation>(blue->global_af_props_ptr->aggregate_lptr, 0)->advertise_mode, 1);
    EXPECT_EQ(blue->global_af_props_ptr->multipath_threshold, 2);
    EXPECT_EQ(prg_list_size(bgp->af_lptr), 2);
    /* logging a neighbor's changes has no place in the model: reported with its line */
    EXPECT_EQ(messages(), std::vector<std::string>{"Device Configuration Import : A statement not read in file (r.cfg)|line 11: "
                                                   "bgp log-neighbor-changes: not read: the model has no place for it"});
}

/* IOS peer templates: session templates inherit each other, a neighbour takes its remote AS and
 * update source through the chain, policy templates hold per-family settings and inherit. */
TEST_F(BgpProcessBuildTest, IosPeerTemplatesAndInheritance) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "interface Loopback0\n"
                                  " ip address 10.0.0.1 255.255.255.255\n"
                                  "router bgp 65001\n"
                                  " template peer-session BASE\n"
                                  "  remote-as 65001\n"
                                  "  update-source Loopback0\n"
                                  "  timers 10 30\n"
                                  " exit-peer-session\n"
                                  " template peer-session IBGP\n"
                                  "  inherit peer-session BASE\n"
                                  "  password 7 0822455D0A16\n"
                                  " exit-peer-session\n"
                                  " template peer-policy COMMON\n"
                                  "  send-community both\n"
                                  " exit-peer-policy\n"
                                  " template peer-policy RR-CLIENT\n"
                                  "  route-reflector-client\n"
                                  "  route-map RR-IN in\n"
                                  "  inherit peer-policy COMMON 10\n"
                                  " exit-peer-policy\n"
                                  " neighbor 10.0.0.2 inherit peer-session IBGP\n"
                                  " neighbor 10.0.0.3 remote-as 65009\n"
                                  " neighbor 10.0.0.3 inherit peer-session IBGP\n"
                                  " address-family ipv4\n"
                                  "  neighbor 10.0.0.2 activate\n"
                                  "  neighbor 10.0.0.2 inherit peer-policy RR-CLIENT\n"
                                  " exit-address-family\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);
    RtrT_BGP_Groups *g = bgp->groups_ptr;
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->templates, 0);

    ASSERT_EQ(prg_list_size(g->session_group_lptr), 2);
    auto *base = at<RtrT_BGP_Session_Group>(g->session_group_lptr, 0);
    EXPECT_STREQ(base->name, "BASE");
    ASSERT_NE(base->session_props_ptr, nullptr);
    EXPECT_EQ(base->session_props_ptr->remote_as, 65001);
    EXPECT_STREQ(base->session_props_ptr->update_source, "Loopback0");
    EXPECT_EQ(base->session_props_ptr->hold_time, 30.0);
    auto *ibgp = at<RtrT_BGP_Session_Group>(g->session_group_lptr, 1);
    EXPECT_STREQ(ibgp->name, "IBGP");
    ASSERT_EQ(prg_list_size(ibgp->session_props_ptr->use_lptr), 1);
    EXPECT_STREQ(text_at(ibgp->session_props_ptr->use_lptr, 0), "BASE");
    EXPECT_EQ(ibgp->session_props_ptr->uses_templates, 1);
    EXPECT_STREQ(ibgp->session_props_ptr->password, "0822455D0A16");

    ASSERT_EQ(prg_list_size(g->neighbor_group_lptr), 2);
    auto *common = at<RtrT_BGP_Neighbor_Group>(g->neighbor_group_lptr, 0);
    EXPECT_STREQ(common->name, "COMMON");
    ASSERT_EQ(prg_list_size(common->af_props_lptr), 1);
    EXPECT_EQ(at<RtrT_BGP_AF_Properties>(common->af_props_lptr, 0)->send_community, 1);
    auto *rr = at<RtrT_BGP_Neighbor_Group>(g->neighbor_group_lptr, 1);
    EXPECT_STREQ(rr->name, "RR-CLIENT");
    ASSERT_EQ(prg_list_size(rr->use_lptr), 1);
    EXPECT_STREQ(text_at(rr->use_lptr, 0), "COMMON");
    ASSERT_EQ(prg_list_size(rr->af_props_lptr), 1);
    auto *rr_af = at<RtrT_BGP_AF_Properties>(rr->af_props_lptr, 0);
    EXPECT_EQ(rr_af->route_reflector_client, 1);
    EXPECT_STREQ(text_at(rr_af->in_policy_lptr, 0), "RR-IN");

    /* A neighbour with no AS of its own takes the one two templates up; its own AS wins. */
    RtrT_BGP_Neighbor *n2 = Rtr_BGP_Neighbor_by_address_access(bgp, "10.0.0.2");
    ASSERT_NE(n2, nullptr);
    EXPECT_EQ(n2->remote_as, 65001);
    EXPECT_STREQ(n2->props.update_source, "Loopback0");
    ASSERT_NE(n2->props.session_props_ptr, nullptr);
    ASSERT_EQ(prg_list_size(n2->props.session_props_ptr->use_lptr), 1);
    EXPECT_STREQ(text_at(n2->props.session_props_ptr->use_lptr, 0), "IBGP");
    ASSERT_EQ(prg_list_size(n2->props.use_lptr), 1);
    EXPECT_STREQ(text_at(n2->props.use_lptr, 0), "RR-CLIENT");
    EXPECT_EQ(n2->props.uses_templates, 1);
    RtrT_BGP_Neighbor *n3 = Rtr_BGP_Neighbor_by_address_access(bgp, "10.0.0.3");
    ASSERT_NE(n3, nullptr);
    EXPECT_EQ(n3->remote_as, 65009);
    EXPECT_TRUE(messages().empty()) << messages().front();
}

/* What a neighbour inherits from its templates: of two policy templates one inherits, the one
 * with the higher sequence number wins whatever the order written, and the template's own
 * setting wins over both; a policy template applies in the family where the neighbour inherits
 * it; session templates that inherit each other in a ring end; a session template's timers and
 * password reach the neighbour. */
TEST_F(BgpProcessBuildTest, IosTemplateInheritanceOrderAndFamilies) {
    const std::string templates = "router bgp 65001\n"
                                  " template peer-policy A\n  route-map A-IN in\n  route-map A-OUT out\n exit-peer-policy\n"
                                  " template peer-policy B\n  route-map B-IN in\n  route-map B-OUT out\n exit-peer-policy\n"
                                  " template peer-policy BOTH\n  inherit peer-policy B 20\n  inherit peer-policy A 10\n"
                                  " exit-peer-policy\n"
                                  " template peer-policy OWN\n  route-map OWN-OUT out\n  inherit peer-policy A 30\n"
                                  "  inherit peer-policy B 20\n exit-peer-policy\n"
                                  " template peer-session X\n  inherit peer-session Y\n  timers 7 21\n exit-peer-session\n"
                                  " template peer-session Y\n  inherit peer-session X\n  password 7 0822455D0A16\n"
                                  "  remote-as 65002\n exit-peer-session\n"
                                  " neighbor 10.0.0.2 inherit peer-session X\n";
    struct Case {
        const char *family, *uses;
        int32_t af;
        const char *in, *out;
    } cases[] = {
        {"ipv4", "BOTH", 1, "B-IN", "B-OUT"},
        {"ipv4", "OWN", 1, "A-IN", "OWN-OUT"},
        {"vpnv4", "BOTH", 2, "B-IN", "B-OUT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.uses);
        RtrT_Router_Desc *desc =
            make("hostname r1\n" + templates + " address-family " + c.family + "\n" +
                 "  neighbor 10.0.0.2 activate\n  neighbor 10.0.0.2 inherit peer-policy " + c.uses + "\n exit-address-family\n");
        ASSERT_NE(desc, nullptr);
        ASSERT_NE(desc->bgp_ptr, nullptr);
        RtrT_BGP_Neighbor *n = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, "10.0.0.2");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->remote_as, 65002);
        ASSERT_NE(n->props.session_props_ptr, nullptr);
        EXPECT_EQ(n->props.session_props_ptr->keepalive, 7.0);
        EXPECT_EQ(n->props.session_props_ptr->hold_time, 21.0);
        EXPECT_STREQ(n->props.session_props_ptr->password, "0822455D0A16");
        ASSERT_EQ(prg_list_size(n->props.session_props_ptr->use_lptr), 1);
        EXPECT_STREQ(text_at(n->props.session_props_ptr->use_lptr, 0), "X");
        ASSERT_EQ(prg_list_size(n->props.use_lptr), 1);
        EXPECT_STREQ(text_at(n->props.use_lptr, 0), c.uses);
        ASSERT_EQ(prg_list_size(n->props.af_props_lptr), 1);
        auto *f = at<RtrT_BGP_AF_Properties>(n->props.af_props_lptr, 0);
        EXPECT_EQ(f->af, c.af);
        ASSERT_EQ(prg_list_size(f->in_policy_lptr), 1);
        EXPECT_STREQ(text_at(f->in_policy_lptr, 0), c.in);
        ASSERT_EQ(prg_list_size(f->out_policy_lptr), 1);
        EXPECT_STREQ(text_at(f->out_policy_lptr, 0), c.out);
        EXPECT_TRUE(messages().empty()) << messages().front();
    }
}

/* Values that cannot be read are reported with the file and line, without the secrets. */
TEST_F(BgpProcessBuildTest, UnreadablePeerAndProcessValuesReportedWithLine) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "router bgp 65001\n"
                                  " neighbor 10.0.0.2 remote-as 65002\n"
                                  " neighbor 10.0.0.2 timers ten 30\n"
                                  " neighbor 10.0.0.2 password\n"
                                  " neighbor 10.0.0.9 remote-as 99999999999\n"
                                  " timers bgp 10\n"
                                  " address-family ipv4\n"
                                  "  neighbor 10.0.0.2 maximum-prefix lots\n"
                                  "  aggregate-address 10.0.0.0 255.0.300.0\n"
                                  "  maximum-paths many\n"
                                  " exit-address-family\n",
                                  "edge.cfg");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    const std::vector<std::string> m = messages();
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 4: neighbor 10.0.0.2 timers"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 5: neighbor 10.0.0.2 password"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 6: neighbor 10.0.0.9 remote-as"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 7: timers bgp"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 9: neighbor 10.0.0.2 maximum-prefix"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 10: aggregate-address"));
    EXPECT_TRUE(any_message_has(m, "edge.cfg", "line 11: maximum-paths"));
    /* No secret and no unreadable value in the reports. */
    for (const std::string &line : m) EXPECT_EQ(line.find("lots"), std::string::npos) << line;
    /* The good values still arrive. */
    RtrT_BGP_Neighbor *n = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, "10.0.0.2");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->remote_as, 65002);
}

TEST_F(BgpProcessBuildTest, JunosAggregateRoutesAndStaticRouteTags) {
    RtrT_Router_Desc *desc = make("set system host-name j1\n"
                                  "set routing-options autonomous-system 65010\n"
                                  "set routing-options router-id 10.1.1.1\n"
                                  "set routing-options aggregate route 10.0.0.0/8\n"
                                  "set routing-options aggregate route 172.16.0.0/12 policy AGG\n"
                                  "set routing-options aggregate route 192.168.0.0/16 policy ELSEWHERE\n"
                                  "set policy-options policy-statement AGG then accept\n"
                                  "set routing-options static route 0.0.0.0/0 next-hop 192.0.2.1\n"
                                  "set routing-options static route 0.0.0.0/0 tag 77\n"
                                  "set routing-options static route 0.0.0.0/0 preference 20\n"
                                  "set routing-options static route 10.9.0.0/16 discard\n"
                                  "set routing-options static route 10.9.0.0/16 no-readvertise\n"
                                  "set protocols bgp group ext type external\n"
                                  "set protocols bgp group ext peer-as 65020\n"
                                  "set protocols bgp group ext neighbor 192.0.2.1\n");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->as_number, 65010);
    EXPECT_EQ(desc->router_id, 0x0a010101u);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    RtrT_BGP_Address_Family *global = family(desc->bgp_ptr, 1, nullptr);
    ASSERT_NE(global, nullptr);
    ASSERT_EQ(prg_list_size(global->global_af_props_ptr->aggregate_lptr), 3);
    EXPECT_EQ(at<RtrT_BGP_Addr_Aggregation>(global->global_af_props_ptr->aggregate_lptr, 0)->route_policy_ptr, nullptr);
    /* An aggregate's policy reaches its record whether the file defines it (a route map of its
     * own, with the definition's terms) or only names it (a reference, no route map). */
    const RtrT_BGP_Addr_Aggregation *with_policy = at<RtrT_BGP_Addr_Aggregation>(global->global_af_props_ptr->aggregate_lptr, 1);
    EXPECT_EQ(with_policy->mask, 0xfff00000u);
    ASSERT_NE(with_policy->route_policy_ptr, nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(with_policy->route_policy_ptr), "AGG");
    EXPECT_EQ(with_policy->route_policy_ptr->type_code, RTRC_POLICY_TYPE_DESCRIPTION);
    EXPECT_GT(prg_list_size(with_policy->route_policy_ptr->term_lptr), 0);
    const RtrT_Policy *named = at<RtrT_BGP_Addr_Aggregation>(global->global_af_props_ptr->aggregate_lptr, 2)->route_policy_ptr;
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(Rtr_Policy_Label_Get(named), "ELSEWHERE");
    EXPECT_EQ(named->type_code, RTRC_POLICY_TYPE_REFERENCE);

    ASSERT_EQ(prg_list_size(desc->static_route_lptr), 2);
    auto *dflt = at<RtrT_Static_Route>(desc->static_route_lptr, 0);
    EXPECT_EQ(dflt->route_tag, 77);
    EXPECT_EQ(dflt->admin_weight, 20);
    EXPECT_EQ(at<RtrT_Static_Route>(desc->static_route_lptr, 1)->route_tag, -1);
}

// Options of a JunOS static route given on one line after its next hops ("next-hop A
// no-install", "next-hop [ A B ] preference 7 tag 9") end the list of next hops and apply to
// every route of the destination; "no-install", for which the model has no mark, is reported
// with its line and the route kept.
TEST_F(BgpProcessBuildTest, JunosStaticRouteOptionsAfterTheNextHops) {
    const std::string text = "set system host-name j1\n"
                             "set routing-options static route 10.1.0.0/16 next-hop 192.0.2.1 no-install\n"
                             "set routing-options static route 10.2.0.0/16 next-hop [ 192.0.2.1 192.0.2.2 ] preference 7 tag 9\n"
                             "set routing-options static route 10.3.0.0/16 next-hop 192.0.2.3\n"
                             "set routing-options static route 10.3.0.0/16 no-install\n";
    RtrT_Router_Desc *desc = make(text, "j1.conf");
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(prg_list_size(desc->static_route_lptr), 4);
    const uint32_t hops[] = {0xc0000201u, 0xc0000201u, 0xc0000202u, 0xc0000203u};
    for (int32_t i = 0; i < 4; ++i) {
        auto *r = at<RtrT_Static_Route>(desc->static_route_lptr, i);
        SCOPED_TRACE(i);
        EXPECT_EQ(r->next_hop_addr, hops[i]);
        EXPECT_EQ(r->intf_name, nullptr) << r->intf_name; // no interface named after an option
        if (i == 1 || i == 2) {
            EXPECT_EQ(r->admin_weight, 7);
            EXPECT_EQ(r->route_tag, 9);
        }
    }
    /* reported by the route and the option not read (a long statement by its last words) */
    const rtrcfg::DeviceConfig parsed = rtrcfg::parse_any(text);
    ASSERT_EQ(parsed.issues.size(), 2u);
    EXPECT_EQ(parsed.issues[0].statement, "routing-options static ... next-hop 192.0.2.1 no-install");
    EXPECT_EQ(parsed.issues[0].reason, rtrcfg::text::kNotModelled);
    EXPECT_EQ(parsed.issues[0].line, 2);
    EXPECT_EQ(parsed.issues[1].statement, "routing-options static route 10.3.0.0/16 no-install");
    EXPECT_EQ(parsed.issues[1].line, 5);
}

// A JunOS next hop given twice (two "set" lines, or twice in one list) is one route.
TEST_F(BgpProcessBuildTest, JunosNextHopGivenTwiceIsOneRoute) {
    for (const char *text : {"set system host-name j1\n"
                             "set routing-options static route 10.3.0.0/16 next-hop 192.0.2.3\n"
                             "set routing-options static route 10.3.0.0/16 next-hop 192.0.2.3\n",
                             "system { host-name j1; }\n"
                             "routing-options { static { route 10.3.0.0/16 next-hop [ 192.0.2.3 192.0.2.3 ]; } }\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(rtrcfg::parse_any(text).static_routes.size(), 1u);
        RtrT_Router_Desc *desc = make(text, "j1.conf");
        ASSERT_NE(desc, nullptr);
        ASSERT_EQ(prg_list_size(desc->static_route_lptr), 1);
        EXPECT_EQ(at<RtrT_Static_Route>(desc->static_route_lptr, 0)->next_hop_addr, 0xc0000203u);
    }
}

TEST_F(BgpProcessBuildTest, IosStaticRouteTagPermanentAndBadTag) {
    const std::string text = "hostname r1\n"
                             "ip route 10.0.0.0 255.0.0.0 192.0.2.1 200 tag 5 permanent name backup\n"
                             "ip route 10.1.0.0 255.255.0.0 192.0.2.1\n"
                             "ip route 10.2.0.0 255.255.0.0 192.0.2.1 tag many\n";
    RtrT_Router_Desc *desc = make(text, "st.cfg");
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(prg_list_size(desc->static_route_lptr), 2);
    auto *r0 = at<RtrT_Static_Route>(desc->static_route_lptr, 0);
    EXPECT_EQ(r0->admin_weight, 200);
    EXPECT_EQ(r0->route_tag, 5);
    EXPECT_EQ(r0->permanent, 0);
    auto *r1 = at<RtrT_Static_Route>(desc->static_route_lptr, 1);
    EXPECT_EQ(r1->route_tag, -1);
    EXPECT_EQ(r1->permanent, 1);
    /* The route's name has no place (reported, the route kept); the unreadable tag is a parse
     * issue of its line (posted with the file by the plugin). */
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.issues.size(), 2u);
    EXPECT_EQ(cfg.issues[0].line, 2);
    EXPECT_EQ(cfg.issues[0].reason, "route name not read: the model has no place for it");
    EXPECT_EQ(cfg.issues[1].line, 4);
    EXPECT_EQ(cfg.issues[1].reason, "bad tag");
}

/* Redistribution into the interior protocols: OSPF with metric and route map, EIGRP (numbered
 * and named mode) with its composite metric and route map into the group record. */
TEST_F(BgpProcessBuildTest, IgpRedistributionWithMetricsAndRouteMaps) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "router ospf 1\n"
                                  " redistribute static subnets metric 20 route-map STATIC-RM\n"
                                  " redistribute bgp 65001 route-map UNDEFINED\n"
                                  "router eigrp 10\n"
                                  " network 10.0.0.0\n"
                                  " redistribute connected metric 1000 100 255 1 1500 route-map STATIC-RM\n"
                                  " redistribute ospf 1\n"
                                  " variance 2\n"
                                  " maximum-paths 6\n"
                                  "router eigrp CAMPUS\n"
                                  " address-family ipv4 unicast autonomous-system 200\n"
                                  "  network 172.16.0.0\n"
                                  "  topology base\n"
                                  "   redistribute static route-map STATIC-RM\n"
                                  "  exit-af-topology\n"
                                  " exit-address-family\n"
                                  "route-map STATIC-RM permit 10\n");
    ASSERT_NE(desc, nullptr);
    RtrT_Policy *rm = Rtr_Policy_Get_By_Label("STATIC-RM", desc);
    ASSERT_NE(rm, nullptr);
    /* a route map named but not defined is held with no clause: it denies every route, as the
     * router redistributes none through it */
    RtrT_Policy *undefined = Rtr_Policy_Get_By_Label("UNDEFINED", desc);
    ASSERT_NE(undefined, nullptr);
    EXPECT_EQ(prg_list_size(undefined->term_lptr), 0);

    auto *ospf = at<RtrT_OSPF_Instance>(desc->ospf_instance_lptr, 0);
    ASSERT_NE(ospf, nullptr);
    RtrT_Redist_Metrics *st = &ospf->redistribution->static_ptr->metrics;
    EXPECT_EQ(st->metric, 20);
    EXPECT_EQ(st->subnets, 1);
    EXPECT_EQ(st->policy_ptr, rm);
    ASSERT_NE(ospf->redistribution->bgp_ptr, nullptr);
    EXPECT_EQ(ospf->redistribution->bgp_ptr->policy_ptr, undefined);

    ASSERT_EQ(prg_list_size(desc->eigrp_process_lptr), 2);
    auto *numbered = at<RtrT_EIGRP_Process>(desc->eigrp_process_lptr, 0);
    EXPECT_EQ(numbered->process_id, 10);
    auto *inst = at<RtrT_EIGRP_Instance>(numbered->instances, 0);
    EXPECT_EQ(inst->as_number, 10);
    EXPECT_EQ(inst->variance, 2);
    EXPECT_EQ(inst->maximum_paths, 6);
    RtrT_Redist_Metrics_IGRP *conn = inst->redistribution->connected_ptr;
    ASSERT_NE(conn, nullptr);
    EXPECT_EQ(conn->status, RTRC_REDIST_STATUS_METRIC);
    EXPECT_EQ(conn->bandwidth, 1000.0);
    EXPECT_EQ(conn->mtu, 1500.0);
    EXPECT_EQ(conn->policy_ptr, rm);
    ASSERT_EQ(prg_list_size(inst->redistribution->ospf_lptr), 1);
    EXPECT_EQ(at<RtrT_Redist_Metrics_IGRP>(inst->redistribution->ospf_lptr, 0)->process_number, 1);
    /* The OSPF source's "Process Tag" column is written from the tag, a numbered process too. */
    EXPECT_STREQ(at<RtrT_Redist_Metrics_IGRP>(inst->redistribution->ospf_lptr, 0)->process_tag, "1");

    auto *named = at<RtrT_EIGRP_Process>(desc->eigrp_process_lptr, 1);
    EXPECT_EQ(named->process_id, 200);
    auto *named_inst = at<RtrT_EIGRP_Instance>(named->instances, 0);
    EXPECT_EQ(named_inst->as_number, 200);
    EXPECT_EQ(prg_list_size(named_inst->networks), 1);
    ASSERT_NE(named_inst->redistribution->static_ptr, nullptr);
    EXPECT_EQ(named_inst->redistribution->static_ptr->policy_ptr, rm);
}
