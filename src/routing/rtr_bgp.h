/* BGP records that the vendor plugins create and fill: the device's BGP record (RtrT_BGP) with
 * its address families, neighbours, VRF routing instances, groups and router-wide settings; the
 * older stand-alone BGP instance with peer groups; the property records shared by both; and the
 * small records they list (networks, aggregates, route-reflector entries, confederation,
 * distances, dampening). The BGP attribute writers read the fields directly.
 *
 * Unset markers: -1 for integers, flags and codes; -2 for the neighbour and flat timers and a
 * prefix limit meaning "no maximum"; -2.0 for session timers held as reals; -1.0 for a default
 * metric value (-2.0 IGP metric, -3.0 minimum IGP metric) and 0.0 for its offset.
 * Address family codes: 1 IPv4, 2 VPNv4, 3 L2VPN, 5 NSAP; type codes: 2 unicast, 3 multicast,
 * 4 tunnel.
 *
 * Every name is an owned text released with prg_mem_free; every "name list" is an owned host
 * list of owned texts. Plugin contract: field order and widths are fixed. */
#ifndef PELLARIN_RTR_BGP_H
#define PELLARIN_RTR_BGP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_redistribution.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Prefix_Admin_Weight RtrT_Prefix_Admin_Weight;

/* ---- property records ---- */

/* Route-target filter (plain allocation); all -1 at creation. */
typedef struct RtrT_BGP_Family_Route_Target {
    int32_t advertise_default; /* flag */
    int32_t external_paths;    /* count */
    int32_t prefix_limit;      /* -1 no limit */
} RtrT_BGP_Family_Route_Target;

/* NetScreen neighbour settings (plain allocation). */
typedef struct RtrT_Netscreen_BGP_Props {
    int32_t weight;                  /* 100 */
    int32_t med;                     /* 0 */
    int32_t advertise_default_route; /* switches: 0 off, other on */
    int32_t force_reconnect;
    int32_t reflector_client;
    int32_t reject_default_route;
    int32_t send_community;
    int32_t remove_private_as;
    char *local_ip;
    char *outgoing_intf;
    char *source_intf;
    char *in_route_map;
    char *out_route_map;
    char *peer_group_name;
    char *md5_auth;
    int32_t further_int; /* carried */
} RtrT_Netscreen_BGP_Props;

/* Maximum-prefix settings (pooled; freed by its holder with prg_mem_free). */
typedef struct RtrT_BGP_MaxPrefix {
    int32_t max_prefixes;
    int32_t threshold;
    int32_t warning_only;
} RtrT_BGP_MaxPrefix;

/* Session settings of a neighbour, session group or neighbour group (pooled). */
typedef struct RtrT_BGP_Session_Properties {
    char *password;
    char *update_source;
    char *description;
    char *key_chain;
    PrgT_List *use_lptr;           /* session templates (uses_templates) or groups used */
    double min_route_adv_interval; /* seconds; -1.0 not configured */
    double hold_time;              /* seconds; -2.0 not configured */
    double connect_retry;          /* seconds; -2.0 not configured */
    double keepalive;              /* seconds; -2.0 not configured */
    int32_t uses_templates;
    int32_t ebgp_multihop; /* 2..255 hop count, -1 not configured, other no multihop */
    int32_t local_as;
    int32_t password_type; /* -1, 0 clear text, other encrypted */
    int32_t shutdown;      /* -1, 1 shut down, other not */
    int32_t remote_as;     /* -1 not configured */
    int32_t dscp;
    int32_t precedence;
    int32_t send_community;         /* -1, 0 none, 1 both, 2 standard, other extended only */
    int32_t route_reflector_client; /* flag */
    char *cluster_id;
    char *ipsec_assoc;
    int32_t export_policies_to_vpns;                /* flag */
    int32_t password_disable;                       /* -1 not configured, 1 a group's password is not used */
    RtrT_BGP_Family_Route_Target *route_target_ptr; /* owned */
    double default_metric_value;
    double default_metric_offset;
} RtrT_BGP_Session_Properties;

/* Per-address-family settings (pooled); keyed by (af, af_type, vrf_name). */
typedef struct RtrT_BGP_AF_Properties {
    int32_t af;
    int32_t af_type;
    char *vrf_name;
    char *default_originate_route_map;
    char *prefix_list_in;
    char *outbound_route_filter;
    char *site_of_origin;
    PrgT_List *use_lptr; /* AF groups used */
    PrgT_List *in_policy_lptr;
    PrgT_List *out_policy_lptr;
    double max_prefix;
    int32_t default_originate;       /* flag */
    int32_t next_hop_self;           /* -1, nonzero on */
    int32_t route_reflector_client;  /* flag */
    int32_t send_community;          /* coded as in the session settings */
    int32_t send_community_ebgp;     /* flag */
    int32_t send_ext_community_ebgp; /* flag */
    int32_t soft_reconfig_inbound;   /* flag */
    int32_t warning_only;            /* flag */
    int32_t threshold;               /* percent */
    int32_t weight;
    int32_t allow_own_as;       /* -1 not configured */
    int32_t as_override;        /* flag */
    int32_t next_hop_unchanged; /* flag */
    char *send_prefix_list;
    char *receive_prefix_list;
    char *further_filter_name;      /* carried */
    int32_t advertisement_interval; /* carried */
    char *receive_path_list;
    char *send_path_list;
    int32_t config_bitmap;
} RtrT_BGP_AF_Properties;

