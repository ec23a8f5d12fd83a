/* The small readers the IOS and JunOS interface-protocol readers share: the IS-IS level
 * statements of an interface named in a routing process. Internal to protocol_ios.cpp and
 * protocol_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_PROTOCOL_READ_H
#define PELLARIN_PLUGINS_COMMON_PROTOCOL_READ_H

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

inline IntfProtocol entry(IntfProtoKind kind) {
    IntfProtocol e;
    e.kind = kind;
    return e;
}

/* An IS-IS value of an interface named in a routing process: "point-to-point", "level 1|2
 * metric|priority|te-metric|hello-interval N", "level 1|2 passive". "disable" marks an OSPF
 * interface that does not run the protocol. False, nothing stored, for any other statement. */
inline bool process_interface_isis(std::vector<IntfProtocol> &out, std::string_view key, Words w) {
    int32_t level = 0, m = 0;
    if (key == "disable" && w.empty()) {
        store_back(out, entry(IntfProtoKind::disable));
    } else if (key == "point-to-point" && w.empty()) {
        IntfProtocol e = entry(IntfProtoKind::isis);
        e.value = IntfProtoValue::point_to_point;
        store_back(out, e);
    } else if (key == "level" && parse_int32(word(w, 0), 1, 2, level)) {
        IntfProtocol e = entry(IntfProtoKind::isis_level);
        e.group = level;
        const std::string_view what = word(w, 1);
        if (what == "metric" && parse_int32(word(w, 2), 0, 16777215, m)) e.value = IntfProtoValue::metric;
        else if (what == "priority" && parse_int32(word(w, 2), 0, 127, m)) e.value = IntfProtoValue::priority;
        else if (what == "te-metric" && parse_int32(word(w, 2), 0, 16777215, m)) e.value = IntfProtoValue::te_metric;
        else if (what == "hello-interval" && parse_int32(word(w, 2), 1, 20000, m)) e.value = IntfProtoValue::hello_interval;
        else if (what == "passive" && w.size() == 2) e.value = IntfProtoValue::passive;
        else return false;
        if (w.size() > (e.value == IntfProtoValue::passive ? 2u : 3u)) return false;
        e.number = m;
        store_back(out, e);
    } else {
        return false;
    }
    return true;
}

} // namespace rtrcfg::protoread

#endif
