/* Every family's writers against the shipped node models: for each node kind a device can be
 * written into, a device with an interface of every kind and one family's records filled (every
 * field its writers read set to a configured value) goes through the import's node creation and
 * device writer, with the host reporting each attribute operation the node model refuses. A
 * refused write loses what the file configured; a refused read usually means the write after it
 * never happened. A new family adds one row to kFamilies. */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_layer2.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_srp.h"
#include "edm_device.h"
#include "ets_import_model.h"
#include "ets_msg.h"
#include "ets_obj.h"
#include "ets_obj_refused.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_tacacs.h"
#include "mpls/rtr_services_intf_params.h"
#include "multicast/rtr_mc_intf.h"
#include "network/rtr_network_ports.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_static_route.h"
#include "routing/rtr_vrrp.h"
#include "run/rtr_device_attrs.h"
#include "run/rtr_network_import.h"
#include "run/state_import_filters.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "support/messages.h"
#include "support/plugin_records.h"
#include "vos.h"

namespace {

/* One interface of every kind the interface walker places. */
struct device_interfaces {
    RtrT_Interface *physical = nullptr;      /* numbered Ethernet port with a secondary address */
    RtrT_Interface *physical_sub = nullptr;  /* dot1Q subinterface of `physical` */
    RtrT_Interface *member = nullptr;        /* Ethernet port bundled into `aggregate` */
    RtrT_Interface *aggregate = nullptr;     /* port channel */
    RtrT_Interface *aggregate_sub = nullptr; /* subinterface of the port channel */
    RtrT_Interface *serial = nullptr;        /* point-to-point serial port */
    RtrT_Interface *loopback = nullptr;
    RtrT_Interface *tunnel = nullptr;
    RtrT_Interface *vlan = nullptr; /* VLAN interface (a VLAN row on a router switch) */
    RtrT_Interface *bvi = nullptr;
    RtrT_Interface *service = nullptr; /* service-router IES interface */

    std::vector<RtrT_Interface *> all() const {
        return {physical, physical_sub, member, aggregate, aggregate_sub, serial, loopback, tunnel, vlan, bvi, service};
    }
    /* The interfaces that carry an address of their own (the member port carries none). */
    std::vector<RtrT_Interface *> numbered() const {
        return {physical, physical_sub, aggregate, aggregate_sub, serial, loopback, tunnel, vlan, bvi, service};
    }
};

/* ---- interfaces ------------------------------------------------------------------------------ */

RtrT_Interface *add_interface(RtrT_Router_Desc *d, RtrT_Interface *intf, const char *name, int media, const char *address,
                              bool physical_view) {
    Rtr_Interface_Name_Set(intf, name);
    if (media != 0) Rtr_Interface_Media_Type_Set(intf, media);
    if (address) {
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address, "255.255.255.0");
        Rtr_Interface_Status_Set(intf, 1);
    }
    Rtr_Description_Interface_Append(d, intf);
    if (physical_view) Rtr_Description_Physical_Interface_Append(d, intf);
    return intf;
}

device_interfaces build_interfaces(RtrT_Router_Desc *d) {
    device_interfaces i;
    i.physical = add_interface(d, Rtr_Interface_Physical_Create(), "GigabitEthernet0/0", RTRC_MEDIA_ETHERNET, "10.1.0.1", true);
    i.physical_sub = add_interface(d, Rtr_Interface_Logical_Subinterface_Create(i.physical), "GigabitEthernet0/0.10",
                                   RTRC_MEDIA_ETHERNET, "10.1.10.1", false);
    i.member = add_interface(d, Rtr_Interface_Physical_Create(), "GigabitEthernet0/1", RTRC_MEDIA_ETHERNET, nullptr, true);
    i.aggregate = add_interface(d, Rtr_Interface_Aggregate_Create(), "Port-channel1", RTRC_MEDIA_ETHERCHANNEL, "10.2.0.1", false);
    i.aggregate_sub = add_interface(d, Rtr_Interface_Logical_Subinterface_Create(i.aggregate), "Port-channel1.20",
                                    RTRC_MEDIA_ETHERCHANNEL, "10.2.20.1", false);
    i.serial = add_interface(d, Rtr_Interface_Physical_Create(), "Serial0/0/0", RTRC_MEDIA_SERIAL, "10.3.0.1", true);
    Rtr_Interface_Scope_Set(i.serial, 1);
    i.loopback = add_interface(d, Rtr_Interface_Loopback_Create(), "Loopback0", RTRC_MEDIA_LOOPBACK, "10.4.0.1", false);
    i.tunnel = add_interface(d, Rtr_Interface_Tunnel_Create(), "Tunnel0", RTRC_MEDIA_TUNNEL, "10.5.0.1", false);
    i.vlan = add_interface(d, Rtr_Interface_Physical_Create(), "Vlan30", RTRC_MEDIA_VLAN, "10.6.0.1", true);
    i.bvi = add_interface(d, Rtr_Interface_BVI_Create(), "BVI1", 0, "10.7.0.1", false);
    i.service = add_interface(d, Rtr_Interface_Physical_Create(), "ies-lan", RTRC_MEDIA_ETHERNET, "10.8.0.1", false);
    i.service->kind = RTRC_INTF_SERVICE; /* no constructor makes a service interface */
    i.service->service_ptr = Rtr_Services_Interface_Params_Create();
    i.service->service_ptr->value_a = 1;
    i.service->service_ptr->value_h = 300;

    RtrT_Interface_EtherChannel *bundle = Rtr_Interface_EtherChannel_Get(i.member);
    Rtr_Interface_EtherChannel_Eth_LACP_Get(Rtr_Interface_EtherChannel_Eth_Parms_Get(bundle, 0));
    Rtr_Interface_Channel_Aggr_Parm_Get(Rtr_Interface_EtherChannel_Get(i.aggregate));

    RtrT_Interface_Layer2_Mappings *dot1q = Rtr_Interface_Settings_Layer2_Mappings_Get(i.physical_sub);
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(dot1q, RTRC_LAYER2_ENCAP_VLAN);
    Rtr_Interface_Layer2_Mappings_VLAN_Add(dot1q, 10, 0);
    RtrT_Interface_Layer2_Mappings *group = Rtr_Interface_Settings_Layer2_Mappings_Get(i.physical);
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(group, 1);

    RtrT_Interface_Tunnel_Params *tunnel = i.tunnel->tunnel_params_ptr;
    Rtr_Interface_Tunnel_Src_Intf_Name_Set(tunnel, "GigabitEthernet0/0");
    tunnel->dest_address = Rtr_Address_String_To_Value("192.0.2.2");
    tunnel->mode = RTRC_TUNNEL_MODE_MGRE;
    tunnel->gre_key = 400;
    tunnel->ttl = 32;
    tunnel->gre_sequence = 1;
    tunnel->gre_checksum = 1;
    tunnel->vrf_name = plugin_text("BLUE");
    Rtr_Interface_Tunnel_Multipoint_Dest_Add(tunnel, "10.5.0.2", "192.0.2.3");
    return i;
}

