/* The PIM step of the router-wide multicast writer: the device PIM record and everything hung
 * on it into the node's "PIM Parameters". */
#include <cstdint>

#include "attrs/attrs_writer.h"
#include "multicast/multicast_writers.h"

namespace {

/* The group filter layout (an ACL name and "Groups" rows) under `name` of the row obj_h. */
void rtr_mc_group_filter_table(RtrT_MC_Group_Filter *f, EtsT_Obj_Handle obj_h, const char *name) noexcept {
    // Both callers pass their pointer on untested, so this is the one null check for group filters
    // and SSM ranges alike. On null the table is not even fetched.
    if (!f) return;
    rtr_attrs_compound table(obj_h, name);
    if (!table.ok()) return;
    rtr_row(table.row()).text("Group Filter ACL", f->acl_str);
    // The list elements are plain strings, not records, hence the const char element type. The
    // lambda takes an rtr_row directly because a range fills just one cell and needs no handle for
    // nesting.
    rtr_attrs_sub_table_fill<const char>(table.row(), "Groups", f->range_lptr, rtr_bad_row::skip,
                                         [](const char *range, rtr_row &row) { row.text("Destination Address/Mask", range); });
}

/* A row of "Dense Groups". */
void rtr_mc_dense_group_row(const char *group, rtr_row &row) noexcept { row.text("Group", group); }

/* Seconds in milliseconds, held at the ends of the 32-bit range instead of wrapping. */
int32_t rtr_mc_seconds_to_ms(int32_t seconds) noexcept {
    // The widening must come before the multiplication. In 32 bits 2147483 seconds still fits as
    // 2147483000, but 2147484 would give 2147484000, past the maximum of 2147483647, and signed
    // overflow is undefined.
    const int64_t ms = static_cast<int64_t>(seconds) * 1000;
    // For example 3000000 seconds is 3000000000 ms, which is held at 2147483647; 60 seconds passes
    // through as 60000.
    if (ms > INT32_MAX) return INT32_MAX;
    // Negative input is scaled like any other, so -1 becomes -1000 and is not kept as a marker;
    // only values below the 32-bit minimum are held here.
    if (ms < INT32_MIN) return INT32_MIN;
    // After the two tests the value fits, so the narrowing loses nothing.
    return static_cast<int32_t>(ms);
}

} // namespace

/* Node "PIM Parameters" row 0. */
void rtr_attrs_config_mc_pim(RtrT_MC_PIM *pim, EtsT_Obj_Handle obj_h) noexcept {
    if (!pim) return;
    rtr_attrs_compound params(obj_h, "PIM Parameters");
    if (!params.ok()) return;
    // The handle comes from params and is shared by every nested writer below, so params must
    // outlive them all.
    const EtsT_Obj_Handle row = params.row();
    // The record keeps the join/prune interval in seconds and the cell takes milliseconds, so 60
    // is written as 60000. Writing the field directly would make the interval a thousand times too
    // short.
    rtr_row(row)
        .enabled_disabled("Status", pim->status)
        .integer_always("Timers [0].Join/Prune Interval", rtr_mc_seconds_to_ms(pim->join_prune_interval))
        .enabled_disabled("Dense Mode State Refresh Status", pim->dense_mode_state_refresh);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_Static_RP>(row, "Static RP Configuration", pim->static_rp_lptr, rtr_bad_row::skip,
                                                    rtr_attrs_config_mc_pim_static_rp);
    // Local RP, Auto-RP and bootstrap are optional records. Each of the three writers returns on
    // null before fetching its table, so they can be called unconditionally.
    rtr_attrs_config_mc_pim_local_rp(pim->local_rp_ptr, row);
    rtr_attrs_config_mc_pim_auto_rp(pim->auto_rp_ptr, row);
    rtr_attrs_config_mc_pim_bootstrap(pim->bootstrap_ptr, row);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_Accept_RP_Filter>(row, "Accept RP Filter Configuration", pim->accept_rp_filter_lptr,
                                                           rtr_bad_row::skip, rtr_attrs_config_mc_pim_accept_rp_filter);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_SPT_Filter>(row, "SPT Threshold Configuration", pim->spt_filter_lptr, rtr_bad_row::skip,
                                                     rtr_attrs_config_mc_pim_spt_filter);
    // As with the group ranges, the elements are bare strings, so the row callback writes a single
    // text cell.
    rtr_attrs_sub_table_fill<const char>(row, "Dense Groups", pim->dense_group_lptr, rtr_bad_row::skip, rtr_mc_dense_group_row);
    rtr_attrs_config_mc_policies(pim->import_policy_lptr, "Import Policies", row);
    // These cells come from the PIM record itself and not from an optional sub-record, so they
    // need no null test beyond the one at the top. Capturing the pointer by value is enough, as
    // the lambda only reads through it.
    rtr_attrs_compound_row(row, "Source DR Configuration", [pim](rtr_row &dr) {
        dr.integer_always("Register Suppression Timeout", pim->register_suppression_timeout)
            .real_or_symbol("Register Rate Limit", pim->register_rate_limit, -2.0, "Infinity")
            .text("Register Source", pim->register_source_str);
    });
    // The SSM ranges share the group filter record type, but they go under a table name of their
    // own on the PIM row.
    rtr_attrs_config_mc_ssm(pim->ssm_range_ptr, row);
    rtr_row(row).enabled_disabled("Bidirectional PIM", pim->bidirectional);
}

