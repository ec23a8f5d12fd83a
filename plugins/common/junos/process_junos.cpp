/* The JunOS routing-process statements (OSPF, IS-IS, RIP) into typed form (process_ir.h). The
 * parser keeps a process's statements as generic settings; they are read here once the file is
 * read, so that a statement may use what the process says elsewhere ("sham-link local A" for the
 * remote ends). Each statement is taken by the row of its protocol's table whose pattern matches
 * the most leading words; the last rows take the forms the model has no place for, which the
 * builder reports with their line. A statement's line is read where a value from it is stored. */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/ir/process_read.h"
#include "common/junos/junos_read.h"

namespace rtrcfg {
namespace procread {
namespace {

constexpr text::MatchRule kJunosRule = text::MatchRule::longest;

/* The process being read and the list its statements go to. */
struct JunosReader {
    const RoutingProcess &proc;
    std::vector<ProcStatement> &out;
};

/* Reads a statement (`w`: its key and the words after it) into `e`, whose line is set; returns
 * nullptr, or the reason the statement (or its rest) is not read, with `e.key` the words a
 * report names. A handler may add statements before `e`. */
using JunosHandler = const char *(*)(const JunosReader &r, Words w, ProcStatement &e);

struct JunosRow {
    std::string_view pattern;
    JunosHandler handler;
};

/* The words of `w` up to word `at` (never a value after it), for a report. */
const char *words_unread(Words w, std::size_t at, ProcStatement &e, const char *reason = text::kNotModelled) {
    e.key = junos::report_text(w.first(std::min(w.size(), at + 1)));
    return reason;
}

/* A statement the model has no place for, named by its key ("traceoptions", "graceful-restart")
 * or its first words ("level 2 authentication-type", "spf-options rapid-runs"). */
const char *by_key(Words w, ProcStatement &e) { return words_unread(w, 0, e); }
const char *not_modelled_1(const JunosReader &, Words w, ProcStatement &e) { return by_key(w, e); }
const char *not_modelled_2(const JunosReader &, Words w, ProcStatement &e) { return words_unread(w, 1, e); }
const char *not_modelled_3(const JunosReader &, Words w, ProcStatement &e) { return words_unread(w, 2, e); }
const char *not_modelled_5(const JunosReader &, Words w, ProcStatement &e) { return words_unread(w, 4, e); }

/* "import|export P" or "import|export [ P ... ]" from word `at` (the keyword at `at - 1`). */
const char *policies(Words w, std::size_t at, ProcStatement &e) {
    e.set<ProcSwitch>().on = w[at - 1] == "export";
    for (std::string_view name : text::list_items(w, at)) e.names.emplace_back(text::unquote(name));
    if (e.names.empty()) return "missing policy";
    if (junos::policy_expression(e.names)) return words_unread(w, at - 1, e, junos::kPolicyExpressionNotRead);
    e.kind = ProcKind::route_policies;
    return nullptr;
}

const char *route_policies(const JunosReader &, Words w, ProcStatement &e) { return policies(w, 1, e); }

/* One number from word 1 within Min..Max, and nothing after it. */
template <ProcKind Kind, int32_t Min, int32_t Max>
const char *one_number(const JunosReader &, Words w, ProcStatement &e) {
    int32_t v = 0;
    if (!parse_int32(word(w, 1), Min, Max, v)) return "unreadable process value";
    if (w.size() > 2) return words_unread(w, 2, e);
    e.kind = Kind;
    e.set<ProcValue>().value = v;
    return nullptr;
}

/* ---- OSPF ---- */

/* Milliseconds as the whole seconds the SPF columns hold, rounded up: a wait shorter than a
 * second shows as 1, not as none (JunOS's 200 ms default delay is 1 in its profile too). */
int32_t ms_to_seconds(int32_t ms) { return ms / 1000 + (ms % 1000 != 0 ? 1 : 0); }

/* "reference-bandwidth RATE" (bits/s: "10g", "100m", "1000000000"). */
const char *ospf_reference_bandwidth(const JunosReader &, Words w, ProcStatement &e) {
    double bps = 0.0;
    if (w.size() != 2 || !text::parse_rate(w[1], 1.0, bps) || bps < 9600.0 || bps > 1e12) return "unreadable OSPF process value";
    e.kind = ProcKind::ospf_reference_bandwidth;
    e.set<ProcBandwidth>().bits_per_second = bps;
    return nullptr;
}

/* "preference N" (internal routes: intra- and inter-area) and "external-preference N". */
const char *ospf_preference(const JunosReader &, Words w, ProcStatement &e) {
    int32_t v = 0;
    if (w.size() != 2 || !parse_int32(w[1], 1, INT32_MAX, v)) return "unreadable OSPF process value";
    e.kind = ProcKind::ospf_distance;
    ProcOspfDistance &d = e.set<ProcOspfDistance>();
    if (w[0] == "external-preference") d.external = v;
    else d.intra_area = d.inter_area = v;
    return nullptr;
}

/* "spf-options delay MS | holddown MS" (each a statement of its own in both forms), the waits in
 * milliseconds; "rapid-runs N", "no-ignore-our-externals" and the other options have no place. */
const char *ospf_spf_options(const JunosReader &, Words w, ProcStatement &e) {
    const bool delay = w[1] == "delay";
    int32_t ms = 0;
    if (w.size() != 3 || !parse_int32(w[2], delay ? 50 : 2000, delay ? 8000 : 20000, ms)) return "unreadable OSPF process value";
    e.kind = ProcKind::ospf_spf_timers;
    ProcSpfTimers &d = e.set<ProcSpfTimers>();
    (delay ? d.delay : d.hold) = ms_to_seconds(ms);
    return nullptr;
}

/* "domain-id A.B.C.D" or "domain-id disable" of a routing instance; "domain-id null" names no
 * identifier and sets nothing. */
const char *ospf_domain_id(const JunosReader &, Words w, ProcStatement &e) {
    uint32_t address = 0;
    if (w.size() != 2) return w.size() < 2 ? "unreadable OSPF process value" : words_unread(w, 2, e);
    if (w[1] == "disable") {
        e.kind = ProcKind::ospf_domain_id;
        e.set<ProcDomainId>().disabled = true;
    } else if (parse_ipv4(w[1], address)) {
        e.kind = ProcKind::ospf_domain_id;
        e.set<ProcDomainId>().value.assign(w[1]);
    } else if (w[1] != "null") {
        return "unreadable OSPF process value";
    }
    return nullptr;
}

/* "domain-vpn-tag N|none": the tag of the routes a routing instance's OSPF redistributes ("none"
 * sets no tag). */
const char *ospf_domain_vpn_tag(const JunosReader &, Words w, ProcStatement &e) {
    int64_t tag = 0;
    if (w.size() == 2 && w[1] == "none") return nullptr;
    if (w.size() != 2 || !text::parse_int(w[1], 0, 4294967295LL, tag)) return "unreadable OSPF process value";
    e.kind = ProcKind::ospf_domain_tag;
    e.set<ProcDomainTag>().tag = static_cast<double>(tag);
    return nullptr;
}

/* The source of the process's sham links: "sham-link local A", where a "sham-link-remote" takes it. */
const Setting *sham_link_local(const RoutingProcess &proc) {
    const Setting *local = nullptr;
    for (const Setting &s : proc.settings)
        if (s.key == "sham-link" && s.args.starts_with("local ")) local = &s;
    return local;
}

/* "sham-link local A": read with the remote ends that take it; with none it sets nothing. */
const char *ospf_sham_link_local(const JunosReader &r, Words w, ProcStatement &e) {
    uint32_t address = 0;
    if (w.size() != 3 || !parse_ipv4(w[2], address)) return "unreadable OSPF sham link";
    for (const Setting &s : r.proc.settings)
        if (s.key == "area" && s.args.find(" sham-link-remote ") != std::string::npos) {
            ledger::stored();
            return nullptr;
        }
    return words_unread(w, 1, e, "OSPF sham link source not read: no sham-link-remote names a far end");
}

/* "area A": the area is made, in the order the statements name it. */
bool area_of(Words w, ProcStatement &e) {
    if (!text::parse_area_id(word(w, 1), e.area)) return false;
    e.kind = ProcKind::area;
    return true;
}

const char *ospf_area(const JunosReader &, Words w, ProcStatement &e) {
    if (!area_of(w, e)) return "unreadable OSPF area";
    return w.size() > 2 ? words_unread(w, 2, e, "OSPF area statement not read: the model has no place for it") : nullptr;
}

/* "area A stub [default-metric N] [no-summaries|summaries]", "area A nssa [no-summaries|summaries]"
 * and an NSSA's "default-lsa [default-metric N] [metric-type 1|2] [type-7]", in one statement or
 * (set form, braces) in several. The area sends summaries unless a statement of it says
 * "no-summaries": a statement that names neither word leaves what another said. A stub's default
 * route metric and an NSSA's "type-7" have no place: reported, the rest read. */
const char *ospf_area_stub(const JunosReader &, Words w, ProcStatement &e) {
    if (!area_of(w, e)) return "unreadable OSPF area";
    e.kind = ProcKind::area_stub;
    ProcAreaStub &d = e.set<ProcAreaStub>();
    d.nssa = w[2] == "nssa";
    d.summaries_unsaid = true;
    const char *problem = nullptr;
    const auto unread = [&](std::size_t at, const char *reason) {
        if (problem == nullptr) problem = words_unread(w, at, e, reason);
    };
    bool default_lsa = false;
    for (std::size_t i = 3; i < w.size(); ++i) {
        int32_t v = 0;
        if (w[i] == "no-summaries" || w[i] == "summaries") {
            d.no_summaries = w[i] == "no-summaries";
            d.summaries_unsaid = false;
        } else if (d.nssa && !default_lsa && w[i] == "default-lsa") {
            default_lsa = d.default_lsa = true;
        } else if (default_lsa && (w[i] == "default-metric" || w[i] == "metric-type")) {
            const bool type = w[i] == "metric-type";
            if (!parse_int32(word(w, i + 1), 1, type ? 2 : 16777214, v)) {
                e.kind = ProcKind::area;
                return "unreadable OSPF area value";
            }
            (type ? d.default_metric_type : d.default_metric) = v;
            ++i;
        } else if (default_lsa && w[i] == "type-7") {
            unread(i, "OSPF NSSA default route setting not read: the model has no place for it");
        } else if (!d.nssa && w[i] == "default-metric" && parse_int32(word(w, i + 1), 1, 16777215, v)) {
            unread(i, "OSPF stub area default route metric not read: the model has no place for it");
            ++i;
        } else {
            unread(i, "OSPF area statement not read: the model has no place for it");
            break;
        }
    }
    return problem;
}

/* "area A area-range P [restrict] [override-metric N]"; "exact" has no place. */
const char *ospf_area_range(const JunosReader &r, Words w, ProcStatement &e) {
    if (!area_of(w, e)) return "unreadable OSPF area";
    Address prefix;
    if (!text::parse_prefix(word(w, 3), prefix)) return "unreadable OSPF area range";
    r.out.push_back(e); /* the area, made before its range */
    e.kind = ProcKind::area_range;
    e.address = prefix.value;
    e.mask = prefix.mask;
    ProcAreaRange &d = e.set<ProcAreaRange>();
    for (std::size_t i = 4; i < w.size(); ++i) {
        int32_t metric = 0;
        if (w[i] == "restrict") d.not_advertised = true;
        else if (w[i] == "override-metric" && parse_int32(word(w, i + 1), 1, 16777215, metric)) d.cost = metric, ++i;
        else return words_unread(w, i, e, "OSPF area range setting not read: the model has no place for it");
    }
    return nullptr;
}

/* "area A virtual-link neighbor-id RID transit-area T [hello-interval S] ...": the link belongs
 * to the transit area (the area named first is made too). Its other settings have no place. */
const char *ospf_virtual_link(const JunosReader &r, Words w, ProcStatement &e) {
    if (!area_of(w, e)) return "unreadable OSPF area";
    static constexpr std::string_view kTimers[] = {"hello-interval", "dead-interval", "retransmit-interval", "transit-delay"};
    static constexpr std::optional<int32_t> ProcVirtualLink::*kTimerOf[] = {
        &ProcVirtualLink::hello_interval, &ProcVirtualLink::dead_interval, &ProcVirtualLink::retransmit_interval,
        &ProcVirtualLink::transmit_delay};
    ProcVirtualLink &d = e.set<ProcVirtualLink>();
    std::string_view rid, transit;
    const char *problem = nullptr;
    for (std::size_t i = 3; i < w.size() && problem == nullptr; ++i) {
        const auto *timer = std::find(std::begin(kTimers), std::end(kTimers), w[i]);
        int32_t seconds = 0;
        if (w[i] == "neighbor-id") rid = word(w, ++i);
        else if (w[i] == "transit-area") transit = word(w, ++i);
        else if (timer != std::end(kTimers) && parse_int32(word(w, i + 1), 1, 65535, seconds))
            d.*kTimerOf[timer - std::begin(kTimers)] = seconds, ++i;
        else problem = words_unread(w, i, e, "OSPF virtual link setting not read: the model has no place for it");
    }
    uint32_t transit_id = 0;
    if (transit.empty() || !text::parse_area_id(transit, transit_id)) return problem; /* the area named first alone */
    ProcStatement first = e;
    first.key.clear();
    r.out.push_back(std::move(first)); /* made before the transit area */
    e.area = transit_id;
    if (rid.empty() || !parse_ipv4(rid, e.address)) return problem;
    e.kind = ProcKind::area_virtual_link;
    return problem;
}

/* "area A sham-link-remote D [metric N]", the source from the process's "sham-link local S". */
const char *ospf_sham_link_remote(const JunosReader &r, Words w, ProcStatement &e) {
    if (!area_of(w, e)) return "unreadable OSPF area";
    std::string source;
    if (const Setting *local = sham_link_local(r.proc)) {
        std::vector<std::string_view> lw;
        text::split_space_tab(local->args, lw);
        source.assign(word(lw, 1));
    }
    uint32_t a = 0, b = 0;
    if ((!source.empty() && !parse_ipv4(source, a)) || !parse_ipv4(word(w, 3), b)) return "unreadable OSPF sham link";
    std::size_t next = 4;
    int32_t cost = 0;
    if (word(w, 4) == "metric") {
        if (!parse_int32(word(w, 5), 0, 65535, cost)) return "unreadable OSPF sham-link cost";
        next = 6;
    }
    e.kind = ProcKind::area_sham_link;
    ProcShamLink &d = e.set<ProcShamLink>();
    if (next == 6) d.cost = cost;
    d.source = std::move(source);
    d.destination.assign(word(w, 3));
    return w.size() > next ? words_unread(w, next, e) : nullptr;
}

constexpr JunosRow kOspfRows[] = {
    {"reference-bandwidth", ospf_reference_bandwidth},
    {"preference", ospf_preference},
    {"external-preference", ospf_preference},
    {"spf-options delay", ospf_spf_options},
    {"spf-options holddown", ospf_spf_options},
    {"import", route_policies},
    {"export", route_policies},
    {"domain-id", ospf_domain_id},
    {"domain-vpn-tag", ospf_domain_vpn_tag},
    {"sham-link local", ospf_sham_link_local},
    {"area *", ospf_area},
    {"area * stub", ospf_area_stub},
    {"area * nssa", ospf_area_stub},
    {"area * area-range", ospf_area_range},
    {"area * virtual-link", ospf_virtual_link},
    {"area * sham-link-remote", ospf_sham_link_remote},
    {"spf-options *", not_modelled_2}, /* "rapid-runs", "no-ignore-our-externals" */
    {"*", not_modelled_1},             /* "traceoptions", "overload", "no-rfc-1583", "graceful-restart" ... */
};

/* ---- IS-IS ---- */

/* The level of "level N ...". */
bool level_of(Words w, int32_t &level) { return parse_int32(word(w, 1), 1, 2, level); }

/* "level 1|2 authentication-key K": the level's key authenticates its LSPs (and the sequence-
 * number PDUs): a level-1 key is the area's password, a level-2 key the domain's, each the LSP
 * password of its level too. The key goes only into those cells. */
const char *isis_level_key(const JunosReader &, Words w, ProcStatement &e) {
    int32_t level = 0;
    if (!level_of(w, level)) return "unreadable IS-IS level";
    if (word(w, 3).empty()) return "missing authentication key";
    if (w.size() > 4) return words_unread(w, 2, e);
    e.kind = ProcKind::isis_password;
    ProcIsisPassword &d = e.set<ProcIsisPassword>();
    d.domain = level == 2;
    d.junos_level = level;
    e.name.assign(text::unquote(w[3]));
    return nullptr;
}

/* "level 1|2 wide-metrics-only|disable". */
template <ProcKind Kind>
const char *isis_level_switch(const JunosReader &, Words w, ProcStatement &e) {
    int32_t level = 0;
    if (!level_of(w, level)) return "unreadable IS-IS level";
    if (w.size() > 3) return words_unread(w, 3, e);
    e.kind = Kind;
    e.set<ProcJunosLevel>().level = level;
    return nullptr;
}

/* "level 1|2 preference N": the preference of the process's internal routes. */
const char *isis_level_preference(const JunosReader &, Words w, ProcStatement &e) {
    int32_t level = 0;
    int32_t preference = 0;
    if (!level_of(w, level) || !parse_int32(word(w, 3), 1, 255, preference)) return "unreadable IS-IS process value";
    if (w.size() > 4) return words_unread(w, 4, e);
    e.kind = ProcKind::isis_preference;
    e.set<ProcValue>().value = preference;
    return nullptr;
}

/* "lsp-lifetime S": the lifetime of the LSPs of both levels (350 to 65535 s). */
const char *isis_lsp_lifetime(const JunosReader &, Words w, ProcStatement &e) {
    int32_t seconds = 0;
    if (!parse_int32(word(w, 1), 350, 65535, seconds)) return "unreadable IS-IS LSP lifetime";
    if (w.size() > 2) return words_unread(w, 2, e);
    e.kind = ProcKind::isis_lsp_lifetime;
    e.set<ProcIsisSeconds>().seconds = seconds; /* both levels */
    return nullptr;
}

/* "overload [timeout S]"; its "advertise-high-metrics" and "allow-route-leaking" have no place
 * (the overload bit is read). */
const char *isis_overload(const JunosReader &, Words w, ProcStatement &e) {
    e.kind = ProcKind::isis_overload;
    if (w.size() == 1) return nullptr;
    int32_t v = 0;
    if (w[1] != "timeout") return words_unread(w, 1, e);
    if (!parse_int32(word(w, 2), 60, 1800, v)) {
        /* JunOS takes 60 to 1800 seconds and refuses the statement otherwise */
        e.kind = ProcKind::ignored;
        return parse_int32(word(w, 2), 0, INT32_MAX, v) ? "IS-IS overload timeout out of range (60..1800 seconds)"
                                                        : "unreadable IS-IS overload timeout";
    }
    e.set<ProcOverload>().startup_seconds = v;
    return w.size() > 3 ? words_unread(w, 3, e) : nullptr;
}

/* "spf-options delay MS": the wait before a route calculation, on both levels; its holddown and
 * rapid runs have no place in the model. */
const char *isis_spf_delay(const JunosReader &, Words w, ProcStatement &e) {
    int32_t ms = 0;
    if (w.size() != 3 || !parse_int32(w[2], 50, 1000, ms)) return "unreadable IS-IS process value";
    e.kind = ProcKind::isis_spf_interval;
    e.set<ProcIsisSpf>().initial_wait = ms; /* both levels */
    return nullptr;
}

constexpr JunosRow kIsisRows[] = {
    {"import", route_policies},
    {"export", route_policies},
    {"level * authentication-key", isis_level_key},
    {"level * wide-metrics-only", isis_level_switch<ProcKind::isis_wide_metrics>},
    {"level * disable", isis_level_switch<ProcKind::isis_level_disable>},
    {"level * preference", isis_level_preference},
    {"lsp-lifetime", isis_lsp_lifetime},
    {"overload", isis_overload},
    {"spf-options delay", isis_spf_delay},
    {"level * *", not_modelled_3},     /* "authentication-type", "external-preference", "no-csnp-authentication" ... */
    {"spf-options *", not_modelled_2}, /* "holddown", "rapid-runs" */
    {"*", not_modelled_1},             /* "level N" alone, "reference-bandwidth", "graceful-restart", "traceoptions" ... */
};

/* ---- RIP ---- */

/* "update-interval S", "route-timeout S", "holddown S" from word `at`, within JunOS's ranges:
 * updates every 10..60 s, routes time out after 30..360 s, held 10..180 s. */
const char *rip_timer(Words w, std::size_t at, ProcStatement &e) {
    static constexpr std::string_view kTimers[] = {"update-interval", "route-timeout", "holddown"};
    static constexpr double kLow[] = {10.0, 30.0, 10.0}, kHigh[] = {60.0, 360.0, 180.0};
    const auto *timer = std::find(std::begin(kTimers), std::end(kTimers), w[at - 1]);
    const std::size_t which = static_cast<std::size_t>(timer - std::begin(kTimers));
    double d = 0.0;
    if (!parse_whole_seconds(word(w, at), d) || d < kLow[which] || d > kHigh[which]) return "unreadable RIP process value";
    if (w.size() > at + 1) return words_unread(w, at + 1, e);
    static constexpr RipTimer kTimerOf[] = {RipTimer::update, RipTimer::route_timeout, RipTimer::holddown};
    e.kind = ProcKind::rip_junos_timer;
    e.set<ProcRipTimer>() = ProcRipTimer{kTimerOf[which], d};
    return nullptr;
}

const char *rip_preference(Words w, std::size_t at, ProcStatement &e) {
    int32_t v = 0;
    if (!parse_int32(word(w, at), 0, 255, v)) return "unreadable RIP process value";
    if (w.size() > at + 1) return words_unread(w, at + 1, e);
    e.kind = ProcKind::rip_preference;
    e.set<ProcValue>().value = v;
    return nullptr;
}

/* "send broadcast|multicast|version-1|none" and "receive both|version-1|version-2|none" from word
 * `at` as a version code: RIPv2 packets, broadcast (RIPv1-compatible) or multicast, are version 2. */
const char *rip_send_receive(Words w, std::size_t at, ProcStatement &e) {
    static constexpr text::Named kSend[] = {{"multicast", 2}, {"broadcast", 2}, {"version-1", 1}, {"none", 0}};
    static constexpr text::Named kReceive[] = {{"both", 3}, {"version-1", 1}, {"version-2", 2}, {"none", 0}};
    ProcRipScope &d = e.set<ProcRipScope>();
    d.outbound = w[at - 1] == "send";
    int32_t version = 0;
    if (!text::find_named(d.outbound ? std::span<const text::Named>(kSend) : std::span<const text::Named>(kReceive), word(w, at),
                          version))
        return "unreadable RIP version";
    d.version = version;
    if (w.size() > at + 1) return words_unread(w, at + 1, e);
    e.kind = ProcKind::rip_interface_version;
    return nullptr;
}

/* "group G neighbor IF peer A": A is a neighbour the interface sends its updates to by unicast
 * (a point-to-multipoint RIP network), one of the interface's neighbours. */
const char *rip_peer(Words w, std::size_t at, ProcStatement &e) {
    if (!parse_ipv4(word(w, at), e.address)) return "unreadable RIP peer";
    if (w.size() > at + 1) return words_unread(w, at + 1, e);
    e.kind = ProcKind::rip_peer;
    return nullptr;
}

/* A RIP value from word `at` (the keyword at `at - 1`): the protocol's, a group's ("group G
 * export P") or a group neighbour's ("group G neighbor IF import P"). The protocol's policies and
 * timers are the instance's; the versions and a group's or neighbour's policies are its
 * interfaces', the nearest level winning. */
template <std::size_t At>
const char *rip_value(const JunosReader &, Words w, ProcStatement &e) {
    const std::string_view key = w[At - 1];
    /* the group and the neighbour a value is scoped to */
    const auto scope = [&](ProcRipScope &d) {
        if (At > 1) d.group.assign(text::unquote(w[1]));
        if (At > 3) d.neighbor.assign(text::unquote(w[3]));
    };
    if (key == "send" || key == "receive") {
        scope(e.set<ProcRipScope>());
        return rip_send_receive(w, At, e);
    }
    if (key == "import" || key == "export") {
        const char *why = policies(w, At, e);
        if (why == nullptr && At > 1) {
            e.kind = ProcKind::rip_interface_policy;
            ProcRipScope &d = e.set<ProcRipScope>();
            d.outbound = key == "export";
            scope(d);
        }
        return why;
    }
    if (key == "preference") return rip_preference(w, At, e);
    if (key == "peer") {
        scope(e.set<ProcRipScope>());
        return rip_peer(w, At, e);
    }
    return rip_timer(w, At, e);
}

constexpr JunosRow kRipRows[] = {
    {"send", rip_value<1>},
    {"receive", rip_value<1>},
    {"group * send", rip_value<3>},
    {"group * receive", rip_value<3>},
    {"group * neighbor * send", rip_value<5>},
    {"group * neighbor * receive", rip_value<5>},
    {"preference", rip_value<1>},
    {"update-interval", rip_value<1>},
    {"route-timeout", rip_value<1>},
    {"holddown", rip_value<1>},
    {"import", rip_value<1>},
    {"export", rip_value<1>},
    {"group * preference", rip_value<3>},
    {"group * update-interval", rip_value<3>},
    {"group * route-timeout", rip_value<3>},
    {"group * holddown", rip_value<3>},
    {"group * import", rip_value<3>},
    {"group * export", rip_value<3>},
    {"group * neighbor * import", rip_value<5>},
    {"group * neighbor * export", rip_value<5>},
    {"group * neighbor * peer", rip_value<5>},
    {"group * neighbor * *", not_modelled_5}, /* "authentication-key", "metric-in" ... */
    {"group * *", not_modelled_3},            /* "metric-out", "bfd-liveness-detection" ... */
    {"*", not_modelled_1},                    /* "traceoptions", "authentication-type" ... */
};

struct JunosTable {
    std::string_view protocol;
    std::span<const JunosRow> rows;
};

constexpr JunosTable kJunosTables[] = {
    {"ospf", kOspfRows},
    {"isis", kIsisRows},
    {"rip", kRipRows},
};

} // namespace

void junos_process_read(RoutingProcess &proc) {
    const JunosTable *table = nullptr;
    for (const JunosTable &t : kJunosTables)
        if (t.protocol == proc.protocol) table = &t;
    if (table == nullptr) return;
    std::vector<ProcStatement> &out = proc.statements.list;
    const JunosReader r{proc, out};
    std::vector<std::string_view> w;
    for (const Setting &s : proc.settings) {
        /* a quoted name (a policy's, a RIP group's) is one word, in its quotes */
        const std::string statement = s.args.empty() ? s.key : s.key + " " + s.args;
        text::split_words_keep_quotes(statement, w);
        const ledger::Statement reading(s.line);
        ProcStatement e;
        e.key = s.key; /* a report names more words where it needs them */
        e.line = s.line;
        std::size_t matched = 0;
        const JunosRow *row = text::find_row(table->rows, w, matched, kJunosRule);
        if (row == nullptr) continue;
        e.reason = row->handler(r, w, e);
        /* the line is read where a value is kept; a problem alone is reported when the records are built */
        if (e.kind != ProcKind::ignored && e.kind != ProcKind::problem) ledger::stored();
        else if (e.reason != nullptr && e.kind == ProcKind::ignored && row->handler != not_modelled_1 &&
                 row->handler != not_modelled_2 && row->handler != not_modelled_3 && row->handler != not_modelled_5)
            e.kind = ProcKind::problem;
        if (e.kind != ProcKind::ignored || e.reason != nullptr) out.push_back(std::move(e));
    }
}

} // namespace procread

std::vector<text::DispatchTable> junos_process_dispatch_tables() {
    std::vector<text::DispatchTable> out;
    for (const procread::JunosTable &t : procread::kJunosTables)
        out.push_back(text::dispatch_table(t.protocol, t.rows, procread::kJunosRule));
    return out;
}

} // namespace rtrcfg