/* ---- families -------------------------------------------------------------------------------- */

/* A redistributed source with every setting given. */
RtrT_Redist_Metrics *redist_source(int32_t process_number, const char *tag) {
    RtrT_Redist_Metrics *m = Rtr_Redistribution_Metrics_Create(DCIC_VENDOR_CISCO);
    m->status = -1;
    m->process_number = process_number;
    if (tag) m->process_tag = plugin_text(tag);
    m->metric = 30;
    m->source_level = 1;
    m->target_level = 2;
    m->route_filter = plugin_text("REDIST-FILTER");
    m->subnets = 1;
    m->metric_type = 1;
    m->isis_metric_type = 2;
    m->match_internal = 1;
    m->match_external = 2;
    m->match_nssa_external = 1;
    return m;
}

/* Every source redistributed: RIP, BGP AS 65001, static (also of a VRF), connected, default and
 * the other processes' routes. */
void fill_redistribution(RtrT_Redistribution *r) {
    r->rip_ptr = redist_source(1, nullptr);
    r->bgp_ptr = redist_source(65001, nullptr);
    r->static_ptr = Rtr_Redistribution_Metrics_Static_Create(DCIC_VENDOR_CISCO);
    r->static_ptr->metrics.status = -1;
    r->static_ptr->metrics.metric = 40;
    RtrT_Redistribution_VRF *vrf = Rtr_Redistribution_VRF_Create();
    vrf->VRF_name = plugin_text("CUST");
    vrf->settings.status = -1;
    vrf->settings.metric = 45;
    plugin_append(r->static_ptr->vrf_lptr, vrf);
    r->connected_ptr = redist_source(1, nullptr);
    r->default_ptr = redist_source(1, nullptr);
    plugin_append(r->ospf_lptr, redist_source(2, "2"));
    plugin_append(r->isis_lptr, redist_source(1, "core"));
    plugin_append(r->eigrp_lptr, redist_source(100, nullptr));
    plugin_append(r->igrp_lptr, redist_source(10, nullptr));
}

/* A redistributed source in the IGRP and EIGRP form. */
RtrT_Redist_Metrics_IGRP *redist_igrp_source(int32_t process_number, const char *tag) {
    RtrT_Redist_Metrics_IGRP *m = Rtr_Redistribution_Metrics_IGRP_Create();
    m->status = -1;
    m->process_number = process_number;
    if (tag) m->process_tag = plugin_text(tag);
    m->bandwidth = 10000.0;
    m->delay = 100.0;
    m->reliability = 255.0;
    m->load = 1.0;
    m->mtu = 1500.0;
    m->source_level = 1;
    m->route_filter = plugin_text("REDIST-FILTER");
    m->match_internal = 1;
    m->match_external = 2;
    m->match_nssa_external = 1;
    return m;
}

void fill_redistribution_igrp(RtrT_Redistribution_IGRP *r) {
    r->rip_ptr = redist_igrp_source(1, nullptr);
    r->bgp_ptr = redist_igrp_source(65001, nullptr);
    r->static_ptr = redist_igrp_source(1, nullptr);
    r->connected_ptr = redist_igrp_source(1, nullptr);
    r->default_ptr = redist_igrp_source(1, nullptr);
    plugin_append(r->ospf_lptr, redist_igrp_source(2, "2"));
    plugin_append(r->isis_lptr, redist_igrp_source(1, "core"));
    plugin_append(r->eigrp_lptr, redist_igrp_source(200, nullptr));
    plugin_append(r->igrp_lptr, redist_igrp_source(20, nullptr));
}

/* What a family's builder fills: the device, its description and its interfaces. */
struct device_parts {
    RtrT_Device *device;
    RtrT_Router_Desc *desc;
    device_interfaces intf;
};

