/* NetScreen records the Juniper stand-in builds from ScreenOS statements: the language and the
 * firewall device, zones, interface zones and BGP flags, policies as packet filters, virtual
 * routers (one-line and context forms) with routes and routing processes, and the statements it
 * cannot read reported with their lines. */
#include "records_build_fixture.h"

#include <algorithm>
#include <string>

#include "core/rtr_address.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_nat.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"

namespace {

class RecordsNetscreenTest : public RecordsBuildTest {};

const RtrT_BGP_Neighbor *bgp_peer(RtrT_Router_Desc *desc, const char *address) {
    const uint32_t want = Rtr_Address_String_To_Value(address);
    for (int32_t i = 0; desc && desc->bgp_ptr && i < prg_list_size(desc->bgp_ptr->neighbor_lptr); ++i) {
        const auto *n = at<RtrT_BGP_Neighbor>(desc->bgp_ptr->neighbor_lptr, i);
        if (n->address == want) return n;
    }
    return nullptr;
}

const char *policy_name(PrgT_List *list, int32_t i) { return static_cast<const char *>(prg_list_access(list, i)); }

const char *const kScreenos = R"(set hostname ns1
set zone "Untrust" block
set zone "Untrust" screen tear-drop
set zone "DMZ" vrouter "untrust-vr"
set interface "ethernet1" zone "Trust"
set interface "ethernet2" zone "DMZ"
set interface ethernet1 ip 10.1.1.1/24
set interface ethernet2 ip 10.2.2.1 255.255.255.0
set interface ethernet1 protocol ospf area 0.0.0.1
set interface ethernet2 protocol bgp
set address "DMZ" "srv" 10.2.2.10 255.255.255.255
set policy id 4 from "Trust" to "DMZ" "Any" "srv" "ANY" permit
set route 0.0.0.0/0 interface ethernet2 gateway 10.2.2.254
set vrouter "untrust-vr"
set protocol bgp 65010
set neighbor 10.2.2.9 remote-as 65020
exit
exit
set vrouter trust-vr protocol ospf
set vrouter trust-vr protocol ospf area 0.0.0.1
)";

