/* Service-router configurations: the language, the device and its interfaces, and the
 * carrier-service records (customers, SDPs, leased lines, IES, VPLS, VPRN with their SAPs and SDP
 * bindings) the Juniper stand-in builds from them; a VPRN's distinguisher and targets as a VRF,
 * a local Epipe as a cross-connect; broken and truncated files reported with their lines. */
#include "records_build_fixture.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "mpls/rtr_services_intf_params.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/rtr_services.h"

namespace {

// Feeds service-router texts through the stages a saved file passes: detect_syntax picks the
// language, parse_any or parse_as yields a DeviceConfig, and make() or build_device turns the
// configuration into RtrT records. Checks on the DeviceConfig look at issues, line states and the
// truncated flag; checks on the records look at what landed in the device's interfaces, services,
// cross-connects and VRFs. The large kRouter text is shared by the service-tree, detection and
// truncation tests, while the others carry a small text of their own. Line numbers expected by the
// tests count from 1 at the start of the text given to the parser.
class RecordsServicesTest : public RecordsBuildTest {};

// Three tests depend on this text, so an edit here reaches beyond the service tree: the truncation
// test cuts it at the first split-horizon-group statement that opens a line and counts the
// services and SDPs before that point. Ports 1/1/3 and 1/1/4 have no port block on purpose of the
// checks below, which expect them to come from the SAPs alone.
const char *const kRouter = R"(# saved configuration
exit all
configure
    system
        name "sr-a"
    exit
    port 1/1/1
        description "core"
        ethernet
            mtu 9212
        exit
        no shutdown
    exit
    router Base
        interface "system"
            address 10.0.0.1/32
        exit
        interface "core"
            address 192.168.1.1/30
            port 1/1/1:10
        exit
        autonomous-system 65000
    exit
    service
        customer 10 create
            description "Acme"
            contact "NOC"
            phone "555-0100"
        exit
        sdp 7 mpls create
            far-end 10.0.0.2
            lsp "to-b"
            ldp
            signaling off
            keep-alive
                hello-time 10
                no shutdown
            exit
            no shutdown
        exit
        sdp 8 create
            far-end 10.0.0.3
            shutdown
        exit
        epipe 100 customer 10 create
            service-mtu 1514
            sap 1/1/3:100 create
                ingress
                    qos 5
                    filter ip 20
                exit
            exit
            spoke-sdp 7:100 vc-type vlan create
                vlan-vc-tag 100
            exit
            no shutdown
        exit
        epipe 110 customer 10 create
            sap 1/1/3:110 create
            exit
            sap 1/1/4:110 create
            exit
        exit
        vpls 200 customer 10 create
            fdb-table-size 500
            disable-learning
            stp
                priority 4096
                mode dot1w
                no shutdown
            exit
            split-horizon-group "spokes" create
            exit
            sap 1/1/3:200 create
                stp
                    path-cost 30
                    edge-port
                exit
            exit
            mesh-sdp 7:200 create
            exit
            spoke-sdp 8:200 split-horizon-group "spokes" create
                shutdown
            exit
        exit
        ies 300 customer 10 create
            interface "inet" create
                address 172.16.3.1/30
                sap 1/1/4:300 create
                exit
            exit
        exit
        vprn 400 customer 10 create
            route-distinguisher 65000:400
            vrf-target export target:65000:1 import target:65000:2
            auto-bind gre
            interface "cust" create
                address 172.16.4.1/24
                sap 1/1/3:400 create
                exit
            exit
            spoke-sdp 7:400 create
            exit
        exit
    exit
exit all
)";

