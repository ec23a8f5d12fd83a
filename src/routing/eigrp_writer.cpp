/* The EIGRP writer: one row of the node's EIGRP process table per process (by list position),
 * holding "Process ID" and one "Process Parameters" row per address-family instance, whose
 * "Address Family Parameters" row 0 carries the instance's settings, its redistribution and
 * its per-prefix weights. */
#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "routing/eigrp_writer.h"
#include "routing/grp_redistribution_writer.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_writers.h"

namespace {

void passive_interfaces_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Passive Interfaces", table.out())) return;
    int32_t rows = 0;
    const int32_t n = prg_list_size(in->passive_interfaces);
    for (int32_t i = 0; i < n; ++i) {
        const char *name = static_cast<const char *>(prg_list_access(in->passive_interfaces, i));
        if (!name) continue;
        const RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, name);
        if (!intf || !Rtr_Interface_Settings_EIGRP_Access(intf)) continue;
        Ets_Obj_Attr_Set(table.get(), "count", rows + 1);
        Ets_Obj_Attr_Set(rtr_attrs_row_at(table.get(), rows++), "Interface Name", name);
    }
    if (rows > 0) Ets_Obj_Attr_Set(q, "Passive Interfaces", table.get());
}

void networks_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Network>(q, "Network Information", in->networks, rtr_bad_row::skip,
                                                       [](const RtrT_EIGRP_Network *net, EtsT_Obj_Handle r) {
                                                           char dotted[16];
                                                           Rtr_Address_Value_To_String(net->address, dotted);
                                                           std::string text = dotted;
                                                           text += ' ';
                                                           if (net->display_mask_text) text += net->display_mask_text;
                                                           Ets_Obj_Attr_Set(r, "Network", text.c_str());
                                                       });
}

void neighbors_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Neighbors", table.out())) return;
    const int32_t n = prg_list_size(in->neighbors);
    if (n <= 0) return;
    for (int32_t k = 0; k < n; ++k) {
        const auto *nb = static_cast<const RtrT_EIGRP_Neighbor *>(prg_list_access(in->neighbors, k));
        Ets_Obj_Attr_Set(table.get(), "count", k + 1);
        if (!nb) continue;
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), k);
        rtr_attrs_dotted_set(r, "IP Address", nb->address);
        if (nb->interface_name) Ets_Obj_Attr_Set(r, "Interface", nb->interface_name);
    }
    Ets_Obj_Attr_Set(q, "Neighbors", table.get());
}

void stub_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (in->stub_receive_only != 1 && in->stub_connected != 1 && in->stub_static != 1 && in->stub_summary != 1) return;
    if (in->stub_receive_only == 1) {
        Ets_Obj_Attr_Set(q, "Stub", "Receive-only");
        return;
    }
    std::string text;
    if (in->stub_connected == 1) text += "Connected, ";
    if (in->stub_static == 1) text += "Static, ";
    if (in->stub_summary == 1) text += "Summary, ";
    text.resize(text.size() - 2);
    Ets_Obj_Attr_Set(q, "Stub", text.c_str());
}

void metric_parameters_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_compound table(q, "Metric Parameters");
    if (!table.ok()) return;
    const EtsT_Obj_Handle r = table.row();
    Ets_Obj_Attr_Symbol_Set(r, "Holddown", in->holddown == 1 ? "Enabled" : "Disabled");
    Ets_Obj_Attr_Set(r, "Maximum Hops", in->maximum_hops);
    Ets_Obj_Attr_Set(r, "TOS", in->tos);
    Ets_Obj_Attr_Set(r, "K1", in->k1);
    Ets_Obj_Attr_Set(r, "K2", in->k2);
    Ets_Obj_Attr_Set(r, "K3", in->k3);
    Ets_Obj_Attr_Set(r, "K4", in->k4);
    Ets_Obj_Attr_Set(r, "K5", in->k5);
}

void route_filters_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in->send_filter && !in->receive_filter) return;
    rtr_attrs_compound table(q, "Route Filters");
    if (!table.ok()) return;
    const EtsT_Obj_Handle r = table.row();
    if (in->send_filter) Ets_Obj_Attr_Set(r, "Send Filter", in->send_filter);
    if (in->receive_filter) Ets_Obj_Attr_Set(r, "Receive Filter", in->receive_filter);
}

void offset_lists_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Offset_List>(q, "Offset Lists", in->offset_lists, rtr_bad_row::skip,
                                                           [](const RtrT_EIGRP_Offset_List *ol, EtsT_Obj_Handle r) {
                                                               if (ol->access_list)
                                                                   Ets_Obj_Attr_Set(r, "Access List", ol->access_list);
                                                               if (ol->direction == 0)
                                                                   Ets_Obj_Attr_Symbol_Set(r, "Direction", "In");
                                                               else if (ol->direction == 1)
                                                                   Ets_Obj_Attr_Symbol_Set(r, "Direction", "Out");
                                                               Ets_Obj_Attr_Set(r, "Offset", ol->offset);
                                                           });
}

} // namespace

