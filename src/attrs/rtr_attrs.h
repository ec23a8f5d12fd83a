/* The exported entries of attribute writing: a router description into its node, a device's
 * management, security and system information, its extended attributes, and the few shared
 * writers that other modules of the import call by name. None of them reports failure through
 * its result: problems go to the host's logged message window and the import goes on. */
#ifndef PELLARIN_RTR_ATTRS_H
#define PELLARIN_RTR_ATTRS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"

struct RtrT_Router_Desc;
struct RtrT_Device;
struct RtrT_Interface;
struct RtrT_Address;

#ifdef __cplusplus
extern "C" {
#endif

/* Releases a host handle unless it is the invalid handle. The handle is taken by value, so the
 * caller's copy keeps its value: release each fetched handle exactly once. */
RTR_API void rtr_attrs_safe_Ets_Obj_Destroy(EtsT_Obj_Handle obj_h) noexcept;

/* Writes one router description into its node (the description's node handle must be set):
 * fetches the node's tables, writes every interface, the router-wide attributes and the feature
 * writers, then writes the tables back. `router_topo_ptr` is not read. Writes nothing when the
 * node lacks the routing tables every router write needs (reported). */
RTR_API void Rtr_Attrs_From_Description_Set(struct RtrT_Router_Desc *rtr_desc, void *router_topo_ptr,
                                            int32_t device_type) noexcept;

/* Writes the device's management and access-security records: on the node for device types 1,
 * 4 and 5, into "Switch Security Parameters" and "Switch System Management Parameters" for 2.
 * Nothing for a NULL device, a device without management record or another type.
 * `router_topo_ptr` is not read. */
RTR_API void Rtr_Attrs_From_EDM_Common_Set(struct RtrT_Device *device_ptr, void *router_topo_ptr, EtsT_Obj_Handle node_obj_h,
                                           int32_t device_type) noexcept;
/* Writes the device's system-information list into the node's "System Information" table; the
 * list is emptied. Nothing when the node lacks the table. */
RTR_API void Rtr_Attrs_From_Sys_info_Set(struct RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
/* Adds the device's extended attributes to the node (creating the ones it lacks) and sets their
 * values. Entries without name or value are skipped. */
RTR_API void Rtr_Attrs_Extended_Attr_From_Device_Set(struct RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept;

/* Kept for callers of the module's interface; writes nothing ("OS Version" is written with the
 * routing tables). */
RTR_API void rtr_attrs_config_os_type_version(struct RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;

/* Fills row `row_index` of an interface table with one named "Subinterface Information" row per
 * subinterface of `intf_ptr` (only when the row's "Name" equals the interface's name exactly),
 * or the symbol "None" when the interface has no subinterfaces. Nothing for the invalid table
 * or a missing row. */
RTR_API void rtr_attrs_interface_subinterfaces_per_protocol_create(EtsT_Obj_Handle table_obj_h, struct RtrT_Interface *intf_ptr,
                                                                   int32_t row_index) noexcept;

/* Writes "Address" and "Subnet Mask" of an interface row from `address_ptr` (the interface gives
 * the IP status, the unnumbered source and the name used in the warning). Addresses in
 * 127.0.0.0/8 are dropped silently; a numbered interface with address 0 is reported. */
RTR_API void rtr_attrs_config_interface_address_and_mask(EtsT_Obj_Handle intf_obj_h, struct RtrT_Router_Desc *rtr_desc,
                                                         struct RtrT_Interface *intf_ptr,
                                                         struct RtrT_Address *address_ptr) noexcept;
/* Writes "Secondary Address Information" of an interface row from the interface's dual-MSFC
 * address list (entry 0 skipped). */
RTR_API void rtr_attrs_config_dmsfc_interface_sec_address_and_mask(EtsT_Obj_Handle intf_obj_h,
                                                                   struct RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
