/* The device multicast record of a router description and the records hung on it directly:
 * multicast static routes, RPF intervals, the device IGMP, DVMRP and PIM-DVMRP interoperability
 * records, and the three element records of an interface's PIM-DVMRP settings (advertised
 * routes, summary routes, accept route filters). Plugins fill these records by writing their
 * fields; there are no setters, so every layout below is plugin contract: append new members at
 * the end only. Texts are owned (host allocator, freed with the general free, NULL = unset);
 * lists are host lists owned with their elements, NULL until the plugin makes them.
 *
 * Vendor codes: 1 and 2 select the two default profiles (the Cisco and the Juniper plugin pass
 * them); any other code leaves a new record zero-filled. */
#ifndef PELLARIN_RTR_MC_H
#define PELLARIN_RTR_MC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_MC_PIM RtrT_MC_PIM;
typedef struct RtrT_MC_MSDP RtrT_MC_MSDP;

/* RPF check timing, held inside RtrT_MC. */
typedef struct RtrT_MC_RPF_Timers {
    PrgT_List *interval_lptr;     /* of RtrT_MC_RPF_Timers_Interval; owned */
    int32_t triggered_check;      /* flag */
    int32_t min_backoff_interval; /* ms */
    int32_t max_backoff_interval; /* ms */
} RtrT_MC_RPF_Timers;

typedef struct RtrT_MC {
    int32_t multicast_routing;    /* flag */
    int32_t load_splitting;       /* flag */
    PrgT_List *static_route_lptr; /* of RtrT_MC_Static_Route, configuration order */
    char *admin_scoping_policy_str;
    double route_limit;
    double route_limit_threshold;   /* -2.0 = none ("Infinity") */
    double route_limit_reuse_value; /* -1.0 = limit - 1 */
    RtrT_MC_RPF_Timers rpf_timers;
    struct RtrT_MC_IGMP *igmp_ptr;
    struct RtrT_MC_DVMRP *dvmrp_ptr;
    RtrT_MC_PIM *pim_ptr;
    struct RtrT_MC_PIM_DVMRP *pim_dvmrp_ptr;
    RtrT_MC_MSDP *msdp_ptr;
} RtrT_MC;

typedef struct RtrT_MC_Static_Route {
    RtrT_Address address; /* source address and mask */
    char *protocol_str;
    char *process_id_str;
    char *next_hop_str;
    char *route_map_str;
    int32_t admin_distance;
} RtrT_MC_Static_Route;

typedef struct RtrT_MC_RPF_Timers_Interval {
    int32_t interval; /* ms */
    char *route_filter_acl_str;
    char *route_filter_route_map_str;
} RtrT_MC_RPF_Timers_Interval;

/* The nine IGMP timers of the device and of an interface IGMP record. */
typedef struct RtrT_MC_IGMP_Timers {
    int32_t robustness_variable;
    int32_t query_interval;
    int32_t query_response_time;
    int32_t querier_timeout;        /* -1 = calculated automatically */
    int32_t startup_query_interval; /* -1 = unset */
    int32_t startup_query_count;    /* -1 = unset */
    int32_t last_member_query_interval;
    int32_t last_member_query_count;   /* -1 = unset */
    int32_t group_membership_interval; /* -1 = unset */
} RtrT_MC_IGMP_Timers;

typedef struct RtrT_MC_IGMP {
    char *immediate_leave_acl_str;
    RtrT_MC_IGMP_Timers timers;
} RtrT_MC_IGMP;

typedef struct RtrT_MC_DVMRP {
    int32_t status;                /* flag */
    PrgT_List *import_policy_lptr; /* of texts */
    PrgT_List *export_policy_lptr; /* of texts */
    int32_t import_into_table;     /* 0 IP unicast, 1 DVMRP unicast, 2 both */
    int32_t export_from_table;     /* 0 IP unicast, 1 DVMRP unicast */
} RtrT_MC_DVMRP;

typedef struct RtrT_MC_PIM_DVMRP {
    int32_t admin_distance;
    double route_limit;
    double routehog_notification;
} RtrT_MC_PIM_DVMRP;

typedef struct RtrT_MC_PIM_DVMRP_Route {
    int32_t metric;
    char *protocol_str;
    char *process_id_str;
    char *route_filter_acl_str;
    char *route_filter_route_map_str;
} RtrT_MC_PIM_DVMRP_Route;

typedef struct RtrT_MC_PIM_DVMRP_Summary_Route {
    RtrT_Address address;
    int32_t metric;
} RtrT_MC_PIM_DVMRP_Summary_Route;

typedef struct RtrT_MC_PIM_DVMRP_Route_Filter {
    char *source_filter_acl_str;
    char *neighbor_filter_acl_str;
    int32_t admin_distance;
} RtrT_MC_PIM_DVMRP_Route_Filter;

/* ---- create (NULL when out of memory; defaults of the vendor code) ------------------------ */
RTR_API RtrT_MC *Rtr_MC_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_Static_Route *Rtr_MC_Static_Route_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_RPF_Timers_Interval *Rtr_MC_RPF_Timers_Interval_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_IGMP *Rtr_MC_IGMP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_DVMRP *Rtr_MC_DVMRP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_DVMRP *Rtr_MC_PIM_DVMRP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_DVMRP_Route *Rtr_MC_PIM_DVMRP_Route_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_DVMRP_Summary_Route *Rtr_MC_PIM_DVMRP_Summary_Route_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_DVMRP_Route_Filter *Rtr_MC_PIM_DVMRP_Route_Filter_Create(DciT_Vendor vendor) noexcept;