/* Addressing and the settings every interface row carries. */
void build_interface_settings(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        Rtr_Interface_Secondary_IP_Address_From_Strings_Add(intf, "10.9.0.1", "255.255.255.0");
        Rtr_Interface_Description_Set(intf, "uplink");
        Rtr_Interface_MTU_Set(intf, 1400);
        Rtr_Interface_Protocol_MTU_Set(intf, "ip", 1380);
        Rtr_Interface_Bandwidth_Set(intf, 5000000.0);
        Rtr_Interface_Delay_Set(intf, 300.0);
        intf->helper_address = plugin_text("10.9.9.9");
        intf->directed_broadcast = 1;
        intf->mask_reply = 1;
        intf->redirects = 0;
        intf->icmp_unreachables = 0;
        intf->in_filter_name = plugin_text("ACL-IN");
        intf->in_filter_set = 1;
        intf->out_filter_name = plugin_text("ACL-OUT");
        intf->out_filter_set = 1;
    }
}

void build_ospf(const device_parts &p) {
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_OSPF_Process_ID_String_Set(ospf, "1");
    ospf->router_id_set = 1;
    ospf->router_id = Rtr_Address_String_To_Value("10.4.0.1");
    ospf->max_paths = 6;
    ospf->reference_bandwidth = 10000.0;
    ospf->rfc1583_compatible = 0;
    ospf->default_metric = 50;
    ospf->intra_area_distance = 100;
    ospf->inter_area_distance = 105;
    ospf->external_distance = 150;
    ospf->spf_delay = 2;
    ospf->spf_hold_time = 8;
    ospf->default_info_originate = 2;
    ospf->default_route_metric = 15;
    ospf->default_route_metric_type = 0;
    ospf->send_filter = plugin_text("OSPF-OUT");
    ospf->receive_filter = plugin_text("OSPF-IN");
    ospf->redist_max_prefixes = 1000;
    ospf->redist_threshold = 80;
    ospf->redist_warning_only = 1;
    ospf->opaque_lsas = 0;
    ospf->demand_circuit = 0;
    ospf->down_bit_check = 0;
    ospf->domain_tag = 77.0;
    ospf->mpls_ldp_sync = 1;
    ospf->nsf_type = 1;
    ospf->nsf_interval = 30;
    ospf->hello_threshold = 4;
    ospf->auto_virtual_link = 1;
    RtrT_OSPF_VRF_Domain_Id *domain = Rtr_OSPF_VRF_Domain_Id_Create();
    domain->secondary = 1;
    domain->type = plugin_text("0005");
    domain->value = plugin_text("0x000000000001");
    plugin_append(ospf->vrf_domain_ids, domain);
    fill_redistribution(Rtr_OSPF_Instance_Redistribution_Get(ospf));
    RtrT_OSPF_Area *area = Rtr_OSPF_Area_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_OSPF_Area_Area_ID_Set(area, Rtr_Address_String_To_Value("0.0.0.1"));
    plugin_append(ospf->areas, area);
    RtrT_OSPF_Neighbor *neighbor = Rtr_OSPF_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    neighbor->address = Rtr_Address_String_To_Value("10.1.0.7");
    neighbor->priority = 3;
    neighbor->poll_interval = 60.0;
    neighbor->cost = 12;
    plugin_append(ospf->neighbors, neighbor);
    plugin_append(p.desc->ospf_instance_lptr, ospf);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_OSPF *o = Rtr_Interface_Settings_OSPF_Get(intf, RTRC_DEFAULT_VALUES_CISCO_IOS);
        o->active = 1;
        o->cost = 25;
        o->te_metric = 30;
        o->priority = 7;
        o->retransmit_interval = 8.0;
        o->transmit_delay = 2.0;
        o->hello_interval = 5.0;
        o->dead_interval = 20.0;
        o->network_type = 0;
        o->demand_circuit = 1;
        o->area_str = plugin_text("0.0.0.1");
        o->send_filter_str = plugin_text("OSPF-OUT");
        o->receive_filter_str = plugin_text("OSPF-IN");
        o->db_filter_all_out = 1;
        o->mpls_ldp_sync = 1;
        std::snprintf(o->process_list_str, sizeof o->process_list_str, "1");
    }
}

void build_rip(const device_parts &p) {
    RtrT_RIP_Instance *rip = Rtr_RIP_Instance_Create();
    fill_redistribution(Rtr_RIP_Instance_Redistribution_Get(rip));
    plugin_append(p.desc->rip_instance_lptr, rip);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_RIP *r = Rtr_Interface_Settings_RIP_Get(intf);
        r->active = 1;
        r->send_version = 2;
        r->receive_version = 3;
        r->triggered = 1;
        r->split_horizon = 2;
        r->send_filter_str = plugin_text("RIP-OUT");
        r->receive_filter_str = plugin_text("RIP-IN");
        r->cost = 3;
        r->summarization = 1;
    }
}

void build_igrp(const device_parts &p) {
    RtrT_IGRP_Instance *igrp = Rtr_IGRP_Instance_Create();
    igrp->as_number = 10;
    plugin_append(igrp->networks, plugin_text("10.0.0.0"));
    fill_redistribution_igrp(igrp->redistribution);
    plugin_append(p.desc->igrp_instance_lptr, igrp);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_IGRP *g = Rtr_Interface_Settings_IGRP_Get(intf);
        g->send_filter_str = plugin_text("IGRP-OUT");
        g->receive_filter_str = plugin_text("IGRP-IN");
    }
}

