/* The parts of the device XML export (core/rtr_xml_export.h) that the run defines: the port
 * elements of a description, one interface's "port" element, and the alias characteristics. */
#ifndef PELLARIN_RUN_DEVICE_XML_PORTS_H
#define PELLARIN_RUN_DEVICE_XML_PORTS_H

#include <libxml/tree.h>

#include "core/rtr_xml_export.h"

typedef struct RtrT_Device RtrT_Device;
typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface RtrT_Interface;

/* The port elements of a description: the physical export when RtrE_Subinterfaces_Create is
 * set (port_flag 1: IP ports, VLAN interfaces passed over; then the voice ports), otherwise
 * the logical export over all interfaces. */
void rtr_description_xml_ports_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept;
void rtr_description_xml_ports_physical_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept;
void rtr_description_xml_ports_logical_export(RtrT_Router_Desc *rtr_desc_ptr, int port_flag, xmlNodePtr node_element) noexcept;
void rtr_description_xml_voip_ports_export(RtrT_Router_Desc *rtr_desc_ptr, xmlNodePtr node_element) noexcept;
/* The "port" element of one interface with its address, mask and name characteristics. */
void rtr_description_xml_interface_export(RtrT_Interface *intf_ptr, int port_flag, xmlNodePtr node_element) noexcept;
/* The alias characteristics ("alias %d") of a device, numbered from 0. */
void rtr_description_xml_aliases_export(RtrT_Device *device_ptr, xmlNodePtr node_element) noexcept;
/* The address aliases ("a.b.c.d/len") of one interface, advancing *alias_counter. */
void rtr_description_xml_interface_aliases_add(RtrT_Interface *intf_ptr, xmlNodePtr node_element, int *alias_counter) noexcept;
/* The same over the interface's addresses on the redundant MSFC. */
void rtr_description_xml_dmsfc_alt_interface_aliases_add(RtrT_Interface *intf_ptr, xmlNodePtr node_element,
                                                         int *alias_counter) noexcept;

#endif
