/* "RED/WRED Profiles", "Dropping Profiles" and the three tables of "WFQ/DWFQ Profiles" under
 * "IP QoS Parameters". */
#include <iterator>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_profiles.h"

namespace {

constexpr int32_t kListTextLength = 256;

/* "Threshold" of a WRED profile row: one row per match value. */
void wred_params(const RtrT_QoS_WRED_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_WRED_Params>(
        profile_row, "Threshold", p->params, rtr_bad_row::skip, [](const RtrT_QoS_WRED_Params *t, rtr_row &row) {
            /* A threshold is written only when greater than 0. */
            row.number_text("Match Value", t->value)
                .integer_in("Minimum Threshold", t->min_threshold, 1)
                .integer_in("Maximum Threshold", t->max_threshold, 1)
                .integer_in("Mark Probability Denominator", t->mark_probability_denominator, 1);
        });
}

/* "Flow Based" row 0 of a WRED profile row. The depth factor and the flow count are written
 * when set (1 or more): a record made with neither holds 0, which no statement gives. */
void wred_flow_based(const RtrT_QoS_WRED_Flow_Based_Params *f, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_compound_row(profile_row, "Flow Based", [f](rtr_row &row) {
        row.symbol("Status", "Enabled")
            .integer_in("Average Depth", f->average_depth, 1)
            .integer_in("Maximum Flows", f->max_flows, 1);
    });
}

/* An integer list as text; the empty text for an empty list. */
void int_list_text(const PrgT_List *list, char (&buf)[kListTextLength]) noexcept {
    buf[0] = '\0';
    rtr_attrs_string_from_integers_prepare(list, buf, kListTextLength);
}

/* "Configuration" of a dropping profile row, set back in every mode: a row per point of a
 * segmented profile, or one row of the two value lists of an interpolated one. */
void drop_profile_configuration(const RtrT_QoS_Drop_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_compound config(profile_row, "Configuration");
    if (!config.ok()) return;
    if (p->mode == RTR_QOS_DROP_MODE_SEGMENTED) {
        if (prg_list_size(p->values) == 0) config.count(0);
        rtr_attrs_rows_fill<const RtrT_QoS_Drop_Profile_Value_Discrete>(
            config.table(), p->values, rtr_bad_row::skip, [](const auto *pt, rtr_row &row) {
                row.number_text("Queue Fill Level Range", pt->fill_level)
                    .number_text("Drop Probability Range", pt->drop_probability);
            });
    } else if (p->mode == RTR_QOS_DROP_MODE_INTERPOLATED) {
        config.count(1);
        char fill[kListTextLength], prob[kListTextLength];
        int_list_text(p->values, fill);
        int_list_text(p->probabilities, prob);
        rtr_row(config.row(0)).text("Queue Fill Level Range", fill).text("Drop Probability Range", prob);
    }
}

/* "Class Configuration" of a class-based DWFQ profile row: one row per group. */
void dwfq_group_properties(const RtrT_QoS_DWFQ_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_DWFQ_Profile_Group_Properties>(
        profile_row, "Class Configuration", p->groups, rtr_bad_row::skip, [](const auto *g, rtr_row &row) {
            row.number_text("Match Value", g->group_number)
                .integer_always("Relative Bandwidth", g->relative_bandwidth)
                .integer_always("Queue Limit", g->queue_limit);
        });
}

const char *wfq_bandwidth_type(int32_t t) noexcept {
    switch (t) {
    case RTR_QOS_WFQ_BANDWIDTH_ABSOLUTE:
    case RTR_QOS_WFQ_BANDWIDTH_PRIORITY_ABSOLUTE:
        return "Absolute";
    case RTR_QOS_WFQ_BANDWIDTH_RELATIVE:
    case RTR_QOS_WFQ_BANDWIDTH_PRIORITY_RELATIVE:
        return "Relative";
    case RTR_QOS_WFQ_BANDWIDTH_REMAINING_PERCENT:
        return "Remaining Percentage";
    default:
        return nullptr;
    }
}

} // namespace

