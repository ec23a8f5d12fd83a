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

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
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
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_switch_mgmt.h"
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
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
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

/* The records a device's builders noted, each with how to make it fresh in place: its contents
 * swapped with those of a record fresh from its Create, so that the record keeps its address in
 * every list and parent that holds it. `make_fresh` returns the undo, which swaps the full
 * contents back and destroys the fresh ones; it must run before the device is released. Given
 * `consumed` (the writer released the record), it destroys the full contents alone. The
 * interfaces themselves are left out: their lists, names and parent links are what the device's
 * other records hang from. */
struct noted_records {
    struct entry {
        std::function<std::string()> type;
        std::function<std::function<void(bool consumed)>()> make_fresh;
    };
    std::vector<entry> entries;
    std::set<const void *> seen; /* a record noted twice is made fresh once */
};

noted_records *g_noted_records = nullptr; /* where noted() keeps its records, when installed */

/* A record type's name as declared ("RtrT_QoS_Policer"). */
std::string type_name(const std::type_info &type) {
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

/* Swaps the contents of two records of one type. */
template <typename T>
void swap_contents(T *a, T *b) {
    unsigned char keep[sizeof(T)];
    std::memcpy(keep, static_cast<void *>(a), sizeof(T));
    std::memcpy(static_cast<void *>(a), static_cast<const void *>(b), sizeof(T));
    std::memcpy(static_cast<void *>(b), keep, sizeof(T));
}

template <typename T, typename Create, typename Destroy, typename... Args>
void keep_noted_record(T *record, Create create, Destroy destroy, Args... args) {
    if constexpr (!std::is_same_v<T, RtrT_Interface>) {
        if (!g_noted_records->seen.insert(record).second) return;
        g_noted_records->entries.push_back({[] { return type_name(typeid(T)); },
                                            [=]() -> std::function<void(bool)> {
                                                T *fresh = create(args...);
                                                if (!fresh) return {};
                                                swap_contents(record, fresh);
                                                return [=](bool consumed) {
                                                    if (!consumed) swap_contents(record, fresh);
                                                    destroy(fresh);
                                                };
                                            }});
    }
}

/* Notes `record`, filled by a builder, with `create(args...)` for its fresh twin; returns it. */
template <typename T, typename Create, typename Destroy, typename... Args>
T *noted(T *record, Create create, Destroy destroy, Args... args) {
    if (g_full_records && record) {
        T *fresh = create(args...);
        if (fresh) g_full_records->note(record, test_support::record_fields(static_cast<const T *>(fresh)));
        destroy(fresh);
    }
    if (g_noted_records && record) keep_noted_record(record, create, destroy, args...);
    return record;
}

/* `create(args...)`, noted. */
template <typename Create, typename Destroy, typename... Args>
auto made(Create create, Destroy destroy, Args... args) {
    return noted(create(args...), create, destroy, args...);
}

/* The destroy of a record type that has none of its own: a fresh one owns nothing. */
template <typename T>
void free_record(T *record) {
    prg_mem_free(record);
}

/* A fresh manual-keying record owns its empty direction list. */
void free_manual_props(RtrT_IPSec_Manual_Map_Properties *props) {
    if (props) prg_list_destroy(props->directions, 1);
    prg_mem_free(props);
}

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

/* The settings every redistributed source carries, each given. */
void fill_source_settings(RtrT_Redist_Metrics &m, int32_t metric, RtrT_Policy *policy) {
    m.status = -1;
    m.metric = metric;
    m.policy_ptr = policy;
    m.target_level = 2;
    m.route_filter = plugin_text("REDIST-FILTER");
    m.subnets = 1;
    m.metric_type = 1;
    m.isis_metric_type = 2;
    m.match_internal = 2;
    m.match_external = 3;
    m.match_nssa_external = 4;
}

/* A redistributed source with every setting given. */
RtrT_Redist_Metrics *redist_source(int32_t process_number, const char *tag, RtrT_Policy *policy = nullptr) {
    RtrT_Redist_Metrics *m = made(Rtr_Redistribution_Metrics_Create, Rtr_Redistribution_Metrics_Destroy, DCIC_VENDOR_CISCO);
    fill_source_settings(*m, 30, policy);
    m->process_number = process_number;
    if (tag) m->process_tag = plugin_text(tag);
    m->source_level = 1;
    m->inter_level_route_filter = plugin_text("LEAK-FILTER");
    return m;
}

/* The sources both forms of the redistribution record share, each made by `make(process,
 * tag, policy)`: RIP, BGP AS 65001, connected, default and the other processes' routes. */
template <typename Record, typename Make>
void fill_redistributed_sources(Record *r, Make make, RtrT_Policy *policy) {
    r->rip_ptr = make(1, nullptr, policy);
    r->bgp_ptr = make(65001, nullptr, policy);
    r->connected_ptr = make(1, nullptr, policy);
    r->default_ptr = make(1, nullptr, policy);
    plugin_append(r->ospf_lptr, make(2, "2", policy));
    plugin_append(r->isis_lptr, make(1, "core", policy));
    plugin_append(r->eigrp_lptr, make(100, nullptr, policy));
    plugin_append(r->igrp_lptr, make(10, nullptr, policy));
}

/* Every source redistributed (the imported and discovered routes too), static routes also of a
 * VRF, each through `policy` when one is given. */
void fill_redistribution(RtrT_Redistribution *r, RtrT_Policy *policy = nullptr) {
    noted(r, Rtr_Redistribution_Create, Rtr_Redistribution_Destroy);
    fill_redistributed_sources(r, redist_source, policy);
    r->imported_ptr = redist_source(1, nullptr, policy);
    r->discovered_ptr = redist_source(1, nullptr, policy);
    r->static_ptr = made(Rtr_Redistribution_Metrics_Static_Create, Rtr_Redistribution_Metrics_Static_Destroy, DCIC_VENDOR_CISCO);
    fill_source_settings(r->static_ptr->metrics, 40, policy);
    RtrT_Redistribution_VRF *vrf = made(Rtr_Redistribution_VRF_Create, Rtr_Redistribution_VRF_Destroy);
    vrf->VRF_name = plugin_text("CUST");
    fill_source_settings(vrf->settings, 45, policy);
    plugin_append(r->static_ptr->vrf_lptr, vrf);
}

/* A redistributed source in the IGRP and EIGRP form. */
RtrT_Redist_Metrics_IGRP *redist_igrp_source(int32_t process_number, const char *tag, RtrT_Policy *policy = nullptr) {
    RtrT_Redist_Metrics_IGRP *m = made(Rtr_Redistribution_Metrics_IGRP_Create, Rtr_Redistribution_Metrics_IGRP_Destroy);
    m->status = -1;
    m->process_number = process_number;
    if (tag) m->process_tag = plugin_text(tag);
    m->bandwidth = 10000.0;
    m->delay = 100.0;
    m->reliability = 255.0;
    m->load = 1.0;
    m->mtu = 1500.0;
    m->policy_ptr = policy;
    m->source_level = 1;
    m->route_filter = plugin_text("REDIST-FILTER");
    m->match_internal = 2;
    m->match_external = 3;
    m->match_nssa_external = 4;
    return m;
}

void fill_redistribution_igrp(RtrT_Redistribution_IGRP *r, RtrT_Policy *policy = nullptr) {
    noted(r, Rtr_Redistribution_IGRP_Create, Rtr_Redistribution_IGRP_Destroy);
    fill_redistributed_sources(r, redist_igrp_source, policy);
    r->static_ptr = redist_igrp_source(1, nullptr, policy);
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

/* The route map the routing processes of the full records redistribute through, with its one
 * term. */
RtrT_Policy *redistribution_map(RtrT_Router_Desc *d) {
    RtrT_Policy *map = Rtr_Description_Policy_By_Label_Get(d, "REDIST-MAP");
    if (prg_list_size(map->term_lptr) == 0) {
        RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
        Rtr_Policy_Term_Name_Set(term, "10");
        term->term_action = RTRC_POLICY_ACTION_PERMIT;
        plugin_append(map->term_lptr, term);
    }
    return map;
}

/* A per-source distance ("distance D SOURCE WILDCARD ACL") appended to `weights`. */
void add_prefix_weight(PrgT_List *weights, int32_t distance) {
    RtrT_Prefix_Admin_Weight *w = made(Rtr_Rtrcom_Prefix_Admin_Weight_Create, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    w->distance = distance;
    w->address = Rtr_Address_String_To_Value("10.3.0.2");
    w->wildcard = Rtr_Address_String_To_Value("0.0.0.255");
    w->access_list_str = plugin_text("DIST-ACL");
    plugin_append(weights, w);
}

void build_ospf(const device_parts &p) {
    constexpr RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    RtrT_OSPF_Instance *ospf = made(Rtr_OSPF_Instance_Create, Rtr_OSPF_Instance_Destroy, ios);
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
    RtrT_OSPF_VRF_Domain_Id *domain = made(Rtr_OSPF_VRF_Domain_Id_Create, Rtr_OSPF_VRF_Domain_Id_Destroy);
    domain->secondary = 1;
    domain->type = plugin_text("0005");
    domain->value = plugin_text("0x000000000001");
    plugin_append(ospf->vrf_domain_ids, domain);
    fill_redistribution(Rtr_OSPF_Instance_Redistribution_Get(ospf), redistribution_map(p.desc));
    auto *summary = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
    *summary = RtrT_OSPF_Summary_Address{plugin_text("10.80.0.0/16"), plugin_text("7")};
    plugin_append(ospf->summary_addresses, summary);
    add_prefix_weight(ospf->prefix_admin_weights, 115);
    plugin_append(ospf->passive_interfaces, plugin_text("Loopback0"));
    plugin_append(ospf->route_maps_in, plugin_text("OSPF-MAP-IN"));
    plugin_append(ospf->route_maps_out, plugin_text("OSPF-MAP-OUT"));
    RtrT_OSPF_Actual_Network *network = made(Rtr_OSPF_Actual_Network_Create, Rtr_OSPF_Actual_Network_Destroy, ios);
    network->network = Rtr_Address_String_To_Value("10.1.0.0");
    network->wildcard = Rtr_Address_String_To_Value("0.0.255.255");
    network->area_id = Rtr_Address_String_To_Value("0.0.0.1");
    plugin_append(ospf->actual_networks, network);
    /* An NSSA with a default route, a summary range, a virtual link and a sham link. */
    RtrT_OSPF_Area *area = made(Rtr_OSPF_Area_Create, Rtr_OSPF_Area_Destroy, ios);
    Rtr_OSPF_Area_Area_ID_Set(area, Rtr_Address_String_To_Value("0.0.0.1"));
    area->nssa = 1;
    area->summaries = 0;
    area->redistribute_into_nssa = 0;
    area->nssa_summary = 1;
    area->nssa_summary_address = Rtr_Address_String_To_Value("10.96.0.0");
    area->nssa_summary_mask = Rtr_Address_String_To_Value("255.255.0.0");
    area->nssa_default_originate = 1;
    area->nssa_default_metric = 20;
    area->nssa_default_metric_type = 0;
    area->demand_circuit = 1;
    area->mpls_ldp_sync = 1;
    RtrT_OSPF_Range *range = made(Rtr_OSPF_Range_Create, Rtr_OSPF_Range_Destroy, ios);
    range->address = Rtr_Address_String_To_Value("10.64.0.0");
    range->mask = Rtr_Address_String_To_Value("255.192.0.0");
    range->advertise = 0;
    range->cost = 15;
    plugin_append(area->ranges, range);
    RtrT_OSPF_Virtual_Link *link = made(Rtr_OSPF_Virtual_Link_Create, Rtr_OSPF_Virtual_Link_Destroy, ios);
    link->neighbor_router_id = Rtr_Address_String_To_Value("10.4.0.9");
    Rtr_OSPF_Virtual_Link_Transit_Area_Set(link, Rtr_Address_String_To_Value("0.0.0.1"));
    link->hello_interval = 5;
    link->dead_interval = 20;
    link->retransmit_interval = 8;
    link->transmit_delay = 2;
    plugin_append(area->virtual_links, link);
    /* The fresh twin of a sham link names no area, addresses or cost. */
    plugin_append(area->sham_links,
                  noted(Rtr_OSPF_Sham_Link_Create(Rtr_Address_String_To_Value("0.0.0.1"), "10.4.0.1", "10.4.0.9", 10),
                        Rtr_OSPF_Sham_Link_Create, Rtr_OSPF_Sham_Link_Destroy, RtrT_Address_Value{0},
                        static_cast<const char *>(nullptr), static_cast<const char *>(nullptr), -1));
    plugin_append(ospf->areas, area);
    /* A stub area with its default cost. */
    RtrT_OSPF_Area *stub = made(Rtr_OSPF_Area_Create, Rtr_OSPF_Area_Destroy, ios);
    Rtr_OSPF_Area_Area_ID_Set(stub, Rtr_Address_String_To_Value("0.0.0.2"));
    stub->stub = 1;
    stub->stub_default_cost = 25;
    plugin_append(ospf->areas, stub);
    RtrT_OSPF_Neighbor *neighbor = made(Rtr_OSPF_Neighbor_Create, Rtr_OSPF_Neighbor_Destroy, ios);
    neighbor->address = Rtr_Address_String_To_Value("10.1.0.7");
    neighbor->priority = 3;
    neighbor->poll_interval = 60.0;
    neighbor->cost = 12;
    neighbor->interface_name = plugin_text("GigabitEthernet0/0");
    neighbor->database_filter_all_out = 1;
    plugin_append(ospf->neighbors, neighbor);
    plugin_append(p.desc->ospf_instance_lptr, ospf);
    /* A second process, in a VRF, with the settings the first leaves alone: a route map for its
     * default route, no domain ID, nonstop-forwarding timers, an LSA threshold. */
    RtrT_OSPF_Instance *vrf = made(Rtr_OSPF_Instance_Create, Rtr_OSPF_Instance_Destroy, ios);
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
    bool first = true;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_OSPF *o =
            noted(Rtr_Interface_Settings_OSPF_Get(intf, ios), Rtr_Interface_OSPF_Create, Rtr_Interface_OSPF_Destroy, ios);
        o->active = intf == p.intf.bvi ? 0 : 1; /* the BVI has OSPF settings but runs in no process */
        o->cost = 25;
        o->te_metric = 30;
        o->priority = 7;
        o->retransmit_interval = 8.0;
        o->transmit_delay = 2.0;
        o->hello_interval = 5.0;
        o->dead_interval = 20.0;
        o->network_type = 0;
        o->demand_circuit = 1;
        /* The first interface names its area by the area's record, the others by text. */
        if (first) o->area_ptr = &area->area_id;
        o->area_str = plugin_text("0.0.0.1");
        o->send_filter_str = plugin_text("OSPF-OUT");
        o->receive_filter_str = plugin_text("OSPF-IN");
        o->passive = intf == p.intf.loopback ? 1 : 0;
        o->db_filter_all_out = 1;
        o->mpls_ldp_sync = 1;
        o->multi_area_status = 1;
        plugin_append(o->multi_area_lptr, plugin_text("0.0.0.2"));
        o->neighbor_acl_str = plugin_text("OSPF-NBR");
        std::snprintf(o->process_list_str, sizeof o->process_list_str, "1");
        first = false;
    }
}

void build_rip(const device_parts &p) {
    RtrT_RIP_Instance *rip = made(Rtr_RIP_Instance_Create, Rtr_RIP_Instance_Destroy);
    RtrT_RIP_Network *net = made(Rtr_RIP_Network_Create, Rtr_RIP_Network_Destroy);
    net->address = Rtr_Address_String_To_Value("10.0.0.0");
    net->mask = Rtr_Address_String_To_Value("255.0.0.0");
    plugin_append(rip->networks, net);
    plugin_append(rip->neighbors, plugin_text("10.3.0.2"));
    plugin_append(rip->passive_intf_lptr, plugin_text("Loopback0"));
    RtrT_RIP_Timers *t = noted(rip->timers, rtr_RIP_timers_create, rtr_RIP_timers_destroy);
    t->update_interval = 20.0;
    t->invalid_interval = 120.0;
    t->holddown_interval = 120.0;
    t->flush_interval = 180.0;
    t->retransmit_interval = 5.0;
    t->retransmit_retry_count = 36;
    t->poll_interval = 40.0;
    t->poll_retry_count = 3;
    rip->version = 2;
    rip->auto_summary = 1;
    rip->max_paths = 3;
    rip->default_metric = 5;
    rip->send_style = 1;
    fill_redistribution(Rtr_RIP_Instance_Redistribution_Get(rip), redistribution_map(p.desc));
    rip->admin_distance = 125;
    add_prefix_weight(rip->prefix_admin_weights, 125);
    rip->send_filter = plugin_text("RIP-OUT");
    rip->receive_filter = plugin_text("RIP-IN");
    RtrT_RIP_Offset_List *offset = made(Rtr_RIP_Offset_List_Create, Rtr_RIP_Offset_List_Destroy);
    offset->access_list_str = plugin_text("RIP-OFFSET");
    offset->direction = 1;
    offset->offset = 2;
    plugin_append(rip->offset_lists, offset);
    rip->default_route = made(Rtr_RIP_Default_Route_Create, Rtr_RIP_Default_Route_Destroy);
    rip->default_route->status = 2;
    rip->default_route->route_map = plugin_text("RIP-DEFAULT");
    rip->default_route->metric = 4;
    rip->default_route->preserve_metric = 1;
    rip->afi = 2;
    rip->safi = 2;
    Rtr_RIP_VRF_Instance_Name_Set(rip, "CUST");
    rip->reject_default_route = 1;
    rip->no_source_validation = 1;
    plugin_append(rip->route_maps_in, plugin_text("RIP-MAP-IN"));
    plugin_append(rip->route_maps_out, plugin_text("RIP-MAP-OUT"));
    plugin_append(p.desc->rip_instance_lptr, rip);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_RIP *r = noted(Rtr_Interface_Settings_RIP_Get(intf), Rtr_Interface_RIP_Create, Rtr_Interface_RIP_Destroy);
        r->active = 1;
        r->send_version = 2;
        r->receive_version = 3;
        r->triggered = 1;
        r->split_horizon = intf == p.intf.loopback ? 0 : 2;
        r->send_filter_str = plugin_text("RIP-OUT");
        r->receive_filter_str = plugin_text("RIP-IN");
        RtrT_RIP_Offset_List *o = made(Rtr_RIP_Offset_List_Create, Rtr_RIP_Offset_List_Destroy);
        o->access_list_str = plugin_text("RIP-OFFSET");
        o->direction = 0;
        o->offset = 3;
        plugin_append(r->offset_list_lptr, o);
        r->cost = 3;
        r->summarization = 1;
        plugin_append(r->neighbor_lptr, plugin_text("10.9.0.2"));
        r->passive = intf == p.intf.loopback ? 1 : 0;
    }
}

void build_igrp(const device_parts &p) {
    RtrT_IGRP_Instance *igrp = made(Rtr_IGRP_Instance_Create, Rtr_IGRP_Instance_Destroy);
    igrp->as_number = 10;
    igrp->maximum_paths = 4;
    plugin_append(igrp->networks, plugin_text("10.0.0.0"));
    plugin_append(igrp->neighbors, plugin_text("10.3.0.2"));
    plugin_append(igrp->passive_interfaces, plugin_text("Loopback0"));
    igrp->variance = 2.0;
    igrp->metric_holddown = 1;
    igrp->traffic_share = 1;
    igrp->k1 = 2;
    igrp->k2 = 1;
    igrp->k3 = 2;
    igrp->k4 = 1;
    igrp->k5 = 1;
    igrp->default_metric = RtrT_IGRP_Default_Metric{50, 10000.0, 100.0, 255.0, 1.0, 1500.0};
    igrp->update_interval = 45.0;
    igrp->invalid_interval = 135.0;
    igrp->holddown_interval = 145.0;
    igrp->flush_interval = 315.0;
    igrp->sleep_time = 10.0;
    fill_redistribution_igrp(igrp->redistribution, redistribution_map(p.desc));
    igrp->admin_weight = 105;
    add_prefix_weight(igrp->prefix_admin_weights, 105);
    igrp->send_filter = plugin_text("IGRP-OUT");
    igrp->receive_filter = plugin_text("IGRP-IN");
    plugin_append(p.desc->igrp_instance_lptr, igrp);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_IGRP *g =
            noted(Rtr_Interface_Settings_IGRP_Get(intf), Rtr_Interface_IGRP_Create, Rtr_Interface_IGRP_Destroy);
        g->send_filter_str = plugin_text("IGRP-OUT");
        g->receive_filter_str = plugin_text("IGRP-IN");
    }
}

/* An EIGRP instance with every setting; the stub flags differ between the two instances. */
RtrT_EIGRP_Instance *eigrp_instance(const device_parts &p, const char *vrf) {
    RtrT_EIGRP_Instance *instance = made(Rtr_EIGRP_Instance_Create, Rtr_EIGRP_Instance_Destroy);
    Rtr_EIGRP_Router_Id_Set(instance, "10.4.0.1");
    instance->as_number = 100;
    instance->auto_summary = 0;
    instance->variance = 2;
    if (vrf) {
        Rtr_EIGRP_VRF_Instance_Name_Set(instance, vrf);
        instance->stub_connected = instance->stub_static = instance->stub_summary = 1;
    } else {
        instance->stub_receive_only = 1;
    }
    instance->default_metric = RtrT_IGRP_Default_Metric{0, 10000.0, 100.0, 255.0, 1.0, 1500.0};
    instance->k1 = 2;
    instance->k2 = 1;
    instance->k3 = 2;
    instance->k4 = 1;
    instance->k5 = 1;
    instance->traffic_share = 2;
    RtrT_EIGRP_Network *net = made(Rtr_EIGRP_Network_Create, Rtr_EIGRP_Network_Destroy);
    net->address = Rtr_Address_String_To_Value("10.0.0.0");
    net->mask_text = plugin_text("0.255.255.255");
    net->display_mask_text = plugin_text("0.255.255.255");
    plugin_append(instance->networks, net);
    RtrT_EIGRP_Neighbor *neighbor = made(Rtr_EIGRP_Neighbor_Create, Rtr_EIGRP_Neighbor_Destroy);
    neighbor->address = Rtr_Address_String_To_Value("10.3.0.2");
    Rtr_EIGRP_Neighbor_Interface_Set(neighbor, "Serial0/0/0");
    neighbor->stub = 1;
    plugin_append(instance->neighbors, neighbor);
    plugin_append(instance->passive_interfaces, plugin_text("Loopback0"));
    RtrT_EIGRP_Offset_List *offset = made(Rtr_EIGRP_Offset_List_Create, Rtr_EIGRP_Offset_List_Destroy);
    offset->access_list = plugin_text("EIGRP-OFFSET");
    offset->direction = 1;
    offset->offset = 1000;
    plugin_append(instance->offset_lists, offset);
    instance->active_time = 5;
    instance->maximum_paths = 6;
    instance->maximum_hops = 50;
    instance->holddown = 1;
    instance->send_filter = plugin_text("EIGRP-OUT");
    instance->receive_filter = plugin_text("EIGRP-IN");
    fill_redistribution_igrp(instance->redistribution, redistribution_map(p.desc));
    instance->internal_admin_weight = 95;
    instance->external_admin_weight = 175;
    add_prefix_weight(instance->prefix_admin_weights, 95);
    instance->afi = 1;
    instance->safi = 2;
    instance->redistribution_limit = RtrT_EIGRP_Redistribution_Limit{5000, 80, vrf ? 1 : 0, 1, 10, 3, 5};
    return instance;
}

void build_eigrp(const device_parts &p) {
    RtrT_EIGRP_Process *process = made(Rtr_EIGRP_Process_Create, Rtr_EIGRP_Process_Destroy);
    process->process_id = 100;
    plugin_append(process->instances, eigrp_instance(p, nullptr));
    plugin_append(process->instances, eigrp_instance(p, "CUST"));
    plugin_append(p.desc->eigrp_process_lptr, process);
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_EIGRP_AS *as = noted(Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(100, intf), Rtr_Interface_EIGRP_AS_Create,
                                            Rtr_Interface_EIGRP_AS_Destroy);
        as->auth_status = 1;
        as->hello_interval = 7.0;
        as->hold_time = 21.0;
        as->bandwidth_percent = 40.0;
        as->split_horizon = intf == p.intf.serial ? 0 : 1;
        as->auth_mode = 1;
        Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(as, "KC");
        RtrT_EIGRP_Summary_Info *s = made(Rtr_EIGRP_Summary_Info_Create, Rtr_EIGRP_Summary_Info_Destroy);
        s->address = Rtr_Address_String_To_Value("10.64.0.0");
        s->mask_text = plugin_text("255.192.0.0");
        s->display_mask_text = plugin_text("255.192.0.0");
        s->distance = 5;
        plugin_append(as->summary_lptr, s);
        RtrT_Interface_EIGRP *e =
            noted(Rtr_Interface_Settings_EIGRP_Get(intf), Rtr_Interface_EIGRP_Create, Rtr_Interface_EIGRP_Destroy);
        e->send_filter_str = plugin_text("EIGRP-OUT");
        e->receive_filter_str = plugin_text("EIGRP-IN");
        RtrT_EIGRP_Offset_List *o = made(Rtr_EIGRP_Offset_List_Create, Rtr_EIGRP_Offset_List_Destroy);
        o->access_list = plugin_text("EIGRP-OFFSET");
        o->direction = 0;
        o->offset = 500;
        plugin_append(e->offset_list_lptr, o);
    }
}

void build_isis(const device_parts &p) {
    constexpr RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    RtrT_ISIS_Instance *isis = made(Rtr_ISIS_Instance_Create, Rtr_ISIS_Instance_Destroy, ios);
    isis->process_tag = plugin_text("core");
    for (int32_t afi : {1, 6}) {
        RtrT_ISIS_Address_Family *af = made(Rtr_ISIS_Address_Family_Create, Rtr_ISIS_Address_Family_Destroy, ios);
        af->afi = afi;
        af->safi = afi == 1 ? 2 : 3; /* IPv4 unicast, IPv6 multicast */
        af->adjacency_check = 0;
        af->ispf_level_1 = 1;
        af->ispf_level_2 = 1;
        af->propagation = afi == 1 ? 1 : 0;
        af->default_originate = 1;
        af->default_originate_policy = plugin_text("ISIS-DEFAULT");
        af->propagation_access_list = plugin_text("ISIS-LEAK");
        plugin_append(isis->address_families, af);
    }
    fill_redistribution(isis->redistribution, redistribution_map(p.desc));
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
    add_prefix_weight(isis->prefix_admin_weights, 116);
    isis->maximum_area_addresses = 4;
    isis->partition_handling = 1;
    isis->maximum_paths = 8;
    isis->lsp_max_size = 1400;
    isis->metric_style_level_1 = 1;
    isis->metric_style_level_2 = 2;
    plugin_append(isis->nets, plugin_text("49.0001.0100.0400.0001.00"));
    isis->lsp_max_lifetime_level_1 = 3000.0;
    isis->lsp_max_lifetime_level_2 = 3100.0;
    isis->lsp_zero_age_lifetime = 70.0;
    isis->lsp_min_generation_interval = 7.0;
    isis->lsp_refresh_interval_level_1 = 1500.0;
    isis->lsp_refresh_interval_level_2 = 1600.0;
    isis->overload_timeout = 300.0;
    isis->overload_bit = 1;
    isis->overload_suppress = 2;
    auto *summary = static_cast<RtrT_ISIS_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_ISIS_Summary_Address)));
    *summary = RtrT_ISIS_Summary_Address{1, Rtr_Address_String_To_Value("10.64.0.0"), Rtr_Address_String_To_Value("255.192.0.0")};
    plugin_append(isis->summary_addresses, summary);
    isis->send_filter = plugin_text("ISIS-OUT");
    isis->receive_filter = plugin_text("ISIS-IN");
    auto *limit = static_cast<RtrT_ISIS_Redistribution_Limit *>(prg_mem_alloc(sizeof(RtrT_ISIS_Redistribution_Limit)));
    *limit = RtrT_ISIS_Redistribution_Limit{5000, 75, 0, 1};
    isis->redistribution_limit = limit;
    isis->area_password = plugin_text("area-secret");
    isis->domain_password = plugin_text("domain-secret");
    plugin_append(isis->passive_interfaces, plugin_text("Loopback0"));
    isis->dynamic_hostname = 0;
    isis->lsp_password_level_1 = plugin_text("lsp1-secret");
    isis->lsp_password_level_2 = plugin_text("lsp2-secret");
    isis->nsf_type = 1;
    isis->nsf_interface_timer = 10;
    isis->nsf_interface_expires = 3;
    isis->nsf_lifetime = 90;
    for (RtrT_ISIS_SPF_Calc_Params *spf : {isis->spf_level_1, isis->spf_level_2}) {
        noted(spf, Rtr_ISIS_SPF_Calc_Params_Create, Rtr_ISIS_SPF_Calc_Params_Destroy, ios);
        spf->minimum_interval = 5.0;
        spf->initial_wait = 0.05;
        spf->wait_increment = 0.2;
        spf->prefix_priority = 1;
        spf->prefix_priority_tag = 100;
        spf->prefix_priority_access_list = plugin_text("ISIS-PRIORITY");
    }
    plugin_append(isis->route_policies_in, plugin_text("ISIS-POLICY-IN"));
    plugin_append(isis->route_policies_out, plugin_text("ISIS-POLICY-OUT"));
    plugin_append(p.desc->isis_instance_lptr, isis);
    /* The passive forms differ between interfaces: the loopback wholly passive, the serial port a
     * passive level-1 circuit, the tunnel a passive level-2 circuit. */
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_Interface_ISIS *s =
            noted(Rtr_Interface_Settings_ISIS_Get(intf), Rtr_Interface_ISIS_Create, Rtr_Interface_ISIS_Destroy);
        plugin_append(isis->interfaces, plugin_text(intf->name));
        s->active = 1;
        Rtr_Interface_ISIS_Process_ID_Set(s, "core");
        s->circuit_type = intf == p.intf.serial ? 0 : intf == p.intf.loopback ? 2 : 1;
        Rtr_Interface_ISIS_Interface_Type_Set(s, 1);
        s->passive = intf == p.intf.loopback ? 1 : 0;
        s->level1_passive = intf == p.intf.serial ? 1 : 0;
        s->level2_passive = intf == p.intf.tunnel ? 1 : 0;
        s->lsp_interval = 40;
        s->retransmit_interval = 9;
        s->retransmit_throttle_interval = 50;
        s->mesh_group = intf == p.intf.tunnel ? -1 : 3;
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
        RtrT_Interface_HSRP *h = made(Rtr_Interface_HSRP_Create, Rtr_Interface_HSRP_Destroy);
        h->active = 1;
        h->use_intf_mac = 1;
        h->icmp_redirects_ptr = made(Rtr_HSRP_ICMP_Redirects_Create, Rtr_HSRP_ICMP_Redirects_Destroy);
        h->icmp_redirects_ptr->status = intf == p.intf.loopback ? 0 : 1; /* `no standby redirects` on the loopback */
        h->icmp_redirects_ptr->redirect_to_hsrp = 0;
        h->icmp_redirects_ptr->redirect_to_non_hsrp = 0;
        h->icmp_redirects_ptr->advertisement_interval = 30.0;
        h->icmp_redirects_ptr->holddown_interval = 90.0;
        h->standby_delay_ptr = made(Rtr_HSRP_Standby_Delay_Create, Rtr_HSRP_Standby_Delay_Destroy);
        h->standby_delay_ptr->status = 1;
        h->standby_delay_ptr->interface_delay = 3.0;
        h->standby_delay_ptr->reload_delay = 9.0;
        RtrT_HSRP_Group *g = made(Rtr_HSRP_Group_Create, Rtr_HSRP_Group_Destroy);
        g->number = 20;
        Rtr_HSRP_Group_Name_Set(g, "grp20");
        Rtr_HSRP_Group_Auth_Key_Set(g, "hsrp-key");
        Rtr_HSRP_Group_MAC_Address_Set(g, "0000.0c9f.f014");
        g->priority = 120;
        g->preempt = 1;
        g->preempt_delay = 15.0;
        g->preempt_sync_delay = 5.0;
        g->hello_interval = 1.0;
        g->hold_time = 4.0;
        g->mac_refresh_interval = 20.0;
        g->advertisement_interval = 6.0;
        /* The second routing module's own priority and preemption ("... alt standby 20 ..."). */
        g->nd_priority = 110;
        g->nd_preempt = 1;
        g->nd_preempt_delay = 20.0;
        RtrT_Address *primary = Rtr_Address_Create();
        primary->value = Rtr_Address_String_To_Value("10.1.0.254");
        plugin_append(g->virtual_addr_lptr, primary);
        RtrT_Address *secondary = Rtr_Address_Create();
        secondary->value = Rtr_Address_String_To_Value("10.9.0.254");
        plugin_append(g->virtual_addr_lptr, secondary);
        RtrT_HSRP_Tracked_Interface *t = made(Rtr_HSRP_Tracked_Intf_Create, Rtr_HSRP_Tracked_Intf_Destroy);
        Rtr_HSRP_Tracked_Interface_Name_Set(t, "Serial0/0/0");
        t->priority_decrement = 30;
        plugin_append(g->tracked_intf_lptr, t);
        plugin_append(h->group_lptr, g);
        intf->hsrp_ptr = h;
    }
}

