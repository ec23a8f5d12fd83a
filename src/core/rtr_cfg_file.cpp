/* Configuration-file information, frame-relay map classes, fate-sharing groups and
 * class-based bandwidth entries. */
#include "core/rtr_cfg_file.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

/* Type names by code; none is a prefix of another, so a prefix match finds the right type. */
const char *rtr_cfg_file_info_type_name(int info_type) noexcept {
    switch (info_type) {
    case RTRC_CONFIG_INFO_CONFIGURATION:
        return "Configuration";
    case RTRC_CONFIG_INFO_CISCOWORKS:
        return "CiscoWorks";
    case RTRC_CONFIG_INFO_CDP:
        return "CDP";
    case RTRC_CONFIG_INFO_IP_ROUTE:
        return "IP Route";
    case RTRC_CONFIG_INFO_ARP:
        return "ARP";
    case RTRC_CONFIG_INFO_VERSION:
        return "Version";
    case RTRC_CONFIG_INFO_VLAN:
        return "VLAN";
    case RTRC_CONFIG_INFO_REDUNDANCY:
        return "Redundancy";
    default:
        return nullptr;
    }
}

void rtr_fate_sharing_address_destroy(RtrT_Fate_Sharing_Address *addr) noexcept {
    if (!addr) return;
    prg_mem_free(addr->from_str);
    prg_mem_free(addr->to_str);
    prg_mem_free(addr);
}

void rtr_fr_map_class_destroy(RtrT_Frame_Relay_Map_Class *map_class) noexcept {
    if (!map_class) return;
    prg_mem_free(map_class->name);
    prg_mem_free(map_class);
}

} // namespace

/* Inserts "<type>;<text>" at the head of the list; nothing for a NULL list or text or an
 * unknown type. */
void rtr_description_config_info_add_core(PrgT_List *list, int info_type, const char *info_str) noexcept {
    FIN("rtr_description_config_info_add_core (list, info_type, info_str)");
    const char *type_name = rtr_cfg_file_info_type_name(info_type);
    if (!list || !type_name || !info_str) return;
    size_t n = std::strlen(type_name) + std::strlen(info_str) + 2;
    auto *entry = static_cast<char *>(prg_mem_alloc(n));
    std::snprintf(entry, n, "%s;%s", type_name, info_str);
    prg_list_insert(list, entry, PRGC_LISTPOS_HEAD);
}

/* A copy of the text after the first ';' of the first entry (from the head) of the type;
 * NULL when there is none or that entry holds no ';'. */
char *rtr_description_config_info_access_core(PrgT_List *list, int info_type) noexcept {
    FIN("rtr_description_config_info_access_core (list, info_type)");
    const char *type_name = rtr_cfg_file_info_type_name(info_type);
    if (!list || !type_name) return nullptr;
    size_t n = std::strlen(type_name);
    for (char *entry : rtr_list_of<char>(list)) {
        if (!entry || std::strncmp(entry, type_name, n) != 0) continue;
        const char *semi = std::strchr(entry, ';');
        return semi ? prg_string_copy(semi + 1) : nullptr;
    }
    return nullptr;
}

extern "C" {

void Rtr_Description_Config_Info_Add(RtrT_Router_Desc *rtr_desc_ptr, int info_type, const char *info_str) noexcept {
    FIN("Rtr_Description_Config_Info_Add (rtr_desc_ptr, info_type, info_str)");
    if (!rtr_desc_ptr) return;
    if (!rtr_desc_ptr->config_info_lptr) rtr_desc_ptr->config_info_lptr = prg_list_create();
    rtr_description_config_info_add_core(rtr_desc_ptr->config_info_lptr, info_type, info_str);
}

PrgT_List *Rtr_Description_Config_List_Access(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    FIN("Rtr_Description_Config_List_Access (rtr_desc_ptr)");
    return rtr_desc_ptr ? rtr_desc_ptr->config_info_lptr : nullptr;
}

char *Rtr_Description_Config_Info_Access(RtrT_Router_Desc *rtr_desc_ptr, int info_type) noexcept {
    FIN("Rtr_Description_Config_Info_Access (rtr_desc_ptr, info_type)");
    return rtr_desc_ptr ? rtr_description_config_info_access_core(rtr_desc_ptr->config_info_lptr, info_type) : nullptr;
}

RtrT_Frame_Relay_Map_Class *Rtr_Description_FR_Map_Class_Create(void) noexcept {
    FIN("Rtr_Description_FR_Map_Class_Create ()");
    auto *map_class = static_cast<RtrT_Frame_Relay_Map_Class *>(prg_mem_alloc(sizeof(RtrT_Frame_Relay_Map_Class)));
    if (!map_class) return nullptr;
    for (double &rate : map_class->rates) rate = -1.0;
    return map_class;
}

RtrT_Frame_Relay_Map_Class *Rtr_Description_FR_Map_Class_By_Name_Get(PrgT_List *map_class_lptr, const char *name_str) noexcept {
    FIN("Rtr_Description_FR_Map_Class_By_Name_Get (map_class_lptr, name_str)");
    if (!name_str) return nullptr;
    for (RtrT_Frame_Relay_Map_Class *mc : rtr_list_of<RtrT_Frame_Relay_Map_Class>(map_class_lptr))
        if (mc && mc->name && std::strcmp(mc->name, name_str) == 0) return mc;
    return nullptr;
}

void Rtr_Description_FR_Map_Classes_Destroy(PrgT_List *map_class_lptr) noexcept {
    FIN("Rtr_Description_FR_Map_Classes_Destroy (map_class_lptr)");
    rtr_list_destroy_with<RtrT_Frame_Relay_Map_Class>(map_class_lptr, rtr_fr_map_class_destroy);
}

RtrT_Fate_Sharing_Group *Rtr_Description_Fate_Sharing_Group_Create(char *group_name_str, char *vrf_name_str) noexcept {
    FIN("Rtr_Description_Fate_Sharing_Group_Create (group_name_str, vrf_name_str)");
    auto *group = static_cast<RtrT_Fate_Sharing_Group *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Group)));
    if (!group) return nullptr;
    group->group_name = group_name_str;
    group->vrf_name = vrf_name_str;
    group->cost = 1;
    return group;
}

