/* The BGP router writer: the device's BGP record into the node's "BGP Parameters" (status,
 * address families, neighbours, the global and per-VRF instance properties). Every table is
 * held as a compound for its scope (fetched, filled, set back on the object it came from and
 * released); a field at its unset marker is left out. */
#include "routing/bgp_writer.h"
#include "routing/bgp_peer_writer.h"
#include "routing/redistribution_writer.h"

#include <climits>
#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_list.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"
#include "routing/rtr_policy.h"

namespace {

/* Appends one routing-policy reference row ("Route Map / Route Policy", "Applicable
 * Direction") behind the table's current rows. */
void routing_policy_row_append(EtsT_Obj_Handle table_h, const char *name, const char *direction) noexcept {
    rtr_row(rtr_attrs_row_append(table_h)).text("Route Map / Route Policy", name).symbol("Applicable Direction", direction);
}

/* The record marks a network given without a mask apart from a mask of 0.0.0.0; both are
 * written as "no mask". */
uint32_t network_mask(const RtrT_BGP_Network *net) noexcept { return net->mask == RTRC_BGP_NETWORK_NO_MASK ? 0u : net->mask; }

const char *address_family_text(int32_t af) noexcept {
    switch (af) {
    case 1:
        return "IPv4";
    case 2:
        return "VPNv4";
    case 3:
        return "L2VPN";
    case 5:
        return "NSAP";
    default:
        return nullptr;
    }
}

const char *address_family_type_text(int32_t af_type) noexcept {
    switch (af_type) {
    case 2:
        return "Unicast";
    case 3:
        return "Multicast";
    case 4:
        return "Tunnel";
    default:
        return nullptr;
    }
}

/* ---- instance properties ---- */

void global_timers_write(EtsT_Obj_Handle row_h, const RtrT_BGP_Global_Props *p) noexcept {
    rtr_attrs_compound_row(row_h, "Timers", [p](rtr_row &t) {
        if (p->hold_time > 2) t.real_always("Hold Timer", static_cast<double>(p->hold_time));
        if (p->keepalive > 0) t.real_always("Keep Alive Timer", static_cast<double>(p->keepalive));
        if (p->connect_retry > 0) t.real_always("Connect Retry Timer", static_cast<double>(p->connect_retry));
        if (p->min_route_adv_interval >= 0)
            t.real_always("Min Route Advertisement Interval", static_cast<double>(p->min_route_adv_interval));
        if (p->min_as_orig_interval != -1)
            t.real_always("Min AS Origination Interval", static_cast<double>(p->min_as_orig_interval));
        if (p->nh_trigger_delay >= 0.0) t.real_always("Next Hop Trigger Delay", p->nh_trigger_delay);
    });
}

void best_path_write(EtsT_Obj_Handle row_h, const RtrT_BGP_Best_Path *bp) noexcept {
    rtr_attrs_compound_row(row_h, "Route Selection Preferences", [bp](rtr_row &r) {
        if (bp->always_compare_med == 1) r.symbol("MED Comparison", "Always Compare");
        if (bp->ignore_as_path != -1) r.symbol("AS Path Consideration", bp->ignore_as_path == 1 ? "Ignore" : "Include");
        if (bp->compare_router_id != -1) r.symbol("Router ID Consideration", bp->compare_router_id == 0 ? "Ignore" : "Include");
        if (bp->missing_med_as_worst != -1)
            r.symbol("Missing MED", bp->missing_med_as_worst == 0 ? "Treat as Best" : "Treat as Worst");
        r.switch_set("MED Confed Comparison", bp->med_confed);
        if (bp->ignore_cost_community != -1)
            r.optional_symbol("Cost Community Consideration", bp->ignore_cost_community == 0 ? "Include" : "Ignore");
    });
}

/* ---- neighbours ---- */

void neighbor_timers_write(EtsT_Obj_Handle props_row_h, const RtrT_BGP_Neighbor_Properties *p) noexcept {
    static const char kSame[] = "Same as Router-Wide Setting";
    const bool fetched = rtr_attrs_compound_row(props_row_h, "Timers", [p](rtr_row &t) {
        const double hold = p->hold_time, keep = p->keepalive;
        if (hold < 3.0) t.symbol("Hold Timer", kSame);
        else t.real_always("Hold Timer", hold);
        if (keep < 1.0) t.symbol("Keep Alive Timer", kSame);
        else t.real_always("Keep Alive Timer", keep);
        t.real_or_symbol("Min Route Advertisement Interval", static_cast<double>(p->min_route_adv_interval), -1.0, kSame);
        if (p->connect_retry > 0 && Ets_Obj_Attr_Exists(t.handle(), "Connect Retry Timer") == 1)
            t.real_always("Connect Retry Timer", static_cast<double>(p->connect_retry));
    });
    if (!fetched) rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_TIMERS);
}

