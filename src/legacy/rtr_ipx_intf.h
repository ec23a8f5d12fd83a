/* The IPX interface records (one per device interface or subinterface with IPX settings, taking
 * name and state from the interface it refers to) and the RIP, SAP and EIGRP records, both the
 * processes of the IPX instance and the per-interface settings. Plain allocations released with
 * the host's general free; texts are private copies of the caller's words. Included by
 * legacy/rtr_ipx.h, which declares the functions of the instance and the filters. */
#ifndef PELLARIN_RTR_IPX_INTF_H
#define PELLARIN_RTR_IPX_INTF_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_IPX_ACL_Filter RtrT_IPX_ACL_Filter;
typedef struct RtrT_IPX_SAP_Filter RtrT_IPX_SAP_Filter;
typedef struct RtrT_IPX_Rte_Proto_Redist RtrT_IPX_Rte_Proto_Redist;
typedef struct RtrT_IPX_RIP RtrT_IPX_RIP;
typedef struct RtrT_IPX_EIGRP RtrT_IPX_EIGRP;
typedef struct RtrT_IPX_SAP RtrT_IPX_SAP;
typedef struct RtrT_IPX_Interface_Filter RtrT_IPX_Interface_Filter;
typedef struct RtrT_IPX_Interface_Metric RtrT_IPX_Interface_Metric;
typedef struct RtrT_IPX_Interface_RIP RtrT_IPX_Interface_RIP;
typedef struct RtrT_IPX_Interface_EIGRP RtrT_IPX_Interface_EIGRP;
typedef struct RtrT_IPX_Interface_SAP RtrT_IPX_Interface_SAP;

/* An IPX network of an interface. */
typedef struct RtrT_IPX_Interface_Network {
    int32_t status;        /* 1 at creation; 0 = shut down (written directly, after the address) */
    char *address;         /* owned; as the plugin passed it */
    int32_t encapsulation; /* RTR_IPX_ENCAP_* (legacy/rtr_legacy_codes.h) */
} RtrT_IPX_Interface_Network;

/* The IPX settings of one device interface. */
typedef struct RtrT_IPX_Interface {
    RtrT_Interface *intf_ptr;                        /* referenced, not owned; must stay first */
    RtrT_IPX_Interface_Network *primary_network;     /* owned; NULL = none */
    PrgT_List *secondary_network_lptr;               /* RtrT_IPX_Interface_Network, owned */
    RtrT_IPX_Interface_Network *alt_primary_network; /* owned: the non-designated MSFC's primary */
    PrgT_List *alt_secondary_network_lptr;           /* owned; NULL until the first append */
    PrgT_List *subintf_lptr;                         /* RtrT_IPX_Interface, owned */
    char *helper_address;                            /* owned */
    char *helper_list;                               /* owned */
    RtrT_IPX_Interface_Filter *filters;              /* owned; made on first use */
    RtrT_IPX_Interface_Metric *metric;               /* owned; made on first use */
    int32_t type20_propagation;                      /* 1 = type-20 broadcasts propagated */
    RtrT_IPX_Interface_RIP *rip_settings;            /* owned; NULL = none */
    RtrT_IPX_Interface_EIGRP *eigrp_settings;        /* owned; NULL = none */
    RtrT_IPX_Interface_SAP *sap_settings;            /* owned; NULL = none */
} RtrT_IPX_Interface;

struct RtrT_IPX_Interface_Filter {
    RtrT_IPX_ACL_Filter *packet_filter; /* owned (plain allocation); made on first use */
    char *routing_neighbor_filter;      /* owned label */
    char *sap_neighbor_filter;          /* owned label */
};

struct RtrT_IPX_Interface_Metric {
    int32_t link_delay; /* 0 = not configured */
    int32_t delay;      /* ticks; -1 = not configured */
};

/* The IPX RIP process. */
struct RtrT_IPX_RIP {
    int32_t status;                           /* 1 at creation: RIP runs */
    RtrT_IPX_ACL_Filter *route_filter;        /* owned, never NULL */
    RtrT_IPX_SAP_Filter *periodic_sap_filter; /* owned, never NULL */
    PrgT_List *reserved_lptr;                 /* owned, empty; blocks released with it */
    PrgT_List *no_network_lptr;               /* owned texts: networks where RIP is off */
    int32_t no_network_all;                   /* 1 = off on all networks */
    RtrT_IPX_Rte_Proto_Redist *redist;        /* owned; NULL = none */
};