TEST_F(RecordsNetscreenTest, FirewallZonesPoliciesAndVirtualRouters) {
    EXPECT_EQ(rtrcfg::detect_syntax(kScreenos), rtrcfg::Syntax::screenos);
    RtrT_Router_Desc *d = make(kScreenos, "ns1.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Netscreen_Parameters *ns = d->netscreen_params_ptr;
    ASSERT_NE(ns, nullptr);
    ASSERT_EQ(prg_list_size(ns->zones), 3);
    EXPECT_STREQ(at<RtrT_Zone>(ns->zones, 0)->name, "Untrust");
    EXPECT_EQ(at<RtrT_Zone>(ns->zones, 0)->intra_zone_blocking, 1);
    EXPECT_STREQ(at<char>(at<RtrT_Zone>(ns->zones, 0)->screens, 0), "tear-drop");
    EXPECT_STREQ(at<RtrT_Zone>(ns->zones, 1)->virtual_router, "untrust-vr");

    RtrT_Interface *e1 = Rtr_Description_Interface_By_Name_Access(d, "ethernet1");
    RtrT_Interface *e2 = Rtr_Description_Interface_By_Name_Access(d, "ethernet2");
    ASSERT_TRUE(e1 && e2);
    ASSERT_NE(e1->nscr_ptr, nullptr);
    EXPECT_STREQ(e1->nscr_ptr->security_zone, "Trust");
    EXPECT_EQ(e2->bgp_enabled, 1);
    EXPECT_EQ(e1->bgp_enabled, 0);
    ASSERT_NE(e1->ospf_ptr, nullptr) << "ethernet1's zone is bound to trust-vr, which runs OSPF";

    RtrT_Packet_Filter *policy = Rtr_Description_Packet_Filter_By_Label_Get(d, "4", nullptr);
    ASSERT_NE(policy, nullptr);
    ASSERT_EQ(prg_list_size(policy->entry_lptr), 1);
    const auto *e = at<RtrT_Packet_Filter_Entry>(policy->entry_lptr, 0);
    EXPECT_STREQ(e->source_zone, "Trust");
    EXPECT_STREQ(e->dst_network_object_group, "srv");
    EXPECT_EQ(e->src_network_object_group, nullptr) << "Any";
    ASSERT_NE(d->pix_ptr, nullptr);
    EXPECT_EQ(prg_list_size(d->pix_ptr->network_object_groups), 1);

    ASSERT_EQ(prg_list_size(ns->virtual_routers), 2);
    RtrT_Router_Desc *trust = Rtr_Device_Router_Get(at<RtrT_Device>(ns->virtual_routers, 0));
    RtrT_Router_Desc *untrust = Rtr_Device_Router_Get(at<RtrT_Device>(ns->virtual_routers, 1));
    EXPECT_STREQ(trust->netscreen_vr_ptr->name, "trust-vr");
    EXPECT_EQ(trust->netscreen_vr_ptr->default_virtual_router, 1);
    EXPECT_EQ(untrust->netscreen_vr_ptr->default_virtual_router, 0);
    EXPECT_EQ(prg_list_size(trust->static_route_lptr), 1);
    EXPECT_EQ(prg_list_size(trust->ospf_instance_lptr), 1);
    EXPECT_EQ(prg_list_size(untrust->ospf_instance_lptr), 0);
    EXPECT_NE(untrust->bgp_ptr, nullptr) << "the BGP process given in the virtual router's context";
    EXPECT_EQ(trust->bgp_ptr, nullptr);
    EXPECT_EQ(prg_list_size(d->static_route_lptr), 0) << "routes belong to the virtual routers";
    EXPECT_TRUE(messages().empty());
}

/* Each policy's action in any case, and "any" (any case) in the one-line form and in the services
 * the policy's context adds: no object group. */
TEST_F(RecordsNetscreenTest, PolicyActionsAndAnyEntries) {
    const std::string text = std::string(kScreenos) + "set service \"web\" protocol tcp src-port 0-65535 dst-port 80-80\n"
                                                      "set policy id 5 from \"Trust\" to \"DMZ\" \"srv\" \"aNy\" \"web\" Tunnel\n"
                                                      "set policy id 5\nset service \"any\"\nexit\n"
                                                      "set policy id 6 from \"Trust\" to \"DMZ\" \"Any\" \"srv\" \"web\" REJECT\n"
                                                      "set policy id 7 from \"Trust\" to \"DMZ\" \"Any\" \"srv\" \"web\" deny\n";
    RtrT_Router_Desc *d = make(text, "ns1.cfg");
    ASSERT_NE(d, nullptr);
    const struct {
        const char *id;
        RtrT_Action action;
    } actions[] = {{"4", 2}, {"5", 5}, {"6", 1}, {"7", 1}};
    for (const auto &a : actions) {
        RtrT_Packet_Filter *policy = Rtr_Description_Packet_Filter_By_Label_Get(d, a.id, nullptr);
        ASSERT_NE(policy, nullptr) << a.id;
        EXPECT_EQ(at<RtrT_Packet_Filter_Entry>(policy->entry_lptr, 0)->action, a.action) << a.id;
    }
    RtrT_Packet_Filter *tunnel = Rtr_Description_Packet_Filter_By_Label_Get(d, "5", nullptr);
    ASSERT_EQ(prg_list_size(tunnel->entry_lptr), 2);
    const auto *web = at<RtrT_Packet_Filter_Entry>(tunnel->entry_lptr, 0);
    const auto *any = at<RtrT_Packet_Filter_Entry>(tunnel->entry_lptr, 1);
    EXPECT_STREQ(web->src_network_object_group, "srv");
    EXPECT_EQ(web->dst_network_object_group, nullptr) << "aNy";
    EXPECT_STREQ(web->dst_port_service_object_group, "web");
    EXPECT_EQ(any->dst_port_service_object_group, nullptr) << "the context's \"any\" service";
    EXPECT_EQ(any->action, 5);
}

/* A policy's entries (one per service, source and destination) stop at 256: a policy of exactly
 * 256 keeps them all without a word; of one more, the context statement that would make the
 * 257th is reported and not read, and the 256 before it are kept. */
TEST_F(RecordsNetscreenTest, PolicyEntriesUpToTheCap) {
    std::string text = kScreenos;
    for (int k = 1; k <= 257; ++k)
        text += "set service \"s" + std::to_string(k) + "\" protocol tcp src-port 0-65535 dst-port " + std::to_string(1000 + k) +
                "-" + std::to_string(1000 + k) + "\n";
    int refused = 0; /* the line of the 257th service of policy 21 */
    for (const int services : {256, 257}) {
        const std::string id = services == 256 ? "20" : "21";
        text += "set policy id " + id + " from \"Trust\" to \"DMZ\" \"Any\" \"srv\" \"s1\" permit\nset policy id " + id + "\n";
        for (int k = 2; k <= services; ++k) text += "set service \"s" + std::to_string(k) + "\"\n";
        refused = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        text += "exit\n";
    }
    RtrT_Router_Desc *d = make(text, "ns1.cfg");
    ASSERT_NE(d, nullptr);
    for (const char *id : {"20", "21"}) {
        RtrT_Packet_Filter *policy = Rtr_Description_Packet_Filter_By_Label_Get(d, id, nullptr);
        ASSERT_NE(policy, nullptr) << id;
        EXPECT_EQ(prg_list_size(policy->entry_lptr), 256) << id;
    }
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].line, refused);
    EXPECT_EQ(cfg.issues[0].reason, "not read: the policy would be more than 256 entries");
}

/* "nat src [dip-id N]" and "nat dst ip A [to B] [port P]" before a policy's action fill the NAT
 * rule of each of its entries: the mode, the DIP pool, the address or range and the port; a NAT
 * word the policy cannot carry is reported and the policy read. */
