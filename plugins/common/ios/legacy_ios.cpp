/* The IOS-style legacy-protocol statements: IPX, transparent bridging, source-route bridging with
 * RSRB, and DLSw+, read into LegacyConfig. Keywords may be abbreviated (a leading part of at least
 * three letters, or the whole word when shorter); a statement the reader recognises but cannot
 * read gives the reason back, so the parser reports it with its line. */
#include "common/ir/legacy_ir.h"

#include <algorithm>
#include <cctype>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "legacy/rtr_legacy_codes.h"

namespace rtrcfg {

namespace {

using text::iequals;

using text::number;

/* A value of the statement being read was stored: its line is read; the statement is taken. */
const char *kept() {
    ledger::stored();
    return nullptr;
}

/* How many leading letters of a keyword a statement must write (all of a shorter one). */
constexpr std::size_t kAbbrev = 3;
using text::kw;

std::size_t dots(std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '.')); }

bool is_hex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

/* An IPX network word: hex digits, optionally ".node" parts, or -1 / any. */
bool ipx_address_word(std::string_view s) {
    if (s == "-1" || iequals(s, "any")) return true;
    std::string_view net = s.substr(0, s.find('.'));
    return is_hex(net);
}

std::string any_or(std::string_view s) { return (s == "-1" || iequals(s, "any")) ? std::string("any") : std::string(s); }

int32_t encapsulation_code(std::string_view w, bool &known) {
    known = true;
    if (kw(w, "arpa", kAbbrev)) return RTR_IPX_ENCAP_ARPA;
    if (kw(w, "hdlc", kAbbrev)) return RTR_IPX_ENCAP_HDLC;
    if (kw(w, "novell-ether", 7)) return RTR_IPX_ENCAP_NOVELL_ETHER;
    if (kw(w, "novell-fddi", 7)) return RTR_IPX_ENCAP_UNSET; /* the model has no symbol for it */
    if (kw(w, "sap", kAbbrev)) return RTR_IPX_ENCAP_SAP;
    if (kw(w, "snap", kAbbrev)) return RTR_IPX_ENCAP_SNAP;
    known = false;
    return RTR_IPX_ENCAP_UNSET;
}

int32_t ipx_protocol_code(std::string_view w, bool &known) {
    known = true;
    int32_t n = 0;
    if (w == "-1" || kw(w, "any", kAbbrev)) return -1;
    if (kw(w, "rip", kAbbrev)) return 1;
    if (kw(w, "sap", kAbbrev)) return 4;
    if (kw(w, "spx", kAbbrev)) return 5;
    if (kw(w, "ncp", kAbbrev)) return 17;
    if (kw(w, "netbios", kAbbrev)) return 20;
    if (number(w, 0, 255, n)) return n;
    known = false;
    return 0;
}

/* The packet types an extended entry's row names (the model's protocol symbols): any, RIP, SAP,
 * SPX, NCP and NetBIOS. Another type (0, the undefined one, echo, error ...) has none: written
 * without it, the entry would match every type. */
bool ipx_protocol_held(int32_t code) { return code == -1 || code == 1 || code == 4 || code == 5 || code == 17 || code == 20; }

/* The report of an entry left out, built here (the reader returns it while the text lives). */
thread_local std::string ipx_left_out_text;
const char *ipx_left_out(std::string why) {
    ipx_left_out_text = std::string(kConditionLeftOut) + " (" + std::move(why) + ")";
    return ipx_left_out_text.c_str();
}

/* The entry words after the list label: "permit|deny ..." of a standard, extended or SAP list. A
 * condition the model has no place for (a time range, a packet type it has no symbol for, words
 * after the entry it does not know) leaves the entry out: the reason. */
const char *ipx_acl_entry(IpxAclEntry &e, Words w) {
    if (w.empty()) return "missing permit or deny";
    if (kw(w[0], "permit", kAbbrev)) e.action = 2;
    else if (kw(w[0], "deny", kAbbrev)) e.action = 1;
    else return "expected permit or deny";
    std::size_t i = 1;
    auto next = [&] { return i < w.size() ? w[i] : std::string_view{}; };
    if (e.kind == 1) {
        if (next().empty()) return "missing protocol";
        bool known = false;
        e.protocol = ipx_protocol_code(next(), known);
        if (!known) return "unknown protocol";
        if (!ipx_protocol_held(e.protocol)) return ipx_left_out("packet type " + std::string(next()));
        ++i;
    }
    /* address [node mask] [socket] for each side; SAP: network [mask] [service [server]] */
    auto side = [&](std::string &addr, std::string &mask, std::string *socket) -> const char * {
        if (next().empty() || iequals(next(), "log")) return nullptr;
        if (!ipx_address_word(next())) return "bad IPX network";
        const bool has_node = dots(next()) > 0;
        addr = any_or(next());
        ++i;
        if (has_node && dots(next()) == 2) mask.assign(next()), ++i;
        if (socket && !next().empty() && !iequals(next(), "log")) socket->assign(any_or(next() == "all" ? "any" : next())), ++i;
        return nullptr;
    };
    if (e.kind == 2) {
        if (next().empty()) return "missing network";
        if (!ipx_address_word(next())) return "bad IPX network";
        e.src = any_or(next());
        ++i;
        if (dots(next()) > 0) e.src_mask.assign(next()), ++i;
        if (!next().empty()) e.service_type.assign(next()), ++i;
        if (!next().empty()) e.server_name.assign(next()), ++i;
        if (i < w.size()) return ipx_left_out(text::join(w, i));
        return nullptr;
    }
    if (const char *r = side(e.src, e.src_mask, e.kind == 1 ? &e.src_socket : nullptr)) return r;
    if (const char *r = side(e.dst, e.dst_mask, e.kind == 1 ? &e.dst_socket : nullptr)) return r;
    if (iequals(next(), "log")) e.log = true, ++i;
    if (i < w.size()) return ipx_left_out(text::join(w, i));
    return nullptr;
}

