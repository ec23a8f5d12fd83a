/* Policers, traffic shapers, RED/WRED, dropping and fair-queueing profiles of a device QoS
 * record. Open records (plugin contract): field order and widths fixed. The first field of
 * every profile is its name. */
#ifndef PELLARIN_RTR_QOS_PROFILES_H
#define PELLARIN_RTR_QOS_PROFILES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_QoS_Policer {
    char *name;         /* owned */
    PrgT_List *details; /* RtrT_QoS_Policer_Details, owned */
} RtrT_QoS_Policer;

typedef struct RtrT_QoS_Policer_Details {
    int32_t match_type; /* RTR_QOS_POLICER_MATCH_* */
    int32_t match_value;
    int32_t bandwidth_relative;
    int32_t pad0_;
    double average_rate;
    double peak_rate;
    int32_t conform_burst;
    int32_t excess_burst;
    /* actions RTR_QOS_POLICER_ACTION_*, set types RTR_QOS_POLICER_SET_* */
    int32_t conform_action, conform_set_type, conform_set_value;
    int32_t exceed_action, exceed_set_type, exceed_set_value;
    int32_t violate_action, violate_set_type, violate_set_value;
    int32_t pad1_;
} RtrT_QoS_Policer_Details;

typedef struct RtrT_QoS_Traffic_Shaper {
    char *name;             /* owned */
    int32_t acl_number;     /* -1 none */
    int32_t mode;           /* RTR_QOS_SHAPE_* */
    int32_t bandwidth_type; /* RTR_QOS_BANDWIDTH_ABSOLUTE or _RELATIVE */
    int32_t committed_rate;
    int32_t committed_burst; /* -1 not given */
    int32_t excess_burst;    /* -1 not given */
    int32_t max_buffer;      /* -1 not given */
    int32_t becn_rate;       /* -1 none */
    int32_t fecn_adaptive;
    int32_t pad_;
} RtrT_QoS_Traffic_Shaper;

typedef struct RtrT_QoS_WRED_Params {
    int32_t value, min_threshold, max_threshold, mark_probability_denominator;
} RtrT_QoS_WRED_Params;

typedef struct RtrT_QoS_WRED_Flow_Based_Params {
    int32_t average_depth, max_flows;
} RtrT_QoS_WRED_Flow_Based_Params;

typedef struct RtrT_QoS_WRED_Profile {
    char *name;
    int32_t match_type; /* RTR_QOS_WRED_MATCH_* */
    PrgT_List *params;  /* RtrT_QoS_WRED_Params, owned */
    int32_t exponential_weight;
    RtrT_QoS_WRED_Flow_Based_Params *flow_based; /* owned */
} RtrT_QoS_WRED_Profile;

typedef struct RtrT_QoS_Drop_Profile_Value_Discrete {
    int32_t fill_level, drop_probability;
} RtrT_QoS_Drop_Profile_Value_Discrete;

typedef struct RtrT_QoS_Drop_Profile {
    char *name;
    int32_t mode;             /* RTR_QOS_DROP_MODE_* */
    PrgT_List *values;        /* made by the plugin; owned as the mode says */
    PrgT_List *probabilities; /* interpolated only */
} RtrT_QoS_Drop_Profile;

typedef struct RtrT_QoS_Flow_Based_WFQ_Profile {
    char *name;
    int32_t individual_limit, dynamic_queues, reservable_queues;
} RtrT_QoS_Flow_Based_WFQ_Profile;

typedef struct RtrT_QoS_DWFQ_Profile_Group_Properties {
    int32_t group_number, relative_bandwidth, queue_limit;
} RtrT_QoS_DWFQ_Profile_Group_Properties;

typedef struct RtrT_QoS_DWFQ_Profile {
    char *name;
    int32_t type; /* RTR_QOS_DWFQ_* */
    int32_t aggregate_limit;
    int32_t individual_limit;
    PrgT_List *groups; /* RtrT_QoS_DWFQ_Profile_Group_Properties, owned */
} RtrT_QoS_DWFQ_Profile;

