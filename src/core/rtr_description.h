/* The router description of one imported device: everything a vendor plugin learns about a
 * router, firewall or router-switch hangs on it. Created by the plugin, filled through the
 * Rtr_Description_* functions, the protocol families' functions and direct field assignment,
 * and destroyed with everything it owns by Rtr_Description_Destroy. */
#ifndef PELLARIN_RTR_DESCRIPTION_H
#define PELLARIN_RTR_DESCRIPTION_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "ets_handle.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Records of other families the description holds (defined by their own headers). */
typedef struct RtrT_BGP RtrT_BGP;
typedef struct RtrT_RSVP_Instance RtrT_RSVP_Instance;
typedef struct RtrT_MPLS_Instance RtrT_MPLS_Instance;
typedef struct RtrT_LDP_VPN RtrT_LDP_VPN;
typedef struct RtrT_DLSW_Group RtrT_DLSW_Group;
typedef struct RtrT_RSRB_Group RtrT_RSRB_Group;
typedef struct RtrT_Legacy_SB_Instance RtrT_Legacy_SB_Instance;
typedef struct RtrT_Legacy_TB_Instance RtrT_Legacy_TB_Instance;
typedef struct RtrT_NAT_Instance RtrT_NAT_Instance;
typedef struct RtrT_PIX_Instance RtrT_PIX_Instance;
typedef struct RtrT_PIX_FWSM_Instance RtrT_PIX_FWSM_Instance;
typedef struct RtrT_DNS RtrT_DNS;
typedef struct RtrT_Static_Route RtrT_Static_Route;
typedef struct RtrT_IPX RtrT_IPX;
typedef struct RtrT_QoS RtrT_QoS;
typedef struct RtrT_IPSec_Security RtrT_IPSec_Security;
typedef struct RtrT_VoIP_H323_Gateway RtrT_VoIP_H323_Gateway;
typedef struct RtrT_VoIP_GK RtrT_VoIP_GK;
typedef struct RtrT_VoIP_MGCP RtrT_VoIP_MGCP;
typedef struct RtrT_VoIP_SIP RtrT_VoIP_SIP;
typedef struct RtrT_VoIP_CAC RtrT_VoIP_CAC;
typedef struct RtrT_MC RtrT_MC;
typedef struct RtrT_CC RtrT_CC;
typedef struct RtrT_DMSFC_Redundancy_Info RtrT_DMSFC_Redundancy_Info;
typedef struct RtrT_Server_Load_Balancing RtrT_Server_Load_Balancing;
typedef struct RtrT_Netscreen_Parameters RtrT_Netscreen_Parameters;
typedef struct RtrT_Nscr_Virtual_Router RtrT_Nscr_Virtual_Router;
typedef struct RtrT_Services RtrT_Services;
typedef struct RtrT_Desc_IPv4_Config RtrT_Desc_IPv4_Config;
typedef struct RtrT_Route_Policy RtrT_Route_Policy;
typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* Plugin contract: field order and widths are fixed, reserved fields included; append new
 * members at the end only. Texts stored directly must be releasable with prg_mem_free. */
