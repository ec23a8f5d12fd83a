/* TACACS+ client records: configuration, server hosts, server groups and their addresses. */
#include "mgmt/rtr_tacacs.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"

// Holds a device's TACACS+ client settings under its security record: one configuration with a
// list of server hosts and a list of server groups, each group with its own addresses. The get and
// insert calls create missing levels on the way down, while the access calls return null instead.
// Calls that take no name or address work on the tail entry, so a host or group is added first and
// then filled in as the current one. Destroying the configuration releases everything below it.
RTR_POOL(RtrT_Edm_TACACS_Configuration, 16);
RTR_POOL(RtrT_Edm_TACACS_Host_Information, 16);
RTR_POOL(RtrT_Edm_TACACS_Group_Table, 16);

namespace {

using Config = RtrT_Edm_TACACS_Configuration;
using Host = RtrT_Edm_TACACS_Host_Information;
using Group = RtrT_Edm_TACACS_Group_Table;

Config *rtr_tacacs_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    // The slot's address is passed so that a new configuration is stored in the security record,
    // where later calls find it.
    return rtr_record_get_or_create(&sec->tacacs, Rtr_TACACS_Configuration_Create);
}

Host *rtr_tacacs_host_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_tacacs_config_get(common, device_type);
    return cfg ? rtr_list_append_new(&cfg->host_list, Rtr_TACACS_Host_Information_Create) : nullptr;
}

Host *rtr_tacacs_host_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_tacacs_config_get(common, device_type);
    if (!cfg) return nullptr;
    // Only a missing list leads to a new host. A list that exists but was emptied gives null from
    // the tail read below.
    if (!cfg->host_list) return rtr_tacacs_host_create_add(common, device_type);
    return rtr_list_tail<Host>(cfg->host_list);
}

Group *rtr_tacacs_group_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_tacacs_config_get(common, device_type);
    return cfg ? rtr_list_append_new(&cfg->group_list, Rtr_TACACS_Group_Table_Create) : nullptr;
}

Group *rtr_tacacs_group_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Config *cfg = rtr_tacacs_config_get(common, device_type);
    if (!cfg) return nullptr;
    // The test is on the tail group, not on the list, so an emptied list also leads to a new
    // group; the host lookup above differs in this.
    if (Group *g = rtr_list_tail<Group>(cfg->group_list)) return g;
    return rtr_tacacs_group_create_add(common, device_type);
}

void rtr_tacacs_address_insert(RtrT_Edm_Common *common, int32_t device_type, const char *address) noexcept {
    // Addresses go to the tail group, and one is created if there is none, so an address given
    // before any group still has a place.
    Group *g = rtr_tacacs_group_get(common, device_type);
    if (!g) return;
    rtr_text_list_append(&g->address_list, address);
}

char *rtr_tacacs_address_access(Config *cfg, const char *address) noexcept {
    // The search covers the current group only; an address held by an earlier group is not found.
    Group *g = cfg ? rtr_list_tail<Group>(cfg->group_list) : nullptr;
    if (!g) return nullptr;
    return rtr_list_find_to_tail_slots<char>(g->address_list, [&](const char *a) { return rtr_text_ci_or_absent(a, address); });
}

} // namespace

RtrT_Edm_TACACS_Configuration *Rtr_TACACS_Configuration_Create(void) noexcept {
    Config *c = rtr_pool_alloc<Config>();
    // A timeout of -1 means that none was configured; the host records use the same mark.
    if (c) c->timeout = -1;
    return c;
}
void Rtr_TACACS_Configuration_Destroy(RtrT_Edm_TACACS_Configuration *config) noexcept {
    if (!config) return;
    prg_mem_free(config->source_interface);
    prg_mem_free(config->key);
    // The lists go before the record that points to them, and each entry is released by its own
    // destroy function so that its texts go too.
    rtr_list_destroy_with<Host>(config->host_list, Rtr_TACACS_Host_Information_Destroy);
    rtr_list_destroy_with<Group>(config->group_list, Rtr_TACACS_Group_Table_Destroy);
    prg_mem_free(config);
}
RtrT_Edm_TACACS_Configuration *Rtr_Edm_tacacs_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_tacacs_config_get(common, device_type);
}
RtrT_Edm_TACACS_Configuration *Rtr_Edm_tacacs_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    // The counterpart of the get function: a device without a TACACS+ configuration gives null and
    // stays without one.
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common, device_type);
    return sec ? sec->tacacs : nullptr;
}
void Rtr_Edm_tacacs_config_key_reset(RtrT_Edm_TACACS_Configuration *config) noexcept {
    // The field is passed by address because it must end up null: the destroy function frees the
    // key again later.
    if (config) rtr_text_free(&config->key);
}

