/* NetScreen firewall records: the description's NetScreen record (virtual routers as devices of
 * their own, security zones, policies, address and service groups), a virtual router's NetScreen
 * settings (policy-based routing, action and match groups, route-lookup preferences, route
 * import/export) and an interface's NetScreen settings (zone, PBR policy, next-hop tunnel
 * bindings). Every record is a plain allocation released with prg_mem_free; there are no lookups
 * and no setters: plugins fill the members directly, allocating owned texts with prg_mem_alloc /
 * prg_string_copy, create the lists they need and append entries. A boolean is an int32, 0 off,
 * any other value on. Every destroyer ignores NULL. */
#ifndef PELLARIN_RTR_NETSCREEN_H
#define PELLARIN_RTR_NETSCREEN_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Packet_Filter RtrT_Packet_Filter;
typedef struct RtrT_PIX_Network_Object_Group RtrT_PIX_Network_Object_Group;
typedef struct RtrT_PIX_Service_Object_Group RtrT_PIX_Service_Object_Group;

/* Plugin contract for every struct below: member order and widths are fixed (the compiler's
 * natural alignment pads after an int32 that precedes a pointer). Values at creation are 0 or
 * NULL unless given. */

typedef struct RtrT_Netscreen_Parameters {
    PrgT_List *virtual_routers;       /* RtrT_Device, owned: one per virtual router, each with its
                                         own router description; no management record */
    PrgT_List *zones;                 /* RtrT_Zone, owned */
    PrgT_List *policies;              /* RtrT_Packet_Filter, owned (the writers read the
                                         description's packet filters) */
    PrgT_List *network_object_groups; /* RtrT_PIX_Network_Object_Group, owned */
    PrgT_List *service_object_groups; /* RtrT_PIX_Service_Object_Group, owned */
} RtrT_Netscreen_Parameters;

typedef struct RtrT_Zone {
    char *name;                  /* owned */
    int32_t zone_type;           /* 1 tunnel zone; any other value an ordinary zone */
    char *virtual_router;        /* owned: the virtual router the zone is bound to */
    char *outer_zone;            /* owned: outer zone of a tunnel zone */
    char *pbr_policy;            /* owned: policy-based-routing policy of the zone */
    int32_t asymmetric_vpn;      /* boolean */
    int32_t intra_zone_blocking; /* boolean */
    int32_t reassembly_for_alg;  /* boolean */
    int32_t tcp_rst;             /* boolean */
    PrgT_List *screens;          /* char *, owned: screening options set on the zone */
} RtrT_Zone;

typedef struct RtrT_Nscr_Virtual_Router {
    char *name;                             /* owned */
    char *aux_text;                         /* owned; carried for the plugin, never read */
    PrgT_List *pbr_policies;                /* RtrT_Nscr_PBR_Policy, owned */
    PrgT_List *route_import_export;         /* RtrT_Nscr_Route_Import_Export, owned */
    int32_t destination_routing_pref;       /* -1 unset (at creation) */
    int32_t source_routing_pref;            /* -1 unset (at creation) */
    int32_t source_interface_routing_pref;  /* -1 unset (at creation) */
    char *pbr_name;                         /* owned: PBR policy the virtual router applies */
    int32_t advertise_inactive_interface;   /* boolean */
    int32_t max_routes;                     /* -1 unset (at creation) */
    int32_t nsrp_config_sync;               /* boolean */
    int32_t source_based_routing;           /* boolean */
    int32_t source_interface_based_routing; /* boolean */
    int32_t auto_route_export;              /* boolean */
    int32_t default_virtual_router;         /* boolean */
    PrgT_List *action_groups;               /* RtrT_Nscr_Action_Group, owned */
    PrgT_List *match_groups;                /* RtrT_Nscr_Match_Group, owned */
    int32_t sharable;                       /* boolean */
} RtrT_Nscr_Virtual_Router;

