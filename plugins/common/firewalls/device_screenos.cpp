/* The ScreenOS parser: "set" statements of a NetScreen firewall, one per line, with the contexts
 * ScreenOS opens ("set vrouter V" ... "exit", "set protocol ospf|bgp" inside it, "set policy id
 * N" ... "exit"). Statements are read into the firewall's interfaces and addresses, its address
 * and service books (PIX object groups), zones, policies and virtual routers with their static
 * routes and OSPF, BGP and RIP processes. A recognised statement whose values cannot be read is
 * logged as an issue with its line; statements of other features are passed over. */
#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::kw;

constexpr std::string_view kDefaultVrouter = "trust-vr";

const auto words_of = text::words_unquoted;

/* The predefined services of the service book a policy or a group may name without defining
 * them, with their usual definitions: a protocol and its destination ports from any source port
 * (-1: every port), or an ICMP type. DNS is both UDP and TCP. */
struct PredefinedService {
    std::string_view name;
    int32_t protocol, low, high, icmp_type;
};
constexpr PredefinedService kPredefinedServices[] = {
    {"BGP", 6, 179, 179, -1},     {"DNS", 17, 53, 53, -1},     {"DNS", 6, 53, 53, -1},     {"FINGER", 6, 79, 79, -1},
    {"FTP", 6, 21, 21, -1},       {"GOPHER", 6, 70, 70, -1},   {"GRE", 47, -1, -1, -1},    {"HTTP", 6, 80, 80, -1},
    {"HTTPS", 6, 443, 443, -1},   {"ICMP-ANY", 1, -1, -1, -1}, {"IKE", 17, 500, 500, -1},  {"IMAP", 6, 143, 143, -1},
    {"LDAP", 6, 389, 389, -1},    {"MAIL", 6, 25, 25, -1},     {"NBDS", 17, 138, 138, -1}, {"NBNAME", 17, 137, 137, -1},
    {"NNTP", 6, 119, 119, -1},    {"OSPF", 89, -1, -1, -1},    {"PING", 1, -1, -1, 8},     {"POP3", 6, 110, 110, -1},
    {"PPTP", 6, 1723, 1723, -1},  {"RIP", 17, 520, 520, -1},   {"SMTP", 6, 25, 25, -1},    {"SSH", 6, 22, 22, -1},
    {"SYSLOG", 17, 514, 514, -1}, {"TELNET", 6, 23, 23, -1},   {"TFTP", 17, 69, 69, -1},
};

ScreenosServiceMember predefined_member(const PredefinedService &p) {
    ScreenosServiceMember m;
    m.protocol = p.protocol;
    if (p.low >= 0) m.dst_low = p.low, m.dst_high = p.high;
    m.icmp_type = p.icmp_type;
    return m;
}

/* A policy's address or service book entry; "any" (in any case) as the empty name. */
std::string book_entry(const std::string &word) { return iequals(word, "any") ? std::string() : word; }

/* "10.1.1.0/24" or "10.1.1.0 255.255.255.0" from word k; `used` words taken. */
bool address_at(const std::vector<std::string> &w, std::size_t k, Address &out, std::size_t &used) {
    if (k >= w.size()) return false;
    if (w[k].find('/') != std::string::npos) {
        used = 1;
        return text::parse_prefix(w[k], out);
    }
    uint32_t value = 0, mask = 0;
    if (k + 1 >= w.size() || !parse_ipv4(w[k], value) || !text::parse_mask(w[k + 1], mask)) return false;
    out = Address{value, mask};
    used = 2;
    return true;
}

/* Physical, subinterface ("ethernet0/1.2"), tunnel ("tunnel.1") or loopback ("loopback.1"). */
void interface_kind_set(Interface &intf) {
    const std::string_view name = intf.name;
    const std::size_t dot = name.find('.');
    if (text::istarts_with(name, "tunnel")) {
        intf.kind = IntfKind::tunnel;
    } else if (text::istarts_with(name, "loopback")) {
        intf.kind = IntfKind::loopback;
    } else if (dot != std::string_view::npos) {
        intf.kind = IntfKind::subinterface;
        intf.parent.assign(name.substr(0, dot));
    } else {
        intf.kind = IntfKind::physical;
        if (text::istarts_with(name, "ethernet") || text::istarts_with(name, "bgroup")) intf.media = Media::ethernet;
    }
}

class ScreenosParser {
public:
    DeviceConfig run(std::string_view source) {
        cfg_.syntax = Syntax::screenos;
        cfg_.vendor = Vendor::juniper;
        cfg_.kind = DeviceKind::firewall;
        vrouter(std::string(kDefaultVrouter));
        text::LineReader reader(source);
        text::Line line;
        while (reader.next(line)) {
            ++cfg_.lines;
            if (line.body.empty()) continue;
            if (line.body[0] == '#') {
                ledger::nothing(line.number, CarriesNothing::comment);
                continue;
            }
            /* Each reader marks the statement where it stores a value of it (or reports it); one
             * kept for the BGP reader is read there. */
            const ledger::Statement reading(line.number);
            statement(line);
            if (const LineLedger *l = ledger::current(); l != nullptr && l->state(line.number) == LineState::unseen) {
                /* A "set" statement no reader takes, or an "unset" (a default taken back, which
                 * the model cannot undo): the model has no place for it. */
                const std::vector<std::string> w = words_of(line.body);
                if (!w.empty() && (iequals(w[0], "set") || iequals(w[0], "unset"))) issue(w, 3, text::kNotModelled, line.number);
            }
        }
        for (ScreenosVrouter &vr : cfg_.screenos.vrouters) bgp_read(vr.processes, false);
        route_acls_settle();
        route_maps_settle();
        rip_interface_maps_settle();
        settle();
        return std::move(cfg_);
    }

private:
    /* The statement counted by statement() was not taken after all. */
    void not_taken() { --cfg_.statements; }

    void issue(const std::vector<std::string> &w, std::size_t keywords, std::string_view reason, int32_t line) {
        std::string head;
        for (std::size_t k = 0; k < w.size() && k < keywords; ++k) head += (k ? " " : "") + w[k];
        text::add_issue(cfg_, head, reason, line);
    }

    Interface &interface(const std::string &name, int32_t line) {
        for (Interface &i : cfg_.interfaces)
            if (iequals(i.name, name)) return i;
        Interface intf;
        intf.name = name;
        intf.line = line;
        interface_kind_set(intf);
        cfg_.interfaces.push_back(std::move(intf));
        return cfg_.interfaces.back();
    }
    ScreenosInterface &ns_interface(const std::string &name) {
        for (ScreenosInterface &i : cfg_.screenos.interfaces)
            if (iequals(i.name, name)) return i;
        cfg_.screenos.interfaces.push_back(ScreenosInterface{});
        cfg_.screenos.interfaces.back().name = name;
        return cfg_.screenos.interfaces.back();
    }
    ScreenosZone &zone(const std::string &name) {
        for (ScreenosZone &z : cfg_.screenos.zones)
            if (iequals(z.name, name)) return z;
        cfg_.screenos.zones.push_back(ScreenosZone{});
        cfg_.screenos.zones.back().name = name;
        return cfg_.screenos.zones.back();
    }
    ScreenosVrouter &vrouter(const std::string &name) {
        for (ScreenosVrouter &v : cfg_.screenos.vrouters)
            if (iequals(v.name, name)) return v;
        cfg_.screenos.vrouters.push_back(ScreenosVrouter{});
        cfg_.screenos.vrouters.back().name = name;
        return cfg_.screenos.vrouters.back();
    }
    RoutingProcess &process(ScreenosVrouter &vr, const std::string &protocol, int32_t line) {
        for (RoutingProcess &p : vr.processes)
            if (p.protocol == protocol) return p;
        RoutingProcess p;
        p.protocol = protocol;
        p.line = line;
        vr.processes.push_back(std::move(p));
        return vr.processes.back();
    }

    /* One line, with the words of the context it stands in put in front of it. */
    void statement(const text::Line &line) {
        std::vector<std::string> w = words_of(line.body);
        if (w.empty()) return;
        if (iequals(w[0], "exit")) {
            if (rm_vr_ != kNone) rm_vr_ = kNone;
            else if (!protocol_.empty()) protocol_.clear();
            else if (!vrouter_.empty()) vrouter_.clear();
            else policy_ = -1;
            ledger::nothing(line.number, CarriesNothing::block_end);
            return;
        }
        if (!iequals(w[0], "set") && !iequals(w[0], "unset")) return;
        if (iequals(w[0], "unset")) return; /* a default taken back: nothing to read */
        if (rm_vr_ != kNone && clause_keyword(w)) {
            ++cfg_.statements;
            clause_statement(rm_vr_, rm_clause_, w, 1, line.number);
            return;
        }
        rm_vr_ = kNone; /* a statement of no clause: the clause's context was left */
        if (policy_ >= 0) {
            ++cfg_.statements;
            policy_context(w, line.number);
            return;
        }
        if (!vrouter_.empty() && !kw(w, 1, "vrouter")) {
            std::vector<std::string> full{"set", "vrouter", vrouter_};
            if (!protocol_.empty() && !kw(w, 1, "protocol")) {
                full.push_back("protocol");
                full.push_back(protocol_);
            }
            full.insert(full.end(), w.begin() + 1, w.end());
            w = std::move(full);
        }
        ++cfg_.statements;
        if (kw(w, 1, "hostname") && w.size() >= 3) store(cfg_.hostname, w[2]);
        else if (kw(w, 1, "interface")) interface_statement(w, line.number);
        else if (kw(w, 1, "zone")) zone_statement(w, line.number);
        else if (kw(w, 1, "address")) address_statement(w, line.number);
        else if (kw(w, 1, "service")) service_statement(w, line.number);
        else if (kw(w, 1, "group")) group_statement(w, line.number);
        else if (kw(w, 1, "policy")) policy_statement(w, line.number);
        else if (kw(w, 1, "vrouter")) vrouter_statement(w, line.number);
        else if (kw(w, 1, "route")) route_statement(vrouter(std::string(kDefaultVrouter)), w, 2, line.number);
        else if (kw(w, 1, "ike") || kw(w, 1, "vpn") || kw(w, 1, "vpn-group")) issue(w, 2, "VPN not read", line.number);
        else --cfg_.statements;
    }

