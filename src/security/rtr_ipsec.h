/* IPsec records of a router description: one root per device (IKE settings, IKE proposals and
 * policies, IPsec proposals or transform sets, dynamic and static crypto map sets with their
 * maps and manual keying). The family offers create, destroy and one lookup; plugins fill the
 * members directly and append records to their owners' lists, allocating every owned text with
 * the host's allocator (prg_mem_alloc / prg_string_copy), since the destroys release texts with
 * prg_mem_free. Lists of names are lists of such texts. Records refer to proposals by name.
 * Enumeration codes (algorithms, methods, groups, modes, protocol, map type, direction) are
 * those of security/ipsec_symbols.h; 0 is unset except for map type and direction. */
#ifndef PELLARIN_RTR_IPSEC_H
#define PELLARIN_RTR_IPSEC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract for every struct below: field order and widths are fixed; append new members
 * at the end only. */

/* One IKE proposal, and the root's global IKE properties. */
typedef struct RtrT_IPSec_IKE_Proposal {
    char *name;          /* owned; NULL: "Priority" is written instead */
    int32_t priority;    /* 0 at creation */
    int32_t auth_algo;   /* hash algorithm code; 0 unset */
    int32_t auth_method; /* authentication method code; 0 unset */
    int32_t encr_algo;   /* encryption algorithm code; 0 unset */
    int32_t dh_group;    /* Diffie-Hellman group code; 0 unset */
    int32_t lifetime;    /* seconds, copied unchanged; -1 = unset */
    int32_t plugin_1;    /* carried for the plugin, never read; 0 */
    int32_t plugin_2;    /* carried for the plugin, never read; 0 */
} RtrT_IPSec_IKE_Proposal;

/* One IPsec proposal or transform set, and the root's global IPsec properties. */
typedef struct RtrT_IPSec_IPSec_Proposal {
    char *name;        /* owned; the lookup key */
    int32_t mode;      /* IPsec mode code (1 tunnel, 2 transport); 0 unset */
    int32_t protocol;  /* 1 AH, 2 ESP, 3 both; 0 unset */
    int32_t auth_algo; /* 0 unset */
    int32_t encr_algo; /* 0 unset */
    int32_t lifetime;  /* copied unchanged; -1 = unset */
    int32_t reserved;  /* padding, 0 */
} RtrT_IPSec_IPSec_Proposal;

/* Certificate settings of an IKE policy (plain allocation); every text owned, NULL = unset. */
typedef struct RtrT_IPSec_IKE_Policy_Certificates {
    char *certificate_id;
    char *certificate_hash;
    char *peer_ca_id;
    char *peer_ca_hash;
} RtrT_IPSec_IKE_Policy_Certificates;

/* One IKE policy: one remote peer. */
typedef struct RtrT_IPSec_IKE_Policy {
    uint32_t peer_address;                            /* first octet most significant; 0 = none (peer_name is used) */
    int32_t reserved;                                 /* padding, 0 */
    char *peer_name;                                  /* owned */
    int32_t ike_mode;                                 /* 1 main, 2 aggressive, 3 auto; 0 unset */
    int32_t auth_method;                              /* 0 unset */
    char *auth_key;                                   /* owned: the pre-shared key as configured; written only to its cell */
    RtrT_IPSec_IKE_Policy_Certificates *certificates; /* owned */
    PrgT_List *proposal_names;                        /* owned texts; NULL or empty = all proposals */
} RtrT_IPSec_IKE_Policy;

/* Manual keying of one direction. */
typedef struct RtrT_IPSec_Manual_Map_Direction_Properties {
    int32_t direction; /* 0 inbound, 1 outbound, 2 both */
    int32_t spi;       /* -1 = unset */
    int32_t protocol;  /* 0 unset */
    int32_t auth_algo; /* 0 unset */
    char *auth_key;    /* owned, as configured */
    int32_t encr_algo; /* 0 unset */
    int32_t reserved;  /* padding, 0 */
    char *encr_key;    /* owned, as configured */
} RtrT_IPSec_Manual_Map_Direction_Properties;

typedef struct RtrT_IPSec_Manual_Map_Properties {
    PrgT_List *directions; /* RtrT_IPSec_Manual_Map_Direction_Properties, owned; made by Create */
} RtrT_IPSec_Manual_Map_Properties;

