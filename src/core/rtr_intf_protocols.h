/* The routing-protocol settings of an interface: EIGRP (with one entry per autonomous system),
 * IGRP, IS-IS (with its two per-level blocks), OSPF and RIP. A plugin gets them through the
 * interface's get-or-create accessors (core/rtr_interface.h), fills most fields directly and
 * uses the functions here for private text copies, EIGRP AS entries and the defaults that depend
 * on the interface's medium, scope and bandwidth. The interface destroys every record it holds.
 * Create and Destroy of each record are declared in core/rtr_interface_subrecords.h.
 *
 * Plugin contract: field order and widths are fixed, reserved fields included; append new
 * members at the end only. Texts a plugin stores directly must be releasable with prg_mem_free. */
#ifndef PELLARIN_RTR_INTF_PROTOCOLS_H
#define PELLARIN_RTR_INTF_PROTOCOLS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "core/rtr_interface_subrecords.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;
/* Entries of the settings' lists, defined with the routing records. */
typedef struct RtrT_EIGRP_Summary_Info RtrT_EIGRP_Summary_Info;

/* Length of the comma-separated AS and process-tag texts, terminator included. */
#define RTRC_INTF_PROTO_LIST_LEN 80

/* The interface's EIGRP settings (pooled). */
struct RtrT_Interface_EIGRP {
    int64_t reserved_slot;                      /* not set or read */
    PrgT_List *as_lptr;                         /* RtrT_Interface_EIGRP_AS, owned, insertion order */
    char *send_filter_str;                      /* owned; outbound distribute list */
    char *receive_filter_str;                   /* owned; inbound distribute list */
    PrgT_List *offset_list_lptr;                /* RtrT_EIGRP_Offset_List, owned */
    char as_list_str[RTRC_INTF_PROTO_LIST_LEN]; /* "AS(es)": comma-separated AS numbers, filled by the writers */
};

/* How an EIGRP autonomous system authenticates its packets (RtrT_Interface_EIGRP_AS.auth_mode).
 * Stored in the records the plugins fill, so the values never change. */
enum : int32_t { RTR_EIGRP_AUTH_NONE = 0, RTR_EIGRP_AUTH_MD5 = 1 };

/* One EIGRP autonomous system on the interface (pooled). */
typedef struct RtrT_Interface_EIGRP_AS {
    int32_t as_number;
    PrgT_List *summary_lptr;  /* RtrT_EIGRP_Summary_Info, owned */
    int32_t auth_status;      /* nonzero when configured; not read */
    char *key_chain_str;      /* owned (string category) */
    int32_t auth_mode;        /* RTR_EIGRP_AUTH_* */
    double bandwidth_percent; /* percent of the interface bandwidth */
    double hello_interval;    /* seconds; -1.0 = unset */
    double hold_time;         /* seconds; -1.0 = unset */
    int32_t split_horizon;    /* 0 disabled, 1 enabled, 2 poison reverse */
    int32_t vendor_flag;      /* 1 when made by the Cisco creator; not read */
} RtrT_Interface_EIGRP_AS;

/* The interface's IGRP settings (pooled). */
struct RtrT_Interface_IGRP {
    int64_t reserved_slot;                      /* not set or read */
    char *send_filter_str;                      /* owned */
    char *receive_filter_str;                   /* owned */
    char as_list_str[RTRC_INTF_PROTO_LIST_LEN]; /* "AS(es)", filled by the writers */
};

/* One IS-IS level of the interface, held inside RtrT_Interface_ISIS. */
struct RtrT_Interface_ISIS_Level_Info {
    int64_t reserved_slot;    /* not set or read */
    double csnp_interval;     /* seconds */
    double hello_interval;    /* seconds */
    int32_t hello_multiplier; /* only values above 0 count */
    int32_t priority;
    int32_t metric;
    int32_t te_metric;  /* -1 = the IGP metric is used */
    char *password_str; /* owned (string category of RtrT_Interface_ISIS) */
};

/* The interface's IS-IS settings (pooled). Level index 0 is level 1, 1 is level 2. */
struct RtrT_Interface_ISIS {
    int32_t active;         /* 1 when IS-IS runs on the interface */
    int32_t reserved_pad;   /* with `active`: the 64-bit reserved slot */
    char *process_id_str;   /* owned (string category) */
    int32_t circuit_type;   /* 0 level-1 only, 1 level-2 only, 2 level-1-2 */
    int32_t reserved_word;  /* not set or read */
    int32_t interface_type; /* 0 point-to-point, 1 broadcast */
    int32_t passive;        /* 1 when the whole interface is passive */
    int32_t level1_passive;
    int32_t level2_passive;
    int32_t lsp_interval;
    int32_t retransmit_interval;
    int32_t retransmit_throttle_interval; /* negative = not configured */
    int32_t mesh_group;                   /* -1 blocked; 0 or more the group */
    int32_t hello_padding[2];             /* 1 enabled, other values disabled; -1 = unset */
    RtrT_Interface_ISIS_Level_Info level[2];
    char *send_filter_str;          /* owned */
    char *receive_filter_str;       /* owned */
    int32_t fastflood_threshold[2]; /* -1 = unset */
    int32_t ldp_sync[2];            /* 1 enabled, other values disabled; -1 = unset */
    int32_t tag;                    /* only values above 0 count */
};

