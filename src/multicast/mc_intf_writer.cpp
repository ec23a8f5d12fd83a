/* The interface multicast writers: an interface's (or subinterface's) rows in "Interface
 * Information" of the five multicast tables, and the row writers they share. */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface.h"
#include "multicast/multicast_writers.h"
#include "multicast/rtr_mc_codes.h"

namespace {

/* One table step: the node table it writes and how it fills a row. */
struct rtr_mc_intf_step {
    const char *table;
    bool params; /* the "IP Multicast Parameters" step writes "Status" too */
    // Receives a row that has already been found or appended; it fills cells and does no lookup by
    // name.
    void (*write)(RtrT_Interface_MC *mc, EtsT_Obj_Handle row);
    // Asked before the node table is opened, so an interface without the matching settings adds
    // nothing to that table.
    bool (*present)(const RtrT_Interface_MC *mc);
};

/* The interface's row of an interface table: the host gives every port a named row in each
 * per-port table when it makes the node, so a row of that name (ignoring case) is the
 * interface's row; one is appended, named, only when there is none. */
EtsT_Obj_Handle rtr_mc_intf_row(EtsT_Obj_Handle table, const char *name) noexcept {
    // Row numbers start at 0, so 0 is a match and a negative number means that no row has the
    // name.
    const int32_t found = rtr_attrs_intf_name_match_row_num_get(table, name);
    if (found >= 0) return rtr_attrs_row_at(table, found);
    EtsT_Obj_Handle row = rtr_attrs_row_append(table);
    // The name is what later lookups go by; without it the next write for the same interface would
    // append a second row.
    rtr_attrs_config_interface_name(row, name);
    return row;
}

// Runs one step for one interface: opens the step's table on the node, takes its "Interface
// Information" table, fills the row and stores the table back. With `sub` set, the row lies one
// level deeper, in the "Subinterface Information" of the parent's row. Missing settings or a table
// that cannot be had end the step before a row is looked up.
void rtr_mc_intf_step_run(const rtr_mc_intf_step &step, RtrT_Interface *intf, EtsT_Obj_Handle node, bool sub) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(intf);
    if (!mc || !step.present(mc)) return;
    rtr_attrs_compound params(node, step.table);
    if (!params.ok()) return;
    rtr_handle_guard info;
    if (Ets_Obj_Attr_Get(params.row(), "Interface Information", info.out()) != 1) return;
    if (!sub) {
        EtsT_Obj_Handle row = rtr_mc_intf_row(info.get(), Rtr_Interface_Name_Get(intf));
        // Any nonzero status reads as enabled. The other steps leave "Status" to their own row
        // writers.
        if (step.params) rtr_row(row).symbol("Status", mc->status != 0 ? "Enabled" : "Disabled");
        step.write(mc, row);
    } else {
        const char *parent_name = Rtr_Interface_Name_Get(Rtr_Interface_Parent_Interface_Get(intf));
        // The parent's row is appended if it is not there yet, so a subinterface may be written
        // before its parent; the parent's own pass then finds this row by name.
        EtsT_Obj_Handle parent_row = rtr_mc_intf_row(info.get(), parent_name);
        rtr_handle_guard subs;
        if (Ets_Obj_Attr_Get(parent_row, "Subinterface Information", subs.out()) == 1) {
            EtsT_Obj_Handle row = rtr_mc_intf_row(subs.get(), Rtr_Interface_Name_Get(intf));
            // Does not depend on mc->status, unlike the row of an interface above.
            if (step.params) rtr_row(row).symbol("Status", "Enabled");
            step.write(mc, row);
            // Tables are stored from the inside out: first the subinterface table into the
            // parent's row, then the interface table below.
            rtr_row(parent_row).table("Subinterface Information", subs.get());
        }
    }
    // Both branches end here, also when the subinterface table could not be had.
    rtr_row(params.row()).table("Interface Information", info.get());
}

