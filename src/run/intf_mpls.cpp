/* MPLS, RSVP and LDP interface rows: the physical-interface locators (rows found by name in the
 * protocol's "Interface Information") and the row writers every interface kind shares. Also the
 * two helpers every appending writer uses. */
#include <cmath>
#include <cstdio>
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "run/intf_kind_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

// Returns 0 both for a null interface and for one without a primary address, so a caller cannot
// tell the two apart. The cast is there because the getter takes a non-const pointer; this
// function only reads through the result.
RtrT_Address_Value rtr_run_intf_primary_value(const RtrT_Interface *intf_ptr) noexcept {
    if (!intf_ptr) return 0;
    const RtrT_Address *primary = Rtr_Interface_Primary_IP_Address_Get(const_cast<RtrT_Interface *>(intf_ptr));
    return primary ? primary->value : 0;
}

namespace {

/* The row of the interface in a protocol's "Interface Information" (a table of the cache), by
 * name ignoring case. */
bool rtr_attrs_physical_row(EtsT_Obj_Handle table_h, const RtrT_Interface *intf_ptr, EtsT_Obj_Handle *row) noexcept {
    // On -1 the function returns before touching *row, so a caller must test the result before
    // using the handle.
    const int32_t index = rtr_attrs_intf_row_lookup(table_h, Rtr_Interface_Name_Get(intf_ptr));
    if (index == -1) return false;
    Ets_Topo_Child_Get(row, table_h, ETSC_OBJTYPE_ROW, index);
    return true;
}

/* A bandwidth text: the value rounded, then "%" or "000"; false when it does not fit 23 chars. */
bool rtr_attrs_bw_text(double value, int32_t percent, char (&text)[24]) noexcept {
    // The value is rounded before the suffix goes on: 1544.4 with percent 0 gives "1544000", and
    // 75 with percent 1 gives "75%". Any percent other than 1 gets the zeros. snprintf returns the
    // length it wanted, so 24 or more means the text was cut and must not be written.
    const int n = std::snprintf(text, sizeof text, "%.0f%s", value, percent == 1 ? "%" : "000");
    return n > 0 && n < static_cast<int>(sizeof text);
}

/* "Link Protection" row 0 with its "Path" rows. */
void rtr_attrs_config_rsvp_link_protection(EtsT_Obj_Handle row, const RtrT_Interface_RSVP_Link_Protection *lp) noexcept {
    // Reads lp without a null test, so the caller has to make it. The "Path" table lies inside the
    // "Link Protection" row, which is why it is filled from within the callback, where that row's
    // handle is at hand.
    rtr_attrs_compound_row(row, "Link Protection", [lp](rtr_row &lp_row) {
        lp_row.enabled_if("Status", lp->status != 0)
            .integer("Bandwidth", lp->bandwidth)
            .integer("Class of Service", lp->class_of_service);
        rtr_attrs_sub_table_fill<const RtrT_MPLS_Named_Path_Next_Hop>(
            lp_row.handle(), "Path", lp->path_lptr, rtr_bad_row::skip,
            [](const RtrT_MPLS_Named_Path_Next_Hop *hop, rtr_row &r) {
                // Only hop type 1 has a word here. Any other type passes a null symbol, which
                // leaves the cell as it is.
                r.text("Node Name/IP Address", hop->next_hop_name).symbol("Hop Type", hop->hop_type == 1 ? "Loose" : nullptr);
            },
            rtr_empty_list::clear);
    });
}

void rtr_attrs_config_rsvp_refresh(EtsT_Obj_Handle row, const RtrT_RSVP_Refresh_Message_Config *r) noexcept {
    // Both prefixes end in a dot because the column name is joined straight on: "%sMax Ack Size"
    // with kRM gives "Refresh Message Configurations.Refresh Reduction.Reliable Messaging.Max Ack
    // Size".
    static constexpr const char *kRR = "Refresh Message Configurations.Refresh Reduction.";
    static constexpr const char *kRM = "Refresh Message Configurations.Refresh Reduction.Reliable Messaging.";
    rtr_row cells(row);
    cells.integer("Refresh Message Configurations.Interval", r->refresh_interval)
        .integer("Refresh Message Configurations.Max Successive Missed Allowed", r->max_missed_refreshes);
    // -1 means the setting was not given, so the cell is left alone rather than being written as
    // enabled or disabled. The summary refresh flag below follows the same rule.
    if (r->refresh_reduction != -1) cells.enabled_disabled(rtr_attr_path("%sStatus", kRR), r->refresh_reduction);
    cells.integer(rtr_attr_path("%sMax RSVP Bundle Size", kRR), r->max_bundle_size)
        .integer(rtr_attr_path("%sMax Ack Size", kRM), r->max_ack_size)
        .integer(rtr_attr_path("%sAck Hold Time", kRM), r->ack_hold_time)
        .integer(rtr_attr_path("%sRetransmit Time", kRM), r->retransmit_time);
    if (r->summary_refresh != -1) cells.enabled_disabled(rtr_attr_path("%sSummary Refresh", kRM), r->summary_refresh);
    cells.integer(rtr_attr_path("%sSummary Msg Size", kRR), r->summary_message_size);
}

/* A "Bandwidth" row: its value, mode and pool. */
void rtr_attrs_config_rsvp_bandwidth_row(const RtrT_RSVP_Bandwidth_Params *bw, rtr_row &row) noexcept {
    static constexpr const char *kModes[] = {"DS-TE", "MAM", "RDM"};
    static constexpr const char *kPools[] = {"Total Reservable", "Global Pool", "BC0 Pool", "BC1 Pool", "Sub Pool"};
    row.text("Value", bw->value_str);
    // -1 leaves the cell. Modes 0 to 2 index kModes, and any other value, such as 3, becomes
    // "Default"; the range test must come before the indexing to keep it inside the array.
    if (bw->mode != -1) row.symbol("Mode", bw->mode >= 0 && bw->mode <= 2 ? kModes[bw->mode] : "Default");
    // The 0 is the value that matches the first name, so pool type 0 is "Total Reservable" and 4
    // is "Sub Pool".
    row.symbol_of("Pool Type", bw->pool_type, 0, kPools);
}

} // namespace

