/* RIP instances of a router description with their timers, network statements, offset lists,
 * default-route origination and summary entries. Plugins create the records here, fill most
 * fields directly and append list elements themselves; the RIP writer reads the fields
 * directly, so field order and widths are the plugin contract. Every value at creation is fixed
 * (no vendor profile). */
#ifndef PELLARIN_RTR_RIP_RECORDS_H
#define PELLARIN_RTR_RIP_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_intf_protocol_entries.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface_RIP RtrT_Interface_RIP;
struct RtrT_Redistribution;

/* Timers of an instance (pooled); all zero until a plugin sets them. Seconds. */
typedef struct RtrT_RIP_Timers {
    double update_interval;     /* "Update Interval" */
    double invalid_interval;    /* "Route Invalid" */
    double holddown_interval;   /* "Holddown" */
    double flush_interval;      /* "Flush" */
    double retransmit_interval; /* "Retransmit Timer.Interval" */
    int32_t retransmit_retry_count;
    double poll_interval; /* "Poll Timer.Interval" */
    int32_t poll_retry_count;
} RtrT_RIP_Timers;

/* One network statement (pooled); only the address is written. */
typedef struct RtrT_RIP_Network {
    RtrT_Address_Value address;
    RtrT_Address_Value mask;
} RtrT_RIP_Network;

/* Default-route origination of an instance (pooled). */
typedef struct RtrT_RIP_Default_Route {
    int32_t status;  /* 0 not configured, 1 originate, 2 originate always */
    char *route_map; /* owned; NULL = none */
    int32_t metric;  /* 1 at creation; written only from 2 to 15 */
    int32_t preserve_metric;
} RtrT_RIP_Default_Route;

/* A summary address of an instance (plain allocation made by the plugin). */
typedef struct RtrT_RIP_Summary_Address {
    char *address_mask; /* owned "address/mask"; may be NULL */
    int32_t metric;     /* written when not 0 */
} RtrT_RIP_Summary_Address;

/* One RIP routing instance (pooled). */
struct RtrT_RIP_Instance {
    PrgT_List *networks;          /* RtrT_RIP_Network, owned */
    PrgT_List *neighbors;         /* neighbour address texts, owned; not written */
    PrgT_List *passive_intf_lptr; /* interface names, owned */
    PrgT_List *further_list;      /* read by nothing; elements owned */
    int32_t further_field;        /* read by nothing */
    RtrT_RIP_Timers *timers;      /* owned */
    int32_t version;              /* 1 version 1, 2 and 3 version 2, else nothing */
    int32_t auto_summary;
    int32_t max_paths;                          /* -1 = not configured */
    int32_t default_metric;                     /* -1 = none */
    int32_t send_style;                         /* 0 broadcast, 1 broadcast and multicast */
    struct RtrT_Redistribution *redistribution; /* owned */
    int32_t admin_distance;                     /* "Administrative Weight" */
    PrgT_List *prefix_admin_weights;            /* RtrT_Prefix_Admin_Weight, owned */
    char *send_filter;                          /* owned; NULL = none */
    char *receive_filter;                       /* owned; NULL = none */
    PrgT_List *offset_lists;                    /* RtrT_RIP_Offset_List, owned */
    RtrT_RIP_Default_Route *default_route;      /* owned; NULL = none */
    int32_t afi;                                /* 1 IPv4, 2 VPNv4 */
    int32_t safi;                               /* 1 any, 2 unicast */
    char *vrf_instance_name;                    /* owned (string category); NULL = global */
    int32_t reject_default_route;
    int32_t no_source_validation;
    PrgT_List *summary_addresses; /* RtrT_RIP_Summary_Address, owned */
    PrgT_List *route_maps_in;     /* owned route-map names */
    PrgT_List *route_maps_out;    /* owned route-map names */
};
typedef struct RtrT_RIP_Instance RtrT_RIP_Instance;