/* The password compound of a neighbour: an encrypted password, enabled; left as it was (and
 * reported) when the row has no such compound or it has no row. */
void neighbor_password_write(EtsT_Obj_Handle props_row_h, const char *password) noexcept {
    rtr_attrs_compound table(props_row_h, "Password");
    rtr_row r(table.row());
    if (!r.valid()) {
        table.keep_unset();
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_PASSWORD);
        return;
    }
    r.symbol("Type", "Encrypted").text("Password", password).symbol("Password Disable", "Disabled");
}

/* ---- address families ---- */

/* "Route Map / Route Policy" of a network row: the label of its route map, when it has one. */
void network_policy_set(rtr_row &row, const RtrT_BGP_Network *net) noexcept {
    row.text("Route Map / Route Policy", Rtr_Policy_Label_Get(net->route_map_ptr));
}

void networks_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    if (prg_list_size(f->network_lptr) <= 0) return;
    rtr_attrs_compound table(q, "Network Reachability Information");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NETWORK_REACHABILITY_INFORMATION);
        return;
    }
    rtr_attrs_rows_fill<const RtrT_BGP_Network>(table.table(), f->network_lptr, rtr_bad_row::skip,
                                                [](const RtrT_BGP_Network *net, rtr_row &r) {
                                                    r.dotted("Address", net->network);
                                                    const uint32_t mask = network_mask(net);
                                                    if (mask == 0) r.symbol("Mask", "Auto Assigned");
                                                    else r.dotted("Mask", mask);
                                                    network_policy_set(r, net);
                                                });
}

/* "Network Weight Configuration": one row per network given a weight, in list order. */
void network_weights_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    rtr_attrs_sub_table_fill_if<const RtrT_BGP_Network>(
        q, "Network Weight Configuration", f->network_lptr,
        [](const RtrT_BGP_Network *net) { return net->weight_configured != 0; },
        [](const RtrT_BGP_Network *net, rtr_row &r) {
            r.dotted("Network", net->network).dotted("Mask", network_mask(net)).integer_always("Weight", net->weight);
            network_policy_set(r, net);
        });
}

void admin_weights_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    rtr_row row(q);
    if (f->admin_weight_ebgp >= 0) row.optional_integer("Administrative Weight (EBGP)", f->admin_weight_ebgp);
    if (f->admin_weight_ibgp >= 0) row.optional_integer("Administrative Weight (IBGP)", f->admin_weight_ibgp);
    if (f->admin_weight_local >= 1 && f->admin_weight_local <= 255)
        row.optional_integer("Administrative Weight (Local)", f->admin_weight_local);
}

void aggregates_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    if (prg_list_size(f->aggregate_lptr) <= 0) return;
    rtr_attrs_compound table(q, "Address Aggregation");
    if (!table.ok()) return; // nothing to fill
    rtr_attrs_rows_fill<const RtrT_BGP_Addr_Aggregation>(
        table.table(), f->aggregate_lptr, rtr_bad_row::skip, [](const RtrT_BGP_Addr_Aggregation *agg, rtr_row &r) {
            r.dotted("Address", agg->address)
                .dotted("Mask", agg->mask)
                .symbol_of("Advertise Mode", agg->advertise_mode, 1, {"Set-AS", "Summary-Only", "Set-AS & Summary-Only"})
                .text("Suppress Route Map", Rtr_Policy_Label_Get(agg->suppress_map_ptr))
                .text("Advertise Route Map", Rtr_Policy_Label_Get(agg->advertise_map_ptr))
                .text("Attribute Route Map", Rtr_Policy_Label_Get(agg->attribute_map_ptr))
                .text("Route Policy", Rtr_Policy_Label_Get(agg->route_policy_ptr));
        });
}

