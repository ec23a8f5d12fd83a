/* Device interface structures: interface-row records, the four-list snapshot and the
 * layer-2 mapping record of a device interface. */
#include "core/rtr_device_intf.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_handle_guard.h"
#include "core/rtr_list.h"
#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

/* The snapshot member that holds lists of the type; NULL for an unknown type. */
PrgT_List **rtr_device_intf_struct_slot(RtrT_Device_Intf_Struct *s, int list_type) noexcept {
    // A NULL snapshot has no slot, which lets the list functions below accept NULL without a check
    // of their own.
    if (!s) return nullptr;
    switch (list_type) {
    case RTRC_DEVICE_INTF_LIST_L3:
        return &s->l3_intf_list;
    case RTRC_DEVICE_INTF_LIST_SWITCH_PORT:
        return &s->switch_port_list;
    case RTRC_DEVICE_INTF_LIST_OTHER:
        return &s->other_list;
    case RTRC_DEVICE_INTF_LIST_ATM_PORT:
        return &s->atm_port_list;
    default:
        return nullptr;
    }
}

// These paths serve both loading and export, so a table is written back to the same place it was
// read from.
constexpr const char *kL3TablePath = "IP Routing Parameters.Interface Information";
constexpr const char *kSwitchPortPath = "Switch Port Configuration";
constexpr const char *kAtmPortPath = "ATM Parameters.Per-Port Configuration";
constexpr int32_t kRowKind = 31; // rows of a compound attribute

/* The protocol interface tables whose rows are renamed with the layer-3 rows, in order. */
constexpr const char *kProtocolTablePaths[] = {
    "EIGRP Parameters.Interface Information",      "IGRP Parameters.Interface Information",
    "OSPF Parameters.Interface Information",       "RIP Parameters.Interface Information",
    "IS-IS Parameters.Interface Information",      "RSVP Protocol Parameters.Interface Information",
    "LDP Parameters.Interface Information",        "MPLS Parameters.Interface Information",
    "Firewall Parameters.Interface Configuration",
};

// The index is the row's position in the table. Records keep it, and export uses it to find the
// same row again.
EtsT_Obj_Handle rtr_device_intf_row(EtsT_Obj_Handle table, int32_t index) noexcept {
    EtsT_Obj_Handle row;
    return Ets_Topo_Child_Get(&row, table, kRowKind, index);
}

/* The row's "Name" into buf ("" when the row has none). */
void rtr_device_intf_row_name(EtsT_Obj_Handle row, char (&buf)[ETSC_ATTR_TEXT_MAX + 1]) noexcept {
    // Cleared before the read and again if it fails, so a row without a name can't show the name
    // of the row read before it into the same buffer.
    buf[0] = '\0';
    if (!Ets_Obj_Attr_Get(row, "Name", buf)) buf[0] = '\0';
}

// A row whose status can't be read counts as 0, and nonzero values become 1.
VosT_Boolean rtr_device_intf_row_status(EtsT_Obj_Handle row) noexcept {
    int32_t status = 0;
    if (!Ets_Obj_Attr_Get(row, "Status", &status)) status = 0;
    return status != 0 ? 1 : 0;
}

/* The address value of the row's "Address" and "Subnet Mask" texts; NULL when either is no
 * dotted address (a symbol such as "Auto Assigned" or "No IP Address"), so that an export does
 * not overwrite such a row with 0.0.0.0. */
