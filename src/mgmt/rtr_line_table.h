/* The line table of a security record: one entry per terminal line or line range, with what it
 * allows, its virtual-terminal pools and the AAA method lists applied on it. Open structures:
 * plugins set fields and create the text lists themselves. Line passwords are secrets: copied
 * into the model only, never logged. Destroys ignore NULL. */
#ifndef PELLARIN_RTR_LINE_TABLE_H
#define PELLARIN_RTR_LINE_TABLE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Edm_Line_Table_Entry {
    int32_t status;           /* 0 disabled; other: enabled (1 at creation) */
    int32_t is_range;         /* 1: range_first..range_last; else line_number */
    int32_t has_line_methods; /* 1: AAA method lists applied on the line */
    int32_t range_last;
    int32_t range_first;
    int32_t line_number;         /* -1 at creation */
    int32_t line_type;           /* 0 VTY, 1 TTY, 2 AUX, 3 console, 4 absolute */
    int32_t login_type;          /* 0 line password, 1 not set, 2 local, 3 TACACS */
    char *password;              /* owned; a secret */
    PrgT_List *access_class_in;  /* owned texts */
    PrgT_List *access_class_out; /* owned texts */
    PrgT_List *transport_in;     /* owned texts */
    PrgT_List *transport_out;    /* owned texts */
    PrgT_List *line_methods;     /* RtrT_Edm_AAA_Methods_Per_Line_Configuration, owned */
    int32_t absolute_timeout;    /* 1440 at creation */
    PrgT_List *vty_pools;        /* RtrT_Edm_Line_VTY_Pool_Config, owned */
} RtrT_Edm_Line_Table_Entry;

typedef struct RtrT_Edm_AAA_Methods_Per_Line_Configuration {
    char *name;                /* owned */
    int32_t functionality;     /* 1 authentication, 2 accounting, 3 authorization */
    char *type;                /* owned */
    int32_t one_time_password; /* 1 enabled, 0 disabled */
} RtrT_Edm_AAA_Methods_Per_Line_Configuration;

/* Plain allocation. */
typedef struct RtrT_Edm_Line_VTY_Pool_Config {
    char *name;          /* owned */
    char *type;          /* owned */
    char *line_template; /* owned */
    int32_t first_vty;   /* -1: not given (0 at creation) */
    int32_t last_vty;    /* -1: not given (4 at creation) */
} RtrT_Edm_Line_VTY_Pool_Config;

RTR_API RtrT_Edm_Line_Table_Entry *Rtr_Line_Table_Entry_Create(void) noexcept;
RTR_API void Rtr_Line_Table_Entry_Destroy(RtrT_Edm_Line_Table_Entry *entry) noexcept;
RTR_API void Rtr_Line_Table_All_Destroy(PrgT_List *line_table) noexcept;
RTR_API RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The current (last) entry; a new one when the table is absent or empty. */
RTR_API RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_access(RtrT_Edm_Security *security, int32_t position) noexcept;
RTR_API void Rtr_Edm_line_table_entry_remove_destroy(RtrT_Edm_Security *security) noexcept;
/* Appends `text` (ownership passes) unless the list holds it ignoring case; then frees it. */
RTR_API void Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(PrgT_List *list, char *text) noexcept;

RTR_API RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_AAA_Methods_Per_Line_Configuration_Create(void) noexcept;
RTR_API void Rtr_AAA_Methods_Per_Line_Configuration_Destroy(RtrT_Edm_AAA_Methods_Per_Line_Configuration *config) noexcept;
RTR_API RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_per_line_create_add(RtrT_Edm_Common *common,
                                                                                        int32_t device_type) noexcept;
/* The current configuration of the current entry; a new one when the entry has no list yet;
 * NULL for an empty list. */
RTR_API RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_for_line_config_get(RtrT_Edm_Common *common,
                                                                                        int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_for_line_config_access(RtrT_Edm_Line_Table_Entry *entry,
                                                                                           int32_t position) noexcept;
/* On the current entry: the first configuration of that name and type (case-insensitive;
 * absent matches absent) and functionality, moved to the tail. */
RTR_API RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_per_line_entry_by_type_access(RtrT_Edm_Security *security,
                                                                                                  const char *name,
                                                                                                  const char *type,
                                                                                                  int32_t functionality) noexcept;
/* Destroys the current entry's last configuration; clears has_line_methods when none is left. */
RTR_API void Rtr_Edm_method_per_line_entry_curr_remove(RtrT_Edm_Security *security) noexcept;

RTR_API RtrT_Edm_Line_VTY_Pool_Config *Rtr_Edm_Line_VTY_Pool_Config_Create(void) noexcept;
RTR_API void Rtr_Edm_Line_VTY_Pool_Config_Destroy(RtrT_Edm_Line_VTY_Pool_Config *pool) noexcept;

#ifdef __cplusplus
}
#endif

static_assert(offsetof(RtrT_Edm_Line_Table_Entry, password) == 32 && offsetof(RtrT_Edm_Line_Table_Entry, line_methods) == 72 &&
                  offsetof(RtrT_Edm_Line_Table_Entry, absolute_timeout) == 80 &&
                  offsetof(RtrT_Edm_Line_Table_Entry, vty_pools) == 88 && sizeof(RtrT_Edm_Line_Table_Entry) == 96,
              "RtrT_Edm_Line_Table_Entry layout");
static_assert(offsetof(RtrT_Edm_AAA_Methods_Per_Line_Configuration, type) == 16 &&
                  sizeof(RtrT_Edm_AAA_Methods_Per_Line_Configuration) == 32 &&
                  offsetof(RtrT_Edm_Line_VTY_Pool_Config, first_vty) == 24 && sizeof(RtrT_Edm_Line_VTY_Pool_Config) == 32,
              "line configuration layouts");

#endif