TEST_F(RecordsServicesTest, DeviceInterfacesAndServiceTree) {
    EXPECT_EQ(rtrcfg::detect_syntax(kRouter), rtrcfg::Syntax::sros);
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(kRouter);
    // The streamed operands are evaluated only when the expectation fails, so front() is reached
    // only with at least one issue in the list. An unread statement anywhere in kRouter shows up
    // here first, before the record checks.
    EXPECT_TRUE(cfg.issues.empty()) << cfg.issues.front().statement << ": " << cfg.issues.front().reason;
    EXPECT_FALSE(cfg.truncated);

    RtrT_Router_Desc *d = make(kRouter, "sr-a.cfg");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->hostname, "sr-a");
    EXPECT_STREQ(d->vendor_name, "Alcatel");
    // The number comes from autonomous-system inside the router block; the text has no BGP block
    // that could supply it.
    EXPECT_EQ(d->as_number, 65000);

    // The port, the router interface on its VLAN 10, the system loopback and the service
    // interfaces with their services' numbers and types (the VPRN's in its VRF); the SAPs'
    // ports are ports of the device.
    RtrT_Interface *port = Rtr_Description_Interface_By_Name_Access(d, "1/1/1");
    // The record is found under the router interface's own name, not under its binding 1/1/1:10.
    RtrT_Interface *core = Rtr_Description_Interface_By_Name_Access(d, "core");
    RtrT_Interface *system = Rtr_Description_Interface_By_Name_Access(d, "system");
    RtrT_Interface *cust = Rtr_Description_Interface_By_Name_Access(d, "cust");
    RtrT_Interface *inet_intf = Rtr_Description_Interface_By_Name_Access(d, "inet");
    // All five pointers are dereferenced below, so a missing one must end the test here rather
    // than crash it later.
    ASSERT_TRUE(port && core && system && cust && inet_intf);
    // The port's description and the router interface's name are both "core". Reading the
    // description from the 1/1/1 record shows that the text stayed with the port block.
    EXPECT_STREQ(Rtr_Interface_Description_Get(port), "core");
    ASSERT_NE(Rtr_Interface_Primary_IP_Address_Get(core), nullptr);
    EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Get(core)->value, 0xC0A80101u);
    EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Get(system)->value, 0x0A000001u);
    // A VPRN has no name in the text, so its routing instance is named from the service word and
    // number: vprn 400 gives "vprn400". The VRF record and the service record further down must
    // carry the same string, since it is what ties the three together.
    EXPECT_STREQ(cust->vrf_name, "vprn400");
    struct ServiceCase {
        RtrT_Interface *intf;
        int32_t type, id;
        uint32_t address;
    };
    for (const ServiceCase &c : {ServiceCase{cust, 1, 400, 0xAC100401u}, ServiceCase{inet_intf, 0, 300, 0xAC100301u}}) {
        SCOPED_TRACE(c.intf->name);
        EXPECT_EQ(Rtr_Interface_Type_Get(c.intf), RTRC_INTF_SERVICE);
        // The interface sits on a SAP such as 1/1/3:400, yet it has no parent: unlike a router
        // interface bound to a port, it is reached through its service and not as a subinterface
        // of 1/1/3.
        EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(c.intf), nullptr);
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Get(c.intf)->value, c.address);
        ASSERT_NE(c.intf->service_ptr, nullptr);
        EXPECT_EQ(c.intf->service_ptr->value_a, c.type);
        EXPECT_EQ(c.intf->service_ptr->value_h, c.id);
    }
    // An IES interface routes in the router's own instance, so it carries a service reference but
    // no VRF name. This is what separates it from the VPRN interface above.
    EXPECT_EQ(inet_intf->vrf_name, nullptr);
    for (const char *sap_port : {"1/1/3", "1/1/4"})
        EXPECT_NE(Rtr_Description_Physical_Interface_By_Name_Access(d, sap_port), nullptr) << sap_port;

    const RtrT_Services *svc = d->services_ptr;
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(prg_list_size(svc->customers), 1);
    const auto *customer = at<RtrT_Services_Customer>(svc->customers, 0);
    EXPECT_EQ(customer->customer_id, 10);
    EXPECT_STREQ(customer->description, "Acme");
    EXPECT_STREQ(customer->contact, "NOC");
    EXPECT_STREQ(customer->phone, "555-0100");
    EXPECT_EQ(customer->name, nullptr) << "no name configured";

    // SDPs keep the order of the file, so index 0 is SDP 7 and index 1 is SDP 8. The first sets
    // nearly everything and the second almost nothing, which lets the pair cover both configured
    // values and defaults.
    ASSERT_EQ(prg_list_size(svc->sdps), 2);
    const auto *mpls = at<RtrT_Services_SDP>(svc->sdps, 0);
    EXPECT_EQ(mpls->sdp_id, 7);
    EXPECT_EQ(mpls->delivery_type, 1);
    EXPECT_STREQ(mpls->far_end, "10.0.0.2");
    EXPECT_STREQ(at<char>(mpls->lsp_names, 0), "to-b");
    EXPECT_EQ(mpls->ldp, 1);
    // "signaling off" must give 0, distinct from the default of 1 that SDP 8 shows below.
    EXPECT_EQ(mpls->signaling, 0);
    EXPECT_EQ(mpls->keepalive_status, 1);
    EXPECT_EQ(mpls->keepalive_hello_time, 10);
    // -1 marks a number that the file does not give, so that it cannot be mistaken for a
    // configured 0. The path MTU below and the VPLS age timer follow the same rule.
    EXPECT_EQ(mpls->keepalive_timeout, -1) << "not configured";
    EXPECT_EQ(mpls->path_mtu, -1);
    const auto *gre = at<RtrT_Services_SDP>(svc->sdps, 1);
    EXPECT_EQ(gre->delivery_type, 0) << "an SDP created without a delivery type is GRE";
    // SDP 8 says "shutdown" outright, and 0 is the value for that state.
    EXPECT_EQ(gre->status, 0);
    EXPECT_EQ(gre->signaling, 1);

    // Leased lines: a spoke binding with its VC, and a local Epipe of two SAPs.
    ASSERT_EQ(prg_list_size(svc->vll_services), 2);
    const auto *epipe = at<RtrT_Services_VLL>(svc->vll_services, 0);
    EXPECT_EQ(epipe->vll_type, 0);
    EXPECT_EQ(epipe->service_id, 100);
    EXPECT_EQ(epipe->customer_id, 10);
    // The MTU is the service's own 1514 and has nothing to do with the 9212 set on port 1/1/1.
    EXPECT_EQ(epipe->service_mtu, 1514);
    const auto *sap = at<RtrT_Services_SAP>(epipe->saps, 0);
    EXPECT_STREQ(sap->sap_id, "1/1/3:100");
    EXPECT_STREQ(sap->qos_policy_ingress, "5");
    // The filter keeps its kind together with its number: "filter ip 20" is stored as "ip 20",
    // while "qos 5" is stored as just "5". Both statements stand under ingress, so the egress
    // policy stays null.
    EXPECT_STREQ(sap->filter_ingress, "ip 20");
    EXPECT_EQ(sap->qos_policy_egress, nullptr);
    ASSERT_NE(epipe->assoc_sdp, nullptr);
    EXPECT_STREQ(epipe->assoc_sdp->binding_id, "7:100");
    // The binding 7:100 is SDP 7 with VC 100, and the VC part is stored again as a number. The
    // VLAN tag below is also 100 but is read from vlan-vc-tag, so a mix-up of the two would not
    // show in these values.
    EXPECT_EQ(epipe->assoc_sdp->vc_id, 100);
    EXPECT_EQ(epipe->assoc_sdp->vc_type, 2);
    EXPECT_EQ(epipe->assoc_sdp->vlan_id, 100);
    // A spoke binding is 0 and a mesh binding 1, as the VPLS checks below confirm with one of
    // each.
    EXPECT_EQ(epipe->assoc_sdp->binding_type, 0);
    EXPECT_EQ(at<RtrT_Services_VLL>(svc->vll_services, 1)->assoc_sdp, nullptr);
    ASSERT_NE(d->cc_ptr, nullptr);
    // Only Epipe 110 joins two SAPs of this router. Epipe 100 has one SAP and leaves through SDP
    // 7, so it adds no cross-connect and the count stays at 1.
    ASSERT_EQ(prg_list_size(d->cc_ptr->l2switch_ccs), 1);
    const auto *cc = at<RtrT_L2Switch_CC>(d->cc_ptr->l2switch_ccs, 0);
    EXPECT_STREQ(cc->name, "epipe 110");
    EXPECT_STREQ(cc->interface_1, "1/1/3:110");
    EXPECT_STREQ(cc->interface_2, "1/1/4:110");

    // VPLS: properties, service and port spanning tree, mesh and spoke bindings.
    ASSERT_EQ(prg_list_size(svc->vpls_services), 1);
    const auto *vpls = at<RtrT_Services_VPLS>(svc->vpls_services, 0);
    ASSERT_NE(vpls->props, nullptr);
    EXPECT_EQ(vpls->props->fdb_table_size, 500);
    // "disable-learning" turns learning off, while aging, which the text does not mention, stays
    // on at 1. The two flags have to be read independently.
    EXPECT_EQ(vpls->props->learning, 0);
    EXPECT_EQ(vpls->props->aging, 1);
    EXPECT_EQ(vpls->props->local_age_timer, -1);
    EXPECT_STREQ(at<char>(vpls->props->split_horizon_groups, 0), "spokes");
    ASSERT_NE(vpls->props->stp, nullptr);
    EXPECT_EQ(vpls->props->stp->priority, 4096);
    EXPECT_EQ(vpls->props->stp->mode, 1);
    // The spanning-tree timers are floating-point, and an unset one is -1.0, the counterpart of
    // the integer -1.
    EXPECT_EQ(vpls->props->stp->max_age, -1.0);
    const auto *vsap = at<RtrT_Services_SAP>(vpls->saps, 0);
    // Spanning tree exists at two levels: the service holds priority and mode, and each SAP may
    // hold its own path cost and edge flag. Here path-cost 30 must land on the SAP's record and
    // not on the service's.
    ASSERT_NE(vsap->stp, nullptr);
    EXPECT_EQ(vsap->stp->path_cost, 30);
    EXPECT_EQ(vsap->stp->edge_port, 1);
    // Mesh and spoke bindings share one list in file order, so mesh-sdp 7:200 is at index 0 and
    // spoke-sdp 8:200 at index 1; only binding_type tells them apart.
    ASSERT_EQ(prg_list_size(vpls->assoc_sdps), 2);
    EXPECT_EQ(at<RtrT_Services_Assoc_SDP>(vpls->assoc_sdps, 0)->binding_type, 1);
    const auto *spoke = at<RtrT_Services_Assoc_SDP>(vpls->assoc_sdps, 1);
    EXPECT_EQ(spoke->binding_type, 0);
    EXPECT_EQ(spoke->status, 0);
    EXPECT_STREQ(spoke->split_horizon_group, "spokes");

    // IES and VPRN with their interfaces and SAPs; the VPRN as a VRF with its targets.
    const auto *ies = at<RtrT_Services_IES>(svc->ies_services, 0);
    ASSERT_NE(ies, nullptr);
    const auto *inet = at<RtrT_Services_Assoc_Iface>(ies->interfaces, 0);
    EXPECT_STREQ(inet->name, "inet");
    ASSERT_NE(inet->sap, nullptr);
    // The SAP hangs directly from the service's interface entry, not from a list of SAPs on the
    // service.
    EXPECT_STREQ(inet->sap->sap_id, "1/1/4:300");
    const auto *vprn = at<RtrT_Services_VPRN>(svc->vprn_services, 0);
    ASSERT_NE(vprn, nullptr);
    EXPECT_STREQ(vprn->vrf_name, "vprn400");
    // The value 2 stands for the "auto-bind gre" of the text. It coexists with the explicit
    // spoke-sdp 7:400 checked next; neither replaces the other.
    EXPECT_EQ(vprn->auto_binding, 2);
    ASSERT_NE(vprn->assoc_sdp, nullptr);
    EXPECT_STREQ(vprn->assoc_sdp->binding_id, "7:400");
    const auto *vrf = at<RtrT_BGP_VPN_Instance>(d->bgp_vpn_lptr, 0);
    ASSERT_NE(vrf, nullptr);
    EXPECT_STREQ(vrf->name, "vprn400");
    EXPECT_STREQ(vrf->route_distinguisher, "65000:400");
    // The single vrf-target line yields two targets, one for each direction, in the order written:
    // export 65000:1 with action 2, then import 65000:2 with action 1.
    ASSERT_EQ(prg_list_size(vrf->route_targets), 2);
    EXPECT_STREQ(at<RtrT_BGP_VPN_Route_Target>(vrf->route_targets, 0)->id, "65000:1");
    EXPECT_EQ(at<RtrT_BGP_VPN_Route_Target>(vrf->route_targets, 0)->action, 2);
    EXPECT_EQ(at<RtrT_BGP_VPN_Route_Target>(vrf->route_targets, 1)->action, 1);
}

