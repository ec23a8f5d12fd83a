/* The per-peer BGP settings: the session and address-family column sets written into the rows
 * of neighbours, templates and groups, and the "Templates" / "Groups" trees. Every compound read
 * from a row is set back on that row and released; a field at its unset marker is left out. */
#include "routing/bgp_peer_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "routing/bgp_writer.h"
#include "routing/routing_policy_refs.h"

namespace {

bool has(EtsT_Obj_Handle row_h, const char *column) noexcept { return Ets_Obj_Attr_Exists(row_h, column) == 1; }

const char *const kSendCommunity[] = {"None", "Both", "Standard"};

void send_community_set(EtsT_Obj_Handle row_h, int32_t value) noexcept {
    if (value == -1 || !has(row_h, "Send-Community")) return;
    Ets_Obj_Attr_Symbol_Set(row_h, "Send-Community", value >= 0 && value <= 2 ? kSendCommunity[value] : "Extended");
}

/* Reads compound `column` of the row, writes its row 0 with `fill` and sets it back; a column
 * the row cannot give is skipped. */
template <typename Fn>
void sub_row_write(EtsT_Obj_Handle row_h, const char *column, Fn fill) noexcept {
    rtr_attrs_table_guard sub;
    if (!Ets_Obj_Attr_Get(row_h, column, sub.out())) return;
    fill(rtr_attrs_row_at(sub.get(), 0));
    Ets_Obj_Attr_Set(row_h, column, sub.get());
}

/* The use list of a row ("Use Session Group" and the like); present but empty still sets the
 * table back. */
void use_list_write(EtsT_Obj_Handle row_h, const PrgT_List *names, bool templates, const char *group_column,
                    const char *template_column) noexcept {
    if (!names) return;
    const char *column = templates ? template_column : group_column;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(row_h, column, table.out())) return;
    if (templates) rtr_attrs_config_bgp_use_templates_config(names, table.get());
    else rtr_attrs_config_bgp_use_groups_config(names, table.get());
    Ets_Obj_Attr_Set(row_h, column, table.get());
}

const RtrT_BGP_Groups *groups_of(const RtrT_Router_Desc *d) noexcept {
    return d && d->bgp_ptr ? d->bgp_ptr->groups_ptr : nullptr;
}

/* One table of the groups record: name column, properties compound, its row 0 written by
 * `fill`; a row whose properties cannot be read is reported under the router. */
template <typename T, typename Fn>
void group_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const PrgT_List *list, const char *name_column,
                       const char *props_column, const char *warning, Fn fill) noexcept {
    rtr_attrs_rows_fill<const T>(table_h, list, rtr_bad_row::skip, [&](const T *item, EtsT_Obj_Handle row_h) {
        rtr_attrs_text_set(row_h, name_column, item->name);
        rtr_attrs_table_guard props;
        if (!Ets_Obj_Attr_Get(row_h, props_column, props.out())) {
            rtr_attrs_warn_1line(d, warning);
            return;
        }
        fill(item, rtr_attrs_row_at(props.get(), 0));
        Ets_Obj_Attr_Set(row_h, props_column, props.get());
    });
}

/* Child table `column` of a tree's row 0 through `writer`; `warning` (or silence when NULL)
 * when it cannot be read. */
void tree_child_write(RtrT_Router_Desc *d, EtsT_Obj_Handle tree_row_h, const char *column, const char *warning,
                      void (*writer)(RtrT_Router_Desc *, EtsT_Obj_Handle)) noexcept {
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(tree_row_h, column, table.out())) {
        if (warning) rtr_attrs_warn_1line(d, warning);
        return;
    }
    writer(d, table.get());
    Ets_Obj_Attr_Set(tree_row_h, column, table.get());
}

/* The session templates or groups (one list, two names for its columns). */
void session_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const char *name_column,
                         const char *props_column) noexcept {
    if (const RtrT_BGP_Groups *g = groups_of(d))
        group_table_write<RtrT_BGP_Session_Group>(d, table_h, g->session_group_lptr, name_column, props_column,
                                                  RTR_MSG_BGP_NO_SESSION_PROPERTIES,
                                                  [](const RtrT_BGP_Session_Group *s, EtsT_Obj_Handle r) {
                                                      rtr_attrs_config_bgp_session_properties(s->session_props_ptr, r);
                                                  });
}

/* The neighbour templates or groups. */
void neighbor_table_write(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, const char *name_column, const char *props_column,
                          void (*props_writer)(const RtrT_BGP_Neighbor_Group *, EtsT_Obj_Handle)) noexcept {
    if (const RtrT_BGP_Groups *g = groups_of(d))
        group_table_write<RtrT_BGP_Neighbor_Group>(d, table_h, g->neighbor_group_lptr, name_column, props_column,
                                                   RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES, props_writer);
}

