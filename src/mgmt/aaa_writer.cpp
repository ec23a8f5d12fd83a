/* The AAA writer: a security record's session information, general AAA settings with task and
 * user groups, named method lists, pre-authentication, DNIS mapping and per-interface method
 * lists into its "AAA Parameters" row. Pre-authentication passwords are copied into the
 * model's cells as the records hold them; nothing here logs them. */
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"

namespace {

constexpr size_t kAaaTextLimit = 512; /* banner and fail message: longer texts are not written */

// Indexed by the functionality code less 1: code 1 is Authentication, 2 is Accounting, 3 is
// Authorization. The table names used for sessions and for named lists follow the same order, so
// these arrays must change together.
const char *const kFunctionality[] = {"Authentication", "Accounting", "Authorization"};
// Read with codes that start at 1, so 2 gives Start-Stop. Named lists and DNIS mapping rows share
// it.
const char *const kNotice[] = {"Stop-Only", "Start-Stop", "Stop-Failure"};

/* ---- session information ---- */

void rtr_aaa_session_method_row(const RtrT_Edm_AAA_Session_Methods *m, rtr_row &row, int32_t functionality) noexcept {
    if (!m) return;
    row.text("Name", m->name);
    // The status sits at a different level for each functionality: authentication has one for each
    // method, while accounting and authorization have one for the whole list.
    if (functionality == RTRC_AAA_AUTHENTICATION) row.enabled_disabled("Status", m->status);
}

// Accounting lists are flattened into a single row, with the first method as a plain column; the
// other functionalities get a session type and a sub-table of methods. The caller has to pass the
// functionality because it decides which columns are filled.
void rtr_aaa_session_list_row(const RtrT_Edm_AAA_Session_Method_Lists *ml, rtr_row &row, int32_t functionality) noexcept {
    if (!ml) return;
    row.text("Type", ml->type);
    const int32_t n = prg_list_size(ml->methods);
    if (functionality == RTRC_AAA_ACCOUNTING) {
        row.enabled_disabled("Status", ml->status);
        if (ml->options && *ml->options) row.text("Accounting Notice", ml->options);
        // Only the first method is written for accounting. An empty list, or a first method
        // without a name, leaves the Method column untouched.
        const auto *first = n > 0 ? rtr_list_at<RtrT_Edm_AAA_Session_Methods>(ml->methods, 0) : nullptr;
        if (first && first->name && *first->name) row.text("Method", first->name);
        return;
    }
    // Session types count from 0, so 0 is Not Configured and 5 is Telnet & Console.
    static const char *const sessions[] = {"Not Configured", "Telnet", "Console", "HTTP", "All", "Telnet & Console"};
    row.symbol_of("Session", ml->session_type, 0, sessions);
    if (functionality == RTRC_AAA_AUTHORIZATION) row.enabled_disabled("Status", ml->status);
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Session_Methods>(
        row.handle(), "Methods", ml->methods, rtr_bad_row::skip,
        [functionality](const RtrT_Edm_AAA_Session_Methods *m, rtr_row &r) { rtr_aaa_session_method_row(m, r, functionality); });
}

// The functionality is held by the session entry and handed down to each of its list rows.
void rtr_aaa_session_lists(const RtrT_Edm_AAA_Session_Information *s, EtsT_Obj_Handle table) noexcept {
    if (!s) return;
    rtr_attrs_rows_fill<RtrT_Edm_AAA_Session_Method_Lists>(
        table, s->method_lists, rtr_bad_row::skip,
        [s](const RtrT_Edm_AAA_Session_Method_Lists *ml, rtr_row &r) { rtr_aaa_session_list_row(ml, r, s->functionality); });
}

/* One session entry into its functionality's sub-table of "Session Information". */
void rtr_aaa_session_entry(const RtrT_Edm_AAA_Session_Information *s, EtsT_Obj_Handle session_h) noexcept {
    static const char *const tables[] = {"Authentication Information", "Accounting Information", "Authorization Information"};
    // The range check guards the array index below: functionality 3 reads index 2, while 0 or 4
    // would fall outside the array, so such an entry is dropped.
    if (!s || s->functionality < 1 || s->functionality > 3) return;
    const char *name = tables[s->functionality - 1];
    rtr_attrs_compound sub(session_h, name);
    if (sub.ok()) rtr_aaa_session_lists(s, sub.table());
}

// The Enabled status depends on the list being present, not on its content: a list without entries
// still opens the compound and marks the row Enabled. Without a list, neither is touched.
void rtr_aaa_sessions(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    PrgT_List *list = sec->aaa_session_information;
    if (!list) return;
    rtr_attrs_compound session(row, "Session Information");
    if (!session.ok()) return;
    for (auto *s : rtr_list_of<RtrT_Edm_AAA_Session_Information>(list)) rtr_aaa_session_entry(s, session.table());
    // The filled sub-table is put back before the row's own Status is written, so the row is
    // marked Enabled only after its session information is in place.
    session.set_back();
    rtr_row(row).symbol("Status", "Enabled");
}

/* ---- general information and groups ---- */

void rtr_aaa_task_inherit_row(const RtrT_Edm_AAA_Task_Group_Inherit *e, rtr_row &row) noexcept {
    row.text("Task Group Name", e->name);
    // Each pair ties a column to its flag, and all of them share the two symbols passed below. A
    // further inheritable group needs only another pair here.
    const rtr_flag_cell flags[] = {
        {"Net Admin", e->inherit_net_admin},         {"Operator", e->inherit_operator}, {"Sys Admin", e->inherit_sys_admin},
        {"Cisco Support", e->inherit_cisco_support}, {"Root LR", e->inherit_root_lr},   {"Root System", e->inherit_root_system},
        {"Service Admin", e->inherit_service_admin}};
    row.flags(flags, "Inherit", "Do Not Inherit");
}

void rtr_aaa_task_group_row(const RtrT_Edm_AAA_Task_Group *g, rtr_row &row) noexcept {
    row.text("Task Group Name", g->name);
    row.text("Description", g->description);
    // Both sub-tables of a task group name their empty-list policy, clear, whereas the session
    // tables rely on the default. Keep the argument when changing these calls.
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Task_Group_Inherit>(row.handle(), "Inherit Task Group", g->inherit_list,
                                                              rtr_bad_row::skip, rtr_aaa_task_inherit_row, rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Task_Config>(
        row.handle(), "Task Configuration", g->task_config_list, rtr_bad_row::skip,
        [](const RtrT_Edm_AAA_Task_Config *c, rtr_row &r) {
            // Task types count from 0, unlike the notice and functionality codes: 0 is Read and 3
            // is Debug.
            static const char *const types[] = {"Read", "Write", "Execute", "Debug"};
            r.text("Task ID", c->task_id).symbol_of("Task Type", c->task_type, 0, types);
        },
        rtr_empty_list::clear);
}

void rtr_aaa_user_group_row(const RtrT_Edm_AAA_User_Group *g, rtr_row &row) noexcept {
    row.text("User Group Name", g->name);
    row.text("Description", g->description);
    // The inherited groups are plain strings rather than records, hence the char element type;
    // each string becomes a row with one column.
    rtr_attrs_sub_table_fill<char>(
        row.handle(), "Inherit User Group", g->inherit_list, rtr_bad_row::skip,
        [](const char *name, rtr_row &r) { r.text("User Group Name", name); }, rtr_empty_list::clear);
}

/* The general information's status when the file turns AAA off ("no aaa new-model"). */
constexpr int32_t kAaaOff = 0;

void rtr_aaa_gen_info(const RtrT_Edm_AAA_Gen_Information *g, EtsT_Obj_Handle row_h) noexcept {
    rtr_row row(row_h);
    row.enabled_if("Status", g->status);
    // An explicit off state gets its own symbol here. The other switches of this function have no
    // such second step, so a zero in them is not turned into Disabled by this code.
    if (g->status == kAaaOff) row.symbol("Status", "Disabled");
    // The null test must come before strlen. The comparison is strict: a banner of 511 characters
    // is written, one of 512 is left out whole rather than cut. The fail message follows the same
    // rule.
    if (g->banner && std::strlen(g->banner) < kAaaTextLimit) row.text("Authentication.Banner", g->banner);
    if (g->fail_message && std::strlen(g->fail_message) < kAaaTextLimit) row.text("Authentication.Fail Message", g->fail_message);
    row.text("Authentication.Default Task Group", g->default_task_group);
    row.enabled_if("Accounting.Delay-Start", g->delay_start);
    row.enabled_if("Accounting.Nested Accounting", g->nested_accounting);
    row.enabled_if("Accounting.Record Authentication Failure", g->record_auth_failure);
    row.enabled_if("Accounting.Suppress Null Username", g->suppress_null_username);
    row.enabled_if("Accounting.SNMP Disconnect", g->snmp_disconnect);
    row.enabled_if("Accounting.Update Information.New Information Update", g->new_info_update);
    // Zero means that no interval is given. The guard has to stand here because the call below
    // writes whatever number it receives.
    if (g->update_interval != 0)
        row.integer_always("Accounting.Update Information.Interval", static_cast<int32_t>(g->update_interval));
    // Dots in a column name lead into nested compounds, so the task groups land in the Task Group
    // table inside Groups. Each group row then fills its own sub-tables in turn.
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Task_Group>(row_h, "Groups.Task Group", g->task_group_list, rtr_bad_row::skip,
                                                      rtr_aaa_task_group_row, rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_User_Group>(row_h, "Groups.User Group", g->user_group_list, rtr_bad_row::skip,
                                                      rtr_aaa_user_group_row, rtr_empty_list::clear);
}

/* ---- named method lists ---- */

void rtr_aaa_named_row(const RtrT_Edm_AAA_Method_List_Configuration *l, rtr_row &row) noexcept {
    row.text("Name", l->name);
    row.text("Type", l->type);
    // Notice and broadcast are written for accounting lists only; rows of the other two
    // functionalities leave those columns alone.
    if (l->functionality == RTRC_AAA_ACCOUNTING) {
        row.symbol_of("Accounting Notice", l->accounting_notice, 1, kNotice);
        row.enabled_if("Broadcast", l->broadcast);
    }
    rtr_attrs_text_table_fill(row.handle(), "Methods", l->methods, "Name");
}

/* Each list into the table of its functionality, in list order; a table without lists is left
 * as it was. */
void rtr_aaa_named_lists(const RtrT_Edm_Security *sec, EtsT_Obj_Handle config_h) noexcept {
    static const char *const tables[] = {"Authentication Method Lists", "Accounting Method Lists", "Authorization Method Lists"};
    // The same list is walked three times, once for each table, and the filter picks what belongs
    // there. With f = 1, lists of functionality 2 go to "Accounting Method Lists". A list with a
    // code outside 1 to 3 matches no pass and is not written.
    for (int32_t f = 0; f < 3; ++f)
        rtr_attrs_sub_table_fill_if<const RtrT_Edm_AAA_Method_List_Configuration>(
            config_h, tables[f], sec->aaa_method_lists,
            [f](const RtrT_Edm_AAA_Method_List_Configuration *l) { return l->functionality == f + 1; }, rtr_aaa_named_row);
}

/* ---- pre-authentication ---- */

void rtr_aaa_preauth_row(const RtrT_Edm_AAA_Pre_Auth_Group_Config *e, rtr_row &row) noexcept {
    // These three arrays are read with codes that start at 1: method 3 is Ctype, condition 2 is
    // Required and call type 1 is Digital. New symbols go at the end, or the existing codes shift.
    static const char *const methods[] = {"DNIS", "CLID", "Ctype"};
    static const char *const conditions[] = {"If-Available", "Required"};
    static const char *const call_types[] = {"Digital", "Speech", "v.110", "v.120"};
    row.symbol_of("Method", e->method, 1, methods);
    row.symbol_of("Condition", e->condition, 1, conditions);
    row.enabled_if("Accept-Stop", e->accept_stop);
    row.text("Password", e->password);
    row.symbol_of("Call-Type", e->call_type, 1, call_types);
}

void rtr_aaa_preauth(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_Edm_AAA_Pre_Auth *pa = sec->aaa_pre_auth;
    // The check is needed even though the caller knows which parts are present: with AAA on, this
    // function is also called for a security record without pre-authentication.
    if (!pa) return;
    rtr_row row(row_h);
    row.enabled_if("Status", pa->status);
    row.text("Server Group", pa->server_group);
    // The action belongs to the timer, so it is written only along with a timeout. With timeout 20
    // and accept 1, both columns are filled; with timeout 0, neither is, whatever accept holds. An
    // accept value other than 1 leaves the action unset.
    if (pa->call_guard_timeout != 0) {
        row.integer_always("Call Guard Timer.Timeout", static_cast<int32_t>(pa->call_guard_timeout));
        if (pa->call_guard_accept == 1) row.symbol("Call Guard Timer.Action", "Accept");
    }
    rtr_attrs_text_table_fill(row_h, "By-Pass Preauth", pa->bypass_dnis_list, "DNIS Group Name");
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Pre_Auth_Group_Config>(row_h, "Preauth Parameters", pa->group_config_list,
                                                                 rtr_bad_row::skip, rtr_aaa_preauth_row);
}

/* ---- DNIS mapping ---- */

void rtr_aaa_dnis_row(const RtrT_Edm_AAA_DNIS_Server_Map_Parameters *e, rtr_row &row) noexcept {
    row.text("DNIS Number", e->dnis_number);
    row.symbol_of("Functionality", e->functionality, 1, kFunctionality);
    row.text("Type", e->type);
    row.text("Server Group", e->server_group);
    row.enabled_if("Accounting Information.Broadcast", e->broadcast);
    row.symbol_of("Accounting Information.Accounting Notices", e->accounting_notice, 1, kNotice);
}

void rtr_aaa_dnis(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_Edm_AAA_DNIS_Server_Mapping *m = sec->aaa_dnis_server_mapping;
    // Reached with null when AAA is on but no mapping is configured; the part then stays without
    // values.
    if (!m) return;
    rtr_row row(row_h);
    row.enabled_if("Status", m->status);
    // This fill passes the stop policy for bad rows, while the other fills here that name a policy
    // pass skip. Keep the difference in mind when copying one of these calls.
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_DNIS_Server_Map_Parameters>(row_h, "Mapping Information", m->parameter_list,
                                                                      rtr_bad_row::stop, rtr_aaa_dnis_row);
}

/* ---- interface table ---- */

void rtr_aaa_intf_config_row(const RtrT_Edm_AAA_Methods_Per_Interface_Configuration *c, rtr_row &row) noexcept {
    // One method list applied to an interface. The nesting runs from the interface row to its
    // method lists and from there to the protocols, which are plain texts in a List column.
    row.text("Name", c->name);
    row.symbol_of("Functionality", c->functionality, 1, kFunctionality);
    row.enabled_if("Call-In Value", c->call_in);
    rtr_attrs_text_table_fill(row.handle(), "Protocols", c->protocol_list, "List");
}

void rtr_aaa_intf_row(const RtrT_Edm_AAA_Interface_Table_Entry *e, rtr_row &row) noexcept {
    row.text("Name", e->name);
    rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(
        row.handle(), "Method Lists", e->method_config_list, rtr_bad_row::skip, rtr_aaa_intf_config_row);
}

void rtr_aaa_interfaces(const RtrT_Edm_Security *sec, EtsT_Obj_Handle h) noexcept {
    rtr_attrs_rows_fill<RtrT_Edm_AAA_Interface_Table_Entry>(h, sec->aaa_interface_table, rtr_bad_row::skip, rtr_aaa_intf_row);
}

/* ---- entry ---- */

void rtr_aaa_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    // Session information is written first and does not depend on the general settings: a record
    // without aaa_gen_info gets its sessions and nothing else.
    if (!sec) return;
    rtr_aaa_sessions(sec, row);
    if (!sec->aaa_gen_info) return;
    rtr_aaa_gen_info(sec->aaa_gen_info, row);
    // The fill functions share one signature so that a single loop can open the column's compound
    // and call them. A new part needs an entry with its column, its function and the test of
    // whether the record holds it.
    const struct {
        const char *column;
        void (*fill)(const RtrT_Edm_Security *, EtsT_Obj_Handle);
        bool given; /* the security record holds something of it */
    } parts[] = {{"Method List Configuration", rtr_aaa_named_lists, sec->aaa_method_lists != nullptr},
                 {"Preauthentication", rtr_aaa_preauth, sec->aaa_pre_auth != nullptr},
                 {"DNIS-Server Group Mapping", rtr_aaa_dnis, sec->aaa_dnis_server_mapping != nullptr},
                 {"Interface Information", rtr_aaa_interfaces, sec->aaa_interface_table != nullptr}};
    /* With AAA off ("no aaa new-model"), a part the device has nothing of is left out. */
    const bool off = sec->aaa_gen_info->status == kAaaOff;
    // With status 0 and only method lists present, just "Method List Configuration" is opened.
    // With any other status all four compounds are opened, including those of parts the record
    // lacks, so the fill functions must cope with missing data.
    for (const auto &part : parts) {
        if (off && !part.given) continue;
        // The compound lives for one pass of the loop, so each part is finished before the next
        // one is opened. A compound that cannot be opened skips its part without stopping the
        // others.
        rtr_attrs_compound compound(row, part.column);
        if (compound.ok()) part.fill(sec, compound.table());
    }
}

} // namespace

void rtr_attrs_config_aaa(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_row_h) noexcept {
    rtr_aaa_write(security_ptr, aaa_row_h);
}
// Takes the handle of the whole session information and picks the sub-table by the entry's
// functionality. The next function instead expects the table of that functionality to be open
// already and adds the list rows straight into it.
void rtr_attrs_config_edm_aaa_session_information(RtrT_Edm_AAA_Session_Information *session_ptr,
                                                  EtsT_Obj_Handle session_info_h) noexcept {
    rtr_aaa_session_entry(session_ptr, session_info_h);
}
void rtr_attrs_config_edm_aaa_session_method_list_information(RtrT_Edm_AAA_Session_Information *session_ptr,
                                                              EtsT_Obj_Handle table_h) noexcept {
    rtr_aaa_session_lists(session_ptr, table_h);
}
// The row handle is wrapped here because the shared row function works on an rtr_row. The
// functionality must be that of the session the list belongs to, or the wrong set of columns is
// filled.
void rtr_attrs_config_edm_aaa_session_method_lists(RtrT_Edm_AAA_Session_Method_Lists *method_list_ptr, EtsT_Obj_Handle row_h,
                                                   int32_t functionality) noexcept {
    rtr_row row(row_h);
    rtr_aaa_session_list_row(method_list_ptr, row, functionality);
}
void rtr_attrs_config_edm_aaa_session_methods(RtrT_Edm_AAA_Session_Methods *method_ptr, EtsT_Obj_Handle row_h,
                                              int32_t functionality) noexcept {
    rtr_row row(row_h);
    rtr_aaa_session_method_row(method_ptr, row, functionality);
}
// The null test is made here because the function behind it reads the record at once; the same
// holds for the three entry points below. The session entry points above pass their pointer on, as
// their functions test it themselves.
void rtr_attrs_config_aaa_method_lists(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle config_h) noexcept {
    if (security_ptr) rtr_aaa_named_lists(security_ptr, config_h);
}
void rtr_attrs_config_aaa_preauth_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle preauth_h) noexcept {
    if (security_ptr) rtr_aaa_preauth(security_ptr, preauth_h);
}
void rtr_attrs_config_aaa_dnis_serv_map_comp(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle dnis_h) noexcept {
    if (security_ptr) rtr_aaa_dnis(security_ptr, dnis_h);
}
// The handle is the interface table itself, not the AAA row: rows are added directly to it,
// without opening a compound first.
void rtr_attrs_config_aaa_interface_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle intf_h) noexcept {
    if (security_ptr) rtr_aaa_interfaces(security_ptr, intf_h);
}
