/* Kerberos records of a security record: the global settings, the key distribution servers,
 * host-to-realm and instance-to-privilege mappings and the SRVTAB entries. Open structures:
 * plugins set the fields directly. The private DES key and the encrypted keytabs are secrets:
 * stored as given, copied into the model only, never logged. Device-level operations take the
 * device's set and device type (the slot rule of Rtr_Edm_Security_get); destroys ignore NULL. */
#ifndef PELLARIN_RTR_KERBEROS_H
#define PELLARIN_RTR_KERBEROS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The Kerberos settings of one security record; everything zero at creation. */
struct RtrT_Edm_Kerberos_Configuration {
    char *local_realm;                  /* owned */
    PrgT_List *server_list;             /* RtrT_Edm_Kerberos_Server_Information, owned */
    int32_t auth_mandatory;             /* nonzero: mandatory */
    PrgT_List *host_realm_list;         /* RtrT_Edm_Kerberos_Host_Realm_Mapping, owned */
    int32_t credentials_forward;        /* 1: on; other: not written */
    PrgT_List *instance_privilege_list; /* RtrT_Edm_Kerberos_Instance_Privilege_Mapping, owned */
    char *private_des_key;              /* owned; a secret */
    PrgT_List *srvtab_list;             /* RtrT_Edm_Kerberos_SRVTAB_Entires, owned */
    int32_t preauthentication;          /* 0 none, 1 encrypted Unix timestamp, 2 encrypted Kerberos timestamp */
};

/* One key distribution server. */
typedef struct RtrT_Edm_Kerberos_Server_Information {
    char *realm_name;      /* owned */
    char *host_identifier; /* owned */
    int32_t port;          /* 0 from _Create, 88 through the create-add */
} RtrT_Edm_Kerberos_Server_Information;

typedef struct RtrT_Edm_Kerberos_Host_Realm_Mapping {
    char *host_name;  /* owned */
    char *realm_name; /* owned */
} RtrT_Edm_Kerberos_Host_Realm_Mapping;

typedef struct RtrT_Edm_Kerberos_Instance_Privilege_Mapping {
    char *instance;          /* owned */
    int32_t privilege_level; /* 0 at creation; 1 is not written */
} RtrT_Edm_Kerberos_Instance_Privilege_Mapping;

/* One SRVTAB entry; principal and principal version are its identity. */
typedef struct RtrT_Edm_Kerberos_SRVTAB_Entires {
    char *principal; /* owned */
    uint32_t principal_version;
    uint32_t timestamp;
    uint32_t key_version;
    uint32_t key_type;
    uint32_t key_length;
    char *encrypted_keytab; /* owned; a secret */
} RtrT_Edm_Kerberos_SRVTAB_Entires;

RTR_API RtrT_Edm_Kerberos_Configuration *Rtr_Kerberos_Configuration_Create(void) noexcept;
RTR_API void Rtr_Kerberos_Configuration_Destroy(RtrT_Edm_Kerberos_Configuration *config) noexcept;
RTR_API RtrT_Edm_Kerberos_Configuration *Rtr_Edm_kerberos_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Kerberos_Configuration *Rtr_Edm_kerberos_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;

RTR_API RtrT_Edm_Kerberos_Server_Information *Rtr_Kerberos_Server_Information_Create(void) noexcept;
RTR_API void Rtr_Kerberos_Server_Information_Destroy(RtrT_Edm_Kerberos_Server_Information *server) noexcept;
/* A new server with port 88 appended to the (get-or-create) configuration. */
RTR_API RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_create_add(RtrT_Edm_Common *common,
                                                                                      int32_t device_type) noexcept;
RTR_API RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_get(RtrT_Edm_Common *common,
                                                                               int32_t device_type) noexcept;
/* Realm and host equal ignoring case (both present) and the same port; moved to the tail.
 * Creates nothing. */
RTR_API RtrT_Edm_Kerberos_Server_Information *Rtr_Edm_kerberos_server_info_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                                  const char *realm_name,
                                                                                  const char *host_identifier,
                                                                                  int32_t port) noexcept;
