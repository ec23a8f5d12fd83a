/* The IPX records of a router description: the IPX instance (routing settings, static routes,
 * interfaces, access lists and the RIP, EIGRP and SAP processes), its static routes and
 * redistribution records, the standard, extended and SAP access lists with their entries and the
 * filter records that name them by label. The router description finds access lists by label and
 * interfaces by name (run/rtr_description_lists.h, core/rtr_description_protocols.h). Records
 * are plain allocations released with the host's general free, except the two filter records made
 * by their exported Create functions, which come from a pool per type. Texts are the plugin's
 * words, never parsed. Interfaces, RIP, SAP and EIGRP records: legacy/rtr_ipx_intf.h. */
#ifndef PELLARIN_RTR_IPX_H
#define PELLARIN_RTR_IPX_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#include "legacy/rtr_ipx_intf.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract (every record of this header and of rtr_ipx_intf.h): field order and widths
 * are fixed; append new members at the end only. */
typedef struct RtrT_IPX {
    int32_t status;               /* 0 IPX routing off, 1 on */
    char *router_id;              /* owned; NULL = none; the text as the plugin gave it */
    int32_t default_route;        /* 1 at creation; 0 = the default route is not used */
    int32_t maximum_hops;         /* 16 at creation */
    int32_t type20_helped;        /* 0 at creation; 1 = type-20 broadcasts helped */
    PrgT_List *static_route_lptr; /* RtrT_IPX_Static_Route, owned */
    PrgT_List *interface_lptr;    /* RtrT_IPX_Interface, owned (subinterfaces hang on their parent) */
    RtrT_IPX_RIP *rip_ptr;        /* owned; NULL until first use */
    RtrT_IPX_EIGRP *eigrp_ptr;    /* owned; NULL until first use */
    RtrT_IPX_SAP *sap_ptr;        /* owned; NULL until first use */
    PrgT_List *acl_lptr;          /* RtrT_IPX_ACL, owned */
    PrgT_List *acl_extended_lptr; /* RtrT_IPX_ACL_Extended, owned */
    PrgT_List *acl_sap_lptr;      /* RtrT_IPX_ACL_SAP, owned */
} RtrT_IPX;

/* One configured IPX static route; texts as the configuration wrote them. */
typedef struct RtrT_IPX_Static_Route {
    char *network;      /* owned */
    char *mask;         /* owned */
    char *next_hop;     /* owned */
    int32_t tick_delay; /* 1 at creation */
    int32_t hop_count;  /* 1 at creation */
    int32_t floating;   /* 0 at creation; 1 = floating static route */
} RtrT_IPX_Static_Route;

/* Redistribution into an IPX RIP process or EIGRP autonomous system. The plugin gives the fields
 * their meaning (the stand-in plugins: connected, static, RIP, EIGRP and NLSP flags, and the
 * EIGRP AS numbers as blocks of one 32-bit integer); nothing in the module reads them. */
typedef struct RtrT_IPX_Rte_Proto_Redist {
    int32_t value[5];     /* 0 at creation */
    PrgT_List *elem_lptr; /* owned blocks; NULL at creation */
} RtrT_IPX_Rte_Proto_Redist;

/* Access lists: actions are 1 deny, 2 permit; the text "any" stands for any value. */
typedef struct RtrT_IPX_ACL {
    char *label;           /* owned; the key of the description's lookups */
    PrgT_List *entry_lptr; /* RtrT_IPX_ACL_Entry, owned */
    int32_t referenced;    /* 1 after Rtr_IPX_ACL_Reference */
    int32_t defined;       /* 1 after Rtr_IPX_ACL_Define */
} RtrT_IPX_ACL;

