/* BGP networks, aggregates, route-reflector entries and confederation peers. */
#include "core/rtr_record.h"
#include "routing/rtr_bgp_internal.h"

#include "core/rtr_string.h"
#include "vos.h"

// Creates, finds and removes the entries of the BGP lists: networks, aggregates, route-reflector
// clients and confederation peers. For networks and aggregates an access call converts the address
// and mask texts to numbers and leaves the match at the list's tail, and the matching Curr_Remove
// call then destroys whatever stands at the tail. The tail is therefore the shared "current
// entry": a removal must directly follow a successful access, with nothing appended or looked up
// in between. Route-reflector clients and confederation peers are plain texts, compared as strings
// instead. Records start from vendor defaults where a table index exists for them.
RtrT_BGP_Network *Rtr_BGP_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Network_Create (vendor_os)");
    RtrT_BGP_Network *net = rtr_pool_alloc<RtrT_BGP_Network>();
    if (!net) return nullptr;
    net->network = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_BGP_INT_NETWORK_ADDRESS));
    net->mask = static_cast<uint32_t>(rtr_default(vendor_os, RTR_BGP_INT_NETWORK_MASK));
    net->weight = rtr_default(vendor_os, RTR_BGP_INT_NETWORK_WEIGHT);
    net->backdoor = rtr_default(vendor_os, RTR_BGP_BOOL_NETWORK_BACKDOOR);
    net->weight_configured = rtr_default(vendor_os, RTR_BGP_BOOL_NETWORK_WEIGHT_CONFIGURED);
    return net;
}

// Frees the one text released with a network and then the record. It does not unlink the record,
// so a network still in a list must be taken out first, as Rtr_BGP_Network_Curr_Remove does.
void Rtr_BGP_Network_Destroy(RtrT_BGP_Network *network_ptr) noexcept {
    FIN("Rtr_BGP_Network_Destroy (network_ptr)");
    if (!network_ptr) return;
    prg_mem_free(network_ptr->further_name);
    prg_mem_free(network_ptr);
}

RtrT_BGP_Network *Rtr_BGP_Network_Access(PrgT_List *network_lptr, const char *addr_str, const char *mask_str) noexcept {
    FIN("Rtr_BGP_Network_Access (network_lptr, addr_str, mask_str)");
    if (!network_lptr) return nullptr;
    RtrT_Address_Value address = Rtr_Address_String_To_Value(addr_str);
    /* A missing mask text is taken as "no mask given", like an empty one. */
    bool no_mask = !mask_str || !*mask_str;
    // The marker is compared like an ordinary mask value, so a network configured without a mask
    // is found only if its mask field holds this same constant.
    uint32_t mask = no_mask ? RTRC_BGP_NETWORK_NO_MASK : Rtr_Address_String_To_Value(mask_str);
    return rtr_list_find_to_tail<RtrT_BGP_Network>(
        network_lptr, [&](const RtrT_BGP_Network *net) { return net->network == address && net->mask == mask; });
}

// Removes the tail without checking which network it is. After a failed access the tail is an
// unrelated entry, so test the access result before calling this. An empty list is left as it is.
void Rtr_BGP_Network_Curr_Remove(PrgT_List *network_lptr) noexcept {
    FIN("Rtr_BGP_Network_Curr_Remove (network_lptr)");
    if (prg_list_size(network_lptr) > 0)
        Rtr_BGP_Network_Destroy(static_cast<RtrT_BGP_Network *>(prg_list_remove(network_lptr, PRGC_LISTPOS_TAIL)));
}

// The advertise mode is the only field given a vendor default here; the caller fills in the
// address and mask that the lookup compares.
RtrT_BGP_Addr_Aggregation *Rtr_BGP_Addr_Aggregation_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Addr_Aggregation_Create (vendor_os)");
    RtrT_BGP_Addr_Aggregation *aggr = rtr_pool_alloc<RtrT_BGP_Addr_Aggregation>();
    if (aggr) aggr->advertise_mode = rtr_default(vendor_os, RTR_BGP_INT_AGGREGATE_ADVERTISE_MODE);
    return aggr;
}

void Rtr_BGP_Addr_Aggregation_Destroy(RtrT_BGP_Addr_Aggregation *aggr_ptr) noexcept {
    FIN("Rtr_BGP_Addr_Aggregation_Destroy (aggr_ptr)");
    prg_mem_free(aggr_ptr);
}

// Works like the network lookup, except that the mask text is always converted: there is no
// special value for a missing mask. The aggregates hang off the global properties of the address
// family, so a family without them has nothing to find.
RtrT_BGP_Addr_Aggregation *Rtr_BGP_Addr_Aggregation_By_Addr_Access(RtrT_BGP_Address_Family *af_ptr, const char *addr_str,
                                                                   const char *mask_str) noexcept {
    FIN("Rtr_BGP_Addr_Aggregation_By_Addr_Access (af_ptr, addr_str, mask_str)");
    if (!af_ptr || !af_ptr->global_af_props_ptr) return nullptr;
    PrgT_List *list = af_ptr->global_af_props_ptr->aggregate_lptr;
    RtrT_Address_Value address = Rtr_Address_String_To_Value(addr_str);
    uint32_t mask = Rtr_Address_String_To_Value(mask_str);
    return rtr_list_find_to_tail<RtrT_BGP_Addr_Aggregation>(
        list, [&](const RtrT_BGP_Addr_Aggregation *aggr) { return aggr->address == address && aggr->mask == mask; });
}

