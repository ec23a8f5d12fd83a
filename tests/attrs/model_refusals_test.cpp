/* Every family's writers against the shipped node models: for each node kind a device can be
 * written into, a device with an interface of every kind and one family's records filled (every
 * field its writers read set to a configured value) goes through the import's node creation and
 * device writer, with the host reporting each attribute operation the node model refuses. A
 * refused write loses what the file configured; a refused read usually means the write after it
 * never happened. A new family adds one row to kFamilies. The objects written beside the nodes
 * are checked the same way: an LSP object from a full LSP record, and the mapping rows each kind
 * of PVC link writes into the interfaces at its ends. Every write is also checked for a value
 * that looks wrong for its column (a -1 the column has no symbol for, a number outside its
 * declared range).
 *
 * With PELLARIN_WRITTEN_COLUMNS naming a file, the tests add to it every column each written
 * object holds a value in, with the family whose records filled it: scripts/unfed-columns
 * compares these with the columns imports of the shipped configurations fill. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "core/rtr_fixed_defaults.h"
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
#include "ets_path.h"
#include "ets_topo.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_ipx_intf.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_dns.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"
#include "mpls/lsp_writer.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_records.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_rsvp_instance.h"
#include "mpls/rtr_services_intf_params.h"
#include "multicast/rtr_mc.h"
#include "multicast/rtr_mc_intf.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"
#include "network/rtr_network_ports.h"
#include "network/rtr_pvc.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_schedulers.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_static_route.h"
#include "routing/rtr_vrrp.h"
#include "run/rtr_description_lists.h"
#include "run/rtr_device_attrs.h"
#include "run/rtr_network_import.h"
#include "run/state_import_filters.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_firewall_filter.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"
#include "support/cell_text.h"
#include "support/messages.h"
#include "support/plugin_records.h"
#include "support/record_fields.h"
#include "support/skips.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"
#include "vos.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/rtr_ldp_vpn.h"
#include "vpn/rtr_services.h"

namespace {

/* ---- full records ---------------------------------------------------------------------------- */

/* The records the builders below fill are "full": every field a writer can read holds a value
 * that is not the one its record is born with, so that each column a writer can fill is written
 * (scripts/unfed-columns counts those columns) and a field added to a record later cannot stay
 * unwritten unnoticed. While a full_records check is installed, a builder notes a record it fills
 * (`made` / `noted`) with the Create that makes it; once the device is built, each noted record
 * is compared field by field with one fresh from the same Create. Records of one type count
 * together: a field is filled when one of them sets it. A field left at its creation value is a
 * failure, unless kUnfilledFields names it with why. A pointer compares by address, so a record
 * the constructor allocates counts as set: its own fields are checked only when it is noted
 * too. Record types no builder notes are not checked. */
class full_records {
public:
    template <typename T>
    void note(const T *record, test_support::record_dump fresh) {
        if (!record) return;
        records_.push_back({std::move(fresh), [record] { return test_support::record_fields(record); }});
    }

    /* Compares every noted record with its fresh twin; returns each failure. */
    std::vector<std::string> failures() const;

private:
    struct noted_record {
        test_support::record_dump fresh;
        std::function<test_support::record_dump()> now;
    };
    std::vector<noted_record> records_;
};

full_records *g_full_records = nullptr; /* the check the builders note into, when installed */

/* Notes `record`, filled by a builder, with `create(args...)` for its fresh twin; returns it. */
template <typename T, typename Create, typename Destroy, typename... Args>
T *noted(T *record, Create create, Destroy destroy, Args... args) {
    if (g_full_records && record) {
        T *fresh = create(args...);
        if (fresh) g_full_records->note(record, test_support::record_fields(static_cast<const T *>(fresh)));
        destroy(fresh);
    }
    return record;
}

/* `create(args...)`, noted. */
template <typename Create, typename Destroy, typename... Args>
auto made(Create create, Destroy destroy, Args... args) {
    return noted(create(args...), create, destroy, args...);
}

/* Releases a record the host allocated plainly and that has no destroy of its own. */
void free_plain(void *record) { prg_mem_free(record); }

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
    /* Interfaces only the interface builders fill, left out of all() and numbered(). */
    RtrT_Interface *pagp_member = nullptr; /* second port of the channel, bundled by PAgP */
    RtrT_Interface *unnumbered = nullptr;  /* serial port borrowing the loopback's address */
    RtrT_Interface *gre_tunnel = nullptr;  /* GRE tunnel from an address, carrying IP and IPX */

    std::vector<RtrT_Interface *> all() const {
        return {physical, physical_sub, member, aggregate, aggregate_sub, serial, loopback, tunnel, vlan, bvi, service};
    }
    /* The interfaces that carry an address of their own (the member port carries none). */
    std::vector<RtrT_Interface *> numbered() const {
        return {physical, physical_sub, aggregate, aggregate_sub, serial, loopback, tunnel, vlan, bvi, service};
    }
};

/* ---- interfaces ------------------------------------------------------------------------------ */

/* A subinterface fresh from its constructor, under a throwaway parent that is released with it. */
RtrT_Interface *fresh_subinterface() { return Rtr_Interface_Logical_Subinterface_Create(Rtr_Interface_Physical_Create()); }
void destroy_fresh_subinterface(RtrT_Interface *sub) {
    RtrT_Interface *parent = sub ? Rtr_Interface_Parent_Interface_Get(sub) : nullptr;
    Rtr_Interface_Destroy(sub);
    if (parent) prg_list_destroy(Rtr_Interface_Subinterfaces_Get(parent), 0);
    if (parent) parent->parent_or_subintfs = nullptr;
    Rtr_Interface_Destroy(parent);
}

/* Notes an interface with the constructor that made it; a subinterface with a fresh one. */
RtrT_Interface *noted_interface(RtrT_Interface *intf, RtrT_Interface *(*create)()) {
    if (intf && intf->kind == RTRC_INTF_LOGICAL_SUBINTERFACE) return noted(intf, fresh_subinterface, destroy_fresh_subinterface);
    return noted(intf, create, Rtr_Interface_Destroy);
}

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

/* add_interface, the interface and its primary address noted. */
RtrT_Interface *add_noted_interface(RtrT_Router_Desc *d, RtrT_Interface *intf, RtrT_Interface *(*create)(), const char *name,
                                    int media, const char *address, bool physical_view) {
    noted_interface(intf, create);
    add_interface(d, intf, name, media, address, physical_view);
    if (address)
        noted(static_cast<RtrT_Address *>(prg_list_access(intf->address_lptr, 0)), Rtr_Address_Create, Rtr_Address_Destroy);
    return intf;
}

/* The EtherChannel settings: a member port in LACP (active, fast) and one in PAgP (desirable,
 * not silent) bundled into the port channel, which carries the channel's aggregation. */
void build_etherchannel(const device_interfaces &i, RtrT_Interface *pagp_member) {
    RtrT_Interface_EtherChannel *bundle =
        noted(Rtr_Interface_EtherChannel_Get(i.member), Rtr_Interface_EtherChannel_Create, Rtr_Interface_EtherChannel_Destroy);
    Rtr_Interface_EtherChannel_Parent_Name_Set(bundle, "Port-channel1");
    Rtr_Interface_EtherChannel_Parent_Set(bundle, i.aggregate);
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(bundle, i.member);
    bundle->channel_intf_ptr = i.aggregate;
    RtrT_Intf_Aggr_Eth_Params *lacp_params =
        noted(Rtr_Interface_EtherChannel_Eth_Parms_Get(bundle, 0), Rtr_Interface_EtherChannel_Eth_Parms_Create,
              Rtr_Interface_EtherChannel_Eth_Parms_Destroy, 0);
    RtrT_Interface_Aggr_LACP *lacp =
        noted(Rtr_Interface_EtherChannel_Eth_LACP_Get(lacp_params), Rtr_Interface_EtherChannel_Eth_LACP_Create,
              Rtr_Interface_EtherChannel_Eth_LACP_Destroy);
    lacp->mode = 4;
    lacp->port_priority = 100;
    lacp->transmit_rate = 1;

    RtrT_Interface_EtherChannel *pagp_bundle =
        noted(Rtr_Interface_EtherChannel_Get(pagp_member), Rtr_Interface_EtherChannel_Create, Rtr_Interface_EtherChannel_Destroy);
    Rtr_Interface_EtherChannel_Parent_Name_Set(pagp_bundle, "Port-channel1");
    RtrT_Intf_Aggr_Eth_Params *pagp_params =
        noted(Rtr_Interface_EtherChannel_Eth_Parms_Get(pagp_bundle, 0), Rtr_Interface_EtherChannel_Eth_Parms_Create,
              Rtr_Interface_EtherChannel_Eth_Parms_Destroy, 0);
    pagp_params->protocol = 1; /* `channel-protocol pagp` after the bundle was made */
    RtrT_Interface_Aggr_PAgP *pagp =
        made(Rtr_Interface_EtherChannel_Eth_PAGP_Create, Rtr_Interface_EtherChannel_Eth_PAGP_Destroy);
    pagp->mode = 3;
    pagp->silent = 0;
    pagp_params->pagp_ptr = pagp;

    RtrT_Interface_EtherChannel *channel =
        noted(Rtr_Interface_EtherChannel_Get(i.aggregate), Rtr_Interface_EtherChannel_Create, Rtr_Interface_EtherChannel_Destroy);
    plugin_append(channel->member_lptr, i.member);
    plugin_append(channel->member_lptr, pagp_member);
    RtrT_Interface_Channel_Aggr_Parm *aggr =
        noted(Rtr_Interface_Channel_Aggr_Parm_Get(channel), Rtr_Interface_Channel_Aggr_Parm_Create,
              Rtr_Interface_Channel_Aggr_Parm_Destroy);
    aggr->aggregation_type = 0;
    aggr->minimum_links = 2;
    aggr->distribution_algorithm = 4;
    aggr->admin_key = 10;

    /* A serial port in multilink group 1. */
    RtrT_Interface_EtherChannel *multilink =
        noted(Rtr_Interface_EtherChannel_Get(i.serial), Rtr_Interface_EtherChannel_Create, Rtr_Interface_EtherChannel_Destroy);
    noted(Rtr_Interface_EtherChannel_Ser_Parms_Get(multilink), Rtr_Interface_EtherChannel_Ser_Parms_Create,
          Rtr_Interface_EtherChannel_Ser_Parms_Destroy)
        ->value = 1;
}

device_interfaces build_interfaces(RtrT_Router_Desc *d) {
    device_interfaces i;
    i.physical = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "GigabitEthernet0/0",
                                     RTRC_MEDIA_ETHERNET, "10.1.0.1", true);
    i.physical_sub = add_noted_interface(d, Rtr_Interface_Logical_Subinterface_Create(i.physical), nullptr,
                                         "GigabitEthernet0/0.10", RTRC_MEDIA_ETHERNET, "10.1.10.1", false);
    i.member = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "GigabitEthernet0/1",
                                   RTRC_MEDIA_ETHERNET, nullptr, true);
    i.aggregate = add_noted_interface(d, Rtr_Interface_Aggregate_Create(), Rtr_Interface_Aggregate_Create, "Port-channel1",
                                      RTRC_MEDIA_ETHERCHANNEL, "10.2.0.1", false);
    i.aggregate_sub = add_noted_interface(d, Rtr_Interface_Logical_Subinterface_Create(i.aggregate), nullptr, "Port-channel1.20",
                                          RTRC_MEDIA_ETHERCHANNEL, "10.2.20.1", false);
    i.serial = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "Serial0/0/0",
                                   RTRC_MEDIA_SERIAL, "10.3.0.1", true);
    Rtr_Interface_Scope_Set(i.serial, 1);
    i.loopback = add_noted_interface(d, Rtr_Interface_Loopback_Create(), Rtr_Interface_Loopback_Create, "Loopback0",
                                     RTRC_MEDIA_LOOPBACK, "10.4.0.1", false);
    i.tunnel = add_noted_interface(d, Rtr_Interface_Tunnel_Create(), Rtr_Interface_Tunnel_Create, "Tunnel0", RTRC_MEDIA_TUNNEL,
                                   "10.5.0.1", false);
    i.vlan = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "Vlan30", RTRC_MEDIA_VLAN,
                                 "10.6.0.1", true);
    i.bvi = add_noted_interface(d, Rtr_Interface_BVI_Create(), Rtr_Interface_BVI_Create, "BVI1", 0, "10.7.0.1", false);
    i.service = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "ies-lan",
                                    RTRC_MEDIA_ETHERNET, "10.8.0.1", false);
    i.service->kind = RTRC_INTF_SERVICE; /* no constructor makes a service interface */
    i.service->service_ptr = made(Rtr_Services_Interface_Params_Create, Rtr_Services_Interface_Params_Destroy);
    i.service->service_ptr->value_a = 1;
    i.service->service_ptr->value_h = 300;
    i.pagp_member = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "GigabitEthernet0/2",
                                        RTRC_MEDIA_ETHERNET, nullptr, true);
    build_etherchannel(i, i.pagp_member);
    i.unnumbered = add_noted_interface(d, Rtr_Interface_Physical_Create(), Rtr_Interface_Physical_Create, "Serial0/0/1",
                                       RTRC_MEDIA_SERIAL, nullptr, true);
    Rtr_Interface_Status_Set(i.unnumbered, 2);
    i.unnumbered->unnumbered_intf_name = plugin_text("Loopback0");

    RtrT_Interface_Layer2_Mappings *dot1q = noted(Rtr_Interface_Settings_Layer2_Mappings_Get(i.physical_sub),
                                                  Rtr_Interface_Layer2_Mappings_Create, Rtr_Interface_Layer2_Mappings_Destroy);
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(dot1q, RTRC_LAYER2_ENCAP_VLAN);
    Rtr_Interface_Layer2_Mappings_VLAN_Add(dot1q, 10, 0);
    Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(dot1q);
    RtrT_Interface_Layer2_Mappings *group = noted(Rtr_Interface_Settings_Layer2_Mappings_Get(i.physical),
                                                  Rtr_Interface_Layer2_Mappings_Create, Rtr_Interface_Layer2_Mappings_Destroy);
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(group, 1);

    RtrT_Interface_Tunnel_Params *tunnel =
        noted(i.tunnel->tunnel_params_ptr, Rtr_Interface_Tunnel_Params_Create, Rtr_Interface_Tunnel_Params_Destroy);
    Rtr_Interface_Tunnel_Src_Intf_Name_Set(tunnel, "GigabitEthernet0/0");
    tunnel->dest_address = Rtr_Address_String_To_Value("192.0.2.2");
    tunnel->mode = RTRC_TUNNEL_MODE_MGRE;
    tunnel->gre_key = 400;
    tunnel->ttl = 32;
    tunnel->gre_sequence = 1;
    tunnel->gre_checksum = 1;
    tunnel->vrf_name = plugin_text("BLUE");
    Rtr_Interface_Tunnel_Multipoint_Dest_Add(tunnel, "10.5.0.2", "192.0.2.3");
    i.gre_tunnel = add_noted_interface(d, Rtr_Interface_Tunnel_Create(), Rtr_Interface_Tunnel_Create, "Tunnel1",
                                       RTRC_MEDIA_TUNNEL, "10.5.1.1", false);
    RtrT_Interface_Tunnel_Params *gre =
        noted(i.gre_tunnel->tunnel_params_ptr, Rtr_Interface_Tunnel_Params_Create, Rtr_Interface_Tunnel_Params_Destroy);
    gre->src_address = Rtr_Address_String_To_Value("192.0.2.1");
    gre->dest_address = Rtr_Address_String_To_Value("192.0.2.4");
    gre->mode = RTRC_TUNNEL_MODE_GRE;
    plugin_append(gre->passenger_proto_lptr, plugin_text("IP"));
    plugin_append(gre->passenger_proto_lptr, plugin_text("IPX"));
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

/* The sources both forms of the redistribution record share, each made by `make(process,
 * tag)`: RIP, BGP AS 65001, connected, default and the other processes' routes. */
template <typename Record, typename Make>
void fill_redistributed_sources(Record *r, Make make) {
    r->rip_ptr = make(1, nullptr);
    r->bgp_ptr = make(65001, nullptr);
    r->connected_ptr = make(1, nullptr);
    r->default_ptr = make(1, nullptr);
    plugin_append(r->ospf_lptr, make(2, "2"));
    plugin_append(r->isis_lptr, make(1, "core"));
    plugin_append(r->eigrp_lptr, make(100, nullptr));
    plugin_append(r->igrp_lptr, make(10, nullptr));
}

/* Every source redistributed, static routes also of a VRF. */
void fill_redistribution(RtrT_Redistribution *r) {
    fill_redistributed_sources(r, redist_source);
    r->static_ptr = Rtr_Redistribution_Metrics_Static_Create(DCIC_VENDOR_CISCO);
    r->static_ptr->metrics.status = -1;
    r->static_ptr->metrics.metric = 40;
    RtrT_Redistribution_VRF *vrf = Rtr_Redistribution_VRF_Create();
    vrf->VRF_name = plugin_text("CUST");
    vrf->settings.status = -1;
    vrf->settings.metric = 45;
    plugin_append(r->static_ptr->vrf_lptr, vrf);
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
    fill_redistributed_sources(r, redist_igrp_source);
    r->static_ptr = redist_igrp_source(1, nullptr);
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
    }
    /* What one interface or another carries: rates, states, filters named by override, the
     * redundant-MSFC address, layer-2 protocol tunnelling, encapsulation. */
    const device_interfaces &i = p.intf;
    Rtr_Interface_Speed_Set(i.physical, 1000000000.0);
    Rtr_Interface_Data_Rate_Set(i.physical, 1000000000.0);
    Rtr_Interface_Default_Data_Rate_Set(i.physical, 1000000000.0);
    Rtr_Interface_Operational_Status_Set(i.physical, 2);
    Rtr_Interface_Creation_Port_Type_Set(i.physical, "ethernet");
    i.physical->l2_transport_status = 1;
    i.physical->l2_transport_protocol = 1;
    i.physical->encapsulation = plugin_text("dot1Q");
    i.physical->in_filter_override_name = plugin_text("EDGE-IN");
    i.physical->out_filter_override_name = plugin_text("EDGE-OUT");
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(i.physical, "10.1.0.3", "255.255.255.0");
    Rtr_Interface_Vrf_Sitemap_Set(i.loopback, "SITE-1");
    Rtr_Interface_Alias_Information_Set(i.loopback, "lo0");
    i.loopback->reserved_word_2 = 1;
    i.loopback->bgp_enabled = 1;
    Rtr_Interface_Dsu_Bandwidth_Set(i.serial, 44210000.0);
    Rtr_Interface_Backup_Interface_Name_Set(i.serial, "Serial0/0/1");
    Rtr_Interface_Shutdown(i.unnumbered);
    Rtr_Interface_PPP_Multilink_Status_Set(i.unnumbered, 1);
    Rtr_Interface_Mapping_Virtual_Template_Intf_Set(i.unnumbered, "Virtual-Template1");
    /* Filters known by their policy alone, with no name of their own. */
    for (RtrT_Policy **filter : {&i.unnumbered->in_filter_policy, &i.unnumbered->out_filter_policy}) {
        *filter = Rtr_Description_Policy_By_Label_Get(p.desc, filter == &i.unnumbered->in_filter_policy ? "EDGE-FILTER-IN"
                                                                                                        : "EDGE-FILTER-OUT");
        RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
        Rtr_Policy_Term_Name_Set(term, "10");
        term->term_action = RTRC_POLICY_ACTION_PERMIT;
        plugin_append((*filter)->term_lptr, term);
    }
    i.unnumbered->in_filter_set = 1;
    i.unnumbered->out_filter_set = 1;
}

