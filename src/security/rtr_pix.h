/* The PIX/ASA firewall records: the instance a router description holds (object groups, the
 * names table, system options, connection lists, idle durations, content filters), the
 * per-interface PIX settings, and the functions that create, find, take out and destroy them.
 * Every record is a plain allocation released with prg_mem_free; texts are owned host strings
 * and lists are owned host lists (NULL when the record has no such entries). The plugins fill
 * the members directly: member order and widths are the plugin contract. */
#ifndef PELLARIN_RTR_PIX_H
#define PELLARIN_RTR_PIX_H

#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Protocol a service group or port is declared for. */
typedef int32_t RtrT_PIX_Service_Type;
/* The type is a fixed int32_t and the enum only names its values, so the stored width stays four
   bytes whatever size a compiler gives an enum. TCP is 0, so a zero-filled record reads as TCP,
   not as "no type". */
enum { RTRC_PIX_SERVICE_TCP = 0, RTRC_PIX_SERVICE_UDP = 1, RTRC_PIX_SERVICE_TCP_UDP = 2 };

/* Action of an outbound-list entry: -1 unset. */
typedef int32_t RtrT_PIX_Outbound_Connection_Action;
/* The unset value -1 has no enumerator because 0 already means permit. A record that is merely
   zeroed would therefore read as a permit entry. */
enum { RTRC_PIX_OUTBOUND_PERMIT = 0, RTRC_PIX_OUTBOUND_DENY = 1, RTRC_PIX_OUTBOUND_EXCEPT = 2 };

/* Nested groups are held as names, not pointers. Following one takes another lookup by name, and a
   name can stay in the list after the group it refers to has been taken out, so a failed lookup
   has to be expected. */
typedef struct RtrT_PIX_Network_Object_Group {
    char *name;
    char *description;
    PrgT_List *addresses;           /* RtrT_Address: value and mask; mask 0 = none given */
    PrgT_List *excluded_addresses;  /* RtrT_Address */
    PrgT_List *sub_groups;          /* names of included groups */
    PrgT_List *excluded_sub_groups; /* names of excluded groups */
    /* Security_Zone_Set ignores a NULL zone, so that call can replace a zone but cannot clear one.
       Code that writes the member directly has to store a string the group may own. */
    char *security_zone;
} RtrT_PIX_Network_Object_Group;

typedef struct RtrT_PIX_Protocol_Object_Group {
    char *name;
    char *description;
    PrgT_List *protocols;  /* protocol names or numbers */
    PrgT_List *sub_groups; /* names of included groups */
} RtrT_PIX_Protocol_Object_Group;

/* Same shape as the protocol group but a type of its own. Its Remove compares names exactly, while
   the protocol Remove ignores case, so the two cannot share one comparison. */
typedef struct RtrT_PIX_ICMP_Object_Group {
    char *name;
    char *description;
    PrgT_List *icmp_types;
    PrgT_List *sub_groups;
} RtrT_PIX_ICMP_Object_Group;

/* The type sits beside the port text, so one group can list the same port, say "53", once for TCP
   and once for UDP. Four bytes of padding after the type bring the record to 16. */
typedef struct RtrT_PIX_Service_Object_Group_Port_Values {
    char *port; /* a port number, name or range as written */
    RtrT_PIX_Service_Type type;
} RtrT_PIX_Service_Object_Group_Port_Values;

typedef struct RtrT_PIX_Service_Object_Group {
    char *name;
    char *description;
    PrgT_List *ports;          /* RtrT_PIX_Service_Object_Group_Port_Values */
    PrgT_List *excluded_ports; /* RtrT_PIX_Service_Object_Group_Port_Values */
    PrgT_List *sub_groups;
    PrgT_List *excluded_sub_groups;
    /* Separate from the type in each port entry. The service Remove takes this type along with the
       name, whereas the service Access is given only a name. */
    RtrT_PIX_Service_Type service_type;
} RtrT_PIX_Service_Object_Group;

