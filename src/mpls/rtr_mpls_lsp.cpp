/* Label-switched paths and their sub-records: configured paths, fast-reroute detour
 * constraints, backup bandwidth, policing and operational route entries. */
#include <cstring>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "mpls/rtr_mpls_instance.h"
#include "vos.h"

// Manages the life of label-switched paths and the records they own, and gives the plugins
// setters, getters and lookups for them. An LSP starts with an empty path list; detour, backup
// bandwidth, policing and route records are created separately and attached to its fields, after
// which destroying the LSP releases them too. Setters ignore null arguments, so they cannot be
// used to clear a text. The path functions treat the tail of the list as the current path, which
// ties the lookup by priority to the removal that follows it.
RTR_POOL(RtrT_MPLS_LSP, 16);
RTR_POOL(RtrT_MPLS_LSP_Path, 16);
RTR_POOL(RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params, 16);
RTR_POOL(RtrT_LSP_Route_Data, 16);

// Stands outside the extern "C" block but keeps C linkage from its declaration in the header. The
// class-based bandwidth list needs its own release function, unlike the two text lists.
void Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Destroy(
    RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *fast_reroute_params_ptr) noexcept {
    if (!fast_reroute_params_ptr) return;
    prg_list_destroy(fast_reroute_params_ptr->resource_classes_a, 1);
    prg_list_destroy(fast_reroute_params_ptr->resource_classes_b, 1);
    rtr_class_based_bw_free(fast_reroute_params_ptr->class_based_bw);
    prg_mem_free(fast_reroute_params_ptr);
}

extern "C" {

RtrT_MPLS_LSP *Rtr_MPLS_LSP_Create(void) noexcept {
    FIN("Rtr_MPLS_LSP_Create ()");
    auto *lsp = rtr_pool_alloc<RtrT_MPLS_LSP>();
    if (!lsp) return nullptr;
    lsp->spare_flag = 1;
    lsp->paths = prg_list_create();
    /* No retry setting is configured until the plugin gives one: nothing is written for them. */
    lsp->retry_timer = -1.0;
    lsp->retry_attempts = -1;
    // Zero is a real choice in both scheme fields, many-to-one here and link protection in the
    // next, so an untouched LSP needs -1 to avoid looking protected.
    lsp->protection_scheme = -1;
    lsp->many_to_one_scheme = -1;
    lsp->object_id = -1;
    // Zero would mean an indefinite revert timer, so the unset state has to be -1.
    lsp->revert_timer = -1;
    lsp->load_share = -1;
    // The destroy function and the path list are passed along so that an LSP whose list could not
    // be made is released instead of being handed out half built.
    return rtr_create_done(lsp, Rtr_MPLS_LSP_Destroy, lsp->paths);
}

// Does not look at handed_over: that flag matters to the instance's destroy, while a direct call
// here releases the LSP in any case. An LSP still linked in an instance's list must be unlinked
// first, or the list keeps a dangling entry.
void Rtr_MPLS_LSP_Destroy(RtrT_MPLS_LSP *lsp) noexcept {
    FIN("Rtr_MPLS_LSP_Destroy (lsp)");
    if (!lsp) return;
    prg_mem_free(lsp->name);
    prg_mem_free(lsp->tag);
    prg_mem_free(lsp->src_intf_name);
    rtr_list_destroy_clear<RtrT_MPLS_LSP_Path>(&lsp->paths, Rtr_MPLS_LSP_Path_Destroy);
    rtr_list_destroy_clear<RtrT_Address>(&lsp->fec_prefixes, Rtr_Address_Destroy);
    Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Destroy(lsp->detour_params);
    // Holds three integers and owns nothing, so a plain free is enough.
    prg_mem_free(lsp->backup_bw);
    if (lsp->policing) Rtr_MPLS_LSP_Policing_Destroy(lsp->policing);
    lsp->policing = nullptr;
    if (lsp->te_params) Rtr_MPLS_TE_Parameters_Destroy(lsp->te_params);
    lsp->te_params = nullptr;
    Rtr_MPLS_LSP_Operational_Route_Data_Parameters_Destroy(lsp->operational_routes);
    prg_mem_free(lsp);
}

// An equal name leaves the stored text in place; a different one replaces it, and pointers
// obtained earlier from the getter must then no longer be used.
void Rtr_MPLS_LSP_Name_Set(RtrT_MPLS_LSP *LSP_ptr, const char *LSP_name_buf) noexcept {
    if (!LSP_ptr || !LSP_name_buf) return;
    rtr_text_replace_unless_equal_with(&LSP_ptr->name, LSP_name_buf, rtr_pool_string<RtrT_MPLS_LSP>);
}
// Lends the LSP's own text, which the caller must neither free nor keep past a rename or the LSP's
// destruction.
char *Rtr_MPLS_LSP_Name_Get(const RtrT_MPLS_LSP *LSP_ptr) noexcept { return LSP_ptr ? LSP_ptr->name : nullptr; }
void Rtr_MPLS_LSP_Tag_Set(RtrT_MPLS_LSP *LSP_ptr, const char *LSP_tag_buf) noexcept {
    if (!LSP_ptr || !LSP_tag_buf) return;
    rtr_text_replace_unless_equal_with(&LSP_ptr->tag, LSP_tag_buf, rtr_pool_string<RtrT_MPLS_LSP>);
}
char *Rtr_MPLS_LSP_Tag_Get(const RtrT_MPLS_LSP *lsp) noexcept { return lsp ? lsp->tag : nullptr; }

void Rtr_MPLS_LSP_Src_Intf_Name_Set(RtrT_MPLS_LSP *LSP_ptr, const char *intf_name) noexcept {
    if (!LSP_ptr || !intf_name) return;
    // Compared without regard to case, so with "Loopback0" stored, "loopback0" changes nothing and
    // the first spelling stays.
    if (rtr_text_ci(LSP_ptr->src_intf_name, intf_name)) return;
    rtr_text_set(&LSP_ptr->src_intf_name, intf_name);
}

// Unlinks the LSP without destroying it, so the caller becomes its owner and must destroy it or
// link it elsewhere. Null means there is no MPLS instance or no LSP with that tag.
RtrT_MPLS_LSP *Rtr_MPLS_LSP_By_Tag_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *tag) noexcept {
    if (!rtr_desc_ptr || !rtr_desc_ptr->mpls_ptr) return nullptr;
    return rtr_list_find_unlink<RtrT_MPLS_LSP>(
        rtr_desc_ptr->mpls_ptr->lsps, [&](const RtrT_MPLS_LSP *l) { return rtr_string_match_nonempty(l->tag, tag) != 0; }, true);
}

