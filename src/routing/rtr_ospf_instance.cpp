// OSPF instances.
#include "routing/rtr_ospf_instance.h"

#include "core/rtr_admin_weight.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "routing/rtr_intf_routing_helpers.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_redistribution.h"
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
    ospf->actual_networks = prg_list_create();
    ospf->neighbors = prg_list_create();
    ospf->areas = prg_list_create();
    ospf->passive_interfaces = prg_list_create();
    ospf->further_list = prg_list_create();
    ospf->further_flag = rdv_boolean_value_get(vendor_os, 14);
    ospf->reference_bandwidth = rdv_double_value_get(vendor_os, 5);
    ospf->rfc1583_compatible = rdv_boolean_value_get(vendor_os, 15);
    ospf->default_metric = rdv_int_value_get(vendor_os, 45);
    ospf->lsa_pacing = rdv_int_value_get(vendor_os, 46);
    ospf->intra_area_distance = rdv_int_value_get(vendor_os, 34);
    ospf->inter_area_distance = rdv_int_value_get(vendor_os, 35);
    ospf->external_distance = rdv_int_value_get(vendor_os, 36);
    ospf->prefix_admin_weights = prg_list_create();
    ospf->spf_delay = rdv_int_value_get(vendor_os, 32);
    ospf->spf_hold_time = rdv_int_value_get(vendor_os, 33);
    ospf->default_info_originate = rdv_int_value_get(vendor_os, 2);
    ospf->default_route_metric = rdv_int_value_get(vendor_os, 3);
    ospf->default_route_metric_type = rdv_int_value_get(vendor_os, 5);
    ospf->redistribution = Rtr_Redistribution_Create();
    ospf->redist_max_prefixes = rdv_int_value_get(vendor_os, 39);
    ospf->redist_threshold = rdv_int_value_get(vendor_os, 40);
    ospf->redist_warning_only = rdv_boolean_value_get(vendor_os, 10);
    ospf->afi = 1;
    ospf->safi = 2;
    return ospf;
}

void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept {
    FIN("Rtr_OSPF_Instance_Destroy (instance)");
    if (!instance) return;
    prg_mem_free(instance->process_id);
    prg_mem_free(instance->vrf_name);
    rtr_list_destroy_with<RtrT_OSPF_Area>(instance->areas, Rtr_OSPF_Area_Destroy);
    /* Plain elements until the network and neighbour records exist. */
    prg_list_destroy(instance->actual_networks, 1);
    prg_list_destroy(instance->neighbors, 1);
    prg_list_destroy(instance->passive_interfaces, 1);
    prg_list_destroy(instance->further_list, 1);
    rtr_list_destroy_with<RtrT_Prefix_Admin_Weight>(instance->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    Rtr_Redistribution_Destroy(instance->redistribution);
    prg_mem_free(instance->send_filter);
    prg_mem_free(instance->receive_filter);
    prg_mem_free(instance);
}

char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept {
    return instance ? instance->process_id : nullptr;
}

} // extern "C"

PrgT_List *rtr_ospf_instance_passive_intf_list_get(const RtrT_OSPF_Instance *instance) noexcept {
    return instance ? instance->passive_interfaces : nullptr;
}
