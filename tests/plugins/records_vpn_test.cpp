/* The VPN record builder on parsed configurations: VRFs and routing instances, sham links,
 * interface xconnects, VFIs and the content switching module; malformed statements are listed
 * with their line. */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/rtr_description_intf.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_mpls_records.h"
#include "plugins/records_build_fixture.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_static_route.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/rtr_ldp_vpn.h"

namespace {

bool has_issue(const rtrcfg::DeviceConfig &cfg, const std::string &statement, int32_t line) {
    for (const rtrcfg::Issue &i : cfg.issues)
        if (i.statement == statement && i.line == line) return true;
    return false;
}

// The trailing comments number the lines of the text as the parser counts them, and the
// expectations quote those numbers. A line added or removed in the middle shifts every later one,
// so the 7, 10 and 14 in the test must move with it. Good and malformed statements stand side by
// side on purpose: "rd" without a value follows a valid "rd 1:1", and "neighbor bogus" follows a
// valid neighbor, so the test can see that a bad line does not undo a good one.
const char kIos[] = "hostname pe\n"                              // 1
                    "ip vrf BLUE\n"                              // 2
                    " rd 1:1\n"                                  // 3
                    " route-target 1:1\n"                        // 4
                    " route-target import 1:2\n"                 // 5
                    " route-target export 1:2\n"                 // 6
                    " rd\n"                                      // 7
                    "l2 vfi LAN manual\n"                        // 8
                    " neighbor 10.0.0.2 encapsulation mpls\n"    // 9
                    " neighbor bogus encapsulation mpls\n"       // 10
                    "interface GigabitEthernet0/1\n"             // 11
                    " xconnect 10.0.0.9 55 encapsulation mpls\n" // 12
                    "interface GigabitEthernet0/2\n"             // 13
                    " xconnect nowhere 5\n"                      // 14
                    "router ospf 10 vrf BLUE\n"                  // 15
                    " area 0 sham-link 1.1.1.1 2.2.2.2 cost 7\n" // 16
                    " network 10.1.0.0 0.0.255.255 area 0\n"     // 17
                    "module ContentSwitchingModule 4\n"          // 18
                    " vlan 10 client\n"                          // 19
                    "  ip address 10.9.0.2 255.255.255.0\n"      // 20
                    " serverfarm WEB\n"                          // 21
                    "  real 10.9.1.1 80\n"                       // 22
                    "   inservice\n"                             // 23
                    " vserver V1\n"                              // 24
                    "  virtual 10.9.0.100 tcp www\n"             // 25
                    "  serverfarm WEB\n"                         // 26
                    "  inservice\n";                             // 27

// The empty subclass only gives these tests a suite name of their own; everything they share comes
// from the base fixture. State added here would be built anew for each test, since the framework
// makes a fresh fixture object for each one.
class RecordsVpnTest : public RecordsBuildTest {};

// One text covers both sides of the work: the parsed configuration shows which lines were refused,
// and the description built from the same text shows what the accepted lines became. Each refused
// line is checked twice, once as a report and once through its absence from the records.
TEST_F(RecordsVpnTest, IosVrfsXconnectsVfisShamLinksAndCsm) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(kIos);
    EXPECT_TRUE(has_issue(cfg, "rd", 7));
    EXPECT_TRUE(has_issue(cfg, "neighbor", 10));
    EXPECT_TRUE(has_issue(cfg, "xconnect", 14));
    RtrT_Router_Desc *d = make(kIos);
    ASSERT_NE(d, nullptr);
    // A fatal check comes before the row is used, so a missing VRF ends the test here instead of
    // leading to a read through a bad pointer in the lines below. The same order, count or pointer
    // first and fields after, is used for most lists in these tests.
    ASSERT_EQ(prg_list_size(d->bgp_vpn_lptr), 1);
    const RtrT_BGP_VPN_Instance *blue = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 0);
    EXPECT_STREQ(blue->route_distinguisher, "1:1");
    // Three route-target statements give two rows. "route-target 1:1" names no direction and
    // counts as both. "import 1:2" and "export 1:2" name the same target, so they are merged into
    // one row whose action is also both, not kept as two rows with one direction each.
    ASSERT_EQ(prg_list_size(blue->route_targets), 2);
    EXPECT_EQ(at<RtrT_BGP_VPN_Route_Target>(blue->route_targets, 0)->action, RTRC_BGP_VPN_RT_BOTH);
    EXPECT_EQ(at<RtrT_BGP_VPN_Route_Target>(blue->route_targets, 1)->action, RTRC_BGP_VPN_RT_BOTH);
    const RtrT_Vfi *vfi = at<RtrT_Vfi>(d->vfi_lptr, 0);
    ASSERT_NE(vfi, nullptr);
    EXPECT_EQ(prg_list_size(vfi->neighbors), 1);
    const RtrT_Interface *gi1 = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/1");
    ASSERT_NE(gi1, nullptr);
    ASSERT_NE(gi1->ldp_vpn_ptr, nullptr);
    EXPECT_EQ(gi1->ldp_vpn_ptr->vc_id, 55);
    // The interface itself is still described, but its "xconnect nowhere 5" was refused as a
    // whole. The pointer has to stay null, because a settings object with some fields filled would
    // look like a working pseudowire to a reader of the record.
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/2")->ldp_vpn_ptr, nullptr);
    const RtrT_OSPF_Instance *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    ASSERT_NE(ospf, nullptr);
    const RtrT_OSPF_Area *area = at<RtrT_OSPF_Area>(ospf->areas, 0);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(prg_list_size(area->sham_links), 1);
    EXPECT_EQ(at<RtrT_OSPF_Sham_Link>(area->sham_links, 0)->cost, 7);
    ASSERT_NE(d->slb_ptr, nullptr);
    const RtrT_SLB_Server_Farm *farm = at<RtrT_SLB_Server_Farm>(d->slb_ptr->server_farm_lptr, 0);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(at<RtrT_SLB_Real_Server>(farm->real_server_lptr, 0)->status, 1);
    EXPECT_EQ(at<RtrT_SLB_Real_Server>(farm->real_server_lptr, 0)->port, 80);
    EXPECT_EQ(at<RtrT_SLB_Virtual_Server>(d->slb_ptr->virtual_server_lptr, 0)->status, 1);
    EXPECT_EQ(at<RtrT_SLB_Client_Vlan>(d->slb_ptr->client_vlan_lptr, 0)->vlan, 10);
}

