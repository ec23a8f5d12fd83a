/* The interior-routing records of a router description and of its interfaces: IGRP instances,
 * EIGRP processes with their instances, networks, neighbours, summaries and offset lists, IS-IS
 * instances with SPF parameters, address families, summary addresses and NETs, RIP instances
 * (least form), and HSRP: an interface's settings with groups, tracked interfaces, ICMP-redirect
 * and standby-delay settings, and the device's HSRP operational data. Plugins create the records
 * here, fill most fields directly and append list elements themselves; the attribute writers read
 * the fields directly, so field order and widths are the plugin contract (append only).
 *
 * The description and interface destroys reach these records through routing/rtr_routing_records.h,
 * where their destroys are declared. */
#ifndef PELLARIN_RTR_IGP_RECORDS_H
#define PELLARIN_RTR_IGP_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_admin_weight.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "core/rtr_intf_protocols.h"
#include "prg.h"
#include "routing/rtr_intf_protocol_entries.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_routing_records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* ---- shared blocks ---- */

/* The default-metric block embedded in EIGRP and IGRP instances. Reals: -1.0 = not configured. */
typedef struct RtrT_IGRP_Default_Metric {
    int32_t maximum_hops; /* IGRP: maximum hop count (0 at creation); EIGRP: not read */
    double bandwidth;
    double delay;
    double reliability;
    double load;
    double mtu;
} RtrT_IGRP_Default_Metric;

/* The IGRP and EIGRP form of the redistribution record; its layout belongs to the
 * redistribution family. */
typedef struct RtrT_Redistribution_IGRP RtrT_Redistribution_IGRP;

/* ---- IGRP ---- */

/* One IGRP autonomous system (pooled). Plugin contract: fields in this order, append only. */
struct RtrT_IGRP_Instance {
    int32_t as_number;             /* "AS Number" */
    int32_t maximum_paths;         /* -1 = unset; read only by the multipath threshold */
    PrgT_List *networks;           /* network texts, owned */
    PrgT_List *neighbors;          /* neighbour address texts, owned */
    PrgT_List *passive_interfaces; /* interface names, owned */
    PrgT_List *reserved_lptr;      /* not read; elements owned (general free) */
    int32_t reserved_int;          /* not read */
    double variance;
    int32_t metric_holddown; /* 1 enabled */
    int32_t traffic_share;
    int32_t tos;
    int32_t k1, k2, k3, k4, k5;
    RtrT_IGRP_Default_Metric default_metric;
    double update_interval;                   /* seconds */
    double invalid_interval;                  /* seconds */
    double holddown_interval;                 /* seconds */
    double flush_interval;                    /* seconds */
    double sleep_time;                        /* seconds */
    RtrT_Redistribution_IGRP *redistribution; /* owned */
    int32_t admin_weight;
    PrgT_List *prefix_admin_weights; /* RtrT_Prefix_Admin_Weight, owned */
    char *send_filter;               /* owned; NULL = none */
    char *receive_filter;            /* owned; NULL = none */
};

/* ---- EIGRP ---- */

/* One network statement of an EIGRP instance (pooled, 4 per block). */
typedef struct RtrT_EIGRP_Network {
    RtrT_Address_Value address;
    char *mask_text;         /* owned; part of the lookup key; NULL or empty = classful */
    char *display_mask_text; /* owned; the mask as configured */
} RtrT_EIGRP_Network;

/* One static EIGRP neighbour (pooled, 4 per block). */
typedef struct RtrT_EIGRP_Neighbor {
    RtrT_Address_Value address;
    char *interface_name; /* owned (string category); NULL = none */
    int32_t stub;         /* 1 = stub neighbour */
} RtrT_EIGRP_Neighbor;

/* Limit on redistributed prefixes of an EIGRP instance. */
typedef struct RtrT_EIGRP_Redistribution_Limit {
    int32_t maximum_prefixes; /* 0 = no limit */
    int32_t threshold;        /* percent; 0 = not set */
    int32_t warning_only;
    int32_t dampened;
    int32_t reset_time;    /* 15 at creation */
    int32_t restart_time;  /* 5 at creation */
    int32_t restart_count; /* 3 at creation */
} RtrT_EIGRP_Redistribution_Limit;

