/* Ports, aliases and scored characteristics of a device's import object. */
#include "network/rtr_network_node.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "edm_device.h"
#include "import/rtr_options.h"
#include "mgmt/rtr_dns.h"
#include "mgmt/rtr_edm_common.h"
#include "vos.h"

namespace {

/* The texts below are written for every interface of every imported device, so they are put
 * together in place rather than through snprintf (which costs several times as much); the text
 * is the same. */

/* Writes `value` in decimal at `out` (room for 11 characters) and returns the end (not
 * terminated). */
char *rtr_decimal_write(int value, char *out) noexcept { return std::to_chars(out, out + 11, value).ptr; }

/* Adds "alias <n>" = value and advances the counter. Texts from the configuration are cut to
 * the host's limits (511 characters of value) instead of overrunning. */
void rtr_alias_add(EtsT_Nt_Import_Object *imp_obj_ptr, int *counter, const char *value) noexcept {
    char name[24] = "alias ";
    *rtr_decimal_write(*counter, name + 6) = '\0';
    char text[512];
    if (!value) value = "";
    if (std::strlen(value) >= sizeof text) value = prg_string_copy_to_buffer(text, sizeof text, value);
    Ets_Nt_Import_Object_Characteristic_Add(imp_obj_ptr, name, value);
    ++*counter;
}

/* "<hostname>.<domain>" when it fits the 512-byte alias buffer. */
void rtr_domain_alias_add(EtsT_Nt_Import_Object *imp_obj_ptr, int *counter, const char *hostname, const char *domain) noexcept {
    if (!hostname || !domain) return;
    if (std::strlen(domain) + std::strlen(hostname) + 1 >= 512) return;
    char text[512];
    std::snprintf(text, sizeof text, "%s.%s", hostname, domain);
    rtr_alias_add(imp_obj_ptr, counter, text);
}

} // namespace

namespace {

/* Whether an interface of a router description gets a port of its own: not a loopback, an
 * interface without media, a voice port or (with `set_ifclass`, the router part of a router
 * switch) a VLAN interface. */
bool rtr_port_kind_made(RtrT_Interface *intf_ptr, int set_ifclass) noexcept {
    const int media = Rtr_Interface_Media_Type_Get(intf_ptr);
    if (media == RTRC_MEDIA_LOOPBACK || media == -1 || media == 0) return false;
    const char *port_type = Rtr_Interface_Creation_Port_Type_Get(intf_ptr);
    if (port_type && Vos_String_Case_Insens_Equal(port_type, "circuit_switched")) return false;
    return !(media == RTRC_MEDIA_VLAN && set_ifclass == 1);
}

/* The interfaces whose description ports rtr_network_incremental_device_ports_add adds. */
template <typename Each>
void rtr_description_ports_each(RtrT_Router_Desc *rtr_desc_ptr, int set_ifclass, Each each) {
    const bool physical = RtrE_Subinterfaces_Create != 0;
    const int n =
        physical ? Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc_ptr) : Rtr_Description_Num_Interfaces_Get(rtr_desc_ptr);
    for (int i = 0; i < n; ++i) {
        RtrT_Interface *intf = physical ? Rtr_Description_Physical_Interface_Access(rtr_desc_ptr, i)
                                        : Rtr_Description_Interface_Access(rtr_desc_ptr, i);
        if (intf && Rtr_Interface_Creation_Port_Type_Get(intf) && rtr_port_kind_made(intf, set_ifclass)) each(intf);
    }
}

/* The switch ports of a router switch (or firewall switch), but for those a router interface of
 * the same name stands for (a JunOS port with a switching unit and a routed one): the port is
 * listed once, as the router interface, whose port the interface rows are made from. The model's
 * export is taken into a scratch object first when such a port exists, and copied without it. */
