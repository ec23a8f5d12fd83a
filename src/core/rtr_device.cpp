// Device records: creation, destruction, plain members, dispatch by device type to the router
// description, vendor and machine-type names, secondary configuration information.
#include "core/rtr_device.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_extended_attr.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "dci_perf.h"
#include "import/rtr_options.h"
#include "mgmt/rtr_mgmt_min.h"
#include "vos.h"

RTR_POOL(RtrT_Device, 8);

namespace {

/* Which side an operation uses for a device type. */
enum class rtr_side { none, desc, model };

/* Host-name setter and getter, chassis setter/getter: per device type 1..11. */
constexpr rtr_side kHostnameSet[12] = {rtr_side::none, rtr_side::desc, rtr_side::model, rtr_side::desc, rtr_side::model,
                                       rtr_side::desc, rtr_side::model, rtr_side::desc, rtr_side::none, rtr_side::model,
                                       rtr_side::desc, rtr_side::desc};
constexpr rtr_side kChassis[12] = {rtr_side::none, rtr_side::desc, rtr_side::model, rtr_side::desc, rtr_side::model,
                                   rtr_side::desc, rtr_side::model, rtr_side::none, rtr_side::none, rtr_side::model,
                                   rtr_side::desc, rtr_side::desc};

rtr_side rtr_device_side(const rtr_side (&table)[12], RtrT_Device_Type type, rtr_side other) {
    return type >= 1 && type <= 11 ? table[type] : other;
}

/* Types whose host name is read from the device-model object. */
bool rtr_device_hostname_from_model(RtrT_Device_Type type) {
    return type == RTRC_DEVICE_SWITCH || type == RTRC_DEVICE_ROUTER_SWITCH || type == RTRC_DEVICE_FIREWALL_SWITCH ||
           type == RTRC_DEVICE_FR_ATM_SWITCH;
}

constexpr const char *kSecondaryConfigPrefixes[8] = {"Configuration", "CiscoWorks", "CDP",     "IP Route",
                                                     "ARP",           "Version",    "VLAN",    "Redundancy"};

constexpr const char *kVendorNames[32] = {
    "3Com",  "Alcatel", "AMD",    "Avici",   "Brocade", "Cabletron", "Cisco Systems", "Cisco Systems",
    "Cisco Systems", "Dell", "Equipe", "Extreme Networks", "Foundry Networks", "HP", "Unknown", "IBM",
    "Juniper Networks", "Intel", "Lucent", "Ascend", "Marconi Communications", "NEC", "Nortel", "Nokia",
    "Netscreen", "N.E.T", "Riverstone Networks", "Sonus Networks", "Sun Microsystems", "Tellabs",
    "Juniper Networks", "Huawei"};

}  // namespace

RtrT_Device *Rtr_Device_Create(void) noexcept {
    FIN("Rtr_Device_Create ()");
    RtrT_Device *device = rtr_pool_alloc<RtrT_Device>();
    if (!device) return nullptr;
    device->vendor = DCIC_VENDOR_NONE;
    device->extended_attr_list = prg_list_create();
    return device;
}

void Rtr_Device_Destroy(RtrT_Device *device_ptr, int destroy_common) noexcept {
    FIN("Rtr_Device_Destroy (device_ptr, destroy_common)");
    if (!device_ptr) return;
    rtr_list_destroy_with<RtrT_Extended_Attr>(device_ptr->extended_attr_list, Rtr_Extended_Attr_Destroy);
    prg_mem_free(device_ptr->reserved_block_1);
    if (destroy_common == 1 && device_ptr->edm_common_ptr) Rtr_Edm_Common_Destroy(device_ptr->edm_common_ptr);
    prg_mem_free(device_ptr->reserved_block_2);
    prg_mem_free(device_ptr->orig_hostname);
    rtr_list_destroy_with<RtrT_System_Info>(device_ptr->sys_info_list, Rtr_System_Info_Destroy);
    device_ptr->sys_info_list = nullptr;
    prg_list_destroy(device_ptr->secondary_config_info_list, 1);
    Dci_Perf_Metrics_Node_Info_Destroy(device_ptr->perf_metrics);
    prg_mem_free(device_ptr);
}

