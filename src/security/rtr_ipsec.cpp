/* IPsec records: the root, IKE and IPsec proposals, IKE policies with certificates, dynamic and
 * static crypto map sets, maps and manual keying. */
#include "security/rtr_ipsec.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

// Manages the lifetime of a device's IPsec records, which form a tree under one root: global
// settings, proposals, policies, and map sets that own maps, which in turn may own manual keying.
// Creates hand out zeroed records and then overwrite the fields for which zero would be a wrong
// default. Destroys run from the root downwards, each record releasing its texts, lists and
// children before itself. Since records refer to proposals by name and not by pointer, releasing
// one branch leaves no dangling pointer in another. The lookup by name is the one function here
// that changes an existing list's order.
RTR_POOL(RtrT_IPSec_Security, 4);
RTR_POOL(RtrT_IPSec_IKE_Proposal, 4);
RTR_POOL(RtrT_IPSec_IPSec_Proposal, 4);
RTR_POOL(RtrT_IPSec_IKE_Policy, 4);
RTR_POOL(RtrT_IPSec_Dynamic_Map_Set, 4);
RTR_POOL(RtrT_IPSec_Security_Association, 4);
RTR_POOL(RtrT_IPSec_Map, 4);
RTR_POOL(RtrT_IPSec_Manual_Map_Properties, 4);
RTR_POOL(RtrT_IPSec_Manual_Map_Direction_Properties, 4);

namespace {

// Has no exported counterpart: properties are released through the map that holds them, so they
// must be attached to a map to be freed by this family.
void rtr_ipsec_manual_props_destroy(RtrT_IPSec_Manual_Map_Properties *props) noexcept {
    if (!props) return;
    rtr_list_destroy_with<RtrT_IPSec_Manual_Map_Direction_Properties>(props->directions,
                                                                      Rtr_IPSec_Manual_Map_Direction_Properties_Destroy);
    prg_mem_free(props);
}

} // namespace