/* A row of "Static RP Configuration". */
void rtr_attrs_config_mc_pim_static_rp(RtrT_MC_PIM_Static_RP *rp, EtsT_Obj_Handle obj_h) noexcept {
    if (!rp) return;
    // One row object is kept for the whole function because cells are written both before and
    // after the nested filter table.
    rtr_row row(obj_h);
    row.dotted("Address", rp->address).enabled_disabled("Override", rp->override);
    // The stored version is an index, one below the protocol number: 0 gives "1" and 1 gives "2".
    // Any other value, such as -1, leaves the cell untouched instead of inventing a version.
    if (rp->version == 0 || rp->version == 1) row.symbol("Version", rp->version == 0 ? "1" : "2");
    // The filter is nested under this RP's row, so each static RP keeps its own groups.
    rtr_attrs_config_mc_group_filter(rp->group_filter_ptr, obj_h);
    row.enabled_disabled("Bidirectional", rp->bidirectional);
}

/* A static or candidate RP row -> "Group Filter Configuration". */
void rtr_attrs_config_mc_group_filter(RtrT_MC_Group_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    // Static RPs and both kinds of candidate RP come through here, so a change to the table name
    // reaches all three.
    rtr_mc_group_filter_table(f, obj_h, "Group Filter Configuration");
}

/* PIM row -> "SSM Address Range". */
void rtr_attrs_config_mc_ssm(RtrT_MC_Group_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    rtr_mc_group_filter_table(f, obj_h, "SSM Address Range");
}

/* PIM row -> "Local RP Configuration". */
void rtr_attrs_config_mc_pim_local_rp(RtrT_MC_PIM_Local_RP *rp, EtsT_Obj_Handle obj_h) noexcept {
    if (!rp) return;
    rtr_attrs_compound local(obj_h, "Local RP Configuration");
    if (!local.ok()) return;
    // This cell is written before the inner table is fetched, so it stands even when that fetch
    // fails.
    rtr_row(local.row()).integer_always("Register-Stop Suppression Timeout", rp->register_stop_suppression_timeout);
    // The inner table hangs from the local RP row. Being declared after local, filter is destroyed
    // first, so the inner table is finished while its parent is still held; swapping the
    // declarations would break that.
    rtr_attrs_compound filter(local.row(), "Accept Register Filter Configuration");
    if (!filter.ok()) return;
    // The two source filters are fields of the local RP record itself; there is no separate record
    // to test for null.
    rtr_row(filter.row())
        .text("Source Filter ACL", rp->source_filter_acl_str)
        .text("Source Filter Route Map", rp->source_filter_route_map_str);
}

/* PIM row -> "Auto-RP Configuration". */
void rtr_attrs_config_mc_pim_auto_rp(RtrT_MC_PIM_Auto_RP *a, EtsT_Obj_Handle obj_h) noexcept {
    if (!a) return;
    rtr_attrs_compound auto_rp(obj_h, "Auto-RP Configuration");
    if (!auto_rp.ok()) return;
    rtr_row(auto_rp.row()).enabled_disabled("Discover", a->discover);
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_Auto_RP_Candidate_RP>(auto_rp.row(), "Candidate RP Configuration", a->candidate_rp_lptr,
                                                               rtr_bad_row::skip, rtr_attrs_config_mc_pim_auto_rp_candidate_rp);
    // The whole Auto-RP record is passed, since the map is built from two of its fields: the
    // announce filter list and the mapping agent.
    rtr_attrs_config_mc_pim_auto_rp_map(a, auto_rp.row());
}

/* A row of the Auto-RP "Candidate RP Configuration". */
void rtr_attrs_config_mc_pim_auto_rp_candidate_rp(RtrT_MC_PIM_Auto_RP_Candidate_RP *c, EtsT_Obj_Handle obj_h) noexcept {
    if (!c) return;
    // Both timers are written whatever their value, unlike the scope below. They are passed on as
    // stored, with no conversion to milliseconds.
    rtr_row(obj_h)
        .enabled_disabled("Status", c->status)
        .text("Address/Interface", c->intf_address_str)
        .integer_always("Hello Interval", c->hello_interval)
        .integer_always("Hold Time", c->hold_time);
    rtr_attrs_config_mc_group_filter(c->group_filter_ptr, obj_h);
    /* A scope of -1 is one the vendor does not set: left unwritten. */
    rtr_row(obj_h).integer("Scope", c->scope).enabled_disabled("Bidirectional", c->bidirectional);
}

