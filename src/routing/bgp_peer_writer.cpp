/* The per-peer BGP settings: the session and address-family column sets written into the rows
 * of neighbours, templates and groups, and the "Templates" / "Groups" trees. Every compound read
 * from a row is held for its scope and set back on that row; a field at its unset marker is
 * left out. */
#include "routing/bgp_peer_writer.h"

#include <algorithm>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "routing/bgp_writer.h"
#include "routing/routing_policy_refs.h"

namespace {

/* "Send-Community" of a coded value (-1 unset, 0 none, 1 both, 2 standard, other extended). */
const char *send_community_text(int32_t value) noexcept {
    // The position in the table is the coded value, so the order of the words must not change.
    static const char *const kSendCommunity[] = {"None", "Both", "Standard"};
    // A null text makes the callers' optional_symbol leave the column out, which differs from
    // writing "None" for 0.
    if (value == -1) return nullptr;
    // Every code outside 0 to 2, apart from -1, ends up as extended: 1 gives "Both", 3 gives
    // "Extended".
    return value >= 0 && value <= 2 ? kSendCommunity[value] : "Extended";
}

/* The use list of a row ("Use Session Group" and the like): one row per name. */
void use_list_write(EtsT_Obj_Handle row_h, const PrgT_List *names, bool templates, const char *group_column,
                    const char *template_column) noexcept {
    // Just one of the two column names is used, so the other may be null; the address-family
    // writer relies on this and passes no template column.
    if (templates) rtr_attrs_text_table_fill(row_h, template_column, names, "Template Name");
    else rtr_attrs_text_table_fill(row_h, group_column, names, "Group Name");
}

// Checks each link of the chain, so callers need a single null test to cover a missing router, a
// router without BGP and BGP without groups.
const RtrT_BGP_Groups *groups_of(const RtrT_Router_Desc *d) noexcept {
    return d && d->bgp_ptr ? d->bgp_ptr->groups_ptr : nullptr;
}

/* One table of the groups record: name column, properties compound, its row 0 written by
 * `fill`; a row whose properties cannot be read is reported under the router. */
template <typename T, typename Fn>
void group_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const PrgT_List *list, const char *name_column,
                       const char *props_column, const char *warning, Fn fill) noexcept {
    // The lambda captures by reference, which holds because the rows are filled before this call
    // returns.
    rtr_attrs_rows_fill<const T>(table_h, list, rtr_bad_row::skip, [&](const T *item, rtr_row &row) {
        row.text(name_column, item->name);
        // The compound must stay in scope until fill has finished, since it is set back on the row
        // when it ends.
        rtr_attrs_compound props(row.handle(), props_column);
        if (!props.ok()) {
            // The return leaves the lambda and not the table: this row keeps its name without
            // properties, and the next item is still written.
            rtr_attrs_warn_1line(d, warning);
            return;
        }
        fill(item, props.row());
    });
}

/* The session templates or groups (one list, two names for its columns). */
void session_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const char *name_column,
                         const char *props_column) noexcept {
    // Templates and groups read the same session_group_lptr; the caller's column names are what
    // sets them apart. Without a groups record the table is left untouched.
    if (const RtrT_BGP_Groups *g = groups_of(d))
        group_table_write<RtrT_BGP_Session_Group>(d, table_h, g->session_group_lptr, name_column, props_column,
                                                  RTR_MSG_BGP_NO_SESSION_PROPERTIES,
                                                  [](const RtrT_BGP_Session_Group *s, EtsT_Obj_Handle r) {
                                                      rtr_attrs_config_bgp_session_properties(s->session_props_ptr, r);
                                                  });
}

/* The neighbour templates or groups. A router with templates keeps its peer groups at the
 * list's tail: they are written as groups, the entries before them as templates. */
