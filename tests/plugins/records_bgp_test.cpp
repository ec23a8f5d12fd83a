/* The BGP record the stand-in plugins build from "router bgp" (IOS) and "protocols bgp" (JunOS):
 * networks per address family, neighbours with remote AS, peer group, update source and
 * description, group values inherited by members, group definitions and VRF instances. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

namespace {

// The list hands back an untyped pointer and the cast is unchecked, so the caller must name the
// type the list really holds. A wrong type compiles and reads foreign memory, and the tests
// dereference the result directly, mostly after asserting the list's size.
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

// Turns configuration text into a router descriptor and keeps the device behind it alive until the
// test ends. The BGP records a test inspects hang off that device, so pointers into them hold for
// the whole test body and not beyond it.
class BgpRecordsBuildTest : public PoolBalanceTest {
protected:
    // The default tables are set up before a device is built, because some expectations compare a
    // record's field with the table entry for its platform.
    void SetUp() override { rdv_default_values_init(); }
    // Releases each device registered by make, including when a fatal assertion ended the test
    // body early, since the framework still runs TearDown then.
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // The syntax is not passed in: parse_any gets only the text, so IOS, JunOS and IOS-XR tests
    // share this helper. The returned descriptor is reached through the device and must not be
    // released by the caller. On failure it records a test failure and returns null, which callers
    // stop on with ASSERT_NE.
    RtrT_Router_Desc *make(const char *text) {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        // A non-fatal check followed by an explicit return, because the ASSERT macros return
        // without a value and cannot be used in a function that returns a pointer.
        EXPECT_NE(device, nullptr);
        if (device == nullptr) return nullptr;
        // Registered before the descriptor is fetched, so the device is released even if that call
        // yields null.
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }

private:
    // Devices awaiting release. A test may build several, as the multihop cases do, and all of
    // them stay alive together until TearDown.
    std::vector<RtrT_Device *> devices_;
};

} // namespace

TEST_F(BgpRecordsBuildTest, IosRouterBgpNetworksNeighboursAndPeerGroups) {
    // The text mixes normal statements with edge cases: a network given twice, an AS number too
    // large to read, a peer group whose member states no AS of its own, and a VRF family with its
    // own network and neighbour.
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "interface Loopback0\n"
                                  " ip address 10.0.0.1 255.255.255.255\n"
                                  "router bgp 65001\n"
                                  " network 10.1.0.0 mask 255.255.0.0\n"
                                  " network 10.2.0.0\n"
                                  " network 10.2.0.0\n"
                                  " neighbor CORE peer-group\n"
                                  " neighbor CORE remote-as 65001\n"
                                  " neighbor CORE update-source Loopback0\n"
                                  " neighbor 10.0.0.2 peer-group CORE\n"
                                  " neighbor 192.0.2.1 remote-as 65100\n"
                                  " neighbor 192.0.2.1 description upstream\n"
                                  " neighbor 192.0.2.9 remote-as 99999999999\n"
                                  " address-family ipv4 vrf blue\n"
                                  "  network 172.16.0.0 mask 255.255.0.0\n"
                                  "  neighbor 203.0.113.1 remote-as 65200\n"
                                  " exit-address-family\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);
    EXPECT_EQ(bgp->status, 1);
    ASSERT_NE(bgp->global_props_ptr, nullptr);

    /* Global family: two networks (the repeated one once), the second without a mask. */
    RtrT_BGP_Address_Family *global = nullptr, *blue = nullptr;
    // The families are told apart by VRF name, not by position, so their order in the list is
    // free. A null name marks the global family; any other entry lands in blue, whose name is
    // checked further down.
    for (int32_t i = 0; i < prg_list_size(bgp->af_lptr); ++i) {
        RtrT_BGP_Address_Family *af = at<RtrT_BGP_Address_Family>(bgp->af_lptr, i);
        // Both entries must be IPv4 unicast, coded as af 1 and af_type 2, because a VRF changes
        // the name on the entry and not its family codes.
        EXPECT_EQ(af->af, 1);
        EXPECT_EQ(af->af_type, 2);
        (af->vrf_name == nullptr ? global : blue) = af;
    }
    ASSERT_NE(global, nullptr);
    PrgT_List *nets = global->global_af_props_ptr->network_lptr;
    ASSERT_EQ(prg_list_size(nets), 2);
    EXPECT_EQ(Rtr_BGP_Network_Access(nets, "10.1.0.0", "255.255.0.0") != nullptr, true);
    EXPECT_EQ(Rtr_BGP_Network_Access(nets, "10.2.0.0", "") != nullptr, true);
    ASSERT_NE(blue, nullptr);
    EXPECT_STREQ(blue->vrf_name, "blue");
    EXPECT_NE(Rtr_BGP_Network_Access(blue->global_af_props_ptr->network_lptr, "172.16.0.0", "255.255.0.0"), nullptr);

    /* Neighbours: the member takes the group's remote AS and update source. */
    RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_by_address_access(bgp, "10.0.0.2");
    ASSERT_NE(member, nullptr);
    // The member's only statement is its peer-group line, so 65001 can reach it only from CORE.
    EXPECT_EQ(member->remote_as, 65001);
    EXPECT_STREQ(member->peer_group_name, "CORE");
    EXPECT_STREQ(member->props.update_source, "Loopback0");
    // Compares pointers, not contents: the lookup by group name must return the same record as the
    // lookup by address, not a second one for the same peer.
    EXPECT_EQ(Rtr_BGP_Neighbor_by_peer_group_access(bgp, "CORE"), member);
    RtrT_BGP_Neighbor *up = Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.1");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->remote_as, 65100);
    EXPECT_STREQ(up->props.description, "upstream");
    // 99999999999 is above 4294967295, the largest 32-bit AS number. The statement still creates
    // the neighbour; only its value is dropped.
    RtrT_BGP_Neighbor *bad = Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.9");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->remote_as, rdv_int_value_get(RTRC_DEFAULT_VALUES_CISCO_IOS, 69)); /* unreadable AS: default kept */
    // The VRF peer is found by address alone in the same process-wide neighbour list. What ties it
    // to the VRF is the name on its family entry, checked below.
    RtrT_BGP_Neighbor *vrf_peer = Rtr_BGP_Neighbor_by_address_access(bgp, "203.0.113.1");
    ASSERT_NE(vrf_peer, nullptr);
    ASSERT_EQ(prg_list_size(vrf_peer->props.af_props_lptr), 1);
    EXPECT_STREQ(at<RtrT_BGP_AF_Properties>(vrf_peer->props.af_props_lptr, 0)->vrf_name, "blue");

    /* The peer group itself is a neighbour group, not a neighbour. */
    ASSERT_NE(bgp->groups_ptr, nullptr);
    // CORE appears in three defining statements and is referenced once more by its member, yet
    // must give a single group record.
    ASSERT_EQ(prg_list_size(bgp->groups_ptr->neighbor_group_lptr), 1);
    RtrT_BGP_Neighbor_Group *ng = at<RtrT_BGP_Neighbor_Group>(bgp->groups_ptr->neighbor_group_lptr, 0);
    EXPECT_STREQ(ng->name, "CORE");
    ASSERT_NE(ng->session_props_ptr, nullptr);
    EXPECT_EQ(ng->session_props_ptr->remote_as, 65001);
    EXPECT_EQ(prg_list_size(bgp->neighbor_lptr), 4);
}