void build_ospf(const device_parts &p) {
    RtrT_OSPF_Instance *ospf = made(Rtr_OSPF_Instance_Create, Rtr_OSPF_Instance_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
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
    area->nssa = 1;
    area->summaries = 0;
    area->redistribute_into_nssa = 0;
    area->nssa_default_originate = 1;
    area->nssa_default_metric = 20;
    area->nssa_default_metric_type = 0;
    area->demand_circuit = 1;
    area->mpls_ldp_sync = 1;
    RtrT_OSPF_Range *range = Rtr_OSPF_Range_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    range->address = Rtr_Address_String_To_Value("10.64.0.0");
    range->mask = Rtr_Address_String_To_Value("255.192.0.0");
    range->advertise = 0;
    range->cost = 15;
    plugin_append(area->ranges, range);
    RtrT_OSPF_Virtual_Link *link = Rtr_OSPF_Virtual_Link_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    link->neighbor_router_id = Rtr_Address_String_To_Value("10.4.0.9");
    Rtr_OSPF_Virtual_Link_Transit_Area_Set(link, Rtr_Address_String_To_Value("0.0.0.1"));
    link->hello_interval = 5;
    link->dead_interval = 20;
    link->retransmit_interval = 8;
    link->transmit_delay = 2;
    plugin_append(area->virtual_links, link);
    plugin_append(area->sham_links,
                  Rtr_OSPF_Sham_Link_Create(Rtr_Address_String_To_Value("0.0.0.1"), "10.4.0.1", "10.4.0.9", 10));
    plugin_append(ospf->areas, area);
    RtrT_OSPF_Neighbor *neighbor = Rtr_OSPF_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    neighbor->address = Rtr_Address_String_To_Value("10.1.0.7");
    neighbor->priority = 3;
    neighbor->poll_interval = 60.0;
    neighbor->cost = 12;
    plugin_append(ospf->neighbors, neighbor);
    plugin_append(p.desc->ospf_instance_lptr, ospf);
    /* A second process, in a VRF, with the settings the first leaves alone: a route map for its
     * default route, no domain ID, nonstop-forwarding timers, an LSA threshold. */
    RtrT_OSPF_Instance *vrf = made(Rtr_OSPF_Instance_Create, Rtr_OSPF_Instance_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_OSPF_Process_ID_String_Set(vrf, "2");
    vrf->vrf_name = plugin_text("CUST");
    vrf->default_info_originate = 1;
    vrf->default_route_policy = Rtr_Description_Policy_By_Label_Get(p.desc, "DEFAULT-ORIGINATE");
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    Rtr_Policy_Term_Name_Set(term, "10");
    term->term_action = RTRC_POLICY_ACTION_PERMIT;
    plugin_append(vrf->default_route_policy->term_lptr, term);
    vrf->default_route_preserve_metric = 1;
    vrf->domain_id_disabled = 1;
    vrf->nsf_type = 2;
    vrf->nsf_flush_delay = 45;
    vrf->nsf_lifetime = 150;
    vrf->redist_withdraw = 1;
    vrf->reject_default_route = 1;
    vrf->lsa_threshold_interval = 10;
    vrf->lsa_threshold_maximum = 60;
    plugin_append(p.desc->ospf_instance_lptr, vrf);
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
    RtrT_ISIS_Instance *isis = made(Rtr_ISIS_Instance_Create, Rtr_ISIS_Instance_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    isis->process_tag = plugin_text("core");
    fill_redistribution(isis->redistribution);
    isis->is_type = 2;
    for (RtrT_ISIS_Level_Info *level : {&isis->level_1, &isis->level_2}) {
        level->csnp_interval = 12.0;
        level->hello_interval = 4.0;
        level->hello_multiplier = 5;
        level->priority = 70;
        level->metric = 30;
        level->te_metric = 40;
        level->password_str = plugin_text("level-secret");
    }
    isis->admin_weight = 116;
    isis->maximum_area_addresses = 4;
    isis->partition_handling = 1;
    isis->maximum_paths = 8;
    isis->lsp_max_size = 1400;
    isis->metric_style_level_1 = 1;
    isis->metric_style_level_2 = 2;
    isis->lsp_max_lifetime_level_1 = 3000.0;
    isis->lsp_max_lifetime_level_2 = 3100.0;
    isis->lsp_zero_age_lifetime = 70.0;
    isis->lsp_min_generation_interval = 7.0;
    isis->lsp_refresh_interval_level_1 = 1500.0;
    isis->lsp_refresh_interval_level_2 = 1600.0;
    isis->overload_timeout = 300.0;
    isis->overload_bit = 1;
    isis->overload_suppress = 2;
    isis->send_filter = plugin_text("ISIS-OUT");
    isis->receive_filter = plugin_text("ISIS-IN");
    auto *limit = static_cast<RtrT_ISIS_Redistribution_Limit *>(prg_mem_alloc(sizeof(RtrT_ISIS_Redistribution_Limit)));
    *limit = RtrT_ISIS_Redistribution_Limit{5000, 75, 0, 1};
    isis->redistribution_limit = limit;
    isis->area_password = plugin_text("area-secret");
    isis->domain_password = plugin_text("domain-secret");
    isis->dynamic_hostname = 0;
    isis->lsp_password_level_1 = plugin_text("lsp1-secret");
    isis->lsp_password_level_2 = plugin_text("lsp2-secret");
    isis->nsf_type = 1;
    isis->nsf_interface_timer = 10;
    isis->nsf_interface_expires = 3;
    isis->nsf_lifetime = 90;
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
        RtrT_Interface_MPLS *m =
            noted(Rtr_Interface_Settings_MPLS_Get(intf), Rtr_Interface_MPLS_Create, Rtr_Interface_MPLS_Destroy);
        m->status = 1;
        m->te_link_cost = 20;
        plugin_append(m->resource_class_lptr, plugin_text("gold"));
        plugin_append(m->bypass_tunnel_lptr, plugin_text("Tunnel100"));
        m->flooding_threshold_up_str = plugin_text("50 75 100");
        m->flooding_threshold_down_str = plugin_text("90 50");
        auto *group = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        *group = 7;
        plugin_append(m->srlg_lptr, group);
        for (int32_t igp : {1, 2}) {
            RtrT_MPLS_Passive_Intf *passive =
                noted(Rtr_MPLS_Passive_Interface_Create(), Rtr_MPLS_Passive_Interface_Create, Rtr_MPLS_Passive_Interface_Destroy);
            passive->neighbor_address_str = plugin_text(igp == 1 ? "10.0.0.7" : "10.0.0.8");
            passive->igp = igp;
            passive->system_id_str = plugin_text(igp == 1 ? "0000.0000.0007" : "10.0.0.8");
            plugin_append(m->passive_intf_lptr, passive);
        }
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
    } routes[] = {{RTRC_STATIC_NEXT_HOP_ADDRESS, nullptr}, {RTRC_STATIC_NEXT_HOP_INTERFACE, nullptr},
                  {RTRC_STATIC_NEXT_HOP_NONE, nullptr},    {RTRC_STATIC_NEXT_HOP_TABLE, nullptr},
                  {RTRC_STATIC_NEXT_HOP_OBJECT, nullptr},  {RTRC_STATIC_NEXT_HOP_ADDRESS, "CUST"}};
    /* The record a next hop of kind "object" borrows: its first member is its name. */
    static char next_hop_name[] = "nh-object";
    static char *next_hop_object[] = {next_hop_name};
    int32_t n = 0;
    for (const auto &r : routes) {
        RtrT_Static_Route *route = made(Rtr_Static_Route_Create, Rtr_Static_Route_Destroy);
        route->destination.value = Rtr_Address_String_To_Value("172.16.0.0") + (static_cast<uint32_t>(++n) << 8);
        route->destination.mask = Rtr_Address_String_To_Value("255.255.255.0");
        route->next_hop_type = r.next_hop_type;
        route->next_hop_addr = Rtr_Address_String_To_Value("10.1.0.2");
        route->intf_name = plugin_text("GigabitEthernet0/0");
        route->table_name = plugin_text("inet.3");
        route->next_hop_obj_ptr = next_hop_object;
        route->interface_str = plugin_text("ge-0/0/0.0");
        route->gateway_str = plugin_text("10.1.0.254");
        route->in_intf_str = plugin_text("ge-0/0/1.0");
        route->source_based = 1;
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
        RtrT_PIX_Interface *pix = made(Rtr_PIX_Interface_Create, Rtr_PIX_Interface_Destroy);
        pix->security_level = 50 + level++;
        pix->anti_spoof = 1;
        pix->frag_settings = made(Rtr_PIX_Interface_Frag_Settings_Create, free_plain);
        pix->frag_settings->max_fragments = 12;
        pix->frag_settings->database_size = 100;
        pix->frag_settings->timeout = 9;
        RtrT_PIX_Interface_Filter *filter = made(Rtr_PIX_Interface_Filter_Create, free_plain);
        filter->list_id = 101;
        filter->dest = 1;
        plugin_append(pix->filters, filter);
        plugin_append(pix->inside_networks, plugin_text("LAN-NETS"));
        intf->pix_ptr = pix;
        RtrT_Interface_Nscr *nscr = made(Rtr_Interface_Nscr_Create, Rtr_Interface_Nscr_Destroy);
        nscr->security_zone = plugin_text("trust");
        nscr->pbr_policy = plugin_text("PBR-1");
        RtrT_Nscr_NHTB_Entry *nhtb = made(Rtr_Nscr_NHTB_Entry_Create, Rtr_Nscr_NHTB_Entry_Destroy);
        nhtb->vpn_tunnel = plugin_text("vpn-a");
        nhtb->peer_address = plugin_text("192.0.2.9");
        plugin_append(nscr->nhtb_entries, nhtb);
        intf->nscr_ptr = nscr;
        intf->security_ptr = made(Rtr_Interface_Security_Create, Rtr_Interface_Security_Destroy);
        intf->security_ptr->crypto_map_set_str = plugin_text("VPN-MAP");
        intf->security_ptr->crypto_connect_vlan = 40;
        Rtr_Interface_BGP_L2VPN_VPLS_Interface *vpls = made(Rtr_Interface_BGP_VPLS_Create, Rtr_Interface_BGP_VPLS_Destroy);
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

/* The fresh twins of the NHRP list records, whose constructors take the configured addresses. */
RtrT_NHRP_Server *fresh_nhrp_server() { return Rtr_NHRP_Server_Create(RtrT_Address{}, RtrT_Address{}); }
RtrT_NHRP_Next_Hop_Mapping *fresh_nhrp_mapping() { return Rtr_NHRP_Static_Next_Hop_Mapping_Create(nullptr, nullptr, nullptr); }

/* NHRP on the tunnel. */
void build_nhrp(const device_parts &p) {
    RtrT_Interface_NHRP *n = noted(Rtr_Interface_NHRP_Get(p.intf.tunnel), Rtr_Interface_NHRP_Create, Rtr_Interface_NHRP_Destroy);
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
    /* `ip nhrp nhs 10.5.0.9 10.50.0.0 255.255.0.0`: a server for one network. */
    const RtrT_Address server{Rtr_Address_String_To_Value("10.5.0.9"), 0xFFFFFFFFu};
    const RtrT_Address network{Rtr_Address_String_To_Value("10.50.0.0"), Rtr_Address_String_To_Value("255.255.0.0")};
    Rtr_NHRP_Server_Add(n, noted(Rtr_NHRP_Server_Create(server, network), fresh_nhrp_server, Rtr_NHRP_Server_Destroy));
    Rtr_NHRP_Static_Next_Hop_Mapping_Add(n,
                                         noted(Rtr_NHRP_Static_Next_Hop_Mapping_Create("10.5.0.9", "192.0.2.9", "255.255.255.0"),
                                               fresh_nhrp_mapping, Rtr_NHRP_Static_Next_Hop_Mapping_Destroy));
    RtrT_Address *multicast = made(Rtr_Address_Create, Rtr_Address_Destroy);
    multicast->value = Rtr_Address_String_To_Value("192.0.2.9");
    multicast->mask = 0xFFFFFFFFu;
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

/* A VRF, a BGP VPLS and a BGP L2VPN instance, with a VRF interface. */
void build_vpn_instances(const device_parts &p) {
    const struct {
        const char *name;
        int32_t type;
    } instances[] = {{"CUST", 0}, {"VPLS-A", 1}, {"L2-A", 2}};
    for (const auto &in : instances) {
        RtrT_BGP_VPN_Instance *vpn = Rtr_BGP_VPN_Instance_Create();
        vpn->name = plugin_text(in.name);
        vpn->type = in.type;
        vpn->vpn_id = plugin_text("100:1");
        vpn->route_distinguisher = plugin_text("65001:10");
        plugin_append(vpn->import_policies, plugin_text("VRF-IMPORT"));
        plugin_append(vpn->export_policies, plugin_text("VRF-EXPORT"));
        for (int32_t action : {1, 2, 3}) {
            RtrT_BGP_VPN_Route_Target *rt = Rtr_BGP_VPN_Route_Target_Create();
            rt->id = plugin_text("65001:100");
            rt->action = action;
            plugin_append(vpn->route_targets, rt);
        }
        vpn->mac_table_size = 512;
        vpn->site_range = 20;
        RtrT_BGP_L2VPN_VPLS_Site *site = Rtr_BGP_VPLS_Site_Create();
        site->site_id = 3;
        site->name = plugin_text("site-a");
        plugin_append(vpn->sites, site);
        vpn->send_filter = plugin_text("VPN-OUT");
        vpn->receive_filter = plugin_text("VPN-IN");
        vpn->encapsulation_type = plugin_text("ethernet-vlan");
        vpn->max_routes = 5000;
        vpn->max_routes_warning_threshold = 75;
        vpn->max_routes_warning_only = 1;
        vpn->label = 1;
        vpn->auto_export = 1;
        plugin_append(p.desc->bgp_vpn_lptr, vpn);
    }
    Rtr_Interface_VRF_Name_Set(p.intf.physical_sub, "CUST");
    Rtr_Interface_VRF_Name_Set(p.intf.serial, "CUST");
}

RtrT_Address *nat_address(const char *dotted, const char *mask) {
    RtrT_Address *a = Rtr_Address_Create();
    a->value = Rtr_Address_String_To_Value(dotted);
    a->mask = mask ? Rtr_Address_String_To_Value(mask) : 0;
    return a;
}

RtrT_NAT_Pkt_Port *nat_port(const char *port) {
    RtrT_NAT_Pkt_Port *p = Rtr_NAT_Pkt_Port_Create();
    p->port = plugin_text(port);
    p->service_object_group = plugin_text("SVC-GROUP");
    return p;
}

/* Address translation: a pool, static and dynamic translations of every part, a dual
 * translation, fixups, timeouts and limits, and every interface translating. */
void build_nat(const device_parts &p) {
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    RtrT_NAT_Pool *pool = Rtr_NAT_Pool_Create();
    pool->name = plugin_text("POOL-1");
    RtrT_NAT_Pool_Entry *entry = Rtr_NAT_Pool_Entry_Create();
    entry->pool_type = 4;
    entry->intf_name = plugin_text("Serial0/0/0");
    entry->addr_pool = plugin_text("203.0.113.1-203.0.113.9");
    entry->mask = plugin_text("255.255.255.0");
    entry->port = plugin_text("1024");
    entry->address_shift = 1;
    plugin_append(pool->entry_list, entry);
    plugin_append(nat->pool_list, pool);
    RtrT_NAT_Xlate *first = nullptr;
    for (int32_t mode : {0, 1, 2}) {
        RtrT_NAT_Xlate *x = Rtr_NAT_Xlate_Create();
        if (!first) first = x;
        x->xlate_id = plugin_text(mode == 0 ? "static-1" : mode == 1 ? "dynamic-1" : "overload-1");
        x->mode = mode;
        x->direction = 0;
        x->extendable = 1;
        x->alias = 0;
        x->payload = 0;
        x->add_route = 1;
        x->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
        x->orig_pkt->src = Rtr_NAT_Orig_Pkt_Src_Create();
        x->orig_pkt->src->address = nat_address("10.1.0.5", "255.255.255.255");
        x->orig_pkt->src->acl_name = plugin_text("NAT-ACL");
        x->orig_pkt->src->route_map_name = plugin_text("NAT-MAP");
        x->orig_pkt->src->network_object_group = plugin_text("INSIDE-NETS");
        x->orig_pkt->dest = Rtr_NAT_Orig_Pkt_Dest_Create();
        x->orig_pkt->dest->address = nat_address("198.51.100.0", "255.255.255.0");
        x->orig_pkt->protocol = 6;
        x->orig_pkt->port = nat_port("80");
        x->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
        x->xlated_pkt->src = Rtr_NAT_Xlated_Pkt_Src_Create();
        x->xlated_pkt->src->address = nat_address("203.0.113.5", nullptr);
        x->xlated_pkt->src->network_object_group = plugin_text("OUTSIDE-NETS");
        x->xlated_pkt->src->pool_name = plugin_text("POOL-1");
        x->xlated_pkt->src->interface = mode == 2 ? 1 : 0;
        x->xlated_pkt->dest = Rtr_NAT_Xlated_Pkt_Dest_Create();
        x->xlated_pkt->dest->address = nat_address("198.51.100.9", nullptr);
        x->xlated_pkt->intf_name = plugin_text("Serial0/0/0");
        x->xlated_pkt->port = nat_port("8080");
        plugin_append(nat->xlate_list, x);
    }
    RtrT_NAT_Dual_Xlate *dual = Rtr_NAT_Dual_Xlate_Create();
    dual->xlate_id = plugin_text("dual-1");
    dual->dnat_ip_addr = Rtr_Address_String_To_Value("10.1.0.6");
    dual->foreign_ip_addr = Rtr_Address_String_To_Value("203.0.113.6");
    dual->netmask = Rtr_Address_String_To_Value("255.255.255.255");
    plugin_append(nat->dual_xlate_list, dual);
    RtrT_NAT_Fixup_Protocol *fixup = Rtr_NAT_Fixup_Protocol_Create();
    fixup->name = plugin_text("ftp");
    fixup->start_port_num = 21;
    fixup->end_port_num = 22;
    fixup->tcp = 1;
    fixup->acl_name = plugin_text("FTP-ACL");
    plugin_append(nat->fixup_protocol_list, fixup);
    nat->timeouts = Rtr_NAT_Timeouts_Create();
    RtrT_NAT_Timeouts *t = nat->timeouts;
    t->xlate = 3600;
    t->udp = 300;
    t->dns = 60;
    t->tcp = 86400;
    t->fin_rst = 60;
    t->icmp = 60;
    t->pptp = 86400;
    t->syn = 60;
    RtrT_NAT_Port_Timeout *port_timeout = Rtr_NAT_Port_Timeout_Create();
    port_timeout->port_num = 8080;
    port_timeout->tcp = 1;
    port_timeout->timeout = 600;
    plugin_append(t->port_timeout_list, port_timeout);
    nat->max_entries = Rtr_NAT_Max_Entries_Create();
    nat->max_entries->general_limit = 10000;
    for (PrgT_List **limits :
         {&nat->max_entries->vrf_limit_list, &nat->max_entries->acl_limit_list, &nat->max_entries->host_limit_list}) {
        RtrT_NAT_Limit *limit = Rtr_NAT_Limit_Create();
        limit->name = plugin_text("CUST");
        limit->limit = 500;
        plugin_append(*limits, limit);
    }
    p.desc->nat_ptr = nat;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_NAT_Interface *n = Rtr_NAT_Interface_Create();
        plugin_append(n->xlate_list, first);
        plugin_append(n->dual_xlate_list, dual);
        intf->nat_ptr = n;
    }
}

RtrT_IPSec_Map *ipsec_map(int32_t type, int32_t sequence) {
    RtrT_IPSec_Map *m = Rtr_IPSec_Map_Create();
    m->type = type;
    m->sequence_number = sequence;
    m->access_list = plugin_text("CRYPTO-ACL");
    plugin_append(m->peers, plugin_text("192.0.2.20"));
    plugin_append(m->proposal_names, plugin_text("TS-1"));
    m->lifetime_timed = 1800;
    m->lifetime_volume = 100000;
    m->pfs_group = 2;
    if (type == 0) {
        m->manual_props = Rtr_IPSec_Manual_Map_Properties_Create();
        RtrT_IPSec_Manual_Map_Direction_Properties *dir = Rtr_IPSec_Manual_Map_Direction_Properties_Create();
        dir->direction = 2;
        dir->spi = 300;
        dir->protocol = 2;
        dir->auth_algo = 3;
        dir->auth_key = plugin_text("0123456789abcdef");
        dir->encr_algo = 2;
        dir->encr_key = plugin_text("fedcba9876543210");
        plugin_append(m->manual_props->directions, dir);
    } else {
        m->dyn_map_set_name = plugin_text("DYN-1");
    }
    return m;
}

/* IKE and IPsec proposals, IKE policies, dynamic and static crypto map sets. */
void build_ipsec(const device_parts &p) {
    RtrT_IPSec_Security *sec = made(Rtr_IPSec_Security_Create, Rtr_IPSec_Security_Destroy);
    sec->ike_status = 1;
    sec->keepalive_interval = 20;
    sec->identity = 0;
    sec->certification_authority = plugin_text("ca.example.net");
    sec->sa_lifetime_timed = 3600;
    sec->sa_lifetime_volume = 4608000;
    sec->ike_global = Rtr_IPSec_IKE_Proposal_Create();
    sec->ike_global->auth_algo = 2;
    sec->ike_global->auth_method = 1;
    sec->ike_global->lifetime = 28800;
    sec->ipsec_global = Rtr_IPSec_IPSec_Proposal_Create();
    sec->ipsec_global->lifetime = 7200;
    RtrT_IPSec_IKE_Proposal *ike = Rtr_IPSec_IKE_Proposal_Create();
    ike->name = plugin_text("IKE-1");
    ike->priority = 10;
    ike->auth_algo = 1;
    ike->auth_method = 3;
    ike->encr_algo = 3;
    ike->dh_group = 5;
    ike->lifetime = 86400;
    plugin_append(sec->ike_proposals, ike);
    RtrT_IPSec_IPSec_Proposal *ts = Rtr_IPSec_IPSec_Proposal_Create();
    ts->name = plugin_text("TS-1");
    ts->mode = 1;
    ts->protocol = 2;
    ts->auth_algo = 3;
    ts->encr_algo = 3;
    ts->lifetime = 3600;
    plugin_append(sec->ipsec_proposals, ts);
    RtrT_IPSec_IKE_Policy *policy = Rtr_IPSec_IKE_Policy_Create();
    policy->peer_address = Rtr_Address_String_To_Value("192.0.2.20");
    policy->ike_mode = 2;
    policy->auth_method = 3;
    policy->auth_key = plugin_text("ike-key");
    policy->certificates = Rtr_IPSec_IKE_Policy_Certificates_Create();
    policy->certificates->certificate_id = plugin_text("cert-1");
    policy->certificates->peer_ca_id = plugin_text("ca-1");
    plugin_append(policy->proposal_names, plugin_text("IKE-1"));
    plugin_append(sec->ike_policies, policy);
    RtrT_IPSec_Dynamic_Map_Set *dyn = Rtr_IPSec_Dynamic_Map_Set_Create();
    dyn->name = plugin_text("DYN-1");
    plugin_append(dyn->maps, ipsec_map(1, 5));
    plugin_append(sec->dyn_map_sets, dyn);
    RtrT_IPSec_Security_Association *sa = Rtr_IPSec_Security_Association_Create();
    sa->name = plugin_text("VPN-MAP");
    sa->mode = 1;
    sa->local_address = plugin_text("Serial0/0/0");
    plugin_append(sa->maps, ipsec_map(1, 10));
    plugin_append(sa->maps, ipsec_map(0, 20));
    plugin_append(sec->sas, sa);
    p.desc->ipsec_ptr = sec;
}

RtrT_MC_Group_Filter *mc_group_filter() {
    RtrT_MC_Group_Filter *f = Rtr_MC_Group_Filter_Create();
    f->acl_str = plugin_text("MC-GROUPS");
    plugin_append(f->range_lptr, plugin_text("239.0.0.0/8"));
    return f;
}

/* The device's multicast routing: static routes, PIM with static, auto and bootstrap RPs,
 * filters and SSM, and MSDP with a peer and a default peer. */
void build_multicast(const device_parts &p) {
    const DciT_Vendor vendor = 1;
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(p.desc, vendor);
    RtrT_MC *mc = p.desc->mc_ptr;
    mc->multicast_routing = 1;
    mc->load_splitting = 1;
    mc->admin_scoping_policy_str = plugin_text("SCOPE");
    mc->route_limit = 2000.0;
    mc->route_limit_threshold = 1500.0;
    RtrT_MC_Static_Route *route = Rtr_MC_Static_Route_Create(vendor);
    route->address.value = Rtr_Address_String_To_Value("172.20.0.0");
    route->address.mask = Rtr_Address_String_To_Value("255.255.0.0");
    route->protocol_str = plugin_text("ospf");
    route->process_id_str = plugin_text("1");
    route->next_hop_str = plugin_text("10.1.0.2");
    route->route_map_str = plugin_text("MROUTE-MAP");
    route->admin_distance = 30;
    plugin_append(mc->static_route_lptr, route);

    pim->status = 1;
    pim->join_prune_interval = 90;
    pim->dense_mode_state_refresh = 1;
    RtrT_MC_PIM_Static_RP *rp = Rtr_MC_PIM_Static_RP_Create(vendor);
    rp->address = Rtr_Address_String_To_Value("10.4.0.9");
    rp->override = 1;
    rp->version = 1;
    rp->group_filter_ptr = mc_group_filter();
    rp->bidirectional = 1;
    plugin_append(pim->static_rp_lptr, rp);
    pim->local_rp_ptr = Rtr_MC_PIM_Local_RP_Create(vendor);
    pim->local_rp_ptr->register_stop_suppression_timeout = 120;
    pim->local_rp_ptr->source_filter_acl_str = plugin_text("RP-SOURCES");
    RtrT_MC_PIM_Auto_RP *auto_rp = Rtr_MC_PIM_Auto_RP_Get(p.desc, vendor);
    auto_rp->discover = 1;
    RtrT_MC_PIM_Auto_RP_Candidate_RP *candidate = Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(vendor);
    candidate->status = 1;
    candidate->intf_address_str = plugin_text("Loopback0");
    candidate->hello_interval = 30;
    candidate->hold_time = 90;
    candidate->group_filter_ptr = mc_group_filter();
    candidate->scope = 16;
    plugin_append(auto_rp->candidate_rp_lptr, candidate);
    RtrT_MC_PIM_Auto_RP_Announce_Filter *announce = Rtr_MC_PIM_Auto_RP_Announce_Filter_Create();
    announce->rp_acl_str = plugin_text("RP-ACL");
    announce->group_acl_str = plugin_text("GROUP-ACL");
    plugin_append(auto_rp->announce_filter_lptr, announce);
    RtrT_MC_PIM_Auto_RP_Mapping_Agent *agent = Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(p.desc, vendor);
    agent->status = 1;
    agent->local_intf_str = plugin_text("Loopback0");
    agent->scope = 16;
    RtrT_MC_PIM_Bootstrap *bsr = Rtr_MC_PIM_Bootstrap_Get(p.desc, vendor);
    RtrT_MC_PIM_Bootstrap_Candidate_RP *bsr_rp = Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(vendor);
    bsr_rp->status = 1;
    bsr_rp->intf_address_str = plugin_text("Loopback0");
    bsr_rp->priority = 5;
    bsr_rp->hello_interval = 60;
    bsr_rp->hold_time = 150;
    bsr_rp->group_filter_ptr = mc_group_filter();
    plugin_append(bsr->candidate_rp_lptr, bsr_rp);
    RtrT_MC_PIM_Bootstrap_Candidate_BSR *candidate_bsr = Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(p.desc, vendor);
    candidate_bsr->local_intf_str = plugin_text("Loopback0");
    candidate_bsr->hash_mask_length = 30;
    candidate_bsr->priority = 10;
    plugin_append(bsr->import_policy_lptr, plugin_text("BSR-IN"));
    plugin_append(bsr->export_policy_lptr, plugin_text("BSR-OUT"));
    RtrT_MC_PIM_Accept_RP_Filter *accept = Rtr_MC_PIM_Accept_RP_Filter_Create();
    accept->rp_address = Rtr_Address_String_To_Value("10.4.0.9");
    accept->group_acl_str = plugin_text("ACCEPT-GROUPS");
    plugin_append(pim->accept_rp_filter_lptr, accept);
    RtrT_MC_PIM_SPT_Filter *spt = Rtr_MC_PIM_SPT_Filter_Create(vendor);
    spt->threshold = 64.0;
    spt->group_acl_str = plugin_text("SPT-GROUPS");
    plugin_append(pim->spt_filter_lptr, spt);
    plugin_append(pim->dense_group_lptr, plugin_text("224.1.1.1"));
    plugin_append(pim->import_policy_lptr, plugin_text("PIM-IN"));
    pim->register_suppression_timeout = 70;
    pim->register_rate_limit = 100.0;
    pim->register_source_str = plugin_text("Loopback0");
    pim->ssm_range_ptr = mc_group_filter();
    pim->bidirectional = 1;

    RtrT_MC_MSDP *msdp = Rtr_MC_MSDP_Get(p.desc, vendor);
    msdp->status = 1;
    msdp->local_address_str = plugin_text("10.4.0.1");
    RtrT_MC_MSDP_Redist_Filter *redist = Rtr_MC_MSDP_Redist_Filter_Get(msdp);
    redist->source_acl_str = plugin_text("MSDP-SOURCES");
    redist->source_route_map_str = plugin_text("MSDP-MAP");
    RtrT_MC_MSDP_Peer *peer = Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "192.0.2.30", vendor);
    peer->status = 1;
    peer->local_address_str = plugin_text("Loopback0");
    peer->remote_as = 65010;
    peer->message_filter_ptr = Rtr_MC_MSDP_Peer_Message_Filter_Create();
    peer->message_filter_ptr->group_acl_in_str = plugin_text("SA-IN");
    peer->message_filter_ptr->rp_route_map_out_str = plugin_text("SA-OUT");
    peer->request_sa_updates = 1;
    peer->sa_request_filter_acl_str = plugin_text("SA-REQ");
    peer->ttl_threshold = 8;
    peer->mesh_group_str = plugin_text("MESH");
    peer->peer_group_str = plugin_text("PEERS");
    peer->description_str = plugin_text("transit");
    msdp->cache_sa_state = 1;
    RtrT_MC_MSDP_Default_Peer *default_peer = Rtr_MC_MSDP_Default_Peer_Create();
    default_peer->name_address_str = plugin_text("192.0.2.31");
    default_peer->prefix_list_str = plugin_text("MSDP-PREFIXES");
    plugin_append(msdp->default_peer_lptr, default_peer);
    msdp->originator_interface_str = plugin_text("Loopback0");
}

/* AS-path, community and extended community lists, damping templates, route policies, default
 * networks and the default gateway. */
void build_policy_lists(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_AS_Path_List *as_path = Rtr_Description_AS_Path_List_By_Label_Get(d, "10", nullptr);
    Rtr_AS_Path_List_Define(as_path);
    for (int32_t action : {1, 2}) {
        RtrT_AS_Path_List_Entry *e = Rtr_AS_Path_List_Entry_Create();
        Rtr_AS_Path_List_Entry_Action_Set(e, action);
        Rtr_AS_Path_List_Entry_Regular_Expression_Set(e, "^65001_");
        Rtr_AS_Path_List_Insert(as_path, e, -1);
    }
    for (int32_t type : {0, 1}) {
        RtrT_Community_List *list = Rtr_Description_Community_List_By_Label_Get(d, type == 0 ? "1" : "EXP", nullptr);
        Rtr_Community_List_Define(list);
        Rtr_Community_List_Type_Set(list, type);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
        Rtr_Community_List_Entry_Action_Set(e, 2);
        if (type == 0) {
            Rtr_Community_Group_Single_Community_Add(e, "65001:1");
            Rtr_Community_Group_Single_Community_Add(e, "no-export");
        } else {
            Rtr_Community_List_Entry_Regular_Expression_Set(e, "_65001:");
        }
        Rtr_Community_List_Insert(list, e, -1);
    }
    RtrT_Ext_Community_List *ext = Rtr_Description_Ext_Community_List_By_Label_Get(d, "VPN");
    RtrT_Ext_Community_List_Entry *xe = Rtr_Ext_Community_List_Entry_Create();
    Rtr_Ext_Community_List_Entry_Action_Set(xe, 2);
    Rtr_Ext_Community_Group_Single_Rt_Add(xe, "65001:100");
    Rtr_Ext_Community_Group_Single_Soo_Add(xe, "65001:200");
    Rtr_Ext_Community_List_Insert(ext, xe, -1);
    Rtr_Description_Damping_Template_By_Name_Get(d, "flap")->half_life = 15;
    RtrT_Policy_Damping_Template *damping = Rtr_Policy_Damping_Template_Create();
    damping->half_life = 30;
    damping->reuse = 750;
    damping->suppress = 2000;
    damping->max_suppress_time = 60;
    Rtr_Description_Damping_Template_Append(d, damping);
    RtrT_Route_Policy *route_policy = Rtr_Description_Route_Policy_Get(d);
    Rtr_Route_Policy_Definition_File_Set(route_policy, "xr1.cfg");
    Rtr_Route_Policy_Policy_Name_Add(route_policy, "PASS");
    auto *network = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
    *network = Rtr_Address_String_To_Value("10.0.0.0");
    Rtr_Description_Default_Network_Append(d, network);
    RtrT_Static_Route *gateway = Rtr_Static_Route_Create();
    gateway->next_hop_addr = Rtr_Address_String_To_Value("10.1.0.254");
    plugin_append(d->static_route_lptr, gateway); /* the description keeps it, the gateway refers to it */
    d->default_gateway_ptr = gateway;
}

/* A prefix list and a standard access list with every entry setting. */
void build_prefix_filters(const device_parts &p) {
    for (const char *aux : {static_cast<const char *>(nullptr), "access-list"}) {
        RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create_Set_Defaults(aux ? "10" : "PL-IN", aux);
        Rtr_Description_Prefix_Filter_Append(p.desc, f);
        for (RtrT_Action action : {RTRC_ACTION_PERMIT, RTRC_ACTION_DENY}) {
            RtrT_Prefix_Filter_Entry *e = Rtr_Prefix_Filter_Entry_Create();
            Rtr_Prefix_Filter_Entry_Action_Set(e, action);
            Rtr_Prefix_Filter_Entry_IP_Address_Set(e, RtrT_Address{Rtr_Address_String_To_Value("10.1.0.0"), 0xFFFF0000u});
            Rtr_Prefix_Filter_Entry_LE_Value_Set(e, 24);
            Rtr_Prefix_Filter_Entry_GE_Value_Set(e, 18);
            Rtr_Prefix_Filter_Entry_Remark_Set(e, "branch nets");
            Rtr_Prefix_Filter_Entry_Override_Set(e, 3);
            e->log = 1;
            plugin_append(f->entry_lptr, e);
        }
    }
}

RtrT_Port_Comparison *port_comparison(int32_t op, int32_t port) {
    RtrT_Port_Comparison *c = Rtr_Port_Comparison_Create();
    Rtr_Port_Comparison_Operator_Set(c, op);
    Rtr_Port_Comparison_Number_Set(c, port);
    return c;
}

/* Two access lists with a permitting and a denying entry each, every match set. */
void add_packet_filters(RtrT_Router_Desc *d) {
    for (const char *label : {"101", "web-in"}) {
        RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(d, label, nullptr);
        f->default_action = RTRC_ACTION_DENY;
        for (RtrT_Action action : {RTRC_ACTION_PERMIT, RTRC_ACTION_DENY}) {
            RtrT_Packet_Filter_Entry *e = made(Rtr_Packet_Filter_Entry_Create, Rtr_Packet_Filter_Entry_Destroy);
            Rtr_Packet_Filter_Entry_Action_Set(e, action);
            Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, RtrT_Address{Rtr_Address_String_To_Value("10.1.0.0"), 0xFFFF0000u});
            Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(
                e, RtrT_Address{Rtr_Address_String_To_Value("192.0.2.0"), 0xFFFFFF00u});
            Rtr_Packet_Filter_Entry_Protocol_Set(e, 6);
            Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, port_comparison(RTRC_PORT_OP_GT, 1023));
            Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, port_comparison(RTRC_PORT_OP_EQ, 443));
            Rtr_Packet_Filter_Entry_DSCP_Set(e, 46);
            Rtr_Packet_Filter_Entry_Tos_Set(e, 8);
            Rtr_Packet_Filter_Entry_Precedence_Set(e, nullptr, 5);
            e->established = 1;
            e->log = 2;
            e->fragments = 1;
            e->tcp_syn = 1;
            e->term = plugin_text("t1");
            e->tcp_ack = 1;
            e->source_interface = plugin_text("outside");
            plugin_append(e->vpn_community_lptr, plugin_text("star-vpn"));
            /* Object groups stand for the ports and protocol of one entry only, so that the other
             * entries show their own. */
            if (action == RTRC_ACTION_PERMIT && std::strcmp(label, "web-in") == 0) {
                e->either_port = 1;
                e->protocol_object_group = plugin_text("PROTOS");
                e->src_network_object_group = plugin_text("SRC-NETS");
                e->dst_network_object_group = plugin_text("DST-NETS");
                e->src_port_service_object_group = plugin_text("SRC-PORTS");
                e->dst_port_service_object_group = plugin_text("DST-PORTS");
                e->either_port_service_object_group = plugin_text("ANY-PORTS");
            }
            e->source_zone = plugin_text("trust");
            e->destination_zone = plugin_text("untrust");
            e->tunnel_name = plugin_text("vpn-a");
            e->nat_kind = 0;
            e->src_dynamic_ip_pool_id = plugin_text("4");
            e->nat_address = plugin_text("203.0.113.9");
            e->nat_port = 8080;
            e->icmp_type = 8;
            e->icmp_code = 0;
            e->igmp_type = -3;
            e->ip_option_present = 1;
            e->multiple_ip_options = 1;
            e->ip_option_value = plugin_text("record-route");
            Rtr_Packet_Filter_Insert(f, e);
        }
    }
}

