/* Static routes of a router description (and of the descriptions of firewall security
 * contexts and NetScreen virtual routers): the record the plugins fill in place, its copy,
 * three text setters and the lookups by properties and by address texts. */
#ifndef PELLARIN_RTR_STATIC_ROUTE_H
#define PELLARIN_RTR_STATIC_ROUTE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "vos.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Router_Desc;

/* Next-hop kinds; any other code counts as "none". */
#define RTRC_STATIC_NEXT_HOP_ADDRESS 0
#define RTRC_STATIC_NEXT_HOP_INTERFACE 1
#define RTRC_STATIC_NEXT_HOP_NONE 2
#define RTRC_STATIC_NEXT_HOP_INTERFACE_ALT 3
#define RTRC_STATIC_NEXT_HOP_TABLE 4
#define RTRC_STATIC_NEXT_HOP_OBJECT 5

/* A destination mask with this value marks a destination given without a mask. */
#define RTRC_STATIC_ROUTE_NO_MASK 0xFEFEFEFEu

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Static_Route {
    char *VRF_name;                   /* owned; NULL = global table */
    RtrT_Address destination;         /* value 0, mask 0 at creation */
    int32_t next_hop_type;            /* RTRC_STATIC_NEXT_HOP_*; 0 at creation */
    RtrT_Address_Value next_hop_addr; /* for kind 0 */
    char *intf_name;                  /* owned; for kinds 1 and 3 (or "Null0") */
    char *table_name;                 /* owned; for kind 4 */
    int32_t admin_weight;             /* 0 at creation */
    int32_t route_tag;                /* -1 = none */
    void *next_hop_obj_ptr;           /* kind 5: borrowed record whose first member is its name */
    int32_t permanent;                /* 0 permanent, 1 not (creation) */
    PrgT_List *community_lptr;        /* owned texts; NULL = none */
    char *interface_str;              /* owned; the "Interface" option */
    int32_t reserved;                 /* never copied nor read */
    int32_t lookup_code_a;            /* 1 at creation; compared by the property lookup only */
    int32_t lookup_code_b;            /* 2 at creation; likewise */
    int32_t source_based;             /* nonzero = source-based route */
    char *gateway_str;                /* owned; the "Gateway" option */
    char *in_intf_str;                /* owned; incoming interface of a source-based route */
    int32_t metric;                   /* 1 = neutral */
} RtrT_Static_Route;

/* A new route from its pool with the creation values above; NULL only when the pool fails. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_Create(void) noexcept;
/* Frees every owned text and the community list with its texts, then the record; the
 * next-hop object is not touched. NULL is ignored. */
RTR_API void Rtr_Static_Route_Destroy(RtrT_Static_Route *static_route_ptr) noexcept;
/* A deep copy (the next-hop object is the same reference; an empty community list is not
 * copied; the reserved field stays 0). NULL gives NULL. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_Copy(const RtrT_Static_Route *static_route_ptr) noexcept;
/* Replace with a copy from the type's string category unless equal (case-sensitive).
 * NULL route or text: nothing. */
RTR_API void Rtr_Static_Route_VRF_Name_Set(RtrT_Static_Route *static_route_ptr, const char *VRF_name_buf) noexcept;
RTR_API void Rtr_Static_Route_Intf_Name_Set(RtrT_Static_Route *static_route_ptr, const char *intf_name_buf) noexcept;
/* The same rule with a host string copy. */
RTR_API void Rtr_Static_Route_Table_Set(RtrT_Static_Route *static_route_ptr, const char *table_name_buf) noexcept;
/* The first route of the description's list with the probe's properties (VRF and interface
 * names ignoring case, destination, next-hop kind and address, tag, permanent, lookup codes,
 * weight), moved to the end of the list; NULL when none, or for a NULL description, list or
 * probe. The probe stays the caller's. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_By_Prop_Access(struct RtrT_Router_Desc *rtr_desc_ptr,
                                                           const RtrT_Static_Route *static_new_ptr) noexcept;
/* The first route from the head whose destination equals the parsed (prefix, mask) texts and
 * whose next-hop address equals the gateway text (NULL or "" = 0). The list keeps its order. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_Access(PrgT_List *lptr, const char *prefix, const char *mask,
                                                   const char *gateway_ip) noexcept;
/* The same route, unlinked and handed to the caller. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_Remove(PrgT_List *lptr, const char *prefix, const char *mask,
                                                   const char *gateway_ip) noexcept;
/* The same route, unlinked when `remove` is nonzero. */
RTR_API RtrT_Static_Route *Rtr_Static_Route_Access_Remove(PrgT_List *lptr, const char *prefix, const char *mask,
                                                          const char *gateway_ip, VosT_Boolean remove) noexcept;

#ifdef __cplusplus
}

/* The next-hop address of a route (0 for NULL); used by the MSFC writers. */
uint32_t rtr_static_route_next_hop_get(const RtrT_Static_Route *route) noexcept;

static_assert(offsetof(RtrT_Static_Route, destination) == 8 && offsetof(RtrT_Static_Route, next_hop_type) == 16 &&
                  offsetof(RtrT_Static_Route, intf_name) == 24 && offsetof(RtrT_Static_Route, admin_weight) == 40 &&
                  offsetof(RtrT_Static_Route, next_hop_obj_ptr) == 48 && offsetof(RtrT_Static_Route, permanent) == 56 &&
                  offsetof(RtrT_Static_Route, community_lptr) == 64 && offsetof(RtrT_Static_Route, reserved) == 80 &&
                  offsetof(RtrT_Static_Route, gateway_str) == 96 && offsetof(RtrT_Static_Route, metric) == 112 &&
                  sizeof(RtrT_Static_Route) == 120,
              "plugin contract: RtrT_Static_Route");
#endif

#endif
