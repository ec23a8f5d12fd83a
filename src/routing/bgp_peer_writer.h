/* The BGP peer-settings writers: the session and address-family column sets shared by
 * neighbours, templates and groups, and the "Templates" / "Groups" trees of a node's
 * "BGP Parameters". */
#ifndef PELLARIN_ROUTING_BGP_PEER_WRITER_H
#define PELLARIN_ROUTING_BGP_PEER_WRITER_H

#include "attrs/attrs_messages.h"
#include "core/rtr_description.h"
#include "ets_obj.h"
#include "routing/rtr_bgp.h"

class rtr_row;

/* Table (or compound) `column` of `owner_h` through `writer`, then set back on the owner;
 * `warning` under the router (nothing when NULL) when the owner cannot give it. */
void rtr_attrs_config_bgp_table(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle owner_h, const char *column, const char *warning,
                                void (*writer)(RtrT_Router_Desc *, EtsT_Obj_Handle)) noexcept;
/* "Route Target Filters [0]" of a properties row: "Advertise Default", "External Paths" and
 * "Prefix Limit" (-2 "No Limit"); NULL writes nothing. */
void rtr_attrs_config_bgp_route_target(rtr_row &row, const RtrT_BGP_Family_Route_Target *route_target) noexcept;

/* The session columns of one record into a properties row; NULL writes nothing. */
void rtr_attrs_config_bgp_session_properties(const RtrT_BGP_Session_Properties *props, EtsT_Obj_Handle row_h) noexcept;
/* The address-family columns of one record into an "Address Family Properties" row; the
 * router description (neighbours only) appends the router-wide policies. NULL writes nothing. */
void rtr_attrs_config_bgp_af_properties(const RtrT_BGP_AF_Properties *props, EtsT_Obj_Handle row_h,
                                        RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_bgp_route_filters(EtsT_Obj_Handle bgp_params_obj_h,
                                        const RtrT_BGP_AF_Properties *bgp_af_props_ptr) noexcept;

/* The two trees; each does nothing without a groups record. */
void rtr_attrs_config_bgp_templates(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle templates_h) noexcept;
void rtr_attrs_config_bgp_groups(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle groups_h) noexcept;
void rtr_attrs_config_bgp_session_templates(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_session_groups(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_neighbor_templates(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_neighbor_groups(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_af_groups(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_bgp_neighbor_template_properties(const RtrT_BGP_Neighbor_Group *group, EtsT_Obj_Handle row_h) noexcept;
void rtr_attrs_config_bgp_neighbor_group_properties(const RtrT_BGP_Neighbor_Group *group, EtsT_Obj_Handle row_h) noexcept;

/* The per-family rows of a neighbour, template or group: "Address Family Parameters" of the
 * properties row, last list entry in row 0. False when the table could not be read. */
bool rtr_attrs_config_bgp_af_rows(EtsT_Obj_Handle props_row_h, const PrgT_List *families, RtrT_Router_Desc *rtr_desc,
                                  const char *no_props_msg) noexcept;

#endif
