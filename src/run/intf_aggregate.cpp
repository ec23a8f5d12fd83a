/* Aggregate interfaces (EtherChannel, multilink PPP, ATM IMA): the appended row of "IP Routing
 * Parameters" -> "Aggregate Interfaces", its channel parameters, its protocol rows, the rows of
 * its subinterfaces nested in it, and a member port's aggregation parameters. */
#include <iterator>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_codes.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_instance.h"
#include "qos/qos_writers.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

using H = RtrT_Attrs_IP_H;
using D = RtrT_Router_Desc;
using I = RtrT_Interface;

bool has(const PrgT_List *l) { return prg_list_size(l) > 0; }
bool has_ldp_instance(const D *d) { return d->mpls_ptr && d->mpls_ptr->ldp_instance; }

/* Appends a row named after the interface to `table_h`; invalid handle when the table is. */
EtsT_Obj_Handle named_row(EtsT_Obj_Handle table_h, const I *intf) {
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (!Ets_Obj_Invalid(row)) rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf));
    return row;
}

/* The row of an aggregate subinterface under its parent's row of `table_h` (the parent's row
 * appended, with its "Name" only, when missing); calls `write` on it. */
template <typename W>
void nested_row(EtsT_Obj_Handle table_h, const I *intf, W write) {
    const I *parent = Rtr_Interface_Parent_Interface_Get(intf);
    if (!parent) return;
    const int32_t p = rtr_attrs_intf_name_match_row_num_get(table_h, Rtr_Interface_Name_Get(parent));
    EtsT_Obj_Handle parent_row;
    if (p == -1) {
        parent_row = named_row(table_h, parent);
        if (Ets_Obj_Invalid(parent_row)) return;
    } else {
        Ets_Topo_Child_Get(&parent_row, table_h, ETSC_OBJTYPE_ROW, p);
    }
    rtr_attrs_compound subs(parent_row, "Subinterface Information");
    if (!subs.ok()) return;
    const EtsT_Obj_Handle row = named_row(subs.table(), intf);
    if (!Ets_Obj_Invalid(row)) write(row);
}

/* One protocol step: `sub` 0 appends a flat row, 1 nests it under the parent's row. */
template <typename W>
void locate(int32_t sub, EtsT_Obj_Handle table_h, const I *intf, W write) {
    if (Ets_Obj_Invalid(table_h)) return;
    if (sub) {
        nested_row(table_h, intf, write);
    } else {
        const EtsT_Obj_Handle row = named_row(table_h, intf);
        if (!Ets_Obj_Invalid(row)) write(row);
    }
}

} // namespace

