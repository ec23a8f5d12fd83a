/* Device XML export: the device's node element, its port elements and alias characteristics. */
#include "run/device_xml_ports.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "import/rtr_options.h"
#include "mgmt/rtr_dns.h"
#include "run/rtr_network_xml.h"
#include "voip/rtr_voip_config.h"
#include "vos.h"

namespace {

// Builds the libxml2 tree for one device: port elements with their address characteristics, and a
// run of numbered aliases. Rtr_Device_XML_Export makes the node element and then fills it in step
// by step through helpers. Port output walks either the physical or the logical interface list,
// and both pass their interfaces to the same element writer. Alias output hands one counter by
// pointer through its writers, so the order of the calls fixes the number each alias gets.
const xmlChar *X(const char *text) noexcept { return reinterpret_cast<const xmlChar *>(text); }

// A null namespace makes xmlNewChild take the parent's, and xmlSetProp copies its text, so callers
// may pass stack buffers and temporaries. A null value is written as an empty one, which lets
// callers hand over optional fields unchecked.
void rtr_xml_export_characteristic(xmlNodePtr parent, const char *name, const char *value) noexcept {
    xmlNodePtr c = xmlNewChild(parent, nullptr, X("characteristic"), nullptr);
    xmlSetProp(c, X("name"), X(name));
    xmlSetProp(c, X("value"), X(value ? value : ""));
}

void rtr_xml_export_alias(xmlNodePtr node, int *counter, const char *value) noexcept {
    char name[32];
    // The counter moves only when an alias is written: at 3 it gives "alias 3" and is left at 4,
    // so an entry a caller skips leaves no gap in the numbers.
    std::snprintf(name, sizeof name, "alias %d", (*counter)++);
    rtr_xml_export_characteristic(node, name, value);
}

/* Media types that give no port: loopback, unset (-1, 0) and "not named". */
bool rtr_xml_export_media_has_port(int32_t media_type) noexcept {
    return media_type != RTRC_MEDIA_LOOPBACK && media_type != -1 && media_type != 0 && media_type != RTRC_MEDIA_NOT_NAMED;
}

// Shared by an interface's own and alternate addresses. The list is passed separately, while
// shutdown and ip_status come from the interface, so its state silences both lists alike.
void rtr_xml_export_address_aliases(const PrgT_List *addresses, const RtrT_Interface *intf, xmlNodePtr node,
                                    int *counter) noexcept {
    if (!intf || intf->shutdown) return;
    for (RtrT_Address *addr : rtr_list_of<RtrT_Address>(addresses)) {
        if (!addr || addr->value == 0 || intf->ip_status != 1) continue;
        char dotted[16], alias[32];
        Rtr_Address_Value_To_String(addr->value, dotted);
        std::snprintf(alias, sizeof alias, "%s/%d", dotted, Rtr_Address_Mask_Prefix_Length_Compute(addr->mask));
        rtr_xml_export_alias(node, counter, alias);
    }
}

} // namespace

void rtr_description_xml_interface_export(RtrT_Interface *intf_ptr, int port_flag, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_interface_export (intf_ptr, port_flag, node_element)");
    if (!intf_ptr || !node_element) return;
    xmlNodePtr port = xmlNewChild(node_element, nullptr, X("port"), nullptr);
    xmlSetProp(port, X("name"), X(intf_ptr->name ? intf_ptr->name : ""));
    xmlSetProp(port, X("type"), X(intf_ptr->creation_port_type ? intf_ptr->creation_port_type : ""));
    if (port_flag == 1) xmlSetProp(port, X("ifclass"), X("ip"));

    // Both texts start as the fallback. Status 0 or 2 replaces only the address, so an unnumbered
    // interface is written with address "Unnumbered" and mask "Auto Assigned".
    char address[32] = "Auto Assigned", mask[32] = "Auto Assigned";
    if (intf_ptr->ip_status == 0) {
        std::strcpy(address, "No IP Address");
    } else if (intf_ptr->ip_status == 2) {
        std::strcpy(address, "Unnumbered");
    } else {
        Rtr_Interface_Primary_IP_Address_Value_As_String_Get(intf_ptr, address);
        // The address text decides about the mask: while it still reads "Auto Assigned" there is
        // no fixed address, and the mask keeps the same text instead of being looked up.
        if (std::strcmp(address, "Auto Assigned") != 0) Rtr_Interface_Primary_IP_Address_Mask_As_String_Get(intf_ptr, mask);
    }
    rtr_xml_export_characteristic(port, "IP Address", address);
    rtr_xml_export_characteristic(port, "IP Subnet Mask", mask);
    rtr_xml_export_characteristic(port, "Interface Name", intf_ptr->name);
}