// Adds to the interface's bypass tunnels instead of replacing one. The comparison is exact, so a
// repeated name is dropped, while "Tunnel1" and "tunnel1" become two entries.
void Rtr_MPLS_Intf_Backup_LSP_Name_Set(RtrT_Interface_MPLS *mpls_interface_ptr, const char *LSP_name_buf) noexcept {
    if (!mpls_interface_ptr || !LSP_name_buf) return;
    if (rtr_list_find<char>(mpls_interface_ptr->bypass_tunnel_lptr,
                            [&](const char *name) { return std::strcmp(name, LSP_name_buf) == 0; }))
        return;
    rtr_text_list_append(&mpls_interface_ptr->bypass_tunnel_lptr, LSP_name_buf);
}

RtrT_MPLS_LSP_Path *Rtr_MPLS_LSP_Path_Create(void) noexcept { return rtr_pool_alloc<RtrT_MPLS_LSP_Path>(); }

void Rtr_MPLS_LSP_Path_Path_Name_Set(RtrT_MPLS_LSP_Path *path_ptr, const char *path_name_buf) noexcept {
    if (!path_ptr || !path_name_buf) return;
    rtr_text_replace_unless_equal_with(&path_ptr->path_name, path_name_buf, rtr_pool_string<RtrT_MPLS_LSP_Path>);
}