typedef struct RtrT_Nscr_PBR_Policy {
    char *name;         /* owned */
    PrgT_List *entries; /* RtrT_Nscr_PBR_Policy_Entry, owned */
} RtrT_Nscr_PBR_Policy;

typedef struct RtrT_Nscr_PBR_Policy_Entry {
    int32_t entry_id;   /* the entry's number in the policy */
    char *match_group;  /* owned */
    char *action_group; /* owned */
} RtrT_Nscr_PBR_Policy_Entry;

typedef struct RtrT_Nscr_Action_Group {
    char *name;         /* owned */
    PrgT_List *entries; /* RtrT_Nscr_Action_Entry, owned */
} RtrT_Nscr_Action_Group;

typedef struct RtrT_Nscr_Action_Entry {
    char *next_interface;    /* owned: outgoing interface */
    char *next_hop;          /* owned: next-hop address text */
    int32_t sequence_number; /* the writer uses 1 to 99 */
} RtrT_Nscr_Action_Entry;

typedef struct RtrT_Nscr_Match_Group {
    char *name;         /* owned */
    PrgT_List *entries; /* RtrT_Nscr_Match_Entry, owned */
} RtrT_Nscr_Match_Group;

typedef struct RtrT_Nscr_Match_Entry {
    char *extended_acl;     /* owned: name or number of the extended access list */
    int32_t group_entry_id; /* the entry's number in the group */
} RtrT_Nscr_Match_Entry;

typedef struct RtrT_Nscr_Route_Import_Export {
    int32_t import;        /* non-zero (1 at creation): import from virtual_router; 0 export to it */
    char *virtual_router;  /* owned: the other virtual router */
    char *route_map;       /* owned */
    char *protocols;       /* owned: the protocols whose routes the rule takes, one text */
    int32_t default_route; /* boolean */
} RtrT_Nscr_Route_Import_Export;

typedef struct RtrT_Interface_Nscr {
    char *security_zone;     /* owned: "Security Zone" of the interface row */
    char *pbr_policy;        /* owned: "Policy Based Routing" */
    PrgT_List *nhtb_entries; /* RtrT_Nscr_NHTB_Entry, owned: rows of the "NHTB Table" */
} RtrT_Interface_Nscr;

typedef struct RtrT_Nscr_NHTB_Entry {
    char *vpn_tunnel;   /* owned: "VPN Tunnel" */
    char *peer_address; /* owned: "Remote Peer IP Address" */
} RtrT_Nscr_NHTB_Entry;

/* New records (NULL when the allocator fails). */
RTR_API RtrT_Netscreen_Parameters *Rtr_Netscreen_Parameters_Create(void) noexcept;
RTR_API RtrT_Zone *Rtr_Zone_Create(void) noexcept;
RTR_API RtrT_Nscr_Virtual_Router *Rtr_Nscr_Virtual_Router_Create(void) noexcept;
RTR_API RtrT_Nscr_PBR_Policy *Rtr_Nscr_PBR_Policy_Create(void) noexcept;
RTR_API RtrT_Nscr_PBR_Policy_Entry *Rtr_Nscr_PBR_Policy_Entry_Create(void) noexcept;
RTR_API RtrT_Nscr_Action_Group *Rtr_Nscr_Action_Group_Create(void) noexcept;
RTR_API RtrT_Nscr_Action_Entry *Rtr_Nscr_Action_Entry_Create(void) noexcept;
RTR_API RtrT_Nscr_Match_Group *Rtr_Nscr_Match_Group_Create(void) noexcept;
RTR_API RtrT_Nscr_Match_Entry *Rtr_Nscr_Match_Entry_Create(void) noexcept;
RTR_API RtrT_Nscr_Route_Import_Export *Rtr_Nscr_Route_Import_Export_Create(void) noexcept;
RTR_API RtrT_Interface_Nscr *Rtr_Interface_Nscr_Create(void) noexcept;
RTR_API RtrT_Nscr_NHTB_Entry *Rtr_Nscr_NHTB_Entry_Create(void) noexcept;

