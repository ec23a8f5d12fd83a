// The MPLS instance of a router description, its named paths and its LSPs.
#include "mpls/rtr_mpls_instance.h"

#include "core/rtr_cfg_file.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_Instance, 1);
RTR_POOL(RtrT_MPLS_Named_Path, 8);
RTR_POOL(RtrT_MPLS_LSP, 16);

extern "C" {

RtrT_MPLS_Instance *Rtr_MPLS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_MPLS_Instance_Create (vendor_os)");
    (void)vendor_os; /* the profile's MPLS defaults belong to fields the MPLS subsystem adds */
    auto *mpls = rtr_pool_alloc<RtrT_MPLS_Instance>();
    mpls->srlg_exclude_mode = 2;
    mpls->revert_timer = -1;
    return mpls;
}

void Rtr_MPLS_Instance_Destroy(RtrT_MPLS_Instance *mpls) noexcept {
    FIN("Rtr_MPLS_Instance_Destroy (mpls)");
    if (!mpls) return;
    rtr_list_destroy_with<RtrT_MPLS_Named_Path>(mpls->named_paths, Rtr_MPLS_Named_Path_Destroy);
    rtr_list_destroy_with<RtrT_MPLS_LSP>(mpls->lsps, Rtr_MPLS_LSP_Destroy);
    rtr_class_based_bw_free(mpls->class_based_bw);
    /* Sub-records without families of their own yet are released whole. */
    prg_list_destroy(mpls->resource_classes, 1);
    prg_list_destroy(mpls->auto_policing, 1);
    prg_mem_free(mpls->ldp_instance);
    prg_mem_free(mpls->te_flooding);
    prg_mem_free(mpls->dste_params);
    prg_mem_free(mpls->te_auto_bw);
    prg_mem_free(mpls->cspf_params);
    prg_mem_free(mpls);
}

RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_Create(void) noexcept {
    FIN("Rtr_MPLS_Named_Path_Create ()");
    auto *path = rtr_pool_alloc<RtrT_MPLS_Named_Path>();
    path->spare_flag = 1;
    return path;
}

void Rtr_MPLS_Named_Path_Destroy(RtrT_MPLS_Named_Path *path) noexcept {
    FIN("Rtr_MPLS_Named_Path_Destroy (path)");
    if (!path) return;
    rtr_list_destroy_with<RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops, Rtr_MPLS_Named_Path_Next_Hop_Destroy);
    prg_mem_free(path->path_name);
    prg_mem_free(path);
}

RtrT_MPLS_LSP *Rtr_MPLS_LSP_Create(void) noexcept {
    FIN("Rtr_MPLS_LSP_Create ()");
    return rtr_pool_alloc<RtrT_MPLS_LSP>();
}

void Rtr_MPLS_LSP_Destroy(RtrT_MPLS_LSP *lsp) noexcept {
    FIN("Rtr_MPLS_LSP_Destroy (lsp)");
    if (!lsp) return;
    prg_mem_free(lsp->name);
    prg_mem_free(lsp->tag);
    prg_mem_free(lsp);
}

char *Rtr_MPLS_LSP_Tag_Get(const RtrT_MPLS_LSP *lsp) noexcept { return lsp ? lsp->tag : nullptr; }

} // extern "C"
