/* The interface record of a router description: every kind of interface (loopback, physical,
 * subinterface, tunnel, aggregate, BVI, management, virtual template, service), its texts,
 * scalars, rates, MTUs and per-protocol settings slots. The router description owns its
 * interfaces and destroys them; an interface owns its texts, address lists and settings
 * records, except its layer-2 mappings, which the pre-parse state takes over and destroys. */
#ifndef PELLARIN_RTR_INTERFACE_H
#define PELLARIN_RTR_INTERFACE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "core/rtr_interface_subrecords.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Interface kinds (field kind). */
#define RTRC_INTF_LOOPBACK 0
#define RTRC_INTF_PHYSICAL 1
#define RTRC_INTF_LOGICAL_SUBINTERFACE 2
#define RTRC_INTF_TUNNEL 3
#define RTRC_INTF_AGGREGATE 4
#define RTRC_INTF_BVI 5
#define RTRC_INTF_MANAGEMENT 6
#define RTRC_INTF_VIRTUAL_TEMPLATE 7
#define RTRC_INTF_SERVICE 8

/* Media types (field media_type); 0 and -1 = none. */
#define RTRC_MEDIA_FRAME_RELAY 1
#define RTRC_MEDIA_FDDI 2
#define RTRC_MEDIA_SERIAL 3
#define RTRC_MEDIA_ETHERNET 4
#define RTRC_MEDIA_ATM 5
#define RTRC_MEDIA_TOKEN_RING 6
#define RTRC_MEDIA_LOOPBACK 7
#define RTRC_MEDIA_VLAN 8
#define RTRC_MEDIA_NOT_NAMED 9
#define RTRC_MEDIA_HSSI 10
#define RTRC_MEDIA_ASYNC 11
#define RTRC_MEDIA_CHANNEL 12
#define RTRC_MEDIA_MULTILINK 13
#define RTRC_MEDIA_ETHERCHANNEL 14
#define RTRC_MEDIA_TUNNEL 15
#define RTRC_MEDIA_MANAGEMENT 16

/* Flag bits (field flags). */
#define RTRC_INTF_FLAG_STATUS_SET 2
#define RTRC_INTF_FLAG_MTU_SET 4
#define RTRC_INTF_FLAG_MA_LINK 8 /* connected by a model-assistant link (router browser) */

typedef struct RtrT_Interface RtrT_Interface;

/* One per-protocol MTU (plain allocation). */
typedef struct RtrT_Interface_Protocol_MTU {
    char *protocol_str; /* owned, host string copy */
    int32_t mtu;        /* -1 = unset */
} RtrT_Interface_Protocol_MTU;

/* Plugin contract: field order and widths are fixed, reserved fields included; append new
 * members at the end only. Texts stored directly must be releasable with prg_mem_free. */