void dampening_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    const RtrT_BGP_Dampening &d = f->dampening;
    rtr_attrs_compound_row(q, "Dampening", [&d](rtr_row &r) {
        r.integer("Half Life", d.half_life)
            .integer("Reuse", d.reuse)
            .optional_integer("Suppress", d.suppress)
            .optional_integer("Max Suppress Time", d.max_suppress_time);
        rtr_attrs_text_table_fill(r.handle(), "Route Policy", d.route_policy_lptr, "Policy Name");
    });
}

} // namespace

/* ---- shared row writers ---- */

void rtr_attrs_config_bgp_family_columns(EtsT_Obj_Handle row_h, int32_t af, int32_t af_type, const char *vrf_name) noexcept {
    rtr_row(row_h)
        .symbol("Address Family", address_family_text(af))
        .symbol("Address Family Type", address_family_type_text(af_type))
        .text("VRF Name", vrf_name);
}

void rtr_attrs_config_bgp_med_config(EtsT_Obj_Handle &med_table_h, double metric, double offset) noexcept {
    rtr_row r(med_table_h, 0);
    if (metric == -2.0) r.symbol("Value", "Use IGP Metric");
    else if (metric == -3.0) r.symbol("Value", "Use Minimum IGP Metric");
    else r.real_always("Value", metric);
    if (offset != 0.0) r.real_always("Offset", offset);
}

void rtr_attrs_config_bgp_default_metric(EtsT_Obj_Handle row_h, double metric, double offset) noexcept {
    if (metric == -1.0) return;
    rtr_attrs_compound table(row_h, "Default Metric");
    if (!table.ok()) return;
    EtsT_Obj_Handle h = table.table();
    rtr_attrs_config_bgp_med_config(h, metric, offset);
}

void rtr_attrs_config_bgp_use_groups_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_config_string_list(names, table_h, "Group Name");
}

void rtr_attrs_config_bgp_use_templates_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_config_string_list(names, table_h, "Template Name");
}

void rtr_attrs_config_string_list(const PrgT_List *texts, EtsT_Obj_Handle table_h, const char *column) noexcept {
    rtr_attrs_rows_fill<const char>(table_h, texts, rtr_bad_row::skip,
                                    [column](const char *text, rtr_row &row) { row.text(column, text); });
}

/* ---- instance properties ---- */

void rtr_attrs_config_bgp_confederation(EtsT_Obj_Handle row_h, const RtrT_BGP_Global_Props *p) noexcept {
    rtr_attrs_compound table(row_h, "Confederation Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_CONFEDERATION);
        return;
    }
    if (p->confederation.id == -1) {
        table.keep_unset();
        return;
    }
    table.count(1);
    rtr_row r(table.row(0));
    if (p->confederation.id > 0) r.integer_always("Confederation ID", p->confederation.id);
    rtr_join peers;
    peers.null_elements = rtr_join::nulls::empty;
    peers.separators = rtr_join::placing::between;
    r.texts_joined("Confederation Peers", p->confederation.peer_lptr, peers);
}

