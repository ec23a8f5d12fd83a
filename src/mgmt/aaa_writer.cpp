// The AAA writer: a security record's session information, general AAA settings with task and
// user groups, named method lists, pre-authentication, DNIS mapping and per-interface method
// lists into its "AAA Parameters" row. Pre-authentication passwords are copied into the
// model's cells as the records hold them; nothing here logs them.
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/rtr_attrs.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"

namespace {

constexpr size_t kAaaTextLimit = 512; /* banner and fail message: longer texts are not written */

template <typename T>
T *rtr_aaa_at(PrgT_List *list, int32_t i) noexcept { return static_cast<T *>(prg_list_access(list, i)); }

EtsT_Obj_Handle rtr_aaa_row(EtsT_Obj_Handle table, int32_t i) noexcept {
    EtsT_Obj_Handle r;
    Ets_Topo_Child_Get(&r, table, 0, i);
    return r;
}

void rtr_aaa_enabled(EtsT_Obj_Handle h, const char *attr, int32_t flag) noexcept {
    if (flag == 1) Ets_Obj_Attr_Symbol_Set(h, attr, "Enabled");
}

void rtr_aaa_enabled_disabled(EtsT_Obj_Handle h, const char *attr, int32_t flag) noexcept {
    Ets_Obj_Attr_Symbol_Set(h, attr, flag == 1 ? "Enabled" : "Disabled");
}

void rtr_aaa_text(EtsT_Obj_Handle h, const char *attr, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(h, attr, text);
}

/* The symbol of `code` among `count` names starting at code `first`; nothing outside. */
void rtr_aaa_symbol(EtsT_Obj_Handle h, const char *attr, int32_t code, int32_t first, const char *const *names,
                    int32_t count) noexcept {
    if (code >= first && code < first + count) Ets_Obj_Attr_Symbol_Set(h, attr, names[code - first]);
}

const char *const kFunctionality[] = {"Authentication", "Accounting", "Authorization"};
const char *const kNotice[] = {"Stop-Only", "Start-Stop", "Stop-Failure"};

/* ---- A: session information ---- */

void rtr_aaa_session_method_row(const RtrT_Edm_AAA_Session_Methods *m, EtsT_Obj_Handle row, int32_t functionality) noexcept {
    if (!m) return;
    rtr_aaa_text(row, "Name", m->name);
    if (functionality == RTRC_AAA_AUTHENTICATION) rtr_aaa_enabled_disabled(row, "Status", m->status);
}

void rtr_aaa_session_list_row(const RtrT_Edm_AAA_Session_Method_Lists *ml, EtsT_Obj_Handle row, int32_t functionality) noexcept {
    if (!ml) return;
    rtr_aaa_text(row, "Type", ml->type);
    const int32_t n = prg_list_size(ml->methods);
    if (functionality == RTRC_AAA_ACCOUNTING) {
        rtr_aaa_enabled_disabled(row, "Status", ml->status);
        if (ml->options && *ml->options) Ets_Obj_Attr_Set(row, "Accounting Notice", ml->options);
        const auto *first = n > 0 ? rtr_aaa_at<RtrT_Edm_AAA_Session_Methods>(ml->methods, 0) : nullptr;
        if (first && first->name && *first->name) Ets_Obj_Attr_Set(row, "Method", first->name);
        return;
    }
    static const char *const sessions[] = {"Not Configured", "Telnet", "Console", "HTTP", "All", "Telnet & Console"};
    rtr_aaa_symbol(row, "Session", ml->session_type, 0, sessions, 6);
    if (functionality == RTRC_AAA_AUTHORIZATION) rtr_aaa_enabled_disabled(row, "Status", ml->status);
    if (n == 0) return;
    rtr_attrs_table_guard methods;
    if (Ets_Obj_Attr_Get(row, "Methods", methods.out()) != 1) return;
    Ets_Obj_Attr_Set(methods.get(), "count", n);
    for (int32_t c = 0; c < n; ++c)
        if (const auto *m = rtr_aaa_at<RtrT_Edm_AAA_Session_Methods>(ml->methods, c))
            rtr_aaa_session_method_row(m, rtr_aaa_row(methods.get(), c), functionality);
    Ets_Obj_Attr_Set(row, "Methods", methods.get());
}

void rtr_aaa_session_lists(const RtrT_Edm_AAA_Session_Information *s, EtsT_Obj_Handle table) noexcept {
    if (!s) return;
    const int32_t n = prg_list_size(s->method_lists);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *ml = rtr_aaa_at<RtrT_Edm_AAA_Session_Method_Lists>(s->method_lists, i);
        if (!ml) continue;
        const EtsT_Obj_Handle r = rtr_aaa_row(table, i);
        if (!Ets_Obj_Invalid(r)) rtr_aaa_session_list_row(ml, r, s->functionality);
    }
}