/* One EIGRP address-family or VRF instance (pooled). Plugin contract: fields in this order. */
typedef struct RtrT_EIGRP_Instance {
    RtrT_Address_Value router_id; /* valid when router_id_set is 1 */
    int32_t router_id_set;
    int32_t as_number;    /* 0 = the process's process_id */
    int32_t auto_summary; /* 1 at creation */
    int32_t variance;     /* 1 at creation */
    int32_t stub_receive_only;
    int32_t stub_connected;
    int32_t stub_static;
    int32_t stub_summary;
    RtrT_IGRP_Default_Metric default_metric;
    int32_t default_internal_distance; /* 90 at creation */
    int32_t default_external_distance; /* 170 at creation */
    int32_t tos;
    int32_t k1, k2, k3, k4, k5;               /* 1, 0, 1, 0, 0 at creation */
    int32_t traffic_share;                    /* 0 disabled, 1 balanced, 2 minimum */
    PrgT_List *networks;                      /* RtrT_EIGRP_Network, owned */
    PrgT_List *neighbors;                     /* RtrT_EIGRP_Neighbor, owned */
    PrgT_List *passive_interfaces;            /* interface names, owned */
    PrgT_List *reserved_lptr;                 /* not read; elements owned (general free) */
    PrgT_List *offset_lists;                  /* RtrT_EIGRP_Offset_List, owned */
    int32_t reserved_int;                     /* not read */
    int32_t active_time;                      /* -1 disabled, 0 unlimited */
    int32_t maximum_paths;                    /* 4 at creation; -1 = unset */
    int32_t maximum_hops;                     /* 100 at creation */
    int32_t holddown;                         /* 1 enabled */
    char *send_filter;                        /* owned; NULL = none */
    char *receive_filter;                     /* owned; NULL = none */
    RtrT_Redistribution_IGRP *redistribution; /* owned */
    int32_t internal_admin_weight;
    int32_t external_admin_weight;
    PrgT_List *prefix_admin_weights; /* RtrT_Prefix_Admin_Weight, owned */
    char *vrf_name;                  /* owned (string category); NULL = global instance */
    int32_t afi;                     /* 1 = IPv4 */
    int32_t safi;                    /* 2 = unicast, 3 = multicast */
    RtrT_EIGRP_Redistribution_Limit redistribution_limit;
    /* Names of the interfaces the instance runs on because it names them (an IOS-XR "interface"
     * block of the family, an NX-OS "ip router eigrp TAG"), not because a network covers them;
     * owned texts, born empty. */
    PrgT_List *named_interfaces;
} RtrT_EIGRP_Instance;

/* One EIGRP process (pooled). */
struct RtrT_EIGRP_Process {
    int32_t process_id;   /* "Process ID"; the AS of instances whose own is 0 */
    PrgT_List *instances; /* RtrT_EIGRP_Instance, owned */
};

/* RIP instances: routing/rtr_rip_records.h. */

/* ---- IS-IS ---- */

/* One level's settings block of an IS-IS instance or of an interface's IS-IS settings. */
typedef RtrT_Interface_ISIS_Level_Info RtrT_ISIS_Level_Info;

/* SPF calculation parameters of one IS-IS level (plain allocation). */
typedef struct RtrT_ISIS_SPF_Calc_Params {
    double minimum_interval;           /* integer part -1 = not set */
    double initial_wait;               /* integer part -1 = not set */
    double wait_increment;             /* integer part -1 = not set */
    int32_t prefix_priority;           /* 0..3; other values = not set */
    int32_t prefix_priority_tag;       /* negative = not set */
    char *prefix_priority_access_list; /* owned; NULL = none */
} RtrT_ISIS_SPF_Calc_Params;

/* Settings of one IS-IS address family (pooled, 2 per block). */
typedef struct RtrT_ISIS_Address_Family {
    int32_t afi;             /* 1 IPv4, 6 IPv6 */
    int32_t safi;            /* 2 unicast, 3 multicast */
    int32_t adjacency_check; /* -1 not set, 0 disabled, else enabled */
    int32_t ispf_level_1;    /* -1 not set, 0 disabled, else enabled */
    int32_t ispf_level_2;
    int32_t propagation;            /* 0 level 1 to 2, 1 level 2 to 1, -1 not set */
    int32_t default_originate;      /* -1 not set, 0 disabled, else enabled */
    char *default_originate_policy; /* owned; NULL = none */
    char *propagation_access_list;  /* owned; NULL = none */
} RtrT_ISIS_Address_Family;

