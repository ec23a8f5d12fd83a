/* The BGP router writer: the device's BGP record into the node's "BGP Parameters" (status,
 * address families, neighbours, the global and per-VRF instance properties). Every table is
 * fetched, filled, set back on the object it came from and released; a field at its unset
 * marker is left out. */
#include "routing/bgp_writer.h"
#include "routing/bgp_peer_writer.h"
#include "routing/redistribution_writer.h"

#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/routing_writers.h"
#include "routing/rtr_policy.h"

namespace {

const char *enabled_text(int32_t value) noexcept { return value == 0 ? "Disabled" : "Enabled"; }

/* Appends one routing-policy reference row ("Route Map / Route Policy", "Applicable
 * Direction") behind the table's current rows. */
void routing_policy_row_append(EtsT_Obj_Handle table_h, const char *name, const char *direction) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table_h);
    if (name) Ets_Obj_Attr_Set(row_h, "Route Map / Route Policy", name);
    Ets_Obj_Attr_Symbol_Set(row_h, "Applicable Direction", direction);
}

void names_table_fill(const PrgT_List *names, EtsT_Obj_Handle table_h, const char *column) noexcept {
    const int32_t n = prg_list_size(names);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const char *name = static_cast<const char *>(prg_list_access(names, i));
        if (name) Ets_Obj_Attr_Set(rtr_attrs_row_at(table_h, i), column, name);
    }
}

void address_text_set(EtsT_Obj_Handle row_h, const char *column, RtrT_Address_Value value) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(value, dotted);
    Ets_Obj_Attr_Set(row_h, column, dotted);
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
    rtr_attrs_compound timers(row_h, "Timers");
    if (!timers.ok()) return;
    const EtsT_Obj_Handle t = timers.row();
    if (p->hold_time > 2) Ets_Obj_Attr_Set(t, "Hold Timer", static_cast<double>(p->hold_time));
    if (p->keepalive > 0) Ets_Obj_Attr_Set(t, "Keep Alive Timer", static_cast<double>(p->keepalive));
    if (p->connect_retry > 0) Ets_Obj_Attr_Set(t, "Connect Retry Timer", static_cast<double>(p->connect_retry));
    if (p->min_route_adv_interval >= 0)
        Ets_Obj_Attr_Set(t, "Min Route Advertisement Interval", static_cast<double>(p->min_route_adv_interval));
    if (p->min_as_orig_interval != -1)
        Ets_Obj_Attr_Set(t, "Min AS Origination Interval", static_cast<double>(p->min_as_orig_interval));
    if (p->nh_trigger_delay >= 0.0) Ets_Obj_Attr_Set(t, "Next Hop Trigger Delay", p->nh_trigger_delay);
}

void best_path_write(EtsT_Obj_Handle row_h, const RtrT_BGP_Best_Path *bp) noexcept {
    rtr_attrs_compound prefs(row_h, "Route Selection Preferences");
    if (!prefs.ok()) return;
    const EtsT_Obj_Handle r = prefs.row();
    if (bp->always_compare_med == 1) Ets_Obj_Attr_Symbol_Set(r, "MED Comparison", "Always Compare");
    if (bp->ignore_as_path != -1)
        Ets_Obj_Attr_Symbol_Set(r, "AS Path Consideration", bp->ignore_as_path == 1 ? "Ignore" : "Include");
    if (bp->compare_router_id != -1)
        Ets_Obj_Attr_Symbol_Set(r, "Router ID Consideration", bp->compare_router_id == 0 ? "Ignore" : "Include");
    if (bp->missing_med_as_worst != -1)
        Ets_Obj_Attr_Symbol_Set(r, "Missing MED", bp->missing_med_as_worst == 0 ? "Treat as Best" : "Treat as Worst");
    if (bp->med_confed != -1) Ets_Obj_Attr_Symbol_Set(r, "MED Confed Comparison", enabled_text(bp->med_confed));
    if (bp->ignore_cost_community != -1 && Ets_Obj_Attr_Exists(r, "Cost Community Consideration") == 1)
        Ets_Obj_Attr_Symbol_Set(r, "Cost Community Consideration", bp->ignore_cost_community == 0 ? "Include" : "Ignore");
}

void optional_enabled(EtsT_Obj_Handle row_h, const char *column, int32_t value) noexcept {
    if (value != -1 && Ets_Obj_Attr_Exists(row_h, column) == 1) Ets_Obj_Attr_Symbol_Set(row_h, column, enabled_text(value));
}

