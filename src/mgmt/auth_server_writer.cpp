// The RADIUS, TACACS+ and Kerberos writers: a security record's server configurations into
// its "RADIUS Parameters", "TACACS+ Parameters" and "Kerberos Parameters" rows and their
// sub-tables. Keys and keytabs are copied into the model's cells as the records hold them (the
// model carries the device's access configuration); nothing here logs them. Every sub-table
// handle fetched here is released here; the top rows stay with the caller.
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

int32_t rtr_auth_fallback(int32_t own, int32_t global, int32_t fallback) noexcept {
    if (own != -1) return own;
    return global != -1 ? global : fallback;
}

/* The server-identifier rows of table `column` of `row`, one per text of `ids`. */
void rtr_auth_server_ids(EtsT_Obj_Handle row, const char *column, const PrgT_List *ids) noexcept {
    rtr_attrs_sub_table_fill<const char>(row, column, ids, rtr_bad_row::skip,
                                         [](const char *id, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "Server Identifier", id); });
}

/* ---- RADIUS ---- */

void rtr_radius_host_row(const RtrT_Edm_Radius_Configuration *cfg, const RtrT_Edm_Radius_Host_Information *h,
                         EtsT_Obj_Handle row) noexcept {
    rtr_row r(row);
    r.text("Server Identifier", h->name)
        .integer_unless("Authentication Port", h->auth_port, 1645)
        .integer_unless("Accounting Port", h->acct_port, 1646)
        .integer_always("Timeout", rtr_auth_fallback(h->timeout, cfg->timeout, 5))
        .integer_always("Retries", rtr_auth_fallback(h->retransmit, cfg->retransmit, 3))
        .text("Key", h->key);
    if (h->non_standard) r.symbol("Type", "Non-Standard");
    rtr_auth_server_ids(row, "Alias", h->alias_list);
    r.integer("Deadtime", cfg->deadtime)
        .integer("Dead Criteria.Time", cfg->dead_criteria_time)
        .integer("Dead Criteria.Number of Tries", cfg->dead_criteria_tries);
}

void rtr_radius_server_row(const RtrT_Edm_Radius_Server_Information *s, EtsT_Obj_Handle row) noexcept {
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
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(group_row, "Server Information", table.out()) != 1 || Ets_Obj_Invalid(table.get())) return false;
    const int32_t n = prg_list_size(servers);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        EtsT_Obj_Handle r;
        if (!rtr_attrs_row_get(table.get(), j, &r)) return false;
        if (const auto *s = rtr_list_at<const RtrT_Edm_Radius_Server_Information>(servers, j)) rtr_radius_server_row(s, r);
    }
    Ets_Obj_Attr_Set(group_row, "Server Information", table.get());
    return true;
}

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

void rtr_kerberos_srvtab_row(const RtrT_Edm_Kerberos_SRVTAB_Entires *e, EtsT_Obj_Handle r) noexcept {
    if (e->principal) Ets_Obj_Attr_Set(r, "Principal", e->principal);
    const struct {
        const char *name;
        uint32_t value;
    } numbers[] = {{"Principal Version", e->principal_version},
                   {"Timestamp", e->timestamp},
                   {"Key Version", e->key_version},
                   {"Key Type", e->key_type},
                   {"Key Length", e->key_length}};
    rtr_row row(r);
    for (const auto &num : numbers) /* unsigned: every value but 0 is a setting */
        if (num.value != 0) row.integer_always(num.name, static_cast<int32_t>(num.value));
    if (e->encrypted_keytab) Ets_Obj_Attr_Set(r, "Encrypted Keytab", e->encrypted_keytab);
}

} // namespace

void rtr_attrs_config_radius_host_info(RtrT_Edm_Radius_Configuration *cfg, EtsT_Obj_Handle table) noexcept {
    if (!cfg) return;
    rtr_attrs_rows_fill<const RtrT_Edm_Radius_Host_Information>(
        table, cfg->host_list, rtr_bad_row::stop, [cfg](const auto *h, EtsT_Obj_Handle r) { rtr_radius_host_row(cfg, h, r); });
}

void rtr_attrs_config_radius_groups_info(PrgT_List *groups, EtsT_Obj_Handle table) noexcept {
    /* A group whose servers could not be written stops the writing of the groups after it. */
    bool stopped = false;
    rtr_attrs_rows_fill<const RtrT_Edm_Radius_Group_Table>(
        table, groups, rtr_bad_row::stop, [&](const auto *g, EtsT_Obj_Handle r) {
            if (stopped) return;
            if (g->name) Ets_Obj_Attr_Set(r, "Name", g->name);
            rtr_row(r).integer_unless("Deadtime Interval", g->deadtime, 0);
            if (g->vrf_name) Ets_Obj_Attr_Set(r, "VRF Name", g->vrf_name);
            if (prg_list_size(g->server_list) > 0 && !rtr_radius_group_servers(g->server_list, r)) stopped = true;
        });
}

