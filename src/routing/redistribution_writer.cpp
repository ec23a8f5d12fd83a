/* The generic redistribution writers and the per-prefix administrative-weight writer. Every
 * compound fetched here is written back under its name once filled and then released; a step
 * that gives up early leaves its compound unwritten. Messages stand alone (no router line). */
#include <cstdio>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_admin_weight.h"
#include "core/rtr_record.h"
#include "routing/redistribution_writer.h"
#include "routing/rtr_policy.h"

namespace {

const char *match_symbol(int32_t match, bool with_types) noexcept {
    switch (match) {
    case 0:
        return "None";
    case 2:
        return "All";
    case 3:
        return with_types ? "Type-1" : nullptr;
    case 4:
        return with_types ? "Type-2" : nullptr;
    default:
        return nullptr;
    }
}

/* The single-source steps shared by the plain and the static source. */
void single_source_write(EtsT_Obj_Handle protocols_h, const char *source, const RtrT_Redist_Metrics &m, const char *target,
                         const char *failure_format) noexcept {
    rtr_attrs_compound compound(rtr_attrs_row_at(protocols_h, 0), source);
    if (!compound.ok()) {
        rtr_attrs_redist_warn_source(failure_format, source);
        return;
    }
    const EtsT_Obj_Handle src_h = compound.row();
    if (m.metric != -5) rtr_row(src_h).integer_always("Metric", m.metric);
    /* Of the single sources only BGP names an AS: the one the file gave, or none. */
    const int32_t as_number = rtr_text_exact(source, "BGP") ? m.process_number : -1;
    rtr_attrs_config_redist_params(src_h, m.status, nullptr, as_number, m.policy_ptr, -2, m.target_level, nullptr, m.route_filter,
                                   m.subnets, m.metric_type, m.isis_metric_type, m.match_internal, m.match_external,
                                   m.match_nssa_external, target, source);
}

/* The OSPF source's "Route Match"; false when it cannot be reached. */
bool route_match_write(EtsT_Obj_Handle src_h, int32_t internal, int32_t external, int32_t nssa_external) noexcept {
    switch (rtr_attrs_compound_row_or_unset(src_h, "Route Match", [=](rtr_row &match) {
        match.symbol("Internal", match_symbol(internal, false))
            .symbol("External", match_symbol(external, true))
            .symbol("NSSA External", match_symbol(nssa_external, true));
    })) {
    case rtr_compound_row::missing:
        rtr_attrs_warn_1line(nullptr, RTR_MSG_REDIST_NO_ROUTE_MATCH);
        return false;
    case rtr_compound_row::no_row:
        rtr_attrs_warn_1line(nullptr, RTR_MSG_REDIST_NO_ROUTE_MATCH_SUBATTRIBUTES);
        return false;
    case rtr_compound_row::filled:
        break;
    }
    return true;
}

} // namespace

int32_t rtr_attrs_config_redist_from_protocols(const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h,
                                               const RtrT_Redistribution *r, const char *target) noexcept {
    if (!r) return 0;
    int32_t written = 0;
    const auto single = [&](const RtrT_Redist_Metrics *m, const char *source) {
        if (!m || m->status == RTRC_REDIST_STATUS_NONE) return false;
        rtr_attrs_config_redist_from_protocol(rtr_desc, protocols_h, source, m, target);
        written = 1;
        return true;
    };
    single(r->connected_ptr, "Directly Connected");
    if (const RtrT_Redist_Metrics_Static *s = r->static_ptr; s && (s->metrics.status != RTRC_REDIST_STATUS_NONE || s->vrf_lptr)) {
        rtr_attrs_config_redist_from_static(rtr_desc, protocols_h, s, target);
        written = 1;
    }
    single(r->rip_ptr, "RIP");
    single(r->discovered_ptr, "Discovered");
    single(r->imported_ptr, "Imported");
    if (rtr_attrs_redist_bgp_and_process_sources(
            *r, rtr_desc, protocols_h, single, [&](const char *source, const PrgT_List *list) {
                rtr_attrs_config_redist_from_multiple_process_protocol(rtr_desc, protocols_h, source, list, target);
            }))
        written = 1;
    return written;
}

