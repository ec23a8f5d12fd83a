/* The MPLS-family settings of an interface: LDP, MPLS traffic engineering (with its passive-
 * interface entries), RSVP (link protection, authentication, bandwidth constraints, refresh
 * settings) and the BGP-signalled VPLS attachment. The interface owns each record and destroys
 * it with itself; plugins fill the fields directly. Unset values are -1 / -1.0 where noted. */
#ifndef PELLARIN_RTR_MPLS_INTF_H
#define PELLARIN_RTR_MPLS_INTF_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_RSVP_Auth_Params;

/* Plugin contract for every struct below: field order and widths are fixed; append new
 * members at the end only. */

typedef struct RtrT_Interface_LDP {
    int32_t status;              /* 1 when LDP runs on the interface */
    int32_t reserved;            /* padding */
    double hello_interval;       /* seconds; -1 = unset; 0.0 at creation */
    double hello_hold_time;      /* seconds; -1 = unset; 0.0 at creation */
    char *transport_address_str; /* owned */
} RtrT_Interface_LDP;

typedef struct RtrT_MPLS_Passive_Intf {
    char *neighbor_address_str; /* owned: the neighbor's IP address */
    int32_t igp;                /* 1 IS-IS, 2 OSPF, other none */
    int32_t reserved;           /* padding */
    char *system_id_str;        /* owned: the neighbor's IGP system or router id */
} RtrT_MPLS_Passive_Intf;

typedef struct RtrT_Interface_MPLS {
    int32_t status;                    /* 1 when MPLS is enabled */
    int32_t te_link_cost;              /* -1 = unset; 0 at creation */
    PrgT_List *resource_class_lptr;    /* texts, owned with its texts */
    PrgT_List *bypass_tunnel_lptr;     /* LSP names, owned with its texts */
    PrgT_List *srlg_lptr;              /* int32 group numbers in blocks, owned; empty = all groups */
    PrgT_List *passive_intf_lptr;      /* RtrT_MPLS_Passive_Intf, owned */
    char *flooding_threshold_up_str;   /* owned, as configured */
    char *flooding_threshold_down_str; /* owned, as configured */
} RtrT_Interface_MPLS;

typedef struct Rtr_Interface_BGP_L2VPN_VPLS_Interface {
    int32_t status;           /* 1 active, 0 disabled; 1 at creation */
    int32_t reserved;         /* padding */
    char *site_name_str;      /* owned */
    int32_t remote_site_id;   /* -1 = unset */
    int32_t reserved2;        /* padding */
    char *send_filter_str;    /* owned: outbound packet filter name */
    char *receive_filter_str; /* owned: inbound packet filter name */
} Rtr_Interface_BGP_L2VPN_VPLS_Interface;

typedef struct RtrT_Interface_RSVP_Link_Protection {
    int32_t status;           /* 1 enabled; 1 at creation */
    int32_t bandwidth;        /* -1 = unset */
    int32_t class_of_service; /* -1 = unset */
    int32_t reserved;         /* padding */
    PrgT_List *path_lptr;     /* RtrT_MPLS_Named_Path_Next_Hop, owned */
} RtrT_Interface_RSVP_Link_Protection;

typedef struct RtrT_RSVP_Bandwidth_Params {
    char *value_str;   /* owned: the bandwidth as configured */
    int32_t mode;      /* 0 DS-TE, 1 MAM, 2 RDM, other default; -1 = unset */
    int32_t pool_type; /* 0 total, 1 global, 2 BC0, 3 BC1, 4 sub-pool; -1 = unset */
} RtrT_RSVP_Bandwidth_Params;

/* Allocated and filled by the plugin (all nine values; -1 = unset). */
typedef struct RtrT_RSVP_Refresh_Message_Config {
    int32_t refresh_interval;
    int32_t max_missed_refreshes;
    int32_t refresh_reduction; /* 1 enabled */
    int32_t max_bundle_size;
    int32_t max_ack_size;
    int32_t ack_hold_time;
    int32_t retransmit_time;
    int32_t summary_refresh; /* 1 enabled */
    int32_t summary_message_size;
} RtrT_RSVP_Refresh_Message_Config;

typedef struct RtrT_Interface_RSVP {
    int32_t status;                                           /* 1 when RSVP runs on the interface */
    int32_t percent;                                          /* 1: the three bandwidths below are percentages, else kbps */
    double base_bandwidth;                                    /* bits per second; -1 = unset */
    double max_reservable_bw;                                 /* -1 = unset */
    double max_bw_per_flow;                                   /* -1 = unset */
    double sub_pool_bw;                                       /* -1 = unset */
    RtrT_Interface_RSVP_Link_Protection *link_protection_ptr; /* owned */
    struct RtrT_RSVP_Auth_Params *auth_ptr;                   /* owned */
    PrgT_List *bw_constraint_lptr;                            /* RtrT_RSVP_Bandwidth_Params, owned */
    int32_t signalling_dscp;                                  /* 0..63; -1 = unset */
    int32_t rate_limit;                                       /* -1 = unset */
    int32_t rate_limit_interval;                              /* -1 = unset */
    int32_t reserved;                                         /* padding */
    RtrT_RSVP_Refresh_Message_Config *refresh_ptr;            /* owned */
} RtrT_Interface_RSVP;