void Rtr_BGP_Addr_Aggregation_Curr_Remove(RtrT_BGP_Address_Family *af_ptr) noexcept {
    FIN("Rtr_BGP_Addr_Aggregation_Curr_Remove (af_ptr)");
    if (!af_ptr || !af_ptr->global_af_props_ptr) return;
    PrgT_List *list = af_ptr->global_af_props_ptr->aggregate_lptr;
    if (prg_list_size(list) > 0)
        Rtr_BGP_Addr_Aggregation_Destroy(static_cast<RtrT_BGP_Addr_Aggregation *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
}

// The cluster ID is not assigned here and is set later through Rtr_BGP_Route_Refl_Cluster_ID_Set.
// That call and the destroy function both handle the old pointer, so the allocation has to deliver
// it as null.
RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Reflector_Entry_Create(const char *group_name,
                                                               RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Route_Reflector_Entry_Create (group_name, vendor_os)");
    RtrT_BGP_Route_Reflector *rr = rtr_plain_alloc<RtrT_BGP_Route_Reflector>();
    if (!rr) return nullptr;
    rr->group_name = prg_string_copy(group_name);
    rr->client_to_client = rtr_default(vendor_os, RTR_BGP_BOOL_CLIENT_TO_CLIENT);
    rr->client_lptr = prg_list_create();
    return rr;
}

char *rtr_BGP_instance_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Instance>(length); }

void Rtr_BGP_Route_Refl_Cluster_ID_Set(RtrT_BGP_Route_Reflector *rr_ptr, const char *cluster_id) noexcept {
    FIN("Rtr_BGP_Route_Refl_Cluster_ID_Set (rr_ptr, cluster_id)");
    /* The previous cluster ID is released rather than lost. */
    if (rr_ptr) rtr_text_replace_unless_equal_in<RtrT_BGP_Instance>(&rr_ptr->cluster_id, cluster_id);
}

// Appends without looking for duplicates; use Rtr_BGP_Route_Refl_Client_Add_Unique where a client
// may be given twice. The list pointer is passed by address, so the append may replace it.
void Rtr_BGP_Route_Refl_Client_Set(RtrT_BGP_Route_Reflector *rr_ptr, const char *client) noexcept {
    FIN("Rtr_BGP_Route_Refl_Client_Set (rr_ptr, client)");
    if (!rr_ptr || !client) return;
    rtr_text_list_append(&rr_ptr->client_lptr, client);
}

void Rtr_BGP_Route_Refl_Client_Add_Unique(RtrT_BGP_Route_Reflector *rr_ptr, const char *client) noexcept {
    FIN("Rtr_BGP_Route_Refl_Client_Add_Unique (rr_ptr, client)");
    if (!rr_ptr || !client) return;
    // The comparison is exact and case-sensitive, so two spellings of one address count as two
    // clients. Null entries are skipped because strcmp may not be given them.
    for (const char *c : rtr_list_of<const char>(rr_ptr->client_lptr))
        if (c && std::strcmp(c, client) == 0) return;
    Rtr_BGP_Route_Refl_Client_Set(rr_ptr, client);
}

void Rtr_BGP_Route_Reflector_Destroy(RtrT_BGP_Route_Reflector *rr_ptr) noexcept {
    FIN("Rtr_BGP_Route_Reflector_Destroy (rr_ptr)");
    if (!rr_ptr) return;
    prg_mem_free(rr_ptr->cluster_id);
    prg_mem_free(rr_ptr->group_name);
    prg_list_destroy(rr_ptr->client_lptr, 1);
    prg_mem_free(rr_ptr);
}

void Rtr_BGP_Confederation_Peers_Remove(RtrT_BGP_Confederation *confed_ptr, PrgT_List *peer_lptr) noexcept {
    FIN("Rtr_BGP_Confederation_Peers_Remove (confed_ptr, peer_lptr)");
    if (!confed_ptr || !confed_ptr->peer_lptr) return;
    // A null list means "remove all peers", whereas an empty list removes none. Callers must not
    // pass one for the other.
    if (!peer_lptr) {
        rtr_text_list_destroy(&confed_ptr->peer_lptr);
        return;
    }
    int32_t given = prg_list_size(peer_lptr);
    for (int32_t g = 0; g < given; ++g) {
        /* Read by position: the given list may be the one peers are removed from. */
        const char *text = rtr_list_at<const char>(peer_lptr, g);
        int32_t at = 0;
        // Each given text removes at most the first matching peer. With peers 65001, 65002, 65001
        // and the single text 65001, only position 0 goes and the last entry stays.
        for (const char *peer : rtr_list_of<const char>(confed_ptr->peer_lptr)) {
            if (rtr_string_match_possible_empty(peer, text)) {
                // The list hands back the removed text, which nothing else refers to afterwards,
                // so it is freed here. The counter `at` runs in step with the walk and gives the
                // position to remove.
                prg_mem_free(prg_list_remove(confed_ptr->peer_lptr, at));
                break; /* the walk ends with the list changed */
            }
            ++at;
        }
    }
}
