/* The H.323 gatekeeper records of a router description (its h323_gk_ptr member): zones, zone
 * clusters with their member gatekeepers, zone and technology prefixes, static alias mappings,
 * endpoint call limits, bandwidth values, the security record with password groups and zone to
 * group mappings, and load balancing. Plugins fill the fields directly (the layout is the plugin
 * contract: append new members at the end only). Creates clear the record and apply the defaults
 * given with the fields for vendor code 1 only. Every function that needs the gatekeeper reaches
 * it through Rtr_VoIP_Curr_H323_GK_Get, which creates it; all answer NULL for a NULL
 * description. Lists are appended to only and freed together with the gatekeeper. */
#ifndef PELLARIN_RTR_VOIP_GK_H
#define PELLARIN_RTR_VOIP_GK_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"
#include "voip/rtr_voip_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* A local or remote zone. */
typedef struct RtrT_VoIP_GK_Zone {
    char *name;                /* owned; gatekeeper (zone) name */
    char *domain_name;         /* owned */
    uint32_t ip_address;       /* IPv4; 0 = none */
    int32_t port;              /* vendor 1: 1719 */
    int32_t cost;              /* remote zones; vendor 1: 50 */
    int32_t priority;          /* remote zones, written when not 0; vendor 1: 50 */
    char *inbound_gatekeeper;  /* owned */
    char *outbound_gatekeeper; /* owned */
    int32_t reserved_1;        /* unused */
    int32_t reserved_2;        /* unused */
} RtrT_VoIP_GK_Zone;

typedef struct RtrT_VoIP_GK_Zone_Cluster_Member_Element {
    char *gatekeeper_name; /* owned */
    uint32_t ip_address;
    int32_t port; /* vendor 1: 1719 */
} RtrT_VoIP_GK_Zone_Cluster_Member_Element;

typedef struct RtrT_VoIP_GK_Zone_Cluster {
    int32_t type;                   /* RTR_VOIP_GK_CLUSTER_*: local, any other value remote */
    char *name;                     /* owned */
    char *zone_or_domain_name;      /* owned; local zone (local) or domain (remote) */
    int32_t cost;                   /* vendor 1: 50 */
    int32_t priority;               /* vendor 1: 50 */
    char *inbound_gatekeeper;       /* owned */
    char *outbound_gatekeeper;      /* owned */
    int32_t reserved;               /* unused */
    PrgT_List *member_element_lptr; /* RtrT_VoIP_GK_Zone_Cluster_Member_Element, owned */
} RtrT_VoIP_GK_Zone_Cluster;

typedef struct RtrT_VoIP_GK_Zone_Prefix {
    char *gatekeeper_name;         /* owned */
    char *e164_prefix;             /* owned */
    char *request_mode;            /* owned; vendor 1: "Sequential" */
    int32_t priority;              /* vendor 1: 5 */
    PrgT_List *gateway_alias_lptr; /* owned texts */
} RtrT_VoIP_GK_Zone_Prefix;

typedef struct RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW {
    uint32_t ip_address;
    int32_t port;
} RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW;

typedef struct RtrT_VoIP_GK_Technology_Prefix {
    char *prefix;                 /* owned */
    PrgT_List *next_hop_lptr;     /* owned texts */
    char *request_mode;           /* owned; vendor 1: "Sequential" */
    int32_t default_technology;   /* 1 = the default technology */
    PrgT_List *no_prefix_gw_lptr; /* RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW, owned */
} RtrT_VoIP_GK_Technology_Prefix;

typedef struct RtrT_VoIP_GK_Static_Alias_Mapping {
    uint32_t signaling_ip_address;
    int32_t port;           /* vendor 1: 1720 */
    char *local_gatekeeper; /* owned */
    uint32_t ras_ip_address;
    int32_t ras_port;             /* vendor 1: 1719 */
    int32_t node_type;            /* RTR_VOIP_GK_NODE_* */
    PrgT_List *e164_address_lptr; /* owned texts */
    PrgT_List *h323_id_lptr;      /* owned texts */
} RtrT_VoIP_GK_Static_Alias_Mapping;

typedef struct RtrT_VoIP_GK_Endpoint {
    char *endpoint_id; /* owned */
    int32_t max_calls; /* -1 = unset */
} RtrT_VoIP_GK_Endpoint;

typedef struct RtrT_VoIP_GK_Load_Balancing {
    int32_t status;        /* 1 = enabled */
    int32_t max_endpoints; /* -1 = unset, each of the four */
    int32_t max_calls;
    int32_t max_memory;
    int32_t max_cpu;
} RtrT_VoIP_GK_Load_Balancing;

typedef struct RtrT_VoIP_GK_Bandwidth_Value {
    char *zone_name; /* owned; NULL = the default for every zone */
    int32_t type;    /* RTR_VOIP_GK_BANDWIDTH_* */
    double value;    /* kbit/s */
} RtrT_VoIP_GK_Bandwidth_Value;

