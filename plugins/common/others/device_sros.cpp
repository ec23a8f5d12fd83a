/* The service-router reader: the hierarchical configuration a service router saves, a
 * `configure` block whose sections (`system`, `port`, `lag`, `router`, `service`) nest by
 * indentation, each block closed by its own `exit` (`exit all` closes every block). The text is
 * first built into a tree of statements, then the tree is read: the system name, ports and lags,
 * the router's interfaces, static routes, OSPF, BGP, MPLS, RSVP and LDP into the common
 * structures, and the `service` block (customers, SDPs, Epipe/Apipe/Fpipe/Ipipe, IES, VPLS and
 * VPRN services) into SrosConfig, a VPRN's distinguisher and targets also as a VRF. A block not
 * closed where its indentation ends, a stray `exit`, a value that cannot be read and a
 * recognised section that is not read are issues with their line; a text that ends inside a
 * block is marked truncated. */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::kw;
using text::number;
using text::word;

/* One statement of the tree: its words (a double-quoted word loses its quotes), where it
 * stands and the statements of its block. */
struct Node {
    std::vector<std::string_view> w; /* views into the text, which outlives the tree */
    int32_t line = 0;
    int32_t indent = 0;
    std::vector<Node> kids;
};

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> w;
    text::split_words_unquoted(line, w);
    return w;
}

/* A line that carries no statement: blank, a comment, or an "echo" banner of the saved file. */
bool ignorable(std::string_view body) {
    return body.empty() || body[0] == '#' || text::istarts_with(body, "echo ") || iequals(body, "echo");
}

struct RawLine {
    std::vector<std::string_view> w;
    int32_t line = 0;
    int32_t indent = 0;
};

bool is_exit(const RawLine &l) { return !l.w.empty() && iequals(l.w[0], "exit"); }

/* The blocks of the file as a tree under `root`. A line opens a block when the next statement
 * is indented deeper, or is an "exit" at its own indentation (an empty block). */
void build_tree(std::string_view source, Node &root, DeviceConfig &cfg) {
    std::vector<RawLine> lines;
    text::LineReader reader(source);
    text::Line line;
    while (reader.next(line)) {
        ++cfg.lines;
        if (ignorable(line.body)) {
            if (!line.body.empty())
                ledger::nothing(line.number, line.body[0] == '#' ? CarriesNothing::comment : CarriesNothing::session_command);
            continue;
        }
        RawLine raw;
        raw.w = words_of(line.body);
        if (raw.w.empty()) continue;
        raw.line = line.number;
        raw.indent = line.indent;
        lines.push_back(std::move(raw));
    }
    std::vector<Node *> open{&root};
    auto unclosed = [&cfg](const Node &n) {
        text::add_issue(cfg, n.w.empty() ? std::string() : n.w[0], "block not closed by exit", n.line);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RawLine &l = lines[i];
        if (is_exit(l)) {
            ledger::nothing(l.line, CarriesNothing::block_end);
            if (l.w.size() >= 2 && iequals(l.w[1], "all")) {
                open.resize(1);
                continue;
            }
            if (open.size() == 1) {
                text::add_issue(cfg, "exit", "exit without an open block", l.line);
                continue;
            }
            /* Blocks indented deeper than the exit were left open. */
            while (open.size() > 2 && open.back()->indent > l.indent) {
                unclosed(*open.back());
                open.pop_back();
            }
            open.pop_back();
            continue;
        }
        /* A statement standing left of an open block's own indentation ends that block. */
        while (open.size() > 1 && l.indent <= open.back()->indent) {
            unclosed(*open.back());
            open.pop_back();
        }
        Node n;
        n.w = std::move(l.w);
        n.line = l.line;
        n.indent = l.indent;
        ++cfg.statements;
        Node *parent = open.back();
        parent->kids.push_back(std::move(n));
        const RawLine *next = i + 1 < lines.size() ? &lines[i + 1] : nullptr;
        const bool header =
            next != nullptr && (next->indent > l.indent || (is_exit(*next) && next->indent == l.indent &&
                                                            !(next->w.size() >= 2 && iequals(next->w[1], "all"))));
        if (header) open.push_back(&parent->kids.back());
    }
    if (open.size() > 1) cfg.truncated = true;
}

/* "10.1.1.1/24" or "10.1.1.1 255.255.255.0" from word k. */
bool address_at(const Node &n, std::size_t k, Address &out) {
    if (word(n.w, k).find('/') != std::string::npos) return text::parse_prefix(word(n.w, k), out);
    uint32_t value = 0, mask = 0;
    if (!parse_ipv4(word(n.w, k), value) || !text::parse_mask(word(n.w, k + 1), mask)) return false;
    out = Address{value, mask};
    return true;
}

/* "target:65000:1" -> "65000:1". */
std::string target_value(std::string_view t) {
    if (text::istarts_with(t, "target:")) t.remove_prefix(7);
    return std::string(t);
}

/* Reports a statement the reader does not take, and each statement of its block: the model has
 * no place for them. */
void not_read_tree(DeviceConfig &cfg, const Node &n, const char *reason) {
    std::string head;
    for (std::size_t k = 0; k < n.w.size() && k < 2; ++k) head.append(k ? " " : "").append(n.w[k]);
    text::add_issue(cfg, head, reason, n.line);
    for (const Node &k : n.kids) not_read_tree(cfg, k, "in a block that is not read");
}

/* The statements under `n` no reader accounted for, reported: they stand in a block that is not
 * read. */
void rest_not_read(DeviceConfig &cfg, const Node &n) {
    for (const Node &k : n.kids) {
        if (ledger::unaccounted(k.line)) {
            std::string head;
            for (std::size_t w = 0; w < k.w.size() && w < 2; ++w) head.append(w ? " " : "").append(k.w[w]);
            text::add_issue(cfg, head, "in a block that is not read", k.line);
        }
        rest_not_read(cfg, k);
    }
}

/* A block header whose own words hold no value: read when a statement under it was (a value of
 * it stored). */
void header_read(const Node &n) {
    const LineLedger *l = ledger::current();
    if (l == nullptr) return;
    for (const Node &k : n.kids)
        if (l->state(k.line) == LineState::read) return ledger::read(n.line);
}

bool no_shutdown(const Node &n) { return kw(n.w, 0, "no") && kw(n.w, 1, "shutdown") && n.w.size() == 2; }

/* A statement of a block whose reader marks its stores: read where a value of it is kept
 * (store(), ledger::stored()), reported with what is left of its block when nothing of it was
 * kept, unless another reader took it. "no shutdown" states the enabled state every block the
 * reader reads has unless shut down: read wherever it stands. */
class Reading {
public:
    Reading(DeviceConfig &cfg, const Node &n) : cfg_(cfg), n_(n), reading_(n.line) {}
    ~Reading() {
        if (!ledger::unaccounted(n_.line)) return;
        if (no_shutdown(n_)) {
            ledger::read(n_.line);
            return;
        }
        std::string head;
        for (std::size_t k = 0; k < n_.w.size() && k < 2; ++k) head.append(k ? " " : "").append(n_.w[k]);
        text::add_issue(cfg_, head, text::kNotModelled, n_.line);
        rest_not_read(cfg_, n_);
    }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

private:
    DeviceConfig &cfg_;
    const Node &n_;
    const ledger::Statement reading_;
};

class SrosReader {
public:
    explicit SrosReader(DeviceConfig &cfg) : cfg_(cfg) {}

    void read(const Node &root) {
        for (const Node &top : root.kids) {
            if (kw(top.w, 0, "configure")) {
                ledger::nothing(top.line, CarriesNothing::session_command);
                for (const Node &n : top.kids) section(n);
            } else {
                /* Sections saved without their "configure" line read the same. */
                section(top);
            }
        }
        bound_ports_add();
        router_interfaces_first();
    }

private:
    void issue(const Node &n, std::size_t keywords, std::string_view reason) {
        std::string head;
        for (std::size_t k = 0; k < n.w.size() && k < keywords; ++k) head.append(k ? " " : "").append(n.w[k]);
        text::add_issue(cfg_, head, reason, n.line);
    }
    /* The statements of a block the reader takes by its header alone ("no shutdown" is read; any
     * other is reported). */
    void kids_not_read(const Node &n) {
        for (const Node &k : n.kids) const Reading reading(cfg_, k);
    }

