/* "DWRR Profiles", "MDRR Profiles", "Table Maps", "Forwarding Class Configuration" and
 * "Next Hop Map Configuration" of "IP QoS Parameters". */
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_schedulers.h"

namespace {

const char *bandwidth_type(int32_t t) noexcept {
    switch (t) {
    case RTR_QOS_BANDWIDTH_ABSOLUTE:
        return "Absolute";
    case RTR_QOS_BANDWIDTH_RELATIVE:
        return "Relative";
    case RTR_QOS_BANDWIDTH_REMAINING:
        return "Remaining Percentage";
    default:
        return nullptr;
    }
}

const char *dwrr_priority(int32_t p) noexcept {
    switch (p) {
    case 0:
        return "Low";
    case 1:
        return "High";
    case 2:
        return "Strict High";
    default:
        return nullptr;
    }
}

/* "Dropping Profile Map" of a DWRR profile row: one row per map. */
void dwrr_drop_profile_maps(const RtrT_QoS_DWRR_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_DWRR_Profile_Drop_Profile_Map>(
        profile_row, "Dropping Profile Map", p->drop_profile_maps, rtr_bad_row::skip, [](const auto *m, rtr_row &row) {
            static constexpr const char *loss[] = {"Any", "Low", "High"};
            static constexpr const char *proto[] = {"Any", "TCP", "Non-TCP"};
            row.text("Dropping Profile", m->drop_profile ? m->drop_profile->name : nullptr)
                .symbol_of("Match Loss Priority", m->loss_priority, 0, loss)
                .symbol_of("Match Protocol", m->protocol, 0, proto);
        });
}

/* "Map Info" of a table map row: one row per mapping. */
void table_map_mapping(const RtrT_QoS_Table_Map *map, EtsT_Obj_Handle map_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_Table_Map_Mapping>(
        map_row, "Map Info", map->mappings, rtr_bad_row::skip, [](const auto *m, rtr_row &row) {
            row.integer_always("Original Value", m->original_value).integer_always("New Value", m->new_value);
        });
}

/* A "Specifications" row: the forwarding class and its "Next Hops" rows. */
void forwarding_class_row(const RtrT_QoS_Forwarding_Class *fc, rtr_row &row) noexcept {
    row.text("Forwarding Class", fc->name);
    /* Set back even without next hops. */
    rtr_attrs_compound hops(row.handle(), "Next Hops");
    if (!hops.ok()) return;
    rtr_attrs_rows_fill<const RtrT_QoS_Next_Hop>(hops.table(), fc->next_hops, rtr_bad_row::skip, [](const auto *hop, rtr_row &r) {
        r.symbol("Type", hop->type != 0 ? "LSP Next Hop" : "Next Hop").text("Value", hop->value);
    });
}

} // namespace

/* "IP QoS Parameters.DWRR Profiles" */
void rtr_attrs_config_qos_dwrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_DWRR_Profile>(
        table_h, qos->dwrr_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            row.text("Name", p->name).symbol("Bandwidth Type", bandwidth_type(p->bandwidth_type));
            if (p->bandwidth_type == RTR_QOS_BANDWIDTH_ABSOLUTE || p->bandwidth_type == RTR_QOS_BANDWIDTH_RELATIVE)
                row.integer_always("Bandwidth Value", p->bandwidth_value);
            if (p->exact == 1) row.symbol("Enforce Exact Transmit Rate", "Enabled");
            switch (p->queue_limit_type) {
            case RTR_QOS_QUEUE_LIMIT_RELATIVE:
            case RTR_QOS_QUEUE_LIMIT_TEMPORAL:
                row.symbol("Queue Configuration.Queue Limit Type",
                           p->queue_limit_type == RTR_QOS_QUEUE_LIMIT_RELATIVE ? "Relative" : "Temporal Value")
                    .integer_always("Queue Configuration.Queue Limit Value", p->queue_limit_value);
                break;
            case RTR_QOS_QUEUE_LIMIT_REMAINDER:
                row.symbol("Queue Configuration.Queue Limit Type", "Relative")
                    .symbol("Queue Configuration.Queue Limit Value", "Remainder");
                break;
            default:
                break;
            }
            row.symbol("Priority", dwrr_priority(p->priority));
            dwrr_drop_profile_maps(p, row.handle());
        });
}

/* "IP QoS Parameters.MDRR Profiles" */
void rtr_attrs_config_qos_mdrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_MDRR_Profile>(
        table_h, qos->mdrr_profiles, rtr_bad_row::skip, [](const auto *p, rtr_row &row) {
            row.text("Name", p->name).symbol("Bandwidth Type", bandwidth_type(p->bandwidth_type));
            /* A remaining percentage has its value too ("bandwidth remaining percent 40"); unlike a
             * DWRR remainder, an MDRR profile's value is -1 until something sets it, and an unset
             * value is left out whatever the type. */
            if (p->bandwidth_type == RTR_QOS_BANDWIDTH_ABSOLUTE || p->bandwidth_type == RTR_QOS_BANDWIDTH_RELATIVE ||
                p->bandwidth_type == RTR_QOS_BANDWIDTH_REMAINING)
                row.integer("Bandwidth Value", p->bandwidth_value);
            row.symbol("Priority", p->priority == 1 ? "Enabled" : "Disabled").integer("Queue Limit", p->queue_limit);
        });
}

/* "IP QoS Parameters.Table Maps": always counted, 0 included. */
void rtr_attrs_config_qos_table_maps(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    if (prg_list_size(qos->table_maps) == 0) rtr_attrs_rows_reset(table_h);
    rtr_attrs_rows_fill<const RtrT_QoS_Table_Map>(table_h, qos->table_maps, rtr_bad_row::skip, [](const auto *m, rtr_row &row) {
        row.text("Name", m->name);
        if (m->default_mapping == -2) row.symbol("Default Mapping", "Copy");
        else if (m->default_mapping == -1) row.symbol("Default Mapping", "Ignore");
        else row.integer_always("Default Mapping", m->default_mapping);
        table_map_mapping(m, row.handle());
    });
}

/* "IP QoS Parameters.Forwarding Class Configuration": rows 0..3, the model's own. */
void rtr_attrs_config_qos_class_queue(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    if (!qos->class_queues) return;
    for (int32_t q = 0; q < 4; ++q) {
        rtr_row row(table_h, q);
        row.text("Forwarding Class", qos->class_queues->class_names[q]);
    }
}

/* "IP QoS Parameters.Next Hop Map Configuration" */
void rtr_attrs_config_qos_next_hop_map(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Next_Hop_Map>(
        table_h, qos->next_hop_maps, rtr_bad_row::skip, [](const auto *map, rtr_row &row) {
            row.text("Map Name", map->name);
            /* Set back even without forwarding classes. */
            rtr_attrs_compound specs(row.handle(), "Specifications");
            if (specs.ok())
                rtr_attrs_rows_fill<const RtrT_QoS_Forwarding_Class>(specs.table(), map->forwarding_classes, rtr_bad_row::skip,
                                                                     forwarding_class_row);
        });
}
