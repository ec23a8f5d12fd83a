// RIP instances in their least form, and the helpers the interior-routing record families share.
#include "routing/rtr_igp_records.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_RIP_Instance, 16);

RtrT_RIP_Instance *Rtr_RIP_Instance_Create(void) noexcept {
    FIN("Rtr_RIP_Instance_Create ()");
    RtrT_RIP_Instance *instance = rtr_pool_alloc<RtrT_RIP_Instance>();
    instance->passive_intf_lptr = prg_list_create();
    instance->max_paths = -1;
    return instance;
}

void rtr_rip_instance_contents_free(RtrT_RIP_Instance *instance) noexcept {
    if (!instance) return;
    prg_list_destroy(instance->passive_intf_lptr, 1);
    instance->passive_intf_lptr = nullptr;
}