/* One session entry into its functionality's sub-table of "Session Information". */
void rtr_aaa_session_entry(const RtrT_Edm_AAA_Session_Information *s, EtsT_Obj_Handle session_h) noexcept {
    static const char *const tables[] = {"Authentication Information", "Accounting Information", "Authorization Information"};
    if (!s || s->functionality < 1 || s->functionality > 3) return;
    const char *name = tables[s->functionality - 1];
    rtr_attrs_table_guard sub;
    if (Ets_Obj_Attr_Get(session_h, name, sub.out()) != 1) return;
    rtr_aaa_session_lists(s, sub.get());
    Ets_Obj_Attr_Set(session_h, name, sub.get());
}

void rtr_aaa_sessions(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    rtr_attrs_table_guard session_h;
    if (Ets_Obj_Attr_Get(row, "Session Information", session_h.out()) != 1) return;
    PrgT_List *list = sec->aaa_session_information;
    if (!list) return;
    const int32_t n = prg_list_size(list);
    for (int32_t i = 0; i < n; ++i)
        rtr_aaa_session_entry(rtr_aaa_at<RtrT_Edm_AAA_Session_Information>(list, i), session_h.get());
    Ets_Obj_Attr_Set(row, "Session Information", session_h.get());
    Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
}

/* ---- B: general information and groups ---- */

void rtr_aaa_task_inherit_row(const RtrT_Edm_AAA_Task_Group_Inherit *e, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "Task Group Name", e->name);
    const struct {
        const char *attr;
        int32_t value;
    } flags[] = {{"Net Admin", e->inherit_net_admin},         {"Operator", e->inherit_operator},
                 {"Sys Admin", e->inherit_sys_admin},         {"Cisco Support", e->inherit_cisco_support},
                 {"Root LR", e->inherit_root_lr},             {"Root System", e->inherit_root_system},
                 {"Service Admin", e->inherit_service_admin}};
    for (const auto &f : flags)
        if (f.value == 0 || f.value == 1) Ets_Obj_Attr_Symbol_Set(row, f.attr, f.value == 1 ? "Inherit" : "Do Not Inherit");
}

/* Fetches table `attr` of `row`, sets its count to the list's size, runs `write_row` for each
 * non-null entry's row and sets the table back. Nothing when the list is missing or the table
 * cannot be had. */
template <typename T, typename RowFn>
void rtr_aaa_sub_table(EtsT_Obj_Handle row, const char *attr, PrgT_List *list, RowFn write_row) noexcept {
    if (!list) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, attr, table.out()) != 1) return;
    const int32_t n = prg_list_size(list);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        T *e = rtr_aaa_at<T>(list, i);
        if (!e) continue;
        const EtsT_Obj_Handle r = rtr_aaa_row(table.get(), i);
        if (!Ets_Obj_Invalid(r)) write_row(e, r);
    }
    Ets_Obj_Attr_Set(row, attr, table.get());
}

void rtr_aaa_task_group_row(const RtrT_Edm_AAA_Task_Group *g, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "Task Group Name", g->name);
    rtr_aaa_text(row, "Description", g->description);
    rtr_aaa_sub_table<RtrT_Edm_AAA_Task_Group_Inherit>(row, "Inherit Task Group", g->inherit_list, rtr_aaa_task_inherit_row);
    rtr_aaa_sub_table<RtrT_Edm_AAA_Task_Config>(row, "Task Configuration", g->task_config_list,
                                                [](const RtrT_Edm_AAA_Task_Config *c, EtsT_Obj_Handle r) {
                                                    static const char *const types[] = {"Read", "Write", "Execute", "Debug"};
                                                    rtr_aaa_text(r, "Task ID", c->task_id);
                                                    rtr_aaa_symbol(r, "Task Type", c->task_type, 0, types, 4);
                                                });
}

void rtr_aaa_user_group_row(const RtrT_Edm_AAA_User_Group *g, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "User Group Name", g->name);
    rtr_aaa_text(row, "Description", g->description);
    rtr_aaa_sub_table<char>(row, "Inherit User Group", g->inherit_list,
                            [](const char *name, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "User Group Name", name); });
}