/* One summary address of an IS-IS instance (allocated by the plugin with prg_mem_alloc). */
typedef struct RtrT_ISIS_Summary_Address {
    int32_t level; /* 0 level-1, 1 level-2, 2 level-1-2 */
    RtrT_Address_Value address;
    uint32_t mask;
} RtrT_ISIS_Summary_Address;

/* Limit on redistributed prefixes of an IS-IS instance (allocated by the plugin with
 * prg_mem_alloc; the instance releases it). */
typedef struct RtrT_ISIS_Redistribution_Limit {
    int32_t maximum_prefixes; /* positive = the limit */
    int32_t threshold;        /* positive = warning percentage */
    int32_t warning_only;
    int32_t withdraw;
} RtrT_ISIS_Redistribution_Limit;

/* One IS-IS process (pooled). Plugin contract: fields in this order, append only. */
struct RtrT_ISIS_Instance {
    char *process_tag;           /* owned; lookup key; NULL = none */
    PrgT_List *address_families; /* RtrT_ISIS_Address_Family, owned */
    int32_t is_type;             /* 0 level-1, 1 level-2, 2 level-1-2 */
    RtrT_ISIS_Level_Info level_1;
    RtrT_ISIS_Level_Info level_2;
    int32_t admin_weight;
    PrgT_List *prefix_admin_weights; /* RtrT_Prefix_Admin_Weight, owned */
    int32_t maximum_area_addresses;
    int32_t hello_padding;      /* 0 disabled, else enabled */
    int32_t hello_padding_type; /* 0 multi-point, else point-to-point */
    int32_t reserved_int_1;     /* not read */
    int32_t partition_handling; /* 0 none, 1 suppress, 2 repair */
    int32_t maximum_paths;      /* int default 160; -1 = unset */
    int32_t lsp_max_size;
    int32_t reserved_int_2;       /* not read */
    int32_t metric_style_level_1; /* 0 narrow, 1 wide, else both */
    int32_t metric_style_level_2;
    PrgT_List *nets;                 /* NET texts, owned */
    double lsp_max_lifetime_level_1; /* double default 11; -1.0 = unset */
    double lsp_max_lifetime_level_2; /* double default 12 */
    double lsp_zero_age_lifetime;
    double lsp_min_generation_interval;
    double lsp_refresh_interval_level_1; /* double default 13 */
    double lsp_refresh_interval_level_2; /* double default 14 */
    double overload_timeout;             /* > 0 seconds; exactly -2.0 = wait for BGP; else not set */
    int32_t overload_bit;
    int32_t overload_suppress;                            /* 0 interlevel, 1 external, 2 both, -1 not set */
    PrgT_List *summary_addresses;                         /* RtrT_ISIS_Summary_Address, owned */
    char *send_filter;                                    /* owned; NULL = none */
    char *receive_filter;                                 /* owned; NULL = none */
    RtrT_Redistribution *redistribution;                  /* owned */
    RtrT_ISIS_Redistribution_Limit *redistribution_limit; /* owned once set; NULL = none */
    void *reserved_ptr;                                   /* not read, not released */
    char *area_password;                                  /* owned; NULL = none */
    char *domain_password;                                /* owned; NULL = none */
    PrgT_List *passive_interfaces;                        /* interface names, owned */
    PrgT_List *interfaces;                                /* names of the interfaces that run this process, owned */
    int32_t reserved_int_3;                               /* not read */
    int32_t dynamic_hostname;                             /* -1 not set, 1 enabled, else disabled */
    char *lsp_password_level_1;                           /* owned; NULL = none */
    char *lsp_password_level_2;                           /* owned; NULL = none */
    int32_t nsf_type;                                     /* 0 Cisco, 1 IETF, else none */
    int32_t nsf_interface_timer;                          /* only positive values count */
    int32_t nsf_interface_expires;                        /* only positive values count */
    int32_t nsf_lifetime;                                 /* only positive values count */
    RtrT_ISIS_SPF_Calc_Params *spf_level_1;               /* owned */
    RtrT_ISIS_SPF_Calc_Params *spf_level_2;               /* owned */
    PrgT_List *route_policies_in;                         /* policy names, owned */
    PrgT_List *route_policies_out;                        /* policy names, owned */
};

/* ---- HSRP ---- */

