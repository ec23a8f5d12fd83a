/* Kerberos records: configuration, servers, host-realm and instance-privilege mappings and
 * SRVTAB entries. */
#include "mgmt/rtr_kerberos.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"

// Keeps the Kerberos part of a security record: one configuration that owns four lists of servers,
// host mappings, instance mappings and SRVTAB entries. The get and create-add calls build missing
// levels on the way down, while the access calls only look up and return null when a level is
// absent. The tail of each list serves as its current record: appending puts a new record there, a
// successful access moves its match there, and the remove calls destroy whatever is there. A keyed
// removal is therefore an access followed by a remove, with no other append or access on that list
// in between.
RTR_POOL(RtrT_Edm_Kerberos_Configuration, 16);
RTR_POOL(RtrT_Edm_Kerberos_Server_Information, 16);
RTR_POOL(RtrT_Edm_Kerberos_Host_Realm_Mapping, 16);
RTR_POOL(RtrT_Edm_Kerberos_Instance_Privilege_Mapping, 16);
RTR_POOL(RtrT_Edm_Kerberos_SRVTAB_Entires, 16);

namespace {

using Config = RtrT_Edm_Kerberos_Configuration;
using Server = RtrT_Edm_Kerberos_Server_Information;
using HostRealm = RtrT_Edm_Kerberos_Host_Realm_Mapping;
using InstPriv = RtrT_Edm_Kerberos_Instance_Privilege_Mapping;
using Srvtab = RtrT_Edm_Kerberos_SRVTAB_Entires;

// Returns null only when no security record can be had or the configuration cannot be created, so
// callers in this namespace test the result once and pass the null on.
Config *rtr_kerberos_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    // Passing the address of the field lets the helper store a newly created configuration in the
    // security record, which then holds it for later calls.
    return rtr_record_get_or_create(&sec->kerberos, Rtr_Kerberos_Configuration_Create);
}

/* A new entry appended to one of the (get-or-create) configuration's lists. */
template <typename T>
T *rtr_kerberos_create_add(RtrT_Edm_Common *common, int32_t device_type, PrgT_List *Config::*list, T *(*create)()) noexcept {
    // The pointer to member picks which of the four lists to extend, so a single body serves all
    // entry types; T is deduced from the create function, which ties the record type to the call.
    Config *cfg = rtr_kerberos_config_get(common, device_type);
    // The list field is passed by address because it is still null in a new configuration and the
    // append has to be able to put a list there.
    return cfg ? rtr_list_append_new(&(cfg->*list), create) : nullptr;
}

Server *rtr_kerberos_server_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Server *s = rtr_kerberos_create_add(common, device_type, &Config::server_list, Rtr_Kerberos_Server_Information_Create);
    // The default port is set here and not in the create function, so a server made directly
    // through Rtr_Kerberos_Server_Information_Create keeps port 0 and would not match a lookup for
    // port 88.
    if (s) s->port = 88;
    return s;
}

// Gives the current server, creating one with port 88 if the configuration has no server list yet.
// After a successful access this is the server that was matched, not necessarily the last one
// added.
Server *rtr_kerberos_server_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_kerberos_config_get(common, device_type);
    if (!cfg) return nullptr;
    if (!cfg->server_list) return rtr_kerberos_server_create_add(common, device_type);
    return rtr_list_tail<Server>(cfg->server_list);
}

// Counterpart of rtr_kerberos_config_get that creates nothing; the lookups and removals that start
// from a security record go through it, so a null record or a missing configuration ends as null
// or as no action.
Config *rtr_kerberos_of(RtrT_Edm_Security *security) noexcept { return security ? security->kerberos : nullptr; }

} // namespace

