/* The group (IGRP / EIGRP) redistribution writers. They share the source-row writer, the
 * per-process walk, the BGP addition and the limit writer of the generic family; the target name
 * is always "EIGRP", which the row writer never treats specially. Messages stand alone (no
 * router line). */
#include "routing/grp_redistribution_writer.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "routing/redistribution_writer.h"

namespace {

constexpr char kTarget[] = "EIGRP";

bool all_unset(const RtrT_IGRP_Default_Metric &b) noexcept {
    return b.bandwidth == -1.0 && b.delay == -1.0 && b.reliability == -1.0 && b.load == -1.0 && b.mtu == -1.0;
}

/* "Metric" of a source row filled from the metrics; false when the row has none. */
bool metric_write(EtsT_Obj_Handle src_h, const RtrT_Redist_Metrics_IGRP &m) noexcept {
    rtr_attrs_compound metric(src_h, "Metric");
    if (!metric.ok()) return false;
    rtr_attrs_config_grp_redist_metrics(src_h, metric.row(), m);
    return true;
}

} // namespace

void rtr_attrs_config_grp_default_metrics(EtsT_Obj_Handle redist_row_h, EtsT_Obj_Handle dm_row_h,
                                          RtrT_IGRP_Default_Metric b) noexcept {
    if (all_unset(b)) {
        rtr_row(redist_row_h).symbol("Default Metric", "Not Configured");
        return;
    }
    rtr_row(dm_row_h)
        .real_or_symbol("Bandwidth", b.bandwidth, -1.0, "Not Configured")
        .real_or_symbol("Delay", b.delay, -1.0, "Not Configured")
        .real_or_symbol("Reliability", b.reliability, -1.0, "Not Configured")
        .real_or_symbol("Load", b.load, -1.0, "Not Configured")
        .real_or_symbol("MTU", b.mtu, -1.0, "Not Configured");
}

void rtr_attrs_config_grp_redist(EtsT_Obj_Handle table_h, const RtrT_Redistribution_IGRP *redist,
                                 const RtrT_IGRP_Default_Metric &block, const RtrT_Redistribution_Limit *limit,
                                 const RtrT_Router_Desc *rtr_desc) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table_h, 0);
    {
        rtr_attrs_compound dm(row_h, "Default Metric");
        if (!dm.ok()) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_GRP_NO_IGRP_DEFAULT_METRIC);
            return;
        }
        if (Ets_Obj_Invalid(dm.row())) rtr_attrs_warn_1line(nullptr, RTR_MSG_GRP_DEFAULT_METRIC_INVALID);
        rtr_attrs_config_grp_default_metrics(row_h, dm.row(), block);
        if (limit) rtr_attrs_redist_limit_set(row_h, limit, kTarget);
        /* Writing the untouched compound back would undo the "Not Configured" symbol just set. */
        if (all_unset(block)) dm.keep_unset();
    }
    rtr_attrs_compound protocols(row_h, "Routing Protocols");
    if (!protocols.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_GRP_NO_REDIST_ROUTING_PROTOCOLS);
        return;
    }
    if (redist) rtr_attrs_config_grp_redist_from_protocols(protocols.table(), redist, rtr_desc);
}

int32_t rtr_attrs_config_grp_redist_from_protocols(EtsT_Obj_Handle protocols_h, const RtrT_Redistribution_IGRP *r,
                                                   const RtrT_Router_Desc *rtr_desc) noexcept {
    if (!r) return 0;
    int32_t written = 0;
    const auto single = [&](const RtrT_Redist_Metrics_IGRP *m, const char *source) {
        if (!m || m->status == RTRC_REDIST_STATUS_NONE) return false;
        rtr_attrs_config_grp_redist_from_protocol(protocols_h, source, m);
        written = 1;
        return true;
    };
    single(r->connected_ptr, "Directly Connected");
    single(r->static_ptr, "Static");
    single(r->rip_ptr, "RIP");
    if (rtr_attrs_redist_bgp_and_process_sources(
            *r, rtr_desc, protocols_h, single, [&](const char *source, const PrgT_List *list) {
                rtr_attrs_config_grp_redist_from_multiple_process_protocol(protocols_h, source, list);
            }))
        written = 1;
    return written;
}

void rtr_attrs_config_grp_redist_from_protocol(EtsT_Obj_Handle protocols_h, const char *source,
                                               const RtrT_Redist_Metrics_IGRP *m) noexcept {
    if (!source || !m) return;
    rtr_attrs_compound compound(rtr_attrs_row_at(protocols_h, 0), source);
    if (!compound.ok()) {
        rtr_attrs_redist_warn_source(RTR_MSG_GRP_NO_REDIST_PROTOCOL, source);
        return;
    }
    const EtsT_Obj_Handle src_h = compound.row();
    const int32_t as_number = rtr_text_exact(source, "BGP") ? m->process_number : -1;
    rtr_attrs_config_redist_params(src_h, m->status, nullptr, as_number, m->policy_ptr, -2, -2, nullptr, m->route_filter, 0, 0, 0,
                                   m->match_internal, m->match_external, m->match_nssa_external, kTarget, source);
    if (m->status != RTRC_REDIST_STATUS_DEFAULT_METRIC && !metric_write(src_h, *m)) {
        compound.keep_unset(); /* the source is left as the model gave it */
        rtr_attrs_redist_warn_source(RTR_MSG_GRP_NO_REDIST_METRIC, source);
    }
}

void rtr_attrs_config_grp_redist_from_multiple_process_protocol(EtsT_Obj_Handle protocols_h, const char *source,
                                                                const PrgT_List *metrics_lptr) noexcept {
    rtr_attrs_redist_process_rows(protocols_h, source, metrics_lptr, kTarget, RTR_MSG_GRP_NO_REDIST_PROTOCOL_COLON,
                                  [](EtsT_Obj_Handle row_h, const void *record, const char *src, const char *tgt) noexcept {
                                      const auto *m = static_cast<const RtrT_Redist_Metrics_IGRP *>(record);
                                      rtr_attrs_config_redist_params(row_h, m->status, m->process_tag, m->process_number,
                                                                     m->policy_ptr, m->source_level, -2, nullptr, m->route_filter,
                                                                     0, 0, 0, m->match_internal, m->match_external,
                                                                     m->match_nssa_external, tgt, src);
                                      if (m->status != RTRC_REDIST_STATUS_DEFAULT_METRIC && !metric_write(row_h, *m)) {
                                          rtr_attrs_warn_1line(nullptr, RTR_MSG_GRP_NO_REDIST_METRIC_ROW);
                                          return false;
                                      }
                                      return true;
                                  });
}

void rtr_attrs_config_grp_redist_metrics(EtsT_Obj_Handle, EtsT_Obj_Handle metric_row_h,
                                         const RtrT_Redist_Metrics_IGRP &m) noexcept {
    rtr_row(metric_row_h)
        .real("Bandwidth", m.bandwidth)
        .real("Delay", m.delay)
        .real("Reliability", m.reliability)
        .real("Load", m.load)
        .real("MTU", m.mtu);
}
