/* SNMP server records of a system-management record: the server with its communities, views,
 * notification receivers, access lists and IP permit list; device-level access by the device's
 * set and device type (the slot rule of Rtr_Edm_Sys_Mgt_get), creation with defaults, text
 * setters, keyed lookups, removal of the current (tail) element, destruction; and the
 * notification-type vocabulary. Community texts are secrets: they are copied into records and
 * into the model only, never logged. */
#ifndef PELLARIN_RTR_SNMP_H
#define PELLARIN_RTR_SNMP_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The half's server; a new one gets queue length 10, packet size 1500, timeout 30. NULL when
 * the set or device type selects no half. */
RTR_API RtrT_Edm_Snmp_Server *Rtr_Edm_snmp_server_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_Server *Rtr_Edm_snmp_server_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;

/* Communities. The by-name lookup compares exactly and moves its hit to the tail. */
RTR_API RtrT_Edm_Snmp_Server_Community *Rtr_Edm_snmp_server_community_create_add(RtrT_Edm_Common *common,
                                                                                 int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_By_Name_Access(RtrT_Edm_Common *common, int32_t device_type,
                                                                                 const char *community_str) noexcept;
RTR_API void Rtr_Snmp_Server_Community_Curr_Remove_Destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept;
/* The community with that exact text in *list_pptr (list created when absent), or a new one of
 * privilege 0 appended; a nonzero flag sets hosts_omitted on it. NULL for NULL arguments. */
RTR_API RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_String_Verify_Add(PrgT_List **list_pptr,
                                                                                    const char *community_str,
                                                                                    int32_t hosts_omitted_flag) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_Create(void) noexcept;
RTR_API void Rtr_Snmp_Server_Community_Destroy(RtrT_Edm_Snmp_Server_Community *community) noexcept;

/* Notification receivers. A new one from create_add has UDP port 162. */
RTR_API RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_by_addr_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                           const char *host_name) noexcept;
/* Another entry with the same name, community and UDP port (texts exact, absent never match). */
RTR_API RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_match(RtrT_Edm_Common *common, int32_t device_type,
                                                                  RtrT_Edm_Snmp_Server_Host *host) noexcept;
RTR_API void Rtr_snmp_server_host_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API void Rtr_snmp_server_host_remove_all(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Host *Rtr_Snmp_Server_Host_Create(void) noexcept;
RTR_API void Rtr_Snmp_Server_Host_Destroy(RtrT_Edm_Snmp_Server_Host *host) noexcept;

/* Access lists. */
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Create_Add(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Create_Add_Unique(RtrT_Edm_Common *common, int32_t device_type,
                                                              int32_t number) noexcept;
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Access(RtrT_Edm_Common *common, int32_t device_type, int32_t number) noexcept;
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_curr_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Snmp_ACL *Rtr_Snmp_ACL_Create(void) noexcept;
RTR_API void Rtr_Snmp_ACL_Destroy(RtrT_Edm_Snmp_ACL *acl) noexcept;
RTR_API RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_ACL_IP_Addr_Create(void) noexcept;
RTR_API RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_ACL_IP_Addr_Access(RtrT_Edm_Snmp_ACL *acl, const char *ip_addr) noexcept;
RTR_API void Rtr_Snmp_ACL_IP_Addr_Curr_Remove_Destroy(RtrT_Edm_Snmp_ACL *acl) noexcept;
RTR_API void Rtr_Snmp_ACL_IP_Addr_Destroy(RtrT_Edm_Snmp_ACL_IP_Addr *entry) noexcept;
RTR_API RtrT_Edm_Snmp_IP_Permit_List *Rtr_Snmp_IP_Permit_List_Create(void) noexcept;
RTR_API RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_IP_Permit_List_Entry_By_Addr_Access(RtrT_Edm_Snmp_IP_Permit_List *permit_list,
                                                                                const char *ip_addr,
                                                                                const char *ip_netmask) noexcept;
RTR_API void Rtr_Snmp_IP_Permit_List_Addr_Entry_Curr_Remove_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept;
RTR_API void Rtr_Snmp_IP_Permit_List_Addr_Entry_All_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept;
RTR_API void Rtr_Snmp_IP_Permit_List_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept;

/* Views and subtrees. Get_By_Name appends a new named view when none matches. */
RTR_API RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_Create(void) noexcept;
RTR_API RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_Get_By_Name(RtrT_Edm_Snmp_Server *server, const char *view_name) noexcept;
RTR_API RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_By_Name_Access(RtrT_Edm_Snmp_Server *server,
                                                                       const char *view_name) noexcept;
RTR_API void Rtr_Snmp_Server_View_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server *server) noexcept;
RTR_API void Rtr_Snmp_Server_View_Destroy(RtrT_Edm_Snmp_Server_View *view) noexcept;
RTR_API RtrT_Edm_Snmp_Server_View_Subtree *Rtr_Snmp_Server_View_Subtree_Create(void) noexcept;
RTR_API RtrT_Edm_Snmp_Server_View_Subtree *Rtr_Snmp_Server_View_Subtree_By_Oid_Access(RtrT_Edm_Snmp_Server_View *view,
                                                                                      const char *oid) noexcept;
RTR_API void Rtr_Snmp_Server_View_Subtree_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server_View *view) noexcept;
RTR_API void Rtr_Snmp_Server_View_Subtree_Destroy(RtrT_Edm_Snmp_Server_View_Subtree *subtree) noexcept;

