/* The router-wide multicast writer: the entry that the router attribute writer runs, and the
 * "IP Multicast Parameters", "IGMP Parameters", "DVMRP Parameters" and
 * "PIM-DVMRP Interoperability Parameters" writers with the shared IGMP timer and policy-list
 * writers. PIM and MSDP have their own files. */

#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_list.h"
#include "multicast/multicast_writers.h"

namespace {

/* A row of "Static Routing Table" of "IP Multicast Parameters". */
void rtr_attrs_config_mc_static_route(RtrT_MC_Static_Route *r, EtsT_Obj_Handle row) noexcept {
    // The record is read with no null test, so this relies on the table fill passing over null
    // elements. Address and mask are two halves of one stored pair and are split into separate
    // dotted cells.
    rtr_row(row)
        .dotted("Multicast Source Address", r->address.value)
        .dotted("Subnet Mask", r->address.mask)
        .text("Routing Protocol", r->protocol_str)
        .text("Routing Protocol Process ID", r->process_id_str)
        .text("Next Hop", r->next_hop_str)
        .text("Route Map", r->route_map_str)
        .integer_always("Administrative Weight", r->admin_distance);
}

/* A row of "RPF Interval Configuration". */
void rtr_attrs_config_mc_rpf_timers_interval(RtrT_MC_RPF_Timers_Interval *i, EtsT_Obj_Handle row) noexcept {
    // As with static routes, a null element must be stopped by the table fill before it gets here.
    rtr_row(row)
        .integer_always("Interval", i->interval)
        .text("Route Filter ACL", i->route_filter_acl_str)
        .text("Route Filter Route Map", i->route_filter_route_map_str);
}

} // namespace

/* Node "IP Multicast Parameters" row 0. */
void rtr_attrs_config_mc_params(RtrT_MC *mc, EtsT_Obj_Handle obj_h) noexcept {
    if (!mc) return;
    rtr_attrs_compound params(obj_h, "IP Multicast Parameters");
    if (!params.ok()) return;
    // Every nested table below hangs from this row, so params has to remain in scope to the end.
    const EtsT_Obj_Handle row = params.row();
    rtr_row(row)
        .enabled_disabled("Multicast Routing", mc->multicast_routing)
        .enabled_disabled("Load Splitting", mc->load_splitting);
    rtr_attrs_sub_table_fill<RtrT_MC_Static_Route>(row, "Static Routing Table", mc->static_route_lptr, rtr_bad_row::skip,
                                                   rtr_attrs_config_mc_static_route);
    rtr_row(row).text("Administrative Scoping Policy", mc->admin_scoping_policy_str);
    // The two special values differ. A threshold of -2.0 reads "Infinity", but the reuse value is
    // symbolic at -1.0, where it reads "Limit - 1"; a reuse value of -2.0 would go out as a plain
    // number. The limit itself has no symbol and is written as it stands.
    rtr_attrs_compound_row(row, "Route Limit Configuration", [mc](rtr_row &limit) {
        limit.real_always("Limit", mc->route_limit)
            .real_or_symbol("Threshold", mc->route_limit_threshold, -2.0, "Infinity")
            .real_or_symbol("Reuse Value", mc->route_limit_reuse_value, -1.0, "Limit - 1");
    });
    // The timers are embedded in the multicast record, so this address is not null and "RPF
    // Timers" is attempted even with an empty interval list.
    rtr_attrs_config_mc_rpf_timers(&mc->rpf_timers, row);
}

/* "IP Multicast Parameters" row -> "RPF Timers" row 0. */
void rtr_attrs_config_mc_rpf_timers(RtrT_MC_RPF_Timers *t, EtsT_Obj_Handle obj_h) noexcept {
    if (!t) return;
    rtr_attrs_compound timers(obj_h, "RPF Timers");
    if (!timers.ok()) return;
    rtr_attrs_sub_table_fill<RtrT_MC_RPF_Timers_Interval>(timers.row(), "RPF Interval Configuration", t->interval_lptr,
                                                          rtr_bad_row::skip, rtr_attrs_config_mc_rpf_timers_interval);
    // The check table is nested in the timers row and declared after timers, so it is destroyed
    // first, while its parent is still held.
    rtr_attrs_compound check(timers.row(), "RPF Triggered Check Configuration");
    // Leaving here gives up only the triggered check cells; the interval rows have been filled by
    // now.
    if (!check.ok()) return;
    rtr_row(check.row())
        .enabled_disabled("Triggered Check", t->triggered_check)
        .integer_always("Minimum Backoff Interval", t->min_backoff_interval)
        .integer_always("Maximum Backoff Interval", t->max_backoff_interval);
}

/* Node "IGMP Parameters" row 0. */
void rtr_attrs_config_mc_igmp(RtrT_MC_IGMP *igmp, EtsT_Obj_Handle obj_h) noexcept {
    if (!igmp) return;
    rtr_attrs_compound params(obj_h, "IGMP Parameters");
    if (!params.ok()) return;
    rtr_row(params.row()).text("Immediate Leave Groups ACL", igmp->immediate_leave_acl_str);
    // Passing the embedded timers by address lets the timer writer serve any holder of such a
    // record; it needs just the parent row.
    rtr_attrs_config_mc_igmp_timers(&igmp->timers, params.row());
}