void instance_policies_write(EtsT_Obj_Handle row_h, const RtrT_BGP_Global_Props *p) noexcept {
    rtr_attrs_table_guard policies;
    if (!Ets_Obj_Attr_Get(row_h, "Routing Policies", policies.out())) return;
    const int32_t n_in = prg_list_size(p->in_policy_lptr);
    const int32_t n_out = prg_list_size(p->out_policy_lptr);
    if (n_in + n_out <= 0) return;
    for (int32_t i = 0; i < n_in; ++i)
        routing_policy_row_append(policies.get(), static_cast<const char *>(prg_list_access(p->in_policy_lptr, i)), "In");
    for (int32_t i = 0; i < n_out; ++i)
        routing_policy_row_append(policies.get(), static_cast<const char *>(prg_list_access(p->out_policy_lptr, i)), "Out");
    Ets_Obj_Attr_Set(row_h, "Routing Policies", policies.get());
}

/* ---- neighbours ---- */

void neighbor_timers_write(EtsT_Obj_Handle props_row_h, const RtrT_BGP_Neighbor_Properties *p) noexcept {
    rtr_attrs_table_guard timers;
    if (!Ets_Obj_Attr_Get(props_row_h, "Timers", timers.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_TIMERS);
        return;
    }
    const EtsT_Obj_Handle t = rtr_attrs_row_at(timers.get(), 0);
    static const char kSame[] = "Same as Router-Wide Setting";
    const double hold = p->hold_time, keep = p->keepalive;
    if (hold < 3.0) Ets_Obj_Attr_Symbol_Set(t, "Hold Timer", kSame);
    else Ets_Obj_Attr_Set(t, "Hold Timer", hold);
    if (keep < 1.0) Ets_Obj_Attr_Symbol_Set(t, "Keep Alive Timer", kSame);
    else Ets_Obj_Attr_Set(t, "Keep Alive Timer", keep);
    if (p->min_route_adv_interval == -1) Ets_Obj_Attr_Symbol_Set(t, "Min Route Advertisement Interval", kSame);
    else Ets_Obj_Attr_Set(t, "Min Route Advertisement Interval", static_cast<double>(p->min_route_adv_interval));
    if (p->connect_retry > 0 && Ets_Obj_Attr_Exists(t, "Connect Retry Timer") == 1)
        Ets_Obj_Attr_Set(t, "Connect Retry Timer", static_cast<double>(p->connect_retry));
    Ets_Obj_Attr_Set(props_row_h, "Timers", timers.get());
}

void neighbor_password_write(EtsT_Obj_Handle props_row_h, const char *password) noexcept {
    rtr_attrs_table_guard table;
    const bool fetched = Ets_Obj_Attr_Get(props_row_h, "Password", table.out()) != 0;
    const EtsT_Obj_Handle r = fetched ? rtr_attrs_row_at(table.get(), 0) : Ets_Obj_Invalid_Get(nullptr);
    if (!fetched || Ets_Obj_Invalid(r)) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_PASSWORD);
        return;
    }
    Ets_Obj_Attr_Symbol_Set(r, "Type", "Encrypted");
    Ets_Obj_Attr_Set(r, "Password", password);
    Ets_Obj_Attr_Symbol_Set(r, "Password Disable", "Disabled");
    Ets_Obj_Attr_Set(props_row_h, "Password", table.get());
}

/* ---- address families ---- */

void networks_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    const int32_t n = prg_list_size(f->network_lptr);
    if (n <= 0) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Network Reachability Information", table.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NETWORK_REACHABILITY_INFORMATION);
        return;
    }
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *net = static_cast<const RtrT_BGP_Network *>(prg_list_access(f->network_lptr, i));
        if (!net) continue;
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), i);
        address_text_set(r, "Address", net->network);
        const uint32_t mask = network_mask(net);
        if (mask == 0) Ets_Obj_Attr_Symbol_Set(r, "Mask", "Auto Assigned");
        else address_text_set(r, "Mask", mask);
        if (net->route_map_ptr)
            if (const char *label = Rtr_Policy_Label_Get(net->route_map_ptr))
                Ets_Obj_Attr_Set(r, "Route Map / Route Policy", label);
    }
    Ets_Obj_Attr_Set(q, "Network Reachability Information", table.get());
}