void Rtr_Description_Fate_Sharing_Group_Destroy(RtrT_Fate_Sharing_Group *group_ptr) noexcept {
    FIN("Rtr_Description_Fate_Sharing_Group_Destroy (group_ptr)");
    if (!group_ptr) return;
    rtr_list_destroy_with<RtrT_Fate_Sharing_Address>(group_ptr->address_lptr, rtr_fate_sharing_address_destroy);
    prg_mem_free(group_ptr->group_name);
    prg_mem_free(group_ptr->vrf_name);
    prg_mem_free(group_ptr);
}

RtrT_Fate_Sharing_Group *rtr_fate_sharing_info_create(RtrT_Router_Desc *rtr_desc_ptr, char *group_name_str,
                                                      char *vrf_name_str) noexcept {
    FIN("rtr_fate_sharing_info_create (rtr_desc_ptr, group_name_str, vrf_name_str)");
    if (!rtr_desc_ptr) {
        // The texts were handed over; without a description nobody else would free them.
        prg_mem_free(group_name_str);
        prg_mem_free(vrf_name_str);
        return nullptr;
    }
    if (!rtr_desc_ptr->fate_sharing_lptr) rtr_desc_ptr->fate_sharing_lptr = prg_list_create();
    RtrT_Fate_Sharing_Group *group =
        rtr_desc_ptr->fate_sharing_lptr ? Rtr_Description_Fate_Sharing_Group_Create(group_name_str, vrf_name_str) : nullptr;
    if (!group) {
        // The texts were handed over: released with the group that could not be made.
        prg_mem_free(group_name_str);
        prg_mem_free(vrf_name_str);
        return nullptr;
    }
    prg_list_insert(rtr_desc_ptr->fate_sharing_lptr, group, PRGC_LISTPOS_TAIL);
    return group;
}

RtrT_Class_Based_BW *rtr_class_bw_create(RtrT_MPLS_Class_Type class_type, double bandwidth) noexcept {
    FIN("rtr_class_bw_create (class_type, bandwidth)");
    auto *bw = static_cast<RtrT_Class_Based_BW *>(prg_mem_alloc(sizeof(RtrT_Class_Based_BW)));
    if (!bw) return nullptr;
    bw->class_type = class_type;
    bw->bandwidth = bandwidth;
    return bw;
}

RtrT_Class_Based_BW *rtr_default_class_bw_create(double bandwidth) noexcept {
    FIN("rtr_default_class_bw_create (bandwidth)");
    return rtr_class_bw_create(4, bandwidth);
}

void rtr_class_bw_list_insert(PrgT_List *class_bw_lptr, RtrT_Class_Based_BW *class_bw_ptr) noexcept {
    FIN("rtr_class_bw_list_insert (class_bw_lptr, class_bw_ptr)");
    if (!class_bw_lptr || !class_bw_ptr) return;
    for (RtrT_Class_Based_BW *bw : rtr_list_of<RtrT_Class_Based_BW>(class_bw_lptr)) {
        if (bw && bw->class_type == class_bw_ptr->class_type) {
            bw->bandwidth = class_bw_ptr->bandwidth;
            prg_mem_free(class_bw_ptr);
            return;
        }
    }
    prg_list_insert(class_bw_lptr, class_bw_ptr, PRGC_LISTPOS_TAIL);
}

void rtr_class_based_bw_free(PrgT_List *class_bw_lptr) noexcept {
    FIN("rtr_class_based_bw_free (class_bw_lptr)");
    prg_list_destroy(class_bw_lptr, 1);
}

} // extern "C"
