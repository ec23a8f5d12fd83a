// The least of an interface's multicast settings.
#include "multicast/rtr_mc_intf_min.h"

#include "core/rtr_pool.h"
#include "vos.h"

// Allocates an interface's multicast settings from a pool, records the caller's vendor code in
// them, and gives the memory back on destroy.
RTR_POOL(RtrT_Interface_MC, 16);

RtrT_Interface_MC *Rtr_Interface_MC_Create(DciT_Vendor vendor) noexcept {
    FIN("Rtr_Interface_MC_Create (vendor)");
    RtrT_Interface_MC *mc = rtr_pool_alloc<RtrT_Interface_MC>();
    if (mc) mc->vendor = vendor;
    return mc;
}

void Rtr_Interface_MC_Destroy(RtrT_Interface_MC *mc_intf) noexcept { prg_mem_free(mc_intf); }