TEST_F(BgpRecordsBuildTest, JunosGroupsPeerAsAndPlainNeighbours) {
    // Three sources of a peer's AS: the group's 65002, a member's own 65003, and 65010 on a
    // neighbour outside any group. The device's own AS, 65001, differs from all three, so falling
    // back to it by mistake would show.
    RtrT_Router_Desc *desc = make("set system host-name j1\n"
                                  "set routing-options autonomous-system 65001\n"
                                  "set protocols bgp group EXT type external\n"
                                  "set protocols bgp group EXT peer-as 65002\n"
                                  "set protocols bgp group EXT neighbor 192.0.2.2\n"
                                  "set protocols bgp group EXT neighbor 192.0.2.3 peer-as 65003\n"
                                  "set protocols bgp neighbor 198.51.100.1 peer-as 65010\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);
    RtrT_BGP_Neighbor *inherits = Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.2");
    ASSERT_NE(inherits, nullptr);
    EXPECT_EQ(inherits->remote_as, 65002);
    EXPECT_STREQ(inherits->peer_group_name, "EXT");
    RtrT_BGP_Neighbor *own = Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.3");
    ASSERT_NE(own, nullptr);
    // The member's own peer-as wins over the 65002 of its group.
    EXPECT_EQ(own->remote_as, 65003);
    RtrT_BGP_Neighbor *plain = Rtr_BGP_Neighbor_by_address_access(bgp, "198.51.100.1");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->remote_as, 65010);
    // A neighbour placed directly under protocols bgp has a null group name rather than an empty
    // one.
    EXPECT_EQ(plain->peer_group_name, nullptr);
    // No statement in the text sets this timer, so the value must come from the JunOS default
    // table; the IOS table is the one used for the unreadable AS in the IOS test.
    EXPECT_EQ(inherits->props.connect_retry, rdv_int_value_get(RTRC_DEFAULT_VALUES_JUNIPER_JUNOS, 61));
    ASSERT_NE(bgp->groups_ptr, nullptr);
    EXPECT_EQ(prg_list_size(bgp->groups_ptr->neighbor_group_lptr), 1);
}