/* Extended access lists (numbered and named) with every entry setting, applied to every
 * interface in both directions. */
void build_packet_filters(const device_parts &p) {
    add_packet_filters(p.desc);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        intf->in_filter_name = plugin_text("101");
        intf->in_filter_set = 1;
        intf->out_filter_name = plugin_text("web-in");
        intf->out_filter_set = 1;
    }
}

/* Voice: dial peers and voice ports, the H.323 gateway and gatekeeper, MGCP, SIP with
 * survivable registration, and call admission control. */
void build_voice(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    d->voip_configured = 1;
    RtrT_VoIP_Dial_Peers *peer = noted(Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d), Rtr_VoIP_Dial_Peers_Create,
                                       Rtr_VoIP_Dial_Peers_Destroy, RTRC_FIXED_DEFAULTS_IOS);
    peer->number = 100;
    peer->type = plugin_text("voip");
    peer->pattern = plugin_text("2...");
    peer->target_identifier = plugin_text("ipv4:10.1.1.1");
    peer->voice_activity_detection = 1;
    peer->max_connections = 4;
    peer->called_number = plugin_text("5551000");
    peer->preference = 2;
    peer->prefix = plugin_text("9");
    peer->application = plugin_text("session");
    peer->session_protocol = plugin_text("sipv2");
    peer->description = plugin_text("to the branch");
    peer->redirection = 1;
    peer->media_flow_around = 1;
    RtrT_VoIP_Dial_Peer_Codec *codec = Rtr_VoIP_Dial_Peer_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    codec->codec_name = plugin_text("g729r8");
    codec->payload_size = 30;
    RtrT_VoIP_Dial_Peer_Voice_Class *peer_class = Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    peer_class->type = plugin_text("codec");
    peer_class->tag = plugin_text("1");
    plugin_append(peer->translation_rule_lptr, Rtr_VoIP_Translation_Rules_Create(RTRC_FIXED_DEFAULTS_IOS));
    peer->jitter_buffer_ptr =
        made(Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create, Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy, RTRC_FIXED_DEFAULTS_IOS);
    peer->jitter_buffer_ptr->maximum = 250;
    peer->jitter_buffer_ptr->nominal = 80;
    peer->jitter_buffer_ptr->minimum = 1;
    prg_mem_free(peer->jitter_buffer_ptr->playout_mode);
    peer->jitter_buffer_ptr->playout_mode = plugin_text("Fixed");
    RtrT_VoIP_Voice_Ports *port = Rtr_VoIP_Voice_Ports_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    port->name = plugin_text("1/0/0");
    port->status = 2;

    RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk_id = Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    gk_id->h323_id = plugin_text("GK1");
    gk_id->ip_address = Rtr_Address_String_To_Value("10.4.0.5");
    RtrT_VoIP_H323_Gateway *gw = d->h323_gateway_ptr;
    gw->status = 1;
    gw->transport_protocol = 4;
    gw->gw_id_ptr->h323_gateway_id = plugin_text("GW1");
    plugin_append(gw->gw_id_ptr->technology_prefix_lptr, plugin_text("1#"));
    Rtr_VoIP_Curr_Gateway_Password_Validation_Get(RTRC_FIXED_DEFAULTS_IOS, d)->password = plugin_text("gw-secret");
    Rtr_VoIP_Curr_Gateway_Max_Calls_Get(RTRC_FIXED_DEFAULTS_IOS, d)->call_type = 3;
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *ras = Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    ras->message = plugin_text("arq");
    ras->value = 5;
    RtrT_VoIP_Gateway_Acct *acct = Rtr_VoIP_Curr_Gateway_Acct_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    acct->status = 1;
    acct->method = plugin_text("h323");
    RtrT_VoIP_Gateway_Voice_Class *gw_class = Rtr_VoIP_Gateway_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    gw_class->number = 1;
    gw_class->h225_setup_timeout = 3;
    gw_class->call_start_mode = plugin_text("slow");
    RtrT_VoIP_Gateway_VC_Codec *gw_codec = Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    gw_codec->preference = 1;
    gw_codec->codec = plugin_text("g711ulaw");

    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    gk->status = 1;
    gk->bandwidth_management = 1;
    RtrT_VoIP_GK_Zone *local = Rtr_VoIP_GK_Local_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    local->name = plugin_text("GK1");
    local->domain_name = plugin_text("example.com");
    local->ip_address = Rtr_Address_String_To_Value("10.4.0.5");
    Rtr_VoIP_GK_Remote_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->name = plugin_text("GK2");
    RtrT_VoIP_GK_Zone_Cluster *cluster = Rtr_VoIP_GK_Zone_Cluster_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    cluster->type = 1;
    cluster->name = plugin_text("LOCAL");
    Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->gatekeeper_name = plugin_text("GK9");
    RtrT_VoIP_GK_Zone_Prefix *zone_prefix = Rtr_VoIP_GK_Zone_Prefix_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    zone_prefix->e164_prefix = plugin_text("2...");
    plugin_append(zone_prefix->gateway_alias_lptr, plugin_text("GW1"));
    RtrT_VoIP_GK_Technology_Prefix *tech = Rtr_VoIP_GK_Technology_Prefix_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    tech->prefix = plugin_text("1#");
    tech->default_technology = 1;
    Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->port = 1720;
    RtrT_VoIP_GK_Static_Alias_Mapping *alias = Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    alias->node_type = 3;
    plugin_append(alias->e164_address_lptr, plugin_text("1001"));
    RtrT_VoIP_GK_Endpoint *endpoint = Rtr_VoIP_GK_Endpoint_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    endpoint->endpoint_id = plugin_text("GW1");
    endpoint->max_calls = 10;
    RtrT_VoIP_GK_Security *security = Rtr_VoIP_Curr_GK_Security_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    security->status = 1;
    plugin_append(security->tokenless_acl_lptr, plugin_text("10"));
    RtrT_VoIP_GK_Password_Groups *group = Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d, "grp");
    group->group_name = plugin_text("grp");
    group->send_password_type = 2;
    group->receive_password_type = 1;
    Rtr_VoIP_Curr_GK_Load_Balancing_Get(RTRC_FIXED_DEFAULTS_IOS, d)->max_calls = 50;
    RtrT_VoIP_GK_Bandwidth_Value *bandwidth = Rtr_VoIP_GK_Bandwidth_Values_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    bandwidth->type = 7;
    bandwidth->value = 1500.5;
    bandwidth->zone_name = plugin_text("GK1");

    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    mgcp->status = 1;
    mgcp->bind_mode = 2;
    Rtr_VoIP_MGCP_Call_Agent_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->port = 2427;
    plugin_append(mgcp->package_lptr, plugin_text("rtp-package"));
    RtrT_VoIP_SIP_Registrar *registrar = Rtr_VoIP_SIP_Registrar_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    registrar->identifier = plugin_text("ipv4:10.1.1.20");
    registrar->transport = 4;
    Rtr_VoIP_SIP_Server_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->host_identifier = plugin_text("dns:sip.example.com");
    Rtr_VoIP_SIP_SRST_Registration_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->pool_id = 1;
    Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->monitoring_method = 3;
    Rtr_VoIP_SIP_SRST_Translations_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d)->target = 2;
    RtrT_VoIP_SIP_SRST_Call_Restr *restriction = Rtr_VoIP_SIP_SRST_COR_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    restriction->direction = 1;
    restriction->list_number = 4;
    RtrT_VoIP_CAC *cac = noted(Rtr_VoIP_Curr_CAC_Get(RTRC_FIXED_DEFAULTS_IOS, d), Rtr_VoIP_CAC_Create, Rtr_VoIP_CAC_Destroy,
                               RTRC_FIXED_DEFAULTS_IOS);
    noted(Rtr_VoIP_Curr_CAC_Fallback_Get(RTRC_FIXED_DEFAULTS_IOS, d), Rtr_VoIP_CAC_Call_Fallback_Create,
          Rtr_VoIP_CAC_Call_Fallback_Destroy, RTRC_FIXED_DEFAULTS_IOS);
    RtrT_VoIP_CAC_Call_Threshold *threshold =
        noted(Rtr_VoIP_CAC_Threshold_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d), Rtr_VoIP_CAC_Call_Threshold_Create,
              Rtr_VoIP_CAC_Call_Threshold_Destroy, RTRC_FIXED_DEFAULTS_IOS);
    threshold->action = 2;
    threshold->low_value = 12.5;
    threshold->high_value = 80.0;
    threshold->trigger_name = plugin_text("cpu-avg");
    cac->cause_code = plugin_text("busy");
    cac->call_treatment_status = 1;
    cac->call_treatment_action = plugin_text("reject");
    cac->reject_value = 3;
    cac->polling_interval_type = plugin_text("average");
    cac->polling_interval = 10;
    RtrT_VoIP_CAC_Call_Fallback *fallback = cac->call_fallback_ptr;
    fallback->status = 1;
    fallback->destination_monitoring = 1;
    fallback->instantaneous_value_weight = 50;
    fallback->jitter_probe_packets = 20;
    fallback->jitter_probe_priority = 3;
    fallback->jitter_probe_priority_queue = 1;
    fallback->jitter_probe_timeout = 30;
    fallback->threshold_delay = 150;
    fallback->threshold_loss = 5;
}

RtrT_IPX_Interface_Network *ipx_network(const char *address, int32_t encapsulation) {
    RtrT_IPX_Interface_Network *net = Rtr_IPX_Interface_Network_Create();
    Rtr_IPX_Interface_Network_Address_Set(net, address);
    Rtr_IPX_Interface_Network_Encap_Type_Set(net, encapsulation);
    return net;
}

/* IPX routing with static routes, RIP, EIGRP and SAP, access lists, and the interfaces' networks
 * and settings. */
