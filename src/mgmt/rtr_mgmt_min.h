/* The management and access-security records as far as the device model core and the attribute
 * engine use them now: the device's management record set (router and switch halves of a
 * security record and a system-management record each), the logging record, the device's
 * system-information entries, the DNS record of a description and an interface's switch
 * management settings. Record layouts are shared with the plugins (field order and widths are
 * the contract); member records of other families stay opaque until their families are built,
 * and are released whole until then. Destroys ignore NULL. */
#ifndef PELLARIN_RTR_MGMT_MIN_H
#define PELLARIN_RTR_MGMT_MIN_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Device;

typedef struct RtrT_DNS RtrT_DNS;
typedef struct RtrT_Edm_Switch_Management_Interface RtrT_Edm_Switch_Management_Interface;

/* Member records of families not built yet (released whole). */
typedef struct RtrT_Edm_Timestamps RtrT_Edm_Timestamps;
typedef struct RtrT_Edm_Snmp_Server RtrT_Edm_Snmp_Server;
typedef struct RtrT_Edm_Switch_IP_Management RtrT_Edm_Switch_IP_Management;
typedef struct RtrT_Edm_Radius_Configuration RtrT_Edm_Radius_Configuration;
typedef struct RtrT_Edm_TACACS_Configuration RtrT_Edm_TACACS_Configuration;
typedef struct RtrT_Edm_Kerberos_Configuration RtrT_Edm_Kerberos_Configuration;
typedef struct RtrT_Edm_AAA_Gen_Information RtrT_Edm_AAA_Gen_Information;
typedef struct RtrT_Edm_AAA_Pre_Auth RtrT_Edm_AAA_Pre_Auth;
typedef struct RtrT_Edm_AAA_DNIS_Server_Mapping RtrT_Edm_AAA_DNIS_Server_Mapping;
typedef struct RtrT_Edm_AAA_Session_Config RtrT_Edm_AAA_Session_Config;

/* Logging of a device: destinations with their severity levels (0..7, -1 off), syslog servers. */
typedef struct RtrT_Edm_Logging {
    int32_t status;            /* 1: logging is on */
    PrgT_List *syslog_hosts;   /* texts, owned */
    int32_t console_level;
    int32_t terminal_level;
    int32_t buffer_level;
    int32_t syslog_level;
    char *syslog_facility;     /* owned */
    int32_t buffer_size;
    char *syslog_source_intf;  /* owned */
} RtrT_Edm_Logging;

/* One half's system-management record. */
typedef struct RtrT_Edm_Sys_Mgt {
    RtrT_Edm_Timestamps *timestamps;
    RtrT_Edm_Logging *logging;
    RtrT_Edm_Snmp_Server *snmp_server;
    RtrT_Edm_Switch_IP_Management *switch_ip_management;
} RtrT_Edm_Sys_Mgt;

/* One half's security record. */
typedef struct RtrT_Edm_Security {
    RtrT_Edm_Radius_Configuration *radius;
    RtrT_Edm_TACACS_Configuration *tacacs;
    RtrT_Edm_Kerberos_Configuration *kerberos;
    RtrT_Edm_AAA_Gen_Information *aaa_gen_info;
    RtrT_Edm_AAA_Pre_Auth *aaa_pre_auth;
    RtrT_Edm_AAA_DNIS_Server_Mapping *aaa_dnis_server_mapping;
    PrgT_List *aaa_method_lists;
    PrgT_List *line_table;
    PrgT_List *aaa_interface_table;
    PrgT_List *uac_username_database;
    PrgT_List *uac_enable_password_secret;
    PrgT_List *aaa_session_information;
    RtrT_Edm_AAA_Session_Config *aaa_session_config;
    char *switch_login_password;
    int32_t local_user_auth_mode;
} RtrT_Edm_Security;

/* A device's management and security record set: the router half and the switch half. */
typedef struct RtrT_Edm_Common {
    RtrT_Edm_Security *security_router;
    RtrT_Edm_Security *security_switch;
    RtrT_Edm_Sys_Mgt *sys_mgt_router;
    RtrT_Edm_Sys_Mgt *sys_mgt_switch;
    void *spare_block_1;
    void *spare_block_2;
    int32_t spare_value;
} RtrT_Edm_Common;

