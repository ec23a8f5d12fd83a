/* Steps of the firewall access-list writer (rtr_attrs_config_pix_acls in security_writers.h);
 * rtr_attrs_config_pix_acl also fills NetScreen policy rows. */
#ifndef PELLARIN_PIX_ACL_WRITER_H
#define PELLARIN_PIX_ACL_WRITER_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "routing/rtr_packet_filter.h"

/* One definition row ("List Name", "List Configuration") or, with `is_netscreen`, one policy
 * row ("Policy ID", "Policy Definitions") from one filter. */
extern "C" RTR_API void rtr_attrs_config_pix_acl(EtsT_Obj_Handle acl_defs_obj_h, const RtrT_Packet_Filter *packet_filter_ptr,
                                                 int32_t is_netscreen) noexcept;
void rtr_attrs_config_acl_action_set(const RtrT_Packet_Filter_Entry *entry, EtsT_Obj_Handle row) noexcept;
void rtr_attrs_config_pix_acl_protocol_set(EtsT_Obj_Handle acl_config_obj_h,
                                           const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_pix_acl_source_set(EtsT_Obj_Handle acl_config_obj_h,
                                         const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_pix_acl_destination_set(EtsT_Obj_Handle acl_config_obj_h,
                                              const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_pix_acl_source_port_configuration_set(EtsT_Obj_Handle acl_config_obj_h,
                                                            const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
void rtr_attrs_config_pix_acl_destination_port_configuration_set(
    EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
/* `source` 1 writes under the source-port names, anything else under the destination-port names. */
void rtr_attrs_config_checkpoint_acl_either_port_configuration_set(EtsT_Obj_Handle acl_config_obj_h,
                                                                   const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr,
                                                                   int32_t source) noexcept;
void rtr_attrs_config_pix_acl_vpn_community_set(EtsT_Obj_Handle acl_config_obj_h,
                                                const RtrT_Packet_Filter_Entry *packet_filter_entry_ptr) noexcept;
/* An either-port entry as two rows from `first_row`: source-port names, then destination-port names. */
void rtr_attrs_config_checkpoint_either_port_set(const RtrT_Packet_Filter_Entry *entry, EtsT_Obj_Handle table_h,
                                                 int32_t first_row) noexcept;

#endif
