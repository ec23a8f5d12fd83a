/* The OSPF writer: each OSPF instance of the description becomes one row of the node's
 * "OSPF Parameters"."Processes" table (process tag, VRF, and in "Process Parameters" the router
 * ID). The instance record carries no areas yet, so "Area Information" stays as the model made
 * it. The write-back of the cache does not set "Processes" back: this writer does. */
#include "routing/ospf_writer.h"

#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/routing_writers.h"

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
    EtsT_Obj_Handle p;
    Ets_Topo_Child_Get(&p, params.get(), 0, 0);
    if (instance->router_id_set && instance->router_id != 0) {
        char dotted[16];
        Rtr_Address_Value_To_String(instance->router_id, dotted);
        Ets_Obj_Attr_Set(p, "Router ID", dotted);
    } else {
        Ets_Obj_Attr_Symbol_Set(p, "Router ID", "Auto Assigned");
    }
    if (instance->max_paths >= 1) Ets_Obj_Attr_Set(p, "Maximum Paths", instance->max_paths);
    Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
}

void rtr_attrs_config_ospf_processes(const PrgT_List *instances, EtsT_Obj_Handle processes_h) noexcept {
    const int32_t n = prg_list_size(instances);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(processes_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle row_h;
        Ets_Topo_Child_Get(&row_h, processes_h, 0, i);
        rtr_attrs_config_ospf_process_row(row_h, static_cast<const RtrT_OSPF_Instance *>(prg_list_access(instances, i)));
    }
}

void rtr_attrs_config_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || Ets_Obj_Invalid(cache->ospf_processes_h)) return;
    if (prg_list_size(rtr_desc->ospf_instance_lptr) <= 0) return;
    rtr_attrs_config_ospf_processes(rtr_desc->ospf_instance_lptr, cache->ospf_processes_h);
    if (!Ets_Obj_Attr_Set(cache->ospf_row_h, "Processes", cache->ospf_processes_h))
        rtr_attrs_warn_1line(rtr_desc, "Cannot set back OSPF Processes\n");
}