void build_eigrp(const device_parts &p) {
    RtrT_EIGRP_Process *process = Rtr_EIGRP_Process_Create();
    process->process_id = 100;
    RtrT_EIGRP_Instance *instance = Rtr_EIGRP_Instance_Create();
    instance->as_number = 100;
    RtrT_EIGRP_Network *net = Rtr_EIGRP_Network_Create();
    net->address = Rtr_Address_String_To_Value("10.0.0.0");
    plugin_append(instance->networks, net);
    fill_redistribution_igrp(instance->redistribution);
    plugin_append(process->instances, instance);
    plugin_append(p.desc->eigrp_process_lptr, process);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_EIGRP_AS *as = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(100, intf);
        as->hello_interval = 7.0;
        as->hold_time = 21.0;
        as->bandwidth_percent = 40.0;
        as->split_horizon = 0;
        as->auth_mode = 1;
        Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(as, "KC");
        RtrT_EIGRP_Summary_Info *s = Rtr_EIGRP_Summary_Info_Create();
        s->address = Rtr_Address_String_To_Value("10.64.0.0");
        s->mask_text = plugin_text("255.192.0.0");
        plugin_append(as->summary_lptr, s);
        RtrT_Interface_EIGRP *e = Rtr_Interface_Settings_EIGRP_Get(intf);
        e->send_filter_str = plugin_text("EIGRP-OUT");
        e->receive_filter_str = plugin_text("EIGRP-IN");
    }
}

void build_isis(const device_parts &p) {
    RtrT_ISIS_Instance *isis = Rtr_ISIS_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    isis->process_tag = plugin_text("core");
    fill_redistribution(isis->redistribution);
    plugin_append(p.desc->isis_instance_lptr, isis);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_ISIS *s = Rtr_Interface_Settings_ISIS_Get(intf);
        s->active = 1;
        Rtr_Interface_ISIS_Process_ID_Set(s, "core");
        s->circuit_type = 1;
        Rtr_Interface_ISIS_Interface_Type_Set(s, 1);
        s->lsp_interval = 40;
        s->retransmit_interval = 9;
        s->retransmit_throttle_interval = 50;
        s->mesh_group = 3;
        s->hello_padding[0] = s->hello_padding[1] = 0;
        s->fastflood_threshold[0] = s->fastflood_threshold[1] = 8;
        s->ldp_sync[0] = s->ldp_sync[1] = 1;
        s->tag = 77;
        for (int level = 0; level < 2; ++level) {
            s->level[level].csnp_interval = 20.0;
            s->level[level].hello_interval = 4.0;
            s->level[level].hello_multiplier = 5;
            s->level[level].priority = 90;
            s->level[level].metric = 25;
            s->level[level].te_metric = 35;
            Rtr_Interface_ISIS_Level_Password_Set(s, level, "isis-key");
        }
        s->send_filter_str = plugin_text("ISIS-OUT");
        s->receive_filter_str = plugin_text("ISIS-IN");
    }
}

void build_hsrp(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_HSRP *h = Rtr_Interface_HSRP_Create();
        h->active = 1;
        h->use_intf_mac = 1;
        h->icmp_redirects_ptr = Rtr_HSRP_ICMP_Redirects_Create();
        h->icmp_redirects_ptr->status = 1;
        h->icmp_redirects_ptr->redirect_to_hsrp = 0;
        h->icmp_redirects_ptr->redirect_to_non_hsrp = 0;
        h->icmp_redirects_ptr->advertisement_interval = 30.0;
        h->icmp_redirects_ptr->holddown_interval = 90.0;
        h->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();
        h->standby_delay_ptr->status = 1;
        h->standby_delay_ptr->interface_delay = 3.0;
        h->standby_delay_ptr->reload_delay = 9.0;
        RtrT_HSRP_Group *g = Rtr_HSRP_Group_Create();
        g->number = 20;
        Rtr_HSRP_Group_Name_Set(g, "grp20");
        Rtr_HSRP_Group_Auth_Key_Set(g, "hsrp-key");
        g->priority = 120;
        g->preempt = 1;
        g->preempt_delay = 15.0;
        g->preempt_sync_delay = 5.0;
        g->hello_interval = 1.0;
        g->hold_time = 4.0;
        g->mac_refresh_interval = 20.0;
        g->advertisement_interval = 6.0;
        RtrT_Address *primary = Rtr_Address_Create();
        primary->value = Rtr_Address_String_To_Value("10.1.0.254");
        plugin_append(g->virtual_addr_lptr, primary);
        RtrT_Address *secondary = Rtr_Address_Create();
        secondary->value = Rtr_Address_String_To_Value("10.9.0.254");
        plugin_append(g->virtual_addr_lptr, secondary);
        RtrT_HSRP_Tracked_Interface *t = Rtr_HSRP_Tracked_Intf_Create();
        Rtr_HSRP_Tracked_Interface_Name_Set(t, "Serial0/0/0");
        t->priority_decrement = 30;
        plugin_append(g->tracked_intf_lptr, t);
        plugin_append(h->group_lptr, g);
        intf->hsrp_ptr = h;
    }
}

void build_vrrp(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_VRRP *v = Rtr_Interface_Settings_VRRP_Get(intf, RTRC_DEFAULT_VALUES_CISCO_IOS);
        v->enabled = 1;
        v->interface_delay = 2.0;
        v->router_reload_delay = 8.0;
        RtrT_VRRP_Group *g = Rtr_VRRP_Group_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
        Rtr_VRRP_Group_Number_Set(g, 5);
        g->priority = 150;
        g->advertisement_interval = 3.0;
        g->preemption_hold_time = 10.0;
        g->status = 1;
        g->preemption = 1;
        g->accept_data = 1;
        g->learn_adv_interval = 1;
        g->ping_reply = 1;
        g->auth_type = 2;
        g->auth_key = plugin_text("vrrp-key");
        g->description = plugin_text("edge");
        plugin_append(g->virtual_addr_lptr, plugin_text("10.1.0.253"));
        plugin_append(g->virtual_addr_lptr, plugin_text("10.9.0.253"));
        Rtr_Interface_VRRP_Group_Add(v, g);
    }
}