/* ICMP-redirect settings of an interface's HSRP (pooled). */
typedef struct RtrT_HSRP_ICMP_Redirects {
    int32_t status;                /* 1 enabled */
    int32_t redirect_to_hsrp;      /* 0 = disabled */
    int32_t redirect_to_non_hsrp;  /* 0 = disabled */
    double advertisement_interval; /* seconds */
    double holddown_interval;      /* seconds */
} RtrT_HSRP_ICMP_Redirects;

/* Standby delays of an interface's HSRP (pooled). */
typedef struct RtrT_HSRP_Standby_Delay {
    int32_t status;         /* 1 configured */
    double interface_delay; /* seconds */
    double reload_delay;    /* seconds */
} RtrT_HSRP_Standby_Delay;

/* One tracked interface of an HSRP group (pooled). */
typedef struct RtrT_HSRP_Tracked_Interface {
    char *intf_name_str;        /* owned (string category) */
    int32_t priority_decrement; /* -1 = unset */
    int32_t state;              /* 1 up, 0 down, -1 unknown */
} RtrT_HSRP_Tracked_Interface;

/* One HSRP group, configured or reported (pooled). Texts are owned. */
typedef struct RtrT_HSRP_Group {
    int32_t number;               /* -1 = unset */
    char *name_str;               /* string category */
    char *auth_key_str;           /* string category */
    PrgT_List *virtual_addr_lptr; /* RtrT_Address, owned; NULL until the plugin makes it */
    char *mac_address_str;
    int32_t priority;               /* -1 = unset */
    int32_t preempt;                /* 1 enabled */
    double preempt_delay;           /* seconds; -1.0 = unset */
    double mac_refresh_interval;    /* seconds */
    double hello_interval;          /* seconds; -1.0 = unset */
    double hold_time;               /* seconds */
    double preempt_sync_delay;      /* seconds; -1.0 = unset */
    double advertisement_interval;  /* seconds; -1.0 = unset */
    PrgT_List *tracked_intf_lptr;   /* RtrT_HSRP_Tracked_Interface, owned; NULL until made */
    PrgT_List *secondary_addr_lptr; /* RtrT_Address, owned; NULL until made (operational data) */
    char *reserved_str;             /* not read */
    int32_t state;                  /* 0 Standby, 1 Active, 2 Speak, 3 Listen, 4 Learn, 5 Init, 6 none */
    char *local_mac_address_str;
    int32_t current_priority; /* -1 = unset */
    char *active_router_address_str;
    char *active_router_mac_str;
    int32_t active_router_priority; /* -1 = unset */
    char *standby_router_address_str;
    char *standby_router_mac_str;
    int32_t standby_router_priority; /* -1 = unset */
    /* The second (non-designated) routing module's own values of a group of a shared routing
     * module configuration ("standby N priority P alt standby N priority Q"): */
    int32_t nd_priority;     /* -1 = unset */
    int32_t nd_preempt;      /* 1 enabled */
    double nd_preempt_delay; /* seconds; -1.0 = unset */
} RtrT_HSRP_Group;

/* An interface's HSRP settings (pooled). */
struct RtrT_Interface_HSRP {
    int32_t active;                               /* 1 when HSRP runs on the interface */
    PrgT_List *group_lptr;                        /* RtrT_HSRP_Group, owned */
    int32_t use_intf_mac;                         /* nonzero: groups without a MAC use the interface's */
    RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr; /* owned; NULL = not configured */
    RtrT_HSRP_Standby_Delay *standby_delay_ptr;   /* owned; NULL = not configured */
};

/* HSRP status of one interface as the device reported it (pooled). */
struct RtrT_Interface_HSRP_Operational_Data {
    char *intf_name_str;   /* owned (host string copy); key, case-sensitive */
    PrgT_List *group_lptr; /* RtrT_HSRP_Group, owned, in the order first met */
};

/* ---- records: IGRP ---- */
/* A new instance: AS 0, maximum paths -1, empty lists, default metric reals -1.0, a new
 * redistribution record. Never NULL. (Destroy: routing/rtr_routing_records.h.) */
RTR_API RtrT_IGRP_Instance *Rtr_IGRP_Instance_Create(void) noexcept;