int ipx_acl_kind(int32_t number) { return number < 900 ? 0 : (number < 1000 ? 1 : 2); }

const char *top_ipx(LegacyConfig &cfg, Words w, LegacyBlock &block, std::size_t &index) {
    /* w[0] is "ipx" */
    if (w.size() < 2) return "missing keyword";
    std::string_view k = w[1];
    if (kw(k, "routing", kAbbrev)) {
        if (w.size() > 3) return "words after the node address not read";
        cfg.ipx_routing = true;
        if (w.size() > 2) cfg.ipx_node.assign(w[2]);
        return kept();
    }
    if (kw(k, "route", kAbbrev) && !kw(k, "router", 6)) {
        IpxStaticRoute r;
        std::size_t i = 2;
        if (w.size() <= i) return "missing network";
        if (kw(w[i], "default", kAbbrev)) r.network = "default";
        else if (ipx_address_word(w[i])) r.network.assign(w[i]);
        else return "bad IPX network";
        ++i;
        if (i < w.size() && is_hex(w[i]) && i + 1 < w.size() && (dots(w[i + 1]) > 0 || !is_hex(w[i + 1]))) r.mask.assign(w[i++]);
        if (i >= w.size()) return "missing next hop";
        r.next_hop.assign(w[i++]);
        for (int32_t *field : {&r.ticks, &r.hops})
            if (i < w.size() && number(w[i], 0, 65535, *field)) ++i;
        if (i < w.size() && kw(w[i], "floating-static", 5)) r.floating = true, ++i;
        if (i < w.size()) return "unexpected words after the route";
        cfg.ipx_routes.push_back(std::move(r));
        return kept();
    }
    if (kw(k, "sap", kAbbrev)) {
        /* "ipx sap TYPE NAME NET.NODE SOCKET HOPS" */
        if (w.size() != 7) return "expected service type, name, address, socket and hop count";
        IpxSapRoute r;
        if (!ipx_address_word(w[4]) || dots(w[4]) == 0) return "bad server address";
        if (!number(w[6], 0, 255, r.hops)) return "bad hop count";
        r.service_type.assign(w[2]);
        r.server_name.assign(w[3]);
        r.address.assign(w[4]);
        r.socket.assign(w[5]);
        cfg.sap_routes.push_back(std::move(r));
        return kept();
    }
    /* The SAP process timers, in milliseconds. */
    static constexpr std::pair<std::string_view, std::size_t> kSapTimers[] = {{"default-output-sap-delay", 10},
                                                                              {"default-triggered-sap-delay", 23},
                                                                              {"default-triggered-sap-holddown", 23},
                                                                              {"gns-response-delay", 6}};
    for (std::size_t t = 0; t < 4; ++t)
        if (kw(k, kSapTimers[t].first, kSapTimers[t].second)) {
            if (w.size() != 3 || !number(w[2], 0, 2147483647, cfg.sap_timer[t])) return "bad delay";
            return kept();
        }
    if (kw(k, "maximum-hops", 5)) {
        if (w.size() != 3 || !number(w[2], 1, 254, cfg.ipx_maximum_hops)) return "bad hop count";
        return kept();
    }
    if (kw(k, "type-20-helpered", 9)) {
        if (w.size() > 2) return "words after the statement not read";
        cfg.ipx_type20_helpered = true;
        return kept();
    }
    if (kw(k, "router", 6)) {
        if (w.size() < 3) return "missing protocol";
        IpxProcess p;
        if (kw(w[2], "rip", kAbbrev)) p.protocol = "rip";
        else if (kw(w[2], "nlsp", kAbbrev)) p.protocol = "nlsp";
        else if (kw(w[2], "eigrp", kAbbrev)) {
            p.protocol = "eigrp";
            if (w.size() < 4 || !number(w[3], 1, 65535, p.as_number)) return "bad AS number";
        } else return "unknown IPX routing protocol";
        /* a process already made: its block goes on (the process is its store) */
        for (std::size_t n = 0; n < cfg.ipx_processes.size(); ++n)
            if (cfg.ipx_processes[n].protocol == p.protocol && cfg.ipx_processes[n].as_number == p.as_number) {
                block = LegacyBlock::ipx_router;
                index = n;
                return kept();
            }
        cfg.ipx_processes.push_back(std::move(p));
        block = LegacyBlock::ipx_router;
        index = cfg.ipx_processes.size() - 1;
        return kept();
    }
    if (kw(k, "access-list", kAbbrev)) {
        if (w.size() < 4) return "missing list kind or name";
        IpxAclEntry e;
        if (kw(w[2], "standard", kAbbrev)) e.kind = 0;
        else if (kw(w[2], "extended", kAbbrev)) e.kind = 1;
        else if (kw(w[2], "sap", kAbbrev)) e.kind = 2;
        else return "IPX access list of this kind not read";
        e.label.assign(w[3]);
        cfg.ipx_acl.push_back(std::move(e));
        block = LegacyBlock::ipx_acl;
        index = cfg.ipx_acl.size() - 1;
        return kept();
    }
    return "IPX setting not read: the model has no place for it";
}

