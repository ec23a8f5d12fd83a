// "Traffic Policies" of "IP QoS Parameters": one row per policy, a "Configuration" row per class
// entry and a "Set Info" row per action.
#include <cstdio>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_classes.h"

namespace {

constexpr int32_t kValueBufLength = 256;
constexpr int32_t kDscpLength = 30;

enum class Value_Kind { none, text, text2, number, dscp, profile, one, loss_priority, buffered_text };

struct Set_Kind {
    const char *property;
    Value_Kind value;
};

/* Indexed by the action kind (RTR_QOS_SET_*); NONE, UNDESCRIBED and unknown kinds write nothing. */
constexpr Set_Kind set_kinds[] = {
    {nullptr, Value_Kind::none},                                /* 0 */
    {"Drop", Value_Kind::none},                                 /* 1 */
    {"Traffic Policy", Value_Kind::text},                       /* 2 */
    {"ATM CLP", Value_Kind::one},                               /* 3 */
    {"802.1Q/ISL CoS", Value_Kind::number},                     /* 4 */
    {"Discard Class", Value_Kind::number},                      /* 5 */
    {"DSCP", Value_Kind::dscp},                                 /* 6 */
    {"DSCP from CoS", Value_Kind::text},                        /* 7 */
    {"DSCP from QoS Group", Value_Kind::text},                  /* 8 */
    {"Frame Relay DE Bit", Value_Kind::none},                   /* 9 */
    {"DSCP", Value_Kind::dscp},                                 /* 10 */
    {"Precedence", Value_Kind::number},                         /* 11 */
    {"MPLS EXP Imposition", Value_Kind::number},                /* 12 */
    {"MPLS EXP Imposition from DSCP", Value_Kind::text2},       /* 13 */
    {"MPLS EXP Imposition from Precedence", Value_Kind::text2}, /* 14 */
    {"MPLS EXP Top Label", Value_Kind::number},                 /* 15 */
    {"MPLS EXP Top Label from QoS Group", Value_Kind::text2},   /* 16 */
    {"Precedence", Value_Kind::number},                         /* 17 */
    {"Precedence from CoS", Value_Kind::text},                  /* 18 */
    {"Precedence from QoS Group", Value_Kind::text},            /* 19 */
    {"QoS Group", Value_Kind::number},                          /* 20 */
    {"QoS Group from DSCP", Value_Kind::text},                  /* 21 */
    {"QoS Group from MPLS EXP", Value_Kind::text},              /* 22 */
    {"QoS Group from Precedence", Value_Kind::text},            /* 23 */
    {"Policer Profile", Value_Kind::profile},                   /* 24 */
    {"RED/WRED Profile", Value_Kind::profile},                  /* 25 */
    {"WFQ Profile (class based)", Value_Kind::profile},         /* 26 */
    {"Traffic Shaping Profile", Value_Kind::profile},           /* 27 */
    {"Forwarding Class", Value_Kind::buffered_text},            /* 28 */
    {"DWRR Profile", Value_Kind::text},                         /* 29 */
    {"MDRR Profile", Value_Kind::text},                         /* 30 */
    {"Packet Loss Priority", Value_Kind::loss_priority},        /* 31 */
    {"802.1Q/ISL CoS", Value_Kind::number},                     /* 32 */
    {nullptr, Value_Kind::none},                                /* 33 */
    {"SRP Priority", Value_Kind::text},                         /* 34 */
};
static_assert(sizeof set_kinds / sizeof set_kinds[0] == RTR_QOS_SET_LAST + 1, "one entry per action kind");

/* The name of a referenced profile: the first field of every profile record. A missing
 * reference writes no value. */
const char *profile_name(const void *profile) noexcept { return profile ? *static_cast<char *const *>(profile) : nullptr; }

void set_row(const RtrT_QoS_Traffic_Policy_Class_Set *s, rtr_row &row, char *buf) noexcept {
    if (s->type <= 0 || s->type >= static_cast<int32_t>(sizeof set_kinds / sizeof set_kinds[0])) return;
    const Set_Kind &k = set_kinds[s->type];
    if (!k.property) return;
    row.symbol("Set Property", k.property);
    switch (k.value) {
    case Value_Kind::none:
        break;
    case Value_Kind::text:
        row.text("Set Value", s->value.text);
        break;
    case Value_Kind::text2:
        row.text("Set Value", s->text2);
        break;
    case Value_Kind::number:
        row.number_text("Set Value", s->value.number);
        break;
    case Value_Kind::dscp:
        rtr_attrs_qos_dscp_string_from_value_prepare(s->value.number, buf, kDscpLength);
        row.text("Set Value", buf);
        break;
    case Value_Kind::profile:
        row.text("Set Value", profile_name(s->value.profile));
        break;
    case Value_Kind::one:
        row.text("Set Value", "1");
        break;
    case Value_Kind::loss_priority:
        row.text("Set Value", s->value.number == 2 ? "High" : s->value.number == 1 ? "Low" : nullptr);
        break;
    case Value_Kind::buffered_text:
        /* The name is cut to the buffer rather than overrunning it. */
        if (s->value.text) {
            std::snprintf(buf, kValueBufLength, "%s", s->value.text);
            row.text("Set Value", buf);
        }
        break;
    }
}

/* "Set Info" of a class entry: one row per action. */
void class_set_info(const RtrT_QoS_Traffic_Policy_Class *entry, EtsT_Obj_Handle entry_row) noexcept {
    char buf[kValueBufLength] = "";
    rtr_attrs_sub_table_fill<const RtrT_QoS_Traffic_Policy_Class_Set>(
        entry_row, "Set Info", entry->sets, rtr_bad_row::skip,
        [&buf](const RtrT_QoS_Traffic_Policy_Class_Set *s, rtr_row &row) { set_row(s, row, buf); });
}

/* "Configuration" of a policy: one row per class entry. */
void policy_classes(const RtrT_QoS_Traffic_Policy *policy, EtsT_Obj_Handle policy_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_Traffic_Policy_Class>(policy_row, "Configuration", policy->classes, rtr_bad_row::skip,
                                                                  [](const RtrT_QoS_Traffic_Policy_Class *entry, rtr_row &row) {
                                                                      row.text("Class Name", entry->class_name);
                                                                      class_set_info(entry, row.handle());
                                                                  });
}

} // namespace

/* "IP QoS Parameters.Traffic Policies" */
void rtr_attrs_config_qos_traffic_policies(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Traffic_Policy>(table_h, qos->traffic_policies, rtr_bad_row::skip,
                                                       [](const RtrT_QoS_Traffic_Policy *p, rtr_row &row) {
                                                           row.text("Policy Name", p->name).text("Description", p->description);
                                                           policy_classes(p, row.handle());
                                                       });
}
