/* OSPF neighbours, network statements and VRF domain identifiers of an instance. */
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "routing/rtr_ospf_defaults.h"
#include "routing/rtr_ospf_instance.h"
#include "vos.h"

// Supplies the records an OSPF instance keeps on its lists: neighbours, network statements and VRF
// domain identifiers. The create functions allocate a record and, for the pooled types, fill it
// from the defaults of the given vendor-OS profile; linking it to a list is left to the caller.
// Lookups come in two kinds: those that take an instance move the hit to the tail of its list,
// while those that take a bare list keep the order and can unlink the hit.
RTR_POOL(RtrT_OSPF_Neighbor, 4);
RTR_POOL(RtrT_OSPF_Network, 4);
RTR_POOL(RtrT_OSPF_Actual_Network, 2);

namespace {

// Single search behind the Access, Remove and Access_Remove functions. All three keys must agree,
// so the same network and wildcard in area 0 and in area 1 are two different statements.
RtrT_OSPF_Actual_Network *actual_network_find(PrgT_List *lptr, RtrT_Address_Value network, RtrT_Address_Value wildcard,
                                              RtrT_Address_Value area_id, bool remove) noexcept {
    return rtr_list_find_unlink<RtrT_OSPF_Actual_Network>(
        lptr,
        [&](const RtrT_OSPF_Actual_Network *n) {
            return n->network == network && n->wildcard == wildcard && n->area_id == area_id;
        },
        remove);
}

} // namespace

extern "C" {

// Returns NULL when the pool has no record to give. interface_name is not assigned here, yet the
// destroy function frees it, so the record has to arrive zeroed.
RtrT_OSPF_Neighbor *Rtr_OSPF_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Neighbor_Create (vendor_os)");
    auto *neighbor = rtr_pool_alloc<RtrT_OSPF_Neighbor>();
    if (!neighbor) return nullptr;
    neighbor->address = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_NEIGHBOR_ADDRESS));
    neighbor->priority = rtr_default(vendor_os, RTR_OSPF_INT_NEIGHBOR_PRIORITY);
    neighbor->poll_interval = rtr_default(vendor_os, RTR_OSPF_DBL_NEIGHBOR_POLL_INTERVAL);
    neighbor->cost = rtr_default(vendor_os, RTR_OSPF_INT_NEIGHBOR_COST);
    neighbor->database_filter_all_out = rtr_default(vendor_os, RTR_OSPF_INT_NEIGHBOR_DATABASE_FILTER);
    return neighbor;
}

// The name goes first because it is reached through the record.
void Rtr_OSPF_Neighbor_Destroy(RtrT_OSPF_Neighbor *neighbor) noexcept {
    if (!neighbor) return;
    prg_mem_free(neighbor->interface_name);
    prg_mem_free(neighbor);
}

// A lookup changes the list order, so positions noted before the call no longer hold. With
// duplicates, repeated calls rotate through them: in A1, B, A2 a search for A returns A1 and
// leaves B, A2, A1, so the next one returns A2.
RtrT_OSPF_Neighbor *Rtr_OSPF_Neighbor_By_Addr_Access(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value neighbor_value) noexcept {
    if (!ospf_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_OSPF_Neighbor>(ospf_ptr->neighbors,
                                                     [&](const RtrT_OSPF_Neighbor *n) { return n->address == neighbor_value; });
}

RtrT_OSPF_Network *Rtr_OSPF_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *network = rtr_pool_alloc<RtrT_OSPF_Network>();
    if (!network) return nullptr;
    network->address = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_NETWORK_ADDRESS));
    network->wildcard = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_NETWORK_WILDCARD));
    return network;
}

RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *network = rtr_pool_alloc<RtrT_OSPF_Actual_Network>();
    if (!network) return nullptr;
    network->network = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_ACTUAL_NETWORK));
    network->wildcard = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_ACTUAL_NETWORK_WILDCARD));
    network->area_id = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_ACTUAL_NETWORK_AREA_ID));
    return network;
}

// The record holds three plain address values and owns nothing else, so one free is enough.
void Rtr_OSPF_Actual_Network_Destroy(RtrT_OSPF_Actual_Network *OSPF_actual_network_ptr) noexcept {
    prg_mem_free(OSPF_actual_network_ptr);
}

// The area is not a key here. A statement present in two areas is therefore returned alternately
// by successive calls, as each hit goes to the tail.
RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_By_Addr_Access(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value network_value,
                                                                 RtrT_Address_Value wildcard_value) noexcept {
    if (!ospf_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_OSPF_Actual_Network>(ospf_ptr->actual_networks, [&](const RtrT_OSPF_Actual_Network *n) {
        return n->network == network_value && n->wildcard == wildcard_value;
    });
}

RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Access(PrgT_List *lptr, RtrT_Address_Value network, RtrT_Address_Value wildcard,
                                                         RtrT_Address_Value area_id) noexcept {
    return actual_network_find(lptr, network, wildcard, area_id, false);
}

// The unlinked statement is no longer freed with the list; release it with
// Rtr_OSPF_Actual_Network_Destroy.
RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Remove(PrgT_List *lptr, RtrT_Address_Value network, RtrT_Address_Value wildcard,
                                                         RtrT_Address_Value area_id) noexcept {
    return actual_network_find(lptr, network, wildcard, area_id, true);
}

RtrT_OSPF_Actual_Network *Rtr_OSPF_Actual_Network_Access_Remove(PrgT_List *lptr, RtrT_Address_Value network,
                                                                RtrT_Address_Value wildcard, RtrT_Address_Value area_id,
                                                                int32_t remove) noexcept {
    return actual_network_find(lptr, network, wildcard, area_id, remove != 0);
}

RtrT_OSPF_VRF_Domain_Id *Rtr_OSPF_VRF_Domain_Id_Create(void) noexcept {
    auto *domain_id = rtr_plain_alloc<RtrT_OSPF_VRF_Domain_Id>();
    // Zero would read as a configured "no", so the not-configured state has to be written
    // explicitly.
    if (domain_id) domain_id->secondary = -1;
    return domain_id;
}

void Rtr_OSPF_VRF_Domain_Id_Destroy(RtrT_OSPF_VRF_Domain_Id *domain_id_ptr) noexcept {
    if (!domain_id_ptr) return;
    prg_mem_free(domain_id_ptr->type);
    prg_mem_free(domain_id_ptr->value);
    prg_mem_free(domain_id_ptr);
}

} // extern "C"
