/* The IS-IS process rows of a node ("IS-IS Parameters"."Processes"), one per IS-IS instance:
 * the tag, the instance-wide settings in "Process Parameters" row 0 and one "Address Family
 * Configuration" row per address family. */
#ifndef PELLARIN_ROUTING_ISIS_WRITER_H
#define PELLARIN_ROUTING_ISIS_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "routing/rtr_igp_records.h"

void rtr_attrs_config_isis_process(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle process_row_h,
                                   const RtrT_ISIS_Instance *instance) noexcept;
/* One SPF level row; nothing for a NULL record. */
void rtr_attrs_config_isis_spf_calc(EtsT_Obj_Handle level_row_h, const RtrT_ISIS_SPF_Calc_Params *spf) noexcept;
/* "Administrative Weight", always. */
void rtr_attrs_config_isis_administrative_weight(EtsT_Obj_Handle params_row_h, const RtrT_ISIS_Instance *instance) noexcept;
/* "Redistribution": "Default Metric" "Not Configured", the limit and the sources (target "IS-IS"). */
void rtr_attrs_config_isis_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_ISIS_Instance *instance,
                                          RtrT_Router_Desc *rtr_desc) noexcept;

#endif