// The OSPF process makes sure a router descriptor exists, so a null BGP pointer means that no BGP
// record was made, not that routing was missing altogether. The network statement under OSPF must
// not be taken for a BGP one.
TEST_F(BgpRecordsBuildTest, NoBgpProcessNoRecord) {
    RtrT_Router_Desc *desc = make("hostname r2\nrouter ospf 1\n network 10.0.0.0 0.0.0.255 area 0\n");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->bgp_ptr, nullptr);
}

/* Session and per-family statements of IOS neighbours and peer groups: group values reach the
 * members, per-family statements land in their family's entry, the password only in its field. */
TEST_F(BgpRecordsBuildTest, IosPeerSessionAndFamilySettings) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "router bgp 65001\n"
                                  " neighbor RR peer-group\n"
                                  " neighbor RR remote-as 65001\n"
                                  " neighbor RR timers 10 30\n"
                                  " neighbor 10.0.0.2 peer-group RR\n"
                                  " neighbor 10.0.0.2 password 7 0822455D0A16\n"
                                  " neighbor 10.0.0.2 ebgp-multihop 4\n"
                                  " neighbor 192.0.2.1 remote-as 65100\n"
                                  " neighbor 192.0.2.1 next-hop-self\n"
                                  " address-family ipv4\n"
                                  "  neighbor RR send-community both\n"
                                  "  neighbor RR route-reflector-client\n"
                                  "  neighbor RR route-map FROM-RR in\n"
                                  "  neighbor 10.0.0.2 activate\n"
                                  "  neighbor 192.0.2.1 activate\n"
                                  "  neighbor 192.0.2.1 route-map OUT out\n"
                                  "  neighbor 192.0.2.1 maximum-prefix 1000 80 warning-only\n"
                                  "  neighbor 192.0.2.1 soft-reconfiguration inbound\n"
                                  " exit-address-family\n"
                                  " address-family vpnv4\n"
                                  "  neighbor 10.0.0.2 activate\n"
                                  " exit-address-family\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);

    ASSERT_NE(bgp->groups_ptr, nullptr);
    // Stays 0 because the group comes from peer-group statements and not from templates; the
    // member's uses_templates is checked the same way.
    EXPECT_EQ(bgp->groups_ptr->templates, 0);
    auto *group = at<RtrT_BGP_Neighbor_Group>(bgp->groups_ptr->neighbor_group_lptr, 0);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->session_props_ptr, nullptr);
    // Written inside the address-family block, but expected in the group's session properties too,
    // as is the reflector-client flag below.
    EXPECT_EQ(group->session_props_ptr->send_community, 1);
    EXPECT_EQ(group->session_props_ptr->route_reflector_client, 1);
    // In "timers 10 30" the first number is the keepalive and the second the hold time, so 30 is
    // right and 10 would mean that the two were swapped.
    EXPECT_EQ(group->session_props_ptr->hold_time, 30.0);
    // All three family-level RR statements stand in one IPv4 block and must share one entry
    // instead of opening one each.
    ASSERT_EQ(prg_list_size(group->af_props_lptr), 1);
    auto *group_af = at<RtrT_BGP_AF_Properties>(group->af_props_lptr, 0);
    EXPECT_EQ(group_af->af, 1);
    EXPECT_EQ(group_af->af_type, 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(group_af->in_policy_lptr, 0)), "FROM-RR");

    RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_by_address_access(bgp, "10.0.0.2");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->remote_as, 65001);
    // The member holds the inherited values and also names the group they came from, so both the
    // result and its origin can be read from the record.
    ASSERT_EQ(prg_list_size(member->props.use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(member->props.use_lptr, 0)), "RR");
    EXPECT_EQ(member->props.uses_templates, 0);
    ASSERT_NE(member->props.session_props_ptr, nullptr);
    // The leading 7 in the statement is the encoding type. It must not end up in the password
    // text; it only sets password_type to 1.
    EXPECT_STREQ(member->props.session_props_ptr->password, "0822455D0A16");
    EXPECT_EQ(member->props.session_props_ptr->password_type, 1);
    // The neighbour has a password field of its own, which must stay null so that the secret is
    // held in the session properties alone.
    EXPECT_EQ(member->password, nullptr);
    EXPECT_EQ(member->props.ebgp_multihop, 4);
    EXPECT_EQ(member->props.session_props_ptr->route_reflector_client, 1); // from the group
    // The member states no timers, so the 30 comes from RR.
    EXPECT_EQ(member->props.hold_time, 30);
    // One entry for IPv4 and one for VPNv4, in the order of the blocks in the text, which is why
    // index 1 is taken as VPNv4 below.
    ASSERT_EQ(prg_list_size(member->props.af_props_lptr), 2);
    EXPECT_EQ(at<RtrT_BGP_AF_Properties>(member->props.af_props_lptr, 1)->af, 2); // vpnv4

    RtrT_BGP_Neighbor *ext = Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.1");
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->props.next_hop_self, 1);
    // Without a group the list pointer itself is null, rather than pointing to an empty list.
    EXPECT_EQ(ext->props.use_lptr, nullptr);
    ASSERT_EQ(prg_list_size(ext->props.af_props_lptr), 1);
    auto *af = at<RtrT_BGP_AF_Properties>(ext->props.af_props_lptr, 0);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(af->out_policy_lptr, 0)), "OUT");
    // "maximum-prefix 1000 80 warning-only" splits into three fields: limit 1000, threshold 80 and
    // the warning flag.
    EXPECT_EQ(af->max_prefix, 1000.0);
    EXPECT_EQ(af->threshold, 80);
    EXPECT_EQ(af->warning_only, 1);
    EXPECT_EQ(af->soft_reconfig_inbound, 1);
    // RR's reflector setting must not reach a neighbour that is not its member.
    EXPECT_EQ(ext->props.session_props_ptr->route_reflector_client, 0);
}