/* One entry of the names table. */
typedef struct RtrT_PIX_Address_Alias {
    /* Passed by value to the lookups. It has to fit in eight bytes, since name is fixed at offset
       8. */
    RtrT_Address_Value address;
    char *name;
} RtrT_PIX_Address_Alias;

/* Maximum idle durations, texts as configured ("1:00:00"). */
typedef struct RtrT_PIX_Max_Idle_Duration {
    /* Twelve owned strings and no numbers: code that needs seconds has to parse the text, for
       example "1:00:00" into 3600. */
    char *translation;
    char *connection;
    char *half_closed;
    char *udp;
    char *rpc;
    char *h225;
    char *h323;
    char *mgcp;
    char *sip;
    char *sip_media;
    char *uauth_inactivity;
    char *uauth_absolute;
} RtrT_PIX_Max_Idle_Duration;

/* The five strings every content-filter entry carries (also its lookup key). */
#define RTR_PIX_FILTER_STRINGS                                                                                                   \
    char *port;                                                                                                                  \
    char *local_addr;                                                                                                            \
    char *local_mask;                                                                                                            \
    char *foreign_addr;                                                                                                          \
    char *foreign_mask

typedef struct RtrT_PIX_ActiveX_Filter {
    /* The macro leaves off its last semicolon, so the one written here completes the foreign_mask
       member. Expanding the strings in place, not as a nested struct, lets plugins write
       filter->port for each filter kind. */
    RTR_PIX_FILTER_STRINGS;
} RtrT_PIX_ActiveX_Filter;

/* Laid out exactly like the ActiveX entry but a distinct type, so the typed create, find and
   destroy functions of the two kinds cannot be mixed up without a cast. */
typedef struct RtrT_PIX_Java_Filter {
    RTR_PIX_FILTER_STRINGS;
} RtrT_PIX_Java_Filter;

/* The two flags follow the five strings, at offsets 40 and 44, and are not part of the lookup key.
   Two entries that differ only in these flags look the same to Access and Remove. */
typedef struct RtrT_PIX_FTP_Filter {
    RTR_PIX_FILTER_STRINGS;
    int32_t url_only;
    int32_t interact_block;
} RtrT_PIX_FTP_Filter;

typedef struct RtrT_PIX_HTTPS_Filter {
    RTR_PIX_FILTER_STRINGS;
    int32_t url_only;
} RtrT_PIX_HTTPS_Filter;

typedef struct RtrT_PIX_URL_Filter {
    /* Placed ahead of the strings, this pushes port to offset 8, where the other four filter kinds
       have it at 0. Code that treats a URL entry as one of the other kinds would read this flag
       and its padding as the port pointer. It is not part of the lookup key either. */
    int32_t except;
    RTR_PIX_FILTER_STRINGS;
    int32_t url_only;
    int32_t proxy_block;
    int32_t cgi_truncate;
    int32_t long_url_action; /* 0 not configured, 1 truncate, 2 deny */
} RtrT_PIX_URL_Filter;

/* One list per kind, because the entries differ in size and layout. The filter lookups take the
   list itself, so a URL search is given filters->url and not this record. */
typedef struct RtrT_PIX_Filters {
    PrgT_List *activex; /* RtrT_PIX_ActiveX_Filter */
    PrgT_List *ftp;     /* RtrT_PIX_FTP_Filter */
    PrgT_List *java;    /* RtrT_PIX_Java_Filter */
    PrgT_List *https;   /* RtrT_PIX_HTTPS_Filter */
    PrgT_List *url;     /* RtrT_PIX_URL_Filter */
} RtrT_PIX_Filters;

/* Serves both as a stored rule and as the search template for Estab_Connection_Remove. With only
   dest_protocol "tcp" and dest_port "80" set, the template takes out the first rule having both,
   whatever its other five members hold. A template with every member NULL matches the first rule
   in the list. */
typedef struct RtrT_PIX_Estab_Connection {
    char *dest_protocol;
    char *dest_port;
    char *source_port;
    char *permit_to_protocol;
    char *permit_from_protocol;
    char *permit_to_port;
    char *permit_from_port;
} RtrT_PIX_Estab_Connection;

