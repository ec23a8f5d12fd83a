/* The OSPF writer: each OSPF instance of the description becomes one row of the node's
 * "OSPF Parameters"."Processes" table (process tag, VRF, and in "Process Parameters" the router
 * ID, the redistribution into the process, the per-prefix weights, the area ranges ("Area
 * Summarization") and one "Area Information" row per area). The write-back of the cache does
 * not set "Processes" back: this writer does. */
#include "routing/ospf_writer.h"

#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_writers.h"
#include "routing/rtr_ospf_area.h"

void rtr_attrs_config_ospf_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance) noexcept {
    if (!instance || !instance->redistribution) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(params_row_h, "Redistribution", table.out())) return;
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table.get(), 0);
    if (instance->default_metric == -1) Ets_Obj_Attr_Symbol_Set(row_h, "Default Metric", "Not Configured");
    else Ets_Obj_Attr_Set(row_h, "Default Metric", instance->default_metric);
    const RtrT_Redistribution_Limit limit = {instance->redist_max_prefixes, instance->redist_threshold,
                                             instance->redist_warning_only, instance->redist_withdraw, 0, 0, 0};
    rtr_attrs_redist_limit_set(row_h, &limit, "OSPF");
    rtr_attrs_table_guard protocols;
    if (!Ets_Obj_Attr_Get(row_h, "Routing Protocols", protocols.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_OSPF_NO_REDIST_PROTOCOLS);
    } else if (rtr_attrs_config_redist_from_protocols(nullptr, protocols.get(), instance->redistribution, "OSPF") == 1) {
        Ets_Obj_Attr_Set(row_h, "Routing Protocols", protocols.get());
    }
    Ets_Obj_Attr_Set(params_row_h, "Redistribution", table.get());
}

namespace {

constexpr RtrT_Address_Value kAreaIdNotSet = static_cast<RtrT_Address_Value>(-1);

} // namespace

void rtr_attrs_config_ospf_process_area_stub(const RtrT_OSPF_Area *area, EtsT_Obj_Handle stub_comp_h,
                                             int32_t index) noexcept {
    if (!area) return;
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(stub_comp_h, index);
    if (area->area_id != kAreaIdNotSet) rtr_attrs_dotted_set(row_h, "Area ID", area->area_id);
    if (area->nssa == 1) {
        Ets_Obj_Attr_Symbol_Set(row_h, "Area Type", area->summaries ? "Not-So-Stubby-Area (NSSA)" : "NSSA Totally Stub Area");
        if (Ets_Obj_Attr_Exists(row_h, "Redistribute into NSSA"))
            rtr_attrs_enabled_disabled(row_h, "Redistribute into NSSA", area->redistribute_into_nssa);
    } else if (area->stub == 1) {
        Ets_Obj_Attr_Symbol_Set(row_h, "Area Type", area->summaries ? "Stub Area" : "Totally Stub Area");
    }
    rtr_attrs_switch_set(row_h, "Demand Circuit", area->demand_circuit);
    rtr_attrs_switch_set(row_h, "MPLS LDP Sync", area->mpls_ldp_sync);
    rtr_attrs_table_guard def;
    if (!Ets_Obj_Attr_Get(row_h, "Default Route Information", def.out())) return;
    const EtsT_Obj_Handle d = rtr_attrs_row_at(def.get(), 0);
    if (area->nssa_default_originate == 1) Ets_Obj_Attr_Symbol_Set(d, "Status", "Originate");
    if (area->nssa_default_metric != -1) Ets_Obj_Attr_Set(d, "Metric", area->nssa_default_metric);
    Ets_Obj_Attr_Symbol_Set(d, "Metric Type", area->nssa_default_metric_type ? "External Type 2" : "External Type 1");
    Ets_Obj_Attr_Set(row_h, "Default Route Information", def.get());
}

