/* The RADIUS, TACACS+ and Kerberos writers: a security record's server configurations into
 * its "RADIUS Parameters", "TACACS+ Parameters" and "Kerberos Parameters" rows and their
 * sub-tables. Keys and keytabs are copied into the model's cells as the records hold them (the
 * model carries the device's access configuration); nothing here logs them. Every sub-table
 * handle fetched here is released here; the top rows stay with the caller. */
#include <cstdlib>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_tacacs.h"

namespace {

/* A host's own value, else the configuration's; `fallback` (-1: none written) when neither is set. */
int32_t rtr_auth_fallback(int32_t own, int32_t global, int32_t fallback) noexcept {
    // Only -1 counts as unset, so a host value of 0 still wins: own 0 with global 5 gives 0, own
    // -1 with global 5 gives 5, and -1 with -1 gives the fallback.
    if (own != -1) return own;
    return global != -1 ? global : fallback;
}

/* The server-identifier rows of table `column` of `row`, one per text of `ids`. */
void rtr_auth_server_ids(EtsT_Obj_Handle row, const char *column, const PrgT_List *ids) noexcept {
    rtr_attrs_text_table_fill(row, column, ids, "Server Identifier");
}

/* Fetches table `column` of `row`, hands it to `fill` and sets it back; nothing when the row
 * cannot give it. */
template <typename FillFn>
void rtr_auth_table(EtsT_Obj_Handle row, const char *column, FillFn fill) noexcept {
    // The compound lives until this function returns, so fill runs while the table is still open.
    // A fill callback must finish its work before it returns and must not keep the handle.
    rtr_attrs_compound table(row, column);
    if (table.ok()) fill(table.table());
}

/* ---- RADIUS ---- */

void rtr_radius_host_row(const RtrT_Edm_Radius_Configuration *cfg, const RtrT_Edm_Radius_Host_Information *h,
                         EtsT_Obj_Handle row) noexcept {
    rtr_row r(row);
    // 1645 and 1646 are the older customary RADIUS ports and are passed as the values that need no
    // cell. Timeout and Retries go through the fallback: a host with timeout -1 under a
    // configuration timeout of 5 gets 5, and when both are -1 the fallback -1 leaves the cell
    // unwritten.
    r.text("Server Identifier", h->name)
        .integer_unless("Authentication Port", h->auth_port, 1645)
        .integer_unless("Accounting Port", h->acct_port, 1646)
        .integer("Timeout", rtr_auth_fallback(h->timeout, cfg->timeout, -1))
        .integer("Retries", rtr_auth_fallback(h->retransmit, cfg->retransmit, -1))
        .text("Key", h->key);
    if (h->non_standard) r.symbol("Type", "Non-Standard");
    rtr_auth_server_ids(row, "Alias", h->alias_list);
    // The dead-time values exist only on the configuration, so each host row repeats the same
    // three numbers, whatever the host itself holds.
    r.integer("Deadtime", cfg->deadtime)
        .integer("Dead Criteria.Time", cfg->dead_criteria_time)
        .integer("Dead Criteria.Number of Tries", cfg->dead_criteria_tries);
}

// One server of a RADIUS group. Unlike a host row it is identified by its numeric address, turned
// into text, with the name in a column of its own. Its timeout and retry count are passed as they
// stand, without falling back to the configuration's values.
void rtr_radius_server_row(const RtrT_Edm_Radius_Server_Information *s, EtsT_Obj_Handle row) noexcept {
    // Zero-filled so that the buffer is a terminated, empty string even before the conversion
    // writes to it.
    char dotted[32] = {};
    Rtr_Address_Value_To_String(s->address, dotted);
    rtr_row(row)
        .text("Server Identifier", dotted)
        .integer_unless("Authentication Port", s->auth_port, 1645)
        .integer_unless("Accounting Port", s->acct_port, 1646)
        .text("Host Name", s->host_name)
        .integer("Timeout", s->timeout)
        .integer("Retries", s->retransmit);
}

/* false: stop writing groups (a server table or server row could not be had). */
bool rtr_radius_group_servers(const PrgT_List *servers, EtsT_Obj_Handle group_row) noexcept {
    rtr_attrs_compound table(group_row, "Server Information");
    if (!table.ok()) return false;
    // With the stop policy a server row that cannot be had ends the fill and makes it return
    // false, which this function passes on so that the group writer can stop too.
    if (rtr_attrs_rows_fill<const RtrT_Edm_Radius_Server_Information>(table.table(), servers, rtr_bad_row::stop,
                                                                      rtr_radius_server_row))
        return true;
    // This has to be called before the return, because the compound goes out of scope there and
    // its cleanup must already know that the half-filled table is not to be set back.
    table.keep_unset();
    return false;
}

// Maps the directed-request code to its symbol. Codes 1 and 4 share one symbol, and 3 has its own.
// Every other code, 2 among them, gives nullptr, which the caller hands to the cell writer
// unchanged.
const char *rtr_tacacs_directed_request(int32_t code) noexcept {
    switch (code) {
    case 0:
        return "Disabled";
    case 1:
    case 4:
        return "No-Truncate";
    case 3:
        return "Restricted and No-Truncate";
    default:
        return nullptr;
    }
}

/* A "SRVTABs Entries" row. */
void rtr_kerberos_srvtab_row(const RtrT_Edm_Kerberos_SRVTAB_Entires *e, rtr_row &row) noexcept {
    row.text("Principal", e->principal);
    // The numeric columns are paired with their values so that one loop applies the same zero test
    // and the same cast to all of them. A further numeric column needs only a line here.
    const struct {
        const char *name;
        uint32_t value;
    } numbers[] = {{"Principal Version", e->principal_version},
                   {"Timestamp", e->timestamp},
                   {"Key Version", e->key_version},
                   {"Key Type", e->key_type},
                   {"Key Length", e->key_length}};
    // The cast can turn a large value negative: 4294967295 becomes -1, which the plain integer
    // writer takes as unset. Writing with integer_always keeps such a value in the row.
    for (const auto &num : numbers) /* unsigned: every value but 0 is a setting */
        if (num.value != 0) row.integer_always(num.name, static_cast<int32_t>(num.value));
    row.text("Encrypted Keytab", e->encrypted_keytab);
}

} // namespace