/* Neighbour-level settings, embedded in every neighbour. */
typedef struct RtrT_BGP_Neighbor_Properties {
    int32_t ebgp_multihop; /* >1 hop count, 0/1 none, -1 not configured */
    int32_t next_hop_self; /* -1, 1 on, other off */
    char *update_source;
    int32_t export_policies_to_vpns;                /* flag */
    RtrT_BGP_Family_Route_Target *route_target_ptr; /* owned */
    int32_t prefix_limit;                           /* -1 not configured, -2 no maximum */
    int32_t prefix_threshold;                       /* percent */
    int32_t warning_only;                           /* flag */
    int32_t keepalive;                              /* seconds; -2 not configured */
    int32_t hold_time;                              /* seconds; -2 not configured */
    int32_t connect_retry;                          /* seconds */
    int32_t scan_interval;                          /* carried */
    int32_t as_override;                            /* flag */
    int32_t min_route_adv_interval;                 /* seconds; -1 not configured */
    int32_t version;                                /* carried */
    int32_t speaker_id;
    double default_metric_value;
    double default_metric_offset;
    char *ipsec_assoc;
    char *description;
    RtrT_BGP_Session_Properties *session_props_ptr; /* owned */
    PrgT_List *af_props_lptr;                       /* RtrT_BGP_AF_Properties, owned */
    PrgT_List *use_lptr;                            /* templates (uses_templates) or neighbour groups used */
    int32_t config_bitmap;
    int32_t further_setting; /* 1 = inherit */
    int32_t uses_templates;
    RtrT_Netscreen_BGP_Props *netscreen_props_ptr; /* owned */
} RtrT_BGP_Neighbor_Properties;

/* The older flat property set embedded in every BGP instance and peer group. */
typedef struct RtrT_BGP_Props {
    int32_t remote_as;
    int32_t send_community; /* flag */
    int32_t ebgp_multihop;
    int32_t keepalive; /* -2 not configured */
    int32_t holdtime;  /* -2 not configured */
    int32_t connect_retry;
    int32_t scantime;
    int32_t advertisement_interval;
    int32_t min_as_orig_interval;
    int32_t scan_interval;
    int32_t next_hop_self;
    int32_t max_prefixes;
    int32_t threshold;
    int32_t warning_only; /* flag */
    int32_t weight;
    int32_t version;
    int32_t outdelay;
    PrgT_List *import_policy_lptr; /* name list */
    PrgT_List *export_policy_lptr; /* name list */
    int64_t further_64_1;
    int64_t further_64_2;
    char *further_name_1;
    char *further_name_2;
    int32_t further_int;
    int32_t route_reflector_client; /* flag */
    int32_t redist_default;         /* flag */
    int32_t distance_external;
    int32_t distance_internal;
    int32_t distance_local;
    char *update_source;
    int32_t default_originate;
    int64_t further_64_3;
    int32_t as_override;                            /* flag */
    int32_t export_policies_to_vpns;                /* flag */
    RtrT_BGP_Family_Route_Target *route_target_ptr; /* owned */
    char *further_name_3;
    char *further_name_4;
    char *further_name_5;
    RtrT_BGP_Session_Properties *session_props_ptr; /* owned */
    RtrT_BGP_AF_Properties *af_props_ptr;           /* owned */
    PrgT_List *further_lptr;                        /* owned, elements released with prg_mem_free */
    RtrT_Netscreen_BGP_Props *netscreen_props_ptr;  /* owned */
} RtrT_BGP_Props;

/* ---- networks, aggregates, route reflection, confederation ---- */

#define RTRC_BGP_NETWORK_NO_MASK 0xFEFEFEFEu

typedef struct RtrT_BGP_Network {
    RtrT_Address_Value network;
    uint32_t mask; /* RTRC_BGP_NETWORK_NO_MASK: given without a mask */
    int32_t weight;
    int32_t backdoor;           /* flag */
    int32_t weight_configured;  /* flag */
    RtrT_Policy *route_map_ptr; /* reference, not owned */
    char *further_name;         /* carried */
} RtrT_BGP_Network;