extern "C" {

RtrT_IPSec_Security *Rtr_IPSec_Security_Create(void) noexcept {
    FIN("Rtr_IPSec_Security_Create ()");
    auto *root = rtr_pool_alloc<RtrT_IPSec_Security>();
    if (!root) return nullptr;
    // Nonzero defaults matter here because 0 has its own meaning: an ike_status of 0 would say IKE
    // is disabled, and an identity of 0 would select the hostname.
    root->ike_status = 1;
    // For the interval and the two lifetimes, -1 marks unset, so a zero left by the pool would
    // look like a configured value. The lists and global records stay null until a caller supplies
    // them.
    root->keepalive_interval = -1;
    root->identity = 1;
    root->sa_lifetime_timed = -1;
    root->sa_lifetime_volume = -1;
    return root;
}

void Rtr_IPSec_Security_Destroy(RtrT_IPSec_Security *ipsec_security_ptr) noexcept {
    FIN("Rtr_IPSec_Security_Destroy (ipsec_security_ptr)");
    RtrT_IPSec_Security *root = ipsec_security_ptr;
    if (!root) return;
    // The global settings reuse the proposal type, so the same destroy serves them and the list
    // elements. It ignores null, which covers a root that never received global settings.
    Rtr_IPSec_IKE_Proposal_Destroy(root->ike_global);
    rtr_list_destroy_with<RtrT_IPSec_IKE_Proposal>(root->ike_proposals, Rtr_IPSec_IKE_Proposal_Destroy);
    rtr_list_destroy_with<RtrT_IPSec_IKE_Policy>(root->ike_policies, Rtr_IPSec_IKE_Policy_Destroy);
    prg_mem_free(root->certification_authority);
    Rtr_IPSec_IPSec_Proposal_Destroy(root->ipsec_global);
    rtr_list_destroy_with<RtrT_IPSec_IPSec_Proposal>(root->ipsec_proposals, Rtr_IPSec_IPSec_Proposal_Destroy);
    rtr_list_destroy_with<RtrT_IPSec_Dynamic_Map_Set>(root->dyn_map_sets, Rtr_IPSec_Dynamic_Map_Set_Destroy);
    rtr_list_destroy_with<RtrT_IPSec_Security_Association>(root->sas, Rtr_IPSec_Security_Association_Destroy);
    prg_mem_free(root);
}

RtrT_IPSec_IKE_Proposal *Rtr_IPSec_IKE_Proposal_Create(void) noexcept {
    FIN("Rtr_IPSec_IKE_Proposal_Create ()");
    auto *proposal = rtr_pool_alloc<RtrT_IPSec_IKE_Proposal>();
    if (!proposal) return nullptr;
    // Zero already means unset for the algorithm and group codes, but the lifetime uses -1, so it
    // is the one field that needs setting.
    proposal->lifetime = -1;
    return proposal;
}

void Rtr_IPSec_IKE_Proposal_Destroy(RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept {
    if (!ike_proposal_ptr) return;
    prg_mem_free(ike_proposal_ptr->name);
    prg_mem_free(ike_proposal_ptr);
}

RtrT_IPSec_IPSec_Proposal *Rtr_IPSec_IPSec_Proposal_Create(void) noexcept {
    FIN("Rtr_IPSec_IPSec_Proposal_Create ()");
    auto *proposal = rtr_pool_alloc<RtrT_IPSec_IPSec_Proposal>();
    if (!proposal) return nullptr;
    proposal->lifetime = -1;
    return proposal;
}

void Rtr_IPSec_IPSec_Proposal_Destroy(RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept {
    if (!ipsec_proposal_ptr) return;
    prg_mem_free(ipsec_proposal_ptr->name);
    prg_mem_free(ipsec_proposal_ptr);
}

// Scans from the head and returns the first match, which stays owned by the list, so the caller
// must not destroy it. Because a hit is moved to the tail, repeated lookups step through
// duplicates: with A1, B, A2, where both A records share a name, the first call returns A1 and
// leaves B, A2, A1, and the next returns A2.
RtrT_IPSec_IPSec_Proposal *Rtr_IPSec_IPSec_Proposal_By_Name_Access(RtrT_IPSec_Security *ipsec_ptr, const char *name) noexcept {
    FIN("Rtr_IPSec_IPSec_Proposal_By_Name_Access (ipsec_ptr, name)");
    if (!ipsec_ptr || !ipsec_ptr->ipsec_proposals || !name) return nullptr;
    PrgT_List *list = ipsec_ptr->ipsec_proposals;
    // Reading the size once is enough, because the list changes just before the function returns.
    const int32_t n = prg_list_size(list);
    for (int32_t pos = 0; pos < n; ++pos) {
        auto *proposal = rtr_list_at<RtrT_IPSec_IPSec_Proposal>(list, pos);
        /* A proposal without a name never matches. */
        if (proposal && proposal->name && std::strcmp(proposal->name, name) == 0) {
            // Removal must come before insertion, or the list would briefly hold the record twice.
            // Positions after pos shift down by one, so code that walks this list by index must
            // not call the lookup inside its loop.
            prg_list_remove(list, pos);
            prg_list_insert(list, proposal, PRGC_LISTPOS_TAIL);
            return proposal;
        }
    }
    return nullptr;
}

RtrT_IPSec_IKE_Policy *Rtr_IPSec_IKE_Policy_Create(void) noexcept {
    FIN("Rtr_IPSec_IKE_Policy_Create ()");
    return rtr_pool_alloc<RtrT_IPSec_IKE_Policy>();
}

void Rtr_IPSec_IKE_Policy_Destroy(RtrT_IPSec_IKE_Policy *ike_policy_ptr) noexcept {
    if (!ike_policy_ptr) return;
    prg_mem_free(ike_policy_ptr->peer_name);
    prg_mem_free(ike_policy_ptr->auth_key);
    // The names are plain texts owned by the policy, so they go with the list; the proposals they
    // refer to belong to the root and are untouched.
    prg_list_destroy(ike_policy_ptr->proposal_names, 1);
    Rtr_IPSec_IKE_Policy_Certificates_Destroy(ike_policy_ptr->certificates);
    prg_mem_free(ike_policy_ptr);
}

RtrT_IPSec_IKE_Policy_Certificates *Rtr_IPSec_IKE_Policy_Certificates_Create(void) noexcept {
    FIN("Rtr_IPSec_IKE_Policy_Certificates_Create ()");
    void *record = prg_mem_alloc(sizeof(RtrT_IPSec_IKE_Policy_Certificates));
    // This record comes from the plain allocator and not from a pool, so it has to be cleared
    // here. Without that, the destroy would free four indeterminate pointers.
    if (record) std::memset(record, 0, sizeof(RtrT_IPSec_IKE_Policy_Certificates));
    return static_cast<RtrT_IPSec_IKE_Policy_Certificates *>(record);
}

void Rtr_IPSec_IKE_Policy_Certificates_Destroy(RtrT_IPSec_IKE_Policy_Certificates *certificates_ptr) noexcept {
    if (!certificates_ptr) return;
    prg_mem_free(certificates_ptr->certificate_id);
    prg_mem_free(certificates_ptr->certificate_hash);
    prg_mem_free(certificates_ptr->peer_ca_id);
    prg_mem_free(certificates_ptr->peer_ca_hash);
    prg_mem_free(certificates_ptr);
}

// The maps list starts out null, so a caller must attach one before appending maps.
RtrT_IPSec_Dynamic_Map_Set *Rtr_IPSec_Dynamic_Map_Set_Create(void) noexcept {
    FIN("Rtr_IPSec_Dynamic_Map_Set_Create ()");
    return rtr_pool_alloc<RtrT_IPSec_Dynamic_Map_Set>();
}

void Rtr_IPSec_Dynamic_Map_Set_Destroy(RtrT_IPSec_Dynamic_Map_Set *dynamic_map_ptr) noexcept {
    if (!dynamic_map_ptr) return;
    prg_mem_free(dynamic_map_ptr->name);
    // Dynamic and static sets hold the same map type and share its destroy, so a map must belong
    // to one set at most, or it would be freed twice.
    rtr_list_destroy_with<RtrT_IPSec_Map>(dynamic_map_ptr->maps, Rtr_IPSec_Map_Destroy);
    prg_mem_free(dynamic_map_ptr);
}

RtrT_IPSec_Security_Association *Rtr_IPSec_Security_Association_Create(void) noexcept {
    FIN("Rtr_IPSec_Security_Association_Create ()");
    return rtr_pool_alloc<RtrT_IPSec_Security_Association>();
}

void Rtr_IPSec_Security_Association_Destroy(RtrT_IPSec_Security_Association *sa_ptr) noexcept {
    if (!sa_ptr) return;
    prg_mem_free(sa_ptr->name);
    prg_mem_free(sa_ptr->local_address);
    rtr_list_destroy_with<RtrT_IPSec_Map>(sa_ptr->maps, Rtr_IPSec_Map_Destroy);
    prg_mem_free(sa_ptr);
}

RtrT_IPSec_Map *Rtr_IPSec_Map_Create(void) noexcept {
    FIN("Rtr_IPSec_Map_Create ()");
    auto *map = rtr_pool_alloc<RtrT_IPSec_Map>();
    if (!map) return nullptr;
    // Sequence number and lifetimes use -1 for unset. The type stays 0, which means manual keying,
    // so a caller building an IKE map must set it to 1.
    map->sequence_number = -1;
    map->lifetime_timed = -1;
    map->lifetime_volume = -1;
    return map;
}

void Rtr_IPSec_Map_Destroy(RtrT_IPSec_Map *ipsec_map_ptr) noexcept {
    if (!ipsec_map_ptr) return;
    prg_list_destroy(ipsec_map_ptr->peers, 1);
    prg_list_destroy(ipsec_map_ptr->proposal_names, 1);
    // This is the map's own copy of a name; the dynamic set it refers to is released separately by
    // the root.
    prg_mem_free(ipsec_map_ptr->dyn_map_set_name);
    rtr_ipsec_manual_props_destroy(ipsec_map_ptr->manual_props);
    prg_mem_free(ipsec_map_ptr->access_list);
    prg_mem_free(ipsec_map_ptr);
}

RtrT_IPSec_Manual_Map_Properties *Rtr_IPSec_Manual_Map_Properties_Create(void) noexcept {
    FIN("Rtr_IPSec_Manual_Map_Properties_Create ()");
    auto *props = rtr_pool_alloc<RtrT_IPSec_Manual_Map_Properties>();
    if (!props) return nullptr;
    // Unlike the map and set creates, this one attaches its list, so directions can be appended
    // straight away.
    props->directions = prg_list_create();
    return props;
}

RtrT_IPSec_Manual_Map_Direction_Properties *Rtr_IPSec_Manual_Map_Direction_Properties_Create(void) noexcept {
    FIN("Rtr_IPSec_Manual_Map_Direction_Properties_Create ()");
    auto *props = rtr_pool_alloc<RtrT_IPSec_Manual_Map_Direction_Properties>();
    if (!props) return nullptr;
    // An spi of 0 would read as configured, hence -1. The direction stays 0, which means inbound,
    // so outbound or both must be set explicitly.
    props->spi = -1;
    return props;
}

// Also used as the element callback when a map's manual properties are released, so a direction
// already appended to a list must not be passed here directly.
void Rtr_IPSec_Manual_Map_Direction_Properties_Destroy(RtrT_IPSec_Manual_Map_Direction_Properties *map_dir_props_ptr) noexcept {
    if (!map_dir_props_ptr) return;
    prg_mem_free(map_dir_props_ptr->auth_key);
    prg_mem_free(map_dir_props_ptr->encr_key);
    prg_mem_free(map_dir_props_ptr);
}

} // extern "C"
