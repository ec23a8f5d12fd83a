/* The writers of a node's "BGP Parameters": the router writer, its instance-property, neighbour
 * and address-family parts and the small shared row writers (metric tables, name lists). They
 * read the device's BGP record and write nothing for a field left at its unset marker. */
#ifndef PELLARIN_ROUTING_BGP_WRITER_H
#define PELLARIN_ROUTING_BGP_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

/* Everything of the description's BGP record onto the "BGP Parameters" object (the node's
 * attribute, or row 0 of a NetScreen virtual router's table); nothing without a BGP record. */
void rtr_attrs_config_bgp_core(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle bgp_params_h) noexcept;
/* Row 0 of an "Instance Properties" table from `props`; NULL takes the description's global
 * properties; nothing when those are absent too. */
void rtr_attrs_config_bgp_global_props(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle inst_props_h,
                                       const RtrT_BGP_Global_Props *props) noexcept;
void rtr_attrs_config_bgp_confederation(EtsT_Obj_Handle inst_props_row_h, const RtrT_BGP_Global_Props *props) noexcept;

/* "Neighbors": one row per neighbour of the description's BGP record. */
void rtr_attrs_config_bgp_neighbors(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle neighbors_h) noexcept;
void rtr_attrs_config_bgp_neighbor(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle neighbor_row_h,
                                   const RtrT_BGP_Neighbor *neighbor) noexcept;
void rtr_attrs_config_bgp_netscreen_props(EtsT_Obj_Handle row_h, const RtrT_Netscreen_BGP_Props *props) noexcept;

/* "Address Family Parameters": one row per address family of the description's BGP record. */
void rtr_attrs_config_bgp_address_family_params(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle af_params_h) noexcept;
/* "Redistribution" of an address family's properties row: the router-wide default metric and the
 * redistributed sources (target "BGP"; no limit). */
void rtr_attrs_config_bgp_redistribution(EtsT_Obj_Handle af_props_row_h, const RtrT_BGP_Global_AF_Properties *props,
                                         RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_bgp_global_af_props(RtrT_Router_Desc *rtr_desc, const RtrT_BGP_Global_AF_Properties *props,
                                          EtsT_Obj_Handle af_props_row_h) noexcept;

/* Row 0 of a metric table: "Value" (-2.0 "Use IGP Metric", -3.0 "Use Minimum IGP Metric", else
 * the real) and "Offset" unless 0.0. The caller fetches and sets back the table. */
void rtr_attrs_config_bgp_med_config(EtsT_Obj_Handle &med_table_h, double metric, double offset) noexcept;
/* "Default Metric" of a row through the metric-table writer, when the metric is not -1.0 and
 * the row has the table. */
void rtr_attrs_config_bgp_default_metric(EtsT_Obj_Handle row_h, double metric, double offset) noexcept;
/* One row per name ("Group Name" / "Template Name"); an empty or absent list writes nothing. */
void rtr_attrs_config_bgp_use_groups_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_use_templates_config(const PrgT_List *names, EtsT_Obj_Handle table_h) noexcept;
/* "Address Family", "Address Family Type" and "VRF Name" of a family row; codes without a
 * symbol and a NULL name leave their cell. */
void rtr_attrs_config_bgp_family_columns(EtsT_Obj_Handle row_h, int32_t af, int32_t af_type, const char *vrf_name) noexcept;
/* One row per text in the given column; an empty or absent list writes nothing. */
void rtr_attrs_config_string_list(const PrgT_List *texts, EtsT_Obj_Handle table_h, const char *column) noexcept;

#endif
