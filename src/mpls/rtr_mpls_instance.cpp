/* The MPLS instance of a router description, its instance-level sub-records and its named
 * explicit paths. */
#include "mpls/rtr_mpls_instance.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_codes.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_Instance, 1);
RTR_POOL(RtrT_MPLS_Resource_Class, 16);
RTR_POOL(RtrT_MPLS_Named_Path, 8);

extern "C" {

RtrT_MPLS_Instance *Rtr_MPLS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_MPLS_Instance_Create (vendor_os)");
    (void)vendor_os; /* every profile starts from the same values */
    auto *mpls = rtr_pool_alloc<RtrT_MPLS_Instance>();
    if (!mpls) return nullptr;
    mpls->srlg_exclude_mode = 2;
    mpls->revert_timer = -1;
    mpls->reoptimization_time = 3600.0;
    mpls->cleanup_delay = 20.0;
    mpls->installation_delay = 20.0;
    mpls->retry_timer = 120;
    return mpls;
}

void Rtr_MPLS_Instance_Destroy(RtrT_MPLS_Instance *mpls) noexcept {
    FIN("Rtr_MPLS_Instance_Destroy (mpls)");
    if (!mpls) return;
    Rtr_MPLS_DSTE_Param_Destroy(mpls->dste_params);
    mpls->dste_params = nullptr;
    rtr_list_destroy_clear<RtrT_MPLS_Resource_Class>(&mpls->resource_classes, Rtr_MPLS_Resource_Class_Destroy);
    rtr_list_destroy_clear<RtrT_MPLS_Named_Path>(&mpls->named_paths, Rtr_MPLS_Named_Path_Destroy);
    /* An LSP handed over to a plugin is only unlinked: whoever holds it releases it. */
    rtr_list_destroy_clear<RtrT_MPLS_LSP>(&mpls->lsps, [](RtrT_MPLS_LSP *lsp) {
        if (lsp && !lsp->handed_over) Rtr_MPLS_LSP_Destroy(lsp);
    });
    Rtr_LDP_Instance_Destroy(mpls->ldp_instance);
    Rtr_MPLS_TE_Flooding_Destroy(mpls->te_flooding);
    Rtr_MPLS_TE_Auto_BW_Destroy(mpls->te_auto_bw);
    rtr_list_destroy_clear<RtrT_MPLS_Auto_Policing>(&mpls->auto_policing, Rtr_MPLS_Auto_Policing_Destroy);
    rtr_class_based_bw_free(mpls->class_based_bw);
    mpls->class_based_bw = nullptr;
    Rtr_MPLS_CSPF_Parameters_Destroy(mpls->cspf_params);
    prg_mem_free(mpls->te_router_id_intf);
    prg_list_destroy(mpls->te_router_secondary_ids, 1);
    prg_mem_free(mpls);
}

RtrT_MPLS_Resource_Class *Rtr_MPLS_Resource_Class_Create(void) noexcept {
    FIN("Rtr_MPLS_Resource_Class_Create ()");
    return rtr_pool_alloc<RtrT_MPLS_Resource_Class>();
}

void Rtr_MPLS_Resource_Class_Name_Set(RtrT_MPLS_Resource_Class *resource_class_ptr, const char *name_buf) noexcept {
    FIN("Rtr_MPLS_Resource_Class_Name_Set (resource_class_ptr, name_buf)");
    if (!resource_class_ptr || !name_buf) return;
    rtr_text_replace_unless_equal_with(&resource_class_ptr->name, name_buf, rtr_pool_string<RtrT_MPLS_Resource_Class>);
}

char *rtr_MPLS_resource_class_name_alloc(int32_t length) noexcept {
    if (length < 0) length = 0;
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_MPLS_Resource_Class>(), static_cast<size_t>(length) + 1));
}

void Rtr_MPLS_Resource_Class_Destroy(RtrT_MPLS_Resource_Class *resource_class_ptr) noexcept {
    if (!resource_class_ptr) return;
    prg_mem_free(resource_class_ptr->name);
    prg_mem_free(resource_class_ptr);
}

RtrT_MPLS_CSPF_Parameters *Rtr_MPLS_CSPF_Parameters_Create(void) noexcept { return rtr_plain_alloc<RtrT_MPLS_CSPF_Parameters>(); }
void Rtr_MPLS_CSPF_Parameters_Cisco_Defaults_Set(RtrT_MPLS_CSPF_Parameters *cspf_parameters) noexcept {
    if (cspf_parameters) cspf_parameters->optimization_metric = RTR_MPLS_CSPF_METRIC_TE;
}
void Rtr_MPLS_CSPF_Parameters_Destroy(RtrT_MPLS_CSPF_Parameters *cspf_parameters) noexcept { prg_mem_free(cspf_parameters); }

