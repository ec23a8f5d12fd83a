/* The bridging records of a router description: transparent bridging (mode, interfaces in bridge
 * groups, bridge groups), source-route bridging (interfaces with RIF entries, translational
 * bridges, MAC access lists, ring groups), the RSRB group with its peers and the DLSw+ group with
 * its local and remote peers, lists and timers. The router description makes the bridging
 * instances on first use and finds MAC access lists by name (run/rtr_description_lists.h,
 * core/rtr_description_protocols.h); plugins make the RSRB and DLSw+ groups and hand them to the
 * description. Plain allocations released with the host's general free; texts are private copies
 * unless a field says the plugin stores it (then it must come from the host's allocator). */
#ifndef PELLARIN_RTR_LEGACY_BRIDGING_H
#define PELLARIN_RTR_LEGACY_BRIDGING_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;

/* Plugin contract (all records here): field order and widths are fixed; append new members at
 * the end only. Every list is owned with its elements unless a field says otherwise. */

/* ---- transparent bridging -------------------------------------------------------------------- */

typedef struct RtrT_Legacy_TB_Instance {
    int32_t mode;                 /* RTR_BRIDGE_MODE_* (legacy/rtr_legacy_codes.h); written directly by plugins */
    PrgT_List *tb_intf_lptr;      /* RtrT_Legacy_TB_Intf */
    PrgT_List *bridge_group_lptr; /* RtrT_Legacy_TB_Bridge_Group */
} RtrT_Legacy_TB_Instance;

typedef struct RtrT_Legacy_TB_Intf {
    RtrT_Interface *intf_ptr; /* referenced, not owned; must stay first */
    PrgT_List *subintf_lptr;  /* RtrT_Legacy_TB_Intf; NULL until the first append */
    int32_t group_id;         /* 0 at creation */
    int32_t priority;         /* 32768 at creation */
    int32_t path_cost;        /* -1 at creation; 0 or less = not configured */
    int32_t stp_status;       /* 1 at creation = spanning tree on */
} RtrT_Legacy_TB_Intf;

typedef struct RtrT_Legacy_TB_Bridge_Group {
    int32_t group_id;
    int32_t domain_id;       /* 0 at creation; written directly by plugins */
    PrgT_List *bridged_lptr; /* owned texts; "ip", "ipx", "appletalk", "dec" at creation */
    PrgT_List *routed_lptr;  /* owned texts; empty at creation */
    char *stp_protocol;      /* owned; stored directly by plugins (host allocation) */
    int32_t stp_priority;    /* 32768 at creation */
    int32_t hello_interval;  /* 1 at creation */
} RtrT_Legacy_TB_Bridge_Group;

/* ---- source-route bridging ------------------------------------------------------------------ */

typedef struct RtrT_Legacy_SB_Instance {
    PrgT_List *srb_intf_lptr;   /* RtrT_Legacy_Source_Intf */
    PrgT_List *tlb_lptr;        /* RtrT_Legacy_SB_TLB */
    PrgT_List *acl_lptr;        /* RtrT_Legacy_SB_ACL; order of last use */
    PrgT_List *ring_group_lptr; /* RtrT_Legacy_SB_Ring_Group */
} RtrT_Legacy_SB_Instance;

typedef struct RtrT_Legacy_SB_Ring_Group {
    int32_t ring_number;
    char *virtual_mac; /* owned; NULL = none */
} RtrT_Legacy_SB_Ring_Group;

typedef struct RtrT_Legacy_SB_TLB {
    int32_t ring_group;
    int32_t source_bridge;      /* 0 at creation */
    int32_t pseudoring;         /* 0 at creation */
    int32_t transparent_bridge; /* 0 at creation */
} RtrT_Legacy_SB_TLB;

typedef struct RtrT_DLSW_Intf_Rif {
    char *protocols;        /* owned; stored directly by plugins (host allocation) */
    int32_t route_explorer; /* 1 spanning-tree explorers, else all-route explorers */
} RtrT_DLSW_Intf_Rif;

