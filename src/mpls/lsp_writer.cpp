// LSP model objects (see lsp_writer.h): one object per LSP of an imported device, written once
// right after the import loop creates it. Compounds are fetched, filled on their row 0 and set
// back on the row they came from; every fetched copy is released.
#include "mpls/lsp_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "dci_link.h"
#include "ets_obj.h"
#include "import/rtr_plugin.h"
#include "mpls/mpls_writer_parts.h"
#include "network/rtr_ip_topo.h"

namespace {

const char *enabled_disabled(int32_t v) { return v ? "Enabled" : "Disabled"; }

/* Fetches compound `column` of `owner` into a guard and gives its row 0 to `fill`; the compound
 * is set back on `owner` afterwards. Nothing when the fetch fails. */
template <typename Fill>
void compound_row0(EtsT_Obj_Handle owner, const char *column, Fill fill) {
    rtr_handle_guard comp;
    if (Ets_Obj_Attr_Get(owner, column, comp.out()) != 1) return;
    fill(comp.get(), rtr_attrs_row_at(comp.get(), 0));
    Ets_Obj_Attr_Set(owner, column, comp.get());
}

const char *resource_class_type_symbol(int32_t type) {
    switch (type) {
    case 0:
        return "Include-All";
    case 1:
        return "Include-Any";
    case 2:
        return "Exclude-All";
    case 3:
        return "Affinity Mask";
    default:
        return nullptr;
    }
}

void resource_class_type_set(EtsT_Obj_Handle row, int32_t type, int32_t include_all) {
    if (const char *s = resource_class_type_symbol(type)) Ets_Obj_Attr_Symbol_Set(row, "Resource Class Type", s);
    if (include_all) Ets_Obj_Attr_Symbol_Set(row, "Resource Class Type", "Include-All");
}

/* A joined class list into `column`, when the join gives a text. */
void class_string_set(EtsT_Obj_Handle row, const char *column, const PrgT_List *classes) {
    char *joined = rtr_attrs_config_lsp_te_params_rsrc_class_str(classes);
    if (!joined) return;
    Ets_Obj_Attr_Set(row, column, joined);
    prg_mem_free(joined);
}

/* One of the detour's class strings: its own list, or "Inherit" when it has none and the LSP's
 * TE parameters have one. */
void detour_class_string(EtsT_Obj_Handle row, const char *column, const PrgT_List *own, const PrgT_List *lsp_list) {
    if (own) class_string_set(row, column, own);
    else if (lsp_list) Ets_Obj_Attr_Symbol_Set(row, column, "Inherit");
}

void detour_constraints(EtsT_Obj_Handle detour_row, const RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *d,
                        const RtrT_MPLS_TE_Params *lsp_te) {
    rtr_attrs_class_based_bw_attr_set(detour_row, d->class_based_bw);
    rtr_row(detour_row).integer("Hop Limit", d->hop_limit);
    if (Ets_Obj_Attr_Exists(detour_row, "Resource Class Strings") != 1) return;
    compound_row0(detour_row, "Resource Class Strings", [&](EtsT_Obj_Handle, EtsT_Obj_Handle row) {
        if (d->use_class_string_a)
            detour_class_string(row, "Resource Class String A", d->resource_classes_a,
                                lsp_te ? lsp_te->resource_classes_a : nullptr);
        resource_class_type_set(row, d->resource_class_type, d->include_all);
        if (d->use_class_string_b)
            detour_class_string(row, "Resource Class String B", d->resource_classes_b,
                                lsp_te ? lsp_te->resource_classes_b : nullptr);
    });
}

const char *auto_bw_mode(int32_t mode) {
    switch (mode) {
    case 1:
        return "Collect Only";
    case 2:
        return "Collect And Adjust";
    default:
        return "Disabled";
    }
}

/* A double, or `symbol` when it holds the unset -1.0. */
void double_or_symbol(EtsT_Obj_Handle row, const char *column, double value, const char *symbol) {
    if (value == -1.0) Ets_Obj_Attr_Symbol_Set(row, column, symbol);
    else Ets_Obj_Attr_Set(row, column, value);
}

} // namespace

