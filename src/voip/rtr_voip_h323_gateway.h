/* The H.323 gateway records of a router description (its h323_gateway_ptr member): the gateway
 * with its identity and gatekeepers, password validation, call limits, RAS timers, accounting and
 * gateway voice classes with their codecs. Plugins fill the fields directly (the layout is the
 * plugin contract: append new members at the end only). Creates take the vendor code (code 1:
 * the defaults given with the fields; others: zeroed). Every Curr_..._Get and Create_Add reaches
 * the gateway through Rtr_VoIP_Curr_H323_Gateway_Get, so any of them creates a missing gateway
 * and the missing single records on the way; all answer NULL for a NULL description. */
#ifndef PELLARIN_RTR_VOIP_H323_GATEWAY_H
#define PELLARIN_RTR_VOIP_H323_GATEWAY_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* One gatekeeper the gateway registers with. */
typedef struct RtrT_VoIP_H323_Gateway_Inf_GK_Id {
    char *h323_id;              /* owned; the gatekeeper's identifier */
    uint32_t ip_address;        /* IPv4, most significant octet first; 0 = none */
    int32_t port;               /* vendor 1: 1719 */
    int32_t priority;           /* vendor 1: 127 */
    int32_t multicast_requests; /* 1 enabled, else disabled */
} RtrT_VoIP_H323_Gateway_Inf_GK_Id;

/* The gateway's identity. */
typedef struct RtrT_VoIP_Gateway_Inf_GW_Id {
    char *h323_gateway_id;             /* owned */
    char *interface_name;              /* owned; the interface the gateway speaks from */
    uint32_t source_ip_address;        /* IPv4; 0 = unset */
    PrgT_List *technology_prefix_lptr; /* owned texts; the plugin makes the list */
    PrgT_List *gk_id_lptr;             /* RtrT_VoIP_H323_Gateway_Inf_GK_Id, owned */
} RtrT_VoIP_Gateway_Inf_GW_Id;

typedef struct RtrT_VoIP_Gateway_Password_Validation {
    int32_t level;  /* 0 not set, 1 all (vendor 1), 2 end point, 3 per call */
    char *password; /* owned; a secret, written only into its own cell */
} RtrT_VoIP_Gateway_Password_Validation;

typedef struct RtrT_VoIP_Gateway_Max_Calls_Allowed {
    int32_t call_type; /* 0 incoming, 1 outgoing, 2 total active calls */
    double period;     /* vendor 1: 1000.0 */
    int32_t max_calls;
} RtrT_VoIP_Gateway_Max_Calls_Allowed;

/* A value that applies to one RAS message (a time-out or a retry count). */
typedef struct RtrT_VoIP_Gateway_RAS_Timers_Msg_Value {
    char *message; /* owned; "all", "rrq", "arq"... */
    int32_t value;
} RtrT_VoIP_Gateway_RAS_Timers_Msg_Value;

typedef struct RtrT_VoIP_Gateway_RAS_Timers {
    int32_t request_ttl;     /* s; vendor 1: 60 */
    int32_t margin;          /* s; vendor 1: 15 */
    PrgT_List *timeout_lptr; /* RtrT_VoIP_Gateway_RAS_Timers_Msg_Value, owned */
    PrgT_List *retry_lptr;   /* RtrT_VoIP_Gateway_RAS_Timers_Msg_Value, owned */
} RtrT_VoIP_Gateway_RAS_Timers;

typedef struct RtrT_VoIP_Gateway_Acct {
    int32_t status;              /* 1 enabled */
    char *method;                /* owned */
    PrgT_List *method_list_lptr; /* owned texts; the plugin makes the list */
} RtrT_VoIP_Gateway_Acct;

typedef struct RtrT_VoIP_Gateway_VC_Codec {
    int32_t preference;
    char *codec;     /* owned */
    int32_t payload; /* -1 = unset */
} RtrT_VoIP_Gateway_VC_Codec;

typedef struct RtrT_VoIP_Gateway_Voice_Class {
    int32_t number;
    int32_t h225_setup_timeout; /* s; 0 = not set */
    char *call_start_mode;      /* owned */
    int32_t media_flow_around;  /* 0 not set, 1 enabled, 2 disabled */
    PrgT_List *codec_lptr;      /* RtrT_VoIP_Gateway_VC_Codec, owned */
} RtrT_VoIP_Gateway_Voice_Class;

typedef struct RtrT_VoIP_H323_Gateway {
    int32_t status;                                                 /* 1 enabled, else disabled */
    int32_t max_calls_per_tcp_connection;                           /* vendor 1: 15 */
    int32_t transport_protocol;                                     /* 0 default, 1 TCP, 2 UDP (vendor 1), 3 RTP */
    int32_t h225_tcp_call_idle_timeout;                             /* min; 0 = never; vendor 1: 10 */
    RtrT_VoIP_Gateway_Inf_GW_Id *gw_id_ptr;                         /* owned */
    RtrT_VoIP_Gateway_Password_Validation *password_validation_ptr; /* owned */
    RtrT_VoIP_Gateway_Max_Calls_Allowed *max_calls_allowed_ptr;     /* owned */
    RtrT_VoIP_Gateway_RAS_Timers *ras_timers_ptr;                   /* owned */
    RtrT_VoIP_Gateway_Acct *acct_ptr;                               /* owned */
    PrgT_List *voice_class_lptr;                                    /* RtrT_VoIP_Gateway_Voice_Class, owned */
} RtrT_VoIP_H323_Gateway;

