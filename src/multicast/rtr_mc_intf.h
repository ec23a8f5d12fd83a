/* An interface's multicast record and what hangs on it: IGMP settings with membership and static
 * groups, DVMRP, PIM and PIM-DVMRP interoperability settings, the rate-limit filter and the
 * administrative scoping filter (a group filter). Plugins fill the fields directly: every layout
 * is plugin contract, append new members at the end only. Vendor codes 1 and 2 select the
 * default profiles; any other code leaves a record zeroed unless noted. */
#ifndef PELLARIN_RTR_MC_INTF_H
#define PELLARIN_RTR_MC_INTF_H

#include <stddef.h>
#include <stdint.h>

#include "multicast/rtr_mc_pim.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;

typedef struct RtrT_MC_IGMP_Member_Group {
    RtrT_Address_Value address; /* group address; lookup key */
    PrgT_List *source_lptr;     /* of RtrT_Address_Value blocks (general allocator), owned */
} RtrT_MC_IGMP_Member_Group;

typedef struct RtrT_Interface_MC_IGMP {
    int32_t status;               /* flag */
    int32_t version;              /* 1, 2 or 3 */
    PrgT_List *member_group_lptr; /* of RtrT_MC_IGMP_Member_Group */
    int32_t fast_switch_all;      /* flag */
    PrgT_List *static_group_lptr; /* of RtrT_MC_IGMP_Member_Group */
    char *allowed_groups_acl_str;
    char *immediate_leave_acl_str;
    int32_t explicit_tracking;     /* flag */
    int32_t timers_same_as_router; /* flag */
    RtrT_MC_IGMP_Timers timers;
} RtrT_Interface_MC_IGMP;

typedef struct RtrT_Interface_MC_DVMRP {
    int32_t status; /* flag */
    int32_t hold_time;
    int32_t metric;
    int32_t mode; /* RTR_MC_DVMRP_* (multicast/rtr_mc_codes.h) */
} RtrT_Interface_MC_DVMRP;

typedef struct RtrT_Interface_MC_PIM {
    int32_t mode;           /* RTR_MC_PIM_* (multicast/rtr_mc_codes.h) */
    int32_t version;        /* 0 = version 1, 1 = version 2 */
    int32_t priority;       /* DR priority */
    int32_t hello_interval; /* ms */
    char *neighbor_filter_acl_str;
    int32_t bootstrap_border; /* flag */
    char *rp_boundary_acl_str;
    int32_t state_refresh_interval; /* -1 = unset */
    char *proxy_register_acl_str;
    char *proxy_register_route_map_str;
    int32_t nbma_mode; /* flag */
} RtrT_Interface_MC_PIM;

typedef struct RtrT_Interface_MC_PIM_DVMRP {
    PrgT_List *route_lptr;         /* of RtrT_MC_PIM_DVMRP_Route */
    int32_t default_route_info;    /* 1 advertise, 2 advertise only 0.0.0.0 */
    int32_t auto_summarization;    /* flag */
    PrgT_List *summary_route_lptr; /* of RtrT_MC_PIM_DVMRP_Summary_Route */
    PrgT_List *route_filter_lptr;  /* of RtrT_MC_PIM_DVMRP_Route_Filter */
    int32_t unicast_routing;       /* flag */
    int32_t metric_offset_in;
    int32_t metric_offset_out;
    int32_t reject_non_pruners; /* flag */
    int32_t report_delay_interval;
    int32_t report_delay_burst;
} RtrT_Interface_MC_PIM_DVMRP;

typedef struct RtrT_MC_Rate_Limit_Filter {
    double rate_limit_in; /* kbit/s; -2.0 = unlimited */
    char *group_acl_in_str;
    char *source_acl_in_str;
    double rate_limit_out; /* kbit/s; -2.0 = unlimited */
    char *group_acl_out_str;
    char *source_acl_out_str;
} RtrT_MC_Rate_Limit_Filter;

struct RtrT_Interface_MC {
    RtrT_Interface_MC_IGMP *igmp_ptr;
    RtrT_Interface_MC_DVMRP *dvmrp_ptr;
    RtrT_Interface_MC_PIM *pim_ptr;
    RtrT_Interface_MC_PIM_DVMRP *pim_dvmrp_ptr;
    int32_t ttl_threshold;
    RtrT_MC_Group_Filter *admin_scoping_ptr;
    RtrT_MC_Rate_Limit_Filter *rate_limit_filter_ptr;
    int32_t token_ring_functional_address; /* flag */
    int32_t cgmp_status;                   /* flag */
    int32_t cgmp_proxy;                    /* flag */
    int32_t status;                        /* nonzero = multicast enabled (1 at creation) */
};
typedef struct RtrT_Interface_MC RtrT_Interface_MC;

/* ---- get-or-create and access ------------------------------------------------------------- */
/* The interface's record, made with the code when missing (with the interface multicast
 * record); an existing record is returned unchanged. The interface must be given. */
RTR_API RtrT_Interface_MC *Rtr_Interface_MC_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_DVMRP *Rtr_Interface_MC_DVMRP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_PIM_DVMRP *Rtr_Interface_MC_PIM_DVMRP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept;
/* Also makes sure the device has a PIM record (Rtr_MC_PIM_Get with the same code). */
RTR_API RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Get(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr,
                                                        DciT_Vendor vendor) noexcept;