void build_vrrp(const device_parts &p) {
    constexpr RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        /* The fresh twin is made for no interface. */
        RtrT_Interface_VRRP *v = noted(Rtr_Interface_Settings_VRRP_Get(intf, ios), Rtr_Interface_VRRP_Create,
                                       Rtr_Interface_VRRP_Destroy, static_cast<const char *>(nullptr), ios);
        v->enabled = intf == p.intf.loopback ? 0 : 1;
        v->interface_delay = 2.0;
        v->router_reload_delay = 8.0;
        /* The preemption and advertisement forms differ between interfaces: the physical port's
         * group learns its interval and does not preempt. */
        const bool learn = intf == p.intf.physical;
        RtrT_VRRP_Group *g = made(Rtr_VRRP_Group_Create, Rtr_VRRP_Group_Destroy, ios);
        Rtr_VRRP_Group_Number_Set(g, 5);
        g->priority = 150;
        g->advertisement_interval = 3.0;
        g->preemption_hold_time = 10.0;
        g->status = 1;
        g->preemption = learn ? 0 : 1;
        g->accept_data = 1;
        g->learn_adv_interval = learn ? 1 : 0;
        g->master_interval_inherit = 1;
        g->ping_reply = 1;
        g->ssh_reply = 1;
        g->telnet_reply = 1;
        g->auth_type = 2;
        g->auth_key = plugin_text("vrrp-key");
        g->auth_timeout = 30;
        g->key_encryption = 1;
        plugin_append(g->virtual_addr_lptr, plugin_text("10.1.0.253"));
        plugin_append(g->virtual_addr_lptr, plugin_text("10.9.0.253"));
        RtrT_VRRP_Tracked_Interface *t =
            noted(Rtr_VRRP_Tracked_Interface_Create("Serial0/0/0", ios), Rtr_VRRP_Tracked_Interface_Create,
                  Rtr_VRRP_Tracked_Interface_Destroy, static_cast<const char *>(nullptr), ios);
        t->priority_cost = 20;
        t->object_number = 7;
        t->tracking_option = 1;
        plugin_append(g->tracked_intf_lptr, t);
        g->master_delay_mode = 1;
        g->master_delay = plugin_text("30");
        g->description = plugin_text("edge");
        g->control_policy = plugin_text("VRRP-CONTROL");
        Rtr_Interface_VRRP_Group_Add(v, g);
    }
}