struct RtrT_Interface {
    char *name;               /* 1  as configured */
    char *description;        /* 2 */
    char *creation_port_type; /* 3  port type of the model port */
    int32_t kind;             /* 4  RTRC_INTF_* */
    void *
        parent_or_subintfs; /* 5  subinterface: parent RtrT_Interface*; else PrgT_List* of subinterfaces (NULL until the first) */
    int32_t reserved_word_1;                               /* 6 */
    PrgT_List *address_lptr;                               /* 7  RtrT_Address, entry 0 primary */
    PrgT_List *alt_address_lptr;                           /* 8  redundant-MSFC addresses; NULL until made */
    int32_t ip_status;                                     /* 9  0 none, 1 numbered, 2 unnumbered */
    int32_t shutdown;                                      /* 10 1 administratively down */
    int32_t oper_status;                                   /* 11 0 not determined, 1 down, 2 up */
    int32_t media_type;                                    /* 12 RTRC_MEDIA_*; 0 = none */
    int32_t scope;                                         /* 13 0 not stated, 1 point-to-point, 2 multipoint */
    RtrT_Interface_EtherChannel *ethch_ptr;                /* 14 owned */
    double speed;                                          /* 15 bits per second; 0 = unset */
    char *backup_intf_name;                                /* 16 */
    double data_rate;                                      /* 17 bits per second; 0 = unset */
    double bandwidth;                                      /* 18 bits per second; -1.0 = unset */
    double dsu_bandwidth;                                  /* 19 bits per second; -1.0 = unset */
    double default_data_rate;                              /* 20 bits per second; 0 = unset */
    double delay;                                          /* 21 -1.0 = unset */
    int32_t mtu;                                           /* 22 -1 = unset */
    PrgT_List *protocol_mtu_lptr;                          /* 23 RtrT_Interface_Protocol_MTU */
    int64_t reserved_slot_1;                               /* 24 */
    char *in_filter_override_name;                         /* 25 */
    char *out_filter_override_name;                        /* 26 */
    int32_t out_filter_set;                                /* 27 */
    char *out_filter_name;                                 /* 28 */
    RtrT_Policy *out_filter_policy;                        /* 29 not owned */
    int32_t in_filter_set;                                 /* 30 */
    char *in_filter_name;                                  /* 31 */
    RtrT_Policy *in_filter_policy;                         /* 32 not owned */
    RtrT_Policy *policy_routing_policy;                    /* 33 not owned */
    int64_t reserved_slots[2];                             /* 34 */
    RtrT_Interface_RIP *rip_ptr;                           /* 35 owned */
    RtrT_Interface_IGRP *igrp_ptr;                         /* 36 owned */
    RtrT_Interface_OSPF *ospf_ptr;                         /* 37 owned */
    RtrT_Interface_EIGRP *eigrp_ptr;                       /* 38 owned */
    RtrT_Interface_ISIS *isis_ptr;                         /* 39 owned */
    RtrT_Interface_MPLS *mpls_ptr;                         /* 40 owned */
    RtrT_Interface_RSVP *rsvp_ptr;                         /* 41 owned */
    RtrT_Interface_LDP *ldp_ptr;                           /* 42 owned */
    RtrT_Interface_HSRP *hsrp_ptr;                         /* 43 owned */
    RtrT_Interface_SRP *srp_ptr;                           /* 44 owned */
    RtrT_Interface_Layer2_Mappings *layer2_ptr;            /* 45 NOT released by the interface destroy */
    int32_t reserved_word_2;                               /* 46 nonzero: the XML export writes no address aliases */
    char *vrf_name;                                        /* 47 */
    char *alias_info;                                      /* 48 suffix of the name alias */
    int32_t flags;                                         /* 49 RTRC_INTF_FLAG_* */
    RtrT_Interface_QoS *qos_ptr;                           /* 50 owned */
    RtrT_Interface_Tunnel_Params *tunnel_params_ptr;       /* 51 owned */
    RtrT_Interface_Security *security_ptr;                 /* 52 owned */
    char *firewall_intf_name;                              /* 53 PIX-style interface name */
    RtrT_NAT_Interface *nat_ptr;                           /* 54 owned */
    RtrT_PIX_Interface *pix_ptr;                           /* 55 owned */
    Rtr_Interface_BGP_L2VPN_VPLS_Interface *bgp_vpls_ptr;  /* 56 owned */
    RtrT_LDP_VPN_Interface *ldp_vpn_ptr;                   /* 57 owned */
    RtrT_Interface_MC *mc_ptr;                             /* 58 owned */
    int32_t skip_row;                                      /* 59 */
    RtrT_Edm_Switch_Management_Interface *switch_mgmt_ptr; /* 60 owned */
    char *unnumbered_intf_name;                            /* 61 */
    char *encapsulation;                                   /* 62 copied to subinterfaces made afterwards */
    char *reserved_text;                                   /* 63 owned */
    char *vrf_sitemap;                                     /* 64 */
    RtrT_Interface_VRRP *vrrp_ptr;                         /* 65 owned */
    RtrT_Interface_NHRP *nhrp_ptr;                         /* 66 owned */
    char *security_zone;                                   /* 67 */
    RtrT_Interface_Nscr *nscr_ptr;                         /* 68 owned */
    int32_t bgp_enabled;                                   /* 69 */
    char *vt_mapping;                                      /* 70 virtual template the interface maps to */
    int32_t ppp_multilink_status;                          /* 71 */
    char *helper_address;                                  /* 72 */
    int32_t directed_broadcast;                            /* 73 -1 unset, 1 forward, 0 drop */
    int32_t mask_reply;                                    /* 74 -1 unset, 1/0 */
    int32_t redirects;                                     /* 75 -1 unset, 1/0 */
    int32_t icmp_unreachables;                             /* 76 -1 unset, 1/0 */
    int32_t l2_transport_status;                           /* 77 -1 unset, 1/0 */
    int32_t l2_transport_protocol;                         /* 78 0 none, 1 CDP, 2 PVST, 3 STP, 4 VTP */
    RtrT_Carrier_Service *service_ptr;                     /* 79 not owned */
};

