/* The readers of IOS-style multicast statements: global and interface statements ("ip
 * multicast-routing", "ip mroute", "ip pim ...", "ip msdp ...", "ip igmp ...", "ip dvmrp ...", "ip
 * cgmp"), and the lines of the IOS-XR "multicast-routing", "router pim", "router igmp" and "router
 * msdp" blocks, read as the IOS statements that say the same. Keywords may be abbreviated as far as
 * IOS accepts (each keyword names its shortest unambiguous prefix). A statement whose arguments
 * cannot be read keeps nothing and says why; of a statement read up to a word the reader does not
 * take, the words from there on are reported. */
#include "common/ir/config_ir.h"
#include "common/ir/multicast_read.h"
#include "common/text/config_text.h"
#include "multicast/rtr_mc_codes.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rtrcfg {

McInterface &McConfig::interface(std::string_view name) {
    auto [it, added] = interface_index.try_emplace(std::string(name), interfaces.size());
    if (added) {
        interfaces.emplace_back();
        interfaces.back().name.assign(name);
    }
    return interfaces[it->second];
}

const McInterface *McConfig::find_interface(std::string_view name) const {
    auto it = interface_index.find(std::string(name));
    return it == interface_index.end() ? nullptr : &interfaces[it->second];
}

namespace {

using namespace mcread;
using text::iequals;
using text::word;

/* Each table below takes a statement by the row whose pattern matches the most of its words from
 * the keyword after "ip pim", "ip msdp" ... on; its last row, "*", takes the forms the model has no
 * place for and reports them. A handler reads a statement's words in order: the values it stores
 * mark the statement read, and it returns what it did not read (reader_verdict.h). */
constexpr text::MatchRule kRule = text::MatchRule::longest;

/* The handler of the row of `rows` that takes the words from `at` on, its verdict given for the
 * whole statement's words. A row's keyword may be abbreviated down to the row's `fewest` letters
 * (text::find_row); the handler reads it written in full. */
template <typename Row, typename Out>
Verdict dispatch(std::span<const Row> rows, Words w, std::size_t at, Out &out) {
    if (w.size() <= at) return "missing keyword";
    const std::vector<std::string_view> from = text::spelled_out(rows, w.subspan(at));
    std::size_t matched = 0;
    const Row *row = text::find_row(rows, Words(from), matched, kRule);
    return row != nullptr ? row->handler(out, from).shifted(at) : Verdict(text::kNotModelled);
}

/* The reason of a form the model has no place for. */
template <typename Out>
Verdict not_modelled(Out &, Words) {
    return text::kNotModelled;
}

/* The reason of a form whose value the model has a place for that no reader stores yet. */
template <typename Out>
Verdict not_read_yet(Out &, Words) {
    return text::kNotReadYet;
}

/* Notes that the statement being read names access list `list` (nothing when it names none), for
 * the check once the lists are read: `statement` names it in a report, `without` says what the
 * model holds where the list is not defined. */
void list_use(std::vector<McListUse> &uses, std::string_view list, const char *statement, std::string without) {
    if (list.empty()) return;
    uses.push_back(McListUse{std::string(list), statement, std::move(without), ledger::statement_line()});
}

/* ---- IOS global ---------------------------------------------------------------------------- */

using GlobalHandler = Verdict (*)(McConfig &, Words);

struct GlobalRow {
    std::string_view pattern;
    GlobalHandler handler;
    /* The fewest letters IOS takes for the pattern's keyword (0: written in full). */
    std::size_t fewest = 0;
};

/* "mroute SRC MASK [PROTOCOL [PROCESS]] [route-map RM] {RPF-ADDRESS | INTERFACE} [DISTANCE]" */
Verdict ios_mroute(McConfig &mc, Words w) {
    McMroute r;
    if (!addr(word(w, 1), r.source) || !text::parse_mask(word(w, 2), r.mask)) return "bad source or mask";
    std::size_t i = 3;
    static constexpr std::string_view kProtocols[] = {"bgp",  "connected", "dvmrp", "egp",  "eigrp", "igrp",  "isis",
                                                      "mbgp", "mobile",    "odr",   "ospf", "rip",   "static"};
    if (i < w.size())
        for (std::string_view p : kProtocols)
            if (text::iequals(w[i], p)) {
                r.protocol.assign(p);
                ++i;
                int32_t n = 0;
                if (i + 1 < w.size() && number(w[i], 0, 4294967295LL, n)) r.process.assign(w[i++]);
                break;
            }
    if (i + 1 < w.size() && kw(w[i], "route-map", 3)) {
        r.route_map = str(w[i + 1]);
        i += 2;
    }
    if (i >= w.size()) return "missing RPF neighbor";
    r.next_hop.assign(w[i++]);
    if (i < w.size() && !number(w[i++], 0, 255, r.distance)) return "bad distance";
    store_back(mc.mroutes, std::move(r));
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "multicast-routing [distributed]" */
Verdict ios_multicast_routing(McConfig &mc, Words w) {
    store(mc.routing, true);
    if (w.size() > 1 && kw(w[1], "distributed", 3)) return w.size() > 2 ? unread_from(2) : Verdict();
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "multipath": the load is split over equal-cost RPF paths; how ("s-g-hash basic",
 * "next-hop-based") has no place. */
Verdict ios_multicast_multipath(McConfig &mc, Words w) {
    store(mc.multipath, true);
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "route-limit LIMIT [THRESHOLD]" */
Verdict ios_multicast_route_limit(McConfig &mc, Words w) {
    double limit = -1.0, threshold = -1.0;
    if (!real_arg(word(w, 1), limit)) return "bad route limit";
    if (w.size() > 2 && !real_arg(w[2], threshold)) return "bad threshold";
    store(mc.route_limit, limit);
    if (threshold >= 0.0) store(mc.route_limit_threshold, threshold);
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "rpf interval S [list ACL | route-map RM]" */
Verdict ios_multicast_rpf_interval(McConfig &mc, Words w) {
    McRpfInterval r;
    if (!number(word(w, 2), 1, 2147483, r.interval_ms)) return "bad interval";
    r.interval_ms *= 1000;
    std::size_t i = 3;
    if (i + 1 < w.size() && kw(w[i], "list", 2)) r.acl = str(w[i + 1]), i += 2;
    else if (i + 1 < w.size() && kw(w[i], "route-map", 3)) r.route_map = str(w[i + 1]), i += 2;
    list_use(mc.list_uses, r.acl, "multicast rpf interval", "its RPF check interval is left out");
    store_back(mc.rpf_intervals, std::move(r));
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "rpf backoff MIN MAX [disable]" */
Verdict ios_multicast_rpf_backoff(McConfig &mc, Words w) {
    int32_t low = 0, high = 0;
    if (!number(word(w, 2), 0, 2147483647, low) || !number(word(w, 3), 0, 2147483647, high)) return "bad backoff";
    store(mc.rpf_backoff_min, low);
    store(mc.rpf_backoff_max, high);
    const bool off = w.size() > 4 && kw(w[4], "disable", 3);
    store(mc.rpf_triggered_off, off);
    const std::size_t end = off ? 5 : 4;
    return w.size() > end ? unread_from(end) : Verdict();
}

/* The words after "ip multicast". */
constexpr GlobalRow kMulticastRows[] = {
    {"multipath", ios_multicast_multipath, 5},
    {"route-limit", ios_multicast_route_limit, 7},
    {"rpf interval", ios_multicast_rpf_interval, 3},
    {"rpf backoff", ios_multicast_rpf_backoff, 3},
    {"*", not_modelled<McConfig>}, /* helper maps, cache headers, redundancy and the like */
};

/* "CANDIDATE-OPTIONS": "[scope N] [group-list ACL] [interval S] [priority N] [bidir]" from word
 * `i` on, as Auto-RP and BSR candidates give them. */
Verdict ios_pim_candidate(McCandidateRp &c, Words w, std::size_t i) {
    for (; i < w.size(); ++i) {
        if (iequals(w[i], "route-map") || iequals(w[i], "prefix-list")) {
            /* NX-OS: the groups of a route map or prefix list; without them the candidate would
             * stand for every group */
            return "an RP for the groups of a route map or prefix list has no place in the model; not read";
        } else if (kw(w[i], "scope", 2) && i + 1 < w.size()) {
            if (!number(w[++i], 1, 255, c.scope)) return "bad scope";
        } else if (kw(w[i], "group-list", 2) && i + 1 < w.size()) {
            c.groups.acl = str(w[++i]);
        } else if (kw(w[i], "interval", 3) && i + 1 < w.size()) {
            if (!number(w[++i], 1, 16383, c.interval)) return "bad interval";
        } else if (kw(w[i], "priority", 3) && i + 1 < w.size()) {
            if (!number(w[++i], 0, 255, c.priority)) return "bad priority";
        } else if (kw(w[i], "bidir", 3)) {
            c.bidir = true;
        } else {
            return unread_from(i);
        }
    }
    return {};
}

/* The interface an Auto-RP or BSR statement names at word `i` ("Loopback0", "Loopback 0"): its
 * words, the word after them into `next`. */
std::string candidate_interface(Words w, std::size_t i, std::size_t &next) {
    std::string name(word(w, i));
    next = i + 1;
    if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name.back())) && !word(w, next).empty() &&
        std::isdigit(static_cast<unsigned char>(word(w, next)[0])))
        name.append(w[next++]);
    /* Named as the interface rows are ("loopback0", as NX-OS writes it, is "Loopback0"). */
    return canonical_intf_name(name, Vendor::cisco);
}

/* "rp-address A [ACL | access-list ACL | group-list ACL|PREFIX] [override] [bidir]" */
Verdict ios_pim_rp_address(McConfig &mc, Words w) {
    McStaticRp rp;
    if (!addr(word(w, 1), rp.address)) return "bad RP address";
    std::size_t i = 2;
    const std::string_view next = word(w, i);
    if (iequals(next, "route-map") || iequals(next, "prefix-list"))
        return "an RP for the groups of a route map or prefix list has no place in the model; not read";
    if (iequals(next, "access-list") || iequals(next, "group-list")) {
        if (word(w, i + 1).empty()) return "missing group list";
        if (group_prefix(w[i + 1]) && w[i + 1].find('/') != std::string_view::npos) rp.groups.ranges.emplace_back(w[i + 1]);
        else rp.groups.acl = str(w[i + 1]);
        i += 2;
    } else if (!next.empty() && !kw(next, "override", 2) && !kw(next, "bidir", 3)) {
        rp.groups.acl = str(next);
        ++i;
    }
    for (; i < w.size(); ++i) {
        if (kw(w[i], "override", 2)) rp.override_rp = true;
        else if (kw(w[i], "bidir", 3)) rp.bidir = true;
        else break;
    }
    list_use(mc.list_uses, rp.groups.acl, "pim rp-address", "the static RP " + std::string(w[1]) + " is left out");
    store_back(mc.static_rps, std::move(rp));
    mc.pim = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* NX-OS names a candidate's groups by prefix ("group-list 239.0.0.0/8"), IOS by access list. */
void candidate_groups_settle(McCandidateRp &c) {
    if (c.groups.acl.find('/') != std::string::npos && group_prefix(c.groups.acl)) {
        c.groups.ranges.push_back(std::move(c.groups.acl));
        c.groups.acl.clear();
    }
}

/* "send-rp-announce INTERFACE scope N [group-list ACL] [interval S] [bidir]"; NX-OS leaves the
 * scope out (its own default then holds) and names the groups by prefix. */
Verdict ios_pim_send_rp_announce(McConfig &mc, Words w) {
    McCandidateRp c;
    std::size_t i = 0;
    if (word(w, 1).empty()) return "missing interface";
    c.interface = candidate_interface(w, 1, i);
    const Verdict options = ios_pim_candidate(c, w, i);
    if (!options.read() && !options.partly()) return options;
    candidate_groups_settle(c);
    list_use(mc.list_uses, c.groups.acl, "pim send-rp-announce", "the Auto-RP candidate RP " + c.interface + " is left out");
    store_back(mc.autorp_candidates, std::move(c));
    mc.pim = true;
    return options;
}

/* "send-rp-discovery [INTERFACE] [scope N] [interval S]" (NX-OS leaves the scope out); the
 * interval of the mapping agent's announcements has no place in the model. */
Verdict ios_pim_send_rp_discovery(McConfig &mc, Words w) {
    std::size_t i = 1;
    std::string intf;
    if (i < w.size() && !kw(w[i], "scope", 2)) intf = candidate_interface(w, i, i);
    int32_t scope = -1;
    if (i + 1 < w.size() && kw(w[i], "scope", 2)) {
        if (!number(w[i + 1], 1, 255, scope)) return "bad scope";
        i += 2;
    }
    store(mc.mapping_agent, true);
    if (!intf.empty()) store(mc.mapping_agent_interface, std::move(intf));
    if (scope >= 0) store(mc.mapping_agent_scope, scope);
    mc.pim = true;
    if (i < w.size() && kw(w[i], "interval", 3)) return Verdict(text::kNotModelled, i);
    return i < w.size() ? unread_from(i) : Verdict();
}

/* NX-OS "auto-rp rp-candidate ..." and "auto-rp mapping-agent ...": IOS's "send-rp-announce" and
 * "send-rp-discovery"; "auto-rp listen [forward]" (in either order): the router listens to the
 * Auto-RP discovery messages, the model's Auto-RP discovery. Forwarding them on and the
 * candidates' policies have no place in the model. */
Verdict ios_pim_auto_rp(McConfig &mc, Words w) {
    if (kw(word(w, 1), "rp-candidate", 4)) return ios_pim_send_rp_announce(mc, w.subspan(1)).shifted(1);
    if (kw(word(w, 1), "mapping-agent", 4)) return ios_pim_send_rp_discovery(mc, w.subspan(1)).shifted(1);
    bool listen = false, forward = false;
    std::size_t i = 1;
    for (; i < w.size(); ++i) {
        if (kw(w[i], "listen", 3)) listen = true;
        else if (kw(w[i], "forward", 3)) forward = true;
        else break;
    }
    if (!listen && !forward) return text::kNotModelled;
    if (i < w.size()) return "not read: the words after the Auto-RP message handling are not known";
    if (listen) {
        store(mc.autorp_discovery, true);
        mc.pim = true;
    }
    if (forward)
        return listen ? "forwarding Auto-RP messages has no place in the model; listening to them is read"
                      : "forwarding Auto-RP messages has no place in the model";
    return {};
}

/* "rp-announce-filter rp-list ACL [group-list ACL]" (either order) */
Verdict ios_pim_rp_announce_filter(McConfig &mc, Words w) {
    std::string rp, groups;
    std::size_t i = 1;
    for (; i + 1 < w.size(); i += 2) {
        if (kw(w[i], "rp-list", 4)) rp = str(w[i + 1]);
        else if (kw(w[i], "group-list", 2)) groups = str(w[i + 1]);
        else break;
    }
    if (rp.empty() && groups.empty()) return "missing rp-list";
    list_use(mc.list_uses, rp, "pim rp-announce-filter", "the announce filter is left out");
    list_use(mc.list_uses, groups, "pim rp-announce-filter", "the announce filter is left out");
    store_back(mc.announce_filters, std::pair{std::move(rp), std::move(groups)});
    mc.pim = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "bsr-candidate INTERFACE [HASH-MASK-LENGTH [[priority] PRIORITY]]"; NX-OS "bsr-candidate
 * INTERFACE [hash-len N] [priority N] [interval S]" (its interval has no place). */
Verdict ios_pim_bsr_candidate(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing interface";
    std::size_t i = 0;
    std::string intf = candidate_interface(w, 1, i);
    int32_t hash = -1, priority = -1;
    if (i + 1 < w.size() && kw(w[i], "hash-len", 4)) {
        if (!number(w[i + 1], 0, 32, hash)) return "bad hash mask length";
        i += 2;
    } else if (i < w.size() && number(w[i], 0, 32, hash)) {
        ++i;
    } else if (i < w.size() && !kw(w[i], "priority", 3)) {
        return "bad hash mask length";
    }
    if (i < w.size() && kw(w[i], "priority", 3)) ++i;
    if (i < w.size() && number(w[i], 0, 255, priority)) ++i;
    store(mc.bsr, true);
    store(mc.bsr_interface, std::move(intf));
    if (hash >= 0) store(mc.bsr_hash_length, hash);
    if (priority >= 0) store(mc.bsr_priority, priority);
    mc.pim = true;
    if (i < w.size() && kw(w[i], "interval", 3)) return Verdict(text::kNotModelled, i); /* of the BSR messages */
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "rp-candidate INTERFACE [group-list ACL] [interval S] [priority N] [bidir]"; NX-OS names the
 * groups by prefix ("group-list 239.0.0.0/8"). */
Verdict ios_pim_rp_candidate(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing interface";
    McCandidateRp c;
    std::size_t i = 0;
    c.interface = candidate_interface(w, 1, i);
    const Verdict options = ios_pim_candidate(c, w, i);
    if (!options.read() && !options.partly()) return options;
    candidate_groups_settle(c);
    list_use(mc.list_uses, c.groups.acl, "pim rp-candidate", "the bootstrap candidate RP " + c.interface + " is left out");
    store_back(mc.bsr_candidates, std::move(c));
    mc.bsr = mc.pim = true;
    return options;
}

/* NX-OS "bsr bsr-candidate ...", "bsr rp-candidate ...": the candidates of the bootstrap
 * protocol, as "bsr-candidate" and "rp-candidate" give them; "bsr forward|listen" (whether the
 * router takes part in the bootstrap messages) has no place. A bare "bsr INTERFACE" is IOS's
 * "bsr-candidate" written short. */
Verdict ios_pim_bsr(McConfig &mc, Words w) {
    if (kw(word(w, 1), "bsr-candidate", 5)) return ios_pim_bsr_candidate(mc, w.subspan(1)).shifted(1);
    if (kw(word(w, 1), "rp-candidate", 4)) return ios_pim_rp_candidate(mc, w.subspan(1)).shifted(1);
    if (kw(word(w, 1), "forward", 3) || kw(word(w, 1), "listen", 3)) return text::kNotModelled;
    return ios_pim_bsr_candidate(mc, w);
}

/* "accept-rp ADDRESS|auto-rp [ACL]" */
Verdict ios_pim_accept_rp(McConfig &mc, Words w) {
    McAcceptRp a;
    if (word(w, 1).empty()) return "missing RP address";
    if (kw(w[1], "auto-rp", 4)) a.auto_rp = true;
    else if (!addr(w[1], a.address)) return "bad RP address";
    if (w.size() > 2) a.acl = str(w[2]);
    list_use(mc.list_uses, a.acl, "pim accept-rp", "the accept-RP filter of " + std::string(w[1]) + " is left out");
    store_back(mc.accept_rps, std::move(a));
    mc.pim = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "spt-threshold KBPS|infinity [group-list ACL]" */
Verdict ios_pim_spt_threshold(McConfig &mc, Words w) {
    McSptThreshold t;
    if (word(w, 1).empty()) return "missing threshold";
    if (kw(w[1], "infinity", 3)) t.kbps = -2.0;
    else if (!real_arg(w[1], t.kbps)) return "bad threshold";
    std::size_t i = 2;
    if (i + 1 < w.size() && kw(w[i], "group-list", 2)) t.acl = str(w[i + 1]), i += 2;
    list_use(mc.list_uses, t.acl, "pim spt-threshold", "the SPT threshold of its groups is left out");
    store_back(mc.spt_thresholds, std::move(t));
    mc.pim = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "ssm default | range ACL", NX-OS "ssm range PREFIX... | none" (the groups themselves,
 * "232.0.0.0/8") */
Verdict ios_pim_ssm(McConfig &mc, Words w) {
    std::size_t end = 0;
    Address prefix;
    if (kw(word(w, 1), "default", 3)) {
        store(mc.ssm.ranges, std::vector<std::string>{"232.0.0.0/8"});
        end = 2;
    } else if (kw(word(w, 1), "range", 3) && text::parse_prefix(word(w, 2), prefix)) {
        std::vector<std::string> ranges;
        for (end = 2; end < w.size() && text::parse_prefix(w[end], prefix); ++end) ranges.emplace_back(w[end]);
        store(mc.ssm.ranges, std::move(ranges));
        mc.ssm.acl.clear();
    } else if (kw(word(w, 1), "range", 3) && iequals(word(w, 2), "none")) {
        /* NX-OS "ssm range none": no group is source-specific */
        store(mc.ssm.ranges, std::vector<std::string>{});
        mc.ssm.acl.clear();
        end = 3;
    } else if (kw(word(w, 1), "range", 3) && !word(w, 2).empty()) {
        store_text(mc.ssm.acl, w[2]);
        list_use(mc.list_uses, mc.ssm.acl, "pim ssm range", "the model keeps no SSM range");
        mc.ssm.ranges.clear();
        end = 3;
    } else {
        return "missing range";
    }
    mc.ssm_set = mc.pim = true;
    return w.size() > end ? unread_from(end) : Verdict();
}

/* "register-rate-limit N" */
Verdict ios_pim_register_rate_limit(McConfig &mc, Words w) {
    if (!store_real(word(w, 1), mc.register_rate_limit)) return "bad rate";
    mc.pim = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "register-source INTERFACE" */
Verdict ios_pim_register_source(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing interface";
    std::size_t next = 0;
    store(mc.register_source, candidate_interface(w, 1, next));
    mc.pim = true;
    return w.size() > next ? unread_from(next) : Verdict();
}

/* "accept-register list ACL | route-map RM" */
Verdict ios_pim_accept_register(McConfig &mc, Words w) {
    if (word(w, 2).empty()) return "missing list or route-map";
    if (kw(w[1], "list", 2)) {
        store_text(mc.accept_register_acl, w[2]);
        list_use(mc.list_uses, mc.accept_register_acl, "pim accept-register", "the model keeps no register filter");
    } else if (kw(w[1], "route-map", 3)) store_text(mc.accept_register_route_map, w[2]);
    else return "missing list or route-map";
    mc.pim = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "bidir-enable" */
Verdict ios_pim_bidir_enable(McConfig &mc, Words w) {
    store(mc.bidir, true);
    mc.pim = true;
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* The words after "ip pim". */
constexpr GlobalRow kPimRows[] = {
    {"rp-address", ios_pim_rp_address, 4},
    {"send-rp-announce", ios_pim_send_rp_announce, 11},
    {"send-rp-discovery", ios_pim_send_rp_discovery, 11},
    {"auto-rp", ios_pim_auto_rp},
    {"rp-announce-filter", ios_pim_rp_announce_filter, 4},
    {"bsr", ios_pim_bsr},
    {"bsr-candidate", ios_pim_bsr_candidate, 3},
    {"rp-candidate", ios_pim_rp_candidate, 4},
    {"accept-rp", ios_pim_accept_rp, 4},
    {"spt-threshold", ios_pim_spt_threshold, 3},
    {"ssm", ios_pim_ssm, 3},
    {"register-rate-limit", ios_pim_register_rate_limit, 10},
    {"register-source", ios_pim_register_source, 10},
    {"accept-register", ios_pim_accept_register, 4},
    {"bidir-enable", ios_pim_bidir_enable, 3},
    {"*", not_modelled<McConfig>}, /* Auto-RP listener, logging, BFD, timers, limits and the like */
};

/* "peer PEER [connect-source INTERFACE] [remote-as AS]" */
Verdict ios_msdp_peer(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing peer";
    std::string local;
    int32_t remote_as = -1;
    std::size_t i = 2;
    while (i + 1 < w.size()) {
        if (kw(w[i], "connect-source", 3)) {
            local = candidate_interface(w, i + 1, i);
        } else if (kw(w[i], "remote-as", 3)) {
            if (!number(w[i + 1], 1, 4294967295LL, remote_as)) return "bad remote AS";
            i += 2;
        } else {
            break;
        }
    }
    McMsdpPeer *p = msdp_peer(mc, w, 1);
    ledger::stored();
    if (!local.empty()) store(p->local, std::move(local));
    if (remote_as >= 0) store(p->remote_as, remote_as);
    mc.msdp = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "sa-filter in|out PEER [list ACL] [route-map RM] [rp-list ACL] [rp-route-map RM]" */
Verdict ios_msdp_sa_filter(McConfig &mc, Words w) {
    if (!(iequals(word(w, 1), "in") || iequals(word(w, 1), "out"))) return "missing direction";
    if (word(w, 2).empty()) return "missing peer";
    const bool in = iequals(w[1], "in");
    using Field = std::string McMsdpPeer::*;
    std::vector<std::pair<Field, std::string_view>> filters;
    std::size_t i = 3;
    for (; i + 1 < w.size(); i += 2) {
        const Field f = kw(w[i], "list", 2)           ? (in ? &McMsdpPeer::sa_in_acl : &McMsdpPeer::sa_out_acl)
                        : kw(w[i], "route-map", 3)    ? (in ? &McMsdpPeer::sa_in_route_map : &McMsdpPeer::sa_out_route_map)
                        : kw(w[i], "rp-list", 4)      ? (in ? &McMsdpPeer::sa_in_rp_acl : &McMsdpPeer::sa_out_rp_acl)
                        : kw(w[i], "rp-route-map", 4) ? (in ? &McMsdpPeer::sa_in_rp_route_map : &McMsdpPeer::sa_out_rp_route_map)
                                                      : nullptr;
        if (f == nullptr) break;
        filters.emplace_back(f, w[i + 1]);
    }
    /* Without a list the peer's SA messages are all filtered, which the model cannot say. */
    if (filters.empty()) return i < w.size() ? unread_from(i) : Verdict(text::kNotModelled);
    McMsdpPeer *p = msdp_peer(mc, w, 2);
    for (const auto &[field, value] : filters) {
        store_text(p->*field, value);
        if (field == &McMsdpPeer::sa_in_acl || field == &McMsdpPeer::sa_out_acl || field == &McMsdpPeer::sa_in_rp_acl ||
            field == &McMsdpPeer::sa_out_rp_acl)
            list_use(mc.list_uses, p->*field, "msdp sa-filter",
                     "the peer " + p->name + " keeps no " + (in ? "incoming" : "outgoing") + " SA filter of that list");
    }
    mc.msdp = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "sa-request PEER" */
Verdict ios_msdp_sa_request(McConfig &mc, Words w) {
    McMsdpPeer *p = msdp_peer(mc, w, 1);
    if (!p) return "missing peer";
    store(p->sa_request, true);
    mc.msdp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "filter-sa-request PEER [list ACL]" */
Verdict ios_msdp_filter_sa_request(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing peer";
    if (!kw(word(w, 2), "list", 2) || word(w, 3).empty())
        return w.size() > 2 ? unread_from(2) : Verdict(text::kNotModelled); /* all requests filtered */
    McMsdpPeer *peer = msdp_peer(mc, w, 1);
    store_text(peer->sa_request_acl, w[3]);
    list_use(mc.list_uses, peer->sa_request_acl, "msdp filter-sa-request",
             "the peer " + peer->name + " keeps no SA request filter");
    mc.msdp = true;
    return w.size() > 4 ? unread_from(4) : Verdict();
}

/* "ttl-threshold PEER N" */
Verdict ios_msdp_ttl_threshold(McConfig &mc, Words w) {
    int32_t ttl = -1;
    if (word(w, 1).empty() || !number(word(w, 2), 0, 255, ttl)) return "bad TTL threshold";
    store(msdp_peer(mc, w, 1)->ttl_threshold, ttl);
    mc.msdp = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "mesh-group NAME PEER"; NX-OS writes the peer first, "mesh-group PEER NAME": a peer address
 * before a word that is none is that form. */
Verdict ios_msdp_mesh_group(McConfig &mc, Words w) {
    if (word(w, 2).empty()) return "missing peer";
    uint32_t a = 0;
    const bool peer_first = addr(w[1], a) && !addr(w[2], a);
    store_text(msdp_peer(mc, w, peer_first ? 1 : 2)->mesh_group, w[peer_first ? 2 : 1]);
    mc.msdp = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "description PEER TEXT..." */
Verdict ios_msdp_description(McConfig &mc, Words w) {
    if (word(w, 2).empty()) return "missing description";
    store(msdp_peer(mc, w, 1)->description, text::join(w, 2));
    mc.msdp = true;
    return {};
}

/* "shutdown PEER" */
Verdict ios_msdp_shutdown(McConfig &mc, Words w) {
    McMsdpPeer *p = msdp_peer(mc, w, 1);
    if (!p) return "missing peer";
    store(p->shutdown, true);
    mc.msdp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "sa-limit PEER N" */
Verdict ios_msdp_sa_limit(McConfig &mc, Words w) {
    double limit = -1.0;
    if (word(w, 1).empty() || !real_arg(word(w, 2), limit)) return "bad SA limit";
    store(msdp_peer(mc, w, 1)->sa_limit, limit);
    mc.msdp = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* "redistribute [list ACL] [asn ACL] [route-map RM]" */
Verdict ios_msdp_redistribute(McConfig &mc, Words w) {
    std::size_t i = 1;
    std::string acl, as_path, route_map;
    for (; i + 1 < w.size(); i += 2) {
        if (kw(w[i], "list", 2)) acl = str(w[i + 1]);
        else if (kw(w[i], "asn", 3)) as_path = str(w[i + 1]);
        else if (kw(w[i], "route-map", 3)) route_map = str(w[i + 1]);
        else break;
    }
    store(mc.msdp_redistribute, true);
    list_use(mc.list_uses, acl, "msdp redistribute", "the model keeps no redistribution filter of that list");
    if (!acl.empty()) store(mc.msdp_redist_acl, std::move(acl));
    if (!as_path.empty()) store(mc.msdp_redist_as_path, std::move(as_path));
    if (!route_map.empty()) store(mc.msdp_redist_route_map, std::move(route_map));
    mc.msdp = true;
    return i < w.size() ? unread_from(i) : Verdict();
}

/* "default-peer PEER [prefix-list LIST]" */
Verdict ios_msdp_default_peer(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing peer";
    McDefaultPeer d;
    d.name.assign(w[1]);
    std::size_t end = 2;
    if (kw(word(w, 2), "prefix-list", 3) && !word(w, 3).empty()) d.prefix_list = str(w[3]), end = 4;
    store_back(mc.msdp_default_peers, std::move(d));
    mc.msdp = true;
    return w.size() > end ? unread_from(end) : Verdict();
}

/* "cache-sa-state" */
Verdict ios_msdp_cache_sa_state(McConfig &mc, Words w) {
    store(mc.msdp_cache_sa_state, true);
    mc.msdp = true;
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "originator-id INTERFACE" */
Verdict ios_msdp_originator_id(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return "missing interface";
    std::size_t next = 0;
    store(mc.msdp_originator, candidate_interface(w, 1, next));
    mc.msdp = true;
    return w.size() > next ? unread_from(next) : Verdict();
}

/* "border sa-address INTERFACE" */
Verdict ios_msdp_border(McConfig &mc, Words w) {
    if (!kw(word(w, 1), "sa-address", 3) || word(w, 2).empty())
        return w.size() > 1 ? unread_from(1) : Verdict("missing interface");
    std::size_t next = 0;
    store(mc.msdp_border, candidate_interface(w, 2, next));
    mc.msdp = true;
    return w.size() > next ? unread_from(next) : Verdict();
}

/* The words after "ip msdp". */
constexpr GlobalRow kMsdpRows[] = {
    {"peer", ios_msdp_peer, 4},
    {"sa-filter", ios_msdp_sa_filter, 4},
    {"sa-request", ios_msdp_sa_request, 4},
    {"filter-sa-request", ios_msdp_filter_sa_request, 3},
    {"ttl-threshold", ios_msdp_ttl_threshold, 3},
    {"mesh-group", ios_msdp_mesh_group, 3},
    {"description", ios_msdp_description, 3},
    {"shutdown", ios_msdp_shutdown, 2},
    {"sa-limit", ios_msdp_sa_limit, 4},
    {"redistribute", ios_msdp_redistribute, 3},
    {"default-peer", ios_msdp_default_peer, 3},
    {"cache-sa-state", ios_msdp_cache_sa_state, 3},
    {"originator-id", ios_msdp_originator_id, 3},
    {"border", ios_msdp_border, 3},
    {"*", not_modelled<McConfig>}, /* timers, keepalives, passwords, logging and the like */
};

/* "dvmrp route-limit N", "dvmrp routehog-notification N" */
template <double McConfig::*Field>
Verdict ios_dvmrp_global(McConfig &mc, Words w) {
    if (!store_real(word(w, 1), mc.*Field)) return "bad value";
    mc.pim_dvmrp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* The words after "ip dvmrp". */
constexpr GlobalRow kDvmrpRows[] = {
    {"route-limit", ios_dvmrp_global<&McConfig::dvmrp_route_limit>, 7},
    {"routehog-notification", ios_dvmrp_global<&McConfig::dvmrp_routehog>, 6},
    {"*", not_modelled<McConfig>},
};

/* The model keeps the groups whose members leave at once as an access list: "immediate-leave"
 * without one (every group, as NX-OS writes it) has no place. */
constexpr char kEveryGroupLeaves[] = "immediate leave of every group has no place in the model; not read";

/* "igmp immediate-leave group-list ACL": the groups whose members leave without a last-member
 * query, on every interface. */
Verdict ios_igmp_immediate_leave(McConfig &mc, Words w) {
    if (word(w, 1).empty()) return kEveryGroupLeaves;
    if (!kw(w[1], "group-list", 2) || word(w, 2).empty()) return "missing group list";
    store_text(mc.igmp_immediate_leave_acl, w[2]);
    list_use(mc.list_uses, mc.igmp_immediate_leave_acl, "igmp immediate-leave", "the model keeps no immediate-leave groups");
    mc.igmp = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* The words after the global "ip igmp". */
constexpr GlobalRow kIgmpRows[] = {
    {"immediate-leave", ios_igmp_immediate_leave, 2},
    {"*", not_modelled<McConfig>},
};

/* ---- IOS interface -------------------------------------------------------------------------- */

using IntfHandler = Verdict (*)(McInterface &, Words);

struct IntfRow {
    std::string_view pattern;
    IntfHandler handler;
    /* The fewest letters IOS takes for the pattern's keyword (0: written in full). */
    std::size_t fewest = 0;
};

/* "GROUP [source SRC]" at w[i]; the word after them into `next`. */
const char *igmp_group(Words w, std::size_t i, McIgmpGroup &g, std::size_t &next) {
    if (i >= w.size() || !addr(w[i], g.group)) return "bad group address";
    next = i + 1;
    if (next + 1 < w.size() && kw(w[next], "source", 3)) {
        uint32_t s = 0;
        if (!addr(w[next + 1], s)) return "bad source address";
        g.sources.push_back(s);
        next += 2;
    }
    return nullptr;
}

/* "sparse-mode", "dense-mode [proxy-register list ACL | route-map RM]", "sparse-dense-mode" */
template <int32_t Mode>
Verdict ios_intf_pim_mode(McInterface &m, Words w) {
    store(m.pim_mode, Mode);
    m.pim = true;
    if (Mode == RTR_MC_PIM_DENSE && w.size() == 4 && kw(w[1], "proxy-register", 2)) {
        /* one filter per interface: a later statement replaces the earlier one */
        if (kw(w[2], "list", 2) || kw(w[2], "route-map", 3)) {
            const bool list = kw(w[2], "list", 2);
            (list ? m.pim_proxy_route_map : m.pim_proxy_acl).clear();
            store_text(list ? m.pim_proxy_acl : m.pim_proxy_route_map, w[3]);
            if (list)
                list_use(m.list_uses, m.pim_proxy_acl, "pim dense-mode proxy-register",
                         "the interface keeps no proxy-register filter");
            return {};
        }
    }
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "dr-priority N" */
Verdict ios_intf_pim_dr_priority(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 0, 4294967295LL, m.pim_priority))
        return number_not_stored(word(w, 1), 0, 4294967295LL, "bad priority");
    m.pim = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "query-interval N [msec]" */
Verdict ios_intf_pim_query_interval(McInterface &m, Words w) {
    int32_t v = 0;
    if (!number(word(w, 1), 1, 65535, v)) return "bad interval";
    const bool msec = w.size() > 2 && kw(w[2], "msec", 2);
    store(m.pim_hello_ms, msec ? v : v * 1000);
    m.pim = true;
    const std::size_t end = msec ? 3 : 2;
    return w.size() > end ? unread_from(end) : Verdict();
}

/* NX-OS "hello-interval MS" */
Verdict ios_intf_pim_hello_interval(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 1, 18724286, m.pim_hello_ms)) return "bad interval";
    m.pim = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "neighbor-filter ACL" */
Verdict ios_intf_pim_neighbor_filter(McInterface &m, Words w) {
    if (word(w, 1).empty()) return "missing access list";
    store_text(m.pim_neighbor_filter, w[1]);
    list_use(m.list_uses, m.pim_neighbor_filter, "pim neighbor-filter", "the interface keeps no PIM neighbour filter");
    m.pim = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* A flag of the interface's PIM ("bsr-border", "nbma-mode"). */
template <bool McInterface::*Field>
Verdict ios_intf_pim_flag(McInterface &m, Words w) {
    store(m.*Field, true);
    m.pim = true;
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "version 1|2" */
Verdict ios_intf_pim_version(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 1, 2, m.pim_version)) return "bad version";
    m.pim = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "state-refresh origination-interval [S]": a dense-mode interface originates state refresh
 * messages, by default every 60 s. */
Verdict ios_intf_pim_state_refresh(McInterface &m, Words w) {
    if (!kw(word(w, 1), "origination-interval", 2)) return w.size() > 1 ? unread_from(1) : Verdict(text::kNotModelled);
    int32_t interval = 60;
    if (w.size() > 2 && !number(w[2], 1, 100, interval)) return "bad interval";
    store(m.pim_refresh_interval, interval);
    m.pim = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* The words after an interface's "ip pim". "passive" (PIM runs without neighbours) is no mode of
 * the model: it is reported, never read as PIM disabled. */
constexpr IntfRow kIntfPimRows[] = {
    {"sparse-mode", ios_intf_pim_mode<RTR_MC_PIM_SPARSE>, 6},
    {"dense-mode", ios_intf_pim_mode<RTR_MC_PIM_DENSE>, 5},
    {"sparse-dense-mode", ios_intf_pim_mode<RTR_MC_PIM_SPARSE_DENSE>, 7},
    {"dr-priority", ios_intf_pim_dr_priority, 2},
    {"query-interval", ios_intf_pim_query_interval, 2},
    {"neighbor-filter", ios_intf_pim_neighbor_filter, 2},
    {"hello-interval", ios_intf_pim_hello_interval, 2},
    {"bsr-border", ios_intf_pim_flag<&McInterface::pim_bsr_border>, 2},
    {"border", ios_intf_pim_flag<&McInterface::pim_bsr_border>}, /* NX-OS */
    {"nbma-mode", ios_intf_pim_flag<&McInterface::pim_nbma>, 2},
    {"version", ios_intf_pim_version, 2},
    {"state-refresh", ios_intf_pim_state_refresh, 2},
    {"*", not_modelled<McInterface>}, /* passive, BFD, join-prune interval, logging and the like */
};

/* An IGMP timer: "query-interval S", "query-max-response-time S", "querier-timeout S",
 * "last-member-query-interval MS", "last-member-query-count N". */
template <int32_t McInterface::*Field, int64_t Max>
Verdict ios_intf_igmp_timer(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 0, Max, m.*Field)) return "bad value";
    m.igmp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* NX-OS "last-member-query-response-time S": the last member query interval, in seconds. */
Verdict ios_intf_igmp_last_member_seconds(McInterface &m, Words w) {
    int32_t s = 0;
    if (!number(word(w, 1), 1, 25, s)) return "bad value";
    store(m.igmp_last_member_interval, s * 1000);
    m.igmp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "version 1|2|3" */
Verdict ios_intf_igmp_version(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 1, 3, m.igmp_version)) return "bad version";
    m.igmp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "join-group GROUP [source SRC]" */
Verdict ios_intf_igmp_join_group(McInterface &m, Words w) {
    McIgmpGroup g;
    std::size_t next = 0;
    if (const char *err = igmp_group(w, 1, g, next)) return err;
    igmp_group_add(m.join_groups, std::move(g));
    m.igmp = true;
    return w.size() > next ? unread_from(next) : Verdict();
}

/* "static-group * | GROUP [source SRC]" */
Verdict ios_intf_igmp_static_group(McInterface &m, Words w) {
    m.igmp = true;
    if (word(w, 1) == "*") {
        store(m.igmp_static_all, true);
        return w.size() > 2 ? unread_from(2) : Verdict();
    }
    McIgmpGroup g;
    std::size_t next = 0;
    if (const char *err = igmp_group(w, 1, g, next)) return err;
    igmp_group_add(m.static_groups, std::move(g));
    return w.size() > next ? unread_from(next) : Verdict();
}

/* NX-OS "static-oif GROUP [source SRC]": the interface forwards the group as if a member had
 * joined it, IOS's "static-group"; the groups of a route map have no place in the model. */
Verdict ios_intf_igmp_static_oif(McInterface &m, Words w) {
    if (iequals(word(w, 1), "route-map")) return "static groups of a route map have no place in the model; not read";
    McIgmpGroup g;
    std::size_t next = 0;
    if (const char *err = igmp_group(w, 1, g, next)) return err;
    igmp_group_add(m.static_groups, std::move(g));
    m.igmp = true;
    return w.size() > next ? unread_from(next) : Verdict();
}

/* "access-group ACL" */
Verdict ios_intf_igmp_access_group(McInterface &m, Words w) {
    if (word(w, 1).empty()) return "missing access list";
    store_text(m.igmp_access_group, w[1]);
    list_use(m.list_uses, m.igmp_access_group, "igmp access-group", "the interface keeps no IGMP access group");
    m.igmp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "explicit-tracking" */
Verdict ios_intf_igmp_explicit_tracking(McInterface &m, Words w) {
    store(m.igmp_explicit_tracking, true);
    m.igmp = true;
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "immediate-leave group-list ACL" */
Verdict ios_intf_igmp_immediate_leave(McInterface &m, Words w) {
    if (word(w, 1).empty()) return kEveryGroupLeaves;
    if (!kw(w[1], "group-list", 2) || word(w, 2).empty()) return "missing group list";
    store_text(m.igmp_immediate_leave_acl, w[2]);
    list_use(m.list_uses, m.igmp_immediate_leave_acl, "igmp immediate-leave", "the interface keeps no immediate-leave groups");
    m.igmp = true;
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* The words after an interface's "ip igmp". */
constexpr IntfRow kIntfIgmpRows[] = {
    {"query-interval", ios_intf_igmp_timer<&McInterface::igmp_query_interval, 65535>, 7},
    {"query-max-response-time", ios_intf_igmp_timer<&McInterface::igmp_query_response, 25>, 7},
    {"querier-timeout", ios_intf_igmp_timer<&McInterface::igmp_querier_timeout, 65535>, 8},
    {"last-member-query-interval", ios_intf_igmp_timer<&McInterface::igmp_last_member_interval, 65535>, 18},
    {"last-member-query-count", ios_intf_igmp_timer<&McInterface::igmp_last_member_count, 7>, 18},
    {"version", ios_intf_igmp_version, 2},
    {"join-group", ios_intf_igmp_join_group, 2},
    {"static-group", ios_intf_igmp_static_group, 2},
    {"access-group", ios_intf_igmp_access_group, 2},
    {"explicit-tracking", ios_intf_igmp_explicit_tracking, 2},
    {"immediate-leave", ios_intf_igmp_immediate_leave, 2},
    /* NX-OS: the robustness count, the group membership interval ("group-timeout"), the startup
     * queries, the last member query interval in seconds and the static groups */
    {"robustness-variable", ios_intf_igmp_timer<&McInterface::igmp_robustness, 7>},
    {"group-timeout", ios_intf_igmp_timer<&McInterface::igmp_group_timeout, 65535>},
    {"startup-query-count", ios_intf_igmp_timer<&McInterface::igmp_startup_count, 10>},
    {"startup-query-interval", ios_intf_igmp_timer<&McInterface::igmp_startup_interval, 18000>},
    {"last-member-query-response-time", ios_intf_igmp_last_member_seconds},
    {"static-oif", ios_intf_igmp_static_oif},
    {"membership-interval", not_read_yet<McInterface>},
    {"*", not_modelled<McInterface>}, /* limits, proxies, helper addresses, snooping and the like */
};

/* "ttl-threshold N" */
Verdict ios_intf_multicast_ttl(McInterface &m, Words w) {
    if (!store_number(word(w, 1), 0, 255, m.ttl_threshold)) return "bad TTL threshold";
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "boundary ACL [filter-autorp]"; a boundary of one direction ("in", "out") has no place (the
 * model's boundary holds both ways). */
Verdict ios_intf_multicast_boundary(McInterface &m, Words w) {
    if (word(w, 1).empty()) return "missing access list";
    if (iequals(word(w, 2), "in") || iequals(word(w, 2), "out"))
        return "a multicast boundary of one direction has no place in the model; not read";
    store_text(m.boundary.acl, w[1]);
    list_use(m.list_uses, m.boundary.acl, "multicast boundary", "the interface keeps no multicast boundary");
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "rate-limit in|out [video|whiteboard] [group-list ACL] [source-list ACL] [KBPS]" */
Verdict ios_intf_multicast_rate_limit(McInterface &m, Words w) {
    if (!(iequals(word(w, 1), "in") || iequals(word(w, 1), "out"))) return "missing direction";
    const bool in = iequals(w[1], "in");
    std::string groups, sources;
    double kbps = 0.0;
    std::size_t i = 2;
    for (; i < w.size(); ++i) {
        if (kw(w[i], "group-list", 2) && i + 1 < w.size()) groups = str(w[++i]);
        else if (kw(w[i], "source-list", 2) && i + 1 < w.size()) sources = str(w[++i]);
        else if (!real_arg(w[i], kbps)) break;
    }
    /* "video" and "whiteboard" narrow the limit to one kind of session the model cannot tell apart:
     * a limit read without them would hold for all traffic. */
    if (i < w.size() && (kw(w[i], "video", 1) || kw(w[i], "whiteboard", 1)))
        return "a rate limit of video or whiteboard sessions has no place in the model; not read";
    list_use(m.list_uses, groups, "multicast rate-limit", "its rate limit is left out");
    list_use(m.list_uses, sources, "multicast rate-limit", "its rate limit is left out");
    if (!groups.empty()) store(in ? m.rate_in_group_acl : m.rate_out_group_acl, std::move(groups));
    if (!sources.empty()) store(in ? m.rate_in_source_acl : m.rate_out_source_acl, std::move(sources));
    store(in ? m.rate_in : m.rate_out, kbps);
    store(in ? m.rate_in_set : m.rate_out_set, true);
    return i < w.size() ? unread_from(i) : Verdict();
}

/* The words after an interface's "ip multicast". */
constexpr IntfRow kIntfMulticastRows[] = {
    {"ttl-threshold", ios_intf_multicast_ttl, 2},
    {"boundary", ios_intf_multicast_boundary, 2},
    {"rate-limit", ios_intf_multicast_rate_limit, 2},
    {"*", not_modelled<McInterface>}, /* helper maps, fast switching, tagswitching and the like */
};

/* "metric-offset [in|out] INCREMENT" */
Verdict ios_dvmrp_metric_offset(McInterface &m, Words w) {
    std::size_t i = 1;
    bool out = false;
    if (i < w.size() && (iequals(w[i], "in") || iequals(w[i], "out"))) out = iequals(w[i++], "out");
    if (!store_number(word(w, i), 0, 31, out ? m.dvmrp_offset_out : m.dvmrp_offset_in)) return "bad metric offset";
    return w.size() > i + 1 ? unread_from(i + 1) : Verdict();
}

/* "metric METRIC [list ACL] [PROTOCOL [PROCESS] | dvmrp] [route-map RM]" */
Verdict ios_dvmrp_metric(McInterface &m, Words w) {
    McDvmrpRoute r;
    if (!number(word(w, 1), 0, 32, r.metric)) return "bad metric";
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (kw(w[i], "list", 2) && i + 1 < w.size()) r.acl = str(w[++i]);
        else if (kw(w[i], "route-map", 3) && i + 1 < w.size()) r.route_map = str(w[++i]);
        else if (r.protocol.empty()) r.protocol.assign(w[i]);
        else if (r.process.empty()) r.process.assign(w[i]);
        else return unread_from(i);
    }
    list_use(m.list_uses, r.acl, "dvmrp metric", "its DVMRP route advertisement is left out");
    store_back(m.dvmrp_routes, std::move(r));
    return {};
}

/* "summary-address ADDRESS MASK [metric N]" */
Verdict ios_dvmrp_summary(McInterface &m, Words w) {
    uint32_t a = 0, mask = 0;
    if (!addr(word(w, 1), a) || !text::parse_mask(word(w, 2), mask)) return "bad summary address";
    int32_t metric = -1;
    std::size_t end = 3;
    if (kw(word(w, 3), "metric", 3)) {
        if (!number(word(w, 4), 0, 32, metric)) return "bad metric";
        end = 5;
    }
    store_back(m.dvmrp_summaries, std::pair{a, mask});
    m.dvmrp_summary_metrics.push_back(metric);
    return w.size() > end ? unread_from(end) : Verdict();
}

/* "accept-filter ACL [DISTANCE] [neighbor-list ACL]" */
Verdict ios_dvmrp_accept_filter(McInterface &m, Words w) {
    McDvmrpFilter f;
    if (word(w, 1).empty()) return "missing access list";
    f.acl = str(w[1]);
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (kw(w[i], "neighbor-list", 3) && i + 1 < w.size()) f.neighbor_acl = str(w[++i]);
        else if (!number(w[i], 0, 255, f.distance)) return "bad distance";
    }
    store_back(m.dvmrp_filters, std::move(f));
    return {};
}

/* "default-information originate|only" */
Verdict ios_dvmrp_default_information(McInterface &m, Words w) {
    if (kw(word(w, 1), "only", 2)) store(m.dvmrp_default_info, 2);
    else if (kw(word(w, 1), "originate", 2)) store(m.dvmrp_default_info, 1);
    else return "missing keyword";
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* A switch of the interface's PIM-DVMRP interoperation ("reject-non-pruners"). */
Verdict ios_dvmrp_reject_non_pruners(McInterface &m, Words w) {
    store(m.dvmrp_reject_non_pruners, true);
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "unicast-routing", "auto-summary" (their "no" forms are read by ios_intf_no_dvmrp) */
template <int32_t McInterface::*Field>
Verdict ios_dvmrp_on(McInterface &m, Words w) {
    store(m.*Field, 1);
    return w.size() > 1 ? unread_from(1) : Verdict();
}

/* "output-report-delay MS [BURST]" */
Verdict ios_dvmrp_report_delay(McInterface &m, Words w) {
    int32_t delay = -1, burst = -1;
    if (!number(word(w, 1), 1, 65535, delay)) return "bad report delay";
    if (w.size() > 2 && !number(w[2], 1, 65535, burst)) return "bad report burst";
    store(m.dvmrp_report_delay, delay);
    if (burst >= 0) store(m.dvmrp_report_burst, burst);
    return w.size() > 3 ? unread_from(3) : Verdict();
}

/* The words after an interface's "ip dvmrp". */
constexpr IntfRow kIntfDvmrpRows[] = {
    {"metric-offset", ios_dvmrp_metric_offset, 7},
    {"metric", ios_dvmrp_metric, 3},
    {"summary-address", ios_dvmrp_summary, 3},
    {"accept-filter", ios_dvmrp_accept_filter, 3},
    {"default-information", ios_dvmrp_default_information, 3},
    {"reject-non-pruners", ios_dvmrp_reject_non_pruners, 3},
    {"unicast-routing", ios_dvmrp_on<&McInterface::dvmrp_unicast_routing>, 2},
    {"auto-summary", ios_dvmrp_on<&McInterface::dvmrp_auto_summary>, 2},
    {"output-report-delay", ios_dvmrp_report_delay, 2},
    {"*", not_modelled<McInterface>},
};

/* "no ip dvmrp auto-summary|unicast-routing": the two DVMRP switches whose "no" form says
 * something; words from "dvmrp" on. */
Verdict ios_intf_no_dvmrp(McInterface &m, Words w) {
    const std::vector<std::string_view> full = text::spelled_out(std::span<const IntfRow>(kIntfDvmrpRows), w.subspan(1));
    if (iequals(word(full, 0), "auto-summary")) store(m.dvmrp_auto_summary, 0);
    else if (iequals(word(full, 0), "unicast-routing")) store(m.dvmrp_unicast_routing, 0);
    else return text::kNotModelled;
    m.pim_dvmrp = true;
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "cgmp [proxy | router-only]" */
Verdict ios_intf_cgmp(McInterface &m, Words w) {
    store(m.cgmp, true);
    if (w.size() > 1 && kw(w[1], "proxy", 2)) store(m.cgmp_proxy, true);
    else if (w.size() > 1) return unread_from(1);
    return w.size() > 2 ? unread_from(2) : Verdict();
}

/* "pim ..." of an interface: the words from "pim" on. */
Verdict ios_intf_pim(McInterface &m, Words w) { return dispatch(std::span<const IntfRow>(kIntfPimRows), w, 1, m); }

/* "igmp ..." of an interface. */
Verdict ios_intf_igmp(McInterface &m, Words w) { return dispatch(std::span<const IntfRow>(kIntfIgmpRows), w, 1, m); }

/* "multicast ..." of an interface. */
Verdict ios_intf_multicast(McInterface &m, Words w) { return dispatch(std::span<const IntfRow>(kIntfMulticastRows), w, 1, m); }

/* "dvmrp ..." of an interface: PIM-DVMRP interoperation. */
Verdict ios_intf_dvmrp(McInterface &m, Words w) {
    const Verdict v = dispatch(std::span<const IntfRow>(kIntfDvmrpRows), w, 1, m);
    if (v.read() || v.partly()) m.pim_dvmrp = true;
    return v;
}

/* "pim-sparse": PIM sparse mode, as other makers' IOS-like systems write it. */
Verdict ios_intf_pim_sparse(McInterface &m, Words w) { return ios_intf_pim_mode<RTR_MC_PIM_SPARSE>(m, w); }

/* "multicast-boundary ACL", as other makers' IOS-like systems write "ip multicast boundary". */
Verdict ios_intf_multicast_boundary_word(McInterface &m, Words w) { return ios_intf_multicast_boundary(m, w); }

/* The words of an interface statement after "ip". */
constexpr IntfRow kIntfRows[] = {
    {"pim", ios_intf_pim},
    {"igmp", ios_intf_igmp},
    {"multicast", ios_intf_multicast},
    {"dvmrp", ios_intf_dvmrp},
    {"cgmp", ios_intf_cgmp},
    {"pim-sparse", ios_intf_pim_sparse},
    {"multicast-boundary", ios_intf_multicast_boundary_word},
    {"*", not_modelled<McInterface>}, /* "mfib" forwarding switches, "sdr listen" and the like */
};

/* The words of a global statement after "ip". */
Verdict ios_global_multicast(McConfig &mc, Words w) { return dispatch(std::span<const GlobalRow>(kMulticastRows), w, 1, mc); }
Verdict ios_global_pim(McConfig &mc, Words w) { return dispatch(std::span<const GlobalRow>(kPimRows), w, 1, mc); }
Verdict ios_global_msdp(McConfig &mc, Words w) { return dispatch(std::span<const GlobalRow>(kMsdpRows), w, 1, mc); }
Verdict ios_global_dvmrp(McConfig &mc, Words w) { return dispatch(std::span<const GlobalRow>(kDvmrpRows), w, 1, mc); }
Verdict ios_global_igmp(McConfig &mc, Words w) { return dispatch(std::span<const GlobalRow>(kIgmpRows), w, 1, mc); }

constexpr GlobalRow kGlobalRows[] = {
    {"multicast-routing", ios_multicast_routing},
    {"mroute", ios_mroute},
    {"multicast", ios_global_multicast},
    {"pim", ios_global_pim},
    {"msdp", ios_global_msdp},
    {"dvmrp", ios_global_dvmrp},
    {"igmp", ios_global_igmp},
    {"*", not_modelled<McConfig>}, /* "mfib", the session directory's "sdr" and the like */
};

/* ---- IOS-XR blocks: "multicast-routing", "router pim", "router igmp", "router msdp" ---------- */

/* A line of an IOS-XR multicast block: the interface or MSDP peer block it stands in (empty
 * outside one; an interface in full spelling), the statement table of an interface of the block,
 * and the line's words. */
struct XrLine;

using XrHandler = Verdict (*)(McConfig &, const XrLine &);

struct XrRow {
    std::string_view pattern;
    XrHandler handler;
};

struct XrLine {
    std::string interface;
    std::string peer;
    std::span<const XrRow> interface_rows;
    Words w;
    bool routing = false; /* a line of the "multicast-routing" block */
};

/* The IOS statement that says the same: "ip KEYWORD" in front of the line's words; a verdict on
 * it is given for the line's words by back(). */
std::vector<std::string_view> xr_as_ios(std::string_view keyword, Words w) {
    std::vector<std::string_view> ios{"ip", keyword};
    ios.insert(ios.end(), w.begin(), w.end());
    return ios;
}
/* The IOS statement "ip PROTOCOL KEYWORD" with the line's words after its own keyword. */
std::vector<std::string_view> xr_renamed(std::string_view protocol, std::string_view keyword, Words w) {
    std::vector<std::string_view> ios{"ip", protocol, keyword};
    ios.insert(ios.end(), w.begin() + 1, w.end());
    return ios;
}
/* A verdict on the IOS words of a line (two words in front of the line's) for the line's words. */
Verdict back(const Verdict &v) { return v.partly() ? Verdict(v.reason, v.from > 2 ? v.from - 2 : 1) : v; }

/* The interface statement `ios` ("ip pim dr-priority 50") of the line's interface. */
Verdict xr_interface_ios(McConfig &mc, const XrLine &l, const std::vector<std::string_view> &ios) {
    return back(mc_ios_interface(mc, l.interface, ios));
}

/* PIM runs on the interface: IOS-XR runs PIM sparse mode wherever multicast routing is enabled.
 * Of the "multicast-routing" block, the interface's multicast routing as well, which IGMP follows. */
Verdict xr_enable(McConfig &mc, const XrLine &l) {
    McInterface &m = mc.interface(l.interface);
    m.pim = true;
    store(m.pim_mode, RTR_MC_PIM_SPARSE);
    if (l.routing) m.xr_multicast = 1;
    return l.w.size() > 1 ? unread_from(1) : Verdict();
}

/* "disable": of "router pim", PIM alone is off on the interface (IGMP stays with multicast
 * routing); of "multicast-routing", both are. */
Verdict xr_disable(McConfig &mc, const XrLine &l) {
    McInterface &m = mc.interface(l.interface);
    m.pim = true;
    store(m.pim_mode, RTR_MC_PIM_DISABLED);
    if (l.routing) m.xr_multicast = 0;
    return l.w.size() > 1 ? unread_from(1) : Verdict();
}

/* "interface X": opens the interface's block (the interface is named for the statements in it);
 * "interface X STATEMENT" says a statement of that block on one line ("interface all enable"). */
Verdict xr_interface(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "interface not given";
    XrLine inner = l;
    inner.interface = iequals(l.w[1], "all") ? std::string("all") : canonical_intf_name(l.w[1], Vendor::cisco);
    inner.w = l.w.subspan(2);
    if (inner.w.empty()) {
        mc.interface(inner.interface);
        ledger::stored();
        return {};
    }
    std::size_t matched = 0;
    const XrRow *row = text::find_row(l.interface_rows, inner.w, matched);
    return row != nullptr ? row->handler(mc, inner).shifted(2) : Verdict(text::kNotModelled);
}

Verdict xr_not_read(McConfig &, const XrLine &) { return text::kNotModelled; }

/* "multipath": the load is split over equal-cost RPF paths ("multipath hash ..." says how). */
Verdict xr_multipath(McConfig &mc, const XrLine &l) {
    store(mc.multipath, true);
    return l.w.size() > 1 ? unread_from(1) : Verdict();
}

/* "boundary ACL", "ttl-threshold N" of a multicast-routing interface */
Verdict xr_boundary(McConfig &mc, const XrLine &l) { return xr_interface_ios(mc, l, xr_as_ios("multicast", l.w)); }

/* The lines of "multicast-routing" / "address-family ipv4": the interfaces multicast runs on. */
constexpr XrRow kXrRoutingRows[] = {
    {"interface", xr_interface},
    {"multipath", xr_multipath},
    {"*", xr_not_read}, /* MDT, accounting, NSF, static RPF and the like */
};

constexpr XrRow kXrRoutingIntfRows[] = {
    {"enable", xr_enable}, {"disable", xr_disable}, {"boundary", xr_boundary}, {"ttl-threshold", xr_boundary}, {"*", xr_not_read},
};

/* "rp-address A [ACL] [override] [bidir]", "spt-threshold infinity [group-list ACL]", "ssm range
 * ACL", "register-source IF": as their IOS "ip pim" forms. */
Verdict xr_pim_global(McConfig &mc, const XrLine &l) {
    const std::vector<std::string_view> ios = xr_as_ios("pim", l.w);
    return back(mc_ios_global(mc, ios));
}

/* "accept-register ACL" (IOS: "ip pim accept-register list ACL") */
Verdict xr_pim_accept_register(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing access list";
    store_text(mc.accept_register_acl, l.w[1]);
    mc.pim = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* A line read as the IOS statement "ip pim KEYWORD" followed by the line's words after its first
 * two ("bsr candidate-bsr A ..." as "ip pim bsr-candidate A ..."), the verdict given back for the
 * line's words. */
Verdict xr_pim_as_ios(McConfig &mc, const XrLine &l, std::string_view keyword) {
    std::vector<std::string_view> ios{"ip", "pim", keyword};
    for (std::size_t i = 2; i < l.w.size(); ++i)
        ios.push_back(iequals(l.w[i], "hash-mask-len") ? std::string_view("hash-len") : l.w[i]);
    const Verdict v = mc_ios_global(mc, ios);
    return v.partly() ? Verdict(v.reason, v.from - 1) : v;
}

/* "bsr candidate-bsr A [hash-mask-len N] [priority N]": the candidate BSR */
Verdict xr_bsr_candidate_bsr(McConfig &mc, const XrLine &l) { return xr_pim_as_ios(mc, l, "bsr-candidate"); }
/* "bsr candidate-rp A [group-list ACL] [priority N] [interval S] [bidir]": a bootstrap candidate RP */
Verdict xr_bsr_candidate_rp(McConfig &mc, const XrLine &l) { return xr_pim_as_ios(mc, l, "rp-candidate"); }
/* "auto-rp candidate-rp IF scope N [group-list ACL] [interval S] [bidir]": an Auto-RP candidate */
Verdict xr_auto_rp_candidate(McConfig &mc, const XrLine &l) { return xr_pim_as_ios(mc, l, "send-rp-announce"); }
/* "auto-rp mapping-agent IF scope N [interval S]": the mapping agent */
Verdict xr_auto_rp_mapping_agent(McConfig &mc, const XrLine &l) { return xr_pim_as_ios(mc, l, "send-rp-discovery"); }

constexpr XrRow kXrPimRows[] = {
    {"interface", xr_interface},
    {"rp-address", xr_pim_global},
    {"spt-threshold", xr_pim_global},
    {"ssm range", xr_pim_global},
    {"register-source", xr_pim_global},
    {"accept-register", xr_pim_accept_register},
    {"bsr candidate-bsr", xr_bsr_candidate_bsr},
    {"bsr candidate-rp", xr_bsr_candidate_rp},
    {"auto-rp candidate-rp", xr_auto_rp_candidate},
    {"auto-rp mapping-agent", xr_auto_rp_mapping_agent},
    {"*", xr_not_read}, /* interface defaults, NSF, logging and the like */
};

/* "dr-priority N", "neighbor-filter ACL", "bsr-border" of a PIM interface, as "ip pim ..." */
Verdict xr_pim_intf(McConfig &mc, const XrLine &l) { return xr_interface_ios(mc, l, xr_as_ios("pim", l.w)); }

/* "hello-interval S": the IOS "ip pim query-interval S" */
Verdict xr_pim_hello(McConfig &mc, const XrLine &l) { return xr_interface_ios(mc, l, xr_renamed("pim", "query-interval", l.w)); }

constexpr XrRow kXrPimIntfRows[] =
    {
        {"dr-priority", xr_pim_intf}, {"neighbor-filter", xr_pim_intf},
        {"bsr-border", xr_pim_intf},  {"hello-interval", xr_pim_hello},
        {"enable", xr_enable},        {"disable", xr_disable},
        {"*", xr_not_read}, /* join-prune interval, BFD, override interval and the like */
};

/* "query-interval S", "query-max-response-time S", "robustness-count N": the device's IGMP
 * timers. */
template <int32_t McConfig::*Field, int64_t Max>
Verdict xr_igmp_global(McConfig &mc, const XrLine &l) {
    if (!store_number(word(l.w, 1), 1, Max, mc.*Field)) return "bad value";
    mc.igmp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* "version 1|2|3": the version of every IGMP interface that names none */
Verdict xr_igmp_version(McConfig &mc, const XrLine &l) {
    if (!store_number(word(l.w, 1), 1, 3, mc.igmp_version)) return "bad version";
    mc.igmp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

constexpr XrRow kXrIgmpRows[] = {
    {"interface", xr_interface},
    {"version", xr_igmp_version},
    {"query-interval", xr_igmp_global<&McConfig::igmp_query_interval, 3600>},
    {"query-max-response-time", xr_igmp_global<&McConfig::igmp_query_response, 12>},
    {"robustness-count", xr_igmp_global<&McConfig::igmp_robustness, 10>},
    {"*", xr_not_read}, /* SSM maps, limits and the like */
};

/* "version N", "query-interval S", "query-max-response-time S", "access-group ACL",
 * "static-group A [source S]", "join-group A [source S]", "explicit-tracking" of an IGMP
 * interface, as "ip igmp ..." */
Verdict xr_igmp_intf(McConfig &mc, const XrLine &l) {
    std::vector<std::string_view> ios = xr_as_ios("igmp", l.w);
    /* "static-group|join-group GROUP SOURCE": IOS-XR writes the source after the group */
    uint32_t source = 0;
    if ((iequals(word(l.w, 0), "static-group") || iequals(word(l.w, 0), "join-group")) && addr(word(l.w, 2), source)) {
        ios.insert(ios.begin() + 4, "source");
        const Verdict v = mc_ios_interface(mc, l.interface, ios);
        /* the words after the source stand one later in the IOS statement */
        return v.partly() && v.from > 4 ? Verdict(v.reason, v.from - 3) : back(v);
    }
    return xr_interface_ios(mc, l, ios);
}

/* "query-timeout S": the IOS "ip igmp querier-timeout S" */
Verdict xr_igmp_query_timeout(McConfig &mc, const XrLine &l) {
    return xr_interface_ios(mc, l, xr_renamed("igmp", "querier-timeout", l.w));
}

/* "router disable|enable": whether the interface runs IGMP */
Verdict xr_igmp_router(McConfig &mc, const XrLine &l) {
    if (!iequals(word(l.w, 1), "disable") && !iequals(word(l.w, 1), "enable")) return text::kNotModelled;
    McInterface &m = mc.interface(l.interface);
    m.igmp = true;
    store(m.igmp_disabled, iequals(l.w[1], "disable"));
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

constexpr XrRow kXrIgmpIntfRows[] = {
    {"version", xr_igmp_intf},
    {"query-interval", xr_igmp_intf},
    {"query-max-response-time", xr_igmp_intf},
    {"query-timeout", xr_igmp_query_timeout},
    {"access-group", xr_igmp_intf},
    {"static-group", xr_igmp_intf},
    {"join-group", xr_igmp_intf},
    {"explicit-tracking", xr_igmp_intf},
    {"router", xr_igmp_router},
    {"*", xr_not_read}, /* maximum groups, SSM maps and the like */
};

/* "peer A": opens the peer's block (a peer of its own line is read). */
Verdict xr_msdp_peer(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing peer";
    msdp_peer(mc, l.w, 1);
    ledger::stored();
    mc.msdp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* "originator-id INTERFACE" */
Verdict xr_msdp_originator(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing interface";
    store(mc.msdp_originator, std::string(l.w[1]));
    mc.msdp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* "connect-source INTERFACE" of the block: the source of every peer that names none. */
Verdict xr_msdp_default_source(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing interface";
    store(mc.msdp_default_source, std::string(l.w[1]));
    mc.msdp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* "default-peer A [prefix-list L]", "cache-sa-state": as their IOS forms */
Verdict xr_msdp_global(McConfig &mc, const XrLine &l) { return back(mc_ios_global(mc, xr_as_ios("msdp", l.w))); }

constexpr XrRow kXrMsdpRows[] = {
    {"peer", xr_msdp_peer},
    {"originator-id", xr_msdp_originator},
    {"connect-source", xr_msdp_default_source},
    {"default-peer", xr_msdp_global},
    {"*", xr_not_read}, /* cache state, timers, defaults of every peer and the like */
};

/* A line of a peer's block, as the IOS statement "ip msdp KEYWORD PEER VALUES": the line's words
 * with the peer's address after the first. */
Verdict xr_msdp_peer_ios(McConfig &mc, const XrLine &l, std::string_view keyword) {
    std::vector<std::string_view> ios{"ip", "msdp", keyword, l.peer};
    ios.insert(ios.end(), l.w.begin() + 1, l.w.end());
    const Verdict v = mc_ios_global(mc, ios);
    return v.partly() ? Verdict(v.reason, v.from > 3 ? v.from - 3 : 1) : v;
}

/* "connect-source IF", "remote-as N": the IOS "ip msdp peer A connect-source IF | remote-as N" */
Verdict xr_msdp_peer_option(McConfig &mc, const XrLine &l) {
    std::vector<std::string_view> ios{"ip", "msdp", "peer", l.peer};
    ios.insert(ios.end(), l.w.begin(), l.w.end());
    const Verdict v = mc_ios_global(mc, ios);
    return v.partly() ? Verdict(v.reason, v.from > 4 ? v.from - 4 : 1) : v;
}

template <const char *Keyword>
Verdict xr_msdp_peer_as_ios(McConfig &mc, const XrLine &l) {
    return xr_msdp_peer_ios(mc, l, Keyword);
}
constexpr char kDescription[] = "description", kShutdown[] = "shutdown", kTtlThreshold[] = "ttl-threshold";

/* "mesh-group NAME" */
Verdict xr_msdp_mesh_group(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing mesh group";
    store_text(msdp_peer_named(mc, l.peer).mesh_group, l.w[1]);
    mc.msdp = true;
    return l.w.size() > 2 ? unread_from(2) : Verdict();
}

/* "sa-filter in|out list|rp-list ACL": the IOS "ip msdp sa-filter in|out PEER list|rp-list ACL" */
Verdict xr_msdp_sa_filter(McConfig &mc, const XrLine &l) {
    std::vector<std::string_view> ios{"ip", "msdp", "sa-filter", word(l.w, 1), l.peer};
    ios.insert(ios.end(), l.w.begin() + std::min<std::size_t>(2, l.w.size()), l.w.end());
    const Verdict v = mc_ios_global(mc, ios);
    return v.partly() ? Verdict(v.reason, v.from > 3 ? v.from - 3 : 1) : v;
}

constexpr XrRow kXrMsdpPeerRows[] = {
    {"connect-source", xr_msdp_peer_option},
    {"remote-as", xr_msdp_peer_option},
    {"description", xr_msdp_peer_as_ios<kDescription>},
    {"shutdown", xr_msdp_peer_as_ios<kShutdown>},
    {"ttl-threshold", xr_msdp_peer_as_ios<kTtlThreshold>},
    {"mesh-group", xr_msdp_mesh_group},
    {"sa-filter", xr_msdp_sa_filter},
    {"*", xr_not_read}, /* passwords, keepalives, SA limits, NSR and the like */
};

} // namespace

std::vector<text::DispatchTable> multicast_dispatch_tables() {
    return {text::dispatch_table("ip multicast", kMulticastRows, kRule),
            text::dispatch_table("ip pim", kPimRows, kRule),
            text::dispatch_table("ip msdp", kMsdpRows, kRule),
            text::dispatch_table("ip dvmrp", kDvmrpRows, kRule),
            text::dispatch_table("ip igmp", kIgmpRows, kRule),
            text::dispatch_table("ip (global)", kGlobalRows, kRule),
            text::dispatch_table("interface ip", kIntfRows, kRule),
            text::dispatch_table("interface ip pim", kIntfPimRows, kRule),
            text::dispatch_table("interface ip igmp", kIntfIgmpRows, kRule),
            text::dispatch_table("interface ip multicast", kIntfMulticastRows, kRule),
            text::dispatch_table("interface ip dvmrp", kIntfDvmrpRows, kRule),
            text::dispatch_table("xr multicast-routing", kXrRoutingRows),
            text::dispatch_table("xr multicast-routing interface", kXrRoutingIntfRows),
            text::dispatch_table("xr router pim", kXrPimRows),
            text::dispatch_table("xr router pim interface", kXrPimIntfRows),
            text::dispatch_table("xr router igmp", kXrIgmpRows),
            text::dispatch_table("xr router igmp interface", kXrIgmpIntfRows),
            text::dispatch_table("xr router msdp", kXrMsdpRows),
            text::dispatch_table("xr router msdp peer", kXrMsdpPeerRows)};
}

Verdict mc_xr_line(McConfig &mc, std::span<const std::string_view> headers, Words w) {
    if (headers.empty() || w.empty()) return {};
    std::vector<std::string_view> root;
    text::split_words(headers[0], root);
    const bool routing = kw(word(root, 0), "multicast-routing", 11);
    const std::string_view protocol = routing ? std::string_view("routing") : word(root, 1);
    const bool pim = iequals(protocol, "pim"), igmp = iequals(protocol, "igmp"), msdp = iequals(protocol, "msdp");
    if (!routing && !pim && !igmp && !msdp) return text::kNotModelled;
    XrLine line{{}, {}, {}, w, routing};
    std::vector<std::string_view> h;
    for (std::size_t i = 1; i < headers.size(); ++i) {
        text::split_words(headers[i], h);
        if (iequals(word(h, 0), "interface"))
            line.interface = iequals(word(h, 1), "all") ? std::string("all") : canonical_intf_name(word(h, 1), Vendor::cisco);
        else if (msdp && iequals(word(h, 0), "peer")) line.peer.assign(word(h, 1));
    }
    /* The address family and VRF blocks directly under the block's header. */
    if (headers.size() == 1 && (iequals(word(w, 0), "address-family") || iequals(word(w, 0), "vrf"))) {
        if (iequals(word(w, 0), "vrf")) return "VRF multicast not read";
        if (!iequals(word(w, 1), "ipv4")) return "address family not read";
        /* the family the statements in it are read for */
        if (routing) store(mc.routing, true);
        else ledger::stored();
        return w.size() > 2 && !iequals(w[2], "unicast") && !iequals(w[2], "multicast") ? unread_from(2) : Verdict();
    }
    std::span<const XrRow> rows, interface_rows;
    if (routing) rows = kXrRoutingRows, interface_rows = kXrRoutingIntfRows;
    else if (pim) rows = kXrPimRows, interface_rows = kXrPimIntfRows;
    else if (igmp) rows = kXrIgmpRows, interface_rows = kXrIgmpIntfRows;
    else rows = line.peer.empty() ? std::span<const XrRow>(kXrMsdpRows) : std::span<const XrRow>(kXrMsdpPeerRows);
    line.interface_rows = interface_rows;
    if (!line.interface.empty()) rows = interface_rows;
    std::size_t matched = 0;
    const XrRow *row = text::find_row(rows, w, matched);
    return row != nullptr ? row->handler(mc, line) : Verdict(text::kNotModelled);
}

Verdict mc_xr_header(McConfig &mc, Words w) {
    /* "multicast-routing", "router pim|igmp|msdp": the block's statements follow */
    if (kw(word(w, 0), "multicast-routing", 11)) store(mc.routing, true);
    else if (iequals(word(w, 1), "pim")) store(mc.pim, true);
    else if (iequals(word(w, 1), "igmp")) store(mc.igmp, true);
    else if (iequals(word(w, 1), "msdp")) store(mc.msdp, true);
    else return text::kNotModelled;
    return {};
}

void mc_xr_finish(McConfig &mc) {
    /* "interface all enable" runs PIM sparse mode on every interface; an interface the other
     * blocks give settings of its own keeps that mode unless it says otherwise. */
    if (const McInterface *all = mc.find_interface("all"); all != nullptr && all->pim && all->pim_mode >= 0) {
        const int32_t mode = all->pim_mode;
        for (McInterface &m : mc.interfaces)
            if (m.name != "all" && m.pim && m.pim_mode < 0) m.pim_mode = mode;
    }
    /* The MSDP block's source is every peer's that names none. */
    if (!mc.msdp_default_source.empty())
        for (McMsdpPeer &p : mc.msdp_peers)
            if (p.local.empty()) p.local = mc.msdp_default_source;
}

Verdict mc_ios_global(McConfig &mc, Words w) {
    if (w.size() < 2) return "missing keyword";
    /* The records hold one multicast configuration per device, the global table's: a VRF's
     * multicast routing, RPs, MSDP peers and static routes have no place. */
    if (w.size() > 2 && kw(w[2], "vrf", 3) &&
        (kw(w[1], "multicast-routing", 11) || kw(w[1], "pim", 3) || kw(w[1], "msdp", 4) || kw(w[1], "mroute", 3) ||
         kw(w[1], "multicast", 9)))
        return "VRF multicast not read";
    return dispatch(std::span<const GlobalRow>(kGlobalRows), w, 1, mc);
}

Verdict mc_ios_interface(McConfig &mc, std::string_view interface, Words w) {
    const bool negated = !w.empty() && iequals(w[0], "no");
    const Words statement = negated ? w.subspan(1) : w;
    if (statement.size() < 2) return "missing keyword";
    /* Read into a copy so a statement not read leaves nothing behind. */
    const McInterface *known = mc.find_interface(interface);
    McInterface m = known ? *known : McInterface{};
    m.name.assign(interface);
    Verdict v;
    if (!negated) v = dispatch(std::span<const IntfRow>(kIntfRows), statement, 1, m);
    else if (kw(statement[1], "dvmrp", 3)) v = ios_intf_no_dvmrp(m, statement.subspan(1)).shifted(2);
    else v = kNoFormNotRead; /* a protocol or setting turned off: what the interface has without it */
    if (v.read() || v.partly()) mc.interface(interface) = std::move(m);
    return v;
}

} // namespace rtrcfg

namespace rtrcfg {

void mc_ios_lists_settle(DeviceConfig &cfg) {
    McConfig &mc = cfg.multicast;
    const RouteMapListNames names(cfg);
    /* NX-OS names route maps and prefix lists where IOS names access lists ("ip igmp
     * access-group POLICY", "spt-threshold infinity group-list POLICY"): any of them stands. */
    std::unordered_set<std::string> policies;
    if (cfg.nx_os)
        for (const RouteMapClause &c : cfg.route_maps) policies.insert(c.name);
    const auto undefined = [&](const std::string &list) {
        return !list.empty() && !names.access_list(list) && !(cfg.nx_os && (policies.contains(list) || names.prefix_list(list)));
    };
    const auto report = [&](const std::vector<McListUse> &uses) {
        for (const McListUse &u : uses)
            if (undefined(u.list))
                text::add_issue(cfg, u.statement,
                                "access list " + u.list +
                                    " not read: the file does not define it, and what the router does with a missing list "
                                    "here is not documented, so " +
                                    u.without,
                                u.line);
    };
    report(mc.list_uses);
    for (const McInterface &m : mc.interfaces) report(m.list_uses);
    /* Each statement naming such a list is left out, as if not written. */
    const auto drop = [&](std::string &list) {
        if (!undefined(list)) return false;
        list.clear();
        return true;
    };
    std::erase_if(mc.static_rps, [&](const McStaticRp &rp) { return undefined(rp.groups.acl); });
    std::erase_if(mc.autorp_candidates, [&](const McCandidateRp &c) { return undefined(c.groups.acl); });
    std::erase_if(mc.bsr_candidates, [&](const McCandidateRp &c) { return undefined(c.groups.acl); });
    std::erase_if(mc.announce_filters, [&](const auto &f) { return undefined(f.first) || undefined(f.second); });
    std::erase_if(mc.accept_rps, [&](const McAcceptRp &a) { return undefined(a.acl); });
    std::erase_if(mc.spt_thresholds, [&](const McSptThreshold &t) { return undefined(t.acl); });
    std::erase_if(mc.rpf_intervals, [&](const McRpfInterval &r) { return undefined(r.acl); });
    if (drop(mc.ssm.acl) && mc.ssm.ranges.empty()) mc.ssm_set = false;
    drop(mc.accept_register_acl);
    drop(mc.igmp_immediate_leave_acl);
    drop(mc.msdp_redist_acl);
    for (McMsdpPeer &p : mc.msdp_peers)
        for (std::string *list : {&p.sa_in_acl, &p.sa_out_acl, &p.sa_in_rp_acl, &p.sa_out_rp_acl, &p.sa_request_acl}) drop(*list);
    for (McInterface &m : mc.interfaces) {
        drop(m.pim_proxy_acl);
        drop(m.pim_neighbor_filter);
        drop(m.igmp_access_group);
        drop(m.igmp_immediate_leave_acl);
        drop(m.boundary.acl);
        for (const bool in : {true, false}) {
            std::string &groups = in ? m.rate_in_group_acl : m.rate_out_group_acl;
            std::string &sources = in ? m.rate_in_source_acl : m.rate_out_source_acl;
            if (!undefined(groups) && !undefined(sources)) continue;
            groups.clear(), sources.clear();
            (in ? m.rate_in : m.rate_out) = -1.0;
            (in ? m.rate_in_set : m.rate_out_set) = false;
        }
        std::erase_if(m.dvmrp_routes, [&](const McDvmrpRoute &r) { return undefined(r.acl); });
    }
}

} // namespace rtrcfg
