/* Entries that an interface's routing-protocol settings hold in their lists: EIGRP and RIP
 * offset lists, EIGRP summary addresses, and the initialiser of an IS-IS per-level block. The
 * settings records themselves live in core/rtr_intf_protocols.h. */
#ifndef PELLARIN_RTR_INTF_PROTOCOL_ENTRIES_H
#define PELLARIN_RTR_INTF_PROTOCOL_ENTRIES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One EIGRP offset list of an instance or an interface (pooled, 4 per block). Plugin
 * contract: append only. */
typedef struct RtrT_EIGRP_Offset_List {
    char *access_list; /* owned; may be NULL */
    int32_t direction; /* 0 in, 1 out */
    int32_t offset;
} RtrT_EIGRP_Offset_List;

/* One RIP offset list of an interface (plain allocation). Plugin contract: append only. */
typedef struct RtrT_RIP_Offset_List {
    char *access_list_str; /* owned; may be NULL */
    int32_t direction;     /* 0 in, other values out */
    int32_t offset;
} RtrT_RIP_Offset_List;

/* One EIGRP summary address of an interface for one AS (pooled, 4 per block; zero-filled).
 * It begins like RtrT_EIGRP_Network. */
typedef struct RtrT_EIGRP_Summary_Info {
    RtrT_Address_Value address; /* 32-bit address value */
    char *mask_text;            /* owned; part of the lookup key; may be NULL */
    char *display_mask_text;    /* owned; not read; may be NULL */
    int32_t distance;           /* administrative distance */
} RtrT_EIGRP_Summary_Info;

typedef struct RtrT_Interface_ISIS_Level_Info RtrT_Interface_ISIS_Level_Info;

/* Releases the access-list name and the entry; NULL is ignored. */
RTR_API void Rtr_EIGRP_Offset_List_Destroy(RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept;
RTR_API void Rtr_RIP_Offset_List_Destroy(RtrT_RIP_Offset_List *offset_list_ptr) noexcept;
/* Clears the password of a per-level block (level 0 is level 1, 1 is level 2); it does not
 * free it: the block is new. NULL is ignored. */
RTR_API void rtr_ISIS_level_init(RtrT_Interface_ISIS_Level_Info *level_ptr, int32_t level) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_EIGRP_Offset_List) == 16 && sizeof(RtrT_RIP_Offset_List) == 16, "plugin contract: offset lists");
static_assert(offsetof(RtrT_EIGRP_Summary_Info, mask_text) == 8 && sizeof(RtrT_EIGRP_Summary_Info) == 32,
              "plugin contract: RtrT_EIGRP_Summary_Info");
#endif

#endif
