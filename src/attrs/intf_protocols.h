/* The protocol side of interface writing that attrs and the folders above it define: the
 * interface-name list test and the row writers of the IPsec interface tables. The OSPF, RIP and
 * VRRP interface rows are written by routing (routing/ospf_writer.h, routing/rip_writer.h,
 * routing/routing_writers.h), the QoS and multicast rows by their families (qos/qos_writers.h,
 * multicast/multicast_writers.h). */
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

#endif