void neighbor_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const char *name_column, const char *props_column,
                          void (*props_writer)(const RtrT_BGP_Neighbor_Group *, EtsT_Obj_Handle), bool as_templates) noexcept {
    const RtrT_BGP_Groups *g = groups_of(d);
    if (!g) return;
    const int32_t n = prg_list_size(g->neighbor_group_lptr);
    // The stored count is clamped to the list size so that a negative or too large number cannot
    // push the range outside the list. Without templates all entries count as groups.
    const int32_t peer_groups = g->templates != 0 ? std::clamp(g->peer_groups, 0, n) : n;
    // Half-open range of the entries to write. With 5 entries and 2 peer groups, templates take
    // indexes 0 to 2 and groups take 3 and 4. Without templates, the template range is empty.
    const int32_t first = as_templates ? 0 : n - peer_groups, end = as_templates ? n - peer_groups : n;
    // When the range covers the whole list, the list is used directly and no temporary one is
    // needed.
    if (first == 0 && end == n) {
        group_table_write<RtrT_BGP_Neighbor_Group>(d, table_h, g->neighbor_group_lptr, name_column, props_column,
                                                   RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES, props_writer);
        return;
    }
    // Gathers pointers to the entries in range, because the table writer takes a whole list. The
    // entries still belong to the groups record, so releasing this list must not release them. If
    // it cannot be made, the table is left unwritten without a warning.
    PrgT_List *part = prg_list_create();
    if (!part) return;
    // Inserting at the tail keeps the configured order in the table.
    for (int32_t i = first; i < end; ++i) prg_list_insert(part, rtr_list_at<void>(g->neighbor_group_lptr, i), PRGC_LISTPOS_TAIL);
    group_table_write<RtrT_BGP_Neighbor_Group>(d, table_h, part, name_column, props_column, RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES,
                                               props_writer);
    prg_list_destroy(part, 0);
}

// Common body for neighbour templates and groups. The flag chooses the column for inherited names
// and the warning texts, and it leaves out the netscreen settings for templates.
void neighbor_group_props_write(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h, bool templates) noexcept {
    if (!g) return;
    use_list_write(row_h, g->use_lptr, templates, "Use Neighbor Group", "Use Neighbor Template");
    rtr_attrs_config_bgp_session_properties(g->session_props_ptr, row_h);
    if (!templates) rtr_attrs_config_bgp_netscreen_props(row_h, g->netscreen_props_ptr);
    // Leaves before the family table is read, so an entry without address families causes no
    // warning about a missing column.
    if (prg_list_size(g->af_props_lptr) <= 0) return;
    // A false result means the table itself could not be read, which is reported with the PARAMS
    // message. The AF_PROPS message goes down with the call and covers a single row without its
    // properties. No router is known at this level, hence the null descriptor.
    if (!rtr_attrs_config_bgp_af_rows(row_h, g->af_props_lptr, nullptr,
                                      templates ? RTR_MSG_BGP_NO_TEMPLATE_AF_PROPS : RTR_MSG_BGP_NO_GROUP_AF_PROPS))
        rtr_attrs_warn_1line(nullptr, templates ? RTR_MSG_BGP_NO_TEMPLATE_AF_PARAMS : RTR_MSG_BGP_NO_GROUP_AF_PARAMS);
}

/* "Address Family Properties" row 0 of a family row through the address-family writer;
 * `warning` under `warn_desc` when the row has no such compound. */
void af_props_write(EtsT_Obj_Handle row_h, const RtrT_BGP_AF_Properties *af, RtrT_Router_Desc *d, RtrT_Router_Desc *warn_desc,
                    const char *warning) noexcept {
    // The family columns are written before the compound is opened, so the row still shows its
    // address family when the properties cannot be read.
    rtr_attrs_config_bgp_family_columns(row_h, af->af, af->af_type, af->vrf_name);
    rtr_attrs_compound props(row_h, "Address Family Properties");
    if (!props.ok()) {
        rtr_attrs_warn_1line(warn_desc, warning);
        return;
    }
    // d decides whether router-wide policies are added, while warn_desc merely places the warning.
    // They are separate because address-family groups want the warning under their router but not
    // its global policies.
    rtr_attrs_config_bgp_af_properties(af, props.row(), d);
}

} // namespace

/* ---- shared row writers ---- */

void rtr_attrs_config_bgp_table(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle owner_h, const char *column, const char *warning,
                                void (*writer)(RtrT_Router_Desc *, EtsT_Obj_Handle)) noexcept {
    // Held until the writer returns, so everything the writer puts in the table is there before
    // the table is set back on the owner row.
    rtr_attrs_compound table(owner_h, column);
    if (!table.ok()) {
        // A null warning marks a column that may be absent without notice; the writer is skipped
        // in either case.
        if (warning) rtr_attrs_warn_1line(rtr_desc, warning);
        return;
    }
    writer(rtr_desc, table.table());
}

void rtr_attrs_config_bgp_route_target(rtr_row &row, const RtrT_BGP_Family_Route_Target *rt) noexcept {
    if (!rt) return;
    // The paths address row 0 of the nested "Route Target Filters" table directly, so no compound
    // has to be opened for it here.
    row.switch_set("Route Target Filters [0].Advertise Default", rt->advertise_default)
        .integer("Route Target Filters [0].External Paths", rt->external_paths);
    // -2 is the code for an unlimited prefix count and becomes a symbol; a number such as 500 is
    // written as it is.
    if (rt->prefix_limit == -2) row.symbol("Route Target Filters [0].Prefix Limit", "No Limit");
    else row.integer("Route Target Filters [0].Prefix Limit", rt->prefix_limit);
}