void rtr_attrs_config_redist_from_protocol(const RtrT_Router_Desc *, EtsT_Obj_Handle protocols_h, const char *source,
                                           const RtrT_Redist_Metrics *metrics, const char *target) noexcept {
    if (!metrics || !source) return;
    single_source_write(protocols_h, source, *metrics, target, RTR_MSG_REDIST_NO_SOURCE_DOT);
}

void rtr_attrs_config_redist_from_static(const RtrT_Router_Desc *, EtsT_Obj_Handle protocols_h,
                                         const RtrT_Redist_Metrics_Static *metrics, const char *target) noexcept {
    if (!metrics) return;
    single_source_write(protocols_h, "Static", metrics->metrics, target, RTR_MSG_REDIST_NO_STATIC);
}

void rtr_attrs_redist_warn_source(const char *format, const char *source) noexcept {
    char line[160];
    std::snprintf(line, sizeof line, format, source ? source : "");
    rtr_attrs_warn_1line(nullptr, line);
}

const char *rtr_attrs_isis_level_symbol(int32_t level) noexcept {
    switch (level) {
    case 0:
        return "Level-1";
    case 1:
        return "Level-2";
    case 2:
        return "Level-1-2";
    default:
        return nullptr;
    }
}

void rtr_attrs_redist_process_rows(EtsT_Obj_Handle protocols_h, const char *source, const PrgT_List *records, const char *target,
                                   const char *no_source_format, RtrT_Redist_Process_Row_Proc write_row) noexcept {
    if (!source) return;
    rtr_attrs_compound compound(rtr_attrs_row_at(protocols_h, 0), source);
    if (!compound.ok()) {
        rtr_attrs_redist_warn_source(no_source_format, source);
        return;
    }
    const int32_t n = prg_list_size(records);
    if (n > 0) compound.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const void *record = rtr_list_at<const void>(records, i);
        if (!record) continue;
        /* A row the writer gives up on leaves the whole source unwritten. */
        if (!write_row(compound.row(i), record, source, target)) {
            compound.keep_unset();
            return;
        }
    }
}

void rtr_attrs_config_redist_from_multiple_process_protocol(const RtrT_Router_Desc *, EtsT_Obj_Handle protocols_h,
                                                            const char *source, const PrgT_List *metrics_lptr,
                                                            const char *target) noexcept {
    rtr_attrs_redist_process_rows(protocols_h, source, metrics_lptr, target, RTR_MSG_REDIST_NO_SOURCE,
                                  [](EtsT_Obj_Handle row_h, const void *record, const char *src, const char *tgt) noexcept {
                                      const auto *m = static_cast<const RtrT_Redist_Metrics *>(record);
                                      rtr_attrs_config_redist_params(row_h, m->status, m->process_tag, m->process_number,
                                                                     m->policy_ptr, m->source_level, m->target_level,
                                                                     m->inter_level_route_filter, m->route_filter, m->subnets,
                                                                     m->metric_type, m->isis_metric_type, m->match_internal,
                                                                     m->match_external, m->match_nssa_external, tgt, src);
                                      if (m->status == RTRC_REDIST_STATUS_METRIC && m->metric != -5)
                                          rtr_row(row_h).integer_always("Metric", m->metric);
                                      return true;
                                  });
}

void rtr_attrs_config_redist_params(EtsT_Obj_Handle src_h, int32_t status, const char *process_tag, int32_t as_number,
                                    const RtrT_Policy *policy, int32_t source_level, int32_t target_level,
                                    const char *inter_level_route_filter, const char *route_filter, int32_t subnets,
                                    int32_t metric_type, int32_t isis_metric_type, int32_t match_internal, int32_t match_external,
                                    int32_t match_nssa_external, const char *target, const char *source) noexcept {
    rtr_row row(src_h);
    /* The columns differ between the sources and targets of one table, and some choose what else
     * is written. */
    if (Ets_Obj_Attr_Exists(src_h, "Process Tag") == 1) {
        if (rtr_text_exact(process_tag, "All")) row.symbol("Process Tag", "All");
        else row.text("Process Tag", process_tag);
    } else {
        /* An AS the file did not name is left out, never written as -1. */
        if (as_number > 0) row.optional_integer_always("AS Number", as_number);
    }
    if (policy) row.text("Route Map / Route Policy", Rtr_Policy_Label_Get(policy));
    const bool has_source_level = Ets_Obj_Attr_Exists(src_h, "Source Level") == 1,
               has_target_level = Ets_Obj_Attr_Exists(src_h, "Target Level") == 1;
    if (has_source_level && source_level != -2) row.symbol("Source Level", rtr_attrs_isis_level_symbol(source_level));
    if (has_target_level && target_level != -2) row.symbol("Target Level", rtr_attrs_isis_level_symbol(target_level));
    if (has_source_level && has_target_level && inter_level_route_filter) row.text("Route Filter", inter_level_route_filter);
    else row.text("Route Filter", route_filter);
    if (rtr_text_exact(target, "OSPF")) {
        row.optional_symbol("Subnet Redistribution", subnets == 1 ? "Enabled" : "Disabled")
            .optional_symbol("Metric Type", metric_type == 1   ? "External Type-1"
                                            : metric_type == 2 ? "External Type-2"
                                                               : nullptr);
    }
    if (rtr_text_exact(source, "OSPF") && !route_match_write(src_h, match_internal, match_external, match_nssa_external)) return;
    if (rtr_text_exact(target, "IS-IS"))
        row.symbol("Metric Type", isis_metric_type == 1 ? "Internal" : isis_metric_type == 2 ? "External" : nullptr);
    if (status != RTRC_REDIST_STATUS_NONE) row.symbol("Redistribution", "Enabled");
}

