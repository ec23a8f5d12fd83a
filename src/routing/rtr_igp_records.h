/* The interior-routing records of a router description that the interface writers read, in the
 * least form they need now: IGRP, RIP and IS-IS instances, EIGRP processes with their instances
 * and networks, and an interface's HSRP settings with groups, tracked interfaces, ICMP-redirect
 * and standby-delay settings. The routing subsystem completes these families in place (further
 * fields are appended; the fields here keep their order).
 *
 * The description and interface destroys reach these records through routing/rtr_routing_min.h;
 * the *_contents_free helpers below release what a record owns besides itself. */
#ifndef PELLARIN_RTR_IGP_RECORDS_H
#define PELLARIN_RTR_IGP_RECORDS_H

#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_routing_min.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One IGRP process (pooled). */
struct RtrT_IGRP_Instance {
    int32_t as_number;
    PrgT_List *network_lptr;        /* dotted network texts, owned */
    PrgT_List *passive_intf_lptr;   /* interface names, owned; created empty */
    int32_t max_paths;              /* -1 = unset */
};

/* One network statement of an EIGRP instance (pooled). */
typedef struct RtrT_EIGRP_Network {
    RtrT_Address_Value address;
    char *mask_str;                 /* owned; NULL or empty = classful */
} RtrT_EIGRP_Network;

/* One EIGRP address-family instance (pooled). */
typedef struct RtrT_EIGRP_Instance {
    int32_t as_number;              /* 0 = the process's */
    PrgT_List *network_lptr;        /* RtrT_EIGRP_Network, owned */
    int32_t max_paths;              /* -1 = unset */
} RtrT_EIGRP_Instance;

/* One EIGRP process (pooled). */
struct RtrT_EIGRP_Process {
    int32_t as_number;
    PrgT_List *instance_lptr;       /* RtrT_EIGRP_Instance, owned */
};

/* One RIP instance (pooled). */
struct RtrT_RIP_Instance {
    PrgT_List *passive_intf_lptr;   /* interface names, owned; created empty */
    int32_t max_paths;              /* -1 = unset */
};

/* One IS-IS process (pooled). */
struct RtrT_ISIS_Instance {
    char *process_tag_str;          /* owned; may be NULL */
    int32_t is_type;                /* 0 level-1, 1 level-2, 2 level-1-2 */
    PrgT_List *intf_name_lptr;      /* names of the interfaces configured for it, owned */
    PrgT_List *passive_intf_lptr;   /* interface names, owned */
    int32_t max_paths;              /* -1 = unset */
};

/* ICMP-redirect settings of an interface's HSRP (pooled). */
typedef struct RtrT_HSRP_ICMP_Redirects {
    int32_t status;                 /* 1 enabled */
    int32_t redirect_to_hsrp;       /* 0 = disabled */
    int32_t redirect_to_non_hsrp;   /* 0 = disabled */
    double advertisement_interval;  /* seconds */
    double holddown_interval;       /* seconds */
} RtrT_HSRP_ICMP_Redirects;

/* Standby delays of an interface's HSRP (pooled). */
typedef struct RtrT_HSRP_Standby_Delay {
    int32_t status;                 /* 1 configured */
    double interface_delay;         /* seconds */
    double reload_delay;            /* seconds */
} RtrT_HSRP_Standby_Delay;

/* One tracked interface of an HSRP group (pooled). */
typedef struct RtrT_HSRP_Tracked_Interface {
    char *intf_name_str;            /* owned (string category) */
    int32_t priority_decrement;     /* -1 = unset */
    int32_t state;                  /* 1 up, 0 down, -1 unknown */
} RtrT_HSRP_Tracked_Interface;