// The first half writes the instances as flat "set" lines, the second as nested braces, and both
// must arrive at the same kind of rows. The flat text names six instances (A, V, R, F, N, S) and
// gives five rows, since the virtual switch S is left out. Rows follow the order in which the
// instances first appear, which the fixed indexes below depend on.
TEST_F(RecordsVpnTest, JunosInstancesInBothForms) {
    const std::string set_form = "set system host-name j\n"
                                 "set routing-instances A instance-type vrf\n"
                                 "set routing-instances A vrf-target target:9:9\n"
                                 "set routing-instances A vrf-import [ p1 p2 ]\n"
                                 "set routing-instances V instance-type vpls\n"
                                 "set routing-instances V protocols vpls site-range x\n"
                                 "set routing-instances R instance-type virtual-router\n"
                                 "set routing-instances F instance-type forwarding\n"
                                 "set interfaces ge-0/0/2 unit 0 family inet address 10.8.0.2/24\n"
                                 "set routing-instances N interface ge-0/0/2.0\n"
                                 "set routing-instances N routing-options static route 10.9.0.0/16 next-hop 10.8.0.1\n"
                                 "set routing-instances S instance-type virtual-switch\n"
                                 "set policy-options policy-statement p1 then accept\n"
                                 "set policy-options policy-statement p2 then reject\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(set_form);
    EXPECT_TRUE(has_issue(cfg, "routing-instances V protocols", 6));
    RtrT_Router_Desc *d = make(set_form, "j.conf");
    /* Every routing instance but a layer-2 one is a VRF: a virtual router, a forwarding instance
     * and an instance without a type are VRFs without route distinguisher. */
    ASSERT_EQ(prg_list_size(d->bgp_vpn_lptr), 5);
    const RtrT_BGP_VPN_Instance *a = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 0);
    // JunOS writes the target as "target:9:9", while the row holds "9:9". The leading keyword is
    // dropped, which leaves the same bare form that the IOS text uses for its targets.
    EXPECT_STREQ(at<RtrT_BGP_VPN_Route_Target>(a->route_targets, 0)->id, "9:9");
    // The bracketed list [ p1 p2 ] has to be split into two policy names. A count of 1 would mean
    // that the list was kept as a single word or that only its first name was read.
    EXPECT_EQ(prg_list_size(a->import_policies), 2);
    EXPECT_EQ(at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 1)->type, RTRC_BGP_VPN_TYPE_VPLS);
    const char *const plain[] = {"R", "F", "N"};
    // Rows 2 to 4 are R, F and N, following A and V. Their type is compared with that of row 0,
    // the plain "instance-type vrf", so the test does not depend on the name of a constant. N
    // never states a type and is known only from its interface and its static route.
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(plain[i]);
        const RtrT_BGP_VPN_Instance *vrf = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 2 + i);
        EXPECT_STREQ(vrf->name, plain[i]);
        EXPECT_EQ(vrf->type, at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 0)->type);
        EXPECT_EQ(vrf->route_distinguisher, nullptr);
    }
    const RtrT_Static_Route *route = at<RtrT_Static_Route>(d->static_route_lptr, 0);
    ASSERT_NE(route, nullptr);
    // The route is written inside instance N but its record stands in the router's single static
    // route list. The VRF name on the record is then what ties it to N, and without it the route
    // would read as one of the main table.
    EXPECT_STREQ(route->VRF_name, "N");

    // Here the distinguisher is written out and the policies are export ones, so the nested text
    // also covers two settings that the flat text above leaves untested.
    const std::string braces = "system { host-name k; }\n"
                               "routing-instances {\n"
                               "    B {\n"
                               "        instance-type vrf;\n"
                               "        route-distinguisher 7:7;\n"
                               "        vrf-export [ e1 e2 ];\n"
                               "    }\n"
                               "}\n"
                               "policy-options {\n"
                               "    policy-statement e1 { then accept; }\n"
                               "    policy-statement e2 { then reject; }\n"
                               "}\n";
    RtrT_Router_Desc *k = make(braces, "k.conf");
    ASSERT_EQ(prg_list_size(k->bgp_vpn_lptr), 1);
    const RtrT_BGP_VPN_Instance *b = at<RtrT_BGP_VPN_Instance>(k->bgp_vpn_lptr, 0);
    EXPECT_STREQ(b->route_distinguisher, "7:7");
    EXPECT_EQ(prg_list_size(b->export_policies), 2);
}

/* JunOS: the route-distinguisher id numbers the instances without a distinguisher of their
 * own (the full text); l2circuits give interface LDP VPN settings; an LDP-signalled VPLS gives a
 * customer profile (and no BGP VPN row); "protocols connections" gives the cross-connects. */
