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

/* A "Zone Configuration" row with its "Screen Configuration" rows. */
void rtr_attrs_config_netscreen_zone_row(const RtrT_Zone *zone, rtr_row &row) noexcept {
    row.text("Name", zone->name);
    // Only type 1 is written, as "Tunnel"; for another value the column keeps what the model has.
    if (zone->zone_type == 1) row.symbol("Zone Type", "Tunnel");
    row.text("Virtual Router", zone->virtual_router)
        .text("Outer Zone", zone->outer_zone)
        .text("Policy Based Routing", zone->pbr_policy)
        .enabled_if("Asymmetric VPN", zone->asymmetric_vpn != 0)
        .enabled_if("Intra-Zone Blocking", zone->intra_zone_blocking != 0)
        .enabled_if("Reassembly For ALG", zone->reassembly_for_alg != 0)
        .enabled_if("TCP RST", zone->tcp_rst != 0);
    // The screens are plain texts, so they need no row writer of their own: the shared helper puts
    // them in the "Firewall Service Name" column of the nested table.
    rtr_attrs_text_table_fill(row.handle(), "Screen Configuration", zone->screens, "Firewall Service Name");
}

/* "Zone Configuration": counted from the zone list, 0 included. */
void rtr_attrs_config_netscreen_zone(const RtrT_Netscreen_Parameters *params, EtsT_Obj_Handle zone_table_h) noexcept {
    // A null zone list and an empty one differ: null leaves the table as it is, while an empty
    // list goes on to the reset below.
    if (!params || !params->zones) return;
    // The fill has no zone to write for an empty list, so the rows are reset here explicitly.
    if (prg_list_size(params->zones) == 0) rtr_attrs_rows_reset(zone_table_h);
    rtr_attrs_rows_fill<const RtrT_Zone>(zone_table_h, params->zones, rtr_bad_row::skip, rtr_attrs_config_netscreen_zone_row);
}

/* Each packet filter of the description is one policy: its label the "Policy ID", its entries
 * the "Policy Definitions". An empty list shows "None". */
void rtr_attrs_config_netscreen_policy(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle global_row_h) noexcept {
    // The packet filters used here are the firewall's own. Those of a virtual router go to its
    // "Extended Access List" instead.
    if (!rtr_desc || !rtr_desc->netscreen_params_ptr || !rtr_desc->packet_filter_lptr) return;
    rtr_attrs_compound table(global_row_h, "Policy Configurations");
    if (!table.ok()) return;
    const PrgT_List *filters = rtr_desc->packet_filter_lptr;
    // The table is sized for the whole list first, so that filter i finds row i: 4 filters give
    // rows 0 to 3.
    table.count(prg_list_size(filters));
    int32_t i = 0;
    for (const RtrT_Packet_Filter *filter : rtr_list_of<const RtrT_Packet_Filter>(filters)) {
        // The index moves on even when the row turns out invalid, which keeps later filters on
        // their own rows.
        const EtsT_Obj_Handle row = table.row(i++);
        if (!Ets_Obj_Invalid(row)) rtr_attrs_config_pix_acl(row, filter, 1);
    }
    // The count is read back from the table and not taken from the list, so "None" depends on the
    // rows really there.
    if (rtr_attrs_rows_count(table.table()) != 0) return;
    // The table must be marked before "None" is written: it is still alive here and is otherwise
    // set back when the function ends, which would replace the symbol just stored in the same
    // column.
    table.keep_unset();
    rtr_row(global_row_h).symbol("Policy Configurations", "None");
}

/* ---- virtual routers ------------------------------------------------------------------------ */

void rtr_attrs_config_netscreen_acl(PrgT_List *prefix_filters, EtsT_Obj_Handle table_h) noexcept {
    int32_t i = 0;
    for (RtrT_Prefix_Filter *filter : rtr_list_of<RtrT_Prefix_Filter>(prefix_filters)) {
        // The table grows by one row per filter: for the third filter i is 2, the table is resized
        // to 3 and row 2 is fetched. The resize has to come first, or the row would not be there
        // yet.
        rtr_attrs_rows_resize(table_h, i + 1);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table_h, i++);
        // A row that cannot be had ends the whole list after one warning. The filters already
        // written keep their rows.
        if (Ets_Obj_Invalid(row)) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_ACCESS_LIST_ROW);
            return;
        }
        // A null filter writes nothing but has already taken up its row.
        if (filter) rtr_attrs_config_std_acl(row, filter);
    }
}

