/* The RIP writer: each RIP instance of the description becomes one row of the node's
 * "RIP Parameters"."Process Parameters" table, whose own "Process Parameters" object carries
 * the instance's networks, timers, redistribution and options. */
#include "routing/rip_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"

void rtr_attrs_config_redist(EtsT_Obj_Handle redist_comp_h, const RtrT_Redistribution *redistribution_ptr, int32_t default_metric,
                             const RtrT_Router_Desc *rtr_desc_ptr, const char *target_proto,
                             const RtrT_Redistribution_Limit *limit) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(redist_comp_h, 0);
    rtr_row row(row_h);
    if (default_metric == -1) row.symbol("Default Metric", "Not Configured");
    else row.integer_always("Default Metric", default_metric);
    if (limit) rtr_attrs_redist_limit_set(row_h, limit, target_proto);
    rtr_attrs_compound protocols(row_h, "Routing Protocols");
    if (!protocols.ok()) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_REDIST_NO_PROTOCOLS);
        return;
    }
    /* Sources none of which is redistributed leave the table as the model gave it. */
    if (rtr_attrs_config_redist_from_protocols(rtr_desc_ptr, protocols.table(), redistribution_ptr, target_proto) != 1)
        protocols.keep_unset();
}

void rtr_attrs_config_rip_redistribution(EtsT_Obj_Handle RIP_params_obj_h, const RtrT_RIP_Instance *RIP_instance_ptr,
                                         const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!RIP_instance_ptr || !RIP_instance_ptr->redistribution) return;
    rtr_attrs_compound table(RIP_params_obj_h, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_NO_REDISTRIBUTION);
        return;
    }
    rtr_attrs_config_redist(table.table(), RIP_instance_ptr->redistribution, RIP_instance_ptr->default_metric, rtr_desc_ptr,
                            "RIP", nullptr);
}

void rtr_attrs_config_rip_administrative_weight(EtsT_Obj_Handle RIP_params_obj_h,
                                                const RtrT_RIP_Instance *RIP_instance_ptr) noexcept {
    if (RIP_instance_ptr && Ets_Obj_Attr_Exists(RIP_params_obj_h, "Administrative Weight"))
        rtr_row(RIP_params_obj_h).integer_always("Administrative Weight", RIP_instance_ptr->admin_distance);
}

namespace {

void config_timers(EtsT_Obj_Handle p, const RtrT_RIP_Timers *t, const RtrT_Router_Desc *d) noexcept {
    rtr_attrs_compound timers(p, "Timers");
    if (!timers.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_RIP_NO_TIMERS);
        return;
    }
    static const RtrT_RIP_Timers kZero = {};
    if (!t) t = &kZero;
    const EtsT_Obj_Handle r = timers.row();
    /* Each timer its own row helper: the two that must be written are reported one by one. */
    if (!rtr_row(r).real_always("Update Interval", t->update_interval).ok()) rtr_attrs_warn_1line(d, RTR_MSG_RIP_UPDATE_NOT_SET);
    if (!rtr_row(r).real_always("Route Invalid", t->invalid_interval).ok()) rtr_attrs_warn_1line(d, RTR_MSG_RIP_INVALID_NOT_SET);
    rtr_row row(r);
    row.real_always("Flush", t->flush_interval).real_always("Holddown", t->holddown_interval);
    if (Ets_Obj_Attr_Exists(r, "Poll Timer"))
        row.real_always("Poll Timer.Interval", t->poll_interval).integer_always("Poll Timer.Retry Count", t->poll_retry_count);
    if (Ets_Obj_Attr_Exists(r, "Retransmit Timer"))
        row.real_always("Retransmit Timer.Interval", t->retransmit_interval)
            .integer_always("Retransmit Timer.Retry Count", t->retransmit_retry_count);
}

void config_default_route(EtsT_Obj_Handle p, const RtrT_RIP_Default_Route *def) noexcept {
    if (!def) return;
    rtr_row row(p);
    if (Ets_Obj_Attr_Exists(p, "Default Information Originate")) {
        row.enabled_if("Default Information Originate.Originate", def->status)
            .text("Default Information Originate.Route Map", def->route_map);
    } else if (Ets_Obj_Attr_Exists(p, "Advertise Default Route")) {
        static const char *const kStatus[] = {"Enabled", "Always"};
        row.symbol_of("Advertise Default Route.Status", def->status, 1, kStatus);
        if (def->preserve_metric) row.symbol("Advertise Default Route.Preserve Metric", "Enabled");
        if (def->metric >= 2 && def->metric <= 15) row.integer_always("Advertise Default Route.Metric", def->metric);
    }
}

} // namespace

