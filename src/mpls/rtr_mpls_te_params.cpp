/* Traffic-engineering parameters of LSPs and LSP paths, their vendor defaults and the
 * completion of a path's parameters from its LSP's. */
#include "mpls/rtr_mpls_te_params.h"

#include "core/rtr_cfg_file.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_codes.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_TE_Params, 16);

namespace {

PrgT_List *te_text_list(const char *text) noexcept {
    PrgT_List *list = prg_list_create();
    char *copy = list ? prg_string_copy(text) : nullptr;
    if (!list || !rtr_copied(text, copy)) {
        prg_list_destroy(list, 0);
        return nullptr;
    }
    prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
    return list;
}

/* A new list holding copies of the texts of `from`: the path's parameters own what they hold,
 * so that the path and the LSP each release their own. */
PrgT_List *te_list_copy(const PrgT_List *from) noexcept { return from ? rtr_text_list_copy(from) : prg_list_create(); }

/* A copy of a class-based bandwidth list, entry by entry. */
PrgT_List *te_class_bw_copy(const PrgT_List *from) noexcept {
    PrgT_List *list = prg_list_create();
    if (!list) return nullptr;
    for (const RtrT_Class_Based_BW *bw : rtr_list_of<const RtrT_Class_Based_BW>(from)) {
        if (!bw) continue;
        RtrT_Class_Based_BW *copy = rtr_class_bw_create(bw->class_type, bw->bandwidth);
        if (!copy) {
            prg_list_destroy(list, 1);
            return nullptr;
        }
        prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
    }
    return list;
}

} // namespace

extern "C" {

RtrT_MPLS_TE_Params *Rtr_MPLS_TE_Parameters_Create(void) noexcept {
    auto *te = rtr_pool_alloc<RtrT_MPLS_TE_Params>();
    if (!te) return nullptr;
    te->bandwidth_pool = 1;
    te->hop_limit = te->setup_priority = te->holding_priority = te->preference = te->class_of_service = -1;
    return te;
}

void Rtr_MPLS_TE_Parameters_Destroy(RtrT_MPLS_TE_Params *te_params_ptr) noexcept {
    if (!te_params_ptr) return;
    prg_list_destroy(te_params_ptr->resource_classes_a, 1);
    prg_list_destroy(te_params_ptr->resource_classes_b, 1);
    rtr_class_based_bw_free(te_params_ptr->class_based_bw);
    te_params_ptr->class_based_bw = nullptr;
    Rtr_MPLS_LSP_Forwarding_Adj_Destroy(te_params_ptr->forwarding_adj);
    RtrT_MPLS_LSP_TE_Auto_BW_Destroy(te_params_ptr->auto_bw);
    prg_mem_free(te_params_ptr->exp_values); // the LSP writer consumes it; unwritten, it goes here
    prg_mem_free(te_params_ptr);
}

void Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(RtrT_MPLS_TE_Params *p) noexcept {
    if (!p) return;
    p->bandwidth_pool = 1;
    p->hop_limit = -1;
    p->setup_priority = 7;
    p->holding_priority = 7;
    p->cspf_disabled = 0;
    p->preference = -1;
    p->resource_classes_a = te_text_list("0x00000000");
    p->resource_classes_b = te_text_list("0x0000FFFF");
    p->resource_class_type = 3;
    p->class_of_service = -1;
    p->class_based_bw = nullptr;
    p->exp_values = nullptr;
    p->cspf_metric = RTR_MPLS_CSPF_METRIC_TE;
}

void Rtr_MPLS_TE_Parameters_Juniper_Defaults_Set(RtrT_MPLS_TE_Params *p) noexcept {
    if (!p) return;
    p->bandwidth_pool = 1;
    p->hop_limit = 255;
    p->setup_priority = 7;
    p->holding_priority = 0;
    p->cspf_disabled = 0;
    p->preference = 7;
    p->resource_classes_a = nullptr;
    p->resource_classes_b = nullptr;
    p->resource_class_type = 1;
    p->class_of_service = -1;
    p->class_based_bw = nullptr;
    p->exp_values = nullptr;
}

void Rtr_MPLS_TE_Parameters_Juniper_LSP_To_Path_Apply(RtrT_MPLS_TE_Params *lsp, RtrT_MPLS_TE_Params *path) noexcept {
    if (!lsp || !path) return;
    if (!path->class_based_bw && lsp->class_based_bw) path->class_based_bw = te_class_bw_copy(lsp->class_based_bw);
    if (path->hop_limit == -1 || path->hop_limit == 255) path->hop_limit = lsp->hop_limit;
    if (path->setup_priority == -1 || path->setup_priority == 7) path->setup_priority = lsp->setup_priority;
    if (path->holding_priority == -1 || path->holding_priority == 0) path->holding_priority = lsp->holding_priority;
    if (path->cspf_disabled == -1) path->cspf_disabled = lsp->cspf_disabled;
    if (path->preference == -1 || path->preference == 7) path->preference = lsp->preference;
    if (path->class_of_service == -1) path->class_of_service = lsp->class_of_service;
    if (!path->resource_classes_a && lsp->resource_classes_a) path->resource_classes_a = te_list_copy(lsp->resource_classes_a);
    if (!path->resource_classes_b && lsp->resource_classes_b) path->resource_classes_b = te_list_copy(lsp->resource_classes_b);
}

/* The creator gives no values; the Cisco defaults are a sound start. */
RtrT_MPLS_LSP_Forwarding_Adj *Rtr_MPLS_LSP_Forwarding_Adj_Create(void) noexcept {
    auto *adj = rtr_plain_alloc<RtrT_MPLS_LSP_Forwarding_Adj>();
    Rtr_MPLS_LSP_Forwarding_Adj_Cisco_Defaults_Set(adj);
    return adj;
}
void Rtr_MPLS_LSP_Forwarding_Adj_Cisco_Defaults_Set(RtrT_MPLS_LSP_Forwarding_Adj *adj) noexcept {
    if (!adj) return;
    adj->enabled = 0;
    adj->holdtime = 0;
    adj->ospf_cost = -1;
    adj->isis_level1_metric = 10;
    adj->isis_level2_metric = 10;
}
void Rtr_MPLS_LSP_Forwarding_Adj_Destroy(RtrT_MPLS_LSP_Forwarding_Adj *forwarding_adj_ptr) noexcept {
    prg_mem_free(forwarding_adj_ptr);
}

RtrT_MPLS_LSP_TE_Auto_BW *RtrT_MPLS_LSP_TE_Auto_BW_Create(void) noexcept {
    auto *bw = rtr_plain_alloc<RtrT_MPLS_LSP_TE_Auto_BW>();
    if (!bw) return nullptr;
    bw->min_bw = bw->max_bw = bw->last_recorded_bw = bw->adjustment_threshold = -1.0;
    bw->adjustment_interval = 86400;
    return bw;
}
void RtrT_MPLS_LSP_TE_Auto_BW_Destroy(RtrT_MPLS_LSP_TE_Auto_BW *lsp_te_auto_bw_ptr) noexcept { prg_mem_free(lsp_te_auto_bw_ptr); }

} // extern "C"