const char *top_bridge(LegacyConfig &cfg, Words w, bool negated) {
    /* w[0] is "bridge" */
    if (w.size() < 2) return "missing bridge group";
    if (kw(w[1], "irb", kAbbrev))
        return w.size() > 2 ? "words after the statement not read" : (cfg.bridge_mode = RTR_BRIDGE_MODE_IRB, kept());
    if (kw(w[1], "crb", kAbbrev))
        return w.size() > 2 ? "words after the statement not read" : (cfg.bridge_mode = RTR_BRIDGE_MODE_CRB, kept());
    int32_t id = 0;
    if (!number(w[1], 1, 255, id)) return "bridging setting not read: the model has no place for it";
    BridgeGroupConfig *g = nullptr;
    for (BridgeGroupConfig &b : cfg.bridge_groups)
        if (b.id == id) g = &b;
    if (!g) {
        cfg.bridge_groups.push_back(BridgeGroupConfig{});
        g = &cfg.bridge_groups.back();
        g->id = id;
    }
    if (w.size() < 3) return kept(); /* the group alone: made */
    std::string_view k = w[2];
    std::string_view v = w.size() > 3 ? w[3] : std::string_view{};
    if (w.size() > 4) return "words after the bridge group setting not read";
    /* "no bridge N route P" (the default: not routed) and "bridge N bridge P" (the default:
     * bridged) say what the group does anyway: nothing to keep, reported */
    if (kw(k, "protocol", kAbbrev)) {
        if (v.empty()) return "missing spanning-tree protocol";
        g->protocol.assign(v);
    } else if (kw(k, "priority", kAbbrev)) {
        if (!number(v, 0, 65535, g->priority)) return "bad priority";
    } else if (kw(k, "hello-time", 5)) {
        if (!number(v, 1, 10, g->hello)) return "bad hello time";
    } else if (kw(k, "domain", kAbbrev)) {
        if (!number(v, 0, 10, g->domain)) return "bad domain";
    } else if (kw(k, "route", kAbbrev)) {
        if (v.empty()) return "missing protocol";
        if (negated) return "the default: not read";
        g->routed.emplace_back(v);
    } else if (kw(k, "bridge", kAbbrev)) {
        if (v.empty()) return "missing protocol";
        if (!negated) return "the default: not read";
        g->not_bridged.emplace_back(v);
    } else {
        return "bridge group setting not read: the model has no place for it";
    }
    return kept();
}

/* The options of a remote peer after its address or interface. */
const char *peer_options(LegacyPeer &p, Words w, std::size_t i) {
    auto value = [&](int64_t lo, int64_t hi, int32_t &out) { return i + 1 < w.size() && number(w[i + 1], lo, hi, out); };
    while (i < w.size()) {
        std::string_view k = w[i];
        if (kw(k, "local-ack", 5)) p.local_ack = true, ++i;
        else if (kw(k, "passive", kAbbrev)) p.passive = true, ++i;
        else if (kw(k, "tcp-receive-window", 5)) {
            if (!value(0, 2147483647, p.window)) return "bad window";
            i += 2;
        } else if (kw(k, "backup-group", 7)) {
            if (!value(1, 4095, p.backup_group)) return "bad backup group";
            i += 2;
        } else if (kw(k, "lf", kAbbrev)) {
            if (!value(0, 65535, p.largest_frame)) return "bad frame size";
            i += 2;
        } else if (kw(k, "cost", kAbbrev)) {
            if (!value(1, 5, p.cost)) return "bad cost";
            i += 2;
        } else if (kw(k, "linger", kAbbrev)) {
            if (!value(0, 1440, p.linger)) return "bad linger";
            i += 2;
        } else if (kw(k, "backup-peer", 8)) {
            if (i + 1 >= w.size()) return "missing backup peer";
            p.backup_of.assign(w[i + 1]);
            i += 2;
        } else if (kw(k, "dest-mac", 6)) {
            if (i + 1 >= w.size()) return "missing MAC address";
            p.dest_mac.assign(w[i + 1]);
            i += 2;
        } else if (kw(k, "dmac-output-list", 6)) {
            if (i + 1 >= w.size()) return "missing list";
            p.dest_mac_filter.assign(w[i + 1]);
            i += 2;
        } else if (kw(k, "rif-passthru", 5))
            p.rif_passthru = true, i += (i + 1 < w.size() && std::isdigit(static_cast<unsigned char>(w[i + 1][0]))) ? 2 : 1;
        else if (kw(k, "cluster", kAbbrev)) {
            if (!value(1, 255, p.cluster)) return "bad cluster id";
            i += 2;
        } else {
            /* other options (keepalive, timeout, priority...): the peer's row has no place */
            p.unread_option.assign(k);
            ++i;
        }
    }
    return nullptr;
}

