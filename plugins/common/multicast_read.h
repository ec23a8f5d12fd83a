/* The small readers the IOS and JunOS multicast statement readers share: abbreviated keywords,
 * bounded numbers, addresses, group prefixes, groups and MSDP peers by name. Internal to multicast_ios.cpp and
 * multicast_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MULTICAST_READ_H
#define PELLARIN_PLUGINS_COMMON_MULTICAST_READ_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"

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

inline std::string str(std::string_view s) { return std::string(text::unquote(s)); }

/* A group prefix as written: "239.1.0.0/16"; also "239.1.1.1" (a host group). */
inline bool group_prefix(std::string_view s) {
    Address a;
    uint32_t v = 0;
    return text::parse_prefix(s, a) || parse_ipv4(s, v);
}

/* Adds a group (merging the sources of a repeated group) to `groups`. */
inline void igmp_group_add(std::vector<McIgmpGroup> &groups, McIgmpGroup g) {
    for (McIgmpGroup &e : groups)
        if (e.group == g.group) {
            for (uint32_t s : g.sources) e.sources.push_back(s);
            return;
        }
    groups.push_back(std::move(g));
}

/* The MSDP peer named at w[i]; error when it is missing. */
inline McMsdpPeer *msdp_peer(McConfig &mc, Words w, std::size_t i) {
    if (i >= w.size() || w[i].empty()) return nullptr;
    for (McMsdpPeer &p : mc.msdp_peers)
        if (p.name == w[i]) return &p;
    mc.msdp_peers.emplace_back();
    mc.msdp_peers.back().name.assign(w[i]);
    return &mc.msdp_peers.back();
}

} // namespace rtrcfg::mcread

#endif
