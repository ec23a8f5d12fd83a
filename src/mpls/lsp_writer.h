/* LSP model objects: the attributes of the object an LSP becomes, with its traffic-engineering
 * and recovery compounds. */
#ifndef PELLARIN_LSP_WRITER_H
#define PELLARIN_LSP_WRITER_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_te_params.h"
#include "prg.h"

struct RtrtopoT_Path;

#ifdef __cplusplus
extern "C" {
#endif

/* Fills the LSP object from the LSP (its name has its dots turned into dashes first); the
 * description (NULL allowed) gives the MPLS instance's traffic assignment mode. */
RTR_API void rtr_attrs_set_path_attrs(EtsT_Obj_Handle lsp_obj_h, RtrT_MPLS_LSP *lsp_ptr, RtrT_Router_Desc *rtr_desc) noexcept;
/* The same for an IP-topology path whose client state is the LSP. */
RTR_API void rtr_attrs_set_path(EtsT_Obj_Handle obj_h, struct RtrtopoT_Path *path_ptr, RtrT_Router_Desc *rtr_desc) noexcept;
/* "Configured Paths": a row per configured path, or "Not Used" for no list. */
RTR_API void rtr_attrs_config_lsp_config_paths(EtsT_Obj_Handle path_obj_handle, PrgT_List *lsp_paths_lptr) noexcept;
RTR_API void rtr_attrs_config_lsp_config_path(EtsT_Obj_Handle lsp_config_paths_comp_h, RtrT_MPLS_LSP_Path *path_ptr) noexcept;
/* "Operational Route": a row per route, "Not Configured" for none or a route without address. */
RTR_API void rtr_attrs_set_lsp_operation_route_data(EtsT_Obj_Handle lsp_obj_h, PrgT_List *route_data_lptr) noexcept;

/* The LSP's retry settings and fast-reroute protection on row 0 of "Recovery Parameters". */
RTR_API void rtr_attrs_config_lsp_recovery_params(EtsT_Obj_Handle recovery_params_comp_h, RtrT_MPLS_LSP *mpls_lsp_ptr) noexcept;
/* A "TE Parameters" compound from the record (NULL writes nothing); consumes `exp_values`. */
RTR_API void rtr_attrs_config_lsp_te_params(EtsT_Obj_Handle te_params_comp_h, RtrT_MPLS_TE_Params *te_params_ptr) noexcept;
RTR_API void rtr_attrs_config_lsp_te_auto_bw(EtsT_Obj_Handle auto_bw_comp_h,
                                             const RtrT_MPLS_LSP_TE_Auto_BW *auto_bw_ptr) noexcept;
RTR_API void rtr_attrs_config_lsp_te_forwarding_adj(EtsT_Obj_Handle forwarding_adj_comp_h,
                                                    const RtrT_MPLS_LSP_Forwarding_Adj *forwarding_adj_ptr) noexcept;
/* The class names joined by "," (host allocator, the caller frees it); NULL for no names. */
RTR_API char *rtr_attrs_config_lsp_te_params_rsrc_class_str(const PrgT_List *rsrc_classes_lptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