void network_weights_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    const int32_t n = prg_list_size(f->network_lptr);
    int32_t weighted = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto *net = static_cast<const RtrT_BGP_Network *>(prg_list_access(f->network_lptr, i));
        if (net && net->weight_configured) ++weighted;
    }
    if (weighted == 0) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Network Weight Configuration", table.out())) return;
    Ets_Obj_Attr_Set(table.get(), "count", weighted);
    int32_t row = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto *net = static_cast<const RtrT_BGP_Network *>(prg_list_access(f->network_lptr, i));
        if (!net || !net->weight_configured) continue;
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), row++);
        address_text_set(r, "Network", net->network);
        address_text_set(r, "Mask", network_mask(net));
        Ets_Obj_Attr_Set(r, "Weight", net->weight);
        if (net->route_map_ptr)
            if (const char *label = Rtr_Policy_Label_Get(net->route_map_ptr))
                Ets_Obj_Attr_Set(r, "Route Map / Route Policy", label);
    }
    Ets_Obj_Attr_Set(q, "Network Weight Configuration", table.get());
}

void admin_weights_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    if (f->admin_weight_ebgp >= 0 && Ets_Obj_Attr_Exists(q, "Administrative Weight (EBGP)") == 1)
        Ets_Obj_Attr_Set(q, "Administrative Weight (EBGP)", f->admin_weight_ebgp);
    if (f->admin_weight_ibgp >= 0 && Ets_Obj_Attr_Exists(q, "Administrative Weight (IBGP)") == 1)
        Ets_Obj_Attr_Set(q, "Administrative Weight (IBGP)", f->admin_weight_ibgp);
    if (f->admin_weight_local >= 1 && f->admin_weight_local <= 255 &&
        Ets_Obj_Attr_Exists(q, "Administrative Weight (Local)") == 1)
        Ets_Obj_Attr_Set(q, "Administrative Weight (Local)", f->admin_weight_local);
}

void policy_label_set(EtsT_Obj_Handle r, const char *column, const RtrT_Policy *policy) noexcept {
    if (!policy) return;
    if (const char *label = Rtr_Policy_Label_Get(policy)) Ets_Obj_Attr_Set(r, column, label);
}

void aggregates_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    const int32_t n = prg_list_size(f->aggregate_lptr);
    if (n <= 0) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Address Aggregation", table.out())) return; // nothing to fill
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *agg = static_cast<const RtrT_BGP_Addr_Aggregation *>(prg_list_access(f->aggregate_lptr, i));
        if (!agg) continue;
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), i);
        address_text_set(r, "Address", agg->address);
        address_text_set(r, "Mask", agg->mask);
        static const char *const kModes[] = {nullptr, "Set-AS", "Summary-Only", "Set-AS & Summary-Only"};
        if (agg->advertise_mode >= 1 && agg->advertise_mode <= 3)
            Ets_Obj_Attr_Symbol_Set(r, "Advertise Mode", kModes[agg->advertise_mode]);
        policy_label_set(r, "Suppress Route Map", agg->suppress_map_ptr);
        policy_label_set(r, "Advertise Route Map", agg->advertise_map_ptr);
        policy_label_set(r, "Attribute Route Map", agg->attribute_map_ptr);
        policy_label_set(r, "Route Policy", agg->route_policy_ptr);
    }
    Ets_Obj_Attr_Set(q, "Address Aggregation", table.get());
}

void dampening_write(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Dampening", table.out())) return;
    const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), 0);
    const RtrT_BGP_Dampening &d = f->dampening;
    if (d.half_life != -1) Ets_Obj_Attr_Set(r, "Half Life", d.half_life);
    if (d.reuse != -1) Ets_Obj_Attr_Set(r, "Reuse", d.reuse);
    if (d.suppress != -1 && Ets_Obj_Attr_Exists(r, "Suppress") == 1) Ets_Obj_Attr_Set(r, "Suppress", d.suppress);
    if (d.max_suppress_time != -1 && Ets_Obj_Attr_Exists(r, "Max Suppress Time") == 1)
        Ets_Obj_Attr_Set(r, "Max Suppress Time", d.max_suppress_time);
    if (d.route_policy_lptr) {
        rtr_attrs_table_guard policies;
        if (Ets_Obj_Attr_Get(r, "Route Policy", policies.out())) {
            rtr_attrs_config_string_list(d.route_policy_lptr, policies.get(), "Policy Name");
            Ets_Obj_Attr_Set(r, "Route Policy", policies.get());
        }
    }
    Ets_Obj_Attr_Set(q, "Dampening", table.get());
}

} // namespace