    void not_read(const Node &n, std::size_t keywords = 1) {
        issue(n, keywords, "not read");
        for (const Node &k : n.kids) not_read_tree(cfg_, k, "in a block that is not read");
    }
    void bad(const Node &n, std::size_t keywords = 1) { issue(n, keywords, "value cannot be read"); }

    /* An IPv4 address in word 1 of `s` into `out`; reported when it is none. */
    void address_value(const Node &s, std::string &out) {
        uint32_t a = 0;
        if (parse_ipv4(word(s.w, 1), a)) store(out, std::string(s.w[1]));
        else bad(s);
    }
    void address_value(const Node &s, std::optional<uint32_t> &out) {
        uint32_t a = 0;
        if (parse_ipv4(word(s.w, 1), a)) store(out, a);
        else bad(s);
    }

    /* An integer value in word k of `n`; reported when missing or out of range. */
    bool int_at(const Node &n, std::size_t k, int64_t lo, int64_t hi, int32_t &out) {
        if (number(word(n.w, k), lo, hi, out)) return true;
        bad(n, k);
        return false;
    }
    /* An integer value in word k of `n` stored into `out`; reported when missing or out of range. */
    bool int_value(const Node &n, std::size_t k, int64_t lo, int64_t hi, int32_t &out) {
        int32_t v = 0;
        if (!int_at(n, k, lo, hi, v)) return false;
        store(out, v);
        return true;
    }

    void section(const Node &n) {
        const Reading reading(cfg_, n);
        if (kw(n.w, 0, "system")) {
            system(n);
            header_read(n);
        } else if (kw(n.w, 0, "port")) {
            port(n);
        } else if (kw(n.w, 0, "lag")) {
            lag(n);
        } else if (kw(n.w, 0, "router")) {
            router(n);
        } else if (kw(n.w, 0, "service")) {
            service(n);
            header_read(n);
        } else if (kw(n.w, 0, "filter") || kw(n.w, 0, "qos") || kw(n.w, 0, "mirror") || kw(n.w, 0, "eth-cfm") ||
                   kw(n.w, 0, "vrrp")) {
            not_read(n);
        }
    }

