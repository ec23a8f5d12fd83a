/* Interface aggregation (EtherChannel, port channels, aggregated Ethernet, multilink): the
 * EtherChannel settings record of an interface with its Ethernet (LACP/PAgP), serial and
 * channel aggregation parameters, and the member post-processing that attaches member ports
 * to their channel interface and derives the channel's data rate. */
#ifndef PELLARIN_RTR_AGGREGATION_H
#define PELLARIN_RTR_AGGREGATION_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* Plugin contract for every struct below: field order and widths are fixed; append new
 * members at the end only. */

typedef struct RtrT_Interface_Aggr_LACP {
    int32_t mode;          /* 0 on, 1 off, 4 passive, 5 active; 5 at creation */
    int32_t port_priority; /* 32768 at creation */
    int32_t transmit_rate; /* 0 fast, other slow; 0 at creation */
} RtrT_Interface_Aggr_LACP;

typedef struct RtrT_Interface_Aggr_PAgP {
    int32_t mode;   /* 0 on, 1 off, 2 auto, 3 desirable; 2 at creation */
    int32_t silent; /* nonzero enabled; 1 at creation */
} RtrT_Interface_Aggr_PAgP;

typedef struct RtrT_Intf_Aggr_Eth_Params {
    int32_t protocol;                   /* 0 LACP, 1 PAgP, other none */
    int32_t reserved;                   /* padding */
    RtrT_Interface_Aggr_LACP *lacp_ptr; /* owned */
    RtrT_Interface_Aggr_PAgP *pagp_ptr; /* owned */
} RtrT_Intf_Aggr_Eth_Params;

typedef struct RtrT_Intf_Aggr_Ser_Params {
    int32_t value; /* filled by the plugin; not read by the library */
} RtrT_Intf_Aggr_Ser_Params;

typedef struct RtrT_Interface_Channel_Aggr_Parm {
    int32_t aggregation_type;       /* 0 Ethernet, 1 multilink PPP, 2 ATM IMA, other none; 3 at creation */
    int32_t minimum_links;          /* counts above 0 only; 1 at creation */
    int32_t distribution_algorithm; /* 0..8 (source/destination MAC, IP, L4 port), other none; 9 at creation */
    int32_t admin_key;              /* counts above 0 only; -1 at creation */
} RtrT_Interface_Channel_Aggr_Parm;

typedef struct RtrT_Interface_EtherChannel {
    char *channel_name;                                 /* owned: channel interface this one is a member of */
    RtrT_Intf_Aggr_Eth_Params *eth_params_ptr;          /* owned */
    RtrT_Intf_Aggr_Ser_Params *ser_params_ptr;          /* owned */
    RtrT_Interface_Channel_Aggr_Parm *channel_aggr_ptr; /* owned */
    PrgT_List *member_lptr;                             /* RtrT_Interface (not owned): a channel's members */
    RtrT_Interface *parent_intf_ptr;                    /* not owned: aggregate set by the plugin */
    PrgT_List *ref_intf_lptr;                           /* RtrT_Interface (not owned) sharing this record */
    int32_t reserved;                                   /* -1 at creation; not read */
    int32_t reserved2;                                  /* padding */
    RtrT_Interface *channel_intf_ptr;                   /* not owned: channel found by the post-processing */
} RtrT_Interface_EtherChannel;

/* ---- EtherChannel record ---- */
/* A new pooled record: no name, parameters or lists; reserved -1. Never NULL. */
RTR_API RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Create(void) noexcept;
/* The interface's record, created and stored on first use; NULL for a NULL interface. */
RTR_API RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Get(RtrT_Interface *intf_ptr) noexcept;
/* The interface's record or NULL; never creates. */
RTR_API RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Access(RtrT_Interface *intf_ptr) noexcept;
/* Stores the record in the interface, replacing the held one without releasing it. */
RTR_API void Rtr_Interface_EtherChannel_Set(RtrT_Interface *intf_ptr, RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* Releases the record (member list without its interfaces, name, parameters) and clears the
 * EtherChannel field of every registered interface that still holds it. NULL is ignored. */
RTR_API void Rtr_Interface_EtherChannel_Destroy(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* Stores a copy of the channel name (kept when equal); a NULL name changes nothing. */
RTR_API void Rtr_Interface_EtherChannel_Parent_Name_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                        const char *parent_name_str) noexcept;
/* The stored channel name (not a copy), or NULL. */
RTR_API char *Rtr_Interface_EtherChannel_Parent_Name_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* Stores the aggregate interface this interface belongs to. */
RTR_API void Rtr_Interface_EtherChannel_Parent_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                   RtrT_Interface *intf_ptr) noexcept;
/* The member list itself (not a copy), or NULL. */
RTR_API PrgT_List *Rtr_Interface_EtherChannel_Member_List_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* The number of members; 0 without a list. */
RTR_API int Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* Registers an interface that shares the record (same pointer once). NULL arguments: nothing. */
RTR_API void Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                                 RtrT_Interface *intf_ptr) noexcept;

