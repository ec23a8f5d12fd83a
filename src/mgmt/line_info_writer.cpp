/* The line information writer: a security record's line table into the management "Line
 * Information" table (one row per line) and the AAA row's "Line Information" table (one row per
 * line with AAA method lists). Line passwords are copied into the model's cells as the records
 * hold them; nothing here logs them. */
#include <cstdio>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_line_table.h"

namespace {

// Both bounds are inclusive: 10 and 10000 are written, while 9 and 10001 leave the cell as it is.
constexpr int32_t kMinAbsoluteTimeout = 10;
constexpr int32_t kMaxAbsoluteTimeout = 10000;

// Labels a row with its line number and type. The management row and the AAA row both call this,
// so that a line reads the same in the two tables.
void rtr_line_number_type(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    static const char *const types[] = {"VTY", "TTY", "AUX", "Console", "Absolute"};
    // Large enough for the longest range: two numbers of up to 11 characters, the dash and the
    // terminator take 24 bytes. It starts empty, and staying empty is how the code below knows
    // that there is no number.
    char buf[32] = "";
    if (e->is_range == 1) std::snprintf(buf, sizeof buf, "%d-%d", e->range_first, e->range_last);
    else if (e->line_number >= 0) std::snprintf(buf, sizeof buf, "%d", e->line_number);
    /* a line without a number (all the lines of its type): no number written */
    rtr_row(row).text("Line Number/Range", buf[0] != '\0' ? buf : nullptr).symbol_of("Line Type", e->line_type, 0, types);
}

void rtr_line_pools(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    // Pools ask for the table to be cleared when the list is empty, while the method lists of the
    // AAA row make the same call without that argument.
    rtr_attrs_sub_table_fill<const RtrT_Edm_Line_VTY_Pool_Config>(
        row, "VTY Pool", e->vty_pools, rtr_bad_row::skip,
        [](const RtrT_Edm_Line_VTY_Pool_Config *p, rtr_row &r) {
            r.text("Name", p->name)
                .text("Type", p->type)
                .text("Line Template", p->line_template)
                .integer("First VTY", p->first_vty)
                .integer("Last VTY", p->last_vty);
        },
        rtr_empty_list::clear);
}

/* "Access-Class": the incoming classes' rows, then the outgoing ones' marked "OUT". */
void rtr_line_access_classes(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    // Both directions share one table, so its row count is the sum of the two lists. With no class
    // in either list the table is not fetched.
    const int32_t n = prg_list_size(e->access_class_in) + prg_list_size(e->access_class_out);
    if (n == 0) return;
    rtr_attrs_compound table(row, "Access-Class");
    if (!table.ok()) return;
    table.count(n);
    // The index is captured by reference and runs on across both calls. With two incoming classes
    // and one outgoing, the incoming take rows 0 and 1 and the outgoing takes row 2; starting
    // again at 0 would overwrite the incoming rows.
    int32_t i = 0;
    auto class_rows = [&](const PrgT_List *names, const char *direction) {
        for (const char *name : rtr_list_of<const char>(names))
            rtr_row(table.row(i++)).text("Name", name).symbol("Direction", direction);
    };
    class_rows(e->access_class_in, nullptr);
    class_rows(e->access_class_out, "OUT");
}

void rtr_line_config_row(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    static const char *const logins[] = {"Line Password", "Not Set", "Local", "TACACS"};
    rtr_line_number_type(e, row);
    rtr_row cells(row);
    // Only a status of 0 is written. For any other status the cell keeps what the row already has.
    if (e->status == 0) cells.symbol("Status", "Disabled");
    cells.text("Line Password", e->password).symbol_of("Login Type", e->login_type, 0, logins);
    // Besides the range check, the row itself is asked whether it has this attribute, so a row
    // without the column is left alone.
    if (e->absolute_timeout >= kMinAbsoluteTimeout && e->absolute_timeout <= kMaxAbsoluteTimeout &&
        Ets_Obj_Attr_Exists(row, "Absolute Timeout"))
        cells.integer_always("Absolute Timeout", e->absolute_timeout);
    rtr_line_pools(e, row);
    rtr_line_access_classes(e, row);
    // One compound holds both directions, so it is fetched when either list has entries. A line
    // without transport settings leaves it untouched.
    if (prg_list_size(e->transport_in) + prg_list_size(e->transport_out) > 0) {
        rtr_attrs_compound services(row, "Transport Services");
        if (services.ok()) {
            rtr_attrs_text_table_fill(services.table(), "Incoming", e->transport_in, "Protocols");
            rtr_attrs_text_table_fill(services.table(), "Outgoing", e->transport_out, "Protocols");
        }
    }
}

void rtr_line_aaa_row(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    rtr_line_number_type(e, row);
    rtr_attrs_sub_table_fill<const RtrT_Edm_AAA_Methods_Per_Line_Configuration>(
        row, "Method Lists", e->line_methods, rtr_bad_row::skip,
        [](const RtrT_Edm_AAA_Methods_Per_Line_Configuration *m, rtr_row &r) {
            r.text("Name", m->name).text("Type", m->type);
            // Only the codes 3 and 2 have a symbol here; a method list with any other code gets no
            // functionality cell.
            if (m->functionality == 3) r.symbol("Functionality", "Authorization");
            if (m->functionality == 2) r.symbol("Functionality", "Accounting");
            r.flags({{"One Time Passwords", m->one_time_password}}, "Enabled", "Disabled");
        });
}

void rtr_line_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle aaa_h, EtsT_Obj_Handle mgmt_h) noexcept {
    PrgT_List *table = sec ? sec->line_table : nullptr;
    if (!table) return;
    // The two tables are independent: either handle may be invalid, and the other table is still
    // written in full.
    const bool aaa_ok = !Ets_Obj_Invalid(aaa_h);
    const bool mgmt_ok = !Ets_Obj_Invalid(mgmt_h);
    const int32_t n = prg_list_size(table);
    if (aaa_ok) {
        // The AAA table must be sized before its rows are fetched, so the lines with method lists
        // are counted in a pass of their own. This test has to match the one in the writing loop,
        // or the row count and the rows used would differ.
        int32_t with_methods = 0;
        for (const RtrT_Edm_Line_Table_Entry *e : rtr_list_of<const RtrT_Edm_Line_Table_Entry>(table))
            if (e && e->has_line_methods == 1) ++with_methods;
        rtr_attrs_rows_resize(aaa_h, with_methods);
    }
    if (mgmt_ok) rtr_attrs_rows_resize(mgmt_h, n);
    int32_t next_aaa = 0;
    for (int32_t j = 0; j < n; ++j) {
        const auto *e = rtr_list_at<const RtrT_Edm_Line_Table_Entry>(table, j);
        // A null entry was still counted in n, so its management row stays in place without cells
        // and the later lines keep their positions.
        if (!e) continue;
        if (mgmt_ok) {
            const EtsT_Obj_Handle r = rtr_attrs_row_at(mgmt_h, j);
            if (!Ets_Obj_Invalid(r)) rtr_line_config_row(e, r);
        }
        if (e->has_line_methods == 1 && aaa_ok) {
            const EtsT_Obj_Handle r = rtr_attrs_row_at(aaa_h, next_aaa++);
            if (!Ets_Obj_Invalid(r)) rtr_line_aaa_row(e, r);
        }
    }
}

} // namespace

void rtr_attrs_config_aaa_line_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_line_info_h,
                                    EtsT_Obj_Handle mgmt_line_info_h) noexcept {
    rtr_line_write(security_ptr, aaa_line_info_h, mgmt_line_info_h);
}