/* "IP QoS Parameters.RED/WRED Profiles" */
void rtr_attrs_config_qos_wred_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_WRED_Profile>(
        table_h, qos->wred_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            static constexpr const char *match[] = {"Precedence", "DSCP", "Discard Class"};
            static_assert(std::size(match) == RTR_QOS_WRED_MATCH_LAST + 1, "one symbol per WRED match");
            row.text("Name", p->name)
                .symbol("Match Property",
                        p->match_type >= 0 && p->match_type <= RTR_QOS_WRED_MATCH_LAST ? match[p->match_type] : nullptr);
            wred_params(p, row.handle());
            row.integer_in("Exponential Weighting Constant", p->exponential_weight, 1);
            if (p->flow_based) wred_flow_based(p->flow_based, row.handle());
        });
}

/* "IP QoS Parameters.Dropping Profiles" */
void rtr_attrs_config_qos_drop_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Drop_Profile>(
        table_h, qos->drop_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            row.text("Name", p->name)
                .symbol("Mode", p->mode == RTR_QOS_DROP_MODE_SEGMENTED      ? "Segmented"
                                : p->mode == RTR_QOS_DROP_MODE_INTERPOLATED ? "Interpolated"
                                                                            : nullptr);
            drop_profile_configuration(p, row.handle());
        });
}

/* "IP QoS Parameters.WFQ/DWFQ Profiles.Flow-based WFQ/DWFQ Profiles": the flow-based WFQ
 * profiles, then the flow-based DWFQ profiles. */
void rtr_attrs_config_qos_flow_based_wfq_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    if (prg_list_size(qos->flow_based_wfq_profiles) == 0) rtr_attrs_rows_reset(table_h);
    rtr_attrs_rows_fill<const RtrT_QoS_Flow_Based_WFQ_Profile>(
        table_h, qos->flow_based_wfq_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            row.text("Name", p->name)
                .integer_always("Individual Queue Limit", p->individual_limit)
                .integer_in("Dynamic Queues", p->dynamic_queues, 16, 4096)
                .integer_always("Reservable Queues", p->reservable_queues);
        });
    for (const RtrT_QoS_DWFQ_Profile *p : rtr_list_of<const RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles)) {
        if (!p || p->type != RTR_QOS_DWFQ_FLOW_BASED) continue;
        rtr_row row(rtr_attrs_row_append(table_h));
        row.text("Name", p->name)
            .integer("Individual Queue Limit", p->individual_limit)
            .integer("Aggregate Queue Limit", p->aggregate_limit);
    }
}

/* "IP QoS Parameters.WFQ/DWFQ Profiles.Class-based DWFQ Profiles" */
void rtr_attrs_config_qos_class_based_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_reset(table_h);
    for (const RtrT_QoS_DWFQ_Profile *p : rtr_list_of<const RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles)) {
        if (!p || (p->type != RTR_QOS_DWFQ_QOS_GROUP && p->type != RTR_QOS_DWFQ_TOS)) continue;
        rtr_row row(rtr_attrs_row_append(table_h));
        /* A limit the profile does not set (-1) is left to the model. */
        row.text("Name", p->name)
            .integer("Aggregate Queue Limit", p->aggregate_limit)
            .integer("Individual Queue Limit", p->individual_limit)
            .symbol("Match Property", p->type == RTR_QOS_DWFQ_QOS_GROUP ? "QoS Group" : "ToS");
        dwfq_group_properties(p, row.handle());
    }
}

/* "IP QoS Parameters.WFQ/DWFQ Profiles.Class-based WFQ Profiles" */
void rtr_attrs_config_qos_class_based_wfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Class_Based_WFQ_Profile>(
        table_h, qos->class_based_wfq_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            row.text("Name", p->name).symbol("Bandwidth Type", wfq_bandwidth_type(p->bandwidth_type));
            if (p->bandwidth_type == RTR_QOS_WFQ_BANDWIDTH_PRIORITY_ABSOLUTE ||
                p->bandwidth_type == RTR_QOS_WFQ_BANDWIDTH_PRIORITY_RELATIVE)
                row.symbol("Priority", "Enabled");
            if (p->bandwidth_value != -1) {
                if (p->bandwidth_value >= 1) row.integer_always("Bandwidth Value", p->bandwidth_value);
                else row.symbol("Bandwidth Value", "Not Used");
            }
            row.integer("Queue Limit", p->queue_limit)
                .integer("Burst Size", p->burst_size)
                .integer("Default Class Dynamic Queues", p->default_dynamic_queues);
            if (p->priority) row.symbol("Priority", "Enabled");
        });
}
