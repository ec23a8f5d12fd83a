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

/* Plugin contract: field order and widths are fixed; append new members at the end only (the
 * routing subsystem adds the lists, distances and timers that follow). */
typedef struct RtrT_OSPF_Instance {
    VosT_Boolean router_id_set;         /* boolean default 12 */
    RtrT_Address_Value router_id;       /* integer default 41 */
    VosT_Boolean alt_router_id_set;     /* boolean default 13 */
    RtrT_Address_Value alt_router_id;   /* integer default 42 */
    char *process_id;                   /* owned; NULL = none */
    char *vrf_name;                     /* owned; NULL = none */
    int32_t max_paths;                  /* integer default 44; -1 = not configured */
} RtrT_OSPF_Instance;

/* A new instance with the defaults of the vendor-OS profile. Never NULL. */
RTR_API RtrT_OSPF_Instance *Rtr_OSPF_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the texts and the record. NULL is ignored. */
RTR_API void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept;
/* The process id text, not a copy; NULL for a NULL instance. */
RTR_API char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_OSPF_Instance, process_id) == 16 && offsetof(RtrT_OSPF_Instance, max_paths) == 32,
              "plugin contract: RtrT_OSPF_Instance");
#endif

#endif
