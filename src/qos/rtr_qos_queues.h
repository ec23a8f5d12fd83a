/* Rate-limit access lists, priority queue lists and custom queue lists of a device QoS record,
 * with their match entries. Open records (plugin contract): field order and widths fixed. */
#ifndef PELLARIN_RTR_QOS_QUEUES_H
#define PELLARIN_RTR_QOS_QUEUES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Interface;

typedef struct RtrT_QoS_Rate_Limit_ACL {
    int32_t acl_number;
    int32_t match_type; /* RTR_QOS_RATE_LIMIT_MATCH_* */
    int32_t precedence; /* -1 none */
    int32_t exp_value;  /* -1 none */
    char *mac_address;  /* owned */
    char *mask;         /* owned */
} RtrT_QoS_Rate_Limit_ACL;

typedef int32_t RtrT_QoS_Queue_Match_Type;            /* RTR_QOS_QUEUE_MATCH_* */
typedef int32_t RtrT_QoS_Queue_Match_Packet_Property; /* RTR_QOS_PACKET_* */

typedef struct RtrT_QoS_Queue_Match_Protocol_Info {
    char *name; /* owned */
    RtrT_QoS_Queue_Match_Packet_Property packet_property;
    int32_t value;
} RtrT_QoS_Queue_Match_Protocol_Info;

typedef struct RtrT_QoS_Queue_Match {
    RtrT_QoS_Queue_Match_Type match_type;
    struct RtrT_Interface *interface;             /* not owned */
    RtrT_QoS_Queue_Match_Protocol_Info *protocol; /* owned */
} RtrT_QoS_Queue_Match;

typedef struct RtrT_QoS_PQ_Queue {
    int32_t queue_limit; /* -1 not given (0 at creation) */
    PrgT_List *matches;  /* RtrT_QoS_Queue_Match, owned */
} RtrT_QoS_PQ_Queue;

typedef struct RtrT_QoS_PQ_List {
    int32_t list_number;
    RtrT_QoS_PQ_Queue queues[4]; /* high, medium, normal, low */
    int32_t default_queue;       /* 0 high .. 3 low */
} RtrT_QoS_PQ_List;

typedef struct RtrT_QoS_CQ {
    int32_t queue_number;
    int32_t queue_limit;
    int32_t byte_count;
    PrgT_List *matches; /* RtrT_QoS_Queue_Match, owned */
} RtrT_QoS_CQ;

typedef struct RtrT_QoS_CQ_List {
    int32_t list_number;
    PrgT_List *queues; /* RtrT_QoS_CQ, owned */
    int32_t default_queue;
} RtrT_QoS_CQ_List;

RTR_API RtrT_QoS_Rate_Limit_ACL *Rtr_QoS_Rate_Limit_ACL_Create(void) noexcept;
RTR_API RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Create(void) noexcept;
RTR_API RtrT_QoS_CQ_List *Rtr_QoS_CQ_List_Create(void) noexcept;
RTR_API RtrT_QoS_CQ *Rtr_QoS_CQ_Create(void) noexcept;
RTR_API RtrT_QoS_Queue_Match *Rtr_QoS_Queue_Match_Create(void) noexcept;
RTR_API RtrT_QoS_Queue_Match_Protocol_Info *Rtr_QoS_Queue_Match_Protocol_Info_Create(void) noexcept;

/* length + 1 zeroed bytes from the rate-limit list's string category. */
RTR_API char *rtr_QoS_rate_limit_ACL_string_alloc(int32_t length) noexcept;
RTR_API void Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(RtrT_QoS_Rate_Limit_ACL *acl, const char *text) noexcept;
RTR_API void Rtr_QoS_Rate_Limit_ACL_Mask_Set(RtrT_QoS_Rate_Limit_ACL *acl, const char *text) noexcept;
RTR_API void Rtr_QoS_Queue_Match_Protocol_Name_Set(RtrT_QoS_Queue_Match_Protocol_Info *info, const char *text) noexcept;

