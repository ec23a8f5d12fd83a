/* Packet filters (extended IP access lists, firewall access lists and security policies) of a
 * router description: a label, an auxiliary id, a description and the ordered entries, each
 * matching on action, protocol, addresses, port comparisons, type of service, DSCP, precedence,
 * TCP and IGMP details, with firewall extras (object groups, zones, tunnel, NAT, VPN
 * communities). The router description finds them by label (run/rtr_description_lists.h).
 * Entry fields without a setter are written by the plugins in place. */
#ifndef PELLARIN_RTR_PACKET_FILTER_H
#define PELLARIN_RTR_PACKET_FILTER_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_action.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Entry actions beyond deny (1) and permit (2). */
#define RTRC_ACTION_ENCRYPT 3
#define RTRC_ACTION_CLIENT_ENCRYPT 4
#define RTRC_ACTION_TUNNEL 5
#define RTRC_ACTION_USER_AUTH 6
#define RTRC_ACTION_CLIENT_AUTH 7
#define RTRC_ACTION_SESSION_AUTH 8

/* Port operators of a comparison; any other value reads as not set. */
#define RTRC_PORT_OP_EQ 1
#define RTRC_PORT_OP_GT 2
#define RTRC_PORT_OP_LT 3
#define RTRC_PORT_OP_NEQ 4

/* Protocol codes besides the named protocol numbers (1, 2, 6, 9, 17, 81, 88, 135). */
#define RTRC_PROTOCOL_CODE_NONE (-2)  /* no protocol given */
#define RTRC_PROTOCOL_CODE_OTHER (-1) /* a number without a name */

/* A protocol: the code (see above) and the number as configured. */
typedef struct RtrT_Protocol {
    int32_t code;
    int32_t number;
} RtrT_Protocol;

/* One port comparison (pooled). */
typedef struct RtrT_Port_Comparison {
    int32_t port_operator; /* RTRC_PORT_OP_* */
    int32_t port_number;   /* -1 = not set */
} RtrT_Port_Comparison;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Packet_Filter {
    char *label;                 /* owned; the key of the description's lookups */
    char *auxiliary_id;          /* owned; NULL = none */
    char *description;           /* owned; NULL = none */
    PrgT_List *entry_lptr;       /* entries, owned, in configuration order */
    int32_t either_port_entries; /* entries whose either-port flag is 1 */
    int32_t default_action;      /* 2 permit; 0 not given */
} RtrT_Packet_Filter;

/* One entry of a packet filter (pooled). Plugin contract: field order and widths are fixed. */
typedef struct RtrT_Packet_Filter_Entry {
    RtrT_Action action;          /* 1 deny, 2 permit, 3..8 the RTRC_ACTION_* above */
    RtrT_Protocol protocol;      /* code -1, number -1 at creation */
    RtrT_Address source_address; /* value 0 with mask 0 = any */
    PrgT_List *src_port_lptr;    /* owned RtrT_Port_Comparison */
    RtrT_Address destination_address;
    PrgT_List *dst_port_lptr; /* owned RtrT_Port_Comparison */
    int32_t tos_given;
    int32_t tos; /* 0, 1, 2, 4, 8 named; -1 any */
    int32_t dscp_given;
    int32_t dscp; /* 0..63; 999 default class; negative = any; -1 at creation */
    int32_t log;  /* 0 none, 1 log, 2 log-input, 4 alert, 5 mail, 6 SNMP trap */
    int32_t established;
    int32_t fragments;
    int32_t igmp_type; /* -6 none (creation), -5 trace, -4 PIM, -3 report, -2 query, -1 DVMRP */
    int32_t precedence_given;
    int32_t precedence;          /* 0..7 */
    char *protocol_object_group; /* owned texts; NULL = none */
    char *src_network_object_group;
    char *dst_network_object_group;
    char *src_port_service_object_group;
    char *dst_port_service_object_group;
    char *source_interface;
    int32_t either_port;         /* 1: the either-port comparisons apply to either port */
    PrgT_List *either_port_lptr; /* owned RtrT_Port_Comparison */
    char *either_port_service_object_group;
    PrgT_List *vpn_community_lptr; /* owned texts, or NULL */
    char *source_zone;
    char *destination_zone;
    char *tunnel_name;
    int32_t nat_kind; /* -1 disabled, 0 source, 1 destination, 2 both */
    char *src_dynamic_ip_pool_id;
    char *nat_address;
    int32_t nat_port;            /* -1 none */
    int32_t icmp_type;           /* -1 none */
    int32_t icmp_code;           /* -1 none */
    int32_t ip_option_present;   /* -1 not given, 0 false, 1 true */
    int32_t multiple_ip_options; /* likewise */
    char *term;
    char *ip_option_value;
    int32_t tcp_syn; /* -1 not given, 0 false, 1 true */
    int32_t tcp_ack; /* likewise */
} RtrT_Packet_Filter_Entry;

