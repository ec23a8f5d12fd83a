/* IP-to-IP gateway records a plugin may keep for itself: the gateway, its call capacity with
 * carriers and voice groups, and its allowed connections. They hang on no router description,
 * no writer reads them and the description's release does not free them: the plugin destroys
 * them. The scalar slots are plugin data (zero at creation) that the library never reads. The
 * layout is the plugin contract: append new members at the end only. */
#ifndef PELLARIN_RTR_VOIP_IPIPGW_H
#define PELLARIN_RTR_VOIP_IPIPGW_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_VoIP_IPIPGW_Carrier {
    char *carrier_text;   /* owned */
    int64_t carrier_data; /* plugin data */
} RtrT_VoIP_IPIPGW_Carrier;

typedef struct RtrT_VoIP_IPIPGW_Voice_Groups {
    char *first_text;  /* owned */
    char *second_text; /* owned */
} RtrT_VoIP_IPIPGW_Voice_Groups;

typedef struct RtrT_VoIP_IPIPGW_Allowed_Connections {
    int64_t connection_data; /* plugin data */
    char *first_text;        /* owned */
    char *second_text;       /* owned */
} RtrT_VoIP_IPIPGW_Allowed_Connections;

typedef struct RtrT_VoIP_IPIPGW_Call_Capacity {
    int64_t capacity_data;       /* plugin data */
    char *capacity_text;         /* owned */
    int64_t capacity_extra;      /* plugin data */
    PrgT_List *carrier_lptr;     /* RtrT_VoIP_IPIPGW_Carrier, owned */
    PrgT_List *voice_group_lptr; /* RtrT_VoIP_IPIPGW_Voice_Groups, owned */
} RtrT_VoIP_IPIPGW_Call_Capacity;

typedef struct RtrT_VoIP_IPIPGW {
    int64_t gateway_data;                              /* plugin data */
    RtrT_VoIP_IPIPGW_Call_Capacity *call_capacity_ptr; /* owned */
    PrgT_List *allowed_connection_lptr;                /* RtrT_VoIP_IPIPGW_Allowed_Connections, owned */
} RtrT_VoIP_IPIPGW;

/* Creates: a new zeroed record (the same for every vendor code), NULL when out of memory.
 * Destroys: NULL is ignored; each frees what the record owns, then the record. */
RTR_API RtrT_VoIP_IPIPGW *Rtr_VoIP_IPIPGW_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_IPIPGW_Destroy(RtrT_VoIP_IPIPGW *gateway_ptr) noexcept;
RTR_API RtrT_VoIP_IPIPGW_Call_Capacity *Rtr_VoIP_IPIPGW_Call_Capacity_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_IPIPGW_Call_Capacity_Destroy(RtrT_VoIP_IPIPGW_Call_Capacity *capacity_ptr) noexcept;
RTR_API RtrT_VoIP_IPIPGW_Allowed_Connections *Rtr_VoIP_IPIPGW_Allowed_Connections_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy(RtrT_VoIP_IPIPGW_Allowed_Connections *connection_ptr) noexcept;
RTR_API RtrT_VoIP_IPIPGW_Carrier *Rtr_VoIP_IPIPGW_Carrier_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_IPIPGW_Carrier_Destroy(RtrT_VoIP_IPIPGW_Carrier *carrier_ptr) noexcept;
RTR_API RtrT_VoIP_IPIPGW_Voice_Groups *Rtr_VoIP_IPIPGW_Voice_Groups_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_VoIP_IPIPGW_Voice_Groups_Destroy(RtrT_VoIP_IPIPGW_Voice_Groups *groups_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_IPIPGW) == 24 && offsetof(RtrT_VoIP_IPIPGW, allowed_connection_lptr) == 16 &&
                  sizeof(RtrT_VoIP_IPIPGW_Call_Capacity) == 40 &&
                  offsetof(RtrT_VoIP_IPIPGW_Call_Capacity, voice_group_lptr) == 32 &&
                  sizeof(RtrT_VoIP_IPIPGW_Allowed_Connections) == 24 && sizeof(RtrT_VoIP_IPIPGW_Carrier) == 16 &&
                  offsetof(RtrT_VoIP_IPIPGW_Carrier, carrier_data) == 8 && sizeof(RtrT_VoIP_IPIPGW_Voice_Groups) == 16,
              "IP-to-IP gateway layouts are part of the plugin contract");
#endif

#endif
