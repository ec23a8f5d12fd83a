/* The device PIM record and what hangs on it: static RPs, local-RP settings, Auto-RP with its
 * candidates, announce filters and mapping agent, bootstrap settings with candidate BSR and
 * candidate RPs, accept-RP filters, SPT thresholds; and the group filter (an access-list name
 * and group ranges) shared with the interface administrative scoping. Plugins fill the fields
 * directly: every layout is plugin contract, append new members at the end only. Vendor codes 1
 * and 2 select the two default profiles; any other code leaves a record zeroed. */
#ifndef PELLARIN_RTR_MC_PIM_H
#define PELLARIN_RTR_MC_PIM_H

#include <stddef.h>
#include <stdint.h>

#include "multicast/rtr_mc.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_MC_Group_Filter {
    char *acl_str;
    PrgT_List *range_lptr; /* of texts, written unchanged */
} RtrT_MC_Group_Filter;

typedef struct RtrT_MC_PIM_Static_RP {
    RtrT_Address_Value address; /* lookup key */
    int32_t override;           /* flag */
    int32_t version;            /* 0 = version 1, 1 = version 2 */
    RtrT_MC_Group_Filter *group_filter_ptr;
    int32_t bidirectional; /* flag */
} RtrT_MC_PIM_Static_RP;

typedef struct RtrT_MC_PIM_Local_RP {
    int32_t register_stop_suppression_timeout;
    char *source_filter_acl_str;
    char *source_filter_route_map_str;
} RtrT_MC_PIM_Local_RP;

typedef struct RtrT_MC_PIM_Auto_RP_Candidate_RP {
    int32_t status;         /* flag */
    char *intf_address_str; /* lookup key */
    int32_t hello_interval; /* s */
    int32_t hold_time;      /* s */
    RtrT_MC_Group_Filter *group_filter_ptr;
    int32_t scope;         /* TTL */
    int32_t bidirectional; /* flag */
} RtrT_MC_PIM_Auto_RP_Candidate_RP;

typedef struct RtrT_MC_PIM_Auto_RP_Announce_Filter {
    char *rp_acl_str;
    char *group_acl_str;
} RtrT_MC_PIM_Auto_RP_Announce_Filter;

typedef struct RtrT_MC_PIM_Auto_RP_Mapping_Agent {
    int32_t status; /* flag */
    char *local_intf_str;
    int32_t scope; /* TTL */
} RtrT_MC_PIM_Auto_RP_Mapping_Agent;

typedef struct RtrT_MC_PIM_Auto_RP {
    int32_t discover;                /* flag */
    PrgT_List *candidate_rp_lptr;    /* of RtrT_MC_PIM_Auto_RP_Candidate_RP */
    PrgT_List *announce_filter_lptr; /* of RtrT_MC_PIM_Auto_RP_Announce_Filter */
    RtrT_MC_PIM_Auto_RP_Mapping_Agent *mapping_agent_ptr;
} RtrT_MC_PIM_Auto_RP;

typedef struct RtrT_MC_PIM_Accept_RP_Filter {
    int32_t spare_option; /* plugins may set it; not read here */
    RtrT_Address_Value rp_address;
    char *group_acl_str;
} RtrT_MC_PIM_Accept_RP_Filter;

typedef struct RtrT_MC_PIM_SPT_Filter {
    double threshold;    /* -2.0 = infinity, 0.0 = first packet, else the threshold (kbit/s) */
    char *group_acl_str; /* lookup key; NULL = all groups */
} RtrT_MC_PIM_SPT_Filter;

typedef struct RtrT_MC_PIM_Bootstrap_Candidate_BSR {
    char *local_intf_str;
    int32_t hash_mask_length;
    int32_t priority;
} RtrT_MC_PIM_Bootstrap_Candidate_BSR;

typedef struct RtrT_MC_PIM_Bootstrap_Candidate_RP {
    int32_t status;         /* flag */
    char *intf_address_str; /* lookup key */
    int32_t priority;
    int32_t hello_interval; /* s */
    int32_t hold_time;      /* s */
    RtrT_MC_Group_Filter *group_filter_ptr;
    int32_t bidirectional; /* flag */
} RtrT_MC_PIM_Bootstrap_Candidate_RP;

typedef struct RtrT_MC_PIM_Bootstrap {
    PrgT_List *candidate_rp_lptr; /* of RtrT_MC_PIM_Bootstrap_Candidate_RP */
    RtrT_MC_PIM_Bootstrap_Candidate_BSR *candidate_bsr_ptr;
    PrgT_List *import_policy_lptr; /* of texts */
    PrgT_List *export_policy_lptr; /* of texts */
} RtrT_MC_PIM_Bootstrap;