typedef struct RtrT_BGP_Addr_Aggregation {
    RtrT_Address_Value address;
    uint32_t mask;
    int32_t advertise_mode;        /* 1 AS-set, 2 summary only, 3 both, other none */
    RtrT_Policy *suppress_map_ptr; /* references, not owned */
    RtrT_Policy *advertise_map_ptr;
    RtrT_Policy *attribute_map_ptr;
    RtrT_Policy *route_policy_ptr;
} RtrT_BGP_Addr_Aggregation;

typedef struct RtrT_BGP_Route_Reflector {
    char *group_name;
    char *cluster_id;
    int32_t client_to_client; /* 1 enabled */
    PrgT_List *client_lptr;   /* name list */
} RtrT_BGP_Route_Reflector;

typedef struct RtrT_BGP_Confederation {
    int32_t id;           /* -1 none */
    PrgT_List *peer_lptr; /* peer AS numbers as texts, owned */
} RtrT_BGP_Confederation;

typedef struct RtrT_BGP_Distance {
    int32_t external;
    int32_t internal;
    int32_t local;
} RtrT_BGP_Distance;

typedef struct RtrT_BGP_Dampening {
    int32_t half_life; /* -1 not configured */
    int32_t reuse;
    int32_t suppress;
    int32_t max_suppress_time;
    PrgT_List *route_policy_lptr; /* name list; NULL until filled */
} RtrT_BGP_Dampening;

/* ---- neighbours, peer groups, groups ---- */

typedef struct RtrT_BGP_Neighbor {
    RtrT_Address_Value address;
    int32_t remote_as; /* -1 not configured */
    char *peer_group_name;
    char *password;
    RtrT_BGP_Neighbor_Properties props;
} RtrT_BGP_Neighbor;

typedef struct RtrT_BGP_Peer_Group {
    char *name;
    char *description;
    int32_t group_setting; /* carried */
    RtrT_BGP_Props props;
    PrgT_List *neighbor_lptr; /* RtrT_BGP_Neighbor, owned */
    int32_t group_flag;       /* carried */
} RtrT_BGP_Peer_Group;

typedef struct RtrT_BGP_AF_Group {
    char *name;
    RtrT_BGP_AF_Properties *af_props_ptr; /* owned */
} RtrT_BGP_AF_Group;

typedef struct RtrT_BGP_Session_Group {
    char *name;
    RtrT_BGP_Session_Properties *session_props_ptr; /* owned */
} RtrT_BGP_Session_Group;

typedef struct RtrT_BGP_Neighbor_Group {
    char *name;
    PrgT_List *af_props_lptr;                       /* RtrT_BGP_AF_Properties, owned */
    PrgT_List *use_lptr;                            /* name list */
    RtrT_BGP_Session_Properties *session_props_ptr; /* owned */
    RtrT_Netscreen_BGP_Props *netscreen_props_ptr;  /* owned */
} RtrT_BGP_Neighbor_Group;

typedef struct RtrT_BGP_Groups {
    int32_t templates;              /* nonzero: session/neighbour templates; 0: groups */
    int32_t peer_groups;            /* with templates: the last this many neighbour groups are peer groups */
    PrgT_List *af_group_lptr;       /* RtrT_BGP_AF_Group, owned; NULL until made */
    PrgT_List *session_group_lptr;  /* RtrT_BGP_Session_Group, owned */
    PrgT_List *neighbor_group_lptr; /* RtrT_BGP_Neighbor_Group, owned */
} RtrT_BGP_Groups;

/* ---- the device's BGP record ---- */

typedef struct RtrT_BGP_Best_Path {
    int32_t always_compare_med;
    int32_t ignore_as_path;
    int32_t compare_router_id;
    int32_t further_flag; /* carried */
    int32_t missing_med_as_worst;
    int32_t med_confed;
    int32_t ignore_cost_community;
} RtrT_BGP_Best_Path;

typedef struct RtrT_BGP_Global_Props {
    RtrT_BGP_Confederation confederation; /* ID and peers */
    int32_t keepalive;
    int32_t hold_time;
    int32_t connect_retry;
    int32_t scan_time;
    char *send_distribute_list;
    char *receive_distribute_list;
    RtrT_BGP_Best_Path *best_path_ptr; /* owned */
    int32_t *graceful_restart_ptr;     /* owned; NULL not configured */
    char *further_name_1;
    char *cluster_id;
    char *further_name_2;
    char *update_source;
    double default_local_pref; /* -1.0 not configured */
    double default_metric_value;
    double default_metric_offset;
    int32_t failure_detection_mode; /* 1 fast external fallover, 0 timer */
    int32_t redistribute_internal;
    int32_t default_info_originate;
    int32_t min_route_adv_interval;
    int32_t min_as_orig_interval;
    double nh_trigger_delay; /* below 0 not configured */
    int32_t further_int_1;
    int32_t distributed_speaker_id;
    int32_t label_alloc_mode; /* -1, 0 per CE, other per prefix */
    int32_t further_int_2;
    RtrT_BGP_Neighbor_Group *neighbor_group_ptr; /* owned */
    int32_t further_flag_1;
    int32_t further_flag_2;
    int32_t further_int_3;
    PrgT_List *in_policy_lptr;  /* name list */
    PrgT_List *out_policy_lptr; /* name list */
    int32_t as_path_loop_check;
} RtrT_BGP_Global_Props;

