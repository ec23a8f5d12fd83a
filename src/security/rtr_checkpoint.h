/* Check Point firewall records, hung on the PIX instance a Check Point firewall is imported into:
 * the global properties (seven optional sections), applied packet filters, site-to-site VPN
 * communities and gateway objects with their (nested) interfaces. Every record is a plain
 * allocation released with prg_mem_free; there are no lookups and no setters: plugins fill the
 * members directly, allocating owned texts with prg_mem_alloc / prg_string_copy, create the lists
 * they need and append entries. A boolean is an int32, 0 off, any other value on. Every destroyer
 * ignores NULL. */
#ifndef PELLARIN_RTR_CHECKPOINT_H
#define PELLARIN_RTR_CHECKPOINT_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Placement of an implied rule. */
enum { RTRC_CP_RULE_DISABLED = 0, RTRC_CP_RULE_FIRST = 1, RTRC_CP_RULE_BEFORE_LAST = 2, RTRC_CP_RULE_LAST = 3 };
/* Direction of an applied packet filter. */
enum { RTRC_CP_APPLY_IN = 0, RTRC_CP_APPLY_OUT = 1, RTRC_CP_APPLY_IN_OUT = 2 };
/* Kind of a VPN community. */
enum { RTRC_CP_COMMUNITY_MESHED = 0, RTRC_CP_COMMUNITY_STAR = 1 };
/* Encryption algorithm codes (index of the encryption-algorithm names). */
enum {
    RTRC_CP_ENCR_NONE = 0,
    RTRC_CP_ENCR_DES = 1,
    RTRC_CP_ENCR_3DES = 2,
    RTRC_CP_ENCR_AES = 3,
    RTRC_CP_ENCR_AES_128 = 4,
    RTRC_CP_ENCR_AES_256 = 5,
    RTRC_CP_ENCR_CAST = 6,
    RTRC_CP_ENCR_CAST_40 = 7,
    RTRC_CP_ENCR_DES_40CP = 8
};
/* Hash algorithm codes (index of the hash-algorithm names). */
enum {
    RTRC_CP_HASH_NONE = 0,
    RTRC_CP_HASH_SHA1 = 1,
    RTRC_CP_HASH_MD5 = 2,
    RTRC_CP_HASH_HMAC_SHA1 = 3,
    RTRC_CP_HASH_HMAC_MD5 = 4
};

/* Plugin contract for every struct below: member order and widths are fixed (the compiler's
 * natural alignment pads after an int32 that precedes a pointer). Values at creation are 0 or
 * NULL unless given. */

/* "Implied Rules": placement codes (RTRC_CP_RULE_*). */
typedef struct RtrT_CheckPoint_Implied_Rules {
    int32_t control_connections;   /* 1 at creation */
    int32_t remote_access_control; /* 1 at creation */
    int32_t gateway_outgoing;      /* 2 at creation */
    int32_t rip;
    int32_t dns_udp;
    int32_t dns_tcp;
    int32_t icmp_requests;
    int32_t cprid_connections;
    int32_t dhcp_traffic;
} RtrT_CheckPoint_Implied_Rules;

/* "Stateful Inspection": booleans, set "Accept", clear "Drop". */
typedef struct RtrT_CheckPoint_Stateful_Inspection {
    int32_t udp_replies;
    int32_t udp_replies_any_port;
    int32_t icmp_replies;
    int32_t icmp_errors;
    int32_t stateful_ip;
    int32_t out_of_state_tcp;
    int32_t out_of_state_udp;
    int32_t out_of_state_icmp;
} RtrT_CheckPoint_Stateful_Inspection;

/* "NAT": booleans. */
typedef struct RtrT_CheckPoint_NAT_Preferences {
    int32_t translate_dest_client_side; /* 1 at creation */
    int32_t bidirectional_nat;
    int32_t automatic_arp; /* 1 at creation */
} RtrT_CheckPoint_NAT_Preferences;

