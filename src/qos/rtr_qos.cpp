// The QoS record of a router description.
#include "qos/rtr_qos.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_QoS, 1);

namespace {

/* The record's lists, in field order. */
PrgT_List **rtr_qos_lists(RtrT_QoS *qos, int32_t *count) noexcept {
    *count = static_cast<int32_t>((offsetof(RtrT_QoS, code_point_aliases) - offsetof(RtrT_QoS, rate_limit_acls)) /
                                  sizeof(PrgT_List *));
    return &qos->rate_limit_acls;
}

} // namespace

extern "C" {

RtrT_QoS *Rtr_QoS_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_QoS_Create (vendor_os)");
    auto *qos = rtr_pool_alloc<RtrT_QoS>();
    int32_t count = 0;
    PrgT_List **lists = rtr_qos_lists(qos, &count);
    for (int32_t i = 0; i < count; ++i) lists[i] = prg_list_create();
    qos->default_value_123 = rdv_int_value_get(vendor_os, 123);
    qos->default_value_124 = rdv_int_value_get(vendor_os, 124);
    return qos;
}

void Rtr_QoS_Destroy(RtrT_QoS *qos) noexcept {
    FIN("Rtr_QoS_Destroy (qos)");
    if (!qos) return;
    /* Elements are released whole until their families own sub-records. */
    int32_t count = 0;
    PrgT_List **lists = rtr_qos_lists(qos, &count);
    for (int32_t i = 0; i < count; ++i) prg_list_destroy(lists[i], 1);
    prg_mem_free(qos->code_point_aliases);
    prg_mem_free(qos->class_queues);
    prg_mem_free(qos);
}

} // extern "C"
