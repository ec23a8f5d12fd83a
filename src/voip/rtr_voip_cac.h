/* Voice call admission control of a router description (its cac_ptr member): call fallback,
 * call thresholds and call treatment. Plugins fill the fields directly (the layout is the plugin
 * contract: append new members at the end only); the call-fallback Create applies the vendor-1
 * defaults given with its fields, every other record is zeroed. Getters and adders make the CAC
 * record on first use and answer NULL for a NULL description. */
#ifndef PELLARIN_RTR_VOIP_CAC_H
#define PELLARIN_RTR_VOIP_CAC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

typedef struct RtrT_VoIP_CAC_Call_Fallback {
    int32_t status;                      /* 1 = on */
    int32_t jitter_probe_packets;        /* vendor 1: 15 */
    int32_t jitter_probe_priority;       /* vendor 1: 2 */
    int32_t jitter_probe_priority_queue; /* 1 = on */
    int32_t jitter_probe_timeout;        /* s; -1 = unset */
    int32_t destination_monitoring;      /* 1 = on */
    int32_t instantaneous_value_weight;  /* percent; vendor 1: 66 */
    int32_t threshold_delay;             /* ms; -1 = unset */
    int32_t threshold_loss;              /* percent; -1 = unset */
} RtrT_VoIP_CAC_Call_Fallback;

typedef struct RtrT_VoIP_CAC_Call_Threshold {
    char *trigger_name; /* owned; trigger or interface name */
    double low_value;   /* -1 = unset */
    double high_value;  /* -1 = unset */
    int32_t action;     /* 0 not set, 1 call treatment, 2 channel busy-out */
} RtrT_VoIP_CAC_Call_Threshold;

typedef struct RtrT_VoIP_CAC {
    RtrT_VoIP_CAC_Call_Fallback *call_fallback_ptr; /* owned */
    PrgT_List *threshold_lptr;                      /* RtrT_VoIP_CAC_Call_Threshold, owned */
    char *polling_interval_type;                    /* owned */
    int32_t polling_interval;                       /* s; -1 = unset */
    int32_t call_treatment_status;                  /* 1 = on */
    char *cause_code;                               /* owned */
    int32_t reject_value;                           /* -1 = unset */
    char *call_treatment_action;                    /* owned */
} RtrT_VoIP_CAC;

RTR_API RtrT_VoIP_CAC *Rtr_VoIP_CAC_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_CAC *Rtr_VoIP_Curr_CAC_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_CAC_Destroy(RtrT_VoIP_CAC *cac_ptr) noexcept;
RTR_API RtrT_VoIP_CAC_Call_Fallback *Rtr_VoIP_CAC_Call_Fallback_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_CAC_Call_Fallback *Rtr_VoIP_Curr_CAC_Fallback_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_CAC_Call_Fallback_Destroy(RtrT_VoIP_CAC_Call_Fallback *fallback_ptr) noexcept;
RTR_API RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_CAC_Call_Threshold_Create(DciT_Vendor vendor) noexcept;
RTR_API RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_CAC_Threshold_Create_Add(DciT_Vendor vendor,
                                                                        RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The last threshold; a new one when there is no list yet; NULL for an empty list. */
RTR_API RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_Curr_CAC_Threshold_Get(DciT_Vendor vendor,
                                                                      RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_VoIP_CAC_Call_Threshold_Destroy(RtrT_VoIP_CAC_Call_Threshold *threshold_ptr) noexcept;

#ifdef __cplusplus
}

static_assert(sizeof(RtrT_VoIP_CAC_Call_Fallback) == 36 && offsetof(RtrT_VoIP_CAC_Call_Fallback, threshold_loss) == 32 &&
                  sizeof(RtrT_VoIP_CAC_Call_Threshold) == 32 && offsetof(RtrT_VoIP_CAC_Call_Threshold, action) == 24 &&
                  offsetof(RtrT_VoIP_CAC, polling_interval) == 24 && offsetof(RtrT_VoIP_CAC, cause_code) == 32 &&
                  offsetof(RtrT_VoIP_CAC, reject_value) == 40 && sizeof(RtrT_VoIP_CAC) == 56,
              "call admission control layouts are part of the plugin contract");
#endif

#endif
