/* CDP neighbour tables: the run-wide table of neighbour relations the plugins record from the
 * CDP neighbour listings of their configuration files (key "<device>;<interface>", value one
 * RtrT_CDP_Neighbors_Hash_Table_Entry), the serial-number table (serial number -> device key,
 * values owned by the table), the lookup of an imported device by a name as CDP reports it, and
 * the inference that turns the relations into model-assistant link and router-switch
 * specifications (the CDP model-assistant file) and into MSFC pairings during pre-parse.
 *
 * Relations are kept from both sides: recording that side P sees Q also gives Q's side an entry
 * holding a record for P without platform, so only the plugins' own records (with a platform)
 * take part in the inference. The table pointers themselves (Access/Set/Destroy) are declared in
 * network/rtr_network_run_services.h. */
#ifndef PELLARIN_RTR_CDP_H
#define PELLARIN_RTR_CDP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "network/rtr_network_run_services.h"
#include "prg.h"

struct RtrT_State;
struct RtrT_Preparser_State;
struct RtrT_Ma_File_State;
struct DciT_Ma_Link;

extern "C" {

/* One side of one or more relations. Plugin contract: field order and widths fixed. */
typedef struct RtrT_CDP_Neighbors_Hash_Table_Entry {
    char *key;                 /* "<device key>;<interface>", owned */
    PrgT_List *neighbors_lptr; /* RtrT_CDP_Neighbor, owned, in the order they were added */
} RtrT_CDP_Neighbors_Hash_Table_Entry;

/* One neighbour seen on an interface. Plugin contract: field order and widths fixed. */
typedef struct RtrT_CDP_Neighbor {
    char *device_key;           /* "<device>;<interface>", "." before the ";" made "_"; owned */
    char *device_platform;      /* owned; a neighbour without one takes no part in inference */
    char *device_serial_number; /* owned */
    int32_t serial_number_flag; /* 1: also resolve through the serial-number table */
    int32_t reserved;
    PrgT_List *details_lptr; /* the plugin's records (prg_mem_free'd with the neighbour) */
    int32_t domain_length;   /* characters of the domain part of the device name, "." included */
    int32_t reserved2;
} RtrT_CDP_Neighbor;

/* Details a plugin keeps about a neighbour; nothing in the library reads them. */
typedef struct RtrT_CDP_Neigbor_Detail_Instance_Info {
    char *text1; /* owned texts */
    char *text2;
    char *text3;
    char *text4;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t reserved;
} RtrT_CDP_Neigbor_Detail_Instance_Info;

static_assert(sizeof(RtrT_CDP_Neighbors_Hash_Table_Entry) == 16, "plugin contract");
static_assert(offsetof(RtrT_CDP_Neighbor, serial_number_flag) == 24, "plugin contract");
static_assert(offsetof(RtrT_CDP_Neighbor, details_lptr) == 32, "plugin contract");
static_assert(offsetof(RtrT_CDP_Neighbor, domain_length) == 40, "plugin contract");
static_assert(sizeof(RtrT_CDP_Neighbor) == 48, "plugin contract");
static_assert(offsetof(RtrT_CDP_Neigbor_Detail_Instance_Info, value1) == 32, "plugin contract");
static_assert(sizeof(RtrT_CDP_Neigbor_Detail_Instance_Info) == 48, "plugin contract");

/* The CDP-neighbour table, created (1024, 1024) when there is none. */
RTR_API PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Get(void) noexcept;
/* Records that side `key_str` sees `cdp_neighbor_ptr` (and the reverse side). The table always
 * takes the record over: a relation already recorded under that side (same neighbour key) is not
 * recorded twice and the record is destroyed at once. Do not use the record after the call.
 * A NULL table, key or record records nothing (a given record is destroyed). */
RTR_API void Rtr_CDP_Neighbors_Hash_Table_Entry_Add(PrgT_String_Hash_Table *cdp_neighbors_htptr, const char *key_str,
                                                    RtrT_CDP_Neighbor *cdp_neighbor_ptr) noexcept;
RTR_API RtrT_CDP_Neighbors_Hash_Table_Entry *Rtr_CDP_Neighbors_Hash_Table_Entry_Create(void) noexcept;
RTR_API void Rtr_CDP_Neighbors_Hash_Table_Entry_Key_Set(RtrT_CDP_Neighbors_Hash_Table_Entry *hash_table_entry_ptr,
                                                        const char *key_str) noexcept;
RTR_API void Rtr_CDP_Neighbors_Hash_Table_Entry_Destroy(RtrT_CDP_Neighbors_Hash_Table_Entry *hash_table_entry_ptr) noexcept;
RTR_API RtrT_CDP_Neighbor *Rtr_CDP_Neighbor_Create(void) noexcept;
/* Stores the key with every "." before the first ";" made "_" and the domain length counted. */
RTR_API void Rtr_CDP_Neighbor_Device_Key_Set(RtrT_CDP_Neighbor *cdp_neighbor_ptr, const char *device_key_str) noexcept;
RTR_API void Rtr_CDP_Neighbor_Device_Platform_Set(RtrT_CDP_Neighbor *cdp_neighbor_ptr, const char *device_platform_str) noexcept;
RTR_API void Rtr_CDP_Neighbor_Device_Serial_Number_Set(RtrT_CDP_Neighbor *cdp_neighbor_ptr,
                                                       const char *device_serial_number_str) noexcept;
RTR_API void Rtr_CDP_Neighbor_Destroy(RtrT_CDP_Neighbor *cdp_neighbor_ptr) noexcept;
RTR_API RtrT_CDP_Neigbor_Detail_Instance_Info *Rtr_CDP_Neighbor_Detail_Instance_Create(void) noexcept;
RTR_API void Rtr_CDP_Neighbor_Detail_Instance_Destroy(RtrT_CDP_Neigbor_Detail_Instance_Info *detail_ptr) noexcept;
RTR_API void Rtr_CDP_Neighbor_Detail_Instance_Mem_Clear_Init(RtrT_CDP_Neigbor_Detail_Instance_Info *detail_ptr) noexcept;
/* The serial-number table (serial number -> device key in the general heap, owned). */
RTR_API PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get(void) noexcept;
RTR_API void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Destroy(PrgT_String_Hash_Table *htptr) noexcept;
/* The device imported in this run under a name as CDP reports it (exact, "_"-suffix fallback,
 * upper case, lower case), or NULL. */
RTR_API struct RtrT_Preparser_State *Rtr_CDP_Device_By_Name_Access(struct RtrT_State *state_ptr,
                                                                   const char *device_name_str) noexcept;
/* Pre-parse: attaches to a switch's state the state of a routing module that the switch reaches
 * through a VLAN interface (removed from the table). */
RTR_API void Rtr_CDP_Preparse_MSFC_Combine(PrgT_String_Hash_Table *preparse_htptr) noexcept;

} /* extern "C" */

