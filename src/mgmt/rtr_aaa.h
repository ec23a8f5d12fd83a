/* AAA records of a security record that exist at most once per record: the general
 * information (with task groups and user groups), the pre-authentication settings (with their
 * bypass DNIS names and parameter entries) and the DNIS-to-server-group mapping. Open
 * structures: plugins set the fields directly and fill the group lists themselves. Passwords
 * of pre-authentication entries are secrets: copied into the model only, never logged.
 * Device-level operations take the device's set and device type (the slot rule of
 * Rtr_Edm_Security_get); destroys ignore NULL. */
#ifndef PELLARIN_RTR_AAA_H
#define PELLARIN_RTR_AAA_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What an AAA method list or server group serves (32-bit; plugins may store any value). */
typedef enum RtrT_Edm_AAA_Functionality : int32_t {
    RTRC_AAA_AUTHENTICATION = 1,
    RTRC_AAA_ACCOUNTING = 2,
    RTRC_AAA_AUTHORIZATION = 3
} RtrT_Edm_AAA_Functionality;

/* "On" fields below count as on only with the value 1. */
struct RtrT_Edm_AAA_Gen_Information {
    int32_t status;           /* 1: AAA enabled (1 at creation) */
    char *banner;             /* owned */
    char *fail_message;       /* owned */
    char *default_task_group; /* owned */
    PrgT_List *spare_list;    /* plain entries, owned with their entries; read by nothing */
    int32_t delay_start;
    int32_t nested_accounting;
    int32_t record_auth_failure;
    int32_t suppress_null_username;
    int32_t snmp_disconnect;
    int32_t new_info_update;
    uint32_t update_interval;   /* 0: none */
    PrgT_List *task_group_list; /* RtrT_Edm_AAA_Task_Group, owned */
    PrgT_List *user_group_list; /* RtrT_Edm_AAA_User_Group, owned */
};

/* Plain allocation (prg_mem_alloc), zero at creation. */
typedef struct RtrT_Edm_AAA_Task_Group {
    char *name;                  /* owned */
    char *description;           /* owned */
    PrgT_List *inherit_list;     /* RtrT_Edm_AAA_Task_Group_Inherit, owned */
    PrgT_List *task_config_list; /* RtrT_Edm_AAA_Task_Config, owned */
} RtrT_Edm_AAA_Task_Group;

/* Allocated and filled by the plugin (prg_mem_alloc). Built-in groups: 1 inherit, 0 do not,
 * any other value: not stated. */
typedef struct RtrT_Edm_AAA_Task_Group_Inherit {
    char *name; /* owned */
    int32_t inherit_net_admin;
    int32_t inherit_operator;
    int32_t inherit_sys_admin;
    int32_t inherit_cisco_support;
    int32_t inherit_root_lr;
    int32_t inherit_root_system;
    int32_t inherit_service_admin;
} RtrT_Edm_AAA_Task_Group_Inherit;

typedef struct RtrT_Edm_AAA_Task_Config {
    char *task_id;     /* owned */
    int32_t task_type; /* 0 read, 1 write, 2 execute, 3 debug; other: not stated (-1 at creation) */
} RtrT_Edm_AAA_Task_Config;

typedef struct RtrT_Edm_AAA_User_Group {
    char *name;              /* owned */
    char *description;       /* owned */
    PrgT_List *inherit_list; /* owned texts */
    PrgT_List *pair_list;    /* entries of two owned texts; read by nothing */
} RtrT_Edm_AAA_User_Group;

/* An entry of a user group's pair list. */
typedef struct RtrT_Edm_AAA_User_Group_Pair {
    char *first;  /* owned */
    char *second; /* owned */
} RtrT_Edm_AAA_User_Group_Pair;

struct RtrT_Edm_AAA_Pre_Auth {
    int32_t status;               /* 1: enabled */
    uint32_t call_guard_timeout;  /* 0: no call guard timer */
    int32_t call_guard_accept;    /* 1: the timer's action is accept */
    PrgT_List *bypass_dnis_list;  /* owned texts */
    char *server_group;           /* owned */
    PrgT_List *group_config_list; /* RtrT_Edm_AAA_Pre_Auth_Group_Config, owned */
};