RtrT_Edm_Kerberos_Configuration *Rtr_Kerberos_Configuration_Create(void) noexcept { return rtr_pool_alloc<Config>(); }
// Frees the strings and the four lists with their records before the structure itself, since the
// pointers to them live in it. The security record's pointer is not reset here, so a caller
// destroying an attached configuration must clear that field.
void Rtr_Kerberos_Configuration_Destroy(RtrT_Edm_Kerberos_Configuration *config) noexcept {
    if (!config) return;
    prg_mem_free(config->local_realm);
    prg_mem_free(config->private_des_key);
    rtr_list_destroy_with<Server>(config->server_list, Rtr_Kerberos_Server_Information_Destroy);
    rtr_list_destroy_with<HostRealm>(config->host_realm_list, Rtr_Kerberos_Host_Realm_Mapping_Destroy);
    rtr_list_destroy_with<InstPriv>(config->instance_privilege_list, Rtr_Kerberos_Instance_Privilege_Mapping_Destroy);
    rtr_list_destroy_with<Srvtab>(config->srvtab_list, Rtr_Kerberos_SRVTAB_Entires_Destroy);
    prg_mem_free(config);
}
RtrT_Edm_Kerberos_Configuration *Rtr_Edm_kerberos_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_kerberos_config_get(common, device_type);
}
// Use this rather than the get variant for queries, because a get would leave an empty
// configuration behind in the security record.
RtrT_Edm_Kerberos_Configuration *Rtr_Edm_kerberos_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_kerberos_of(Rtr_Edm_Security_Access(common, device_type));
}

RtrT_Edm_Kerberos_Server_Information *Rtr_Kerberos_Server_Information_Create(void) noexcept { return rtr_pool_alloc<Server>(); }
// Releases only the record and its strings and does not unlink it from a list; for a server held
// by a configuration, use the remove call, which works through the list.
void Rtr_Kerberos_Server_Information_Destroy(RtrT_Edm_Kerberos_Server_Information *server) noexcept {
    if (!server) return;
    prg_mem_free(server->realm_name);
    prg_mem_free(server->host_identifier);
    prg_mem_free(server);
}
RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_create_add(RtrT_Edm_Common *common,
                                                                              int32_t device_type) noexcept {
    return rtr_kerberos_server_create_add(common, device_type);
}
RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_kerberos_server_get(common, device_type);
}
RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                          const char *realm_name, const char *host_identifier,
                                                                          int32_t port) noexcept {
    Config *cfg = Rtr_Edm_kerberos_config_access(common, device_type);
    return cfg ? rtr_list_find_to_tail<Server>(cfg->server_list,
                                               [&](const Server *s) {
                                                   // All three parts must match: a server stored with
                                                   // port 88 is not found when asked for port 750, even
                                                   // with the same realm and host. A null realm or host
                                                   // matches no server.
                                                   return rtr_text_ci(s->realm_name, realm_name) &&
                                                          rtr_text_ci(s->host_identifier, host_identifier) && s->port == port;
                                               })
               : nullptr;
}
// Takes no key, so check that the preceding access returned a record; after a failed lookup the
// tail is some other server, and that one would be destroyed. Pointers to the removed server are
// invalid afterwards.
void Rtr_Edm_kerberos_server_info_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    if (Config *cfg = Rtr_Edm_kerberos_config_access(common, device_type))
        rtr_list_tail_destroy<Server>(cfg->server_list, Rtr_Kerberos_Server_Information_Destroy);
}

RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Kerberos_Host_Realm_Mapping_Create(void) noexcept {
    return rtr_pool_alloc<HostRealm>();
}
void Rtr_Kerberos_Host_Realm_Mapping_Destroy(RtrT_Edm_Kerberos_Host_Realm_Mapping *mapping) noexcept {
    if (!mapping) return;
    prg_mem_free(mapping->host_name);
    prg_mem_free(mapping->realm_name);
    prg_mem_free(mapping);
}
RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Edm_kerberos_host_realm_map_create_add(RtrT_Edm_Common *common,
                                                                                 int32_t device_type) noexcept {
    return rtr_kerberos_create_add(common, device_type, &Config::host_realm_list, Rtr_Kerberos_Host_Realm_Mapping_Create);
}
RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Edm_kerberos_host_realm_map_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                             const char *host_name,
                                                                             const char *realm_name) noexcept {
    Config *cfg = Rtr_Edm_kerberos_config_access(common, device_type);
    return cfg ? rtr_list_find_to_tail<HostRealm>(cfg->host_realm_list,
                                                  [&](const HostRealm *m) {
                                                      // Both names form the key, so one host may have
                                                      // several mappings to different realms and each is
                                                      // found separately.
                                                      return rtr_text_ci(m->host_name, host_name) &&
                                                             rtr_text_ci(m->realm_name, realm_name);
                                                  })
               : nullptr;
}
void Rtr_Edm_kerberos_host_realm_map_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    if (Config *cfg = Rtr_Edm_kerberos_config_access(common, device_type))
        rtr_list_tail_destroy<HostRealm>(cfg->host_realm_list, Rtr_Kerberos_Host_Realm_Mapping_Destroy);
}