typedef struct RtrT_BGP_Global_AF_Properties {
    RtrT_BGP_Dampening dampening;
    PrgT_List *network_lptr;         /* RtrT_BGP_Network, owned; NULL until made */
    PrgT_List *admin_weight_lptr;    /* RtrT_Prefix_Admin_Weight, owned */
    PrgT_List *aggregate_lptr;       /* RtrT_BGP_Addr_Aggregation, owned */
    RtrT_Redistribution *redist_ptr; /* owned */
    char *further_name;
    char *nh_route_policy;
    char *allocate_label;
    char *retain_route_target;
    double nh_trigger_delay_critical;
    double nh_trigger_delay_non_critical;
    int32_t synchronization;
    int32_t multipath_threshold; /* 1..8 meaningful */
    int32_t admin_weight_ebgp;
    int32_t admin_weight_ibgp;
    int32_t admin_weight_local;
    int32_t auto_summary;
    int32_t client_to_client;
    int32_t scan_period;
    int32_t default_info_originate;
} RtrT_BGP_Global_AF_Properties;

typedef struct RtrT_BGP_Address_Family {
    int32_t af;
    int32_t af_type;
    char *vrf_name;
    RtrT_BGP_Global_AF_Properties *global_af_props_ptr; /* owned */
} RtrT_BGP_Address_Family;

typedef struct RtrT_BGP_Routing_Instance {
    char *name;                              /* VRF name */
    RtrT_BGP_Global_Props *global_props_ptr; /* owned */
} RtrT_BGP_Routing_Instance;

typedef struct RtrT_BGP {
    int32_t further_int;                     /* carried */
    int32_t status;                          /* 1 enabled */
    PrgT_List *af_lptr;                      /* RtrT_BGP_Address_Family, owned */
    PrgT_List *neighbor_lptr;                /* RtrT_BGP_Neighbor, owned */
    PrgT_List *routing_instance_lptr;        /* RtrT_BGP_Routing_Instance, owned; NULL until made */
    RtrT_BGP_Groups *groups_ptr;             /* owned */
    RtrT_BGP_Global_Props *global_props_ptr; /* owned */
    PrgT_String_Hash_Table *keyed_lists_ptr; /* items: owned host lists of owned texts */
} RtrT_BGP;

/* ---- the stand-alone BGP instance ---- */

typedef struct RtrT_BGP_Instance {
    int32_t further_flag_1;
    int32_t local_preference;
    int32_t default_metric;
    int32_t max_paths;
    int32_t further_flag_2;
    int32_t autosummary;
    int32_t synchronization;
    int32_t compare_med;
    int32_t med_confed;
    int32_t deterministic_med;
    int32_t compare_router_id;
    int32_t ignore_as_path;
    int32_t further_best_path_flag;
    int32_t missing_med_as_best;
    PrgT_List *network_lptr;    /* RtrT_BGP_Network, owned */
    PrgT_List *peer_group_lptr; /* RtrT_BGP_Peer_Group, owned */
    RtrT_BGP_Props props;
    PrgT_List *route_reflector_lptr; /* RtrT_BGP_Route_Reflector, owned */
    RtrT_BGP_Confederation confederation;
    int32_t fast_fallover;
    int32_t redist_default;
    RtrT_Redistribution *redist_ptr; /* owned */
    int32_t admin_distance_ebgp;
    int32_t admin_distance_ibgp;
    PrgT_List *admin_weight_lptr; /* RtrT_Prefix_Admin_Weight, owned */
    PrgT_List *aggregate_lptr;    /* RtrT_BGP_Addr_Aggregation, owned */
    int32_t default_info_originate;
    char *vrf_name;
    int32_t further_int_1;
    int32_t further_int_2;
    int32_t further_int_3;
    RtrT_BGP_Dampening dampening;
    RtrT_BGP_Distance distance;
} RtrT_BGP_Instance;