TEST_F(RecordsVpnTest, JunosRdIdL2circuitsLdpVplsAndConnections) {
    // The text holds four routing instances that must part ways: V1, V2 and V3 are VRFs with three
    // different ways of getting or lacking a distinguisher, while L is a VPLS that lists its
    // neighbors and a vpls-id. The interfaces are declared as well, because the l2circuit, the
    // VPLS and the cross-connect each refer to one of them.
    const std::string braces =
        "system { host-name j; }\n"
        "interfaces {\n"
        "    ge-0/0/1 { encapsulation ethernet-ccc; unit 0 { family ccc; } }\n"
        "    ge-0/0/2 { encapsulation ethernet-vpls; unit 0 { family vpls; } }\n"
        "    ge-0/0/3 { unit 0 { family ccc; } }\n"
        "    ge-0/0/4 { unit 0 { family ccc; } }\n"
        "}\n"
        "routing-options { route-distinguisher-id 10.9.255.3; }\n"
        "protocols {\n"
        "    l2circuit { neighbor 10.9.0.1 { interface ge-0/0/1.0 { virtual-circuit-id 42; mtu 1500; } } }\n"
        "    connections {\n"
        "        interface-switch X { interface ge-0/0/3.0; interface ge-0/0/4.0; }\n"
        "        lsp-switch S { transmit-lsp out1; receive-lsp in1; }\n"
        "    }\n"
        "}\n"
        "routing-instances {\n"
        "    V1 { instance-type vrf; vrf-target target:1:1; }\n"
        "    V2 { instance-type vrf; route-distinguisher 7:7; }\n"
        "    V3 { instance-type vrf; }\n"
        "    L { instance-type vpls; interface ge-0/0/2.0; protocols { vpls { vpls-id 300; neighbor 10.9.0.1; neighbor 10.9.0.2; "
        "} } }\n"
        "}\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(braces);
    // Nothing in this text may be reported, so a report on any line fails the test even when the
    // records below look right. The message shows the first issue with its reason, which is
    // usually enough to find the statement at fault.
    EXPECT_TRUE(cfg.issues.empty()) << (cfg.issues.empty() ? "" : cfg.issues[0].statement + ": " + cfg.issues[0].reason);
    RtrT_Router_Desc *d = make(braces, "j.conf");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->bgp_vpn_lptr), 3) << "the LDP VPLS is no BGP VPN";
    EXPECT_STREQ(at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 0)->route_distinguisher, "10.9.255.3:1");
    EXPECT_STREQ(at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 1)->route_distinguisher, "7:7");
    EXPECT_STREQ(at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 2)->route_distinguisher, "10.9.255.3:2");

    RtrT_Interface *ge1 = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/1");
    ASSERT_NE(ge1, nullptr);
    // The l2circuit statement names the unit ge-0/0/1.0, but its settings are expected on the
    // record found under ge-0/0/1. The virtual circuit id and the MTU come from the interface
    // block, and the peer address from the neighbor block around it.
    ASSERT_NE(ge1->ldp_vpn_ptr, nullptr);
    EXPECT_EQ(ge1->ldp_vpn_ptr->vc_id, 42);
    EXPECT_EQ(ge1->ldp_vpn_ptr->mtu, 1500);
    EXPECT_STREQ(at<char>(ge1->ldp_vpn_ptr->remote_peers, 0), "10.9.0.1");

    ASSERT_NE(d->ldp_vpn_ptr, nullptr);
    // The VPLS that is missing from the BGP VPN rows has to turn up here instead. Checked
    // together, the two lists show that L is neither lost nor described twice.
    ASSERT_EQ(prg_list_size(d->ldp_vpn_ptr->customer_profiles), 1);
    const auto *prof = at<RtrT_LDP_VPN_Customer_Profile>(d->ldp_vpn_ptr->customer_profiles, 0);
    EXPECT_STREQ(prof->name, "L");
    EXPECT_EQ(prof->customer_id, 300);
    ASSERT_EQ(prg_list_size(prof->remote_peers), 2);
    EXPECT_STREQ(at<RtrT_LDP_VPN_Peer>(prof->remote_peers, 1)->ip_address, "10.9.0.2");
    // The vpls-id is given once, for the instance, yet it is used in two places: 300 is the
    // customer id of the profile and also the virtual circuit id of each peer, as no neighbor in
    // the text carries an id of its own.
    EXPECT_EQ(at<RtrT_LDP_VPN_Peer>(prof->remote_peers, 1)->vc_id, 300);
    EXPECT_EQ(prg_list_size(prof->ports), 1);

    ASSERT_NE(d->cc_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->cc_ptr->l2switch_ccs), 1);
    // The two interfaces of a switch are told apart only by their order in the text, so the second
    // one must land in interface_2, with its unit number kept. The LSP switch goes to a list of
    // its own. No statement produces a tunnel cross-connect, and that list is expected to be null,
    // not present and empty.
    const auto *x = at<RtrT_L2Switch_CC>(d->cc_ptr->l2switch_ccs, 0);
    EXPECT_STREQ(x->name, "X");
    EXPECT_STREQ(x->interface_2, "ge-0/0/4.0");
    ASSERT_EQ(prg_list_size(d->cc_ptr->lsp_stitch_ccs), 1);
    EXPECT_STREQ(at<RtrT_LSP_Stitch_CC>(d->cc_ptr->lsp_stitch_ccs, 0)->receive_lsp, "in1");
    EXPECT_EQ(d->cc_ptr->lsp_tunnel_ccs, nullptr);
}

/* IOS-XR pseudowire static labels, a static L2TPv3 session and the control word of the
 * pseudowire class; IOS L2TP class passwords and xconnect contexts. */
