/* The OSPF process rows of a node ("OSPF Parameters"."Processes") and the "Process Tag" rule
 * shared with the other writers of OSPF process rows. */
#ifndef PELLARIN_ROUTING_OSPF_WRITER_H
#define PELLARIN_ROUTING_OSPF_WRITER_H

#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_ospf_instance.h"

struct RtrT_OSPF_Area;

/* "Process Tag" = the process ID text, unless the handle is invalid, the text is NULL or it is
 * exactly "0". */
void rtr_attrs_ospf_process_tag_set(EtsT_Obj_Handle row_h, const char *process_id) noexcept;
/* Fills one "Processes" row from an instance: tag, VRF name and "Process Parameters" row 0. */
void rtr_attrs_config_ospf_process_row(EtsT_Obj_Handle row_h, const RtrT_OSPF_Instance *instance) noexcept;
/* "Redistribution" of a process-parameters row: default metric, limit and the redistributed
 * sources (nothing when the model lacks the table). */
void rtr_attrs_config_ospf_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance) noexcept;
/* Row `index` of "Area Information" from one area: ID, type, demand circuit, MPLS LDP sync and
 * the NSSA default route. */
void rtr_attrs_config_ospf_process_area_stub(const RtrT_OSPF_Area *area, EtsT_Obj_Handle stub_comp_h,
                                             int32_t index) noexcept;
/* "Area Summarization" (one row per range of every area, or "No Address Aggregation") and
 * "Area Information" (one row per area) of a process-parameters row. */
void rtr_attrs_config_ospf_areas(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance) noexcept;
/* One row per instance of the list, from row 0; "count" set to the list size first. An empty
 * list writes nothing. */
void rtr_attrs_config_ospf_processes(const PrgT_List *instances, EtsT_Obj_Handle processes_h) noexcept;

#endif