/* ---- records: EIGRP ---- */
/* New records with their initial values; never NULL. */
RTR_API RtrT_EIGRP_Process *Rtr_EIGRP_Process_Create(void) noexcept;
RTR_API RtrT_EIGRP_Instance *Rtr_EIGRP_Instance_Create(void) noexcept;
RTR_API RtrT_EIGRP_Network *Rtr_EIGRP_Network_Create(void) noexcept;
RTR_API RtrT_EIGRP_Summary_Info *Rtr_EIGRP_Summary_Info_Create(void) noexcept;
RTR_API RtrT_EIGRP_Neighbor *Rtr_EIGRP_Neighbor_Create(void) noexcept;
RTR_API RtrT_EIGRP_Offset_List *Rtr_EIGRP_Offset_List_Create(void) noexcept;
/* Release a record with everything it owns; NULL is ignored. */
RTR_API void Rtr_EIGRP_Instance_Destroy(RtrT_EIGRP_Instance *instance) noexcept;
RTR_API void Rtr_EIGRP_Network_Destroy(RtrT_EIGRP_Network *network) noexcept;
RTR_API void Rtr_EIGRP_Summary_Info_Destroy(RtrT_EIGRP_Summary_Info *summary) noexcept;
RTR_API void Rtr_EIGRP_Neighbor_Destroy(RtrT_EIGRP_Neighbor *neighbor) noexcept;
/* Sets the router id from dotted text once; later calls keep the first. NULLs are ignored. */
RTR_API void Rtr_EIGRP_Router_Id_Set(RtrT_EIGRP_Instance *instance, const char *router_id_str) noexcept;
/* Replace-unless-equal (exact) copies from the record's string category; NULL records ignored. */
RTR_API void Rtr_EIGRP_VRF_Instance_Name_Set(RtrT_EIGRP_Instance *instance, const char *vrf_name) noexcept;
RTR_API void Rtr_EIGRP_Neighbor_Interface_Set(RtrT_EIGRP_Neighbor *neighbor, const char *interface_name) noexcept;
/* The first network, from the head, with the key's address and mask text (ignoring case; both
 * masks must be present); NULL when none. No reordering; with `remove` true the hit is unlinked
 * (not destroyed) and belongs to the caller. The key is never destroyed. */
RTR_API RtrT_EIGRP_Network *Rtr_EIGRP_Network_Access(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                     const RtrT_EIGRP_Network *eigrp_network_ptr) noexcept;
RTR_API RtrT_EIGRP_Network *Rtr_EIGRP_Network_Access_Core(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                          const RtrT_EIGRP_Network *eigrp_network_ptr,
                                                          VosT_Boolean remove) noexcept;
/* Unlinks and destroys the first match / the last network; nothing when there is none. */
RTR_API void Rtr_EIGRP_Network_Matching_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                       const RtrT_EIGRP_Network *eigrp_network_ptr) noexcept;
RTR_API void Rtr_EIGRP_Network_Curr_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr) noexcept;
/* The first summary of the AS entry matching the key as networks match; it is moved to the end
 * of the list so that the Curr removal acts on it. NULL when none. */
RTR_API RtrT_EIGRP_Summary_Info *Rtr_EIGRP_Summary_Info_Access(RtrT_Interface_EIGRP_AS *eigrp_as_ptr,
                                                               const RtrT_EIGRP_Summary_Info *summary_ptr) noexcept;
RTR_API void Rtr_EIGRP_Summary_Info_Curr_Remove_Destroy(RtrT_Interface_EIGRP_AS *eigrp_as_ptr) noexcept;
/* Offset-list replacement: the first entry whose access list (exact, both present) and
 * direction equal the key's is unlinked and returned (the caller owns it) and the key takes its
 * place at the end of the list. NULL, and the key not inserted, when nothing matches. */