void rtr_aaa_gen_info(const RtrT_Edm_AAA_Gen_Information *g, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_enabled(row, "Status", g->status);
    if (g->banner && std::strlen(g->banner) < kAaaTextLimit) Ets_Obj_Attr_Set(row, "Authentication.Banner", g->banner);
    if (g->fail_message && std::strlen(g->fail_message) < kAaaTextLimit)
        Ets_Obj_Attr_Set(row, "Authentication.Fail Message", g->fail_message);
    rtr_aaa_text(row, "Authentication.Default Task Group", g->default_task_group);
    rtr_aaa_enabled(row, "Accounting.Delay-Start", g->delay_start);
    rtr_aaa_enabled(row, "Accounting.Nested Accounting", g->nested_accounting);
    rtr_aaa_enabled(row, "Accounting.Record Authentication Failure", g->record_auth_failure);
    rtr_aaa_enabled(row, "Accounting.Suppress Null Username", g->suppress_null_username);
    rtr_aaa_enabled(row, "Accounting.SNMP Disconnect", g->snmp_disconnect);
    rtr_aaa_enabled(row, "Accounting.Update Information.New Information Update", g->new_info_update);
    if (g->update_interval != 0)
        Ets_Obj_Attr_Set(row, "Accounting.Update Information.Interval", static_cast<int32_t>(g->update_interval));
    rtr_aaa_sub_table<RtrT_Edm_AAA_Task_Group>(row, "Groups.Task Group", g->task_group_list, rtr_aaa_task_group_row);
    rtr_aaa_sub_table<RtrT_Edm_AAA_User_Group>(row, "Groups.User Group", g->user_group_list, rtr_aaa_user_group_row);
}

/* ---- M: named method lists ---- */

void rtr_aaa_named_row(const RtrT_Edm_AAA_Method_List_Configuration *l, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "Name", l->name);
    rtr_aaa_text(row, "Type", l->type);
    if (l->functionality == RTRC_AAA_ACCOUNTING) {
        rtr_aaa_symbol(row, "Accounting Notice", l->accounting_notice, 1, kNotice, 3);
        rtr_aaa_enabled(row, "Broadcast", l->broadcast);
    }
    const int32_t n = prg_list_size(l->methods);
    if (n == 0) return;
    rtr_attrs_table_guard methods;
    if (Ets_Obj_Attr_Get(row, "Methods", methods.out()) != 1) return;
    Ets_Obj_Attr_Set(methods.get(), "count", n);
    for (int32_t d = 0; d < n; ++d) {
        const EtsT_Obj_Handle r = rtr_aaa_row(methods.get(), d);
        const char *text = rtr_aaa_at<const char>(l->methods, d);
        if (!Ets_Obj_Invalid(r) && text) Ets_Obj_Attr_Set(r, "Name", text);
    }
    Ets_Obj_Attr_Set(row, "Methods", methods.get());
}

void rtr_aaa_named_lists(const RtrT_Edm_Security *sec, EtsT_Obj_Handle config_h) noexcept {
    static const char *const tables[] = {"Authentication Method Lists", "Accounting Method Lists", "Authorization Method Lists"};
    PrgT_List *list = sec->aaa_method_lists;
    const int32_t n = prg_list_size(list);
    if (n == 0) return;
    int32_t counts[3] = {0, 0, 0};
    for (int32_t i = 0; i < n; ++i) {
        const auto *l = rtr_aaa_at<RtrT_Edm_AAA_Method_List_Configuration>(list, i);
        if (l && l->functionality >= 1 && l->functionality <= 3) ++counts[l->functionality - 1];
    }
    rtr_attrs_table_guard sub[3];
    for (int f = 0; f < 3; ++f) {
        if (counts[f] == 0) continue;
        Ets_Obj_Attr_Get(config_h, tables[f], sub[f].out());
        Ets_Obj_Attr_Set(sub[f].get(), "count", counts[f]);
    }
    int32_t next[3] = {0, 0, 0};
    for (int32_t i = 0; i < n; ++i) {
        const auto *l = rtr_aaa_at<RtrT_Edm_AAA_Method_List_Configuration>(list, i);
        if (!l || l->functionality < 1 || l->functionality > 3) continue;
        const int f = l->functionality - 1;
        const EtsT_Obj_Handle r = rtr_aaa_row(sub[f].get(), next[f]++);
        if (Ets_Obj_Invalid(r)) return; /* the sub-tables are released unwritten */
        rtr_aaa_named_row(l, r);
    }
    for (int f = 0; f < 3; ++f)
        if (counts[f] > 0) Ets_Obj_Attr_Set(config_h, tables[f], sub[f].get());
}

