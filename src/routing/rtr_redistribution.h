/* Redistribution records held by routing-protocol instances: the generic record (OSPF, RIP,
 * IS-IS and BGP targets) with one metrics record per source, and the group form (IGRP and
 * EIGRP targets) with composite metrics; their defaults and default tests. */
#ifndef PELLARIN_RTR_REDISTRIBUTION_H
#define PELLARIN_RTR_REDISTRIBUTION_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Policy;

/* Vendor codes in the host's import numbering: 7 Cisco and 16 Juniper change defaults. */
typedef DciT_Vendor RtrT_Vendor;
/* The host's 32-bit boolean. */
typedef int32_t EtsT_Boolean;

/* Source protocol codes of the status, level and policy setters; others are ignored. */
#define RTRC_REDIST_SOURCE_BGP 256
#define RTRC_REDIST_SOURCE_RIP 257
#define RTRC_REDIST_SOURCE_STATIC 258
#define RTRC_REDIST_SOURCE_CONNECTED 259

/* Status codes of a source. */
#define RTRC_REDIST_STATUS_NONE (-4)
#define RTRC_REDIST_STATUS_DEFAULT_METRIC (-2)
#define RTRC_REDIST_STATUS_METRIC (-1)

/* One source's settings for a generic target. Plugin contract: field order and widths. */
typedef struct RtrT_Redist_Metrics {
    int32_t status;                 /* -4 not redistributed, -2 target default metric, -1 metric */
    int32_t process_number;         /* 1 */
    char *process_tag;              /* owned; IS-IS source tag, "All" for all */
    int32_t metric;                 /* -5 = not given */
    struct RtrT_Policy *policy_ptr; /* not owned */
    int32_t source_level;           /* -2 = not given; 0 L1, 1 L2, 2 L1-2 */
    int32_t target_level;           /* -2 */
    char *route_filter;             /* owned */
    char *inter_level_route_filter; /* owned */
    int32_t subnets;                /* Juniper 1, others 0 */
    int32_t metric_type;            /* 2 */
    int32_t isis_metric_type;       /* Juniper 2, others 1 */
    int32_t match_internal;         /* Juniper 2, others 1 */
    int32_t match_external;         /* Juniper 2, others 1 */
    int32_t match_nssa_external;    /* Juniper 2, others 1 */
} RtrT_Redist_Metrics;

/* The static-route source: the generic settings followed by per-VRF entries. */
typedef struct RtrT_Redist_Metrics_Static {
    RtrT_Redist_Metrics metrics;
    PrgT_List *vrf_lptr; /* RtrT_Redistribution_VRF, owned; NULL until the plugin makes it */
} RtrT_Redist_Metrics_Static;

/* One VRF's static redistribution. */
typedef struct RtrT_Redistribution_VRF {
    char *VRF_name;               /* owned */
    int32_t spare;                /* not read */
    RtrT_Redist_Metrics settings; /* status -4, the rest 0 */
} RtrT_Redistribution_VRF;

/* Plugin contract: field order and widths are fixed. */
typedef struct RtrT_Redistribution {
    int32_t share_count;                    /* holders beyond one; see Rtr_Redistribution_Destroy */
    RtrT_Redist_Metrics *rip_ptr;           /* owned; NULL = not redistributed */
    RtrT_Redist_Metrics *bgp_ptr;           /* owned */
    RtrT_Redist_Metrics_Static *static_ptr; /* owned */
    RtrT_Redist_Metrics *connected_ptr;     /* owned */
    RtrT_Redist_Metrics *default_ptr;       /* owned */
    RtrT_Redist_Metrics *imported_ptr;      /* owned */
    RtrT_Redist_Metrics *discovered_ptr;    /* owned */
    PrgT_List *igrp_lptr;                   /* RtrT_Redist_Metrics per source process, owned */
    PrgT_List *ospf_lptr;                   /* owned */
    PrgT_List *isis_lptr;                   /* owned */
    PrgT_List *eigrp_lptr;                  /* owned */
} RtrT_Redistribution;

/* One source's settings for an IGRP or EIGRP target. */
typedef struct RtrT_Redist_Metrics_IGRP {
    int32_t status;         /* -4 */
    int32_t process_number; /* 1 */
    char *process_tag;      /* owned */
    double bandwidth;       /* -1.0 = not given */
    double delay;
    double reliability;
    double load;
    double mtu;
    struct RtrT_Policy *policy_ptr; /* not owned */
    int32_t source_level;           /* -2 */
    char *route_filter;             /* owned */
    int32_t match_internal;         /* 1 */
    int32_t match_external;         /* 1 */
    int32_t match_nssa_external;    /* 1 */
} RtrT_Redist_Metrics_IGRP;