PrgT_Ip_Address *rtr_device_intf_row_address(EtsT_Obj_Handle row) noexcept {
    char addr_text[ETSC_ATTR_TEXT_MAX + 1] = "";
    char mask_text[ETSC_ATTR_TEXT_MAX + 1] = "";
    PrgT_Ip_Address addr{}, mask{};
    // Both texts must be readable and both must parse before anything is allocated, so the early
    // returns have nothing to free.
    if (!Ets_Obj_Attr_Get(row, "Address", addr_text) || !Ets_Obj_Attr_Get(row, "Subnet Mask", mask_text)) return nullptr;
    if (!prg_ip_address_parse(addr_text, &addr) || !prg_ip_address_parse(mask_text, &mask)) return nullptr;
    // The block goes into the record's intf_addr_ptr and is released by Rtr_Device_Intf_Destroy,
    // so it has to come from prg_mem_alloc.
    auto *value = static_cast<PrgT_Ip_Address *>(prg_mem_alloc(sizeof(PrgT_Ip_Address)));
    if (!value) return nullptr;
    value->value = addr.value;
    value->mask = mask.value;
    return value;
}

/* Switch and ATM port rows named 'P' and a digit ("P1") are passed over. */
bool rtr_device_intf_port_passed_over(const char *name) noexcept { return name[0] == 'P' && name[1] >= '0' && name[1] <= '9'; }

/* Appends the name and status of every row of the port table at `path` to the list. */
void rtr_device_intf_struct_load_ports(RtrT_Device_Intf_Struct *s, EtsT_Obj_Handle node, const char *path,
                                       int list_type) noexcept {
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get_Compound(node, path, table.out()) != 1) return;
    const int32_t count = Ets_Topo_Child_Count_Get(table.get(), kRowKind);
    // The list is made only when the table has rows, so an empty table leaves the snapshot's slot
    // as it was. With a count of 0 the loop doesn't run and the NULL list is not used.
    PrgT_List *list = count > 0 ? Rtr_Device_Intf_Struct_List_Get(s, list_type) : nullptr;
    char name[ETSC_ATTR_TEXT_MAX + 1];
    for (int32_t i = 0; i < count; ++i) {
        EtsT_Obj_Handle row = rtr_device_intf_row(table.get(), i);
        rtr_device_intf_row_name(row, name);
        // The row counter still advances for a row passed over, so record indexes can have gaps.
        // With rows "P0" and "Gi0/1" the list gets one record, and its index is 1, not 0.
        if (rtr_device_intf_port_passed_over(name)) continue;
        RtrT_Device_Intf *intf = Rtr_Device_Intf_Create(i);
        if (!intf) continue; /* out of memory: the row is passed over */
        Rtr_Device_Intf_Set_Name(intf, name);
        intf->status = rtr_device_intf_row_status(row);
        prg_list_insert(list, intf, PRGC_LISTPOS_TAIL);
    }
}

/* Writes the names of the list's elements into the rows at their indexes, calling `also` for
 * each named element after its row is written; then sets the table back on the node. */
template <typename AlsoFn>
void rtr_device_intf_struct_export_rows(EtsT_Obj_Handle node, const char *path, PrgT_List *list, bool with_address,
                                        AlsoFn also) noexcept {
    rtr_handle_guard table;
    // A NULL list means nothing was loaded for this table, and the node is then left untouched.
    if (!list || Ets_Obj_Attr_Get_Compound(node, path, table.out()) != 1) return;
    char addr_text[16], mask_text[16];
    for (RtrT_Device_Intf *intf : rtr_list_of<RtrT_Device_Intf>(list)) {
        if (!intf) continue;
        // The row is found by the index stored at load time, not by the element's place in the
        // list, because loading skips rows. Rows must therefore not be inserted, removed or
        // reordered between load and export, or names land on the wrong interfaces.
        EtsT_Obj_Handle row = rtr_device_intf_row(table.get(), intf->index);
        if (intf->intf_name) Ets_Obj_Attr_Set(row, "Name", static_cast<const char *>(intf->intf_name));
        if (with_address && intf->intf_addr_ptr) {
            Ets_Obj_Attr_Set(row, "Address",
                             static_cast<const char *>(prg_ip_address_format(intf->intf_addr_ptr->value, addr_text)));
            Ets_Obj_Attr_Set(row, "Subnet Mask",
                             static_cast<const char *>(prg_ip_address_format(intf->intf_addr_ptr->mask, mask_text)));
        }
        // This runs for elements without a name too, so a callback has to check intf_name itself,
        // as rtr_device_intf_struct_set_l3_assign does.
        also(intf);
    }
    Ets_Obj_Attr_Set(node, path, table.get());
}