/* Each frees the record and everything it owns. The NetScreen record destroys each virtual
 * router's description (and with it the virtual router's NetScreen settings and routing
 * records) and device record (not its management record), then the zones, policies and groups. */
RTR_API void Rtr_Netscreen_Parameters_Destroy(RtrT_Netscreen_Parameters *params) noexcept;
RTR_API void Rtr_Zone_Destroy(RtrT_Zone *zone) noexcept;
RTR_API void Rtr_Nscr_Virtual_Router_Destroy(RtrT_Nscr_Virtual_Router *vr) noexcept;
RTR_API void Rtr_Nscr_PBR_Policy_Destroy(RtrT_Nscr_PBR_Policy *policy) noexcept;
RTR_API void Rtr_Nscr_PBR_Policy_Entry_Destroy(RtrT_Nscr_PBR_Policy_Entry *entry) noexcept;
RTR_API void Rtr_Nscr_Action_Group_Destroy(RtrT_Nscr_Action_Group *group) noexcept;
RTR_API void Rtr_Nscr_Action_Entry_Destroy(RtrT_Nscr_Action_Entry *entry) noexcept;
RTR_API void Rtr_Nscr_Match_Group_Destroy(RtrT_Nscr_Match_Group *group) noexcept;
RTR_API void Rtr_Nscr_Match_Entry_Destroy(RtrT_Nscr_Match_Entry *entry) noexcept;
RTR_API void Rtr_Nscr_Route_Import_Export_Destroy(RtrT_Nscr_Route_Import_Export *rule) noexcept;
RTR_API void Rtr_Interface_Nscr_Destroy(RtrT_Interface_Nscr *nscr_intf) noexcept;
RTR_API void Rtr_Nscr_NHTB_Entry_Destroy(RtrT_Nscr_NHTB_Entry *binding) noexcept;
/* A NetScreen policy is a packet filter: destroyed as one. */
RTR_API void Rtr_Nscr_Policy_Destroy(RtrT_Packet_Filter *policy) noexcept;

/* The address and service groups the NetScreen record owns are the PIX object-group records,
 * released through their own destroyers. */
RTR_API void Rtr_PIX_Network_Object_Group_Destroy(RtrT_PIX_Network_Object_Group *group) noexcept;
RTR_API void Rtr_PIX_Service_Object_Group_Destroy(RtrT_PIX_Service_Object_Group *group) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_Netscreen_Parameters) == 40 && offsetof(RtrT_Netscreen_Parameters, zones) == 8 &&
                  offsetof(RtrT_Netscreen_Parameters, service_object_groups) == 32,
              "plugin contract: RtrT_Netscreen_Parameters");
static_assert(sizeof(RtrT_Zone) == 64 && offsetof(RtrT_Zone, zone_type) == 8 && offsetof(RtrT_Zone, virtual_router) == 16 &&
                  offsetof(RtrT_Zone, outer_zone) == 24 && offsetof(RtrT_Zone, pbr_policy) == 32 &&
                  offsetof(RtrT_Zone, asymmetric_vpn) == 40 && offsetof(RtrT_Zone, intra_zone_blocking) == 44 &&
                  offsetof(RtrT_Zone, reassembly_for_alg) == 48 && offsetof(RtrT_Zone, tcp_rst) == 52 &&
                  offsetof(RtrT_Zone, screens) == 56,
              "plugin contract: RtrT_Zone");
