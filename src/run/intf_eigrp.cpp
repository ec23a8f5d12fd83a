/* IGRP and EIGRP interface rows: the physical-interface guards and the row writers shared by
 * every interface kind. IGRP writes "Status", "Silent Mode", "Route Filters" and "AS(es)";
 * EIGRP writes the per-AS tables "Hello Interval", "Hold Time", "Bandwidth Percent", "Split
 * Horizon", "Summary Addresses", "Authentication", then "Route Filters", "Offset Lists",
 * "AS(es)" and "Status". */
#include <cstdlib>
#include <cstring>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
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
 * "AS" key set; the invalid handle when the row lacks the table. */
EtsT_Obj_Handle rtr_attrs_eigrp_as_row(const rtr_handle_guard &table, int32_t index, int32_t as_number) noexcept {
    EtsT_Obj_Handle row;
    Ets_Obj_Invalid_Get(&row);
    if (Ets_Obj_Invalid(table.get())) return row;
    Ets_Obj_Attr_Set(table.get(), "count", index + 1);
    Ets_Topo_Child_Get(&row, table.get(), ETSC_OBJTYPE_ROW, index);
    Ets_Obj_Attr_Set(row, "AS", as_number);
    return row;
}

/* An EIGRP link counts as slow for the 60-second hello when the AS list is the only source. */
bool rtr_attrs_eigrp_slow_link(const RtrT_Interface *intf) noexcept {
    const double bw = Rtr_Interface_Bandwidth_Get(intf);
    if (bw != -1.0 && bw <= 1544000.0) return true;
    if (Rtr_Interface_Default_Data_Rate_For_Link_Get(intf) <= 1544000.0 && Rtr_Interface_Default_Data_Rate_Get(intf) != 0.0)
        return true;
    const int media = Rtr_Interface_Media_Type_Get(intf);
    return (media == RTRC_MEDIA_FRAME_RELAY || media == RTRC_MEDIA_ATM) && Rtr_Interface_Scope_Get(intf) != 1;
}

void rtr_attrs_eigrp_per_as_records(rtr_handle_guard (&tables)[kPerAsTables], const RtrT_Interface_EIGRP *eigrp) noexcept {
    int32_t summaries = 0;
    int32_t j = 0;
    for (const RtrT_Interface_EIGRP_AS *as : rtr_list_of<const RtrT_Interface_EIGRP_AS>(eigrp->as_lptr)) {
        const EtsT_Obj_Handle hello = rtr_attrs_eigrp_as_row(tables[kHello], j, as->as_number);
        const EtsT_Obj_Handle hold = rtr_attrs_eigrp_as_row(tables[kHold], j, as->as_number);
        const EtsT_Obj_Handle percent = rtr_attrs_eigrp_as_row(tables[kPercent], j, as->as_number);
        const EtsT_Obj_Handle split = rtr_attrs_eigrp_as_row(tables[kSplit], j, as->as_number);
        const EtsT_Obj_Handle auth = rtr_attrs_eigrp_as_row(tables[kAuth], j, as->as_number);
        /* Timers still unset (-1.0) would read as real values: the model's defaults stay. */
        rtr_row(hello).real("Hello Interval", as->hello_interval);
        rtr_row(hold).real("Hold Time", as->hold_time);
        Ets_Obj_Attr_Set(percent, "Percent", static_cast<int32_t>(as->bandwidth_percent));
        Ets_Obj_Attr_Symbol_Set(split, "Split Horizon", as->split_horizon != 0 ? "Enabled" : "Disabled");
        for (const RtrT_EIGRP_Summary_Info *summary : rtr_list_of<const RtrT_EIGRP_Summary_Info>(as->summary_lptr)) {
            ++summaries;
            const EtsT_Obj_Handle row = rtr_attrs_eigrp_as_row(tables[kSummary], summaries - 1, as->as_number);
            char dotted[16];
            Rtr_Address_Value_To_String(summary->address, dotted);
            Ets_Obj_Attr_Set(row, "Address", dotted);
            if (summary->mask_text) Ets_Obj_Attr_Set(row, "Mask", summary->mask_text);
        }
        if (as->auth_mode == 0) Ets_Obj_Attr_Symbol_Set(auth, "Mode", "None");
        else if (as->auth_mode == 1) Ets_Obj_Attr_Symbol_Set(auth, "Mode", "MD5");
        if (as->key_chain_str) Ets_Obj_Attr_Set(auth, "Key Chain", as->key_chain_str);
        else Ets_Obj_Attr_Symbol_Set(auth, "Key Chain", "None");
        ++j;
    }
}

/* Without per-AS records: one keyed row per number of the AS list, and the 60-second hello of
 * slow links. */
