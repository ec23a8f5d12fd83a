/* The IOS-style configuration parser. The text is read line by line; indentation nests a
 * statement under the block statement above it ("interface X", "router ospf 1",
 * "address-family ..."), and each kind of block has its own statement table of (keyword
 * pattern, handler) rows, the longest matching pattern winning. The blocks of the features read
 * by a reader of their own (QoS, voice, management, firewall, VPN...) are kept whole instead: a
 * row of the top table keeps the header, and the block's "*" row every line under it; the
 * readers run once the file is through. Statements no row knows are skipped together with the
 * lines indented under them; banners and macros, whose text is free, are skipped up to their end. */
#include "common/ios/ios_dialect.h"
#include "common/ios/ios_hub.h"
#include "common/ios/nat_ipsec_ios.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_interface_codes.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>

namespace rtrcfg {

namespace {

using ios::Ctx;
using ios::Frame;
using ios::Handler;
using ios::intf_name_arg;
using ios::IosParser;
using ios::NoStatement;
using ios::parse_addr_mask;
using ios::Removals;
using ios::report_unread;
using ios::Row;
using ios::Stmt;
using ios::text_delimiter;
using ios::top_router_hsrp;
using ios::top_router_static;
using ios::words_not_read;
using ios::xr_group_family;
using ios::xr_group_interface;
using ios::xr_group_router;
using ios::xr_hsrp_group_rows;
using ios::xr_hsrp_intf_rows;
using ios::xr_hsrp_other;
using ios::xr_hsrp_read;
using ios::xr_hsrp_rows;
using ios::xr_static_rows;
using text::add_issue;
using text::iequals;
using text::Line;

/* ---- helpers --------------------------------------------------------------------------------- */

using rtrcfg::text::lower;

/* A shared routing-module configuration gives both modules' values on one line: "KEYWORDS A
 * alt KEYWORDS B". The argument index of "alt", or npos. */
std::size_t alt_at(const Stmt &st) {
    for (std::size_t i = 0; i < st.nargs(); ++i)
        if (iequals(st.arg(i), "alt")) return i;
    return std::string_view::npos;
}

/* The second half's arguments, when it repeats the statement's `keywords` words ("ip address"). */
bool alt_half(const Stmt &st, std::size_t alt, std::size_t keywords, std::size_t &first_arg) {
    if (alt == std::string_view::npos) return false;
    for (std::size_t k = 0; k < keywords; ++k)
        if (k >= st.words.size() || !iequals(st.arg(alt + 1 + k), st.words[k])) return false;
    first_arg = st.first_arg + alt + 1 + keywords;
    return true;
}

/* The words that name a statement's form, for an issue that reports statements of many forms
 * under one reason: the first `n`, and when they are all keywords (words of lower-case letters
 * and '-') the keywords after them, up to five words in all, so that "no ip icmp redirect" and
 * "no ip icmp rate-limit" are reported (and counted) apart. A value (a number, an address, a name
 * with capitals or digits) ends the form; a secret after its keyword is masked when the issue is
 * made. */
std::string form_words(Words words, std::size_t n) {
    constexpr std::size_t kFormMax = 5;
    const auto keyword = [](std::string_view w) {
        return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    };
    std::size_t k = std::min(n, words.size());
    /* A value among the first words names the statement well enough: nothing is added. */
    if (!std::all_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(k), keyword))
        return rtrrec::leading_words(words, k);
    while (k < words.size() && k < kFormMax && keyword(words[k])) ++k;
    return rtrrec::leading_words(words, k);
}

Setting make_setting(const Stmt &st, std::size_t key_words) {
    Setting s;
    std::size_t n = std::min(key_words, st.words.size());
    s.key = text::join(std::span<const std::string_view>(st.words.data(), n), 0);
    s.args.assign(text::rest_from(st.line.body, st.words, n));
    s.line = st.line.number;
    return s;
}

/* ---- top-level statements ------------------------------------------------------------------ */

const char *top_hostname(IosParser &p, const Stmt &st) {
    std::string_view name = text::unquote(st.arg(0));
    if (name.empty() || iequals(name, "alt")) return "missing name";
    store(p.cfg().hostname, std::string(name));
    /* "hostname A alt hostname B": B is the second routing module's name. */
    const std::size_t alt = alt_at(st);
    if (alt == std::string_view::npos) {
        words_not_read(p, st, 1);
        return nullptr;
    }
    std::size_t first = 0;
    const std::string_view second = alt_half(st, alt, 1, first) ? text::unquote(Stmt{st.line, st.words, first}.arg(0)) : "";
    if (second.empty()) return "the second routing module's name not read";
    store(p.cfg().alt_hostname, std::string(second));
    return nullptr;
}

/* PIX 6 "interface ethernet0 auto|100full|1000sxfull|10baset [shutdown]": the port's hardware
 * speed (Mbit/s; "auto" the nominal speed of its kind) and duplex, and its state. The index of
 * the last word read (`at` - 1 when none). */
std::size_t pix_hardware_read(IosParser &, const Stmt &st, std::size_t at, Interface &intf) {
    for (; at < st.nargs(); ++at) {
        std::string_view w = st.arg(at);
        if (iequals(w, "shutdown")) {
            store(intf.shutdown, true);
            continue;
        }
        if (iequals(w, "auto")) {
            store(intf.speed_bps, 0.0);
            continue;
        }
        const std::size_t digits = w.find_first_not_of("0123456789");
        int32_t mbps = 0;
        if (digits == 0 || !text::number(w.substr(0, digits), 1, 100000, mbps)) break;
        const std::string_view kind = w.substr(digits == std::string_view::npos ? w.size() : digits);
        const std::string_view duplex = kind.size() >= 4 ? kind.substr(kind.size() - 4) : std::string_view();
        if (iequals(duplex, "full") || iequals(duplex, "half"))
            intf.settings.push_back(Setting{"duplex", lower(duplex), st.line.number});
        store(intf.speed_bps, mbps * 1e6);
    }
    return at - 1;
}

const char *top_interface(IosParser &p, const Stmt &st) {
    if (st.nargs() == 0) return "missing name";
    if (iequals(st.arg(0), "range")) return "interface ranges are not read";
    /* "interface GigabitEthernet 0/1" spells the name in two words. */
    std::string_view name = st.arg(0);
    std::string joined;
    std::size_t next = 1;
    if (st.nargs() >= 2 && !st.arg(1).empty() && st.arg(1)[0] >= '0' && st.arg(1)[0] <= '9' &&
        !(name.back() >= '0' && name.back() <= '9')) {
        joined.assign(name).append(st.arg(1));
        name = joined;
        next = 2;
    }
    std::size_t idx = p.interface_index(name, st.line.number);
    ledger::stored(); /* the block names the interface's record */
    /* "interface Serial0/0.1 point-to-point|multipoint": the subinterface's scope, which decides
     * its EIGRP timers and OSPF network type where the file sets none. */
    Interface &intf = p.cfg().interfaces[idx];
    if (iequals(st.arg(next), "point-to-point")) store(intf.scope, RTRC_SCOPE_POINT_TO_POINT);
    else if (iequals(st.arg(next), "multipoint")) store(intf.scope, RTRC_SCOPE_MULTIPOINT);
    else if (p.firewall) next = pix_hardware_read(p, st, next, intf);
    /* IOS-XR "l2transport": a layer-2 (sub)interface, an attachment circuit without addresses,
     * whose frames the cross-connect or bridge domain naming it carries */
    else if (iequals(st.arg(next), "l2transport")) store(intf.l2transport_line, st.line.number);
    else --next;
    words_not_read(p, st, next + 1);
    p.push(Ctx::interface, st.line.indent, idx);
    return nullptr;
}

const char *top_router(IosParser &p, const Stmt &st) {
    static constexpr std::string_view kProtocols[] = {"ospf", "eigrp", "rip", "bgp", "isis", "igrp"};
    std::string proto = lower(st.arg(0));
    /* "router odr", "router lisp", IOS-XR "router ospfv3|vrrp|bfd" ...: a process the model has no
     * place for, reported with what its block holds. */
    if (std::find(std::begin(kProtocols), std::end(kProtocols), proto) == std::end(kProtocols))
        return report_unread(p, st, 2, "routing process not read: the model has no place for it");
    std::string_view id = st.arg(1);
    std::string_view vrf;
    std::size_t used = id.empty() ? 1 : 2;
    if (iequals(st.arg(2), "vrf") && !st.arg(3).empty()) {
        vrf = st.arg(3);
        used = 4;
    }
    /* A BGP process whose AS number cannot be read is still read (its neighbours, networks and
     * settings); the record builder reports the number. */
    std::size_t idx = p.process_index(proto, id, vrf, st.line.number);
    ledger::stored(); /* the block names the process's record */
    words_not_read(p, st, used);
    p.push(Ctx::router, st.line.indent, idx, {});
    return nullptr;
}

/* A block the model has no place for: its header reported by its first three words with
 * `reason`, each line under it with `block_reason` (never a secret: the report masks it). */
const char *unread_block(IosParser &p, const Stmt &st, const char *reason, const char *block_reason) {
    const std::span<const std::string_view> words(st.words);
    add_issue(p.cfg(), text::join(words.first(std::min<std::size_t>(words.size(), 3)), 0), reason, st.line.number);
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = block_reason;
    return nullptr;
}

/* "router ospfv3 N" (IOS-XE, IOS-XR, NX-OS): IPv6 routing, which the model has no place for; the
 * block's statements are reported with it. */
const char *top_router_ospfv3(IosParser &p, const Stmt &st) {
    return unread_block(p, st, "OSPFv3 not read: the model has no place for it",
                        "in an OSPFv3 process, which the model has no place for");
}

/* "ospfv3 name-lookup" and the other global OSPFv3 settings: IPv6 routing, which the model has
 * no place for. */
const char *top_ospfv3(IosParser &, const Stmt &) { return "OSPFv3 not read: the model has no place for it"; }

/* "key chain NAME" with its "key N", "key-string", lifetimes and algorithms: the model keeps no
 * key chains (an interface's EIGRP authentication names its chain, read with the interface). */
const char *top_key_chain(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing key chain name";
    return unread_block(p, st, "key chain not read: the model has no place for it",
                        "in a key chain, which the model has no place for");
}

/* "track N interface X line-protocol|ip routing" (and the other object kinds): kept for the
 * records; what is indented under it (delays) is not read. */
const char *top_track(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing object number";
    const bool kept = protocol_ios_track(p.cfg().track_objects, st.arg(0), st.rest(1), st.line.number);
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = "tracked object setting not read: the model has no place for it";
    if (!kept) {
        const std::span<const std::string_view> words(st.words);
        add_issue(p.cfg(), text::join(words.first(std::min<std::size_t>(words.size(), 3)), 0),
                  "tracked object not read: the model keeps objects that track an interface only", st.line.number);
    }
    return nullptr;
}

/* The words of a static route after its next hop, as IOS and NX-OS write them: "DISTANCE",
 * "tag T", "permanent", "name N", "track N", "multicast", "global", NX-OS "vrf V" (the next hop's
 * VRF). What the route record has a place for is stored in `route`; the rest is reported. False
 * (with `reason`) for a route that must not be kept (a multicast-only route). */
bool ios_route_options(IosParser &p, const Stmt &st, std::size_t i, StaticRoute &route, const char *&reason) {
    const auto report = [&](std::size_t at, std::size_t n, const char *why) {
        const std::size_t from = st.first_arg + at;
        add_issue(p.cfg(), "ip route " + rtrrec::leading_words(Words(st.words).subspan(from), n), why, st.line.number);
    };
    for (; i < st.nargs(); ++i) {
        const std::string_view w = st.arg(i);
        int32_t n = 0;
        if (route.distance < 0 && text::number(w, 1, 255, n)) {
            route.distance = n;
        } else if (iequals(w, "tag") && !st.arg(i + 1).empty()) {
            int64_t tag = 0;
            if (!text::parse_int(st.arg(i + 1), 0, 4294967295LL, tag)) {
                reason = "bad tag";
                return false;
            }
            /* the route is kept; a tag the records cannot hold is reported, not cut down */
            if (tag <= INT32_MAX) route.tag = static_cast<int32_t>(tag);
            else report(i, 0, "tag above 2147483647 not read");
            ++i;
        } else if (iequals(w, "permanent")) {
            route.permanent = true;
        } else if (iequals(w, "name") && !st.arg(i + 1).empty()) {
            report(i, 1, "route name not read: the model has no place for it");
            i = quoted_arg_end(st, i + 1);
        } else if (iequals(w, "track") && !st.arg(i + 1).empty()) {
            report(i, 1, "route tracking not read: the model has no place for it");
            ++i;
        } else if (iequals(w, "global")) {
            report(i, 1, "next hop in the global routing table not read: the model has no place for it");
        } else if (iequals(w, "vrf") && !st.arg(i + 1).empty()) {
            report(i, 1, "next hop in another VRF not read: the model has no place for it");
            ++i;
        } else if (iequals(w, "multicast")) {
            /* a route for multicast reverse-path checks only: never a unicast route */
            reason = "multicast static route not read: the model has no place for it";
            return false;
        } else {
            words_not_read(p, st, i);
            break;
        }
    }
    return true;
}

/* "ip route [vrf V] P M {NH | IF [NH]} [options]" (IOS) and "ip route P/L [IF] NH [options]"
 * (NX-OS): a static route of the VRF `vrf` (the global table when empty, or the VRF the statement
 * names); an interface written with a next-hop address is the route's outgoing interface. A next
 * hop learned by DHCP has no place in the model. */
const char *ip_route_read(IosParser &p, const Stmt &st, std::string_view vrf) {
    StaticRoute route;
    route.line = st.line.number;
    route.vrf.assign(vrf);
    std::size_t i = 0;
    if (iequals(st.arg(0), "vrf")) {
        if (st.nargs() < 2) return "missing VRF name";
        route.vrf.assign(st.arg(1));
        i = 2;
    }
    std::size_t used = 0;
    if (const char *err = parse_addr_mask(st, i, route.destination, used)) return err;
    i += used;
    if (st.arg(i).empty()) return "missing next hop";
    if (iequals(st.arg(i), "dhcp")) return "next hop learned by DHCP not read: the model has no place for it";
    uint32_t hop = 0;
    if (parse_ipv4(st.arg(i), hop)) {
        route.next_hop = hop;
        ++i;
    } else {
        /* "Dialer1" or "dialer 1": the distance comes after the interface's number */
        route.interface = intf_name_arg(st, i);
        route.discard = route.interface == "Null0" || text::istarts_with(route.interface, "null");
        i += intf_name_words(st, i);
        if (parse_ipv4(st.arg(i), hop)) {
            route.next_hop = hop;
            ++i;
        }
    }
    const char *reason = nullptr;
    if (!ios_route_options(p, st, i, route, reason)) return reason;
    store_back(p.cfg().static_routes, std::move(route));
    return nullptr;
}

const char *top_ip_route(IosParser &p, const Stmt &st) { return ip_route_read(p, st, {}); }

/* "ip prefix-list NAME ...": kept whole for the record builders, which read its entries. */
const char *top_prefix_list(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    p.cfg().filter_statements.push_back(Setting{"ip prefix-list", std::string(st.rest(0)), st.line.number});
    ledger::kept(st.line.number);
    /* Entries written on lines of their own under the list's name are not read. */
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = "a prefix-list entry on a line of its own is not read";
    return nullptr;
}

/* A firewall's "prefix-list NAME ..." (ASA: without "ip"): the same list as a router's. */
const char *top_firewall_prefix_list(IosParser &p, const Stmt &st) {
    if (!p.firewall) return text::kNotTaken;
    return top_prefix_list(p, st);
}

/* "access-list N ...": a numbered IP access-list entry, kept whole for the record builders. */
const char *top_legacy(IosParser &p, const Stmt &st);

const char *top_pix(IosParser &p, const Stmt &st);

const char *top_access_list(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing number";
    if (p.firewall) return top_pix(p, st);
    if (legacy_access_list_number(st.arg(0))) return top_legacy(p, st);
    p.cfg().filter_statements.push_back(Setting{"access-list", p.acl_numbered(st.line, st.first_arg), st.line.number});
    ledger::kept(st.line.number);
    return nullptr;
}

/* Words that follow "ip access-list" in global settings and other kinds of list, never as the
 * name of an NX-OS list ("ip access-list NAME"). */
bool access_list_keyword(std::string_view w) {
    static constexpr std::string_view kWords[] = {"compiled",   "counters",   "dynamic-extended", "fqdn",
                                                  "helper",     "log-update", "logging",          "match-local-traffic",
                                                  "persistent", "resequence", "role-based"};
    for (std::string_view k : kWords)
        if (iequals(w, k)) return true;
    return false;
}

/* "ip access-list standard|extended NAME": the block's entries follow indented. The header is
 * kept (an empty list is still a list) and each entry is kept as "NAME <entry>" under the same
 * key. NX-OS ("ip access-list NAME") and IOS-XR ("ipv4 access-list NAME") name their lists
 * without a kind; their entries are those of an extended list. Other kinds of "ip access-list"
 * are skipped with their block. */
const char *top_ip_access_list(IosParser &p, const Stmt &st) {
    std::string_view kind = st.arg(0), name = st.arg(1);
    std::string key;
    if (!iequals(kind, "standard") && !iequals(kind, "extended")) {
        /* "ip access-list logging ...", "ip access-list role-based NAME" and the other kinds */
        if (kind.empty() || !name.empty() || access_list_keyword(kind))
            return report_unread(p, st, 3, "access list kind not read: the model has no place for it");
        name = kind;
        key = lower(st.words[0]) + " access-list"; /* the header as the device writes it */
    } else {
        key = "ip access-list " + lower(kind);
    }
    if (name.empty()) return "missing name";
    p.cfg().filter_statements.push_back(Setting{std::move(key), std::string(name), st.line.number});
    ledger::kept(st.line.number);
    p.push(Ctx::acl, st.line.indent, p.cfg().filter_statements.size() - 1);
    return nullptr;
}

/* "object-group network|service NAME" (IOS), "object-group ip address|port NAME" (NX-OS) and
 * "object-group network ipv4 NAME|port NAME" (IOS-XR) of a router: the header and each member
 * under it are kept as filter statements "object-group" with "KIND NAME [MEMBER]", for the
 * access-list builder, which puts the members of the groups an entry names into its rows. IPv6
 * and other kinds of group are reported. A firewall keeps its object groups with its other
 * firewall statements. */
const char *top_object_group(IosParser &p, const Stmt &st) {
    if (p.firewall) return top_pix(p, st);
    std::string head;
    const std::string_view kind = st.arg(0);
    if (iequals(kind, "network") && iequals(st.arg(1), "ipv4") && !st.arg(2).empty())
        head = "network " + std::string(st.arg(2)); /* IOS-XR */
    else if (iequals(kind, "network") && iequals(st.arg(1), "ipv6") && !st.arg(2).empty()) head.clear();
    else if ((iequals(kind, "network") || iequals(kind, "service")) && !st.arg(1).empty())
        head = lower(kind) + " " + std::string(st.arg(1));
    else if (iequals(kind, "port") && !st.arg(1).empty()) head = "ip port " + std::string(st.arg(1)); /* IOS-XR */
    else if (iequals(kind, "ip") && (iequals(st.arg(1), "address") || iequals(st.arg(1), "port")) && !st.arg(2).empty())
        head = "ip " + lower(st.arg(1)) + " " + std::string(st.arg(2));
    if (head.empty()) {
        p.push(Ctx::ignored, st.line.indent);
        return st.arg(1).empty() ? "missing name" : "object group kind not read";
    }
    p.cfg().filter_statements.push_back(Setting{"object-group", std::move(head), st.line.number});
    ledger::kept(st.line.number);
    p.push(Ctx::acl, st.line.indent, p.cfg().filter_statements.size() - 1);
    return nullptr;
}

const char *acl_entry(IosParser &p, const Stmt &st) {
    const Setting header = p.cfg().filter_statements[p.frame().index];
    p.cfg().filter_statements.push_back(Setting{header.key, header.args + " " + p.acl_numbered(st.line, 0), st.line.number});
    ledger::kept(st.line.number);
    return nullptr;
}

/* "ip as-path access-list", "ip community-list", "ip extcommunity-list", "ip default-network",
 * "ip default-gateway" and BGP "bgp dampening": kept whole for the policy builder, which reads
 * and reports them. */
const char *top_policy_line(IosParser &p, const Stmt &st) {
    keep(p.cfg().policy_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "community-list standard|expanded NAME ...": a firewall's form of "ip community-list". */
const char *top_firewall_community_list(IosParser &p, const Stmt &st) {
    keep(p.cfg().policy_lines, "ip " + std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "ip default-gateway A": kept for the policy builder, and the gateway of a switch's own
 * traffic. An unreadable address is reported there. */
const char *top_default_gateway(IosParser &p, const Stmt &st) {
    const std::size_t alt = alt_at(st);
    if (alt == std::string_view::npos) {
        top_policy_line(p, st);
    } else {
        /* "ip default-gateway A alt ip default-gateway B": the policy builder reads the first half. */
        const std::string_view body = st.line.body;
        const std::size_t cut = static_cast<std::size_t>(st.arg(alt).data() - body.data());
        keep(p.cfg().policy_lines, std::string(text::trim(body.substr(0, cut))), std::string(), st.line.number, st.line.indent);
    }
    GatewayRoute route;
    route.line = st.line.number;
    if (parse_ipv4(st.arg(0), route.gateway)) store_back(p.cfg().gateway_routes, route);
    if (alt == std::string_view::npos) return nullptr;
    std::size_t first = 0;
    uint32_t second = 0;
    if (!alt_half(st, alt, 2, first) || !parse_ipv4(Stmt{st.line, st.words, first}.arg(0), second))
        return "the second routing module's gateway not read";
    p.cfg().alt_default_gateway = second;
    return nullptr;
}

/* "route-map NAME [permit|deny] [SEQ]": a clause whose match and set statements follow indented.
 * A clause named again (by its number; without one, the map's only clause) is the same clause:
 * what follows changes it, and an action written changes its action. */
const char *top_route_map(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    RouteMapClause clause;
    clause.name.assign(st.arg(0));
    clause.line = st.line.number;
    bool action = false;
    for (std::size_t i = 1; i < st.nargs(); ++i) {
        std::string_view w = st.arg(i);
        int64_t seq = 0;
        if (iequals(w, "permit") || iequals(w, "deny")) clause.deny = iequals(w, "deny"), action = true;
        else if (text::parse_int(w, 0, 65535, seq)) clause.sequence = static_cast<int32_t>(seq);
        else return "expected permit, deny or a sequence number";
    }
    std::vector<std::size_t> &clauses = p.route_map_clauses[clause.name];
    std::size_t at = SIZE_MAX;
    for (const std::size_t i : clauses)
        if (clause.sequence < 0 ? clauses.size() == 1 : route_map_sequence(p.cfg().route_maps[i]) == clause.sequence) at = i;
    if (at == SIZE_MAX && clause.sequence < 0 && !clauses.empty())
        return "not read: the route map has several clauses, and the device takes a clause named by its number";
    if (at != SIZE_MAX) {
        RouteMapClause &again = p.cfg().route_maps[at];
        if (action) store(again.deny, clause.deny);
        else ledger::stored();
    } else {
        at = p.cfg().route_maps.size();
        store_back(p.cfg().route_maps, std::move(clause));
        clauses.push_back(at);
    }
    p.push(Ctx::route_map, st.line.indent, at);
    return nullptr;
}

/* The words of a route-map statement after its keyword. */
std::vector<std::string_view> route_map_words(const Stmt &st) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < st.nargs(); ++i) out.emplace_back(st.arg(i));
    return out;
}

/* The reason a route-map statement was not read whole, reported with its keyword and what it
 * matches or sets ("match community", "set comm-list"). */
void route_map_report(IosParser &p, const Stmt &st, const char *why) {
    if (why == nullptr) return;
    const std::size_t n = std::min<std::size_t>(st.words.size(), 2);
    add_issue(p.cfg(), text::join(std::span<const std::string_view>(st.words.data(), n), 0), why, st.line.number);
}

/* "match WHAT ARGS" and "set WHAT ARGS", read by the route-map reader's tables. A match read
 * whole goes to the clause; one that is not (no place in the model, or malformed) leaves the
 * clause out, since without it the clause would take routes the device's does not: it is
 * reported here, the clause's other lines once the file is read. A set changes nothing the
 * clause matches: what it read goes to the clause, the reason it could not read the rest is
 * reported. */
const char *route_map_match(IosParser &p, const Stmt &st) {
    RouteMapClause &clause = p.cfg().route_maps[p.frame().index];
    RouteMapMatch m;
    const std::vector<std::string_view> words = route_map_words(st);
    const char *why = route_map_match_read(words, m);
    if (why == nullptr) {
        m.line = st.line.number;
        route_map_match_join(clause, std::move(m));
        clause.lines.push_back(st.line.number);
        return nullptr;
    }
    std::string reason =
        std::string(kConditionLeftOut) + " (match " + text::join(std::span<const std::string_view>(words), 0) + ")";
    reason.append(": ").append(why);
    add_issue(p.cfg(),
              text::join(std::span<const std::string_view>(st.words.data(), std::min<std::size_t>(st.words.size(), 2)), 0),
              reason, st.line.number);
    if (!clause.left_out) clause.left_out_line = st.line.number;
    clause.left_out = true;
    return nullptr;
}

/* A clause holds one set statement of each kind: a later one ("set metric 200" after "set metric
 * 100", in the same block or one that names the clause again) replaces the earlier. */
const char *route_map_set(IosParser &p, const Stmt &st) {
    RouteMapSet s;
    const char *why = route_map_set_read(route_map_words(st), s);
    RouteMapClause &clause = p.cfg().route_maps[p.frame().index];
    if (s.kind != RouteMapSet::Kind::none) {
        s.line = st.line.number;
        std::erase_if(clause.sets, [&](const RouteMapSet &old) {
            if (old.kind != s.kind || old.remove != s.remove) return false;
            ledger::removed(old.line);
            return true;
        });
        store_back(clause.sets, std::move(s));
        clause.lines.push_back(st.line.number);
    }
    route_map_report(p, st, why);
    return nullptr;
}

/* "no match WHAT [VALUES]": the values named leave the clause's match of that kind (a match left
 * with none, or one named without values, leaves the clause). */
const char *route_map_no_match(IosParser &p, const Stmt &st) {
    RouteMapClause &clause = p.cfg().route_maps[p.frame().index];
    std::vector<std::string_view> words = route_map_words(st);
    RouteMapMatch named;
    const bool values = route_map_match_read(words, named) == nullptr && named.kind != RouteMapMatch::Kind::none;
    if (!values) {
        /* the kind of a match named by its keywords alone: read as if one value followed */
        words.emplace_back("\x01");
        RouteMapMatch kind;
        route_map_match_read(words, kind);
        named = RouteMapMatch{};
        named.kind = kind.kind;
        named.prefix_lists = kind.prefix_lists;
    }
    if (named.kind == RouteMapMatch::Kind::none) return text::kNotModelled;
    if (!route_map_match_remove(clause, named, values)) {
        add_issue(p.cfg(), form_words(Words(st.words), 3), "removes nothing: the clause has no such match", st.line.number);
        return nullptr;
    }
    ledger::stored();
    return nullptr;
}

/* "continue [SEQ]": the clause goes on to the next one, or to the clause SEQ (checked against the
 * map's next clause once the file is read). */
const char *route_map_continue(IosParser &p, const Stmt &st) {
    RouteMapClause &clause = p.cfg().route_maps[p.frame().index];
    int64_t seq = 0;
    if (!st.arg(0).empty() && !text::parse_int(st.arg(0), 0, 65535, seq)) return "expected a sequence number";
    if (st.nargs() > 1) return "unexpected words after the sequence number";
    if (!st.arg(0).empty()) clause.continue_to = static_cast<int32_t>(seq);
    clause.continue_line = st.line.number;
    clause.lines.push_back(st.line.number);
    store(clause.continues, true);
    return nullptr;
}

/* A clause's description: the policy terms have no place for it. */
const char *route_map_description(IosParser &p, const Stmt &st) {
    add_issue(p.cfg(), "description", text::kNotModelled, st.line.number);
    return nullptr;
}

/* "class-map", "policy-map", "table-map": the block and everything indented under it is kept for
 * the QoS builder, each line with its depth in the block (the frame's index). */
const char *top_qos_block(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    keep(p.cfg().qos_statements, std::string(st.line.body), std::string(), st.line.number, 0);
    p.push(Ctx::qos, st.line.indent, 1);
    return nullptr;
}

const char *qos_sub(IosParser &p, const Stmt &st) {
    std::size_t depth = p.frame().index;
    keep(p.cfg().qos_statements, std::string(st.line.body), std::string(), st.line.number, static_cast<int32_t>(depth));
    p.push(Ctx::qos, st.line.indent, depth + 1);
    return nullptr;
}

/* "priority-list", "queue-list", "access-list rate-limit", "no class-map", "no policy-map":
 * one-line global QoS statements. */
const char *top_qos_line(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing list number or name";
    keep(p.cfg().qos_statements, std::string(st.line.body), std::string(), st.line.number, 0);
    return nullptr;
}

/* Interface QoS statements ("service-policy", "rate-limit", "traffic-shape" ...). */
const char *intf_qos(IosParser &p, const Stmt &st) {
    keep(p.cfg().qos_statements, std::string(st.line.body), p.intf().name, st.line.number, 0);
    return nullptr;
}

/* "ip domain name|domain-name NAME", IOS-XR "domain name NAME", PIX/ASA "domain-name NAME": the
 * device's domain. A VRF's own domain ("ip domain name vrf V NAME") has no place in the model. */
const char *top_domain(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    /* "ip domain name vrf V NAME": the domain of a VRF's own lookups, which the model has no place for */
    if (iequals(st.arg(0), "vrf")) return "domain name of a VRF not read: the model has no place for it";
    store(p.cfg().domain_name, std::string(text::unquote(st.arg(0))));
    words_not_read(p, st, 1);
    return nullptr;
}

/* "no ip domain name|domain-name [NAME]", a firewall's "no domain-name [NAME]": the device has no
 * domain any more (a VRF's has no place in the model). */
const char *top_no_domain(IosParser &p, const Stmt &st) {
    if (iequals(st.arg(0), "vrf")) return "domain name of a VRF not read: the model has no place for it";
    if (p.cfg().domain_name.empty()) return report_unread(p, st, 4, "removes nothing: the device has no domain name");
    store(p.cfg().domain_name, std::string());
    return nullptr;
}

/* "version V"; NX-OS writes its BIOS's release beside the software's ("version 9.3(8)
 * Bios:version 05.45"): a fact of the hardware the device reports, which configures nothing. */
const char *top_version(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing version";
    store(p.cfg().os_version, std::string(st.arg(0)));
    std::size_t rest = 1;
    if (iequals(st.arg(1), "Bios:version")) rest = st.nargs() > 2 ? 3 : 2;
    words_not_read(p, st, rest);
    return nullptr;
}

/* "ASA Version 9.8(4) [<context>]", "PIX Version 6.3(5)", "FWSM Version 4.1(5) [<context>]". */
const char *top_firewall_version(IosParser &p, const Stmt &st) {
    p.firewall = true;
    if (iequals(st.words[0], "FWSM")) p.cfg().pix.module = true;
    for (std::size_t i = 1; i < st.nargs(); ++i) {
        if (!iequals(st.arg(i), "<context>")) {
            words_not_read(p, st, i);
            break;
        }
        p.cfg().pix.context_file = true;
    }
    store(p.cfg().os_version, std::string(st.arg(0)));
    return nullptr;
}

/* A statement the model has no place for: reported with its line; what is indented under it is
 * reported with it. */
const char *not_modelled(IosParser &p, const Stmt &st) {
    /* The "no" form of a statement a reader takes removes what the model has a place for: it is
     * a setting not read, not one without a place. */
    const bool held =
        st.words.size() > 1 && iequals(st.words[0], "no") && p.form_read(std::span<const std::string_view>(st.words).subspan(1));
    /* Named by its form ("no ip icmp redirect", not the row's "no ip"): statements of many forms
     * share the rows of this handler and must not be counted as one. */
    add_issue(p.cfg(), form_words(Words(st.words), 3), held ? text::kNotReadYet : text::kNotModelled, st.line.number);
    p.push(Ctx::unread, st.line.indent);
    return nullptr;
}

/* NX-OS "feature pim": PIM runs, so the device routes multicast (the NX-OS form of "ip
 * multicast-routing"); the other features ("feature ospf", "feature interface-vlan" ...) have no
 * place in the model. */
const char *top_feature(IosParser &p, const Stmt &st) {
    if (!iequals(st.arg(0), "pim") || st.nargs() != 1) return not_modelled(p, st);
    store(p.cfg().multicast.routing, true);
    return nullptr;
}

/* ASA "zone NAME" and an interface's "zone-member NAME": a traffic zone, which the model has a
 * place for (an interface's security zone) that no reader fills. A router's zone-based firewall
 * ("zone security NAME", "zone-member security NAME") has no place in the model. */
const char *firewall_zone(IosParser &p, const Stmt &st) {
    if (p.firewall && !iequals(st.arg(0), "security")) return report_unread(p, st, 3, text::kNotReadYet);
    return not_modelled(p, st);
}

/* "arp ...": a firewall's ("arp timeout", "arp IF A MAC") is kept for the firewall reader; a
 * router's static ARP entries and timers have no place in the model. */
const char *top_arp(IosParser &p, const Stmt &st) {
    if (p.firewall) return top_pix(p, st);
    return not_modelled(p, st);
}

/* "boot-start-marker", "boot-end-marker": marks the device writes around its boot statements. */
const char *top_marker(IosParser &, const Stmt &st) {
    ledger::nothing(st.line.number, CarriesNothing::config_header);
    return nullptr;
}

/* "ip routing" and "no ip routing": whether a switch routes, which settles the device's kind. */
const char *top_ip_routing(IosParser &p, const Stmt &st) {
    store(p.ip_routing, true);
    words_not_read(p, st, 0);
    return nullptr;
}

const char *top_no_ip_routing(IosParser &p, const Stmt &st) {
    store(p.no_ip_routing, true);
    words_not_read(p, st, 0);
    return nullptr;
}

/* What a multicast or MPLS reader did not read of a statement, reported with its line: the
 * statement named by its words (never beyond a secret's keyword) with the reason, and of a
 * statement read in part the words not read. What is indented under a statement not read is not
 * read either. */
const char *verdict_report(IosParser &p, const Stmt &st, const Verdict &v) {
    if (v.read()) return nullptr;
    const std::span<const std::string_view> words(st.words);
    add_issue(p.cfg(), verdict_statement(words), verdict_reason(v, words), st.line.number);
    if (!v.partly()) p.push(Ctx::unread, st.line.indent);
    return nullptr;
}

/* "ip multicast-routing", "ip mroute", "ip multicast ...", "ip pim ...", "ip msdp ...",
 * "ip dvmrp ...", "ip igmp ...", "ip mfib ...", "ip sdr ...": read by the multicast readers. */
const char *top_multicast(IosParser &p, const Stmt &st) {
    return verdict_report(p, st, mc_ios_global(p.cfg().multicast, std::span<const std::string_view>(st.words)));
}

/* "vlan 10", "vlan 10,20-30": the VLANs; a single VLAN opens a block for its name. */
/* "mpls ...": label protocol, LDP router id, TE tunnels; read by the MPLS readers. */
const char *top_mpls(IosParser &p, const Stmt &st) {
    const Verdict v = mpls_ios_global(p.cfg().mpls, std::span<const std::string_view>(st.words));
    verdict_report(p, st, v);
    if (!v.read() && !v.partly()) return nullptr;
    /* The IOS-XR "mpls ldp" and "mpls traffic-eng" blocks and the IOS "mpls ldp label" and "ds-te
     * te-classes" blocks: their lines are read; what stands under another statement is not. */
    if (st.words.size() == 2 && iequals(st.words[1], "ldp")) {
        p.cfg().mpls.block_path.clear();
        p.cfg().mpls.ldp_label_block = false;
        p.push(Ctx::mpls_ldp, st.line.indent);
    } else if (st.words.size() == 3 && iequals(st.words[1], "ldp") && iequals(st.words[2], "label")) {
        /* IOS: "mpls ldp label" with its "allocate" lines under it */
        p.cfg().mpls.ldp_label_block = true;
        p.push(Ctx::mpls_ldp, st.line.indent);
    } else if (st.words.size() == 2 && iequals(st.words[1], "traffic-eng")) {
        /* IOS-XR: traffic engineering is on, its settings follow in the block */
        p.cfg().mpls.te = true;
        p.cfg().mpls.block_path.clear();
        p.push(Ctx::mpls_te, st.line.indent);
    } else if (st.words.size() == 4 && iequals(st.words[1], "traffic-eng") && iequals(st.words[2], "ds-te") &&
               iequals(st.words[3], "te-classes")) {
        p.cfg().mpls.block_path.assign(1, {st.line.indent, "ds-te te-classes"});
        p.push(Ctx::mpls_te, st.line.indent);
    } else {
        p.push(Ctx::unread, st.line.indent);
    }
    return nullptr;
}

/* "no mpls ldp advertise-labels ...", "no mpls ip propagate-ttl": read by the MPLS readers. */
const char *top_no_mpls(IosParser &p, const Stmt &st) {
    return verdict_report(p, st, mpls_ios_no_global(p.cfg().mpls, std::span<const std::string_view>(st.words)));
}

const char *mpls_ldp_child(IosParser &p, const Stmt &st) {
    if (p.cfg().mpls.ldp_label_block)
        return verdict_report(p, st, mpls_ios_ldp_label_line(p.cfg().mpls, std::span<const std::string_view>(st.words)));
    p.cfg().ios_xr = true; /* only IOS-XR writes LDP settings as a block */
    return verdict_report(p, st, mpls_ios_ldp_block(p.cfg().mpls, std::span<const std::string_view>(st.words), st.line.indent));
}

/* A line of an IOS-XR "mpls traffic-eng" block or an IOS "ds-te te-classes" block. */
const char *mpls_te_child(IosParser &p, const Stmt &st) {
    MplsConfig &mpls = p.cfg().mpls;
    /* The IOS te-classes block opens its sub-block at the header's own indentation. */
    const bool ios_classes = !mpls.block_path.empty() && mpls.block_path.front().first == p.frame().indent;
    if (!ios_classes) p.cfg().ios_xr = true; /* only IOS-XR writes traffic-engineering settings as a block */
    return verdict_report(p, st, mpls_ios_te_block(mpls, std::span<const std::string_view>(st.words), st.line.indent));
}

/* ---- IOS-XR multicast ------------------------------------------------------------------------- */

/* IOS-XR "multicast-routing", "router pim", "router igmp", "router msdp": their blocks follow, each
 * line read by the multicast readers with the headers of the blocks around it. IOS-XR "router
 * mld" (IPv6 multicast) has no place in the model: reported with its block. */
const char *top_xr_multicast(IosParser &p, const Stmt &st) {
    const std::size_t header = iequals(st.words[0], "router") ? 2u : 1u;
    /* "router pim vrf V", "multicast-routing vrf V": a VRF's block, written on the header's line */
    if (st.words.size() == header + 2 && iequals(st.words[header], "vrf")) {
        p.cfg().ios_xr = true;
        return verdict_report(p, st, Verdict("VRF multicast not read"));
    }
    if (st.words.size() != header) return "unexpected words after the block header";
    p.cfg().ios_xr = true;
    const Verdict v = mc_xr_header(p.cfg().multicast, std::span<const std::string_view>(st.words));
    if (!v.read()) return verdict_report(p, st, v);
    p.push(Ctx::xr_multicast, st.line.indent);
    p.frame().block = st.line.body;
    return nullptr;
}

/* A line of an IOS-XR multicast block; any line may head a block of its own. */
const char *xr_multicast_line(IosParser &p, const Stmt &st) {
    const std::vector<std::string_view> headers = p.block_headers(Ctx::xr_multicast);
    const Verdict v = mc_xr_line(p.cfg().multicast, headers, std::span<const std::string_view>(st.words));
    verdict_report(p, st, v);
    if (!v.read() && !v.partly()) return nullptr;
    p.push(Ctx::xr_multicast, st.line.indent);
    p.frame().block = st.line.body;
    return nullptr;
}

constexpr Row kXrMulticastRows[] = {
    {"*", xr_multicast_line},
};

/* ---- IOS-XR "router vrrp" ------------------------------------------------------------------- */

/* "router vrrp": the VRRP groups of the interfaces follow in the block, each statement read as
 * the IOS "vrrp N ..." statement that says the same. */
const char *top_router_vrrp(IosParser &p, const Stmt &st) { return xr_group_router(p, st, Ctx::xr_vrrp); }

/* "interface X" of "router vrrp", and its "address-family ipv4". */
const char *xr_vrrp_interface(IosParser &p, const Stmt &st) { return xr_group_interface(p, st, Ctx::xr_vrrp_intf); }
const char *xr_vrrp_family(IosParser &p, const Stmt &st) { return xr_group_family(p, st, Ctx::xr_vrrp_intf); }

/* "vrrp N [version V]" opening a group block (of an IOS-XR address family, or of an NX-OS
 * interface). */
const char *vrrp_group_open(IosParser &p, const Stmt &st, bool nxos) {
    int32_t group = -1;
    bool read = false;
    xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) {
        read = protocol_vrrp_group_open(out, std::span<const std::string_view>(st.words), nxos, st.line.number, group);
    });
    if (!read) return "bad VRRP group";
    const std::size_t idx = p.frame().index;
    p.push(Ctx::vrrp_group, st.line.indent, idx);
    p.frame().group = group;
    return nullptr;
}

/* A line of a VRRP interface of "router vrrp": a group block in the address family; "delay
 * [minimum D] [reload R]" of the interface's groups; the rest has no place in the model. */
const char *xr_vrrp_line(IosParser &p, const Stmt &st) {
    if (p.frame().address_family && iequals(st.words[0], "vrrp")) return vrrp_group_open(p, st, false);
    if (!p.frame().address_family && iequals(st.words[0], "delay")) {
        xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) {
            protocol_ios_interface(out, "vrrp", text::join(std::span<const std::string_view>(st.words), 0), st.line.number);
        });
        return nullptr;
    }
    return report_unread(p, st, 3, "VRRP setting not read: the model has no place for it");
}