struct RtrT_Preparser_State *rtr_CDP_device_with_subdomain_access(struct RtrT_State *state_ptr,
                                                                  const char *device_name_str) noexcept;
void rtr_CDP_neighbors_hash_table_free_proc(void *entry) noexcept;

/* Builds the CDP model-assistant specifications from the whole CDP-neighbour table, appends the
 * previous file's (may be NULL) and writes them as model-assistant file `file_name`. */
void rtr_CDP_neighbors_ia_file_create(struct RtrT_State *state_ptr, const char *file_name,
                                      struct RtrT_Ma_File_State *previous_ptr) noexcept;
void rtr_CDP_local_device_link_specs_create(struct RtrT_State *state_ptr, struct RtrT_Ma_File_State *file_state_ptr,
                                            RtrT_CDP_Neighbors_Hash_Table_Entry *entry_ptr) noexcept;
void rtr_CDP_msfc_preparse_combine(PrgT_String_Hash_Table *preparse_htptr,
                                   RtrT_CDP_Neighbors_Hash_Table_Entry *entry_ptr) noexcept;
/* 1 when a link equal to `link_ptr` was inferred from CDP (in any run since the list was last
 * destroyed); the list holds its own copies. */
int32_t rtr_CDP_neighbors_link_inferred(const struct DciT_Ma_Link *link_ptr) noexcept;
int32_t rtr_CDP_neighbors_inferred_links_count(void) noexcept;
void rtr_CDP_neighbors_inferred_links_destroy(void) noexcept;

/* The run driver's step after the device loop: when a CDP-neighbour table exists, writes the
 * CDP model-assistant file "<project>-<scenario>-cdp_neighbors" (carrying the previous file's
 * specifications in an incremental run), puts its name at the head of the run's model-assistant
 * list, merges it into the model-assistant cache (or builds the cache), names it in the summary,
 * then destroys the CDP-neighbour table and clears its pointer. 1 when a file was written. */
int32_t rtr_network_cdp_ma_file_write(struct RtrT_State *state_ptr) noexcept;

#endif