typedef struct RtrT_Edm_AAA_Pre_Auth_Group_Config {
    int32_t method;      /* 1 DNIS, 2 CLID, 3 call type */
    int32_t condition;   /* 0 none, 1 if-available, 2 required */
    int32_t accept_stop; /* 1: on */
    char *password;      /* owned; a secret */
    int32_t call_type;   /* 0 none, 1 digital, 2 speech, 3 v.110, 4 v.120 */
} RtrT_Edm_AAA_Pre_Auth_Group_Config;

struct RtrT_Edm_AAA_DNIS_Server_Mapping {
    int32_t status;            /* 1: enabled */
    PrgT_List *parameter_list; /* RtrT_Edm_AAA_DNIS_Server_Map_Parameters, owned */
};

typedef struct RtrT_Edm_AAA_DNIS_Server_Map_Parameters {
    char *dnis_number; /* owned */
    RtrT_Edm_AAA_Functionality functionality;
    char *type;                /* owned */
    char *server_group;        /* owned */
    int32_t broadcast;         /* 1: on */
    int32_t accounting_notice; /* 0 none, 1 stop-only, 2 start-stop, 3 stop-failure */
} RtrT_Edm_AAA_DNIS_Server_Map_Parameters;

RTR_API RtrT_Edm_AAA_Gen_Information *Rtr_AAA_Gen_Information_Create(void) noexcept;
RTR_API void Rtr_AAA_Gen_Information_Destroy(RtrT_Edm_AAA_Gen_Information *info) noexcept;
RTR_API RtrT_Edm_AAA_Gen_Information *Rtr_Edm_aaa_gen_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Gen_Information *Rtr_Edm_aaa_gen_info_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Task_Group *Rtr_Edm_AAA_Task_Group_Create(void) noexcept;
RTR_API void Rtr_Edm_AAA_Task_Group_Destroy(RtrT_Edm_AAA_Task_Group *group) noexcept;
RTR_API RtrT_Edm_AAA_Task_Config *Rtr_Edm_AAA_Task_Config_Create(void) noexcept;
RTR_API void Rtr_Edm_AAA_Task_Config_Destroy(RtrT_Edm_AAA_Task_Config *config) noexcept;
RTR_API RtrT_Edm_AAA_User_Group *Rtr_Edm_AAA_User_Group_Create(void) noexcept;
RTR_API void Rtr_Edm_AAA_User_Group_Destroy(RtrT_Edm_AAA_User_Group *group) noexcept;

