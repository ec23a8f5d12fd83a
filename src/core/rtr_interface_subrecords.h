/* The interface sub-records that hang in the interface's settings slots: forward declarations
 * of every slot type, and the Create/Destroy functions of the routing-protocol settings (RIP,
 * IGRP, OSPF, EIGRP, IS-IS). The MPLS-family, aggregation, layer-2 and SRP/security records are
 * declared in their own headers (rtr_mpls_intf.h, rtr_aggregation.h, rtr_layer2.h, rtr_srp.h). */
#ifndef PELLARIN_RTR_INTERFACE_SUBRECORDS_H
#define PELLARIN_RTR_INTERFACE_SUBRECORDS_H

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface_RIP RtrT_Interface_RIP;
typedef struct RtrT_Interface_IGRP RtrT_Interface_IGRP;
typedef struct RtrT_Interface_OSPF RtrT_Interface_OSPF;
typedef struct RtrT_Interface_EIGRP RtrT_Interface_EIGRP;
typedef struct RtrT_Interface_ISIS RtrT_Interface_ISIS;
typedef struct RtrT_Interface_MPLS RtrT_Interface_MPLS;
typedef struct RtrT_Interface_RSVP RtrT_Interface_RSVP;
typedef struct RtrT_Interface_LDP RtrT_Interface_LDP;
typedef struct RtrT_Interface_SRP RtrT_Interface_SRP;
typedef struct RtrT_Interface_Security RtrT_Interface_Security;
typedef struct RtrT_Interface_EtherChannel RtrT_Interface_EtherChannel;
typedef struct RtrT_Interface_Layer2_Mappings RtrT_Interface_Layer2_Mappings;
typedef struct Rtr_Interface_BGP_L2VPN_VPLS_Interface Rtr_Interface_BGP_L2VPN_VPLS_Interface;
typedef struct RtrT_Interface_Tunnel_Params RtrT_Interface_Tunnel_Params;
/* Records of other subsystems that an interface holds or points to. */
typedef struct RtrT_Interface_HSRP RtrT_Interface_HSRP;
typedef struct RtrT_Interface_NHRP RtrT_Interface_NHRP;
typedef struct RtrT_Interface_VRRP RtrT_Interface_VRRP;
typedef struct RtrT_Policy RtrT_Policy;
typedef struct RtrT_Interface_QoS RtrT_Interface_QoS;
typedef struct RtrT_NAT_Interface RtrT_NAT_Interface;
typedef struct RtrT_PIX_Interface RtrT_PIX_Interface;
typedef struct RtrT_Interface_Nscr RtrT_Interface_Nscr;
typedef struct RtrT_LDP_VPN_Interface RtrT_LDP_VPN_Interface;
typedef struct RtrT_Interface_MC RtrT_Interface_MC;
typedef struct RtrT_Edm_Switch_Management_Interface RtrT_Edm_Switch_Management_Interface;
typedef struct RtrT_Carrier_Service RtrT_Carrier_Service;

/* New routing-protocol settings with their initial values; never NULL. */
RTR_API RtrT_Interface_RIP *Rtr_Interface_RIP_Create(void) noexcept;
RTR_API RtrT_Interface_IGRP *Rtr_Interface_IGRP_Create(void) noexcept;
RTR_API RtrT_Interface_OSPF *Rtr_Interface_OSPF_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_Interface_EIGRP *Rtr_Interface_EIGRP_Create(void) noexcept;
RTR_API RtrT_Interface_ISIS *Rtr_Interface_ISIS_Create(void) noexcept;
/* Release the record with everything it owns; NULL is ignored. */
RTR_API void Rtr_Interface_RIP_Destroy(RtrT_Interface_RIP *rip_ptr) noexcept;
RTR_API void Rtr_Interface_IGRP_Destroy(RtrT_Interface_IGRP *igrp_ptr) noexcept;
RTR_API void Rtr_Interface_OSPF_Destroy(RtrT_Interface_OSPF *ospf_ptr) noexcept;
RTR_API void Rtr_Interface_EIGRP_Destroy(RtrT_Interface_EIGRP *eigrp_ptr) noexcept;
RTR_API void Rtr_Interface_ISIS_Destroy(RtrT_Interface_ISIS *isis_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