/* The action and the four strings are the whole record and also the whole lookup key, so two
   entries that a lookup cannot tell apart differ at most in letter case. */
typedef struct RtrT_PIX_Outbound_Connection_Param {
    RtrT_PIX_Outbound_Connection_Action action;
    char *ip_addr;
    char *mask;
    char *port;
    char *protocol;
} RtrT_PIX_Outbound_Connection_Param;

typedef struct RtrT_PIX_Outbound_Connection {
    int32_t list_id;
    /* Owned by the connection: an entry that should outlive it has to be taken out of this list
       before the connection is destroyed. */
    PrgT_List *params; /* RtrT_PIX_Outbound_Connection_Param */
} RtrT_PIX_Outbound_Connection;

typedef struct RtrT_PIX_Interface_Frag_Settings {
    int32_t max_fragments; /* 24 at creation */
    int32_t database_size; /* 200 */
    int32_t timeout;       /* 5 */
} RtrT_PIX_Interface_Frag_Settings;

/* Holds no pointers and so has no Destroy function: prg_mem_free releases it completely. Both
   members form the lookup key, so a hit from Access tells the caller only that the entry exists
   and where it is. */
typedef struct RtrT_PIX_Interface_Filter {
    int32_t list_id;
    int32_t dest;
} RtrT_PIX_Interface_Filter;

/* PIX settings of one interface (the interface record owns it). */
typedef struct RtrT_PIX_Interface {
    /* Unset needs -1 because 0 is a valid security level on a PIX, the one usually given to the
       outside interface. */
    int32_t security_level; /* -1 unset */
    int32_t anti_spoof;
    /* A separate allocation owned by the interface. Replacing the pointer without releasing the
       old settings leaks them. */
    RtrT_PIX_Interface_Frag_Settings *frag_settings;
    PrgT_List *filters;         /* RtrT_PIX_Interface_Filter */
    /* Names only, so reaching the addresses takes a network group lookup for each entry, and that
       lookup can find nothing. */
    PrgT_List *inside_networks; /* names of the network groups inside the interface */
} RtrT_PIX_Interface;

/* Declared without its members, since the instance only stores a pointer to it. Code that looks
   inside needs the full definition; repeating this typedef elsewhere is allowed in C++ and C11. */
typedef struct RtrT_CheckPoint_Global_Preferences RtrT_CheckPoint_Global_Preferences;

typedef struct RtrT_PIX_Instance {
    /* Has to stay the first member. The network lookups take the address of a list pointer as an
       untyped holder, and passing the instance works only because this list is at offset 0.
       Another member placed ahead of it would be read as the group list, with no compile error at
       the calls. */
    PrgT_List *network_object_groups;  /* RtrT_PIX_Network_Object_Group */
    PrgT_List *protocol_object_groups; /* RtrT_PIX_Protocol_Object_Group */
    PrgT_List *service_object_groups;  /* RtrT_PIX_Service_Object_Group */
    PrgT_List *icmp_object_groups;     /* RtrT_PIX_ICMP_Object_Group */
    PrgT_List *estab_connections;      /* RtrT_PIX_Estab_Connection */
    PrgT_List *outbound_connections;   /* RtrT_PIX_Outbound_Connection */
    RtrT_PIX_Max_Idle_Duration *max_idle_duration;
    PrgT_List *address_aliases;         /* RtrT_PIX_Address_Alias */
    PrgT_List *connection_permits;      /* texts: "pptp", "l2tp", "ipsec" */
    PrgT_List *no_proxy_arp_interfaces; /* interface names */
    int32_t no_dns_alias;               /* 0 not configured, 1 inbound, 2 outbound */
    /* -1 keeps "not configured" apart from a configured 0, so test for -1 and not for zero. */
    int32_t tcp_mss;                    /* -1 unset */
    int32_t tcp_timewait;
    int32_t ipsec_compatible;
    int32_t radius_ignore_secret;
    int32_t uauth_allow_http_cache;
    /* Ends at byte 108, and four bytes of padding follow before filters at 112. A new 32-bit
       member placed here would fill that gap and leave the asserted offsets unchanged, so the
       assertions would not report it. */
    int32_t floodguard; /* 1 at creation */
    RtrT_PIX_Filters *filters;
    RtrT_CheckPoint_Global_Preferences *checkpoint_global_preferences;
    PrgT_List *checkpoint_packet_filters;
    PrgT_List *checkpoint_vpn_communities;
    PrgT_List *checkpoint_gateway_objects;
    /* Because the library never frees it, whoever stores something here has to release it before
       the instance is destroyed, or the last pointer to it may be lost. */
    void *aux; /* neither read nor freed by the library */
    int32_t transparent;
} RtrT_PIX_Instance;

