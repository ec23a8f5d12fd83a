/* LSP model objects (see lsp_writer.h): one object per LSP of an imported device, written once
 * right after the import loop creates it. Compounds are held for a scope with the writer
 * toolkit: filled on their row 0, set back on the row they came from and released. */
#include "mpls/lsp_writer.h"

#include <cstdio>
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "dci_link.h"
#include "ets_obj.h"
#include "import/rtr_plugin.h"
#include "mpls/mpls_writer_parts.h"
#include "mpls/rtr_mpls_codes.h"
#include "network/rtr_ip_topo.h"

namespace {

/* The "Resource Class Type" symbols of the type codes 0 to 3. */
constexpr const char *k_resource_class_types[] = {"Include-All", "Include-Any", "Exclude-All", "Affinity Mask"};

/* The "CSPF Optimization Metric" symbols of the metric codes 1 and 2. */
constexpr const char *k_cspf_metrics[] = {"TE Link Cost", "IGP Link Cost"};

/* A class list is joined by "," and written only when the text is not empty. */
constexpr rtr_join k_class_join{.write = rtr_join::written::not_empty};

// The include-all flag is applied second so that it wins over the type code. With type 2 and the
// flag set, the column first gets "Exclude-All" and ends as "Include-All".
void resource_class_type_set(rtr_row &row, int32_t type, int32_t include_all) noexcept {
    row.symbol_of("Resource Class Type", type, 0, k_resource_class_types);
    if (include_all) row.symbol("Resource Class Type", "Include-All");
}

/* One of the detour's class strings: its own list, or "Inherit" when it has none and the LSP's
 * TE parameters have one. */
void detour_class_string(rtr_row &row, const char *column, const PrgT_List *own, const PrgT_List *lsp_list) noexcept {
    // The test is on the list pointer, not its length. A detour with an empty list of its own
    // therefore writes nothing and does not fall back to "Inherit".
    if (own) row.texts_joined(column, own, k_class_join);
    else if (lsp_list) row.symbol(column, "Inherit");
}

/* A "One-to-one Detour Constraints" row. */
void detour_constraints(rtr_row &detour, const RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *d,
                        const RtrT_MPLS_TE_Params *lsp_te) noexcept {
    rtr_attrs_class_based_bw_attr_set(detour.handle(), d->class_based_bw);
    detour.integer("Hop Limit", d->hop_limit);
    // Some rows have no class-string compound. The bandwidth and hop limit above are already
    // written by then, and nothing else follows, so returning loses no other setting.
    if (Ets_Obj_Attr_Exists(detour.handle(), "Resource Class Strings") != 1) return;
    rtr_attrs_compound_row(detour.handle(), "Resource Class Strings", [&](rtr_row &row) {
        // The flag decides whether string A is considered at all; when it is off, not even
        // "Inherit" is written. The LSP's TE record may be null, which counts as having no list to
        // inherit. String B follows the same rule with its own flag and lists.
        if (d->use_class_string_a)
            detour_class_string(row, "Resource Class String A", d->resource_classes_a,
                                lsp_te ? lsp_te->resource_classes_a : nullptr);
        resource_class_type_set(row, d->resource_class_type, d->include_all);
        if (d->use_class_string_b)
            detour_class_string(row, "Resource Class String B", d->resource_classes_b,
                                lsp_te ? lsp_te->resource_classes_b : nullptr);
    });
}

// Any code other than the two collecting modes, including one unknown here, reads as "Disabled".
const char *auto_bw_mode(int32_t mode) noexcept {
    switch (mode) {
    case RTR_MPLS_AUTO_BW_COLLECT_ONLY:
        return "Collect Only";
    case RTR_MPLS_AUTO_BW_COLLECT_AND_ADJUST:
        return "Collect And Adjust";
    default:
        return "Disabled";
    }
}

/* The "Auto-Bandwidth" row. */
void auto_bw_row(rtr_row &row, const RtrT_MPLS_LSP_TE_Auto_BW *a) noexcept {
    if (!a) return;
    // -1.0 marks an unset bandwidth, and its wording depends on the column: an unset minimum or
    // maximum becomes "Unconstrained", while an unset recorded value or threshold becomes "Not
    // Configured". A real 0.0 is not the marker and stays a number.
    row.symbol("Auto-Bandwidth Mode", auto_bw_mode(a->mode))
        .real_or_symbol("Minimum Bandwidth", a->min_bw, -1.0, "Unconstrained")
        .real_or_symbol("Maximum Bandwidth", a->max_bw, -1.0, "Unconstrained")
        .real_or_symbol("Last Recorded Bandwidth", a->last_recorded_bw, -1.0, "Not Configured")
        .real_or_symbol("Bandwidth Adjustment Threshold", a->adjustment_threshold, -1.0, "Not Configured")
        .integer_always("Bandwidth Adjustment Interval", a->adjustment_interval);
}

/* The "Forwarding Adjacency" row. */
void forwarding_adj_row(rtr_row &row, const RtrT_MPLS_LSP_Forwarding_Adj *f) noexcept {
    if (!f) return;
    row.enabled_disabled("Status", f->enabled != 0).integer_always("Holdtime", f->holdtime).integer("OSPF Cost", f->ospf_cost);
    // The metrics compound has no rows of its own: its columns are set on it directly.
    rtr_attrs_compound isis(row.handle(), "ISIS Metrics");
    // The status, holdtime and OSPF cost are already on the row, so a model without the ISIS
    // compound loses only the two level metrics.
    if (!isis.ok()) return;
    rtr_row(isis.table()).integer_always("Level-1", f->isis_level1_metric).integer_always("Level-2", f->isis_level2_metric);
}

/* A "Priorities" row: both priorities as the symbols of their numbers. */
void priorities_row(rtr_row &row, const RtrT_MPLS_TE_Params *te) noexcept {
    // Sixteen characters hold any 32-bit number: the longest, -2147483648, takes eleven plus the
    // terminator. The columns take symbols, so the numbers have to be turned into text first.
    char setup[16], holding[16];
    std::snprintf(setup, sizeof setup, "%d", te->setup_priority);
    std::snprintf(holding, sizeof holding, "%d", te->holding_priority);
    row.symbol("Setup Priority", setup).symbol("Holding Priority", holding);
}

/* A "TE Parameters" row (NULL writes nothing); consumes `exp_values`. */
void te_params_row(rtr_row &row, RtrT_MPLS_TE_Params *te) noexcept {
    // The record is not const because the last step frees one of its strings. The LSP's own TE
    // parameters and those of each configured path both come through here.
    if (!te) return;
    const EtsT_Obj_Handle row_h = row.handle();
    rtr_attrs_class_based_bw_attr_set(row_h, te->class_based_bw);
    // Only code 0 names the sub-pool; for any other value the column is not written.
    if (te->bandwidth_pool == 0) row.symbol("Bandwidth Pool", "Sub-pool");
    row.integer("Hop Limit", te->hop_limit);
    rtr_attrs_compound_row(row_h, "Resource Class Strings", [&](rtr_row &class_row) {
        // With neither list present both strings are skipped, but the type below is still looked
        // at, so a type code can be written without any class names.
        if (te->resource_classes_a || te->resource_classes_b) {
            class_row.texts_joined("Resource Class String A", te->resource_classes_a, k_class_join)
                .texts_joined("Resource Class String B", te->resource_classes_b, k_class_join);
        }
        // Here only the type column may be missing, so the check is made inside the compound; the
        // detour writer instead checks for the whole compound before opening it.
        if (Ets_Obj_Attr_Exists(class_row.handle(), "Resource Class Type") == 1)
            resource_class_type_set(class_row, te->resource_class_type, te->include_all);
    });
    row.integer("Class of Service", te->class_of_service);
    // The pointer is tested before the compound is opened, so an LSP without these settings leaves
    // the compound untouched instead of setting back an unchanged copy.
    if (te->auto_bw) rtr_attrs_compound_row(row_h, "Auto-Bandwidth", [&](rtr_row &r) { auto_bw_row(r, te->auto_bw); });
    if (te->forwarding_adj)
        rtr_attrs_compound_row(row_h, "Forwarding Adjacency", [&](rtr_row &r) { forwarding_adj_row(r, te->forwarding_adj); });
    if (Ets_Obj_Attr_Exists(row_h, "CSPF Optimization Metric") == 1)
        row.symbol_of("CSPF Optimization Metric", te->cspf_metric, RTR_MPLS_CSPF_METRIC_TE, k_cspf_metrics);
    // The two priorities are written as a pair: if either is -1 the compound is not opened. Setup
    // 3 with holding -1 writes nothing, while 0 and 0 are both valid and are written.
    if (te->setup_priority != -1 && te->holding_priority != -1)
        rtr_attrs_compound_row(row_h, "Priorities", [&](rtr_row &r) { priorities_row(r, te); });
    if (te->cspf_disabled) row.symbol("CSPF Computation", "Disabled");
    row.integer("Preference", te->preference);
    if (te->exp_values) {
        row.text("EXP for Class Based Tunnel Selection", te->exp_values);
        // Consumed: a record written again (a path sharing it) does not write it twice.
        prg_mem_free(te->exp_values);
        // Clearing the pointer is what marks the string as consumed. Without it a second pass over
        // the same record would read and free memory that is already released.
        te->exp_values = nullptr;
    }
}

/* The "Fast Reroute Configuration" row. */
void fast_reroute_row(rtr_row &frr, const RtrT_MPLS_LSP *lsp) noexcept {
    // Scheme 1 is one-to-one and 0 is many-to-one; any other value means no protection and leaves
    // the whole row as it was. The detour record is used only by scheme 1 and the many-to-one code
    // only by scheme 0.
    if (lsp->protection_scheme == 1) {
        frr.symbol("Protection Scheme", "One-to-one Backup");
        if (lsp->detour_params)
            rtr_attrs_compound_row(frr.handle(), "One-to-one Detour Constraints",
                                   [&](rtr_row &detour) { detour_constraints(detour, lsp->detour_params, lsp->te_params); });
    } else if (lsp->protection_scheme == 0) {
        // Code 0 protects the link and 1 the node; any other code is written out as "Not
        // Configured" instead of being skipped.
        const char *scheme = lsp->many_to_one_scheme == 0   ? "Link Protection"
                             : lsp->many_to_one_scheme == 1 ? "Node Protection"
                                                            : "Not Configured";
        frr.symbol("Protection Scheme", "Many-to-one Backup").symbol("Many-to-one Backup Scheme", scheme);
    }
}

/* The "Recovery Parameters" row. */
void recovery_row(rtr_row &row, RtrT_MPLS_LSP *lsp) noexcept {
    if (!lsp) return;
    row.real("Retry Timer", lsp->retry_timer).integer("Number of Attempts", lsp->retry_attempts);
    // The fast-reroute compound is nested in this row, so it is filled and set back here before
    // the caller's own compound is set back.
    rtr_attrs_compound_row(row.handle(), "Fast Reroute Configuration", [&](rtr_row &frr) { fast_reroute_row(frr, lsp); });
}

/* The "Backup Bandwidth Protection" row: -2 is an unlimited pool. */
void backup_bw_row(rtr_row &row, const RtrT_MPLS_LSP_Backup_BW *bw) noexcept {
    // Handles the -2 marker for the two pools: -2 becomes "Unlimited" and other values go through
    // the ordinary integer writer. The total backup bandwidth below does not use it, so -2 has no
    // special meaning there.
    auto pool = [&row](const char *column, int32_t value) {
        if (value == -2) row.symbol(column, "Unlimited");
        else row.integer(column, value);
    };
    row.integer("Backup Bandwidth", bw->backup_bw);
    pool("Sub-pool Backup Bandwidth", bw->subpool_backup_bw);
    pool("Global-pool Backup Bandwidth", bw->globalpool_backup_bw);
}

} // namespace

