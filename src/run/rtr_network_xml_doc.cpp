/* The XML network description of an import: a "network" document holding the subnet "Imported
 * Network" with one node element per imported device, its position and size, and the naming
 * helpers of the elements that join devices (tunnel-cloud names, link colours). */
#include "run/rtr_network_xml_doc.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <libxml/tree.h>

#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "core/rtr_xml_export.h"
#include "dci_ma.h"
#include "ets_msg.h"
#include "ets_topo.h"
#include "ets_xml_import.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "network/rtr_topo_build.h"
#include "network/rtr_topo_link.h"
#include "prg_pref.h"
#include "run/rtr_network_xml.h"
#include "run/rtr_network_xml_joins.h"
#include "vos.h"
#include "vos_sys.h"

namespace {

// Builds the "network" document of an import, saves it to a file and has the host import that
// file. There are two routes: one writes a finished device list in a single call, including the
// links, paths and PVC demands between devices; the other keeps a document open across a run and
// adds each device as it arrives, without those joining elements. The second route shares the open
// document and its subnet between start, add and finish, which must be called in that order. Both
// use the same subnet, device and document helpers, so their nodes look alike.
const xmlChar *X(const char *text) noexcept { return reinterpret_cast<const xmlChar *>(text); }

void attr_child_add(xmlNodePtr node, const char *element, const char *name, const char *value) noexcept {
    xmlNodePtr a = xmlNewChild(node, nullptr, X(element), nullptr);
    xmlSetProp(a, X("name"), X(name));
    xmlSetProp(a, X("value"), X(value));
}

/* The devices of the run: as many of the list as the run counts (all without a run state). */
int32_t run_device_count(RtrT_State *state_ptr, PrgT_List *device_lptr) noexcept {
    // The smaller of list length and imported count wins: with 5 devices listed and 3 counted, the
    // callers visit indexes 0 to 2. Imported devices therefore have to come first in the list.
    int32_t n = prg_list_size(device_lptr);
    if (state_ptr && Rtr_State_Num_Devices_Imported(state_ptr) < n) n = Rtr_State_Num_Devices_Imported(state_ptr);
    return n;
}

/* A new "network" document with its internal subset and root; NULL when out of memory. */
xmlDocPtr network_doc_create(xmlNodePtr *root) noexcept {
    // The caller owns the result and frees it with xmlFreeDoc, which also frees the root. When
    // NULL is returned, *root is left untouched.
    xmlDocPtr doc = xmlNewDoc(X("1.0"));
    if (!doc) return nullptr;
    // The path is just recorded as the system identifier; creating the subset does not open the
    // file.
    const std::string dtd = std::string(Vos_Sys_Dir_Get()) + "\\etc\\network.dtd";
    xmlCreateIntSubset(doc, X("network"), nullptr, X(dtd.c_str()));
    *root = xmlNewDocNode(doc, nullptr, X("network"), nullptr);
    xmlDocSetRootElement(doc, *root);
    return doc;
}

/* The document of the run being imported, and its subnet "Imported Network". */
xmlDocPtr run_doc = nullptr;
// Points into the tree of run_doc and is freed with it, so the two are set and cleared together.
// NULL here also means that no run document is open.
xmlNodePtr run_subnet = nullptr;

} // namespace

xmlNodePtr rtr_network_xml_top_subnet_create(xmlNodePtr root) noexcept {
    FIN("rtr_network_xml_top_subnet_create (xml_root_ptr)");
    if (!root) return nullptr;
    xmlNodePtr subnet = xmlNewChild(root, nullptr, X("subnet"), nullptr);
    xmlSetProp(subnet, X("name"), X("Imported Network"));
    rtr_xml_creation_source_set(subnet);
    rtr_xml_creation_data_set(subnet, "DCI.Inferred");
    return subnet;
}

// Both routes call this after the devices are written, so these children come last in the subnet.
void rtr_network_xml_top_subnet_attrs_set(xmlNodePtr subnet) noexcept {
    FIN("rtr_network_xml_top_subnet_attrs_set (xml_subnet_ptr)");
    if (!subnet) return;
    attr_child_add(subnet, "characteristic", "units", "Meters");
    attr_child_add(subnet, "attr", "x position", "0");
    attr_child_add(subnet, "attr", "y position", "0");
    attr_child_add(subnet, "attr", "x span", "0.000898335");
    attr_child_add(subnet, "attr", "y span", "0.000898335");
}

void rtr_network_xml_device_export(xmlNodePtr parent, RtrT_Device *device_ptr) noexcept {
    FIN("rtr_network_xml_device_export (parent, device_ptr)");
    Rtr_Device_XML_Export(device_ptr, parent);
}

void rtr_network_xml_devices_export(RtrT_State *state_ptr, PrgT_List *device_lptr, xmlNodePtr subnet) noexcept {
    FIN("rtr_network_xml_devices_export (state_ptr, device_lptr, xml_subnet_ptr)");
    const int32_t n = run_device_count(state_ptr, device_lptr);
    // The same condition makes a router switch write a "Dummy" port in place of its switch ports.
    const bool skip_switches = RtrE_L3_Only_Import && !RtrE_Incremental_Import;
    for (int32_t i = 0; i < n; ++i) {
        auto *device = rtr_list_at<RtrT_Device>(device_lptr, i);
        if (!device || (skip_switches && device->device_type == RTRC_DEVICE_SWITCH)) continue;
        rtr_network_xml_device_export(subnet, device);
    }
}

