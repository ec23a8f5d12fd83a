/* NAT records of a router description: one instance per device (address pools, translations with
 * their original and translated packets, dual translations, fixup protocols, timeouts, maximum
 * entries, policies and rule entries) and an interface's NAT settings, which list the instance's
 * translations that apply to the interface without owning them. Every record is a plain
 * allocation released with prg_mem_free; there are no field accessors: plugins fill the members
 * directly, allocating owned texts with prg_mem_alloc / prg_string_copy, create the lists they
 * need and append records. Flags are 0 off, any other value on. */
#ifndef PELLARIN_RTR_NAT_H
#define PELLARIN_RTR_NAT_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "vos.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t RtrT_NAT_Pool_Type; /* 1 local, 4 rotary, 5 match host */
typedef int32_t RtrT_Protocol_Type; /* IP protocol number: 6 TCP, 17 UDP */

/* Plugin contract for every struct below: field order and widths are fixed; append new members
 * at the end only. Values at creation are given where they are not none/0. */

typedef struct RtrT_NAT_Pool_Entry {
    RtrT_NAT_Pool_Type pool_type; /* set by the caller (0 at creation) */
    int32_t reserved;             /* padding, 0 */
    char *intf_name;              /* owned: the interface whose address the entry uses */
    char *addr_pool;              /* owned: address text ("10.0.0.1-10.0.0.3") */
    char *mask;                   /* owned */
    char *port;                   /* owned */
    int32_t plugin_value;         /* carried for the plugin, never read; 0 */
    int32_t address_shift;        /* flag */
} RtrT_NAT_Pool_Entry;

typedef struct RtrT_NAT_Pool {
    char *name;            /* owned */
    PrgT_List *entry_list; /* RtrT_NAT_Pool_Entry, owned */
} RtrT_NAT_Pool;

/* Source or destination of the packet before translation (both sides share the layout). */
typedef struct RtrT_NAT_Orig_Pkt_Src {
    RtrT_Address *address;      /* owned (Rtr_Address_Destroy); mask 0 = classful, set when written */
    char *acl_name;             /* owned */
    char *route_map_name;       /* owned */
    char *network_object_group; /* owned */
} RtrT_NAT_Orig_Pkt_Src;
typedef RtrT_NAT_Orig_Pkt_Src RtrT_NAT_Orig_Pkt_Dest;

typedef struct RtrT_NAT_Pkt_Port {
    char *port;                 /* owned */
    char *service_object_group; /* owned */
} RtrT_NAT_Pkt_Port;

typedef struct RtrT_NAT_Orig_Pkt {
    RtrT_NAT_Orig_Pkt_Src *src;   /* owned */
    RtrT_NAT_Orig_Pkt_Dest *dest; /* owned */
    int32_t protocol;             /* IP protocol; -1 and -2 unset (-2 at creation) */
    int32_t reserved;             /* padding, 0 */
    RtrT_NAT_Pkt_Port *port;      /* owned */
    void *plugin_ptr;             /* carried for the plugin; never read, compared or released */
} RtrT_NAT_Orig_Pkt;

/* Source or destination of the translated packet (both sides share the layout). */
typedef struct RtrT_NAT_Xlated_Pkt_Src {
    RtrT_Address *address;      /* owned; only its value is written */
    char *network_object_group; /* owned */
    char *pool_name;            /* owned */
    int32_t interface;          /* flag: translation to the interface address */
    int32_t reserved;           /* padding, 0 */
} RtrT_NAT_Xlated_Pkt_Src;
typedef RtrT_NAT_Xlated_Pkt_Src RtrT_NAT_Xlated_Pkt_Dest;

typedef struct RtrT_NAT_Xlated_Pkt {
    RtrT_NAT_Xlated_Pkt_Src *src;   /* owned */
    RtrT_NAT_Xlated_Pkt_Dest *dest; /* owned */
    char *intf_name;                /* owned */
    RtrT_NAT_Pkt_Port *port;        /* owned */
    void *plugin_ptr;               /* carried for the plugin; never read, compared or released */
} RtrT_NAT_Xlated_Pkt;

