/* Reader of the tunnel parameters and NHRP settings of an IOS interface into the tunnel IR: a
 * table of statement handlers by the setting's key. */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/tunnel_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {
namespace {

using text::Words;

using text::word;

using text::number;

/* Reads one "ip nhrp WHAT ..." setting into `st`; false when it is not readable. */
using NhrpHandler = bool (*)(Words w, TunnelStatement &st);

struct NhrpRow {
    std::string_view pattern;
    NhrpHandler handler;
};

bool nhrp_network_id(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_network_id;
    return number(word(w, 0), 1, 2147483647, st.number) && w.size() == 1;
}

bool nhrp_holdtime(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_holdtime;
    return number(word(w, 0), 1, 65535, st.number) && w.size() == 1;
}

bool nhrp_authentication(Words w, TunnelStatement &st) {
    if (word(w, 0).empty() || w.size() > 1) return false;
    st.op = TunnelOp::nhrp_authentication;
    st.text.assign(word(w, 0));
    return true;
}

/* "ip nhrp nhs A [N M]": the server and the network it serves (also spelt "ip nhrp nhs A net N
 * M"); the form "ip nhrp nhs A nbma B [multicast]" is read by nhrp_nhs_nbma. */
bool nhrp_nhs(Words w, TunnelStatement &st) {
    if (!parse_ipv4(word(w, 0), st.address)) return false;
    st.op = TunnelOp::nhrp_server;
    if (w.size() == 1) return true;
    const std::size_t at = word(w, 1) == "net" ? 2 : 1;
    uint32_t net = 0, mask = 0;
    if (!parse_ipv4(word(w, at), net) || !parse_ipv4(word(w, at + 1), mask) || w.size() != at + 2) return false;
    st.network = net;
    st.network_mask = mask;
    return true;
}

/* "ip nhrp map A NBMA" or "ip nhrp map multicast dynamic|NBMA" */
bool nhrp_map(Words w, TunnelStatement &st) {
    uint32_t v = 0;
    if (w.size() > 2) return false;
    if (word(w, 0) == "multicast") {
        if (word(w, 1) == "dynamic") {
            st.op = TunnelOp::nhrp_multicast_dynamic;
            return true;
        }
        st.op = TunnelOp::nhrp_multicast_destination;
        return parse_ipv4(word(w, 1), st.address);
    }
    if (!parse_ipv4(word(w, 0), v) || !parse_ipv4(word(w, 1), v)) return false;
    st.op = TunnelOp::nhrp_map;
    st.text.assign(word(w, 0));
    st.text2.assign(word(w, 1));
    return true;
}

bool nhrp_server_only(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_server_only;
    st.number = word(w, 0) == "non-caching" ? 1 : 0;
    return w.size() == static_cast<std::size_t>(st.number);
}

/* "ip nhrp registration unique"; its other settings ("timeout", "no-unique") have no place in
 * the NHRP record: nhrp_other, reported with the interface's settings not read. */
bool nhrp_registration(Words w, TunnelStatement &st) {
    if (word(w, 0) == "unique" && w.size() == 1) st.op = TunnelOp::nhrp_registration_unique;
    return true;
}

/* "ip nhrp max-send PACKETS every SECONDS" */
bool nhrp_max_send(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_max_send;
    return number(word(w, 0), 1, 65535, st.number) && word(w, 1) == "every" && number(word(w, 2), 10, 65535, st.number2) &&
           w.size() == 3;
}

bool nhrp_responder(Words w, TunnelStatement &st) {
    if (word(w, 0).empty() || w.size() > intf_name_words(w, 0)) return false;
    st.op = TunnelOp::nhrp_responder;
    st.text = intf_name_at(w, 0);
    return true;
}

bool nhrp_interest(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_interest;
    return number(word(w, 0), 1, 199, st.number) && w.size() == 1;
}

bool nhrp_record(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_record;
    return w.empty();
}

/* By the setting's key; an "ip nhrp" setting of another kind makes the NHRP record only. */
constexpr NhrpRow kNhrpRows[] = {
    {"ip nhrp network-id", nhrp_network_id},
    {"ip nhrp holdtime", nhrp_holdtime},
    {"ip nhrp authentication", nhrp_authentication},
    {"ip nhrp nhs", nhrp_nhs},
    {"ip nhrp map", nhrp_map},
    {"ip nhrp server-only", nhrp_server_only},
    {"ip nhrp registration", nhrp_registration},
    {"ip nhrp max-send", nhrp_max_send},
    {"ip nhrp responder", nhrp_responder},
    {"ip nhrp interest", nhrp_interest},
    {"ip nhrp record", nhrp_record},
};

/* The tunnel parameters read from an IOS interface, by the setting's key. */
constexpr std::string_view kTunnelKeys[] = {
    "tunnel source", "tunnel destination", "tunnel mode", "tunnel key",
    "tunnel ttl",    "tunnel checksum",    "tunnel vrf",  "tunnel sequence-datagrams",
};

/* Tunnel settings that other readers take (MPLS traffic engineering, IPsec protection). */
constexpr std::string_view kTunnelKeysElsewhere[] = {"tunnel mpls", "tunnel protection"};

} // namespace

bool read_tunnel_parameter(std::string_view key, Words w, TunnelStatement &st) {
    const std::string_view a = word(w, 0), b = word(w, 1);
    if (key == "tunnel source") {
        if (a.empty()) return false;
        if (parse_ipv4(a, st.address)) {
            st.op = TunnelOp::source_address;
        } else if (a == "interface") {
            /* A firewall's "tunnel source interface NAMEIF" names the interface by its nameif. */
            st.op = TunnelOp::source_nameif;
            st.text.assign(b);
            return !b.empty() && w.size() == 2;
        } else {
            st.op = TunnelOp::source_interface;
            st.text = intf_name_at(w, 0);
            return w.size() == intf_name_words(w, 0);
        }
        return w.size() == 1;
    }
    if (key == "tunnel destination") {
        st.op = TunnelOp::destination;
        return parse_ipv4(a, st.address) && w.size() == 1;
    }
    if (key == "tunnel key") {
        st.op = TunnelOp::key;
        return number(a, 0, 2147483647, st.number) && w.size() == 1;
    }
    if (key == "tunnel checksum" || key == "tunnel sequence-datagrams") {
        st.op = key == "tunnel checksum" ? TunnelOp::checksum : TunnelOp::sequence;
        return a.empty();
    }
    if (key == "tunnel vrf") {
        st.op = TunnelOp::vrf;
        st.text.assign(a);
        return !a.empty() && w.size() == 1;
    }
    if (key == "tunnel ttl") {
        st.op = TunnelOp::ttl;
        return number(a, 1, 255, st.number) && w.size() == 1;
    }
    /* "tunnel mode gre [ip|multipoint] | ipip | ipsec ipv4 | ipv6ip [6to4] | l2tpv3 ..." */
    st.op = TunnelOp::mode;
    if (a == "gre") st.mode = b == "multipoint" ? TunnelMode::mgre : TunnelMode::gre;
    else if (a == "ipip") st.mode = TunnelMode::ipip;
    else if (a == "ipsec") st.mode = TunnelMode::ipsec;
    else if (a == "ipv6ip" && b == "6to4") st.mode = TunnelMode::ipv6_6to4;
    else if (a == "l2tpv3" && b == "multipoint") st.mode = TunnelMode::l2tpv3_multipoint;
    else if (a.empty()) return false;
    return true; /* other modes: no symbol of their own */
}

namespace {

/* "ip nhrp nhs A nbma B [multicast]": the server A, the static mapping of A to its NBMA address
 * B and, with "multicast", B as a destination of multicast packets (what "ip nhrp nhs A", "ip
 * nhrp map A B" and "ip nhrp map multicast B" say one by one). False when it is no such form. */
bool nhrp_nhs_nbma(const Setting &s, Words w, TunnelIr &ir) {
    uint32_t server = 0, nbma = 0;
    if (s.key != "ip nhrp nhs" || word(w, 1) != "nbma" || !parse_ipv4(word(w, 0), server) || !parse_ipv4(word(w, 2), nbma))
        return false;
    const bool multicast = word(w, 3) == "multicast";
    if (w.size() > (multicast ? 4u : 3u)) return false;
    TunnelStatement &nhs = store_back(ir.statements, TunnelStatement{});
    nhs.op = TunnelOp::nhrp_server;
    nhs.address = server;
    nhs.line = s.line;
    TunnelStatement &map = ir.statements.emplace_back();
    map.op = TunnelOp::nhrp_map;
    map.text.assign(word(w, 0));
    map.text2.assign(word(w, 2));
    map.line = s.line;
    if (multicast) {
        TunnelStatement &mc = ir.statements.emplace_back();
        mc.op = TunnelOp::nhrp_multicast_destination;
        mc.address = nbma;
        mc.line = s.line;
    }
    return true;
}

/* Whether the statement holds a value the record builder stores: a tunnel parameter of a tunnel
 * interface (a mode with a symbol of its own: "tunnel mode mpls traffic-eng" and the like are the
 * MPLS reader's, or have no place), or an NHRP setting of a kind the NHRP record keeps. */
bool stores(const TunnelStatement &st, bool tunnel_interface) {
    if (st.problem) return false;
    if (st.op <= TunnelOp::mode)
        return tunnel_interface && st.op != TunnelOp::tunnel_other && (st.op != TunnelOp::mode || st.mode != TunnelMode::none);
    return st.op != TunnelOp::nhrp_other;
}

/* A problem of the statement of `line`, which the record builder reports (on a tunnel interface,
 * or an NHRP setting of any): the line is reported, so that the report of the interface's
 * settings not read does not name it a second time. */
void problem(TunnelStatement &st, int32_t line, std::string_view key, std::string_view reason) {
    st.line = line;
    st.problem = TunnelProblem{std::string(key), std::string(reason)};
    ledger::reported(line);
}

} // namespace

TunnelIr read_ios_tunnel(const Interface &intf) {
    TunnelIr ir;
    std::vector<std::string_view> w;
    const bool tunnel_interface = intf.kind == IntfKind::tunnel;
    /* The arguments are split only for the settings read here (most settings of an interface
     * are not). A statement's line is read when it stores a value; a problem of a tunnel
     * interface's tunnel parameters or of an NHRP setting is reported by the record builder; any
     * other setting that stores nothing is reported with the interface's settings not read. */
    for (const Setting &s : intf.settings) {
        const ledger::Statement reading(s.line);
        const bool tunnel = std::find(std::begin(kTunnelKeys), std::end(kTunnelKeys), s.key) != std::end(kTunnelKeys);
        if (!tunnel && s.key.rfind("tunnel ", 0) == 0 &&
            std::find(std::begin(kTunnelKeysElsewhere), std::end(kTunnelKeysElsewhere), s.key) ==
                std::end(kTunnelKeysElsewhere)) {
            /* A tunnel setting the model has no place for (path MTU discovery, route-via ...). */
            TunnelStatement &st = ir.statements.emplace_back();
            if (tunnel_interface) problem(st, s.line, s.key, "tunnel setting not modelled");
            continue;
        }
        const bool nhrp = s.key.rfind("ip nhrp ", 0) == 0;
        if (!tunnel && !nhrp) continue;
        if (nhrp && !tunnel_interface) {
            /* NHRP of an interface that is no tunnel (a multipoint frame-relay or ATM interface) */
            TunnelStatement &st = ir.statements.emplace_back();
            st.op = TunnelOp::nhrp_other;
            problem(st, s.line, s.key, "not read: the model keeps the NHRP settings of tunnel interfaces only");
            continue;
        }
        text::split_words(s.args, w);
        if (nhrp_nhs_nbma(s, w, ir)) continue;
        TunnelStatement &st = ir.statements.emplace_back();
        st.line = s.line;
        if (tunnel) {
            if (!read_tunnel_parameter(s.key, w, st)) {
                st = TunnelStatement{};
                if (tunnel_interface) problem(st, s.line, s.key, "unreadable tunnel parameter");
                else st.line = s.line;
            }
            if (stores(st, tunnel_interface)) ledger::stored();
            continue;
        }
        st.op = TunnelOp::nhrp_other;
        bool known = false;
        for (const NhrpRow &row : kNhrpRows) {
            if (s.key != row.pattern) continue;
            known = true;
            if (!row.handler(w, st)) {
                st = TunnelStatement{};
                st.op = TunnelOp::nhrp_other;
                problem(st, s.line, s.key, "unreadable NHRP setting");
            }
            break;
        }
        if (!known) problem(st, s.line, s.key, text::kNotModelled);
        if (stores(st, tunnel_interface)) ledger::stored();
    }
    return ir;
}

} // namespace rtrcfg
