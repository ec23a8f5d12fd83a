/* AAA general information with task and user groups, pre-authentication, DNIS mapping. */
#include "mgmt/rtr_aaa.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"

// These five types are the ones allocated with rtr_pool_alloc below. Task groups, task
// configurations and user groups use rtr_plain_alloc and have no pool line. Records of both kinds
// are released through prg_mem_free.
RTR_POOL(RtrT_Edm_AAA_Gen_Information, 16);
RTR_POOL(RtrT_Edm_AAA_Pre_Auth, 16);
RTR_POOL(RtrT_Edm_AAA_Pre_Auth_Group_Config, 16);
RTR_POOL(RtrT_Edm_AAA_DNIS_Server_Mapping, 16);
RTR_POOL(RtrT_Edm_AAA_DNIS_Server_Map_Parameters, 16);

namespace {

using GenInfo = RtrT_Edm_AAA_Gen_Information;
using TaskGroup = RtrT_Edm_AAA_Task_Group;
using Inherit = RtrT_Edm_AAA_Task_Group_Inherit;
using TaskConfig = RtrT_Edm_AAA_Task_Config;
using UserGroup = RtrT_Edm_AAA_User_Group;
using Pair = RtrT_Edm_AAA_User_Group_Pair;
using PreAuth = RtrT_Edm_AAA_Pre_Auth;
using PreAuthEntry = RtrT_Edm_AAA_Pre_Auth_Group_Config;
using Mapping = RtrT_Edm_AAA_DNIS_Server_Mapping;
using MapEntry = RtrT_Edm_AAA_DNIS_Server_Map_Parameters;

/* The record hung on member `slot` of the (get-or-create) security record, created when missing. */
template <typename T, typename CreateFn>
T *rtr_aaa_slot_get(RtrT_Edm_Common *common, int32_t device_type, T *RtrT_Edm_Security::*slot, CreateFn create) noexcept {
    // Asking for a slot can create two records, first the security record and then the one in the
    // slot. A null result means that one of them could not be had.
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    // The new record is stored in the slot at once, so the security record holds it and later
    // calls return the same one. If creation fails the slot stays null, and the next call tries
    // again.
    if (!(sec->*slot)) sec->*slot = create();
    return sec->*slot;
}

// The read-only counterpart of rtr_aaa_slot_get: it creates nothing in the slot. The result is
// null both when there is no security record and when its slot is empty, and the caller cannot
// tell the two apart.
template <typename T>
T *rtr_aaa_slot_access(RtrT_Edm_Common *common, int32_t device_type, T *RtrT_Edm_Security::*slot) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common, device_type);
    return sec ? sec->*slot : nullptr;
}

// Adds a new entry on every call, creating the pre-authentication record first when it is missing.
// The entry goes to the end of the list, which is where the calls for the current entry look.
PreAuthEntry *rtr_aaa_pre_auth_entry_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    PreAuth *pa = rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_pre_auth, Rtr_AAA_Pre_Auth_Create);
    // The address of the list pointer is passed, not the list, so that the first append can put a
    // new list into the record.
    return pa ? rtr_list_append_new(&pa->group_config_list, Rtr_AAA_Pre_Auth_Group_Config_Create) : nullptr;
}

PreAuthEntry *rtr_aaa_pre_auth_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    PreAuth *pa = rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_pre_auth, Rtr_AAA_Pre_Auth_Create);
    if (!pa) return nullptr;
    // Only a missing list leads to a new entry. Once the list exists the last entry is returned,
    // so repeated calls keep filling the same one until another is added.
    if (!pa->group_config_list) return rtr_aaa_pre_auth_entry_create_add(common, device_type);
    return rtr_list_tail<PreAuthEntry>(pa->group_config_list);
}

