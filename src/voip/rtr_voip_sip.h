/* The SIP configuration of a router description (its sip_ptr member): registrars, timers and
 * servers, and the survivable remote-site registration (SRST) record the SIP record owns, with
 * its registration pools and their identification entries, proxies, voice classes, message
 * handling rules, translations, PSTN-to-SIP aliases and call restrictions. Plugins fill the
 * fields directly (the layout is the plugin contract: append new members at the end only);
 * Creates apply the vendor-1 defaults given with the fields, other codes leave the record zeroed.
 * Every getter and adder makes the SIP and SRST records on first use; the pool adders work on the
 * current (last) pool, a new pool when none exists yet, and make nothing when the pool list is
 * empty. All answer NULL for a NULL description. */
#ifndef PELLARIN_RTR_VOIP_SIP_H
#define PELLARIN_RTR_VOIP_SIP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"
#include "voip/rtr_voip_config.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_VoIP_SIP_Registrar {
    char *identifier;     /* owned; address or name */
    int32_t expiry_timer; /* s; vendor 1: 3600 */
    int32_t transport;    /* 0 not set, 1 TCP, 2 UDP (vendor 1), 3 RTP */
    int32_t secondary;    /* 1 = a secondary registrar */
} RtrT_VoIP_SIP_Registrar;

typedef struct RtrT_VoIP_SIP_Timers {
    char *type; /* owned; which timer */
    int32_t value;
} RtrT_VoIP_SIP_Timers;

typedef struct RtrT_VoIP_SIP_Server {
    char *host_identifier; /* owned */
    int32_t port;          /* -1 = unset (every vendor) */
} RtrT_VoIP_SIP_Server;

typedef struct RtrT_VoIP_SIP_SRST_Regt_ID {
    char *network_address; /* owned */
    char *mask;            /* owned */
    char *mac_address;     /* owned */
} RtrT_VoIP_SIP_SRST_Regt_ID;

typedef struct RtrT_VoIP_SIP_SRST_Regt_Proxy {
    char *host_identifier; /* owned */
    int32_t preference;
    char *alternate_ip_address; /* owned */
    int32_t monitoring_method;  /* 0 not configured, 1 ICMP ping, 2 RTR probes */
} RtrT_VoIP_SIP_SRST_Regt_Proxy;

typedef struct RtrT_VoIP_SIP_SRST_Registration_Msg_Handling {
    char *tag;                  /* owned */
    char *phone_number_pattern; /* owned */
    int32_t preference;
    int32_t huntstop; /* 1 = on */
} RtrT_VoIP_SIP_SRST_Registration_Msg_Handling;

typedef struct RtrT_VoIP_SIP_SRST_Translation {
    char *rule_tag; /* owned */
    int32_t target; /* 0 calling number, 1 called number */
} RtrT_VoIP_SIP_SRST_Translation;

typedef struct RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias {
    int32_t tag;
    char *pattern;                 /* owned */
    char *alternate_target_number; /* owned */
    int32_t preference;
} RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias;

typedef struct RtrT_VoIP_SIP_SRST_Call_Restr {
    int32_t direction; /* 0 incoming, 1 outgoing, 2 total */
    char *list_name;   /* owned */
    int32_t list_number;
    char *starting_number; /* owned */
    char *ending_number;   /* owned */
    int32_t is_default;    /* 1 = on */
} RtrT_VoIP_SIP_SRST_Call_Restr;

/* One voice registration pool. */
typedef struct RtrT_VoIP_SIP_SRST_Registration {
    int32_t pool_id;
    PrgT_List *regt_id_lptr; /* RtrT_VoIP_SIP_SRST_Regt_ID, owned */
    int32_t preference;
    char *application;              /* owned; vendor 1: "System Session" */
    PrgT_List *regt_proxy_lptr;     /* RtrT_VoIP_SIP_SRST_Regt_Proxy, owned */
    PrgT_List *voice_class_lptr;    /* RtrT_VoIP_Dial_Peer_Voice_Class, owned */
    PrgT_List *msg_handling_lptr;   /* RtrT_VoIP_SIP_SRST_Registration_Msg_Handling, owned */
    int32_t max_registrations;      /* -1 = unset */
    PrgT_List *translation_lptr;    /* RtrT_VoIP_SIP_SRST_Translation, owned */
    PrgT_List *pstn_sip_alias_lptr; /* RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias, owned */
    PrgT_List *call_restr_lptr;     /* RtrT_VoIP_SIP_SRST_Call_Restr, owned */
} RtrT_VoIP_SIP_SRST_Registration;

typedef struct RtrT_VoIP_SIP_SRST {
    int32_t status;               /* 1 = enabled */
    int32_t expiry_max;           /* s; vendor 1: 3600 */
    int32_t expiry_min;           /* s; vendor 1: 60 */
    PrgT_List *registration_lptr; /* RtrT_VoIP_SIP_SRST_Registration, owned */
} RtrT_VoIP_SIP_SRST;

typedef struct RtrT_VoIP_SIP {
    int32_t status;                    /* 1 = SIP enabled */
    char *source_interface;            /* owned */
    int32_t bind_mode;                 /* 0 not set, 1 all, 2 control, 3 media */
    PrgT_List *registrar_lptr;         /* RtrT_VoIP_SIP_Registrar, owned */
    int32_t registrar_request_timeout; /* ms; vendor 1: 500 */
    int32_t registrar_retries;         /* vendor 1: 10 */
    int32_t redirection;               /* 1 = on */
    PrgT_List *timer_lptr;             /* RtrT_VoIP_SIP_Timers, owned */
    PrgT_List *server_lptr;            /* RtrT_VoIP_SIP_Server, owned */
    RtrT_VoIP_SIP_SRST *srst_ptr;      /* owned */
} RtrT_VoIP_SIP;

