/* TACACS+ client records of a security record: the global settings, the server hosts and the
 * named server groups with their server addresses. Open structures: plugins set the fields
 * directly. Keys are secrets: stored as given, copied into the model only, never logged.
 * Device-level operations take the device's set and device type (the slot rule of
 * Rtr_Edm_Security_get) and create what is missing; destroys ignore NULL. */
#ifndef PELLARIN_RTR_TACACS_H
#define PELLARIN_RTR_TACACS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The TACACS+ settings of one security record. */
struct RtrT_Edm_TACACS_Configuration {
    PrgT_List *host_list;     /* RtrT_Edm_TACACS_Host_Information, owned; NULL until the first */
    PrgT_List *group_list;    /* RtrT_Edm_TACACS_Group_Table, owned; NULL until the first */
    char *key;                /* owned; a secret */
    int32_t directed_request; /* 0 disabled, 1 and 4 no-truncate, 2 model default, 3 restricted and no-truncate */
    char *source_interface;   /* owned */
    int32_t timeout;          /* seconds; -1: not configured */
};

/* One TACACS+ server host; `name` is its identity. */
typedef struct RtrT_Edm_TACACS_Host_Information {
    char *name;      /* owned */
    int32_t port;    /* 49 at creation */
    int32_t timeout; /* -1: the configuration's; 1001: none written */
    char *key;       /* owned; a secret */
} RtrT_Edm_TACACS_Host_Information;

/* One named server group. */
typedef struct RtrT_Edm_TACACS_Group_Table {
    char *name;              /* owned */
    PrgT_List *address_list; /* server addresses, the list and its texts owned */
    int32_t deadtime;        /* written only when greater than 0 */
} RtrT_Edm_TACACS_Group_Table;

RTR_API RtrT_Edm_TACACS_Configuration *Rtr_TACACS_Configuration_Create(void) noexcept;
RTR_API void Rtr_TACACS_Configuration_Destroy(RtrT_Edm_TACACS_Configuration *config) noexcept;
RTR_API RtrT_Edm_TACACS_Configuration *Rtr_Edm_tacacs_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_TACACS_Configuration *Rtr_Edm_tacacs_config_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* Releases the global key and leaves the configuration without one. */
RTR_API void Rtr_Edm_tacacs_config_key_reset(RtrT_Edm_TACACS_Configuration *config) noexcept;

RTR_API RtrT_Edm_TACACS_Host_Information *Rtr_TACACS_Host_Information_Create(void) noexcept;
RTR_API void Rtr_TACACS_Host_Information_Destroy(RtrT_Edm_TACACS_Host_Information *host) noexcept;
RTR_API RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_create_add(RtrT_Edm_Common *common,
                                                                              int32_t device_type) noexcept;
/* The current (last) host; a new one when there is no host list yet; NULL for an empty list. */
RTR_API RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The first host of exactly that name, moved to the tail. */
RTR_API RtrT_Edm_TACACS_Host_Information *Rtr_Edm_tacacs_host_info_by_addr_access(RtrT_Edm_TACACS_Configuration *config,
                                                                                  const char *address) noexcept;
RTR_API void Rtr_Edm_tacacs_host_info_curr_remove_destroy(RtrT_Edm_TACACS_Configuration *config) noexcept;

RTR_API RtrT_Edm_TACACS_Group_Table *Rtr_TACACS_Group_Table_Create(void) noexcept;
RTR_API void Rtr_TACACS_Group_Table_Destroy(RtrT_Edm_TACACS_Group_Table *group) noexcept;
RTR_API RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_table_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The current group; a new one when there is no group list or it is empty. */
RTR_API RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The current group without creating; NULL without one. */
RTR_API RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_access(RtrT_Edm_TACACS_Configuration *config) noexcept;
/* The first group whose name matches ignoring case (two absent names match), moved to the tail. */
RTR_API RtrT_Edm_TACACS_Group_Table *Rtr_Edm_tacacs_group_table_by_name_access(RtrT_Edm_TACACS_Configuration *config,
                                                                               const char *name) noexcept;
RTR_API void Rtr_Edm_tacacs_group_table_curr_remove(RtrT_Edm_TACACS_Configuration *config) noexcept;
/* Appends a copy of the text to the current group's addresses (as Rtr_Edm_tacacs_group_get). */
RTR_API void Rtr_Edm_tacacs_group_table_address_insert(RtrT_Edm_Common *common, int32_t device_type,
                                                       const char *address) noexcept;
/* The current group's first address matching ignoring case (two absent texts match), moved to
 * the tail. */
RTR_API char *Rtr_Edm_tacacs_group_table_address_access(RtrT_Edm_TACACS_Configuration *config, const char *address) noexcept;
RTR_API void Rtr_Edm_tacacs_group_table_address_curr_remove(RtrT_Edm_TACACS_Configuration *config) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(offsetof(RtrT_Edm_TACACS_Configuration, key) == 16 &&
                  offsetof(RtrT_Edm_TACACS_Configuration, directed_request) == 24 &&
                  offsetof(RtrT_Edm_TACACS_Configuration, source_interface) == 32 &&
                  offsetof(RtrT_Edm_TACACS_Configuration, timeout) == 40 && sizeof(RtrT_Edm_TACACS_Configuration) == 48,
              "RtrT_Edm_TACACS_Configuration layout is shared with the plugins");
static_assert(offsetof(RtrT_Edm_TACACS_Host_Information, timeout) == 12 &&
                  offsetof(RtrT_Edm_TACACS_Host_Information, key) == 16 && sizeof(RtrT_Edm_TACACS_Host_Information) == 24 &&
                  offsetof(RtrT_Edm_TACACS_Group_Table, deadtime) == 16 && sizeof(RtrT_Edm_TACACS_Group_Table) == 24,
              "TACACS+ host and group layouts are shared with the plugins");
#endif

#endif