/* One crypto map entry of a dynamic or static set. */
typedef struct RtrT_IPSec_Map {
    int32_t type;                                   /* 0 manual keying, 1 IKE */
    int32_t sequence_number;                        /* -1 = unset */
    char *access_list;                              /* owned */
    PrgT_List *peers;                               /* owned texts */
    PrgT_List *proposal_names;                      /* owned texts: IPsec proposals / transform sets */
    int32_t lifetime_timed;                         /* -1 = the root's sa_lifetime_timed */
    int32_t lifetime_volume;                        /* -1 = the root's sa_lifetime_volume */
    int32_t pfs_group;                              /* 0 = none */
    int32_t reserved;                               /* padding, 0 */
    RtrT_IPSec_Manual_Map_Properties *manual_props; /* owned; manual maps */
    char *dyn_map_set_name;                         /* owned: an IKE map of a static set that uses a dynamic set */
} RtrT_IPSec_Map;

typedef struct RtrT_IPSec_Dynamic_Map_Set {
    char *name;      /* owned */
    PrgT_List *maps; /* RtrT_IPSec_Map, owned; give it a list before the set is written */
} RtrT_IPSec_Dynamic_Map_Set;

/* One static crypto map set. */
typedef struct RtrT_IPSec_Security_Association {
    char *name;          /* owned */
    int32_t mode;        /* IPsec mode code; 0 unset */
    int32_t reserved;    /* padding, 0 */
    char *local_address; /* owned, copied unchanged */
    PrgT_List *maps;     /* RtrT_IPSec_Map, owned */
} RtrT_IPSec_Security_Association;

/* The root: one per device, held by the router description's ipsec_ptr. */
typedef struct RtrT_IPSec_Security {
    int32_t ike_status;                      /* 0 IKE disabled; 1 at creation */
    int32_t reserved;                        /* padding, 0 */
    RtrT_IPSec_IKE_Proposal *ike_global;     /* owned; its name and priority are not used */
    PrgT_List *ike_proposals;                /* RtrT_IPSec_IKE_Proposal, owned */
    PrgT_List *ike_policies;                 /* RtrT_IPSec_IKE_Policy, owned */
    int32_t keepalive_interval;              /* seconds; -1 = unset */
    int32_t identity;                        /* 0 = the hostname; 1 at creation */
    char *certification_authority;           /* owned */
    RtrT_IPSec_IPSec_Proposal *ipsec_global; /* owned; its name and mode are not used */
    PrgT_List *ipsec_proposals;              /* RtrT_IPSec_IPSec_Proposal, owned */
    PrgT_List *dyn_map_sets;                 /* RtrT_IPSec_Dynamic_Map_Set, owned */
    int32_t sa_lifetime_timed;               /* -1 = unset */
    int32_t sa_lifetime_volume;              /* -1 = unset */
    PrgT_List *sas;                          /* RtrT_IPSec_Security_Association, owned */
} RtrT_IPSec_Security;

/* Creates take a zeroed record from the type's pool (certificates: plain allocation) and set
 * the values noted above; never NULL. Destroys release what the record owns, then the record;
 * NULL is ignored. */
