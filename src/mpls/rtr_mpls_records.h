/* The MPLS, VPN and carrier-service record types that a router description or an interface
 * holds, their destroys (NULL is ignored), and the server-load-balancing record whose lists the
 * router description releases. */
#ifndef PELLARIN_RTR_MPLS_RECORDS_H
#define PELLARIN_RTR_MPLS_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_rsvp_instance.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_LDP_VPN RtrT_LDP_VPN;
typedef struct RtrT_BGP_VPN_Instance RtrT_BGP_VPN_Instance;
typedef struct RtrT_CC RtrT_CC;
typedef struct RtrT_Vfi RtrT_Vfi;
typedef struct RtrT_Pwire_Class RtrT_Pwire_Class;
typedef struct RtrT_L2TP_Control_Channel RtrT_L2TP_Control_Channel;
typedef struct RtrT_VPN_Cross_Connect_Group RtrT_VPN_Cross_Connect_Group;
typedef struct RtrT_Services RtrT_Services;
typedef struct RtrT_LDP_VPN_Interface RtrT_LDP_VPN_Interface;
typedef struct RtrT_Carrier_Service RtrT_Carrier_Service;

/* Server load balancing (content switching). Plugin contract: append new members at the end only. */
typedef struct RtrT_SLB_Client_Vlan {
    char *address_str, *mask_str, *gateway_str, *text_1, *text_2; /* owned */
    int32_t vlan;
} RtrT_SLB_Client_Vlan;
typedef struct RtrT_SLB_Server_Vlan {
    char *address_str, *mask_str, *gateway_str; /* owned */
    int32_t vlan;
} RtrT_SLB_Server_Vlan;
typedef struct RtrT_SLB_Real_Server {
    char *address_str; /* owned */
    int32_t status;    /* 1 enabled */
    int32_t port;
} RtrT_SLB_Real_Server;
typedef struct RtrT_SLB_Server_Farm {
    char *name;                  /* owned */
    int64_t reserved;            /* kept for the plugins; not read by the library */
    PrgT_List *real_server_lptr; /* RtrT_SLB_Real_Server, owned */
} RtrT_SLB_Server_Farm;
typedef struct RtrT_SLB_Virtual_Server {
    char *name, *server_farm_name, *virtual_address_str, *text; /* owned */
    int32_t reserved;                                           /* kept for the plugins; not read by the library */
    int32_t status;                                             /* 1 enabled */
    int32_t client_vlan;
} RtrT_SLB_Virtual_Server;
typedef struct RtrT_Server_Load_Balancing {
    PrgT_List *client_vlan_lptr;    /* RtrT_SLB_Client_Vlan */
    PrgT_List *server_vlan_lptr;    /* RtrT_SLB_Server_Vlan */
    PrgT_List *server_farm_lptr;    /* RtrT_SLB_Server_Farm */
    PrgT_List *virtual_server_lptr; /* RtrT_SLB_Virtual_Server */
} RtrT_Server_Load_Balancing;

RTR_API void Rtr_LDP_VPN_Destroy(RtrT_LDP_VPN *ldp_vpn) noexcept;
RTR_API void Rtr_BGP_VPN_Instance_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept;
RTR_API void Rtr_CC_Destroy(RtrT_CC *cc) noexcept;
RTR_API void Rtr_Vfi_Destroy(RtrT_Vfi *vfi) noexcept;
RTR_API void Rtr_Pwire_Class_Destroy(RtrT_Pwire_Class *pwire_class) noexcept;
RTR_API void RtrT_L2TP_Control_Channel_Destroy(RtrT_L2TP_Control_Channel *channel) noexcept;
RTR_API void Rtr_VPN_Cross_Connect_Group_Destroy(RtrT_VPN_Cross_Connect_Group *group) noexcept;
RTR_API void Rtr_Services_Destroy(RtrT_Services *services) noexcept;
RTR_API void Rtr_LDP_VPN_Interface_Destroy(RtrT_LDP_VPN_Interface *ldp_vpn_intf) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_SLB_Client_Vlan, vlan) == 40 && offsetof(RtrT_SLB_Server_Vlan, vlan) == 24 &&
                  offsetof(RtrT_SLB_Real_Server, port) == 12 && offsetof(RtrT_SLB_Server_Farm, real_server_lptr) == 16 &&
                  offsetof(RtrT_SLB_Virtual_Server, status) == 36 && offsetof(RtrT_SLB_Virtual_Server, client_vlan) == 40,
              "plugin contract: content-switching entries");
static_assert(sizeof(RtrT_SLB_Client_Vlan) == 48 && sizeof(RtrT_SLB_Server_Vlan) == 32 && sizeof(RtrT_SLB_Real_Server) == 16 &&
                  sizeof(RtrT_SLB_Server_Farm) == 24 && sizeof(RtrT_SLB_Virtual_Server) == 48 &&
                  sizeof(RtrT_Server_Load_Balancing) == 32 && offsetof(RtrT_Server_Load_Balancing, virtual_server_lptr) == 24,
              "plugin contract: content-switching records");
#endif

#endif