struct RtrT_Router_Desc {
    int32_t reserved_code;      /* 8 at creation */
    char *vendor_name;          /* owned copy (Rtr_Device_Vendor_Name_Set) */
    EtsT_Obj_Handle obj_handle; /* the device's node; invalid until written */
    int64_t reserved_1;
    char *node_name; /* first host name ever given (formatted); never replaced */
    char *hostname;  /* current host name, '.' replaced by '_' */
    char *platform_series;
    char *chassis_type;
    char *reserved_text_1;
    int32_t as_number;             /* -1 = unset */
    int32_t multipath_threshold;   /* -1 = unset */
    PrgT_List *interfaces_lptr;    /* RtrT_Interface, owning (virtual templates excepted) */
    PrgT_List *physical_intf_lptr; /* view */
    PrgT_List *loopback_intf_lptr; /* view */
    PrgT_List *tunnel_intf_lptr;   /* view */
    PrgT_List *vt_intf_lptr;       /* virtual templates, owning */
    PrgT_List *rip_instance_lptr;
    PrgT_List *igrp_instance_lptr;
    PrgT_List *ospf_instance_lptr;
    PrgT_List *eigrp_process_lptr;
    PrgT_List *isis_instance_lptr;
    PrgT_List *static_route_lptr;
    RtrT_BGP *bgp_ptr;
    RtrT_RSVP_Instance *rsvp_ptr;
    RtrT_MPLS_Instance *mpls_ptr;
    PrgT_List *bgp_vpn_lptr; /* NULL until made */
    RtrT_LDP_VPN *ldp_vpn_ptr;
    RtrT_DLSW_Group *dlsw_group_ptr;
    RtrT_RSRB_Group *rsrb_group_ptr;
    RtrT_Legacy_SB_Instance *legacy_sb_ptr;
    RtrT_Legacy_TB_Instance *legacy_tb_ptr;
    RtrT_NAT_Instance *nat_ptr;
    RtrT_PIX_Instance *pix_ptr;
    RtrT_PIX_FWSM_Instance *pix_fwsm_ptr;
    RtrT_DNS *dns_ptr;
    RtrT_Static_Route *default_gateway_ptr;    /* not released by the destroy */
    RtrT_Static_Route *nd_default_gateway_ptr; /* not released by the destroy */
    PrgT_List *default_network_lptr;           /* separately allocated RtrT_Address_Value */
    RtrT_Address_Value router_id;              /* 0 = auto-assigned */
    RtrT_Address_Value nd_router_id;           /* 0 = auto-assigned */
    RtrT_IPX *ipx_ptr;
    struct RtrT_Policy *local_policy_ptr; /* the policy routing of the device's own packets: a
                                           * policy of policy_lptr, not owned; NULL = none */
    PrgT_List *policy_lptr;
    PrgT_List *damping_template_lptr;           /* NULL until made */
    struct RtrT_Route_Policy *route_policy_ptr; /* route-policy definitions; NULL until made; the
                                          * route-policy writer consumes it, the destroy frees
                                          * what the writer did not */
    PrgT_List *packet_filter_lptr;
    PrgT_List *prefix_filter_lptr;
    PrgT_List *firewall_filter_lptr;
    PrgT_List *community_list_lptr;
    PrgT_List *ext_community_list_lptr;
    PrgT_List *as_path_list_lptr;
    RtrT_QoS *qos_ptr;
    char *os_version;
    int32_t file_date; /* VosT_Date; -1 = unset */
    char *import_source_file;
    char *ot_source_file;
    int32_t ot_file_date;         /* -1 = unset */
    PrgT_List *config_info_lptr;  /* texts; NULL until the first add */
    PrgT_List *fr_map_class_lptr; /* RtrT_Frame_Relay_Map_Class, owned until the pre-parse
                                          * state takes it; NULL until set */
    RtrT_IPSec_Security *ipsec_ptr;
    PrgT_List *voice_port_lptr;
    PrgT_List *dial_peer_lptr;
    RtrT_VoIP_H323_Gateway *h323_gateway_ptr;
    RtrT_VoIP_GK *h323_gk_ptr;
    RtrT_VoIP_MGCP *mgcp_ptr;
    RtrT_VoIP_SIP *sip_ptr;
    RtrT_VoIP_CAC *cac_ptr;
    int32_t voip_configured;
    int32_t dual_msfc;
    RtrT_MC *mc_ptr;
    int64_t reserved_5;
    char *rd_base;
    int32_t reserved_6;
    int32_t bgp_redistribute_internal;
    int32_t static_routes_across_vrfs; /* 1 at creation */
    PrgT_List *fate_sharing_lptr;      /* NULL until the first add */
    RtrT_CC *cc_ptr;
    PrgT_List *forwarding_policy_lptr;          /* texts */
    RtrT_DMSFC_Redundancy_Info *redundancy_ptr; /* not released by the destroy */
    int64_t reserved_7;
    char *reserved_text_2;
    char *reserved_text_3;
    int32_t reserved_flag; /* 1 at creation */
    int64_t reserved_8;
    RtrT_Server_Load_Balancing *slb_ptr;
    int32_t second_file_date; /* -1 = unset */
    char *second_source_file;
    int64_t reserved_9;
    PrgT_List *vrrp_tracked_intf_lptr;
    PrgT_List *vfi_lptr;
    PrgT_List *pwire_class_lptr;
    PrgT_List *vpn_xc_group_lptr;
    PrgT_List *l2tp_cc_lptr;
    PrgT_List *hsrp_oper_data_lptr;
    RtrT_Desc_IPv4_Config *ipv4_config_ptr;
    RtrT_Netscreen_Parameters *netscreen_params_ptr;
    RtrT_Nscr_Virtual_Router *netscreen_vr_ptr;
    char *vt_mapping_intf_name;
    RtrT_Services *services_ptr;
};

/* The IPv4 configuration of a description. Plugin contract: append new members at the end only. */
struct RtrT_Desc_IPv4_Config {
    char *virtual_address;          /* owned: virtual address and mask */
    int32_t conflict_policy;        /* 0 unset, 1 highest IP, 2 longest prefix, 3 static */
    int32_t source_route_datagrams; /* 0 discard, 1 keep; integer default 202 */
    int32_t max_static_routes;      /* used when above 0; integer default 203 */
};