TEST_F(RecordsNetscreenTest, PolicyNatRules) {
    struct Case {
        const char *nat; /* the words between the service and the action */
        int32_t kind;
        const char *pool, *address;
        int32_t port;
        const char *reported; /* nullptr: nothing */
    } const cases[] = {
        {"", -1, nullptr, nullptr, -1, nullptr},
        {"nat src", 0, nullptr, nullptr, -1, nullptr},
        {"nat src dip-id 4", 0, "4", nullptr, -1, nullptr},
        {"nat dst ip 10.2.2.10", 1, nullptr, "10.2.2.10", -1, nullptr},
        {"nat dst ip 10.2.2.10 to 10.2.2.19 port 8080", 1, nullptr, "10.2.2.10-10.2.2.19", 8080, nullptr},
        {"nat src dip-id 5 dst ip 10.2.2.11", 2, "5", "10.2.2.11", -1, nullptr},
        {"nat src dip-id four", 0, nullptr, nullptr, -1, "set policy id 8: unreadable DIP pool id"},
        {"nat dst ip 10.2.2.10 port http", 1, nullptr, "10.2.2.10", -1, "set policy id 8: unreadable NAT port"},
        {"nat dst 10.2.2.10", -1, nullptr, nullptr, -1, "set policy id 8: NAT setting of the policy not read"},
        /* a pool the file does not define: translation only, the policy stays */
        {"nat src dip-id 9", 0, "9", nullptr, -1, "policy id 8: not read: the DIP pool 9 its source NAT names is not defined"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nat);
        const std::string text = std::string(kScreenos) +
                                 "set interface ethernet2 dip 4 10.2.2.100 10.2.2.109\n"
                                 "set interface ethernet2 dip 5 10.2.2.110\n"
                                 "set policy id 8 from \"Trust\" to \"DMZ\" \"Any\" \"srv\" \"ANY\" " +
                                 c.nat + " permit log\n";
        RtrT_Router_Desc *d = make(text, "ns1.cfg");
        ASSERT_NE(d, nullptr);
        RtrT_Packet_Filter *policy = Rtr_Description_Packet_Filter_By_Label_Access(d, "8");
        ASSERT_NE(policy, nullptr);
        const auto *e = at<RtrT_Packet_Filter_Entry>(policy->entry_lptr, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->action, 2);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Log_Get(e), 1);
        EXPECT_EQ(e->nat_kind, c.kind);
        EXPECT_STREQ(e->src_dynamic_ip_pool_id, c.pool);
        EXPECT_STREQ(e->nat_address, c.address);
        EXPECT_EQ(e->nat_port, c.port);
        EXPECT_EQ(issues_text(rtrcfg::parse_any(text)), c.reported ? std::string("line 23: ") + c.reported + "\n" : "");
    }
}

TEST_F(RecordsNetscreenTest, UnreadableStatementsAreReportedWithTheirLines) {
    const std::string text = std::string(kScreenos) + "set interface ethernet1 ip 10.1.1/99\n"
                                                      "set route 10.9.0.0/16 gateway 300.1.1.1\n"
                                                      "set policy id 9 from \"Trust\" to\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.syntax, rtrcfg::Syntax::screenos);
    ASSERT_EQ(cfg.issues.size(), 3u);
    EXPECT_EQ(cfg.issues[0].line, 21);
    EXPECT_EQ(cfg.issues[1].line, 22);
    EXPECT_EQ(cfg.issues[2].line, 23);
    EXPECT_EQ(cfg.screenos.policies.size(), 1u);
    /* SNMP, firewall and system lines, which JunOS has too, leave a ScreenOS file ScreenOS. */
    EXPECT_EQ(rtrcfg::detect_syntax("set hostname ns2\nset snmp community pub Read-Only\nset snmp location lab\n"
                                    "set firewall log-self\nset interface ethernet0/0 zone Untrust\n"
                                    "set policy id 1 from Trust to Untrust Any Any ANY permit\n"),
              rtrcfg::Syntax::screenos);
    /* A JunOS "set" configuration stays JunOS. */
    EXPECT_EQ(rtrcfg::detect_syntax("set system host-name r1\nset interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"),
              rtrcfg::Syntax::junos_set);
}

/* Route options, route-lookup preferences, policy-based routing (policies, match and action
 * groups, the extended access list a match group names), route import/export between virtual
 * routers, and an interface's policy and next-hop tunnel bindings, in the context and one-line
 * forms. */