RtrT_MPLS_Named_Path_Next_Hop *mpls_hop(const char *name, int32_t type, int32_t index) {
    RtrT_MPLS_Named_Path_Next_Hop *h = made(Rtr_MPLS_Named_Path_Next_Hop_Create, Rtr_MPLS_Named_Path_Next_Hop_Destroy);
    Rtr_MPLS_Named_Path_Next_Hop_Name_Set(h, name);
    h->hop_type = type;
    h->index = index;
    return h;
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
        /* The last interface gives its RSVP bandwidths in percent and turns link protection off,
         * the others give kbps with protection on. */
        const bool last = intf == p.intf.numbered().back();
        RtrT_Interface_RSVP *r =
            noted(Rtr_Interface_Settings_RSVP_Get(intf), Rtr_Interface_RSVP_Create, Rtr_Interface_RSVP_Destroy);
        r->status = 1;
        r->percent = last ? 1 : 0;
        r->base_bandwidth = last ? -1.0 : 1000000.0;
        r->max_reservable_bw = last ? 75.0 : 80.0;
        r->max_bw_per_flow = last ? 50.0 : 100000.0;
        r->sub_pool_bw = last ? 25.0 : 200000.0;
        r->link_protection_ptr = made(Rtr_Interface_RSVP_Link_Protection_Create, Rtr_Interface_RSVP_Link_Protection_Destroy);
        r->link_protection_ptr->status = last ? 0 : 1;
        r->link_protection_ptr->bandwidth = 1000;
        r->link_protection_ptr->class_of_service = 3;
        plugin_append(r->link_protection_ptr->path_lptr, mpls_hop("10.0.0.30", 1, 1));
        r->auth_ptr = noted(Rtr_RSVP_Auth_Params_Create(RTRC_DEFAULT_VALUES_JUNIPER_JUNOS), Rtr_RSVP_Auth_Params_Create,
                            Rtr_RSVP_Auth_Params_Destroy, RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
        r->auth_ptr->status = 1;
        r->auth_ptr->key_chain = plugin_text("RSVP-KEYS");
        r->auth_ptr->life_time = 1800;
        r->auth_ptr->window_size = 16;
        RtrT_RSVP_Bandwidth_Params *bc = made(Rtr_RSVP_Bandwidth_Params_Create, Rtr_RSVP_Bandwidth_Params_Destroy);
        bc->value_str = plugin_text("500000");
        bc->mode = 1;
        bc->pool_type = 2;
        plugin_append(r->bw_constraint_lptr, bc);
        r->signalling_dscp = 48;
        r->rate_limit = 100;
        r->rate_limit_interval = 20;
        /* No Create makes the refresh settings: the plugins allocate and fill all nine. */
        r->refresh_ptr = static_cast<RtrT_RSVP_Refresh_Message_Config *>(prg_mem_alloc(sizeof(RtrT_RSVP_Refresh_Message_Config)));
        *r->refresh_ptr = RtrT_RSVP_Refresh_Message_Config{45, 4, 1, 4000, 100, 400, 500, 1, 4096};
        RtrT_Interface_LDP *l = noted(Rtr_Interface_Settings_LDP_Get(intf), Rtr_Interface_LDP_Create, Rtr_Interface_LDP_Destroy);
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

/* BGP text lists ("name list" fields): a new host list of copies of `names`. */
PrgT_List *bgp_names(std::initializer_list<const char *> names) {
    PrgT_List *l = prg_list_create();
    for (const char *n : names) plugin_append(l, plugin_text(n));
    return l;
}

/* A route-target filter with every setting given. */
RtrT_BGP_Family_Route_Target *bgp_route_target() {
    RtrT_BGP_Family_Route_Target *rt =
        made(Rtr_BGP_Properties_Family_Route_Target_Create, [](RtrT_BGP_Family_Route_Target *r) { prg_mem_free(r); });
    rt->advertise_default = 1;
    rt->external_paths = 2;
    rt->prefix_limit = 500;
    return rt;
}

/* Session settings with every field given: `templates` names session templates it inherits
 * instead of session groups. */
RtrT_BGP_Session_Properties *bgp_session(bool templates) {
    RtrT_BGP_Session_Properties *s =
        made(Rtr_BGP_Session_Properties_Create, Rtr_BGP_Session_Properties_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    s->password = plugin_text("bgp-key");
    s->update_source = plugin_text("Loopback0");
    s->description = plugin_text("core peers");
    s->key_chain = plugin_text("BGP-KEYS");
    s->use_lptr = bgp_names({templates ? "ST-BASE" : "SG-BASE"});
    s->uses_templates = templates ? 1 : 0;
    s->min_route_adv_interval = 5.0;
    s->hold_time = 90.0;
    s->connect_retry = 30.0;
    s->keepalive = 30.0;
    s->ebgp_multihop = 4;
    s->local_as = 65010;
    s->password_type = 1;
    s->shutdown = 0;
    s->remote_as = 65002;
    s->dscp = 48;
    s->precedence = 6;
    s->send_community = 1;
    s->route_reflector_client = 1;
    s->cluster_id = plugin_text("10.4.0.1");
    s->ipsec_assoc = plugin_text("SA-BGP");
    s->export_policies_to_vpns = 0;
    s->password_disable = 1;
    s->route_target_ptr = bgp_route_target();
    s->default_metric_value = 100.0;
    s->default_metric_offset = 10.0;
    return s;
}

/* Address-family settings with every field given. */
RtrT_BGP_AF_Properties *bgp_af_props(const char *vrf) {
    RtrT_BGP_AF_Properties *a = made(Rtr_BGP_AF_Properties_Create, Rtr_BGP_AF_Properties_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    a->af = 2;
    a->af_type = 2;
    a->vrf_name = plugin_text(vrf);
    a->default_originate_route_map = plugin_text("DEFAULT-ORIGINATE");
    a->prefix_list_in = plugin_text("PL-IN");
    a->outbound_route_filter = plugin_text("both");
    a->site_of_origin = plugin_text("65001:200");
    a->use_lptr = bgp_names({"AFG-BASE"});
    a->in_policy_lptr = bgp_names({"RM-IN"});
    a->out_policy_lptr = bgp_names({"RM-OUT"});
    a->max_prefix = 2000.0;
    a->default_originate = 1;
    a->next_hop_self = 1;
    a->route_reflector_client = 1;
    a->send_community = 2;
    a->send_community_ebgp = 1;
    a->send_ext_community_ebgp = 1;
    a->soft_reconfig_inbound = 1;
    a->warning_only = 1;
    a->threshold = 85;
    a->weight = 150;
    a->allow_own_as = 2;
    a->as_override = 1;
    a->next_hop_unchanged = 1;
    a->send_prefix_list = plugin_text("PL-OUT");
    a->receive_prefix_list = plugin_text("PL-IN");
    a->receive_path_list = plugin_text("10");
    a->send_path_list = plugin_text("20");
    a->config_bitmap = 3;
    return a;
}

/* NetScreen neighbour settings with every field given. */
RtrT_Netscreen_BGP_Props *bgp_netscreen_props() {
    RtrT_Netscreen_BGP_Props *ns = made(Rtr_Netscreen_BGP_Props_Create, Rtr_Netscreen_BGP_Props_Destroy);
    ns->weight = 200;
    ns->med = 50;
    ns->advertise_default_route = 1;
    ns->force_reconnect = 1;
    ns->reflector_client = 1;
    ns->reject_default_route = 1;
    ns->send_community = 1;
    ns->remove_private_as = 1;
    ns->local_ip = plugin_text("10.4.0.1");
    ns->outgoing_intf = plugin_text("ethernet1/1");
    ns->source_intf = plugin_text("loopback.1");
    ns->in_route_map = plugin_text("RM-IN");
    ns->out_route_map = plugin_text("RM-OUT");
    ns->peer_group_name = plugin_text("PG-CORE");
    ns->md5_auth = plugin_text("ns-bgp-key");
    return ns;
}

/* A neighbour with every setting given; `templates` makes it inherit templates, not groups. */
RtrT_BGP_Neighbor *bgp_neighbor(const char *address, bool templates) {
    RtrT_BGP_Neighbor *nb = made(Rtr_BGP_Neighbor_Create, Rtr_BGP_Neighbor_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    nb->address = Rtr_Address_String_To_Value(address);
    nb->remote_as = 65002;
    nb->peer_group_name = plugin_text("PG-CORE");
    nb->password = plugin_text("bgp-key");
    RtrT_BGP_Neighbor_Properties &p = nb->props;
    p.ebgp_multihop = 3;
    p.next_hop_self = 1;
    p.update_source = plugin_text("Loopback0");
    p.export_policies_to_vpns = 0;
    p.route_target_ptr = bgp_route_target();
    p.prefix_limit = 1000;
    p.prefix_threshold = 80;
    p.warning_only = 1;
    p.keepalive = 20;
    p.hold_time = 60;
    p.connect_retry = 15;
    p.as_override = 1;
    p.min_route_adv_interval = 10;
    p.speaker_id = 2;
    p.default_metric_value = 120.0;
    p.default_metric_offset = 5.0;
    p.ipsec_assoc = plugin_text("SA-BGP");
    p.description = plugin_text("transit");
    p.session_props_ptr = bgp_session(templates);
    plugin_append(p.af_props_lptr, bgp_af_props("CUST"));
    p.use_lptr = bgp_names({templates ? "NT-BASE" : "PG-CORE"});
    p.config_bitmap = 5;
    p.uses_templates = templates ? 1 : 0;
    p.netscreen_props_ptr = bgp_netscreen_props();
    return nb;
}

/* A neighbour group (or template) with every setting given. */
RtrT_BGP_Neighbor_Group *bgp_neighbor_group(const char *name, bool templates) {
    RtrT_BGP_Neighbor_Group *g = made(Rtr_BGP_Neighbor_Group_Create, Rtr_BGP_Neighbor_Group_Destroy);
    g->name = plugin_text(name);
    plugin_append(g->af_props_lptr, bgp_af_props("CUST"));
    g->use_lptr = bgp_names({templates ? "NT-BASE" : "NG-BASE"});
    g->session_props_ptr = bgp_session(templates);
    g->netscreen_props_ptr = bgp_netscreen_props();
    return g;
}

/* Router-wide (or a VRF's) instance settings with every field given. */
RtrT_BGP_Global_Props *bgp_global_props() {
    RtrT_BGP_Global_Props *gp = made(Rtr_BGP_Global_Props_Create, Rtr_BGP_Global_Props_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    gp->confederation.id = 65100;
    gp->confederation.peer_lptr = bgp_names({"65101", "65102"});
    gp->keepalive = 30;
    gp->hold_time = 90;
    gp->connect_retry = 60;
    gp->scan_time = 30;
    gp->send_distribute_list = plugin_text("BGP-OUT");
    gp->receive_distribute_list = plugin_text("BGP-IN");
    /* The best-path record the global settings make with themselves, noted apart. */
    RtrT_BGP_Best_Path *bp = noted(
        gp->best_path_ptr,
        [] {
            RtrT_BGP_Global_Props *twin = Rtr_BGP_Global_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
            RtrT_BGP_Best_Path *fresh = twin ? twin->best_path_ptr : nullptr;
            if (twin) twin->best_path_ptr = nullptr;
            Rtr_BGP_Global_Props_Destroy(twin);
            return fresh;
        },
        [](RtrT_BGP_Best_Path *b) { prg_mem_free(b); });
    if (bp) {
        bp->always_compare_med = 1;
        bp->ignore_as_path = 1;
        bp->compare_router_id = 1;
        bp->missing_med_as_worst = 1;
        bp->med_confed = 1;
        bp->ignore_cost_community = 1;
    }
    gp->graceful_restart_ptr = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    *gp->graceful_restart_ptr = 1;
    gp->cluster_id = plugin_text("10.4.0.1");
    gp->update_source = plugin_text("Loopback0");
    gp->default_local_pref = 200.0;
    gp->default_metric_value = 50.0;
    gp->default_metric_offset = 5.0;
    gp->failure_detection_mode = 0;
    gp->redistribute_internal = 1;
    gp->default_info_originate = 1;
    gp->min_route_adv_interval = 15;
    gp->min_as_orig_interval = 20;
    gp->nh_trigger_delay = 5.0;
    gp->distributed_speaker_id = 3;
    gp->label_alloc_mode = 0;
    gp->in_policy_lptr = bgp_names({"RM-IN"});
    gp->out_policy_lptr = bgp_names({"RM-OUT"});
    gp->as_path_loop_check = 2;
    return gp;
}

/* The device's BGP record with peer groups (the IOS `neighbor NAME peer-group` and IOS-XR
 * `af-group` / `session-group` / `neighbor-group` forms): address families with networks,
 * aggregates, administrative weights and redistribution; a neighbour; the router-wide and a
 * VRF's instance settings. Every field a writer reads is set. */
void build_bgp(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_BGP *bgp = made(Rtr_BGP_Create, Rtr_BGP_Destroy);
    d->bgp_ptr = bgp;
    for (const char *vrf : {static_cast<const char *>(nullptr), "CUST"}) {
        RtrT_BGP_Address_Family *af = made(Rtr_BGP_Address_Family_Create, Rtr_BGP_Address_Family_Destroy);
        af->af = vrf ? 2 : 1;
        af->af_type = 2;
        if (vrf) af->vrf_name = plugin_text(vrf);
        plugin_append(bgp->af_lptr, af);
        if (vrf) continue;
        RtrT_BGP_Global_AF_Properties *g =
            made(Rtr_BGP_Global_AF_Props_Create, Rtr_BGP_Global_AF_Props_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
        af->global_af_props_ptr = g;
        g->dampening.half_life = 15;
        g->dampening.reuse = 750;
        g->dampening.suppress = 2000;
        g->dampening.max_suppress_time = 60;
        g->dampening.route_policy_lptr = bgp_names({"DAMPEN"});
        RtrT_BGP_Network *net = made(Rtr_BGP_Network_Create, Rtr_BGP_Network_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
        net->network = Rtr_Address_String_To_Value("10.1.0.0");
        net->mask = Rtr_Address_String_To_Value("255.255.255.0");
        net->weight = 300;
        net->backdoor = 1;
        net->weight_configured = 1;
        /* Maps named by BGP the file does not define: references, as the readers make them. */
        const auto reference = [d](const char *name) {
            RtrT_Policy *map = Rtr_Description_Policy_By_Label_Get(d, name);
            map->type_code = RTRC_POLICY_TYPE_REFERENCE;
            return map;
        };
        net->route_map_ptr = reference("NET-MAP");
        plugin_append(g->network_lptr, net);
        RtrT_Prefix_Admin_Weight *w = made(Rtr_Rtrcom_Prefix_Admin_Weight_Create, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
        w->distance = 150;
        w->address = Rtr_Address_String_To_Value("10.3.0.2");
        w->wildcard = Rtr_Address_String_To_Value("0.0.0.255");
        w->access_list_str = plugin_text("10");
        plugin_append(g->admin_weight_lptr, w);
        RtrT_BGP_Addr_Aggregation *agg =
            made(Rtr_BGP_Addr_Aggregation_Create, Rtr_BGP_Addr_Aggregation_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
        agg->address = Rtr_Address_String_To_Value("10.0.0.0");
        agg->mask = Rtr_Address_String_To_Value("255.0.0.0");
        agg->advertise_mode = 3;
        agg->suppress_map_ptr = reference("AGG-SUPPRESS");
        agg->advertise_map_ptr = reference("AGG-ADVERTISE");
        agg->attribute_map_ptr = reference("AGG-ATTRIBUTE");
        agg->route_policy_ptr = reference("AGG-POLICY");
        plugin_append(g->aggregate_lptr, agg);
        g->redist_ptr = Rtr_Redistribution_Create();
        fill_redistribution(g->redist_ptr);
        g->nh_route_policy = plugin_text("NH-POLICY");
        g->allocate_label = plugin_text("all");
        g->retain_route_target = plugin_text("all");
        g->nh_trigger_delay_critical = 2000.0;
        g->nh_trigger_delay_non_critical = 8000.0;
        g->synchronization = 1;
        g->multipath_threshold = 4;
        g->admin_weight_ebgp = 30;
        g->admin_weight_ibgp = 190;
        g->admin_weight_local = 195;
        g->auto_summary = 1;
        g->client_to_client = 0;
        g->scan_period = 45;
        g->default_info_originate = 1;
    }
    plugin_append(bgp->neighbor_lptr, bgp_neighbor("10.3.0.2", false));
    bgp->global_props_ptr = bgp_global_props();
    RtrT_BGP_Routing_Instance *vrf = made(Rtr_BGP_Routing_Instance_Create, Rtr_BGP_Routing_Instance_Destroy);
    vrf->name = plugin_text("CUST");
    vrf->global_props_ptr = bgp_global_props();
    plugin_append(bgp->routing_instance_lptr, vrf);
    RtrT_BGP_Groups *groups = made(Rtr_BGP_Groups_Create, Rtr_BGP_Groups_Destroy);
    bgp->groups_ptr = groups;
    RtrT_BGP_AF_Group *af_group = made(Rtr_BGP_AF_Group_Create, Rtr_BGP_AF_Group_Destroy);
    af_group->name = plugin_text("AFG-BASE");
    af_group->af_props_ptr = bgp_af_props("CUST");
    plugin_append(groups->af_group_lptr, af_group);
    RtrT_BGP_Session_Group *session = made(Rtr_BGP_Session_Group_Create, Rtr_BGP_Session_Group_Destroy);
    session->name = plugin_text("SG-BASE");
    session->session_props_ptr = bgp_session(false);
    plugin_append(groups->session_group_lptr, session);
    plugin_append(groups->neighbor_group_lptr, bgp_neighbor_group("PG-CORE", false));
    Rtr_Description_AS_Number_Set(d, 65001);
}

/* BGP with session and neighbour templates (IOS `template peer-session` / `template
 * peer-policy`, NX-OS `template peer`) beside a peer group, and a neighbour inheriting them.
 * On a device that already has BGP the templates join its record, ahead of its groups. */
void build_bgp_templates(const device_parts &p) {
    RtrT_BGP *bgp = p.desc->bgp_ptr;
    if (!bgp) bgp = p.desc->bgp_ptr = Rtr_BGP_Create();
    if (!bgp->groups_ptr) bgp->groups_ptr = Rtr_BGP_Groups_Create();
    RtrT_BGP_Groups *groups = bgp->groups_ptr;
    /* Peer groups sit at the tail of the neighbour list: the groups there stay groups. */
    groups->templates = 1;
    groups->peer_groups = prg_list_size(groups->neighbor_group_lptr) + 1;
    if (!groups->neighbor_group_lptr) groups->neighbor_group_lptr = prg_list_create();
    prg_list_insert(groups->neighbor_group_lptr, bgp_neighbor_group("NT-BASE", true), PRGC_LISTPOS_HEAD);
    plugin_append(groups->neighbor_group_lptr, bgp_neighbor_group("PG-EDGE", false));
    RtrT_BGP_Session_Group *session = made(Rtr_BGP_Session_Group_Create, Rtr_BGP_Session_Group_Destroy);
    session->name = plugin_text("ST-BASE");
    session->session_props_ptr = bgp_session(true);
    plugin_append(groups->session_group_lptr, session);
    plugin_append(bgp->neighbor_lptr, bgp_neighbor("10.3.0.6", true));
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
        pix->frag_settings = made(Rtr_PIX_Interface_Frag_Settings_Create, free_record<RtrT_PIX_Interface_Frag_Settings>);
        pix->frag_settings->max_fragments = 12;
        pix->frag_settings->database_size = 100;
        pix->frag_settings->timeout = 9;
        RtrT_PIX_Interface_Filter *filter = made(Rtr_PIX_Interface_Filter_Create, free_record<RtrT_PIX_Interface_Filter>);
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

/* An IGMP group with one source host. */
RtrT_MC_IGMP_Member_Group *igmp_group(const char *group, const char *source) {
    RtrT_MC_IGMP_Member_Group *g = made(Rtr_MC_IGMP_Member_Group_Create, Rtr_MC_IGMP_Member_Group_Destroy);
    g->address = Rtr_Address_String_To_Value(group);
    auto *host = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
    *host = Rtr_Address_String_To_Value(source);
    plugin_append(g->source_lptr, host);
    return g;
}

/* Multicast on every numbered interface: IGMP with groups and its own timers, PIM, DVMRP and
 * PIM-DVMRP interoperability, rate limits and administrative scoping. Half the interfaces
 * fast-switch every group and take the router's IGMP timers, so that both forms are written;
 * the loopback has multicast turned off. */
void build_multicast_interfaces(const device_parts &p) {
    const DciT_Vendor vendor = 1;
    bool alternate = false;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        alternate = !alternate;
        RtrT_Interface_MC *mc =
            noted(Rtr_Interface_MC_Get(intf, vendor), Rtr_Interface_MC_Create, Rtr_Interface_MC_Destroy, vendor);
        mc->ttl_threshold = 16;
        mc->token_ring_functional_address = 1;
        mc->cgmp_status = 1;
        mc->cgmp_proxy = 1;
        if (intf == p.intf.loopback) mc->status = 0;
        mc->admin_scoping_ptr = made(Rtr_MC_Group_Filter_Create, Rtr_MC_Group_Filter_Destroy);
        mc->admin_scoping_ptr->acl_str = plugin_text("SCOPE-ACL");
        plugin_append(mc->admin_scoping_ptr->range_lptr, plugin_text("239.192.0.0/14"));
        RtrT_MC_Rate_Limit_Filter *limit = made(Rtr_MC_Rate_Limit_Filter_Create, Rtr_MC_Rate_Limit_Filter_Destroy, vendor);
        limit->rate_limit_in = 2000.0;
        limit->group_acl_in_str = plugin_text("RL-GROUPS-IN");
        limit->source_acl_in_str = plugin_text("RL-SOURCES-IN");
        limit->rate_limit_out = 4000.0;
        limit->group_acl_out_str = plugin_text("RL-GROUPS-OUT");
        limit->source_acl_out_str = plugin_text("RL-SOURCES-OUT");
        mc->rate_limit_filter_ptr = limit;

        RtrT_Interface_MC_IGMP *igmp =
            noted(Rtr_Interface_MC_IGMP_Get(intf, vendor), Rtr_Interface_MC_IGMP_Create, Rtr_Interface_MC_IGMP_Destroy, vendor);
        igmp->status = alternate ? 0 : 1;
        igmp->version = 3;
        plugin_append(igmp->member_group_lptr, igmp_group("239.1.1.1", "10.20.0.5"));
        igmp->fast_switch_all = alternate ? 1 : 0;
        plugin_append(igmp->static_group_lptr, igmp_group("239.1.1.2", "10.20.0.6"));
        igmp->allowed_groups_acl_str = plugin_text("IGMP-GROUPS");
        igmp->immediate_leave_acl_str = plugin_text("IGMP-LEAVE");
        igmp->explicit_tracking = 1;
        igmp->timers_same_as_router = alternate ? 1 : 0;
        igmp->timers = {3, 90, 20, 180, 30, 3, 2000, 3, 280};

        RtrT_Interface_MC_PIM *pim = noted(Rtr_Interface_MC_PIM_Get(p.desc, intf, vendor), Rtr_Interface_MC_PIM_Create,
                                           Rtr_Interface_MC_PIM_Destroy, vendor);
        pim->mode = 3;
        pim->version = 0;
        pim->priority = 9;
        pim->hello_interval = 15000;
        pim->neighbor_filter_acl_str = plugin_text("PIM-NBR");
        pim->bootstrap_border = 1;
        pim->rp_boundary_acl_str = plugin_text("RP-BOUNDARY");
        pim->state_refresh_interval = 30;
        pim->proxy_register_acl_str = plugin_text("PROXY-ACL");
        pim->proxy_register_route_map_str = plugin_text("PROXY-MAP");
        pim->nbma_mode = 1;

        RtrT_Interface_MC_DVMRP *dvmrp = noted(Rtr_Interface_MC_DVMRP_Get(intf, vendor), Rtr_Interface_MC_DVMRP_Create,
                                               Rtr_Interface_MC_DVMRP_Destroy, vendor);
        dvmrp->status = 1;
        dvmrp->hold_time = 120;
        dvmrp->metric = 3;
        dvmrp->mode = 1;

        RtrT_Interface_MC_PIM_DVMRP *interop =
            noted(Rtr_Interface_MC_PIM_DVMRP_Get(intf, vendor), Rtr_Interface_MC_PIM_DVMRP_Create,
                  Rtr_Interface_MC_PIM_DVMRP_Destroy, vendor);
        RtrT_MC_PIM_DVMRP_Route *route = made(Rtr_MC_PIM_DVMRP_Route_Create, Rtr_MC_PIM_DVMRP_Route_Destroy, vendor);
        route->metric = 2;
        route->protocol_str = plugin_text("ospf");
        route->process_id_str = plugin_text("1");
        route->route_filter_acl_str = plugin_text("DVMRP-ROUTES");
        route->route_filter_route_map_str = plugin_text("DVMRP-MAP");
        plugin_append(interop->route_lptr, route);
        interop->default_route_info = 2;
        interop->auto_summarization = 0;
        RtrT_MC_PIM_DVMRP_Summary_Route *summary =
            made(Rtr_MC_PIM_DVMRP_Summary_Route_Create, Rtr_MC_PIM_DVMRP_Summary_Route_Destroy, vendor);
        summary->address = {Rtr_Address_String_To_Value("10.20.0.0"), Rtr_Address_String_To_Value("255.255.0.0")};
        summary->metric = 4;
        plugin_append(interop->summary_route_lptr, summary);
        RtrT_MC_PIM_DVMRP_Route_Filter *filter =
            made(Rtr_MC_PIM_DVMRP_Route_Filter_Create, Rtr_MC_PIM_DVMRP_Route_Filter_Destroy, vendor);
        filter->source_filter_acl_str = plugin_text("DVMRP-SOURCES");
        filter->neighbor_filter_acl_str = plugin_text("DVMRP-NBRS");
        filter->admin_distance = 90;
        plugin_append(interop->route_filter_lptr, filter);
        interop->unicast_routing = 0;
        interop->metric_offset_in = 3;
        interop->metric_offset_out = 2;
        interop->reject_non_pruners = 1;
        interop->report_delay_interval = 200;
        interop->report_delay_burst = 4;
    }
}

/* SNMP, logging, timestamps, switch IP management and the TACACS+, RADIUS and Kerberos servers
 * of the router half (1) and the switch half (2) of the management record. The halves differ
 * where a field has two ways of being written (all traps or a trap list, a host's own timeout or
 * the configuration's), so that each way is written once. */
void build_management(const device_parts &p) {
    if (!p.device->edm_common_ptr) Rtr_Device_Common_Set(p.device, Rtr_Edm_Common_Create());
    RtrT_Edm_Common *c = noted(p.device->edm_common_ptr, Rtr_Edm_Common_Create, Rtr_Edm_Common_Destroy);
    for (int32_t half : {1, 2}) {
        const bool router = half == 1;
        noted(Rtr_Edm_Sys_Mgt_get(c, half), Rtr_Sys_Mgt_Create, Rtr_Sys_Mgt_Destroy);
        RtrT_Edm_Snmp_Server_Community *community = noted(Rtr_Edm_snmp_server_community_create_add(c, half),
                                                          Rtr_Snmp_Server_Community_Create, Rtr_Snmp_Server_Community_Destroy);
        Rtr_Snmp_Server_Community_String_Set(community, "netops");
        community->privilege = 1;
        Rtr_Snmp_Server_Community_View_Name_Set(community, "v1");
        community->acl = plugin_text("10");
        community->hosts_omitted = router ? 0 : 1;
        RtrT_Edm_Snmp_Server_Host *host =
            noted(Rtr_Edm_snmp_server_host_create_add(c, half), Rtr_Snmp_Server_Host_Create, Rtr_Snmp_Server_Host_Destroy);
        Rtr_Snmp_Server_Host_Name_Set(host, "10.9.9.1");
        Rtr_Snmp_Server_Host_Community_String_Set(host, "netops");
        host->version = 2;
        host->informs = 1;
        host->udp_port = 1162;
        host->all_traps = router ? 1 : 0;
        if (!router) *plugin_append(host->traps, Rtr_Edm_Snmp_Server_Notification_Type_Create()) = 3;
        RtrT_Edm_Snmp_Server *snmp = noted(Rtr_Edm_snmp_server_access(c, half), Rtr_Snmp_Server_Create, Rtr_Snmp_Server_Destroy);
        Rtr_Snmp_Server_Contact_Set(snmp, "noc@example.net");
        Rtr_Snmp_Server_Location_Set(snmp, "rack 4");
        Rtr_Snmp_Server_Chassis_Id_Set(snmp, "R1-chassis");
        Rtr_Snmp_Server_Trap_Source_Intf_Set(snmp, "Loopback0");
        snmp->reload_allowed = 1;
        snmp->manager_enabled = 1;
        snmp->queue_length = 20;
        snmp->packet_size = 1400;
        snmp->timeout = 60;
        snmp->all_traps_enabled = router ? 1 : 0;
        if (!router) *plugin_append(snmp->enabled_traps, Rtr_Edm_Snmp_Server_Notification_Type_Create()) = 5;
        RtrT_Edm_Snmp_Server_View *view =
            noted(Rtr_Snmp_Server_View_Get_By_Name(snmp, "v1"), Rtr_Snmp_Server_View_Create, Rtr_Snmp_Server_View_Destroy);
        RtrT_Edm_Snmp_Server_View_Subtree *subtree =
            made(Rtr_Snmp_Server_View_Subtree_Create, Rtr_Snmp_Server_View_Subtree_Destroy);
        Rtr_Snmp_Server_View_Subtree_Oid_Set(subtree, "1.3.6.1");
        subtree->included = 1;
        plugin_append(view->subtrees, subtree);
        RtrT_Edm_Snmp_ACL *acl = noted(Rtr_Edm_Snmp_ACL_Create_Add(c, half), Rtr_Snmp_ACL_Create, Rtr_Snmp_ACL_Destroy);
        acl->number = 10;
        RtrT_Edm_Snmp_ACL_IP_Addr *permit = made(Rtr_Snmp_ACL_IP_Addr_Create, Rtr_Snmp_ACL_IP_Addr_Destroy);
        permit->ip_addr = plugin_text("192.0.2.0");
        permit->ip_netmask = plugin_text("255.255.255.0");
        plugin_append(acl->addresses, permit);
        snmp->ip_permit_list = made(Rtr_Snmp_IP_Permit_List_Create, Rtr_Snmp_IP_Permit_List_Destroy);
        snmp->ip_permit_list->enabled = 1;
        RtrT_Edm_Snmp_ACL_IP_Addr *station = made(Rtr_Snmp_ACL_IP_Addr_Create, Rtr_Snmp_ACL_IP_Addr_Destroy);
        station->ip_addr = plugin_text("192.0.2.9");
        station->ip_netmask = plugin_text("255.255.255.255");
        plugin_append(snmp->ip_permit_list->addresses, station);

        RtrT_Edm_Logging *log = noted(Rtr_Edm_logging_get(c, half, 0), Rtr_Logging_Create, Rtr_Logging_Destroy);
        log->status = 1;
        log->console_level = 3;
        log->terminal_level = 4;
        log->buffer_level = 5;
        log->syslog_level = 2;
        log->buffer_size = 8192;
        Rtr_Logging_Syslog_Host_Create_Add(log, "10.9.9.2");
        Rtr_Logging_Syslog_Facility_Set(log, "local6");
        Rtr_Logging_Syslog_Source_Intf_Set(log, "Loopback0");
        noted(Rtr_Edm_timestamps_get(c, half), Rtr_Timestamps_Create, Rtr_Timestamps_Destroy)->status = 1;
        *noted(Rtr_Edm_log_timestamps_get(c, half), Rtr_Timestamps_Message_Create, Rtr_Timestamps_Message_Destroy) = {1, 1, 1, 1,
                                                                                                                      0};
        *noted(Rtr_Edm_debug_timestamps_get(c, half), Rtr_Timestamps_Message_Create, Rtr_Timestamps_Message_Destroy) = {1, 0, 0,
                                                                                                                        0, 1};

        RtrT_Edm_Switch_Management_Interface *mgmt_intf =
            noted(Rtr_Edm_Switch_Management_Interface_get(c, half, "sc0"), Rtr_Switch_Management_Interface_Create,
                  Rtr_Switch_Management_Interface_Destroy);
        mgmt_intf->status = 0;
        mgmt_intf->address = plugin_text("10.60.0.2");
        mgmt_intf->subnet_mask = plugin_text("255.255.255.0");
        mgmt_intf->broadcast_address = plugin_text("10.60.0.255");
        mgmt_intf->slip_destination = plugin_text("10.61.0.1");
        mgmt_intf->vlan = 60;
        noted(Rtr_Edm_Sys_Mgt_get(c, half)->switch_ip_management, Rtr_Switch_IP_Management_Create,
              Rtr_Switch_IP_Management_Destroy);
        RtrT_Edm_Switch_Management_Routing *route =
            noted(Rtr_Edm_Switch_Management_Routing_Create_Add(c, half), Rtr_Switch_Management_Routing_Create,
                  Rtr_Switch_Management_Routing_Destroy);
        route->destination = plugin_text("default");
        route->destination_mask = plugin_text("0.0.0.0");
        route->gateway = plugin_text("10.60.0.1");
        route->metric = 2;
        route->primary = 1;

        RtrT_Edm_TACACS_Configuration *tacacs_cfg =
            noted(Rtr_Edm_tacacs_config_get(c, half), Rtr_TACACS_Configuration_Create, Rtr_TACACS_Configuration_Destroy);
        tacacs_cfg->key = plugin_text("tacacs-global-key");
        tacacs_cfg->directed_request = 3;
        tacacs_cfg->source_interface = plugin_text("Loopback0");
        tacacs_cfg->timeout = 9;
        RtrT_Edm_TACACS_Host_Information *tacacs = noted(Rtr_Edm_tacacs_host_info_create_add(c, half),
                                                         Rtr_TACACS_Host_Information_Create, Rtr_TACACS_Host_Information_Destroy);
        tacacs->name = plugin_text("10.9.9.3");
        tacacs->port = 4949;
        tacacs->timeout = router ? 7 : -1; /* the switch's host takes the configuration's */
        tacacs->key = plugin_text("tacacs-key");
        RtrT_Edm_TACACS_Group_Table *tacacs_group =
            noted(Rtr_Edm_tacacs_group_table_create_add(c, half), Rtr_TACACS_Group_Table_Create, Rtr_TACACS_Group_Table_Destroy);
        tacacs_group->name = plugin_text("TAC");
        tacacs_group->deadtime = 5;
        Rtr_Edm_tacacs_group_table_address_insert(c, half, "10.9.9.3");

        RtrT_Edm_Radius_Configuration *radius_cfg =
            noted(Rtr_Edm_radius_config_get(c, half), Rtr_Radius_Configuration_Create, Rtr_Radius_Configuration_Destroy);
        radius_cfg->source_interface = plugin_text("Loopback0");
        radius_cfg->key_type = 7;
        radius_cfg->key = plugin_text("radius-global-key");
        radius_cfg->optional_password = 1;
        radius_cfg->vsa_mode = 3;
        radius_cfg->retransmit = 4;
        radius_cfg->timeout = 6;
        radius_cfg->deadtime = 10;
        radius_cfg->dead_criteria_time = 20;
        radius_cfg->dead_criteria_tries = 5;
        RtrT_Edm_Radius_Host_Information *radius = noted(Rtr_Edm_radius_host_info_create_add(c, half),
                                                         Rtr_Radius_Host_Information_Create, Rtr_Radius_Host_Information_Destroy);
        Rtr_Radius_Host_Information_Name_Set(radius, "10.9.9.4");
        radius->auth_port = 1812;
        radius->acct_port = 1813;
        radius->timeout = router ? 4 : -1;
        radius->retransmit = router ? 2 : -1;
        radius->key = plugin_text("radius-key");
        radius->non_standard = 1;
        static char radius_alias[] = "10.9.9.14"; /* the alias list does not own its texts */
        plugin_append(radius->alias_list, radius_alias);
        RtrT_Edm_Radius_Group_Table *radius_group =
            noted(Rtr_Edm_radius_group_table_create_add(c, half), Rtr_Radius_Group_Table_Create, Rtr_Radius_Group_Table_Destroy);
        radius_group->name = plugin_text("RAD");
        radius_group->vrf_name = plugin_text("MGMT");
        radius_group->deadtime = 3;
        RtrT_Edm_Radius_Server_Information *server =
            noted(Rtr_Edm_radius_group_server_info_create_add(c, half), Rtr_Radius_Server_Information_Create,
                  Rtr_Radius_Server_Information_Destroy);
        server->host_name = plugin_text("rad1.example.net");
        server->address = Rtr_Address_String_To_Value("10.9.9.5");
        server->auth_port = 1812;
        server->acct_port = 1813;
        server->timeout = 8;
        server->retransmit = 2;

        RtrT_Edm_Kerberos_Configuration *kerberos =
            noted(Rtr_Edm_kerberos_config_get(c, half), Rtr_Kerberos_Configuration_Create, Rtr_Kerberos_Configuration_Destroy);
        kerberos->local_realm = plugin_text("EXAMPLE.NET");
        kerberos->auth_mandatory = 1;
        kerberos->credentials_forward = 1;
        kerberos->private_des_key = plugin_text("kerberos-des-key");
        kerberos->preauthentication = 2;
        RtrT_Edm_Kerberos_Server_Information *kdc =
            noted(Rtr_Edm_kerberos_server_info_create_add(c, half), Rtr_Kerberos_Server_Information_Create,
                  Rtr_Kerberos_Server_Information_Destroy);
        kdc->realm_name = plugin_text("EXAMPLE.NET");
        kdc->host_identifier = plugin_text("10.9.9.6");
        kdc->port = 750;
        RtrT_Edm_Kerberos_Host_Realm_Mapping *realm =
            noted(Rtr_Edm_kerberos_host_realm_map_create_add(c, half), Rtr_Kerberos_Host_Realm_Mapping_Create,
                  Rtr_Kerberos_Host_Realm_Mapping_Destroy);
        realm->host_name = plugin_text(".example.net");
        realm->realm_name = plugin_text("EXAMPLE.NET");
        RtrT_Edm_Kerberos_Instance_Privilege_Mapping *instance =
            noted(Rtr_Edm_kerberos_instance_privilege_mapping_create_add(c, half), Rtr_Kerberos_Instance_Privilege_Mapping_Create,
                  Rtr_Kerberos_Instance_Privilege_Mapping_Destroy);
        instance->instance = plugin_text("admin");
        instance->privilege_level = 15;
        RtrT_Edm_Kerberos_SRVTAB_Entires *srvtab = noted(Rtr_Edm_kerberos_srvtab_entries_create_add(c, half),
                                                         Rtr_Kerberos_SRVTAB_Entires_Create, Rtr_Kerberos_SRVTAB_Entires_Destroy);
        srvtab->principal = plugin_text("host/r1.example.net@EXAMPLE.NET");
        srvtab->principal_version = 2;
        srvtab->timestamp = 1700000000;
        srvtab->key_version = 3;
        srvtab->key_type = 1;
        srvtab->key_length = 8;
        srvtab->encrypted_keytab = plugin_text("keytab-secret");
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

/* A list of int32_t cells, as the QoS records keep code points and values. */
PrgT_List *qos_values(std::initializer_list<int32_t> values) {
    PrgT_List *list = nullptr;
    for (int32_t v : values) plugin_append(list, rtr_QoS_create_int_ptr(v));
    return list;
}

/* A class match or a policy action holds its value in a union (a text, a number, a list...). */
RtrT_QoS_Traffic_Class_Match *qos_match(int32_t type, int32_t match_not) {
    RtrT_QoS_Traffic_Class_Match *m = made(Rtr_QoS_Traffic_Class_Match_Create, Rtr_QoS_Traffic_Class_Match_Destroy);
    m->type = type;
    m->match_not = match_not;
    return m;
}

RtrT_QoS_Traffic_Policy_Class_Set *qos_action(int32_t type) {
    RtrT_QoS_Traffic_Policy_Class_Set *s =
        made(Rtr_QoS_Traffic_Policy_Class_Set_Create, Rtr_QoS_Traffic_Policy_Class_Set_Destroy);
    s->type = type;
    return s;
}

/* A queue's matches: packets arriving on an interface, and telnet over TCP. */
void qos_queue_matches(PrgT_List *&matches, RtrT_Interface *intf) {
    RtrT_QoS_Queue_Match *by_interface = made(Rtr_QoS_Queue_Match_Create, Rtr_QoS_Queue_Match_Destroy);
    by_interface->match_type = RTR_QOS_QUEUE_MATCH_INTERFACE;
    by_interface->interface = intf;
    plugin_append(matches, by_interface);
    RtrT_QoS_Queue_Match *by_protocol = made(Rtr_QoS_Queue_Match_Create, Rtr_QoS_Queue_Match_Destroy);
    by_protocol->match_type = RTR_QOS_QUEUE_MATCH_PROTOCOL;
    by_protocol->protocol = made(Rtr_QoS_Queue_Match_Protocol_Info_Create, Rtr_QoS_Queue_Match_Protocol_Info_Destroy);
    Rtr_QoS_Queue_Match_Protocol_Name_Set(by_protocol->protocol, "ip");
    by_protocol->protocol->packet_property = RTR_QOS_PACKET_TCP_PORT;
    by_protocol->protocol->value = 23;
    plugin_append(matches, by_protocol);
}

/* Rate-limit lists of the three kinds, priority and custom queue lists. */
void build_qos_queues(RtrT_QoS *qos, const device_parts &p) {
    const struct {
        int32_t number, type;
    } rate_limits[] = {{1, RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE},
                       {100, RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS},
                       {200, RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP}};
    for (const auto &r : rate_limits) {
        RtrT_QoS_Rate_Limit_ACL *acl = made(Rtr_QoS_Rate_Limit_ACL_Create, Rtr_QoS_Rate_Limit_ACL_Destroy);
        acl->acl_number = r.number;
        acl->match_type = r.type;
        if (r.type == RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE) acl->precedence = 5;
        if (r.type == RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS) Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, "0000.0c07.ac01");
        if (r.type == RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP) acl->exp_value = 3;
        if (r.type != RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS) Rtr_QoS_Rate_Limit_ACL_Mask_Set(acl, "0F");
        plugin_append(qos->rate_limit_acls, acl);
    }
    RtrT_QoS_PQ_List *pq = made(Rtr_QoS_PQ_List_Create, Rtr_QoS_PQ_List_Destroy);
    pq->list_number = 3;
    for (int32_t q = 0; q < 4; ++q) {
        pq->queues[q].queue_limit = 20 + 20 * q;
        qos_queue_matches(pq->queues[q].matches, p.intf.serial);
    }
    pq->default_queue = 2;
    plugin_append(qos->pq_lists, pq);
    RtrT_QoS_CQ_List *cq = made(Rtr_QoS_CQ_List_Create, Rtr_QoS_CQ_List_Destroy);
    cq->list_number = 4;
    RtrT_QoS_CQ *queue = made(Rtr_QoS_CQ_Create, Rtr_QoS_CQ_Destroy);
    queue->queue_number = 1;
    queue->queue_limit = 30;
    queue->byte_count = 3000;
    qos_queue_matches(queue->matches, p.intf.serial);
    plugin_append(cq->queues, queue);
    cq->default_queue = 1;
    plugin_append(qos->cq_lists, cq);
}

/* Traffic classes matching by every kind of value (a text, a value list, a range, the "any"
 * lists), and a policy whose class entry takes actions of every kind of value. */
void build_qos_classes(RtrT_QoS *qos, RtrT_QoS_Policer *policer) {
    RtrT_QoS_Traffic_Class *voice =
        noted(Rtr_QoS_Traffic_Class_Get(qos, "VOICE"), Rtr_QoS_Traffic_Class_Create, Rtr_QoS_Traffic_Class_Destroy);
    Rtr_QoS_Traffic_Class_Description_Set(voice, "voice bearer");
    voice->match_mode = RTR_QOS_CLASS_MATCH_ANY;
    RtrT_QoS_Traffic_Class_Match *acl = plugin_append(voice->matches, qos_match(RTR_QOS_MATCH_ACCESS_LIST, 0));
    acl->value.text = plugin_text("VOICE-ACL");
    plugin_append(voice->matches, qos_match(RTR_QOS_MATCH_DSCP, 1))->value.list = qos_values({46, 34});
    RtrT_QoS_Traffic_Class_Match *rtp = plugin_append(voice->matches, qos_match(RTR_QOS_MATCH_RTP, 0));
    rtp->value.number = 16384;
    rtp->value.number2 = 16383;
    RtrT_QoS_Traffic_Class_Match *dscp_any = plugin_append(voice->matches, qos_match(RTR_QOS_MATCH_DSCP_ANY, 1));
    dscp_any->value_list = qos_values({26, 28});

    RtrT_QoS_Traffic_Policy *policy =
        noted(Rtr_QoS_Traffic_Policy_Get(qos, "POLICY-OUT"), Rtr_QoS_Traffic_Policy_Create, Rtr_QoS_Traffic_Policy_Destroy);
    Rtr_QoS_Traffic_Policy_Description_Set(policy, "WAN edge");
    RtrT_QoS_Traffic_Policy_Class *entry = made(Rtr_QoS_Traffic_Policy_Class_Create, Rtr_QoS_Traffic_Policy_Class_Destroy);
    entry->class_name = plugin_text("VOICE");
    plugin_append(entry->sets, qos_action(RTR_QOS_SET_DSCP))->value.number = 46;
    plugin_append(entry->sets, qos_action(RTR_QOS_SET_POLICER))->value.profile = policer;
    plugin_append(entry->sets, qos_action(RTR_QOS_SET_SERVICE_POLICY))->value.text = plugin_text("CHILD");
    plugin_append(entry->sets, qos_action(RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP))->text2 = plugin_text("DSCP-TO-EXP");
    plugin_append(policy->classes, entry);
}

/* The device's QoS: rate-limit lists, queue lists, classes and policies, every kind of profile,
 * table and next-hop maps; and every interface's QoS scheme. */
void build_qos(const device_parts &p) {
    RtrT_QoS *qos = noted(Rtr_Description_QoS_Get(p.desc), Rtr_QoS_Create, Rtr_QoS_Destroy,
                          rtr_description_default_values_vendor_os_get(p.desc->vendor_name));
    qos->code_point_aliases = made(Rtr_QoS_Code_Point_Alias_Create, Rtr_QoS_Code_Point_Alias_Destroy);
    Rtr_QoS_Code_Point_Alias_Insert(qos->code_point_aliases, 0, "voice", 46);
    Rtr_QoS_Class_Queue_Set_Class(qos->class_queues, 1, "voice");
    build_qos_queues(qos, p);

    RtrT_QoS_Policer *policer = noted(Rtr_QoS_Policer_Get(qos, "POLICE-1"), Rtr_QoS_Policer_Create, Rtr_QoS_Policer_Destroy);
    const int32_t policer_matches[] = {RTR_QOS_POLICER_MATCH_ACL, RTR_QOS_POLICER_MATCH_DSCP};
    for (int32_t match : policer_matches) {
        RtrT_QoS_Policer_Details *d = made(Rtr_QoS_Policer_Details_Create, Rtr_QoS_Policer_Details_Destroy);
        d->match_type = match;
        d->match_value = match == RTR_QOS_POLICER_MATCH_DSCP ? 46 : 101;
        d->bandwidth_relative = 1;
        d->average_rate = 8000000.0;
        d->peak_rate = 16000000.0;
        d->conform_burst = 1500000;
        d->excess_burst = 3000000;
        d->conform_action = RTR_QOS_POLICER_ACTION_TRANSMIT;
        d->conform_set_type = RTR_QOS_POLICER_SET_DSCP;
        d->conform_set_value = 26;
        d->exceed_action = RTR_QOS_POLICER_ACTION_CONTINUE;
        d->exceed_set_type = RTR_QOS_POLICER_SET_PRECEDENCE;
        d->exceed_set_value = 1;
        d->violate_action = RTR_QOS_POLICER_ACTION_DROP;
        d->violate_set_type = RTR_QOS_POLICER_SET_LOSS_PRIORITY;
        d->violate_set_value = 2;
        plugin_append(policer->details, d);
    }
    build_qos_classes(qos, policer);

    RtrT_QoS_WRED_Profile *wred = made(Rtr_QoS_WRED_Profile_Create, Rtr_QoS_WRED_Profile_Destroy);
    Rtr_QoS_WRED_Profile_Name_Set(wred, "WRED-1");
    wred->match_type = RTR_QOS_WRED_MATCH_DSCP;
    RtrT_QoS_WRED_Params *threshold = made(Rtr_QoS_WRED_Params_Create, Rtr_QoS_WRED_Params_Destroy);
    *threshold = {10, 20, 40, 10};
    plugin_append(wred->params, threshold);
    wred->exponential_weight = 9;
    wred->flow_based = made(Rtr_QoS_WRED_Flow_Based_Params_Create, Rtr_QoS_WRED_Flow_Based_Params_Destroy);
    *wred->flow_based = {4, 256};
    plugin_append(qos->wred_profiles, wred);

    RtrT_QoS_Drop_Profile *segmented = made(Rtr_QoS_Drop_Profile_Create, Rtr_QoS_Drop_Profile_Destroy);
    Rtr_QoS_Drop_Profile_Name_Set(segmented, "DROP-SEGMENTED");
    segmented->mode = RTR_QOS_DROP_MODE_SEGMENTED;
    RtrT_QoS_Drop_Profile_Value_Discrete *point =
        made(Rtr_QoS_Drop_Profile_Value_Discrete_Create, Rtr_QoS_Drop_Profile_Value_Discrete_Destroy);
    *point = {75, 80};
    plugin_append(segmented->values, point);
    plugin_append(qos->drop_profiles, segmented);
    RtrT_QoS_Drop_Profile *interpolated = made(Rtr_QoS_Drop_Profile_Create, Rtr_QoS_Drop_Profile_Destroy);
    Rtr_QoS_Drop_Profile_Name_Set(interpolated, "DROP-INTERPOLATED");
    interpolated->mode = RTR_QOS_DROP_MODE_INTERPOLATED;
    interpolated->values = qos_values({50, 90});
    interpolated->probabilities = qos_values({0, 100});
    plugin_append(qos->drop_profiles, interpolated);

    RtrT_QoS_Flow_Based_WFQ_Profile *wfq = made(Rtr_QoS_Flow_Based_WFQ_Profile_Create, Rtr_QoS_Flow_Based_WFQ_Profile_Destroy);
    Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(wfq, "WFQ-1");
    wfq->individual_limit = 64;
    wfq->dynamic_queues = 256;
    wfq->reservable_queues = 4;
    plugin_append(qos->flow_based_wfq_profiles, wfq);
    RtrT_QoS_DWFQ_Profile *dwfq = nullptr;
    for (int32_t type : {RTR_QOS_DWFQ_FLOW_BASED, RTR_QOS_DWFQ_QOS_GROUP, RTR_QOS_DWFQ_TOS}) {
        RtrT_QoS_DWFQ_Profile *d = made(Rtr_QoS_DWFQ_Profile_Create, Rtr_QoS_DWFQ_Profile_Destroy);
        Rtr_QoS_DWFQ_Profile_Name_Set(d, type == RTR_QOS_DWFQ_FLOW_BASED ? "DWFQ-FLOW"
                                         : type == RTR_QOS_DWFQ_TOS      ? "DWFQ-TOS"
                                                                         : "DWFQ-GROUP");
        d->type = type;
        d->aggregate_limit = 1000;
        d->individual_limit = 200;
        if (type != RTR_QOS_DWFQ_FLOW_BASED) {
            RtrT_QoS_DWFQ_Profile_Group_Properties *g =
                made(Rtr_QoS_DWFQ_Profile_Group_Properties_Create, Rtr_QoS_DWFQ_Profile_Group_Properties_Destroy);
            *g = {1, 30, 100};
            plugin_append(d->groups, g);
        }
        plugin_append(qos->dwfq_profiles, d);
        if (!dwfq) dwfq = d;
    }
    RtrT_QoS_Class_Based_WFQ_Profile *cbwfq =
        made(Rtr_QoS_Class_Based_WFQ_Profile_Create, Rtr_QoS_Class_Based_WFQ_Profile_Destroy);
    Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(cbwfq, "CBWFQ-VOICE");
    cbwfq->bandwidth_value = 30;
    cbwfq->queue_limit = 64;
    cbwfq->burst_size = 20000;
    cbwfq->default_dynamic_queues = 32;
    cbwfq->priority = 1;
    cbwfq->bandwidth_type = RTR_QOS_WFQ_BANDWIDTH_PRIORITY_RELATIVE;
    plugin_append(qos->class_based_wfq_profiles, cbwfq);

    RtrT_QoS_Traffic_Shaper *shaper = made(Rtr_QoS_Traffic_Shaper_Create, Rtr_QoS_Traffic_Shaper_Destroy);
    Rtr_QoS_Traffic_Shaper_Name_Set(shaper, "SHAPE-1");
    shaper->acl_number = 101;
    shaper->mode = RTR_QOS_SHAPE_PEAK;
    shaper->bandwidth_type = RTR_QOS_BANDWIDTH_RELATIVE;
    shaper->committed_rate = 64000;
    shaper->committed_burst = 8000;
    shaper->excess_burst = 8000;
    shaper->max_buffer = 1000;
    shaper->becn_rate = 32000;
    shaper->fecn_adaptive = 1;
    plugin_append(qos->traffic_shapers, shaper);

    RtrT_QoS_DWRR_Profile *dwrr =
        noted(Rtr_QoS_DWRR_Profile_Get(qos, "SCHED-VOICE"), Rtr_QoS_DWRR_Profile_Create, Rtr_QoS_DWRR_Profile_Destroy);
    dwrr->queue_limit_type = RTR_QOS_QUEUE_LIMIT_TEMPORAL;
    dwrr->queue_limit_value = 5000;
    RtrT_QoS_DWRR_Profile_Drop_Profile_Map *drop_map =
        made(Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create, Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Destroy);
    drop_map->drop_profile = segmented;
    drop_map->loss_priority = 2;
    drop_map->protocol = 1;
    plugin_append(dwrr->drop_profile_maps, drop_map);
    dwrr->priority = 2;
    dwrr->bandwidth_type = RTR_QOS_BANDWIDTH_RELATIVE;
    dwrr->exact = 1;
    dwrr->bandwidth_value = 30;
    RtrT_QoS_MDRR_Profile *mdrr =
        noted(Rtr_QoS_MDRR_Profile_Get(qos, "MDRR-VOICE"), Rtr_QoS_MDRR_Profile_Create, Rtr_QoS_MDRR_Profile_Destroy);
    mdrr->bandwidth_type = RTR_QOS_BANDWIDTH_RELATIVE;
    mdrr->bandwidth_value = 40;
    mdrr->priority = 1;
    mdrr->queue_limit = 100;

    RtrT_QoS_Table_Map *table_map =
        noted(Rtr_QoS_Table_Map_Get(qos, "DSCP-TO-EXP"), Rtr_QoS_Table_Map_Create, Rtr_QoS_Table_Map_Destroy);
    table_map->default_mapping = 0;
    RtrT_QoS_Table_Map_Mapping *mapping = made(Rtr_QoS_Table_Map_Mapping_Create, Rtr_QoS_Table_Map_Mapping_Destroy);
    *mapping = {46, 5};
    plugin_append(table_map->mappings, mapping);
    RtrT_QoS_Next_Hop_Map *next_hop_map = made(Rtr_QoS_Next_Hop_Map_Create, Rtr_QoS_Next_Hop_Map_Destroy);
    next_hop_map->name = plugin_text("NH-MAP");
    auto *forwarding_class = static_cast<RtrT_QoS_Forwarding_Class *>(prg_mem_alloc(sizeof(RtrT_QoS_Forwarding_Class)));
    *forwarding_class = {plugin_text("expedited-forwarding"), nullptr};
    for (int32_t type : {0, 1}) {
        RtrT_QoS_Next_Hop *hop = made(Rtr_QoS_Next_Hop_Create, Rtr_QoS_Next_Hop_Destroy);
        Rtr_QoS_Next_Hop_Set_Type(hop, type);
        hop->value = plugin_text(type == 0 ? "10.3.0.2" : "lsp-voice");
        plugin_append(forwarding_class->next_hops, hop);
    }
    plugin_append(next_hop_map->forwarding_classes, forwarding_class);
    plugin_append(qos->next_hop_maps, next_hop_map);

    for (RtrT_Interface *intf : p.intf.all()) {
        RtrT_Interface_QoS *q = noted(Rtr_Interface_Settings_QoS_Get(intf), Rtr_QoS_Interface_Create, Rtr_QoS_Interface_Destroy);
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
        RtrT_BGP_VPN_Instance *vpn = made(Rtr_BGP_VPN_Instance_Create, Rtr_BGP_VPN_Instance_Destroy);
        vpn->name = plugin_text(in.name);
        vpn->type = in.type;
        vpn->vpn_id = plugin_text("100:1");
        vpn->route_distinguisher = plugin_text("65001:10");
        plugin_append(vpn->import_policies, plugin_text("VRF-IMPORT"));
        plugin_append(vpn->export_policies, plugin_text("VRF-EXPORT"));
        for (int32_t action : {1, 2, 3}) {
            RtrT_BGP_VPN_Route_Target *rt = made(Rtr_BGP_VPN_Route_Target_Create, Rtr_BGP_VPN_Route_Target_Destroy);
            rt->id = plugin_text("65001:100");
            rt->action = action;
            plugin_append(vpn->route_targets, rt);
        }
        vpn->mac_table_size = 512;
        vpn->site_range = 20;
        RtrT_BGP_L2VPN_VPLS_Site *site = made(Rtr_BGP_VPLS_Site_Create, Rtr_BGP_VPLS_Site_Destroy);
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
    RtrT_Address *a = made(Rtr_Address_Create, Rtr_Address_Destroy);
    a->value = Rtr_Address_String_To_Value(dotted);
    a->mask = mask ? Rtr_Address_String_To_Value(mask) : 0;
    return a;
}

/* A translation's port: a port number, else a service object group. */
RtrT_NAT_Pkt_Port *nat_port(const char *port, const char *group) {
    RtrT_NAT_Pkt_Port *p = made(Rtr_NAT_Pkt_Port_Create, Rtr_NAT_Pkt_Port_Destroy);
    if (port) p->port = plugin_text(port);
    if (group) p->service_object_group = plugin_text(group);
    return p;
}

/* One way a translation names its packets' sides: the writer takes the first the side sets
 * (address, then access list, route map or object group before translation; address, then
 * pool, interface or object group after it), so each translation below stops at another. */
enum class nat_side { address, list, route_map, object_group };

RtrT_NAT_Orig_Pkt_Src *nat_orig_side(nat_side kind, const char *dotted, const char *mask) {
    RtrT_NAT_Orig_Pkt_Src *side = made(Rtr_NAT_Orig_Pkt_Src_Create, Rtr_NAT_Orig_Pkt_Src_Destroy);
    switch (kind) {
    case nat_side::address:
        side->address = nat_address(dotted, mask);
        [[fallthrough]];
    case nat_side::list:
        side->acl_name = plugin_text("NAT-ACL");
        [[fallthrough]];
    case nat_side::route_map:
        side->route_map_name = plugin_text("NAT-MAP");
        [[fallthrough]];
    case nat_side::object_group:
        side->network_object_group = plugin_text("INSIDE-NETS");
    }
    return side;
}

RtrT_NAT_Xlated_Pkt_Src *nat_xlated_side(nat_side kind, const char *dotted) {
    RtrT_NAT_Xlated_Pkt_Src *side = made(Rtr_NAT_Xlated_Pkt_Src_Create, Rtr_NAT_Xlated_Pkt_Src_Destroy);
    switch (kind) {
    case nat_side::address:
        side->address = nat_address(dotted, nullptr);
        [[fallthrough]];
    case nat_side::list:
        side->pool_name = plugin_text("POOL-1");
        [[fallthrough]];
    case nat_side::route_map:
        side->interface = 1;
        [[fallthrough]];
    case nat_side::object_group:
        side->network_object_group = plugin_text("OUTSIDE-NETS");
    }
    return side;
}

/* Address translation: a pool with an entry of every type, static, dynamic and overloading
 * translations that between them name every kind of packet side, a dual translation, fixups,
 * timeouts and limits, and every interface translating. */
void build_nat(const device_parts &p) {
    RtrT_NAT_Instance *nat = made(Rtr_NAT_Instance_Create, Rtr_NAT_Instance_Destroy);
    RtrT_NAT_Pool *pool = made(Rtr_NAT_Pool_Create, Rtr_NAT_Pool_Destroy);
    pool->name = plugin_text("POOL-1");
    for (int32_t type : {1, 4, 5}) {
        RtrT_NAT_Pool_Entry *entry = made(Rtr_NAT_Pool_Entry_Create, Rtr_NAT_Pool_Entry_Destroy);
        entry->pool_type = type;
        if (type == 5) entry->intf_name = plugin_text("Serial0/0/0");
        else entry->addr_pool = plugin_text("203.0.113.1-203.0.113.9");
        entry->mask = plugin_text("255.255.255.0");
        entry->port = plugin_text("1024");
        entry->address_shift = 1;
        plugin_append(pool->entry_list, entry);
    }
    plugin_append(nat->pool_list, pool);
    const struct {
        const char *id;
        int32_t mode;
        nat_side side;
    } xlates[] = {{"static-1", 0, nat_side::address},
                  {"dynamic-1", 1, nat_side::list},
                  {"overload-1", 2, nat_side::route_map},
                  {"static-2", 0, nat_side::object_group}};
    RtrT_NAT_Xlate *first = nullptr;
    for (const auto &xl : xlates) {
        RtrT_NAT_Xlate *x = made(Rtr_NAT_Xlate_Create, Rtr_NAT_Xlate_Destroy);
        if (!first) first = x;
        x->xlate_id = plugin_text(xl.id);
        x->mode = xl.mode;
        x->direction = 0;
        x->extendable = 1;
        x->alias = 0;
        x->payload = 0;
        x->add_route = 1;
        const bool by_group = xl.side == nat_side::object_group;
        x->orig_pkt = made(Rtr_NAT_Orig_Pkt_Create, Rtr_NAT_Orig_Pkt_Destroy);
        x->orig_pkt->src = nat_orig_side(xl.side, "10.1.0.5", "255.255.255.255");
        x->orig_pkt->dest = nat_orig_side(xl.side, "198.51.100.0", "255.255.255.0");
        x->orig_pkt->protocol = xl.mode == 1 ? 17 : 6;
        x->orig_pkt->port = by_group ? nat_port(nullptr, "WEB-PORTS") : nat_port("80", "WEB-PORTS");
        x->xlated_pkt = made(Rtr_NAT_Xlated_Pkt_Create, Rtr_NAT_Xlated_Pkt_Destroy);
        x->xlated_pkt->src = nat_xlated_side(xl.side, "203.0.113.5");
        x->xlated_pkt->dest = nat_xlated_side(xl.side, "198.51.100.9");
        x->xlated_pkt->intf_name = plugin_text("Serial0/0/0");
        x->xlated_pkt->port = by_group ? nat_port(nullptr, "ALT-PORTS") : nat_port("8080", "ALT-PORTS");
        plugin_append(nat->xlate_list, x);
    }
    RtrT_NAT_Dual_Xlate *dual = made(Rtr_NAT_Dual_Xlate_Create, Rtr_NAT_Dual_Xlate_Destroy);
    dual->xlate_id = plugin_text("dual-1");
    dual->dnat_ip_addr = Rtr_Address_String_To_Value("10.1.0.6");
    dual->foreign_ip_addr = Rtr_Address_String_To_Value("203.0.113.6");
    dual->netmask = Rtr_Address_String_To_Value("255.255.255.255");
    plugin_append(nat->dual_xlate_list, dual);
    for (int32_t tcp : {1, 0}) {
        RtrT_NAT_Fixup_Protocol *fixup = made(Rtr_NAT_Fixup_Protocol_Create, Rtr_NAT_Fixup_Protocol_Destroy);
        fixup->name = plugin_text(tcp ? "ftp" : "dns");
        fixup->start_port_num = tcp ? 21 : 53;
        if (tcp) fixup->end_port_num = 22;
        fixup->tcp = tcp;
        fixup->acl_name = plugin_text("FIXUP-ACL");
        plugin_append(nat->fixup_protocol_list, fixup);
    }
    nat->timeouts = made(Rtr_NAT_Timeouts_Create, Rtr_NAT_Timeouts_Destroy);
    RtrT_NAT_Timeouts *t = nat->timeouts;
    t->xlate = 3600;
    t->udp = 300;
    t->dns = 60;
    t->tcp = 86400;
    t->fin_rst = 60;
    t->icmp = 60;
    t->pptp = -2;
    t->syn = 60;
    for (int32_t tcp : {1, 0}) {
        RtrT_NAT_Port_Timeout *port_timeout = made(Rtr_NAT_Port_Timeout_Create, Rtr_NAT_Port_Timeout_Destroy);
        port_timeout->port_num = tcp ? 8080 : 5060;
        port_timeout->tcp = tcp;
        port_timeout->timeout = 600;
        plugin_append(t->port_timeout_list, port_timeout);
    }
    nat->max_entries = made(Rtr_NAT_Max_Entries_Create, Rtr_NAT_Max_Entries_Destroy);
    nat->max_entries->general_limit = 10000;
    const struct {
        PrgT_List **list;
        const char *name;
    } limits[] = {{&nat->max_entries->vrf_limit_list, "CUST"},
                  {&nat->max_entries->vrf_limit_list, nullptr},
                  {&nat->max_entries->acl_limit_list, "NAT-ACL"},
                  {&nat->max_entries->host_limit_list, "10.1.0.5"}};
    for (const auto &l : limits) {
        RtrT_NAT_Limit *limit = made(Rtr_NAT_Limit_Create, Rtr_NAT_Limit_Destroy);
        if (l.name) limit->name = plugin_text(l.name);
        limit->limit = 500;
        plugin_append(*l.list, limit);
    }
    p.desc->nat_ptr = nat;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_NAT_Interface *n = made(Rtr_NAT_Interface_Create, Rtr_NAT_Interface_Destroy);
        plugin_append(n->xlate_list, first);
        plugin_append(n->dual_xlate_list, dual);
        intf->nat_ptr = n;
    }
}

/* A crypto map entry of `type` (0 manual keying, 1 IKE); an IKE entry of a static set may take
 * its settings from the dynamic set `dynamic` instead of naming its peers. */
RtrT_IPSec_Map *ipsec_map(int32_t type, int32_t sequence, const char *dynamic = nullptr) {
    RtrT_IPSec_Map *m = made(Rtr_IPSec_Map_Create, Rtr_IPSec_Map_Destroy);
    m->type = type;
    m->sequence_number = sequence;
    m->access_list = plugin_text("CRYPTO-ACL");
    plugin_append(m->peers, plugin_text("192.0.2.20"));
    plugin_append(m->proposal_names, plugin_text("TS-1"));
    m->lifetime_timed = 1800;
    m->lifetime_volume = 100000;
    m->pfs_group = 2;
    if (type == 0) {
        m->manual_props = made(Rtr_IPSec_Manual_Map_Properties_Create, free_manual_props);
        for (int32_t direction : {0, 1}) {
            RtrT_IPSec_Manual_Map_Direction_Properties *dir =
                made(Rtr_IPSec_Manual_Map_Direction_Properties_Create, Rtr_IPSec_Manual_Map_Direction_Properties_Destroy);
            dir->direction = direction;
            dir->spi = 300 + direction;
            dir->protocol = 2;
            dir->auth_algo = 3;
            dir->auth_key = plugin_text("0123456789abcdef");
            dir->encr_algo = 2;
            dir->encr_key = plugin_text("fedcba9876543210");
            plugin_append(m->manual_props->directions, dir);
        }
    } else if (dynamic) {
        m->dyn_map_set_name = plugin_text(dynamic);
    }
    return m;
}

/* IKE and IPsec proposals (one IKE proposal known by its priority alone) with their global
 * properties, IKE policies for a peer address and a peer name, and dynamic and static crypto
 * map sets with IKE, dynamic-set and manual entries. */
void build_ipsec(const device_parts &p) {
    RtrT_IPSec_Security *sec = made(Rtr_IPSec_Security_Create, Rtr_IPSec_Security_Destroy);
    sec->ike_status = 1;
    sec->keepalive_interval = 20;
    sec->identity = 0;
    sec->certification_authority = plugin_text("ca.example.net");
    sec->sa_lifetime_timed = 3600;
    sec->sa_lifetime_volume = 4608000;
    sec->ike_global = made(Rtr_IPSec_IKE_Proposal_Create, Rtr_IPSec_IKE_Proposal_Destroy);
    sec->ike_global->auth_algo = 2;
    sec->ike_global->auth_method = 1;
    sec->ike_global->encr_algo = 2;
    sec->ike_global->dh_group = 2;
    sec->ike_global->lifetime = 28800;
    sec->ipsec_global = made(Rtr_IPSec_IPSec_Proposal_Create, Rtr_IPSec_IPSec_Proposal_Destroy);
    sec->ipsec_global->protocol = 2;
    sec->ipsec_global->auth_algo = 2;
    sec->ipsec_global->encr_algo = 2;
    sec->ipsec_global->lifetime = 7200;
    for (const char *name : {"IKE-1", static_cast<const char *>(nullptr)}) {
        RtrT_IPSec_IKE_Proposal *ike = made(Rtr_IPSec_IKE_Proposal_Create, Rtr_IPSec_IKE_Proposal_Destroy);
        if (name) ike->name = plugin_text(name);
        ike->priority = name ? 10 : 20;
        ike->auth_algo = 1;
        ike->auth_method = 3;
        ike->encr_algo = 3;
        ike->dh_group = 5;
        ike->lifetime = 86400;
        plugin_append(sec->ike_proposals, ike);
    }
    RtrT_IPSec_IPSec_Proposal *ts = made(Rtr_IPSec_IPSec_Proposal_Create, Rtr_IPSec_IPSec_Proposal_Destroy);
    ts->name = plugin_text("TS-1");
    ts->mode = 1;
    ts->protocol = 2;
    ts->auth_algo = 3;
    ts->encr_algo = 3;
    ts->lifetime = 3600;
    plugin_append(sec->ipsec_proposals, ts);
    for (const char *peer : {"192.0.2.20", "peer.example.net"}) {
        RtrT_IPSec_IKE_Policy *policy = made(Rtr_IPSec_IKE_Policy_Create, Rtr_IPSec_IKE_Policy_Destroy);
        if (std::strcmp(peer, "192.0.2.20") == 0) policy->peer_address = Rtr_Address_String_To_Value(peer);
        else policy->peer_name = plugin_text(peer);
        policy->ike_mode = 2;
        policy->auth_method = 3;
        policy->auth_key = plugin_text("ike-key");
        policy->certificates = made(Rtr_IPSec_IKE_Policy_Certificates_Create, Rtr_IPSec_IKE_Policy_Certificates_Destroy);
        policy->certificates->certificate_id = plugin_text("cert-1");
        policy->certificates->certificate_hash = plugin_text("0a1b2c3d");
        policy->certificates->peer_ca_id = plugin_text("ca-1");
        policy->certificates->peer_ca_hash = plugin_text("4e5f6a7b");
        plugin_append(policy->proposal_names, plugin_text("IKE-1"));
        plugin_append(sec->ike_policies, policy);
    }
    RtrT_IPSec_Dynamic_Map_Set *dyn = made(Rtr_IPSec_Dynamic_Map_Set_Create, Rtr_IPSec_Dynamic_Map_Set_Destroy);
    dyn->name = plugin_text("DYN-1");
    plugin_append(dyn->maps, ipsec_map(1, 5));
    plugin_append(sec->dyn_map_sets, dyn);
    RtrT_IPSec_Security_Association *sa = made(Rtr_IPSec_Security_Association_Create, Rtr_IPSec_Security_Association_Destroy);
    sa->name = plugin_text("VPN-MAP");
    sa->mode = 1;
    sa->local_address = plugin_text("Serial0/0/0");
    plugin_append(sa->maps, ipsec_map(1, 10));
    plugin_append(sa->maps, ipsec_map(1, 15, "DYN-1"));
    plugin_append(sa->maps, ipsec_map(0, 20));
    plugin_append(sec->sas, sa);
    p.desc->ipsec_ptr = sec;
}

RtrT_MC_Group_Filter *mc_group_filter() {
    RtrT_MC_Group_Filter *f = made(Rtr_MC_Group_Filter_Create, Rtr_MC_Group_Filter_Destroy);
    f->acl_str = plugin_text("MC-GROUPS");
    plugin_append(f->range_lptr, plugin_text("239.0.0.0/8"));
    return f;
}

/* The device's multicast routing: static routes and RPF intervals, the router-wide IGMP, DVMRP
 * and PIM-DVMRP settings, PIM with static, auto and bootstrap RPs, filters and SSM, and MSDP with
 * a peer and a default peer. */
void build_multicast(const device_parts &p) {
    const DciT_Vendor vendor = 1;
    RtrT_MC_PIM *pim = noted(Rtr_MC_PIM_Get(p.desc, vendor), Rtr_MC_PIM_Create, Rtr_MC_PIM_Destroy, vendor);
    RtrT_MC *mc = noted(p.desc->mc_ptr, Rtr_MC_Create, Rtr_MC_Destroy, vendor);
    mc->multicast_routing = 1;
    mc->load_splitting = 1;
    mc->admin_scoping_policy_str = plugin_text("SCOPE");
    mc->route_limit = 2000.0;
    mc->route_limit_threshold = 1500.0;
    mc->route_limit_reuse_value = 1800.0;
    RtrT_MC_Static_Route *route = made(Rtr_MC_Static_Route_Create, Rtr_MC_Static_Route_Destroy, vendor);
    route->address.value = Rtr_Address_String_To_Value("172.20.0.0");
    route->address.mask = Rtr_Address_String_To_Value("255.255.0.0");
    route->protocol_str = plugin_text("ospf");
    route->process_id_str = plugin_text("1");
    route->next_hop_str = plugin_text("10.1.0.2");
    route->route_map_str = plugin_text("MROUTE-MAP");
    route->admin_distance = 30;
    plugin_append(mc->static_route_lptr, route);
    RtrT_MC_RPF_Timers_Interval *interval = made(Rtr_MC_RPF_Timers_Interval_Create, Rtr_MC_RPF_Timers_Interval_Destroy, vendor);
    interval->interval = 20000;
    interval->route_filter_acl_str = plugin_text("RPF-ROUTES");
    interval->route_filter_route_map_str = plugin_text("RPF-MAP");
    plugin_append(mc->rpf_timers.interval_lptr, interval);
    mc->rpf_timers.triggered_check = 0;
    mc->rpf_timers.min_backoff_interval = 1000;
    mc->rpf_timers.max_backoff_interval = 8000;

    RtrT_MC_IGMP *igmp = noted(Rtr_MC_IGMP_Get(p.desc, vendor), Rtr_MC_IGMP_Create, Rtr_MC_IGMP_Destroy, vendor);
    igmp->immediate_leave_acl_str = plugin_text("IGMP-LEAVE");
    igmp->timers = {3, 90, 20, 180, 30, 3, 2000, 3, 280};
    RtrT_MC_DVMRP *dvmrp = noted(Rtr_MC_DVMRP_Get(p.desc, vendor), Rtr_MC_DVMRP_Create, Rtr_MC_DVMRP_Destroy, vendor);
    dvmrp->status = 1;
    plugin_append(dvmrp->import_policy_lptr, plugin_text("DVMRP-IN"));
    plugin_append(dvmrp->export_policy_lptr, plugin_text("DVMRP-OUT"));
    dvmrp->import_into_table = 2;
    dvmrp->export_from_table = 1;
    RtrT_MC_PIM_DVMRP *interop =
        noted(Rtr_MC_PIM_DVMRP_Get(p.desc, vendor), Rtr_MC_PIM_DVMRP_Create, Rtr_MC_PIM_DVMRP_Destroy, vendor);
    interop->admin_distance = 80;
    interop->route_limit = 5000.0;
    interop->routehog_notification = 8000.0;

    pim->status = 0; /* every flag of the profile's record turned off, so that each is written as set */
    pim->join_prune_interval = 90;
    pim->dense_mode_state_refresh = 0;
    RtrT_MC_PIM_Static_RP *rp = made(Rtr_MC_PIM_Static_RP_Create, Rtr_MC_PIM_Static_RP_Destroy, vendor);
    rp->address = Rtr_Address_String_To_Value("10.4.0.9");
    rp->override = 1;
    rp->version = 0;
    rp->group_filter_ptr = mc_group_filter();
    rp->bidirectional = 1;
    plugin_append(pim->static_rp_lptr, rp);
    pim->local_rp_ptr = made(Rtr_MC_PIM_Local_RP_Create, Rtr_MC_PIM_Local_RP_Destroy, vendor);
    pim->local_rp_ptr->register_stop_suppression_timeout = 120;
    pim->local_rp_ptr->source_filter_acl_str = plugin_text("RP-SOURCES");
    pim->local_rp_ptr->source_filter_route_map_str = plugin_text("RP-SOURCE-MAP");
    RtrT_MC_PIM_Auto_RP *auto_rp =
        noted(Rtr_MC_PIM_Auto_RP_Get(p.desc, vendor), Rtr_MC_PIM_Auto_RP_Create, Rtr_MC_PIM_Auto_RP_Destroy, vendor);
    auto_rp->discover = 1;
    RtrT_MC_PIM_Auto_RP_Candidate_RP *candidate =
        made(Rtr_MC_PIM_Auto_RP_Candidate_RP_Create, Rtr_MC_PIM_Auto_RP_Candidate_RP_Destroy, vendor);
    candidate->status = 0;
    candidate->intf_address_str = plugin_text("Loopback0");
    candidate->hello_interval = 30;
    candidate->hold_time = 90;
    candidate->group_filter_ptr = mc_group_filter();
    candidate->scope = 16;
    candidate->bidirectional = 1;
    plugin_append(auto_rp->candidate_rp_lptr, candidate);
    RtrT_MC_PIM_Auto_RP_Announce_Filter *announce =
        made(Rtr_MC_PIM_Auto_RP_Announce_Filter_Create, Rtr_MC_PIM_Auto_RP_Announce_Filter_Destroy);
    announce->rp_acl_str = plugin_text("RP-ACL");
    announce->group_acl_str = plugin_text("GROUP-ACL");
    plugin_append(auto_rp->announce_filter_lptr, announce);
    RtrT_MC_PIM_Auto_RP_Mapping_Agent *agent =
        noted(Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(p.desc, vendor), Rtr_MC_PIM_Auto_RP_Mapping_Agent_Create,
              Rtr_MC_PIM_Auto_RP_Mapping_Agent_Destroy, vendor);
    agent->status = 0;
    agent->local_intf_str = plugin_text("Loopback0");
    agent->scope = 16;
    RtrT_MC_PIM_Bootstrap *bsr =
        noted(Rtr_MC_PIM_Bootstrap_Get(p.desc, vendor), Rtr_MC_PIM_Bootstrap_Create, Rtr_MC_PIM_Bootstrap_Destroy, vendor);
    RtrT_MC_PIM_Bootstrap_Candidate_RP *bsr_rp =
        made(Rtr_MC_PIM_Bootstrap_Candidate_RP_Create, Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy, vendor);
    bsr_rp->status = 0;
    bsr_rp->intf_address_str = plugin_text("Loopback0");
    bsr_rp->priority = 5;
    bsr_rp->hello_interval = 45;
    bsr_rp->hold_time = 150;
    bsr_rp->group_filter_ptr = mc_group_filter();
    bsr_rp->bidirectional = 1;
    plugin_append(bsr->candidate_rp_lptr, bsr_rp);
    RtrT_MC_PIM_Bootstrap_Candidate_BSR *candidate_bsr =
        noted(Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(p.desc, vendor), Rtr_MC_PIM_Bootstrap_Candidate_BSR_Create,
              Rtr_MC_PIM_Bootstrap_Candidate_BSR_Destroy, vendor);
    candidate_bsr->local_intf_str = plugin_text("Loopback0");
    candidate_bsr->hash_mask_length = 30;
    candidate_bsr->priority = 10;
    plugin_append(bsr->import_policy_lptr, plugin_text("BSR-IN"));
    plugin_append(bsr->export_policy_lptr, plugin_text("BSR-OUT"));
    RtrT_MC_PIM_Accept_RP_Filter *accept = made(Rtr_MC_PIM_Accept_RP_Filter_Create, Rtr_MC_PIM_Accept_RP_Filter_Destroy);
    accept->rp_address = Rtr_Address_String_To_Value("10.4.0.9");
    accept->group_acl_str = plugin_text("ACCEPT-GROUPS");
    accept->spare_option = 1; /* the filter applies to Auto-RP learned RPs too */
    plugin_append(pim->accept_rp_filter_lptr, accept);
    RtrT_MC_PIM_SPT_Filter *spt = made(Rtr_MC_PIM_SPT_Filter_Create, Rtr_MC_PIM_SPT_Filter_Destroy, vendor);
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

    RtrT_MC_MSDP *msdp = noted(Rtr_MC_MSDP_Get(p.desc, vendor), Rtr_MC_MSDP_Create, Rtr_MC_MSDP_Destroy, vendor);
    msdp->status = 0;
    msdp->local_address_str = plugin_text("10.4.0.1");
    RtrT_MC_MSDP_Redist_Filter *redist =
        noted(Rtr_MC_MSDP_Redist_Filter_Get(msdp), Rtr_MC_MSDP_Redist_Filter_Create, Rtr_MC_MSDP_Redist_Filter_Destroy);
    redist->source_acl_str = plugin_text("MSDP-SOURCES");
    redist->source_as_path_str = plugin_text("MSDP-AS-PATH");
    redist->source_route_map_str = plugin_text("MSDP-MAP");
    RtrT_MC_MSDP_Peer *peer = noted(Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "192.0.2.30", vendor), Rtr_MC_MSDP_Peer_Create,
                                    Rtr_MC_MSDP_Peer_Destroy, vendor);
    peer->status = 0;
    peer->local_address_str = plugin_text("Loopback0");
    peer->remote_as = 65010;
    RtrT_MC_MSDP_Peer_Message_Filter *sa_filter =
        made(Rtr_MC_MSDP_Peer_Message_Filter_Create, Rtr_MC_MSDP_Peer_Message_Filter_Destroy);
    sa_filter->group_acl_in_str = plugin_text("SA-GROUPS-IN");
    sa_filter->group_route_map_in_str = plugin_text("SA-GROUP-MAP-IN");
    sa_filter->rp_acl_in_str = plugin_text("SA-RPS-IN");
    sa_filter->rp_route_map_in_str = plugin_text("SA-RP-MAP-IN");
    sa_filter->group_acl_out_str = plugin_text("SA-GROUPS-OUT");
    sa_filter->group_route_map_out_str = plugin_text("SA-GROUP-MAP-OUT");
    sa_filter->rp_acl_out_str = plugin_text("SA-RPS-OUT");
    sa_filter->rp_route_map_out_str = plugin_text("SA-RP-MAP-OUT");
    peer->message_filter_ptr = sa_filter;
    peer->request_sa_updates = 1;
    peer->sa_request_filter_acl_str = plugin_text("SA-REQ");
    peer->ttl_threshold = 8;
    peer->mesh_group_str = plugin_text("MESH");
    peer->peer_group_str = plugin_text("PEERS");
    peer->active_source_limit = 5000.0;
    plugin_append(peer->import_policy_lptr, plugin_text("MSDP-PEER-IN"));
    plugin_append(peer->export_policy_lptr, plugin_text("MSDP-PEER-OUT"));
    peer->description_str = plugin_text("transit");
    msdp->cache_sa_state = 1;
    RtrT_MC_MSDP_Default_Peer *default_peer = made(Rtr_MC_MSDP_Default_Peer_Create, Rtr_MC_MSDP_Default_Peer_Destroy);
    default_peer->name_address_str = plugin_text("192.0.2.31");
    default_peer->prefix_list_str = plugin_text("MSDP-PREFIXES");
    plugin_append(msdp->default_peer_lptr, default_peer);
    msdp->originator_interface_str = plugin_text("Loopback0");
    msdp->border_interface_str = plugin_text("Serial0/0/0");
    msdp->active_source_limit = 20000.0;
    msdp->active_source_threshold = 15000.0;
    plugin_append(msdp->import_policy_lptr, plugin_text("MSDP-IN"));
    plugin_append(msdp->export_policy_lptr, plugin_text("MSDP-OUT"));
}

/* AS-path, community and extended community lists, damping templates, route policies, default
 * networks and the default gateway. */
void build_policy_lists(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_AS_Path_List *as_path =
        noted(Rtr_Description_AS_Path_List_By_Label_Get(d, "10", nullptr), Rtr_AS_Path_List_Create, Rtr_AS_Path_List_Destroy);
    Rtr_AS_Path_List_Define(as_path);
    Rtr_AS_Path_List_Reference(as_path);
    Rtr_AS_Path_List_Auxiliary_Id_Set(as_path, "as-path");
    Rtr_AS_Path_List_Description_Set(as_path, "customer paths");
    for (int32_t action : {1, 2}) {
        RtrT_AS_Path_List_Entry *e = made(Rtr_AS_Path_List_Entry_Create, Rtr_AS_Path_List_Entry_Destroy);
        Rtr_AS_Path_List_Entry_Action_Set(e, action);
        Rtr_AS_Path_List_Entry_Regular_Expression_Set(e, "^65001_");
        RtrT_AS_Path_Match *match = made(Rtr_AS_Path_Match_Create, Rtr_AS_Path_Match_Destroy);
        Rtr_AS_Path_Match_Regexp_Contents_Set(match, "65001");
        Rtr_AS_Path_Match_Regexp_Type_Set(match, 0);
        Rtr_AS_Path_List_Entry_Match_Set(e, match);
        Rtr_AS_Path_List_Insert(as_path, e, -1);
    }
    for (int32_t type : {0, 1}) {
        RtrT_Community_List *list = noted(Rtr_Description_Community_List_By_Label_Get(d, type == 0 ? "1" : "EXP", nullptr),
                                          Rtr_Community_List_Create, Rtr_Community_List_Destroy);
        Rtr_Community_List_Define(list);
        Rtr_Community_List_Reference(list);
        Rtr_Community_List_Type_Set(list, type);
        Rtr_Community_List_Auxiliary_Id_Set(list, "community-list");
        Rtr_Community_List_Description_Set(list, "customer routes");
        RtrT_Community_List_Entry *e = made(Rtr_Community_List_Entry_Create, Rtr_Community_List_Entry_Destroy);
        Rtr_Community_List_Entry_Action_Set(e, 2);
        if (type == 0) {
            Rtr_Community_Group_Single_Community_Add(e, "65001:1");
            Rtr_Community_Group_Single_Community_Add(e, "no-export");
            noted(e->community_group_ptr, Rtr_Community_Group_Create, Rtr_Community_Group_Destroy);
        } else {
            Rtr_Community_List_Entry_Regular_Expression_Set(e, "_65001:");
        }
        Rtr_Community_List_Insert(list, e, -1);
    }
    RtrT_Ext_Community_List *ext = noted(Rtr_Description_Ext_Community_List_By_Label_Get(d, "VPN"), Rtr_Ext_Community_List_Create,
                                         Rtr_Ext_Community_List_Destroy);
    Rtr_Ext_Community_List_Type_Set(ext, 1);
    /* No setter for these: the reader stores them in place. */
    ext->auxiliary_id = plugin_text("extcommunity-list");
    ext->description = plugin_text("VPN routes");
    ext->defined = 1;
    ext->referenced = 1;
    RtrT_Ext_Community_List_Entry *xe = made(Rtr_Ext_Community_List_Entry_Create, Rtr_Ext_Community_List_Entry_Destroy);
    Rtr_Ext_Community_List_Entry_Action_Set(xe, 2);
    Rtr_Ext_Community_Group_Single_Rt_Add(xe, "65001:100");
    Rtr_Ext_Community_Group_Single_Soo_Add(xe, "65001:200");
    Rtr_Ext_Community_List_Entry_Regular_Expression_Set(xe, "RT:65001:.*");
    noted(xe->community_group_ptr, Rtr_Ext_Community_Group_Create, Rtr_Ext_Community_Group_Destroy);
    Rtr_Ext_Community_List_Insert(ext, xe, -1);
    noted(Rtr_Description_Damping_Template_By_Name_Get(d, "flap"), Rtr_Policy_Damping_Template_Create,
          Rtr_Policy_Damping_Template_Destroy)
        ->half_life = 15;
    RtrT_Policy_Damping_Template *damping = made(Rtr_Policy_Damping_Template_Create, Rtr_Policy_Damping_Template_Destroy);
    damping->half_life = 30;
    damping->reuse = 750;
    damping->suppress = 2000;
    damping->max_suppress_time = 60;
    Rtr_Description_Damping_Template_Append(d, damping);
    /* The route-policy record has no constructor of its own: its twin is one a description makes. */
    RtrT_Route_Policy *route_policy = noted(
        Rtr_Description_Route_Policy_Get(d),
        [] {
            RtrT_Router_Desc *twin = Rtr_Description_Create();
            RtrT_Route_Policy *fresh = Rtr_Description_Route_Policy_Get(twin);
            if (twin) twin->route_policy_ptr = nullptr;
            Rtr_Description_Destroy(twin);
            return fresh;
        },
        Rtr_Route_Policy_Destroy);
    Rtr_Route_Policy_Definition_File_Set(route_policy, "xr1.cfg");
    Rtr_Route_Policy_Policy_Name_Add(route_policy, "PASS");
    Rtr_Route_Policy_Set_Name_Add(route_policy, "CUSTOMER-PREFIXES");
    auto *network = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
    *network = Rtr_Address_String_To_Value("10.0.0.0");
    Rtr_Description_Default_Network_Append(d, network);
    RtrT_Static_Route *gateway = made(Rtr_Static_Route_Create, Rtr_Static_Route_Destroy);
    gateway->next_hop_addr = Rtr_Address_String_To_Value("10.1.0.254");
    plugin_append(d->static_route_lptr, gateway); /* the description keeps it, the gateway refers to it */
    d->default_gateway_ptr = gateway;
}

/* A prefix list and a standard access list with every entry setting. */
void build_prefix_filters(const device_parts &p) {
    for (const char *aux : {static_cast<const char *>(nullptr), "access-list"}) {
        RtrT_Prefix_Filter *f = noted(Rtr_Prefix_Filter_Create_Set_Defaults(aux ? "10" : "PL-IN", aux), Rtr_Prefix_Filter_Create,
                                      Rtr_Prefix_Filter_Destroy);
        Rtr_Prefix_Filter_Description_Set(f, "branch nets");
        Rtr_Description_Prefix_Filter_Append(p.desc, f);
        int32_t sequence = 0;
        for (RtrT_Action action : {RTRC_ACTION_PERMIT, RTRC_ACTION_DENY}) {
            RtrT_Prefix_Filter_Entry *e = made(Rtr_Prefix_Filter_Entry_Create, Rtr_Prefix_Filter_Entry_Destroy);
            Rtr_Prefix_Filter_Entry_Action_Set(e, action);
            Rtr_Prefix_Filter_Entry_IP_Address_Set(e, RtrT_Address{Rtr_Address_String_To_Value("10.1.0.0"), 0xFFFF0000u});
            Rtr_Prefix_Filter_Entry_LE_Value_Set(e, 24);
            Rtr_Prefix_Filter_Entry_GE_Value_Set(e, 18);
            Rtr_Prefix_Filter_Entry_Sequence_Number_Set(e, sequence += 5);
            Rtr_Prefix_Filter_Entry_Remark_Set(e, "branch nets");
            Rtr_Prefix_Filter_Entry_Override_Set(e, 3);
            e->log = 1;
            plugin_append(f->entry_lptr, e);
        }
    }
}

RtrT_Port_Comparison *port_comparison(int32_t op, int32_t port) {
    RtrT_Port_Comparison *c = made(Rtr_Port_Comparison_Create, free_record<RtrT_Port_Comparison>);
    Rtr_Port_Comparison_Operator_Set(c, op);
    Rtr_Port_Comparison_Number_Set(c, port);
    return c;
}

/* Two access lists with a permitting and a denying entry each, every match set. */
void add_packet_filters(RtrT_Router_Desc *d) {
    for (const char *label : {"101", "web-in"}) {
        RtrT_Packet_Filter *f = noted(Rtr_Description_Packet_Filter_By_Label_Get(d, label, nullptr), Rtr_Packet_Filter_Create,
                                      Rtr_Packet_Filter_Destroy);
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

/* `record`, noted with the IOS-default Create of its type (as the plugins give the vendor). */
template <typename T, typename Create, typename Destroy>
T *voice_noted(T *record, Create create, Destroy destroy) {
    return noted(record, create, destroy, RTRC_FIXED_DEFAULTS_IOS);
}

/* Voice: dial peers and voice ports, the H.323 gateway and gatekeeper, MGCP, SIP with
 * survivable registration, and call admission control. */
void build_voice(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    constexpr DciT_Vendor ios = RTRC_FIXED_DEFAULTS_IOS;
    d->voip_configured = 1;
    RtrT_VoIP_Dial_Peers *peer =
        voice_noted(Rtr_VoIP_Dial_Peers_Create_Add(ios, d), Rtr_VoIP_Dial_Peers_Create, Rtr_VoIP_Dial_Peers_Destroy);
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
    RtrT_VoIP_Dial_Peer_Codec *codec = voice_noted(Rtr_VoIP_Dial_Peer_Codec_Create_Add(ios, d), Rtr_VoIP_Dial_Peer_Codec_Create,
                                                   Rtr_VoIP_Dial_Peer_Codec_Destroy);
    codec->codec_name = plugin_text("g729r8");
    codec->payload_size = 30;
    RtrT_VoIP_Dial_Peer_Voice_Class *peer_class =
        voice_noted(Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(ios, d), Rtr_VoIP_Dial_Peer_Voice_Class_Create,
                    Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
    peer_class->type = plugin_text("codec");
    peer_class->tag = plugin_text("1");
    RtrT_VoIP_Translation_Rules *rule = voice_noted(Rtr_VoIP_Translation_Rules_Create(ios), Rtr_VoIP_Translation_Rules_Create,
                                                    Rtr_VoIP_Translation_Rules_Destroy);
    rule->value = 5;
    plugin_append(peer->translation_rule_lptr, rule);
    peer->jitter_buffer_ptr = made(Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create, Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy, ios);
    peer->jitter_buffer_ptr->maximum = 250;
    peer->jitter_buffer_ptr->nominal = 80;
    peer->jitter_buffer_ptr->minimum = 1;
    prg_mem_free(peer->jitter_buffer_ptr->playout_mode);
    peer->jitter_buffer_ptr->playout_mode = plugin_text("Fixed");
    RtrT_VoIP_Voice_Ports *port =
        voice_noted(Rtr_VoIP_Voice_Ports_Create_Add(ios, d), Rtr_VoIP_Voice_Ports_Create, Rtr_VoIP_Voice_Ports_Destroy);
    port->name = plugin_text("1/0/0");
    port->status = 2;
    port->type = plugin_text("fxs");

    RtrT_VoIP_H323_Gateway *gw =
        voice_noted(Rtr_VoIP_Curr_H323_Gateway_Get(ios, d), Rtr_VoIP_H323_Gateway_Create, Rtr_VoIP_H323_Gateway_Destroy);
    gw->status = 1;
    gw->transport_protocol = 1;
    gw->max_calls_per_tcp_connection = 20;
    gw->h225_tcp_call_idle_timeout = 30;
    RtrT_VoIP_Gateway_Inf_GW_Id *gw_id = voice_noted(Rtr_VoIP_Curr_Gateway_GW_Id_Get(ios, d), Rtr_VoIP_Gateway_Inf_GW_Id_Create,
                                                     Rtr_VoIP_Gateway_Inf_GW_Id_Destroy);
    gw_id->h323_gateway_id = plugin_text("GW1");
    gw_id->interface_name = plugin_text("GigabitEthernet0/0");
    gw_id->source_ip_address = Rtr_Address_String_To_Value("10.1.0.1");
    plugin_append(gw_id->technology_prefix_lptr, plugin_text("1#"));
    RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk_id =
        voice_noted(Rtr_VoIP_Gateway_GK_Id_Create_Add(ios, d), Rtr_VoIP_H323_Gateway_Inf_GK_Id_Create,
                    Rtr_VoIP_H323_Gateway_Inf_GK_Id_Destroy);
    gk_id->h323_id = plugin_text("GK1");
    gk_id->ip_address = Rtr_Address_String_To_Value("10.4.0.5");
    gk_id->port = 1718;
    gk_id->priority = 100;
    gk_id->multicast_requests = 1;
    RtrT_VoIP_Gateway_Password_Validation *validation =
        voice_noted(Rtr_VoIP_Curr_Gateway_Password_Validation_Get(ios, d), Rtr_VoIP_Gateway_Password_Validation_Create,
                    Rtr_VoIP_Gateway_Password_Validation_Destroy);
    validation->level = 3;
    validation->password = plugin_text("gw-secret");
    RtrT_VoIP_Gateway_Max_Calls_Allowed *max_calls =
        voice_noted(Rtr_VoIP_Curr_Gateway_Max_Calls_Get(ios, d), Rtr_VoIP_Gateway_Max_Calls_Allowed_Create,
                    Rtr_VoIP_Gateway_Max_Calls_Allowed_Destroy);
    max_calls->call_type = 2;
    max_calls->period = 60.0;
    max_calls->max_calls = 40;
    RtrT_VoIP_Gateway_RAS_Timers *ras_timers = voice_noted(
        Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(ios, d), Rtr_VoIP_Gateway_RAS_Timers_Create, Rtr_VoIP_Gateway_RAS_Timers_Destroy);
    ras_timers->request_ttl = 120;
    ras_timers->margin = 20;
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *ras =
        voice_noted(Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(ios, d), Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create,
                    Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy);
    ras->message = plugin_text("arq");
    ras->value = 5;
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *retry =
        voice_noted(Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(ios, d), Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create,
                    Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy);
    retry->message = plugin_text("rrq");
    retry->value = 3;
    RtrT_VoIP_Gateway_Acct *acct =
        voice_noted(Rtr_VoIP_Curr_Gateway_Acct_Get(ios, d), Rtr_VoIP_Gateway_Acct_Create, Rtr_VoIP_Gateway_Acct_Destroy);
    acct->status = 1;
    acct->method = plugin_text("h323");
    plugin_append(acct->method_list_lptr, plugin_text("VOICE-ACCT"));
    RtrT_VoIP_Gateway_Voice_Class *gw_class =
        voice_noted(Rtr_VoIP_Gateway_Voice_Class_Create_Add(ios, d), Rtr_VoIP_Gateway_Voice_Class_Create,
                    Rtr_VoIP_Gateway_Voice_Class_Destroy);
    gw_class->number = 1;
    gw_class->h225_setup_timeout = 3;
    gw_class->call_start_mode = plugin_text("slow");
    gw_class->media_flow_around = 2;
    RtrT_VoIP_Gateway_VC_Codec *gw_codec = voice_noted(Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(ios, d),
                                                       Rtr_VoIP_Gateway_VC_Codec_Create, Rtr_VoIP_Gateway_VC_Codec_Destroy);
    gw_codec->preference = 1;
    gw_codec->codec = plugin_text("g711ulaw");
    gw_codec->payload = 160;

    RtrT_VoIP_GK *gk = voice_noted(Rtr_VoIP_Curr_H323_GK_Get(ios, d), Rtr_VoIP_GK_Create, Rtr_VoIP_GK_Destroy);
    gk->status = 1;
    gk->bandwidth_management = 1;
    gk->resource_low_reject = 1;
    RtrT_VoIP_GK_Zone *local =
        voice_noted(Rtr_VoIP_GK_Local_Zone_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Create, Rtr_VoIP_GK_Zone_Destroy);
    local->name = plugin_text("GK1");
    local->domain_name = plugin_text("example.com");
    local->ip_address = Rtr_Address_String_To_Value("10.4.0.5");
    local->port = 1718;
    local->inbound_gatekeeper = plugin_text("GK2");
    local->outbound_gatekeeper = plugin_text("GK3");
    RtrT_VoIP_GK_Zone *remote =
        voice_noted(Rtr_VoIP_GK_Remote_Zone_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Create, Rtr_VoIP_GK_Zone_Destroy);
    remote->name = plugin_text("GK2");
    remote->domain_name = plugin_text("example.org");
    remote->ip_address = Rtr_Address_String_To_Value("10.5.0.5");
    remote->cost = 60;
    remote->priority = 40;
    RtrT_VoIP_GK_Zone_Cluster *cluster = voice_noted(Rtr_VoIP_GK_Zone_Cluster_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Cluster_Create,
                                                     Rtr_VoIP_GK_Zone_Cluster_Destroy);
    cluster->type = 1;
    cluster->name = plugin_text("LOCAL");
    cluster->zone_or_domain_name = plugin_text("GK1");
    cluster->cost = 40;
    cluster->priority = 60;
    cluster->inbound_gatekeeper = plugin_text("GK1");
    cluster->outbound_gatekeeper = plugin_text("GK1");
    RtrT_VoIP_GK_Zone_Cluster_Member_Element *member =
        voice_noted(Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Cluster_Member_Element_Create,
                    Rtr_VoIP_GK_Zone_Cluster_Member_Element_Destroy);
    member->gatekeeper_name = plugin_text("GK9");
    member->ip_address = Rtr_Address_String_To_Value("10.4.0.9");
    member->port = 1718;
    RtrT_VoIP_GK_Zone_Prefix *zone_prefix =
        voice_noted(Rtr_VoIP_GK_Zone_Prefix_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Prefix_Create, Rtr_VoIP_GK_Zone_Prefix_Destroy);
    zone_prefix->gatekeeper_name = plugin_text("GK1");
    zone_prefix->e164_prefix = plugin_text("2...");
    prg_mem_free(zone_prefix->request_mode);
    zone_prefix->request_mode = plugin_text("Blast");
    zone_prefix->priority = 8;
    plugin_append(zone_prefix->gateway_alias_lptr, plugin_text("GW1"));
    RtrT_VoIP_GK_Technology_Prefix *tech =
        voice_noted(Rtr_VoIP_GK_Technology_Prefix_Create_Add(ios, d), Rtr_VoIP_GK_Technology_Prefix_Create,
                    Rtr_VoIP_GK_Technology_Prefix_Destroy);
    tech->prefix = plugin_text("1#");
    tech->default_technology = 1;
    plugin_append(tech->next_hop_lptr, plugin_text("GK2"));
    prg_mem_free(tech->request_mode);
    tech->request_mode = plugin_text("Blast");
    RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *no_prefix =
        voice_noted(Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(ios, d), Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create,
                    Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Destroy);
    no_prefix->ip_address = Rtr_Address_String_To_Value("10.1.1.30");
    no_prefix->port = 1721;
    RtrT_VoIP_GK_Static_Alias_Mapping *alias =
        voice_noted(Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(ios, d), Rtr_VoIP_GK_Static_Alias_Mapping_Create,
                    Rtr_VoIP_GK_Static_Alias_Mapping_Destroy);
    alias->signaling_ip_address = Rtr_Address_String_To_Value("10.1.1.31");
    alias->port = 1730;
    alias->local_gatekeeper = plugin_text("GK1");
    alias->ras_ip_address = Rtr_Address_String_To_Value("10.1.1.32");
    alias->ras_port = 1729;
    alias->node_type = 3;
    plugin_append(alias->e164_address_lptr, plugin_text("1001"));
    plugin_append(alias->h323_id_lptr, plugin_text("GW2"));
    RtrT_VoIP_GK_Endpoint *endpoint =
        voice_noted(Rtr_VoIP_GK_Endpoint_Create_Add(ios, d), Rtr_VoIP_GK_Endpoint_Create, Rtr_VoIP_GK_Endpoint_Destroy);
    endpoint->endpoint_id = plugin_text("GW1");
    endpoint->max_calls = 10;
    RtrT_VoIP_GK_Security *security =
        voice_noted(Rtr_VoIP_Curr_GK_Security_Get(ios, d), Rtr_VoIP_GK_Security_Create, Rtr_VoIP_GK_Security_Destroy);
    security->status = 1;
    security->security_suite = plugin_text("h235");
    security->default_password = plugin_text("gk-secret");
    security->password_separator = plugin_text("*");
    security->izct_password = plugin_text("izct-secret");
    security->identification_means = 3;
    plugin_append(security->tokenless_acl_lptr, plugin_text("10"));
    RtrT_VoIP_GK_Password_Groups *group = voice_noted(Rtr_VoIP_GK_Security_Password_Group_Create_Add(ios, d, "grp"),
                                                      Rtr_VoIP_GK_Password_Groups_Create, Rtr_VoIP_GK_Password_Groups_Destroy);
    group->group_name = plugin_text("grp");
    group->password_expiry_time = plugin_text("120");
    group->send_password_type = 1;
    group->receive_password_type = 1;
    group->send_password = plugin_text("send-secret");
    group->receive_password = plugin_text("receive-secret");
    RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *group_map =
        voice_noted(Rtr_VoIP_GK_Security_Pass_Group_Mapping_Create_Add(ios, d), Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Create,
                    Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Destroy);
    group_map->zone_name = plugin_text("GK2");
    group_map->password_group = plugin_text("grp");
    RtrT_VoIP_GK_Load_Balancing *balancing = voice_noted(Rtr_VoIP_Curr_GK_Load_Balancing_Get(ios, d),
                                                         Rtr_VoIP_GK_Load_Balancing_Create, Rtr_VoIP_GK_Load_Balancing_Destroy);
    balancing->status = 1;
    balancing->max_endpoints = 200;
    balancing->max_calls = 50;
    balancing->max_memory = 80;
    balancing->max_cpu = 70;
    RtrT_VoIP_GK_Bandwidth_Value *bandwidth = voice_noted(
        Rtr_VoIP_GK_Bandwidth_Values_Create_Add(ios, d), Rtr_VoIP_GK_Bandwidth_Value_Create, Rtr_VoIP_GK_Bandwidth_Value_Destroy);
    bandwidth->type = RTR_VOIP_GK_BANDWIDTH_SESSION;
    bandwidth->value = 1500.5;
    bandwidth->zone_name = plugin_text("GK1");

    RtrT_VoIP_MGCP *mgcp = voice_noted(Rtr_VoIP_Curr_MGCP_Get(ios, d), Rtr_VoIP_MGCP_Create, Rtr_VoIP_MGCP_Destroy);
    mgcp->status = 1;
    mgcp->bind_mode = 2;
    mgcp->restart_delay = 3;
    mgcp->request_timeout_min = 600;
    mgcp->request_timeout_max = 5000;
    mgcp->gateway_port = 2428;
    mgcp->router_cac = 1;
    mgcp->message_piggybacking = 0;
    mgcp->vad = 1;
    prg_mem_free(mgcp->default_package);
    mgcp->default_package = plugin_text("line-package");
    plugin_append(mgcp->package_lptr, plugin_text("rtp-package"));
    plugin_append(mgcp->host_lptr, plugin_text("10.1.1.40"));
    mgcp->switchback_mode = plugin_text("graceful");
    mgcp->switchback_value = plugin_text("30");
    mgcp->ccm_mgcp_communication = 1;
    mgcp->fallback = 1;
    mgcp->source_interface = plugin_text("Loopback0");
    prg_mem_free(mgcp->default_codec);
    mgcp->default_codec = plugin_text("g729r8");
    mgcp->packetization_period = 20;
    RtrT_VoIP_MGCP_Call_Agent *agent = voice_noted(Rtr_VoIP_MGCP_Call_Agent_Create_Add(ios, d), Rtr_VoIP_MGCP_Call_Agent_Create,
                                                   Rtr_VoIP_MGCP_Call_Agent_Destroy);
    agent->host_identifier = plugin_text("10.1.1.41");
    agent->port = 2427;
    prg_mem_free(agent->service_type);
    agent->service_type = plugin_text("NCS");
    agent->version = plugin_text("1.0");

    RtrT_VoIP_SIP *sip = voice_noted(Rtr_VoIP_Curr_SIP_Get(ios, d), Rtr_VoIP_SIP_Create, Rtr_VoIP_SIP_Destroy);
    sip->status = 1;
    sip->source_interface = plugin_text("Loopback0");
    sip->bind_mode = 1;
    sip->registrar_request_timeout = 1000;
    sip->registrar_retries = 5;
    sip->redirection = 1;
    RtrT_VoIP_SIP_Registrar *registrar =
        voice_noted(Rtr_VoIP_SIP_Registrar_Create_Add(ios, d), Rtr_VoIP_SIP_Registrar_Create, Rtr_VoIP_SIP_Registrar_Destroy);
    registrar->identifier = plugin_text("ipv4:10.1.1.20");
    registrar->transport = 1;
    registrar->expiry_timer = 600;
    registrar->secondary = 1;
    RtrT_VoIP_SIP_Timers *timer =
        voice_noted(Rtr_VoIP_SIP_Timers_Create_Add(ios, d), Rtr_VoIP_SIP_Timers_Create, Rtr_VoIP_SIP_Timers_Destroy);
    timer->type = plugin_text("trying");
    timer->value = 400;
    RtrT_VoIP_SIP_Server *sip_server =
        voice_noted(Rtr_VoIP_SIP_Server_Create_Add(ios, d), Rtr_VoIP_SIP_Server_Create, Rtr_VoIP_SIP_Server_Destroy);
    sip_server->host_identifier = plugin_text("dns:sip.example.com");
    sip_server->port = 5061;
    RtrT_VoIP_SIP_SRST *srst =
        voice_noted(Rtr_VoIP_Curr_SIP_SRST_Get(ios, d), Rtr_VoIP_SIP_SRST_Create, Rtr_VoIP_SIP_SRST_Destroy);
    srst->status = 1;
    srst->expiry_max = 1800;
    srst->expiry_min = 120;
    RtrT_VoIP_SIP_SRST_Registration *pool =
        voice_noted(Rtr_VoIP_SIP_SRST_Registration_Create_Add(ios, d), Rtr_VoIP_SIP_SRST_Registration_Create,
                    Rtr_VoIP_SIP_SRST_Registration_Destroy);
    pool->pool_id = 1;
    pool->preference = 2;
    prg_mem_free(pool->application);
    pool->application = plugin_text("SIP-APP");
    pool->max_registrations = 25;
    RtrT_VoIP_SIP_SRST_Regt_ID *regt_id = voice_noted(Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(ios, d),
                                                      Rtr_VoIP_SIP_SRST_Regt_ID_Create, Rtr_VoIP_SIP_SRST_Regt_ID_Destroy);
    regt_id->network_address = plugin_text("10.70.0.0");
    regt_id->mask = plugin_text("255.255.0.0");
    regt_id->mac_address = plugin_text("0000.0c12.3457");
    RtrT_VoIP_SIP_SRST_Regt_Proxy *proxy = voice_noted(Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(ios, d),
                                                       Rtr_VoIP_SIP_SRST_Regt_Proxy_Create, Rtr_VoIP_SIP_SRST_Regt_Proxy_Destroy);
    proxy->host_identifier = plugin_text("10.1.1.50");
    proxy->preference = 1;
    proxy->alternate_ip_address = plugin_text("10.1.1.51");
    proxy->monitoring_method = 2;
    RtrT_VoIP_Dial_Peer_Voice_Class *pool_class =
        voice_noted(Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add(ios, d), Rtr_VoIP_Dial_Peer_Voice_Class_Create,
                    Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
    pool_class->type = plugin_text("codec");
    pool_class->tag = plugin_text("2");
    RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *handling =
        voice_noted(Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create_Add(ios, d),
                    Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create, Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Destroy);
    handling->tag = plugin_text("1");
    handling->phone_number_pattern = plugin_text("20..");
    handling->preference = 3;
    handling->huntstop = 1;
    RtrT_VoIP_SIP_SRST_Translation *translation =
        voice_noted(Rtr_VoIP_SIP_SRST_Translations_Create_Add(ios, d), Rtr_VoIP_SIP_SRST_Translation_Create,
                    Rtr_VoIP_SIP_SRST_Translation_Destroy);
    translation->rule_tag = plugin_text("10");
    translation->target = 1;
    RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *pstn =
        voice_noted(Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(ios, d), Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create,
                    Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Destroy);
    pstn->tag = 4;
    pstn->pattern = plugin_text("30..");
    pstn->alternate_target_number = plugin_text("5552000");
    pstn->preference = 2;
    RtrT_VoIP_SIP_SRST_Call_Restr *restriction = voice_noted(
        Rtr_VoIP_SIP_SRST_COR_Create_Add(ios, d), Rtr_VoIP_SIP_SRST_Call_Restr_Create, Rtr_VoIP_SIP_SRST_Call_Restr_Destroy);
    restriction->direction = 1;
    restriction->list_name = plugin_text("LOCAL-ONLY");
    restriction->list_number = 4;
    restriction->starting_number = plugin_text("2000");
    restriction->ending_number = plugin_text("2999");
    restriction->is_default = 1;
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

/* A network record's own allocation: the interface records release theirs whole. */
void ipx_network_free(RtrT_IPX_Interface_Network *net) {
    if (!net) return;
    prg_mem_free(net->address);
    prg_mem_free(net);
}

RtrT_IPX_Interface_Network *ipx_network(const char *address, int32_t encapsulation) {
    RtrT_IPX_Interface_Network *net = made(Rtr_IPX_Interface_Network_Create, ipx_network_free);
    Rtr_IPX_Interface_Network_Address_Set(net, address);
    Rtr_IPX_Interface_Network_Encap_Type_Set(net, encapsulation);
    return net;
}

/* A per-AS value's own allocation: a fresh one holds no block. */
void ipx_as_value_free(RtrT_IPX_Interface_EIGRP_As_Value *pair) {
    if (!pair) return;
    prg_mem_free(pair->value);
    prg_mem_free(pair);
}

/* A redistribution record with every source flag set (connected, static, RIP, EIGRP, NLSP) and
 * one EIGRP AS, a block of one integer, as the plugins fill it. */
RtrT_IPX_Rte_Proto_Redist *ipx_redist(int32_t eigrp_as) {
    RtrT_IPX_Rte_Proto_Redist *redist = made(Rtr_IPX_Rte_Proto_Redist_Create, Rtr_IPX_Rte_Proto_Redist_Destroy);
    for (int32_t &flag : redist->value) flag = 1;
    auto *as = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    *as = eigrp_as;
    plugin_append(redist->elem_lptr, as);
    return redist;
}

/* IPX routing with static routes, RIP, EIGRP and SAP, access lists, and the interfaces' networks
 * and settings. */
void build_ipx(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_IPX *ipx = noted(Rtr_Description_IPX_Instance_Get(d), Rtr_IPX_Create, Rtr_IPX_Destroy);
    Rtr_IPX_Status_Set(ipx, 1);
    Rtr_IPX_Router_Id_From_String_Set(ipx, "0000.0c12.3456");
    Rtr_IPX_Maximum_Hops_Set(ipx, 15);
    Rtr_IPX_Default_Route_Set(ipx, 0);
    Rtr_IPX_Type20_Broadcast_Helped_Set(ipx, 1);
    RtrT_IPX_Static_Route *route = made(Rtr_IPX_Static_Route_Create, Rtr_IPX_Static_Route_Destroy);
    Rtr_IPX_Static_Route_Network_From_String_Set(route, "BB2");
    Rtr_IPX_Static_Route_Mask_From_String_Set(route, "FFFF0000");
    Rtr_IPX_Static_Route_Next_Hop_From_String_Set(route, "10.0000.0c01.2345");
    Rtr_IPX_Static_Route_Tick_Delay_Set(route, 7);
    Rtr_IPX_Static_Route_Hop_Count_Set(route, 2);
    Rtr_IPX_Static_Route_Floating_Set(route, 1);
    Rtr_IPX_Static_Route_Append(ipx, route);
    RtrT_IPX_ACL_Entry *acl_entry = made(Rtr_IPX_ACL_Entry_Create, Rtr_IPX_ACL_Entry_Destroy);
    acl_entry->action = 2;
    acl_entry->src_network = plugin_text("AA2");
    acl_entry->src_mask = plugin_text("FFFFFF00");
    acl_entry->dst_network = plugin_text("AA1");
    acl_entry->dst_mask = plugin_text("FFFFFFFF");
    RtrT_IPX_ACL *acl = noted(Rtr_Description_IPX_ACL_By_Label_Get(d, "800"), Rtr_IPX_ACL_Create, Rtr_IPX_ACL_Destroy);
    Rtr_IPX_ACL_Define(acl);
    Rtr_IPX_ACL_Reference(acl);
    plugin_append(acl->entry_lptr, acl_entry);
    RtrT_IPX_ACL_Extended_Entry *extended = made(Rtr_IPX_ACL_Extended_Entry_Create, Rtr_IPX_ACL_Extended_Entry_Destroy);
    extended->action = 2;
    extended->protocol = 17;
    extended->log = 1;
    extended->src_network = plugin_text("AA1");
    extended->src_mask = plugin_text("FFFFFF00");
    extended->src_socket = plugin_text("any");
    extended->dst_network = plugin_text("BB2");
    extended->dst_mask = plugin_text("FFFF0000");
    extended->dst_socket = plugin_text("451");
    plugin_append(
        noted(Rtr_Description_IPX_ACL_Extended_By_Label_Get(d, "900"), Rtr_IPX_ACL_Extended_Create, Rtr_IPX_ACL_Extended_Destroy)
            ->entry_lptr,
        extended);
    RtrT_IPX_ACL_SAP_Entry *sap_entry = made(Rtr_IPX_ACL_SAP_Entry_Create, Rtr_IPX_ACL_SAP_Entry_Destroy);
    sap_entry->action = 2;
    sap_entry->network = plugin_text("AA1");
    sap_entry->mask = plugin_text("FFFFFF00");
    sap_entry->service_type = plugin_text("4");
    sap_entry->server_name = plugin_text("FS1");
    plugin_append(
        noted(Rtr_Description_IPX_ACL_SAP_By_Label_Get(d, "1000"), Rtr_IPX_ACL_SAP_Create, Rtr_IPX_ACL_SAP_Destroy)->entry_lptr,
        sap_entry);

    RtrT_IPX_RIP *ipx_rip = noted(Rtr_IPX_RIP_Instance_Get(ipx), Rtr_IPX_RIP_Create, Rtr_IPX_RIP_Destroy);
    Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(ipx_rip, "1000");
    Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set(ipx_rip, "1000");
    Rtr_IPX_RIP_Send_Route_Filter_Set(ipx_rip, "800");
    Rtr_IPX_RIP_Receive_Route_Filter_Set(ipx_rip, "800");
    noted(ipx_rip->route_filter, Rtr_IPX_ACL_Filter_Create, Rtr_IPX_ACL_Filter_Destroy);
    noted(ipx_rip->periodic_sap_filter, Rtr_IPX_SAP_Filter_Create, Rtr_IPX_SAP_Filter_Destroy);
    Rtr_IPX_RIP_Status_Set(ipx_rip, 0); /* `no ipx router rip` */
    ipx_rip->redist = ipx_redist(10);
    RtrT_IPX_EIGRP *eigrp = noted(Rtr_IPX_EIGRP_Instance_Get(ipx), Rtr_IPX_EIGRP_Create, Rtr_IPX_EIGRP_Destroy);
    Rtr_IPX_EIGRP_Status_Set(eigrp, 1);
    RtrT_IPX_EIGRP_Process *process = made(Rtr_IPX_EIGRP_Create_AS, Rtr_IPX_EIGRP_Destroy_AS, 10);
    Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(process, "800");
    Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Set(process, "1000");
    Rtr_IPX_EIGRP_Process_Network_Append(process, "AA1");
    process->redist = ipx_redist(20);
    Rtr_IPX_EIGRP_Process_Append(eigrp, process);
    RtrT_IPX_SAP *sap = noted(Rtr_IPX_SAP_Instance_Get(ipx), Rtr_IPX_SAP_Create, Rtr_IPX_SAP_Destroy);
    Rtr_IPX_SAP_Default_Output_Delay_Set(sap, 0);
    RtrT_IPX_SAP_Static_Route *sap_route = made(Rtr_IPX_SAP_Static_Route_Create, Rtr_IPX_SAP_Static_Route_Destroy);
    Rtr_IPX_SAP_Static_Route_Service_Type_Set(sap_route, "4");
    Rtr_IPX_SAP_Static_Route_Name_Set(sap_route, "FS1");
    Rtr_IPX_SAP_Static_Route_Address_Set(sap_route, "AA1.0000.0c01.2346");
    Rtr_IPX_SAP_Static_Route_Socket_Set(sap_route, "451");
    Rtr_IPX_SAP_Static_Route_Hop_Count_Set(sap_route, 2);
    Rtr_IPX_SAP_Static_Route_Append(sap, sap_route);

    int32_t n = 0;
    for (RtrT_Interface *intf : {p.intf.physical, p.intf.physical_sub, p.intf.serial}) {
        RtrT_IPX_Interface *x = noted(Rtr_Description_IPX_Interface_By_Name_Get(d, Rtr_Interface_Name_Get(intf)),
                                      Rtr_IPX_Interface_Create, Rtr_IPX_Interface_Destroy);
        const std::string net = "AA" + std::to_string(++n);
        Rtr_IPX_Interface_Primary_Network_Set(x, ipx_network(net.c_str(), 3));
        RtrT_IPX_Interface_Network *secondary = ipx_network(("C" + net).c_str(), 1);
        secondary->status = 0; /* `ipx down` on the secondary network */
        Rtr_IPX_Interface_Secondary_Network_Append(x, secondary);
        /* The second routing module's own networks (`alt ipx network ...`). */
        Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Set(x, ipx_network(("D" + net).c_str(), 6));
        Rtr_IPX_Interface_DMSFC_Alt_Secondary_Network_Append(x, ipx_network(("E" + net).c_str(), 5));
        Rtr_IPX_Interface_Helper_Address_Set(x, "BB.ffff.ffff.ffff");
        Rtr_IPX_Interface_Helper_Address_List_Set(x, "900");
        Rtr_IPX_Interface_Receive_Packet_Filter_Set(x, "800");
        Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(x, "800");
        Rtr_IPX_Interface_Metric_Delay_Set(x, 4);
        Rtr_IPX_Interface_Type_20_Propagation_Set(x, 1);
        RtrT_IPX_Interface_RIP *rip =
            noted(Rtr_IPX_Interface_RIP_Settings_Get(x), Rtr_IPX_Interface_RIP_Create, Rtr_IPX_Interface_RIP_Destroy);
        Rtr_IPX_Interface_RIP_Status_Set(rip, 1);
        Rtr_IPX_Interface_RIP_Update_Interval_Set(rip, 30);
        Rtr_IPX_Interface_RIP_Response_Delay_Set(rip, 55);
        Rtr_IPX_Interface_RIP_Multiplier_Set(rip, 3);
        Rtr_IPX_Interface_RIP_Max_Packetsize_Set(rip, 1500);
        Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(rip, "800");
        Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set(rip, "1000");
        Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set(rip, net.c_str());
        RtrT_IPX_Interface_EIGRP *ei =
            noted(Rtr_IPX_Interface_EIGRP_Settings_Get(x), Rtr_IPX_Interface_EIGRP_Create, Rtr_IPX_Interface_EIGRP_Destroy);
        Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(ei, 10);
        Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(ei, 10, 7);
        Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(ei, 10, 0);
        Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(ei, 10, 1);
        Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set(ei, "1000");
        Rtr_IPX_Interface_EIGRP_Holdtime_Set(ei, 10, 21);
        Rtr_IPX_Interface_EIGRP_Holddown_Set(ei, 10, 6);
        Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Set(ei, 10, 40);
        Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set(ei, "800");
        for (PrgT_List *values : {ei->hello_interval_lptr, ei->hold_time_lptr, ei->holddown_lptr, ei->bandwidth_percent_lptr,
                                  ei->split_horizon_lptr, ei->sap_incremental_lptr})
            for (int32_t i = 0; i < prg_list_size(values); ++i)
                noted(static_cast<RtrT_IPX_Interface_EIGRP_As_Value *>(prg_list_access(values, i)),
                      Rtr_IPX_Interface_EIGRP_As_Value_Create, ipx_as_value_free);
        RtrT_IPX_Interface_SAP *si =
            noted(Rtr_IPX_Interface_SAP_Settings_Get(x), Rtr_IPX_Interface_SAP_Create, Rtr_IPX_Interface_SAP_Destroy);
        Rtr_IPX_Interface_SAP_Input_Filter_Set(si, "1000");
        Rtr_IPX_Interface_SAP_Update_Interval_Set(si, 30);
        Rtr_IPX_Interface_SAP_Multiplier_Set(si, 4);
        Rtr_IPX_Interface_SAP_Split_Horizon_Set(si, 1);
        Rtr_IPX_Interface_SAP_Helper_Address_Set(si, "BB.ffff.ffff.ffff");
        Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Set(si, 0);
        Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set(si, "1000");
        Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set(si, "1000");
    }
}

/* The TE parameters the LSP object test fills (defined with it below). */
RtrT_MPLS_TE_Params *full_te_params(int32_t hop_limit);

/* `full_te_params(hop_limit)` with its record and sub-records noted. */
RtrT_MPLS_TE_Params *noted_te_params(int32_t hop_limit) {
    RtrT_MPLS_TE_Params *te = noted(full_te_params(hop_limit), Rtr_MPLS_TE_Parameters_Create, Rtr_MPLS_TE_Parameters_Destroy);
    noted(te->forwarding_adj, Rtr_MPLS_LSP_Forwarding_Adj_Create, Rtr_MPLS_LSP_Forwarding_Adj_Destroy);
    noted(te->auto_bw, RtrT_MPLS_LSP_TE_Auto_BW_Create, RtrT_MPLS_LSP_TE_Auto_BW_Destroy)->adjustment_interval = 3600;
    return te;
}

/* A class-based bandwidth, noted against one of class 0 with no bandwidth: its Create takes
 * both values, so that twin stands for a record nothing filled. */
RtrT_Class_Based_BW *class_bw(RtrT_MPLS_Class_Type class_type, double bandwidth) {
    return noted(
        rtr_class_bw_create(class_type, bandwidth), [] { return rtr_class_bw_create(0, 0.0); },
        [](RtrT_Class_Based_BW *bw) { prg_mem_free(bw); });
}

/* An LSP with every setting: `one_to_one` gives it one-to-one fast reroute with detour
 * constraints and a configured explicit path, else many-to-one link protection, inherited
 * detour class strings, auto-policing off and a dynamic path. */
RtrT_MPLS_LSP *full_lsp(const char *name, const char *tag, bool one_to_one) {
    RtrT_MPLS_LSP *lsp = made(Rtr_MPLS_LSP_Create, Rtr_MPLS_LSP_Destroy);
    Rtr_MPLS_LSP_Name_Set(lsp, name);
    Rtr_MPLS_LSP_Tag_Set(lsp, tag);
    Rtr_MPLS_LSP_Src_Intf_Name_Set(lsp, "Loopback0");
    lsp->src_address = Rtr_Address_String_To_Value("10.4.0.1");
    lsp->dest_address = Rtr_Address_String_To_Value(one_to_one ? "10.4.0.2" : "10.4.0.3");
    RtrT_Address *fec = made(Rtr_Address_Create, Rtr_Address_Destroy);
    Rtr_Address_Parse(one_to_one ? "10.1.0.0" : "10.2.0.0", "255.255.0.0", fec);
    plugin_append(lsp->fec_prefixes, fec);
    lsp->announce_igp_shortcuts = one_to_one ? 1 : 2;
    lsp->metric_value = 12;
    lsp->metric_type = one_to_one ? 2 : 1;
    lsp->cspf_path_selection = one_to_one ? 1 : 2;
    lsp->te_params = noted_te_params(8);
    lsp->retry_timer = 15.0;
    lsp->retry_attempts = 5;
    lsp->hot_standby = 1;
    lsp->protection_scheme = one_to_one ? 1 : 0;
    lsp->many_to_one_scheme = one_to_one ? 1 : 0;
    lsp->detour_params =
        made(Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create, Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Destroy);
    lsp->detour_params->hop_limit = 3;
    lsp->detour_params->use_class_string_a = one_to_one ? 1 : 0;
    lsp->detour_params->use_class_string_b = one_to_one ? 1 : 0;
    plugin_append(lsp->detour_params->resource_classes_a, plugin_text("gold"));
    plugin_append(lsp->detour_params->resource_classes_b, plugin_text("silver"));
    lsp->detour_params->include_all = one_to_one ? 0 : 1;
    lsp->detour_params->resource_class_type = 2;
    plugin_append(lsp->detour_params->class_based_bw, class_bw(2, 20.0));
    lsp->backup_bw = made(Rtr_MPLS_LSP_Backup_BW_Create, [](RtrT_MPLS_LSP_Backup_BW *bw) { prg_mem_free(bw); });
    *lsp->backup_bw = RtrT_MPLS_LSP_Backup_BW{1000, one_to_one ? 500 : -2, 2000};
    lsp->object_id = 42;
    lsp->revert_timer = one_to_one ? 30 : 0;
    lsp->adaptive = 1;
    lsp->ldp_tunneling = 1;
    lsp->policing = made(Rtr_MPLS_LSP_Policing_Create, Rtr_MPLS_LSP_Policing_Destroy);
    lsp->policing->filter = plugin_text("police-in");
    lsp->policing->auto_policing = one_to_one ? 1 : 0;
    lsp->load_share = 40;
    RtrT_MPLS_LSP_Path *path = made(Rtr_MPLS_LSP_Path_Create, Rtr_MPLS_LSP_Path_Destroy);
    Rtr_MPLS_LSP_Path_Path_Name_Set(path, one_to_one ? "via-core" : "dynamic");
    path->path_type = one_to_one ? 1 : 0;
    path->priority = one_to_one ? 1 : 2;
    path->hot_standby = 1;
    path->adaptive = 1;
    path->te_params = noted_te_params(4);
    path->te_params->cspf_disabled = 1;
    path->te_params->include_all = 1;
    plugin_append(lsp->paths, path);
    RtrT_LSP_Route_Data *route = made(Rtr_MPLS_LSP_Operational_Route_Data_Create, Rtr_MPLS_LSP_Operational_Route_Data_Destroy);
    route->ip_address = plugin_text("10.0.0.2");
    route->address_family = plugin_text("inet");
    plugin_append(lsp->operational_routes, route);
    return lsp;
}

/* The MPLS process with resource classes, DiffServ-TE, explicit paths, LSPs and TE flooding;
 * the RSVP process with authentication, a neighbour and graceful restart; the LDP process with
 * targeted hellos, neighbours and label rules. */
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
    m->te_auto_bw = made(Rtr_MPLS_TE_Auto_BW_Create, Rtr_MPLS_TE_Auto_BW_Destroy);
    m->te_auto_bw->enabled = 1;
    m->te_auto_bw->sampling_interval = 600;
    m->cspf_params = made(Rtr_MPLS_CSPF_Parameters_Create, Rtr_MPLS_CSPF_Parameters_Destroy);
    m->cspf_params->optimization_metric = 2;
    m->reoptimization_time = 1800.0;
    m->cleanup_delay = 30.0;
    m->installation_delay = 10.0;
    plugin_append(m->te_router_secondary_ids, plugin_text("10.4.0.9"));
    RtrT_MPLS_Resource_Class *rc = made(Rtr_MPLS_Resource_Class_Create, Rtr_MPLS_Resource_Class_Destroy);
    Rtr_MPLS_Resource_Class_Name_Set(rc, "gold");
    rc->bit_number = 5;
    plugin_append(m->resource_classes, rc);
    plugin_append(m->auto_policing, noted(Rtr_MPLS_Auto_Policing_Create(4, 3), Rtr_MPLS_Auto_Policing_Create,
                                          Rtr_MPLS_Auto_Policing_Destroy, 0, 0));
    m->dste_params = made(Rtr_MPLS_DSTE_Param_Create, Rtr_MPLS_DSTE_Param_Destroy);
    m->dste_params->bandwidth_model = 2;
    m->dste_params->mode = 1;
    plugin_append(m->dste_params->te_classes,
                  noted(Rtr_MPLS_TE_Class_Create(1, 1, 3), Rtr_MPLS_TE_Class_Create, Rtr_MPLS_TE_Class_Destroy, 0, 0, 0));
    plugin_append(m->class_based_bw, class_bw(4, 50.0));
    RtrT_MPLS_Named_Path *path = made(Rtr_MPLS_Named_Path_Create, Rtr_MPLS_Named_Path_Destroy);
    Rtr_MPLS_Named_Path_Path_Name_Set(path, "via-core");
    plugin_append(path->next_hops, mpls_hop("10.0.0.10", 1, 10));
    plugin_append(path->next_hops, mpls_hop("10.0.0.20", 0, 20));
    plugin_append(m->named_paths, path);
    plugin_append(m->lsps, full_lsp("to.pe2", "T-PE2", true));
    plugin_append(m->lsps, full_lsp("to.pe3", "T-PE3", false));
    m->te_flooding = made(Rtr_MPLS_TE_Flooding_Create, Rtr_MPLS_TE_Flooding_Destroy);
    const RtrT_Address_Value area = Rtr_Address_String_To_Value("0.0.0.1");
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "1", area, "T-PE2", 10);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, "core", 1, "T-PE2", 10);
    RtrT_MPLS_TE_OSPF_Flooding_Info *ospf =
        noted(Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access(m->te_flooding, "1", area, "T-PE2"),
              Rtr_MPLS_TE_OSPF_Flooding_Create, Rtr_MPLS_TE_OSPF_Flooding_Destroy);
    RtrT_MPLS_TE_ISIS_Flooding_Info *isis =
        noted(Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access(m->te_flooding, "core", 1, "T-PE2"),
              Rtr_MPLS_TE_ISIS_Flooding_Create, Rtr_MPLS_TE_ISIS_Flooding_Destroy);
    for (RtrT_MPLS_TE_LSP_Flooding_Info *lsp_flooding :
         {ospf ? ospf->lsp_flooding : nullptr, isis ? isis->lsp_flooding : nullptr})
        noted(lsp_flooding, Rtr_MPLS_TE_LSP_Flooding_Create, Rtr_MPLS_TE_LSP_Flooding_Destroy);

    RtrT_RSVP_Instance *rsvp = noted(Rtr_RSVP_instance_get(p.desc), Rtr_RSVP_Instance_Create, Rtr_RSVP_Instance_Destroy);
    rsvp->lifetime_multiplier = 4;
    rsvp->refresh_interval = 45.0;
    rsvp->preemption = 1;
    rsvp->auth_params = noted(Rtr_RSVP_Auth_Params_Create(RTRC_DEFAULT_VALUES_CISCO_IOS), Rtr_RSVP_Auth_Params_Create,
                              Rtr_RSVP_Auth_Params_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    rsvp->auth_params->status = 1;
    rsvp->auth_params->key_chain = plugin_text("RSVP-KEYS");
    rsvp->auth_params->life_time = 1800;
    rsvp->auth_params->window_size = 16;
    rsvp->graceful_restart =
        made(Rtr_RSVP_Graceful_Restart_Params_Create, Rtr_RSVP_Graceful_Restart_Params_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
    rsvp->graceful_restart->status = 1;
    rsvp->graceful_restart->restart_time = 90;
    rsvp->graceful_restart->interface_based = 1;
    rsvp->graceful_restart->refresh_interval = 10000;
    rsvp->graceful_restart->refresh_misses = 4;
    rsvp->prefix_filter_acl = plugin_text("RSVP-PREFIXES");
    rsvp->default_deny_action = 0;
    RtrT_RSVP_Neighbor *neighbor = made(Rtr_RSVP_Neighbor_Create, Rtr_RSVP_Neighbor_Destroy);
    neighbor->address = plugin_text("10.0.0.2");
    neighbor->auth_params = noted(Rtr_RSVP_Auth_Params_Create(RTRC_DEFAULT_VALUES_CISCO_IOS), Rtr_RSVP_Auth_Params_Create,
                                  Rtr_RSVP_Auth_Params_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS);
    neighbor->auth_params->status = 0;
    plugin_append(rsvp->neighbors, neighbor);

    RtrT_MPLS_LDP_Instance *ldp = made(Rtr_LDP_Instance_Create, Rtr_LDP_Instance_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
    m->ldp_instance = ldp;
    ldp->router_id = plugin_text("10.4.0.1");
    ldp->keepalive_interval = 20.0;
    ldp->hold_time = 60.0;
    plugin_append(ldp->import_policies, plugin_text("LDP-IN"));
    plugin_append(ldp->export_policies, plugin_text("LDP-OUT"));
    ldp->link_hello_interval = 5.0;
    ldp->link_hello_hold_time = 15.0;
    ldp->targeted_hello = made(Rtr_LDP_Targeted_Hello_Parameters_Create, Rtr_LDP_Targeted_Hello_Parameters_Destroy);
    ldp->targeted_hello->receive_filter = plugin_text("LDP-PEERS");
    ldp->targeted_hello->interval = 10.0;
    ldp->targeted_hello->hold_time = 90.0;
    ldp->backoff_initial_delay = 30.0;
    ldp->backoff_maximum_delay = 300.0;
    ldp->graceful_restart = 1;
    ldp->reconnect_timeout = 180;
    ldp->forwarding_state_holdtime = 600;
    ldp->igp_sync_delay = 30;
    ldp->maximum_interfaces = 64;
    ldp->session_protection = 1;
    ldp->session_protection_duration = 60;
    ldp->session_protection_peers = plugin_text("LDP-PEERS");
    ldp->signalling_dscp = 46;
    RtrT_MPLS_LDP_Neighbor_Configs *ldp_neighbor =
        made(Rtr_MPLS_LDP_Neighbor_Configs_Create, Rtr_MPLS_LDP_Neighbor_Configs_Destroy);
    ldp_neighbor->neighbor = plugin_text("10.0.0.3");
    ldp_neighbor->password = plugin_text("ldp-key");
    ldp_neighbor->password_type = 7;
    ldp_neighbor->targeted_hellos = 2;
    plugin_append(ldp->neighbor_configs, ldp_neighbor);
    ldp->label_configs = made(Rtr_MPLS_LDP_Label_Configs_Create, Rtr_MPLS_LDP_Label_Configs_Destroy);
    RtrT_MPLS_LDP_Label_Exp_Null_Configs *explicit_null =
        made(Rtr_MPLS_LDP_Label_Exp_Null_Configs_Create, Rtr_MPLS_LDP_Label_Exp_Null_Configs_Destroy);
    explicit_null->for_route = plugin_text("EXP-NULL-ROUTES");
    explicit_null->to_peer = plugin_text("EXP-NULL-PEERS");
    plugin_append(ldp->label_configs->explicit_null, explicit_null);
    RtrT_MPLS_LDP_Label_Accept_Configs *accept =
        made(Rtr_MPLS_LDP_Label_Accepts_Configs_Create, Rtr_MPLS_LDP_Label_Accepts_Configs_Destroy);
    accept->for_prefix_acl = plugin_text("ACCEPT-PREFIXES");
    accept->from_peer = plugin_text("10.0.0.3");
    plugin_append(ldp->label_configs->accept, accept);
    RtrT_MPLS_LDP_Label_Advertise_Configs *advertise =
        made(Rtr_MPLS_LDP_Label_Advertise_Configs_Create, Rtr_MPLS_LDP_Label_Advertise_Configs_Destroy);
    advertise->status = 1;
    advertise->for_route = plugin_text("ADV-ROUTES");
    advertise->to_peer = plugin_text("ADV-PEERS");
    advertise->interface = plugin_text("Loopback0");
    plugin_append(ldp->label_configs->advertise, advertise);
    plugin_append(ldp->label_configs->allocate, plugin_text("host-routes"));
}

RtrT_Policy_Match *policy_match(RtrT_Policy_Term *t, int32_t kind, int32_t direction) {
    RtrT_Policy_Match *m = made(Rtr_Policy_Match_Create, Rtr_Policy_Match_Destroy);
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
    RtrT_Policy *map = noted(Rtr_Description_Policy_By_Label_Get(p.desc, "RM-OUT"), Rtr_Policy_Create, Rtr_Policy_Destroy);
    map->default_action = RTRC_POLICY_ACTION_DENY;
    RtrT_Policy_Term *term = made(Rtr_Policy_Term_Create, Rtr_Policy_Term_Destroy);
    Rtr_Policy_Term_Name_Set(term, "10");
    term->term_action = RTRC_POLICY_ACTION_PERMIT;
    plugin_append(map->term_lptr, term);
    const auto match = [term](int32_t kind, int32_t direction) { return policy_match(term, kind, direction); };
    const auto action = [](PrgT_List *&actions, int32_t kind) { return policy_action(actions, kind); };
    /* A match's slots are unions of a text with lists, addresses and numbers, and the field dump
     * prints a slot's text member whatever the slot holds: matches are not noted (an action is,
     * through the one whose first slot holds its text). */
    RtrT_Policy_Match *destination = match(RTRC_POLICY_MATCH_DESTINATION, 2);
    plugin_append(destination->slot1.lptr, plugin_text("PL-IN"));
    plugin_append(destination->slot2.lptr, plugin_text("101"));
    match(RTRC_POLICY_MATCH_NEXT_HOP, 1)->slot3.text = plugin_text("10.1.0.2");
    plugin_append(match(RTRC_POLICY_MATCH_INTERFACE, 0)->slot1.lptr, plugin_text("GigabitEthernet0/0"));
    match(RTRC_POLICY_MATCH_COMMUNITY_LIST, 0)->slot1.text = plugin_text("1");
    match(RTRC_POLICY_MATCH_ORIGIN, 0)->slot1.value = 0;
    RtrT_Policy_Match *length = match(RTRC_POLICY_MATCH_PACKET_LENGTH, 1);
    length->slot1.pair[0] = 2;
    length->slot1.pair[1] = 1000;
    RtrT_Policy_Action *metric = action(term->action_lptr, RTRC_POLICY_SET_METRIC);
    metric->slot[0].pair[0] = 0;
    metric->slot[0].pair[1] = 20;
    RtrT_Policy_Action *community = action(term->action_lptr, RTRC_POLICY_SET_COMMUNITY);
    community->slot[0].value = 4;
    community->slot[1].text = plugin_text("65000:100");
    RtrT_Policy_Action *origin = action(term->action_lptr, RTRC_POLICY_SET_ORIGIN);
    origin->slot[0].pair[0] = 0;
    origin->slot[0].pair[1] = 65001;
    RtrT_Policy_Action *prepend = action(term->action_lptr, RTRC_POLICY_SET_AS_PATH);
    prepend->slot[0].value = 1;
    prepend->slot[1].text = plugin_text("65000 65000");
    RtrT_Policy_Action *eigrp = action(term->action_lptr, RTRC_POLICY_SET_EIGRP_METRIC);
    const double parts[] = {10000, 100, 255, 1, 1500};
    for (int i = 0; i < 5; ++i) eigrp->slot[1 + 2 * i].real = parts[i];
    RtrT_Policy_Action *tag = action(term->action_lptr, RTRC_POLICY_SET_ROUTE_TAG);
    tag->slot[0].pair[0] = 77;
    tag->slot[0].pair[1] = 3;
    RtrT_Policy_Action *type = action(term->action_lptr, RTRC_POLICY_SET_METRIC_TYPE);
    type->slot[0].pair[1] = 0;
    RtrT_Policy_Action *set_next_hop = action(term->action_lptr, RTRC_POLICY_SET_NEXT_HOP);
    set_next_hop->slot[0].text = plugin_text("10.1.0.254");
    noted(set_next_hop, Rtr_Policy_Action_Create, Rtr_Policy_Action_Destroy);
    RtrT_Policy_Action *preference = action(map->default_set_action_lptr, RTRC_POLICY_SET_LOCAL_PREF);
    preference->slot[0].pair[0] = 5;
    preference->slot[0].pair[1] = 200;
    for (RtrT_Interface *intf : p.intf.numbered()) intf->policy_routing_policy = map;
    p.desc->local_policy_ptr = map;
}

/* Pseudowire classes, VFIs, cross-connect groups, L2TP classes and the cross-connect record.
 * Records whose Create takes their name are noted against a nameless twin. */
void build_l2vpn(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    const RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    /* One class prefers an interface, the other a peer (written only without an interface). */
    for (const bool by_interface : {true, false}) {
        RtrT_Pwire_Class *pw = noted(Rtr_Pwire_Class_Create(by_interface ? "PW-1" : "PW-2", ios), Rtr_Pwire_Class_Create,
                                     Rtr_Pwire_Class_Destroy, static_cast<const char *>(nullptr), ios);
        pw->encapsulation = plugin_text(by_interface ? "l2tpv3" : "mpls");
        pw->path_mtu_discovery = 1;
        pw->tos = 5;
        pw->df_bit = 1;
        pw->ttl = 64;
        pw->sequencing = 3;
        pw->fallback_disabled = by_interface ? 1 : 0;
        if (by_interface) {
            pw->preferred_interface = plugin_text("Loopback0");
        } else {
            pw->preferred_peer_1 = plugin_text("10.0.0.5");
            pw->preferred_peer_2 = plugin_text("10.0.0.7");
        }
        plugin_append(d->pwire_class_lptr, pw);
    }
    RtrT_Vfi *vfi = noted(Rtr_Vfi_Create("VFI-1", ios), Rtr_Vfi_Create, Rtr_Vfi_Destroy, static_cast<const char *>(nullptr), ios);
    vfi->vlan_id = 30;
    vfi->bridge_domain_id = 300;
    /* One neighbour over MPLS with split horizon, one over L2TPv3 without. */
    for (const bool mpls : {true, false}) {
        const char *address = mpls ? "10.0.0.5" : "10.0.0.8";
        RtrT_Vfi_Neighbor *vfi_neighbor = noted(Rtr_Vfi_Neighbor_Create(address, ios), Rtr_Vfi_Neighbor_Create,
                                                Rtr_Vfi_Neighbor_Destroy, static_cast<const char *>(nullptr), ios);
        vfi_neighbor->split_horizon_disabled = mpls ? 0 : 1;
        vfi_neighbor->encapsulation_mpls = mpls ? 1 : 0;
        if (!mpls) vfi_neighbor->encapsulation = plugin_text("l2tpv3");
        plugin_append(vfi->neighbors, vfi_neighbor);
    }
    plugin_append(d->vfi_lptr, vfi);
    RtrT_VPN_Cross_Connect_Group *group = made(Rtr_VPN_Cross_Connect_Group_Create, Rtr_VPN_Cross_Connect_Group_Destroy);
    group->name = plugin_text("XC-GROUP");
    RtrT_L2VPN_Cross_Connect *xc = made(Rtr_L2VPN_Cross_Connect_Create, Rtr_L2VPN_Cross_Connect_Destroy);
    xc->name = plugin_text("XC-1");
    plugin_append(xc->interfaces, plugin_text("GigabitEthernet0/0.10"));
    RtrT_L2VPN_Cross_Connect_Neighbor *xn =
        made(Rtr_L2VPN_Cross_Connect_Neighbor_Create, Rtr_L2VPN_Cross_Connect_Neighbor_Destroy, RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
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
    /* One class retransmits and authenticates, the other does neither. */
    for (const bool full : {true, false}) {
        RtrT_L2TP_Control_Channel *l2tp = made(RtrT_L2TP_Control_Channel_Create, RtrT_L2TP_Control_Channel_Destroy);
        l2tp->class_name = plugin_text(full ? "L2TP-1" : "L2TP-2");
        l2tp->receive_window_size = 40;
        l2tp->retransmit = full ? 1 : 0;
        l2tp->retransmit_initial_retries = 3;
        l2tp->retransmit_retries = 10;
        l2tp->retransmit_timeout_min = 2;
        l2tp->retransmit_timeout_max = 6;
        l2tp->timeout = 200;
        l2tp->authentication = full ? 1 : 0;
        if (full) {
            l2tp->host_name = plugin_text("pe1");
            l2tp->hidden = 1;
            l2tp->encryption_type = 7;
            l2tp->password = plugin_text("l2tp-key");
        }
        l2tp->hello_interval = 30;
        plugin_append(d->l2tp_cc_lptr, l2tp);
    }
    d->cc_ptr = made(Rtr_CC_Create, Rtr_CC_Destroy);
    RtrT_L2Switch_CC *l2switch = made(Rtr_L2Switch_CC_Create, Rtr_L2Switch_CC_Destroy);
    l2switch->name = plugin_text("cc-a");
    l2switch->interface_1 = plugin_text("GigabitEthernet0/0.10");
    l2switch->interface_2 = plugin_text("Port-channel1.20");
    plugin_append(d->cc_ptr->l2switch_ccs, l2switch);
    RtrT_LSP_Tunnel_CC *tunnel = made(Rtr_LSP_Tunnel_CC_Create, Rtr_LSP_Tunnel_CC_Destroy);
    tunnel->name = plugin_text("cc-b");
    tunnel->interface_name = plugin_text("GigabitEthernet0/0.10");
    tunnel->receive_lsp = plugin_text("lsp-in");
    tunnel->transmit_lsp = plugin_text("lsp-out");
    plugin_append(d->cc_ptr->lsp_tunnel_ccs, tunnel);
    RtrT_LSP_Stitch_CC *stitch = made(Rtr_LSP_Stitch_CC_Create, Rtr_LSP_Stitch_CC_Destroy);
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
    RtrT_Fate_Sharing_Group *fate = noted(
        rtr_fate_sharing_info_create(d, plugin_text("G1"), plugin_text("CUST")),
        [] { return Rtr_Description_Fate_Sharing_Group_Create(nullptr, nullptr); }, Rtr_Description_Fate_Sharing_Group_Destroy);
    fate->cost = 20;
    auto *range = static_cast<RtrT_Fate_Sharing_Address *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Address)));
    *range = {plugin_text("10.30.0.1"), plugin_text("10.30.0.2")};
    plugin_append(fate->address_lptr, range);
    d->ipv4_config_ptr = made(Rtr_Desc_IPv4_Config_Create, Rtr_Desc_IPv4_Config_Destroy, RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
    d->ipv4_config_ptr->virtual_address = plugin_text("10.4.0.100/32");
    d->ipv4_config_ptr->conflict_policy = 2;
    d->ipv4_config_ptr->source_route_datagrams = 1;
    d->ipv4_config_ptr->max_static_routes = 500;
    /* The HSRP state a status listing reported for one interface. */
    RtrT_Interface_HSRP_Operational_Data *oper = noted(
        Rtr_Interface_HSRP_Operational_Data_Get(d, "GigabitEthernet0/0"),
        [] { return Rtr_Interface_HSRP_Operational_Data_Create("Ethernet0"); }, Rtr_Interface_HSRP_Operational_Data_Destroy);
    RtrT_HSRP_Group *g =
        noted(Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(oper, 20), Rtr_HSRP_Group_Create, Rtr_HSRP_Group_Destroy);
    g->state = 1;
    g->priority = 120;
    g->current_priority = 110;
    g->preempt = 1;
    g->hello_interval = 1.0;
    g->hold_time = 4.0;
    g->local_mac_address_str = plugin_text("0000.0c07.ac14");
    g->active_router_address_str = plugin_text("10.1.0.1");
    g->active_router_mac_str = plugin_text("0000.0c07.ac14");
    g->active_router_priority = 110;
    g->standby_router_address_str = plugin_text("10.1.0.2");
    g->standby_router_mac_str = plugin_text("0000.0c12.3457");
    g->standby_router_priority = 100;
    RtrT_Address *vip = Rtr_Address_Create();
    vip->value = Rtr_Address_String_To_Value("10.1.0.254");
    plugin_append(g->virtual_addr_lptr, vip);
    RtrT_Address *secondary_vip = Rtr_Address_Create();
    secondary_vip->value = Rtr_Address_String_To_Value("10.9.0.254");
    plugin_append(g->secondary_addr_lptr, secondary_vip);
    RtrT_HSRP_Tracked_Interface *tracked = made(Rtr_HSRP_Tracked_Intf_Create, Rtr_HSRP_Tracked_Intf_Destroy);
    Rtr_HSRP_Tracked_Interface_Name_Set(tracked, "Serial0/0/0");
    tracked->priority_decrement = 10;
    tracked->state = 1;
    plugin_append(g->tracked_intf_lptr, tracked);
}

/* The second routing module of a dual-module switch: redundancy, the designated and second
 * module's names, and the second module's addresses and BGP router ID. */
void build_routing_modules(const device_parts &p) {
    RtrT_Router_Desc *d = p.desc;
    RtrT_DMSFC_Redundancy_Info *info =
        noted(Rtr_DMSFC_Redundancy_Info_Get(d), Rtr_DMSFC_Redundancy_Info_Create, Rtr_DMSFC_Redundancy_Info_Destroy);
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

/* Spanning-tree settings of a service, an access point or a binding; `on` false gives the
 * port-level switches turned off (they are on at creation). */
RtrT_Services_STP_Params *services_stp(bool on = true) {
    RtrT_Services_STP_Params *stp = made(Rtr_Services_STP_Params_Create, Rtr_Services_STP_Params_Destroy);
    stp->link_type = 0;
    stp->mode = 1;
    stp->max_age = 20.0;
    stp->forward_delay = 15.0;
    stp->hello_interval = 2.0;
    stp->status = on ? 1 : 0;
    stp->auto_edge = on ? 1 : 0;
    stp->edge_port = 1;
    stp->rapid_start = 1;
    stp->priority = 4096;
    stp->path_cost = 10;
    stp->hold_count = 6;
    return stp;
}

/* An access point; `on` false gives one shut down, without spanning tree or OAM alarm cells. */
RtrT_Services_SAP *services_sap(const char *id, bool on = true) {
    RtrT_Services_SAP *sap = made(Rtr_Services_SAP_Create, Rtr_Services_SAP_Destroy);
    sap->stp = services_stp(on);
    sap->atm = made(Rtr_Services_SAP_ATM_Params_Create, Rtr_Services_SAP_ATM_Params_Destroy);
    sap->atm->ingress_traffic_desc = plugin_text("1");
    sap->atm->egress_traffic_desc = plugin_text("2");
    sap->atm->encapsulation = 1;
    sap->atm->oam_status = 1;
    sap->atm->oam_alarm_cells = on ? 1 : 0;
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
    sap->status = on ? 1 : 0;
    return sap;
}

/* An SDP binding; `on` false gives one shut down. */
RtrT_Services_Assoc_SDP *services_binding(bool on = true) {
    RtrT_Services_Assoc_SDP *b = made(Rtr_Services_Assoc_SDP_Create, Rtr_Services_Assoc_SDP_Destroy);
    b->stp = services_stp(on);
    b->binding_id = plugin_text("2:100");
    b->filter_ingress = plugin_text("20");
    b->filter_egress = plugin_text("21");
    b->split_horizon_group = plugin_text("SHG");
    b->static_mac = plugin_text("00:00:5e:00:53:01");
    b->vc_type = 2;
    b->binding_type = 1;
    b->limit_mac_move = 1;
    b->status = on ? 1 : 0;
    b->vc_id = 100;
    b->vlan_id = 30;
    b->ingress_vc_label = 131070;
    b->egress_vc_label = 131071;
    return b;
}

/* A service router's customers, SDPs and services of every kind with their access points,
 * bindings and interfaces. Services, SDPs and the VPLS properties start enabled, so each
 * service here is one configured shut down, and the second access point and binding of a
 * service are shut down too. */
void build_services(const device_parts &p) {
    RtrT_Services *sv = made(Rtr_Services_Create, Rtr_Services_Destroy);
    RtrT_Services_Customer *customer = made(Rtr_Services_Customer_Create, Rtr_Services_Customer_Destroy);
    customer->customer_id = 10;
    customer->name = plugin_text("acme");
    customer->contact = plugin_text("noc");
    customer->phone = plugin_text("555-0100");
    customer->description = plugin_text("acme corp");
    plugin_append(sv->customers, customer);
    RtrT_Services_SDP *sdp = made(Rtr_Services_SDP_Create, Rtr_Services_SDP_Destroy);
    plugin_append(sdp->lsp_names, plugin_text("to.pe2"));
    sdp->far_end = plugin_text("10.0.0.2");
    sdp->description = plugin_text("to pe2");
    sdp->vlan_vc_ethertype = plugin_text("0x8100");
    sdp->delivery_type = 1;
    sdp->status = 0;
    sdp->adv_mtu_override = 1;
    sdp->ldp = 1;
    sdp->signaling = 0;
    sdp->keepalive_status = 1;
    sdp->sdp_id = 2;
    sdp->path_mtu = 9000;
    sdp->keepalive_hello_time = 10;
    sdp->keepalive_hold_down_time = 10;
    sdp->keepalive_max_drop_count = 3;
    sdp->keepalive_message_length = 100;
    sdp->keepalive_timeout = 5;
    plugin_append(sv->sdps, sdp);
    RtrT_Services_VLL *vll = made(Rtr_Services_VLL_Create, Rtr_Services_VLL_Destroy);
    plugin_append(vll->saps, services_sap("1/1/1:10"));
    plugin_append(vll->saps, services_sap("1/1/1:11", false));
    vll->assoc_sdp = services_binding();
    vll->service_name = plugin_text("epipe-1");
    vll->description = plugin_text("leased line");
    vll->vll_type = 0;
    vll->status = 0;
    vll->service_id = 100;
    vll->customer_id = 10;
    vll->service_mtu = 1514;
    plugin_append(sv->vll_services, vll);
    RtrT_Services_IES *ies = made(Rtr_Services_IES_Create, Rtr_Services_IES_Destroy);
    RtrT_Services_Assoc_Iface *ies_iface = made(Rtr_Services_Assoc_Iface_Create, Rtr_Services_Assoc_Iface_Destroy);
    ies_iface->name = plugin_text("ies-lan");
    ies_iface->sap = services_sap("1/1/2");
    plugin_append(ies->interfaces, ies_iface);
    ies->service_name = plugin_text("ies-1");
    ies->description = plugin_text("internet");
    ies->status = 0;
    ies->service_id = 300;
    ies->customer_id = 10;
    plugin_append(sv->ies_services, ies);
    RtrT_Services_VPLS *vpls = made(Rtr_Services_VPLS_Create, Rtr_Services_VPLS_Destroy);
    noted(vpls->props, Rtr_Services_VPLS_Props_Create, Rtr_Services_VPLS_Props_Destroy);
    plugin_append(vpls->saps, services_sap("1/1/3:30"));
    plugin_append(vpls->assoc_sdps, services_binding());
    plugin_append(vpls->assoc_sdps, services_binding(false));
    plugin_append(vpls->props->split_horizon_groups, plugin_text("SHG"));
    vpls->props->stp = services_stp();
    vpls->props->aging = 0;
    vpls->props->learning = 0;
    vpls->props->discard_unknown = 1;
    vpls->props->default_mesh_vc_id = 200;
    vpls->props->fdb_table_size = 1000;
    vpls->props->local_age_timer = 300;
    vpls->props->remote_age_timer = 900;
    vpls->service_name = plugin_text("vpls-1");
    vpls->description = plugin_text("lan service");
    vpls->status = 0;
    vpls->service_id = 200;
    vpls->customer_id = 10;
    vpls->service_mtu = 1514;
    plugin_append(sv->vpls_services, vpls);
    RtrT_Services_VPRN *vprn = made(Rtr_Services_VPRN_Create, Rtr_Services_VPRN_Destroy);
    RtrT_Services_Assoc_Iface *vprn_iface = made(Rtr_Services_Assoc_Iface_Create, Rtr_Services_Assoc_Iface_Destroy);
    vprn_iface->name = plugin_text("to-ce");
    vprn_iface->sap = services_sap("1/1/4:40");
    plugin_append(vprn->interfaces, vprn_iface);
    vprn->assoc_sdp = services_binding();
    vprn->vrf_name = plugin_text("vprn400");
    vprn->service_name = plugin_text("vprn-1");
    vprn->description = plugin_text("l3vpn");
    vprn->auto_binding = 1;
    vprn->status = 0;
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
    RtrT_PIX_Instance *pix = made(Rtr_PIX_Instance_Create, Rtr_PIX_Instance_Destroy);
    p.desc->pix_ptr = pix;
    pix->floodguard = 0;
    pix->tcp_mss = 1380;
    pix->tcp_timewait = 1;
    pix->ipsec_compatible = 1;
    pix->radius_ignore_secret = 1;
    pix->uauth_allow_http_cache = 1;
    pix->no_dns_alias = 2;
    pix->transparent = 1;
    plugin_append(pix->connection_permits, plugin_text("pptp"));
    plugin_append(pix->no_proxy_arp_interfaces, plugin_text("inside"));
    RtrT_PIX_Address_Alias *alias =
        plugin_append(pix->address_aliases, made(Rtr_PIX_Address_Alias_Create, Rtr_PIX_Address_Alias_Destroy));
    alias->address = Rtr_Address_String_To_Value("10.1.0.80");
    alias->name = plugin_text("web-server");
    RtrT_PIX_Max_Idle_Duration *idle = pix->max_idle_duration =
        made(Rtr_PIX_Max_Idle_Duration_Create, Rtr_PIX_Max_Idle_Duration_Destroy);
    char **durations = &idle->translation;
    for (const char *d : {"0:05:00", "12:00:00", "0:10:00", "0:02:00", "0:10:00", "1:00:00", "0:05:00", "0:05:00", "0:30:00",
                          "0:02:00", "0:15:00", "5:00:00"})
        *durations++ = plugin_text(d);
    RtrT_PIX_Outbound_Connection *outbound =
        plugin_append(pix->outbound_connections, made(Rtr_PIX_Outbound_Connection_Create, Rtr_PIX_Outbound_Connection_Destroy));
    outbound->list_id = 7;
    for (int32_t action : {RTRC_PIX_OUTBOUND_PERMIT, RTRC_PIX_OUTBOUND_DENY, RTRC_PIX_OUTBOUND_EXCEPT}) {
        RtrT_PIX_Outbound_Connection_Param *param = plugin_append(
            outbound->params, made(Rtr_PIX_Outbound_Connection_Param_Create, Rtr_PIX_Outbound_Connection_Param_Destroy));
        param->action = action;
        param->ip_addr = plugin_text("10.1.0.0");
        param->mask = plugin_text("255.255.0.0");
        param->port = plugin_text("80-81");
        param->protocol = plugin_text("tcp");
    }
    RtrT_PIX_Estab_Connection *estab =
        plugin_append(pix->estab_connections, made(Rtr_PIX_Estab_Connection_Create, Rtr_PIX_Estab_Connection_Destroy));
    estab->dest_protocol = plugin_text("tcp");
    estab->dest_port = plugin_text("6667");
    estab->source_port = plugin_text("1024");
    estab->permit_to_protocol = plugin_text("tcp");
    estab->permit_from_protocol = plugin_text("udp");
    estab->permit_to_port = plugin_text("113");
    estab->permit_from_port = plugin_text("4000-4100");
    /* The five texts every content filter carries. */
    auto filter_strings = [](auto *f) {
        f->port = plugin_text("80");
        f->local_addr = plugin_text("10.1.0.0");
        f->local_mask = plugin_text("255.255.0.0");
        f->foreign_addr = plugin_text("0.0.0.0");
        f->foreign_mask = plugin_text("0.0.0.0");
        return f;
    };
    pix->filters = made(Rtr_PIX_Filters_Create, Rtr_PIX_Filters_Destroy);
    plugin_append(pix->filters->activex, filter_strings(made(Rtr_PIX_ActiveX_Filter_Create, Rtr_PIX_ActiveX_Filter_Destroy)));
    plugin_append(pix->filters->java, filter_strings(made(Rtr_PIX_Java_Filter_Create, Rtr_PIX_Java_Filter_Destroy)));
    RtrT_PIX_FTP_Filter *ftp =
        plugin_append(pix->filters->ftp, filter_strings(made(Rtr_PIX_FTP_Filter_Create, Rtr_PIX_FTP_Filter_Destroy)));
    ftp->url_only = 1;
    ftp->interact_block = 1;
    plugin_append(pix->filters->https, filter_strings(made(Rtr_PIX_HTTPS_Filter_Create, Rtr_PIX_HTTPS_Filter_Destroy)))
        ->url_only = 1;
    RtrT_PIX_URL_Filter *url =
        plugin_append(pix->filters->url, filter_strings(made(Rtr_PIX_URL_Filter_Create, Rtr_PIX_URL_Filter_Destroy)));
    url->except = 1;
    url->url_only = 1;
    url->proxy_block = 1;
    url->cgi_truncate = 1;
    url->long_url_action = 2;
    RtrT_PIX_Network_Object_Group *nets = plugin_append(
        pix->network_object_groups, made(Rtr_PIX_Network_Object_Group_Create, Rtr_PIX_Network_Object_Group_Destroy));
    nets->name = plugin_text("NETS");
    nets->description = plugin_text("inside networks");
    RtrT_Address *member = plugin_append(nets->addresses, made(Rtr_Address_Create, Rtr_Address_Destroy));
    member->value = Rtr_Address_String_To_Value("10.1.0.0");
    member->mask = Rtr_Address_String_To_Value("255.255.0.0");
    plugin_append(nets->excluded_addresses, made(Rtr_Address_Create, Rtr_Address_Destroy))->value =
        Rtr_Address_String_To_Value("10.1.0.5");
    plugin_append(nets->sub_groups, plugin_text("LAN-NETS"));
    plugin_append(nets->excluded_sub_groups, plugin_text("OTHER-NETS"));
    nets->security_zone = plugin_text("trust");
    RtrT_PIX_Protocol_Object_Group *protocols = plugin_append(
        pix->protocol_object_groups, made(Rtr_PIX_Protocol_Object_Group_Create, Rtr_PIX_Protocol_Object_Group_Destroy));
    protocols->name = plugin_text("PROTOS");
    protocols->description = plugin_text("tunnels");
    plugin_append(protocols->protocols, plugin_text("gre"));
    plugin_append(protocols->sub_groups, plugin_text("VPN-PROTOS"));
    RtrT_PIX_ICMP_Object_Group *icmp =
        plugin_append(pix->icmp_object_groups, made(Rtr_PIX_ICMP_Object_Group_Create, Rtr_PIX_ICMP_Object_Group_Destroy));
    icmp->name = plugin_text("PINGS");
    icmp->description = plugin_text("echo only");
    plugin_append(icmp->icmp_types, plugin_text("echo-reply"));
    plugin_append(icmp->sub_groups, plugin_text("ERRORS"));
    RtrT_PIX_Service_Object_Group *services = plugin_append(
        pix->service_object_groups, made(Rtr_PIX_Service_Object_Group_Create, Rtr_PIX_Service_Object_Group_Destroy));
    services->name = plugin_text("SVC");
    services->description = plugin_text("web and voice");
    services->service_type = RTRC_PIX_SERVICE_TCP_UDP;
    for (RtrT_PIX_Service_Type type : {RTRC_PIX_SERVICE_TCP, RTRC_PIX_SERVICE_UDP}) {
        RtrT_PIX_Service_Object_Group_Port_Values *port =
            plugin_append(services->ports, made(Rtr_PIX_Service_Object_Group_Port_Values_Create,
                                                Rtr_PIX_Service_Object_Group_Port_Values_Destroy));
        port->port = plugin_text(type == RTRC_PIX_SERVICE_TCP ? "443" : "5060");
        port->type = type;
    }
    plugin_append(services->excluded_ports,
                  made(Rtr_PIX_Service_Object_Group_Port_Values_Create, Rtr_PIX_Service_Object_Group_Port_Values_Destroy))
        ->port = plugin_text("1000-2000");
    plugin_append(services->sub_groups, plugin_text("WEB"));
    plugin_append(services->excluded_sub_groups, plugin_text("OLD-WEB"));
}

RtrT_Firewall_Filter_Term_Match *filter_match(RtrT_Firewall_Filter_Term *t, int32_t kind, void *value, int32_t negated) {
    RtrT_Firewall_Filter_Term_Match *m = made(Rtr_Firewall_Filter_Term_Match_Create, Rtr_Firewall_Filter_Term_Match_Destroy);
    m->kind = kind;
    m->value = value;
    m->negated = negated;
    return plugin_append(t->match_lptr, m);
}

/* A JunOS firewall filter with address, protocol, prefix-list and flag matches, action
 * modifiers, a discarding and a routing-instance action. */
void build_firewall_filters(const device_parts &p) {
    RtrT_Firewall_Filter *f =
        noted(Rtr_Description_Firewall_By_Label_Get(p.desc, "edge"), Rtr_Firewall_Filter_Create, Rtr_Firewall_Filter_Destroy);
    RtrT_Firewall_Filter_Term *block =
        plugin_append(f->term_lptr, made(Rtr_Firewall_Filter_Term_Create, Rtr_Firewall_Filter_Term_Destroy));
    Rtr_Firewall_Filter_Term_Name_Set(block, "block-bad");
    PrgT_List *addresses = nullptr;
    RtrT_Firewall_Filter_Term_Match_Address_Entry *address =
        made(Rtr_Firewall_Filter_Term_Match_Address_Entry_Create, free_record<RtrT_Firewall_Filter_Term_Match_Address_Entry>);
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
    for (int32_t kind : {0, 4}) {
        RtrT_Firewall_Filter_Term_Action_Modifier *modifier =
            made(Rtr_Firewall_Filter_Term_Action_Modifier_Create, Rtr_Firewall_Filter_Term_Action_Modifier_Destroy);
        modifier->kind = kind;
        modifier->value = plugin_text(kind == 0 ? "bad-count" : "limit-1m");
        plugin_append(block->modifier_lptr, modifier);
    }
    block->action = RTRC_FW_ACTION_DISCARD;
    RtrT_Firewall_Filter_Term *route =
        plugin_append(f->term_lptr, made(Rtr_Firewall_Filter_Term_Create, Rtr_Firewall_Filter_Term_Destroy));
    Rtr_Firewall_Filter_Term_Name_Set(route, "to-blue");
    route->action = RTRC_FW_ACTION_WITH_TEXT;
    route->action_value = plugin_text("routing-instance blue");
}

/* A remote peer; `alternate` gives one that accepts another LSP and switches back. */
RtrT_LDP_VPN_Peer *ldp_vpn_peer(const char *address, bool alternate) {
    RtrT_LDP_VPN_Peer *peer = made(Rtr_LDP_VPN_Peer_Create, Rtr_LDP_VPN_Peer_Destroy);
    peer->ip_address = plugin_text(address);
    peer->vc_id = 100;
    peer->vc_type = plugin_text("ethernet-vlan");
    peer->group_id = 2;
    peer->transport_lsp_name = plugin_text("to.pe2");
    peer->alternate_lsp_acceptable = alternate ? 1 : 0;
    peer->no_switchback = alternate ? 0 : 1;
    return peer;
}

/* LDP-signalled layer-2 VPNs: a layer-2 FEC, a customer profile and every interface's
 * circuit. */
void build_ldp_vpn(const device_parts &p) {
    RtrT_LDP_VPN *vpn = made(Rtr_LDP_VPN_Create, Rtr_LDP_VPN_Destroy);
    RtrT_LDP_VPN_L2FEC *fec = made(Rtr_LDP_VPN_L2FEC_Create, Rtr_LDP_VPN_L2FEC_Destroy);
    fec->customer_id = 10;
    plugin_append(fec->vlan_ids, plugin_text("30"));
    fec->remote_peer = ldp_vpn_peer("10.0.0.2", false);
    plugin_append(fec->ports, plugin_text("GigabitEthernet0/0"));
    plugin_append(vpn->l2fecs, fec);
    RtrT_LDP_VPN_Customer_Profile *profile = made(Rtr_LDP_VPN_Customer_Profile_Create, Rtr_LDP_VPN_Customer_Profile_Destroy);
    profile->name = plugin_text("acme");
    profile->customer_id = 10;
    plugin_append(profile->vlan_ids, plugin_text("30"));
    plugin_append(profile->remote_peers, ldp_vpn_peer("10.0.0.3", true));
    plugin_append(profile->ports, plugin_text("GigabitEthernet0/0"));
    profile->site_range = 8;
    plugin_append(vpn->customer_profiles, profile);
    p.desc->ldp_vpn_ptr = vpn;
    for (RtrT_Interface *intf : p.intf.numbered()) {
        RtrT_LDP_VPN_Interface *circuit = made(Rtr_LDP_VPN_Interface_Create, Rtr_LDP_VPN_Interface_Destroy);
        circuit->name = plugin_text(Rtr_Interface_Name_Get(intf));
        circuit->vc_id = 200;
        circuit->vc_type = plugin_text("ethernet");
        plugin_append(circuit->remote_peers, plugin_text("10.0.0.2"));
        circuit->mtu = 1500;
        circuit->protect_interface = plugin_text("Serial0/0/0");
        circuit->community = plugin_text("65001:5");
        plugin_append(circuit->class_based_bw, class_bw(4, 50.0));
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
    RtrT_CheckPoint_Gateway_Object_Interface *intf =
        made(Rtr_CheckPoint_Object_Interface_Create, Rtr_CheckPoint_Gateway_Object_Interface_Destroy);
    intf->name = plugin_text(name);
    intf->alias = plugin_text("outside");
    RtrT_Address *a = plugin_append(intf->addresses, made(Rtr_Address_Create, Rtr_Address_Destroy));
    a->value = Rtr_Address_String_To_Value(address);
    a->mask = Rtr_Address_String_To_Value("255.255.255.0");
    plugin_append(intf->inside_networks, plugin_text("LAN-NETS"));
    return intf;
}

/* A Check Point gateway: every global preference section away from its creation value, an
 * applied rule base, a star and a meshed VPN community and a gateway object with a nested
 * subinterface. */
void build_checkpoint(const device_parts &p) {
    RtrT_PIX_Instance *pix = pix_of(p);
    RtrT_CheckPoint_Global_Preferences *prefs =
        made(Rtr_CheckPoint_Global_Preferences_Create, Rtr_CheckPoint_Global_Preferences_Destroy);
    pix->checkpoint_global_preferences = prefs;
    RtrT_CheckPoint_Implied_Rules *rules = prefs->implied_rules =
        made(Rtr_CheckPoint_Implied_Rules_Create, free_record<RtrT_CheckPoint_Implied_Rules>);
    for (int32_t *f : {&rules->control_connections, &rules->remote_access_control, &rules->gateway_outgoing, &rules->rip,
                       &rules->dns_udp, &rules->dns_tcp, &rules->icmp_requests, &rules->cprid_connections, &rules->dhcp_traffic})
        *f = RTRC_CP_RULE_LAST;
    RtrT_CheckPoint_Stateful_Inspection *inspection = prefs->stateful_inspection =
        made(Rtr_CheckPoint_Stateful_Inspection_Create, free_record<RtrT_CheckPoint_Stateful_Inspection>);
    for (int32_t *f :
         {&inspection->udp_replies, &inspection->udp_replies_any_port, &inspection->icmp_replies, &inspection->icmp_errors,
          &inspection->stateful_ip, &inspection->out_of_state_tcp, &inspection->out_of_state_udp, &inspection->out_of_state_icmp})
        *f = 1;
    prefs->nat_preferences = made(Rtr_CheckPoint_NAT_Preferences_Create, free_record<RtrT_CheckPoint_NAT_Preferences>);
    prefs->nat_preferences->translate_dest_client_side = 0;
    prefs->nat_preferences->bidirectional_nat = 1;
    prefs->nat_preferences->automatic_arp = 0;
    prefs->log_preference = made(Rtr_CheckPoint_Log_Preference_Create, free_record<RtrT_CheckPoint_Log_Preference>);
    prefs->log_preference->implied_rules_log = plugin_text("Log");
    prefs->log_preference->ip_options_drop = plugin_text("Alert");
    prefs->log_preference->admin_notifications = plugin_text("Popup Alert");
    prefs->log_preference->sla_violation = plugin_text("Mail");
    prefs->vpn_preference = made(Rtr_CheckPoint_VPN_Preference_Create, Rtr_CheckPoint_VPN_Preference_Destroy);
    prefs->vpn_preference->enable_backup_gateway = 1;
    prefs->vpn_preference->mep_load_distribution = 1;
    prefs->vpn_net_preference = made(Rtr_CheckPoint_VPN_Net_Preference_Create, Rtr_CheckPoint_VPN_Net_Preference_Destroy);
    prefs->vpn_net_preference->security_policy = 2;
    prefs->vpn_net_preference->nat_policy = 2;
    prefs->vpn_net_preference->track_accepted = plugin_text("Log");
    prefs->vpn_net_preference->track_dropped = plugin_text("Alert");
    RtrT_CheckPoint_Modules *modules = prefs->modules = made(Rtr_CheckPoint_Modules_Create, Rtr_CheckPoint_Modules_Destroy);
    for (int32_t *f : {&modules->vpn1, &modules->vpn1_net, &modules->secureclient_proxy, &modules->secureclient_distribution,
                       &modules->secondary_management, &modules->log_server, &modules->smartview_reporter,
                       &modules->smartview_monitor, &modules->ua_server, &modules->ua_web_access})
        *f = 1;
    modules->firewall = 0;
    RtrT_CheckPoint_Packet_Filter *rule_base = plugin_append(
        pix->checkpoint_packet_filters, made(Rtr_CheckPoint_Packet_Filter_Create, Rtr_CheckPoint_Packet_Filter_Destroy));
    rule_base->name = plugin_text("Standard");
    rule_base->apply = RTRC_CP_APPLY_IN;
    for (int32_t kind : {RTRC_CP_COMMUNITY_STAR, RTRC_CP_COMMUNITY_MESHED}) {
        const bool star = kind == RTRC_CP_COMMUNITY_STAR;
        RtrT_CheckPoint_SiteToSite_VPN_Community *community =
            plugin_append(pix->checkpoint_vpn_communities,
                          made(Rtr_CheckPoint_SiteToSite_VPN_Community_Create, Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy));
        community->name = plugin_text(star ? "branches" : "hubs");
        community->kind = kind;
        community->gateways = plugin_text(star ? "hq-gw" : "hq-gw dc-gw");
        if (star) {
            community->satellite_gateways = plugin_text("branch-gw1 branch-gw2");
            community->mesh_central = 1;
            community->satellite_routing = 1;
        }
        community->excluded_services = plugin_text("ftp");
        community->accept_all_encrypted = 1;
        community->disable_nat = 1;
        community->ike_encryption = RTRC_CP_ENCR_AES_256;
        community->ike_hash = RTRC_CP_HASH_SHA1;
        community->ike_rekey_time = 720;
        community->ipsec_encryption = RTRC_CP_ENCR_3DES;
        community->ipsec_hash = RTRC_CP_HASH_SHA1;
        community->ipsec_rekey_time = 1800;
        community->shared_secret = 1;
    }
    RtrT_CheckPoint_Gateway_Object *gw = plugin_append(
        pix->checkpoint_gateway_objects, made(Rtr_CheckPoint_Gateway_Object_Create, Rtr_CheckPoint_Gateway_Object_Destroy));
    gw->name = plugin_text("hq-gw");
    gw->vpn_domain = plugin_text("HQ-DOMAIN");
    gw->backup_gateway = plugin_text("hq-gw2");
    RtrT_CheckPoint_Gateway_Object_Interface *eth = plugin_append(gw->interfaces, checkpoint_interface("eth0", "192.0.2.1"));
    plugin_append(eth->subinterfaces, checkpoint_interface("eth0.10", "192.0.3.1"));
}

/* A NetScreen firewall: zones (one a tunnel zone), policies, and a virtual router with
 * policy-based routing, action and match groups, route preferences and route exchange. */
void build_netscreen(const device_parts &p) {
    RtrT_Netscreen_Parameters *params = made(Rtr_Netscreen_Parameters_Create, Rtr_Netscreen_Parameters_Destroy);
    p.desc->netscreen_params_ptr = params;
    for (int32_t type : {0, 1}) {
        RtrT_Zone *zone = plugin_append(params->zones, made(Rtr_Zone_Create, Rtr_Zone_Destroy));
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
        intf->nscr_ptr = made(Rtr_Interface_Nscr_Create, Rtr_Interface_Nscr_Destroy);
        intf->nscr_ptr->security_zone = plugin_text("Trust");
        intf->nscr_ptr->pbr_policy = plugin_text("pbr-1");
        RtrT_Nscr_NHTB_Entry *nhtb =
            plugin_append(intf->nscr_ptr->nhtb_entries, made(Rtr_Nscr_NHTB_Entry_Create, Rtr_Nscr_NHTB_Entry_Destroy));
        nhtb->vpn_tunnel = plugin_text("to-branch");
        nhtb->peer_address = plugin_text("10.9.9.2");
    }

    RtrT_Device *vr_device = plugin_append(params->virtual_routers, Rtr_Device_Create());
    RtrT_Router_Desc *vr_desc = Rtr_Description_Create();
    Rtr_Device_Router_Set(vr_device, vr_desc);
    Rtr_Device_Hostname_Set(vr_device, "trust-vr");
    Rtr_Description_Hostname_Set(vr_desc, "trust-vr");
    RtrT_Nscr_Virtual_Router *vr = vr_desc->netscreen_vr_ptr =
        made(Rtr_Nscr_Virtual_Router_Create, Rtr_Nscr_Virtual_Router_Destroy);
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
    RtrT_Nscr_PBR_Policy *pbr = plugin_append(vr->pbr_policies, made(Rtr_Nscr_PBR_Policy_Create, Rtr_Nscr_PBR_Policy_Destroy));
    pbr->name = plugin_text("pbr-1");
    RtrT_Nscr_PBR_Policy_Entry *pbr_entry =
        plugin_append(pbr->entries, made(Rtr_Nscr_PBR_Policy_Entry_Create, Rtr_Nscr_PBR_Policy_Entry_Destroy));
    pbr_entry->entry_id = 10;
    pbr_entry->match_group = plugin_text("web");
    pbr_entry->action_group = plugin_text("via-isp2");
    RtrT_Nscr_Action_Group *action =
        plugin_append(vr->action_groups, made(Rtr_Nscr_Action_Group_Create, Rtr_Nscr_Action_Group_Destroy));
    action->name = plugin_text("via-isp2");
    RtrT_Nscr_Action_Entry *next =
        plugin_append(action->entries, made(Rtr_Nscr_Action_Entry_Create, Rtr_Nscr_Action_Entry_Destroy));
    next->next_interface = plugin_text("GigabitEthernet0/0");
    next->next_hop = plugin_text("10.1.0.254");
    next->sequence_number = 5;
    RtrT_Nscr_Match_Group *match =
        plugin_append(vr->match_groups, made(Rtr_Nscr_Match_Group_Create, Rtr_Nscr_Match_Group_Destroy));
    match->name = plugin_text("web");
    RtrT_Nscr_Match_Entry *acl = plugin_append(match->entries, made(Rtr_Nscr_Match_Entry_Create, Rtr_Nscr_Match_Entry_Destroy));
    acl->extended_acl = plugin_text("101");
    acl->group_entry_id = 1;
    for (int32_t import : {0, 1}) {
        RtrT_Nscr_Route_Import_Export *rule = plugin_append(
            vr->route_import_export, made(Rtr_Nscr_Route_Import_Export_Create, Rtr_Nscr_Route_Import_Export_Destroy));
        rule->import = import;
        rule->virtual_router = plugin_text("untrust-vr");
        rule->route_map = plugin_text(import ? "from-untrust" : "to-untrust");
        rule->protocols = plugin_text("ospf");
        rule->default_route = 1;
    }
    /* The virtual router's RIP, with what only its own process row has: the advertised default
     * route (always, metric and preserved metric), rejected default routes, no source validation
     * and summary addresses. */
    RtrT_RIP_Instance *rip = plugin_append(vr_desc->rip_instance_lptr, Rtr_RIP_Instance_Create());
    rip->version = 2;
    rip->reject_default_route = 1;
    rip->no_source_validation = 1;
    rip->default_route = made(Rtr_RIP_Default_Route_Create, Rtr_RIP_Default_Route_Destroy);
    rip->default_route->route_map = plugin_text("RIP-DEFAULT"); /* a router's RIP row alone writes it */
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
    RtrT_PIX_FWSM_Instance *fwsm = made(Rtr_PIX_FWSM_Instance_Create, Rtr_PIX_FWSM_Instance_Destroy);
    p.desc->pix_fwsm_ptr = fwsm;
    Rtr_PIX_FWSM_Instance_Mode_Set(fwsm, 1);
    RtrT_PIX_FWSM_Resource_Class *gold =
        plugin_append(fwsm->resource_classes, made(Rtr_PIX_FWSM_Resource_Class_Create, Rtr_PIX_FWSM_Resource_Class_Destroy));
    gold->name = plugin_text("gold");
    for (int32_t rated : {0, 1}) {
        RtrT_PIX_FWSM_Resource_Limit *limit =
            plugin_append(gold->limits, made(Rtr_PIX_FWSM_Resource_Limit_Create, Rtr_PIX_FWSM_Resource_Limit_Destroy));
        limit->resource = plugin_text(rated ? "conns" : "hosts");
        limit->limit = plugin_text(rated ? "1000" : "10%");
        limit->rated = rated;
    }
    RtrT_PIX_FWSM_Context *ctx =
        noted(Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "customer-a"), Rtr_PIX_FWSM_Context_Create, Rtr_PIX_FWSM_Context_Destroy);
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
    RtrT_Ethertype_Filter *ethertypes =
        plugin_append(ctx->ethertype_filters, made(Rtr_Ethertype_Filter_Create, Rtr_Ethertype_Filter_Destroy));
    ethertypes->name = plugin_text("ETH");
    RtrT_Ethertype_Filter_Entry *bpdu =
        plugin_append(ethertypes->entries, made(Rtr_Ethertype_Filter_Entry_Create, Rtr_Ethertype_Filter_Entry_Destroy));
    bpdu->flag = 0;
    bpdu->value = plugin_text("bpdu");
    Rtr_Description_FWSM_Config_Info_Add(p.desc, 0, "customer-a.cfg");
}

/* Name servers, a domain list and the default domain. */
void build_dns(const device_parts &p) {
    p.desc->dns_ptr = made(Rtr_DNS_Create, Rtr_DNS_Destroy);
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

/* A session method list of `functionality` with one method, each field set. */
void add_session_list(RtrT_Edm_Common *c, int32_t half, RtrT_Edm_AAA_Functionality functionality,
                      RtrT_Edm_AAA_Session_Types session, const char *type, const char *method) {
    RtrT_Edm_AAA_Session_Information *info =
        noted(Rtr_Edm_AAA_Session_Information_Create_Add(c, half), Rtr_Edm_AAA_Session_Information_Create,
              [](RtrT_Edm_AAA_Session_Information *s) { prg_mem_free(s); });
    info->functionality = functionality;
    RtrT_Edm_AAA_Session_Method_Lists *list =
        noted(Rtr_Edm_AAA_Session_Method_Lists_Create_Add(c, half), Rtr_Edm_AAA_Session_Method_Lists_Create,
              Rtr_Edm_AAA_Session_Method_Lists_Destroy);
    list->session_type = session;
    list->type = plugin_text(type);
    list->status = 1;
    if (functionality == RTRC_AAA_ACCOUNTING) list->options = plugin_text("start-stop");
    RtrT_Edm_AAA_Session_Methods *m = made(RtrT_Edm_AAA_Session_Methods_Create, RtrT_Edm_AAA_Session_Methods_Destroy);
    m->name = plugin_text(method);
    m->status = 1;
    plugin_append(list->methods, m);
}

/* Login method lists for Telnet sessions, a console accounting list, a named accounting list
 * and an interface's PPP lists (what a firewall context's AAA gives too). */
void add_aaa(RtrT_Edm_Common *c, int32_t half) {
    noted(Rtr_Edm_Security_get(c, half), Rtr_Security_Create, Rtr_Security_Destroy);
    noted(Rtr_Edm_aaa_gen_info_get(c, half), Rtr_AAA_Gen_Information_Create, Rtr_AAA_Gen_Information_Destroy)->status = 1;
    add_session_list(c, half, RTRC_AAA_AUTHENTICATION, RTRC_AAA_SESSION_TELNET, "login", "group tacacs+");
    add_session_list(c, half, RTRC_AAA_ACCOUNTING, RTRC_AAA_SESSION_CONSOLE, "exec", "group radius");
    RtrT_Edm_AAA_Method_List_Configuration *list =
        noted(Rtr_Edm_aaa_method_list_create_add(c, half), Rtr_AAA_Method_List_Configuration_Create,
              Rtr_AAA_Method_List_Configuration_Destroy);
    prg_mem_free(list->name);
    list->name = plugin_text("VTY-ACCT");
    list->type = plugin_text("exec");
    list->functionality = RTRC_AAA_ACCOUNTING;
    plugin_append(list->methods, plugin_text("group radius"));
    list->accounting_notice = 2;
    list->broadcast = 1;

    RtrT_Edm_AAA_Interface_Table_Entry *intf = noted(Rtr_Edm_aaa_intf_table_entry_create_add(c, half),
                                                     Rtr_AAA_Interface_Table_Entry_Create, Rtr_AAA_Interface_Table_Entry_Destroy);
    intf->name = plugin_text("Serial0/0/0");
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *ppp =
        plugin_append(intf->method_config_list, made(Rtr_AAA_Methods_Per_Interface_Configuration_Create,
                                                     Rtr_AAA_Methods_Per_Interface_Configuration_Destroy));
    prg_mem_free(ppp->name);
    ppp->name = plugin_text("PPP-AUTH");
    ppp->functionality = RTRC_AAA_AUTHORIZATION;
    ppp->call_in = 1;
    plugin_append(ppp->protocol_list, plugin_text("chap"));
}

/* What only a router's or switch's own AAA gives: every general setting, a task group and a user
 * group, an authorization session list, pre-authentication and a DNIS mapping. The switch half
 * turns AAA off ("no aaa new-model"), so that both forms of its status are written. */
void add_aaa_settings(RtrT_Edm_Common *c, int32_t half) {
    RtrT_Edm_AAA_Gen_Information *gen = Rtr_Edm_aaa_gen_info_get(c, half);
    gen->status = half == 1 ? 1 : 0;
    gen->banner = plugin_text("Authorised access only");
    gen->fail_message = plugin_text("Access denied");
    gen->default_task_group = plugin_text("operator");
    gen->delay_start = 1;
    gen->nested_accounting = 1;
    gen->record_auth_failure = 1;
    gen->suppress_null_username = 1;
    gen->snmp_disconnect = 1;
    gen->new_info_update = 1;
    gen->update_interval = 30;
    RtrT_Edm_AAA_Task_Group *task_group = made(Rtr_Edm_AAA_Task_Group_Create, Rtr_Edm_AAA_Task_Group_Destroy);
    task_group->name = plugin_text("NOC");
    task_group->description = plugin_text("network operations");
    auto *inherit = static_cast<RtrT_Edm_AAA_Task_Group_Inherit *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_Task_Group_Inherit)));
    *inherit = {plugin_text("operator"), 0, 1, 0, 0, 0, 0, 1};
    plugin_append(task_group->inherit_list, inherit);
    RtrT_Edm_AAA_Task_Config *task = made(Rtr_Edm_AAA_Task_Config_Create, Rtr_Edm_AAA_Task_Config_Destroy);
    task->task_id = plugin_text("bgp");
    task->task_type = 1;
    plugin_append(task_group->task_config_list, task);
    plugin_append(gen->task_group_list, task_group);
    RtrT_Edm_AAA_User_Group *user_group = made(Rtr_Edm_AAA_User_Group_Create, Rtr_Edm_AAA_User_Group_Destroy);
    user_group->name = plugin_text("noc-users");
    user_group->description = plugin_text("operators");
    plugin_append(user_group->inherit_list, plugin_text("operator"));
    plugin_append(gen->user_group_list, user_group);

    add_session_list(c, half, RTRC_AAA_AUTHORIZATION, RTRC_AAA_SESSION_ALL, "commands 15", "local");

    RtrT_Edm_AAA_Pre_Auth *pre_auth = noted(Rtr_Edm_aaa_pre_auth_get(c, half), Rtr_AAA_Pre_Auth_Create, Rtr_AAA_Pre_Auth_Destroy);
    pre_auth->status = 1;
    pre_auth->call_guard_timeout = 20;
    pre_auth->call_guard_accept = 1;
    plugin_append(pre_auth->bypass_dnis_list, plugin_text("DNIS-FREE"));
    pre_auth->server_group = plugin_text("RAD");
    RtrT_Edm_AAA_Pre_Auth_Group_Config *pre_auth_entry =
        noted(Rtr_Edm_aaa_pre_auth_group_create_add(c, half), Rtr_AAA_Pre_Auth_Group_Config_Create,
              Rtr_AAA_Pre_Auth_Group_Config_Destroy);
    pre_auth_entry->method = 3;
    pre_auth_entry->condition = 2;
    pre_auth_entry->accept_stop = 1;
    pre_auth_entry->password = plugin_text("preauth-secret");
    pre_auth_entry->call_type = 2;

    RtrT_Edm_AAA_DNIS_Server_Mapping *dnis = noted(Rtr_Edm_aaa_dnis_server_map_info_get(c, half),
                                                   Rtr_AAA_DNIS_Server_Mapping_Create, Rtr_AAA_DNIS_Server_Mapping_Destroy);
    dnis->status = 1;
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *dnis_entry =
        noted(Rtr_Edm_aaa_dnis_serv_map_params_create_add(c, half), Rtr_AAA_DNIS_Server_Map_Parameters_Create,
              Rtr_AAA_DNIS_Server_Map_Parameters_Destroy);
    dnis_entry->dnis_number = plugin_text("5551234");
    dnis_entry->functionality = RTRC_AAA_ACCOUNTING;
    dnis_entry->type = plugin_text("network");
    dnis_entry->server_group = plugin_text("RAD");
    dnis_entry->broadcast = 1;
    dnis_entry->accounting_notice = 3;
}

void build_aaa(const device_parts &p) {
    fill_management_halves(p, [](RtrT_Edm_Common *c, int32_t half) {
        add_aaa(c, half);
        add_aaa_settings(c, half);
    });
}

/* A VTY range carved into pools with method lists applied, and a console line with a password. */
void build_lines(const device_parts &p) {
    fill_management_halves(p, [](RtrT_Edm_Common *c, int32_t half) {
        RtrT_Edm_Line_Table_Entry *vty =
            noted(Rtr_Edm_line_table_entry_create_add(c, half), Rtr_Line_Table_Entry_Create, Rtr_Line_Table_Entry_Destroy);
        vty->line_type = 0;
        vty->login_type = 3;
        vty->is_range = 1;
        vty->range_first = half == 1 ? 0 : 5; /* `line vty 5 15` on the switch half */
        vty->range_last = 15;
        vty->absolute_timeout = 60;
        plugin_append(vty->access_class_in, plugin_text("10"));
        plugin_append(vty->access_class_out, plugin_text("11"));
        plugin_append(vty->transport_in, plugin_text("ssh"));
        plugin_append(vty->transport_out, plugin_text("telnet"));
        RtrT_Edm_AAA_Methods_Per_Line_Configuration *methods =
            plugin_append(vty->line_methods,
                          made(Rtr_AAA_Methods_Per_Line_Configuration_Create, Rtr_AAA_Methods_Per_Line_Configuration_Destroy));
        methods->name = plugin_text("VTY-ACCT");
        methods->functionality = 2;
        methods->type = plugin_text("exec");
        methods->one_time_password = 1;
        vty->has_line_methods = 1;
        RtrT_Edm_Line_VTY_Pool_Config *pool =
            plugin_append(vty->vty_pools, made(Rtr_Edm_Line_VTY_Pool_Config_Create, Rtr_Edm_Line_VTY_Pool_Config_Destroy));
        pool->name = plugin_text("ops");
        pool->type = plugin_text("eem");
        pool->line_template = plugin_text("OPS-TEMPLATE");
        pool->first_vty = 5;
        pool->last_vty = 9;
        RtrT_Edm_Line_Table_Entry *console =
            noted(Rtr_Edm_line_table_entry_create_add(c, half), Rtr_Line_Table_Entry_Create, Rtr_Line_Table_Entry_Destroy);
        console->line_type = 3;
        console->line_number = 0;
        console->login_type = 0;
        console->status = 0;
        console->password = plugin_text("console-secret");
    });
}

/* Local users (one with a reversible and one with a hashed password), an enable password and an
 * enable secret, a switch's login password and local-user authentication. */
void build_users(const device_parts &p) {
    fill_management_halves(p, [](RtrT_Edm_Common *c, int32_t half) {
        for (int32_t md5 : {0, 1}) {
            RtrT_Edm_UAC_Username_Database_Entry *user =
                noted(Rtr_Edm_uac_username_database_entry_create_add(c, half), Rtr_UAC_Username_Database_Entry_Create,
                      Rtr_UAC_Username_Database_Entry_Destroy);
            user->username = plugin_text(md5 ? "ops" : "admin");
            user->password_encryption = md5 ? 0 : 7;
            user->password = plugin_text("0822455D0A16");
            user->privilege_level = md5 ? 5 : 14;
            user->encryption_md5 = md5;
            if (md5) user->encryption_password = plugin_text("$1$abcd$efgh");
        }
        for (int32_t secret : {0, 1}) {
            RtrT_Edm_UAC_Cisco_Enable_Password_Secret *enable =
                noted(Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(c, half), Rtr_UAC_Cisco_Enable_Password_Secret_Create,
                      Rtr_UAC_Cisco_Enable_Password_Secret_Destroy);
            enable->level = 10;
            enable->encryption_type = secret ? 5 : 7;
            if (!secret) enable->password = plugin_text("enable-secret");
            enable->encrypted_password = plugin_text(secret ? "$1$wxyz$abcd" : "0822455D0A16");
            enable->enable_type = secret;
        }
        RtrT_Edm_Security *security = Rtr_Edm_Security_get(c, half);
        security->switch_login_password = plugin_text("login-secret");
        security->local_user_auth_mode = 1;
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
    RtrT_Edm_System_Info *info = noted(RtrT_System_Info_List_Get(p.device, 0), Rtr_System_Info_Create, Rtr_System_Info_Destroy);
    RtrT_Edm_System_Info_DRAM_IOMEM_Size_Set(info, 65536);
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
    {"BGP templates", build_bgp_templates},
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

    /* A device of `kind` with every interface kind and the families' records. With `notes`, the
     * records the families' builders note are kept there (with no family, those the interfaces'
     * builders note). */
    static device_parts build_device(const node_kind &kind, const std::vector<const family *> &families, const std::string &host,
                                     noted_records *notes = nullptr) {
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
        g_noted_records = families.empty() ? notes : nullptr;
        const device_parts parts{device, d, build_interfaces(d)};
        g_noted_records = notes;
        for (const family *f : families) f->build(parts);
        g_noted_records = nullptr;
        return parts;
    }

    /* Builds a device of `kind` with every interface kind and the families' records, creates its
     * node as the import does and writes it; returns what the model refused and every message. */
    std::vector<std::string> write_device(const node_kind &kind, const std::vector<const family *> &families,
                                          const std::string &host) {
        const device_parts parts = build_device(kind, families, host);
        std::vector<std::string> found =
            write_built(parts, families.size() == 1 ? families[0]->name : "every family together", host);
        rtr_state_device_release(parts.device);
        return found;
    }

    /* write_device of a device built already, left for the caller to release. */
    std::vector<std::string> write_built(const device_parts &parts, const std::string &families, const std::string &host,
                                         bool dump_columns = true) {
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
        if (dump_columns) dump_written_columns(node, families);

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

/* Whether a refusal `line` of write_device is of a write kHostLimits names. */
bool host_limit(const std::string &line) {
    for (const auto &limit : kHostLimits)
        if (line.find(std::string("'") + limit.attribute + "'") != std::string::npos) return true;
    return false;
}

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

/* The symbols and texts a record writes as created, with nothing configured: each listed in
 * written-defaults.txt (beside unfed-columns.txt) under the rule that gives it, its vendor's
 * default or the column's way of showing a setting left alone. */
struct written_default {
    std::string rule; /* the rule's kind: the text before its first ':' */
    int line = 0;
    bool seen = false;
};
/* An entry's family, column and value. */
using written_default_key = std::tuple<std::string, std::string, std::string>;

/* The rules an entry may stand under. A vendor's rule names the vendor; "key" is the row's name
 * or on-state the statement that makes the record gives; "unset" is the column's value for a
 * setting that stays off unless configured; "placeholder" a known value that is none of these (a
 * fault to mend, printed by the test). */
bool vendor_rule(const std::string &kind) {
    for (const char *v : {"IOS", "JunOS", "IOS and JunOS", "every vendor"})
        if (kind == v) return true;
    return false;
}

/* Values that say nothing was set: never a vendor's default. */
bool placeholder_value(const std::string &value) {
    for (const char *v : {"None", "N/A", "Unknown", "Not Configured", ""})
        if (value == v) return true;
    return false;
}

/* written-defaults.txt (or another list of its form, naming rules of `rules` besides those)
 * by (family, column, value); a malformed line fails the test. */
std::map<written_default_key, written_default> written_defaults_load(const char *file = "written-defaults.txt",
                                                                     std::initializer_list<const char *> rules = {}) {
    std::map<written_default_key, written_default> out;
    const std::string path = std::string(PELLARIN_TEST_SOURCE_DIR) + "/" + file;
    FILE *in = std::fopen(path.c_str(), "r");
    EXPECT_NE(in, nullptr) << path;
    if (in == nullptr) return out;
    std::string rule;
    char buf[1024];
    for (int line = 1; std::fgets(buf, sizeof buf, in) != nullptr; ++line) {
        std::string text(buf);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos || text[first] == '#') continue;
        if (text.rfind("rule: ", 0) == 0) {
            const size_t colon = text.find(':', 6);
            rule = colon == std::string::npos ? std::string() : text.substr(6, colon - 6);
            bool other = false;
            for (const char *r : rules) other = other || rule == r;
            EXPECT_TRUE(vendor_rule(rule) || rule == "key" || rule == "unset" || rule == "placeholder" || other)
                << path << ":" << line << ": a rule names a vendor, \"key\", \"unset\" or \"placeholder\": " << text;
            continue;
        }
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, " =") == 0) text += ' '; /* an empty value */
        const size_t bar = text.find(" | "), eq = text.rfind(" = ");
        if (first != 2 || rule.empty() || bar == std::string::npos || eq == std::string::npos || eq < bar) {
            ADD_FAILURE() << path << ":" << line << ": not \"  FAMILY | COLUMN = VALUE\" under a rule: " << text;
            continue;
        }
        const written_default_key key{text.substr(2, bar - 2), text.substr(bar + 3, eq - bar - 3), text.substr(eq + 3)};
        EXPECT_EQ(out.count(key), 0u) << path << ":" << line << ": listed twice";
        out[key] = written_default{rule, line};
    }
    std::fclose(in);
    return out;
}

/* Fails on each entry of `file` (loaded as `listed`) that no write reached, and on a value that
 * says nothing was set listed under a vendor's rule; prints each placeholder after `printed`. */
void check_listed(const char *file, const std::map<written_default_key, written_default> &listed, const char *printed) {
    for (const auto &[key, entry] : listed) {
        const auto &[family, column, value] = key;
        EXPECT_TRUE(entry.seen) << file << ":" << entry.line << ": " << family << " no longer writes " << column << " = " << value
                                << " fresh: drop it";
        EXPECT_FALSE(vendor_rule(entry.rule) && placeholder_value(value))
            << file << ":" << entry.line << ": " << column << " = " << value
            << " says nothing was set, which is no vendor's default";
        if (entry.rule == "placeholder")
            std::printf("%s: %s | %s = %s\n", printed, family.c_str(), column.c_str(), value.c_str());
    }
}

/* Every symbol or text a fresh record of a family writes (beyond what the device alone writes) is
 * listed with its value under a rule; a vendor's rule never gives a value that says nothing was
 * set; every entry is still written. */
TEST_F(ModelRefusalsTest, FreshRecordsWriteTheVendorsDefaults) {
    auto listed = written_defaults_load();
    int serial = 0;
    std::set<std::tuple<std::string, std::string, std::string>> unlisted;
    for (const node_kind &kind : kNodeKinds) {
        (void)write_device(kind, {}, "bare-default" + std::to_string(++serial));
        std::set<std::string> bare;
        for (const auto &cell : written_) bare.insert(cell.first);
        for (const family &f : kFreshFamilies) {
            if (f.firewall_only && !kind.firewall()) continue;
            (void)write_device(kind, {&f}, "fresh-default" + std::to_string(++serial));
            for (const auto &[written, value] : written_) {
                if (bare.count(written) || numeric_value(value)) continue;
                const std::string column = interface_row_column(written);
                auto it = listed.find({f.name, column, value});
                if (it == listed.end()) unlisted.insert({f.name, column, value});
                else it->second.seen = true;
            }
        }
    }
    for (const auto &[family, column, value] : unlisted)
        ADD_FAILURE() << family << " writes " << column << " = " << value
                      << " though nothing configured it, and written-defaults.txt does not list it under the rule that "
                         "gives it:\n  "
                      << family << " | " << column << " = " << value;
    check_listed("written-defaults.txt", listed, "placeholder default");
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
    {"RtrT_BGP", "further_int", "no writer reads it"},
    {"RtrT_BGP", "keyed_lists_ptr", "no writer reads it: the plugins' own lists by key, released with the record"},
    {"RtrT_BGP", "status",
     "1 (enabled) at creation, the state of every BGP process a file configures; its one other value writes the same Status"},
    {"RtrT_BGP_AF_Properties", "advertisement_interval", "no writer reads it (the session's own interval is written)"},
    {"RtrT_BGP_AF_Properties", "further_filter_name", "no writer reads it"},
    {"RtrT_BGP_Best_Path", "further_flag", "no writer reads it"},
    {"RtrT_BGP_Global_AF_Properties", "further_name", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_flag_1", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_flag_2", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_int_1", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_int_2", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_int_3", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_name_1", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "further_name_2", "no writer reads it"},
    {"RtrT_BGP_Global_Props", "neighbor_group_ptr", "no writer reads it: groups are written from the BGP record's groups"},
    {"RtrT_BGP_Neighbor", "props.further_setting", "no writer reads it"},
    {"RtrT_BGP_Neighbor", "props.scan_interval", "no writer reads it"},
    {"RtrT_BGP_Neighbor", "props.version", "no writer reads it"},
    {"RtrT_BGP_Network", "further_name", "no writer reads it"},
    {"RtrT_Netscreen_BGP_Props", "further_int", "no writer reads it"},
    {"RtrT_Policy", "second_text", "no writer reads it"},
    {"RtrT_Policy_Match", "slot1.real",
     "the real member of the slot's union: the same bits as the member a match sets (a list, a text, a number), which print as "
     "0.000000"},
    {"RtrT_Policy_Match", "slot2.real", "likewise"},
    {"RtrT_Policy_Match", "slot3.real", "likewise"},
    {"RtrT_Policy_Action", "slot",
     "an array of unions the field dump shows by no value: which member a slot holds depends on the action's kind"},
    {"RtrT_Policy_Term", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Prefix_Admin_Weight", "reserved", "padding: nothing sets or reads it"},

    /* interior routing and first-hop redundancy */
    {"RtrT_EIGRP_Instance", "afi", "IPv4 at creation; the writer names IPv4 unicast only, the one family the import models"},
    {"RtrT_EIGRP_Instance", "safi", "unicast at creation; likewise"},
    {"RtrT_EIGRP_Instance", "default_internal_distance",
     "the vendor's internal distance (90), which the writer falls back on when no `distance eigrp` sets the weight"},
    {"RtrT_EIGRP_Instance", "default_external_distance", "likewise, the external distance (170)"},
    {"RtrT_EIGRP_Instance", "default_metric.maximum_hops",
     "IGRP's hop limit in the shared default-metric block; EIGRP's is maximum_hops, and no writer reads this one for EIGRP"},
    {"RtrT_EIGRP_Instance", "tos", "0 at creation, the only TOS `metric weights TOS K1 K2 K3 K4 K5` accepts"},
    {"RtrT_EIGRP_Instance", "reserved_int", "padding: nothing sets or reads it"},
    {"RtrT_HSRP_Group", "reserved_str", "padding: nothing sets or reads it"},
    {"RtrT_IGRP_Instance", "tos", "0 at creation, the only TOS `metric weights TOS K1 K2 K3 K4 K5` accepts"},
    {"RtrT_IGRP_Instance", "reserved_int", "padding: nothing sets or reads it"},
    {"RtrT_Interface_EIGRP", "as_list_str",
     "the interface-membership pass builds it from the instances' networks when the device is written, appending to what "
     "it holds (src/run/intf_membership.cpp)"},
    {"RtrT_Interface_EIGRP", "reserved_slot", "padding: nothing sets or reads it"},
    {"RtrT_Interface_IGRP", "as_list_str", "likewise built by the interface-membership pass"},
    {"RtrT_Interface_IGRP", "reserved_slot", "padding: nothing sets or reads it"},
    {"RtrT_Interface_ISIS", "level",
     "an array of the two per-level blocks, which the field dump shows by no value; every field of both is set above"},
    {"RtrT_Interface_ISIS", "reserved_pad", "padding: nothing sets or reads it"},
    {"RtrT_Interface_ISIS", "reserved_word", "padding: nothing sets or reads it"},
    {"RtrT_Interface_RIP", "reserved_word", "padding: nothing sets or reads it"},
    {"RtrT_OSPF_Area", "further", "no writer reads it"},
    {"RtrT_OSPF_Area", "further_last", "no writer reads it"},
    {"RtrT_Prefix_Admin_Weight", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_RIP_Instance", "further_field", "no writer reads it"},
    {"RtrT_Redist_Metrics_Static", "metrics.process_number",
     "a static source names no process or IS-IS source level; no writer reads these for it"},
    {"RtrT_Redist_Metrics_Static", "metrics.process_tag", "likewise"},
    {"RtrT_Redist_Metrics_Static", "metrics.source_level", "likewise"},
    {"RtrT_Redist_Metrics_Static", "metrics.inter_level_route_filter", "likewise"},
    {"RtrT_Redistribution", "share_count",
     "0 at creation: the record has one holder; a higher count would keep it alive past its holder's release"},
    {"RtrT_Redistribution_VRF", "spare", "padding: nothing sets or reads it"},
    {"RtrT_Redistribution_VRF", "settings.process_number",
     "a VRF's static routes name no process or IS-IS source level; no writer reads these for it"},
    {"RtrT_Redistribution_VRF", "settings.process_tag", "likewise"},
    {"RtrT_Redistribution_VRF", "settings.source_level", "likewise"},
    {"RtrT_Redistribution_VRF", "settings.inter_level_route_filter", "likewise"},

    /* QoS and multicast */
    {"RtrT_MC_PIM", "spare_option", "no writer reads it, and no reader sets it"},
    {"RtrT_QoS", "create_default_first", "a creation default of the vendor-OS profile kept for the plugins; no writer reads it"},
    {"RtrT_QoS", "create_default_second", "likewise"},
    {"RtrT_QoS_Code_Point_Alias", "tables",
     "an array of tables the field dump shows by no value (the full record inserts an alias into the first)"},
    {"RtrT_QoS_PQ_List", "queues",
     "an array of records the field dump shows by no value (the full record sets each queue's limit and matches)"},
    {"RtrT_QoS_Policer_Details", "pad0_", "padding: nothing sets or reads it"},
    {"RtrT_QoS_Policer_Details", "pad1_", "padding: nothing sets or reads it"},
    {"RtrT_QoS_Traffic_Shaper", "pad_", "padding: nothing sets or reads it"},

    /* NAT and firewalls */
    {"RtrT_NAT_Instance", "policy_list", "no writer reads it: NAT policies are carried for the plugin"},
    {"RtrT_NAT_Instance", "rule_entry_list", "no writer reads it: rule entries are carried for the plugin"},
    {"RtrT_NAT_Pool_Entry", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Pool_Entry", "plugin_value", "carried for the plugin, no writer reads it"},
    {"RtrT_NAT_Orig_Pkt", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Orig_Pkt", "plugin_ptr", "carried for the plugin, no writer reads it"},
    {"RtrT_NAT_Xlated_Pkt", "plugin_ptr", "carried for the plugin, no writer reads it"},
    {"RtrT_NAT_Xlated_Pkt_Src", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Dual_Xlate", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Fixup_Protocol", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Limit", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_NAT_Max_Entries", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPSec_IKE_Proposal", "plugin_1", "carried for the plugin, no writer reads it"},
    {"RtrT_IPSec_IKE_Proposal", "plugin_2", "carried for the plugin, no writer reads it"},
    {"RtrT_IPSec_IPSec_Proposal", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPSec_IKE_Policy", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPSec_Manual_Map_Direction_Properties", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPSec_Map", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPSec_Security_Association", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Packet_Filter", "auxiliary_id", "no writer reads it"},
    {"RtrT_Packet_Filter", "description", "no writer reads it"},
    {"RtrT_Packet_Filter", "either_port_entries",
     "no writer reads it: the access-list writer counts the either-port entries itself"},
    {"RtrT_PIX_Instance", "aux", "neither read nor freed by the library"},
    {"RtrT_PIX_Service_Object_Group", "service_type", "no writer reads it: each port row carries its own protocol"},
    {"RtrT_CheckPoint_SiteToSite_VPN_Community", "aux_text", "carried for the plugin, never written"},
    {"RtrT_Netscreen_Parameters", "policies",
     "no writer reads it: the policies are written from the description's packet filters"},
    {"RtrT_Netscreen_Parameters", "network_object_groups",
     "no writer reads it: the address groups are written from the PIX instance's"},
    {"RtrT_Netscreen_Parameters", "service_object_groups",
     "no writer reads it: the service groups are written from the PIX instance's"},
    {"RtrT_Nscr_Virtual_Router", "aux_text", "carried for the plugin, never read"},
    {"RtrT_Firewall_Filter", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter", "reserved_2", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter", "reserved_flag", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter_Term", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter_Term_Match", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter_Term_Match", "reserved_2", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter_Term_Action_Modifier", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Firewall_Filter_Term_Match_Address_Entry", "reserved", "padding: nothing sets or reads it"},

    /* carrier services, VPNs and MPLS processes */
    {"RtrT_Class_Based_BW", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved1", "kept for the plugins: no writer reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved2", "likewise"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved3", "padding: nothing sets or reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved4", "kept for the plugins: no writer reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved5", "padding: nothing sets or reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved6", "kept for the plugins: no writer reads it"},
    {"RtrT_DMSFC_Redundancy_Info", "reserved7", "likewise"},
    {"RtrT_Interface_LDP", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Interface_RSVP", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_Interface_RSVP_Link_Protection", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_MPLS_LDP_Instance", "reserved1", "no writer reads it"},
    {"RtrT_MPLS_LDP_Instance", "reserved2", "no writer reads it"},
    {"RtrT_MPLS_LDP_Label_Configs", "reserved", "no writer reads it"},
    {"RtrT_MPLS_LDP_Targeted_Hello_Params", "reserved", "no writer reads it"},
    {"RtrT_MPLS_LSP", "handed_over", "0 at creation, so that the MPLS instance's destroy frees the LSP; nonzero would leak it"},
    {"RtrT_MPLS_LSP", "spare_flag", "no writer reads it"},
    {"RtrT_MPLS_LSP", "spare_setting", "no writer reads it"},
    {"RtrT_MPLS_Named_Path", "spare_flag", "no writer reads it"},
    {"RtrT_Services_Assoc_SDP", "reserved_text", "no writer reads it"},
    {"RtrT_Services_Assoc_SDP", "reserved_text_2", "no writer reads it"},
    {"RtrT_Services_Assoc_SDP", "reserved_text_3", "no writer reads it"},
    {"RtrT_Services_SAP_ATM_Params", "reserved_text", "no writer reads it"},
    {"RtrT_Services_SDP", "reserved_text", "no writer reads it"},
    {"RtrT_Services_STP_Params", "reserved_value", "no writer reads it"},

    /* management, voice, IPX and router-wide values */
    {"RtrT_Edm_AAA_Gen_Information", "spare_list", "no writer reads it"},
    {"RtrT_Edm_AAA_Methods_Per_Interface_Configuration", "spare_value", "no writer reads it"},
    {"RtrT_Edm_AAA_Session_Method_Lists", "spare_text", "no writer reads it"},
    {"RtrT_Edm_AAA_User_Group", "pair_list", "no writer reads it (the plugins fill it; no column shows it)"},
    {"RtrT_Edm_Common", "spare_block_1", "padding: nothing sets or reads it"},
    {"RtrT_Edm_Common", "spare_block_2", "padding: nothing sets or reads it"},
    {"RtrT_Edm_Common", "spare_value", "padding: nothing sets or reads it"},
    {"RtrT_Edm_Security", "aaa_session_config",
     "no writer reads it: the session configuration is only created, found and destroyed"},
    {"RtrT_Fate_Sharing_Group", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_IPX_ACL_Entry", "protocol", "no writer reads it"},
    {"RtrT_IPX_ACL_Entry", "text1", "no writer reads it: the plugins' own text"},
    {"RtrT_IPX_ACL_Entry", "text2", "no writer reads it: the plugins' own text"},
    {"RtrT_IPX_ACL_Extended", "flag1", "no writer reads it: the plugins' own flag"},
    {"RtrT_IPX_ACL_Extended", "flag2", "no writer reads it: the plugins' own flag"},
    {"RtrT_IPX_ACL_Extended", "text", "no writer reads it: the plugins' own text"},
    {"RtrT_IPX_ACL_Extended", "value", "no writer reads it: the plugins' own number"},
    {"RtrT_IPX_ACL_Extended_Entry", "value", "no writer reads it: the plugins' own number"},
    {"RtrT_IPX_ACL_SAP", "flag1", "no writer reads it: the plugins' own flag"},
    {"RtrT_IPX_ACL_SAP", "flag2", "no writer reads it: the plugins' own flag"},
    {"RtrT_IPX_EIGRP_Process", "all_networks", "no writer reads it"},
    {"RtrT_IPX_EIGRP_Process", "as_number", "the AS number its Create is given: the fresh record is made with the same one"},
    {"RtrT_IPX_EIGRP_Process", "reserved", "no writer reads it"},
    {"RtrT_IPX_Interface_SAP", "output_delay", "no writer reads it"},
    {"RtrT_IPX_RIP", "no_network_all", "no writer reads it"},
    {"RtrT_VoIP_GK_Zone", "reserved_1", "padding: nothing sets or reads it"},
    {"RtrT_VoIP_GK_Zone", "reserved_2", "padding: nothing sets or reads it"},
    {"RtrT_VoIP_GK_Zone_Cluster", "reserved", "padding: nothing sets or reads it"},
    {"RtrT_VoIP_MGCP", "default_profile_name", "no writer reads it"},
    {"RtrT_VoIP_MGCP", "profile_lptr", "no writer reads it: no column shows an MGCP profile"},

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

/* Record types the device writer releases as it writes them, each with the writer. */
const struct {
    const char *record;
    const char *writer;
} kConsumedRecords[] = {
    {"RtrT_Edm_System_Info", "the System Information writer releases each entry it writes"},
    {"RtrT_Route_Policy", "the route-policy writer releases the description's route policies"},
};

/* The records the interfaces' own builders note, with no family's builder. */
const family kInterfaceRecords{"interfaces", nullptr};

/* The families whose records are made fresh one by one: the interfaces' own records first. */
std::vector<const family *> fresh_record_families() {
    std::vector<const family *> out{&kInterfaceRecords};
    for (const family &f : kFamilies) out.push_back(&f);
    return out;
}

/* fresh-record-cells.txt: the entries for records made fresh inside full parents. */
std::map<written_default_key, written_default> fresh_record_cells_load() {
    return written_defaults_load("fresh-record-cells.txt", {"derived", "Check Point", "PIX"});
}

/* One family's records made fresh, a test each so that the families spread over the cores. */
class FreshRecordInFullParentsTest : public ModelRefusalsTest, public ::testing::WithParamInterface<size_t> {};

/* Every record a family's builder fills (and every record of the interfaces but the interfaces
 * themselves), made fresh from its Create in a device whose other records are all full: each
 * cell (a column with one of its values) it writes that the full device does not write is a
 * value of a record nothing configured. Each must be reviewed: a column and value the lists of
 * the top records give (written-defaults.txt and kFreshNumbers, whichever family names it), or
 * an entry of fresh-record-cells.txt (of written-defaults.txt's form, with a rule "derived": a
 * value another, configured record gives, which reaches the column because this one is fresh).
 * No write of it is refused, none is a -1 or out of its column's range. A cell counts the
 * column's values over all rows, so a fresh value that another row of the column holds in the
 * full device goes unseen. */
TEST_P(FreshRecordInFullParentsTest, WritesNothingUnconfigured) {
    const family &f = *fresh_record_families().at(GetParam());
    std::set<std::pair<std::string, std::string>> reviewed; /* column and value */
    for (const auto &[key, entry] : written_defaults_load()) reviewed.insert({std::get<1>(key), std::get<2>(key)});
    for (const auto &w : kFreshNumbers) reviewed.insert({w.column, w.value});
    std::map<written_default_key, written_default> listed;
    for (const auto &[key, entry] : fresh_record_cells_load())
        if (std::get<0>(key) == f.name) listed.emplace(key, entry);
    std::map<written_default_key, std::string> unlisted; /* with the first record that writes it */
    const node_kind &kind = f.firewall_only ? kNodeKinds[3] : kNodeKinds[2];
    ASSERT_TRUE(f.firewall_only ? kind.firewall() : kind.dual_msfc) << kind.name;
    const std::vector<const family *> built = f.build ? std::vector<const family *>{&f} : std::vector<const family *>{};
    noted_records full_notes;
    const device_parts full = build_device(kind, built, "full", &full_notes);
    (void)write_built(full, f.name, "full", false);
    const auto full_cells = written_;
    rtr_state_device_release(full.device);
    for (size_t i = 0; i < full_notes.entries.size(); ++i) {
        noted_records notes;
        const std::string host = "fresh-" + std::to_string(i);
        const device_parts parts = build_device(kind, built, host, &notes);
        ASSERT_EQ(notes.entries.size(), full_notes.entries.size()) << f.name << ": the builders note other records now";
        const std::string record = notes.entries[i].type();
        const std::string where = std::string(f.name) + " / " + record + " #" + std::to_string(i);
        bool consumed = false;
        for (const auto &c : kConsumedRecords) consumed = consumed || record == c.record;
        const std::function<void(bool)> undo = notes.entries[i].make_fresh();
        for (const std::string &line : write_built(parts, f.name, host, false))
            if (line.rfind("message: ", 0) != 0 && !host_limit(line)) ADD_FAILURE() << where << ": " << line;
        EXPECT_EQ(doubtful_, 0) << where << ": a -1 or a value outside its column's range was written "
                                << "(PELLARIN_REFUSED_ATTRS=1 lists them)";
        if (undo) undo(consumed);
        rtr_state_device_release(parts.device);
        for (const auto &[written, value] : written_) {
            /* The host names differ from write to write. */
            if (full_cells.count({written, value}) || value == host || value == '"' + host + '"') continue;
            std::string shown = value;
            while (!shown.empty() && shown.back() == ' ') shown.pop_back(); /* as the list holds it */
            const std::string column = interface_row_column(written);
            if (reviewed.count({column, value})) continue;
            const auto it = listed.find({f.name, column, shown});
            if (it != listed.end()) it->second.seen = true;
            else unlisted.emplace(written_default_key{f.name, column, shown}, where);
        }
    }
    for (const auto &[key, where] : unlisted) {
        const auto &[family, column, value] = key;
        ADD_FAILURE() << where << " writes " << column << " = " << value
                      << " made fresh, though nothing configured it, and fresh-record-cells.txt does not list it under "
                         "the rule that gives it:\n  "
                      << family << " | " << column << " = " << value;
    }
    check_listed("fresh-record-cells.txt", listed, "placeholder value of a fresh record");
}

INSTANTIATE_TEST_SUITE_P(Families, FreshRecordInFullParentsTest, ::testing::Range<size_t>(0, fresh_record_families().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             std::string name;
                             bool upper = true;
                             for (const char *c = fresh_record_families().at(info.param)->name; *c; ++c) {
                                 if (!std::isalnum(static_cast<unsigned char>(*c))) {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });

/* Every entry of fresh-record-cells.txt names a family whose records are made fresh (an entry
 * of another family would never be checked). */
TEST(FreshRecordCellsTest, EveryEntryNamesAFamily) {
    std::set<std::string> names;
    for (const family *f : fresh_record_families()) names.insert(f->name);
    for (const auto &[key, entry] : fresh_record_cells_load())
        EXPECT_EQ(names.count(std::get<0>(key)), 1u)
            << "fresh-record-cells.txt:" << entry.line << ": no family " << std::get<0>(key);
}

/* A field dump shows an integer array by its first element, and an array of records or reals
 * by no value: what the builtin prints for those is not theirs, so two records would compare
 * by chance. */
TEST(RecordFieldsTest, ArraysShowTheirFirstIntegerOrNoValue) {
    if (!test_support::kRecordFieldsAvailable)
        GTEST_SKIP() << test_support::kSkipClangOnly << "the fields of a record come from __builtin_dump_struct";
    struct level {
        int64_t reserved;
        double interval;
        int32_t metric;
        char *password;
    };
    struct record {
        int32_t further[5];
        level levels[2];
        double weights[2];
    };
    record a{{1, 2, 3, 4, 5}, {{0, 1.0, 10, nullptr}, {0, 2.0, 20, nullptr}}, {0.5, 1.5}};
    record b = a;
    b.further[0] = 9;
    b.levels[0].metric = 30;
    b.weights[0] = 2.5;
    const test_support::record_dump da = test_support::record_fields(&a), db = test_support::record_fields(&b);
    ASSERT_EQ(da.fields.size(), 3u);
    ASSERT_EQ(db.fields.size(), 3u);
    EXPECT_NE(da.fields[0].value, db.fields[0].value) << "an integer array compares by its first element";
    for (size_t i : {1, 2}) {
        EXPECT_EQ(da.fields[i].value, "(not shown)") << da.fields[i].path;
        EXPECT_EQ(db.fields[i].value, "(not shown)") << db.fields[i].path;
    }
}

/* A union's text member may hold another member's number: the dump shows it by its address
 * (reading it as a text would crash), while a text outside a union is shown as a text. */
TEST(RecordFieldsTest, AUnionTextIsShownByItsAddress) {
    if (!test_support::kRecordFieldsAvailable)
        GTEST_SKIP() << test_support::kSkipClangOnly << "the fields of a record come from __builtin_dump_struct";
    union slot {
        char *text;
        int32_t value;
    };
    struct record {
        slot s;
        char *name;
    };
    record a{};
    a.s.value = 7; /* an address no text is at */
    a.name = const_cast<char *>("edge");
    const test_support::record_dump d = test_support::record_fields(&a);
    std::map<std::string, std::string> value;
    for (const auto &f : d.fields) value[f.path] = f.value;
    EXPECT_EQ(value["s.text"], "0x7");
    EXPECT_EQ(value["s.value"], "7");
    EXPECT_EQ(value["name"], "edge");
    record fresh{};
    const test_support::record_dump f = test_support::record_fields(&fresh);
    ASSERT_EQ(f.fields.size(), d.fields.size());
    EXPECT_NE(f.fields[0].value, d.fields[0].value) << "a set union differs from a fresh one";
}

} // namespace