PreAuthEntry *rtr_aaa_pre_auth_entry_by_method(PreAuth *pa, int32_t method, int32_t condition, int32_t accept_stop) noexcept {
    if (!pa) return nullptr;
    // The matching entry is moved to the end of the list, which makes it the current one: a lookup
    // followed by the remove call destroys the entry that was just found.
    return rtr_list_find_to_tail<PreAuthEntry>(pa->group_config_list, [&](const PreAuthEntry *e) {
        // The method must match exactly, but 0 for condition or accept_stop means that it is not
        // tested. Method 2 with condition 0 and accept_stop 1 finds an entry of method 2 under any
        // condition, provided its accept_stop is set.
        return e->method == method && (condition == 0 || e->condition == condition) && (accept_stop == 0 || e->accept_stop != 0);
    });
}

char *rtr_aaa_bypass_by_name(PreAuth *pa, const char *name) noexcept {
    if (!pa) return nullptr;
    // The result is the text held in the list, not a copy. The list still owns it, so the caller
    // must not free it.
    return rtr_list_find_to_tail_slots<char>(pa->bypass_dnis_list, [&](const char *e) { return rtr_text_ci_or_absent(e, name); });
}

MapEntry *rtr_aaa_map_entry_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Mapping *m =
        rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_dnis_server_mapping, Rtr_AAA_DNIS_Server_Mapping_Create);
    // As with the pre-authentication entries, this appends on every call, and the new entry
    // becomes the current one of the mapping.
    return m ? rtr_list_append_new(&m->parameter_list, Rtr_AAA_DNIS_Server_Map_Parameters_Create) : nullptr;
}

MapEntry *rtr_aaa_map_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Mapping *m =
        rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_dnis_server_mapping, Rtr_AAA_DNIS_Server_Mapping_Create);
    if (!m) return nullptr;
    // An entry is created only while the mapping has no list; after that the last one is handed
    // out again.
    if (!m->parameter_list) return rtr_aaa_map_entry_create_add(common, device_type);
    return rtr_list_tail<MapEntry>(m->parameter_list);
}

MapEntry *rtr_aaa_map_entry_by_type(Mapping *m, const char *dnis_number, RtrT_Edm_AAA_Functionality functionality,
                                    const char *type) noexcept {
    if (!m) return nullptr;
    // All three keys must match, and none has a value that stands for any, unlike the
    // pre-authentication lookup. The number is compared before the texts, and the found entry
    // becomes the current one.
    return rtr_list_find_to_tail<MapEntry>(m->parameter_list, [&](const MapEntry *e) {
        return e->functionality == functionality && rtr_text_ci_or_absent(e->dnis_number, dnis_number) &&
               rtr_text_ci_or_absent(e->type, type);
    });
}

void rtr_aaa_inherit_destroy(Inherit *inherit) noexcept {
    if (!inherit) return;
    prg_mem_free(inherit->name);
    prg_mem_free(inherit);
}

void rtr_aaa_pair_destroy(Pair *pair) noexcept {
    if (!pair) return;
    prg_mem_free(pair->first);
    prg_mem_free(pair->second);
    prg_mem_free(pair);
}

} // namespace

/* ---- General information and groups ---- */

