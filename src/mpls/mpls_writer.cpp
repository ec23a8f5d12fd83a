/* The MPLS parameters writer: the router's MPLS instance into row 0 of "MPLS Parameters"
 * (instance-wide TE settings, resource classes, auto-policing, DiffServ-TE, reoptimisation,
 * TE router id), with the explicit routes, the traffic mapping and the TE flooding tables. */
#include <cstdio>
#include <cstring>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "mpls/mpls_writer_parts.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_mpls_codes.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "routing/ospf_writer.h"

namespace {

// Indexed by class type, so each user tests for 0 to 3 first. What an outside value becomes
// differs by table: "All" for auto policing, "ct0" for the TE class matrix and "Default" for
// minimum bandwidths.
const char *const k_class_types[] = {"ct0", "ct1", "ct2", "ct3"};

/* When `part` is set, hands it and compound `column` of `owner` to `fill(part, table)`; the
 * compound is set back afterwards. Nothing when the owner lacks the compound. */
template <typename T, typename FillFn>
void mpls_compound_fill(EtsT_Obj_Handle owner, const char *column, const T *part, FillFn fill) noexcept {
    // A null part returns before the compound is opened, so settings that are absent leave the
    // column as the model has it.
    if (!part) return;
    rtr_attrs_compound compound(owner, column);
    if (compound.ok()) fill(part, compound.table());
}

// Each list entry becomes one row. The bit number is turned into text because its column takes a
// symbol.
void mpls_resource_classes(EtsT_Obj_Handle row, const PrgT_List *classes) {
    rtr_attrs_sub_table_fill<const RtrT_MPLS_Resource_Class>(
        row, "Resource Class Configuration", classes, rtr_bad_row::skip, [](const RtrT_MPLS_Resource_Class *rc, rtr_row &r) {
            /* Bit numbers of the administrative-group mask are 0..31; a wider value is written in full. */
            char bit[16];
            std::snprintf(bit, sizeof bit, "%d", static_cast<int>(rc->bit_number));
            r.symbol("Bit Number", bit).text("Name", rc->name);
        });
}

/* "Auto Policing": one row per entry, counted 0 for an empty list. */
void mpls_auto_policing(EtsT_Obj_Handle row, const PrgT_List *entries) {
    rtr_attrs_sub_table_fill<const RtrT_MPLS_Auto_Policing>(
        row, "Auto Policing", entries, rtr_bad_row::skip,
        [](const RtrT_MPLS_Auto_Policing *e, rtr_row &r) {
            static const char *const actions[] = {"Drop", "PLP-Low", "PLP-High"};
            // A class type outside 0 to 3 means the policer covers every class: 2 gives "ct2",
            // while -1 gives "All". The action codes start at 0, so 1 is "PLP-Low".
            r.symbol("Class Type", e->class_type >= 0 && e->class_type <= 3 ? k_class_types[e->class_type] : "All")
                .symbol_of("Policer Action", e->action_type, 0, actions);
        },
        rtr_empty_list::clear_absent);
}

// The record must not be null; the caller tests it. Model codes count from 1 and mode codes from
// 0, so code 1 is "Maximum Allocation Model" in the first column but "IETF" in the second.
void mpls_dste(EtsT_Obj_Handle row, const RtrT_MPLS_DSTE_Param *dste) {
    static const char *const models[] = {"Maximum Allocation Model", "Russian Dolls Model", "Extended MAM"};
    static const char *const modes[] = {"Cisco Prestandard", "IETF"};
    rtr_row(row)
        .symbol_of("DiffServ TE Parameters [0].Bandwidth Model", dste->bandwidth_model, 1, models)
        .symbol_of("DiffServ TE Parameters [0].Mode", dste->mode, 0, modes);
    // No list at all means the default matrix, written as a symbol on the column. A list that
    // exists but is empty goes to the table fill instead, with the clear option.
    if (!dste->te_classes) {
        rtr_row(row).symbol("DiffServ TE Parameters [0].TE Class Matrix", "Default");
        return;
    }
    rtr_attrs_sub_table_fill<const RtrT_MPLS_TE_Class>(
        row, "DiffServ TE Parameters [0].TE Class Matrix", dste->te_classes, rtr_bad_row::skip,
        [](const RtrT_MPLS_TE_Class *tc, rtr_row &r) {
            char te[8];
            // A class outside 0 to 7 is written as "te0": 5 gives "te5" and 9 gives "te0". The
            // range test also keeps the text at three characters, well within the buffer.
            std::snprintf(te, sizeof te, "te%d", tc->te_class >= 0 && tc->te_class <= 7 ? static_cast<int>(tc->te_class) : 0);
            r.symbol("TE Class", te)
                .symbol("Class Type", tc->class_type >= 0 && tc->class_type <= 3 ? k_class_types[tc->class_type] : "ct0")
                .integer_always("Priority", tc->priority);
        },
        rtr_empty_list::clear);
}

} // namespace