/* A statement of a VRRP group block. */
const char *vrrp_group_line(IosParser &p, const Stmt &st) {
    xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) {
        protocol_vrrp_group_block(out, p.frame().group, std::span<const std::string_view>(st.words), st.line.number);
    });
    return nullptr;
}

constexpr Row kXrVrrpRows[] = {
    {"interface", xr_vrrp_interface},
    {"*", xr_hsrp_other},
};

constexpr Row kXrVrrpIntfRows[] = {
    {"address-family", xr_vrrp_family},
    {"*", xr_vrrp_line},
};

constexpr Row kVrrpGroupRows[] = {
    {"*", vrrp_group_line},
};

/* "redundancy": the block's "mode sso|rpr|rpr-plus" and "high-availability" (with its
 * "config-sync" and "single-router-mode") are read; the rest ("main-cpu", "keepalive-enable" ...)
 * is reported and skipped with its sub-blocks. */
const char *top_redundancy(IosParser &p, const Stmt &st) {
    /* "redundancy inter-device", "redundancy force-switchover" and the like */
    if (st.words.size() != 1) return "redundancy setting not read: the model has no place for it";
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    p.push(Ctx::redundancy, st.line.indent);
    return nullptr;
}

const char *redundancy_mode(IosParser &p, const Stmt &st) {
    const std::string_view mode = st.arg(0);
    int32_t code = -1;
    if (iequals(mode, "sso")) code = 7;
    else if (iequals(mode, "rpr")) code = 8;
    else if (iequals(mode, "rpr-plus")) code = 9;
    else return "unknown redundancy mode";
    store(p.cfg().redundancy_mode, code);
    p.cfg().redundancy_line = st.line.number;
    words_not_read(p, st, 1);
    return nullptr;
}

const char *redundancy_high_availability(IosParser &p, const Stmt &st) {
    store(p.cfg().high_availability, true);
    words_not_read(p, st, 0);
    p.push(Ctx::redundancy_ha, st.line.indent);
    return nullptr;
}

/* "config-sync" under "high-availability": the two routing modules share one configuration
 * (Hybrid-DRM with configuration synchronisation, mode 2), unless the pair runs in single-router
 * mode (mode 5), which "single-router-mode" gives wherever it stands. */
const char *redundancy_config_sync(IosParser &p, const Stmt &st) {
    words_not_read(p, st, 0);
    /* single-router mode stands, whichever line comes first: the line's value is that mode's part */
    if (p.cfg().redundancy_mode == 5) {
        ledger::stored();
        return nullptr;
    }
    store(p.cfg().redundancy_mode, 2);
    p.cfg().redundancy_line = st.line.number;
    return nullptr;
}

const char *redundancy_single_router(IosParser &p, const Stmt &st) {
    store(p.cfg().redundancy_mode, 5);
    p.cfg().redundancy_line = st.line.number;
    words_not_read(p, st, 0);
    return nullptr;
}

/* The other settings of the redundancy block ("main-cpu", "keepalive-enable" ...) have no place
 * in the model. */
const char *redundancy_other(IosParser &p, const Stmt &st) {
    return report_unread(p, st, 2, "redundancy setting not read: the model has no place for it");
}

/* IOS-XR "rsvp": the device's RSVP settings follow in the block. */
const char *top_rsvp_block(IosParser &p, const Stmt &st) {
    if (st.words.size() != 1) return "unexpected words after rsvp";
    store(p.cfg().mpls.rsvp_configured, true);
    p.cfg().mpls.block_path.clear();
    p.push(Ctx::rsvp, st.line.indent);
    return nullptr;
}

const char *rsvp_child(IosParser &p, const Stmt &st) {
    p.cfg().ios_xr = true;
    return verdict_report(p, st, mpls_ios_rsvp_block(p.cfg().mpls, std::span<const std::string_view>(st.words), st.line.indent));
}

/* "ip rsvp signalling ...", "ip rsvp authentication ...": device-wide RSVP settings. */
const char *top_rsvp(IosParser &p, const Stmt &st) {
    return verdict_report(p, st, mpls_ios_rsvp_global(p.cfg().mpls, std::span<const std::string_view>(st.words)));
}

/* "ip explicit-path name N" (IOS-XR "explicit-path name N"): the hops follow in the block. */
const char *top_explicit_path(IosParser &p, const Stmt &st) {
    const Verdict v = mpls_ios_explicit_path(p.cfg().mpls, std::span<const std::string_view>(st.words));
    verdict_report(p, st, v);
    if (v.read() || v.partly()) p.push(Ctx::explicit_path, st.line.indent);
    return nullptr;
}

const char *explicit_path_hop(IosParser &p, const Stmt &st) {
    return verdict_report(p, st, mpls_ios_path_line(p.cfg().mpls, std::span<const std::string_view>(st.words)));
}

/* "vlan LIST" (with the VLAN's settings under it); the global VLAN statements that name no VLAN
 * to make ("vlan configuration LIST" and its settings, "vlan access-map", "vlan filter",
 * "vlan internal allocation policy", "vlan dot1q tag native", "vlan group") have no place. */
const char *top_vlan(IosParser &p, const Stmt &st) {
    std::string_view list = st.arg(0);
    if (list.empty()) return "missing VLAN";
    static constexpr std::string_view kNoVlan[] = {"configuration", "access-map", "filter", "internal", "dot1q", "group"};
    for (std::string_view k : kNoVlan)
        if (iequals(list, k)) return unread_block(p, st, text::kNotModelled, "in a VLAN statement the model has no place for");
    std::size_t first_new = p.cfg().vlans.size();
    std::vector<std::pair<int32_t, int32_t>> spans;
    const bool good = text::parse_vlan_list(list, spans);
    for (const auto &[lo, hi] : spans) /* the VLANs before a fault are kept */
        for (int32_t v = lo; v <= hi && p.cfg().vlans.size() < 4096; ++v)
            p.cfg().vlans.push_back(Vlan{std::string(), v, std::string(), st.line.number});
    if (p.cfg().vlans.size() > first_new) ledger::stored();
    if (!good) return "bad VLAN";
    words_not_read(p, st, 1);
    if (p.cfg().vlans.size() == first_new + 1) {
        p.push(Ctx::vlan, st.line.indent, first_new);
    } else {
        p.push(Ctx::unread, st.line.indent);
        p.frame().unread_reason = "setting of a list of VLANs not read: the model has no place for it";
    }
    return nullptr;
}

/* "banner motd ^C ... ^C": the text between two delimiters, which may span lines. */
const char *top_banner(IosParser &p, const Stmt &st) {
    ledger::nothing(st.line.number, CarriesNothing::banner);
    const std::string_view delim = text_delimiter(st.arg(1));
    if (delim.empty()) return nullptr;
    std::string_view after = st.rest(1).substr(delim.size());
    if (after.find(delim) != std::string_view::npos) return nullptr;
    if (!p.skip_until(delim, false, after, CarriesNothing::banner)) return "banner without end";
    return nullptr;
}

/* "no banner motd|login|exec ...": removes a banner, which carries nothing for the model either. */
const char *top_no_banner(IosParser &, const Stmt &st) {
    ledger::nothing(st.line.number, CarriesNothing::banner);
    return nullptr;
}

/* "aaa authentication banner|fail-message DELIM TEXT DELIM": the text between the delimiters
 * (which may span lines) kept with the management statements as the statement's keywords and
 * the text, its lines joined by newlines. A text without delimiter runs to the end of its line. */