/* LDP: a new pooled record, all zero. Never NULL. */
RTR_API RtrT_Interface_LDP *Rtr_Interface_LDP_Create(void) noexcept;
/* Frees the transport address and the record; NULL is ignored. */
RTR_API void Rtr_Interface_LDP_Destroy(RtrT_Interface_LDP *ldp_ptr) noexcept;

/* MPLS: a new pooled record, all zero, no lists. Never NULL. */
RTR_API RtrT_Interface_MPLS *Rtr_Interface_MPLS_Create(void) noexcept;
/* Releases the lists with their elements, the texts, the passive entries and the record;
 * NULL is ignored. */
RTR_API void Rtr_Interface_MPLS_Destroy(RtrT_Interface_MPLS *mpls_ptr) noexcept;
/* A new passive-interface entry (plain allocation): NULL texts, IGP 0. Never NULL. */
RTR_API RtrT_MPLS_Passive_Intf *Rtr_MPLS_Passive_Interface_Create(void) noexcept;
/* Frees the neighbor address, the system id and the entry; NULL is ignored. */
RTR_API void Rtr_MPLS_Passive_Interface_Destroy(RtrT_MPLS_Passive_Intf *passive_ptr) noexcept;

/* BGP VPLS: a new pooled record, status 1, remote site id -1. Never NULL. */
RTR_API Rtr_Interface_BGP_L2VPN_VPLS_Interface *Rtr_Interface_BGP_VPLS_Create(void) noexcept;
/* Frees the site name, the two filter names and the record; NULL is ignored. The interface
 * destroyer calls it for the record an interface holds; a plugin calls it for a record it
 * created and did not hand to an interface. */
RTR_API void Rtr_Interface_BGP_VPLS_Destroy(Rtr_Interface_BGP_L2VPN_VPLS_Interface *vpls_ptr) noexcept;

/* RSVP: a new pooled record, status 0, bandwidths -1.0, integers -1, no sub-records. */
RTR_API RtrT_Interface_RSVP *Rtr_Interface_RSVP_Create(void) noexcept;
/* Releases link protection, authentication, bandwidth constraints, refresh settings and the
 * record; NULL is ignored. */
RTR_API void Rtr_Interface_RSVP_Destroy(RtrT_Interface_RSVP *rsvp_ptr) noexcept;
/* A new link protection (plain allocation): status 1, bandwidth -1, class of service -1. */
RTR_API RtrT_Interface_RSVP_Link_Protection *Rtr_Interface_RSVP_Link_Protection_Create(void) noexcept;
/* Destroys the path hops, the list and the record; NULL is ignored. */
RTR_API void Rtr_Interface_RSVP_Link_Protection_Destroy(RtrT_Interface_RSVP_Link_Protection *prot_ptr) noexcept;
/* A new bandwidth-constraint entry (plain allocation): no value, mode -1, pool type -1. */
RTR_API RtrT_RSVP_Bandwidth_Params *Rtr_RSVP_Bandwidth_Params_Create(void) noexcept;
/* Frees the value text and the entry; NULL is ignored. */
RTR_API void Rtr_RSVP_Bandwidth_Params_Destroy(RtrT_RSVP_Bandwidth_Params *bw_ptr) noexcept;
/* Status 1, percentages, reservable 75 %, per flow 100 %; nothing else changes. NULL ignored. */
RTR_API void Rtr_Interface_RSVP_Cisco_Defaults_Set(RtrT_Interface_RSVP *rsvp_ptr) noexcept;
/* Status 1, percentages, reservable 100 %, per flow 100 %; nothing else changes. NULL ignored. */
RTR_API void Rtr_Interface_RSVP_Juniper_Defaults_Set(RtrT_Interface_RSVP *rsvp_ptr) noexcept;

#ifdef __cplusplus
}

#include <cstddef>
static_assert(sizeof(RtrT_Interface_LDP) == 32, "plugin contract");
static_assert(sizeof(RtrT_MPLS_Passive_Intf) == 24, "plugin contract");
static_assert(sizeof(RtrT_Interface_MPLS) == 56, "plugin contract");
static_assert(offsetof(RtrT_Interface_MPLS, passive_intf_lptr) == 32, "plugin contract");
static_assert(sizeof(Rtr_Interface_BGP_L2VPN_VPLS_Interface) == 40, "plugin contract");
static_assert(sizeof(RtrT_Interface_RSVP_Link_Protection) == 24, "plugin contract");
static_assert(sizeof(RtrT_RSVP_Bandwidth_Params) == 16, "plugin contract");
static_assert(sizeof(RtrT_RSVP_Refresh_Message_Config) == 36, "plugin contract");
static_assert(offsetof(RtrT_Interface_RSVP, link_protection_ptr) == 40, "plugin contract");
static_assert(offsetof(RtrT_Interface_RSVP, signalling_dscp) == 64, "plugin contract");
static_assert(sizeof(RtrT_Interface_RSVP) == 88, "plugin contract");
#endif

#endif
