/* The firewall-module (FWSM) record of a router description: its security contexts, each a
 * nested device with its own router description, and its configuration-information list. */
#ifndef PELLARIN_RTR_PIX_FWSM_H
#define PELLARIN_RTR_PIX_FWSM_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Device RtrT_Device;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_PIX_FWSM_Context {
    char *name;                     /* owned: the security context's name */
    RtrT_Router_Desc *rtr_desc_ptr; /* owned: the context's router description */
    RtrT_Device *device_ptr;        /* owned: the context's device record */
} RtrT_PIX_FWSM_Context;

typedef struct RtrT_PIX_FWSM_Instance {
    PrgT_List *context_lptr;     /* RtrT_PIX_FWSM_Context, owned */
    PrgT_List *reserved_lptr;    /* plain blocks, owned */
    PrgT_List *config_info_lptr; /* configuration-information texts "<type>;<text>", owned */
} RtrT_PIX_FWSM_Instance;

/* A new record (plain allocation) with three empty lists. Never NULL. */
RTR_API RtrT_PIX_FWSM_Instance *Rtr_PIX_FWSM_Instance_Create(void) noexcept;
/* Frees the contexts (each with its router description and device record), the lists with
 * their elements and the record. NULL is ignored. */
RTR_API void Rtr_PIX_FWSM_Instance_Destroy(RtrT_PIX_FWSM_Instance *fwsm) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_PIX_FWSM_Instance) == 24, "plugin contract");
#endif

#endif