void Rtr_Device_Router_Set(RtrT_Device *device_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (device_ptr) device_ptr->rtr_desc_ptr = rtr_desc_ptr;
}
RtrT_Router_Desc *Rtr_Device_Router_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->rtr_desc_ptr : nullptr;
}

void Rtr_Device_Common_Set(RtrT_Device *device_ptr, RtrT_Edm_Common *common_ptr) noexcept {
    if (device_ptr) device_ptr->edm_common_ptr = common_ptr;
}
RtrT_Edm_Common *Rtr_Device_Common_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->edm_common_ptr : nullptr;
}

void Rtr_Device_Orig_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept {
    if (device_ptr && hostname_str) rtr_text_set(&device_ptr->orig_hostname, hostname_str);
}
char *Rtr_Device_Orig_Hostname_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->orig_hostname : nullptr;
}

RtrT_Device_Type Rtr_Device_Device_Type_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->device_type : 0;
}

void Rtr_Device_Perf_Metrics_Set(RtrT_Device *device_ptr, PrgT_String_Hash_Table *perf_metrics) noexcept {
    if (device_ptr) device_ptr->perf_metrics = perf_metrics;
}
PrgT_String_Hash_Table *Rtr_Device_Perf_Metrics_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->perf_metrics : nullptr;
}

void Rtr_Device_Intf_Default_Type_Set(RtrT_Device *device_ptr, RtrT_Intf_Type intf_type) noexcept {
    if (device_ptr) device_ptr->intf_default_type = intf_type;
}
RtrT_Intf_Type Rtr_Device_Intf_Default_Type_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->intf_default_type : 0;
}

/* The device-model side (switch data in the host's EdmDevice) is not reachable from here yet:
 * its operations change nothing and read NULL. */
void Rtr_Device_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept {
    FIN("Rtr_Device_Hostname_Set (device_ptr, hostname_str)");
    if (!device_ptr) return;
    if (rtr_device_side(kHostnameSet, device_ptr->device_type, rtr_side::none) == rtr_side::desc)
        Rtr_Description_Hostname_Set(device_ptr->rtr_desc_ptr, hostname_str);
}

char *Rtr_Device_Hostname_Get(const RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Hostname_Get (device_ptr)");
    if (!device_ptr) return nullptr;
    /* Without a name object on the device-model side the description's name answers. */
    (void)rtr_device_hostname_from_model(device_ptr->device_type);
    return Rtr_Description_Hostname_Get(device_ptr->rtr_desc_ptr);
}

void Rtr_Device_Chassis_Set(RtrT_Device *device_ptr, const char *chassis_str) noexcept {
    FIN("Rtr_Device_Chassis_Set (device_ptr, chassis_str)");
    if (!device_ptr) return;
    if (rtr_device_side(kChassis, device_ptr->device_type, rtr_side::none) == rtr_side::desc && device_ptr->rtr_desc_ptr)
        Rtr_Description_Chassis_Type_Set(device_ptr->rtr_desc_ptr, chassis_str);
}

char *Rtr_Device_Chassis_Get(const RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Chassis_Get (device_ptr)");
    if (!device_ptr) return nullptr;
    if (rtr_device_side(kChassis, device_ptr->device_type, rtr_side::none) == rtr_side::desc && device_ptr->rtr_desc_ptr)
        return device_ptr->rtr_desc_ptr->chassis_type;
    return nullptr;
}

void Rtr_Device_Vendor_Name_Set(RtrT_Device *device_ptr, const char *vendor_str) noexcept {
    FIN("Rtr_Device_Vendor_Name_Set (device_ptr, vendor_str)");
    if (!device_ptr || !device_ptr->rtr_desc_ptr) return;
    RtrT_Device_Type type = device_ptr->device_type;
    if (type < 1 || type > 11 || type == 6 || type == 7 || type == 8) return;
    rtr_text_set(&device_ptr->rtr_desc_ptr->vendor_name, vendor_str);
}

const char *Rtr_Device_Vendor_Name_Get(const RtrT_Device *device_ptr) noexcept {
    if (!device_ptr) return "Cisco Systems";
    if (device_ptr->rtr_desc_ptr && device_ptr->rtr_desc_ptr->vendor_name) return device_ptr->rtr_desc_ptr->vendor_name;
    if (device_ptr->vendor == DCIC_VENDOR_NONE) return "Unknown";
    return Rtr_Device_Vendor_To_String_Name_Get(device_ptr->vendor);
}

