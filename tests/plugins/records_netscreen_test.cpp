// NetScreen records the Juniper stand-in builds from ScreenOS statements: the language and the
// firewall device, zones, interface zones and BGP flags, policies as packet filters, virtual
// routers (one-line and context forms) with routes and routing processes, and the statements it
// cannot read reported with their lines.
#include "records_build_fixture.h"

#include "core/rtr_description_intf.h"
#include "core/rtr_description_lists.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_static_route.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"

namespace {

class RecordsNetscreenTest : public RecordsBuildTest {};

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

TEST_F(RecordsNetscreenTest, UnreadableStatementsAreReportedWithTheirLines) {
    const std::string text = std::string(kScreenos) +
                             "set interface ethernet1 ip 10.1.1/99\n"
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

} // namespace