RTR_API RtrT_Edm_AAA_Pre_Auth *Rtr_AAA_Pre_Auth_Create(void) noexcept;
RTR_API void Rtr_AAA_Pre_Auth_Destroy(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept;
RTR_API RtrT_Edm_AAA_Pre_Auth *Rtr_Edm_aaa_pre_auth_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Pre_Auth *Rtr_Edm_aaa_pre_auth_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_AAA_Pre_Auth_Group_Config_Create(void) noexcept;
RTR_API void Rtr_AAA_Pre_Auth_Group_Config_Destroy(RtrT_Edm_AAA_Pre_Auth_Group_Config *entry) noexcept;
RTR_API RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_create_add(RtrT_Edm_Common *common,
                                                                                  int32_t device_type) noexcept;
/* The current entry; a new one when there is no entry list yet; NULL for an empty list. */
RTR_API RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_config_get(RtrT_Edm_Common *common,
                                                                                  int32_t device_type) noexcept;
/* First entry of that method (condition and accept-stop 0 match any), moved to the tail. */
RTR_API RtrT_Edm_AAA_Pre_Auth_Group_Config *Rtr_Edm_aaa_pre_auth_group_config_by_method_access(RtrT_Edm_AAA_Pre_Auth *pre_auth,
                                                                                               int32_t method, int32_t condition,
                                                                                               int32_t accept_stop) noexcept;
RTR_API void Rtr_Edm_aaa_pre_auth_group_config_curr_remove(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept;
/* The stored bypass name matching `name` (case-insensitive; absent matches absent), moved to the tail. */
RTR_API char *Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(RtrT_Edm_AAA_Pre_Auth *pre_auth, const char *name) noexcept;
RTR_API void Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(RtrT_Edm_AAA_Pre_Auth *pre_auth) noexcept;

RTR_API RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_AAA_DNIS_Server_Mapping_Create(void) noexcept;
RTR_API void Rtr_AAA_DNIS_Server_Mapping_Destroy(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping) noexcept;
RTR_API RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_Edm_aaa_dnis_server_map_info_get(RtrT_Edm_Common *common,
                                                                               int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_DNIS_Server_Mapping *Rtr_Edm_aaa_dnis_server_map_info_access(RtrT_Edm_Common *common,
                                                                                  int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_AAA_DNIS_Server_Map_Parameters_Create(void) noexcept;
RTR_API void Rtr_AAA_DNIS_Server_Map_Parameters_Destroy(RtrT_Edm_AAA_DNIS_Server_Map_Parameters *entry) noexcept;
RTR_API RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_Edm_aaa_dnis_serv_map_params_create_add(RtrT_Edm_Common *common,
                                                                                             int32_t device_type) noexcept;
/* The current entry; a new one when there is no entry list yet; NULL for an empty list. */
RTR_API RtrT_Edm_AAA_DNIS_Server_Map_Parameters *Rtr_Edm_aaa_dnis_serv_map_params_get(RtrT_Edm_Common *common,
                                                                                      int32_t device_type) noexcept;
/* The entry of that DNIS number, functionality and type (texts case-insensitive; absent
 * matches absent), moved to the tail. */
RTR_API RtrT_Edm_AAA_DNIS_Server_Map_Parameters *
Rtr_Edm_aaa_dnis_serv_map_params_by_type_access(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping, const char *dnis_number,
                                                RtrT_Edm_AAA_Functionality functionality, const char *type) noexcept;
RTR_API void Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(RtrT_Edm_AAA_DNIS_Server_Mapping *mapping) noexcept;

#ifdef __cplusplus
}
#endif

static_assert(sizeof(RtrT_Edm_AAA_Functionality) == 4, "AAA functionality is 32-bit");
static_assert(offsetof(RtrT_Edm_AAA_Gen_Information, spare_list) == 32 &&
                  offsetof(RtrT_Edm_AAA_Gen_Information, update_interval) == 64 &&
                  offsetof(RtrT_Edm_AAA_Gen_Information, user_group_list) == 80 && sizeof(RtrT_Edm_AAA_Gen_Information) == 88,
              "RtrT_Edm_AAA_Gen_Information layout");
static_assert(sizeof(RtrT_Edm_AAA_Task_Group) == 32 && sizeof(RtrT_Edm_AAA_Task_Group_Inherit) == 40 &&
                  offsetof(RtrT_Edm_AAA_Task_Group_Inherit, inherit_service_admin) == 32 &&
                  sizeof(RtrT_Edm_AAA_Task_Config) == 16 && sizeof(RtrT_Edm_AAA_User_Group) == 32,
              "AAA group layouts");
static_assert(offsetof(RtrT_Edm_AAA_User_Group_Pair, second) == 8 && sizeof(RtrT_Edm_AAA_User_Group_Pair) == 16,
              "RtrT_Edm_AAA_User_Group_Pair layout");
static_assert(offsetof(RtrT_Edm_AAA_Pre_Auth, bypass_dnis_list) == 16 &&
                  offsetof(RtrT_Edm_AAA_Pre_Auth, group_config_list) == 32 && sizeof(RtrT_Edm_AAA_Pre_Auth) == 40,
              "RtrT_Edm_AAA_Pre_Auth layout");
static_assert(offsetof(RtrT_Edm_AAA_Pre_Auth_Group_Config, password) == 16 &&
                  offsetof(RtrT_Edm_AAA_Pre_Auth_Group_Config, call_type) == 24 &&
                  sizeof(RtrT_Edm_AAA_Pre_Auth_Group_Config) == 32,
              "RtrT_Edm_AAA_Pre_Auth_Group_Config layout");
static_assert(offsetof(RtrT_Edm_AAA_DNIS_Server_Mapping, parameter_list) == 8 &&
                  offsetof(RtrT_Edm_AAA_DNIS_Server_Map_Parameters, functionality) == 8 &&
                  offsetof(RtrT_Edm_AAA_DNIS_Server_Map_Parameters, server_group) == 24 &&
                  offsetof(RtrT_Edm_AAA_DNIS_Server_Map_Parameters, accounting_notice) == 36 &&
                  sizeof(RtrT_Edm_AAA_DNIS_Server_Map_Parameters) == 40,
              "DNIS mapping layouts");

#endif