/* Use this and not a zeroed allocation: floodguard starts at 1, and a tcp_mss of 0 would read as a
   configured value and not as unset. */
RTR_API RtrT_PIX_Instance *Rtr_PIX_Instance_Create(void) noexcept;
/* Covers what the instance still owns. Records already taken out of its lists by a Remove function
   belong to the caller and need their own Destroy. */
RTR_API void Rtr_PIX_Instance_Destroy(RtrT_PIX_Instance *pix_ptr) noexcept;
RTR_API RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Create(void) noexcept;
RTR_API RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Create(void) noexcept;
RTR_API RtrT_PIX_ICMP_Object_Group *Rtr_PIX_ICMP_Object_Group_Create(void) noexcept;
RTR_API RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Create(void) noexcept;
RTR_API RtrT_PIX_Service_Object_Group_Port_Values *Rtr_PIX_Service_Object_Group_Port_Values_Create(void) noexcept;
RTR_API RtrT_PIX_Address_Alias *Rtr_PIX_Address_Alias_Create(void) noexcept;
/* Releases the group but is given no list, so it cannot unlink it. Take a listed group out with
   its Remove function first; otherwise the list keeps a pointer to freed memory. */
RTR_API void Rtr_PIX_Network_Object_Group_Destroy(RtrT_PIX_Network_Object_Group *group) noexcept;
RTR_API void Rtr_PIX_Protocol_Object_Group_Destroy(RtrT_PIX_Protocol_Object_Group *group) noexcept;
RTR_API void Rtr_PIX_ICMP_Object_Group_Destroy(RtrT_PIX_ICMP_Object_Group *group) noexcept;
RTR_API void Rtr_PIX_Service_Object_Group_Destroy(RtrT_PIX_Service_Object_Group *group) noexcept;
RTR_API void Rtr_PIX_Service_Object_Group_Port_Values_Destroy(RtrT_PIX_Service_Object_Group_Port_Values *port) noexcept;
RTR_API void Rtr_PIX_Address_Alias_Destroy(RtrT_PIX_Address_Alias *addr_alias_ptr) noexcept;

/* Group lookups by name, from the head, first hit. The holder of the network lookups is the
 * address of a network-group list: the instance itself may be passed (its first member). Access
 * compares exactly; the network, protocol and service removes ignore case (a NULL name takes out
 * an unnamed group); the ICMP remove compares exactly. */
RTR_API RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Access(void *holder, const char *name) noexcept;
/* The holder is void *, so the compiler cannot catch a wrong argument. Pass pix or
   &pix->network_object_groups, which are the same address; passing pix->network_object_groups
   compiles too, but the list's own bytes would then be taken for a list pointer. */
RTR_API RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Access_Core(void *holder, const char *name,
                                                                                const char *zone) noexcept;
RTR_API RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_By_Zone_Access(void *holder, const char *name,
                                                                                   const char *zone) noexcept;
/* Takes the instance, while the matching Remove takes the list: Access(pix, name) but
   Remove(pix->protocol_object_groups, name). */
RTR_API RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Access(RtrT_PIX_Instance *pix, const char *name) noexcept;
/* Looks at the name alone. If a TCP and a UDP group share a name, the one nearer the head is
   returned, so the caller has to check service_type. */