/* ---- property records ---- */
RTR_API RtrT_BGP_Session_Properties *Rtr_BGP_Session_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Session_Properties_Destroy(RtrT_BGP_Session_Properties *session_ptr) noexcept;
RTR_API RtrT_BGP_AF_Properties *Rtr_BGP_AF_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_AF_Properties_Destroy(RtrT_BGP_AF_Properties *af_ptr) noexcept;
/* Stores a copy of `name` as the neighbour properties' update source (NULL clears). */
RTR_API void Rtr_BGP_Properties_Update_Source_Set(RtrT_BGP_Neighbor_Properties *props_ptr, const char *name) noexcept;
RTR_API char *Rtr_BGP_Properties_Update_Source_Get(RtrT_BGP_Props *props_ptr) noexcept;
RTR_API RtrT_BGP_Family_Route_Target *Rtr_BGP_Properties_Family_Route_Target_Create(void) noexcept;
RTR_API RtrT_Netscreen_BGP_Props *Rtr_Netscreen_BGP_Props_Create(void) noexcept;
RTR_API void Rtr_Netscreen_BGP_Props_Copy(const RtrT_Netscreen_BGP_Props *src_ptr, RtrT_Netscreen_BGP_Props *dst_ptr) noexcept;
RTR_API void Rtr_Netscreen_BGP_Props_Destroy(RtrT_Netscreen_BGP_Props *ns_ptr) noexcept;
RTR_API RtrT_BGP_MaxPrefix *Rtr_BGP_MaxPrefix_Create(void) noexcept;
RTR_API char *rtr_bgp_neighbor_string_alloc(size_t length) noexcept;

/* ---- networks, aggregates, route reflection, confederation ---- */
RTR_API RtrT_BGP_Network *Rtr_BGP_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Network_Destroy(RtrT_BGP_Network *network_ptr) noexcept;
/* First network of the list with the address and mask (an empty mask text finds networks given
 * without a mask); the hit is moved to the end of the list. NULL list or no match: NULL. */
RTR_API RtrT_BGP_Network *Rtr_BGP_Network_Access(PrgT_List *network_lptr, const char *addr_str, const char *mask_str) noexcept;
RTR_API void Rtr_BGP_Network_Curr_Remove(PrgT_List *network_lptr) noexcept;
RTR_API RtrT_BGP_Addr_Aggregation *Rtr_BGP_Addr_Aggregation_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Addr_Aggregation_Destroy(RtrT_BGP_Addr_Aggregation *aggr_ptr) noexcept;
RTR_API RtrT_BGP_Addr_Aggregation *Rtr_BGP_Addr_Aggregation_By_Addr_Access(RtrT_BGP_Address_Family *af_ptr, const char *addr_str,
                                                                           const char *mask_str) noexcept;
