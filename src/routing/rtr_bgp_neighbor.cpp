/* BGP neighbours, peer groups and the groups record (templates or AF/session/neighbour groups). */
#include "routing/rtr_bgp_internal.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

/* Index of the first (from the head) or last (from the tail) neighbour with `address`; -1 when
 * none. */
int32_t rtr_bgp_neighbor_index(const PrgT_List *list, RtrT_Address_Value address, bool from_tail) noexcept {
    // The loop counts k upward in both directions and only the mapping to i differs: with three
    // entries, a search from the tail visits 2, 1, 0. The result is a real list position either
    // way, so callers can pass it straight to rtr_list_at.
    int32_t n = prg_list_size(list);
    for (int32_t k = 0; k < n; ++k) {
        int32_t i = from_tail ? n - 1 - k : k;
        const RtrT_BGP_Neighbor *nb = rtr_list_at<const RtrT_BGP_Neighbor>(list, i);
        // Empty slots are passed over. With duplicates the direction decides: for addresses A, B,
        // A a search from the head gives 0 and one from the tail gives 2.
        if (nb && nb->address == address) return i;
    }
    return -1;
}

/* Same triple (af, type, VRF): two absent VRF names match, absent and present do not. */
bool rtr_bgp_af_key_equal(const RtrT_BGP_AF_Properties *a, const RtrT_BGP_AF_Properties *b) noexcept {
    if (a->af != b->af || a->af_type != b->af_type) return false;
    // Reached with at least one name absent, so the result is true only when both are. This also
    // keeps null away from strcmp below. An empty name counts as present and so differs from an
    // absent one.
    if (!a->vrf_name || !b->vrf_name) return !a->vrf_name && !b->vrf_name;
    return std::strcmp(a->vrf_name, b->vrf_name) == 0;
}

} // namespace

// The address set here is only the table's default; Rtr_BGP_Neighbor_By_Address_Get overwrites it
// with the real one. The properties are embedded in the neighbour, so they are initialised in
// place rather than allocated.
RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Neighbor_Create (vendor_os)");
    RtrT_BGP_Neighbor *nb = rtr_pool_alloc<RtrT_BGP_Neighbor>();
    if (!nb) return nullptr;
    nb->address = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_BGP_INT_NEIGHBOR_ADDRESS));
    nb->remote_as = rtr_default(vendor_os, RTR_BGP_INT_REMOTE_AS);
    rtr_BGP_neighbor_properties_initialize(&nb->props, vendor_os);
    return nb;
}

// The embedded properties lose their contents but are not freed themselves, since they are part of
// the neighbour's own memory. The peer-group name and password belong to the neighbour, outside
// those properties, and need their own release.
void Rtr_BGP_Neighbor_Destroy(RtrT_BGP_Neighbor *neighbor_ptr) noexcept {
    FIN("Rtr_BGP_Neighbor_Destroy (neighbor_ptr)");
    if (!neighbor_ptr) return;
    rtr_BGP_neighbor_properties_contents_free(&neighbor_ptr->props);
    prg_mem_free(neighbor_ptr->peer_group_name);
    prg_mem_free(neighbor_ptr->password);
    prg_mem_free(neighbor_ptr);
}

// The text is drawn from the peer-group string category although it is stored in a neighbour. A
// null text is passed on to the replace call, unlike in Rtr_BGP_Peergroup_Name_Set, which ignores
// it.
void Rtr_BGP_Neighbor_Description_Set(RtrT_BGP_Neighbor *neighbor_ptr, const char *text) noexcept {
    FIN("Rtr_BGP_Neighbor_Description_Set (neighbor_ptr, text)");
    if (neighbor_ptr) rtr_text_replace_unless_equal_in<RtrT_BGP_Peer_Group>(&neighbor_ptr->props.description, text);
}

// Overrides the vendor default that rtr_BGP_neighbor_properties_initialize stored. It affects the
// neighbour-level flag only, not the as_override of the address-family entries.
void Rtr_BGP_Neighbor_AS_Override_Enable(RtrT_BGP_Neighbor *neighbor_ptr) noexcept {
    if (neighbor_ptr) neighbor_ptr->props.as_override = 1;
}

// The list pointer arrives by value, so the clearing reaches only the local copy. A caller that
// keeps its record must reset its own pointer; Rtr_BGP_Peergroup_Destroy needs no reset because it
// frees the record right after.
void rtr_peergroup_neighbor_list_destroy(PrgT_List *neighbor_lptr) noexcept {
    rtr_list_destroy_clear<RtrT_BGP_Neighbor>(&neighbor_lptr, Rtr_BGP_Neighbor_Destroy);
}