/* JunOS groups: type internal takes the device's AS, export/import are the IPv4 unicast
 * policies, cluster makes the members reflector clients. */
TEST_F(BgpRecordsBuildTest, JunosGroupPoliciesClusterAndInternalType) {
    // No peer-as appears anywhere, so the AS can only follow from "type internal". The policies
    // are defined after the group that names them, so references must work ahead of the
    // definitions.
    RtrT_Router_Desc *desc = make("set system host-name j1\n"
                                  "set routing-options autonomous-system 65010\n"
                                  "set protocols bgp group IBGP type internal\n"
                                  "set protocols bgp group IBGP local-address 10.255.0.1\n"
                                  "set protocols bgp group IBGP cluster 10.255.0.1\n"
                                  "set protocols bgp group IBGP export NHS\n"
                                  "set protocols bgp group IBGP import [ A B ]\n"
                                  "set protocols bgp group IBGP family inet unicast\n"
                                  "set protocols bgp group IBGP neighbor 10.255.0.2\n"
                                  "set policy-options policy-statement NHS then next-hop self\n"
                                  "set policy-options policy-statement A then next policy\n"
                                  "set policy-options policy-statement B then accept\n");
    ASSERT_NE(desc, nullptr);
    RtrT_BGP *bgp = desc->bgp_ptr;
    ASSERT_NE(bgp, nullptr);
    RtrT_BGP_Neighbor *n = Rtr_BGP_Neighbor_by_address_access(bgp, "10.255.0.2");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->remote_as, 65010);
    ASSERT_NE(n->props.session_props_ptr, nullptr);
    // The single cluster statement has two effects: it marks the member as a reflector client and
    // supplies the cluster ID checked next.
    EXPECT_EQ(n->props.session_props_ptr->route_reflector_client, 1);
    EXPECT_STREQ(n->props.session_props_ptr->cluster_id, "10.255.0.1");
    // The export, import and "family inet unicast" statements all describe IPv4 unicast and must
    // meet in one entry.
    ASSERT_EQ(prg_list_size(n->props.af_props_lptr), 1);
    auto *af = at<RtrT_BGP_AF_Properties>(n->props.af_props_lptr, 0);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(af->out_policy_lptr, 0)), "NHS");
    // The bracketed list [ A B ] is two policies, not one name with a space in it.
    EXPECT_EQ(prg_list_size(af->in_policy_lptr), 2);
    ASSERT_NE(bgp->groups_ptr, nullptr);
    auto *group = at<RtrT_BGP_Neighbor_Group>(bgp->groups_ptr->neighbor_group_lptr, 0);
    ASSERT_NE(group, nullptr);
    // The AS derived from the device is stored in the group's record as well, not just in its
    // members.
    EXPECT_EQ(group->session_props_ptr->remote_as, 65010);
}

