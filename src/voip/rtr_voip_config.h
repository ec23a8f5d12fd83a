/* The voice configuration of a router description: the voice ports and dial peers it holds in
 * its own lists (with each dial peer's codecs, voice-class references, translation-rule entries
 * and jitter buffer), and the release of the whole voice configuration. Plugins fill the record
 * fields directly, so field order and widths are the plugin contract: append new members at the
 * end only. Every Create takes the plugin's vendor code; code 1 applies the fixed defaults given
 * with the fields, every other code leaves the record zeroed (0 / NULL = unset). Texts are owned
 * and allocated with the host's general allocator; lists are owned with their elements. */
#ifndef PELLARIN_RTR_VOIP_CONFIG_H
#define PELLARIN_RTR_VOIP_CONFIG_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* One voice port. */
typedef struct RtrT_VoIP_Voice_Ports {
    char *name;     /* owned; the port as configured ("1/0/0") */
    int32_t status; /* 1 enabled, anything else disabled */
    char *type;     /* owned; the port type */
} RtrT_VoIP_Voice_Ports;

/* One codec of a dial peer. */
typedef struct RtrT_VoIP_Dial_Peer_Codec {
    char *codec_name;     /* owned */
    int32_t payload_size; /* bytes; 0 = not given */
} RtrT_VoIP_Dial_Peer_Codec;

/* One voice-class reference (of a dial peer, or of a SIP SRST registration pool). */
typedef struct RtrT_VoIP_Dial_Peer_Voice_Class {
    char *type; /* owned; "codec", "h323", "sip"... */
    char *tag;  /* owned */
} RtrT_VoIP_Dial_Peer_Voice_Class;

/* The jitter (playout-delay) buffer of a dial peer. */
typedef struct RtrT_VoIP_Dial_Peer_Jitter_Buffer {
    int32_t maximum;    /* ms; -1 = unset */
    int32_t nominal;    /* ms; -1 = unset */
    int32_t minimum;    /* 0 default, 1 low, 2 high */
    char *playout_mode; /* owned; vendor 1: "Adaptive" */
} RtrT_VoIP_Dial_Peer_Jitter_Buffer;

/* A translation-rule entry of a dial peer: only counted, never read. */
typedef struct RtrT_VoIP_Translation_Rules {
    int32_t value;
} RtrT_VoIP_Translation_Rules;

/* One dial peer. */
typedef struct RtrT_VoIP_Dial_Peers {
    int32_t number;
    char *spare_text;        /* owned; kept and freed, never written */
    char *type;              /* owned; "voip", "pots"... */
    char *pattern;           /* owned; destination pattern */
    char *target_identifier; /* owned; session target (VoIP) or port (POTS) */
    char *called_number;     /* owned; incoming called number */
    int32_t max_connections; /* 0 = not configured */
    int32_t preference;
    char *prefix;                                         /* owned */
    char *application;                                    /* owned */
    char *session_protocol;                               /* owned */
    char *description;                                    /* owned */
    int32_t voice_activity_detection;                     /* 1 enabled, else disabled */
    int32_t redirection;                                  /* 1 enabled, else disabled */
    PrgT_List *codec_lptr;                                /* RtrT_VoIP_Dial_Peer_Codec, owned; NULL until the first */
    PrgT_List *translation_rule_lptr;                     /* RtrT_VoIP_Translation_Rules, owned; the plugin makes it */
    PrgT_List *voice_class_lptr;                          /* RtrT_VoIP_Dial_Peer_Voice_Class, owned */
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *jitter_buffer_ptr; /* owned; NULL when absent */
    int32_t media_flow_around;                            /* 0 not set, 1 enabled, 2 disabled (vendor 1: 2) */
} RtrT_VoIP_Dial_Peers;

/* Each Create returns a new zeroed record with the vendor defaults, or NULL when out of memory;
 * the caller owns it until it is attached. Create_Add appends the new record to its owner's list
 * (made when NULL) and returns it; NULL for a NULL description. */
RTR_API RtrT_VoIP_Voice_Ports *Rtr_VoIP_Voice_Ports_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Voice_Ports *Rtr_VoIP_Voice_Ports_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Voice_Ports_Destroy(RtrT_VoIP_Voice_Ports *port_ptr) noexcept;

RTR_API RtrT_VoIP_Dial_Peers *Rtr_VoIP_Dial_Peers_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_Dial_Peers *Rtr_VoIP_Dial_Peers_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The last dial peer; NULL (nothing appended) when the description has none. A description
 * whose list is NULL gets a new dial peer. */