RTR_API RtrT_RIP_Instance *Rtr_RIP_Instance_Create(void) noexcept;
/* Empties the description's RIP instance list, destroying each instance; the list stays. */
RTR_API void Rtr_RIP_All_Instances_Remove(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The redistribution record, made and stored when the field is NULL. */
RTR_API struct RtrT_Redistribution *Rtr_RIP_Instance_Redistribution_Get(RtrT_RIP_Instance *RIP_instance_ptr) noexcept;
/* Replaces the VRF instance name unless the stored one equals the text exactly. */
RTR_API void Rtr_RIP_VRF_Instance_Name_Set(RtrT_RIP_Instance *RIP_instance_ptr, const char *VRF_name_buf) noexcept;

RTR_API RtrT_RIP_Network *Rtr_RIP_Network_Create(void) noexcept;
RTR_API void Rtr_RIP_Network_Destroy(RtrT_RIP_Network *RIP_network_ptr) noexcept;
/* The first network from the head with that address (any mask), moved to the tail. */
RTR_API RtrT_RIP_Network *Rtr_RIP_Network_By_Addr_Access(RtrT_RIP_Instance *rip_ptr, RtrT_Address_Value network_value) noexcept;
/* Unlinks and destroys the last network of the instance. */
RTR_API void Rtr_RIP_Network_Remove(RtrT_RIP_Instance *rip_ptr) noexcept;

RTR_API RtrT_RIP_Offset_List *Rtr_RIP_Offset_List_Create(void) noexcept;
/* The entry of the holder's list with the probe's name (exact) and direction: unlinked and
 * returned (the caller owns it) with the probe appended in its place at the tail; NULL when
 * nothing matches (the probe stays the caller's). */
RTR_API RtrT_RIP_Offset_List *Rtr_RIP_Offset_List_Access(RtrT_RIP_Instance *rip_ptr,
                                                         RtrT_RIP_Offset_List *offset_list_ptr) noexcept;
RTR_API RtrT_RIP_Offset_List *Rtr_RIP_Interface_Offset_List_Access(RtrT_Interface_RIP *rip_intf_ptr,
                                                                   RtrT_RIP_Offset_List *offset_list_ptr) noexcept;
/* Unlinks and destroys the last offset list of the holder. */
RTR_API void Rtr_RIP_Offset_List_Curr_Remove_Destroy(RtrT_RIP_Instance *rip_ptr) noexcept;
RTR_API void Rtr_RIP_Interface_Offset_List_Curr_Remove_Destroy(RtrT_Interface_RIP *rip_intf_ptr) noexcept;

RTR_API RtrT_RIP_Default_Route *Rtr_RIP_Default_Route_Create(void) noexcept;
RTR_API void Rtr_RIP_Default_Route_Destroy(RtrT_RIP_Default_Route *default_route) noexcept;

#ifdef __cplusplus
}
RtrT_RIP_Timers *rtr_RIP_timers_create() noexcept;
void rtr_RIP_timers_destroy(RtrT_RIP_Timers *RIP_timers_ptr) noexcept;

static_assert(offsetof(RtrT_RIP_Timers, retransmit_retry_count) == 40 && offsetof(RtrT_RIP_Timers, poll_interval) == 48 &&
                  offsetof(RtrT_RIP_Timers, poll_retry_count) == 56 && sizeof(RtrT_RIP_Timers) == 64,
              "plugin contract: RtrT_RIP_Timers");
static_assert(sizeof(RtrT_RIP_Network) == 8, "plugin contract: RtrT_RIP_Network");
static_assert(offsetof(RtrT_RIP_Default_Route, route_map) == 8 && offsetof(RtrT_RIP_Default_Route, metric) == 16 &&
                  sizeof(RtrT_RIP_Default_Route) == 24,
              "plugin contract: RtrT_RIP_Default_Route");
static_assert(sizeof(RtrT_RIP_Summary_Address) == 16, "plugin contract: RtrT_RIP_Summary_Address");
static_assert(offsetof(RtrT_RIP_Instance, further_field) == 32 && offsetof(RtrT_RIP_Instance, timers) == 40 &&
                  offsetof(RtrT_RIP_Instance, version) == 48 && offsetof(RtrT_RIP_Instance, send_style) == 64 &&
                  offsetof(RtrT_RIP_Instance, redistribution) == 72 && offsetof(RtrT_RIP_Instance, admin_distance) == 80 &&
                  offsetof(RtrT_RIP_Instance, prefix_admin_weights) == 88 && offsetof(RtrT_RIP_Instance, offset_lists) == 112 &&
                  offsetof(RtrT_RIP_Instance, default_route) == 120 && offsetof(RtrT_RIP_Instance, afi) == 128 &&
                  offsetof(RtrT_RIP_Instance, vrf_instance_name) == 136 &&
                  offsetof(RtrT_RIP_Instance, no_source_validation) == 148 &&
                  offsetof(RtrT_RIP_Instance, summary_addresses) == 152 && offsetof(RtrT_RIP_Instance, route_maps_out) == 168 &&
                  sizeof(RtrT_RIP_Instance) == 176,
              "plugin contract: RtrT_RIP_Instance");
#endif

#endif