/* The interface's OSPF settings (pooled). */
struct RtrT_Interface_OSPF {
    int32_t active;                                  /* 1 when OSPF runs on the interface */
    int32_t cost;                                    /* -1 = unset */
    int32_t te_metric;                               /* -1 = unset */
    int32_t priority;                                /* router priority; -1 = unset */
    double retransmit_interval;                      /* seconds; -1.0 = unset */
    double transmit_delay;                           /* seconds; -1.0 = unset */
    double hello_interval;                           /* seconds; -1.0 = unset */
    double dead_interval;                            /* seconds; -1.0 = unset */
    int32_t network_type;                            /* 0 p2p, 1 broadcast, 2 NBMA, 3 p2mp, 4 non-broadcast; -1 = unset */
    int32_t demand_circuit;                          /* 1 when configured */
    RtrT_Address_Value *area_ptr;                    /* not owned: the area value of the area's record; -1 there = unset */
    char *send_filter_str;                           /* owned */
    char *receive_filter_str;                        /* owned */
    char process_list_str[RTRC_INTF_PROTO_LIST_LEN]; /* "Process Tag(s)", filled by the writers */
    int32_t passive;                                 /* 1 when passive */
    int32_t db_filter_all_out;                       /* 1 enabled, 0 disabled, -1 = unset */
    int32_t mpls_ldp_sync;                           /* 1 enabled, 0 disabled, -1 = unset */
    int32_t multi_area_status;                       /* 1 enabled, 0 disabled, -1 = unset */
    PrgT_List *multi_area_lptr;                      /* texts, owned with them; NULL until a plugin makes it */
    char *neighbor_acl_str;                          /* owned */
    char *area_str;                                  /* owned; the area as text when area_ptr is NULL */
};

/* The interface's RIP settings (pooled). */
struct RtrT_Interface_RIP {
    int32_t active;              /* 1 when RIP runs on the interface */
    int32_t send_version;        /* 0 none, 1 v1, 2 v2, 3 v1 and v2 */
    int32_t receive_version;     /* same codes */
    int32_t triggered;           /* 1 when triggered extensions are on */
    int32_t split_horizon;       /* 0 none, 1 split horizon, 2 with poison reverse */
    char *send_filter_str;       /* owned */
    char *receive_filter_str;    /* owned */
    PrgT_List *offset_list_lptr; /* RtrT_RIP_Offset_List, owned */
    int32_t cost;                /* metric, meaningful from 1 to 16 */
    int32_t summarization;       /* 1 when on */
    PrgT_List *neighbor_lptr;    /* dotted address texts, owned with them */
    int32_t reserved_word;       /* not set or read */
    int32_t passive;             /* 1 when passive */
};

/* ---- EIGRP ---- */
/* A new AS entry: AS 0, empty summary list, hello 5.0, hold 15.0; the caller sets the AS and
 * appends it to the interface's AS list. Never NULL. */
RTR_API RtrT_Interface_EIGRP_AS *Rtr_Interface_EIGRP_AS_Create(void) noexcept;
/* Releases the entry with its summary addresses and key chain; NULL is ignored. */
RTR_API void Rtr_Interface_EIGRP_AS_Destroy(RtrT_Interface_EIGRP_AS *EIGRP_intf_AS_ptr) noexcept;
/* A new AS entry for `as` with 50 percent bandwidth, unset timers (-1.0), split horizon on and
 * the vendor flag, appended to the interface's AS list (the EIGRP settings are made when
 * missing). No search for an entry of the same AS. NULL only for a NULL interface. */
RTR_API RtrT_Interface_EIGRP_AS *Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(int as, RtrT_Interface *intf_ptr) noexcept;
/* Stores a copy of the key chain unless the stored text is equal (exact). */
RTR_API void Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(RtrT_Interface_EIGRP_AS *EIGRP_intf_AS_ptr,
                                                                   const char *authentication_key_chain_str) noexcept;
/* Frees the mask and second texts of a summary entry (not the entry, not the fields). */
RTR_API void Rtr_Interface_EIGRP_Network_Destroy(RtrT_EIGRP_Summary_Info *eigrp_network_ptr) noexcept;
/* Fills the unset hello and hold timers of every AS entry with the Cisco defaults for the
 * interface's bandwidth, medium, scope and kind. Nothing without EIGRP settings. */