RTR_API RtrT_EIGRP_Offset_List *Rtr_EIGRP_Offset_List_Access(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                             RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept;
RTR_API RtrT_EIGRP_Offset_List *Rtr_EIGRP_Interface_Offset_List_Access(RtrT_Interface_EIGRP *eigrp_intf_ptr,
                                                                       RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept;
/* Unlink and destroy the last offset list; nothing when missing or empty. */
RTR_API void Rtr_EIGRP_Offset_List_Curr_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr) noexcept;
RTR_API void Rtr_EIGRP_Interface_Offset_List_Curr_Remove_Destroy(RtrT_Interface_EIGRP *eigrp_intf_ptr) noexcept;

/* ---- records: IS-IS ---- */
/* A new instance with the profile's defaults, two SPF records and a redistribution record;
 * never NULL. (Destroy: routing/rtr_routing_records.h.) */
RTR_API RtrT_ISIS_Instance *Rtr_ISIS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Unlinks and returns (not destroyed) the first instance whose tag equals the text ignoring
 * case, or the first without a tag for NULL; NULL when none. */
RTR_API RtrT_ISIS_Instance *Rtr_ISIS_Instance_By_Tag_Access_Remove(RtrT_Router_Desc *rtr_desc_ptr,
                                                                   const char *process_id_str) noexcept;
/* Unlinks and destroys the last instance of the description; nothing when none. */
RTR_API void Rtr_ISIS_Instance_Curr_Remove(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The process tag; NULL when not set or for a NULL instance. */
RTR_API char *Rtr_ISIS_Instance_Process_ID_Get(const RtrT_ISIS_Instance *ISIS_instance_ptr) noexcept;
/* Keeps an equal tag (exact); otherwise replaces it; an empty text leaves no tag. */
RTR_API void Rtr_ISIS_Instance_Process_ID_Set(RtrT_ISIS_Instance *ISIS_instance_ptr, const char *process_id_str) noexcept;
/* The redistribution record, made and stored when missing; NULL for a NULL instance. */
RTR_API RtrT_Redistribution *Rtr_ISIS_Instance_Redistribution_Get(RtrT_ISIS_Instance *ISIS_instance_ptr) noexcept;
RTR_API RtrT_ISIS_SPF_Calc_Params *Rtr_ISIS_SPF_Calc_Params_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_ISIS_SPF_Calc_Params_Destroy(RtrT_ISIS_SPF_Calc_Params *spf_ptr) noexcept;
RTR_API RtrT_ISIS_Address_Family *Rtr_ISIS_Address_Family_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_ISIS_Address_Family_Destroy(RtrT_ISIS_Address_Family *af_ptr) noexcept;
/* Summary addresses keyed by address value alone, from the head, no reordering; Remove and
 * Access_Core with remove true unlink the hit (not destroyed). NULL when none. */
RTR_API RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Access(RtrT_ISIS_Instance *isis_ptr,
                                                                            RtrT_Address_Value summary_addr_value) noexcept;
RTR_API RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Remove(RtrT_ISIS_Instance *isis_ptr,
                                                                            RtrT_Address_Value summary_addr_value) noexcept;
RTR_API RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Access_Core(RtrT_ISIS_Instance *isis_ptr,
                                                                                 RtrT_Address_Value summary_addr_value,
                                                                                 VosT_Boolean remove) noexcept;
RTR_API void Rtr_ISIS_Instance_Summary_Address_Destroy(RtrT_ISIS_Summary_Address *sum_addr_ptr) noexcept;
/* NETs keyed by text ignoring case (NULL never matches), from the head, no reordering. */
RTR_API char *Rtr_ISIS_Instance_Net_Access(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr) noexcept;
RTR_API char *Rtr_ISIS_Instance_Net_Remove(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr) noexcept;
RTR_API char *Rtr_ISIS_Instance_Net_Access_Core(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr,
                                                VosT_Boolean remove) noexcept;
RTR_API void Rtr_ISIS_Instance_Net_Curr_Remove(RtrT_ISIS_Instance *isis_ptr) noexcept;
RTR_API void Rtr_ISIS_Instance_Net_Destroy(char *net_str_ptr) noexcept;
/* Per-prefix distances keyed by address and mask, from the head, no reordering. */
RTR_API RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Access(RtrT_ISIS_Instance *isis_ptr,
                                                                                   RtrT_Address_Value ip_address,
                                                                                   RtrT_Address_Value mask) noexcept;
RTR_API RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Remove(RtrT_ISIS_Instance *isis_ptr,
                                                                                   RtrT_Address_Value ip_address,
                                                                                   RtrT_Address_Value mask) noexcept;
RTR_API RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Access_Core(RtrT_ISIS_Instance *isis_ptr,
                                                                                        RtrT_Address_Value ip_address,
                                                                                        RtrT_Address_Value mask,
                                                                                        VosT_Boolean remove) noexcept;
RTR_API void Rtr_ISIS_Instance_Admin_Weight_Curr_Remove(RtrT_ISIS_Instance *isis_ptr) noexcept;

/* ---- records: HSRP ---- */
RTR_API RtrT_Interface_HSRP *Rtr_Interface_HSRP_Create(void) noexcept;
RTR_API RtrT_HSRP_ICMP_Redirects *Rtr_HSRP_ICMP_Redirects_Create(void) noexcept;
RTR_API RtrT_HSRP_Standby_Delay *Rtr_HSRP_Standby_Delay_Create(void) noexcept;
RTR_API RtrT_HSRP_Group *Rtr_HSRP_Group_Create(void) noexcept;
RTR_API RtrT_HSRP_Tracked_Interface *Rtr_HSRP_Tracked_Intf_Create(void) noexcept;
/* Release a record with what it owns; NULL is ignored. */
RTR_API void Rtr_HSRP_ICMP_Redirects_Destroy(RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr) noexcept;
RTR_API void Rtr_HSRP_Standby_Delay_Destroy(RtrT_HSRP_Standby_Delay *standby_delay_ptr) noexcept;
RTR_API void Rtr_HSRP_Group_Destroy(RtrT_HSRP_Group *hsrp_group_ptr) noexcept;
RTR_API void Rtr_HSRP_Tracked_Intf_Destroy(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr) noexcept;
/* The group with that number, appended when missing; NULL for a NULL record. No reordering. */
RTR_API RtrT_HSRP_Group *Rtr_HSRP_Group_By_Number_Get(RtrT_Interface_HSRP *hsrp_intf_ptr, int32_t group_number) noexcept;
/* Replace-unless-equal (exact) copies from the record's string category; NULL texts ignored. */
RTR_API void Rtr_HSRP_Group_Name_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *name_buf) noexcept;
RTR_API void Rtr_HSRP_Group_Auth_Key_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept;
RTR_API void Rtr_HSRP_Group_Auth_Key_Reset(RtrT_HSRP_Group *hsrp_group_ptr) noexcept;
RTR_API void Rtr_HSRP_Group_MAC_Address_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept;
RTR_API void Rtr_HSRP_Group_MAC_Address_Reset(RtrT_HSRP_Group *hsrp_group_ptr) noexcept;
RTR_API void Rtr_HSRP_Tracked_Interface_Name_Set(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr, const char *name_buf) noexcept;
/* Zero-filled texts of length + 1 from the group / tracked-interface string category. */
RTR_API char *Rtr_HSRP_Group_String_Alloc(int32_t length) noexcept;
RTR_API char *Rtr_HSRP_Tracked_Interface_Name_Alloc(int32_t length) noexcept;
/* Removes and destroys the first address with that value (mask ignored); NULL list ignored. */
RTR_API void Rtr_HSRP_Group_Virtual_Addr_Access_Remove(PrgT_List *virtual_ip_addr_lptr,
                                                       RtrT_Address_Value address_value) noexcept;
/* Frees every address of the list; the list stays. NULL ignored. */
RTR_API void Rtr_HSRP_Group_Virtual_Addr_All_Remove(PrgT_List *virtual_ip_addr_lptr) noexcept;
/* The module-wide current group, a cursor for the plugins; NULL at load. */
RTR_API void Rtr_HSRP_Group_Current_Set(RtrT_HSRP_Group *hsrp_group_ptr) noexcept;
RTR_API RtrT_HSRP_Group *Rtr_HSRP_Group_Current_Get(void) noexcept;
/* The interface's record of the description's operational-data list (exact name), appended
 * when missing; NULL for a NULL description or name. */
RTR_API RtrT_Interface_HSRP_Operational_Data *Rtr_Interface_HSRP_Operational_Data_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                      const char *intf_name) noexcept;
/* A new record with a copy of the name and no groups; NULL for a NULL name. */
RTR_API RtrT_Interface_HSRP_Operational_Data *Rtr_Interface_HSRP_Operational_Data_Create(const char *intf_name) noexcept;
/* The group with that number, appended when missing; NULL for a NULL record. */
RTR_API RtrT_HSRP_Group *
Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(RtrT_Interface_HSRP_Operational_Data *hsrp_intf_operational_data_ptr,
                                                int32_t group_number) noexcept;
