/* RADIUS client records: configuration, server hosts, server groups and their servers. */
#include "mgmt/rtr_radius.h"

#include <cstring>

#include "core/rtr_address.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"

// Builds, finds and releases the RADIUS records below a device's security record: one
// configuration that owns a host list and a group list, with a server list inside a group. Apart
// from Rtr_Edm_radius_config_access, the functions that take a device reach the configuration
// first and create it when missing. The last element of a list counts as the current record, and
// several lookups move their hit there. A lookup can therefore decide which record a later get or
// removal acts on, and which group receives a new server.
RTR_POOL(RtrT_Edm_Radius_Configuration, 16);
RTR_POOL(RtrT_Edm_Radius_Host_Information, 16);
RTR_POOL(RtrT_Edm_Radius_Group_Table, 16);
RTR_POOL(RtrT_Edm_Radius_Server_Information, 16);

namespace {

using Config = RtrT_Edm_Radius_Configuration;
using Host = RtrT_Edm_Radius_Host_Information;
using Group = RtrT_Edm_Radius_Group_Table;
using Server = RtrT_Edm_Radius_Server_Information;

// Entry point of the device-level helpers below. The address of sec->radius is passed so that a
// newly created configuration is stored in the security record, which from then on holds it.
// Callers must expect null when either record cannot be obtained.
Config *rtr_radius_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    return rtr_record_get_or_create(&sec->radius, Rtr_Radius_Configuration_Create);
}

Host *rtr_radius_host_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    // The list goes in by address because host_list stays null until the first host is added.
    return cfg ? rtr_list_append_new(&cfg->host_list, Rtr_Radius_Host_Information_Create) : nullptr;
}

Host *rtr_radius_host_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    if (!cfg) return nullptr;
    // Only a missing list leads to a new host. A list that exists but was emptied by removals
    // yields null, and a caller then needs rtr_radius_host_create_add.
    if (!cfg->host_list) return rtr_radius_host_create_add(common, device_type);
    return rtr_list_tail<Host>(cfg->host_list);
}

/* Scans from the tail and leaves the order alone. */
Host *rtr_radius_host_by_name(RtrT_Edm_Common *common, int32_t device_type, const char *name) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    PrgT_List *list = cfg ? cfg->host_list : nullptr;
    // A missing list counts as size 0, so i starts at -1 and the loop is skipped. Counting down
    // lets the latest of several equal names win: for the names a, b, a the result is index 2.
    for (int32_t i = (list ? prg_list_size(list) : 0) - 1; i >= 0; --i) {
        Host *h = rtr_list_at<Host>(list, i);
        if (h && rtr_text_exact(h->name, name)) return h;
    }
    return nullptr;
}

Group *rtr_radius_group_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    return cfg ? rtr_list_append_new(&cfg->group_list, Rtr_Radius_Group_Table_Create) : nullptr;
}

// May create a first group that has no name yet, which the caller has to fill in. The server
// helpers use rtr_radius_current_group instead, so asking for a server does not bring a group into
// being.
Group *rtr_radius_group_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    if (!cfg) return nullptr;
    if (!cfg->group_list) return rtr_radius_group_create_add(common, device_type);
    return rtr_list_tail<Group>(cfg->group_list);
}

/* The current group without ever creating one (the configuration may be created). */
Group *rtr_radius_current_group(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_radius_config_get(common, device_type);
    return cfg ? rtr_list_tail<Group>(cfg->group_list) : nullptr;
}

Server *rtr_radius_server_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Group *g = rtr_radius_current_group(common, device_type);
    // The server lands in whichever group is last, so the wanted group must have been appended, or
    // moved to the tail by name, before this call.
    return g ? rtr_list_append_new(&g->server_list, Rtr_Radius_Server_Information_Create) : nullptr;
}

Server *rtr_radius_server_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Group *g = rtr_radius_current_group(common, device_type);
    if (!g) return nullptr;
    if (!g->server_list) return rtr_radius_server_create_add(common, device_type);
    return rtr_list_tail<Server>(g->server_list);
}

