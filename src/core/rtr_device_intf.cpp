// Device interface structures: interface-row records, the four-list snapshot and the
// layer-2 mapping record of a device interface.
#include "core/rtr_device_intf.h"

#include "core/rtr_list.h"
#include "vos.h"

namespace {

/* The snapshot member that holds lists of the type; NULL for an unknown type. */
PrgT_List **rtr_device_intf_struct_slot(RtrT_Device_Intf_Struct *s, int list_type) noexcept {
    if (!s) return nullptr;
    switch (list_type) {
    case RTRC_DEVICE_INTF_LIST_L3: return &s->l3_intf_list;
    case RTRC_DEVICE_INTF_LIST_SWITCH_PORT: return &s->switch_port_list;
    case RTRC_DEVICE_INTF_LIST_OTHER: return &s->other_list;
    case RTRC_DEVICE_INTF_LIST_ATM_PORT: return &s->atm_port_list;
    default: return nullptr;
    }
}

} // namespace

extern "C" {

RtrT_Device_Intf *Rtr_Device_Intf_Create(int index) noexcept {
    FIN("Rtr_Device_Intf_Create (index)");
    auto *intf = static_cast<RtrT_Device_Intf *>(prg_mem_alloc(sizeof(RtrT_Device_Intf)));
    intf->index = index;
    return intf;
}

void Rtr_Device_Intf_Destroy(RtrT_Device_Intf *intf) noexcept {
    FIN("Rtr_Device_Intf_Destroy (intf)");
    if (!intf) return;
    prg_mem_free(intf->intf_name);
    prg_mem_free(intf->intf_addr_ptr);
    prg_mem_free(intf);
}

void Rtr_Device_Intf_Set_Name(RtrT_Device_Intf *intf, const char *intf_name) noexcept {
    FIN("Rtr_Device_Intf_Set_Name (intf, intf_name)");
    if (!intf || !intf_name) return;
    char *copy = prg_string_copy(intf_name);
    prg_mem_free(intf->intf_name);
    intf->intf_name = copy;
}

char *Rtr_Device_Intf_Get_Name(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Name (intf_ptr)");
    return intf_ptr ? intf_ptr->intf_name : nullptr;
}

void Rtr_Device_Intf_Set_Status(RtrT_Device_Intf *intf, VosT_Boolean status) noexcept {
    FIN("Rtr_Device_Intf_Set_Status (intf, status)");
    if (intf) intf->status = status;
}

VosT_Boolean Rtr_Device_Intf_Get_Status(RtrT_Device_Intf *intf_ptr) noexcept {
    FIN("Rtr_Device_Intf_Get_Status (intf_ptr)");
    return intf_ptr ? intf_ptr->status : 0;
}

void Rtr_Device_Intf_Set_Address(RtrT_Device_Intf *intf_ptr, PrgT_Ip_Address *intf_addr_ptr) noexcept {
    FIN("Rtr_Device_Intf_Set_Address (intf_ptr, intf_addr_ptr)");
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
    return intf_ptr ? intf_ptr->index : -1;
}

RtrT_Device_Intf_Struct *Rtr_Device_Intf_Struct_Create(void) noexcept {
    FIN("Rtr_Device_Intf_Struct_Create ()");
    return static_cast<RtrT_Device_Intf_Struct *>(prg_mem_alloc(sizeof(RtrT_Device_Intf_Struct)));
}

void Rtr_Device_Intf_Struct_Destroy(RtrT_Device_Intf_Struct *intf_struct) noexcept {
    FIN("Rtr_Device_Intf_Struct_Destroy (intf_struct)");
    if (!intf_struct) return;
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->l3_intf_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->switch_port_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->other_list);
    Rtr_Device_Intf_Struct_List_Destroy(intf_struct->atm_port_list);
    prg_mem_free(intf_struct);
}

void Rtr_Device_Intf_Struct_List_Destroy(PrgT_List *intf_lptr) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Destroy (intf_lptr)");
    rtr_list_destroy_with<RtrT_Device_Intf>(intf_lptr, Rtr_Device_Intf_Destroy);
}

PrgT_List *Rtr_Device_Intf_Struct_List_Access(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Access (intf_struct, list_type)");
    PrgT_List **slot = rtr_device_intf_struct_slot(intf_struct, list_type);
    return slot ? *slot : nullptr;
}

PrgT_List *Rtr_Device_Intf_Struct_List_Get(RtrT_Device_Intf_Struct *intf_struct, int list_type) noexcept {
    FIN("Rtr_Device_Intf_Struct_List_Get (intf_struct, list_type)");
    PrgT_List **slot = rtr_device_intf_struct_slot(intf_struct, list_type);
    if (!slot) return nullptr;
    if (!*slot) *slot = prg_list_create();
    return *slot;
}

RtrT_Device_Intf_L2_Map *Rtr_Device_Intf_L2_Map_Create(void) noexcept {
    FIN("Rtr_Device_Intf_L2_Map_Create ()");
    auto *map = static_cast<RtrT_Device_Intf_L2_Map *>(prg_mem_alloc(sizeof(RtrT_Device_Intf_L2_Map)));
    map->value = 2;
    return map;
}

void Rtr_Device_Intf_L2_Map_Destroy(RtrT_Device_Intf_L2_Map *map_ptr) noexcept {
    FIN("Rtr_Device_Intf_L2_Map_Destroy (map_ptr)");
    if (!map_ptr) return;
    prg_mem_free(map_ptr->block1);
    prg_mem_free(map_ptr->block2);
    prg_mem_free(map_ptr);
}

} // extern "C"