TEST_F(RecordsVpnTest, XrPseudowireDetailsAndIosL2tpPasswordsAndContexts) {
    // The two neighbors of one cross-connect differ on purpose. The first refers to class C and
    // sets static labels; the second has no class and describes a static L2TP session. Values that
    // leak from one neighbor into the other would show up in the checks below.
    const std::string xr = "hostname x\n"
                           "interface GigabitEthernet0/0/0/1.100\n"
                           " encapsulation dot1q 100\n"
                           "l2vpn\n"
                           " pw-class C\n"
                           "  encapsulation mpls\n"
                           "   control-word\n"
                           "  !\n"
                           " !\n"
                           " xconnect group G\n"
                           "  p2p P\n"
                           "   interface GigabitEthernet0/0/0/1.100\n"
                           "   neighbor ipv4 10.0.0.2 pw-id 7\n"
                           "    pw-class C\n"
                           "    mpls static label local 16001 remote 16002\n"
                           "   !\n"
                           "   neighbor ipv4 10.0.0.3 pw-id 8\n"
                           "    l2tp static\n"
                           "     local session 501\n"
                           "     remote session 502\n"
                           "     local cookie size 4 value 0x1234\n"
                           "    !\n"
                           "   !\n"
                           "  !\n"
                           " !\n"
                           "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.issues.empty()) << (cfg.issues.empty() ? "" : cfg.issues[0].statement + ": " + cfg.issues[0].reason);
    RtrT_Router_Desc *d = make(xr);
    ASSERT_NE(d, nullptr);
    const auto *g = at<RtrT_VPN_Cross_Connect_Group>(d->vpn_xc_group_lptr, 0);
    const auto *xc = at<RtrT_L2VPN_Cross_Connect>(g->cross_connects, 0);
    ASSERT_EQ(prg_list_size(xc->neighbors), 2);
    const auto *labelled = at<RtrT_L2VPN_Cross_Connect_Neighbor>(xc->neighbors, 0);
    EXPECT_EQ(labelled->local_label, 16001);
    EXPECT_EQ(labelled->remote_label, 16002);
    // The neighbor never mentions a control word itself. The 1 comes from class C, so this line
    // checks that the class reference is followed. The labels next to it are the neighbor's own,
    // and static labels alone do not make the session a manual one.
    EXPECT_EQ(labelled->control_word, 1);
    EXPECT_EQ(labelled->manual_session, 0);
    const auto *l2tp = at<RtrT_L2VPN_Cross_Connect_Neighbor>(xc->neighbors, 1);
    EXPECT_EQ(l2tp->manual_session, 1);
    EXPECT_EQ(l2tp->local_session_id, 501);
    EXPECT_EQ(l2tp->remote_session_id, 502);
    // The cookie is written in hexadecimal and must be stored as a number. The neighbor has no
    // MPLS labels, so its label is -1, meaning not set; a 0 would be a real label value and could
    // not be told from a configured one.
    EXPECT_EQ(l2tp->cookie_local_low, 0x1234);
    EXPECT_EQ(l2tp->local_label, -1);

    const std::string ios = "hostname a\n"
                            "l2tp-class L\n"
                            " authentication\n"
                            " hidden\n"
                            " password 7 0822455D\n"
                            "interface GigabitEthernet0/4\n"
                            " no ip address\n"
                            "l2vpn xconnect context CTX\n"
                            " member GigabitEthernet0/4\n"
                            " member 10.0.0.4 400 encapsulation mpls\n";
    RtrT_Router_Desc *a = make(ios);
    ASSERT_NE(a, nullptr);
    const auto *l2 = at<RtrT_L2TP_Control_Channel>(a->l2tp_cc_lptr, 0);
    // The password is stored exactly as the configuration spells it, and the number in front of it
    // goes to encryption_type. A reader needs both fields, since the string by itself does not say
    // in which form it is written.
    EXPECT_STREQ(l2->password, "0822455D");
    EXPECT_EQ(l2->encryption_type, 7);
    EXPECT_EQ(l2->hidden, 1);
    ASSERT_EQ(prg_list_size(a->vpn_xc_group_lptr), 1);
    // An IOS context becomes a group with its own name that holds a cross-connect. The two
    // "member" statements share a keyword but differ in kind: the interface name goes to the
    // interface list, and the address with 400 behind it becomes a neighbor with that pseudowire
    // id.
    const auto *ctx = at<RtrT_VPN_Cross_Connect_Group>(a->vpn_xc_group_lptr, 0);
    EXPECT_STREQ(ctx->name, "CTX");
    const auto *member = at<RtrT_L2VPN_Cross_Connect>(ctx->cross_connects, 0);
    EXPECT_STREQ(at<char>(member->interfaces, 0), "GigabitEthernet0/4");
    EXPECT_EQ(at<RtrT_L2VPN_Cross_Connect_Neighbor>(member->neighbors, 0)->pw_id, 400);
}

} // namespace

// Looks at the line alone, which suits checks that a line is not reported, because no report can
// escape by having an unexpected statement name. A report that covers several lines is listed at
// its first line only, so asking for a later line of the same group gives false although that line
// was part of the report.
bool issue_at(const rtrcfg::DeviceConfig &cfg, int32_t line) {
    for (const rtrcfg::Issue &i : cfg.issues)
        if (i.line == line) return true;
    return false;
}

/* Layer-2 VPN settings that reach their records: the remote site and packet filters of a JunOS
 * l2vpn or VPLS interface, an instance's VPLS filters, an IOS-XR pseudowire class's transport
 * mode; what has no place is reported with its line; an LDP VPLS without vpls-id leaves its
 * numbers unset rather than 0. */
