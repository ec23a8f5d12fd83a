/* BGP limits and the statements around them as the records hold them: a neighbour's prefix
 * limit with its threshold (a restart interval reported, never taken for the threshold), the
 * multipath count of each family (the largest of its eBGP, iBGP and both counts), an IOS-XR
 * neighbour that turns its group's password off, confederation peers taken out again, the
 * redistribution filter of a source named by its process, and the route-map forms that take
 * communities away. IOS, IOS-XR and NX-OS forms, a VRF address family. */
#include "plugins/records_build_fixture.h"

#include <string>

#include "core/rtr_description.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_redistribution.h"

namespace {

using BgpLimitsTest = RecordsBuildTest;

const char *text_at(PrgT_List *list, int32_t i) { return static_cast<const char *>(prg_list_access(list, i)); }

bool any_message_has(const std::vector<std::string> &messages, const std::string &a, const std::string &b) {
    for (const std::string &m : messages)
        if (m.find(a) != std::string::npos && m.find(b) != std::string::npos) return true;
    return false;
}

/* The address family (af, VRF) of the device's BGP record. */
RtrT_BGP_Global_AF_Properties *family_props(RtrT_Router_Desc *desc, const char *vrf) {
    if (desc == nullptr || desc->bgp_ptr == nullptr) return nullptr;
    for (int32_t i = 0; i < prg_list_size(desc->bgp_ptr->af_lptr); ++i) {
        auto *f = at<RtrT_BGP_Address_Family>(desc->bgp_ptr->af_lptr, i);
        const bool same = vrf == nullptr ? f->vrf_name == nullptr : f->vrf_name != nullptr && std::string(f->vrf_name) == vrf;
        if (f->af == 1 && f->af_type == 2 && same) return f->global_af_props_ptr;
    }
    return nullptr;
}

/* The neighbour's IPv4 unicast family entry (of any VRF). */
const RtrT_BGP_AF_Properties *peer_family(RtrT_Router_Desc *desc, const char *address) {
    if (desc == nullptr || desc->bgp_ptr == nullptr) return nullptr;
    const RtrT_BGP_Neighbor *n = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, address);
    if (n == nullptr) return nullptr;
    for (int32_t i = 0; i < prg_list_size(n->props.af_props_lptr); ++i) {
        const auto *f = at<RtrT_BGP_AF_Properties>(n->props.af_props_lptr, i);
        if (f->af == 1 && f->af_type == 2) return f;
    }
    return nullptr;
}

} // namespace

/* "maximum-prefix N T restart R": T is the threshold, R a restart interval the model has no
 * place for (reported); the threshold is never R. */
TEST_F(BgpLimitsTest, PrefixLimitThresholdIsNeverTheRestartInterval) {
    struct Case {
        const char *name, *config, *peer;
        double maximum;
        int32_t threshold, warning_only;
        bool restart_reported;
    };
    const Case cases[] = {
        {"IOS, threshold and restart",
         "hostname r1\nrouter bgp 65001\n neighbor 10.0.0.2 remote-as 65002\n"
         " neighbor 10.0.0.2 maximum-prefix 5000 90 restart 10\n",
         "10.0.0.2", 5000.0, 90, 0, true},
        {"IOS, restart without a threshold keeps the vendor's threshold",
         "hostname r1\nrouter bgp 65001\n neighbor 10.0.0.2 remote-as 65002\n neighbor 10.0.0.2 maximum-prefix 5000 restart 10\n",
         "10.0.0.2", 5000.0, 75, 0, true},
        {"IOS, a VRF family",
         "hostname r1\nrouter bgp 65001\n address-family ipv4 vrf CUST\n  neighbor 10.9.0.2 remote-as 65009\n"
         "  neighbor 10.9.0.2 activate\n  neighbor 10.9.0.2 maximum-prefix 300 60 restart 2\n exit-address-family\n",
         "10.9.0.2", 300.0, 60, 0, true},
        {"IOS-XR neighbour block",
         "hostname xr1\nrouter bgp 65001\n neighbor 10.0.0.3\n  remote-as 65003\n  address-family ipv4 unicast\n"
         "   maximum-prefix 1000 85 restart 5\n",
         "10.0.0.3", 1000.0, 85, 0, true},
        {"NX-OS, warning only",
         "hostname nx1\nrouter bgp 65001\n  neighbor 10.0.0.4\n    remote-as 65004\n    address-family ipv4 unicast\n"
         "      maximum-prefix 200 75 warning-only\n",
         "10.0.0.4", 200.0, 75, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *desc = make(c.config);
        const RtrT_BGP_AF_Properties *f = peer_family(desc, c.peer);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->max_prefix, c.maximum);
        EXPECT_EQ(f->threshold, c.threshold);
        EXPECT_EQ(f->warning_only, c.warning_only);
        EXPECT_EQ(any_message_has(messages(), "maximum-prefix", "restart interval not read"), c.restart_reported);
    }
}