typedef struct RtrT_NAT_Xlate {
    char *xlate_id;                  /* owned: the translation's identifier (first member: its name) */
    int32_t mode;                    /* 0 static, 1 dynamic, 2 overload; set by the caller */
    int32_t direction;               /* 0 inbound; any other value leaves the default; 1 at creation */
    int32_t extendable;              /* flag */
    int32_t alias;                   /* flag; 1 at creation */
    int32_t payload;                 /* flag; 1 at creation */
    int32_t add_route;               /* flag */
    RtrT_NAT_Orig_Pkt *orig_pkt;     /* owned */
    RtrT_NAT_Xlated_Pkt *xlated_pkt; /* owned */
} RtrT_NAT_Xlate;

typedef struct RtrT_NAT_Dual_Xlate {
    char *xlate_id; /* owned (first member: its name) */
    RtrT_Address_Value dnat_ip_addr;
    RtrT_Address_Value foreign_ip_addr;
    RtrT_Address_Value netmask; /* 0 = none */
    int32_t reserved;           /* padding, 0 */
} RtrT_NAT_Dual_Xlate;

typedef struct RtrT_NAT_Fixup_Protocol {
    char *name;             /* owned */
    int32_t start_port_num; /* -1 none */
    int32_t end_port_num;   /* -1 a single port */
    int32_t tcp;            /* flag: 1 TCP (at creation), 0 UDP */
    int32_t reserved;       /* padding, 0 */
    char *acl_name;         /* owned */
} RtrT_NAT_Fixup_Protocol;

typedef struct RtrT_NAT_Port_Timeout {
    int32_t port_num; /* -1 at creation */
    int32_t tcp;      /* flag: 1 TCP (at creation), 0 UDP */
    int32_t timeout;  /* seconds; -2 never; -1 at creation */
} RtrT_NAT_Port_Timeout;

/* Timeouts in seconds: -1 unset (at creation), -2 never. */
typedef struct RtrT_NAT_Timeouts {
    int32_t xlate;
    int32_t udp;
    int32_t dns;
    int32_t tcp;
    int32_t fin_rst;
    int32_t icmp;
    int32_t pptp;
    int32_t syn;
    PrgT_List *port_timeout_list; /* RtrT_NAT_Port_Timeout, owned */
} RtrT_NAT_Timeouts;

typedef struct RtrT_NAT_Limit {
    char *name;    /* owned: VRF name (NULL = all VRFs), list name or host address text */
    int32_t limit; /* -1 at creation */
    int32_t reserved;
} RtrT_NAT_Limit;

typedef struct RtrT_NAT_Max_Entries {
    int32_t general_limit; /* -1 unset */
    int32_t reserved;
    PrgT_List *vrf_limit_list;  /* RtrT_NAT_Limit, owned */
    PrgT_List *acl_limit_list;  /* RtrT_NAT_Limit, owned */
    PrgT_List *host_limit_list; /* RtrT_NAT_Limit, owned */
} RtrT_NAT_Max_Entries;

typedef struct RtrT_NAT_Policy {
    char *name;        /* owned; the lookup key */
    char *plugin_text; /* owned, carried for the plugin */
} RtrT_NAT_Policy;

/* Carried for the plugin; never read except by its destroy. */
typedef struct RtrT_NAT_Rule_Entry {
    char *text_1;
    int32_t value_1; /* 0 at creation */
    int32_t reserved;
    char *text_2;
    char *text_3;
    char *text_4;
    int32_t value_2; /* -1 at creation */
    int32_t reserved_2;
} RtrT_NAT_Rule_Entry;

typedef struct RtrT_NAT_Instance {
    PrgT_List *pool_list;           /* RtrT_NAT_Pool */
    PrgT_List *xlate_list;          /* RtrT_NAT_Xlate, written in list order */
    PrgT_List *dual_xlate_list;     /* RtrT_NAT_Dual_Xlate */
    PrgT_List *fixup_protocol_list; /* RtrT_NAT_Fixup_Protocol */
    RtrT_NAT_Timeouts *timeouts;
    RtrT_NAT_Max_Entries *max_entries;
    PrgT_List *policy_list;     /* RtrT_NAT_Policy; not written */
    PrgT_List *rule_entry_list; /* RtrT_NAT_Rule_Entry; not written */
} RtrT_NAT_Instance;