/* "<first number> tcp|fst A | interface NAME | frame-relay interface NAME DLCI [options]". */
const char *remote_peer(LegacyPeer &p, Words w, std::size_t i) {
    if (i >= w.size() || !number(w[i], 0, 4095, p.ring_or_list)) return "bad ring group or list number";
    ++i;
    if (i + 1 >= w.size()) return "missing transport";
    std::string_view t = w[i];
    if (kw(t, "tcp", kAbbrev)) p.encapsulation = RTR_PEER_ENCAP_TCP;
    else if (kw(t, "fst", kAbbrev)) p.encapsulation = RTR_PEER_ENCAP_FST;
    else if (kw(t, "interface", kAbbrev)) p.encapsulation = RTR_PEER_ENCAP_DIRECT;
    else if (kw(t, "frame-relay", 5)) {
        p.encapsulation = RTR_PEER_ENCAP_FRAME_RELAY;
        if (i + 3 >= w.size() || !kw(w[i + 1], "interface", kAbbrev) || !number(w[i + 3], 16, 1007, p.dlci))
            return "bad frame-relay peer";
        p.interface.assign(w[i + 2]);
        return peer_options(p, w, i + 4);
    } else return "unknown transport";
    uint32_t addr = 0;
    if (p.encapsulation == RTR_PEER_ENCAP_DIRECT) {
        p.interface.assign(w[i + 1]);
        if (i + 2 < w.size() && dots(w[i + 2]) == 2) ++i; /* a MAC address of the peer */
    } else {
        if (!parse_ipv4(w[i + 1], addr)) return "bad peer address";
        p.address.assign(w[i + 1]);
        p.ip = addr;
    }
    return peer_options(p, w, i + 2);
}

/* A remote peer read: kept, and the first option the peer's row has no place for reported (the
 * peer stays). */
const char *peer_kept(std::vector<LegacyPeer> &peers, LegacyPeer &&p) {
    const std::string unread = p.unread_option;
    peers.push_back(std::move(p));
    ledger::stored();
    return unread.empty() ? nullptr : "a peer option not read: the model has no place for it";
}

const char *top_source_bridge(LegacyConfig &cfg, Words w) {
    if (w.size() < 3) return "missing arguments";
    std::string_view k = w[1];
    if (kw(k, "ring-group", 6)) {
        int32_t n = 0;
        if (!number(w[2], 1, 4095, n)) return "bad ring group";
        if (w.size() > 4) return "words after the ring group not read";
        cfg.ring_groups.emplace_back(n, w.size() > 3 ? std::string(w[3]) : std::string());
        cfg.srb_lines.emplace_back(ledger::statement_line(), "source-bridge ring-group");
        return kept();
    }
    if (kw(k, "remote-peer", 6)) {
        LegacyPeer p;
        if (const char *r = remote_peer(p, w, 2)) return r;
        return peer_kept(cfg.rsrb_peers, std::move(p));
    }
    if (kw(k, "transparent", 5)) {
        std::vector<int32_t> v(4, 0);
        for (std::size_t j = 0; j < 4; ++j)
            if (j + 2 >= w.size() || !number(w[j + 2], 1, 4095, v[j])) return "bad translational bridge";
        if (w.size() > 6) return "words after the translational bridge not read";
        cfg.tlbs.push_back(std::move(v));
        cfg.srb_lines.emplace_back(ledger::statement_line(), "source-bridge transparent");
        return kept();
    }
    return "source-route bridging setting not read: the model has no place for it";
}

const char *top_dlsw(LegacyConfig &cfg, Words w) {
    if (w.size() < 2) return "missing keyword";
    std::string_view k = w[1];
    auto value = [&](std::size_t i, int64_t lo, int64_t hi, int32_t &out) { return i < w.size() && number(w[i], lo, hi, out); };
    if (kw(k, "local-peer", 6)) {
        DlswLocalPeer &l = cfg.dlsw_local;
        l.present = true;
        bool unread = false;
        for (std::size_t i = 2; i < w.size();) {
            std::string_view o = w[i];
            uint32_t a = 0;
            if (kw(o, "peer-id", 4)) {
                if (i + 1 >= w.size() || !parse_ipv4(w[i + 1], a)) return "bad peer id";
                l.address.assign(w[i + 1]);
                i += 2;
            } else if (kw(o, "group", kAbbrev)) {
                if (!value(i + 1, 1, 255, l.group)) return "bad group";
                i += 2;
            } else if (kw(o, "cluster", kAbbrev)) {
                if (!value(i + 1, 1, 255, l.cluster)) return "bad cluster id";
                i += 2;
            } else if (kw(o, "cost", kAbbrev)) {
                if (!value(i + 1, 1, 5, l.cost)) return "bad cost";
                i += 2;
            } else if (kw(o, "keepalive", kAbbrev)) {
                if (!value(i + 1, 0, 1200, l.keepalive)) return "bad keepalive";
                i += 2;
            } else if (kw(o, "border", kAbbrev)) l.border = true, ++i;
            else if (kw(o, "passive", kAbbrev)) l.passive = true, ++i;
            else if (kw(o, "promiscuous", 5)) l.promiscuous = true, ++i;
            else {
                /* "lf", "init-pacing-window", "max-pacing-window" and the like: the local peer's
                 * row has no place for them */
                unread = true;
                i += (kw(o, "lf", kAbbrev) || kw(o, "init-pacing-window", 4) || kw(o, "max-pacing-window", 4)) ? 2 : 1;
            }
        }
        ledger::stored();
        return unread ? "a local peer option not read: the model has no place for it" : nullptr;
    }
    if (kw(k, "remote-peer", 6)) {
        LegacyPeer p;
        if (const char *r = remote_peer(p, w, 2)) return r;
        return peer_kept(cfg.dlsw_peers, std::move(p));
    }
    if (kw(k, "port-list", 6)) {
        /* "dlsw port-list N IF [IF ...]", an interface written whole ("Serial0") or as kind and
         * number ("serial 0"). */
        int32_t list = 0;
        if (!value(2, 1, 255, list)) return "bad list";
        if (w.size() < 4) return "missing interface";
        std::vector<std::string> members;
        for (std::size_t i = 3; i < w.size(); ++i) {
            std::string name(w[i]);
            if (!std::isdigit(static_cast<unsigned char>(name.back())) && i + 1 < w.size() &&
                std::isdigit(static_cast<unsigned char>(w[i + 1][0])))
                name += w[++i];
            if (!std::isdigit(static_cast<unsigned char>(name.back()))) return "bad interface name";
            members.push_back(canonical_intf_name(name, Vendor::cisco));
        }
        for (std::string &m : members) cfg.dlsw_ports.emplace_back(list, std::move(m));
        return kept();
    }
    if (kw(k, "ring-list", 6) || kw(k, "bgroup-list", 6)) {
        /* "dlsw ring-list N rings R...", "dlsw bgroup-list N bgroups G..." */
        int32_t list = 0;
        if (!value(2, 1, 255, list) || w.size() < 5) return "bad list";
        for (std::size_t i = 4; i < w.size(); ++i) {
            int32_t n = 0;
            if (!number(w[i], 1, 4095, n)) return "bad list member";
            (kw(k, "ring-list", 6) ? cfg.dlsw_rings : cfg.dlsw_bgroups).emplace_back(list, n);
        }
        return kept();
    }
    if (kw(k, "bridge-group", 6)) {
        int32_t g = 0;
        if (!value(2, 1, 255, g)) return "bad bridge group";
        /* "dlsw bridge-group N" names the bridge group itself, not a list: reported with the
         * group kept under no list */
        cfg.dlsw_bgroups.emplace_back(0, g);
        return w.size() > 3 ? "words after the bridge group not read" : kept();
    }
    if (kw(k, "timer", kAbbrev)) {
        static constexpr std::string_view kTimers[] = {"explorer-wait-time", "explorer-delay-time", "netbios-explorer-timeout",
                                                       "sna-explorer-timeout"};
        for (std::size_t t = 0; t < 4; ++t)
            if (w.size() > 2 && kw(w[2], kTimers[t], 8)) {
                if (!value(3, 1, 86400, cfg.dlsw_timer[t])) return "bad timer value";
                cfg.dlsw_timer_set = true;
                return kept();
            }
        return "DLSw timer not read: the model has no place for it";
    }
    /* "icanreach", "peer-on-demand-defaults" and the like */
    return "DLSw setting not read: the model has no place for it";
}

