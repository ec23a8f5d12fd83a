/* The IPX record of a router description: routing settings, interfaces (each referring to one
 * device interface, with IPX subinterfaces below it) and the standard, extended and SAP access
 * lists, which the router description finds by label (core/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_IPX_H
#define PELLARIN_RTR_IPX_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_IPX_RIP RtrT_IPX_RIP;
typedef struct RtrT_IPX_EIGRP RtrT_IPX_EIGRP;
typedef struct RtrT_IPX_SAP RtrT_IPX_SAP;

/* Plugin contract (all records here): field order and widths are fixed; append new members at
 * the end only. */
typedef struct RtrT_IPX {
    int32_t status;                /* 0 IPX routing off, 1 on */
    char *router_id;               /* owned; NULL = none */
    int32_t default_route;         /* 1 at creation */
    int32_t maximum_hops;          /* 16 at creation */
    int32_t type20_helped;         /* 0 at creation */
    PrgT_List *static_route_lptr;  /* owned */
    PrgT_List *interface_lptr;     /* RtrT_IPX_Interface, owned */
    RtrT_IPX_RIP *rip_ptr;         /* owned */
    RtrT_IPX_EIGRP *eigrp_ptr;     /* owned */
    RtrT_IPX_SAP *sap_ptr;         /* owned */
    PrgT_List *acl_lptr;           /* RtrT_IPX_ACL, owned */
    PrgT_List *acl_extended_lptr;  /* RtrT_IPX_ACL_Extended, owned */
    PrgT_List *acl_sap_lptr;       /* RtrT_IPX_ACL_SAP, owned */
} RtrT_IPX;

/* An IPX network of an interface. */
typedef struct RtrT_IPX_Interface_Network {
    int32_t status;        /* 0 shut down */
    char *address;         /* owned */
    int32_t encapsulation; /* 1 ARPA, 2 HDLC, 3 Novell-ether, 5 SAP, 6 SNAP */
} RtrT_IPX_Interface_Network;

/* The IPX settings of one device interface (plain allocation). */
typedef struct RtrT_IPX_Interface {
    RtrT_Interface *intf_ptr;                     /* referenced, not owned; must stay first */
    RtrT_IPX_Interface_Network *primary_network;  /* owned */
    PrgT_List *secondary_network_lptr;            /* owned */
    RtrT_IPX_Interface_Network *alt_primary_network; /* owned */
    PrgT_List *alt_secondary_network_lptr;        /* owned; NULL until the first append */
    PrgT_List *subintf_lptr;                      /* RtrT_IPX_Interface, owned */
    char *helper_address;                         /* owned */
    char *helper_list;                            /* owned */
    void *filters;                                /* owned */
    void *metric;                                 /* owned */
    int32_t type20_propagation;
    void *rip_settings;                           /* owned */
    void *eigrp_settings;                         /* owned */
} RtrT_IPX_Interface;

/* Standard, extended and SAP access lists share their leading fields. */
typedef struct RtrT_IPX_ACL {
    char *label;           /* owned; the key of the description's lookups */
    PrgT_List *entry_lptr; /* owned */
    int32_t referenced;
    int32_t defined;
} RtrT_IPX_ACL;
typedef struct RtrT_IPX_ACL_Extended {
    char *label;
    PrgT_List *entry_lptr;
    int32_t referenced;
    int32_t defined;
} RtrT_IPX_ACL_Extended;
typedef struct RtrT_IPX_ACL_SAP {
    char *label;
    PrgT_List *entry_lptr;
    int32_t referenced;
    int32_t defined;
} RtrT_IPX_ACL_SAP;

/* A new record (plain allocation): status 0, default route 1, maximum hops 16, the six lists
 * empty. Never NULL. */
RTR_API RtrT_IPX *Rtr_IPX_Create(void) noexcept;
/* Frees everything the record holds, then the record. NULL is ignored. */
RTR_API void Rtr_IPX_Destroy(RtrT_IPX *ipx) noexcept;
/* The routing status; 0 for NULL. */
RTR_API int32_t Rtr_IPX_Status_Get(const RtrT_IPX *ipx) noexcept;