typedef struct RtrT_Legacy_Source_Intf {
    RtrT_Interface *intf_ptr;  /* referenced, not owned */
    PrgT_List *subintf_lptr;   /* RtrT_Legacy_Source_Intf, entries NOT owned; NULL until the first */
    int32_t source_ring;       /* -1 at creation; negative = not configured */
    int32_t bridge_number;     /* -1 at creation */
    int32_t target_ring;       /* -1 at creation */
    char *input_address_list;  /* owned: a MAC access-list number as text */
    char *output_address_list; /* owned */
    int32_t spanning_status;   /* 0 at creation; 1 = spanning explorers on */
    PrgT_List *rif_lptr;       /* RtrT_DLSW_Intf_Rif; NULL at creation, made by plugins */
    int32_t ring_speed;        /* Mbit/s; 0 at creation */
    int32_t bridge_group;      /* -1 at creation; negative = none */
} RtrT_Legacy_Source_Intf;

typedef struct RtrT_Legacy_SB_ACL {
    char *name;            /* owned: the list number as text; the key of the lookups */
    PrgT_List *entry_lptr; /* RtrT_Legacy_SB_ACL_Entry; plugins append directly */
} RtrT_Legacy_SB_ACL;

typedef struct RtrT_Legacy_SB_ACL_Entry {
    int32_t action;    /* 2 at creation = permit; other values deny */
    char *src_address; /* owned MAC texts */
    char *src_mask;
    char *dst_address;
    char *dst_mask;
} RtrT_Legacy_SB_ACL_Entry;

/* ---- RSRB ----------------------------------------------------------------------------------- */

typedef struct RtrT_RSRB_Group {
    PrgT_List *peer_lptr; /* RtrT_RSRB_Peer */
} RtrT_RSRB_Group;

typedef struct RtrT_RSRB_Peer {
    int32_t ring_number;
    char *virtual_mac;          /* owned; not written */
    int32_t status;             /* 1 at creation = remote; other values local; written directly */
    char *ip_address;           /* owned */
    int32_t encapsulation;      /* RTR_PEER_ENCAP_* (legacy/rtr_legacy_codes.h); direct at creation */
    char *interface_name;       /* owned */
    int32_t dlci;               /* 0 at creation */
    int32_t local_ack;          /* 0 at creation; 1 = local acknowledgement */
    int32_t tcp_receive_window; /* -1 at creation */
    int32_t backup_ring_group;  /* -1 at creation; 0 or less = none; written directly */
    int32_t largest_frame;      /* 0 at creation; not written */
} RtrT_RSRB_Peer;

/* ---- DLSw+ ---------------------------------------------------------------------------------- */

typedef struct RtrT_DLSW_Local_Peer {
    char *peer_address; /* owned */
    int32_t group;      /* 0 = none */
    int32_t cluster_id; /* 0 = none */
    int32_t cost;       /* 3 at creation */
    int32_t border;     /* 1 = border peer */
    int32_t keepalive;  /* 0 or less = disabled */
    int32_t passive;
    int32_t promiscuous;
} RtrT_DLSW_Local_Peer;

typedef struct RtrT_DLSW_Remote_Peer_Backup {
    char *peer_id;  /* owned; stored directly by plugins (host allocation) */
    int32_t linger; /* 0 = disabled */
} RtrT_DLSW_Remote_Peer_Backup;

typedef struct RtrT_DLSW_Remote_Peer {
    char *ip_address;      /* owned */
    int32_t encapsulation; /* RSRB peer codes */
    char *interface_name;  /* owned */
    int32_t ring_list;     /* list numbers; 0 = none; written directly */
    int32_t bridge_list;
    int32_t port_list;
    PrgT_List *backup_lptr; /* RtrT_DLSW_Remote_Peer_Backup; NULL until a plugin makes it */
    int32_t cluster_id;     /* 0 = none */
    char *dest_mac;         /* owned */
    char *dest_mac_filter;  /* owned */
    int32_t dlci;
    int32_t passive;
    int32_t rif_passthru;
    int32_t cost; /* 3 at creation */
} RtrT_DLSW_Remote_Peer;

