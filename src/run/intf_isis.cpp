/* IS-IS interface rows: the row writer shared by every interface kind, with its per-level
 * compound writers. Writes, relative to a row of "IS-IS Parameters" -> "Interface Information"
 * (or another IS-IS interface table): "Status", "Silent Mode", "Process", "Interface Type",
 * "Circuit Type", "Priority", "Metrics", "TE Metrics", "Timers", "Authentication", "Mesh Group",
 * "Tag", "Hello Padding", "Fastflood Threshold", "LDP Synchronization", "Route Filters". */
#include <cstdio>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "ets_msg.h"
#include "routing/rtr_igp_records.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

// Slot 0 is Level-1 and slot 1 is Level-2, the order in which the loops below index the per-level
// arrays of the record. Reordering these names would put each value under the other level.
const char *const kLevelColumns[2] = {"Level-1", "Level-2"};

// Any code outside 0 to 2, such as a -1 for unset, gives a null pointer, which the callers pass on
// to symbol() untested. The loopback writer keeps its own table of the same three words in the
// same order, so a change to one must be made in both.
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

/* Compound `column` of `parent` held while `fill(rtr_row &)` writes it through its table handle
 * (the cells land in its row 0); set back at the end. Nothing when the parent lacks it. */
template <typename Fill>
void rtr_attrs_isis_compound(EtsT_Obj_Handle parent, const char *column, Fill fill) noexcept {
    // The compound is a local object, so it is released only after `fill` has returned. When calls
    // are nested, the inner compound is therefore finished while the outer one is still held.
    rtr_attrs_compound compound(parent, column);
    if (!compound.ok()) return;
    rtr_row row(compound.table());
    fill(row);
}

/* A row-0 compound with per-level symbols "Enabled"/"Disabled" (1 enabled, -1 unset). */
void rtr_attrs_isis_level_switch(EtsT_Obj_Handle row, const char *column, const int32_t (&values)[2]) noexcept {
    rtr_attrs_compound_row(row, column, [&](rtr_row &r) {
        // A level at -1 keeps whatever its cell already holds, and any value other than 1 and -1
        // counts as disabled. With {1, -1}, "Level-1" becomes "Enabled" and "Level-2" is not
        // touched.
        for (int l = 0; l < 2; ++l)
            if (values[l] != -1) r.symbol(kLevelColumns[l], values[l] == 1 ? "Enabled" : "Disabled");
    });
}

} // namespace

// Only type 1 leads to a write; for other types the cell stays as it was.
void rtr_run_intf_config_interface_ISIS_interface_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept {
    if (Rtr_Interface_ISIS_Interface_Type_Get(isis) == 1) rtr_row(row).symbol("Interface Type", "Broadcast");
}

// The record is read without a test, so it must not be null. The row writer below calls this only
// after its own return on a missing record.
void rtr_run_intf_config_interface_ISIS_circuit_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept {
    rtr_row(row).symbol("Circuit Type", rtr_attrs_isis_circuit_symbol(isis->circuit_type));
}

void rtr_run_intf_config_interface_ISIS_priority(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                 const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Priority", [&](rtr_row &row) {
        // The last argument is the lowest value that counts as set. It is 0 here because 0 is a
        // valid IS-IS priority and must still reach the cell.
        for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], ISIS_intf_ptr->level[l].priority, 0);
    });
}

void rtr_run_intf_config_interface_ISIS_metrics(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Metrics", [&](rtr_row &row) {
        for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], ISIS_intf_ptr->level[l].metric, 0);
    });
    // A TE metric of -1 means none was given, and the cell then shows the symbol "IGP Metric" in
    // place of a number. For example, -1 on level 1 and 20 on level 2 give "IGP Metric" and 20.
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "TE Metrics", [&](rtr_row &row) {
        for (int l = 0; l < 2; ++l) row.integer_or_symbol(kLevelColumns[l], ISIS_intf_ptr->level[l].te_metric, -1, "IGP Metric");
    });
}

void rtr_run_intf_config_interface_ISIS_timers(EtsT_Obj_Handle ISIS_intf_obj_h,
                                               const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    const RtrT_Interface_ISIS *isis = ISIS_intf_ptr;
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Timers", [&](rtr_row &timers) {
        // The per-level intervals are compounds inside the "Timers" row, so they open on its
        // handle and not on the interface row. If the model has no "Timers" column, none of them
        // is attempted.
        rtr_attrs_isis_compound(timers.handle(), "CSNP Interval", [&](rtr_row &row) {
            for (int l = 0; l < 2; ++l) row.real_in(kLevelColumns[l], isis->level[l].csnp_interval, 0.0);
        });
        rtr_attrs_isis_compound(timers.handle(), "Hello Interval", [&](rtr_row &row) {
            for (int l = 0; l < 2; ++l) row.real_in(kLevelColumns[l], isis->level[l].hello_interval, 0.0);
        });
        rtr_attrs_isis_compound(timers.handle(), "Hello Multiplier", [&](rtr_row &row) {
            // The floor is 1 and not 0: the hold time is the hello interval times this number, so
            // 0 cannot be a real setting.
            for (int l = 0; l < 2; ++l) row.integer_in(kLevelColumns[l], isis->level[l].hello_multiplier, 1);
        });
        /* 0 is no pacing interval a router accepts: the interval was never set. */
        timers.real_in("LSP Interval", static_cast<double>(isis->lsp_interval), 1.0)
            .real_always("Retransmit Interval", static_cast<double>(isis->retransmit_interval))
            .real_in("Retransmit Throttle Interval", static_cast<double>(isis->retransmit_throttle_interval), 0.0);
    });
}

