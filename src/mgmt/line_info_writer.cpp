// The line information writer: a security record's line table into the management "Line
// Information" table (one row per line) and the AAA row's "Line Information" table (one row per
// line with AAA method lists). Line passwords are copied into the model's cells as the records
// hold them; nothing here logs them.
#include <cstdio>

#include "attrs/attrs_warn.h"
#include "attrs/rtr_attrs.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_line_table.h"

namespace {

constexpr int32_t kMinAbsoluteTimeout = 10;
constexpr int32_t kMaxAbsoluteTimeout = 10000;

EtsT_Obj_Handle rtr_line_row(EtsT_Obj_Handle table, int32_t i) noexcept {
    EtsT_Obj_Handle r;
    Ets_Topo_Child_Get(&r, table, 0, i);
    return r;
}

void rtr_line_symbol(EtsT_Obj_Handle h, const char *attr, int32_t code, const char *const *names, int32_t count) noexcept {
    if (code >= 0 && code < count) Ets_Obj_Attr_Symbol_Set(h, attr, names[code]);
}

void rtr_line_number_type(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    static const char *const types[] = {"VTY", "TTY", "AUX", "Console", "Absolute"};
    char buf[32];
    if (e->is_range == 1)
        std::snprintf(buf, sizeof buf, "%d-%d", e->range_first, e->range_last);
    else
        std::snprintf(buf, sizeof buf, "%d", e->line_number);
    Ets_Obj_Attr_Set(row, "Line Number/Range", buf);
    rtr_line_symbol(row, "Line Type", e->line_type, types, 5);
}

/* Fills table `attr` of `row` with one "Protocols" row per text of the list. */
void rtr_line_protocols(EtsT_Obj_Handle services, const char *attr, PrgT_List *list) noexcept {
    const int32_t n = prg_list_size(list);
    if (n == 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(services, attr, table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle r = rtr_line_row(table.get(), i);
        const char *text = static_cast<const char *>(prg_list_access(list, i));
        if (!Ets_Obj_Invalid(r) && text) Ets_Obj_Attr_Set(r, "Protocols", text);
    }
    Ets_Obj_Attr_Set(services, attr, table.get());
}

void rtr_line_pools(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    if (!e->vty_pools) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, "VTY Pool", table.out()) != 1) return;
    const int32_t n = prg_list_size(e->vty_pools);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = static_cast<const RtrT_Edm_Line_VTY_Pool_Config *>(prg_list_access(e->vty_pools, i));
        const EtsT_Obj_Handle r = rtr_line_row(table.get(), i);
        if (!p || Ets_Obj_Invalid(r)) continue;
        if (p->name) Ets_Obj_Attr_Set(r, "Name", p->name);
        if (p->type) Ets_Obj_Attr_Set(r, "Type", p->type);
        if (p->line_template) Ets_Obj_Attr_Set(r, "Line Template", p->line_template);
        if (p->first_vty != -1) Ets_Obj_Attr_Set(r, "First VTY", p->first_vty);
        if (p->last_vty != -1) Ets_Obj_Attr_Set(r, "Last VTY", p->last_vty);
    }
    Ets_Obj_Attr_Set(row, "VTY Pool", table.get());
}

void rtr_line_access_classes(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    const int32_t n_in = prg_list_size(e->access_class_in);
    const int32_t n_out = prg_list_size(e->access_class_out);
    if (n_in + n_out == 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, "Access-Class", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n_in + n_out);
    for (int32_t i = 0; i < n_in + n_out; ++i) {
        const bool out = i >= n_in;
        const EtsT_Obj_Handle r = rtr_line_row(table.get(), i);
        if (Ets_Obj_Invalid(r)) continue;
        const char *name = static_cast<const char *>(out ? prg_list_access(e->access_class_out, i - n_in)
                                                         : prg_list_access(e->access_class_in, i));
        if (name) Ets_Obj_Attr_Set(r, "Name", name);
        if (out) Ets_Obj_Attr_Symbol_Set(r, "Direction", "OUT");
    }
    Ets_Obj_Attr_Set(row, "Access-Class", table.get());
}