/* "Log and Alert": owned tracking-option texts. */
typedef struct RtrT_CheckPoint_Log_Preference {
    char *implied_rules_log;
    char *ip_options_drop;
    char *admin_notifications;
    char *sla_violation;
} RtrT_CheckPoint_Log_Preference;

/* "VPN": booleans. */
typedef struct RtrT_CheckPoint_VPN_Preference {
    int32_t enable_backup_gateway;
    int32_t mep_load_distribution;
} RtrT_CheckPoint_VPN_Preference;

/* "VPN Net". */
typedef struct RtrT_CheckPoint_VPN_Net_Preference {
    int32_t security_policy; /* 0 accept all, 1 (at creation) encrypted & outbound, 2 encrypted, 3 block */
    int32_t nat_policy;      /* 0 no NAT, 1 (at creation) hide non-encrypted only, 2 hide all */
    char *track_accepted;    /* owned */
    char *track_dropped;     /* owned */
} RtrT_CheckPoint_VPN_Net_Preference;

/* "Product Options": booleans. */
typedef struct RtrT_CheckPoint_Modules {
    int32_t firewall; /* 1 at creation */
    int32_t vpn1;
    int32_t vpn1_net;
    int32_t secureclient_proxy;
    int32_t secureclient_distribution;
    int32_t secondary_management;
    int32_t log_server;
    int32_t smartview_reporter;
    int32_t smartview_monitor;
    int32_t ua_server;
    int32_t ua_web_access;
} RtrT_CheckPoint_Modules;

/* The global properties: each section owned, NULL leaves it unwritten. */
typedef struct RtrT_CheckPoint_Global_Preferences {
    RtrT_CheckPoint_Implied_Rules *implied_rules;
    RtrT_CheckPoint_Stateful_Inspection *stateful_inspection;
    RtrT_CheckPoint_NAT_Preferences *nat_preferences;
    RtrT_CheckPoint_Log_Preference *log_preference;
    RtrT_CheckPoint_VPN_Preference *vpn_preference;
    RtrT_CheckPoint_VPN_Net_Preference *vpn_net_preference;
    RtrT_CheckPoint_Modules *modules;
} RtrT_CheckPoint_Global_Preferences;

typedef struct RtrT_CheckPoint_Packet_Filter {
    char *name;    /* owned */
    int32_t apply; /* RTRC_CP_APPLY_*; 2 (in & out) at creation */
} RtrT_CheckPoint_Packet_Filter;

typedef struct RtrT_CheckPoint_SiteToSite_VPN_Community {
    char *name;                   /* owned */
    char *aux_text;               /* owned; carried for the plugin, never written */
    int32_t kind;                 /* RTRC_CP_COMMUNITY_* */
    char *gateways;               /* owned: meshed participants, or star central gateways */
    char *satellite_gateways;     /* owned: star satellites */
    int32_t mesh_central;         /* boolean: star central gateways meshed */
    char *excluded_services;      /* owned */
    int32_t accept_all_encrypted; /* boolean */
    int32_t disable_nat;          /* boolean */
    int32_t satellite_routing;    /* star: 0 to any, 1 to center and satellite, 2 to center only; -1 unset (at creation) */
    int32_t ike_encryption;       /* RTRC_CP_ENCR_*; 6 at creation */
    int32_t ike_hash;             /* RTRC_CP_HASH_*; 2 at creation */
    int32_t ike_rekey_time;       /* 1440 at creation */
    int32_t ipsec_encryption;     /* RTRC_CP_ENCR_*; 4 at creation */
    int32_t ipsec_hash;           /* RTRC_CP_HASH_*; 2 at creation */
    int32_t ipsec_rekey_time;     /* 3600 at creation */
    int32_t shared_secret;        /* boolean */
} RtrT_CheckPoint_SiteToSite_VPN_Community;

