/* The JunOS interface-protocol reader: a unit's "family inet" services and filters, its VRRP
 * groups, the NET of "family iso address", and the statements under an interface named in an OSPF
 * area or the IS-IS protocol, and the fate-sharing groups, into the typed entries of protocol_ir.h. */
#include <string>
#include <string_view>
#include <vector>

#include "common/config_ir.h"
#include "common/protocol_read.h"

namespace rtrcfg {

namespace {

using namespace protoread;

/* "vrrp-group G virtual-address V | priority P | preempt [hold-time S] | no-preempt |
 * accept-data | advertise-interval S | fast-interval MS | track interface I [priority-cost C] |
 * authentication-type simple|md5 | authentication-key K". Any other statement of a group makes
 * the group. */
void vrrp_value(std::vector<IntfProtocol> &out, Words w) {
    int32_t number = 0;
    if (!parse_int32(word(w, 0), 0, 255, number)) return;
    IntfProtocol e = entry(IntfProtoKind::vrrp);
    e.group = number;
    const std::string_view what = word(w, 1);
    int32_t v = 0;
    double d = 0.0;
    if (iequals(what, "virtual-address")) {
        /* One entry per address, in order; the group alone when none reads. */
        bool any = false;
        for (std::size_t k = 2; k < w.size(); ++k) {
            uint32_t address = 0;
            if (w[k] == "[" || w[k] == "]") continue;
            if (!parse_ipv4(w[k], address)) continue;
            IntfProtocol a = e;
            a.group_value = GroupValue::address;
            a.text.assign(w[k]);
            a.flag = true;
            out.push_back(std::move(a));
            any = true;
        }
        if (any) return;
    } else if (iequals(what, "priority") && parse_int32(word(w, 2), 0, 255, v)) {
        e.group_value = GroupValue::priority;
        e.number = v;
    } else if (iequals(what, "preempt")) {
        e.group_value = GroupValue::preempt;
        if (iequals(word(w, 2), "hold-time") && parse_whole_seconds(word(w, 3), d)) e.seconds = d;
    } else if (iequals(what, "no-preempt")) {
        e.group_value = GroupValue::no_preempt;
    } else if (iequals(what, "accept-data")) {
        e.group_value = GroupValue::accept_data;
    } else if (iequals(what, "advertise-interval") && parse_whole_seconds(word(w, 2), d) && d > 0.0) {
        e.group_value = GroupValue::advertise;
        e.seconds = d;
    } else if (iequals(what, "fast-interval") && parse_whole_seconds(word(w, 2), d) && d > 0.0) {
        e.group_value = GroupValue::advertise;
        e.seconds = d / 1000.0;
    } else if (iequals(what, "track") && iequals(word(w, 2), "interface") && !word(w, 3).empty()) {
        e.group_value = GroupValue::track_interface;
        e.name.assign(word(w, 3));
        if (iequals(word(w, 4), "priority-cost") && parse_int32(word(w, 5), 1, 254, v)) e.number_2 = v;
    } else if (iequals(what, "authentication-type")) {
        e.group_value = GroupValue::auth_type;
        e.number = iequals(word(w, 2), "md5") ? 2 : iequals(word(w, 2), "simple") ? 1 : 0;
    } else if (iequals(what, "authentication-key") && !word(w, 2).empty()) {
        const std::string_view key = text::unquote(word(w, 2));
        e.group_value = GroupValue::auth_key;
        e.text.assign(key);
        e.flag = key.substr(0, 3) == "$9$";
    }
    out.push_back(std::move(e));
}

/* A unit's IPv4 services: "family inet no-redirects", "family inet targeted-broadcast
 * [forward-only|forward-and-send-to-re]" (directed broadcasts forwarded), "family inet filter
 * input|output F" (the interface's packet filters); and "family iso address NET". */
void family_value(std::vector<IntfProtocol> &out, Words w) {
    if (word(w, 0) == "iso" && word(w, 1) == "address" && !word(w, 2).empty()) {
        IntfProtocol e = entry(IntfProtoKind::iso_address);
        e.name.assign(word(w, 2));
        out.push_back(std::move(e));
        return;
    }
    if (word(w, 0) != "inet") return;
    const std::string_view what = word(w, 1);
    if (what == "no-redirects" || what == "targeted-broadcast") {
        IntfProtocol e = entry(IntfProtoKind::ip_service);
        e.value = what == "no-redirects" ? IntfProtoValue::redirects : IntfProtoValue::directed_broadcast;
        e.flag = what != "no-redirects";
        out.push_back(e);
    } else if (what == "filter" && (word(w, 2) == "input" || word(w, 2) == "output") && !word(w, 3).empty()) {
        IntfProtocol e = entry(IntfProtoKind::access_group);
        e.name.assign(word(w, 3));
        e.flag = word(w, 2) == "output";
        out.push_back(std::move(e));
    }
}

} // namespace

void protocol_junos_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args, int32_t) {
    std::vector<std::string_view> w;
    text::split_space_tab(args, w);
    if (key == "vrrp-group") vrrp_value(out, w);
    else if (key == "family") family_value(out, w);
}