    void system(const Node &n) {
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "name") && s.w.size() == 2) store(cfg_.hostname, std::string(s.w[1]));
            else if (kw(s.w, 0, "name")) bad(s);
        }
    }

    /* The interface named `name`, added when new. The reference holds until the next call. A
     * service's interfaces have a `scope` of their own: the router and every IES or VPRN may
     * each name an interface "to-ce", and each is an interface of its own. */
    Interface &interface(const std::string &name, int32_t line, const std::string &scope = {}) {
        const auto [at, added] = interface_index_.try_emplace(scope.empty() ? name : scope + '\n' + name, cfg_.interfaces.size());
        if (!added) return cfg_.interfaces[at->second];
        Interface intf;
        intf.name = name;
        intf.line = line;
        cfg_.interfaces.push_back(std::move(intf));
        return cfg_.interfaces.back();
    }

    /* Description and shutdown of a port or lag block; true when taken. */
    static bool common_port_statement(Interface &intf, const Node &s) {
        if (kw(s.w, 0, "description") && s.w.size() == 2) store(intf.description, std::string(s.w[1]));
        else if (kw(s.w, 0, "shutdown") && s.w.size() == 1) store(intf.shutdown, true);
        else if (kw(s.w, 0, "no") && kw(s.w, 1, "shutdown") && s.w.size() == 2) store(intf.shutdown, false);
        else return false;
        return true;
    }

    void port(const Node &n) {
        if (n.w.size() < 2) return bad(n);
        Interface &intf = interface(std::string(n.w[1]), n.line);
        intf.kind = IntfKind::physical;
        intf.shutdown = true; /* a port is down until "no shutdown" */
        ledger::stored();
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (common_port_statement(intf, s)) continue;
            if (kw(s.w, 0, "ethernet") && s.w.size() == 1) {
                store(intf.media, Media::ethernet);
                for (const Node &e : s.kids) {
                    const Reading e_reading(cfg_, e);
                    int32_t v = 0;
                    if (kw(e.w, 0, "mtu") && e.w.size() == 2) {
                        if (int_at(e, 1, 64, 65535, v)) store(intf.mtu, v);
                    } else if (kw(e.w, 0, "speed") && e.w.size() == 2) {
                        if (int_at(e, 1, 1, 1000000, v)) store(intf.speed_bps, v * 1e6);
                    }
                }
            } else if ((kw(s.w, 0, "sonet-sdh") || kw(s.w, 0, "tdm")) && s.w.size() == 1) {
                store(intf.media, Media::serial);
                /* the framing and channel settings under it have no place in the port's row */
                for (const Node &k : s.kids) not_read_tree(cfg_, k, text::kNotModelled);
            }
        }
    }

    void lag(const Node &n) {
        int32_t id = 0;
        if (!int_at(n, 1, 1, 65535, id)) return;
        const std::string name = "lag-" + std::to_string(id);
        Interface &intf = interface(name, n.line);
        intf.kind = IntfKind::aggregate;
        intf.media = Media::etherchannel;
        ledger::stored();
        std::vector<std::string> members;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (common_port_statement(intf, s)) continue;
            /* "port 1/1/1 [priority N]": the member; its LACP priority has no place in the model */
            if (kw(s.w, 0, "port") && s.w.size() >= 2) store_back(members, std::string(s.w[1]));
            if (kw(s.w, 0, "port") && s.w.size() > 2)
                text::add_issue(cfg_, "port " + std::string(s.w[2]), text::kNotModelled, s.line);
        }
        for (const std::string &m : members) interface(m, n.line).aggregate = name;
    }

    /* ------------------------------------------------------------------ router */

    void router(const Node &n) {
        /* "router" and "router Base" are the device's own instance; other instances (a
         * management router) carry no services or network links. */
        if (n.w.size() >= 2 && !kw(n.w, 1, "Base")) return not_read(n, 2);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "interface")) router_interface(s, "");
            else if (kw(s.w, 0, "autonomous-system")) {
                int64_t as = 0;
                if (text::parse_int(word(s.w, 1), 1, 4294967295LL, as)) {
                    cfg_.as_number = s.w[1];
                    cfg_.as_value = 0; /* the last statement holds, even when the records cannot */
                    text::parse_int32(s.w[1], 1, INT32_MAX, cfg_.as_value);
                    ledger::stored();
                } else {
                    bad(s);
                }
            } else if (kw(s.w, 0, "router-id")) {
                address_value(s, cfg_.router_id);
            } else if (kw(s.w, 0, "static-route") || kw(s.w, 0, "static-route-entry")) {
                static_route(s, "");
            } else if (kw(s.w, 0, "ospf")) {
                ospf(s);
            } else if (kw(s.w, 0, "bgp")) {
                bgp(s);
            } else if (kw(s.w, 0, "mpls")) {
                mpls(s);
            } else if (kw(s.w, 0, "rsvp")) {
                rsvp(s);
            } else if (kw(s.w, 0, "ldp")) {
                ldp(s);
            } else if (kw(s.w, 0, "isis") || kw(s.w, 0, "rip") || kw(s.w, 0, "pim") || kw(s.w, 0, "igmp") ||
                       kw(s.w, 0, "ospf3") || kw(s.w, 0, "policy-options") || kw(s.w, 0, "vrrp") || kw(s.w, 0, "multicast") ||
                       kw(s.w, 0, "msdp")) {
                not_read(s, 2);
            }
        }
        header_read(n);
    }

    /* A router or service interface: its address, port binding and state. */
    Interface &router_interface(const Node &n, const std::string &vrf, const std::string &scope = {}) {
        const std::string name(word(n.w, 1));
        Interface &intf = interface(name, n.line, scope);
        intf.vrf = vrf;
        intf.kind = iequals(name, "system") ? IntfKind::loopback : IntfKind::subinterface;
        if (intf.kind == IntfKind::loopback) intf.media = Media::loopback;
        ledger::stored();
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "address")) {
                Address a;
                if (!address_at(s, 1, a)) {
                    bad(s);
                    continue;
                }
                store(intf.primary, a);
                intf.has_address = true;
            } else if (kw(s.w, 0, "secondary")) {
                Address a;
                if (address_at(s, 1, a)) store_back(intf.secondary, a);
                else bad(s);
            } else if (kw(s.w, 0, "port") && s.w.size() >= 2) {
                port_binding(intf, std::string(s.w[1]));
            } else if (kw(s.w, 0, "loopback")) {
                intf.kind = IntfKind::loopback;
                intf.media = Media::loopback;
                intf.parent.clear();
                ledger::stored();
            } else if (kw(s.w, 0, "description") && s.w.size() >= 2) {
                store(intf.description, std::string(s.w[1]));
            } else if (kw(s.w, 0, "shutdown") && s.w.size() == 1) {
                store(intf.shutdown, true);
            } else if (kw(s.w, 0, "no") && kw(s.w, 1, "shutdown") && s.w.size() == 2) {
                store(intf.shutdown, false); /* up, as the interface is unless shut down */
            } else if (kw(s.w, 0, "mtu") || kw(s.w, 0, "ip-mtu")) {
                int32_t v = 0;
                if (int_at(s, 1, 64, 65535, v)) store(intf.ip_mtu, v);
            } else if (kw(s.w, 0, "allow-directed-broadcasts")) {
                store_back(intf.protocol,
                           intf_protocol(IntfProtoKind::ip_service, IpService{IntfProtoValue::directed_broadcast, true}));
            } else if (kw(s.w, 0, "vrrp")) {
                vrrp(intf, s);
            } else if (!kw(s.w, 0, "sap") && !kw(s.w, 0, "spoke-sdp")) {
                /* read by the service interface; anything else (ARP and ICMP settings ...) has no
                 * reader here */
                not_read(s);
            } else {
                /* the service interface's reader took it (a SAP it could not read is reported) */
            }
        }
        if (intf.kind == IntfKind::subinterface && intf.parent.empty()) intf.kind = IntfKind::physical;
        return intf;
    }

    /* "vrrp N [owner]" with its "backup A" addresses (the first the group's primary), "priority P",
     * "[no] preempt", "message-interval S" and "ping-reply|ssh-reply|telnet-reply": a VRRP group
     * of the interface. An owner holds the
     * address itself and runs with priority 255. Other lines of the group are reported. */
    void vrrp(Interface &intf, const Node &n) {
        GroupStatement group;
        if (!int_at(n, 1, 1, 255, group.group)) return;
        store_back(intf.protocol, intf_protocol(IntfProtoKind::vrrp, group));
        if (kw(n.w, 2, "owner")) {
            GroupStatement v = group;
            v.value = GroupValue::priority;
            v.priority = 255;
            intf.protocol.push_back(intf_protocol(IntfProtoKind::vrrp, v));
        }
        bool secondary = false;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            GroupStatement v = group;
            int32_t x = 0;
            uint32_t a = 0;
            if (kw(s.w, 0, "backup")) {
                if (!parse_ipv4(word(s.w, 1), a)) {
                    bad(s);
                    continue;
                }
                v.value = GroupValue::address;
                v.address_text = s.w[1];
                v.secondary = secondary;
                secondary = true;
            } else if (kw(s.w, 0, "priority")) {
                if (!int_at(s, 1, 1, 254, x)) continue;
                v.value = GroupValue::priority;
                v.priority = x;
            } else if (kw(s.w, 0, "preempt")) {
                v.value = GroupValue::preempt;
            } else if (kw(s.w, 0, "no") && kw(s.w, 1, "preempt")) {
                v.value = GroupValue::no_preempt;
            } else if (kw(s.w, 0, "ping-reply") || kw(s.w, 0, "ssh-reply") || kw(s.w, 0, "telnet-reply")) {
                v.value = GroupValue::reply;
                v.reply = kw(s.w, 0, "ping-reply")  ? VrrpReply::ping
                          : kw(s.w, 0, "ssh-reply") ? VrrpReply::ssh
                                                    : VrrpReply::telnet;
            } else if (kw(s.w, 0, "message-interval")) {
                if (!int_at(s, 1, 1, 255, x)) continue;
                v.value = GroupValue::advertise;
                v.advertise = x;
            } else if (kw(s.w, 0, "policy")) {
                /* the group's control policy: a place in the model, no reader stores it */
                issue(s, 1, text::kNotReadYet);
                continue;
            } else {
                not_read(s);
                continue;
            }
            store_back(intf.protocol, intf_protocol(IntfProtoKind::vrrp, std::move(v)));
        }
    }

    /* "port 1/1/1[:TAG[.TAG]]" or "lag-1:TAG": the interface stands on that port, in that VLAN. */
    void port_binding(Interface &intf, const std::string &sap) {
        if (intf.kind == IntfKind::loopback) return; /* a loopback stands on no port: reported */
        const std::size_t colon = sap.find(':');
        store(intf.parent, sap.substr(0, colon));
        intf.kind = IntfKind::subinterface;
        if (colon != std::string::npos) {
            int32_t vlan = 0;
            const std::string tag = sap.substr(colon + 1, sap.find('.', colon + 1) - colon - 1);
            if (number(tag, 1, 4094, vlan)) intf.vlan_id = vlan;
        }
        port_add(sap, intf.line);
    }

    /* The port of "PORT[:TAG[.TAG]]" exists even when it has no block of its own (added once the
     * file is read, so that references to interfaces stay where they are). */
    void port_add(const std::string &sap, int32_t line) {
        const std::string port = sap.substr(0, sap.find(':'));
        if (!port.empty() && interface_index_.count(port) == 0) bound_ports_.emplace_back(port, line);
    }

    /* The ports interfaces stand on that no port or lag block named. */
    void bound_ports_add() {
        for (const auto &[name, line] : bound_ports_) {
            if (interface_index_.count(name) != 0) continue;
            Interface &p = interface(name, line);
            p.kind = text::istarts_with(p.name, "lag-") ? IntfKind::aggregate : IntfKind::physical;
            p.media = p.kind == IntfKind::aggregate ? Media::etherchannel : Media::ethernet;
        }
    }

    /* The router's statements name its interfaces, and a name finds the first interface of
     * that name: a router interface goes before the service interfaces that share its name
     * (a saved file may create the services' interfaces before the router section). */
    void router_interfaces_first() {
        std::vector<Interface> &all = cfg_.interfaces;
        std::unordered_map<std::string, std::size_t> own; /* folded name -> first router interface */
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].kind != IntfKind::service) own.try_emplace(text::lower(all[k].name), k);
        std::vector<std::size_t> order;
        std::vector<bool> placed(all.size(), false);
        bool moved = false;
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (placed[k]) continue;
            if (all[k].kind == IntfKind::service) {
                const auto it = own.find(text::lower(all[k].name));
                if (it != own.end() && it->second > k && !placed[it->second]) {
                    order.push_back(it->second);
                    placed[it->second] = true;
                    moved = true;
                }
            }
            order.push_back(k);
            placed[k] = true;
        }
        if (!moved) return;
        std::vector<Interface> ordered;
        ordered.reserve(all.size());
        for (std::size_t k : order) ordered.push_back(std::move(all[k]));
        all = std::move(ordered);
    }

    /* "static-route P next-hop A | black-hole [preference N]" and the block form
     * "static-route-entry P" with "next-hop A" / "black-hole" blocks. */
    void static_route(const Node &n, const std::string &vrf) {
        StaticRoute r;
        r.vrf = vrf;
        if (!text::parse_prefix(word(n.w, 1), r.destination)) return bad(n);
        /* The options from word k; true when one was taken. */
        auto options = [&](const Node &from, std::size_t k, StaticRoute &route) {
            bool took = false;
            for (; k < from.w.size(); ++k) {
                if (kw(from.w, k, "next-hop") && parse_ipv4(word(from.w, k + 1), route.next_hop)) ++k, took = true;
                else if (kw(from.w, k, "black-hole")) route.discard = took = true;
                else if (kw(from.w, k, "preference") && number(word(from.w, k + 1), 1, 255, route.distance)) ++k, took = true;
                else if (kw(from.w, k, "tag") && number(word(from.w, k + 1), 0, 2147483647, route.tag)) ++k, took = true;
            }
            return took;
        };
        if (kw(n.w, 0, "static-route")) {
            options(n, 2, r);
            if (r.next_hop == 0 && !r.discard) return bad(n);
            cfg_.static_routes.push_back(r);
            ledger::stored();
            return;
        }
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            StaticRoute route = r;
            if (kw(s.w, 0, "next-hop")) {
                if (!parse_ipv4(word(s.w, 1), route.next_hop)) {
                    bad(s);
                    continue;
                }
            } else if (kw(s.w, 0, "black-hole")) {
                route.discard = true;
            } else {
                continue;
            }
            /* A route shut down is not in the routing table: its statements are reported. */
            bool down = false;
            std::vector<int32_t> taken; /* the option lines whose values the route holds */
            for (const Node &o : s.kids) {
                if (kw(o.w, 0, "shutdown")) down = true;
                else if (options(o, 0, route)) taken.push_back(o.line);
            }
            if (!down) {
                cfg_.static_routes.push_back(route);
                ledger::stored();
                for (int32_t line : taken) ledger::read(line);
            }
            for (const Node &o : s.kids) const Reading o_reading(cfg_, o);
        }
        header_read(n);
    }

    /* OSPF areas with their interfaces; "traffic-engineering" floods TE information. */
    void ospf(const Node &n) {
        RoutingProcess proc;
        proc.protocol = "ospf";
        proc.line = n.line;
        if (n.w.size() >= 2 && !kw(n.w, 1, "0")) proc.id = n.w[1];
        bool te = false;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "router-id")) {
                address_value(s, proc.router_id);
            } else if (kw(s.w, 0, "traffic-engineering")) {
                te = true; /* kept as the configuration's TE flag below */
                ledger::stored();
            } else if (!kw(s.w, 0, "area")) {
            } else {
                const std::string area(word(s.w, 1));
                AreaId id;
                if (!text::read_area_id(area, id) || (!id.dotted && id.id > 2147483647u)) {
                    bad(s);
                    continue;
                }
                for (const Node &a : s.kids) {
                    const Reading a_reading(cfg_, a);
                    if (kw(a.w, 0, "interface") && a.w.size() >= 2) ospf_interface(proc, id, a);
                    else if (kw(a.w, 0, "stub") || kw(a.w, 0, "nssa")) {
                        bool no_summary = false;
                        for (const Node &o : a.kids) {
                            const bool summaries = kw(o.w, 0, "no") && kw(o.w, 1, "summaries");
                            if (summaries) ledger::read(o.line);
                            no_summary = no_summary || summaries;
                        }
                        store_back(proc.settings,
                                   Setting{"area", area + " " + std::string(a.w[0]) + (no_summary ? " no-summary" : ""), a.line});
                    } else if (kw(a.w, 0, "virtual-link") || kw(a.w, 0, "area-range")) {
                        not_read(a);
                    }
                }
                header_read(s);
            }
        }
        if (te) {
            MplsFlooding f;
            f.process = proc.id;
            for (const ProcessInterface &pi : proc.interfaces) {
                f.area = pi.area;
                break;
            }
            if (f.area.set) cfg_.mpls.flooding.push_back(f);
            cfg_.mpls.te = true;
        }
        cfg_.processes.push_back(std::move(proc));
        ledger::stored();
    }

    void ospf_interface(RoutingProcess &proc, AreaId area, const Node &n) {
        ProcessInterface pi;
        pi.name = n.w[1];
        pi.area = area;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            int32_t v = 0;
            if (kw(s.w, 0, "passive")) store(pi.passive, true);
            else if (kw(s.w, 0, "shutdown")) store_back(pi.settings, Setting{"disable", "", s.line});
            else if (kw(s.w, 0, "interface-type")) {
                if (kw(s.w, 1, "point-to-point")) store_back(pi.settings, Setting{"network", "point-to-point", s.line});
                else if (kw(s.w, 1, "broadcast")) store_back(pi.settings, Setting{"network", "broadcast", s.line});
                else bad(s);
            } else if (kw(s.w, 0, "metric")) {
                if (int_at(s, 1, 1, 65535, v)) store_back(pi.settings, Setting{"cost", std::string(s.w[1]), s.line});
            } else if (kw(s.w, 0, "hello-interval") || kw(s.w, 0, "dead-interval") || kw(s.w, 0, "retransmit-interval") ||
                       kw(s.w, 0, "transit-delay")) {
                if (int_at(s, 1, 1, 65535, v)) store_back(pi.settings, Setting{std::string(s.w[0]), std::string(s.w[1]), s.line});
            } else if (kw(s.w, 0, "priority")) {
                if (int_at(s, 1, 0, 255, v)) store_back(pi.settings, Setting{"priority", std::string(s.w[1]), s.line});
            } else if (kw(s.w, 0, "authentication-key") || kw(s.w, 0, "message-digest-key") ||
                       kw(s.w, 0, "authentication-type")) {
                not_read(s);
            }
        }
        for (const Setting &s : pi.settings) protocol_ios_process_interface(pi.protocol, s.key, s.args);
        proc.interfaces.push_back(std::move(pi));
        ledger::stored();
    }

    /* BGP groups and their neighbours; the group's "peer-as" holds for neighbours without
     * one of their own. */
    void bgp(const Node &n) {
        RoutingProcess proc;
        proc.protocol = "bgp";
        proc.line = n.line;
        proc.id = cfg_.as_number;
        for (const Node &g : n.kids) {
            const Reading reading(cfg_, g);
            if (kw(g.w, 0, "router-id")) {
                address_value(g, proc.router_id);
                continue;
            }
            if (!kw(g.w, 0, "group")) continue;
            if (g.w.size() < 2) {
                bad(g);
                continue;
            }
            Neighbor group;
            group.peer = g.w[1];
            group.is_group = true;
            for (const Node &s : g.kids) {
                const Reading s_reading(cfg_, s);
                if (peer_statement(group, s)) continue;
                if (!kw(s.w, 0, "neighbor")) continue;
                Neighbor nb;
                nb.peer = word(s.w, 1);
                uint32_t a = 0;
                nb.is_address = parse_ipv4(nb.peer, a);
                if (!nb.is_address) {
                    bad(s);
                    continue;
                }
                nb.peer_group = group.peer;
                for (const Node &o : s.kids) {
                    const Reading o_reading(cfg_, o);
                    peer_statement(nb, o);
                }
                proc.neighbors.push_back(std::move(nb));
                ledger::stored();
            }
            proc.neighbors.insert(proc.neighbors.begin(), std::move(group));
            ledger::stored();
        }
        cfg_.processes.push_back(std::move(proc));
        ledger::stored();
    }

    bool peer_statement(Neighbor &peer, const Node &s) {
        if (kw(s.w, 0, "peer-as")) {
            int64_t as = 0;
            if (text::parse_int(word(s.w, 1), 1, 4294967295LL, as)) {
                peer.remote_as = s.w[1];
                peer.remote_as_line = s.line;
                ledger::stored();
            } else {
                bad(s);
            }
        } else if (kw(s.w, 0, "description") && s.w.size() >= 2) {
            store(peer.description, std::string(s.w[1]));
        } else if (kw(s.w, 0, "local-address") && s.w.size() >= 2) {
            store(peer.update_source, std::string(s.w[1]));
        } else if (kw(s.w, 0, "type") && (kw(s.w, 1, "internal") || kw(s.w, 1, "external"))) {
            store_back(peer.settings, Setting{"type", std::string(s.w[1]), s.line});
        } else if (kw(s.w, 0, "family")) {
            /* "family ipv4 vpn-ipv4": the address families the peers exchange. */
            for (std::size_t k = 1; k < s.w.size(); ++k) {
                if (kw(s.w, k, "ipv4")) store_back(peer.family_settings, Setting{"ipv4 unicast", "activate", s.line});
                else if (kw(s.w, k, "vpn-ipv4")) store_back(peer.family_settings, Setting{"vpnv4 unicast", "activate", s.line});
                else text::add_issue(cfg_, "family " + std::string(s.w[k]), "not read", s.line);
            }
        } else if (kw(s.w, 0, "import") || kw(s.w, 0, "export") || kw(s.w, 0, "authentication-key")) {
            not_read(s);
        } else {
            return false;
        }
        return true;
    }

    /* MPLS interfaces, explicit paths and LSPs. */
    void mpls(const Node &n) {
        MplsConfig &m = cfg_.mpls;
        store(m.mpls, true);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "interface") && s.w.size() >= 2) {
                /* the system interface has no MPLS interface of its own: reported */
                if (!iequals(s.w[1], "system")) store_back(m.mpls_interfaces, std::string(s.w[1]));
                kids_not_read(s);
            } else if (kw(s.w, 0, "path") && s.w.size() >= 2) {
                MplsPath path;
                path.name = s.w[1];
                for (const Node &h : s.kids) {
                    const Reading h_reading(cfg_, h);
                    if (!kw(h.w, 0, "hop")) continue;
                    MplsHop hop;
                    uint32_t a = 0;
                    if (!number(word(h.w, 1), 1, 1024, hop.index) || !parse_ipv4(word(h.w, 2), a)) {
                        bad(h);
                        continue;
                    }
                    hop.address = h.w[2];
                    hop.type = kw(h.w, 3, "strict") ? 0 : 1;
                    store_back(path.hops, hop);
                }
                m.paths.push_back(std::move(path));
                ledger::stored();
            } else if (kw(s.w, 0, "lsp") && s.w.size() >= 2) {
                lsp(s);
            }
        }
    }

    /* Administrative groups of an LSP or a path: "include G..." (any of them), "exclude G...". */
    static bool admin_groups(const Node &o, std::vector<std::string> &include, std::vector<std::string> &exclude) {
        if (!kw(o.w, 0, "include") && !kw(o.w, 0, "exclude")) return false;
        std::vector<std::string> &list = kw(o.w, 0, "include") ? include : exclude;
        for (std::size_t k = 1; k < o.w.size(); ++k)
            if (std::find(list.begin(), list.end(), o.w[k]) == list.end()) list.emplace_back(o.w[k]);
        return true;
    }

    /* A primary or secondary path of an LSP: its own bandwidth (Mbps), hop limit, groups and
     * priorities ("priority SETUP HOLD", or the two halves on lines of their own). */
    void lsp_path(const Node &s, MplsLspPath &p) {
        for (const Node &o : s.kids) {
            const Reading reading(cfg_, o);
            if (kw(o.w, 0, "standby")) store(p.standby, true);
            else if (kw(o.w, 0, "bandwidth")) {
                int32_t mbps = 0;
                if (int_at(o, 1, 0, 100000000, mbps)) store(p.bandwidth, mbps * 1e6);
            } else if (kw(o.w, 0, "hop-limit")) {
                int_value(o, 1, 2, 255, p.hop_limit);
            } else if (kw(o.w, 0, "priority")) {
                int32_t setup = 0, hold = 0;
                if (int_at(o, 1, 0, 7, setup) && int_at(o, 2, 0, 7, hold)) {
                    p.setup_priority = setup, p.hold_priority = hold;
                    ledger::stored();
                }
            } else if (kw(o.w, 0, "setup-priority")) {
                int_value(o, 1, 0, 7, p.setup_priority);
            } else if (kw(o.w, 0, "hold-priority")) {
                int_value(o, 1, 0, 7, p.hold_priority);
            } else if (admin_groups(o, p.include_any, p.exclude)) {
                ledger::stored();
            } else if (kw(o.w, 0, "adaptive")) {
                store(p.adaptive, true);
            } else if (kw(o.w, 0, "no") && kw(o.w, 1, "adaptive")) {
                store(p.adaptive, false);
            } else if (!no_shutdown(o)) {
                issue(o, 1, "LSP path setting not read");
            }
        }
    }

    /* "fast-reroute [one-to-one|facility]" (one-to-one when it names no method) and its block:
     * a one-to-one LSP's detours take the block's "hop-limit" and "bandwidth" (Mbps); a
     * facility bypass protects the next node when the block says "node-protect", the link only
     * with "no node-protect", and is left unsaid without either. */
    void fast_reroute(const Node &s, MplsLsp &l) {
        const std::string_view method = word(s.w, 1);
        if (!method.empty() && !kw(method, "one-to-one") && !kw(method, "facility"))
            return issue(s, 2, "expected one-to-one or facility");
        l.fast_reroute = true;
        l.one_to_one = !kw(method, "facility");
        ledger::stored();
        for (const Node &o : s.kids) {
            const Reading reading(cfg_, o);
            const bool no = kw(o.w, 0, "no");
            if (l.one_to_one && kw(o.w, 0, "hop-limit")) {
                int_value(o, 1, 1, 255, l.detour_hop_limit);
            } else if (l.one_to_one && kw(o.w, 0, "bandwidth")) {
                int32_t mbps = 0;
                if (int_at(o, 1, 0, 100000000, mbps)) store(l.detour_bandwidth, mbps * 1e6);
            } else if (!l.one_to_one && kw(o.w, no ? 1 : 0, "node-protect")) {
                store(l.protection, no ? 0 : 1);
            } else if (l.one_to_one && kw(o.w, no ? 1 : 0, "node-protect")) {
                issue(o, no ? 2 : 1, "node protection of one-to-one detours has no place in the model; not read");
            } else {
                issue(o, no ? 2 : 1, "fast-reroute setting not read");
            }
        }
    }

    /* An LSP. It computes its path with CSPF only when "cspf" says so. */
    void lsp(const Node &n) {
        MplsLsp l;
        l.name = n.w[1];
        l.te_tunnel = true;
        l.no_cspf = true;
        int32_t secondary = 2;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "to")) {
                address_value(s, l.to);
            } else if (kw(s.w, 0, "from")) {
                address_value(s, l.from);
            } else if (kw(s.w, 0, "fast-reroute")) {
                fast_reroute(s, l);
            } else if (kw(s.w, 0, "metric")) {
                int_value(s, 1, 1, 16777215, l.metric);
            } else if (kw(s.w, 0, "hop-limit")) {
                int_value(s, 1, 2, 255, l.hop_limit);
            } else if (kw(s.w, 0, "cspf")) {
                store(l.no_cspf, false);
            } else if (kw(s.w, 0, "no") && kw(s.w, 1, "cspf")) {
                store(l.no_cspf, true);
            } else if (kw(s.w, 0, "adaptive")) {
                store(l.adaptive, true);
            } else if (kw(s.w, 0, "no") && kw(s.w, 1, "adaptive")) {
                store(l.adaptive, false);
            } else if (kw(s.w, 0, "retry-timer")) {
                int32_t seconds = 0;
                if (int_at(s, 1, 1, 600, seconds)) store(l.retry_timer, seconds);
            } else if (kw(s.w, 0, "retry-limit")) {
                int_value(s, 1, 0, 10000, l.retry_limit);
            } else if (admin_groups(s, l.include_any, l.exclude)) {
                ledger::stored();
            } else if ((kw(s.w, 0, "primary") || kw(s.w, 0, "secondary")) && s.w.size() >= 2) {
                MplsLspPath p;
                p.name = s.w[1];
                p.priority = kw(s.w, 0, "primary") ? 1 : secondary++;
                lsp_path(s, p);
                store_back(l.paths, std::move(p));
            } else if (!(kw(s.w, 0, "no") && kw(s.w, 1, "shutdown"))) {
                issue(s, 1, "LSP setting not read");
            }
        }
        for (MplsLspPath &p : l.paths) {
            if (p.setup_priority != -1 && p.hold_priority == -1) p.hold_priority = p.setup_priority;
            if (p.hold_priority != -1 && p.setup_priority == -1) p.setup_priority = 7;
            /* A path's own TE parameters compute it as its LSP does. */
            if (p.own_te()) p.no_cspf = l.no_cspf;
        }
        cfg_.mpls.lsps.push_back(std::move(l));
        ledger::stored();
    }

    void rsvp(const Node &n) {
        store(cfg_.mpls.rsvp_configured, true);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (!kw(s.w, 0, "interface") || s.w.size() < 2) continue;
            if (iequals(s.w[1], "system")) { /* the router's own address: no RSVP interface of its own */
                kids_not_read(s);
                continue;
            }
            MplsRsvpInterface r;
            r.name = s.w[1];
            for (const Node &o : s.kids) {
                const Reading o_reading(cfg_, o);
                if (kw(o.w, 0, "authentication-key")) store(r.authentication, true);
            }
            cfg_.mpls.rsvp_interfaces.push_back(std::move(r));
            ledger::stored();
        }
    }

    void ldp(const Node &n) {
        MplsConfig &m = cfg_.mpls;
        store(m.ldp, true);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "interface-parameters")) {
                for (const Node &i : s.kids) {
                    const Reading i_reading(cfg_, i);
                    if (kw(i.w, 0, "interface") && i.w.size() >= 2) {
                        store_back(m.ldp_interfaces, std::string(i.w[1]));
                        kids_not_read(i);
                    }
                }
                header_read(s);
            } else if (kw(s.w, 0, "targeted-session")) {
                store(m.ldp_settings.targeted, true);
            }
        }
    }

    /* ----------------------------------------------------------------- service */

    void service(const Node &n) {
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "customer")) customer(s);
            else if (kw(s.w, 0, "sdp")) sdp(s);
            else if (kw(s.w, 0, "epipe")) vll(s, SrosServiceKind::epipe);
            else if (kw(s.w, 0, "apipe")) vll(s, SrosServiceKind::apipe);
            else if (kw(s.w, 0, "fpipe")) vll(s, SrosServiceKind::fpipe);
            else if (kw(s.w, 0, "ipipe")) vll(s, SrosServiceKind::ipipe);
            else if (kw(s.w, 0, "ies")) routed_service(s, SrosServiceKind::ies);
            else if (kw(s.w, 0, "vprn")) routed_service(s, SrosServiceKind::vprn);
            else if (kw(s.w, 0, "vpls")) vpls(s);
            else if (kw(s.w, 0, "cpipe") || kw(s.w, 0, "mirror-dest") || kw(s.w, 0, "pw-template") || kw(s.w, 0, "pw-port") ||
                     kw(s.w, 0, "sdp-group") || kw(s.w, 0, "oper-group"))
                not_read(s);
        }
    }

    void customer(const Node &n) {
        SrosCustomer c;
        if (!int_at(n, 1, 1, 2147483647, c.id)) return;
        for (std::size_t k = 2; k + 1 < n.w.size(); ++k)
            if (kw(n.w, k, "name")) c.name = n.w[k + 1];
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (s.w.size() < 2) continue;
            if (kw(s.w, 0, "description")) store(c.description, std::string(s.w[1]));
            else if (kw(s.w, 0, "contact")) store(c.contact, std::string(s.w[1]));
            else if (kw(s.w, 0, "phone")) store(c.phone, std::string(s.w[1]));
            else if (kw(s.w, 0, "name")) store(c.name, std::string(s.w[1]));
        }
        cfg_.sros.customers.push_back(std::move(c));
        ledger::stored();
    }

    void sdp(const Node &n) {
        SrosSdp d;
        d.line = n.line;
        if (!int_at(n, 1, 1, 2147483647, d.id)) return;
        if (kw(n.w, 2, "mpls")) d.delivery = 1;
        else if (kw(n.w, 2, "gre")) d.delivery = 0;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "far-end")) {
                address_value(s, d.far_end);
            } else if (kw(s.w, 0, "delivery-type")) {
                if (kw(s.w, 1, "mpls")) store(d.delivery, 1);
                else if (kw(s.w, 1, "gre")) store(d.delivery, 0);
                else bad(s);
            } else if (kw(s.w, 0, "description") && s.w.size() >= 2) {
                store(d.description, std::string(s.w[1]));
            } else if (kw(s.w, 0, "lsp") && s.w.size() >= 2) {
                store_back(d.lsps, std::string(s.w[1]));
            } else if (kw(s.w, 0, "ldp")) {
                store(d.ldp, true);
            } else if (kw(s.w, 0, "adv-mtu-override")) {
                store(d.adv_mtu_override, true);
            } else if (kw(s.w, 0, "path-mtu")) {
                int_value(s, 1, 1, 65535, d.path_mtu);
            } else if (kw(s.w, 0, "signaling")) {
                if (kw(s.w, 1, "off")) store(d.signaling, 0);
                else if (kw(s.w, 1, "tldp")) store(d.signaling, 1);
                else bad(s);
            } else if (kw(s.w, 0, "vlan-vc-etype") && s.w.size() >= 2) {
                store(d.vlan_vc_etype, std::string(s.w[1]));
            } else if (kw(s.w, 0, "keep-alive")) {
                for (const Node &k : s.kids) {
                    const Reading k_reading(cfg_, k);
                    if (kw(k.w, 0, "shutdown")) store(d.keepalive, false);
                    else if (kw(k.w, 0, "no") && kw(k.w, 1, "shutdown")) store(d.keepalive, true);
                    else if (kw(k.w, 0, "hello-time")) int_value(k, 1, 1, 3600, d.ka_hello);
                    else if (kw(k.w, 0, "hold-down-time")) int_value(k, 1, 1, 3600, d.ka_hold_down);
                    else if (kw(k.w, 0, "max-drop-count")) int_value(k, 1, 1, 255, d.ka_max_drop);
                    else if (kw(k.w, 0, "message-length")) int_value(k, 1, 0, 65535, d.ka_message_length);
                    else if (kw(k.w, 0, "timeout")) int_value(k, 1, 1, 3600, d.ka_timeout);
                }
                header_read(s);
            } else if (kw(s.w, 0, "shutdown")) {
                store(d.shutdown, true);
            } else if (kw(s.w, 0, "no") && kw(s.w, 1, "shutdown")) {
                store(d.shutdown, false);
            }
        }
        cfg_.sros.sdps.push_back(std::move(d));
        ledger::stored();
    }

    /* The header of a service: "KIND ID [name N] customer C [vpn V] [...] create". */
    bool service_header(const Node &n, SrosService &svc) {
        svc.line = n.line;
        if (!int_at(n, 1, 1, 2147483647, svc.id)) return false;
        for (std::size_t k = 2; k < n.w.size(); ++k) {
            if (kw(n.w, k, "customer")) {
                if (!int_at(n, k + 1, 1, 2147483647, svc.customer)) return false;
                ++k;
            } else if (kw(n.w, k, "name") && k + 1 < n.w.size()) {
                svc.name = n.w[++k];
            }
        }
        return true;
    }

    /* Statements every service kind shares; true when taken. */
    bool service_common(SrosService &svc, const Node &s) {
        if (kw(s.w, 0, "description") && s.w.size() >= 2) store(svc.description, std::string(s.w[1]));
        else if ((kw(s.w, 0, "service-name") || kw(s.w, 0, "name")) && s.w.size() >= 2) store(svc.name, std::string(s.w[1]));
        else if (kw(s.w, 0, "service-mtu")) int_value(s, 1, 1, 65535, svc.mtu);
        else if (kw(s.w, 0, "shutdown")) store(svc.shutdown, true);
        else if (kw(s.w, 0, "no") && kw(s.w, 1, "shutdown")) store(svc.shutdown, false);
        else if (kw(s.w, 0, "sap")) {
            SrosSap sap;
            if (this->sap(s, sap)) store_back(svc.saps, std::move(sap));
        } else if (kw(s.w, 0, "spoke-sdp") || kw(s.w, 0, "mesh-sdp")) {
            SrosBinding b;
            if (binding(s, b)) store_back(svc.bindings, std::move(b));
        } else {
            return false;
        }
        return true;
    }

    void vll(const Node &n, SrosServiceKind kind) {
        SrosService svc;
        svc.kind = kind;
        if (!service_header(n, svc)) return;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (service_common(svc, s)) continue;
            if (kw(s.w, 0, "endpoint")) not_read(s);
        }
        /* One SDP binding per leased line; a second (redundant pseudowires) is not read. */
        if (svc.bindings.size() > 1) {
            for (std::size_t k = 1; k < svc.bindings.size(); ++k)
                text::add_issue(cfg_, "spoke-sdp " + svc.bindings[k].id, "second SDP binding of a leased line not read",
                                svc.bindings[k].line);
            svc.bindings.resize(1);
        }
        /* An Epipe between two local SAPs switches them on this router: a cross-connect. */
        if (kind == SrosServiceKind::epipe && svc.bindings.empty() && svc.saps.size() == 2) {
            VpnConnection c;
            c.kind = 0;
            c.name = svc.name.empty() ? "epipe " + std::to_string(svc.id) : svc.name;
            c.interfaces = {svc.saps[0].id, svc.saps[1].id};
            cfg_.vpn.connections.push_back(std::move(c));
        }
        cfg_.sros.services.push_back(std::move(svc));
        ledger::stored();
    }

    void vpls(const Node &n) {
        SrosService svc;
        svc.kind = SrosServiceKind::vpls;
        if (!service_header(n, svc)) return;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (service_common(svc, s)) continue;
            if (kw(s.w, 0, "stp")) stp(s, svc.stp);
            else if (kw(s.w, 0, "fdb-table-size")) int_value(s, 1, 1, 2147483647, svc.fdb_size);
            else if (kw(s.w, 0, "local-age")) int_value(s, 1, 1, 2147483647, svc.local_age);
            else if (kw(s.w, 0, "remote-age")) int_value(s, 1, 1, 2147483647, svc.remote_age);
            else if (kw(s.w, 0, "def-mesh-vc-id")) int_value(s, 1, 1, 2147483647, svc.def_mesh_vc);
            else if (kw(s.w, 0, "disable-aging")) store(svc.disable_aging, true);
            else if (kw(s.w, 0, "disable-learning")) store(svc.disable_learning, true);
            else if (kw(s.w, 0, "discard-unknown")) store(svc.discard_unknown, true);
            else if (kw(s.w, 0, "split-horizon-group") && s.w.size() >= 2)
                store_back(svc.split_horizon_groups, std::string(s.w[1]));
            else if (kw(s.w, 0, "mac-move") || kw(s.w, 0, "igmp-snooping") || kw(s.w, 0, "mvr") || kw(s.w, 0, "bgp-ad"))
                not_read(s);
        }
        cfg_.sros.services.push_back(std::move(svc));
        ledger::stored();
    }

    /* IES and VPRN: service interfaces with their SAPs; a VPRN's distinguisher, targets and
     * routing. */
    void routed_service(const Node &n, SrosServiceKind kind) {
        SrosService svc;
        svc.kind = kind;
        if (!service_header(n, svc)) return;
        const bool vprn = kind == SrosServiceKind::vprn;
        /* A VPRN is named in its header or by "service-name"; before its interfaces name it. */
        for (const Node &s : n.kids)
            if ((kw(s.w, 0, "service-name") || kw(s.w, 0, "name")) && s.w.size() >= 2) svc.name = s.w[1];
        if (vprn) svc.vrf = svc.name.empty() ? "vprn" + std::to_string(svc.id) : svc.name;
        const std::string &vrf = svc.vrf;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "interface") && s.w.size() >= 2) {
                service_interface(svc, s, vrf);
            } else if (service_common(svc, s)) {
                continue;
            } else if (!vprn) {
                continue;
            } else if (kw(s.w, 0, "route-distinguisher")) {
                if (s.w.size() >= 2 && s.w[1].find(':') != std::string::npos) store(svc.rd, std::string(s.w[1]));
                else bad(s);
            } else if (kw(s.w, 0, "vrf-target")) {
                vrf_target(svc, s);
            } else if (kw(s.w, 0, "vrf-import") && s.w.size() >= 2) {
                store_back(svc.vrf_import, std::string(s.w[1]));
            } else if (kw(s.w, 0, "vrf-export") && s.w.size() >= 2) {
                store_back(svc.vrf_export, std::string(s.w[1]));
            } else if (kw(s.w, 0, "auto-bind")) {
                if (kw(s.w, 1, "ldp")) store(svc.auto_bind, 1);
                else if (kw(s.w, 1, "gre")) store(svc.auto_bind, 2);
                else not_read(s, 2);
            } else if (kw(s.w, 0, "auto-bind-tunnel")) {
                for (const Node &o : s.kids) {
                    const Reading o_reading(cfg_, o);
                    if (!kw(o.w, 0, "resolution-filter")) continue;
                    for (const Node &f : o.kids) {
                        const Reading f_reading(cfg_, f);
                        if (kw(f.w, 0, "ldp") && svc.auto_bind == 0) store(svc.auto_bind, 1);
                        else if (kw(f.w, 0, "gre") && svc.auto_bind == 0) store(svc.auto_bind, 2);
                    }
                    header_read(o);
                }
                header_read(s);
            } else if (kw(s.w, 0, "static-route") || kw(s.w, 0, "static-route-entry")) {
                static_route(s, vrf);
            } else if (kw(s.w, 0, "bgp") || kw(s.w, 0, "ospf") || kw(s.w, 0, "rip") || kw(s.w, 0, "isis") || kw(s.w, 0, "pim") ||
                       kw(s.w, 0, "igmp")) {
                not_read(s, 1);
            }
        }
        if (vprn) {
            VpnInstance *vi = cfg_.vpn.instance(vrf, n.line);
            vi->rd = svc.rd;
            for (const SrosService::Target &t : svc.targets) vi->targets.push_back(VpnRouteTarget{t.value, t.action});
            vi->import_policies = svc.vrf_import;
            vi->export_policies = svc.vrf_export;
        }
        cfg_.sros.services.push_back(std::move(svc));
        ledger::stored();
    }

    /* "vrf-target target:A:B", "vrf-target export target:A:B import target:C:D" and the block
     * form with "import"/"export" statements. */
    void vrf_target(SrosService &svc, const Node &n) {
        auto add = [&](const std::string &value, int32_t action, const Node &at) {
            if (value.find(':') == std::string::npos) return bad(at);
            store_back(svc.targets, SrosService::Target{target_value(value), action});
        };
        if (n.w.size() == 2) return add(std::string(n.w[1]), 3, n);
        for (std::size_t k = 1; k + 1 < n.w.size(); k += 2) {
            if (kw(n.w, k, "import")) add(std::string(n.w[k + 1]), 1, n);
            else if (kw(n.w, k, "export")) add(std::string(n.w[k + 1]), 2, n);
            else return bad(n);
        }
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "import") && s.w.size() >= 2) add(std::string(s.w[1]), 1, s);
            else if (kw(s.w, 0, "export") && s.w.size() >= 2) add(std::string(s.w[1]), 2, s);
        }
        header_read(n);
    }

    void service_interface(SrosService &svc, const Node &n, const std::string &vrf) {
        SrosServiceInterface si;
        si.name = n.w[1];
        si.line = n.line;
        for (const Node &s : n.kids) {
            if (kw(s.w, 0, "sap")) {
                si.has_sap = this->sap(s, si.sap);
                if (si.has_sap) ledger::read(s.line);
            } else if (kw(s.w, 0, "spoke-sdp") && s.w.size() >= 2) {
                si.spoke_sdp = s.w[1];
                ledger::read(s.line);
            } else if (kw(s.w, 0, "description") && s.w.size() >= 2) {
                si.description = s.w[1];
            } else if (kw(s.w, 0, "shutdown")) {
                si.shutdown = true;
            } else if (kw(s.w, 0, "address")) {
                Address a;
                if (address_at(s, 1, a)) {
                    si.address = a.value;
                    si.mask = a.mask;
                }
            }
        }
        /* The interface is the device's too: a service interface of its IES or VPRN, with the
         * service's number and type (its address joins it to its subnet). The SAP's port stays
         * a port of the device. */
        Interface &intf = router_interface(n, vrf, "service " + std::to_string(svc.id));
        intf.kind = IntfKind::service;
        intf.parent.clear();
        intf.vlan_id = -1;
        intf.service_id = svc.id;
        intf.service_type = svc.kind == SrosServiceKind::vprn ? 1 : 0;
        if (si.has_sap) port_add(si.sap.id, intf.line);
        svc.interfaces.push_back(std::move(si));
    }

    bool sap(const Node &n, SrosSap &sap) {
        if (n.w.size() < 2 || kw(n.w, 1, "create")) {
            bad(n);
            return false;
        }
        sap.id = n.w[1];
        sap.line = n.line;
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "description") && s.w.size() >= 2) store(sap.description, std::string(s.w[1]));
            else if (kw(s.w, 0, "shutdown")) store(sap.shutdown, true);
            else if (kw(s.w, 0, "accounting-policy") && s.w.size() >= 2) store(sap.accounting, std::string(s.w[1]));
            else if (kw(s.w, 0, "stp")) stp(s, sap.stp);
            else if (kw(s.w, 0, "atm")) sap_atm(s, sap.atm);
            else if (kw(s.w, 0, "ingress") || kw(s.w, 0, "egress")) {
                const bool in = kw(s.w, 0, "ingress");
                for (const Node &o : s.kids) {
                    const Reading o_reading(cfg_, o);
                    if (kw(o.w, 0, "qos") && o.w.size() >= 2) store(in ? sap.qos_in : sap.qos_out, std::string(o.w[1]));
                    else if (kw(o.w, 0, "filter") && o.w.size() >= 3)
                        store(in ? sap.filter_in : sap.filter_out, std::string(o.w[1]) + " " + std::string(o.w[2]));
                    else if (kw(o.w, 0, "scheduler-policy") && o.w.size() >= 2)
                        store(in ? sap.sched_in : sap.sched_out, std::string(o.w[1]));
                    else if (kw(o.w, 0, "match-qinq-dot1p") && in) {
                        if (kw(o.w, 1, "top")) store(sap.qinq_dot1p, 0);
                        else if (kw(o.w, 1, "bottom")) store(sap.qinq_dot1p, 1);
                        else bad(o);
                    }
                }
                header_read(s);
            }
        }
        return true;
    }

    /* A SAP's "atm" block: "encapsulation aal5snap-routed|aal5mux-ip", "ingress|egress
     * traffic-desc N", "oam [no] alarm-cells"; what else it holds is reported. */
    void sap_atm(const Node &n, SrosSap::Atm &atm) {
        store(atm.present, true);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "encapsulation")) {
                if (kw(s.w, 1, "aal5snap-routed")) store(atm.encapsulation, 0);
                else if (kw(s.w, 1, "aal5mux-ip")) store(atm.encapsulation, 1);
                else not_read(s, 2);
            } else if (kw(s.w, 0, "ingress") || kw(s.w, 0, "egress")) {
                for (const Node &o : s.kids) {
                    if (kw(o.w, 0, "traffic-desc") && o.w.size() >= 2) {
                        (kw(s.w, 0, "ingress") ? atm.traffic_in : atm.traffic_out) = o.w[1];
                        ledger::read(o.line);
                    } else {
                        not_read(o);
                    }
                }
                header_read(s);
            } else if (kw(s.w, 0, "oam")) {
                for (const Node &o : s.kids) {
                    const Reading o_reading(cfg_, o);
                    if (kw(o.w, 0, "alarm-cells")) store(atm.alarm_cells, 1);
                    else if (kw(o.w, 0, "no") && kw(o.w, 1, "alarm-cells")) store(atm.alarm_cells, 0);
                    else not_read(o);
                }
                header_read(s);
            } else if (!kw(s.w, 0, "exit")) {
                not_read(s);
            }
        }
    }

    /* "spoke-sdp|mesh-sdp SDP[:VC] [vc-type ether|vlan] [split-horizon-group G] create". */
    bool binding(const Node &n, SrosBinding &b) {
        b.line = n.line;
        b.mesh = kw(n.w, 0, "mesh-sdp");
        b.id = word(n.w, 1);
        const std::size_t colon = b.id.find(':');
        if (!number(b.id.substr(0, colon), 1, 2147483647, b.sdp) ||
            (colon != std::string::npos && !number(b.id.substr(colon + 1), 1, 2147483647, b.vc_id))) {
            bad(n);
            return false;
        }
        for (std::size_t k = 2; k + 1 < n.w.size(); ++k) {
            if (kw(n.w, k, "vc-type")) {
                if (kw(n.w, k + 1, "ether")) b.vc_type = 1;
                else if (kw(n.w, k + 1, "vlan")) b.vc_type = 2;
                else if (kw(n.w, k + 1, "vpls")) b.vc_type = 3;
                ++k;
            } else if (kw(n.w, k, "split-horizon-group")) {
                b.split_horizon_group = n.w[++k];
            }
        }
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            if (kw(s.w, 0, "shutdown")) store(b.shutdown, true);
            else if (kw(s.w, 0, "vlan-vc-tag")) int_value(s, 1, 0, 4094, b.vlan);
            else if (kw(s.w, 0, "stp")) stp(s, b.stp);
            else if (kw(s.w, 0, "static-mac") && s.w.size() >= 2)
                store(b.static_mac, std::string(kw(s.w, 1, "mac") ? word(s.w, 2) : s.w[1]));
            else if (kw(s.w, 0, "limit-mac-move")) {
                if (kw(s.w, 1, "blockable")) store(b.limit_mac_move, 1);
                else if (kw(s.w, 1, "non-blockable")) store(b.limit_mac_move, 2);
                else bad(s);
            } else if (kw(s.w, 0, "ingress") || kw(s.w, 0, "egress")) {
                const bool in = kw(s.w, 0, "ingress");
                for (const Node &o : s.kids) {
                    const Reading o_reading(cfg_, o);
                    if (kw(o.w, 0, "vc-label")) int_value(o, 1, 16, 1048575, in ? b.in_label : b.out_label);
                    else if (kw(o.w, 0, "filter") && o.w.size() >= 3)
                        store(in ? b.filter_in : b.filter_out, std::string(o.w[1]) + " " + std::string(o.w[2]));
                }
                header_read(s);
            }
        }
        return true;
    }

    void stp(const Node &n, SrosStp &stp) {
        store(stp.present, true);
        for (const Node &s : n.kids) {
            const Reading reading(cfg_, s);
            int32_t v = 0;
            if (kw(s.w, 0, "shutdown")) store(stp.shutdown, true);
            else if (kw(s.w, 0, "no") && kw(s.w, 1, "shutdown")) store(stp.shutdown, false);
            else if (kw(s.w, 0, "priority")) int_value(s, 1, 0, 65535, stp.priority);
            else if (kw(s.w, 0, "path-cost")) int_value(s, 1, 1, 200000000, stp.path_cost);
            else if (kw(s.w, 0, "hold-count")) int_value(s, 1, 1, 20, stp.hold_count);
            else if (kw(s.w, 0, "max-age")) {
                if (int_at(s, 1, 6, 40, v)) store(stp.max_age, v);
            } else if (kw(s.w, 0, "forward-delay")) {
                if (int_at(s, 1, 4, 30, v)) store(stp.forward_delay, v);
            } else if (kw(s.w, 0, "hello-time")) {
                if (int_at(s, 1, 1, 10, v)) store(stp.hello_time, v);
            } else if (kw(s.w, 0, "mode")) {
                if (kw(s.w, 1, "rstp")) store(stp.mode, 0);
                else if (kw(s.w, 1, "dot1w")) store(stp.mode, 1);
                else if (kw(s.w, 1, "comp-dot1w")) store(stp.mode, 2);
                else not_read(s, 2);
            } else if (kw(s.w, 0, "link-type")) {
                if (kw(s.w, 1, "pt-pt")) store(stp.link_type, 0);
                else if (kw(s.w, 1, "shared")) store(stp.link_type, 1);
                else bad(s);
            } else if (kw(s.w, 0, "auto-edge")) store(stp.auto_edge, 1);
            else if (kw(s.w, 0, "no") && kw(s.w, 1, "auto-edge")) store(stp.auto_edge, 0);
            else if (kw(s.w, 0, "edge-port")) store(stp.edge_port, 1);
            else if (kw(s.w, 0, "no") && kw(s.w, 1, "edge-port")) store(stp.edge_port, 0);
            else if (kw(s.w, 0, "rapid-start")) store(stp.rapid_start, 1);
        }
    }

    DeviceConfig &cfg_;
    std::unordered_map<std::string, std::size_t> interface_index_; /* interface name -> position */
    std::vector<std::pair<std::string, int32_t>> bound_ports_;     /* ports named by interfaces, with the line */
};