typedef struct RtrT_CheckPoint_Gateway_Object {
    char *name;            /* owned */
    PrgT_List *interfaces; /* RtrT_CheckPoint_Gateway_Object_Interface, owned */
    char *vpn_domain;      /* owned */
    char *backup_gateway;  /* owned: name of the backup gateway */
} RtrT_CheckPoint_Gateway_Object;

typedef struct RtrT_CheckPoint_Gateway_Object_Interface {
    char *name;                 /* owned */
    char *alias;                /* owned */
    PrgT_List *addresses;       /* RtrT_Address, owned: the first is the address, the others secondaries */
    PrgT_List *subinterfaces;   /* RtrT_CheckPoint_Gateway_Object_Interface, owned, nested to any depth */
    PrgT_List *inside_networks; /* char *, owned: network groups behind the interface */
} RtrT_CheckPoint_Gateway_Object_Interface;

/* New records with their creation values (NULL when the allocator fails). */
RTR_API RtrT_CheckPoint_Global_Preferences *Rtr_CheckPoint_Global_Preferences_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Implied_Rules *Rtr_CheckPoint_Implied_Rules_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Stateful_Inspection *Rtr_CheckPoint_Stateful_Inspection_Create(void) noexcept;
RTR_API RtrT_CheckPoint_NAT_Preferences *Rtr_CheckPoint_NAT_Preferences_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Log_Preference *Rtr_CheckPoint_Log_Preference_Create(void) noexcept;
RTR_API RtrT_CheckPoint_VPN_Preference *Rtr_CheckPoint_VPN_Preference_Create(void) noexcept;
RTR_API RtrT_CheckPoint_VPN_Net_Preference *Rtr_CheckPoint_VPN_Net_Preference_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Modules *Rtr_CheckPoint_Modules_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Packet_Filter *Rtr_CheckPoint_Packet_Filter_Create(void) noexcept;
RTR_API RtrT_CheckPoint_SiteToSite_VPN_Community *Rtr_CheckPoint_SiteToSite_VPN_Community_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Gateway_Object *Rtr_CheckPoint_Gateway_Object_Create(void) noexcept;
RTR_API RtrT_CheckPoint_Gateway_Object_Interface *Rtr_CheckPoint_Object_Interface_Create(void) noexcept;

/* Each frees the record and everything it owns; the global preferences free their seven
 * sections (the implied-rules, stateful-inspection, NAT and log sections have no destroyer of
 * their own); an interface frees its subinterfaces depth-first. */
RTR_API void Rtr_CheckPoint_Global_Preferences_Destroy(RtrT_CheckPoint_Global_Preferences *prefs) noexcept;
RTR_API void Rtr_CheckPoint_VPN_Net_Preference_Destroy(RtrT_CheckPoint_VPN_Net_Preference *pref) noexcept;
RTR_API void Rtr_CheckPoint_Modules_Destroy(RtrT_CheckPoint_Modules *modules) noexcept;
RTR_API void Rtr_CheckPoint_VPN_Preference_Destroy(RtrT_CheckPoint_VPN_Preference *pref) noexcept;
RTR_API void Rtr_CheckPoint_Packet_Filter_Destroy(RtrT_CheckPoint_Packet_Filter *filter) noexcept;
RTR_API void Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(RtrT_CheckPoint_SiteToSite_VPN_Community *community) noexcept;
RTR_API void Rtr_CheckPoint_Gateway_Object_Destroy(RtrT_CheckPoint_Gateway_Object *gateway) noexcept;
RTR_API void Rtr_CheckPoint_Gateway_Object_Interface_Destroy(RtrT_CheckPoint_Gateway_Object_Interface *intf) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_CheckPoint_Implied_Rules) == 36 && offsetof(RtrT_CheckPoint_Implied_Rules, gateway_outgoing) == 8 &&
                  offsetof(RtrT_CheckPoint_Implied_Rules, dhcp_traffic) == 32,
              "plugin contract: RtrT_CheckPoint_Implied_Rules");