/* ---- construction and destruction ---- */
/* New interfaces of each kind, on no list yet; NULL when out of memory. */
RTR_API RtrT_Interface *Rtr_Interface_Physical_Create(void) noexcept;
RTR_API RtrT_Interface *Rtr_Interface_Aggregate_Create(void) noexcept;
RTR_API RtrT_Interface *Rtr_Interface_BVI_Create(void) noexcept;
RTR_API RtrT_Interface *Rtr_Interface_Virtual_Template_Create(void) noexcept;
RTR_API RtrT_Interface *Rtr_Interface_Loopback_Create(void) noexcept;
/* A tunnel with new tunnel parameters (field tunnel_params_ptr). */
RTR_API RtrT_Interface *Rtr_Interface_Tunnel_Create(void) noexcept;
RTR_API RtrT_Interface *Rtr_Interface_Management_Create(void) noexcept;
/* A subinterface appended to the parent's subinterface list, with the parent's encapsulation
 * and media type when the parent has an encapsulation. NULL for a NULL parent, a parent that
 * is itself a subinterface, or out of memory (the parent is then unchanged). */
RTR_API RtrT_Interface *Rtr_Interface_Logical_Subinterface_Create(RtrT_Interface *physical_intf_ptr) noexcept;
/* Releases the interface and what it owns (not its layer-2 mappings, policies, service,
 * parent or subinterfaces); NULL is ignored. */
RTR_API void Rtr_Interface_Destroy(RtrT_Interface *intf_ptr) noexcept;

/* ---- texts (getters return the stored text, NULL when unset) ---- */
/* Replace unless equal; a NULL text is ignored. */
RTR_API void Rtr_Interface_Name_Set(RtrT_Interface *intf_ptr, const char *name_str) noexcept;
RTR_API char *Rtr_Interface_Name_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Description_Set(RtrT_Interface *intf_ptr, const char *description_str) noexcept;
RTR_API char *Rtr_Interface_Description_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Backup_Interface_Name_Set(RtrT_Interface *intf_ptr, const char *backup_intf_name_str) noexcept;
RTR_API char *Rtr_Interface_Backup_Interface_Name_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Creation_Port_Type_Set(RtrT_Interface *intf_ptr, const char *port_type_str) noexcept;
RTR_API char *Rtr_Interface_Creation_Port_Type_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_VRF_Name_Set(RtrT_Interface *intf_ptr, const char *VRF_name_buf) noexcept;
/* Clears the VRF name when it equals vrf_name exactly. */
RTR_API void Rtr_Interface_VRF_Name_Reset(RtrT_Interface *intf_ptr, const char *vrf_name) noexcept;
RTR_API void Rtr_Interface_Vrf_Sitemap_Set(RtrT_Interface *intf_ptr, const char *sitemap_str) noexcept;
RTR_API char *Rtr_Interface_Vrf_Sitemap_Get(const RtrT_Interface *intf_ptr) noexcept;
/* Always replaces (equal or not); NULL interface or text ignored. */
RTR_API void Rtr_Interface_Security_Zone_Set(RtrT_Interface *intf_ptr, const char *zone_str) noexcept;
RTR_API char *Rtr_Interface_Security_Zone_Get(const RtrT_Interface *intf_ptr) noexcept;
/* Always replaces; NULL interface ignored; a NULL text clears. */
RTR_API void Rtr_Interface_Mapping_Virtual_Template_Intf_Set(RtrT_Interface *intf_ptr, const char *vt_name_str) noexcept;
RTR_API char *Rtr_Interface_Mapping_Virtual_Template_Intf_Get(const RtrT_Interface *intf_ptr) noexcept;