extern "C" {

char *rtr_attrs_config_lsp_te_params_rsrc_class_str(const PrgT_List *rsrc_classes_lptr) noexcept {
    std::string joined;
    if (!rtr_texts_join(rsrc_classes_lptr, rtr_join{}, &joined)) return nullptr;
    return joined.empty() ? nullptr : prg_string_copy(joined.c_str());
}

void rtr_attrs_config_lsp_te_auto_bw(EtsT_Obj_Handle auto_bw_comp_h, const RtrT_MPLS_LSP_TE_Auto_BW *a) noexcept {
    if (!a) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(auto_bw_comp_h, 0);
    Ets_Obj_Attr_Symbol_Set(row, "Auto-Bandwidth Mode", auto_bw_mode(a->mode));
    double_or_symbol(row, "Minimum Bandwidth", a->min_bw, "Unconstrained");
    double_or_symbol(row, "Maximum Bandwidth", a->max_bw, "Unconstrained");
    double_or_symbol(row, "Last Recorded Bandwidth", a->last_recorded_bw, "Not Configured");
    double_or_symbol(row, "Bandwidth Adjustment Threshold", a->adjustment_threshold, "Not Configured");
    Ets_Obj_Attr_Set(row, "Bandwidth Adjustment Interval", a->adjustment_interval);
}

void rtr_attrs_config_lsp_te_forwarding_adj(EtsT_Obj_Handle forwarding_adj_comp_h,
                                            const RtrT_MPLS_LSP_Forwarding_Adj *f) noexcept {
    if (!f) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(forwarding_adj_comp_h, 0);
    Ets_Obj_Attr_Symbol_Set(row, "Status", enabled_disabled(f->enabled));
    Ets_Obj_Attr_Set(row, "Holdtime", f->holdtime);
    rtr_row(row).integer("OSPF Cost", f->ospf_cost);
    rtr_handle_guard isis;
    if (Ets_Obj_Attr_Get(row, "ISIS Metrics", isis.out()) != 1) return;
    // The metrics compound has no rows of its own: its columns are set on it directly.
    Ets_Obj_Attr_Set(isis.get(), "Level-1", f->isis_level1_metric);
    Ets_Obj_Attr_Set(isis.get(), "Level-2", f->isis_level2_metric);
    Ets_Obj_Attr_Set(row, "ISIS Metrics", isis.get());
}

void rtr_attrs_config_lsp_te_params(EtsT_Obj_Handle te_params_comp_h, RtrT_MPLS_TE_Params *te) noexcept {
    if (!te) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(te_params_comp_h, 0);
    rtr_attrs_class_based_bw_attr_set(row, te->class_based_bw);
    if (te->bandwidth_pool == 0) Ets_Obj_Attr_Symbol_Set(row, "Bandwidth Pool", "Sub-pool");
    rtr_row(row).integer("Hop Limit", te->hop_limit);
    compound_row0(row, "Resource Class Strings", [&](EtsT_Obj_Handle, EtsT_Obj_Handle class_row) {
        if (te->resource_classes_a || te->resource_classes_b) {
            class_string_set(class_row, "Resource Class String A", te->resource_classes_a);
            class_string_set(class_row, "Resource Class String B", te->resource_classes_b);
        }
        if (Ets_Obj_Attr_Exists(class_row, "Resource Class Type") == 1)
            resource_class_type_set(class_row, te->resource_class_type, te->include_all);
    });
    rtr_row(row).integer("Class of Service", te->class_of_service);
    if (te->auto_bw)
        compound_row0(row, "Auto-Bandwidth",
                      [&](EtsT_Obj_Handle comp, EtsT_Obj_Handle) { rtr_attrs_config_lsp_te_auto_bw(comp, te->auto_bw); });
    if (te->forwarding_adj)
        compound_row0(row, "Forwarding Adjacency", [&](EtsT_Obj_Handle comp, EtsT_Obj_Handle) {
            rtr_attrs_config_lsp_te_forwarding_adj(comp, te->forwarding_adj);
        });
    if (Ets_Obj_Attr_Exists(row, "CSPF Optimization Metric") == 1) {
        if (te->cspf_metric == 1) Ets_Obj_Attr_Symbol_Set(row, "CSPF Optimization Metric", "TE Link Cost");
        else if (te->cspf_metric == 2) Ets_Obj_Attr_Symbol_Set(row, "CSPF Optimization Metric", "IGP Link Cost");
    }
    if (te->setup_priority != -1 && te->holding_priority != -1)
        compound_row0(row, "Priorities", [&](EtsT_Obj_Handle, EtsT_Obj_Handle prio_row) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", te->setup_priority);
            Ets_Obj_Attr_Symbol_Set(prio_row, "Setup Priority", text);
            std::snprintf(text, sizeof text, "%d", te->holding_priority);
            Ets_Obj_Attr_Symbol_Set(prio_row, "Holding Priority", text);
        });
    if (te->cspf_disabled) Ets_Obj_Attr_Symbol_Set(row, "CSPF Computation", "Disabled");
    rtr_row(row).integer("Preference", te->preference);
    if (te->exp_values) {
        Ets_Obj_Attr_Set(row, "EXP for Class Based Tunnel Selection", te->exp_values);
        // Consumed: a record written again (a path sharing it) does not write it twice.
        prg_mem_free(te->exp_values);
        te->exp_values = nullptr;
    }
}