/* "Extended Access List", or "None" when it is left without rows. */
void rtr_attrs_config_netscreen_extended_acls(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    rtr_attrs_compound_or_warn(params_row_h, "Extended Access List", nullptr, RTR_MSG_NSCR_NO_EXTENDED_ACL,
                               [&](rtr_attrs_compound &table) {
                                   // The list passed is the virtual router's packet filters;
                                   // `vr_desc` is read without a test, so the caller must have
                                   // ruled out null.
                                   rtr_attrs_config_extended_acls_core(vr_desc->packet_filter_lptr, table.table());
                                   if (rtr_attrs_rows_count(table.table()) != 0) return;
                                   // Same order as for the policies: the table is kept from being
                                   // set back, and only then does the column get "None".
                                   table.keep_unset();
                                   rtr_row(params_row_h).symbol("Extended Access List", "None");
                               });
}

/* A group's name, then its entry table: "count" set to the number of entries, one row each. */
template <typename Entry, typename EntryFn>
void rtr_nscr_group_row(EtsT_Obj_Handle row_h, const char *name_column, const char *name, const char *entry_table,
                        const char *message, const PrgT_List *entries, EntryFn write_entry) noexcept {
    // The name goes in before the entry table is fetched, so a group keeps its name even when the
    // model lacks that table.
    rtr_row(row_h).text(name_column, name);
    rtr_attrs_compound_or_warn(row_h, entry_table, nullptr, message, [&](rtr_attrs_compound &table) {
        // Three cases are kept apart. A null list leaves the entry table as the model has it, an
        // empty list sets the count to 0, and a list of 3 entries gives up to 3 rows, as a bad row
        // is skipped.
        if (!entries) table.keep_unset();
        else if (prg_list_size(entries) <= 0) table.count(0);
        else rtr_attrs_rows_fill<const Entry>(table.table(), entries, rtr_bad_row::skip, write_entry);
    });
}

void rtr_attrs_config_netscreen_pbr_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_PBR_Policy *policy) noexcept {
    // The entry type is named in the call because it cannot be deduced: `entries` is an untyped
    // list, and only this argument says what its elements are.
    rtr_nscr_group_row<RtrT_Nscr_PBR_Policy_Entry>(row_h, "Policy Name", policy->name, "Policy Configuration",
                                                   RTR_MSG_NSCR_NO_POLICY_CONFIGURATION, policy->entries,
                                                   [](const RtrT_Nscr_PBR_Policy_Entry *e, rtr_row &row) {
                                                       row.integer_always("Entry ID", e->entry_id)
                                                           .text("Match Group Name", e->match_group)
                                                           .text("Action Group Name", e->action_group);
                                                   });
}

void rtr_attrs_config_netscreen_action_gorup_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_Action_Group *group) noexcept {
    rtr_nscr_group_row<RtrT_Nscr_Action_Entry>(row_h, "Name", group->name, "Definition", RTR_MSG_NSCR_NO_DEFINITION,
                                               group->entries, [](const RtrT_Nscr_Action_Entry *e, rtr_row &row) {
                                                   // The sequence number is passed with the bounds 1
                                                   // and 99, unlike the entry IDs of the policy and
                                                   // match groups, which are written without a range.
                                                   row.integer_in("Sequence Number", e->sequence_number, 1, 99)
                                                       .text("Next Hop", e->next_hop)
                                                       .text("Next Interface", e->next_interface);
                                               });
}

void rtr_attrs_config_netscreen_match_gorup_row(EtsT_Obj_Handle row_h, const RtrT_Nscr_Match_Group *group) noexcept {
    rtr_nscr_group_row<RtrT_Nscr_Match_Entry>(
        row_h, "Name", group->name, "Definition", RTR_MSG_NSCR_NO_DEFINITION, group->entries,
        [](const RtrT_Nscr_Match_Entry *e, rtr_row &row) {
            // The match entry refers to its extended access list by text only; no check is made
            // here that such a list exists in the virtual router.
            row.integer_always("Group Entry Id", e->group_entry_id).text("Extended ACL", e->extended_acl);
        });
}

/* One of the three group tables of the parameters row: nothing without a virtual-router record,
 * a warning when the model lacks the table, one row per list entry. */
