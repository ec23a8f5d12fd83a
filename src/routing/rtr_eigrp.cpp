/* EIGRP records: processes, instances, networks, neighbours, summaries of interface AS entries and
 * offset lists (of instances and of interfaces), with their lookups and current-element removals. */
#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

// Creates, fills, searches and destroys a tree of EIGRP records in which a process owns instances
// and an instance owns its networks, neighbours, offset lists and further lists. Lookups take a
// partly filled record as the key and compare only its identifying members. The removals named
// Curr work on the tail of a list, so they depend on what was appended or moved there last.
// Records unlinked by a lookup pass to the caller, while those still linked are freed along with
// their parent.
RTR_POOL(RtrT_EIGRP_Process, 1);
RTR_POOL(RtrT_EIGRP_Instance, 1);
RTR_POOL(RtrT_EIGRP_Network, 4);
RTR_POOL(RtrT_EIGRP_Summary_Info, 4);
RTR_POOL(RtrT_EIGRP_Neighbor, 4);
RTR_POOL(RtrT_EIGRP_Offset_List, 4);

namespace {

/* A zero-filled text of `length` plus one byte from the instance string category. */
char *rtr_EIGRP_instance_string_alloc(size_t length) noexcept {
    // Callers copy only the characters and leave the last byte alone, so the terminator depends on
    // the zero fill.
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_EIGRP_Instance>(), length + 1));
}

/* Networks and summaries match on address and on a mask text present in both, ignoring case. */
template <typename T>
bool rtr_eigrp_network_matches(const T *elem, const T *key) noexcept {
    return elem && elem->address == key->address && rtr_string_match_nonempty(elem->mask_text, key->mask_text);
}

/* Position of the first element from the head that matches the key; -1 when none. */
template <typename T>
int32_t rtr_eigrp_network_find(const PrgT_List *list, const T *key) noexcept {
    if (!list || !key) return -1;
    int32_t pos = 0;
    for (const T *elem : rtr_list_of<const T>(list)) {
        if (rtr_eigrp_network_matches(elem, key)) return pos;
        // Counted for a NULL element too, so that the result remains a true list position for the
        // later take or remove.
        ++pos;
    }
    return -1;
}

/* Offset-list replacement: the old entry leaves, the key is appended in its place. */
RtrT_EIGRP_Offset_List *rtr_eigrp_offset_list_replace(PrgT_List *list, RtrT_EIGRP_Offset_List *key) noexcept {
    // A key without an access list cannot be compared, so it is turned away before the search and
    // the list stays unchanged.
    if (!list || !key || !key->access_list) return nullptr;
    const int32_t pos = rtr_list_find_pos<RtrT_EIGRP_Offset_List>(list, [key](const RtrT_EIGRP_Offset_List *elem) {
        // Direction and access-list name identify an entry, and the name is compared with case,
        // unlike the mask texts above. Elements without a name are skipped before strcmp would
        // read them. Other members are not compared, so a key with different settings still
        // replaces its counterpart.
        return elem->access_list && elem->direction == key->direction && std::strcmp(elem->access_list, key->access_list) == 0;
    });
    RtrT_EIGRP_Offset_List *elem = rtr_list_take<RtrT_EIGRP_Offset_List>(list, pos);
    // From A, B, C a key matching B leaves A, C, key, and the old B is returned. The list now owns
    // the key, and the caller holds the old entry, which the list's teardown no longer reaches.
    // Without a taken entry the key is not inserted and stays with the caller.
    if (elem) prg_list_insert(list, key, PRGC_LISTPOS_TAIL);
    return elem;
}

template <typename T>
void rtr_eigrp_curr_remove_destroy(PrgT_List *list, void (*destroy)(T *)) noexcept {
    // The current element is the tail. The size test keeps an empty list from reaching the removal
    // and the destroyer.
    if (prg_list_size(list) > 0) destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
}

} // namespace

/* ---- Create / Destroy ---- */

RtrT_EIGRP_Process *Rtr_EIGRP_Process_Create(void) noexcept {
    FIN("Rtr_EIGRP_Process_Create ()");
    RtrT_EIGRP_Process *process = rtr_pool_alloc<RtrT_EIGRP_Process>();
    if (!process) return nullptr;
    process->instances = prg_list_create();
    return rtr_create_done(process, Rtr_EIGRP_Process_Destroy, process->instances);
}