void build_mpls_interfaces(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_MPLS *m = Rtr_Interface_Settings_MPLS_Get(intf);
        m->status = 1;
        m->te_link_cost = 20;
        plugin_append(m->resource_class_lptr, plugin_text("gold"));
        plugin_append(m->bypass_tunnel_lptr, plugin_text("Tunnel100"));
        m->flooding_threshold_up_str = plugin_text("50 75 100");
        m->flooding_threshold_down_str = plugin_text("90 50");
        RtrT_Interface_RSVP *r = Rtr_Interface_Settings_RSVP_Get(intf);
        r->status = 1;
        r->percent = 0;
        r->base_bandwidth = 1000000.0;
        r->max_reservable_bw = 800000.0;
        r->max_bw_per_flow = 100000.0;
        r->sub_pool_bw = 200000.0;
        r->link_protection_ptr = Rtr_Interface_RSVP_Link_Protection_Create();
        r->link_protection_ptr->bandwidth = 1000;
        r->link_protection_ptr->class_of_service = 3;
        RtrT_RSVP_Bandwidth_Params *bc = Rtr_RSVP_Bandwidth_Params_Create();
        bc->value_str = plugin_text("500000");
        bc->mode = 1;
        bc->pool_type = 2;
        plugin_append(r->bw_constraint_lptr, bc);
        r->signalling_dscp = 48;
        r->rate_limit = 100;
        r->rate_limit_interval = 20;
        RtrT_Interface_LDP *l = Rtr_Interface_Settings_LDP_Get(intf);
        l->status = 1;
        l->hello_interval = 7.0;
        l->hello_hold_time = 21.0;
        l->transport_address_str = plugin_text("10.4.0.1");
    }
}

void build_static_routes(const device_parts &p) {
    const struct {
        int32_t next_hop_type;
        const char *vrf;
    } routes[] = {{RTRC_STATIC_NEXT_HOP_ADDRESS, nullptr},
                  {RTRC_STATIC_NEXT_HOP_INTERFACE, nullptr},
                  {RTRC_STATIC_NEXT_HOP_NONE, nullptr},
                  {RTRC_STATIC_NEXT_HOP_TABLE, nullptr},
                  {RTRC_STATIC_NEXT_HOP_ADDRESS, "CUST"}};
    int32_t n = 0;
    for (const auto &r : routes) {
        RtrT_Static_Route *route = Rtr_Static_Route_Create();
        route->destination.value = Rtr_Address_String_To_Value("172.16.0.0") + (static_cast<uint32_t>(++n) << 8);
        route->destination.mask = Rtr_Address_String_To_Value("255.255.255.0");
        route->next_hop_type = r.next_hop_type;
        route->next_hop_addr = Rtr_Address_String_To_Value("10.1.0.2");
        route->intf_name = plugin_text("GigabitEthernet0/0");
        route->table_name = plugin_text("inet.3");
        if (r.vrf) route->VRF_name = plugin_text(r.vrf);
        route->admin_weight = 200;
        route->route_tag = 44;
        route->permanent = 0;
        plugin_append(route->community_lptr, plugin_text("65000:1"));
        route->metric = 5;
        plugin_append(p.desc->static_route_lptr, route);
    }
}

void build_bgp(const device_parts &p) {
    p.desc->bgp_ptr = Rtr_BGP_Create();
    RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
    af->af = 1;
    af->af_type = 2;
    af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_BGP_Network *net = Rtr_BGP_Network_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    net->network = Rtr_Address_String_To_Value("10.1.0.0");
    net->mask = Rtr_Address_String_To_Value("255.255.255.0");
    plugin_append(af->global_af_props_ptr->network_lptr, net);
    plugin_append(p.desc->bgp_ptr->af_lptr, af);
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    nb->address = Rtr_Address_String_To_Value("10.3.0.2");
    nb->remote_as = 65002;
    nb->password = plugin_text("bgp-key");
    nb->props.ebgp_multihop = 3;
    nb->props.next_hop_self = 1;
    nb->props.update_source = plugin_text("Loopback0");
    nb->props.prefix_limit = 1000;
    nb->props.prefix_threshold = 80;
    nb->props.keepalive = 20;
    nb->props.hold_time = 60;
    nb->props.min_route_adv_interval = 10;
    nb->props.description = plugin_text("transit");
    plugin_append(p.desc->bgp_ptr->neighbor_lptr, nb);
    Rtr_Description_AS_Number_Set(p.desc, 65001);
}

