// OSPF instances.
#include "routing/rtr_ospf_instance.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_OSPF_Instance, 4);

extern "C" {

RtrT_OSPF_Instance *Rtr_OSPF_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Instance_Create (vendor_os)");
    auto *ospf = rtr_pool_alloc<RtrT_OSPF_Instance>();
    ospf->router_id_set = rdv_boolean_value_get(vendor_os, 12);
    ospf->router_id = static_cast<RtrT_Address_Value>(rdv_int_value_get(vendor_os, 41));
    ospf->alt_router_id_set = rdv_boolean_value_get(vendor_os, 13);
    ospf->alt_router_id = static_cast<RtrT_Address_Value>(rdv_int_value_get(vendor_os, 42));
    ospf->max_paths = rdv_int_value_get(vendor_os, 44);
    return ospf;
}

void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept {
    FIN("Rtr_OSPF_Instance_Destroy (instance)");
    if (!instance) return;
    prg_mem_free(instance->process_id);
    prg_mem_free(instance->vrf_name);
    prg_mem_free(instance);
}

char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept {
    return instance ? instance->process_id : nullptr;
}

} // extern "C"
