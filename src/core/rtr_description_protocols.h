/* Protocol-instance access of a router description: get-or-create and plain accessors of the
 * single per-device records (MPLS, QoS, IPX, bridging, DLSw, RSRB, multicast), the IS-IS
 * instance list, LSP and named-path lookups, IPX interface lookups and OSPF instance lookups by
 * process id. Get-or-create functions store the new record before returning it, so a second
 * call returns the same record; setters never destroy a record already there. */
#ifndef PELLARIN_RTR_DESCRIPTION_PROTOCOLS_H
#define PELLARIN_RTR_DESCRIPTION_PROTOCOLS_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "dci_vendor.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Records of the families these functions reach, defined in their own folders. */
typedef struct RtrT_MPLS_Instance RtrT_MPLS_Instance;
typedef struct RtrT_MPLS_Named_Path RtrT_MPLS_Named_Path;
typedef struct RtrT_MPLS_LSP RtrT_MPLS_LSP;
typedef struct RtrT_QoS RtrT_QoS;
typedef struct RtrT_IPX RtrT_IPX;
typedef struct RtrT_IPX_Interface RtrT_IPX_Interface;
typedef struct RtrT_Legacy_SB_Instance RtrT_Legacy_SB_Instance;
typedef struct RtrT_Legacy_TB_Instance RtrT_Legacy_TB_Instance;
typedef struct RtrT_DLSW_Group RtrT_DLSW_Group;
typedef struct RtrT_RSRB_Group RtrT_RSRB_Group;
typedef struct RtrT_MC RtrT_MC;
typedef struct RtrT_OSPF_Instance RtrT_OSPF_Instance;
typedef struct RtrT_ISIS_Instance RtrT_ISIS_Instance;

/* Get: the record, made first when missing (MPLS and QoS with the vendor-OS profile of the
 * description's vendor text at that time). Access: the record or NULL; NULL for a NULL
 * description. */
RTR_API RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_QoS *Rtr_Description_QoS_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_QoS *Rtr_Description_QoS_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_IPX *Rtr_Description_IPX_Instance_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_IPX *Rtr_Description_IPX_Instance_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Stores the record; one already there is no longer owned by the description. */
RTR_API void Rtr_Description_IPX_Instance_Set(RtrT_Router_Desc *rtr_desc_ptr, RtrT_IPX *ipx) noexcept;
RTR_API RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_Legacy_TB_Instance *Rtr_Description_Legacy_TB_Instance_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* The getters never create; the setters store without destroying a group already there. */
RTR_API RtrT_DLSW_Group *Rtr_Description_DLSW_Group_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_Description_DLSW_Group_Set(RtrT_Router_Desc *rtr_desc_ptr, RtrT_DLSW_Group *group) noexcept;
RTR_API RtrT_RSRB_Group *Rtr_Description_RSRB_Group_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API void Rtr_Description_RSRB_Group_Set(RtrT_Router_Desc *rtr_desc_ptr, RtrT_RSRB_Group *group) noexcept;
/* The multicast record, made first with the defaults of the vendor code when missing. */
RTR_API RtrT_MC *Rtr_Description_MC_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC *Rtr_Description_MC_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* IS-IS instances: append (the description takes it), 0-based access (NULL outside), count. */
RTR_API void Rtr_Description_ISIS_Instance_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_ISIS_Instance *instance) noexcept;
RTR_API RtrT_ISIS_Instance *Rtr_Description_ISIS_Instance_Access(const RtrT_Router_Desc *rtr_desc_ptr, int32_t position) noexcept;
RTR_API int32_t Rtr_Description_Num_ISIS_Instances_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* MPLS paths and LSPs. No MPLS instance or no list: NULL (count 0). Names and tags compare
 * exactly (case-sensitive), from the head, first wins; nothing is reordered. A removed LSP
 * belongs to the caller. */
RTR_API RtrT_MPLS_Named_Path *Rtr_Description_MPLS_Named_Path_Current_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Current_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API int32_t Rtr_Description_MPLS_LSP_Count_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Index_Access(const RtrT_Router_Desc *rtr_desc_ptr, int32_t position) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Name_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *name) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access(RtrT_Router_Desc *rtr_desc_ptr, const char *tag) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *tag) noexcept;
/* Compares the text with the name when by_name is nonzero, else with the tag; takes the LSP out
 * of the list when remove is nonzero. */
RTR_API RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Access_Core(RtrT_Router_Desc *rtr_desc_ptr, const char *text, int by_name,
                                                            int remove) noexcept;

/* The IPX interface or subinterface record that refers to the description's interface of that
 * name (case-insensitive); NULL when none or when there is no IPX record. */
RTR_API RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Access(RtrT_Router_Desc *rtr_desc_ptr,
                                                                         const char *intf_name) noexcept;
/* As the lookup; when missing, makes the IPX record, then a record for a physical or aggregate
 * interface (appended to the IPX interfaces) or for a subinterface whose parent has one
 * (appended to the parent's IPX subinterfaces); NULL otherwise. */
RTR_API RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                      const char *intf_name) noexcept;

/* OSPF instances of a list (the description's or a VRF's) by process id, ignoring case, first
 * from the head; an instance without process id never matches, nor does a NULL id. The removing
 * forms take the instance out of the list and hand it to the caller. */
RTR_API RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access(PrgT_List *ospf_instance_lptr, const char *process_id) noexcept;
RTR_API RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Remove(PrgT_List *ospf_instance_lptr, const char *process_id) noexcept;
RTR_API RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access_Remove(PrgT_List *ospf_instance_lptr, const char *process_id,
                                                                        int remove) noexcept;

#ifdef __cplusplus
}
#endif

#endif