// Expects a non-null descriptor; rtr_description_xml_ports_export checks it before coming here
// through the physical export. Voice ports carry a name and type but no address characteristics.
void rtr_description_xml_voip_ports_export(RtrT_Router_Desc *rtr_desc_ptr, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_voip_ports_export (rtr_desc_ptr, node_element)");
    if (!RtrE_VoIP_Conf_Import || rtr_desc_ptr->voip_configured != 1) return;
    for (RtrT_VoIP_Voice_Ports *vp : rtr_list_of<RtrT_VoIP_Voice_Ports>(rtr_desc_ptr->voice_port_lptr)) {
        if (!vp) continue;
        xmlNodePtr port = xmlNewChild(node_element, nullptr, X("port"), nullptr);
        xmlSetProp(port, X("name"), X(vp->name ? vp->name : ""));
        xmlSetProp(port, X("type"), X("circuit_switched"));
    }
}

void rtr_description_xml_ports_physical_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_ports_physical_export (rtr_desc_ptr, port_flag, node_element)");
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->physical_intf_lptr)) {
        if (!intf) continue;
        // VLAN interfaces drop out only for port_flag 1. With another flag they go on to the media
        // test below and can still get a port element.
        if (intf->media_type == RTRC_MEDIA_VLAN && port_flag == 1) continue;
        if (!rtr_xml_export_media_has_port(intf->media_type)) continue;
        rtr_description_xml_interface_export(intf, port_flag, node_element);
    }
    // Called after the loop, so voice ports follow the interface ports in the element. The logical
    // export has no such step.
    rtr_description_xml_voip_ports_export(rtr_desc_ptr, node_element);
}

// Here port_flag does not filter the list; it is only passed on, where the value 1 adds the
// "ifclass" attribute.
void rtr_description_xml_ports_logical_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_ports_logical_export (rtr_desc_ptr, port_flag, node_element)");
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr))
        if (intf && rtr_xml_export_media_has_port(intf->media_type))
            rtr_description_xml_interface_export(intf, port_flag, node_element);
}

void rtr_description_xml_ports_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_ports_export (rtr_desc_ptr, port_flag, node_element)");
    // The null checks for both exports sit here, since each of them dereferences the descriptor
    // straight away.
    if (!rtr_desc_ptr || !node_element) return;
    if (RtrE_Subinterfaces_Create) rtr_description_xml_ports_physical_export(rtr_desc_ptr, port_flag, node_element);
    else rtr_description_xml_ports_logical_export(rtr_desc_ptr, port_flag, node_element);
}

void rtr_description_xml_interface_aliases_add(RtrT_Interface *intf_ptr, xmlNodePtr node_element, int *alias_counter) noexcept {
    FIN("rtr_description_xml_interface_aliases_add (intf_ptr, node_element, alias_counter)");
    if (intf_ptr) rtr_xml_export_address_aliases(intf_ptr->address_lptr, intf_ptr, node_element, alias_counter);
}

void rtr_description_xml_dmsfc_alt_interface_aliases_add(RtrT_Interface *intf_ptr, xmlNodePtr node_element,
                                                         int *alias_counter) noexcept {
    FIN("rtr_description_xml_dmsfc_alt_interface_aliases_add (intf_ptr, node_element, alias_counter)");
    // The alternate addresses are still judged by this interface's own shutdown and ip_status, so
    // a shut down interface gives no aliases from either list.
    if (intf_ptr) rtr_xml_export_address_aliases(intf_ptr->alt_address_lptr, intf_ptr, node_element, alias_counter);
}