void rtr_attrs_config_radius(RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    const RtrT_Edm_Radius_Configuration *cfg = sec ? sec->radius : nullptr;
    if (!cfg) return;
    if (cfg->optional_password) Ets_Obj_Attr_Symbol_Set(row, "Optional-Password", "Enabled");
    static const char *const vsa[] = {nullptr, "Accounting", "Authentication", "Both"};
    if (cfg->vsa_mode >= 1 && cfg->vsa_mode <= 3) Ets_Obj_Attr_Symbol_Set(row, "VSA", vsa[cfg->vsa_mode]);
    if (cfg->source_interface) Ets_Obj_Attr_Set(row, "Source Interface", cfg->source_interface);
    if (cfg->key) Ets_Obj_Attr_Set(row, "Key.String", cfg->key);
    rtr_row(row).integer_unless("Key.Type", cfg->key_type, 0);
    rtr_handle_guard hosts, groups;
    Ets_Obj_Attr_Get(row, "Server Information", hosts.out());
    Ets_Obj_Attr_Get(row, "Groups", groups.out());
    if (!Ets_Obj_Invalid(hosts.get()) && cfg->host_list) {
        rtr_attrs_config_radius_host_info(const_cast<RtrT_Edm_Radius_Configuration *>(cfg), hosts.get());
        Ets_Obj_Attr_Set(row, "Server Information", hosts.get());
    }
    if (!Ets_Obj_Invalid(groups.get()) && cfg->group_list) {
        rtr_attrs_config_radius_groups_info(cfg->group_list, groups.get());
        Ets_Obj_Attr_Set(row, "Groups", groups.get());
    }
}

/* ---- TACACS+ ---- */

void rtr_attrs_config_tacacs_groups_info(PrgT_List *groups, EtsT_Obj_Handle table) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_TACACS_Group_Table>(table, groups, rtr_bad_row::stop,
                                                           [](const auto *g, EtsT_Obj_Handle r) {
                                                               Ets_Obj_Attr_Set(r, "Name", g->name);
                                                               rtr_row(r).integer_in("Deadtime Interval", g->deadtime, 1);
                                                               rtr_auth_server_ids(r, "Server Information", g->address_list);
                                                           });
}

void rtr_attrs_config_tacacs_host_info(RtrT_Edm_TACACS_Configuration *cfg, EtsT_Obj_Handle table) noexcept {
    if (!cfg) return;
    rtr_attrs_rows_fill<const RtrT_Edm_TACACS_Host_Information>(
        table, cfg->host_list, rtr_bad_row::stop, [cfg](const auto *h, EtsT_Obj_Handle r) {
            if (Ets_Obj_Attr_Set(r, "Server Identifier", h->name) != 1) return;
            rtr_row row(r);
            row.integer_unless("Port", h->port, 49);
            if (h->timeout != 1001) row.integer_always("Timeout", rtr_auth_fallback(h->timeout, cfg->timeout, 5));
            row.text("Key", h->key);
        });
}

void rtr_attrs_config_tacacs(RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    const RtrT_Edm_TACACS_Configuration *cfg = sec ? sec->tacacs : nullptr;
    if (!cfg) return;
    if (cfg->key) Ets_Obj_Attr_Set(row, "Key", cfg->key);
    if (const char *dr = rtr_tacacs_directed_request(cfg->directed_request)) Ets_Obj_Attr_Symbol_Set(row, "Directed Request", dr);
    if (cfg->source_interface) Ets_Obj_Attr_Set(row, "Source Interface", cfg->source_interface);
    rtr_handle_guard groups, hosts;
    Ets_Obj_Attr_Get(row, "Groups", groups.out());
    Ets_Obj_Attr_Get(row, "Server Information", hosts.out());
    if (!Ets_Obj_Invalid(groups.get()) && cfg->group_list) {
        rtr_attrs_config_tacacs_groups_info(cfg->group_list, groups.get());
        Ets_Obj_Attr_Set(row, "Groups", groups.get());
    }
    if (!Ets_Obj_Invalid(hosts.get()) && cfg->host_list) {
        rtr_attrs_config_tacacs_host_info(const_cast<RtrT_Edm_TACACS_Configuration *>(cfg), hosts.get());
        Ets_Obj_Attr_Set(row, "Server Information", hosts.get());
    }
}