RTR_API RtrT_VoIP_SIP *Rtr_VoIP_SIP_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP *Rtr_VoIP_Curr_SIP_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_Destroy(RtrT_VoIP_SIP *sip_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_Registrar *Rtr_VoIP_SIP_Registrar_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_Registrar *Rtr_VoIP_SIP_Registrar_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_Registrar *Rtr_VoIP_Curr_SIP_Registrar_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_Registrar_Destroy(RtrT_VoIP_SIP_Registrar *registrar_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_Timers *Rtr_VoIP_SIP_Timers_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_Timers *Rtr_VoIP_SIP_Timers_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_Timers_Destroy(RtrT_VoIP_SIP_Timers *timers_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_Server *Rtr_VoIP_SIP_Server_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_Server *Rtr_VoIP_SIP_Server_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_Server_Destroy(RtrT_VoIP_SIP_Server *server_ptr) noexcept;

RTR_API RtrT_VoIP_SIP_SRST *Rtr_VoIP_SIP_SRST_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST *Rtr_VoIP_Curr_SIP_SRST_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Destroy(RtrT_VoIP_SIP_SRST *srst_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_SIP_SRST_Registration_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_SIP_SRST_Registration_Create_Add(DciT_Vendor vendor,
                                                                                   RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_Curr_SIP_SRST_Registration_Get(DciT_Vendor vendor,
                                                                                 RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Registration_Destroy(RtrT_VoIP_SIP_SRST_Registration *registration_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_SIP_SRST_Regt_ID_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(DciT_Vendor vendor,
                                                                         RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_Curr_SIP_SRST_Regt_ID_Get(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Regt_ID_Destroy(RtrT_VoIP_SIP_SRST_Regt_ID *id_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Regt_Proxy *Rtr_VoIP_SIP_SRST_Regt_Proxy_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Regt_Proxy *Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Regt_Proxy_Destroy(RtrT_VoIP_SIP_SRST_Regt_Proxy *proxy_ptr) noexcept;
RTR_API RtrT_VoIP_Dial_Peer_Voice_Class *
Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *
Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *
Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void
Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Destroy(RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *handling_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Translation *Rtr_VoIP_SIP_SRST_Translation_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Translation *Rtr_VoIP_SIP_SRST_Translations_Create_Add(DciT_Vendor vendor,
                                                                                  RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Translation_Destroy(RtrT_VoIP_SIP_SRST_Translation *translation_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Destroy(RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *alias_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_SIP_SRST_Call_Restr_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_SIP_SRST_COR_Create_Add(DciT_Vendor vendor,
                                                                        RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_Curr_SIP_SRST_COR_Get(DciT_Vendor vendor,
                                                                      RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_SIP_SRST_Call_Restr_Destroy(RtrT_VoIP_SIP_SRST_Call_Restr *restr_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_SIP_Registrar) == 24 && offsetof(RtrT_VoIP_SIP_Registrar, secondary) == 16 &&
                  sizeof(RtrT_VoIP_SIP_Timers) == 16 && sizeof(RtrT_VoIP_SIP_Server) == 16,
              "SIP registrar, timer and server layouts are part of the plugin contract");
static_assert(offsetof(RtrT_VoIP_SIP, source_interface) == 8 && offsetof(RtrT_VoIP_SIP, registrar_lptr) == 24 &&
                  offsetof(RtrT_VoIP_SIP, registrar_request_timeout) == 32 && offsetof(RtrT_VoIP_SIP, redirection) == 40 &&
                  offsetof(RtrT_VoIP_SIP, srst_ptr) == 64 && sizeof(RtrT_VoIP_SIP) == 72,
              "SIP layout is part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_SIP_SRST) == 24 && offsetof(RtrT_VoIP_SIP_SRST, registration_lptr) == 16 &&
                  offsetof(RtrT_VoIP_SIP_SRST_Registration, application) == 24 &&
                  offsetof(RtrT_VoIP_SIP_SRST_Registration, max_registrations) == 56 &&
                  offsetof(RtrT_VoIP_SIP_SRST_Registration, call_restr_lptr) == 80 &&
                  sizeof(RtrT_VoIP_SIP_SRST_Registration) == 88,
              "SRST layouts are part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_SIP_SRST_Regt_ID) == 24 && sizeof(RtrT_VoIP_SIP_SRST_Regt_Proxy) == 32 &&
                  offsetof(RtrT_VoIP_SIP_SRST_Regt_Proxy, monitoring_method) == 24 &&
                  sizeof(RtrT_VoIP_SIP_SRST_Registration_Msg_Handling) == 24 && sizeof(RtrT_VoIP_SIP_SRST_Translation) == 16 &&
                  sizeof(RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias) == 32 &&
                  offsetof(RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias, preference) == 24 && sizeof(RtrT_VoIP_SIP_SRST_Call_Restr) == 48 &&
                  offsetof(RtrT_VoIP_SIP_SRST_Call_Restr, is_default) == 40,
              "SRST element layouts are part of the plugin contract");
#endif

#endif