// Shared by the MPLS row, the TE parameters of LSPs and paths, and the detour constraints; the
// handle says which row gets the "Min Bandwidth" table. A class type outside 0 to 3 becomes
// "Default".
void rtr_attrs_class_based_bw_attr_set(EtsT_Obj_Handle hndl, const PrgT_List *lptr) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_Class_Based_BW>(
        hndl, "Min Bandwidth", lptr, rtr_bad_row::skip,
        [](const RtrT_Class_Based_BW *bw, rtr_row &r) {
            r.symbol("Class Type", bw->class_type >= 0 && bw->class_type <= 3 ? k_class_types[bw->class_type] : "Default")
                .integer_always("Bandwidth", bw->bandwidth);
        },
        rtr_empty_list::clear);
}

// The record comes before the compound in the parameters because this function is handed directly
// to the compound filler, which calls it in that order. The flooding functions that take a list or
// an info record follow the same rule.
void rtr_attrs_config_mpls_te_auto_bw(const RtrT_MPLS_TE_Auto_BW *auto_bw_ptr, EtsT_Obj_Handle auto_bw_config_comp) noexcept {
    if (!auto_bw_ptr) return;
    rtr_row(auto_bw_config_comp, 0)
        .enabled_disabled("Status", auto_bw_ptr->enabled != 0)
        .integer_always("Bandwidth Sampling Interval", auto_bw_ptr->sampling_interval);
}

/* ---- explicit routes and traffic mapping -------------------------------------------------- */

int32_t explicit_route_sort(const void *path_a_ptr, const void *path_b_ptr) {
    const auto *a = static_cast<const RtrT_MPLS_Named_Path_Next_Hop *>(path_a_ptr);
    const auto *b = static_cast<const RtrT_MPLS_Named_Path_Next_Hop *>(path_b_ptr);
    // Gives 1 only when both hops exist and the first has the smaller index, as with 3 against 7.
    // Equal indexes, a larger first index and a null hop all give 0.
    return a && b && a->index < b->index ? 1 : 0;
}

void rtr_attrs_config_mpls_explicit_routes(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_MPLS_Instance *mpls = rtr_desc_ptr ? rtr_desc_ptr->mpls_ptr : nullptr;
    // The handle set is used below without a test, so the caller must have checked it.
    if (!mpls || prg_list_size(mpls->named_paths) <= 0) return;
    static const char *const hop_types[] = {"Strict", "Loose", "Skip"};
    int32_t rows = 0;
    for (RtrT_MPLS_Named_Path *path : rtr_list_of<RtrT_MPLS_Named_Path>(mpls->named_paths)) {
        // Paths without a hop list take no row, so rows are counted separately from list
        // positions: if the second of three paths has none, the third lands on row 1.
        if (!path || !path->next_hops) continue;
        ++rows;
        rtr_attrs_rows_resize(h->mpls_explicit_routes_h, rows);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(h->mpls_explicit_routes_h, rows - 1);
        rtr_row(row).text("Name", path->path_name);
        const int32_t n = prg_list_size(path->next_hops);
        // An empty hop list, unlike a missing one, still leaves a row with the path's name, only
        // without details.
        if (n < 1) continue;
        rtr_attrs_compound details(row, "Path Details");
        details.count(n);
        // This sorts the record's own list, so the hops stay in the new order for whatever reads
        // the description afterwards. It has to happen before the loop, which numbers the rows by
        // list position.
        prg_list_sort(path->next_hops, explicit_route_sort);
        int32_t k = -1;
        for (const RtrT_MPLS_Named_Path_Next_Hop *hop : rtr_list_of<const RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops)) {
            // Counted before the null test, so a missing hop leaves its row blank and the later
            // hops keep their positions within the n rows set above.
            ++k;
            if (!hop) continue;
            rtr_row(details.table(), k)
                .text("Node Name/IP Address", hop->next_hop_name)
                .symbol("Used Link Name", "Undefined")
                .symbol_of("Hop Type", hop->hop_type, 0, hop_types)
                .integer("Index", hop->index);
        }
    }
    // The table is put on the MPLS row once all its rows are filled, and only if there is at least
    // one, so a router whose paths were all skipped keeps the column as it was.
    if (rows > 0) rtr_row(h->mpls_row_h).table("Explicit Routes", h->mpls_explicit_routes_h);
}

