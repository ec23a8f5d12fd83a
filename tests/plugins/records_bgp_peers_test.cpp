/* BGP peers as the records hold what their files say: one route map per direction (a later one
 * replaces the earlier, a JunOS policy list stays a chain), the JunOS MED a peer is sent
 * ("metric-out") at protocol, group and neighbour level, the chains of templates and groups a
 * neighbour inherits (NX-OS peer templates with their session and policy templates, IOS-XR
 * neighbour groups using others, session and family groups and templates using others) with
 * the switches a neighbour turns off, and a redistribution MED the model cannot hold reported
 * while its source and route map are read. */
#include "plugins/records_build_fixture.h"

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_redistribution.h"

namespace {

using BgpPeersTest = RecordsBuildTest;

std::vector<std::string> names_of(const PrgT_List *list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i)
        out.emplace_back(static_cast<const char *>(prg_list_access(const_cast<PrgT_List *>(list), i)));
    return out;
}

const RtrT_BGP_Neighbor *peer_of(RtrT_Router_Desc *desc, const char *address) {
    return desc != nullptr && desc->bgp_ptr != nullptr ? Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, address) : nullptr;
}

/* The peer's IPv4 unicast family entry. */
const RtrT_BGP_AF_Properties *ipv4_of(const RtrT_BGP_Neighbor *n) {
    if (n == nullptr) return nullptr;
    for (int32_t i = 0; i < prg_list_size(n->props.af_props_lptr); ++i) {
        const auto *f = at<RtrT_BGP_AF_Properties>(n->props.af_props_lptr, i);
        if (f->af == 1 && f->af_type == 2) return f;
    }
    return nullptr;
}

const RtrT_BGP_Neighbor_Group *group_named(RtrT_Router_Desc *desc, const char *name) {
    if (desc == nullptr || desc->bgp_ptr == nullptr || desc->bgp_ptr->groups_ptr == nullptr) return nullptr;
    const PrgT_List *groups = desc->bgp_ptr->groups_ptr->neighbor_group_lptr;
    for (int32_t i = 0; i < prg_list_size(groups); ++i) {
        const auto *g = at<RtrT_BGP_Neighbor_Group>(const_cast<PrgT_List *>(groups), i);
        if (g->name != nullptr && std::string(g->name) == name) return g;
    }
    return nullptr;
}

bool any_message_has(const std::vector<std::string> &messages, const std::string &a, const std::string &b = "") {
    for (const std::string &m : messages)
        if (m.find(a) != std::string::npos && m.find(b) != std::string::npos) return true;
    return false;
}

} // namespace

/* A later route map (IOS-XR route policy) of one direction replaces the earlier one, whether the
 * two stand in the file or a configlet's lines follow the file's: the device applies the last
 * one only; a "no" form removes the map it names and no other. A JunOS list of policies is a
 * chain and stays one. */