/* IGMP row -> "Timers" row 0. */
void rtr_attrs_config_mc_igmp_timers(RtrT_MC_IGMP_Timers *t, EtsT_Obj_Handle obj_h) noexcept {
    if (!t) return;
    rtr_attrs_compound timers(obj_h, "Timers");
    if (!timers.ok()) return;
    const EtsT_Obj_Handle row = timers.row();
    rtr_row cells(row);
    cells.integer_always("Robustness Variable", t->robustness_variable)
        .integer_always("Query Interval", t->query_interval)
        .integer_always("Query Response Time", t->query_response_time);
    // A timeout of -1 means the router derives it, and the cell gets the symbol "Auto-Calculate";
    // 255 would be written as 255. Without this branch integer_always would write a literal -1.
    if (t->querier_timeout == -1) cells.symbol("Querier Timeout", "Auto-Calculate");
    else cells.integer_always("Querier Timeout", t->querier_timeout);
    // The mix of calls matters: integer leaves a cell alone when the value is -1, so unset startup
    // and membership values keep what the table had, while the last member query interval is
    // written regardless.
    cells.integer("Startup Query Interval", t->startup_query_interval)
        .integer("Startup Query Count", t->startup_query_count)
        .integer_always("Last Member Query Interval", t->last_member_query_interval)
        .integer("Last Member Query Count", t->last_member_query_count)
        .integer("Group Membership Interval", t->group_membership_interval);
}

/* Node "DVMRP Parameters" row 0. */
void rtr_attrs_config_mc_dvmrp(RtrT_MC_DVMRP *d, EtsT_Obj_Handle obj_h) noexcept {
    if (!d) return;
    rtr_attrs_compound params(obj_h, "DVMRP Parameters");
    if (!params.ok()) return;
    const EtsT_Obj_Handle row = params.row();
    rtr_row(row).enabled_disabled("Status", d->status);
    // A DVMRP record brings its own policy lists, joined into one cell each by the shared writer
    // at the end.
    rtr_attrs_config_mc_policies(d->import_policy_lptr, "Import Policies", row);
    rtr_attrs_config_mc_policies(d->export_policy_lptr, "Export Policies", row);
    /* Routes are imported into any of the three tables, exported from the first two only. */
    static const char *const tables[] = {"IP Unicast Routing Table", "DVMRP Unicast Routing Table",
                                         "IP and DVMRP Unicast Routing Tables"};
    // The stored values index the names from 0, so an import value of 2 gives "IP and DVMRP
    // Unicast Routing Tables". The final 2 on export limits the choice to indexes 0 and 1.
    // Reordering the array would change the meaning of both cells.
    rtr_row(row)
        .symbol_of("Import Into Routing Table", d->import_into_table, 0, tables)
        .symbol_of("Export From Routing Table", d->export_from_table, 0, tables, 2);
}

/* Node "PIM-DVMRP Interoperability Parameters" row 0. */
void rtr_attrs_config_mc_pim_dvmrp(RtrT_MC_PIM_DVMRP *d, EtsT_Obj_Handle obj_h) noexcept {
    if (!d) return;
    // The record is flat, so one row callback covers it. All three values are written as stored,
    // with no symbol for a special number.
    rtr_attrs_compound_row(obj_h, "PIM-DVMRP Interoperability Parameters", [d](rtr_row &row) {
        row.integer_always("Administrative Weight", d->admin_distance)
            .real_always("Route Limit", d->route_limit)
            .real_always("Routehog Notification", d->routehog_notification);
    });
}

/* A list that exists but holds no names writes nothing: there is no joined text to give. */
void rtr_attrs_config_mc_policies(PrgT_List *list, const char *attr, EtsT_Obj_Handle obj_h) noexcept {
    // Only the attribute name is tested here. The list goes on as it is, and rtr_join_names turns
    // its elements into the single text of the cell.
    if (!attr) return;
    rtr_row(obj_h).texts_joined(attr, list, rtr_join_names);
}

// Entry point with C linkage, so it can be called under its plain name. It looks up the device's
// multicast record and hands each part to its own writer together with the same node handle.
extern "C" void Rtr_Attrs_Config_Multicast(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept {
    RtrT_MC *mc = Rtr_Description_MC_Access(rtr_desc_ptr);
    // Without a multicast record there are no sub-records to reach, and the node is left
    // unchanged.
    if (!mc) return;
    // This step takes the record itself; the ones after it take pointers inside it that may be
    // null, and each returns on null by itself. A router with only PIM configured therefore gets
    // the general and PIM tables and no others.
    rtr_attrs_config_mc_params(mc, rtr_obj_h);
    rtr_attrs_config_mc_igmp(mc->igmp_ptr, rtr_obj_h);
    rtr_attrs_config_mc_dvmrp(mc->dvmrp_ptr, rtr_obj_h);
    // Each step writes a differently named table of the node and reads nothing another step wrote,
    // so a table that cannot be fetched in one does not stop the rest.
    rtr_attrs_config_mc_pim(mc->pim_ptr, rtr_obj_h);
    rtr_attrs_config_mc_pim_dvmrp(mc->pim_dvmrp_ptr, rtr_obj_h);
    rtr_attrs_config_mc_msdp(mc->msdp_ptr, rtr_obj_h);
}