/* One HSRP group (pooled). */
typedef struct RtrT_HSRP_Group {
    int32_t number;                 /* -1 = unset */
    char *name_str;                 /* owned (string category) */
    char *auth_key_str;             /* owned (string category) */
    PrgT_List *virtual_addr_lptr;   /* RtrT_Address, owned; NULL until the plugin makes it */
    char *mac_address_str;          /* owned */
    int32_t priority;               /* -1 = unset */
    int32_t preempt;                /* 1 enabled */
    double preempt_delay;           /* seconds; -1.0 = unset */
    double mac_refresh_interval;    /* seconds */
    double hello_interval;          /* seconds; -1.0 = unset */
    double hold_time;               /* seconds */
    double preempt_sync_delay;      /* seconds; -1.0 = unset */
    double advertisement_interval;  /* seconds; -1.0 = unset */
    PrgT_List *tracked_intf_lptr;   /* RtrT_HSRP_Tracked_Interface, owned; NULL until made */
} RtrT_HSRP_Group;

/* An interface's HSRP settings (pooled). */
struct RtrT_Interface_HSRP {
    int32_t active;                 /* 1 when HSRP runs on the interface */
    PrgT_List *group_lptr;          /* RtrT_HSRP_Group, owned */
    int32_t use_intf_mac;           /* nonzero: groups without a MAC use the interface's */
    RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr; /* owned; NULL = not configured */
    RtrT_HSRP_Standby_Delay *standby_delay_ptr;   /* owned; NULL = not configured */
};

/* New records with their initial values; never NULL. */
RTR_API RtrT_IGRP_Instance *Rtr_IGRP_Instance_Create(void) noexcept;
RTR_API RtrT_EIGRP_Process *Rtr_EIGRP_Process_Create(void) noexcept;
RTR_API RtrT_EIGRP_Instance *Rtr_EIGRP_Instance_Create(void) noexcept;
RTR_API RtrT_EIGRP_Network *Rtr_EIGRP_Network_Create(void) noexcept;
RTR_API RtrT_RIP_Instance *Rtr_RIP_Instance_Create(void) noexcept;
RTR_API RtrT_ISIS_Instance *Rtr_ISIS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_Interface_HSRP *Rtr_Interface_HSRP_Create(void) noexcept;
RTR_API RtrT_HSRP_ICMP_Redirects *Rtr_HSRP_ICMP_Redirects_Create(void) noexcept;
RTR_API RtrT_HSRP_Standby_Delay *Rtr_HSRP_Standby_Delay_Create(void) noexcept;
RTR_API RtrT_HSRP_Group *Rtr_HSRP_Group_Create(void) noexcept;
RTR_API RtrT_HSRP_Tracked_Interface *Rtr_HSRP_Tracked_Intf_Create(void) noexcept;
/* Release a record with what it owns; NULL is ignored. */
RTR_API void Rtr_EIGRP_Instance_Destroy(RtrT_EIGRP_Instance *instance) noexcept;
RTR_API void Rtr_EIGRP_Network_Destroy(RtrT_EIGRP_Network *network) noexcept;
RTR_API void Rtr_HSRP_ICMP_Redirects_Destroy(RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr) noexcept;
RTR_API void Rtr_HSRP_Standby_Delay_Destroy(RtrT_HSRP_Standby_Delay *standby_delay_ptr) noexcept;
RTR_API void Rtr_HSRP_Group_Destroy(RtrT_HSRP_Group *hsrp_group_ptr) noexcept;
RTR_API void Rtr_HSRP_Tracked_Intf_Destroy(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr) noexcept;
/* Replace-unless-equal copies (string category of the record); NULL texts are ignored. */
RTR_API void Rtr_HSRP_Group_Name_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *name_buf) noexcept;
RTR_API void Rtr_HSRP_Group_Auth_Key_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept;
RTR_API void Rtr_HSRP_Tracked_Interface_Name_Set(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr, const char *name_buf) noexcept;

#ifdef __cplusplus
}

/* Release everything a record owns except the record itself (the destroys of
 * routing/rtr_routing_min.cpp free the record). NULL is ignored. */
void rtr_igrp_instance_contents_free(RtrT_IGRP_Instance *instance) noexcept;
void rtr_eigrp_process_contents_free(RtrT_EIGRP_Process *process) noexcept;
void rtr_rip_instance_contents_free(RtrT_RIP_Instance *instance) noexcept;
void rtr_isis_instance_contents_free(RtrT_ISIS_Instance *instance) noexcept;
void rtr_interface_hsrp_contents_free(RtrT_Interface_HSRP *hsrp_ptr) noexcept;
#endif

#endif
