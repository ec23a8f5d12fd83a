/* The OSPF process rows of a node ("OSPF Parameters"."Processes") and the "Process Tag" rule
 * shared with the other writers of OSPF process rows. */
#ifndef PELLARIN_ROUTING_OSPF_WRITER_H
#define PELLARIN_ROUTING_OSPF_WRITER_H

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_ospf_instance.h"

struct RtrT_OSPF_Area;
struct RtrT_Router_Desc;
struct RtrT_Attrs_IP_H;

extern "C" {
/* Fills row 0 of a process's "Process Parameters" (`params_row_h`) from one instance: router
 * ID (only when configured), SPF, reference bandwidth, distances, network statements, areas,
 * sham and virtual links, redistribution, route maps, default route, filters, switches, VRF
 * domain IDs and thresholds. The caller sets the table back. */
RTR_API void rtr_attrs_config_ospf_process(struct RtrT_Router_Desc *rtr_desc_ptr, const RtrT_OSPF_Instance *instance,
                                           EtsT_Obj_Handle params_row_h) noexcept;
/* Appends the area's sham links to "Sham Links" of the process-parameters row, after the rows
 * already there. An area without sham links writes nothing. */
RTR_API void Rtr_OSPF_Sham_Link_Attr_Set(EtsT_Obj_Handle row_h, const struct RtrT_OSPF_Area *area) noexcept;
}

/* "Process Tag" = the process ID text, unless the handle is invalid, the text is NULL or it is
 * exactly "0". */
void rtr_attrs_ospf_process_tag_set(EtsT_Obj_Handle row_h, const char *process_id) noexcept;
/* Fills one "Processes" row from an instance: tag, VRF name and "Process Parameters" row 0. */
void rtr_attrs_config_ospf_process_row(EtsT_Obj_Handle row_h, const RtrT_OSPF_Instance *instance,
                                       struct RtrT_Router_Desc *rtr_desc = nullptr) noexcept;
/* "Redistribution" of a process-parameters row: default metric, limit and the redistributed
 * sources (nothing when the model lacks the table). */
void rtr_attrs_config_ospf_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance,
                                          const struct RtrT_Router_Desc *rtr_desc = nullptr) noexcept;
/* "Summary Import" of row 0 of the "Redistribution" table: one row per summary address. */
void rtr_attrs_config_ospf_redist_summary_import(EtsT_Obj_Handle redistribution_h, const RtrT_OSPF_Instance *instance) noexcept;
/* The three OSPF distances, each when above 0 and the row has its attribute. */
void rtr_attrs_config_ospf_administrative_weight(EtsT_Obj_Handle ospf_params_comp_h,
                                                 const RtrT_OSPF_Instance *OSPF_instance_ptr) noexcept;
/* The "Neighbor List" of one OSPF interface (or subinterface) row: the neighbours of every
 * instance that lie on the row's interface, each address once; "None" when there is none. */
void rtr_attrs_config_ospf_neighbors_per_row(const struct RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle row_h) noexcept;
/* Every row of the OSPF interface table and of its subinterface tables. */
void rtr_attrs_config_ospf_neighbors(const struct RtrT_Router_Desc *rtr_desc_ptr, const struct RtrT_Attrs_IP_H *cache) noexcept;
/* "Area Summarization" (one row per range of every area, or "No Address Aggregation") and
 * "Area Information" (one row per area) of a process-parameters row. */
void rtr_attrs_config_ospf_areas(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance,
                                 const struct RtrT_Router_Desc *rtr_desc = nullptr) noexcept;
/* One row per instance of the list, from row 0; "count" set to the list size first. An empty
 * list writes nothing. */
void rtr_attrs_config_ospf_processes(const PrgT_List *instances, EtsT_Obj_Handle processes_h,
                                     struct RtrT_Router_Desc *rtr_desc = nullptr) noexcept;

/* The OSPF rows of the interface tables: a physical interface's row (by its compound or through
 * the cache) and one row from OSPF interface settings. */
void rtr_attrs_config_physical_interface_OSPF(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                                              RtrT_Interface *intf_ptr) noexcept;
extern "C" {
/* The row of the interface in a given OSPF interface table, written from its OSPF settings; the
 * table is neither set back nor released. */
RTR_API void rtr_attrs_config_physical_interface_OSPF_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle OSPF_intf_comp_h,
                                                           RtrT_Interface *intf_ptr) noexcept;
}
/* Writes the row; de-duplicates the settings' process list in place. */
void rtr_attrs_config_interface_OSPF(EtsT_Obj_Handle OSPF_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     RtrT_Interface_OSPF *OSPF_intf_ptr, const char *intf_name) noexcept;
/* Drops repeated tags from a comma-separated process list (80 bytes), keeping first occurrences. */
void rtr_attrs_remove_duplicates_from_ospf_process_id_list(char *process_list_str) noexcept;

#endif
