/* One hop of an MPLS named path: the hop address or node name and its loose flag. The same
 * hop record makes up the path of an interface's RSVP link protection. */
#ifndef PELLARIN_RTR_MPLS_PATH_HOP_H
#define PELLARIN_RTR_MPLS_PATH_HOP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_MPLS_Named_Path_Next_Hop {
    char *next_hop_name; /* node name or IP address of the hop, owned (category text) */
    int32_t hop_type;    /* 0 strict, 1 loose, 2 skip */
    int32_t index;       /* position in the path; -1 not given */
} RtrT_MPLS_Named_Path_Next_Hop;

/* A new pooled hop: no name, strict, index -1. Never NULL. */
RTR_API RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Create(void) noexcept;
/* Frees the hop's name when present, then the hop. NULL is ignored. */
RTR_API void Rtr_MPLS_Named_Path_Next_Hop_Destroy(RtrT_MPLS_Named_Path_Next_Hop *hop_ptr) noexcept;
/* Text-setter rule: an equal name keeps its buffer, another is copied from the hop category. */
RTR_API void Rtr_MPLS_Named_Path_Next_Hop_Name_Set(RtrT_MPLS_Named_Path_Next_Hop *next_hop_ptr,
                                                   const char *next_hop_name_buf) noexcept;
typedef struct RtrT_MPLS_Named_Path RtrT_MPLS_Named_Path;
/* The first hop whose name equals the text ignoring case (an absent name matches an absent
 * one), moved to the tail; NULL when none. */
RTR_API RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Access(RtrT_MPLS_Named_Path *named_path_ptr,
                                                                           const char *next_hop_name_buf) noexcept;
/* Removes the last hop of the path and destroys it. */
RTR_API void Rtr_MPLS_Named_Path_Next_Hop_Curr_Remove(RtrT_MPLS_Named_Path *named_path_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(RtrT_MPLS_Named_Path_Next_Hop) == 16 && offsetof(RtrT_MPLS_Named_Path_Next_Hop, index) == 12,
              "plugin contract");
#endif

#endif