void rtr_attrs_config_ospf_areas(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance) noexcept {
    if (!instance) return;
    rtr_attrs_table_guard summarization;
    if (!Ets_Obj_Attr_Get(params_row_h, "Area Summarization", summarization.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_OSPF_NO_AREA_TABLE);
        return;
    }
    rtr_attrs_table_guard information;
    const bool have_information = Ets_Obj_Attr_Get(params_row_h, "Area Information", information.out()) != 0;
    if (!have_information) rtr_attrs_warn_1line(nullptr, RTR_MSG_OSPF_NO_AREA_INFO);
    else Ets_Obj_Attr_Set(information.get(), "count", prg_list_size(instance->areas));
    int32_t ranges = 0;
    int32_t index = 0;
    for (const RtrT_OSPF_Area *area : rtr_list_of<RtrT_OSPF_Area>(instance->areas)) {
        if (area) {
            for (const RtrT_OSPF_Range *range : rtr_list_of<RtrT_OSPF_Range>(area->ranges)) {
                if (!range) continue;
                Ets_Obj_Attr_Set(summarization.get(), "count", ++ranges);
                const EtsT_Obj_Handle row_h = rtr_attrs_row_at(summarization.get(), ranges - 1);
                if (area->area_id != kAreaIdNotSet) rtr_attrs_dotted_set(row_h, "Area ID", area->area_id);
                rtr_attrs_dotted_set(row_h, "Address", range->address);
                rtr_attrs_dotted_set(row_h, "Subnet Mask/Prefix Length", range->mask);
                Ets_Obj_Attr_Symbol_Set(row_h, "Status", range->advertise ? "Advertise" : "Hide");
                if (range->cost != -1) Ets_Obj_Attr_Set(row_h, "Metric", range->cost);
            }
            if (have_information) rtr_attrs_config_ospf_process_area_stub(area, information.get(), index);
        }
        ++index;
    }
    Ets_Obj_Attr_Set(params_row_h, "Area Summarization", summarization.get());
    if (have_information) Ets_Obj_Attr_Set(params_row_h, "Area Information", information.get());
    if (ranges == 0) Ets_Obj_Attr_Symbol_Set(params_row_h, "Area Summarization", "No Address Aggregation");
}

void rtr_attrs_ospf_process_tag_set(EtsT_Obj_Handle row_h, const char *process_id) noexcept {
    if (Ets_Obj_Invalid(row_h) || !process_id || std::strcmp(process_id, "0") == 0) return;
    Ets_Obj_Attr_Set(row_h, "Process Tag", process_id);
}

void rtr_attrs_config_ospf_process_row(EtsT_Obj_Handle row_h, const RtrT_OSPF_Instance *instance) noexcept {
    if (!instance) return;
    rtr_attrs_ospf_process_tag_set(row_h, Rtr_OSPF_Process_ID_String_Get(instance));
    if (instance->vrf_name) Ets_Obj_Attr_Set(row_h, "VRF Name", instance->vrf_name);
    rtr_attrs_table_guard params;
    if (!Ets_Obj_Attr_Get(row_h, "Process Parameters", params.out())) return;
    const EtsT_Obj_Handle p = rtr_attrs_row_at(params.get(), 0);
    if (instance->router_id_set && instance->router_id != 0) {
        rtr_attrs_dotted_set(p, "Router ID", instance->router_id);
    } else {
        Ets_Obj_Attr_Symbol_Set(p, "Router ID", "Auto Assigned");
    }
    if (instance->max_paths >= 1) Ets_Obj_Attr_Set(p, "Maximum Paths", instance->max_paths);
    rtr_attrs_config_ospf_redistribution(p, instance);
    rtr_attrs_config_administrative_weight(p, instance->prefix_admin_weights);
    rtr_attrs_config_ospf_areas(p, instance);
    Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
}

void rtr_attrs_config_ospf_processes(const PrgT_List *instances, EtsT_Obj_Handle processes_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_OSPF_Instance>(processes_h, instances, rtr_bad_row::skip,
                                                  [](const RtrT_OSPF_Instance *instance, EtsT_Obj_Handle row_h) {
                                                      rtr_attrs_config_ospf_process_row(row_h, instance);
                                                  });
}

void rtr_attrs_config_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || Ets_Obj_Invalid(cache->ospf_processes_h)) return;
    if (prg_list_size(rtr_desc->ospf_instance_lptr) <= 0) return;
    rtr_attrs_config_ospf_processes(rtr_desc->ospf_instance_lptr, cache->ospf_processes_h);
    if (!Ets_Obj_Attr_Set(cache->ospf_row_h, "Processes", cache->ospf_processes_h))
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_PROCESSES_NOT_SET);
}