RtrT_Edm_Kerberos_Instance_Privilege_Mapping *Rtr_Kerberos_Instance_Privilege_Mapping_Create(void) noexcept {
    return rtr_pool_alloc<InstPriv>();
}
void Rtr_Kerberos_Instance_Privilege_Mapping_Destroy(RtrT_Edm_Kerberos_Instance_Privilege_Mapping *mapping) noexcept {
    if (!mapping) return;
    prg_mem_free(mapping->instance);
    prg_mem_free(mapping);
}
RtrT_Edm_Kerberos_Instance_Privilege_Mapping *
Rtr_Edm_kerberos_instance_privilege_mapping_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_kerberos_create_add(common, device_type, &Config::instance_privilege_list,
                                   Rtr_Kerberos_Instance_Privilege_Mapping_Create);
}
// Starts from a security record the caller already holds, so no device type is needed, unlike the
// create-add call.
RtrT_Edm_Kerberos_Instance_Privilege_Mapping *
Rtr_Edm_kerberos_instance_privilege_mapping_by_name_access(RtrT_Edm_Security *security, const char *instance) noexcept {
    Config *cfg = rtr_kerberos_of(security);
    // A null instance is a valid key here, unlike in the server and host lookups: it finds the
    // mapping whose instance was never set. "Admin" finds "admin".
    return cfg ? rtr_list_find_to_tail<InstPriv>(cfg->instance_privilege_list,
                                                 [&](const InstPriv *m) { return rtr_text_ci_or_absent(m->instance, instance); })
               : nullptr;
}
// Destroys the mapping last appended or last matched by name; does nothing when the security
// record or its configuration is null.
void Rtr_Edm_kerberos_instance_privilege_mapping_curr_remove(RtrT_Edm_Security *security) noexcept {
    if (Config *cfg = rtr_kerberos_of(security))
        rtr_list_tail_destroy<InstPriv>(cfg->instance_privilege_list, Rtr_Kerberos_Instance_Privilege_Mapping_Destroy);
}

RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Kerberos_SRVTAB_Entires_Create(void) noexcept { return rtr_pool_alloc<Srvtab>(); }
void Rtr_Kerberos_SRVTAB_Entires_Destroy(RtrT_Edm_Kerberos_SRVTAB_Entires *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->principal);
    prg_mem_free(entry->encrypted_keytab);
    prg_mem_free(entry);
}
RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Edm_kerberos_srvtab_entries_create_add(RtrT_Edm_Common *common,
                                                                             int32_t device_type) noexcept {
    return rtr_kerberos_create_add(common, device_type, &Config::srvtab_list, Rtr_Kerberos_SRVTAB_Entires_Create);
}
RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Edm_kerberos_srvtab_entries_by_id_access(RtrT_Edm_Security *security, const char *principal,
                                                                               uint32_t principal_version) noexcept {
    Config *cfg = rtr_kerberos_of(security);
    return cfg ? rtr_list_find_to_tail<Srvtab>(cfg->srvtab_list,
                                               [&](const Srvtab *e) {
                                                   // Principals are compared with case, unlike the
                                                   // other keys in these records, so "host/r1" does not
                                                   // find "HOST/r1". Versions 1 and 2 of one principal
                                                   // are separate entries.
                                                   return rtr_text_exact(e->principal, principal) &&
                                                          e->principal_version == principal_version;
                                               })
               : nullptr;
}
// Acts on the tail, so select the entry by principal and version first; the entry's principal and
// keytab strings are freed with it.
void Rtr_Edm_kerberos_srvtab_entries_curr_remove(RtrT_Edm_Security *security) noexcept {
    if (Config *cfg = rtr_kerberos_of(security))
        rtr_list_tail_destroy<Srvtab>(cfg->srvtab_list, Rtr_Kerberos_SRVTAB_Entires_Destroy);
}