// Finds or creates: a null result means no peer group or a failed creation, never just "not
// found". The search runs from the tail, so with duplicate addresses the latest entry wins. The
// vendor profile matters only when a neighbour is created; an existing one is returned unchanged.
RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_By_Address_Get(RtrT_BGP_Peer_Group *pg_ptr, const char *addr_str,
                                                   RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Neighbor_By_Address_Get (pg_ptr, addr_str, vendor_os)");
    if (!pg_ptr) return nullptr;
    RtrT_Address_Value address = Rtr_Address_String_To_Value(addr_str);
    int32_t i = rtr_bgp_neighbor_index(pg_ptr->neighbor_lptr, address, true);
    if (i >= 0) return rtr_list_at<RtrT_BGP_Neighbor>(pg_ptr->neighbor_lptr, i);
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(vendor_os);
    if (!nb) return nullptr;
    // Must be set before the neighbour is handed out, because the address is the search key:
    // without it, the next call for the same address would add a second neighbour.
    nb->address = address;
    // The destroy function goes along so that a neighbour which cannot be appended can be released
    // instead of being lost.
    return rtr_list_append(&pg_ptr->neighbor_lptr, nb, Rtr_BGP_Neighbor_Destroy);
}

// Pure lookup that creates nothing. It searches from the head, so with duplicate addresses it
// returns the first entry where Rtr_BGP_Neighbor_By_Address_Get returns the last.
RtrT_BGP_Neighbor *Rtr_BGP_Peergroup_Neighbor_by_address_access(RtrT_BGP_Peer_Group *pg_ptr, const char *addr_str) noexcept {
    if (!pg_ptr) return nullptr;
    int32_t i = rtr_bgp_neighbor_index(pg_ptr->neighbor_lptr, Rtr_Address_String_To_Value(addr_str), false);
    // On a miss the index is -1 and goes to rtr_list_at unchecked, so the null result for "not
    // found" depends on how that helper treats a negative position.
    return rtr_list_at<RtrT_BGP_Neighbor>(pg_ptr->neighbor_lptr, i);
}

// The key is an ordinary address-family record of which only the family, the type and the VRF name
// are read. A caller can fill in just those three fields; the other settings play no part in the
// match.
RtrT_BGP_AF_Properties *rtr_BGP_neighbor_af_props_access(RtrT_BGP_Neighbor_Properties *props_ptr,
                                                         const RtrT_BGP_AF_Properties *key_ptr) noexcept {
    if (!props_ptr || !key_ptr) return nullptr;
    for (RtrT_BGP_AF_Properties *af : rtr_list_of<RtrT_BGP_AF_Properties>(props_ptr->af_props_lptr))
        if (af && rtr_bgp_af_key_equal(af, key_ptr)) return af;
    return nullptr;
}

// Three lists have to exist in a finished peer group: the two policy lists made by
// rtr_BGP_properties_initialize, which cannot report a failure itself, and the neighbour list made
// here.
RtrT_BGP_Peer_Group *Rtr_BGP_Peergroup_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Peergroup_Create (vendor_os)");
    RtrT_BGP_Peer_Group *pg = rtr_pool_alloc<RtrT_BGP_Peer_Group>();
    if (!pg) return nullptr;
    pg->group_setting = rtr_default(vendor_os, RTR_BGP_INT_GROUP_SETTING);
    rtr_BGP_properties_initialize(&pg->props, vendor_os);
    pg->neighbor_lptr = prg_list_create();
    pg->group_flag = rtr_default(vendor_os, RTR_BGP_BOOL_GROUP_FLAG);
    // Receives all three lists together with the destroy function, so a group with a missing list
    // can be torn down in one place. A list added to this record as a required one belongs in this
    // call too.
    return rtr_create_done(pg, Rtr_BGP_Peergroup_Destroy, pg->props.import_policy_lptr, pg->props.export_policy_lptr,
                           pg->neighbor_lptr);
}

// A null name leaves the current one in place, so a name cannot be removed through this call.
void Rtr_BGP_Peergroup_Name_Set(RtrT_BGP_Peer_Group *pg_ptr, const char *name) noexcept {
    FIN("Rtr_BGP_Peergroup_Name_Set (pg_ptr, name)");
    if (pg_ptr && name) rtr_text_replace_unless_equal_in<RtrT_BGP_Peer_Group>(&pg_ptr->name, name);
}

void Rtr_BGP_Peergroup_Description_Set(RtrT_BGP_Peer_Group *pg_ptr, const char *text) noexcept {
    FIN("Rtr_BGP_Peergroup_Description_Set (pg_ptr, text)");
    if (pg_ptr) rtr_text_replace_unless_equal_in<RtrT_BGP_Peer_Group>(&pg_ptr->description, text);
}

