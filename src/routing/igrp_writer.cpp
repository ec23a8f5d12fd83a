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
    rtr_attrs_compound timers(q, "Timers");
    if (!timers.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_TIMERS_TABLE);
        return;
    }
    rtr_row t(timers.row());
    t.real_always("Flush Value", in->flush_interval);
    /* 0 would read as "no holddown": a holddown never configured is left to the model. */
    if (in->holddown_interval > 0) t.real_always("Holddown Value", in->holddown_interval);
    t.real_always("Timeout Value", in->invalid_interval).real_always("Update Interval", in->update_interval);
}

void networks_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    rtr_attrs_compound table(q, "Network Information");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_NETWORK_INFORMATION);
        return;
    }
    /* No networks empties the table the model gave the process. */
    table.count(prg_list_size(in->networks));
    rtr_attrs_rows_fill<const char>(table.table(), in->networks, rtr_bad_row::skip,
                                    [](const char *net, rtr_row &row) { row.text("Network", net); });
}

void coefficients_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    rtr_attrs_compound table(q, "Metric Computation Coefficients");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_METRIC_TABLE);
        return;
    }
    rtr_row(table.row())
        .real_always("K1", in->k1)
        .real_always("K2", in->k2)
        .real_always("K3", in->k3)
        .real_always("K4", in->k4)
        .real_always("K5", in->k5);
}

} // namespace

void rtr_attrs_config_igrp_redistribution(EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in, RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_compound table(q, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_IGRP_NO_REDISTRIBUTION);
        return;
    }
    rtr_attrs_config_grp_redist(table.table(), in->redistribution, in->default_metric, nullptr, d);
}

void rtr_attrs_config_igrp_administrative_weight(EtsT_Obj_Handle q, const RtrT_IGRP_Instance *in) noexcept {
    if (in) rtr_row(q).integer_always("Administrative Weight", in->admin_weight);
}

void rtr_attrs_config_igrp_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_IGRP_Instance *in) noexcept {
    if (!in) return;
    rtr_row(row_h).integer_always("AS Number", in->as_number);
    rtr_attrs_compound params(row_h, "Process Parameters");
    if (!params.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_IGRP_NO_PROCESS_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle q = params.row();
    timers_write(d, q, in);
    networks_write(d, q, in);
    rtr_row(q).real_always("Variance", in->variance);
    coefficients_write(d, q, in);
    rtr_attrs_config_igrp_redistribution(q, in, d);
    rtr_attrs_config_igrp_administrative_weight(q, in);
    rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
    rtr_row(q).text("Route Filters.Send Filter", in->send_filter).text("Route Filters.Receive Filter", in->receive_filter);
}

void rtr_attrs_config_igrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    rtr_attrs_rows_fill<const RtrT_IGRP_Instance>(
        cache->igrp_processes_h, rtr_desc->igrp_instance_lptr, rtr_bad_row::skip,
        [rtr_desc](const RtrT_IGRP_Instance *in, EtsT_Obj_Handle row) { rtr_attrs_config_igrp_process(rtr_desc, row, in); });
}
