/* RADIUS client records of a security record: the global settings, the server hosts and the
 * named server groups with their servers. Open structures: plugins set the fields directly.
 * Keys are secrets: stored as the configuration gives them, copied into the model only, never
 * logged. Device-level operations take the device's set and device type (the slot rule of
 * Rtr_Edm_Security_get) and create what is missing; destroys ignore NULL. */
#ifndef PELLARIN_RTR_RADIUS_H
#define PELLARIN_RTR_RADIUS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The RADIUS settings of one security record. */
struct RtrT_Edm_Radius_Configuration {
    PrgT_List *host_list;        /* RtrT_Edm_Radius_Host_Information, owned; NULL until the first */
    PrgT_List *group_list;       /* RtrT_Edm_Radius_Group_Table, owned; NULL until the first */
    char *source_interface;      /* owned */
    int32_t key_type;            /* 0: none given */
    char *key;                   /* owned; a secret */
    int32_t optional_password;   /* nonzero: on */
    int32_t vsa_mode;            /* 0 none, 1 accounting, 2 authentication, 3 both */
    int32_t retransmit;          /* -1: not configured */
    int32_t timeout;             /* seconds; -1: not configured */
    int32_t deadtime;            /* 0 at creation; -1: not written */
    int32_t dead_criteria_time;  /* 60 at creation; -1: not written */
    int32_t dead_criteria_tries; /* 100 at creation; -1: not written */
};

/* One RADIUS server host; `name` is its identity. */
typedef struct RtrT_Edm_Radius_Host_Information {
    char *name;            /* owned */
    int32_t auth_port;     /* 1645 at creation */
    int32_t acct_port;     /* 1646 at creation */
    int32_t timeout;       /* -1: the configuration's */
    int32_t retransmit;    /* -1: the configuration's */
    char *key;             /* owned; a secret */
    int32_t non_standard;  /* nonzero: vendor-proprietary attributes */
    PrgT_List *alias_list; /* further names: the list is owned, its texts are not */
} RtrT_Edm_Radius_Host_Information;

/* One named server group. */
typedef struct RtrT_Edm_Radius_Group_Table {
    char *name;             /* owned */
    char *vrf_name;         /* owned */
    PrgT_List *server_list; /* RtrT_Edm_Radius_Server_Information, owned */
    int32_t deadtime;       /* 0: none */
} RtrT_Edm_Radius_Group_Table;

/* One server of a group; address and ports are its identity. */
typedef struct RtrT_Edm_Radius_Server_Information {
    char *host_name;    /* owned */
    uint32_t address;   /* IPv4, first dotted part in the most significant byte */
    int32_t auth_port;  /* 1645 at creation */
    int32_t acct_port;  /* 1646 at creation */
    int32_t timeout;    /* 5 at creation; -1: not written */
    int32_t retransmit; /* 3 at creation; -1: not written */
} RtrT_Edm_Radius_Server_Information;

RTR_API RtrT_Edm_Radius_Configuration *Rtr_Radius_Configuration_Create(void) noexcept;
RTR_API void Rtr_Radius_Configuration_Destroy(RtrT_Edm_Radius_Configuration *config) noexcept;
RTR_API RtrT_Edm_Radius_Configuration *Rtr_Edm_radius_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Radius_Configuration *Rtr_Edm_radius_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;

RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Radius_Host_Information_Create(void) noexcept;
/* Releases the name, the key and the alias list (not its texts), then the host. */
RTR_API void Rtr_Radius_Host_Information_Destroy(RtrT_Edm_Radius_Host_Information *host) noexcept;
/* Keeps an equal name; otherwise stores a copy (NULL: no name). */
RTR_API void Rtr_Radius_Host_Information_Name_Set(RtrT_Edm_Radius_Host_Information *host, const char *name) noexcept;
RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_create_add(RtrT_Edm_Common *common,
                                                                              int32_t device_type) noexcept;
/* The current (last) host; a new one when there is no host list yet; NULL for an empty list. */
RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The last host of exactly that name, without reordering (the configuration is created when
 * missing). */
RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_by_name_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                                  const char *name) noexcept;
/* The first host of exactly that name and those ports, moved to the tail. */
RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_match(RtrT_Edm_Radius_Configuration *config, const char *name,
                                                                         int32_t acct_port, int32_t auth_port) noexcept;
/* The first host whose name equals the text ignoring case, moved to the tail. */
RTR_API RtrT_Edm_Radius_Host_Information *Rtr_Edm_radius_host_info_by_addr_access(RtrT_Edm_Radius_Configuration *config,
                                                                                  const char *address) noexcept;
RTR_API void Rtr_Edm_radius_host_info_curr_remove_destroy(RtrT_Edm_Radius_Configuration *config) noexcept;

RTR_API RtrT_Edm_Radius_Group_Table *Rtr_Radius_Group_Table_Create(void) noexcept;
RTR_API void Rtr_Radius_Group_Table_Destroy(RtrT_Edm_Radius_Group_Table *group) noexcept;
RTR_API RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The first group of exactly that name, moved to the tail (it becomes the current group). */
RTR_API RtrT_Edm_Radius_Group_Table *Rtr_Edm_radius_group_table_by_name_access(RtrT_Edm_Radius_Configuration *config,
                                                                               const char *name) noexcept;
RTR_API void Rtr_Edm_radius_group_table_curr_remove(RtrT_Edm_Radius_Configuration *config) noexcept;
RTR_API RtrT_Edm_Radius_Server_Information *Rtr_Radius_Server_Information_Create(void) noexcept;
RTR_API void Rtr_Radius_Server_Information_Destroy(RtrT_Edm_Radius_Server_Information *server) noexcept;
/* A new server appended to the current group; NULL (nothing created) without a current group. */
RTR_API RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_create_add(RtrT_Edm_Common *common,
                                                                                        int32_t device_type) noexcept;
/* The current group's current server (a new one when the group has no server list yet);
 * NULL without a current group. */
RTR_API RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_get(RtrT_Edm_Common *common,
                                                                                 int32_t device_type) noexcept;
/* The first server whose dotted address equals the text exactly and whose ports match, moved
 * to the tail. */
RTR_API RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_match(RtrT_Edm_Radius_Group_Table *group,
                                                                                   const char *address, int32_t acct_port,
                                                                                   int32_t auth_port) noexcept;
RTR_API RtrT_Edm_Radius_Server_Information *Rtr_Edm_radius_group_server_info_access(RtrT_Edm_Radius_Group_Table *group,
                                                                                    int32_t position) noexcept;
RTR_API void Rtr_Edm_radius_group_server_info_curr_remove(RtrT_Edm_Radius_Group_Table *group) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(offsetof(RtrT_Edm_Radius_Configuration, source_interface) == 16 &&
                  offsetof(RtrT_Edm_Radius_Configuration, key) == 32 &&
                  offsetof(RtrT_Edm_Radius_Configuration, optional_password) == 40 &&
                  offsetof(RtrT_Edm_Radius_Configuration, dead_criteria_tries) == 64 &&
                  sizeof(RtrT_Edm_Radius_Configuration) == 72,
              "RtrT_Edm_Radius_Configuration layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Radius_Host_Information, auth_port) == 8 &&
                  offsetof(RtrT_Edm_Radius_Host_Information, key) == 24 &&
                  offsetof(RtrT_Edm_Radius_Host_Information, non_standard) == 32 &&
                  offsetof(RtrT_Edm_Radius_Host_Information, alias_list) == 40 && sizeof(RtrT_Edm_Radius_Host_Information) == 48,
              "RtrT_Edm_Radius_Host_Information layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_Radius_Group_Table, server_list) == 16 && sizeof(RtrT_Edm_Radius_Group_Table) == 32 &&
                  offsetof(RtrT_Edm_Radius_Server_Information, address) == 8 &&
                  offsetof(RtrT_Edm_Radius_Server_Information, retransmit) == 24 &&
                  sizeof(RtrT_Edm_Radius_Server_Information) == 32,
              "RADIUS group and server layouts are shared with the plugins");
#endif

#endif