/* An interface's NAT settings (the interface's nat_ptr). The lists refer to the instance's
 * records and do not own them. */
typedef struct RtrT_NAT_Interface {
    PrgT_List *xlate_list;      /* RtrT_NAT_Xlate of the instance */
    PrgT_List *dual_xlate_list; /* RtrT_NAT_Dual_Xlate of the instance */
} RtrT_NAT_Interface;

/* Creators: a new record with the values at creation, no list and no sub-record; NULL only when
 * the host allocator fails. */
RTR_API RtrT_NAT_Instance *Rtr_NAT_Instance_Create(void) noexcept;
RTR_API RtrT_NAT_Interface *Rtr_NAT_Interface_Create(void) noexcept;
RTR_API RtrT_NAT_Pool *Rtr_NAT_Pool_Create(void) noexcept;
RTR_API RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Create(void) noexcept;
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_Create(void) noexcept;
RTR_API RtrT_NAT_Orig_Pkt *Rtr_NAT_Orig_Pkt_Create(void) noexcept;
RTR_API RtrT_NAT_Orig_Pkt_Src *Rtr_NAT_Orig_Pkt_Src_Create(void) noexcept;
RTR_API RtrT_NAT_Orig_Pkt_Dest *Rtr_NAT_Orig_Pkt_Dest_Create(void) noexcept;
RTR_API RtrT_NAT_Pkt_Port *Rtr_NAT_Pkt_Port_Create(void) noexcept;
RTR_API RtrT_NAT_Xlated_Pkt *Rtr_NAT_Xlated_Pkt_Create(void) noexcept;
RTR_API RtrT_NAT_Xlated_Pkt_Src *Rtr_NAT_Xlated_Pkt_Src_Create(void) noexcept;
RTR_API RtrT_NAT_Xlated_Pkt_Dest *Rtr_NAT_Xlated_Pkt_Dest_Create(void) noexcept;
RTR_API RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Create(void) noexcept;
RTR_API RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_Create(void) noexcept;
RTR_API RtrT_NAT_Timeouts *Rtr_NAT_Timeouts_Create(void) noexcept;
RTR_API RtrT_NAT_Port_Timeout *Rtr_NAT_Port_Timeout_Create(void) noexcept;
RTR_API RtrT_NAT_Max_Entries *Rtr_NAT_Max_Entries_Create(void) noexcept;
RTR_API RtrT_NAT_Limit *Rtr_NAT_Limit_Create(void) noexcept;
RTR_API RtrT_NAT_Policy *Rtr_NAT_Policy_Create(void) noexcept;
RTR_API RtrT_NAT_Rule_Entry *Rtr_NAT_Rule_Entry_Create(void) noexcept;

/* Destroyers release what the record owns (lists head first, with their records), then the
 * record. NULL is ignored by all of them. The interface's settings release only their two list
 * objects: the translations belong to the instance. */
