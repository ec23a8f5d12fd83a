// "RED/WRED Profiles", "Dropping Profiles" and the three tables of "WFQ/DWFQ Profiles" under
// "IP QoS Parameters".
#include <iterator>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_profiles.h"

namespace {

constexpr int32_t kListTextLength = 256;

/* A number written only when greater than 0. */
void positive(rtr_row &row, const char *column, int32_t v) noexcept {
    if (v > 0) row.integer_always(column, v);
}

void wred_params(const RtrT_QoS_WRED_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    int32_t n = prg_list_size(p->params);
    if (n == 0) return;
    rtr_handle_guard thresholds;
    Ets_Obj_Attr_Get(profile_row, "Threshold", thresholds.out());
    Ets_Obj_Attr_Set(thresholds.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *t = rtr_list_at<RtrT_QoS_WRED_Params>(p->params, j);
        rtr_row row(thresholds.get(), j);
        row.number_text("Match Value", t->value);
        positive(row, "Minimum Threshold", t->min_threshold);
        positive(row, "Maximum Threshold", t->max_threshold);
        positive(row, "Mark Probability Denominator", t->mark_probability_denominator);
    }
    Ets_Obj_Attr_Set(profile_row, "Threshold", thresholds.get());
}

void wred_flow_based(const RtrT_QoS_WRED_Flow_Based_Params *f, EtsT_Obj_Handle profile_row) noexcept {
    rtr_handle_guard flow;
    Ets_Obj_Attr_Get(profile_row, "Flow Based", flow.out());
    rtr_row row(flow.get(), 0);
    row.symbol("Status", "Enabled")
        .integer_always("Average Depth", f->average_depth)
        .integer_always("Maximum Flows", f->max_flows);
    Ets_Obj_Attr_Set(profile_row, "Flow Based", flow.get());
}

/* An integer list as text; the empty text for an empty list. */
void int_list_text(const PrgT_List *list, char (&buf)[kListTextLength]) noexcept {
    buf[0] = '\0';
    rtr_attrs_string_from_integers_prepare(list, buf, kListTextLength);
}

void drop_profile_configuration(const RtrT_QoS_Drop_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_handle_guard config;
    Ets_Obj_Attr_Get(profile_row, "Configuration", config.out());
    if (p->mode == RTR_QOS_DROP_MODE_SEGMENTED) {
        int32_t n = prg_list_size(p->values);
        Ets_Obj_Attr_Set(config.get(), "count", n);
        for (int32_t j = 0; j < n; ++j) {
            const auto *pt = rtr_list_at<RtrT_QoS_Drop_Profile_Value_Discrete>(p->values, j);
            rtr_row row(config.get(), j);
            row.number_text("Queue Fill Level Range", pt->fill_level).number_text("Drop Probability Range", pt->drop_probability);
        }
    } else if (p->mode == RTR_QOS_DROP_MODE_INTERPOLATED) {
        Ets_Obj_Attr_Set(config.get(), "count", 1);
        char fill[kListTextLength], prob[kListTextLength];
        int_list_text(p->values, fill);
        int_list_text(p->probabilities, prob);
        rtr_row row(config.get(), 0);
        row.text("Queue Fill Level Range", fill).text("Drop Probability Range", prob);
    }
    Ets_Obj_Attr_Set(profile_row, "Configuration", config.get());
}

void dwfq_group_properties(const RtrT_QoS_DWFQ_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_handle_guard classes;
    Ets_Obj_Attr_Get(profile_row, "Class Configuration", classes.out());
    int32_t n = prg_list_size(p->groups);
    if (n == 0) return;
    Ets_Obj_Attr_Set(classes.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *g = rtr_list_at<RtrT_QoS_DWFQ_Profile_Group_Properties>(p->groups, j);
        rtr_row row(classes.get(), j);
        row.number_text("Match Value", g->group_number)
            .integer_always("Relative Bandwidth", g->relative_bandwidth)
            .integer_always("Queue Limit", g->queue_limit);
    }
    Ets_Obj_Attr_Set(profile_row, "Class Configuration", classes.get());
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
    int32_t n = prg_list_size(qos->wred_profiles);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_WRED_Profile>(qos->wred_profiles, i);
        rtr_row row(table_h, i);
        static constexpr const char *match[] = {"Precedence", "DSCP", "Discard Class"};
        static_assert(std::size(match) == RTR_QOS_WRED_MATCH_LAST + 1, "one symbol per WRED match");
        row.text("Name", p->name)
            .symbol("Match Property",
                    p->match_type >= 0 && p->match_type <= RTR_QOS_WRED_MATCH_LAST ? match[p->match_type] : nullptr);
        wred_params(p, row.handle());
        positive(row, "Exponential Weighting Constant", p->exponential_weight);
        if (p->flow_based) wred_flow_based(p->flow_based, row.handle());
    }
}

/* "IP QoS Parameters.Dropping Profiles" */
void rtr_attrs_config_qos_drop_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    int32_t n = prg_list_size(qos->drop_profiles);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_Drop_Profile>(qos->drop_profiles, i);
        rtr_row row(table_h, i);
        row.text("Name", p->name)
            .symbol("Mode", p->mode == RTR_QOS_DROP_MODE_SEGMENTED      ? "Segmented"
                            : p->mode == RTR_QOS_DROP_MODE_INTERPOLATED ? "Interpolated"
                                                                        : nullptr);
        drop_profile_configuration(p, row.handle());
    }
}

/* "IP QoS Parameters.WFQ/DWFQ Profiles.Flow-based WFQ/DWFQ Profiles": the flow-based WFQ
 * profiles, then the flow-based DWFQ profiles. */
void rtr_attrs_config_qos_flow_based_wfq_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    int32_t n = prg_list_size(qos->flow_based_wfq_profiles);
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_Flow_Based_WFQ_Profile>(qos->flow_based_wfq_profiles, i);
        rtr_row row(table_h, i);
        row.text("Name", p->name).integer_always("Individual Queue Limit", p->individual_limit);
        if (p->dynamic_queues >= 16 && p->dynamic_queues <= 4096) row.integer_always("Dynamic Queues", p->dynamic_queues);
        row.integer_always("Reservable Queues", p->reservable_queues);
    }
    for (int32_t i = 0; i < prg_list_size(qos->dwfq_profiles); ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles, i);
        if (p->type != RTR_QOS_DWFQ_FLOW_BASED) continue;
        rtr_row row(rtr_attrs_row_append(table_h));
        row.text("Name", p->name)
            .integer("Individual Queue Limit", p->individual_limit)
            .integer("Aggregate Queue Limit", p->aggregate_limit);
    }
}

/* "IP QoS Parameters.WFQ/DWFQ Profiles.Class-based DWFQ Profiles" */
void rtr_attrs_config_qos_class_based_dwfq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    Ets_Obj_Attr_Set(table_h, "count", 0);
    for (int32_t i = 0; i < prg_list_size(qos->dwfq_profiles); ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles, i);
        if (p->type != RTR_QOS_DWFQ_QOS_GROUP && p->type != RTR_QOS_DWFQ_TOS) continue;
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
    int32_t n = prg_list_size(qos->class_based_wfq_profiles);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_Class_Based_WFQ_Profile>(qos->class_based_wfq_profiles, i);
        rtr_row row(table_h, i);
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
    }
}
