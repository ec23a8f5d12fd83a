/* Layer-2 VPN records of a router description: pseudowire classes, VFIs with their neighbours,
 * L2VPN cross-connect groups with their cross-connects and pseudowire neighbours, L2TP control
 * channels (L2TP classes), and the cross-connect record (layer-2 switching, LSP tunnel and LSP
 * stitching cross-connects). All taken from the host's plain allocator; plugins fill the members
 * directly. Plugin contract: every field, in order, widths as given. */
#ifndef PELLARIN_RTR_L2VPN_H
#define PELLARIN_RTR_L2VPN_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "ets_handle.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Pwire_Class {
    char *name;          /* the lookup key; copy of the Create argument */
    char *encapsulation; /* "mpls" or "l2tpv3" (case ignored) */
    int32_t path_mtu_discovery;
    int32_t tos; /* -1 inherited */
    int32_t df_bit;
    int32_t ttl;               /* 255 default, -1 inherited */
    int32_t sequencing;        /* 0 none, 1 transmit, 2 receive, 3 both */
    int32_t fallback_disabled; /* boolean default 55 */
    char *preferred_interface;
    char *preferred_peer_1;
    char *preferred_peer_2; /* used only when the two above are unset */
} RtrT_Pwire_Class;

typedef struct RtrT_Vfi {
    char *name;               /* the lookup key */
    int32_t vlan_id;          /* integer default 112 */
    int32_t bridge_domain_id; /* integer default 113 */
    PrgT_List *neighbors;     /* RtrT_Vfi_Neighbor, owned */
} RtrT_Vfi;

typedef struct RtrT_Vfi_Neighbor {
    char *address;                  /* the lookup key */
    int32_t split_horizon_disabled; /* boolean default 56 */
    int32_t encapsulation_mpls;     /* boolean default 57 */
    char *encapsulation;            /* used when encapsulation_mpls is 0 */
} RtrT_Vfi_Neighbor;

typedef struct RtrT_VPN_Cross_Connect_Group {
    char *name;
    PrgT_List *cross_connects; /* RtrT_L2VPN_Cross_Connect, owned */
} RtrT_VPN_Cross_Connect_Group;

typedef struct RtrT_L2VPN_Cross_Connect {
    char *name;
    PrgT_List *interfaces; /* owned texts */
    PrgT_List *neighbors;  /* RtrT_L2VPN_Cross_Connect_Neighbor, owned */
} RtrT_L2VPN_Cross_Connect;

typedef struct RtrT_L2VPN_Cross_Connect_Neighbor {
    char *address;
    char *pw_class;
    int32_t pw_id; /* -1 unset; integer default 204 */
    int32_t manual_session;
    int32_t local_session_id;
    int32_t remote_session_id;
    int32_t cookie_local_low;
    int32_t cookie_local_high;
    int32_t cookie_remote_low;
    int32_t cookie_remote_high;
    char *hello_l2tp_class;
    int32_t control_word;   /* -1 unset, 1 enabled, other disabled; integer default 205 */
    int32_t local_label;    /* -1 unset; integer default 206 */
    int32_t remote_label;   /* -1 unset; integer default 207 */
    int32_t vccv;           /* -1 unset, 1 enabled, other disabled; integer default 208 */
    int32_t transport_mode; /* -1 unset, 1 VLAN tagged, other Ethernet port; integer default 209 */
} RtrT_L2VPN_Cross_Connect_Neighbor;

typedef struct RtrT_L2TP_Control_Channel {
    char *class_name;
    int32_t receive_window_size;        /* 30 */
    int32_t retransmit;                 /* 1: the retransmission settings are written */
    int32_t retransmit_initial_retries; /* 2 */
    int32_t retransmit_retries;         /* 15 */
    int32_t retransmit_timeout_min;     /* 1 */
    int32_t retransmit_timeout_max;     /* 8 */
    int32_t timeout;                    /* 300 */
    int32_t authentication;             /* 0 */
    char *host_name;
    int32_t hidden;
    int32_t encryption_type;
    char *password;
    int32_t hello_interval; /* 60 */
} RtrT_L2TP_Control_Channel;