/* ---- P: pre-authentication ---- */

void rtr_aaa_preauth_row(const RtrT_Edm_AAA_Pre_Auth_Group_Config *e, EtsT_Obj_Handle row) noexcept {
    static const char *const methods[] = {"DNIS", "CLID", "Ctype"};
    static const char *const conditions[] = {"If-Available", "Required"};
    static const char *const call_types[] = {"Digital", "Speech", "v.110", "v.120"};
    rtr_aaa_symbol(row, "Method", e->method, 1, methods, 3);
    rtr_aaa_symbol(row, "Condition", e->condition, 1, conditions, 2);
    rtr_aaa_enabled(row, "Accept-Stop", e->accept_stop);
    rtr_aaa_text(row, "Password", e->password);
    rtr_aaa_symbol(row, "Call-Type", e->call_type, 1, call_types, 4);
}

void rtr_aaa_preauth(const RtrT_Edm_Security *sec, EtsT_Obj_Handle h) noexcept {
    const RtrT_Edm_AAA_Pre_Auth *pa = sec->aaa_pre_auth;
    if (!pa) return;
    rtr_aaa_enabled(h, "Status", pa->status);
    rtr_aaa_text(h, "Server Group", pa->server_group);
    if (pa->call_guard_timeout != 0) {
        Ets_Obj_Attr_Set(h, "Call Guard Timer.Timeout", static_cast<int32_t>(pa->call_guard_timeout));
        if (pa->call_guard_accept == 1) Ets_Obj_Attr_Symbol_Set(h, "Call Guard Timer.Action", "Accept");
    }
    if (prg_list_size(pa->bypass_dnis_list) > 0)
        rtr_aaa_sub_table<char>(h, "By-Pass Preauth", pa->bypass_dnis_list,
                                [](const char *name, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "DNIS Group Name", name); });
    if (prg_list_size(pa->group_config_list) > 0)
        rtr_aaa_sub_table<RtrT_Edm_AAA_Pre_Auth_Group_Config>(h, "Preauth Parameters", pa->group_config_list, rtr_aaa_preauth_row);
}

/* ---- N: DNIS mapping ---- */

void rtr_aaa_dnis_row(const RtrT_Edm_AAA_DNIS_Server_Map_Parameters *e, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "DNIS Number", e->dnis_number);
    rtr_aaa_symbol(row, "Functionality", e->functionality, 1, kFunctionality, 3);
    rtr_aaa_text(row, "Type", e->type);
    rtr_aaa_text(row, "Server Group", e->server_group);
    rtr_aaa_enabled(row, "Accounting Information.Broadcast", e->broadcast);
    rtr_aaa_symbol(row, "Accounting Information.Accounting Notices", e->accounting_notice, 1, kNotice, 3);
}

void rtr_aaa_dnis(const RtrT_Edm_Security *sec, EtsT_Obj_Handle h) noexcept {
    const RtrT_Edm_AAA_DNIS_Server_Mapping *m = sec->aaa_dnis_server_mapping;
    if (!m) return;
    rtr_aaa_enabled(h, "Status", m->status);
    const int32_t n = prg_list_size(m->parameter_list);
    if (n == 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(h, "Mapping Information", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle r = rtr_aaa_row(table.get(), i);
        if (Ets_Obj_Invalid(r)) return; /* released unwritten */
        if (const auto *e = rtr_aaa_at<RtrT_Edm_AAA_DNIS_Server_Map_Parameters>(m->parameter_list, i)) rtr_aaa_dnis_row(e, r);
    }
    Ets_Obj_Attr_Set(h, "Mapping Information", table.get());
}

/* ---- I: interface table ---- */

void rtr_aaa_intf_config_row(const RtrT_Edm_AAA_Methods_Per_Interface_Configuration *c, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "Name", c->name);
    rtr_aaa_symbol(row, "Functionality", c->functionality, 1, kFunctionality, 3);
    rtr_aaa_enabled(row, "Call-In Value", c->call_in);
    if (prg_list_size(c->protocol_list) > 0)
        rtr_aaa_sub_table<char>(row, "Protocols", c->protocol_list,
                                [](const char *p, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "List", p); });
}

