// The multicast record of a router description.
#include "multicast/rtr_mc.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_MC, 16);

extern "C" {

RtrT_MC *Rtr_MC_Create(DciT_Vendor vendor) noexcept {
    FIN("Rtr_MC_Create (vendor)");
    auto *mc = rtr_pool_alloc<RtrT_MC>();
    if (vendor == 1 || vendor == 2) {
        mc->multicast_routing = vendor == 2 ? 1 : 0;
        mc->route_limit = 2147483647.0;
        mc->route_limit_threshold = -2.0;
        mc->route_limit_reuse_value = -1.0;
    }
    return mc;
}

void Rtr_MC_Destroy(RtrT_MC *mc) noexcept {
    FIN("Rtr_MC_Destroy (mc)");
    if (!mc) return;
    prg_list_destroy(mc->static_route_lptr, 1);
    prg_mem_free(mc->admin_scoping_policy_str);
    prg_mem_free(mc);
}

} // extern "C"