TEST_F(RecordsVpnTest, Layer2VpnSettingsReadOrReported) {
    // Interface and instance each get filters of their own with different names, so a mix-up
    // between the two levels is visible. Instance L has two sites, and only the second one, east,
    // names the interface; D is a VPLS with a neighbor but no site and no vpls-id.
    const std::string junos = "set system host-name j\n"                                                                  // 1
                              "set interfaces ge-0/0/4 encapsulation ethernet-vpls\n"                                     // 2
                              "set interfaces ge-0/0/4 unit 0 family vpls filter input F-IN\n"                            // 3
                              "set interfaces ge-0/0/4 unit 0 family vpls filter output F-OUT\n"                          // 4
                              "set interfaces ge-0/0/5 encapsulation ethernet-ccc\n"                                      // 5
                              "set interfaces ge-0/0/5 unit 0 family ccc\n"                                               // 6
                              "set routing-instances V instance-type vpls\n"                                              // 7
                              "set routing-instances V interface ge-0/0/4.0\n"                                            // 8
                              "set routing-instances V forwarding-options family vpls filter input V-IN\n"                // 9
                              "set routing-instances V forwarding-options family vpls filter output V-OUT\n"              // 10
                              "set routing-instances V protocols vpls site-range 5\n"                                     // 11
                              "set routing-instances L instance-type l2vpn\n"                                             // 12
                              "set routing-instances L interface ge-0/0/5.0\n"                                            // 13
                              "set routing-instances L protocols l2vpn site west site-identifier 1\n"                     // 14
                              "set routing-instances L protocols l2vpn site east site-identifier 2\n"                     // 15
                              "set routing-instances L protocols l2vpn site east interface ge-0/0/5.0 remote-site-id 3\n" // 16
                              "set routing-instances L protocols l2vpn site east interface ge-0/0/5.0 description x\n"    // 17
                              "set routing-instances L protocols l2vpn site east site-preference 9\n"                     // 18
                              "set routing-instances D instance-type vpls\n"                                              // 19
                              "set routing-instances D protocols vpls neighbor 10.0.0.7\n";                               // 20
    const rtrcfg::DeviceConfig jcfg = rtrcfg::parse_any(junos);
    /* lines 17 and 18 are one report ("protocols l2vpn site"), listed at its first line */
    EXPECT_TRUE(issue_at(jcfg, 17));
    // These lines hold the filters and the remote site id, which must be free of reports because
    // they have a place in the records. Silence alone would not prove that they were used, so the
    // same values are looked up in the records further down.
    for (int32_t line : {3, 4, 9, 10, 16}) EXPECT_FALSE(issue_at(jcfg, line)) << "line " << line;
    RtrT_Router_Desc *j = make(junos, "j.conf");
    ASSERT_NE(j, nullptr);
    // V and L are the two rows. D lists a neighbor directly, so it is described as an LDP VPLS and
    // is looked for in the customer profiles at the end of this part.
    ASSERT_EQ(prg_list_size(j->bgp_vpn_lptr), 2);
    const auto *v = at<RtrT_BGP_VPN_Instance>(j->bgp_vpn_lptr, 0);
    // The direction words change on the way: JunOS "input" becomes the receive filter and "output"
    // the send filter. The same mapping holds for the filters on the interface below.
    EXPECT_STREQ(v->receive_filter, "V-IN");
    EXPECT_STREQ(v->send_filter, "V-OUT");
    // Accepts either place for the settings: the interface under its plain name, or its unit 0
    // when no record has the plain name. For ge-0/0/4 the second try is "ge-0/0/4.0". The result
    // is null when both are missing, so the caller checks it before use. The lambda refers to j
    // and can only be called once the description is built.
    auto intf = [&](const char *name) {
        RtrT_Interface *i = Rtr_Description_Interface_By_Name_Access(j, name);
        return i ? i : Rtr_Description_Interface_By_Name_Access(j, (std::string(name) + ".0").c_str());
    };
    const RtrT_Interface *ge4 = intf("ge-0/0/4"), *ge5 = intf("ge-0/0/5");
    // The tests are ordered so that each pointer is known to be set before it is followed; the &&
    // stops at the first null. All four have to hold, as the checks below read from both
    // interfaces.
    ASSERT_TRUE(ge4 && ge4->bgp_vpls_ptr && ge5 && ge5->bgp_vpls_ptr);
    EXPECT_STREQ(ge4->bgp_vpls_ptr->receive_filter_str, "F-IN");
    EXPECT_STREQ(ge4->bgp_vpls_ptr->send_filter_str, "F-OUT");
    EXPECT_EQ(ge4->bgp_vpls_ptr->remote_site_id, -1);
    EXPECT_STREQ(ge5->bgp_vpls_ptr->site_name_str, "east") << "the site that names the interface, not the first";
    EXPECT_EQ(ge5->bgp_vpls_ptr->remote_site_id, 3);
    ASSERT_NE(j->ldp_vpn_ptr, nullptr);
    const auto *prof = at<RtrT_LDP_VPN_Customer_Profile>(j->ldp_vpn_ptr->customer_profiles, 0);
    // Without a vpls-id there is no number to hand on, neither to the profile nor to its peer. All
    // of these fields have to be -1, because a reader could take 0 for an id that had been
    // configured.
    EXPECT_EQ(prof->customer_id, -1);
    EXPECT_EQ(prof->site_range, -1);
    const auto *peer = at<RtrT_LDP_VPN_Peer>(prof->remote_peers, 0);
    EXPECT_EQ(peer->vc_id, -1);
    EXPECT_EQ(peer->group_id, -1);

    // Class C states its transport mode twice, first as "vlan" and later as "bogus". The second is
    // placed after the first so that the test can tell whether an unreadable value replaces one
    // that was read before.
    const std::string xr = "hostname x\n"                              // 1
                           "interface GigabitEthernet0/0/0/1.100\n"    // 2
                           " encapsulation dot1q 100\n"                // 3
                           "l2vpn\n"                                   // 4
                           " pw-class C\n"                             // 5
                           "  encapsulation mpls\n"                    // 6
                           "   transport-mode vlan\n"                  // 7
                           "   load-balancing\n"                       // 8
                           "    flow-label both\n"                     // 9
                           "   transport-mode bogus\n"                 // 10
                           " xconnect group G\n"                       // 11
                           "  p2p P\n"                                 // 12
                           "   interface GigabitEthernet0/0/0/1.100\n" // 13
                           "   neighbor ipv4 10.0.0.2 pw-id 7\n"       // 14
                           "    pw-class C\n";                         // 15
    const rtrcfg::DeviceConfig xcfg = rtrcfg::parse_any(xr);
    for (int32_t line : {8, 9, 10}) EXPECT_TRUE(issue_at(xcfg, line)) << "line " << line;
    EXPECT_FALSE(issue_at(xcfg, 7));
    RtrT_Router_Desc *x = make(xr);
    ASSERT_NE(x, nullptr);
    const auto *xc = at<RtrT_L2VPN_Cross_Connect>(at<RtrT_VPN_Cross_Connect_Group>(x->vpn_xc_group_lptr, 0)->cross_connects, 0);
    EXPECT_EQ(at<RtrT_L2VPN_Cross_Connect_Neighbor>(xc->neighbors, 0)->transport_mode, 1);

    const std::string ios = "hostname a\n"                                                   // 1
                            "interface GigabitEthernet0/1\n"                                 // 2
                            " xconnect 10.0.0.2 44 encapsulation l2tpv3 manual pw-class P\n" // 3
                            "  l2tp id 1 2\n"                                                // 4
                            "  l2tp hello L\n"                                               // 5
                            " description after the pseudowire\n";                           // 6
    const rtrcfg::DeviceConfig icfg = rtrcfg::parse_any(ios);
    for (int32_t line : {4, 5}) EXPECT_TRUE(issue_at(icfg, line)) << "line " << line;
    for (int32_t line : {3, 6}) EXPECT_FALSE(issue_at(icfg, line)) << "line " << line;
}

