/* The RIP writer: one row of "RIP Parameters"."Process Parameters" per RIP instance, and the
 * redistribution-table writer it shares with the OSPF writer. */
#ifndef PELLARIN_ROUTING_RIP_WRITER_H
#define PELLARIN_ROUTING_RIP_WRITER_H

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "ets_obj.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"

struct RtrT_Router_Desc;

extern "C" {
/* Fills a row's "Process Parameters" object from one instance: networks, timers,
 * redistribution, route maps, version, summarisation, send style, distances, filters, default
 * route, offset lists and summaries. The caller sets the object back and releases it. */
RTR_API void rtr_attrs_config_rip_vrf_instance(struct RtrT_Router_Desc *rtr_desc_ptr, const RtrT_RIP_Instance *instance,
                                               EtsT_Obj_Handle params_h) noexcept;
}

/* Row 0 of a "Redistribution" table: "Default Metric" ("Not Configured" for -1), the limit
 * (none: nothing) and the redistributed sources of `target_proto`. */
void rtr_attrs_config_redist(EtsT_Obj_Handle redist_comp_h, const RtrT_Redistribution *redistribution_ptr, int32_t default_metric,
                             const struct RtrT_Router_Desc *rtr_desc_ptr, const char *target_proto,
                             const RtrT_Redistribution_Limit *limit) noexcept;
void rtr_attrs_config_rip_redistribution(EtsT_Obj_Handle RIP_params_obj_h, const RtrT_RIP_Instance *RIP_instance_ptr,
                                         const struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* "Administrative Weight" = the process distance, 0 included, when the object has it. */
void rtr_attrs_config_rip_administrative_weight(EtsT_Obj_Handle RIP_params_obj_h,
                                                const RtrT_RIP_Instance *RIP_instance_ptr) noexcept;

/* The RIP rows of the interface tables: a physical interface's row (by its compound or through
 * the cache), one row from RIP interface settings, and the receive version. */
void rtr_attrs_config_physical_interface_RIP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                             RtrT_Interface *intf_ptr) noexcept;
extern "C" {
/* The row of the interface in a given RIP interface table, written from its RIP settings; the
 * table is neither set back nor released. */
RTR_API void rtr_attrs_config_physical_interface_RIP_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle RIP_intf_comp_h,
                                                          RtrT_Interface *intf_ptr) noexcept;
}
void rtr_attrs_config_interface_RIP(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                    const RtrT_Interface_RIP *RIP_intf_ptr, const char *intf_name) noexcept;
void rtr_attrs_config_interface_rip_receive_version(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                                    const RtrT_Interface_RIP *RIP_intf_ptr) noexcept;
/* "None", "Version1", "Version2", "Version1&2" for 0..3; NULL (and a message) otherwise. */
const char *rtr_attrs_config_rip_version_to_symbol(int32_t rtr_desc_rip_ver) noexcept;

#endif