template <typename Group>
void rtr_nscr_group_table(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h, const char *column, const char *message,
                          PrgT_List *RtrT_Nscr_Virtual_Router::*list,
                          void (*write_row)(EtsT_Obj_Handle, const Group *) noexcept) noexcept {
    // `list` is a pointer to member that picks one of the record's lists, for instance
    // pbr_policies, so the three tables can share this code.
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_attrs_compound_or_warn(params_row_h, column, vr_desc, message, [&](rtr_attrs_compound &table) {
        const PrgT_List *groups = vr->*list;
        // Here an empty list leaves the table as the model has it, unlike the entry tables inside
        // a group, where an empty list sets the count to 0.
        if (prg_list_size(groups) <= 0) table.keep_unset();
        else
            rtr_attrs_rows_fill<const Group>(table.table(), groups, rtr_bad_row::skip,
                                             [write_row](const Group *g, EtsT_Obj_Handle r) { write_row(r, g); });
    });
}

/* "Route-Lookup Preference" row 0. */
void rtr_attrs_config_netscreen_route_lookup_pref(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    // The preferences live in the virtual-router record and not in the description itself, so
    // without that record nothing is fetched or reported.
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_attrs_compound_or_warn(params_row_h, "Route-Lookup Preference", nullptr, RTR_MSG_NSCR_NO_ROUTE_LOOKUP,
                               [vr](rtr_attrs_compound &table) {
                                   // All three preferences share row 0 of the nested table; they
                                   // are values of one setting group and not a list.
                                   rtr_row(table.row())
                                       .integer("Destination Routing", vr->destination_routing_pref)
                                       .integer("Source Routing", vr->source_routing_pref)
                                       .integer("Source Interface Based Routing", vr->source_interface_routing_pref);
                               });
}

/* "Route Options" row 0, and the row's "Default Virtual Router". */
void rtr_attrs_config_netscreen_route_options(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    if (!vr) return;
    rtr_attrs_compound_or_warn(params_row_h, "Route Options", nullptr, RTR_MSG_NSCR_NO_ROUTE_OPTIONS,
                               [&](rtr_attrs_compound &table) {
                                   // The flags are passed as tests against 0, so any nonzero value
                                   // in the record counts as on.
                                   rtr_row(table.row())
                                       .enabled_if("Advertise Inactive Interface", vr->advertise_inactive_interface != 0)
                                       .integer("Maximum Routes", vr->max_routes)
                                       .enabled_if("NSRP Configuration Sync", vr->nsrp_config_sync != 0)
                                       .text("PBR Name", vr->pbr_name)
                                       .enabled_if("Source Interface Based Routing", vr->source_interface_based_routing != 0)
                                       .enabled_if("Source Based Routing", vr->source_based_routing != 0)
                                       .enabled_if("Auto Route Export", vr->auto_route_export != 0);
                                   // This column belongs to the parameters row and not to "Route
                                   // Options", hence the second row object. Being inside the
                                   // callback, it is written only when the "Route Options" table
                                   // was found. A router that is not the default leaves the column
                                   // alone.
                                   if (vr->default_virtual_router != 0)
                                       rtr_row(params_row_h).symbol("Default Virtual Router", "Yes");
                               });
}

/* "Route Import/Export": one row per rule. */
void rtr_attrs_config_netscreen_route_import_export(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    const RtrT_Nscr_Virtual_Router *vr = vr_desc ? vr_desc->netscreen_vr_ptr : nullptr;
    // Without rules the table is not fetched, so it stays as it is and its absence is not
    // reported.
    if (!vr || prg_list_size(vr->route_import_export) <= 0) return;
    rtr_attrs_compound_or_warn(params_row_h, "Route Import/Export", nullptr, RTR_MSG_NSCR_NO_ROUTE_IMPORT_EXPORT,
                               [vr](rtr_attrs_compound &table) {
                                   rtr_attrs_rows_fill<const RtrT_Nscr_Route_Import_Export>(
                                       table.table(), vr->route_import_export, rtr_bad_row::skip,
                                       [](const RtrT_Nscr_Route_Import_Export *rule, rtr_row &row) {
                                           // The direction is written for both values of the flag,
                                           // 0 giving "Export to" and anything else "Import from".
                                           // The virtual router name in the next column is the
                                           // other end of the rule.
                                           row.symbol("Import from/Export to", rule->import != 0 ? "Import from" : "Export to")
                                               .text("Virtual Router Name", rule->virtual_router)
                                               .text("Route Map", rule->route_map)
                                               .text("Protocols", rule->protocols)
                                               .enabled_if("Default Route", rule->default_route != 0);
                                       });
                               });
}