RTR_API RtrT_IPSec_Security *Rtr_IPSec_Security_Create(void) noexcept;
RTR_API void Rtr_IPSec_Security_Destroy(RtrT_IPSec_Security *ipsec_security_ptr) noexcept;
RTR_API RtrT_IPSec_IKE_Proposal *Rtr_IPSec_IKE_Proposal_Create(void) noexcept;
RTR_API void Rtr_IPSec_IKE_Proposal_Destroy(RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept;
RTR_API RtrT_IPSec_IPSec_Proposal *Rtr_IPSec_IPSec_Proposal_Create(void) noexcept;
RTR_API void Rtr_IPSec_IPSec_Proposal_Destroy(RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept;
/* The proposal of ipsec_proposals named `name` (exact, case-sensitive compare from the head);
 * the hit is moved to the tail of the list. NULL for a NULL root, list or name, or no match. */
RTR_API RtrT_IPSec_IPSec_Proposal *Rtr_IPSec_IPSec_Proposal_By_Name_Access(RtrT_IPSec_Security *ipsec_ptr,
                                                                           const char *name) noexcept;
RTR_API RtrT_IPSec_IKE_Policy *Rtr_IPSec_IKE_Policy_Create(void) noexcept;
RTR_API void Rtr_IPSec_IKE_Policy_Destroy(RtrT_IPSec_IKE_Policy *ike_policy_ptr) noexcept;
RTR_API RtrT_IPSec_IKE_Policy_Certificates *Rtr_IPSec_IKE_Policy_Certificates_Create(void) noexcept;
RTR_API void Rtr_IPSec_IKE_Policy_Certificates_Destroy(RtrT_IPSec_IKE_Policy_Certificates *certificates_ptr) noexcept;
RTR_API RtrT_IPSec_Dynamic_Map_Set *Rtr_IPSec_Dynamic_Map_Set_Create(void) noexcept;
RTR_API void Rtr_IPSec_Dynamic_Map_Set_Destroy(RtrT_IPSec_Dynamic_Map_Set *dynamic_map_ptr) noexcept;
RTR_API RtrT_IPSec_Security_Association *Rtr_IPSec_Security_Association_Create(void) noexcept;
RTR_API void Rtr_IPSec_Security_Association_Destroy(RtrT_IPSec_Security_Association *sa_ptr) noexcept;
RTR_API RtrT_IPSec_Map *Rtr_IPSec_Map_Create(void) noexcept;
/* Releases peers, proposal names, the dynamic set name, the manual properties with their
 * directions, the access list and the record. */
RTR_API void Rtr_IPSec_Map_Destroy(RtrT_IPSec_Map *ipsec_map_ptr) noexcept;
/* New properties with an existing, empty direction list; released by Rtr_IPSec_Map_Destroy. */
RTR_API RtrT_IPSec_Manual_Map_Properties *Rtr_IPSec_Manual_Map_Properties_Create(void) noexcept;
RTR_API RtrT_IPSec_Manual_Map_Direction_Properties *Rtr_IPSec_Manual_Map_Direction_Properties_Create(void) noexcept;
RTR_API void
Rtr_IPSec_Manual_Map_Direction_Properties_Destroy(RtrT_IPSec_Manual_Map_Direction_Properties *map_dir_props_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_IPSec_Security) == 88 && offsetof(RtrT_IPSec_Security, ike_global) == 8 &&
                  offsetof(RtrT_IPSec_Security, keepalive_interval) == 32 &&
                  offsetof(RtrT_IPSec_Security, certification_authority) == 40 &&
                  offsetof(RtrT_IPSec_Security, sa_lifetime_timed) == 72 && offsetof(RtrT_IPSec_Security, sas) == 80,
              "plugin contract: RtrT_IPSec_Security");
static_assert(sizeof(RtrT_IPSec_IKE_Proposal) == 40 && offsetof(RtrT_IPSec_IKE_Proposal, priority) == 8 &&
                  offsetof(RtrT_IPSec_IKE_Proposal, lifetime) == 28,
              "plugin contract: RtrT_IPSec_IKE_Proposal");
static_assert(sizeof(RtrT_IPSec_IPSec_Proposal) == 32 && offsetof(RtrT_IPSec_IPSec_Proposal, lifetime) == 24,
              "plugin contract: RtrT_IPSec_IPSec_Proposal");
static_assert(sizeof(RtrT_IPSec_IKE_Policy) == 48 && offsetof(RtrT_IPSec_IKE_Policy, peer_name) == 8 &&
                  offsetof(RtrT_IPSec_IKE_Policy, auth_key) == 24 && offsetof(RtrT_IPSec_IKE_Policy, proposal_names) == 40,
              "plugin contract: RtrT_IPSec_IKE_Policy");
static_assert(sizeof(RtrT_IPSec_IKE_Policy_Certificates) == 32, "plugin contract: RtrT_IPSec_IKE_Policy_Certificates");
static_assert(sizeof(RtrT_IPSec_Dynamic_Map_Set) == 16, "plugin contract: RtrT_IPSec_Dynamic_Map_Set");
static_assert(sizeof(RtrT_IPSec_Security_Association) == 32 && offsetof(RtrT_IPSec_Security_Association, local_address) == 16 &&
                  offsetof(RtrT_IPSec_Security_Association, maps) == 24,
              "plugin contract: RtrT_IPSec_Security_Association");
static_assert(sizeof(RtrT_IPSec_Map) == 64 && offsetof(RtrT_IPSec_Map, access_list) == 8 &&
                  offsetof(RtrT_IPSec_Map, lifetime_timed) == 32 && offsetof(RtrT_IPSec_Map, pfs_group) == 40 &&
                  offsetof(RtrT_IPSec_Map, manual_props) == 48 && offsetof(RtrT_IPSec_Map, dyn_map_set_name) == 56,
              "plugin contract: RtrT_IPSec_Map");
static_assert(sizeof(RtrT_IPSec_Manual_Map_Properties) == 8, "plugin contract: RtrT_IPSec_Manual_Map_Properties");
static_assert(sizeof(RtrT_IPSec_Manual_Map_Direction_Properties) == 40 &&
                  offsetof(RtrT_IPSec_Manual_Map_Direction_Properties, auth_key) == 16 &&
                  offsetof(RtrT_IPSec_Manual_Map_Direction_Properties, encr_algo) == 24 &&
                  offsetof(RtrT_IPSec_Manual_Map_Direction_Properties, encr_key) == 32,
              "plugin contract: RtrT_IPSec_Manual_Map_Direction_Properties");
#endif

#endif