RTR_API RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Access(RtrT_PIX_Instance *pix, const char *name) noexcept;
/* Case handling differs from Access. With groups "WEB" and then "web" in the list, Access for
   "web" returns the second, but Remove for "web" takes out the first. Compare the returned group
   with the one intended before destroying it. */
RTR_API RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Remove(PrgT_List *lptr, const char *name) noexcept;
RTR_API RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Remove(PrgT_List *lptr, const char *group_id) noexcept;
RTR_API RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Remove(PrgT_List *lptr, const char *group_id,
                                                                           RtrT_PIX_Service_Type service_type) noexcept;
/* Exact comparison, so removing "Ping" leaves a group named "ping" in place, unlike the three
   removes above. */
RTR_API RtrT_PIX_ICMP_Object_Group *Rtr_PIX_ICMP_Object_Group_Remove(PrgT_List *lptr, const char *group_id) noexcept;

/* Addresses of a network group (pass `addresses` or `excluded_addresses`): value and mask equal. */
RTR_API RtrT_Address *Rtr_PIX_Network_Object_Group_Address_Access(PrgT_List *lptr, RtrT_Address_Value addr,
                                                                  RtrT_Address_Value mask) noexcept;
/* Both values have to match. An address stored without a mask has mask 0 and is found only by
   passing 0, not by passing 255.255.255.255. Only the given list is searched, so the same address
   in the group's other list stays. */
RTR_API RtrT_Address *Rtr_PIX_Network_Object_Group_Address_Remove(PrgT_List *lptr, RtrT_Address_Value addr,
                                                                  RtrT_Address_Value mask) noexcept;
/* Stores a copy unless the group or zone is NULL or the zone is already that text. */
RTR_API void Rtr_PIX_Network_Object_Group_Security_Zone_Set(RtrT_PIX_Network_Object_Group *group, const char *zone) noexcept;
RTR_API char *Rtr_PIX_Network_Object_Group_Security_Zone_Get(const RtrT_PIX_Network_Object_Group *group) noexcept;

/* The names table (pass the instance's `address_aliases`). */
RTR_API RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Name_Access(PrgT_List *addr_alias_lptr, const char *name) noexcept;
RTR_API RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Addr_Access(PrgT_List *addr_alias_lptr, RtrT_Address_Value addr) noexcept;
/* Only the address decides the match. If two names share an address, finding an entry by name and
   then removing it by address can take out the other name. */
RTR_API RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Addr_Remove(PrgT_List *addr_alias_lptr, RtrT_Address_Value addr) noexcept;

/* Filters, connection lists and interface settings. */
RTR_API RtrT_PIX_Max_Idle_Duration *Rtr_PIX_Max_Idle_Duration_Create(void) noexcept;
RTR_API RtrT_PIX_Filters *Rtr_PIX_Filters_Create(void) noexcept;
RTR_API RtrT_PIX_ActiveX_Filter *Rtr_PIX_ActiveX_Filter_Create(void) noexcept;
RTR_API RtrT_PIX_FTP_Filter *Rtr_PIX_FTP_Filter_Create(void) noexcept;
RTR_API RtrT_PIX_Java_Filter *Rtr_PIX_Java_Filter_Create(void) noexcept;
RTR_API RtrT_PIX_HTTPS_Filter *Rtr_PIX_HTTPS_Filter_Create(void) noexcept;
RTR_API RtrT_PIX_URL_Filter *Rtr_PIX_URL_Filter_Create(void) noexcept;
RTR_API RtrT_PIX_Estab_Connection *Rtr_PIX_Estab_Connection_Create(void) noexcept;
RTR_API RtrT_PIX_Outbound_Connection *Rtr_PIX_Outbound_Connection_Create(void) noexcept;
RTR_API RtrT_PIX_Outbound_Connection_Param *Rtr_PIX_Outbound_Connection_Param_Create(void) noexcept;
RTR_API RtrT_PIX_Interface *Rtr_PIX_Interface_Create(void) noexcept;
/* The starting values 24, 200 and 5 come from here; a zeroed record would instead read as 0 for
   all three. */
