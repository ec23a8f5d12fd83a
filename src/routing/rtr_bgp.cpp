/* The device's BGP record (address families, neighbours, VRF routing instances, groups,
 * router-wide settings) and the stand-alone BGP instance with its peer groups. */
#include "routing/rtr_bgp_internal.h"

#include "core/rtr_admin_weight.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

// Builds, searches and tears down two separate BGP models: a device record that keeps its
// neighbours in one flat list, and a stand-alone instance that keeps them inside peer groups.
// Create functions fill a new record with defaults looked up by vendor/OS type, then finish
// through rtr_create_done, which receives the destroyer and the allocations the record depends on.
// Destroy functions release the owned children before the record itself. Searches return borrowed
// pointers, comparing names byte for byte and addresses as parsed values.
void rtr_bgp_keyed_lists_destroy(PrgT_String_Hash_Table **table) noexcept {
    if (!*table) return;
    PrgT_List *keys = prg_string_hash_table_keys_get(*table);
    for (const char *key : rtr_list_of<const char>(keys))
        prg_list_destroy(static_cast<PrgT_List *>(prg_string_hash_table_item_get(*table, key)), 1);
    prg_list_destroy(keys, 1);
    // The table goes last, because each list is reached only by looking up its key in it.
    prg_string_hash_table_free(*table);
    *table = nullptr;
}

/* Index of the first (head order) or last peer group named `name` byte for byte; a NULL name
 * matches a peer group without one only when `null_matches_unnamed`. */
