/* Router description records: creation, host names, scalar fields, file names and dates, the
 * vendor-OS profile and the IPv4 configuration. Their release with every family's records is in
 * run/rtr_records_destroy.cpp. */
#include "core/rtr_description.h"

#include <cstring>

#include "core/rtr_cfg_file.h"
#include "core/rtr_desc_ipv4_defaults.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Builds the record of one imported device and gives callers setters and getters for its names,
// dates and AS number. Rtr_Description_Create comes first, since it makes the standing lists and
// marks the numbers unset. After that a setter given a NULL description does nothing, and a getter
// answers NULL or -1. A vendor text is turned into a profile number, which the caller passes to
// Rtr_Desc_IPv4_Config_Create to pick the defaults. The configuration is returned to the caller
// and is not attached to a description here.
RTR_POOL(RtrT_Router_Desc, 32);

RtrT_Router_Desc *Rtr_Description_Create(void) noexcept {
    FIN("Rtr_Description_Create ()");
    RtrT_Router_Desc *desc = rtr_pool_alloc<RtrT_Router_Desc>();
    if (!desc) return nullptr;
    desc->reserved_code = 8;
    desc->obj_handle = Ets_Obj_Invalid_Get(nullptr);
    // Holds the addresses of the fields, so one loop can fill them and another can undo them.
    // Lists outside this array, such as bgp_vpn_lptr, are not made here.
    PrgT_List **const lists[] = {&desc->interfaces_lptr,      &desc->physical_intf_lptr,  &desc->loopback_intf_lptr,
                                 &desc->tunnel_intf_lptr,     &desc->vt_intf_lptr,        &desc->rip_instance_lptr,
                                 &desc->igrp_instance_lptr,   &desc->ospf_instance_lptr,  &desc->eigrp_process_lptr,
                                 &desc->isis_instance_lptr,   &desc->static_route_lptr,   &desc->default_network_lptr,
                                 &desc->policy_lptr,          &desc->community_list_lptr, &desc->ext_community_list_lptr,
                                 &desc->firewall_filter_lptr, &desc->packet_filter_lptr,  &desc->prefix_filter_lptr,
                                 &desc->as_path_list_lptr,    &desc->voice_port_lptr,     &desc->dial_peer_lptr};
    bool made = true;
    // The create call stands left of && so that it still runs after an earlier failure. With made
    // first, the loop would stop creating lists at the first failure.
    for (PrgT_List **list : lists) made = (*list = prg_list_create()) != nullptr && made;
    if (!made) {
        for (PrgT_List **list : lists) prg_list_destroy(*list, 0);
        prg_mem_free(desc);
        return nullptr;
    }
    // -1 marks these as unset. The AS number and date getters also return it for a NULL
    // description, so their callers cannot tell the two cases apart.
    desc->as_number = -1;
    desc->multipath_threshold = -1;
    desc->file_date = -1;
    desc->ot_file_date = -1;
    desc->second_file_date = -1;
    desc->static_routes_across_vrfs = 1;
    desc->reserved_flag = 1;
    return desc;
}

void rtr_description_BGP_instances_destroy(RtrT_Router_Desc *) noexcept {}

// Compares the raw text with the stored, formatted name. Setting "r1.lab" stores "r1_lab"; setting
// "r1.lab" again therefore makes a fresh copy with the same content, while setting "r1_lab"
// returns early.
void Rtr_Description_Hostname_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *hostname_str) noexcept {
    FIN("Rtr_Description_Hostname_Set (rtr_desc_ptr, hostname_str)");
    if (!rtr_desc_ptr || !hostname_str) return;
    if (rtr_desc_ptr->hostname && std::strcmp(rtr_desc_ptr->hostname, hostname_str) == 0) return;
    char *formatted = prg_string_copy(hostname_str);
    Rtr_Description_Hostname_Format(formatted);
    // Runs only while node_name is empty, so a later rename changes hostname alone. It takes its
    // own copy because hostname is freed on the next change.
    if (!rtr_desc_ptr->node_name) rtr_desc_ptr->node_name = prg_string_copy(formatted);
    prg_mem_free(rtr_desc_ptr->hostname);
    rtr_desc_ptr->hostname = formatted;
}

// The text still belongs to the description. Rtr_Description_Hostname_Set frees it when the name
// changes, so copy it to keep it longer.
char *Rtr_Description_Hostname_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->hostname : nullptr;
}