RTR_API RtrT_PIX_Interface_Frag_Settings *Rtr_PIX_Interface_Frag_Settings_Create(void) noexcept;
RTR_API RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Create(void) noexcept;

RTR_API void Rtr_PIX_Max_Idle_Duration_Destroy(RtrT_PIX_Max_Idle_Duration *idle) noexcept;
/* Releases the five owned lists too, so entries still in them must not be destroyed separately
   beforehand. */
RTR_API void Rtr_PIX_Filters_Destroy(RtrT_PIX_Filters *filters_ptr) noexcept;
RTR_API void Rtr_PIX_Outbound_Connection_Destroy(RtrT_PIX_Outbound_Connection *outbound_conn_ptr) noexcept;
RTR_API void Rtr_PIX_Interface_Destroy(RtrT_PIX_Interface *pix_intf_ptr) noexcept;
/* For entries outside any list, such as one returned by Remove. Entries still listed are released
   through Filters_Destroy. */
RTR_API void Rtr_PIX_ActiveX_Filter_Destroy(RtrT_PIX_ActiveX_Filter *filter_ptr) noexcept;
RTR_API void Rtr_PIX_FTP_Filter_Destroy(RtrT_PIX_FTP_Filter *filter_ptr) noexcept;
RTR_API void Rtr_PIX_Java_Filter_Destroy(RtrT_PIX_Java_Filter *filter_ptr) noexcept;
RTR_API void Rtr_PIX_HTTPS_Filter_Destroy(RtrT_PIX_HTTPS_Filter *filter_ptr) noexcept;
RTR_API void Rtr_PIX_URL_Filter_Destroy(RtrT_PIX_URL_Filter *filter_ptr) noexcept;
RTR_API void Rtr_PIX_Estab_Connection_Destroy(RtrT_PIX_Estab_Connection *estab) noexcept;
RTR_API void Rtr_PIX_Outbound_Connection_Param_Destroy(RtrT_PIX_Outbound_Connection_Param *param) noexcept;

/* Filter lookups: the five strings equal ignoring case, or both absent. Access_Remove takes out
 * the hit when `remove` is non-zero. */
#define RTR_PIX_FILTER_LOOKUPS(Kind, Type)                                                                                       \
    RTR_API Type *Rtr_PIX_##Kind##_Filter_Access(PrgT_List *lptr, const char *port, const char *local_addr,                      \
                                                 const char *local_mask, const char *foreign_addr,                               \
                                                 const char *foreign_mask) noexcept;                                             \
    RTR_API Type *Rtr_PIX_##Kind##_Filter_Remove(PrgT_List *lptr, const char *port, const char *local_addr,                      \
                                                 const char *local_mask, const char *foreign_addr,                               \
                                                 const char *foreign_mask) noexcept;                                             \
    RTR_API Type *Rtr_PIX_##Kind##_Filter_Access_Remove(PrgT_List *lptr, const char *port, const char *local_addr,               \
                                                        const char *local_mask, const char *foreign_addr,                        \
                                                        const char *foreign_mask, int remove) noexcept;
RTR_PIX_FILTER_LOOKUPS(ActiveX, RtrT_PIX_ActiveX_Filter)
RTR_PIX_FILTER_LOOKUPS(FTP, RtrT_PIX_FTP_Filter)
RTR_PIX_FILTER_LOOKUPS(Java, RtrT_PIX_Java_Filter)
RTR_PIX_FILTER_LOOKUPS(HTTPS, RtrT_PIX_HTTPS_Filter)
RTR_PIX_FILTER_LOOKUPS(URL, RtrT_PIX_URL_Filter)
#undef RTR_PIX_FILTER_LOOKUPS

/* Outbound-list entries: action equal and the four strings equal ignoring case or both absent. */
RTR_API RtrT_PIX_Outbound_Connection_Param *
Rtr_PIX_Outbound_Connection_Param_Access(PrgT_List *lptr, const char *ip_addr, const char *mask, const char *port,
                                         const char *protocol, RtrT_PIX_Outbound_Connection_Action action) noexcept;