// The router and two VPRNs each name an interface "to-ce": three interfaces, each with its own
// address and routing instance. The services' interfaces are created before the router section,
// as saved files do; the router's MPLS and LDP statements still mark the router's interface.
TEST_F(RecordsServicesTest, ServiceInterfacesSharingANameStayApart) {
    // Each VPRN appears twice, first with bare interface names and later with its distinguisher,
    // address and SAP. The second block must find the interface already made for the same service;
    // matching by name alone would merge the three, and failing to match would leave more than
    // three.
    const char *const text = R"(configure
    service
        customer 10 create
        exit
        vprn 10 customer 10 create
            interface "to-ce" create
            exit
        exit
        vprn 20 customer 10 create
            interface "to-ce" create
            exit
        exit
    exit
    router Base
        interface "to-ce"
            address 192.168.1.1/30
            port 1/1/1
        exit
        mpls
            interface "to-ce"
            exit
        exit
        ldp
            interface-parameters
                interface "to-ce"
                exit
            exit
        exit
    exit
    service
        vprn 10 customer 10 create
            route-distinguisher 65000:10
            interface "to-ce" create
                address 172.16.10.1/24
                sap 1/1/3:10 create
                exit
            exit
        exit
        vprn 20 customer 10 create
            route-distinguisher 65000:20
            interface "to-ce" create
                address 172.16.20.1/24
                sap 1/1/3:20 create
                exit
            exit
        exit
    exit
exit all
)";
    RtrT_Router_Desc *d = make(text, "pe.cfg");
    ASSERT_NE(d, nullptr);
    struct Case {
        const char *vrf; /* nullptr: the router's own */
        int32_t service; /* -1: none */
        uint32_t address;
    };
    const Case cases[] = {{nullptr, -1, 0xC0A80101u}, {"vprn10", 10, 0xAC100A01u}, {"vprn20", 20, 0xAC101401u}};
    std::vector<RtrT_Interface *> named;
    // A lookup by name gives one interface, so the list is walked to collect all that share the
    // name, in list order.
    for (int32_t k = 0; k < prg_list_size(d->interfaces_lptr); ++k)
        if (RtrT_Interface *intf = at<RtrT_Interface>(d->interfaces_lptr, k); std::strcmp(intf->name, "to-ce") == 0)
            named.push_back(intf);
    // The loop below indexes cases by position in named, so unequal sizes must stop the test here.
    ASSERT_EQ(named.size(), std::size(cases));
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(d, "to-ce"), named[0]) << "the router's interface comes first";
    for (std::size_t k = 0; k < named.size(); ++k) {
        const Case &c = cases[k];
        RtrT_Interface *intf = named[k];
        SCOPED_TRACE(c.vrf ? c.vrf : "router");
        ASSERT_NE(Rtr_Interface_Primary_IP_Address_Get(intf), nullptr);
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Get(intf)->value, c.address);
        if (c.vrf) EXPECT_STREQ(intf->vrf_name, c.vrf);
        else EXPECT_EQ(intf->vrf_name, nullptr);
        if (c.service < 0) {
            EXPECT_NE(Rtr_Interface_Type_Get(intf), RTRC_INTF_SERVICE);
            EXPECT_EQ(intf->service_ptr, nullptr);
        } else {
            EXPECT_EQ(Rtr_Interface_Type_Get(intf), RTRC_INTF_SERVICE);
            ASSERT_NE(intf->service_ptr, nullptr);
            EXPECT_EQ(intf->service_ptr->value_h, c.service);
        }
        // The MPLS and LDP blocks refer to "to-ce" by name only, inside the router section. Their
        // records belong to the router's interface and must be absent from both VPRN interfaces.
        EXPECT_EQ(intf->mpls_ptr != nullptr, c.service < 0);
        EXPECT_EQ(intf->ldp_ptr != nullptr, c.service < 0);
    }
}

