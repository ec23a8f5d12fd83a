/* IGRP and EIGRP interface rows: the physical-interface guards and the row writers shared by
 * every interface kind. IGRP writes "Status", "Silent Mode", "Route Filters" and "AS(es)";
 * EIGRP writes the per-AS tables "Hello Interval", "Hold Time", "Bandwidth Percent", "Split
 * Horizon", "Summary Addresses", "Authentication", then "Route Filters", "Offset Lists",
 * "AS(es)" and "Status". */
#include <cstdlib>
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface_codes.h"
#include "core/rtr_list.h"
#include "routing/rtr_igp_records.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

/* The six per-AS tables of an EIGRP row, in writing order. */
enum { kHello, kHold, kPercent, kSplit, kSummary, kAuth, kPerAsTables };
const char *const kPerAsNames[kPerAsTables] = {"Hello Interval", "Hold Time",         "Bandwidth Percent",
                                               "Split Horizon",  "Summary Addresses", "Authentication"};

/* Row `index` of a fetched per-AS table, made by growing the table to index + 1 rows, with its
 * "AS" key set; a row of the invalid handle when the row lacks the table. */
rtr_row rtr_attrs_eigrp_as_row(const rtr_attrs_compound &table, int32_t index, int32_t as_number) noexcept {
    if (!table.ok()) return rtr_row(table.table());
    table.count(index + 1);
    rtr_row row(table.row(index));
    row.integer_always("AS", as_number);
    return row;
}

/* An EIGRP link counts as slow for the 60-second hello when the AS list is the only source. */
bool rtr_attrs_eigrp_slow_link(const RtrT_Interface *intf) noexcept {
    const double bw = Rtr_Interface_Bandwidth_Get(intf);
    if (bw != -1.0 && bw <= 1544000.0) return true;
    if (Rtr_Interface_Default_Data_Rate_For_Link_Get(intf) <= 1544000.0 && Rtr_Interface_Default_Data_Rate_Get(intf) != 0.0)
        return true;
    const int media = Rtr_Interface_Media_Type_Get(intf);
    return (media == RTRC_MEDIA_FRAME_RELAY || media == RTRC_MEDIA_ATM) &&
           Rtr_Interface_Scope_Get(intf) != RTRC_SCOPE_POINT_TO_POINT;
}

/* The "Authentication" mode symbol of an AS record; NULL leaves the model's. */
const char *rtr_attrs_eigrp_auth_mode(int32_t mode) noexcept {
    switch (mode) {
    case RTR_EIGRP_AUTH_NONE:
        return "None";
    case RTR_EIGRP_AUTH_MD5:
        return "MD5";
    default:
        return nullptr;
    }
}

void rtr_attrs_eigrp_per_as_records(rtr_attrs_compound (&tables)[kPerAsTables], const RtrT_Interface_EIGRP *eigrp) noexcept {
    int32_t summaries = 0;
    int32_t j = 0;
    for (const RtrT_Interface_EIGRP_AS *as : rtr_list_of<const RtrT_Interface_EIGRP_AS>(eigrp->as_lptr)) {
        rtr_row hello = rtr_attrs_eigrp_as_row(tables[kHello], j, as->as_number);
        rtr_row hold = rtr_attrs_eigrp_as_row(tables[kHold], j, as->as_number);
        rtr_row percent = rtr_attrs_eigrp_as_row(tables[kPercent], j, as->as_number);
        rtr_row split = rtr_attrs_eigrp_as_row(tables[kSplit], j, as->as_number);
        rtr_row auth = rtr_attrs_eigrp_as_row(tables[kAuth], j, as->as_number);
        /* Timers still unset (-1.0) would read as real values: the model's defaults stay. */
        hello.real("Hello Interval", as->hello_interval);
        hold.real("Hold Time", as->hold_time);
        percent.integer_always("Percent", static_cast<int32_t>(as->bandwidth_percent));
        split.enabled_disabled("Split Horizon", as->split_horizon != 0); /* poison reverse splits too */
        for (const RtrT_EIGRP_Summary_Info *summary : rtr_list_of<const RtrT_EIGRP_Summary_Info>(as->summary_lptr)) {
            ++summaries;
            rtr_attrs_eigrp_as_row(tables[kSummary], summaries - 1, as->as_number)
                .dotted("Address", summary->address)
                .text("Mask", summary->mask_text);
        }
        auth.symbol("Mode", rtr_attrs_eigrp_auth_mode(as->auth_mode));
        if (as->key_chain_str) auth.text("Key Chain", as->key_chain_str);
        else auth.symbol("Key Chain", "None");
        ++j;
    }
}

/* Without per-AS records: one keyed row per number of the AS list, and the 60-second hello of
 * slow links. */
void rtr_attrs_eigrp_as_list_rows(rtr_attrs_compound (&tables)[kPerAsTables], const RtrT_Interface_EIGRP *eigrp,
                                  const RtrT_Interface *intf) noexcept {
    PrgT_List *items = prg_str_decomp(eigrp->as_list_str, ",");
    const bool slow = rtr_attrs_eigrp_slow_link(intf);
    int32_t i = 0;
    for (const char *item : rtr_list_of<const char>(items)) {
        if (!item || !*item) continue;
        const int32_t as_number = static_cast<int32_t>(std::strtol(item, nullptr, 10));
        rtr_row hello = rtr_attrs_eigrp_as_row(tables[kHello], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kHold], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kPercent], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kSplit], i, as_number);
        if (slow) hello.real_always("Hello Interval", 60.0);
        ++i;
    }
    prg_list_destroy(items, 1);
}

