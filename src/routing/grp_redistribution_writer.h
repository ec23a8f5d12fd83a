/* Redistribution into IGRP and EIGRP instances: the group record, whose sources carry a
 * composite metric (bandwidth, delay, reliability, load, MTU), written into an instance's
 * "Redistribution" table together with its default metric and, for EIGRP, its limit. */
#ifndef PELLARIN_ROUTING_GRP_REDISTRIBUTION_WRITER_H
#define PELLARIN_ROUTING_GRP_REDISTRIBUTION_WRITER_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_redistribution.h"

/* The default metric: all five values unset (-1.0) set the symbol "Default Metric" = "Not
 * Configured" on the redistribution row; otherwise each value goes on the default-metric row as
 * a real, or as the symbol "Not Configured" when unset. */
void rtr_attrs_config_grp_default_metrics(EtsT_Obj_Handle redist_row_h, EtsT_Obj_Handle default_metric_row_h,
                                          RtrT_IGRP_Default_Metric block) noexcept;
/* The whole "Redistribution" table (row 0): default metric, limit ("EIGRP" form; NULL = none)
 * and "Routing Protocols". The caller writes the table back. */
void rtr_attrs_config_grp_redist(EtsT_Obj_Handle redist_table_h, const RtrT_Redistribution_IGRP *redist,
                                 const RtrT_IGRP_Default_Metric &block, const RtrT_Redistribution_Limit *limit,
                                 const RtrT_Router_Desc *rtr_desc) noexcept;
/* Every redistributed source below row 0 of "Routing Protocols"; 1 when one was written. */
int32_t rtr_attrs_config_grp_redist_from_protocols(EtsT_Obj_Handle protocols_h, const RtrT_Redistribution_IGRP *redist,
                                                   const RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_grp_redist_from_protocol(EtsT_Obj_Handle protocols_h, const char *source,
                                               const RtrT_Redist_Metrics_IGRP *metrics) noexcept;
void rtr_attrs_config_grp_redist_from_multiple_process_protocol(EtsT_Obj_Handle protocols_h, const char *source,
                                                                const PrgT_List *metrics_lptr) noexcept;
/* "Bandwidth", "Delay", "Reliability", "Load", "MTU" of a "Metric" row, each when not -1.0. */
void rtr_attrs_config_grp_redist_metrics(EtsT_Obj_Handle source_row_h, EtsT_Obj_Handle metric_row_h,
                                         const RtrT_Redist_Metrics_IGRP &metrics) noexcept;

#endif