void rtr_switch_ports_yielding_add(EtsT_Nt_Import_Object *imp_obj_ptr, EdmDevice *model, RtrT_Router_Desc *rtr_desc_ptr) {
    std::unordered_set<std::string> routed;
    if (rtr_desc_ptr)
        rtr_description_ports_each(rtr_desc_ptr, 1, [&](RtrT_Interface *intf) {
            const char *name = Rtr_Interface_Name_Get(intf);
            if (name && model->get_port_by_id(name)) routed.insert(name);
        });
    if (routed.empty()) {
        model->import_object_ports_add(1, imp_obj_ptr);
        return;
    }
    EtsT_Nt_Import_Model *scratch = Ets_Nt_Import_Model_Create();
    EtsT_Nt_Import_Object *ports = scratch ? Ets_Nt_Import_Object_Create_From_Hname("switch ports", 0, scratch) : nullptr;
    if (ports) model->import_object_ports_add(1, ports);
    for (int32_t i = 0, n = Ets_Nt_Import_Object_Port_Count_Get(ports); i < n; ++i) {
        const EtsT_Nt_Import_Port *from = Ets_Nt_Import_Object_Port_Get(ports, i);
        const char *name = Ets_Nt_Import_Port_Name_Get(from);
        if (!name || routed.count(name)) continue;
        EtsT_Nt_Import_Port *to = Ets_Nt_Import_Object_Port_Add(imp_obj_ptr, name, Ets_Nt_Import_Port_Type_Get(from),
                                                                Ets_Nt_Import_Port_Ifclass_Get(from));
        for (int32_t k = 0, m = Ets_Nt_Import_Port_Characteristic_Count_Get(from); to && k < m; ++k) {
            const char *value = nullptr;
            const char *characteristic = Ets_Nt_Import_Port_Characteristic_Nth_Get(from, k, &value);
            if (characteristic && value) Ets_Nt_Import_Port_Characteristic_Add(to, characteristic, value);
        }
    }
    Ets_Nt_Import_Model_Destroy(scratch);
}

} // namespace

void rtr_network_incremental_rtr_port_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Interface *intf_ptr,
                                          int set_ifclass) noexcept {
    FIN("rtr_network_incremental_rtr_port_add (imp_obj_ptr, intf_ptr, set_ifclass)");
    if (!imp_obj_ptr || !intf_ptr) return;
    if (!rtr_port_kind_made(intf_ptr, set_ifclass)) return;
    const char *port_type = Rtr_Interface_Creation_Port_Type_Get(intf_ptr);
    char address[16] = "Auto Assigned";
    char mask[16] = "Auto Assigned";
    switch (Rtr_Interface_Status_Get(intf_ptr)) {
    case 0:
        prg_string_copy_to_buffer(address, sizeof address, "No IP Address");
        break;
    case 2:
        prg_string_copy_to_buffer(address, sizeof address, "Unnumbered");
        break;
    default:
        if (const RtrT_Address_Value value = Rtr_Interface_Primary_IP_Address_Value_Get(intf_ptr); value != 0) {
            rtr_address_value_append(address, value);
            /* A mask of 0 stays "Auto Assigned", as the interface's mask text gives it. */
            if (const RtrT_Address_Value m = Rtr_Interface_Primary_IP_Address_Mask_Get(intf_ptr); m != 0)
                rtr_address_value_append(mask, m);
        }
        break;
    }
    if (!port_type) return;
    const char *name = Rtr_Interface_Name_Get(intf_ptr);
    EtsT_Nt_Import_Port *port =
        Ets_Nt_Import_Object_Port_Add(imp_obj_ptr, name ? name : "", port_type, set_ifclass == 1 ? "ip" : nullptr);
    Ets_Nt_Import_Port_Characteristic_Add(port, "IP Address", address);
    Ets_Nt_Import_Port_Characteristic_Add(port, "IP Subnet Mask", mask);
    Ets_Nt_Import_Port_Characteristic_Add(port, "Interface Name", name ? name : "");
}

void rtr_network_incremental_rtr_ports_physical_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                                    int set_ifclass) noexcept {
    for (int i = 0, n = Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc_ptr); i < n; ++i)
        rtr_network_incremental_rtr_port_add(imp_obj_ptr, Rtr_Description_Physical_Interface_Access(rtr_desc_ptr, i),
                                             set_ifclass);
}