void rtr_attrs_config_mpls_traffic_mapping(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_MPLS_Instance *mpls = rtr_desc_ptr ? rtr_desc_ptr->mpls_ptr : nullptr;
    if (!mpls || !mpls->lsps) return;
    const EtsT_Obj_Handle table = h->mpls_traffic_mapping_h;
    // The table starts from a reset and then grows one row per prefix across all LSPs: an LSP with
    // two prefixes followed by one with a single prefix gives rows 0, 1 and 2.
    rtr_attrs_rows_reset(table);
    int32_t rows = 0;
    for (const RtrT_MPLS_LSP *lsp : rtr_list_of<const RtrT_MPLS_LSP>(mpls->lsps)) {
        if (!lsp || !lsp->fec_prefixes) continue;
        for (const RtrT_Address *prefix : rtr_list_of<const RtrT_Address>(lsp->fec_prefixes)) {
            rtr_attrs_rows_resize(table, ++rows);
            const EtsT_Obj_Handle row = rtr_attrs_row_at(table, rows - 1);
            // The row is already counted at this point, so leaving early here or at the checks
            // below keeps a partly filled row in the table; it does not remove it.
            if (Ets_Obj_Attr_Exists(row, "FEC/Destination Prefix") != 1) continue;
            char text[64] = "";
            // A missing prefix or a failed format passes null to the writer instead of whatever
            // the buffer holds.
            const bool formatted = prefix && Rtr_Address_Format(*prefix, text, nullptr) == 1;
            rtr_row(row).text("FEC/Destination Prefix", formatted ? text : nullptr);
            rtr_attrs_compound lsp_comp(row, "LSP");
            if (!lsp_comp.ok()) continue;
            // Declared after the LSP compound and so destroyed before it: the inner table goes
            // back into the LSP row first, and only then does the LSP compound go back into the
            // mapping row. Swapping the two would lose the name.
            rtr_attrs_compound primaries(lsp_comp.row(), "Primary LSPs");
            if (!primaries.ok()) continue;
            primaries.count(1);
            // The tag is preferred and the LSP's name is used only when there is no tag.
            rtr_row(primaries.row(0)).text("LSP Name", lsp->tag ? lsp->tag : lsp->name);
        }
    }
    if (rows > 0) rtr_row(h->mpls_row_h).table("Traffic Mapping Configuration", table);
}

/* ---- TE flooding ---------------------------------------------------------------------------- */

void rtr_attrs_config_mpls_te_lsp_flooding(const RtrT_MPLS_TE_LSP_Flooding_Info *f, EtsT_Obj_Handle row) noexcept {
    // The tag identifies the entry, so a metric without a tag is not written either.
    if (!f || !f->lsp_tag) return;
    rtr_row(row).text("LSP Tag", f->lsp_tag).integer("Metric", f->metric);
}

void rtr_attrs_config_mpls_te_isis_flooding(const PrgT_List *entries, EtsT_Obj_Handle table) noexcept {
    static const char *const levels[] = {"Level-1", "Level-2", "Level-1-2"};
    // The table is sized from the whole list, null entries included. The index advances before the
    // null test, so such an entry leaves a blank row and the others stay at their list positions.
    rtr_attrs_rows_resize(table, prg_list_size(entries));
    int32_t i = 0;
    for (const RtrT_MPLS_TE_ISIS_Flooding_Info *e : rtr_list_of<const RtrT_MPLS_TE_ISIS_Flooding_Info>(entries)) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table, i++);
        if (!e) continue;
        rtr_row(row).text("Process Tag", e->process_id).symbol_of("ISIS Level", e->isis_level, 0, levels);
        rtr_attrs_config_mpls_te_lsp_flooding(e->lsp_flooding, row);
    }
}

void rtr_attrs_config_mpls_te_ospf_flooding(const PrgT_List *entries, EtsT_Obj_Handle table) noexcept {
    rtr_attrs_rows_resize(table, prg_list_size(entries));
    int32_t i = 0;
    for (const RtrT_MPLS_TE_OSPF_Flooding_Info *e : rtr_list_of<const RtrT_MPLS_TE_OSPF_Flooding_Info>(entries)) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table, i++);
        if (!e) continue;
        // The tag column is filled by the OSPF writer's own function, which keeps its handling in
        // one place. Rows are placed as in the IS-IS table, one for each list position.
        rtr_attrs_ospf_process_tag_set(row, e->process_id);
        /* Joined in full: a long area list is not cut short. */
        rtr_join areas;
        areas.write = rtr_join::written::list;
        // Each area is formatted into the buffer the join supplies, and that same buffer is
        // returned as the text. The cells must be address values, since the cast is not checked.
        areas.text_of = [](void *cell, char *dotted, size_t) -> const char * {
            Rtr_Address_Value_To_String(*static_cast<const RtrT_Address_Value *>(cell), dotted);
            return dotted;
        };
        rtr_row(row).texts_joined("Area ID", e->areas, areas);
        rtr_attrs_config_mpls_te_lsp_flooding(e->lsp_flooding, row);
    }
}