typedef struct RtrT_IPX_Interface_RIP_Timer {
    int32_t update_interval; /* -1 at creation: on changes only; -2 no periodic updates */
    int32_t response_delay;  /* -1 at creation; > 0 = set */
    int32_t multiplier;      /* -1 at creation; > 0 = set */
} RtrT_IPX_Interface_RIP_Timer;

/* The RIP settings of one IPX interface. */
struct RtrT_IPX_Interface_RIP {
    int32_t status;                           /* 0 at creation: RIP off on the interface */
    RtrT_IPX_ACL_Filter *route_filter;        /* owned; NULL until a setter */
    RtrT_IPX_SAP_Filter *periodic_sap_filter; /* owned; NULL until a setter */
    RtrT_IPX_Interface_RIP_Timer *timer;      /* owned, never NULL */
    char *advertise_default_only;             /* owned network text */
    int32_t max_packetsize;                   /* 432 at creation */
};

/* The IPX SAP process. */
typedef struct RtrT_IPX_SAP_Timer {
    int32_t default_output_delay;       /* -1 = not set */
    int32_t default_triggered_delay;    /* -1 = not set */
    int32_t default_triggered_holddown; /* -1 = not set */
    int32_t gns_response_delay;         /* -1 = not set */
} RtrT_IPX_SAP_Timer;

struct RtrT_IPX_SAP {
    RtrT_IPX_SAP_Timer *timer;    /* owned, never NULL */
    PrgT_List *static_route_lptr; /* RtrT_IPX_SAP_Static_Route, owned */
};

/* One static SAP route; plugins read and write the fields (texts by setter). */
typedef struct RtrT_IPX_SAP_Static_Route {
    char *service_type; /* owned texts, as the configuration wrote them */
    char *server_name;
    char *address;
    char *socket;
    int32_t hop_count; /* 16 at creation */
} RtrT_IPX_SAP_Static_Route;

typedef struct RtrT_IPX_Interface_SAP_Timer {
    int32_t update_interval;    /* RTRC_IPX_UPDATE_INTERVAL_NOT_SET at creation; -1 changes only, -2 none */
    int32_t gns_response_delay; /* 1 at creation */
    int32_t multiplier;         /* 0 at creation = not set */
} RtrT_IPX_Interface_SAP_Timer;

/* The SAP settings of one IPX interface. */
struct RtrT_IPX_Interface_SAP {
    char *helper_address;                /* owned */
    int32_t gns_reply_disable;           /* 1 at creation: GNS requests are not answered */
    RtrT_IPX_SAP_Filter *sap_filter;     /* owned; send = output filter, receive = input filter */
    char *output_ggs_filter;             /* owned label */
    char *output_gns_filter;             /* owned label */
    RtrT_IPX_Interface_SAP_Timer *timer; /* owned, never NULL */
    int32_t split_horizon;               /* 0 at creation; 1 = incremental split horizon */
    int32_t output_delay;                /* -1 at creation; not written */
};

/* An update interval that was never configured: below -2, so no writer writes it. */
#define RTRC_IPX_UPDATE_INTERVAL_NOT_SET (-3)

/* The IPX EIGRP record and its autonomous-system processes. */
struct RtrT_IPX_EIGRP {
    int32_t status;          /* 0 at creation; 1 = EIGRP for IPX runs */
    PrgT_List *process_lptr; /* RtrT_IPX_EIGRP_Process, owned */
};

typedef struct RtrT_IPX_EIGRP_Process {
    int32_t as_number;
    int32_t reserved;                         /* 1 at creation */
    PrgT_List *network_lptr;                  /* owned texts */
    int32_t all_networks;                     /* 1 = every network */
    RtrT_IPX_ACL_Filter *route_filter;        /* owned; NULL until a setter */
    RtrT_IPX_SAP_Filter *periodic_sap_filter; /* owned; NULL until a setter */
    RtrT_IPX_Rte_Proto_Redist *redist;        /* owned; NULL = none */
} RtrT_IPX_EIGRP_Process;