const char *top_access_list(LegacyConfig &cfg, Words w) {
    int32_t list = 0;
    if (w.size() < 3 || !number(w[1], 700, 1099, list)) return "bad access-list number";
    if (list < 800) {
        if (!kw(w[2], "permit", kAbbrev) && !kw(w[2], "deny", kAbbrev)) return "expected permit or deny";
        if (w.size() < 5) return "missing MAC address or mask";
        if (w.size() > 5) return "words after the mask not read";
        cfg.mac_acl.push_back({std::string(w[1]), kw(w[2], "permit", kAbbrev) ? "2" : "1", std::string(w[3]), std::string(w[4])});
        cfg.srb_lines.emplace_back(ledger::statement_line(), "access-list " + std::string(w[1]));
        return kept();
    }
    IpxAclEntry e;
    e.label.assign(w[1]);
    e.kind = ipx_acl_kind(list);
    if (const char *r = ipx_acl_entry(e, w.subspan(2))) {
        cfg.ipx_deny_left_out = e.action == 1 && r == ipx_left_out_text.c_str();
        return r;
    }
    cfg.ipx_acl.push_back(std::move(e));
    return kept();
}

} // namespace

bool LegacyConfig::empty() const {
    return !ipx_routing && ipx_routes.empty() && sap_routes.empty() && sap_timer[0] < 0 && sap_timer[1] < 0 && sap_timer[2] < 0 &&
           sap_timer[3] < 0 && ipx_acl.empty() && ipx_processes.empty() && intfs.empty() && bridge_groups.empty() &&
           ring_groups.empty() && rsrb_peers.empty() && tlbs.empty() && mac_acl.empty() && !dlsw_local.present &&
           dlsw_peers.empty() && bridge_mode == RTR_BRIDGE_MODE_NONE;
}

LegacyIntf &LegacyConfig::intf(std::size_t index) {
    for (LegacyIntf &i : intfs)
        if (i.intf == index) return i;
    intfs.push_back(LegacyIntf{});
    intfs.back().intf = index;
    return intfs.back();
}

bool legacy_access_list_number(std::string_view list) {
    int32_t n = 0;
    return number(list, 700, 1099, n);
}

const char *legacy_top_statement(LegacyConfig &cfg, Words w, LegacyBlock &block, std::size_t &index) {
    block = LegacyBlock::none;
    if (w.empty()) return nullptr;
    const bool negated = iequals(w[0], "no");
    Words v = negated ? w.subspan(1) : w;
    if (v.empty()) return nullptr;
    if (iequals(v[0], "ipx")) {
        if (negated) {
            if (v.size() != 2 || !kw(v[1], "default-route", 7)) return "not read: the model has no place for it";
            cfg.ipx_no_default_route = true;
            return kept();
        }
        return top_ipx(cfg, v, block, index);
    }
    if (iequals(v[0], "bridge")) return top_bridge(cfg, v, negated);
    if (negated) return "not read: the model has no place for it";
    if (iequals(v[0], "source-bridge")) return top_source_bridge(cfg, v);
    if (iequals(v[0], "dlsw")) return top_dlsw(cfg, v);
    if (iequals(v[0], "access-list")) return top_access_list(cfg, v);
    return nullptr;
}

