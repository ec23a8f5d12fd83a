/* AAA method lists of a security record: the session information (per functionality, method
 * lists keyed by session kind and type text, each with its ordered methods), the named method
 * lists, the session configuration, and the AAA interface table (per interface, the method
 * lists it names). Open structures: plugins set the fields directly. Device-level operations
 * take the device's set and device type (the slot rule of Rtr_Edm_Security_get) and create
 * the security record when missing; destroys ignore NULL. */
#ifndef PELLARIN_RTR_AAA_METHODS_H
#define PELLARIN_RTR_AAA_METHODS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The session kind a session method list applies to. */
typedef enum RtrT_Edm_AAA_Session_Types : int32_t {
    RTRC_AAA_SESSION_NOT_CONFIGURED = 0,
    RTRC_AAA_SESSION_TELNET = 1,
    RTRC_AAA_SESSION_CONSOLE = 2,
    RTRC_AAA_SESSION_HTTP = 3,
    RTRC_AAA_SESSION_ALL = 4,
    RTRC_AAA_SESSION_TELNET_CONSOLE = 5
} RtrT_Edm_AAA_Session_Types;

/* One per functionality in use. */
typedef struct RtrT_Edm_AAA_Session_Information {
    RtrT_Edm_AAA_Functionality functionality; /* 0 at creation */
    PrgT_List *method_lists;                  /* RtrT_Edm_AAA_Session_Method_Lists, owned */
} RtrT_Edm_AAA_Session_Information;

typedef struct RtrT_Edm_AAA_Session_Method_Lists {
    RtrT_Edm_AAA_Session_Types session_type;
    char *options;      /* owned: the accounting notice text */
    char *spare_text;   /* owned; read by nothing */
    char *type;         /* owned */
    int32_t status;     /* 1 enabled, 0 disabled */
    PrgT_List *methods; /* RtrT_Edm_AAA_Session_Methods, owned, in the order tried */
} RtrT_Edm_AAA_Session_Method_Lists;

typedef struct RtrT_Edm_AAA_Session_Methods {
    char *name;     /* owned */
    int32_t status; /* 1: enabled */
} RtrT_Edm_AAA_Session_Methods;

typedef struct RtrT_Edm_AAA_Method_List_Configuration {
    char *name;                               /* owned; "Default" at creation */
    char *type;                               /* owned */
    RtrT_Edm_AAA_Functionality functionality; /* 0 at creation */
    PrgT_List *methods;                       /* owned texts, in the order tried */
    int32_t accounting_notice;                /* 0 none, 1 stop-only, 2 start-stop, 3 stop-failure */
    int32_t broadcast;                        /* 1: on */
} RtrT_Edm_AAA_Method_List_Configuration;

/* Only created, found and destroyed here; the plugin gives the members their meaning. */
struct RtrT_Edm_AAA_Session_Config {
    char *first_text; /* owned */
    int32_t spare_a;
    char *second_text; /* owned */
    int32_t spare_b;
    int32_t spare_c;
};

typedef struct RtrT_Edm_AAA_Interface_Table_Entry {
    char *name;                    /* owned: the interface's name */
    PrgT_List *method_config_list; /* RtrT_Edm_AAA_Methods_Per_Interface_Configuration, owned */
} RtrT_Edm_AAA_Interface_Table_Entry;

typedef struct RtrT_Edm_AAA_Methods_Per_Interface_Configuration {
    char *name;                               /* owned; "Default" at creation */
    RtrT_Edm_AAA_Functionality functionality; /* 1 at creation */
    int32_t call_in;                          /* 1: incoming calls only */
    int32_t spare_value;                      /* read by nothing */
    PrgT_List *protocol_list;                 /* owned texts */
} RtrT_Edm_AAA_Methods_Per_Interface_Configuration;

