/* "Policer Profiles" (with each rule's "Policer Details" and "Action Configuration") and
 * "Traffic Shaping Profiles" of "IP QoS Parameters". */
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_profiles.h"

namespace {

// Serves as both array size and length limit for a single code-point text, so the two cannot drift
// apart.
constexpr int32_t kDscpLength = 30;

// Gives the "Match Property" symbol of a rule, or null for a match type outside the four, which
// policer_detail_row passes on as it is.
const char *policer_match(int32_t match_type) noexcept {
    switch (match_type) {
    case RTR_QOS_POLICER_MATCH_ACL:
        return "IP Access Control List";
    case RTR_QOS_POLICER_MATCH_RATE_LIMIT_ACL:
        return "Rate-Limit Access Control List";
    case RTR_QOS_POLICER_MATCH_DSCP:
        return "DSCP";
    case RTR_QOS_POLICER_MATCH_QOS_GROUP:
        return "QoS Group";
    default:
        return nullptr;
    }
}

// Gives the "Action" symbol, or null when the action is not one of these three.
const char *policer_action(int32_t action) noexcept {
    switch (action) {
    case RTR_QOS_POLICER_ACTION_DROP:
        return "Drop";
    case RTR_QOS_POLICER_ACTION_CONTINUE:
        return "Continue";
    case RTR_QOS_POLICER_ACTION_TRANSMIT:
        return "Transmit";
    default:
        return nullptr;
    }
}

/* One conform / exceed / violate row. */
void action_row(rtr_row &row, const char *traffic_type, int32_t action, int32_t set_type, int32_t set_value) noexcept {
    row.symbol("Traffic Type", traffic_type);
    char dscp[kDscpLength];
    // The set type decides whether set_value is used at all: ATM CLP and the Frame Relay DE bit
    // name only the property, while the other kinds also write a value.
    switch (set_type) {
    case RTR_QOS_POLICER_SET_ATM_CLP:
        row.symbol("Set Property", "ATM CLP");
        break;
    case RTR_QOS_POLICER_SET_DSCP:
        // Uses the same names as the class matches, so marking with 46 shows as "EF" in both
        // tables.
        rtr_attrs_qos_dscp_string_from_value_prepare(set_value, dscp, kDscpLength);
        row.symbol("Set Property", "DSCP").text("Set Value", dscp);
        break;
    case RTR_QOS_POLICER_SET_FR_DE:
        row.symbol("Set Property", "Frame Relay DE Bit");
        break;
    case RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION:
        row.symbol("Set Property", "MPLS EXP Imposition").number_text("Set Value", set_value);
        break;
    case RTR_QOS_POLICER_SET_PRECEDENCE:
        row.symbol("Set Property", "Precedence").number_text("Set Value", set_value);
        break;
    case RTR_QOS_POLICER_SET_QOS_GROUP:
        row.symbol("Set Property", "QoS Group").number_text("Set Value", set_value);
        break;
    case RTR_QOS_POLICER_SET_LOSS_PRIORITY:
        // 1 and 2 are the same low and high codes as in a class's loss-priority match; other
        // numbers give a null text.
        row.symbol("Set Property", "Packet Loss Priority")
            .text("Set Value", set_value == 1   ? "Low"
                               : set_value == 2 ? "High"
                                                : nullptr);
        break;
    // A rule that sets nothing leaves both set columns alone and still gets its action below.
    default:
        break;
    }
    // Stands after the switch because the action applies whether or not the packet is also marked.
    row.symbol("Action", policer_action(action));
}

/* "Action Configuration" of a rule row: conform and exceed, and violate when it is set. */
void policer_actions(const RtrT_QoS_Policer_Details *d, EtsT_Obj_Handle rule_row) noexcept {
    rtr_attrs_compound actions(rule_row, "Action Configuration");
    if (!actions.ok()) return;
    // The count must be set with the same test that guards the third row below; if the two
    // differed, there would be a blank row or a write to row 2 of a two-row table.
    actions.count(d->violate_action != 0 ? 3 : 2);
    rtr_row conform(actions.row(0));
    // Rows have fixed places, conform at 0, exceed at 1 and violate at 2, and the first two are
    // written for every rule.
    action_row(conform, "Conform", d->conform_action, d->conform_set_type, d->conform_set_value);
    rtr_row exceed(actions.row(1));
    action_row(exceed, "Exceed", d->exceed_action, d->exceed_set_type, d->exceed_set_value);
    if (d->violate_action != 0) {
        rtr_row violate(actions.row(2));
        action_row(violate, "Violate", d->violate_action, d->violate_set_type, d->violate_set_value);
    }
}

/* A "Policer Details" row: what the rule matches, its rates and bursts, and its actions. */
void policer_detail_row(const RtrT_QoS_Policer_Details *d, rtr_row &row) noexcept {
    // -1 means the rule has no match value, so the column is left alone.
    if (d->match_value != -1) row.number_text("Match Value", d->match_value);
    // Must come after the numeric write, since both fill "Match Value" and the name is meant to
    // win: DSCP 46 is first written as a number and ends as "EF".
    if (d->match_type == RTR_QOS_POLICER_MATCH_DSCP) {
        char dscp[kDscpLength];
        rtr_attrs_qos_dscp_string_from_value_prepare(d->match_value, dscp, kDscpLength);
        row.text("Match Value", dscp);
    }
    row.symbol("Match Property", policer_match(d->match_type))
        .symbol("Bandwidth Type", d->bandwidth_relative ? "Relative" : "Absolute");
    // The average rate is also handed over as the value for which the symbol "Average Rate" stands
    // in the peak column.
    row.real_always("Average Rate", d->average_rate)
        .real_or_symbol("Peak Information Rate", d->peak_rate, d->average_rate, "Average Rate");
    // A burst the configuration left out (-1) is not written: the device derives it from
    // the rate, and no size we could write would be the one it uses.
    row.integer("Conform Burst Size", d->conform_burst);
    // Equal bursts are shown by reference to the conform column: 8000 and 8000 give the symbol,
    // 8000 and 16000 give the number 16000. The -1 test keeps two missing bursts from counting as
    // equal, which would refer to a size that was not written.
    if (d->excess_burst == d->conform_burst && d->conform_burst != -1) row.symbol("Excess Burst Size", "Conform Burst Size");
    else row.integer("Excess Burst Size", d->excess_burst);
    // The actions form a table nested in this rule's row, so they are written through its handle
    // while the row is held.
    policer_actions(d, row.handle());
}

} // namespace