RTR_API void Rtr_NAT_Instance_Destroy(RtrT_NAT_Instance *nat_ptr) noexcept;
RTR_API void Rtr_NAT_Interface_Destroy(RtrT_NAT_Interface *nat_intf_ptr) noexcept;
RTR_API void Rtr_NAT_Pool_Destroy(RtrT_NAT_Pool *nat_pool_ptr) noexcept;
RTR_API void Rtr_NAT_Pool_Entry_Destroy(RtrT_NAT_Pool_Entry *nat_pool_entry_ptr) noexcept;
RTR_API void Rtr_NAT_Xlate_Destroy(RtrT_NAT_Xlate *xlate_ptr) noexcept;
RTR_API void Rtr_NAT_Orig_Pkt_Destroy(RtrT_NAT_Orig_Pkt *orig_pkt_ptr) noexcept;
RTR_API void Rtr_NAT_Orig_Pkt_Src_Destroy(RtrT_NAT_Orig_Pkt_Src *pkt_src_info_ptr) noexcept;
RTR_API void Rtr_NAT_Orig_Pkt_Dest_Destroy(RtrT_NAT_Orig_Pkt_Dest *pkt_dest_info_ptr) noexcept;
RTR_API void Rtr_NAT_Pkt_Port_Destroy(RtrT_NAT_Pkt_Port *port) noexcept;
RTR_API void Rtr_NAT_Xlated_Pkt_Destroy(RtrT_NAT_Xlated_Pkt *xlated_pkt_ptr) noexcept;
RTR_API void Rtr_NAT_Xlated_Pkt_Src_Destroy(RtrT_NAT_Xlated_Pkt_Src *pkt_src_info_ptr) noexcept;
RTR_API void Rtr_NAT_Xlated_Pkt_Dest_Destroy(RtrT_NAT_Xlated_Pkt_Dest *pkt_dest_info_ptr) noexcept;
RTR_API void Rtr_NAT_Dual_Xlate_Destroy(RtrT_NAT_Dual_Xlate *dual_xlate_ptr) noexcept;
RTR_API void Rtr_NAT_Fixup_Protocol_Destroy(RtrT_NAT_Fixup_Protocol *nat_fixup_ptr) noexcept;
RTR_API void Rtr_NAT_Timeouts_Destroy(RtrT_NAT_Timeouts *timeouts_ptr) noexcept;
RTR_API void Rtr_NAT_Port_Timeout_Destroy(RtrT_NAT_Port_Timeout *port_timeout_ptr) noexcept;
RTR_API void Rtr_NAT_Max_Entries_Destroy(RtrT_NAT_Max_Entries *max_entries_ptr) noexcept;
RTR_API void Rtr_NAT_Limit_Destroy(RtrT_NAT_Limit *limit_ptr) noexcept;
RTR_API void Rtr_NAT_Policy_Destroy(RtrT_NAT_Policy *policy_ptr) noexcept;
RTR_API void Rtr_NAT_Rule_Entry_Destroy(RtrT_NAT_Rule_Entry *rule_entry_ptr) noexcept;

/* Lookups scan from the head and take the first hit; NULL for a NULL list, instance or
 * intermediate record, or no hit. "Loosely" equal texts: both NULL, or both set and equal
 * ignoring case; "strictly": both set and equal ignoring case; "exactly": equal with case.
 * The lookups marked "moves" put the hit at the tail of its list. */

/* A pool entry of that type whose addr_pool, mask and intf_name equal loosely. */
RTR_API RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Access(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type, const char *addr_pool,
                                                       const char *mask, const char *intf_name) noexcept;
/* Moves. The original source (src true) or destination ACL name equals strictly. */
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Acl_Name_Access(RtrT_NAT_Instance *nat_ptr, const char *acl_name,
                                                         VosT_Boolean src) noexcept;
/* Moves. The original source route map equals exactly. */
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_RouteMap_Name_Access(RtrT_NAT_Instance *nat_ptr, const char *route_map_name) noexcept;
/* Moves. The original source address value is not 0 and equals the given value (masks ignored). */
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Local_Addr_Access(RtrT_NAT_Instance *nat_ptr, const RtrT_Address *src_addr_ptr) noexcept;
/* Moves. Original and translated source address values, both not 0, equal the given ones. */
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Local_Global_Addr_Access(RtrT_NAT_Instance *nat_ptr,
                                                                  const RtrT_Address *org_src_addr_ptr,
                                                                  const RtrT_Address *xlated_src_addr_ptr) noexcept;
/* A translation matching the template (Rtr_NAT_Xlate_Match). */
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_Access(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr) noexcept;
/* A dual translation with all three values equal. */
RTR_API RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Access(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                                       RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask) noexcept;
/* Moves. tcp set for type 6 (clear for any other), the start port equal, an ACL name present
 * when acl_flag is true and absent when false. */
RTR_API RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(RtrT_NAT_Instance *nat_ptr, RtrT_Protocol_Type type,
                                                                           int start_port_num, VosT_Boolean acl_flag) noexcept;