void rtr_attrs_config_radius_host_info(RtrT_Edm_Radius_Configuration *cfg, EtsT_Obj_Handle table) noexcept {
    if (!cfg) return;
    // The lambda carries cfg along because a host row needs the configuration's timeout, retry
    // count and dead-time values beside the host's own fields.
    rtr_attrs_rows_fill<const RtrT_Edm_Radius_Host_Information>(
        table, cfg->host_list, rtr_bad_row::stop, [cfg](const auto *h, EtsT_Obj_Handle r) { rtr_radius_host_row(cfg, h, r); });
}

void rtr_attrs_config_radius_groups_info(PrgT_List *groups, EtsT_Obj_Handle table) noexcept {
    /* A group whose servers could not be written stops the writing of the groups after it. */
    bool stopped = false;
    // The lambda cannot end the fill itself, so it sets a flag captured by reference and returns
    // at once for the groups that follow. If the second of three groups fails, the first is
    // complete, the second has its own cells but no server table, and the third gets no cells.
    rtr_attrs_rows_fill<const RtrT_Edm_Radius_Group_Table>(table, groups, rtr_bad_row::stop, [&](const auto *g, rtr_row &row) {
        if (stopped) return;
        row.text("Name", g->name).integer_unless("Deadtime Interval", g->deadtime, 0).text("VRF Name", g->vrf_name);
        // A group without servers is not a failure: the size test skips the server table, and the
        // groups after it are still written.
        if (prg_list_size(g->server_list) > 0 && !rtr_radius_group_servers(g->server_list, row.handle())) stopped = true;
    });
}