/* The group redistribution record (no share count). */
typedef struct RtrT_Redistribution_IGRP {
    RtrT_Redist_Metrics_IGRP *rip_ptr;
    RtrT_Redist_Metrics_IGRP *bgp_ptr;
    RtrT_Redist_Metrics_IGRP *static_ptr;
    RtrT_Redist_Metrics_IGRP *connected_ptr;
    RtrT_Redist_Metrics_IGRP *default_ptr;
    PrgT_List *igrp_lptr;
    PrgT_List *ospf_lptr;
    PrgT_List *isis_lptr;
    PrgT_List *eigrp_lptr;
} RtrT_Redistribution_IGRP;

/* Limit on redistributed prefixes, held by value inside protocol instances. */
typedef struct RtrT_Redistribution_Limit {
    int32_t max_prefixes; /* 0 = no limit */
    int32_t threshold;
    int32_t warning_only;
    int32_t withdraw; /* the dampened flag for EIGRP targets */
    int32_t reset_timer;
    int32_t restart_timer;
    int32_t restart_counter;
} RtrT_Redistribution_Limit;

/* A new record: share count 0, no metrics, four empty lists. NULL only when the pool fails. */
RTR_API RtrT_Redistribution *Rtr_Redistribution_Create(void) noexcept;
/* Lowers the share count; when none is left, releases the metrics, the lists and the record.
 * NULL is ignored. */
RTR_API void Rtr_Redistribution_Destroy(RtrT_Redistribution *redist_ptr) noexcept;
RTR_API RtrT_Redistribution_IGRP *Rtr_Redistribution_IGRP_Create(void) noexcept;
/* Releases the slots, the four lists with their entries and the record. NULL is ignored. */
RTR_API void Rtr_Redistribution_IGRP_Destroy(RtrT_Redistribution_IGRP *redist_ptr) noexcept;
RTR_API RtrT_Redist_Metrics *Rtr_Redistribution_Metrics_Create(RtrT_Vendor vendor) noexcept;
/* Frees the texts and the record (the policy is not touched). NULL is ignored. */
RTR_API void Rtr_Redistribution_Metrics_Destroy(RtrT_Redist_Metrics *metrics) noexcept;
RTR_API RtrT_Redist_Metrics_Static *Rtr_Redistribution_Metrics_Static_Create(RtrT_Vendor vendor) noexcept;
RTR_API void Rtr_Redistribution_Metrics_Static_Destroy(RtrT_Redist_Metrics_Static *metrics) noexcept;
RTR_API RtrT_Redist_Metrics_IGRP *Rtr_Redistribution_Metrics_IGRP_Create(void) noexcept;
RTR_API void Rtr_Redistribution_Metrics_IGRP_Destroy(RtrT_Redist_Metrics_IGRP *metrics) noexcept;
RTR_API RtrT_Redistribution_VRF *Rtr_Redistribution_VRF_Create(void) noexcept;
RTR_API void Rtr_Redistribution_VRF_Destroy(RtrT_Redistribution_VRF *entry) noexcept;

/* Setters by source code (256 BGP, 257 RIP, 258 static, 259 connected), creating the source's
 * metrics for the vendor first; other codes and NULL records are ignored. The level setter
 * acts on BGP and RIP only. */
RTR_API void Rtr_Redistribution_Status_Set(RtrT_Redistribution *redistribution_ptr, int32_t protocol_type, int32_t status,
                                           RtrT_Vendor vendor) noexcept;
RTR_API void Rtr_Redistribution_Level_Set(RtrT_Redistribution *redistribution_ptr, int32_t protocol_type, int32_t level,
                                          RtrT_Vendor vendor) noexcept;
RTR_API void Rtr_Redistribution_Policy_Set(RtrT_Redistribution *redistribution_ptr, int32_t protocol_type,
                                           struct RtrT_Policy *policy_ptr, RtrT_Vendor vendor) noexcept;
/* Replace with a copy unless equal; NULL clears. */
RTR_API void Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(RtrT_Redist_Metrics *redistribution_metrics_ptr,
                                                            const char *process_id_str) noexcept;