const char *legacy_ipx_acl_statement(LegacyConfig &cfg, std::size_t index, Words w) {
    if (index >= cfg.ipx_acl.size()) return nullptr;
    IpxAclEntry e;
    e.label = cfg.ipx_acl[index].label;
    e.kind = cfg.ipx_acl[index].kind;
    if (!w.empty() && iequals(w[0], "remark")) return "remark not read: the model has no place for it";
    if (const char *r = ipx_acl_entry(e, w)) {
        cfg.ipx_deny_left_out = e.action == 1 && r == ipx_left_out_text.c_str();
        return r;
    }
    cfg.ipx_acl.push_back(std::move(e));
    return kept();
}

const char *legacy_ipx_router_statement(LegacyConfig &cfg, std::size_t index, Words w) {
    if (index >= cfg.ipx_processes.size() || w.empty()) return nullptr;
    IpxProcess &p = cfg.ipx_processes[index];
    const bool negated = iequals(w[0], "no");
    Words v = negated ? w.subspan(1) : w;
    if (v.empty()) return nullptr;
    if (kw(v[0], "network", kAbbrev)) {
        if (v.size() < 2) return "missing network";
        if (kw(v[1], "all", kAbbrev)) {
            if (negated) return "not read: the model has no place for it";
            p.all_networks = true;
            return kept();
        }
        if (!ipx_address_word(v[1])) return "bad IPX network";
        if (p.protocol == "eigrp") {
            /* EIGRP runs on the networks named and, after "network all", on every one; "no network
             * N" takes N out of either, and a later "network N" puts it back. */
            const auto drop = [&](std::vector<std::string> &list) {
                const auto it = std::find_if(list.begin(), list.end(), [&](const std::string &n) { return iequals(n, v[1]); });
                if (it == list.end()) return false;
                list.erase(it);
                return true;
            };
            const bool was_named = drop(negated ? p.networks : p.no_networks);
            if (negated && was_named && !p.all_networks) return kept();
        }
        (negated ? p.no_networks : p.networks).emplace_back(v[1]);
        return kept();
    }
    if (negated) return "not read: the model has no place for it";
    if (kw(v[0], "distribute-list", 8) || kw(v[0], "distribute-sap-list", 12)) {
        if (v.size() < 3) return "missing list or direction";
        const bool sap = kw(v[0], "distribute-sap-list", 12);
        if (!kw(v[2], "in", 2) && !kw(v[2], "out", kAbbrev)) return "expected in or out";
        const bool in = kw(v[2], "in", 2);
        if (v.size() > 3) {
            /* "... in|out INTERFACE" (also "serial 0"): the filter of that interface only; a
             * routing process named there ("out rip", "out eigrp 10") filters the process. */
            std::string name(v[3]);
            if (v.size() > 4 && std::isdigit(static_cast<unsigned char>(v[4][0])) && !kw(v[3], "eigrp", kAbbrev)) name += v[4];
            if (std::isdigit(static_cast<unsigned char>(name.back()))) {
                p.interface_filters.push_back({canonical_intf_name(name, Vendor::cisco), std::string(v[1]), sap, in});
                return kept();
            }
        }
        (in ? (sap ? p.sap_in : p.route_in) : (sap ? p.sap_out : p.route_out)).assign(v[1]);
        return kept();
    }
    if (kw(v[0], "redistribute", 5)) {
        if (v.size() < 2) return "missing protocol";
        static constexpr std::string_view kSources[] = {"connected", "static", "rip", "eigrp", "nlsp"};
        for (std::size_t s = 0; s < 5; ++s)
            if (kw(v[1], kSources[s], kAbbrev)) {
                p.redistribute[s] = 1;
                int32_t as = 0;
                if (s == 3 && v.size() > 2 && number(v[2], 1, 65535, as)) p.redistribute_as.push_back(as);
                return kept();
            }
        return "unknown protocol";
    }
    return "IPX routing setting not read: the model has no place for it";
}

