/* The EIGRP process rows of a node: one process row per EIGRP process, one "Process
 * Parameters" row per address-family instance. */
#ifndef PELLARIN_ROUTING_EIGRP_WRITER_H
#define PELLARIN_ROUTING_EIGRP_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "routing/rtr_igp_records.h"

void rtr_attrs_config_eigrp_process(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle process_row_h,
                                    const RtrT_EIGRP_Process *process) noexcept;
void rtr_attrs_config_eigrp_instance(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle instance_row_h,
                                     const RtrT_EIGRP_Instance *instance) noexcept;
/* The instance's group redistribution with its default metric and limit ("Redistribution"). */
void rtr_attrs_config_eigrp_redistribution(EtsT_Obj_Handle af_params_row_h, const RtrT_EIGRP_Instance *instance,
                                           const RtrT_Router_Desc *rtr_desc) noexcept;
/* "Administrative Weight (External)" then "(Internal)", always. */
void rtr_attrs_config_eigrp_administrative_weights(EtsT_Obj_Handle af_params_row_h, const RtrT_EIGRP_Instance *instance) noexcept;

#endif