static_assert(sizeof(RtrT_Nscr_Virtual_Router) == 112 && offsetof(RtrT_Nscr_Virtual_Router, aux_text) == 8 &&
                  offsetof(RtrT_Nscr_Virtual_Router, pbr_policies) == 16 &&
                  offsetof(RtrT_Nscr_Virtual_Router, route_import_export) == 24 &&
                  offsetof(RtrT_Nscr_Virtual_Router, destination_routing_pref) == 32 &&
                  offsetof(RtrT_Nscr_Virtual_Router, source_routing_pref) == 36 &&
                  offsetof(RtrT_Nscr_Virtual_Router, source_interface_routing_pref) == 40 &&
                  offsetof(RtrT_Nscr_Virtual_Router, pbr_name) == 48 &&
                  offsetof(RtrT_Nscr_Virtual_Router, advertise_inactive_interface) == 56 &&
                  offsetof(RtrT_Nscr_Virtual_Router, max_routes) == 60 &&
                  offsetof(RtrT_Nscr_Virtual_Router, nsrp_config_sync) == 64 &&
                  offsetof(RtrT_Nscr_Virtual_Router, source_based_routing) == 68 &&
                  offsetof(RtrT_Nscr_Virtual_Router, source_interface_based_routing) == 72 &&
                  offsetof(RtrT_Nscr_Virtual_Router, auto_route_export) == 76 &&
                  offsetof(RtrT_Nscr_Virtual_Router, default_virtual_router) == 80 &&
                  offsetof(RtrT_Nscr_Virtual_Router, action_groups) == 88 &&
                  offsetof(RtrT_Nscr_Virtual_Router, match_groups) == 96 && offsetof(RtrT_Nscr_Virtual_Router, sharable) == 104,
              "plugin contract: RtrT_Nscr_Virtual_Router");
static_assert(sizeof(RtrT_Nscr_PBR_Policy) == 16 && offsetof(RtrT_Nscr_PBR_Policy, entries) == 8,
              "plugin contract: RtrT_Nscr_PBR_Policy");
static_assert(sizeof(RtrT_Nscr_PBR_Policy_Entry) == 24 && offsetof(RtrT_Nscr_PBR_Policy_Entry, match_group) == 8 &&
                  offsetof(RtrT_Nscr_PBR_Policy_Entry, action_group) == 16,
              "plugin contract: RtrT_Nscr_PBR_Policy_Entry");
static_assert(sizeof(RtrT_Nscr_Action_Group) == 16 && offsetof(RtrT_Nscr_Action_Group, entries) == 8,
              "plugin contract: RtrT_Nscr_Action_Group");
static_assert(sizeof(RtrT_Nscr_Action_Entry) == 24 && offsetof(RtrT_Nscr_Action_Entry, next_hop) == 8 &&
                  offsetof(RtrT_Nscr_Action_Entry, sequence_number) == 16,
              "plugin contract: RtrT_Nscr_Action_Entry");
static_assert(sizeof(RtrT_Nscr_Match_Group) == 16 && offsetof(RtrT_Nscr_Match_Group, entries) == 8,
              "plugin contract: RtrT_Nscr_Match_Group");
static_assert(sizeof(RtrT_Nscr_Match_Entry) == 16 && offsetof(RtrT_Nscr_Match_Entry, group_entry_id) == 8,
              "plugin contract: RtrT_Nscr_Match_Entry");
static_assert(sizeof(RtrT_Nscr_Route_Import_Export) == 40 && offsetof(RtrT_Nscr_Route_Import_Export, virtual_router) == 8 &&
                  offsetof(RtrT_Nscr_Route_Import_Export, route_map) == 16 &&
                  offsetof(RtrT_Nscr_Route_Import_Export, protocols) == 24 &&
                  offsetof(RtrT_Nscr_Route_Import_Export, default_route) == 32,
              "plugin contract: RtrT_Nscr_Route_Import_Export");
static_assert(sizeof(RtrT_Interface_Nscr) == 24 && offsetof(RtrT_Interface_Nscr, pbr_policy) == 8 &&
                  offsetof(RtrT_Interface_Nscr, nhtb_entries) == 16,
              "plugin contract: RtrT_Interface_Nscr");
static_assert(sizeof(RtrT_Nscr_NHTB_Entry) == 16 && offsetof(RtrT_Nscr_NHTB_Entry, peer_address) == 8,
              "plugin contract: RtrT_Nscr_NHTB_Entry");
#endif

#endif
