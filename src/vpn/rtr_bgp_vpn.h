/* BGP VPN instances of a router description: VRFs and BGP-signalled VPLS and L2VPN instances,
 * with their route targets and VPLS sites. The plugins create them, fill them through the
 * setters and by direct field access, and append them to the description's instance list; the
 * description frees them. Plugin contract: every field, in order, widths as given. */
#ifndef PELLARIN_RTR_BGP_VPN_H
#define PELLARIN_RTR_BGP_VPN_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RTRC_BGP_VPN_TYPE_VRF 0
#define RTRC_BGP_VPN_TYPE_VPLS 1
#define RTRC_BGP_VPN_TYPE_L2VPN 2

#define RTRC_BGP_VPN_RT_IMPORT 1
#define RTRC_BGP_VPN_RT_EXPORT 2
#define RTRC_BGP_VPN_RT_BOTH 3

typedef struct RtrT_BGP_VPN_Instance {
    char *vpn_id;                         /* owned; NULL */
    char *name;                           /* owned, from the instance type's string category */
    int32_t type;                         /* 0 VRF, 1 VPLS, 2 L2VPN */
    char *route_distinguisher;            /* owned; "ASN:nn" or "IP:nn" */
    PrgT_List *import_policies;           /* texts, owned */
    PrgT_List *export_policies;           /* texts, owned */
    PrgT_List *route_targets;             /* RtrT_BGP_VPN_Route_Target, owned */
    int32_t mac_table_size;               /* -1 unset */
    int32_t site_range;                   /* -1 unset */
    PrgT_List *sites;                     /* RtrT_BGP_L2VPN_VPLS_Site, owned */
    char *send_filter;                    /* owned */
    char *receive_filter;                 /* owned */
    char *encapsulation_type;             /* owned */
    int32_t max_routes;                   /* -1 unset */
    int32_t max_routes_warning_threshold; /* 0 */
    int32_t max_routes_warning_only;      /* boolean */
    int32_t label;                        /* 1 = set */
    int32_t auto_export;                  /* 1 = set */
} RtrT_BGP_VPN_Instance;

typedef struct RtrT_BGP_VPN_Route_Target {
    char *id;       /* owned, from the route-target type's string category */
    int32_t action; /* 1 import, 2 export, 3 both; 0 never set (written as both) */
} RtrT_BGP_VPN_Route_Target;

typedef struct RtrT_BGP_L2VPN_VPLS_Site {
    int32_t site_id; /* -1 unset */
    char *name;      /* owned */
} RtrT_BGP_L2VPN_VPLS_Site;

RTR_API RtrT_BGP_VPN_Instance *Rtr_BGP_VPN_Instance_Create(void) noexcept;
RTR_API void Rtr_BGP_VPN_Instance_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept;
RTR_API RtrT_BGP_VPN_Route_Target *Rtr_BGP_VPN_Route_Target_Create(void) noexcept;
RTR_API void Rtr_BGP_VPN_Route_Target_Destroy(RtrT_BGP_VPN_Route_Target *route_target) noexcept;
RTR_API RtrT_BGP_L2VPN_VPLS_Site *Rtr_BGP_VPLS_Site_Create(void) noexcept;
RTR_API void Rtr_BGP_VPLS_Site_Destroy(RtrT_BGP_L2VPN_VPLS_Site *site) noexcept;

/* Text setters: nothing when the field already holds an equal text (case-sensitive); else the
 * old text is freed and a copy from the type's string category stored. Record and text must
 * not be NULL. */
RTR_API void Rtr_BGP_VPN_Instance_Name_Set(RtrT_BGP_VPN_Instance *instance, const char *name) noexcept;
RTR_API void Rtr_BGP_VPN_Instance_Route_Distinguisher_Set(RtrT_BGP_VPN_Instance *instance, const char *rd) noexcept;
RTR_API void Rtr_BGP_VPN_Route_Target_ID_Set(RtrT_BGP_VPN_Route_Target *route_target, const char *id) noexcept;

/* The first instance named `vrf_name` (case ignored), moved to the tail of the list; NULL for a
 * NULL description, no list, a NULL name or no match. */
RTR_API RtrT_BGP_VPN_Instance *Rtr_BGP_VPN_Instance_By_Name_Access(RtrT_Router_Desc *rtr_desc, const char *vrf_name) noexcept;
/* Removes and destroys the last instance of the list; nothing when there is none. */
RTR_API void Rtr_BGP_VPN_Instance_Curr_Remove_Destroy(RtrT_Router_Desc *rtr_desc) noexcept;
/* The first route target of the instance with the key's id (case ignored) and the key's action
 * (or either action "both"), moved to the tail; NULL when none. */
RTR_API RtrT_BGP_VPN_Route_Target *Rtr_BGP_VPN_Route_Target_By_Id_Access(RtrT_BGP_VPN_Instance *instance,
                                                                         const RtrT_BGP_VPN_Route_Target *key) noexcept;
/* Removes and destroys the last route target of the instance; nothing when there is none. */
RTR_API void Rtr_BGP_VPN_Route_Target_Curr_Remove_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept;
/* Numbers the instances without a route distinguisher "<rd_base>:1", ":2" ... in list order;
 * nothing without an rd_base text or an instance list. */
RTR_API void rtr_BGP_VPN_RD_Set(RtrT_Router_Desc *rtr_desc) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_BGP_VPN_Instance, type) == 16 && offsetof(RtrT_BGP_VPN_Instance, route_distinguisher) == 24 &&
                  offsetof(RtrT_BGP_VPN_Instance, mac_table_size) == 56 && offsetof(RtrT_BGP_VPN_Instance, sites) == 64 &&
                  offsetof(RtrT_BGP_VPN_Instance, max_routes) == 96 && offsetof(RtrT_BGP_VPN_Instance, auto_export) == 112 &&
                  sizeof(RtrT_BGP_VPN_Instance) == 120,
              "plugin contract: RtrT_BGP_VPN_Instance");
static_assert(offsetof(RtrT_BGP_VPN_Route_Target, action) == 8 && sizeof(RtrT_BGP_VPN_Route_Target) == 16,
              "plugin contract: RtrT_BGP_VPN_Route_Target");
static_assert(offsetof(RtrT_BGP_L2VPN_VPLS_Site, name) == 8 && sizeof(RtrT_BGP_L2VPN_VPLS_Site) == 16,
              "plugin contract: RtrT_BGP_L2VPN_VPLS_Site");
#endif

#endif