void rtr_attrs_config_bgp_global_props(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle inst_props_h,
                                       const RtrT_BGP_Global_Props *p) noexcept {
    if (!p && rtr_desc && rtr_desc->bgp_ptr) p = rtr_desc->bgp_ptr->global_props_ptr;
    if (!p) return;
    rtr_row r(inst_props_h, 0);
    const EtsT_Obj_Handle row_h = r.handle();
    rtr_attrs_config_bgp_confederation(row_h, p);
    global_timers_write(row_h, p);
    if (p->scan_time >= 5) r.integer_always("Scan Time", p->scan_time);
    rtr_attrs_compound_row(row_h, "Route Filters", [p](rtr_row &f) {
        f.text("Send Distribute List", p->send_distribute_list).text("Receive Distribute List", p->receive_distribute_list);
    });
    if (p->best_path_ptr) best_path_write(row_h, p->best_path_ptr);
    if (const int32_t *restart = p->graceful_restart_ptr)
        rtr_attrs_compound_row(row_h, "Graceful Restart", [restart](rtr_row &g) { g.switch_set("Status", *restart); });
    r.text("Cluster ID", p->cluster_id)
        .text("Update Source", p->update_source)
        .real("Default Local Preference", p->default_local_pref);
    rtr_attrs_config_bgp_default_metric(row_h, p->default_metric_value, p->default_metric_offset);
    r.optional_integer("AS Path Loop Check", p->as_path_loop_check);
    if (p->failure_detection_mode != -1)
        r.optional_symbol("Failure Detection Mode",
                          p->failure_detection_mode == 0 ? "Timer Triggered" : "Fast External Fallover");
    r.optional_switch("Redistribute Internal", p->redistribute_internal)
        .optional_switch("Default Information Originate", p->default_info_originate);
    if (p->distributed_speaker_id > 0) r.integer_always("Distributed Speaker ID", p->distributed_speaker_id);
    if (p->label_alloc_mode != -1) r.symbol("Label Allocation Mode", p->label_alloc_mode == 0 ? "Per-CE" : "Per-Prefix");
    rtr_attrs_config_routing_policies_append(row_h, p->in_policy_lptr, p->out_policy_lptr);
}

/* ---- neighbours ---- */

void rtr_attrs_config_bgp_netscreen_props(EtsT_Obj_Handle s, const RtrT_Netscreen_BGP_Props *p) noexcept {
    if (!p) return;
    rtr_row row(s);
    row.enabled_if("Advertise Default Route", p->advertise_default_route != 0)
        .enabled_if("Force Reconnect", p->force_reconnect != 0)
        .text("MD5 Authentication", p->md5_auth)
        .enabled_if("Remove Private AS", p->remove_private_as != 0);
    if (p->med != 0) row.integer_always("MED", p->med);
    row.enabled_if("Reflector Client", p->reflector_client != 0)
        .enabled_if("Reject Default Route", p->reject_default_route != 0)
        .enabled_if("Send Community", p->send_community != 0);
    row.optional_text("Peer Group Name", p->peer_group_name);
    if (p->weight != 100) row.integer_always("Weight", p->weight);
    row.optional_text("Local IP", p->local_ip)
        .optional_text("Outgoing Interface", p->outgoing_intf)
        .optional_text("Source Interface", p->source_intf);
    rtr_attrs_compound policies(s, "Routing Policies");
    if (!policies.ok()) return;
    if (p->in_route_map) routing_policy_row_append(policies.table(), p->in_route_map, "In");
    if (p->out_route_map) routing_policy_row_append(policies.table(), p->out_route_map, "Out");
}

void rtr_attrs_config_bgp_neighbor(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle n_row, const RtrT_BGP_Neighbor *nb) noexcept {
    if (!nb) return;
    rtr_row neighbor(n_row);
    neighbor.dotted("IP Address", nb->address);
    if (nb->remote_as >= 1) neighbor.integer_always("Remote AS", nb->remote_as);
    else if (nb->remote_as == -1) neighbor.symbol("Remote AS", "Unassigned");

    rtr_attrs_compound props_table(n_row, "Neighbor Properties");
    if (!props_table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES);
        return;
    }
    rtr_row r(props_table.row());
    const EtsT_Obj_Handle row_h = r.handle();
    const RtrT_BGP_Neighbor_Properties &p = nb->props;
    if (nb->password) neighbor_password_write(row_h, nb->password);
    r.text("Description", p.description);
    if (p.ebgp_multihop != -1) {
        if (p.ebgp_multihop < 2) r.symbol("EBGP Multihop", "No EBGP Multihop");
        else r.integer_always("EBGP Multihop", p.ebgp_multihop);
    }
    neighbor_timers_write(row_h, &p);
    if (p.next_hop_self != -1) r.enabled_disabled("Next Hop Self", p.next_hop_self);
    if (p.prefix_limit == -2) r.symbol("Prefix Limit", "No Max Limit");
    else r.integer("Prefix Limit", p.prefix_limit);
    r.optional_switch("AS Override", p.as_override);
    if (Ets_Obj_Attr_Exists(row_h, "Update Source") == 1) {
        if (p.update_source) r.text("Update Source", p.update_source);
        else r.symbol("Update Source", "Not Used");
    }
    rtr_attrs_config_bgp_default_metric(row_h, p.default_metric_value, p.default_metric_offset);
    r.optional_switch("Export Policies to VPNs", p.export_policies_to_vpns).text("IPSec Association", p.ipsec_assoc);
    if (p.speaker_id > 0) r.integer_always("Speaker ID", p.speaker_id);
    rtr_attrs_config_bgp_route_target(r, p.route_target_ptr);
    rtr_attrs_config_bgp_session_properties(p.session_props_ptr, row_h);
    rtr_attrs_config_bgp_af_rows(row_h, p.af_props_lptr, rtr_desc, RTR_MSG_BGP_NO_GROUP_AF_PROPS);
    if (p.uses_templates) rtr_attrs_text_table_fill(row_h, "Use Neighbor Template", p.use_lptr, "Template Name");
    else rtr_attrs_text_table_fill(row_h, "Use Neighbor Group", p.use_lptr, "Group Name");
    rtr_attrs_config_bgp_netscreen_props(row_h, p.netscreen_props_ptr);
    r.optional_integer("Neighbor Attrs Config Bit Map", p.config_bitmap);
}

