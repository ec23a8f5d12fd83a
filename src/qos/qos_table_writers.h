/* The table writers under "IP QoS Parameters" that the QoS frame writer runs, each with the
 * device's QoS record and the handle of its table, and the texts they share for code points and
 * value lists. The writers report nothing: a table the node lacks is reported by the frame. */
#ifndef PELLARIN_QOS_TABLE_WRITERS_H
#define PELLARIN_QOS_TABLE_WRITERS_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"
#include "qos/rtr_qos.h"

/* "Rate-Limit Access Control Lists", "Priority Queue Profiles", "Custom Queue Profiles". */
void rtr_attrs_config_qos_rate_limit_acls(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_pq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_cq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
/* "Traffic Classes" and "Traffic Policies". */
void rtr_attrs_config_qos_traffic_classes(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_traffic_policies(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
/* "Policer Profiles" and "Traffic Shaping Profiles". */
void rtr_attrs_config_qos_policer_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_traffic_shaping_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
/* "RED/WRED Profiles", "Dropping Profiles" and the three tables of "WFQ/DWFQ Profiles". */
void rtr_attrs_config_qos_wred_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_drop_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_flow_based_wfq_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_class_based_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_class_based_wfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
/* "DWRR Profiles", "MDRR Profiles", "Table Maps", "Forwarding Class Configuration",
 * "Next Hop Map Configuration". */
void rtr_attrs_config_qos_dwrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_mdrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_table_maps(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_class_queue(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_qos_next_hop_map(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept;

/* Value-list texts. An empty (or NULL) list leaves the buffer untouched; otherwise the buffer
 * receives the values joined by single commas, cut to `length` - 1 characters and terminated.
 * Integers and precedence values are written in decimal; DSCP code points by name (AF11, EF,
 * Default ...) or in decimal. */
void rtr_attrs_string_from_integers_prepare(const PrgT_List *int_lptr, char *value_buf, int32_t length) noexcept;
void rtr_attrs_qos_precedence_string_from_values_prepare(const PrgT_List *precedence_value_lptr, char *value_buf,
                                                         int32_t length) noexcept;
void rtr_attrs_qos_dscp_string_from_values_prepare(const PrgT_List *dscp_value_lptr, char *value_buf, int32_t length) noexcept;
/* The name of one DSCP code point, or the value in decimal; at most `length` - 1 characters. */
void rtr_attrs_qos_dscp_string_from_value_prepare(int32_t dscp, char *value_buf, int32_t length) noexcept;

#endif
