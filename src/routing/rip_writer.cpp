/* The RIP writer: each RIP instance of the description becomes one row of the node's
 * "RIP Parameters"."Process Parameters" table, whose own "Process Parameters" object carries
 * the instance's networks, timers, redistribution and options. */
#include "routing/rip_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_list.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"

void rtr_attrs_config_redist(EtsT_Obj_Handle redist_comp_h, const RtrT_Redistribution *redistribution_ptr, int32_t default_metric,
                             const RtrT_Router_Desc *rtr_desc_ptr, const char *target_proto,
                             const RtrT_Redistribution_Limit *limit) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(redist_comp_h, 0);
    if (default_metric == -1) Ets_Obj_Attr_Symbol_Set(row_h, "Default Metric", "Not Configured");
    else Ets_Obj_Attr_Set(row_h, "Default Metric", default_metric);
    if (limit) rtr_attrs_redist_limit_set(row_h, limit, target_proto);
    rtr_attrs_table_guard protocols;
    if (!Ets_Obj_Attr_Get(row_h, "Routing Protocols", protocols.out())) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_REDIST_NO_PROTOCOLS);
        return;
    }
    if (rtr_attrs_config_redist_from_protocols(rtr_desc_ptr, protocols.get(), redistribution_ptr, target_proto) == 1)
        Ets_Obj_Attr_Set(row_h, "Routing Protocols", protocols.get());
}

void rtr_attrs_config_rip_redistribution(EtsT_Obj_Handle RIP_params_obj_h, const RtrT_RIP_Instance *RIP_instance_ptr,
                                         const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!RIP_instance_ptr || !RIP_instance_ptr->redistribution) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(RIP_params_obj_h, "Redistribution", table.out())) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_NO_REDISTRIBUTION);
        return;
    }
    rtr_attrs_config_redist(table.get(), RIP_instance_ptr->redistribution, RIP_instance_ptr->default_metric, rtr_desc_ptr, "RIP",
                            nullptr);
    Ets_Obj_Attr_Set(RIP_params_obj_h, "Redistribution", table.get());
}

void rtr_attrs_config_rip_administrative_weight(EtsT_Obj_Handle RIP_params_obj_h,
                                                const RtrT_RIP_Instance *RIP_instance_ptr) noexcept {
    if (RIP_instance_ptr && Ets_Obj_Attr_Exists(RIP_params_obj_h, "Administrative Weight"))
        Ets_Obj_Attr_Set(RIP_params_obj_h, "Administrative Weight", RIP_instance_ptr->admin_distance);
}

namespace {

void config_timers(EtsT_Obj_Handle p, const RtrT_RIP_Timers *t, const RtrT_Router_Desc *d) noexcept {
    rtr_attrs_table_guard timers;
    if (!Ets_Obj_Attr_Get(p, "Timers", timers.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_RIP_NO_TIMERS);
        return;
    }
    static const RtrT_RIP_Timers kZero = {};
    if (!t) t = &kZero;
    const EtsT_Obj_Handle r = rtr_attrs_row_at(timers.get(), 0);
    if (!Ets_Obj_Attr_Set(r, "Update Interval", t->update_interval)) rtr_attrs_warn_1line(d, RTR_MSG_RIP_UPDATE_NOT_SET);
    if (!Ets_Obj_Attr_Set(r, "Route Invalid", t->invalid_interval)) rtr_attrs_warn_1line(d, RTR_MSG_RIP_INVALID_NOT_SET);
    Ets_Obj_Attr_Set(r, "Flush", t->flush_interval);
    Ets_Obj_Attr_Set(r, "Holddown", t->holddown_interval);
    if (Ets_Obj_Attr_Exists(r, "Poll Timer")) {
        Ets_Obj_Attr_Set(r, "Poll Timer.Interval", t->poll_interval);
        Ets_Obj_Attr_Set(r, "Poll Timer.Retry Count", t->poll_retry_count);
    }
    if (Ets_Obj_Attr_Exists(r, "Retransmit Timer")) {
        Ets_Obj_Attr_Set(r, "Retransmit Timer.Interval", t->retransmit_interval);
        Ets_Obj_Attr_Set(r, "Retransmit Timer.Retry Count", t->retransmit_retry_count);
    }
    Ets_Obj_Attr_Set(p, "Timers", timers.get());
}

void config_default_route(EtsT_Obj_Handle p, const RtrT_RIP_Default_Route *def) noexcept {
    if (!def) return;
    if (Ets_Obj_Attr_Exists(p, "Default Information Originate")) {
        if (def->status == 1) Ets_Obj_Attr_Symbol_Set(p, "Default Information Originate.Originate", "Enabled");
        rtr_attrs_text_set(p, "Default Information Originate.Route Map", def->route_map);
    } else if (Ets_Obj_Attr_Exists(p, "Advertise Default Route")) {
        static const char *const kStatus[] = {"Enabled", "Always"};
        rtr_attrs_symbol_of(p, "Advertise Default Route.Status", def->status, 1, kStatus);
        if (def->preserve_metric) Ets_Obj_Attr_Symbol_Set(p, "Advertise Default Route.Preserve Metric", "Enabled");
        if (def->metric >= 2 && def->metric <= 15) Ets_Obj_Attr_Set(p, "Advertise Default Route.Metric", def->metric);
    }
}

} // namespace

