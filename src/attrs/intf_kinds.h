/* Interface row writers that the folders above define for the kinds' rows: the DSCP symbol,
 * the NHRP tunnel rows, RSVP authentication, LDP VPN, multicast, QoS and VRRP. The kinds'
 * own writers are declared in run/intf_kinds.h. */
#ifndef PELLARIN_ATTRS_INTF_KINDS_H
#define PELLARIN_ATTRS_INTF_KINDS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "ets_obj.h"

/* "CS1".."CS7/NC2" for the standard code points, NULL for any other code. */
const char *rtr_attrs_dscp_symbol(int32_t code) noexcept;

/* ---- NHRP tunnel rows ------------------------------------------------------------------------ */

void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
/* Fills one NHRP tunnel row from the interface's NHRP settings; nothing for NULL settings. */
void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp) noexcept;

/* ---- writers of other subsystems, defined in their own folders ------------------------------ */

void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
void rtr_attrs_config_rsvp_authentication_params(EtsT_Obj_Handle row, const struct RtrT_RSVP_Auth_Params *auth) noexcept;
extern "C" {
RTR_API void Rtr_Attrs_Config_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept;
}

#endif