/* The action has to be equal as well, so a deny entry is not taken out by a call that passes
   permit, even when the four strings agree. */
RTR_API RtrT_PIX_Outbound_Connection_Param *
Rtr_PIX_Outbound_Connection_Param_Remove(PrgT_List *lptr, const char *ip_addr, const char *mask, const char *port,
                                         const char *protocol, RtrT_PIX_Outbound_Connection_Action action) noexcept;
/* Who owns the result depends on the flag: with remove 0 the entry still belongs to the list and
   must not be destroyed, while with a non-zero value it has left the list and the caller has to
   destroy it. */
RTR_API RtrT_PIX_Outbound_Connection_Param *
Rtr_PIX_Outbound_Connection_Param_Access_Remove(PrgT_List *lptr, const char *ip_addr, const char *mask, const char *port,
                                                const char *protocol, RtrT_PIX_Outbound_Connection_Action action,
                                                int remove) noexcept;
/* Interface filters: list id and dest equal. */
RTR_API RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Access(PrgT_List *lptr, int32_t list_id, int32_t dest) noexcept;
RTR_API RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Remove(PrgT_List *lptr, int32_t list_id, int32_t dest) noexcept;
/* As with the outbound entries, the flag decides whether the returned entry is still the list's or
   now the caller's to free. */
RTR_API RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Access_Remove(PrgT_List *lptr, int32_t list_id, int32_t dest,
                                                                          int remove) noexcept;
/* Takes out the first rule that equals the template in every member the template sets
 * (case-sensitive); members NULL in the template match anything. */
RTR_API RtrT_PIX_Estab_Connection *Rtr_PIX_Estab_Connection_Remove(PrgT_List *lptr,
                                                                   const RtrT_PIX_Estab_Connection *temp_estab_conn_ptr) noexcept;

#ifdef __cplusplus
}

#include <cstddef>
/* These checks sit in the C++ part, after the extern "C" block closes, so a C build does not run
   them. They assume 8-byte pointers: six lists put max_idle_duration at 48. Editing a number to
   make one pass does not help plugins already built against the old layout. Only the listed
   offsets are checked, so swapping two members of equal width between them goes unnoticed. */
static_assert(sizeof(RtrT_PIX_Instance) == 168 && offsetof(RtrT_PIX_Instance, max_idle_duration) == 48 &&
                  offsetof(RtrT_PIX_Instance, address_aliases) == 56 && offsetof(RtrT_PIX_Instance, no_dns_alias) == 80 &&
                  offsetof(RtrT_PIX_Instance, tcp_mss) == 84 && offsetof(RtrT_PIX_Instance, floodguard) == 104 &&
                  offsetof(RtrT_PIX_Instance, filters) == 112 &&
                  offsetof(RtrT_PIX_Instance, checkpoint_global_preferences) == 120 &&
                  offsetof(RtrT_PIX_Instance, checkpoint_gateway_objects) == 144 && offsetof(RtrT_PIX_Instance, aux) == 152 &&
                  offsetof(RtrT_PIX_Instance, transparent) == 160,
              "plugin contract: RtrT_PIX_Instance");
/* Two strings take 16 bytes, so addresses starts there; four lists later security_zone is at 48,
   and its 8 bytes end the record at 56. */
static_assert(sizeof(RtrT_PIX_Network_Object_Group) == 56 && offsetof(RtrT_PIX_Network_Object_Group, addresses) == 16 &&
                  offsetof(RtrT_PIX_Network_Object_Group, security_zone) == 48,
              "plugin contract: RtrT_PIX_Network_Object_Group");
static_assert(sizeof(RtrT_PIX_Protocol_Object_Group) == 32 && offsetof(RtrT_PIX_Protocol_Object_Group, sub_groups) == 24 &&
                  sizeof(RtrT_PIX_ICMP_Object_Group) == 32 && offsetof(RtrT_PIX_ICMP_Object_Group, icmp_types) == 16,
              "plugin contract: protocol and ICMP groups");