// The accounting port comes before the authentication port here. Both are plain int32_t, so
// swapped arguments compile and simply fail to match.
Server *rtr_radius_server_match(Group *g, const char *address, int32_t acct_port, int32_t auth_port) noexcept {
    if (!g || !address) return nullptr;
    return rtr_list_find_to_tail<Server>(g->server_list, [&](const Server *s) {
        char dotted[32] = {};
        Rtr_Address_Value_To_String(s->address, dotted);
        // Text is compared, not the numeric address, so the caller must spell the address the way
        // Rtr_Address_Value_To_String writes it.
        return s->acct_port == acct_port && s->auth_port == auth_port && std::strcmp(dotted, address) == 0;
    });
}

} // namespace

RtrT_Edm_Radius_Configuration *Rtr_Radius_Configuration_Create(void) noexcept {
    Config *c = rtr_pool_alloc<Config>();
    if (!c) return nullptr;
    // -1 keeps a configured 0 distinguishable from a value nobody gave. Fields not set here, such
    // as deadtime and the two lists, depend on the pool handing out zeroed records.
    c->retransmit = -1;
    c->timeout = -1;
    c->dead_criteria_time = 60;
    c->dead_criteria_tries = 100;
    return c;
}
// Hosts and groups go through their own destroy functions, which also release their strings and a
// group's servers. The pointer in the security record is not reset here, so whoever destroys a
// configuration still attached there has to clear it.
void Rtr_Radius_Configuration_Destroy(RtrT_Edm_Radius_Configuration *config) noexcept {
    if (!config) return;
    rtr_list_destroy_with<Host>(config->host_list, Rtr_Radius_Host_Information_Destroy);
    rtr_list_destroy_with<Group>(config->group_list, Rtr_Radius_Group_Table_Destroy);
    prg_mem_free(config->source_interface);
    prg_mem_free(config->key);
    prg_mem_free(config);
}
RtrT_Edm_Radius_Configuration *Rtr_Edm_radius_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_config_get(common, device_type);
}
// Returns what is already there and does not create a configuration, so null is an ordinary answer
// for a device without RADIUS settings.
RtrT_Edm_Radius_Configuration *Rtr_Edm_radius_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common, device_type);
    return sec ? sec->radius : nullptr;
}

RtrT_Edm_Radius_Host_Information *Rtr_Radius_Host_Information_Create(void) noexcept {
    Host *h = rtr_pool_alloc<Host>();
    if (!h) return nullptr;
    h->auth_port = 1645;
    h->acct_port = 1646;
    // -1 defers to the configuration's timeout and retransmit, so code reading a host must fall
    // back to those rather than use the number itself.
    h->timeout = -1;
    h->retransmit = -1;
    return h;
}
void Rtr_Radius_Host_Information_Destroy(RtrT_Edm_Radius_Host_Information *host) noexcept {
    if (!host) return;
    prg_mem_free(host->name);
    prg_mem_free(host->key);
    // The 0 leaves the alias texts alone, because the host owns only the list that refers to them.
    if (host->alias_list) prg_list_destroy(host->alias_list, 0);
    prg_mem_free(host);
}
void Rtr_Radius_Host_Information_Name_Set(RtrT_Edm_Radius_Host_Information *host, const char *name) noexcept {
    if (host) rtr_text_replace_unless_equal(&host->name, name);
}
RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_host_create_add(common, device_type);
}
RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_host_get(common, device_type);
}
// Since the order is left alone, a following Rtr_Edm_radius_host_info_curr_remove_destroy removes
// the tail host, which need not be the one found here.
RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_by_name_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                          const char *name) noexcept {
    return rtr_radius_host_by_name(common, device_type, name);
}
RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_match(RtrT_Edm_Radius_Configuration *config, const char *name,
                                                                 int32_t acct_port, int32_t auth_port) noexcept {
    return config ? rtr_list_find_to_tail<Host>(config->host_list,
                                                [&](const Host *h) {
                                                    return rtr_text_exact(h->name, name) && h->auth_port == auth_port &&
                                                           h->acct_port == acct_port;
                                                })
                  : nullptr;
}
// The address is compared with the host's name field and the ports are ignored. Where one name
// occurs with several port pairs, Rtr_Edm_radius_host_info_match is the precise lookup.
RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_by_addr_access(RtrT_Edm_Radius_Configuration *config,
                                                                          const char *address) noexcept {
    return config ? rtr_list_find_to_tail<Host>(config->host_list, [&](const Host *h) { return rtr_text_ci(h->name, address); })
                  : nullptr;
}
void Rtr_Edm_radius_host_info_curr_remove_destroy(RtrT_Edm_Radius_Configuration *config) noexcept {
    // Removes the tail, so a specific host is deleted by first bringing it there with one of the
    // lookups that move their hit.
    if (config) rtr_list_tail_destroy<Host>(config->host_list, Rtr_Radius_Host_Information_Destroy);
}

