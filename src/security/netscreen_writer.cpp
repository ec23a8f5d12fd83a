/* The NetScreen firewall writer: "Netscreen Parameters" row 0 of the node, with the security
 * zones and their screening options, the firewall policies and object groups under "Global
 * Configurations", and one "Virtual Routers" row per virtual router (its routing parameters
 * here, its routing protocols in netscreen_vr_protocols.cpp). Every table fetched is set back and
 * released; a table the model lacks is reported (or passed over where nothing is lost) and the
 * rest is still written. */
#include "security/netscreen_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "routing/routing_writers.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/static_routing_writer.h"
#include "security/extended_acl_writer.h"
#include "security/pix_acl_writer.h"
#include "security/pix_writer.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

bool rtr_nscr_fetch(EtsT_Obj_Handle owner_h, const char *column, rtr_handle_guard &table) noexcept {
    return Ets_Obj_Attr_Get(owner_h, column, table.out()) == 1;
}

int32_t rtr_nscr_count(EtsT_Obj_Handle table_h) noexcept {
    int32_t n = 0;
    Ets_Obj_Attr_Get(table_h, "count", &n);
    return n;
}

void rtr_nscr_text(EtsT_Obj_Handle row_h, const char *column, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(row_h, column, text);
}

void rtr_nscr_enabled(EtsT_Obj_Handle row_h, const char *column, int32_t flag) noexcept {
    if (flag != 0) Ets_Obj_Attr_Symbol_Set(row_h, column, "Enabled");
}

void rtr_attrs_config_netscree_zone_screening(const RtrT_Zone *zone, EtsT_Obj_Handle zone_row_h) noexcept {
    if (!zone || prg_list_size(zone->screens) <= 0) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(zone_row_h, "Screen Configuration", table)) return;
    rtr_attrs_rows_fill<const char>(table.get(), zone->screens, rtr_bad_row::skip, [](const char *screen, EtsT_Obj_Handle row) {
        Ets_Obj_Attr_Set(row, "Firewall Service Name", screen);
    });
    Ets_Obj_Attr_Set(zone_row_h, "Screen Configuration", table.get());
}

void rtr_attrs_config_netscreen_zone(const RtrT_Netscreen_Parameters *params, EtsT_Obj_Handle zone_table_h) noexcept {
    if (!params || !params->zones) return;
    const int32_t n = prg_list_size(params->zones);
    Ets_Obj_Attr_Set(zone_table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *zone = rtr_list_at<const RtrT_Zone>(params->zones, i);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(zone_table_h, i);
        if (!zone || Ets_Obj_Invalid(row)) continue;
        rtr_nscr_text(row, "Name", zone->name);
        if (zone->zone_type == 1) Ets_Obj_Attr_Symbol_Set(row, "Zone Type", "Tunnel");
        rtr_nscr_text(row, "Virtual Router", zone->virtual_router);
        rtr_nscr_text(row, "Outer Zone", zone->outer_zone);
        rtr_nscr_text(row, "Policy Based Routing", zone->pbr_policy);
        rtr_nscr_enabled(row, "Asymmetric VPN", zone->asymmetric_vpn);
        rtr_nscr_enabled(row, "Intra-Zone Blocking", zone->intra_zone_blocking);
        rtr_nscr_enabled(row, "Reassembly For ALG", zone->reassembly_for_alg);
        rtr_nscr_enabled(row, "TCP RST", zone->tcp_rst);
        rtr_attrs_config_netscree_zone_screening(zone, row);
    }
}

/* Each packet filter of the description is one policy: its label the "Policy ID", its entries
 * the "Policy Definitions". An empty list shows "None". */
void rtr_attrs_config_netscreen_policy(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle global_row_h) noexcept {
    if (!rtr_desc || !rtr_desc->netscreen_params_ptr || !rtr_desc->packet_filter_lptr) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(global_row_h, "Policy Configurations", table)) return;
    const PrgT_List *filters = rtr_desc->packet_filter_lptr;
    const int32_t n = prg_list_size(filters);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
        if (!Ets_Obj_Invalid(row)) rtr_attrs_config_pix_acl(row, rtr_list_at<const RtrT_Packet_Filter>(filters, i), 1);
    }
    if (rtr_nscr_count(table.get()) != 0) Ets_Obj_Attr_Set(global_row_h, "Policy Configurations", table.get());
    else Ets_Obj_Attr_Symbol_Set(global_row_h, "Policy Configurations", "None");
}

/* ---- virtual routers ------------------------------------------------------------------------ */