void Rtr_EIGRP_Process_Destroy(RtrT_EIGRP_Process *process) noexcept {
    FIN("Rtr_EIGRP_Process_Destroy (process)");
    if (!process) return;
    // Instances are destroyed before the process record because the list that leads to them is
    // stored in it.
    rtr_list_destroy_with<RtrT_EIGRP_Instance>(process->instances, Rtr_EIGRP_Instance_Destroy);
    prg_mem_free(process);
}

RtrT_EIGRP_Instance *Rtr_EIGRP_Instance_Create(void) noexcept {
    FIN("Rtr_EIGRP_Instance_Create ()");
    RtrT_EIGRP_Instance *in = rtr_pool_alloc<RtrT_EIGRP_Instance>();
    if (!in) return nullptr;
    // The members set by hand are those that must start with something other than what the pool
    // gives, plus the lists and the redistribution record.
    in->auto_summary = 1;
    in->variance = 1;
    in->default_metric = {0, -1.0, -1.0, -1.0, -1.0, -1.0};
    // 90 and 170 are the usual EIGRP administrative distances for internal and external routes.
    in->default_internal_distance = 90;
    in->default_external_distance = 170;
    // K1 and K3 are the only weights set here; with the others at zero, the EIGRP composite metric
    // depends on bandwidth and delay alone.
    in->k1 = 1;
    in->k3 = 1;
    in->traffic_share = 1;
    in->networks = prg_list_create();
    in->neighbors = prg_list_create();
    in->passive_interfaces = prg_list_create();
    in->reserved_lptr = prg_list_create();
    in->offset_lists = prg_list_create();
    in->active_time = -1;
    in->maximum_paths = 4;
    in->maximum_hops = 100;
    in->redistribution = Rtr_Redistribution_IGRP_Create();
    in->prefix_admin_weights = prg_list_create();
    in->afi = 1;
    in->safi = 2;
    in->redistribution_limit = {0, 0, 0, 0, 15, 5, 3};
    in->named_interfaces = prg_list_create();
    // Every sub-object created above is passed on with the destroyer. A new one has to be added
    // both here and in Rtr_EIGRP_Instance_Destroy.
    return rtr_create_done(in, Rtr_EIGRP_Instance_Destroy, in->networks, in->neighbors, in->passive_interfaces, in->reserved_lptr,
                           in->offset_lists, in->redistribution, in->prefix_admin_weights, in->named_interfaces);
}

