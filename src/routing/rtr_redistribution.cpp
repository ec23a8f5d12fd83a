// Generic redistribution record: creation and the share-counted destroy.
#include "routing/rtr_redistribution.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_Redistribution, 4);

namespace {

/* Metrics records carry nothing the protocol records allocate yet: each is released whole. */
void rtr_redist_metrics_list_destroy(PrgT_List *list) noexcept {
    while (prg_list_size(list) > 0) prg_mem_free(prg_list_remove(list, PRGC_LISTPOS_HEAD));
    prg_list_destroy(list, 0);
}

} // namespace

RtrT_Redistribution *Rtr_Redistribution_Create(void) noexcept {
    FIN("Rtr_Redistribution_Create ()");
    RtrT_Redistribution *redist = rtr_pool_alloc<RtrT_Redistribution>();
    redist->igrp_lptr = prg_list_create();
    redist->ospf_lptr = prg_list_create();
    redist->isis_lptr = prg_list_create();
    redist->eigrp_lptr = prg_list_create();
    return redist;
}

void Rtr_Redistribution_Destroy(RtrT_Redistribution *redist_ptr) noexcept {
    FIN("Rtr_Redistribution_Destroy (redist_ptr)");
    if (!redist_ptr) return;
    int32_t count = redist_ptr->share_count--;
    if (count > 1) return;
    prg_mem_free(redist_ptr->rip_ptr);
    prg_mem_free(redist_ptr->bgp_ptr);
    prg_mem_free(redist_ptr->static_ptr);
    prg_mem_free(redist_ptr->connected_ptr);
    prg_mem_free(redist_ptr->default_ptr);
    prg_mem_free(redist_ptr->imported_ptr);
    prg_mem_free(redist_ptr->discovered_ptr);
    rtr_redist_metrics_list_destroy(redist_ptr->igrp_lptr);
    rtr_redist_metrics_list_destroy(redist_ptr->ospf_lptr);
    rtr_redist_metrics_list_destroy(redist_ptr->isis_lptr);
    rtr_redist_metrics_list_destroy(redist_ptr->eigrp_lptr);
    prg_mem_free(redist_ptr);
}