void neighbor_group_props_write(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h, bool templates) noexcept {
    if (!g) return;
    use_list_write(row_h, g->use_lptr, templates, "Use Neighbor Group", "Use Neighbor Template");
    rtr_attrs_config_bgp_session_properties(g->session_props_ptr, row_h);
    if (!templates) rtr_attrs_config_bgp_netscreen_props(row_h, g->netscreen_props_ptr);
    if (prg_list_size(g->af_props_lptr) <= 0) return;
    if (!rtr_attrs_config_bgp_af_rows(row_h, g->af_props_lptr, nullptr,
                                      templates ? RTR_MSG_BGP_NO_TEMPLATE_AF_PROPS : RTR_MSG_BGP_NO_GROUP_AF_PROPS))
        rtr_attrs_warn_1line(nullptr, templates ? RTR_MSG_BGP_NO_TEMPLATE_AF_PARAMS : RTR_MSG_BGP_NO_GROUP_AF_PARAMS);
}

} // namespace

/* ---- session and address-family columns ---- */

void rtr_attrs_config_bgp_session_properties(const RtrT_BGP_Session_Properties *p, EtsT_Obj_Handle r) noexcept {
    if (!p) return;
    sub_row_write(r, "Password", [p](EtsT_Obj_Handle pw) {
        rtr_attrs_text_set(pw, "Password", p->password);
        if (p->password_type != -1) Ets_Obj_Attr_Symbol_Set(pw, "Type", p->password_type == 0 ? "Clear" : "Encrypted");
    });
    if (p->shutdown != -1) Ets_Obj_Attr_Symbol_Set(r, "Shutdown", p->shutdown == 1 ? "Enabled" : "Disabled");
    sub_row_write(r, "Timers", [p](EtsT_Obj_Handle t) {
        if (p->min_route_adv_interval != -1.0 && has(t, "Min Route Advertisement Interval"))
            Ets_Obj_Attr_Set(t, "Min Route Advertisement Interval", p->min_route_adv_interval);
        if (p->hold_time >= 3.0) Ets_Obj_Attr_Set(t, "Hold Timer", p->hold_time);
        if (p->connect_retry >= 3.0 && has(t, "Connect Retry Timer"))
            Ets_Obj_Attr_Set(t, "Connect Retry Timer", p->connect_retry);
        if (p->keepalive >= 1.0) Ets_Obj_Attr_Set(t, "Keep Alive Timer", p->keepalive);
    });
    use_list_write(r, p->use_lptr, p->uses_templates != 0, "Use Session Group", "Use Session Template");
    rtr_attrs_text_set(r, "Update Source", p->update_source);
    if (has(r, "Route Reflector Client")) rtr_attrs_switch_set(r, "Route Reflector Client", p->route_reflector_client);
    send_community_set(r, p->send_community);
    rtr_attrs_text_set(r, "Description", p->description);
    rtr_attrs_text_set(r, "Key Chain", p->key_chain);
    if (p->ebgp_multihop != -1) {
        if (p->ebgp_multihop >= 2 && p->ebgp_multihop <= 255) Ets_Obj_Attr_Set(r, "EBGP Multihop", p->ebgp_multihop);
        else Ets_Obj_Attr_Symbol_Set(r, "EBGP Multihop", "No EBGP Multihop");
    }
    if (p->local_as != -1) Ets_Obj_Attr_Set(r, "Local AS", p->local_as);
    if (p->remote_as > 0 && has(r, "Remote AS")) Ets_Obj_Attr_Set(r, "Remote AS", p->remote_as);
    if (p->dscp >= 0 && has(r, "DSCP")) Ets_Obj_Attr_Set(r, "DSCP", p->dscp);
    if (p->precedence >= 0 && p->precedence <= 7 && has(r, "Precedence")) Ets_Obj_Attr_Set(r, "Precedence", p->precedence);
    if (has(r, "Export Policies to VPNs")) rtr_attrs_switch_set(r, "Export Policies to VPNs", p->export_policies_to_vpns);
    rtr_attrs_config_bgp_default_metric(r, p->default_metric_value, p->default_metric_offset);
    rtr_attrs_text_set(r, "IPSec Association", p->ipsec_assoc);
    rtr_attrs_text_set(r, "Cluster ID", p->cluster_id);
    if (const RtrT_BGP_Family_Route_Target *rt = p->route_target_ptr) {
        rtr_attrs_switch_set(r, "Route Target Filters [0].Advertise Default", rt->advertise_default);
        if (rt->external_paths != -1) Ets_Obj_Attr_Set(r, "Route Target Filters [0].External Paths", rt->external_paths);
        if (rt->prefix_limit == -2) Ets_Obj_Attr_Symbol_Set(r, "Route Target Filters [0].Prefix Limit", "No Limit");
        else if (rt->prefix_limit != -1) Ets_Obj_Attr_Set(r, "Route Target Filters [0].Prefix Limit", rt->prefix_limit);
    }
}