RTR_API RtrT_VoIP_H323_Gateway *Rtr_VoIP_H323_Gateway_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_H323_Gateway *Rtr_VoIP_Curr_H323_Gateway_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_H323_Gateway_Destroy(RtrT_VoIP_H323_Gateway *gateway_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_Inf_GW_Id *Rtr_VoIP_Gateway_Inf_GW_Id_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_Inf_GW_Id *Rtr_VoIP_Curr_Gateway_GW_Id_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_Inf_GW_Id_Destroy(RtrT_VoIP_Gateway_Inf_GW_Id *gw_id_ptr) noexcept;

RTR_API RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_H323_Gateway_Inf_GK_Id_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_Gateway_GK_Id_Create_Add(DciT_Vendor vendor,
                                                                            RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The last gatekeeper entry; a new one when the identity has no list yet; NULL for an empty list. */
RTR_API RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_Curr_Gateway_GK_Id_Get(DciT_Vendor vendor,
                                                                          RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_H323_Gateway_Inf_GK_Id_Destroy(RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk_id_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_Password_Validation *Rtr_VoIP_Gateway_Password_Validation_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_Password_Validation *
Rtr_VoIP_Curr_Gateway_Password_Validation_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_Password_Validation_Destroy(RtrT_VoIP_Gateway_Password_Validation *validation_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_Max_Calls_Allowed *Rtr_VoIP_Gateway_Max_Calls_Allowed_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_Max_Calls_Allowed *Rtr_VoIP_Curr_Gateway_Max_Calls_Get(DciT_Vendor vendor,
                                                                                 RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_Max_Calls_Allowed_Destroy(RtrT_VoIP_Gateway_Max_Calls_Allowed *max_calls_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_RAS_Timers *Rtr_VoIP_Gateway_RAS_Timers_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_RAS_Timers *Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(DciT_Vendor vendor,
                                                                           RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_RAS_Timers_Destroy(RtrT_VoIP_Gateway_RAS_Timers *timers_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create(DciT_Vendor vendor) noexcept;
/* Append to the current RAS timers' time-out list, respectively retry list. */
RTR_API RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *
Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *
Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy(RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *value_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_Acct *Rtr_VoIP_Gateway_Acct_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_Acct *Rtr_VoIP_Curr_Gateway_Acct_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_Acct_Destroy(RtrT_VoIP_Gateway_Acct *acct_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Gateway_Voice_Class_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Gateway_Voice_Class_Create_Add(DciT_Vendor vendor,
                                                                               RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The last gateway voice class; a new one when the gateway has no list yet; NULL for an empty list. */
RTR_API RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Curr_Gateway_Voice_Class_Get(DciT_Vendor vendor,
                                                                             RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_Voice_Class_Destroy(RtrT_VoIP_Gateway_Voice_Class *class_ptr) noexcept;

RTR_API RtrT_VoIP_Gateway_VC_Codec *Rtr_VoIP_Gateway_VC_Codec_Create(DciT_Vendor vendor) noexcept;
/* Appends to the current gateway voice class's codecs; NULL without a current voice class. */
RTR_API RtrT_VoIP_Gateway_VC_Codec *Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(DciT_Vendor vendor,
                                                                                  RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Gateway_VC_Codec_Destroy(RtrT_VoIP_Gateway_VC_Codec *codec_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_H323_Gateway_Inf_GK_Id) == 24 && offsetof(RtrT_VoIP_H323_Gateway_Inf_GK_Id, ip_address) == 8 &&
                  offsetof(RtrT_VoIP_H323_Gateway_Inf_GK_Id, multicast_requests) == 20,
              "gatekeeper entry layout is part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_Gateway_Inf_GW_Id) == 40 && offsetof(RtrT_VoIP_Gateway_Inf_GW_Id, source_ip_address) == 16 &&
                  offsetof(RtrT_VoIP_Gateway_Inf_GW_Id, gk_id_lptr) == 32,
              "gateway identity layout is part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_Gateway_Password_Validation) == 16 && sizeof(RtrT_VoIP_Gateway_Max_Calls_Allowed) == 24 &&
                  offsetof(RtrT_VoIP_Gateway_Max_Calls_Allowed, period) == 8 &&
                  offsetof(RtrT_VoIP_Gateway_Max_Calls_Allowed, max_calls) == 16,
              "gateway password and call-limit layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_Gateway_RAS_Timers_Msg_Value) == 16 && sizeof(RtrT_VoIP_Gateway_RAS_Timers) == 24 &&
                  offsetof(RtrT_VoIP_Gateway_RAS_Timers, retry_lptr) == 16 && sizeof(RtrT_VoIP_Gateway_Acct) == 24 &&
                  offsetof(RtrT_VoIP_Gateway_Acct, method_list_lptr) == 16,
              "RAS timer and accounting layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_Gateway_VC_Codec) == 24 && offsetof(RtrT_VoIP_Gateway_VC_Codec, payload) == 16 &&
                  sizeof(RtrT_VoIP_Gateway_Voice_Class) == 32 && offsetof(RtrT_VoIP_Gateway_Voice_Class, call_start_mode) == 8 &&
                  offsetof(RtrT_VoIP_Gateway_Voice_Class, codec_lptr) == 24,
              "gateway voice class layouts are part of the plugin contract");
static_assert(offsetof(RtrT_VoIP_H323_Gateway, gw_id_ptr) == 16 && offsetof(RtrT_VoIP_H323_Gateway, acct_ptr) == 48 &&
                  offsetof(RtrT_VoIP_H323_Gateway, voice_class_lptr) == 56 && sizeof(RtrT_VoIP_H323_Gateway) == 64,
              "gateway layout is part of the plugin contract");
#endif

#endif