TEST_F(RecordsNetscreenTest, VirtualRouterRoutingOptionsPolicyRoutingAndTunnelBindings) {
    const std::string text = std::string(kScreenos) +
                             "set interface tunnel.1 zone \"Untrust\"\n"
                             "set interface tunnel.1 nhtb 192.0.2.1 vpn \"to-a\"\n"
                             "set interface tunnel.1 nhtb 192.0.2.5 vpn \"to-b\"\n"
                             "set interface ethernet1 pbr \"P1\"\n"
                             "set vrouter \"trust-vr\"\n"
                             "set max-routes 500\n"
                             "set nsrp-config-sync\n"
                             "set route-lookup preference destination-routing 1 sibr-routing 3\n"
                             "set sibr-routing enable\n"
                             "set access-list extended 10 src-ip 10.1.1.0/24 dst-port 80-80 protocol tcp entry 1\n"
                             "set access-list extended 10 dst-port 1024-2048 entry 2\n"
                             "set match-group name \"M1\"\n"
                             "set match-group \"M1\" ext-acl 10 match-entry 1\n"
                             "set action-group name \"A1\"\n"
                             "set action-group \"A1\" next-interface ethernet2 next-hop 10.2.2.254 action-entry 1\n"
                             "set pbr policy name \"P1\"\n"
                             "set pbr policy \"P1\" match-group \"M1\" action-group \"A1\" 1\n"
                             "set route-map name \"RM\" permit 10\n"
                             "exit\n"
                             "set export-to vrouter \"untrust-vr\" route-map \"RM\" protocol static\n"
                             "exit\n"
                             "set vrouter untrust-vr import-from vrouter trust-vr protocol connected static default-route\n"
                             "set vrouter untrust-vr advertise-inactive-interface\n"
                             "set vrouter untrust-vr auto-route-export\n"
                             "set vrouter untrust-vr pbr \"P1\"\n"
                             "set interface ethernet2 mip 10.2.2.20 host 10.1.1.20 netmask 255.255.255.255 vr trust-vr\n"
                             "set interface ethernet2 dip 4 10.2.2.30 10.2.2.39\n"
                             "set interface ethernet2 vip 10.2.2.21 + 8080 \"HTTP\" 10.1.1.21\n";
    RtrT_Router_Desc *d = make(text, "ns1.cfg");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(messages().empty());
    const RtrT_Netscreen_Parameters *ns = d->netscreen_params_ptr;
    ASSERT_EQ(prg_list_size(ns->virtual_routers), 2);
    const RtrT_Router_Desc *trust = Rtr_Device_Router_Get(at<RtrT_Device>(ns->virtual_routers, 0));
    const RtrT_Router_Desc *untrust = Rtr_Device_Router_Get(at<RtrT_Device>(ns->virtual_routers, 1));
    const RtrT_Nscr_Virtual_Router *t = trust->netscreen_vr_ptr, *u = untrust->netscreen_vr_ptr;

    EXPECT_EQ(t->max_routes, 500);
    EXPECT_EQ(t->nsrp_config_sync, 1);
    EXPECT_EQ(t->destination_routing_pref, 1);
    EXPECT_EQ(t->source_routing_pref, -1) << "not configured";
    EXPECT_EQ(t->source_interface_routing_pref, 3);
    EXPECT_EQ(t->source_interface_based_routing, 1);
    EXPECT_EQ(t->source_based_routing, 0);
    EXPECT_EQ(u->max_routes, -1);
    EXPECT_EQ(u->advertise_inactive_interface, 1);
    EXPECT_EQ(u->auto_route_export, 1);
    EXPECT_STREQ(u->pbr_name, "P1");

    ASSERT_EQ(prg_list_size(t->pbr_policies), 1);
    const auto *policy = at<RtrT_Nscr_PBR_Policy>(t->pbr_policies, 0);
    EXPECT_STREQ(policy->name, "P1");
    ASSERT_EQ(prg_list_size(policy->entries), 1);
    EXPECT_EQ(at<RtrT_Nscr_PBR_Policy_Entry>(policy->entries, 0)->entry_id, 1);
    EXPECT_STREQ(at<RtrT_Nscr_PBR_Policy_Entry>(policy->entries, 0)->match_group, "M1");
    EXPECT_STREQ(at<RtrT_Nscr_PBR_Policy_Entry>(policy->entries, 0)->action_group, "A1");
    const auto *action = at<RtrT_Nscr_Action_Entry>(at<RtrT_Nscr_Action_Group>(t->action_groups, 0)->entries, 0);
    EXPECT_STREQ(action->next_interface, "ethernet2");
    EXPECT_STREQ(action->next_hop, "10.2.2.254");
    EXPECT_EQ(action->sequence_number, 1);
    const auto *match = at<RtrT_Nscr_Match_Entry>(at<RtrT_Nscr_Match_Group>(t->match_groups, 0)->entries, 0);
    EXPECT_STREQ(match->extended_acl, "10");
    EXPECT_EQ(match->group_entry_id, 1);
    RtrT_Packet_Filter *acl = Rtr_Description_Packet_Filter_By_Label_Get(const_cast<RtrT_Router_Desc *>(trust), "10", nullptr);
    ASSERT_NE(acl, nullptr);
    ASSERT_EQ(prg_list_size(acl->entry_lptr), 2);
    const auto *e1 = at<RtrT_Packet_Filter_Entry>(acl->entry_lptr, 0);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(e1), 1) << "80-80 is one port";
    const auto *e2 = at<RtrT_Packet_Filter_Entry>(acl->entry_lptr, 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(e2), 2) << "a range: above 1023, below 2049";
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e2, 1)), 2049);

    ASSERT_EQ(prg_list_size(t->route_import_export), 1);
    const auto *out = at<RtrT_Nscr_Route_Import_Export>(t->route_import_export, 0);
    EXPECT_EQ(out->import, 0);
    EXPECT_STREQ(out->virtual_router, "untrust-vr");
    EXPECT_STREQ(out->route_map, "RM");
    EXPECT_STREQ(out->protocols, "static");
    const auto *in = at<RtrT_Nscr_Route_Import_Export>(u->route_import_export, 0);
    EXPECT_EQ(in->import, 1);
    EXPECT_STREQ(in->protocols, "connected static");
    EXPECT_EQ(in->default_route, 1);
    EXPECT_EQ(in->route_map, nullptr);

    RtrT_Interface *tunnel = Rtr_Description_Interface_By_Name_Access(d, "tunnel.1");
    ASSERT_TRUE(tunnel && tunnel->nscr_ptr);
    ASSERT_EQ(prg_list_size(tunnel->nscr_ptr->nhtb_entries), 2);
    EXPECT_STREQ(at<RtrT_Nscr_NHTB_Entry>(tunnel->nscr_ptr->nhtb_entries, 1)->peer_address, "192.0.2.5");
    EXPECT_STREQ(at<RtrT_Nscr_NHTB_Entry>(tunnel->nscr_ptr->nhtb_entries, 1)->vpn_tunnel, "to-b");
    EXPECT_STREQ(Rtr_Description_Interface_By_Name_Access(d, "ethernet1")->nscr_ptr->pbr_policy, "P1");

    // Mapped and virtual addresses as static translations on their interface; a dynamic pool.
    ASSERT_NE(d->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->nat_ptr->xlate_list), 2);
    const auto *mip = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 0);
    EXPECT_EQ(mip->mode, 0);
    ASSERT_TRUE(mip->orig_pkt->src->address && mip->xlated_pkt->src->address);
    EXPECT_EQ(mip->orig_pkt->src->address->value, Rtr_Address_String_To_Value("10.1.1.20"));
    EXPECT_EQ(mip->xlated_pkt->src->address->value, Rtr_Address_String_To_Value("10.2.2.20"));
    const auto *vip = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 1);
    ASSERT_NE(vip->orig_pkt->dest, nullptr) << "the destination is translated";
    EXPECT_STREQ(vip->orig_pkt->port->port, "8080");
    ASSERT_EQ(prg_list_size(d->nat_ptr->pool_list), 1);
    EXPECT_STREQ(at<RtrT_NAT_Pool>(d->nat_ptr->pool_list, 0)->name, "dip 4");
    const RtrT_Interface *outside = Rtr_Description_Interface_By_Name_Access(d, "ethernet2");
    ASSERT_TRUE(outside && outside->nat_ptr);
    EXPECT_EQ(prg_list_size(outside->nat_ptr->xlate_list), 2);
}

