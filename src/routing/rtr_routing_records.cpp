// The destroys of the routing records a
// description or interface holds (the interior-routing ones are defined with their families:
// rtr_igrp.cpp, rtr_eigrp.cpp, rtr_isis.cpp, rtr_hsrp.cpp), and the interface VRRP settings.
#include "routing/rtr_routing_records.h"

#include "routing/rtr_igp_records.h"

#include "core/rtr_default_index.h"
#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_Interface_VRRP, 16);

/* The interface VRRP record's index into the boolean vendor-default table. */
enum rtr_vrrp_bool_default : int32_t { RTR_VRRP_BOOL_ENABLED = 44 };
RTR_DEFAULT_TABLE(rtr_vrrp_bool_default, boolean);

void Rtr_RIP_Instance_Destroy(RtrT_RIP_Instance *instance) noexcept { rtr_rip_instance_contents_free(instance); prg_mem_free(instance); }
void Rtr_VRRP_Tracked_Interface_Destroy(RtrT_VRRP_Tracked_Interface *entry) noexcept { prg_mem_free(entry); }

RtrT_Interface_VRRP *Rtr_Interface_VRRP_Create(const char *intf_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_VRRP_Create (intf_name, vendor_os)");
    RtrT_Interface_VRRP *vrrp = rtr_pool_alloc<RtrT_Interface_VRRP>();
    if (!vrrp) return nullptr;
    vrrp->intf_name = prg_string_copy(intf_name);
    vrrp->enabled = rtr_default(vendor_os, RTR_VRRP_BOOL_ENABLED);
    vrrp->group_lptr = prg_list_create();
    vrrp->reserved_1 = -1.0;
    vrrp->reserved_2 = -1.0;
    return vrrp;
}

void Rtr_Interface_VRRP_Destroy(RtrT_Interface_VRRP *vrrp_ptr) noexcept {
    FIN("Rtr_Interface_VRRP_Destroy (vrrp_ptr)");
    if (!vrrp_ptr) return;
    prg_mem_free(vrrp_ptr->intf_name);
    /* VRRP groups carry nothing of their own yet: each is released whole. */
    prg_list_destroy(vrrp_ptr->group_lptr, 1);
    prg_mem_free(vrrp_ptr);
}
