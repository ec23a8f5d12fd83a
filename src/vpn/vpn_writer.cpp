/* The VRF and BGP layer-2 VPN writers: one row per instance, appended to the table of its kind. */
#include "vpn/vpn_writer.h"

#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

/* The "Route Target" table of an instance row; an empty list writes it back without rows. */
void rtr_vpn_route_targets(EtsT_Obj_Handle row_h, const PrgT_List *route_targets) noexcept {
    // Both kinds of instance row come through here, so a change to the column name or the list
    // handling reaches VRF and layer-2 rows alike.
    rtr_attrs_sub_table_fill<const RtrT_BGP_VPN_Route_Target>(
        row_h, "Route Target", route_targets, rtr_bad_row::skip,
        [](const RtrT_BGP_VPN_Route_Target *rt, EtsT_Obj_Handle row) {
            rtr_attrs_config_vpn_route_target_configuration(row, rt);
        },
        rtr_empty_list::clear);
}

/* The names joined with "," (no blanks); an empty list hands the host a null text. */
void rtr_vpn_policies(EtsT_Obj_Handle row_h, const char *column, const PrgT_List *policies) noexcept {
    rtr_join names;
    // This setting decides what happens to a join without names; the separator stays at the
    // default of rtr_join.
    names.write = rtr_join::written::not_empty;
    rtr_row(row_h).texts_joined(column, policies, names);
}

void rtr_vpn_sites(EtsT_Obj_Handle row_h, const RtrT_BGP_VPN_Instance *instance) noexcept {
    // Only a range of -1 together with a null list leaves the compound alone. A range of 8 without
    // sites still writes "Site Range", and sites without a range still get their table.
    if (instance->site_range == -1 && !instance->sites) return;
    rtr_attrs_compound_row(row_h, "Site Information", [instance](rtr_row &info) {
        info.integer("Site Range", instance->site_range);
        /* A row of "Sites"; an empty list writes the table back without rows. */
        rtr_attrs_sub_table_fill<const RtrT_BGP_L2VPN_VPLS_Site>(
            info.handle(), "Sites", instance->sites, rtr_bad_row::skip,
            [](const RtrT_BGP_L2VPN_VPLS_Site *site, rtr_row &row) {
                row.text("Site Name", site->name).integer("Site ID", site->site_id);
            },
            rtr_empty_list::clear);
    });
}

} // namespace

void rtr_attrs_config_vpn_route_target_configuration(EtsT_Obj_Handle row_h, const RtrT_BGP_VPN_Route_Target *rt) noexcept {
    // "Both" is the fallback: an action that is neither import nor export, an unset one included,
    // is written as "Both".
    const char *action = rt->action == RTRC_BGP_VPN_RT_IMPORT   ? "Import"
                         : rt->action == RTRC_BGP_VPN_RT_EXPORT ? "Export"
                                                                : "Both";
    rtr_row(row_h).text("Route Target", rt->id).symbol("Action", action);
}

void rtr_attrs_config_vpn_import_policies_configuration(EtsT_Obj_Handle row_h, const PrgT_List *policies) noexcept {
    rtr_vpn_policies(row_h, "Import Policies", policies);
}

void rtr_attrs_config_vpn_export_policies_configuration(EtsT_Obj_Handle row_h, const PrgT_List *policies) noexcept {
    rtr_vpn_policies(row_h, "Export Policies", policies);
}

void rtr_attrs_config_vrf_instance(EtsT_Obj_Handle table_h, const RtrT_BGP_VPN_Instance *instance) noexcept {
    // The row is appended first, and its handle then serves both the cell writer and the sub-table
    // helpers, so all of them fill the same row.
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table_h);
    rtr_row row(row_h);
    row.text("VPN ID", instance->vpn_id);
    // -1 means no limit was given and leaves the three "Maximum Routes" cells unwritten. A limit
    // of 0 passes this test and is written.
    if (instance->max_routes != -1) {
        row.integer_always("Maximum Routes [0].Limit", instance->max_routes)
            .enabled_disabled("Maximum Routes [0].Warning Only", instance->max_routes_warning_only ? 1 : 0);
        // A warning-only limit has no threshold of its own, so the cell gets a symbol in place of
        // a number.
        if (instance->max_routes_warning_only) row.symbol("Maximum Routes [0].Warning Threshold", "Not Configured");
        else row.integer("Maximum Routes [0].Warning Threshold", instance->max_routes_warning_threshold); /* -1: not given */
    }
    row.text("VRF Name", instance->name)
        .text("Route Distinguisher <ASN/IP:nn>", instance->route_distinguisher)
        .enabled_if("Label", instance->label)
        .enabled_if("Auto-Export", instance->auto_export);
    rtr_vpn_route_targets(row_h, instance->route_targets);
    rtr_attrs_config_vpn_import_policies_configuration(row_h, instance->import_policies);
    rtr_attrs_config_vpn_export_policies_configuration(row_h, instance->export_policies);
}