/* Statements of features the records cannot hold, and forms that cannot be read, are reported
 * with their lines, keywords only. */
TEST_F(RecordsNetscreenTest, VpnsNatAddressesAndBrokenPolicyRoutingReported) {
    const struct {
        const char *statement, *reason;
    } rows[] = {
        {"set ike gateway \"gw\" address 192.0.2.1 main outgoing-interface ethernet2 preshare \"k\"", "VPN not read"},
        {"set vpn \"to-a\" gateway \"gw\" sec-level standard", "VPN not read"},
        {"set interface ethernet2 mip 10.2.2.20 host server1", "unreadable mapped address"},
        {"set interface ethernet2 dip 4 interface-ip", "unreadable dynamic address pool"},
        {"set interface ethernet2 vip interface-ip 80 \"HTTP\" 10.1.1.20", "unreadable virtual address"},
        {"set interface tunnel.1 nhtb 192.0.2.1", "unreadable next-hop tunnel binding"},
        {"set vrouter trust-vr max-routes many", "unreadable route limit"},
        {"set vrouter trust-vr route-lookup preference lowest 1", "unknown route-lookup preference"},
        {"set vrouter trust-vr action-group A1 next-hop 10.2.2.254",
         "action group entry without next hop or interface and number"},
        {"set vrouter trust-vr pbr policy P1 match-group M1", "policy entry without match group, action group and number"},
        {"set vrouter trust-vr export-to untrust-vr", "no virtual router named"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.statement);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(std::string(kScreenos) + row.statement + "\n");
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].reason, row.reason);
        EXPECT_EQ(cfg.issues[0].line, 21);
        EXPECT_EQ(cfg.issues[0].statement.find("\"k\""), std::string::npos) << "keywords only";
    }
}

/* A virtual router's router ID, and the one its OSPF process gives or takes from it: read as
 * addresses; a missing or unreadable one is reported with its line and none is kept. */
TEST_F(RecordsNetscreenTest, RouterIdsOfVirtualRoutersAndTheirProcesses) {
    const struct {
        const char *statement;
        uint32_t vrouter, ospf; /* 0: none */
        const char *reason;     /* nullptr: no issue */
    } rows[] = {
        {"set vrouter trust-vr router-id 10.9.9.1", 0x0A090901u, 0x0A090901u, nullptr},
        {"set vrouter trust-vr protocol ospf router-id 10.9.9.2", 0, 0x0A090902u, nullptr},
        {"set vrouter trust-vr router-id 10.9.9", 0, 0, "unreadable router id"},
        {"set vrouter trust-vr router-id", 0, 0, "unreadable router id"},
        {"set vrouter trust-vr protocol ospf router-id ten", 0, 0, "unreadable router id"},
        {"set vrouter trust-vr protocol ospf router-id", 0, 0, "unreadable router id"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.statement);
        const std::string text = std::string(kScreenos) + row.statement + "\n";
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        ASSERT_EQ(cfg.issues.size(), row.reason ? 1u : 0u);
        if (row.reason) {
            EXPECT_EQ(cfg.issues[0].reason, row.reason);
            EXPECT_EQ(cfg.issues[0].line, 21);
        }
        RtrT_Router_Desc *d = make(text, "ns1.cfg");
        ASSERT_NE(d, nullptr);
        RtrT_Router_Desc *trust = Rtr_Device_Router_Get(at<RtrT_Device>(d->netscreen_params_ptr->virtual_routers, 0));
        EXPECT_EQ(trust->router_id, row.vrouter);
        ASSERT_EQ(prg_list_size(trust->ospf_instance_lptr), 1);
        const auto *ospf = at<RtrT_OSPF_Instance>(trust->ospf_instance_lptr, 0);
        EXPECT_EQ(ospf->router_id_set, row.ospf != 0 ? 1 : 0);
        EXPECT_EQ(ospf->router_id, row.ospf);
    }
}