void rtr_attrs_config_redist_from_protocol_to_bgp_specific(int32_t bgp_redistribute_internal, EtsT_Obj_Handle protocols_h,
                                                           const char *source) noexcept {
    if (bgp_redistribute_internal != 1 || !source || Ets_Obj_Invalid(protocols_h)) return;
    const EtsT_Obj_Handle top_h = rtr_attrs_row_at(protocols_h, 0);
    if (Ets_Obj_Invalid(top_h)) return;
    if (rtr_attrs_compound_row_or_unset(top_h, source, [](rtr_row &row) {
            row.optional_symbol("Redistribution Type", "IBGP and EBGP");
        }) == rtr_compound_row::missing)
        rtr_attrs_redist_warn_source(RTR_MSG_REDIST_NO_SOURCE_DOT, source);
}

void rtr_attrs_redist_limit_set(EtsT_Obj_Handle row_h, const RtrT_Redistribution_Limit *limit, const char *target) noexcept {
    if (!limit || limit->max_prefixes == 0) return;
    rtr_row row(row_h);
    if (rtr_text_exact(target, "EIGRP")) {
        row.integer_always("Redistribution Limit [0].Maximum Prefixes Allowed", limit->max_prefixes);
        if (limit->threshold != 0) row.integer_always("Redistribution Limit [0].Threshold", limit->threshold);
        row.enabled_if("Redistribution Limit [0].Warning Only", limit->warning_only)
            .enabled_if("Redistribution Limit [0].Dampened", limit->withdraw)
            .integer_always("Redistribution Limit [0].Restart Timer", limit->restart_timer)
            .integer_always("Redistribution Limit [0].Restart Counter", limit->restart_counter)
            .integer_always("Redistribution Limit [0].Reset Timer", limit->reset_timer);
        return;
    }
    if (limit->max_prefixes > 0) row.integer_always("Redistribution Limit [0].Maximum Prefixes Allowed", limit->max_prefixes);
    if (limit->threshold > 0) row.integer_always("Redistribution Limit [0].Threshold", limit->threshold);
    row.enabled_if("Redistribution Limit [0].Warning Only", limit->warning_only)
        .enabled_if("Redistribution Limit [0].Withdraw", limit->withdraw);
}

void rtr_attrs_config_administrative_weight(EtsT_Obj_Handle params_row_h, const PrgT_List *weight_lptr) noexcept {
    /* 0 in a field means the statement did not give it: the cell is left to the model. */
    rtr_attrs_sub_table_fill<const RtrT_Prefix_Admin_Weight>(params_row_h, "Administrative Weight (Prefix)", weight_lptr,
                                                             rtr_bad_row::skip,
                                                             [](const RtrT_Prefix_Admin_Weight *w, rtr_row &row) {
                                                                 if (w->distance != 0)
                                                                     row.integer_always("Administrative Weight", w->distance);
                                                                 if (w->address != 0) row.dotted("IP Address", w->address);
                                                                 if (w->wildcard != 0) row.dotted("Wildcard", w->wildcard);
                                                                 row.text("Route Filter", w->access_list_str);
                                                             });
}
