/* The pre-parse state: what a plugin's pre-parse pass learned about one configuration file
 * (path, device key, device kind, interfaces with addresses and speeds, VLANs, frame-relay map
 * classes, domain name, MSFC pairing). A plugin returns one per file in a string hash table
 * keyed by device key; the import loop parses each, refreshes its interface table from the
 * parsed device and keeps the states of imported devices in the run state, where link
 * inference reads them. All three records come from the host's plain allocator. */
#ifndef PELLARIN_RTR_PREPARSE_H
#define PELLARIN_RTR_PREPARSE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "prg_ip.h"

extern "C" {

typedef struct RtrT_Device RtrT_Device;
typedef struct RtrT_Interface_Layer2_Mappings RtrT_Interface_Layer2_Mappings;
typedef struct RtrT_Frame_Relay_Map_Class RtrT_Frame_Relay_Map_Class;

/* Kind of a pre-parse interface record. */
typedef int32_t RtrT_Preparser_Intf_Type;
#define RTRC_PREPARSER_INTF_SWITCH_PORT 0 /* layer-2 switch port or port channel */
#define RTRC_PREPARSER_INTF_ROUTER 1      /* an interface of the router description */
#define RTRC_PREPARSER_INTF_PLUGIN 2      /* created by the plugin itself */

/* One interface or switch port. Plugin contract: append new members at the end only. */
typedef struct RtrT_Preparser_State_Intf {
    char *name;                                 /* owned; key in the interface table */
    RtrT_Preparser_Intf_Type type;              /* 2 at creation */
    PrgT_Ip_Address primary_address;            /* address and mask; 0/0 at creation */
    int32_t reserved_address_word;              /* third word of the host address value; zero */
    PrgT_List *sec_address_lptr;                /* the plugin's address values, owned with them */
    double speed;                               /* bits per second; 0.0 at creation */
    int64_t reserved;                           /* never read by the library */
    RtrT_Interface_Layer2_Mappings *layer2_ptr; /* owned; taken over from the description */
} RtrT_Preparser_State_Intf;

/* One VLAN as the plugin found it; the members' meaning is the plugin's. */
typedef struct RtrT_Preparser_Vlan_State {
    int32_t value1; /* -1 at creation */
    int32_t value2; /* -1 at creation */
    int32_t value3; /* -1 at creation */
    char *text;     /* owned; NULL at creation */
    int32_t value4; /* 0 at creation */
    int32_t value5; /* 0 at creation */
} RtrT_Preparser_Vlan_State;

/* One pre-parsed configuration file. Plugin contract: append new members at the end only. */
struct RtrT_Preparser_State {
    char *file_name;                       /* path of the configuration file; owned */
    char *device_key;                      /* host name; key of the pre-parse and imported tables; owned */
    char *sup_type;                        /* supervisor engine type text; owned */
    char *designated_msfc;                 /* host name of the designated MSFC; owned */
    char *non_designated_msfc;             /* host name of the non-designated MSFC; owned */
    int32_t msfc_paired;                   /* 1 once attached to its switch */
    int32_t plugin_value1;                 /* the plugin's; 0 at creation */
    int32_t link_count;                    /* incremented by CDP link inference */
    int32_t device_type;                   /* RtrT_Device_Type, set by the import loop */
    int32_t plugin_value2;                 /* the plugin's; 3 at creation */
    int32_t plugin_value3;                 /* the plugin's; 2 at creation */
    int64_t intf_table_guard;              /* the plugin's; see Rtr_Preparser_State_Destroy */
    PrgT_String_Hash_Table *intf_hptr;     /* RtrT_Preparser_State_Intf by name; owned */
    int32_t plugin_value4;                 /* the plugin's; 0 at creation */
    int32_t msfc_mode_selector;            /* 0 at creation */
    int32_t msfc_mode;                     /* 0 at creation */
    RtrT_Preparser_State *paired_msfc_ptr; /* the MSFC state paired with a switch; not owned */
    PrgT_List *vlan_lptr;                  /* RtrT_Preparser_Vlan_State, owned */
    char *secondary_msfc_file;             /* owned */
    PrgT_List *fr_map_class_lptr;          /* RtrT_Frame_Relay_Map_Class, owned */
    char *domain_name;                     /* owned */
    int32_t attached_router_count;         /* routers CDP found on a switch's VLAN interfaces; 0 at creation */
    int32_t dual_router;                   /* 1 once a second router was attached; 0 at creation */
};
typedef struct RtrT_Preparser_State RtrT_Preparser_State;

/* A new state (plain allocator); NULL when out of memory. */
RTR_API RtrT_Preparser_State *Rtr_Preparser_State_Create(void) noexcept;
/* Releases the state and everything it owns (not the paired MSFC state); NULL-safe. */
RTR_API void Rtr_Preparser_State_Destroy(RtrT_Preparser_State *state_ptr) noexcept;
/* Rtr_Preparser_State_Destroy for host tables and lists. */
RTR_API void Rtr_Preparser_State_Destroy_Void(void *state_ptr) noexcept;

RTR_API RtrT_Preparser_State_Intf *Rtr_Preparser_State_Intf_Create(void) noexcept;
/* Releases the name, the secondary-address list with its elements, the layer-2 mappings and the
 * record; NULL-safe. */
RTR_API void Rtr_Preparser_State_Intf_Destroy(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
RTR_API void Rtr_Preparser_State_Intf_Destroy_Void(void *intf_ptr) noexcept;
/* Both non-NULL: replaces the name by a copy; otherwise nothing. */
RTR_API void Rtr_Preparser_State_Intf_Name_Set(RtrT_Preparser_State_Intf *intf_ptr, const char *name) noexcept;
/* The name itself; NULL for NULL. */
RTR_API char *Rtr_Preparser_State_Intf_Name_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
RTR_API void Rtr_Preparser_State_Intf_Type_Set(RtrT_Preparser_State_Intf *intf_ptr, RtrT_Preparser_Intf_Type type) noexcept;
/* The type; -1 for NULL. */
RTR_API RtrT_Preparser_Intf_Type Rtr_Preparser_State_Intf_Type_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
RTR_API void Rtr_Preparser_State_Intf_Addr_Set(RtrT_Preparser_State_Intf *intf_ptr, PrgT_Ip_Address addr) noexcept;
/* The primary address; 0/0 for NULL. */
RTR_API PrgT_Ip_Address Rtr_Preparser_State_Intf_Addr_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
/* Stores the list as it is (no copy; an earlier list is not released). */
RTR_API void Rtr_Preparser_State_Intf_Sec_Addr_Set(RtrT_Preparser_State_Intf *intf_ptr, PrgT_List *list) noexcept;
/* The list itself; NULL for NULL. */
RTR_API PrgT_List *Rtr_Preparser_State_Intf_Sec_Addr_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
RTR_API void Rtr_Preparser_State_Intf_Speed_Set(RtrT_Preparser_State_Intf *intf_ptr, double speed) noexcept;
/* The speed in bits per second; -1.0 for NULL. */
RTR_API double Rtr_Preparser_State_Intf_Speed_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept;
/* The interface stored under exactly that name, or NULL; not a copy. */
RTR_API RtrT_Preparser_State_Intf *Rtr_Preparser_State_Intf_By_Name_Access(RtrT_Preparser_State *state_ptr,
                                                                           const char *name) noexcept;
/* Fills the interface table from the parsed device (the state takes over the description's
 * frame-relay map classes and its interfaces' layer-2 mappings). */
RTR_API void Rtr_Preparser_State_Device_Intf_Load(RtrT_Preparser_State *state_ptr, RtrT_Device *device_ptr) noexcept;
/* Hands the MSFC members to the device's router description. */
RTR_API void Rtr_Preparser_State_Device_DMSFC_Load(RtrT_Preparser_State *state_ptr, RtrT_Device *device_ptr) noexcept;
/* Replaces the text unless the state or text is NULL or it equals the stored one ignoring case. */
RTR_API void Rtr_Preparser_Secondary_MSFC_File_Name_Set(RtrT_Preparser_State *state_ptr, const char *name) noexcept;
RTR_API void Rtr_Preparser_State_Domain_Name_Set(RtrT_Preparser_State *state_ptr, const char *name) noexcept;
/* The text itself; NULL for NULL. */
RTR_API char *Rtr_Preparser_State_Domain_Name_Get(RtrT_Preparser_State *state_ptr) noexcept;
/* Stores the list as it is (no copy; an earlier list is not released); NULL state ignored. */
RTR_API void Rtr_Preparser_FR_Map_Classes_Set(RtrT_Preparser_State *state_ptr, PrgT_List *list) noexcept;
/* The first map class whose name equals `name` exactly, or NULL; no reordering. */
RTR_API RtrT_Frame_Relay_Map_Class *Rtr_Preparse_State_FR_Map_Class_By_Name_Get(RtrT_Preparser_State *state_ptr,
                                                                                const char *name) noexcept;
/* Releases the map classes (each one's name, then the record) and the list; NULL-safe. */
RTR_API void Rtr_Preparser_FR_Map_Classes_Destroy(PrgT_List *list) noexcept;
RTR_API RtrT_Preparser_Vlan_State *Rtr_Preparser_Vlan_State_Create(void) noexcept;
RTR_API void Rtr_Preparser_Vlan_State_Destroy(RtrT_Preparser_Vlan_State *vlan_ptr) noexcept;
/* A new state sharing the strings and VLAN list of `state` (members 1 to 12, 14 to 16). It owns
 * nothing of them: release it with Rtr_Preparse_State_Shallow_Destroy. */
RTR_API RtrT_Preparser_State *Rtr_Preparse_State_Shallow_Copy(RtrT_Preparser_State state) noexcept;
/* Releases a shallow copy's record only; NULL-safe. */
RTR_API void Rtr_Preparse_State_Shallow_Destroy(RtrT_Preparser_State *copy_ptr) noexcept;

} /* extern "C" */

static_assert(sizeof(void *) == 8, "the plugin contract is defined for 64-bit builds");
static_assert(offsetof(RtrT_Preparser_State, device_key) == 8, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, msfc_paired) == 40, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, device_type) == 52, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, intf_table_guard) == 64, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, intf_hptr) == 72, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, plugin_value4) == 80, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, paired_msfc_ptr) == 96, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, vlan_lptr) == 104, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, domain_name) == 128, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, attached_router_count) == 136, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State, dual_router) == 140, "plugin contract");
static_assert(sizeof(RtrT_Preparser_State) == 144, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State_Intf, primary_address) == 12, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State_Intf, sec_address_lptr) == 24, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State_Intf, speed) == 32, "plugin contract");
static_assert(offsetof(RtrT_Preparser_State_Intf, layer2_ptr) == 48, "plugin contract");
static_assert(sizeof(RtrT_Preparser_State_Intf) == 56, "plugin contract");
static_assert(sizeof(RtrT_Preparser_Vlan_State) == 32, "plugin contract");

#endif