/* One per-AS value: a block of one integer, or of two flags (incremental, RSUP-only). */
typedef struct RtrT_IPX_Interface_EIGRP_As_Value {
    int32_t as_number;
    int32_t *value; /* owned block; NULL at creation */
} RtrT_IPX_Interface_EIGRP_As_Value;

struct RtrT_IPX_Interface_EIGRP {
    PrgT_List *as_lptr;             /* owned blocks of one int32_t: the interface's ASes */
    PrgT_List *hello_interval_lptr; /* RtrT_IPX_Interface_EIGRP_As_Value, owned; NULL until set */
    PrgT_List *hold_time_lptr;
    PrgT_List *holddown_lptr;
    PrgT_List *bandwidth_percent_lptr;
    PrgT_List *split_horizon_lptr;      /* value 0 = split horizon disabled */
    PrgT_List *sap_incremental_lptr;    /* two-flag values, one pair per AS */
    RtrT_IPX_SAP_Filter *sap_filter;    /* owned; NULL until a setter */
    RtrT_IPX_ACL_Filter *router_filter; /* owned; NULL until a setter */
};

/* ---- interfaces ---------------------------------------------------------------------------- */

/* A new record: no reference, no networks, empty secondary and subinterface lists. Never NULL. */
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Create(void) noexcept;
/* Destroys everything the record owns (subinterfaces included), then the record; the referenced
 * interface is left alone. NULL is ignored. */
