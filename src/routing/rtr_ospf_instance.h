/* OSPF instances (processes) of a router description or a VRF. The router description finds
 * them by process id (core/rtr_description_protocols.h). */
#ifndef PELLARIN_RTR_OSPF_INSTANCE_H
#define PELLARIN_RTR_OSPF_INSTANCE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Policy;
struct RtrT_Redistribution;

/* Plugin contract: field order and widths are fixed; append new members at the end only (the
 * options after the address family follow there). */
typedef struct RtrT_OSPF_Instance {
    VosT_Boolean router_id_set;       /* boolean default 12 */
    RtrT_Address_Value router_id;     /* integer default 41 */
    VosT_Boolean alt_router_id_set;   /* boolean default 13 */
    RtrT_Address_Value alt_router_id; /* integer default 42 */
    char *process_id;                 /* owned; NULL = none */
    char *vrf_name;                   /* owned; NULL = none */
    int32_t max_paths;                /* integer default 44; -1 = not configured */
    /* The networks and neighbours lists hold plain allocations until their records exist;
     * they are freed with the instance. */
    PrgT_List *actual_networks;      /* network statements */
    PrgT_List *neighbors;            /* statically configured neighbours */
    PrgT_List *areas;                /* RtrT_OSPF_Area (routing/rtr_ospf_area.h), owned */
    PrgT_List *passive_interfaces;   /* owned interface names */
    PrgT_List *further_list;         /* read by nothing; elements freed with the instance */
    VosT_Boolean further_flag;       /* boolean default 14 */
    double reference_bandwidth;      /* double default 5 */
    VosT_Boolean rfc1583_compatible; /* boolean default 15 */
    int32_t default_metric;          /* integer default 45; -1 = none */
    int32_t lsa_pacing;              /* integer default 46 */
    RtrT_Address_Value summary_address;
    RtrT_Address_Value summary_mask;
    VosT_Boolean summary_advertised;
    int32_t intra_area_distance;     /* integer default 34 */
    int32_t inter_area_distance;     /* integer default 35 */
    int32_t external_distance;       /* integer default 36 */
    PrgT_List *prefix_admin_weights; /* RtrT_Prefix_Admin_Weight, owned */
    int32_t spf_delay;               /* integer default 32 */
    int32_t spf_hold_time;           /* integer default 33 */
    VosT_Boolean domain_id_disabled;
    int32_t default_info_originate;           /* integer default 2: 0 no, 1 originate, 2 always */
    int32_t default_route_metric;             /* integer default 3 */
    int32_t default_route_metric_type;        /* integer default 5: 0 external type 1, 1 type 2 */
    struct RtrT_Policy *default_route_policy; /* not owned */
    VosT_Boolean default_route_preserve_metric;
    struct RtrT_Redistribution *redistribution; /* owned; made with the instance */
    char *send_filter;                          /* owned; NULL = none */
    char *receive_filter;                       /* owned; NULL = none */
    /* The redistribution limit: the first four fields of a redistribution limit, in its order. */
    int32_t redist_max_prefixes;      /* integer default 39; 0 = no limit */
    int32_t redist_threshold;         /* integer default 40 */
    VosT_Boolean redist_warning_only; /* boolean default 10 */
    VosT_Boolean redist_withdraw;
    int32_t afi;                  /* 1 = IPv4 */
    int32_t safi;                 /* 2 = unicast */
    int32_t opaque_lsas;          /* integer default 130; -1 not configured, 0 not allowed */
    int32_t demand_circuit;       /* integer default 131; -1 not configured, 0 disabled */
    int32_t down_bit_check;       /* integer default 132; -1 not configured, 0 disabled */
    double domain_tag;            /* double default 23; -1.0 = not configured */
    PrgT_List *vrf_domain_ids;    /* RtrT_OSPF_VRF_Domain_Id, owned; NULL until a plugin makes it */
    int32_t mpls_ldp_sync;        /* integer default 133; -1 not configured, 0 disabled */
    int32_t nsf_type;             /* integer default 134: 0 Cisco, 1 IETF, else not configured */
    int32_t nsf_flush_delay;      /* integer default 135; written when > 0 */
    int32_t nsf_interval;         /* integer default 136; written when > 0 */
    int32_t nsf_lifetime;         /* integer default 137; written when > 0 */
    PrgT_List *summary_addresses; /* RtrT_OSPF_Summary_Address, owned */
    VosT_Boolean reject_default_route;
    int32_t lsa_threshold_interval; /* 5 = the default, not written */
    int32_t lsa_threshold_maximum;  /* 30 = the default, not written */
    int32_t hello_threshold;        /* -1 = not configured */
    VosT_Boolean auto_virtual_link;
    PrgT_List *route_maps_in;  /* owned route-map names */
    PrgT_List *route_maps_out; /* owned route-map names */
} RtrT_OSPF_Instance;

