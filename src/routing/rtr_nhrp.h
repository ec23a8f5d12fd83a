/* An interface's NHRP settings (tunnel interfaces): network id, server-only mode, next-hop
 * servers, static NBMA mappings, multicast mapping, access lists, request rate limit,
 * registration, hold time, authentication, record option and responding interface. The
 * interface attribute writers read the fields directly. */
#ifndef PELLARIN_RTR_NHRP_H
#define PELLARIN_RTR_NHRP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;

/* Plugin contract: field order and widths are fixed. */
typedef struct RtrT_Interface_NHRP {
    double network_id;              /* configured when its floor is above 0 */
    int32_t server_only;            /* flag */
    int32_t server_caching;         /* 1 at creation; meaningful with server_only */
    PrgT_List *server_lptr;         /* RtrT_NHRP_Server, owned */
    PrgT_List *static_mapping_lptr; /* RtrT_NHRP_Next_Hop_Mapping, owned */
    int32_t multicast_dynamic;      /* flag */
    PrgT_List *multicast_dest_lptr; /* RtrT_Address, owned */
    PrgT_List *access_list_lptr;    /* int32_t cells, owned */
    int32_t max_send_interval;      /* 10 */
    int32_t max_send_packets;       /* 5 */
    int32_t registration_unique;    /* flag */
    int32_t holdtime;               /* 7200 */
    char *authentication;           /* owned */
    int32_t record;                 /* 1 */
    char *responding_interface;     /* owned */
} RtrT_Interface_NHRP;

typedef struct RtrT_NHRP_Server {
    RtrT_Address address;
    RtrT_Address supported_network; /* 255.255.255.255/255.255.255.255 = none */
} RtrT_NHRP_Server;

typedef struct RtrT_NHRP_Next_Hop_Mapping {
    RtrT_Address protocol_address;
    RtrT_Address nbma_address;
} RtrT_NHRP_Next_Hop_Mapping;

/* The interface's settings, made on first use; NULL without an interface. */
RTR_API RtrT_Interface_NHRP *Rtr_Interface_NHRP_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface_NHRP *Rtr_Interface_NHRP_Create(void) noexcept;
/* Releases servers, mappings, multicast addresses, access-list cells, both texts and the
 * record; NULL is ignored. */
RTR_API void Rtr_Interface_NHRP_Destroy(RtrT_Interface_NHRP *nhrp_intf_ptr) noexcept;

/* Setters; each ignores a NULL record. */
RTR_API void Rtr_NHRP_Network_ID_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, double network_id) noexcept;
RTR_API void Rtr_NHRP_Server_Mode_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, VosT_Boolean server_only) noexcept;
RTR_API void Rtr_NHRP_Server_Caching_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, VosT_Boolean caching) noexcept;
RTR_API void Rtr_NHRP_Multicast_Dynamic_Mapping_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, VosT_Boolean dynamic) noexcept;
RTR_API void Rtr_NHRP_Packet_Limit_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, int32_t packets, int32_t interval) noexcept;
RTR_API void Rtr_NHRP_Registration_Unique_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, VosT_Boolean unique) noexcept;
RTR_API void Rtr_NHRP_Holdtime_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, int32_t holdtime) noexcept;
RTR_API void Rtr_NHRP_Record_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, VosT_Boolean record) noexcept;
RTR_API void Rtr_NHRP_Authentication_String_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, const char *text) noexcept;
RTR_API void Rtr_NHRP_Responding_Interface_Set(RtrT_Interface_NHRP *nhrp_intf_ptr, const char *intf_name) noexcept;

/* Lists. The Add functions take the element over. */
RTR_API RtrT_NHRP_Server *Rtr_NHRP_Server_Create(RtrT_Address address, RtrT_Address supported_network) noexcept;
RTR_API void Rtr_NHRP_Server_Add(RtrT_Interface_NHRP *nhrp_intf_ptr, RtrT_NHRP_Server *server_ptr) noexcept;
/* Kept for plugins; does nothing and returns 0. */
RTR_API int32_t Rtr_NHRP_Server_Remove(void *unused_ptr) noexcept;
RTR_API void Rtr_NHRP_Server_Destroy(RtrT_NHRP_Server *server_ptr) noexcept;
RTR_API RtrT_NHRP_Next_Hop_Mapping *Rtr_NHRP_Static_Next_Hop_Mapping_Create(const char *protocol_addr_str,
                                                                            const char *nbma_addr_str,
                                                                            const char *protocol_mask_str) noexcept;
RTR_API void Rtr_NHRP_Static_Next_Hop_Mapping_Add(RtrT_Interface_NHRP *nhrp_intf_ptr,
                                                  RtrT_NHRP_Next_Hop_Mapping *mapping_ptr) noexcept;
/* Removes and destroys the first mapping with the key's protocol address, protocol mask and NBMA
 * address; 1 when one was removed. */
RTR_API int32_t Rtr_NHRP_Static_Next_Hop_Mapping_Remove(RtrT_Interface_NHRP *nhrp_intf_ptr,
                                                        const RtrT_NHRP_Next_Hop_Mapping *key_ptr) noexcept;
RTR_API void Rtr_NHRP_Static_Next_Hop_Mapping_Destroy(RtrT_NHRP_Next_Hop_Mapping *mapping_ptr) noexcept;
RTR_API void Rtr_NHRP_Multicast_Destination_Add(RtrT_Interface_NHRP *nhrp_intf_ptr, RtrT_Address *address_ptr) noexcept;
/* Removes and releases the first multicast address with the key's value (masks ignored). */
RTR_API int32_t Rtr_NHRP_Multicast_Destination_Remove(RtrT_Interface_NHRP *nhrp_intf_ptr, const RtrT_Address *key_ptr) noexcept;
RTR_API void Rtr_NHRP_Access_List_Add(RtrT_Interface_NHRP *nhrp_intf_ptr, int32_t access_list) noexcept;

#ifdef __cplusplus
}

static_assert(offsetof(RtrT_Interface_NHRP, server_lptr) == 16, "plugin contract");
static_assert(offsetof(RtrT_Interface_NHRP, max_send_interval) == 56, "plugin contract");
static_assert(offsetof(RtrT_Interface_NHRP, authentication) == 72, "plugin contract");
static_assert(sizeof(RtrT_Interface_NHRP) == 96, "plugin contract");
static_assert(sizeof(RtrT_NHRP_Server) == 16, "plugin contract");
static_assert(sizeof(RtrT_NHRP_Next_Hop_Mapping) == 16, "plugin contract");
#endif

#endif