/* ---- get-or-create through the router description ----------------------------------------- */
/* The description's record, made with the code when missing (the device multicast record too);
 * an existing record is returned unchanged whatever the code. NULL only for a NULL description. */
RTR_API RtrT_MC_IGMP *Rtr_MC_IGMP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_DVMRP *Rtr_MC_DVMRP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_DVMRP *Rtr_MC_PIM_DVMRP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;

/* ---- destroy (each frees what the record owns, then the record; NULL is ignored) ----------- */
RTR_API void Rtr_MC_Destroy(RtrT_MC *mc_ptr) noexcept;
RTR_API void Rtr_MC_Static_Route_Destroy(RtrT_MC_Static_Route *route_ptr) noexcept;
RTR_API void Rtr_MC_RPF_Timers_Interval_Destroy(RtrT_MC_RPF_Timers_Interval *interval_ptr) noexcept;
RTR_API void Rtr_MC_IGMP_Destroy(RtrT_MC_IGMP *igmp_ptr) noexcept;
RTR_API void Rtr_MC_DVMRP_Destroy(RtrT_MC_DVMRP *dvmrp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_DVMRP_Destroy(RtrT_MC_PIM_DVMRP *dvmrp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_DVMRP_Route_Destroy(RtrT_MC_PIM_DVMRP_Route *route_ptr) noexcept;
RTR_API void Rtr_MC_PIM_DVMRP_Summary_Route_Destroy(RtrT_MC_PIM_DVMRP_Summary_Route *route_ptr) noexcept;
RTR_API void Rtr_MC_PIM_DVMRP_Route_Filter_Destroy(RtrT_MC_PIM_DVMRP_Route_Filter *filter_ptr) noexcept;

/* Removes and destroys the first listed static route equal to `static_route_ptr` in address and
 * mask, and in protocol, process id and route map ignoring case (both unset also matches; unset
 * never matches an empty text). Next hop and distance are not compared. The given route stays
 * the caller's. Nothing for NULL arguments or no list. */
RTR_API void Rtr_MC_Static_Route_Matching_Remove(RtrT_MC *mc_ptr, const RtrT_MC_Static_Route *static_route_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MC_RPF_Timers) == 24 && offsetof(RtrT_MC_RPF_Timers, max_backoff_interval) == 16,
              "plugin contract: RtrT_MC_RPF_Timers");
static_assert(sizeof(RtrT_MC) == 112 && offsetof(RtrT_MC, route_limit) == 24 && offsetof(RtrT_MC, rpf_timers) == 48 &&
                  offsetof(RtrT_MC, igmp_ptr) == 72 && offsetof(RtrT_MC, msdp_ptr) == 104,
              "plugin contract: RtrT_MC");
static_assert(sizeof(RtrT_MC_Static_Route) == 48 && offsetof(RtrT_MC_Static_Route, protocol_str) == 8 &&
                  offsetof(RtrT_MC_Static_Route, admin_distance) == 40,
              "plugin contract: RtrT_MC_Static_Route");
static_assert(sizeof(RtrT_MC_RPF_Timers_Interval) == 24 && offsetof(RtrT_MC_RPF_Timers_Interval, route_filter_acl_str) == 8,
              "plugin contract: RtrT_MC_RPF_Timers_Interval");
static_assert(sizeof(RtrT_MC_IGMP_Timers) == 36 && offsetof(RtrT_MC_IGMP_Timers, group_membership_interval) == 32,
              "plugin contract: RtrT_MC_IGMP_Timers");
static_assert(sizeof(RtrT_MC_IGMP) == 48 && offsetof(RtrT_MC_IGMP, timers) == 8, "plugin contract: RtrT_MC_IGMP");
static_assert(sizeof(RtrT_MC_DVMRP) == 32 && offsetof(RtrT_MC_DVMRP, import_policy_lptr) == 8 &&
                  offsetof(RtrT_MC_DVMRP, export_from_table) == 28,
              "plugin contract: RtrT_MC_DVMRP");
static_assert(sizeof(RtrT_MC_PIM_DVMRP) == 24 && offsetof(RtrT_MC_PIM_DVMRP, route_limit) == 8,
              "plugin contract: RtrT_MC_PIM_DVMRP");
static_assert(sizeof(RtrT_MC_PIM_DVMRP_Route) == 40 && offsetof(RtrT_MC_PIM_DVMRP_Route, protocol_str) == 8,
              "plugin contract: RtrT_MC_PIM_DVMRP_Route");
static_assert(sizeof(RtrT_MC_PIM_DVMRP_Summary_Route) == 12 && offsetof(RtrT_MC_PIM_DVMRP_Summary_Route, metric) == 8,
              "plugin contract: RtrT_MC_PIM_DVMRP_Summary_Route");
static_assert(sizeof(RtrT_MC_PIM_DVMRP_Route_Filter) == 24 && offsetof(RtrT_MC_PIM_DVMRP_Route_Filter, admin_distance) == 16,
              "plugin contract: RtrT_MC_PIM_DVMRP_Route_Filter");
#endif

#endif
