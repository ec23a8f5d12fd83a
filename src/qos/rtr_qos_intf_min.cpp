// The least of an interface's QoS settings: three lists.
#include "qos/rtr_qos_intf_min.h"

#include "core/rtr_pool.h"
#include "vos.h"

// Makes and frees a pooled record with three lists, the first two owned together with their
// elements, the third without them.
RTR_POOL(RtrT_Interface_QoS, 16);

RtrT_Interface_QoS *Rtr_QoS_Interface_Create(void) noexcept {
    FIN("Rtr_QoS_Interface_Create ()");
    RtrT_Interface_QoS *qos = rtr_pool_alloc<RtrT_Interface_QoS>();
    if (!qos) return nullptr;
    qos->lptr_1 = prg_list_create();
    qos->lptr_2 = prg_list_create();
    qos->lptr_3 = prg_list_create();
    return qos;
}

void Rtr_QoS_Interface_Destroy(RtrT_Interface_QoS *qos_intf) noexcept {
    FIN("Rtr_QoS_Interface_Destroy (qos_intf)");
    if (!qos_intf) return;
    prg_list_destroy(qos_intf->lptr_1, 1);
    prg_list_destroy(qos_intf->lptr_2, 1);
    // The 0 leaves the elements alone, so their owner must free them elsewhere.
    prg_list_destroy(qos_intf->lptr_3, 0);
    prg_mem_free(qos_intf);
}