const char *Rtr_Device_Vendor_To_String_Name_Get(DciT_Vendor vendor) noexcept {
    return vendor >= 0 && vendor < 32 ? kVendorNames[vendor] : "Unknown";
}

char *Rtr_Device_Source_File_Get(const RtrT_Device *device_ptr) noexcept {
    if (!device_ptr || device_ptr->device_type == RTRC_DEVICE_SWITCH || !device_ptr->rtr_desc_ptr) return nullptr;
    return device_ptr->rtr_desc_ptr->import_source_file;
}

void Rtr_Device_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept {
    if (!device_ptr || device_ptr->device_type == RTRC_DEVICE_SWITCH) return;
    Rtr_Description_Import_Source_Filename_Set(device_ptr->rtr_desc_ptr, file_name);
}

char *Rtr_Device_Second_Source_File_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr && device_ptr->rtr_desc_ptr ? device_ptr->rtr_desc_ptr->second_source_file : nullptr;
}

void Rtr_Device_Second_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept {
    if (device_ptr) Rtr_Description_Import_Second_Source_Filename_Set(device_ptr->rtr_desc_ptr, file_name);
}

const char *Rtr_Device_Machine_Type_Get(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Machine_Type_Get (device_ptr)");
    if (!device_ptr) return "router";
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    switch (device_ptr->device_type) {
    case RTRC_DEVICE_ROUTER:
    case RTRC_DEVICE_ROUTER_LIKE:
        if (desc && desc->voip_configured == 1) {
            if (Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get()) return "multi-service switch";
            desc->voip_configured = 0;
        }
        return "router";
    case RTRC_DEVICE_SWITCH: return "switch";
    case RTRC_DEVICE_ROUTER_SWITCH: return desc && desc->dual_msfc == 1 ? "multi-module switch" : "router switch";
    case RTRC_DEVICE_FIREWALL: return "firewall";
    case RTRC_DEVICE_FIREWALL_SWITCH: return "firewall switch";
    case RTRC_DEVICE_FR_ATM_SWITCH: return "fr atm switch";
    case RTRC_DEVICE_SERVER: return "server";
    case RTRC_DEVICE_WORKSTATION: return "workstation";
    default: return "router";
    }
}

const char *Rtr_Device_Score_Get(const RtrT_Device *) noexcept { return "20001.0"; }

void Rtr_Device_Secondary_Config_Info_Add(RtrT_Device *device_ptr, int info_type, const char *info_str) noexcept {
    FIN("Rtr_Device_Secondary_Config_Info_Add (device_ptr, info_type, info_str)");
    if (!device_ptr || !info_str || info_type < 0 || info_type > 7) return;
    const char *prefix = kSecondaryConfigPrefixes[info_type];
    size_t n = std::strlen(prefix) + 1 + std::strlen(info_str) + 1;
    auto *entry = static_cast<char *>(prg_mem_alloc(n));
    if (!entry) return;
    std::snprintf(entry, n, "%s;%s", prefix, info_str);
    if (!device_ptr->secondary_config_info_list) device_ptr->secondary_config_info_list = prg_list_create();
    prg_list_insert(device_ptr->secondary_config_info_list, entry, PRGC_LISTPOS_HEAD);
}

char *Rtr_Device_Secondary_Config_Info_Access(const RtrT_Device *device_ptr, int info_type) noexcept {
    FIN("Rtr_Device_Secondary_Config_Info_Access (device_ptr, info_type)");
    if (!device_ptr || info_type < 0 || info_type > 7) return nullptr;
    const char *prefix = kSecondaryConfigPrefixes[info_type];
    size_t prefix_len = std::strlen(prefix);
    for (const char *entry : rtr_list_of<const char>(device_ptr->secondary_config_info_list)) {
        if (!entry || std::strncmp(entry, prefix, prefix_len) != 0) continue;
        const char *semi = std::strchr(entry, ';');
        return prg_string_copy(semi ? semi + 1 : "");
    }
    return nullptr;
}