void build_ipx(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d);
    Rtr_IPX_Status_Set(ipx, 1);
    Rtr_IPX_Router_Id_From_String_Set(ipx, "0000.0c12.3456");
    Rtr_IPX_Maximum_Hops_Set(ipx, 15);
    Rtr_IPX_Default_Route_Set(ipx, 0);
    Rtr_IPX_Type20_Broadcast_Helped_Set(ipx, 1);
    RtrT_IPX_Static_Route *route = Rtr_IPX_Static_Route_Create();
    Rtr_IPX_Static_Route_Network_From_String_Set(route, "BB2");
    Rtr_IPX_Static_Route_Mask_From_String_Set(route, "FFFF0000");
    Rtr_IPX_Static_Route_Next_Hop_From_String_Set(route, "10.0000.0c01.2345");
    Rtr_IPX_Static_Route_Tick_Delay_Set(route, 7);
    Rtr_IPX_Static_Route_Hop_Count_Set(route, 2);
    Rtr_IPX_Static_Route_Floating_Set(route, 1);
    Rtr_IPX_Static_Route_Append(ipx, route);
    RtrT_IPX_ACL_Entry *acl_entry = Rtr_IPX_ACL_Entry_Create();
    acl_entry->src_network = plugin_text("any");
    acl_entry->dst_network = plugin_text("AA1");
    acl_entry->dst_mask = plugin_text("FFFFFFFF");
    plugin_append(Rtr_Description_IPX_ACL_By_Label_Get(d, "800")->entry_lptr, acl_entry);
    RtrT_IPX_ACL_Extended_Entry *extended = Rtr_IPX_ACL_Extended_Entry_Create();
    extended->protocol = 17;
    extended->log = 1;
    extended->src_network = plugin_text("AA1");
    extended->src_socket = plugin_text("any");
    extended->dst_socket = plugin_text("451");
    plugin_append(Rtr_Description_IPX_ACL_Extended_By_Label_Get(d, "900")->entry_lptr, extended);
    RtrT_IPX_ACL_SAP_Entry *sap_entry = Rtr_IPX_ACL_SAP_Entry_Create();
    sap_entry->network = plugin_text("any");
    sap_entry->service_type = plugin_text("4");
    sap_entry->server_name = plugin_text("FS1");
    plugin_append(Rtr_Description_IPX_ACL_SAP_By_Label_Get(d, "1000")->entry_lptr, sap_entry);

    Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(Rtr_IPX_RIP_Instance_Get(ipx), "1000");
    RtrT_IPX_EIGRP *eigrp = Rtr_IPX_EIGRP_Instance_Get(ipx);
    Rtr_IPX_EIGRP_Status_Set(eigrp, 1);
    RtrT_IPX_EIGRP_Process *process = Rtr_IPX_EIGRP_Create_AS(10);
    Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(process, "800");
    Rtr_IPX_EIGRP_Process_Append(eigrp, process);
    RtrT_IPX_SAP *sap = Rtr_IPX_SAP_Instance_Get(ipx);
    Rtr_IPX_SAP_Default_Output_Delay_Set(sap, 0);
    RtrT_IPX_SAP_Static_Route *sap_route = Rtr_IPX_SAP_Static_Route_Create();
    Rtr_IPX_SAP_Static_Route_Service_Type_Set(sap_route, "4");
    Rtr_IPX_SAP_Static_Route_Name_Set(sap_route, "FS1");
    Rtr_IPX_SAP_Static_Route_Hop_Count_Set(sap_route, 2);
    Rtr_IPX_SAP_Static_Route_Append(sap, sap_route);

    int32_t n = 0;
    for (RtrT_Interface *intf : {p.intf.physical, p.intf.physical_sub, p.intf.serial}) {
        RtrT_IPX_Interface *x = Rtr_Description_IPX_Interface_By_Name_Get(d, Rtr_Interface_Name_Get(intf));
        const std::string net = "AA" + std::to_string(++n);
        Rtr_IPX_Interface_Primary_Network_Set(x, ipx_network(net.c_str(), 3));
        Rtr_IPX_Interface_Secondary_Network_Append(x, ipx_network(("C" + net).c_str(), 1));
        Rtr_IPX_Interface_Helper_Address_Set(x, "BB.ffff.ffff.ffff");
        Rtr_IPX_Interface_Helper_Address_List_Set(x, "900");
        Rtr_IPX_Interface_Receive_Packet_Filter_Set(x, "800");
        Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(x, "800");
        Rtr_IPX_Interface_Metric_Delay_Set(x, 4);
        Rtr_IPX_Interface_Type_20_Propagation_Set(x, 1);
        RtrT_IPX_Interface_RIP *rip = Rtr_IPX_Interface_RIP_Settings_Get(x);
        Rtr_IPX_Interface_RIP_Status_Set(rip, 1);
        Rtr_IPX_Interface_RIP_Update_Interval_Set(rip, 30);
        Rtr_IPX_Interface_RIP_Response_Delay_Set(rip, 55);
        Rtr_IPX_Interface_RIP_Multiplier_Set(rip, 3);
        Rtr_IPX_Interface_RIP_Max_Packetsize_Set(rip, 1500);
        Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(rip, "800");
        RtrT_IPX_Interface_EIGRP *ei = Rtr_IPX_Interface_EIGRP_Settings_Get(x);
        Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(ei, 10);
        Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(ei, 10, 7);
        Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(ei, 10, 0);
        Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(ei, 10, 1);
        Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set(ei, "1000");
        RtrT_IPX_Interface_SAP *si = Rtr_IPX_Interface_SAP_Settings_Get(x);
        Rtr_IPX_Interface_SAP_Input_Filter_Set(si, "1000");
        Rtr_IPX_Interface_SAP_Update_Interval_Set(si, 30);
        Rtr_IPX_Interface_SAP_Multiplier_Set(si, 4);
        Rtr_IPX_Interface_SAP_Split_Horizon_Set(si, 1);
    }
}

RtrT_MPLS_Named_Path_Next_Hop *mpls_hop(const char *name, int32_t type, int32_t index) {
    RtrT_MPLS_Named_Path_Next_Hop *h = Rtr_MPLS_Named_Path_Next_Hop_Create();
    Rtr_MPLS_Named_Path_Next_Hop_Name_Set(h, name);
    h->hop_type = type;
    h->index = index;
    return h;
}

/* The MPLS process with resource classes, DiffServ-TE, explicit paths, LSPs and TE flooding;
 * the RSVP process with a neighbour and graceful restart; the LDP process with neighbours and
 * label settings. */
void build_mpls_processes(const device_parts &p) {
    RtrT_MPLS_Instance *m = noted(Rtr_Description_MPLS_Instance_Get(p.desc), Rtr_MPLS_Instance_Create, Rtr_MPLS_Instance_Destroy,
                                  RTRC_DEFAULT_VALUES_CISCO_IOS);
    m->revert_timer = 0;
    m->traffic_engineering_mode = 4;
    m->srlg_exclude_mode = 1;
    m->retry_timer = 0;
    m->te_router_id_intf = plugin_text("Loopback0");
    m->traffic_assignment_mode = 1;
    m->propagate_ttl_disabled = 1;
    m->te_auto_bw = Rtr_MPLS_TE_Auto_BW_Create();
    m->te_auto_bw->enabled = 1;
    m->te_auto_bw->sampling_interval = 600;
    m->cspf_params = Rtr_MPLS_CSPF_Parameters_Create();
    m->cspf_params->optimization_metric = 2;
    m->reoptimization_time = 1800.0;
    m->cleanup_delay = 30.0;
    m->installation_delay = 10.0;
    plugin_append(m->te_router_secondary_ids, plugin_text("10.4.0.9"));
    RtrT_MPLS_Resource_Class *rc = Rtr_MPLS_Resource_Class_Create();
    Rtr_MPLS_Resource_Class_Name_Set(rc, "gold");
    rc->bit_number = 5;
    plugin_append(m->resource_classes, rc);
    plugin_append(m->auto_policing, Rtr_MPLS_Auto_Policing_Create(4, 3));
    m->dste_params = Rtr_MPLS_DSTE_Param_Create();
    plugin_append(m->dste_params->te_classes, Rtr_MPLS_TE_Class_Create(1, 1, 3));
    plugin_append(m->class_based_bw, rtr_class_bw_create(4, 50.0));
    RtrT_MPLS_Named_Path *path = Rtr_MPLS_Named_Path_Create();
    Rtr_MPLS_Named_Path_Path_Name_Set(path, "via-core");
    plugin_append(path->next_hops, mpls_hop("10.0.0.10", 1, 10));
    plugin_append(path->next_hops, mpls_hop("10.0.0.20", 0, 20));
    plugin_append(m->named_paths, path);
    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    Rtr_MPLS_LSP_Name_Set(lsp, "to.pe2");
    Rtr_MPLS_LSP_Tag_Set(lsp, "T-PE2");
    RtrT_Address *fec = Rtr_Address_Create();
    Rtr_Address_Parse("10.1.0.0", "255.255.0.0", fec);
    plugin_append(lsp->fec_prefixes, fec);
    plugin_append(m->lsps, lsp);
    m->te_flooding = Rtr_MPLS_TE_Flooding_Create();
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "0", 1, nullptr, -1);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, "0", 1, nullptr, -1);

    RtrT_RSVP_Instance *rsvp = Rtr_RSVP_instance_get(p.desc);
    rsvp->preemption = 3;
    rsvp->default_deny_action = 0;
    rsvp->graceful_restart = Rtr_RSVP_Graceful_Restart_Params_Create(4);
    RtrT_RSVP_Neighbor *neighbor = Rtr_RSVP_Neighbor_Create();
    neighbor->address = plugin_text("10.0.0.2");
    plugin_append(rsvp->neighbors, neighbor);

    RtrT_MPLS_LDP_Instance *ldp = Rtr_LDP_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
    m->ldp_instance = ldp;
    ldp->router_id = plugin_text("10.4.0.1");
    ldp->keepalive_interval = 20.0;
    ldp->hold_time = 60.0;
    ldp->backoff_initial_delay = 4.9;
    ldp->signalling_dscp = 46;
    plugin_append(ldp->import_policies, plugin_text("LDP-IN"));
    RtrT_MPLS_LDP_Neighbor_Configs *ldp_neighbor = Rtr_MPLS_LDP_Neighbor_Configs_Create();
    ldp_neighbor->neighbor = plugin_text("10.0.0.3");
    ldp_neighbor->password_type = 7;
    ldp_neighbor->targeted_hellos = 2;
    plugin_append(ldp->neighbor_configs, ldp_neighbor);
    ldp->label_configs = Rtr_MPLS_LDP_Label_Configs_Create();
    RtrT_MPLS_LDP_Label_Advertise_Configs *advertise = Rtr_MPLS_LDP_Label_Advertise_Configs_Create();
    advertise->status = 1;
    plugin_append(ldp->label_configs->advertise, advertise);
    plugin_append(ldp->label_configs->allocate, plugin_text("host-routes"));
}

RtrT_Policy_Match *policy_match(RtrT_Policy_Term *t, int32_t kind, int32_t direction) {
    RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
    m->kind = kind;
    m->direction = direction;
    plugin_append(t->match_lptr, m);
    return m;
}

RtrT_Policy_Action *policy_action(PrgT_List *&actions, int32_t kind) {
    RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
    a->kind = kind;
    return plugin_append(actions, a);
}

/* A route map with matches and sets of each common kind, used as a policy-routing map on the
 * interfaces. */
void build_route_maps(const device_parts &p) {
    RtrT_Policy *map = Rtr_Description_Policy_By_Label_Get(p.desc, "RM-OUT");
    map->default_action = RTRC_POLICY_ACTION_DENY;
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    Rtr_Policy_Term_Name_Set(term, "10");
    term->term_action = RTRC_POLICY_ACTION_PERMIT;
    plugin_append(map->term_lptr, term);
    RtrT_Policy_Match *destination = policy_match(term, RTRC_POLICY_MATCH_DESTINATION, 2);
    plugin_append(destination->slot1.lptr, plugin_text("PL-IN"));
    plugin_append(destination->slot2.lptr, plugin_text("101"));
    plugin_append(policy_match(term, RTRC_POLICY_MATCH_INTERFACE, 0)->slot1.lptr, plugin_text("GigabitEthernet0/0"));
    policy_match(term, RTRC_POLICY_MATCH_COMMUNITY_LIST, 0)->slot1.text = plugin_text("1");
    policy_match(term, RTRC_POLICY_MATCH_ORIGIN, 0)->slot1.value = 0;
    RtrT_Policy_Match *length = policy_match(term, RTRC_POLICY_MATCH_PACKET_LENGTH, 1);
    length->slot1.pair[0] = 2;
    length->slot1.pair[1] = 1000;
    RtrT_Policy_Action *metric = policy_action(term->action_lptr, RTRC_POLICY_SET_METRIC);
    metric->slot[0].pair[0] = 0;
    metric->slot[0].pair[1] = 20;
    RtrT_Policy_Action *community = policy_action(term->action_lptr, RTRC_POLICY_SET_COMMUNITY);
    community->slot[0].value = 4;
    community->slot[1].text = plugin_text("65000:100");
    RtrT_Policy_Action *origin = policy_action(term->action_lptr, RTRC_POLICY_SET_ORIGIN);
    origin->slot[0].pair[0] = 0;
    origin->slot[0].pair[1] = 65001;
    RtrT_Policy_Action *prepend = policy_action(term->action_lptr, RTRC_POLICY_SET_AS_PATH);
    prepend->slot[0].value = 1;
    prepend->slot[1].text = plugin_text("65000 65000");
    RtrT_Policy_Action *eigrp = policy_action(term->action_lptr, RTRC_POLICY_SET_EIGRP_METRIC);
    const double parts[] = {10000, 100, 255, 1, 1500};
    for (int i = 0; i < 5; ++i) eigrp->slot[1 + 2 * i].real = parts[i];
    RtrT_Policy_Action *tag = policy_action(term->action_lptr, RTRC_POLICY_SET_ROUTE_TAG);
    tag->slot[0].pair[0] = 77;
    tag->slot[0].pair[1] = 3;
    RtrT_Policy_Action *type = policy_action(term->action_lptr, RTRC_POLICY_SET_METRIC_TYPE);
    type->slot[0].pair[1] = 0;
    RtrT_Policy_Action *preference = policy_action(map->default_set_action_lptr, RTRC_POLICY_SET_LOCAL_PREF);
    preference->slot[0].pair[0] = 5;
    preference->slot[0].pair[1] = 200;
    for (RtrT_Interface *intf : p.intf.numbered()) intf->policy_routing_policy = map;
    p.desc->local_policy_ptr = map;
}

/* Pseudowire classes, VFIs, cross-connect groups, L2TP classes and the cross-connect record. */
void build_l2vpn(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_Pwire_Class *pw = Rtr_Pwire_Class_Create("PW-1", RTRC_DEFAULT_VALUES_CISCO_IOS);
    pw->encapsulation = plugin_text("l2tpv3");
    pw->path_mtu_discovery = 1;
    pw->tos = 5;
    pw->df_bit = 1;
    pw->ttl = 64;
    pw->sequencing = 3;
    pw->fallback_disabled = 1;
    pw->preferred_interface = plugin_text("Loopback0");
    plugin_append(d->pwire_class_lptr, pw);
    RtrT_Vfi *vfi = Rtr_Vfi_Create("VFI-1", RTRC_DEFAULT_VALUES_CISCO_IOS);
    vfi->vlan_id = 30;
    vfi->bridge_domain_id = 300;
    RtrT_Vfi_Neighbor *vfi_neighbor = Rtr_Vfi_Neighbor_Create("10.0.0.5", RTRC_DEFAULT_VALUES_CISCO_IOS);
    vfi_neighbor->split_horizon_disabled = 1;
    vfi_neighbor->encapsulation_mpls = 0;
    vfi_neighbor->encapsulation = plugin_text("l2tpv3");
    plugin_append(vfi->neighbors, vfi_neighbor);
    plugin_append(d->vfi_lptr, vfi);
    RtrT_VPN_Cross_Connect_Group *group = Rtr_VPN_Cross_Connect_Group_Create();
    group->name = plugin_text("XC-GROUP");
    RtrT_L2VPN_Cross_Connect *xc = Rtr_L2VPN_Cross_Connect_Create();
    xc->name = plugin_text("XC-1");
    plugin_append(xc->interfaces, plugin_text("GigabitEthernet0/0.10"));
    RtrT_L2VPN_Cross_Connect_Neighbor *xn = Rtr_L2VPN_Cross_Connect_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
    xn->address = plugin_text("10.0.0.6");
    xn->pw_class = plugin_text("PW-1");
    xn->pw_id = 100;
    xn->manual_session = 1;
    xn->local_session_id = 11;
    xn->remote_session_id = 12;
    xn->cookie_local_low = 1;
    xn->cookie_local_high = 2;
    xn->cookie_remote_low = 3;
    xn->cookie_remote_high = 4;
    xn->hello_l2tp_class = plugin_text("L2TP-1");
    xn->control_word = 1;
    xn->local_label = 16001;
    xn->remote_label = 16002;
    xn->vccv = 1;
    xn->transport_mode = 1;
    plugin_append(xc->neighbors, xn);
    plugin_append(group->cross_connects, xc);
    plugin_append(d->vpn_xc_group_lptr, group);
    RtrT_L2TP_Control_Channel *l2tp = RtrT_L2TP_Control_Channel_Create();
    l2tp->class_name = plugin_text("L2TP-1");
    l2tp->receive_window_size = 40;
    l2tp->retransmit = 1;
    l2tp->retransmit_initial_retries = 3;
    l2tp->retransmit_retries = 10;
    l2tp->retransmit_timeout_min = 2;
    l2tp->retransmit_timeout_max = 6;
    l2tp->timeout = 200;
    l2tp->authentication = 1;
    l2tp->host_name = plugin_text("pe1");
    l2tp->hidden = 1;
    l2tp->encryption_type = 7;
    l2tp->password = plugin_text("l2tp-key");
    l2tp->hello_interval = 30;
    plugin_append(d->l2tp_cc_lptr, l2tp);
    d->cc_ptr = Rtr_CC_Create();
    RtrT_L2Switch_CC *l2switch = Rtr_L2Switch_CC_Create();
    l2switch->name = plugin_text("cc-a");
    l2switch->interface_1 = plugin_text("GigabitEthernet0/0.10");
    l2switch->interface_2 = plugin_text("Port-channel1.20");
    plugin_append(d->cc_ptr->l2switch_ccs, l2switch);
    RtrT_LSP_Tunnel_CC *tunnel = Rtr_LSP_Tunnel_CC_Create();
    tunnel->name = plugin_text("cc-b");
    tunnel->interface_name = plugin_text("GigabitEthernet0/0.10");
    tunnel->receive_lsp = plugin_text("lsp-in");
    tunnel->transmit_lsp = plugin_text("lsp-out");
    plugin_append(d->cc_ptr->lsp_tunnel_ccs, tunnel);
    RtrT_LSP_Stitch_CC *stitch = Rtr_LSP_Stitch_CC_Create();
    stitch->name = plugin_text("cc-c");
    stitch->receive_lsp = plugin_text("lsp-in");
    stitch->transmit_lsp = plugin_text("lsp-out");
    plugin_append(d->cc_ptr->lsp_stitch_ccs, stitch);
}

/* The router-wide values: router ID, AS, multipath, forwarding policies, fate sharing, the IPv4
 * settings and the HSRP state a saved `show standby` gave. */