/* ---- session and address-family columns ---- */

void rtr_attrs_config_bgp_session_properties(const RtrT_BGP_Session_Properties *p, EtsT_Obj_Handle r) noexcept {
    // A neighbour, template or group may have no session record; its row then keeps the values it
    // already has.
    if (!p) return;
    rtr_attrs_compound_row(r, "Password", [p](rtr_row &pw) {
        pw.text("Password", p->password);
        // -1 leaves the type alone, 0 is clear text, and each other code is shown as encrypted.
        if (p->password_type != -1) pw.symbol("Type", p->password_type == 0 ? "Clear" : "Encrypted");
        pw.switch_set("Password Disable", p->password_disable);
    });
    rtr_row row(r);
    // Tested for the unset marker first, so that an unknown shutdown state is not written as
    // enabled or disabled.
    if (p->shutdown != -1) row.enabled_disabled("Shutdown", p->shutdown);
    rtr_attrs_compound_row(r, "Timers", [p](rtr_row &t) {
        // The column is tested for existence because the timers table does not have it in each
        // kind of row this writer serves. Any value but -1.0 counts as configured, including 0.
        if (p->min_route_adv_interval != -1.0 && Ets_Obj_Attr_Exists(t.handle(), "Min Route Advertisement Interval") == 1)
            t.real_always("Min Route Advertisement Interval", p->min_route_adv_interval);
        // BGP does not permit a nonzero hold time below three seconds, so the limit filters out
        // the unset marker as well: 180.0 is written, while -1.0 and 2.0 leave the column as it
        // was.
        if (p->hold_time >= 3.0) t.real_always("Hold Timer", p->hold_time);
        if (p->connect_retry >= 3.0 && Ets_Obj_Attr_Exists(t.handle(), "Connect Retry Timer") == 1)
            t.real_always("Connect Retry Timer", p->connect_retry);
        // The lower bound is 1 here, as a keepalive may be shorter than the smallest hold time.
        if (p->keepalive >= 1.0) t.real_always("Keep Alive Timer", p->keepalive);
    });
    // Whether the names refer to templates or groups comes from the session record itself, not
    // from the kind of row being written.
    use_list_write(r, p->use_lptr, p->uses_templates != 0, "Use Session Group", "Use Session Template");
    row.text("Update Source", p->update_source)
        .optional_switch("Route Reflector Client", p->route_reflector_client)
        .optional_symbol("Send-Community", send_community_text(p->send_community))
        .text("Description", p->description)
        .text("Key Chain", p->key_chain);
    if (p->ebgp_multihop != -1) {
        // Multihop begins at 2 because a TTL of 1 reaches just a direct neighbour, and 255 is the
        // largest TTL. So 5 is written as a number, while 0, 1 and 256 become "No EBGP Multihop".
        if (p->ebgp_multihop >= 2 && p->ebgp_multihop <= 255) row.integer_always("EBGP Multihop", p->ebgp_multihop);
        else row.symbol("EBGP Multihop", "No EBGP Multihop");
    }
    row.integer("Local AS", p->local_as);
    // AS number 0 is reserved, so zero is treated like a missing value.
    if (p->remote_as > 0) row.optional_integer("Remote AS", p->remote_as);
    if (p->dscp >= 0) row.optional_integer("DSCP", p->dscp);
    // IP precedence has three bits, which gives the range 0 to 7; anything else is left out.
    if (p->precedence >= 0 && p->precedence <= 7) row.optional_integer("Precedence", p->precedence);
    row.optional_switch("Export Policies to VPNs", p->export_policies_to_vpns);
    // Takes the handle and not the row object, and receives value and offset together because both
    // describe the one default metric.
    rtr_attrs_config_bgp_default_metric(r, p->default_metric_value, p->default_metric_offset);
    row.text("IPSec Association", p->ipsec_assoc).text("Cluster ID", p->cluster_id);
    rtr_attrs_config_bgp_route_target(row, p->route_target_ptr);
}