RTR_API void Rtr_IPX_Interface_Destroy(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Reference_Set(RtrT_IPX_Interface *ipx_intf, RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface *Rtr_IPX_Interface_Reference_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* The referenced interface's name (not a copy); NULL without reference. */
RTR_API char *Rtr_IPX_Interface_Name_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* Always NULL. */
RTR_API char *Rtr_IPX_Interface_Description_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* 1 when a reference is set and that interface is not shut down, else 0. */
RTR_API int32_t Rtr_IPX_Interface_Status_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;

/* A new network: status 1, no address, encapsulation 0. Never NULL. */
RTR_API RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Network_Create(void) noexcept;
/* Stores a copy of the address and sets the status to 1. */
RTR_API void Rtr_IPX_Interface_Network_Address_Set(RtrT_IPX_Interface_Network *net, const char *address) noexcept;
RTR_API void Rtr_IPX_Interface_Network_Encap_Type_Set(RtrT_IPX_Interface_Network *net, int32_t encapsulation) noexcept;
/* Hang a network on the record (which owns it from then on). */
RTR_API void Rtr_IPX_Interface_Primary_Network_Set(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface_Network *net) noexcept;
RTR_API RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Primary_Network_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Set(RtrT_IPX_Interface *ipx_intf,
                                                             RtrT_IPX_Interface_Network *net) noexcept;
RTR_API RtrT_IPX_Interface_Network *Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* The primary network's members; 0, NULL, 0 without one. */
RTR_API int32_t Rtr_IPX_Interface_Primary_Network_Status_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API char *Rtr_IPX_Interface_Primary_Network_Address_String_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API int32_t Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* Secondary networks in append order; getters give 0, NULL, 0 outside the list. */
RTR_API int32_t Rtr_IPX_Interface_Num_Secondary_Addresses_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Secondary_Network_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface_Network *net) noexcept;
RTR_API int32_t Rtr_IPX_Interface_Secondary_Network_Status_Get(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept;
RTR_API char *Rtr_IPX_Interface_Secondary_Network_Address_String_Get(const RtrT_IPX_Interface *ipx_intf,
                                                                     int32_t position) noexcept;
RTR_API int32_t Rtr_IPX_Interface_Secondary_Network_Encap_Type_Get(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept;
/* Appends to the non-designated MSFC's secondary networks, making the list on first use. */
RTR_API void Rtr_IPX_Interface_DMSFC_Alt_Secondary_Network_Append(RtrT_IPX_Interface *ipx_intf,
                                                                  RtrT_IPX_Interface_Network *net) noexcept;

/* Helper address and helper list: private copies; getters return NULL when unset. */
RTR_API void Rtr_IPX_Interface_Helper_Address_Set(RtrT_IPX_Interface *ipx_intf, const char *address) noexcept;
RTR_API char *Rtr_IPX_Interface_Helper_Address_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Helper_Address_List_Set(RtrT_IPX_Interface *ipx_intf, const char *list_name) noexcept;
RTR_API char *Rtr_IPX_Interface_Helper_Address_List_As_String_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;

/* Subinterfaces: count, access (NULL outside), append (the parent owns it), remove (handed back
 * undestroyed; NULL outside). */
RTR_API int32_t Rtr_IPX_Interface_Num_Subinterfaces_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Access(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept;
RTR_API void Rtr_IPX_Interface_Subinterface_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface *ipx_subintf) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Remove(RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept;

/* Filters: every getter and setter makes the filter record (and the packet filters their pair)
 * on first use; getters return the label or NULL, setters store a copy. */
RTR_API char *Rtr_IPX_Interface_Send_Packet_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Send_Packet_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_Receive_Packet_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Receive_Packet_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_Routing_Neighbor_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_SAP_Neighbor_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Neighbor_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept;

/* Type-20 propagation flag. */
RTR_API int32_t Rtr_IPX_Interface_Type_20_Propagation_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Type_20_Propagation_Set(RtrT_IPX_Interface *ipx_intf, int32_t flag) noexcept;
/* Metric: getters and setters make the metric record (link delay 0, delay -1) on first use. */
RTR_API int32_t Rtr_IPX_Interface_Metric_Delay_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Metric_Delay_Set(RtrT_IPX_Interface *ipx_intf, int32_t ticks) noexcept;
RTR_API int32_t Rtr_IPX_Interface_Metric_Link_Delay_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Metric_Link_Delay_Set(RtrT_IPX_Interface *ipx_intf, int32_t link_delay) noexcept;

/* Per-interface protocol settings: Get makes the record on first use, Access never does. */
RTR_API RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept;
/* RIP runs unless its settings say otherwise (1 without settings, else their status); EIGRP
 * runs only where configured (0 without settings, else their status). Nothing is created. */
RTR_API int32_t Rtr_IPX_Interface_RIP_Running_Check(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API int32_t Rtr_IPX_Interface_EIGRP_Running_Check(const RtrT_IPX_Interface *ipx_intf) noexcept;

/* ---- RIP ---------------------------------------------------------------------------------------- */

/* A new process: status 1, two empty filter records, empty lists. Never NULL. */
RTR_API RtrT_IPX_RIP *Rtr_IPX_RIP_Create(void) noexcept;
/* NULL is ignored. */
RTR_API void Rtr_IPX_RIP_Destroy(RtrT_IPX_RIP *rip) noexcept;
RTR_API int32_t Rtr_IPX_RIP_Status_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API void Rtr_IPX_RIP_Status_Set(RtrT_IPX_RIP *rip, int32_t status) noexcept;
RTR_API int32_t Rtr_IPX_RIP_Num_No_Networks_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API char *Rtr_IPX_RIP_No_Network_Access(const RtrT_IPX_RIP *rip, int32_t position) noexcept;
RTR_API void Rtr_IPX_RIP_No_Network_Append(RtrT_IPX_RIP *rip, const char *network) noexcept;
RTR_API void Rtr_IPX_RIP_No_Network_All(RtrT_IPX_RIP *rip) noexcept;
RTR_API char *Rtr_IPX_RIP_Send_Route_Filter_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API void Rtr_IPX_RIP_Send_Route_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_RIP_Receive_Route_Filter_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API void Rtr_IPX_RIP_Receive_Route_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API void Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_RIP *rip) noexcept;
RTR_API void Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept;

/* A new record: status 0, packet size 432, timer -1/-1/-1, no filters. Never NULL. */
RTR_API RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Create(void) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Destroy(RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API int32_t Rtr_IPX_Interface_RIP_Status_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Status_Set(RtrT_IPX_Interface_RIP *rip, int32_t status) noexcept;
RTR_API int32_t Rtr_IPX_Interface_RIP_Max_Packetsize_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Max_Packetsize_Set(RtrT_IPX_Interface_RIP *rip, int32_t size) noexcept;
RTR_API int32_t Rtr_IPX_Interface_RIP_Update_Interval_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Update_Interval_Set(RtrT_IPX_Interface_RIP *rip, int32_t interval) noexcept;
RTR_API int32_t Rtr_IPX_Interface_RIP_Response_Delay_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Response_Delay_Set(RtrT_IPX_Interface_RIP *rip, int32_t delay) noexcept;
RTR_API int32_t Rtr_IPX_Interface_RIP_Multiplier_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Multiplier_Set(RtrT_IPX_Interface_RIP *rip, int32_t multiplier) noexcept;
RTR_API char *Rtr_IPX_Interface_RIP_Advertise_Default_Only_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set(RtrT_IPX_Interface_RIP *rip, const char *network) noexcept;
/* Getters never make a filter record; setters make it on first use. */
RTR_API char *Rtr_IPX_Interface_RIP_Send_Route_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Send_Route_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_RIP_Receive_Route_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept;
RTR_API void Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept;

/* ---- SAP ---------------------------------------------------------------------------------------- */

/* A new process: timer -1 x 4, no static routes. Never NULL. The destroy ignores NULL. */
RTR_API RtrT_IPX_SAP *Rtr_IPX_SAP_Create(void) noexcept;
RTR_API void Rtr_IPX_SAP_Destroy(RtrT_IPX_SAP *sap) noexcept;
RTR_API int32_t Rtr_IPX_SAP_Default_Output_Delay_Get(const RtrT_IPX_SAP *sap) noexcept;
RTR_API void Rtr_IPX_SAP_Default_Output_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept;
RTR_API int32_t Rtr_IPX_SAP_Default_Triggered_Delay_Get(const RtrT_IPX_SAP *sap) noexcept;
RTR_API void Rtr_IPX_SAP_Default_Triggered_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept;
RTR_API int32_t Rtr_IPX_SAP_Default_Triggered_Holddown_Get(const RtrT_IPX_SAP *sap) noexcept;
RTR_API void Rtr_IPX_SAP_Default_Triggered_Holddown_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept;
RTR_API int32_t Rtr_IPX_SAP_GNS_Response_Delay_Get(const RtrT_IPX_SAP *sap) noexcept;
RTR_API void Rtr_IPX_SAP_GNS_Response_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept;
RTR_API int32_t Rtr_IPX_SAP_Num_Static_Routes_Get(const RtrT_IPX_SAP *sap) noexcept;
RTR_API RtrT_IPX_SAP_Static_Route *Rtr_IPX_SAP_Static_Route_Access(const RtrT_IPX_SAP *sap, int32_t position) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Append(RtrT_IPX_SAP *sap, RtrT_IPX_SAP_Static_Route *route) noexcept;
/* A new static SAP route: no texts, hop count 16. Never NULL. The destroy ignores NULL. */
RTR_API RtrT_IPX_SAP_Static_Route *Rtr_IPX_SAP_Static_Route_Create(void) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Destroy(RtrT_IPX_SAP_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Service_Type_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Name_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Address_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Socket_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept;
RTR_API void Rtr_IPX_SAP_Static_Route_Hop_Count_Set(RtrT_IPX_SAP_Static_Route *route, int32_t hops) noexcept;

/* A new record: GNS reply disable 1, GNS response delay 1, no texts or filter. Never NULL. */
RTR_API RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Create(void) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Destroy(RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Set(RtrT_IPX_Interface_SAP *sap, int32_t flag) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_Split_Horizon_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Split_Horizon_Set(RtrT_IPX_Interface_SAP *sap, int32_t flag) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_Output_Delay_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Output_Delay_Set(RtrT_IPX_Interface_SAP *sap, int32_t delay) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_Update_Interval_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Update_Interval_Set(RtrT_IPX_Interface_SAP *sap, int32_t interval) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_GNS_Response_Delay_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_GNS_Response_Delay_Set(RtrT_IPX_Interface_SAP *sap, int32_t delay) noexcept;
RTR_API int32_t Rtr_IPX_Interface_SAP_Multiplier_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Multiplier_Set(RtrT_IPX_Interface_SAP *sap, int32_t multiplier) noexcept;
RTR_API char *Rtr_IPX_Interface_SAP_Helper_Address_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Helper_Address_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept;
RTR_API char *Rtr_IPX_Interface_SAP_Output_GGS_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept;
RTR_API char *Rtr_IPX_Interface_SAP_Output_GNS_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept;
/* Input = receive label, output = send label; getters never make the filter record. */
RTR_API char *Rtr_IPX_Interface_SAP_Input_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Input_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_SAP_Output_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept;
RTR_API void Rtr_IPX_Interface_SAP_Output_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *label) noexcept;

/* ---- EIGRP -------------------------------------------------------------------------------------- */

/* A new record: status 0, no processes. Never NULL. The destroy ignores NULL. */
RTR_API RtrT_IPX_EIGRP *Rtr_IPX_EIGRP_Create(void) noexcept;
RTR_API void Rtr_IPX_EIGRP_Destroy(RtrT_IPX_EIGRP *eigrp) noexcept;
RTR_API int32_t Rtr_IPX_EIGRP_Status_Get(const RtrT_IPX_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_EIGRP_Status_Set(RtrT_IPX_EIGRP *eigrp, int32_t status) noexcept;
RTR_API int32_t Rtr_IPX_EIGRP_Num_Processes_Get(const RtrT_IPX_EIGRP *eigrp) noexcept;
RTR_API RtrT_IPX_EIGRP_Process *Rtr_IPX_EIGRP_Process_Access(const RtrT_IPX_EIGRP *eigrp, int32_t position) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Append(RtrT_IPX_EIGRP *eigrp, RtrT_IPX_EIGRP_Process *process) noexcept;
/* A new process of that AS, attached to nothing. Never NULL. The destroy ignores NULL. */
RTR_API RtrT_IPX_EIGRP_Process *Rtr_IPX_EIGRP_Create_AS(int32_t as_number) noexcept;
RTR_API void Rtr_IPX_EIGRP_Destroy_AS(RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API int32_t Rtr_IPX_EIGRP_Process_AS_Number_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API int32_t Rtr_IPX_EIGRP_Process_Num_Networks_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API char *Rtr_IPX_EIGRP_Process_Network_Access(const RtrT_IPX_EIGRP_Process *process, int32_t position) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Network_Append(RtrT_IPX_EIGRP_Process *process, const char *network) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Network_All(RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API char *Rtr_IPX_EIGRP_Process_Send_Route_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Send_Route_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept;
RTR_API char *Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept;
RTR_API char *Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept;
RTR_API char *Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept;
RTR_API void Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept;

/* A new settings record: empty AS list, everything else NULL. Never NULL. */
RTR_API RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Create(void) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Destroy(RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
/* 1 when at least one AS is listed, else 0. */
RTR_API int32_t Rtr_IPX_Interface_EIGRP_Status_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_AS_Number_Append(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number) noexcept;
RTR_API int32_t Rtr_IPX_Interface_EIGRP_Num_ASes_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
/* The stored AS number at a position (NULL outside). */
RTR_API int32_t *Rtr_IPX_Interface_EIGRP_AS_Access(const RtrT_IPX_Interface_EIGRP *eigrp, int32_t position) noexcept;
/* Per-AS lists (NULL until first set). Plain setters append a pair; the incremental SAP setters
 * keep one pair per AS. */
RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_Hello_Interval_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                        int32_t value) noexcept;
RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_Holdtime_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Holdtime_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept;
RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_Holddown_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Holddown_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept;
RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                           int32_t value) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                       int32_t value) noexcept;
RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_SAP_Incremental_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                         int32_t flag) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_SAP_Incremental_RSUP_Only_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                                   int32_t flag) noexcept;
/* Pairs: a new pair without value block; AS number and value block setters (the pair takes the
 * block); the first pair of a list with that AS (NULL list: none). */
RTR_API RtrT_IPX_Interface_EIGRP_As_Value *Rtr_IPX_Interface_EIGRP_As_Value_Create(void) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_As_Number_Set(RtrT_IPX_Interface_EIGRP_As_Value *pair, int32_t as_number) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_As_Value_Set(RtrT_IPX_Interface_EIGRP_As_Value *pair, int32_t *block) noexcept;
RTR_API int32_t *Rtr_IPX_Interface_EIGRP_As_Value_Get(const RtrT_IPX_Interface_EIGRP_As_Value *pair) noexcept;
RTR_API RtrT_IPX_Interface_EIGRP_As_Value *Rtr_IPX_Interface_EIGRP_As_Value_Find(const PrgT_List *list,
                                                                                 int32_t as_number) noexcept;
RTR_API char *Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept;
RTR_API char *Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;
RTR_API void Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept;

#ifdef __cplusplus
}
/* The split-horizon list of an interface's IPX EIGRP settings; NULL when none. */
extern "C" RTR_API PrgT_List *Rtr_IPX_Interface_EIGRP_Split_Horizon_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept;

static_assert(sizeof(RtrT_IPX_Interface_Network) == 24 && offsetof(RtrT_IPX_Interface_Network, address) == 8 &&
                  offsetof(RtrT_IPX_Interface_Network, encapsulation) == 16,
              "plugin contract: RtrT_IPX_Interface_Network");
static_assert(offsetof(RtrT_IPX_Interface, intf_ptr) == 0 && offsetof(RtrT_IPX_Interface, alt_primary_network) == 24 &&
                  offsetof(RtrT_IPX_Interface, subintf_lptr) == 40 && offsetof(RtrT_IPX_Interface, filters) == 64 &&
                  offsetof(RtrT_IPX_Interface, type20_propagation) == 80 && offsetof(RtrT_IPX_Interface, rip_settings) == 88 &&
                  offsetof(RtrT_IPX_Interface, sap_settings) == 104 && sizeof(RtrT_IPX_Interface) == 112,
              "plugin contract: RtrT_IPX_Interface");
static_assert(sizeof(RtrT_IPX_Interface_Filter) == 24 && sizeof(RtrT_IPX_Interface_Metric) == 8,
              "plugin contract: IPX interface filter and metric");
static_assert(sizeof(RtrT_IPX_RIP) == 56 && offsetof(RtrT_IPX_RIP, no_network_lptr) == 32 && offsetof(RtrT_IPX_RIP, redist) == 48,
              "plugin contract: RtrT_IPX_RIP");
static_assert(sizeof(RtrT_IPX_Interface_RIP) == 48 && offsetof(RtrT_IPX_Interface_RIP, timer) == 24 &&
                  offsetof(RtrT_IPX_Interface_RIP, max_packetsize) == 40 && sizeof(RtrT_IPX_Interface_RIP_Timer) == 12,
              "plugin contract: RtrT_IPX_Interface_RIP");
static_assert(sizeof(RtrT_IPX_SAP) == 16 && sizeof(RtrT_IPX_SAP_Timer) == 16, "plugin contract: RtrT_IPX_SAP");
static_assert(sizeof(RtrT_IPX_SAP_Static_Route) == 40 && offsetof(RtrT_IPX_SAP_Static_Route, hop_count) == 32,
              "plugin contract: RtrT_IPX_SAP_Static_Route");
static_assert(sizeof(RtrT_IPX_Interface_SAP) == 56 && offsetof(RtrT_IPX_Interface_SAP, sap_filter) == 16 &&
                  offsetof(RtrT_IPX_Interface_SAP, timer) == 40 && offsetof(RtrT_IPX_Interface_SAP, output_delay) == 52 &&
                  sizeof(RtrT_IPX_Interface_SAP_Timer) == 12,
              "plugin contract: RtrT_IPX_Interface_SAP");
static_assert(sizeof(RtrT_IPX_EIGRP) == 16 && sizeof(RtrT_IPX_EIGRP_Process) == 48 &&
                  offsetof(RtrT_IPX_EIGRP_Process, network_lptr) == 8 && offsetof(RtrT_IPX_EIGRP_Process, route_filter) == 24 &&
                  offsetof(RtrT_IPX_EIGRP_Process, redist) == 40,
              "plugin contract: IPX EIGRP");
static_assert(sizeof(RtrT_IPX_Interface_EIGRP) == 72 && offsetof(RtrT_IPX_Interface_EIGRP, sap_incremental_lptr) == 48 &&
                  offsetof(RtrT_IPX_Interface_EIGRP, router_filter) == 64 && sizeof(RtrT_IPX_Interface_EIGRP_As_Value) == 16,
              "plugin contract: RtrT_IPX_Interface_EIGRP");
#endif

#endif
