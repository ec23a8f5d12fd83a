/* The MGCP configuration of a router description (its mgcp_ptr member): settings, call agents,
 * call-manager settings and MGCP profiles with their own call agents and time-outs. Plugins fill
 * the fields directly (the layout is the plugin contract: append new members at the end only);
 * Creates apply the vendor-1 defaults given with the fields, other codes leave the record zeroed.
 * Profiles and their time-outs have no adding function: the plugin appends them itself. */
#ifndef PELLARIN_RTR_VOIP_MGCP_H
#define PELLARIN_RTR_VOIP_MGCP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

typedef struct RtrT_VoIP_MGCP_Call_Agent {
    char *host_identifier; /* owned; host name or address */
    int32_t port;          /* vendor 1: 2727 */
    char *service_type;    /* owned; vendor 1: "MGCP" */
    char *version;         /* owned */
} RtrT_VoIP_MGCP_Call_Agent;

typedef struct RtrT_VoIP_MGCP_Profile_Timeout {
    char *timeout_type;    /* owned */
    int64_t timeout_value; /* plugin data; never read */
} RtrT_VoIP_MGCP_Profile_Timeout;

typedef struct RtrT_VoIP_MGCP_Profile {
    char *name;                 /* owned */
    PrgT_List *call_agent_lptr; /* RtrT_VoIP_MGCP_Call_Agent, owned */
    PrgT_List *timeout_lptr;    /* RtrT_VoIP_MGCP_Profile_Timeout, owned */
    int64_t reserved_1;         /* plugin data; never read or freed */
    int64_t reserved_2;
} RtrT_VoIP_MGCP_Profile;

typedef struct RtrT_VoIP_MGCP {
    int32_t status;                 /* 1 = MGCP enabled */
    int32_t restart_delay;          /* -1 = unset */
    int32_t request_timeout_min;    /* vendor 1: 500 */
    int32_t request_timeout_max;    /* vendor 1: 4000 */
    int32_t gateway_port;           /* UDP; vendor 1: 2427 */
    int32_t router_cac;             /* 1 = on */
    int32_t message_piggybacking;   /* 1 = on (vendor 1) */
    int32_t vad;                    /* 1 = on */
    PrgT_List *call_agent_lptr;     /* RtrT_VoIP_MGCP_Call_Agent, owned */
    char *default_package;          /* owned; vendor 1: "trunk-package" */
    PrgT_List *package_lptr;        /* owned texts */
    PrgT_List *host_lptr;           /* owned texts; call-manager hosts */
    char *switchback_mode;          /* owned */
    char *switchback_value;         /* owned */
    int32_t ccm_mgcp_communication; /* 1 = on */
    int32_t fallback;               /* 1 = on */
    char *source_interface;         /* owned */
    int32_t bind_mode;              /* 0 not set, 1 all, 2 control, 3 media */
    char *default_codec;            /* owned; vendor 1: "g711ulaw" */
    int32_t packetization_period;   /* ms; vendor 1: 10 */
    char *default_profile_name;     /* owned; vendor 1: "Default"; never written */
    PrgT_List *profile_lptr;        /* RtrT_VoIP_MGCP_Profile, owned */
} RtrT_VoIP_MGCP;

RTR_API RtrT_VoIP_MGCP *Rtr_VoIP_MGCP_Create(DciT_Vendor vendor) noexcept;
/* The description's MGCP record, made on first use; NULL for a NULL description. */
RTR_API RtrT_VoIP_MGCP *Rtr_VoIP_Curr_MGCP_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_MGCP_Destroy(RtrT_VoIP_MGCP *mgcp_ptr) noexcept;

RTR_API RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_MGCP_Call_Agent_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_MGCP_Call_Agent_Create_Add(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The last call agent; a new one when there is no list yet; NULL for an empty list. */
RTR_API RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_Curr_MGCP_Call_Agent_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_MGCP_Call_Agent_Destroy(RtrT_VoIP_MGCP_Call_Agent *agent_ptr) noexcept;

RTR_API RtrT_VoIP_MGCP_Profile *Rtr_VoIP_MGCP_Profile_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_MGCP_Profile_Destroy(RtrT_VoIP_MGCP_Profile *profile_ptr) noexcept;
RTR_API RtrT_VoIP_MGCP_Profile_Timeout *Rtr_VoIP_MGCP_Profile_Timeout_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_MGCP_Profile_Timeout_Destroy(RtrT_VoIP_MGCP_Profile_Timeout *timeout_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_MGCP_Call_Agent) == 32 && offsetof(RtrT_VoIP_MGCP_Call_Agent, service_type) == 16 &&
                  sizeof(RtrT_VoIP_MGCP_Profile_Timeout) == 16 && sizeof(RtrT_VoIP_MGCP_Profile) == 40 &&
                  offsetof(RtrT_VoIP_MGCP_Profile, reserved_1) == 24,
              "MGCP call agent and profile layouts are part of the plugin contract");
static_assert(offsetof(RtrT_VoIP_MGCP, vad) == 28 && offsetof(RtrT_VoIP_MGCP, call_agent_lptr) == 32 &&
                  offsetof(RtrT_VoIP_MGCP, switchback_value) == 72 && offsetof(RtrT_VoIP_MGCP, ccm_mgcp_communication) == 80 &&
                  offsetof(RtrT_VoIP_MGCP, source_interface) == 88 && offsetof(RtrT_VoIP_MGCP, bind_mode) == 96 &&
                  offsetof(RtrT_VoIP_MGCP, default_codec) == 104 && offsetof(RtrT_VoIP_MGCP, packetization_period) == 112 &&
                  offsetof(RtrT_VoIP_MGCP, profile_lptr) == 128 && sizeof(RtrT_VoIP_MGCP) == 136,
              "MGCP layout is part of the plugin contract");
#endif

#endif