/* The firewall, NetScreen, crypto-map and VPLS settings of the interfaces. */
void build_firewall_interfaces(const device_parts &p) {
    int32_t level = 0;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        intf->firewall_intf_name = plugin_text("inside");
        Rtr_Interface_Security_Zone_Set(intf, "trust");
        RtrT_PIX_Interface *pix = Rtr_PIX_Interface_Create();
        pix->security_level = 50 + level++;
        pix->anti_spoof = 1;
        pix->frag_settings = Rtr_PIX_Interface_Frag_Settings_Create();
        pix->frag_settings->max_fragments = 12;
        pix->frag_settings->database_size = 100;
        pix->frag_settings->timeout = 9;
        RtrT_PIX_Interface_Filter *filter = Rtr_PIX_Interface_Filter_Create();
        filter->list_id = 101;
        filter->dest = 1;
        plugin_append(pix->filters, filter);
        plugin_append(pix->inside_networks, plugin_text("LAN-NETS"));
        intf->pix_ptr = pix;
        RtrT_Interface_Nscr *nscr = Rtr_Interface_Nscr_Create();
        nscr->security_zone = plugin_text("trust");
        nscr->pbr_policy = plugin_text("PBR-1");
        RtrT_Nscr_NHTB_Entry *nhtb = Rtr_Nscr_NHTB_Entry_Create();
        nhtb->vpn_tunnel = plugin_text("vpn-a");
        nhtb->peer_address = plugin_text("192.0.2.9");
        plugin_append(nscr->nhtb_entries, nhtb);
        intf->nscr_ptr = nscr;
        intf->security_ptr = Rtr_Interface_Security_Create();
        intf->security_ptr->crypto_map_set_str = plugin_text("VPN-MAP");
        intf->security_ptr->crypto_connect_vlan = 40;
        Rtr_Interface_BGP_L2VPN_VPLS_Interface *vpls = Rtr_Interface_BGP_VPLS_Create();
        vpls->status = 0;
        vpls->site_name_str = plugin_text("site-a");
        vpls->remote_site_id = 4;
        vpls->send_filter_str = plugin_text("VPLS-OUT");
        vpls->receive_filter_str = plugin_text("VPLS-IN");
        intf->bgp_vpls_ptr = vpls;
    }
}

void build_multicast_interfaces(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_MC *mc = Rtr_Interface_MC_Get(intf, DCIC_VENDOR_CISCO);
        mc->ttl_threshold = 16;
        mc->cgmp_status = 1;
        mc->cgmp_proxy = 1;
        RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Get(intf, DCIC_VENDOR_CISCO);
        igmp->status = 1;
        igmp->version = 3;
        igmp->fast_switch_all = 1;
        igmp->allowed_groups_acl_str = plugin_text("IGMP-GROUPS");
        igmp->immediate_leave_acl_str = plugin_text("IGMP-LEAVE");
        igmp->explicit_tracking = 1;
        RtrT_Interface_MC_PIM *pim = Rtr_Interface_MC_PIM_Get(p.desc, intf, DCIC_VENDOR_CISCO);
        pim->mode = 3;
        pim->version = 1;
        pim->priority = 9;
        pim->hello_interval = 15000;
        pim->neighbor_filter_acl_str = plugin_text("PIM-NBR");
        pim->bootstrap_border = 1;
        pim->rp_boundary_acl_str = plugin_text("RP-BOUNDARY");
        pim->state_refresh_interval = 30;
        pim->nbma_mode = 1;
        RtrT_Interface_MC_DVMRP *dvmrp = Rtr_Interface_MC_DVMRP_Get(intf, DCIC_VENDOR_CISCO);
        dvmrp->status = 1;
        dvmrp->hold_time = 120;
        dvmrp->metric = 3;
        dvmrp->mode = 1;
    }
}

/* SNMP, logging, timestamps and the TACACS+ and RADIUS servers of the router half (1) and the
 * switch half (2) of the management record. */
void build_management(const device_parts &p) {
    if (!p.device->edm_common_ptr) Rtr_Device_Common_Set(p.device, Rtr_Edm_Common_Create());
    RtrT_Edm_Common *c = p.device->edm_common_ptr;
    for (int32_t half : {1, 2}) {
        RtrT_Edm_Snmp_Server_Community *community = Rtr_Edm_snmp_server_community_create_add(c, half);
        Rtr_Snmp_Server_Community_String_Set(community, "netops");
        community->privilege = 1;
        Rtr_Snmp_Server_Community_View_Name_Set(community, "v1");
        community->acl = plugin_text("10");
        RtrT_Edm_Snmp_Server_Host *host = Rtr_Edm_snmp_server_host_create_add(c, half);
        Rtr_Snmp_Server_Host_Name_Set(host, "10.9.9.1");
        Rtr_Snmp_Server_Host_Community_String_Set(host, "netops");
        host->version = 2;
        host->informs = 1;
        RtrT_Edm_Snmp_Server *snmp = Rtr_Edm_snmp_server_access(c, half);
        Rtr_Snmp_Server_Contact_Set(snmp, "noc@example.net");
        Rtr_Snmp_Server_Location_Set(snmp, "rack 4");
        Rtr_Snmp_Server_Trap_Source_Intf_Set(snmp, "Loopback0");
        snmp->reload_allowed = 1;
        RtrT_Edm_Snmp_Server_View *view = Rtr_Snmp_Server_View_Get_By_Name(snmp, "v1");
        RtrT_Edm_Snmp_Server_View_Subtree *subtree = Rtr_Snmp_Server_View_Subtree_Create();
        Rtr_Snmp_Server_View_Subtree_Oid_Set(subtree, "1.3.6.1");
        subtree->included = 1;
        plugin_append(view->subtrees, subtree);
        RtrT_Edm_Snmp_ACL *acl = Rtr_Edm_Snmp_ACL_Create_Add(c, half);
        acl->number = 10;
        RtrT_Edm_Snmp_ACL_IP_Addr *permit = Rtr_Snmp_ACL_IP_Addr_Create();
        permit->ip_addr = plugin_text("192.0.2.0");
        permit->ip_netmask = plugin_text("255.255.255.0");
        plugin_append(acl->addresses, permit);

        RtrT_Edm_Logging *log = Rtr_Edm_logging_get(c, half, 0);
        log->status = 1;
        log->console_level = 3;
        log->terminal_level = 4;
        log->buffer_level = 5;
        log->syslog_level = 6;
        log->buffer_size = 8192;
        Rtr_Logging_Syslog_Host_Create_Add(log, "10.9.9.2");
        Rtr_Logging_Syslog_Facility_Set(log, "local6");
        Rtr_Logging_Syslog_Source_Intf_Set(log, "Loopback0");
        Rtr_Edm_timestamps_get(c, half)->status = 1;
        *Rtr_Edm_log_timestamps_get(c, half) = {1, 1, 1, 1, 0};
        *Rtr_Edm_debug_timestamps_get(c, half) = {1, 0, 0, 0, 1};

        RtrT_Edm_TACACS_Host_Information *tacacs = Rtr_Edm_tacacs_host_info_create_add(c, half);
        tacacs->name = plugin_text("10.9.9.3");
        tacacs->port = 4949;
        tacacs->timeout = 7;
        tacacs->key = plugin_text("tacacs-key");
        RtrT_Edm_TACACS_Group_Table *tacacs_group = Rtr_Edm_tacacs_group_table_create_add(c, half);
        tacacs_group->name = plugin_text("TAC");
        tacacs_group->deadtime = 5;
        Rtr_Edm_tacacs_group_table_address_insert(c, half, "10.9.9.3");
        RtrT_Edm_Radius_Host_Information *radius = Rtr_Edm_radius_host_info_create_add(c, half);
        Rtr_Radius_Host_Information_Name_Set(radius, "10.9.9.4");
        radius->auth_port = 1812;
        radius->acct_port = 1813;
        radius->timeout = 4;
        radius->retransmit = 2;
        radius->key = plugin_text("radius-key");
        radius->non_standard = 1;
    }
}