/* ---- shared row writers ---- */

void rtr_attrs_config_bgp_family_columns(EtsT_Obj_Handle row_h, int32_t af, int32_t af_type, const char *vrf_name) noexcept {
    if (const char *text = address_family_text(af)) Ets_Obj_Attr_Symbol_Set(row_h, "Address Family", text);
    if (const char *text = address_family_type_text(af_type)) Ets_Obj_Attr_Symbol_Set(row_h, "Address Family Type", text);
    if (vrf_name) Ets_Obj_Attr_Set(row_h, "VRF Name", vrf_name);
}

void rtr_attrs_config_bgp_med_config(EtsT_Obj_Handle &med_table_h, double metric, double offset) noexcept {
    const EtsT_Obj_Handle r = rtr_attrs_row_at(med_table_h, 0);
    if (metric == -2.0) Ets_Obj_Attr_Symbol_Set(r, "Value", "Use IGP Metric");
    else if (metric == -3.0) Ets_Obj_Attr_Symbol_Set(r, "Value", "Use Minimum IGP Metric");
    else Ets_Obj_Attr_Set(r, "Value", metric);
    if (offset != 0.0) Ets_Obj_Attr_Set(r, "Offset", offset);
}

void rtr_attrs_config_bgp_default_metric(EtsT_Obj_Handle row_h, double metric, double offset) noexcept {
    if (metric == -1.0) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(row_h, "Default Metric", table.out())) return;
    EtsT_Obj_Handle h = table.get();
    rtr_attrs_config_bgp_med_config(h, metric, offset);
    Ets_Obj_Attr_Set(row_h, "Default Metric", h);
}

void rtr_attrs_config_bgp_use_groups_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept {
    names_table_fill(names, table_h, "Group Name");
}

void rtr_attrs_config_bgp_use_templates_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept {
    names_table_fill(names, table_h, "Template Name");
}

void rtr_attrs_config_string_list(const PrgT_List *texts, EtsT_Obj_Handle table_h, const char *column) noexcept {
    names_table_fill(texts, table_h, column);
}

/* ---- instance properties ---- */

void rtr_attrs_config_bgp_confederation(EtsT_Obj_Handle row_h, const RtrT_BGP_Global_Props *p) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(row_h, "Confederation Configuration", table.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_CONFEDERATION);
        return;
    }
    if (p->confederation.id == -1) return;
    Ets_Obj_Attr_Set(table.get(), "count", 1);
    const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), 0);
    if (p->confederation.id > 0) Ets_Obj_Attr_Set(r, "Confederation ID", p->confederation.id);
    const int32_t n = prg_list_size(p->confederation.peer_lptr);
    if (n > 0) {
        std::string peers;
        for (int32_t i = 0; i < n; ++i) {
            const char *peer = static_cast<const char *>(prg_list_access(p->confederation.peer_lptr, i));
            if (i > 0) peers += ',';
            if (peer) peers += peer;
        }
        Ets_Obj_Attr_Set(r, "Confederation Peers", peers.c_str());
    }
    Ets_Obj_Attr_Set(row_h, "Confederation Configuration", table.get());
}

