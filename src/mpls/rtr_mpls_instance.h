/* The MPLS instance of a router description with its named explicit paths and label-switched
 * paths. The router description makes it on first use and looks LSPs up by name or tag
 * (core/rtr_description_protocols.h). */
#ifndef PELLARIN_RTR_MPLS_INSTANCE_H
#define PELLARIN_RTR_MPLS_INSTANCE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sub-records the MPLS subsystem defines; owned by the instance. */
typedef struct RtrT_MPLS_LDP_Instance RtrT_MPLS_LDP_Instance;
typedef struct RtrT_MPLS_TE_Flooding_Info RtrT_MPLS_TE_Flooding_Info;
typedef struct RtrT_MPLS_DSTE_Param RtrT_MPLS_DSTE_Param;
typedef struct RtrT_MPLS_TE_Auto_BW RtrT_MPLS_TE_Auto_BW;
typedef struct RtrT_MPLS_CSPF_Parameters RtrT_MPLS_CSPF_Parameters;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_MPLS_Instance {
    PrgT_List *resource_classes;          /* owned; NULL until made */
    PrgT_List *named_paths;               /* RtrT_MPLS_Named_Path, owned; NULL until made */
    PrgT_List *lsps;                      /* RtrT_MPLS_LSP, owned; NULL until made */
    RtrT_MPLS_LDP_Instance *ldp_instance; /* owned */
    int32_t traffic_assignment_mode;      /* 1 IGP shortcuts, else egress only */
    int32_t spare_setting;
    int32_t propagate_ttl_disabled;       /* 1 disabled */
    int32_t srlg_exclude_mode;            /* 0 force, 1 preferred, 2 not configured */
    RtrT_MPLS_TE_Flooding_Info *te_flooding; /* owned */
    RtrT_MPLS_DSTE_Param *dste_params;    /* owned */
    int32_t traffic_engineering_mode;     /* 0 not configured */
    int32_t revert_timer;                 /* -1 = not configured */
    PrgT_List *auto_policing;             /* owned */
    PrgT_List *class_based_bw;            /* RtrT_Class_Based_BW, owned */
    RtrT_MPLS_TE_Auto_BW *te_auto_bw;     /* owned */
    RtrT_MPLS_CSPF_Parameters *cspf_params; /* owned */
} RtrT_MPLS_Instance;

/* A named explicit path. Plugin contract: as above. */
typedef struct RtrT_MPLS_Named_Path {
    char *path_name;      /* owned */
    PrgT_List *next_hops; /* RtrT_MPLS_Named_Path_Next_Hop, owned; NULL until made */
    int32_t spare_flag;   /* 1 at creation */
} RtrT_MPLS_Named_Path;

/* A label-switched path; the MPLS subsystem appends its end points and parameters.
 * Plugin contract: as above. */
typedef struct RtrT_MPLS_LSP {
    char *name;            /* owned */
    char *tag;             /* owned; NULL = none */
    int32_t spare_setting;
} RtrT_MPLS_LSP;

/* A new instance from its pool; lists NULL, SRLG mode 2, revert timer -1. The vendor-OS
 * profile selects its defaults. Never NULL. */
RTR_API RtrT_MPLS_Instance *Rtr_MPLS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the paths, LSPs, lists, sub-records and the record. NULL is ignored. */
RTR_API void Rtr_MPLS_Instance_Destroy(RtrT_MPLS_Instance *mpls) noexcept;
/* A new named path: no name, no hops, spare flag 1. Never NULL. */
RTR_API RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_Create(void) noexcept;
/* Frees the name, the hops and the path. NULL is ignored. */
RTR_API void Rtr_MPLS_Named_Path_Destroy(RtrT_MPLS_Named_Path *path) noexcept;
/* A new LSP without name or tag. Never NULL. */
RTR_API RtrT_MPLS_LSP *Rtr_MPLS_LSP_Create(void) noexcept;
/* Frees the texts and the LSP. NULL is ignored. */
RTR_API void Rtr_MPLS_LSP_Destroy(RtrT_MPLS_LSP *lsp) noexcept;
/* The LSP's tag, not a copy; NULL for a NULL LSP. */
RTR_API char *Rtr_MPLS_LSP_Tag_Get(const RtrT_MPLS_LSP *lsp) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MPLS_Instance) == 104 && offsetof(RtrT_MPLS_Instance, te_flooding) == 48 &&
                  offsetof(RtrT_MPLS_Instance, revert_timer) == 68,
              "plugin contract: RtrT_MPLS_Instance");
static_assert(sizeof(RtrT_MPLS_Named_Path) == 24, "plugin contract: RtrT_MPLS_Named_Path");
static_assert(offsetof(RtrT_MPLS_LSP, tag) == 8, "plugin contract: RtrT_MPLS_LSP");
#endif

#endif
