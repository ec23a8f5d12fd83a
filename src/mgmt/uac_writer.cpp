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

void rtr_uac_user_row(const RtrT_Edm_UAC_Username_Database_Entry *e, EtsT_Obj_Handle row) noexcept {
    if (e->username) Ets_Obj_Attr_Set(row, "Username", e->username);
    if (e->password) Ets_Obj_Attr_Set(row, "Password", e->password);
    rtr_row(row).integer_unless("Privilege Level", e->privilege_level, 15);
    if (e->password_encryption == 7) Ets_Obj_Attr_Symbol_Set(row, "Format", "Encrypted");
    if (e->encryption_password) Ets_Obj_Attr_Set(row, "Encryption.Password", e->encryption_password);
    if (e->encryption_md5) Ets_Obj_Attr_Symbol_Set(row, "Encryption.Format", "MD 5 Encrypted");
}

/* false when a row could not be had: the caller then writes nothing further. */
bool rtr_uac_users(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(row, "Username Database", table.out());
    const int32_t n = sec->uac_username_database ? prg_list_size(sec->uac_username_database) : 0;
    if (n == 0 || Ets_Obj_Invalid(table.get())) return true;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle r;
        if (!rtr_attrs_row_get(table.get(), i, &r)) return false;
        if (const auto *e = rtr_list_at<const RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, i))
            rtr_uac_user_row(e, r);
    }
    Ets_Obj_Attr_Set(row, "Username Database", table.get());
    return true;
}

void rtr_uac_enable_row(const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e, EtsT_Obj_Handle row) noexcept {
    const bool secret = e->enable_type != 0;
    rtr_row(row).integer_unless("Level", e->level, 15);
    if (e->password) Ets_Obj_Attr_Set(row, "Password", e->password);
    if (!secret && e->encryption_type == 7) Ets_Obj_Attr_Symbol_Set(row, "Encryption Type", "7");
    if (secret && e->encryption_type == 5) Ets_Obj_Attr_Symbol_Set(row, "Encryption Type", "5");
    if (e->encrypted_password && (!secret || e->encryption_type == 5))
        Ets_Obj_Attr_Set(row, "Encrypted-Password", e->encrypted_password);
}

void rtr_uac_enables(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    PrgT_List *list = sec->uac_enable_password_secret;
    const int32_t n = list ? prg_list_size(list) : 0;
    if (n == 0) return;
    rtr_handle_guard pwd, sct;
    Ets_Obj_Attr_Get(row, "Cisco Privilege Level Password", pwd.out());
    Ets_Obj_Attr_Get(row, "Cisco Privilege Level Secret", sct.out());
    if (Ets_Obj_Invalid(pwd.get()) || Ets_Obj_Invalid(sct.get())) return;
    int32_t passwords = 0, secrets = 0;
    for (const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e : rtr_list_of<const RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(list))
        if (e) ++(e->enable_type == 0 ? passwords : secrets);
    if (passwords > 0) Ets_Obj_Attr_Set(pwd.get(), "count", passwords);
    if (secrets > 0) Ets_Obj_Attr_Set(sct.get(), "count", secrets);
    int32_t next_pwd = 0, next_sct = 0;
    for (const RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e :
         rtr_list_of<const RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(list)) {
        if (!e) continue;
        EtsT_Obj_Handle r;
        const bool secret = e->enable_type != 0;
        Ets_Topo_Child_Get(&r, secret ? sct.get() : pwd.get(), 0, secret ? next_sct++ : next_pwd++);
        if (!Ets_Obj_Invalid(r)) rtr_uac_enable_row(e, r);
    }
    Ets_Obj_Attr_Set(row, "Cisco Privilege Level Password", pwd.get());
    Ets_Obj_Attr_Set(row, "Cisco Privilege Level Secret", sct.get());
}

void rtr_uac_write(const RtrT_Edm_Security *sec, EtsT_Obj_Handle row) noexcept {
    if (!sec) return;
    if (sec->switch_login_password) Ets_Obj_Attr_Set(row, "Cisco Login Password", sec->switch_login_password);
    if (sec->local_user_auth_mode != 0) Ets_Obj_Attr_Symbol_Set(row, "Local User Authentication", "Enabled");
    if (!rtr_uac_users(sec, row)) return;
    rtr_uac_enables(sec, row);
}

} // namespace

void rtr_attrs_config_uac(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle uac_row_h) noexcept {
    rtr_uac_write(security_ptr, uac_row_h);
}
