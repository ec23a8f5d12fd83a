/* The small readers the IOS and JunOS interface-protocol readers share: the IS-IS level
 * statements of an interface named in a routing process. Internal to protocol_ios.cpp and
 * protocol_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_PROTOCOL_READ_H
#define PELLARIN_PLUGINS_COMMON_PROTOCOL_READ_H

#include <optional>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/protocol_ir.h"
#include "common/text/config_text.h"
#include "common/text/line_ledger.h"

namespace rtrcfg::protoread {

using text::iequals;
using text::parse_int32;
using text::parse_whole_seconds;
using text::Words;

using text::word;

/* A number or whole seconds read into a value that may be left out: set when the word reads. */
inline bool parse_int32(std::string_view s, int32_t min, int32_t max, std::optional<int32_t> &out) {
    int32_t v = 0;
    if (!text::parse_int32(s, min, max, v)) return false;
    out = v;
    return true;
}
inline bool parse_whole_seconds(std::string_view s, std::optional<double> &out) {
    double d = 0.0;
    if (!text::parse_whole_seconds(s, d)) return false;
    out = d;
    return true;
}

inline IntfProtocol entry(IntfProtoKind kind, IntfProtoDetail detail = {}) { return intf_protocol(kind, std::move(detail)); }

/* An IS-IS value of an interface named in a routing process: "point-to-point", "level 1|2
 * metric|priority|te-metric|hello-interval N", "level 1|2 passive". "disable" marks an OSPF
 * interface that does not run the protocol. False, nothing stored, for any other statement. */
inline bool process_interface_isis(std::vector<IntfProtocol> &out, std::string_view key, Words w) {
    int32_t level = 0, m = 0;
    if (key == "disable" && w.empty()) {
        store_back(out, entry(IntfProtoKind::disable));
    } else if (key == "point-to-point" && w.empty()) {
        IsisValue v;
        v.value = IntfProtoValue::point_to_point;
        store_back(out, entry(IntfProtoKind::isis, v));
    } else if (key == "level" && parse_int32(word(w, 0), 1, 2, level)) {
        IsisLevelValue v;
        v.level = level;
        const std::string_view what = word(w, 1);
        if (what == "metric" && parse_int32(word(w, 2), 0, 16777215, m)) v.value = IntfProtoValue::metric;
        else if (what == "priority" && parse_int32(word(w, 2), 0, 127, m)) v.value = IntfProtoValue::priority;
        else if (what == "te-metric" && parse_int32(word(w, 2), 0, 16777215, m)) v.value = IntfProtoValue::te_metric;
        else if (what == "hello-interval" && parse_int32(word(w, 2), 1, 20000, m)) v.value = IntfProtoValue::hello_interval;
        else if (what == "passive" && w.size() == 2) v.value = IntfProtoValue::passive;
        else return false;
        if (w.size() > (v.value == IntfProtoValue::passive ? 2u : 3u)) return false;
        v.setting = m;
        store_back(out, entry(IntfProtoKind::isis_level, v));
    } else {
        return false;
    }
    return true;
}

} // namespace rtrcfg::protoread

#endif
