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
    VosT_Boolean router_id_set;         /* boolean default 12 */
    RtrT_Address_Value router_id;       /* integer default 41 */
    VosT_Boolean alt_router_id_set;     /* boolean default 13 */
    RtrT_Address_Value alt_router_id;   /* integer default 42 */
    char *process_id;                   /* owned; NULL = none */
    char *vrf_name;                     /* owned; NULL = none */
    int32_t max_paths;                  /* integer default 44; -1 = not configured */
    /* The networks and neighbours lists hold plain allocations until their records exist;
     * they are freed with the instance. */
    PrgT_List *actual_networks;         /* network statements */
    PrgT_List *neighbors;               /* statically configured neighbours */
    PrgT_List *areas;                   /* RtrT_OSPF_Area (routing/rtr_ospf_area.h), owned */
    PrgT_List *passive_interfaces;      /* owned interface names */
    PrgT_List *further_list;            /* read by nothing; elements freed with the instance */
    VosT_Boolean further_flag;          /* boolean default 14 */
    double reference_bandwidth;         /* double default 5 */
    VosT_Boolean rfc1583_compatible;    /* boolean default 15 */
    int32_t default_metric;             /* integer default 45; -1 = none */
    int32_t lsa_pacing;                 /* integer default 46 */
    RtrT_Address_Value summary_address;
    RtrT_Address_Value summary_mask;
    VosT_Boolean summary_advertised;
    int32_t intra_area_distance;        /* integer default 34 */
    int32_t inter_area_distance;        /* integer default 35 */
    int32_t external_distance;          /* integer default 36 */
    PrgT_List *prefix_admin_weights;    /* RtrT_Prefix_Admin_Weight, owned */
    int32_t spf_delay;                  /* integer default 32 */
    int32_t spf_hold_time;              /* integer default 33 */
    VosT_Boolean domain_id_disabled;
    int32_t default_info_originate;     /* integer default 2: 0 no, 1 originate, 2 always */
    int32_t default_route_metric;       /* integer default 3 */
    int32_t default_route_metric_type;  /* integer default 5: 0 external type 1, 1 type 2 */
    struct RtrT_Policy *default_route_policy; /* not owned */
    VosT_Boolean default_route_preserve_metric;
    struct RtrT_Redistribution *redistribution; /* owned; made with the instance */
    char *send_filter;                  /* owned; NULL = none */
    char *receive_filter;               /* owned; NULL = none */
    /* The redistribution limit: the first four fields of a redistribution limit, in its order. */
    int32_t redist_max_prefixes;        /* integer default 39; 0 = no limit */
    int32_t redist_threshold;           /* integer default 40 */
    VosT_Boolean redist_warning_only;   /* boolean default 10 */
    VosT_Boolean redist_withdraw;
    int32_t afi;                        /* 1 = IPv4 */
    int32_t safi;                       /* 2 = unicast */
} RtrT_OSPF_Instance;

/* A new instance with the defaults of the vendor-OS profile. Never NULL. */
RTR_API RtrT_OSPF_Instance *Rtr_OSPF_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the texts, the areas and everything else the instance owns, then the record. NULL is ignored. */
RTR_API void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept;
/* The process id text, not a copy; NULL for a NULL instance. */
RTR_API char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_OSPF_Instance, process_id) == 16 && offsetof(RtrT_OSPF_Instance, max_paths) == 32,
              "plugin contract: RtrT_OSPF_Instance");
static_assert(offsetof(RtrT_OSPF_Instance, actual_networks) == 40 && offsetof(RtrT_OSPF_Instance, reference_bandwidth) == 88 &&
                  offsetof(RtrT_OSPF_Instance, prefix_admin_weights) == 136 &&
                  offsetof(RtrT_OSPF_Instance, default_route_policy) == 168 &&
                  offsetof(RtrT_OSPF_Instance, redistribution) == 184 &&
                  offsetof(RtrT_OSPF_Instance, redist_max_prefixes) == 208 && offsetof(RtrT_OSPF_Instance, safi) == 228 &&
                  sizeof(RtrT_OSPF_Instance) == 232,
              "plugin contract: RtrT_OSPF_Instance");
#endif

#endif