/* EBGP multihop in both JunOS forms, on a group (reaching its members) and on a neighbour:
 * "multihop" alone is a TTL of 64, "ttl N" gives N, and a further multihop option in the same
 * block keeps the TTL given; IOS "ebgp-multihop" without a count is 255, a peer group's and an
 * inherited session template's reach the neighbour unless it sets its own (hops 0: no multihop). */
TEST_F(BgpRecordsBuildTest, EbgpMultihopForms) {
    // One configuration, the peer to look up in it and the hop count that peer must end up with.
    struct Case {
        const char *text;
        const char *peer;
        // 0 is a marker for "no multihop" and not an exact expected value; the loop checks it with
        // a looser test.
        int32_t hops;
    };
    // Each row is a complete device. In the first two, a later option in the multihop block must
    // not reset the TTL of 3 or 5 to 64. In the template rows, EDGE has no count and passes on
    // BASE's 4, while the last peer's own 6 beats the 4 it inherits.
    const Case cases[] = {
        {"set system host-name j1\n"
         "set protocols bgp group EXT type external\n"
         "set protocols bgp group EXT multihop ttl 3\n"
         "set protocols bgp group EXT multihop no-nexthop-change\n"
         "set protocols bgp group EXT neighbor 192.0.2.2 peer-as 65002\n",
         "192.0.2.2", 3},
        {"system { host-name j2; }\n"
         "protocols { bgp { group EXT { type external;\n"
         "  multihop { ttl 5; no-nexthop-change; }\n"
         "  neighbor 192.0.2.3 { peer-as 65003; } } } }\n",
         "192.0.2.3", 5},
        {"system { host-name j3; }\n"
         "protocols { bgp { group EXT { type external;\n"
         "  neighbor 192.0.2.4 { peer-as 65004; multihop; } } } }\n",
         "192.0.2.4", 64},
        {"set system host-name j4\n"
         "set protocols bgp neighbor 192.0.2.5 peer-as 65005\n"
         "set protocols bgp neighbor 192.0.2.5 multihop\n",
         "192.0.2.5", 64},
        {"hostname r1\nrouter bgp 65001\n neighbor 192.0.2.6 remote-as 65006\n neighbor 192.0.2.6 ebgp-multihop\n", "192.0.2.6",
         255},
        {"hostname r2\nrouter bgp 65001\n neighbor EXT peer-group\n neighbor EXT ebgp-multihop 2\n"
         " neighbor 192.0.2.7 remote-as 65007\n neighbor 192.0.2.7 peer-group EXT\n",
         "192.0.2.7", 2},
        {"hostname r3\nrouter bgp 65001\n neighbor 192.0.2.8 remote-as 65008\n", "192.0.2.8", 0},
        {"hostname r4\nrouter bgp 65001\n template peer-session BASE\n  ebgp-multihop 4\n exit-peer-session\n"
         " template peer-session EDGE\n  inherit peer-session BASE\n exit-peer-session\n"
         " neighbor 192.0.2.9 remote-as 65009\n neighbor 192.0.2.9 inherit peer-session EDGE\n",
         "192.0.2.9", 4},
        {"hostname r5\nrouter bgp 65001\n template peer-session BASE\n  ebgp-multihop 4\n exit-peer-session\n"
         " neighbor 192.0.2.10 remote-as 65010\n neighbor 192.0.2.10 inherit peer-session BASE\n"
         " neighbor 192.0.2.10 ebgp-multihop 6\n",
         "192.0.2.10", 6},
    };
    for (const Case &c : cases) {
        // Adds the row's configuration to any failure message, since every row runs through the
        // same assertions.
        SCOPED_TRACE(c.text);
        RtrT_Router_Desc *desc = make(c.text);
        // A fatal failure here ends the whole test, so the rows after the failing one are not run.
        ASSERT_NE(desc, nullptr);
        ASSERT_NE(desc->bgp_ptr, nullptr);
        RtrT_BGP_Neighbor *n = Rtr_BGP_Neighbor_by_address_access(desc->bgp_ptr, c.peer);
        ASSERT_NE(n, nullptr);
        // Any value below 2 counts as no multihop, because a TTL of 1 reaches only a directly
        // connected peer. The other rows need an exact match.
        if (c.hops == 0) EXPECT_LT(n->props.ebgp_multihop, 2) << "no multihop";
        else EXPECT_EQ(n->props.ebgp_multihop, c.hops);
    }
}

