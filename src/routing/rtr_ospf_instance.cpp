/* OSPF instances. */
#include "routing/rtr_ospf_instance.h"

#include "core/rtr_admin_weight.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_intf_routing_helpers.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_defaults.h"
#include "routing/rtr_redistribution.h"
#include "vos.h"

// Creates an OSPF instance with the defaults of a vendor-OS profile, gives access to a few of its
// fields and releases it with all it owns. The instance is the root of the ownership tree: its
// areas, neighbours, filters, weights, redistribution record and texts go when it goes. Creation
// and destruction have to be kept in step, as a list or text added to one needs its counterpart in
// the other. The setters replace owned texts, while the getters hand out pointers that still
// belong to the instance.
RTR_POOL(RtrT_OSPF_Instance, 2);
/* The instance's VRF name comes from the area type's string category. */
RTR_POOL(RtrT_OSPF_Area, 4);

extern "C" {

// Most fields come from the profile. The process ID, VRF name, domain-ID list and the two filters
// are not assigned here, yet the destroyer passes them on, so they must start out as NULL in the
// allocated record.
RtrT_OSPF_Instance *Rtr_OSPF_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Instance_Create (vendor_os)");
    auto *ospf = rtr_pool_alloc<RtrT_OSPF_Instance>();
    if (!ospf) return nullptr;
    ospf->router_id_set = rtr_default(vendor_os, RTR_OSPF_BOOL_ROUTER_ID_SET);
    ospf->router_id = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_ROUTER_ID));
    ospf->alt_router_id_set = rtr_default(vendor_os, RTR_OSPF_BOOL_ALT_ROUTER_ID_SET);
    ospf->alt_router_id = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_ALT_ROUTER_ID));
    ospf->max_paths = rtr_default(vendor_os, RTR_OSPF_INT_MAX_PATHS);
    ospf->actual_networks = prg_list_create();
    ospf->neighbors = prg_list_create();
    ospf->areas = prg_list_create();
    ospf->passive_interfaces = prg_list_create();
    ospf->further_list = prg_list_create();
    ospf->further_flag = rtr_default(vendor_os, RTR_OSPF_BOOL_FURTHER_FLAG);
    ospf->reference_bandwidth = rtr_default(vendor_os, RTR_OSPF_DBL_REFERENCE_BANDWIDTH);
    ospf->rfc1583_compatible = rtr_default(vendor_os, RTR_OSPF_BOOL_RFC1583_COMPATIBLE);
    ospf->default_metric = rtr_default(vendor_os, RTR_OSPF_INT_DEFAULT_METRIC);
    ospf->lsa_pacing = rtr_default(vendor_os, RTR_OSPF_INT_LSA_PACING);
    ospf->intra_area_distance = rtr_default(vendor_os, RTR_OSPF_INT_INTRA_AREA_DISTANCE);
    ospf->inter_area_distance = rtr_default(vendor_os, RTR_OSPF_INT_INTER_AREA_DISTANCE);
    ospf->external_distance = rtr_default(vendor_os, RTR_OSPF_INT_EXTERNAL_DISTANCE);
    ospf->prefix_admin_weights = prg_list_create();
    ospf->spf_delay = rtr_default(vendor_os, RTR_OSPF_INT_SPF_DELAY);
    ospf->spf_hold_time = rtr_default(vendor_os, RTR_OSPF_INT_SPF_HOLD_TIME);
    ospf->default_info_originate = rtr_default(vendor_os, RTR_OSPF_INT_DEFAULT_INFO_ORIGINATE);
    ospf->default_route_metric = rtr_default(vendor_os, RTR_OSPF_INT_DEFAULT_ROUTE_METRIC);
    ospf->default_route_metric_type = rtr_default(vendor_os, RTR_OSPF_INT_DEFAULT_ROUTE_METRIC_TYPE);
    // Made up front, so a new instance normally has its record before
    // Rtr_OSPF_Instance_Redistribution_Get is first called.
    ospf->redistribution = Rtr_Redistribution_Create();
    ospf->redist_max_prefixes = rtr_default(vendor_os, RTR_OSPF_INT_REDIST_MAX_PREFIXES);
    ospf->redist_threshold = rtr_default(vendor_os, RTR_OSPF_INT_REDIST_THRESHOLD);
    ospf->redist_warning_only = rtr_default(vendor_os, RTR_OSPF_BOOL_REDIST_WARNING_ONLY);
    // Fixed for each vendor-OS profile, as are the LSA and hello thresholds further down; changing
    // a profile does not affect them.
    ospf->afi = 1;
    ospf->safi = 2;
    ospf->opaque_lsas = rtr_default(vendor_os, RTR_OSPF_INT_OPAQUE_LSAS);
    ospf->demand_circuit = rtr_default(vendor_os, RTR_OSPF_INT_DEMAND_CIRCUIT);
    ospf->down_bit_check = rtr_default(vendor_os, RTR_OSPF_INT_DOWN_BIT_CHECK);
    ospf->domain_tag = rtr_default(vendor_os, RTR_OSPF_DBL_DOMAIN_TAG);
    ospf->mpls_ldp_sync = rtr_default(vendor_os, RTR_OSPF_INT_MPLS_LDP_SYNC);
    ospf->nsf_type = rtr_default(vendor_os, RTR_OSPF_INT_NSF_TYPE);
    ospf->nsf_flush_delay = rtr_default(vendor_os, RTR_OSPF_INT_NSF_FLUSH_DELAY);
    ospf->nsf_interval = rtr_default(vendor_os, RTR_OSPF_INT_NSF_INTERVAL);
    ospf->nsf_lifetime = rtr_default(vendor_os, RTR_OSPF_INT_NSF_LIFETIME);
    ospf->summary_addresses = prg_list_create();
    ospf->lsa_threshold_interval = 5;
    ospf->lsa_threshold_maximum = 30;
    ospf->hello_threshold = -1;
    ospf->route_maps_in = prg_list_create();
    ospf->route_maps_out = prg_list_create();
    // Lists the ten owned objects created above, nine lists and the redistribution record. An
    // object added to this function belongs here and in the destroyer.
    return rtr_create_done(ospf, Rtr_OSPF_Instance_Destroy, ospf->actual_networks, ospf->neighbors, ospf->areas,
                           ospf->passive_interfaces, ospf->further_list, ospf->prefix_admin_weights, ospf->redistribution,
                           ospf->summary_addresses, ospf->route_maps_in, ospf->route_maps_out);
}

