/* The device MSDP record family. */
#include "multicast/rtr_mc_msdp.h"

#include <cstring>

#include "core/rtr_description_protocols.h"
#include "multicast/rtr_mc_internal.h"
#include "vos.h"

// Builds, finds and tears down a device's MSDP record with its peers, filters and default peers.
// The Get functions create what is absent, the Create functions start from pool memory and write
// only the defaults that differ from zero, and the Destroy functions release what a record owns
// before the record itself. Peers are reached by name through the record's peer list, which owns
// them.
RTR_POOL(RtrT_MC_MSDP, 16);
RTR_POOL(RtrT_MC_MSDP_Peer, 16);
RTR_POOL(RtrT_MC_MSDP_Peer_Message_Filter, 16);
RTR_POOL(RtrT_MC_MSDP_Redist_Filter, 16);
RTR_POOL(RtrT_MC_MSDP_Default_Peer, 16);

extern "C" {

RtrT_MC_MSDP *Rtr_MC_MSDP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    // The same vendor code serves both levels, so it also picks the defaults of a parent multicast
    // record made on the way. A null description or a failed parent gives null.
    RtrT_MC *mc = rtr_desc_ptr ? Rtr_Description_MC_Get(rtr_desc_ptr, vendor) : nullptr;
    return mc ? rtr_record_get_or_create(&mc->msdp_ptr, [&] { return Rtr_MC_MSDP_Create(vendor); }) : nullptr;
}

RtrT_MC_MSDP *Rtr_MC_MSDP_Create(DciT_Vendor vendor) noexcept {
    FIN("Rtr_MC_MSDP_Create (vendor)");
    auto *m = rtr_pool_alloc<RtrT_MC_MSDP>();
    if (!m) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        m->status = 1;
        // The Junos code sets the limit to 25000 and the threshold 1000 below it. The other known
        // code gets -2.0 for both, meaning neither applies; an unknown code keeps 0.0, which does
        // not carry that meaning.
        m->active_source_limit = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 25000.0 : -2.0;
        m->active_source_threshold = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 24000.0 : -2.0;
    }
    return m;
}

void Rtr_MC_MSDP_Destroy(RtrT_MC_MSDP *m) noexcept {
    FIN("Rtr_MC_MSDP_Destroy (msdp_ptr)");
    if (!m) return;
    // Everything the record points to is released before the record, since its fields are the way
    // to reach those blocks. A new owning field needs its release added here.
    prg_mem_free(m->local_address_str);
    Rtr_MC_MSDP_Redist_Filter_Destroy(m->redist_filter_ptr);
    rtr_list_destroy_with<RtrT_MC_MSDP_Peer>(m->peer_lptr, Rtr_MC_MSDP_Peer_Destroy);
    rtr_list_destroy_with<RtrT_MC_MSDP_Default_Peer>(m->default_peer_lptr, Rtr_MC_MSDP_Default_Peer_Destroy);
    rtr_texts_free({m->originator_interface_str, m->border_interface_str});
    rtr_text_list_destroy(&m->import_policy_lptr);
    rtr_text_list_destroy(&m->export_policy_lptr);
    prg_mem_free(m);
}

RtrT_MC_MSDP_Redist_Filter *Rtr_MC_MSDP_Redist_Filter_Get(RtrT_MC_MSDP *msdp_ptr) noexcept {
    return msdp_ptr ? rtr_record_get_or_create(&msdp_ptr->redist_filter_ptr, Rtr_MC_MSDP_Redist_Filter_Create) : nullptr;
}

RtrT_MC_MSDP_Redist_Filter *Rtr_MC_MSDP_Redist_Filter_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_MC_MSDP_Redist_Filter>();
}

void Rtr_MC_MSDP_Redist_Filter_Destroy(RtrT_MC_MSDP_Redist_Filter *f) noexcept {
    if (!f) return;
    rtr_texts_free({f->source_acl_str, f->source_as_path_str, f->source_route_map_str});
    prg_mem_free(f);
}

RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Access_By_Name(RtrT_MC_MSDP *msdp_ptr, const char *name) noexcept {
    if (!msdp_ptr || !name) return nullptr;
    // Null elements and unnamed peers are skipped before strcmp, which needs two valid strings.
    for (RtrT_MC_MSDP_Peer *p : rtr_list_of<RtrT_MC_MSDP_Peer>(msdp_ptr->peer_lptr))
        if (p && p->name_address_str && std::strcmp(p->name_address_str, name) == 0) return p;
    return nullptr;
}

RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Get_By_Name(RtrT_MC_MSDP *msdp_ptr, const char *name, DciT_Vendor vendor) noexcept {
    if (!msdp_ptr || !name) return nullptr;
    // The vendor code matters only on a miss; an existing peer comes back with the settings it
    // already has.
    if (RtrT_MC_MSDP_Peer *p = Rtr_MC_MSDP_Peer_Access_By_Name(msdp_ptr, name)) return p;
    RtrT_MC_MSDP_Peer *p = Rtr_MC_MSDP_Peer_Create(vendor);
    if (!p) return nullptr;
    // The peer needs its own copy because Rtr_MC_MSDP_Peer_Destroy frees this field; the caller's
    // text stays the caller's.
    p->name_address_str = prg_string_copy(name);
    p = rtr_create_done(p, Rtr_MC_MSDP_Peer_Destroy, p->name_address_str);
    return rtr_list_append(&msdp_ptr->peer_lptr, p, Rtr_MC_MSDP_Peer_Destroy);
}

RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Create(DciT_Vendor vendor) noexcept {
    auto *p = rtr_pool_alloc<RtrT_MC_MSDP_Peer>();
    if (!p) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        p->status = 1;
        p->remote_as = -1;
        p->active_source_limit = -2.0;
    }
    return p;
}

void Rtr_MC_MSDP_Peer_Destroy(RtrT_MC_MSDP_Peer *p) noexcept {
    if (!p) return;
    rtr_texts_free({p->name_address_str, p->local_address_str});
    // Rtr_MC_MSDP_Peer_Create attaches no message filter, so this pointer is often null, which the
    // filter's destroyer accepts.
    Rtr_MC_MSDP_Peer_Message_Filter_Destroy(p->message_filter_ptr);
    rtr_texts_free({p->sa_request_filter_acl_str, p->mesh_group_str, p->peer_group_str});
    rtr_text_list_destroy(&p->import_policy_lptr);
    rtr_text_list_destroy(&p->export_policy_lptr);
    prg_mem_free(p->description_str);
    prg_mem_free(p);
}

RtrT_MC_MSDP_Peer_Message_Filter *Rtr_MC_MSDP_Peer_Message_Filter_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_MC_MSDP_Peer_Message_Filter>();
}

void Rtr_MC_MSDP_Peer_Message_Filter_Destroy(RtrT_MC_MSDP_Peer_Message_Filter *f) noexcept {
    if (!f) return;
    rtr_texts_free({f->group_acl_in_str, f->group_route_map_in_str, f->rp_acl_in_str, f->rp_route_map_in_str,
                    f->group_acl_out_str, f->group_route_map_out_str, f->rp_acl_out_str, f->rp_route_map_out_str});
    prg_mem_free(f);
}

RtrT_MC_MSDP_Default_Peer *Rtr_MC_MSDP_Default_Peer_Create(void) noexcept { return rtr_pool_alloc<RtrT_MC_MSDP_Default_Peer>(); }

void Rtr_MC_MSDP_Default_Peer_Destroy(RtrT_MC_MSDP_Default_Peer *p) noexcept {
    if (!p) return;
    rtr_texts_free({p->name_address_str, p->prefix_list_str});
    prg_mem_free(p);
}

} // extern "C"
