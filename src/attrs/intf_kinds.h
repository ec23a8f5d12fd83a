/* Interface row writers for the kinds' rows: the DSCP symbol and the exported multicast, QoS and
 * VRRP writers. The kinds' own writers are declared in run/intf_kinds.h; the NHRP tunnel rows in
 * routing/routing_writers.h, RSVP authentication in mpls/mpls_writers.h and LDP VPN in
 * vpn/vpn_writers.h. */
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

/* ---- writers of other subsystems, defined in their own folders ------------------------------ */

extern "C" {
RTR_API void Rtr_Attrs_Config_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept;
}

#endif