void rtr_attrs_config_eigrp_redistribution(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in, const RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Redistribution", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_REDISTRIBUTION);
        return;
    }
    const RtrT_EIGRP_Redistribution_Limit &l = in->redistribution_limit;
    const RtrT_Redistribution_Limit limit = {l.maximum_prefixes, l.threshold,    l.warning_only, l.dampened,
                                             l.reset_time,       l.restart_time, l.restart_count};
    rtr_attrs_config_grp_redist(table.get(), in->redistribution, in->default_metric, &limit, d);
    Ets_Obj_Attr_Set(q, "Redistribution", table.get());
}

void rtr_attrs_config_eigrp_administrative_weights(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in) return;
    /* A weight nothing set is the instance's default distance (90 and 170 at creation), never 0. */
    const int32_t external = in->external_admin_weight > 0 ? in->external_admin_weight : in->default_external_distance;
    const int32_t internal = in->internal_admin_weight > 0 ? in->internal_admin_weight : in->default_internal_distance;
    if (external > 0) Ets_Obj_Attr_Set(q, "Administrative Weight (External)", external);
    if (internal > 0) Ets_Obj_Attr_Set(q, "Administrative Weight (Internal)", internal);
}

void rtr_attrs_config_eigrp_instance(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in) return;
    if (in->afi == 1 && in->safi == 2) Ets_Obj_Attr_Symbol_Set(row_h, "Address Family", "IPv4 - Unicast");
    if (in->vrf_name) Ets_Obj_Attr_Set(row_h, "VRF Name", in->vrf_name);
    rtr_attrs_table_guard params;
    if (!Ets_Obj_Attr_Get(row_h, "Address Family Parameters", params.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_AF_PROCESS_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle q = rtr_attrs_row_at(params.get(), 0);
    if (in->as_number != 0) Ets_Obj_Attr_Set(q, "Autonomous System", in->as_number);
    if (in->router_id_set == 1) rtr_attrs_dotted_set(q, "Router ID", in->router_id);
    Ets_Obj_Attr_Symbol_Set(q, "Auto Summary", in->auto_summary != 0 ? "Enabled" : "Disabled");
    if (in->active_time == -1) Ets_Obj_Attr_Symbol_Set(q, "Active Time", "Disabled");
    else Ets_Obj_Attr_Set(q, "Active Time", in->active_time);
    Ets_Obj_Attr_Set(q, "Variance", in->variance);
    Ets_Obj_Attr_Symbol_Set(q, "Traffic Share",
                            in->traffic_share == 1   ? "Balanced"
                            : in->traffic_share == 2 ? "Minimum"
                                                     : "Disabled");
    passive_interfaces_write(d, q, in);
    networks_write(q, in);
    neighbors_write(q, in);
    stub_write(q, in);
    if (in->maximum_paths != -1) Ets_Obj_Attr_Set(q, "Multipath Routes Threshold", in->maximum_paths);
    metric_parameters_write(q, in);
    rtr_attrs_config_eigrp_redistribution(q, in, d);
    route_filters_write(q, in);
    offset_lists_write(q, in);
    rtr_attrs_config_eigrp_administrative_weights(q, in);
    rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
    Ets_Obj_Attr_Set(row_h, "Address Family Parameters", params.get());
}

void rtr_attrs_config_eigrp_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_EIGRP_Process *p) noexcept {
    if (!p) return;
    Ets_Obj_Attr_Set(row_h, "Process ID", p->process_id);
    rtr_attrs_table_guard params;
    if (!Ets_Obj_Attr_Get(row_h, "Process Parameters", params.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_INSTANCE_PROCESS_PARAMETERS);
        return;
    }
    const int32_t n = prg_list_size(p->instances);
    if (!Ets_Obj_Attr_Set(params.get(), "count", n)) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_AF_ROW_COUNT_FAILED);
        return;
    }
    for (int32_t j = 0; j < n; ++j)
        rtr_attrs_config_eigrp_instance(d, rtr_attrs_row_at(params.get(), j),
                                        static_cast<const RtrT_EIGRP_Instance *>(prg_list_access(p->instances, j)));
    Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
}

void rtr_attrs_config_eigrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    const PrgT_List *processes = rtr_desc->eigrp_process_lptr;
    const int32_t n = prg_list_size(processes);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = static_cast<const RtrT_EIGRP_Process *>(prg_list_access(processes, i));
        if (!p || prg_list_size(p->instances) <= 0) continue;
        if (!Ets_Obj_Attr_Set(cache->eigrp_process_params_h, "count", i + 1)) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_EIGRP_AF_ROW_COUNT_FAILED);
            return;
        }
        rtr_attrs_config_eigrp_process(rtr_desc, rtr_attrs_row_at(cache->eigrp_process_params_h, i), p);
    }
}
