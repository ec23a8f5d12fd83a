/* Interface layer-2 mappings (frame-relay and ATM PVCs, VLANs, bridge groups) and the process-
 * wide PVC mapping table that the host's link and PVC inference services read. The table's
 * key format ("<router>\t<interface>", case-sensitive) and entry layout are fixed: the host
 * reads them. An interface's destroyer leaves its layer-2 mappings alone (the pre-parse state
 * takes them over and destroys them). */
#ifndef PELLARIN_RTR_LAYER2_H
#define PELLARIN_RTR_LAYER2_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;

/* Encapsulation codes of a layer-2 mappings record, naming the kind of its list elements. */
#define RTRC_LAYER2_ENCAP_NONE 0
#define RTRC_LAYER2_ENCAP_FRAME_RELAY 1  /* RtrT_Interface_Layer2_Mappings_FR_PVC */
#define RTRC_LAYER2_ENCAP_ATM 2          /* RtrT_Interface_Layer2_Mappings_ATM_PVC */
#define RTRC_LAYER2_ENCAP_VLAN 3         /* RtrT_Interface_Layer2_Mappings_VLAN */
#define RTRC_LAYER2_ENCAP_BRIDGE_GROUP 4 /* int32 bridge-group numbers in blocks */
#define RTRC_LAYER2_ENCAP_OTHER 5        /* plain blocks, released with the list */

/* Plugin and host contract for every struct below: field order and widths are fixed; append
 * new members at the end only. */

typedef struct RtrT_Interface_Layer2_Mappings {
    int32_t encapsulation; /* RTRC_LAYER2_ENCAP_*; 0 at creation */
    int32_t reserved;      /* padding */
    PrgT_List *list_lptr;  /* elements of the encapsulation's kind, owned; NULL at creation */
    int32_t native_vlan;   /* 1 when the first VLAN of the list is the native (untagged) one */
    int32_t reserved2;     /* padding */
} RtrT_Interface_Layer2_Mappings;

typedef struct RtrT_Interface_Layer2_Mappings_FR_PVC {
    uint32_t address;    /* IPv4 address value mapped over the PVC; 0 = none */
    int32_t dlci;        /* -1 = unset */
    char *map_class_str; /* owned: frame-relay map class applied to the PVC */
} RtrT_Interface_Layer2_Mappings_FR_PVC;

typedef struct RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract {
    int32_t category; /* 0 CBR, 1 ABR, 2-3 UBR, 4 rt-VBR, 5 nrt-VBR; -1 = unset */
    int32_t reserved; /* padding */
    double pcr;       /* peak cell rate; -1 = unset */
    double mcr;       /* minimum cell rate; -1 = unset */
    double scr;       /* sustainable cell rate; -1 = unset */
    double mbs;       /* maximum burst size; -1 = unset */
} RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract;

typedef struct RtrT_Interface_Layer2_Mappings_ATM_PVC {
    uint32_t address;                                              /* IPv4 address value mapped over the PVC; 0 = none */
    int32_t reserved;                                              /* padding */
    RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract *contract_ptr; /* owned */
} RtrT_Interface_Layer2_Mappings_ATM_PVC;

typedef struct RtrT_Interface_Layer2_Mappings_VLAN {
    int32_t vlan_number;
    int32_t tag_type; /* as the plugin gives it; not read by the library */
} RtrT_Interface_Layer2_Mappings_VLAN;

typedef struct RtrT_Interface_Layer2_PVC_Mapping_Entry_Address {
    uint32_t *address_ptr; /* owned block holding the IPv4 address value */
    int32_t broadcast;     /* nonzero: broadcasts are forwarded over the mapping */
    int32_t reserved;      /* padding */
} RtrT_Interface_Layer2_PVC_Mapping_Entry_Address;