void rtr_attrs_config_bgp_global_props(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle inst_props_h,
                                       const RtrT_BGP_Global_Props *p) noexcept {
    if (!p && rtr_desc && rtr_desc->bgp_ptr) p = rtr_desc->bgp_ptr->global_props_ptr;
    if (!p) return;
    const EtsT_Obj_Handle r = rtr_attrs_row_at(inst_props_h, 0);
    rtr_attrs_config_bgp_confederation(r, p);
    global_timers_write(r, p);
    if (p->scan_time >= 5) Ets_Obj_Attr_Set(r, "Scan Time", p->scan_time);
    {
        rtr_attrs_table_guard filters;
        if (Ets_Obj_Attr_Get(r, "Route Filters", filters.out())) {
            const EtsT_Obj_Handle f = rtr_attrs_row_at(filters.get(), 0);
            if (p->send_distribute_list) Ets_Obj_Attr_Set(f, "Send Distribute List", p->send_distribute_list);
            if (p->receive_distribute_list) Ets_Obj_Attr_Set(f, "Receive Distribute List", p->receive_distribute_list);
            Ets_Obj_Attr_Set(r, "Route Filters", filters.get());
        }
    }
    if (p->best_path_ptr) best_path_write(r, p->best_path_ptr);
    if (p->graceful_restart_ptr) {
        rtr_attrs_table_guard restart;
        if (Ets_Obj_Attr_Get(r, "Graceful Restart", restart.out())) {
            if (*p->graceful_restart_ptr != -1)
                Ets_Obj_Attr_Symbol_Set(rtr_attrs_row_at(restart.get(), 0), "Status", enabled_text(*p->graceful_restart_ptr));
            Ets_Obj_Attr_Set(r, "Graceful Restart", restart.get());
        }
    }
    if (p->cluster_id) Ets_Obj_Attr_Set(r, "Cluster ID", p->cluster_id);
    if (p->update_source) Ets_Obj_Attr_Set(r, "Update Source", p->update_source);
    if (p->default_local_pref != -1.0) Ets_Obj_Attr_Set(r, "Default Local Preference", p->default_local_pref);
    rtr_attrs_config_bgp_default_metric(r, p->default_metric_value, p->default_metric_offset);
    if (p->as_path_loop_check != -1 && Ets_Obj_Attr_Exists(r, "AS Path Loop Check") == 1)
        Ets_Obj_Attr_Set(r, "AS Path Loop Check", p->as_path_loop_check);
    if (p->failure_detection_mode != -1 && Ets_Obj_Attr_Exists(r, "Failure Detection Mode") == 1)
        Ets_Obj_Attr_Symbol_Set(r, "Failure Detection Mode",
                                p->failure_detection_mode == 0 ? "Timer Triggered" : "Fast External Fallover");
    optional_enabled(r, "Redistribute Internal", p->redistribute_internal);
    optional_enabled(r, "Default Information Originate", p->default_info_originate);
    if (p->distributed_speaker_id > 0) Ets_Obj_Attr_Set(r, "Distributed Speaker ID", p->distributed_speaker_id);
    if (p->label_alloc_mode != -1)
        Ets_Obj_Attr_Symbol_Set(r, "Label Allocation Mode", p->label_alloc_mode == 0 ? "Per-CE" : "Per-Prefix");
    instance_policies_write(r, p);
}

/* ---- neighbours ---- */

void rtr_attrs_config_bgp_netscreen_props(EtsT_Obj_Handle s, const RtrT_Netscreen_BGP_Props *p) noexcept {
    if (!p) return;
    if (p->advertise_default_route) Ets_Obj_Attr_Symbol_Set(s, "Advertise Default Route", "Enabled");
    if (p->force_reconnect) Ets_Obj_Attr_Symbol_Set(s, "Force Reconnect", "Enabled");
    if (p->md5_auth) Ets_Obj_Attr_Set(s, "MD5 Authentication", p->md5_auth);
    if (p->remove_private_as) Ets_Obj_Attr_Symbol_Set(s, "Remove Private AS", "Enabled");
    if (p->med != 0) Ets_Obj_Attr_Set(s, "MED", p->med);
    if (p->reflector_client) Ets_Obj_Attr_Symbol_Set(s, "Reflector Client", "Enabled");
    if (p->reject_default_route) Ets_Obj_Attr_Symbol_Set(s, "Reject Default Route", "Enabled");
    if (p->send_community) Ets_Obj_Attr_Symbol_Set(s, "Send Community", "Enabled");
    if (p->peer_group_name && Ets_Obj_Attr_Exists(s, "Peer Group Name") == 1)
        Ets_Obj_Attr_Set(s, "Peer Group Name", p->peer_group_name);
    if (p->weight != 100) Ets_Obj_Attr_Set(s, "Weight", p->weight);
    if (p->local_ip && Ets_Obj_Attr_Exists(s, "Local IP") == 1) Ets_Obj_Attr_Set(s, "Local IP", p->local_ip);
    if (p->outgoing_intf && Ets_Obj_Attr_Exists(s, "Outgoing Interface") == 1)
        Ets_Obj_Attr_Set(s, "Outgoing Interface", p->outgoing_intf);
    if (p->source_intf && Ets_Obj_Attr_Exists(s, "Source Interface") == 1)
        Ets_Obj_Attr_Set(s, "Source Interface", p->source_intf);
    rtr_attrs_table_guard policies;
    if (!Ets_Obj_Attr_Get(s, "Routing Policies", policies.out())) return;
    if (p->in_route_map) routing_policy_row_append(policies.get(), p->in_route_map, "In");
    if (p->out_route_map) routing_policy_row_append(policies.get(), p->out_route_map, "Out");
    Ets_Obj_Attr_Set(s, "Routing Policies", policies.get());
}