/* The "RADIUS Parameters" row. */
void rtr_attrs_config_radius(RtrT_Edm_Security *sec, EtsT_Obj_Handle row_h) noexcept {
    RtrT_Edm_Radius_Configuration *cfg = sec ? sec->radius : nullptr;
    if (!cfg) return;
    // The VSA symbols are numbered from 1, so mode 1 is Accounting, 2 is Authentication and 3 is
    // Both.
    rtr_row(row_h)
        .enabled_if("Optional-Password", cfg->optional_password != 0)
        .symbol_of("VSA", cfg->vsa_mode, 1, {"Accounting", "Authentication", "Both"})
        .text("Source Interface", cfg->source_interface)
        .text("Key.String", cfg->key)
        .integer_unless("Key.Type", cfg->key_type, 0);
    // The table is fetched only when the record has a host list, so without one the row's existing
    // table is not touched. The groups below follow the same rule.
    if (cfg->host_list)
        rtr_auth_table(row_h, "Server Information", [cfg](EtsT_Obj_Handle t) { rtr_attrs_config_radius_host_info(cfg, t); });
    if (cfg->group_list)
        rtr_auth_table(row_h, "Groups", [cfg](EtsT_Obj_Handle t) { rtr_attrs_config_radius_groups_info(cfg->group_list, t); });
}

/* ---- TACACS+ ---- */

void rtr_attrs_config_tacacs_groups_info(PrgT_List *groups, EtsT_Obj_Handle table) noexcept {
    // A group's servers are plain address texts here, not records as in RADIUS, so one text column
    // holds them. That fill reports nothing back, and so no group stops the ones after it.
    rtr_attrs_rows_fill<const RtrT_Edm_TACACS_Group_Table>(table, groups, rtr_bad_row::stop, [](const auto *g, rtr_row &row) {
        row.text("Name", g->name).integer_in("Deadtime Interval", g->deadtime, 1);
        rtr_auth_server_ids(row.handle(), "Server Information", g->address_list);
    });
}

void rtr_attrs_config_tacacs_host_info(RtrT_Edm_TACACS_Configuration *cfg, EtsT_Obj_Handle table) noexcept {
    if (!cfg) return;
    rtr_attrs_rows_fill<const RtrT_Edm_TACACS_Host_Information>(
        table, cfg->host_list, rtr_bad_row::stop, [cfg](const auto *h, rtr_row &row) {
            /* A host whose identifier the row does not take gets nothing else. */
            if (!h->name || !row.text("Server Identifier", h->name).ok()) return;
            // Port 49 is the standard TACACS+ port and is passed as the value that needs no cell.
            row.integer_unless("Port", h->port, 49);
            // A host timeout of 1001 writes no cell at all, not even the configuration's value. A
            // timeout of -1 does fall back: with a configuration timeout of 5 the row gets 5.
            if (h->timeout != 1001) row.integer("Timeout", rtr_auth_fallback(h->timeout, cfg->timeout, -1));
            row.text("Key", h->key);
        });
}

/* The "TACACS+ Parameters" row. */
void rtr_attrs_config_tacacs(RtrT_Edm_Security *sec, EtsT_Obj_Handle row_h) noexcept {
    RtrT_Edm_TACACS_Configuration *cfg = sec ? sec->tacacs : nullptr;
    if (!cfg) return;
    rtr_row(row_h)
        .text("Key", cfg->key)
        .symbol("Directed Request", rtr_tacacs_directed_request(cfg->directed_request))
        .text("Source Interface", cfg->source_interface);
    if (cfg->group_list)
        rtr_auth_table(row_h, "Groups", [cfg](EtsT_Obj_Handle t) { rtr_attrs_config_tacacs_groups_info(cfg->group_list, t); });
    if (cfg->host_list)
        rtr_auth_table(row_h, "Server Information", [cfg](EtsT_Obj_Handle t) { rtr_attrs_config_tacacs_host_info(cfg, t); });
}