void rtr_attrs_config_bgp_neighbors(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle neighbors_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    rtr_attrs_rows_fill<const RtrT_BGP_Neighbor>(
        neighbors_h, rtr_desc->bgp_ptr->neighbor_lptr, rtr_bad_row::skip,
        [rtr_desc](const RtrT_BGP_Neighbor *nb, EtsT_Obj_Handle row_h) { rtr_attrs_config_bgp_neighbor(rtr_desc, row_h, nb); });
}

/* ---- address families ---- */

void rtr_attrs_config_bgp_redistribution(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f,
                                         RtrT_Router_Desc *d) noexcept {
    if (!f || !f->redist_ptr) return;
    rtr_attrs_compound table(q, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDISTRIBUTION);
        return;
    }
    rtr_row row(table.row());
    /* One router-wide default metric serves every address family, VRF families included. */
    const RtrT_BGP_Global_Props *g = d && d->bgp_ptr ? d->bgp_ptr->global_props_ptr : nullptr;
    const double value = g ? g->default_metric_value : -1.0;
    /* The IGP-metric codes (-2.0, -3.0) and a MED the integer column cannot hold give no metric. */
    const int32_t metric = value >= 0.0 && value <= INT32_MAX ? static_cast<int32_t>(value) : -1;
    row.integer_or_symbol("Default Metric", metric, -1, "Not Configured");
    rtr_attrs_redist_limit_set(row.handle(), nullptr, "BGP");
    rtr_attrs_compound protocols(row.handle(), "Routing Protocols");
    if (!protocols.ok()) rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS);
    else if (rtr_attrs_config_redist_from_protocols(d, protocols.table(), f->redist_ptr, "BGP") != 1) protocols.keep_unset();
}

void rtr_attrs_config_bgp_global_af_props(RtrT_Router_Desc *rtr_desc, const RtrT_BGP_Global_AF_Properties *f,
                                          EtsT_Obj_Handle q) noexcept {
    if (!f) return;
    rtr_row r(q);
    r.optional_switch("Auto-Summarization", f->auto_summary)
        .switch_set("Synchronization", f->synchronization)
        .optional_switch("Default Information Originate", f->default_info_originate)
        .text("Allocate Label", f->allocate_label)
        .text("Next Hop Route Policy", f->nh_route_policy)
        .text("Retain Route Target", f->retain_route_target);
    if (f->nh_trigger_delay_critical >= 0.0) r.real_always("Next Hop Trigger Delay.Critical", f->nh_trigger_delay_critical);
    if (f->nh_trigger_delay_non_critical >= 0.0)
        r.real_always("Next Hop Trigger Delay.Non-Critical", f->nh_trigger_delay_non_critical);
    if (f->multipath_threshold >= 1 && f->multipath_threshold <= 8)
        r.integer_always("Multipath Routes Threshold", f->multipath_threshold);
    networks_write(q, f);
    network_weights_write(q, f);
    admin_weights_write(q, f);
    rtr_attrs_config_administrative_weight(q, f->admin_weight_lptr);
    aggregates_write(q, f);
    rtr_attrs_config_bgp_redistribution(q, f, rtr_desc);
    r.switch_set("Client-to-Client Reflection", f->client_to_client);
    if (f->scan_period > 0) r.real_always("Scan Period", static_cast<double>(f->scan_period));
    dampening_write(q, f);
}