/* A "Virtual Routers" row: the router's name, its routing parameters and its protocols. */
void rtr_attrs_config_netscreen_vr_row(RtrT_Router_Desc *rtr_desc, const RtrT_Device *device, rtr_row &row) noexcept {
    // A virtual router is held as a device with a router description of its own. If it has none,
    // the row is left without a name or tables.
    RtrT_Router_Desc *vr_desc = Rtr_Device_Router_Get(device);
    if (!vr_desc) return;
    // Only the name and "Sharable" depend on the virtual-router record. The two tables below are
    // attempted without it, since routes, access lists and protocols come from the description.
    if (const RtrT_Nscr_Virtual_Router *vr = vr_desc->netscreen_vr_ptr)
        row.text("Name", vr->name).enabled_if("Sharable", vr->sharable != 0);
    rtr_attrs_compound_or_warn(
        row.handle(), "IP Routing Parameters", nullptr, RTR_MSG_NSCR_NO_IP_ROUTING_PARAMETERS,
        [vr_desc](rtr_attrs_compound &table) { rtr_attrs_config_netscreen_vr_ip_routing_parameteres(vr_desc, table.row()); });
    rtr_attrs_compound_or_warn(row.handle(), "IP Routing Protocols", nullptr, RTR_MSG_NSCR_NO_IP_ROUTING_PROTOCOLS,
                               [rtr_desc, vr_desc](rtr_attrs_compound &table) {
                                   // The order matters: the protocol writers find interface rows
                                   // by name, so the rows must be made first. They are made from
                                   // the firewall's interfaces (`rtr_desc`), while the protocols
                                   // written next are those of `vr_desc`.
                                   rtr_atts_config_netscreen_vr_interfaces_create(rtr_desc, table.row());
                                   rtr_attrs_config_netscreen_vr_ip_routing_protocols(rtr_desc, vr_desc, table.row());
                               });
}

} // namespace

// Fills one virtual router's routing parameters, table by table. The steps fetch their own tables,
// so a table the model lacks does not stop those that follow.
void rtr_attrs_config_netscreen_vr_ip_routing_parameteres(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_vr_ip_routing_parameteres (vr_desc, params_row_h)");
    // The steps below read `vr_desc` directly, among them the static routes and the extended
    // access lists, so this test guards them all.
    if (!vr_desc) return;
    rtr_attrs_compound_or_warn(params_row_h, "Static Routing Table", nullptr, RTR_MSG_NO_STATIC_ROUTES,
                               [vr_desc](rtr_attrs_compound &table) {
                                   rtr_attrs_config_static_routing_core(vr_desc->static_route_lptr, table.table());
                               });
    // Standard access lists come from the prefix filters and extended ones from the packet
    // filters, two separate lists of the same description.
    rtr_attrs_compound_or_warn(
        params_row_h, "Access List Configuration", nullptr, RTR_MSG_NSCR_NO_ACCESS_LISTS,
        [vr_desc](rtr_attrs_compound &table) { rtr_attrs_config_netscreen_acl(vr_desc->prefix_filter_lptr, table.table()); });
    rtr_attrs_config_netscreen_extended_acls(vr_desc, params_row_h);
    rtr_attrs_config_routemaps(vr_desc, params_row_h);
    // The template argument fixes both the element type of the list and the signature of the row
    // writer, so list, type and writer have to be changed together. The member pointer itself
    // would accept a list of another group type without a compile error.
    rtr_nscr_group_table<RtrT_Nscr_PBR_Policy>(vr_desc, params_row_h, "Policy Based Routing", RTR_MSG_NSCR_NO_PBR,
                                               &RtrT_Nscr_Virtual_Router::pbr_policies, rtr_attrs_config_netscreen_pbr_row);
    rtr_nscr_group_table<RtrT_Nscr_Action_Group>(vr_desc, params_row_h, "Action Groups", RTR_MSG_NSCR_NO_ACTION_GROUPS,
                                                 &RtrT_Nscr_Virtual_Router::action_groups,
                                                 rtr_attrs_config_netscreen_action_gorup_row);
    rtr_nscr_group_table<RtrT_Nscr_Match_Group>(vr_desc, params_row_h, "Match Groups", RTR_MSG_NSCR_NO_MATCH_GROUPS,
                                                &RtrT_Nscr_Virtual_Router::match_groups,
                                                rtr_attrs_config_netscreen_match_gorup_row);
    // These last three read the virtual-router record and return at once when there is none.
    rtr_attrs_config_netscreen_route_lookup_pref(vr_desc, params_row_h);
    rtr_attrs_config_netscreen_route_options(vr_desc, params_row_h);
    rtr_attrs_config_netscreen_route_import_export(vr_desc, params_row_h);
}