void rtr_attrs_config_bgp_neighbor(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle n_row, const RtrT_BGP_Neighbor *nb) noexcept {
    if (!nb) return;
    address_text_set(n_row, "IP Address", nb->address);
    if (nb->remote_as >= 1) Ets_Obj_Attr_Set(n_row, "Remote AS", nb->remote_as);
    else if (nb->remote_as == -1) Ets_Obj_Attr_Symbol_Set(n_row, "Remote AS", "Unassigned");

    rtr_attrs_table_guard props_table;
    if (!Ets_Obj_Attr_Get(n_row, "Neighbor Properties", props_table.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES);
        return;
    }
    const EtsT_Obj_Handle r = rtr_attrs_row_at(props_table.get(), 0);
    const RtrT_BGP_Neighbor_Properties &p = nb->props;
    if (nb->password) neighbor_password_write(r, nb->password);
    if (p.description) Ets_Obj_Attr_Set(r, "Description", p.description);
    if (p.ebgp_multihop != -1) {
        if (p.ebgp_multihop < 2) Ets_Obj_Attr_Symbol_Set(r, "EBGP Multihop", "No EBGP Multihop");
        else Ets_Obj_Attr_Set(r, "EBGP Multihop", p.ebgp_multihop);
    }
    neighbor_timers_write(r, &p);
    if (p.next_hop_self != -1) Ets_Obj_Attr_Symbol_Set(r, "Next Hop Self", p.next_hop_self == 1 ? "Enabled" : "Disabled");
    if (p.prefix_limit == -2) Ets_Obj_Attr_Symbol_Set(r, "Prefix Limit", "No Max Limit");
    else if (p.prefix_limit != -1) Ets_Obj_Attr_Set(r, "Prefix Limit", p.prefix_limit);
    optional_enabled(r, "AS Override", p.as_override);
    if (Ets_Obj_Attr_Exists(r, "Update Source") == 1) {
        if (p.update_source) Ets_Obj_Attr_Set(r, "Update Source", p.update_source);
        else Ets_Obj_Attr_Symbol_Set(r, "Update Source", "Not Used");
    }
    rtr_attrs_config_bgp_default_metric(r, p.default_metric_value, p.default_metric_offset);
    optional_enabled(r, "Export Policies to VPNs", p.export_policies_to_vpns);
    if (p.ipsec_assoc) Ets_Obj_Attr_Set(r, "IPSec Association", p.ipsec_assoc);
    if (p.speaker_id > 0) Ets_Obj_Attr_Set(r, "Speaker ID", p.speaker_id);
    if (const RtrT_BGP_Family_Route_Target *rt = p.route_target_ptr) {
        if (rt->advertise_default != -1)
            Ets_Obj_Attr_Symbol_Set(r, "Route Target Filters [0].Advertise Default", enabled_text(rt->advertise_default));
        if (rt->external_paths != -1) Ets_Obj_Attr_Set(r, "Route Target Filters [0].External Paths", rt->external_paths);
        if (rt->prefix_limit == -2) Ets_Obj_Attr_Symbol_Set(r, "Route Target Filters [0].Prefix Limit", "No Limit");
        else if (rt->prefix_limit != -1) Ets_Obj_Attr_Set(r, "Route Target Filters [0].Prefix Limit", rt->prefix_limit);
    }
    rtr_attrs_config_bgp_session_properties(p.session_props_ptr, r);
    rtr_attrs_config_bgp_af_rows(r, p.af_props_lptr, rtr_desc, RTR_MSG_BGP_NO_GROUP_AF_PROPS);
    if (p.use_lptr) {
        const char *column = p.uses_templates ? "Use Neighbor Template" : "Use Neighbor Group";
        rtr_attrs_table_guard uses;
        if (Ets_Obj_Attr_Get(r, column, uses.out())) {
            if (p.uses_templates) rtr_attrs_config_bgp_use_templates_config(p.use_lptr, uses.get());
            else rtr_attrs_config_bgp_use_groups_config(p.use_lptr, uses.get());
            Ets_Obj_Attr_Set(r, column, uses.get());
        }
    }
    rtr_attrs_config_bgp_netscreen_props(r, p.netscreen_props_ptr);
    if (Ets_Obj_Attr_Exists(r, "Neighbor Attrs Config Bit Map") == 1)
        Ets_Obj_Attr_Set(r, "Neighbor Attrs Config Bit Map", p.config_bitmap);
    Ets_Obj_Attr_Set(n_row, "Neighbor Properties", props_table.get());
}