void rtr_run_intf_config_interface_ISIS_authentication(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                       const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    rtr_attrs_isis_compound(ISIS_intf_obj_h, "Authentication", [&](rtr_row &row) {
        // These column names carry the word "Password" and so cannot come from kLevelColumns;
        // index 0 is still level 1 and index 1 level 2.
        row.text("Level-1 Password", ISIS_intf_ptr->level[0].password_str)
            .text("Level-2 Password", ISIS_intf_ptr->level[1].password_str);
    });
}

// Fills one row from two sources, first the routers' IS-IS instances that list the interface as
// passive, then the interface's own record. The record comes second so that its values stand where
// both write the same cell. Either `rtr_desc_ptr` or `ISIS_intf_ptr` may be null, and that source
// is then left out.
void rtr_run_intf_config_interface_ISIS(EtsT_Obj_Handle ISIS_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_ISIS *ISIS_intf_ptr, const char *intf_name,
                                        int32_t running) noexcept {
    FIN("rtr_run_intf_config_interface_ISIS (ISIS_intf_obj_h, rtr_desc_ptr, ISIS_intf_ptr, intf_name, running)");
    const EtsT_Obj_Handle row = ISIS_intf_obj_h;
    const RtrT_Interface_ISIS *isis = ISIS_intf_ptr;
    rtr_row cells(row);
    // When `running` is 0 the "Status" cell is left alone and not set to "Disabled"; the rest of
    // the row is still written.
    if (running) cells.symbol("Status", "Enabled");
    /* "Silent Mode" set to "Enabled", with a warning when the model does not take it. */
    auto silent = [&]() {
        const bool taken = rtr_row(row).symbol("Silent Mode", "Enabled").ok();
        // The warning is given on each refused write, so an interface that is passive both in an
        // instance and in its own record can raise it twice.
        if (!taken) rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ISIS_PASSIVE_SYMBOL);
        return taken;
    };
    if (rtr_desc_ptr)
        for (const RtrT_ISIS_Instance *instance : rtr_list_of<const RtrT_ISIS_Instance>(rtr_desc_ptr->isis_instance_lptr)) {
            if (!rtr_attrs_str_list_intf_name_present(instance->passive_interfaces, intf_name)) continue;
            // silent() must stay on the left of the test, because it does the write and has to run
            // even when the interface has a record. The process tag and circuit type of the
            // instance are used only when there is no record to supply them.
            if (silent() && !isis)
                cells.text("Process", instance->process_tag)
                    .symbol("Circuit Type", rtr_attrs_isis_circuit_symbol(instance->is_type));
            // The first instance that lists the interface settles the matter; later ones are not
            // looked at.
            break;
        }
    if (!isis) return;
    // A passive flag for the whole interface wins over the per-level flags. Otherwise the circuit
    // type decides: type 2 with level1_passive at 1 gives "Disabled" and a warning, while type 0
    // with the same flag gives "Enabled".
    if (isis->passive == 1) {
        silent();
    } else if (isis->circuit_type == 2 && (isis->level1_passive == 1 || isis->level2_passive == 1)) {
        // This comes after the instance loop, so it replaces an "Enabled" written there.
        cells.symbol("Silent Mode", "Disabled");
        // Without a router description or a host name the warning is dropped, but the cell above
        // has already been set.
        const char *host = rtr_desc_ptr ? Rtr_Description_Hostname_Get(rtr_desc_ptr) : nullptr;
        if (host) {
            char line[512];
            // A null name is replaced by an empty string because "%s" must not receive a null
            // pointer. Text beyond 511 characters is cut.
            std::snprintf(line, sizeof line, RTR_MSG_ISIS_MIXED_LEVELS, intf_name ? intf_name : "", host);
            rtr_attrs_warn(RTR_MSG_ISIS_MIXED_HEAD, line, RTR_MSG_ISIS_MIXED_ACTION);
        }
    } else if (isis->level1_passive == 1 || isis->level2_passive == 1) {
        silent();
    }
    cells.text("Process", isis->process_id_str);
    rtr_run_intf_config_interface_ISIS_interface_type(row, isis);
    rtr_run_intf_config_interface_ISIS_circuit_type(row, isis);
    rtr_run_intf_config_interface_ISIS_priority(row, isis);
    rtr_run_intf_config_interface_ISIS_metrics(row, isis);
    rtr_run_intf_config_interface_ISIS_timers(row, isis);
    rtr_run_intf_config_interface_ISIS_authentication(row, isis);
    // -1 stands for a blocked interface and must be caught before the numeric case, where it would
    // fall below the floor of 1.
    if (isis->mesh_group == -1) cells.symbol("Mesh Group", "Blocked");
    else cells.integer_in("Mesh Group", isis->mesh_group, 1); /* groups count from 1 */
    cells.integer_in("Tag", isis->tag, 1);
    rtr_attrs_isis_level_switch(row, "Hello Padding", isis->hello_padding);
    rtr_attrs_compound_row(row, "Fastflood Threshold", [&](rtr_row &r) {
        for (int l = 0; l < 2; ++l) r.integer(kLevelColumns[l], isis->fastflood_threshold[l]);
    });
    rtr_attrs_isis_level_switch(row, "LDP Synchronization", isis->ldp_sync);
    // The compound is opened only if at least one filter is present, so an interface without
    // filters keeps its "Route Filters" cell as it is.
    if (isis->send_filter_str || isis->receive_filter_str)
        rtr_attrs_compound_row(row, "Route Filters", [isis](rtr_row &filters) {
            filters.text("Send Filter", isis->send_filter_str).text("Receive Filter", isis->receive_filter_str);
        });
}