namespace {

// Finds a peer by scanning the process's neighbour list and comparing numeric addresses. Returns
// the first match, or null when there is none or when the descriptor or its BGP record is missing,
// so callers assert on the result alone.
const RtrT_BGP_Neighbor *bgp_peer(RtrT_Router_Desc *desc, const char *address) {
    const uint32_t want = Rtr_Address_String_To_Value(address);
    // The pointer tests come first in the condition and guard the list size call, which would
    // otherwise go through a null pointer.
    for (int32_t i = 0; desc && desc->bgp_ptr && i < prg_list_size(desc->bgp_ptr->neighbor_lptr); ++i) {
        const auto *n = at<RtrT_BGP_Neighbor>(desc->bgp_ptr->neighbor_lptr, i);
        if (n->address == want) return n;
    }
    return nullptr;
}

// Reads a policy list entry as text. The cast removes const only to call the list accessor, so
// that lists reached through const records can be read; nothing is modified.
const char *policy_name(const PrgT_List *list, int32_t i) {
    return static_cast<const char *>(prg_list_access(const_cast<PrgT_List *>(list), i));
}

} // namespace

/* IOS-XR session, address-family and neighbour groups reach the peers that use them: a group's
 * settings first, the peer's own after (they win), groups through groups, and a peer's own
 * family block kept with the peer rather than the process. */