/* One module of a device: memory sizes (-1 unset) and texts (owned, NULL unset). */
typedef struct RtrT_Edm_System_Info {
    int32_t dram_processor_size;
    int32_t dram_iomem_size;
    int32_t flash_size;
    int32_t nvram_size;
    char *module_name;
    char *serial_number;
    char *os_type;
    char *os_version;
} RtrT_Edm_System_Info;
typedef RtrT_Edm_System_Info RtrT_System_Info;

RTR_API void Rtr_DNS_Destroy(RtrT_DNS *dns) noexcept;
RTR_API void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept;

RTR_API RtrT_Edm_Common *Rtr_Edm_Common_Create(void) noexcept;
/* Destroys both halves' records and the spare blocks, then the set. */
RTR_API void Rtr_Edm_Common_Destroy(RtrT_Edm_Common *common) noexcept;
RTR_API RtrT_Edm_Sys_Mgt *Rtr_Sys_Mgt_Create(void) noexcept;
RTR_API void Rtr_Sys_Mgt_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept;
RTR_API RtrT_Edm_Security *Rtr_Security_Create(void) noexcept;
RTR_API void Rtr_Security_Destroy(RtrT_Edm_Security *security) noexcept;
RTR_API RtrT_Edm_Logging *Rtr_Logging_Create(void) noexcept;
RTR_API void Rtr_Logging_Destroy(RtrT_Edm_Logging *logging) noexcept;

/* A new entry: sizes -1, texts NULL. */
RTR_API RtrT_Edm_System_Info *Rtr_System_Info_Create(void) noexcept;
RTR_API void Rtr_System_Info_Destroy(RtrT_Edm_System_Info *info) noexcept;
/* The device's first entry gets a copy of the text as module name / OS version; a device without
 * list gets the list and one entry first. Nothing when either argument is NULL or the list is
 * empty. */
RTR_API void Rtr_Edm_System_Info_Module_Name_Set(struct RtrT_Device *device_ptr, const char *module_str) noexcept;
RTR_API void Rtr_Edm_System_Info_OS_Version_Set(struct RtrT_Device *device_ptr, const char *os_version_str) noexcept;
/* Completes the entry at `position`: module name = the device's original hostname (when it has
 * one), OS type = Rtr_Get_OS_Type. Nothing when the device, its list or the entry is missing. */
RTR_API void RtrT_System_Info_OS_Info_Set(struct RtrT_Device *device_ptr, int32_t position) noexcept;
/* The device's OS name from its vendor and OS codes ("Unknown" when none applies), in one
 * 64-byte module buffer that the next call overwrites; a NULL device returns the buffer as is. */
RTR_API const char *Rtr_Get_OS_Type(const struct RtrT_Device *device_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(RtrT_Edm_Common) == 56 && offsetof(RtrT_Edm_Common, sys_mgt_switch) == 24 &&
                  offsetof(RtrT_Edm_Common, spare_value) == 48,
              "RtrT_Edm_Common layout is shared with the plugins");
static_assert(sizeof(RtrT_Edm_Sys_Mgt) == 32, "RtrT_Edm_Sys_Mgt layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Security, line_table) == 56 && offsetof(RtrT_Edm_Security, switch_login_password) == 104 &&
                  offsetof(RtrT_Edm_Security, local_user_auth_mode) == 112 && sizeof(RtrT_Edm_Security) == 120,
              "RtrT_Edm_Security layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Logging, syslog_hosts) == 8 && offsetof(RtrT_Edm_Logging, syslog_facility) == 32 &&
                  offsetof(RtrT_Edm_Logging, buffer_size) == 40 && sizeof(RtrT_Edm_Logging) == 56,
              "RtrT_Edm_Logging layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_System_Info, module_name) == 16 && sizeof(RtrT_Edm_System_Info) == 48,
              "RtrT_Edm_System_Info layout is shared with the plugins");
#endif

#endif