// Swaps one character for another, so the length stays the same and the buffer needs no extra
// room: "r1.lab.net" becomes "r1_lab_net".
void Rtr_Description_Hostname_Format(char *hostname_str) noexcept {
    if (!hostname_str) return;
    for (char *p = hostname_str; *p; ++p)
        if (*p == '.') *p = '_';
}

void Rtr_Description_AS_Number_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t as_number) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->as_number = as_number;
}
int32_t Rtr_Description_AS_Number_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->as_number : -1;
}

// The NULL check keeps the old text, unlike the source file name setters below, where NULL clears
// the field.
void Rtr_Description_OS_Version_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *os_version_str) noexcept {
    if (rtr_desc_ptr && os_version_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->os_version, os_version_str);
}
void Rtr_Description_Platform_Series_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *platform_series_str) noexcept {
    if (rtr_desc_ptr && platform_series_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->platform_series, platform_series_str);
}
void Rtr_Description_Chassis_Type_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *chassis_type_str) noexcept {
    if (rtr_desc_ptr && chassis_type_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->chassis_type, chassis_type_str);
}

void Rtr_Description_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->file_date = file_date;
}
int32_t Rtr_Description_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->file_date : -1;
}
void Rtr_Description_Second_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->second_file_date = file_date;
}
int32_t Rtr_Description_Second_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->second_file_date : -1;
}
void Rtr_Description_OT_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->ot_file_date = file_date;
}
int32_t Rtr_Description_OT_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->ot_file_date : -1;
}

void Rtr_Description_Import_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->import_source_file, file_name);
}
void Rtr_Description_Import_Second_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->second_source_file, file_name);
}
void Rtr_Description_OT_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->ot_source_file, file_name);
}

// Searches the current hostname, not node_name, so a renamed device is found under its new name.
// The name is not formatted here: a device set as "r1.lab" is stored as "r1_lab" and must be
// looked up that way. With duplicates the first in the list wins.
RtrT_Router_Desc *Rtr_Description_By_Name_Find(const PrgT_List *rtr_desc_lptr, const char *name_str) noexcept {
    FIN("Rtr_Description_By_Name_Find (rtr_desc_lptr, name_str)");
    if (!name_str) return nullptr;
    for (RtrT_Router_Desc *desc : rtr_list_of<RtrT_Router_Desc>(rtr_desc_lptr))
        if (desc && desc->hostname && std::strcmp(desc->hostname, name_str) == 0) return desc;
    return nullptr;
}

RtrT_Default_Values_Vendor_Os_Type rtr_description_default_values_vendor_os_get(const char *vendor_str) noexcept {
    if (!vendor_str) return RTRC_DEFAULT_VALUES_CISCO_IOS;
    // Must be tested first: "Cisco IOS XR" also contains "Cisco" and would otherwise end as
    // profile 0. A text with both "Cisco" and "Juniper" but no "IOS XR" gives 0, and the PIX OS
    // and CatOS profiles are not chosen here.
    if (std::strstr(vendor_str, "IOS XR")) return RTRC_DEFAULT_VALUES_CISCO_IOS_XR;
    if (!std::strstr(vendor_str, "Cisco") && std::strstr(vendor_str, "Juniper")) return RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
    return RTRC_DEFAULT_VALUES_CISCO_IOS;
}

RtrT_Desc_IPv4_Config *Rtr_Desc_IPv4_Config_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Desc_IPv4_Config_Create (vendor_os)");
    auto *config = rtr_plain_alloc<RtrT_Desc_IPv4_Config>();
    if (!config) return nullptr;
    // The defaults are copied into the record now, so rebuilding the tables later leaves existing
    // configurations unchanged.
    config->source_route_datagrams = rtr_default(vendor_os, RTR_DESC_IPV4_INT_SOURCE_ROUTE_DATAGRAMS);
    config->max_static_routes = rtr_default(vendor_os, RTR_DESC_IPV4_INT_MAX_STATIC_ROUTES);
    return config;
}

// Frees the text first, because its pointer is read from the record. A description's
// ipv4_config_ptr is not cleared, so the caller must not use it afterwards.
void Rtr_Desc_IPv4_Config_Destroy(RtrT_Desc_IPv4_Config *ipv4_config_ptr) noexcept {
    if (!ipv4_config_ptr) return;
    prg_mem_free(ipv4_config_ptr->virtual_address);
    prg_mem_free(ipv4_config_ptr);
}