typedef struct RtrT_IPX_ACL_Entry {
    int32_t action;    /* 1 at creation */
    int32_t protocol;  /* set by Rtr_IPX_ACL_Entry_Protocol_Set; not written */
    char *src_network; /* owned texts, NULL = absent */
    char *src_mask;
    char *dst_network;
    char *dst_mask;
    char *text1; /* owned, for the plugins; not written */
    char *text2; /* owned, for the plugins; not written */
} RtrT_IPX_ACL_Entry;

typedef struct RtrT_IPX_ACL_Extended {
    char *label;           /* owned */
    PrgT_List *entry_lptr; /* RtrT_IPX_ACL_Extended_Entry, owned */
    int32_t flag1;         /* for the plugins; 0 at creation */
    int32_t flag2;         /* for the plugins; 0 at creation */
    int32_t value;         /* for the plugins; 0 at creation */
    char *text;            /* owned, for the plugins */
} RtrT_IPX_ACL_Extended;

typedef struct RtrT_IPX_ACL_Extended_Entry {
    int32_t action;    /* 1 at creation */
    int32_t protocol;  /* -2 at creation; -2, -1, 0 any, 1 RIP, 4 SAP, 5 SPX, 17 NCP, 20 NetBIOS */
    int32_t value;     /* -1 at creation; for the plugins */
    char *src_network; /* owned texts, NULL = absent */
    char *src_mask;
    char *src_socket;
    char *dst_network;
    char *dst_mask;
    char *dst_socket;
    int32_t log; /* 0 at creation; 1 = logs its matches */
} RtrT_IPX_ACL_Extended_Entry;

typedef struct RtrT_IPX_ACL_SAP {
    char *label;           /* owned */
    PrgT_List *entry_lptr; /* RtrT_IPX_ACL_SAP_Entry, owned; NULL until the first insert */
    int32_t flag1;         /* for the plugins; 0 at creation */
    int32_t flag2;         /* for the plugins; 0 at creation */
} RtrT_IPX_ACL_SAP;

typedef struct RtrT_IPX_ACL_SAP_Entry {
    int32_t action; /* 1 at creation */
    char *network;  /* owned texts, NULL = absent */
    char *mask;
    char *service_type;
    char *server_name;
} RtrT_IPX_ACL_SAP_Entry;

/* The labels of the lists applied to what is sent (outbound) and received (inbound). */
typedef struct RtrT_IPX_ACL_Filter {
    char *send_filter;    /* owned; NULL = none */
    char *receive_filter; /* owned; NULL = none */
} RtrT_IPX_ACL_Filter;
typedef struct RtrT_IPX_SAP_Filter {
    char *send_filter;
    char *receive_filter;
} RtrT_IPX_SAP_Filter;

/* ---- instance --------------------------------------------------------------------------------- */

/* A new instance: status 0, no router id, default route 1, maximum hops 16, type-20 0, six empty
 * lists, no process records. Never NULL. */
RTR_API RtrT_IPX *Rtr_IPX_Create(void) noexcept;
/* Destroys the router id, static routes, interfaces, the RIP, EIGRP and SAP records and the three
 * kinds of access list, then the record. NULL is ignored. */
