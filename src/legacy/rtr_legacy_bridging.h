/* The bridging instances of a router description: source-route bridging (interfaces,
 * translational bridges, MAC access lists, ring groups) and transparent bridging (interfaces,
 * bridge groups). The router description makes them on first use and finds MAC access lists by
 * name (core/rtr_description_lists.h, core/rtr_description_protocols.h). */
#ifndef PELLARIN_RTR_LEGACY_BRIDGING_H
#define PELLARIN_RTR_LEGACY_BRIDGING_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract (all records here): field order and widths are fixed; append new members at
 * the end only. Every list is owned with its elements. */
typedef struct RtrT_Legacy_SB_Instance {
    PrgT_List *srb_intf_lptr;   /* source-route bridged interfaces */
    PrgT_List *tlb_lptr;        /* translational bridges */
    PrgT_List *acl_lptr;        /* RtrT_Legacy_SB_ACL: MAC access lists */
    PrgT_List *ring_group_lptr; /* ring groups */
} RtrT_Legacy_SB_Instance;

/* One MAC access list. */
typedef struct RtrT_Legacy_SB_ACL {
    char *name;            /* owned: the list number as decimal text; the key of the lookups */
    PrgT_List *entry_lptr; /* owned; plugins append entries directly */
} RtrT_Legacy_SB_ACL;

typedef struct RtrT_Legacy_TB_Instance {
    int32_t mode;                 /* 0 none, 1 CRB, 2 IRB */
    PrgT_List *tb_intf_lptr;      /* interfaces in bridge groups */
    PrgT_List *bridge_group_lptr; /* bridge groups */
} RtrT_Legacy_TB_Instance;

/* A new instance (plain allocation) with four empty lists. Never NULL. */
RTR_API RtrT_Legacy_SB_Instance *Rtr_Legacy_SB_Instance_Create(void) noexcept;
/* Frees the lists with their elements and the instance. NULL is ignored. */
RTR_API void Rtr_Legacy_SB_Instance_Destroy(RtrT_Legacy_SB_Instance *instance) noexcept;
/* MAC access lists: count (0 for NULL), 0-based access (NULL outside), removal (returns the
 * removed list to the caller; NULL outside), append (the instance takes it). */
RTR_API int32_t Rtr_Legacy_SB_Num_ACLs_Get(const RtrT_Legacy_SB_Instance *instance) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_ACL *acl) noexcept;
/* A new MAC access list without name and with an empty entry list. Never NULL. */
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Create(void) noexcept;
/* Frees the entries, the name and the list. NULL is ignored. */
RTR_API void Rtr_Legacy_SB_ACL_Destroy(RtrT_Legacy_SB_ACL *acl) noexcept;
/* The name, not a copy; NULL for NULL. The setter stores a copy (NULL clears). */
RTR_API char *Rtr_Legacy_SB_ACL_Name_Get(const RtrT_Legacy_SB_ACL *acl) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Name_Set(RtrT_Legacy_SB_ACL *acl, const char *name) noexcept;

/* A new instance (plain allocation): mode 0, two empty lists. Never NULL. */
RTR_API RtrT_Legacy_TB_Instance *Rtr_Legacy_TB_Instance_Create(void) noexcept;
/* Frees the lists with their elements and the instance. NULL is ignored. */
RTR_API void Rtr_Legacy_TB_Instance_Destroy(RtrT_Legacy_TB_Instance *instance) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Legacy_SB_Instance) == 32 && offsetof(RtrT_Legacy_SB_Instance, acl_lptr) == 16,
              "plugin contract: RtrT_Legacy_SB_Instance");
static_assert(sizeof(RtrT_Legacy_SB_ACL) == 16, "plugin contract: RtrT_Legacy_SB_ACL");
static_assert(sizeof(RtrT_Legacy_TB_Instance) == 24, "plugin contract: RtrT_Legacy_TB_Instance");
#endif

#endif
