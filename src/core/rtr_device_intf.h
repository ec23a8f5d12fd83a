/* Device interface structures: a snapshot of a model node's interface rows (row positions,
 * names, addresses and status) in four typed lists, and the layer-2 mapping record of a device
 * interface. Records come from the host's plain allocator; each list owns its elements. */
#ifndef PELLARIN_RTR_DEVICE_INTF_H
#define PELLARIN_RTR_DEVICE_INTF_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "prg.h"
#include "prg_ip.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Snapshot list types. */
#define RTRC_DEVICE_INTF_LIST_L3 0          /* "IP Routing Parameters.Interface Information" */
#define RTRC_DEVICE_INTF_LIST_SWITCH_PORT 1 /* "Switch Port Configuration" */
#define RTRC_DEVICE_INTF_LIST_OTHER 2       /* filled by callers only */
#define RTRC_DEVICE_INTF_LIST_ATM_PORT 3    /* "ATM Parameters.Per-Port Configuration" */

/* Plugin contract for every struct below: field order and widths are fixed; append new
 * members at the end only. */

typedef struct RtrT_Device_Intf {
    int32_t index;                  /* row position in the table it was read from */
    int32_t reserved;               /* padding */
    char *intf_name;                /* owned */
    VosT_Boolean status;            /* 1 for a nonzero "Status" */
    int32_t reserved2;              /* padding */
    PrgT_Ip_Address *intf_addr_ptr; /* owned */
    void *reserved_ptr1;            /* not used by the library */
    void *reserved_ptr2;            /* not used by the library */
} RtrT_Device_Intf;

typedef struct RtrT_Device_Intf_Struct {
    PrgT_List *l3_intf_list;     /* RtrT_Device_Intf, owned */
    PrgT_List *switch_port_list; /* RtrT_Device_Intf, owned */
    PrgT_List *other_list;       /* RtrT_Device_Intf, owned */
    PrgT_List *atm_port_list;    /* RtrT_Device_Intf, owned */
} RtrT_Device_Intf_Struct;

typedef struct RtrT_Device_Intf_L2_Map {
    void *block1;  /* owned */
    void *block2;  /* owned */
    int32_t value; /* 2 at creation */
    int32_t reserved;
} RtrT_Device_Intf_L2_Map;

/* A new row record with the given index, everything else NULL or 0. Never NULL. */
RTR_API RtrT_Device_Intf *Rtr_Device_Intf_Create(int index) noexcept;
/* Releases the name, the address and the record; NULL is ignored. */
RTR_API void Rtr_Device_Intf_Destroy(RtrT_Device_Intf *intf) noexcept;
/* Stores a copy of the name; a NULL record or name changes nothing. */
RTR_API void Rtr_Device_Intf_Set_Name(RtrT_Device_Intf *intf, const char *intf_name) noexcept;
/* The name (not a copy); NULL for NULL. */
RTR_API char *Rtr_Device_Intf_Get_Name(RtrT_Device_Intf *intf_ptr) noexcept;
RTR_API void Rtr_Device_Intf_Set_Status(RtrT_Device_Intf *intf, VosT_Boolean status) noexcept;
/* The status; 0 for NULL. */
RTR_API VosT_Boolean Rtr_Device_Intf_Get_Status(RtrT_Device_Intf *intf_ptr) noexcept;
/* Stores the address, which the record owns from then on (an address held before is released);
 * a NULL record or address changes nothing. */
RTR_API void Rtr_Device_Intf_Set_Address(RtrT_Device_Intf *intf_ptr, PrgT_Ip_Address *intf_addr_ptr) noexcept;
/* The address (not a copy); NULL for NULL. */
RTR_API PrgT_Ip_Address *Rtr_Device_Intf_Get_Address(RtrT_Device_Intf *intf_ptr) noexcept;
/* The index; -1 for NULL. */
RTR_API int Rtr_Device_Intf_Get_Index(RtrT_Device_Intf *intf_ptr) noexcept;