// Writes names first, then domain-qualified names, the AS number and interface addresses. Adding
// or moving a step renumbers the aliases after it.
void rtr_description_xml_aliases_export(RtrT_Device *device_ptr, xmlNodePtr node_element) noexcept {
    FIN("rtr_description_xml_aliases_export (device_ptr, node_element)");
    if (!device_ptr || !node_element || !device_ptr->rtr_desc_ptr) return;
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    const bool router = device_ptr->device_type == RTRC_DEVICE_ROUTER;
    const char *first = desc->node_name;
    const char *current = desc->hostname;
    // The name put before each domain: the node name for a router, the hostname for other devices.
    // A router node "r1" with domain "example.com" gives "r1.example.com".
    const char *base = router ? first : current;
    int n = 0;

    rtr_xml_export_alias(node_element, &n, router ? first : Rtr_Device_Hostname_Get(device_ptr));
    // For a router the node name is already written, so the hostname is added only when it
    // differs; equal names give a single alias.
    if (current && (!first || std::strcmp(current, first) != 0)) rtr_xml_export_alias(node_element, &n, current);
    if (desc->dual_msfc == 1 && desc->redundancy_ptr && desc->redundancy_ptr->non_designated_msfc_name)
        rtr_xml_export_alias(node_element, &n, desc->redundancy_ptr->non_designated_msfc_name);

    const std::string base_dot = std::string(base ? base : "") + ".";
    const int domains = Rtr_DNS_Domain_List_Size(desc->dns_ptr);
    for (int i = 0; i < domains; ++i)
        if (const char *domain = Rtr_DNS_Domain_List_Entry_Get(desc->dns_ptr, i))
            rtr_xml_export_alias(node_element, &n, (base_dot + domain).c_str());
    if (const char *domain = Rtr_DNS_Default_Domain_Name_Get(desc->dns_ptr))
        rtr_xml_export_alias(node_element, &n, (base_dot + domain).c_str());

    // -1 means no AS number is known. A value of 65001 gives "AS_65001".
    if (desc->as_number != -1) {
        char as_alias[32];
        std::snprintf(as_alias, sizeof as_alias, "AS_%d", desc->as_number);
        rtr_xml_export_alias(node_element, &n, as_alias);
    }
    // Walks interfaces_lptr whatever RtrE_Subinterfaces_Create says, so the aliases can cover
    // interfaces for which the physical export wrote no port.
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr)) {
        if (!intf || intf->reserved_word_2 != 0) continue;
        rtr_description_xml_interface_aliases_add(intf, node_element, &n);
        // Runs inside the loop, so an interface's alternate addresses are numbered right after its
        // own.
        if (desc->dual_msfc == 1) rtr_description_xml_dmsfc_alt_interface_aliases_add(intf, node_element, &n);
    }
}

extern "C" {

void Rtr_Device_XML_Export(RtrT_Device *device_ptr, xmlNodePtr parent_element) noexcept {
    FIN("Rtr_Device_XML_Export (device_ptr, parent_element)");
    // Checked before the node element is created, so a missing device leaves the parent without an
    // empty child.
    if (!device_ptr || !parent_element) return;
    xmlNodePtr node = rtr_xml_node_create(parent_element);
    rtr_xml_node_hostname_set(node, Rtr_Device_Hostname_Get(device_ptr));
    rtr_xml_node_machine_type_set(node, Rtr_Device_Machine_Type_Get(device_ptr));
    rtr_xml_node_score_set(node, Rtr_Device_Score_Get(device_ptr));
    rtr_xml_node_ports_export(node, device_ptr);
    rtr_xml_node_aliases_export(node, device_ptr);
    rtr_xml_node_characteristics_add(node, device_ptr);
    rtr_xml_creation_source_set(node);
    rtr_xml_creation_data_set(node, "DCI.Configuration");
}

} // extern "C"