// The two exported writers walk these entries in order. The first entry's test passes for any
// interface with multicast settings; each of the others needs its own sub-record. The lambdas
// capture nothing, so they convert to the plain function pointers of the step, and they pick the
// sub-record that the shared row writer expects. Another table needs one more entry here and no
// change to the walk.
const rtr_mc_intf_step kSteps[] = {
    {"IP Multicast Parameters", true, rtr_attrs_config_interface_mc_params, [](const RtrT_Interface_MC *) { return true; }},
    {"IGMP Parameters", false,
     [](RtrT_Interface_MC *mc, EtsT_Obj_Handle row) { rtr_attrs_config_interface_mc_igmp(mc->igmp_ptr, row); },
     [](const RtrT_Interface_MC *mc) { return mc->igmp_ptr != nullptr; }},
    {"DVMRP Parameters", false,
     [](RtrT_Interface_MC *mc, EtsT_Obj_Handle row) { rtr_attrs_config_interface_mc_dvmrp(mc->dvmrp_ptr, row); },
     [](const RtrT_Interface_MC *mc) { return mc->dvmrp_ptr != nullptr; }},
    {"PIM Parameters", false,
     [](RtrT_Interface_MC *mc, EtsT_Obj_Handle row) { rtr_attrs_config_interface_mc_pim(mc->pim_ptr, row); },
     [](const RtrT_Interface_MC *mc) { return mc->pim_ptr != nullptr; }},
    {"PIM-DVMRP Interoperability Parameters", false,
     [](RtrT_Interface_MC *mc, EtsT_Obj_Handle row) { rtr_attrs_config_interface_mc_pim_dvmrp(mc->pim_dvmrp_ptr, row); },
     [](const RtrT_Interface_MC *mc) { return mc->pim_dvmrp_ptr != nullptr; }},
};

// Gives the address cell the shape of a row callback, for the "Source Hosts" lists. The value is
// dereferenced, so it must not be null.
void rtr_mc_address_row(RtrT_Address_Value *value, EtsT_Obj_Handle row) noexcept { rtr_row(row).dotted("Address", *value); }

/* The routing-protocol symbols of advertised DVMRP routes, matched whole and ignoring case. */
const char *rtr_mc_dvmrp_route_protocol(const char *text) noexcept {
    // The result is the spelling held here, not the caller's text: "OSPF" gives "Ospf", while
    // "ospf 1" matches nothing and gives null. The strings are static, so the returned pointer
    // stays valid.
    static const char *const keywords[] = {"Bgp",    "Connected", "Egp",  "Eigrp", "Igrp",   "Isis", "Mbgp",
                                           "Mobile", "Odr",       "Ospf", "Rip",   "Static", "Dvmrp"};
    if (!text) return nullptr;
    for (const char *k : keywords)
        if (prg_string_order_case_insensitive(k, text) == 0) return k;
    return nullptr;
}

} // namespace

extern "C" void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept {
    if (!intf_ptr) return;
    // The steps are independent: one that returns early does not keep the later ones from running.
    for (const rtr_mc_intf_step &step : kSteps) rtr_mc_intf_step_run(step, intf_ptr, rtr_obj_h, false);
}

/* A subinterface whose parent is missing has no row to go under: it is written as an
 * interface of its own rather than dropped. */
extern "C" void Rtr_Attrs_Config_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept {
    if (!intf_ptr) return;
    // Decided once for all steps. A true result also assures the step that the parent's name,
    // which it fetches the same way, is not null.
    const bool nested = Rtr_Interface_Name_Get(Rtr_Interface_Parent_Interface_Get(intf_ptr)) != nullptr;
    for (const rtr_mc_intf_step &step : kSteps) rtr_mc_intf_step_run(step, intf_ptr, rtr_obj_h, nested);
}

