/* The columns the interface-protocol reader tests compare across forms: an entry's value, group
 * value, group (HSRP/VRRP group, EIGRP AS, IS-IS level), its number and second number, its
 * seconds, its levels and its text, each taken from the named field of the entry's form that
 * holds it; -1 (-1.0) where the form holds none, or leaves it out. */
#ifndef PELLARIN_TESTS_SUPPORT_INTF_PROTOCOL_COLUMNS_H
#define PELLARIN_TESTS_SUPPORT_INTF_PROTOCOL_COLUMNS_H

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "common/ir/protocol_ir.h"

namespace testsupport {

// Flattens the differently shaped details of an interface-protocol entry into one struct, so that
// a test can check any form by the same members. The conversion starts from the defaults, visits
// the variant in the entry and overwrites just the members its form supplies; a group statement is
// handed on to a second switch over its own value. A member left alone keeps its default, which is
// -1 for the numbers and seconds but 0 for the group, true for both levels and empty for the text.
struct ProtoColumns {
    rtrcfg::IntfProtoValue value = rtrcfg::IntfProtoValue::none;
    rtrcfg::GroupValue group_value = rtrcfg::GroupValue::touch;
    int32_t group = 0;
    int32_t number = -1, number_2 = -1;
    double seconds = -1.0;
    bool level_1 = true, level_2 = true;
    std::string text;
};

// An optional that holds -1 reads the same as an empty one, while a stored 0 stays distinct from
// both.
inline int32_t or_none(const std::optional<int32_t> &v) { return v.value_or(-1); }
inline double or_none(const std::optional<double> &v) { return v.value_or(-1.0); }

// Leaves `c.value` at none: a group statement is told apart by `group_value`.
inline void group_columns(const rtrcfg::GroupStatement &g, ProtoColumns &c) {
    using rtrcfg::GroupValue;
    c.group_value = g.value;
    c.group = g.group;
    // Copied before the switch, so a decrement shows whatever the statement's value is.
    c.number_2 = or_none(g.decrement);
    switch (g.value) {
    case GroupValue::priority:
    case GroupValue::alt_priority:
        c.number = g.priority;
        break;
    case GroupValue::track_object:
        c.number = g.object;
        break;
    case GroupValue::track_interface:
        c.text = g.interface;
        break;
    case GroupValue::preempt:
    case GroupValue::alt_preempt:
        // A preempt without a delay gives -1.0, one with a delay of 0 gives 0.
        c.seconds = or_none(g.delay);
        break;
    case GroupValue::timers:
        c.seconds = g.hello;
        break;
    case GroupValue::advertise:
        c.seconds = g.advertise;
        break;
    case GroupValue::name:
    case GroupValue::mac_address:
        c.text = g.name;
        break;
    case GroupValue::address:
        c.text = g.address_text;
        break;
    default:
        c.text = g.text;
        break;
    }
}

// The branches must be `if constexpr`, since each names fields that other forms need not have. The
// chain has no final else, so a form it does not list still compiles and returns all defaults.
inline ProtoColumns columns(const rtrcfg::IntfProtocol &e) {
    ProtoColumns c;
    std::visit(
        [&c](const auto &d) {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, rtrcfg::OspfMembership>) {
                c.text = d.process;
            } else if constexpr (std::is_same_v<T, rtrcfg::ProcessMembership>) {
                c.text = d.tag;
            } else if constexpr (std::is_same_v<T, rtrcfg::OspfValue>) {
                c.value = d.value;
                // For a network type the number is the enumerator's integer and `setting` is
                // ignored; for other values a setting of 10 gives 10 and an empty one -1.
                c.number = d.value == rtrcfg::IntfProtoValue::network_type ? static_cast<int32_t>(d.network) : or_none(d.setting);
                c.seconds = or_none(d.seconds);
            } else if constexpr (std::is_same_v<T, rtrcfg::EigrpValue>) {
                c.value = d.value;
                c.group = d.as;
                c.number = or_none(d.percent);
                c.seconds = or_none(d.seconds);
                c.text = d.key_chain;
            } else if constexpr (std::is_same_v<T, rtrcfg::IsisValue>) {
                c.value = d.value;
                c.number = d.value == rtrcfg::IntfProtoValue::circuit_type ? static_cast<int32_t>(d.circuit) : or_none(d.setting);
                c.seconds = or_none(d.seconds);
                c.level_1 = d.levels.level_1;
                c.level_2 = d.levels.level_2;
                c.text = d.password;
            } else if constexpr (std::is_same_v<T, rtrcfg::IsisLevelValue>) {
                c.value = d.value;
                // The level goes to `group`, so `level_1` and `level_2` both stay true here.
                c.group = d.level;
                c.number = or_none(d.setting);
                c.text = d.password;
            } else if constexpr (std::is_same_v<T, rtrcfg::IpService>) {
                c.value = d.service;
            } else if constexpr (std::is_same_v<T, rtrcfg::SummaryAddress>) {
                // Entries that differ in anything but AS and distance give equal columns.
                c.group = d.as;
                c.number = or_none(d.distance);
            } else if constexpr (std::is_same_v<T, rtrcfg::RipVersion>) {
                c.number = d.versions;
            } else if constexpr (std::is_same_v<T, rtrcfg::HsrpMacRefresh>) {
                c.seconds = d.seconds;
            } else if constexpr (std::is_same_v<T, rtrcfg::GroupStatement>) {
                group_columns(d, c);
            }
        },
        e.detail);
    return c;
}

} // namespace testsupport

#endif