void rtr_attrs_config_netscreen_acl(PrgT_List *prefix_filters, EtsT_Obj_Handle table_h) noexcept {
    const int32_t n = prg_list_size(prefix_filters);
    for (int32_t i = 0; i < n; ++i) {
        Ets_Obj_Attr_Set(table_h, "count", i + 1);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table_h, i);
        if (Ets_Obj_Invalid(row)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ACCESS_LIST_ROW);
            return;
        }
        if (auto *filter = rtr_list_at<RtrT_Prefix_Filter>(prefix_filters, i)) rtr_attrs_config_std_acl(row, filter);
    }
}

void rtr_attrs_config_netscreen_extended_acls(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(params_row_h, "Extended Access List", table)) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_EXTENDED_ACL);
        return;
    }
    rtr_attrs_config_extended_acls_core(vr_desc->packet_filter_lptr, table.get());
    if (rtr_nscr_count(table.get()) != 0) Ets_Obj_Attr_Set(params_row_h, "Extended Access List", table.get());
    else Ets_Obj_Attr_Symbol_Set(params_row_h, "Extended Access List", "None");
}

/* A group's name, then its entry table: "count" set to the number of entries, one row each. */
template <typename Entry, typename EntryFn>
void rtr_nscr_group_row(EtsT_Obj_Handle row_h, const char *name_column, const char *name, const char *entry_table,
                        const char *message, const PrgT_List *entries, EntryFn write_entry) noexcept {
    rtr_nscr_text(row_h, name_column, name);
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(row_h, entry_table, table)) {
        rtr_attrs_warn_1line(nullptr, message);
        return;
    }
    if (!entries) return;
    if (prg_list_size(entries) <= 0) Ets_Obj_Attr_Set(table.get(), "count", 0);
    else rtr_attrs_rows_fill<const Entry>(table.get(), entries, rtr_bad_row::skip, write_entry);
    Ets_Obj_Attr_Set(row_h, entry_table, table.get());
}

void rtr_attrs_config_netscreen_pbr_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_PBR_Policy *policy) noexcept {
    rtr_nscr_group_row<RtrT_Nscr_PBR_Policy_Entry>(row_h, "Policy Name", policy->name, "Policy Configuration",
                                                   RTR_MSG_NSCR_NO_POLICY_CONFIGURATION, policy->entries,
                                                   [](const RtrT_Nscr_PBR_Policy_Entry *e, EtsT_Obj_Handle r) {
                                                       Ets_Obj_Attr_Set(r, "Entry ID", e->entry_id);
                                                       rtr_nscr_text(r, "Match Group Name", e->match_group);
                                                       rtr_nscr_text(r, "Action Group Name", e->action_group);
                                                   });
}

void rtr_attrs_config_netscreen_action_gorup_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_Action_Group *group) noexcept {
    rtr_nscr_group_row<RtrT_Nscr_Action_Entry>(row_h, "Name", group->name, "Definition", RTR_MSG_NSCR_NO_DEFINITION,
                                               group->entries, [](const RtrT_Nscr_Action_Entry *e, EtsT_Obj_Handle r) {
                                                   rtr_row(r).integer_in("Sequence Number", e->sequence_number, 1, 99);
                                                   rtr_nscr_text(r, "Next Hop", e->next_hop);
                                                   rtr_nscr_text(r, "Next Interface", e->next_interface);
                                               });
}

void rtr_attrs_config_netscreen_match_gorup_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_Match_Group *group) noexcept {
    rtr_nscr_group_row<RtrT_Nscr_Match_Entry>(row_h, "Name", group->name, "Definition", RTR_MSG_NSCR_NO_DEFINITION,
                                              group->entries, [](const RtrT_Nscr_Match_Entry *e, EtsT_Obj_Handle r) {
                                                  Ets_Obj_Attr_Set(r, "Group Entry Id", e->group_entry_id);
                                                  rtr_nscr_text(r, "Extended ACL", e->extended_acl);
                                              });
}

/* One of the three group tables of the parameters row: nothing without a virtual-router record,
 * a warning when the model lacks the table, one row per list entry. */
template <typename Group>
void rtr_nscr_group_table(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h, const char *column, const char *message,
                          PrgT_List *RtrT_Nscr_Virtual_Router::*list,
                          void (*write_row)(EtsT_Obj_Handle, const Group *) noexcept) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(params_row_h, column, table)) {
        rtr_attrs_warn_1line(vr_desc, message);
        return;
    }
    const PrgT_List *groups = vr->*list;
    if (prg_list_size(groups) <= 0) return;
    rtr_attrs_rows_fill<const Group>(table.get(), groups, rtr_bad_row::skip,
                                     [write_row](const Group *g, EtsT_Obj_Handle r) { write_row(r, g); });
    Ets_Obj_Attr_Set(params_row_h, column, table.get());
}

