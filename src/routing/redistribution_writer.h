/* Redistribution and per-prefix administrative weights of a routing process: the generic record
 * (one integer metric per source) written into a "Redistribution" row's "Routing Protocols" and
 * "Redistribution Limit", the shared source-row writer, and the "Administrative Weight (Prefix)"
 * rows. Target and source protocol names are compared exactly. */
#ifndef PELLARIN_ROUTING_REDISTRIBUTION_WRITER_H
#define PELLARIN_ROUTING_REDISTRIBUTION_WRITER_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_redistribution.h"

/* Writes every redistributed source of the record below row 0 of `protocols_h` ("Routing
 * Protocols"); 1 when at least one source was written, else 0 (the caller then leaves the
 * compound unwritten). The default slot is not written. */
int32_t rtr_attrs_config_redist_from_protocols(const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h,
                                               const RtrT_Redistribution *redist, const char *target) noexcept;
/* One single source ("Directly Connected", "RIP", "BGP", ...) into row 0 of its compound. */
void rtr_attrs_config_redist_from_protocol(const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h, const char *source,
                                           const RtrT_Redist_Metrics *metrics, const char *target) noexcept;
/* The static source; its per-VRF entries are not written. */
void rtr_attrs_config_redist_from_static(const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h,
                                         const RtrT_Redist_Metrics_Static *metrics, const char *target) noexcept;
/* A per-process source: "count" = list size, one row per RtrT_Redist_Metrics in list order. */
void rtr_attrs_config_redist_from_multiple_process_protocol(const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h,
                                                            const char *source, const PrgT_List *metrics_lptr,
                                                            const char *target) noexcept;
/* The row writer of one per-process source record (row, record, source, target); false stops
 * the walk and leaves the source's compound unwritten. */
typedef bool (*RtrT_Redist_Process_Row_Proc)(EtsT_Obj_Handle row_h, const void *record, const char *source,
                                             const char *target) noexcept;
/* The walk of a per-process source: its compound below row 0 of `protocols_h` ("%s" of
 * `no_source_format` takes the source when it is missing), "count" = list size, `write_row` on
 * one row per non-NULL record in list order, then the compound written back. */
void rtr_attrs_redist_process_rows(EtsT_Obj_Handle protocols_h, const char *source, const PrgT_List *records, const char *target,
                                   const char *no_source_format, RtrT_Redist_Process_Row_Proc write_row) noexcept;
/* One line from `format` whose "%s" takes the source name ("" for NULL). */
void rtr_attrs_redist_warn_source(const char *format, const char *source) noexcept;
/* "Level-1", "Level-2", "Level-1-2" for IS-IS levels 0..2, NULL for any other. */
const char *rtr_attrs_isis_level_symbol(int32_t level) noexcept;
/* The settings of one source row; attributes the row lacks are skipped where the choice depends
 * on them (process tag or AS number, levels, OSPF options). */
void rtr_attrs_config_redist_params(EtsT_Obj_Handle source_row_h, int32_t status, const char *process_tag, int32_t as_number,
                                    const struct RtrT_Policy *policy, int32_t source_level, int32_t target_level,
                                    const char *inter_level_route_filter, const char *route_filter, int32_t subnets,
                                    int32_t metric_type, int32_t isis_metric_type, int32_t match_internal, int32_t match_external,
                                    int32_t match_nssa_external, const char *target, const char *source) noexcept;
/* With `bgp_redistribute_internal` 1: "Redistribution Type" = "IBGP and EBGP" on the source's row. */
void rtr_attrs_config_redist_from_protocol_to_bgp_specific(int32_t bgp_redistribute_internal, EtsT_Obj_Handle protocols_h,
                                                           const char *source) noexcept;
/* "Redistribution Limit [0]..." on the redistribution row; nothing for NULL or maximum 0. The
 * "EIGRP" target writes "Dampened" and the three timers; others "Withdraw" and no timers. */
void rtr_attrs_redist_limit_set(EtsT_Obj_Handle redist_row_h, const RtrT_Redistribution_Limit *limit,
                                const char *target) noexcept;
/* "Administrative Weight (Prefix)" of the parameter row: one row per RtrT_Prefix_Admin_Weight.
 * A NULL or empty list writes nothing. */
void rtr_attrs_config_administrative_weight(EtsT_Obj_Handle params_row_h, const PrgT_List *weight_lptr) noexcept;

/* The sources both redistribution writers walk after the single ones: BGP, handed to
 * `single(metrics, "BGP")`, which answers whether it wrote the source (a written one gets the
 * BGP-specific columns too), then EIGRP, IGRP, IS-IS and OSPF in this order, each that lists a
 * process handed to `multiple(source, list)`. True when a process source was handed on. */
template <typename Redist, typename SingleFn, typename MultipleFn>
bool rtr_attrs_redist_bgp_and_process_sources(const Redist &r, const RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_h,
                                              SingleFn single, MultipleFn multiple) noexcept {
    if (single(r.bgp_ptr, "BGP"))
        rtr_attrs_config_redist_from_protocol_to_bgp_specific(rtr_desc ? rtr_desc->bgp_redistribute_internal : 0, protocols_h,
                                                              "BGP");
    const struct {
        const PrgT_List *list;
        const char *source;
    } processes[] = {{r.eigrp_lptr, "EIGRP"}, {r.igrp_lptr, "IGRP"}, {r.isis_lptr, "IS-IS"}, {r.ospf_lptr, "OSPF"}};
    bool handed = false;
    for (const auto &p : processes) {
        if (prg_list_size(p.list) <= 0) continue;
        multiple(p.source, p.list);
        handed = true;
    }
    return handed;
}

#endif