// Works on a row that the caller has already found, so it does not depend on how that row was
// located. Null settings leave the row untouched.
void rtr_run_intf_config_interface_MPLS(EtsT_Obj_Handle row, const RtrT_Interface_MPLS *mpls) noexcept {
    FIN("rtr_run_intf_config_interface_MPLS (row, mpls)");
    if (!mpls) return;
    rtr_row cells(row);
    cells.enabled_if("Status", mpls->status).integer("TE Link Cost", mpls->te_link_cost);
    rtr_attrs_text_table_fill(row, "Bypass Tunnel Configuration", mpls->bypass_tunnel_lptr, "LSP Name");
    cells.texts_joined("Supported Resource Classes", mpls->resource_class_lptr);
    // Three cases are kept apart: no list leaves the cell alone, a list with no entries means "All
    // Groups", and a filled list is written as numbers joined by commas.
    if (mpls->srlg_lptr) {
        if (prg_list_size(mpls->srlg_lptr) == 0) {
            cells.symbol("SRLG Membership", "All Groups");
        } else {
            /* Room for 1,023 characters: numbers that would not fit are left out whole. */
            char text[1024] = "";
            size_t used = 0;
            for (const int32_t *group : rtr_list_of<const int32_t>(mpls->srlg_lptr)) {
                if (!group) continue;
                // The longest piece is a comma plus "-2147483648", 12 characters and the
                // terminator, so 16 bytes hold any group and n is never a cut length.
                char number[16];
                // The comma depends on the text written so far, not on the position in the list,
                // so skipped null entries leave no stray comma. Groups 5, 12 and 300 add "5",
                // ",12" and ",300", taking used from 0 to 1, 4 and 8.
                const int n = std::snprintf(number, sizeof number, used ? ",%d" : "%d", *group);
                // The comparison is >= because the terminator needs a byte too, so used never
                // passes 1023. The loop stops at the first number that does not fit, so later,
                // shorter ones are dropped as well and the text stays an unbroken start of the
                // list.
                if (used + static_cast<size_t>(n) >= sizeof text) break;
                std::snprintf(text + used, sizeof text - used, "%s", number);
                used += static_cast<size_t>(n);
            }
            cells.text("SRLG Membership", text);
        }
    }
    rtr_attrs_sub_table_fill<const RtrT_MPLS_Passive_Intf>(
        row, "Passive Interface", mpls->passive_intf_lptr, rtr_bad_row::skip, [](const RtrT_MPLS_Passive_Intf *p, rtr_row &r) {
            r.symbol("Status", "Enabled").text("Neighbor IP Address", p->neighbor_address_str);
            // Without a system ID the row ends with the status and neighbor address; the IGP is
            // written only beside a system ID, with 1 as "IS-IS" and 2 as "OSPF".
            if (!p->system_id_str) return;
            r.text("Sys ID", p->system_id_str).symbol_of("IGP", p->igp, 1, {"IS-IS", "OSPF"});
        });
    cells.text("Flooding Thresholds.Up", mpls->flooding_threshold_up_str)
        .text("Flooding Thresholds.Down", mpls->flooding_threshold_down_str);
}