typedef struct RtrT_QoS_Class_Based_WFQ_Profile {
    char *name;
    int32_t bandwidth_value, queue_limit, burst_size, default_dynamic_queues;
    int32_t priority;
    int32_t bandwidth_type; /* RTR_QOS_WFQ_BANDWIDTH_* */
} RtrT_QoS_Class_Based_WFQ_Profile;

RTR_API RtrT_QoS_Policer *Rtr_QoS_Policer_Create(void) noexcept;
RTR_API void Rtr_QoS_Policer_Destroy(RtrT_QoS_Policer *policer) noexcept;
RTR_API char *rtr_QoS_policer_string_alloc(int32_t length) noexcept;
RTR_API void Rtr_QoS_Policer_Name_Set(RtrT_QoS_Policer *policer, const char *name) noexcept;
/* First policer named exactly so; a new one appended at the tail when none. */
RTR_API RtrT_QoS_Policer *Rtr_QoS_Policer_Get(RtrT_QoS *qos, const char *name) noexcept;
RTR_API RtrT_QoS_Policer *Rtr_QoS_Policer_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept;
/* First policer named so ignoring case (two NULL names match), moved to the tail. */
RTR_API RtrT_QoS_Policer *Rtr_QoS_Policer_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_Policer_Curr_Remove(RtrT_QoS *qos) noexcept;
RTR_API RtrT_QoS_Policer_Details *Rtr_QoS_Policer_Details_Create(void) noexcept;
RTR_API void Rtr_QoS_Policer_Details_Destroy(RtrT_QoS_Policer_Details *details) noexcept;

/* A new shaper: no access list, bursts and buffer not given (-1 each), the rest 0. */
RTR_API RtrT_QoS_Traffic_Shaper *Rtr_QoS_Traffic_Shaper_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Shaper_Destroy(RtrT_QoS_Traffic_Shaper *shaper) noexcept;
RTR_API char *rtr_QoS_traffic_shaper_string_alloc(int32_t length) noexcept;
RTR_API void Rtr_QoS_Traffic_Shaper_Name_Set(RtrT_QoS_Traffic_Shaper *shaper, const char *name) noexcept;

RTR_API RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_WRED_Profile_Destroy(RtrT_QoS_WRED_Profile *profile) noexcept;
RTR_API void Rtr_QoS_WRED_Profile_Name_Set(RtrT_QoS_WRED_Profile *profile, const char *name) noexcept;
RTR_API RtrT_QoS_WRED_Params *Rtr_QoS_WRED_Params_Create(void) noexcept;
RTR_API void Rtr_QoS_WRED_Params_Destroy(RtrT_QoS_WRED_Params *params) noexcept;
RTR_API RtrT_QoS_WRED_Flow_Based_Params *Rtr_QoS_WRED_Flow_Based_Params_Create(void) noexcept;
RTR_API void Rtr_QoS_WRED_Flow_Based_Params_Destroy(RtrT_QoS_WRED_Flow_Based_Params *params) noexcept;

RTR_API RtrT_QoS_Drop_Profile *Rtr_QoS_Drop_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_Drop_Profile_Destroy(RtrT_QoS_Drop_Profile *profile) noexcept;
RTR_API void Rtr_QoS_Drop_Profile_Name_Set(RtrT_QoS_Drop_Profile *profile, const char *name) noexcept;
RTR_API RtrT_QoS_Drop_Profile_Value_Discrete *Rtr_QoS_Drop_Profile_Value_Discrete_Create(void) noexcept;
RTR_API void Rtr_QoS_Drop_Profile_Value_Discrete_Destroy(RtrT_QoS_Drop_Profile_Value_Discrete *point) noexcept;

RTR_API RtrT_QoS_Flow_Based_WFQ_Profile *Rtr_QoS_Flow_Based_WFQ_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_Flow_Based_WFQ_Profile_Destroy(RtrT_QoS_Flow_Based_WFQ_Profile *profile) noexcept;
RTR_API void Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(RtrT_QoS_Flow_Based_WFQ_Profile *profile, const char *name) noexcept;