typedef struct RtrT_CC {
    PrgT_List *l2switch_ccs;   /* RtrT_L2Switch_CC */
    PrgT_List *lsp_tunnel_ccs; /* RtrT_LSP_Tunnel_CC */
    PrgT_List *lsp_stitch_ccs; /* RtrT_LSP_Stitch_CC */
} RtrT_CC;
typedef struct RtrT_L2Switch_CC {
    char *name, *interface_1, *interface_2;
} RtrT_L2Switch_CC;
typedef struct RtrT_LSP_Tunnel_CC {
    char *name, *interface_name, *receive_lsp, *transmit_lsp;
} RtrT_LSP_Tunnel_CC;
typedef struct RtrT_LSP_Stitch_CC {
    char *name, *receive_lsp, *transmit_lsp;
} RtrT_LSP_Stitch_CC;

/* ---- pseudowire classes and VFIs ---- */
RTR_API RtrT_Pwire_Class *Rtr_Pwire_Class_Create(const char *class_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_Pwire_Class_Destroy(RtrT_Pwire_Class *pwire_class) noexcept;
/* First class named exactly `class_name` from the head (list unchanged); NULL when none. */
RTR_API RtrT_Pwire_Class *Rtr_Pwire_Class_Access(const char *class_name, PrgT_List *lptr) noexcept;
/* The same, unlinked; the caller owns it. */
RTR_API RtrT_Pwire_Class *Rtr_Pwire_Class_Remove(const char *class_name, PrgT_List *lptr) noexcept;
RTR_API RtrT_Vfi *Rtr_Vfi_Create(const char *vfi_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_Vfi_Destroy(RtrT_Vfi *vfi) noexcept;
RTR_API RtrT_Vfi *Rtr_Vfi_Access(const char *vfi_name, PrgT_List *lptr) noexcept;
RTR_API RtrT_Vfi *Rtr_Vfi_Remove(const char *vfi_name, PrgT_List *lptr) noexcept;
RTR_API RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Create(const char *addr, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_Vfi_Neighbor_Destroy(RtrT_Vfi_Neighbor *neighbor) noexcept;
/* Destroys every neighbour and the list; NULL is ignored. */
RTR_API void Rtr_Vfi_Neighbor_List_Destroy(PrgT_List *lptr) noexcept;
RTR_API RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Access(const char *addr, PrgT_List *lptr) noexcept;
RTR_API RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Remove(const char *addr, PrgT_List *lptr) noexcept;
/* The lookups above in one: the first record whose key equals `key` exactly, from the head;
 * unlinked (the caller owns it) when `remove` is nonzero, else left in the list. NULL when none. */
RTR_API RtrT_Pwire_Class *Rtr_Pwire_Class_Access_Remove(const char *class_name, PrgT_List *lptr, int32_t remove) noexcept;
RTR_API RtrT_Vfi *Rtr_Vfi_Access_Remove(const char *vfi_name, PrgT_List *lptr, int32_t remove) noexcept;
RTR_API RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Access_Remove(const char *addr, PrgT_List *lptr, int32_t remove) noexcept;

/* ---- cross-connect groups ---- */
RTR_API RtrT_VPN_Cross_Connect_Group *Rtr_VPN_Cross_Connect_Group_Create(void) noexcept;
RTR_API void Rtr_VPN_Cross_Connect_Group_Destroy(RtrT_VPN_Cross_Connect_Group *group) noexcept;
RTR_API RtrT_L2VPN_Cross_Connect *Rtr_L2VPN_Cross_Connect_Create(void) noexcept;
RTR_API void Rtr_L2VPN_Cross_Connect_Destroy(RtrT_L2VPN_Cross_Connect *cross_connect) noexcept;
RTR_API RtrT_L2VPN_Cross_Connect_Neighbor *
Rtr_L2VPN_Cross_Connect_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_L2VPN_Cross_Connect_Neighbor_Destroy(RtrT_L2VPN_Cross_Connect_Neighbor *neighbor) noexcept;

/* ---- L2TP control channels ---- */
RTR_API RtrT_L2TP_Control_Channel *RtrT_L2TP_Control_Channel_Create(void) noexcept;
RTR_API void RtrT_L2TP_Control_Channel_Destroy(RtrT_L2TP_Control_Channel *channel) noexcept;

/* ---- cross-connects ---- */
RTR_API RtrT_CC *Rtr_CC_Create(void) noexcept;
RTR_API void Rtr_CC_Destroy(RtrT_CC *cc_ptr) noexcept;
RTR_API RtrT_L2Switch_CC *Rtr_L2Switch_CC_Create(void) noexcept;
RTR_API void Rtr_L2Switch_CC_Destroy(RtrT_L2Switch_CC *l2switch_cc_ptr) noexcept;
RTR_API RtrT_LSP_Tunnel_CC *Rtr_LSP_Tunnel_CC_Create(void) noexcept;
RTR_API void Rtr_LSP_Tunnel_CC_Destroy(RtrT_LSP_Tunnel_CC *lsp_tunnel_cc_ptr) noexcept;
RTR_API RtrT_LSP_Stitch_CC *Rtr_LSP_Stitch_CC_Create(void) noexcept;
RTR_API void Rtr_LSP_Stitch_CC_Destroy(RtrT_LSP_Stitch_CC *lsp_stitch_cc_ptr) noexcept;

/* ---- writers ---- */
RTR_API void Rtr_Vfi_Neighbor_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Pwire_Class, path_mtu_discovery) == 16 && offsetof(RtrT_Pwire_Class, fallback_disabled) == 36 &&
                  offsetof(RtrT_Pwire_Class, preferred_peer_2) == 56 && sizeof(RtrT_Pwire_Class) == 64,
              "plugin contract: RtrT_Pwire_Class");
static_assert(offsetof(RtrT_Vfi, bridge_domain_id) == 12 && sizeof(RtrT_Vfi) == 24, "plugin contract: RtrT_Vfi");
static_assert(offsetof(RtrT_Vfi_Neighbor, encapsulation) == 16 && sizeof(RtrT_Vfi_Neighbor) == 24,
              "plugin contract: RtrT_Vfi_Neighbor");
static_assert(sizeof(RtrT_VPN_Cross_Connect_Group) == 16 && sizeof(RtrT_L2VPN_Cross_Connect) == 24,
              "plugin contract: cross-connect groups");
static_assert(offsetof(RtrT_L2VPN_Cross_Connect_Neighbor, pw_id) == 16 &&
                  offsetof(RtrT_L2VPN_Cross_Connect_Neighbor, hello_l2tp_class) == 48 &&
                  offsetof(RtrT_L2VPN_Cross_Connect_Neighbor, transport_mode) == 72 &&
                  sizeof(RtrT_L2VPN_Cross_Connect_Neighbor) == 80,
              "plugin contract: RtrT_L2VPN_Cross_Connect_Neighbor");
static_assert(offsetof(RtrT_L2TP_Control_Channel, host_name) == 40 && offsetof(RtrT_L2TP_Control_Channel, password) == 56 &&
                  sizeof(RtrT_L2TP_Control_Channel) == 72,
              "plugin contract: RtrT_L2TP_Control_Channel");
static_assert(sizeof(RtrT_CC) == 24 && sizeof(RtrT_LSP_Tunnel_CC) == 32 && sizeof(RtrT_LSP_Stitch_CC) == 24,
              "plugin contract: cross-connects");
#endif

#endif