/* Auto-RP row -> "Map Configuration": set back even without announce filters or mapping agent. */
void rtr_attrs_config_mc_pim_auto_rp_map(RtrT_MC_PIM_Auto_RP *a, EtsT_Obj_Handle obj_h) noexcept {
    if (!a) return;
    rtr_attrs_compound map(obj_h, "Map Configuration");
    if (!map.ok()) return;
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_Auto_RP_Announce_Filter>(map.row(), "Announce Filter Configuration",
                                                                  a->announce_filter_lptr, rtr_bad_row::skip,
                                                                  rtr_attrs_config_mc_pim_auto_rp_announce_filter);
    // Only the agent's cells depend on this pointer; the table and its announce filters are
    // handled already. A scope of -1 is left unwritten here as well.
    if (RtrT_MC_PIM_Auto_RP_Mapping_Agent *m = a->mapping_agent_ptr)
        rtr_row(map.row())
            .enabled_disabled("Status", m->status)
            .text("Local Interface", m->local_intf_str)
            .integer("Scope", m->scope);
}

/* A row of "Announce Filter Configuration". */
void rtr_attrs_config_mc_pim_auto_rp_announce_filter(RtrT_MC_PIM_Auto_RP_Announce_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_row(obj_h).text("Announce RP Filter ACL", f->rp_acl_str).text("Announce Group Filter ACL", f->group_acl_str);
}

/* PIM row -> "Bootstrap Configuration". */
void rtr_attrs_config_mc_pim_bootstrap(RtrT_MC_PIM_Bootstrap *b, EtsT_Obj_Handle obj_h) noexcept {
    if (!b) return;
    rtr_attrs_compound boot(obj_h, "Bootstrap Configuration");
    if (!boot.ok()) return;
    // The column layout has the same name as the Auto-RP one but differs in content: these rows
    // have a priority and no scope, hence the separate record type and callback.
    rtr_attrs_sub_table_fill<RtrT_MC_PIM_Bootstrap_Candidate_RP>(boot.row(), "Candidate RP Configuration", b->candidate_rp_lptr,
                                                                 rtr_bad_row::skip,
                                                                 rtr_attrs_config_mc_pim_bootstrap_candidate_rp);
    rtr_attrs_config_mc_pim_bootstrap_candidate_bsr(b->candidate_bsr_ptr, boot.row());
    // These policies go on the bootstrap row, so they do not collide with the "Import Policies"
    // cell that the PIM row has for itself.
    rtr_attrs_config_mc_policies(b->import_policy_lptr, "Import Policies", boot.row());
    rtr_attrs_config_mc_policies(b->export_policy_lptr, "Export Policies", boot.row());
}

/* Bootstrap row -> "Candidate BSR Configuration". */
void rtr_attrs_config_mc_pim_bootstrap_candidate_bsr(RtrT_MC_PIM_Bootstrap_Candidate_BSR *c, EtsT_Obj_Handle obj_h) noexcept {
    if (!c) return;
    rtr_attrs_compound bsr(obj_h, "Candidate BSR Configuration");
    if (!bsr.ok()) return;
    // Both integers are written even when zero or negative, so an unset value in the record
    // reaches the cell as it is.
    rtr_row(bsr.row())
        .text("Local Interface", c->local_intf_str)
        .integer_always("Hash Mask Length", c->hash_mask_length)
        .integer_always("Priority", c->priority);
}

/* A row of the bootstrap "Candidate RP Configuration". */
void rtr_attrs_config_mc_pim_bootstrap_candidate_rp(RtrT_MC_PIM_Bootstrap_Candidate_RP *c, EtsT_Obj_Handle obj_h) noexcept {
    if (!c) return;
    rtr_row row(obj_h);
    row.enabled_disabled("Status", c->status)
        .text("Address/Interface", c->intf_address_str)
        .integer_always("Priority", c->priority)
        .integer_always("Hello Interval", c->hello_interval)
        .integer_always("Hold Time", c->hold_time);
    // The filter goes between two groups of cells on the same row; row still refers to that row
    // afterwards.
    rtr_attrs_config_mc_group_filter(c->group_filter_ptr, obj_h);
    row.enabled_disabled("Bidirectional", c->bidirectional);
}

/* A row of "Accept RP Filter Configuration". */
void rtr_attrs_config_mc_pim_accept_rp_filter(RtrT_MC_PIM_Accept_RP_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    // The RP address is held as a number and turned into dotted text, while the ACL is already a
    // string.
    rtr_row(obj_h).dotted("RP Address", f->rp_address).text("Group Filter ACL", f->group_acl_str);
}

/* A row of "SPT Threshold Configuration". */
void rtr_attrs_config_mc_pim_spt_filter(RtrT_MC_PIM_SPT_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_row row(obj_h);
    // Two values are special: 0.0 becomes "First Packet" and -2.0 becomes "Infinity", while 4.0 is
    // written as a number. Zero needs its own branch because real_or_symbol takes just one special
    // value.
    if (f->threshold == 0.0) row.symbol("PIM-SM Source Threshold", "First Packet");
    else row.real_or_symbol("PIM-SM Source Threshold", f->threshold, -2.0, "Infinity");
    row.text("Group Filter ACL", f->group_acl_str);
}