// An interface on a port no port block names: the port is made, and what follows the binding
// in the interface's block is still read.
TEST_F(RecordsServicesTest, InterfaceOnAnUndeclaredPort) {
    const char *const text = R"(configure
    router
        interface "uplink"
            port 2/1/1:5
            address 10.9.9.1/30
            description "to the far side"
        exit
    exit
exit all
)";
    // The syntax is given outright, so this test checks parsing without depending on detection.
    // The port binding comes first in the block so that the address and description after it show
    // that reading went on.
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(text, rtrcfg::Syntax::sros);
    const rtrcfg::Interface *uplink = cfg.interface_by_name("uplink");
    const rtrcfg::Interface *port = cfg.interface_by_name("2/1/1");
    ASSERT_TRUE(uplink && port);
    // "port 2/1/1:5" splits into parent 2/1/1 and VLAN 5. The VLAN tag makes the uplink a
    // subinterface, while the port made for it is physical.
    EXPECT_EQ(uplink->kind, rtrcfg::IntfKind::subinterface);
    EXPECT_EQ(uplink->parent, "2/1/1");
    EXPECT_EQ(uplink->vlan_id, 5);
    EXPECT_EQ(uplink->primary.value, 0x0A090901u);
    EXPECT_EQ(uplink->description, "to the far side");
    EXPECT_EQ(port->kind, rtrcfg::IntfKind::physical);
    RtrT_Router_Desc *d = make(text, "edge.cfg");
    ASSERT_NE(d, nullptr);
    // The device name falls back to the file name without its extension: "edge.cfg" gives "edge".
    EXPECT_STREQ(d->hostname, "edge") << "no system name: the file's name";
}

