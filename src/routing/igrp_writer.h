/* The IGRP process rows of a node ("IGRP Parameters"."Processes"), one per IGRP instance. */
#ifndef PELLARIN_ROUTING_IGRP_WRITER_H
#define PELLARIN_ROUTING_IGRP_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "routing/rtr_igp_records.h"

/* "AS Number" and the "Process Parameters" row 0 of one process row. */
void rtr_attrs_config_igrp_process(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle process_row_h,
                                   const RtrT_IGRP_Instance *instance) noexcept;
/* The instance's group redistribution and default metric, without a limit. */
void rtr_attrs_config_igrp_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_IGRP_Instance *instance,
                                          RtrT_Router_Desc *rtr_desc) noexcept;
/* "Administrative Weight", always. */
void rtr_attrs_config_igrp_administrative_weight(EtsT_Obj_Handle params_row_h, const RtrT_IGRP_Instance *instance) noexcept;

#endif