void rtr_attrs_config_bgp_route_filters(EtsT_Obj_Handle row_h, const RtrT_BGP_AF_Properties *f) noexcept {
    // Warns when the table cannot be read, so callers whose rows may lack the column should test
    // for it first, as the address-family writer does.
    rtr_attrs_compound filters(row_h, "Route Filters");
    if (!filters.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_ROUTE_FILTERS);
        return;
    }
    rtr_row(filters.table())
        .text("Send Prefix/Distribute List", f->send_prefix_list)
        .text("Receive Prefix/Distribute List", f->receive_prefix_list)
        .text("Send Path List", f->send_path_list)
        .text("Receive Path List", f->receive_path_list);
    /* The table goes back only when one of the lists is configured. */
    if (!f->send_prefix_list && !f->receive_prefix_list && !f->send_path_list && !f->receive_path_list) filters.keep_unset();
}

// d may be null, which means that the policies of this record alone are written, without the
// router-wide ones.
void rtr_attrs_config_bgp_af_properties(const RtrT_BGP_AF_Properties *f, EtsT_Obj_Handle r, RtrT_Router_Desc *d) noexcept {
    if (!f) return;
    rtr_attrs_compound_row(r, "Default Information", [f](rtr_row &di) {
        // An empty route-map name counts as not given, so that it does not overwrite the column
        // with blank text.
        if (f->default_originate_route_map && f->default_originate_route_map[0])
            di.text("Route Map / Route Policy", f->default_originate_route_map);
        di.switch_set("Originate", f->default_originate);
    });
    rtr_attrs_compound_row(r, "Maximum Prefix", [f](rtr_row &mp) {
        mp.real("Maximum", f->max_prefix);
        // The threshold is a percentage of the maximum; 0 and 101 are both left out, and 75 is
        // written.
        if (f->threshold >= 1 && f->threshold <= 100) mp.integer_always("Threshold", f->threshold);
        mp.switch_set("Warning Only", f->warning_only);
    });
    bool policies_readable = false;
    {
        // Opened just to learn whether the attribute can be read. The inner block releases this
        // handle before the append calls below work on the same attribute.
        rtr_handle_guard probe;
        policies_readable = Ets_Obj_Attr_Get(r, "Routing Policies", probe.out()) == 1;
    }
    if (!policies_readable) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_ROUTING_POLICIES);
    } else {
        // The record's own policies go in first and the router's global ones are added after them,
        // so swapping the calls would change the order of the policy rows.
        rtr_attrs_config_routing_policies_append(r, f->in_policy_lptr, f->out_policy_lptr);
        // Covers a null router, no BGP and no global properties in one test; each of them means
        // there is nothing to add.
        if (const RtrT_BGP_Global_Props *g = d && d->bgp_ptr ? d->bgp_ptr->global_props_ptr : nullptr)
            rtr_attrs_config_routing_policies_append(r, g->in_policy_lptr, g->out_policy_lptr);
    }
    // Address-family records refer to groups in both modes, so the flag is fixed and the template
    // column is not needed.
    use_list_write(r, f->use_lptr, false, "Use AF Group", nullptr);
    rtr_row row(r);
    row.optional_text("Prefix List In", f->prefix_list_in);
    row.optional_switch("Next Hop Self", f->next_hop_self)
        .switch_set("Route Reflector Client", f->route_reflector_client)
        .optional_symbol("Send-Community", send_community_text(f->send_community))
        .switch_set("Send Community EBGP", f->send_community_ebgp)
        .switch_set("Send Extended Community EBGP", f->send_ext_community_ebgp)
        .switch_set("Soft Reconfiguration Inbound", f->soft_reconfig_inbound)
        .text("Outbound Route Filter (ORF)", f->outbound_route_filter);
    row.optional_text("Site Of Origin", f->site_of_origin);
    row.integer("Allow Own AS Number", f->allow_own_as)
        .optional_switch("AS Override", f->as_override)
        .switch_set("Next Hop Unchanged", f->next_hop_unchanged)
        .integer("Weight", f->weight);
    // Not each row type has this column, and the called writer would warn about its absence, so it
    // is tested here first.
    if (Ets_Obj_Attr_Exists(r, "Route Filters") == 1) rtr_attrs_config_bgp_route_filters(r, f);
    row.optional_integer("Neighbor Address Family Attrs Config Bit Map", f->config_bitmap);
}