namespace {

/* "ipx network N [encapsulation E] [secondary]" into `out` (`alt`: the second routing module's). */
const char *ipx_network_read(Words v, bool alt, std::vector<IpxNetwork> &out) {
    IpxNetwork n;
    const std::string_view network = v.size() > 2 ? v[2] : std::string_view{};
    if (!ipx_address_word(network) || network == "-1") return "bad IPX network";
    n.network.assign(network);
    n.alt = alt;
    for (std::size_t i = 3; i < v.size(); ++i) {
        if (kw(v[i], "encapsulation", 5)) {
            bool known = false;
            n.encapsulation = encapsulation_code(i + 1 < v.size() ? v[++i] : std::string_view{}, known);
            if (!known) return "unknown encapsulation";
        } else if (kw(v[i], "secondary", kAbbrev)) {
            n.secondary = true;
        } else {
            return "words after the IPX network not read";
        }
    }
    out.push_back(std::move(n));
    return nullptr;
}

/* "ipx KEYWORD TEXT" statements of an interface: the keyword, the letters it needs and the text
 * it sets. */
struct IpxTextRow {
    std::string_view keyword;
    std::size_t min;
    std::string LegacyIntf::*text;
};
constexpr IpxTextRow kIpxTexts[] = {
    {"helper-address", 8, &LegacyIntf::helper_address},
    {"helper-list", 8, &LegacyIntf::helper_list},
    {"router-filter", 8, &LegacyIntf::router_filter},
    {"router-sap-filter", 9, &LegacyIntf::router_sap_filter},
    {"input-network-filter", 7, &LegacyIntf::network_in},
    {"output-network-filter", 8, &LegacyIntf::network_out},
    {"input-sap-filter", 7, &LegacyIntf::sap_in},
    {"output-sap-filter", 8, &LegacyIntf::sap_out},
    {"output-ggs-filter", 8, &LegacyIntf::ggs_filter},
    {"output-gns-filter", 8, &LegacyIntf::gns_filter},
    {"advertise-default-route-only", 9, &LegacyIntf::advertise_default_only},
};

/* "ipx KEYWORD N" and "ipx KEYWORD" statements of an interface, in the order they are matched (a
 * short abbreviation goes to the first row it fits): the number in its range, or the flag, each
 * sets. */
struct IpxValueRow {
    std::string_view keyword;
    std::size_t min;
    int32_t LegacyIntf::*number;
    int64_t lo, hi;
    bool LegacyIntf::*flag;
};
constexpr IpxValueRow kIpxValues[] = {
    {"delay", kAbbrev, &LegacyIntf::delay, 0, 65535, nullptr},
    {"link-delay", 5, &LegacyIntf::link_delay, 0, 2147483647, nullptr},
    {"type-20-propagation", 9, nullptr, 0, 0, &LegacyIntf::type20},
    {"gns-reply-disable", 9, nullptr, 0, 0, &LegacyIntf::gns_reply_disable},
    {"gns-response-delay", 9, &LegacyIntf::gns_response_delay, 0, 5000, nullptr},
    {"sap-multiplier", 5, &LegacyIntf::sap_multiplier, 1, 100, nullptr},
    {"rip-max-packetsize", 5, &LegacyIntf::rip_max_packetsize, 432, 1518, nullptr},
    {"rip-response-delay", 5, &LegacyIntf::rip_response_delay, 0, 5000, nullptr},
    {"rip-multiplier", 5, &LegacyIntf::rip_multiplier, 1, 100, nullptr},
    {"update-time", 8, &LegacyIntf::rip_interval, 10, 2147483647, nullptr},
};

const char *integer(std::string_view word, int64_t lo, int64_t hi, int32_t &out) {
    return number(word, lo, hi, out) ? kept() : "bad number";
}

/* "bridge-group N [path-cost C | priority P | spanning-disabled]". */
const char *bridge_group_statement(LegacyIntf &li, Words v) {
    if (!number(text::word(v, 1), 1, 255, li.bridge_group)) return "bad bridge group";
    ledger::stored(); /* the interface is in the group, whatever setting follows */
    if (v.size() > 4) return "words after the bridge group setting not read";
    if (kw(v, 2, "path-cost", 5)) return integer(text::word(v, 3), 0, 65535, li.bridge_path_cost);
    if (kw(v, 2, "priority", kAbbrev)) return integer(text::word(v, 3), 0, 255, li.bridge_priority);
    if (kw(v, 2, "spanning-disabled", 8))
        return v.size() > 3 ? "words after the statement not read" : (li.spanning_disabled = true, kept());
    if (v.size() > 2) return "bridge group setting not read: the model has no place for it";
    return nullptr;
}

/* "source-bridge LOCAL BRIDGE TARGET", "source-bridge spanning", "source-bridge
 * input-address-list|output-address-list N". */
const char *source_bridge_statement(LegacyIntf &li, Words v) {
    const std::string_view list = text::word(v, 2);
    if (kw(v, 1, "spanning", kAbbrev)) return li.srb_spanning = true, kept();
    if (kw(v, 1, "input-address-list", 7)) return list.empty() ? "missing list" : (li.srb_input_list.assign(list), kept());
    if (kw(v, 1, "output-address-list", 7)) return list.empty() ? "missing list" : (li.srb_output_list.assign(list), kept());
    if (!number(text::word(v, 1), 1, 4095, li.srb_local) || !number(text::word(v, 2), 1, 15, li.srb_bridge) ||
        !number(text::word(v, 3), 1, 4095, li.srb_target))
        return "expected local ring, bridge number and target ring";
    return kept();
}

/* "ipx network N [encapsulation E] [secondary]": a shared routing-module configuration gives both
 * modules' networks on one line, "... alt ipx network M [...]"; M is the second module's own
 * network. */
const char *ipx_network_statement(LegacyIntf &li, Words v) {
    std::size_t alt = 2;
    while (alt < v.size() && !iequals(v[alt], "alt")) ++alt;
    if (const char *reason = ipx_network_read(v.first(alt), false, li.networks)) return reason;
    ledger::stored();
    if (alt == v.size()) return nullptr;
    const Words second = v.subspan(alt + 1);
    if (second.size() < 2 || !iequals(second[0], "ipx") || !kw(second[1], "network", kAbbrev) ||
        ipx_network_read(second, true, li.networks) != nullptr)
        return "the second routing module's network not read";
    return nullptr;
}

/* "ipx update interval rip|sap N|changes-only", "ipx sap-incremental split-horizon|eigrp AS
 * [rsup-only]", "ipx hello-interval|hold-time|hold-down|bandwidth-percent eigrp AS N": true with
 * the statement's reason when `k` is one of them. */
bool ipx_timer_or_eigrp_statement(LegacyIntf &li, Words v, std::string_view k, const char *&reason) {
    reason = nullptr;
    if (kw(k, "update", 6) && kw(v, 2, "interval", kAbbrev)) {
        int32_t *target = kw(v, 3, "rip", kAbbrev) ? &li.rip_interval : kw(v, 3, "sap", kAbbrev) ? &li.sap_interval : nullptr;
        int32_t seconds = 0;
        if (!target) reason = "expected rip or sap";
        else if (kw(v, 4, "changes-only", 6)) *target = -1, kept();
        else if (!number(text::word(v, 4), 0, 2147483647, seconds) || (seconds > 0 && seconds < 10)) reason = "bad interval";
        else *target = seconds == 0 ? -1 : seconds, kept(); /* 0: no periodic updates, as "ipx sap-interval 0" */
        return true;
    }
    if (kw(k, "sap-incremental", 8)) {
        int32_t as = 0;
        if (kw(v, 2, "split-horizon", 5)) li.sap_split_horizon = true, kept();
        else if (!kw(v, 2, "eigrp", kAbbrev) || !number(text::word(v, 3), 1, 65535, as)) reason = "bad AS number";
        else li.eigrp.push_back({5, as, kw(v, 4, "rsup-only", 4) ? 1 : 0}), kept();
        return true;
    }
    static constexpr std::string_view kEigrp[] = {"hello-interval", "hold-time", "hold-down", "bandwidth-percent"};
    for (int kind = 0; kind < 4; ++kind)
        if (kw(k, kEigrp[kind], 6)) {
            IpxEigrpValue e{kind, 0, 0};
            if (!kw(v, 2, "eigrp", kAbbrev) || !number(text::word(v, 3), 1, 65535, e.as_number)) reason = "bad AS number";
            else if (!number(text::word(v, 4), 0, 2147483647, e.value)) reason = "bad value";
            else li.eigrp.push_back(e), kept();
            return true;
        }
    return false;
}

/* One "ipx ..." statement of an interface (not negated). */
const char *ipx_interface_statement(LegacyIntf &li, Words v) {
    const std::string_view k = v[1];
    const std::string_view value = text::word(v, 2);
    auto set_text = [&](std::string &out) -> const char * {
        if (value.empty()) return "missing argument";
        out.assign(value);
        return kept();
    };
    if (kw(k, "network", kAbbrev)) return ipx_network_statement(li, v);
    if (kw(k, "down", kAbbrev)) return set_text(li.down_networks.emplace_back());
    if (kw(k, "access-group", 8)) return set_text(kw(v, 3, "in", kAbbrev) ? li.access_in : li.access_out);
    for (const IpxTextRow &row : kIpxTexts)
        if (kw(k, row.keyword, row.min)) return set_text(li.*row.text);
    for (const IpxValueRow &row : kIpxValues)
        if (kw(k, row.keyword, row.min)) {
            if (row.flag != nullptr) return li.*row.flag = true, kept();
            return integer(value, row.lo, row.hi, li.*row.number);
        }
    if (kw(k, "sap-interval", 5)) {
        int32_t minutes = 0;
        if (!number(value, 0, 10000, minutes)) return "bad interval";
        li.sap_interval = minutes == 0 ? -1 : minutes * 60;
        return kept();
    }
    const char *reason = nullptr;
    if (ipx_timer_or_eigrp_statement(li, v, k, reason)) return reason;
    return "IPX interface setting not read: the model has no place for it";
}

} // namespace