void rtr_attrs_config_bgp_address_family_params(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    rtr_attrs_rows_fill<const RtrT_BGP_Address_Family>(
        table_h, rtr_desc->bgp_ptr->af_lptr, rtr_bad_row::skip,
        [rtr_desc](const RtrT_BGP_Address_Family *af, EtsT_Obj_Handle row_h) {
            rtr_attrs_config_bgp_family_columns(row_h, af->af, af->af_type, af->vrf_name);
            rtr_attrs_compound props(row_h, "Address Family Properties");
            if (!props.ok()) {
                rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_ADDRESS_FAMILY_PROPERTIES);
                return;
            }
            rtr_attrs_config_bgp_global_af_props(rtr_desc, af->global_af_props_ptr, props.row());
        });
}

/* ---- the router writer ---- */

namespace {

/* "Instances": the global instance properties in row 0, then one row per routing instance. */
void bgp_instances_write(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle instances_h) noexcept {
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(instances_h, 0);
    {
        rtr_attrs_compound props(row0, "Instance Properties");
        if (!props.ok()) rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_GLOBAL_INSTANCE_PROPERTIES);
        else rtr_attrs_config_bgp_global_props(rtr_desc, props.table(), nullptr);
    }
    const PrgT_List *vrfs = rtr_desc->bgp_ptr->routing_instance_lptr;
    if (!vrfs) return;
    rtr_attrs_rows_resize(instances_h, prg_list_size(vrfs) + 1);
    int32_t index = 0;
    for (const RtrT_BGP_Routing_Instance *ri : rtr_list_of<const RtrT_BGP_Routing_Instance>(vrfs)) {
        ++index;
        if (!ri) continue;
        rtr_row row(instances_h, index);
        row.text("Routing Instance / VRF Name", ri->name);
        if (!ri->global_props_ptr) continue;
        rtr_attrs_compound vrf_props(row.handle(), "Instance Properties");
        if (vrf_props.ok()) rtr_attrs_config_bgp_global_props(rtr_desc, vrf_props.table(), ri->global_props_ptr);
    }
}

} // namespace

void rtr_attrs_config_bgp_core(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle bgp_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    const RtrT_BGP *bgp = rtr_desc->bgp_ptr;
    rtr_row(bgp_h).enabled_disabled("Status", bgp->status);
    rtr_attrs_config_bgp_table(rtr_desc, bgp_h, "Address Family Parameters", RTR_MSG_BGP_NO_ADDRESS_FAMILY_PARAMETERS,
                               rtr_attrs_config_bgp_address_family_params);
    rtr_attrs_config_bgp_table(rtr_desc, bgp_h, "Neighbors", RTR_MSG_BGP_NO_NEIGHBORS, rtr_attrs_config_bgp_neighbors);
    rtr_attrs_config_bgp_table(rtr_desc, bgp_h, "Instances", RTR_MSG_BGP_NO_INSTANCES_PROPERTIES, bgp_instances_write);
    if (const RtrT_BGP_Groups *groups = bgp->groups_ptr) {
        if (groups->templates != 0)
            rtr_attrs_config_bgp_table(rtr_desc, bgp_h, "Templates", RTR_MSG_BGP_NO_TEMPLATES, rtr_attrs_config_bgp_templates);
        /* A router with templates may have peer groups as well: they stay groups. */
        if (groups->templates == 0 || groups->peer_groups > 0)
            rtr_attrs_config_bgp_table(rtr_desc, bgp_h, "Groups", RTR_MSG_BGP_NO_GROUPS, rtr_attrs_config_bgp_groups);
    }
}

void rtr_attrs_config_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!cache) return;
    rtr_attrs_config_bgp_core(rtr_desc, cache->bgp_comp_h);
}