void rtr_attrs_config_netscreen_route_lookup_pref(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(params_row_h, "Route-Lookup Preference", table)) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ROUTE_LOOKUP);
        return;
    }
    const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), 0);
    rtr_row(row)
        .integer("Destination Routing", vr->destination_routing_pref)
        .integer("Source Routing", vr->source_routing_pref)
        .integer("Source Interface Based Routing", vr->source_interface_routing_pref);
    Ets_Obj_Attr_Set(params_row_h, "Route-Lookup Preference", table.get());
}

void rtr_attrs_config_netscreen_route_options(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(params_row_h, "Route Options", table)) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ROUTE_OPTIONS);
        return;
    }
    const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), 0);
    rtr_nscr_enabled(row, "Advertise Inactive Interface", vr->advertise_inactive_interface);
    rtr_row(row).integer("Maximum Routes", vr->max_routes);
    rtr_nscr_enabled(row, "NSRP Configuration Sync", vr->nsrp_config_sync);
    rtr_nscr_text(row, "PBR Name", vr->pbr_name);
    rtr_nscr_enabled(row, "Source Interface Based Routing", vr->source_interface_based_routing);
    rtr_nscr_enabled(row, "Source Based Routing", vr->source_based_routing);
    rtr_nscr_enabled(row, "Auto Route Export", vr->auto_route_export);
    if (vr->default_virtual_router != 0) Ets_Obj_Attr_Symbol_Set(params_row_h, "Default Virtual Router", "Yes");
    Ets_Obj_Attr_Set(params_row_h, "Route Options", table.get());
}

void rtr_attrs_config_netscreen_route_import_export(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr || prg_list_size(vr->route_import_export) <= 0) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(params_row_h, "Route Import/Export", table)) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ROUTE_IMPORT_EXPORT);
        return;
    }
    rtr_attrs_rows_fill<const RtrT_Nscr_Route_Import_Export>(
        table.get(), vr->route_import_export, rtr_bad_row::skip,
        [](const RtrT_Nscr_Route_Import_Export *rule, EtsT_Obj_Handle r) {
            Ets_Obj_Attr_Symbol_Set(r, "Import from/Export to", rule->import != 0 ? "Import from" : "Export to");
            rtr_nscr_text(r, "Virtual Router Name", rule->virtual_router);
            rtr_nscr_text(r, "Route Map", rule->route_map);
            rtr_nscr_text(r, "Protocols", rule->protocols);
            rtr_nscr_enabled(r, "Default Route", rule->default_route);
        });
    Ets_Obj_Attr_Set(params_row_h, "Route Import/Export", table.get());
}

} // namespace

void rtr_attrs_config_netscreen_vr_ip_routing_parameteres(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_vr_ip_routing_parameteres (vr_desc, params_row_h)");
    if (!vr_desc) return;
    {
        rtr_handle_guard table;
        if (!rtr_nscr_fetch(params_row_h, "Static Routing Table", table)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_STATIC_ROUTES);
        } else {
            rtr_attrs_config_static_routing_core(vr_desc->static_route_lptr, table.get());
            Ets_Obj_Attr_Set(params_row_h, "Static Routing Table", table.get());
        }
    }
    {
        rtr_handle_guard table;
        if (!rtr_nscr_fetch(params_row_h, "Access List Configuration", table)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ACCESS_LISTS);
        } else {
            rtr_attrs_config_netscreen_acl(vr_desc->prefix_filter_lptr, table.get());
            Ets_Obj_Attr_Set(params_row_h, "Access List Configuration", table.get());
        }
    }
    rtr_attrs_config_netscreen_extended_acls(vr_desc, params_row_h);
    rtr_attrs_config_routemaps(vr_desc, params_row_h);
    rtr_nscr_group_table<RtrT_Nscr_PBR_Policy>(vr_desc, params_row_h, "Policy Based Routing", RTR_MSG_NSCR_NO_PBR,
                                               &RtrT_Nscr_Virtual_Router::pbr_policies, rtr_attrs_config_netscreen_pbr_row);
    rtr_nscr_group_table<RtrT_Nscr_Action_Group>(vr_desc, params_row_h, "Action Groups", RTR_MSG_NSCR_NO_ACTION_GROUPS,
                                                 &RtrT_Nscr_Virtual_Router::action_groups,
                                                 rtr_attrs_config_netscreen_action_gorup_row);
    rtr_nscr_group_table<RtrT_Nscr_Match_Group>(vr_desc, params_row_h, "Match Groups", RTR_MSG_NSCR_NO_MATCH_GROUPS,
                                                &RtrT_Nscr_Virtual_Router::match_groups,
                                                rtr_attrs_config_netscreen_match_gorup_row);
    rtr_attrs_config_netscreen_route_lookup_pref(vr_desc, params_row_h);
    rtr_attrs_config_netscreen_route_options(vr_desc, params_row_h);
    rtr_attrs_config_netscreen_route_import_export(vr_desc, params_row_h);
}

