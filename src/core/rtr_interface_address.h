/* An interface's IPv4 addresses (entry 0 of the address list is the primary, the others
 * secondary addresses in the order added; the alternate list holds the redundant MSFC's), its
 * alias texts, and the lookups over interfaces the plugins use: the ATM IMA group interface, a
 * name in a passive-interface list and aggregate membership. */
#ifndef PELLARIN_RTR_INTERFACE_ADDRESS_H
#define PELLARIN_RTR_INTERFACE_ADDRESS_H

#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* Parses the texts (Rtr_Address_Parse) into the primary record, inserting one first when the
 * list is empty. */
RTR_API void Rtr_Interface_Primary_IP_Address_From_Strings_Set(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                               const char *ip_mask_str) noexcept;
/* The same on the alternate list, made first when missing. */
RTR_API void Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                                         const char *ip_mask_str) noexcept;
RTR_API void Rtr_Interface_Primary_IP_Address_Set(RtrT_Interface *intf_ptr, RtrT_Address address) noexcept;
/* The primary record itself (changeable in place); a 0/0 record is inserted when the list is
 * empty; NULL only for a NULL interface. */
RTR_API RtrT_Address *Rtr_Interface_Primary_IP_Address_Get(RtrT_Interface *intf_ptr) noexcept;
/* The alternate primary; NULL when the alternate list does not exist. */
RTR_API RtrT_Address *Rtr_Interface_DMSFC_Primary_IP_Address_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API RtrT_Address_Value Rtr_Interface_Primary_IP_Address_Value_Get(RtrT_Interface *intf_ptr) noexcept;
RTR_API uint32_t Rtr_Interface_Primary_IP_Address_Mask_Get(RtrT_Interface *intf_ptr) noexcept;
/* Write the dotted primary value / mask, or "Auto Assigned" when it is 0 (buffer >= 16 bytes). */
RTR_API void Rtr_Interface_Primary_IP_Address_Value_As_String_Get(RtrT_Interface *intf_ptr, char *ip_address_value_buf) noexcept;
RTR_API void Rtr_Interface_Primary_IP_Address_Mask_As_String_Get(RtrT_Interface *intf_ptr, char *ip_address_mask_buf) noexcept;
/* Appends a secondary address only when the list holds a primary. */
RTR_API void Rtr_Interface_Secondary_IP_Address_From_Strings_Add(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                                 const char *ip_mask_str) noexcept;
RTR_API void Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                                           const char *ip_mask_str) noexcept;
RTR_API void Rtr_Interface_Secondary_IP_Address_Add(RtrT_Interface *intf_ptr, RtrT_Address address) noexcept;
/* Removes the primary when the list holds no secondary and the texts name it (and the
 * alternate texts name the alternate primary, when given). */
RTR_API void Rtr_Interface_Primary_IP_Address_Access_Remove(PrgT_List *ip_address_lptr, const char *ip_address_str,
                                                            const char *ip_mask_str, PrgT_List *alt_ip_address_lptr,
                                                            const char *alt_ip_address_str, const char *alt_ip_mask_str) noexcept;
/* Removes the last address of the list when the texts name it. */
RTR_API void Rtr_Interface_Secondary_IP_Address_Access_Remove(PrgT_List *ip_address_lptr, const char *ip_address_str,
                                                              const char *ip_mask_str, PrgT_List *alt_ip_address_lptr,
                                                              const char *alt_ip_address_str,
                                                              const char *alt_ip_mask_str) noexcept;

/* Stores a copy of the text as alias information (NULL ignored). */
RTR_API void Rtr_Interface_Alias_Information_Set(RtrT_Interface *intf_ptr, const char *alias_info_str) noexcept;
/* A new list of alias texts ("IP:..", "IFName:..", "DLCI:.."); the caller owns the list and its
 * texts (prg_list_destroy(list, 1)). The name alias is cut at 223 characters. */
RTR_API PrgT_List *Rtr_Interface_Alias_List_Get(const char *vendor_name_str, RtrT_Interface *intf_ptr,
                                                RtrT_Interface *peer_intf_ptr) noexcept;
/* Internal: a new text "DLCI:%s-dlci-%d". */
RTR_API char *rtr_interface_dlci_alias_create(const char *intf_name_str, int dlci) noexcept;

/* The first aggregate interface whose name holds "ima<group>" (letter case ignored) not
 * followed by another digit; NULL when none. */
RTR_API RtrT_Interface *Rtr_Interface_IMA_By_Group_Access(RtrT_Router_Desc *rtr_desc_ptr, int32_t ima_group) noexcept;
/* 1 when the list holds the text (exact), which is then moved to the tail; else 0. */
RTR_API int Rtr_Interface_passive_interface_str_access(PrgT_List *passive_lptr, const char *interface_str) noexcept;
/* 1 when the interface's EtherChannel settings name a parent channel. */
RTR_API int Rtr_Interface_Is_In_Aggregate(RtrT_Interface *intf_ptr) noexcept;
/* 1 when member_intf_ptr is one of the aggregate's EtherChannel members (by identity). */
RTR_API int Rtr_Interface_Interface_Is_Aggr_Member(RtrT_Interface *aggr_intf_ptr, RtrT_Interface *member_intf_ptr) noexcept;
/* Internal: the aggregate named by the interface's EtherChannel settings, or the interface
 * itself; creates empty EtherChannel settings when it has none. */
RTR_API RtrT_Interface *Rtr_Interface_EtherChannel_Parent_Interface_Get(RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
