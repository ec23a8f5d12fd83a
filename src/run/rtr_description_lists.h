/* Label-keyed lists of a router description: AS-path, community and extended-community lists,
 * packet and prefix filters, policies, firewall filters, default networks, the IPX and MAC
 * access lists, and the label lists held in a route-map match. Plugins fetch these records by
 * label, creating them on first reference; a lookup that finds a record moves it to the tail of
 * its list, where the current-record (Curr_*) functions of its family act on it. Labels compare
 * exactly (case-sensitive); a NULL label, stored or given, never matches, so lookups with a NULL
 * label return NULL and get-or-create functions given a NULL label create nothing and return
 * NULL. Prefix-filter auxiliary ids compare exactly too, two absent ids being equal. */
#ifndef PELLARIN_RTR_DESCRIPTION_LISTS_H
#define PELLARIN_RTR_DESCRIPTION_LISTS_H

#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Records of the families these functions reach, defined in their own folders. */
typedef struct RtrT_AS_Path_List RtrT_AS_Path_List;
typedef struct RtrT_Community_List RtrT_Community_List;
typedef struct RtrT_Ext_Community_List RtrT_Ext_Community_List;
typedef struct RtrT_Packet_Filter RtrT_Packet_Filter;
typedef struct RtrT_Prefix_Filter RtrT_Prefix_Filter;
typedef struct RtrT_Policy RtrT_Policy;
typedef struct RtrT_Policy_Match RtrT_Policy_Match;
typedef struct RtrT_Firewall_Filter RtrT_Firewall_Filter;
typedef struct RtrT_IPX_ACL RtrT_IPX_ACL;
typedef struct RtrT_IPX_ACL_Extended RtrT_IPX_ACL_Extended;
typedef struct RtrT_IPX_ACL_SAP RtrT_IPX_ACL_SAP;
typedef struct RtrT_Legacy_SB_ACL RtrT_Legacy_SB_ACL;

/* Get-or-create: the list with that label (made current), or a new one labelled with a copy of
 * the label, given the auxiliary id when not NULL, appended (current). The auxiliary id takes no
 * part in the lookup. Lookup: the list (made current) or NULL. Append: the description takes the
 * list. Access: the list at a 0-based position, NULL outside. Count: the list's size. */
RTR_API RtrT_AS_Path_List *Rtr_Description_AS_Path_List_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                     const char *auxiliary_id) noexcept;
RTR_API RtrT_AS_Path_List *Rtr_Description_AS_Path_List_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                        const char *label) noexcept;
RTR_API void Rtr_Description_AS_Path_List_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_AS_Path_List *list) noexcept;
RTR_API RtrT_AS_Path_List *Rtr_Description_AS_Path_List_Access(const RtrT_Router_Desc *rtr_desc_ptr, int32_t position) noexcept;
RTR_API int32_t Rtr_Description_Num_AS_Path_Lists_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* As the AS-path lists. */
RTR_API RtrT_Community_List *Rtr_Description_Community_List_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                         const char *auxiliary_id) noexcept;
RTR_API RtrT_Community_List *Rtr_Description_Community_List_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                            const char *label) noexcept;
RTR_API void Rtr_Description_Community_List_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Community_List *list) noexcept;
RTR_API RtrT_Community_List *Rtr_Description_Community_List_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                   int32_t position) noexcept;
RTR_API int32_t Rtr_Description_Num_Community_Lists_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* As the AS-path lists, without auxiliary id. */
RTR_API RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                 const char *label) noexcept;
RTR_API RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                    const char *label) noexcept;
RTR_API void Rtr_Description_Ext_Community_List_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Ext_Community_List *list) noexcept;
RTR_API RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                           int32_t position) noexcept;
RTR_API int32_t Rtr_Description_Num_Ext_Community_Lists_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* As the AS-path lists; removal takes the filter with that label (searched from the tail) out of
 * the list and destroys it; nothing happens when none has it. */
RTR_API RtrT_Packet_Filter *Rtr_Description_Packet_Filter_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                       const char *auxiliary_id) noexcept;
RTR_API RtrT_Packet_Filter *Rtr_Description_Packet_Filter_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                          const char *label) noexcept;
RTR_API void Rtr_Description_Packet_Filter_By_Label_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;