void rtr_attrs_config_lsp_recovery_params(EtsT_Obj_Handle recovery_params_comp_h, RtrT_MPLS_LSP *lsp) noexcept {
    if (!lsp) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(recovery_params_comp_h, 0);
    rtr_row(row).real("Retry Timer", lsp->retry_timer).integer("Number of Attempts", lsp->retry_attempts);
    compound_row0(row, "Fast Reroute Configuration", [&](EtsT_Obj_Handle, EtsT_Obj_Handle frr_row) {
        if (lsp->protection_scheme == 1) {
            Ets_Obj_Attr_Symbol_Set(frr_row, "Protection Scheme", "One-to-one Backup");
            if (lsp->detour_params)
                compound_row0(frr_row, "One-to-one Detour Constraints", [&](EtsT_Obj_Handle, EtsT_Obj_Handle detour_row) {
                    detour_constraints(detour_row, lsp->detour_params, lsp->te_params);
                });
        } else if (lsp->protection_scheme == 0) {
            Ets_Obj_Attr_Symbol_Set(frr_row, "Protection Scheme", "Many-to-one Backup");
            const char *scheme = lsp->many_to_one_scheme == 0   ? "Link Protection"
                                 : lsp->many_to_one_scheme == 1 ? "Node Protection"
                                                                : "Not Configured";
            Ets_Obj_Attr_Symbol_Set(frr_row, "Many-to-one Backup Scheme", scheme);
        }
    });
}

void rtr_attrs_config_lsp_config_path(EtsT_Obj_Handle row, RtrT_MPLS_LSP_Path *path) noexcept {
    if (!path) return;
    Ets_Obj_Attr_Set(row, "Name", path->path_name ? path->path_name : "None");
    Ets_Obj_Attr_Symbol_Set(row, "Type", path->path_type == 1 ? "Explicit Route" : "Dynamic Route");
    Ets_Obj_Attr_Set(row, "Priority", path->priority);
    Ets_Obj_Attr_Symbol_Set(row, "Hot Standby", path->hot_standby ? "Enabled" : "Inherit From LSP");
    if (path->adaptive) Ets_Obj_Attr_Symbol_Set(row, "Adaptive", "Enabled");
    if (path->te_params)
        compound_row0(row, "TE Parameters",
                      [&](EtsT_Obj_Handle comp, EtsT_Obj_Handle) { rtr_attrs_config_lsp_te_params(comp, path->te_params); });
}

void rtr_attrs_config_lsp_config_paths(EtsT_Obj_Handle obj, PrgT_List *paths) noexcept {
    if (!paths) {
        Ets_Obj_Attr_Symbol_Set(obj, "Configured Paths", "Not Used");
        return;
    }
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(obj, "Configured Paths", table.out()) != 1) return;
    const int32_t n = prg_list_size(paths);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i)
        rtr_attrs_config_lsp_config_path(rtr_attrs_row_at(table.get(), i),
                                         static_cast<RtrT_MPLS_LSP_Path *>(prg_list_access(paths, i)));
    Ets_Obj_Attr_Set(obj, "Configured Paths", table.get());
}

void rtr_attrs_set_lsp_operation_route_data(EtsT_Obj_Handle obj, PrgT_List *routes) noexcept {
    if (Ets_Obj_Invalid(obj)) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(obj, "Operational Route", table.out()) != 1) return;
    const int32_t n = prg_list_size(routes);
    if (n <= 0) {
        Ets_Obj_Attr_Symbol_Set(obj, "Operational Route", "Not Configured");
        return;
    }
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *route = static_cast<const RtrT_LSP_Route_Data *>(prg_list_access(routes, i));
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
        if (!route || !route->ip_address || Ets_Obj_Invalid(row)) {
            Ets_Obj_Attr_Symbol_Set(obj, "Operational Route", "Not Configured");
            return;
        }
        Ets_Obj_Attr_Set(row, "IP Address", route->ip_address);
        if (route->address_family) Ets_Obj_Attr_Set(row, "Address Family", route->address_family);
    }
    Ets_Obj_Attr_Set(obj, "Operational Route", table.get());
}