/* A summary address of an instance (plain allocation made by the plugin): both texts owned,
 * either may be NULL. */
typedef struct RtrT_OSPF_Summary_Address {
    char *address_mask; /* "address/mask" as one text */
    char *tag;
} RtrT_OSPF_Summary_Address;

/* A statically configured neighbour (pooled). */
typedef struct RtrT_OSPF_Neighbor {
    RtrT_Address_Value address;      /* integer default 18 */
    int32_t priority;                /* integer default 19 */
    double poll_interval;            /* double default 4 */
    int32_t cost;                    /* integer default 20 */
    char *interface_name;            /* owned; NULL = the interface whose subnet holds the address */
    int32_t database_filter_all_out; /* integer default 129; -1 not configured, 0 disabled */
} RtrT_OSPF_Neighbor;

/* Read by nothing; kept for the plugins that create it (pooled). */
typedef struct RtrT_OSPF_Network {
    RtrT_Address_Value address;  /* integer default 13 */
    RtrT_Address_Value wildcard; /* integer default 14 */
} RtrT_OSPF_Network;

/* One network statement "network A W area X" (pooled). */
typedef struct RtrT_OSPF_Actual_Network {
    RtrT_Address_Value network;  /* integer default 15 */
    RtrT_Address_Value wildcard; /* integer default 16 */
    RtrT_Address_Value area_id;  /* integer default 17 */
} RtrT_OSPF_Actual_Network;

/* A VRF domain identifier (plain allocation). */
typedef struct RtrT_OSPF_VRF_Domain_Id {
    int32_t secondary; /* -1 not configured, 0 no, other yes */
    char *type;        /* owned; NULL = none */
    char *value;       /* owned; NULL = none */
} RtrT_OSPF_VRF_Domain_Id;

/* A new instance with the defaults of the vendor-OS profile. Never NULL. */
RTR_API RtrT_OSPF_Instance *Rtr_OSPF_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the texts, the areas and everything else the instance owns, then the record. NULL is ignored. */
RTR_API void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept;
/* The process id text, not a copy; NULL for a NULL instance. */
RTR_API char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept;
/* Frees the stored process id, then stores a copy of `text` (NULL leaves none). NULL instance ignored. */
RTR_API void Rtr_OSPF_Process_ID_String_Set(RtrT_OSPF_Instance *instance, const char *text) noexcept;
/* The redistribution record, made and stored when the field is NULL. */
RTR_API struct RtrT_Redistribution *Rtr_OSPF_Instance_Redistribution_Get(RtrT_OSPF_Instance *OSPF_instance_ptr) noexcept;
/* Replaces the VRF name unless the stored one equals the text exactly. */
RTR_API void Rtr_OSPF_VRF_Name_Set(RtrT_OSPF_Instance *OSPF_instance_ptr, const char *vrf_name_str) noexcept;

RTR_API RtrT_OSPF_Neighbor *Rtr_OSPF_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_OSPF_Neighbor_Destroy(RtrT_OSPF_Neighbor *neighbor) noexcept;
/* The first neighbour from the head with that address, moved to the tail; NULL for none. */
RTR_API RtrT_OSPF_Neighbor *Rtr_OSPF_Neighbor_By_Addr_Access(RtrT_OSPF_Instance *ospf_ptr,
                                                             RtrT_Address_Value neighbor_value) noexcept;

RTR_API RtrT_OSPF_Network *Rtr_OSPF_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_OSPF_Actual_Network_Destroy(RtrT_OSPF_Actual_Network *OSPF_actual_network_ptr) noexcept;
/* The first network statement from the head with that network and wildcard (any area), moved
 * to the tail; NULL for none. */
RTR_API RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_By_Addr_Access(RtrT_OSPF_Instance *ospf_ptr,
                                                                         RtrT_Address_Value network_value,
                                                                         RtrT_Address_Value wildcard_value) noexcept;
