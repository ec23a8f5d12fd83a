/* The protocol side of interface writing that attrs and the folders above it define: the
 * interface-name list test, the row writers of the OSPF and RIP interface tables and of the IPsec
 * interface tables, and the writers of other subsystems that the physical sequence calls. */
#ifndef PELLARIN_ATTRS_INTF_PROTOCOLS_H
#define PELLARIN_ATTRS_INTF_PROTOCOLS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "ets_obj.h"

/* ---- interface-name list -------------------------------------------------------------------- */

/* 1 when a text of the list equals the name exactly (case-sensitive); 0 for a NULL name. */
int32_t rtr_attrs_str_list_intf_name_present(const PrgT_List *name_lptr, const char *name) noexcept;

/* ---- protocol row writers ------------------------------------------------------------------ */

void rtr_attrs_config_physical_interface_RIP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                             RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_RIP_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle RIP_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_interface_RIP(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                    const RtrT_Interface_RIP *RIP_intf_ptr, const char *intf_name) noexcept;
void rtr_attrs_config_interface_rip_receive_version(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                                    const RtrT_Interface_RIP *RIP_intf_ptr) noexcept;
/* "None", "Version1", "Version2", "Version1&2" for 0..3; NULL (and a message) otherwise. */
const char *rtr_attrs_config_rip_version_to_symbol(int32_t rtr_desc_rip_ver) noexcept;

void rtr_attrs_config_physical_interface_OSPF(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                                              RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_OSPF_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle OSPF_intf_comp_h,
                                                   RtrT_Interface *intf_ptr) noexcept;
/* Writes the row; de-duplicates the settings' process list in place. */
void rtr_attrs_config_interface_OSPF(EtsT_Obj_Handle OSPF_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     RtrT_Interface_OSPF *OSPF_intf_ptr, const char *intf_name) noexcept;
/* Drops repeated tags from a comma-separated process list (80 bytes), keeping first occurrences. */
void rtr_attrs_remove_duplicates_from_ospf_process_id_list(char *process_list_str) noexcept;

/* ---- IPsec interface rows ------------------------------------------------------------------ */

void rtr_attrs_config_vlan_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_tunnel_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_subinterface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;

/* ---- interface writers of other subsystems that the physical sequence calls ----------------- */
/* (LDP VPN, VRRP, QoS and multicast, each in its own family) */

void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
extern "C" {
RTR_API void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                      RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
}

#endif