const char *top_aaa_text(IosParser &p, const Stmt &st) {
    const std::string_view rest = st.rest(0);
    if (rest.empty()) return "missing text";
    const std::string_view delim = text_delimiter(rest);
    std::string text;
    if (delim.empty()) {
        text.assign(rest);
    } else if (const std::string_view after = rest.substr(delim.size()); after.find(delim) != std::string_view::npos) {
        text.assign(after.substr(0, after.find(delim)));
    } else {
        text.assign(after);
        if (!p.skip_until(delim, false, after, CarriesNothing::banner, &text)) return "text without end";
    }
    const std::string keywords = text::join(std::span<const std::string_view>(st.words.data(), st.first_arg), 0);
    keep(p.cfg().mgmt_lines, keywords + " " + text, std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "macro name X": lines up to a line "@". */
const char *top_macro(IosParser &p, const Stmt &st) {
    ledger::nothing(st.line.number, CarriesNothing::macro);
    if (!p.skip_until("@", true, {}, CarriesNothing::macro)) return "macro without end";
    return nullptr;
}

/* ---- interface statements ------------------------------------------------------------------ */

const char *intf_description(IosParser &p, const Stmt &st) {
    /* A description is kept as written, quotes included; a bare pair of quotes is no text. */
    const std::string_view text = st.rest(0);
    store(p.intf().description, std::string(text == "\"\"" ? std::string_view() : text));
    return nullptr;
}

/* An address the interface learns: "dhcp", "negotiated", and a firewall's "pppoe". */
bool learned_address(const IosParser &p, std::string_view word) {
    return iequals(word, "dhcp") || iequals(word, "negotiated") || (p.firewall && iequals(word, "pppoe"));
}

const char *intf_ip_address(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    if (learned_address(p, st.arg(0))) {
        store(intf.dhcp_address, true);
        /* "ip address dhcp client-id IF", "ip address negotiated previous", "ip address pppoe
         * setroute": no place in the model */
        words_not_read(p, st, 1);
        return nullptr;
    }
    /* "ip address virtual A[/L] [secondary]": the gateway address the switches of a pair (or of
     * a fabric) answer for together, beside or in place of the interface's own, which the
     * model's interface addresses do not hold */
    if (iequals(st.arg(0), "virtual")) {
        add_issue(p.cfg(), "ip address virtual",
                  "a virtual address shared by several switches not read: the model has no place for it", st.line.number);
        return nullptr;
    }
    Address a;
    std::size_t used = 0;
    if (const char *err = parse_addr_mask(st, 0, a, used)) return err;
    /* An address with its prefix length on an "EthernetS/P" port is how NX-OS writes it; IOS
     * writes a mask. */
    if (st.arg(0).find('/') != std::string_view::npos && text::istarts_with(intf.name, "Ethernet") &&
        intf.name.find('/') != std::string::npos)
        p.cfg().nx_os = true;
    bool secondary = iequals(st.arg(used), "secondary");
    /* "ip address A M standby B": B is the failover peer's address, which no record holds. */
    const bool standby = p.firewall && iequals(st.arg(used), "standby");
    if (standby) add_issue(p.cfg(), "ip address standby", "standby address not read", st.line.number);
    if (secondary && intf.has_address) {
        store_back(intf.secondary, a);
    } else {
        intf.primary = a;
        intf.address_line = st.line.number;
        store(intf.has_address, true);
    }
    const std::size_t alt = alt_at(st);
    if (alt == std::string_view::npos) {
        words_not_read(p, st, used + (secondary ? 1 : standby ? 2 : 0));
        return nullptr;
    }
    std::size_t first = 0;
    if (!alt_half(st, alt, 2, first)) return "the second routing module's address not read";
    const Stmt second{st.line, st.words, first};
    Address b;
    if (parse_addr_mask(second, 0, b, used) != nullptr) return "the second routing module's address not read";
    if (iequals(second.arg(used), "secondary") && !intf.alt_addresses.empty()) {
        intf.alt_addresses.push_back(b);
    } else if (intf.alt_addresses.empty()) {
        intf.alt_addresses.push_back(b);
    } else {
        intf.alt_addresses.front() = b;
    }
    return nullptr;
}

/* "ipv4 address ...": the IOS-XR form, which also tells an IOS-XR file. */
const char *intf_ipv4_address(IosParser &p, const Stmt &st) {
    p.cfg().ios_xr = true;
    return intf_ip_address(p, st);
}

const char *intf_no_ip_address(IosParser &p, const Stmt &st);

/* IOS-XR "no ipv4 address": the interface has no address, as the IOS "no ip address" says. */
const char *intf_no_ipv4_address(IosParser &p, const Stmt &st) {
    p.cfg().ios_xr = true;
    return intf_no_ip_address(p, st);
}

/* "no ip address" clears the addresses, as "no ip address A M" of the primary does; "no ip
 * address A M secondary" removes that secondary only, and a bare "no ip address secondary" (a
 * listing of every default line) removes nothing. */
const char *intf_no_ip_address(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    if (learned_address(p, st.arg(0))) {
        store(intf.dhcp_address, false);
        words_not_read(p, st, 1);
        return nullptr;
    }
    /* "no ip address secondary" alone, as a listing of every default line writes it after the
     * addresses: the interface has the secondary addresses its block gave, no other */
    if (iequals(st.arg(0), "secondary") && st.nargs() == 1) {
        ledger::stored();
        return nullptr;
    }
    if (st.nargs() > 0) {
        Address a;
        std::size_t used = 0;
        if (const char *err = parse_addr_mask(st, 0, a, used)) return err;
        const bool primary = intf.has_address && intf.primary.value == a.value && intf.primary.mask == a.mask;
        const bool secondary = iequals(st.arg(used), "secondary");
        words_not_read(p, st, used + (secondary ? 1 : 0));
        if (!primary || secondary) {
            std::erase_if(intf.secondary, [&](const Address &s) { return s.value == a.value && s.mask == a.mask; });
            ledger::stored();
            return nullptr;
        }
    }
    intf.primary = Address{};
    intf.secondary.clear();
    store(intf.has_address, false);
    return nullptr;
}

const char *intf_unnumbered(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing interface";
    store(p.intf().unnumbered, intf_name_arg(st, 0));
    words_not_read(p, st, intf_name_words(st, 0));
    return nullptr;
}

const char *intf_shutdown(IosParser &p, const Stmt &st) {
    p.intf().status_line = st.line.number;
    store(p.intf().shutdown, true);
    words_not_read(p, st, 0);
    return nullptr;
}

const char *intf_no_shutdown(IosParser &p, const Stmt &st) {
    p.intf().status_line = st.line.number;
    store(p.intf().shutdown, false);
    words_not_read(p, st, 0);
    return nullptr;
}

const char *intf_bandwidth(IosParser &p, const Stmt &st) {
    /* "bandwidth 1544" in kbit/s. The model holds the rate in kbit/s as a 32-bit number. */
    int64_t kbps = 0;
    if (st.arg(0).empty()) return "missing bandwidth";
    if (!text::parse_int(st.arg(0), 1, INT32_MAX, kbps)) {
        if (text::parse_int(st.arg(0), INT32_MAX + 1LL, INT64_MAX, kbps)) return "bandwidth above 2147483647 kbit/s not read";
        if (st.arg(0)[0] >= '0' && st.arg(0)[0] <= '9') return "bad bandwidth";
        /* "bandwidth inherit", "bandwidth receive N", "bandwidth qos-reference N" */
        return text::kNotModelled;
    }
    store(p.intf().bandwidth_bps, static_cast<double>(kbps) * 1000.0);
    words_not_read(p, st, 1);
    return nullptr;
}

/* "delay N": the interface's delay in tens of microseconds, kept as configured. */
const char *intf_delay(IosParser &p, const Stmt &st) {
    int64_t delay = 0;
    if (!text::parse_int(st.arg(0), 1, 16777215, delay)) return "bad delay";
    store(p.intf().delay, static_cast<double>(delay));
    words_not_read(p, st, 1);
    return nullptr;
}

/* "ip vrf sitemap NAME": the route map that sets the interface's site of origin. */
const char *intf_vrf_sitemap(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing site map name";
    /* The model keeps a site map on physical and loopback interfaces only. */
    if (p.intf().kind != IntfKind::physical && p.intf().kind != IntfKind::loopback)
        return "site map on an interface of this kind not modelled";
    store(p.intf().vrf_sitemap, std::string(st.arg(0)));
    words_not_read(p, st, 1);
    return nullptr;
}

/* A firewall interface's "no nameif" and "no security-level": the interface has none, whatever
 * an earlier line of its block said. */
const char *intf_no_firewall_setting(IosParser &p, const Stmt &st) {
    const std::string_view key = st.words[1];
    /* an earlier line of the block was read, and this one takes its value back */
    std::erase_if(p.intf().settings, [&](const Setting &s) {
        if (!iequals(s.key, key)) return false;
        ledger::read(s.line);
        return true;
    });
    ledger::stored();
    words_not_read(p, st, 0);
    return nullptr;
}

/* "mtu N" and "ip mtu N": the interface's MTU field that the row names. */
template <int32_t Interface::*Field>
const char *intf_mtu(IosParser &p, const Stmt &st) {
    /* A firewall's top-level "mtu NAMEIF N" names its interface: the firewall reader takes it. */
    if (p.firewall && st.nargs() == 2 && !st.arg(0).empty() && !(st.arg(0)[0] >= '0' && st.arg(0)[0] <= '9')) {
        keep(p.cfg().pix_lines, std::string(st.line.body), std::string(), st.line.number, 0);
        return nullptr;
    }
    if (!text::parse_mtu(st.arg(0), p.intf().*Field)) return "bad MTU";
    ledger::stored();
    words_not_read(p, st, 1);
    return nullptr;
}

const char *intf_encapsulation(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    std::string_view enc = st.arg(0);
    if (enc.empty()) return "missing encapsulation";
    if (iequals(enc, "dot1q") || iequals(enc, "isl")) {
        int64_t vlan = 0;
        if (!text::parse_int(st.arg(1), 1, 4094, vlan)) return "bad VLAN";
        intf.vlan_id = static_cast<int32_t>(vlan);
        intf.native_vlan = iequals(st.arg(2), "native");
        store(intf.encapsulation, std::string(iequals(enc, "dot1q") ? "dot1Q" : "isl"));
        /* "second-dot1q N" (an inner tag) and the like have no place in the model */
        words_not_read(p, st, intf.native_vlan ? 3 : 2);
        return nullptr;
    }
    /* "frame-relay [ietf]" in any abbreviation ("encap fr"); the parse end makes the interface
     * and its subinterfaces frame-relay ports. The encapsulation is kept as written after its
     * first word ("frame-relay ietf", "ppp", "atm-dxi"). */
    if (text::kw(enc, "frame-relay", 2)) enc = "frame-relay";
    std::string written(enc);
    if (const std::string_view options = st.rest(1); !options.empty()) written.append(" ").append(options);
    store(intf.encapsulation, std::move(written));
    return nullptr;
}

/* "speed 100" in Mbit/s; "speed auto" leaves the interface at the nominal speed of its kind
 * (what auto-negotiation reaches), which the builder takes from its name; EOS-style "speed
 * forced 10000full" forces a rate and a duplex mode (the duplex read with the switch port's). */
const char *intf_speed(IosParser &p, const Stmt &st) {
    double bps = 0.0;
    std::string_view rate = st.arg(0);
    if (rate.empty()) return "missing speed";
    if (iequals(rate, "auto") && st.nargs() == 1) {
        store(p.intf().speed_bps, 0.0);
        return nullptr;
    }
    const bool forced = iequals(rate, "forced") && st.nargs() == 2;
    std::string_view duplex;
    if (forced) {
        rate = st.arg(1);
        for (std::string_view d : {"full", "half"})
            if (rate.size() > d.size() && text::iequals(rate.substr(rate.size() - d.size()), d)) {
                duplex = d;
                rate.remove_suffix(d.size());
            }
    }
    if (!rate.empty() && rate[0] >= '0' && rate[0] <= '9' && text::parse_rate(rate, 1e6, bps) && bps > 0.0) {
        store(p.intf().speed_bps, bps);
        if (!duplex.empty()) p.intf().settings.push_back(Setting{"duplex", std::string(duplex), st.line.number});
        words_not_read(p, st, forced ? 2 : 1);
        return nullptr;
    }
    if (rate.empty() || (rate[0] >= '0' && rate[0] <= '9')) return "bad speed";
    /* "speed nonegotiate", "speed auto 100 1000" (the rates it may negotiate) */
    return text::kNotModelled;
}

const char *intf_vrf(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing VRF name";
    store(p.intf().vrf, std::string(st.arg(0)));
    words_not_read(p, st, 1);
    return nullptr;
}

/* "vlan N" of a firewall subinterface: its 802.1Q tag. */
const char *intf_vlan(IosParser &p, const Stmt &st) {
    int64_t vlan = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, vlan)) return "bad VLAN";
    Interface &intf = p.intf();
    store(intf.vlan_id, static_cast<int32_t>(vlan));
    if (intf.encapsulation.empty()) intf.encapsulation = "dot1Q";
    words_not_read(p, st, 1);
    return nullptr;
}

/* Protocol, filter and service statements, kept whole for the writers that learn them. */
template <std::size_t KeyWords>
const char *intf_generic(IosParser &p, const Stmt &st) {
    p.intf().settings.push_back(make_setting(st, KeyWords));
    ledger::kept(st.line.number);
    return nullptr;
}

/* Routing-protocol, redundancy and IP-service statements: read into the interface's protocol
 * entries (the reader stores what it reads and keeps an issue for the rest, which the builder
 * posts), and kept in generic form too. The generic copy of a statement the protocol reader took
 * carries no line: its line is the protocol entries' to account for. A statement none of the
 * reader's forms takes waits for the readers of the interface's other settings. */
template <std::size_t KeyWords>
const char *intf_protocol(IosParser &p, const Stmt &st) {
    Setting s = make_setting(st, KeyWords);
    if (protocol_ios_interface(p.intf().protocol, s.key, s.args, s.line)) s.line = 0;
    else ledger::kept(st.line.number);
    p.intf().settings.push_back(std::move(s));
    return nullptr;
}

/* NX-OS "hsrp N [ipv4]": the group's block follows ("ip A", "priority P", "preempt ...", "timers
 * H D", "authentication ...", "track N decrement D"), read as the IOS "standby N ..." statements;
 * an IPv6 group has no place in the model. "hsrp version|bfd|delay|use-bia|mac-refresh ..." are
 * the interface's own. */
const char *intf_hsrp(IosParser &p, const Stmt &st) {
    int32_t group = -1;
    if (!text::parse_int32(st.arg(0), 0, 4095, group)) return intf_protocol<1>(p, st);
    if (iequals(st.arg(1), "ipv6")) return "IPv6 HSRP group not read: the model has no place for it";
    if (!st.arg(1).empty() && !iequals(st.arg(1), "ipv4")) return "unexpected words after the HSRP group";
    const std::vector<std::string_view> words{st.words[0], st.words[1]};
    protocol_xr_hsrp_group(p.intf().protocol, std::span<const std::string_view>(words), st.line.number, group);
    const std::size_t idx = p.frame().index;
    p.push(Ctx::xr_hsrp_group, st.line.indent, idx);
    p.frame().group = group;
    return nullptr;
}

/* NX-OS "vrrp N": the group's block follows ("address A", "priority P", "no shutdown" ...); the
 * IOS one-line forms ("vrrp N ip A", "vrrp delay ...") are the interface's own. */
const char *vrrp_group_open(IosParser &p, const Stmt &st, bool nxos);
const char *intf_vrrp(IosParser &p, const Stmt &st) {
    int32_t group = -1;
    if (st.nargs() != 1 || !text::parse_int32(st.arg(0), 1, 255, group)) return intf_protocol<1>(p, st);
    return vrrp_group_open(p, st, true);
}

/* Interface multicast statements: kept in generic form too, like the other protocol statements. */
const char *intf_multicast(IosParser &p, const Stmt &st) {
    const Verdict v = mc_ios_interface(p.cfg().multicast, p.intf().name, std::span<const std::string_view>(st.words));
    if (v.read() || v.partly()) p.intf().settings.push_back(make_setting(st, 2));
    return verdict_report(p, st, v);
}

/* Interface MPLS, RSVP and TE tunnel statements: read by the MPLS readers and kept in generic
 * form too (KeyWords words of key), as before. */
template <std::size_t KeyWords>
const char *intf_mpls(IosParser &p, const Stmt &st) {
    const Verdict v = mpls_ios_interface(p.cfg().mpls, p.intf().name, std::span<const std::string_view>(st.words));
    /* A statement the MPLS reader leaves (the tunnel statements of other tunnels) is the tunnel
     * reader's, which reads the generic form. */
    if (v.reason == text::kNotTaken || v.read() || v.partly()) p.intf().settings.push_back(make_setting(st, KeyWords));
    return v.reason == text::kNotTaken ? nullptr : verdict_report(p, st, v);
}

/* The lines of an IOS-XR "interface tunnel-te N": its LSP's settings, kept in generic form too.
 * On any other interface they are kept in generic form only. */
const char *intf_xr_tunnel_te(IosParser &p, const Stmt &st) {
    const Verdict v = mpls_xr_tunnel_te(p.cfg().mpls, p.intf().name, std::span<const std::string_view>(st.words));
    if (v.reason == text::kNotTaken || v.read() || v.partly()) p.intf().settings.push_back(make_setting(st, 1));
    return v.reason == text::kNotTaken ? nullptr : verdict_report(p, st, v);
}

/* True for a VLAN list "10,20-30" whose numbers lie in 1..4094. */
bool vlan_list_ok(std::string_view list) {
    std::vector<std::pair<int32_t, int32_t>> spans;
    return text::parse_vlan_list(list, spans);
}

/* "switchport ...": the interface is a switch port; the VLAN numbers of "access vlan", "voice
 * vlan", "trunk native vlan" and "trunk allowed vlan" are checked here so that a bad one is
 * reported with its line. */
const char *intf_switchport(IosParser &p, const Stmt &st) {
    p.intf().switchport = true;
    p.intf().settings.push_back(make_setting(st, 1));
    ledger::kept(st.line.number); /* the switch-port reader takes its values */
    const std::string_view a0 = st.arg(0), a1 = st.arg(1), a2 = st.arg(2);
    int64_t n = 0;
    if ((iequals(a0, "access") || iequals(a0, "voice")) && iequals(a1, "vlan")) {
        if (!text::parse_int(a2, 1, 4094, n) && !iequals(a2, "dot1p") && !iequals(a2, "untagged") && !iequals(a2, "none"))
            return "bad VLAN";
    } else if (iequals(a0, "trunk") && iequals(a1, "native") && iequals(a2, "vlan")) {
        if (!text::parse_int(st.arg(3), 1, 4094, n)) return "bad VLAN";
    } else if (iequals(a0, "trunk") && iequals(a1, "allowed") && iequals(a2, "vlan")) {
        std::string_view op = st.arg(3);
        if (iequals(op, "add") || iequals(op, "remove") || iequals(op, "except")) op = st.arg(4);
        else if (iequals(op, "all") || iequals(op, "none")) return nullptr;
        if (!vlan_list_ok(op)) return "bad VLAN";
    } else if (!a0.empty() && !iequals(a0, "mode") && !(iequals(a0, "trunk") && iequals(a1, "allowed"))) {
        /* "switchport trunk encapsulation", "switchport nonegotiate", "switchport port-security"
         * and the like: the port model has no place for them (the port is a switch port all
         * the same) */
        return text::kNotModelled;
    }
    return nullptr;
}

/* "spanning-tree ..." on an interface: a switch port (a switch whose ports carry no
 * "switchport" line of their own, only their spanning-tree settings); kept whole too. A routed
 * port ("no switchport", or an address) stays routed. */
const char *intf_spanning_tree(IosParser &p, const Stmt &st) {
    p.intf().spanning_tree = true;
    p.intf().settings.push_back(make_setting(st, 1));
    return nullptr;
}

/* "no spanning-tree bpduguard|bpdufilter|portfast ...": a spanning-tree feature of the port turned
 * off, which the model has no place for (it makes no switch port of the port either). */
const char *intf_no_spanning_tree(IosParser &p, const Stmt &st) { return report_unread(p, st, 4, text::kNotModelled); }

/* "l2protocol-tunnel [cdp|stp|vtp|...]": the model has a place for the tunnelled layer-2
 * protocols that no reader fills. */
const char *intf_l2protocol_tunnel(IosParser &, const Stmt &) { return text::kNotReadYet; }

/* "isdn guard-timer MSECS [on-expiry accept|reject]" of an ISDN interface: the call guard timer
 * of pre-authentication, which the model has a place for and no reader fills. */
const char *intf_isdn_guard_timer(IosParser &, const Stmt &) { return text::kNotReadYet; }

/* "port-channel min-links N" (IOS), "lacp min-links N" (NX-OS) and "bundle minimum-active links
 * N" (IOS-XR) of a channel interface: the member links that must be up for the channel to be up. */
const char *intf_min_links(IosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(1), 1, 64, n)) return "bad minimum links";
    if (st.nargs() > 2) return "words after the minimum links not read";
    if (p.intf().kind != IntfKind::aggregate) return "minimum links of an interface that is no channel";
    store(p.intf().minimum_links, static_cast<int32_t>(n));
    return nullptr;
}

/* "port-channel min-links N" of a channel interface; other "port-channel" settings of an
 * interface have no place in the model. */
const char *intf_port_channel(IosParser &p, const Stmt &st) {
    if (iequals(st.arg(0), "min-links")) return intf_min_links(p, st);
    return not_modelled(p, st);
}

/* IOS-XR "bundle minimum-active links N" of a bundle: its minimum links, as IOS's "port-channel
 * min-links N"; the bandwidth form has no place in the model. */
const char *intf_bundle_minimum_active(IosParser &p, const Stmt &st) {
    if (iequals(st.arg(0), "links")) return intf_min_links(p, st);
    return not_modelled(p, st);
}

/* "lacp rate fast|normal" (IOS-XR "lacp period short"), "lacp port-priority N" of an aggregate's
 * member; the other LACP settings ("lacp max-bundle", "lacp fast-switchover" ...) have no place in
 * the member's row. NX-OS "lacp min-links N" is the channel's own (intf_min_links). */
const char *intf_lacp(IosParser &p, const Stmt &st) {
    const std::string_view what = st.arg(0), value = st.arg(1);
    int64_t n = 0;
    if (iequals(what, "min-links")) return intf_min_links(p, st);
    if (iequals(what, "rate") && (iequals(value, "fast") || iequals(value, "normal")) && st.nargs() == 2) {
        store(p.intf().lacp_fast, iequals(value, "fast") ? 1 : 0);
    } else if (iequals(what, "period") && iequals(value, "short") && st.nargs() == 2) {
        store(p.intf().lacp_fast, 1); /* IOS-XR: one packet a second */
    } else if (iequals(what, "port-priority") && text::parse_int(value, 0, 65535, n) && st.nargs() == 2) {
        store(p.intf().lacp_port_priority, static_cast<int32_t>(n));
    } else if (iequals(what, "rate") || iequals(what, "port-priority")) {
        return "bad LACP setting";
    } else {
        return not_modelled(p, st); /* named by its first words */
    }
    return nullptr;
}

const char *intf_no_switchport(IosParser &p, const Stmt &st) {
    if (st.nargs() > 0) return not_modelled(p, st); /* "no switchport port-security" and the like */
    p.intf().switchport = false;
    store(p.intf().routed, true);
    return nullptr;
}

const char *intf_channel_group(IosParser &p, const Stmt &st) {
    static constexpr std::string_view kModes[] = {"active", "passive", "on", "auto", "desirable"};
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 0, 65535, n)) return "bad channel group";
    std::string mode;
    /* NX-OS "channel-group N force mode M": "force" (join whatever the port's settings) has no
     * place in the model and is reported; the mode after it is read */
    const bool force = iequals(st.arg(1), "force");
    const std::size_t at = force ? 2 : 1;
    if (iequals(st.arg(at), "mode")) {
        mode = lower(st.arg(at + 1));
        if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes)) return "bad channel mode";
    }
    p.intf().aggregate = "Port-channel" + std::to_string(n);
    const bool mode_given = !mode.empty();
    store(p.intf().channel_mode, std::move(mode));
    p.intf().settings.push_back(make_setting(st, 1));
    if (force) add_issue(p.cfg(), "channel-group force", text::kNotModelled, st.line.number);
    words_not_read(p, st, mode_given ? at + 2 : at);
    return nullptr;
}

/* "member-interface IF" under a firewall's "interface RedundantN": IF is one interface of the
 * redundant pair, a member of RedundantN as a port channel's members are of it. The pair is no
 * bundle: one member carries the traffic (the first one named) while the other stands by, with no
 * negotiation. The model keeps each as a member without a negotiation protocol and has no place
 * for the two roles, which each member's line reports. */
const char *intf_member_interface(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing interface";
    const std::string pair = p.intf().name;
    bool first = true;
    for (const Interface &other : p.cfg().interfaces) first = first && !iequals(other.aggregate, pair);
    const std::size_t member = p.interface_index(st.arg(0), st.line.number);
    Interface &m = p.cfg().interfaces[member];
    if (!m.aggregate.empty() && !iequals(m.aggregate, pair)) return "the interface is a member of another redundant pair";
    store(m.aggregate, pair);
    words_not_read(p, st, 1);
    add_issue(p.cfg(), "member-interface",
              std::string("the model has no place for a redundant pair's active and standby roles: ") + m.name + " is the " +
                  (first ? "active member (named first)" : "standby member") + "; kept as a member of " + pair +
                  " without a negotiation protocol",
              st.line.number);
    return nullptr;
}

/* A link leaves the multilink bundle its group's word `at` names (any bundle when none is named). */
const char *bundle_leave(IosParser &p, const Stmt &st, std::size_t at) {
    Interface &intf = p.intf();
    int64_t n = -1;
    if (!st.arg(at).empty() && !text::parse_int(st.arg(at), 0, 2147483647, n)) return "bad multilink group";
    if (st.nargs() > at + 1) words_not_read(p, st, at + 1);
    const bool member = multilink_bundle_name(intf.aggregate, Vendor::cisco);
    if (!member || (n >= 0 && !iequals(intf.aggregate, "Multilink" + std::to_string(n))))
        return "not read: the link is in no such multilink bundle";
    intf.aggregate.clear();
    ledger::stored();
    return nullptr;
}

/* "ppp multilink" (on, the form every member and bundle of a multilink PPP bundle writes) and "no
 * ppp multilink"; the bundle's own settings: "ppp multilink group N" (a member joins MultilinkN;
 * on the bundle, its own number), "ppp multilink links minimum N" (the members that must be up for
 * the bundle to be). The other multilink settings (fragmentation, interleaving, the endpoint
 * discriminator, "links maximum") have no place in the model. */
const char *intf_ppp_multilink(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    const bool bundle = multilink_bundle_name(intf.name, Vendor::cisco) && intf.kind == IntfKind::aggregate;
    if (st.nargs() == 0) {
        intf.ppp_multilink_line = st.line.number;
        store(intf.ppp_multilink, 1);
        return nullptr;
    }
    int64_t n = 0;
    if (iequals(st.arg(0), "group")) {
        if (!text::parse_int(st.arg(1), 0, 2147483647, n)) return "bad multilink group";
        if (st.nargs() > 2) words_not_read(p, st, 2);
        const std::string bundle_name = "Multilink" + std::to_string(n);
        if (bundle) {
            /* the bundle's own group: its number, which names it */
            if (!iequals(intf.name, bundle_name)) return "multilink group not read: a bundle's group is its own number";
            ledger::stored();
            return nullptr;
        }
        if (intf.kind != IntfKind::physical) return "multilink group not read: only a physical link joins a bundle";
        store(intf.aggregate, bundle_name);
        return nullptr;
    }
    if (iequals(st.arg(0), "links") && iequals(st.arg(1), "minimum")) {
        if (!text::parse_int(st.arg(2), 1, 255, n)) return "bad minimum links";
        if (!bundle) return "minimum links of an interface that is no multilink bundle";
        if (st.nargs() > 3) words_not_read(p, st, 3);
        store(intf.minimum_links, static_cast<int32_t>(n));
        return nullptr;
    }
    return not_modelled(p, st);
}

/* "no ppp multilink" (the default: no multilink PPP) and "no ppp multilink group [N]", which takes
 * a link out of its bundle (as a configlet does). */
const char *intf_no_ppp_multilink(IosParser &p, const Stmt &st) {
    if (iequals(st.arg(0), "group")) return bundle_leave(p, st, 1);
    if (st.nargs() > 0) return not_modelled(p, st);
    p.intf().ppp_multilink_line = st.line.number;
    store(p.intf().ppp_multilink, 0);
    return nullptr;
}

/* "no multilink-group [N]": the link leaves its bundle. */
const char *intf_no_multilink_group(IosParser &p, const Stmt &st) { return bundle_leave(p, st, 0); }

