/* The parts of the MPLS parameters writer that other writers share or that tests call: the
 * class-based bandwidth rows, the auto-bandwidth compound, the explicit routes, the traffic
 * mapping and the TE flooding tables. */
#ifndef PELLARIN_MPLS_WRITER_PARTS_H
#define PELLARIN_MPLS_WRITER_PARTS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "ets_obj.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "prg.h"

/* "Min Bandwidth" rows (class type and bandwidth) on `hndl`; nothing for a NULL list. */
void rtr_attrs_class_based_bw_attr_set(EtsT_Obj_Handle hndl, const PrgT_List *lptr) noexcept;
void rtr_attrs_config_mpls_te_auto_bw(const RtrT_MPLS_TE_Auto_BW *auto_bw_ptr, EtsT_Obj_Handle auto_bw_config_comp) noexcept;
/* Ordering of hops by ascending index: 1 when both are present and a's index is lower. */
int32_t explicit_route_sort(const void *path_a_ptr, const void *path_b_ptr);
void rtr_attrs_config_mpls_explicit_routes(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;
void rtr_attrs_config_mpls_traffic_mapping(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;
void rtr_attrs_config_mpls_te_flooding(const RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                       EtsT_Obj_Handle te_flooding_config_comp) noexcept;
void rtr_attrs_config_mpls_te_isis_flooding(const PrgT_List *isis_flooding_info_lptr,
                                            EtsT_Obj_Handle te_isis_flooding_config_comp) noexcept;
void rtr_attrs_config_mpls_te_ospf_flooding(const PrgT_List *ospf_flooding_info_lptr,
                                            EtsT_Obj_Handle te_ospf_flooding_config_comp) noexcept;
void rtr_attrs_config_mpls_te_lsp_flooding(const RtrT_MPLS_TE_LSP_Flooding_Info *lsp_flooding_info_ptr,
                                           EtsT_Obj_Handle flooding_config_obj) noexcept;

#endif
