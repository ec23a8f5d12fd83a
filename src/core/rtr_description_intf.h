/* A router description's interface lists: the owning list of all interfaces, the physical,
 * loopback and tunnel views (owning nothing) and the owning list of virtual templates, with
 * appends, position access, lookups by name (letter case ignored, from the head, no
 * reordering), kind, address and tunnel destination, and two maintenance walks. */
#ifndef PELLARIN_RTR_DESCRIPTION_INTF_H
#define PELLARIN_RTR_DESCRIPTION_INTF_H

#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Entries of the list of all interfaces; 0 for a NULL description. */
RTR_API int Rtr_Description_Num_Interfaces_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Appends to the list of all interfaces, which then owns the interface. */
RTR_API void Rtr_Description_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
/* The interface at a 0-based position; NULL outside the list. */
RTR_API RtrT_Interface *Rtr_Description_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept;
/* Takes the entry out of the list of all interfaces and out of the physical, loopback and
 * tunnel views, cuts its parent, subinterface and channel links, and returns it: the caller
 * owns it and may destroy it. NULL outside the list. */
RTR_API RtrT_Interface *Rtr_Description_Interface_Access_Remove(RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept;
RTR_API int Rtr_Description_Num_Physical_Interfaces_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_Description_Physical_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface *Rtr_Description_Physical_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept;
RTR_API void Rtr_Description_Loopback_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Description_Tunnel_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Interface *Rtr_Description_Tunnel_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept;
/* Appends to the virtual-template list, which then owns the interface. */
RTR_API void Rtr_Description_Virtual_Template_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
RTR_API PrgT_List *Rtr_Description_Virtual_Template_Interface_List_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The first virtual template with that name (case ignored); NULL when none. */
RTR_API RtrT_Interface *Rtr_Description_Virtual_Template_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                                  const char *name_str) noexcept;
/* Stores a copy of the name (NULL clears); NULL description ignored. */
RTR_API void Rtr_Description_Mapping_Virtual_Template_Intf_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept;
RTR_API char *Rtr_Description_Mapping_Virtual_Template_Intf_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The first interface of the list of all interfaces with that name (case ignored); NULL when none. */
RTR_API RtrT_Interface *Rtr_Description_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                 const char *name_str) noexcept;
/* Its position, or -1. */
RTR_API int Rtr_Description_Interface_Index_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept;
/* Internal core of the two: the interface, and its position in *position_ptr when found. */
RTR_API RtrT_Interface *Rtr_Description_Interface_Index_By_Name_Access_Core(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                            const char *name_str, int *position_ptr) noexcept;
/* A new list (caller frees it without its elements) of the interfaces of that kind; NULL when none. */
RTR_API PrgT_List *Rtr_Description_Interface_By_IfType_Access(const RtrT_Router_Desc *rtr_desc_ptr, int intf_kind) noexcept;
/* The first interface holding the address value (primary or secondary; masks ignored). */
RTR_API RtrT_Interface *Rtr_Description_Interface_By_Address_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                    RtrT_Address_Value address_value) noexcept;
/* The first tunnel interface (by kind) whose tunnel destination is the value. */
RTR_API RtrT_Interface *Rtr_Description_Interface_Tunnel_To_Address_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                           RtrT_Address_Value address_value) noexcept;
/* The first interface of the physical view with that name (case ignored). */
RTR_API RtrT_Interface *Rtr_Description_Physical_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                          const char *name_str) noexcept;
/* Take the first interface of that name out of the view (not destroyed). */
RTR_API void Rtr_Description_Physical_Interface_By_Name_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept;
RTR_API void Rtr_Description_Tunnel_Interface_By_Name_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept;
/* Clears the firewall interface names and sets PIX security levels to -1 (list of all interfaces). */
RTR_API void Rtr_Description_Clear_Interface_Alias(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Clears the IS-IS process id of every interface whose IS-IS settings name the process (equal
 * ignoring case, or both unset), so that no interface refers to an IS-IS instance that is going
 * away. Interfaces without IS-IS settings are left alone; nothing happens for a NULL description. */
RTR_API void Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces(RtrT_Router_Desc *rtr_desc_ptr,
                                                                             const char *process_id_str) noexcept;

#ifdef __cplusplus
}
#endif

#endif