/* Keyed by label and auxiliary id together; both removals remove and destroy. */
RTR_API RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                       const char *auxiliary_id) noexcept;
RTR_API RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                          const char *auxiliary_id) noexcept;
RTR_API void Rtr_Description_Prefix_Filter_By_Label_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                           const char *auxiliary_id) noexcept;
RTR_API void Rtr_Description_Prefix_Filter_By_Label_Remove_Destroy(RtrT_Router_Desc *rtr_desc_ptr, const char *label,
                                                                   const char *auxiliary_id) noexcept;
RTR_API void Rtr_Description_Prefix_Filter_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Prefix_Filter *filter) noexcept;
RTR_API RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_Access(const RtrT_Router_Desc *rtr_desc_ptr, int32_t position) noexcept;
RTR_API int32_t Rtr_Description_Num_Prefix_Filters_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* A new policy gets type code 1. Removal returns the policy to the caller (not destroyed); NULL
 * when none has the label. */
RTR_API RtrT_Policy *Rtr_Description_Policy_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_Policy *Rtr_Description_Policy_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_Policy *Rtr_Description_Policy_By_Label_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;

/* Firewall filters by name, searched from the head; the order is kept. */
RTR_API RtrT_Firewall_Filter *Rtr_Description_Firewall_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *name) noexcept;
RTR_API RtrT_Firewall_Filter *Rtr_Description_Firewall_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *name) noexcept;

/* Default networks: the first element (from the head) equal to the value, moved to the tail;
 * NULL when none. Append: the description takes the separately allocated value. */
RTR_API RtrT_Address_Value *Rtr_Description_Default_Network_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                   RtrT_Address_Value network) noexcept;
RTR_API void Rtr_Description_Default_Network_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Address_Value *network_ptr) noexcept;

/* IPX and MAC access lists by label: each first makes sure the IPX record / source-route
 * bridging instance exists (created when missing, even by a lookup). */
RTR_API RtrT_IPX_ACL *Rtr_Description_IPX_ACL_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_IPX_ACL *Rtr_Description_IPX_ACL_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_Description_IPX_ACL_Extended_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                             const char *label) noexcept;
RTR_API RtrT_IPX_ACL_Extended *Rtr_Description_IPX_ACL_Extended_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                                const char *label) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_Description_IPX_ACL_SAP_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_IPX_ACL_SAP *Rtr_Description_IPX_ACL_SAP_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *label) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Description_MAC_ACL_Standard_By_Label_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                          const char *label) noexcept;
RTR_API RtrT_Legacy_SB_ACL *Rtr_Description_MAC_ACL_Standard_By_Label_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                             const char *label) noexcept;

/* Route-map match lists. A NULL match, a match of another kind, or a missing list or text gives
 * NULL or does nothing. AS-path lists: kind 1, first slot. Prefix-filter names: kinds 6, 10, 13
 * and 20, first slot. Packet-filter (access-list) names: kinds 6, 10 and 20, second slot.
 * Lookups make the hit current (tail); Curr_Remove_Destroy frees the last name and keeps the
 * list, even empty. The label removals drop every blank-separated word equal to the label from
 * the text of a community-list match (kind 5) or a tag match (kind 15); the text becomes NULL
 * when no word remains. */
RTR_API RtrT_AS_Path_List *Rtr_Description_Match_AS_Path_List_By_Label_Access(RtrT_Policy_Match *match,
                                                                              const char *label) noexcept;
RTR_API char *Rtr_Description_Match_Packet_Filter_List_By_Label_Access(RtrT_Policy_Match *match, const char *name) noexcept;
RTR_API void Rtr_Description_Match_Packet_Filter_List_Curr_Remove_Destroy(RtrT_Policy_Match *match) noexcept;
RTR_API char *Rtr_Description_Match_Prefix_Filter_List_By_Label_Access(RtrT_Policy_Match *match, const char *name) noexcept;
RTR_API void Rtr_Description_Match_Prefix_Filter_List_Curr_Remove_Destroy(RtrT_Policy_Match *match) noexcept;
RTR_API void Rtr_Description_Match_Community_List_By_Label_Remove(RtrT_Policy_Match *match, const char *label) noexcept;
RTR_API void Rtr_Description_Match_Tag_By_Label_Remove(RtrT_Policy_Match *match, const char *label) noexcept;

#ifdef __cplusplus
}
#endif

#endif
