// User access control records: local users, enable passwords and secrets, the switch login
// password and the local-user authentication mode of a security record.
#include "mgmt/rtr_uac.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"

RTR_POOL(RtrT_Edm_UAC_Username_Database_Entry, 32);
RTR_POOL(RtrT_Edm_UAC_Cisco_Enable_Password_Secret, 32);

namespace {

template <typename T>
void rtr_uac_list_destroy(PrgT_List *list, void (*destroy)(T *)) noexcept {
    if (!list) return;
    while (prg_list_size(list) > 0) destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(list, 0);
}

RtrT_Edm_UAC_Username_Database_Entry *rtr_uac_user_named(PrgT_List **list, const char *username) noexcept {
    RtrT_Edm_UAC_Username_Database_Entry *e = Rtr_UAC_Username_Database_Entry_Create();
    if (e) e->username = prg_string_copy(username);
    return rtr_list_append(list, e);
}

RtrT_Edm_UAC_Username_Database_Entry *rtr_uac_user_verify_add(RtrT_Edm_Common *common, int32_t device_type,
                                                              const char *username) noexcept {
    RtrT_Edm_Security *sec = username ? Rtr_Edm_Security_get(common, device_type) : nullptr;
    if (!sec) return nullptr;
    PrgT_List *list = sec->uac_username_database;
    const int32_t n = list ? prg_list_size(list) : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto *e = static_cast<RtrT_Edm_UAC_Username_Database_Entry *>(prg_list_access(list, i));
        if (!e || !e->username || std::strcmp(e->username, username) != 0) continue;
        prg_list_insert(list, prg_list_remove(list, i), PRGC_LISTPOS_TAIL);
        return e;
    }
    return rtr_uac_user_named(&sec->uac_username_database, username);
}

template <typename T>
T *rtr_uac_current(RtrT_Edm_Common *common, int32_t device_type, PrgT_List *RtrT_Edm_Security::*list,
                   T *(*create_add)(RtrT_Edm_Common *, int32_t)) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    if (!(sec->*list)) return create_add(common, device_type);
    return static_cast<T *>(prg_list_access(sec->*list, PRGC_LISTPOS_TAIL));
}

RtrT_Edm_UAC_Cisco_Enable_Password_Secret *rtr_uac_enable_by_level(RtrT_Edm_Security *sec, int32_t level) noexcept {
    PrgT_List *list = sec ? sec->uac_enable_password_secret : nullptr;
    const int32_t n = list ? prg_list_size(list) : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto *e = static_cast<RtrT_Edm_UAC_Cisco_Enable_Password_Secret *>(prg_list_access(list, i));
        if (!e || e->level != level || e->enable_type != 0) continue;
        prg_list_insert(list, prg_list_remove(list, i), PRGC_LISTPOS_TAIL);
        return e;
    }
    return nullptr;
}

} // namespace

RtrT_Edm_UAC_Username_Database_Entry *Rtr_UAC_Username_Database_Entry_Create(void) noexcept {
    RtrT_Edm_UAC_Username_Database_Entry *e = rtr_pool_alloc<RtrT_Edm_UAC_Username_Database_Entry>();
    if (e) e->privilege_level = 15;
    return e;
}
void Rtr_UAC_Username_Database_Entry_Destroy(RtrT_Edm_UAC_Username_Database_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->username);
    prg_mem_free(entry->password);
    prg_mem_free(entry->encryption_password);
    prg_mem_free(entry);
}
void Rtr_UAC_Username_Database_All_Destroy(PrgT_List *list) noexcept {
    rtr_uac_list_destroy(list, Rtr_UAC_Username_Database_Entry_Destroy);
}
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_database_entry_create_add(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append(&sec->uac_username_database, Rtr_UAC_Username_Database_Entry_Create()) : nullptr;
}
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_uac_current(common, device_type, &RtrT_Edm_Security::uac_username_database,
                           Rtr_Edm_uac_username_database_entry_create_add);
}
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_database_entry_verify_add(RtrT_Edm_Common *common, int32_t device_type,
                                                                                     const char *username) noexcept {
    return rtr_uac_user_verify_add(common, device_type, username);
}
void Rtr_Edm_uac_username_database_entry_password_set(RtrT_Edm_UAC_Username_Database_Entry *entry,
                                                      const char *password) noexcept {
    if (entry) rtr_text_replace_unless_equal(&entry->password, password);
}

RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_UAC_Cisco_Enable_Password_Secret_Create(void) noexcept {
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e = rtr_pool_alloc<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>();
    if (e) e->level = 15;
    return e;
}
void Rtr_UAC_Cisco_Enable_Password_Secret_Destroy(RtrT_Edm_UAC_Cisco_Enable_Password_Secret *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->password);
    prg_mem_free(entry->encrypted_password);
    prg_mem_free(entry);
}
void Rtr_UAC_Cisco_Enable_Password_Secret_All_Destroy(PrgT_List *list) noexcept {
    rtr_uac_list_destroy(list, Rtr_UAC_Cisco_Enable_Password_Secret_Destroy);
}
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(RtrT_Edm_Common *common,
                                                                                              int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append(&sec->uac_enable_password_secret, Rtr_UAC_Cisco_Enable_Password_Secret_Create()) : nullptr;
}
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_Edm_uac_cisco_enable_password_secret_get(RtrT_Edm_Common *common,
                                                                                        int32_t device_type) noexcept {
    return rtr_uac_current(common, device_type, &RtrT_Edm_Security::uac_enable_password_secret,
                           Rtr_Edm_uac_cisco_enable_passwod_secret_create_add);
}
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *
Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(RtrT_Edm_Security *security, int32_t level, int32_t) noexcept {
    return rtr_uac_enable_by_level(security, level);
}
void Rtr_Edm_uac_cisco_enable_password_secret_curr_remove(RtrT_Edm_Security *security) noexcept {
    if (security && security->uac_enable_password_secret && prg_list_size(security->uac_enable_password_secret) > 0)
        Rtr_UAC_Cisco_Enable_Password_Secret_Destroy(static_cast<RtrT_Edm_UAC_Cisco_Enable_Password_Secret *>(
            prg_list_remove(security->uac_enable_password_secret, PRGC_LISTPOS_TAIL)));
}
void Rtr_Edm_uac_cisco_switch_login_pwd_set(RtrT_Edm_Common *common, int32_t device_type, const char *password) noexcept {
    if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type)) rtr_text_set(&sec->switch_login_password, password);
}
void Rtr_Edm_Cisco_uac_localuser_auth_mode_set(RtrT_Edm_Common *common, int32_t device_type, int32_t mode) noexcept {
    if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type)) sec->local_user_auth_mode = mode;
}