/* Moves. name equal strictly, both ports -1, TCP, no ACL name. */
RTR_API RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_By_Service_Access(RtrT_NAT_Instance *nat_ptr,
                                                                          const char *service) noexcept;
/* Moves. name equal loosely (NULL finds the first nameless limit). */
RTR_API RtrT_NAT_Limit *Rtr_NAT_Limit_By_Name_And_Type_Access(PrgT_List *nat_limit_lptr, const char *name) noexcept;
/* Moves. In the timeouts' port list: port equal and tcp set for 6 / clear for 17; other
 * protocols find nothing. */
RTR_API RtrT_NAT_Port_Timeout *
Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(RtrT_NAT_Instance *nat_ptr, RtrT_Protocol_Type protocol, int port_num) noexcept;
/* The policy named exactly `name`; a NULL name finds nothing. */
RTR_API RtrT_NAT_Policy *Rtr_NAT_Access_Policy_By_Name(RtrT_NAT_Instance *nat_ptr, const char *name) noexcept;

/* Removals: the same hit as the matching _Access, taken out of the list and returned; the
 * caller owns it. The _Access_Remove forms remove it only when `remove` is true and return the
 * hit either way. */
RTR_API RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Remove(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type, const char *addr_pool,
                                                       const char *mask, const char *intf_name) noexcept;
RTR_API RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Access_Remove(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type,
                                                              const char *addr_pool, const char *mask, const char *intf_name,
                                                              VosT_Boolean remove) noexcept;
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_Remove(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr) noexcept;
RTR_API RtrT_NAT_Xlate *Rtr_NAT_Xlate_Access_Remove(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr,
                                                    VosT_Boolean remove) noexcept;
RTR_API RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Remove(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                                       RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask) noexcept;
RTR_API RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Access_Remove(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                                              RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask,
                                                              VosT_Boolean remove) noexcept;
/* Remove the last element of the list (the latest hit of a moving lookup, or the newest record)
 * and destroy it; nothing for an empty or NULL list. */
RTR_API void Rtr_NAT_Fixup_Protocol_Curr_Remove(RtrT_NAT_Instance *nat_ptr) noexcept;
RTR_API void Rtr_NAT_Limit_Curr_Remove(PrgT_List *nat_limit_lptr) noexcept;

/* 1 when the two translations match (mode, direction and flags equal; original and translated
 * packets both absent or both present with matching parts; texts compared loosely, addresses by
 * value and mask); 0 otherwise or when either is NULL. xlate_id takes no part. */
RTR_API int Rtr_NAT_Xlate_Match(const RtrT_NAT_Xlate *a_xlate_ptr, const RtrT_NAT_Xlate *b_xlate_ptr) noexcept;
/* The parts of that match, each 1 when both are absent or both are present and equal (names
 * compared as the translation match compares them), else 0. */
RTR_API int Rtr_NAT_Orig_Pkt_Src_Match(const RtrT_NAT_Orig_Pkt_Src *a, const RtrT_NAT_Orig_Pkt_Src *b) noexcept;
RTR_API int Rtr_NAT_Orig_Pkt_Dest_Match(const RtrT_NAT_Orig_Pkt_Dest *a, const RtrT_NAT_Orig_Pkt_Dest *b) noexcept;
RTR_API int Rtr_NAT_Pkt_Port_Match(const RtrT_NAT_Pkt_Port *a, const RtrT_NAT_Pkt_Port *b) noexcept;
RTR_API int Rtr_NAT_Xlated_Pkt_Src_Match(const RtrT_NAT_Xlated_Pkt_Src *a, const RtrT_NAT_Xlated_Pkt_Src *b) noexcept;
RTR_API int Rtr_NAT_Xlated_Pkt_Dest_Match(const RtrT_NAT_Xlated_Pkt_Dest *a, const RtrT_NAT_Xlated_Pkt_Dest *b) noexcept;
RTR_API int Rtr_NAT_Orig_Packet_Match(const RtrT_NAT_Orig_Pkt *a, const RtrT_NAT_Orig_Pkt *b) noexcept;
RTR_API int Rtr_NAT_Xlated_Packet_Match(const RtrT_NAT_Xlated_Pkt *a, const RtrT_NAT_Xlated_Pkt *b) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_NAT_Instance) == 64 && offsetof(RtrT_NAT_Instance, timeouts) == 32 &&
                  offsetof(RtrT_NAT_Instance, rule_entry_list) == 56,
              "plugin contract: RtrT_NAT_Instance");