namespace {

// Lists every issue as "line statement: reason", one to a row, for use in failure messages. With
// it a failed check shows what was reported instead of only that something differed.
std::string issues_text(const rtrcfg::DeviceConfig &cfg) {
    std::string out;
    for (const rtrcfg::Issue &i : cfg.issues) out += std::to_string(i.line) + " " + i.statement + ": " + i.reason + "\n";
    return out;
}

/* A VRF's route limit: IOS "maximum routes N {warning-only | T [reinstall R]}" and JunOS
 * "maximum-prefixes N [threshold T] [log-only]" in both forms. A threshold no file gives stays
 * unset, a warning-only limit has none; a statement with words that cannot be read keeps
 * nothing; what has no place (reinstall, log-interval) is reported while the limit is kept. */
TEST_F(RecordsVpnTest, VrfRouteLimitsInEveryForm) {
    // One row describes one VRF: the values expected in its record and whether its limit statement
    // is reported. The two are independent, since a statement can be kept and reported at once. In
    // the number fields -1 means not set.
    struct Case {
        const char *vrf;
        int32_t limit, threshold, warn_only;
        int32_t line;  /* the limit's statement */
        bool reported; /* a report at that line */
    };
    /* The instances of `text` in order, each with its limit as `cases` says. */
    auto check = [&](const std::string &text, const char *file, std::span<const Case> cases) {
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        RtrT_Router_Desc *d = make(text, file);
        ASSERT_NE(d, nullptr);
        // Cases are matched to instances by position, so the counts have to agree before the loop
        // starts. A fatal check leaves only this lambda, not the test; a failure for one syntax
        // therefore still lets the calls for the other syntaxes run.
        ASSERT_EQ(prg_list_size(d->bgp_vpn_lptr), static_cast<int32_t>(cases.size()));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.vrf);
            const auto *vrf = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, static_cast<int32_t>(i));
            EXPECT_STREQ(vrf->name, c.vrf);
            EXPECT_EQ(vrf->max_routes, c.limit);
            // Threshold and warning flag are compared only where a limit is expected. For a
            // refused statement the check is that max_routes is -1, and the other two numbers in
            // that row of the table are not looked at.
            if (c.limit > 0) {
                EXPECT_EQ(vrf->max_routes_warning_threshold, c.threshold);
                EXPECT_EQ(vrf->max_routes_warning_only, c.warn_only);
            }
            // Compares in both directions: a missing report fails where one is expected, and a
            // surplus one fails where the statement should be read in full.
            EXPECT_EQ(issue_at(cfg, c.line), c.reported) << issues_text(cfg);
        }
    };
    const std::string ios = "hostname pe\n"                          // 1
                            "ip vrf W\n"                             // 2
                            " maximum routes 1000 warning-only\n"    // 3
                            "ip vrf T\n"                             // 4
                            " maximum routes 500 80\n"               // 5
                            "vrf definition R\n"                     // 6
                            " address-family ipv4\n"                 // 7
                            "  maximum routes 400 75 reinstall 70\n" // 8
                            "ip vrf N\n"                             // 9
                            " maximum routes 300\n"                  // 10
                            "ip vrf B\n"                             // 11
                            " rd 1:1\n"                              // 12
                            " maximum routes 0\n"                    // 13
                            "ip vrf E\n"                             // 14
                            " rd 1:2\n"                              // 15
                            " maximum routes 200 50 extra\n"         // 16
                            "ip vrf O\n"                             // 17
                            " rd 1:3\n"                              // 18
                            " maximum routes 200 101\n";             // 19
    // R keeps 400 with threshold 75 although "reinstall 70" is reported. The last three are
    // refused entirely: B because its limit is 0, E because of the extra word after a valid "200
    // 50", and O because a threshold of 101 is more than 100 percent. None of them may keep the
    // part that could be read, such as the 200 of E.
    const Case ios_cases[] = {{"W", 1000, -1, 1, 3, false}, {"T", 500, 80, 0, 5, false}, {"R", 400, 75, 0, 8, true},
                              {"N", 300, -1, 0, 10, false}, {"B", -1, -1, 0, 13, true},  {"E", -1, -1, 0, 16, true},
                              {"O", -1, -1, 0, 19, true}};
    check(ios, "pe.cfg", ios_cases);

    const std::string set_form = "set system host-name j\n"                                                       // 1
                                 "set routing-instances A instance-type vrf\n"                                    // 2
                                 "set routing-instances A routing-options maximum-prefixes 2000 threshold 75\n"   // 3
                                 "set routing-instances B instance-type vrf\n"                                    // 4
                                 "set routing-instances B routing-options maximum-prefixes 300 log-only\n"        // 5
                                 "set routing-instances C instance-type vrf\n"                                    // 6
                                 "set routing-instances C routing-options maximum-prefixes 100 log-interval 60\n" // 7
                                 "set routing-instances D instance-type vrf\n"                                    // 8
                                 "set routing-instances D routing-options maximum-prefixes many\n";               // 9
    // B shows the warning-only form, with the flag set and no threshold. C keeps its 100 while
    // "log-interval 60" on the same line is reported, and D has a word where the number belongs,
    // so nothing is kept.
    const Case junos_cases[] = {
        {"A", 2000, 75, 0, 3, false}, {"B", 300, -1, 1, 5, false}, {"C", 100, -1, 0, 7, true}, {"D", -1, -1, 0, 9, true}};
    check(set_form, "j.conf", junos_cases);

    const std::string xr = "!! IOS XR Configuration 7.3.2\n" // 1
                           "hostname xr\n"                   // 2
                           "vrf P\n"                         // 3
                           " address-family ipv4 unicast\n"  // 4
                           "  maximum prefix 3000 85\n"      // 5
                           "vrf Q\n"                         // 6
                           " address-family ipv4 unicast\n"  // 7
                           "  maximum prefix 600\n"          // 8
                           "vrf S\n"                         // 9
                           " address-family ipv4 unicast\n"  // 10
                           "  maximum prefix 600 150\n";     // 11
    const Case xr_cases[] = {{"P", 3000, 85, 0, 5, false}, {"Q", 600, -1, 0, 8, false}, {"S", -1, -1, 0, 11, true}};
    check(xr, "xr.cfg", xr_cases);

    const std::string braces = "system { host-name k; }\n"
                               "routing-instances {\n"
                               "    K {\n"
                               "        instance-type vrf;\n"
                               "        routing-options {\n"
                               "            maximum-prefixes 50 threshold 90;\n"
                               "        }\n"
                               "    }\n"
                               "}\n";
    RtrT_Router_Desc *k = make(braces, "k.conf");
    ASSERT_NE(k, nullptr);
    const auto *kv = at<RtrT_BGP_VPN_Instance>(k->bgp_vpn_lptr, 0);
    ASSERT_NE(kv, nullptr);
    // The limit and its threshold stand one block deeper than the instance type here. The nested
    // form has to give the same two fields as the one-line "maximum-prefixes 2000 threshold 75" in
    // the flat text.
    EXPECT_EQ(kv->max_routes, 50);
    EXPECT_EQ(kv->max_routes_warning_threshold, 90);
}