RtrT_Edm_Radius_Group_Table *Rtr_Radius_Group_Table_Create(void) noexcept { return rtr_pool_alloc<Group>(); }
void Rtr_Radius_Group_Table_Destroy(RtrT_Edm_Radius_Group_Table *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    prg_mem_free(group->vrf_name);
    rtr_list_destroy_with<Server>(group->server_list, Rtr_Radius_Server_Information_Destroy);
    prg_mem_free(group);
}
RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_group_create_add(common, device_type);
}
RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_group_get(common, device_type);
}
// Doubles as group selection: after a hit, the device-level server functions work on this group.
// After a miss the previous current group stays in place, so the result must be checked before
// servers are added.
RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_by_name_access(RtrT_Edm_Radius_Configuration *config,
                                                                       const char *name) noexcept {
    return config
               ? rtr_list_find_to_tail<Group>(config->group_list, [&](const Group *g) { return rtr_text_exact(g->name, name); })
               : nullptr;
}
void Rtr_Edm_radius_group_table_curr_remove(RtrT_Edm_Radius_Configuration *config) noexcept {
    if (config) rtr_list_tail_destroy<Group>(config->group_list, Rtr_Radius_Group_Table_Destroy);
}
RtrT_Edm_Radius_Server_Information *Rtr_Radius_Server_Information_Create(void) noexcept {
    Server *s = rtr_pool_alloc<Server>();
    if (!s) return nullptr;
    s->auth_port = 1645;
    s->acct_port = 1646;
    // Unlike a host, a server starts with concrete values instead of -1, so nothing is inherited
    // from the configuration at creation.
    s->timeout = 5;
    s->retransmit = 3;
    return s;
}
void Rtr_Radius_Server_Information_Destroy(RtrT_Edm_Radius_Server_Information *server) noexcept {
    if (!server) return;
    prg_mem_free(server->host_name);
    prg_mem_free(server);
}
RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_create_add(RtrT_Edm_Common *common,
                                                                                int32_t device_type) noexcept {
    return rtr_radius_server_create_add(common, device_type);
}
RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_radius_server_get(common, device_type);
}
RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_match(RtrT_Edm_Radius_Group_Table *group,
                                                                           const char *address, int32_t acct_port,
                                                                           int32_t auth_port) noexcept {
    return rtr_radius_server_match(group, address, acct_port, auth_port);
}
// A position is valid only until the order changes: a hit in
// Rtr_Edm_radius_group_server_info_match moves that server to the tail and shifts those behind it.
// The range check is left to prg_list_access.
RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_access(RtrT_Edm_Radius_Group_Table *group,
                                                                            int32_t position) noexcept {
    return group && group->server_list ? static_cast<Server *>(prg_list_access(group->server_list, position)) : nullptr;
}
void Rtr_Edm_radius_group_server_info_curr_remove(RtrT_Edm_Radius_Group_Table *group) noexcept {
    if (group) rtr_list_tail_destroy<Server>(group->server_list, Rtr_Radius_Server_Information_Destroy);
}