RTR_API void Rtr_BGP_Addr_Aggregation_Curr_Remove(RtrT_BGP_Address_Family *af_ptr) noexcept;
RTR_API RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Reflector_Entry_Create(const char *group_name,
                                                                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Route_Refl_Cluster_ID_Set(RtrT_BGP_Route_Reflector *rr_ptr, const char *cluster_id) noexcept;
RTR_API void Rtr_BGP_Route_Refl_Client_Set(RtrT_BGP_Route_Reflector *rr_ptr, const char *client) noexcept;
RTR_API void Rtr_BGP_Route_Refl_Client_Add_Unique(RtrT_BGP_Route_Reflector *rr_ptr, const char *client) noexcept;
RTR_API void Rtr_BGP_Route_Reflector_Destroy(RtrT_BGP_Route_Reflector *rr_ptr) noexcept;
/* Removes one peer (ignoring case) per given text; NULL peers: all peers and the list. */
RTR_API void Rtr_BGP_Confederation_Peers_Remove(RtrT_BGP_Confederation *confed_ptr, PrgT_List *peer_lptr) noexcept;

/* ---- neighbours, peer groups, groups ---- */
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Neighbor_Destroy(RtrT_BGP_Neighbor *neighbor_ptr) noexcept;
RTR_API void Rtr_BGP_Neighbor_Description_Set(RtrT_BGP_Neighbor *neighbor_ptr, const char *text) noexcept;
RTR_API void Rtr_BGP_Neighbor_AS_Override_Enable(RtrT_BGP_Neighbor *neighbor_ptr) noexcept;
/* Get or add: the last neighbour of the peer group with the address, else a new one appended. */
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_By_Address_Get(RtrT_BGP_Peer_Group *pg_ptr, const char *addr_str,
                                                           RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Peergroup_Neighbor_by_address_access(RtrT_BGP_Peer_Group *pg_ptr,
                                                                        const char *addr_str) noexcept;
RTR_API RtrT_BGP_Peer_Group *Rtr_BGP_Peergroup_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Peergroup_Name_Set(RtrT_BGP_Peer_Group *pg_ptr, const char *name) noexcept;
RTR_API void Rtr_BGP_Peergroup_Description_Set(RtrT_BGP_Peer_Group *pg_ptr, const char *text) noexcept;
RTR_API void Rtr_BGP_Peergroup_Destroy(RtrT_BGP_Peer_Group *pg_ptr) noexcept;
RTR_API RtrT_BGP_Groups *Rtr_BGP_Groups_Create(void) noexcept;
RTR_API void Rtr_BGP_Groups_Destroy(RtrT_BGP_Groups *groups_ptr) noexcept;
RTR_API RtrT_BGP_AF_Group *Rtr_BGP_AF_Group_Create(void) noexcept;
RTR_API RtrT_BGP_Session_Group *Rtr_BGP_Session_Group_Create(void) noexcept;
RTR_API RtrT_BGP_Neighbor_Group *Rtr_BGP_Neighbor_Group_Create(void) noexcept;
RTR_API void Rtr_BGP_AF_Group_Destroy(RtrT_BGP_AF_Group *group_ptr) noexcept;
RTR_API void Rtr_BGP_Session_Group_Destroy(RtrT_BGP_Session_Group *group_ptr) noexcept;
RTR_API void Rtr_BGP_Neighbor_Group_Destroy(RtrT_BGP_Neighbor_Group *group_ptr) noexcept;

/* ---- the device's BGP record ---- */
RTR_API RtrT_BGP *Rtr_BGP_Create(void) noexcept;
RTR_API void Rtr_BGP_Destroy(RtrT_BGP *bgp) noexcept;
RTR_API void Rtr_BGP_Instances_Destroy(RtrT_BGP *bgp) noexcept;
RTR_API void Rtr_BGP_Address_Families_Destroy(RtrT_BGP *bgp) noexcept;
RTR_API void Rtr_BGP_Neighbors_Destroy(RtrT_BGP *bgp) noexcept;
RTR_API RtrT_BGP_Global_Props *Rtr_BGP_Global_Props_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Global_Props_Destroy(RtrT_BGP_Global_Props *gp_ptr) noexcept;
RTR_API RtrT_BGP_Best_Path *Rtr_BGP_Best_Path_Create(RtrT_BGP_Global_Props *gp_ptr,
                                                     RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_BGP_Address_Family *Rtr_BGP_Address_Family_Create(void) noexcept;
RTR_API void Rtr_BGP_Address_Family_Destroy(RtrT_BGP_Address_Family *af_ptr) noexcept;
RTR_API RtrT_BGP_Global_AF_Properties *Rtr_BGP_Global_AF_Props_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Global_AF_Props_Destroy(RtrT_BGP_Global_AF_Properties *gaf_ptr) noexcept;
RTR_API RtrT_BGP_Routing_Instance *Rtr_BGP_Routing_Instance_Create(void) noexcept;
RTR_API void Rtr_BGP_Routing_Instance_Destroy(RtrT_BGP_Routing_Instance *ri_ptr) noexcept;
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_by_address_access(RtrT_BGP *bgp, const char *addr_str) noexcept;
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_by_peer_group_access(RtrT_BGP *bgp, const char *peer_group) noexcept;

/* ---- the stand-alone BGP instance ---- */
RTR_API RtrT_BGP_Instance *Rtr_BGP_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Instance_Destroy(RtrT_BGP_Instance *instance) noexcept;
RTR_API void Rtr_BGP_VRF_Instance_Name_Set(RtrT_BGP_Instance *instance, const char *name) noexcept;
RTR_API RtrT_Redistribution *Rtr_BGP_Instance_Redistribution_Get(RtrT_BGP_Instance *instance) noexcept;
RTR_API RtrT_BGP_Peer_Group *Rtr_BGP_Peergroup_By_Name_Get(RtrT_BGP_Instance *instance, const char *name,
                                                           RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API RtrT_BGP_Peer_Group *Rtr_BGP_Instance_Peergroup_by_name_access(RtrT_BGP_Instance *instance, const char *name) noexcept;
RTR_API RtrT_BGP_Peer_Group *Rtr_BGP_Instance_Peer_Group_by_neighbor_address_access(RtrT_BGP_Instance *instance,
                                                                                    const char *addr_str) noexcept;
RTR_API RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Refl_Cluster_ID_Get(RtrT_BGP_Instance *instance, const char *cluster_id) noexcept;
RTR_API RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Refl_Group_Get(RtrT_BGP_Instance *instance, const char *group) noexcept;

/* ---- copies and merges (a member keeps every field the configuration set; fields still at
 * their vendor default or unset marker take the group's value) ---- */
/* overwrite 1: the destination becomes a copy of the source (address, remote AS, description,
 * properties); any other value merges the source into the destination, keeping its address. */
RTR_API void Rtr_BGP_Neighbor_Copy(RtrT_BGP_Neighbor *dst_ptr, const RtrT_BGP_Neighbor *src_ptr,
                                   RtrT_Default_Values_Vendor_Os_Type vendor_os, int32_t overwrite) noexcept;
RTR_API RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_Copy_Get(const RtrT_BGP_Neighbor *src_ptr) noexcept;
RTR_API void Rtr_BGP_Peergroup_Copy(RtrT_BGP_Peer_Group *dst_ptr, const RtrT_BGP_Peer_Group *src_ptr, int32_t copy_neighbors,
                                    RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Instance_Copy(RtrT_BGP_Instance *dst_ptr, const RtrT_BGP_Instance *src_ptr, int32_t copy_children,
                                   int32_t vpnv4_instance, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Instance_Copy_Global_Props(RtrT_BGP_Instance *dst_ptr, const RtrT_BGP_Instance *src_ptr,
                                                int32_t vpnv4_instance, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Properties_Copy(RtrT_BGP_Props *dst_ptr, const RtrT_BGP_Props *src_ptr) noexcept;
RTR_API RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Reflector_Copy_Create(const RtrT_BGP_Route_Reflector *src_ptr,
                                                                      RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_BGP_Confederation_Copy(RtrT_BGP_Confederation *dst_ptr, const RtrT_BGP_Confederation *src_ptr) noexcept;
RTR_API void Rtr_BGP_Distance_Copy(RtrT_BGP_Distance *dst_ptr, const RtrT_BGP_Distance *src_ptr) noexcept;
RTR_API void Rtr_BGP_Dampening_Copy(RtrT_BGP_Dampening *dst_ptr, const RtrT_BGP_Dampening *src_ptr) noexcept;
/* Kept for plugins that call it after parsing; it has no effect. */
RTR_API void Rtr_BGP_Properties_Template_Apply_Postparse(void *dst_ptr, const void *src_ptr) noexcept;

#ifdef __cplusplus
}

/* Used by the BGP record code itself; exported for plugins that drop a group by name. */
extern "C" RTR_API void Rtr_BGP_Instance_Destroy_Peer_Group(RtrT_BGP_Instance *instance, const char *name) noexcept;
void rtr_BGP_instance_neighbor_by_address_remove(RtrT_BGP_Instance *instance, const char *addr_str) noexcept;
void rtr_BGP_neighbor_properties_initialize(RtrT_BGP_Neighbor_Properties *props_ptr,
                                            RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RtrT_BGP_Neighbor_Properties *rtr_BGP_neighbor_properties_create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
void rtr_BGP_neighbor_properties_contents_free(RtrT_BGP_Neighbor_Properties *props_ptr) noexcept;
void rtr_BGP_properties_initialize(RtrT_BGP_Props *props_ptr, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
void rtr_BGP_properties_contents_free(RtrT_BGP_Props *props_ptr) noexcept;
char *rtr_BGP_properties_string_alloc(size_t length) noexcept;
char *rtr_BGP_instance_string_alloc(size_t length) noexcept;
char *rtr_BGP_peergroup_string_alloc(size_t length) noexcept;
void rtr_peergroup_neighbor_list_destroy(PrgT_List *neighbor_lptr) noexcept;
RtrT_BGP_AF_Properties *rtr_BGP_neighbor_af_props_access(RtrT_BGP_Neighbor_Properties *props_ptr,
                                                         const RtrT_BGP_AF_Properties *key_ptr) noexcept;

extern "C" RTR_API void Rtr_BGP_Network_Copy(RtrT_BGP_Network *dst_ptr, const RtrT_BGP_Network *src_ptr) noexcept;
extern "C" RTR_API void Rtr_BGP_Addr_Aggregation_Copy(RtrT_BGP_Addr_Aggregation *dst_ptr,
                                                      const RtrT_BGP_Addr_Aggregation *src_ptr) noexcept;
/* Deep copies of neighbour, session and address-family properties: the destination's fields
 * are overwritten by the source's. False when an allocation failed; the destination then holds
 * what was copied (a field whose copy failed is empty) and stays the caller's to release. */
bool rtr_BGP_neighbor_properties_copy(RtrT_BGP_Neighbor_Properties *dst_ptr,
                                      const RtrT_BGP_Neighbor_Properties *src_ptr) noexcept;
/* A new copy of the properties; NULL when an allocation failed (nothing is kept). */
RtrT_BGP_Neighbor_Properties *rtr_BGP_neighbor_properties_copy_get(const RtrT_BGP_Neighbor_Properties *src_ptr) noexcept;
bool rtr_BGP_session_properties_copy(RtrT_BGP_Session_Properties *dst_ptr, const RtrT_BGP_Session_Properties *src_ptr) noexcept;
bool rtr_BGP_af_props_copy(RtrT_BGP_AF_Properties *dst_ptr, const RtrT_BGP_AF_Properties *src_ptr) noexcept;
void rtr_BGP_neighbor_properties_merge(RtrT_BGP_Neighbor_Properties *member_ptr, const RtrT_BGP_Neighbor_Properties *group_ptr,
                                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
void rtr_BGP_session_properties_merge(RtrT_BGP_Session_Properties *member_ptr, const RtrT_BGP_Session_Properties *group_ptr,
                                      RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
void rtr_BGP_af_props_merge(RtrT_BGP_AF_Properties *member_ptr, const RtrT_BGP_AF_Properties *group_ptr,
                            RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
PrgT_List *rtr_BGP_policy_list_copy_get(const PrgT_List *name_lptr) noexcept;
PrgT_List *rtr_BGP_use_group_list_copy_get(const PrgT_List *name_lptr) noexcept;
PrgT_List *rtr_BGP_af_props_list_copy_get(const PrgT_List *af_lptr) noexcept;

static_assert(sizeof(RtrT_BGP_Family_Route_Target) == 12, "plugin contract");
static_assert(sizeof(RtrT_Netscreen_BGP_Props) == 96, "plugin contract");
static_assert(sizeof(RtrT_BGP_MaxPrefix) == 12, "plugin contract");
static_assert(sizeof(RtrT_BGP_AF_Group) == 16 && offsetof(RtrT_BGP_AF_Group, af_props_ptr) == 8, "plugin contract");
static_assert(sizeof(RtrT_BGP_Session_Group) == 16 && offsetof(RtrT_BGP_Session_Group, session_props_ptr) == 8,
              "plugin contract");
static_assert(sizeof(RtrT_BGP_Routing_Instance) == 16 && offsetof(RtrT_BGP_Routing_Instance, global_props_ptr) == 8,
              "plugin contract");
static_assert(offsetof(RtrT_BGP_Session_Properties, min_route_adv_interval) == 40, "plugin contract");
static_assert(offsetof(RtrT_BGP_Session_Properties, cluster_id) == 112, "plugin contract");
/* password_disable fills the 4 bytes that aligned route_target_ptr before it came: no offset moves. */
static_assert(offsetof(RtrT_BGP_Session_Properties, password_disable) == 132 &&
                  offsetof(RtrT_BGP_Session_Properties, route_target_ptr) == 136,
              "plugin contract");
static_assert(sizeof(RtrT_BGP_Session_Properties) == 160, "plugin contract");
static_assert(offsetof(RtrT_BGP_AF_Properties, max_prefix) == 72, "plugin contract");
static_assert(offsetof(RtrT_BGP_AF_Properties, send_prefix_list) == 136, "plugin contract");
static_assert(sizeof(RtrT_BGP_AF_Properties) == 192, "plugin contract");
static_assert(offsetof(RtrT_BGP_Neighbor_Properties, route_target_ptr) == 24, "plugin contract");
static_assert(offsetof(RtrT_BGP_Neighbor_Properties, default_metric_value) == 80, "plugin contract");
static_assert(sizeof(RtrT_BGP_Neighbor_Properties) == 160, "plugin contract");
static_assert(offsetof(RtrT_BGP_Props, import_policy_lptr) == 72, "plugin contract");
static_assert(offsetof(RtrT_BGP_Props, update_source) == 144, "plugin contract");
static_assert(sizeof(RtrT_BGP_Props) == 240, "plugin contract");
static_assert(sizeof(RtrT_BGP_Network) == 40, "plugin contract");
static_assert(sizeof(RtrT_BGP_Addr_Aggregation) == 48, "plugin contract");
static_assert(sizeof(RtrT_BGP_Route_Reflector) == 32, "plugin contract");
static_assert(sizeof(RtrT_BGP_Confederation) == 16, "plugin contract");
static_assert(sizeof(RtrT_BGP_Distance) == 12, "plugin contract");
static_assert(sizeof(RtrT_BGP_Dampening) == 24, "plugin contract");
static_assert(offsetof(RtrT_BGP_Neighbor, props) == 24, "plugin contract");
static_assert(sizeof(RtrT_BGP_Neighbor) == 184, "plugin contract");
static_assert(offsetof(RtrT_BGP_Peer_Group, props) == 24, "plugin contract");
static_assert(sizeof(RtrT_BGP_Peer_Group) == 280, "plugin contract");
static_assert(sizeof(RtrT_BGP_Groups) == 32, "plugin contract");
static_assert(sizeof(RtrT_BGP_Neighbor_Group) == 40, "plugin contract");
static_assert(sizeof(RtrT_BGP_Best_Path) == 28, "plugin contract");
static_assert(offsetof(RtrT_BGP_Global_Props, keepalive) == 16, "plugin contract");
static_assert(offsetof(RtrT_BGP_Global_Props, default_local_pref) == 96, "plugin contract");
static_assert(sizeof(RtrT_BGP_Global_Props) == 216, "plugin contract");
static_assert(offsetof(RtrT_BGP_Global_AF_Properties, network_lptr) == 24, "plugin contract");
static_assert(sizeof(RtrT_BGP_Global_AF_Properties) == 144, "plugin contract");
static_assert(sizeof(RtrT_BGP_Address_Family) == 24, "plugin contract");
static_assert(sizeof(RtrT_BGP) == 56, "plugin contract");
static_assert(offsetof(RtrT_BGP_Instance, props) == 72, "plugin contract");
static_assert(offsetof(RtrT_BGP_Instance, dampening) == 408, "plugin contract");
static_assert(sizeof(RtrT_BGP_Instance) == 448, "plugin contract");
#endif

#endif
