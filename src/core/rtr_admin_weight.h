/* Per-prefix administrative weight: one per-source distance statement of a routing process
 * (distance, source address and wildcard, access list). The routing-protocol records hold
 * lists of them and give them to the model as "Administrative Weight (Prefix)" rows. */
#ifndef PELLARIN_RTR_ADMIN_WEIGHT_H
#define PELLARIN_RTR_ADMIN_WEIGHT_H

#include <stdint.h>
#include <stdio.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Prefix_Admin_Weight {
    int32_t distance;            /* administrative distance; 0 = not configured */
    RtrT_Address_Value address;  /* source address; 0 = not configured */
    RtrT_Address_Value wildcard; /* wildcard bits; 0 = not configured */
    int32_t reserved;            /* padding */
    char *access_list_str;       /* owned: access list selecting the routes; NULL = none */
} RtrT_Prefix_Admin_Weight;

/* A new record (plain allocation), every field 0 or NULL. Never NULL. */
RTR_API RtrT_Prefix_Admin_Weight *Rtr_Rtrcom_Prefix_Admin_Weight_Create(void) noexcept;
/* Frees the access-list name and the record; NULL is ignored. */
RTR_API void Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(RtrT_Prefix_Admin_Weight *weight_ptr) noexcept;
/* An independent copy (own access-list name); NULL for NULL. The caller owns it. */
RTR_API RtrT_Prefix_Admin_Weight *Rtr_Rtrcom_Prefix_Admin_Weight_Copy(const RtrT_Prefix_Admin_Weight *weight_ptr) noexcept;
/* Writes a list of records to `fp` as text with a heading; nothing for a NULL or empty list
 * or a NULL file. NULL elements are skipped. */
RTR_API void Rtr_Rtrcom_Prefix_Admin_Weight_Print(FILE *fp, PrgT_List *weight_lptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Prefix_Admin_Weight) == 24, "plugin contract");
#endif

#endif