const char *legacy_interface_statement(LegacyConfig &cfg, std::size_t intf_index, Words w) {
    if (w.empty()) return nullptr;
    const bool negated = iequals(w[0], "no");
    Words v = negated ? w.subspan(1) : w;
    if (v.size() < 1) return nullptr;
    LegacyIntf &li = cfg.intf(intf_index);
    constexpr const char *kNegated = "not read: the model has no place for it";
    if (iequals(v[0], "bridge-group")) return negated ? kNegated : bridge_group_statement(li, v);
    /* a source-route bridging statement read: noted for legacy_srb_settle */
    const auto srb = [&](const char *reason) {
        if (reason == nullptr) cfg.srb_lines.emplace_back(ledger::statement_line(), std::string(v[0]));
        return reason;
    };
    if (iequals(v[0], "source-bridge")) return negated ? kNegated : srb(source_bridge_statement(li, v));
    if (iequals(v[0], "ring-speed")) return negated ? kNegated : srb(integer(text::word(v, 1), 4, 16, li.ring_speed));
    if (iequals(v[0], "multiring")) {
        if (negated || text::word(v, 1).empty()) return negated ? kNegated : "missing protocol";
        li.multiring.emplace_back(std::string(v[1]), kw(v, 2, "spanning", kAbbrev));
        return srb(kept());
    }
    if (!iequals(v[0], "ipx") || v.size() < 2) return "missing keyword";
    if (!negated) return ipx_interface_statement(li, v);
    if (kw(v[1], "split-horizon", 5) && kw(v, 2, "eigrp", kAbbrev)) {
        int32_t as = 0;
        if (!number(text::word(v, 3), 1, 65535, as)) return "bad AS number";
        li.eigrp.push_back({4, as, 0});
        return kept();
    }
    return kNegated;
}

void legacy_srb_settle(DeviceConfig &cfg) {
    LegacyConfig &lc = cfg.legacy;
    if (lc.srb_lines.empty() || !lc.rsrb_peers.empty() || lc.dlsw_local.present || !lc.dlsw_peers.empty()) return;
    for (const auto &[line, statement] : lc.srb_lines)
        text::add_issue(cfg, statement,
                        "not read: the model holds source-route bridging with RSRB or DLSw+ peers only, and the file "
                        "configures neither",
                        line);
    lc.ring_groups.clear();
    lc.tlbs.clear();
    lc.mac_acl.clear();
    for (LegacyIntf &li : lc.intfs) {
        li.srb_local = -1;
        li.srb_spanning = false;
        li.srb_input_list.clear();
        li.srb_output_list.clear();
        li.multiring.clear();
    }
}

} // namespace rtrcfg