void rtr_network_incremental_rtr_ports_logical_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                                   int set_ifclass) noexcept {
    for (int i = 0, n = Rtr_Description_Num_Interfaces_Get(rtr_desc_ptr); i < n; ++i)
        rtr_network_incremental_rtr_port_add(imp_obj_ptr, Rtr_Description_Interface_Access(rtr_desc_ptr, i), set_ifclass);
}

void rtr_network_incremental_device_ports_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                              int set_ifclass) noexcept {
    FIN("rtr_network_incremental_device_ports_add (imp_obj_ptr, rtr_desc_ptr, set_ifclass)");
    if (!rtr_desc_ptr) return;
    if (RtrE_Subinterfaces_Create) rtr_network_incremental_rtr_ports_physical_add(imp_obj_ptr, rtr_desc_ptr, set_ifclass);
    else rtr_network_incremental_rtr_ports_logical_add(imp_obj_ptr, rtr_desc_ptr, set_ifclass);
}

void rtr_network_incremental_device_ports_export(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_network_incremental_device_ports_export (imp_obj_ptr, device_ptr)");
    if (!device_ptr) return;
    EdmDevice *model = device_ptr->edm_device_ptr;
    switch (device_ptr->device_type) {
    case 1:
    case 5:
    case 10:
    case 11:
        rtr_network_incremental_device_ports_add(imp_obj_ptr, device_ptr->rtr_desc_ptr, 0);
        break;
    case 2:
    case 9:
        if (model) model->import_object_ports_add(0, imp_obj_ptr);
        break;
    case 4:
    case 6:
        if (model) {
            try {
                rtr_switch_ports_yielding_add(imp_obj_ptr, model, device_ptr->rtr_desc_ptr);
            } catch (...) {
                /* out of memory: the switch ports go as the model gives them */
                model->import_object_ports_add(1, imp_obj_ptr);
            }
        }
        rtr_network_incremental_device_ports_add(imp_obj_ptr, device_ptr->rtr_desc_ptr, 1);
        break;
    default:
        break;
    }
}

void rtr_network_incremental_interface_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Interface *intf_ptr,
                                                   int *alias_counter) noexcept {
    if (!intf_ptr || !alias_counter || Rtr_Interface_Is_Shutdown(intf_ptr)) return;
    if (Rtr_Interface_Status_Get(intf_ptr) != 1) return;
    const bool loopback = Rtr_Interface_Media_Type_Get(intf_ptr) == RTRC_MEDIA_LOOPBACK;
    for (RtrT_Address *address : rtr_list_of<RtrT_Address>(intf_ptr->address_lptr)) {
        if (!address || Rtr_Address_Value_Get(*address) == 0) continue;
        char text[32];
        char *end = rtr_address_value_append(text, Rtr_Address_Value_Get(*address));
        if (!loopback) {
            *end++ = '/';
            *rtr_decimal_write(Rtr_Address_Mask_Prefix_Length_Compute(Rtr_Address_Mask_Get(*address)), end) = '\0';
        }
        rtr_alias_add(imp_obj_ptr, alias_counter, text);
    }
}

void rtr_network_incremental_rtr_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    FIN("rtr_network_incremental_rtr_aliases_add (imp_obj_ptr, rtr_desc_ptr)");
    if (!imp_obj_ptr || !rtr_desc_ptr) return;
    int counter = 0;
    const char *first = rtr_desc_ptr->node_name;
    const char *current = Rtr_Description_Hostname_Get(rtr_desc_ptr);
    if (first) rtr_alias_add(imp_obj_ptr, &counter, first);
    if (current && (!first || std::strcmp(first, current) != 0)) rtr_alias_add(imp_obj_ptr, &counter, current);
    RtrT_DNS *dns = rtr_desc_ptr->dns_ptr;
    for (int i = 0, n = Rtr_DNS_Domain_List_Size(dns); i < n; ++i)
        rtr_domain_alias_add(imp_obj_ptr, &counter, first, Rtr_DNS_Domain_List_Entry_Get(dns, i));
    rtr_domain_alias_add(imp_obj_ptr, &counter, first, Rtr_DNS_Default_Domain_Name_Get(dns));
    if (rtr_desc_ptr->as_number != -1) {
        char text[32];
        std::snprintf(text, sizeof text, "AS_%d", rtr_desc_ptr->as_number);
        rtr_alias_add(imp_obj_ptr, &counter, text);
    }
    for (RtrT_Interface *intf_ptr : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr))
        if (intf_ptr && !intf_ptr->reserved_word_2)
            rtr_network_incremental_interface_aliases_add(imp_obj_ptr, intf_ptr, &counter);
}