void build_router_wide(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    d->router_id = Rtr_Address_String_To_Value("10.4.0.1");
    Rtr_Description_AS_Number_Set(d, 65001);
    Rtr_Description_OS_Version_Set(d, "15.2(4)M");
    d->multipath_threshold = 4;
    d->static_routes_across_vrfs = 0;
    plugin_append(d->forwarding_policy_lptr, plugin_text("LOAD-BALANCE"));
    rtr_fate_sharing_info_create(d, plugin_text("G1"), plugin_text("CUST"));
    d->ipv4_config_ptr = Rtr_Desc_IPv4_Config_Create(RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
    d->ipv4_config_ptr->virtual_address = plugin_text("10.4.0.100/32");
    d->ipv4_config_ptr->conflict_policy = 2;
    d->ipv4_config_ptr->source_route_datagrams = 1;
    d->ipv4_config_ptr->max_static_routes = 500;
    RtrT_Interface_HSRP_Operational_Data *oper = Rtr_Interface_HSRP_Operational_Data_Get(d, "GigabitEthernet0/0");
    RtrT_HSRP_Group *g = Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(oper, 20);
    g->state = 1;
    g->priority = 120;
    g->current_priority = 110;
    g->preempt = 1;
    g->hello_interval = 1.0;
    g->hold_time = 4.0;
    g->local_mac_address_str = plugin_text("0000.0c07.ac14");
    g->active_router_address_str = plugin_text("local");
    g->standby_router_address_str = plugin_text("10.1.0.2");
    g->standby_router_priority = 100;
    RtrT_Address *vip = Rtr_Address_Create();
    vip->value = Rtr_Address_String_To_Value("10.1.0.254");
    plugin_append(g->virtual_addr_lptr, vip);
    RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
    Rtr_HSRP_Tracked_Interface_Name_Set(tracked, "Serial0/0/0");
    tracked->priority_decrement = 10;
    tracked->state = 1;
    plugin_append(g->tracked_intf_lptr, tracked);
}

/* The second routing module of a dual-module switch: redundancy, the designated and second
 * module's names, and the second module's addresses and BGP router ID. */
void build_routing_modules(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(d);
    info->msfc_mode = 2;
    info->redundancy_status = 1;
    info->high_availability = 1;
    info->supervisor_type = plugin_text("Sup 720");
    Rtr_DMSFC_Redundancy_Hostnames_Set(d, "msfc-a", "msfc-b");
    d->nd_router_id = Rtr_Address_String_To_Value("10.4.0.2");
    for (RtrT_Interface *intf : {p.intf.loopback, p.intf.tunnel, p.intf.vlan, p.intf.physical})
        Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(intf, "10.99.0.2", "255.255.255.0");
    Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(p.intf.vlan, "10.98.0.2", "255.255.255.0");
}

RtrT_Services_STP_Params *services_stp() {
    RtrT_Services_STP_Params *stp = Rtr_Services_STP_Params_Create();
    stp->link_type = 0;
    stp->mode = 1;
    stp->max_age = 20.0;
    stp->forward_delay = 15.0;
    stp->hello_interval = 2.0;
    stp->edge_port = 1;
    stp->rapid_start = 1;
    stp->priority = 4096;
    stp->path_cost = 10;
    stp->hold_count = 6;
    return stp;
}

RtrT_Services_SAP *services_sap(const char *id) {
    RtrT_Services_SAP *sap = Rtr_Services_SAP_Create();
    sap->stp = services_stp();
    sap->atm = Rtr_Services_SAP_ATM_Params_Create();
    sap->atm->ingress_traffic_desc = plugin_text("1");
    sap->atm->egress_traffic_desc = plugin_text("2");
    sap->atm->encapsulation = 1;
    sap->atm->oam_status = 1;
    sap->sap_id = plugin_text(id);
    sap->description = plugin_text("customer port");
    sap->filter_ingress = plugin_text("10");
    sap->filter_egress = plugin_text("11");
    sap->qos_policy_ingress = plugin_text("100");
    sap->qos_policy_egress = plugin_text("101");
    sap->scheduler_policy_ingress = plugin_text("SCHED-IN");
    sap->scheduler_policy_egress = plugin_text("SCHED-OUT");
    sap->accounting_policy = plugin_text("5");
    sap->qinq_dot1p_match = 1;
    return sap;
}

RtrT_Services_Assoc_SDP *services_binding() {
    RtrT_Services_Assoc_SDP *b = Rtr_Services_Assoc_SDP_Create();
    b->stp = services_stp();
    b->binding_id = plugin_text("2:100");
    b->filter_ingress = plugin_text("20");
    b->filter_egress = plugin_text("21");
    b->split_horizon_group = plugin_text("SHG");
    b->static_mac = plugin_text("00:00:5e:00:53:01");
    b->vc_type = 2;
    b->binding_type = 1;
    b->limit_mac_move = 1;
    b->vc_id = 100;
    b->vlan_id = 30;
    b->ingress_vc_label = 131070;
    b->egress_vc_label = 131071;
    return b;
}

/* A service router's customers, SDPs and services of every kind with their access points,
 * bindings and interfaces. */
void build_services(const device_parts &p) {
    RtrT_Services *sv = Rtr_Services_Create();
    RtrT_Services_Customer *customer = Rtr_Services_Customer_Create();
    customer->customer_id = 10;
    customer->name = plugin_text("acme");
    customer->contact = plugin_text("noc");
    customer->phone = plugin_text("555-0100");
    customer->description = plugin_text("acme corp");
    plugin_append(sv->customers, customer);
    RtrT_Services_SDP *sdp = Rtr_Services_SDP_Create();
    plugin_append(sdp->lsp_names, plugin_text("to.pe2"));
    sdp->far_end = plugin_text("10.0.0.2");
    sdp->description = plugin_text("to pe2");
    sdp->vlan_vc_ethertype = plugin_text("0x8100");
    sdp->delivery_type = 1;
    sdp->adv_mtu_override = 1;
    sdp->ldp = 1;
    sdp->keepalive_status = 1;
    sdp->sdp_id = 2;
    sdp->path_mtu = 9000;
    sdp->keepalive_hello_time = 10;
    sdp->keepalive_hold_down_time = 10;
    sdp->keepalive_max_drop_count = 3;
    sdp->keepalive_message_length = 100;
    sdp->keepalive_timeout = 5;
    plugin_append(sv->sdps, sdp);
    RtrT_Services_VLL *vll = Rtr_Services_VLL_Create();
    plugin_append(vll->saps, services_sap("1/1/1:10"));
    vll->assoc_sdp = services_binding();
    vll->service_name = plugin_text("epipe-1");
    vll->description = plugin_text("leased line");
    vll->vll_type = 0;
    vll->service_id = 100;
    vll->customer_id = 10;
    vll->service_mtu = 1514;
    plugin_append(sv->vll_services, vll);
    RtrT_Services_IES *ies = Rtr_Services_IES_Create();
    RtrT_Services_Assoc_Iface *ies_iface = Rtr_Services_Assoc_Iface_Create();
    ies_iface->name = plugin_text("ies-lan");
    ies_iface->sap = services_sap("1/1/2");
    plugin_append(ies->interfaces, ies_iface);
    ies->service_name = plugin_text("ies-1");
    ies->description = plugin_text("internet");
    ies->service_id = 300;
    ies->customer_id = 10;
    plugin_append(sv->ies_services, ies);
    RtrT_Services_VPLS *vpls = Rtr_Services_VPLS_Create();
    plugin_append(vpls->saps, services_sap("1/1/3:30"));
    plugin_append(vpls->assoc_sdps, services_binding());
    plugin_append(vpls->props->split_horizon_groups, plugin_text("SHG"));
    vpls->props->stp = services_stp();
    vpls->props->discard_unknown = 1;
    vpls->props->default_mesh_vc_id = 200;
    vpls->props->fdb_table_size = 1000;
    vpls->props->local_age_timer = 300;
    vpls->props->remote_age_timer = 900;
    vpls->service_name = plugin_text("vpls-1");
    vpls->description = plugin_text("lan service");
    vpls->service_id = 200;
    vpls->customer_id = 10;
    vpls->service_mtu = 1514;
    plugin_append(sv->vpls_services, vpls);
    RtrT_Services_VPRN *vprn = Rtr_Services_VPRN_Create();
    RtrT_Services_Assoc_Iface *vprn_iface = Rtr_Services_Assoc_Iface_Create();
    vprn_iface->name = plugin_text("to-ce");
    vprn_iface->sap = services_sap("1/1/4:40");
    plugin_append(vprn->interfaces, vprn_iface);
    vprn->assoc_sdp = services_binding();
    vprn->vrf_name = plugin_text("vprn400");
    vprn->service_name = plugin_text("vprn-1");
    vprn->description = plugin_text("l3vpn");
    vprn->auto_binding = 1;
    vprn->service_id = 400;
    vprn->customer_id = 10;
    plugin_append(sv->vprn_services, vprn);
    p.desc->services_ptr = sv;
}

/* Transparent bridging with bridge groups, remote source-route bridging with its ring groups,
 * source-route bridged interfaces with RIF entries, translational bridges and MAC access lists,
 * and DLSw+ with its peers, lists and timers. Records made by a key (a group or ring number) are
 * compared with one made by key 0, the key no file gives. */
void build_bridging(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_Legacy_TB_Instance *tb =
        noted(Rtr_Description_Legacy_TB_Instance_Get(d), Rtr_Legacy_TB_Instance_Create, Rtr_Legacy_TB_Instance_Destroy);
    tb->mode = 2;
    RtrT_Legacy_TB_Intf *bridged = made(Rtr_Legacy_TB_Intf_Create, Rtr_Legacy_TB_Intf_Destroy);
    Rtr_Legacy_TB_Intf_Reference_Set(bridged, p.intf.physical);
    Rtr_Legacy_TB_Intf_Id_Set(bridged, 1);
    Rtr_Legacy_TB_Intf_Priority_Set(bridged, 64);
    Rtr_Legacy_TB_Intf_Cost_Set(bridged, 19);
    Rtr_Legacy_TB_Intf_STP_Status_Set(bridged, 2);
    Rtr_Legacy_TB_Intf_Append(tb, bridged);
    RtrT_Legacy_TB_Intf *sub = made(Rtr_Legacy_TB_Intf_Create, Rtr_Legacy_TB_Intf_Destroy);
    Rtr_Legacy_TB_Intf_Reference_Set(sub, p.intf.physical_sub);
    Rtr_Legacy_TB_Intf_Id_Set(sub, 1);
    Rtr_Legacy_TB_Intf_Subinterface_Append(bridged, sub);
    RtrT_Legacy_TB_Bridge_Group *group =
        noted(Rtr_Legacy_TB_Bridge_Group_Get(tb, 1), Rtr_Legacy_TB_Bridge_Group_Create, Rtr_Legacy_TB_Bridge_Group_Destroy, 0);
    Rtr_Legacy_TB_Add_Routed_Protocol(group, "ip");
    Rtr_Legacy_TB_Remove_Bridged_Protocol(group, "ipx");
    group->domain_id = 3;
    group->stp_protocol = plugin_text("ieee");
    group->stp_priority = 4096;
    group->hello_interval = 2;

    RtrT_RSRB_Group *rsrb = made(Rtr_RSRB_Group_Create, Rtr_RSRB_Group_Destroy);
    Rtr_Description_RSRB_Group_Set(d, rsrb);
    /* A remote peer over TCP and a local one over frame relay. */
    RtrT_RSRB_Peer *peer = noted(Rtr_RSRB_Peer_Create(100), Rtr_RSRB_Peer_Create, Rtr_RSRB_Peer_Destroy, 0);
    Rtr_RSRB_Peer_Encapsulation_Set(peer, 3);
    Rtr_RSRB_Peer_Local_ACK_Status_Set(peer, 1);
    Rtr_RSRB_Peer_TCP_Receive_Window_Set(peer, 20000);
    Rtr_RSRB_Peer_IP_Address_Set(peer, "10.0.0.1");
    Rtr_RSRB_Peer_Virtual_Mac_Address_Set(peer, "4000.0000.0101");
    Rtr_RSRB_Peer_Largest_Frame_Set(peer, 4472);
    peer->backup_ring_group = 200;
    Rtr_RSRB_Group_Peer_Append(rsrb, peer);
    RtrT_RSRB_Peer *fr_peer = noted(Rtr_RSRB_Peer_Create(100), Rtr_RSRB_Peer_Create, Rtr_RSRB_Peer_Destroy, 0);
    fr_peer->status = 0;
    Rtr_RSRB_Peer_Encapsulation_Set(fr_peer, 1);
    Rtr_RSRB_Peer_Interface_Name_Set(fr_peer, "Serial0/0/0");
    Rtr_RSRB_Peer_DLCI_Number_Set(fr_peer, 30);
    Rtr_RSRB_Group_Peer_Append(rsrb, fr_peer);

    RtrT_Legacy_SB_Instance *sb =
        noted(Rtr_Description_Legacy_SB_Instance_Get(d), Rtr_Legacy_SB_Instance_Create, Rtr_Legacy_SB_Instance_Destroy);
    RtrT_Legacy_SB_Ring_Group *ring_group =
        noted(Rtr_Legacy_SB_Ring_Group_Create(100), Rtr_Legacy_SB_Ring_Group_Create, Rtr_Legacy_SB_Ring_Group_Destroy, 0);
    Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set(ring_group, "4000.0000.0100");
    Rtr_Legacy_SB_Ring_Group_Append(sb, ring_group);
    RtrT_Legacy_SB_TLB *tlb = noted(Rtr_Legacy_SB_TLB_Create(100), Rtr_Legacy_SB_TLB_Create, Rtr_Legacy_SB_TLB_Destroy, 0);
    Rtr_Legacy_SB_TLB_Source_Bridge_Set(tlb, 5);
    Rtr_Legacy_SB_TLB_Pseudoring_Set(tlb, 300);
    Rtr_Legacy_SB_TLB_Transparent_Bridge_Set(tlb, 1);
    Rtr_Legacy_SB_TLB_Append(sb, tlb);
    RtrT_Legacy_Source_Intf *source = made(Rtr_Legacy_SB_Intf_Create, Rtr_Legacy_SB_Intf_Destroy);
    Rtr_Legacy_SB_Intf_Reference_Set(source, p.intf.serial);
    Rtr_Legacy_SB_Intf_Source_Ring_Set(source, 1);
    Rtr_Legacy_SB_Intf_Bridge_Number_Set(source, 2);
    Rtr_Legacy_SB_Intf_Target_Ring_Number_Set(source, 100);
    Rtr_Legacy_SB_Intf_Spanning_Status_Set(source, 1);
    Rtr_Legacy_SB_Intf_Ring_Speed_Set(source, 16);
    Rtr_Legacy_SB_Intf_Bridge_Group_Set(source, 1);
    Rtr_Legacy_SB_Intf_Input_Address_List_Set(source, "700");
    Rtr_Legacy_SB_Intf_Output_Address_List_Set(source, "701");
    RtrT_DLSW_Intf_Rif *rif = made(Rtr_Legacy_SB_Intf_Rif_Create, Rtr_Legacy_SB_Intf_Rif_Destroy);
    rif->protocols = plugin_text("ip");
    rif->route_explorer = 1;
    plugin_append(source->rif_lptr, rif);
    RtrT_Legacy_Source_Intf *source_sub = made(Rtr_Legacy_SB_Intf_Create, Rtr_Legacy_SB_Intf_Destroy);
    Rtr_Legacy_SB_Intf_Reference_Set(source_sub, p.intf.physical_sub);
    Rtr_Legacy_SB_Intf_Subinterface_Append(source, source_sub);
    Rtr_Legacy_SB_Intf_Append(sb, source);
    Rtr_Legacy_SB_Intf_Append(sb, source_sub);
    RtrT_Legacy_SB_ACL *acl =
        noted(Rtr_Description_MAC_ACL_Standard_By_Label_Get(d, "700"), Rtr_Legacy_SB_ACL_Create, Rtr_Legacy_SB_ACL_Destroy);
    RtrT_Legacy_SB_ACL_Entry *mac = made(Rtr_Legacy_SB_ACL_Entry_Create, Rtr_Legacy_SB_ACL_Entry_Destroy);
    Rtr_Legacy_SB_ACL_Entry_Action_Set(mac, 1);
    Rtr_Legacy_SB_ACL_Entry_Source_Address_Set(mac, "4000.0000.0000");
    Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set(mac, "0000.0000.FFFF");
    Rtr_Legacy_SB_ACL_Entry_Destination_Address_Set(mac, "4000.0000.0100");
    Rtr_Legacy_SB_ACL_Entry_Destination_Mask_Set(mac, "0000.0000.00FF");
    plugin_append(acl->entry_lptr, mac);

    RtrT_DLSW_Group *dlsw = made(Rtr_DLSW_Group_Create, Rtr_DLSW_Group_Destroy);
    Rtr_Description_DLSW_Group_Set(d, dlsw);
    RtrT_DLSW_Local_Peer *local = made(Rtr_DLSW_Local_Peer_Create, Rtr_DLSW_Local_Peer_Destroy);
    Rtr_DLSW_Local_Peer_Address_Set(local, "10.0.0.1");
    Rtr_DLSW_Local_Peer_Group_Set(local, 2);
    Rtr_DLSW_Local_Peer_Cluster_ID_Set(local, 4);
    Rtr_DLSW_Local_Peer_Cost_Set(local, 2);
    Rtr_DLSW_Local_Peer_Border_Set(local, 1);
    Rtr_DLSW_Local_Peer_Keepalive_Set(local, 30);
    Rtr_DLSW_Local_Peer_Passive_Set(local, 1);
    Rtr_DLSW_Local_Peer_Promiscuous_Set(local, 1);
    Rtr_DLSW_Group_Local_Peer_Set(dlsw, local);
    /* A remote peer over TCP and one over frame relay. */
    RtrT_DLSW_Remote_Peer *remote = made(Rtr_DLSW_Remote_Peer_Create, Rtr_DLSW_Remote_Peer_Destroy);
    Rtr_DLSW_Remote_Peer_Encapsulation_Set(remote, 3);
    Rtr_DLSW_Remote_Peer_IP_Address_Set(remote, "10.0.0.2");
    remote->ring_list = 1;
    remote->bridge_list = 5;
    remote->port_list = 6;
    Rtr_DLSW_Remote_Peer_Cluster_ID_Set(remote, 4);
    Rtr_DLSW_Remote_Peer_Cost_Set(remote, 4);
    Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set(remote, "4000.0000.0200");
    Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set(remote, "710");
    Rtr_DLSW_Remote_Peer_Passive_Status_Set(remote, 1);
    Rtr_DLSW_Remote_Peer_RIF_Passthru_Status_Set(remote, 1);
    RtrT_DLSW_Remote_Peer_Backup *backup = made(Rtr_DLSW_Remote_Peer_Backup_Create, Rtr_DLSW_Remote_Peer_Backup_Destroy);
    backup->peer_id = plugin_text("10.0.0.3");
    backup->linger = 10;
    plugin_append(remote->backup_lptr, backup);
    Rtr_DLSW_Group_Remote_Peer_Append(dlsw, remote);
    RtrT_DLSW_Remote_Peer *fr_remote = made(Rtr_DLSW_Remote_Peer_Create, Rtr_DLSW_Remote_Peer_Destroy);
    Rtr_DLSW_Remote_Peer_Encapsulation_Set(fr_remote, 1);
    Rtr_DLSW_Remote_Peer_Interface_Name_Set(fr_remote, "Serial0/0/0");
    Rtr_DLSW_Remote_Peer_DLCI_Number_Set(fr_remote, 31);
    Rtr_DLSW_Group_Remote_Peer_Append(dlsw, fr_remote);
    RtrT_DLSW_Ring *ring = made(Rtr_DLSW_Ring_Create, Rtr_DLSW_Ring_Destroy);
    Rtr_DLSW_Ring_List_Number_Set(ring, 1);
    Rtr_DLSW_Ring_Number_Set(ring, 200);
    Rtr_DLSW_Group_Ring_Append(dlsw, ring);
    RtrT_DLSW_Bridge *bridge = made(Rtr_DLSW_Bridge_Create, Rtr_DLSW_Bridge_Destroy);
    Rtr_DLSW_Bridge_Ring_List_Number_Set(bridge, 5);
    Rtr_DLSW_Bridge_Group_Number_Set(bridge, 1);
    Rtr_DLSW_Group_Bridge_Append(dlsw, bridge);
    RtrT_DLSW_Port *port = made(Rtr_DLSW_Port_Create, Rtr_DLSW_Port_Destroy);
    Rtr_DLSW_Port_List_Number_Set(port, 6);
    Rtr_DLSW_Port_Interface_Name_Set(port, "Serial0/0/0");
    Rtr_DLSW_Group_Port_Append(dlsw, port);
    RtrT_DLSW_Timer *timer = made(Rtr_DLSW_Timer_Create, Rtr_DLSW_Timer_Destroy);
    Rtr_DLSW_Timer_Explorer_Wait_Time_Set(timer, 5);
    Rtr_DLSW_Timer_Explorer_Delay_Time_Set(timer, 2);
    Rtr_DLSW_Timer_Netbios_Explorer_Timeout_Set(timer, 6);
    Rtr_DLSW_Timer_Sna_Explorer_Timeout_Set(timer, 7);
    Rtr_DLSW_Group_Timer_Set(dlsw, timer);
}

/* A PIX-style firewall's system and connection options, filters, object groups of every kind
 * with included and excluded members. */
void build_pix(const device_parts &p) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    p.desc->pix_ptr = pix;
    pix->floodguard = 0;
    pix->tcp_mss = 1380;
    pix->ipsec_compatible = 1;
    pix->no_dns_alias = 2;
    plugin_append(pix->connection_permits, plugin_text("pptp"));
    pix->max_idle_duration = Rtr_PIX_Max_Idle_Duration_Create();
    pix->max_idle_duration->translation = plugin_text("0:05:00");
    pix->max_idle_duration->connection = plugin_text("12:00:00");
    pix->max_idle_duration->udp = plugin_text("5");
    plugin_append(pix->outbound_connections, Rtr_PIX_Outbound_Connection_Create())->list_id = 7;
    pix->filters = Rtr_PIX_Filters_Create();
    plugin_append(pix->filters->url, Rtr_PIX_URL_Filter_Create())->except = 1;
    RtrT_PIX_Network_Object_Group *nets = plugin_append(pix->network_object_groups, Rtr_PIX_Network_Object_Group_Create());
    nets->name = plugin_text("NETS");
    RtrT_Address *member = plugin_append(nets->addresses, Rtr_Address_Create());
    member->value = Rtr_Address_String_To_Value("10.1.0.0");
    member->mask = Rtr_Address_String_To_Value("255.255.0.0");
    plugin_append(nets->excluded_addresses, Rtr_Address_Create())->value = Rtr_Address_String_To_Value("10.1.0.5");
    plugin_append(nets->excluded_sub_groups, plugin_text("OTHER-NETS"));
    RtrT_PIX_Service_Object_Group *services = plugin_append(pix->service_object_groups, Rtr_PIX_Service_Object_Group_Create());
    services->name = plugin_text("SVC");
    plugin_append(services->ports, Rtr_PIX_Service_Object_Group_Port_Values_Create())->port = plugin_text("443");
    plugin_append(services->excluded_ports, Rtr_PIX_Service_Object_Group_Port_Values_Create())->port = plugin_text("1000-2000");
}

RtrT_Firewall_Filter_Term_Match *filter_match(RtrT_Firewall_Filter_Term *t, int32_t kind, void *value, int32_t negated) {
    RtrT_Firewall_Filter_Term_Match *m = Rtr_Firewall_Filter_Term_Match_Create();
    m->kind = kind;
    m->value = value;
    m->negated = negated;
    return plugin_append(t->match_lptr, m);
}

/* A JunOS firewall filter with address, protocol, prefix-list and flag matches, an action
 * modifier, a discarding and a routing-instance action. */
void build_firewall_filters(const device_parts &p) {
    RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Get(p.desc, "edge");
    RtrT_Firewall_Filter_Term *block = plugin_append(f->term_lptr, Rtr_Firewall_Filter_Term_Create());
    Rtr_Firewall_Filter_Term_Name_Set(block, "block-bad");
    PrgT_List *addresses = nullptr;
    RtrT_Firewall_Filter_Term_Match_Address_Entry *address = Rtr_Firewall_Filter_Term_Match_Address_Entry_Create();
    address->address = plugin_text("10.0.0.0/8");
    plugin_append(addresses, address);
    filter_match(block, 19, addresses, 0);
    PrgT_List *protocols = nullptr;
    auto *tcp = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    *tcp = 6;
    plugin_append(protocols, tcp);
    filter_match(block, 13, protocols, 1);
    PrgT_List *lists = nullptr;
    plugin_append(lists, plugin_text("bogons"));
    filter_match(block, 20, lists, 1);
    filter_match(block, 23, plugin_text("syn & !ack"), 0);
    RtrT_Firewall_Filter_Term_Action_Modifier *count = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
    count->kind = 0;
    count->value = plugin_text("bad-count");
    plugin_append(block->modifier_lptr, count);
    block->action = RTRC_FW_ACTION_DISCARD;
    RtrT_Firewall_Filter_Term *route = plugin_append(f->term_lptr, Rtr_Firewall_Filter_Term_Create());
    Rtr_Firewall_Filter_Term_Name_Set(route, "to-blue");
    route->action = RTRC_FW_ACTION_WITH_TEXT;
    route->action_value = plugin_text("routing-instance blue");
}

RtrT_LDP_VPN_Peer *ldp_vpn_peer(const char *address) {
    RtrT_LDP_VPN_Peer *peer = Rtr_LDP_VPN_Peer_Create();
    peer->ip_address = plugin_text(address);
    peer->vc_id = 100;
    peer->vc_type = plugin_text("ethernet-vlan");
    peer->group_id = 2;
    peer->transport_lsp_name = plugin_text("to.pe2");
    peer->alternate_lsp_acceptable = 1;
    peer->no_switchback = 1;
    return peer;
}

/* LDP-signalled layer-2 VPNs: a layer-2 FEC, a customer profile and every interface's
 * circuit. */
void build_ldp_vpn(const device_parts &p) {
    RtrT_LDP_VPN *vpn = Rtr_LDP_VPN_Create();
    RtrT_LDP_VPN_L2FEC *fec = Rtr_LDP_VPN_L2FEC_Create();
    fec->customer_id = 10;
    plugin_append(fec->vlan_ids, plugin_text("30"));
    fec->remote_peer = ldp_vpn_peer("10.0.0.2");
    plugin_append(fec->ports, plugin_text("GigabitEthernet0/0"));
    plugin_append(vpn->l2fecs, fec);
    RtrT_LDP_VPN_Customer_Profile *profile = Rtr_LDP_VPN_Customer_Profile_Create();
    profile->name = plugin_text("acme");
    profile->customer_id = 10;
    plugin_append(profile->vlan_ids, plugin_text("30"));
    plugin_append(profile->remote_peers, ldp_vpn_peer("10.0.0.3"));
    plugin_append(profile->ports, plugin_text("GigabitEthernet0/0"));
    profile->site_range = 8;
    plugin_append(vpn->customer_profiles, profile);
    p.desc->ldp_vpn_ptr = vpn;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_LDP_VPN_Interface *circuit = Rtr_LDP_VPN_Interface_Create();
        circuit->name = plugin_text(Rtr_Interface_Name_Get(intf));
        circuit->vc_id = 200;
        circuit->vc_type = plugin_text("ethernet");
        plugin_append(circuit->remote_peers, plugin_text("10.0.0.2"));
        circuit->mtu = 1500;
        circuit->protect_interface = plugin_text("Serial0/0/0");
        circuit->community = plugin_text("65001:5");
        plugin_append(circuit->class_based_bw, rtr_class_bw_create(4, 50.0));
        circuit->vfi_name = plugin_text("VFI-1");
        circuit->bridge_domain_id = 300;
        intf->ldp_vpn_ptr = circuit;
    }
}

/* The PIX-style instance a firewall's families share: made once per device. */
RtrT_PIX_Instance *pix_of(const device_parts &p) {
    if (!p.desc->pix_ptr) p.desc->pix_ptr = Rtr_PIX_Instance_Create();
    return p.desc->pix_ptr;
}

RtrT_CheckPoint_Gateway_Object_Interface *checkpoint_interface(const char *name, const char *address) {
    RtrT_CheckPoint_Gateway_Object_Interface *intf = Rtr_CheckPoint_Object_Interface_Create();
    intf->name = plugin_text(name);
    intf->alias = plugin_text("outside");
    RtrT_Address *a = plugin_append(intf->addresses, Rtr_Address_Create());
    a->value = Rtr_Address_String_To_Value(address);
    a->mask = Rtr_Address_String_To_Value("255.255.255.0");
    plugin_append(intf->inside_networks, plugin_text("LAN-NETS"));
    return intf;
}

/* A Check Point gateway: every global preference section away from its creation value, an
 * applied rule base, a star VPN community and a gateway object with a nested subinterface. */
