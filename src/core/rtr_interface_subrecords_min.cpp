// Minimal routing-protocol settings of an interface (RIP, IGRP, OSPF, EIGRP, IS-IS): records
// that carry nothing yet, so that an interface can hold, hand out and release them. The full
// records replace this file.
#include "core/rtr_interface_subrecords.h"

#include "core/rtr_pool.h"
#include "vos.h"

struct RtrT_Interface_RIP { int32_t reserved; };
struct RtrT_Interface_IGRP { int32_t reserved; };
struct RtrT_Interface_OSPF { int32_t vendor_os; };
struct RtrT_Interface_EIGRP { int32_t reserved; };
struct RtrT_Interface_ISIS { int32_t reserved; };

RTR_POOL(RtrT_Interface_RIP, 16);
RTR_POOL(RtrT_Interface_IGRP, 16);
RTR_POOL(RtrT_Interface_OSPF, 16);
RTR_POOL(RtrT_Interface_EIGRP, 16);
RTR_POOL(RtrT_Interface_ISIS, 16);

RtrT_Interface_RIP *Rtr_Interface_RIP_Create(void) noexcept { return rtr_pool_alloc<RtrT_Interface_RIP>(); }
RtrT_Interface_IGRP *Rtr_Interface_IGRP_Create(void) noexcept { return rtr_pool_alloc<RtrT_Interface_IGRP>(); }
RtrT_Interface_OSPF *Rtr_Interface_OSPF_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    RtrT_Interface_OSPF *ospf = rtr_pool_alloc<RtrT_Interface_OSPF>();
    if (ospf) ospf->vendor_os = vendor_os;
    return ospf;
}
RtrT_Interface_EIGRP *Rtr_Interface_EIGRP_Create(void) noexcept { return rtr_pool_alloc<RtrT_Interface_EIGRP>(); }
RtrT_Interface_ISIS *Rtr_Interface_ISIS_Create(void) noexcept { return rtr_pool_alloc<RtrT_Interface_ISIS>(); }

void Rtr_Interface_RIP_Destroy(RtrT_Interface_RIP *rip_ptr) noexcept { prg_mem_free(rip_ptr); }
void Rtr_Interface_IGRP_Destroy(RtrT_Interface_IGRP *igrp_ptr) noexcept { prg_mem_free(igrp_ptr); }
void Rtr_Interface_OSPF_Destroy(RtrT_Interface_OSPF *ospf_ptr) noexcept { prg_mem_free(ospf_ptr); }
void Rtr_Interface_EIGRP_Destroy(RtrT_Interface_EIGRP *eigrp_ptr) noexcept { prg_mem_free(eigrp_ptr); }
void Rtr_Interface_ISIS_Destroy(RtrT_Interface_ISIS *isis_ptr) noexcept { prg_mem_free(isis_ptr); }