void rtr_run_intf_config_aggregate_interface_routing_protocols(H *k, EtsT_Obj_Handle row, D *d, I *intf, int32_t sub) noexcept {
    FIN("rtr_run_intf_config_aggregate_interface_routing_protocols (k, row, d, intf, sub)");
    if (Rtr_Interface_Status_Get(intf) == 0) return;
    const RtrT_Address_Value address = rtr_run_intf_primary_value(intf);
    const char *name = Rtr_Interface_Name_Get(intf);
    if (rtr_run_intf_config_interface_running_IGRP_check(row, d, intf, address) && has(d->igrp_instance_lptr))
        if (const RtrT_Interface_IGRP *s = Rtr_Interface_Settings_IGRP_Access(intf))
            locate(sub, k->igrp_aggregate_h, intf, [&](EtsT_Obj_Handle r) { rtr_run_intf_config_interface_IGRP(r, d, s, name); });
    if (rtr_run_intf_config_interface_running_EIGRP_check(row, d, intf, address) && has(d->eigrp_process_lptr))
        if (const RtrT_Interface_EIGRP *s = Rtr_Interface_Settings_EIGRP_Access(intf))
            locate(sub, k->eigrp_aggregate_h, intf, [&](EtsT_Obj_Handle r) { rtr_run_intf_config_interface_EIGRP(r, s, intf); });
    if (rtr_run_intf_config_interface_running_RIP_check(row, intf) && has(d->rip_instance_lptr))
        if (const RtrT_Interface_RIP *s = Rtr_Interface_Settings_RIP_Access(intf))
            locate(sub, k->rip_aggregate_h, intf, [&](EtsT_Obj_Handle r) { rtr_attrs_config_interface_RIP(r, d, s, name); });
    if (rtr_run_intf_config_interface_running_OSPF_check(row, intf) && has(d->ospf_instance_lptr))
        if (RtrT_Interface_OSPF *s = Rtr_Interface_Settings_OSPF_Access(intf))
            locate(sub, k->ospf_aggregate_h, intf, [&](EtsT_Obj_Handle r) { rtr_attrs_config_interface_OSPF(r, d, s, name); });
    const int32_t isis_running = rtr_run_intf_config_interface_running_ISIS_check(row, d, intf);
    if (has(d->isis_instance_lptr))
        if (const RtrT_Interface_ISIS *s = Rtr_Interface_Settings_ISIS_Access(intf))
            locate(sub, k->isis_aggregate_h, intf,
                   [&](EtsT_Obj_Handle r) { rtr_run_intf_config_interface_ISIS(r, d, s, name, isis_running); });
    if (rtr_run_intf_config_interface_running_MPLS_check(intf) == 1 && d->mpls_ptr)
        locate(sub, k->mpls_aggregate_h, intf,
               [&](EtsT_Obj_Handle r) { rtr_run_intf_config_interface_MPLS(r, Rtr_Interface_Settings_MPLS_Access(intf)); });
    if (rtr_run_intf_config_interface_running_LDP_check(intf) == 1 && has_ldp_instance(d))
        locate(sub, k->ldp_aggregate_h, intf,
               [&](EtsT_Obj_Handle r) { rtr_run_intf_config_interface_LDP(r, Rtr_Interface_Settings_LDP_Access(intf)); });
    if (rtr_run_intf_config_interface_running_HSRP_check(intf) == 1) rtr_run_intf_config_physical_interface_HSRP(k, intf);
    if (rtr_run_intf_config_interface_running_VRRP_check(intf) == 1)
        Rtr_Attrs_Config_Physical_Interface_VRRP(k->vrrp_flag, k->vrrp_intf_info_h, intf);
    if (rtr_run_intf_config_interface_running_RSVP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_RSVP(d, k->rsvp_aggregate_h, intf);
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(d);
    if (sub) Rtr_Attrs_Config_Subinterface_Multicast(intf, node);
    else Rtr_Attrs_Config_Non_Subinterface_Multicast(intf, node);
}

void rtr_run_intf_config_aggregate_interface_services(H *k, D *d, I *intf, int32_t sub) noexcept {
    /* Address translation, a crypto map, a BGP VPLS attachment and a pseudowire (an xconnect, an
     * EVC's, a JunOS l2circuit) of a bundle or of a bundle's subinterface are written as a physical
     * interface's and its subinterface's are: a bundle is a common hand-off toward a customer, and a
     * pseudowire's attachment circuit carries no address, so none of them waits for one. */
    if (rtr_run_intf_config_interface_nat_check(intf)) {
        if (sub) rtr_run_intf_config_subinterface_nat(k, intf);
        else rtr_run_intf_config_physical_interface_nat(k, intf);
    }
    /* its crypto map, among the IPsec rows of the ports and their subinterfaces */
    if (sub) rtr_attrs_config_subinterface_security(k, intf);
    else rtr_attrs_config_physical_interface_security(k, intf);
    if (rtr_run_intf_config_interface_bgp_vpls_check(intf)) {
        if (sub) rtr_run_intf_config_subinterface_BGP_L2VPN_VPLS(k, intf);
        else rtr_run_intf_config_physical_interface_BGP_L2VPN_VPLS(k, intf);
    }
    if (rtr_run_intf_config_interface_ldp_vpn_check(intf)) {
        const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(d);
        if (sub) rtr_attrs_config_subinterface_LDP_VPN(intf, node);
        else rtr_attrs_config_non_subinterface_LDP_VPN(intf, node);
    }
}

void rtr_run_intf_config_aggregate_intf_parms(I *intf_ptr, EtsT_Obj_Handle row) noexcept {
    const RtrT_Interface_EtherChannel *e = Rtr_Interface_Settings_EtherChannel_Access(intf_ptr);
    const RtrT_Interface_Channel_Aggr_Parm *p = e ? e->channel_aggr_ptr : nullptr;
    if (!p) return;
    rtr_attrs_compound a(row, "Aggregation Parameters");
    static constexpr const char *kTypes[] = {"Ethernet", "Multilink PPP", "ATM IMA"};
    rtr_row agg(a.table());
    agg.symbol_of("Aggregation Type", p->aggregation_type, 0, kTypes).integer_in("Minimum Links", p->minimum_links, 1);
    static constexpr const char *kAlgos[] = {
        "src-mac-addr Based",       "dest-mac-addr Based",       "src-and-dest-mac-addr Based",
        "src-ip-addr Based",        "dest-ip-addr Based",        "src-and-dest-ip-addr Based",
        "src-port Based (Layer-4)", "dest-port Based (Layer-4)", "src-and-dest-port Based (Layer-4)"};
    static_assert(std::size(kAlgos) == RTRC_DISTRIB_NONE, "one symbol per distribution method");
    agg.symbol_of("Distribution Algorithm", p->distribution_algorithm, 0, kAlgos).integer_in("Admin Key", p->admin_key, 1);
}

void rtr_run_intf_config_interface_aggr_parms(I *intf_ptr, EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_interface_aggr_parms (intf_ptr, row)");
    if (Rtr_Interface_Type_Get(intf_ptr) != RTRC_INTF_PHYSICAL) return;
    const RtrT_Interface_EtherChannel *e = Rtr_Interface_Settings_EtherChannel_Access(intf_ptr);
    if (!e) return;
    /* Each compound is set back into its owner as its scope closes, the innermost first. */
    rtr_attrs_compound a(row, "Aggregation Parameters");
    rtr_row(a.table()).text("Aggregate Interface", e->channel_name);
    if (const RtrT_Intf_Aggr_Eth_Params *n = e->eth_params_ptr) {
        rtr_attrs_compound x(a.table(), "Ethernet Parameters");
        rtr_row(x.table()).symbol("Protocol", n->protocol == 0 ? "LACP" : n->protocol == 1 ? "PAgP" : "NONE");
        if (n->protocol == 0 && n->lacp_ptr) {
            const RtrT_Interface_Aggr_LACP *l = n->lacp_ptr;
            rtr_attrs_compound y(x.table(), "LACP Parameters");
            const char *mode = l->mode == 0   ? "On"
                               : l->mode == 1 ? "Off"
                               : l->mode == 4 ? "Passive"
                               : l->mode == 5 ? "Active"
                                              : nullptr;
            rtr_row(y.table())
                .symbol("Mode", mode)
                .integer_always("Port Priority", l->port_priority)
                .symbol("Transmit Speed", l->transmit_rate ? "Slow" : "Fast");
        }
        if (n->protocol == 1 && n->pagp_ptr) {
            const RtrT_Interface_Aggr_PAgP *g = n->pagp_ptr;
            rtr_attrs_compound z(x.table(), "PAgP Parameters");
            static constexpr const char *kModes[] = {"On", "Off", "Auto", "Desirable"};
            rtr_row(z.table()).symbol_of("Mode", g->mode, 0, kModes).symbol("Silent", g->silent ? "Enabled" : "Disabled");
        }
    }
}

void rtr_run_intf_config_aggregate_interface(H *cache, D *rtr_desc, I *intf_ptr, EtsT_Obj_Handle row, int32_t sub) noexcept {
    FIN("rtr_run_intf_config_aggregate_interface (cache, rtr_desc, intf_ptr, row, sub)");
    if (!cache || !rtr_desc || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_mtus(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    rtr_run_intf_config_aggregate_interface_routing_protocols(cache, row, rtr_desc, intf_ptr, sub);
    rtr_run_intf_config_aggregate_interface_services(cache, rtr_desc, intf_ptr, sub);
    /* A port channel's QoS (policies, queues, reserved bandwidth) is its own row, as a physical
     * interface's is; its members list the same mechanisms when they configure none. */
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    if (sub) Rtr_Attrs_Config_Subinterface_QoS(intf_ptr, node);
    else Rtr_Attrs_Config_Physical_Interface_QoS(intf_ptr, node);
    /* A firewall's port channel, and each of its subinterfaces, named with "nameif" is a
     * firewall interface as a physical interface is: a row of its own, the subinterfaces' rows
     * under their port channel's. */
    if (rtr_run_intf_config_interface_pix_check(intf_ptr)) {
        if (sub) rtr_run_intf_config_subinterface_pix(cache, intf_ptr);
        else rtr_run_intf_config_physical_interface_pix(cache, intf_ptr);
    }
    rtr_run_intf_config_interface_layer2_mappings(row, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
    rtr_run_intf_config_interface_aggr_parms(intf_ptr, row);
    if (sub == 0) {
        rtr_run_intf_config_aggregate_intf_parms(intf_ptr, row);
        rtr_run_intf_config_aggregate_subinterfaces(cache, rtr_desc, intf_ptr, row);
    }
}

void rtr_run_intf_config_aggregate_subinterfaces(H *cache, D *rtr_desc, I *aggregate, EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_aggregate_subinterfaces (cache, rtr_desc, aggregate, row)");
    /* One row per subinterface (an empty list leaves the table with none). */
    rtr_attrs_sub_table_fill<I>(
        row, "Subinterface Information", Rtr_Interface_Subinterfaces_Get(aggregate), rtr_bad_row::skip,
        [&](I *sub, EtsT_Obj_Handle sub_row) { rtr_run_intf_config_aggregate_interface(cache, rtr_desc, sub, sub_row, 1); },
        rtr_empty_list::clear);
}

void rtr_run_intf_config_aggregate_interface_across_all(D *rtr_desc, H *cache, I *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_aggregate_interface_across_all (rtr_desc, cache, intf_ptr)");
    if (!cache) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(cache->ip_aggregate_h);
    if (Ets_Obj_Invalid(row)) return;
    rtr_run_intf_config_aggregate_interface(cache, rtr_desc, intf_ptr, row, 0);
}