typedef struct RtrT_Interface_Layer2_PVC_Mapping_Entry {
    char *key_str;           /* owned: router name, '\t', interface name */
    int32_t pvc_count;       /* PVCs configured on the interface */
    int32_t reserved;        /* padding */
    PrgT_List *address_lptr; /* RtrT_Interface_Layer2_PVC_Mapping_Entry_Address, owned, insertion order */
} RtrT_Interface_Layer2_PVC_Mapping_Entry;

/* ---- layer-2 mappings record ---- */
/* A new pooled record: encapsulation 0, no list, native VLAN 0. Never NULL. */
RTR_API RtrT_Interface_Layer2_Mappings *Rtr_Interface_Layer2_Mappings_Create(void) noexcept;
/* Releases the list by the encapsulation, then the record. NULL is ignored. */
RTR_API void Rtr_Interface_Layer2_Mappings_Destroy(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept;
/* The encapsulation code; 0 for NULL. */
RTR_API int Rtr_Interface_Layer2_Mappings_Encapsulation_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept;
/* Stores the code as given; an existing list is neither converted nor released. */
RTR_API void Rtr_Interface_Layer2_Mappings_Encapsulation_Set(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                             int layer2_encapsulation_type) noexcept;
/* Native VLAN 1 when the encapsulation is VLAN; otherwise nothing. */
RTR_API void Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept;
/* Appends a VLAN (record of encapsulation 0 or VLAN only). */
RTR_API void Rtr_Interface_Layer2_Mappings_VLAN_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr, int VLAN_number,
                                                    int tag_type) noexcept;
/* The first VLAN number; -1 without list or elements. The encapsulation is not examined. */
RTR_API int Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept;
/* Writes the VLAN numbers, ", "-separated, into VLAN_ids_buf; "" without elements. At most
 * RTRC_LAYER2_VLAN_IDS_BUF_SIZE - 1 characters are written: a longer text ends at the last
 * whole number that fits. */
#define RTRC_LAYER2_VLAN_IDS_BUF_SIZE 1024
RTR_API void Rtr_Interface_Layer2_Mappings_VLAN_Identifiers_As_String_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                                          char *VLAN_ids_buf) noexcept;
/* Appends a bridge-group number (record of encapsulation 0 or bridge group only). */
RTR_API void Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                            int bridge_group_id) noexcept;
/* The first bridge-group number; -1 without list or elements. */
RTR_API int Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept;
/* A new pooled ATM PVC: address 0, no contract. */
RTR_API RtrT_Interface_Layer2_Mappings_ATM_PVC *Rtr_Interface_Layer2_Mappings_ATM_PVC_Create(void) noexcept;
/* A new contract (plain allocation): category -1, rates -1.0. */
RTR_API RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract *Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create(void) noexcept;
/* Appends the PVC, which the record takes over; on a record of another encapsulation nothing
 * happens and the PVC stays the caller's. */
RTR_API void Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                       RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc_ptr) noexcept;
/* A new pooled frame-relay PVC: address 0, DLCI -1, no map class. */
RTR_API RtrT_Interface_Layer2_Mappings_FR_PVC *Rtr_Interface_Layer2_Mappings_FR_PVC_Create(void) noexcept;
/* As the ATM add, for frame-relay PVCs. */
RTR_API void Rtr_Interface_Layer2_Mappings_FR_PVC_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                      RtrT_Interface_Layer2_Mappings_FR_PVC *pvc_ptr) noexcept;
/* A new list of copies of the interface's frame-relay PVCs in reverse order, or NULL. The copies
 * refer to the PVCs' map-class texts without owning them; free with prg_list_destroy(list, 1). */
RTR_API PrgT_List *Rtr_Interface_Layer2_Mappings_FR_PVC_Get(RtrT_Interface *intf_ptr) noexcept;
/* A new list of int32 DLCI blocks in reverse PVC order, or NULL; free with prg_list_destroy(list, 1). */
RTR_API PrgT_List *Rtr_Interface_Layer2_Mappings_FR_PVC_DLCI_Get(RtrT_Interface *intf_ptr) noexcept;

