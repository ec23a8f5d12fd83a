/* The protocol side of interface writing that attrs and the folders above it define: the
 * interface-name list test, the row writers of the IPsec interface tables, and the exported
 * writers of other subsystems that the physical sequence calls. The OSPF and RIP interface rows
 * are written by routing (routing/ospf_writer.h, routing/rip_writer.h). */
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

/* ---- IPsec interface rows ------------------------------------------------------------------ */

void rtr_attrs_config_vlan_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_tunnel_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_subinterface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;

/* ---- interface writers of other subsystems that the physical sequence calls ----------------- */
/* (VRRP, QoS and multicast, each in its own family) */

extern "C" {
RTR_API void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                      RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
}

#endif