void protocol_junos_fate_sharing(std::vector<FateSharing> &out, std::string_view group, std::string_view args, int32_t line) {
    std::vector<std::string_view> w;
    text::split_space_tab(args, w);
    FateSharing f;
    f.group.assign(group);
    f.line = line;
    uint32_t address = 0;
    if (word(w, 0) == "cost") {
        f.kind = FateSharing::Kind::cost;
        if (!parse_int32(word(w, 1), 1, 65535, f.cost)) f.problem = "unreadable fate-sharing cost";
    } else if (word(w, 0) == "from") {
        f.kind = FateSharing::Kind::range;
        f.from.assign(word(w, 1));
        if (word(w, 2) == "to") f.to.assign(word(w, 3));
        if (!parse_ipv4(f.from, address) || (!f.to.empty() && !parse_ipv4(f.to, address)))
            f.problem = "unreadable fate-sharing address";
    }
    out.push_back(std::move(f));
}

bool protocol_junos_process_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args) {
    std::vector<std::string_view> w;
    text::split_space_tab(args, w);
    /* OSPF: "metric N", "priority N", "hello-interval S", "dead-interval S", "retransmit-interval
     * S", "transit-delay S", "interface-type p2p|nbma|p2mp", "te-metric N", "ldp-synchronization
     * [disable]" (its hold time has no place). */
    IntfProtocol e = entry(IntfProtoKind::ospf);
    int32_t v = 0;
    double d = 0.0;
    bool read = true;
    if (key == "metric" && parse_int32(word(w, 0), 1, 65535, v)) e.value = IntfProtoValue::cost, e.number = v;
    else if (key == "priority" && parse_int32(word(w, 0), 0, 255, v)) e.value = IntfProtoValue::priority, e.number = v;
    else if (key == "hello-interval" && parse_whole_seconds(word(w, 0), d) && d >= 1.0)
        e.value = IntfProtoValue::hello_interval, e.seconds = d;
    else if (key == "dead-interval" && parse_whole_seconds(word(w, 0), d) && d >= 1.0)
        e.value = IntfProtoValue::dead_interval, e.seconds = d;
    else if (key == "retransmit-interval" && parse_whole_seconds(word(w, 0), d))
        e.value = IntfProtoValue::retransmit_interval, e.seconds = d;
    else if (key == "transit-delay" && parse_whole_seconds(word(w, 0), d))
        e.value = IntfProtoValue::transmit_delay, e.seconds = d;
    else if (key == "interface-type") {
        const std::string_view t = word(w, 0);
        e.value = IntfProtoValue::network_type;
        if (t == "p2p") e.number = 0;
        else if (t == "nbma") e.number = 4;
        else if (t == "p2mp") e.number = 3;
        else read = false;
    } else if (key == "te-metric" && parse_int32(word(w, 0), 1, 16777215, v)) {
        e.value = IntfProtoValue::te_metric, e.number = v;
    } else if (key == "ldp-synchronization" && (w.empty() || (w.size() == 1 && word(w, 0) == "disable"))) {
        e.value = IntfProtoValue::ldp_sync, e.flag = w.empty();
    } else read = false;
    if (read) out.push_back(e);
    process_interface_isis(out, key, w);
    return read || key == "disable";
}

} // namespace rtrcfg