/* A new empty filter from its pool: texts NULL, counts 0, empty entry list; NULL only when
 * memory fails. */
RTR_API RtrT_Packet_Filter *Rtr_Packet_Filter_Create(void) noexcept;
/* Destroys the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Packet_Filter_Destroy(RtrT_Packet_Filter *filter) noexcept;
/* The stored texts, not copies; NULL for a NULL filter. */
RTR_API char *Rtr_Packet_Filter_Label_Get(const RtrT_Packet_Filter *filter) noexcept;
RTR_API char *Rtr_Packet_Filter_Auxiliary_Id_Get(const RtrT_Packet_Filter *filter) noexcept;
RTR_API char *Rtr_Packet_Filter_Description_Get(const RtrT_Packet_Filter *filter) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Packet_Filter_Label_Set(RtrT_Packet_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_Packet_Filter_Auxiliary_Id_Set(RtrT_Packet_Filter *filter, const char *auxiliary_id) noexcept;
RTR_API void Rtr_Packet_Filter_Description_Set(RtrT_Packet_Filter *filter, const char *description) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Num_Entries_Get(const RtrT_Packet_Filter *filter) noexcept;
/* Appends the entry; the filter takes it. NULL filter or entry: nothing. */
RTR_API void Rtr_Packet_Filter_Insert(RtrT_Packet_Filter *filter, RtrT_Packet_Filter_Entry *entry) noexcept;
/* The entry at a 0-based position, in place / unlinked and handed to the caller; NULL outside. */
RTR_API RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Access(const RtrT_Packet_Filter *filter, int32_t index) noexcept;
RTR_API RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Remove(RtrT_Packet_Filter *filter, int32_t index) noexcept;
/* 1 when both are NULL, or texts (ignoring case), entries and either-port counts are equal. */
RTR_API int Rtr_Packet_Filter_Match(const RtrT_Packet_Filter *a_ptr, const RtrT_Packet_Filter *b_ptr) noexcept;
/* Removes and destroys the first entry equal to the given one (which stays the caller's). */
RTR_API void Rtr_Packet_Filter_Entry_Matching_Access_Remove(RtrT_Packet_Filter *filter,
                                                            const RtrT_Packet_Filter_Entry *entry) noexcept;

/* A new entry with the creation values above; NULL only when memory fails. */
RTR_API RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Entry_Create(void) noexcept;
/* Destroys the comparison lists, every text, the VPN-community list, then the entry. NULL is ignored. */
RTR_API void Rtr_Packet_Filter_Entry_Destroy(RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API RtrT_Action Rtr_Packet_Filter_Entry_Action_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Action_Set(RtrT_Packet_Filter_Entry *entry, RtrT_Action action) noexcept;
RTR_API RtrT_Address Rtr_Packet_Filter_Entry_Source_IP_Address_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Source_IP_Address_Set(RtrT_Packet_Filter_Entry *entry, RtrT_Address source_ip_addr) noexcept;
RTR_API RtrT_Address Rtr_Packet_Filter_Entry_Destination_IP_Address_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(RtrT_Packet_Filter_Entry *entry,
                                                                RtrT_Address destination_ip_addr) noexcept;
/* Stores the number and derives the code: 0 / -2 none (-2), a named number itself, else -1. */
RTR_API void Rtr_Packet_Filter_Entry_Protocol_Set(RtrT_Packet_Filter_Entry *entry, int32_t protocol) noexcept;
/* 0 when the code is "none", else 1. */
RTR_API int Rtr_Packet_Filter_Entry_Protocol_Exists(const RtrT_Packet_Filter_Entry *entry) noexcept;
/* 1 when the code names a protocol. */
RTR_API int Rtr_Packet_Filter_Entry_Protocol_Defined_By_Name(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Protocol_Number_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
/* Source or destination comparisons present (either-port ones do not count) / that list alone. */
RTR_API int Rtr_Packet_Filter_Entry_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API int Rtr_Packet_Filter_Entry_Source_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API int Rtr_Packet_Filter_Entry_Destination_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept;
/* Append; the entry takes the comparison. NULL entry or comparison: nothing. */
RTR_API void Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry,
                                                                   RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry,
                                                                        RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry,
                                                                   RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API RtrT_Port_Comparison *Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(const RtrT_Packet_Filter_Entry *entry,
                                                                                    int32_t index) noexcept;
RTR_API RtrT_Port_Comparison *Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(const RtrT_Packet_Filter_Entry *entry,
                                                                                         int32_t index) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
/* Store the value and set its given-flag. */
RTR_API void Rtr_Packet_Filter_Entry_Tos_Set(RtrT_Packet_Filter_Entry *entry, int32_t tos) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Tos_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_DSCP_Set(RtrT_Packet_Filter_Entry *entry, int32_t dscp) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_DSCP_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
/* Sets the given-flag; a NULL text takes `value`, a precedence name ("routine" 0 .. "network" 7,
 * exact case) its value, any other text its leading decimal digits (0 when none). */
RTR_API void Rtr_Packet_Filter_Entry_Precedence_Set(RtrT_Packet_Filter_Entry *entry, const char *text, int32_t value) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Precedence_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Established_Conn_Set(RtrT_Packet_Filter_Entry *entry, int32_t established) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Established_Conn_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Log_Set(RtrT_Packet_Filter_Entry *entry, int32_t log) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Log_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Packet_Filter_Entry_Fragments_Set(RtrT_Packet_Filter_Entry *entry, int32_t fragments) noexcept;
RTR_API int32_t Rtr_Packet_Filter_Entry_Fragments_Get(const RtrT_Packet_Filter_Entry *entry) noexcept;

/* A new comparison: operator 0 (not set), port -1; NULL only when memory fails. */
RTR_API RtrT_Port_Comparison *Rtr_Port_Comparison_Create(void) noexcept;
/* A new comparison with the same operator and port; NULL for NULL. */
RTR_API RtrT_Port_Comparison *Rtr_Port_Comparison_Copy(const RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API int32_t Rtr_Port_Comparison_Operator_Get(const RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API void Rtr_Port_Comparison_Operator_Set(RtrT_Port_Comparison *port_comparison_ptr, int32_t port_operator) noexcept;
RTR_API int32_t Rtr_Port_Comparison_Number_Get(const RtrT_Port_Comparison *port_comparison_ptr) noexcept;
RTR_API void Rtr_Port_Comparison_Number_Set(RtrT_Port_Comparison *port_comparison_ptr, int32_t port_number) noexcept;

#ifdef __cplusplus
}

/* Equality of the parts (NULL equal only to NULL); used by the filter match and the matching remove. */
extern "C" RTR_API int Rtr_Packet_Filter_Entries_Match(const PrgT_List *a_lptr, const PrgT_List *b_lptr) noexcept;
extern "C" RTR_API int Rtr_Packet_Filter_Entry_Match(const RtrT_Packet_Filter_Entry *a_filter_ptr,
                                                     const RtrT_Packet_Filter_Entry *b_filter_ptr) noexcept;
extern "C" RTR_API int Rtr_Packet_Filter_Port_Comparison_List_Match(const PrgT_List *a_lptr, const PrgT_List *b_lptr) noexcept;
extern "C" RTR_API int Rtr_Packet_Filter_Port_Comparison_Match(const RtrT_Port_Comparison *a_ptr,
                                                               const RtrT_Port_Comparison *b_ptr) noexcept;
extern "C" RTR_API int Rtr_Packet_Filter_Protocol_Match(RtrT_Protocol a, RtrT_Protocol b) noexcept;

static_assert(sizeof(RtrT_Packet_Filter) == 40 && offsetof(RtrT_Packet_Filter, entry_lptr) == 24,
              "plugin contract: RtrT_Packet_Filter");
static_assert(sizeof(RtrT_Port_Comparison) == 8, "plugin contract: RtrT_Port_Comparison");
static_assert(sizeof(RtrT_Protocol) == 8 && offsetof(RtrT_Protocol, number) == 4, "plugin contract: RtrT_Protocol");
static_assert(offsetof(RtrT_Packet_Filter_Entry, protocol) == 4 && offsetof(RtrT_Packet_Filter_Entry, source_address) == 12 &&
                  offsetof(RtrT_Packet_Filter_Entry, src_port_lptr) == 24 &&
                  offsetof(RtrT_Packet_Filter_Entry, destination_address) == 32 &&
                  offsetof(RtrT_Packet_Filter_Entry, tos_given) == 48 && offsetof(RtrT_Packet_Filter_Entry, precedence) == 84 &&
                  offsetof(RtrT_Packet_Filter_Entry, protocol_object_group) == 88 &&
                  offsetof(RtrT_Packet_Filter_Entry, either_port) == 136 &&
                  offsetof(RtrT_Packet_Filter_Entry, either_port_lptr) == 144 &&
                  offsetof(RtrT_Packet_Filter_Entry, vpn_community_lptr) == 160 &&
                  offsetof(RtrT_Packet_Filter_Entry, nat_kind) == 192 && offsetof(RtrT_Packet_Filter_Entry, nat_port) == 216 &&
                  offsetof(RtrT_Packet_Filter_Entry, term) == 240 && offsetof(RtrT_Packet_Filter_Entry, tcp_ack) == 260 &&
                  sizeof(RtrT_Packet_Filter_Entry) == 264,
              "plugin contract: RtrT_Packet_Filter_Entry");
#endif

#endif