/* NULL when the interface has no multicast or no such record; creates nothing. */
RTR_API RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Access(const RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Access(const RtrT_Interface *intf_ptr) noexcept;

/* ---- create (NULL when out of memory) and destroy (NULL is ignored) ------------------------ */
/* `status` is 1 under every code; the code changes nothing else in this record. */
RTR_API RtrT_Interface_MC *Rtr_Interface_MC_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_DVMRP *Rtr_Interface_MC_DVMRP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_Interface_MC_PIM_DVMRP *Rtr_Interface_MC_PIM_DVMRP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_Rate_Limit_Filter *Rtr_MC_Rate_Limit_Filter_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Create(void) noexcept;
RTR_API void Rtr_Interface_MC_Destroy(RtrT_Interface_MC *mc_intf_ptr) noexcept;
RTR_API void Rtr_Interface_MC_IGMP_Destroy(RtrT_Interface_MC_IGMP *igmp_ptr) noexcept;
RTR_API void Rtr_Interface_MC_DVMRP_Destroy(RtrT_Interface_MC_DVMRP *dvmrp_ptr) noexcept;
RTR_API void Rtr_Interface_MC_PIM_Destroy(RtrT_Interface_MC_PIM *pim_ptr) noexcept;
RTR_API void Rtr_Interface_MC_PIM_DVMRP_Destroy(RtrT_Interface_MC_PIM_DVMRP *dvmrp_ptr) noexcept;
RTR_API void Rtr_MC_Rate_Limit_Filter_Destroy(RtrT_MC_Rate_Limit_Filter *rate_limit_filter_ptr) noexcept;
RTR_API void Rtr_MC_IGMP_Member_Group_Destroy(RtrT_MC_IGMP_Member_Group *group_ptr) noexcept;

/* ---- member groups --------------------------------------------------------------------------- */
/* The first group of the list with the address, from the head; no reordering; NULL for none. */
RTR_API RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Find_By_Address(const PrgT_List *group_lptr,
                                                                            RtrT_Address_Value address) noexcept;
/* The first membership group with the address, moved to the tail; NULL for none. */
RTR_API RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Access(RtrT_Interface_MC_IGMP *igmp_intf_ptr,
                                                                   RtrT_Address_Value address) noexcept;
/* Removes and destroys the last membership group; nothing for an empty or absent list. */
RTR_API void Rtr_MC_IGMP_Member_Group_Curr_Remove_Destroy(RtrT_Interface_MC_IGMP *igmp_intf_ptr) noexcept;
/* Without a source: removes the first static group with the address when it has no sources.
 * With a source (a dotted address text): removes that source from the static groups with the
 * address, and a group whose last source went. Nothing for a NULL record or list. */
RTR_API void Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(RtrT_Interface_MC_IGMP *igmp_intf_ptr,
                                                                       RtrT_Address_Value address, const char *src_addr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MC_IGMP_Member_Group) == 16, "plugin contract: RtrT_MC_IGMP_Member_Group");
static_assert(sizeof(RtrT_Interface_MC_IGMP) == 96 && offsetof(RtrT_Interface_MC_IGMP, fast_switch_all) == 16 &&
                  offsetof(RtrT_Interface_MC_IGMP, explicit_tracking) == 48 && offsetof(RtrT_Interface_MC_IGMP, timers) == 56,
              "plugin contract: RtrT_Interface_MC_IGMP");
static_assert(sizeof(RtrT_Interface_MC_DVMRP) == 16, "plugin contract: RtrT_Interface_MC_DVMRP");
static_assert(sizeof(RtrT_Interface_MC_PIM) == 72 && offsetof(RtrT_Interface_MC_PIM, neighbor_filter_acl_str) == 16 &&
                  offsetof(RtrT_Interface_MC_PIM, state_refresh_interval) == 40 &&
                  offsetof(RtrT_Interface_MC_PIM, nbma_mode) == 64,
              "plugin contract: RtrT_Interface_MC_PIM");
static_assert(sizeof(RtrT_Interface_MC_PIM_DVMRP) == 56 && offsetof(RtrT_Interface_MC_PIM_DVMRP, summary_route_lptr) == 16 &&
                  offsetof(RtrT_Interface_MC_PIM_DVMRP, unicast_routing) == 32 &&
                  offsetof(RtrT_Interface_MC_PIM_DVMRP, report_delay_burst) == 52,
              "plugin contract: RtrT_Interface_MC_PIM_DVMRP");
static_assert(sizeof(RtrT_MC_Rate_Limit_Filter) == 48 && offsetof(RtrT_MC_Rate_Limit_Filter, rate_limit_out) == 24,
              "plugin contract: RtrT_MC_Rate_Limit_Filter");
static_assert(sizeof(RtrT_Interface_MC) == 72 && offsetof(RtrT_Interface_MC, ttl_threshold) == 32 &&
                  offsetof(RtrT_Interface_MC, token_ring_functional_address) == 56 && offsetof(RtrT_Interface_MC, status) == 68,
              "plugin contract: RtrT_Interface_MC");
#endif

#endif