void Rtr_EIGRP_Instance_Destroy(RtrT_EIGRP_Instance *instance) noexcept {
    FIN("Rtr_EIGRP_Instance_Destroy (instance)");
    if (!instance) return;
    // These three lists are released without a destroyer for their elements, so they suit only
    // elements that own no further memory. The lists below hold records with owned members and
    // need one.
    prg_list_destroy(instance->passive_interfaces, 1);
    prg_list_destroy(instance->named_interfaces, 1);
    prg_list_destroy(instance->reserved_lptr, 1);
    rtr_list_destroy_with<RtrT_EIGRP_Network>(instance->networks, Rtr_EIGRP_Network_Destroy);
    rtr_list_destroy_with<RtrT_EIGRP_Neighbor>(instance->neighbors, Rtr_EIGRP_Neighbor_Destroy);
    rtr_list_destroy_with<RtrT_EIGRP_Offset_List>(instance->offset_lists, Rtr_EIGRP_Offset_List_Destroy);
    Rtr_Redistribution_IGRP_Destroy(instance->redistribution);
    prg_mem_free(instance->send_filter);
    prg_mem_free(instance->receive_filter);
    rtr_list_destroy_with<RtrT_Prefix_Admin_Weight>(instance->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    prg_mem_free(instance->vrf_name);
    prg_mem_free(instance);
}

RtrT_EIGRP_Network *Rtr_EIGRP_Network_Create(void) noexcept {
    FIN("Rtr_EIGRP_Network_Create ()");
    return rtr_pool_alloc<RtrT_EIGRP_Network>();
}

void Rtr_EIGRP_Network_Destroy(RtrT_EIGRP_Network *network) noexcept {
    if (!network) return;
    // The two mask texts are freed separately, so they must be separate allocations even when they
    // read the same.
    prg_mem_free(network->mask_text);
    prg_mem_free(network->display_mask_text);
    prg_mem_free(network);
}

RtrT_EIGRP_Summary_Info *Rtr_EIGRP_Summary_Info_Create(void) noexcept {
    FIN("Rtr_EIGRP_Summary_Info_Create ()");
    return rtr_pool_alloc<RtrT_EIGRP_Summary_Info>();
}

void Rtr_EIGRP_Summary_Info_Destroy(RtrT_EIGRP_Summary_Info *summary) noexcept {
    if (!summary) return;
    // The summary owns both texts, so the caller must not keep or free what it stored there; one
    // buffer set in both members would be freed twice.
    prg_mem_free(summary->mask_text);
    prg_mem_free(summary->display_mask_text);
    prg_mem_free(summary);
}

RtrT_EIGRP_Neighbor *Rtr_EIGRP_Neighbor_Create(void) noexcept {
    FIN("Rtr_EIGRP_Neighbor_Create ()");
    return rtr_pool_alloc<RtrT_EIGRP_Neighbor>();
}

void Rtr_EIGRP_Neighbor_Destroy(RtrT_EIGRP_Neighbor *neighbor) noexcept {
    if (!neighbor) return;
    prg_mem_free(neighbor->interface_name);
    prg_mem_free(neighbor);
}

RtrT_EIGRP_Offset_List *Rtr_EIGRP_Offset_List_Create(void) noexcept {
    FIN("Rtr_EIGRP_Offset_List_Create ()");
    return rtr_pool_alloc<RtrT_EIGRP_Offset_List>();
}

/* ---- setters ---- */

void Rtr_EIGRP_Router_Id_Set(RtrT_EIGRP_Instance *instance, const char *router_id_str) noexcept {
    FIN("Rtr_EIGRP_Router_Id_Set (instance, router_id_str)");
    if (!instance || !router_id_str || instance->router_id_set) return;
    instance->router_id = Rtr_Address_String_To_Value(router_id_str);
    instance->router_id_set = 1;
}

// An equal name keeps the stored buffer. Passing NULL does not clear the name.
void Rtr_EIGRP_VRF_Instance_Name_Set(RtrT_EIGRP_Instance *instance, const char *vrf_name) noexcept {
    if (!instance || !vrf_name) return;
    rtr_text_replace_unless_equal_with(&instance->vrf_name, vrf_name, [](const char *t) {
        char *copy = rtr_EIGRP_instance_string_alloc(std::strlen(t));
        if (copy) std::memcpy(copy, t, std::strlen(t));
        return copy;
    });
}

void Rtr_EIGRP_Neighbor_Interface_Set(RtrT_EIGRP_Neighbor *neighbor, const char *interface_name) noexcept {
    if (!neighbor || !interface_name) return;
    // The copy comes from the neighbour's own pool category, not from the instance string category
    // used for VRF names.
    rtr_text_replace_unless_equal_with(&neighbor->interface_name, interface_name,
                                       [](const char *t) { return rtr_pool_string<RtrT_EIGRP_Neighbor>(t); });
}

/* ---- lookups ---- */

RtrT_EIGRP_Network *Rtr_EIGRP_Network_Access(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                             const RtrT_EIGRP_Network *eigrp_network_ptr) noexcept {
    return Rtr_EIGRP_Network_Access_Core(eigrp_instance_ptr, eigrp_network_ptr, 0);
}

// With remove at 0 the network stays in the instance, which goes on owning it; with any other
// value it is unlinked and the caller must destroy it. A NULL key needs no test here, since the
// search answers -1 for it.
RtrT_EIGRP_Network *Rtr_EIGRP_Network_Access_Core(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                  const RtrT_EIGRP_Network *eigrp_network_ptr, VosT_Boolean remove) noexcept {
    if (!eigrp_instance_ptr) return nullptr;
    const int32_t pos = rtr_eigrp_network_find(eigrp_instance_ptr->networks, eigrp_network_ptr);
    if (pos < 0) return nullptr;
    return rtr_list_take<RtrT_EIGRP_Network>(eigrp_instance_ptr->networks, pos, remove != 0);
}

void Rtr_EIGRP_Network_Matching_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                               const RtrT_EIGRP_Network *eigrp_network_ptr) noexcept {
    // When nothing matches, the lookup returns NULL and the destroyer ignores it, so a miss leaves
    // the instance as it was.
    Rtr_EIGRP_Network_Destroy(Rtr_EIGRP_Network_Access_Core(eigrp_instance_ptr, eigrp_network_ptr, 1));
}