/* NHRP on the tunnel. */
void build_nhrp(const device_parts &p) {
    RtrT_Interface_NHRP *n = Rtr_Interface_NHRP_Get(p.intf.tunnel);
    Rtr_NHRP_Network_ID_Set(n, 400.0);
    Rtr_NHRP_Server_Mode_Set(n, 1);
    Rtr_NHRP_Server_Caching_Set(n, 0);
    Rtr_NHRP_Multicast_Dynamic_Mapping_Set(n, 1);
    Rtr_NHRP_Packet_Limit_Set(n, 8, 20);
    Rtr_NHRP_Registration_Unique_Set(n, 1);
    Rtr_NHRP_Holdtime_Set(n, 600);
    Rtr_NHRP_Record_Set(n, 0);
    Rtr_NHRP_Authentication_String_Set(n, "nhrp-key");
    Rtr_NHRP_Responding_Interface_Set(n, "Loopback0");
    const RtrT_Address server{Rtr_Address_String_To_Value("10.5.0.9"), 0xFFFFFFFFu};
    const RtrT_Address none{0xFFFFFFFFu, 0xFFFFFFFFu};
    Rtr_NHRP_Server_Add(n, Rtr_NHRP_Server_Create(server, none));
    Rtr_NHRP_Static_Next_Hop_Mapping_Add(n, Rtr_NHRP_Static_Next_Hop_Mapping_Create("10.5.0.9", "192.0.2.9", "255.255.255.0"));
    RtrT_Address *multicast = Rtr_Address_Create();
    multicast->value = Rtr_Address_String_To_Value("192.0.2.9");
    Rtr_NHRP_Multicast_Destination_Add(n, multicast);
    Rtr_NHRP_Access_List_Add(n, 110);
}

/* The device's QoS profiles and every interface's QoS scheme. */
void build_qos(const device_parts &p) {
    RtrT_QoS *qos = Rtr_Description_QoS_Get(p.desc);
    RtrT_QoS_Policer *policer = Rtr_QoS_Policer_Get(qos, "POLICE-1");
    RtrT_QoS_WRED_Profile *wred = Rtr_QoS_WRED_Profile_Create();
    Rtr_QoS_WRED_Profile_Name_Set(wred, "WRED-1");
    plugin_append(qos->wred_profiles, wred);
    RtrT_QoS_Flow_Based_WFQ_Profile *wfq = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
    Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(wfq, "WFQ-1");
    plugin_append(qos->flow_based_wfq_profiles, wfq);
    RtrT_QoS_DWFQ_Profile *dwfq = Rtr_QoS_DWFQ_Profile_Create();
    Rtr_QoS_DWFQ_Profile_Name_Set(dwfq, "DWFQ-1");
    dwfq->type = 1;
    plugin_append(qos->dwfq_profiles, dwfq);
    RtrT_QoS_Traffic_Shaper *shaper = Rtr_QoS_Traffic_Shaper_Create();
    Rtr_QoS_Traffic_Shaper_Name_Set(shaper, "SHAPE-1");
    plugin_append(qos->traffic_shapers, shaper);
    for (RtrT_Interface *intf : p.intf.all()) {
        RtrT_Interface_QoS *q = Rtr_Interface_Settings_QoS_Get(intf);
        q->max_reserved_bandwidth = 80;
        plugin_append(q->outbound_policies, plugin_text("POLICY-OUT"));
        plugin_append(q->inbound_policies, plugin_text("POLICY-IN"));
        q->priority_list = 3;
        q->custom_list = 4;
        q->outbound_policer = policer;
        q->inbound_policer = policer;
        q->wred_profile = wred;
        q->flow_based_wfq_profile = wfq;
        q->dwfq_profile = dwfq;
        plugin_append(q->traffic_shapers, shaper);
        q->hold_queue_in = 150;
        q->hold_queue_out = 250;
    }
}

