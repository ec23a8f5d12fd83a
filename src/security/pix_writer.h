/* Parts of the PIX parameters writer (rtr_attrs_config_pix in security_writers.h): the object
 * groups (also written by the NetScreen writer), the names table, idle durations, system-option
 * lists, connection lists and content filters, each on one row handle by full dotted paths. */
#ifndef PELLARIN_PIX_WRITER_H
#define PELLARIN_PIX_WRITER_H

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "prg.h"
#include "security/rtr_pix.h"

extern "C" {
RTR_API void rtr_attrs_config_pix_network_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
RTR_API void rtr_attrs_config_pix_service_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
}
void rtr_attrs_config_pix_protocol_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_icmp_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_names(const PrgT_List *addr_alias_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
/* Pads one-digit hours with a leading "0" in place ("1:00:00" -> "01:00:00"); the text is
 * reallocated with the host's allocator, so the record keeps owning it. */
void rtr_attrs_convert_max_idle_durations_to_std_format(char **max_idle_duration_str) noexcept;
void rtr_attrs_config_pix_max_idle_durations(RtrT_PIX_Max_Idle_Duration *idle, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_permit_conn_list(const PrgT_List *permit_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_no_proxy_arp_list(const PrgT_List *intf_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_outbound_lists(const PrgT_List *outbound_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_estab_conns(const PrgT_List *estab_conn_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_activex_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_ftp_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_java_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_https_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;
void rtr_attrs_config_pix_url_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept;

#endif