/* A VRF's description has no place in the model's VRF row: reported in every syntax, never
 * kept silently; the IPv4 family block of an IOS-XE "vrf definition", empty or not, is read with
 * the VRF it turns IPv4 on in. */
TEST_F(RecordsVpnTest, VrfDescriptionsAreReportedAndEmptyFamiliesRead) {
    const struct Case {
        const char *name;
        std::string text;
        int32_t description_line;
        int32_t family_line; /* 0: none */
    } cases[] = {
        {"IOS-XE, an empty family",
         "hostname xe\nvrf definition C\n description cust C\n rd 1:1\n address-family ipv4\n exit-address-family\n", 3, 5},
        {"IOS-XE, a family with a statement",
         "hostname xe\nvrf definition C\n rd 1:1\n description cust C\n address-family ipv4 unicast\n  route-target export 1:1\n",
         4, 5},
        {"IOS-XR",
         "!! IOS XR Configuration 7.3.2\nhostname xr\nvrf C\n description cust C\n address-family ipv4 unicast\n !\n!\n", 4, 5},
        {"JunOS",
         "set system host-name j\nset routing-instances C instance-type vrf\nset routing-instances C description \"cust C\"\n", 3,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        ASSERT_EQ(cfg.vpn.instances.size(), 1u);
        // Exactly one issue is allowed. This also covers the lines around the description: an
        // empty "address-family ipv4" and its "exit-address-family" would fail the test if either
        // were reported.
        ASSERT_EQ(cfg.issues.size(), 1u) << issues_text(cfg);
        EXPECT_EQ(cfg.issues[0].line, c.description_line);
        // The reason separates a statement that was understood but has no place in the model from
        // one that could not be read. Checking the line alone would accept both.
        EXPECT_EQ(cfg.issues[0].reason, rtrcfg::text::kNotModelled);
        if (c.family_line != 0) {
            // Having no report does not show that a line was dealt with. The ledger keeps a state
            // for each line, and only "read" confirms that the family statement was taken up and
            // not passed over.
            EXPECT_EQ(cfg.ledger.state(c.family_line), rtrcfg::LineState::read);
        }
    }
}

/* IOS-XR writes a VRF's route distinguisher under "router bgp" / "vrf V" only: it is the VRF's,
 * made when no "vrf V" block made it; "rd auto", which the device numbers itself, is reported. */
TEST_F(RecordsVpnTest, XrBgpVrfRouteDistinguishers) {
    // The three VRFs cover the ways a distinguisher can arrive. A has a block of its own and gets
    // its value later under "router bgp"; B and C appear under "router bgp" only, B with a written
    // value and C with "auto".
    const std::string text = "!! IOS XR Configuration 7.3.2\n" // 1
                             "hostname xr\n"                   // 2
                             "vrf A\n"                         // 3
                             " address-family ipv4 unicast\n"  // 4
                             "  import route-target\n"         // 5
                             "   65205:11\n"                   // 6
                             "router bgp 65205\n"              // 7
                             " vrf A\n"                        // 8
                             "  rd 65205:11\n"                 // 9
                             " vrf B\n"                        // 10
                             "  rd 10.0.0.1:7\n"               // 11
                             " vrf C\n"                        // 12
                             "  rd auto\n";                    // 13
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    for (int32_t line : {9, 11}) EXPECT_FALSE(issue_at(cfg, line)) << issues_text(cfg);
    EXPECT_TRUE(issue_at(cfg, 13)) << issues_text(cfg);
    RtrT_Router_Desc *d = make(text, "xr.cfg");
    ASSERT_NE(d, nullptr);
    // Three rows, not four: the "vrf A" under "router bgp" has to join the instance made by the
    // earlier block. B and C are counted too, although nothing but the BGP section names them.
    ASSERT_EQ(prg_list_size(d->bgp_vpn_lptr), 3);
    const struct { const char *name, *rd; } want[] = {{"A", "65205:11"}, {"B", "10.0.0.1:7"}, {"C", nullptr}};
    for (int32_t i = 0; i < 3; ++i) {
        const auto *vrf = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, i);
        SCOPED_TRACE(want[i].name);
        EXPECT_STREQ(vrf->name, want[i].name);
        // The string comparison accepts null pointers and treats two of them as equal, so C can be
        // checked in the same loop: its "rd auto" is reported and leaves the distinguisher null.
        // An empty string would not pass as null.
        EXPECT_STREQ(vrf->route_distinguisher, want[i].rd);
    }
}

