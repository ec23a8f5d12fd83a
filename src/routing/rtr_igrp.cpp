/* IGRP instances, and the stand-in IGRP-form redistribution record the IGRP and EIGRP instances
 * hold until the redistribution family defines it. */
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

RTR_POOL(RtrT_IGRP_Instance, 2);

RtrT_IGRP_Instance *Rtr_IGRP_Instance_Create(void) noexcept {
    FIN("Rtr_IGRP_Instance_Create ()");
    RtrT_IGRP_Instance *in = rtr_pool_alloc<RtrT_IGRP_Instance>();
    if (!in) return nullptr;
    in->maximum_paths = -1;
    in->networks = prg_list_create();
    in->neighbors = prg_list_create();
    in->passive_interfaces = prg_list_create();
    in->reserved_lptr = prg_list_create();
    in->default_metric = {0, -1.0, -1.0, -1.0, -1.0, -1.0};
    /* What a new IGRP process runs with until configured otherwise, so that nothing reads as a
     * configured 0: K1 and K3 1, variance 1, updates every 90 s, routes invalid after 270 s,
     * held down 280 s and flushed after 630 s, distance 100. */
    in->k1 = 1;
    in->k3 = 1;
    in->variance = 1.0;
    in->update_interval = 90.0;
    in->invalid_interval = 270.0;
    in->holddown_interval = 280.0;
    in->flush_interval = 630.0;
    in->admin_weight = 100;
    in->redistribution = Rtr_Redistribution_IGRP_Create();
    in->prefix_admin_weights = prg_list_create();
    return rtr_create_done(in, Rtr_IGRP_Instance_Destroy, in->networks, in->neighbors, in->passive_interfaces, in->reserved_lptr,
                           in->redistribution, in->prefix_admin_weights);
}

void Rtr_IGRP_Instance_Destroy(RtrT_IGRP_Instance *IGRP_instance_ptr) noexcept {
    FIN("Rtr_IGRP_Instance_Destroy (IGRP_instance_ptr)");
    RtrT_IGRP_Instance *in = IGRP_instance_ptr;
    if (!in) return;
    prg_list_destroy(in->networks, 1);
    prg_list_destroy(in->neighbors, 1);
    prg_list_destroy(in->passive_interfaces, 1);
    prg_list_destroy(in->reserved_lptr, 1);
    rtr_list_destroy_with<RtrT_Prefix_Admin_Weight>(in->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    Rtr_Redistribution_IGRP_Destroy(in->redistribution);
    prg_mem_free(in->send_filter);
    prg_mem_free(in->receive_filter);
    prg_mem_free(in);
}