TEST_F(BgpPeersTest, LaterRouteMapOfADirectionReplacesTheEarlier) {
    struct Case {
        const char *name, *config, *peer;
        std::vector<std::string> in, out;
    } cases[] = {
        {"ios",
         "hostname r1\n"
         "router bgp 65001\n"
         " neighbor 10.150.0.2 remote-as 65002\n"
         " neighbor 10.150.0.2 route-map A in\n"
         " neighbor 10.150.0.2 route-map C out\n"
         " neighbor 10.150.0.2 route-map B in\n",
         "10.150.0.2",
         {"B"},
         {"C"}},
        {"ios configlet after the file",
         "hostname pe\n"
         "router bgp 65001\n"
         " neighbor 198.51.100.2 remote-as 64500\n"
         " address-family ipv4\n"
         "  neighbor 198.51.100.2 route-map FROM-ISP in\n"
         "  neighbor 198.51.100.2 route-map TO-ISP out\n"
         " exit-address-family\n"
         "!\n"
         /* a configlet's lines stand before the file's closing "end" */
         "router bgp 65001\n"
         " neighbor 198.51.100.2 route-map NEWMAP in\n"
         "end\n",
         "198.51.100.2",
         {"NEWMAP"},
         {"TO-ISP"}},
        /* "no neighbor A route-map M in|out" removes that map, in the family block or outside */
        {"ios configlet removes the map of a direction",
         "hostname pe\n"
         "router bgp 65001\n"
         " neighbor 198.51.100.2 remote-as 64500\n"
         " address-family ipv4\n"
         "  neighbor 198.51.100.2 route-map FROM-ISP in\n"
         "  neighbor 198.51.100.2 route-map TO-ISP out\n"
         " exit-address-family\n"
         "!\n"
         "router bgp 65001\n"
         " no neighbor 198.51.100.2 route-map TO-ISP out\n"
         "end\n",
         "198.51.100.2",
         {"FROM-ISP"},
         {}},
        {"ios no form in the family of a session-level map",
         "hostname r1\n"
         "router bgp 65001\n"
         " neighbor 10.150.0.2 remote-as 65002\n"
         " neighbor 10.150.0.2 route-map A in\n"
         " neighbor 10.150.0.2 route-map C out\n"
         " address-family ipv4 unicast\n"
         "  no neighbor 10.150.0.2 route-map A in\n"
         "  no neighbor 10.150.0.2 route-map B out\n",
         "10.150.0.2",
         {},
         {"C"}},
        {"nx-os",
         "hostname nx1\n"
         "feature bgp\n"
         "router bgp 65001\n"
         "  neighbor 10.151.0.2\n"
         "    remote-as 65002\n"
         "    address-family ipv4 unicast\n"
         "      route-map A in\n"
         "      route-map B in\n"
         "      route-map C out\n",
         "10.151.0.2",
         {"B"},
         {"C"}},
        {"ios-xr",
         "hostname xr1\n"
         "router bgp 65001\n"
         " neighbor 10.152.0.2\n"
         "  remote-as 65002\n"
         "  address-family ipv4 unicast\n"
         "   route-policy A in\n"
         "   route-policy C out\n"
         "   route-policy B in\n"
         /* the policies are defined: the router commits no attach point naming one it lacks */
         "route-policy A\nend-policy\nroute-policy B\nend-policy\nroute-policy C\nend-policy\n",
         "10.152.0.2",
         {"B"},
         {"C"}},
        {"junos chain",
         "protocols {\n"
         "    bgp {\n"
         "        group EXT {\n"
         "            type external;\n"
         "            peer-as 65002;\n"
         "            neighbor 10.153.0.2 {\n"
         "                import [ A B ];\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "}\n"
         "routing-options { autonomous-system 65001; }\n"
         "policy-options { policy-statement A { then next policy; } policy-statement B { then accept; } }\n",
         "10.153.0.2",
         {"A", "B"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *desc = make(c.config);
        const RtrT_BGP_AF_Properties *f = ipv4_of(peer_of(desc, c.peer));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(names_of(f->in_policy_lptr), c.in);
        EXPECT_EQ(names_of(f->out_policy_lptr), c.out);
    }
}

/* JunOS "metric-out": a value, or the IGP metric (-2.0) or the smallest IGP metric (-3.0) plus
 * an offset, at the neighbour's and the group's level, and above group level for the router and
 * every group and neighbour that sets none. A neighbour's own "igp" keeps no offset of its
 * group's. */
TEST_F(BgpPeersTest, JunosMetricOutAtEachLevel) {
    const std::string junos = "set system host-name j1\n"
                              "set routing-options autonomous-system 65160\n"
                              "set protocols bgp metric-out minimum-igp 5\n"
                              "set protocols bgp group EXT1 type external\n"
                              "set protocols bgp group EXT1 peer-as 65161\n"
                              "set protocols bgp group EXT1 metric-out igp 20\n"
                              "set protocols bgp group EXT1 neighbor 10.160.0.2 metric-out igp\n"
                              "set protocols bgp group EXT1 neighbor 10.160.0.3 metric-out 50\n"
                              "set protocols bgp group EXT1 neighbor 10.160.0.5\n"
                              "set protocols bgp group EXT2 type external\n"
                              "set protocols bgp group EXT2 peer-as 65162\n"
                              "set protocols bgp group EXT2 neighbor 10.160.0.4\n"
                              "set protocols bgp group EXT3 type external\n"
                              "set protocols bgp group EXT3 peer-as 65163\n"
                              "set protocols bgp group EXT3 metric-out 4294967295\n"
                              "set protocols bgp group EXT3 neighbor 10.160.0.6 metric-out igp 7 delay-med-update\n"
                              "set protocols bgp group EXT3 neighbor 10.160.0.7 metric-out effective-aigp\n";
    RtrT_Router_Desc *desc = make(junos);
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    ASSERT_NE(desc->bgp_ptr->global_props_ptr, nullptr);
    EXPECT_EQ(desc->bgp_ptr->global_props_ptr->default_metric_value, -3.0);
    EXPECT_EQ(desc->bgp_ptr->global_props_ptr->default_metric_offset, 5.0);
    const struct {
        const char *peer;
        double metric, offset;
    } peers[] = {
        {"10.160.0.2", -2.0, 0.0},        /* its own "igp", without the group's offset */
        {"10.160.0.3", 50.0, 0.0},        /* its own value */
        {"10.160.0.5", -2.0, 20.0},       /* the group's */
        {"10.160.0.4", -3.0, 5.0},        /* above group level, through its group */
        {"10.160.0.6", -2.0, 7.0},        /* read up to the delay, which is reported */
        {"10.160.0.7", 4294967295.0, 0.0} /* the AIGP form is reported: the group's */
    };
    for (const auto &p : peers) {
        SCOPED_TRACE(p.peer);
        const RtrT_BGP_Neighbor *n = peer_of(desc, p.peer);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->props.default_metric_value, p.metric);
        EXPECT_EQ(n->props.default_metric_offset, p.offset);
        ASSERT_NE(n->props.session_props_ptr, nullptr);
        EXPECT_EQ(n->props.session_props_ptr->default_metric_value, p.metric);
        EXPECT_EQ(n->props.session_props_ptr->default_metric_offset, p.offset);
    }
    const RtrT_BGP_Neighbor_Group *ext1 = group_named(desc, "EXT1");
    ASSERT_NE(ext1, nullptr);
    ASSERT_NE(ext1->session_props_ptr, nullptr);
    EXPECT_EQ(ext1->session_props_ptr->default_metric_value, -2.0);
    EXPECT_EQ(ext1->session_props_ptr->default_metric_offset, 20.0);
    const RtrT_BGP_Neighbor_Group *ext2 = group_named(desc, "EXT2");
    ASSERT_NE(ext2, nullptr);
    EXPECT_EQ(ext2->session_props_ptr->default_metric_value, -3.0);
    EXPECT_EQ(ext2->session_props_ptr->default_metric_offset, 5.0);
    /* read, but for the parts without a place: the metric read is not named among them */
    const std::string issues = issues_text(rtrcfg::parse_any(junos));
    EXPECT_EQ(issues,
              "line 16: protocols bgp ... 10.160.0.6 metric-out igp 7 delay-med-update: words not read: delay-med-update\n"
              "line 17: protocols bgp ... 10.160.0.7 metric-out effective-aigp: not read: the model has no place for it\n");
}