void rtr_network_xml_router_descs_get(RtrT_State *state_ptr, PrgT_List *device_lptr, PrgT_List *desc_lptr) noexcept {
    for (int32_t i = 0, n = run_device_count(state_ptr, device_lptr); i < n; ++i) {
        auto *device = rtr_list_at<RtrT_Device>(device_lptr, i);
        // The list borrows the pointers; the descriptions stay with their devices, whose export
        // reads them later.
        if (device && device->device_type != RTRC_DEVICE_SWITCH && device->rtr_desc_ptr)
            prg_list_insert(desc_lptr, device->rtr_desc_ptr, PRGC_LISTPOS_TAIL);
    }
}

int32_t rtr_network_xml_export(RtrT_State *state_ptr, PrgT_List *device_lptr, const char *path) noexcept {
    FIN("rtr_network_xml_export (state_ptr, device_lptr, path)");
    if (!path) return 0;
    xmlNodePtr root = nullptr;
    xmlDocPtr doc = network_doc_create(&root);
    if (!doc) return 0;
    xmlNodePtr subnet = rtr_network_xml_top_subnet_create(root);
    /* The joining elements are written first, into a holder outside the document, because they
     * change the devices' interfaces (names of VLAN link ends, edge-LAN addresses that leave the
     * router's aliases); they follow the device nodes in the subnet. */
    PrgT_List *descs = prg_list_create();
    PrgT_List *routers = prg_list_create();
    rtr_network_xml_router_descs_get(state_ptr, device_lptr, descs);
    // The router list goes in empty and is read afterwards by the link export as its router
    // states, so it has to live as long as the graph is in use.
    RtrtopoT_Topology *topo = rtr_network_topo_build(descs, routers);
    // Made for the same document, so its children can later move into the subnet without being
    // copied between documents.
    xmlNodePtr joins = xmlNewDocNode(doc, nullptr, X("joins"), nullptr);
    rtr_network_xml_links_export(doc, joins, topo, routers);
    rtr_network_xml_paths_export(doc, joins, topo);
    rtr_network_xml_pvcs_export(doc, joins, topo);
    // The graph is released only after links, paths and PVCs have all been written from it.
    rtr_IP_topo_destroy(topo);
    prg_list_destroy(routers, 0);
    prg_list_destroy(descs, 0);
    rtr_network_xml_devices_export(state_ptr, device_lptr, subnet);
    // Each round takes the first remaining child, because unlinking shortens the list; appending
    // at the end of the subnet keeps the order in which the joining elements were written.
    while (xmlNodePtr child = xmlFirstElementChild(joins)) {
        xmlUnlinkNode(child);
        xmlAddChild(subnet, child);
    }
    // The holder was never attached to the tree, so xmlFreeDoc would not reach it.
    xmlFreeNode(joins);
    rtr_network_xml_top_subnet_attrs_set(subnet);
    // xmlSaveFormatFile gives the number of bytes written or -1, which becomes 1 or 0 for the
    // caller. The final 1 asks for indented output.
    const int saved = xmlSaveFormatFile(path, doc, 1);
    xmlFreeDoc(doc);
    return saved < 0 ? 0 : 1;
}

void rtr_network_xml_create(RtrT_State *state_ptr, PrgT_List *device_lptr) noexcept {
    FIN("rtr_network_xml_create (state_ptr)");
    char path[1024];
    if (!prg_file_temp_pathname_get("rtr_import_xml_network.xml", path, sizeof path)) return;
    /* The results are not checked: the host reports a description it cannot read. */
    rtr_network_xml_export(state_ptr, device_lptr, path);
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    Ets_Xml_Import(model, path, 0, 0);
}

void rtr_network_xml_run_start(void) noexcept {
    FIN("rtr_network_xml_run_start ()");
    // Drops a document left by a run that was started but not finished. It happens before the
    // preference is read, so a run with the preference off does not inherit old devices.
    if (run_doc) xmlFreeDoc(run_doc);
    run_doc = nullptr;
    run_subnet = nullptr;
    VosT_Boolean wanted = 0;
    if (prg_preference_value_get(PRGC_PREF_TYPE_TOGGLE, RTRC_PREF_GROUP, "device_import.write_xml_network",
                                 "Write the XML network description of the imported devices", 0, &wanted) != 1 ||
        !wanted)
        return;
    xmlNodePtr root = nullptr;
    run_doc = network_doc_create(&root);
    run_subnet = run_doc ? rtr_network_xml_top_subnet_create(root) : nullptr;
}

void rtr_network_xml_run_device_add(RtrT_Device *device_ptr) noexcept {
    if (!run_subnet || !device_ptr) return;
    // Same rule as in the list route, applied here to one device at a time.
    if (RtrE_L3_Only_Import && !RtrE_Incremental_Import && device_ptr->device_type == RTRC_DEVICE_SWITCH) return;
    rtr_network_xml_device_export(run_subnet, device_ptr);
}

void rtr_network_xml_run_finish(void) noexcept {
    FIN("rtr_network_xml_run_finish ()");
    if (!run_doc) return;
    xmlDocPtr doc = run_doc;
    rtr_network_xml_top_subnet_attrs_set(run_subnet);
    // The shared pointers are cleared before saving, so the run is closed whatever the outcome;
    // the local pointer keeps the document until it is freed.
    run_doc = nullptr;
    run_subnet = nullptr;
    char path[1024];
    // The save is tried only when a path was obtained, so an unset path buffer is not used.
    const bool saved =
        prg_file_temp_pathname_get("rtr_import_xml_network.xml", path, sizeof path) && xmlSaveFormatFile(path, doc, 1) >= 0;
    // The tree is no longer needed once saved: the host import below works from the file.
    xmlFreeDoc(doc);
    if (!saved) {
        Ets_Msg_Info_Logged(0, "Device Import:", "The XML network description could not be written.", nullptr);
        return;
    }
    Ets_Msg_Info_Logged(0, "Device Import:", "XML network description written to", path);
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    Ets_Xml_Import(model, path, 0, 0);
}