/* A link of the node and its two end objects, kept while the node is reset. */
struct RtrT_Node_Reset_Link {
    EtsT_Obj_Handle link;
    EtsT_Obj_Handle end_a;
    EtsT_Obj_Handle end_b;
};

} // namespace

extern "C" {

RtrT_Device_Intf *Rtr_Device_Intf_Create(int index) noexcept {
    FIN("Rtr_Device_Intf_Create (index)");
    // Only the index is set below. The other members rely on the block arriving zeroed:
    // Rtr_Device_Intf_Set_Name frees the old name even on a new record.
    auto *intf = static_cast<RtrT_Device_Intf *>(prg_mem_alloc(sizeof(RtrT_Device_Intf)));
    if (!intf) return nullptr;
    intf->index = index;
    return intf;
}

void Rtr_Device_Intf_Destroy(RtrT_Device_Intf *intf) noexcept {
    FIN("Rtr_Device_Intf_Destroy (intf)");
    if (!intf) return;
    // The record owns its name and address, so neither pointer may be shared with another record
    // or kept by a caller after this.
    prg_mem_free(intf->intf_name);
    prg_mem_free(intf->intf_addr_ptr);
    prg_mem_free(intf);
}

void Rtr_Device_Intf_Set_Name(RtrT_Device_Intf *intf, const char *intf_name) noexcept {
    FIN("Rtr_Device_Intf_Set_Name (intf, intf_name)");
    if (!intf || !intf_name) return;
    // The copy is made before the old name is freed, so passing the record's own name is harmless.
    // A NULL name returns earlier and keeps the old one.
    char *copy = prg_string_copy(intf_name);
    prg_mem_free(intf->intf_name);
    intf->intf_name = copy;
}

char *Rtr_Device_Intf_Get_Name(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Name (intf_ptr)");
    // This is the record's own text, not a copy: it is valid until the name is set again or the
    // record is destroyed.
    return intf_ptr ? intf_ptr->intf_name : nullptr;
}

void Rtr_Device_Intf_Set_Status(RtrT_Device_Intf *intf, VosT_Boolean status) noexcept {
    FIN("Rtr_Device_Intf_Set_Status (intf, status)");
    // The value is stored as given, whereas loading reduces it to 0 or 1.
    if (intf) intf->status = status;
}

VosT_Boolean Rtr_Device_Intf_Get_Status(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Status (intf_ptr)");
    return intf_ptr ? intf_ptr->status : 0;
}

void Rtr_Device_Intf_Set_Address(RtrT_Device_Intf *intf_ptr, PrgT_Ip_Address *intf_addr_ptr) noexcept {
    FIN("Rtr_Device_Intf_Set_Address (intf_ptr, intf_addr_ptr)");
    // The record takes ownership of the address. Setting the same pointer again must return here,
    // or the free below would release the block being kept. NULL is ignored, so this call can't
    // clear an address.
    if (!intf_ptr || !intf_addr_ptr || intf_ptr->intf_addr_ptr == intf_addr_ptr) return;
    prg_mem_free(intf_ptr->intf_addr_ptr); // the record owns its address: a replaced one would leak
    intf_ptr->intf_addr_ptr = intf_addr_ptr;
}

PrgT_Ip_Address *Rtr_Device_Intf_Get_Address(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Address (intf_ptr)");
    return intf_ptr ? intf_ptr->intf_addr_ptr : nullptr;
}

int Rtr_Device_Intf_Get_Index(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Index (intf_ptr)");
    // Row indexes start at 0, so -1 can't be mistaken for a row.
    return intf_ptr ? intf_ptr->index : -1;
}

RtrT_Device_Intf_Struct *Rtr_Device_Intf_Struct_Create(void) noexcept {
    FIN("Rtr_Device_Intf_Struct_Create ()");
    // The four list pointers must start as NULL, since Rtr_Device_Intf_Struct_List_Get creates a
    // list only when its slot is NULL.
    return static_cast<RtrT_Device_Intf_Struct *>(prg_mem_alloc(sizeof(RtrT_Device_Intf_Struct)));
}

void Rtr_Device_Intf_Struct_Destroy(RtrT_Device_Intf_Struct *intf_struct) noexcept {
    FIN("Rtr_Device_Intf_Struct_Destroy (intf_struct)");
    if (!intf_struct) return;
    // Lists are made on demand, so some of these pointers are usually NULL, and the list destroy
    // function has to keep accepting that.
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->l3_intf_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->switch_port_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->other_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->atm_port_list);
    prg_mem_free(intf_struct);
}