static_assert(sizeof(RtrT_NAT_Interface) == 16, "plugin contract: RtrT_NAT_Interface");
static_assert(sizeof(RtrT_NAT_Pool) == 16, "plugin contract: RtrT_NAT_Pool");
static_assert(sizeof(RtrT_NAT_Pool_Entry) == 48 && offsetof(RtrT_NAT_Pool_Entry, intf_name) == 8 &&
                  offsetof(RtrT_NAT_Pool_Entry, port) == 32 && offsetof(RtrT_NAT_Pool_Entry, address_shift) == 44,
              "plugin contract: RtrT_NAT_Pool_Entry");
static_assert(sizeof(RtrT_NAT_Xlate) == 48 && offsetof(RtrT_NAT_Xlate, mode) == 8 && offsetof(RtrT_NAT_Xlate, add_route) == 28 &&
                  offsetof(RtrT_NAT_Xlate, orig_pkt) == 32,
              "plugin contract: RtrT_NAT_Xlate");
static_assert(sizeof(RtrT_NAT_Orig_Pkt) == 40 && offsetof(RtrT_NAT_Orig_Pkt, protocol) == 16 &&
                  offsetof(RtrT_NAT_Orig_Pkt, port) == 24,
              "plugin contract: RtrT_NAT_Orig_Pkt");
static_assert(sizeof(RtrT_NAT_Orig_Pkt_Src) == 32, "plugin contract: RtrT_NAT_Orig_Pkt_Src");
static_assert(sizeof(RtrT_NAT_Pkt_Port) == 16, "plugin contract: RtrT_NAT_Pkt_Port");
static_assert(sizeof(RtrT_NAT_Xlated_Pkt) == 40 && offsetof(RtrT_NAT_Xlated_Pkt, port) == 24,
              "plugin contract: RtrT_NAT_Xlated_Pkt");
static_assert(sizeof(RtrT_NAT_Xlated_Pkt_Src) == 32 && offsetof(RtrT_NAT_Xlated_Pkt_Src, interface) == 24,
              "plugin contract: RtrT_NAT_Xlated_Pkt_Src");
static_assert(sizeof(RtrT_NAT_Dual_Xlate) == 24 && offsetof(RtrT_NAT_Dual_Xlate, netmask) == 16,
              "plugin contract: RtrT_NAT_Dual_Xlate");
static_assert(sizeof(RtrT_NAT_Fixup_Protocol) == 32 && offsetof(RtrT_NAT_Fixup_Protocol, acl_name) == 24,
              "plugin contract: RtrT_NAT_Fixup_Protocol");
static_assert(sizeof(RtrT_NAT_Port_Timeout) == 12, "plugin contract: RtrT_NAT_Port_Timeout");
static_assert(sizeof(RtrT_NAT_Timeouts) == 40 && offsetof(RtrT_NAT_Timeouts, port_timeout_list) == 32,
              "plugin contract: RtrT_NAT_Timeouts");
static_assert(sizeof(RtrT_NAT_Limit) == 16, "plugin contract: RtrT_NAT_Limit");
static_assert(sizeof(RtrT_NAT_Max_Entries) == 32 && offsetof(RtrT_NAT_Max_Entries, vrf_limit_list) == 8,
              "plugin contract: RtrT_NAT_Max_Entries");
static_assert(sizeof(RtrT_NAT_Policy) == 16, "plugin contract: RtrT_NAT_Policy");
static_assert(sizeof(RtrT_NAT_Rule_Entry) == 48 && offsetof(RtrT_NAT_Rule_Entry, text_2) == 16 &&
                  offsetof(RtrT_NAT_Rule_Entry, value_2) == 40,
              "plugin contract: RtrT_NAT_Rule_Entry");
#endif

#endif