/* The system, port, lag and router interface statements: a line is read where a value of it is kept; one that
 * keeps nothing (a setting without a place, trailing words) is reported with its block. */
TEST_F(RecordsServicesTest, PortLagAndInterfaceLinesReadWhereTheirValuesAreKept) {
    const char *const text = R"(configure
    system
        name "pe1"
        location "rack 4"
    exit
    port 1/1/1
        description "core"
        ethernet
            mtu 9212
            mode network
        exit
        no shutdown
    exit
    port 1/1/2
        sonet-sdh
            framing sdh
        exit
        shutdown extra
    exit
    lag 1
        port 1/1/1
        port 1/1/3 priority 10
        lacp active administrative-key 1
        no shutdown
    exit
    router
        interface "lo1"
            loopback
            port 1/1/1
            address 10.0.0.1/32
            no shutdown
            shutdown now
            vrrp 1
                priority 200
                bogus 5
            exit
        exit
    exit
exit all
)";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(text, rtrcfg::Syntax::sros);
    using rtrcfg::LineState;
    const struct {
        int32_t line;
        LineState state;
    } cases[] = {
        {3, LineState::read},
        {4, LineState::reported},
        {7, LineState::read},
        {8, LineState::read},
        {9, LineState::read},
        {10, LineState::reported},
        {12, LineState::read},
        {15, LineState::read},
        {16, LineState::reported},
        {18, LineState::reported},
        {21, LineState::read},
        {22, LineState::reported},
        {23, LineState::reported},
        {24, LineState::read},
        /* a router interface: a loopback stands on no port; its VRRP group's lines */
        {28, LineState::read},
        {29, LineState::reported},
        {30, LineState::read},
        {31, LineState::read},
        {32, LineState::reported},
        {33, LineState::read},
        {34, LineState::read},
        {35, LineState::reported},
    };
    // A non-fatal check, so one run lists each line whose state differs, and the message names the
    // line.
    for (const auto &c : cases) EXPECT_EQ(cfg.ledger.state(c.line), c.state) << "line " << c.line;
    const rtrcfg::Interface *p1 = cfg.interface_by_name("1/1/1");
    const rtrcfg::Interface *p3 = cfg.interface_by_name("1/1/3");
    ASSERT_TRUE(p1 && p3);
    EXPECT_EQ(p1->mtu, 9212);
    EXPECT_FALSE(p1->shutdown);
    // The lag block, not the port block, fills this field: "lag 1" names its bundle "lag-1" and
    // writes that name on each member port. Port 1/1/3 has no block of its own and exists through
    // its membership.
    EXPECT_EQ(p1->aggregate, "lag-1");
    EXPECT_EQ(p3->aggregate, "lag-1") << "the member is kept, its priority reported";
    EXPECT_TRUE(cfg.interface_by_name("1/1/2")->shutdown) << "a port is down until \"no shutdown\"";
}