/* On any list of network statements, all three keys matched, never reordering: the first
 * match; unlinked (caller owns it) by Remove, and by Access_Remove when `remove` is nonzero. */
RTR_API RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Access(PrgT_List *lptr, RtrT_Address_Value network,
                                                                 RtrT_Address_Value wildcard,
                                                                 RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Remove(PrgT_List *lptr, RtrT_Address_Value network,
                                                                 RtrT_Address_Value wildcard,
                                                                 RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Access_Remove(PrgT_List *lptr, RtrT_Address_Value network,
                                                                        RtrT_Address_Value wildcard, RtrT_Address_Value area_id,
                                                                        int32_t remove) noexcept;

RTR_API RtrT_OSPF_VRF_Domain_Id *Rtr_OSPF_VRF_Domain_Id_Create(void) noexcept;
RTR_API void Rtr_OSPF_VRF_Domain_Id_Destroy(RtrT_OSPF_VRF_Domain_Id *domain_id_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_OSPF_Instance, process_id) == 16 && offsetof(RtrT_OSPF_Instance, max_paths) == 32,
              "plugin contract: RtrT_OSPF_Instance");
static_assert(offsetof(RtrT_OSPF_Instance, actual_networks) == 40 && offsetof(RtrT_OSPF_Instance, reference_bandwidth) == 88 &&
                  offsetof(RtrT_OSPF_Instance, prefix_admin_weights) == 136 &&
                  offsetof(RtrT_OSPF_Instance, default_route_policy) == 168 &&
                  offsetof(RtrT_OSPF_Instance, redistribution) == 184 &&
                  offsetof(RtrT_OSPF_Instance, redist_max_prefixes) == 208 && offsetof(RtrT_OSPF_Instance, safi) == 228,
              "plugin contract: RtrT_OSPF_Instance");
static_assert(offsetof(RtrT_OSPF_Instance, opaque_lsas) == 232 && offsetof(RtrT_OSPF_Instance, down_bit_check) == 240 &&
                  offsetof(RtrT_OSPF_Instance, domain_tag) == 248 && offsetof(RtrT_OSPF_Instance, vrf_domain_ids) == 256 &&
                  offsetof(RtrT_OSPF_Instance, mpls_ldp_sync) == 264 && offsetof(RtrT_OSPF_Instance, nsf_lifetime) == 280 &&
                  offsetof(RtrT_OSPF_Instance, summary_addresses) == 288 &&
                  offsetof(RtrT_OSPF_Instance, reject_default_route) == 296 &&
                  offsetof(RtrT_OSPF_Instance, hello_threshold) == 308 &&
                  offsetof(RtrT_OSPF_Instance, auto_virtual_link) == 312 && offsetof(RtrT_OSPF_Instance, route_maps_in) == 320 &&
                  offsetof(RtrT_OSPF_Instance, route_maps_out) == 328 && sizeof(RtrT_OSPF_Instance) == 336,
              "plugin contract: RtrT_OSPF_Instance");
static_assert(sizeof(RtrT_OSPF_Summary_Address) == 16, "plugin contract: RtrT_OSPF_Summary_Address");
static_assert(offsetof(RtrT_OSPF_Neighbor, poll_interval) == 8 && offsetof(RtrT_OSPF_Neighbor, cost) == 16 &&
                  offsetof(RtrT_OSPF_Neighbor, interface_name) == 24 &&
                  offsetof(RtrT_OSPF_Neighbor, database_filter_all_out) == 32 && sizeof(RtrT_OSPF_Neighbor) == 40,
              "plugin contract: RtrT_OSPF_Neighbor");
static_assert(sizeof(RtrT_OSPF_Network) == 8 && sizeof(RtrT_OSPF_Actual_Network) == 12 &&
                  offsetof(RtrT_OSPF_Actual_Network, area_id) == 8,
              "plugin contract: RtrT_OSPF_Network, RtrT_OSPF_Actual_Network");
static_assert(offsetof(RtrT_OSPF_VRF_Domain_Id, type) == 8 && offsetof(RtrT_OSPF_VRF_Domain_Id, value) == 16 &&
                  sizeof(RtrT_OSPF_VRF_Domain_Id) == 24,
              "plugin contract: RtrT_OSPF_VRF_Domain_Id");
#endif

#endif