/* "no ima-group [N]": the ATM link leaves its IMA group. */
const char *intf_no_ima_group(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    int64_t n = -1;
    if (!st.arg(0).empty() && !text::parse_int(st.arg(0), 0, 255, n)) return "bad IMA group";
    if (st.nargs() > 1) words_not_read(p, st, 1);
    if (intf.ima_group < 0 || (n >= 0 && n != intf.ima_group)) return "not read: the link is in no such IMA group";
    intf.ima_group_line = 0;
    store(intf.ima_group, -1);
    return nullptr;
}

/* "multilink-group N", the older form of a member's "ppp multilink group N". */
const char *intf_multilink_group(IosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 0, 2147483647, n)) return "bad multilink group";
    if (p.intf().kind != IntfKind::physical) return "multilink group not read: only a physical link joins a bundle";
    if (st.nargs() > 1) words_not_read(p, st, 1);
    store(p.intf().aggregate, "Multilink" + std::to_string(n));
    return nullptr;
}

/* "ima-group N" of an ATM link: the link belongs to IMA group N, whose interface (ATMslot/IMAN)
 * the file names; settled once every interface is read (bundles_settle). */
const char *intf_ima_group(IosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 0, 255, n)) return "bad IMA group";
    Interface &intf = p.intf();
    if (intf.kind != IntfKind::physical || intf.media != Media::atm) return "IMA group not read: only an ATM link joins a group";
    if (st.nargs() > 1) words_not_read(p, st, 1);
    intf.ima_group_line = st.line.number;
    store(intf.ima_group, static_cast<int32_t>(n));
    return nullptr;
}

/* "ima active-links-minimum N" of an IMA group interface: its minimum links; the other "ima"
 * settings (clock mode, differential delay, frame length, version, tests) have no place. */
const char *intf_ima(IosParser &p, const Stmt &st) {
    if (!iequals(st.arg(0), "active-links-minimum")) return not_modelled(p, st);
    int64_t n = 0;
    if (!text::parse_int(st.arg(1), 1, 32, n)) return "bad minimum links";
    if (!ima_group_name(p.intf().name, Vendor::cisco) || p.intf().kind != IntfKind::aggregate)
        return "minimum links of an interface that is no IMA group";
    if (st.nargs() > 2) words_not_read(p, st, 2);
    store(p.intf().minimum_links, static_cast<int32_t>(n));
    return nullptr;
}

/* IOS-XR "bundle id N [mode active|passive|on]": the interface is a member of Bundle-EtherN, as
 * an IOS port channel's members are of it. */
const char *intf_bundle_id(IosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 1, 65535, n)) return "bad bundle";
    std::string mode;
    if (iequals(st.arg(1), "mode")) {
        mode = lower(st.arg(2));
        if (mode != "active" && mode != "passive" && mode != "on") return "bad bundle mode";
    }
    p.intf().aggregate = "Bundle-Ether" + std::to_string(n);
    const bool mode_given = !mode.empty();
    store(p.intf().channel_mode, std::move(mode));
    words_not_read(p, st, mode_given ? 3 : 1);
    return nullptr;
}

/* ---- frame-relay and ATM PVCs ------------------------------------------------------------------ */

/* The interface's frame-relay PVC of `dlci`, added when missing. */
std::size_t fr_pvc_index(Interface &intf, int32_t dlci) {
    for (std::size_t i = 0; i < intf.pvcs.size(); ++i)
        if (!intf.pvcs[i].atm && intf.pvcs[i].dlci == dlci) return i;
    Pvc pvc;
    pvc.dlci = dlci;
    intf.pvcs.push_back(std::move(pvc));
    return intf.pvcs.size() - 1;
}

constexpr int64_t kMaxDlci = 1023;

/* "frame-relay interface-dlci N": a PVC of the (sub)interface; "class NAME" may follow in a block. */
const char *intf_fr_interface_dlci(IosParser &p, const Stmt &st) {
    int64_t dlci = 0;
    if (!text::parse_int(st.arg(0), 0, kMaxDlci, dlci)) return "bad DLCI";
    Interface &intf = p.intf();
    std::size_t pvc = fr_pvc_index(intf, static_cast<int32_t>(dlci));
    ledger::stored();
    /* "frame-relay interface-dlci N ietf|cisco", "... ppp Virtual-TemplateN": no place in the model */
    words_not_read(p, st, 1);
    std::size_t idx = p.frame().index;
    p.push(Ctx::pvc, st.line.indent, idx);
    p.frame().pvc = pvc;
    return nullptr;
}

/* "frame-relay map ip A DLCI [broadcast]"; maps of other protocols have no place in the model. */
const char *intf_fr_map(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    if (!iequals(st.arg(0), "ip")) return "frame-relay map of another protocol not read: the model has no place for it";
    uint32_t address = 0;
    if (!parse_ipv4(st.arg(1), address)) return "bad address";
    int64_t dlci = 0;
    if (!text::parse_int(st.arg(2), 0, kMaxDlci, dlci)) return "bad DLCI";
    std::size_t i = 3;
    const bool broadcast = iequals(st.arg(i), "broadcast");
    if (broadcast) ++i;
    Pvc &pvc = intf.pvcs[fr_pvc_index(intf, static_cast<int32_t>(dlci))];
    store_back(pvc.maps, PvcMap{address, broadcast});
    /* "cisco", "ietf", "payload-compression ...", "tcp header-compression": no place in the model */
    words_not_read(p, st, i);
    return nullptr;
}

/* "frame-relay class NAME": the map class of the interface's PVCs that name none of their own. */
const char *intf_fr_class(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing class name";
    store(p.intf().fr_class, std::string(st.arg(0)));
    words_not_read(p, st, 1);
    return nullptr;
}

/* "map-class frame-relay NAME": CIR, Bc and Be statements follow in a block. Map classes of other
 * kinds (dialer, atm) have no place in the model: reported with what their block holds. */
const char *top_map_class(IosParser &p, const Stmt &st) {
    if (!iequals(st.arg(0), "frame-relay")) return "map class of this kind not read: the model has no place for it";
    if (st.arg(1).empty()) return "missing class name";
    FrMapClass mc;
    mc.name.assign(st.arg(1));
    store_back(p.cfg().fr_map_classes, std::move(mc));
    words_not_read(p, st, 2);
    p.push(Ctx::map_class, st.line.indent, p.cfg().fr_map_classes.size() - 1);
    return nullptr;
}

/* "frame-relay cir|bc|be [in|out] N" in a map class: one direction, or both when none is named.
 * `Rate` is the index of the incoming value (0 CIR, 2 Bc, 4 Be); the outgoing one follows it. */
template <int Rate>
const char *map_class_rate(IosParser &p, const Stmt &st) {
    std::size_t at = 0;
    bool in = true, out = true;
    if (iequals(st.arg(0), "in")) out = false, at = 1;
    else if (iequals(st.arg(0), "out")) in = false, at = 1;
    int64_t value = 0;
    if (!text::parse_int(st.arg(at), 0, 100000000000LL, value)) return "bad rate";
    FrMapClass &mc = p.cfg().fr_map_classes[p.frame().index];
    if (in) mc.rates[Rate] = static_cast<double>(value);
    if (out) mc.rates[Rate + 1] = static_cast<double>(value);
    ledger::stored();
    words_not_read(p, st, at + 1);
    return nullptr;
}

/* "frame-relay mincir", "frame-relay adaptive-shaping", "frame-relay fragment", "service-policy"
 * ... in a map class: the model keeps a class's CIR, Bc and Be only. */
const char *map_class_other(IosParser &p, const Stmt &st) {
    return report_unread(p, st, 2, "map class setting not read: the model has no place for it");
}

/* "VPI/VCI", or a bare VCI (VPI 0). */
bool parse_vpi_vci(std::string_view text, int32_t &vpi, int32_t &vci) {
    int64_t a = 0, b = 0;
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        if (!text::parse_int(text, 0, 65535, b)) return false;
    } else if (!text::parse_int(text.substr(0, slash), 0, 4095, a) || !text::parse_int(text.substr(slash + 1), 0, 65535, b)) {
        return false;
    }
    vpi = static_cast<int32_t>(a);
    vci = static_cast<int32_t>(b);
    return true;
}

/* "pvc [NAME] VPI/VCI": an ATM PVC; its settings follow in a block. */
const char *intf_atm_pvc(IosParser &p, const Stmt &st) {
    Pvc pvc;
    pvc.atm = true;
    std::string_view id = st.arg(0);
    if (id.find('/') == std::string_view::npos && st.arg(1).find('/') != std::string_view::npos) id = st.arg(1);
    if (!parse_vpi_vci(id, pvc.vpi, pvc.vci)) return "bad VPI/VCI";
    Interface &intf = p.intf();
    store_back(intf.pvcs, std::move(pvc));
    std::size_t idx = p.frame().index;
    p.push(Ctx::pvc, st.line.indent, idx);
    p.frame().pvc = intf.pvcs.size() - 1;
    return nullptr;
}

Pvc &current_pvc(IosParser &p) { return p.intf().pvcs[p.frame().pvc]; }

const char *pvc_class(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing class name";
    store(current_pvc(p).map_class, std::string(st.arg(0)));
    words_not_read(p, st, 1);
    return nullptr;
}

/* "protocol ip A [broadcast]" under an ATM PVC; "protocol ip inarp" (the far address learned by
 * inverse ARP) has no place in the model. */
const char *pvc_protocol_ip(IosParser &p, const Stmt &st) {
    uint32_t address = 0;
    if (iequals(st.arg(0), "inarp")) return text::kNotModelled;
    if (!parse_ipv4(st.arg(0), address)) return "bad address";
    const bool broadcast = iequals(st.arg(1), "broadcast");
    store_back(current_pvc(p).maps, PvcMap{address, broadcast});
    words_not_read(p, st, broadcast ? 2 : 1);
    return nullptr;
}

/* The other statements of a PVC ("encapsulation aal5snap", "oam-pvc manage", "inarp" ...): the
 * model keeps a PVC's class, mapped addresses and ATM contract only. */
const char *pvc_other(IosParser &p, const Stmt &st) {
    return report_unread(p, st, 2, "PVC setting not read: the model has no place for it");
}

/* ATM service categories with their rate arguments, in the contract's codes. */
template <int Category>
const char *pvc_service(IosParser &p, const Stmt &st) {
    int64_t rates[3] = {-1, -1, -1};
    for (std::size_t i = 0; i < 3 && i < st.nargs(); ++i)
        if (!text::parse_int(st.arg(i), 0, 1LL << 40, rates[i])) return "bad cell rate";
    if (rates[0] < 0 && Category != 2) return "missing peak cell rate";
    Pvc &pvc = current_pvc(p);
    store(pvc.category, Category);
    words_not_read(p, st, 3);
    pvc.pcr = static_cast<double>(rates[0]);
    if (Category == 1 || Category == 3) /* abr / ubr+: PCR MCR */
        pvc.mcr = static_cast<double>(rates[1]);
    if (Category == 4 || Category == 5) { /* vbr: PCR SCR [MBS] */
        pvc.scr = static_cast<double>(rates[1]);
        pvc.mbs = static_cast<double>(rates[2]);
    }
    return nullptr;
}

/* ---- routing-process statements -------------------------------------------------------------- */

const char *process_interface_statement(IosParser &p, const Stmt &st);
const char *router_generic(IosParser &p, const Stmt &st);

const char *router_network(IosParser &p, const Stmt &st) {
    if (p.frame().pintf != SIZE_MAX) return process_interface_statement(p, st);
    RoutingProcess &proc = p.process();
    Network net;
    net.vrf.assign(p.frame().vrf);
    std::string_view a = st.arg(0);
    /* IPv6 prefixes have no place in the BGP records. */
    if (proc.protocol == "bgp" && a.find(':') != std::string_view::npos)
        return "not read: an IPv6 network has no place in the model";
    /* IOS-XR "network point-to-point" and the like set the OSPF network type of the process's
     * interfaces: the process reader's. */
    if (!a.empty() && (a[0] < '0' || a[0] > '9')) {
        proc.settings.push_back(make_setting(st, 1));
        ledger::kept(st.line.number);
        return nullptr;
    }
    if (a.find('/') != std::string_view::npos) {
        if (!text::parse_prefix(a, net.prefix)) return "bad address";
        net.mask_given = true;
    } else if (!parse_ipv4(a, net.prefix.value)) {
        return "bad address";
    }
    std::size_t i = 1;
    uint32_t m = 0;
    if (iequals(st.arg(i), "mask")) {
        if (!text::parse_mask(st.arg(i + 1), m)) return "bad mask";
        net.prefix.mask = m;
        net.mask_given = true;
        i += 2;
    } else if (parse_ipv4(st.arg(i), m)) {
        /* OSPF and EIGRP write a wildcard; a value with the high bit set is a mask, except
         * the all-ones wildcard, which covers every address ("network 0.0.0.0 255.255.255.255"). */
        net.prefix.mask = m == 0xffffffffu ? 0u : (m & 0x80000000u) ? m : ~m;
        net.mask_given = true;
        ++i;
    }
    if (proc.protocol == "bgp") {
        /* "network A [mask M] [route-map R]" (IOS-XR "route-policy P"); "backdoor" and the like
         * have no place: reported with the network read. */
        std::string unread;
        for (; i < st.nargs(); ++i) {
            if (iequals(st.arg(i), "route-map") || iequals(st.arg(i), "route-policy")) {
                if (st.arg(i + 1).empty()) return "missing route map";
                net.route_policy = iequals(st.arg(i), "route-policy");
                net.route_map.assign(st.arg(++i));
            } else {
                unread.append(unread.empty() ? "" : " ").append(st.arg(i));
            }
        }
        store_back(proc.networks, std::move(net));
        if (!unread.empty()) add_issue(p.cfg(), "network", "words not read: " + unread, st.line.number);
        return nullptr;
    } else if (iequals(st.arg(i), "area")) {
        if (st.arg(i + 1).empty()) return "missing area";
        if (!text::read_area_id(st.arg(i + 1), net.area)) return "unreadable OSPF area";
        i += 2;
    } else if (proc.protocol == "ospf") {
        return "missing area";
    }
    store_back(proc.networks, std::move(net));
    return proc.protocol != "bgp" && i < st.nargs() ? "the words after the network not read" : nullptr;
}

/* A BGP peer the records cannot hold: an IPv6 neighbour, or an IOS-XR range of neighbours
 * ("neighbor 10.0.0.0/24"). The statement is reported (a block of the peer's settings under it
 * with it); true when it was. */
bool bgp_peer_not_held(IosParser &p, const Stmt &st, std::string_view peer) {
    if (p.process().protocol != "bgp") return false;
    const char *why = peer.find(':') != std::string_view::npos   ? "not read: an IPv6 neighbour has no place in the model"
                      : peer.find('/') != std::string_view::npos ? "not read: a range of neighbours has no place in the model"
                                                                 : nullptr;
    if (why == nullptr) return false;
    add_issue(p.cfg(), "neighbor " + std::string(peer), why, st.line.number);
    if (st.arg(1).empty()) {
        p.push(Ctx::unread, st.line.indent);
        p.frame().unread_reason = why;
    }
    return true;
}

/* "neighbor PEER remote-as N": words after the AS ("alternate-as A...") are reported. */
void bgp_remote_as_rest(IosParser &p, const Stmt &st, std::size_t at) {
    if (st.arg(at + 1).empty()) return;
    add_issue(p.cfg(), text::join(std::span<const std::string_view>(st.words.data(), st.first_arg + at + 1), 0),
              "words after the AS number not read: the model has no place for them", st.line.number);
}

const char *router_neighbor(IosParser &p, const Stmt &st) {
    std::size_t proc_index = p.frame().index;
    RoutingProcess &proc = p.process();
    std::string_view peer = st.arg(0);
    if (peer.empty()) return "missing neighbor";
    if (bgp_peer_not_held(p, st, peer)) return nullptr;
    Neighbor &n = p.neighbor(proc, proc_index, peer, p.frame().vrf);
    if (n.igp.line == 0) n.igp.line = st.line.number;
    std::string_view what = st.arg(1);
    /* Only a BGP process reads its neighbours' statements here. */
    const bool bgp = proc.protocol == "bgp";
    if (what.empty()) {
        /* A neighbour alone (an OSPF or EIGRP static neighbour), or the block of an IOS-XR or
         * NX-OS neighbour's settings: the neighbour is made. */
        ledger::stored();
        p.push(Ctx::router, st.line.indent, proc_index, p.frame().vrf, false);
        p.frame().peer = peer;
        return nullptr;
    }
    if (iequals(what, "remote-as")) {
        if (st.arg(2).empty()) return "missing AS number";
        store(n.remote_as, std::string(st.arg(2)));
        n.remote_as_line = st.line.number;
        if (bgp) {
            ledger::stored();
            bgp_remote_as_rest(p, st, 2);
        }
    } else if (iequals(what, "peer-group")) {
        /* Groups, update sources and descriptions are a BGP peer's only. */
        if (!bgp) return text::kNotModelled;
        if (st.arg(2).empty()) store(n.is_group, true);
        else store(n.peer_group, std::string(st.arg(2)));
    } else if (iequals(what, "update-source")) {
        if (!bgp) return text::kNotModelled;
        if (st.arg(2).empty()) return "missing interface";
        store(n.update_source, intf_name_arg(st, 2));
    } else if (iequals(what, "description")) {
        if (!bgp) return text::kNotModelled;
        store(n.description, std::string(st.rest(2)));
    } else if (p.frame().address_family && !p.frame().family.empty()) {
        std::string family(p.frame().family);
        family.append(" ").append(p.frame().family_type.empty() ? std::string_view("unicast") : p.frame().family_type);
        n.family_settings.push_back(Setting{std::move(family), std::string(st.rest(1)), st.line.number});
        ledger::kept(st.line.number);
    } else {
        n.settings.push_back(Setting{std::string(what), std::string(st.rest(2)), st.line.number});
        ledger::kept(st.line.number);
    }
    return nullptr;
}

/* "no neighbor A route-map|route-policy|prefix-list|filter-list|distribute-list NAME in|out" of
 * BGP: the neighbour's list of that kind and direction an earlier statement gave (in the address
 * family the statement stands in; IPv4 unicast, written inside its family block or not, outside
 * any), removed. One that finds no such list is reported; the other "no neighbor" forms go to
 * the process's statements. */
const char *router_no_neighbor(IosParser &p, const Stmt &st) {
    static constexpr std::string_view kLists[] = {"route-map", "route-policy", "prefix-list", "filter-list", "distribute-list"};
    const std::string_view what = st.arg(1);
    const bool list = std::find_if(std::begin(kLists), std::end(kLists), [&](std::string_view k) { return iequals(k, what); }) !=
                      std::end(kLists);
    if (p.frame().pintf != SIZE_MAX || p.frame().tmpl != SIZE_MAX || !p.frame().peer.empty() || p.process().protocol != "bgp" ||
        !list)
        return router_generic(p, st);
    if (st.arg(2).empty() || (!iequals(st.arg(3), "in") && !iequals(st.arg(3), "out"))) return "missing list or direction";
    const std::string key =
        "no neighbor " + std::string(st.arg(0)) + " " + lower(what) + " " + std::string(st.arg(2)) + " " + lower(st.arg(3));
    Neighbor *n = p.neighbor_find(p.process(), p.frame().index, st.arg(0), p.frame().vrf);
    /* the family it removes from: the block's, else IPv4 unicast */
    std::string family = "ipv4 unicast";
    if (p.frame().address_family && !p.frame().family.empty())
        family = lower(p.frame().family) + " " +
                 (p.frame().family_type.empty() ? std::string("unicast") : lower(p.frame().family_type));
    /* "route-map M in" (a statement's words after the neighbour) is the list removed */
    const auto names = [&](std::string_view statement) {
        std::vector<std::string_view> w;
        text::split_words(statement, w);
        return w.size() == 3 && iequals(w[0], what) && w[1] == st.arg(2) && iequals(w[2], st.arg(3));
    };
    bool removed = false;
    const auto drop = [&](std::vector<Setting> &settings, auto matches) {
        std::erase_if(settings, [&](const Setting &s) {
            if (!matches(s)) return false;
            ledger::read(s.line); /* read, then removed by this statement */
            return removed = true;
        });
    };
    if (n != nullptr) {
        drop(n->family_settings, [&](const Setting &s) { return lower(s.key) == family && names(s.args); });
        if (family == "ipv4 unicast") drop(n->settings, [&](const Setting &s) { return names(s.key + " " + s.args); });
    }
    if (!removed) {
        add_issue(p.cfg(), key, "removes nothing: the neighbor has no such list in that direction", st.line.number);
        return nullptr;
    }
    ledger::stored();
    words_not_read(p, st, 4);
    return nullptr;
}

/* "template peer-session NAME" / "template peer-policy NAME" of IOS BGP: a template whose
 * statements follow in a block. */
const char *router_template(IosParser &p, const Stmt &st) {
    if (iequals(st.arg(0), "peer") && p.process().protocol == "bgp") {
        /* NX-OS "template peer NAME": session and family settings that each neighbour with
         * "inherit peer NAME" takes unless it sets them itself, as the members of a peer group do */
        if (st.arg(1).empty() || st.nargs() != 2) return "missing template name";
        const std::size_t idx = p.frame().index;
        store(p.neighbor(p.process(), idx, st.arg(1), p.frame().vrf).is_group, true);
        p.push(Ctx::router, st.line.indent, idx, p.frame().vrf, false);
        p.frame().peer = st.arg(1);
        return nullptr;
    }
    const bool session = iequals(st.arg(0), "peer-session");
    if (!session && !iequals(st.arg(0), "peer-policy")) return "a template of this kind has no place in the model; not read";
    if (st.arg(1).empty()) return "missing template name";
    std::size_t idx = p.frame().index;
    RoutingProcess &proc = p.process();
    std::string key("\t");
    key.append(st.arg(0)).push_back(' ');
    key.append(st.arg(1));
    Neighbor &t = p.neighbor(proc, idx, key, {});
    t.peer.assign(st.arg(1));
    t.is_address = false;
    store(t.template_kind, static_cast<uint8_t>(session ? 1 : 2));
    const std::size_t tmpl = static_cast<std::size_t>(&t - proc.neighbors.data());
    p.push(Ctx::router, st.line.indent, idx, {}, false);
    p.frame().tmpl = tmpl;
    return nullptr;
}

/* A statement of a template block: "remote-as N", "update-source X", "description ..."; the
 * rest is kept as a session (peer-session) or IPv4 unicast (peer-policy) statement. */
const char *template_statement(IosParser &p, const Stmt &st) {
    Neighbor &t = p.process().neighbors[p.frame().tmpl];
    std::string_view what = st.words[0];
    if (iequals(what, "exit-peer-session") || iequals(what, "exit-peer-policy")) return nullptr;
    if (t.template_kind == 1 && iequals(what, "remote-as")) {
        if (st.arg(0).empty()) return "missing AS number";
        t.remote_as.assign(st.arg(0));
        t.remote_as_line = st.line.number;
        ledger::stored();
        bgp_remote_as_rest(p, st, 0);
    } else if (t.template_kind == 1 && iequals(what, "update-source")) {
        if (st.arg(0).empty()) return "missing interface";
        store(t.update_source, intf_name_arg(st, 0));
    } else if (iequals(what, "description")) {
        store(t.description, std::string(st.rest(0)));
    } else if (t.template_kind == 2) {
        t.family_settings.push_back(Setting{"ipv4 unicast", std::string(st.line.body), st.line.number});
        ledger::kept(st.line.number);
    } else {
        t.settings.push_back(Setting{std::string(what), std::string(st.rest(0)), st.line.number});
        ledger::kept(st.line.number);
    }
    return nullptr;
}

/* "router-id A", "bgp router-id A|vrf auto-assign|auto-assign|interface NAME", "eigrp router-id
 * A". The automatic per-VRF choice (all VRFs, or the VRF of the address family) is what a process
 * without a router ID does: nothing to keep. */
const char *router_router_id(IosParser &p, const Stmt &st) {
    const std::string_view id = st.arg(0);
    uint32_t v = 0;
    if (parse_ipv4(id, v)) {
        if (p.process().protocol == "bgp" && !p.frame().vrf.empty() && p.frame().vrf != p.process().vrf)
            return "not read: the router ID of a VRF under router bgp has no place in the model";
        store(p.process().router_id, v);
        /* "bgp router-id A alt bgp router-id B": B is the second routing module's. */
        const std::size_t alt = alt_at(st);
        if (alt == std::string_view::npos) return nullptr;
        std::size_t first = 0;
        uint32_t second = 0;
        if (!iequals(st.words[0], "bgp") || !alt_half(st, alt, st.first_arg, first) ||
            !parse_ipv4(Stmt{st.line, st.words, first}.arg(0), second))
            return "the second routing module's router ID not read";
        p.cfg().alt_bgp_router_id = second;
        return nullptr;
    }
    if (id.empty()) return "missing router ID";
    if (iequals(id, "auto-assign") || (iequals(id, "vrf") && iequals(st.arg(1), "auto-assign")))
        return "an automatically chosen router ID is what a process has without one; nothing to read";
    if (iequals(id, "interface") && !st.arg(1).empty()) return "router ID taken from an interface not read";
    return "bad router ID";
}

const char *router_passive_default(IosParser &p, const Stmt &st) {
    if (p.frame().pintf != SIZE_MAX) return process_interface_statement(p, st);
    store(p.process().passive_default, true);
    return nullptr;
}

const char *router_passive(IosParser &p, const Stmt &st) {
    if (p.frame().pintf != SIZE_MAX) return process_interface_statement(p, st);
    if (st.arg(0).empty()) return "missing interface";
    store_back(p.process().passive_interfaces, intf_name_arg(st, 0));
    return nullptr;
}

const char *router_no_passive(IosParser &p, const Stmt &st) {
    if (p.frame().pintf != SIZE_MAX) return process_interface_statement(p, st);
    RoutingProcess &proc = p.process();
    Setting s = make_setting(st, 2);
    s.args = canonical_intf_name(s.args, Vendor::cisco);
    proc.settings.push_back(std::move(s));
    ledger::kept(st.line.number);
    return nullptr;
}

/* True for an address family the records hold: IPv4 unicast and multicast, VPNv4, L2VPN and
 * NSAP families. IPv6 families, "ipv4 mdt", flowspec and the like have no place. */
