/* The management and access-security section writers: each fills the first row (or table) of
 * one node attribute from a device's security or system-management record; none reports
 * through its result. The management entry of the attribute engine decides which record goes
 * to which row and sets the tables back. */
#ifndef PELLARIN_MGMT_WRITERS_H
#define PELLARIN_MGMT_WRITERS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_edm_common.h"

/* Into the first row of "RADIUS Parameters", "TACACS+ Parameters", "Kerberos Parameters",
 * "AAA Parameters", "User Access Control". */
void rtr_attrs_config_radius(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle radius_row_h) noexcept;
void rtr_attrs_config_tacacs(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle tacacs_row_h) noexcept;
void rtr_attrs_config_kerberos(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle kerberos_row_h) noexcept;
void rtr_attrs_config_aaa(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_row_h) noexcept;
/* The parts of the AAA row: one session entry into its functionality's sub-table of "Session
 * Information"; an entry's method lists as rows of that sub-table; one method-list row; one
 * "Methods" row; and the "Method List Configuration", "Preauthentication", "DNIS-Server Group
 * Mapping" and "Interface Information" compounds. */
void rtr_attrs_config_edm_aaa_session_information(RtrT_Edm_AAA_Session_Information *session_ptr,
                                                  EtsT_Obj_Handle session_info_h) noexcept;
void rtr_attrs_config_edm_aaa_session_method_list_information(RtrT_Edm_AAA_Session_Information *session_ptr,
                                                              EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_edm_aaa_session_method_lists(RtrT_Edm_AAA_Session_Method_Lists *method_list_ptr, EtsT_Obj_Handle row_h,
                                                   int32_t functionality) noexcept;
void rtr_attrs_config_edm_aaa_session_methods(RtrT_Edm_AAA_Session_Methods *method_ptr, EtsT_Obj_Handle row_h,
                                              int32_t functionality) noexcept;
void rtr_attrs_config_aaa_method_lists(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle config_h) noexcept;
void rtr_attrs_config_aaa_preauth_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle preauth_h) noexcept;
void rtr_attrs_config_aaa_dnis_serv_map_comp(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle dnis_h) noexcept;
void rtr_attrs_config_aaa_interface_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle intf_h) noexcept;
/* The sub-tables of the server rows: one row per list entry ("count" set first); a NULL or
 * empty list leaves the table alone. */
void rtr_attrs_config_radius_host_info(RtrT_Edm_Radius_Configuration *radius_ptr, EtsT_Obj_Handle host_table_h) noexcept;
void rtr_attrs_config_radius_groups_info(PrgT_List *group_lptr, EtsT_Obj_Handle groups_table_h) noexcept;
void rtr_attrs_config_tacacs_groups_info(PrgT_List *group_lptr, EtsT_Obj_Handle groups_table_h) noexcept;
void rtr_attrs_config_tacacs_host_info(RtrT_Edm_TACACS_Configuration *tacacs_ptr, EtsT_Obj_Handle host_table_h) noexcept;
void rtr_attrs_config_kerberos_serv_info(PrgT_List *server_lptr, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_kerberos_host_realm_map(PrgT_List *host_realm_lptr, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_kerberos_inst_priv_map(PrgT_List *inst_priv_lptr, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_kerberos_srvtab_entry(PrgT_List *srvtab_lptr, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_uac(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle uac_row_h) noexcept;
/* The line table: AAA lines into the AAA row's "Line Information", every line into the
 * management "Line Information"; an invalid table handle is left alone. */
void rtr_attrs_config_aaa_line_info(RtrT_Edm_Security *security_ptr, EtsT_Obj_Handle aaa_line_info_h,
                                    EtsT_Obj_Handle mgmt_line_info_h) noexcept;
/* Into the first row of "SNMP Parameters", "Logging.Timestamp Options", "Logging.Logging
 * Options", "Management IP Parameters". */
void rtr_attrs_config_snmp(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle snmp_row_h) noexcept;
void rtr_attrs_config_timestamps(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle timestamp_row_h) noexcept;
void rtr_attrs_config_logging(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle logging_row_h) noexcept;
/* One "Trap" cell: the notification type's symbol (nothing outside 0..90). */
void rtr_attrs_config_snmp_notification_type(EtsT_Obj_Handle row_h, int32_t type) noexcept;
/* The names of the hosts that send with this exact community, joined by "," (at most 2047
 * characters, cut there); NULL when none. The caller frees the text with prg_mem_free. */
char *rtr_sys_mgt_hosts_from_community_get(PrgT_List *host_lptr, const char *community_str) noexcept;
/* "Access List Information" (access lists, then an enabled IP permit list) and one access
 * list's "Configuration" table. */
void rtr_attrs_config_edm_snmp_acl_list_set(RtrT_Edm_Snmp_Server *server_ptr, EtsT_Obj_Handle snmp_row_h) noexcept;
void rtr_attrs_config_edm_snmp_acl_ip_addr(PrgT_List *addr_lptr, EtsT_Obj_Handle acl_row_h) noexcept;
/* One "Interface Information" row of "Management IP Parameters"; nothing for NULL. */
void rtr_attrs_config_edm_switch_management_interface(const RtrT_Edm_Switch_Management_Interface *intf_ptr,
                                                      EtsT_Obj_Handle intf_row_h) noexcept;
void rtr_attrs_config_edm_switch_ip_management(RtrT_Edm_Switch_IP_Management *switch_ip_mgmt_ptr,
                                               EtsT_Obj_Handle mgmt_ip_row_h) noexcept;

#ifdef __cplusplus
extern "C" {
#endif
/* Sets the "System Information" table's "count" to the list's size and writes one row per
 * entry in list order ("OS Type" "Native IOS" shown as "Router IOS" when catos_flag is not 0);
 * then destroys every entry, leaving the list empty. Nothing for a NULL or empty list. */
RTR_API void rtr_attrs_config_sys_info_set(PrgT_List *sys_info_lptr, EtsT_Obj_Handle sys_info_table_h,
                                           int32_t catos_flag) noexcept;
#ifdef __cplusplus
}
#endif

#endif