void rtr_network_incremental_switch_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_network_incremental_switch_aliases_add (imp_obj_ptr, device_ptr)");
    if (!imp_obj_ptr || !device_ptr) return;
    int counter = 0;
    const char *hostname = Rtr_Device_Hostname_Get(device_ptr);
    rtr_alias_add(imp_obj_ptr, &counter, hostname ? hostname : "");
    // The switch's management addresses: "address/prefix", or the address alone without a mask.
    const RtrT_Edm_Sys_Mgt *sys_mgt = Rtr_Edm_Sys_Mgt_access(device_ptr->edm_common_ptr, RTRC_DEVICE_SWITCH);
    const RtrT_Edm_Switch_IP_Management *ip_mgmt = sys_mgt ? sys_mgt->switch_ip_management : nullptr;
    if (!ip_mgmt) return;
    for (auto *entry : rtr_list_of<RtrT_Edm_Switch_Management_Interface>(ip_mgmt->interfaces)) {
        if (!entry || !entry->address || std::strcmp(entry->address, "0.0.0.0") == 0) continue;
        const uint32_t mask = entry->subnet_mask && std::strcmp(entry->subnet_mask, "0.0.0.0") != 0
                                  ? Rtr_Address_String_To_Value(entry->subnet_mask)
                                  : 0;
        if (mask == 0) {
            rtr_alias_add(imp_obj_ptr, &counter, entry->address);
            continue;
        }
        char text[512];
        std::snprintf(text, sizeof text, "%s/%d", entry->address, Rtr_Address_Mask_Prefix_Length_Compute(mask));
        rtr_alias_add(imp_obj_ptr, &counter, text);
    }
}

void rtr_network_incremental_device_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept {
    if (!device_ptr) return;
    switch (device_ptr->device_type) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 11:
        rtr_network_incremental_rtr_aliases_add(imp_obj_ptr, device_ptr->rtr_desc_ptr);
        break;
    case 2:
        rtr_network_incremental_switch_aliases_add(imp_obj_ptr, device_ptr);
        break;
    default:
        break;
    }
}

void rtr_network_incremental_device_characteristics_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_network_incremental_device_characteristics_add (imp_obj_ptr, device_ptr)");
    if (!imp_obj_ptr || !device_ptr) return;
    Ets_Nt_Import_Object_Characteristic_Score_Add(imp_obj_ptr, "Model Attributes", RTRC_MODEL_ATTRIBUTES_RELEASE, 10000.0,
                                                  "Contains", 0);
    const char *vendor = Rtr_Device_Vendor_Name_Get(device_ptr);
    const char *chassis = Rtr_Device_Chassis_Get(device_ptr);
    char system_object_id[1024];
    if (chassis && *chassis) prg_string_copy_to_buffer(system_object_id, sizeof system_object_id, chassis);
    else std::snprintf(system_object_id, sizeof system_object_id, "%s %s", vendor ? vendor : "", "Generic");
    Ets_Nt_Import_Object_Characteristic_Score_Add(imp_obj_ptr, "System Object ID", system_object_id, 10000.0, "Contains", 1);
    if (vendor) Ets_Nt_Import_Object_Characteristic_Score_Add(imp_obj_ptr, "Vendor", vendor, 100.0, "Equals", 1);
    if (device_ptr->all_attrs_available)
        Ets_Nt_Import_Object_Characteristic_Score_Add(imp_obj_ptr, "Available Attributes", "all", 100.0, "Contains", 1);
}