bool family_modelled(std::string_view family, std::string_view type) {
    if (!iequals(family, "ipv4") && !iequals(family, "vpnv4") && !iequals(family, "l2vpn") && !iequals(family, "nsap"))
        return false;
    if (!iequals(family, "ipv4")) return true;
    return type.empty() || iequals(type, "unicast") || iequals(type, "multicast") || iequals(type, "vrf") ||
           iequals(type, "autonomous-system");
}

const char *router_address_family(IosParser &p, const Stmt &st) {
    if (!family_modelled(st.arg(0), st.arg(1))) {
        /* The block is not read: its header is reported, and each statement under it. */
        add_issue(p.cfg(), st.line.body, "address family not read", st.line.number);
        p.push(Ctx::unread, st.line.indent);
        return nullptr;
    }
    if (p.frame().pintf != SIZE_MAX) {
        /* "address-family ipv4 unicast" inside an IOS-XR IS-IS interface block: the interface's
         * values for that family ("metric N" ...) follow, each read on its own line. */
        ledger::nothing(st.line.number, CarriesNothing::block_open);
        Frame inner = p.frame();
        p.push(Ctx::router, st.line.indent, inner.index, inner.vrf, true);
        p.frame().pintf = inner.pintf;
        return nullptr;
    }
    if (!p.frame().peer.empty()) {
        /* "address-family ..." inside an IOS-XR neighbor, neighbor-group or af-group block: the
         * statements under it are the peer's own for that family. */
        Frame inner = p.frame();
        p.push(Ctx::router, st.line.indent, inner.index, inner.vrf, true);
        p.frame().peer = inner.peer;
        p.frame().family = st.arg(0);
        if (iequals(st.arg(1), "unicast") || iequals(st.arg(1), "multicast")) p.frame().family_type = st.arg(1);
        /* The block itself turns the family on for the peer (IOS-XR has no "activate"): kept as
         * the peer's activation of the family, which the BGP reader takes. */
        std::string_view vrf = inner.vrf;
        if (!inner.peer.empty() && inner.peer[0] == '\t') vrf = {};
        Neighbor &n = p.neighbor(p.process(), inner.index, inner.peer, vrf);
        std::string family = lower(st.arg(0));
        family.append(" ").append(p.frame().family_type.empty() ? std::string("unicast") : lower(p.frame().family_type));
        n.family_settings.push_back(Setting{std::move(family), "activate", st.line.number});
        ledger::kept(st.line.number);
        return nullptr;
    }
    std::string_view vrf = p.frame().vrf;
    for (std::size_t i = 0; i + 1 < st.nargs(); ++i)
        if (iequals(st.arg(i), "vrf")) vrf = st.arg(i + 1);
    std::size_t idx = p.frame().index;
    const std::string protocol = p.process().protocol;
    /* a named EIGRP process's IPv4 multicast family: the multicast topology's own instance */
    const bool multicast = protocol == "eigrp" && iequals(st.arg(0), "ipv4") && iequals(st.arg(1), "multicast");
    if ((!vrf.empty() && p.frame().vrf.empty() && (protocol == "rip" || protocol == "eigrp")) || multicast) {
        /* A RIP or EIGRP VRF family is an instance of its own: its statements stay out of the
         * global process, which keeps its own version, summarisation, networks and AS. The
         * EIGRP family keeps its header, which may give its AS ("autonomous-system N"); so does
         * an EIGRP multicast family. */
        const std::string id = p.process().id;
        idx = p.process_index(protocol, id, vrf, st.line.number, multicast);
        ledger::stored(); /* the VRF's instance */
        if (protocol == "eigrp") p.cfg().processes[idx].settings.push_back(make_setting(st, 1));
    } else {
        Setting header = make_setting(st, 1);
        /* A family inside a VRF block names the VRF, as "address-family ipv4 vrf V" does. */
        bool named = false;
        for (std::size_t i = 0; i < st.nargs(); ++i) named = named || iequals(st.arg(i), "vrf");
        if (!p.frame().vrf.empty() && !named) header.args.append(" vrf ").append(vrf);
        /* An interior process's IPv4 family holds the process's own statements, each read on its
         * own line; the header of a named EIGRP family gives its AS (read with the process), a BGP
         * family's the family its statements belong to. */
        bool names_as = false;
        for (std::size_t i = 0; i < st.nargs(); ++i) names_as = names_as || iequals(st.arg(i), "autonomous-system");
        if (protocol == "bgp" || (protocol == "eigrp" && (names_as || named))) p.process().settings.push_back(std::move(header));
        else ledger::nothing(st.line.number, CarriesNothing::block_open); /* IOS-XR "address-family ipv4" of EIGRP too */
    }
    p.push(Ctx::router, st.line.indent, idx, vrf, true);
    p.frame().family = st.arg(0);
    if (iequals(st.arg(1), "unicast") || iequals(st.arg(1), "multicast")) p.frame().family_type = st.arg(1);
    return nullptr;
}

/* "topology base" of a named-mode EIGRP address family: the statements under it (redistribute,
 * maximum-paths, variance ...) are the family's own. */
const char *router_topology(IosParser &p, const Stmt &st) {
    if (!iequals(st.arg(0), "base") || st.nargs() != 1)
        return "a routing topology other than the base one has no place in the model";
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    Frame inner = p.frame();
    p.push(Ctx::router, st.line.indent, inner.index, inner.vrf, inner.address_family);
    p.frame().family = inner.family;
    p.frame().family_type = inner.family_type;
    p.frame().eigrp_block = true;
    return nullptr;
}

/* "af-interface NAME|default" of a named-mode EIGRP address family: the statements under it are
 * the interface's EIGRP values for the family's AS; "default" gives them to every interface of
 * the family that does not set them itself. */
const char *router_af_interface(IosParser &p, const Stmt &st) {
    if (p.process().protocol != "eigrp" || !p.frame().address_family) return router_generic(p, st);
    if (st.arg(0).empty()) return "missing interface";
    ProcessInterface pi;
    if (iequals(st.arg(0), "default") && st.nargs() == 1) pi.all = true;
    else pi.name = intf_name_arg(st, 0);
    pi.line = st.line.number;
    const std::size_t idx = p.frame().index;
    store_back(p.process().interfaces, std::move(pi));
    const std::size_t at = p.process().interfaces.size() - 1;
    p.push(Ctx::router, st.line.indent, idx, p.frame().vrf, false);
    p.frame().pintf = at;
    p.frame().eigrp_block = true;
    return nullptr;
}

/* "vrf NAME" inside a routing process (IOS-XR and NX-OS): what is indented under it belongs to
 * the VRF, as under "address-family ipv4 vrf NAME". */
const char *router_vrf(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing VRF name";
    std::size_t idx = p.frame().index;
    const std::string protocol = p.process().protocol;
    if (protocol != "bgp") {
        /* An interior process's VRF is an instance of its own (the OSPF, IS-IS or RIP process of
         * the VRF), with its own areas, interfaces and settings. */
        if (st.nargs() != 1) return "unexpected words after the VRF name";
        const std::string id = p.process().id;
        idx = p.process_index(protocol, id, st.arg(0), st.line.number);
        ledger::stored();
    } else {
        p.process().settings.push_back(make_setting(st, 1));
    }
    p.push(Ctx::router, st.line.indent, idx, st.arg(0), false);
    return nullptr;
}

/* "area N ..." of OSPF: kept whole ("area 1 stub" and the like); a bare "area N" opens the
 * IOS-XR block whose "interface X" lines put the interfaces in the area. A statement whose area
 * is no area ID is reported (and the block it opens skipped whole). */
const char *router_area(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing area";
    AreaId area;
    if (!text::read_area_id(st.arg(0), area)) return "unreadable OSPF area";
    std::size_t idx = p.frame().index;
    p.process().settings.push_back(make_setting(st, 1));
    if (st.nargs() > 1) ledger::kept(st.line.number); /* "area N stub" and the like: the process reader's */
    if (st.nargs() == 1) {
        p.push(Ctx::router, st.line.indent, idx, p.frame().vrf, false);
        p.frame().area = area;
    }
    return nullptr;
}

/* "interface X" in an IOS-XR OSPF area block, IS-IS process or EIGRP address family; the
 * settings indented under it ("cost N", "network point-to-point", "passive", IS-IS
 * "circuit-type", "address-family ipv4 unicast" with its "metric", EIGRP "hello-interval" ...)
 * are the interface's, kept with it. */
const char *router_interface(IosParser &p, const Stmt &st) {
    const AreaId area = p.frame().area;
    const bool isis = p.process().protocol == "isis" && p.frame().pintf == SIZE_MAX;
    /* IOS-XR "interface X" under "router rip": RIP runs on the interface */
    const bool rip = p.process().protocol == "rip" && p.frame().pintf == SIZE_MAX;
    /* "interface X" under an EIGRP address family (only IOS-XR writes it): EIGRP runs on the
     * interface, with the settings of the block */
    const bool eigrp = p.process().protocol == "eigrp" && p.frame().address_family && p.frame().pintf == SIZE_MAX;
    if (eigrp) p.cfg().ios_xr = true;
    if (!area.set && !isis && !rip && !eigrp) {
        p.process().settings.push_back(make_setting(st, 1));
        ledger::kept(st.line.number);
        return nullptr;
    }
    if (st.arg(0).empty()) return "missing interface";
    ProcessInterface pi;
    pi.name = intf_name_arg(st, 0);
    pi.area = area;
    pi.line = st.line.number;
    const std::size_t idx = p.frame().index;
    store_back(p.process().interfaces, std::move(pi));
    const std::size_t at = p.process().interfaces.size() - 1;
    p.push(Ctx::router, st.line.indent, idx, p.frame().vrf, false);
    p.frame().pintf = at;
    return nullptr;
}

/* A statement of an IOS-XR OSPF, IS-IS or RIP interface block, or of a named-mode EIGRP
 * "af-interface" block. */
const char *process_interface_statement(IosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process();
    ProcessInterface &pi = proc.interfaces[p.frame().pintf];
    const std::span<const std::string_view> w(st.words);
    if (proc.protocol == "eigrp") {
        std::size_t keywords = 0;
        if (const char *reason = protocol_ios_eigrp_af_interface(pi.protocol, w, keywords))
            add_issue(p.cfg(), text::join(w.first(std::min(keywords, w.size())), 0), reason, st.line.number);
        return nullptr;
    }
    /* "passive [enable|disable]" (OSPF, IS-IS), "passive-interface" (RIP): the interface is silent */
    if (iequals(w[0], "passive") || (proc.protocol == "rip" && iequals(w[0], "passive-interface"))) {
        const std::string_view how = st.arg(0);
        if (st.nargs() > 1 || (!how.empty() && !iequals(how, "enable") && !iequals(how, "disable")))
            return "unreadable passive setting";
        store(pi.passive, !iequals(how, "disable"));
        return nullptr;
    }
    if (proc.protocol == "isis")
        return protocol_xr_isis_interface(pi.protocol, p.frame().address_family, std::span<const std::string_view>(st.words));
    if (proc.protocol == "rip") {
        /* the versions and route policies of the interface */
        const char *reason = protocol_xr_rip_interface(pi.protocol, w);
        if (reason != text::kNotTaken) return reason;
    }
    Setting s = make_setting(st, 1);
    if (proc.protocol == "ospf" && protocol_ios_process_interface(pi.protocol, s.key, s.args, st.line.number)) return nullptr;
    /* no place in the model ("mtu-ignore", "bfd ...", "authentication", RIP "metric-offset" ...):
     * reported with the process */
    ledger::kept(st.line.number);
    pi.settings.push_back(std::move(s));
    return nullptr;
}

/* "neighbor-group NAME" of IOS-XR: a peer group whose settings follow in a block. */
const char *router_neighbor_group(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    std::size_t idx = p.frame().index;
    store(p.neighbor(p.process(), idx, st.arg(0), p.frame().vrf).is_group, true);
    p.push(Ctx::router, st.line.indent, idx, p.frame().vrf, false);
    p.frame().peer = st.arg(0);
    return nullptr;
}

/* IOS-XR "af-group NAME address-family ipv4 unicast" and "session-group NAME": settings a
 * neighbour, neighbour group or other group takes with "use af-group|session-group NAME". They
 * are kept as peers of their own until the end of the file, when every use is replaced by what
 * the group configures. */
const char *router_bgp_group(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    const bool af = iequals(st.words[0], "af-group");
    if (af && !iequals(st.arg(1), "address-family")) return "missing address family";
    if (af && st.arg(2).empty()) return "missing address family";
    std::string key(af ? "\taf-group " : "\tsession-group ");
    key.append(st.arg(0));
    const std::size_t idx = p.frame().index;
    Neighbor &g = p.neighbor(p.process(), idx, key, {});
    g.is_address = false;
    store(g.template_kind, static_cast<uint8_t>(af ? 3 : 4));
    g.remote_as_line = st.line.number;
    p.held_names.push_back(std::move(key));
    p.push(Ctx::router, st.line.indent, idx, {}, af);
    p.frame().peer = p.held_names.back();
    if (af) {
        p.frame().family = st.arg(2);
        p.frame().family_type = st.arg(3).empty() ? std::string_view("unicast") : st.arg(3);
    }
    return nullptr;
}

/* A statement of a neighbor block: "remote-as N", "update-source X", "description ...",
 * "use neighbor-group G"; inside the block's "address-family", a statement of that family; any
 * other is kept with the neighbor ("use session-group|af-group G" too, replaced by the group's
 * settings at the end of the file). */
const char *neighbor_block_statement(IosParser &p, const Stmt &st) {
    std::size_t idx = p.frame().index;
    std::string_view vrf = p.frame().vrf;
    if (!p.frame().peer.empty() && p.frame().peer[0] == '\t') vrf = {};
    Neighbor &n = p.neighbor(p.process(), idx, p.frame().peer, vrf);
    std::string_view what = st.words[0];
    if (p.frame().address_family && !p.frame().family.empty()) {
        std::string family = lower(p.frame().family);
        family.append(" ").append(p.frame().family_type.empty() ? std::string("unicast") : lower(p.frame().family_type));
        n.family_settings.push_back(Setting{std::move(family), std::string(st.line.body), st.line.number});
        ledger::kept(st.line.number);
        return nullptr;
    }
    if (iequals(what, "remote-as")) {
        if (st.arg(0).empty()) return "missing AS number";
        n.remote_as.assign(st.arg(0));
        n.remote_as_line = st.line.number;
        ledger::stored();
        bgp_remote_as_rest(p, st, 0);
    } else if (iequals(what, "update-source")) {
        if (st.arg(0).empty()) return "missing interface";
        store(n.update_source, intf_name_arg(st, 0));
    } else if (iequals(what, "description")) {
        store(n.description, std::string(st.rest(0)));
    } else if ((iequals(what, "use") && iequals(st.arg(0), "neighbor-group")) ||
               (iequals(what, "inherit") && iequals(st.arg(0), "peer"))) {
        /* IOS-XR "use neighbor-group G", NX-OS "inherit peer T": the group's settings */
        if (st.arg(1).empty() || st.nargs() != 2) return "missing neighbor group";
        store(n.peer_group, std::string(st.arg(1)));
    } else {
        n.settings.push_back(Setting{std::string(what), std::string(st.rest(0)), st.line.number});
        ledger::kept(st.line.number);
    }
    return nullptr;
}

const char *router_generic(IosParser &p, const Stmt &st) {
    if (p.frame().pintf != SIZE_MAX) return process_interface_statement(p, st);
    if (p.frame().tmpl != SIZE_MAX) return template_statement(p, st);
    if (!p.frame().peer.empty()) return neighbor_block_statement(p, st);
    RoutingProcess &proc = p.process();
    if (proc.protocol == "bgp" && p.frame().address_family && !p.frame().family.empty()) {
        /* BGP statements of an address family are also listed with their family and VRF; the
         * process's settings keep every statement, family ones included (same line). */
        std::string family = lower(p.frame().family);
        family.append(" ").append(p.frame().family_type.empty() ? std::string("unicast") : lower(p.frame().family_type));
        if (!p.frame().vrf.empty()) family.append(" vrf ").append(p.frame().vrf);
        proc.family_settings.push_back(Setting{std::move(family), std::string(st.line.body), st.line.number});
    } else if (proc.protocol == "bgp" && !p.frame().vrf.empty() && proc.vrf != p.frame().vrf) {
        /* A statement of an IOS-XR or NX-OS "vrf V" block outside its families: the VRF's. */
        proc.family_settings.push_back(Setting{"vrf " + std::string(p.frame().vrf), std::string(st.line.body), st.line.number});
    }
    if (proc.protocol == "ospf" && p.frame().area.set) {
        /* A statement of an IOS-XR "area N" block is the area's: kept as "area N STATEMENT". */
        const AreaId area = p.frame().area;
        std::string id = std::to_string(area.id);
        if (area.dotted) {
            char dotted[16];
            format_ipv4(area.id, dotted);
            id = dotted;
        }
        proc.settings.push_back(Setting{"area", id + " " + std::string(st.line.body), st.line.number});
        ledger::kept(st.line.number);
        return nullptr;
    }
    proc.settings.push_back(make_setting(st, 1));
    ledger::kept(st.line.number);
    return nullptr;
}

/* "mpls traffic-eng router-id|area|level" in an OSPF or IS-IS process (and the bare "mpls
 * traffic-eng" of an IOS-XR OSPF area block): read by the MPLS readers,
 * kept in generic form as before. */
const char *router_mpls(IosParser &p, const Stmt &st) {
    if (p.frame().peer.empty()) {
        const RoutingProcess &proc = p.process();
        const Verdict v =
            mpls_ios_router(p.cfg().mpls, proc.protocol, proc.id, p.frame().area, std::span<const std::string_view>(st.words));
        /* read by the MPLS reader (and kept in generic form too), or reported */
        if (v.reason != text::kNotTaken && !v.read() && !v.partly()) return verdict_report(p, st, v);
        if (v.partly()) verdict_report(p, st, v);
    }
    return router_generic(p, st);
}

/* IOS-XR "route-policy NAME" and "prefix-set|as-path-set|community-set|extcommunity-set NAME":
 * the name is kept for the policy builder; the definition under it (up to "end-policy" or
 * "end-set") is not read. */
const char *top_rpl_block(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    top_policy_line(p, st);
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = "the definition of a route policy or set is not read";
    return nullptr;
}

/* "bgp dampening ..." of a BGP process: a policy line for the damping builder. */
/* "bgp dampening ..." of a BGP process or family: the family's own dampening, read with the
 * process's other family statements. */
const char *router_bgp_dampening(IosParser &p, const Stmt &st) { return router_generic(p, st); }

const char *vlan_name(IosParser &p, const Stmt &st) {
    if (st.rest(0).empty()) return "missing name";
    store(p.cfg().vlans[p.frame().index].name, std::string(st.rest(0)));
    return nullptr;
}

/* "state active", "mode fabricpath", "vn-segment N", "media ethernet" ...: a VLAN's settings the
 * model has no place for. */
const char *vlan_other(IosParser &p, const Stmt &st) {
    return report_unread(p, st, 2, "VLAN setting not read: the model has no place for it");
}

/* ---- NAT and crypto statements (nat_ipsec_ios.cpp) -------------------------------------------- */

std::span<const std::string_view> args_of(const Stmt &st) {
    return std::span<const std::string_view>(st.words).subspan(std::min(st.first_arg, st.words.size()));
}

/* Opens the block a NAT or crypto statement opened, for its lines that follow. */
void crypto_block_open(IosParser &p, const Stmt &st, const ios::CryptoOpen &opened) {
    if (opened.kind == ios::CryptoBlock::none) return;
    p.push(opened.kind == ios::CryptoBlock::ignored ? Ctx::unread : Ctx::crypto, st.line.indent);
    p.frame().crypto = opened;
}

const char *top_ip_nat(IosParser &p, const Stmt &st) {
    ios::CryptoOpen opened;
    const char *reason = ios::ip_nat(p.cfg().nat_ipsec, args_of(st), opened);
    crypto_block_open(p, st, opened);
    return reason;
}

/* "crypto ..." (and a firewall's "isakmp ...", whose words are those after "crypto" of the
 * other form): some forms open a block whose statements follow indented. A statement read in
 * part or not at all is reported by the words that name it, never its values. */
const char *crypto_statement(IosParser &p, const Stmt &st, std::span<const std::string_view> args, std::string_view prefix) {
    ios::CryptoOpen opened;
    const char *reason = ios::crypto(p.cfg().nat_ipsec, args, opened);
    crypto_block_open(p, st, opened);
    if (reason != nullptr) {
        std::string name(prefix);
        name.append(name.empty() ? "" : " ").append(rtrrec::leading_words(args, opened.named));
        add_issue(p.cfg(), name, reason, st.line.number);
        if (opened.kind == ios::CryptoBlock::none) p.push(Ctx::unread, st.line.indent);
    }
    return nullptr;
}

const char *top_crypto(IosParser &p, const Stmt &st) { return crypto_statement(p, st, args_of(st), "crypto"); }

/* A firewall's "isakmp ..." (PIX): the "crypto isakmp ..." of later releases. */
const char *top_isakmp(IosParser &p, const Stmt &st) {
    if (!p.firewall) {
        p.push(Ctx::ignored, st.line.indent);
        return nullptr;
    }
    return crypto_statement(p, st, std::span<const std::string_view>(st.words), "");
}

/* "no crypto isakmp enable": IKE off. */
const char *top_no_crypto(IosParser &p, const Stmt &st) {
    if (const char *reason = ios::no_crypto(p.cfg().nat_ipsec, args_of(st))) {
        add_issue(p.cfg(), "no crypto " + rtrrec::leading_words(args_of(st), 2), reason, st.line.number);
        p.push(Ctx::unread, st.line.indent);
    }
    return nullptr;
}

/* A line of a crypto block (or of a NAT pool's block), reported by its leading words. */
const char *crypto_entry(IosParser &p, const Stmt &st) {
    const std::span<const std::string_view> words(st.words);
    if (const char *reason = ios::crypto_sub(p.cfg().nat_ipsec, p.frame().crypto, words))
        add_issue(p.cfg(), ios::crypto_sub_name(words), reason, st.line.number);
    return nullptr;
}

/* Interface "ip nat inside|outside": checked, then kept for the record builders. */
const char *intf_ip_nat(IosParser &p, const Stmt &st) {
    if (const char *reason = ios::intf_ip_nat(args_of(st))) return reason;
    return intf_generic<2>(p, st);
}

/* Interface NAT and IPsec statements: kept by `Keep` in generic form, and the setting kept read
 * into the interface's NAT/IPsec settings. */
template <Handler Keep>
const char *intf_nat_ipsec(IosParser &p, const Stmt &st) {
    Interface &intf = p.intf();
    const std::size_t kept = intf.settings.size();
    if (const char *reason = Keep(p, st)) return reason;
    /* the NAT and IPsec builders take the interface's first statement of each kind; a later one
     * is left to the readers of the generic settings, which report it */
    if (intf.settings.size() > kept && ios::intf_nat_ipsec(intf.nat_ipsec, intf.settings.back())) ledger::stored();
    return nullptr;
}

/* IOS-XR "ipv4 access-group [common C] [LIST] ingress|egress [hardware-count]
 * [interface-statistics]": the interface's packet filter of that direction, as IOS "ip
 * access-group LIST in|out" gives it; a common list applies before the interface's own, so with
 * both the filter is the list joining them (AclChain); the counting options have no place in the
 * model. */
const char *intf_xr_access_group(IosParser &p, const Stmt &st) {
    std::size_t k = 0;
    std::string common;
    if (iequals(st.arg(0), "common")) {
        common.assign(st.arg(1));
        if (common.empty()) return "missing common access list";
        k = 2;
    }
    std::string list(st.arg(k));
    std::string_view direction = st.arg(k + 1);
    if (!common.empty() && (iequals(list, "ingress") || iequals(list, "egress"))) {
        direction = list; /* the common list alone */
        list = common;
        --k;
    } else if (!common.empty() && !list.empty()) {
        const std::string own = list;
        list = common + "+" + own;
        p.cfg().acl_chains.push_back(AclChain{list, {common, own}});
    }
    if (list.empty()) return "missing access list";
    if (!iequals(direction, "ingress") && !iequals(direction, "egress")) return "expected ingress or egress";
    std::vector<IntfProtocol> &protocol = p.intf().protocol;
    const std::size_t before = protocol.size();
    protocol_ios_interface(protocol, "ip access-group", std::string(list) + (iequals(direction, "ingress") ? " in" : " out"),
                           st.line.number);
    if (protocol.size() > before) ledger::stored();
    if (st.nargs() > k + 2)
        add_issue(p.cfg(), "ipv4 access-group", "counting options have no place in the model", st.line.number);
    return nullptr;
}

/* "crypto connect vlan N" of a port: the interface VLAN whose traffic the IPsec module between
 * them encrypts (the first statement wins, as with the other interface IPsec statements). */
const char *intf_crypto_connect(IosParser &p, const Stmt &st) {
    int64_t vlan = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, vlan)) return "bad VLAN";
    int32_t &connect = p.intf().nat_ipsec.crypto_connect_vlan;
    if (connect != 0) return "a second crypto connect VLAN not read: the first one stands";
    store(connect, static_cast<int32_t>(vlan));
    words_not_read(p, st, 1);
    return nullptr;
}

/* ---- tables ------------------------------------------------------------------------------------ */

/* ---- legacy protocols (IPX, bridging, RSRB, DLSw+: legacy_ios.cpp) ---------------------------- */

/* An IPX access-list deny left out (its reason reported with the line): what it denied now meets
 * the list's next entries. */
void ipx_deny_left_out_report(IosParser &p, const Stmt &st) {
    if (!p.cfg().legacy.ipx_deny_left_out) return;
    p.cfg().legacy.ipx_deny_left_out = false;
    add_issue(p.cfg(), text::join(Words(st.words).first(std::min<std::size_t>(st.words.size(), 2)), 0), kDenyLeftOut,
              st.line.number);
}