RTR_API void Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(RtrT_Interface *intf_ptr) noexcept;

/* ---- IS-IS ---- */
/* Stores a copy of the password of `level` (0 or 1) unless equal; other levels are ignored. */
RTR_API void Rtr_Interface_ISIS_Level_Password_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int level,
                                                   const char *password_str) noexcept;
/* Frees the password of `level` (0 or 1; 2 both levels); other levels are ignored. */
RTR_API void Rtr_Interface_ISIS_Level_Password_Reset(RtrT_Interface_ISIS *ISIS_intf_ptr, int level) noexcept;
/* Stores a copy of the process id unless equal (exact); an empty text clears it. */
RTR_API void Rtr_Interface_ISIS_Process_ID_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, const char *process_id_str) noexcept;
/* Clears the process id when it matches the text ignoring case (or both are NULL). */
RTR_API void Rtr_Interface_ISIS_Process_ID_Reset(RtrT_Interface_ISIS *ISIS_intf_ptr, const char *process_id_str) noexcept;
/* The interface type (0 point-to-point, 1 broadcast); 0 for NULL. */
RTR_API int Rtr_Interface_ISIS_Interface_Type_Get(const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
RTR_API void Rtr_Interface_ISIS_Interface_Type_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int interface_type) noexcept;
/* Broadcast for the media 2, 4, 6, 8, 9, 14; point-to-point for every other media type. */
RTR_API void Rtr_Interface_ISIS_Default_Interface_Type_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int media_type) noexcept;

/* ---- OSPF ---- */
/* The network type; -1 for NULL. */
RTR_API int Rtr_Interface_OSPF_Network_Type_Get(const RtrT_Interface_OSPF *OSPF_intf_ptr) noexcept;
RTR_API void Rtr_Interface_OSPF_Network_Type_Set(RtrT_Interface_OSPF *OSPF_intf_ptr, int network_type) noexcept;
/* The network type from the interface's scope, else its media type. Nothing without OSPF settings. */
RTR_API void Rtr_Interface_OSPF_Default_Network_Type_Set(RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Interface_EIGRP, as_lptr) == 8 && offsetof(RtrT_Interface_EIGRP, as_list_str) == 40 &&
                  sizeof(RtrT_Interface_EIGRP) == 120,
              "plugin contract: RtrT_Interface_EIGRP");
static_assert(offsetof(RtrT_Interface_EIGRP_AS, key_chain_str) == 24 &&
                  offsetof(RtrT_Interface_EIGRP_AS, bandwidth_percent) == 40 &&
                  offsetof(RtrT_Interface_EIGRP_AS, split_horizon) == 64 && sizeof(RtrT_Interface_EIGRP_AS) == 72,
              "plugin contract: RtrT_Interface_EIGRP_AS");
static_assert(offsetof(RtrT_Interface_IGRP, as_list_str) == 24 && sizeof(RtrT_Interface_IGRP) == 104,
              "plugin contract: RtrT_Interface_IGRP");
static_assert(sizeof(RtrT_Interface_ISIS_Level_Info) == 48 && offsetof(RtrT_Interface_ISIS_Level_Info, password_str) == 40,
              "plugin contract: RtrT_Interface_ISIS_Level_Info");
static_assert(offsetof(RtrT_Interface_ISIS, process_id_str) == 8 && offsetof(RtrT_Interface_ISIS, level) == 64 &&
                  offsetof(RtrT_Interface_ISIS, send_filter_str) == 160 && offsetof(RtrT_Interface_ISIS, tag) == 192 &&
                  sizeof(RtrT_Interface_ISIS) == 200,
              "plugin contract: RtrT_Interface_ISIS");
static_assert(offsetof(RtrT_Interface_OSPF, retransmit_interval) == 16 && offsetof(RtrT_Interface_OSPF, area_ptr) == 56 &&
                  offsetof(RtrT_Interface_OSPF, process_list_str) == 80 && offsetof(RtrT_Interface_OSPF, passive) == 160 &&
                  offsetof(RtrT_Interface_OSPF, multi_area_lptr) == 176 && sizeof(RtrT_Interface_OSPF) == 200,
              "plugin contract: RtrT_Interface_OSPF");
static_assert(offsetof(RtrT_Interface_RIP, send_filter_str) == 24 && offsetof(RtrT_Interface_RIP, cost) == 48 &&
                  offsetof(RtrT_Interface_RIP, neighbor_lptr) == 56 && sizeof(RtrT_Interface_RIP) == 72,
              "plugin contract: RtrT_Interface_RIP");
#endif

#endif