void rtr_aaa_intf_row(const RtrT_Edm_AAA_Interface_Table_Entry *e, EtsT_Obj_Handle row) noexcept {
    rtr_aaa_text(row, "Name", e->name);
    if (prg_list_size(e->method_config_list) > 0)
        rtr_aaa_sub_table<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(row, "Method Lists", e->method_config_list,
                                                                            rtr_aaa_intf_config_row);
}

void rtr_aaa_interfaces(const RtrT_Edm_Security *sec, EtsT_Obj_Handle h) noexcept {
    PrgT_List *list = sec->aaa_interface_table;
    const int32_t n = prg_list_size(list);
    if (n == 0) return;
    Ets_Obj_Attr_Set(h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *e = rtr_aaa_at<RtrT_Edm_AAA_Interface_Table_Entry>(list, i);
        const EtsT_Obj_Handle r = rtr_aaa_row(h, i);
        if (e && !Ets_Obj_Invalid(r)) rtr_aaa_intf_row(e, r);
    }
}

/* ---- entry ---- */

void rtr_aaa_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    if (!sec) return;
    rtr_aaa_sessions(sec, row);
    if (!sec->aaa_gen_info) return;
    rtr_aaa_gen_info(sec->aaa_gen_info, row);
    rtr_attrs_table_guard methods, dnis, preauth, intf;
    Ets_Obj_Attr_Get(row, "Method List Configuration", methods.out());
    Ets_Obj_Attr_Get(row, "DNIS-Server Group Mapping", dnis.out());
    Ets_Obj_Attr_Get(row, "Preauthentication", preauth.out());
    Ets_Obj_Attr_Get(row, "Interface Information", intf.out());
    if (!Ets_Obj_Invalid(methods.get())) {
        rtr_aaa_named_lists(sec, methods.get());
        Ets_Obj_Attr_Set(row, "Method List Configuration", methods.get());
    }
    if (!Ets_Obj_Invalid(preauth.get())) {
        rtr_aaa_preauth(sec, preauth.get());
        Ets_Obj_Attr_Set(row, "Preauthentication", preauth.get());
    }
    if (!Ets_Obj_Invalid(dnis.get())) {
        rtr_aaa_dnis(sec, dnis.get());
        Ets_Obj_Attr_Set(row, "DNIS-Server Group Mapping", dnis.get());
    }
    if (!Ets_Obj_Invalid(intf.get())) {
        rtr_aaa_interfaces(sec, intf.get());
        Ets_Obj_Attr_Set(row, "Interface Information", intf.get());
    }
}

} // namespace

void rtr_attrs_config_aaa(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_row_h) noexcept { rtr_aaa_write(security_ptr, aaa_row_h); }
void rtr_attrs_config_edm_aaa_session_information(RtrT_Edm_AAA_Session_Information *session_ptr, EtsT_Obj_Handle session_info_h) noexcept {
    rtr_aaa_session_entry(session_ptr, session_info_h);
}
void rtr_attrs_config_edm_aaa_session_method_list_information(RtrT_Edm_AAA_Session_Information *session_ptr,
                                                              EtsT_Obj_Handle table_h) noexcept {
    rtr_aaa_session_lists(session_ptr, table_h);
}
void rtr_attrs_config_edm_aaa_session_method_lists(RtrT_Edm_AAA_Session_Method_Lists *method_list_ptr, EtsT_Obj_Handle row_h,
                                                   int32_t functionality) noexcept {
    rtr_aaa_session_list_row(method_list_ptr, row_h, functionality);
}
void rtr_attrs_config_edm_aaa_session_methods(RtrT_Edm_AAA_Session_Methods *method_ptr, EtsT_Obj_Handle row_h,
                                              int32_t functionality) noexcept {
    rtr_aaa_session_method_row(method_ptr, row_h, functionality);
}
void rtr_attrs_config_aaa_method_lists(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle config_h) noexcept {
    if (security_ptr) rtr_aaa_named_lists(security_ptr, config_h);
}
void rtr_attrs_config_aaa_preauth_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle preauth_h) noexcept {
    if (security_ptr) rtr_aaa_preauth(security_ptr, preauth_h);
}
void rtr_attrs_config_aaa_dnis_serv_map_comp(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle dnis_h) noexcept {
    if (security_ptr) rtr_aaa_dnis(security_ptr, dnis_h);
}
void rtr_attrs_config_aaa_interface_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle intf_h) noexcept {
    if (security_ptr) rtr_aaa_interfaces(security_ptr, intf_h);
}
