// The user access control writer: a security record's login password, local-user
// authentication, username database and enable passwords/secrets into its "User Access
// Control" row. Passwords and secrets are copied into the model's cells as the records hold
// them (the model carries the device's access configuration); nothing here logs them.
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_uac.h"

namespace {

/* A "Username Database" row; the passwords go only into their own cells. */
void rtr_uac_user_row(const RtrT_Edm_UAC_Username_Database_Entry *e, rtr_row &row) noexcept {
    row.text("Username", e->username).text("Password", e->password).integer_unless("Privilege Level", e->privilege_level, 15);
    if (e->password_encryption == 7) row.symbol("Format", "Encrypted");
    row.text("Encryption.Password", e->encryption_password);
    if (e->encryption_md5) row.symbol("Encryption.Format", "MD 5 Encrypted");
}

/* false when a row could not be had: the caller then writes nothing further. */
bool rtr_uac_users(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    if (prg_list_size(sec->uac_username_database) == 0) return true;
    rtr_attrs_compound table(row, "Username Database");
    if (!table.ok()) return true;
    if (rtr_attrs_rows_fill<const RtrT_Edm_UAC_Username_Database_Entry>(table.table(), sec->uac_username_database,
                                                                        rtr_bad_row::stop, rtr_uac_user_row))
        return true;
    table.keep_unset();
    return false;
}

/* A "Cisco Privilege Level Password" or "... Secret" row. */
void rtr_uac_enable_row(const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e, rtr_row &row) noexcept {
    const bool secret = e->enable_type != 0;
    row.integer_unless("Level", e->level, 15).text("Password", e->password);
    if (!secret && e->encryption_type == 7) row.symbol("Encryption Type", "7");
    if (secret && e->encryption_type == 5) row.symbol("Encryption Type", "5");
    if (!secret || e->encryption_type == 5) row.text("Encrypted-Password", e->encrypted_password);
}

/* The enable passwords and secrets, each into its own table; nothing unless the row has both. */
void rtr_uac_enables(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    PrgT_List *list = sec->uac_enable_password_secret;
    if (prg_list_size(list) == 0) return;
    rtr_attrs_compound pwd(row, "Cisco Privilege Level Password");
    rtr_attrs_compound sct(row, "Cisco Privilege Level Secret");
    if (!pwd.ok() || !sct.ok()) {
        pwd.keep_unset();
        sct.keep_unset();
        return;
    }
    int32_t passwords = 0, secrets = 0;
    for (const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e : rtr_list_of<const RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(list))
        if (e) ++(e->enable_type == 0 ? passwords : secrets);
    if (passwords > 0) pwd.count(passwords);
    if (secrets > 0) sct.count(secrets);
    int32_t next_pwd = 0, next_sct = 0;
    for (const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e :
         rtr_list_of<const RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(list)) {
        if (!e) continue;
        const bool secret = e->enable_type != 0;
        rtr_row r(secret ? sct.row(next_sct++) : pwd.row(next_pwd++));
        if (r.valid()) rtr_uac_enable_row(e, r);
    }
    /* The password table first; the secret table as the scope ends. */
    pwd.set_back();
}

/* The "User Access Control" row. */
void rtr_uac_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    if (!sec) return;
    rtr_row(row)
        .text("Cisco Login Password", sec->switch_login_password)
        .enabled_if("Local User Authentication", sec->local_user_auth_mode != 0);
    if (!rtr_uac_users(sec, row)) return;
    rtr_uac_enables(sec, row);
}

} // namespace

void rtr_attrs_config_uac(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle uac_row_h) noexcept {
    rtr_uac_write(security_ptr, uac_row_h);
}
