/* The default code-point tables of the JunOS class-of-service model (classifiers for DSCP, IP
 * precedence, MPLS EXP and IEEE 802.1p, and the DSCP rewrite table), and the JunOS default
 * schedulers built into a QoS record. The tables are module-wide, built on request by the
 * plugins and kept until their destroy function runs; the library never builds them itself. */
#ifndef PELLARIN_RTR_QOS_DEFAULTS_H
#define PELLARIN_RTR_QOS_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A classifier entry: forwarding-class queue 0..3 and packet loss priority 0 low, 1 high. */
typedef struct RtrT_QoS_Def_Classifier_Entry {
    int32_t queue;
    int32_t plp;
} RtrT_QoS_Def_Classifier_Entry;

/* For each classifier: Init builds the table when absent; Code_Points_Get builds it when absent
 * and returns a new list of copies of its keys (the caller frees it with prg_list_destroy(l, 1));
 * Get_Queue / Get_PLP give the entry's number for a code-point text, -1 when absent or when the
 * table is not built (they never build it); Destroy frees the table and marks it absent. */
RTR_API void Rtr_QoS_Def_Classifier_DSCP_Init(void) noexcept;
RTR_API PrgT_List *Rtr_QoS_Def_Classifier_DSCP_Code_Points_Get(void) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_DSCP_Get_Queue(const char *code_point) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_DSCP_Get_PLP(const char *code_point) noexcept;
RTR_API void Rtr_QoS_Def_Classifier_DSCP_Destroy(void) noexcept;

RTR_API void Rtr_QoS_Def_Classifier_Prec_Init(void) noexcept;
RTR_API PrgT_List *Rtr_QoS_Def_Classifier_Prec_Code_Points_Get(void) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_Prec_Get_Queue(const char *code_point) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_Prec_Get_PLP(const char *code_point) noexcept;
RTR_API void Rtr_QoS_Def_Classifier_Prec_Destroy(void) noexcept;

RTR_API void Rtr_QoS_Def_Classifier_EXP_Init(void) noexcept;
RTR_API PrgT_List *Rtr_QoS_Def_Classifier_EXP_Code_Points_Get(void) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_EXP_Get_Queue(const char *code_point) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_EXP_Get_PLP(const char *code_point) noexcept;
RTR_API void Rtr_QoS_Def_Classifier_EXP_Destroy(void) noexcept;

RTR_API void Rtr_QoS_Def_Classifier_8021P_Init(void) noexcept;
RTR_API PrgT_List *Rtr_QoS_Def_Classifier_8021P_Code_Points_Get(void) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_8021P_Get_Queue(const char *code_point) noexcept;
RTR_API int32_t Rtr_QoS_Def_Classifier_8021P_Get_PLP(const char *code_point) noexcept;
RTR_API void Rtr_QoS_Def_Classifier_8021P_Destroy(void) noexcept;

/* The DSCP rewrite table: keys "<queue><plp>", values DSCP code points. */
RTR_API void Rtr_QoS_Def_Rewrite_DSCP_Init(void) noexcept;
RTR_API PrgT_List *Rtr_QoS_Def_Rewrite_DSCP_Code_Points_Get(void) noexcept;
/* The code point stored under the key text, or -1. */
RTR_API int32_t Rtr_QoS_Def_Rewrite_DSCP_Code_Point_Lookup(const char *key) noexcept;
/* The code point for queue and PLP, or -1. */
RTR_API int32_t Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(int32_t queue, int32_t plp) noexcept;
RTR_API void Rtr_QoS_Def_Rewrite_DSCP_Destroy(void) noexcept;

/* Adds to the record the drop profile "Default-Terminal" (segmented, one point 100/100), the DWRR
 * profiles "Default-Network Control" (relative 5, queue limit 5) and "Default-Best Effort"
 * (relative 95, queue limit 95), each with a drop-profile map to the new drop profile, and the
 * traffic policy "Default-Scheduler-Map". Nothing for NULL. */
RTR_API void Rtr_QoS_Jun_Default_DWRR_Profiles_Create(RtrT_QoS *qos) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS_Def_Classifier_Entry) == 8, "plugin contract: classifier entry");
#endif

#endif
