/* A device's LDP configuration, hung on its MPLS instance, with the targeted-hello, label-rule
 * and per-neighbour sub-records. The plugins fill the fields directly: field order and widths
 * are the plugin contract (pinned below). */
#ifndef PELLARIN_RTR_LDP_INSTANCE_H
#define PELLARIN_RTR_LDP_INSTANCE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_MPLS_LDP_Targeted_Hello_Params {
    int64_t reserved;     /* never read, not freed */
    char *receive_filter; /* owned */
    double interval;      /* -1.0 unset */
    double hold_time;     /* -1.0 unset */
} RtrT_MPLS_LDP_Targeted_Hello_Params;

typedef struct RtrT_MPLS_LDP_Label_Configs {
    int32_t reserved;         /* never read */
    PrgT_List *explicit_null; /* RtrT_MPLS_LDP_Label_Exp_Null_Configs, owned */
    PrgT_List *accept;        /* RtrT_MPLS_LDP_Label_Accept_Configs, owned */
    PrgT_List *advertise;     /* RtrT_MPLS_LDP_Label_Advertise_Configs, owned */
    PrgT_List *allocate;      /* texts, owned */
} RtrT_MPLS_LDP_Label_Configs;

typedef struct RtrT_MPLS_LDP_Label_Exp_Null_Configs {
    char *for_route; /* owned */
    char *to_peer;   /* owned */
} RtrT_MPLS_LDP_Label_Exp_Null_Configs;

typedef struct RtrT_MPLS_LDP_Label_Accept_Configs {
    char *for_prefix_acl; /* owned */
    char *from_peer;      /* owned */
} RtrT_MPLS_LDP_Label_Accept_Configs;

typedef struct RtrT_MPLS_LDP_Label_Advertise_Configs {
    int32_t status;  /* -1 unset, 0 disabled, else enabled */
    char *for_route; /* owned */
    char *to_peer;   /* owned */
    char *interface; /* owned */
} RtrT_MPLS_LDP_Label_Advertise_Configs;

typedef struct RtrT_MPLS_LDP_Neighbor_Configs {
    char *neighbor;          /* owned */
    char *password;          /* owned, as configured */
    int32_t password_type;   /* -1 unset, 0 clear, else encrypted */
    int32_t targeted_hellos; /* -1 unset, 1 enabled, else disabled */
} RtrT_MPLS_LDP_Neighbor_Configs;

typedef struct RtrT_MPLS_LDP_Instance {
    char *router_id;                                     /* owned */
    int32_t reserved1;                                   /* never read */
    double keepalive_interval;                           /* -1.0 unset */
    double hold_time;                                    /* -1.0 unset */
    int64_t reserved2;                                   /* never read, not freed */
    PrgT_List *import_policies;                          /* texts, owned; empty at creation */
    PrgT_List *export_policies;                          /* texts, owned; empty at creation */
    double link_hello_interval;                          /* -1.0 unset */
    double link_hello_hold_time;                         /* -1.0 unset */
    RtrT_MPLS_LDP_Targeted_Hello_Params *targeted_hello; /* owned */
    double backoff_initial_delay;
    double backoff_maximum_delay;
    RtrT_MPLS_LDP_Label_Configs *label_configs; /* owned */
    int32_t graceful_restart;                   /* -1 unset, 0 disabled, else enabled */
    int32_t reconnect_timeout;
    int32_t forwarding_state_holdtime;
    int32_t igp_sync_delay;
    int32_t maximum_interfaces;
    PrgT_List *neighbor_configs; /* RtrT_MPLS_LDP_Neighbor_Configs, owned */
    int32_t session_protection;  /* -1 unset, 0 disabled, else enabled */
    int32_t session_protection_duration;
    char *session_protection_peers; /* owned */
    int32_t signalling_dscp;        /* -1 unset */
} RtrT_MPLS_LDP_Instance;

RTR_API RtrT_MPLS_LDP_Instance *Rtr_LDP_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_LDP_Instance_Destroy(RtrT_MPLS_LDP_Instance *ldp) noexcept;
RTR_API RtrT_MPLS_LDP_Targeted_Hello_Params *Rtr_LDP_Targeted_Hello_Parameters_Create(void) noexcept;
RTR_API void Rtr_LDP_Targeted_Hello_Parameters_Destroy(RtrT_MPLS_LDP_Targeted_Hello_Params *params) noexcept;
RTR_API RtrT_MPLS_LDP_Label_Configs *Rtr_MPLS_LDP_Label_Configs_Create(void) noexcept;
RTR_API void Rtr_MPLS_LDP_Label_Configs_Destroy(RtrT_MPLS_LDP_Label_Configs *configs) noexcept;
RTR_API RtrT_MPLS_LDP_Label_Exp_Null_Configs *Rtr_MPLS_LDP_Label_Exp_Null_Configs_Create(void) noexcept;
RTR_API void Rtr_MPLS_LDP_Label_Exp_Null_Configs_Destroy(RtrT_MPLS_LDP_Label_Exp_Null_Configs *config) noexcept;
RTR_API RtrT_MPLS_LDP_Label_Accept_Configs *Rtr_MPLS_LDP_Label_Accepts_Configs_Create(void) noexcept;
RTR_API void Rtr_MPLS_LDP_Label_Accepts_Configs_Destroy(RtrT_MPLS_LDP_Label_Accept_Configs *config) noexcept;
RTR_API RtrT_MPLS_LDP_Label_Advertise_Configs *Rtr_MPLS_LDP_Label_Advertise_Configs_Create(void) noexcept;
RTR_API void Rtr_MPLS_LDP_Label_Advertise_Configs_Destroy(RtrT_MPLS_LDP_Label_Advertise_Configs *config) noexcept;
RTR_API RtrT_MPLS_LDP_Neighbor_Configs *Rtr_MPLS_LDP_Neighbor_Configs_Create(void) noexcept;
RTR_API void Rtr_MPLS_LDP_Neighbor_Configs_Destroy(RtrT_MPLS_LDP_Neighbor_Configs *config) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MPLS_LDP_Instance) == 160 && offsetof(RtrT_MPLS_LDP_Instance, keepalive_interval) == 16 &&
                  offsetof(RtrT_MPLS_LDP_Instance, reserved2) == 32 && offsetof(RtrT_MPLS_LDP_Instance, targeted_hello) == 72 &&
                  offsetof(RtrT_MPLS_LDP_Instance, label_configs) == 96 &&
                  offsetof(RtrT_MPLS_LDP_Instance, maximum_interfaces) == 120 &&
                  offsetof(RtrT_MPLS_LDP_Instance, neighbor_configs) == 128 &&
                  offsetof(RtrT_MPLS_LDP_Instance, session_protection_peers) == 144 &&
                  offsetof(RtrT_MPLS_LDP_Instance, signalling_dscp) == 152,
              "plugin contract: RtrT_MPLS_LDP_Instance");
static_assert(sizeof(RtrT_MPLS_LDP_Targeted_Hello_Params) == 32 && sizeof(RtrT_MPLS_LDP_Label_Configs) == 40 &&
                  sizeof(RtrT_MPLS_LDP_Label_Exp_Null_Configs) == 16 && sizeof(RtrT_MPLS_LDP_Label_Accept_Configs) == 16 &&
                  sizeof(RtrT_MPLS_LDP_Label_Advertise_Configs) == 32 && sizeof(RtrT_MPLS_LDP_Neighbor_Configs) == 24,
              "plugin contract: LDP sub-records");
#endif

#endif
