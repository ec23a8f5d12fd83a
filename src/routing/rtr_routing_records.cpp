/* The destroys of the routing records a
 * description or interface holds (the interior-routing ones are defined with their families:
 * rtr_igrp.cpp, rtr_eigrp.cpp, rtr_isis.cpp, rtr_hsrp.cpp). */
#include "routing/rtr_routing_records.h"

#include "routing/rtr_igp_records.h"

#include "core/rtr_default_index.h"
#include "core/rtr_pool.h"
#include "vos.h"

void Rtr_RIP_Instance_Destroy(RtrT_RIP_Instance *instance) noexcept {
    rtr_rip_instance_contents_free(instance);
    prg_mem_free(instance);
}