void build_checkpoint(const device_parts &p) {
    RtrT_PIX_Instance *pix = pix_of(p);
    RtrT_CheckPoint_Global_Preferences *prefs = Rtr_CheckPoint_Global_Preferences_Create();
    pix->checkpoint_global_preferences = prefs;
    prefs->implied_rules = Rtr_CheckPoint_Implied_Rules_Create();
    for (int32_t *f : {&prefs->implied_rules->control_connections, &prefs->implied_rules->rip, &prefs->implied_rules->dns_udp,
                       &prefs->implied_rules->dhcp_traffic})
        *f = RTRC_CP_RULE_LAST;
    prefs->stateful_inspection = Rtr_CheckPoint_Stateful_Inspection_Create();
    prefs->stateful_inspection->udp_replies = 1;
    prefs->stateful_inspection->out_of_state_tcp = 1;
    prefs->nat_preferences = Rtr_CheckPoint_NAT_Preferences_Create();
    prefs->nat_preferences->bidirectional_nat = 1;
    prefs->nat_preferences->automatic_arp = 0;
    prefs->log_preference = Rtr_CheckPoint_Log_Preference_Create();
    prefs->log_preference->implied_rules_log = plugin_text("Log");
    prefs->log_preference->ip_options_drop = plugin_text("Alert");
    prefs->log_preference->admin_notifications = plugin_text("Popup Alert");
    prefs->log_preference->sla_violation = plugin_text("Mail");
    prefs->vpn_preference = Rtr_CheckPoint_VPN_Preference_Create();
    prefs->vpn_preference->enable_backup_gateway = 1;
    prefs->vpn_preference->mep_load_distribution = 1;
    prefs->vpn_net_preference = Rtr_CheckPoint_VPN_Net_Preference_Create();
    prefs->vpn_net_preference->security_policy = 2;
    prefs->vpn_net_preference->nat_policy = 2;
    prefs->vpn_net_preference->track_accepted = plugin_text("Log");
    prefs->vpn_net_preference->track_dropped = plugin_text("Alert");
    prefs->modules = Rtr_CheckPoint_Modules_Create();
    prefs->modules->vpn1 = 1;
    prefs->modules->log_server = 1;
    RtrT_CheckPoint_Packet_Filter *rules = plugin_append(pix->checkpoint_packet_filters, Rtr_CheckPoint_Packet_Filter_Create());
    rules->name = plugin_text("Standard");
    rules->apply = RTRC_CP_APPLY_IN;
    RtrT_CheckPoint_SiteToSite_VPN_Community *star =
        plugin_append(pix->checkpoint_vpn_communities, Rtr_CheckPoint_SiteToSite_VPN_Community_Create());
    star->name = plugin_text("branches");
    star->kind = RTRC_CP_COMMUNITY_STAR;
    star->gateways = plugin_text("hq-gw");
    star->satellite_gateways = plugin_text("branch-gw1 branch-gw2");
    star->excluded_services = plugin_text("ftp");
    star->mesh_central = 1;
    star->accept_all_encrypted = 1;
    star->disable_nat = 1;
    star->satellite_routing = 1;
    star->ike_encryption = RTRC_CP_ENCR_AES_256;
    star->ike_hash = RTRC_CP_HASH_SHA1;
    star->ike_rekey_time = 720;
    star->ipsec_encryption = RTRC_CP_ENCR_3DES;
    star->ipsec_hash = RTRC_CP_HASH_SHA1;
    star->ipsec_rekey_time = 1800;
    star->shared_secret = 1;
    RtrT_CheckPoint_Gateway_Object *gw = plugin_append(pix->checkpoint_gateway_objects, Rtr_CheckPoint_Gateway_Object_Create());
    gw->name = plugin_text("hq-gw");
    gw->vpn_domain = plugin_text("HQ-DOMAIN");
    gw->backup_gateway = plugin_text("hq-gw2");
    RtrT_CheckPoint_Gateway_Object_Interface *eth = plugin_append(gw->interfaces, checkpoint_interface("eth0", "192.0.2.1"));
    plugin_append(eth->subinterfaces, checkpoint_interface("eth0.10", "192.0.3.1"));
}

/* A NetScreen firewall: zones (one a tunnel zone), policies, and a virtual router with
 * policy-based routing, action and match groups, route preferences and route exchange. */
void build_netscreen(const device_parts &p) {
    RtrT_Netscreen_Parameters *params = Rtr_Netscreen_Parameters_Create();
    p.desc->netscreen_params_ptr = params;
    for (int32_t type : {0, 1}) {
        RtrT_Zone *zone = plugin_append(params->zones, Rtr_Zone_Create());
        zone->name = plugin_text(type == 1 ? "vpn-zone" : "Trust");
        zone->zone_type = type;
        zone->virtual_router = plugin_text("trust-vr");
        if (type == 1) zone->outer_zone = plugin_text("Untrust");
        zone->pbr_policy = plugin_text("pbr-1");
        zone->asymmetric_vpn = 1;
        zone->intra_zone_blocking = 1;
        zone->reassembly_for_alg = 1;
        zone->tcp_rst = 1;
        plugin_append(zone->screens, plugin_text("syn-flood"));
    }
    add_packet_filters(p.desc); /* the zone policies */
    for (RtrT_Interface *intf : p.intf.numbered()) {
        if (intf->nscr_ptr) continue; /* the firewall interfaces' row filled it */
        intf->nscr_ptr = Rtr_Interface_Nscr_Create();
        intf->nscr_ptr->security_zone = plugin_text("Trust");
        intf->nscr_ptr->pbr_policy = plugin_text("pbr-1");
        RtrT_Nscr_NHTB_Entry *nhtb = plugin_append(intf->nscr_ptr->nhtb_entries, Rtr_Nscr_NHTB_Entry_Create());
        nhtb->vpn_tunnel = plugin_text("to-branch");
        nhtb->peer_address = plugin_text("10.9.9.2");
    }

    RtrT_Device *vr_device = plugin_append(params->virtual_routers, Rtr_Device_Create());
    RtrT_Router_Desc *vr_desc = Rtr_Description_Create();
    Rtr_Device_Router_Set(vr_device, vr_desc);
    Rtr_Device_Hostname_Set(vr_device, "trust-vr");
    Rtr_Description_Hostname_Set(vr_desc, "trust-vr");
    RtrT_Nscr_Virtual_Router *vr = vr_desc->netscreen_vr_ptr = Rtr_Nscr_Virtual_Router_Create();
    vr->name = plugin_text("trust-vr");
    vr->sharable = 1;
    vr->default_virtual_router = 1;
    vr->destination_routing_pref = 3;
    vr->source_routing_pref = 2;
    vr->source_interface_routing_pref = 1;
    vr->pbr_name = plugin_text("pbr-1");
    vr->advertise_inactive_interface = 1;
    vr->max_routes = 500;
    vr->nsrp_config_sync = 1;
    vr->source_based_routing = 1;
    vr->source_interface_based_routing = 1;
    vr->auto_route_export = 1;
    RtrT_Nscr_PBR_Policy *pbr = plugin_append(vr->pbr_policies, Rtr_Nscr_PBR_Policy_Create());
    pbr->name = plugin_text("pbr-1");
    RtrT_Nscr_PBR_Policy_Entry *pbr_entry = plugin_append(pbr->entries, Rtr_Nscr_PBR_Policy_Entry_Create());
    pbr_entry->entry_id = 10;
    pbr_entry->match_group = plugin_text("web");
    pbr_entry->action_group = plugin_text("via-isp2");
    RtrT_Nscr_Action_Group *action = plugin_append(vr->action_groups, Rtr_Nscr_Action_Group_Create());
    action->name = plugin_text("via-isp2");
    RtrT_Nscr_Action_Entry *next = plugin_append(action->entries, Rtr_Nscr_Action_Entry_Create());
    next->next_interface = plugin_text("GigabitEthernet0/0");
    next->next_hop = plugin_text("10.1.0.254");
    next->sequence_number = 5;
    RtrT_Nscr_Match_Group *match = plugin_append(vr->match_groups, Rtr_Nscr_Match_Group_Create());
    match->name = plugin_text("web");
    RtrT_Nscr_Match_Entry *acl = plugin_append(match->entries, Rtr_Nscr_Match_Entry_Create());
    acl->extended_acl = plugin_text("101");
    acl->group_entry_id = 1;
    RtrT_Nscr_Route_Import_Export *rule = plugin_append(vr->route_import_export, Rtr_Nscr_Route_Import_Export_Create());
    rule->import = 0;
    rule->virtual_router = plugin_text("untrust-vr");
    rule->route_map = plugin_text("to-untrust");
    rule->protocols = plugin_text("ospf");
    rule->default_route = 1;
    /* The virtual router's RIP, with what only its own process row has: the advertised default
     * route (always, metric and preserved metric), rejected default routes, no source validation
     * and summary addresses. */
    RtrT_RIP_Instance *rip = plugin_append(vr_desc->rip_instance_lptr, Rtr_RIP_Instance_Create());
    rip->version = 2;
    rip->reject_default_route = 1;
    rip->no_source_validation = 1;
    rip->default_route = Rtr_RIP_Default_Route_Create();
    rip->default_route->status = 2;
    rip->default_route->metric = 5;
    rip->default_route->preserve_metric = 1;
    auto *summary = static_cast<RtrT_RIP_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_RIP_Summary_Address)));
    *summary = RtrT_RIP_Summary_Address{plugin_text("10.70.0.0/16"), 3};
    plugin_append(rip->summary_addresses, summary);
}

void add_aaa(RtrT_Edm_Common *c, int32_t half);

/* A firewall module in multiple-context mode: a resource class with a rated and a plain limit,
 * and a context whose own configuration carries an interface, AAA method lists and an Ethertype
 * list. */
void build_firewall_module(const device_parts &p) {
    RtrT_PIX_FWSM_Instance *fwsm = Rtr_PIX_FWSM_Instance_Create();
    p.desc->pix_fwsm_ptr = fwsm;
    Rtr_PIX_FWSM_Instance_Mode_Set(fwsm, 1);
    RtrT_PIX_FWSM_Resource_Class *gold = plugin_append(fwsm->resource_classes, Rtr_PIX_FWSM_Resource_Class_Create());
    gold->name = plugin_text("gold");
    for (int32_t rated : {0, 1}) {
        RtrT_PIX_FWSM_Resource_Limit *limit = plugin_append(gold->limits, Rtr_PIX_FWSM_Resource_Limit_Create());
        limit->resource = plugin_text(rated ? "conns" : "hosts");
        limit->limit = plugin_text(rated ? "1000" : "10%");
        limit->rated = rated;
    }
    RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "customer-a");
    Rtr_PIX_FWSM_Context_Description_Set(ctx, "first customer");
    Rtr_PIX_FWSM_Context_Resource_Class_Name_Set(ctx, "gold");
    Rtr_PIX_FWSM_Context_Hostname_Set(ctx, "cust-a");
    ctx->device = Rtr_Device_Create();
    ctx->device->device_type = RTRC_DEVICE_FIREWALL;
    RtrT_Router_Desc *ctx_desc = Rtr_Description_Create();
    Rtr_Device_Router_Set(ctx->device, ctx_desc);
    Rtr_Description_Hostname_Set(ctx_desc, "cust-a");
    add_interface(ctx_desc, Rtr_Interface_Physical_Create(), "vlan100", RTRC_MEDIA_VLAN, "10.100.0.1", true);
    Rtr_Device_Common_Set(ctx->device, Rtr_Edm_Common_Create());
    add_aaa(ctx->device->edm_common_ptr, 1);
    RtrT_Ethertype_Filter *ethertypes = plugin_append(ctx->ethertype_filters, Rtr_Ethertype_Filter_Create());
    ethertypes->name = plugin_text("ETH");
    RtrT_Ethertype_Filter_Entry *bpdu = plugin_append(ethertypes->entries, Rtr_Ethertype_Filter_Entry_Create());
    bpdu->flag = 0;
    bpdu->value = plugin_text("bpdu");
    Rtr_Description_FWSM_Config_Info_Add(p.desc, 0, "customer-a.cfg");
}

/* Name servers, a domain list and the default domain. */
void build_dns(const device_parts &p) {
    p.desc->dns_ptr = Rtr_DNS_Create();
    Rtr_DNS_Server_Create_Add(p.desc->dns_ptr, "192.0.2.53");
    Rtr_DNS_Domain_List_Entry_Add(p.desc->dns_ptr, "corp.example");
    Rtr_DNS_Default_Domain_Name_Set(p.desc->dns_ptr, "example.net");
}

/* The device's management record, made once; `fill(common, half)` runs for the router half (1)
 * and the switch half (2). */
template <typename Fill>
void fill_management_halves(const device_parts &p, Fill fill) {
    if (!p.device->edm_common_ptr) Rtr_Device_Common_Set(p.device, Rtr_Edm_Common_Create());
    for (int32_t half : {1, 2}) fill(p.device->edm_common_ptr, half);
}

/* Login method lists for Telnet sessions, a named accounting list and an interface's PPP lists. */
void add_aaa(RtrT_Edm_Common *c, int32_t half) {
    Rtr_Edm_aaa_gen_info_get(c, half)->status = 1;
    Rtr_Edm_AAA_Set_Auth_Methods(c, half, RTRC_AAA_AUTHENTICATION, "login", "group tacacs+", 1, RTRC_AAA_SESSION_TELNET, 0);
    Rtr_Edm_AAA_Set_Author_Acct_Methods(c, half, RTRC_AAA_ACCOUNTING, "exec", "group tacacs+", "local", 1,
                                        RTRC_AAA_SESSION_CONSOLE, "start-stop");
    RtrT_Edm_AAA_Method_List_Configuration *list = Rtr_Edm_aaa_method_list_create_add(c, half);
    prg_mem_free(list->name);
    list->name = plugin_text("VTY-ACCT");
    list->type = plugin_text("exec");
    list->functionality = RTRC_AAA_ACCOUNTING;
    plugin_append(list->methods, plugin_text("group radius"));
    list->accounting_notice = 2;
    list->broadcast = 1;
    RtrT_Edm_AAA_Interface_Table_Entry *intf = Rtr_Edm_aaa_intf_table_entry_create_add(c, half);
    intf->name = plugin_text("Serial0/0/0");
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *ppp =
        plugin_append(intf->method_config_list, Rtr_AAA_Methods_Per_Interface_Configuration_Create());
    prg_mem_free(ppp->name);
    ppp->name = plugin_text("PPP-AUTH");
    ppp->functionality = RTRC_AAA_AUTHORIZATION;
    ppp->call_in = 1;
    plugin_append(ppp->protocol_list, plugin_text("chap"));
}

void build_aaa(const device_parts &p) { fill_management_halves(p, add_aaa); }

/* A VTY range carved into pools with method lists applied, and a console line with a password. */
void build_lines(const device_parts &p) {
    fill_management_halves(p, [](RtrT_Edm_Common *c, int32_t half) {
        RtrT_Edm_Line_Table_Entry *vty = Rtr_Edm_line_table_entry_create_add(c, half);
        vty->line_type = 0;
        vty->login_type = 3;
        vty->is_range = 1;
        vty->range_first = 0;
        vty->range_last = 15;
        vty->absolute_timeout = 60;
        plugin_append(vty->access_class_in, plugin_text("10"));
        plugin_append(vty->access_class_out, plugin_text("11"));
        plugin_append(vty->transport_in, plugin_text("ssh"));
        plugin_append(vty->transport_out, plugin_text("telnet"));
        RtrT_Edm_AAA_Methods_Per_Line_Configuration *methods =
            plugin_append(vty->line_methods, Rtr_AAA_Methods_Per_Line_Configuration_Create());
        methods->name = plugin_text("VTY-ACCT");
        methods->functionality = 2;
        methods->type = plugin_text("exec");
        methods->one_time_password = 1;
        vty->has_line_methods = 1;
        RtrT_Edm_Line_VTY_Pool_Config *pool = plugin_append(vty->vty_pools, Rtr_Edm_Line_VTY_Pool_Config_Create());
        pool->name = plugin_text("ops");
        pool->type = plugin_text("eem");
        pool->line_template = plugin_text("OPS-TEMPLATE");
        pool->first_vty = 5;
        pool->last_vty = 9;
        RtrT_Edm_Line_Table_Entry *console = Rtr_Edm_line_table_entry_create_add(c, half);
        console->line_type = 3;
        console->line_number = 0;
        console->login_type = 0;
        console->status = 0;
        console->password = plugin_text("console-secret");
    });
}

/* Local users (one with a reversible and one with a hashed password) and an enable secret. */
void build_users(const device_parts &p) {
    fill_management_halves(p, [](RtrT_Edm_Common *c, int32_t half) {
        for (int32_t md5 : {0, 1}) {
            RtrT_Edm_UAC_Username_Database_Entry *user = Rtr_Edm_uac_username_database_entry_create_add(c, half);
            user->username = plugin_text(md5 ? "ops" : "admin");
            user->password_encryption = md5 ? 0 : 7;
            user->password = plugin_text("0822455D0A16");
            user->privilege_level = md5 ? 5 : 15;
            user->encryption_md5 = md5;
            if (md5) user->encryption_password = plugin_text("$1$abcd$efgh");
        }
        RtrT_Edm_UAC_Cisco_Enable_Password_Secret *enable = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(c, half);
        enable->level = 10;
        enable->encryption_type = 5;
        enable->encrypted_password = plugin_text("$1$wxyz$abcd");
        enable->enable_type = 1;
    });
}

/* The hardware and software the device reports. */
void build_system_info(const device_parts &p) {
    Rtr_Edm_System_Info_Module_Name_Set(p.device, "CISCO2911/K9");
    Rtr_Edm_System_Info_Serial_Number_Set(p.device, "FTX1234ABCD");
    Rtr_Edm_System_Info_OS_Type_Set(p.device, "IOS");
    Rtr_Edm_System_Info_OS_Version_Set(p.device, "15.2(4)M3");
    Rtr_Edm_System_Info_DRAM_Processor_Size_Set(p.device, 524288);
    Rtr_Edm_System_Info_Flash_Size_Set(p.device, 255744);
    Rtr_Edm_System_Info_NVRAM_Size_Set(p.device, 256);
}

template <typename T>
T *csm_record(PrgT_List *&list, const T &value) {
    auto *record = static_cast<T *>(prg_mem_alloc(sizeof(T)));
    *record = value;
    return plugin_append(list, record);
}

/* A content-switching module: client and server VLANs, a server farm and a virtual server. */
void build_csm(const device_parts &p) {
    auto *slb = static_cast<RtrT_Server_Load_Balancing *>(prg_mem_alloc(sizeof(RtrT_Server_Load_Balancing)));
    *slb = RtrT_Server_Load_Balancing{};
    p.desc->slb_ptr = slb;
    csm_record(slb->client_vlan_lptr, RtrT_SLB_Client_Vlan{plugin_text("10.50.0.2"), plugin_text("255.255.255.0"),
                                                           plugin_text("10.50.0.1"), nullptr, nullptr, 50});
    csm_record(slb->server_vlan_lptr,
               RtrT_SLB_Server_Vlan{plugin_text("10.51.0.2"), plugin_text("255.255.255.0"), plugin_text("10.51.0.1"), 51});
    RtrT_SLB_Server_Farm *farm = csm_record(slb->server_farm_lptr, RtrT_SLB_Server_Farm{plugin_text("WEB"), 0, nullptr});
    csm_record(farm->real_server_lptr, RtrT_SLB_Real_Server{plugin_text("10.51.0.10"), 1, 8080});
    csm_record(slb->virtual_server_lptr, RtrT_SLB_Virtual_Server{plugin_text("WEB-VIP"), plugin_text("WEB"),
                                                                 plugin_text("10.50.0.100"), nullptr, 0, 1, 50});
}

/* A family and how its records are filled; a family only a firewall's configuration gives (the
 * plugins make a firewall of every device with a PIX-style configuration) is written into the
 * firewall node kinds only. */
struct family {
    const char *name;
    void (*build)(const device_parts &);
    bool firewall_only = false;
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
    {"VPN instances", build_vpn_instances},
    {"NAT", build_nat},
    {"IPsec", build_ipsec},
    {"multicast", build_multicast},
    {"policy lists", build_policy_lists},
    {"prefix filters", build_prefix_filters},
    {"packet filters", build_packet_filters},
    {"voice", build_voice},
    {"IPX", build_ipx},
    {"MPLS, RSVP and LDP processes", build_mpls_processes},
    {"route maps", build_route_maps},
    {"layer-2 VPNs", build_l2vpn},
    {"router-wide values", build_router_wide},
    {"routing modules", build_routing_modules},
    {"carrier services", build_services},
    {"bridging", build_bridging},
    {"PIX firewall", build_pix, true},
    {"firewall filters", build_firewall_filters},
    {"LDP layer-2 VPNs", build_ldp_vpn},
    {"Check Point", build_checkpoint, true},
    {"NetScreen", build_netscreen, true},
    {"firewall module and security contexts", build_firewall_module, true},
    {"DNS", build_dns},
    {"AAA method lists", build_aaa},
    {"lines and VTY pools", build_lines},
    {"local users", build_users},
    {"system information", build_system_info},
    {"content switching", build_csm},
};

/* ---- fresh records --------------------------------------------------------------------------- */

/* Each family's records as a reader creates them on the first statement that names them, with
 * nothing configured: the vendor's constructor, the record attached where the reader attaches it,
 * every field left as the constructor leaves it. */