void rtr_attrs_config_bgp_l2vpn_vpls_instance(EtsT_Obj_Handle table_h, const RtrT_BGP_VPN_Instance *instance) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table_h);
    rtr_row row(row_h);
    // The label tests for VPLS alone, so any other type would read "L2VPN". The caller in this
    // file passes just these two types.
    row.text("Instance Name", instance->name)
        .symbol("Instance Type", instance->type == RTRC_BGP_VPN_TYPE_VPLS ? "VPLS" : "L2VPN")
        .text("Route Distinguisher <ASN/IP:nn>", instance->route_distinguisher);
    rtr_vpn_route_targets(row_h, instance->route_targets);
    rtr_attrs_config_vpn_import_policies_configuration(row_h, instance->import_policies);
    rtr_attrs_config_vpn_export_policies_configuration(row_h, instance->export_policies);
    // The table size applies to VPLS: an L2VPN row shows "N/A" whatever mac_table_size holds.
    if (instance->type == RTRC_BGP_VPN_TYPE_L2VPN) row.symbol("MAC Table Size", "N/A");
    else row.integer("MAC Table Size", instance->mac_table_size);
    row.text("Encapsulation Type", instance->encapsulation_type)
        .text("Packet Filter.Send Filter", instance->send_filter)
        .text("Packet Filter.Receive Filter", instance->receive_filter);
    rtr_vpn_sites(row_h, instance);
}

void rtr_attrs_config_vpn_instances(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_vpn_instances (rtr_desc, cache)");
    // A null instance list returns before the resets, so existing rows stay and no "None" is set.
    // A list that is present but empty goes on: the tables are reset and both attributes become
    // "None".
    if (!rtr_desc || !cache || !rtr_desc->bgp_vpn_lptr) return;
    // The resets must come before the loop, because the instance writers append; without them a
    // second run would add its rows behind those of the first.
    if (cache->vrf_flag) rtr_attrs_rows_reset(cache->vrf_comp_h);
    if (cache->bgp_based_flag) rtr_attrs_rows_reset(cache->bgp_based_instances_h);
    // One count per table decides on "None" at the end. Two VRFs and no layer-2 instance give 2
    // and 0, so only "BGP Based" gets the symbol.
    int32_t vrf_rows = 0, l2_rows = 0;
    for (const RtrT_BGP_VPN_Instance *instance : rtr_list_of<const RtrT_BGP_VPN_Instance>(rtr_desc->bgp_vpn_lptr)) {
        if (!instance) continue;
        // The type picks the table, and an instance of a type outside the three is passed over
        // without being counted.
        if (instance->type == RTRC_BGP_VPN_TYPE_VRF) {
            if (!cache->vrf_flag) continue;
            rtr_attrs_config_vrf_instance(cache->vrf_comp_h, instance);
            ++vrf_rows;
        } else if (instance->type == RTRC_BGP_VPN_TYPE_VPLS || instance->type == RTRC_BGP_VPN_TYPE_L2VPN) {
            if (!cache->bgp_based_flag) continue;
            rtr_attrs_config_bgp_l2vpn_vpls_instance(cache->bgp_based_instances_h, instance);
            ++l2_rows;
        }
    }
    // The symbol replaces the whole attribute, so it is set through the node and not through the
    // cached table handles.
    rtr_row node(cache->node_h);
    if (vrf_rows == 0) node.symbol("VRF Instances", "None");
    if (l2_rows == 0) node.symbol("BGP Based", "None");
}