RtrT_Edm_AAA_Gen_Information *Rtr_AAA_Gen_Information_Create(void) noexcept {
    GenInfo *g = rtr_pool_alloc<GenInfo>();
    // A new record starts with status 1, so a caller that creates it and sets nothing else leaves
    // it at that value.
    if (g) g->status = 1;
    return g;
}
void Rtr_AAA_Gen_Information_Destroy(RtrT_Edm_AAA_Gen_Information *info) noexcept {
    if (!info) return;
    prg_mem_free(info->banner);
    prg_mem_free(info->fail_message);
    prg_mem_free(info->default_task_group);
    prg_list_destroy(info->spare_list, 1);
    // Task and user groups own texts and lists of their own, so each needs its own destroy
    // function; freeing just the group records would leak what hangs on them.
    rtr_list_destroy_with<TaskGroup>(info->task_group_list, Rtr_Edm_AAA_Task_Group_Destroy);
    rtr_list_destroy_with<UserGroup>(info->user_group_list, Rtr_Edm_AAA_User_Group_Destroy);
    prg_mem_free(info);
}
// Use this to fill the record, as it creates what is missing. Use the access function below to
// read it, since that one leaves an empty slot empty.
RtrT_Edm_AAA_Gen_Information *Rtr_Edm_aaa_gen_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_gen_info, Rtr_AAA_Gen_Information_Create);
}
RtrT_Edm_AAA_Gen_Information *Rtr_Edm_aaa_gen_info_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_access(common, device_type, &RtrT_Edm_Security::aaa_gen_info);
}
RtrT_Edm_AAA_Task_Group *Rtr_Edm_AAA_Task_Group_Create(void) noexcept { return rtr_plain_alloc<TaskGroup>(); }
void Rtr_Edm_AAA_Task_Group_Destroy(RtrT_Edm_AAA_Task_Group *group) noexcept {
    if (!group) return;
    // The parents of a task group are records with a name in them, so they need their own destroy
    // function. The lists go first because they are reached through the group, which is freed
    // last.
    rtr_list_destroy_with<Inherit>(group->inherit_list, rtr_aaa_inherit_destroy);
    rtr_list_destroy_with<TaskConfig>(group->task_config_list, Rtr_Edm_AAA_Task_Config_Destroy);
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    prg_mem_free(group);
}
RtrT_Edm_AAA_Task_Config *Rtr_Edm_AAA_Task_Config_Create(void) noexcept {
    TaskConfig *c = rtr_plain_alloc<TaskConfig>();
    // The type starts at -1, so a configuration whose type was never set can be told from one of
    // type 0.
    if (c) c->task_type = -1;
    return c;
}
void Rtr_Edm_AAA_Task_Config_Destroy(RtrT_Edm_AAA_Task_Config *config) noexcept {
    if (!config) return;
    prg_mem_free(config->task_id);
    prg_mem_free(config);
}
RtrT_Edm_AAA_User_Group *Rtr_Edm_AAA_User_Group_Create(void) noexcept { return rtr_plain_alloc<UserGroup>(); }
void Rtr_Edm_AAA_User_Group_Destroy(RtrT_Edm_AAA_User_Group *group) noexcept {
    if (!group) return;
    // The parents of a user group are plain texts, not records as in a task group, so the text
    // list function is enough. It takes the address of the list pointer, where the record lists
    // are passed by value.
    rtr_text_list_destroy(&group->inherit_list);
    rtr_list_destroy_with<Pair>(group->pair_list, rtr_aaa_pair_destroy);
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    prg_mem_free(group);
}

/* ---- Pre-authentication ---- */

