/* An interface's QoS record. */
#include "qos/rtr_qos_interface.h"

#include "core/rtr_pool.h"
#include "vos.h"

// Builds and frees the QoS record of one interface, keeping a strict line between what the record
// owns (its lists and the policy names) and what it only points at.
RTR_POOL(RtrT_Interface_QoS, 1);

namespace {

void intf_qos_destroy(RtrT_Interface_QoS *q) noexcept;

RtrT_Interface_QoS *intf_qos_create() noexcept {
    auto *q = rtr_pool_alloc<RtrT_Interface_QoS>();
    if (!q) return nullptr;
    q->max_reserved_bandwidth = -1;
    q->outbound_policies = prg_list_create();
    q->inbound_policies = prg_list_create();
    // 0 would read as a configured list number.
    q->priority_list = -1;
    q->custom_list = -1;
    q->traffic_shapers = prg_list_create();
    q->hold_queue_in = -1;
    q->hold_queue_out = -1;
    // A list added to the record has to be created above, passed here and freed in
    // intf_qos_destroy.
    return rtr_create_done(q, intf_qos_destroy, q->outbound_policies, q->inbound_policies, q->traffic_shapers);
}

void intf_qos_destroy(RtrT_Interface_QoS *q) noexcept {
    prg_list_destroy(q->inbound_policies, 1);
    prg_list_destroy(q->outbound_policies, 1);
    // The shapers stay alive because the description's QoS record still holds them.
    prg_list_destroy(q->traffic_shapers, 0);
    prg_mem_free(q);
}

} // namespace

RtrT_Interface_QoS *Rtr_QoS_Interface_Create(void) noexcept {
    FIN("Rtr_QoS_Interface_Create ()");
    return intf_qos_create();
}

void Rtr_QoS_Interface_Destroy(RtrT_Interface_QoS *qos_intf) noexcept {
    FIN("Rtr_QoS_Interface_Destroy (qos_intf)");
    if (qos_intf) intf_qos_destroy(qos_intf);
}