typedef struct RtrT_VoIP_GK_Password_Groups {
    char *group_name;              /* owned; the lookup key */
    char *password_expiry_time;    /* owned */
    int32_t send_password_type;    /* 0 clear text, 1 encrypted */
    int32_t receive_password_type; /* 0 clear text, 1 encrypted */
    char *send_password;           /* owned; a secret */
    char *receive_password;        /* owned; a secret */
} RtrT_VoIP_GK_Password_Groups;

typedef struct RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping {
    char *zone_name;      /* owned */
    char *password_group; /* owned */
} RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping;

typedef struct RtrT_VoIP_GK_Security {
    int32_t status;                          /* 1 = security enabled */
    char *security_suite;                    /* owned */
    char *default_password;                  /* owned; a secret */
    char *password_separator;                /* owned */
    char *izct_password;                     /* owned; a secret */
    int32_t identification_means;            /* 0/1 any (vendor 1: 1), 2 H.323 id, 3 E.164 */
    PrgT_List *tokenless_acl_lptr;           /* owned texts */
    PrgT_List *password_groups_lptr;         /* RtrT_VoIP_GK_Password_Groups, owned */
    PrgT_List *zone_pass_group_mapping_lptr; /* RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping, owned */
} RtrT_VoIP_GK_Security;

typedef struct RtrT_VoIP_GK {
    int32_t status;                                  /* 1 = enabled */
    PrgT_List *local_zone_lptr;                      /* RtrT_VoIP_GK_Zone, owned */
    PrgT_List *remote_zone_lptr;                     /* RtrT_VoIP_GK_Zone, owned */
    PrgT_List *zone_cluster_lptr;                    /* RtrT_VoIP_GK_Zone_Cluster, owned (local and remote) */
    PrgT_List *zone_prefix_lptr;                     /* RtrT_VoIP_GK_Zone_Prefix, owned */
    PrgT_List *technology_prefix_lptr;               /* RtrT_VoIP_GK_Technology_Prefix, owned */
    PrgT_List *static_alias_mapping_lptr;            /* RtrT_VoIP_GK_Static_Alias_Mapping, owned */
    PrgT_List *endpoint_lptr;                        /* RtrT_VoIP_GK_Endpoint, owned */
    int32_t resource_low_reject;                     /* 1 = reject when resources are low */
    RtrT_VoIP_GK_Security *security_ptr;             /* owned */
    RtrT_VoIP_GK_Load_Balancing *load_balancing_ptr; /* owned */
    int32_t bandwidth_management;                    /* 1 = enabled */
    PrgT_List *bandwidth_value_lptr;                 /* RtrT_VoIP_GK_Bandwidth_Value, owned */
} RtrT_VoIP_GK;

/* Creates: a new record (defaults for vendor 1), NULL when out of memory. */
RTR_API RtrT_VoIP_GK *Rtr_VoIP_GK_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Zone_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_GK_Zone_Cluster_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Cluster_Member_Element *Rtr_VoIP_GK_Zone_Cluster_Member_Element_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Prefix *Rtr_VoIP_GK_Zone_Prefix_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_GK_Technology_Prefix_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_GK_Static_Alias_Mapping_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Endpoint *Rtr_VoIP_GK_Endpoint_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Load_Balancing *Rtr_VoIP_GK_Load_Balancing_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Bandwidth_Value *Rtr_VoIP_GK_Bandwidth_Value_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Security *Rtr_VoIP_GK_Security_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Password_Groups *Rtr_VoIP_GK_Password_Groups_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Create(DciT_Vendor vendor) noexcept;

/* Get-or-create: the single records are made on first use; the list getters answer the last
 * element, or append a new one when the list does not exist yet (NULL for an empty list). */
