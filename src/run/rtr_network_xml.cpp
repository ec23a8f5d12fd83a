/* XML network export: node element, its properties, port dispatch by device type,
 * characteristics and creation markers of one device. */
#include "run/rtr_network_xml.h"

#include <string>
#include <unordered_set>

#include "core/rtr_device.h"
#include "edm_device.h"
#include "import/rtr_options.h"
#include "run/device_xml_ports.h"
#include "vos.h"

namespace {

// Writes one device as a libxml2 "node" element, in steps that the caller runs on the element
// returned by the creation step. With a NULL node each step does nothing, so a creation that gave
// NULL needs no check in between. Port writing branches on the device type and hands the work to
// the router description, the device-model object or both; for a router switch the two results are
// then reconciled in the tree itself. The new elements belong to the document of their parent and
// are freed with it.
const xmlChar *X(const char *text) noexcept { return reinterpret_cast<const xmlChar *>(text); }

void rtr_xml_characteristic_add(xmlNodePtr node, const char *name, const char *value, const char *score, const char *comparison,
                                const char *pass_to_devcr) noexcept {
    xmlNodePtr c = xmlNewChild(node, nullptr, X("characteristic"), nullptr);
    xmlSetProp(c, X("name"), X(name));
    // A NULL value becomes an empty property, so the element still carries all five properties.
    xmlSetProp(c, X("value"), X(value ? value : ""));
    xmlSetProp(c, X("score"), X(score));
    xmlSetProp(c, X("comparison"), X(comparison));
    xmlSetProp(c, X("pass_to_devcr"), X(pass_to_devcr));
}

void rtr_xml_attr_add(xmlNodePtr node, const char *name, const char *value) noexcept {
    xmlNodePtr a = xmlNewChild(node, nullptr, X("attr"), nullptr);
    xmlSetProp(a, X("name"), X(name));
    xmlSetProp(a, X("value"), X(value ? value : ""));
}

/* The text of a property of an element ("" when absent). */
std::string rtr_xml_prop(xmlNodePtr element, const char *name) {
    // xmlGetProp hands back an allocated copy, so the text is copied into the string and the
    // original released with xmlFree.
    xmlChar *value = xmlGetProp(element, X(name));
    std::string out = value ? reinterpret_cast<const char *>(value) : "";
    xmlFree(value);
    return out;
}

/* A port that both a router switch's switch model and its router description write (a JunOS
 * port with a switching unit and a routed one) is written once, as the router interface: its
 * switch port element goes. */
void rtr_xml_switch_ports_yield(xmlNodePtr node) noexcept {
    // Two passes, so the order in which the ports were written does not matter: the first collects
    // the names of the "ip" ports, the second drops the "switch" ports whose name is among them.
    // With an "ip" and a "switch" port both named "ge-0/0/1", the "ip" one stays; a "switch" port
    // "ge-0/0/2" without a routed twin stays too.
    try {
        std::unordered_set<std::string> routed;
        for (xmlNodePtr c = node->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X("port")) && rtr_xml_prop(c, "ifclass") == "ip")
                routed.insert(rtr_xml_prop(c, "name"));
        for (xmlNodePtr c = node->children; c;) {
            // The successor is read first because c may be freed below, and its next pointer with
            // it.
            xmlNodePtr next = c->next;
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X("port")) && rtr_xml_prop(c, "ifclass") == "switch" &&
                routed.count(rtr_xml_prop(c, "name"))) {
                // xmlFreeNode does not detach a node from its siblings, so unlinking comes first;
                // otherwise the list would keep pointers to freed memory.
                xmlUnlinkNode(c);
                xmlFreeNode(c);
            }
            c = next;
        }
    } catch (...) {
        /* out of memory: the ports stay as written */
    }
}

} // namespace

const char *const rtr_xml_model_attributes_release = "pellarin.gui64.i0";

xmlNodePtr rtr_xml_node_create(xmlNodePtr parent) noexcept {
    FIN("rtr_xml_node_create (parent)");
    return parent ? xmlNewChild(parent, nullptr, X("node"), nullptr) : nullptr;
}

void rtr_xml_node_hostname_set(xmlNodePtr node, const char *hostname_str) noexcept {
    FIN("rtr_xml_node_hostname_set (node, hostname_str)");
    if (node) xmlSetProp(node, X("name"), X(hostname_str ? hostname_str : ""));
}

void rtr_xml_node_machine_type_set(xmlNodePtr node, const char *machine_type_str) noexcept {
    FIN("rtr_xml_node_machine_type_set (node, machine_type_str)");
    if (node) xmlSetProp(node, X("type"), X(machine_type_str ? machine_type_str : ""));
}