/* ---- parameter records: Get = get-or-create, Access never creates, Set replaces without
 * releasing, Destroy frees (NULL ignored) ---- */
/* New Ethernet parameters: protocol PAgP (1) when `protocol` is 1, otherwise LACP (0). */
RTR_API RtrT_Intf_Aggr_Eth_Params *Rtr_Interface_EtherChannel_Eth_Parms_Create(int protocol) noexcept;
RTR_API RtrT_Intf_Aggr_Eth_Params *Rtr_Interface_EtherChannel_Eth_Parms_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                                            int protocol) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Eth_Parms_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                      RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept;
RTR_API RtrT_Intf_Aggr_Eth_Params *
Rtr_Interface_EtherChannel_Eth_Parms_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
/* Also destroys the held PAgP and LACP records. */
RTR_API void Rtr_Interface_EtherChannel_Eth_Parms_Destroy(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept;

/* New serial parameters, all zero. */
RTR_API RtrT_Intf_Aggr_Ser_Params *Rtr_Interface_EtherChannel_Ser_Parms_Create(void) noexcept;
RTR_API RtrT_Intf_Aggr_Ser_Params *Rtr_Interface_EtherChannel_Ser_Parms_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Ser_Parms_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                      RtrT_Intf_Aggr_Ser_Params *ser_parms_ptr) noexcept;
RTR_API RtrT_Intf_Aggr_Ser_Params *
Rtr_Interface_EtherChannel_Ser_Parms_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Ser_Parms_Destroy(RtrT_Intf_Aggr_Ser_Params *ser_parms_ptr) noexcept;

/* New channel parameters: type 3, minimum links 1, algorithm 9 (none), admin key -1. */
RTR_API RtrT_Interface_Channel_Aggr_Parm *Rtr_Interface_Channel_Aggr_Parm_Create(void) noexcept;
/* For a NULL parent: a fresh record that belongs to no parent (the caller owns it). */
RTR_API RtrT_Interface_Channel_Aggr_Parm *
Rtr_Interface_Channel_Aggr_Parm_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
RTR_API void Rtr_Interface_Channel_Aggr_Parm_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                 RtrT_Interface_Channel_Aggr_Parm *aggr_parm_ptr) noexcept;
RTR_API RtrT_Interface_Channel_Aggr_Parm *
Rtr_Interface_Channel_Aggr_Parm_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept;
RTR_API void Rtr_Interface_Channel_Aggr_Parm_Destroy(RtrT_Interface_Channel_Aggr_Parm *aggr_parm_ptr) noexcept;

/* New LACP parameters: mode 5 (active), priority 32768, fast transmit (0). */
RTR_API RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Create(void) noexcept;
RTR_API RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Get(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Eth_LACP_Set(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr,
                                                     RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept;
RTR_API RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Access(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Eth_LACP_Destroy(RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept;
/* Sets the LACP mode to 4 (passive); nothing else. NULL is ignored. */
RTR_API void Rtr_Interface_EtherChannel_Eth_LACP_Juniper_Defaults_Set(RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept;

/* New PAgP parameters: mode 2 (auto), silent 1. The plugin stores them in the PAgP field. */
RTR_API RtrT_Interface_Aggr_PAgP *Rtr_Interface_EtherChannel_Eth_PAGP_Create(void) noexcept;
RTR_API RtrT_Interface_Aggr_PAgP *Rtr_Interface_EtherChannel_Eth_PAGP_Access(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept;
RTR_API void Rtr_Interface_EtherChannel_Eth_PAGP_Destroy(RtrT_Interface_Aggr_PAgP *pagp_ptr) noexcept;

/* ---- member post-processing ---- */
/* Attaches a member port to the channel interface its EtherChannel settings name (found among
 * all interfaces of the description, ignoring case) and updates the channel's data rate and
 * default data rate. Returns 1 when attached; 0 (with the "has not been configured" message)
 * when the channel does not exist, and 0 without a message when the member has no channel
 * name or an argument is NULL. */
RTR_API int rtr_parse_postproc_intf_ethch_member_ref(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
}
#include <cstddef>
static_assert(sizeof(RtrT_Interface_Aggr_LACP) == 12, "plugin contract");
static_assert(sizeof(RtrT_Interface_Aggr_PAgP) == 8, "plugin contract");
static_assert(sizeof(RtrT_Intf_Aggr_Eth_Params) == 24, "plugin contract");
static_assert(sizeof(RtrT_Intf_Aggr_Ser_Params) == 4, "plugin contract");
static_assert(sizeof(RtrT_Interface_Channel_Aggr_Parm) == 16, "plugin contract");
static_assert(offsetof(RtrT_Interface_EtherChannel, member_lptr) == 32, "plugin contract");
static_assert(offsetof(RtrT_Interface_EtherChannel, reserved) == 56, "plugin contract");
static_assert(sizeof(RtrT_Interface_EtherChannel) == 72, "plugin contract");
#endif

#endif
