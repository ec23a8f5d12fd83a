/* Device XML export: one parsed device as a "node" element for matching the device against a
 * network model (name, machine type, score, ports, alias characteristics, identifying
 * characteristics and creation markers), added under an element the caller supplies. */
#ifndef PELLARIN_RTR_XML_EXPORT_H
#define PELLARIN_RTR_XML_EXPORT_H

#include <libxml/tree.h>

#include "core/rtr_export.h"

typedef struct RtrT_Device RtrT_Device;

#ifdef __cplusplus
extern "C" {
#endif

/* Appends the device's "node" element to parent_element and fills it. The caller owns the
 * XML document. Nothing happens for a NULL device or parent. */
RTR_API void Rtr_Device_XML_Export(RtrT_Device *device_ptr, xmlNodePtr parent_element) noexcept;

#ifdef __cplusplus
}
#endif

#endif