/* ---- Kerberos ---- */

/* The "Kerberos Parameters" row; each of its tables is written back, even from an empty list. */
void rtr_attrs_config_kerberos(RtrT_Edm_Security *sec, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_Edm_Kerberos_Configuration *cfg = sec ? sec->kerberos : nullptr;
    if (!cfg) return;
    rtr_row(row_h)
        .text("Local Realm", cfg->local_realm)
        .enabled_if("Kerberos Auth-Mandatory", cfg->auth_mandatory != 0)
        .enabled_if("Credentials Forward", cfg->credentials_forward)
        .text("Private DES Key", cfg->private_des_key)
        .symbol_of("Preauthentication", cfg->preauthentication, 1, {"encrypted-unix-timestamp", "encrypted-kerberos-timestamp"});
    // Each line ties a column to its list and to the function that fills it, so the four functions
    // must keep the same signature, noexcept included. The loop below writes the tables in this
    // order.
    const struct {
        const char *column;
        PrgT_List *list;
        void (*write)(PrgT_List *, EtsT_Obj_Handle) noexcept;
    } tables[] = {
        {"Server Information", cfg->server_list, rtr_attrs_config_kerberos_serv_info},
        {"Host-Realm Mapping", cfg->host_realm_list, rtr_attrs_config_kerberos_host_realm_map},
        {"Instance-Privilege Mapping", cfg->instance_privilege_list, rtr_attrs_config_kerberos_inst_priv_map},
        {"SRVTABs Entries", cfg->srvtab_list, rtr_attrs_config_kerberos_srvtab_entry},
    };
    // Capturing t by reference is sound because the lambda runs inside the rtr_auth_table call,
    // within the same turn of the loop.
    for (const auto &t : tables) rtr_auth_table(row_h, t.column, [&t](EtsT_Obj_Handle table) { t.write(t.list, table); });
}

void rtr_attrs_config_kerberos_serv_info(PrgT_List *server_lptr, EtsT_Obj_Handle table_h) noexcept {
    // Server rows use the stop policy, so the first row that cannot be had ends the table; the
    // other three Kerberos tables skip such a row and go on. Port 88, the standard Kerberos port,
    // is passed as the value that needs no cell.
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Server_Information>(table_h, server_lptr, rtr_bad_row::stop,
                                                                    [](const auto *s, rtr_row &row) {
                                                                        row.text("Realm Name", s->realm_name)
                                                                            .text("Host Identifier", s->host_identifier)
                                                                            .integer_unless("Port Number", s->port, 88);
                                                                    });
}
void rtr_attrs_config_kerberos_host_realm_map(PrgT_List *host_realm_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Host_Realm_Mapping>(
        table_h, host_realm_lptr, rtr_bad_row::skip,
        [](const auto *m, rtr_row &row) { row.text("Host Name", m->host_name).text("Realm Name", m->realm_name); });
}
void rtr_attrs_config_kerberos_inst_priv_map(PrgT_List *inst_priv_lptr, EtsT_Obj_Handle table_h) noexcept {
    // Privilege level 1 is passed as the value that needs no cell, so a mapping at that level
    // shows only its instance name.
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Instance_Privilege_Mapping>(
        table_h, inst_priv_lptr, rtr_bad_row::skip, [](const auto *m, rtr_row &row) {
            row.text("Kerberos Instance", m->instance).integer_unless("Privilege-Level", m->privilege_level, 1);
        });
}
void rtr_attrs_config_kerberos_srvtab_entry(PrgT_List *srvtab_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_SRVTAB_Entires>(table_h, srvtab_lptr, rtr_bad_row::skip, rtr_kerberos_srvtab_row);
}
