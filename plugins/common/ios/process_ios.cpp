/* The statements of the interior routing processes into typed form (process_ir.h): a table of
 * statement handlers per protocol, first match taken. The parsers keep a process's statements as
 * generic settings while they read the file; they are read here once the file is read, so that
 * a statement may use what the process says elsewhere ("sham-link local A" for the remote ends,
 * the AS an EIGRP address family names). */
#include <algorithm>
#include <climits>
#include <string>

#include "common/ir/process_read.h"

namespace rtrcfg {
namespace procread {
namespace {

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> out;
    text::split_space_tab(text, out);
    return out;
}

struct Row {
    std::string_view key;   /* the statement's key */
    std::string_view word0; /* the word that must follow it; empty = any */
    bool exact;             /* the key compared as written, else capitals and small letters alike */
    Handler handle;
};

constexpr char kUnexpectedWords[] = "the words after the value not read";

/* Words left from word `at` on: the statement keeps what was read before them and reports them. */
bool trailing(Words w, std::size_t at, ProcStatement &e) {
    if (at >= w.size()) return false;
    e.reason = kUnexpectedWords;
    return true;
}

/* The interface a statement names from word `at` ("Serial0", "Serial 0"), as written and with
 * its full name; the words it takes. */
std::size_t interface_named(Words w, std::size_t at, ProcFilterList &d) {
    const std::size_t n = intf_name_words(w, at);
    if (n == 0) return 0;
    d.interface.assign(w[at]);
    if (n == 2) d.interface.append(w[at + 1]);
    d.interface_full = intf_name_at(w, at);
    return n;
}

/* ---- shared statements ---- */

bool no_passive(const Reader &, const Setting &s, Words, ProcStatement &e) {
    e.kind = ProcKind::no_passive;
    e.name = s.args;
    return true;
}

/* "distribute-list [prefix|route-map] NAME in|out [INTERFACE]" (IOS-XR "route-policy NAME
 * in"), and "distribute-list NAME out SOURCE [ID]", which filters the routes redistributed from
 * SOURCE. A list that filters by the routes' gateway ("distribute-list gateway G in", "prefix P
 * gateway G in") tests the router that sent a route, which the model's filter lists do not hold:
 * reported, never read as a filter of the routes' addresses. */
bool distribute_list(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (iequals(word(w, 0), "gateway") || (iequals(word(w, 0), "prefix") && iequals(word(w, 2), "gateway"))) {
        e.kind = ProcKind::problem;
        e.reason = "a distribute list of the routes' gateways not read: the model has no place for it";
        return true;
    }
    const ProcListKind list = iequals(word(w, 0), "prefix")         ? ProcListKind::prefix_list
                              : iequals(word(w, 0), "route-map")    ? ProcListKind::route_map
                              : iequals(word(w, 0), "route-policy") ? ProcListKind::route_policy
                                                                    : ProcListKind::access_list;
    const std::size_t i = list == ProcListKind::access_list ? 0 : 1;
    const std::string_view name = word(w, i), direction = word(w, i + 1);
    const bool out = iequals(direction, "out");
    if (name.empty() || (!out && !iequals(direction, "in"))) return false;
    e.name.assign(name);
    if (w.size() > i + 2) {
        Redistribute source = read_redistribute(w.subspan(i + 2));
        if (source.source != RedistSource::other) {
            /* only an outbound list names a source, by its process when it has several */
            if (!out || source.source == RedistSource::none || w.size() > i + 4) return false;
            e.kind = ProcKind::distribute_source;
            e.redistribute = std::move(source);
            ProcFilterList &d = e.set<ProcFilterList>();
            d.out = true;
            d.list = list;
            return true;
        }
    }
    e.kind = ProcKind::distribute_list;
    ProcFilterList &d = e.set<ProcFilterList>();
    d.out = out;
    d.list = list;
    return w.size() <= i + 2 + interface_named(w, i + 2, d);
}

/* "offset-list ACL|0 in|out OFFSET [INTERFACE]", the offset at most `Max`. */
template <int32_t Max>
bool offset_list(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const std::string_view direction = word(w, 1);
    const bool out = iequals(direction, "out");
    int32_t offset = 0;
    if (word(w, 0).empty() || (!out && !iequals(direction, "in")) || !parse_int32(word(w, 2), 0, Max, offset)) return false;
    e.kind = ProcKind::offset_list;
    e.name.assign(word(w, 0));
    ProcFilterList &d = e.set<ProcFilterList>();
    d.out = out;
    d.offset = offset;
    interface_named(w, 3, d);
    return true;
}

/* "distance N [A W [ACL]]": a weight for the routes from the sources A W names; "distance N"
 * alone sets nothing here. */
bool prefix_distance(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const PrefixDistance d = read_prefix_distance(w, 0);
    if (d.distance == 0) return false; /* no distance read */
    if (d.issue != nullptr || !d.has_source) return d.issue == nullptr;
    e.kind = ProcKind::prefix_distance;
    e.set<ProcValue>().value = d.distance;
    e.address = d.address;
    e.mask = d.wildcard;
    e.name = d.access_list;
    return true;
}

/* A value of one number from word `At` within Min..Max. */
template <ProcKind Kind, std::size_t At, int32_t Min, int32_t Max>
bool number_value(const Reader &, const Setting &, Words w, ProcStatement &e) {
    int32_t v = 0;
    if (!parse_int32(word(w, At), Min, Max, v)) return false;
    e.kind = Kind;
    e.set<ProcValue>().value = v;
    trailing(w, At + 1, e);
    return true;
}

template <bool On>
bool auto_summary(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::auto_summary;
    e.set<ProcSwitch>().on = On;
    trailing(w, On ? 0 : 1, e);
    return true;
}

/* "redistribute maximum-prefix N [PERCENT] ...": the limit and its threshold; NULL when no limit
 * is read. */
ProcRedistLimit *redistribution_limit(Words w, ProcStatement &e) {
    int32_t v = 0;
    if (!parse_int32(word(w, 1), 1, INT32_MAX, v)) return nullptr;
    e.kind = ProcKind::redistribution_limit;
    ProcRedistLimit &d = e.set<ProcRedistLimit>();
    d.maximum = v;
    if (parse_int32(word(w, 2), 1, 100, v)) d.threshold = v;
    return &d;
}

/* OSPF "redistribute maximum-prefix N [PERCENT] [warning-only | withdraw]": the limit of the
 * routes redistributed into the process, which only warns or withdraws the redistributed routes
 * once reached. */
bool ospf_redistribution_limit(Words w, ProcStatement &e) {
    ProcRedistLimit *d = redistribution_limit(w, e);
    if (d == nullptr) return false;
    std::size_t i = d->threshold ? 3 : 2;
    if (iequals(word(w, i), "warning-only")) d->warning_only = true, ++i;
    else if (iequals(word(w, i), "withdraw")) d->withdraw = true, ++i;
    trailing(w, i, e);
    return true;
}

/* The route tag a "redistribute ... tag T" gives the routes: the redistribution records have no
 * place for it, so it is taken out of the words (read_redistribute() would pass over it) and
 * reported; the rest of the statement is read. */
std::vector<std::string_view> without_tag(Words w, ProcStatement &e) {
    std::vector<std::string_view> kept;
    /* NX-OS calls the connected routes "direct" */
    if (iequals(word(w, 0), "direct")) {
        kept.push_back("connected");
        w = w.subspan(1);
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        if ((i > 0 || !kept.empty()) && iequals(w[i], "tag") && !word(w, i + 1).empty()) {
            e.reason = "the route tag of a redistribution has no place in the model; not read";
            ++i;
            continue;
        }
        kept.push_back(w[i]);
    }
    return kept;
}

/* What a "redistribute" statement read says of itself: false when an option cannot be read (the
 * options before it are kept); a source no record holds makes it a problem alone. */
bool redistribute_read(ProcStatement &e) {
    if (e.redistribute.source == RedistSource::other) {
        e.kind = ProcKind::problem;
        e.reason = "redistribution from this source not read: the model has no place for it";
        return true;
    }
    if (e.redistribute.source == RedistSource::none) e.kind = ProcKind::problem;
    return e.redistribute.issue == nullptr;
}

/* IOS-XR "maximum redistributed-prefixes N [PERCENT] [warning-only]": the IOS "redistribute
 * maximum-prefix" of the process. */
bool ospf_maximum_redistributed(const Reader &, const Setting &, Words w, ProcStatement &e) {
    return ospf_redistribution_limit(w, e);
}

bool redistribute(const Reader &r, const Setting &, Words w, ProcStatement &e) {
    if (r.proc.protocol == "ospf" && iequals(word(w, 0), "maximum-prefix")) return ospf_redistribution_limit(w, e);
    const std::vector<std::string_view> words = without_tag(w, e);
    e.kind = ProcKind::redistribute;
    e.redistribute = read_redistribute(words);
    return redistribute_read(e);
}

/* EIGRP and IGRP: "redistribute ..." with the composite metric; EIGRP "redistribute
 * maximum-prefix N [THRESHOLD] [warning-only | withdraw [COUNT RESET]]". */
bool redistribute_grp(const Reader &r, const Setting &, Words w, ProcStatement &e) {
    if (r.proc.protocol == "eigrp" && iequals(word(w, 0), "maximum-prefix")) {
        ProcRedistLimit *d = redistribution_limit(w, e);
        if (d == nullptr) return false;
        std::size_t i = d->threshold ? 3 : 2;
        for (int32_t n = 0; i < w.size(); ++i) {
            if (iequals(w[i], "warning-only")) d->warning_only = true;
            else if (iequals(w[i], "withdraw")) {
                d->withdraw = true;
                if (parse_int32(word(w, i + 1), 1, 65535, n)) d->restart_count = n, ++i;
                if (parse_int32(word(w, i + 1), 1, 65535, n)) d->reset_time = n, ++i;
            } else if (iequals(w[i], "dampened")) d->withdraw = true;
            else {
                trailing(w, i, e);
                break;
            }
        }
        return true;
    }
    const std::vector<std::string_view> words = without_tag(w, e);
    e.kind = ProcKind::redistribute_grp;
    e.redistribute = read_redistribute_grp(words);
    return redistribute_read(e);
}

/* "default-metric BANDWIDTH DELAY RELIABILITY LOADING MTU" of EIGRP and IGRP: all five or none. */
bool grp_default_metric(const Reader &, const Setting &, Words w, ProcStatement &e) {
    static constexpr int32_t kHigh[5] = {INT32_MAX, INT32_MAX, 255, 255, 65535};
    int32_t v[5] = {};
    for (std::size_t i = 0; i < 5; ++i)
        if (!parse_int32(word(w, i), i < 2 ? 1 : 0, kHigh[i], v[i])) return false;
    e.kind = ProcKind::grp_default_metric;
    e.set<ProcGrpMetric>() = ProcGrpMetric{v[0], v[1], v[2], v[3], v[4]};
    return true;
}

/* "metric weights TOS K1 K2 K3 K4 K5" of EIGRP and IGRP: all six or none. */
bool metric_weights(const Reader &, const Setting &, Words w, ProcStatement &e) {
    int32_t v[6] = {};
    for (std::size_t i = 0; i < 6; ++i)
        if (!parse_int32(word(w, i + 1), 0, 255, v[i])) return false;
    e.kind = ProcKind::metric_weights;
    e.set<ProcMetricWeights>() = ProcMetricWeights{v[0], v[1], v[2], v[3], v[4], v[5]};
    return true;
}

/* ---- OSPF ---- */

/* Milliseconds as the whole seconds the SPF columns hold, rounded up: a wait shorter than a
 * second shows as 1, not as none (JunOS's 200 ms default delay is 1 in its profile too). */
int32_t ms_to_seconds(int32_t ms) { return ms / 1000 + (ms % 1000 != 0 ? 1 : 0); }

bool ospf_timers(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    /* "timers throttle spf START HOLD MAX" (milliseconds) / "timers spf DELAY HOLD" (seconds);
     * the LSA timers ("timers throttle lsa", "timers lsa arrival", "timers pacing flood") have no
     * place in the model: reported by their keywords */
    const bool throttle = iequals(word(w, 0), "throttle");
    const std::size_t at = throttle ? 1 : 0;
    if (!iequals(word(w, at), "spf")) {
        e.kind = ProcKind::problem;
        e.reason = "not read: the model has no place for it";
        if (!w.empty()) e.key = s.key + " " + text::join(w.first(std::min<std::size_t>(w.size(), at + 1)), 0);
        return true;
    }
    int32_t delay = 0, hold = 0;
    if (!parse_int32(word(w, at + 1), 0, 600000, delay) || !parse_int32(word(w, at + 2), 0, 600000, hold)) return false;
    e.kind = ProcKind::ospf_spf_timers;
    ProcSpfTimers &d = e.set<ProcSpfTimers>();
    d.delay = throttle ? ms_to_seconds(delay) : delay;
    d.hold = throttle ? ms_to_seconds(hold) : hold;
    return true;
}

/* IOS "auto-cost reference-bandwidth MBPS". */
bool ospf_auto_cost(const Reader &, const Setting &, Words w, ProcStatement &e) {
    /* NX-OS names the unit: "auto-cost reference-bandwidth 40 Gbps|Mbps" */
    double unit = 1000000.0;
    std::size_t next = 2;
    if (iequals(word(w, 2), "Gbps")) unit = 1000000000.0, next = 3;
    else if (iequals(word(w, 2), "Mbps")) next = 3;
    int32_t rate = 0;
    if (!parse_int32(word(w, 1), 1, 4294967, rate)) return false;
    e.kind = ProcKind::ospf_reference_bandwidth;
    e.set<ProcBandwidth>().bits_per_second = static_cast<double>(rate) * unit;
    trailing(w, next, e);
    return true;
}

/* "default-information originate [always] [metric N] [metric-type 1|2] [route-map M]" (IOS-XR
 * "route-policy P"): the whole default route, which replaces one an earlier statement gave. What
 * comes before an unreadable value is kept. */
bool ospf_default_originate(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::default_originate;
    ProcDefaultOriginate &d = e.set<ProcDefaultOriginate>();
    for (std::size_t i = 1; !word(w, i).empty(); ++i) {
        int32_t v = 0;
        if (iequals(word(w, i), "always")) d.always = true;
        else if (iequals(word(w, i), "metric")) {
            if (!parse_int32(word(w, i + 1), 0, 16777214, v)) return false;
            d.metric = v, ++i;
        } else if (iequals(word(w, i), "metric-type")) {
            if (!parse_int32(word(w, i + 1), 1, 2, v)) return false;
            d.metric_type = v, ++i;
        } else if ((iequals(word(w, i), "route-map") || iequals(word(w, i), "route-policy")) && !word(w, i + 1).empty()) {
            d.route_policy = iequals(word(w, i), "route-policy");
            e.name.assign(word(w, ++i));
        } else {
            trailing(w, i, e);
            break;
        }
    }
    return true;
}

/* "no default-information originate": the process originates no default route (whatever an
 * earlier statement said). */
bool ospf_no_default_originate(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (!iequals(word(w, 1), "originate")) return false;
    e.kind = ProcKind::no_default_originate;
    trailing(w, 2, e);
    return true;
}

/* "distance ospf intra-area N inter-area N external N": the values read before an unreadable one
 * are kept. */
bool ospf_distance(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::ospf_distance;
    ProcOspfDistance &d = e.set<ProcOspfDistance>();
    for (std::size_t i = 1; !word(w, i).empty(); i += 2) {
        int32_t v = 0;
        if (!parse_int32(word(w, i + 1), 1, 255, v)) return false;
        if (iequals(word(w, i), "intra-area")) d.intra_area = v;
        else if (iequals(word(w, i), "inter-area")) d.inter_area = v;
        else if (iequals(word(w, i), "external")) d.external = v;
        else {
            trailing(w, i, e);
            break;
        }
    }
    return d.intra_area || d.inter_area || d.external;
}

/* "summary-address A M [tag T] [not-advertise]". */
bool ospf_summary(const Reader &, const Setting &, Words w, ProcStatement &e) {
    uint32_t a = 0, m = 0;
    if (!parse_ipv4(word(w, 0), a) || !parse_ipv4(word(w, 1), m)) return false;
    e.kind = ProcKind::ospf_summary;
    ProcSummary &d = e.set<ProcSummary>();
    d.prefix = std::string(word(w, 0)) + "/" + std::string(word(w, 1));
    for (std::size_t i = 2; !word(w, i).empty(); ++i) {
        if (iequals(word(w, i), "tag") && !word(w, i + 1).empty()) {
            e.name.assign(word(w, ++i));
            d.tagged = true;
        } else if (iequals(word(w, i), "not-advertise")) {
            /* a summary that suppresses its routes is no summary the model can show */
            e.kind = ProcKind::problem;
            e.reason = "a summary that is not advertised has no place in the model; not read";
            return true;
        } else {
            trailing(w, i, e);
            break;
        }
    }
    return true;
}

/* "area A sham-link SOURCE DESTINATION [cost N]". */
void ospf_sham_link(Words w, ProcStatement &e) {
    const std::string_view source = word(w, 2), destination = word(w, 3);
    const std::size_t cost_at = 4;
    e.kind = ProcKind::area_sham_link;
    uint32_t a = 0, b = 0;
    if ((!source.empty() && !parse_ipv4(source, a)) || !parse_ipv4(destination, b)) {
        e.reason = "unreadable OSPF sham link";
        return;
    }
    ProcShamLink &d = e.set<ProcShamLink>();
    int32_t cost = 0;
    if (!word(w, cost_at).empty()) {
        if (!parse_int32(word(w, cost_at + 1), 0, 65535, cost)) {
            e.reason = "unreadable OSPF sham-link cost";
            return;
        }
        d.cost = cost;
    }
    d.source.assign(source);
    d.destination.assign(destination);
}

/* The virtual link's timers, in the order of their keywords. */
constexpr std::optional<int32_t> ProcVirtualLink::*kVirtualLinkTimers[] = {
    &ProcVirtualLink::hello_interval, &ProcVirtualLink::dead_interval, &ProcVirtualLink::retransmit_interval,
    &ProcVirtualLink::transmit_delay};

/* IOS "area X virtual-link RID [hello-interval S] [dead-interval S] [retransmit-interval S]
 * [transmit-delay S] ...": the link's timers. Its authentication and the like have no place in the model: reported, and
 * what follows a key is not looked at. */
void ios_virtual_link(Words w, ProcStatement &e) {
    if (!parse_ipv4(word(w, 2), e.address)) return;
    e.kind = ProcKind::area_virtual_link;
    static constexpr std::string_view kTimers[] = {"hello-interval", "dead-interval", "retransmit-interval", "transmit-delay"};
    ProcVirtualLink &d = e.set<ProcVirtualLink>();
    for (std::size_t i = 3; i < w.size(); ++i) {
        const auto *timer =
            std::find_if(std::begin(kTimers), std::end(kTimers), [&](std::string_view t) { return iequals(t, w[i]); });
        int32_t seconds = 0;
        if (timer == std::end(kTimers)) {
            e.reason = "OSPF virtual link setting not read: the model has no place for it";
            if (iequals(w[i], "authentication-key") || iequals(w[i], "message-digest-key")) return;
            continue;
        }
        if (!parse_int32(word(w, i + 1), 1, 65535, seconds)) {
            e.reason = "unreadable OSPF virtual link timer";
            return;
        }
        d.*kVirtualLinkTimers[timer - std::begin(kTimers)] = seconds;
        ++i;
    }
}

/* "area X range A M [advertise|not-advertise] [cost N]" (IOS-XR: "range A/L ..."); the area
 * alone, reported, when the range cannot be read. */
void ospf_range(Words w, ProcStatement &e) {
    Address prefix;
    std::size_t next = 4;
    if (text::parse_prefix(word(w, 2), prefix)) {
        e.address = prefix.value;
        e.mask = prefix.mask;
        next = 3;
    } else if (!parse_ipv4(word(w, 2), e.address) || !parse_ipv4(word(w, 3), e.mask)) {
        e.reason = "unreadable OSPF area range";
        return;
    }
    e.kind = ProcKind::area_range;
    ProcAreaRange &d = e.set<ProcAreaRange>();
    int32_t cost = 0;
    for (std::size_t i = next; !word(w, i).empty(); ++i) {
        if (iequals(word(w, i), "not-advertise")) d.not_advertised = true;
        else if (iequals(word(w, i), "advertise")) continue;
        else if (iequals(word(w, i), "cost") && parse_int32(word(w, i + 1), 0, 16777215, cost)) d.cost = cost, ++i;
        else {
            e.reason = "the words after the OSPF area range not read";
            break;
        }
    }
}

/* IOS "area X stub [no-summary]" and "area X nssa [no-summary] [no-redistribution]
 * [default-information-originate [metric M] [metric-type 1|2]]"; "area X nssa translate ..." is
 * a line of its own that says nothing of the rest. What has no place in the model ("translate",
 * "nssa-only", "no-ext-capability") is reported, and the rest of the statement is read. */
bool ios_area_stub(Words w, ProcStatement &e, ProcAreaStub &d) {
    if (iequals(word(w, 2), "translate")) {
        d.summaries_unsaid = true;
        e.reason = "OSPF NSSA translation not read: the model has no place for it";
        return true;
    }
    for (std::size_t i = 2; i < w.size(); ++i) {
        int32_t v = 0;
        if (iequals(w[i], "no-summary")) d.no_summaries = true;
        else if (d.nssa && iequals(w[i], "no-redistribution")) d.redistribute = false;
        else if (d.nssa && iequals(w[i], "default-information-originate")) d.default_originate = true;
        else if (d.nssa && d.default_originate && iequals(w[i], "metric")) {
            if (!parse_int32(word(w, i + 1), 0, 16777214, v)) return false;
            d.default_metric = v, ++i;
        } else if (d.nssa && d.default_originate && iequals(w[i], "metric-type")) {
            if (!parse_int32(word(w, i + 1), 1, 2, v)) return false;
            d.default_metric_type = v, ++i;
        } else e.reason = "OSPF area setting not read: the model has no place for it";
    }
    if (d.nssa && !d.redistribute) d.redistribute = true; /* redistributed into the NSSA unless it says otherwise */
    return true;
}

/* An IOS-XR "mpls ..." line of an area block: the area's LDP synchronisation; the TE flooding
 * ("mpls traffic-eng") is the MPLS reader's. */
void area_mpls(Words w, ProcStatement &e) {
    if (iequals(word(w, 2), "traffic-eng")) return;
    if (iequals(word(w, 2), "ldp") && iequals(word(w, 3), "sync") && w.size() <= 5) {
        e.kind = ProcKind::area_ldp_sync;
        e.set<ProcSwitch>().on = !iequals(word(w, 4), "disable");
        return;
    }
    e.reason = "OSPF area setting not read: the model has no place for it";
}

/* "area X ...": every area a statement names is made, in the order named; "range",
 * "virtual-link", "sham-link", "stub|nssa ..." set more. A statement of an area
 * the model has no place for is reported by its leading words ("area 4 default-cost"). */
bool ospf_area(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (word(w, 0).empty() || !text::parse_area_id(word(w, 0), e.area)) return false; /* names no area */
    e.kind = ProcKind::area;
    const std::string_view kind = word(w, 1);
    if (iequals(kind, "virtual-link")) {
        ios_virtual_link(w, e);
    } else if (iequals(kind, "range")) {
        ospf_range(w, e);
    } else if (iequals(kind, "sham-link")) {
        ospf_sham_link(w, e);
    } else if (iequals(kind, "nssa") || iequals(kind, "stub")) {
        e.kind = ProcKind::area_stub;
        ProcAreaStub &d = e.set<ProcAreaStub>();
        d.nssa = iequals(kind, "nssa");
        if (!ios_area_stub(w, e, d)) return false;
    } else if (iequals(kind, "mpls")) {
        area_mpls(w, e);
    } else if (!kind.empty() && kind != "interface") {
        e.reason = "OSPF area statement not read: the model has no place for it";
    }
    /* reported by the area and the statement's leading words */
    if (e.reason != nullptr) {
        const std::size_t words = iequals(kind, "nssa") && iequals(word(w, 2), "translate") ? 3 : 2;
        e.key = "area " + text::join(w.first(std::min<std::size_t>(w.size(), words)), 0);
    }
    return true;
}

/* "domain-id A.B.C.D [secondary]", "domain-id type T value V [secondary]", "domain-id disable";
 * "domain-id null" names no identifier and is passed over. */
bool ospf_domain_id(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (iequals(word(w, 0), "null")) return true;
    e.kind = ProcKind::ospf_domain_id;
    ProcDomainId &d = e.set<ProcDomainId>();
    if (iequals(word(w, 0), "disable")) {
        d.disabled = true;
        return true;
    }
    std::size_t next = 1;
    uint32_t address = 0;
    if (iequals(word(w, 0), "type") && iequals(word(w, 2), "value") && !word(w, 3).empty()) {
        d.type.assign(word(w, 1));
        d.value.assign(word(w, 3));
        next = 4;
    } else if (parse_ipv4(word(w, 0), address)) {
        d.value.assign(word(w, 0));
    } else {
        e.kind = ProcKind::ignored;
        return false;
    }
    d.secondary = iequals(word(w, next), "secondary");
    return true;
}

/* "nsf [cisco|ietf]": Cisco's unless IETF is named; IOS-XR "nsf interval|lifetime|flush-delay-time
 * N": the least time between restarts, the time a restart may take and the time stale routes
 * are kept after one, in seconds. */
bool ospf_nsf(const Reader &, const Setting &, Words w, ProcStatement &e) {
    static constexpr std::string_view kTimers[] = {"interval", "lifetime", "flush-delay-time"};
    static constexpr NsfTimer kTimerOf[] = {NsfTimer::interval, NsfTimer::lifetime, NsfTimer::flush_delay};
    for (std::size_t t = 0; t < 3; ++t) {
        if (!iequals(word(w, 0), kTimers[t])) continue;
        int32_t v = 0;
        if (w.size() != 2 || !parse_int32(word(w, 1), 0, 3600, v)) return false;
        e.kind = ProcKind::ospf_nsf_timer;
        e.set<ProcNsfTimer>() = ProcNsfTimer{kTimerOf[t], v};
        return true;
    }
    if (!word(w, 0).empty() && !iequals(word(w, 0), "cisco") && !iequals(word(w, 0), "ietf")) return false;
    e.kind = ProcKind::ospf_nsf;
    e.set<ProcNsf>().type = iequals(word(w, 0), "ietf") ? nsf_ietf : nsf_cisco;
    return true;
}

/* "domain-tag N|none": the tag of the routes a VRF's OSPF redistributes ("none" sets no tag). */
bool ospf_domain_tag(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (w.size() == 1 && iequals(w[0], "none")) return true;
    int64_t tag = 0;
    if (w.size() != 1 || !text::parse_int(w[0], 0, 4294967295LL, tag)) return false;
    e.kind = ProcKind::ospf_domain_tag;
    e.set<ProcDomainTag>().tag = static_cast<double>(tag);
    return true;
}

/* OSPF and RIP process statements the model has no place for: reported with their line, by
 * their key ("no" with the word after it). */
bool not_modelled(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    e.kind = ProcKind::problem;
    e.reason = "not read: the model has no place for it";
    if (iequals(s.key, "no") && !word(w, 0).empty()) e.key = s.key + " " + std::string(word(w, 0));
    return true;
}

/* Lines that carry nothing of their own ("exit-address-family", a block header). */
bool nothing_here(const Reader &, const Setting &, Words, ProcStatement &) { return true; }

/* "[no] capability opaque" (opaque LSAs allowed) and "[no] capability vrf-lite" (a VRF's
 * process without the down-bit check); the other capabilities have no place in the model. */
bool ospf_capability(const Reader &r, const Setting &s, Words w, ProcStatement &e) {
    const bool no = iequals(s.key, "no");
    const std::size_t at = no ? 1 : 0;
    if (iequals(word(w, at), "opaque") && w.size() == at + 1) {
        e.kind = ProcKind::ospf_opaque;
        e.set<ProcSwitch>().on = !no;
    } else if (iequals(word(w, at), "vrf-lite") && w.size() == at + 1) {
        e.kind = ProcKind::ospf_down_bit_check;
        e.set<ProcSwitch>().on = no;
    } else {
        not_modelled(r, s, w, e);
        e.key = no ? "no capability" : "capability";
    }
    return true;
}

/* "mpls ldp sync": LDP synchronisation on the process's interfaces; "mpls traffic-eng ..." is
 * the MPLS reader's; the other "mpls ldp" settings ("autoconfig", "sync-igp-shortcuts") have no
 * place in the model. */
bool ospf_mpls(const Reader &r, const Setting &s, Words w, ProcStatement &e) {
    if (iequals(word(w, 0), "traffic-eng")) return true;
    if (iequals(word(w, 0), "ldp") && iequals(word(w, 1), "sync") && w.size() == 2) {
        e.kind = ProcKind::ospf_ldp_sync;
        e.set<ProcSwitch>().on = true;
        return true;
    }
    not_modelled(r, s, w, e);
    e.key = "mpls " + text::join(w.first(std::min<std::size_t>(w.size(), 2)), 0);
    return true;
}

constexpr Row kOspfRows[] = {
    {"redistribute", "", true, redistribute},
    {"auto-cost", "reference-bandwidth", false, ospf_auto_cost},
    {"timers", "", false, ospf_timers},
    {"default-information", "originate", false, ospf_default_originate},
    {"no", "default-information", false, ospf_no_default_originate},
    {"maximum-paths", "", false, number_value<ProcKind::maximum_paths, 0, 1, 64>},
    {"maximum", "paths", false, number_value<ProcKind::maximum_paths, 1, 1, 64>}, /* IOS-XR */
    {"maximum", "redistributed-prefixes", false, ospf_maximum_redistributed},     /* IOS-XR */
    {"default-metric", "", false, number_value<ProcKind::default_metric, 0, 1, 16777214>},
    {"distance", "ospf", false, ospf_distance},
    {"distance", "", false, prefix_distance},
    {"summary-address", "", false, ospf_summary},
    {"distribute-list", "", false, distribute_list},
    {"area", "", false, ospf_area},
    {"no passive-interface", "", false, no_passive},
    {"domain-id", "", true, ospf_domain_id},
    {"domain-tag", "", true, ospf_domain_tag},
    {"nsf", "", true, ospf_nsf},
    {"max-metric", "", true, not_modelled},
    {"bfd", "", true, not_modelled},
    {"capability", "", true, ospf_capability},
    {"no", "capability", false, ospf_capability},
    {"mpls", "", true, ospf_mpls},
    {"exit-address-family", "", true, nothing_here},
    {"vrf", "", true, nothing_here}, /* an IOS-XR VRF block's header: its statements follow on their own */
    {"log-adjacency-changes", "", true, not_modelled},
    /* the process settings of the SPF and LSA machinery, graceful restart and the like */
    {"ispf", "", true, not_modelled},
    {"prefix-suppression", "", true, not_modelled},
    {"compatible", "", true, not_modelled},
    {"discard-route", "", true, not_modelled},
    {"ignore", "", true, not_modelled},
    {"nsr", "", true, not_modelled},
    {"log", "", true, not_modelled},
    {"max-lsa", "", true, not_modelled},
    {"graceful-restart", "", true, not_modelled},
    {"no", "", false, not_modelled},
};

/* ---- EIGRP ---- */

/* "eigrp stub [receive-only|connected|static|summary ...]" (IOS), "stub [...]" (NX-OS, with
 * "direct" for connected, and IOS-XR); the options from word `From`. The bare statement is
 * "connected summary". "redistributed" and "leak-map NAME" have no place in the model. */
template <std::size_t From>
bool eigrp_stub(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::eigrp_stub;
    ProcEigrpStub &d = e.set<ProcEigrpStub>();
    for (std::size_t i = From; i < w.size(); ++i) {
        if (iequals(w[i], "receive-only")) d.receive_only = true;
        else if (iequals(w[i], "connected") || iequals(w[i], "direct")) d.connected = true;
        else if (iequals(w[i], "static")) d.static_routes = true;
        else if (iequals(w[i], "summary")) d.summary = true;
        else if (iequals(w[i], "redistributed") || iequals(w[i], "leak-map")) {
            e.reason = "EIGRP stub option not read: the model has no place for it";
            if (iequals(w[i], "leak-map")) ++i; /* its map's name */
        } else e.reason = kUnexpectedWords;
    }
    if (w.size() == From) d.connected = d.summary = true;
    return true;
}

/* "timers active-time N|disabled". */
bool eigrp_active_time(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::eigrp_active_time;
    ProcActiveTime &d = e.set<ProcActiveTime>();
    if (iequals(word(w, 1), "disabled")) return true;
    if (int32_t minutes = 0; parse_int32(word(w, 1), 1, 65535, minutes)) {
        d.minutes = minutes;
        return true;
    }
    e.kind = ProcKind::ignored;
    return false;
}

/* "distance eigrp INTERNAL EXTERNAL" (NX-OS: "distance INTERNAL EXTERNAL"), or a weight for the
 * routes from some sources ("distance N A W [ACL]"). */
bool eigrp_distance(const Reader &r, const Setting &s, Words w, ProcStatement &e) {
    int32_t internal = 0, external = 0;
    const bool two_numbers = w.size() == 2 && parse_int32(w[1], 1, 255, external);
    if (!iequals(word(w, 0), "eigrp") && !two_numbers) return prefix_distance(r, s, w, e);
    const std::size_t at = two_numbers ? 0 : 1;
    if (!parse_int32(word(w, at), 1, 255, internal) || !parse_int32(word(w, at + 1), 1, 255, external)) return false;
    e.kind = ProcKind::eigrp_distance;
    e.set<ProcEigrpDistance>() = ProcEigrpDistance{internal, external};
    trailing(w, at + 2, e);
    return true;
}

constexpr Row kEigrpRows[] = {
    {"redistribute", "", true, redistribute_grp},
    {"variance", "", true, number_value<ProcKind::variance, 0, 1, 128>},
    {"maximum-paths", "", true, number_value<ProcKind::maximum_paths, 0, 1, 32>},
    {"auto-summary", "", false, auto_summary<true>},
    {"no", "auto-summary", false, auto_summary<false>},
    {"default-metric", "", false, grp_default_metric},
    {"eigrp", "stub", false, eigrp_stub<1>},
    {"stub", "", false, eigrp_stub<0>},
    {"metric", "weights", false, metric_weights},
    {"metric", "maximum-hops", false, number_value<ProcKind::igrp_maximum_hops, 1, 1, 255>},
    {"timers", "active-time", false, eigrp_active_time},
    {"distance", "", false, eigrp_distance},
    {"distribute-list", "", false, distribute_list},
    {"offset-list", "", false, offset_list<2147483647>},
    {"no passive-interface", "", false, no_passive},
};

/* The AS an EIGRP family names: "address-family ... autonomous-system N" or an
 * "autonomous-system N" line inside it; 0 when none does. */
int32_t eigrp_family_as(const RoutingProcess &proc) {
    int32_t as = 0;
    for (const Setting &s : proc.settings) {
        const std::vector<std::string_view> w = split(s.args);
        const ledger::Statement reading(s.line);
        if (iequals(s.key, "autonomous-system") && parse_int32(word(w, 0), 1, 65535, as) && w.size() == 1) {
            ledger::stored();
            return as;
        }
        for (std::size_t i = 0; i + 1 < w.size(); ++i)
            if (iequals(w[i], "autonomous-system") && parse_int32(w[i + 1], 1, 65535, as)) {
                ledger::stored();
                return as;
            }
    }
    return 0;
}

/* ---- RIP ---- */

/* "default-information originate [always] [route-map NAME]". */
bool rip_default_originate(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::default_originate;
    ProcDefaultOriginate &d = e.set<ProcDefaultOriginate>();
    for (std::size_t i = 1; !word(w, i).empty(); ++i) {
        if (iequals(word(w, i), "always")) d.always = true;
        else if (iequals(word(w, i), "route-map") && !word(w, i + 1).empty()) {
            e.name.assign(word(w, ++i));
            d.route_map_given = true;
        } else {
            trailing(w, i, e);
            break;
        }
    }
    return true;
}

/* "timers basic UPDATE INVALID HOLDDOWN FLUSH" in seconds; kept only when all four read. */
bool rip_timers(const Reader &, const Setting &, Words w, ProcStatement &e) {
    double t[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
        if (!parse_whole_seconds(word(w, i + 1), t[i])) return false;
    e.kind = ProcKind::rip_timers;
    e.set<ProcTimers>() = ProcTimers{t[0], t[1], t[2], t[3], std::nullopt};
    /* a sleep time between updates has no place in the model */
    if (!word(w, 5).empty()) e.reason = "RIP sleep time not read: the model has no place for it";
    trailing(w, 6, e);
    return true;
}

/* "distance N", or a weight for the routes from some sources. */
template <ProcKind Single>
bool single_or_prefix_distance(const Reader &r, const Setting &s, Words w, ProcStatement &e) {
    if (!word(w, 1).empty()) return prefix_distance(r, s, w, e);
    int32_t v = 0;
    if (!parse_int32(word(w, 0), 1, 255, v)) return false;
    e.kind = Single;
    e.set<ProcValue>().value = v;
    return true;
}

/* IOS-XR "route-policy P in|out" written in the RIP process itself: the instance's, for all its
 * interfaces (one under "interface X" is that interface's own). */
bool xr_route_policy(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const std::string_view direction = word(w, 1);
    const bool out = iequals(direction, "out");
    if (word(w, 0).empty() || (!out && !iequals(direction, "in")) || w.size() > 2) return false;
    e.kind = ProcKind::route_policies;
    e.set<ProcSwitch>().on = out;
    e.names.emplace_back(w[0]);
    return true;
}

/* "[no] validate-update-source": whether the source of a received update must be on the
 * interface's subnet. */
bool rip_source_validation(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    if (!w.empty() && !iequals(s.key, "no")) return false;
    e.kind = ProcKind::rip_source_validation;
    e.set<ProcSwitch>().on = !iequals(s.key, "no");
    return true;
}

constexpr Row kRipRows[] = {
    {"version", "", true, number_value<ProcKind::rip_version, 0, 1, 2>},
    {"validate-update-source", "", true, rip_source_validation},
    {"no", "validate-update-source", false, rip_source_validation},
    {"exit-address-family", "", true, nothing_here},
    {"auto-summary", "", false, auto_summary<true>},
    {"no", "auto-summary", false, auto_summary<false>},
    {"timers", "basic", false, rip_timers},
    {"default-information", "originate", false, rip_default_originate},
    {"default-metric", "", false, number_value<ProcKind::default_metric, 0, 0, 16>},
    {"maximum-paths", "", false, number_value<ProcKind::maximum_paths, 0, 1, 64>},
    {"distance", "", false, single_or_prefix_distance<ProcKind::admin_distance>},
    {"redistribute", "", true, redistribute},
    {"distribute-list", "", false, distribute_list},
    {"offset-list", "", false, offset_list<16>},
    {"no passive-interface", "", false, no_passive},
    {"route-policy", "", false, xr_route_policy},
    {"no", "", false, not_modelled},
};

/* ---- IGRP ---- */

/* "timers basic U I H F [SLEEP]": all or none; the sleep time in milliseconds. */
bool igrp_timers(const Reader &, const Setting &, Words w, ProcStatement &e) {
    double t[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 4; ++i)
        if (!parse_whole_seconds(word(w, i + 1), t[i])) return false;
    if (!word(w, 5).empty() && !parse_whole_seconds(word(w, 5), t[4])) return false;
    e.kind = ProcKind::igrp_timers;
    ProcTimers &d = e.set<ProcTimers>();
    d = ProcTimers{t[0], t[1], t[2], t[3], std::nullopt};
    if (!word(w, 5).empty()) d.sleep = t[4];
    return true;
}

bool igrp_metric_holddown(const Reader &, const Setting &, Words, ProcStatement &e) {
    e.kind = ProcKind::igrp_metric_holddown;
    return true;
}

bool igrp_traffic_share(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::igrp_traffic_share;
    e.set<ProcValue>().value = iequals(word(w, 0), "min") ? 2 : 1;
    return true;
}

constexpr Row kIgrpRows[] = {
    {"redistribute", "", true, redistribute_grp},
    {"default-metric", "", false, grp_default_metric},
    {"variance", "", false, number_value<ProcKind::variance, 0, 1, 128>},
    {"maximum-paths", "", false, number_value<ProcKind::maximum_paths, 0, 1, 32>},
    {"timers", "basic", false, igrp_timers},
    {"metric", "weights", false, metric_weights},
    {"metric", "holddown", false, igrp_metric_holddown},
    {"metric", "maximum-hops", false, number_value<ProcKind::igrp_maximum_hops, 1, 1, 255>},
    {"traffic-share", "", false, igrp_traffic_share},
    {"distance", "", false, single_or_prefix_distance<ProcKind::admin_distance>},
    {"distribute-list", "", false, distribute_list},
};

/* ---- IS-IS ---- */

/* The level words of IOS IS-IS statements: -1 when `w` is none of them. */
int32_t isis_level_word(std::string_view w) {
    return iequals(w, "level-1")     ? kIsisLevel1
           : iequals(w, "level-2")   ? kIsisLevel2
           : iequals(w, "level-1-2") ? kIsisLevel12
                                     : -1;
}

/* IS-IS "redistribute maximum-prefix N [PERCENT] [warning-only | withdraw]": the limit of the
 * routes redistributed into the process. */
bool isis_redistribution_limit(Words w, ProcStatement &e) {
    ProcRedistLimit *d = redistribution_limit(w, e);
    if (d == nullptr) return false;
    std::size_t i = d->threshold ? 3 : 2;
    if (iequals(word(w, i), "warning-only")) d->warning_only = true, ++i;
    else if (iequals(word(w, i), "withdraw")) d->withdraw = true, ++i;
    trailing(w, i, e);
    return true;
}

bool isis_redistribute(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (iequals(word(w, 0), "maximum-prefix")) return isis_redistribution_limit(w, e);
    const std::vector<std::string_view> words = without_tag(w, e);
    e.kind = ProcKind::redistribute;
    e.redistribute = read_redistribute(words);
    return redistribute_read(e);
}

/* "summary-address A M|A/L [level-N]": level-2 unless a level is named. */
bool isis_summary(const Reader &, const Setting &, Words w, ProcStatement &e) {
    Address prefix;
    std::size_t next = 2;
    if (text::parse_prefix(word(w, 0), prefix)) next = 1;
    else if (!parse_ipv4(word(w, 0), prefix.value) || !text::parse_mask(word(w, 1), prefix.mask)) return false;
    e.kind = ProcKind::isis_summary;
    e.address = prefix.value;
    e.mask = prefix.mask;
    const int32_t level = isis_level_word(word(w, next));
    e.set<ProcIsisLevel>().level = level >= 0 ? level : kIsisLevel2;
    trailing(w, level >= 0 ? next + 1 : next, e);
    return true;
}

/* "max-lsp-lifetime|lsp-refresh-interval [level-1|level-2] N": both levels unless one is named. */
template <ProcKind Kind>
bool isis_level_seconds(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const int32_t level = isis_level_word(word(w, 0));
    double seconds = 0.0;
    if (!parse_whole_seconds(word(w, level >= 0 ? 1 : 0), seconds) || seconds < 1.0) return false;
    e.kind = Kind;
    ProcIsisSeconds &d = e.set<ProcIsisSeconds>();
    if (level >= 0) d.level = level;
    d.seconds = seconds;
    return true;
}

/* "set-overload-bit [on-startup S|wait-for-bgp] [suppress interlevel|external ...]". */
bool isis_set_overload(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::isis_overload;
    ProcOverload &d = e.set<ProcOverload>();
    int32_t v = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (iequals(w[i], "on-startup")) {
            if (iequals(word(w, i + 1), "wait-for-bgp")) d.wait_for_bgp = true, d.startup_seconds.reset();
            else if (parse_int32(word(w, i + 1), 5, 86400, v)) d.wait_for_bgp = false, d.startup_seconds = v;
            else return false;
            ++i;
        } else if (iequals(w[i], "suppress")) {
            bool inter = false, external = false;
            for (std::size_t j = i + 1; j < w.size(); ++j) {
                inter = inter || iequals(w[j], "interlevel");
                external = external || iequals(w[j], "external");
            }
            d.suppress = inter && external ? 2 : inter ? 0 : external ? 1 : kIsisSuppressNeither;
            break;
        }
    }
    return true;
}

bool isis_password(const Reader &, const Setting &s, Words w, ProcStatement &e) {
    if (word(w, 0).empty()) return false;
    e.kind = ProcKind::isis_password;
    e.set<ProcIsisPassword>().domain = s.key == "domain-password";
    e.name.assign(word(w, 0));
    /* "authenticate snp validate|send-only": no place in the model */
    if (!word(w, 1).empty()) e.reason = "IS-IS password option not read: the model has no place for it";
    return true;
}

/* IOS "lsp-gen-interval [level-1|level-2] MAX [INITIAL [SECONDARY]]" (MAX in seconds, the waits in
 * milliseconds) and IOS-XR "lsp-gen-interval [maximum-wait MS] [initial-wait MS]
 * [secondary-wait MS] [level 1|2]": the longest wait between two generations of an LSP, the
 * interval the model keeps (in seconds, for both levels). The initial and secondary waits have no
 * place in the model. */
bool isis_lsp_gen_interval(const Reader &, const Setting &, Words w, ProcStatement &e) {
    ProcIsisSeconds &d = e.set<ProcIsisSeconds>();
    if (const int32_t level = isis_level_word(word(w, 0)); level >= 0) d.level = level;
    int32_t v = 0;
    if (!d.level && !word(w, 0).empty() && !parse_int32(word(w, 0), 0, 120, v)) {
        /* IOS-XR: keywords, in any order, and "level N" */
        for (std::size_t i = 0; i < w.size(); i += 2) {
            int32_t ms = 0;
            if (iequals(w[i], "level") && parse_int32(word(w, i + 1), 1, 2, v)) d.level = v - 1;
            else if (!parse_int32(word(w, i + 1), 0, 120000, ms)) return false;
            else if (iequals(w[i], "maximum-wait")) d.seconds = ms / 1000.0;
            else if (iequals(w[i], "initial-wait") || iequals(w[i], "secondary-wait"))
                e.reason = "an IS-IS LSP generation's initial and secondary waits have no place in the model; not read";
            else return false;
        }
        if (d.seconds <= 0.0) {
            e.kind = ProcKind::problem;
            e.detail = std::monostate{};
            e.reason = "an IS-IS LSP generation's initial and secondary waits have no place in the model; not read";
            return true;
        }
        e.kind = ProcKind::isis_lsp_gen_interval;
        return true;
    }
    const std::size_t at = d.level ? 1 : 0;
    if (!parse_int32(word(w, at), 1, 120, v)) return false;
    e.kind = ProcKind::isis_lsp_gen_interval;
    d.seconds = v;
    if (!word(w, at + 1).empty()) {
        int32_t ms = 0;
        for (std::size_t k = at + 1; k < w.size() && k < at + 3; ++k)
            if (!parse_int32(w[k], 1, 120000, ms)) {
                trailing(w, k, e);
                return true;
            }
        e.reason = "an IS-IS LSP generation's initial and secondary waits have no place in the model; not read";
        trailing(w, at + 3, e);
    }
    return true;
}

/* IS-IS graceful restart: "nsf cisco|ietf"; the IETF restart's "nsf interface timer S" (IOS-XR
 * "nsf interface-timer S"), IOS-XR "nsf interface-expires N" and "nsf lifetime S". The other
 * settings ("nsf interval", "nsf interface wait", "nsf t3") have no place in the model. */
bool isis_nsf(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const std::string_view what = word(w, 0);
    if ((iequals(what, "cisco") || iequals(what, "ietf")) && w.size() == 1) {
        e.kind = ProcKind::isis_nsf;
        e.set<ProcNsf>().type = iequals(what, "ietf") ? nsf_ietf : nsf_cisco;
        return true;
    }
    std::size_t at = 1;
    NsfTimer timer = NsfTimer::interface_timer;
    if (iequals(what, "interface") && iequals(word(w, 1), "timer")) at = 2;
    else if (iequals(what, "interface-timer")) timer = NsfTimer::interface_timer;
    else if (iequals(what, "interface-expires")) timer = NsfTimer::interface_expires;
    else if (iequals(what, "lifetime")) timer = NsfTimer::lifetime;
    else {
        e.kind = ProcKind::problem;
        e.reason = text::kNotModelled;
        e.key = "nsf " + std::string(what);
        return true;
    }
    int32_t v = 0;
    if (!parse_int32(word(w, at), 1, 3600, v)) return false;
    e.kind = ProcKind::isis_nsf_timer;
    e.set<ProcNsfTimer>() = ProcNsfTimer{timer, v};
    trailing(w, at + 1, e);
    return true;
}

/* IOS-XR "lsp-password [hmac-md5|text] [clear|encrypted] PASSWORD [level 1|2] [send-only]
 * [enable-poi]": the password of the LSPs of the level (both without one). A key chain, and the
 * options, have no place in the model. `name` the password (never logged). */
bool isis_lsp_password(const Reader &, const Setting &, Words w, ProcStatement &e) {
    std::size_t i = 0;
    if (iequals(word(w, i), "keychain") || iequals(word(w, i), "key-chain")) {
        e.kind = ProcKind::problem;
        e.reason = "an IS-IS LSP key chain has no place in the model; not read";
        return true;
    }
    if (iequals(word(w, i), "hmac-md5") || iequals(word(w, i), "text")) ++i;
    if (iequals(word(w, i), "clear") || iequals(word(w, i), "encrypted")) ++i;
    if (word(w, i).empty()) return false;
    e.kind = ProcKind::isis_lsp_password;
    e.name.assign(w[i]);
    ProcIsisLevel &d = e.set<ProcIsisLevel>();
    int32_t level = 0;
    for (++i; i < w.size(); ++i) {
        if (iequals(w[i], "level") && parse_int32(word(w, i + 1), 1, 2, level)) d.level = level - 1, ++i;
        else {
            e.reason = "IS-IS password option not read: the model has no place for it";
            break;
        }
    }
    return true;
}

/* "spf-interval [level-N] MAX [INITIAL [WAIT]]": all or none. */
bool isis_spf_interval(const Reader &, const Setting &, Words w, ProcStatement &e) {
    static constexpr std::optional<int32_t> ProcIsisSpf::*kWaits[] = {&ProcIsisSpf::initial_wait, &ProcIsisSpf::wait_increment};
    const int32_t level = isis_level_word(word(w, 0));
    const std::size_t at = level >= 0 ? 1 : 0;
    ProcIsisSpf &d = e.set<ProcIsisSpf>();
    if (level >= 0) d.level = level;
    int32_t v = 0;
    if (!parse_int32(word(w, at), 1, 120, v)) return false;
    d.maximum = v;
    for (std::size_t k = 1; k < 3 && !word(w, at + k).empty(); ++k) {
        if (!parse_int32(word(w, at + k), 1, 120000, v)) return false;
        d.*kWaits[k - 1] = v;
    }
    e.kind = ProcKind::isis_spf_interval;
    return true;
}

bool isis_hostname(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (!iequals(word(w, 0), "dynamic")) return false;
    e.kind = ProcKind::isis_hostname;
    e.set<ProcSwitch>().on = true;
    trailing(w, 1, e);
    return true;
}

/* "no hostname dynamic"; the other "no" forms have no place in the model (reported by the
 * fallback, with the word after "no"). */
bool isis_no(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (iequals(word(w, 0), "hostname") && iequals(word(w, 1), "dynamic") && w.size() == 2) {
        e.kind = ProcKind::isis_hostname;
        return true;
    }
    e.kind = ProcKind::problem;
    e.reason = text::kNotModelled;
    if (!word(w, 0).empty()) e.key = "no " + std::string(word(w, 0));
    return true;
}

/* "distance N", or a weight for the routes from some sources; an unreadable "distance N" is
 * passed over. */
bool isis_distance(const Reader &r, const Setting &s, Words w, ProcStatement &e) {
    if (!word(w, 1).empty()) return prefix_distance(r, s, w, e);
    int32_t v = 0;
    if (!parse_int32(word(w, 0), 1, 255, v)) return false;
    e.kind = ProcKind::isis_distance;
    e.set<ProcValue>().value = v;
    return true;
}

bool isis_type(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const std::string_view t = word(w, 0);
    const int32_t type = iequals(t, "level-1")                                 ? 0
                         : iequals(t, "level-2-only") || iequals(t, "level-2") ? 1
                         : iequals(t, "level-1-2")                             ? 2
                                                                               : -1;
    if (type < 0) return false;
    e.kind = ProcKind::isis_type;
    e.set<ProcValue>().value = type;
    trailing(w, 1, e);
    return true;
}

bool isis_net(const Reader &, const Setting &, Words w, ProcStatement &e) {
    if (word(w, 0).empty()) return false;
    e.kind = ProcKind::isis_net;
    e.name.assign(word(w, 0));
    trailing(w, 1, e);
    return true;
}

/* "metric-style narrow|wide|transition [level-1|level-2]": both levels unless one is named. */
bool isis_metric_style(const Reader &, const Setting &, Words w, ProcStatement &e) {
    const std::string_view style = word(w, 0);
    const int32_t code = iequals(style, "narrow") ? 0 : iequals(style, "wide") ? 1 : iequals(style, "transition") ? 2 : -1;
    if (code < 0) return false;
    e.kind = ProcKind::isis_metric_style;
    ProcMetricStyle &d = e.set<ProcMetricStyle>();
    d.style = code;
    /* IOS "level-1|level-2", IOS-XR "level 1|2" */
    std::size_t next = 1;
    int32_t v = 0;
    if (iequals(word(w, 1), "level") && parse_int32(word(w, 2), 1, 2, v)) d.level = v - 1, next = 3;
    else if (const int32_t level = isis_level_word(word(w, 1)); level == 0 || level == 1) d.level = level, next = 2;
    trailing(w, next, e);
    return true;
}

/* "default-information originate [route-map M]" (IOS-XR, in its "address-family ipv4 unicast"
 * block: "route-policy P"): the IPv4 unicast family originates a default route, on the
 * condition of the map or policy when it names one. Words after those are not read. */
bool isis_default_originate(const Reader &, const Setting &, Words w, ProcStatement &e) {
    e.kind = ProcKind::default_originate;
    ProcDefaultOriginate &d = e.set<ProcDefaultOriginate>();
    std::size_t i = 1;
    if ((iequals(word(w, i), "route-map") || iequals(word(w, i), "route-policy")) && !word(w, i + 1).empty()) {
        d.route_policy = iequals(word(w, i), "route-policy");
        d.route_map_given = !d.route_policy;
        e.name.assign(word(w, i + 1));
        i += 2;
    }
    trailing(w, i, e);
    return true;
}

/* A statement whose value the IS-IS records have a place for (an address family's adjacency
 * check, ISPF levels, route propagation between levels, the SPF prefix priority) that no reader
 * stores yet. */
bool not_read_yet(const Reader &, const Setting &, Words, ProcStatement &e) {
    e.kind = ProcKind::problem;
    e.reason = text::kNotReadYet;
    return true;
}

constexpr Row kIsisRows[] = {
    {"redistribute", "", true, isis_redistribute},
    {"summary-address", "", true, isis_summary},
    {"max-lsp-lifetime", "", true, isis_level_seconds<ProcKind::isis_lsp_lifetime>},
    {"lsp-refresh-interval", "", true, isis_level_seconds<ProcKind::isis_lsp_refresh>},
    {"set-overload-bit", "", true, isis_set_overload},
    {"area-password", "", true, isis_password},
    {"domain-password", "", true, isis_password},
    {"spf-interval", "", true, isis_spf_interval},
    {"hostname", "", true, isis_hostname},
    {"no passive-interface", "", false, no_passive},
    {"no", "", true, isis_no},
    {"max-area-addresses", "", true, number_value<ProcKind::isis_max_areas, 0, 3, 254>},
    {"distance", "", true, isis_distance},
    {"is-type", "", true, isis_type},
    {"net", "", true, isis_net},
    {"metric-style", "", true, isis_metric_style},
    {"distribute-list", "", true, distribute_list},
    {"lsp-gen-interval", "", true, isis_lsp_gen_interval},
    {"nsf", "", true, isis_nsf},
    {"lsp-password", "", true, isis_lsp_password},
    {"maximum-paths", "", true, number_value<ProcKind::maximum_paths, 0, 1, 64>},
    {"adjacency-check", "", true, not_read_yet},
    {"default-information", "originate", true, isis_default_originate},
    {"ispf", "", true, not_read_yet},
    {"propagate", "", true, not_read_yet},
    {"spf", "prefix-priority", true, not_read_yet},
};

/* A protocol's rows. They list a specific row ("distance ospf") before a general one
 * ("distance"): the first row that matches takes a statement. */
struct Table {
    std::string_view name;
    std::span<const Row> rows;
    const char *reason;  /* of a statement that cannot be read */
    const char *unknown; /* of an IOS statement no row takes; NULL: such statements set nothing */
    static constexpr text::MatchRule kRule = text::MatchRule::first;
};

constexpr Table table(std::string_view name, std::span<const Row> rows, const char *reason, const char *unknown = nullptr) {
    return Table{name, rows, reason, unknown};
}

constexpr Table kTables[] = {
    table("ospf", kOspfRows, "unreadable OSPF process value", "OSPF process statement not read"),
    table("eigrp", kEigrpRows, "unreadable EIGRP process value"),
    table("rip", kRipRows, "unreadable RIP process value", "RIP process statement not read"),
    table("igrp", kIgrpRows, "unreadable IGRP process value"),
    table("isis", kIsisRows, "unreadable IS-IS process value"),
};

bool matches(const Row &row, const Setting &s, Words w) {
    if (row.exact ? s.key != row.key : !iequals(s.key, row.key)) return false;
    return row.word0.empty() || iequals(word(w, 0), row.word0);
}

void read_settings(const Table &table, const RoutingProcess &proc, std::vector<ProcStatement> &out) {
    const Reader r{proc, out};
    for (const Setting &s : proc.settings) {
        const ledger::Statement reading(s.line);
        const std::vector<std::string_view> w = split(s.args);
        ProcStatement e;
        e.key = s.key;
        e.line = s.line;
        std::size_t matched = 0;
        const Row *row = text::pick_row(table.rows, Table::kRule, matched,
                                        [&](std::size_t r, std::size_t &) { return matches(table.rows[r], s, w); });
        bool read = true;
        if (row != nullptr) read = row->handle(r, s, w, e);
        else if (table.unknown != nullptr) {
            /* an IOS statement no row takes is reported by its key, never passed over */
            e.kind = ProcKind::problem;
            e.reason = table.unknown;
        }
        if (!read) {
            if (e.kind == ProcKind::ignored) e.kind = ProcKind::problem;
            e.reason = table.reason;
        }
        /* A setting no row takes that no other reader took: reported, the model has no place for it. */
        if (e.kind == ProcKind::ignored && e.reason == nullptr && ledger::unaccounted(s.line)) {
            e.kind = ProcKind::problem;
            e.reason = text::kNotModelled;
        }
        /* A statement that sets a value is stored (its line is read); one that only carries its
         * problem waits for the builder, which reports it with the line. */
        if (e.kind == ProcKind::problem || (e.kind == ProcKind::ignored && e.reason != nullptr)) out.push_back(std::move(e));
        else if (e.kind != ProcKind::ignored) store_back(out, std::move(e));
    }
}

/* "neighbor A priority N|cost N|database-filter all out" of OSPF (each its own statement, or
 * one after the other on one line); "neighbor A INTERFACE" of EIGRP ("Serial0/0" or "Serial
 * 0/0"). What cannot be read, and what the model has no place for ("poll-interval", a second
 * EIGRP interface), is reported with the process (`report`). */
void read_neighbor(const RoutingProcess &proc, Neighbor &n, std::vector<ProcStatement> &report) {
    n.igp.address_read = n.is_address && parse_ipv4(n.peer, n.igp.address);
    const auto problem = [&](const Setting &s, const char *reason) {
        ProcStatement e;
        e.kind = ProcKind::problem;
        e.key = "neighbor " + n.peer + " " + s.key;
        e.reason = reason;
        e.line = s.line;
        report.push_back(std::move(e));
    };
    if (proc.protocol == "eigrp") {
        for (const Setting &s : n.settings) {
            const ledger::Statement reading(s.line);
            if (!n.igp.interface.empty()) {
                problem(s, "a second interface of an EIGRP neighbour not read");
                continue;
            }
            std::string name = s.key;
            for (const std::string_view part : split(s.args)) name.append(part);
            store(n.igp.interface, canonical_intf_name(name, Vendor::cisco));
        }
        return;
    }
    for (const Setting &s : n.settings) {
        const ledger::Statement reading(s.line);
        std::vector<std::string_view> w{s.key};
        for (const std::string_view part : split(s.args)) w.push_back(part);
        int32_t v = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (iequals(w[i], "priority") && parse_int32(word(w, i + 1), 0, 255, v)) store(n.igp.priority, v), ++i;
            else if (iequals(w[i], "cost") && parse_int32(word(w, i + 1), 1, 65535, v)) store(n.igp.cost, v), ++i;
            else if (iequals(w[i], "database-filter") && iequals(word(w, i + 1), "all") && iequals(word(w, i + 2), "out"))
                store(n.igp.database_filter, true), i += 2;
            else {
                problem(s, iequals(w[i], "priority") || iequals(w[i], "cost") || iequals(w[i], "database-filter")
                               ? "unreadable OSPF neighbour value"
                               : text::kNotModelled);
                break;
            }
        }
    }
}

} // namespace
} // namespace procread

