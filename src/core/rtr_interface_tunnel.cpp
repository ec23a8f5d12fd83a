/* Tunnel parameters of tunnel interfaces: create, destroy, source name, multipoint destinations. */
#include "core/rtr_interface_tunnel.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

// Manages the tunnel settings record from creation to release, including the source name and the
// list of multipoint destinations. The record comes from a pool and owns its texts and lists, so
// releasing it releases them too. The destination list does not exist until the first destination
// is added, so readers must expect NULL there.
RTR_POOL(RtrT_Interface_Tunnel_Params, 16);

namespace {

// Frees both texts before the record that points to them.
void rtr_tunnel_multipoint_dest_destroy(RtrT_Interface_Tunnel_Multipoint_Dest *dest) {
    if (!dest) return;
    prg_mem_free(dest->physical_address_str);
    prg_mem_free(dest->tunnel_address_str);
    prg_mem_free(dest);
}

} // namespace

RtrT_Interface_Tunnel_Params *Rtr_Interface_Tunnel_Params_Create(void) noexcept {
    FIN("Rtr_Interface_Tunnel_Params_Create ()");
    RtrT_Interface_Tunnel_Params *params = rtr_pool_alloc<RtrT_Interface_Tunnel_Params>();
    if (!params) return nullptr;
    // Key and lifetime use -1 for "unset", so that 0 remains distinct from a missing value.
    params->gre_key = -1;
    params->ttl = -1;
    return params;
}

void Rtr_Interface_Tunnel_Params_Destroy(RtrT_Interface_Tunnel_Params *tunnel_params_ptr) noexcept {
    FIN("Rtr_Interface_Tunnel_Params_Destroy (tunnel_params_ptr)");
    if (!tunnel_params_ptr) return;
    prg_mem_free(tunnel_params_ptr->src_intf_name);
    prg_mem_free(tunnel_params_ptr->reserved_text);
    prg_list_destroy(tunnel_params_ptr->passenger_proto_lptr, 1);
    prg_mem_free(tunnel_params_ptr->vrf_name);
    // Each destination owns two texts, so it needs its own destroy function; the passenger list
    // holds bare texts and needs none.
    rtr_list_destroy_with<RtrT_Interface_Tunnel_Multipoint_Dest>(tunnel_params_ptr->multipoint_dest_lptr,
                                                                 rtr_tunnel_multipoint_dest_destroy);
    prg_mem_free(tunnel_params_ptr);
}

void Rtr_Interface_Tunnel_Src_Intf_Name_Set(RtrT_Interface_Tunnel_Params *tunnel_params_ptr, const char *intf_name) noexcept {
    FIN("Rtr_Interface_Tunnel_Src_Intf_Name_Set (tunnel_params_ptr, intf_name)");
    if (!tunnel_params_ptr || !intf_name) return;
    // A name differing only in case keeps the first spelling: "loopback0" does not replace
    // "Loopback0", and pointers from the getter stay valid.
    if (rtr_string_match_nonempty(tunnel_params_ptr->src_intf_name, intf_name)) return;
    rtr_text_set(&tunnel_params_ptr->src_intf_name, intf_name);
}

char *Rtr_Interface_Tunnel_Src_Intf_Name_Get(const RtrT_Interface_Tunnel_Params *tunnel_params_ptr) noexcept {
    // The text stays owned by the record, so callers must not free it.
    return tunnel_params_ptr ? tunnel_params_ptr->src_intf_name : nullptr;
}

RtrT_Interface_Tunnel_Multipoint_Dest *Rtr_Interface_Tunnel_Multipoint_Dest_Add(RtrT_Interface_Tunnel_Params *tunnel_params_ptr,
                                                                                const char *tunnel_address_str,
                                                                                const char *physical_address_str) noexcept {
    FIN("Rtr_Interface_Tunnel_Multipoint_Dest_Add (tunnel_params_ptr, tunnel_address_str, physical_address_str)");
    if (!tunnel_params_ptr || !tunnel_address_str || !physical_address_str) return nullptr;
    if (!tunnel_params_ptr->multipoint_dest_lptr) tunnel_params_ptr->multipoint_dest_lptr = prg_list_create();
    if (!tunnel_params_ptr->multipoint_dest_lptr) return nullptr;
    auto *dest =
        static_cast<RtrT_Interface_Tunnel_Multipoint_Dest *>(prg_mem_alloc(sizeof(RtrT_Interface_Tunnel_Multipoint_Dest)));
    if (!dest) return nullptr;
    dest->tunnel_address_str = prg_string_copy(tunnel_address_str);
    dest->physical_address_str = prg_string_copy(physical_address_str);
    // Destinations keep the order of the calls. Duplicates are not looked for, so adding the same
    // pair twice gives two entries.
    prg_list_insert(tunnel_params_ptr->multipoint_dest_lptr, dest, PRGC_LISTPOS_TAIL);
    // The list keeps ownership; the returned record lives until the parameters are destroyed.
    return dest;
}