RTR_API RtrT_QoS_DWFQ_Profile *Rtr_QoS_DWFQ_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_DWFQ_Profile_Destroy(RtrT_QoS_DWFQ_Profile *profile) noexcept;
RTR_API void Rtr_QoS_DWFQ_Profile_Name_Set(RtrT_QoS_DWFQ_Profile *profile, const char *name) noexcept;
RTR_API RtrT_QoS_DWFQ_Profile_Group_Properties *Rtr_QoS_DWFQ_Profile_Group_Properties_Create(void) noexcept;
RTR_API void Rtr_QoS_DWFQ_Profile_Group_Properties_Destroy(RtrT_QoS_DWFQ_Profile_Group_Properties *group) noexcept;

RTR_API RtrT_QoS_Class_Based_WFQ_Profile *Rtr_QoS_Class_Based_WFQ_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_Class_Based_WFQ_Profile_Destroy(RtrT_QoS_Class_Based_WFQ_Profile *profile) noexcept;
RTR_API void Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(RtrT_QoS_Class_Based_WFQ_Profile *profile, const char *name) noexcept;

/* ---- lookups and removals ---- */
/* First WRED profile named so ignoring case (NULL never matches), moved to the tail. */
RTR_API RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept;
/* As By_Name_Access; on a miss a new profile with the name, appended at the tail. */
RTR_API RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_By_Name_Get(RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_WRED_Profile_Curr_Remove(RtrT_QoS *qos) noexcept;
/* First threshold set of the list with the value, moved to the tail; NULL when none. */
RTR_API RtrT_QoS_WRED_Params *Rtr_QoS_WRED_Params_By_Value_Access(PrgT_List *params, int32_t value) noexcept;
RTR_API void Rtr_QoS_WRED_Params_Curr_Remove(PrgT_List *params) noexcept;
/* First drop profile named exactly so; order unchanged. */
RTR_API RtrT_QoS_Drop_Profile *Rtr_QoS_Drop_Profile_Find_by_Name(const RtrT_QoS *qos, const char *name) noexcept;
/* First profile named so ignoring case (two NULL names match), moved to the tail. */
RTR_API RtrT_QoS_Flow_Based_WFQ_Profile *Rtr_QoS_Flow_Based_WFQ_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_Flow_Based_WFQ_Profile_Remove(RtrT_QoS *qos) noexcept;
RTR_API RtrT_QoS_DWFQ_Profile *Rtr_QoS_DWFQ_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_DWFQ_Profile_Curr_Remove(RtrT_QoS *qos) noexcept;
/* First group with the number; order unchanged. */
RTR_API RtrT_QoS_DWFQ_Profile_Group_Properties *
Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(const RtrT_QoS_DWFQ_Profile *profile, int32_t group_number) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS_Policer) == 16 && sizeof(RtrT_QoS_Policer_Details) == 80, "plugin contract");
static_assert(offsetof(RtrT_QoS_Policer_Details, average_rate) == 16, "plugin contract");
static_assert(sizeof(RtrT_QoS_Traffic_Shaper) == 48, "plugin contract");
static_assert(sizeof(RtrT_QoS_WRED_Profile) == 40 && offsetof(RtrT_QoS_WRED_Profile, flow_based) == 32, "plugin contract");
static_assert(sizeof(RtrT_QoS_Drop_Profile) == 32 && sizeof(RtrT_QoS_DWFQ_Profile) == 32, "plugin contract");
static_assert(sizeof(RtrT_QoS_Flow_Based_WFQ_Profile) == 24 && sizeof(RtrT_QoS_Class_Based_WFQ_Profile) == 32, "plugin contract");
static_assert(sizeof(RtrT_QoS_WRED_Params) == 16 && offsetof(RtrT_QoS_WRED_Params, mark_probability_denominator) == 12,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_WRED_Flow_Based_Params) == 8 && offsetof(RtrT_QoS_WRED_Flow_Based_Params, max_flows) == 4,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_Drop_Profile_Value_Discrete) == 8 &&
                  offsetof(RtrT_QoS_Drop_Profile_Value_Discrete, drop_probability) == 4,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_DWFQ_Profile_Group_Properties) == 12 &&
                  offsetof(RtrT_QoS_DWFQ_Profile_Group_Properties, queue_limit) == 8,
              "plugin contract");
#endif

#endif
