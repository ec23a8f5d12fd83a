/* The management and access-security records that the device model core and the attribute
 * engine use: the device's management record set (router and switch halves of a
 * security record and a system-management record each), the logging record, the device's
 * system-information entries, the DNS record of a description and an interface's switch
 * management settings. Record layouts are shared with the plugins (field order and widths are
 * the contract); member records of other families stay opaque until their families are built,
 * and are released whole until then. Destroys ignore NULL. */
#ifndef PELLARIN_RTR_EDM_COMMON_H
#define PELLARIN_RTR_EDM_COMMON_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Device;

typedef struct RtrT_DNS RtrT_DNS;
/* A switch's management interface (in-band VLAN, SLIP or out-of-band port). */
typedef struct RtrT_Edm_Switch_Management_Interface {
    char *name;              /* owned */
    int32_t status;          /* 1 up (at creation), other: down */
    char *address;           /* owned, dotted */
    char *subnet_mask;       /* owned, dotted */
    char *slip_destination;  /* owned */
    char *broadcast_address; /* owned */
    int32_t vlan;            /* 0: none */
} RtrT_Edm_Switch_Management_Interface;

/* The timestamp form of one kind of message: five flags, 1 = set. `uptime` wins over
 * `datetime` when the form is written. */
typedef struct RtrT_Edm_Timestamps_Message {
    int32_t datetime;
    int32_t msec;
    int32_t show_timezone;
    int32_t localtime;
    int32_t uptime;
} RtrT_Edm_Timestamps_Message;

/* Timestamps of log and debug messages; status 1 on, 0 off. */
typedef struct RtrT_Edm_Timestamps {
    int32_t status;
    RtrT_Edm_Timestamps_Message *log_messages;   /* owned, or NULL */
    RtrT_Edm_Timestamps_Message *debug_messages; /* owned, or NULL */
} RtrT_Edm_Timestamps;

/* One SNMP notification type (0..90, see mgmt/rtr_snmp.h); list elements are single values
 * from the host's plain allocator. */
typedef int32_t RtrT_Edm_Snmp_Server_Notification_Type;

typedef struct RtrT_Edm_Snmp_Server_Community {
    char *community_str; /* owned; a secret: copied into the model, never logged */
    char *view_name;     /* owned */
    int32_t privilege;   /* 0 read only, 1 read and write, other: read and write all */
    char *acl;           /* owned */
    int32_t hosts_omitted;
} RtrT_Edm_Snmp_Server_Community;

typedef struct RtrT_Edm_Snmp_Server_Host {
    char *community_str; /* owned; a secret */
    char *host_name;     /* owned */
    int32_t informs;
    int32_t version; /* 0 "1", 1 "2c", 2 "3-auth", 3 "3-noauth", 4 "3-priv" */
    int32_t udp_port;
    int32_t all_traps;
    PrgT_List *traps; /* RtrT_Edm_Snmp_Server_Notification_Type elements, owned */
} RtrT_Edm_Snmp_Server_Host;

typedef struct RtrT_Edm_Snmp_Server_View_Subtree {
    char *oid;        /* owned */
    int32_t included; /* 1 included, other: excluded */
} RtrT_Edm_Snmp_Server_View_Subtree;

typedef struct RtrT_Edm_Snmp_Server_View {
    char *view_name;     /* owned */
    PrgT_List *subtrees; /* RtrT_Edm_Snmp_Server_View_Subtree, owned */
} RtrT_Edm_Snmp_Server_View;

typedef struct RtrT_Edm_Snmp_ACL_IP_Addr {
    char *ip_addr;    /* owned */
    char *ip_netmask; /* owned */
} RtrT_Edm_Snmp_ACL_IP_Addr;

typedef struct RtrT_Edm_Snmp_ACL {
    int32_t number;
    PrgT_List *addresses; /* RtrT_Edm_Snmp_ACL_IP_Addr, owned; created by the plugin */
} RtrT_Edm_Snmp_ACL;

typedef struct RtrT_Edm_Snmp_IP_Permit_List {
    int32_t enabled;
    PrgT_List *addresses; /* RtrT_Edm_Snmp_ACL_IP_Addr, owned; created by the plugin */
} RtrT_Edm_Snmp_IP_Permit_List;

/* A device's SNMP agent. */
typedef struct RtrT_Edm_Snmp_Server {
    PrgT_List *communities; /* RtrT_Edm_Snmp_Server_Community, owned */
    PrgT_List *views;       /* RtrT_Edm_Snmp_Server_View, owned */
    PrgT_List *hosts;       /* RtrT_Edm_Snmp_Server_Host, owned */
    int32_t all_traps_enabled;
    PrgT_List *enabled_traps; /* RtrT_Edm_Snmp_Server_Notification_Type elements, owned */
    int32_t queue_length;
    int32_t packet_size;
    int32_t timeout;
    char *trap_source_intf; /* owned */
    int32_t reload_allowed;
    int32_t manager_enabled;
    char *contact;                                /* owned */
    char *location;                               /* owned */
    char *chassis_id;                             /* owned */
    PrgT_List *acls;                              /* RtrT_Edm_Snmp_ACL, owned; NULL until the first access list */
    RtrT_Edm_Snmp_IP_Permit_List *ip_permit_list; /* owned, or NULL */
} RtrT_Edm_Snmp_Server;