// Writes one row per virtual router into a table the caller has already fetched, and leaves
// setting it back to the caller.
void rtr_attrs_config_netscreen_virtual_routers(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle vr_table_h) noexcept {
    FIN("rtr_attrs_config_netscreen_virtual_routers (rtr_desc, vr_table_h)");
    const RtrT_Netscreen_Parameters *params = rtr_desc ? rtr_desc->netscreen_params_ptr : nullptr;
    if (!params) return;
    // The list elements are devices, not router descriptions; the row writer fetches the
    // description from the device. `rtr_desc` is passed along because the interface tables of
    // every virtual router are built from the firewall's interfaces.
    rtr_attrs_rows_fill<const RtrT_Device>(
        vr_table_h, params->virtual_routers, rtr_bad_row::skip,
        [rtr_desc](const RtrT_Device *device, rtr_row &row) { rtr_attrs_config_netscreen_vr_row(rtr_desc, device, row); });
}

// Entry point for a node: a description without a NetScreen record returns before anything is
// fetched, so other routers raise no warning here.
void Rtr_Attrs_Config_Netscreen(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_Netscreen (rtr_desc, node_obj_h)");
    if (!rtr_desc || !rtr_desc->netscreen_params_ptr) return;
    // Everything else hangs off row 0 of this table. If the model lacks it, one warning is given
    // and none of the nested parts is tried.
    rtr_attrs_compound_or_warn(
        node_obj_h, "Netscreen Parameters", rtr_desc, RTR_MSG_NSCR_NO_PARAMETERS, [rtr_desc](rtr_attrs_compound &params) {
            const EtsT_Obj_Handle row = params.row();
            // The nested tables are handled inside the callback, while `params` is still held,
            // because `row` belongs to it.
            rtr_attrs_compound_or_warn(row, "Zone Configuration", rtr_desc, RTR_MSG_NSCR_NO_ZONES,
                                       [rtr_desc](rtr_attrs_compound &zones) {
                                           rtr_attrs_config_netscreen_zone(rtr_desc->netscreen_params_ptr, zones.table());
                                       });
            rtr_attrs_compound_or_warn(
                row, "Global Configurations", nullptr, RTR_MSG_NSCR_NO_GLOBAL_CONFIGURATIONS,
                [rtr_desc](rtr_attrs_compound &global) {
                    // Policies come from the description's packet filters and work without a PIX
                    // record; only the object groups below need one.
                    rtr_attrs_config_netscreen_policy(rtr_desc, global.row());
                    /* The object groups written are the PIX instance's; the NetScreen record's own groups
             * are carried for the plugin only. */
                    if (const RtrT_PIX_Instance *pix = rtr_desc->pix_ptr) {
                        // The two group lists are tested one by one, so a PIX instance with only
                        // service groups still has those written.
                        if (pix->network_object_groups)
                            rtr_attrs_config_pix_network_obj_groups(pix->network_object_groups, global.row());
                        if (pix->service_object_groups)
                            rtr_attrs_config_pix_service_obj_groups(pix->service_object_groups, global.row());
                    }
                });
            // Virtual routers are written under the same parameters row, but from their own
            // descriptions. A failure in the zones or the global part above does not keep them
            // from being written.
            rtr_attrs_compound_or_warn(
                row, "Virtual Routers", nullptr, RTR_MSG_NSCR_NO_VIRTUAL_ROUTERS,
                [rtr_desc](rtr_attrs_compound &vrs) { rtr_attrs_config_netscreen_virtual_routers(rtr_desc, vrs.table()); });
        });
}