/* ---- Kerberos ---- */

void rtr_attrs_config_kerberos(RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    const RtrT_Edm_Kerberos_Configuration *cfg = sec ? sec->kerberos : nullptr;
    if (!cfg) return;
    if (cfg->local_realm) Ets_Obj_Attr_Set(row, "Local Realm", cfg->local_realm);
    if (cfg->auth_mandatory) Ets_Obj_Attr_Symbol_Set(row, "Kerberos Auth-Mandatory", "Enabled");
    if (cfg->credentials_forward == 1) Ets_Obj_Attr_Symbol_Set(row, "Credentials Forward", "Enabled");
    if (cfg->private_des_key) Ets_Obj_Attr_Set(row, "Private DES Key", cfg->private_des_key);
    if (cfg->preauthentication == 1) Ets_Obj_Attr_Symbol_Set(row, "Preauthentication", "encrypted-unix-timestamp");
    if (cfg->preauthentication == 2) Ets_Obj_Attr_Symbol_Set(row, "Preauthentication", "encrypted-kerberos-timestamp");
    rtr_handle_guard host_realm, srvtab, inst_priv, servers;
    Ets_Obj_Attr_Get(row, "Host-Realm Mapping", host_realm.out());
    Ets_Obj_Attr_Get(row, "SRVTABs Entries", srvtab.out());
    Ets_Obj_Attr_Get(row, "Instance-Privilege Mapping", inst_priv.out());
    Ets_Obj_Attr_Get(row, "Server Information", servers.out());
    if (!Ets_Obj_Invalid(servers.get())) {
        rtr_attrs_config_kerberos_serv_info(cfg->server_list, servers.get());
        Ets_Obj_Attr_Set(row, "Server Information", servers.get());
    }
    if (!Ets_Obj_Invalid(host_realm.get())) {
        rtr_attrs_config_kerberos_host_realm_map(cfg->host_realm_list, host_realm.get());
        Ets_Obj_Attr_Set(row, "Host-Realm Mapping", host_realm.get());
    }
    if (!Ets_Obj_Invalid(inst_priv.get())) {
        rtr_attrs_config_kerberos_inst_priv_map(cfg->instance_privilege_list, inst_priv.get());
        Ets_Obj_Attr_Set(row, "Instance-Privilege Mapping", inst_priv.get());
    }
    if (!Ets_Obj_Invalid(srvtab.get())) {
        rtr_attrs_config_kerberos_srvtab_entry(cfg->srvtab_list, srvtab.get());
        Ets_Obj_Attr_Set(row, "SRVTABs Entries", srvtab.get());
    }
}

void rtr_attrs_config_kerberos_serv_info(PrgT_List *server_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Server_Information>(
        table_h, server_lptr, rtr_bad_row::stop, [](const auto *s, EtsT_Obj_Handle r) {
            if (s->realm_name) Ets_Obj_Attr_Set(r, "Realm Name", s->realm_name);
            if (s->host_identifier) Ets_Obj_Attr_Set(r, "Host Identifier", s->host_identifier);
            rtr_row(r).integer_unless("Port Number", s->port, 88);
        });
}
void rtr_attrs_config_kerberos_host_realm_map(PrgT_List *host_realm_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Host_Realm_Mapping>(table_h, host_realm_lptr, rtr_bad_row::skip,
                                                                    [](const auto *m, EtsT_Obj_Handle r) {
                                                                        if (m->host_name)
                                                                            Ets_Obj_Attr_Set(r, "Host Name", m->host_name);
                                                                        if (m->realm_name)
                                                                            Ets_Obj_Attr_Set(r, "Realm Name", m->realm_name);
                                                                    });
}
void rtr_attrs_config_kerberos_inst_priv_map(PrgT_List *inst_priv_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_Instance_Privilege_Mapping>(
        table_h, inst_priv_lptr, rtr_bad_row::skip, [](const auto *m, EtsT_Obj_Handle r) {
            if (m->instance) Ets_Obj_Attr_Set(r, "Kerberos Instance", m->instance);
            rtr_row(r).integer_unless("Privilege-Level", m->privilege_level, 1);
        });
}
void rtr_attrs_config_kerberos_srvtab_entry(PrgT_List *srvtab_lptr, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Edm_Kerberos_SRVTAB_Entires>(table_h, srvtab_lptr, rtr_bad_row::skip, rtr_kerberos_srvtab_row);
}