void rtr_line_config_row(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    static const char *const logins[] = {"Line Password", "Not Set", "Local", "TACACS"};
    rtr_line_number_type(e, row);
    if (e->status == 0) Ets_Obj_Attr_Symbol_Set(row, "Status", "Disabled");
    if (e->password) Ets_Obj_Attr_Set(row, "Line Password", e->password);
    rtr_line_symbol(row, "Login Type", e->login_type, logins, 4);
    if (e->absolute_timeout >= kMinAbsoluteTimeout && e->absolute_timeout <= kMaxAbsoluteTimeout &&
        Ets_Obj_Attr_Exists(row, "Absolute Timeout"))
        Ets_Obj_Attr_Set(row, "Absolute Timeout", e->absolute_timeout);
    rtr_line_pools(e, row);
    rtr_line_access_classes(e, row);
    if (prg_list_size(e->transport_in) + prg_list_size(e->transport_out) > 0) {
        rtr_attrs_table_guard services;
        if (Ets_Obj_Attr_Get(row, "Transport Services", services.out()) == 1) {
            rtr_line_protocols(services.get(), "Incoming", e->transport_in);
            rtr_line_protocols(services.get(), "Outgoing", e->transport_out);
            Ets_Obj_Attr_Set(row, "Transport Services", services.get());
        }
    }
}

void rtr_line_aaa_row(const RtrT_Edm_Line_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    rtr_line_number_type(e, row);
    const int32_t n = prg_list_size(e->line_methods);
    if (n == 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, "Method Lists", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *m = static_cast<const RtrT_Edm_AAA_Methods_Per_Line_Configuration *>(prg_list_access(e->line_methods, i));
        const EtsT_Obj_Handle r = rtr_line_row(table.get(), i);
        if (!m || Ets_Obj_Invalid(r)) continue;
        if (m->name) Ets_Obj_Attr_Set(r, "Name", m->name);
        if (m->type) Ets_Obj_Attr_Set(r, "Type", m->type);
        if (m->functionality == 3) Ets_Obj_Attr_Symbol_Set(r, "Functionality", "Authorization");
        if (m->functionality == 2) Ets_Obj_Attr_Symbol_Set(r, "Functionality", "Accounting");
        if (m->one_time_password == 1 || m->one_time_password == 0)
            Ets_Obj_Attr_Symbol_Set(r, "One Time Passwords", m->one_time_password == 1 ? "Enabled" : "Disabled");
    }
    Ets_Obj_Attr_Set(row, "Method Lists", table.get());
}

void rtr_line_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle aaa_h, EtsT_Obj_Handle mgmt_h) noexcept {
    PrgT_List *table = sec ? sec->line_table : nullptr;
    if (!table) return;
    const bool aaa_ok = !Ets_Obj_Invalid(aaa_h);
    const bool mgmt_ok = !Ets_Obj_Invalid(mgmt_h);
    const int32_t n = prg_list_size(table);
    if (aaa_ok) {
        int32_t with_methods = 0;
        for (int32_t j = 0; j < n; ++j) {
            const auto *e = static_cast<const RtrT_Edm_Line_Table_Entry *>(prg_list_access(table, j));
            if (e && e->has_line_methods == 1) ++with_methods;
        }
        Ets_Obj_Attr_Set(aaa_h, "count", with_methods);
    }
    if (mgmt_ok) Ets_Obj_Attr_Set(mgmt_h, "count", n);
    int32_t next_aaa = 0;
    for (int32_t j = 0; j < n; ++j) {
        const auto *e = static_cast<const RtrT_Edm_Line_Table_Entry *>(prg_list_access(table, j));
        if (!e) continue;
        if (mgmt_ok) {
            const EtsT_Obj_Handle r = rtr_line_row(mgmt_h, j);
            if (!Ets_Obj_Invalid(r)) rtr_line_config_row(e, r);
        }
        if (e->has_line_methods == 1 && aaa_ok) {
            const EtsT_Obj_Handle r = rtr_line_row(aaa_h, next_aaa++);
            if (!Ets_Obj_Invalid(r)) rtr_line_aaa_row(e, r);
        }
    }
}

} // namespace

void rtr_attrs_config_aaa_line_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_line_info_h,
                                    EtsT_Obj_Handle mgmt_line_info_h) noexcept {
    rtr_line_write(security_ptr, aaa_line_info_h, mgmt_line_info_h);
}