/* Interfaces: count (0 for NULL), 0-based access (NULL outside), append (list takes it). */
RTR_API int32_t Rtr_IPX_Num_Interfaces_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_Interface_Append(RtrT_IPX *ipx, RtrT_IPX_Interface *ipx_intf) noexcept;

/* A new IPX interface (plain allocation): no reference, empty subinterface and secondary
 * network lists. Never NULL. */
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Create(void) noexcept;
/* Frees the networks, subinterfaces, texts and sub-records, then the record (not the referenced
 * interface). NULL is ignored. */
RTR_API void Rtr_IPX_Interface_Destroy(RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API void Rtr_IPX_Interface_Reference_Set(RtrT_IPX_Interface *ipx_intf, RtrT_Interface *intf_ptr) noexcept;
/* The name of the referenced interface; NULL when none. */
RTR_API char *Rtr_IPX_Interface_Name_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API int32_t Rtr_IPX_Interface_Num_Subinterfaces_Get(const RtrT_IPX_Interface *ipx_intf) noexcept;
RTR_API RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Access(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept;
RTR_API void Rtr_IPX_Interface_Subinterface_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface *ipx_subintf) noexcept;
/* A new network: status 0, no address, encapsulation 0. Never NULL. */
RTR_API RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Network_Create(void) noexcept;

/* Standard access lists: count, access, removal (returns the removed list to the caller; NULL
 * outside), append; new empty list; label get; label set (stores a copy); destroy. */
RTR_API int32_t Rtr_IPX_Num_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_Append(RtrT_IPX *ipx, RtrT_IPX_ACL *acl) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_IPX_ACL_Create(void) noexcept;
RTR_API char *Rtr_IPX_ACL_Label_Get(const RtrT_IPX_ACL *acl) noexcept;
RTR_API void Rtr_IPX_ACL_Label_Set(RtrT_IPX_ACL *acl, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_Destroy(RtrT_IPX_ACL *acl) noexcept;
/* The same for extended access lists. */
RTR_API int32_t Rtr_IPX_Num_Extended_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_Extended *acl) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Create(void) noexcept;
RTR_API char *Rtr_IPX_ACL_Extended_Label_Get(const RtrT_IPX_ACL_Extended *acl) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Label_Set(RtrT_IPX_ACL_Extended *acl, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_Extended_Destroy(RtrT_IPX_ACL_Extended *acl) noexcept;
/* The same for SAP access lists. */
RTR_API int32_t Rtr_IPX_Num_SAP_ACLs_Get(const RtrT_IPX *ipx) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Access(const RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Remove(RtrT_IPX *ipx, int32_t position) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_SAP *acl) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Create(void) noexcept;
RTR_API char *Rtr_IPX_ACL_SAP_Label_Get(const RtrT_IPX_ACL_SAP *acl) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Label_Set(RtrT_IPX_ACL_SAP *acl, const char *label) noexcept;
RTR_API void Rtr_IPX_ACL_SAP_Destroy(RtrT_IPX_ACL_SAP *acl) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_IPX) == 96 && offsetof(RtrT_IPX, interface_lptr) == 40 &&
                  offsetof(RtrT_IPX, acl_lptr) == 72,
              "plugin contract: RtrT_IPX");
static_assert(offsetof(RtrT_IPX_Interface, intf_ptr) == 0 && offsetof(RtrT_IPX_Interface, subintf_lptr) == 40 &&
                  sizeof(RtrT_IPX_Interface) == 104,
              "plugin contract: RtrT_IPX_Interface");
static_assert(sizeof(RtrT_IPX_ACL) == 24 && sizeof(RtrT_IPX_ACL_Extended) == 24 && sizeof(RtrT_IPX_ACL_SAP) == 24,
              "plugin contract: IPX access lists");
static_assert(sizeof(RtrT_IPX_Interface_Network) == 24, "plugin contract: RtrT_IPX_Interface_Network");
#endif

#endif