RtrT_Edm_AAA_Pre_Auth *Rtr_AAA_Pre_Auth_Create(void) noexcept { return rtr_pool_alloc<PreAuth>(); }
void Rtr_AAA_Pre_Auth_Destroy(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept {
    if (!pre_auth) return;
    prg_mem_free(pre_auth->server_group);
    rtr_text_list_destroy(&pre_auth->bypass_dnis_list);
    // Each entry owns a password text, so the entries go through their own destroy function before
    // the record that holds their list is freed.
    rtr_list_destroy_with<PreAuthEntry>(pre_auth->group_config_list, Rtr_AAA_Pre_Auth_Group_Config_Destroy);
    prg_mem_free(pre_auth);
}
RtrT_Edm_AAA_Pre_Auth *Rtr_Edm_aaa_pre_auth_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_pre_auth, Rtr_AAA_Pre_Auth_Create);
}
RtrT_Edm_AAA_Pre_Auth *Rtr_Edm_aaa_pre_auth_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_access(common, device_type, &RtrT_Edm_Security::aaa_pre_auth);
}
RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_AAA_Pre_Auth_Group_Config_Create(void) noexcept { return rtr_pool_alloc<PreAuthEntry>(); }
void Rtr_AAA_Pre_Auth_Group_Config_Destroy(RtrT_Edm_AAA_Pre_Auth_Group_Config *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->password);
    prg_mem_free(entry);
}
RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_pre_auth_entry_create_add(common, device_type);
}
RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_pre_auth_entry_get(common, device_type);
}
RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_config_by_method_access(RtrT_Edm_AAA_Pre_Auth *pre_auth,
                                                                                       int32_t method, int32_t condition,
                                                                                       int32_t accept_stop) noexcept {
    return rtr_aaa_pre_auth_entry_by_method(pre_auth, method, condition, accept_stop);
}
void Rtr_Edm_aaa_pre_auth_group_config_curr_remove(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept {
    // Destroys only the last entry, the one that was added or looked up most recently. Pointers to
    // it that callers still hold are invalid afterwards, while the record and its other entries
    // stay.
    if (pre_auth) rtr_list_tail_destroy<PreAuthEntry>(pre_auth->group_config_list, Rtr_AAA_Pre_Auth_Group_Config_Destroy);
}
char *Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(RtrT_Edm_AAA_Pre_Auth *pre_auth, const char *name) noexcept {
    return rtr_aaa_bypass_by_name(pre_auth, name);
}
void Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept {
    // The entries are plain texts, so prg_mem_free is the whole of their destruction. The text
    // removed is the last one, which is also where a lookup by name puts its match.
    if (pre_auth) rtr_list_tail_destroy<char>(pre_auth->bypass_dnis_list, prg_mem_free);
}

/* ---- DNIS mapping ---- */

RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_AAA_DNIS_Server_Mapping_Create(void) noexcept { return rtr_pool_alloc<Mapping>(); }
void Rtr_AAA_DNIS_Server_Mapping_Destroy(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping) noexcept {
    if (!mapping) return;
    // The entries own three texts each and are destroyed before the mapping, since its list
    // pointer is the way to reach them.
    rtr_list_destroy_with<MapEntry>(mapping->parameter_list, Rtr_AAA_DNIS_Server_Map_Parameters_Destroy);
    prg_mem_free(mapping);
}
RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_Edm_aaa_dnis_server_map_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_get(common, device_type, &RtrT_Edm_Security::aaa_dnis_server_mapping, Rtr_AAA_DNIS_Server_Mapping_Create);
}
RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_Edm_aaa_dnis_server_map_info_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_slot_access(common, device_type, &RtrT_Edm_Security::aaa_dnis_server_mapping);
}
RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_AAA_DNIS_Server_Map_Parameters_Create(void) noexcept {
    return rtr_pool_alloc<MapEntry>();
}
void Rtr_AAA_DNIS_Server_Map_Parameters_Destroy(RtrT_Edm_AAA_DNIS_Server_Map_Parameters *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->type);
    prg_mem_free(entry->server_group);
    prg_mem_free(entry->dnis_number);
    prg_mem_free(entry);
}
// Call this to begin another mapping entry; the get function below returns the current one for
// further fields. Using get where a new entry is meant would overwrite the previous entry's
// values.
RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_Edm_aaa_dnis_serv_map_params_create_add(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept {
    return rtr_aaa_map_entry_create_add(common, device_type);
}
RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_Edm_aaa_dnis_serv_map_params_get(RtrT_Edm_Common *common,
                                                                              int32_t device_type) noexcept {
    return rtr_aaa_map_entry_get(common, device_type);
}
RtrT_Edm_AAA_DNIS_Server_Map_Parameters *
Rtr_Edm_aaa_dnis_serv_map_params_by_type_access(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping, const char *dnis_number,
                                                RtrT_Edm_AAA_Functionality functionality, const char *type) noexcept {
    return rtr_aaa_map_entry_by_type(mapping, dnis_number, functionality, type);
}
void Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping) noexcept {
    // Works on the last entry, so look the entry up by number, functionality and type first if a
    // particular one is to go. A null mapping is ignored.
    if (mapping) rtr_list_tail_destroy<MapEntry>(mapping->parameter_list, Rtr_AAA_DNIS_Server_Map_Parameters_Destroy);
}