const char *top_legacy(IosParser &p, const Stmt &st) {
    LegacyBlock block = LegacyBlock::none;
    std::size_t index = 0;
    const char *reason = legacy_top_statement(p.cfg().legacy, Words(st.words), block, index);
    ipx_deny_left_out_report(p, st);
    if (reason == nullptr && block == LegacyBlock::ipx_router) p.push(Ctx::ipx_router, st.line.indent, index);
    else if (reason == nullptr && block == LegacyBlock::ipx_acl) p.push(Ctx::ipx_acl, st.line.indent, index);
    else if (reason == nullptr && block == LegacyBlock::skip) p.push(Ctx::ignored, st.line.indent);
    return reason;
}

const char *intf_legacy(IosParser &p, const Stmt &st) {
    return legacy_interface_statement(p.cfg().legacy, p.frame().index, Words(st.words));
}

const char *ipx_router_stmt(IosParser &p, const Stmt &st) {
    return legacy_ipx_router_statement(p.cfg().legacy, p.frame().index, Words(st.words));
}

const char *ipx_acl_stmt(IosParser &p, const Stmt &st) {
    const char *reason = legacy_ipx_acl_statement(p.cfg().legacy, p.frame().index, Words(st.words));
    ipx_deny_left_out_report(p, st);
    return reason;
}
/* ---- voice statements ------------------------------------------------------------------- */

/* A voice block header ("dial-peer voice 100 voip", "gatekeeper", "sip-ua", "mgcp call-agent
 * ...", "call fallback active"...): kept whole with the lines indented under it, which the voice
 * reader (voip_ios.cpp) reads. */
