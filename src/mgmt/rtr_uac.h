/* Local user access control of a security record: the username database, the enable passwords
 * and secrets per privilege level, a switch's login password and the local-user authentication
 * mode. Passwords, secrets and their encrypted forms are secrets: stored as given, copied into
 * the model only, never derived, checked or logged. Device-level operations take the device's
 * set and device type (the slot rule of Rtr_Edm_Security_get) and create what is missing. */
#ifndef PELLARIN_RTR_UAC_H
#define PELLARIN_RTR_UAC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One local user. */
typedef struct RtrT_Edm_UAC_Username_Database_Entry {
    char *username;              /* owned; the entry's identity */
    int32_t password_encryption; /* 7: `password` in the device's reversible encrypted form */
    char *password;              /* owned */
    int32_t privilege_level;     /* 15 at creation */
    int32_t encryption_md5;      /* nonzero: `encryption_password` is an MD5 hash */
    char *encryption_password;   /* owned */
} RtrT_Edm_UAC_Username_Database_Entry;

/* One enable password (enable_type 0) or enable secret (other enable_type). */
typedef struct RtrT_Edm_UAC_Cisco_Enable_Password_Secret {
    int32_t level;            /* 15 at creation */
    char *password;           /* owned */
    int32_t encryption_type;  /* 7 reversible, 5 MD5, 0 none */
    char *encrypted_password; /* owned */
    int32_t enable_type;
} RtrT_Edm_UAC_Cisco_Enable_Password_Secret;

RTR_API RtrT_Edm_UAC_Username_Database_Entry *Rtr_UAC_Username_Database_Entry_Create(void) noexcept;
RTR_API void Rtr_UAC_Username_Database_Entry_Destroy(RtrT_Edm_UAC_Username_Database_Entry *entry) noexcept;
/* Destroys every entry and the list; NULL is ignored. */
RTR_API void Rtr_UAC_Username_Database_All_Destroy(PrgT_List *list) noexcept;
RTR_API RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_database_entry_create_add(RtrT_Edm_Common *common,
                                                                                             int32_t device_type) noexcept;
/* The current (last) user; a new one when the record has no list yet; NULL for an empty list. */
RTR_API RtrT_Edm_UAC_Username_Database_Entry *Rtr_Edm_uac_username_entry_get(RtrT_Edm_Common *common,
                                                                             int32_t device_type) noexcept;
/* The user of that exact name moved to the tail, or a new user of that name appended; NULL for
 * a NULL name or a device type without a half. */
RTR_API RtrT_Edm_UAC_Username_Database_Entry *
Rtr_Edm_uac_username_database_entry_verify_add(RtrT_Edm_Common *common, int32_t device_type, const char *username) noexcept;
/* Keeps an equal stored password; otherwise stores a copy (NULL text: no password). */
RTR_API void Rtr_Edm_uac_username_database_entry_password_set(RtrT_Edm_UAC_Username_Database_Entry *entry,
                                                              const char *password) noexcept;

RTR_API RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_UAC_Cisco_Enable_Password_Secret_Create(void) noexcept;
RTR_API void Rtr_UAC_Cisco_Enable_Password_Secret_Destroy(RtrT_Edm_UAC_Cisco_Enable_Password_Secret *entry) noexcept;
RTR_API void Rtr_UAC_Cisco_Enable_Password_Secret_All_Destroy(PrgT_List *list) noexcept;
RTR_API RtrT_Edm_UAC_Cisco_Enable_Password_Secret *
Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_UAC_Cisco_Enable_Password_Secret *Rtr_Edm_uac_cisco_enable_password_secret_get(RtrT_Edm_Common *common,
                                                                                                int32_t device_type) noexcept;
/* The first enable password (enable_type 0) of that level, moved to the tail; the third
 * argument is accepted but not compared. */
RTR_API RtrT_Edm_UAC_Cisco_Enable_Password_Secret *
Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(RtrT_Edm_Security *security, int32_t level, int32_t enable_type) noexcept;
RTR_API void Rtr_Edm_uac_cisco_enable_password_secret_curr_remove(RtrT_Edm_Security *security) noexcept;

RTR_API void Rtr_Edm_uac_cisco_switch_login_pwd_set(RtrT_Edm_Common *common, int32_t device_type, const char *password) noexcept;
RTR_API void Rtr_Edm_Cisco_uac_localuser_auth_mode_set(RtrT_Edm_Common *common, int32_t device_type, int32_t mode) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(offsetof(RtrT_Edm_UAC_Username_Database_Entry, password) == 16 &&
                  offsetof(RtrT_Edm_UAC_Username_Database_Entry, encryption_password) == 32 &&
                  sizeof(RtrT_Edm_UAC_Username_Database_Entry) == 40,
              "RtrT_Edm_UAC_Username_Database_Entry layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_UAC_Cisco_Enable_Password_Secret, password) == 8 &&
                  offsetof(RtrT_Edm_UAC_Cisco_Enable_Password_Secret, encrypted_password) == 24 &&
                  sizeof(RtrT_Edm_UAC_Cisco_Enable_Password_Secret) == 40,
              "RtrT_Edm_UAC_Cisco_Enable_Password_Secret layout is shared with the plugins");
#endif

#endif