extern "C" void rtr_attrs_config_rip_vrf_instance(RtrT_Router_Desc *rtr_desc_ptr, const RtrT_RIP_Instance *instance,
                                                  EtsT_Obj_Handle p) noexcept {
    if (!instance || Ets_Obj_Invalid(p)) return;
    rtr_attrs_sub_table_fill<const RtrT_RIP_Network>(
        p, "Network Information", instance->networks, rtr_bad_row::skip,
        [](const RtrT_RIP_Network *n, rtr_row &r) { r.dotted("Network", n->address); }, rtr_empty_list::clear);
    config_timers(p, instance->timers, rtr_desc_ptr);
    rtr_attrs_config_rip_redistribution(p, instance, rtr_desc_ptr);
    rtr_attrs_config_routing_policies_append(p, instance->route_maps_in, instance->route_maps_out);
    static const char *const kVersion[] = {"Version 1", "Version 2", "Version 2"};
    rtr_row row(p);
    row.symbol_of("Version", instance->version, 1, kVersion)
        .optional_symbol("Auto Summary", instance->auto_summary ? "Enabled" : "Disabled");
    if (instance->send_style == 0 || instance->send_style == 1) {
        if (!rtr_row(p).symbol("Send Style", instance->send_style ? "Broadcast & Multicast" : "Broadcast").ok())
            rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_SEND_STYLE_NOT_SET);
    }
    rtr_attrs_config_rip_administrative_weight(p, instance);
    rtr_attrs_config_administrative_weight(p, instance->prefix_admin_weights);
    row.text("Route Filters.Send Filter", instance->send_filter).text("Route Filters.Receive Filter", instance->receive_filter);
    config_default_route(p, instance->default_route);
    if (Ets_Obj_Attr_Exists(p, "Offset Lists"))
        rtr_attrs_sub_table_fill<const RtrT_RIP_Offset_List>(p, "Offset Lists", instance->offset_lists, rtr_bad_row::skip,
                                                             [](const RtrT_RIP_Offset_List *o, rtr_row &r) {
                                                                 r.text("Access List", o->access_list_str)
                                                                     .integer_always("Offset", o->offset)
                                                                     .symbol("Direction", o->direction ? "Out" : "In");
                                                             });
    if (instance->reject_default_route) row.optional_symbol("Reject Default Route", "Enabled");
    if (instance->no_source_validation) row.optional_symbol("No Source Validation", "Enabled");
    if (Ets_Obj_Attr_Exists(p, "Summary IP"))
        rtr_attrs_sub_table_fill<const RtrT_RIP_Summary_Address>(p, "Summary IP", instance->summary_addresses, rtr_bad_row::skip,
                                                                 [](const RtrT_RIP_Summary_Address *s, rtr_row &r) {
                                                                     r.text("IP Address/Subnet Mask", s->address_mask);
                                                                     if (s->metric != 0) r.integer_always("Metric", s->metric);
                                                                 });
}

void rtr_attrs_config_rip(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || !cache->rip_flag || Ets_Obj_Invalid(cache->rip_process_params_h)) return;
    if (prg_list_size(rtr_desc->rip_instance_lptr) <= 0) return;
    rtr_attrs_rows_fill<const RtrT_RIP_Instance>(cache->rip_process_params_h, rtr_desc->rip_instance_lptr, rtr_bad_row::skip,
                                                 [rtr_desc](const RtrT_RIP_Instance *instance, rtr_row &row) {
                                                     static const char *const kIpv4[] = {"IPv4 - Any", "IPv4 - Unicast"};
                                                     static const char *const kVpnv4[] = {"VPNv4 - Any", "VPNv4 - Unicast"};
                                                     row.text("Routing Instance / VRF Name", instance->vrf_instance_name);
                                                     if (instance->afi == 1)
                                                         row.symbol_of("Address Family", instance->safi, 1, kIpv4);
                                                     else if (instance->afi == 2)
                                                         row.symbol_of("Address Family", instance->safi, 1, kVpnv4);
                                                     rtr_attrs_compound params(row.handle(), "Process Parameters");
                                                     if (!params.ok()) {
                                                         rtr_attrs_warn_1line(rtr_desc, RTR_MSG_RIP_NO_INSTANCE_PROCESS_PARAMS);
                                                         return;
                                                     }
                                                     rtr_attrs_config_rip_vrf_instance(rtr_desc, instance, params.table());
                                                 });
    rtr_row(cache->rip_row_h).table("Process Parameters", cache->rip_process_params_h);
}