/* An interface row of "IP Multicast Parameters" (after "Name" and "Status"). */
void rtr_attrs_config_interface_mc_params(RtrT_Interface_MC *mc, EtsT_Obj_Handle obj_h) noexcept {
    if (!mc) return;
    const char *protocol = nullptr;
    // PIM comes first: DVMRP is looked at only when there is no PIM record, even if the PIM mode
    // yields no protocol.
    if (mc->pim_ptr) {
        // Indexed directly by the mode, with an empty slot 0: mode 2 gives "PIM-DM".
        static const char *const modes[] = {nullptr, "PIM-SM", "PIM-DM", "PIM-SDM"};
        // Stops the build when the range of modes changes and this table does not follow.
        static_assert(sizeof modes / sizeof *modes == RTR_MC_PIM_MODE_LAST + 1);
        const int32_t mode = mc->pim_ptr->mode;
        // Keeps the index inside the table; a mode outside the range leaves the protocol null.
        if (mode >= RTR_MC_PIM_SPARSE && mode <= RTR_MC_PIM_MODE_LAST) protocol = modes[mode];
    } else if (mc->dvmrp_ptr && mc->dvmrp_ptr->status == 1) {
        protocol = "DVMRP";
    }
    rtr_row(obj_h)
        .symbol("Routing Protocol(s)", protocol)
        .integer_always("TTL Threshold", mc->ttl_threshold)
        .enabled_disabled("Use Token Ring Functional Address", mc->token_ring_functional_address);
    {
        // The braces end the life of this compound before the calls below open others on the same
        // row.
        rtr_attrs_compound cgmp(obj_h, "CGMP Configuration");
        if (cgmp.ok()) rtr_row(cgmp.row()).enabled_disabled("Status", mc->cgmp_status).enabled_disabled("Proxy", mc->cgmp_proxy);
    }
    // Both writers return at once on null, so these optional records need no test here.
    rtr_attrs_config_mc_rate_limit_filter(mc->rate_limit_filter_ptr, obj_h);
    rtr_attrs_config_mc_admin_scoping(mc->admin_scoping_ptr, obj_h);
}

/* Interface row -> "Rate Limit Configuration". */
void rtr_attrs_config_mc_rate_limit_filter(RtrT_MC_Rate_Limit_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_attrs_compound limit(obj_h, "Rate Limit Configuration");
    if (!limit.ok()) return;
    const EtsT_Obj_Handle row = limit.row();
    // In both directions a limit of -2.0 stands for no limit and is written as the symbol
    // "Infinity".
    rtr_row(row)
        .real_or_symbol("Rate Limit In", f->rate_limit_in, -2.0, "Infinity")
        .text("Group Filter ACL In", f->group_acl_in_str)
        .text("Source Filter ACL In", f->source_acl_in_str)
        .real_or_symbol("Rate Limit Out", f->rate_limit_out, -2.0, "Infinity")
        .text("Group Filter ACL Out", f->group_acl_out_str)
        .text("Source Filter ACL Out", f->source_acl_out_str);
}

/* Interface row -> "Administrative Scoping Filter Configuration". */
void rtr_attrs_config_mc_admin_scoping(RtrT_MC_Group_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_attrs_compound scoping(obj_h, "Administrative Scoping Filter Configuration");
    if (!scoping.ok()) return;
    rtr_row(scoping.row()).text("Group Filter ACL", f->acl_str);
    // The list holds plain texts, one address or prefix each, hence the const char element type.
    rtr_attrs_sub_table_fill<const char>(
        scoping.row(), "Groups", f->range_lptr, rtr_bad_row::skip,
        [](const char *range, EtsT_Obj_Handle row) { rtr_row(row).text("Group Address/Prefix", range); });
}

/* An interface row of "IGMP Parameters". */
void rtr_attrs_config_interface_mc_igmp(RtrT_Interface_MC_IGMP *igmp, EtsT_Obj_Handle obj_h) noexcept {
    if (!igmp) return;
    // Slot 0 is a filler so that the version number is the index: version 3 gives "3". The range
    // test below guards the lookup and gives null for other numbers.
    static const char *const versions[] = {nullptr, "1", "2", "3"};
    rtr_row(obj_h)
        .enabled_disabled("Status", igmp->status)
        .symbol("Version", igmp->version >= 1 && igmp->version <= 3 ? versions[igmp->version] : nullptr);
    rtr_attrs_sub_table_fill<RtrT_MC_IGMP_Member_Group>(obj_h, "Membership Groups", igmp->member_group_lptr, rtr_bad_row::skip,
                                                        rtr_attrs_config_mc_igmp_member_group);
    // With exactly 1 the symbol "All" takes the place of the table, and entries in
    // static_group_lptr are not written.
    if (igmp->fast_switch_all == 1) rtr_row(obj_h).symbol("Fast-Switch Groups", "All");
    else
        rtr_attrs_sub_table_fill<RtrT_MC_IGMP_Member_Group>(obj_h, "Fast-Switch Groups", igmp->static_group_lptr,
                                                            rtr_bad_row::skip, rtr_attrs_config_mc_igmp_member_group);
    rtr_row(obj_h)
        .text("Allowed Groups ACL", igmp->allowed_groups_acl_str)
        .text("Immediate Leave Groups ACL", igmp->immediate_leave_acl_str)
        .enabled_disabled("Explicit Tracking", igmp->explicit_tracking);
    // With exactly 1 the interface's own timers are left out in favour of the symbol. Otherwise
    // they are written from the record itself, which holds them by value, so their address is
    // never null.
    if (igmp->timers_same_as_router == 1) rtr_row(obj_h).symbol("Timers", "Same as Router-Wide Setting");
    else rtr_attrs_config_mc_igmp_timers(&igmp->timers, obj_h);
}

