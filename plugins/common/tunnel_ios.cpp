/* Reader of the tunnel parameters and NHRP settings of an IOS interface into the tunnel IR: a
 * table of statement handlers by the setting's key. */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_ir.h"
#include "common/config_text.h"
#include "common/tunnel_ir.h"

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
    return number(word(w, 0), 1, 2147483647, st.number);
}

bool nhrp_holdtime(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_holdtime;
    return number(word(w, 0), 1, 65535, st.number);
}

bool nhrp_authentication(Words w, TunnelStatement &st) {
    if (word(w, 0).empty()) return false;
    st.op = TunnelOp::nhrp_authentication;
    st.text.assign(word(w, 0));
    return true;
}

/* "ip nhrp nhs A [net N M]" */
bool nhrp_nhs(Words w, TunnelStatement &st) {
    if (!parse_ipv4(word(w, 0), st.address)) return false;
    st.op = TunnelOp::nhrp_server;
    uint32_t net = 0, mask = 0;
    if (word(w, 1) == "net" && parse_ipv4(word(w, 2), net) && parse_ipv4(word(w, 3), mask)) {
        st.network = net;
        st.network_mask = mask;
    }
    return true;
}

/* "ip nhrp map A NBMA" or "ip nhrp map multicast dynamic|NBMA" */
bool nhrp_map(Words w, TunnelStatement &st) {
    uint32_t v = 0;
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
    return true;
}

bool nhrp_registration(Words w, TunnelStatement &st) {
    if (word(w, 0) == "unique") st.op = TunnelOp::nhrp_registration_unique;
    return true;
}

/* "ip nhrp max-send PACKETS every SECONDS" */
bool nhrp_max_send(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_max_send;
    return number(word(w, 0), 1, 65535, st.number) && word(w, 1) == "every" && number(word(w, 2), 10, 65535, st.number2);
}

bool nhrp_responder(Words w, TunnelStatement &st) {
    if (word(w, 0).empty()) return false;
    st.op = TunnelOp::nhrp_responder;
    st.text = canonical_intf_name(word(w, 0), Vendor::cisco);
    return true;
}

bool nhrp_interest(Words w, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_interest;
    return number(word(w, 0), 1, 199, st.number);
}

bool nhrp_record(Words, TunnelStatement &st) {
    st.op = TunnelOp::nhrp_record;
    return true;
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
            return !b.empty();
        } else {
            st.op = TunnelOp::source_interface;
            st.text = canonical_intf_name(a, Vendor::cisco);
        }
        return true;
    }
    if (key == "tunnel destination") {
        st.op = TunnelOp::destination;
        return parse_ipv4(a, st.address);
    }
    if (key == "tunnel key") {
        st.op = TunnelOp::key;
        return number(a, 0, 2147483647, st.number);
    }
    if (key == "tunnel checksum" || key == "tunnel sequence-datagrams") {
        st.op = key == "tunnel checksum" ? TunnelOp::checksum : TunnelOp::sequence;
        return a.empty();
    }
    if (key == "tunnel vrf") {
        st.op = TunnelOp::vrf;
        st.text.assign(a);
        return !a.empty();
    }
    if (key == "tunnel ttl") {
        st.op = TunnelOp::ttl;
        return number(a, 1, 255, st.number);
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

TunnelIr read_ios_tunnel(const Interface &intf) {
    TunnelIr ir;
    std::vector<std::string_view> w;
    /* The arguments are split only for the settings read here (most settings of an interface
     * are not). */
    for (const Setting &s : intf.settings) {
        const bool tunnel = std::find(std::begin(kTunnelKeys), std::end(kTunnelKeys), s.key) != std::end(kTunnelKeys);
        if (!tunnel && s.key.rfind("tunnel ", 0) == 0 &&
            std::find(std::begin(kTunnelKeysElsewhere), std::end(kTunnelKeysElsewhere), s.key) ==
                std::end(kTunnelKeysElsewhere)) {
            /* A tunnel setting the model has no place for (path MTU discovery, route-via ...). */
            TunnelStatement &st = ir.statements.emplace_back();
            st.line = s.line;
            st.problem = TunnelProblem{s.key, "tunnel setting not modelled"};
            continue;
        }
        if (!tunnel && s.key.rfind("ip nhrp ", 0) != 0) continue;
        text::split_words(s.args, w);
        TunnelStatement &st = ir.statements.emplace_back();
        st.line = s.line;
        if (tunnel) {
            if (!read_tunnel_parameter(s.key, w, st)) {
                st = TunnelStatement{};
                st.line = s.line;
                st.problem = TunnelProblem{s.key, "unreadable tunnel parameter"};
            }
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
                st.line = s.line;
                st.problem = TunnelProblem{s.key, "unreadable NHRP setting"};
            }
            break;
        }
        if (!known) st.problem = TunnelProblem{s.key, text::kNotModelled};
    }
    return ir;
}

} // namespace rtrcfg