/* "maximum-paths 4" then "maximum-paths ibgp 2" keeps 4: each kind keeps its count and the family
 * the largest; each family (a VRF's too) its own. */
TEST_F(BgpLimitsTest, MultipathCountIsTheLargestOfTheFamilysKinds) {
    struct Case {
        const char *name, *config, *vrf;
        int32_t expected;
    };
    const Case cases[] = {
        {"IOS, eBGP then iBGP", "hostname r1\nrouter bgp 65001\n maximum-paths 4\n maximum-paths ibgp 2\n", nullptr, 4},
        {"IOS, iBGP then eBGP", "hostname r1\nrouter bgp 65001\n maximum-paths ibgp 6\n maximum-paths 2\n", nullptr, 6},
        {"IOS, the same kind given again", "hostname r1\nrouter bgp 65001\n maximum-paths 6\n maximum-paths 2\n", nullptr, 2},
        {"IOS, a VRF family",
         "hostname r1\nrouter bgp 65001\n maximum-paths 8\n address-family ipv4 vrf CUST\n  maximum-paths ibgp 3\n"
         "  maximum-paths eibgp 2\n exit-address-family\n",
         "CUST", 3},
        {"IOS-XR",
         "hostname xr1\nrouter bgp 65001\n address-family ipv4 unicast\n  maximum-paths ebgp 4\n  maximum-paths ibgp 2\n",
         nullptr, 4},
        {"NX-OS",
         "hostname nx1\nrouter bgp 65001\n  address-family ipv4 unicast\n    maximum-paths 2\n    maximum-paths ibgp 5\n",
         nullptr, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_BGP_Global_AF_Properties *gaf = family_props(make(c.config), c.vrf);
        ASSERT_NE(gaf, nullptr);
        EXPECT_EQ(gaf->multipath_threshold, c.expected);
    }
}

/* IOS-XR "password inheritance-disable": the neighbour has no password although its group gives
 * one, and says so ("Password Disable"); a member without it takes the group's password. */
TEST_F(BgpLimitsTest, PasswordInheritanceDisableLeavesNoPassword) {
    RtrT_Router_Desc *desc = make("hostname xr1\n"
                                  "router bgp 65190\n"
                                  " neighbor-group IBGP\n"
                                  "  remote-as 65190\n"
                                  "  password encrypted 0822455D0A16\n"
                                  " !\n"
                                  " neighbor 10.190.0.2\n"
                                  "  use neighbor-group IBGP\n"
                                  "  password inheritance-disable\n"
                                  " !\n"
                                  " neighbor 10.190.0.3\n"
                                  "  use neighbor-group IBGP\n"
                                  " !\n"
                                  " neighbor 10.190.0.4\n"
                                  "  remote-as 65004\n"
                                  "  password clear s3cret\n");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    const RtrT_BGP_Neighbor *off = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, "10.190.0.2");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(off->props.session_props_ptr, nullptr);
    EXPECT_EQ(off->props.session_props_ptr->password, nullptr) << "never the text \"inheritance-disable\"";
    EXPECT_EQ(off->props.session_props_ptr->password_type, -1);
    EXPECT_EQ(off->props.session_props_ptr->password_disable, 1);
    EXPECT_EQ(off->remote_as, 65190) << "the rest of the group is inherited";

    const RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, "10.190.0.3");
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(member->props.session_props_ptr->password, "0822455D0A16");
    EXPECT_EQ(member->props.session_props_ptr->password_type, 1);
    EXPECT_EQ(member->props.session_props_ptr->password_disable, -1);

    const RtrT_BGP_Neighbor *own = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, "10.190.0.4");
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->props.session_props_ptr->password, "s3cret");
    EXPECT_EQ(own->props.session_props_ptr->password_disable, -1);
}

/* "no bgp confederation peers X" takes X out of the peers the earlier statement listed; the
 * IOS-XR block form lists one peer a line. */