void rtr_attrs_config_bgp_route_filters(EtsT_Obj_Handle row_h, const RtrT_BGP_AF_Properties *f) noexcept {
    rtr_attrs_table_guard filters;
    if (!Ets_Obj_Attr_Get(row_h, "Route Filters", filters.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_ROUTE_FILTERS);
        return;
    }
    const struct {
        const char *column;
        const char *text;
    } cells[] = {{"Send Prefix/Distribute List", f->send_prefix_list},
                 {"Receive Prefix/Distribute List", f->receive_prefix_list},
                 {"Send Path List", f->send_path_list},
                 {"Receive Path List", f->receive_path_list}};
    bool written = false;
    for (const auto &c : cells)
        if (c.text) {
            Ets_Obj_Attr_Set(filters.get(), c.column, c.text);
            written = true;
        }
    if (written) Ets_Obj_Attr_Set(row_h, "Route Filters", filters.get());
}

void rtr_attrs_config_bgp_af_properties(const RtrT_BGP_AF_Properties *f, EtsT_Obj_Handle r, RtrT_Router_Desc *d) noexcept {
    if (!f) return;
    sub_row_write(r, "Default Information", [f](EtsT_Obj_Handle di) {
        if (f->default_originate_route_map && f->default_originate_route_map[0])
            Ets_Obj_Attr_Set(di, "Route Map / Route Policy", f->default_originate_route_map);
        rtr_attrs_switch_set(di, "Originate", f->default_originate);
    });
    sub_row_write(r, "Maximum Prefix", [f](EtsT_Obj_Handle mp) {
        if (f->max_prefix != -1.0) Ets_Obj_Attr_Set(mp, "Maximum", f->max_prefix);
        if (f->threshold >= 1 && f->threshold <= 100) Ets_Obj_Attr_Set(mp, "Threshold", f->threshold);
        rtr_attrs_switch_set(mp, "Warning Only", f->warning_only);
    });
    bool policies_readable = false;
    {
        rtr_attrs_table_guard probe;
        policies_readable = Ets_Obj_Attr_Get(r, "Routing Policies", probe.out()) != 0;
    }
    {
        if (!policies_readable) {
            rtr_attrs_warn_1line(nullptr, RTR_MSG_BGP_NO_ROUTING_POLICIES);
        } else {
            rtr_attrs_config_routing_policies_append(r, f->in_policy_lptr, f->out_policy_lptr);
            if (const RtrT_BGP_Global_Props *g = d && d->bgp_ptr ? d->bgp_ptr->global_props_ptr : nullptr)
                rtr_attrs_config_routing_policies_append(r, g->in_policy_lptr, g->out_policy_lptr);
        }
    }
    use_list_write(r, f->use_lptr, false, "Use AF Group", nullptr);
    if (has(r, "Prefix List In")) rtr_attrs_text_set(r, "Prefix List In", f->prefix_list_in);
    if (has(r, "Next Hop Self")) rtr_attrs_switch_set(r, "Next Hop Self", f->next_hop_self);
    rtr_attrs_switch_set(r, "Route Reflector Client", f->route_reflector_client);
    send_community_set(r, f->send_community);
    rtr_attrs_switch_set(r, "Send Community EBGP", f->send_community_ebgp);
    rtr_attrs_switch_set(r, "Send Extended Community EBGP", f->send_ext_community_ebgp);
    rtr_attrs_switch_set(r, "Soft Reconfiguration Inbound", f->soft_reconfig_inbound);
    rtr_attrs_text_set(r, "Outbound Route Filter (ORF)", f->outbound_route_filter);
    if (has(r, "Site Of Origin")) rtr_attrs_text_set(r, "Site Of Origin", f->site_of_origin);
    if (f->allow_own_as != -1) Ets_Obj_Attr_Set(r, "Allow Own AS Number", f->allow_own_as);
    if (has(r, "AS Override")) rtr_attrs_switch_set(r, "AS Override", f->as_override);
    rtr_attrs_switch_set(r, "Next Hop Unchanged", f->next_hop_unchanged);
    if (f->weight != -1) Ets_Obj_Attr_Set(r, "Weight", f->weight);
    if (has(r, "Route Filters")) rtr_attrs_config_bgp_route_filters(r, f);
    if (has(r, "Neighbor Address Family Attrs Config Bit Map"))
        Ets_Obj_Attr_Set(r, "Neighbor Address Family Attrs Config Bit Map", f->config_bitmap);
}