/* "IP QoS Parameters.Policer Profiles" */
void rtr_attrs_config_qos_policer_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    // Tables nest three deep: a row per policer, in it a "Policer Details" row per rule, and in
    // that the "Action Configuration" rows. Each level is filled through the handle of the row
    // above it, so the parent row has to exist first.
    rtr_attrs_rows_fill<const RtrT_QoS_Policer>(table_h, qos->policers, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
        row.text("Name", p->name);
        rtr_attrs_sub_table_fill<const RtrT_QoS_Policer_Details>(row.handle(), "Policer Details", p->details, rtr_bad_row::skip,
                                                                 policer_detail_row);
    });
}

/* "IP QoS Parameters.Traffic Shaping Profiles" */
void rtr_attrs_config_qos_traffic_shaping_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Traffic_Shaper>(
        table_h, qos->traffic_shapers, rtr_bad_row::skip, [](const auto *s, rtr_row &row) {
            row.text("Name", s->name).integer("Match Access Control List", s->acl_number);
            // Mode and bandwidth type are each compared with both known values, and anything else
            // gives a null symbol. FECN below is a plain flag, so it is always either "Enabled" or
            // "Disabled".
            row.symbol("Mode", s->mode == RTR_QOS_SHAPE_AVERAGE ? "Average"
                               : s->mode == RTR_QOS_SHAPE_PEAK  ? "Peak"
                                                                : nullptr)
                .symbol("Bandwidth Type", s->bandwidth_type == RTR_QOS_BANDWIDTH_ABSOLUTE   ? "Absolute"
                                          : s->bandwidth_type == RTR_QOS_BANDWIDTH_RELATIVE ? "Relative"
                                                                                            : nullptr);
            // The rate is converted because this column is written as a real number, while the
            // bursts, buffer and BECN rate go out as integers.
            row.real_always("Committed Information Rate", static_cast<double>(s->committed_rate))
                .integer("Committed Burst Size", s->committed_burst)
                .integer("Excess Burst Size", s->excess_burst)
                .integer("Maximum Buffer", s->max_buffer)
                .integer("BECN Adaptive Rate", s->becn_rate)
                .symbol("FECN Adaptive", s->fecn_adaptive ? "Enabled" : "Disabled");
        });
}