/* The creator gives no values; a fresh record reads as disabled until a setter fills it. */
RtrT_MPLS_TE_Auto_BW *Rtr_MPLS_TE_Auto_BW_Create(void) noexcept { return rtr_plain_alloc<RtrT_MPLS_TE_Auto_BW>(); }
void Rtr_MPLS_TE_Auto_BW_Cisco_Defaults_Set(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept {
    if (!auto_bw_ptr) return;
    auto_bw_ptr->enabled = 1;
    auto_bw_ptr->sampling_interval = 300;
}
void Rtr_MPLS_TE_Auto_BW_Juniper_Defaults_Set(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept {
    if (!auto_bw_ptr) return;
    auto_bw_ptr->enabled = 0;
    auto_bw_ptr->sampling_interval = 300;
}
void Rtr_MPLS_TE_Auto_BW_Destroy(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept { prg_mem_free(auto_bw_ptr); }

/* The bandwidth model and the mode start at -1 (not configured) until the plugin sets them. */
RtrT_MPLS_DSTE_Param *Rtr_MPLS_DSTE_Param_Create(void) noexcept {
    auto *dste = rtr_plain_alloc<RtrT_MPLS_DSTE_Param>();
    if (!dste) return nullptr;
    dste->bandwidth_model = -1;
    dste->mode = -1;
    return dste;
}
void Rtr_MPLS_DSTE_Param_Destroy(RtrT_MPLS_DSTE_Param *dste_ptr) noexcept {
    if (!dste_ptr) return;
    rtr_list_destroy_clear<RtrT_MPLS_TE_Class>(&dste_ptr->te_classes, Rtr_MPLS_TE_Class_Destroy);
    prg_mem_free(dste_ptr);
}

RtrT_MPLS_TE_Class *Rtr_MPLS_TE_Class_Create(RtrT_MPLS_TE_Class_Type te_class, RtrT_MPLS_Class_Type class_type,
                                             int32_t priority) noexcept {
    auto *row = rtr_plain_alloc<RtrT_MPLS_TE_Class>();
    if (!row) return nullptr;
    row->te_class = te_class;
    row->class_type = class_type;
    row->priority = priority;
    return row;
}
void Rtr_MPLS_TE_Class_Destroy(RtrT_MPLS_TE_Class *te_class_ptr) noexcept { prg_mem_free(te_class_ptr); }

RtrT_MPLS_Auto_Policing *Rtr_MPLS_Auto_Policing_Create(RtrT_MPLS_Class_Type class_type,
                                                       RtrT_MPLS_Policer_Action_Type action_type) noexcept {
    auto *action = rtr_plain_alloc<RtrT_MPLS_Auto_Policing>();
    if (!action) return nullptr;
    action->class_type = class_type;
    action->action_type = action_type;
    return action;
}
void Rtr_MPLS_Auto_Policing_Destroy(RtrT_MPLS_Auto_Policing *action_ptr) noexcept { prg_mem_free(action_ptr); }

RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_Create(void) noexcept {
    FIN("Rtr_MPLS_Named_Path_Create ()");
    auto *path = rtr_pool_alloc<RtrT_MPLS_Named_Path>();
    if (!path) return nullptr;
    path->spare_flag = 1;
    return path;
}

void Rtr_MPLS_Named_Path_Destroy(RtrT_MPLS_Named_Path *path_ptr) noexcept {
    FIN("Rtr_MPLS_Named_Path_Destroy (path_ptr)");
    if (!path_ptr) return;
    prg_mem_free(path_ptr->path_name);
    rtr_list_destroy_clear<RtrT_MPLS_Named_Path_Next_Hop>(&path_ptr->next_hops, Rtr_MPLS_Named_Path_Next_Hop_Destroy);
    prg_mem_free(path_ptr);
}

void Rtr_MPLS_Named_Path_Path_Name_Set(RtrT_MPLS_Named_Path *path_ptr, const char *path_name_buf) noexcept {
    if (!path_ptr || !path_name_buf) return;
    rtr_text_replace_unless_equal_with(&path_ptr->path_name, path_name_buf, rtr_pool_string<RtrT_MPLS_Named_Path>);
}

char *Rtr_MPLS_Named_Path_Path_Name_Get(const RtrT_MPLS_Named_Path *path_ptr) noexcept {
    return path_ptr ? path_ptr->path_name : nullptr;
}

RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_By_Label_Access(RtrT_MPLS_Instance *mpls_instance_ptr, const char *path_name) noexcept {
    if (!mpls_instance_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_MPLS_Named_Path>(mpls_instance_ptr->named_paths, [&](const RtrT_MPLS_Named_Path *p) {
        return rtr_string_match_nonempty(p->path_name, path_name) != 0;
    });
}

void Rtr_MPLS_Named_Path_Curr_Remove_Destroy(RtrT_MPLS_Instance *mpls_instance_ptr) noexcept {
    if (!mpls_instance_ptr) return;
    rtr_list_tail_destroy<RtrT_MPLS_Named_Path>(mpls_instance_ptr->named_paths, Rtr_MPLS_Named_Path_Destroy);
}

} // extern "C"
