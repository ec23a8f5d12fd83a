/* Redistribution records held by routing-protocol instances: the generic record (OSPF, RIP,
 * IS-IS and BGP targets) and the IGRP form (IGRP and EIGRP targets). This is the least the
 * protocol records need (create, share-counted destroy); the setters and the metrics records'
 * own layouts are completed in place by the redistribution family. */
#ifndef PELLARIN_RTR_REDISTRIBUTION_H
#define PELLARIN_RTR_REDISTRIBUTION_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Redist_Metrics RtrT_Redist_Metrics;
typedef struct RtrT_Redist_Metrics_Static RtrT_Redist_Metrics_Static;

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

/* A new record: share count 0, no metrics, four empty lists. Never NULL. */
RTR_API RtrT_Redistribution *Rtr_Redistribution_Create(void) noexcept;
/* Lowers the share count; when it was 1 or less, releases the metrics, the lists and the
 * record. NULL is ignored. */
RTR_API void Rtr_Redistribution_Destroy(RtrT_Redistribution *redist_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(offsetof(RtrT_Redistribution, rip_ptr) == 8, "plugin contract");
static_assert(offsetof(RtrT_Redistribution, igrp_lptr) == 64, "plugin contract");
static_assert(sizeof(RtrT_Redistribution) == 96, "plugin contract");
#endif

#endif