typedef struct RtrT_DLSW_Ring {
    int32_t list_number;
    int32_t ring_number;
} RtrT_DLSW_Ring;
typedef struct RtrT_DLSW_Bridge {
    int32_t list_number;
    int32_t group_number;
} RtrT_DLSW_Bridge;
typedef struct RtrT_DLSW_Port {
    int32_t list_number;
    char *interface_name; /* owned */
} RtrT_DLSW_Port;

typedef struct RtrT_DLSW_Timer {
    int32_t explorer_wait_time; /* 0 = not configured */
    int32_t explorer_delay_time;
    int32_t netbios_explorer_timeout;
    int32_t sna_explorer_timeout;
} RtrT_DLSW_Timer;

typedef struct RtrT_DLSW_Group {
    RtrT_DLSW_Local_Peer *local_peer; /* owned; NULL = none */
    PrgT_List *remote_peer_lptr;      /* RtrT_DLSW_Remote_Peer */
    PrgT_List *bridge_lptr;           /* RtrT_DLSW_Bridge */
    PrgT_List *port_lptr;             /* RtrT_DLSW_Port */
    PrgT_List *ring_lptr;             /* RtrT_DLSW_Ring */
    RtrT_DLSW_Timer *timer;           /* owned; NULL = none */
} RtrT_DLSW_Group;

/* ---- transparent bridging functions --------------------------------------------------------- */

/* New records are never NULL; destroys ignore NULL. */
RTR_API RtrT_Legacy_TB_Instance *Rtr_Legacy_TB_Instance_Create(void) noexcept;
RTR_API void Rtr_Legacy_TB_Instance_Destroy(RtrT_Legacy_TB_Instance *instance) noexcept;
RTR_API int32_t Rtr_Legacy_TB_Num_Interfaces_Get(const RtrT_Legacy_TB_Instance *instance) noexcept;
/* NULL outside the list. */
RTR_API RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Access(const RtrT_Legacy_TB_Instance *instance, int32_t position) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Append(RtrT_Legacy_TB_Instance *instance, RtrT_Legacy_TB_Intf *tb_intf) noexcept;
/* The group with that id, made (with the default bridged protocols) and appended when missing. */
RTR_API RtrT_Legacy_TB_Bridge_Group *Rtr_Legacy_TB_Bridge_Group_Get(RtrT_Legacy_TB_Instance *instance, int32_t group_id) noexcept;
RTR_API void Rtr_Legacy_TB_Bridge_Group_Append(RtrT_Legacy_TB_Instance *instance, RtrT_Legacy_TB_Bridge_Group *group) noexcept;
RTR_API RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Create(void) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Destroy(RtrT_Legacy_TB_Intf *tb_intf) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Subinterface_Append(RtrT_Legacy_TB_Intf *tb_intf, RtrT_Legacy_TB_Intf *tb_subintf) noexcept;
/* Stores the interface only when its media type is set. */
RTR_API void Rtr_Legacy_TB_Intf_Reference_Set(RtrT_Legacy_TB_Intf *tb_intf, RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface *Rtr_Legacy_TB_Intf_Reference_Get(const RtrT_Legacy_TB_Intf *tb_intf) noexcept;
/* The TB interface referring to `intf_ptr` among the owner's list (an instance's interfaces or a
 * TB interface's subinterfaces; both keep it second); NULL when none or no list. */
RTR_API RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Reference_Access(void *owner, const RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Id_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t group_id) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Priority_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t priority) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_Cost_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t cost) noexcept;
RTR_API void Rtr_Legacy_TB_Intf_STP_Status_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t status) noexcept;
RTR_API RtrT_Legacy_TB_Bridge_Group *Rtr_Legacy_TB_Bridge_Group_Create(int32_t group_id) noexcept;
RTR_API void Rtr_Legacy_TB_Bridge_Group_Destroy(RtrT_Legacy_TB_Bridge_Group *group) noexcept;
/* Append a copy (no duplicate check); remove the first exact match (none: nothing). */
RTR_API void Rtr_Legacy_TB_Add_Bridged_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept;
RTR_API void Rtr_Legacy_TB_Add_Routed_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept;
RTR_API void Rtr_Legacy_TB_Remove_Bridged_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept;
RTR_API void Rtr_Legacy_TB_Remove_Routed_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept;