/* ---- Session information ---- */
RTR_API RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Create(void) noexcept;
RTR_API RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Create_Add(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept;
/* The current (last) entry; a new one when there is no entry. */
RTR_API RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Get(RtrT_Edm_Common *common,
                                                                              int32_t device_type) noexcept;
/* Destroys every entry with its method lists, then the list itself. */
RTR_API void Rtr_Edm_AAA_Session_Information_Destroy(PrgT_List *session_list) noexcept;
RTR_API RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Create(void) noexcept;
RTR_API void Rtr_Edm_AAA_Session_Method_Lists_Destroy(RtrT_Edm_AAA_Session_Method_Lists *method_list) noexcept;
RTR_API RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Create_Add(RtrT_Edm_Common *common,
                                                                                       int32_t device_type) noexcept;
/* The current method list of the current entry; a new one when the entry has no method-list
 * list yet; NULL for an empty one. */
RTR_API RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Get(RtrT_Edm_Common *common,
                                                                                int32_t device_type) noexcept;
RTR_API RtrT_Edm_AAA_Session_Methods *RtrT_Edm_AAA_Session_Methods_Create(void) noexcept;
RTR_API void RtrT_Edm_AAA_Session_Methods_Destroy(RtrT_Edm_AAA_Session_Methods *method) noexcept;
/* Adds one method (a copy of `method`; status 1 when `method_status` is not 0) to the method
 * list of that functionality, type text (exact) and session kind, creating the entry and the
 * list when missing; at the head when `prepend` is not 0. Of several matching lists the last. */
RTR_API void Rtr_Edm_AAA_Set_Auth_Methods(RtrT_Edm_Common *common, int32_t device_type, RtrT_Edm_AAA_Functionality functionality,
                                          const char *type, const char *method, int32_t method_status,
                                          RtrT_Edm_AAA_Session_Types session_type, int32_t prepend) noexcept;
/* Finds (the first) or creates the method list of that functionality, type text (exact) and
 * session kind, sets its status, replaces its options when given, and appends up to two
 * methods (absent or empty texts add nothing). */
RTR_API void Rtr_Edm_AAA_Set_Author_Acct_Methods(RtrT_Edm_Common *common, int32_t device_type,
                                                 RtrT_Edm_AAA_Functionality functionality, const char *type, const char *method1,
                                                 const char *method2, int32_t status, RtrT_Edm_AAA_Session_Types session_type,
                                                 const char *options) noexcept;

/* ---- Session configuration ---- */
RTR_API RtrT_Edm_AAA_Session_Config *Rtr_Edm_AAA_Session_Config_Create(void) noexcept;
RTR_API void Rtr_Edm_AAA_Session_Config_Destroy(RtrT_Edm_AAA_Session_Config *config) noexcept;
RTR_API RtrT_Edm_AAA_Session_Config *Rtr_Edm_AAA_Session_Config_Get(RtrT_Edm_Common *common, int32_t device_type) noexcept;

/* ---- Named method lists ---- */
RTR_API RtrT_Edm_AAA_Method_List_Configuration *Rtr_AAA_Method_List_Configuration_Create(void) noexcept;
RTR_API void Rtr_AAA_Method_List_Configuration_Destroy(RtrT_Edm_AAA_Method_List_Configuration *list) noexcept;
RTR_API void Rtr_AAA_Method_List_All_Destroy(PrgT_List *method_lists) noexcept;
RTR_API RtrT_Edm_AAA_Method_List_Configuration *Rtr_Edm_aaa_method_list_create_add(RtrT_Edm_Common *common,
                                                                                   int32_t device_type) noexcept;
/* The current named list; a new one when there is no list yet; NULL for an empty one. */
RTR_API RtrT_Edm_AAA_Method_List_Configuration *Rtr_Edm_aaa_method_list_get(RtrT_Edm_Common *common,
                                                                            int32_t device_type) noexcept;
/* The first list of that functionality whose type and name match (case-insensitive; absent
 * matches absent), moved to the tail. */
RTR_API RtrT_Edm_AAA_Method_List_Configuration *Rtr_AAA_Method_List_By_Type_Access(RtrT_Edm_Security *security,
                                                                                   RtrT_Edm_AAA_Functionality functionality,
                                                                                   const char *type, const char *name) noexcept;
RTR_API void Rtr_AAA_Method_List_Curr_Remove(RtrT_Edm_Security *security) noexcept;

/* ---- AAA interface table ---- */
RTR_API RtrT_Edm_AAA_Interface_Table_Entry *Rtr_AAA_Interface_Table_Entry_Create(void) noexcept;
RTR_API void Rtr_AAA_Interface_Table_Entry_Destroy(RtrT_Edm_AAA_Interface_Table_Entry *entry) noexcept;
RTR_API RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_AAA_Methods_Per_Interface_Configuration_Create(void) noexcept;
RTR_API void
Rtr_AAA_Methods_Per_Interface_Configuration_Destroy(RtrT_Edm_AAA_Methods_Per_Interface_Configuration *config) noexcept;
RTR_API RtrT_Edm_AAA_Interface_Table_Entry *Rtr_Edm_aaa_intf_table_entry_create_add(RtrT_Edm_Common *common,
                                                                                    int32_t device_type) noexcept;
/* The current (last) interface entry; never creates one. */
RTR_API RtrT_Edm_AAA_Interface_Table_Entry *Rtr_Edm_aaa_interface_table_entry_get(RtrT_Edm_Common *common,
                                                                                  int32_t device_type) noexcept;
/* A new configuration appended to the current interface entry; NULL (nothing created) when
 * there is no interface entry. */
RTR_API RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_Edm_method_per_interface_create_add(RtrT_Edm_Common *common,
                                                                                                  int32_t device_type) noexcept;
/* The current configuration of the current entry; a new one when the entry has no
 * configuration list yet; NULL for an empty list or without an interface entry. */
RTR_API RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_Edm_method_for_intf_config_get(RtrT_Edm_Common *common,
                                                                                             int32_t device_type) noexcept;
/* The configuration at that position of the entry's list (-1: the last). */
RTR_API RtrT_Edm_AAA_Methods_Per_Interface_Configuration *
Rtr_Edm_method_for_intf_config_access(RtrT_Edm_AAA_Interface_Table_Entry *entry, int32_t position) noexcept;

#ifdef __cplusplus
}
#endif