RTR_API void Rtr_IPX_Destroy(RtrT_IPX *ipx) noexcept;
/* Scalar fields: getters give 0 for NULL; setters store any value. */
RTR_API int32_t Rtr_IPX_Status_Get(const RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_Status_Set(RtrT_IPX *ipx, int32_t status) noexcept;
RTR_API int32_t Rtr_IPX_Default_Route_Get(const RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_Default_Route_Set(RtrT_IPX *ipx, int32_t flag) noexcept;
RTR_API int32_t Rtr_IPX_Maximum_Hops_Get(const RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_Maximum_Hops_Set(RtrT_IPX *ipx, int32_t hops) noexcept;
RTR_API int32_t Rtr_IPX_Type20_Broadcast_Helped_Get(const RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_Type20_Broadcast_Helped_Set(RtrT_IPX *ipx, int32_t flag) noexcept;
/* The router id text, not a copy (NULL when never set); the setter stores a private copy (the
 * text already held is kept). */
RTR_API char *Rtr_IPX_Router_Id_As_String_Get(const RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_Router_Id_From_String_Set(RtrT_IPX *ipx, const char *router_id) noexcept;

/* Positional lists: count (0 for NULL), 0-based access (NULL outside), append at the tail (the
 * instance takes the element), remove (the element goes back to the caller; NULL outside). */
RTR_API int32_t Rtr_IPX_Num_Static_Routes_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_Static_Route *Rtr_IPX_Static_Route_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_Static_Route_Append(RtrT_IPX *ipx, RtrT_IPX_Static_Route *route) noexcept;
RTR_API int32_t Rtr_IPX_Num_Interfaces_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_Interface_Append(RtrT_IPX *ipx, RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API int32_t Rtr_IPX_Num_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_Append(RtrT_IPX *ipx, RtrT_IPX_ACL *acl) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API int32_t Rtr_IPX_Num_Extended_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_Extended *acl) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API int32_t Rtr_IPX_Num_SAP_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_SAP *acl) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Remove(RtrT_IPX *ipx, int32_t position) noexcept;

/* The RIP, EIGRP and SAP records: Get creates and stores one on first use (NULL only for a NULL
 * instance); Set stores the given record (the instance owns it; one held before is not
 * destroyed). */
RTR_API RtrT_IPX_RIP *Rtr_IPX_RIP_Instance_Get(RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_RIP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_RIP *rip) noexcept;
RTR_API RtrT_IPX_EIGRP *Rtr_IPX_EIGRP_Instance_Get(RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_EIGRP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_EIGRP *eigrp) noexcept;
RTR_API RtrT_IPX_SAP *Rtr_IPX_SAP_Instance_Get(RtrT_IPX *ipx) noexcept;
RTR_API void Rtr_IPX_SAP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_SAP *sap) noexcept;

/* ---- static routes and redistribution ----------------------------------------------------------- */

/* A new route: no texts, tick delay 1, hop count 1, floating 0. Never NULL. */
RTR_API RtrT_IPX_Static_Route *Rtr_IPX_Static_Route_Create(void) noexcept;
/* Releases the three texts and the route; NULL is ignored. */
RTR_API void Rtr_IPX_Static_Route_Destroy(RtrT_IPX_Static_Route *route) noexcept;
/* Texts: getters return the stored text (not a copy); setters store a private copy. */
RTR_API char *Rtr_IPX_Static_Route_Network_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Network_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept;
RTR_API char *Rtr_IPX_Static_Route_Mask_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Mask_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept;
RTR_API char *Rtr_IPX_Static_Route_Next_Hop_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Next_Hop_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept;
RTR_API int32_t Rtr_IPX_Static_Route_Tick_Delay_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Tick_Delay_Set(RtrT_IPX_Static_Route *route, int32_t ticks) noexcept;
RTR_API int32_t Rtr_IPX_Static_Route_Hop_Count_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Hop_Count_Set(RtrT_IPX_Static_Route *route, int32_t hops) noexcept;
RTR_API int32_t Rtr_IPX_Static_Route_Floating_Get(const RtrT_IPX_Static_Route *route) noexcept;
RTR_API void Rtr_IPX_Static_Route_Floating_Set(RtrT_IPX_Static_Route *route, int32_t flag) noexcept;

/* A new record: five zeros, no list. Never NULL. The destroy releases the list's blocks, the list
 * and the record; NULL is ignored. */
RTR_API RtrT_IPX_Rte_Proto_Redist *Rtr_IPX_Rte_Proto_Redist_Create(void) noexcept;
RTR_API void Rtr_IPX_Rte_Proto_Redist_Destroy(RtrT_IPX_Rte_Proto_Redist *redist) noexcept;

/* ---- access lists --------------------------------------------------------------------------- */

/* New lists (no label; standard and extended with an empty entry list, SAP without one). Never
 * NULL. Destroys release entries, texts and the list; NULL is ignored. Label setters store a
 * private copy (the text already held is kept); label getters return the label, not a copy. */
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_Destroy(RtrT_IPX_ACL *acl) noexcept;
RTR_API char *Rtr_IPX_ACL_Label_Get(const RtrT_IPX_ACL *acl) noexcept;
RTR_API void Rtr_IPX_ACL_Label_Set(RtrT_IPX_ACL *acl, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_Define(RtrT_IPX_ACL *acl) noexcept;
RTR_API void Rtr_IPX_ACL_Reference(RtrT_IPX_ACL *acl) noexcept;
/* Appends the entry; the list owns it. */
RTR_API void Rtr_IPX_ACL_Insert(RtrT_IPX_ACL *acl, RtrT_IPX_ACL_Entry *entry) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Destroy(RtrT_IPX_ACL_Extended *acl) noexcept;
RTR_API char *Rtr_IPX_ACL_Extended_Label_Get(const RtrT_IPX_ACL_Extended *acl) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Label_Set(RtrT_IPX_ACL_Extended *acl, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Insert(RtrT_IPX_ACL_Extended *acl, RtrT_IPX_ACL_Extended_Entry *entry) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Destroy(RtrT_IPX_ACL_SAP *acl) noexcept;
RTR_API char *Rtr_IPX_ACL_SAP_Label_Get(const RtrT_IPX_ACL_SAP *acl) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Label_Set(RtrT_IPX_ACL_SAP *acl, const char *label) noexcept;
/* Creates the entry list on the first insert, then appends. */
RTR_API void Rtr_IPX_ACL_SAP_Insert(RtrT_IPX_ACL_SAP *acl, RtrT_IPX_ACL_SAP_Entry *entry) noexcept;

/* Entries: action 1 (deny); extended protocol -2, further integer -1, log 0; texts absent. Plugins
 * write the texts directly (host allocations the entry then owns). Destroys ignore NULL. */
RTR_API RtrT_IPX_ACL_Entry *Rtr_IPX_ACL_Entry_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_Entry_Destroy(RtrT_IPX_ACL_Entry *entry) noexcept;
RTR_API void Rtr_IPX_ACL_Entry_Action_Set(RtrT_IPX_ACL_Entry *entry, int32_t action) noexcept;
RTR_API void Rtr_IPX_ACL_Entry_Protocol_Set(RtrT_IPX_ACL_Entry *entry, int32_t protocol) noexcept;
RTR_API RtrT_IPX_ACL_Extended_Entry *Rtr_IPX_ACL_Extended_Entry_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Entry_Destroy(RtrT_IPX_ACL_Extended_Entry *entry) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Entry_Action_Set(RtrT_IPX_ACL_Extended_Entry *entry, int32_t action) noexcept;
RTR_API RtrT_IPX_ACL_SAP_Entry *Rtr_IPX_ACL_SAP_Entry_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Entry_Destroy(RtrT_IPX_ACL_SAP_Entry *entry) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Entry_Action_Set(RtrT_IPX_ACL_SAP_Entry *entry, int32_t action) noexcept;

/* Filters from the pool of their type (both labels absent; never NULL) and their release.
 * Setters release the label held in that direction and store a copy. */
RTR_API RtrT_IPX_ACL_Filter *Rtr_IPX_ACL_Filter_Create(void) noexcept;
RTR_API void Rtr_IPX_ACL_Filter_Destroy(RtrT_IPX_ACL_Filter *filter) noexcept;
RTR_API void Rtr_IPX_ACL_Filter_Send_Filter_Set(RtrT_IPX_ACL_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_Filter_Receive_Filter_Set(RtrT_IPX_ACL_Filter *filter, const char *label) noexcept;
RTR_API RtrT_IPX_SAP_Filter *Rtr_IPX_SAP_Filter_Create(void) noexcept;
RTR_API void Rtr_IPX_SAP_Filter_Destroy(RtrT_IPX_SAP_Filter *filter) noexcept;
RTR_API void Rtr_IPX_SAP_Filter_Send_Filter_Set(RtrT_IPX_SAP_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_IPX_SAP_Filter_Receive_Filter_Set(RtrT_IPX_SAP_Filter *filter, const char *label) noexcept;
/* The same records from the plain allocator; the destroys ignore NULL. */
RTR_API RtrT_IPX_ACL_Filter *rtr_ipx_acl_filter_create(void) noexcept;
RTR_API void rtr_ipx_acl_filter_destroy(RtrT_IPX_ACL_Filter *filter) noexcept;
RTR_API RtrT_IPX_SAP_Filter *rtr_ipx_sap_filter_create(void) noexcept;
RTR_API void rtr_ipx_sap_filter_destroy(RtrT_IPX_SAP_Filter *filter) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_IPX) == 96 && offsetof(RtrT_IPX, router_id) == 8 && offsetof(RtrT_IPX, type20_helped) == 24 &&
                  offsetof(RtrT_IPX, static_route_lptr) == 32 && offsetof(RtrT_IPX, interface_lptr) == 40 &&
                  offsetof(RtrT_IPX, sap_ptr) == 64 && offsetof(RtrT_IPX, acl_lptr) == 72 &&
                  offsetof(RtrT_IPX, acl_sap_lptr) == 88,
              "plugin contract: RtrT_IPX");
static_assert(sizeof(RtrT_IPX_Static_Route) == 40 && offsetof(RtrT_IPX_Static_Route, tick_delay) == 24 &&
                  offsetof(RtrT_IPX_Static_Route, floating) == 32,
              "plugin contract: RtrT_IPX_Static_Route");
static_assert(sizeof(RtrT_IPX_Rte_Proto_Redist) == 32 && offsetof(RtrT_IPX_Rte_Proto_Redist, elem_lptr) == 24,
              "plugin contract: RtrT_IPX_Rte_Proto_Redist");
static_assert(sizeof(RtrT_IPX_ACL) == 24 && offsetof(RtrT_IPX_ACL, defined) == 20, "plugin contract: RtrT_IPX_ACL");
static_assert(sizeof(RtrT_IPX_ACL_Entry) == 56 && offsetof(RtrT_IPX_ACL_Entry, src_network) == 8 &&
                  offsetof(RtrT_IPX_ACL_Entry, text2) == 48,
              "plugin contract: RtrT_IPX_ACL_Entry");
static_assert(sizeof(RtrT_IPX_ACL_Extended) == 40 && offsetof(RtrT_IPX_ACL_Extended, text) == 32,
              "plugin contract: RtrT_IPX_ACL_Extended");
static_assert(sizeof(RtrT_IPX_ACL_Extended_Entry) == 72 && offsetof(RtrT_IPX_ACL_Extended_Entry, src_network) == 16 &&
                  offsetof(RtrT_IPX_ACL_Extended_Entry, dst_socket) == 56 && offsetof(RtrT_IPX_ACL_Extended_Entry, log) == 64,
              "plugin contract: RtrT_IPX_ACL_Extended_Entry");
static_assert(sizeof(RtrT_IPX_ACL_SAP) == 24, "plugin contract: RtrT_IPX_ACL_SAP");
static_assert(sizeof(RtrT_IPX_ACL_SAP_Entry) == 40 && offsetof(RtrT_IPX_ACL_SAP_Entry, network) == 8 &&
                  offsetof(RtrT_IPX_ACL_SAP_Entry, server_name) == 32,
              "plugin contract: RtrT_IPX_ACL_SAP_Entry");
static_assert(sizeof(RtrT_IPX_ACL_Filter) == 16 && sizeof(RtrT_IPX_SAP_Filter) == 16, "plugin contract: IPX filters");
#endif

#endif