bool rtr_attrs_config_bgp_af_rows(EtsT_Obj_Handle props_row_h, const PrgT_List *families, RtrT_Router_Desc *d,
                                  const char *no_props_msg) noexcept {
    const int32_t n = prg_list_size(families);
    // No families counts as success: false is reserved for a table that cannot be read, and the
    // caller turns it into a warning.
    if (n <= 0) return true;
    rtr_attrs_compound table(props_row_h, "Address Family Parameters");
    if (!table.ok()) return false;
    // The row count has to be set before the rows are asked for below.
    table.count(n);
    for (int32_t row = 0; row < n; ++row) {
        // Fills the table in reverse list order. With three families, row 0 gets index 2, row 1
        // gets index 1 and row 2 gets index 0.
        const RtrT_BGP_AF_Properties *af = rtr_list_at<const RtrT_BGP_AF_Properties>(families, n - 1 - row);
        const EtsT_Obj_Handle row_h = table.row(row);
        // A null entry or an invalid row is passed over, but its place remains in the table
        // because the count was fixed beforehand.
        if (af && !Ets_Obj_Invalid(row_h)) af_props_write(row_h, af, d, nullptr, no_props_msg);
    }
    return true;
}

/* ---- templates and groups ---- */

void rtr_attrs_config_bgp_session_templates(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    session_table_write(d, table_h, "Session Template Name", "Session Template Properties");
}

void rtr_attrs_config_bgp_session_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    session_table_write(d, table_h, "Session Group Name", "Session Group Properties");
}

void rtr_attrs_config_bgp_neighbor_templates(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    // True selects the entries before the peer groups at the tail; the group variant below passes
    // false and takes the tail part.
    neighbor_table_write(d, table_h, "Neighbor Template Name", "Neighbor Template Properties",
                         rtr_attrs_config_bgp_neighbor_template_properties, true);
}

void rtr_attrs_config_bgp_neighbor_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    neighbor_table_write(d, table_h, "Neighbor Group Name", "Neighbor Group Properties",
                         rtr_attrs_config_bgp_neighbor_group_properties, false);
}

void rtr_attrs_config_bgp_af_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_BGP_Groups *g = groups_of(d);
    if (!g) return;
    // The lambda captures d for warnings only; a group without a properties record still gets its
    // row with the name.
    rtr_attrs_rows_fill<const RtrT_BGP_AF_Group>(
        table_h, g->af_group_lptr, rtr_bad_row::skip, [d](const RtrT_BGP_AF_Group *item, rtr_row &row) {
            row.text("AF Group Name", item->name);
            if (const RtrT_BGP_AF_Properties *af = item->af_props_ptr)
                af_props_write(row.handle(), af, nullptr, d, RTR_MSG_BGP_NO_ADDRESS_FAMILY_PROPERTIES);
        });
}

// Gives the shared writer the two-argument form that neighbor_table_write expects as a function
// pointer, with the template flag fixed.
void rtr_attrs_config_bgp_neighbor_template_properties(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h) noexcept {
    neighbor_group_props_write(g, row_h, true);
}

void rtr_attrs_config_bgp_neighbor_group_properties(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h) noexcept {
    neighbor_group_props_write(g, row_h, false);
}

void rtr_attrs_config_bgp_templates(RtrT_Router_Desc *d, EtsT_Obj_Handle templates_h) noexcept {
    // Leaves before the row is touched, so a router without a groups record produces no warnings
    // about missing template tables.
    if (!groups_of(d)) return;
    // Both template tables are columns of this single row, so one handle serves both calls.
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(templates_h, 0);
    rtr_attrs_config_bgp_table(d, row0, "Session Templates", RTR_MSG_BGP_NO_SESSION_TEMPLATES,
                               rtr_attrs_config_bgp_session_templates);
    rtr_attrs_config_bgp_table(d, row0, "Neighbor Templates", RTR_MSG_BGP_NO_NEIGHBOR_TEMPLATES,
                               rtr_attrs_config_bgp_neighbor_templates);
}

void rtr_attrs_config_bgp_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle groups_h) noexcept {
    const RtrT_BGP_Groups *g = groups_of(d);
    if (!g) return;
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(groups_h, 0);
    /* Beside templates the session list holds session templates: only the peer groups are groups. */
    if (g->templates != 0) {
        rtr_attrs_config_bgp_table(d, row0, "Neighbor Groups", RTR_MSG_BGP_NO_NEIGHBOR_GROUPS,
                                   rtr_attrs_config_bgp_neighbor_groups);
        return;
    }
    // These two columns may be missing without a warning, hence the null text; a missing "Neighbor
    // Groups" column is reported.
    rtr_attrs_config_bgp_table(d, row0, "Address Family Groups", nullptr, rtr_attrs_config_bgp_af_groups);
    rtr_attrs_config_bgp_table(d, row0, "Session Groups", nullptr, rtr_attrs_config_bgp_session_groups);
    rtr_attrs_config_bgp_table(d, row0, "Neighbor Groups", RTR_MSG_BGP_NO_NEIGHBOR_GROUPS, rtr_attrs_config_bgp_neighbor_groups);
}