    void interface_statement(const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 4) return issue(w, 3, "incomplete interface statement", line);
        Interface &intf = interface(w[2], line);
        ScreenosInterface &ns = ns_interface(intf.name);
        const std::string &what = w[3];
        if (iequals(what, "zone")) {
            if (w.size() < 5) return issue(w, 4, "no zone named", line);
            store(ns.zone, w[4]);
            zone(w[4]);
        } else if (iequals(what, "tag") && w.size() >= 7 && kw(w, 5, "zone")) {
            int64_t tag = 0;
            if (!text::parse_int(w[4], 1, 4094, tag)) return issue(w, 4, "unreadable VLAN tag", line);
            intf.vlan_id = static_cast<int32_t>(tag);
            store(ns.zone, w[6]);
            zone(w[6]);
        } else if (iequals(what, "ip")) {
            Address a;
            std::size_t used = 0;
            if (kw(w, 4, "unnumbered")) {
                if (w.size() >= 7 && kw(w, 5, "interface")) store(intf.unnumbered, w[6]);
                else not_taken();
                return;
            }
            if (!address_at(w, 4, a, used) || a.value == 0) return issue(w, 4, "unreadable interface address", line);
            if (kw(w, 4 + used, "secondary")) {
                store_back(intf.secondary, a);
            } else {
                intf.primary = a;
                store(intf.has_address, true);
            }
            /* "manageable" and the like after the address */
            if (4 + used + (kw(w, 4 + used, "secondary") ? 1 : 0) < w.size())
                issue(w, 4, "interface address setting has no place in the model", line);
        } else if (iequals(what, "manage")) {
            if (w.size() >= 5) store_back(ns.manage, w[4]);
            else not_taken();
        } else if (iequals(what, "protocol")) {
            if (kw(w, 4, "ospf")) {
                if (const char *reason = ospf_interface_setting(ns, w)) return issue(w, 6, reason, line);
            } else if (kw(w, 4, "bgp")) {
                if (w.size() > 5 && !kw(w, 5, "enable")) return not_taken();
                store(ns.bgp, true);
            } else if (kw(w, 4, "rip")) {
                if (const char *reason = rip_interface_setting(ns, w, line)) return issue(w, 6, reason, line);
                ledger::stored();
            } else {
                not_taken();
            }
        } else if (iequals(what, "mtu")) {
            if (w.size() < 5 || !text::parse_mtu(w[4], intf.mtu)) return issue(w, 4, "unreadable MTU", line);
            ledger::stored();
        } else if (iequals(what, "description") && w.size() >= 5) {
            store(intf.description, w[4]);
        } else if (iequals(what, "shutdown") || iequals(what, "disable")) {
            store(intf.shutdown, true);
        } else if (iequals(what, "pbr")) {
            if (w.size() < 5) return issue(w, 4, "no policy named", line);
            store(ns.pbr, w[4]);
        } else if (iequals(what, "nhtb")) {
            /* "set interface tunnel.N nhtb PEER vpn TUNNEL" */
            uint32_t peer = 0;
            if (w.size() < 7 || !parse_ipv4(w[4], peer) || !kw(w, 5, "vpn"))
                return issue(w, 4, "unreadable next-hop tunnel binding", line);
            store_back(ns.nhtb, std::pair<std::string, std::string>(w[4], w[6]));
        } else if (iequals(what, "mip") || iequals(what, "dip") || iequals(what, "vip")) {
            if (const char *err = nat_address_statement(intf.name, w)) return issue(w, 4, err, line);
        } else {
            not_taken();
        }
    }

    /* "set interface IF protocol ospf [enable | area A | passive | cost N | hello-interval S |
     * dead-interval S | retransmit-interval S | transit-delay S | priority N | link-type p2p|p2mp |
     * demand-circuit]": the interface runs OSPF, with these values; the reason when it is not read
     * (authentication and MTU checks have no place in the model; a neighbour list has one that no
     * reader fills; an authentication key is never in the report, which names the keywords only). */
    static const char *ospf_interface_setting(ScreenosInterface &ns, const std::vector<std::string> &w) {
        if (w.size() == 5 || (w.size() == 6 && kw(w, 5, "enable"))) {
            store(ns.ospf, true);
            return nullptr;
        }
        const std::string &what = w[5];
        if (iequals(what, "area")) {
            AreaId area;
            if (w.size() != 7 || !text::read_area_id(w[6], area)) return "unreadable OSPF area";
            store(ns.ospf_area, area);
            ns.ospf = true;
            return nullptr;
        }
        if (iequals(what, "passive") && w.size() == 6) {
            store(ns.ospf_passive, true);
            return nullptr;
        }
        OspfValue e;
        int32_t v = 0;
        const bool one = w.size() == 7;
        if (iequals(what, "cost") && one && text::parse_int32(w[6], 1, 65535, v)) e.value = IntfProtoValue::cost, e.setting = v;
        else if (iequals(what, "priority") && one && text::parse_int32(w[6], 0, 255, v))
            e.value = IntfProtoValue::priority, e.setting = v;
        else if (iequals(what, "hello-interval") && one && text::parse_int32(w[6], 1, 65535, v))
            e.value = IntfProtoValue::hello_interval, e.seconds = v;
        else if (iequals(what, "dead-interval") && one && text::parse_int32(w[6], 1, 65535, v))
            e.value = IntfProtoValue::dead_interval, e.seconds = v;
        else if (iequals(what, "retransmit-interval") && one && text::parse_int32(w[6], 1, 65535, v))
            e.value = IntfProtoValue::retransmit_interval, e.seconds = v;
        else if (iequals(what, "transit-delay") && one && text::parse_int32(w[6], 1, 65535, v))
            e.value = IntfProtoValue::transmit_delay, e.seconds = v;
        else if (iequals(what, "link-type") && one && (iequals(w[6], "p2p") || iequals(w[6], "p2mp")))
            e.value = IntfProtoValue::network_type,
            e.network = iequals(w[6], "p2p") ? OspfNetwork::point_to_point : OspfNetwork::point_to_multipoint;
        else if (iequals(what, "demand-circuit") && w.size() == 6) e.value = IntfProtoValue::demand_circuit;
        else if (iequals(what, "cost") || iequals(what, "priority") || iequals(what, "hello-interval") ||
                 iequals(what, "dead-interval") || iequals(what, "retransmit-interval") || iequals(what, "transit-delay") ||
                 iequals(what, "link-type"))
            return "unreadable OSPF interface value";
        else if (iequals(what, "neighbor-list")) return text::kNotReadYet;
        else return text::kNotModelled;
        store_back(ns.ospf_values, intf_protocol(IntfProtoKind::ospf, e));
        return nullptr;
    }

    /* "set interface IF protocol rip [enable | passive-mode | demand-circuit | summary-enable |
     * metric N | split-horizon [poison-reverse] | poison-reverse | send-version|receive-version
     * v1|v2|v1v2 | route-map M in|out]"; the reason when it is not read (authentication and
     * neighbours are not read). A route map is looked up in the interface's virtual router once
     * the file is read. */
    static const char *rip_interface_setting(ScreenosInterface &ns, const std::vector<std::string> &w, int32_t line) {
        if (w.size() == 5) return nullptr; /* the interface's RIP settings begin; "enable" runs RIP */
        const std::string &what = w[5];
        const bool alone = w.size() == 6;
        const auto version = [&w](int32_t &out) -> const char * {
            out = w.size() != 7 ? -1 : iequals(w[6], "v1") ? 1 : iequals(w[6], "v2") ? 2 : iequals(w[6], "v1v2") ? 3 : -1;
            return out > 0 ? nullptr : "unreadable RIP version";
        };
        if (iequals(what, "enable") && alone) ns.rip = true;
        else if (iequals(what, "passive-mode") && alone) ns.rip_passive = true;
        else if (iequals(what, "demand-circuit") && alone) ns.rip_demand = true;
        else if (iequals(what, "summary-enable") && alone) ns.rip_summary = true;
        else if (iequals(what, "poison-reverse") && alone) ns.rip_split = 2;
        else if (iequals(what, "split-horizon") && (alone || (w.size() == 7 && kw(w, 6, "poison-reverse"))))
            ns.rip_split = alone ? 1 : 2;
        else if (iequals(what, "metric"))
            return w.size() == 7 && number_at(w, 6, 1, 16, ns.rip_metric) ? nullptr : "unreadable RIP metric";
        else if (iequals(what, "send-version")) return version(ns.rip_send);
        else if (iequals(what, "receive-version")) return version(ns.rip_receive);
        else if (iequals(what, "route-map")) {
            if (w.size() != 8 || !(kw(w, 7, "in") || kw(w, 7, "out")))
                return "unreadable RIP route map: ScreenOS writes route-map M in|out";
            const bool out = kw(w, 7, "out");
            (out ? ns.rip_map_out : ns.rip_map_in) = w[6];
            (out ? ns.rip_map_out_line : ns.rip_map_in_line) = line;
        } else return "RIP interface setting not read";
        return nullptr;
    }

    /* An interface's NAT addresses: "mip A host H [netmask M] [vr V]" (a static translation of
     * H to A), "dip ID A1 [A2] ..." (a pool of source addresses), "vip A [+] PORT SERVICE HOST"
     * (A's port PORT translated to HOST on the way in). The reason when it cannot be read. */
    const char *nat_address_statement(const std::string &interface, const std::vector<std::string> &w) {
        NatConfig &nat = cfg_.nat_ipsec.nat;
        uint32_t a = 0, host = 0;
        if (kw(w, 3, "dip") && kw(w, 5, "shift-from")) {
            /* "dip ID shift-from A to B C": the addresses from A on shift into B..C one to one */
            uint32_t from = 0, first = 0, last = 0;
            int64_t id = 0;
            if (w.size() != 10 || !text::parse_int(w[4], 1, 65535, id) || !parse_ipv4(w[6], from) || !kw(w, 7, "to") ||
                !parse_ipv4(w[8], first) || !parse_ipv4(w[9], last) || last < first)
                return "unreadable dynamic address pool";
            NatPool pool;
            pool.name = "dip " + w[4];
            pool.first = w[8];
            pool.last = w[9];
            pool.shift = true;
            store_back(nat.pools, std::move(pool));
            return nullptr;
        }
        if (kw(w, 3, "dip")) {
            uint32_t last = 0;
            int64_t id = 0;
            if (w.size() < 6 || !text::parse_int(w[4], 1, 65535, id) || !parse_ipv4(w[5], a))
                return "unreadable dynamic address pool";
            NatPool pool;
            pool.name = "dip " + w[4];
            pool.first = w[5];
            if (w.size() > 6 && parse_ipv4(w[6], last)) pool.last = w[6];
            const std::size_t read = pool.last.empty() ? 6u : 7u;
            store_back(nat.pools, std::move(pool));
            /* "x-lated", "scale-size" ... after the range */
            return w.size() > read ? "dynamic address pool setting has no place in the model" : nullptr;
        }
        NatRule rule;
        rule.mode = 0;
        rule.interface = interface;
        if (kw(w, 3, "mip")) {
            if (w.size() < 7 || !parse_ipv4(w[4], a) || !kw(w, 5, "host") || !parse_ipv4(w[6], host))
                return "unreadable mapped address";
            rule.orig_mask = 0xFFFFFFFFu; /* a host unless a netmask maps a network */
            for (std::size_t j = 7; j + 1 < w.size(); ++j) {
                uint32_t mask = 0;
                if (iequals(w[j], "netmask") && text::parse_mask(w[j + 1], mask)) rule.orig_mask = mask;
            }
            rule.id = "mip " + w[4];
            rule.orig_address = host;
            rule.xlated_address = a;
        } else {
            std::size_t k = 5;
            if (kw(w, k, "+")) ++k;
            int64_t port = 0;
            if (w.size() < k + 3 || !parse_ipv4(w[4], a) || !text::parse_int(w[k], 1, 65535, port) || !parse_ipv4(w[k + 2], host))
                return "unreadable virtual address";
            rule.id = "vip " + w[4] + " " + w[k];
            rule.destination = true;
            rule.inbound = true;
            rule.orig_address = a;
            rule.orig_mask = 0xFFFFFFFFu;
            rule.orig_port = w[k];
            rule.xlated_address = host;
        }
        store_back(nat.rules, std::move(rule));
        return nullptr;
    }

    void zone_statement(const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 4) return issue(w, 3, "incomplete zone statement", line);
        if (kw(w, 2, "id")) { /* "set zone id N NAME" */
            if (w.size() >= 5) zone(w[4]), ledger::stored();
            else not_taken();
            return;
        }
        if (kw(w, 2, "name")) { /* "set zone name NAME [tunnel OUTER | L2 N]" */
            ScreenosZone &z = zone(w[3]);
            if (kw(w, 4, "tunnel")) {
                if (w.size() < 6) return issue(w, 5, "no outer zone named", line);
                z.tunnel = true;
                z.outer = w[5];
            } else if (w.size() > 4) {
                return issue(w, 5, "zone setting has no place in the model", line); /* "L2 N" */
            }
            ledger::stored();
            return;
        }
        ScreenosZone &z = zone(w[2]);
        const std::string &what = w[3];
        if (iequals(what, "vrouter")) {
            if (w.size() < 5) return issue(w, 4, "no virtual router named", line);
            store(z.vrouter, w[4]);
        } else if (iequals(what, "block")) {
            store(z.block, true);
        } else if (iequals(what, "tcp-rst")) {
            store(z.tcp_rst, true);
        } else if (iequals(what, "asymmetric-vpn")) {
            store(z.asymmetric_vpn, true);
        } else if (iequals(what, "reassembly-for-alg")) {
            store(z.reassembly_for_alg, true);
        } else if (iequals(what, "pbr") && w.size() >= 5) {
            store(z.pbr, w[4]);
        } else if (iequals(what, "screen") && w.size() >= 5) {
            if (std::find(z.screens.begin(), z.screens.end(), w[4]) == z.screens.end()) z.screens.push_back(w[4]);
            ledger::stored();
            if (w.size() > 5) issue(w, 5, "screen option's setting has no place in the model", line);
        } else {
            not_taken();
        }
    }

    /* "set address ZONE NAME ADDRESS [MASK] [COMMENT]": one network group of one address, in its zone. */
    void address_statement(const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 5) return issue(w, 2, "incomplete address book entry", line);
        Address a;
        std::size_t used = 0;
        if (!address_at(w, 4, a, used)) {
            if (w[4].find_first_not_of("0123456789.") == std::string::npos) return issue(w, 2, "unreadable address", line);
            host_names_.insert(w[3]); /* a policy naming it is left out */
            return issue(w, 4, "not read: an address entry of a host name has no address the model holds", line);
        }
        PixNetworkGroup g;
        g.name = w[3];
        g.zone = w[2];
        if (4 + used < w.size()) g.description = w[4 + used];
        g.addresses.push_back(PixAddress{a.value & a.mask, a.mask});
        store_back(cfg_.pix.network_groups, std::move(g));
        cfg_.pix.present = true;
    }

    /* "set service NAME protocol P [src-port A-B] [dst-port C-D] [timeout T]" and "set service
     * NAME + P ...": a member of the custom service NAME, P "tcp", "udp", "icmp [type T [code
     * C]]" or a protocol number (a port range not given is every port). A member of another kind
     * ("ms-rpc uuid ...", "sun-rpc program ...") keeps its words, so that a policy naming the
     * service is left out. "timeout" decides nothing a policy matches and has no place in the
     * model; other properties ("set service NAME timeout T") are passed over likewise. */
    void service_statement(const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 4) return issue(w, 2, "incomplete service", line);
        std::size_t k = 3;
        if (w[k] == "+") ++k;
        else if (!kw(w, k, "protocol")) return not_taken(); /* timeouts and other properties */
        else ++k;
        if (k >= w.size()) return issue(w, 2, "no protocol", line);
        ScreenosServiceMember m;
        const auto rest = [&w](std::size_t from) {
            std::string out;
            for (std::size_t j = from; j < w.size(); ++j) out.append(out.empty() ? "" : " ").append(w[j]);
            return out;
        };
        int32_t n = 0;
        if (iequals(w[k], "tcp")) m.protocol = 6;
        else if (iequals(w[k], "udp")) m.protocol = 17;
        else if (iequals(w[k], "icmp")) m.protocol = 1;
        else if (text::parse_int32(w[k], 0, 255, n)) m.protocol = n;
        else m.unread = rest(k);
        bool timeout = false;
        for (std::size_t j = k + 1; j < w.size() && m.unread.empty(); j += 2) {
            const bool src = iequals(w[j], "src-port"), dst = iequals(w[j], "dst-port");
            if ((src || dst) && (m.protocol == 6 || m.protocol == 17)) {
                if (!port_range(j + 1 < w.size() ? w[j + 1] : std::string(), src ? m.src_low : m.dst_low,
                                src ? m.src_high : m.dst_high))
                    return issue(w, 3, "unreadable port range", line);
            } else if ((iequals(w[j], "type") || iequals(w[j], "code")) && m.protocol == 1) {
                if (!number_at(w, j + 1, 0, 255, iequals(w[j], "type") ? m.icmp_type : m.icmp_code))
                    return issue(w, 3, "unreadable ICMP type or code", line);
            } else if (iequals(w[j], "timeout") && j + 1 < w.size()) {
                timeout = true;
            } else {
                m.unread = rest(j);
            }
        }
        auto [at, added] = service_index_.try_emplace(w[2], cfg_.screenos.services.size());
        if (added) {
            cfg_.screenos.services.push_back(ScreenosService{w[2], {}, line});
            /* its place among the service groups, in the order of the file; settle() fills it, or
             * takes it out when a service group row cannot hold the service */
            cfg_.pix.service_groups.push_back(PixServiceGroup{w[2], {}, {}, {}, 2});
        }
        store_back(cfg_.screenos.services[at->second].members, std::move(m));
        cfg_.pix.present = true;
        if (timeout) issue(w, 3, "service timeout has no place in the model", line);
    }

    /* "A-B" (or a single port) into low and high. */
    static bool port_range(const std::string &text, int32_t &low, int32_t &high) {
        const std::size_t dash = text.find('-');
        if (dash == std::string::npos) return text::parse_int32(text, 0, 65535, low) && ((high = low), true);
        return text::parse_int32(std::string_view(text).substr(0, dash), 0, 65535, low) &&
               text::parse_int32(std::string_view(text).substr(dash + 1), 0, 65535, high) && low <= high;
    }

    /* "set group address ZONE NAME [add MEMBER] [comment TEXT]" and "set group service NAME [add
     * MEMBER] [comment TEXT]": a group of the address or service book; its members (book entries
     * or other groups) are kept as its sub-groups. */
    void group_statement(const std::vector<std::string> &w, int32_t line) {
        const bool address = kw(w, 2, "address");
        if (!address && !kw(w, 2, "service")) return not_taken();
        const std::size_t first = address ? 5 : 4; /* the word after the group's name */
        if (w.size() < first) return issue(w, 3, "no group named", line);
        const std::string &name = w[first - 1];
        std::string member, comment;
        for (std::size_t j = first; j < w.size(); j += 2) {
            if (j + 1 >= w.size()) return issue(w, 3, "group setting without its value", line);
            if (iequals(w[j], "add")) member = w[j + 1];
            else if (iequals(w[j], "comment")) comment = w[j + 1];
            else return issue(w, 3, "group setting not read", line);
        }
        /* An address group belongs to its zone: groups of one name in two zones are two groups. */
        const std::string zone = address ? w[3] : std::string();
        auto fill = [&](auto &groups) {
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto &g) {
                if constexpr (requires { g.zone; }) return g.name == name && g.zone == zone;
                else return g.name == name;
            });
            if (it == groups.end()) {
                groups.emplace_back();
                groups.back().name = name;
                if constexpr (requires { groups.back().zone; }) groups.back().zone = zone;
                it = groups.end() - 1;
            }
            if (!comment.empty()) it->description = comment;
            if (!member.empty() && std::find(it->sub_groups.begin(), it->sub_groups.end(), member) == it->sub_groups.end())
                it->sub_groups.push_back(member);
        };
        if (address) fill(cfg_.pix.network_groups);
        else fill(cfg_.pix.service_groups), service_group_lines_.try_emplace(name, line);
        cfg_.pix.present = true;
        ledger::stored();
    }

    /* "set policy id N [name X] from Z1 to Z2 SRC DST SERVICE ACTION ..." or "set policy id N"
     * opening its context, "set policy id N disable". */
    void policy_statement(const std::vector<std::string> &w, int32_t line) {
        std::size_t k = 2;
        std::string id;
        if (kw(w, k, "global")) ++k;
        if (kw(w, k, "id")) {
            if (k + 1 >= w.size()) return issue(w, 3, "no policy id", line);
            id = w[k + 1];
            k += 2;
        }
        if (kw(w, k, "top") || kw(w, k, "before")) k += kw(w, k, "before") ? 2 : 1;
        std::string name;
        if (kw(w, k, "name") && k + 1 < w.size()) {
            name = w[k + 1];
            k += 2;
        }
        ScreenosPolicy *existing = nullptr;
        for (ScreenosPolicy &p : cfg_.screenos.policies)
            if (!id.empty() && p.id == id) existing = &p;
        if (k >= w.size()) { /* the context of an existing policy: its statements follow */
            if (!existing) return issue(w, 4, "policy context of an unknown policy", line);
            policy_ = static_cast<int32_t>(existing - cfg_.screenos.policies.data());
            ledger::nothing(line, CarriesNothing::block_open);
            return;
        }
        if (kw(w, k, "disable")) {
            if (!existing) return issue(w, 4, "disabling an unknown policy", line);
            store(existing->disabled, true);
            /* a disabled policy matches nothing: it is left out, and the report says so */
            return issue(w, 4, "disabled policy left out", line);
        }
        if (!kw(w, k, "from") || !kw(w, k + 2, "to") || k + 7 >= w.size())
            return issue(w, 4, "policy without from, to, addresses, service and action", line);
        ScreenosPolicy p;
        p.id = id.empty() ? std::to_string(cfg_.screenos.policies.size() + 1) : id;
        p.name = name;
        p.from = w[k + 1];
        p.to = w[k + 3];
        p.sources.push_back(book_entry(w[k + 4]));
        p.destinations.push_back(book_entry(w[k + 5]));
        p.services.push_back(book_entry(w[k + 6]));
        std::size_t a = k + 7;
        const char *nat_reason = nullptr;
        if (kw(w, a, "nat")) nat_reason = policy_nat(w, a, p); /* "nat src|dst ..." comes before the action */
        if (a >= w.size()) return issue(w, 4, "policy without action", line);
        if (nat_reason != nullptr) issue(w, 4, nat_reason, line);
        if (kw(w, a, "permit")) p.action = ScreenosPolicy::Action::permit;
        else if (kw(w, a, "deny")) p.action = ScreenosPolicy::Action::deny;
        else if (kw(w, a, "reject")) p.action = ScreenosPolicy::Action::reject;
        else if (kw(w, a, "tunnel")) p.action = ScreenosPolicy::Action::tunnel;
        else return issue(w, 4, "unknown policy action", line);
        std::string no_place, condition;
        after_action(w, a, p, no_place, condition);
        p.line = line;
        if (existing) store(*existing, std::move(p));
        else store_back(cfg_.screenos.policies, std::move(p));
        ScreenosPolicy &kept = existing ? *existing : cfg_.screenos.policies.back();
        if (!no_place.empty()) issue(w, 4, "policy setting after the action has no place in the model: " + no_place, line);
        if (!condition.empty()) policy_left_out(kept, std::string(kConditionLeftOut) + " (" + condition + ")", line);
    }

    /* The words after a policy's action, from w[a + 1]: "log [alert]", "count [alarm N]",
     * "no-session-backup", "traffic ..." (shaping, the last setting) and a tunnel's "vpn NAME
     * [id X] [pair-policy N]" decide nothing the policy matches (the log and the tunnel are kept,
     * the others have no place: `no_place`); "schedule S" holds the policy at some times only, and
     * any other setting ("auth ...", "url-filter", "attack ...") narrows what the device lets
     * through it: conditions without a place (`condition`), which leave the policy out. */
    static void after_action(const std::vector<std::string> &w, std::size_t a, ScreenosPolicy &p, std::string &no_place,
                             std::string &condition) {
        const auto add = [](std::string &to, const std::string &word) { to.append(to.empty() ? "" : " ").append(word); };
        const bool tunnel = p.action == ScreenosPolicy::Action::tunnel;
        for (std::size_t j = a + 1; j < w.size(); ++j) {
            const bool valued = j + 1 < w.size();
            if (iequals(w[j], "log")) {
                p.log = true;
                if (kw(w, j + 1, "alert")) add(no_place, w[++j]);
            } else if (iequals(w[j], "count")) {
                add(no_place, w[j]);
                if (kw(w, j + 1, "alarm") && j + 2 < w.size()) add(no_place, w[j + 1] + " " + w[j + 2]), j += 2;
            } else if (iequals(w[j], "no-session-backup")) {
                add(no_place, w[j]);
            } else if (iequals(w[j], "traffic")) {
                for (; j < w.size(); ++j) add(no_place, w[j]);
            } else if (tunnel && iequals(w[j], "vpn") && valued) {
                p.tunnel = w[++j];
            } else if (tunnel && (iequals(w[j], "id") || iequals(w[j], "pair-policy")) && valued) {
                add(no_place, w[j] + " " + w[j + 1]), ++j;
            } else if (iequals(w[j], "schedule") && valued) {
                add(condition, w[j] + " \"" + w[j + 1] + "\""), ++j;
            } else {
                add(condition, w[j]);
            }
        }
    }

    /* A policy left out for a condition the model has no place for (its report `reason`); a
     * policy that denies says where what it denied goes now. */
    void policy_left_out(ScreenosPolicy &p, const std::string &reason, int32_t line) {
        p.left_out = true;
        const std::string where = "policy id " + p.id;
        text::add_issue(cfg_, where, reason, line);
        if (p.action == ScreenosPolicy::Action::deny || p.action == ScreenosPolicy::Action::reject)
            text::add_issue(cfg_, where, kDenyLeftOut, line);
    }

    /* "nat [src [dip-id N]] [dst ip A [to B] [port P]]" from w[a] ("nat") up to the action, into
     * the policy's NAT rule; `a` ends on the action. The reason when part of it cannot be read. */
    static const char *policy_nat(const std::vector<std::string> &w, std::size_t &a, ScreenosPolicy &p) {
        const auto action = [&w](std::size_t k) {
            return kw(w, k, "permit") || kw(w, k, "deny") || kw(w, k, "reject") || kw(w, k, "tunnel");
        };
        bool src = false, dst = false;
        const char *reason = nullptr;
        uint32_t v = 0;
        int64_t n = 0;
        for (++a; a < w.size() && !action(a); ++a) {
            if (kw(w, a, "src")) {
                src = true;
                if (kw(w, a + 1, "dip-id")) {
                    if (!text::parse_int(w.size() > a + 2 ? w[a + 2] : std::string(), 1, 65535, n))
                        reason = "unreadable DIP pool id";
                    else p.nat_pool_id = w[a + 2];
                    a += 2;
                }
            } else if (kw(w, a, "dst") && kw(w, a + 1, "ip") && a + 2 < w.size() && parse_ipv4(w[a + 2], v)) {
                dst = true;
                p.nat_address = w[a + 2];
                a += 2;
                if (kw(w, a + 1, "to") && a + 2 < w.size() && parse_ipv4(w[a + 2], v)) {
                    p.nat_address += "-" + w[a + 2];
                    a += 2;
                }
                if (kw(w, a + 1, "port")) {
                    if (a + 2 < w.size() && text::parse_int(w[a + 2], 1, 65535, n)) p.nat_port = static_cast<int32_t>(n);
                    else reason = "unreadable NAT port";
                    a += 2;
                }
            } else {
                reason = "NAT setting of the policy not read";
            }
        }
        p.nat_kind = src && dst ? 2 : src ? 0 : dst ? 1 : -1;
        return reason;
    }

    /* A statement in a policy's context: "set service S", "set src-address A" and "set
     * dst-address A" add to the policy's lists (its entries match any of them); "set
     * src-address|dst-address negate" has no place and leaves the policy out (written without
     * it, the policy would match what the device's does not). */
    void policy_context(const std::vector<std::string> &w, int32_t line) {
        ScreenosPolicy &p = cfg_.screenos.policies[static_cast<std::size_t>(policy_)];
        const bool src = kw(w, 1, "src-address"), dst = kw(w, 1, "dst-address"), service = kw(w, 1, "service");
        /* one entry is written per service, source and destination: at most 256 of them */
        constexpr std::size_t kMaxEntries = 256;
        const std::size_t entries = (p.services.size() + service) * (p.sources.size() + src) * (p.destinations.size() + dst);
        if ((service || src || dst) && w.size() == 3 && !kw(w, 2, "negate") && entries > kMaxEntries)
            return issue(w, 2, "not read: the policy would be more than 256 entries", line);
        if (service && w.size() >= 3) {
            store_back(p.services, book_entry(w[2]));
        } else if ((src || dst) && kw(w, 2, "negate")) {
            policy_left_out(p, std::string(kConditionLeftOut) + " (" + w[1] + " negate)", line);
        } else if ((src || dst) && w.size() == 3) {
            store_back(src ? p.sources : p.destinations, book_entry(w[2]));
        } else {
            not_taken();
        }
    }

    void vrouter_statement(const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 3) return issue(w, 2, "no virtual router named", line);
        if (kw(w, 2, "name")) { /* "set vrouter name V [id N]" */
            if (w.size() >= 4) vrouter(w[3]), ledger::stored();
            else not_taken();
            if (w.size() > 4 && !(kw(w, 4, "id") && w.size() == 6))
                issue(w, 4, "virtual router setting has no place in the model", line);
            return;
        }
        ScreenosVrouter &vr = vrouter(w[2]);
        if (w.size() == 3) { /* opens the virtual router's context */
            store(vrouter_, vr.name);
            return;
        }
        const std::string &what = w[3];
        if (iequals(what, "route")) {
            route_statement(vr, w, 4, line);
        } else if (iequals(what, "router-id")) {
            uint32_t id = 0;
            if (w.size() < 5 || !parse_ipv4(w[4], id)) return issue(w, 4, "unreadable router id", line);
            store(vr.router_id, id);
        } else if (iequals(what, "sharable")) {
            store(vr.sharable, true);
        } else if (iequals(what, "protocol")) {
            protocol_statement(vr, w, line);
        } else if (iequals(what, "max-routes")) {
            int64_t n = 0;
            if (w.size() < 5 || !text::parse_int(w[4], 0, 2147483647, n)) return issue(w, 4, "unreadable route limit", line);
            store(vr.max_routes, static_cast<int32_t>(n));
        } else if (iequals(what, "nsrp-config-sync")) {
            store(vr.nsrp_config_sync, true);
        } else if (iequals(what, "advertise-inactive-interface")) {
            store(vr.advertise_inactive_interface, true);
        } else if (iequals(what, "auto-route-export")) {
            store(vr.auto_route_export, true);
        } else if (iequals(what, "source-routing") || iequals(what, "sibr-routing")) {
            store(iequals(what, "sibr-routing") ? vr.sibr_routing : vr.source_routing, kw(w, 4, "enable") || w.size() == 4);
        } else if (iequals(what, "route-lookup")) {
            route_lookup_statement(vr, w, line);
        } else if (iequals(what, "pbr")) {
            pbr_statement(vr, w, 4, line);
        } else if (iequals(what, "match-group") || iequals(what, "action-group") || iequals(what, "access-list")) {
            pbr_statement(vr, w, 3, line);
        } else if (iequals(what, "export-to") || iequals(what, "import-from")) {
            exchange_statement(vr, w, line);
        } else if (iequals(what, "route-map")) {
            route_map_statement(vr, w, line);
        } else {
            not_taken();
        }
    }

    /* "route-lookup preference destination-routing N source-routing N sibr-routing N" */
    void route_lookup_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, int32_t line) {
        std::size_t k = kw(w, 4, "preference") ? 5 : 4;
        if (k + 1 >= w.size()) return issue(w, 4, "no route-lookup preference", line);
        for (; k + 1 < w.size(); k += 2) {
            int64_t n = 0;
            if (!text::parse_int(w[k + 1], 1, 255, n)) return issue(w, 4, "unreadable route-lookup preference", line);
            if (iequals(w[k], "destination-routing")) store(vr.destination_pref, static_cast<int32_t>(n));
            else if (iequals(w[k], "source-routing")) store(vr.source_pref, static_cast<int32_t>(n));
            else if (iequals(w[k], "sibr-routing") || iequals(w[k], "source-interface-routing"))
                store(vr.sibr_pref, static_cast<int32_t>(n));
            else return issue(w, 4, "unknown route-lookup preference", line);
        }
    }

    /* Policy-based routing of a virtual router, from word k: "pbr policy name P",
     * "pbr policy P match-group M action-group A N", "match-group name M",
     * "match-group M ext-acl N match-entry E", "action-group name A",
     * "action-group A next-interface IF next-hop ADDR action-entry N", "access-list extended N
     * ... entry E" (each also with "pbr" in front), and "pbr P", the policy the virtual router
     * applies. */
    void pbr_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        if (k >= w.size()) return issue(w, k, "incomplete policy-based routing statement", line);
        const std::string &what = w[k];
        auto named = [](auto &list, const std::string &name) -> auto & {
            for (auto &x : list)
                if (x.name == name) return x;
            list.emplace_back();
            list.back().name = name;
            return list.back();
        };
        auto entry_number = [&w](std::string_view key, int32_t &out) {
            for (std::size_t j = 0; j + 1 < w.size(); ++j) {
                int64_t n = 0;
                if (iequals(w[j], key) && text::parse_int(w[j + 1], 0, 2147483647, n)) {
                    out = static_cast<int32_t>(n);
                    return true;
                }
            }
            return false;
        };
        if (iequals(what, "policy")) {
            if (kw(w, k + 1, "name")) {
                if (k + 2 >= w.size()) return issue(w, k + 1, "no policy named", line);
                named(vr.pbr_policies, w[k + 2]);
                ledger::stored();
                return;
            }
            if (k + 6 >= w.size() || !kw(w, k + 2, "match-group") || !kw(w, k + 4, "action-group"))
                return issue(w, k + 1, "policy entry without match group, action group and number", line);
            ScreenosPbrEntry e;
            int64_t id = 0;
            if (!text::parse_int(w[k + 6], 0, 2147483647, id)) return issue(w, k + 1, "unreadable policy entry number", line);
            e.id = static_cast<int32_t>(id);
            e.match_group = w[k + 3];
            e.action_group = w[k + 5];
            store_back(named(vr.pbr_policies, w[k + 1]).entries, std::move(e));
        } else if (iequals(what, "match-group")) {
            if (k + 2 >= w.size()) return issue(w, k + 1, "no match group named", line);
            if (kw(w, k + 1, "name")) {
                named(vr.match_groups, w[k + 2]);
                ledger::stored();
                return;
            }
            ScreenosMatchEntry e;
            if (!kw(w, k + 2, "ext-acl") || k + 3 >= w.size() || !entry_number("match-entry", e.id))
                return issue(w, k + 1, "match group entry without access list and number", line);
            e.acl = w[k + 3];
            store_back(named(vr.match_groups, w[k + 1]).entries, std::move(e));
        } else if (iequals(what, "action-group")) {
            if (k + 2 >= w.size()) return issue(w, k + 1, "no action group named", line);
            if (kw(w, k + 1, "name")) {
                named(vr.action_groups, w[k + 2]);
                ledger::stored();
                return;
            }
            ScreenosActionEntry e;
            for (std::size_t j = k + 2; j + 1 < w.size(); ++j) {
                if (iequals(w[j], "next-interface")) e.next_interface = w[j + 1];
                else if (iequals(w[j], "next-hop")) e.next_hop = w[j + 1];
            }
            uint32_t hop = 0;
            if (!entry_number("action-entry", e.sequence) || (!e.next_hop.empty() && !parse_ipv4(e.next_hop, hop)) ||
                (e.next_hop.empty() && e.next_interface.empty()))
                return issue(w, k + 1, "action group entry without next hop or interface and number", line);
            store_back(named(vr.action_groups, w[k + 1]).entries, std::move(e));
        } else if (iequals(what, "access-list")) {
            acl_statement(vr, w, k, line);
        } else {
            store(vr.pbr_name, what); /* "pbr P" */
        }
    }

    /* "access-list extended N [src-ip P] [dst-ip P] [src-port A-B] [dst-port A-B] [protocol tcp|udp|N] entry E" */
    void acl_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        if (!kw(w, k + 1, "extended")) return route_acl_statement(vr, w, k, line);
        if (k + 2 >= w.size()) return issue(w, k + 1, "access list not read", line);
        ScreenosAclEntry e;
        e.list = w[k + 2];
        auto range = [](const std::string &text, int32_t &low, int32_t &high) {
            const std::size_t dash = text.find('-');
            int64_t a = 0, b = 0;
            if (!text::parse_int(std::string_view(text).substr(0, dash), 0, 65535, a)) return false;
            b = a;
            if (dash != std::string::npos && !text::parse_int(std::string_view(text).substr(dash + 1), 0, 65535, b)) return false;
            low = static_cast<int32_t>(a);
            high = static_cast<int32_t>(b);
            return true;
        };
        for (std::size_t j = k + 3; j + 1 < w.size(); j += 2) {
            const std::string &key = w[j], &value = w[j + 1];
            Address a;
            bool ok = true;
            if (iequals(key, "src-ip") || iequals(key, "dst-ip")) {
                ok = text::parse_prefix(value, a);
                (iequals(key, "src-ip") ? e.src : e.dst) = a.value & a.mask;
                (iequals(key, "src-ip") ? e.src_mask : e.dst_mask) = a.mask;
            } else if (iequals(key, "src-port")) {
                ok = range(value, e.src_low, e.src_high);
            } else if (iequals(key, "dst-port")) {
                ok = range(value, e.dst_low, e.dst_high);
            } else if (iequals(key, "protocol")) {
                int64_t n = 0;
                if (iequals(value, "tcp")) e.protocol = 6;
                else if (iequals(value, "udp")) e.protocol = 17;
                else if (iequals(value, "icmp")) e.protocol = 1;
                else if ((ok = text::parse_int(value, 0, 255, n))) e.protocol = static_cast<int32_t>(n);
            } else if (!iequals(key, "entry") && !iequals(key, "dscp")) {
                ok = false;
            }
            if (!ok) return issue(w, k + 2, "unreadable access list entry", line);
        }
        store_back(vr.acl_entries, std::move(e));
    }

    /* "export-to|import-from vrouter V [route-map RM] protocol P [P...] [default-route]" */
    void exchange_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, int32_t line) {
        if (!kw(w, 4, "vrouter") || w.size() < 6) return issue(w, 4, "no virtual router named", line);
        ScreenosRouteExchange x;
        x.import = kw(w, 3, "import-from");
        x.vrouter = w[5];
        x.line = line;
        for (std::size_t j = 6; j < w.size(); ++j) {
            if (iequals(w[j], "route-map") && j + 1 < w.size()) x.route_map = w[++j];
            else if (iequals(w[j], "default-route")) x.default_route = true;
            else if (!iequals(w[j], "protocol")) x.protocols += (x.protocols.empty() ? "" : " ") + w[j];
        }
        store_back(vr.exchanges, std::move(x));
    }

    /* "access-list N [permit|deny ip A/L|default-route SEQ]" from word k ("access-list"): an
     * entry of the virtual router's route access list N (alone, the list), which its route maps
     * match; kept with its sequence number until the file is read. "default-route" takes the
     * default route only. */
    void route_acl_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        int32_t id = 0;
        if (k + 1 >= w.size() || !text::parse_int32(w[k + 1], 1, INT32_MAX, id))
            return issue(w, k + 1, "unreadable access list id", line);
        RouteAcl e{static_cast<std::size_t>(&vr - cfg_.screenos.vrouters.data()), -1, {}};
        e.st.name = w[k + 1];
        e.st.where = "access-list " + w[k + 1];
        e.st.line = line;
        if (k + 2 == w.size()) {
            e.st.kind = AclListStatement::Kind::header;
            route_acls_.push_back(std::move(e));
            return ledger::stored();
        }
        const bool deny = kw(w, k + 2, "deny");
        if (!deny && !kw(w, k + 2, "permit")) return issue(w, k + 2, "access list entry without permit or deny", line);
        std::size_t j = k + 3;
        Address a;
        if (kw(w, j, "ip") && j + 1 < w.size() && text::parse_prefix(w[j + 1], a)) {
            a.value &= a.mask;
            j += 2;
        } else if (kw(w, j, "default-route")) {
            a = Address{0, 0xffffffffu}; /* the routes of network 0.0.0.0: the default route */
            j += 1;
        } else {
            return issue(w, k + 2, "unreadable access list entry", line);
        }
        if (j + 1 != w.size() || !text::parse_int32(w[j], 1, INT32_MAX, id))
            return issue(w, k + 2, "access list entry without its sequence number", line);
        e.sequence = id;
        e.st.entry.src = a;
        e.st.entry.deny = deny;
        route_acls_.push_back(std::move(e));
        ledger::stored();
    }

    /* "route-map name M permit|deny SEQ" (a clause, made or changed) or "route-map M SEQ" (a
     * clause made before), from word 3 of a virtual router's statement: alone it opens the
     * clause's context, whose "match" and "set" statements follow up to "exit"; with a statement
     * after it, that statement of the clause. */
    void route_map_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, int32_t line) {
        std::vector<RouteMapClause> &maps = vr.route_maps;
        const bool named = kw(w, 4, "name");
        const std::size_t at = named ? 5 : 4; /* the map's name */
        const bool deny = named && kw(w, at + 1, "deny");
        if (named && !deny && !kw(w, at + 1, "permit")) return issue(w, 5, "route map clause without permit or deny", line);
        const std::size_t seq_at = named ? at + 2 : at + 1;
        int32_t seq = 0;
        if (seq_at >= w.size() || !text::parse_int32(w[seq_at], 1, INT32_MAX, seq))
            return issue(w, 5, "route map clause without its sequence number", line);
        auto it =
            std::find_if(maps.begin(), maps.end(), [&](const RouteMapClause &c) { return c.name == w[at] && c.sequence == seq; });
        if (it == maps.end() && !named) return issue(w, 5, "route map clause not made before", line);
        if (it == maps.end()) {
            RouteMapClause c;
            c.name = w[at];
            c.sequence = seq;
            c.line = line;
            maps.push_back(std::move(c));
            it = maps.end() - 1;
        }
        if (named) it->deny = deny;
        const std::size_t v = static_cast<std::size_t>(&vr - cfg_.screenos.vrouters.data());
        const std::size_t clause = static_cast<std::size_t>(it - maps.begin());
        if (seq_at + 1 < w.size()) return clause_statement(v, clause, w, seq_at + 1, line);
        rm_vr_ = v;
        rm_clause_ = clause;
        if (named) ledger::stored();
        else ledger::nothing(line, CarriesNothing::block_open);
    }

    /* Whether "set WORD ..." is a statement of a route-map clause. */
    static bool clause_keyword(const std::vector<std::string> &w) {
        static constexpr std::string_view kWords[] = {"match",     "metric",  "offset-metric", "local-pref",
                                                      "weight",    "tag",     "next-hop",      "metric-type",
                                                      "community", "as-path", "preserve",      "preference"};
        return w.size() > 1 &&
               std::any_of(std::begin(kWords), std::end(kWords), [&](std::string_view k) { return iequals(w[1], k); });
    }

    /* A statement of a route-map clause, from word k ("set" first or not): "match ip|next-hop
     * N", "match interface IF", "match metric N", "match tag N|A", "match route-type
     * internal-ospf|type1-external-ospf|type2-external-ospf|local-bgp", "match as-path|community
     * N" (lists not read: the clause is left out), and the sets "metric N", "offset-metric N",
     * "local-pref N", "weight N", "tag N|A", "next-hop A", "metric-type type-1|type-2"; "community
     * N" and "as-path N" (lists not read), "preserve metric|preference" and "preference N" (no
     * place) are reported and change nothing. */
    void clause_statement(std::size_t v, std::size_t clause, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        RouteMapClause &c = cfg_.screenos.vrouters[v].route_maps[clause];
        c.lines.push_back(line);
        if (kw(w, k, "set")) ++k;
        if (k >= w.size()) return issue(w, k, "incomplete route map statement", line);
        if (kw(w, k, "match")) return clause_match(c, w, k + 1, line);
        std::string what = w[k];
        std::transform(what.begin(), what.end(), what.begin(), [](char ch) { return text::ascii_lower(ch); });
        const bool one = k + 2 == w.size();
        const std::string value = one ? w[k + 1] : std::string();
        RouteMapSet s;
        int32_t n = 0;
        const bool number = one && text::parse_int32(value, 0, INT32_MAX, n);
        uint32_t address = 0;
        if ((what == "metric" || what == "offset-metric") && number) {
            s.kind = RouteMapSet::Kind::metric;
            s.op = what == "metric" ? NumberOp::set : NumberOp::add;
        } else if (what == "local-pref" && number) {
            s.kind = RouteMapSet::Kind::local_preference;
        } else if (what == "weight" && number) {
            s.kind = RouteMapSet::Kind::weight;
        } else if (what == "tag" && (number || (one && parse_ipv4(value, address) && address <= INT32_MAX))) {
            s.kind = RouteMapSet::Kind::tag;
            if (!number) n = static_cast<int32_t>(address);
        } else if (what == "next-hop" && one && parse_ipv4(value, address)) {
            s.kind = RouteMapSet::Kind::next_hop;
            s.text = value;
        } else if (what == "metric-type" && one && (iequals(value, "type-1") || iequals(value, "type-2"))) {
            s.kind = RouteMapSet::Kind::metric_type;
            s.metric_type = iequals(value, "type-1") ? MetricType::type_1 : MetricType::type_2;
        } else if ((what == "community" || what == "as-path") && one) {
            return issue(w, k + 1,
                         "not read: the virtual router's BGP community lists and AS-path access lists are not read; the "
                         "clause keeps its verdict without this setting",
                         line);
        } else if (what == "preserve" || what == "preference") {
            return issue(w, k + 1, text::kNotModelled, line);
        } else {
            return issue(w, k + 1, "unreadable route map setting", line);
        }
        s.value = n;
        store_back(c.sets, std::move(s));
    }

    /* "match ..." of a clause, from word k (after "match"). A match that cannot be read whole
     * leaves the clause out: written without it, the clause would take routes the device's does
     * not. */
    void clause_match(RouteMapClause &c, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        using Kind = RouteMapMatch::Kind;
        const auto left_out = [&](std::string_view reason) {
            c.left_out = true;
            c.left_out_line = line;
            issue(w, k + 1, reason, line);
        };
        if (k + 2 != w.size()) return left_out("left out: unreadable route map match");
        std::string what = w[k];
        std::transform(what.begin(), what.end(), what.begin(), [](char ch) { return text::ascii_lower(ch); });
        const std::string &value = w[k + 1];
        RouteMapMatch m;
        m.line = line;
        int32_t n = 0;
        uint32_t address = 0;
        if (what == "ip" || what == "next-hop") {
            m.kind = what == "ip" ? Kind::destination : Kind::next_hop;
            m.names.push_back(value);
        } else if (what == "interface") {
            m.kind = Kind::interface;
            m.names.push_back(value);
        } else if (what == "metric" && text::parse_int32(value, 0, INT32_MAX, n)) {
            m.kind = Kind::metric;
            m.value = n;
        } else if (what == "tag" &&
                   (text::parse_int32(value, 0, INT32_MAX, n) || (parse_ipv4(value, address) && address <= INT32_MAX))) {
            m.kind = Kind::tag;
            m.text = std::to_string(address != 0 ? static_cast<int32_t>(address) : n);
        } else if (what == "route-type") {
            static constexpr struct {
                std::string_view word;
                RouteType type;
            } kTypes[] = {{"internal-ospf", RouteType::internal},
                          {"type1-external-ospf", RouteType::external_type_1},
                          {"type2-external-ospf", RouteType::external_type_2},
                          {"local-bgp", RouteType::local}};
            for (const auto &t : kTypes)
                if (iequals(value, t.word)) m.kind = Kind::route_type, m.route_types.push_back(t.type);
            if (m.kind == Kind::none) return left_out("left out: unreadable route type");
        } else if (what == "as-path" || what == "community") {
            return left_out("left out: the virtual router's BGP AS-path access lists and community lists are not read, so "
                            "the clause cannot match as the device does");
        } else {
            return left_out("left out: unreadable route map match");
        }
        store_back(c.matches, std::move(m));
    }

    /* The route access lists once the file is read: an entry written again with its list's
     * sequence number replaces the first (reported), and each list's entries go in sequence
     * order. */
    void route_acls_settle() {
        std::map<std::tuple<std::size_t, std::string, int64_t>, int32_t> seen; /* an entry: the line that holds it */
        std::vector<RouteAcl> kept;
        for (auto it = route_acls_.rbegin(); it != route_acls_.rend(); ++it) {
            if (it->sequence < 0) {
                kept.push_back(std::move(*it));
                continue;
            }
            const auto [later, added] = seen.try_emplace({it->vr, it->st.name, it->sequence}, it->st.line);
            if (added) kept.push_back(std::move(*it));
            else
                text::add_issue(cfg_, it->st.where + " " + std::to_string(it->sequence),
                                "replaced: the entry of line " + std::to_string(later->second) +
                                    " has its sequence number, and the device keeps that one",
                                it->st.line);
        }
        std::reverse(kept.begin(), kept.end());
        std::stable_sort(kept.begin(), kept.end(), [](const RouteAcl &a, const RouteAcl &b) { return a.sequence < b.sequence; });
        for (RouteAcl &e : kept) cfg_.screenos.vrouters[e.vr].route_acls.lists.push_back(std::move(e.st));
    }

    /* Each virtual router's route maps once the file is read, in its own namespace: a match of an
     * access list the virtual router does not define leaves its clause out; a clause left out is
     * reported with its lines. A BGP neighbour's "route-map M in|out" and an "export-to|import-from
     * ... route-map M" naming a map the virtual router does not define are left out: ScreenOS
     * attaches no route map it does not hold (a map is made before what uses it), so the
     * neighbour takes and sends its routes unfiltered, and the rule is not there. */
    void route_maps_settle() {
        for (ScreenosVrouter &vr : cfg_.screenos.vrouters) {
            std::unordered_set<std::string> lists, maps;
            for (const AclListStatement &st : vr.route_acls.lists) lists.insert(st.name);
            for (RouteMapClause &c : vr.route_maps) {
                maps.insert(c.name);
                for (const RouteMapMatch &m : c.matches)
                    if (!c.left_out && (m.kind == RouteMapMatch::Kind::destination || m.kind == RouteMapMatch::Kind::next_hop) &&
                        lists.count(m.names.front()) == 0) {
                        c.left_out = true;
                        c.left_out_line = m.line;
                        text::add_issue(
                            cfg_,
                            "match " + std::string(m.kind == RouteMapMatch::Kind::next_hop ? "next-hop " : "ip ") +
                                m.names.front(),
                            "left out: access list " + m.names.front() + " is not defined in virtual router " + vr.name, m.line);
                    }
            }
            route_maps_left_out_report(vr);
            const auto undefined = [&](const std::string &name, std::string_view statement, std::string_view without,
                                       int32_t at) {
                if (name.empty() || maps.count(name) != 0) return false;
                text::add_issue(cfg_, statement,
                                "left out: route map " + name + " is not defined in virtual router " + vr.name +
                                    ", and ScreenOS attaches no route map it does not hold, so " + std::string(without),
                                at);
                return true;
            };
            for (RoutingProcess &p : vr.processes)
                for (Neighbor &n : p.neighbors) {
                    std::erase_if(n.bgp.statements, [&](const BgpPeerStatement &st) {
                        return st.kind == BgpPeerKind::policy &&
                               undefined(st.name, "neighbor " + n.peer + " route-map",
                                         st.inbound ? "the neighbour takes its routes unfiltered"
                                                    : "the neighbour is sent its routes unfiltered",
                                         st.line);
                    });
                    for (std::string *map : {&n.bgp.netscreen.route_map_in, &n.bgp.netscreen.route_map_out})
                        if (maps.count(*map) == 0) map->clear();
                }
            std::erase_if(vr.exchanges, [&](const ScreenosRouteExchange &x) {
                return undefined(x.route_map, x.import ? "import-from vrouter " + x.vrouter : "export-to vrouter " + x.vrouter,
                                 x.import ? "no route is imported by this rule" : "no route is exported by this rule", x.line);
            });
            const auto map_of = [](const Redistribute &r) {
                for (const RedistOption &o : r.options)
                    if (o.kind == RedistOptionKind::route_map) return o.name;
                return std::string();
            };
            for (RoutingProcess &p : vr.processes) {
                const std::string statement = "protocol " + p.protocol + " redistribute route-map";
                const char *without = "the process redistributes no route through this statement";
                std::erase_if(p.statements.list, [&](const ProcStatement &st) {
                    return st.kind == ProcKind::redistribute && undefined(map_of(st.redistribute), statement, without, st.line);
                });
                std::erase_if(p.bgp.statements, [&](const BgpProcessStatement &st) {
                    return st.kind == BgpProcessKind::redistribute &&
                           undefined(map_of(st.redistribute), statement, without, st.line);
                });
            }
        }
    }

    /* The RIP route maps of each interface, in the virtual router its zone is bound to (the
     * default one when none is named): a map that virtual router does not define is left out,
     * since ScreenOS attaches no route map it does not hold, and the interface's RIP routes pass
     * unfiltered in that direction. */
    void rip_interface_maps_settle() {
        std::unordered_map<std::string, std::string> zone_vr; /* lower-case zone: its virtual router */
        for (const ScreenosZone &z : cfg_.screenos.zones)
            if (!z.vrouter.empty()) zone_vr[text::lower(z.name)] = z.vrouter;
        std::unordered_map<std::string, std::unordered_set<std::string>> maps; /* lower-case virtual router: its maps */
        for (const ScreenosVrouter &vr : cfg_.screenos.vrouters)
            for (const RouteMapClause &c : vr.route_maps) maps[text::lower(vr.name)].insert(c.name);
        for (ScreenosInterface &ns : cfg_.screenos.interfaces) {
            const auto z = zone_vr.find(text::lower(ns.zone));
            const std::string vr = z != zone_vr.end() ? z->second : std::string(kDefaultVrouter);
            const auto held = maps.find(text::lower(vr));
            for (const bool out : {false, true}) {
                std::string &map = out ? ns.rip_map_out : ns.rip_map_in;
                if (map.empty() || (held != maps.end() && held->second.count(map) != 0)) continue;
                text::add_issue(cfg_, "interface " + ns.name + " protocol rip route-map",
                                "left out: route map " + map + " is not defined in virtual router " + vr +
                                    ", and ScreenOS attaches no route map it does not hold, so the interface " +
                                    (out ? "sends its RIP routes unfiltered" : "takes its RIP routes unfiltered"),
                                out ? ns.rip_map_out_line : ns.rip_map_in_line);
                map.clear();
            }
        }
    }

    /* The clauses of a virtual router's route maps left out: the clause's line says so (a deny's
     * that what it denied now meets the next clauses), its other lines are left out with it, and
     * a map of which every clause is left out says it keeps none. */
    void route_maps_left_out_report(const ScreenosVrouter &vr) {
        std::unordered_map<std::string, bool> every; /* by map: every clause left out */
        for (const RouteMapClause &c : vr.route_maps) {
            const auto [it, added] = every.try_emplace(c.name, true);
            it->second = it->second && c.left_out;
            if (!c.left_out) continue;
            const std::string clause = "route-map " + c.name + (c.deny ? " deny " : " permit ") + std::to_string(c.sequence);
            text::add_issue(cfg_, clause, c.deny ? kDenyLeftOut : "left out: a match of the clause is not representable", c.line);
            for (const int32_t l : c.lines)
                if (l != c.left_out_line && l != c.line) text::add_issue(cfg_, clause, "left out with its clause", l);
        }
        for (const RouteMapClause &c : vr.route_maps) {
            const auto it = every.find(c.name);
            if (it == every.end()) continue;
            if (it->second) text::add_issue(cfg_, "route-map " + c.name, kEveryClauseLeftOut, c.line);
            every.erase(it);
        }
    }

    /* "... protocol ospf|bgp [AS]|rip" and the statements under it. */
    void protocol_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, int32_t line) {
        if (w.size() < 5) return issue(w, 4, "no routing protocol named", line);
        std::string proto = w[4];
        std::transform(proto.begin(), proto.end(), proto.begin(), [](char c) { return text::ascii_lower(c); });
        if (proto != "ospf" && proto != "bgp" && proto != "rip") return not_taken();
        RoutingProcess &p = process(vr, proto, line);
        ledger::stored(); /* the process exists; a setting of it is read below */
        std::size_t k = 5;
        if (proto == "bgp" && k < w.size() && w[k].find_first_not_of("0123456789") == std::string::npos) {
            p.id = w[k];
            ++k;
        }
        if (k >= w.size()) {
            /* "set protocol ospf" in a virtual router's context opens the protocol's context */
            if (vrouter_ == vr.name && protocol_.empty()) protocol_ = proto;
            return;
        }
        const std::string &what = w[k];
        if (iequals(what, "enable")) return; /* the protocol runs: the process above */
        if (iequals(what, "area")) {
            if (k + 1 >= w.size()) return issue(w, k + 1, "no area", line);
            AreaId area;
            if (!text::read_area_id(w[k + 1], area)) return issue(w, k + 1, "unreadable OSPF area", line);
            bool known = false;
            for (const ProcessInterface &pi : p.interfaces) known = known || pi.area == area;
            if (!known) p.interfaces.push_back(ProcessInterface{"", area, {}, false, {}, false, 0, {}, {}});
            if (kw(w, k + 2, "stub") || kw(w, k + 2, "nssa")) {
                area_type_statement(p, area, w, k + 2, line);
            } else if (k + 2 < w.size()) {
                issue(w, k + 3, "OSPF area setting not read", line); /* ranges and the like */
            }
        } else if (iequals(what, "neighbor") && proto == "bgp") {
            bgp_neighbor_statement(vr, p, w, k, line);
        } else if (iequals(what, "redistribute")) {
            redistribution_statement(p, w, k, line);
        } else if (iequals(what, "router-id")) {
            uint32_t id = 0;
            if (k + 1 >= w.size() || !parse_ipv4(w[k + 1], id)) return issue(w, k + 1, "unreadable router id", line);
            store(p.router_id, id);
        } else if (proto != "bgp") {
            igp_statement(p, proto == "ospf", w, k, line);
        } else {
            issue(w, k + 1, "BGP process setting not read", line);
        }
    }

    /* "redistribute route-map M protocol P" from word k: the routes of P (static, connected,
     * rip, ospf, bgp) that the virtual router's route map M permits go into the process; ScreenOS
     * redistributes only through a route map. Kept in the typed form of the IOS statement
     * "redistribute P route-map M" that the builders read (a BGP process's through its statement
     * reader); OSPF takes each route with its own mask. The map is looked up once the file is
     * read (route_maps_settle). */
    void redistribution_statement(RoutingProcess &p, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        if (w.size() != k + 5 || !kw(w, k + 1, "route-map") || !kw(w, k + 3, "protocol"))
            return issue(w, k + 1, "unreadable redistribution: ScreenOS writes redistribute route-map M protocol P", line);
        const std::string_view words[] = {w[k + 4], "route-map", w[k + 2]};
        Redistribute r = read_redistribute(words);
        if (r.source == RedistSource::none || r.source == RedistSource::other ||
            (r.source != RedistSource::static_routes && r.source != RedistSource::connected && r.source != RedistSource::rip &&
             r.source != RedistSource::ospf && r.source != RedistSource::bgp))
            return issue(w, k + 5,
                         "not read: the model has no place for routes of protocol " + w[k + 4] +
                             ", so the process redistributes none of them",
                         line);
        if (p.protocol == "bgp")
            return keep_setting(p.settings, Setting{"redistribute", w[k + 4] + " route-map " + w[k + 2], line});
        ProcStatement e;
        e.kind = ProcKind::redistribute;
        e.key = "protocol " + p.protocol + " redistribute";
        e.line = line;
        e.redistribute = std::move(r);
        if (p.protocol == "ospf") {
            e.redistribute.options.emplace_back();
            e.redistribute.options.back().kind = RedistOptionKind::subnets;
        }
        p.statements.list.push_back(std::move(e));
    }

    /* "area A stub|nssa [no-summary]" from word k ("stub"): the area's type, kept for the
     * protocol builder, which reports another word after it by the statement's key. */
    static void area_type_statement(RoutingProcess &p, const AreaId &area, const std::vector<std::string> &w, std::size_t k,
                                    int32_t line) {
        ProcStatement e;
        e.kind = ProcKind::area_stub;
        e.area = area.id;
        e.line = line;
        e.key = "area " + w[k - 1] + " " + w[k];
        ProcAreaStub &d = e.set<ProcAreaStub>();
        d.nssa = iequals(w[k], "nssa");
        for (std::size_t j = k + 1; j < w.size(); ++j) {
            if (iequals(w[j], "no-summary")) d.no_summaries = true;
            else e.reason = "OSPF area setting not read: the model has no place for it";
        }
        p.statements.list.push_back(std::move(e));
    }

    /* A statement of a virtual router's OSPF or RIP process, from word k: "enable"; both
     * protocols' "reject-default-route"; OSPF "auto-vlink", "lsa-threshold SECONDS COUNT",
     * "hello-threshold COUNT", "advertise-default-route [always] [metric N] [metric-type 1|2]
     * [preserve-metric]"; RIP "version 1|2", "no-source-validation", "default-metric N", "advertise-def-route [always]
     * [metric N] [preserve-metric]", "summary-ip A/M [metric N]". Kept in typed form for the
     * protocol builder, which reports the others by their keyword. */
    static void igp_statement(RoutingProcess &p, bool ospf, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        std::string what = w[k];
        std::transform(what.begin(), what.end(), what.begin(), [](char c) { return text::ascii_lower(c); });
        if (what == "enable") return; /* the process runs: nothing more to keep */
        ProcStatement e;
        e.key = std::string("protocol ") + (ospf ? "ospf " : "rip ") + what;
        e.line = line;
        const std::size_t args = k + 1;
        const bool read = ospf ? ospf_option(w, args, what, e) : rip_option(w, args, what, e);
        if (!read) {
            e.kind = ProcKind::problem;
            e.reason = ospf ? "unreadable OSPF process value" : "unreadable RIP process value";
        } else if (e.kind == ProcKind::ignored) {
            e.kind = ProcKind::problem;
            e.reason = ospf ? "OSPF process statement not read" : "RIP process statement not read";
        }
        p.statements.list.push_back(std::move(e));
    }

    /* A number of word `at` within lo..hi into `out`. */
    static bool number_at(const std::vector<std::string> &w, std::size_t at, int32_t lo, int32_t hi, int32_t &out) {
        return at < w.size() && text::parse_int32(w[at], lo, hi, out);
    }

    /* "[always] [metric N] [metric-type 1|2] [preserve-metric]" of a default route's
     * advertisement, from word `at`; false on an unreadable value or another word. */
    static bool default_route_options(const std::vector<std::string> &w, std::size_t at, bool ospf, ProcStatement &e) {
        e.kind = ProcKind::default_originate;
        ProcDefaultOriginate &d = e.set<ProcDefaultOriginate>();
        for (std::size_t j = at; j < w.size(); ++j) {
            int32_t v = 0;
            if (iequals(w[j], "always")) d.always = true;
            else if (iequals(w[j], "metric") && number_at(w, j + 1, 1, ospf ? 16777214 : 16, v)) d.metric = v, ++j;
            else if (ospf && iequals(w[j], "metric-type") && number_at(w, j + 1, 1, 2, v)) d.metric_type = v, ++j;
            else if (iequals(w[j], "preserve-metric")) d.preserve_metric = true;
            else return false;
        }
        return true;
    }

    static bool ospf_option(const std::vector<std::string> &w, std::size_t at, const std::string &what, ProcStatement &e) {
        if (what == "reject-default-route" || what == "auto-vlink") {
            e.kind = what == "auto-vlink" ? ProcKind::ospf_auto_virtual_link : ProcKind::reject_default_route;
            return at == w.size();
        }
        if (what == "lsa-threshold") {
            e.kind = ProcKind::ospf_lsa_threshold;
            ProcLsaThreshold &d = e.set<ProcLsaThreshold>();
            return number_at(w, at, 1, INT32_MAX, d.interval) && number_at(w, at + 1, 1, INT32_MAX, d.maximum) &&
                   at + 2 == w.size();
        }
        if (what == "hello-threshold") {
            e.kind = ProcKind::ospf_hello_threshold;
            return number_at(w, at, 1, INT32_MAX, e.set<ProcValue>().value) && at + 1 == w.size();
        }
        if (what == "advertise-default-route") return default_route_options(w, at, true, e);
        return true;
    }

    static bool rip_option(const std::vector<std::string> &w, std::size_t at, const std::string &what, ProcStatement &e) {
        if (what == "reject-default-route") {
            e.kind = ProcKind::reject_default_route;
            return at == w.size();
        }
        if (what == "no-source-validation") { /* neighbours on other subnets are heard */
            e.kind = ProcKind::rip_source_validation;
            e.set<ProcSwitch>().on = false;
            return at == w.size();
        }
        if (what == "version") {
            e.kind = ProcKind::rip_version;
            return number_at(w, at, 1, 2, e.set<ProcValue>().value) && at + 1 == w.size();
        }
        if (what == "default-metric") {
            e.kind = ProcKind::default_metric;
            return number_at(w, at, 1, 15, e.set<ProcValue>().value) && at + 1 == w.size();
        }
        if (what == "advertise-def-route") return default_route_options(w, at, false, e);
        if (what == "summary-ip") {
            Address prefix;
            e.kind = ProcKind::rip_summary;
            if (at >= w.size() || !text::parse_prefix(w[at], prefix)) return false;
            ProcSummary &d = e.set<ProcSummary>();
            d.prefix = w[at];
            if (at + 1 == w.size()) return true;
            int32_t metric = 0;
            if (!iequals(w[at + 1], "metric") || !number_at(w, at + 2, 1, 16, metric)) return false;
            d.metric = metric;
            return at + 3 == w.size();
        }
        return true;
    }

    /* "... protocol bgp neighbor A [OPTION [VALUE]]": a BGP peer and one of its properties,
     * kept in the IOS form the BGP builder reads ("md5-authentication S" as "password S",
     * "reflector-client" as "route-reflector-client" ...). A peer is enabled only by its
     * "enable" statement; one never enabled is kept shut down. */
    void bgp_neighbor_statement(ScreenosVrouter &vr, RoutingProcess &p, const std::vector<std::string> &w, std::size_t k,
                                int32_t line) {
        if (k + 1 >= w.size()) return issue(w, k, "no neighbor address", line);
        if (kw(w, k + 1, "peer-group")) return issue(w, k + 1, "BGP peer groups not read", line);
        uint32_t address = 0;
        if (!parse_ipv4(w[k + 1], address)) return issue(w, k + 1, "unreadable neighbor address", line);
        auto [it, added] = bgp_peers_.try_emplace(vr.name + "\t" + w[k + 1], p.neighbors.size());
        if (added) {
            Neighbor n;
            n.peer = w[k + 1];
            n.is_address = true;
            n.settings.push_back(Setting{"shutdown", "", 0});
            p.neighbors.push_back(std::move(n));
        }
        Neighbor &n = p.neighbors[it->second];
        if (k + 2 >= w.size()) return ledger::stored(); /* the peer */
        std::string opt = w[k + 2];
        std::transform(opt.begin(), opt.end(), opt.begin(), [](char c) { return text::ascii_lower(c); });
        const std::string value = k + 3 < w.size() ? w[k + 3] : std::string();
        std::string rest;
        for (std::size_t j = k + 3; j < w.size(); ++j) rest += (rest.empty() ? "" : " ") + w[j];
        static constexpr struct {
            std::string_view screenos;
            std::string_view ios;
            bool needs_value;
        } kSame[] = {
            {"md5-authentication", "password", true},
            {"hold-time", "hold-time", true},
            {"keepalive", "keepalive", true},
            {"ebgp-multihop", "ebgp-multihop", false},
            {"route-map", "route-map", true},
            {"weight", "weight", true},
            {"send-community", "send-community", false},
            {"reflector-client", "route-reflector-client", false},
            {"nhself-enable", "next-hop-self", false},
            {"local-as", "local-as", true},
            {"advertisement-interval", "advertisement-interval", true},
        };
        /* The NetScreen properties keep the option as the firewall names it; the options the
         * BGP builder reads in their IOS form are kept that way too. */
        const NsOption ns = netscreen_option(n.bgp.netscreen, opt, w, k + 3);
        if (ns == NsOption::no_value) return issue(w, k + 3, "no value", line);
        if (opt == "remote-as") {
            if (value.empty()) return issue(w, k + 3, "no AS number", line);
            store(n.remote_as, value);
            n.remote_as_line = line;
        } else if (opt == "enable") {
            std::erase_if(n.settings, [](const Setting &s) { return s.key == "shutdown"; });
            ledger::stored();
        } else if (opt == "description") {
            store(n.description, rest);
        } else if (opt == "peer-group") {
            if (value.empty()) return issue(w, k + 3, "no peer group named", line);
            store(n.peer_group, value);
        } else if (opt == "outgoing-interface" || opt == "update-source") {
            if (value.empty()) return issue(w, k + 3, "no interface named", line);
            store(n.update_source, value);
        } else {
            for (const auto &row : kSame) {
                if (opt != row.screenos) continue;
                if (row.needs_value && value.empty()) return issue(w, k + 3, "no value", line);
                /* the BGP reader takes it, and marks its line */
                keep_setting(n.settings, Setting{std::string(row.ios), rest, line});
                return;
            }
            if (ns == NsOption::other) issue(w, k + 3, "BGP neighbor setting not read", line);
        }
    }

    /* The neighbour's NetScreen properties an option gives: "weight N", "med N",
     * "md5-authentication S", "route-map R in|out", "peer-group G", "local-ip A",
     * "outgoing-interface IF" and the switches "advertise-default-route", "force-reconnect",
     * "reflector-client", "reject-default-route", "send-community", "remove-private-as". */
    enum class NsOption : uint8_t { other, read, no_value };
    static NsOption netscreen_option(NetscreenPeer &ns, const std::string &opt, const std::vector<std::string> &w,
                                     std::size_t at) {
        const std::string value(at < w.size() ? text::unquote(w[at]) : std::string_view());
        int32_t *number = opt == "weight" ? &ns.weight : opt == "med" ? &ns.med : nullptr;
        std::string *name = opt == "md5-authentication"   ? &ns.md5_authentication
                            : opt == "peer-group"         ? &ns.peer_group
                            : opt == "local-ip"           ? &ns.local_ip
                            : opt == "outgoing-interface" ? &ns.outgoing_interface
                                                          : nullptr;
        int32_t *on = opt == "advertise-default-route" || opt == "advertise-def-route" ? &ns.advertise_default_route
                      : opt == "force-reconnect"                                       ? &ns.force_reconnect
                      : opt == "reflector-client"                                      ? &ns.reflector_client
                      : opt == "reject-default-route"                                  ? &ns.reject_default_route
                      : opt == "send-community"                                        ? &ns.send_community
                      : opt == "remove-private-as"                                     ? &ns.remove_private_as
                                                                                       : nullptr;
        int32_t n = 0;
        if (number != nullptr) {
            if (!text::parse_int32(value, 0, INT32_MAX, n)) return NsOption::no_value;
            *number = n;
        } else if (name != nullptr) {
            if (value.empty()) return NsOption::no_value;
            *name = value;
        } else if (on != nullptr) {
            *on = 1;
        } else if (opt == "route-map") {
            if (value.empty()) return NsOption::no_value;
            (at + 1 < w.size() && iequals(w[at + 1], "out") ? ns.route_map_out : ns.route_map_in) = value;
        } else {
            return NsOption::other;
        }
        store(ns.present, true);
        return NsOption::read;
    }

    /* A neighbor setting handed to the BGP reader, which marks its line where it reads it. */
    static void keep_setting(std::vector<Setting> &settings, Setting s) {
        ledger::kept(s.line);
        settings.push_back(std::move(s));
    }

    /* "[vrouter V] route PREFIX [interface IF] [gateway GW] [preference N] [metric N] [tag T]
     * [permanent] [description D]": the interface and gateway are also the route's own options. */
    void route_statement(ScreenosVrouter &vr, const std::vector<std::string> &w, std::size_t k, int32_t line) {
        StaticRoute r;
        r.line = line;
        std::size_t used = 0;
        if (!address_at(w, k, r.destination, used)) return issue(w, k, "unreadable route destination", line);
        r.destination.value &= r.destination.mask;
        for (std::size_t j = k + used; j < w.size(); ++j) {
            const bool value = j + 1 < w.size();
            int32_t n = 0;
            if (value && iequals(w[j], "interface")) {
                r.interface = w[++j];
            } else if (value && iequals(w[j], "gateway")) {
                if (!parse_ipv4(w[j + 1], r.next_hop)) return issue(w, k, "unreadable gateway", line);
                r.gateway = r.next_hop;
                ++j;
            } else if (value && iequals(w[j], "preference")) {
                if (!text::number(w[j + 1], 1, 255, n)) return issue(w, k, "unreadable preference", line);
                r.distance = n;
                ++j;
            } else if (value && iequals(w[j], "metric")) {
                if (!text::number(w[j + 1], 1, 65535, n)) return issue(w, k, "unreadable metric", line);
                r.metric = n;
                ++j;
            } else if (value && iequals(w[j], "tag")) {
                if (!text::number(w[j + 1], 0, INT32_MAX, n)) return issue(w, k, "unreadable tag", line);
                r.tag = n;
                ++j;
            } else if (value && iequals(w[j], "vrouter")) {
                r.name = w[++j]; /* a route into another virtual router */
            } else if (iequals(w[j], "permanent")) {
                r.permanent = true;
            } else if (value && iequals(w[j], "description")) {
                issue(w, k + 1, "route description not read: the model has no place for it", line);
                ++j;
            } else {
                std::vector<std::string_view> words(w.begin(), w.end());
                text::add_words_not_read(cfg_, Words(words), j, line);
                break;
            }
        }
        if (r.next_hop == 0 && r.interface.empty() && r.name.empty())
            return issue(w, k, "route without gateway or interface", line);
        store_back(vr.routes, std::move(r));
    }

    /* ---- once the file is read: what each policy's entries match ---- */

    /* The members a service name stands for (a custom service's; a group's members', in order;
     * a predefined service's) appended to `out`, with the predefined names met; the reason when
     * it or a member of it names nothing the service book holds. */
    struct Leaves {
        std::vector<ScreenosServiceMember> members;
        std::vector<std::string> predefined;
        std::string reason;
    };
    void service_leaves(const std::string &name, Leaves &out, int depth = 0) const {
        if (!out.reason.empty()) return;
        if (const auto it = service_index_.find(name); it != service_index_.end()) {
            const std::vector<ScreenosServiceMember> &m = cfg_.screenos.services[it->second].members;
            out.members.insert(out.members.end(), m.begin(), m.end());
            return;
        }
        if (const auto it = group_index_.find(name); it != group_index_.end() && depth < 8) {
            for (const std::string &sub : cfg_.pix.service_groups[it->second].sub_groups) service_leaves(sub, out, depth + 1);
            return;
        }
        if (predefined_members(name, out.members)) out.predefined.push_back(name);
        else out.reason = "service \"" + name + "\" is neither defined in the file nor a predefined service the import knows";
    }

    /* Service `name` and the services and groups it holds, whose members the policy being read
     * holds in its entries: kept in `inlined_` until the policy is known to be kept. */
    void services_inlined(const std::string &name, int depth = 0) {
        inlined_.push_back(name);
        if (const auto it = group_index_.find(name); it != group_index_.end() && depth < 8)
            for (const std::string &sub : cfg_.pix.service_groups[it->second].sub_groups) services_inlined(sub, depth + 1);
    }

    /* The words of a service member no entry holds ("icmp type 8 code 0", "ms-rpc ..."); empty
     * when an entry's own columns hold it. */
    static std::string member_unheld(const ScreenosServiceMember &m) {
        if (!m.unread.empty()) return m.unread;
        if (m.icmp_type >= 0 || m.icmp_code >= 0)
            return "icmp type " + std::to_string(m.icmp_type) +
                   (m.icmp_code >= 0 ? " code " + std::to_string(m.icmp_code) : std::string());
        return {};
    }

    /* What a policy's entries match of service `name`: the service (group) by name when a
     * service group row holds each of its members, else each member in the entry's own columns.
     * A member no entry holds (an ICMP type, "ms-rpc ...") is left out, its words appended to
     * `unheld`; the reason when the name is none the service book holds. */
    std::string entry_services(const std::string &name, std::vector<ScreenosEntryService> &out,
                               std::vector<std::string> &unheld) {
        if (name.empty()) {
            out.push_back(ScreenosEntryService{});
            return {};
        }
        Leaves leaves;
        service_leaves(name, leaves);
        if (!leaves.reason.empty()) return "left out: " + leaves.reason;
        bool rows = true;
        for (const ScreenosServiceMember &m : leaves.members) rows = rows && m.group_row();
        if (rows) {
            out.push_back(ScreenosEntryService{name});
            predefined_used_.insert(leaves.predefined.begin(), leaves.predefined.end());
            return {};
        }
        services_inlined(name);
        for (const ScreenosServiceMember &m : leaves.members) {
            if (std::string why = member_unheld(m); !why.empty()) {
                unheld.push_back("service \"" + name + "\": " + why);
                continue;
            }
            ScreenosEntryService e;
            e.protocol = m.protocol;
            if (m.protocol == 6 || m.protocol == 17) {
                if (m.src_low != 0 || m.src_high != 65535) e.src_low = m.src_low, e.src_high = m.src_high;
                if (m.dst_low != 0 || m.dst_high != 65535) e.dst_low = m.dst_low, e.dst_high = m.dst_high;
            }
            out.push_back(e);
        }
        return {};
    }

    /* What a policy's entries match of address `name`: an address book entry or group by name, or
     * the address of "MIP(A)", "VIP(A)" or "VIP(IF)" (the virtual IP on an interface's own
     * address); the reason when it names nothing an entry can match. */
    std::string entry_address(const std::string &name, std::vector<ScreenosEntryAddress> &out) {
        if (name.empty()) {
            out.push_back(ScreenosEntryAddress{});
            return {};
        }
        const bool mip = text::istarts_with(name, "MIP("), vip = text::istarts_with(name, "VIP(");
        if ((mip || vip) && name.back() == ')') {
            const std::string inner = name.substr(4, name.size() - 5);
            uint32_t a = 0;
            if (!parse_ipv4(inner, a) && vip) {
                for (const Interface &i : cfg_.interfaces)
                    if (iequals(i.name, inner) && i.has_address && !i.dhcp_address) a = i.primary.value;
                if (a == 0) return std::string(kConditionLeftOut) + " (" + name + ": the file gives the interface no address)";
            }
            if (a == 0) return "left out: unreadable address " + name;
            out.push_back(ScreenosEntryAddress{{}, a, 0xffffffffu});
            return {};
        }
        if (const std::string reason = address_defined(name); !reason.empty()) return reason;
        out.push_back(ScreenosEntryAddress{name});
        return {};
    }

    /* The reason when an address book name, or a member of a group of that name, is no entry of
     * the address book (a host-name entry has no address the model holds). */
    std::string address_defined(const std::string &name, int depth = 0) const {
        if (host_names_.count(name) != 0) return std::string(kConditionLeftOut) + " (address \"" + name + "\": a host name)";
        const auto it = address_index_.find(name);
        if (it == address_index_.end() || depth > 8)
            return "left out: address \"" + name + "\" is not defined in the address book";
        for (const std::size_t k : it->second)
            for (const std::string &sub : cfg_.pix.network_groups[k].sub_groups)
                if (std::string reason = address_defined(sub, depth + 1); !reason.empty()) return reason;
        return {};
    }

    /* The entries of policy `p` (its services', sources' and destinations'), or the policy left out
     * and reported where one of them names nothing an entry can match or they make too many
     * entries; `pools` the DIP pools' ids. A service member no entry holds is left out of a kept
     * policy, reported: what it matched meets the policies after it. */
    void policy_entries(ScreenosPolicy &p, const std::unordered_set<std::string> &pools) {
        constexpr std::size_t kMaxEntries = 256;
        std::string reason;
        inlined_.clear();
        std::vector<std::string> unheld; /* the services' members no entry holds */
        for (const std::string &s : p.services)
            if (reason.empty()) reason = entry_services(s, p.entry_services, unheld);
        if (reason.empty() && p.entry_services.empty() && !unheld.empty())
            reason = std::string(kConditionLeftOut) + " (" + unheld.front() + ")";
        for (const std::string &a : p.sources)
            if (reason.empty()) reason = entry_address(a, p.entry_sources);
        for (const std::string &a : p.destinations)
            if (reason.empty()) reason = entry_address(a, p.entry_destinations);
        if (reason.empty() && p.entry_services.size() * p.entry_sources.size() * p.entry_destinations.size() > kMaxEntries)
            reason = "left out: the policy's services, sources and destinations make more than 256 entries";
        if (!reason.empty()) {
            policy_left_out(p, reason, p.line);
            p.entry_services.clear(), p.entry_sources.clear(), p.entry_destinations.clear();
            return;
        }
        const bool deny = p.action == ScreenosPolicy::Action::deny || p.action == ScreenosPolicy::Action::reject;
        for (const std::string &u : unheld)
            text::add_issue(cfg_, "policy id " + p.id,
                            "not read: " + u + " " + (deny ? kMemberDeniedNowMeets : kMemberNarrowerPermit), p.line);
        inline_services_.insert(inlined_.begin(), inlined_.end());
        /* the source NAT's DIP pool: translation only, so the policy stays */
        if (!p.nat_pool_id.empty() && pools.count(p.nat_pool_id) == 0)
            text::add_issue(cfg_, "policy id " + p.id,
                            "not read: the DIP pool " + p.nat_pool_id + " its source NAT names is not defined", p.line);
    }

    /* The entries of every policy (a policy whose address or service names nothing an entry can
     * match is left out and reported); then the service book as service groups: each custom
     * service a service group row holds whole, each group of such members, and each predefined
     * service a kept group names. A service (group) the rows cannot hold is taken out of the
     * service groups (the policies naming it hold its members in their entries) and reported
     * when no kept policy names it. */
    void settle() {
        for (std::size_t k = 0; k < cfg_.pix.network_groups.size(); ++k)
            address_index_[cfg_.pix.network_groups[k].name].push_back(k);
        for (std::size_t k = 0; k < cfg_.pix.service_groups.size(); ++k)
            if (service_group_lines_.count(cfg_.pix.service_groups[k].name) != 0)
                group_index_.emplace(cfg_.pix.service_groups[k].name, k);
        std::unordered_set<std::string> pools; /* the DIP pools' ids */
        for (const NatPool &pool : cfg_.nat_ipsec.nat.pools)
            if (pool.name.starts_with("dip ")) pools.insert(pool.name.substr(4));
        for (ScreenosPolicy &p : cfg_.screenos.policies)
            if (!p.disabled && !p.left_out) policy_entries(p, pools);
        std::vector<PixServiceGroup> &groups = cfg_.pix.service_groups;
        std::vector<bool> held(groups.size(), true);
        for (std::size_t k = 0; k < groups.size(); ++k) {
            PixServiceGroup &g = groups[k];
            Leaves leaves;
            service_leaves(g.name, leaves);
            bool rows = leaves.reason.empty();
            for (const ScreenosServiceMember &m : leaves.members) rows = rows && m.group_row();
            if (rows) {
                predefined_used_.insert(leaves.predefined.begin(), leaves.predefined.end());
                if (const auto it = service_index_.find(g.name); it != service_index_.end())
                    group_ports(g, cfg_.screenos.services[it->second].members);
                continue;
            }
            held[k] = false;
            if (inline_services_.count(g.name) != 0) continue;
            const auto custom = service_index_.find(g.name);
            const auto group = service_group_lines_.find(g.name);
            const int32_t line = custom != service_index_.end()        ? cfg_.screenos.services[custom->second].line
                                 : group != service_group_lines_.end() ? group->second
                                                                       : 0;
            text::add_issue(cfg_, "service " + g.name,
                            "not read: " +
                                (leaves.reason.empty()
                                     ? std::string("a service group has no place for a protocol other than TCP and UDP, a "
                                                   "source port or an ICMP type")
                                     : leaves.reason) +
                                ", and no policy holds it",
                            line);
        }
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (!held[g]) cfg_.screenos.inlined_groups.push_back({groups[g].name, std::move(groups[g].sub_groups)});
        std::size_t k = 0;
        std::erase_if(groups, [&held, &k](const PixServiceGroup &) { return !held[k++]; });
        for (const std::string &name : predefined_used_) {
            if (service_index_.count(name) != 0 || group_index_.count(name) != 0) continue;
            PixServiceGroup g{name, {}, {}, {}, 2};
            std::vector<ScreenosServiceMember> members;
            predefined_members(name, members);
            group_ports(g, members);
            groups.push_back(std::move(g));
            /* a file that names predefined services alone still has the groups its policies name */
            cfg_.pix.present = true;
        }
    }

    /* The members of the predefined service `name` (any case) appended to `out`; false when
     * there is none of that name. */
    static bool predefined_members(const std::string &name, std::vector<ScreenosServiceMember> &out) {
        bool known = false;
        for (const PredefinedService &p : kPredefinedServices)
            if (iequals(p.name, name)) known = true, out.push_back(predefined_member(p));
        return known;
    }

    /* A service's members as the ports of its service group; the group's type is the members'
     * protocol (TCP 0, UDP 1), or 2 for both. */
    static void group_ports(PixServiceGroup &g, const std::vector<ScreenosServiceMember> &members) {
        for (std::size_t k = 0; k < members.size(); ++k) {
            const ScreenosServiceMember &m = members[k];
            const int32_t type = m.protocol == 6 ? 0 : 1;
            g.type = k == 0 || g.type == type ? type : 2;
            std::string port = std::to_string(m.dst_low);
            if (m.dst_high != m.dst_low) port += "-" + std::to_string(m.dst_high);
            g.ports.push_back(PixPort{std::move(port), type});
        }
    }

    DeviceConfig cfg_;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t rm_vr_ = kNone, rm_clause_ = 0; /* open route-map clause context: its virtual router's and its place */
    /* A route access-list statement of the virtual router `vr`, with its sequence number (-1: the
     * list alone), until the file is read. */
    struct RouteAcl {
        std::size_t vr;
        int64_t sequence;
        AclListStatement st;
    };
    std::vector<RouteAcl> route_acls_;
    std::string vrouter_;  /* open virtual-router context */
    std::string protocol_; /* open protocol context inside it */
    /* BGP peers made so far: "VROUTER<tab>ADDRESS" to the peer's index in its process. */
    std::unordered_map<std::string, std::size_t> bgp_peers_;
    int32_t policy_ = -1;                                                     /* open policy context (index) */
    std::unordered_map<std::string, std::size_t> service_index_;              /* custom services by name */
    std::unordered_map<std::string, int32_t> service_group_lines_;            /* "set group service" groups: first line */
    std::unordered_map<std::string, std::vector<std::size_t>> address_index_; /* network groups by name (one per zone) */
    std::unordered_set<std::string> host_names_;                              /* address book entries of a host name */
    std::unordered_map<std::string, std::size_t> group_index_;                /* those groups' places, once the file is read */
    std::set<std::string> predefined_used_;           /* predefined services kept entries or groups name (in name order) */
    std::unordered_set<std::string> inline_services_; /* services kept policies hold member by member */
    std::vector<std::string> inlined_;                /* those of the policy being read */
};

} // namespace