void rtr_attrs_config_mpls_te_flooding(const RtrT_MPLS_TE_Flooding_Info *info, EtsT_Obj_Handle comp) noexcept {
    if (!info) return;
    // Both protocol tables hang off row 0 of the flooding compound. Each is opened and set back on
    // its own, so either list may be missing without affecting the other.
    const EtsT_Obj_Handle row = rtr_attrs_row_at(comp, 0);
    mpls_compound_fill(row, "IS-IS", info->isis_entries, rtr_attrs_config_mpls_te_isis_flooding);
    mpls_compound_fill(row, "OSPF", info->ospf_entries, rtr_attrs_config_mpls_te_ospf_flooding);
}

/* ---- the MPLS row --------------------------------------------------------------------------- */

void rtr_attrs_config_mpls(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_MPLS_Instance *mpls = rtr_desc ? rtr_desc->mpls_ptr : nullptr;
    // Once this passes, the description is known to be non-null too, because the instance was
    // reached through it; the vendor test further down relies on that.
    if (!mpls || !h) return;
    const EtsT_Obj_Handle row = h->mpls_row_h;
    rtr_row r(row);
    r.symbol("Status", "Enabled");
    // Explicit routes and the traffic mapping are built in their own tables and attached to this
    // same row by the functions themselves, so nothing has to be set back here.
    rtr_attrs_config_mpls_explicit_routes(rtr_desc, h);
    mpls_resource_classes(row, mpls->resource_classes);
    // Only code 1 means shortcuts; any other assignment mode is written as "Egress".
    r.symbol("Traffic Assignment Mode", mpls->traffic_assignment_mode == 1 ? "IGP Shortcuts" : "Egress");
    rtr_attrs_config_mpls_traffic_mapping(rtr_desc, h);
    r.symbol("Propagate TTL", mpls->propagate_ttl_disabled == 1 ? "Disabled" : nullptr);
    static const char *const srlg[] = {"Force", "Preferred"};
    r.symbol_of("SRLG Exclude Status", mpls->srlg_exclude_mode, 0, srlg);
    if (mpls->cspf_params)
        rtr_attrs_compound_row(row, "CSPF Parameters", [&](rtr_row &cspf) {
            static const char *const metrics[] = {"TE Link Cost", "IGP Cost"};
            cspf.symbol_of("Optimization Metric", mpls->cspf_params->optimization_metric, RTR_MPLS_CSPF_METRIC_TE, metrics);
        });
    mpls_compound_fill(row, "TE Flooding", mpls->te_flooding, rtr_attrs_config_mpls_te_flooding);
    mpls_compound_fill(row, "Auto-Bandwidth", mpls->te_auto_bw, rtr_attrs_config_mpls_te_auto_bw);
    if (mpls->auto_policing) mpls_auto_policing(row, mpls->auto_policing);
    if (mpls->revert_timer == 0) r.symbol("Revert Timer", "Indefinite");
    else r.integer("Revert Timer", mpls->revert_timer);
    // Mode 0 writes nothing. Codes 1 to 3 index the names after subtracting one, so 2 gives
    // "bgp-igp-both-ribs"; any other non-zero code, such as 4, gives "bgp".
    if (mpls->traffic_engineering_mode != 0) {
        static const char *const te_modes[] = {"bgp-igp", "bgp-igp-both-ribs", "mpls-forwarding"};
        const int32_t m = mpls->traffic_engineering_mode;
        r.symbol("Traffic Engineering", m >= 1 && m <= 3 ? te_modes[m - 1] : "bgp");
    }
    rtr_attrs_class_based_bw_attr_set(row, mpls->class_based_bw);
    // The vendor's default mode goes in before the DiffServ-TE record, so that a mode configured
    // in the record can replace it. In the opposite order the default would overwrite the
    // configured mode.
    if (rtr_desc->vendor_name && std::strcmp(rtr_desc->vendor_name, "Juniper Networks") == 0)
        r.symbol("DiffServ TE Parameters [0].Mode", "IETF");
    if (mpls->dste_params) mpls_dste(row, mpls->dste_params);
    r.real("Reoptimization Parameters.Reoptimization Time", mpls->reoptimization_time)
        .real("Reoptimization Parameters.Delay.Cleanup Delay", mpls->cleanup_delay)
        .real("Reoptimization Parameters.Delay.Installation Delay", mpls->installation_delay);
    // The lower bound of 1 is passed to the writer because 0 is not a usable retry interval here,
    // unlike the revert timer above, where 0 has its own symbol.
    r.integer_in("Retry Timer", mpls->retry_timer, 1);
    r.text("TE Router ID.Interface Name", mpls->te_router_id_intf);
    rtr_attrs_text_table_fill(row, "TE Router ID.Seconadry IDs", mpls->te_router_secondary_ids, "IP Address");
}