/* An NX-OS peer template passes on the session and policy templates it inherits: the neighbour
 * inheriting it runs the session template's AS from its update source, with the policy
 * template's family settings, and names the peer template alone among the groups it uses. */
TEST_F(BgpPeersTest, NxosPeerTemplateChainsReachTheNeighbour) {
    RtrT_Router_Desc *desc = make("hostname nx2\n"
                                  "feature bgp\n"
                                  "router bgp 65220\n"
                                  "  template peer-session SESS\n"
                                  "    remote-as 65220\n"
                                  "    update-source loopback0\n"
                                  "    timers 10 30\n"
                                  "  template peer-policy POL\n"
                                  "    route-reflector-client\n"
                                  "    send-community\n"
                                  "  template peer FULL\n"
                                  "    inherit peer-session SESS\n"
                                  "    address-family ipv4 unicast\n"
                                  "      inherit peer-policy POL 10\n"
                                  "  template peer OWN-AS\n"
                                  "    inherit peer-session SESS\n"
                                  "    remote-as 65001\n"
                                  "  neighbor 10.220.0.2\n"
                                  "    inherit peer FULL\n"
                                  "  neighbor 10.220.0.3\n"
                                  "    inherit peer OWN-AS\n");
    ASSERT_NE(desc, nullptr);
    const RtrT_BGP_Neighbor *n = peer_of(desc, "10.220.0.2");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->remote_as, 65220);
    ASSERT_NE(n->props.update_source, nullptr);
    EXPECT_STREQ(n->props.update_source, "Loopback0");
    ASSERT_NE(n->props.session_props_ptr, nullptr);
    EXPECT_EQ(n->props.session_props_ptr->hold_time, 30.0);
    EXPECT_EQ(names_of(n->props.use_lptr), std::vector<std::string>{"FULL"}) << "no policy template among the groups";
    EXPECT_EQ(n->props.uses_templates, 0);
    const RtrT_BGP_AF_Properties *f = ipv4_of(n);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->route_reflector_client, 1);
    EXPECT_EQ(f->send_community, 2);
    /* a peer template's own value wins over its session template's */
    const RtrT_BGP_Neighbor *own = peer_of(desc, "10.220.0.3");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->remote_as, 65001);
    EXPECT_STREQ(own->props.update_source, "Loopback0");
}