/* Six pointers put service_type at 48; it ends at 52, and padding to the next multiple of 8 gives
   56. */
static_assert(sizeof(RtrT_PIX_Service_Object_Group) == 56 && offsetof(RtrT_PIX_Service_Object_Group, ports) == 16 &&
                  offsetof(RtrT_PIX_Service_Object_Group, service_type) == 48 &&
                  sizeof(RtrT_PIX_Service_Object_Group_Port_Values) == 16 &&
                  offsetof(RtrT_PIX_Service_Object_Group_Port_Values, type) == 8,
              "plugin contract: service groups");
static_assert(sizeof(RtrT_PIX_Address_Alias) == 16 && offsetof(RtrT_PIX_Address_Alias, name) == 8,
              "plugin contract: RtrT_PIX_Address_Alias");
/* Twelve pointers make 96 bytes. Swapping two of the first eleven would still pass, so the order
   of the durations has to be kept by hand. */
static_assert(sizeof(RtrT_PIX_Max_Idle_Duration) == 96 && offsetof(RtrT_PIX_Max_Idle_Duration, uauth_absolute) == 88,
              "plugin contract: RtrT_PIX_Max_Idle_Duration");
static_assert(sizeof(RtrT_PIX_Filters) == 40 && offsetof(RtrT_PIX_Filters, url) == 32, "plugin contract: RtrT_PIX_Filters");
/* For the URL entry: except takes 4 bytes, padding 4 and the strings 40, so url_only is at 48. The
   next three integers are at 52, 56 and 60, which ends the record at 64. */
static_assert(sizeof(RtrT_PIX_ActiveX_Filter) == 40 && sizeof(RtrT_PIX_Java_Filter) == 40 && sizeof(RtrT_PIX_FTP_Filter) == 48 &&
                  offsetof(RtrT_PIX_FTP_Filter, interact_block) == 44 && sizeof(RtrT_PIX_HTTPS_Filter) == 48 &&
                  offsetof(RtrT_PIX_HTTPS_Filter, url_only) == 40 && sizeof(RtrT_PIX_URL_Filter) == 64 &&
                  offsetof(RtrT_PIX_URL_Filter, port) == 8 && offsetof(RtrT_PIX_URL_Filter, url_only) == 48 &&
                  offsetof(RtrT_PIX_URL_Filter, long_url_action) == 60,
              "plugin contract: filter entries");
/* An outbound entry has a 4-byte action, 4 bytes of padding and four pointers: 8 + 32 = 40, with
   protocol last at 32. */
static_assert(sizeof(RtrT_PIX_Estab_Connection) == 56 && sizeof(RtrT_PIX_Outbound_Connection) == 16 &&
                  offsetof(RtrT_PIX_Outbound_Connection, params) == 8 && sizeof(RtrT_PIX_Outbound_Connection_Param) == 40 &&
                  offsetof(RtrT_PIX_Outbound_Connection_Param, ip_addr) == 8 &&
                  offsetof(RtrT_PIX_Outbound_Connection_Param, protocol) == 32,
              "plugin contract: connection lists");
/* Two 32-bit values fill the first 8 bytes without padding, and three pointers follow at 8, 16 and
   24. The fragment settings and the interface filter contain only 32-bit integers, hence 12 and 8. */
static_assert(sizeof(RtrT_PIX_Interface) == 32 && offsetof(RtrT_PIX_Interface, anti_spoof) == 4 &&
                  offsetof(RtrT_PIX_Interface, frag_settings) == 8 && offsetof(RtrT_PIX_Interface, filters) == 16 &&
                  offsetof(RtrT_PIX_Interface, inside_networks) == 24 && sizeof(RtrT_PIX_Interface_Frag_Settings) == 12 &&
                  sizeof(RtrT_PIX_Interface_Filter) == 8,
              "plugin contract: PIX interface settings");
#endif

#endif