TEST_F(BgpRecordsBuildTest, IosXrGroupsAreInheritedByTheirUsers) {
    const char *xr = "hostname xr1\n"
                     "router bgp 65000\n"
                     " af-group AF-IN address-family ipv4 unicast\n"
                     "  route-policy FROM-PEER in\n"
                     "  next-hop-self\n"
                     " !\n"
                     " af-group AF-RR address-family ipv4 unicast\n"
                     "  use af-group AF-IN\n"
                     "  route-reflector-client\n"
                     " !\n"
                     " session-group BASE\n"
                     "  timers 10 30\n"
                     "  password encrypted 0822455D0A16\n"
                     " !\n"
                     " session-group IBGP\n"
                     "  use session-group BASE\n"
                     "  remote-as 65000\n"
                     "  update-source Loopback0\n"
                     " !\n"
                     " neighbor-group CLIENTS\n"
                     "  use session-group IBGP\n"
                     "  address-family ipv4 unicast\n"
                     "   use af-group AF-RR\n"
                     "  !\n"
                     " !\n"
                     " neighbor 10.0.0.2\n"
                     "  use neighbor-group CLIENTS\n"
                     " !\n"
                     " neighbor 10.0.0.3\n"
                     "  use session-group IBGP\n"
                     "  timers 5 15\n"
                     "  address-family ipv4 unicast\n"
                     "   use af-group AF-IN\n"
                     "   route-policy OWN out\n"
                     "  !\n"
                     " !\n"
                     " neighbor 10.0.0.4\n"
                     "  remote-as 65004\n"
                     "  use session-group MISSING\n"
                     "route-policy FROM-PEER\n"
                     "end-policy\n"
                     "route-policy OWN\n"
                     "end-policy\n";
    // The parser's result is examined first on its own, so a fault in resolving groups can be told
    // apart from one in building records.
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    ASSERT_EQ(cfg.processes.size(), 1u);
    // Kinds from 3 upwards are the IOS-XR groups. They must be resolved into their users and then
    // be gone from the neighbour list.
    for (const rtrcfg::Neighbor &n : cfg.processes[0].neighbors)
        EXPECT_LT(n.template_kind, 3) << "groups never leave the parser: " << n.peer;
    // The unknown group is the only thing reported; the valid chains must raise nothing.
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].reason, "no such session-group");
    // Counted from 1 in the text above, this is the "use session-group MISSING" line. Adding or
    // removing a line before it shifts the number.
    EXPECT_EQ(cfg.issues[0].line, 39);
    EXPECT_TRUE(cfg.processes[0].family_settings.empty()) << "a peer's family block is not the process's";

    RtrT_Router_Desc *desc = make(xr);
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    // Only the three peers count; the five groups must not appear as neighbours.
    EXPECT_EQ(prg_list_size(desc->bgp_ptr->neighbor_lptr), 3);

    const RtrT_BGP_Neighbor *client = bgp_peer(desc, "10.0.0.2");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->remote_as, 65000) << "from the session group its neighbour group uses";
    ASSERT_NE(client->props.session_props_ptr, nullptr);
    // The value travels three steps: BASE sets 30, IBGP uses BASE, and CLIENTS passes IBGP on to
    // the peer.
    EXPECT_EQ(client->props.session_props_ptr->hold_time, 30.0) << "from the session group's own session group";
    EXPECT_STREQ(client->props.session_props_ptr->password, "0822455D0A16");
    EXPECT_EQ(client->props.session_props_ptr->password_type, 1);
    // This peer has no address-family block of its own, so its one family entry comes entirely
    // from CLIENTS.
    ASSERT_EQ(prg_list_size(client->props.af_props_lptr), 1);
    const auto *client_af = at<RtrT_BGP_AF_Properties>(client->props.af_props_lptr, 0);
    EXPECT_EQ(client_af->route_reflector_client, 1);
    EXPECT_EQ(client_af->next_hop_self, 1) << "through AF-RR's use of AF-IN";
    // The policy arrives through AF-RR's use of AF-IN and must be listed once, not once for each
    // group passed.
    ASSERT_EQ(prg_list_size(client_af->in_policy_lptr), 1);
    EXPECT_STREQ(policy_name(client_af->in_policy_lptr, 0), "FROM-PEER");

    const RtrT_BGP_Neighbor *own = bgp_peer(desc, "10.0.0.3");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->remote_as, 65000);
    // IBGP brings 30 from BASE, then the peer's "timers 5 15" is applied over it, leaving 15.
    EXPECT_EQ(own->props.session_props_ptr->hold_time, 15.0) << "the peer's own timers win over the group's";
    // The group's inbound policy and the peer's own outbound policy are merged into one IPv4
    // entry; neither replaces the other.
    ASSERT_EQ(prg_list_size(own->props.af_props_lptr), 1);
    const auto *own_af = at<RtrT_BGP_AF_Properties>(own->props.af_props_lptr, 0);
    EXPECT_STREQ(policy_name(own_af->in_policy_lptr, 0), "FROM-PEER");
    ASSERT_EQ(prg_list_size(own_af->out_policy_lptr), 1);
    EXPECT_STREQ(policy_name(own_af->out_policy_lptr, 0), "OWN");
    EXPECT_NE(own_af->route_reflector_client, 1) << "AF-RR is not used by this peer";

    const RtrT_BGP_Neighbor *lone = bgp_peer(desc, "10.0.0.4");
    ASSERT_NE(lone, nullptr);
    // A reference to an unknown group costs the peer only that group's values: the neighbour is
    // still built and keeps its own AS.
    EXPECT_EQ(lone->remote_as, 65004);

    // The groups keep records of their own, and their users name them.
    const RtrT_BGP_Groups *groups = desc->bgp_ptr->groups_ptr;
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->templates, 0);
    // Groups are listed in the order they are defined, and the fixed indexes below depend on that.
    ASSERT_EQ(prg_list_size(groups->af_group_lptr), 2);
    const auto *af_in = at<RtrT_BGP_AF_Group>(groups->af_group_lptr, 0);
    const auto *af_rr = at<RtrT_BGP_AF_Group>(groups->af_group_lptr, 1);
    EXPECT_STREQ(af_in->name, "AF-IN");
    ASSERT_NE(af_in->af_props_ptr, nullptr);
    EXPECT_EQ(af_in->af_props_ptr->next_hop_self, 1);
    EXPECT_STREQ(policy_name(af_in->af_props_ptr->in_policy_lptr, 0), "FROM-PEER");
    EXPECT_STREQ(af_rr->name, "AF-RR");
    ASSERT_NE(af_rr->af_props_ptr, nullptr);
    EXPECT_EQ(af_rr->af_props_ptr->route_reflector_client, 1);
    // Besides passing on its values, the group record keeps the name of the group it uses, so the
    // chain can be followed from record to record.
    ASSERT_EQ(prg_list_size(af_rr->af_props_ptr->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(af_rr->af_props_ptr->use_lptr, 0)), "AF-IN");
    ASSERT_EQ(prg_list_size(groups->session_group_lptr), 2);
    const auto *base = at<RtrT_BGP_Session_Group>(groups->session_group_lptr, 0);
    const auto *ibgp = at<RtrT_BGP_Session_Group>(groups->session_group_lptr, 1);
    EXPECT_STREQ(base->name, "BASE");
    EXPECT_EQ(base->session_props_ptr->hold_time, 30.0);
    EXPECT_STREQ(ibgp->name, "IBGP");
    EXPECT_EQ(ibgp->session_props_ptr->remote_as, 65000);
    EXPECT_STREQ(ibgp->session_props_ptr->update_source, "Loopback0");
    ASSERT_EQ(prg_list_size(ibgp->session_props_ptr->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(ibgp->session_props_ptr->use_lptr, 0)), "BASE");
    ASSERT_EQ(prg_list_size(groups->neighbor_group_lptr), 1);
    const auto *clients = at<RtrT_BGP_Neighbor_Group>(groups->neighbor_group_lptr, 0);
    // CLIENTS uses two kinds of group, and each reference has its own place: the session group in
    // the session properties, the family group in the IPv4 entry checked below.
    ASSERT_EQ(prg_list_size(clients->session_props_ptr->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(clients->session_props_ptr->use_lptr, 0)), "IBGP");
    ASSERT_EQ(prg_list_size(clients->af_props_lptr), 1);
    const auto *clients_af = at<RtrT_BGP_AF_Properties>(clients->af_props_lptr, 0);
    ASSERT_EQ(prg_list_size(clients_af->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(clients_af->use_lptr, 0)), "AF-RR");
    // Peers record their direct use in the same way as groups do. Only IBGP is listed, although
    // BASE also contributed values through it.
    ASSERT_EQ(prg_list_size(own->props.session_props_ptr->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(own->props.session_props_ptr->use_lptr, 0)), "IBGP");
    ASSERT_EQ(prg_list_size(own_af->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(own_af->use_lptr, 0)), "AF-IN");
}