/* An IOS-XR neighbour group that uses another passes on what it leaves unset, through chains;
 * a neighbour's own values win, and a switch it turns off ("... inheritance-disable") stays off
 * whatever its groups give. A group that uses itself through others adds nothing again. */
TEST_F(BgpPeersTest, IosXrNeighborGroupChainsAndSwitchesTurnedOff) {
    RtrT_Router_Desc *desc = make("hostname xr3\n"
                                  "router bgp 65000\n"
                                  " session-group SG\n"
                                  "  update-source Loopback0\n"
                                  " !\n"
                                  " neighbor-group BASE\n"
                                  "  remote-as 65000\n"
                                  "  use session-group SG\n"
                                  "  address-family ipv4 unicast\n"
                                  "   route-reflector-client\n"
                                  "   next-hop-self\n"
                                  "   route-policy BASE-IN in\n"
                                  "  !\n"
                                  " !\n"
                                  " neighbor-group EDGE\n"
                                  "  use neighbor-group BASE\n"
                                  "  timers 10 30\n"
                                  " !\n"
                                  " neighbor-group LOOP-A\n"
                                  "  use neighbor-group LOOP-B\n"
                                  "  remote-as 65010\n"
                                  " !\n"
                                  " neighbor-group LOOP-B\n"
                                  "  use neighbor-group LOOP-A\n"
                                  " !\n"
                                  " neighbor 10.0.0.2\n"
                                  "  use neighbor-group EDGE\n"
                                  " !\n"
                                  " neighbor 10.0.0.3\n"
                                  "  use neighbor-group EDGE\n"
                                  "  address-family ipv4 unicast\n"
                                  "   route-reflector-client inheritance-disable\n"
                                  "   next-hop-self inheritance-disable\n"
                                  "  !\n"
                                  " !\n"
                                  " neighbor 10.0.0.4\n"
                                  "  use neighbor-group LOOP-B\n"
                                  " !\n"
                                  "route-policy BASE-IN\n"
                                  "end-policy\n");
    ASSERT_NE(desc, nullptr);
    const RtrT_BGP_Neighbor *member = peer_of(desc, "10.0.0.2");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->remote_as, 65000) << "from BASE through EDGE";
    ASSERT_NE(member->props.update_source, nullptr);
    EXPECT_STREQ(member->props.update_source, "Loopback0") << "from BASE's session group";
    EXPECT_EQ(member->props.session_props_ptr->hold_time, 30.0) << "EDGE's own";
    const RtrT_BGP_AF_Properties *f = ipv4_of(member);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->route_reflector_client, 1);
    EXPECT_EQ(f->next_hop_self, 1);
    EXPECT_EQ(names_of(f->in_policy_lptr), std::vector<std::string>{"BASE-IN"});
    EXPECT_EQ(names_of(member->props.use_lptr), std::vector<std::string>{"EDGE"});

    const RtrT_BGP_Neighbor *off = peer_of(desc, "10.0.0.3");
    ASSERT_NE(off, nullptr);
    const RtrT_BGP_AF_Properties *g = ipv4_of(off);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->route_reflector_client, 0) << "turned off against BASE's";
    EXPECT_EQ(g->next_hop_self, 0) << "turned off against BASE's";
    EXPECT_EQ(off->props.session_props_ptr->route_reflector_client, 0);
    EXPECT_EQ(names_of(g->in_policy_lptr), std::vector<std::string>{"BASE-IN"}) << "the rest still inherited";

    const RtrT_BGP_Neighbor *loop = peer_of(desc, "10.0.0.4");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->remote_as, 65010) << "LOOP-A's, through LOOP-B";
    EXPECT_FALSE(any_message_has(messages(), "inheritance-disable")) << "read, not reported";
}

/* The session and family groups a neighbour uses pass on, in turn, what the groups they use
 * set: IOS-XR "use session-group" and "use af-group" inside such groups, NX-OS session and
 * policy templates that inherit others. */