/* The router ID of the router, of its OSPF and of its BGP: an address each, a missing or
 * unreadable one reported with its line. */
TEST_F(RecordsServicesTest, RouterIdsReadAsAddresses) {
    struct Case {
        const char *block; /* "" the router itself, else the protocol block */
        const char *value;
        uint32_t id; /* 0: none kept */
    };
    // Each place is tried once with a good address and once with a bad value: a word, nothing at
    // all, and an octet of 300 that exceeds 255.
    const Case cases[] = {
        {"", "10.0.0.1", 0x0A000001u},
        {"ospf", "10.0.0.2", 0x0A000002u},
        {"bgp", "10.0.0.3", 0x0A000003u},
        {"", "system", 0},
        {"ospf", "", 0},
        {"bgp", "10.0.0.300", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.block) + " router-id " + c.value);
        // An empty block name means the statement stands directly in the router section. Otherwise
        // it is wrapped in a protocol block, which indents it one level deeper and moves it down a
        // line.
        const bool own = *c.block == '\0';
        std::string text = "configure\n    router Base\n        autonomous-system 65000\n";
        if (!own) text += std::string("        ") + c.block + "\n";
        text += std::string(own ? "        " : "            ") + "router-id " + c.value + "\n";
        if (!own) text += "        exit\n";
        text += "    exit\nexit all\n";
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(text, rtrcfg::Syntax::sros);
        // The table writes "none kept" as 0, but the parser keeps an empty optional; a stored 0
        // would therefore fail the comparison.
        const std::optional<uint32_t> want = c.id ? std::optional<uint32_t>(c.id) : std::nullopt;
        if (own) {
            EXPECT_EQ(cfg.router_id, want);
        } else {
            // The protocol block must remain a process even when its router ID is unreadable, so
            // that only the bad value is lost. The assertion also guards the index below.
            ASSERT_EQ(cfg.processes.size(), 1u);
            EXPECT_EQ(cfg.processes[0].router_id, want);
        }
        ASSERT_EQ(cfg.issues.size(), c.id ? 0u : 1u);
        if (!c.id) {
            EXPECT_EQ(cfg.issues[0].reason, "value cannot be read");
            EXPECT_EQ(cfg.issues[0].line, own ? 4 : 5);
        }
        RtrT_Router_Desc *d = make(text, "edge.cfg");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->router_id, std::string_view(c.block) == "ospf" ? 0u : c.id) << "BGP's when nothing else named one";
    }
}