bool screenos_detect(std::string_view source) noexcept {
    try {
        text::LineReader reader(text::strip_bom(source));
        text::Line line;
        int lines = 0, sets = 0, strong = 0;
        while (lines < 4000 && reader.next(line)) {
            if (line.body.empty() || line.body[0] == '#') continue;
            ++lines;
            const std::vector<std::string> w = words_of(line.body);
            if (w.empty()) continue;
            if (iequals(w[0], "set") || iequals(w[0], "unset") || iequals(w[0], "exit")) ++sets;
            if (w.size() >= 5 && kw(w, 0, "set") && kw(w, 1, "interface") && (kw(w, 3, "zone") || kw(w, 5, "zone"))) ++strong;
            if (w.size() >= 6 && kw(w, 0, "set") && kw(w, 1, "policy") &&
                std::find_if(w.begin(), w.end(), [](const std::string &s) { return iequals(s, "from"); }) != w.end())
                ++strong;
            if (w.size() >= 4 && kw(w, 0, "set") && kw(w, 1, "vrouter")) ++strong;
        }
        return lines > 0 && strong > 0 && sets * 10 >= lines * 7;
    } catch (...) {
        return false;
    }
}

DeviceConfig parse_screenos(std::string_view source) noexcept {
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr) return parse_as(source, Syntax::screenos);
    try {
        if (!screenos_detect(source)) return DeviceConfig{};
        DeviceConfig cfg = ScreenosParser().run(text::strip_bom(source));
        switch_ports_read(cfg);
        return cfg;
    } catch (...) {
        return DeviceConfig{};
    }
}

} // namespace rtrcfg