void read_process_statements(DeviceConfig &cfg) {
    using namespace procread;
    for (RoutingProcess &proc : cfg.processes) {
        if (cfg.junos()) { /* JunOS processes have a reader of their own */
            junos_process_read(proc);
            continue;
        }
        /* The AS an EIGRP family names first: its header (or "autonomous-system N" line) is read
         * there, not reported by the process's other statements. */
        if (proc.protocol == "eigrp") proc.statements.eigrp_family_as = eigrp_family_as(proc);
        for (const Table &table : kTables)
            if (proc.protocol == table.name) read_settings(table, proc, proc.statements.list);
        if ((proc.protocol == "eigrp" || proc.protocol == "igrp") && !parse_int32(proc.id, 1, 65535, proc.statements.as_number))
            proc.statements.as_number = 0;
        if (proc.protocol == "ospf" || proc.protocol == "eigrp")
            for (Neighbor &n : proc.neighbors) read_neighbor(proc, n, proc.statements.list);
        /* A statement of an interface named in the process that no reader took (IOS-XR
         * "distribute-list", "authentication", "bfd" ...): reported with the process. */
        for (const ProcessInterface &pi : proc.interfaces)
            for (const Setting &s : pi.settings) {
                if (!ledger::unaccounted(s.line)) continue;
                ProcStatement e;
                e.kind = ProcKind::problem;
                e.key = "interface " + pi.name + " " + s.key;
                e.reason = text::kNotModelled;
                e.line = s.line;
                proc.statements.list.push_back(std::move(e)); /* reported when the records are built */
            }
    }
}

std::vector<text::DispatchTable> process_dispatch_tables() {
    /* The rows' patterns, key and following word, made once and kept for the tables' views. */
    static const std::vector<std::string> patterns = [] {
        std::vector<std::string> all;
        for (const procread::Table &table : procread::kTables)
            for (const procread::Row &row : table.rows) {
                all.push_back(std::string(row.key) + (row.word0.empty() ? "" : " ") + std::string(row.word0));
            }
        return all;
    }();
    std::vector<text::DispatchTable> out;
    std::size_t at = 0;
    for (const procread::Table &table : procread::kTables) {
        text::DispatchTable t{table.name, {}, procread::Table::kRule};
        for (std::size_t i = 0; i < table.rows.size(); ++i) t.patterns.emplace_back(patterns[at++]);
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace rtrcfg