void rtr_attrs_config_netscreen_virtual_routers(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle vr_table_h) noexcept {
    FIN("rtr_attrs_config_netscreen_virtual_routers (rtr_desc, vr_table_h)");
    const RtrT_Netscreen_Parameters *params = rtr_desc ? rtr_desc->netscreen_params_ptr : nullptr;
    const int32_t n = params ? prg_list_size(params->virtual_routers) : 0;
    if (n <= 0) return;
    Ets_Obj_Attr_Set(vr_table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *device = rtr_list_at<const RtrT_Device>(params->virtual_routers, i);
        RtrT_Router_Desc *vr_desc = device ? Rtr_Device_Router_Get(device) : nullptr;
        const EtsT_Obj_Handle row = rtr_attrs_row_at(vr_table_h, i);
        if (!vr_desc || Ets_Obj_Invalid(row)) continue;
        if (const RtrT_Nscr_Virtual_Router *vr = vr_desc->netscreen_vr_ptr) {
            rtr_nscr_text(row, "Name", vr->name);
            rtr_nscr_enabled(row, "Sharable", vr->sharable);
        }
        {
            rtr_handle_guard table;
            if (!rtr_nscr_fetch(row, "IP Routing Parameters", table)) {
                rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_IP_ROUTING_PARAMETERS);
            } else {
                rtr_attrs_config_netscreen_vr_ip_routing_parameteres(vr_desc, rtr_attrs_row_at(table.get(), 0));
                Ets_Obj_Attr_Set(row, "IP Routing Parameters", table.get());
            }
        }
        rtr_handle_guard table;
        if (!rtr_nscr_fetch(row, "IP Routing Protocols", table)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_IP_ROUTING_PROTOCOLS);
            continue;
        }
        const EtsT_Obj_Handle protocols_row = rtr_attrs_row_at(table.get(), 0);
        rtr_atts_config_netscreen_vr_interfaces_create(rtr_desc, protocols_row);
        rtr_attrs_config_netscreen_vr_ip_routing_protocols(rtr_desc, vr_desc, protocols_row);
        Ets_Obj_Attr_Set(row, "IP Routing Protocols", table.get());
    }
}

void Rtr_Attrs_Config_Netscreen(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_Netscreen (rtr_desc, node_obj_h)");
    if (!rtr_desc || !rtr_desc->netscreen_params_ptr) return;
    rtr_handle_guard params;
    if (!rtr_nscr_fetch(node_obj_h, "Netscreen Parameters", params)) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NSCR_NO_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle row = rtr_attrs_row_at(params.get(), 0);
    {
        rtr_handle_guard zones;
        if (rtr_nscr_fetch(row, "Zone Configuration", zones)) {
            rtr_attrs_config_netscreen_zone(rtr_desc->netscreen_params_ptr, zones.get());
            Ets_Obj_Attr_Set(row, "Zone Configuration", zones.get());
        } else {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NSCR_NO_ZONES);
        }
    }
    {
        rtr_handle_guard global;
        if (!rtr_nscr_fetch(row, "Global Configurations", global)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_GLOBAL_CONFIGURATIONS);
        } else {
            const EtsT_Obj_Handle global_row = rtr_attrs_row_at(global.get(), 0);
            rtr_attrs_config_netscreen_policy(rtr_desc, global_row);
            /* The object groups written are the PIX instance's; the NetScreen record's own groups
             * are carried for the plugin only. */
            if (const RtrT_PIX_Instance *pix = rtr_desc->pix_ptr) {
                if (pix->network_object_groups) rtr_attrs_config_pix_network_obj_groups(pix->network_object_groups, global_row);
                if (pix->service_object_groups) rtr_attrs_config_pix_service_obj_groups(pix->service_object_groups, global_row);
            }
            Ets_Obj_Attr_Set(row, "Global Configurations", global.get());
        }
    }
    {
        rtr_handle_guard vrs;
        if (!rtr_nscr_fetch(row, "Virtual Routers", vrs)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_VIRTUAL_ROUTERS);
        } else {
            rtr_attrs_config_netscreen_virtual_routers(rtr_desc, vrs.get());
            Ets_Obj_Attr_Set(row, "Virtual Routers", vrs.get());
        }
    }
    Ets_Obj_Attr_Set(node_obj_h, "Netscreen Parameters", params.get());
}