struct RtrT_MC_PIM {
    int32_t status;                   /* flag */
    int32_t join_prune_interval;      /* s */
    int32_t dense_mode_state_refresh; /* flag */
    PrgT_List *static_rp_lptr;        /* of RtrT_MC_PIM_Static_RP */
    RtrT_MC_PIM_Local_RP *local_rp_ptr;
    RtrT_MC_PIM_Auto_RP *auto_rp_ptr;
    RtrT_MC_PIM_Bootstrap *bootstrap_ptr;
    PrgT_List *accept_rp_filter_lptr;     /* of RtrT_MC_PIM_Accept_RP_Filter */
    PrgT_List *spt_filter_lptr;           /* of RtrT_MC_PIM_SPT_Filter */
    PrgT_List *dense_group_lptr;          /* of texts */
    PrgT_List *import_policy_lptr;        /* of texts */
    int32_t register_suppression_timeout; /* s */
    double register_rate_limit;           /* -2.0 = unlimited */
    char *register_source_str;
    int32_t spare_option; /* plugins may set it; not read here */
    RtrT_MC_Group_Filter *ssm_range_ptr;
    int32_t bidirectional; /* flag */
};

/* ---- get-or-create and access through the router description ------------------------------ */
/* Each makes the missing levels above it with the same code; an existing record is returned
 * unchanged. The description must be given. */
RTR_API RtrT_MC_PIM *Rtr_MC_PIM_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
/* NULL when the description has no multicast or no PIM record; creates nothing. */
RTR_API RtrT_MC_PIM *Rtr_MC_PIM_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP *Rtr_MC_PIM_Auto_RP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP_Mapping_Agent *Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_MC_PIM_Bootstrap_Candidate_BSR *Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                    DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Bootstrap_Candidate_BSR *
Rtr_MC_PIM_Bootstrap_Candidate_BSR_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* ---- create (NULL when out of memory) ------------------------------------------------------ */
RTR_API RtrT_MC_PIM *Rtr_MC_PIM_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Static_RP *Rtr_MC_PIM_Static_RP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Local_RP *Rtr_MC_PIM_Local_RP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP *Rtr_MC_PIM_Auto_RP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP_Candidate_RP *Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP_Announce_Filter *Rtr_MC_PIM_Auto_RP_Announce_Filter_Create(void) noexcept;
RTR_API RtrT_MC_PIM_Auto_RP_Mapping_Agent *Rtr_MC_PIM_Auto_RP_Mapping_Agent_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Accept_RP_Filter *Rtr_MC_PIM_Accept_RP_Filter_Create(void) noexcept;
/* Every code gives the same zeroed record. */
RTR_API RtrT_MC_PIM_SPT_Filter *Rtr_MC_PIM_SPT_Filter_Create(DciT_Vendor vendor) noexcept;
/* The code is ignored: the record starts zeroed. */
RTR_API RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Create(DciT_Vendor vendor) noexcept;
/* Every code gives the same zeroed record. */
RTR_API RtrT_MC_PIM_Bootstrap_Candidate_BSR *Rtr_MC_PIM_Bootstrap_Candidate_BSR_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_PIM_Bootstrap_Candidate_RP *Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_Group_Filter *Rtr_MC_Group_Filter_Create(void) noexcept;

/* ---- lookups (NULL owner, list or required key: NULL) -------------------------------------- */
/* First static RP with the address, from the head; the hit is moved to the tail. */
RTR_API RtrT_MC_PIM_Static_RP *Rtr_MC_PIM_Static_RP_Access(RtrT_MC_PIM *pim_ptr, RtrT_Address_Value address) noexcept;
/* First SPT entry whose ACL equals the key ignoring case, or is NULL like a NULL key; moved to
 * the tail. */
RTR_API RtrT_MC_PIM_SPT_Filter *Rtr_MC_PIM_SPT_Filter_Access(RtrT_MC_PIM *pim_ptr, const char *group_acl_str) noexcept;
/* First Auto-RP candidate whose interface/address equals the key ignoring case; no reordering. */
RTR_API RtrT_MC_PIM_Auto_RP_Candidate_RP *Rtr_MC_PIM_Auto_RP_Candidate_RP_By_Intf_Access(RtrT_MC_PIM_Auto_RP *auto_rp_ptr,
                                                                                         const char *intf_address_str) noexcept;
/* First bootstrap candidate whose interface/address equals the key ignoring case; moved to the
 * tail. */
RTR_API RtrT_MC_PIM_Bootstrap_Candidate_RP *Rtr_MC_PIM_Bootstrap_Candidate_RP_Access(RtrT_MC_PIM_Bootstrap *bootstrap_ptr,
                                                                                     const char *intf_address_str) noexcept;