/* An empty snapshot. Never NULL. */
RTR_API RtrT_Device_Intf_Struct *Rtr_Device_Intf_Struct_Create(void) noexcept;
/* Destroys the four lists that exist with their rows, then the snapshot; NULL is ignored. */
RTR_API void Rtr_Device_Intf_Struct_Destroy(RtrT_Device_Intf_Struct *intf_struct) noexcept;
/* Destroys every row of the list, then the list; NULL is ignored. */
RTR_API void Rtr_Device_Intf_Struct_List_Destroy(PrgT_List *intf_lptr) noexcept;
/* The list of a type (0..3), or NULL when the snapshot is NULL, the type unknown or the list
 * not made yet. */
RTR_API PrgT_List *Rtr_Device_Intf_Struct_List_Access(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept;
/* The list of a type, made empty when missing; NULL for a NULL snapshot or a type outside 0..3. */
RTR_API PrgT_List *Rtr_Device_Intf_Struct_List_Get(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept;

/* Fills the snapshot from the node's "IP Routing Parameters.Interface Information" (list 0;
 * rows named "IF..." are passed over), "Switch Port Configuration" (list 1) and "ATM
 * Parameters.Per-Port Configuration" (list 3; in both, names of 'P' and a digit are passed
 * over). Rows are appended; an index is the row's position in its table. A NULL snapshot or an
 * invalid node changes nothing. */
RTR_API void Rtr_Device_Intf_Struct_Load(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle node_obj_h) noexcept;
/* The layer-3 part of the load: rows 0..row_count-1 of a fetched interface table into list 0. */
RTR_API void rtr_device_intf_struct_load_l3(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle table_obj_h,
                                            int row_count) noexcept;
/* Writes the names (and addresses) of list 0 back into the rows of the node's layer-3 interface
 * table at the elements' indexes, renaming the same rows of the protocol interface tables, and
 * the names of list 1 into "Switch Port Configuration". NULL snapshot: nothing. */
RTR_API void Rtr_Device_Intf_Struct_Export(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle node_obj_h) noexcept;
/* Sets "<path>[<index>].Name" to the element's name for every path of the list the node has. */
RTR_API void rtr_device_intf_struct_set_l3_assign(EtsT_Obj_Handle node_obj_h, PrgT_List *table_path_lptr,
                                                  RtrT_Device_Intf *intf_ptr) noexcept;
/* A new list of copies of the nine protocol interface table paths renamed on export; release
 * with prg_list_destroy(list, 1). */
RTR_API PrgT_List *rtr_device_intf_struct_export_desc_list(void) noexcept;

/* Resets the node's attributes to its model's defaults (the model is set to "NONE" and back),
 * keeping its links: they are uninstalled first and installed again afterwards. */
RTR_API void Rtr_Device_Dci_Tovisi_Node_Reset(EtsT_Obj_Handle node_obj_h) noexcept;

/* A new mapping: two NULL blocks, value 2. Never NULL. */
RTR_API RtrT_Device_Intf_L2_Map *Rtr_Device_Intf_L2_Map_Create(void) noexcept;
/* Releases the two blocks and the record; NULL is ignored. */
RTR_API void Rtr_Device_Intf_L2_Map_Destroy(RtrT_Device_Intf_L2_Map *map_ptr) noexcept;

#ifdef __cplusplus
}
#include <cstddef>
static_assert(offsetof(RtrT_Device_Intf, intf_name) == 8, "plugin contract");
static_assert(offsetof(RtrT_Device_Intf, intf_addr_ptr) == 24, "plugin contract");
static_assert(sizeof(RtrT_Device_Intf) == 48, "plugin contract");
static_assert(sizeof(RtrT_Device_Intf_Struct) == 32, "plugin contract");
static_assert(sizeof(RtrT_Device_Intf_L2_Map) == 24, "plugin contract");
#endif

#endif
