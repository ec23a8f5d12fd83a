/* IS-IS interface rows: the row writer shared by every interface kind, with its per-level
 * compound writers. Writes, relative to a row of "IS-IS Parameters" -> "Interface Information"
 * (or another IS-IS interface table): "Status", "Silent Mode", "Process", "Interface Type",
 * "Circuit Type", "Priority", "Metrics", "TE Metrics", "Timers", "Authentication", "Mesh Group",
 * "Tag", "Hello Padding", "Fastflood Threshold", "LDP Synchronization", "Route Filters". */
#include <cstdio>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_list.h"
#include "ets_msg.h"
#include "routing/rtr_igp_records.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

const char *const kLevelColumns[2] = {"Level-1", "Level-2"};

const char *rtr_attrs_isis_circuit_symbol(int32_t type) noexcept {
    switch (type) {
    case 0:
        return "Level-1-only";
    case 1:
        return "Level-2-only";
    case 2:
        return "Level-1-2";
    default:
        return nullptr;
    }
}

/* Fetches compound `column` of `parent`, lets `fill` write it, sets it back and releases it. */
template <typename Fill>
void rtr_attrs_isis_compound(EtsT_Obj_Handle parent, const char *column, Fill fill) noexcept {
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(parent, column, table.out()) != 1) return;
    fill(table.get());
    Ets_Obj_Attr_Set(parent, column, table.get());
}

/* A row-0 compound with per-level symbols "Enabled"/"Disabled" (1 enabled, -1 unset). */
void rtr_attrs_isis_level_switch(EtsT_Obj_Handle row, const char *column, const int32_t (&values)[2]) noexcept {
    rtr_attrs_isis_compound(row, column, [&](EtsT_Obj_Handle t) {
        EtsT_Obj_Handle r;
        Ets_Topo_Child_Get(&r, t, ETSC_OBJTYPE_ROW, 0);
        for (int l = 0; l < 2; ++l)
            if (values[l] != -1) Ets_Obj_Attr_Symbol_Set(r, kLevelColumns[l], values[l] == 1 ? "Enabled" : "Disabled");
    });
}

} // namespace

void rtr_run_intf_config_interface_ISIS_interface_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept {
    if (Rtr_Interface_ISIS_Interface_Type_Get(isis) == 1) Ets_Obj_Attr_Symbol_Set(row, "Interface Type", "Broadcast");
}

void rtr_run_intf_config_interface_ISIS_circuit_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept {
    if (const char *symbol = rtr_attrs_isis_circuit_symbol(isis->circuit_type))
        Ets_Obj_Attr_Symbol_Set(row, "Circuit Type", symbol);
}

void rtr_run_intf_config_interface_ISIS_priority(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                 const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Priority", [&](EtsT_Obj_Handle t) {
        rtr_row row(t);
        for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], ISIS_intf_ptr->level[l].priority, 0);
    });
}

void rtr_run_intf_config_interface_ISIS_metrics(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Metrics", [&](EtsT_Obj_Handle t) {
        rtr_row row(t);
        for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], ISIS_intf_ptr->level[l].metric, 0);
    });
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "TE Metrics", [&](EtsT_Obj_Handle t) {
        for (int l = 0; l < 2; ++l) {
            const int32_t te = ISIS_intf_ptr->level[l].te_metric;
            if (te == -1) Ets_Obj_Attr_Symbol_Set(t, kLevelColumns[l], "IGP Metric");
            else Ets_Obj_Attr_Set(t, kLevelColumns[l], te);
        }
    });
}

void rtr_run_intf_config_interface_ISIS_timers(EtsT_Obj_Handle ISIS_intf_obj_h,
                                               const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    const RtrT_Interface_ISIS *isis = ISIS_intf_ptr;
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Timers", [&](EtsT_Obj_Handle timers) {
        rtr_attrs_isis_compound(timers, "CSNP Interval", [&](EtsT_Obj_Handle t) {
            rtr_row row(t);
            for (int l = 0; l < 2; ++l) row.real_in(kLevelColumns[l], isis->level[l].csnp_interval, 0.0);
        });
        rtr_attrs_isis_compound(timers, "Hello Interval", [&](EtsT_Obj_Handle t) {
            rtr_row row(t);
            for (int l = 0; l < 2; ++l) row.real_in(kLevelColumns[l], isis->level[l].hello_interval, 0.0);
        });
        rtr_attrs_isis_compound(timers, "Hello Multiplier", [&](EtsT_Obj_Handle t) {
            rtr_row row(t);
            for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], isis->level[l].hello_multiplier, 1);
        });
        /* 0 is no pacing interval a router accepts: the interval was never set. */
        rtr_row(timers)
            .real_in("LSP Interval", static_cast<double>(isis->lsp_interval), 1.0)
            .real_always("Retransmit Interval", static_cast<double>(isis->retransmit_interval))
            .real_in("Retransmit Throttle Interval", static_cast<double>(isis->retransmit_throttle_interval), 0.0);
    });
}