TEST_F(RecordsServicesTest, LanguageDetectedByContentOnly) {
    struct Case {
        const char *text;
        rtrcfg::Syntax syntax;
    };
    const Case cases[] = {
        {kRouter, rtrcfg::Syntax::sros},
        // A block of its own closed by "exit all", no "exit all" in front.
        {"configure\n    service\n        customer 5 create\n        exit\n    exit\nexit all\n", rtrcfg::Syntax::sros},
        // IOS with "exit" lines and a "configure" word stays IOS.
        {"hostname r1\n!\ninterface Gi0/1\n ip address 10.0.0.1 255.255.255.0\n exit\nrouter ospf 1\n network 10.0.0.0 "
         "0.0.0.255 area 0\n!\nend\n",
         rtrcfg::Syntax::ios},
        {"system {\n    host-name j1;\n}\ninterfaces {\n    ge-0/0/0 {\n        unit 0;\n    }\n}\n",
         rtrcfg::Syntax::junos_braces},
        // Prose that names the words is no configuration.
        {"To configure the router, enter configure, then exit all.\nThe service block holds customers.\n", rtrcfg::Syntax::none},
        // "configure" alone with no section under it.
        {"configure\nexit all\n", rtrcfg::Syntax::none},
    };
    // The text itself is streamed because the rows carry no name. Only content is passed in, so no
    // file name can influence the choice.
    for (const Case &c : cases) EXPECT_EQ(rtrcfg::detect_syntax(c.text), c.syntax) << c.text;
}