static_assert(sizeof(RtrT_Edm_AAA_Session_Types) == 4, "session type is 32-bit");
static_assert(offsetof(RtrT_Edm_AAA_Session_Config, second_text) == 16 && offsetof(RtrT_Edm_AAA_Session_Config, spare_c) == 28 &&
                  sizeof(RtrT_Edm_AAA_Session_Config) == 32,
              "RtrT_Edm_AAA_Session_Config layout");
static_assert(offsetof(RtrT_Edm_AAA_Session_Information, method_lists) == 8 && sizeof(RtrT_Edm_AAA_Session_Information) == 16,
              "RtrT_Edm_AAA_Session_Information layout");
static_assert(offsetof(RtrT_Edm_AAA_Session_Method_Lists, options) == 8 &&
                  offsetof(RtrT_Edm_AAA_Session_Method_Lists, type) == 24 &&
                  offsetof(RtrT_Edm_AAA_Session_Method_Lists, status) == 32 &&
                  offsetof(RtrT_Edm_AAA_Session_Method_Lists, methods) == 40 && sizeof(RtrT_Edm_AAA_Session_Method_Lists) == 48 &&
                  sizeof(RtrT_Edm_AAA_Session_Methods) == 16,
              "session method list layouts");
static_assert(offsetof(RtrT_Edm_AAA_Method_List_Configuration, functionality) == 16 &&
                  offsetof(RtrT_Edm_AAA_Method_List_Configuration, methods) == 24 &&
                  offsetof(RtrT_Edm_AAA_Method_List_Configuration, broadcast) == 36 &&
                  sizeof(RtrT_Edm_AAA_Method_List_Configuration) == 40,
              "RtrT_Edm_AAA_Method_List_Configuration layout");
static_assert(sizeof(RtrT_Edm_AAA_Interface_Table_Entry) == 16 &&
                  offsetof(RtrT_Edm_AAA_Methods_Per_Interface_Configuration, call_in) == 12 &&
                  offsetof(RtrT_Edm_AAA_Methods_Per_Interface_Configuration, protocol_list) == 24 &&
                  sizeof(RtrT_Edm_AAA_Methods_Per_Interface_Configuration) == 32,
              "AAA interface table layouts");

#endif