extern "C" void rtr_attrs_config_rip_vrf_instance(RtrT_Router_Desc *rtr_desc_ptr, const RtrT_RIP_Instance *instance,
                                                  EtsT_Obj_Handle p) noexcept {
    if (!instance || Ets_Obj_Invalid(p)) return;
    rtr_attrs_sub_table_fill<const RtrT_RIP_Network>(
        p, "Network Information", instance->networks, rtr_bad_row::skip,
        [](const RtrT_RIP_Network *n, EtsT_Obj_Handle r) { rtr_attrs_dotted_set(r, "Network", n->address); },
        rtr_empty_list::clear);
    config_timers(p, instance->timers, rtr_desc_ptr);
    rtr_attrs_config_rip_redistribution(p, instance, rtr_desc_ptr);
    rtr_attrs_config_routing_policies_append(p, instance->route_maps_in, instance->route_maps_out);
    static const char *const kVersion[] = {"Version 1", "Version 2", "Version 2"};
    rtr_attrs_symbol_of(p, "Version", instance->version, 1, kVersion);
    if (Ets_Obj_Attr_Exists(p, "Auto Summary"))
        Ets_Obj_Attr_Symbol_Set(p, "Auto Summary", instance->auto_summary ? "Enabled" : "Disabled");
    if (instance->send_style == 0 || instance->send_style == 1) {
        if (!Ets_Obj_Attr_Symbol_Set(p, "Send Style", instance->send_style ? "Broadcast & Multicast" : "Broadcast"))
            rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_SEND_STYLE_NOT_SET);
    }
    rtr_attrs_config_rip_administrative_weight(p, instance);
    rtr_attrs_config_administrative_weight(p, instance->prefix_admin_weights);
    rtr_attrs_text_set(p, "Route Filters.Send Filter", instance->send_filter);
    rtr_attrs_text_set(p, "Route Filters.Receive Filter", instance->receive_filter);
    config_default_route(p, instance->default_route);
    if (Ets_Obj_Attr_Exists(p, "Offset Lists"))
        rtr_attrs_sub_table_fill<const RtrT_RIP_Offset_List>(
            p, "Offset Lists", instance->offset_lists, rtr_bad_row::skip, [](const RtrT_RIP_Offset_List *o, EtsT_Obj_Handle r) {
                rtr_attrs_text_set(r, "Access List", o->access_list_str);
                Ets_Obj_Attr_Set(r, "Offset", o->offset);
                Ets_Obj_Attr_Symbol_Set(r, "Direction", o->direction ? "Out" : "In");
            });
    if (instance->reject_default_route && Ets_Obj_Attr_Exists(p, "Reject Default Route"))
        Ets_Obj_Attr_Symbol_Set(p, "Reject Default Route", "Enabled");
    if (instance->no_source_validation && Ets_Obj_Attr_Exists(p, "No Source Validation"))
        Ets_Obj_Attr_Symbol_Set(p, "No Source Validation", "Enabled");
    if (Ets_Obj_Attr_Exists(p, "Summary IP"))
        rtr_attrs_sub_table_fill<const RtrT_RIP_Summary_Address>(p, "Summary IP", instance->summary_addresses, rtr_bad_row::skip,
                                                                 [](const RtrT_RIP_Summary_Address *s, EtsT_Obj_Handle r) {
                                                                     rtr_attrs_text_set(r, "IP Address/Subnet Mask",
                                                                                        s->address_mask);
                                                                     if (s->metric != 0) Ets_Obj_Attr_Set(r, "Metric", s->metric);
                                                                 });
}

void rtr_attrs_config_rip(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || !cache->rip_flag || Ets_Obj_Invalid(cache->rip_process_params_h)) return;
    const int32_t n = prg_list_size(rtr_desc->rip_instance_lptr);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(cache->rip_process_params_h, "count", n);
    int32_t i = 0;
    for (const RtrT_RIP_Instance *instance : rtr_list_of<RtrT_RIP_Instance>(rtr_desc->rip_instance_lptr)) {
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(cache->rip_process_params_h, i++);
        if (!instance || Ets_Obj_Invalid(row_h)) continue;
        rtr_attrs_text_set(row_h, "Routing Instance / VRF Name", instance->vrf_instance_name);
        static const char *const kIpv4[] = {"IPv4 - Any", "IPv4 - Unicast"};
        static const char *const kVpnv4[] = {"VPNv4 - Any", "VPNv4 - Unicast"};
        if (instance->afi == 1) rtr_attrs_symbol_of(row_h, "Address Family", instance->safi, 1, kIpv4);
        else if (instance->afi == 2) rtr_attrs_symbol_of(row_h, "Address Family", instance->safi, 1, kVpnv4);
        rtr_attrs_table_guard params;
        if (!Ets_Obj_Attr_Get(row_h, "Process Parameters", params.out())) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_RIP_NO_INSTANCE_PROCESS_PARAMS);
            continue;
        }
        rtr_attrs_config_rip_vrf_instance(rtr_desc, instance, params.get());
        Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
    }
    Ets_Obj_Attr_Set(cache->rip_row_h, "Process Parameters", cache->rip_process_params_h);
}