void Rtr_Device_Intf_Struct_List_Destroy(PrgT_List *intf_lptr) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Destroy (intf_lptr)");
    // Releases the records along with the list, so record pointers taken from it end here too.
    rtr_list_destroy_with<RtrT_Device_Intf>(intf_lptr, Rtr_Device_Intf_Destroy);
}

PrgT_List *Rtr_Device_Intf_Struct_List_Access(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Access (intf_struct, list_type)");
    PrgT_List **slot = rtr_device_intf_struct_slot(intf_struct, list_type);
    // Returns NULL for a list not made yet and does not create it. Use
    // Rtr_Device_Intf_Struct_List_Get when records are to be added.
    return slot ? *slot : nullptr;
}

PrgT_List *Rtr_Device_Intf_Struct_List_Get(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Get (intf_struct, list_type)");
    PrgT_List **slot = rtr_device_intf_struct_slot(intf_struct, list_type);
    if (!slot) return nullptr;
    // The new list is stored in the snapshot, which owns it, so the caller must not destroy it.
    if (!*slot) *slot = prg_list_create();
    return *slot;
}

void Rtr_Device_Intf_Struct_Load(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Device_Intf_Struct_Load (intf_struct, node_obj_h)");
    // Loading appends to whatever lists exist, so loading twice into one snapshot gives duplicate
    // records. The RTRC_DEVICE_INTF_LIST_OTHER list is not filled here.
    if (!intf_struct || Ets_Obj_Invalid(node_obj_h)) return;
    {
        // The inner block ends the guard's life before the two port tables are read.
        rtr_handle_guard table;
        if (Ets_Obj_Attr_Get_Compound(node_obj_h, kL3TablePath, table.out()) == 1) {
            const int32_t count = Ets_Topo_Child_Count_Get(table.get(), kRowKind);
            if (count > 0) rtr_device_intf_struct_load_l3(intf_struct, table.get(), count);
        }
    }
    rtr_device_intf_struct_load_ports(intf_struct, node_obj_h, kSwitchPortPath, RTRC_DEVICE_INTF_LIST_SWITCH_PORT);
    rtr_device_intf_struct_load_ports(intf_struct, node_obj_h, kAtmPortPath, RTRC_DEVICE_INTF_LIST_ATM_PORT);
}