void rtr_attrs_eigrp_as_list_rows(rtr_handle_guard (&tables)[kPerAsTables], const RtrT_Interface_EIGRP *eigrp,
                                  const RtrT_Interface *intf) noexcept {
    PrgT_List *items = prg_str_decomp(eigrp->as_list_str, ",");
    const bool slow = rtr_attrs_eigrp_slow_link(intf);
    int32_t i = 0;
    for (const char *item : rtr_list_of<const char>(items)) {
        if (!item || !*item) continue;
        const int32_t as_number = static_cast<int32_t>(std::strtol(item, nullptr, 10));
        const EtsT_Obj_Handle hello = rtr_attrs_eigrp_as_row(tables[kHello], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kHold], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kPercent], i, as_number);
        rtr_attrs_eigrp_as_row(tables[kSplit], i, as_number);
        if (slow) Ets_Obj_Attr_Set(hello, "Hello Interval", 60.0);
        ++i;
    }
    prg_list_destroy(items, 1);
}

} // namespace

void rtr_run_intf_config_interface_IGRP(EtsT_Obj_Handle IGRP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_IGRP *IGRP_intf_ptr, const char *intf_name) noexcept {
    FIN("rtr_run_intf_config_interface_IGRP (IGRP_intf_obj_h, rtr_desc_ptr, IGRP_intf_ptr, intf_name)");
    const EtsT_Obj_Handle row = IGRP_intf_obj_h;
    Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
    if (rtr_desc_ptr)
        for (const RtrT_IGRP_Instance *igrp : rtr_list_of<const RtrT_IGRP_Instance>(rtr_desc_ptr->igrp_instance_lptr))
            if (rtr_attrs_str_list_intf_name_present(igrp->passive_interfaces, intf_name))
                Ets_Obj_Attr_Symbol_Set(row, "Silent Mode", "Enabled");
    if (!IGRP_intf_ptr) return;
    if (IGRP_intf_ptr->send_filter_str) Ets_Obj_Attr_Set(row, "Route Filters.Send Filter", IGRP_intf_ptr->send_filter_str);
    if (IGRP_intf_ptr->receive_filter_str)
        Ets_Obj_Attr_Set(row, "Route Filters.Receive Filter", IGRP_intf_ptr->receive_filter_str);
    Ets_Obj_Attr_Set(row, "AS(es)", IGRP_intf_ptr->as_list_str);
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
    if (eigrp->as_list_str[0]) {
        rtr_handle_guard tables[kPerAsTables];
        for (int t = 0; t < kPerAsTables; ++t)
            if (Ets_Obj_Attr_Get(row, kPerAsNames[t], tables[t].out()) != 1) Ets_Obj_Invalid_Get(tables[t].out());
        if (prg_list_size(eigrp->as_lptr) > 0) rtr_attrs_eigrp_per_as_records(tables, eigrp);
        else rtr_attrs_eigrp_as_list_rows(tables, eigrp, intf_ptr);
        for (int t = 0; t < kPerAsTables; ++t)
            if (!Ets_Obj_Invalid(tables[t].get())) Ets_Obj_Attr_Set(row, kPerAsNames[t], tables[t].get());
    }
    {
        rtr_handle_guard filters;
        if (Ets_Obj_Attr_Get(row, "Route Filters", filters.out()) == 1) {
            EtsT_Obj_Handle f;
            Ets_Topo_Child_Get(&f, filters.get(), ETSC_OBJTYPE_ROW, 0);
            if (eigrp->send_filter_str) Ets_Obj_Attr_Set(f, "Send Filter", eigrp->send_filter_str);
            if (eigrp->receive_filter_str) Ets_Obj_Attr_Set(f, "Receive Filter", eigrp->receive_filter_str);
            if (eigrp->send_filter_str || eigrp->receive_filter_str) Ets_Obj_Attr_Set(row, "Route Filters", filters.get());
        }
    }
    {
        rtr_handle_guard offsets;
        if (Ets_Obj_Attr_Get(row, "Offset Lists", offsets.out()) == 1 && prg_list_size(eigrp->offset_list_lptr) > 0) {
            Ets_Obj_Attr_Set(offsets.get(), "count", prg_list_size(eigrp->offset_list_lptr));
            int32_t i = 0;
            for (const RtrT_EIGRP_Offset_List *entry : rtr_list_of<const RtrT_EIGRP_Offset_List>(eigrp->offset_list_lptr)) {
                EtsT_Obj_Handle r;
                Ets_Topo_Child_Get(&r, offsets.get(), ETSC_OBJTYPE_ROW, i++);
                if (entry->access_list) Ets_Obj_Attr_Set(r, "Access List", entry->access_list);
                if (entry->direction == 0) Ets_Obj_Attr_Symbol_Set(r, "Direction", "In");
                else if (entry->direction == 1) Ets_Obj_Attr_Symbol_Set(r, "Direction", "Out");
                Ets_Obj_Attr_Set(r, "Offset", entry->offset);
            }
            Ets_Obj_Attr_Set(row, "Offset Lists", offsets.get());
        }
    }
    Ets_Obj_Attr_Set(row, "AS(es)", eigrp->as_list_str);
    Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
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