void rtr_run_intf_config_interface_ISIS_authentication(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                       const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Authentication", [&](EtsT_Obj_Handle t) {
        if (ISIS_intf_ptr->level[0].password_str) Ets_Obj_Attr_Set(t, "Level-1 Password", ISIS_intf_ptr->level[0].password_str);
        if (ISIS_intf_ptr->level[1].password_str) Ets_Obj_Attr_Set(t, "Level-2 Password", ISIS_intf_ptr->level[1].password_str);
    });
}

void rtr_run_intf_config_interface_ISIS(EtsT_Obj_Handle ISIS_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_ISIS *ISIS_intf_ptr, const char *intf_name,
                                        int32_t running) noexcept {
    FIN("rtr_run_intf_config_interface_ISIS (ISIS_intf_obj_h, rtr_desc_ptr, ISIS_intf_ptr, intf_name, running)");
    const EtsT_Obj_Handle row = ISIS_intf_obj_h;
    const RtrT_Interface_ISIS *isis = ISIS_intf_ptr;
    if (running) Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
    if (rtr_desc_ptr)
        for (const RtrT_ISIS_Instance *instance : rtr_list_of<const RtrT_ISIS_Instance>(rtr_desc_ptr->isis_instance_lptr)) {
            if (!rtr_attrs_str_list_intf_name_present(instance->passive_interfaces, intf_name)) continue;
            if (Ets_Obj_Attr_Symbol_Set(row, "Silent Mode", "Enabled") != 1) {
                rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ISIS_PASSIVE_SYMBOL);
            } else if (!isis) {
                if (instance->process_tag) Ets_Obj_Attr_Set(row, "Process", instance->process_tag);
                if (const char *symbol = rtr_attrs_isis_circuit_symbol(instance->is_type))
                    Ets_Obj_Attr_Symbol_Set(row, "Circuit Type", symbol);
            }
            break;
        }
    if (!isis) return;
    if (isis->passive == 1) {
        if (Ets_Obj_Attr_Symbol_Set(row, "Silent Mode", "Enabled") != 1)
            rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ISIS_PASSIVE_SYMBOL);
    } else if (isis->circuit_type == 2 && (isis->level1_passive == 1 || isis->level2_passive == 1)) {
        Ets_Obj_Attr_Symbol_Set(row, "Silent Mode", "Disabled");
        const char *host = rtr_desc_ptr ? Rtr_Description_Hostname_Get(rtr_desc_ptr) : nullptr;
        if (host) {
            char line[512];
            std::snprintf(line, sizeof line, RTR_MSG_ISIS_MIXED_LEVELS, intf_name ? intf_name : "", host);
            rtr_attrs_warn(RTR_MSG_ISIS_MIXED_HEAD, line, RTR_MSG_ISIS_MIXED_ACTION);
        }
    } else if (isis->level1_passive == 1 || isis->level2_passive == 1) {
        if (Ets_Obj_Attr_Symbol_Set(row, "Silent Mode", "Enabled") != 1)
            rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ISIS_PASSIVE_SYMBOL);
    }
    if (isis->process_id_str) Ets_Obj_Attr_Set(row, "Process", isis->process_id_str);
    rtr_run_intf_config_interface_ISIS_interface_type(row, isis);
    rtr_run_intf_config_interface_ISIS_circuit_type(row, isis);
    rtr_run_intf_config_interface_ISIS_priority(row, isis);
    rtr_run_intf_config_interface_ISIS_metrics(row, isis);
    rtr_run_intf_config_interface_ISIS_timers(row, isis);
    rtr_run_intf_config_interface_ISIS_authentication(row, isis);
    if (isis->mesh_group == -1) Ets_Obj_Attr_Symbol_Set(row, "Mesh Group", "Blocked");
    else rtr_row(row).integer_in("Mesh Group", isis->mesh_group, 1); /* groups count from 1 */
    rtr_row(row).integer_in("Tag", isis->tag, 1);
    rtr_attrs_isis_level_switch(row, "Hello Padding", isis->hello_padding);
    rtr_attrs_isis_compound(row, "Fastflood Threshold", [&](EtsT_Obj_Handle t) {
        rtr_row r(t, 0);
        for (int l = 0; l < 2; ++l) r.integer(kLevelColumns[l], isis->fastflood_threshold[l]);
    });
    rtr_attrs_isis_level_switch(row, "LDP Synchronization", isis->ldp_sync);
    rtr_handle_guard filters;
    if (Ets_Obj_Attr_Get(row, "Route Filters", filters.out()) == 1) {
        EtsT_Obj_Handle r;
        Ets_Topo_Child_Get(&r, filters.get(), ETSC_OBJTYPE_ROW, 0);
        if (isis->send_filter_str) Ets_Obj_Attr_Set(r, "Send Filter", isis->send_filter_str);
        if (isis->receive_filter_str) Ets_Obj_Attr_Set(r, "Receive Filter", isis->receive_filter_str);
        if (isis->send_filter_str || isis->receive_filter_str) Ets_Obj_Attr_Set(row, "Route Filters", filters.get());
    }
}
