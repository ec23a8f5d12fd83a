/* The VRF and BGP layer-2 VPN writers: one row per instance, appended to the table of its kind. */
#include "vpn/vpn_writer.h"

#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

void rtr_vpn_route_targets(EtsT_Obj_Handle row_h, const PrgT_List *route_targets) noexcept {
    if (!route_targets) return;
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(row_h, "Route Target", table.out());
    Ets_Obj_Attr_Set(table.get(), "count", prg_list_size(route_targets));
    int32_t i = 0;
    for (const RtrT_BGP_VPN_Route_Target *rt : rtr_list_of<const RtrT_BGP_VPN_Route_Target>(route_targets)) {
        const EtsT_Obj_Handle rt_row = rtr_attrs_row_at(table.get(), i++);
        if (rt && !Ets_Obj_Invalid(rt_row)) rtr_attrs_config_vpn_route_target_configuration(rt_row, rt);
    }
    Ets_Obj_Attr_Set(row_h, "Route Target", table.get());
}

/* The names joined with "," (no blanks); an empty list hands the host a null text. */
void rtr_vpn_policies(EtsT_Obj_Handle row_h, const char *column, const PrgT_List *policies) noexcept {
    rtr_join names;
    names.write = rtr_join::written::not_empty;
    rtr_row(row_h).texts_joined(column, policies, names);
}

void rtr_vpn_sites(EtsT_Obj_Handle row_h, const RtrT_BGP_VPN_Instance *instance) noexcept {
    if (instance->site_range == -1 && !instance->sites) return;
    rtr_handle_guard info;
    Ets_Obj_Attr_Get(row_h, "Site Information", info.out());
    const EtsT_Obj_Handle info_row = rtr_attrs_row_at(info.get(), 0);
    rtr_row(info_row).integer("Site Range", instance->site_range);
    if (instance->sites) {
        rtr_handle_guard sites;
        Ets_Obj_Attr_Get(info_row, "Sites", sites.out());
        Ets_Obj_Attr_Set(sites.get(), "count", prg_list_size(instance->sites));
        int32_t i = 0;
        for (const RtrT_BGP_L2VPN_VPLS_Site *site : rtr_list_of<const RtrT_BGP_L2VPN_VPLS_Site>(instance->sites)) {
            const EtsT_Obj_Handle site_row = rtr_attrs_row_at(sites.get(), i++);
            if (!site || Ets_Obj_Invalid(site_row)) continue;
            rtr_row(site_row).text("Site Name", site->name);
            Ets_Obj_Attr_Set(site_row, "Site ID", site->site_id);
        }
        Ets_Obj_Attr_Set(info_row, "Sites", sites.get());
    }
    Ets_Obj_Attr_Set(row_h, "Site Information", info.get());
}

} // namespace

void rtr_attrs_config_vpn_route_target_configuration(EtsT_Obj_Handle row_h, const RtrT_BGP_VPN_Route_Target *rt) noexcept {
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
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table_h);
    rtr_row row(row_h);
    row.text("VPN ID", instance->vpn_id);
    if (instance->max_routes != -1) {
        row.integer_always("Maximum Routes [0].Limit", instance->max_routes)
            .enabled_disabled("Maximum Routes [0].Warning Only", instance->max_routes_warning_only ? 1 : 0);
        if (instance->max_routes_warning_only) row.symbol("Maximum Routes [0].Warning Threshold", "Not Configured");
        else row.integer("Maximum Routes [0].Warning Threshold", instance->max_routes_warning_threshold); /* -1: not given */
    }
    Ets_Obj_Attr_Set(row_h, "VRF Name", instance->name);
    row.text("Route Distinguisher <ASN/IP:nn>", instance->route_distinguisher)
        .enabled_if("Label", instance->label)
        .enabled_if("Auto-Export", instance->auto_export);
    rtr_vpn_route_targets(row_h, instance->route_targets);
    rtr_attrs_config_vpn_import_policies_configuration(row_h, instance->import_policies);
    rtr_attrs_config_vpn_export_policies_configuration(row_h, instance->export_policies);
}

void rtr_attrs_config_bgp_l2vpn_vpls_instance(EtsT_Obj_Handle table_h, const RtrT_BGP_VPN_Instance *instance) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table_h);
    rtr_row row(row_h);
    Ets_Obj_Attr_Set(row_h, "Instance Name", instance->name);
    row.symbol("Instance Type", instance->type == RTRC_BGP_VPN_TYPE_VPLS ? "VPLS" : "L2VPN")
        .text("Route Distinguisher <ASN/IP:nn>", instance->route_distinguisher);
    rtr_vpn_route_targets(row_h, instance->route_targets);
    rtr_attrs_config_vpn_import_policies_configuration(row_h, instance->import_policies);
    rtr_attrs_config_vpn_export_policies_configuration(row_h, instance->export_policies);
    if (instance->type == RTRC_BGP_VPN_TYPE_L2VPN) row.symbol("MAC Table Size", "N/A");
    else row.integer("MAC Table Size", instance->mac_table_size);
    row.text("Encapsulation Type", instance->encapsulation_type)
        .text("Packet Filter.Send Filter", instance->send_filter)
        .text("Packet Filter.Receive Filter", instance->receive_filter);
    rtr_vpn_sites(row_h, instance);
}

void rtr_attrs_config_vpn_instances(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_vpn_instances (rtr_desc, cache)");
    if (!rtr_desc || !cache || !rtr_desc->bgp_vpn_lptr) return;
    if (cache->vrf_flag) Ets_Obj_Attr_Set(cache->vrf_comp_h, "count", 0);
    if (cache->bgp_based_flag) Ets_Obj_Attr_Set(cache->bgp_based_instances_h, "count", 0);
    int32_t vrf_rows = 0, l2_rows = 0;
    for (const RtrT_BGP_VPN_Instance *instance : rtr_list_of<const RtrT_BGP_VPN_Instance>(rtr_desc->bgp_vpn_lptr)) {
        if (!instance) continue;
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
    const EtsT_Obj_Handle node = cache->node_h;
    if (vrf_rows == 0) Ets_Obj_Attr_Symbol_Set(node, "VRF Instances", "None");
    if (l2_rows == 0) Ets_Obj_Attr_Symbol_Set(node, "BGP Based", "None");
}
