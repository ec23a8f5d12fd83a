// "DWRR Profiles", "MDRR Profiles", "Table Maps", "Forwarding Class Configuration" and
// "Next Hop Map Configuration" of "IP QoS Parameters".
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

void dwrr_drop_profile_maps(const RtrT_QoS_DWRR_Profile *p, EtsT_Obj_Handle profile_row) noexcept {
    rtr_handle_guard maps;
    Ets_Obj_Attr_Get(profile_row, "Dropping Profile Map", maps.out());
    int32_t n = prg_list_size(p->drop_profile_maps);
    if (n == 0) return;
    Ets_Obj_Attr_Set(maps.get(), "count", n);
    static constexpr const char *loss[] = {"Any", "Low", "High"};
    static constexpr const char *proto[] = {"Any", "TCP", "Non-TCP"};
    for (int32_t j = 0; j < n; ++j) {
        const auto *m = rtr_list_at<RtrT_QoS_DWRR_Profile_Drop_Profile_Map>(p->drop_profile_maps, j);
        rtr_row row(maps.get(), j);
        row.text("Dropping Profile", m->drop_profile ? m->drop_profile->name : nullptr)
            .symbol("Match Loss Priority", m->loss_priority >= 0 && m->loss_priority <= 2 ? loss[m->loss_priority] : nullptr)
            .symbol("Match Protocol", m->protocol >= 0 && m->protocol <= 2 ? proto[m->protocol] : nullptr);
    }
    Ets_Obj_Attr_Set(profile_row, "Dropping Profile Map", maps.get());
}

void table_map_mapping(const RtrT_QoS_Table_Map *map, EtsT_Obj_Handle map_row) noexcept {
    rtr_handle_guard info;
    Ets_Obj_Attr_Get(map_row, "Map Info", info.out());
    int32_t n = prg_list_size(map->mappings);
    if (n == 0) return;
    Ets_Obj_Attr_Set(info.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *m = rtr_list_at<RtrT_QoS_Table_Map_Mapping>(map->mappings, j);
        rtr_row row(info.get(), j);
        row.integer_always("Original Value", m->original_value).integer_always("New Value", m->new_value);
    }
    Ets_Obj_Attr_Set(map_row, "Map Info", info.get());
}

void next_hops(const RtrT_QoS_Forwarding_Class *fc, EtsT_Obj_Handle hops_h) noexcept {
    int32_t n = prg_list_size(fc->next_hops);
    if (n == 0) return;
    Ets_Obj_Attr_Set(hops_h, "count", n);
    for (int32_t k = 0; k < n; ++k) {
        const auto *hop = rtr_list_at<RtrT_QoS_Next_Hop>(fc->next_hops, k);
        rtr_row row(hops_h, k);
        row.symbol("Type", hop->type != 0 ? "LSP Next Hop" : "Next Hop").text("Value", hop->value);
    }
}

void next_hop_map_forwarding_classes(const RtrT_QoS_Next_Hop_Map *map, EtsT_Obj_Handle specs_h) noexcept {
    int32_t n = prg_list_size(map->forwarding_classes);
    if (n == 0) return;
    if (Ets_Obj_Attr_Set(specs_h, "count", n) == 0) return;
    for (int32_t j = 0; j < n; ++j) {
        const auto *fc = rtr_list_at<RtrT_QoS_Forwarding_Class>(map->forwarding_classes, j);
        rtr_row row(specs_h, j);
        row.text("Forwarding Class", fc->name);
        rtr_handle_guard hops;
        Ets_Obj_Attr_Get(row.handle(), "Next Hops", hops.out());
        next_hops(fc, hops.get());
        Ets_Obj_Attr_Set(row.handle(), "Next Hops", hops.get());
    }
}

} // namespace

/* "IP QoS Parameters.DWRR Profiles" */
void rtr_attrs_config_qos_dwrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    int32_t n = prg_list_size(qos->dwrr_profiles);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_DWRR_Profile>(qos->dwrr_profiles, i);
        rtr_row row(table_h, i);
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
    }
}

/* "IP QoS Parameters.MDRR Profiles" */
void rtr_attrs_config_qos_mdrr_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    int32_t n = prg_list_size(qos->mdrr_profiles);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *p = rtr_list_at<RtrT_QoS_MDRR_Profile>(qos->mdrr_profiles, i);
        rtr_row row(table_h, i);
        row.text("Name", p->name).symbol("Bandwidth Type", bandwidth_type(p->bandwidth_type));
        /* A remaining percentage has its value too ("bandwidth remaining percent 40"); unlike a
         * DWRR remainder, an MDRR profile's value is -1 until something sets it. */
        if (p->bandwidth_type == RTR_QOS_BANDWIDTH_ABSOLUTE || p->bandwidth_type == RTR_QOS_BANDWIDTH_RELATIVE)
            row.integer_always("Bandwidth Value", p->bandwidth_value);
        else if (p->bandwidth_type == RTR_QOS_BANDWIDTH_REMAINING) row.integer("Bandwidth Value", p->bandwidth_value);
        row.symbol("Priority", p->priority == 1 ? "Enabled" : "Disabled").integer("Queue Limit", p->queue_limit);
    }
}

/* "IP QoS Parameters.Table Maps": always counted, 0 included. */
void rtr_attrs_config_qos_table_maps(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    int32_t n = prg_list_size(qos->table_maps);
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *m = rtr_list_at<RtrT_QoS_Table_Map>(qos->table_maps, i);
        rtr_row row(table_h, i);
        row.text("Name", m->name);
        if (m->default_mapping == -2) row.symbol("Default Mapping", "Copy");
        else if (m->default_mapping == -1) row.symbol("Default Mapping", "Ignore");
        else row.integer_always("Default Mapping", m->default_mapping);
        table_map_mapping(m, row.handle());
    }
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
    int32_t n = prg_list_size(qos->next_hop_maps);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *map = rtr_list_at<RtrT_QoS_Next_Hop_Map>(qos->next_hop_maps, i);
        rtr_row row(table_h, i);
        row.text("Map Name", map->name);
        rtr_handle_guard specs;
        Ets_Obj_Attr_Get(row.handle(), "Specifications", specs.out());
        next_hop_map_forwarding_classes(map, specs.get());
        Ets_Obj_Attr_Set(row.handle(), "Specifications", specs.get());
    }
}
