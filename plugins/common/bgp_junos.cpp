/* The JunOS statements of a BGP group or neighbour, and of the BGP settings above group level,
 * read into typed form. */
#include "common/bgp_ir.h"

#include <climits>

#include "common/config_text.h"

namespace rtrcfg {

bool bgp_junos_peer_read(std::string_view key, std::string_view args, BgpPeerStatement &out) {
    std::vector<std::string_view> w;
    text::split_words(args, w);
    const std::string_view a0 = w.empty() ? std::string_view{} : w[0];
    if (key == "family" && !a0.empty()) {
        out.kind = BgpPeerKind::junos_family;
        return bgp_family_codes(a0, w.size() > 1 ? w[1] : std::string_view{}, out.af, out.af_type);
    }
    if ((key == "export" || key == "import") && !a0.empty()) {
        /* "export [ A B ]" names several policies. */
        out.kind = BgpPeerKind::junos_policy;
        out.inbound = key == "import";
        text::list_items_append(w, 0, out.names);
        return true;
    }
    if (key == "cluster" && !a0.empty()) {
        out.kind = BgpPeerKind::cluster;
        out.name.assign(a0);
        return true;
    }
    if (key == "authentication-key" && !a0.empty()) {
        out.kind = BgpPeerKind::authentication_key;
        out.name.assign(a0);
        out.value = a0.substr(0, 3) == "$9$" ? 1 : 0;
        return true;
    }
    if (key == "multihop") {
        /* "multihop", "multihop ttl N", and the block's other options ("multihop
         * no-nexthop-change"), which keep a TTL given before. */
        out.kind = BgpPeerKind::multihop;
        if (w.size() > 1 && w[0] == "ttl") {
            out.inbound = true;
            out.bad = !text::parse_int32(w[1], 1, 255, out.value);
        }
        return true;
    }
    if (key == "hold-time" || key == "local-as") {
        out.kind = key == "hold-time" ? BgpPeerKind::hold_time : BgpPeerKind::local_as;
        out.bad = !text::parse_int32(a0, key == "hold-time" ? 0 : 1, key == "hold-time" ? 65535 : INT32_MAX, out.value);
        return true;
    }
    if (key == "shutdown" || key == "disable") {
        out.kind = BgpPeerKind::shutdown;
        return true;
    }
    /* "type", "multipath", "log-updown" and the rest: nothing the records hold */
    return false;
}

} // namespace rtrcfg
