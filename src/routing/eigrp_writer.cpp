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
#include "core/rtr_list.h"
#include "routing/eigrp_writer.h"
#include "routing/grp_redistribution_writer.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_writers.h"

namespace {

/* The passive interfaces that exist and run EIGRP, one row each; with none the table is left. */
void passive_interfaces_write(RtrT_Router_Desc *d, EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill_if<const char>(
        q, "Passive Interfaces", in->passive_interfaces,
        [d](const char *name) {
            const RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, name);
            return intf && Rtr_Interface_Settings_EIGRP_Access(intf);
        },
        [](const char *name, rtr_row &row) { row.text("Interface Name", name); });
}

void networks_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Network>(q, "Network Information", in->networks, rtr_bad_row::skip,
                                                       [](const RtrT_EIGRP_Network *net, rtr_row &row) {
                                                           char dotted[16];
                                                           Rtr_Address_Value_To_String(net->address, dotted);
                                                           std::string text = dotted;
                                                           text += ' ';
                                                           if (net->display_mask_text) text += net->display_mask_text;
                                                           row.text("Network", text.c_str());
                                                       });
}

void neighbors_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Neighbor>(
        q, "Neighbors", in->neighbors, rtr_bad_row::skip, [](const RtrT_EIGRP_Neighbor *nb, rtr_row &row) {
            row.dotted("IP Address", nb->address).text("Interface", nb->interface_name);
        });
}

void stub_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (in->stub_receive_only != 1 && in->stub_connected != 1 && in->stub_static != 1 && in->stub_summary != 1) return;
    if (in->stub_receive_only == 1) {
        rtr_row(q).text("Stub", "Receive-only");
        return;
    }
    std::string text;
    if (in->stub_connected == 1) text += "Connected, ";
    if (in->stub_static == 1) text += "Static, ";
    if (in->stub_summary == 1) text += "Summary, ";
    text.resize(text.size() - 2);
    rtr_row(q).text("Stub", text.c_str());
}

void metric_parameters_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_compound_row(q, "Metric Parameters", [in](rtr_row &row) {
        row.enabled_disabled("Holddown", in->holddown)
            .integer_always("Maximum Hops", in->maximum_hops)
            .integer_always("TOS", in->tos)
            .integer_always("K1", in->k1)
            .integer_always("K2", in->k2)
            .integer_always("K3", in->k3)
            .integer_always("K4", in->k4)
            .integer_always("K5", in->k5);
    });
}

void route_filters_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in->send_filter && !in->receive_filter) return;
    rtr_attrs_compound_row(q, "Route Filters", [in](rtr_row &row) {
        row.text("Send Filter", in->send_filter).text("Receive Filter", in->receive_filter);
    });
}

void offset_lists_write(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_EIGRP_Offset_List>(q, "Offset Lists", in->offset_lists, rtr_bad_row::skip,
                                                           [](const RtrT_EIGRP_Offset_List *ol, rtr_row &row) {
                                                               static const char *const kDirection[] = {"In", "Out"};
                                                               row.text("Access List", ol->access_list)
                                                                   .symbol_of("Direction", ol->direction, 0, kDirection)
                                                                   .integer_always("Offset", ol->offset);
                                                           });
}

} // namespace

void rtr_attrs_config_eigrp_redistribution(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in, const RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_compound table(q, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_REDISTRIBUTION);
        return;
    }
    const RtrT_EIGRP_Redistribution_Limit &l = in->redistribution_limit;
    const RtrT_Redistribution_Limit limit = {l.maximum_prefixes, l.threshold,    l.warning_only, l.dampened,
                                             l.reset_time,       l.restart_time, l.restart_count};
    rtr_attrs_config_grp_redist(table.table(), in->redistribution, in->default_metric, &limit, d);
}

void rtr_attrs_config_eigrp_administrative_weights(EtsT_Obj_Handle q, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in) return;
    /* A weight nothing set is the instance's default distance (90 and 170 at creation), never 0. */
    const int32_t external = in->external_admin_weight > 0 ? in->external_admin_weight : in->default_external_distance;
    const int32_t internal = in->internal_admin_weight > 0 ? in->internal_admin_weight : in->default_internal_distance;
    rtr_row(q)
        .integer_in("Administrative Weight (External)", external, 1)
        .integer_in("Administrative Weight (Internal)", internal, 1);
}

void rtr_attrs_config_eigrp_instance(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_EIGRP_Instance *in) noexcept {
    if (!in) return;
    rtr_row row(row_h);
    if (in->afi == 1 && in->safi == 2) row.symbol("Address Family", "IPv4 - Unicast");
    /* a named process's multicast family: its own instance, named so that no reader takes it
     * for the unicast one */
    else if (in->afi == 1 && in->safi == 3) row.symbol("Address Family", "IPv4 - Multicast");
    row.text("VRF Name", in->vrf_name);
    rtr_attrs_compound params(row_h, "Address Family Parameters");
    if (!params.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_AF_PROCESS_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle q = params.row();
    rtr_row af(q);
    if (in->as_number != 0) af.integer_always("Autonomous System", in->as_number);
    if (in->router_id_set == 1) af.dotted("Router ID", in->router_id);
    af.symbol("Auto Summary", in->auto_summary != 0 ? "Enabled" : "Disabled");
    if (in->active_time == -1) af.symbol("Active Time", "Disabled");
    else af.integer_always("Active Time", in->active_time);
    af.integer_always("Variance", in->variance)
        .symbol("Traffic Share", in->traffic_share == 1   ? "Balanced"
                                 : in->traffic_share == 2 ? "Minimum"
                                                          : "Disabled");
    passive_interfaces_write(d, q, in);
    networks_write(q, in);
    neighbors_write(q, in);
    stub_write(q, in);
    af.integer("Multipath Routes Threshold", in->maximum_paths);
    metric_parameters_write(q, in);
    rtr_attrs_config_eigrp_redistribution(q, in, d);
    route_filters_write(q, in);
    offset_lists_write(q, in);
    rtr_attrs_config_eigrp_administrative_weights(q, in);
    rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
}

void rtr_attrs_config_eigrp_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_EIGRP_Process *p) noexcept {
    if (!p) return;
    rtr_row(row_h).integer_always("Process ID", p->process_id);
    rtr_attrs_compound params(row_h, "Process Parameters");
    if (!params.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_EIGRP_NO_INSTANCE_PROCESS_PARAMETERS);
        return;
    }
    rtr_attrs_rows_fill<const RtrT_EIGRP_Instance>(
        params.table(), p->instances, rtr_bad_row::skip,
        [d](const RtrT_EIGRP_Instance *in, EtsT_Obj_Handle r) { rtr_attrs_config_eigrp_instance(d, r, in); });
}

void rtr_attrs_config_eigrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    const PrgT_List *processes = rtr_desc->eigrp_process_lptr;
    int32_t i = -1; /* a process keeps its row by position, so the rows of skipped ones stay */
    for (const RtrT_EIGRP_Process *p : rtr_list_of<const RtrT_EIGRP_Process>(processes)) {
        ++i;
        if (!p || prg_list_size(p->instances) <= 0) continue;
        if (!rtr_attrs_rows_resize(cache->eigrp_process_params_h, i + 1)) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_EIGRP_AF_ROW_COUNT_FAILED);
            return;
        }
        rtr_attrs_config_eigrp_process(rtr_desc, rtr_attrs_row_at(cache->eigrp_process_params_h, i), p);
    }
}
