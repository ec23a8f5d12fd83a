/* DWRR and MDRR scheduler profiles, table maps and next-hop maps of a device QoS record.
 * Open records (plugin contract): field order and widths fixed. */
#ifndef PELLARIN_RTR_QOS_SCHEDULERS_H
#define PELLARIN_RTR_QOS_SCHEDULERS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos_profiles.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Describes the records that hold a device's scheduler profiles, table maps and next-hop maps,
   together with the calls that make, name, find and free them. Profiles and table maps are keyed
   by name, and their Get calls return an existing record or add a new one. Child entries hang in
   lists owned by their parent, so destroying the parent destroys them as well. Fields that need it
   have a marker for not given, and code that reads a record must test for it before using the
   value. The checks at the end pin sizes and offsets for plugins that access the fields directly. */
typedef struct RtrT_QoS_DWRR_Profile {
    /* Owned; change it through the name setter, which deals with the earlier text. */
    char *name;
    int32_t queue_limit_type; /* RTR_QOS_QUEUE_LIMIT_* */
    /* Read it together with queue_limit_type, which says how the number is meant; while the type
       is unset the value carries no setting. */
    int32_t queue_limit_value;
    PrgT_List *drop_profile_maps; /* RtrT_QoS_DWRR_Profile_Drop_Profile_Map, owned */
    int32_t priority;             /* 0 low, 1 high, 2 strict high; -1 not given */
    int32_t bandwidth_type;       /* RTR_QOS_BANDWIDTH_*, _UNSET until a transmit rate is given */
    int32_t exact;
    /* Starts at -1 and is meaningful once bandwidth_type has left its unset state. */
    int32_t bandwidth_value;
} RtrT_QoS_DWRR_Profile;

/* Links a scheduler profile to one drop profile for a given loss priority and protocol. The
   profile's list owns this entry. */
typedef struct RtrT_QoS_DWRR_Profile_Drop_Profile_Map {
    /* Must stay valid as long as the entry is in use, since destroying the entry leaves the drop
       profile in place. */
    RtrT_QoS_Drop_Profile *drop_profile; /* not owned */
    int32_t loss_priority;
    int32_t protocol;
} RtrT_QoS_DWRR_Profile_Drop_Profile_Map;

/* Flat record whose name is the one thing it owns. Creation sets markers in bandwidth_value and
   queue_limit but not in priority or bandwidth_type. */
typedef struct RtrT_QoS_MDRR_Profile {
    char *name;
    int32_t bandwidth_type;  /* RTR_QOS_BANDWIDTH_* */
    int32_t bandwidth_value; /* -1 at creation */
    int32_t priority;
    int32_t queue_limit; /* -1 unset */
} RtrT_QoS_MDRR_Profile;

/* One translation, from original_value to new_value, within a table map. */
typedef struct RtrT_QoS_Table_Map_Mapping {
    int32_t original_value, new_value;
} RtrT_QoS_Table_Map_Mapping;

/* Translates code points: a value listed in mappings gets its new value, and default_mapping
   covers the rest. With the mapping 46 to 40 and default -2, 46 is described as becoming 40 while
   10 stays 10. */
typedef struct RtrT_QoS_Table_Map {
    char *name;
    int32_t default_mapping; /* -2 copy, -1 ignore, else the code point */
    PrgT_List *mappings;     /* RtrT_QoS_Table_Map_Mapping, owned */
} RtrT_QoS_Table_Map;

/* One hop of a forwarding class; type tells how the text in value is to be read. */
typedef struct RtrT_QoS_Next_Hop {
    int32_t type; /* 0 address, else LSP */
    char *value;  /* owned (general allocator) */
} RtrT_QoS_Next_Hop;

/* Allocated and filled by the plugin (general allocator). */
typedef struct RtrT_QoS_Forwarding_Class {
    char *name;           /* owned */
    PrgT_List *next_hops; /* RtrT_QoS_Next_Hop, owned */
} RtrT_QoS_Forwarding_Class;

/* Root of the next-hop tree: the map owns its forwarding classes, and each class owns its hops. */
typedef struct RtrT_QoS_Next_Hop_Map {
    char *name;                    /* owned */
    PrgT_List *forwarding_classes; /* RtrT_QoS_Forwarding_Class, owned */
} RtrT_QoS_Next_Hop_Map;

RTR_API RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Create(void) noexcept;
RTR_API void Rtr_QoS_DWRR_Profile_Name_Set(RtrT_QoS_DWRR_Profile *profile, const char *name) noexcept;
/* Returns the profile of that name or adds a new one. Null means no QoS record was given or the
   new profile could not be completed, and in the latter case the list gains no entry. */