void fresh_ospf(const device_parts &p) {
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    plugin_append(ospf->areas, Rtr_OSPF_Area_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
    plugin_append(ospf->neighbors, Rtr_OSPF_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
    plugin_append(p.desc->ospf_instance_lptr, ospf);
    for (RtrT_Interface *intf : p.intf.numbered()) Rtr_Interface_Settings_OSPF_Get(intf, RTRC_DEFAULT_VALUES_CISCO_IOS);
}

void fresh_rip(const device_parts &p) {
    plugin_append(p.desc->rip_instance_lptr, Rtr_RIP_Instance_Create());
    for (RtrT_Interface *intf : p.intf.numbered()) Rtr_Interface_Settings_RIP_Get(intf);
}

void fresh_igrp(const device_parts &p) {
    plugin_append(p.desc->igrp_instance_lptr, Rtr_IGRP_Instance_Create());
    for (RtrT_Interface *intf : p.intf.numbered()) Rtr_Interface_Settings_IGRP_Get(intf);
}

void fresh_eigrp(const device_parts &p) {
    RtrT_EIGRP_Process *process = Rtr_EIGRP_Process_Create();
    plugin_append(process->instances, Rtr_EIGRP_Instance_Create());
    plugin_append(p.desc->eigrp_process_lptr, process);
    for (RtrT_Interface *intf : p.intf.numbered()) Rtr_Interface_Settings_EIGRP_Get(intf);
}

void fresh_isis(const device_parts &p) {
    plugin_append(p.desc->isis_instance_lptr, Rtr_ISIS_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
    for (RtrT_Interface *intf : p.intf.numbered()) Rtr_Interface_Settings_ISIS_Get(intf);
}

void fresh_hsrp(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_HSRP *h = Rtr_Interface_HSRP_Create();
        plugin_append(h->group_lptr, Rtr_HSRP_Group_Create());
        intf->hsrp_ptr = h;
    }
}

void fresh_vrrp(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_VRRP *v = Rtr_Interface_Settings_VRRP_Get(intf, RTRC_DEFAULT_VALUES_CISCO_IOS);
        plugin_append(v->group_lptr, Rtr_VRRP_Group_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
    }
}

void fresh_mpls_interfaces(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        Rtr_Interface_Settings_MPLS_Get(intf);
        Rtr_Interface_Settings_RSVP_Get(intf);
        Rtr_Interface_Settings_LDP_Get(intf);
    }
}

void fresh_static_routes(const device_parts &p) { plugin_append(p.desc->static_route_lptr, Rtr_Static_Route_Create()); }

void fresh_bgp(const device_parts &p) {
    p.desc->bgp_ptr = Rtr_BGP_Create();
    RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
    af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    plugin_append(af->global_af_props_ptr->network_lptr, Rtr_BGP_Network_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
    plugin_append(p.desc->bgp_ptr->af_lptr, af);
    plugin_append(p.desc->bgp_ptr->neighbor_lptr, Rtr_BGP_Neighbor_Create(RTRC_DEFAULT_VALUES_CISCO_IOS));
}

void fresh_multicast_interfaces(const device_parts &p) {
    for (RtrT_Interface *intf : p.intf.numbered()) {
        Rtr_Interface_MC_Get(intf, RTRC_FIXED_DEFAULTS_IOS);
        Rtr_Interface_MC_IGMP_Get(intf, RTRC_FIXED_DEFAULTS_IOS);
        Rtr_Interface_MC_PIM_Get(p.desc, intf, RTRC_FIXED_DEFAULTS_IOS);
        Rtr_Interface_MC_DVMRP_Get(intf, RTRC_FIXED_DEFAULTS_JUNOS); /* only JunOS files make one */
    }
}

void fresh_nhrp(const device_parts &p) { Rtr_Interface_NHRP_Get(p.intf.tunnel); }

void fresh_qos(const device_parts &p) {
    RtrT_QoS *qos = Rtr_Description_QoS_Get(p.desc);
    Rtr_QoS_Policer_Get(qos, "POLICE-1");
    Rtr_QoS_MDRR_Profile_Get(qos, "M");
    Rtr_QoS_DWRR_Profile_Get(qos, "D");
    for (RtrT_Interface *intf : p.intf.all()) Rtr_Interface_Settings_QoS_Get(intf);
}

void fresh_vpn_instances(const device_parts &p) {
    RtrT_BGP_VPN_Instance *vpn = Rtr_BGP_VPN_Instance_Create();
    vpn->name = plugin_text("CUST");
    plugin_append(p.desc->bgp_vpn_lptr, vpn);
}

void fresh_nat(const device_parts &p) {
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    plugin_append(nat->pool_list, Rtr_NAT_Pool_Create());
    nat->timeouts = Rtr_NAT_Timeouts_Create();
    nat->max_entries = Rtr_NAT_Max_Entries_Create();
    p.desc->nat_ptr = nat;
}

void fresh_ipsec(const device_parts &p) {
    RtrT_IPSec_Security *sec = Rtr_IPSec_Security_Create();
    plugin_append(sec->ike_proposals, Rtr_IPSec_IKE_Proposal_Create());
    plugin_append(sec->ipsec_proposals, Rtr_IPSec_IPSec_Proposal_Create());
    plugin_append(sec->ike_policies, Rtr_IPSec_IKE_Policy_Create());
    p.desc->ipsec_ptr = sec;
}

void fresh_multicast(const device_parts &p) {
    const DciT_Vendor vendor = RTRC_FIXED_DEFAULTS_IOS; /* as the plugins give it */
    Rtr_MC_PIM_Get(p.desc, vendor);
    Rtr_MC_PIM_Auto_RP_Get(p.desc, vendor);
    Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(p.desc, vendor);
    Rtr_MC_PIM_Bootstrap_Get(p.desc, vendor);
    Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(p.desc, vendor);
    Rtr_MC_MSDP_Get(p.desc, vendor);
}

void fresh_voice(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    d->voip_configured = 1;
    RtrT_VoIP_Dial_Peers *peer = Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    peer->jitter_buffer_ptr = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(RTRC_FIXED_DEFAULTS_IOS);
    Rtr_VoIP_Dial_Peer_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Voice_Ports_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_Gateway_Acct_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Gateway_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_H323_GK_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_GK_Local_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_GK_Endpoint_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_GK_Security_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_GK_Load_Balancing_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_MGCP_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_SIP_Registrar_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_Curr_CAC_Fallback_Get(RTRC_FIXED_DEFAULTS_IOS, d);
    Rtr_VoIP_CAC_Threshold_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d);
}

void fresh_mpls_processes(const device_parts &p) {
    RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(p.desc);
    plugin_append(m->lsps, Rtr_MPLS_LSP_Create());
    Rtr_RSVP_instance_get(p.desc);
    m->ldp_instance = Rtr_LDP_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
}

void fresh_services(const device_parts &p) { p.desc->services_ptr = Rtr_Services_Create(); }

void fresh_pix(const device_parts &p) { p.desc->pix_ptr = Rtr_PIX_Instance_Create(); }

void fresh_netscreen(const device_parts &p) { p.desc->netscreen_params_ptr = Rtr_Netscreen_Parameters_Create(); }

void fresh_dns(const device_parts &p) { p.desc->dns_ptr = Rtr_DNS_Create(); }

void fresh_management(const device_parts &p) {
    if (!p.device->edm_common_ptr) Rtr_Device_Common_Set(p.device, Rtr_Edm_Common_Create());
    for (int32_t half : {1, 2}) {
        Rtr_Edm_snmp_server_access(p.device->edm_common_ptr, half);
        Rtr_Edm_logging_get(p.device->edm_common_ptr, half, 0);
        Rtr_Edm_line_table_entry_create_add(p.device->edm_common_ptr, half);
        Rtr_Edm_uac_username_database_entry_create_add(p.device->edm_common_ptr, half);
    }
}

void fresh_prefix_filters(const device_parts &p) {
    RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create_Set_Defaults("PL-IN", nullptr);
    Rtr_Description_Prefix_Filter_Append(p.desc, f);
    plugin_append(f->entry_lptr, Rtr_Prefix_Filter_Entry_Create());
}

void fresh_packet_filters(const device_parts &p) {
    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(p.desc, "101", nullptr);
    Rtr_Packet_Filter_Insert(f, Rtr_Packet_Filter_Entry_Create());
}

void fresh_ipx(const device_parts &p) {
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(p.desc);
    Rtr_IPX_EIGRP_Instance_Get(ipx);
    Rtr_IPX_SAP_Instance_Get(ipx);
    RtrT_IPX_Interface *x = Rtr_Description_IPX_Interface_By_Name_Get(p.desc, Rtr_Interface_Name_Get(p.intf.physical));
    Rtr_IPX_Interface_RIP_Settings_Get(x);
    Rtr_IPX_Interface_EIGRP_Settings_Get(x);
    Rtr_IPX_Interface_SAP_Settings_Get(x);
}

void fresh_l2vpn(const device_parts &p) {
    plugin_append(p.desc->pwire_class_lptr, Rtr_Pwire_Class_Create("PW-1", RTRC_DEFAULT_VALUES_CISCO_IOS));
    RtrT_Vfi *vfi = Rtr_Vfi_Create("VFI-1", RTRC_DEFAULT_VALUES_CISCO_IOS);
    plugin_append(vfi->neighbors, Rtr_Vfi_Neighbor_Create("10.0.0.5", RTRC_DEFAULT_VALUES_CISCO_IOS));
    plugin_append(p.desc->vfi_lptr, vfi);
}

void fresh_firewall_filters(const device_parts &p) {
    RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Get(p.desc, "edge");
    Rtr_Firewall_Filter_Term_Name_Set(plugin_append(f->term_lptr, Rtr_Firewall_Filter_Term_Create()), "t1");
}

void fresh_route_maps(const device_parts &p) {
    RtrT_Policy *map = Rtr_Description_Policy_By_Label_Get(p.desc, "RM-OUT");
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    Rtr_Policy_Term_Name_Set(term, "10");
    plugin_append(map->term_lptr, term);
}

const family kFreshFamilies[] = {
    {"OSPF", fresh_ospf},
    {"RIP", fresh_rip},
    {"IGRP", fresh_igrp},
    {"EIGRP", fresh_eigrp},
    {"IS-IS", fresh_isis},
    {"HSRP", fresh_hsrp},
    {"VRRP", fresh_vrrp},
    {"MPLS, RSVP and LDP interfaces", fresh_mpls_interfaces},
    {"static routes", fresh_static_routes},
    {"BGP", fresh_bgp},
    {"multicast interfaces", fresh_multicast_interfaces},
    {"management", fresh_management},
    {"NHRP", fresh_nhrp},
    {"QoS", fresh_qos},
    {"VPN instances", fresh_vpn_instances},
    {"NAT", fresh_nat},
    {"IPsec", fresh_ipsec},
    {"multicast", fresh_multicast},
    {"voice", fresh_voice},
    {"MPLS, RSVP and LDP processes", fresh_mpls_processes},
    {"carrier services", fresh_services},
    {"PIX firewall", fresh_pix, true},
    {"NetScreen", fresh_netscreen, true},
    {"DNS", fresh_dns},
    {"prefix filters", fresh_prefix_filters},
    {"packet filters", fresh_packet_filters},
    {"IPX", fresh_ipx},
    {"layer-2 VPNs", fresh_l2vpn},
    {"firewall filters", fresh_firewall_filters},
    {"route maps", fresh_route_maps},
};

/* A node kind the import writes devices into: the device type the plugins give and whether it
 * is a dual-module router switch (another machine type, the same node model). */
struct node_kind {
    const char *name;
    int32_t device_type;
    bool dual_msfc;
    bool firewall() const { return device_type == RTRC_DEVICE_FIREWALL || device_type == RTRC_DEVICE_FIREWALL_SWITCH; }
};

const node_kind kNodeKinds[] = {
    {"router", RTRC_DEVICE_ROUTER, false},
    {"router switch", RTRC_DEVICE_ROUTER_SWITCH, false},
    {"multi-module switch", RTRC_DEVICE_ROUTER_SWITCH, true},
    {"firewall", RTRC_DEVICE_FIREWALL, false},
    {"firewall switch", RTRC_DEVICE_FIREWALL_SWITCH, false},
    {"switch", RTRC_DEVICE_SWITCH, false},
};

/* Adds one "MODEL<tab>FAMILY<tab>COLUMN" line per column `obj` holds a value in to the file
 * PELLARIN_WRITTEN_COLUMNS names, when set. */
void dump_written_columns(EtsT_Obj_Handle obj, const std::string &family) {
    const char *file = std::getenv("PELLARIN_WRITTEN_COLUMNS");
    if (file == nullptr || *file == '\0') return;
    FILE *out = std::fopen(file, "a");
    ASSERT_NE(out, nullptr) << file;
    char model[256] = "";
    Ets_Obj_Attr_Symbol_Get(obj, "model", model, sizeof model);
    struct Sink {
        FILE *out;
        std::string prefix;
    } sink{out, std::string(model) + "\t" + family + "\t"};
    Ets_Obj_Written_Columns(
        obj,
        [](const char *column, void *context) {
            auto *s = static_cast<Sink *>(context);
            std::fprintf(s->out, "%s%s\n", s->prefix.c_str(), column);
        },
        &sink);
    EXPECT_EQ(std::fclose(out), 0) << file;
}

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
        rdv_default_values_init();
        Ets_Model_New(&model_, "model_refusals");
        Ets_Msg_Entries_Clear();
        saved_subinterfaces_ = RtrE_Subinterfaces_Create;
        RtrE_Subinterfaces_Create = 1;
        saved_voice_ = RtrE_Enable_VoIP_Conf_Import;
        RtrE_Enable_VoIP_Conf_Import = 1; /* voice is written only with its option on */
        imp_ = Ets_Nt_Import_Model_Create();
    }
    void TearDown() override {
        Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr);
        Ets_Nt_Import_Model_Destroy(imp_);
        RtrE_Subinterfaces_Create = saved_subinterfaces_;
        RtrE_Enable_VoIP_Conf_Import = saved_voice_;
    }

    /* A device of `kind` with every interface kind and the families' records. */
    static device_parts build_device(const node_kind &kind, const std::vector<const family *> &families,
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
        return parts;
    }

    /* Builds a device of `kind` with every interface kind and the families' records, creates its
     * node as the import does and writes it; returns what the model refused and every message. */
    std::vector<std::string> write_device(const node_kind &kind, const std::vector<const family *> &families,
                                          const std::string &host) {
        const device_parts parts = build_device(kind, families, host);
        RtrT_Device *device = parts.device;
        RtrT_Router_Desc *d = parts.desc;

        Ets_Msg_Entries_Clear();
        refusal_log log;
        const int64_t doubtful = Ets_Obj_Doubtful_Values_Count();
        Ets_Obj_Refused_Attrs_Hook_Set(&refusal_log::note, &log);
        Rtr_Router_Ports_Set(d);
        EtsT_Obj_Handle node = Rtr_Network_Import_Device(imp_, device, nullptr);
        EXPECT_EQ(Ets_Obj_Invalid(node), 0) << host;
        Rtr_Device_Attrs_Set(device, node);
        Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr);
        doubtful_ = Ets_Obj_Doubtful_Values_Count() - doubtful;
        written_.clear();
        Ets_Obj_Written_Values(
            node,
            [](const char *column, const char *value, void *context) {
                static_cast<std::set<std::pair<std::string, std::string>> *>(context)->insert({column, value});
            },
            &written_);
        dump_written_columns(node, families.size() == 1 ? families[0]->name : "every family together");
        rtr_state_device_release(device);

        /* Each refusal once, though every interface of a kind repeats it. */
        std::set<std::string> found(log.lines.begin(), log.lines.end());
        for (const std::string &m : message_entries()) found.insert("message: " + m);
        return {found.begin(), found.end()};
    }

    EtsT_Obj_Handle model_{};
    std::set<std::pair<std::string, std::string>> written_; /* the cells the last write_device wrote */
    int64_t doubtful_ = 0;                                  /* its writes of a -1 or of a value outside its column's range */
    EtsT_Nt_Import_Model *imp_ = nullptr;
    int32_t saved_subinterfaces_ = 0;
    int32_t saved_voice_ = 0;
};

/* Writes the stand-in host cannot take yet, each with why. A compound set to one of its symbols
 * holds no rows in the stand-in, so a cell written below it afterwards is refused. Such a write
 * must still be refused and reported in the message window (so the loss is never silent), and an
 * entry goes once the host takes the write. */
const struct {
    const char *attribute;
    const char *why;
} kHostLimits[] = {
    {"Server-Only Mode.Caching", "NHRP caching below the \"Server-Only Mode\" symbol"},
};

TEST_F(ModelRefusalsTest, NoShippedNodeModelRefusesAWriteOfAnyFamily) {
    int serial = 0;
    std::set<std::string> limits_refused, limits_reported;
    auto check = [&](const std::string &where, const std::vector<std::string> &lines) {
        for (const std::string &line : lines) {
            bool limit = false;
            for (const auto &l : kHostLimits) {
                if (line.find(l.attribute) == std::string::npos) continue;
                limit = true;
                (line.rfind("message: ", 0) == 0 ? limits_reported : limits_refused).insert(l.attribute);
            }
            if (!limit) ADD_FAILURE() << where << ": " << line;
        }
    };
    for (const node_kind &kind : kNodeKinds) {
        std::vector<const family *> every;
        for (const family &f : kFamilies) {
            if (f.firewall_only && !kind.firewall()) continue;
            every.push_back(&f);
            check(std::string(kind.name) + " / " + f.name, write_device(kind, {&f}, "f" + std::to_string(++serial)));
        }
        /* All families on one device: a writer that depends on another family's records. */
        check(std::string(kind.name) + " / every family", write_device(kind, every, "all" + std::to_string(++serial)));
    }
    for (const auto &l : kHostLimits) {
        EXPECT_EQ(limits_refused.count(l.attribute), 1u) << l.why << " is taken now: drop it from kHostLimits";
        EXPECT_EQ(limits_reported.count(l.attribute), 1u) << l.why << " is lost without a message";
    }
}

/* Each refused operation while installed, and the writes of a value that looks wrong for its
 * column, over the life of the object. */
class refusal_watch {
public:
    refusal_watch() : doubtful_(Ets_Obj_Doubtful_Values_Count()) { Ets_Obj_Refused_Attrs_Hook_Set(&refusal_log::note, &log_); }
    ~refusal_watch() { Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr); }
    refusal_watch(const refusal_watch &) = delete;
    refusal_watch &operator=(const refusal_watch &) = delete;
    const std::vector<std::string> &refused() const { return log_.lines; }
    int64_t doubtful() const { return Ets_Obj_Doubtful_Values_Count() - doubtful_; }

private:
    refusal_log log_;
    int64_t doubtful_;
};

PrgT_List *lsp_names(std::initializer_list<const char *> names) {
    PrgT_List *l = prg_list_create();
    for (const char *n : names) plugin_append(l, plugin_text(n));
    return l;
}

RtrT_MPLS_TE_Params *full_te_params(int32_t hop_limit) {
    RtrT_MPLS_TE_Params *te = Rtr_MPLS_TE_Parameters_Create();
    te->bandwidth_pool = 0;
    te->hop_limit = hop_limit;
    te->setup_priority = 3;
    te->holding_priority = 2;
    te->preference = 5;
    te->resource_classes_a = lsp_names({"gold"});
    te->resource_classes_b = lsp_names({"bronze"});
    te->resource_class_type = 1;
    te->class_of_service = 4;
    plugin_append(te->class_based_bw, rtr_class_bw_create(4, 50.0));
    te->exp_values = plugin_text("1,2");
    te->forwarding_adj = Rtr_MPLS_LSP_Forwarding_Adj_Create();
    *te->forwarding_adj = RtrT_MPLS_LSP_Forwarding_Adj{1, 10, 20, 30, 40};
    te->auto_bw = RtrT_MPLS_LSP_TE_Auto_BW_Create();
    te->auto_bw->mode = 2;
    te->auto_bw->min_bw = 1e6;
    te->auto_bw->max_bw = 1e8;
    te->auto_bw->last_recorded_bw = 5e6;
    te->auto_bw->adjustment_threshold = 10.0;
    te->cspf_metric = 1;
    return te;
}

/* An LSP with every field its object's writer reads set, configured paths (an explicit one with
 * its own constraints and a dynamic one), fast-reroute detour constraints and an operational
 * route, written into an object of the shipped LSP model. */
TEST_F(ModelRefusalsTest, LspObjectOfAFullLspTakesEveryWrite) {
    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    Rtr_MPLS_LSP_Name_Set(lsp, "to.pe2");
    Rtr_MPLS_LSP_Tag_Set(lsp, "Tunnel7");
    lsp->src_address = Rtr_Address_String_To_Value("10.255.0.1");
    lsp->dest_address = Rtr_Address_String_To_Value("10.255.0.2");
    lsp->announce_igp_shortcuts = 1;
    lsp->metric_value = 12;
    lsp->metric_type = 2;
    lsp->cspf_path_selection = 1;
    lsp->hot_standby = 1;
    lsp->adaptive = 1;
    lsp->ldp_tunneling = 1;
    lsp->load_share = 40;
    lsp->revert_timer = 30;
    lsp->retry_timer = 15.0;
    lsp->retry_attempts = 5;
    lsp->protection_scheme = 1;
    lsp->many_to_one_scheme = 1;
    lsp->te_params = full_te_params(8);
    lsp->detour_params = Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create();
    lsp->detour_params->hop_limit = 3;
    lsp->detour_params->resource_classes_a = lsp_names({"gold"});
    lsp->detour_params->resource_classes_b = lsp_names({"silver"});
    lsp->detour_params->resource_class_type = 2;
    plugin_append(lsp->detour_params->class_based_bw, rtr_class_bw_create(2, 20.0));
    lsp->backup_bw = Rtr_MPLS_LSP_Backup_BW_Create();
    *lsp->backup_bw = RtrT_MPLS_LSP_Backup_BW{1000, -2, 2000};
    lsp->policing = Rtr_MPLS_LSP_Policing_Create();
    lsp->policing->filter = plugin_text("police-in");
    RtrT_MPLS_LSP_Path *named = Rtr_MPLS_LSP_Path_Create();
    named->path_name = plugin_text("via-core");
    named->path_type = 1;
    named->priority = 1;
    named->hot_standby = 1;
    named->adaptive = 1;
    named->te_params = full_te_params(4);
    plugin_append(lsp->paths, named);
    plugin_append(lsp->paths, Rtr_MPLS_LSP_Path_Create());
    RtrT_LSP_Route_Data *route = Rtr_MPLS_LSP_Operational_Route_Data_Create();
    route->ip_address = plugin_text("10.0.0.2");
    route->address_family = plugin_text("inet");
    if (!lsp->operational_routes) lsp->operational_routes = prg_list_create();
    plugin_append(lsp->operational_routes, route);

    EtsT_Obj_Handle obj;
    Ets_Obj_Create(&obj, ETSC_OBJTYPE_PATH);
    ASSERT_EQ(Ets_Obj_Attr_Set(obj, "model", "MPLS_E-LSP_DYNAMIC"), 1);
    {
        refusal_watch watch;
        rtr_attrs_set_path_attrs(obj, lsp, nullptr);
        for (const std::string &line : watch.refused()) ADD_FAILURE() << line;
        EXPECT_EQ(watch.doubtful(), 0) << "a -1 or a value outside its column's range was written";
    }
    EXPECT_EQ(test_support::cell_text(obj, "Configured Paths [0].TE Parameters.Hop Limit"), "4");
    dump_written_columns(obj, "LSPs");
    Ets_Obj_Destroy(obj);
    Rtr_MPLS_LSP_Destroy(lsp);
}

/* A PVC link of each model between two routers of the shipped model: the mapping rows written
 * into the interfaces at both ends (a frame-relay row, an ATM row, and both at the two ends of an
 * interworking PVC) take every column. */
TEST_F(ModelRefusalsTest, PvcLinksWriteTheirMappingRowsIntoTheShippedModel) {
    struct Case {
        const char *model, *intf_a, *intf_b;
    } const cases[] = {
        {"fr_pvc", "Serial0/0", "Serial1/0"}, {"atm_spvx", "ATM1/0", "ATM2/0"}, {"atm_fr_pvc", "ATM1/0", "Serial1/0"}};
    int serial = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        EtsT_Obj_Handle top, a, b, link;
        Ets_Topo_Top_Get(&top, model_);
        const std::string na = "pa" + std::to_string(++serial), nb = "pb" + std::to_string(serial);
        Ets_Topo_Node_Create(&a, top, na.c_str(), "router");
        Ets_Topo_Node_Create(&b, top, nb.c_str(), "router");
        for (const auto &[node, intf, address] : {std::tuple{a, c.intf_a, "10.9.0.1"}, std::tuple{b, c.intf_b, "10.9.0.2"}}) {
            const std::string row = "IP Routing Parameters [0].Interface Information [0].";
            ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters [0].Interface Information.count", 1), 1);
            ASSERT_EQ(Ets_Obj_Attr_Set(node, (row + "Name").c_str(), intf), 1);
            ASSERT_EQ(Ets_Obj_Attr_Set(node, (row + "Address").c_str(), address), 1);
            ASSERT_EQ(Ets_Obj_Attr_Set(node, (row + "Subnet Mask").c_str(), "255.255.255.0"), 1);
        }
        const std::string name = na + " : " + c.intf_a + " <-> " + nb + " : " + c.intf_b;
        Ets_Topo_Link_Create(&link, a, c.intf_a, b, c.intf_b, name.c_str(), 0);
        Ets_Obj_Attr_Set(link, "model", c.model);
        Ets_Obj_Attr_Set(link, "creation source", "DCI Import");
        Ets_Obj_Attr_Set(link, "creation data", "DCI.Inferred");
        Ets_Obj_Attr_Open_Compound_Add(link, "Contract Parameters");
        RtrT_State *state = Rtr_State_Create();
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        Ets_Obj_List_Insert(list, link, -1);
        {
            refusal_watch watch;
            rtr_attrs_config_pvcs(state, list);
            for (const std::string &line : watch.refused()) ADD_FAILURE() << line;
            EXPECT_EQ(watch.doubtful(), 0) << "a -1 or a value outside its column's range was written";
        }
        Ets_Obj_List_Destroy(list);
        Rtr_State_Destroy(state);
        int32_t rows = 0;
        for (EtsT_Obj_Handle end : {a, b})
            for (const char *table : {"Frame Relay PVC Mapping", "ATM PVC Mapping"})
                rows += test_support::cell_count(
                    end, std::string("IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.") + table);
        EXPECT_EQ(rows, 2) << "a row at each end";
        for (EtsT_Obj_Handle end : {a, b}) dump_written_columns(end, "PVC links");
    }
}