/* A row of "Membership Groups" or "Fast-Switch Groups". */
void rtr_attrs_config_mc_igmp_member_group(RtrT_MC_IGMP_Member_Group *g, EtsT_Obj_Handle obj_h) noexcept {
    if (!g) return;
    rtr_row(obj_h).dotted("Address", g->address);
    // The sources form a table nested in the group's row, one row per address.
    rtr_attrs_sub_table_fill<RtrT_Address_Value>(obj_h, "Source Hosts", g->source_lptr, rtr_bad_row::skip, rtr_mc_address_row);
}

/* An interface row of "DVMRP Parameters". */
void rtr_attrs_config_interface_mc_dvmrp(RtrT_Interface_MC_DVMRP *d, EtsT_Obj_Handle obj_h) noexcept {
    if (!d) return;
    // Mode has just two outcomes: anything but RTR_MC_DVMRP_UNICAST_ROUTING is written as
    // "Forwarding", with no null for an unknown number.
    rtr_row(obj_h)
        .enabled_disabled("Status", d->status)
        .integer_always("Hold Time", d->hold_time)
        .integer_always("Metric", d->metric)
        .symbol("Mode", d->mode == RTR_MC_DVMRP_UNICAST_ROUTING ? "Unicast Routing" : "Forwarding");
}

/* An interface row of "PIM Parameters". */
void rtr_attrs_config_interface_mc_pim(RtrT_Interface_MC_PIM *p, EtsT_Obj_Handle obj_h) noexcept {
    if (!p) return;
    // The same modes as in "IP Multicast Parameters" but with this table's own symbols, where the
    // first slot is in use: mode 0 is written as "Disabled".
    static const char *const modes[] = {"Disabled", "Sparse", "Dense", "Sparse-Dense"};
    static_assert(sizeof modes / sizeof *modes == RTR_MC_PIM_MODE_LAST + 1);
    // The stored PIM version is one less than the version written: 0 gives "1", 1 gives "2", and
    // any other number gives null. IGMP versions, by contrast, are stored as they are written.
    rtr_row(obj_h)
        .symbol("Mode", p->mode >= RTR_MC_PIM_DISABLED && p->mode <= RTR_MC_PIM_MODE_LAST ? modes[p->mode] : nullptr)
        .symbol("Version", p->version == 0   ? "1"
                           : p->version == 1 ? "2"
                                             : nullptr)
        .integer_always("Priority", p->priority)
        .integer_always("Hello Interval", p->hello_interval)
        .text("Neighbor Filter ACL", p->neighbor_filter_acl_str)
        .enabled_disabled("Bootstrap Border", p->bootstrap_border)
        .text("RP Boundary Filter ACL", p->rp_boundary_acl_str);
    {
        // The register filter may be given as an ACL or as a route map; each has its own cell and
        // both are passed on.
        rtr_attrs_compound proxy(obj_h, "Proxy Register Filter Configuration");
        if (proxy.ok())
            rtr_row(proxy.row())
                .text("Group Filter ACL", p->proxy_register_acl_str)
                .text("Group Filter Route Map", p->proxy_register_route_map_str);
    }
    rtr_row(obj_h)
        .integer("Dense Mode State Refresh Interval", p->state_refresh_interval)
        .enabled_disabled("NBMA Mode", p->nbma_mode);
}