void rtr_attrs_config_bgp_neighbors(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle neighbors_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    const PrgT_List *list = rtr_desc->bgp_ptr->neighbor_lptr;
    const int32_t n = prg_list_size(list);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(neighbors_h, "count", n);
    for (int32_t i = 0; i < n; ++i)
        rtr_attrs_config_bgp_neighbor(rtr_desc, rtr_attrs_row_at(neighbors_h, i),
                                      static_cast<const RtrT_BGP_Neighbor *>(prg_list_access(list, i)));
}

/* ---- address families ---- */

void rtr_attrs_config_bgp_redistribution(EtsT_Obj_Handle q, const RtrT_BGP_Global_AF_Properties *f,
                                         RtrT_Router_Desc *d) noexcept {
    if (!f || !f->redist_ptr) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Redistribution", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDISTRIBUTION);
        return;
    }
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table.get(), 0);
    /* One router-wide default metric serves every address family, VRF families included. */
    const RtrT_BGP_Global_Props *g = d && d->bgp_ptr ? d->bgp_ptr->global_props_ptr : nullptr;
    const int32_t metric = g ? static_cast<int32_t>(g->default_metric_value) : -1;
    if (metric == -1) Ets_Obj_Attr_Symbol_Set(row_h, "Default Metric", "Not Configured");
    else Ets_Obj_Attr_Set(row_h, "Default Metric", metric);
    rtr_attrs_redist_limit_set(row_h, nullptr, "BGP");
    rtr_attrs_table_guard protocols;
    if (!Ets_Obj_Attr_Get(row_h, "Routing Protocols", protocols.out()))
        rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS);
    else if (rtr_attrs_config_redist_from_protocols(d, protocols.get(), f->redist_ptr, "BGP") == 1)
        Ets_Obj_Attr_Set(row_h, "Routing Protocols", protocols.get());
    Ets_Obj_Attr_Set(q, "Redistribution", table.get());
}

void rtr_attrs_config_bgp_global_af_props(RtrT_Router_Desc *rtr_desc, const RtrT_BGP_Global_AF_Properties *f,
                                          EtsT_Obj_Handle q) noexcept {
    if (!f) return;
    optional_enabled(q, "Auto-Summarization", f->auto_summary);
    if (f->synchronization != -1) Ets_Obj_Attr_Symbol_Set(q, "Synchronization", enabled_text(f->synchronization));
    optional_enabled(q, "Default Information Originate", f->default_info_originate);
    if (f->allocate_label) Ets_Obj_Attr_Set(q, "Allocate Label", f->allocate_label);
    if (f->nh_route_policy) Ets_Obj_Attr_Set(q, "Next Hop Route Policy", f->nh_route_policy);
    if (f->retain_route_target) Ets_Obj_Attr_Set(q, "Retain Route Target", f->retain_route_target);
    if (f->nh_trigger_delay_critical >= 0.0) Ets_Obj_Attr_Set(q, "Next Hop Trigger Delay.Critical", f->nh_trigger_delay_critical);
    if (f->nh_trigger_delay_non_critical >= 0.0)
        Ets_Obj_Attr_Set(q, "Next Hop Trigger Delay.Non-Critical", f->nh_trigger_delay_non_critical);
    if (f->multipath_threshold >= 1 && f->multipath_threshold <= 8)
        Ets_Obj_Attr_Set(q, "Multipath Routes Threshold", f->multipath_threshold);
    networks_write(q, f);
    network_weights_write(q, f);
    admin_weights_write(q, f);
    rtr_attrs_config_administrative_weight(q, f->admin_weight_lptr);
    aggregates_write(q, f);
    rtr_attrs_config_bgp_redistribution(q, f, rtr_desc);
    if (f->client_to_client != -1) Ets_Obj_Attr_Symbol_Set(q, "Client-to-Client Reflection", enabled_text(f->client_to_client));
    if (f->scan_period > 0) Ets_Obj_Attr_Set(q, "Scan Period", static_cast<double>(f->scan_period));
    dampening_write(q, f);
}

