/* The JunOS forms of the routing-process statements: RIP timers and preference, OSPF virtual links
 * and area ranges, IS-IS policies and level keys. */
#include <algorithm>
#include <iterator>

#include "common/process_read.h"

namespace rtrcfg::procread {

bool junos_policies(std::string_view key, Words w, std::size_t at, ProcStatement &e) {
    if (key != "import" && key != "export") return false;
    e.kind = ProcKind::route_policies;
    e.flag = key == "export";
    for (std::string_view name : text::list_items(w, at)) e.names.emplace_back(text::unquote(name));
    return true;
}

bool junos_rip_option(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    std::string_view key = s.key;
    std::size_t at = 0;
    if (key == "group") {
        key = word(w, 1);
        at = 2;
        /* "group G neighbor IF import P": the instance keeps one list for all its interfaces. */
        if (key == "neighbor") {
            key = word(w, 3);
            at = 4;
        }
    }
    if (key.empty()) return true; /* the "group G {" or "neighbor IF {" that opens a block */
    if (junos_policies(key, w, at, e)) return !e.names.empty();
    if (key == "preference") {
        if (!parse_int32(word(w, at), 0, 255, e.number[0])) return false;
        e.kind = ProcKind::rip_preference;
        return true;
    }
    const int32_t which = key == "update-interval" ? 0 : key == "route-timeout" ? 1 : key == "holddown" ? 2 : -1;
    if (which < 0) {
        e.reason = "RIP statement not read";
        return true;
    }
    /* JunOS's ranges: updates every 10..60 s, routes time out after 30..360 s, held 10..180 s */
    static constexpr double kLow[] = {10.0, 30.0, 10.0}, kHigh[] = {60.0, 360.0, 180.0};
    double d = 0.0;
    if (!parse_whole_seconds(word(w, at), d) || d < kLow[which] || d > kHigh[which]) return false;
    e.kind = ProcKind::rip_junos_timer;
    e.number[0] = which;
    e.seconds[0] = d;
    return true;
}

bool junos_ospf_option(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    if (s.key == "traffic-engineering") return true;
    if (s.key == "sham-link" && (w.empty() || word(w, 0) == "local")) return true;
    e.reason = "OSPF statement not read: the model has no place for it";
    return true;
}

bool junos_area_stub(Words w, ProcStatement &e) {
    const std::string_view what = word(w, 2);
    if (what.empty() || what == "summaries") return true;
    if (what == "no-summaries") {
        e.flag_2 = true;
        return true;
    }
    e.number[2] = 0; /* says nothing of summaries */
    if (e.flag && what == "default-lsa") {
        const std::string_view key = word(w, 3);
        int32_t v = 0;
        if (key == "default-metric") {
            if (!parse_int32(word(w, 4), 1, 16777214, v)) return false;
            e.number[0] = v;
        } else if (key == "metric-type") {
            if (!parse_int32(word(w, 4), 1, 2, v)) return false;
            e.number[1] = v;
        } else if (!key.empty()) {
            e.reason = "OSPF NSSA default route setting not read: the model has no place for it";
        }
        return true;
    }
    e.reason = "OSPF area statement not read: the model has no place for it";
    return true;
}

void junos_virtual_link(const Reader &r, Words w, ProcStatement &e) {
    static constexpr std::string_view kTimers[] = {"hello-interval", "dead-interval", "retransmit-interval", "transit-delay"};
    std::string_view rid, transit;
    const char *problem = nullptr;
    for (std::size_t i = 2; i < w.size() && problem == nullptr; ++i) {
        const auto *timer = std::find(std::begin(kTimers), std::end(kTimers), w[i]);
        int32_t seconds = 0;
        if (iequals(w[i], "neighbor-id")) rid = word(w, ++i);
        else if (iequals(w[i], "transit-area")) transit = word(w, ++i);
        else if (timer != std::end(kTimers) && parse_int32(word(w, i + 1), 1, 65535, seconds))
            e.number[timer - std::begin(kTimers)] = seconds, ++i;
        else problem = "OSPF virtual link setting not read: the model has no place for it";
    }
    uint32_t transit_id = 0;
    if (transit.empty() || !text::parse_area_id(transit, transit_id)) { /* the area named first alone */
        e.reason = problem;
        return;
    }
    r.out.push_back(e); /* made before the transit area */
    e.area = transit_id;
    e.reason = problem;
    if (rid.empty() || !parse_ipv4(rid, e.address)) return;
    e.kind = ProcKind::area_virtual_link;
}

void junos_area_range(Words w, ProcStatement &e) {
    Address prefix;
    if (!text::parse_prefix(word(w, 2), prefix)) {
        e.reason = "unreadable OSPF area range";
        return;
    }
    e.kind = ProcKind::area_range;
    e.address = prefix.value;
    e.mask = prefix.mask;
    /* "restrict" (not advertised), "override-metric N" (the range's metric); "exact" has no place */
    for (std::size_t i = 3; i < w.size(); ++i) {
        int32_t metric = 0;
        if (iequals(w[i], "restrict")) e.flag = true;
        else if (iequals(w[i], "override-metric") && parse_int32(word(w, i + 1), 1, 16777215, metric)) e.number[0] = metric, ++i;
        else e.reason = "OSPF area range setting not read: the model has no place for it";
    }
}

bool junos_isis_option(const Setting &s, Words w, ProcStatement &e) {
    if (junos_policies(s.key, w, 0, e)) return true;
    int32_t level = 0;
    if (s.key == "level" && parse_int32(word(w, 0), 1, 2, level) && iequals(word(w, 1), "authentication-key")) {
        if (word(w, 2).empty()) return false;
        /* A level-1 key authenticates the area, a level-2 key the domain. */
        e.kind = ProcKind::isis_password;
        e.flag = level == 2;
        e.name.assign(text::unquote(word(w, 2)));
    }
    return true;
}

} // namespace rtrcfg::procread
