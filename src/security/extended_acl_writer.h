/* Row writers of the extended ACL writer ("Extended ACL Configuration"); the list writer is
 * rtr_attrs_config_extended_acls in security/security_writers.h. The core also fills the
 * access-list table of other writers (one row appended per packet filter). */
#ifndef PELLARIN_EXTENDED_ACL_WRITER_H
#define PELLARIN_EXTENDED_ACL_WRITER_H

#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"

/* Sets the table's "count" to 0 and appends one filled row per packet filter; an absent list
 * leaves the table untouched. */
void rtr_attrs_config_extended_acls_core(const PrgT_List *packet_filter_lptr, EtsT_Obj_Handle table_obj_h) noexcept;
/* One access-list row: "List Name", "List Configuration" (one row per entry), "Default Action". */
void rtr_attrs_config_extended_acl(EtsT_Obj_Handle extended_acl_obj_h, const RtrT_Packet_Filter *packet_filter_ptr) noexcept;
/* One "List Configuration" row from one entry (every step, in order). */
void rtr_attrs_config_extended_acl_entry(EtsT_Obj_Handle extended_acl_config_comp_h,
                                         const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_extended_acl_protocol_set(EtsT_Obj_Handle extended_acl_config_comp_h,
                                                const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_extended_acl_source_set(EtsT_Obj_Handle extended_acl_config_comp_h,
                                              const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_extended_acl_destination_set(EtsT_Obj_Handle extended_acl_config_comp_h,
                                                   const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_extended_acl_port_configuration_set(EtsT_Obj_Handle extended_acl_config_comp_h,
                                                          const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
/* "Operator" and "Port Value" of one "Port Configuration" row. */
void rtr_attrs_set_port_config_attrs(EtsT_Obj_Handle port_config_obj_h, const RtrT_Port_Comparison *port_comparison_ptr) noexcept;

#endif