void rtr_device_intf_struct_load_l3(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle table_obj_h, int row_count) noexcept {
    FIN("rtr_device_intf_struct_load_l3 (intf_struct, table_obj_h, row_count)");
    if (!intf_struct || row_count <= 0) return;
    PrgT_List *list = Rtr_Device_Intf_Struct_List_Get(intf_struct, RTRC_DEVICE_INTF_LIST_L3);
    char name[ETSC_ATTR_TEXT_MAX + 1];
    for (int32_t i = 0; i < row_count; ++i) {
        EtsT_Obj_Handle row = rtr_device_intf_row(table_obj_h, i);
        if (Ets_Obj_Invalid(row)) break; // fewer rows than the caller counted
        rtr_device_intf_row_name(row, name);
        // Rows whose name starts with "IF" in capitals are passed over: "IF0" is skipped, "if0" is
        // kept. As with ports, the remaining records keep their true row positions.
        if (std::strncmp(name, "IF", 2) == 0) continue;
        RtrT_Device_Intf *intf = Rtr_Device_Intf_Create(i);
        if (!intf) continue; /* out of memory: the row is passed over */
        Rtr_Device_Intf_Set_Name(intf, name);
        // Assigned directly because a new record has no earlier address to free. NULL stays when
        // the row holds a symbol, and export then leaves that row's address texts alone.
        intf->intf_addr_ptr = rtr_device_intf_row_address(row);
        intf->status = rtr_device_intf_row_status(row);
        prg_list_insert(list, intf, PRGC_LISTPOS_TAIL);
    }
}

void Rtr_Device_Intf_Struct_Export(RtrT_Device_Intf_Struct *intf_struct, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Device_Intf_Struct_Export (intf_struct, node_obj_h)");
    if (!intf_struct) return;
    // Without the layer-3 table there is nothing to match the protocol rows against, so those
    // tables are skipped as well. The ATM port and other lists are not exported.
    if (intf_struct->l3_intf_list && Ets_Obj_Attr_Exists(node_obj_h, kL3TablePath)) {
        PrgT_List *paths = rtr_device_intf_struct_export_desc_list();
        rtr_device_intf_struct_export_rows(
            node_obj_h, kL3TablePath, intf_struct->l3_intf_list, true,
            [&](RtrT_Device_Intf *intf) { rtr_device_intf_struct_set_l3_assign(node_obj_h, paths, intf); });
        // The list's elements are copies made for it, and the 1 releases them with the list.
        prg_list_destroy(paths, 1);
    }
    rtr_device_intf_struct_export_rows(node_obj_h, kSwitchPortPath, intf_struct->switch_port_list, false,
                                       [](RtrT_Device_Intf *) {});
}

void rtr_device_intf_struct_set_l3_assign(EtsT_Obj_Handle node_obj_h, PrgT_List *table_path_lptr,
                                          RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("rtr_device_intf_struct_set_l3_assign (node_obj_h, table_path_lptr, intf_ptr)");
    if (!intf_ptr || !intf_ptr->intf_name) return;
    char attr[ETSC_ATTR_TEXT_MAX + 64];
    for (const char *path : rtr_list_of<const char>(table_path_lptr)) {
        if (!path || !Ets_Obj_Attr_Exists(node_obj_h, path)) continue;
        // Protocol tables are addressed with the layer-3 row's index, so their rows must run
        // parallel to the layer-3 rows. Index 2 with the OSPF path gives "OSPF
        // Parameters.Interface Information[2].Name".
        const int n = std::snprintf(attr, sizeof attr, "%s[%d].Name", path, intf_ptr->index);
        // snprintf returns the length the full text needs, so a result of sizeof attr or more
        // means it was cut off, and a cut path must not be used to set an attribute.
        if (n < 0 || static_cast<size_t>(n) >= sizeof attr) continue; // a path too long to address
        Ets_Obj_Attr_Set(node_obj_h, attr, static_cast<const char *>(intf_ptr->intf_name));
    }
}

PrgT_List *rtr_device_intf_struct_export_desc_list(void) noexcept {
    FIN("rtr_device_intf_struct_export_desc_list ()");
    PrgT_List *list = prg_list_create();
    // The paths are copied because the caller destroys the list together with its elements, which
    // string constants would not survive.
    for (const char *path : kProtocolTablePaths) prg_list_insert(list, prg_string_copy(path), PRGC_LISTPOS_TAIL);
    return list;
}