/* A switch's management gateway route. */
typedef struct RtrT_Edm_Switch_Management_Routing {
    char *destination;      /* owned */
    char *destination_mask; /* owned */
    char *gateway;          /* owned */
    int32_t metric;
    int32_t primary; /* 1 primary, other: secondary */
} RtrT_Edm_Switch_Management_Routing;

/* A switch's IP management: its management interfaces and gateway routes. */
typedef struct RtrT_Edm_Switch_IP_Management {
    PrgT_List *interfaces; /* RtrT_Edm_Switch_Management_Interface, owned; NULL until the first */
    PrgT_List *routes;     /* RtrT_Edm_Switch_Management_Routing, owned; NULL until the first */
} RtrT_Edm_Switch_IP_Management;

/* Server configurations (mgmt/rtr_radius.h, rtr_tacacs.h, rtr_kerberos.h). */
typedef struct RtrT_Edm_Radius_Configuration RtrT_Edm_Radius_Configuration;
typedef struct RtrT_Edm_TACACS_Configuration RtrT_Edm_TACACS_Configuration;
typedef struct RtrT_Edm_Kerberos_Configuration RtrT_Edm_Kerberos_Configuration;
/* Member records of families not built yet (released whole). */
typedef struct RtrT_Edm_AAA_Gen_Information RtrT_Edm_AAA_Gen_Information;
typedef struct RtrT_Edm_AAA_Pre_Auth RtrT_Edm_AAA_Pre_Auth;
typedef struct RtrT_Edm_AAA_DNIS_Server_Mapping RtrT_Edm_AAA_DNIS_Server_Mapping;
typedef struct RtrT_Edm_AAA_Session_Config RtrT_Edm_AAA_Session_Config;