extern "C" {

char *rtr_attrs_config_lsp_te_params_rsrc_class_str(const PrgT_List *rsrc_classes_lptr) noexcept {
    std::string joined;
    // Both a failed join and an empty result give null, so a caller never receives an empty
    // string. The result is copied because the joined text is destroyed on return.
    if (!rtr_texts_join(rsrc_classes_lptr, rtr_join{}, &joined)) return nullptr;
    return joined.empty() ? nullptr : prg_string_copy(joined.c_str());
}

// Takes the compound and works on its row 0, while the internal row function expects a row that is
// already open. The three entry points after it are built the same way, testing the record before
// they touch the compound.
void rtr_attrs_config_lsp_te_auto_bw(EtsT_Obj_Handle auto_bw_comp_h, const RtrT_MPLS_LSP_TE_Auto_BW *a) noexcept {
    if (!a) return;
    rtr_row row(auto_bw_comp_h, 0);
    auto_bw_row(row, a);
}

void rtr_attrs_config_lsp_te_forwarding_adj(EtsT_Obj_Handle forwarding_adj_comp_h,
                                            const RtrT_MPLS_LSP_Forwarding_Adj *f) noexcept {
    if (!f) return;
    rtr_row row(forwarding_adj_comp_h, 0);
    forwarding_adj_row(row, f);
}

void rtr_attrs_config_lsp_te_params(EtsT_Obj_Handle te_params_comp_h, RtrT_MPLS_TE_Params *te) noexcept {
    if (!te) return;
    rtr_row row(te_params_comp_h, 0);
    te_params_row(row, te);
}

void rtr_attrs_config_lsp_recovery_params(EtsT_Obj_Handle recovery_params_comp_h, RtrT_MPLS_LSP *lsp) noexcept {
    if (!lsp) return;
    rtr_row row(recovery_params_comp_h, 0);
    recovery_row(row, lsp);
}

/* A "Configured Paths" row. */
void rtr_attrs_config_lsp_config_path(EtsT_Obj_Handle row_h, RtrT_MPLS_LSP_Path *path) noexcept {
    if (!path) return;
    rtr_row row(row_h);
    // A path without a name is written as "None". Type 1 is an explicit route and any other code a
    // dynamic one. A hot-standby flag of 0 does not mean disabled: it defers to the LSP's own
    // setting.
    row.text("Name", path->path_name ? path->path_name : "None")
        .symbol("Type", path->path_type == 1 ? "Explicit Route" : "Dynamic Route")
        .integer_always("Priority", path->priority)
        .symbol("Hot Standby", path->hot_standby ? "Enabled" : "Inherit From LSP")
        .enabled_if("Adaptive", path->adaptive != 0);
    // Writing the path's TE parameters consumes its EXP string, so the path record is changed by
    // this call.
    if (path->te_params)
        rtr_attrs_compound_row(row_h, "TE Parameters", [&](rtr_row &te_row) { te_params_row(te_row, path->te_params); });
}

void rtr_attrs_config_lsp_config_paths(EtsT_Obj_Handle obj, PrgT_List *paths) noexcept {
    // A null list and an empty one are different: null writes the symbol "Not Used", while a list
    // without entries goes on to the table fill with the clear option.
    if (!paths) {
        rtr_row(obj).symbol("Configured Paths", "Not Used");
        return;
    }
    rtr_attrs_sub_table_fill<RtrT_MPLS_LSP_Path>(
        obj, "Configured Paths", paths, rtr_bad_row::skip,
        [](RtrT_MPLS_LSP_Path *path, EtsT_Obj_Handle row_h) { rtr_attrs_config_lsp_config_path(row_h, path); },
        rtr_empty_list::clear);
}

void rtr_attrs_set_lsp_operation_route_data(EtsT_Obj_Handle obj, PrgT_List *routes) noexcept {
    if (Ets_Obj_Invalid(obj)) return;
    rtr_attrs_compound table(obj, "Operational Route");
    if (!table.ok()) return;
    // A route without an address (or a row the table cannot give) leaves the whole table unset.
    auto not_configured = [&] {
        // The compound must be released from being set back before the symbol is written. Both use
        // the "Operational Route" column, and a table set back at the end of the scope would
        // replace "Not Configured".
        table.keep_unset();
        rtr_row(obj).symbol("Operational Route", "Not Configured");
    };
    const int32_t n = prg_list_size(routes);
    if (n <= 0) return not_configured();
    table.count(n);
    int32_t index = 0;
    for (const RtrT_LSP_Route_Data *route : rtr_list_of<const RtrT_LSP_Route_Data>(routes)) {
        rtr_row row(table.table(), index++);
        // A bad route halfway through discards the rows already filled: with three routes and no
        // address on the second, the column ends as "Not Configured", not as a one-row table. The
        // null test on the route has to come first.
        if (!route || !route->ip_address || !row.valid()) return not_configured();
        row.text("IP Address", route->ip_address).text("Address Family", route->address_family);
    }
}

void rtr_attrs_set_path_attrs(EtsT_Obj_Handle obj, RtrT_MPLS_LSP *lsp, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!lsp) return;
    // The object is named with dashes; the record keeps the converted name too.
    Dci_String_Convert_Dot_To_Dash(lsp->name);
    // This row stays open for the whole function. The nested compounds below are opened from the
    // object handle, and each is finished before the next column is written.
    rtr_row row(obj);
    // A nameless LSP keeps the host's name for the object (there is nothing to write).
    row.text("name", lsp->name).text("LSP Tag", Rtr_MPLS_LSP_Tag_Get(lsp));
    // Address 0 means not known, so it is left out instead of being shown as 0.0.0.0. The source
    // is tested the same way.
    if (lsp->dest_address != 0) row.dotted("Address - Destination", lsp->dest_address);
    if (lsp->src_address != 0) row.dotted("Address - Source", lsp->src_address);
    row.enabled_if("Adaptive", lsp->adaptive != 0);
    // The filter is written whenever a policing record exists, but auto policing only when its
    // code is 0; no other code changes that column.
    if (lsp->policing) {
        row.text("Policing [0].Filter", lsp->policing->filter);
        if (lsp->policing->auto_policing == 0) row.symbol("Policing [0].Auto Policing", "Disabled");
    }
    // A revert timer of 0 is a setting of its own, meaning never revert, and so it is written as a
    // symbol and not as the number 0.
    if (lsp->revert_timer == 0) row.symbol("Revert Timer", "Indefinite");
    else row.integer("Revert Timer", lsp->revert_timer);
    row.enabled_disabled("Hot Standby", lsp->hot_standby != 0);
    const RtrT_MPLS_Instance *mpls = rtr_desc ? rtr_desc->mpls_ptr : nullptr;
    // Code 1 enables the shortcuts outright. Code 2 follows the router: it enables them only when
    // an MPLS instance is known and its traffic assignment mode is not 0, so with a null
    // description code 2 writes nothing.
    if (lsp->announce_igp_shortcuts == 1 || (lsp->announce_igp_shortcuts == 2 && mpls && mpls->traffic_assignment_mode != 0))
        row.symbol("Announce IGP Shortcuts", "Enabled");
    // Any selection code other than least fill or most fill is written as "Random", so this column
    // always gets a value. The metric type below likewise falls back to "None".
    const char *selection = lsp->cspf_path_selection == RTR_MPLS_PATH_LEAST_FILL  ? "Least Fill"
                            : lsp->cspf_path_selection == RTR_MPLS_PATH_MOST_FILL ? "Most Fill"
                                                                                  : "Random";
    const char *metric_type = lsp->metric_type == 2 ? "Absolute" : lsp->metric_type == 1 ? "Relative" : "None";
    row.symbol("CSPF Equal Cost Path Selection", selection)
        .integer_always("LSP Metric.Value", lsp->metric_value)
        .symbol("LSP Metric.Type", metric_type)
        .enabled_disabled("LDP Tunneling", lsp->ldp_tunneling);
    rtr_attrs_compound_row(obj, "Recovery Parameters", [&](rtr_row &r) { recovery_row(r, lsp); });
    if (const RtrT_MPLS_LSP_Backup_BW *bw = lsp->backup_bw)
        rtr_attrs_compound_row(obj, "Backup Bandwidth Protection", [&](rtr_row &r) { backup_bw_row(r, bw); });
    // Written even without TE parameters: the compound is set back as the host gave it.
    rtr_attrs_compound_row(obj, "TE Parameters", [&](rtr_row &r) { te_params_row(r, lsp->te_params); });
    rtr_attrs_config_lsp_config_paths(obj, lsp->paths);
    rtr_attrs_set_lsp_operation_route_data(obj, lsp->operational_routes);
    row.integer("Load Share", lsp->load_share);
    // Object id 0 is valid; only a negative id means there is none. The text buffer is large
    // enough: the 21-character prefix, up to 127 characters of id and the terminator come to 149
    // of its 160.
    if (lsp->object_id >= 0) {
        char id[128];
        Rtr_Str_From_Objid(lsp->object_id, sizeof id, id);
        char data[160];
        std::snprintf(data, sizeof data, "TOVISI.Configuration:%s", id);
        row.text("creation data", data);
    }
}

void rtr_attrs_set_path(EtsT_Obj_Handle obj, RtrtopoT_Path *path, RtrT_Router_Desc *rtr_desc) noexcept {
    // The client state is an untyped pointer and the cast is not checked, so the path must be one
    // whose state is an LSP record. A path without state is left unwritten.
    auto *lsp = static_cast<RtrT_MPLS_LSP *>(rtr_IP_topo_path_access_client_state(path));
    if (lsp) rtr_attrs_set_path_attrs(obj, lsp, rtr_desc);
}

} // extern "C"