/* ---- source-route bridging functions -------------------------------------------------------- */

RTR_API RtrT_Legacy_SB_Instance *Rtr_Legacy_SB_Instance_Create(void) noexcept;
RTR_API void Rtr_Legacy_SB_Instance_Destroy(RtrT_Legacy_SB_Instance *instance) noexcept;
/* SRB interfaces and MAC access lists: count, access (NULL outside), append, remove (handed back
 * to the caller; NULL outside). */
RTR_API int32_t Rtr_Legacy_SB_Num_Interfaces_Get(const RtrT_Legacy_SB_Instance *instance) noexcept;
RTR_API RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_Source_Intf *srb_intf) noexcept;
RTR_API RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API int32_t Rtr_Legacy_SB_Num_ACLs_Get(const RtrT_Legacy_SB_Instance *instance) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_ACL *acl) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept;
RTR_API void Rtr_Legacy_SB_Ring_Group_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_Ring_Group *ring_group) noexcept;
RTR_API void Rtr_Legacy_SB_TLB_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_TLB *tlb) noexcept;
RTR_API RtrT_Legacy_SB_Ring_Group *Rtr_Legacy_SB_Ring_Group_Create(int32_t ring_number) noexcept;
RTR_API void Rtr_Legacy_SB_Ring_Group_Destroy(RtrT_Legacy_SB_Ring_Group *ring_group) noexcept;
RTR_API void Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set(RtrT_Legacy_SB_Ring_Group *ring_group, const char *mac) noexcept;
RTR_API RtrT_Legacy_SB_TLB *Rtr_Legacy_SB_TLB_Create(int32_t ring_group) noexcept;
RTR_API void Rtr_Legacy_SB_TLB_Destroy(RtrT_Legacy_SB_TLB *tlb) noexcept;
RTR_API void Rtr_Legacy_SB_TLB_Source_Bridge_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_TLB_Pseudoring_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_TLB_Transparent_Bridge_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept;
RTR_API RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Create(void) noexcept;
/* Releases the RIF entries, the two texts and the record; not the subinterface records. */
RTR_API void Rtr_Legacy_SB_Intf_Destroy(RtrT_Legacy_Source_Intf *srb_intf) noexcept;
RTR_API RtrT_Interface *Rtr_Legacy_SB_Intf_Reference_Get(const RtrT_Legacy_Source_Intf *srb_intf) noexcept;
/* Stores the interface only when its media type is set. */
RTR_API void Rtr_Legacy_SB_Intf_Reference_Set(RtrT_Legacy_Source_Intf *srb_intf, RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Subinterface_Append(RtrT_Legacy_Source_Intf *srb_intf,
                                                    RtrT_Legacy_Source_Intf *srb_subintf) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Source_Ring_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Bridge_Number_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Target_Ring_Number_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Spanning_Status_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Ring_Speed_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Bridge_Group_Set(RtrT_Legacy_Source_Intf *srb_intf, int32_t value) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Input_Address_List_Set(RtrT_Legacy_Source_Intf *srb_intf, const char *list) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Output_Address_List_Set(RtrT_Legacy_Source_Intf *srb_intf, const char *list) noexcept;
RTR_API RtrT_DLSW_Intf_Rif *Rtr_Legacy_SB_Intf_Rif_Create(void) noexcept;
RTR_API void Rtr_Legacy_SB_Intf_Rif_Destroy(RtrT_DLSW_Intf_Rif *rif) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Create(void) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Destroy(RtrT_Legacy_SB_ACL *acl) noexcept;
/* The name, not a copy; the setter stores a copy. */
RTR_API char *Rtr_Legacy_SB_ACL_Name_Get(const RtrT_Legacy_SB_ACL *acl) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Name_Set(RtrT_Legacy_SB_ACL *acl, const char *name) noexcept;
RTR_API RtrT_Legacy_SB_ACL_Entry *Rtr_Legacy_SB_ACL_Entry_Create(void) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Destroy(RtrT_Legacy_SB_ACL_Entry *entry) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Action_Set(RtrT_Legacy_SB_ACL_Entry *entry, int32_t action) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Source_Address_Set(RtrT_Legacy_SB_ACL_Entry *entry, const char *text) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set(RtrT_Legacy_SB_ACL_Entry *entry, const char *text) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Destination_Address_Set(RtrT_Legacy_SB_ACL_Entry *entry, const char *text) noexcept;
RTR_API void Rtr_Legacy_SB_ACL_Entry_Destination_Mask_Set(RtrT_Legacy_SB_ACL_Entry *entry, const char *text) noexcept;

/* ---- RSRB functions -------------------------------------------------------------------------- */

RTR_API RtrT_RSRB_Group *Rtr_RSRB_Group_Create(void) noexcept;
RTR_API void Rtr_RSRB_Group_Destroy(RtrT_RSRB_Group *group) noexcept;
RTR_API int32_t Rtr_RSRB_Group_Num_Peers_Get(const RtrT_RSRB_Group *group) noexcept;
RTR_API RtrT_RSRB_Peer *Rtr_RSRB_Group_Peer_Access(const RtrT_RSRB_Group *group, int32_t position) noexcept;
RTR_API void Rtr_RSRB_Group_Peer_Append(RtrT_RSRB_Group *group, RtrT_RSRB_Peer *peer) noexcept;
RTR_API RtrT_RSRB_Peer *Rtr_RSRB_Peer_Create(int32_t ring_number) noexcept;
RTR_API void Rtr_RSRB_Peer_Destroy(RtrT_RSRB_Peer *peer) noexcept;
RTR_API void Rtr_RSRB_Peer_Encapsulation_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_RSRB_Peer_DLCI_Number_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept;
RTR_API int32_t Rtr_RSRB_Peer_DLCI_Number_Get(const RtrT_RSRB_Peer *peer) noexcept;
RTR_API void Rtr_RSRB_Peer_Local_ACK_Status_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_RSRB_Peer_TCP_Receive_Window_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_RSRB_Peer_Largest_Frame_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_RSRB_Peer_IP_Address_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_RSRB_Peer_Interface_Name_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_RSRB_Peer_Virtual_Mac_Address_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept;

/* ---- DLSw+ functions ------------------------------------------------------------------------- */

RTR_API RtrT_DLSW_Group *Rtr_DLSW_Group_Create(void) noexcept;
RTR_API void Rtr_DLSW_Group_Destroy(RtrT_DLSW_Group *group) noexcept;
RTR_API RtrT_DLSW_Local_Peer *Rtr_DLSW_Group_Local_Peer_Get(const RtrT_DLSW_Group *group) noexcept;
/* The group owns the stored record (one held before is released). */
RTR_API void Rtr_DLSW_Group_Local_Peer_Set(RtrT_DLSW_Group *group, RtrT_DLSW_Local_Peer *peer) noexcept;
RTR_API RtrT_DLSW_Timer *Rtr_DLSW_Group_Timer_Get(const RtrT_DLSW_Group *group) noexcept;
RTR_API void Rtr_DLSW_Group_Timer_Set(RtrT_DLSW_Group *group, RtrT_DLSW_Timer *timer) noexcept;
RTR_API int32_t Rtr_DLSW_Group_Num_Remote_Peers_Get(const RtrT_DLSW_Group *group) noexcept;
RTR_API RtrT_DLSW_Remote_Peer *Rtr_DLSW_Group_Remote_Peer_Access(const RtrT_DLSW_Group *group, int32_t position) noexcept;
RTR_API void Rtr_DLSW_Group_Remote_Peer_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Remote_Peer *peer) noexcept;
RTR_API void Rtr_DLSW_Group_Ring_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Ring *ring) noexcept;
RTR_API void Rtr_DLSW_Group_Port_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Port *port) noexcept;
RTR_API void Rtr_DLSW_Group_Bridge_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Bridge *bridge) noexcept;
RTR_API RtrT_DLSW_Local_Peer *Rtr_DLSW_Local_Peer_Create(void) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Destroy(RtrT_DLSW_Local_Peer *peer) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Address_Set(RtrT_DLSW_Local_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Group_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Cluster_ID_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Cost_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Border_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Keepalive_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Passive_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Local_Peer_Promiscuous_Set(RtrT_DLSW_Local_Peer *peer, int32_t value) noexcept;
RTR_API RtrT_DLSW_Remote_Peer *Rtr_DLSW_Remote_Peer_Create(void) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Destroy(RtrT_DLSW_Remote_Peer *peer) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_IP_Address_Set(RtrT_DLSW_Remote_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Interface_Name_Set(RtrT_DLSW_Remote_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set(RtrT_DLSW_Remote_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set(RtrT_DLSW_Remote_Peer *peer, const char *text) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Encapsulation_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_DLCI_Number_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Cluster_ID_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Cost_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Passive_Status_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_RIF_Passthru_Status_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
/* Accept the call and keep nothing: a remote peer has no linger or dynamic member. */
RTR_API void Rtr_DLSW_Remote_Peer_Linger_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Dynamic_Status_Set(RtrT_DLSW_Remote_Peer *peer, int32_t value) noexcept;
RTR_API RtrT_DLSW_Remote_Peer_Backup *Rtr_DLSW_Remote_Peer_Backup_Create(void) noexcept;
RTR_API void Rtr_DLSW_Remote_Peer_Backup_Destroy(RtrT_DLSW_Remote_Peer_Backup *backup) noexcept;
RTR_API RtrT_DLSW_Ring *Rtr_DLSW_Ring_Create(void) noexcept;
RTR_API void Rtr_DLSW_Ring_Destroy(RtrT_DLSW_Ring *ring) noexcept;
RTR_API void Rtr_DLSW_Ring_List_Number_Set(RtrT_DLSW_Ring *ring, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Ring_Number_Set(RtrT_DLSW_Ring *ring, int32_t value) noexcept;
RTR_API RtrT_DLSW_Bridge *Rtr_DLSW_Bridge_Create(void) noexcept;
RTR_API void Rtr_DLSW_Bridge_Destroy(RtrT_DLSW_Bridge *bridge) noexcept;
RTR_API void Rtr_DLSW_Bridge_Ring_List_Number_Set(RtrT_DLSW_Bridge *bridge, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Bridge_Group_Number_Set(RtrT_DLSW_Bridge *bridge, int32_t value) noexcept;
RTR_API RtrT_DLSW_Port *Rtr_DLSW_Port_Create(void) noexcept;
RTR_API void Rtr_DLSW_Port_Destroy(RtrT_DLSW_Port *port) noexcept;
RTR_API void Rtr_DLSW_Port_List_Number_Set(RtrT_DLSW_Port *port, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Port_Interface_Name_Set(RtrT_DLSW_Port *port, const char *text) noexcept;
RTR_API RtrT_DLSW_Timer *Rtr_DLSW_Timer_Create(void) noexcept;
RTR_API void Rtr_DLSW_Timer_Destroy(RtrT_DLSW_Timer *timer) noexcept;
RTR_API void Rtr_DLSW_Timer_Explorer_Wait_Time_Set(RtrT_DLSW_Timer *timer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Timer_Explorer_Delay_Time_Set(RtrT_DLSW_Timer *timer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Timer_Netbios_Explorer_Timeout_Set(RtrT_DLSW_Timer *timer, int32_t value) noexcept;
RTR_API void Rtr_DLSW_Timer_Sna_Explorer_Timeout_Set(RtrT_DLSW_Timer *timer, int32_t value) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Legacy_TB_Instance) == 24 && offsetof(RtrT_Legacy_TB_Instance, tb_intf_lptr) == 8,
              "plugin contract: RtrT_Legacy_TB_Instance");
static_assert(sizeof(RtrT_Legacy_TB_Intf) == 32 && offsetof(RtrT_Legacy_TB_Intf, subintf_lptr) == 8 &&
                  offsetof(RtrT_Legacy_TB_Intf, stp_status) == 28,
              "plugin contract: RtrT_Legacy_TB_Intf");
static_assert(sizeof(RtrT_Legacy_TB_Bridge_Group) == 40 && offsetof(RtrT_Legacy_TB_Bridge_Group, bridged_lptr) == 8 &&
                  offsetof(RtrT_Legacy_TB_Bridge_Group, stp_protocol) == 24 &&
                  offsetof(RtrT_Legacy_TB_Bridge_Group, hello_interval) == 36,
              "plugin contract: RtrT_Legacy_TB_Bridge_Group");
static_assert(sizeof(RtrT_Legacy_SB_Instance) == 32 && offsetof(RtrT_Legacy_SB_Instance, acl_lptr) == 16,
              "plugin contract: RtrT_Legacy_SB_Instance");
static_assert(sizeof(RtrT_Legacy_SB_Ring_Group) == 16 && sizeof(RtrT_Legacy_SB_TLB) == 16 && sizeof(RtrT_DLSW_Intf_Rif) == 16,
              "plugin contract: ring groups, translational bridges, RIF entries");
static_assert(sizeof(RtrT_Legacy_Source_Intf) == 72 && offsetof(RtrT_Legacy_Source_Intf, input_address_list) == 32 &&
                  offsetof(RtrT_Legacy_Source_Intf, spanning_status) == 48 && offsetof(RtrT_Legacy_Source_Intf, rif_lptr) == 56 &&
                  offsetof(RtrT_Legacy_Source_Intf, bridge_group) == 68,
              "plugin contract: RtrT_Legacy_Source_Intf");
static_assert(sizeof(RtrT_Legacy_SB_ACL) == 16 && sizeof(RtrT_Legacy_SB_ACL_Entry) == 40, "plugin contract: MAC access lists");
static_assert(sizeof(RtrT_RSRB_Group) == 8 && sizeof(RtrT_RSRB_Peer) == 72 && offsetof(RtrT_RSRB_Peer, status) == 16 &&
                  offsetof(RtrT_RSRB_Peer, interface_name) == 40 && offsetof(RtrT_RSRB_Peer, backup_ring_group) == 60,
              "plugin contract: RSRB");
static_assert(sizeof(RtrT_DLSW_Local_Peer) == 40 && offsetof(RtrT_DLSW_Local_Peer, promiscuous) == 32,
              "plugin contract: RtrT_DLSW_Local_Peer");
static_assert(sizeof(RtrT_DLSW_Remote_Peer) == 88 && offsetof(RtrT_DLSW_Remote_Peer, ring_list) == 24 &&
                  offsetof(RtrT_DLSW_Remote_Peer, backup_lptr) == 40 && offsetof(RtrT_DLSW_Remote_Peer, dest_mac) == 56 &&
                  offsetof(RtrT_DLSW_Remote_Peer, cost) == 84,
              "plugin contract: RtrT_DLSW_Remote_Peer");
static_assert(sizeof(RtrT_DLSW_Remote_Peer_Backup) == 16 && sizeof(RtrT_DLSW_Ring) == 8 && sizeof(RtrT_DLSW_Bridge) == 8 &&
                  sizeof(RtrT_DLSW_Port) == 16 && sizeof(RtrT_DLSW_Timer) == 16 && sizeof(RtrT_DLSW_Group) == 48,
              "plugin contract: DLSw+ group members");
#endif

#endif