/* ScreenOS BGP peers, in the one-line and the context forms: their properties, the secret only
 * in its cell, and a peer never enabled kept shut down. */
TEST_F(RecordsNetscreenTest, BgpNeighbourProperties) {
    const char *ns = "set hostname ns1\n"
                     "set interface ethernet1 zone Untrust\n"
                     "set interface ethernet1 ip 192.0.2.1/24\n"
                     "set vrouter trust-vr route-map name FROM-ISP permit 10\n"
                     "set vrouter trust-vr protocol bgp 65010\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 remote-as 65020\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 md5-authentication \"s3cret\"\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 hold-time 90\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 keepalive 30\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 ebgp-multihop 3\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 route-map FROM-ISP in\n"
                     "set vrouter trust-vr protocol bgp neighbor 192.0.2.9 enable\n"
                     "set vrouter trust-vr\n"
                     "set protocol bgp\n"
                     "set neighbor 192.0.2.10 remote-as 65030\n"
                     "set neighbor 192.0.2.10 nhself-enable\n"
                     "set neighbor 192.0.2.10 frobnicate 5\n"
                     "exit\n"
                     "exit\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(ns);
    ASSERT_EQ(cfg.syntax, rtrcfg::Syntax::screenos);
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].reason, "BGP neighbor setting not read");
    EXPECT_EQ(cfg.issues[0].line, 17);
    EXPECT_EQ(cfg.issues[0].statement.find("s3cret"), std::string::npos);

    RtrT_Router_Desc *fw = make(ns);
    ASSERT_NE(fw, nullptr);
    ASSERT_NE(fw->netscreen_params_ptr, nullptr);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(at<RtrT_Device>(fw->netscreen_params_ptr->virtual_routers, 0));
    const RtrT_BGP_Neighbor *isp = bgp_peer(desc, "192.0.2.9");
    ASSERT_NE(isp, nullptr);
    EXPECT_EQ(isp->remote_as, 65020);
    const RtrT_BGP_Session_Properties *s = isp->props.session_props_ptr;
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->password, "s3cret");
    EXPECT_EQ(s->hold_time, 90.0);
    EXPECT_EQ(s->keepalive, 30.0);
    EXPECT_EQ(s->ebgp_multihop, 3);
    EXPECT_NE(s->shutdown, 1) << "enabled";
    ASSERT_EQ(prg_list_size(isp->props.af_props_lptr), 1);
    EXPECT_STREQ(policy_name(at<RtrT_BGP_AF_Properties>(isp->props.af_props_lptr, 0)->in_policy_lptr, 0), "FROM-ISP");

    const RtrT_BGP_Neighbor *other = bgp_peer(desc, "192.0.2.10");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->remote_as, 65030);
    EXPECT_EQ(other->props.session_props_ptr->shutdown, 1) << "never enabled";
    EXPECT_EQ(other->props.next_hop_self, 1);
}

/* The statements of a virtual router's OSPF and RIP processes, one per case in the context form
 * ("set protocol ospf|rip" ... "exit"): what each sets in the process record, or the report it
 * gives by its keyword and line (the line of the statement, 5). */