/* ---- removal of the current (last) element; nothing for a NULL owner or an empty list ------- */
RTR_API void Rtr_MC_PIM_Static_RP_Curr_Remove_Destroy(RtrT_MC_PIM *pim_ptr) noexcept;
RTR_API void Rtr_MC_PIM_SPT_Filter_Curr_Remove_Destroy(RtrT_MC_PIM *pim_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Bootstrap_Candidate_RP_Curr_Remove_Destroy(RtrT_MC_PIM_Bootstrap *bootstrap_ptr) noexcept;

/* ---- destroy (what the record owns, then the record; NULL is ignored) ---------------------- */
RTR_API void Rtr_MC_PIM_Destroy(RtrT_MC_PIM *pim_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Static_RP_Destroy(RtrT_MC_PIM_Static_RP *rp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Local_RP_Destroy(RtrT_MC_PIM_Local_RP *rp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Auto_RP_Destroy(RtrT_MC_PIM_Auto_RP *rp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Auto_RP_Candidate_RP_Destroy(RtrT_MC_PIM_Auto_RP_Candidate_RP *rp_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Auto_RP_Announce_Filter_Destroy(RtrT_MC_PIM_Auto_RP_Announce_Filter *announce_filter_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Auto_RP_Mapping_Agent_Destroy(RtrT_MC_PIM_Auto_RP_Mapping_Agent *agent_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Accept_RP_Filter_Destroy(RtrT_MC_PIM_Accept_RP_Filter *filter_ptr) noexcept;
RTR_API void Rtr_MC_PIM_SPT_Filter_Destroy(RtrT_MC_PIM_SPT_Filter *filter_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Bootstrap_Destroy(RtrT_MC_PIM_Bootstrap *bootstrap_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Bootstrap_Candidate_BSR_Destroy(RtrT_MC_PIM_Bootstrap_Candidate_BSR *bsr_ptr) noexcept;
RTR_API void Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy(RtrT_MC_PIM_Bootstrap_Candidate_RP *rp_ptr) noexcept;
RTR_API void Rtr_MC_Group_Filter_Destroy(RtrT_MC_Group_Filter *filter_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MC_Group_Filter) == 16, "plugin contract: RtrT_MC_Group_Filter");
static_assert(sizeof(RtrT_MC_PIM_Static_RP) == 32 && offsetof(RtrT_MC_PIM_Static_RP, group_filter_ptr) == 16 &&
                  offsetof(RtrT_MC_PIM_Static_RP, bidirectional) == 24,
              "plugin contract: RtrT_MC_PIM_Static_RP");
static_assert(sizeof(RtrT_MC_PIM_Local_RP) == 24 && offsetof(RtrT_MC_PIM_Local_RP, source_filter_acl_str) == 8,
              "plugin contract: RtrT_MC_PIM_Local_RP");
static_assert(sizeof(RtrT_MC_PIM_Auto_RP_Candidate_RP) == 40 && offsetof(RtrT_MC_PIM_Auto_RP_Candidate_RP, hold_time) == 20 &&
                  offsetof(RtrT_MC_PIM_Auto_RP_Candidate_RP, group_filter_ptr) == 24 &&
                  offsetof(RtrT_MC_PIM_Auto_RP_Candidate_RP, bidirectional) == 36,
              "plugin contract: RtrT_MC_PIM_Auto_RP_Candidate_RP");
static_assert(sizeof(RtrT_MC_PIM_Auto_RP_Announce_Filter) == 16, "plugin contract: RtrT_MC_PIM_Auto_RP_Announce_Filter");
static_assert(sizeof(RtrT_MC_PIM_Auto_RP_Mapping_Agent) == 24 && offsetof(RtrT_MC_PIM_Auto_RP_Mapping_Agent, scope) == 16,
              "plugin contract: RtrT_MC_PIM_Auto_RP_Mapping_Agent");
static_assert(sizeof(RtrT_MC_PIM_Auto_RP) == 32 && offsetof(RtrT_MC_PIM_Auto_RP, mapping_agent_ptr) == 24,
              "plugin contract: RtrT_MC_PIM_Auto_RP");
static_assert(sizeof(RtrT_MC_PIM_Accept_RP_Filter) == 16 && offsetof(RtrT_MC_PIM_Accept_RP_Filter, rp_address) == 4,
              "plugin contract: RtrT_MC_PIM_Accept_RP_Filter");
static_assert(sizeof(RtrT_MC_PIM_SPT_Filter) == 16, "plugin contract: RtrT_MC_PIM_SPT_Filter");
static_assert(sizeof(RtrT_MC_PIM_Bootstrap_Candidate_BSR) == 16 && offsetof(RtrT_MC_PIM_Bootstrap_Candidate_BSR, priority) == 12,
              "plugin contract: RtrT_MC_PIM_Bootstrap_Candidate_BSR");
static_assert(sizeof(RtrT_MC_PIM_Bootstrap_Candidate_RP) == 48 && offsetof(RtrT_MC_PIM_Bootstrap_Candidate_RP, hold_time) == 24 &&
                  offsetof(RtrT_MC_PIM_Bootstrap_Candidate_RP, group_filter_ptr) == 32,
              "plugin contract: RtrT_MC_PIM_Bootstrap_Candidate_RP");
static_assert(sizeof(RtrT_MC_PIM_Bootstrap) == 32, "plugin contract: RtrT_MC_PIM_Bootstrap");
static_assert(sizeof(RtrT_MC_PIM) == 128 && offsetof(RtrT_MC_PIM, static_rp_lptr) == 16 &&
                  offsetof(RtrT_MC_PIM, register_suppression_timeout) == 80 && offsetof(RtrT_MC_PIM, register_rate_limit) == 88 &&
                  offsetof(RtrT_MC_PIM, spare_option) == 104 && offsetof(RtrT_MC_PIM, ssm_range_ptr) == 112 &&
                  offsetof(RtrT_MC_PIM, bidirectional) == 120,
              "plugin contract: RtrT_MC_PIM");
#endif

#endif