/* ---- PVC mapping table ---- */
/* The process-wide table, created (sizes 1024 and 64) on first use. */
RTR_API PrgT_String_Hash_Table *Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get(void) noexcept;
/* The process-wide table, or NULL. */
RTR_API PrgT_String_Hash_Table *Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(void) noexcept;
/* Replaces the process-wide pointer; the table it held is not released. */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(PrgT_String_Hash_Table *hash_table_ptr) noexcept;
/* Frees the table and every entry. The process-wide pointer is not changed. NULL is ignored. */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(PrgT_String_Hash_Table *hash_table_ptr) noexcept;
/* A new pooled entry: no key, PVC count 0, empty address list. */
RTR_API RtrT_Interface_Layer2_PVC_Mapping_Entry *Rtr_Interface_Layer2_PVC_Mapping_Entry_Create(void) noexcept;
/* Stores a copy of the key (kept when equal). */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_ptr,
                                                            const char *key_str) noexcept;
/* Frees the key, the addresses with their values, the list and the entry. NULL is ignored. */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy(RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_ptr) noexcept;
/* The entry of router/interface (exact, case-sensitive key), or NULL; never creates. */
RTR_API RtrT_Interface_Layer2_PVC_Mapping_Entry *
Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(PrgT_String_Hash_Table *hash_table_ptr, const char *router_name_str,
                                              const char *intf_name_str) noexcept;
/* The entry of router/interface, created and inserted when missing. NULL for NULL arguments. */
RTR_API RtrT_Interface_Layer2_PVC_Mapping_Entry *
Rtr_Interface_Layer2_PVC_Mapping_Entry_Get(PrgT_String_Hash_Table *hash_table_ptr, const char *router_name_str,
                                           const char *intf_name_str) noexcept;
/* A new address record (plain allocation): no value, broadcast 0. */
RTR_API RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *Rtr_Interface_Layer2_PVC_Mapping_Entry_Address_Create(void) noexcept;
/* Gets or creates the entry and appends the address with its broadcast flag (duplicates kept). */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(PrgT_String_Hash_Table *hash_table_ptr,
                                                                   const char *router_name_str, const char *intf_name_str,
                                                                   uint32_t ip_address, uint32_t broadcast) noexcept;
/* Gets or creates the entry and adds 1 to its PVC count. */
RTR_API void Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(PrgT_String_Hash_Table *hash_table_ptr,
                                                                   const char *router_name_str,
                                                                   const char *intf_name_str) noexcept;

#ifdef __cplusplus
}
#include <cstddef>
static_assert(sizeof(RtrT_Interface_Layer2_Mappings) == 24, "plugin contract");
static_assert(offsetof(RtrT_Interface_Layer2_Mappings, native_vlan) == 16, "plugin contract");
static_assert(sizeof(RtrT_Interface_Layer2_Mappings_FR_PVC) == 16, "plugin contract");
static_assert(offsetof(RtrT_Interface_Layer2_Mappings_FR_PVC, dlci) == 4, "plugin contract");
static_assert(sizeof(RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract) == 40, "plugin contract");
static_assert(sizeof(RtrT_Interface_Layer2_Mappings_ATM_PVC) == 16, "plugin contract");
static_assert(sizeof(RtrT_Interface_Layer2_Mappings_VLAN) == 8, "plugin contract");
static_assert(sizeof(RtrT_Interface_Layer2_PVC_Mapping_Entry_Address) == 16, "host contract");
static_assert(offsetof(RtrT_Interface_Layer2_PVC_Mapping_Entry, pvc_count) == 8, "host contract");
static_assert(offsetof(RtrT_Interface_Layer2_PVC_Mapping_Entry, address_lptr) == 16, "host contract");
static_assert(sizeof(RtrT_Interface_Layer2_PVC_Mapping_Entry) == 24, "host contract");
#endif

#endif
