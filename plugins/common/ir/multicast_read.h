/* The small readers the IOS and JunOS multicast statement readers share: abbreviated keywords,
 * bounded numbers, addresses, group prefixes, groups and MSDP peers by name. Internal to multicast_ios.cpp and
 * multicast_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MULTICAST_READ_H
#define PELLARIN_PLUGINS_COMMON_MULTICAST_READ_H

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg::mcread {

using text::kw;
using text::number;
using text::Words;

inline bool real_arg(std::string_view s, double &out) {
    int32_t v = 0;
    if (!number(s, 0, 2147483647, v)) return false;
    out = v;
    return true;
}

inline bool addr(std::string_view s, uint32_t &out) { return parse_ipv4(s, out); }

/* The stores of the readers: each marks the statement being read as read (line_ledger.h) when a
 * value from it reaches the configuration's values, and only then. */

/* A decimal number in [lo, hi] into `field`; false, `field` unchanged and nothing marked, on
 * anything else. */
inline bool store_number(std::string_view s, int64_t lo, int64_t hi, int32_t &field) {
    int32_t v = 0;
    if (!number(s, lo, hi, v)) return false;
    store(field, v);
    return true;
}
/* Why a number was not stored: one the device takes (up to `hi`) above 2147483647 has no place
 * in a 32-bit field and is not read; anything else is `bad`. */
inline const char *number_not_stored(std::string_view s, int64_t lo, int64_t hi, const char *bad) {
    int64_t v = 0;
    return hi > INT32_MAX && text::parse_int(s, std::max<int64_t>(lo, int64_t{INT32_MAX} + 1), hi, v)
               ? "value above 2147483647 not read: the model has no place for it"
               : bad;
}
/* A number 0..2147483647 into a real `field`, as store_number(). */
inline bool store_real(std::string_view s, double &field) {
    double v = 0.0;
    if (!real_arg(s, v)) return false;
    store(field, v);
    return true;
}
/* A text (its surrounding quotes taken off) into `field`. */
inline void store_text(std::string &field, std::string_view s) { store(field, std::string(text::unquote(s))); }

inline std::string str(std::string_view s) { return std::string(text::unquote(s)); }

/* A group prefix as written: "239.1.0.0/16"; also "239.1.1.1" (a host group). */
inline bool group_prefix(std::string_view s) {
    Address a;
    uint32_t v = 0;
    return text::parse_prefix(s, a) || parse_ipv4(s, v);
}

/* Adds a group (merging the sources of a repeated group) to `groups`, the statement read. */
inline void igmp_group_add(std::vector<McIgmpGroup> &groups, McIgmpGroup g) {
    for (McIgmpGroup &e : groups)
        if (e.group == g.group) {
            for (uint32_t s : g.sources) store_back(e.sources, s);
            ledger::stored();
            return;
        }
    store_back(groups, std::move(g));
}

/* The MSDP peer of that name (an address or host name, as written), added at the end when
 * missing. */
inline McMsdpPeer &msdp_peer_named(McConfig &mc, std::string_view name) {
    for (McMsdpPeer &p : mc.msdp_peers)
        if (p.name == name) return p;
    mc.msdp_peers.emplace_back();
    mc.msdp_peers.back().name.assign(name);
    return mc.msdp_peers.back();
}

/* The MSDP peer named at w[i]; nullptr when the word is missing. */
inline McMsdpPeer *msdp_peer(McConfig &mc, Words w, std::size_t i) {
    if (i >= w.size() || w[i].empty()) return nullptr;
    return &msdp_peer_named(mc, w[i]);
}

} // namespace rtrcfg::mcread

#endif