/* The per-AS tables of an EIGRP row, fetched together and set back in their writing order. */
void rtr_attrs_eigrp_per_as_tables(EtsT_Obj_Handle row, const RtrT_Interface_EIGRP *eigrp, const RtrT_Interface *intf) noexcept {
    rtr_attrs_compound tables[kPerAsTables] = {{row, kPerAsNames[kHello]},   {row, kPerAsNames[kHold]},
                                               {row, kPerAsNames[kPercent]}, {row, kPerAsNames[kSplit]},
                                               {row, kPerAsNames[kSummary]}, {row, kPerAsNames[kAuth]}};
    if (prg_list_size(eigrp->as_lptr) > 0) rtr_attrs_eigrp_per_as_records(tables, eigrp);
    else rtr_attrs_eigrp_as_list_rows(tables, eigrp, intf);
    for (rtr_attrs_compound &table : tables) table.set_back();
}

/* An "Offset Lists" row. */
void rtr_attrs_eigrp_offset_row(const RtrT_EIGRP_Offset_List *entry, rtr_row &row) noexcept {
    row.text("Access List", entry->access_list)
        .symbol_of("Direction", entry->direction, 0, {"In", "Out"})
        .integer_always("Offset", entry->offset);
}

} // namespace

void rtr_run_intf_config_interface_IGRP(EtsT_Obj_Handle IGRP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_IGRP *IGRP_intf_ptr, const char *intf_name) noexcept {
    FIN("rtr_run_intf_config_interface_IGRP (IGRP_intf_obj_h, rtr_desc_ptr, IGRP_intf_ptr, intf_name)");
    rtr_row row(IGRP_intf_obj_h);
    row.symbol("Status", "Enabled");
    if (rtr_desc_ptr)
        for (const RtrT_IGRP_Instance *igrp : rtr_list_of<const RtrT_IGRP_Instance>(rtr_desc_ptr->igrp_instance_lptr))
            if (rtr_attrs_str_list_intf_name_present(igrp->passive_interfaces, intf_name)) row.symbol("Silent Mode", "Enabled");
    if (!IGRP_intf_ptr) return;
    row.text("Route Filters.Send Filter", IGRP_intf_ptr->send_filter_str)
        .text("Route Filters.Receive Filter", IGRP_intf_ptr->receive_filter_str)
        .text("AS(es)", IGRP_intf_ptr->as_list_str);
}

void rtr_run_intf_config_physical_interface_IGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                                 RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_IGRP (rtr_desc_ptr, ip_obj_h_info, intf_ptr)");
    if (!rtr_desc_ptr || !ip_obj_h_info || !intf_ptr || prg_list_size(rtr_desc_ptr->igrp_instance_lptr) == 0 ||
        !ip_obj_h_info->igrp_flag)
        return;
    const int32_t index = rtr_attrs_intf_row_lookup(ip_obj_h_info->igrp_intf_info_h, intf_ptr->name);
    if (index == -1) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, ip_obj_h_info->igrp_intf_info_h, ETSC_OBJTYPE_ROW, index);
    rtr_run_intf_config_interface_IGRP(row, rtr_desc_ptr, Rtr_Interface_Settings_IGRP_Access(intf_ptr), intf_ptr->name);
}

void rtr_run_intf_config_interface_EIGRP(EtsT_Obj_Handle EIGRP_intf_obj_h, const RtrT_Interface_EIGRP *EIGRP_intf_ptr,
                                         const RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_EIGRP (EIGRP_intf_obj_h, EIGRP_intf_ptr, intf_ptr)");
    const RtrT_Interface_EIGRP *eigrp = EIGRP_intf_ptr;
    const EtsT_Obj_Handle row = EIGRP_intf_obj_h;
    if (!eigrp) return;
    if (eigrp->as_list_str[0]) rtr_attrs_eigrp_per_as_tables(row, eigrp, intf_ptr);
    if (eigrp->send_filter_str || eigrp->receive_filter_str)
        rtr_attrs_compound_row(row, "Route Filters", [eigrp](rtr_row &filters) {
            filters.text("Send Filter", eigrp->send_filter_str).text("Receive Filter", eigrp->receive_filter_str);
        });
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Offset_List>(row, "Offset Lists", eigrp->offset_list_lptr, rtr_bad_row::skip,
                                                           rtr_attrs_eigrp_offset_row);
    rtr_row(row).text("AS(es)", eigrp->as_list_str).symbol("Status", "Enabled");
}

void rtr_run_intf_config_physical_interface_EIGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                                  RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_EIGRP (rtr_desc_ptr, ip_obj_h_info, intf_ptr)");
    if (!rtr_desc_ptr || !ip_obj_h_info || !intf_ptr || prg_list_size(rtr_desc_ptr->eigrp_process_lptr) == 0 ||
        !ip_obj_h_info->eigrp_flag)
        return;
    const int32_t index = rtr_attrs_intf_row_lookup(ip_obj_h_info->eigrp_intf_info_h, intf_ptr->name);
    if (index == -1) return;
    const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(intf_ptr);
    if (!eigrp) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, ip_obj_h_info->eigrp_intf_info_h, ETSC_OBJTYPE_ROW, index);
    rtr_run_intf_config_interface_EIGRP(row, eigrp, intf_ptr);
}