/* The state code of a status word (exact, whole text): 0 Standby ... 5 Init, 6 anything else. */
RTR_API int32_t Rtr_Interface_HSRP_Operational_Data_State_Get(const char *state_str) noexcept;

#ifdef __cplusplus
}
/* The non-designated routing module's own values of an HSRP group: priority (-1 unset),
 * preemption flag and delay (-1.0 unset). */
void rtr_hsrp_group_nd_values_get(const RtrT_HSRP_Group *group, int32_t *priority, int32_t *preempt,
                                  double *preempt_delay) noexcept;

/* Releases the lists a RIP instance owns (not the record). NULL is ignored. */
void rtr_rip_instance_contents_free(RtrT_RIP_Instance *instance) noexcept;

/* Plugin contract: sizes and offsets pinned on the 64-bit ABI. */
static_assert(sizeof(RtrT_IGRP_Default_Metric) == 48, "plugin contract: default metric");
static_assert(offsetof(RtrT_IGRP_Instance, variance) == 48 && offsetof(RtrT_IGRP_Instance, default_metric) == 88 &&
                  offsetof(RtrT_IGRP_Instance, redistribution) == 176 && offsetof(RtrT_IGRP_Instance, receive_filter) == 208 &&
                  sizeof(RtrT_IGRP_Instance) == 216,
              "plugin contract: RtrT_IGRP_Instance");