RTR_API RtrT_Edm_Snmp_Server *Rtr_Snmp_Server_Create(void) noexcept;
RTR_API void Rtr_Snmp_Server_Destroy(RtrT_Edm_Snmp_Server *server) noexcept;

/* Text setters: keep the stored text when equal (exact), else store a copy. NULL record or
 * text: nothing. */
RTR_API void Rtr_Snmp_Server_Contact_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Location_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Chassis_Id_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Trap_Source_Intf_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Community_String_Set(RtrT_Edm_Snmp_Server_Community *community, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Community_View_Name_Set(RtrT_Edm_Snmp_Server_Community *community, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Host_Name_Set(RtrT_Edm_Snmp_Server_Host *host, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_Host_Community_String_Set(RtrT_Edm_Snmp_Server_Host *host, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_View_Name_Set(RtrT_Edm_Snmp_Server_View *view, const char *text) noexcept;
RTR_API void Rtr_Snmp_Server_View_Subtree_Oid_Set(RtrT_Edm_Snmp_Server_View_Subtree *subtree, const char *text) noexcept;

/* Notification types 0..90: the type a configuration keyword names (exact; 0 for none), the
 * seven parent types and their children, a new list element (value 0), and the symbol a
 * "Trap" cell takes (NULL outside 0..90). */
RTR_API RtrT_Edm_Snmp_Server_Notification_Type Rtr_Snmp_Server_String_Id_To_Notification_Type(const char *keyword) noexcept;
RTR_API int32_t Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type(RtrT_Edm_Snmp_Server_Notification_Type type) noexcept;
RTR_API int32_t Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(RtrT_Edm_Snmp_Server_Notification_Type child,
                                                               RtrT_Edm_Snmp_Server_Notification_Type parent) noexcept;
RTR_API RtrT_Edm_Snmp_Server_Notification_Type *Rtr_Edm_Snmp_Server_Notification_Type_Create(void) noexcept;
RTR_API const char *Rtr_Snmp_Server_Notification_Type_Symbol_Get(RtrT_Edm_Snmp_Server_Notification_Type type) noexcept;
RTR_API void Rtr_Edm_Snmp_Server_Notification_Type_Destroy(RtrT_Edm_Snmp_Server_Notification_Type *element) noexcept;

/* The server's globally enabled types. Insert appends a new element (duplicates allowed) when
 * the server has its list; Exists answers 1 while all traps are enabled or when the list holds
 * the type; Curr_Remove_Destroy removes the element at a list position (0 head, -1 tail).
 * Expand_Options appends the members of a parent type, or of 90 (every type of the device OS:
 * RTRC_OS_IOS or RTRC_OS_CATOS), without touching the expanded type itself.
 * Matching_Remove_Destroy disables one type, first turning "all" or a lone 90 into the OS's list
 * and, for RTRC_OS_IOS, a parent into its other children. Default_Traps_Enable adds the defaults
 * of DCIC_VENDOR_CISCO not enabled yet. NULL servers and absent lists do nothing. */
RTR_API void Rtr_Edm_Snmp_Server_Notification_Type_Insert(RtrT_Edm_Snmp_Server *server,
                                                          RtrT_Edm_Snmp_Server_Notification_Type type) noexcept;
RTR_API int32_t Rtr_Edm_Snmp_Server_Notification_Type_Exists(const RtrT_Edm_Snmp_Server *server,
                                                             RtrT_Edm_Snmp_Server_Notification_Type type) noexcept;
RTR_API void Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server *server, int32_t position) noexcept;
RTR_API void Rtr_Edm_Snmp_Server_Notification_Expand_Options(RtrT_Edm_Snmp_Server *server,
                                                             RtrT_Edm_Snmp_Server_Notification_Type type,
                                                             int32_t device_os) noexcept;
RTR_API void Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(RtrT_Edm_Snmp_Server *server,
                                                                      RtrT_Edm_Snmp_Server_Notification_Type type,
                                                                      int32_t device_os) noexcept;
RTR_API void Rtr_Edm_Sys_Mgt_Default_Traps_Enable(RtrT_Edm_Snmp_Server *server, int32_t vendor) noexcept;

#ifdef __cplusplus
}
#endif

#endif