void Rtr_EIGRP_Network_Curr_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr) noexcept {
    if (eigrp_instance_ptr) rtr_eigrp_curr_remove_destroy(eigrp_instance_ptr->networks, Rtr_EIGRP_Network_Destroy);
}

// A lookup that reorders the list: finding A in A, B, C leaves B, C, A. Positions noted earlier no
// longer hold, and it must not be called while walking the same list. The summary stays owned by
// the AS entry.
RtrT_EIGRP_Summary_Info *Rtr_EIGRP_Summary_Info_Access(RtrT_Interface_EIGRP_AS *eigrp_as_ptr,
                                                       const RtrT_EIGRP_Summary_Info *summary_ptr) noexcept {
    if (!eigrp_as_ptr) return nullptr;
    const int32_t pos = rtr_eigrp_network_find(eigrp_as_ptr->summary_lptr, summary_ptr);
    if (pos < 0) return nullptr;
    /* Moved to the end so that the current-element removal acts on it next. */
    void *hit = prg_list_remove(eigrp_as_ptr->summary_lptr, pos);
    prg_list_insert(eigrp_as_ptr->summary_lptr, hit, PRGC_LISTPOS_TAIL);
    return static_cast<RtrT_EIGRP_Summary_Info *>(hit);
}

// Meant to follow a successful Rtr_EIGRP_Summary_Info_Access, which puts its hit at the tail.
// After a lookup that returned NULL, the tail is some other summary and this would destroy it, so
// check the result first.
void Rtr_EIGRP_Summary_Info_Curr_Remove_Destroy(RtrT_Interface_EIGRP_AS *eigrp_as_ptr) noexcept {
    if (eigrp_as_ptr) rtr_eigrp_curr_remove_destroy(eigrp_as_ptr->summary_lptr, Rtr_EIGRP_Summary_Info_Destroy);
}

// Despite the name, a hit changes the list: the key goes in and the old entry comes out. The key
// must therefore be a heap record the list can own, not a local variable.
RtrT_EIGRP_Offset_List *Rtr_EIGRP_Offset_List_Access(RtrT_EIGRP_Instance *eigrp_instance_ptr,
                                                     RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept {
    return eigrp_instance_ptr ? rtr_eigrp_offset_list_replace(eigrp_instance_ptr->offset_lists, offset_list_ptr) : nullptr;
}

RtrT_EIGRP_Offset_List *Rtr_EIGRP_Interface_Offset_List_Access(RtrT_Interface_EIGRP *eigrp_intf_ptr,
                                                               RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept {
    return eigrp_intf_ptr ? rtr_eigrp_offset_list_replace(eigrp_intf_ptr->offset_list_lptr, offset_list_ptr) : nullptr;
}

// Right after a successful Rtr_EIGRP_Offset_List_Access the tail is the key just inserted, so this
// destroys the key and not the entry that was returned.
void Rtr_EIGRP_Offset_List_Curr_Remove_Destroy(RtrT_EIGRP_Instance *eigrp_instance_ptr) noexcept {
    if (eigrp_instance_ptr) rtr_eigrp_curr_remove_destroy(eigrp_instance_ptr->offset_lists, Rtr_EIGRP_Offset_List_Destroy);
}

// Interface counterpart working on offset_list_lptr; the instance's own offset lists are not
// affected.
void Rtr_EIGRP_Interface_Offset_List_Curr_Remove_Destroy(RtrT_Interface_EIGRP *eigrp_intf_ptr) noexcept {
    if (eigrp_intf_ptr) rtr_eigrp_curr_remove_destroy(eigrp_intf_ptr->offset_list_lptr, Rtr_EIGRP_Offset_List_Destroy);
}