RTR_API RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Get(RtrT_QoS *qos, const char *name) noexcept;
/* Unlike Get, leaves the device record unchanged and returns null for an unknown name. */
RTR_API RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_DWRR_Profile_Destroy(RtrT_QoS_DWRR_Profile *profile) noexcept;
RTR_API RtrT_QoS_DWRR_Profile_Drop_Profile_Map *Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create(void) noexcept;
RTR_API void Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Destroy(RtrT_QoS_DWRR_Profile_Drop_Profile_Map *map) noexcept;

RTR_API RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Create(void) noexcept;
RTR_API RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Get(RtrT_QoS *qos, const char *name) noexcept;
RTR_API RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_MDRR_Profile_Destroy(RtrT_QoS_MDRR_Profile *profile) noexcept;

RTR_API RtrT_QoS_Table_Map *Rtr_QoS_Table_Map_Create(void) noexcept;
RTR_API void Rtr_QoS_Table_Map_Name_Set(RtrT_QoS_Table_Map *map, const char *name) noexcept;
/* The returned map stays owned by the QoS record's list, so the caller must not destroy it while
   it is listed. */
RTR_API RtrT_QoS_Table_Map *Rtr_QoS_Table_Map_Get(RtrT_QoS *qos, const char *name) noexcept;
RTR_API void Rtr_QoS_Table_Map_Destroy(RtrT_QoS_Table_Map *map) noexcept;
RTR_API RtrT_QoS_Table_Map_Mapping *Rtr_QoS_Table_Map_Mapping_Create(void) noexcept;
RTR_API void Rtr_QoS_Table_Map_Mapping_Destroy(RtrT_QoS_Table_Map_Mapping *mapping) noexcept;

RTR_API RtrT_QoS_Next_Hop_Map *Rtr_QoS_Next_Hop_Map_Create(void) noexcept;
RTR_API RtrT_QoS_Next_Hop *Rtr_QoS_Next_Hop_Create(void) noexcept;
RTR_API void Rtr_QoS_Next_Hop_Set_Type(RtrT_QoS_Next_Hop *hop, int32_t type) noexcept;
RTR_API void Rtr_QoS_Next_Hop_Destroy(RtrT_QoS_Next_Hop *hop) noexcept;

#ifdef __cplusplus
}
/* Internal: next-hop maps and forwarding classes with everything they own. */
extern "C" RTR_API void Rtr_QoS_Next_Hop_Map_Destroy(RtrT_QoS_Next_Hop_Map *map) noexcept;
extern "C" RTR_API void Rtr_QoS_Forwarding_Class_Destroy(RtrT_QoS_Forwarding_Class *fc) noexcept;
extern "C" RTR_API void Rtr_QoS_MDRR_Profile_Name_Set(RtrT_QoS_MDRR_Profile *profile, const char *name) noexcept;

/* With 8-byte pointers the layout is 8 + 4 + 4 + 8 + 4 * 4 = 40, so the last field starts at 36. A
   build with 4-byte pointers fails here. Adding, moving or widening a field breaks the check on
   purpose. */
static_assert(sizeof(RtrT_QoS_DWRR_Profile) == 40 && offsetof(RtrT_QoS_DWRR_Profile, bandwidth_value) == 36, "plugin contract");
/* The table map reaches 24 through 4 bytes of padding after default_mapping, which align the list
   pointer: 8 + 4 + 4 + 8. */
static_assert(sizeof(RtrT_QoS_MDRR_Profile) == 24 && sizeof(RtrT_QoS_Table_Map) == 24, "plugin contract");
static_assert(sizeof(RtrT_QoS_Next_Hop) == 16 && sizeof(RtrT_QoS_Next_Hop_Map) == 16, "plugin contract");
/* The offset is checked besides the size, because swapping the two 32-bit fields would keep the
   size at 16 yet move protocol away from 12. */
static_assert(sizeof(RtrT_QoS_DWRR_Profile_Drop_Profile_Map) == 16 &&
                  offsetof(RtrT_QoS_DWRR_Profile_Drop_Profile_Map, protocol) == 12,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_Table_Map_Mapping) == 8 && offsetof(RtrT_QoS_Table_Map_Mapping, new_value) == 4, "plugin contract");
static_assert(sizeof(RtrT_QoS_Forwarding_Class) == 16 && offsetof(RtrT_QoS_Forwarding_Class, next_hops) == 8, "plugin contract");
#endif

#endif
