/* VRRP groups of an interface and the objects a group (or the router description) tracks.
 * Plugins fill the records in place; the layouts below are the plugin contract. */
#ifndef PELLARIN_RTR_VRRP_H
#define PELLARIN_RTR_VRRP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface_VRRP RtrT_Interface_VRRP;

/* One object a VRRP group tracks (pooled). */
typedef struct RtrT_VRRP_Tracked_Interface {
    char *intf_name;         /* owned */
    int32_t priority_cost;   /* int default 109 */
    int32_t object_number;   /* key of the object-number lookups; 0 = none (int default 110) */
    int32_t tracking_option; /* 0 line protocol, 1 IP routing, other: none (int default 111) */
} RtrT_VRRP_Tracked_Interface;

/* One VRRP group (virtual router) of an interface (pooled). */
typedef struct RtrT_VRRP_Group {
    int32_t group_number;            /* key of the group lookups */
    int32_t priority;                /* 100 = neutral */
    double advertisement_interval;   /* seconds; 1.0 = neutral */
    double preemption_hold_time;     /* seconds; 0.0 = none */
    int32_t status;                  /* boolean: group enabled */
    int32_t preemption;              /* boolean */
    int32_t accept_data;             /* written only when exactly 1 */
    int32_t learn_adv_interval;      /* boolean: advertisement interval taken from the master */
    int32_t master_interval_inherit; /* boolean */
    int32_t ping_reply;              /* boolean */
    int32_t ssh_reply;               /* boolean */
    int32_t telnet_reply;            /* boolean */
    int32_t auth_type;               /* 1 simple text, 2 MD5, other: none */
    char *auth_key;                  /* owned; as configured */
    int32_t auth_timeout;            /* 0 = none */
    int32_t key_encryption;          /* boolean */
    PrgT_List *virtual_addr_lptr;    /* owned texts, the first the primary; NULL = none */
    PrgT_List *tracked_intf_lptr;    /* owned RtrT_VRRP_Tracked_Interface; NULL = none */
    int32_t master_delay_mode;       /* 1 delay, 2 time of day, other: none */
    char *master_delay;              /* owned; as configured */
    char *description;               /* owned */
    char *control_policy;            /* owned */
} RtrT_VRRP_Group;

/* An interface's VRRP settings (pooled). */
struct RtrT_Interface_VRRP {
    char *intf_name;            /* owned copy of the interface name */
    int32_t enabled;            /* the interface is written only when exactly 1 (boolean default 44) */
    PrgT_List *group_lptr;      /* owned RtrT_VRRP_Group, in the order added */
    double interface_delay;     /* -1.0 = unset */
    double router_reload_delay; /* -1.0 = unset */
};

#ifdef __cplusplus
static_assert(sizeof(RtrT_VRRP_Tracked_Interface) == 24 && offsetof(RtrT_VRRP_Tracked_Interface, priority_cost) == 8 &&
                  offsetof(RtrT_VRRP_Tracked_Interface, tracking_option) == 16,
              "RtrT_VRRP_Tracked_Interface layout is the plugin contract");
static_assert(offsetof(RtrT_VRRP_Group, advertisement_interval) == 8 && offsetof(RtrT_VRRP_Group, preemption_hold_time) == 16 &&
                  offsetof(RtrT_VRRP_Group, status) == 24 && offsetof(RtrT_VRRP_Group, auth_type) == 56 &&
                  offsetof(RtrT_VRRP_Group, auth_key) == 64 && offsetof(RtrT_VRRP_Group, auth_timeout) == 72 &&
                  offsetof(RtrT_VRRP_Group, key_encryption) == 76 && offsetof(RtrT_VRRP_Group, virtual_addr_lptr) == 80 &&
                  offsetof(RtrT_VRRP_Group, tracked_intf_lptr) == 88 && offsetof(RtrT_VRRP_Group, master_delay_mode) == 96 &&
                  offsetof(RtrT_VRRP_Group, master_delay) == 104 && offsetof(RtrT_VRRP_Group, control_policy) == 120 &&
                  sizeof(RtrT_VRRP_Group) == 128,
              "RtrT_VRRP_Group layout is the plugin contract");
static_assert(offsetof(RtrT_Interface_VRRP, group_lptr) == 16 && offsetof(RtrT_Interface_VRRP, interface_delay) == 24 &&
                  sizeof(RtrT_Interface_VRRP) == 40,
              "RtrT_Interface_VRRP layout is the plugin contract");
#endif

/* New settings: a copy of the name, the profile's enabled default, an empty group list, both
 * delays unset. */
RTR_API RtrT_Interface_VRRP *Rtr_Interface_VRRP_Create(const char *intf_name,
                                                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Destroys every group, then the record. NULL is ignored. */
RTR_API void Rtr_Interface_VRRP_Destroy(RtrT_Interface_VRRP *vrrp_ptr) noexcept;
/* Appends the group (the record owns it from then on). */
RTR_API void Rtr_Interface_VRRP_Group_Add(RtrT_Interface_VRRP *vrrp_intf_ptr, RtrT_VRRP_Group *group_ptr) noexcept;

RTR_API RtrT_VRRP_Group *Rtr_VRRP_Group_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_VRRP_Group_Number_Set(RtrT_VRRP_Group *group_ptr, int32_t group_number) noexcept;
RTR_API void Rtr_VRRP_Group_Destroy(RtrT_VRRP_Group *group_ptr) noexcept;
/* The first group numbered group_id; NULL when none. */
RTR_API RtrT_VRRP_Group *Rtr_VRRP_Group_For_ID_Access(const RtrT_Interface_VRRP *vrrp_intf_ptr, int32_t group_id) noexcept;
/* The first group numbered group_id, or a new one with that number appended. */
RTR_API RtrT_VRRP_Group *Rtr_VRRP_Group_For_ID_Get(RtrT_Interface_VRRP *vrrp_intf_ptr, int32_t group_id,
                                                   RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Removes and releases every virtual address equal to address (case-sensitive); 1 when one
 * went, else 0. */
RTR_API int32_t Rtr_VRRP_Virtual_Address_Remove(RtrT_VRRP_Group *group_ptr, const char *address) noexcept;

RTR_API RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Tracked_Interface_Create(const char *intf_name,
                                                                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_VRRP_Tracked_Interface_Destroy(RtrT_VRRP_Tracked_Interface *tracked_intf) noexcept;
RTR_API RtrT_VRRP_Tracked_Interface *
Rtr_VRRP_Tracked_Interface_Copy(const RtrT_VRRP_Tracked_Interface *src_track_obj_ptr) noexcept;
/* Object-number lookups over any list of tracked objects (a group's or the description's). */
RTR_API RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Access_Tracked_Interface_With_ID(const PrgT_List *lptr,
                                                                               int32_t object_number) noexcept;
/* The one found, or a new one (intf_name, profile) with that number appended; NULL for a NULL
 * list. */
RTR_API RtrT_VRRP_Tracked_Interface *
Rtr_VRRP_Get_Tracked_Interface_With_ID(PrgT_List *lptr, int32_t object_number, const char *intf_name,
                                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Unlinks the first match and hands it to the caller; NULL when none. */
RTR_API RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Remove_Tracked_Interface_With_ID(PrgT_List *lptr, int32_t object_number) noexcept;

#ifdef __cplusplus
}
#endif

#endif