TEST_F(BgpLimitsTest, ConfederationPeersTakenOutAgain) {
    struct Case {
        const char *name, *config;
        std::vector<std::string> peers;
    };
    const Case cases[] = {
        {"IOS",
         "hostname r1\nrouter bgp 65091\n bgp confederation identifier 900\n bgp confederation peers 65092 65093 65094\n"
         " no bgp confederation peers 65093\n",
         {"65092", "65094"}},
        {"IOS, every peer taken out",
         "hostname r1\nrouter bgp 65091\n bgp confederation peers 65092\n"
         " no bgp confederation peers 65092\n",
         {}},
        {"IOS-XR block", "hostname xr1\nrouter bgp 65091\n bgp confederation peers\n  65092\n  65093\n !\n", {"65092", "65093"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *desc = make(c.config);
        ASSERT_NE(desc, nullptr);
        ASSERT_NE(desc->bgp_ptr, nullptr);
        const RtrT_BGP_Global_Props *gp = desc->bgp_ptr->global_props_ptr;
        ASSERT_NE(gp, nullptr);
        std::vector<std::string> peers;
        for (int32_t i = 0; i < prg_list_size(gp->confederation.peer_lptr); ++i)
            peers.emplace_back(text_at(gp->confederation.peer_lptr, i));
        EXPECT_EQ(peers, c.peers);
    }
}

/* "distribute-list ACL out SOURCE [ID]" under router bgp filters the redistribution from that
 * source (given before the "redistribute" statements, as here, or after them): the process it
 * names, or the only one of its kind; a source named by no process when the family
 * redistributes from two of that kind, or one it does not redistribute at all, is reported and
 * filters nothing. */
TEST_F(BgpLimitsTest, RedistributionFilterOfTheNamedSource) {
    struct Case {
        const char *name, *statements;
        const char *filter_11, *filter_12; /* nullptr: none */
        const char *reported;              /* nullptr: nothing */
    };
    const Case cases[] = {
        {"named process", " distribute-list 30 out ospf 11\n", "30", nullptr, nullptr},
        {"the other process", " distribute-list 31 out ospf 12\n", nullptr, "31", nullptr},
        {"no process named, two OSPF sources", " distribute-list 30 out ospf\n", nullptr, nullptr,
         "the process redistributes nothing from that source to filter"},
        {"a source not redistributed", " distribute-list 30 out eigrp 5\n", nullptr, nullptr,
         "the process redistributes nothing from that source to filter"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        const std::string config = std::string("hostname r1\nrouter bgp 65001\n address-family ipv4\n") + c.statements +
                                   "  redistribute ospf 11\n  redistribute ospf 12\n exit-address-family\n";
        RtrT_BGP_Global_AF_Properties *gaf = family_props(make(config), nullptr);
        ASSERT_NE(gaf, nullptr);
        ASSERT_NE(gaf->redist_ptr, nullptr);
        ASSERT_EQ(prg_list_size(gaf->redist_ptr->ospf_lptr), 2);
        const auto *ospf_11 = at<RtrT_Redist_Metrics>(gaf->redist_ptr->ospf_lptr, 0);
        const auto *ospf_12 = at<RtrT_Redist_Metrics>(gaf->redist_ptr->ospf_lptr, 1);
        EXPECT_STREQ(ospf_11->route_filter, c.filter_11);
        EXPECT_STREQ(ospf_12->route_filter, c.filter_12);
        if (c.reported != nullptr) EXPECT_TRUE(any_message_has(messages(), "distribute-list", c.reported));
        else EXPECT_FALSE(any_message_has(messages(), "distribute-list", ""));
    }
}

/* IOS "set comm-list C delete" takes list C's communities away, as JunOS "community delete" does;
 * "set extcomm-list C delete" the extended ones. */
TEST_F(BgpLimitsTest, CommunityListDeleteSubtracts) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "ip community-list standard CE permit 65091:99\n"
                                  "route-map RM permit 10\n"
                                  " set comm-list CE delete\n"
                                  " set extcomm-list XE delete\n"
                                  " set community 65091:5 additive\n");
    ASSERT_NE(desc, nullptr);
    RtrT_Policy *rm = Rtr_Policy_Get_By_Label("RM", desc);
    ASSERT_NE(rm, nullptr);
    ASSERT_EQ(prg_list_size(rm->term_lptr), 1);
    const auto *term = at<RtrT_Policy_Term>(rm->term_lptr, 0);
    ASSERT_EQ(prg_list_size(term->action_lptr), 3);
    const auto *del = at<RtrT_Policy_Action>(term->action_lptr, 0);
    EXPECT_EQ(del->kind, RTRC_POLICY_SET_COMMUNITY);
    EXPECT_EQ(del->slot[0].value, RTRC_COMMUNITY_WRITTEN);
    EXPECT_STREQ(del->slot[1].text, "CE");
    EXPECT_EQ(del->slot[2].value, RTRC_COMMUNITY_OP_DELETE);
    const auto *ext = at<RtrT_Policy_Action>(term->action_lptr, 1);
    EXPECT_EQ(ext->kind, RTRC_POLICY_SET_EXT_COMMUNITY);
    EXPECT_EQ(ext->slot[2].value, RTRC_COMMUNITY_OP_DELETE);
    EXPECT_EQ(at<RtrT_Policy_Action>(term->action_lptr, 2)->slot[2].value, RTRC_COMMUNITY_OP_ADD);
}