/* An interface row of "PIM-DVMRP Interoperability Parameters". */
void rtr_attrs_config_interface_mc_pim_dvmrp(RtrT_Interface_MC_PIM_DVMRP *d, EtsT_Obj_Handle obj_h) noexcept {
    if (!d) return;
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_DVMRP_Route>(obj_h, "Advertise Local Routes", d->route_lptr, rtr_bad_row::skip,
                                                      rtr_attrs_config_mc_pim_dvmrp_route);
    static const char *const default_routes[] = {"Advertise", "Advertise only 0.0.0.0"};
    // One row writer serves the whole function, and its cells are interleaved with sub-tables
    // filled through obj_h, which is the same row.
    rtr_row row(obj_h);
    row.symbol_of("Default Route Information", d->default_route_info, 1, default_routes);
    row.enabled_disabled("DVMRP Auto Summarization", d->auto_summarization);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_DVMRP_Summary_Route>(obj_h, "DVMRP Route Summarization", d->summary_route_lptr,
                                                              rtr_bad_row::skip, rtr_attrs_config_mc_pim_dvmrp_summary_route);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_DVMRP_Route_Filter>(obj_h, "DVMRP Accept Route Filter Configuration",
                                                             d->route_filter_lptr, rtr_bad_row::skip,
                                                             rtr_attrs_config_mc_pim_dvmrp_route_filter);
    row.enabled_disabled("Unicast Routing", d->unicast_routing);
    {
        // Scoped so that this compound is finished before the row is written further.
        rtr_attrs_compound offset(obj_h, "Metric Offset");
        if (offset.ok())
            rtr_row(offset.row()).integer_always("In", d->metric_offset_in).integer_always("Out", d->metric_offset_out);
    }
    row.enabled_disabled("Reject Non-Pruners", d->reject_non_pruners);
    // The last thing written, so this compound needs no braces and lives until the function
    // returns.
    rtr_attrs_compound delay(obj_h, "DVMRP Report Delay");
    if (delay.ok())
        rtr_row(delay.row()).integer_always("Interval", d->report_delay_interval).integer_always("Burst", d->report_delay_burst);
}

/* A row of "Advertise Local Routes". */
void rtr_attrs_config_mc_pim_dvmrp_route(RtrT_MC_PIM_DVMRP_Route *r, EtsT_Obj_Handle obj_h) noexcept {
    if (!r) return;
    // The protocol text is turned into one of the known symbols; for an unknown protocol the
    // symbol is null, yet the metric and process ID are still written.
    rtr_row(obj_h)
        .integer_always("Metric", r->metric)
        .symbol("Routing Protocol", rtr_mc_dvmrp_route_protocol(r->protocol_str))
        .text("Routing Protocol Process ID", r->process_id_str);
    rtr_attrs_compound filter(obj_h, "Route Filter Configuration");
    if (filter.ok())
        rtr_row(filter.row())
            .text("Route Filter ACL", r->route_filter_acl_str)
            .text("Route Filter Route Map", r->route_filter_route_map_str);
}

/* A row of "DVMRP Route Summarization". */
void rtr_attrs_config_mc_pim_dvmrp_summary_route(RtrT_MC_PIM_DVMRP_Summary_Route *r, EtsT_Obj_Handle obj_h) noexcept {
    if (!r) return;
    // The record keeps address and mask as a pair; here they are split into two dotted cells.
    rtr_row(obj_h).dotted("Address", r->address.value).dotted("Mask", r->address.mask);
    rtr_row(obj_h).integer_always("Metric", r->metric);
}

/* A row of "DVMRP Accept Route Filter Configuration". */
void rtr_attrs_config_mc_pim_dvmrp_route_filter(RtrT_MC_PIM_DVMRP_Route_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    // The stored administrative distance goes under the name "Administrative Weight".
    rtr_row(obj_h)
        .text("Source Filter ACL", f->source_filter_acl_str)
        .text("Neighbor Filter ACL", f->neighbor_filter_acl_str)
        .integer_always("Administrative Weight", f->admin_distance);
}