/* True when `value`, as Ets_Obj_Written_Values gives it, is a number (not a symbol or a text). */
bool numeric_value(const std::string &value) {
    if (value.empty()) return false;
    char *end = nullptr;
    std::strtod(value.c_str(), &end);
    return end != nullptr && *end == '\0';
}

/* `column` with the interface tables of every kind named as the plain interfaces' table and a
 * subinterface's row as its parent's, so that one entry below covers a column of each. */
std::string interface_row_column(std::string column) {
    for (const char *table : {"Aggregate Interfaces.", "BVI Interfaces.", "Tunnel Interfaces.", "VLAN Interfaces."})
        if (const size_t at = column.find(table); at != std::string::npos)
            column.replace(at, std::strlen(table), "Interface Information.");
    const std::string sub = "Subinterface Information.";
    if (const size_t at = column.find(sub); at != std::string::npos) column.erase(at, sub.size());
    return column;
}

constexpr const char *kIosDefault = "the IOS default the constructor gives every such record";
constexpr const char *kJunosDefault = "the JunOS default: only JunOS files make this record";
constexpr const char *kRowKey = "the row's key: every reader sets it from the statement that makes the row";
constexpr const char *kRipBuilder = "the RIP builder gives the vendor's timers and distance as it makes an instance";

/* The numbers a record writes as created, with nothing configured, each with why: a key the row
 * needs, or a default the vendor's constructor gives every such record. Any other number written
 * is a value no file configured, shown as configured (a 0 or a -1 where the field is unset). A
 * symbol ("Disabled", "Not Set") is how a writer shows a setting left alone and is not listed. */
const struct {
    const char *family;
    const char *column;
    const char *value;
    const char *why;
} kFreshNumbers[] = {
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Administrative Weight (EBGP)", "20", kIosDefault},
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Administrative Weight (IBGP)", "200",
     kIosDefault},
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Multipath Routes Threshold", "1", kIosDefault},
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Next Hop Trigger Delay.Critical", "3000",
     kIosDefault},
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Next Hop Trigger Delay.Non-Critical", "10000",
     kIosDefault},
    {"BGP", "BGP Parameters.Address Family Parameters.Address Family Properties.Scan Period", "60", kIosDefault},
    {"BGP", "BGP Parameters.Neighbors.Neighbor Properties.Neighbor Attrs Config Bit Map", "0",
     "the mask of the neighbor settings a file gave: 0, none"},
    {"BGP", "BGP Parameters.Neighbors.Neighbor Properties.Timers.Connect Retry Timer", "120", kIosDefault},
    {"BGP", "IP Routing Parameters.Multipath Routes Threshold", "1", kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process ID", "0", kRowKey},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Administrative Weight (External)",
     "170", kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Administrative Weight (Internal)",
     "90", kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.K1", "1",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.K2", "0",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.K3", "1",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.K4", "0",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.K5", "0",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.Maximum Hops",
     "100", kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Metric Parameters.TOS", "0",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Multipath Routes Threshold", "4",
     kIosDefault},
    {"EIGRP", "EIGRP Parameters.Process Parameters.Process Parameters.Address Family Parameters.Variance", "1", kIosDefault},
    {"EIGRP", "IP Routing Parameters.Multipath Routes Threshold", "4", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.AS Number", "0", kRowKey},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Administrative Weight", "100", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Metric Computation Coefficients.K1", "1", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Metric Computation Coefficients.K2", "0", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Metric Computation Coefficients.K3", "1", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Metric Computation Coefficients.K4", "0", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Metric Computation Coefficients.K5", "0", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Timers.Flush Value", "630", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Timers.Holddown Value", "280", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Timers.Timeout Value", "270", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Timers.Update Interval", "90", kIosDefault},
    {"IGRP", "IGRP Parameters.Processes.Process Parameters.Variance", "1", kIosDefault},
    {"IPsec", "IPSec Parameters.IPSec Information.IKE Parameters.IKE Proposals.Proposals.Priority", "0", kRowKey},
    {"IS-IS", "IS-IS Parameters.Interface Information.Fastflood Threshold.Level-1", "10", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Interface Information.Fastflood Threshold.Level-2", "10", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Interface Information.Timers.Retransmit Interval", "0",
     "the IS-IS builder gives an interface record the vendor's 5 s as it makes it"},
    {"IS-IS", "IS-IS Parameters.Interface Information.Timers.Retransmit Throttle Interval", "0",
     "the IS-IS builder leaves it unset (-1) as it makes an interface record"},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.Administrative Weight", "115", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.LS PDU Parameters.Max Lifetime.Level-1", "1200", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.LS PDU Parameters.Max Lifetime.Level-2", "1200", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.LS PDU Parameters.Refresh Interval.Level-1", "900", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.LS PDU Parameters.Refresh Interval.Level-2", "900", kIosDefault},
    {"IS-IS", "IS-IS Parameters.Processes.Process Parameters.Maximum Area Addresses", "3", kIosDefault},
    {"MPLS, RSVP and LDP processes", "LDP Parameters.Discovery Configuration.Backoff Delay.Initial Delay", "15", kIosDefault},
    {"MPLS, RSVP and LDP processes", "LDP Parameters.Discovery Configuration.Backoff Delay.Maximum Delay", "120", kIosDefault},
    {"MPLS, RSVP and LDP processes", "LDP Parameters.Graceful Restart.Forwarding State Holdtime", "180", kIosDefault},
    {"MPLS, RSVP and LDP processes", "LDP Parameters.Graceful Restart.Reconnect Timeout", "120", kIosDefault},
    {"MPLS, RSVP and LDP processes", "LDP Parameters.Maximum Interfaces", "100", kIosDefault},
    {"MPLS, RSVP and LDP processes", "MPLS Parameters.Reoptimization Parameters.Delay.Cleanup Delay", "20", kIosDefault},
    {"MPLS, RSVP and LDP processes", "MPLS Parameters.Reoptimization Parameters.Delay.Installation Delay", "20", kIosDefault},
    {"MPLS, RSVP and LDP processes", "MPLS Parameters.Reoptimization Parameters.Reoptimization Time", "3600", kIosDefault},
    {"MPLS, RSVP and LDP processes", "MPLS Parameters.Retry Timer", "120", kIosDefault},
    {"MPLS, RSVP and LDP processes", "RSVP Protocol Parameters.Lifetime Multiplier", "3", kIosDefault},
    {"MPLS, RSVP and LDP processes", "RSVP Protocol Parameters.Refresh Interval", "30", kIosDefault},
    {"NHRP", "NHRP Parameters.Interface Information.Holdtime", "7200", kIosDefault},
    {"OSPF", "IP Routing Parameters.Multipath Routes Threshold", "4", kIosDefault},
    {"OSPF", "OSPF Parameters.Interface Information.Router Priority", "1", kIosDefault},
    {"OSPF", "OSPF Parameters.Interface Information.Timers.Hello Interval", "10", kIosDefault},
    {"OSPF", "OSPF Parameters.Interface Information.Timers.Interface Transmission Delay", "1", kIosDefault},
    {"OSPF", "OSPF Parameters.Interface Information.Timers.Retransmission Interval", "5", kIosDefault},
    {"OSPF", "OSPF Parameters.Interface Information.Timers.Router Dead Interval", "40", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.Administrative Weight (External)", "110", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.Administrative Weight (Inter-Area)", "110", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.Administrative Weight (Intra-Area)", "110", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.Reference Bandwidth", "100000000", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.SPF Calculation Parameters.Delay", "5", kIosDefault},
    {"OSPF", "OSPF Parameters.Processes.Process Parameters.SPF Calculation Parameters.Hold Time", "10", kIosDefault},
    {"RIP", "RIP Parameters.Process Parameters.Process Parameters.Administrative Weight", "0", kRipBuilder},
    {"RIP", "RIP Parameters.Process Parameters.Process Parameters.Timers.Flush", "0", kRipBuilder},
    {"RIP", "RIP Parameters.Process Parameters.Process Parameters.Timers.Holddown", "0", kRipBuilder},
    {"RIP", "RIP Parameters.Process Parameters.Process Parameters.Timers.Route Invalid", "0", kRipBuilder},
    {"RIP", "RIP Parameters.Process Parameters.Process Parameters.Timers.Update Interval", "0", kRipBuilder},
    {"management", "Line Information.Absolute Timeout", "1440",
     "the management builder clears it as it makes a line (no file gave one)"},
    {"management", "Logging.Logging Options.Internal Buffer Logging.Buffer Size", "4096", kIosDefault},
    {"management", "Switch System Management Parameters.Line Information.Absolute Timeout", "1440",
     "the management builder clears it as it makes a line (no file gave one)"},
    {"management", "Switch System Management Parameters.Logging.Logging Options.Internal Buffer Logging.Buffer Size", "4096",
     kIosDefault},
    {"multicast interfaces", "DVMRP Parameters.Interface Information.Hold Time", "35", kJunosDefault},
    {"multicast interfaces", "DVMRP Parameters.Interface Information.Metric", "1", kJunosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Last Member Query Count", "2", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Last Member Query Interval", "1000", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Querier Timeout", "120", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Query Interval", "60", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Query Response Time", "10", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Timers.Robustness Variable", "2", kIosDefault},
    {"multicast interfaces", "IGMP Parameters.Interface Information.Version", "2", kIosDefault},
    {"multicast interfaces", "IP Multicast Parameters.Interface Information.TTL Threshold", "0", kIosDefault},
    {"multicast interfaces", "IP Multicast Parameters.RPF Timers.RPF Triggered Check Configuration.Maximum Backoff Interval",
     "5000", kIosDefault},
    {"multicast interfaces", "IP Multicast Parameters.RPF Timers.RPF Triggered Check Configuration.Minimum Backoff Interval",
     "500", kIosDefault},
    {"multicast interfaces", "IP Multicast Parameters.Route Limit Configuration.Limit", "2147483647", kIosDefault},
    {"multicast interfaces", "IP Multicast Parameters.Route Limit Configuration.Threshold", "Infinity", kIosDefault},
    {"multicast interfaces", "PIM Parameters.Interface Information.Hello Interval", "30000", kIosDefault},
    {"multicast interfaces", "PIM Parameters.Interface Information.Priority", "0",
     "the multicast builder gives 1, the protocol's priority, as it makes the record"},
    {"multicast interfaces", "PIM Parameters.Interface Information.Version", "2", kIosDefault},
    {"multicast interfaces", "PIM Parameters.Source DR Configuration.Register Rate Limit", "Infinity", kIosDefault},
    {"multicast interfaces", "PIM Parameters.Source DR Configuration.Register Suppression Timeout", "60", kIosDefault},
    {"multicast interfaces", "PIM Parameters.Timers.Join/Prune Interval", "60000", kIosDefault},
    {"multicast", "IP Multicast Parameters.RPF Timers.RPF Triggered Check Configuration.Maximum Backoff Interval", "5000",
     kIosDefault},
    {"multicast", "IP Multicast Parameters.RPF Timers.RPF Triggered Check Configuration.Minimum Backoff Interval", "500",
     kIosDefault},
    {"multicast", "IP Multicast Parameters.Route Limit Configuration.Limit", "2147483647", kIosDefault},
    {"multicast", "IP Multicast Parameters.Route Limit Configuration.Threshold", "Infinity", kIosDefault},
    {"multicast", "MSDP Parameters.Active Source Limit", "Infinity", kIosDefault},
    {"multicast", "MSDP Parameters.Active Source Threshold", "Infinity", kIosDefault},
    {"multicast", "PIM Parameters.Auto-RP Configuration.Map Configuration.Scope", "0",
     "the statement that makes the mapping agent names its scope"},
    {"multicast", "PIM Parameters.Bootstrap Configuration.Candidate BSR Configuration.Hash Mask Length", "0", kIosDefault},
    {"multicast", "PIM Parameters.Bootstrap Configuration.Candidate BSR Configuration.Priority", "0", kIosDefault},
    {"multicast", "PIM Parameters.Source DR Configuration.Register Rate Limit", "Infinity", kIosDefault},
    {"multicast", "PIM Parameters.Source DR Configuration.Register Suppression Timeout", "60", kIosDefault},
    {"multicast", "PIM Parameters.Timers.Join/Prune Interval", "60000", kIosDefault},
    {"packet filters", "IP Routing Parameters.Extended ACL Configuration.List Name", "101", kRowKey},
    {"route maps", "IP Routing Parameters.Route Map Configuration.Map Configuration.Term", "10", kRowKey},
    {"static routes", "IP Routing Parameters.Static Routing Table.Administrative Weight", "0",
     "every reader sets the distance (1 unless the statement gives one) as it makes a route"},
    {"voice", "Gatekeeper Parameters.Local Zone Configuration.Port Number", "1719", kIosDefault},
    {"voice", "Gateway Parameters.Gateway Information.Gatekeeper Information.Port Number", "1719", kIosDefault},
    {"voice", "Gateway Parameters.Gateway Information.Gatekeeper Information.Priority", "127", kIosDefault},
    {"voice", "Gateway Parameters.H225 TCP Call Idle Timeout", "10", kIosDefault},
    {"voice", "Gateway Parameters.Max Calls Per TCP Connection", "15", kIosDefault},
    {"voice", "MGCP Parameters.Default Codec.Packetization Period", "10", kIosDefault},
    {"voice", "MGCP Parameters.Gateway Port Number", "2427", kIosDefault},
    {"voice", "SIP Parameters.Registrar Information.Number of Retries", "10", kIosDefault},
    {"voice", "SIP Parameters.Registrar Information.Registrars.Expiry Timer", "3600", kIosDefault},
    {"voice", "SIP Parameters.Registrar Information.Request Timeout", "500", kIosDefault},
    {"voice", "VoIP Parameters.Call Fallback Information.Instantaneous-Value-Weight", "66", kIosDefault},
    {"voice", "VoIP Parameters.Call Fallback Information.Jitter Probe Packets", "15", kIosDefault},
    {"voice", "VoIP Parameters.Call Fallback Information.Jitter Probe Priority", "2", kIosDefault},
    {"voice", "VoIP Parameters.Dial Peers.Number", "0", kRowKey},
    {"voice", "VoIP Parameters.Dial Peers.Preference", "0", kIosDefault},
    {"voice", "VoIP Parameters.Voice Class Information.Number", "0", kRowKey},
};

/* A record of every family as a reader creates it, with nothing configured, written into every
 * node kind: no -1 or out-of-range value, and no number written in a column the device alone
 * (its interfaces, no family) leaves empty but the reviewed ones of kFreshNumbers. */
TEST_F(ModelRefusalsTest, FreshRecordsWriteNothingUnconfigured) {
    int serial = 0;
    std::set<std::pair<std::string, std::string>> seen;
    for (const node_kind &kind : kNodeKinds) {
        for (const std::string &line : write_device(kind, {}, "bare" + std::to_string(++serial)))
            ADD_FAILURE() << kind.name << " / no family: " << line;
        std::set<std::string> bare;
        for (const auto &cell : written_) bare.insert(cell.first);
        for (const family &f : kFreshFamilies) {
            if (f.firewall_only && !kind.firewall()) continue;
            const std::string where = std::string(kind.name) + " / fresh " + f.name;
            for (const std::string &line : write_device(kind, {&f}, "fresh" + std::to_string(++serial)))
                if (line.rfind("message: ", 0) != 0) ADD_FAILURE() << where << ": " << line;
            EXPECT_EQ(doubtful_, 0) << where << ": a -1 or a value outside its column's range was written "
                                    << "(PELLARIN_REFUSED_ATTRS=1 lists them)";
            for (const auto &[written, value] : written_) {
                if (bare.count(written) || !numeric_value(value)) continue;
                const std::string column = interface_row_column(written);
                bool reviewed = false;
                for (const auto &w : kFreshNumbers)
                    if (f.name == std::string(w.family) && column == w.column && value == w.value) reviewed = true;
                if (reviewed) seen.insert({f.name, column});
                else ADD_FAILURE() << where << " writes " << column << " = " << value << " though nothing configured it";
            }
        }
    }
    for (const auto &w : kFreshNumbers)
        EXPECT_EQ(seen.count({w.family, w.column}), 1u)
            << w.family << " no longer writes " << w.column << " = " << w.value << " fresh: drop it from kFreshNumbers";
}

/* Fields of a noted record a full record leaves at their creation value, each with why. */
const struct {
    const char *record; /* the record's type, as the dump names it */
    const char *field;  /* "props.keepalive" */
    const char *why;
} kUnfilledFields[] = {
    {"RtrT_IPSec_Security", "ike_status",
     "1 (IKE on) at creation: the full record keeps IKE on so that its IKE columns are written"},
    {"RtrT_IPSec_Security", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "hello_padding", "0 (off) at creation, the one value the writer shows"},
    {"RtrT_ISIS_Instance", "hello_padding_type", "no writer reads it"},
    {"RtrT_ISIS_Instance", "level_1.reserved_slot", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "level_2.reserved_slot", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "reserved_int_1", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "reserved_int_2", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "reserved_int_3", "padding: nothing sets or reads it"},
    {"RtrT_ISIS_Instance", "reserved_ptr", "padding: nothing sets or reads it"},
    {"RtrT_MPLS_Instance", "spare_setting", "no writer reads it"},
    {"RtrT_MPLS_Passive_Intf", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_OSPF_Instance", "afi", "IPv4 at creation; the writer names IPv4 unicast only, the one family the import models"},
    {"RtrT_OSPF_Instance", "safi", "unicast at creation; likewise"},
    {"RtrT_OSPF_Instance", "alt_router_id", "no writer reads it"},
    {"RtrT_OSPF_Instance", "alt_router_id_set", "no writer reads it"},
    {"RtrT_OSPF_Instance", "further_flag", "no writer reads it"},
    {"RtrT_OSPF_Instance", "lsa_pacing", "no writer reads it"},
    {"RtrT_OSPF_Instance", "rfc1583_compatible", "no writer reads it"},
    {"RtrT_OSPF_Instance", "summary_address", "no writer reads it"},
    {"RtrT_OSPF_Instance", "summary_advertised", "no writer reads it"},
    {"RtrT_OSPF_Instance", "summary_mask", "no writer reads it"},
    {"RtrT_VoIP_Dial_Peers", "spare_text", "no writer reads it"},
    {"RtrT_Static_Route", "lookup_code_a", "a code only the property lookup compares, never written"},
    {"RtrT_Static_Route", "lookup_code_b", "likewise"},
    {"RtrT_Static_Route", "reserved", "padding: nothing sets or reads it"},

    /* interfaces */
    {"RtrT_Carrier_Service", "dhcp_servers",
     "no writer reads it (the interface writers read the service type and identifier only)"},
    {"RtrT_Carrier_Service", "text_a", "no writer reads it"},
    {"RtrT_Carrier_Service", "text_b", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_b", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_c", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_d", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_e", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_f", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_g", "no writer reads it"},
    {"RtrT_Carrier_Service", "value_i", "no writer reads it"},
    {"RtrT_Interface", "reserved_word_1", "padding: nothing sets or reads it"},
    {"RtrT_Interface", "reserved_slot_1", "padding: nothing sets or reads it"},
    {"RtrT_Interface", "reserved_slots", "padding: nothing sets or reads it"},
    {"RtrT_Interface", "reserved_text", "no writer reads it"},
    {"RtrT_Interface", "srp_ptr", "no writer reads it (an SRP record is only released with its interface)"},
    {"RtrT_Interface", "switch_mgmt_ptr", "no writer reads it (only released with its interface)"},
    {"RtrT_Interface", "skip_row",
     "0 at creation: nonzero skips the interface's row, so the full records keep it 0 for their loopback, tunnel and "
     "subinterface rows to be written"},
    {"RtrT_Interface_EtherChannel", "reserved", "-1 at creation; nothing sets or reads it"},
    {"RtrT_Interface_EtherChannel", "reserved2", "padding: nothing sets or reads it"},
    {"RtrT_Interface_Layer2_Mappings", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Interface_Layer2_Mappings", "reserved2", "padding: nothing sets or reads it"},
    {"RtrT_Interface_Security", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Interface_Tunnel_Params", "reserved_text", "no writer reads it"},
    {"RtrT_Intf_Aggr_Eth_Params", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NHRP_Next_Hop_Mapping", "nbma_address.mask",
     "the host mask its constructor gives every NBMA address (one host); the writer reads the address alone"},
    {"Rtr_Interface_BGP_L2VPN_VPLS_Interface", "reserved", "padding: nothing sets or reads it"},
    {"Rtr_Interface_BGP_L2VPN_VPLS_Interface", "reserved2", "padding: nothing sets or reads it"},

    /* BGP, route maps and policy lists */

    /* interior routing and first-hop redundancy */

    /* QoS and multicast */

    /* NAT and firewalls */

    /* carrier services, VPNs and MPLS processes */

    /* management, voice, IPX and router-wide values */

};

std::vector<std::string> full_records::failures() const {
    struct type_fields {
        std::vector<std::string> paths;
        std::vector<bool> filled;
    };
    std::map<std::string, type_fields> types;
    std::vector<std::string> out;
    for (const noted_record &r : records_) {
        const test_support::record_dump now = r.now();
        if (now.fields.size() != r.fresh.fields.size()) {
            out.push_back(now.type + ": the fresh record's dump differs in its fields");
            continue;
        }
        type_fields &t = types[now.type];
        if (t.paths.empty()) {
            for (const auto &f : now.fields) t.paths.push_back(f.path);
            t.filled.assign(now.fields.size(), false);
        }
        for (size_t i = 0; i < now.fields.size() && i < t.filled.size(); ++i)
            if (now.fields[i].value != r.fresh.fields[i].value) t.filled[i] = true;
    }
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto &u : kUnfilledFields) listed.insert({u.record, u.field});
    for (const auto &[type, t] : types)
        for (size_t i = 0; i < t.paths.size(); ++i) {
            const bool on_list = listed.erase({type, t.paths[i]}) > 0;
            if (!t.filled[i] && !on_list) out.push_back(type + "." + t.paths[i] + " is left at its creation value");
            if (t.filled[i] && on_list) out.push_back(type + "." + t.paths[i] + " is filled now: drop it from kUnfilledFields");
        }
    for (const auto &[type, field] : listed)
        out.push_back(type + "." + field + " is on kUnfilledFields but no noted record has it");
    return out;
}

/* The records the family builders fill set every field a writer can read, so that each column a
 * writer can fill is written (scripts/unfed-columns counts them) and a field added to a record
 * cannot stay unwritten unnoticed. */
TEST_F(ModelRefusalsTest, FullRecordsSetEveryField) {
    if (!test_support::kRecordFieldsAvailable)
        GTEST_SKIP() << test_support::kSkipClangOnly << "the fields of a record come from __builtin_dump_struct";
    const node_kind &firewall = kNodeKinds[3]; /* every family, the firewall ones too */
    ASSERT_TRUE(firewall.firewall());
    std::vector<const family *> every;
    for (const family &f : kFamilies) every.push_back(&f);
    full_records check;
    g_full_records = &check;
    const device_parts parts = build_device(firewall, every, "full");
    g_full_records = nullptr;
    for (const std::string &failure : check.failures()) ADD_FAILURE() << failure;
    rtr_state_device_release(parts.device);
}

} // namespace
