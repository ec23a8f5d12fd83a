/* The IGRP writer: one row of the node's IGRP process table per instance, in list order, with
 * the timers, networks, variance, metric coefficients, redistribution, weights and route
 * filters in its "Process Parameters" row 0. Interface settings belong to the interface writers.
 * The process table is the cached one: the attribute pass fetches and sets it back. */
#include "routing/igrp_writer.h"

#include "attrs/attrs_cache.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "routing/grp_redistribution_writer.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_writers.h"

namespace {

void timers_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    rtr_attrs_table_guard timers;
    if (!Ets_Obj_Attr_Get(q, "Timers", timers.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_TIMERS_TABLE);
        return;
    }
    const EtsT_Obj_Handle t = rtr_attrs_row_at(timers.get(), 0);
    Ets_Obj_Attr_Set(t, "Flush Value", in->flush_interval);
    /* 0 would read as "no holddown": a holddown never configured is left to the model. */
    if (in->holddown_interval > 0) Ets_Obj_Attr_Set(t, "Holddown Value", in->holddown_interval);
    Ets_Obj_Attr_Set(t, "Timeout Value", in->invalid_interval);
    Ets_Obj_Attr_Set(t, "Update Interval", in->update_interval);
    Ets_Obj_Attr_Set(q, "Timers", timers.get());
}

void networks_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Network Information", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_NETWORK_INFORMATION);
        return;
    }
    const int32_t n = prg_list_size(in->networks);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i)
        if (const char *net = static_cast<const char *>(prg_list_access(in->networks, i)))
            Ets_Obj_Attr_Set(rtr_attrs_row_at(table.get(), i), "Network", net);
    Ets_Obj_Attr_Set(q, "Network Information", table.get());
}

void coefficients_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Metric Computation Coefficients", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_METRIC_TABLE);
        return;
    }
    const EtsT_Obj_Handle k = rtr_attrs_row_at(table.get(), 0);
    const struct {
        const char *column;
        int32_t value;
    } values[] = {{"K1", in->k1}, {"K2", in->k2}, {"K3", in->k3}, {"K4", in->k4}, {"K5", in->k5}};
    for (const auto &v : values) Ets_Obj_Attr_Set(k, v.column, static_cast<double>(v.value));
    Ets_Obj_Attr_Set(q, "Metric Computation Coefficients", table.get());
}

} // namespace

void rtr_attrs_config_igrp_redistribution(EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in, RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Redistribution", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_REDISTRIBUTION);
        return;
    }
    rtr_attrs_config_grp_redist(table.get(), in->redistribution, in->default_metric, nullptr, d);
    Ets_Obj_Attr_Set(q, "Redistribution", table.get());
}

void rtr_attrs_config_igrp_administrative_weight(EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    if (in) Ets_Obj_Attr_Set(q, "Administrative Weight", in->admin_weight);
}

void rtr_attrs_config_igrp_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_IGRP_Instance *in) noexcept {
    if (!in) return;
    Ets_Obj_Attr_Set(row_h, "AS Number", in->as_number);
    rtr_attrs_table_guard params;
    if (!Ets_Obj_Attr_Get(row_h, "Process Parameters", params.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_IGRP_NO_PROCESS_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle q = rtr_attrs_row_at(params.get(), 0);
    timers_write(d, q, in);
    networks_write(d, q, in);
    Ets_Obj_Attr_Set(q, "Variance", in->variance);
    coefficients_write(d, q, in);
    rtr_attrs_config_igrp_redistribution(q, in, d);
    rtr_attrs_config_igrp_administrative_weight(q, in);
    rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
    if (in->send_filter) Ets_Obj_Attr_Set(q, "Route Filters.Send Filter", in->send_filter);
    if (in->receive_filter) Ets_Obj_Attr_Set(q, "Route Filters.Receive Filter", in->receive_filter);
    Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
}

void rtr_attrs_config_igrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    const PrgT_List *instances = rtr_desc->igrp_instance_lptr;
    const int32_t n = prg_list_size(instances);
    for (int32_t i = 0; i < n; ++i) {
        Ets_Obj_Attr_Set(cache->igrp_processes_h, "count", i + 1);
        rtr_attrs_config_igrp_process(rtr_desc, rtr_attrs_row_at(cache->igrp_processes_h, i),
                                      static_cast<const RtrT_IGRP_Instance *>(prg_list_access(instances, i)));
    }
}
