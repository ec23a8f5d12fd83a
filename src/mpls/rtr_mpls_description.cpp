/* The MPLS instance of a router description and its named paths and LSPs. */
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_instance.h"
#include "vos.h"

namespace {

PrgT_List *rtr_desc_mpls_list(const RtrT_Router_Desc *d, PrgT_List *RtrT_MPLS_Instance::*field) noexcept {
    return d && d->mpls_ptr ? d->mpls_ptr->*field : nullptr;
}

/* The first LSP (from the head) whose name or tag equals the text; taken out when `remove`. */
RtrT_MPLS_LSP *rtr_desc_lsp_find(RtrT_Router_Desc *d, const char *text, bool by_name, bool remove) noexcept {
    PrgT_List *lsps = rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps);
    if (!text) return nullptr;
    return rtr_list_find_unlink<RtrT_MPLS_LSP>(
        lsps, [=](const RtrT_MPLS_LSP *lsp) { return rtr_text_exact(by_name ? lsp->name : lsp->tag, text); }, remove);
}

} // namespace

extern "C" {

RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::mpls_ptr, [&] {
        return Rtr_MPLS_Instance_Create(rtr_description_default_values_vendor_os_get(d->vendor_name));
    });
}
RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->mpls_ptr : nullptr; }
RtrT_MPLS_Named_Path *Rtr_Description_MPLS_Named_Path_Current_Get(const RtrT_Router_Desc *d) noexcept {
    return rtr_list_tail<RtrT_MPLS_Named_Path>(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::named_paths));
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Current_Get(const RtrT_Router_Desc *d) noexcept {
    return rtr_list_tail<RtrT_MPLS_LSP>(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps));
}
int32_t Rtr_Description_MPLS_LSP_Count_Get(const RtrT_Router_Desc *d) noexcept {
    return prg_list_size(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps));
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Index_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    PrgT_List *lsps = rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps);
    return rtr_list_at<RtrT_MPLS_LSP>(lsps, position);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Name_Access(RtrT_Router_Desc *d, const char *name) noexcept {
    return rtr_desc_lsp_find(d, name, true, false);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access(RtrT_Router_Desc *d, const char *tag) noexcept {
    return rtr_desc_lsp_find(d, tag, false, false);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access_Remove(RtrT_Router_Desc *d, const char *tag) noexcept {
    return rtr_desc_lsp_find(d, tag, false, true);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Access_Core(RtrT_Router_Desc *d, const char *text, int by_name, int remove) noexcept {
    return rtr_desc_lsp_find(d, text, by_name != 0, remove != 0);
}

} // extern "C"