/* ---- scalars ---- */
RTR_API int Rtr_Interface_Type_Get(const RtrT_Interface *intf_ptr) noexcept;
/* Internal: sets the kind. */
RTR_API void Rtr_Interface_Type_Set(RtrT_Interface *intf_ptr, int intf_kind) noexcept;
RTR_API void Rtr_Interface_Media_Type_Set(RtrT_Interface *intf_ptr, int intf_type) noexcept;
RTR_API int Rtr_Interface_Media_Type_Get(const RtrT_Interface *intf_ptr) noexcept;
/* 1 for the serial-like media 1, 3, 5, 10, 11, 12, 13. */
RTR_API int Rtr_Interface_Media_Type_Is_Serial(int interface_media_type) noexcept;
/* 1 for the Ethernet-like media 4, 8, 14. */
RTR_API int Rtr_Interface_Media_Type_Is_Ethernet(int interface_media_type) noexcept;
/* Sets the IP status and the flag bit RTRC_INTF_FLAG_STATUS_SET. */
RTR_API void Rtr_Interface_Status_Set(RtrT_Interface *intf_ptr, int intf_status) noexcept;
RTR_API int Rtr_Interface_Status_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Shutdown(RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Active(RtrT_Interface *intf_ptr) noexcept;
RTR_API int Rtr_Interface_Is_Shutdown(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Operational_Status_Set(RtrT_Interface *intf_ptr, int operational_status) noexcept;
RTR_API int Rtr_Interface_Operational_Status_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Scope_Set(RtrT_Interface *intf_ptr, int intf_scope) noexcept;
RTR_API int Rtr_Interface_Scope_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API int Rtr_Interface_Flags_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_PPP_Multilink_Status_Set(RtrT_Interface *intf_ptr, int status) noexcept;
/* 0 for a NULL interface. */
RTR_API int Rtr_Interface_PPP_Multilink_Status_Get(const RtrT_Interface *intf_ptr) noexcept;
/* The parent of a subinterface (the slot read as a parent). */
RTR_API RtrT_Interface *Rtr_Interface_Parent_Interface_Get(const RtrT_Interface *intf_ptr) noexcept;
/* The subinterface list of any other interface (the slot read as a list), or NULL. */
RTR_API PrgT_List *Rtr_Interface_Subinterfaces_Get(const RtrT_Interface *intf_ptr) noexcept;

/* ---- rates (bits per second) ---- */
RTR_API void Rtr_Interface_Speed_Set(RtrT_Interface *intf_ptr, double intf_speed) noexcept;
RTR_API double Rtr_Interface_Speed_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Data_Rate_Set(RtrT_Interface *intf_ptr, double data_rate) noexcept;
RTR_API double Rtr_Interface_Data_Rate_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Bandwidth_Set(RtrT_Interface *intf_ptr, double bandwidth) noexcept;
RTR_API double Rtr_Interface_Bandwidth_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Dsu_Bandwidth_Set(RtrT_Interface *intf_ptr, double dsu_bandwidth) noexcept;
RTR_API double Rtr_Interface_Dsu_Bandwidth_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Delay_Set(RtrT_Interface *intf_ptr, double delay) noexcept;
RTR_API double Rtr_Interface_Delay_Get(const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Interface_Default_Data_Rate_Set(RtrT_Interface *intf_ptr, double data_rate) noexcept;
RTR_API double Rtr_Interface_Default_Data_Rate_Get(const RtrT_Interface *intf_ptr) noexcept;
/* The data rate; else, with RtrE_Use_Bandwidth 1, the bandwidth or the DSU bandwidth; else 0. */
RTR_API double Rtr_Interface_Data_Rate_For_Link_Get(const RtrT_Interface *intf_ptr) noexcept;
/* The rate for links, or the default of the media type when it is 0. */
RTR_API double Rtr_Interface_Default_Data_Rate_For_Link_Get(const RtrT_Interface *intf_ptr) noexcept;

/* ---- MTU ---- */
/* Sets the MTU and the flag bit RTRC_INTF_FLAG_MTU_SET. */
RTR_API void Rtr_Interface_MTU_Set(RtrT_Interface *intf_ptr, int mtu) noexcept;
/* Sets the MTU; the flags are left alone. */
RTR_API void Rtr_Interface_MTU_Vendor_Default_Set(RtrT_Interface *intf_ptr, int mtu) noexcept;
/* MTU -1 and the flag bit cleared. */
RTR_API void Rtr_Interface_MTU_Reset(RtrT_Interface *intf_ptr) noexcept;
RTR_API int Rtr_Interface_MTU_Get(const RtrT_Interface *intf_ptr) noexcept;
/* Per-protocol MTUs; protocol names compare exactly. */
RTR_API void Rtr_Interface_Protocol_MTU_Set(RtrT_Interface *intf_ptr, const char *proto_str, int mtu) noexcept;
/* -1 when the protocol has no entry. */
RTR_API int Rtr_Interface_Protocol_MTU_Get(const RtrT_Interface *intf_ptr, const char *proto_str) noexcept;
RTR_API void Rtr_Interface_Protocol_MTU_Reset(RtrT_Interface *intf_ptr, const char *proto_str) noexcept;

/* ---- settings slots: _Get creates on first use, _Access never creates ---- */
RTR_API RtrT_Interface_OSPF *Rtr_Interface_Settings_OSPF_Get(RtrT_Interface *intf_ptr,
                                                             RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_Interface_OSPF *Rtr_Interface_Settings_OSPF_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_RIP *Rtr_Interface_Settings_RIP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_RIP *Rtr_Interface_Settings_RIP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_IGRP *Rtr_Interface_Settings_IGRP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_IGRP *Rtr_Interface_Settings_IGRP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_EIGRP *Rtr_Interface_Settings_EIGRP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_EIGRP *Rtr_Interface_Settings_EIGRP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_ISIS *Rtr_Interface_Settings_ISIS_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_ISIS *Rtr_Interface_Settings_ISIS_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_MPLS *Rtr_Interface_Settings_MPLS_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_MPLS *Rtr_Interface_Settings_MPLS_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_LDP *Rtr_Interface_Settings_LDP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_LDP *Rtr_Interface_Settings_LDP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_RSVP *Rtr_Interface_Settings_RSVP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_RSVP *Rtr_Interface_Settings_RSVP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_HSRP *Rtr_Interface_Settings_HSRP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_QoS *Rtr_Interface_Settings_QoS_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_QoS *Rtr_Interface_Settings_QoS_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_EtherChannel *Rtr_Interface_Settings_EtherChannel_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_EtherChannel *Rtr_Interface_Settings_EtherChannel_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_Layer2_Mappings *Rtr_Interface_Settings_Layer2_Mappings_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_Layer2_Mappings *Rtr_Interface_Settings_Layer2_Mappings_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_MC *Rtr_Interface_Settings_MC_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC *Rtr_Interface_Settings_MC_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_VRRP *Rtr_Interface_Settings_VRRP_Get(RtrT_Interface *intf_ptr,
                                                             RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_Interface_VRRP *Rtr_Interface_Settings_VRRP_Access(const RtrT_Interface *intf_ptr) noexcept;
/* Internal, for the writers. */
RTR_API RtrT_Interface_Security *Rtr_Interface_Settings_Security_Access(const RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Interface, kind) == 24 && offsetof(RtrT_Interface, address_lptr) == 48 &&
                  offsetof(RtrT_Interface, ethch_ptr) == 88 && offsetof(RtrT_Interface, mtu) == 152 &&
                  offsetof(RtrT_Interface, rip_ptr) == 264 && offsetof(RtrT_Interface, layer2_ptr) == 344 &&
                  offsetof(RtrT_Interface, tunnel_params_ptr) == 392 && offsetof(RtrT_Interface, l2_transport_protocol) == 588 &&
                  offsetof(RtrT_Interface, service_ptr) == 592 && sizeof(RtrT_Interface) == 600,
              "plugin contract: RtrT_Interface layout");
static_assert(sizeof(RtrT_Interface_Protocol_MTU) == 16, "plugin contract: RtrT_Interface_Protocol_MTU");
#endif

#endif