void Rtr_Device_Dci_Tovisi_Node_Reset(EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Device_Dci_Tovisi_Node_Reset (node_obj_h)");
    char model[ETSC_ATTR_TEXT_MAX + 1] = "";
    // Without a model text there is nothing to restore, so the function leaves before it touches
    // any link.
    if (!Ets_Obj_Attr_Symbol_Get(node_obj_h, "model", model) || model[0] == '\0') return;
    constexpr int32_t kAssocOut = 3, kAssocIn = 4, kKindLink = 4, kKindNode = 2;
    PrgT_List *links = prg_list_create();
    Ets_Topo_Assoc_List_Get(node_obj_h, kAssocOut, kKindLink, links);
    // All link ends are recorded in a first pass, while the links are still installed.
    // Uninstalling starts only after that, because the ends are looked up through the links'
    // associations.
    PrgT_List *records = prg_list_create();
    for (EtsT_Obj_Handle *link : rtr_list_of<EtsT_Obj_Handle>(links)) {
        RtrT_Node_Reset_Link found{*link, {}, {}};
        Ets_Topo_Assoc_Get(&found.end_a, *link, kAssocOut, kKindNode, 0);
        Ets_Topo_Assoc_Get(&found.end_b, *link, kAssocOut, kKindNode, 1);
        // A directed link (a PVC) gives only its source going out: its destination comes in.
        if (Ets_Obj_Invalid(found.end_b)) Ets_Topo_Assoc_Get(&found.end_b, *link, kAssocIn, kKindNode, 0);
        // A link whose two ends are not both known could not be installed again: it stays as it is.
        if (Ets_Obj_Invalid(found.end_a) || Ets_Obj_Invalid(found.end_b)) continue;
        auto *rec = static_cast<RtrT_Node_Reset_Link *>(prg_mem_alloc(sizeof(RtrT_Node_Reset_Link)));
        // A link that can't be recorded is not uninstalled either, since only the recorded links
        // are taken out below.
        if (!rec) continue;
        *rec = found;
        prg_list_insert(records, rec, PRGC_LISTPOS_TAIL);
    }
    // The order from here on matters: links out, model changed, links back between their recorded
    // ends.
    for (RtrT_Node_Reset_Link *rec : rtr_list_of<RtrT_Node_Reset_Link>(records)) Ets_Obj_Uninstall(rec->link);
    // Going through "NONE" makes the second set a real change of value. The model text was saved
    // in a local buffer at the start, because this line overwrites the attribute.
    Ets_Obj_Attr_Set(node_obj_h, "model", "NONE");
    Ets_Obj_Attr_Set(node_obj_h, "model", static_cast<const char *>(model));
    // Each link goes back between its ends in the order the link query gave them.
    for (RtrT_Node_Reset_Link *rec : rtr_list_of<RtrT_Node_Reset_Link>(records))
        Ets_Obj_Install_Connect_No_Trx(rec->link, rec->end_a, rec->end_b);
    prg_list_destroy(records, 1);
    prg_list_destroy(links, 1);
}

RtrT_Device_Intf_L2_Map *Rtr_Device_Intf_L2_Map_Create(void) noexcept {
    FIN("Rtr_Device_Intf_L2_Map_Create ()");
    auto *map = static_cast<RtrT_Device_Intf_L2_Map *>(prg_mem_alloc(sizeof(RtrT_Device_Intf_L2_Map)));
    if (!map) return nullptr;
    // A new map starts with value 2, not 0. Its two blocks rely on zeroed memory, because the
    // destroy function frees both even if they were not set.
    map->value = 2;
    return map;
}

void Rtr_Device_Intf_L2_Map_Destroy(RtrT_Device_Intf_L2_Map *map_ptr) noexcept {
    FIN("Rtr_Device_Intf_L2_Map_Destroy (map_ptr)");
    if (!map_ptr) return;
    // The map owns both blocks, so they must come from prg_mem_alloc and not be shared between
    // maps.
    prg_mem_free(map_ptr->block1);
    prg_mem_free(map_ptr->block2);
    prg_mem_free(map_ptr);
}

} // extern "C"