// The properties are embedded, so only their contents are released. The neighbours belong to the
// group and go with it: pointers obtained from the two address lookups are dead afterwards.
void Rtr_BGP_Peergroup_Destroy(RtrT_BGP_Peer_Group *pg_ptr) noexcept {
    FIN("Rtr_BGP_Peergroup_Destroy (pg_ptr)");
    if (!pg_ptr) return;
    prg_mem_free(pg_ptr->name);
    prg_mem_free(pg_ptr->description);
    rtr_BGP_properties_contents_free(&pg_ptr->props);
    rtr_peergroup_neighbor_list_destroy(pg_ptr->neighbor_lptr);
    prg_mem_free(pg_ptr);
}

char *rtr_BGP_peergroup_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Peer_Group>(length); }

// Makes no lists. The group lists are left as the pool delivers them, and the destroy function
// relies on unused ones being null.
RtrT_BGP_Groups *Rtr_BGP_Groups_Create(void) noexcept {
    FIN("Rtr_BGP_Groups_Create ()");
    return rtr_pool_alloc<RtrT_BGP_Groups>();
}

// Each list holds a different record type, so it must be paired with that type's own destroy
// function; a mix-up would free the wrong fields.
void Rtr_BGP_Groups_Destroy(RtrT_BGP_Groups *groups_ptr) noexcept {
    FIN("Rtr_BGP_Groups_Destroy (groups_ptr)");
    if (!groups_ptr) return;
    rtr_list_destroy_clear<RtrT_BGP_AF_Group>(&groups_ptr->af_group_lptr, Rtr_BGP_AF_Group_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_Session_Group>(&groups_ptr->session_group_lptr, Rtr_BGP_Session_Group_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_Neighbor_Group>(&groups_ptr->neighbor_group_lptr, Rtr_BGP_Neighbor_Group_Destroy);
    prg_mem_free(groups_ptr);
}

// This and the two creators below take no vendor profile and attach no property records. The
// caller creates those with the profile and hangs them in, and the group then owns them.
RtrT_BGP_AF_Group *Rtr_BGP_AF_Group_Create(void) noexcept {
    FIN("Rtr_BGP_AF_Group_Create ()");
    return rtr_pool_alloc<RtrT_BGP_AF_Group>();
}
RtrT_BGP_Session_Group *Rtr_BGP_Session_Group_Create(void) noexcept {
    FIN("Rtr_BGP_Session_Group_Create ()");
    return rtr_pool_alloc<RtrT_BGP_Session_Group>();
}
RtrT_BGP_Neighbor_Group *Rtr_BGP_Neighbor_Group_Create(void) noexcept {
    FIN("Rtr_BGP_Neighbor_Group_Create ()");
    return rtr_pool_alloc<RtrT_BGP_Neighbor_Group>();
}

void Rtr_BGP_AF_Group_Destroy(RtrT_BGP_AF_Group *group_ptr) noexcept {
    FIN("Rtr_BGP_AF_Group_Destroy (group_ptr)");
    if (!group_ptr) return;
    prg_mem_free(group_ptr->name);
    // The properties are a separate allocation here and may be absent; the called function ignores
    // null.
    Rtr_BGP_AF_Properties_Destroy(group_ptr->af_props_ptr);
    prg_mem_free(group_ptr);
}

void Rtr_BGP_Session_Group_Destroy(RtrT_BGP_Session_Group *group_ptr) noexcept {
    FIN("Rtr_BGP_Session_Group_Destroy (group_ptr)");
    if (!group_ptr) return;
    prg_mem_free(group_ptr->name);
    Rtr_BGP_Session_Properties_Destroy(group_ptr->session_props_ptr);
    prg_mem_free(group_ptr);
}

// Unlike the other two group kinds, this one can hold both session and address-family settings,
// the latter as a list of records. Both property records released below may be absent, since their
// destroy functions accept null.
void Rtr_BGP_Neighbor_Group_Destroy(RtrT_BGP_Neighbor_Group *group_ptr) noexcept {
    FIN("Rtr_BGP_Neighbor_Group_Destroy (group_ptr)");
    if (!group_ptr) return;
    prg_mem_free(group_ptr->name);
    /* The group owns its address-family entries (nothing else holds them): released here. */
    rtr_list_destroy_clear<RtrT_BGP_AF_Properties>(&group_ptr->af_props_lptr, Rtr_BGP_AF_Properties_Destroy);
    prg_list_destroy(group_ptr->use_lptr, 1);
    Rtr_BGP_Session_Properties_Destroy(group_ptr->session_props_ptr);
    Rtr_Netscreen_BGP_Props_Destroy(group_ptr->netscreen_props_ptr);
    prg_mem_free(group_ptr);
}