const char *top_voice(IosParser &p, const Stmt &st) {
    keep(p.cfg().voice_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    p.push(Ctx::voice, st.line.indent);
    return nullptr;
}

const char *voice_child(IosParser &p, const Stmt &st) {
    keep(p.cfg().voice_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "h323-gateway voip ..." under an interface: kept with the interface's name. */
const char *intf_voice(IosParser &p, const Stmt &st) {
    keep(p.cfg().voice_lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    return nullptr;
}

constexpr Row kVoiceRows[] = {
    {"*", voice_child},
};

/* ---- management and access-security statements ------------------------------------------ */

/* "service timestamps", "logging", "line", "aaa", "snmp-server", "username", "enable",
 * "ip name-server", "radius-server", "tacacs-server"...: kept whole, with the lines indented
 * under a block header ("line vty 0 4", "aaa group server"), for the management record builder. */
const char *top_mgmt(IosParser &p, const Stmt &st) {
    keep(p.cfg().mgmt_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    p.push(Ctx::mgmt, st.line.indent);
    return nullptr;
}

/* "ppp authentication|authorization|accounting ..." under an interface: kept with the
 * interface's name for the AAA interface table. */
const char *intf_mgmt(IosParser &p, const Stmt &st) {
    keep(p.cfg().mgmt_lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    return nullptr;
}

const char *mgmt_child(IosParser &p, const Stmt &st) {
    keep(p.cfg().mgmt_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "vacant-message|refuse-message ^C ... ^C" under a line: kept for the management reader like
 * the other line settings; the text between the delimiters, which may span lines, is the
 * statement's and carries nothing of its own. */
const char *mgmt_line_message(IosParser &p, const Stmt &st) {
    keep(p.cfg().mgmt_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    const std::string_view rest = st.rest(0);
    const std::string_view delim = text_delimiter(rest);
    if (delim.empty()) return nullptr;
    const std::string_view after = rest.substr(delim.size());
    if (after.find(delim) != std::string_view::npos) return nullptr;
    if (!p.skip_until(delim, false, after, CarriesNothing::banner)) return "text without end";
    return nullptr;
}

constexpr Row kMgmtRows[] = {
    {"vacant-message", mgmt_line_message},
    {"refuse-message", mgmt_line_message},
    {"*", mgmt_child},
};

/* ---- PIX/ASA firewall statements ------------------------------------------------------------ */

/* Names, objects and object groups, firewall access lists and groups, NAT, routes, fixups,
 * failover and contexts of a firewall: kept whole, block headers with the lines under them, and
 * read once the file is through (pix_read). Other configurations never use these words. */
const char *top_pix(IosParser &p, const Stmt &st) {
    if (!p.firewall) return text::kNotTaken; /* a router's file: no reader of its own takes it */
    keep(p.cfg().pix_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    p.push(Ctx::pix, st.line.indent);
    return nullptr;
}

/* Statements only a firewall writes ("webvpn", "group-policy", "tunnel-group" ...): a firewall's
 * are kept for the firewall reader; in a file read as a router's (a saved part of a firewall's
 * configuration without its version line) the model has no place for them, so they are reported
 * with the lines of their blocks. */
const char *top_firewall_only(IosParser &p, const Stmt &st) {
    if (p.firewall) return top_pix(p, st);
    return report_unread(p, st, 2, text::kNotModelled);
}

/* "time-range NAME" with its "periodic" and "absolute" lines: the model has no place for a time
 * range (an entry naming one is left out), so it is reported with the lines of its block. */
const char *top_time_range(IosParser &p, const Stmt &st) { return report_unread(p, st, 2, text::kNotModelled); }

const char *pix_child(IosParser &p, const Stmt &st) {
    keep(p.cfg().pix_lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

constexpr Row kPixRows[] = {
    {"*", pix_child},
};

/* ---- VPN and layer-2 VPN blocks ------------------------------------------------------------- */

/* VRF definitions, l2vpn, pseudowire classes, VFIs, L2TP classes and content-switching modules:
 * kept whole, block headers with the lines under them, and read once the file is through
 * (vpn_ios_read). */
const char *top_vpn(IosParser &p, const Stmt &st) {
    keep(p.cfg().vpn.lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    p.push(Ctx::vpn, st.line.indent);
    /* NX-OS "vrf context V": the static routes of V are written in its block */
    if (st.words.size() == 3 && iequals(st.words[0], "vrf") && iequals(st.words[1], "context")) p.frame().vrf = st.words[2];
    return nullptr;
}

const char *vpn_child(IosParser &p, const Stmt &st) {
    keep(p.cfg().vpn.lines, std::string(st.line.body), std::string(), st.line.number, st.line.indent);
    return nullptr;
}

/* "ip route ..." in an NX-OS "vrf context V" block: a static route of V. */
const char *vpn_ip_route(IosParser &p, const Stmt &st) {
    if (p.frame().vrf.empty()) return vpn_child(p, st);
    return ip_route_read(p, st, p.frame().vrf);
}

/* "xconnect group" and "bridge group" exist only inside an IOS-XR "l2vpn" block: they tell an
 * IOS-XR file ("l2vpn" itself does not: IOS writes "l2vpn xconnect context" and an "l2vpn" block
 * of its own). */
const char *vpn_xr_child(IosParser &p, const Stmt &st) {
    p.cfg().ios_xr = true;
    return vpn_child(p, st);
}

/* "xconnect PEER VCID ..." under an interface: kept with the interface's name. The settings of
 * its pseudowire indented under it ("l2tp id", "l2tp cookie", "l2tp hello", "backup peer" ...)
 * have no place in the interface's row and are reported. */
const char *intf_xconnect(IosParser &p, const Stmt &st) {
    keep(p.cfg().vpn.lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = "pseudowire setting of an interface xconnect not read: the model has no place for it";
    return nullptr;
}

/* IOS-XE "service instance N ethernet [EVC]": an Ethernet service of the interface. It and the
 * lines under it (its encapsulation, an "xconnect", a "bridge-domain" ...) are kept with the
 * interface's name for the VPN reader, which reads them as the interface's pseudowire or bridge
 * domain. */
const char *intf_service_instance(IosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 1, 2147483647, id)) return "bad service instance";
    keep(p.cfg().vpn.lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    p.push(Ctx::evc, st.line.indent, p.frame().index);
    return nullptr;
}

const char *evc_line(IosParser &p, const Stmt &st) {
    keep(p.cfg().vpn.lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    return nullptr;
}

/* IOS-XR "l2transport" in an interface's block: the interface is an attachment circuit, as the
 * word after a subinterface's name makes it; the settings under it ("propagate remote-status",
 * "l2protocol ...") have no place. */
const char *intf_l2transport(IosParser &p, const Stmt &st) {
    store(p.intf().l2transport_line, st.line.number);
    words_not_read(p, st, 0);
    p.push(Ctx::unread, st.line.indent);
    p.frame().unread_reason = "attachment circuit setting not read: the model has no place for it";
    return nullptr;
}

/* "neighbor ADDRESS VCID" under an IOS-XE "interface pseudowireN": the pseudowire's peer, kept
 * with the interface's name for the VFI or cross-connect that names the interface as its member.
 * On another interface it has no meaning the model knows. */
const char *intf_pseudowire_neighbor(IosParser &p, const Stmt &st) {
    if (!text::istarts_with(p.intf().name, "pseudowire")) return not_modelled(p, st);
    keep(p.cfg().vpn.lines, std::string(st.line.body), p.intf().name, st.line.number, st.line.indent);
    return nullptr;
}

constexpr Row kVpnRows[] = {
    {"ip route", vpn_ip_route},
    {"xconnect group", vpn_xr_child},
    {"bridge group", vpn_xr_child},
    {"*", vpn_child},
};

/* The fields a channel hashes to choose a frame's member link, as IOS ("src-dst-ip"), NX-OS
 * ("source-dest-ip", and as a direction and a field: "src-dst ip") and IOS-XR ("src-ip") name
 * them: RTRC_DISTRIB_* with the number of words it took into `used`; -1 for a method the model
 * has no code for (addresses mixed with ports, VLAN or MPLS fields and the like). */
int32_t distribution_method(Words w, std::size_t &used) {
    static constexpr text::Named kMethods[] = {
        {"src-mac", RTRC_DISTRIB_SRC_MAC},
        {"dst-mac", RTRC_DISTRIB_DST_MAC},
        {"src-dst-mac", RTRC_DISTRIB_SRC_DST_MAC},
        {"src-ip", RTRC_DISTRIB_SRC_IP},
        {"dst-ip", RTRC_DISTRIB_DST_IP},
        {"src-dst-ip", RTRC_DISTRIB_SRC_DST_IP},
        {"src-port", RTRC_DISTRIB_SRC_PORT},
        {"dst-port", RTRC_DISTRIB_DST_PORT},
        {"src-dst-port", RTRC_DISTRIB_SRC_DST_PORT},
        /* NX-OS "port-channel load-balance ethernet METHOD" */
        {"source-mac", RTRC_DISTRIB_SRC_MAC},
        {"destination-mac", RTRC_DISTRIB_DST_MAC},
        {"source-dest-mac", RTRC_DISTRIB_SRC_DST_MAC},
        {"source-ip", RTRC_DISTRIB_SRC_IP},
        {"destination-ip", RTRC_DISTRIB_DST_IP},
        {"source-dest-ip", RTRC_DISTRIB_SRC_DST_IP},
        {"source-port", RTRC_DISTRIB_SRC_PORT},
        {"destination-port", RTRC_DISTRIB_DST_PORT},
        {"source-dest-port", RTRC_DISTRIB_SRC_DST_PORT},
    };
    used = 1;
    std::string method(text::word(w, 0));
    /* NX-OS "src|dst|src-dst mac|ip|l4port|ip-l4port|..." */
    if ((iequals(method, "src") || iequals(method, "dst") || iequals(method, "src-dst")) && !text::word(w, 1).empty()) {
        const std::string_view field = w[1];
        method.append("-").append(iequals(field, "l4port") ? std::string_view("port") : field);
        used = 2;
    }
    int32_t code = -1;
    return text::find_named(kMethods, method, code) ? code : -1;
}

/* The device-wide method every port channel spreads its traffic by: IOS "port-channel
 * load-balance src-dst-ip", NX-OS "port-channel load-balance [ethernet] source-dest-ip" and "...
 * src-dst ip". What NX-OS adds that changes only how the fields are hashed ("rotate N",
 * "symmetric", "concatenation") has no place in the model; a method of one module's channels
 * ("module N") is not read, nor a method the model has no code for. */
const char *top_port_channel_load_balance(IosParser &p, const Stmt &st) {
    const Words w(st.words);
    if (std::find_if(w.begin(), w.end(), [](std::string_view x) { return iequals(x, "module"); }) != w.end())
        return report_unread(p, st, 2, "not read: the model has no place for the method of one module's port channels");
    std::size_t i = iequals(st.arg(0), "ethernet") ? 1 : 0;
    if (st.arg(i).empty()) return "missing method";
    std::size_t used = 0;
    const int32_t code = distribution_method(w.subspan(st.first_arg + i), used);
    if (code < 0) return report_unread(p, st, st.first_arg + i + used, text::kNotModelled);
    /* placed by the channels that take it: a device without one keeps it nowhere */
    ledger::held_by(kPlacedByValue);
    store(p.cfg().channel_distribution, code);
    p.cfg().channel_distribution_lines.push_back(st.line.number);
    i += used;
    if (i >= st.nargs()) return nullptr;
    const bool hash_only = iequals(st.arg(i), "rotate") || iequals(st.arg(i), "symmetric") || iequals(st.arg(i), "concatenation");
    verdict_report(p, st, Verdict(hash_only ? text::kNotModelled : kWordsNotRead, st.first_arg + i));
    return nullptr;
}

/* IOS-XR "bundle load-balancing hash src-ip|dst-ip" of a bundle: the method its own traffic is
 * spread by, in place of the device's. "hash auto" (the device's choice by kind of traffic) has
 * no code in the model; the bundle's other load-balancing settings have no place. */
const char *intf_bundle_load_balancing(IosParser &p, const Stmt &st) {
    if (p.intf().kind != IntfKind::aggregate) return "load balancing of an interface that is no bundle";
    if (!iequals(st.arg(0), "hash")) return not_modelled(p, st);
    if (st.arg(1).empty()) return "missing method";
    std::size_t used = 0;
    const int32_t code = distribution_method(Words(st.words).subspan(st.first_arg + 1), used);
    if (code < 0) return report_unread(p, st, st.first_arg + 1 + used, text::kNotModelled);
    store(p.intf().distribution, code);
    if (st.nargs() > 1 + used) words_not_read(p, st, 1 + used);
    return nullptr;
}

constexpr Row kTopRows[] = {
    {"hostname", top_hostname},
    {"switchname", top_hostname},
    {"interface", top_interface},
    {"port-channel load-balance", top_port_channel_load_balance},
    {"router", top_router},
    {"track", top_track},
    {"ip route", top_ip_route},
    {"ip prefix-list", top_prefix_list},
    {"prefix-list", top_firewall_prefix_list},
    {"time-range", top_time_range},
    {"access-list", top_access_list},
    {"ip access-list", top_ip_access_list},
    {"ipv4 access-list", top_ip_access_list},
    {"route-map", top_route_map},
    {"ip as-path", top_policy_line},
    {"ip community-list", top_policy_line},
    {"community-list", top_firewall_community_list},
    {"ip extcommunity-list", top_policy_line},
    {"ip default-network", top_policy_line},
    {"ip source-route", top_policy_line},
    {"no ip source-route", top_policy_line},
    {"ip route static inter-vrf", top_policy_line},
    {"no ip route static inter-vrf", top_policy_line},
    {"ip default-gateway", top_default_gateway},
    {"route-policy", top_rpl_block},
    {"prefix-set", top_rpl_block},
    {"rd-set", top_rpl_block},
    {"as-path-set", top_rpl_block},
    {"community-set", top_rpl_block},
    {"extcommunity-set", top_rpl_block},
    {"ip domain name", top_domain},
    {"ip domain-name", top_domain},
    {"no ip domain name", top_no_domain},
    {"no ip domain-name", top_no_domain},
    {"no domain-name", top_no_domain}, /* PIX/ASA */
    {"domain name", top_domain},
    {"domain-name", top_domain}, /* PIX/ASA */
    {"version", top_version},
    {"ASA Version", top_firewall_version},
    {"PIX Version", top_firewall_version},
    {"FWSM Version", top_firewall_version},
    {"ip routing", top_ip_routing},
    {"no ip routing", top_no_ip_routing},
    {"vlan", top_vlan},
    {"banner", top_banner},
    {"no banner", top_no_banner},
    {"ospfv3", top_ospfv3},
    {"macro name", top_macro},
    {"class-map", top_qos_block},
    {"policy-map", top_qos_block},
    {"table-map", top_qos_block},
    {"priority-list", top_qos_line},
    {"queue-list", top_qos_line},
    {"access-list rate-limit", top_qos_line},
    {"no class-map", top_qos_line},
    {"no policy-map", top_qos_line},
    {"ip nat", top_ip_nat},
    {"crypto", top_crypto},
    {"no crypto", top_no_crypto},
    {"isakmp", top_isakmp},
    {"ip multicast-routing", top_multicast},
    {"ip multicast", top_multicast},
    {"ip mroute", top_multicast},
    {"ip pim", top_multicast},
    {"ip msdp", top_multicast},
    {"ip dvmrp", top_multicast},
    {"ip igmp", top_multicast},
    {"ip mfib", top_multicast},
    {"ip sdr", top_multicast},
    {"mpls", top_mpls},
    {"no mpls", top_no_mpls},
    {"ip explicit-path", top_explicit_path},
    {"explicit-path", top_explicit_path},
    {"ip rsvp", top_rsvp},
    {"rsvp", top_rsvp_block},
    {"redundancy", top_redundancy},
    {"router hsrp", top_router_hsrp},
    {"router vrrp", top_router_vrrp},
    {"router static", top_router_static},
    {"router ospfv3", top_router_ospfv3},
    {"key chain", top_key_chain},
    {"router pim", top_xr_multicast},
    {"router igmp", top_xr_multicast},
    {"router msdp", top_xr_multicast},
    {"router mld", top_xr_multicast},
    {"multicast-routing", top_xr_multicast},
    {"ipx", top_legacy},
    {"no ipx", top_legacy},
    {"bridge", top_legacy},
    {"no bridge", top_legacy},
    {"source-bridge", top_legacy},
    {"dlsw", top_legacy},
    {"dial-peer voice", top_voice},
    {"no dial-peer voice", top_voice},
    {"map-class", top_map_class},
    {"voice-port", top_voice},
    {"voice service", top_voice},
    {"voice class", top_voice},
    {"voice register", top_voice},
    {"gateway", top_voice},
    {"gatekeeper", top_voice},
    {"mgcp", top_voice},
    {"ccm-manager", top_voice},
    {"sip-ua", top_voice},
    {"call fallback", top_voice},
    {"call threshold", top_voice},
    {"call treatment", top_voice},
    {"call spike", top_voice},
    {"gw-accounting", top_voice},
    /* voice settings the voice reader reports as having no place in the model: CME and SRST
     * phones and directory numbers, SCCP and STC application settings, voice applications,
     * translation rules, DSP cards and the other "voice ..." settings */
    {"voice", top_voice},
    {"no voice", top_voice},
    {"voice-card", top_voice},
    {"telephony-service", top_voice},
    {"ephone", top_voice},
    {"ephone-dn", top_voice},
    {"ephone-dn-template", top_voice},
    {"ephone-template", top_voice},
    {"ephone-hunt", top_voice},
    {"ephone-type", top_voice},
    {"call-manager-fallback", top_voice},
    {"stcapp", top_voice},
    {"sccp", top_voice},
    {"application", top_voice},
    {"service timestamps", top_mgmt},
    {"no service timestamps", top_mgmt},
    {"logging", top_mgmt},
    {"no logging", top_mgmt},
    {"line", top_mgmt},
    {"ip domain list", top_mgmt},
    {"ip domain-list", top_mgmt},
    {"ip name-server", top_mgmt},
    {"no ip name-server", top_mgmt},
    {"taskgroup", top_mgmt},
    {"usergroup", top_mgmt},
    {"vty-pool", top_mgmt},
    {"aaa", top_mgmt},
    {"aaa authentication banner", top_aaa_text},
    {"aaa authentication fail-message", top_aaa_text},
    {"snmp-server", top_mgmt},
    {"no snmp-server enable traps", top_mgmt},
    {"username", top_mgmt},
    {"no username", top_mgmt},
    {"enable", top_mgmt},
    {"no enable", top_mgmt},
    {"radius-server", top_mgmt},
    {"tacacs-server", top_mgmt},
    {"no radius-server", top_mgmt},
    {"no tacacs-server", top_mgmt},
    {"kerberos", top_mgmt},
    {"key config-key", top_mgmt},
    {"ip radius source-interface", top_mgmt},
    {"ip tacacs source-interface", top_mgmt},
    /* a firewall's forms; on a router the reader reports them ("ssh server v2" ...) */
    {"aaa-server", top_mgmt},
    {"ssh", top_mgmt},
    {"telnet", top_mgmt},
    {"radius server", top_mgmt},
    {"tacacs server", top_mgmt},
    {"no radius server", top_mgmt},
    {"no tacacs server", top_mgmt},
    {"no aaa", top_mgmt},
    {"no snmp-server", top_mgmt},
    {"domain", top_mgmt},
    {"privilege", top_mgmt},
    {"role", top_mgmt},
    {"name", top_pix},
    {"names", top_pix},
    {"object", top_pix},
    {"object-group", top_object_group},
    {"access-group", top_pix},
    {"nat", top_pix},
    {"global", top_pix},
    {"static", top_pix},
    {"route", top_pix},
    {"fixup", top_pix},
    {"alias", top_pix},
    {"failover", top_pix},
    {"firewall", top_pix},
    {"context", top_pix},
    {"class", top_pix},
    {"ip vrf", top_vpn},
    {"vrf definition", top_vpn},
    {"vrf context", top_vpn},
    {"vrf", top_vpn},
    {"l2vpn", top_vpn},
    {"pseudowire-class", top_vpn},
    {"l2 vfi", top_vpn},
    {"bridge-domain", top_vpn},
    {"l2tp-class", top_vpn},
    {"module ContentSwitchingModule", top_vpn},
    {"ip local policy", top_policy_line},
    {"sysopt", top_pix},
    {"floodguard", top_pix},
    {"timeout", top_pix},
    {"filter", top_pix},
    {"outbound", top_pix},
    {"apply", top_pix},
    {"established", top_pix},
    {"fragment", top_pix},
    {"ip verify reverse-path", top_pix},
    {"nameif", top_pix},
    {"ip address", top_pix},
    {"mtu", top_pix}, /* "mtu NAMEIF N": the MTU of a firewall's interface */
    {"no fixup", top_pix},
    {"no failover", top_pix},
    {"no sysopt", top_pix},
    {"tunnel-group", top_firewall_only},
    {"service-policy", top_pix},
    /* Firewall settings the model has no place for: the firewall reader reports them with the
     * lines of their blocks. */
    {"pager", top_firewall_only},
    {"no pager", top_firewall_only},
    {"asdm", top_firewall_only},
    {"no asdm", top_firewall_only},
    {"icmp", top_firewall_only},
    {"terminal", top_firewall_only},
    {"threat-detection", top_firewall_only},
    {"no threat-detection", top_firewall_only},
    {"ssl", top_firewall_only},
    {"webvpn", top_firewall_only},
    {"group-policy", top_firewall_only},
    {"dynamic-access-policy-record", top_firewall_only},
    {"prompt", top_firewall_only},
    {"no call-home", top_firewall_only},
    {"crashinfo", top_firewall_only},
    {"user-identity", top_firewall_only},
    {"pdm", top_firewall_only},
    {"ip audit", top_firewall_only},
    {"ip local pool", top_firewall_only},
    {"vpn-sessiondb", top_firewall_only},
    {"monitor-interface", top_firewall_only},
    {"nat-control", top_firewall_only},
    {"no nat-control", top_firewall_only},
    {"tls-proxy", top_firewall_only},
    {"dns-guard", top_firewall_only},
    {"no dns-guard", top_firewall_only},
    {"xlate", top_firewall_only},
    {"jumbo-frame", top_firewall_only},
    {"console", top_firewall_only},
    {"management-access", top_firewall_only},
    {"flow-export", top_firewall_only},
    {"dhcpd", top_firewall_only},
    {"dhcprelay", top_firewall_only},
    {"priority-queue", top_firewall_only},
    {"regex", top_firewall_only},
    {"url-server", top_firewall_only},
    {"url-block", top_firewall_only},
    {"virtual", top_firewall_only},
    {"auth-prompt", top_firewall_only},
    {"vpn load-balancing", top_firewall_only},
    /* Device settings the model has no place for. */
    {"boot-start-marker", top_marker},
    {"boot-end-marker", top_marker},
    {"boot", not_modelled},
    {"ntp", not_modelled},
    {"no ntp", not_modelled},
    {"clock", not_modelled},
    {"service", not_modelled},
    {"no service", not_modelled},
    {"no ip", not_modelled},
    {"ip cef", not_modelled},
    {"ip forward-protocol", not_modelled},
    {"ip tcp", not_modelled},
    {"ip http", not_modelled},
    {"ip domain lookup", not_modelled},
    {"ip domain-lookup", not_modelled},
    {"ip icmp", not_modelled},
    {"ip bgp-community", not_modelled},
    {"ip auth-proxy", not_modelled},
    {"ip admission", not_modelled},
    {"ip ssh", not_modelled},
    {"ip scp", not_modelled},
    {"ip dhcp", not_modelled},
    {"ip sla", not_modelled},
    {"ip subnet-zero", not_modelled},
    {"ip classless", not_modelled},
    {"ip flow-export", not_modelled},
    {"ipv6", not_modelled},
    {"no ipv6", not_modelled},
    {"memory-size", not_modelled},
    {"multilink", not_modelled},
    {"control-plane", not_modelled},
    {"spanning-tree", not_modelled},
    {"vtp", not_modelled},
    {"archive", not_modelled},
    {"license", not_modelled},
    {"feature", top_feature},
    {"cdp", not_modelled},
    {"no cdp", not_modelled},
    {"lldp", not_modelled},
    /* platform services: Smart Call Home, flexible NetFlow records, exporters and monitors, the
     * embedded event manager's applets, multilayer switching, ARP inspection and the ARP cache,
     * the IOS-XR TFTP client, transceiver modes */
    {"call-home", not_modelled},
    {"flow", not_modelled},
    {"event manager", not_modelled},
    {"mls", not_modelled},
    {"ip arp", not_modelled},
    {"tftp", not_modelled},
    {"transceiver", not_modelled},
    {"mac access-list", not_modelled},
    {"same-security-traffic", not_modelled},
    {"zone", firewall_zone},
    /* zone-based inspection: "zone-pair security NAME source Z destination Z" with its
     * "service-policy type inspect P", reported with its block */
    {"zone-pair", not_modelled},
    {"parameter-map", not_modelled},
    {"ip inspect", not_modelled},
    {"dns", not_modelled},
    {"http", not_modelled},
    {"admin-context", not_modelled},
    {"resource", not_modelled},
    {"dns-group-map", not_modelled},
    {"dns-group", not_modelled},
    /* cable modem termination systems: the cable plant, DOCSIS and PacketCable */
    {"cable", not_modelled},
    {"no cable", not_modelled},
    {"controller", not_modelled},
    {"depi", not_modelled},
    {"depi-class", not_modelled},
    {"depi-tunnel", not_modelled},
    {"packetcable", not_modelled},
    /* switch and platform settings */
    {"switch", not_modelled},
    {"switchport default", not_modelled},
    {"no spanning-tree", not_modelled},
    {"monitor", not_modelled},
    {"monitor-session", not_modelled},
    {"hardware", not_modelled},
    {"fpd", not_modelled},
    {"vdc", not_modelled},
    {"network-clock", not_modelled},
    {"dial-control-mib", not_modelled},
    {"template", not_modelled},
    /* EOS-style management blocks ("management ssh", "management console") */
    {"management", not_modelled},
    {"wsma", not_modelled},
    {"confdConfig", not_modelled},
    /* link-layer security and first-hop settings */
    {"arp", top_arp},
    {"no arp", top_arp},
    {"device-tracking", not_modelled},
    {"dot1x", not_modelled},
    {"cts", not_modelled},
    {"mka", not_modelled},
    {"ethernet", not_modelled},
    {"clns", not_modelled},
    {"cef", not_modelled},
    {"no access-list", not_modelled},
};

constexpr Row kInterfaceRows[] = {
    {"description", intf_description},
    {"ip address", intf_ip_address},
    {"ipv4 address", intf_ipv4_address},
    {"no ipv4 address", intf_no_ipv4_address},
    {"ipv4 mtu", intf_mtu<&Interface::ip_mtu>},
    {"no ip address", intf_no_ip_address},
    {"ip unnumbered", intf_unnumbered},
    {"shutdown", intf_shutdown},
    {"no shutdown", intf_no_shutdown},
    {"bandwidth", intf_bandwidth},
    {"mtu", intf_mtu<&Interface::mtu>},
    {"ip mtu", intf_mtu<&Interface::ip_mtu>},
    {"encapsulation", intf_encapsulation},
    {"speed", intf_speed},
    {"ip vrf forwarding", intf_vrf},
    {"ip vrf sitemap", intf_vrf_sitemap},
    {"vrf forwarding", intf_vrf},
    {"vrf member", intf_vrf},
    {"vrf", intf_vrf},
    {"vlan", intf_vlan},
    {"switchport", intf_switchport},
    {"no switchport", intf_no_switchport},
    {"spanning-tree", intf_spanning_tree},
    {"l2protocol-tunnel", intf_l2protocol_tunnel},
    {"isdn guard-timer", intf_isdn_guard_timer},
    {"channel-group", intf_channel_group},
    {"member-interface", intf_member_interface},
    {"ppp multilink", intf_ppp_multilink},
    {"no ppp multilink", intf_no_ppp_multilink},
    {"multilink-group", intf_multilink_group},
    {"no multilink-group", intf_no_multilink_group},
    {"ima-group", intf_ima_group},
    {"no ima-group", intf_no_ima_group},
    {"ima", intf_ima},
    {"ip ospf", intf_protocol<2>},
    {"ip rip", intf_protocol<2>},
    {"ip hello-interval", intf_protocol<2>},
    {"ip hold-time", intf_protocol<2>},
    {"ip bandwidth-percent", intf_protocol<2>},
    {"ip summary-address", intf_protocol<2>},
    {"ip authentication", intf_protocol<2>},
    {"ip split-horizon", intf_protocol<2>},
    {"no ip split-horizon", intf_protocol<3>},
    {"ip router", intf_protocol<2>},
    {"ip router isis", intf_protocol<3>},
    {"ip passive-interface", intf_protocol<2>},
    {"isis", intf_protocol<1>},
    {"no isis", intf_protocol<2>},
    {"no ip ospf", intf_protocol<3>},
    {"standby", intf_protocol<1>},
    {"hsrp", intf_hsrp},
    {"no standby", intf_protocol<2>},
    {"vrrp", intf_vrrp},
    {"no vrrp", intf_protocol<2>},
    {"glbp", intf_generic<1>},
    {"ip access-group", intf_protocol<2>},
    {"ip policy", intf_protocol<2>},
    {"ip nat", intf_nat_ipsec<intf_ip_nat>},
    {"ip pim", intf_multicast},
    {"ip igmp", intf_multicast},
    {"ip helper-address", intf_protocol<2>},
    {"ip dhcp relay address", intf_protocol<4>},
    {"ip directed-broadcast", intf_protocol<2>},
    {"no ip directed-broadcast", intf_protocol<3>},
    {"ip redirects", intf_protocol<2>},
    {"no ip redirects", intf_protocol<3>},
    {"ip unreachables", intf_protocol<2>},
    {"no ip unreachables", intf_protocol<3>},
    {"ip mask-reply", intf_protocol<2>},
    {"no ip mask-reply", intf_protocol<3>},
    {"ip proxy-arp", intf_generic<2>},
    {"no ip proxy-arp", intf_generic<3>},
    {"mpls", intf_mpls<1>},
    {"ip rsvp", intf_mpls<2>},
    {"tunnel mode", intf_mpls<2>},
    {"tunnel destination", intf_nat_ipsec<intf_mpls<2>>},
    {"tunnel mpls", intf_mpls<2>},
    {"destination", intf_xr_tunnel_te},
    {"signalled-bandwidth", intf_xr_tunnel_te},
    {"signalled-name", intf_xr_tunnel_te},
    {"priority", intf_xr_tunnel_te},
    {"path-option", intf_xr_tunnel_te},
    {"path-selection", intf_xr_tunnel_te},
    {"autoroute", intf_xr_tunnel_te},
    {"record-route", intf_xr_tunnel_te},
    {"fast-reroute", intf_xr_tunnel_te},
    {"affinity", intf_xr_tunnel_te},
    {"auto-bw", intf_xr_tunnel_te},
    {"forwarding-adjacency", intf_xr_tunnel_te},
    {"load-share", intf_xr_tunnel_te},
    {"backup-bw", intf_xr_tunnel_te},
    {"crypto map", intf_nat_ipsec<intf_generic<2>>},
    {"crypto connect vlan", intf_crypto_connect},
    {"service-policy", intf_qos},
    {"no service-policy", intf_qos},
    {"frame-relay", intf_generic<1>},
    {"frame-relay interface-dlci", intf_fr_interface_dlci},
    {"frame-relay map", intf_fr_map},
    {"frame-relay class", intf_fr_class},
    {"pvc", intf_atm_pvc},
    {"tunnel", intf_generic<2>},
    {"tunnel protection", intf_nat_ipsec<intf_generic<2>>},
    {"ip nhrp", intf_generic<3>},
    {"nameif", intf_generic<1>},
    {"security-level", intf_generic<1>},
    {"delay", intf_delay},
    {"duplex", intf_generic<1>},
    {"max-reserved-bandwidth", intf_qos},
    {"hold-queue", intf_qos},
    {"priority-group", intf_qos},
    {"custom-queue-list", intf_qos},
    {"rate-limit", intf_qos},
    {"traffic-shape", intf_qos},
    {"random-detect", intf_qos},
    {"fair-queue", intf_qos},
    {"no fair-queue", intf_qos},
    {"ip multicast", intf_multicast},
    {"ip dvmrp", intf_multicast},
    {"no ip dvmrp", intf_multicast},
    {"no ip pim", intf_multicast},
    {"no ip igmp", intf_multicast},
    {"no ip multicast", intf_multicast},
    {"no ip mfib", intf_multicast},
    {"no ip cgmp", intf_multicast},
    {"ip sdr", intf_multicast},
    {"no ip sdr", intf_multicast},
    {"no ip rsvp", intf_mpls<3>},
    {"no mpls", intf_mpls<2>},
    {"ip cgmp", intf_multicast},
    {"ip mfib", intf_multicast},
    {"ip pim-sparse", intf_multicast},
    {"ip multicast-boundary", intf_multicast},
    {"ipx", intf_legacy},
    {"no ipx", intf_legacy},
    {"bridge-group", intf_legacy},
    {"source-bridge", intf_legacy},
    {"ring-speed", intf_legacy},
    {"multiring", intf_legacy},
    {"h323-gateway voip", intf_voice},
    /* "no h323-gateway voip interface" (a full listing's default): the interface is no gateway
     * interface, nothing to keep */
    {"no h323-gateway voip", not_modelled},
    /* a dialer's and a PPPoE client's call settings, and the PPP options other than
     * authentication and multilink: the model has no place for them */
    {"dialer", not_modelled},
    {"dialer-group", not_modelled},
    {"pppoe-client", not_modelled},
    {"pppoe", not_modelled},
    {"ppp chap", not_modelled},
    {"ppp pap", not_modelled},
    {"ppp ipcp", not_modelled},
    {"ppp authentication", intf_mgmt},
    {"ppp authorization", intf_mgmt},
    {"ppp accounting", intf_mgmt},
    {"xconnect", intf_xconnect},
    {"service instance", intf_service_instance},
    {"l2transport", intf_l2transport},
    {"neighbor", intf_pseudowire_neighbor},
    /* the other settings of a pseudowire interface: the peer's row has no place for them */
    {"source template", not_modelled},
    {"control-word", not_modelled},
    {"signaling protocol", not_modelled},
    {"ipv4 unnumbered", intf_unnumbered},
    {"bundle id", intf_bundle_id},
    {"bundle minimum-active", intf_bundle_minimum_active},
    {"bundle load-balancing", intf_bundle_load_balancing},
    {"no nameif", intf_no_firewall_setting},
    {"no security-level", intf_no_firewall_setting},
    /* Interface settings the model has no place for. */
    {"negotiation", not_modelled},
    /* port access control and first-hop security: 802.1X, MAC authentication bypass, DHCP
     * snooping, ARP inspection and the ARP cache's timeout, unicast reverse-path checks */
    {"dot1x", not_modelled},
    {"no dot1x", not_modelled},
    {"mab", not_modelled},
    {"no mab", not_modelled},
    {"authentication", not_modelled},
    {"no authentication", not_modelled},
    {"access-session", not_modelled},
    {"ip dhcp", not_modelled},
    {"ip arp", not_modelled},
    {"ip verify", not_modelled},
    /* link-layer settings: LLDP, flow control, multilayer switching QoS, spanning-tree guards
     * turned off (which make no switch port of a port), an IOS-XR management virtual address */
    {"lldp", not_modelled},
    {"no lldp", not_modelled},
    {"flowcontrol", not_modelled},
    {"mls", not_modelled},
    {"no spanning-tree", intf_no_spanning_tree},
    {"ipv4 virtual address", not_modelled},
    {"no negotiation", not_modelled},
    {"zone-member", firewall_zone},
    {"ip inspect", not_modelled},
    {"media-type", not_modelled},
    {"lacp", intf_lacp},
    {"port-channel", intf_port_channel},
    {"keepalive", not_modelled},
    {"no keepalive", not_modelled},
    {"load-interval", not_modelled},
    {"ipv6", not_modelled},
    {"no ipv6", not_modelled},
    {"cdp", not_modelled},
    {"no cdp", not_modelled},
    {"mop", not_modelled},
    {"no mop", not_modelled},
    {"ip route-cache", not_modelled},
    {"no ip route-cache", not_modelled},
    {"ip mroute-cache", not_modelled},
    {"no ip mroute-cache", not_modelled},
    {"ip tcp", not_modelled},
    {"ip flow", not_modelled},
    {"ip virtual-reassembly", not_modelled},
    {"no ip virtual-reassembly", not_modelled},
    {"storm-control", not_modelled},
    {"carrier-delay", not_modelled},
    {"logging event", not_modelled},
    {"no logging event", not_modelled},
    {"snmp trap", not_modelled},
    {"no snmp trap", not_modelled},
    {"clock", not_modelled},
    {"bfd", not_modelled},
    {"rewrite", not_modelled},
    {"ipv4 access-group", intf_xr_access_group},
    {"member vni", not_modelled},
    {"host-reachability", not_modelled},
    {"host-reachabilty", not_modelled},
    {"overlay-encapsulation", not_modelled},
    {"source-interface", not_modelled},
    {"no ip", not_modelled},
    {"ip cef", not_modelled},
    {"ip load-sharing", not_modelled},
    {"ip flowspec", not_modelled},
    {"bgp-policy", not_modelled},
    {"no bgp-policy", not_modelled},
    {"arp", not_modelled},
    {"no arp", not_modelled},
    {"ethernet", not_modelled},
    {"medium", not_modelled},
    {"no medium", not_modelled},
    {"mka", not_modelled},
    {"no mka", not_modelled},
    {"device-tracking", not_modelled},
    {"cts", not_modelled},
    {"clns", not_modelled},
    {"network-clock", not_modelled},
    {"synchronous", not_modelled},
    {"no synchronous", not_modelled},
    {"cable", not_modelled},
    {"no cable", not_modelled},
    {"downstream", not_modelled},
    {"upstream", not_modelled},
    {"sflow", not_modelled},
    /* other dialects' port settings */
    {"port-name", not_modelled},
    {"enable", not_modelled},
    {"route-only", not_modelled},
    {"gig-default", not_modelled},
};

/* The catch-all row comes last: on equal pattern length the first row wins. */
constexpr Row kRouterRows[] = {
    {"network", router_network},
    {"neighbor", router_neighbor},
    {"no neighbor", router_no_neighbor},
    {"router-id", router_router_id},
    {"bgp router-id", router_router_id},
    {"eigrp router-id", router_router_id},
    {"passive-interface default", router_passive_default},
    {"passive-interface", router_passive},
    {"no passive-interface", router_no_passive},
    {"address-family", router_address_family},
    {"vrf", router_vrf},
    {"neighbor-group", router_neighbor_group},
    {"af-group", router_bgp_group},
    {"session-group", router_bgp_group},
    {"template", router_template},
    {"topology", router_topology},
    {"af-interface", router_af_interface},
    {"area", router_area},
    {"interface", router_interface},
    {"mpls", router_mpls},
    {"bgp dampening", router_bgp_dampening},
    {"*", router_generic},
};

constexpr Row kMplsLdpRows[] = {
    {"*", mpls_ldp_child},
};

constexpr Row kRedundancyRows[] = {
    {"mode", redundancy_mode},
    {"high-availability", redundancy_high_availability},
    {"*", redundancy_other},
};

constexpr Row kRedundancyHaRows[] = {
    {"config-sync", redundancy_config_sync},
    {"single-router-mode", redundancy_single_router},
    {"*", redundancy_other},
};

constexpr Row kMplsTeRows[] = {
    {"*", mpls_te_child},
};

constexpr Row kRsvpRows[] = {
    {"*", rsvp_child},
};

constexpr Row kExplicitPathRows[] = {
    {"next-address", explicit_path_hop},
    {"exclude-address", explicit_path_hop},
    {"index", explicit_path_hop},
    {"*", explicit_path_hop},
};

/* The lines of a service instance, every one the VPN reader's. */
constexpr Row kEvcRows[] = {
    {"*", evc_line},
};

constexpr Row kPvcRows[] = {
    {"class", pvc_class},        {"class-vc", pvc_class}, {"protocol ip", pvc_protocol_ip}, {"cbr", pvc_service<0>},
    {"abr", pvc_service<1>},     {"ubr", pvc_service<2>}, {"ubr+", pvc_service<3>},         {"vbr-rt", pvc_service<4>},
    {"vbr-nrt", pvc_service<5>}, {"*", pvc_other},
};

constexpr Row kMapClassRows[] = {
    {"frame-relay cir", map_class_rate<0>},
    {"frame-relay bc", map_class_rate<2>},
    {"frame-relay be", map_class_rate<4>},
    {"*", map_class_other},
};

constexpr Row kCryptoRows[] = {
    {"*", crypto_entry},
};

constexpr Row kRouteMapRows[] = {
    {"match", route_map_match},       {"no match", route_map_no_match},       {"set", route_map_set},
    {"continue", route_map_continue}, {"description", route_map_description},
};

constexpr Row kAclRows[] = {
    {"*", acl_entry},
};

constexpr Row kQosRows[] = {
    {"*", qos_sub},
};

constexpr Row kIpxRouterRows[] = {
    {"*", ipx_router_stmt},
};

constexpr Row kIpxAclRows[] = {
    {"*", ipx_acl_stmt},
};

constexpr Row kVlanRows[] = {
    {"name", vlan_name},
    {"*", vlan_other},
};

/* The statements whose handlers read the second routing module's half of a shared
 * configuration ("KEYWORDS A alt KEYWORDS B") themselves, or report it. */
bool reads_alt_half(const Row &row, std::span<const std::string_view> words) {
    if (row.handler == top_hostname || row.handler == top_default_gateway || row.handler == intf_ip_address ||
        row.handler == router_router_id)
        return true;
    return iequals(words[0], "standby") || (iequals(words[0], "ipx") && words.size() > 1 && text::kw(words[1], "network", 3));
}

/* Where the second routing module's half of a shared configuration's statement starts: an "alt"
 * after the matched keywords followed by the statement's first word again; npos without one. */
std::size_t alt_half_at(std::span<const std::string_view> words, std::size_t matched) {
    for (std::size_t i = std::max<std::size_t>(matched, 1); i + 1 < words.size(); ++i)
        if (iequals(words[i], "alt") && iequals(words[i + 1], words[0])) return i;
    return std::string_view::npos;
}

/* ---- the parser --------------------------------------------------------------------------------- */

} // namespace

namespace ios {

bool unindented_in_block(bool interface, std::span<const std::string_view> words, bool firewall) {
    /* a "no" form of the block's that takes back what the block holds */
    if (words.size() > 1 && iequals(words[0], "no") && removal_in_block(interface, words.subspan(1))) return true;
    std::size_t m1 = 0, m2 = 0;
    const Row *top_row = text::find_row(std::span<const Row>(kTopRows), words, m1);
    const Row *blk_row = interface ? text::find_row(std::span<const Row>(kInterfaceRows), words, m2)
                                   : text::find_row(std::span<const Row>(kRouterRows), words, m2);
    /* The firewall rows ("ip address NAMEIF ...", "nameif") are top-level in firewall
     * files only; elsewhere they do not keep a line out of its block. */
    const bool top_known = top_row != nullptr && (firewall || top_row->handler != top_pix);
    if (blk_row == nullptr || blk_row->pattern == "*") return false;
    /* a "no" form the block names more closely than the top level ("no ip ospf cost" beside the
     * top level's "no ip ...") takes back a statement of the block */
    return !top_known || (iequals(words[0], "no") && m2 > m1);
}

std::string_view text_delimiter(std::string_view text) {
    if (text.empty()) return {};
    const std::string_view delim = text.starts_with("^C") ? text.substr(0, 2) : text.substr(0, 1);
    const char c = delim[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return {};
    return delim;
}

const char *parse_addr_mask(const Stmt &st, std::size_t i, Address &out, std::size_t &used) {
    std::string_view a = st.arg(i);
    if (a.find('/') != std::string_view::npos) {
        if (!text::parse_prefix(a, out)) return "bad address";
        used = 1;
        return nullptr;
    }
    uint32_t value = 0, mask = 0;
    if (!parse_ipv4(a, value)) return "bad address";
    if (st.arg(i + 1).empty()) return "missing mask";
    if (!text::parse_mask(st.arg(i + 1), mask) || !text::mask_is_contiguous(mask)) return "bad mask";
    out.value = value;
    out.mask = mask;
    used = 2;
    return nullptr;
}

std::size_t intf_name_words(const Stmt &st, std::size_t i) { return rtrcfg::intf_name_words(Words(st.words), st.first_arg + i); }

std::string intf_name_arg(const Stmt &st, std::size_t i) { return rtrcfg::intf_name_at(Words(st.words), st.first_arg + i); }

std::size_t quoted_arg_end(const Stmt &st, std::size_t at) {
    if (!st.arg(at).starts_with('"')) return at;
    const auto closes = [&](std::size_t k) {
        const std::string_view q = st.arg(k);
        return q.ends_with('"') && (k > at || q.size() > 1);
    };
    std::size_t last = at;
    while (last + 1 < st.nargs() && !closes(last)) ++last;
    return last;
}

void words_not_read(IosParser &p, const Stmt &st, std::size_t i) {
    text::add_words_not_read(p.cfg(), Words(st.words), st.first_arg + i, st.line.number);
}

const char *report_unread(IosParser &p, const Stmt &st, std::size_t n, const char *reason) {
    text::add_issue(p.cfg(), rtrrec::leading_words(Words(st.words), n), reason, st.line.number);
    p.push(Ctx::unread, st.line.indent);
    return nullptr;
}

std::string IosParser::acl_numbered(const Line &line, std::size_t from) const {
    std::vector<std::string_view> w;
    text::split_words(line.body, w);
    const int64_t number = removals_.acl_number(line.number);
    if (number < 0 || from >= w.size()) return std::string(text::rest_from(line.body, w, from));
    /* a numbered list's line: the list's number stays in front */
    std::string out = from == 0 ? std::string() : std::string(w[from]) + " ";
    const std::size_t entry = from == 0 ? 0 : from + 1;
    return out + std::to_string(number) + " " + std::string(text::rest_from(line.body, w, entry));
}

bool IosParser::form_read(std::span<const std::string_view> words) {
    std::size_t matched = 0;
    const Row *row = text::find_row(table(frame().ctx), words, matched);
    return row != nullptr && row->handler != not_modelled;
}

std::span<const Row> IosParser::table(Ctx ctx) const {
    switch (ctx) {
    case Ctx::top:
        return kTopRows;
    case Ctx::interface:
        return kInterfaceRows;
    case Ctx::router:
        return kRouterRows;
    case Ctx::vlan:
        return kVlanRows;
    case Ctx::pvc:
        return kPvcRows;
    case Ctx::evc:
        return kEvcRows;
    case Ctx::acl:
        return kAclRows;
    case Ctx::route_map:
        return kRouteMapRows;
    case Ctx::qos:
        return kQosRows;
    case Ctx::crypto:
        return kCryptoRows;
    case Ctx::ipx_router:
        return kIpxRouterRows;
    case Ctx::ipx_acl:
        return kIpxAclRows;
    case Ctx::voice:
        return kVoiceRows;
    case Ctx::pix:
        return kPixRows;
    case Ctx::mgmt:
        return kMgmtRows;
    case Ctx::map_class:
        return kMapClassRows;
    case Ctx::explicit_path:
        return kExplicitPathRows;
    case Ctx::vpn:
        return kVpnRows;
    case Ctx::mpls_ldp:
        return kMplsLdpRows;
    case Ctx::mpls_te:
        return kMplsTeRows;
    case Ctx::rsvp:
        return kRsvpRows;
    case Ctx::redundancy:
        return kRedundancyRows;
    case Ctx::redundancy_ha:
        return kRedundancyHaRows;
    case Ctx::xr_hsrp:
        return xr_hsrp_rows();
    case Ctx::xr_hsrp_intf:
        return xr_hsrp_intf_rows();
    case Ctx::xr_hsrp_group:
        return xr_hsrp_group_rows();
    case Ctx::xr_vrrp:
        return kXrVrrpRows;
    case Ctx::xr_vrrp_intf:
        return kXrVrrpIntfRows;
    case Ctx::vrrp_group:
        return kVrrpGroupRows;
    case Ctx::xr_multicast:
        return kXrMulticastRows;
    case Ctx::xr_static:
        return xr_static_rows();
    case Ctx::ignored:
    case Ctx::unread:
        return {};
    }
    return {};
}

std::size_t IosParser::interface_index(std::string_view written, int32_t line) {
    std::string full = canonical_intf_name(written, Vendor::cisco);
    if (auto found = intf_by_name_.find(full); found != intf_by_name_.end()) return found->second;
    const std::string_view name = full;
    Interface intf;
    intf.name.assign(name);
    intf.kind = intf_kind_from_name(name, Vendor::cisco);
    intf.null_interface = text::istarts_with(name, "null");
    std::size_t dot = name.rfind('.');
    if (intf.kind == IntfKind::subinterface) {
        intf.parent.assign(name.substr(0, dot));
        intf.media = intf_media_from_name(intf.parent, Vendor::cisco);
        intf.name_speed_bps = intf_speed_from_name(intf.parent, Vendor::cisco);
    } else {
        intf.media = intf_media_from_name(name, Vendor::cisco);
        intf.name_speed_bps = intf_speed_from_name(name, Vendor::cisco);
    }
    intf.name_number = text::intf_name_number(name, intf.kind);
    intf.line = line;
    const std::size_t idx = cfg_.interfaces.size();
    cfg_.interfaces.push_back(std::move(intf));
    intf_by_name_.emplace(std::move(full), idx);
    return idx;
}

std::vector<std::string_view> IosParser::block_headers(Ctx ctx) const {
    std::size_t first = stack_.size();
    while (first > 0 && stack_[first - 1].ctx == ctx) --first;
    std::vector<std::string_view> headers;
    for (std::size_t i = first; i < stack_.size(); ++i) headers.push_back(stack_[i].block);
    return headers;
}

std::size_t IosParser::interface_find(std::string_view written) const {
    const auto found = intf_by_name_.find(canonical_intf_name(written, Vendor::cisco));
    return found == intf_by_name_.end() ? SIZE_MAX : found->second;
}

std::size_t IosParser::process_index(std::string_view protocol, std::string_view id, std::string_view vrf, int32_t line,
                                     bool multicast) {
    std::string key;
    key.append(protocol).push_back(' ');
    key.append(id).push_back(' ');
    key.append(vrf);
    if (multicast) key.append(" \tmulticast");
    auto [it, added] = proc_by_key_.try_emplace(key, cfg_.processes.size());
    if (added) {
        RoutingProcess proc;
        proc.protocol.assign(protocol);
        proc.id.assign(id);
        proc.vrf.assign(vrf);
        proc.line = line;
        proc.multicast = multicast;
        cfg_.processes.push_back(std::move(proc));
    }
    return it->second;
}

namespace {
std::string neighbor_key(std::size_t proc_index, std::string_view peer, std::string_view vrf) {
    std::string key = std::to_string(proc_index);
    key.push_back(' ');
    key.append(vrf).push_back(' ');
    key.append(peer);
    return key;
}
} // namespace

Neighbor *IosParser::neighbor_find(RoutingProcess &proc, std::size_t proc_index, std::string_view peer, std::string_view vrf) {
    const auto it = neighbor_by_key_.find(neighbor_key(proc_index, peer, vrf));
    return it == neighbor_by_key_.end() ? nullptr : &proc.neighbors[it->second];
}

Neighbor &IosParser::neighbor(RoutingProcess &proc, std::size_t proc_index, std::string_view peer, std::string_view vrf) {
    auto [it, added] = neighbor_by_key_.try_emplace(neighbor_key(proc_index, peer, vrf), proc.neighbors.size());
    if (added) {
        Neighbor n;
        n.peer.assign(peer);
        n.vrf.assign(vrf);
        uint32_t v = 0;
        n.is_address = parse_ipv4(peer, v);
        proc.neighbors.push_back(std::move(n));
    }
    return proc.neighbors[it->second];
}

bool IosParser::skip_until(std::string_view delim, bool whole_line, std::string_view rest_of_first, CarriesNothing why,
                           std::string *text) {
    (void)rest_of_first;
    constexpr int32_t kLookAhead = 5000;
    std::size_t start = reader_.position();
    int32_t start_number = reader_.number();
    std::string key(delim);
    key.push_back(whole_line ? 'L' : 'S');
    auto clean = clean_until_.find(key);
    Line line;
    int32_t seen = 0;
    /* Resume a look-ahead that already found no end past this point. */
    if (clean != clean_until_.end() && clean->second > start) return false;
    while (seen < kLookAhead && reader_.next(line)) {
        ++seen;
        const std::size_t at = whole_line ? (line.body == delim ? 0 : std::string_view::npos) : line.text.find(delim);
        if (text != nullptr) text->append("\n").append(line.text.substr(0, at));
        if (at != std::string_view::npos) {
            cfg_.lines += seen;
            if (text != nullptr) ledger::read_span(start_number + 1, line.number);
            else ledger::nothing_span(start_number + 1, line.number, why);
            return true;
        }
    }
    clean_until_[key] = reader_.position();
    reader_.rewind(start, start_number);
    if (text != nullptr) text->clear();
    return false;
}

/* Interface keywords that hand-written files abbreviate ("encap frame-relay"), each with the
 * fewest letters the device takes for it. */
constexpr std::pair<std::string_view, std::size_t> kInterfaceAbbreviations[] = {{"encapsulation", 4}};

void IosParser::dispatch(const Line &line, std::vector<std::string_view> &words) {
    if (frame().ctx == Ctx::unread) {
        /* Each statement of a block that is not read is reported on its own line. */
        const char *reason = frame().unread_reason != nullptr ? frame().unread_reason : "in a block that is not read";
        add_issue(cfg_, form_words(Words(words), 2), reason, line.number);
        push(Ctx::unread, line.indent);
        frame().unread_reason = reason;
        return;
    }
    if (frame().ctx == Ctx::interface)
        for (const auto &[full, fewest] : kInterfaceAbbreviations)
            if (text::kw(words[0], full, fewest)) words[0] = full;
    std::size_t matched = 0;
    const Row *row = text::find_row(table(frame().ctx), std::span<const std::string_view>(words), matched);
    if (row == nullptr) {
        /* Unknown, or a line of an unknown statement's block: skipped with what is indented under
         * it, and reported once the parse is done unless a reader of kept lines or of the listings
         * after a prompt takes it. A line under a statement a handler left untaken stays for the
         * statements-not-read fallback. */
        const bool in_unknown = frame().ctx == Ctx::ignored && frame().unknown;
        const bool report = frame().ctx != Ctx::ignored || in_unknown;
        if (report)
            cfg_.deferred_reports.push_back(
                DeferredReport{line.number, form_words(Words(words), 2), in_unknown ? text::kInUnknownBlock : text::kNotKnown});
        push(Ctx::ignored, line.indent);
        frame().unknown = report;
        return;
    }
    /* The second routing module's half of a statement that only the designated module's half is
     * read of: the handler sees the first half alone, and the second is reported. */
    Line first = line;
    if (const std::size_t alt = alt_half_at(words, matched); alt != std::string_view::npos && !reads_alt_half(*row, words)) {
        const std::string statement =
            text::join(std::span<const std::string_view>(words.data(), std::min(matched, words.size())), 0);
        add_issue(cfg_, statement + " alt", "the second routing module's half not read", line.number);
        first.body = text::trim(line.body.substr(0, static_cast<std::size_t>(words[alt].data() - line.body.data())));
        words.resize(alt);
    }
    Stmt st{first, words, matched};
    std::size_t depth = stack_.size();
    const ledger::Statement reading(line.number);
    /* What a statement of an interface block stores, that interface's record takes. */
    const ledger::Holder holding(interface_holder());
    if (const char *reason = row->handler(*this, st); reason == text::kNotTaken) {
        if (stack_.size() == depth) push(Ctx::ignored, line.indent);
    } else if (reason != nullptr) {
        std::string statement = text::join(std::span<const std::string_view>(words.data(), std::min(matched, words.size())), 0);
        add_issue(cfg_, statement, reason, line.number);
        /* What is indented under a statement that is not read is not read either. */
        if (stack_.size() == depth) push(Ctx::unread, line.indent);
        else if (stack_.back().ctx == Ctx::ignored) stack_.back().ctx = Ctx::unread;
    } else {
        ++cfg_.statements;
    }
}

/* IOS-XR opens its saved configuration with "!! IOS XR Configuration 6.5.3": the system and,
 * when the banner has it, its version. */
void IosParser::xr_banner_read(std::string_view body) {
    constexpr std::string_view kBanner = "IOS XR Configuration";
    if (!body.starts_with("!!")) return;
    const std::string_view rest = text::trim(body.substr(2));
    if (!text::istarts_with(rest, kBanner)) return;
    cfg_.ios_xr = true;
    const std::string_view version = text::trim(rest.substr(kBanner.size()));
    if (!version.empty() && cfg_.os_version.empty()) cfg_.os_version.assign(version.substr(0, version.find_first_of(" \t")));
}

/* A line that holds no statement: a comment, a line past the configuration's end, a header of
 * the saved file or a firewall's comment; false when the line is a statement. */
bool IosParser::line_without_statement(const Line &line, bool &after_end) {
    if (line.body[0] == '!' || line.body[0] == '#') {
        if (line.indent == 0) bang_since_block_ = true;
        /* The head NX-OS writes over its saved configuration ("!Command: show running-config",
         * "!Time: ..."). */
        if (line.indent == 0 && (line.body.starts_with("!Command: show running-config") || line.body.starts_with("!Time:")))
            cfg_.nx_os = true;
        xr_banner_read(line.body);
        ledger::nothing(line.number, CarriesNothing::comment);
        /* IOS-XR saves its admin configuration after the end of the main one, as a second
         * part that "############ MultiConfigPart admin configuration" opens */
        if (after_end && line.body.find("MultiConfigPart") != std::string_view::npos &&
            line.body.find("END") == std::string_view::npos)
            after_end = false;
        return true;
    }
    /* What follows the end is no configuration: comments carry nothing (above), and so do the
     * device's prompts of a saved session ("r1#", "r1>", "r1(config)#" and what was typed after
     * them); a listing after a prompt is read by the pre-parse, anything else stays for the
     * statements-not-read report. */
    if (after_end) {
        const std::size_t prompt = line.body.find_first_of("#>");
        if (prompt != std::string_view::npos && prompt > 0 &&
            line.body.substr(0, prompt).find_first_of(" \t") == std::string_view::npos)
            ledger::nothing(line.number, CarriesNothing::session_command);
        return true;
    }
    if (text::ios_margin_line(line.body)) { /* "Building configuration...", "Current configuration : N bytes" */
        ledger::nothing(line.number, CarriesNothing::config_header);
        return true;
    }
    /* a firewall's comment: ": Saved", ": end", ": Written by ..."; never an IPv6 route "::/0 ..." */
    if (line.body[0] == ':' && !line.body.starts_with("::")) {
        ledger::nothing(line.number, CarriesNothing::comment);
        return true;
    }
    return false;
}

/* The "exit..." lines that end a block (the block they end is closed), and the IOS-XR "end-..."
 * lines (marked, and still dispatched: a reader that keeps its block sees them); true when the
 * line is taken. */
bool IosParser::block_end_read(const Line &line, const std::vector<std::string_view> &words) {
    if (iequals(words[0], "exit-address-family") || iequals(words[0], "exit")) {
        if (stack_.size() > 1 && stack_.back().address_family) stack_.pop_back();
        ledger::nothing(line.number, CarriesNothing::block_end);
        return true;
    }
    /* "end-policy", "end-set", "end-class-map", "end-policy-map": an IOS-XR block's end (a
     * reader that keeps its block sees it too). */
    if (words.size() == 1 && text::istarts_with(words[0], "end-")) ledger::nothing(line.number, CarriesNothing::block_end);
    /* "exit-peer-policy", "exit-peer-session", "exit-vrf" and the like: the end of a block its
     * indentation closes already. */
    if (words.size() == 1 && text::istarts_with(words[0], "exit-") && !iequals(words[0], "exit-af-interface") &&
        !iequals(words[0], "exit-af-topology")) {
        ledger::nothing(line.number, CarriesNothing::block_end);
        return true;
    }
    /* The ends of the named-mode EIGRP blocks; an indented file has closed them already. */
    if (iequals(words[0], "exit-af-interface") || iequals(words[0], "exit-af-topology")) {
        if (stack_.size() > 1 && stack_.back().eigrp_block) stack_.pop_back();
        ledger::nothing(line.number, CarriesNothing::block_end);
        return true;
    }
    return false;
}

/* Some saved configurations lose the indentation of block contents: a line at the block's own
 * level that only the block `closed` (an interface or a routing process) knows still belongs to
 * it, until a "!": the block is opened again. */
void IosParser::unindented_line_keep(Frame closed, const Line &line, const std::vector<std::string_view> &words) {
    if (stack_.size() != 1 || bang_since_block_ || (closed.ctx != Ctx::interface && closed.ctx != Ctx::router)) return;
    if (unindented_in_block(closed.ctx == Ctx::interface, std::span<const std::string_view>(words), firewall)) {
        closed.indent = line.indent - 1;
        stack_.push_back(closed);
    }
}

/* The commands of a typed configuration session that configure nothing themselves: "configure
 * [terminal|exclusive|private]" entering configuration, IOS-XR's "commit [options]" making the
 * lines above it take effect and "root" going back to the top level (the blocks open close);
 * true when the line is one. */
bool IosParser::session_command_read(const Line &line, const std::vector<std::string_view> &words) {
    const bool configure =
        (iequals(words[0], "configure") || iequals(words[0], "conf")) &&
        (words.size() == 1 || (words.size() == 2 && (text::kw(words[1], "terminal", 1) || iequals(words[1], "exclusive") ||
                                                     iequals(words[1], "private"))));
    const bool commit = iequals(words[0], "commit");
    const bool root = iequals(words[0], "root") && words.size() == 1;
    if (!configure && !commit && !root) return false;
    if (root || configure) stack_.resize(1);
    ledger::nothing(line.number, CarriesNothing::session_command);
    return true;
}

/* A line a later "no" statement removed (it carries nothing), and a "no" statement the removals
 * settle: read when it removed what it names, reported when it names nothing the text holds
 * before it; true when the line is taken. A "no" statement that also states a value of its own
 * goes on to its reader. */
bool IosParser::removal_read(const Line &line, const std::vector<std::string_view> &words) {
    if (removals_.removed(line.number)) {
        ledger::nothing(line.number, CarriesNothing::removed);
        return true;
    }
    const char *reason = nullptr;
    switch (removals_.no_statement(line.number, reason)) {
    case NoStatement::removed: {
        const ledger::Statement reading(line.number);
        ledger::stored();
        ++cfg_.statements;
        return true;
    }
    case NoStatement::removes_nothing:
        add_issue(cfg_, rtrrec::leading_words(Words(words), std::min<std::size_t>(words.size(), 6)), reason, line.number);
        return true;
    case NoStatement::read_too:
    case NoStatement::other:
        break;
    }
    return false;
}

void IosParser::run() {
    stack_.push_back(Frame{});
    removals_ = Removals::find(text_);
    Line line;
    std::vector<std::string_view> words;
    bool after_end = false; /* past the configuration's "end": only comments are taken */
    while (reader_.next(line)) {
        ++cfg_.lines;
        if (line.body.empty() || line_without_statement(line, after_end)) continue;
        Frame closed;
        bool have_closed = false;
        while (stack_.size() > 1 && line.indent <= stack_.back().indent) {
            closed = stack_.back();
            have_closed = true;
            stack_.pop_back();
        }
        text::split_words(line.body, words);
        /* a block kept open for its unindented lines ends at a "!" or at a line it does not take
         * ("exit", "end" and the top level's statements) */
        if (stack_.size() > 1 && stack_[1].indent < 0 && line.indent == 0 &&
            (bang_since_block_ ||
             !unindented_in_block(stack_[1].ctx == Ctx::interface, std::span<const std::string_view>(words), firewall)))
            stack_.resize(1);
        if (stack_.size() == 1 && line.indent == 0 && words.size() == 1 && iequals(words[0], "end")) {
            ledger::nothing(line.number, CarriesNothing::block_end);
            after_end = true;
            continue;
        }
        if (block_end_read(line, words)) continue;
        if (session_command_read(line, words)) continue;
        if (have_closed) unindented_line_keep(closed, line, words);
        if (stack_.size() == 1) bang_since_block_ = false;
        if (removal_read(line, words)) continue;
        if (stack_.size() == 1 && line.indent == 0 && nx_os_statement(words)) cfg_.nx_os = true;
        dispatch(line, words);
    }
    if (cfg_.hostname.empty() && cfg_.interfaces.empty() && cfg_.statements == 0) {
        DeviceConfig empty;
        empty.lines = cfg_.lines;
        cfg_ = std::move(empty);
        return;
    }
    cfg_.syntax = Syntax::ios;
    cfg_.vendor = Vendor::cisco;
    resolve_bgp_groups();
    mc_xr_finish(cfg_.multicast);
    read_ios_statements_before_kind(cfg_, firewall);
    guess_kind();
    nx_os_ethernet_rates();
    text::frame_relay_media_settle(cfg_);
    text::report_router_vlans(cfg_);
    bundles_settle();
}

/* The bundles the links join. The IMA group interface each "ima-group N" names: the group's interface of the link's own slot
 * ("ATM0/1" in group 0: "ATM0/IMA0"), else the first of the file's IMA interfaces of that number.
 * A link whose group has no interface in the file belongs to no bundle the model holds, and its
 * line is reported. */
void IosParser::bundles_settle() {
    std::vector<std::size_t> groups; /* the IMA group interfaces */
    for (std::size_t i = 0; i < cfg_.interfaces.size(); ++i)
        if (cfg_.interfaces[i].kind == IntfKind::aggregate && ima_group_name(cfg_.interfaces[i].name, Vendor::cisco))
            groups.push_back(i);
    const auto group_number = [](std::string_view name) {
        int64_t n = -1;
        text::parse_int(name.substr(name.rfind('/') + 4), 0, 255, n);
        return n;
    };
    for (Interface &intf : cfg_.interfaces) {
        if (intf.ima_group < 0) continue;
        const std::string own = intf.name.substr(0, intf.name.rfind('/') + 1) + "IMA" + std::to_string(intf.ima_group);
        const Interface *found = nullptr;
        for (const std::size_t g : groups) {
            const Interface &group = cfg_.interfaces[g];
            if (group_number(group.name) != intf.ima_group) continue;
            if (iequals(group.name, own)) {
                found = &group;
                break;
            }
            if (found == nullptr) found = &group;
        }
        if (found != nullptr) {
            intf.aggregate = found->name;
            continue;
        }
        add_issue(cfg_, "ima-group",
                  "not read: the file has no interface of IMA group " + std::to_string(intf.ima_group) +
                      "; the link belongs to no bundle",
                  intf.ima_group_line);
    }
    /* "ppp multilink" on an interface that is no bundle and joins none of the file's: the bundle
     * is made while the device runs (a dialer's or a virtual template's), which the model has no
     * place for. */
    for (const Interface &intf : cfg_.interfaces)
        if (intf.ppp_multilink == 1 && intf.aggregate.empty() &&
            !(intf.kind == IntfKind::aggregate && multilink_bundle_name(intf.name, Vendor::cisco)))
            add_issue(cfg_, "ppp multilink",
                      "not read: the interface joins no multilink bundle of the file; the model has no place for a bundle "
                      "made while the device runs",
                      intf.ppp_multilink_line);
}

/* The top-level statements only NX-OS writes: "feature ...", "switchname ...", "boot nxos ...",
 * "vrf context ..." and its version with the release in parentheses ("version 9.3(8)"; IOS
 * writes "version 15.2"). */
bool IosParser::nx_os_statement(const std::vector<std::string_view> &words) {
    const std::string_view second = words.size() > 1 ? words[1] : std::string_view();
    return iequals(words[0], "feature") || iequals(words[0], "switchname") ||
           (iequals(words[0], "boot") && iequals(second, "nxos")) || (iequals(words[0], "vrf") && iequals(second, "context")) ||
           (iequals(words[0], "version") && second.find('(') != std::string_view::npos);
}

/* NX-OS names every Ethernet port "EthernetS/P" whatever its rate, where IOS's "Ethernet" is a
 * 10 Mbit/s port: on NX-OS the name tells a port of the switches' common 10 Gbit/s. A rate the
 * file configures ("speed") still wins. */
void IosParser::nx_os_ethernet_rates() {
    constexpr double kNxOsEthernetBps = 10e9;
    if (!cfg_.nx_os) return;
    for (Interface &intf : cfg_.interfaces) {
        const std::string_view named = intf.kind == IntfKind::subinterface ? intf.parent : intf.name;
        if (intf.media == Media::ethernet && text::istarts_with(named, "ethernet")) intf.name_speed_bps = kNxOsEthernetBps;
    }
}

/* IOS-XR BGP groups: each "use session-group G" of a peer is replaced by G's session settings
 * (its remote AS, update source and description when the peer gives none), each "use af-group
 * G" by G's family settings. A group's settings come before the peer's own, so that what the
 * peer configures itself wins; groups may use groups, to a bounded depth. Each peer keeps the
 * names of the groups it uses; the groups then leave the neighbours for a list of their own
 * (they are no peers). A use of a group the file does not define is reported. */
void IosParser::resolve_bgp_groups() {
    for (RoutingProcess &proc : cfg_.processes) {
        if (proc.protocol != "bgp") continue;
        std::unordered_map<std::string, std::size_t> groups;
        for (std::size_t i = 0; i < proc.neighbors.size(); ++i)
            if (proc.neighbors[i].template_kind >= 3) groups.emplace(proc.neighbors[i].peer, i);
        if (groups.empty()) continue;
        struct Expand {
            IosParser &parser;
            RoutingProcess &proc;
            std::unordered_map<std::string, std::size_t> &groups;
            /* The settings of `list` with every use replaced, inherited first. */
            void run(Neighbor &into, const std::vector<Setting> &list, bool family, int depth, std::vector<Setting> &inherited,
                     std::vector<Setting> &own) {
                for (const Setting &s : list) {
                    const std::string whole = family ? s.args : s.key + " " + s.args;
                    std::vector<std::string_view> w;
                    text::split_words(whole, w);
                    const bool use = family ? w.size() >= 3 && iequals(w[0], "use") && iequals(w[1], "af-group")
                                            : iequals(s.key, "use") && w.size() >= 3 && iequals(w[1], "session-group");
                    if (!use) {
                        own.push_back(s);
                        continue;
                    }
                    std::string key(family ? "\taf-group " : "\tsession-group ");
                    key.append(w[2]);
                    if (depth == 0) {
                        /* The peer names the group it uses (a group the file lacks is reported). */
                        const ledger::Statement reading(s.line);
                        if (family) store_back(into.af_group_uses, Setting{s.key, std::string(w[2]), s.line});
                        else store_back(into.session_group_uses, std::string(w[2]));
                    }
                    auto it = groups.find(key);
                    if (it == groups.end()) {
                        add_issue(parser.cfg(), whole, family ? "no such af-group" : "no such session-group", s.line);
                        continue;
                    }
                    if (depth >= 8) continue;
                    const Neighbor g = proc.neighbors[it->second]; /* a copy: `into` may be in the same list */
                    if (!family) {
                        if (into.remote_as.empty() && !g.remote_as.empty()) {
                            into.remote_as = g.remote_as;
                            into.remote_as_line = g.remote_as_line;
                        }
                        if (into.update_source.empty()) into.update_source = g.update_source;
                        if (into.description.empty()) into.description = g.description;
                    }
                    std::vector<Setting> g_inherited, g_own;
                    run(into, family ? g.family_settings : g.settings, family, depth + 1, g_inherited, g_own);
                    inherited.insert(inherited.end(), g_inherited.begin(), g_inherited.end());
                    inherited.insert(inherited.end(), g_own.begin(), g_own.end());
                }
            }
        } expand{*this, proc, groups};
        /* The peer's session and family settings with every use replaced. */
        const auto expand_all = [&expand](Neighbor &n) {
            for (const bool family : {false, true}) {
                std::vector<Setting> inherited, own;
                std::vector<Setting> &list = family ? n.family_settings : n.settings;
                expand.run(n, list, family, 0, inherited, own);
                inherited.insert(inherited.end(), own.begin(), own.end());
                list = std::move(inherited);
            }
        };
        /* The groups as written, for their own records (a group's uses taken in too). */
        for (const Neighbor &written : proc.neighbors) {
            if (written.template_kind < 3) continue;
            Neighbor g = written;
            expand_all(g);
            proc.bgp_groups.push_back(std::move(g));
        }
        for (Neighbor &n : proc.neighbors)
            if (n.template_kind < 3) expand_all(n);
        std::erase_if(proc.neighbors, [](const Neighbor &n) { return n.template_kind >= 3; });
    }
}

void IosParser::guess_kind() {
    if (firewall) {
        cfg_.kind = DeviceKind::firewall;
        return;
    }
    /* A switch with an addressed VLAN interface only is managed through it; it routes when
     * "ip routing" or a routing process says so, or when a port is routed ("no switchport"
     * and an address). */
    std::size_t switchports = 0, routed_ports = 0;
    for (Interface &intf : cfg_.interfaces)
        if (intf.spanning_tree && !intf.routed && !intf.has_address && intf.kind == IntfKind::physical) intf.switchport = true;
    for (const Interface &intf : cfg_.interfaces) {
        if (intf.switchport) ++switchports;
        if (intf.has_address &&
            (intf.kind == IntfKind::physical || intf.kind == IntfKind::subinterface || intf.kind == IntfKind::aggregate))
            ++routed_ports;
    }
    bool routing = !no_ip_routing && (ip_routing || !cfg_.processes.empty() || routed_ports > 0);
    if (switchports == 0) cfg_.kind = DeviceKind::router;
    else cfg_.kind = routing ? DeviceKind::router_switch : DeviceKind::switch_l2;
}

} // namespace ios

DeviceConfig parse_ios(std::string_view text) noexcept {
    if (detect_syntax(text) != Syntax::ios) return DeviceConfig{};
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr) return parse_as(text, Syntax::ios);
    return parse_ios_detected(text);
}

DeviceConfig parse_ios_detected(std::string_view text) noexcept {
    DeviceConfig cfg;
    try {
        text = text::strip_bom(text);
        /* A text whose statements are all indented (comments at the margin or not) is read as if
         * they were not. */
        std::string dedented;
        if (const int32_t blanks = text::ios_common_indent(text); blanks > 0) text = dedented = text::dedent(text, blanks);
        IosParser parser(text, cfg);
        /* The dialect decides defaults the parser and the builders apply, so it is known before the
         * first statement is read. */
        const ios::IosDialect dialect = ios::ios_dialect(text);
        parser.firewall = dialect.firewall;
        cfg.ios_xr = dialect.ios_xr;
        cfg.nx_os = dialect.nx_os;
        cfg.eos = dialect.eos;
        parser.run();
        read_kept_statements(cfg, Syntax::ios);
    } catch (...) {
        /* Out of memory on a pathological file: hand back nothing rather than half a device. */
        cfg = DeviceConfig{};
    }
    return cfg;
}

std::vector<text::DispatchTable> text::ios_dispatch_tables() {
    return {
        dispatch_table("top", kTopRows),
        dispatch_table("interface", kInterfaceRows),
        dispatch_table("router", kRouterRows),
        dispatch_table("vlan", kVlanRows),
        dispatch_table("pvc", kPvcRows),
        dispatch_table("service-instance", kEvcRows),
        dispatch_table("acl", kAclRows),
        dispatch_table("route-map", kRouteMapRows),
        dispatch_table("qos", kQosRows),
        dispatch_table("crypto", kCryptoRows),
        dispatch_table("ipx-router", kIpxRouterRows),
        dispatch_table("ipx-acl", kIpxAclRows),
        dispatch_table("voice", kVoiceRows),
        dispatch_table("pix", kPixRows),
        dispatch_table("mgmt", kMgmtRows),
        dispatch_table("map-class", kMapClassRows),
        dispatch_table("explicit-path", kExplicitPathRows),
        dispatch_table("vpn", kVpnRows),
        dispatch_table("mpls-ldp", kMplsLdpRows),
        dispatch_table("mpls-te", kMplsTeRows),
        dispatch_table("rsvp", kRsvpRows),
        dispatch_table("redundancy", kRedundancyRows),
        dispatch_table("redundancy-ha", kRedundancyHaRows),
        dispatch_table("xr-hsrp", xr_hsrp_rows()),
        dispatch_table("xr-hsrp-interface", xr_hsrp_intf_rows()),
        dispatch_table("xr-hsrp-group", xr_hsrp_group_rows()),
        dispatch_table("xr-vrrp", kXrVrrpRows),
        dispatch_table("xr-vrrp-interface", kXrVrrpIntfRows),
        dispatch_table("vrrp-group", kVrrpGroupRows),
        dispatch_table("xr-multicast", kXrMulticastRows),
        dispatch_table("xr-static", xr_static_rows()),
    };
}

} // namespace rtrcfg