void rtr_xml_node_score_set(xmlNodePtr node, const char *score_str) noexcept {
    FIN("rtr_xml_node_score_set (node, score_str)");
    if (!node) return;
    xmlSetProp(node, X("min_match_score"), X(score_str ? score_str : ""));
    xmlSetProp(node, X("ignore_questions"), X("true"));
}

void rtr_xml_node_ports_export(xmlNodePtr node, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_xml_node_ports_export (node, device_ptr)");
    if (!node || !device_ptr) return;
    switch (device_ptr->device_type) {
    case RTRC_DEVICE_ROUTER:
    case RTRC_DEVICE_FIREWALL:
        if (device_ptr->rtr_desc_ptr) rtr_description_xml_ports_export(device_ptr->rtr_desc_ptr, 0, node);
        break;
    case RTRC_DEVICE_SWITCH:
        // The switch's ports live in its device-model object, which writes its own ports.
        if (device_ptr->edm_device_ptr) device_ptr->edm_device_ptr->xml_ports_export(0, node);
        break;
    case RTRC_DEVICE_ROUTER_SWITCH:
        // In a layer-3-only import that is not incremental, one "Dummy" port stands in for the
        // switch model's ports. The link export renames VLAN link ends to "Dummy" under the same
        // condition, so those links name this port.
        if (RtrE_L3_Only_Import && !RtrE_Incremental_Import) rtr_xml_dummy_port_export(node);
        else if (device_ptr->edm_device_ptr) device_ptr->edm_device_ptr->xml_ports_export(1, node);
        if (device_ptr->rtr_desc_ptr) rtr_description_xml_ports_export(device_ptr->rtr_desc_ptr, 1, node);
        // Must follow both writers, since it compares the ports they left under the node.
        rtr_xml_switch_ports_yield(node);
        break;
    default:
        break;
    }
}

void rtr_xml_dummy_port_export(xmlNodePtr node) noexcept {
    FIN("rtr_xml_dummy_port_export (node)");
    if (!node) return;
    xmlNodePtr port = xmlNewChild(node, nullptr, X("port"), nullptr);
    xmlSetProp(port, X("name"), X("Dummy"));
    xmlSetProp(port, X("type"), X("ethernet:10BaseT"));
    xmlSetProp(port, X("ifclass"), X("switch"));
    xmlNodePtr c = xmlNewChild(port, nullptr, X("characteristic"), nullptr);
    xmlSetProp(c, X("name"), X("Port Name"));
    xmlSetProp(c, X("value"), X("Dummy"));
}

void rtr_xml_node_aliases_export(xmlNodePtr node, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_xml_node_aliases_export (node, device_ptr)");
    if (!node || !device_ptr) return;
    // Firewalls get no aliases here, although their ports do come from a router description.
    if (device_ptr->device_type == RTRC_DEVICE_ROUTER || device_ptr->device_type == RTRC_DEVICE_ROUTER_SWITCH)
        rtr_description_xml_aliases_export(device_ptr, node);
}

void rtr_xml_node_characteristics_add(xmlNodePtr node, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_xml_node_characteristics_add (node, device_ptr)");
    if (!node) return;
    const char *vendor = Rtr_Device_Vendor_Name_Get(device_ptr);
    const char *chassis = device_ptr ? Rtr_Device_Chassis_Get(device_ptr) : nullptr;
    // Without a chassis text the vendor stands in: a vendor text "V" gives "V Generic".
    std::string system_object_id = chassis ? chassis : std::string(vendor ? vendor : "") + " Generic";
    // The scores weigh the four entries: release and object ID carry 10000.0, a hundred times the
    // 100.0 of the two vendor texts. The vendor must be equal, while the other three need only be
    // contained.
    rtr_xml_characteristic_add(node, "Model Attributes", rtr_xml_model_attributes_release, "10000.0", "Contains", "false");
    rtr_xml_characteristic_add(node, "System Object ID", system_object_id.c_str(), "10000.0", "Contains", "true");
    rtr_xml_characteristic_add(node, "Vendor", vendor, "100.0", "Equals", "true");
    rtr_xml_characteristic_add(node, "System Description", vendor, "100.0", "Contains", "false");
}

void rtr_xml_creation_source_set(xmlNodePtr node) noexcept {
    FIN("rtr_xml_creation_source_set (node)");
    if (node) rtr_xml_attr_add(node, "creation source", "DCI Import");
}

void rtr_xml_creation_data_set(xmlNodePtr node, const char *creation_data_str) noexcept {
    FIN("rtr_xml_creation_data_set (node, creation_data_str)");
    if (node) rtr_xml_attr_add(node, "creation data", creation_data_str);
}
