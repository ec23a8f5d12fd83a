/* What an import object carries besides its name, machine type and cutoff score: one port per
 * usable interface (with "IP Address", "IP Subnet Mask" and "Interface Name"), the alias
 * characteristics ("alias 0", "alias 1", ...: host names, domain names, the AS number, interface
 * addresses) and four scored matching characteristics. All return nothing. */
#ifndef PELLARIN_RTR_NETWORK_NODE_H
#define PELLARIN_RTR_NETWORK_NODE_H

#include "ets_import_model.h"

typedef struct RtrT_Device RtrT_Device;
typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface RtrT_Interface;

/* The text of "Model Attributes": the release of this build. */
#define RTRC_MODEL_ATTRIBUTES_RELEASE "pellarin.gui64.i0"

/* Ports by device type (routers, firewalls, servers and workstations from the description; the
 * router part of router-switches and firewall-switches with the interface class "ip"). */
void rtr_network_incremental_device_ports_export(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept;
/* Description ports: the physical view when subinterfaces are created, else every interface. */
void rtr_network_incremental_device_ports_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                              int set_ifclass) noexcept;
void rtr_network_incremental_rtr_ports_physical_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                                    int set_ifclass) noexcept;
void rtr_network_incremental_rtr_ports_logical_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr,
                                                   int set_ifclass) noexcept;
/* One port; none for loopback and unset media, voice ports ("circuit_switched"), VLAN interfaces
 * with set_ifclass 1 and interfaces without a creation port type. */
void rtr_network_incremental_rtr_port_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Interface *intf_ptr, int set_ifclass) noexcept;
/* Aliases by device type. */
void rtr_network_incremental_device_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept;
void rtr_network_incremental_switch_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept;
void rtr_network_incremental_rtr_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The address aliases of one interface, numbered from *alias_counter, which it advances. */
void rtr_network_incremental_interface_aliases_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Interface *intf_ptr,
                                                   int *alias_counter) noexcept;
/* "Model Attributes", "System Object ID", "Vendor" and (for devices with every attribute)
 * "Available Attributes". */
void rtr_network_incremental_device_characteristics_add(EtsT_Nt_Import_Object *imp_obj_ptr, RtrT_Device *device_ptr) noexcept;

#endif