TEST_F(RecordsServicesTest, BrokenStatementsReportedWithTheirLines) {
    struct Case {
        const char *name;
        const char *text;
        const char *statement;
        const char *reason;
        int32_t line;
    };
    const Case cases[] = {
        {"unclosed block",
         "configure\n    service\n        sdp 7 mpls create\n            far-end 10.0.0.2\n"
         "        epipe 1 customer 1 create\n        exit\n    exit\nexit all\n",
         "sdp", "block not closed by exit", 3},
        {"stray exit", "configure\n    system\n        name \"x\"\n    exit\nexit\nexit\n", "exit", "exit without an open block",
         6},
        {"bad SDP number", "configure\n    service\n        sdp seven mpls create\n        exit\n    exit\nexit all\n", "sdp",
         "value cannot be read", 3},
        {"bad far end",
         "configure\n    service\n        sdp 7 create\n            far-end pe2\n        exit\n    exit\nexit all\n", "far-end",
         "value cannot be read", 4},
        {"bad binding",
         "configure\n    service\n        vpls 2 customer 1 create\n            mesh-sdp 7:x create\n"
         "            exit\n        exit\n    exit\nexit all\n",
         "mesh-sdp", "value cannot be read", 4},
        {"IS-IS not read",
         "configure\n    router Base\n        isis\n            level-capability level-2\n        exit\n"
         "    exit\nexit all\n",
         "isis", "not read", 3},
        {"cpipe not read", "configure\n    service\n        cpipe 5 customer 1 create\n        exit\n    exit\nexit all\n",
         "cpipe", "not read", 3},
        {"second binding of a leased line",
         "configure\n    service\n        epipe 5 customer 1 create\n            spoke-sdp 1:5 create\n            exit\n"
         "            spoke-sdp 2:5 create\n            exit\n        exit\n    exit\nexit all\n",
         "spoke-sdp 2:5", "second SDP binding of a leased line not read", 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(c.text, rtrcfg::Syntax::sros);
        // Fatal, because issues[0] is read below and an empty list would make that access invalid.
        ASSERT_FALSE(cfg.issues.empty());
        /* the lines under it, reported with it; a section above it that stores nothing else is
         * reported too */
        for (std::size_t k = 1; k < cfg.issues.size(); ++k)
            EXPECT_EQ(cfg.issues[k].reason, std::string(cfg.issues[k].line < c.line ? "not read: the model has no place for it"
                                                                                    : "in a block that is not read"))
                << cfg.issues[k].line;
        EXPECT_EQ(cfg.issues[0].statement, c.statement);
        EXPECT_EQ(cfg.issues[0].reason, c.reason);
        EXPECT_EQ(cfg.issues[0].line, c.line);
        // A broken statement is not a cut file: these texts run to their "exit all", so the flag
        // must stay clear even when a block was left unclosed.
        EXPECT_FALSE(cfg.truncated);
        // The returned device is not examined; the call runs the record builder over what was left
        // of the broken configuration.
        make(c.text);
    }
}

TEST_F(RecordsServicesTest, TruncatedFileKeepsWhatCameBeforeTheCut) {
    const std::string text(kRouter);
    // Cut in the middle of the VPLS block: the earlier services are read, the file is marked.
    const std::string cut = text.substr(0, text.find("            split-horizon-group"));
    // The cut leaves the vpls, service and configure blocks open with no closing "exit all", which
    // is what marks the file as truncated.
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(cut, rtrcfg::Syntax::sros);
    EXPECT_TRUE(cfg.truncated);
    // Epipes 100 and 110 are complete, and VPLS 200 counts as the third although its block was
    // cut. The IES and the VPRN come after the cut.
    EXPECT_EQ(cfg.sros.services.size(), 3u);
    EXPECT_EQ(cfg.sros.sdps.size(), 2u);
    // Every cut of the text parses and builds.
    for (std::size_t n = 0; n <= text.size(); n += 7) {
        const std::string part = text.substr(0, n);
        const rtrcfg::DeviceConfig c = rtrcfg::parse_as(part, rtrcfg::Syntax::sros);
        RtrT_Device *device = rtrrec::build_device(c, "cut.cfg");
        ASSERT_NE(device, nullptr) << n;
        // The device is built directly rather than through make(), so the loop releases each one
        // itself before the next cut.
        rtrrec::release_device(device);
    }
}

} // namespace