RTR_API void Rtr_QoS_Rate_Limit_ACL_Destroy(RtrT_QoS_Rate_Limit_ACL *acl) noexcept;
RTR_API void Rtr_QoS_PQ_List_Destroy(RtrT_QoS_PQ_List *pq) noexcept;
RTR_API void Rtr_QoS_CQ_List_Destroy(RtrT_QoS_CQ_List *cq_list) noexcept;
RTR_API void Rtr_QoS_CQ_Destroy(RtrT_QoS_CQ *cq) noexcept;
RTR_API void Rtr_QoS_Queue_Match_Destroy(RtrT_QoS_Queue_Match *match) noexcept;
RTR_API void Rtr_QoS_Queue_Match_Protocol_Info_Destroy(RtrT_QoS_Queue_Match_Protocol_Info *info) noexcept;

/* First priority list with the number, from the head; order unchanged. */
RTR_API RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Find(const RtrT_QoS *qos, int32_t list_number) noexcept;
/* As Find, and the hit moves to the tail of pq_lists. */
RTR_API RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Access(RtrT_QoS *qos, int32_t list_number) noexcept;
RTR_API RtrT_QoS_CQ_List *Rtr_QoS_CQ_List_Find(const RtrT_QoS *qos, int32_t list_number) noexcept;
RTR_API RtrT_QoS_CQ *Rtr_QoS_CQ_Find(const RtrT_QoS_CQ_List *cq_list, int32_t queue_number) noexcept;

/* Removals of match entries; each destroys what it removes and does nothing for a NULL list.
 * Interface removals compare the interface record itself; protocol removals compare kind,
 * protocol name (ignoring case, two missing names equal), refinement and value, and an entry
 * or probe without protocol information equals nothing. Priority lists search high, medium,
 * normal, low; custom lists their queues from the head. */
/* The first interface match of `intf`; at most one. */
RTR_API void Rtr_QoS_PQ_Match_Interface_Remove(RtrT_QoS_PQ_List *pq, const struct RtrT_Interface *intf) noexcept;
/* The first match equal to `probe`; the probe stays the caller's. */
RTR_API void Rtr_QoS_PQ_Match_Protocol_Remove(RtrT_QoS_PQ_List *pq, const RtrT_QoS_Queue_Match *probe) noexcept;
/* Every match of the kind, in all four queues. */
RTR_API void Rtr_QoS_PQ_Match_By_Type_Remove(RtrT_QoS_PQ_List *pq, RtrT_QoS_Queue_Match_Type type) noexcept;
RTR_API void Rtr_QoS_CQ_Match_Interface_Remove(RtrT_QoS_CQ_List *cq_list, const struct RtrT_Interface *intf) noexcept;
RTR_API void Rtr_QoS_CQ_Match_Protocol_Remove(RtrT_QoS_CQ_List *cq_list, const RtrT_QoS_Queue_Match *probe) noexcept;
RTR_API void Rtr_QoS_CQ_Match_By_Type_Remove(RtrT_QoS_CQ_List *cq_list, RtrT_QoS_Queue_Match_Type type) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS_Rate_Limit_ACL) == 32, "plugin contract");
static_assert(sizeof(RtrT_QoS_Queue_Match) == 24 && sizeof(RtrT_QoS_Queue_Match_Protocol_Info) == 16, "plugin contract");
static_assert(sizeof(RtrT_QoS_PQ_List) == 80 && offsetof(RtrT_QoS_PQ_List, default_queue) == 72, "plugin contract");
static_assert(sizeof(RtrT_QoS_PQ_Queue) == 16 && offsetof(RtrT_QoS_PQ_Queue, matches) == 8, "plugin contract");
static_assert(sizeof(RtrT_QoS_CQ) == 24 && sizeof(RtrT_QoS_CQ_List) == 24, "plugin contract");
#endif

#endif
