/* XML network export: the element-writing steps of one device's "node" element that do not
 * depend on its router description (the element itself, its properties, the port dispatch by
 * device type, the identifying characteristics and the creation markers). Elements are added
 * with libxml2's xmlNewChild and properties with xmlSetProp. */
#ifndef PELLARIN_RTR_NETWORK_XML_H
#define PELLARIN_RTR_NETWORK_XML_H

#include <libxml/tree.h>

typedef struct RtrT_Device RtrT_Device;

/* The release the "Model Attributes" characteristic of written nodes names. */
extern const char *const rtr_xml_model_attributes_release;

/* Appends a child element "node" to `parent` and returns it; NULL for a NULL parent. */
xmlNodePtr rtr_xml_node_create(xmlNodePtr parent) noexcept;
/* Property "name". */
void rtr_xml_node_hostname_set(xmlNodePtr node, const char *hostname_str) noexcept;
/* Property "type". */
void rtr_xml_node_machine_type_set(xmlNodePtr node, const char *machine_type_str) noexcept;
/* Property "min_match_score" = the text and "ignore_questions" = "true". */
void rtr_xml_node_score_set(xmlNodePtr node, const char *score_str) noexcept;
/* The device's "port" children, by device type (routers and firewalls from the description,
 * router-switches as IP ports; other types none). */
void rtr_xml_node_ports_export(xmlNodePtr node, RtrT_Device *device_ptr) noexcept;
/* One placeholder "port" named "Dummy" ("ethernet:10BaseT", "switch") with its "Port Name". */
void rtr_xml_dummy_port_export(xmlNodePtr node) noexcept;
/* The alias characteristics, for device types 1 and 4 only. */
void rtr_xml_node_aliases_export(xmlNodePtr node, RtrT_Device *device_ptr) noexcept;
/* "Model Attributes", "System Object ID", "Vendor" and "System Description" characteristics. */
void rtr_xml_node_characteristics_add(xmlNodePtr node, RtrT_Device *device_ptr) noexcept;
/* "attr" with "name" "creation source" and "value" "DCI Import". */
void rtr_xml_creation_source_set(xmlNodePtr node) noexcept;
/* "attr" with "name" "creation data" and "value" the text. */
void rtr_xml_creation_data_set(xmlNodePtr node, const char *creation_data_str) noexcept;

#endif
