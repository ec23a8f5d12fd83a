/* User access control records: local users, enable passwords and secrets, the switch login
 * password and the local-user authentication mode of a security record. */
#include "mgmt/rtr_uac.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"

// Builds, finds and destroys the two kinds of list entry that hang off a device's security record,
// and sets two plain fields on that record. Both lists treat the tail as the current entry:
// creation appends there, a lookup by name or level moves its hit there, and the get and remove
// calls act on whatever is last. A lookup followed by a remove therefore hits the entry found,
// provided no other call changes the tail in between. Device-level calls start from
// Rtr_Edm_Security_get and give up when it returns no record.
RTR_POOL(RtrT_Edm_UAC_Username_Database_Entry, 32);
RTR_POOL(RtrT_Edm_UAC_Cisco_Enable_Password_Secret, 32);

namespace {

// The name goes in before the entry is appended, so the list does not receive it half built. A
// failed creation only skips the naming; the null still goes to rtr_list_append, whose result is
// returned either way.
RtrT_Edm_UAC_Username_Database_Entry *rtr_uac_user_named(PrgT_List **list, const char *username) noexcept {
    RtrT_Edm_UAC_Username_Database_Entry *e = Rtr_UAC_Username_Database_Entry_Create();
    if (e) e->username = prg_string_copy(username);
    return rtr_list_append(list, e, Rtr_UAC_Username_Database_Entry_Destroy);
}

// With users A, B, C, asking for A returns the existing A and leaves the order B, C, A; asking for
// D appends a new D at privilege level 15.
RtrT_Edm_UAC_Username_Database_Entry *rtr_uac_user_verify_add(RtrT_Edm_Common *common, int32_t device_type,
                                                              const char *username) noexcept {
    // The name is tested first because Rtr_Edm_Security_get creates what is missing; a null name
    // must not leave a new record behind.
    RtrT_Edm_Security *sec = username ? Rtr_Edm_Security_get(common, device_type) : nullptr;
    if (!sec) return nullptr;
    // A hit comes back with its stored password and privilege level untouched, so callers must not
    // assume a fresh entry.
    if (RtrT_Edm_UAC_Username_Database_Entry *hit = rtr_list_find_to_tail<RtrT_Edm_UAC_Username_Database_Entry>(
            sec->uac_username_database,
            [username](const RtrT_Edm_UAC_Username_Database_Entry *e) { return rtr_text_exact(e->username, username); }))
        return hit;
    return rtr_uac_user_named(&sec->uac_username_database, username);
}

// An enable secret of the same level is passed over: with entries (level 15, type 1) and (level
// 15, type 0), level 15 finds the second. Check for a null result before removing the current
// entry, because the removal takes whatever is last.
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *rtr_uac_enable_by_level(RtrT_Edm_Security *sec, int32_t level) noexcept {
    if (!sec) return nullptr;
    return rtr_list_find_to_tail<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(
        sec->uac_enable_password_secret,
        [level](const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e) { return e->level == level && e->enable_type == 0; });
}

} // namespace

// Only the privilege level is set here. The rest relies on the pool handing out cleared memory,
// since the destroy function frees all three text pointers whether or not a caller set them.
RtrT_Edm_UAC_Username_Database_Entry *Rtr_UAC_Username_Database_Entry_Create(void) noexcept {
    RtrT_Edm_UAC_Username_Database_Entry *e = rtr_pool_alloc<RtrT_Edm_UAC_Username_Database_Entry>();
    if (e) e->privilege_level = 15;
    return e;
}
// Does not unlink the entry, so it must already be off its list. The texts go first because their
// pointers live inside the entry.
void Rtr_UAC_Username_Database_Entry_Destroy(RtrT_Edm_UAC_Username_Database_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->username);
    prg_mem_free(entry->password);
    prg_mem_free(entry->encryption_password);
    prg_mem_free(entry);
}
// Takes the list pointer by value, so the owner's field still holds the old address afterwards and
// must be cleared or dropped by the caller.
void Rtr_UAC_Username_Database_All_Destroy(PrgT_List *list) noexcept {
    rtr_list_destroy_with<RtrT_Edm_UAC_Username_Database_Entry>(list, Rtr_UAC_Username_Database_Entry_Destroy);
}
// The new user has no name yet and no duplicate check is made; the caller fills in the fields
// while the list keeps ownership.
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_database_entry_create_add(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->uac_username_database, Rtr_UAC_Username_Database_Entry_Create) : nullptr;
}
// The creator is handed over with the device and type because it looks up the record again by
// itself.
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_owner_list_current(Rtr_Edm_Security_get(common, device_type), &RtrT_Edm_Security::uac_username_database,
                                  Rtr_Edm_uac_username_database_entry_create_add, common, device_type);
}
RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_database_entry_verify_add(RtrT_Edm_Common *common, int32_t device_type,
                                                                                     const char *username) noexcept {
    return rtr_uac_user_verify_add(common, device_type, username);
}
// Changes the text only; password_encryption must be set separately to match it. Passing the
// entry's own stored password compares equal, so it is kept.
void Rtr_Edm_uac_username_database_entry_password_set(RtrT_Edm_UAC_Username_Database_Entry *entry,
                                                      const char *password) noexcept {
    if (entry) rtr_text_replace_unless_equal(&entry->password, password);
}

// enable_type is not set here, so a caller that stores an enable secret has to set it.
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
    rtr_list_destroy_with<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(list, Rtr_UAC_Cisco_Enable_Password_Secret_Destroy);
}
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(RtrT_Edm_Common *common,
                                                                                              int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->uac_enable_password_secret, Rtr_UAC_Cisco_Enable_Password_Secret_Create) : nullptr;
}
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_Edm_uac_cisco_enable_password_secret_get(RtrT_Edm_Common *common,
                                                                                        int32_t device_type) noexcept {
    return rtr_owner_list_current(Rtr_Edm_Security_get(common, device_type), &RtrT_Edm_Security::uac_enable_password_secret,
                                  Rtr_Edm_uac_cisco_enable_passwod_secret_create_add, common, device_type);
}
// Works on a record the caller already has, so a lookup does not create one.
RtrT_Edm_UAC_Cisco_Enable_Password_Secret *
Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(RtrT_Edm_Security *security, int32_t level, int32_t) noexcept {
    return rtr_uac_enable_by_level(security, level);
}
// Pointers obtained earlier for the last entry are invalid after this call.
void Rtr_Edm_uac_cisco_enable_password_secret_curr_remove(RtrT_Edm_Security *security) noexcept {
    if (security)
        rtr_list_tail_destroy<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(security->uac_enable_password_secret,
                                                                         Rtr_UAC_Cisco_Enable_Password_Secret_Destroy);
}
// The record is obtained before the password is looked at, so even a null password can bring a
// record into being.
void Rtr_Edm_uac_cisco_switch_login_pwd_set(RtrT_Edm_Common *common, int32_t device_type, const char *password) noexcept {
    if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type)) rtr_text_set(&sec->switch_login_password, password);
}
void Rtr_Edm_Cisco_uac_localuser_auth_mode_set(RtrT_Edm_Common *common, int32_t device_type, int32_t mode) noexcept {
    if (RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type)) sec->local_user_auth_mode = mode;
}