/* The first words of the statements a service router's configuration has at its top levels. */
bool sros_section_word(std::string_view w) {
    for (std::string_view s : {"system", "port", "lag", "router", "service", "card", "log", "filter", "qos", "eth-cfm", "mirror",
                               "redundancy", "vrrp", "connector", "isa", "cflowd"})
        if (iequals(w, s)) return true;
    return false;
}

} // namespace

bool sros_detect(std::string_view text) noexcept {
    try {
        text = text::strip_bom(text);
        text = text.substr(0, std::min<std::size_t>(text.size(), 512 * 1024));
        text::LineReader reader(text);
        text::Line line;
        int lines = 0, fitting = 0, configure = 0, sections = 0, exits = 0;
        int32_t configure_indent = -1;
        while (lines < 4000 && reader.next(line)) {
            if (line.body.empty()) continue;
            ++lines;
            if (ignorable(line.body)) {
                ++fitting;
                continue;
            }
            const std::vector<std::string_view> w = words_of(line.body);
            if (w.empty()) continue;
            if (iequals(w[0], "exit")) {
                ++fitting;
                ++exits;
                continue;
            }
            if (w.size() == 1 && iequals(w[0], "configure")) {
                ++configure;
                ++fitting;
                configure_indent = line.indent;
                continue;
            }
            /* Statements are indented under "configure"; its sections stand one level in. */
            if (configure_indent >= 0 && line.indent > configure_indent) {
                ++fitting;
                if (sros_section_word(w[0])) ++sections;
            }
        }
        return configure > 0 && sections > 0 && exits > 0 && fitting * 10 >= lines * 8;
    } catch (...) {
        return false;
    }
}

DeviceConfig parse_sros(std::string_view source) noexcept {
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr) return parse_as(source, Syntax::sros);
    DeviceConfig cfg;
    try {
        cfg.syntax = Syntax::sros;
        cfg.kind = DeviceKind::router;
        auto root = std::make_unique<Node>();
        root->indent = -1;
        build_tree(text::strip_bom(source), *root, cfg);
        SrosReader(cfg).read(*root);
        read_kept_statements(cfg, Syntax::sros);
    } catch (...) {
        /* Out of memory: what was read so far. */
    }
    return cfg;
}

} // namespace rtrcfg