RTR_API void Rtr_Edm_kerberos_server_info_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept;

RTR_API RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Kerberos_Host_Realm_Mapping_Create(void) noexcept;
RTR_API void Rtr_Kerberos_Host_Realm_Mapping_Destroy(RtrT_Edm_Kerberos_Host_Realm_Mapping *mapping) noexcept;
RTR_API RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Edm_kerberos_host_realm_map_create_add(RtrT_Edm_Common *common,
                                                                                         int32_t device_type) noexcept;
/* Host and realm equal ignoring case (both present); moved to the tail. Creates nothing. */
RTR_API RtrT_Edm_Kerberos_Host_Realm_Mapping *Rtr_Edm_kerberos_host_realm_map_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                                     const char *host_name,
                                                                                     const char *realm_name) noexcept;
RTR_API void Rtr_Edm_kerberos_host_realm_map_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept;

RTR_API RtrT_Edm_Kerberos_Instance_Privilege_Mapping *Rtr_Kerberos_Instance_Privilege_Mapping_Create(void) noexcept;
RTR_API void Rtr_Kerberos_Instance_Privilege_Mapping_Destroy(RtrT_Edm_Kerberos_Instance_Privilege_Mapping *mapping) noexcept;
RTR_API RtrT_Edm_Kerberos_Instance_Privilege_Mapping *
Rtr_Edm_kerberos_instance_privilege_mapping_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* Instance equal ignoring case, or both absent; moved to the tail. */
RTR_API RtrT_Edm_Kerberos_Instance_Privilege_Mapping *
Rtr_Edm_kerberos_instance_privilege_mapping_by_name_access(RtrT_Edm_Security *security, const char *instance) noexcept;
RTR_API void Rtr_Edm_kerberos_instance_privilege_mapping_curr_remove(RtrT_Edm_Security *security) noexcept;

RTR_API RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Kerberos_SRVTAB_Entires_Create(void) noexcept;
RTR_API void Rtr_Kerberos_SRVTAB_Entires_Destroy(RtrT_Edm_Kerberos_SRVTAB_Entires *entry) noexcept;
RTR_API RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Edm_kerberos_srvtab_entries_create_add(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept;
/* Principal equal exactly and the same version; moved to the tail. */
RTR_API RtrT_Edm_Kerberos_SRVTAB_Entires *Rtr_Edm_kerberos_srvtab_entries_by_id_access(RtrT_Edm_Security *security,
                                                                                       const char *principal,
                                                                                       uint32_t principal_version) noexcept;
RTR_API void Rtr_Edm_kerberos_srvtab_entries_curr_remove(RtrT_Edm_Security *security) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(offsetof(RtrT_Edm_Kerberos_Configuration, auth_mandatory) == 16 &&
                  offsetof(RtrT_Edm_Kerberos_Configuration, credentials_forward) == 32 &&
                  offsetof(RtrT_Edm_Kerberos_Configuration, private_des_key) == 48 &&
                  offsetof(RtrT_Edm_Kerberos_Configuration, preauthentication) == 64 &&
                  sizeof(RtrT_Edm_Kerberos_Configuration) == 72,
              "RtrT_Edm_Kerberos_Configuration layout is shared with the plugins");
static_assert(sizeof(RtrT_Edm_Kerberos_Server_Information) == 24 && sizeof(RtrT_Edm_Kerberos_Host_Realm_Mapping) == 16 &&
                  sizeof(RtrT_Edm_Kerberos_Instance_Privilege_Mapping) == 16 &&
                  offsetof(RtrT_Edm_Kerberos_SRVTAB_Entires, key_length) == 24 &&
                  offsetof(RtrT_Edm_Kerberos_SRVTAB_Entires, encrypted_keytab) == 32 &&
                  sizeof(RtrT_Edm_Kerberos_SRVTAB_Entires) == 40,
              "Kerberos entry layouts are shared with the plugins");
#endif

#endif