void rtr_run_intf_config_interface_RSVP(EtsT_Obj_Handle row, const RtrT_Interface_RSVP *rsvp) noexcept {
    FIN("rtr_run_intf_config_interface_RSVP (row, rsvp)");
    if (!rsvp) return;
    rtr_row cells(row);
    cells.enabled_if("RSVP Status", rsvp->status);
    char text[24];
    // -1.0 marks a bandwidth that was not given, here and in the two tests further down, and its
    // cell is then left alone.
    if (rsvp->max_reservable_bw != -1.0) {
        bool fits;
        if (rsvp->base_bandwidth != -1.0) {
            // With a base bandwidth the maximum is taken as a percentage of it and written as a
            // plain number without suffix: 75 of a base of 100000000 gives "75000000". Without a
            // base the shared helper adds "%" or "000".
            const int n = std::snprintf(text, sizeof text, "%.0f", rsvp->max_reservable_bw * rsvp->base_bandwidth / 100.0);
            fits = n > 0 && n < static_cast<int>(sizeof text);
        } else {
            fits = rtr_attrs_bw_text(rsvp->max_reservable_bw, rsvp->percent, text);
        }
        if (fits) cells.text("Maximum Reservable BW", text);
    }
    // The buffer is shared by all three bandwidth cells, so each text has to be written before the
    // next one is formatted. A text that does not fit is not written at all.
    if (rsvp->max_bw_per_flow != -1.0 && rtr_attrs_bw_text(rsvp->max_bw_per_flow, rsvp->percent, text))
        cells.text("Maximum Bandwidth Per Flow", text);
    if (rsvp->sub_pool_bw != -1.0 && rtr_attrs_bw_text(rsvp->sub_pool_bw, rsvp->percent, text))
        cells.text("Sub-pool Bandwidth", text);
    // The link protection and refresh writers read their record without a null test, so these
    // checks must stay in front of the calls.
    if (rsvp->link_protection_ptr) rtr_attrs_config_rsvp_link_protection(row, rsvp->link_protection_ptr);
    if (rsvp->auth_ptr) rtr_attrs_config_rsvp_authentication_params(row, rsvp->auth_ptr);
    if (rsvp->signalling_dscp != -1) {
        const char *symbol = rtr_attrs_dscp_symbol(rsvp->signalling_dscp);
        // A code point that has a symbol is written by that symbol, any other as its number; -1
        // was ruled out above and leaves the cell alone.
        if (symbol) cells.symbol("Signalling DSCP", symbol);
        else cells.integer_always("Signalling DSCP", rsvp->signalling_dscp);
    }
    cells.integer("Rate Limit.Rate", rsvp->rate_limit).integer("Rate Limit.Interval", rsvp->rate_limit_interval);
    if (rsvp->refresh_ptr) rtr_attrs_config_rsvp_refresh(row, rsvp->refresh_ptr);
    rtr_attrs_sub_table_fill<const RtrT_RSVP_Bandwidth_Params>(row, "Bandwidth", rsvp->bw_constraint_lptr, rtr_bad_row::skip,
                                                               rtr_attrs_config_rsvp_bandwidth_row);
}

void rtr_run_intf_config_interface_LDP(EtsT_Obj_Handle row, const RtrT_Interface_LDP *ldp) noexcept {
    FIN("rtr_run_intf_config_interface_LDP (row, ldp)");
    if (!ldp) return;
    rtr_row(row).enabled_if("Status", ldp->status);
    rtr_attrs_compound_row(row, "Discovery Configuration", [ldp](rtr_row &disc) {
        // The cast drops any fraction, so 7.5 would be written as 7. The test for -1.0 keeps an
        // interval that was not given from being written as a number.
        if (ldp->hello_interval != -1.0) disc.integer_always("Hello Interval", static_cast<int32_t>(ldp->hello_interval));
        disc.real("Hello Holdtime", ldp->hello_hold_time).text("Transport Address", ldp->transport_address_str);
    });
}

void rtr_run_intf_config_physical_interface_MPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_MPLS (cache, intf_ptr)");
    const RtrT_Interface_MPLS *mpls = Rtr_Interface_Settings_MPLS_Access(intf_ptr);
    EtsT_Obj_Handle row;
    // The order of the tests matters: the cache is checked before its flag and table handle are
    // read, and the row lookup comes last because it alone sets row. If any test fails, nothing is
    // written and nothing is reported.
    if (!cache || !cache->mpls_flag || !mpls || !rtr_attrs_physical_row(cache->mpls_intf_info_h, intf_ptr, &row)) return;
    rtr_run_intf_config_interface_MPLS(row, mpls);
}

void rtr_run_intf_config_physical_interface_RSVP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_RSVP (cache, intf_ptr)");
    const RtrT_Interface_RSVP *rsvp = Rtr_Interface_Settings_RSVP_Access(intf_ptr);
    EtsT_Obj_Handle row;
    // row has no value until the lookup succeeds, so the writer may run only after this whole
    // condition has passed.
    if (!cache || !cache->rsvp_flag || !rsvp || !rtr_attrs_physical_row(cache->rsvp_intf_info_h, intf_ptr, &row)) return;
    rtr_run_intf_config_interface_RSVP(row, rsvp);
}

void rtr_run_intf_config_physical_interface_LDP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_LDP (cache, intf_ptr)");
    const RtrT_Interface_LDP *ldp = Rtr_Interface_Settings_LDP_Access(intf_ptr);
    EtsT_Obj_Handle row;
    // An interface whose name has no row in the LDP table is skipped silently; no row is added for
    // it here.
    if (!cache || !cache->ldp_flag || !ldp || !rtr_attrs_physical_row(cache->ldp_intf_info_h, intf_ptr, &row)) return;
    rtr_run_intf_config_interface_LDP(row, ldp);
}
