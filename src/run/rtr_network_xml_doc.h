/* The XML network description of an import: the "network" document with the subnet "Imported
 * Network" and a node element per imported device, written with libxml2. */
#ifndef PELLARIN_RTR_NETWORK_XML_DOC_H
#define PELLARIN_RTR_NETWORK_XML_DOC_H

#include <cstdint>

#include <libxml/tree.h>

#include "core/rtr_export.h"
#include "network/rtr_network_xml_links.h"
#include "prg.h"

typedef struct RtrT_State RtrT_State;
typedef struct RtrT_Device RtrT_Device;
struct RtrT_Topo_Link_State;

/* Writes the document to `path`: version "1.0", internal subset "network" (system identifier
 * the host's "<system folder>\etc\network.dtd"), the root "network", the subnet "Imported
 * Network" with its creation markers, a node per device of `device_lptr` (RtrT_Device; at most
 * as many as the run imported; switches skipped in a layer-3-only import that is not
 * incremental), the links, clouds, switches, edge LANs, paths and PVC demands of the IP topology
 * graph of the devices' router descriptions, then the subnet's units, position and span. 1 when
 * saved, 0 otherwise. */
int32_t rtr_network_xml_export(RtrT_State *state_ptr, PrgT_List *device_lptr, const char *path) noexcept;
/* Writes the document of `device_lptr` (as rtr_network_xml_export) to the host's temporary file
 * "rtr_import_xml_network.xml" and has the host import it into the current model. Nothing in an
 * import calls it. */
void rtr_network_xml_create(RtrT_State *state_ptr, PrgT_List *device_lptr) noexcept;
/* The description of an import run, written when the preference "device_import.write_xml_network"
 * (group "DCI") is on: rtr_network_xml_run_start opens the document, rtr_network_xml_run_device_add
 * adds the node element of each device as it is imported (before its records are released), and
 * rtr_network_xml_run_finish writes the document to the host's temporary file
 * "rtr_import_xml_network.xml", has the host import it into the current model (whose nodes it
 * names, so no node is made twice) and logs where it was written. Without the preference the
 * three do nothing. */
void rtr_network_xml_run_start(void) noexcept;
void rtr_network_xml_run_device_add(RtrT_Device *device_ptr) noexcept;
void rtr_network_xml_run_finish(void) noexcept;
/* The router descriptions of the run's devices that are not switches, appended to `desc_lptr`
 * (the graph of the joining elements is built from them). */
void rtr_network_xml_router_descs_get(RtrT_State *state_ptr, PrgT_List *device_lptr, PrgT_List *desc_lptr) noexcept;
/* The child "subnet" "Imported Network" of the root with its creation markers; NULL root: NULL. */
xmlNodePtr rtr_network_xml_top_subnet_create(xmlNodePtr root) noexcept;
/* The subnet's "units" characteristic and its "x position", "y position", "x span", "y span". */
void rtr_network_xml_top_subnet_attrs_set(xmlNodePtr subnet) noexcept;
void rtr_network_xml_devices_export(RtrT_State *state_ptr, PrgT_List *device_lptr, xmlNodePtr subnet) noexcept;
void rtr_network_xml_device_export(xmlNodePtr parent, RtrT_Device *device_ptr) noexcept;

#endif