RTR_API RtrT_VoIP_GK *Rtr_VoIP_Curr_H323_GK_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Security *Rtr_VoIP_Curr_GK_Security_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Load_Balancing *Rtr_VoIP_Curr_GK_Load_Balancing_Get(DciT_Vendor vendor,
                                                                         RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone *Rtr_VoIP_Curr_GK_Local_Zone_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone *Rtr_VoIP_Curr_GK_Remote_Zone_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_Curr_GK_Zone_Cluster_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_Curr_GK_Technology_Prefix_Get(DciT_Vendor vendor,
                                                                               RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_Curr_GK_Static_Alias_Mapping_Get(DciT_Vendor vendor,
                                                                                     RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* Appends: a new record at the tail of the owner's list (made when absent), returned. */
RTR_API RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Local_Zone_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Remote_Zone_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_GK_Zone_Cluster_Create_Add(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* To the current zone cluster (a new remote cluster when there is none). */
RTR_API RtrT_VoIP_GK_Zone_Cluster_Member_Element *
Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Prefix *Rtr_VoIP_GK_Zone_Prefix_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_GK_Technology_Prefix_Create_Add(DciT_Vendor vendor,
                                                                                 RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* To the current technology prefix (a new one when there is none). */
RTR_API RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *
Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Endpoint *Rtr_VoIP_GK_Endpoint_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Bandwidth_Value *Rtr_VoIP_GK_Bandwidth_Values_Create_Add(DciT_Vendor vendor,
                                                                              RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *
Rtr_VoIP_GK_Security_Pass_Group_Mapping_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The password group of that exact name (case-sensitive, from the head); a new, unnamed group
 * appended when none matches, when the name is NULL, or when no group list exists yet. Groups
 * whose name is unset never match. The caller stores the name of a new group. */
RTR_API RtrT_VoIP_GK_Password_Groups *Rtr_VoIP_GK_Security_Password_Group_Create_Add(DciT_Vendor vendor,
                                                                                     RtrT_Router_Desc *rtr_desc_ptr,
                                                                                     const char *group_name) noexcept;

/* Destroys: NULL is ignored; each frees what the record owns, then the record. */
RTR_API void Rtr_VoIP_GK_Destroy(RtrT_VoIP_GK *gk_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Zone_Destroy(RtrT_VoIP_GK_Zone *zone_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Zone_Cluster_Destroy(RtrT_VoIP_GK_Zone_Cluster *cluster_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Zone_Cluster_Member_Element_Destroy(RtrT_VoIP_GK_Zone_Cluster_Member_Element *element_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Zone_Prefix_Destroy(RtrT_VoIP_GK_Zone_Prefix *prefix_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Technology_Prefix_Destroy(RtrT_VoIP_GK_Technology_Prefix *prefix_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Destroy(RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *gw_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Static_Alias_Mapping_Destroy(RtrT_VoIP_GK_Static_Alias_Mapping *mapping_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Endpoint_Destroy(RtrT_VoIP_GK_Endpoint *endpoint_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Load_Balancing_Destroy(RtrT_VoIP_GK_Load_Balancing *balancing_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Bandwidth_Value_Destroy(RtrT_VoIP_GK_Bandwidth_Value *value_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Security_Destroy(RtrT_VoIP_GK_Security *security_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Password_Groups_Destroy(RtrT_VoIP_GK_Password_Groups *groups_ptr) noexcept;
RTR_API void Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Destroy(RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *mapping_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_GK_Zone) == 56 && offsetof(RtrT_VoIP_GK_Zone, ip_address) == 16 &&
                  offsetof(RtrT_VoIP_GK_Zone, priority) == 28 && offsetof(RtrT_VoIP_GK_Zone, reserved_2) == 52,
              "zone layout is part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_GK_Zone_Cluster) == 64 && offsetof(RtrT_VoIP_GK_Zone_Cluster, name) == 8 &&
                  offsetof(RtrT_VoIP_GK_Zone_Cluster, cost) == 24 && offsetof(RtrT_VoIP_GK_Zone_Cluster, reserved) == 48 &&
                  offsetof(RtrT_VoIP_GK_Zone_Cluster, member_element_lptr) == 56 &&
                  sizeof(RtrT_VoIP_GK_Zone_Cluster_Member_Element) == 16,
              "zone cluster layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_GK_Zone_Prefix) == 40 && offsetof(RtrT_VoIP_GK_Zone_Prefix, priority) == 24 &&
                  sizeof(RtrT_VoIP_GK_Technology_Prefix) == 40 &&
                  offsetof(RtrT_VoIP_GK_Technology_Prefix, default_technology) == 24 &&
                  sizeof(RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW) == 8,
              "prefix layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_GK_Static_Alias_Mapping) == 48 &&
                  offsetof(RtrT_VoIP_GK_Static_Alias_Mapping, local_gatekeeper) == 8 &&
                  offsetof(RtrT_VoIP_GK_Static_Alias_Mapping, node_type) == 24 &&
                  offsetof(RtrT_VoIP_GK_Static_Alias_Mapping, h323_id_lptr) == 40 && sizeof(RtrT_VoIP_GK_Endpoint) == 16 &&
                  sizeof(RtrT_VoIP_GK_Load_Balancing) == 20 && sizeof(RtrT_VoIP_GK_Bandwidth_Value) == 24 &&
                  offsetof(RtrT_VoIP_GK_Bandwidth_Value, value) == 16,
              "alias, endpoint, load-balancing and bandwidth layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_GK_Security) == 72 && offsetof(RtrT_VoIP_GK_Security, identification_means) == 40 &&
                  offsetof(RtrT_VoIP_GK_Security, zone_pass_group_mapping_lptr) == 64 &&
                  sizeof(RtrT_VoIP_GK_Password_Groups) == 40 && offsetof(RtrT_VoIP_GK_Password_Groups, send_password) == 24 &&
                  sizeof(RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping) == 16,
              "security layouts are part of the plugin contract");
static_assert(offsetof(RtrT_VoIP_GK, local_zone_lptr) == 8 && offsetof(RtrT_VoIP_GK, endpoint_lptr) == 56 &&
                  offsetof(RtrT_VoIP_GK, resource_low_reject) == 64 && offsetof(RtrT_VoIP_GK, security_ptr) == 72 &&
                  offsetof(RtrT_VoIP_GK, bandwidth_management) == 88 && offsetof(RtrT_VoIP_GK, bandwidth_value_lptr) == 96 &&
                  sizeof(RtrT_VoIP_GK) == 104,
              "gatekeeper layout is part of the plugin contract");
#endif

#endif