/* A family and how its records are filled. */
struct family {
    const char *name;
    void (*build)(const device_parts &);
};

const family kFamilies[] = {
    {"interface settings", build_interface_settings},
    {"OSPF", build_ospf},
    {"RIP", build_rip},
    {"IGRP", build_igrp},
    {"EIGRP", build_eigrp},
    {"IS-IS", build_isis},
    {"HSRP", build_hsrp},
    {"VRRP", build_vrrp},
    {"MPLS, RSVP and LDP interfaces", build_mpls_interfaces},
    {"static routes", build_static_routes},
    {"BGP", build_bgp},
    {"firewall interfaces", build_firewall_interfaces},
    {"multicast interfaces", build_multicast_interfaces},
    {"management", build_management},
    {"NHRP", build_nhrp},
    {"QoS", build_qos},
};

/* A node kind the import writes devices into: the device type the plugins give and whether it
 * is a dual-module router switch (another machine type, the same node model). */
struct node_kind {
    const char *name;
    int32_t device_type;
    bool dual_msfc;
};

const node_kind kNodeKinds[] = {
    {"router", RTRC_DEVICE_ROUTER, false},
    {"router switch", RTRC_DEVICE_ROUTER_SWITCH, false},
    {"multi-module switch", RTRC_DEVICE_ROUTER_SWITCH, true},
    {"firewall", RTRC_DEVICE_FIREWALL, false},
    {"firewall switch", RTRC_DEVICE_FIREWALL_SWITCH, false},
    {"switch", RTRC_DEVICE_SWITCH, false},
};

/* Every refused operation while installed, with the innermost traced writer. */
struct refusal_log {
    std::vector<std::string> lines;

    static void note(const char *where, const char *path, const char *what, void *context) {
        auto *log = static_cast<refusal_log *>(context);
        const char *writer = Vos_Fstack_Frame_Get(0);
        log->lines.push_back(std::string("refused ") + what + " of '" + path + "' on " + where + " by " +
                             (writer ? writer : "(untraced)"));
    }
};

class ModelRefusalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Model_New(&model_, "model_refusals");
        Ets_Msg_Entries_Clear();
        saved_subinterfaces_ = RtrE_Subinterfaces_Create;
        RtrE_Subinterfaces_Create = 1;
        imp_ = Ets_Nt_Import_Model_Create();
    }
    void TearDown() override {
        Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr);
        Ets_Nt_Import_Model_Destroy(imp_);
        RtrE_Subinterfaces_Create = saved_subinterfaces_;
    }

    /* Builds a device of `kind` with every interface kind and the families' records, creates its
     * node as the import does and writes it; returns what the model refused and every message. */
    std::vector<std::string> write_device(const node_kind &kind, const std::vector<const family *> &families,
                                          const std::string &host) {
        RtrT_Device *device = Rtr_Device_Create();
        device->device_type = kind.device_type;
        RtrT_Router_Desc *d = Rtr_Description_Create();
        Rtr_Device_Router_Set(device, d);
        Rtr_Device_Orig_Hostname_Set(device, host.c_str());
        Rtr_Description_Hostname_Set(d, host.c_str());
        Rtr_Device_Vendor_Name_Set(device, "Cisco Systems");
        d->dual_msfc = kind.dual_msfc ? 1 : 0;
        if (kind.device_type == RTRC_DEVICE_ROUTER_SWITCH || kind.device_type == RTRC_DEVICE_SWITCH) {
            auto *sw = new EdmCiscoDevice();
            sw->set_name(MtsString(host.c_str()));
            device->edm_device_ptr = sw;
        }
        const device_parts parts{device, d, build_interfaces(d)};
        for (const family *f : families) f->build(parts);

        Ets_Msg_Entries_Clear();
        refusal_log log;
        Ets_Obj_Refused_Attrs_Hook_Set(&refusal_log::note, &log);
        Rtr_Router_Ports_Set(d);
        EtsT_Obj_Handle node = Rtr_Network_Import_Device(imp_, device, nullptr);
        EXPECT_EQ(Ets_Obj_Invalid(node), 0) << host;
        Rtr_Device_Attrs_Set(device, node);
        Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr);
        rtr_state_device_release(device);

        /* Each refusal once, though every interface of a kind repeats it. */
        std::set<std::string> found(log.lines.begin(), log.lines.end());
        for (const std::string &m : message_entries()) found.insert("message: " + m);
        return {found.begin(), found.end()};
    }

    EtsT_Obj_Handle model_{};
    EtsT_Nt_Import_Model *imp_ = nullptr;
    int32_t saved_subinterfaces_ = 0;
};

TEST_F(ModelRefusalsTest, NoShippedNodeModelRefusesAWriteOfAnyFamily) {
    int serial = 0;
    for (const node_kind &kind : kNodeKinds) {
        std::vector<const family *> every;
        for (const family &f : kFamilies) {
            every.push_back(&f);
            const std::string host = "f" + std::to_string(++serial);
            for (const std::string &line : write_device(kind, {&f}, host))
                ADD_FAILURE() << kind.name << " / " << f.name << ": " << line;
        }
        /* All families on one device: a writer that depends on another family's records. */
        for (const std::string &line : write_device(kind, every, "all" + std::to_string(++serial)))
            ADD_FAILURE() << kind.name << " / every family: " << line;
    }
}

} // namespace