/* A new description: the 21 standing lists empty, AS number, multipath threshold and dates -1,
 * static routes across VRFs 1, invalid node handle; never NULL. */
RTR_API RtrT_Router_Desc *Rtr_Description_Create(void) noexcept;
/* Destroys the description and everything it owns (not the default-gateway routes or the
 * redundancy record); NULL is ignored. */
RTR_API void Rtr_Description_Destroy(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Does nothing: the BGP record is destroyed as a whole. */
RTR_API void rtr_description_BGP_instances_destroy(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Sets the current host name ('.' becomes '_'); the first name also becomes node_name. NULL
 * text or description is ignored. */
RTR_API void Rtr_Description_Hostname_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *hostname_str) noexcept;
RTR_API char *Rtr_Description_Hostname_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Replaces every '.' of the text with '_' in place; NULL is ignored. */
RTR_API void Rtr_Description_Hostname_Format(char *hostname_str) noexcept;
RTR_API void Rtr_Description_AS_Number_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t as_number) noexcept;
RTR_API int32_t Rtr_Description_AS_Number_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Replace unless equal; a NULL text leaves the field. */
RTR_API void Rtr_Description_OS_Version_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *os_version_str) noexcept;
RTR_API void Rtr_Description_Platform_Series_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *platform_series_str) noexcept;
RTR_API void Rtr_Description_Chassis_Type_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *chassis_type_str) noexcept;
RTR_API void Rtr_Description_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept;
RTR_API int32_t Rtr_Description_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_Description_Second_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept;
RTR_API int32_t Rtr_Description_Second_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_Description_OT_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept;
RTR_API int32_t Rtr_Description_OT_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Release the old name and store a copy (NULL clears). */
RTR_API void Rtr_Description_Import_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept;
RTR_API void Rtr_Description_Import_Second_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept;
RTR_API void Rtr_Description_OT_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept;
/* The first description of the list whose hostname equals the name exactly; NULL when none. */
RTR_API RtrT_Router_Desc *Rtr_Description_By_Name_Find(const PrgT_List *rtr_desc_lptr, const char *name_str) noexcept;
/* The vendor-OS profile of a vendor text: 4 for "IOS XR", 3 for "Juniper" without "Cisco",
 * else 0 (also for NULL). Case-sensitive. */
RTR_API RtrT_Default_Values_Vendor_Os_Type rtr_description_default_values_vendor_os_get(const char *vendor_str) noexcept;
/* A new IPv4 configuration with the profile's defaults; never NULL. */
RTR_API RtrT_Desc_IPv4_Config *Rtr_Desc_IPv4_Config_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Releases the record and its text; NULL is ignored. */
RTR_API void Rtr_Desc_IPv4_Config_Destroy(RtrT_Desc_IPv4_Config *ipv4_config_ptr) noexcept;
/* Releases the server-load-balancing record with its four lists; NULL is ignored. */
RTR_API void rtr_server_load_balancing_destroy(RtrT_Server_Load_Balancing *slb_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Router_Desc, obj_handle) == 16 && offsetof(RtrT_Router_Desc, as_number) == 128 &&
                  offsetof(RtrT_Router_Desc, interfaces_lptr) == 136 && offsetof(RtrT_Router_Desc, qos_ptr) == 448 &&
                  offsetof(RtrT_Router_Desc, file_date) == 464 && offsetof(RtrT_Router_Desc, voip_configured) == 576 &&
                  offsetof(RtrT_Router_Desc, reserved_flag) == 680 && offsetof(RtrT_Router_Desc, second_file_date) == 704 &&
                  offsetof(RtrT_Router_Desc, services_ptr) == 808 && sizeof(RtrT_Router_Desc) == 816,
              "plugin contract: RtrT_Router_Desc layout");
static_assert(offsetof(RtrT_Router_Desc, route_policy_ptr) == offsetof(RtrT_Router_Desc, damping_template_lptr) + 8 &&
                  offsetof(RtrT_Router_Desc, packet_filter_lptr) == offsetof(RtrT_Router_Desc, route_policy_ptr) + 8,
              "plugin contract: the route-policy record takes the reserved field after the damping templates");
static_assert(offsetof(RtrT_Router_Desc, local_policy_ptr) == offsetof(RtrT_Router_Desc, policy_lptr) - 8,
              "plugin contract: the local policy takes the reserved field before the policy list");
static_assert(sizeof(RtrT_Desc_IPv4_Config) == 24, "plugin contract: RtrT_Desc_IPv4_Config");
#endif

#endif