void rtr_attrs_config_bgp_address_family_params(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    const PrgT_List *list = rtr_desc->bgp_ptr->af_lptr;
    const int32_t n = prg_list_size(list);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *af = static_cast<const RtrT_BGP_Address_Family *>(prg_list_access(list, i));
        if (!af) continue;
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table_h, i);
        rtr_attrs_config_bgp_family_columns(row_h, af->af, af->af_type, af->vrf_name);
        rtr_attrs_table_guard props;
        if (!Ets_Obj_Attr_Get(row_h, "Address Family Properties", props.out())) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_ADDRESS_FAMILY_PROPERTIES);
            continue;
        }
        rtr_attrs_config_bgp_global_af_props(rtr_desc, af->global_af_props_ptr, rtr_attrs_row_at(props.get(), 0));
        Ets_Obj_Attr_Set(row_h, "Address Family Properties", props.get());
    }
}

/* ---- the router writer ---- */

void rtr_attrs_config_bgp_core(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle bgp_h) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_ptr) return;
    const RtrT_BGP *bgp = rtr_desc->bgp_ptr;
    Ets_Obj_Attr_Symbol_Set(bgp_h, "Status", bgp->status == 1 ? "Enabled" : "Disabled");
    {
        rtr_attrs_table_guard table;
        if (!Ets_Obj_Attr_Get(bgp_h, "Address Family Parameters", table.out())) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_ADDRESS_FAMILY_PARAMETERS);
        } else {
            rtr_attrs_config_bgp_address_family_params(rtr_desc, table.get());
            Ets_Obj_Attr_Set(bgp_h, "Address Family Parameters", table.get());
        }
    }
    {
        rtr_attrs_table_guard table;
        if (!Ets_Obj_Attr_Get(bgp_h, "Neighbors", table.out())) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_NEIGHBORS);
        } else {
            rtr_attrs_config_bgp_neighbors(rtr_desc, table.get());
            Ets_Obj_Attr_Set(bgp_h, "Neighbors", table.get());
        }
    }
    {
        rtr_attrs_table_guard instances;
        if (!Ets_Obj_Attr_Get(bgp_h, "Instances", instances.out())) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_INSTANCES_PROPERTIES);
        } else {
            const EtsT_Obj_Handle row0 = rtr_attrs_row_at(instances.get(), 0);
            rtr_attrs_table_guard props;
            if (!Ets_Obj_Attr_Get(row0, "Instance Properties", props.out())) {
                rtr_attrs_warn_1line(rtr_desc, RTR_MSG_BGP_NO_GLOBAL_INSTANCE_PROPERTIES);
            } else {
                rtr_attrs_config_bgp_global_props(rtr_desc, props.get(), nullptr);
                Ets_Obj_Attr_Set(row0, "Instance Properties", props.get());
            }
            if (const PrgT_List *vrfs = bgp->routing_instance_lptr) {
                const int32_t n = prg_list_size(vrfs);
                Ets_Obj_Attr_Set(instances.get(), "count", n + 1);
                for (int32_t i = 0; i < n; ++i) {
                    const auto *ri = static_cast<const RtrT_BGP_Routing_Instance *>(prg_list_access(vrfs, i));
                    if (!ri) continue;
                    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(instances.get(), i + 1);
                    if (ri->name) Ets_Obj_Attr_Set(row_h, "Routing Instance / VRF Name", ri->name);
                    if (!ri->global_props_ptr) continue;
                    rtr_attrs_table_guard vrf_props;
                    if (!Ets_Obj_Attr_Get(row_h, "Instance Properties", vrf_props.out())) continue;
                    rtr_attrs_config_bgp_global_props(rtr_desc, vrf_props.get(), ri->global_props_ptr);
                    Ets_Obj_Attr_Set(row_h, "Instance Properties", vrf_props.get());
                }
            }
            Ets_Obj_Attr_Set(bgp_h, "Instances", instances.get());
        }
    }
    if (const RtrT_BGP_Groups *groups = bgp->groups_ptr) {
        const bool templates = groups->templates != 0;
        const char *column = templates ? "Templates" : "Groups";
        rtr_attrs_table_guard tree;
        if (!Ets_Obj_Attr_Get(bgp_h, column, tree.out())) {
            rtr_attrs_warn_1line(rtr_desc, templates ? RTR_MSG_BGP_NO_TEMPLATES : RTR_MSG_BGP_NO_GROUPS);
        } else {
            if (templates) rtr_attrs_config_bgp_templates(rtr_desc, tree.get());
            else rtr_attrs_config_bgp_groups(rtr_desc, tree.get());
            Ets_Obj_Attr_Set(bgp_h, column, tree.get());
        }
    }
}

void rtr_attrs_config_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!cache) return;
    rtr_attrs_config_bgp_core(rtr_desc, cache->bgp_comp_h);
}