/* Logging of a device: destinations with their severity levels (0..7, -1 off), syslog servers. */
typedef struct RtrT_Edm_Logging {
    int32_t status;          /* 1: logging is on */
    PrgT_List *syslog_hosts; /* texts, owned */
    int32_t console_level;
    int32_t terminal_level;
    int32_t buffer_level;
    int32_t syslog_level;
    char *syslog_facility; /* owned */
    int32_t buffer_size;
    char *syslog_source_intf; /* owned */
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
/* The half of the set that a device type selects: 1 the router part, 2 and 4 the switch
 * part. `_get` fills an empty slot with a new record first; for a NULL set or a device type
 * without a half it answers NULL, and the member operations built on it then do nothing.
 * `_access` never creates. */
RTR_API RtrT_Edm_Sys_Mgt *Rtr_Edm_Sys_Mgt_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Sys_Mgt *Rtr_Edm_Sys_Mgt_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Security *Rtr_Edm_Security_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Security *Rtr_Edm_Security_Access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Security *Rtr_Security_Create(void) noexcept;
RTR_API void Rtr_Security_Destroy(RtrT_Edm_Security *security) noexcept;
RTR_API RtrT_Edm_Logging *Rtr_Logging_Create(void) noexcept;
RTR_API void Rtr_Logging_Destroy(RtrT_Edm_Logging *logging) noexcept;

/* A new entry: sizes -1, texts NULL. */
RTR_API RtrT_Edm_System_Info *Rtr_System_Info_Create(void) noexcept;
RTR_API void Rtr_System_Info_Destroy(RtrT_Edm_System_Info *info) noexcept;
/* Inserts the entry at the head of the list; NULL and nothing when either is NULL. */
RTR_API RtrT_Edm_System_Info *Rtr_System_Info_Add(RtrT_Edm_System_Info *info, PrgT_List *sys_info_lptr) noexcept;
/* Appends the entry at the tail of the device's list (created when absent); NULL and nothing
 * when either is NULL. */
RTR_API RtrT_Edm_System_Info *RtrT_System_Info_Append(struct RtrT_Device *device_ptr, RtrT_Edm_System_Info *info) noexcept;
/* The entry at `position` (from 0); NULL for a NULL device, no list or a position outside it. */
RTR_API RtrT_Edm_System_Info *RtrT_System_Info_List_Get(const struct RtrT_Device *device_ptr, int32_t position) noexcept;
/* Takes the entry at `position` out of the device's list and hands it to the caller; NULL under
 * the conditions of RtrT_System_Info_List_Get. */
RTR_API RtrT_Edm_System_Info *RtrT_System_Info_List_Remove(struct RtrT_Device *device_ptr, int32_t position) noexcept;

/* Entry accessors. A text setter replaces the field with a copy (nothing when the entry or the
 * text is NULL); a size setter stores sizes of 0 or more. Text getters return the entry's own
 * text (NULL for a NULL entry), size getters 0 for a NULL entry. */
RTR_API void RtrT_Edm_System_Info_Module_Set(RtrT_Edm_System_Info *info, const char *text) noexcept;
RTR_API const char *RtrT_Edm_System_Info_Module_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_Serial_Set(RtrT_Edm_System_Info *info, const char *text) noexcept;
RTR_API const char *RtrT_Edm_System_Info_Serial_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_OS_Type_Set(RtrT_Edm_System_Info *info, const char *text) noexcept;
RTR_API const char *RtrT_Edm_System_Info_OS_Type_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_OS_Version_Set(RtrT_Edm_System_Info *info, const char *text) noexcept;
RTR_API const char *RtrT_Edm_System_Info_OS_Version_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_DRAM_Processor_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept;
RTR_API int32_t RtrT_Edm_System_Info_DRAM_Processor_Size_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_DRAM_IOMEM_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept;
RTR_API int32_t RtrT_Edm_System_Info_DRAM_IOMEM_Size_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_Flash_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept;
RTR_API int32_t RtrT_Edm_System_Info_Flash_Size_Get(const RtrT_Edm_System_Info *info) noexcept;
RTR_API void RtrT_Edm_System_Info_NVRAM_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept;
RTR_API int32_t RtrT_Edm_System_Info_NVRAM_Size_Get(const RtrT_Edm_System_Info *info) noexcept;

/* Device accessors: the fields of the device's first entry. A setter on a device without list
 * creates the list and entry 0 first; on an existing but empty list it changes nothing. Nothing
 * for a NULL device (or NULL text). Getters create nothing: NULL or 0 when there is no entry. */
RTR_API void Rtr_Edm_System_Info_Module_Name_Set(struct RtrT_Device *device_ptr, const char *text) noexcept;
RTR_API const char *Rtr_Edm_System_Info_Module_Name_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_Serial_Number_Set(struct RtrT_Device *device_ptr, const char *text) noexcept;
RTR_API const char *Rtr_Edm_System_Info_Serial_Number_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_OS_Type_Set(struct RtrT_Device *device_ptr, const char *text) noexcept;
RTR_API const char *Rtr_Edm_System_Info_OS_Type_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_OS_Version_Set(struct RtrT_Device *device_ptr, const char *text) noexcept;
RTR_API const char *Rtr_Edm_System_Info_OS_Version_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_DRAM_Processor_Size_Set(struct RtrT_Device *device_ptr, int32_t size) noexcept;
RTR_API int32_t Rtr_Edm_System_Info_DRAM_Processor_Size_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_Flash_Size_Set(struct RtrT_Device *device_ptr, int32_t size) noexcept;
RTR_API int32_t Rtr_Edm_System_Info_Flash_Size_Get(const struct RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Edm_System_Info_NVRAM_Size_Set(struct RtrT_Device *device_ptr, int32_t size) noexcept;
RTR_API int32_t Rtr_Edm_System_Info_NVRAM_Size_Get(const struct RtrT_Device *device_ptr) noexcept;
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
static_assert(offsetof(RtrT_Edm_Switch_Management_Interface, address) == 16 &&
                  offsetof(RtrT_Edm_Switch_Management_Interface, vlan) == 48 &&
                  sizeof(RtrT_Edm_Switch_Management_Interface) == 56 &&
                  offsetof(RtrT_Edm_Switch_Management_Routing, metric) == 24 &&
                  sizeof(RtrT_Edm_Switch_Management_Routing) == 32 && sizeof(RtrT_Edm_Switch_IP_Management) == 16,
              "switch IP management layouts are shared with the plugins");
static_assert(sizeof(RtrT_Edm_Timestamps_Message) == 20 && offsetof(RtrT_Edm_Timestamps, log_messages) == 8 &&
                  sizeof(RtrT_Edm_Timestamps) == 24,
              "RtrT_Edm_Timestamps layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Snmp_Server, enabled_traps) == 32 && offsetof(RtrT_Edm_Snmp_Server, timeout) == 48 &&
                  offsetof(RtrT_Edm_Snmp_Server, trap_source_intf) == 56 && offsetof(RtrT_Edm_Snmp_Server, contact) == 72 &&
                  offsetof(RtrT_Edm_Snmp_Server, acls) == 96 && sizeof(RtrT_Edm_Snmp_Server) == 112,
              "RtrT_Edm_Snmp_Server layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Snmp_Server_Community, acl) == 24 && sizeof(RtrT_Edm_Snmp_Server_Community) == 40 &&
                  offsetof(RtrT_Edm_Snmp_Server_Host, udp_port) == 24 && offsetof(RtrT_Edm_Snmp_Server_Host, traps) == 32 &&
                  sizeof(RtrT_Edm_Snmp_Server_Host) == 40,
              "SNMP community and host layouts are shared with the plugins");
static_assert(sizeof(RtrT_Edm_Snmp_Server_View) == 16 && sizeof(RtrT_Edm_Snmp_Server_View_Subtree) == 16 &&
                  offsetof(RtrT_Edm_Snmp_ACL, addresses) == 8 && sizeof(RtrT_Edm_Snmp_ACL) == 16 &&
                  sizeof(RtrT_Edm_Snmp_ACL_IP_Addr) == 16 && sizeof(RtrT_Edm_Snmp_IP_Permit_List) == 16,
              "SNMP view and access-list layouts are shared with the plugins");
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