// Accepts NULL. Pointers obtained earlier from the getters, such as the process ID text or the
// passive-interface list, are invalid afterwards.
void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept {
    FIN("Rtr_OSPF_Instance_Destroy (instance)");
    if (!instance) return;
    prg_mem_free(instance->process_id);
    prg_mem_free(instance->vrf_name);
    // Cascades through Rtr_OSPF_Area_Destroy, so the ranges, virtual links and sham links of each
    // area go too. An area that should survive must be unlinked beforehand.
    rtr_list_destroy_with<RtrT_OSPF_Area>(instance->areas, Rtr_OSPF_Area_Destroy);
    rtr_list_destroy_with<RtrT_OSPF_Neighbor>(instance->neighbors, Rtr_OSPF_Neighbor_Destroy);
    // No element destroyer is given for this list or the two after it, so elements put in them
    // should not own further memory that needs its own release.
    prg_list_destroy(instance->passive_interfaces, 1);
    prg_list_destroy(instance->further_list, 1);
    prg_list_destroy(instance->actual_networks, 1);
    rtr_list_destroy_with<RtrT_OSPF_VRF_Domain_Id>(instance->vrf_domain_ids, Rtr_OSPF_VRF_Domain_Id_Destroy);
    prg_mem_free(instance->send_filter);
    prg_mem_free(instance->receive_filter);
    Rtr_Redistribution_Destroy(instance->redistribution);
    rtr_list_destroy_with<RtrT_Prefix_Admin_Weight>(instance->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    // A summary address has no destroyer function of its own, so its two owned texts are released
    // here before the entry.
    rtr_list_destroy_with<RtrT_OSPF_Summary_Address>(instance->summary_addresses, [](RtrT_OSPF_Summary_Address *entry) {
        if (!entry) return;
        prg_mem_free(entry->address_mask);
        prg_mem_free(entry->tag);
        prg_mem_free(entry);
    });
    prg_list_destroy(instance->route_maps_in, 1);
    prg_list_destroy(instance->route_maps_out, 1);
    prg_mem_free(instance);
}

// Returns the instance's own text, not a copy: the caller must not free it, and should fetch it
// again after Rtr_OSPF_Process_ID_String_Set.
char *Rtr_OSPF_Process_ID_String_Get(const RtrT_OSPF_Instance *instance) noexcept {
    return instance ? instance->process_id : nullptr;
}

// Only the instance is checked for NULL; a NULL text is passed on to rtr_text_set, unlike in
// Rtr_OSPF_VRF_Name_Set.
void Rtr_OSPF_Process_ID_String_Set(RtrT_OSPF_Instance *instance, const char *text) noexcept {
    if (!instance) return;
    rtr_text_set(&instance->process_id, text);
}

// Creates the record if the field is NULL and stores it in the instance, which goes on owning it
// and frees it in its destroyer.
RtrT_Redistribution *Rtr_OSPF_Instance_Redistribution_Get(RtrT_OSPF_Instance *OSPF_instance_ptr) noexcept {
    if (!OSPF_instance_ptr) return nullptr;
    return rtr_record_get_or_create(&OSPF_instance_ptr->redistribution, Rtr_Redistribution_Create);
}

// A NULL name leaves the current one in place, so this function cannot clear it.
void Rtr_OSPF_VRF_Name_Set(RtrT_OSPF_Instance *OSPF_instance_ptr, const char *vrf_name_str) noexcept {
    if (!OSPF_instance_ptr || !vrf_name_str) return;
    // The new text is allocated through the area type's string function, which is why this source
    // also declares the RtrT_OSPF_Area pool. The destroyer frees it with prg_mem_free like the
    // process ID.
    rtr_text_replace_unless_equal_with(&OSPF_instance_ptr->vrf_name, vrf_name_str, rtr_pool_string<RtrT_OSPF_Area>);
}

} // extern "C"

// Lies outside the extern "C" block, so it has C++ linkage. It returns the live list, and changes
// made through it change the instance.
PrgT_List *rtr_ospf_instance_passive_intf_list_get(const RtrT_OSPF_Instance *instance) noexcept {
    return instance ? instance->passive_interfaces : nullptr;
}