static_assert(offsetof(RtrT_EIGRP_Instance, default_metric) == 40 && offsetof(RtrT_EIGRP_Instance, networks) == 128 &&
                  offsetof(RtrT_EIGRP_Instance, send_filter) == 192 && offsetof(RtrT_EIGRP_Instance, vrf_name) == 232 &&
                  offsetof(RtrT_EIGRP_Instance, redistribution_limit) == 248 &&
                  offsetof(RtrT_EIGRP_Instance, named_interfaces) == 280 && sizeof(RtrT_EIGRP_Instance) == 288,
              "plugin contract: RtrT_EIGRP_Instance");
static_assert(sizeof(RtrT_EIGRP_Process) == 16 && sizeof(RtrT_EIGRP_Network) == 24 &&
                  offsetof(RtrT_EIGRP_Network, display_mask_text) == 16 && sizeof(RtrT_EIGRP_Neighbor) == 24 &&
                  sizeof(RtrT_EIGRP_Redistribution_Limit) == 28,
              "plugin contract: EIGRP entries");
static_assert(offsetof(RtrT_ISIS_Instance, level_1) == 24 && offsetof(RtrT_ISIS_Instance, admin_weight) == 120 &&
                  offsetof(RtrT_ISIS_Instance, nets) == 176 && offsetof(RtrT_ISIS_Instance, overload_timeout) == 232 &&
                  offsetof(RtrT_ISIS_Instance, summary_addresses) == 248 &&
                  offsetof(RtrT_ISIS_Instance, passive_interfaces) == 312 &&
                  offsetof(RtrT_ISIS_Instance, dynamic_hostname) == 332 && offsetof(RtrT_ISIS_Instance, spf_level_1) == 368 &&
                  offsetof(RtrT_ISIS_Instance, route_policies_out) == 392 && sizeof(RtrT_ISIS_Instance) == 400,
              "plugin contract: RtrT_ISIS_Instance");
static_assert(sizeof(RtrT_ISIS_SPF_Calc_Params) == 40 && sizeof(RtrT_ISIS_Address_Family) == 48 &&
                  offsetof(RtrT_ISIS_Address_Family, default_originate_policy) == 32 && sizeof(RtrT_ISIS_Summary_Address) == 12 &&
                  sizeof(RtrT_ISIS_Redistribution_Limit) == 16,
              "plugin contract: IS-IS entries");
static_assert(offsetof(RtrT_HSRP_Group, tracked_intf_lptr) == 96 && offsetof(RtrT_HSRP_Group, state) == 120 &&
                  offsetof(RtrT_HSRP_Group, standby_router_priority) == 184 && offsetof(RtrT_HSRP_Group, nd_priority) == 188 &&
                  offsetof(RtrT_HSRP_Group, nd_preempt_delay) == 200 && sizeof(RtrT_HSRP_Group) == 208 &&
                  sizeof(RtrT_HSRP_Tracked_Interface) == 16 && sizeof(RtrT_Interface_HSRP) == 40 &&
                  sizeof(RtrT_HSRP_ICMP_Redirects) == 32 && sizeof(RtrT_HSRP_Standby_Delay) == 24 &&
                  sizeof(RtrT_Interface_HSRP_Operational_Data) == 16,
              "plugin contract: HSRP records");
#endif

#endif
