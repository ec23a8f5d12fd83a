/* Tunnel parameters of a tunnel interface: source interface or address, destination, mode,
 * GRE options, passenger protocols, VRF and multipoint destinations. Made by the tunnel
 * constructor, reached by plugins through the interface's tunnel_params_ptr and released with
 * the interface. */
#ifndef PELLARIN_RTR_INTERFACE_TUNNEL_H
#define PELLARIN_RTR_INTERFACE_TUNNEL_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "core/rtr_interface_subrecords.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Tunnel modes (field mode); other values write nothing. */
#define RTRC_TUNNEL_MODE_GRE 1
#define RTRC_TUNNEL_MODE_MGRE 2
#define RTRC_TUNNEL_MODE_IP_IP 3
#define RTRC_TUNNEL_MODE_IPV6_6TO4 4
#define RTRC_TUNNEL_MODE_IPSEC 5
#define RTRC_TUNNEL_MODE_L2TPV3_MULTIPOINT 9

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
struct RtrT_Interface_Tunnel_Params {
    char *src_intf_name;             /* owned: the source interface */
    RtrT_Address_Value src_address;  /* source address when no source interface; 0 = none */
    char *reserved_text;             /* owned */
    RtrT_Address_Value dest_address; /* destination; 0 = none; key of the tunnel lookup */
    int32_t mode;                    /* RTRC_TUNNEL_MODE_*; 0 = none */
    int32_t gre_key;                 /* -1 = unset */
    int32_t ttl;                     /* -1 = unset */
    int32_t gre_sequence;            /* nonzero: sequence datagrams */
    int32_t gre_checksum;            /* nonzero: checksum */
    PrgT_List *passenger_proto_lptr; /* owned texts; NULL until made */
    char *vrf_name;                  /* owned */
    PrgT_List *multipoint_dest_lptr; /* RtrT_Interface_Tunnel_Multipoint_Dest, owned; NULL until first use */
};

/* One multipoint destination (plain allocation). */
typedef struct RtrT_Interface_Tunnel_Multipoint_Dest {
    char *tunnel_address_str;   /* owned: the address inside the tunnel */
    char *physical_address_str; /* owned: the address in the underlying network */
} RtrT_Interface_Tunnel_Multipoint_Dest;

/* Internal: new parameters (no texts, addresses 0, mode 0, GRE key and TTL -1, no lists). */
RTR_API RtrT_Interface_Tunnel_Params *Rtr_Interface_Tunnel_Params_Create(void) noexcept;
/* Internal: releases the record and everything it owns; NULL is ignored. */
RTR_API void Rtr_Interface_Tunnel_Params_Destroy(RtrT_Interface_Tunnel_Params *tunnel_params_ptr) noexcept;
/* Keeps the stored name when equal ignoring case; otherwise stores a copy. NULL record or name
 * is ignored. */
RTR_API void Rtr_Interface_Tunnel_Src_Intf_Name_Set(RtrT_Interface_Tunnel_Params *tunnel_params_ptr,
                                                    const char *intf_name) noexcept;
/* The stored source interface name (not a copy); NULL for a NULL record. */
RTR_API char *Rtr_Interface_Tunnel_Src_Intf_Name_Get(const RtrT_Interface_Tunnel_Params *tunnel_params_ptr) noexcept;
/* Appends a destination holding copies of both texts and returns it; NULL (nothing added) when
 * any argument is NULL. */
RTR_API RtrT_Interface_Tunnel_Multipoint_Dest *
Rtr_Interface_Tunnel_Multipoint_Dest_Add(RtrT_Interface_Tunnel_Params *tunnel_params_ptr, const char *tunnel_address_str,
                                         const char *physical_address_str) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Interface_Tunnel_Params, dest_address) == 24 &&
                  offsetof(RtrT_Interface_Tunnel_Params, passenger_proto_lptr) == 48 &&
                  sizeof(RtrT_Interface_Tunnel_Params) == 72,
              "plugin contract: RtrT_Interface_Tunnel_Params layout");
static_assert(sizeof(RtrT_Interface_Tunnel_Multipoint_Dest) == 16, "plugin contract: multipoint destination");
#endif

#endif