void rtr_attrs_set_path_attrs(EtsT_Obj_Handle obj, RtrT_MPLS_LSP *lsp, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!lsp) return;
    // The object is named with dashes; the record keeps the converted name too.
    Dci_String_Convert_Dot_To_Dash(lsp->name);
    // A nameless LSP keeps the host's name for the object (there is nothing to write).
    if (lsp->name) Ets_Obj_Attr_Set(obj, "name", lsp->name);
    if (const char *tag = Rtr_MPLS_LSP_Tag_Get(lsp)) Ets_Obj_Attr_Set(obj, "LSP Tag", tag);
    char dotted[16];
    if (lsp->dest_address != 0) {
        Rtr_Address_Value_To_String(lsp->dest_address, dotted);
        Ets_Obj_Attr_Set(obj, "Address - Destination", dotted);
    }
    if (lsp->src_address != 0) {
        Rtr_Address_Value_To_String(lsp->src_address, dotted);
        Ets_Obj_Attr_Set(obj, "Address - Source", dotted);
    }
    if (lsp->adaptive) Ets_Obj_Attr_Symbol_Set(obj, "Adaptive", "Enabled");
    if (lsp->policing && lsp->policing->filter) Ets_Obj_Attr_Set(obj, "Policing [0].Filter", lsp->policing->filter);
    if (lsp->policing && lsp->policing->auto_policing == 0)
        Ets_Obj_Attr_Symbol_Set(obj, "Policing [0].Auto Policing", "Disabled");
    if (lsp->revert_timer == 0) Ets_Obj_Attr_Symbol_Set(obj, "Revert Timer", "Indefinite");
    else rtr_row(obj).integer("Revert Timer", lsp->revert_timer);
    Ets_Obj_Attr_Symbol_Set(obj, "Hot Standby", enabled_disabled(lsp->hot_standby));
    const RtrT_MPLS_Instance *mpls = rtr_desc ? rtr_desc->mpls_ptr : nullptr;
    if (lsp->announce_igp_shortcuts == 1 || (lsp->announce_igp_shortcuts == 2 && mpls && mpls->traffic_assignment_mode != 0))
        Ets_Obj_Attr_Symbol_Set(obj, "Announce IGP Shortcuts", "Enabled");
    const char *selection = lsp->cspf_path_selection == 1 ? "Least Fill" : lsp->cspf_path_selection == 2 ? "Most Fill" : "Random";
    Ets_Obj_Attr_Symbol_Set(obj, "CSPF Equal Cost Path Selection", selection);
    Ets_Obj_Attr_Set(obj, "LSP Metric.Value", lsp->metric_value);
    const char *metric_type = lsp->metric_type == 2 ? "Absolute" : lsp->metric_type == 1 ? "Relative" : "None";
    Ets_Obj_Attr_Symbol_Set(obj, "LSP Metric.Type", metric_type);
    Ets_Obj_Attr_Symbol_Set(obj, "LDP Tunneling", lsp->ldp_tunneling == 1 ? "Enabled" : "Disabled");
    compound_row0(obj, "Recovery Parameters",
                  [&](EtsT_Obj_Handle comp, EtsT_Obj_Handle) { rtr_attrs_config_lsp_recovery_params(comp, lsp); });
    if (const RtrT_MPLS_LSP_Backup_BW *bw = lsp->backup_bw)
        compound_row0(obj, "Backup Bandwidth Protection", [&](EtsT_Obj_Handle, EtsT_Obj_Handle row) {
            rtr_row(row).integer("Backup Bandwidth", bw->backup_bw);
            const struct {
                const char *column;
                int32_t value;
            } pools[] = {{"Sub-pool Backup Bandwidth", bw->subpool_backup_bw},
                         {"Global-pool Backup Bandwidth", bw->globalpool_backup_bw}};
            for (const auto &p : pools) {
                if (p.value == -2) Ets_Obj_Attr_Symbol_Set(row, p.column, "Unlimited");
                else rtr_row(row).integer(p.column, p.value);
            }
        });
    compound_row0(obj, "TE Parameters",
                  [&](EtsT_Obj_Handle comp, EtsT_Obj_Handle) { rtr_attrs_config_lsp_te_params(comp, lsp->te_params); });
    rtr_attrs_config_lsp_config_paths(obj, lsp->paths);
    rtr_attrs_set_lsp_operation_route_data(obj, lsp->operational_routes);
    rtr_row(obj).integer("Load Share", lsp->load_share);
    if (lsp->object_id >= 0) {
        char id[128];
        Rtr_Str_From_Objid(lsp->object_id, sizeof id, id);
        char data[160];
        std::snprintf(data, sizeof data, "TOVISI.Configuration:%s", id);
        Ets_Obj_Attr_Set(obj, "creation data", data);
    }
}

void rtr_attrs_set_path(EtsT_Obj_Handle obj, RtrtopoT_Path *path, RtrT_Router_Desc *rtr_desc) noexcept {
    auto *lsp = static_cast<RtrT_MPLS_LSP *>(rtr_IP_topo_path_access_client_state(path));
    if (lsp) rtr_attrs_set_path_attrs(obj, lsp, rtr_desc);
}

} // extern "C"