RtrT_Edm_TACACS_Host_Information *Rtr_TACACS_Host_Information_Create(void) noexcept {
    Host *h = rtr_pool_alloc<Host>();
    if (!h) return nullptr;
    // 49 is the registered TACACS+ port, used for a host until another port is stored.
    h->port = 49;
    h->timeout = -1;
    return h;
}
void Rtr_TACACS_Host_Information_Destroy(RtrT_Edm_TACACS_Host_Information *host) noexcept {
    if (!host) return;
    prg_mem_free(host->name);
    prg_mem_free(host->key);
    prg_mem_free(host);
}
RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_tacacs_host_create_add(common, device_type);
}
RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_tacacs_host_get(common, device_type);
}
RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_by_addr_access(RtrT_Edm_TACACS_Configuration *config,
                                                                          const char *address) noexcept {
    // The address is compared with the host's name field, which is the field that identifies a
    // host here.
    return config
               ? rtr_list_find_to_tail<Host>(config->host_list, [&](const Host *h) { return rtr_text_exact(h->name, address); })
               : nullptr;
}
void Rtr_Edm_tacacs_host_info_curr_remove_destroy(RtrT_Edm_TACACS_Configuration *config) noexcept {
    // Drops the current host; the one before it, if present, becomes current.
    if (config) rtr_list_tail_destroy<Host>(config->host_list, Rtr_TACACS_Host_Information_Destroy);
}

RtrT_Edm_TACACS_Group_Table *Rtr_TACACS_Group_Table_Create(void) noexcept { return rtr_pool_alloc<Group>(); }
void Rtr_TACACS_Group_Table_Destroy(RtrT_Edm_TACACS_Group_Table *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    // A group owns its address texts as well as its name, so the address list is released with it.
    rtr_text_list_destroy(&group->address_list);
    prg_mem_free(group);
}
RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_table_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_tacacs_group_create_add(common, device_type);
}
RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_tacacs_group_get(common, device_type);
}
RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_access(RtrT_Edm_TACACS_Configuration *config) noexcept {
    // Reads the current group without creating one, which lets the removal of an address below do
    // nothing when there is no group.
    return config ? rtr_list_tail<Group>(config->group_list) : nullptr;
}
RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_table_by_name_access(RtrT_Edm_TACACS_Configuration *config,
                                                                       const char *name) noexcept {
    // Unlike the address lookup, this searches all groups of the configuration, not just the
    // current one.
    return config ? rtr_list_find_to_tail<Group>(config->group_list,
                                                 [&](const Group *g) { return rtr_text_ci_or_absent(g->name, name); })
                  : nullptr;
}
void Rtr_Edm_tacacs_group_table_curr_remove(RtrT_Edm_TACACS_Configuration *config) noexcept {
    // The group's addresses go with it, and later address calls then apply to the group before it,
    // or to a new one if an address is inserted when none is left.
    if (config) rtr_list_tail_destroy<Group>(config->group_list, Rtr_TACACS_Group_Table_Destroy);
}
void Rtr_Edm_tacacs_group_table_address_insert(RtrT_Edm_Common *common, int32_t device_type, const char *address) noexcept {
    rtr_tacacs_address_insert(common, device_type, address);
}
char *Rtr_Edm_tacacs_group_table_address_access(RtrT_Edm_TACACS_Configuration *config, const char *address) noexcept {
    // The returned text still belongs to the group's list and must not be freed by the caller.
    return rtr_tacacs_address_access(config, address);
}
void Rtr_Edm_tacacs_group_table_address_curr_remove(RtrT_Edm_TACACS_Configuration *config) noexcept {
    // Address entries are plain strings without a record around them, so the general free function
    // is enough. The group stays, even if this was its last address.
    if (RtrT_Edm_TACACS_Group_Table *g = Rtr_Edm_tacacs_group_access(config))
        rtr_list_tail_destroy<char>(g->address_list, prg_mem_free);
}