static_assert(sizeof(RtrT_CheckPoint_Stateful_Inspection) == 32 &&
                  offsetof(RtrT_CheckPoint_Stateful_Inspection, out_of_state_icmp) == 28,
              "plugin contract: RtrT_CheckPoint_Stateful_Inspection");
static_assert(sizeof(RtrT_CheckPoint_NAT_Preferences) == 12 && offsetof(RtrT_CheckPoint_NAT_Preferences, automatic_arp) == 8,
              "plugin contract: RtrT_CheckPoint_NAT_Preferences");
static_assert(sizeof(RtrT_CheckPoint_Log_Preference) == 32 && offsetof(RtrT_CheckPoint_Log_Preference, sla_violation) == 24,
              "plugin contract: RtrT_CheckPoint_Log_Preference");
static_assert(sizeof(RtrT_CheckPoint_VPN_Preference) == 8, "plugin contract: RtrT_CheckPoint_VPN_Preference");
static_assert(sizeof(RtrT_CheckPoint_VPN_Net_Preference) == 24 && offsetof(RtrT_CheckPoint_VPN_Net_Preference, nat_policy) == 4 &&
                  offsetof(RtrT_CheckPoint_VPN_Net_Preference, track_accepted) == 8 &&
                  offsetof(RtrT_CheckPoint_VPN_Net_Preference, track_dropped) == 16,
              "plugin contract: RtrT_CheckPoint_VPN_Net_Preference");
static_assert(sizeof(RtrT_CheckPoint_Modules) == 44 && offsetof(RtrT_CheckPoint_Modules, ua_web_access) == 40,
              "plugin contract: RtrT_CheckPoint_Modules");
static_assert(sizeof(RtrT_CheckPoint_Global_Preferences) == 56 &&
                  offsetof(RtrT_CheckPoint_Global_Preferences, log_preference) == 24 &&
                  offsetof(RtrT_CheckPoint_Global_Preferences, vpn_net_preference) == 40 &&
                  offsetof(RtrT_CheckPoint_Global_Preferences, modules) == 48,
              "plugin contract: RtrT_CheckPoint_Global_Preferences");
static_assert(sizeof(RtrT_CheckPoint_Packet_Filter) == 16 && offsetof(RtrT_CheckPoint_Packet_Filter, apply) == 8,
              "plugin contract: RtrT_CheckPoint_Packet_Filter");
static_assert(sizeof(RtrT_CheckPoint_SiteToSite_VPN_Community) == 96 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, aux_text) == 8 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, kind) == 16 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, gateways) == 24 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, satellite_gateways) == 32 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, mesh_central) == 40 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, excluded_services) == 48 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, accept_all_encrypted) == 56 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, disable_nat) == 60 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, satellite_routing) == 64 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ike_encryption) == 68 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ike_hash) == 72 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ike_rekey_time) == 76 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ipsec_encryption) == 80 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ipsec_hash) == 84 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, ipsec_rekey_time) == 88 &&
                  offsetof(RtrT_CheckPoint_SiteToSite_VPN_Community, shared_secret) == 92,
              "plugin contract: RtrT_CheckPoint_SiteToSite_VPN_Community");
static_assert(sizeof(RtrT_CheckPoint_Gateway_Object) == 32 && offsetof(RtrT_CheckPoint_Gateway_Object, interfaces) == 8 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object, vpn_domain) == 16 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object, backup_gateway) == 24,
              "plugin contract: RtrT_CheckPoint_Gateway_Object");
static_assert(sizeof(RtrT_CheckPoint_Gateway_Object_Interface) == 40 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object_Interface, alias) == 8 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object_Interface, addresses) == 16 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object_Interface, subinterfaces) == 24 &&
                  offsetof(RtrT_CheckPoint_Gateway_Object_Interface, inside_networks) == 32,
              "plugin contract: RtrT_CheckPoint_Gateway_Object_Interface");
#endif

#endif
