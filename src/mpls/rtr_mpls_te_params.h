/* Traffic-engineering parameters of an LSP or of one configured path of an LSP, with the
 * forwarding adjacency and per-LSP auto-bandwidth sub-records. Plugin contract: field order
 * and widths are fixed (pinned below). */
#ifndef PELLARIN_RTR_MPLS_TE_PARAMS_H
#define PELLARIN_RTR_MPLS_TE_PARAMS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_MPLS_LSP_Forwarding_Adj {
    int32_t enabled; /* nonzero: announced as a forwarding adjacency */
    int32_t holdtime;
    int32_t ospf_cost; /* -1 not configured */
    int32_t isis_level1_metric;
    int32_t isis_level2_metric;
} RtrT_MPLS_LSP_Forwarding_Adj;

/* What an LSP's auto-bandwidth does (RtrT_MPLS_LSP_TE_Auto_BW.mode); any value but the two that
 * collect is disabled. Stored in the records the plugins fill, so the values never change. */
enum : int32_t { RTR_MPLS_AUTO_BW_DISABLED = 0, RTR_MPLS_AUTO_BW_COLLECT_ONLY = 1, RTR_MPLS_AUTO_BW_COLLECT_AND_ADJUST = 2 };

typedef struct RtrT_MPLS_LSP_TE_Auto_BW {
    int32_t mode;                /* RTR_MPLS_AUTO_BW_* */
    double min_bw;               /* -1.0 unconstrained */
    double max_bw;               /* -1.0 unconstrained */
    double last_recorded_bw;     /* -1.0 not configured */
    int32_t adjustment_interval; /* 86400 at creation */
    double adjustment_threshold; /* -1.0 not configured */
} RtrT_MPLS_LSP_TE_Auto_BW;

typedef struct RtrT_MPLS_TE_Params {
    int32_t bandwidth_pool;   /* 0 sub-pool, else the default pool */
    int32_t hop_limit;        /* -1 not configured */
    int32_t setup_priority;   /* -1 not configured */
    int32_t holding_priority; /* -1 not configured */
    int32_t cspf_disabled;
    int32_t preference;                           /* -1 not configured */
    PrgT_List *resource_classes_a;                /* texts, owned (shared when on a path) */
    PrgT_List *resource_classes_b;                /* texts, owned (shared when on a path) */
    int32_t resource_class_type;                  /* 0 include-all, 1 include-any, 2 exclude-all, 3 affinity */
    int32_t include_all;                          /* nonzero: reads as include-all */
    int32_t class_of_service;                     /* -1 not configured */
    PrgT_List *class_based_bw;                    /* RtrT_Class_Based_BW, owned (shared when on a path) */
    char *exp_values;                             /* released by the LSP writer once written */
    RtrT_MPLS_LSP_Forwarding_Adj *forwarding_adj; /* owned */
    RtrT_MPLS_LSP_TE_Auto_BW *auto_bw;            /* owned */
    int32_t cspf_metric;                          /* RTR_MPLS_CSPF_METRIC_* (mpls/rtr_mpls_codes.h) */
} RtrT_MPLS_TE_Params;

RTR_API RtrT_MPLS_TE_Params *Rtr_MPLS_TE_Parameters_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_Parameters_Destroy(RtrT_MPLS_TE_Params *te_params_ptr) noexcept;
RTR_API void Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(RtrT_MPLS_TE_Params *MPLS_TE_parameters_ptr) noexcept;
RTR_API void Rtr_MPLS_TE_Parameters_Juniper_Defaults_Set(RtrT_MPLS_TE_Params *MPLS_TE_parameters_ptr) noexcept;
RTR_API void Rtr_MPLS_TE_Parameters_Juniper_LSP_To_Path_Apply(RtrT_MPLS_TE_Params *lsp_te_params_ptr,
                                                              RtrT_MPLS_TE_Params *lsp_path_te_params_ptr) noexcept;
RTR_API RtrT_MPLS_LSP_Forwarding_Adj *Rtr_MPLS_LSP_Forwarding_Adj_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Forwarding_Adj_Cisco_Defaults_Set(RtrT_MPLS_LSP_Forwarding_Adj *forwarding_adj_ptr) noexcept;
RTR_API void Rtr_MPLS_LSP_Forwarding_Adj_Destroy(RtrT_MPLS_LSP_Forwarding_Adj *forwarding_adj_ptr) noexcept;
RTR_API RtrT_MPLS_LSP_TE_Auto_BW *RtrT_MPLS_LSP_TE_Auto_BW_Create(void) noexcept;
RTR_API void RtrT_MPLS_LSP_TE_Auto_BW_Destroy(RtrT_MPLS_LSP_TE_Auto_BW *lsp_te_auto_bw_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MPLS_LSP_Forwarding_Adj) == 20, "plugin contract: RtrT_MPLS_LSP_Forwarding_Adj");
static_assert(sizeof(RtrT_MPLS_LSP_TE_Auto_BW) == 48 && offsetof(RtrT_MPLS_LSP_TE_Auto_BW, adjustment_interval) == 32 &&
                  offsetof(RtrT_MPLS_LSP_TE_Auto_BW, adjustment_threshold) == 40,
              "plugin contract: RtrT_MPLS_LSP_TE_Auto_BW");
static_assert(sizeof(RtrT_MPLS_TE_Params) == 96 && offsetof(RtrT_MPLS_TE_Params, resource_classes_a) == 24 &&
                  offsetof(RtrT_MPLS_TE_Params, class_of_service) == 48 && offsetof(RtrT_MPLS_TE_Params, class_based_bw) == 56 &&
                  offsetof(RtrT_MPLS_TE_Params, auto_bw) == 80 && offsetof(RtrT_MPLS_TE_Params, cspf_metric) == 88,
              "plugin contract: RtrT_MPLS_TE_Params");
#endif

#endif
