/* One hop of an MPLS named path: the hop address or node name and its loose flag. The same
 * hop record makes up the path of an interface's RSVP link protection. */
#ifndef PELLARIN_RTR_MPLS_PATH_HOP_H
#define PELLARIN_RTR_MPLS_PATH_HOP_H

#include <stdint.h>

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_MPLS_Named_Path_Next_Hop {
    char *address_str; /* hop address or node name, owned; NULL = unset */
    int32_t loose;     /* 1 loose hop, 0 strict */
    int32_t reserved;  /* -1 at creation */
} RtrT_MPLS_Named_Path_Next_Hop;

/* A new pooled hop: no address, strict, reserved -1. Never NULL. */
RTR_API RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Create(void) noexcept;
/* Frees the hop's address text when present, then the hop. NULL is ignored. */
RTR_API void Rtr_MPLS_Named_Path_Next_Hop_Destroy(RtrT_MPLS_Named_Path_Next_Hop *hop_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(RtrT_MPLS_Named_Path_Next_Hop) == 16, "plugin contract");
#endif

#endif