/* An IOS-XR neighbour group that uses another names it in its own use list: the statement is
 * read, so its value must reach the group's record (an IOS peer group names none). */
TEST_F(BgpRecordsBuildTest, IosXrNeighborGroupNamesTheGroupItUses) {
    // A chain of neighbour groups alone: the peer uses EDGE and EDGE uses BASE, with no session or
    // family group involved.
    RtrT_Router_Desc *desc = make("hostname xr2\n"
                                  "router bgp 65000\n"
                                  " neighbor-group BASE\n"
                                  "  remote-as 65000\n"
                                  " !\n"
                                  " neighbor-group EDGE\n"
                                  "  use neighbor-group BASE\n"
                                  " !\n"
                                  " neighbor 10.0.0.2\n"
                                  "  use neighbor-group EDGE\n"
                                  " !\n");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->bgp_ptr, nullptr);
    const RtrT_BGP_Groups *groups = desc->bgp_ptr->groups_ptr;
    ASSERT_NE(groups, nullptr);
    // Both groups are kept as records even though only EDGE is used directly by a peer. BASE is
    // defined first and so has index 0.
    ASSERT_EQ(prg_list_size(groups->neighbor_group_lptr), 2);
    const auto *base = at<RtrT_BGP_Neighbor_Group>(groups->neighbor_group_lptr, 0);
    const auto *edge = at<RtrT_BGP_Neighbor_Group>(groups->neighbor_group_lptr, 1);
    EXPECT_STREQ(base->name, "BASE");
    EXPECT_EQ(prg_list_size(base->use_lptr), 0) << "a group that uses none names none";
    EXPECT_STREQ(edge->name, "EDGE");
    // A neighbour group's use of another neighbour group is stored on the group record itself,
    // unlike its session groups, which are listed in its session properties.
    ASSERT_EQ(prg_list_size(edge->use_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(edge->use_lptr, 0)), "BASE");
}