TEST_F(BgpPeersTest, SessionAndFamilyGroupChainsReachTheNeighbour) {
    struct Case {
        const char *name, *config;
    } cases[] = {
        {"ios-xr", "hostname xr4\n"
                   "router bgp 65230\n"
                   " session-group S-BASE\n"
                   "  remote-as 65230\n"
                   "  update-source Loopback0\n"
                   " !\n"
                   " session-group S-EDGE\n"
                   "  use session-group S-BASE\n"
                   "  timers 10 30\n"
                   " !\n"
                   " af-group AF-BASE address-family ipv4 unicast\n"
                   "  route-reflector-client\n"
                   "  route-policy IN-POL in\n"
                   " !\n"
                   " af-group AF-EDGE address-family ipv4 unicast\n"
                   "  use af-group AF-BASE\n"
                   "  send-community-ebgp\n"
                   " !\n"
                   " neighbor 10.230.0.2\n"
                   "  use session-group S-EDGE\n"
                   "  address-family ipv4 unicast\n"
                   "   use af-group AF-EDGE\n"
                   "  !\n"
                   " !\n"
                   "route-policy IN-POL\n"
                   "end-policy\n"},
        {"nx-os", "hostname nx4\n"
                  "feature bgp\n"
                  "router bgp 65230\n"
                  "  template peer-session S-BASE\n"
                  "    remote-as 65230\n"
                  "    update-source loopback0\n"
                  "  template peer-session S-EDGE\n"
                  "    inherit peer-session S-BASE\n"
                  "    timers 10 30\n"
                  "  template peer-policy AF-BASE\n"
                  "    route-reflector-client\n"
                  "    route-map IN-POL in\n"
                  "  template peer-policy AF-EDGE\n"
                  "    inherit peer-policy AF-BASE 10\n"
                  "    send-community\n"
                  "  neighbor 10.230.0.2\n"
                  "    inherit peer-session S-EDGE\n"
                  "    address-family ipv4 unicast\n"
                  "      inherit peer-policy AF-EDGE 10\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *desc = make(c.config);
        ASSERT_NE(desc, nullptr);
        const RtrT_BGP_Neighbor *n = peer_of(desc, "10.230.0.2");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->remote_as, 65230) << "from S-BASE through S-EDGE";
        ASSERT_NE(n->props.update_source, nullptr);
        EXPECT_STREQ(n->props.update_source, "Loopback0");
        ASSERT_NE(n->props.session_props_ptr, nullptr);
        EXPECT_EQ(n->props.session_props_ptr->hold_time, 30.0) << "S-EDGE's own";
        const RtrT_BGP_AF_Properties *f = ipv4_of(n);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->route_reflector_client, 1) << "from AF-BASE through AF-EDGE";
        EXPECT_EQ(names_of(f->in_policy_lptr), std::vector<std::string>{"IN-POL"});
        if (std::string(c.name) == "ios-xr") EXPECT_EQ(f->send_community_ebgp, 1) << "AF-EDGE's own";
        else EXPECT_EQ(f->send_community, 2) << "AF-EDGE's own";
    }
}

/* A redistribution's MED above 2147483647 (valid up to 4294967295) has no place in the metric
 * column: it is reported, and the source and route map are read. */
TEST_F(BgpPeersTest, RedistributionMedAboveTheColumnKeepsSourceAndRouteMap) {
    RtrT_Router_Desc *desc = make("hostname r2\n"
                                  "router bgp 65001\n"
                                  " redistribute static metric 4294967295 route-map abcdefg\n"
                                  " redistribute connected metric 20\n"
                                  "!\n"
                                  "route-map abcdefg permit 10\n");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    const auto *af = at<RtrT_BGP_Address_Family>(desc->bgp_ptr->af_lptr, 0);
    ASSERT_NE(af, nullptr);
    const RtrT_Redistribution *r = af->global_af_props_ptr->redist_ptr;
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->static_ptr, nullptr);
    EXPECT_NE(r->static_ptr->metrics.status, RTRC_REDIST_STATUS_NONE);
    EXPECT_EQ(r->static_ptr->metrics.metric, -5) << "no metric written";
    ASSERT_NE(r->static_ptr->metrics.policy_ptr, nullptr);
    ASSERT_NE(r->connected_ptr, nullptr);
    EXPECT_EQ(r->connected_ptr->metric, 20);
    const std::vector<std::string> m = messages();
    EXPECT_TRUE(any_message_has(
        m,
        "line 3: redistribute static metric: metric 4294967295 not read: the model has no place for a metric above 2147483647"));
    EXPECT_FALSE(any_message_has(m, "bad metric"));
}