TEST_F(RecordsNetscreenTest, VirtualRouterOspfAndRipStatements) {
    struct Case {
        const char *protocol, *statement;
        const char *report; /* nullptr: read without a report */
        bool (*holds)(const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *);
    };
    const Case cases[] = {
        {"ospf", "auto-vlink", nullptr,
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) { return o->auto_virtual_link == 1; }},
        {"ospf", "reject-default-route", nullptr,
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) { return o->reject_default_route == 1; }},
        {"ospf", "lsa-threshold 10 50", nullptr,
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) {
             return o->lsa_threshold_interval == 10 && o->lsa_threshold_maximum == 50;
         }},
        {"ospf", "lsa-threshold 10", "line 5: protocol ospf lsa-threshold: unreadable OSPF process value",
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) {
             return o->lsa_threshold_interval == 5 && o->lsa_threshold_maximum == 30;
         }},
        {"ospf", "hello-threshold 20", nullptr,
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) { return o->hello_threshold == 20; }},
        {"ospf", "advertise-default-route always metric 7 metric-type 1 preserve-metric", nullptr,
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) {
             return o->default_info_originate == 2 && o->default_route_metric == 7 && o->default_route_metric_type == 0 &&
                    o->default_route_preserve_metric == 1;
         }},
        {"ospf", "rfc1583", "line 5: protocol ospf rfc1583: OSPF process statement not read",
         [](const RtrT_OSPF_Instance *o, const RtrT_RIP_Instance *) { return o->auto_virtual_link == 0; }},
        {"rip", "advertise-def-route always metric 5 preserve-metric", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) {
             return r->default_route != nullptr && r->default_route->status == 2 && r->default_route->metric == 5 &&
                    r->default_route->preserve_metric == 1;
         }},
        {"rip", "advertise-def-route", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) {
             return r->default_route != nullptr && r->default_route->status == 1 && r->default_route->metric == 1 &&
                    r->default_route->preserve_metric == 0;
         }},
        {"rip", "advertise-def-route metric 99", "line 5: protocol rip advertise-def-route: unreadable RIP process value",
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return r->default_route == nullptr; }},
        {"rip", "reject-default-route", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return r->reject_default_route == 1; }},
        {"rip", "summary-ip 10.70.0.0/16 metric 3", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) {
             if (prg_list_size(r->summary_addresses) != 1) return false;
             const auto *e = at<RtrT_RIP_Summary_Address>(r->summary_addresses, 0);
             return std::string(e->address_mask) == "10.70.0.0/16" && e->metric == 3;
         }},
        {"rip", "summary-ip 10.70.0.0", "line 5: protocol rip summary-ip: unreadable RIP process value",
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return prg_list_size(r->summary_addresses) == 0; }},
        {"rip", "version 2", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) {
             return r->version == 2 && r->auto_summary == 0; /* ScreenOS has no automatic summary */
         }},
        {"rip", "no-source-validation", nullptr,
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return r->no_source_validation == 1; }},
        {"rip", "no-source-validation now", "line 5: protocol rip no-source-validation: unreadable RIP process value",
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return r->no_source_validation == 0; }},
        {"rip", "timer update-packet 20", "line 5: protocol rip timer: RIP process statement not read",
         [](const RtrT_OSPF_Instance *, const RtrT_RIP_Instance *r) { return r->reject_default_route == 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        Ets_Msg_Entries_Clear();
        const std::string text = std::string("set hostname ns1\n"
                                             "set interface ethernet1 zone Trust\n"
                                             "set vrouter trust-vr\n"
                                             "set protocol ") +
                                 c.protocol + "\nset " + c.statement + "\nexit\nexit\n";
        RtrT_Router_Desc *fw = make(text, "ns1.cfg");
        ASSERT_NE(fw, nullptr);
        ASSERT_NE(fw->netscreen_params_ptr, nullptr);
        RtrT_Router_Desc *vr = Rtr_Device_Router_Get(at<RtrT_Device>(fw->netscreen_params_ptr->virtual_routers, 0));
        const bool ospf = std::string(c.protocol) == "ospf";
        ASSERT_EQ(prg_list_size(ospf ? vr->ospf_instance_lptr : vr->rip_instance_lptr), 1);
        EXPECT_TRUE(c.holds(ospf ? at<RtrT_OSPF_Instance>(vr->ospf_instance_lptr, 0) : nullptr,
                            ospf ? nullptr : at<RtrT_RIP_Instance>(vr->rip_instance_lptr, 0)));
        const std::vector<std::string> said = messages();
        if (c.report == nullptr) {
            EXPECT_TRUE(said.empty()) << said.front();
            continue;
        }
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("(ns1.cfg)"), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(c.report), std::string::npos) << said[0];
    }
}

/* A ScreenOS interface's RIP settings, on the interface once the virtual router of its zone runs
 * RIP: what ScreenOS keeps when nothing is said (split horizon without poison reverse, the
 * process's version), each setting, and the settings not read reported. */