int32_t rtr_bgp_peer_group_index(const PrgT_List *list, const char *name, bool from_tail, bool null_matches_unnamed) noexcept {
    int32_t n = prg_list_size(list);
    for (int32_t k = 0; k < n; ++k) {
        // The loop always counts k upwards and only the index is mirrored: with n = 3, from_tail
        // visits 2, 1, 0 and otherwise 0, 1, 2.
        int32_t i = from_tail ? n - 1 - k : k;
        const RtrT_BGP_Peer_Group *pg = rtr_list_at<const RtrT_BGP_Peer_Group>(list, i);
        if (!pg) continue;
        if (!name) {
            // Without null_matches_unnamed a NULL name matches nothing, so the loop runs to its
            // end and the result is -1.
            if (null_matches_unnamed && !pg->name) return i;
        } else if (pg->name && std::strcmp(pg->name, name) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

/* ---- the device's BGP record ---- */

RtrT_BGP *Rtr_BGP_Create(void) noexcept {
    FIN("Rtr_BGP_Create ()");
    RtrT_BGP *bgp = rtr_pool_alloc<RtrT_BGP>();
    if (!bgp) return nullptr;
    bgp->status = 1;
    bgp->af_lptr = prg_list_create();
    bgp->neighbor_lptr = prg_list_create();
    // Only the address family and neighbour lists are made here. The routing instances, groups,
    // global properties and keyed lists are absent from a new record until other code attaches
    // them, so readers must allow for that.
    return rtr_create_done(bgp, Rtr_BGP_Destroy, bgp->af_lptr, bgp->neighbor_lptr);
}

void Rtr_BGP_Destroy(RtrT_BGP *bgp) noexcept {
    FIN("Rtr_BGP_Destroy (bgp)");
    if (!bgp) return;
    // The record goes last, since each of these steps reads its pointer from it. Any new owned
    // member needs its own release before the final free.
    Rtr_BGP_Instances_Destroy(bgp);
    Rtr_BGP_Address_Families_Destroy(bgp);
    Rtr_BGP_Neighbors_Destroy(bgp);
    Rtr_BGP_Groups_Destroy(bgp->groups_ptr);
    rtr_record_destroy_clear(&bgp->global_props_ptr, Rtr_BGP_Global_Props_Destroy);
    rtr_bgp_keyed_lists_destroy(&bgp->keyed_lists_ptr);
    prg_mem_free(bgp);
}

void Rtr_BGP_Instances_Destroy(RtrT_BGP *bgp) noexcept {
    FIN("Rtr_BGP_Instances_Destroy (bgp)");
    // This and the next two functions can be called on a live record to drop one part of it, and
    // Rtr_BGP_Destroy later runs them again. The helper therefore gets the address of the field,
    // so that it can clear the pointer and the second run finds nothing to free.
    if (bgp) rtr_list_destroy_clear<RtrT_BGP_Routing_Instance>(&bgp->routing_instance_lptr, Rtr_BGP_Routing_Instance_Destroy);
}

void Rtr_BGP_Address_Families_Destroy(RtrT_BGP *bgp) noexcept {
    FIN("Rtr_BGP_Address_Families_Destroy (bgp)");
    if (bgp) rtr_list_destroy_clear<RtrT_BGP_Address_Family>(&bgp->af_lptr, Rtr_BGP_Address_Family_Destroy);
}

void Rtr_BGP_Neighbors_Destroy(RtrT_BGP *bgp) noexcept {
    FIN("Rtr_BGP_Neighbors_Destroy (bgp)");
    if (bgp) rtr_list_destroy_clear<RtrT_BGP_Neighbor>(&bgp->neighbor_lptr, Rtr_BGP_Neighbor_Destroy);
}

// Four fields start the same for every vendor/OS type: default_metric_offset at 0.0, further_int_1
// at 1, and further_int_2 and further_int_3 at -1. The other values set here come from
// rtr_default. Names, policy lists and the neighbour group are not created.
RtrT_BGP_Global_Props *Rtr_BGP_Global_Props_Create(RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Global_Props_Create (vendor_os)");
    RtrT_BGP_Global_Props *gp = rtr_pool_alloc<RtrT_BGP_Global_Props>();
    if (!gp) return nullptr;
    gp->confederation.id = rtr_default(p, RTR_BGP_INT_CONFEDERATION_ID);
    gp->keepalive = rtr_default(p, RTR_BGP_INT_KEEPALIVE);
    gp->hold_time = rtr_default(p, RTR_BGP_INT_HOLD_TIME);
    gp->connect_retry = rtr_default(p, RTR_BGP_INT_CONNECT_RETRY);
    gp->scan_time = rtr_default(p, RTR_BGP_INT_SCAN_INTERVAL);
    gp->default_local_pref = rtr_default(p, RTR_BGP_INT_LOCAL_PREFERENCE);
    gp->default_metric_value = rtr_default(p, RTR_BGP_INT_DEFAULT_METRIC);
    gp->default_metric_offset = 0.0;
    gp->failure_detection_mode = rtr_default(p, RTR_BGP_BOOL_FAST_FALLOVER);
    gp->redistribute_internal = rtr_default(p, RTR_BGP_BOOL_REDISTRIBUTE_INTERNAL);
    gp->default_info_originate = rtr_default(p, RTR_BGP_BOOL_DEFAULT_ORIGINATE);
    gp->min_route_adv_interval = rtr_default(p, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL);
    gp->min_as_orig_interval = rtr_default(p, RTR_BGP_INT_MIN_AS_ORIG_INTERVAL);
    gp->nh_trigger_delay = rtr_default(p, RTR_BGP_DBL_NH_TRIGGER_DELAY);
    gp->further_int_1 = 1;
    gp->distributed_speaker_id = rtr_default(p, RTR_BGP_INT_DISTRIBUTED_SPEAKER_ID);
    gp->label_alloc_mode = rtr_default(p, RTR_BGP_INT_LABEL_ALLOC_MODE);
    gp->further_int_2 = -1;
    gp->further_flag_1 = rtr_default(p, RTR_BGP_BOOL_AUTO_SUMMARY);
    gp->further_flag_2 = rtr_default(p, RTR_BGP_BOOL_AS_OVERRIDE);
    gp->further_int_3 = -1;
    gp->as_path_loop_check = rtr_default(p, RTR_BGP_INT_AS_PATH_LOOP_CHECK);
    // Rtr_BGP_Best_Path_Create attaches the block to gp itself, so its result is passed on here
    // only as one of the allocations the finished record depends on.
    return rtr_create_done(gp, Rtr_BGP_Global_Props_Destroy, Rtr_BGP_Best_Path_Create(gp, p));
}

void Rtr_BGP_Global_Props_Destroy(RtrT_BGP_Global_Props *gp) noexcept {
    FIN("Rtr_BGP_Global_Props_Destroy (gp_ptr)");
    if (!gp) return;
    // The confederation is embedded in the record, not a separate allocation, so only its peer
    // list is released here; its own storage goes with gp.
    rtr_text_list_destroy(&gp->confederation.peer_lptr);
    prg_mem_free(gp->send_distribute_list);
    prg_mem_free(gp->receive_distribute_list);
    // The best path block is released with a plain free, so an owned pointer added to that block
    // would need its own release before this line.
    prg_mem_free(gp->best_path_ptr);
    prg_mem_free(gp->graceful_restart_ptr);
    prg_mem_free(gp->further_name_1);
    prg_mem_free(gp->cluster_id);
    prg_mem_free(gp->further_name_2);
    prg_mem_free(gp->update_source);
    Rtr_BGP_Neighbor_Group_Destroy(gp->neighbor_group_ptr);
    prg_list_destroy(gp->in_policy_lptr, 1);
    prg_list_destroy(gp->out_policy_lptr, 1);
    prg_mem_free(gp);
}

RtrT_BGP_Best_Path *Rtr_BGP_Best_Path_Create(RtrT_BGP_Global_Props *gp, RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Best_Path_Create (gp_ptr, vendor_os)");
    if (!gp) return nullptr;
    // A record has at most one best path block. A second call returns the existing one untouched,
    // whatever p is, so settings already changed in it are not reset to defaults.
    if (gp->best_path_ptr) return gp->best_path_ptr;
    RtrT_BGP_Best_Path *bp = rtr_plain_alloc<RtrT_BGP_Best_Path>();
    if (!bp) return nullptr;
    bp->always_compare_med = rtr_default(p, RTR_BGP_BOOL_ALWAYS_COMPARE_MED);
    bp->ignore_as_path = rtr_default(p, RTR_BGP_BOOL_IGNORE_AS_PATH);
    bp->compare_router_id = rtr_default(p, RTR_BGP_BOOL_COMPARE_ROUTER_ID);
    bp->further_flag = rtr_default(p, RTR_BGP_BOOL_FURTHER_BEST_PATH_FLAG);
    bp->missing_med_as_worst = rtr_default(p, RTR_BGP_BOOL_MISSING_MED_AS_WORST) ? 0 : 1;
    bp->med_confed = rtr_default(p, RTR_BGP_BOOL_MED_CONFED);
    bp->ignore_cost_community = rtr_default(p, RTR_BGP_BOOL_IGNORE_COST_COMMUNITY);
    // From here on gp owns the block and Rtr_BGP_Global_Props_Destroy frees it; a caller must not
    // free the returned pointer.
    gp->best_path_ptr = bp;
    return bp;
}

RtrT_BGP_Address_Family *Rtr_BGP_Address_Family_Create(void) noexcept {
    FIN("Rtr_BGP_Address_Family_Create ()");
    RtrT_BGP_Address_Family *af = rtr_pool_alloc<RtrT_BGP_Address_Family>();
    if (!af) return nullptr;
    // Both fields use -1 for "not set yet". No vendor/OS type is taken here because the family's
    // global properties are made separately by Rtr_BGP_Global_AF_Props_Create; once attached, they
    // are destroyed with the family.
    af->af = -1;
    af->af_type = -1;
    return af;
}

void Rtr_BGP_Address_Family_Destroy(RtrT_BGP_Address_Family *af) noexcept {
    FIN("Rtr_BGP_Address_Family_Destroy (af_ptr)");
    if (!af) return;
    prg_mem_free(af->vrf_name);
    Rtr_BGP_Global_AF_Props_Destroy(af->global_af_props_ptr);
    prg_mem_free(af);
}

RtrT_BGP_Global_AF_Properties *Rtr_BGP_Global_AF_Props_Create(RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Global_AF_Props_Create (vendor_os)");
    RtrT_BGP_Global_AF_Properties *g = rtr_pool_alloc<RtrT_BGP_Global_AF_Properties>();
    if (!g) return nullptr;
    // The four dampening numbers have no vendor default and start at -1, so a reader must test for
    // -1 before using them as configured values.
    g->dampening.half_life = -1;
    g->dampening.reuse = -1;
    g->dampening.suppress = -1;
    g->dampening.max_suppress_time = -1;
    g->nh_trigger_delay_critical = rtr_default(p, RTR_BGP_DBL_NH_TRIGGER_DELAY_CRITICAL);
    g->nh_trigger_delay_non_critical = rtr_default(p, RTR_BGP_DBL_NH_TRIGGER_DELAY_NON_CRITICAL);
    g->synchronization = rtr_default(p, RTR_BGP_BOOL_SYNCHRONIZATION);
    g->multipath_threshold = rtr_default(p, RTR_BGP_INT_MAX_PATHS);
    g->admin_weight_ebgp = rtr_default(p, RTR_BGP_INT_ADMIN_DISTANCE_EBGP);
    g->admin_weight_ibgp = rtr_default(p, RTR_BGP_INT_ADMIN_DISTANCE_IBGP);
    // Only Junos takes the local distance from the defaults. Any other type gets -1 here, even
    // though Rtr_BGP_Instance_Create reads the same default for every type into distance.local.
    g->admin_weight_local = p == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS ? rtr_default(p, RTR_BGP_INT_DISTANCE_LOCAL) : -1;
    g->auto_summary = rtr_default(p, RTR_BGP_BOOL_AUTO_SUMMARY);
    g->client_to_client = rtr_default(p, RTR_BGP_BOOL_CLIENT_TO_CLIENT);
    g->scan_period = rtr_default(p, RTR_BGP_INT_SCAN_INTERVAL);
    // This starts at -1 for every type, unlike the field of the same name in the global
    // properties, which takes a vendor default.
    g->default_info_originate = -1;
    return g;
}

void Rtr_BGP_Global_AF_Props_Destroy(RtrT_BGP_Global_AF_Properties *g) noexcept {
    FIN("Rtr_BGP_Global_AF_Props_Destroy (gaf_ptr)");
    if (!g) return;
    // The dampening settings are embedded, so their policy name list has to be released separately
    // before the record is freed.
    rtr_text_list_destroy(&g->dampening.route_policy_lptr);
    rtr_list_destroy_clear<RtrT_BGP_Network>(&g->network_lptr, Rtr_BGP_Network_Destroy);
    rtr_list_destroy_clear<RtrT_Prefix_Admin_Weight>(&g->admin_weight_lptr, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_Addr_Aggregation>(&g->aggregate_lptr, Rtr_BGP_Addr_Aggregation_Destroy);
    rtr_record_destroy_clear(&g->redist_ptr, Rtr_Redistribution_Destroy);
    prg_mem_free(g->further_name);
    prg_mem_free(g->nh_route_policy);
    prg_mem_free(g->allocate_label);
    prg_mem_free(g->retain_route_target);
    prg_mem_free(g);
}

RtrT_BGP_Routing_Instance *Rtr_BGP_Routing_Instance_Create(void) noexcept {
    FIN("Rtr_BGP_Routing_Instance_Create ()");
    // This record comes from the plain allocator and gets no defaults. The name and global
    // properties are attached by the caller, and the instance then owns both: its destroyer frees
    // them.
    return rtr_plain_alloc<RtrT_BGP_Routing_Instance>();
}

void Rtr_BGP_Routing_Instance_Destroy(RtrT_BGP_Routing_Instance *ri) noexcept {
    FIN("Rtr_BGP_Routing_Instance_Destroy (ri_ptr)");
    if (!ri) return;
    prg_mem_free(ri->name);
    Rtr_BGP_Global_Props_Destroy(ri->global_props_ptr);
    prg_mem_free(ri);
}

RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_by_address_access(RtrT_BGP *bgp, const char *addr_str) noexcept {
    if (!bgp) return nullptr;
    // The text is parsed once, before the search, and neighbours are compared by address value, so
    // the spelling of addr_str does not matter as long as it parses to the same value.
    RtrT_Address_Value address = Rtr_Address_String_To_Value(addr_str);
    return rtr_list_find<RtrT_BGP_Neighbor>(bgp->neighbor_lptr, [&](RtrT_BGP_Neighbor *nb) { return nb->address == address; });
}

RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_by_peer_group_access(RtrT_BGP *bgp, const char *peer_group) noexcept {
    if (!bgp || !peer_group) return nullptr;
    return rtr_list_find<RtrT_BGP_Neighbor>(bgp->neighbor_lptr, [&](RtrT_BGP_Neighbor *nb) {
        // Neighbours without a peer group have a NULL name, which strcmp cannot take, so the
        // pointer is tested first. Several neighbours may share a group, and only one is returned.
        return nb->peer_group_name && std::strcmp(nb->peer_group_name, peer_group) == 0;
    });
}

/* ---- the stand-alone BGP instance ---- */

RtrT_BGP_Instance *Rtr_BGP_Instance_Create(RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    // Unlike the device record, an instance gets its lists and redistribution record up front, so
    // code filling it in can append without creating them.
    FIN("Rtr_BGP_Instance_Create (vendor_os)");
    RtrT_BGP_Instance *in = rtr_pool_alloc<RtrT_BGP_Instance>();
    if (!in) return nullptr;
    in->further_flag_1 = rtr_default(p, RTR_BGP_BOOL_INSTANCE_FURTHER_FLAG_1);
    in->local_preference = rtr_default(p, RTR_BGP_INT_LOCAL_PREFERENCE);
    in->default_metric = rtr_default(p, RTR_BGP_INT_DEFAULT_METRIC);
    in->max_paths = rtr_default(p, RTR_BGP_INT_MAX_PATHS);
    in->further_flag_2 = rtr_default(p, RTR_BGP_BOOL_INSTANCE_FURTHER_FLAG_2);
    in->autosummary = rtr_default(p, RTR_BGP_BOOL_AUTO_SUMMARY);
    in->synchronization = rtr_default(p, RTR_BGP_BOOL_SYNCHRONIZATION);
    in->compare_med = rtr_default(p, RTR_BGP_BOOL_ALWAYS_COMPARE_MED);
    in->med_confed = rtr_default(p, RTR_BGP_BOOL_MED_CONFED);
    in->deterministic_med = 0;
    in->compare_router_id = rtr_default(p, RTR_BGP_BOOL_COMPARE_ROUTER_ID);
    in->ignore_as_path = rtr_default(p, RTR_BGP_BOOL_IGNORE_AS_PATH);
    in->further_best_path_flag = rtr_default(p, RTR_BGP_BOOL_FURTHER_BEST_PATH_FLAG);
    in->missing_med_as_best = rtr_default(p, RTR_BGP_BOOL_MISSING_MED_AS_WORST);
    in->network_lptr = prg_list_create();
    in->peer_group_lptr = prg_list_create();
    // This also sets up the import and export policy lists inside the embedded properties, which
    // the closing check below includes, so it has to run before that.
    rtr_BGP_properties_initialize(&in->props, p);
    in->route_reflector_lptr = prg_list_create();
    in->confederation.id = rtr_default(p, RTR_BGP_INT_CONFEDERATION_ID);
    in->confederation.peer_lptr = prg_list_create();
    in->fast_fallover = rtr_default(p, RTR_BGP_BOOL_FAST_FALLOVER);
    in->redist_default = rtr_default(p, RTR_BGP_BOOL_REDISTRIBUTE_INTERNAL);
    in->redist_ptr = Rtr_Redistribution_Create();
    in->admin_distance_ebgp = rtr_default(p, RTR_BGP_INT_ADMIN_DISTANCE_EBGP);
    in->admin_distance_ibgp = rtr_default(p, RTR_BGP_INT_ADMIN_DISTANCE_IBGP);
    in->admin_weight_lptr = prg_list_create();
    in->aggregate_lptr = prg_list_create();
    in->default_info_originate = rtr_default(p, RTR_BGP_BOOL_DEFAULT_ORIGINATE);
    in->further_int_1 = rtr_default(p, RTR_BGP_INT_FURTHER_INT_1);
    in->further_int_2 = rtr_default(p, RTR_BGP_INT_FURTHER_INT_2);
    in->further_int_3 = 0;
    // As in the address family properties, -1 marks each dampening number as not configured.
    in->dampening.half_life = -1;
    in->dampening.reuse = -1;
    in->dampening.suppress = -1;
    in->dampening.max_suppress_time = -1;
    in->distance.external = rtr_default(p, RTR_BGP_INT_DISTANCE_EXTERNAL);
    in->distance.internal = rtr_default(p, RTR_BGP_INT_DISTANCE_INTERNAL);
    in->distance.local = rtr_default(p, RTR_BGP_INT_DISTANCE_LOCAL);
    // All nine allocations made above are named here. Since Rtr_BGP_Instance_Destroy is handed
    // over as the clean-up, it has to cope with an instance in which some of them are missing.
    return rtr_create_done(in, Rtr_BGP_Instance_Destroy, in->network_lptr, in->peer_group_lptr, in->props.import_policy_lptr,
                           in->props.export_policy_lptr, in->route_reflector_lptr, in->confederation.peer_lptr, in->redist_ptr,
                           in->admin_weight_lptr, in->aggregate_lptr);
}

void Rtr_BGP_Instance_Destroy(RtrT_BGP_Instance *in) noexcept {
    FIN("Rtr_BGP_Instance_Destroy (instance)");
    if (!in) return;
    rtr_list_destroy_clear<RtrT_BGP_Network>(&in->network_lptr, Rtr_BGP_Network_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_Peer_Group>(&in->peer_group_lptr, Rtr_BGP_Peergroup_Destroy);
    // The properties are part of the instance, so only their contents are released; freeing the
    // properties themselves would hit the middle of the instance's memory.
    rtr_BGP_properties_contents_free(&in->props);
    rtr_list_destroy_clear<RtrT_BGP_Route_Reflector>(&in->route_reflector_lptr, Rtr_BGP_Route_Reflector_Destroy);
    rtr_text_list_destroy(&in->confederation.peer_lptr);
    rtr_record_destroy_clear(&in->redist_ptr, Rtr_Redistribution_Destroy);
    rtr_list_destroy_clear<RtrT_Prefix_Admin_Weight>(&in->admin_weight_lptr, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_Addr_Aggregation>(&in->aggregate_lptr, Rtr_BGP_Addr_Aggregation_Destroy);
    prg_mem_free(in->vrf_name);
    rtr_text_list_destroy(&in->dampening.route_policy_lptr);
    prg_mem_free(in);
}

void Rtr_BGP_VRF_Instance_Name_Set(RtrT_BGP_Instance *in, const char *name) noexcept {
    FIN("Rtr_BGP_VRF_Instance_Name_Set (instance, name)");
    // The destroyer frees vrf_name, so the field must hold a copy of its own. Set it through here
    // rather than storing a borrowed pointer.
    if (in) rtr_text_replace_unless_equal(&in->vrf_name, name);
}

// The record stays owned by the instance and is destroyed with it, so callers may change it but
// not free it.
RtrT_Redistribution *Rtr_BGP_Instance_Redistribution_Get(RtrT_BGP_Instance *in) noexcept { return in ? in->redist_ptr : nullptr; }

RtrT_BGP_Peer_Group *Rtr_BGP_Peergroup_By_Name_Get(RtrT_BGP_Instance *in, const char *name,
                                                   RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Peergroup_By_Name_Get (instance, name, vendor_os)");
    if (!in) return nullptr;
    // This search runs from the tail, so of several groups with one name the last wins: with A, B,
    // A it finds index 2, where Rtr_BGP_Instance_Peergroup_by_name_access finds index 0.
    int32_t i = rtr_bgp_peer_group_index(in->peer_group_lptr, name, true, false);
    if (i >= 0) return rtr_list_at<RtrT_BGP_Peer_Group>(in->peer_group_lptr, i);
    // Nothing matched, so a group is made, and p matters only on this path. A NULL name never
    // matches, so every such call adds another unnamed group.
    RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_Create(p);
    if (!pg) return nullptr;
    if (name) Rtr_BGP_Peergroup_Name_Set(pg, name);
    // Comparing the requested name with the stored one lets a failed name copy be caught before
    // the group joins the list; otherwise a nameless group would stay there, not to be found by
    // its name.
    pg = rtr_create_done(pg, Rtr_BGP_Peergroup_Destroy, rtr_copied(name, pg->name));
    return rtr_list_append(&in->peer_group_lptr, pg, Rtr_BGP_Peergroup_Destroy);
}

RtrT_BGP_Peer_Group *Rtr_BGP_Instance_Peergroup_by_name_access(RtrT_BGP_Instance *in, const char *name) noexcept {
    if (!in || !name) return nullptr;
    int32_t i = rtr_bgp_peer_group_index(in->peer_group_lptr, name, false, false);
    // A miss gives index -1, which is passed straight on; this relies on rtr_list_at returning
    // NULL for a position outside the list.
    return rtr_list_at<RtrT_BGP_Peer_Group>(in->peer_group_lptr, i);
}

RtrT_BGP_Peer_Group *Rtr_BGP_Instance_Peer_Group_by_neighbor_address_access(RtrT_BGP_Instance *in,
                                                                            const char *addr_str) noexcept {
    if (!in) return nullptr;
    return rtr_list_find<RtrT_BGP_Peer_Group>(in->peer_group_lptr, [&](RtrT_BGP_Peer_Group *pg) {
        // The result is the group that holds the neighbour, not the neighbour itself. Each group
        // does its own lookup from the address text.
        return Rtr_BGP_Peergroup_Neighbor_by_address_access(pg, addr_str) != nullptr;
    });
}

void Rtr_BGP_Instance_Destroy_Peer_Group(RtrT_BGP_Instance *in, const char *name) noexcept {
    FIN("Rtr_BGP_Instance_Destroy_Peer_Group (instance, name)");
    if (!in) return;
    // The search starts at the head, and here a NULL name does match: it selects the first group
    // without a name. With groups A, B, A and the name A, index 0 goes and the later A remains.
    int32_t i = rtr_bgp_peer_group_index(in->peer_group_lptr, name, false, true);
    // The group is unlinked before it is destroyed, so the list never holds a pointer to freed
    // memory.
    if (i >= 0) Rtr_BGP_Peergroup_Destroy(static_cast<RtrT_BGP_Peer_Group *>(prg_list_remove(in->peer_group_lptr, i)));
}

void rtr_BGP_instance_neighbor_by_address_remove(RtrT_BGP_Instance *in, const char *addr_str) noexcept {
    FIN("rtr_BGP_instance_neighbor_by_address_remove (instance, addr_str)");
    if (!in) return;
    RtrT_Address_Value address = Rtr_Address_String_To_Value(addr_str);
    for (RtrT_BGP_Peer_Group *pg : rtr_list_of<RtrT_BGP_Peer_Group>(in->peer_group_lptr)) {
        if (!pg) continue;
        // The position is looked up rather than the neighbour itself, because unlinking it from
        // the group's list needs the index.
        const int32_t at = rtr_list_find_pos<const RtrT_BGP_Neighbor>(
            pg->neighbor_lptr, [address](const RtrT_BGP_Neighbor *nb) { return nb->address == address; });
        if (at >= 0) {
            Rtr_BGP_Neighbor_Destroy(rtr_list_take<RtrT_BGP_Neighbor>(pg->neighbor_lptr, at));
            // At most one neighbour is removed per call. The same address in a later group stays,
            // and the group that lost its neighbour is kept even if it is now empty.
            return;
        }
    }
}

RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Refl_Cluster_ID_Get(RtrT_BGP_Instance *in, const char *cluster_id) noexcept {
    // A NULL id returns at once and does not select a reflector without a cluster id; such
    // reflectors are also skipped before strcmp.
    if (!in || !cluster_id) return nullptr;
    return rtr_list_find<RtrT_BGP_Route_Reflector>(in->route_reflector_lptr, [&](RtrT_BGP_Route_Reflector *rr) {
        return rr->cluster_id && std::strcmp(rr->cluster_id, cluster_id) == 0;
    });
}

RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Refl_Group_Get(RtrT_BGP_Instance *in, const char *group) noexcept {
    if (!in || !group) return nullptr;
    // This searches the same reflector list by group name instead of cluster id, and reflectors
    // without a group name are passed over.
    return rtr_list_find<RtrT_BGP_Route_Reflector>(in->route_reflector_lptr, [&](RtrT_BGP_Route_Reflector *rr) {
        return rr->group_name && std::strcmp(rr->group_name, group) == 0;
    });
}