RTR_API RtrT_VoIP_Dial_Peers *Rtr_VoIP_Curr_Dial_Peer_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Frees the texts, the codecs, translation-rule entries and voice classes with their lists, the
 * jitter buffer and the record; NULL is ignored. It does not unhook the record. */
RTR_API void Rtr_VoIP_Dial_Peers_Destroy(RtrT_VoIP_Dial_Peers *peer_ptr) noexcept;

RTR_API RtrT_VoIP_Dial_Peer_Codec *Rtr_VoIP_Dial_Peer_Codec_Create(DciT_Vendor vendor) noexcept;
/* Appends to the current dial peer's codecs; NULL (nothing created) without a current dial peer. */
RTR_API RtrT_VoIP_Dial_Peer_Codec *Rtr_VoIP_Dial_Peer_Codec_Create_Add(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Dial_Peer_Codec_Destroy(RtrT_VoIP_Dial_Peer_Codec *codec_ptr) noexcept;

RTR_API RtrT_VoIP_Dial_Peer_Voice_Class *Rtr_VoIP_Dial_Peer_Voice_Class_Create(DciT_Vendor vendor) noexcept;
/* Appends to the current dial peer's voice classes; NULL (nothing created) without a current
 * dial peer. */
RTR_API RtrT_VoIP_Dial_Peer_Voice_Class *Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(DciT_Vendor vendor,
                                                                                   RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_Dial_Peer_Voice_Class_Destroy(RtrT_VoIP_Dial_Peer_Voice_Class *class_ptr) noexcept;

/* The plugin stores the buffer in the dial peer's jitter_buffer_ptr. */
RTR_API RtrT_VoIP_Dial_Peer_Jitter_Buffer *Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy(RtrT_VoIP_Dial_Peer_Jitter_Buffer *buffer_ptr) noexcept;

/* The plugin appends the entry to the dial peer's translation_rule_lptr, making the list. */
RTR_API RtrT_VoIP_Translation_Rules *Rtr_VoIP_Translation_Rules_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_Translation_Rules_Destroy(RtrT_VoIP_Translation_Rules *rule_ptr) noexcept;

/* Frees the description's H.323 gateway, gatekeeper, SIP, MGCP and call-admission records, every
 * dial peer and voice port and the two lists, and clears those members. NULL is ignored. */
RTR_API void Rtr_VoIP_Configuration_Destroy(RtrT_Router_Desc *rtr_desc) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_Voice_Ports) == 24 && offsetof(RtrT_VoIP_Voice_Ports, status) == 8 &&
                  offsetof(RtrT_VoIP_Voice_Ports, type) == 16,
              "voice port layout is part of the plugin contract");
static_assert(sizeof(RtrT_VoIP_Dial_Peer_Codec) == 16 && sizeof(RtrT_VoIP_Dial_Peer_Voice_Class) == 16 &&
                  sizeof(RtrT_VoIP_Dial_Peer_Jitter_Buffer) == 24 &&
                  offsetof(RtrT_VoIP_Dial_Peer_Jitter_Buffer, playout_mode) == 16 && sizeof(RtrT_VoIP_Translation_Rules) == 4,
              "dial-peer sub-record layouts are part of the plugin contract");
static_assert(offsetof(RtrT_VoIP_Dial_Peers, spare_text) == 8 && offsetof(RtrT_VoIP_Dial_Peers, called_number) == 40 &&
                  offsetof(RtrT_VoIP_Dial_Peers, max_connections) == 48 && offsetof(RtrT_VoIP_Dial_Peers, preference) == 52 &&
                  offsetof(RtrT_VoIP_Dial_Peers, prefix) == 56 && offsetof(RtrT_VoIP_Dial_Peers, description) == 80 &&
                  offsetof(RtrT_VoIP_Dial_Peers, voice_activity_detection) == 88 &&
                  offsetof(RtrT_VoIP_Dial_Peers, redirection) == 92 && offsetof(RtrT_VoIP_Dial_Peers, codec_lptr) == 96 &&
                  offsetof(RtrT_VoIP_Dial_Peers, jitter_buffer_ptr) == 120 &&
                  offsetof(RtrT_VoIP_Dial_Peers, media_flow_around) == 128 && sizeof(RtrT_VoIP_Dial_Peers) == 136,
              "dial peer layout is part of the plugin contract");
#endif

#endif