bool rtr_attrs_config_bgp_af_rows(EtsT_Obj_Handle props_row_h, const PrgT_List *families, RtrT_Router_Desc *d,
                                  const char *no_props_msg) noexcept {
    const int32_t n = prg_list_size(families);
    if (n <= 0) return true;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(props_row_h, "Address Family Parameters", table.out())) return false;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t row = 0; row < n; ++row) {
        const auto *af = static_cast<const RtrT_BGP_AF_Properties *>(prg_list_access(families, n - 1 - row));
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table.get(), row);
        if (!af || Ets_Obj_Invalid(row_h)) continue;
        rtr_attrs_config_bgp_family_columns(row_h, af->af, af->af_type, af->vrf_name);
        rtr_attrs_table_guard props;
        if (!Ets_Obj_Attr_Get(row_h, "Address Family Properties", props.out())) {
            rtr_attrs_warn_1line(nullptr, no_props_msg);
            continue;
        }
        rtr_attrs_config_bgp_af_properties(af, rtr_attrs_row_at(props.get(), 0), d);
        Ets_Obj_Attr_Set(row_h, "Address Family Properties", props.get());
    }
    Ets_Obj_Attr_Set(props_row_h, "Address Family Parameters", table.get());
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
    neighbor_table_write(d, table_h, "Neighbor Template Name", "Neighbor Template Properties",
                         rtr_attrs_config_bgp_neighbor_template_properties);
}

void rtr_attrs_config_bgp_neighbor_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    neighbor_table_write(d, table_h, "Neighbor Group Name", "Neighbor Group Properties",
                         rtr_attrs_config_bgp_neighbor_group_properties);
}

void rtr_attrs_config_bgp_af_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_BGP_Groups *g = groups_of(d);
    if (!g) return;
    rtr_attrs_rows_fill<const RtrT_BGP_AF_Group>(
        table_h, g->af_group_lptr, rtr_bad_row::skip, [d](const RtrT_BGP_AF_Group *item, EtsT_Obj_Handle row_h) {
            rtr_attrs_text_set(row_h, "AF Group Name", item->name);
            const RtrT_BGP_AF_Properties *af = item->af_props_ptr;
            if (!af) return;
            rtr_attrs_config_bgp_family_columns(row_h, af->af, af->af_type, af->vrf_name);
            rtr_attrs_table_guard props;
            if (!Ets_Obj_Attr_Get(row_h, "Address Family Properties", props.out())) {
                rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_ADDRESS_FAMILY_PROPERTIES);
                return;
            }
            rtr_attrs_config_bgp_af_properties(af, rtr_attrs_row_at(props.get(), 0), nullptr);
            Ets_Obj_Attr_Set(row_h, "Address Family Properties", props.get());
        });
}

void rtr_attrs_config_bgp_neighbor_template_properties(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h) noexcept {
    neighbor_group_props_write(g, row_h, true);
}

void rtr_attrs_config_bgp_neighbor_group_properties(const RtrT_BGP_Neighbor_Group *g, EtsT_Obj_Handle row_h) noexcept {
    neighbor_group_props_write(g, row_h, false);
}

void rtr_attrs_config_bgp_templates(RtrT_Router_Desc *d, EtsT_Obj_Handle templates_h) noexcept {
    if (!groups_of(d)) return;
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(templates_h, 0);
    tree_child_write(d, row0, "Session Templates", RTR_MSG_BGP_NO_SESSION_TEMPLATES, rtr_attrs_config_bgp_session_templates);
    tree_child_write(d, row0, "Neighbor Templates", RTR_MSG_BGP_NO_NEIGHBOR_TEMPLATES, rtr_attrs_config_bgp_neighbor_templates);
}

void rtr_attrs_config_bgp_groups(RtrT_Router_Desc *d, EtsT_Obj_Handle groups_h) noexcept {
    if (!groups_of(d)) return;
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(groups_h, 0);
    tree_child_write(d, row0, "Address Family Groups", nullptr, rtr_attrs_config_bgp_af_groups);
    tree_child_write(d, row0, "Session Groups", nullptr, rtr_attrs_config_bgp_session_groups);
    tree_child_write(d, row0, "Neighbor Groups", RTR_MSG_BGP_NO_NEIGHBOR_GROUPS, rtr_attrs_config_bgp_neighbor_groups);
}