/* Replace with a copy unless equal; NULL entry or text: nothing. */
RTR_API void Rtr_Redistribution_VRF_Name_Set(RtrT_Redistribution_VRF *vrf_redistribution_ptr, const char *VRF_name_buf) noexcept;
/* Sets match external on every entry of the OSPF-process list; NULL is ignored. */
RTR_API void rtr_redistribution_OSPF_match_external_set(RtrT_Redistribution *redistribution, int32_t value) noexcept;

/* Resets all but the process number, tag and route filter (and, for non-Cisco vendors, the
 * subnets, match and IS-IS metric type fields); the inter-level filter is released. */
RTR_API void rtr_redistribution_metrics_defaults_dist_list_set(RtrT_Redist_Metrics *metrics, RtrT_Vendor vendor) noexcept;
RTR_API void rtr_redistribution_metrics_grp_defaults_set(RtrT_Redist_Metrics_IGRP *metrics) noexcept;
RTR_API void rtr_redistribution_grp_metrics_defaults_dist_list_set(RtrT_Redist_Metrics_IGRP *metrics) noexcept;
/* 1 when the settings are at their "not configured" values (Cisco only); with is_dist_list
 * the status is then set to -4. */
RTR_API int32_t rtr_redistribution_metrics_is_default(RtrT_Redist_Metrics *redist_metrics_ptr, RtrT_Vendor vendor,
                                                      EtsT_Boolean is_dist_list) noexcept;
RTR_API int32_t rtr_redistribution_grp_metrics_is_default(RtrT_Redist_Metrics_IGRP *redist_metrics_ptr, RtrT_Vendor vendor,
                                                          EtsT_Boolean is_dist_list) noexcept;

#ifdef __cplusplus
}

/* Stores the creation values in fresh metrics (does not free what the fields hold). */
void rtr_redistribution_metrics_defaults_set(RtrT_Redist_Metrics *metrics, RtrT_Vendor vendor) noexcept;
/* The slot's metrics, made for the vendor when the slot is empty; NULL when the pool fails. */
RtrT_Redist_Metrics *rtr_redistribution_metrics_from_BGP_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept;
RtrT_Redist_Metrics *rtr_redistribution_metrics_from_RIP_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept;
RtrT_Redist_Metrics_Static *rtr_redistribution_metrics_from_static_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept;
RtrT_Redist_Metrics *rtr_redistribution_metrics_from_direct_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept;

static_assert(offsetof(RtrT_Redistribution, rip_ptr) == 8, "plugin contract");
static_assert(offsetof(RtrT_Redistribution, igrp_lptr) == 64, "plugin contract");
static_assert(sizeof(RtrT_Redistribution) == 96, "plugin contract");
static_assert(offsetof(RtrT_Redist_Metrics, process_tag) == 8 && offsetof(RtrT_Redist_Metrics, policy_ptr) == 24 &&
                  offsetof(RtrT_Redist_Metrics, route_filter) == 40 && offsetof(RtrT_Redist_Metrics, subnets) == 56 &&
                  offsetof(RtrT_Redist_Metrics, match_nssa_external) == 76 && sizeof(RtrT_Redist_Metrics) == 80,
              "plugin contract: RtrT_Redist_Metrics");
static_assert(offsetof(RtrT_Redist_Metrics_Static, vrf_lptr) == 80 && sizeof(RtrT_Redist_Metrics_Static) == 88,
              "plugin contract: RtrT_Redist_Metrics_Static");
static_assert(offsetof(RtrT_Redistribution_VRF, settings) == 16 && sizeof(RtrT_Redistribution_VRF) == 96,
              "plugin contract: RtrT_Redistribution_VRF");
static_assert(offsetof(RtrT_Redist_Metrics_IGRP, bandwidth) == 16 && offsetof(RtrT_Redist_Metrics_IGRP, policy_ptr) == 56 &&
                  offsetof(RtrT_Redist_Metrics_IGRP, route_filter) == 72 && sizeof(RtrT_Redist_Metrics_IGRP) == 96,
              "plugin contract: RtrT_Redist_Metrics_IGRP");
static_assert(sizeof(RtrT_Redistribution_IGRP) == 72, "plugin contract: RtrT_Redistribution_IGRP");
static_assert(sizeof(RtrT_Redistribution_Limit) == 28, "plugin contract: RtrT_Redistribution_Limit");
#endif

#endif