/* IOS-XE "interface pseudowireN" with "neighbor ADDRESS VCID": the VFI or cross-connect context
 * that names the interface as its member gets that neighbor; a member whose interface has no
 * neighbor, a pseudowire interface no context names and the interface's other settings are
 * reported. */
TEST_F(RecordsVpnTest, PseudowireInterfacesGiveTheirMembersTheirNeighbor) {
    // The numbers are chosen so that each source can be recognised: every neighbor statement has
    // its own address and id. Interface 999 is named as a member but never defined, 300 has a
    // neighbor but no context names it, and 400 has only other settings.
    const std::string ios = "hostname xe\n"                          // 1
                            "interface pseudowire100\n"              // 2
                            " encapsulation mpls\n"                  // 3
                            " neighbor 10.0.0.2 100\n"               // 4
                            "interface pseudowire200\n"              // 5
                            " encapsulation mpls\n"                  // 6
                            " neighbor 10.0.0.3 200\n"               // 7
                            "interface pseudowire300\n"              // 8
                            " neighbor 10.0.0.4 300\n"               // 9
                            "interface GigabitEthernet0/1\n"         // 10
                            " neighbor 10.0.0.5 5\n"                 // 11
                            "l2vpn vfi context V\n"                  // 12
                            " vpn id 100\n"                          // 13
                            " member pseudowire100\n"                // 14
                            " member pseudowire999\n"                // 15
                            "l2vpn xconnect context X\n"             // 16
                            " member GigabitEthernet0/1\n"           // 17
                            " member pseudowire200\n"                // 18
                            "interface pseudowire400\n"              // 19
                            " source template type pseudowire TPL\n" // 20
                            " control-word include\n";               // 21
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(ios);
    for (int32_t line : {9, 11, 15, 20, 21}) EXPECT_TRUE(issue_at(cfg, line)) << "line " << line;
    for (int32_t line : {4, 7, 14, 18}) {
        EXPECT_FALSE(issue_at(cfg, line)) << "line " << line;
        EXPECT_EQ(cfg.ledger.state(line), rtrcfg::LineState::read) << "line " << line;
    }
    RtrT_Router_Desc *d = make(ios);
    ASSERT_NE(d, nullptr);
    const RtrT_Vfi *vfi = at<RtrT_Vfi>(d->vfi_lptr, 0);
    ASSERT_NE(vfi, nullptr);
    // V names two members but gets one neighbor. The unresolved pseudowire999 must not leave an
    // entry without an address behind.
    ASSERT_EQ(prg_list_size(vfi->neighbors), 1);
    EXPECT_STREQ(at<RtrT_Vfi_Neighbor>(vfi->neighbors, 0)->address, "10.0.0.2");
    const auto *ctx = at<RtrT_VPN_Cross_Connect_Group>(d->vpn_xc_group_lptr, 0);
    ASSERT_NE(ctx, nullptr);
    const auto *xc = at<RtrT_L2VPN_Cross_Connect>(ctx->cross_connects, 0);
    ASSERT_EQ(prg_list_size(xc->neighbors), 1);
    const auto *n = at<RtrT_L2VPN_Cross_Connect_Neighbor>(xc->neighbors, 0);
    EXPECT_STREQ(n->address, "10.0.0.3");
    EXPECT_EQ(n->pw_id, 200);
}

} // namespace