// The path found becomes the tail of the list, and so the current one. With priorities 1, 2, 3,
// asking for 2 leaves the order 1, 3, 2, and Rtr_MPLS_LSP_Path_Curr_Remove would then destroy path
// 2. List order therefore says nothing about priority.
RtrT_MPLS_LSP_Path *Rtr_MPLS_LSP_Path_By_Priority_Access(RtrT_MPLS_LSP *curr_lsp_ptr, int32_t lsp_path_priority) noexcept {
    if (!curr_lsp_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_MPLS_LSP_Path>(
        curr_lsp_ptr->paths, [&](const RtrT_MPLS_LSP_Path *p) { return p->priority == lsp_path_priority; });
}

// Destroys the path at the tail: the one last looked up by priority, or the last one appended
// since. Pointers to that path are invalid afterwards.
void Rtr_MPLS_LSP_Path_Curr_Remove(RtrT_MPLS_LSP *curr_lsp_ptr) noexcept {
    if (!curr_lsp_ptr) return;
    rtr_list_tail_destroy<RtrT_MPLS_LSP_Path>(curr_lsp_ptr->paths, Rtr_MPLS_LSP_Path_Destroy);
}

/* A path's TE parameters own their lists (the inheritance from the LSP copies them), so they go
 * with the path. */
void Rtr_MPLS_LSP_Path_Destroy(RtrT_MPLS_LSP_Path *lsp_path_ptr) noexcept {
    if (!lsp_path_ptr) return;
    prg_mem_free(lsp_path_ptr->path_name);
    if (lsp_path_ptr->te_params) Rtr_MPLS_TE_Parameters_Destroy(lsp_path_ptr->te_params);
    prg_mem_free(lsp_path_ptr);
}

RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create(void) noexcept {
    auto *detour = rtr_pool_alloc<RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params>();
    if (!detour) return nullptr;
    detour->hop_limit = -1;
    detour->use_class_string_a = 1;
    detour->use_class_string_b = 1;
    return detour;
}

// Changes only the hop limit, from -1 to 6, and the class type, from whatever it held to
// include-any (1). Call it before storing configured values, which it would overwrite.
void Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Juniper_Defaults_Set(
    RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *fast_reroute_params_ptr) noexcept {
    if (!fast_reroute_params_ptr) return;
    fast_reroute_params_ptr->hop_limit = 6;
    fast_reroute_params_ptr->resource_class_type = 1;
}

RtrT_MPLS_LSP_Backup_BW *Rtr_MPLS_LSP_Backup_BW_Create(void) noexcept {
    auto *bw = rtr_plain_alloc<RtrT_MPLS_LSP_Backup_BW>();
    if (!bw) return nullptr;
    // Zero stays available as a configured bandwidth, and -2 is already taken for unlimited in the
    // two pool fields.
    bw->backup_bw = bw->subpool_backup_bw = bw->globalpool_backup_bw = -1;
    return bw;
}

RtrT_MPLS_LSP_Policing *Rtr_MPLS_LSP_Policing_Create(void) noexcept {
    auto *policing = rtr_plain_alloc<RtrT_MPLS_LSP_Policing>();
    // Zero means disabled, so merely attaching a policing record leaves automatic policing on
    // until the plugin turns it off.
    if (policing) policing->auto_policing = 1;
    return policing;
}
void Rtr_MPLS_LSP_Policing_Destroy(RtrT_MPLS_LSP_Policing *policing_ptr) noexcept {
    if (!policing_ptr) return;
    prg_mem_free(policing_ptr->filter);
    prg_mem_free(policing_ptr);
}

RtrT_LSP_Route_Data *Rtr_MPLS_LSP_Operational_Route_Data_Create(void) noexcept { return rtr_pool_alloc<RtrT_LSP_Route_Data>(); }
void Rtr_MPLS_LSP_Operational_Route_Data_Destroy(RtrT_LSP_Route_Data *route_data_ptr) noexcept {
    if (!route_data_ptr) return;
    prg_mem_free(route_data_ptr->ip_address);
    prg_mem_free(route_data_ptr->address_family);
    prg_mem_free(route_data_ptr);
}
// Releases the list along with its entries and cannot reset the caller's pointer. The LSP destroy
// calls it just before freeing the LSP; other callers must clear their own field.
void Rtr_MPLS_LSP_Operational_Route_Data_Parameters_Destroy(PrgT_List *route_data_lptr) noexcept {
    rtr_list_destroy_with<RtrT_LSP_Route_Data>(route_data_lptr, Rtr_MPLS_LSP_Operational_Route_Data_Destroy);
}

} // extern "C"