TEST_F(RecordsNetscreenTest, RipInterfaceSettings) {
    struct Case {
        const char *statement;
        const char *report; /* nullptr: read without a report */
        bool (*holds)(const RtrT_Interface_RIP *);
    };
    const Case cases[] = {
        {"enable", nullptr,
         [](const RtrT_Interface_RIP *r) {
             return r->split_horizon == 1 && r->cost == 1 && r->send_version == 2 && r->receive_version == 2 &&
                    r->triggered == 0 && r->summarization == 0 && r->passive == 0;
         }},
        {"metric 4", nullptr, [](const RtrT_Interface_RIP *r) { return r->cost == 4; }},
        {"metric 17", "set interface ethernet1 protocol rip metric: unreadable RIP metric",
         [](const RtrT_Interface_RIP *r) { return r->cost == 1; }},
        {"split-horizon poison-reverse", nullptr, [](const RtrT_Interface_RIP *r) { return r->split_horizon == 2; }},
        {"receive-version v1v2", nullptr,
         [](const RtrT_Interface_RIP *r) { return r->receive_version == 3 && r->send_version == 2; }},
        {"send-version v1", nullptr, [](const RtrT_Interface_RIP *r) { return r->send_version == 1 && r->receive_version == 2; }},
        {"send-version v3", "set interface ethernet1 protocol rip send-version: unreadable RIP version",
         [](const RtrT_Interface_RIP *r) { return r->send_version == 2; }},
        {"demand-circuit", nullptr, [](const RtrT_Interface_RIP *r) { return r->triggered == 1; }},
        {"summary-enable", nullptr, [](const RtrT_Interface_RIP *r) { return r->summarization == 1; }},
        {"passive-mode", nullptr, [](const RtrT_Interface_RIP *r) { return r->passive == 1; }},
        {"route-map rip-in in",
         "interface ethernet1 protocol rip route-map: left out: route map rip-in is not defined in virtual router trust-vr, "
         "and ScreenOS attaches no route map it does not hold, so the interface takes its RIP routes unfiltered",
         [](const RtrT_Interface_RIP *r) { return r->receive_filter_str == nullptr && r->send_filter_str == nullptr; }},
        {"route-map rip-in both",
         "set interface ethernet1 protocol rip route-map: unreadable RIP route map: ScreenOS writes route-map M in|out",
         [](const RtrT_Interface_RIP *r) { return r->receive_filter_str == nullptr && r->send_filter_str == nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        Ets_Msg_Entries_Clear();
        const std::string text = std::string("set hostname ns1\n"
                                             "set interface ethernet1 zone Trust\n"
                                             "set interface ethernet1 protocol rip enable\n"
                                             "set interface ethernet1 protocol rip ") +
                                 c.statement + "\nset vrouter trust-vr protocol rip version 2\n";
        RtrT_Router_Desc *fw = make(text, "ns1.cfg");
        ASSERT_NE(fw, nullptr);
        const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(Rtr_Description_Physical_Interface_Access(fw, 0));
        ASSERT_NE(rip, nullptr);
        EXPECT_EQ(rip->active, 1);
        EXPECT_TRUE(c.holds(rip));
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        if (c.report == nullptr) {
            EXPECT_TRUE(cfg.issues.empty()) << cfg.issues.front().statement;
            continue;
        }
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].line, 4);
        EXPECT_EQ(cfg.issues[0].statement + ": " + cfg.issues[0].reason, c.report);
    }
}

/* ScreenOS address and service groups: their members (book entries or other groups) as
 * sub-groups, a comment as the description, a member added twice kept once; an address group
 * and an address book entry keep their zone, and groups of one name in two zones stay apart. */
TEST_F(RecordsNetscreenTest, AddressAndServiceGroups) {
    const char *const text = "set hostname ns1\n"
                             "set interface ethernet1 zone Trust\n"
                             "set address Trust h1 10.1.1.10/32\n"
                             "set group address Trust srv comment \"web servers\"\n"
                             "set group address Trust srv add h1\n"
                             "set group address Trust srv add h1\n"
                             "set group address Trust all add srv\n"
                             "set group service apps add HTTP\n"
                             "set group service apps add SSH\n"
                             "set group address Trust bad remove h1\n"
                             "set address Untrust h2 192.0.2.10/32\n"
                             "set group address Untrust srv add h2\n";
    RtrT_Router_Desc *fw = make(text, "ns1.cfg");
    ASSERT_NE(fw, nullptr);
    ASSERT_NE(fw->pix_ptr, nullptr);
    const RtrT_PIX_Network_Object_Group *srv = Rtr_PIX_Network_Object_Group_Access(fw->pix_ptr, "srv");
    ASSERT_NE(srv, nullptr);
    EXPECT_STREQ(srv->description, "web servers");
    EXPECT_STREQ(srv->security_zone, "Trust");
    ASSERT_EQ(prg_list_size(srv->sub_groups), 1);
    EXPECT_STREQ(at<const char>(srv->sub_groups, 0), "h1");
    const RtrT_PIX_Network_Object_Group *outside_srv = Rtr_PIX_Network_Object_Group_Access_Core(fw->pix_ptr, "srv", "Untrust");
    ASSERT_NE(outside_srv, nullptr);
    ASSERT_NE(outside_srv, srv);
    ASSERT_EQ(prg_list_size(outside_srv->sub_groups), 1);
    EXPECT_STREQ(at<const char>(outside_srv->sub_groups, 0), "h2");
    const RtrT_PIX_Network_Object_Group *h1 = Rtr_PIX_Network_Object_Group_Access(fw->pix_ptr, "h1");
    ASSERT_NE(h1, nullptr);
    EXPECT_STREQ(h1->security_zone, "Trust");
    const RtrT_PIX_Network_Object_Group *all = Rtr_PIX_Network_Object_Group_Access(fw->pix_ptr, "all");
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(prg_list_size(all->sub_groups), 1);
    EXPECT_STREQ(at<const char>(all->sub_groups, 0), "srv");
    const RtrT_PIX_Service_Object_Group *apps = Rtr_PIX_Service_Object_Group_Access(fw->pix_ptr, "apps");
    ASSERT_NE(apps, nullptr);
    ASSERT_EQ(prg_list_size(apps->sub_groups), 2);
    EXPECT_STREQ(at<const char>(apps->sub_groups, 1), "SSH");
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].line, 10);
    EXPECT_EQ(cfg.issues[0].statement + ": " + cfg.issues[0].reason, "set group address: group setting not read");
}

} // namespace
