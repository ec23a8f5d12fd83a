/* Reads the PIX/ASA statements the IOS-style parser kept whole: the names table, network and
 * service objects, object groups (network, service, protocol, ICMP type) with their members and
 * nesting, firewall access lists (extended, standard, remarks; object and group references, port
 * names, "log"), access groups, PIX "nat"/"global"/"static" and ASA object and twice NAT, routes
 * by interface name, fixups and inspections, failover, transparent mode and security contexts;
 * PIX-era content filters, outbound lists and their interfaces, established-connection rules,
 * system options, idle durations, fragment settings, anti-spoof checks and Ethertype lists. */
#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::kw;
using text::Words;

using text::Named;

/* Protocol names of firewall access lists; "ip" takes the record family's IP code, the others
 * their IP protocol numbers, which the firewall's entries keep as they are ("pptp" is GRE). */
constexpr Named kPixProtocols[] = {{"ip", 135},   {"icmp", 1},   {"igmp", 2},   {"tcp", 6},    {"udp", 17},  {"gre", 47},
                                   {"esp", 50},   {"ah", 51},    {"ahp", 51},   {"eigrp", 88}, {"ospf", 89}, {"pim", 103},
                                   {"icmp6", 58}, {"sctp", 132}, {"ipinip", 4}, {"igrp", 9},   {"nos", 94},  {"pcp", 108},
                                   {"snp", 109},  {"ipsec", 50}, {"pptp", 47}};

/* Port names a firewall writes in place of numbers. */
constexpr Named kPixPorts[] = {{"aol", 5190},
                               {"bgp", 179},
                               {"biff", 512},
                               {"bootpc", 68},
                               {"bootps", 67},
                               {"chargen", 19},
                               {"cifs", 3020},
                               {"citrix-ica", 1494},
                               {"cmd", 514},
                               {"ctiqbe", 2748},
                               {"daytime", 13},
                               {"diameter", 3868},
                               {"discard", 9},
                               {"dnsix", 195},
                               {"domain", 53},
                               {"echo", 7},
                               {"exec", 512},
                               {"finger", 79},
                               {"ftp", 21},
                               {"ftp-data", 20},
                               {"gopher", 70},
                               {"h323", 1720},
                               {"hostname", 101},
                               {"http", 80},
                               {"https", 443},
                               {"ident", 113},
                               {"imap4", 143},
                               {"irc", 194},
                               {"isakmp", 500},
                               {"kerberos", 750},
                               {"klogin", 543},
                               {"kshell", 544},
                               {"ldap", 389},
                               {"ldaps", 636},
                               {"login", 513},
                               {"lotusnotes", 1352},
                               {"lpd", 515},
                               {"mobile-ip", 434},
                               {"nameserver", 42},
                               {"netbios-dgm", 138},
                               {"netbios-ns", 137},
                               {"netbios-ssn", 139},
                               {"nfs", 2049},
                               {"nntp", 119},
                               {"ntp", 123},
                               {"pcanywhere-data", 5631},
                               {"pcanywhere-status", 5632},
                               {"pim-auto-rp", 496},
                               {"pop2", 109},
                               {"pop3", 110},
                               {"pptp", 1723},
                               {"radius", 1645},
                               {"radius-acct", 1646},
                               {"rip", 520},
                               {"rsh", 514},
                               {"rtsp", 554},
                               {"secureid-udp", 5510},
                               {"sip", 5060},
                               {"smtp", 25},
                               {"snmp", 161},
                               {"snmptrap", 162},
                               {"sqlnet", 1521},
                               {"ssh", 22},
                               {"sunrpc", 111},
                               {"syslog", 514},
                               {"tacacs", 49},
                               {"talk", 517},
                               {"telnet", 23},
                               {"tftp", 69},
                               {"time", 37},
                               {"uucp", 540},
                               {"vxlan", 4789},
                               {"who", 513},
                               {"whois", 43},
                               {"www", 80},
                               {"xdmcp", 177}};

bool named_value(std::span<const Named> table, std::string_view word, int32_t &out) {
    return text::find_named(table, word, out) || text::number(word, 0, 65535, out);
}

/* An entry's side names no group, object, interface or service group: an address and mask. */
bool plain(const PixAclSide &s) { return s.group.empty() && s.interface.empty() && s.service_group.empty(); }

/* Two sides no address of which both hold (two plain sides of disjoint prefixes). */
bool disjoint(const PixAclSide &a, const PixAclSide &b) {
    const uint32_t m = a.address.mask & b.address.mask;
    return plain(a) && plain(b) && (a.address.value & m) != (b.address.value & m);
}

/* Side `outer` holds every address `inner` does (any, or a plain prefix holding inner's). */
bool covers(const PixAclSide &outer, const PixAclSide &inner) {
    if (!plain(outer)) return false;
    const uint32_t m = outer.address.mask;
    if (m == 0) return true;
    return plain(inner) && (inner.address.mask & m) == m && (inner.address.value & m) == (outer.address.value & m);
}

/* Whether the entries after entry k of its list deny every packet of IP protocol `protocol` that
 * entry k's addresses take, before any of them might permit one (the end of a list denies); so a
 * deny may leave out a member of that protocol and its list still give the device's verdict. An
 * entry whose protocol or ports are a group's, or the list's 1024th entry after k, answers no. */
bool later_entries_deny(const std::vector<PixAce> &aces, std::size_t k, int32_t protocol) {
    const PixAce &e = aces[k];
    std::size_t seen = 0;
    for (std::size_t j = k + 1; j < aces.size(); ++j) {
        const PixAce &a = aces[j];
        if (a.list != e.list || a.action == 0) continue;
        if (++seen > 1024) return false;
        const bool grouped = !a.protocol_group.empty() || (a.protocol == -1 && !a.destination.service_group.empty());
        const bool any_protocol = a.protocol == 135 || (a.protocol == -1 && !grouped);
        if (!grouped && !any_protocol && a.protocol != protocol) continue;
        if (disjoint(a.source, e.source) || disjoint(a.destination, e.destination)) continue;
        return a.action == 1 && !grouped && a.source.ports.empty() && a.destination.ports.empty() && covers(a.source, e.source) &&
               covers(a.destination, e.destination);
    }
    return true;
}

class PixReader {
public:
    explicit PixReader(DeviceConfig &cfg) : cfg_(cfg), pix_(cfg.pix) {}

    void run() {
        pix_.present = true;
        mpf_take();
        /* Names first, so that a statement may use a name the file defines further down. */
        for (const KeptLine &l : cfg_.pix_lines) {
            if (l.indent != 0) continue;
            std::vector<std::string_view> w;
            words_of(l.text, w);
            if (w.empty() || !iequals(w[0], "name")) continue;
            const ledger::Statement reading(l.line);
            if (const char *err = name_line(w)) issue(l, w, err);
        }
        for (const KeptLine &l : cfg_.pix_lines) {
            const ledger::Statement reading(l.line);
            if (header_ < 0 || l.indent <= header_indent_) {
                header_indent_ = l.indent;
                header_ = -1;
                top(l);
            } else {
                child(l);
            }
        }
        mpf_read();
        nat_pix_pairs();
    }

    /* An access group naming a list the file does not define: the firewall refuses it (the list
     * does not exist), so the interface keeps no list of its own in that direction; reported. An
     * ethertype list is a list too. */
    void undefined_access_groups() {
        std::unordered_set<std::string_view> lists;
        for (const PixAce &a : pix_.aces) lists.insert(a.list);
        for (const PixEthertype &e : pix_.ethertypes) lists.insert(e.list);
        const auto undefined = [&](const std::string &list, std::string_view where, int32_t line) {
            if (lists.contains(list)) return false;
            text::add_issue(cfg_, "access-group " + list,
                            "access list " + list +
                                " not read: the file does not define it (the firewall refuses an access group of a list it "
                                "does not hold), so " +
                                std::string(where),
                            line);
            return true;
        };
        std::erase_if(pix_.access_groups, [&](const PixAccessGroup &ag) {
            return undefined(ag.list, "interface " + ag.interface + " keeps no " + (ag.out ? "outbound" : "inbound") + " list",
                             ag.line);
        });
        std::erase_if(global_groups_, [&](const GlobalGroup &g) { return undefined(g.list, "no interface takes it", g.line); });
    }

    /* "access-group LIST global": the list every interface applies to what it receives; bound to
     * each named interface that has no inbound list of its own (the model keeps one list per
     * direction; an interface with its own list is reported). */
    void global_access_groups() {
        for (const GlobalGroup &g : global_groups_) {
            pix_.global_groups.push_back(PixAccessGroup{g.list, {}, false, true, g.line});
            std::string own;
            for (const PixInterfaceSetting &s : pix_.interface_settings) {
                if (!s.nameif || s.name.empty()) continue;
                bool has_own = false;
                for (const PixAccessGroup &ag : pix_.access_groups)
                    has_own = has_own || (!ag.out && !ag.global && ag.interface == s.name);
                if (has_own) {
                    own.append(own.empty() ? "" : ", ").append(s.name);
                    continue;
                }
                PixAccessGroup ag{g.list, s.name, false, true, g.line};
                pix_.access_groups.push_back(std::move(ag));
                ledger::read(g.line);
            }
            if (!own.empty())
                text::add_issue(cfg_, "access-group " + g.list + " global",
                                "not read for " + own +
                                    ", which receive through a list of their own: the model keeps one list per direction",
                                g.line);
            else if (ledger::unaccounted(g.line))
                text::add_issue(cfg_, "access-group " + g.list + " global", "no named interface to bind it to", g.line);
        }
    }

private:
    struct InspectClass {
        std::string acl;
        int32_t start_port = -1, end_port = -1;
        int32_t tcp = -1;                                   /* the transport of its ports: 1 TCP, 0 UDP, -1 not given */
        std::vector<std::pair<int32_t, std::string>> lines; /* the header and its match lines read, each with its name */
    };
    struct Inspection {
        std::string policy, cls;
        int32_t line = 0, class_line = 0;
        std::vector<std::string> words;
    };
    struct Applied {
        std::string policy, interface; /* interface: empty when global */
        int32_t line = 0;
    };
    struct GlobalGroup {
        std::string list;
        int32_t line = 0;
    };

    enum Block {
        none,
        object_network,
        object_service,
        group_network,
        group_service,
        group_protocol,
        group_icmp,
        context,
        resource_class,
        tunnel_group_ipsec, /* "tunnel-group PEER ipsec-attributes" of a site-to-site peer */
        unread              /* a block the model has no place for: each line is reported */
    };

    void issue(const KeptLine &l, Words w, std::string_view reason) {
        std::string statement;
        for (std::size_t i = 0; i < w.size() && i < 2; ++i) statement += (i ? " " : "") + std::string(w[i]);
        text::add_issue(cfg_, statement, reason, l.line);
    }

    /* An address word: dotted, or a name of the names table. */
    bool address(std::string_view word, uint32_t &out) const {
        if (parse_ipv4(word, out)) return true;
        for (const auto &[value, name] : pix_.names)
            if (name == word) {
                out = value;
                return true;
            }
        return false;
    }

    PixNetworkGroup *network_group(std::string_view name) {
        auto it = net_by_name_.find(std::string(name));
        return it == net_by_name_.end() ? nullptr : &pix_.network_groups[it->second];
    }
    bool is_service_group(std::string_view name) const { return svc_by_name_.count(std::string(name)) != 0; }
    bool is_icmp_group(std::string_view name) const {
        for (const PixListGroup &g : pix_.icmp_groups)
            if (g.name == name) return true;
        return false;
    }
    bool is_protocol_group(std::string_view name) const {
        for (const PixListGroup &g : pix_.protocol_groups)
            if (g.name == name) return true;
        return false;
    }

    /* ---- block headers and one-line statements ---- */

    void top(const KeptLine &l) {
        std::vector<std::string_view> w;
        words_of(l.text, w);
        if (w.empty()) return;
        const std::string_view k = w[0];
        const char *err = nullptr;
        block_ = none;
        if (iequals(k, "name")) {
            if (l.indent != 0) err = name_line(w);
        } else if (iequals(k, "names")) store(pix_.names_enabled, true);
        else if (iequals(k, "object")) err = object_header(w);
        else if (iequals(k, "object-group")) err = group_header(w);
        else if (iequals(k, "access-list")) err = access_list(w, l.line);
        else if (iequals(k, "access-group")) err = access_group(w, l.line);
        else if (iequals(k, "nat")) err = nat_line(w, l.text);
        else if (iequals(k, "global")) err = global_line(w, l.text);
        else if (iequals(k, "static")) err = static_line(w, l.text);
        else if (iequals(k, "route")) err = route_line(w);
        else if (iequals(k, "fixup")) err = fixup_line(w);
        else if (iequals(k, "no") && kw(w, 1, "fixup")) err = no_fixup_line(w);
        else if (iequals(k, "alias")) err = alias_line(w, l.text);
        else if (iequals(k, "failover") || (iequals(k, "no") && kw(w, 1, "failover"))) {
            /* the records have no place for a failover pair: its unit, links and addresses */
            pix_.failover = pix_.failover || iequals(k, "failover");
            err = "failover not read";
        } else if (iequals(k, "firewall")) err = firewall_line(w);
        else if (iequals(k, "context")) err = context_header(w);
        else if (iequals(k, "class")) err = class_header(w);
        else if (iequals(k, "sysopt")) err = sysopt_line(w);
        else if (iequals(k, "floodguard")) store(pix_.options.floodguard, w.size() > 1 && iequals(w[1], "disable") ? 0 : 1);
        else if (iequals(k, "timeout")) err = timeout_line(w);
        else if (iequals(k, "filter")) err = filter_line(w);
        else if (iequals(k, "outbound")) err = outbound_line(w);
        else if (iequals(k, "apply")) err = apply_line(w);
        else if (iequals(k, "established")) err = established_line(w);
        else if (iequals(k, "fragment")) err = fragment_line(w);
        else if (iequals(k, "ip") && kw(w, 1, "address")) err = pix6_address_line(w, l.line);
        else if (iequals(k, "ip") && kw(w, 1, "verify")) err = verify_line(w);
        else if (iequals(k, "nameif")) err = pix6_nameif_line(w);
        else if (iequals(k, "mtu")) err = mtu_line(w);
        else if (iequals(k, "tunnel-group")) err = tunnel_group_line(w, l.line);
        else if (iequals(k, "service-policy")) err = service_policy_line(w, l.line);
        else {
            /* a firewall statement the model has no place for ("pager", "icmp", "webvpn",
             * "group-policy" ...): reported, with the lines of its block */
            err = text::kNotModelled;
            block_ = unread;
            header_ = 1;
        }
        if (err) issue(l, w, err);
        if (err != nullptr && err == left_out_text_.c_str() && iequals(k, "access-list") && entry_action_ != 0)
            entry_left_out(std::string(w.size() > 1 ? w[1] : std::string_view()), entry_action_ == 1, l.line);
    }

    /* An access-list entry left out (its report posted): a deny's second report says where what
     * it denied goes now; the list is remembered in case none of its entries is kept. */
    void entry_left_out(const std::string &list, bool deny, int32_t line) {
        if (deny) text::add_issue(cfg_, "access-list " + list, kDenyLeftOut, line);
        left_out_lists_.try_emplace(list, line);
    }

public:
    /* "interface NAME" as an entry's address: the address of the interface of that nameif, as a
     * host. Where the file gives the interface no address (DHCP, or none), a source keeps the
     * interface's name (the rows have a place for it) and an entry with it as destination is left
     * out and reported: the rows have no place for it there. Then the lists every entry of which
     * is left out are reported as filtering nothing. */
    void entries_settle() {
        std::unordered_map<std::string, const Interface *> by_nameif;
        for (const Interface &intf : cfg_.interfaces)
            for (const Setting &s : intf.settings)
                if (iequals(s.key, "nameif")) by_nameif.emplace(std::string(text::trim(s.args)), &intf);
        const auto host_of = [&by_nameif](PixAclSide &side) {
            if (side.interface.empty()) return true;
            const auto it = by_nameif.find(side.interface);
            const Interface *intf = it == by_nameif.end() ? nullptr : it->second;
            if (intf == nullptr || !intf->has_address || intf->dhcp_address || intf->primary.value == 0) return false;
            side.address = PixAddress{intf->primary.value, 0xffffffffu};
            side.interface.clear();
            return true;
        };
        std::vector<PixAce> aces = std::move(pix_.aces);
        pix_.aces.clear();
        pix_.aces.reserve(aces.size());
        for (std::size_t k = 0; k < aces.size(); ++k) {
            PixAce &ace = aces[k];
            bool deny = ace.action == 1; /* a deny left out says where what it denied goes */
            std::string why;
            if (ace.action != 0) { /* not a remark */
                host_of(ace.source);
                why = entry_unheld(ace);
                if (why.empty() && !host_of(ace.destination))
                    why = std::string(kConditionLeftOut) + " (interface " + ace.destination.interface +
                          ": the file gives the interface no address)";
                if (why.empty()) why = host_names_left_out(ace);
                if (const std::string *g = why.empty() ? ipv6_side(ace) : nullptr) {
                    why = std::string(kNoIpv4LeftOut) + " (every address of " + *g + " is an IPv6 one)";
                    deny = false;
                }
                if (why.empty() && ace.protocol == -1 && !ace.destination.service_group.empty() &&
                    !group_rows(ace.destination.service_group)) {
                    why = services_settle(aces, k);
                    if (why.empty()) { /* the entries of its members are in */
                        host_names_report(ace);
                        continue;
                    }
                }
            }
            if (why.empty()) {
                if (ace.action != 0) host_names_report(ace);
                pix_.aces.push_back(std::move(ace));
                continue;
            }
            text::add_issue(cfg_, "access-list " + ace.list, why, ace.line);
            entry_left_out(ace.list, deny, ace.line);
        }
        for (const PixAce &ace : pix_.aces)
            if (ace.action != 0) left_out_lists_.erase(ace.list);
        for (const auto &[list, line] : left_out_lists_) text::add_issue(cfg_, "access-list " + list, kListFiltersNothing, line);
    }

private:
    /* An entry naming a service object or group whose members no service group row holds (a
     * source port, another protocol): an entry per member, in the member's own columns, appended
     * to the lists' entries. A member no entry holds (an ICMP type) is left out, reported: the
     * other members keep the device's verdict, and what that member matched meets the entries
     * after it (of a permit, narrower; of a deny, passed on unless the later entries deny it too).
     * An entry of no member an entry holds is left out: the reason, empty when its entries are in. */
    std::string services_settle(const std::vector<PixAce> &aces, std::size_t k) {
        constexpr std::size_t kMaxEntries = 256;
        const PixAce &ace = aces[k];
        const std::string &group = ace.destination.service_group;
        std::vector<std::pair<const PixService *, const std::string *>> members, unheld;
        services_of(group, members);
        std::vector<PixAce> made;
        for (const auto &[svc, in] : members) {
            if (!svc->unheld.empty()) {
                unheld.emplace_back(svc, in);
                continue;
            }
            if (!svc->source.empty() && !ace.source.ports.empty())
                return std::string(kConditionLeftOut) + " (source ports beside the source ports of service " + *in + ")";
            PixAce e = ace;
            e.protocol = svc->protocol;
            e.destination.service_group.clear();
            if (!svc->source.empty()) e.source.ports = svc->source;
            e.destination.ports = svc->destination;
            made.push_back(std::move(e));
            if (made.size() > kMaxEntries) return "left out: the services of " + group + " make more than 256 entries";
        }
        if (made.empty() && !unheld.empty())
            return std::string(kConditionLeftOut) + " (" + unheld.front().first->unheld + " in " + *unheld.front().second + ")";
        for (const auto &[svc, in] : unheld)
            text::add_issue(cfg_, "access-list " + ace.list,
                            "not read: " + svc->unheld + " in " + *in + " " +
                                (ace.action != 1                              ? kMemberNarrowerPermit
                                 : later_entries_deny(aces, k, svc->protocol) ? kMemberDeniedLater
                                                                              : kMemberDeniedNowMeets),
                            ace.line);
        for (PixAce &e : made) pix_.aces.push_back(std::move(e));
        return {};
    }

    /* The services of service object or group `name`, its sub-groups' after its own, each with the
     * name of the group that holds it, appended to `out` (entry_unheld() found each defined). */
    void services_of(const std::string &name, std::vector<std::pair<const PixService *, const std::string *>> &out,
                     int depth = 0) const {
        const auto it = svc_by_name_.find(name);
        if (it == svc_by_name_.end() || depth > 8) return;
        const PixServiceGroup &g = pix_.service_groups[it->second];
        for (const PixService &s : g.services) out.emplace_back(&s, &g.name);
        for (const std::string &sub : g.sub_groups) services_of(sub, out, depth + 1);
    }

    /* The host-name members of network object or group `name`, through its sub-groups: each
     * one's words with the name of the object that holds it, appended to `out`. */
    void host_name_members(const std::string &name, std::vector<std::pair<const std::string *, const std::string *>> &out,
                           int depth = 0) const {
        const auto it = net_by_name_.find(name);
        if (it == net_by_name_.end() || depth > 8) return;
        const PixNetworkGroup &g = pix_.network_groups[it->second];
        if (!g.host_name.empty()) out.emplace_back(&g.host_name, &g.name);
        for (const std::string &sub : g.sub_groups) host_name_members(sub, out, depth + 1);
    }

    /* An entry naming network groups with host-name members: the reason it is left out when a
     * side holds no address besides them (written without them it would match any address);
     * else each such member is reported at the entry's line, the entry keeping the other
     * addresses (what the member's addresses matched meets the entries after it). */
    std::string host_names_left_out(const PixAce &ace) const {
        std::vector<std::pair<const std::string *, const std::string *>> members;
        for (const PixAclSide *side : {&ace.source, &ace.destination}) {
            if (side->group.empty()) continue;
            host_name_members(side->group, members);
            if (!members.empty() && network_addresses(side->group) != Addresses::ipv4)
                return std::string(kConditionLeftOut) + " (" + *members.front().first + " in " + *members.front().second + ")";
            members.clear();
        }
        return {};
    }
    /* The reports of a kept entry's host-name members. */
    void host_names_report(const PixAce &ace) {
        std::vector<std::pair<const std::string *, const std::string *>> members;
        for (const PixAclSide *side : {&ace.source, &ace.destination})
            if (!side->group.empty()) host_name_members(side->group, members);
        for (const auto &[words, in] : members)
            text::add_issue(cfg_, "access-list " + ace.list,
                            "not read: " + *words + " in " + *in + " " +
                                (ace.action == 1 ? kMemberDeniedNowMeets : kMemberNarrowerPermit),
                            ace.line);
    }

    /* Whether a service group row holds every member of service object or group `name`. */
    bool group_rows(const std::string &name, int depth = 0) const {
        const auto it = svc_by_name_.find(name);
        if (it == svc_by_name_.end() || depth > 8) return true;
        const PixServiceGroup &g = pix_.service_groups[it->second];
        return g.rows && std::all_of(g.sub_groups.begin(), g.sub_groups.end(),
                                     [&](const std::string &sub) { return group_rows(sub, depth + 1); });
    }

    /* The network object or group an entry names on either side that holds no IPv4 address and
     * an IPv6 one (the entry matches no IPv4 packet); nullptr when there is none. */
    const std::string *ipv6_side(const PixAce &ace) const {
        for (const PixAclSide *side : {&ace.source, &ace.destination})
            if (!side->group.empty() && network_addresses(side->group) == Addresses::ipv6_only) return &side->group;
        return nullptr;
    }
    enum class Addresses { ipv4, none, ipv6_only };
    Addresses network_addresses(const std::string &name, int depth = 0) const {
        const auto it = net_by_name_.find(name);
        if (it == net_by_name_.end() || depth > 8) return Addresses::ipv4; /* entry_unheld() says why */
        const PixNetworkGroup &g = pix_.network_groups[it->second];
        if (!g.addresses.empty()) return Addresses::ipv4;
        Addresses held = g.ipv6 ? Addresses::ipv6_only : Addresses::none;
        for (const std::string &sub : g.sub_groups) {
            const Addresses a = network_addresses(sub, depth + 1);
            if (a == Addresses::ipv4) return a;
            if (a == Addresses::ipv6_only) held = a;
        }
        return held;
    }

    /* "firewall transparent|routed" (a context's mode). */
    const char *firewall_line(Words w) {
        if (kw(w, 1, "transparent")) store(pix_.transparent, true);
        else if (kw(w, 1, "routed")) store(pix_.transparent, false);
        else return text::kNotModelled;
        return nullptr;
    }

    const char *name_line(Words w) {
        uint32_t a = 0;
        if (w.size() < 3) return "missing name";
        if (w[1].find(':') != std::string_view::npos) return "IPv6 name not read";
        if (!parse_ipv4(w[1], a)) return "bad address";
        store_back(pix_.names, std::pair<uint32_t, std::string>(a, std::string(w[2])));
        /* "name A NAME description TEXT": the model keeps the name alone */
        return w.size() > 3 ? "description of a name has no place in the model" : nullptr;
    }

    /* A block the model has no place for: its header's report names `reason`, its lines are
     * reported one by one. */
    const char *unread_block(const char *reason) {
        block_ = unread;
        header_ = 1;
        return reason;
    }

    const char *object_header(Words w) {
        if (w.size() < 3) return "missing name";
        if (iequals(w[1], "network")) {
            block_ = object_network;
            current_ = add_network_group(w[2]);
        } else if (iequals(w[1], "service")) {
            block_ = object_service;
            current_ = add_service_group(w[2], 2);
        } else {
            return unread_block(text::kNotModelled); /* "object network-service", "object user" ... */
        }
        header_ = 1;
        ledger::stored();
        return nullptr;
    }

    const char *group_header(Words w) {
        if (w.size() > 3 && iequals(w[1], "group")) w = w.subspan(1); /* "object-group group network NAME": from "group" on */
        if (w.size() < 3) return "missing name";
        const std::string_view kind = w[1];
        header_ = 1;
        if (iequals(kind, "network")) {
            block_ = group_network;
            current_ = add_network_group(w[2]);
        } else if (iequals(kind, "service")) {
            block_ = group_service;
            int32_t type = 2;
            if (w.size() > 3) type = iequals(w[3], "tcp") ? 0 : iequals(w[3], "udp") ? 1 : 2;
            current_ = add_service_group(w[2], type);
        } else if (iequals(kind, "protocol")) {
            block_ = group_protocol;
            pix_.protocol_groups.push_back(PixListGroup{std::string(w[2]), {}, {}, {}});
            current_ = pix_.protocol_groups.size() - 1;
        } else if (iequals(kind, "icmp-type")) {
            block_ = group_icmp;
            pix_.icmp_groups.push_back(PixListGroup{std::string(w[2]), {}, {}, {}});
            current_ = pix_.icmp_groups.size() - 1;
        } else {
            return unread_block("group kind not read: the model has no place for it");
        }
        ledger::stored();
        return nullptr;
    }

    const char *class_header(Words w) {
        if (w.size() < 2) return "missing name";
        store_back(pix_.resource_classes, PixResourceClass{std::string(w[1]), {}});
        current_ = pix_.resource_classes.size() - 1;
        block_ = resource_class;
        header_ = 1;
        return nullptr;
    }

    const char *context_header(Words w) {
        if (w.size() < 2) return "missing name";
        PixContext added;
        added.name = std::string(w[1]);
        store_back(pix_.contexts, std::move(added));
        current_ = pix_.contexts.size() - 1;
        block_ = context;
        header_ = 1;
        return nullptr;
    }

    /* ---- site-to-site peers ("tunnel-group") ---- */

    /* "tunnel-group NAME type ipsec-l2l|remote-access|webvpn" and the headers of the group's
     * attribute blocks "tunnel-group NAME general-attributes|ipsec-attributes|...". A
     * site-to-site group is an IKE peer, named by its address, whose pre-shared key its
     * "ipsec-attributes" block gives; the model has no place for the other kinds of group
     * (remote access) or for the general attributes. */
    const char *tunnel_group_line(Words w, int32_t line) {
        if (w.size() < 3) return "missing tunnel-group name or setting";
        const std::string name(w[1]);
        if (kw(w, 2, "type")) {
            if (!kw(w, 3, "ipsec-l2l")) return "a tunnel group other than a site-to-site one has no place in the model";
            peer_of_group(name, line);
            ledger::stored();
            return nullptr;
        }
        if (kw(w, 2, "ipsec-attributes")) {
            auto it = tunnel_peers_.find(name);
            if (it == tunnel_peers_.end())
                return unread_block("attributes of a tunnel group that is no site-to-site one have no place in the model");
            current_ = it->second;
            block_ = tunnel_group_ipsec;
            header_ = 1;
            ledger::stored();
            return nullptr;
        }
        /* "general-attributes", "webvpn-attributes", "ppp-attributes" and the like */
        return unread_block(text::kNotModelled);
    }

    /* The IKE peer of a site-to-site tunnel group (made on first naming): named by its address,
     * or by its name when that is no address. */
    void peer_of_group(const std::string &name, int32_t) {
        if (tunnel_peers_.count(name) != 0) return;
        IkePeer peer;
        if (!parse_ipv4(name, peer.address)) peer.name = name;
        cfg_.nat_ipsec.ipsec.peers.push_back(std::move(peer));
        tunnel_peers_.emplace(name, cfg_.nat_ipsec.ipsec.peers.size() - 1);
    }

    /* A line of a site-to-site group's "ipsec-attributes": "ikev1 pre-shared-key [0|8] KEY", the
     * older "pre-shared-key KEY", "ikev2 local-authentication|remote-authentication
     * pre-shared-key [0|8] KEY" (the peer has one key in the model: a second one that differs
     * is reported). Keys are never part of a report. */
    const char *tunnel_group_ipsec_line(Words w) {
        IkePeer &peer = cfg_.nat_ipsec.ipsec.peers[current_];
        std::size_t i = 0;
        if (kw(w, 0, "ikev1")) i = 1;
        else if (kw(w, 0, "ikev2") && (kw(w, 1, "local-authentication") || kw(w, 1, "remote-authentication"))) i = 2;
        if (!kw(w, i, "pre-shared-key")) return text::kNotModelled; /* trust points, keepalives, peer checks ... */
        ++i;
        bool encrypted = false; /* the key's form: 0 clear, 8 encrypted */
        if (i + 1 < w.size() && (w[i] == "0" || w[i] == "8")) encrypted = w[i++] == "8";
        if (i >= w.size()) return "missing key";
        if (i + 1 < w.size()) return "unexpected words after the key";
        if (encrypted) {
            store(peer.auth, 3);
            return kEncryptedPreSharedKey;
        }
        if (!peer.key.empty() && peer.key != w[i]) return "a second pre-shared key of the peer has no place in the model";
        peer.key.assign(w[i]);
        store(peer.auth, 3);
        return nullptr;
    }

    std::size_t add_network_group(std::string_view name) {
        const std::string key(name);
        if (auto it = net_by_name_.find(key); it != net_by_name_.end()) return it->second;
        pix_.network_groups.push_back(PixNetworkGroup{key, {}, {}, {}, {}});
        net_by_name_.emplace(key, pix_.network_groups.size() - 1);
        return pix_.network_groups.size() - 1;
    }

    std::size_t add_service_group(std::string_view name, int32_t type) {
        const std::string key(name);
        if (auto it = svc_by_name_.find(key); it != svc_by_name_.end()) return it->second;
        pix_.service_groups.push_back(PixServiceGroup{key, {}, {}, {}, type});
        svc_by_name_.emplace(key, pix_.service_groups.size() - 1);
        return pix_.service_groups.size() - 1;
    }

    /* ---- lines under a block ---- */

    /* Words up to a trailing "!" comment. */
    static void words_of(std::string_view line, std::vector<std::string_view> &w) {
        text::split_words(line, w);
        for (std::size_t i = 0; i < w.size(); ++i)
            if (w[i] == "!") {
                w.resize(i);
                break;
            }
    }

    void child(const KeptLine &l) {
        std::vector<std::string_view> w;
        words_of(l.text, w);
        if (w.empty()) return;
        member_kept_ = false;
        const char *err = nullptr;
        if (iequals(w[0], "description") && block_ != unread && block_ != none) {
            err = description(text::rest_from(l.text, w, 1));
            if (err) issue(l, w, err);
            return;
        }
        switch (block_) {
        case object_network:
            err = object_network_line(w, l.text);
            break;
        case object_service:
            err = service_line(w, 1);
            break;
        case group_network:
            err = group_network_line(w);
            break;
        case group_service:
            err = group_service_line(w);
            break;
        case group_protocol:
        case group_icmp:
            err = list_group_line(w);
            break;
        case context:
            err = context_line(w, l.line);
            break;
        case resource_class:
            err = limit_line(w);
            break;
        case tunnel_group_ipsec:
            err = tunnel_group_ipsec_line(w);
            break;
        case unread:
        case none:
            err = "in a block that is not read";
            break;
        }
        if (err) {
            issue(l, w, err);
            if (!member_kept_) note_unheld(w);
        }
    }

    /* A member line of a network or service object or group that is not read: written without it,
     * the object would hold less than the device's, so an entry naming it (or a group holding it)
     * is left out; the first such line's words are kept for its report. */
    void note_unheld(Words w) {
        const std::string_view k = w[0];
        /* a host name: the device resolves it to addresses the model cannot know, while the
         * group's other members stay as written (an entry naming it keeps them, reported) */
        if (block_ == object_network && iequals(k, "fqdn")) {
            std::string &host = pix_.network_groups[current_].host_name;
            if (host.empty()) host = text::join(w, 0);
        } else if ((block_ == object_network && !iequals(k, "nat")) ||
                   (block_ == group_network && (iequals(k, "network-object") || iequals(k, "group-object"))))
            net_unheld_.try_emplace(pix_.network_groups[current_].name, text::join(w, 0));
        else if (block_ == object_service ||
                 (block_ == group_service &&
                  (iequals(k, "service-object") || iequals(k, "port-object") || iequals(k, "group-object"))))
            svc_unheld_.try_emplace(pix_.service_groups[current_].name, text::join(w, 0));
    }

    /* Why an entry cannot hold object or group `name` of `groups` (found through `by_name`, with
     * the members not read of each in `unheld`): it, or a group it holds, is not defined or has a
     * member that is not read; empty when it can. `kind` names such an object in the report. */
    template <typename Group>
    static std::string group_unheld(const char *kind, const std::string &name, const std::vector<Group> &groups,
                                    const std::unordered_map<std::string, std::size_t> &by_name,
                                    const std::unordered_map<std::string, std::string> &unheld, int depth = 0) {
        const auto it = by_name.find(name);
        if (it == by_name.end() || depth > 8) return std::string("left out: ") + kind + " " + name + " is not defined";
        if (const auto u = unheld.find(name); u != unheld.end())
            return std::string(kConditionLeftOut) + " (" + u->second + " in " + name + ")";
        for (const std::string &sub : groups[it->second].sub_groups)
            if (std::string why = group_unheld(kind, sub, groups, by_name, unheld, depth + 1); !why.empty()) return why;
        return {};
    }
    std::string network_unheld(const std::string &name) const {
        return group_unheld("network object", name, pix_.network_groups, net_by_name_, net_unheld_);
    }
    /* An ICMP type group stands where a service group does. */
    std::string service_unheld(const std::string &name) const {
        if (is_icmp_group(name)) return {};
        return group_unheld("service object", name, pix_.service_groups, svc_by_name_, svc_unheld_);
    }
    /* The same for a group in a port's place, which a service group row holds whole or not at all. */
    std::string port_group_unheld(const std::string &name) const {
        if (std::string why = service_unheld(name); !why.empty()) return why;
        if (!group_rows(name))
            return std::string(kConditionLeftOut) + " (service group " + name + " in a port's place holds other than ports)";
        return {};
    }

    /* Why an entry cannot hold what it names: an object or group that is not defined, or whose
     * members are not all read; empty when it can. */
    std::string entry_unheld(const PixAce &ace) const {
        for (const PixAclSide *side : {&ace.source, &ace.destination}) {
            if (!side->group.empty())
                if (std::string why = network_unheld(side->group); !why.empty()) return why;
            /* a group in the protocol's place stands for protocols and ports: one entry per member
             * where no group row holds them */
            const bool protocol_place = side == &ace.destination && ace.protocol == -1;
            if (!side->service_group.empty())
                if (std::string why =
                        protocol_place ? service_unheld(side->service_group) : port_group_unheld(side->service_group);
                    !why.empty())
                    return why;
        }
        if (!ace.protocol_group.empty() && !is_protocol_group(ace.protocol_group))
            return "left out: protocol group " + ace.protocol_group + " is not defined";
        return {};
    }

    /* "description TEXT" of the block's record; NULL when stored, else the reason. */
    const char *description(std::string_view text) {
        std::string d(text);
        switch (block_) {
        case object_network:
        case group_network:
            store(pix_.network_groups[current_].description, std::move(d));
            break;
        case object_service:
        case group_service:
            store(pix_.service_groups[current_].description, std::move(d));
            break;
        case group_protocol:
            store(pix_.protocol_groups[current_].description, std::move(d));
            break;
        case group_icmp:
            store(pix_.icmp_groups[current_].description, std::move(d));
            break;
        case context:
            store(pix_.contexts[current_].description, std::move(d));
            break;
        case resource_class:
        case tunnel_group_ipsec:
        case unread:
        case none:
            return "description has no place in the model";
        }
        return nullptr;
    }

    /* "host A", "subnet A M" (or A/len), "range A B", "nat (real,mapped) ..." */
    const char *object_network_line(Words w, std::string_view line) {
        PixNetworkGroup &g = pix_.network_groups[current_];
        if ((iequals(w[0], "host") || iequals(w[0], "subnet") || iequals(w[0], "range")) && w.size() > 1 &&
            w[1].find(':') != std::string_view::npos)
            return ipv6_member(g);
        if (iequals(w[0], "host")) {
            uint32_t a = 0;
            if (w.size() < 2 || !address(w[1], a)) return "bad address";
            store_back(g.addresses, PixAddress{a, 0xffffffffu});
            return nullptr;
        }
        if (iequals(w[0], "range")) {
            uint32_t first = 0, last = 0;
            if (w.size() < 3 || !address(w[1], first) || !address(w[2], last) || last < first) return "bad range";
            range_prefixes(first, last, g.addresses);
            ledger::stored();
            return nullptr;
        }
        if (iequals(w[0], "subnet")) {
            Address p;
            uint32_t a = 0, m = 0;
            if (w.size() >= 3 && address(w[1], a) && parse_ipv4(w[2], m)) store_back(g.addresses, PixAddress{a, m});
            else if (w.size() >= 2 && text::parse_prefix(w[1], p)) store_back(g.addresses, PixAddress{p.value, p.mask});
            else return "bad subnet";
            return nullptr;
        }
        if (iequals(w[0], "nat")) return object_nat(w, line, g);
        if (iequals(w[0], "fqdn")) return "host name not read";
        return text::kNotModelled;
    }

    /* "service PROTO [source OP P] [destination OP P]" / "service-object ..." of a service group:
     * the member as an entry's own columns hold it (its protocol, source and destination ports)
     * and, where a service group row holds it too (TCP and UDP destination ports), as a port of
     * the group. A member no row holds (a source port, another protocol) makes an entry naming
     * the group hold each member in its own columns; an ICMP type has no place in either (it is
     * reported, and an entry naming the group keeps the other members only where that gives the
     * device's verdict); an ICMPv6 member matches no IPv4 packet. */
    const char *service_line(Words w, std::size_t i) {
        PixServiceGroup &g = pix_.service_groups[current_];
        const std::string_view proto = i < w.size() ? w[i] : std::string_view();
        if (proto.empty()) return "missing protocol";
        if (iequals(proto, "object")) {
            if (i + 1 >= w.size()) return "missing name";
            store_back(g.sub_groups, std::string(w[i + 1]));
            return nullptr;
        }
        if (iequals(proto, "icmp6") || iequals(proto, "ipv6-icmp")) {
            store(g.ipv6, true);
            member_kept_ = true;
            return kIpv6Service;
        }
        const bool tcp_udp = iequals(proto, "tcp-udp");
        PixService s;
        if (!tcp_udp && (!named_value(kPixProtocols, proto, s.protocol) || (s.protocol > 255 && s.protocol != 135)))
            return "bad protocol";
        const int32_t type = tcp_udp ? 2 : s.protocol == 6 ? 0 : s.protocol == 17 ? 1 : -1;
        if (type < 0 && i + 1 < w.size()) {
            if (s.protocol != 1) return "words after the protocol not read";
            /* an ICMP type (and code): the member is kept to be reported by the entries naming it */
            s.unheld = text::join(w, 0);
            g.services.push_back(std::move(s));
            g.rows = false;
            member_kept_ = true;
            return left_out(w, i);
        }
        /* "[source OP P] [destination] OP P": a port without "source" is a destination port. */
        std::vector<PixPort> ports;
        for (std::size_t j = i + 1; j < w.size();) {
            bool dest = true;
            if (iequals(w[j], "source") || iequals(w[j], "destination")) {
                dest = iequals(w[j], "destination");
                ++j;
            }
            std::string port;
            if (const char *err = port_text(w, j, port)) return err;
            if (const char *err = port_compares(w, j, dest ? s.destination : s.source)) return err;
            if (dest) ports.push_back(PixPort{port, type});
        }
        /* "service-object tcp" alone: the protocol on every port */
        if (ports.empty() && type >= 0) ports.push_back(PixPort{kEveryPort, type});
        if (type < 0 || !s.source.empty()) {
            g.rows = false;
        } else {
            g.type = type;
            for (PixPort &port : ports) g.ports.push_back(std::move(port));
        }
        if (tcp_udp) {
            s.protocol = 6;
            g.services.push_back(s);
            s.protocol = 17;
        }
        g.services.push_back(std::move(s));
        ledger::stored();
        return nullptr;
    }

    /* "eq P", "gt P", "lt P", "neq P" or "range A B" from w[j] on as port comparisons (a range
     * as the bounds it has below 0 and above 65535), `j` moved past them. A port name the import
     * does not know leaves the entry (or the group's member) out. */
    const char *port_compares(Words w, std::size_t &j, std::vector<PixPortCompare> &out) {
        const int32_t op = iequals(w[j], "eq")    ? 1
                           : iequals(w[j], "gt")  ? 2
                           : iequals(w[j], "lt")  ? 3
                           : iequals(w[j], "neq") ? 4
                                                  : 0;
        const std::size_t ports = op != 0 ? 1 : 2;
        if (j + ports >= w.size()) return op != 0 ? "bad port" : "bad port range";
        int32_t p[2] = {0, 0};
        for (std::size_t k = 0; k < ports; ++k)
            if (!named_value(kPixPorts, w[j + 1 + k], p[k])) {
                if (w[j + 1 + k].find_first_not_of("0123456789") == std::string_view::npos) return "bad port";
                left_out_text_ = "left out: a port name the import does not know (" + std::string(w[j + 1 + k]) + ")";
                return left_out_text_.c_str();
            }
        if (op != 0) out.push_back(PixPortCompare{op, p[0]});
        else if (p[1] < p[0]) return "bad port range";
        else range_compares(p[0], p[1], out);
        j += 1 + ports;
        return nullptr;
    }

    /* The ports a..b as comparisons: "eq" for one port, else "gt a-1" and "lt b+1" where the range
     * ends short of 0 and 65535 (every port: none). */
    static void range_compares(int32_t a, int32_t b, std::vector<PixPortCompare> &out) {
        if (a == b) {
            out.push_back(PixPortCompare{1, a});
            return;
        }
        if (a > 0) out.push_back(PixPortCompare{2, a - 1});
        if (b < 65535) out.push_back(PixPortCompare{3, b + 1});
    }

    /* A member or entry left out for a condition the model has no place for: the report names
     * the condition's words from w[from] on. */
    const char *left_out(Words w, std::size_t from) {
        left_out_text_ = std::string(kConditionLeftOut) + " (" + text::join(w, from) + ")";
        return left_out_text_.c_str();
    }

    /* An IPv6 member of a network object or group: not read, the model keeping IPv4 lists; the
     * group holds its IPv4 members (an entry naming one with none matches no IPv4 packet). */
    const char *ipv6_member(PixNetworkGroup &g) {
        store(g.ipv6, true);
        member_kept_ = true;
        return kIpv6Member;
    }

    /* "eq P" -> "P", "range A B" -> "A-B", "lt/gt/neq P" -> "lt P"... */
    static const char *port_text(Words w, std::size_t i, std::string &out) {
        if (i + 1 >= w.size()) return "missing port";
        if (iequals(w[i], "eq")) out.assign(w[i + 1]);
        else if (iequals(w[i], "range")) {
            if (i + 2 >= w.size()) return "missing port";
            out = std::string(w[i + 1]) + "-" + std::string(w[i + 2]);
        } else if (iequals(w[i], "lt") || iequals(w[i], "gt") || iequals(w[i], "neq")) {
            out = std::string(w[i]) + " " + std::string(w[i + 1]);
        } else {
            return "bad port operator";
        }
        return nullptr;
    }

    const char *group_network_line(Words w) {
        PixNetworkGroup &g = pix_.network_groups[current_];
        if (iequals(w[0], "group-object")) {
            if (w.size() < 2) return "missing name";
            store_back(g.sub_groups, std::string(w[1]));
            return nullptr;
        }
        if (!iequals(w[0], "network-object")) return text::kNotModelled;
        if (w.size() < 2) return "missing address";
        if (iequals(w[1], "object")) {
            if (w.size() < 3) return "missing name";
            store_back(g.sub_groups, std::string(w[2]));
            return nullptr;
        }
        uint32_t a = 0, m = 0xffffffffu;
        if (w.back().find(':') != std::string_view::npos || w[1].find(':') != std::string_view::npos) return ipv6_member(g);
        if (iequals(w[1], "host")) {
            if (w.size() < 3 || !address(w[2], a)) return "bad address";
        } else {
            Address p;
            if (address(w[1], a)) {
                if (w.size() < 3 || !parse_ipv4(w[2], m)) return "missing mask";
            } else if (text::parse_prefix(w[1], p)) {
                a = p.value;
                m = p.mask;
            } else {
                return "bad address";
            }
        }
        store_back(g.addresses, PixAddress{a, m});
        return nullptr;
    }

    const char *group_service_line(Words w) {
        PixServiceGroup &g = pix_.service_groups[current_];
        if (iequals(w[0], "group-object")) {
            if (w.size() < 2) return "missing name";
            store_back(g.sub_groups, std::string(w[1]));
            return nullptr;
        }
        if (iequals(w[0], "service-object")) return service_line(w, 1);
        if (iequals(w[0], "port-object")) {
            /* a port of the group's protocol (both TCP and UDP for a "tcp-udp" group) */
            std::string port;
            if (const char *err = port_text(w, 1, port)) return err;
            PixService svc;
            std::size_t j = 1;
            if (const char *err = port_compares(w, j, svc.destination)) return err;
            for (const int32_t protocol : {6, 17})
                if (g.type == PixPort::tcp_udp || g.type == (protocol == 6 ? PixPort::tcp : PixPort::udp)) {
                    svc.protocol = protocol;
                    g.services.push_back(svc);
                }
            store_back(g.ports, PixPort{port, g.type});
            return nullptr;
        }
        return text::kNotModelled;
    }

    const char *list_group_line(Words w) {
        PixListGroup &g = block_ == group_protocol ? pix_.protocol_groups[current_] : pix_.icmp_groups[current_];
        if (w.size() < 2) return "missing name";
        if (iequals(w[0], "group-object")) store_back(g.sub_groups, std::string(w[1]));
        else if (iequals(w[0], "protocol-object") || iequals(w[0], "icmp-object")) store_back(g.members, std::string(w[1]));
        else return text::kNotModelled;
        return nullptr;
    }

    const char *context_line(Words w, int32_t line) {
        PixContext &c = pix_.contexts[current_];
        if (w.size() < 2) return text::kNotModelled;
        if (iequals(w[0], "allocate-interface")) store_back(c.interfaces, std::string(w[1]));
        else if (iequals(w[0], "config-url")) {
            store(c.config_url, std::string(w[1]));
            c.config_url_line = line;
        } else if (iequals(w[0], "member")) store(c.resource_class, std::string(w[1]));
        else return text::kNotModelled; /* "join-failover-group", "allocate-ips" ... */
        return nullptr;
    }

    /* "limit-resource [rate] RESOURCE LIMIT" */
    const char *limit_line(Words w) {
        if (!iequals(w[0], "limit-resource")) return text::kNotModelled;
        std::size_t i = 1;
        PixResourceLimit l;
        if (i < w.size() && iequals(w[i], "rate")) {
            l.rated = true;
            ++i;
        }
        if (i + 1 >= w.size()) return "missing limit";
        l.resource.assign(w[i]);
        l.limit.assign(w[i + 1]);
        store_back(pix_.resource_classes[current_].limits, std::move(l));
        return nullptr;
    }

    /* ---- options, content filters, connection lists, interface settings ---- */

    /* The address blocks that cover first..last exactly, largest first. */
    static void range_prefixes(uint32_t first, uint32_t last, std::vector<PixAddress> &out) {
        uint64_t a = first;
        const uint64_t end = static_cast<uint64_t>(last) + 1;
        while (a < end) {
            uint64_t size = a == 0 ? (uint64_t{1} << 32) : (a & (~a + 1));
            while (a + size > end) size >>= 1;
            const uint32_t mask = size >> 32 ? 0 : static_cast<uint32_t>(~(size - 1));
            out.push_back(PixAddress{static_cast<uint32_t>(a), mask});
            a += size;
        }
    }

    /* An address of a filter or outbound list: dotted, a name, or "0" for 0.0.0.0. */
    bool filter_address(std::string_view word) const {
        uint32_t a = 0;
        return word == "0" || address(word, a);
    }

    /* "sysopt connection tcpmss N|timewait|permit-pptp|permit-l2tp|permit-ipsec|permit-vpn",
     * "sysopt ipsec pl-compatible", "sysopt radius ignore-secret", "sysopt uauth
     * allow-http-cache", "sysopt noproxyarp IF", "sysopt nodnsalias inbound|outbound"; the model
     * has no place for the other options (reported). */
    const char *sysopt_line(Words w) {
        PixOptions &o = pix_.options;
        if (w.size() < 2) return "missing option";
        if (kw(w, 1, "connection")) {
            if (kw(w, 2, "tcpmss")) {
                if (kw(w, 3, "minimum")) return text::kNotModelled;
                int32_t v = 0;
                if (w.size() < 4 || !text::number(w[3], 0, 65535, v)) return "bad TCP MSS";
                store(o.tcp_mss, v);
            } else if (kw(w, 2, "timewait")) store(o.timewait, true);
            else if (kw(w, 2, "permit-pptp")) store_back(o.permits, std::string("pptp"));
            else if (kw(w, 2, "permit-l2tp")) store_back(o.permits, std::string("l2tp"));
            else if (kw(w, 2, "permit-ipsec") || kw(w, 2, "permit-vpn")) store_back(o.permits, std::string("ipsec"));
            else return text::kNotModelled;
        } else if (kw(w, 1, "ipsec") && kw(w, 2, "pl-compatible")) store(o.ipsec_compatible, true);
        else if (kw(w, 1, "radius") && kw(w, 2, "ignore-secret")) store(o.radius_ignore_secret, true);
        else if (kw(w, 1, "uauth") && kw(w, 2, "allow-http-cache")) store(o.uauth_http_cache, true);
        else if (kw(w, 1, "noproxyarp")) {
            if (w.size() < 3) return "missing interface";
            store_back(o.no_proxy_arp, std::string(w[2]));
        } else if (kw(w, 1, "nodnsalias")) {
            if (kw(w, 2, "inbound")) store(o.no_dns_alias, 1);
            else if (kw(w, 2, "outbound")) store(o.no_dns_alias, 2);
            else return "expected inbound or outbound";
        } else {
            return text::kNotModelled;
        }
        return nullptr;
    }

    /* "timeout KEY DURATION [KEY DURATION]...", "timeout uauth DURATION absolute|inactivity";
     * keys the model keeps no idle duration of ("icmp", "mgcp-pat", "sip-invite", "igp
     * stale-route" ...) are reported by name. */
    const char *timeout_line(Words w) {
        static constexpr std::string_view keys[] = {"xlate", "conn", "half-closed", "udp", "rpc",
                                                    "h225",  "h323", "mgcp",        "sip", "sip_media"};
        if (w.size() < 3) return "missing duration";
        std::string unread;
        for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
            std::size_t slot = 12;
            for (std::size_t j = 0; j < std::size(keys); ++j)
                if (iequals(w[i], keys[j])) slot = j;
            if (iequals(w[i], "sunrpc")) slot = 4;
            if (iequals(w[i], "uauth")) {
                slot = 11; /* absolute unless said otherwise */
                if (kw(w, i + 2, "inactivity") || kw(w, i + 2, "absolute")) {
                    if (iequals(w[i + 2], "inactivity")) slot = 10;
                    store(pix_.idle[slot], std::string(w[i + 1]));
                    ++i;
                    continue;
                }
            }
            if (slot < 12) {
                store(pix_.idle[slot], std::string(w[i + 1]));
                continue;
            }
            unread.append(unread.empty() ? "" : ", ").append(w[i]);
            if (iequals(w[i], "igp") && i + 2 < w.size()) unread.append(" ").append(w[++i]); /* "igp stale-route" */
        }
        if (unread.empty()) return nullptr;
        timeout_text_ = "no place in the model for the idle duration of " + unread;
        return timeout_text_.c_str();
    }

    /* "filter activex|java PORT|except L LM F FM", "filter ftp|https [PORT] L LM F FM [allow]
     * [interact-block]", "filter url [http|PORT|except] L LM F FM [allow] [proxy-block]
     * [longurl-truncate|longurl-deny] [cgi-truncate]" */
    const char *filter_line(Words w) {
        if (w.size() < 2) return "missing filter kind";
        PixFilter f;
        const std::string_view kind = w[1];
        if (iequals(kind, "activex")) f.kind = PixFilter::activex;
        else if (iequals(kind, "java")) f.kind = PixFilter::java;
        else if (iequals(kind, "ftp")) f.kind = PixFilter::ftp;
        else if (iequals(kind, "https")) f.kind = PixFilter::https;
        else if (iequals(kind, "url")) f.kind = PixFilter::url;
        else return "unknown filter kind";
        std::size_t i = 2;
        if (kw(w, i, "except")) {
            f.except = true;
            ++i;
        } else if (i < w.size() && !filter_address(w[i])) {
            f.port.assign(w[i++]);
        }
        if (i + 3 >= w.size()) return "missing addresses";
        for (std::size_t k = 0; k < 4; ++k)
            if (!filter_address(w[i + k])) return "bad address";
        f.local_addr.assign(w[i]);
        f.local_mask.assign(w[i + 1]);
        f.foreign_addr.assign(w[i + 2]);
        f.foreign_mask.assign(w[i + 3]);
        const char *reason = nullptr;
        for (i += 4; i < w.size(); ++i) {
            if (iequals(w[i], "interact-block")) f.interact_block = true;
            else if (iequals(w[i], "proxy-block")) f.proxy_block = true;
            else if (iequals(w[i], "cgi-truncate")) f.cgi_truncate = true;
            else if (iequals(w[i], "longurl-truncate")) f.long_url = 1;
            else if (iequals(w[i], "longurl-deny")) f.long_url = 2;
            else reason = "filter setting has no place in the model"; /* "allow" and the like */
        }
        store_back(pix_.filters, std::move(f));
        return reason;
    }

    /* "outbound ID permit|deny|except ADDR [MASK [PORT[-PORT] [PROTOCOL]]]" */
    const char *outbound_line(Words w) {
        int64_t id = 0;
        if (w.size() < 4 || !text::parse_int(w[1], 0, INT32_MAX, id)) return "bad list number";
        PixOutboundEntry e;
        if (iequals(w[2], "permit")) e.action = 0;
        else if (iequals(w[2], "deny")) e.action = 1;
        else if (iequals(w[2], "except")) e.action = 2;
        else return "bad action";
        if (!filter_address(w[3]) || (w.size() > 4 && !filter_address(w[4]))) return "bad address";
        e.address.assign(w[3]);
        if (w.size() > 4) e.mask.assign(w[4]);
        if (w.size() > 5) e.port.assign(w[5]);
        if (w.size() > 6) e.protocol.assign(w[6]);
        for (PixOutbound &o : pix_.outbound)
            if (o.id == id) {
                store_back(o.entries, std::move(e));
                return nullptr;
            }
        store_back(pix_.outbound, PixOutbound{static_cast<int32_t>(id), {std::move(e)}});
        return nullptr;
    }

    /* "apply [(IF)] ID outgoing_src|outgoing_dest"; without an interface, every named one. */
    const char *apply_line(Words w) {
        PixApply a;
        std::size_t i = 1;
        std::string unused;
        if (i < w.size() && if_pair(w[i], a.interface, unused)) ++i;
        int64_t id = 0;
        if (i >= w.size() || !text::parse_int(w[i], 0, INT32_MAX, id)) return "bad list number";
        a.id = static_cast<int32_t>(id);
        if (kw(w, i + 1, "outgoing_dest")) a.dest = true;
        else if (!kw(w, i + 1, "outgoing_src")) return "expected outgoing_src or outgoing_dest";
        store_back(pix_.applies, std::move(a));
        return nullptr;
    }

    /* "established PROTO DPORT [SPORT] [permitto PROTO PORT[-PORT]] [permitfrom PROTO PORT[-PORT]]" */
    const char *established_line(Words w) {
        if (w.size() < 3) return "missing port";
        PixEstablished e;
        e.dest_protocol.assign(w[1]);
        e.dest_port.assign(w[2]);
        std::size_t i = 3;
        if (i < w.size() && !iequals(w[i], "permitto") && !iequals(w[i], "permitfrom")) e.source_port.assign(w[i++]);
        while (i < w.size()) {
            const bool to = iequals(w[i], "permitto");
            if (!to && !iequals(w[i], "permitfrom")) return "expected permitto or permitfrom";
            if (i + 2 >= w.size()) return "missing protocol or port";
            (to ? e.permit_to_protocol : e.permit_from_protocol).assign(w[i + 1]);
            (to ? e.permit_to_port : e.permit_from_port).assign(w[i + 2]);
            i += 3;
        }
        store_back(pix_.established, std::move(e));
        return nullptr;
    }

    /* "fragment size|chain|timeout N [IF]" */
    const char *fragment_line(Words w) {
        int64_t v = 0;
        if (w.size() < 3 || !text::parse_int(w[2], 0, 1000000, v)) return "bad value";
        const std::string name = w.size() > 3 ? std::string(w[3]) : std::string();
        PixFragment *f = nullptr;
        for (PixFragment &x : pix_.fragments)
            if (x.interface == name) f = &x;
        if (!f) f = &pix_.fragments.emplace_back(PixFragment{name, -1, -1, -1});
        if (iequals(w[1], "size")) store(f->size, static_cast<int32_t>(v));
        else if (iequals(w[1], "chain")) store(f->chain, static_cast<int32_t>(v));
        else if (iequals(w[1], "timeout")) store(f->timeout, static_cast<int32_t>(v));
        else return "expected size, chain or timeout";
        return nullptr;
    }

    /* PIX 6: "nameif HARDWARE NAME securityN" names an interface declared by "interface HARDWARE ..." */
    const char *pix6_nameif_line(Words w) {
        if (w.size() < 3) return "missing name";
        Interface *intf = nullptr;
        for (Interface &x : cfg_.interfaces)
            if (iequals(x.name, w[1])) intf = &x;
        if (!intf) return "unknown interface";
        store_back(intf->settings, Setting{"nameif", std::string(w[2]), 0});
        if (w.size() > 3 && w[3].size() > 8 && iequals(w[3].substr(0, 8), "security"))
            intf->settings.push_back(Setting{"security-level", std::string(w[3].substr(8)), 0});
        return w.size() > 4 ? "words after the security level not read" : nullptr;
    }

    /* "mtu NAME BYTES": the MTU of the interface of that nameif. */
    const char *mtu_line(Words w) {
        int64_t v = 0;
        if (w.size() < 3 || !text::parse_int(w[2], 64, 65535, v)) return "bad MTU";
        Interface *intf = by_nameif(w[1]);
        if (!intf) return "unknown interface";
        store(intf->mtu, static_cast<int32_t>(v));
        return nullptr;
    }

    /* PIX 6: "ip address NAME A M" addresses the interface of that nameif. */
    const char *pix6_address_line(Words w, int32_t line) {
        if (w.size() < 5) return "missing address";
        Interface *intf = by_nameif(w[2]);
        if (!intf) return "unknown interface";
        uint32_t a = 0, m = 0;
        if (!parse_ipv4(w[3], a) || !parse_ipv4(w[4], m)) return "bad address";
        intf->primary.value = a;
        intf->primary.mask = m;
        intf->address_line = line;
        store(intf->has_address, true);
        return w.size() > 5 ? "words after the mask not read" : nullptr;
    }

    /* "ip verify reverse-path interface IF": the interface's anti-spoof check. */
    const char *verify_line(Words w) {
        if (!kw(w, 2, "reverse-path")) return text::kNotModelled;
        if (w.size() < 5 || !iequals(w[3], "interface")) return "missing interface";
        store_back(pix_.anti_spoof, std::string(w[4]));
        return nullptr;
    }

    /* "access-list NAME ethertype permit|deny VALUE": held by the security context whose file it is. */
    const char *ethertype(Words w, std::size_t i) {
        if (i + 1 >= w.size()) return "missing Ethertype";
        PixEthertype e;
        if (iequals(w[i], "deny")) e.permit = false;
        else if (!iequals(w[i], "permit")) return "bad action";
        e.list.assign(w[1]);
        e.value.assign(w[i + 1]);
        store_back(pix_.ethertypes, std::move(e));
        if (!pix_.context_file) return "Ethertype filter read for security contexts only";
        return nullptr;
    }

    /* ---- access lists ---- */

    /* One side: "any", "host A", "A M", "object-group G", "object O", "interface IF". */
    const char *side(Words w, std::size_t &i, PixAclSide &s) {
        if (i >= w.size()) return "missing address";
        const std::string_view k = w[i];
        if (iequals(k, "any") || iequals(k, "any4")) {
            ++i;
            return nullptr;
        }
        /* a user or security group of the entry (identity firewall, TrustSec): the model has no
         * place for it, and without it the entry would match every user's traffic */
        if (iequals(k, "object-group-user") || iequals(k, "user") || iequals(k, "user-group") ||
            iequals(k, "object-group-security") || iequals(k, "security-group"))
            return left_out(w.first(std::min(w.size(), i + (iequals(k, "security-group") ? 3 : 2))), i);
        if (iequals(k, "any6") || k.find(':') != std::string_view::npos ||
            (i + 1 < w.size() && iequals(k, "host") && w[i + 1].find(':') != std::string_view::npos))
            return "IPv6 entry not read";
        if (iequals(k, "host")) {
            if (i + 1 >= w.size() || !address(w[i + 1], s.address.value)) return "bad address";
            s.address.mask = 0xffffffffu;
            i += 2;
            return nullptr;
        }
        if (iequals(k, "object-group") || iequals(k, "object")) {
            if (i + 1 >= w.size()) return "missing name";
            s.group.assign(w[i + 1]);
            i += 2;
            return nullptr;
        }
        if (iequals(k, "interface")) {
            if (i + 1 >= w.size()) return "missing interface";
            s.interface.assign(w[i + 1]);
            i += 2;
            return nullptr;
        }
        uint32_t a = 0, m = 0;
        if (!address(k, a)) return "bad address";
        if (i + 1 >= w.size() || !parse_ipv4(w[i + 1], m)) return "missing mask";
        s.address = PixAddress{a, m};
        i += 2;
        return nullptr;
    }

    /* Ports after a side: an operator with its port(s) or a service group. */
    const char *ports(Words w, std::size_t &i, PixAclSide &s) {
        if (i >= w.size()) return nullptr;
        const std::string_view k = w[i];
        if (iequals(k, "object-group") && i + 1 < w.size() && is_service_group(w[i + 1])) {
            s.service_group.assign(w[i + 1]);
            i += 2;
            return nullptr;
        }
        if (iequals(k, "eq") || iequals(k, "gt") || iequals(k, "lt") || iequals(k, "neq") || iequals(k, "range"))
            return port_compares(w, i, s.ports);
        return nullptr;
    }

    /* Stores an entry of its list: at the end, or in front of the list's entry at the place its
     * "line N" gives (at the end when the list holds fewer). */
    void ace_store(PixAce ace) {
        if (ace_position_ > 0) {
            int32_t seen = 0;
            for (auto it = pix_.aces.begin(); it != pix_.aces.end(); ++it) {
                if (it->list != ace.list || ++seen < ace_position_) continue;
                pix_.aces.insert(it, std::move(ace));
                ledger::stored();
                return;
            }
        }
        store_back(pix_.aces, std::move(ace));
    }

    const char *access_list(Words w, int32_t line) {
        entry_action_ = 0;
        if (w.size() < 3) return "missing entry";
        PixAce ace;
        ace.list.assign(w[1]);
        ace.line = line;
        std::size_t i = 2;
        /* "line N": the entry goes in at the list's N-th place, in front of the entry there */
        ace_position_ = 0;
        if (iequals(w[i], "line") && i + 1 < w.size()) {
            if (!text::number(w[i + 1], 1, INT32_MAX, ace_position_)) return "bad line number";
            i += 2;
        }
        if (i >= w.size()) return "missing entry";
        if (iequals(w[i], "remark")) {
            ace.remark.assign(text::join(std::span<const std::string_view>(w), i + 1));
            ace_store(std::move(ace));
            return nullptr;
        }
        bool standard = false;
        if (iequals(w[i], "extended")) ++i;
        else if (iequals(w[i], "standard")) {
            standard = true;
            ++i;
        } else if (iequals(w[i], "ethertype")) {
            return ethertype(w, i + 1);
        } else if (iequals(w[i], "webtype") || iequals(w[i], "compiled") || iequals(w[i], "advanced")) {
            return text::kNotModelled; /* no IP access lists the model keeps */
        }
        if (i >= w.size()) return "missing action";
        if (iequals(w[i], "permit")) ace.action = 2;
        else if (iequals(w[i], "deny")) ace.action = 1;
        else return "bad action";
        entry_action_ = ace.action;
        ++i;
        if (standard) {
            if (const char *err = side(w, i, ace.destination)) return err;
            if (i < w.size()) return left_out(w, i);
            ace_store(std::move(ace));
            return nullptr;
        }
        if (i >= w.size()) return "missing protocol";
        if (iequals(w[i], "object-group") || iequals(w[i], "object")) {
            if (i + 1 >= w.size()) return "missing name";
            /* A protocol group names protocols; a service object or group stands for protocol and
             * destination ports together. */
            if (is_protocol_group(w[i + 1])) ace.protocol_group.assign(w[i + 1]);
            else ace.destination.service_group.assign(w[i + 1]);
            i += 2;
        } else {
            if (!named_value(kPixProtocols, w[i], ace.protocol) || (ace.protocol > 255 && ace.protocol != 135))
                return "bad protocol";
            ++i;
        }
        if (const char *err = side(w, i, ace.source)) return err;
        if (const char *err = ports(w, i, ace.source)) return err;
        if (const char *err = side(w, i, ace.destination)) return err;
        if (ace.destination.service_group.empty())
            if (const char *err = ports(w, i, ace.destination)) return err;
        if (ace.protocol == 1 && ace.destination.service_group.empty() && i < w.size()) {
            /* An ICMP type group stands where a service group stands for the other protocols; a
             * firewall access-list row has no place for an ICMP type of its own. */
            if (iequals(w[i], "object-group") && i + 1 < w.size() && is_icmp_group(w[i + 1])) {
                ace.destination.service_group.assign(w[i + 1]);
                i += 2;
            } else if (!is_entry_option(w[i])) {
                std::size_t end = i + 1;
                int32_t code = 0;
                if (end < w.size() && text::number(w[end], 0, 255, code)) ++end;
                return left_out(w.first(end), i);
            }
        }
        if (const char *err = entry_options(w, i, ace)) return err; /* inactive, or a condition left out */
        ace_store(std::move(ace));
        return nullptr;
    }

    /* A word that starts the options after an entry's addresses and ports. */
    static bool is_entry_option(std::string_view word) {
        return iequals(word, "log") || iequals(word, "inactive") || iequals(word, "time-range");
    }

    /* "log [LEVEL] [interval N] | log disable", "inactive" from w[i] on; a time range or another
     * word leaves the entry out (its condition has no place). */
    const char *entry_options(Words w, std::size_t i, PixAce &ace) {
        static constexpr std::string_view kLevels[] = {"emergencies",   "alerts",        "critical",  "errors", "warnings",
                                                       "notifications", "informational", "debugging", "default"};
        for (; i < w.size(); ++i) {
            int32_t n = 0;
            if (iequals(w[i], "log")) {
                ace.log = true;
                while (i + 1 < w.size()) {
                    const std::string_view next = w[i + 1];
                    const bool level = text::number(next, 0, 7, n) ||
                                       std::find_if(std::begin(kLevels), std::end(kLevels),
                                                    [&](std::string_view l) { return iequals(l, next); }) != std::end(kLevels);
                    if (iequals(next, "disable")) ace.log = false;
                    else if (iequals(next, "interval") && i + 2 < w.size()) ++i;
                    else if (!level) break;
                    ++i;
                }
            } else if (iequals(w[i], "inactive")) {
                return inactive_;
            } else if (iequals(w[i], "time-range")) {
                return left_out(w.first(std::min(w.size(), i + 2)), i);
            } else {
                return left_out(w, i);
            }
        }
        return nullptr;
    }

    const char *access_group(Words w, int32_t line) {
        /* "access-group NAME in|out interface IF [per-user-override|control-plane]"; "global"
         * applies to every interface, bound once every interface's own list is known. */
        if (w.size() < 3) return "missing direction";
        if (iequals(w[2], "global")) {
            global_groups_.push_back(GlobalGroup{std::string(w[1]), line}); /* marked where it is bound */
            return w.size() > 3 ? "words after \"global\" not read" : nullptr;
        }
        if (w.size() < 5 || !iequals(w[3], "interface")) return "missing interface";
        if (!iequals(w[2], "in") && !iequals(w[2], "out")) return "bad direction";
        store_back(pix_.access_groups, PixAccessGroup{std::string(w[1]), std::string(w[4]), iequals(w[2], "out"), false, line});
        return w.size() > 5 ? "an access group's option has no place in the model" : nullptr;
    }

    /* ---- NAT ---- */

    /* "(real,mapped)" into its two interface names. */
    static bool if_pair(std::string_view word, std::string &real, std::string &mapped) {
        if (word.size() < 3 || word.front() != '(' || word.back() != ')') return false;
        word = word.substr(1, word.size() - 2);
        const auto comma = word.find(',');
        real.assign(word.substr(0, comma));
        mapped.assign(comma == std::string_view::npos ? std::string_view() : word.substr(comma + 1));
        return true;
    }

    /* An address, a name of the names table, or an object or group of a NAT statement: one
     * address stands for itself (mask 0 for a plain address: a host), several by the object's
     * name. */
    bool nat_side(std::string_view word, NatRule::Side &out) {
        if (address(word, out.address)) {
            out.mask = 0;
            return true;
        }
        const PixNetworkGroup *g = network_group(word);
        if (g == nullptr) return false;
        if (g->addresses.size() == 1 && g->sub_groups.empty()) {
            out.address = g->addresses.front().value;
            out.mask = g->addresses.front().mask;
        } else {
            out.group = g->name;
        }
        return true;
    }

    /* The mapped side: "interface", "any", an address, an object or group. */
    const char *nat_mapped(std::string_view word, const std::string &mapped_if, NatRule &r) {
        if (iequals(word, "interface")) {
            r.to_interface = true;
            r.interface = mapped_if;
            return nullptr;
        }
        if (iequals(word, "any")) return nullptr;
        NatRule::Side side;
        if (!nat_side(word, side)) return "unknown object";
        translated_side(word, side);
        r.xlated_address = side.address;
        r.xlated_group = side.group;
        return nullptr;
    }

    /* A translated side is written as an address without a mask: a network (an object of a
     * subnet or range) is named by its object instead. */
    static void translated_side(std::string_view word, NatRule::Side &side) {
        if (side.address == 0 || side.mask == 0 || side.mask == 0xffffffffu) return;
        side.group.assign(word);
        side.address = side.mask = 0;
    }

    /* The real side of an ASA rule: "any", an address, an object or group. */
    const char *nat_real(std::string_view word, NatRule &r) {
        if (iequals(word, "any")) return nullptr;
        NatRule::Side side;
        if (!nat_side(word, side)) return "unknown object";
        r.orig_address = side.address;
        r.orig_mask = side.mask;
        r.orig_group = side.group;
        return nullptr;
    }

    /* The options after an ASA rule's sides, from w[i] on; "inactive" (the rule does nothing)
     * and the words the model has no place for ("dns", "no-proxy-arp", "route-lookup",
     * "unidirectional", "description ..."), each as the reason. */
    static const char *nat_options(Words w, std::size_t i, bool &inactive) {
        inactive = false;
        const char *reason = nullptr;
        for (; i < w.size(); ++i) {
            if (iequals(w[i], "inactive")) inactive = true;
            else if (iequals(w[i], "description")) {
                reason = "description of a translation has no place in the model";
                break;
            } else reason = "translation option has no place in the model";
        }
        return reason;
    }

    /* Object NAT under "object network": "nat [(real,mapped)] static|dynamic MAPPED [OPTIONS]". */
    const char *object_nat(Words w, std::string_view line, const PixNetworkGroup &g) {
        NatRule r;
        std::string real_if;
        std::size_t i = 1;
        if (i < w.size() && if_pair(w[i], real_if, r.interface)) ++i; /* no pair: any interfaces */
        if (i >= w.size()) return "missing NAT type";
        const std::string mapped_if = r.interface;
        r.real_interface = real_if;
        r.id = "object " + g.name + ": " + std::string(line);
        const bool dynamic = iequals(w[i], "dynamic");
        if (!dynamic && !iequals(w[i], "static")) return "bad NAT type";
        r.mode = dynamic ? 1 : 0;
        if (g.addresses.size() == 1 && g.sub_groups.empty()) {
            r.orig_address = g.addresses.front().value;
            r.orig_mask = g.addresses.front().mask;
        } else if (!g.addresses.empty() || !g.sub_groups.empty()) {
            r.orig_group = g.name;
        }
        if (i + 1 >= w.size()) return "missing mapped address";
        if (const char *err = nat_mapped(w[i + 1], mapped_if, r)) return err;
        if (dynamic && r.to_interface) r.mode = 2;
        std::size_t k = i + 2;
        if (!dynamic && kw(w, k, "service")) { /* "service tcp|udp REAL MAPPED" */
            if (k + 3 >= w.size()) return "missing service ports";
            r.protocol = iequals(w[k + 1], "tcp") ? 6 : iequals(w[k + 1], "udp") ? 17 : -2;
            if (r.protocol == -2) return "expected tcp or udp";
            r.orig_port.assign(w[k + 2]);
            r.xlated_port.assign(w[k + 3]);
            k += 4;
        }
        bool inactive = false;
        const char *reason = nat_options(w, k, inactive);
        if (inactive) return "inactive translation not read";
        store_back(cfg_.nat_ipsec.nat.rules, std::move(r));
        return reason;
    }

    /* "nat (real,mapped) [after-auto] [LINE] source static|dynamic REAL MAPPED [destination static
     * MAPPED REAL] [service REAL MAPPED] [OPTIONS]" (twice NAT) or, PIX: "nat (if) ID NET MASK"
     * / "nat (if) 0 access-list ACL". */
    const char *nat_line(Words w, std::string_view line) {
        std::string real_if, mapped_if;
        std::size_t i = 1;
        const bool pair = i < w.size() && if_pair(w[i], real_if, mapped_if);
        if (pair) ++i; /* no pair: any interfaces */
        if (i < w.size() && iequals(w[i], "after-auto")) ++i;
        if (pair && i < w.size() && text::parse_int(w[i], 0, 1000000, id_scratch_) && mapped_if.empty()) {
            /* PIX: "nat (if) ID ..." */
            PixNat n;
            n.real = real_if;
            n.id.assign(w[i]);
            n.line.assign(line);
            n.line_number = ledger::statement_line();
            std::size_t end = i + 3;
            if (i + 2 < w.size() && iequals(w[i + 1], "access-list")) n.acl.assign(w[i + 2]);
            else if (i + 2 < w.size()) {
                if (!address(w[i + 1], n.address) || !parse_ipv4(w[i + 2], n.mask)) return "bad address";
            } else {
                return "missing address";
            }
            pix_nats_.push_back(std::move(n)); /* marked where it meets its globals */
            /* "outside", "dns", "norandomseq", connection limits ... */
            return no_limits(w, end) ? nullptr : "translation option has no place in the model";
        }
        if (i < w.size() && text::parse_int(w[i], 1, 1000000, id_scratch_)) ++i; /* rule line number */
        if (i + 3 >= w.size() || !iequals(w[i], "source")) return "bad NAT statement";
        NatRule r;
        r.id = std::string(line);
        r.real_interface = real_if;
        if (!iequals(w[i + 1], "static") && !iequals(w[i + 1], "dynamic")) return "bad NAT type";
        r.mode = iequals(w[i + 1], "static") ? 0 : 1;
        if (const char *err = nat_real(w[i + 2], r)) return err;
        if (const char *err = nat_mapped(w[i + 3], mapped_if, r)) return err;
        if (r.mode == 1 && r.to_interface) r.mode = 2;
        std::size_t k = i + 4;
        if (kw(w, k, "destination")) {
            /* "destination static MAPPED REAL": the real side's hosts send to MAPPED, which the rule
             * translates to REAL: MAPPED is the original packet's destination, REAL the
             * translated packet's */
            if (!kw(w, k + 1, "static") || k + 3 >= w.size()) return "expected destination static MAPPED REAL";
            /* "destination static interface REAL": the hosts send to the mapped interface's own
             * address, which the rule's destination cannot name */
            if (iequals(w[k + 2], "interface"))
                return "not read: a destination mapped to the interface's address has no place in the model";
            if ((!iequals(w[k + 2], "any") && !nat_side(w[k + 2], r.orig_other)) ||
                (!iequals(w[k + 3], "any") && !nat_side(w[k + 3], r.xlated_other)))
                return "unknown object";
            if (r.orig_other.address != 0 && r.orig_other.mask == 0)
                r.orig_other.mask = 0xffffffffu; /* a plain address: a host */
            translated_side(w[k + 3], r.xlated_other);
            k += 4;
        }
        if (kw(w, k, "service")) {
            if (k + 2 >= w.size()) return "missing service objects";
            r.orig_service.assign(w[k + 1]);
            r.xlated_service.assign(w[k + 2]);
            k += 3;
        }
        bool inactive = false;
        const char *reason = nat_options(w, k, inactive);
        if (inactive) return "inactive translation not read";
        store_back(cfg_.nat_ipsec.nat.rules, std::move(r));
        return reason;
    }

    /* PIX: "global (if) ID ADDR[-ADDR] [netmask M]" or "global (if) ID interface": an entry of the
     * address pool ID, which translates on that interface. */
    const char *global_line(Words w, std::string_view line) {
        std::string ifname, unused;
        if (w.size() < 4 || !if_pair(w[1], ifname, unused)) return "missing interface";
        PixGlobal g;
        g.interface = ifname;
        g.id.assign(w[2]);
        g.line.assign(line);
        NatPool::Entry entry;
        entry.interface = ifname;
        std::size_t k = 4;
        if (iequals(w[3], "interface")) {
            g.to_interface = true;
        } else {
            const std::size_t dash = w[3].find('-');
            uint32_t first = 0, last = 0;
            if (!address(w[3].substr(0, dash), first)) return "bad address";
            if (dash != std::string_view::npos && (!address(w[3].substr(dash + 1), last) || last < first))
                return "bad address range";
            char text[16];
            format_ipv4(first, text);
            entry.range = text;
            if (dash != std::string_view::npos) {
                format_ipv4(last, text);
                entry.range.append("-").append(text);
                g.range = true;
            }
            g.address = first;
            if (kw(w, k, "netmask")) {
                uint32_t m = 0;
                if (k + 1 >= w.size() || !text::parse_mask(w[k + 1], m)) return "bad netmask";
                entry.mask.assign(w[k + 1]);
                k += 2;
            }
        }
        if (k < w.size()) return "words after the global address not read";
        NatPool *pool = nullptr;
        for (NatPool &p : cfg_.nat_ipsec.nat.pools)
            if (p.name == g.id && !p.entries.empty()) pool = &p;
        if (pool == nullptr) {
            pool = &cfg_.nat_ipsec.nat.pools.emplace_back();
            pool->name = g.id;
        }
        store_back(pool->entries, std::move(entry));
        pix_globals_.push_back(std::move(g));
        return nullptr;
    }

    /* PIX: "static (real,mapped) [tcp|udp] MAPPED [PORT] REAL [PORT] [netmask M] [OPTIONS]". */
    const char *static_line(Words w, std::string_view line) {
        std::string real_if, mapped_if;
        if (w.size() < 4 || !if_pair(w[1], real_if, mapped_if)) return "missing interfaces";
        NatRule r;
        r.id.assign(line);
        r.mode = 0;
        r.interface = mapped_if;
        r.real_interface = real_if;
        std::size_t i = 2;
        if (iequals(w[i], "tcp") || iequals(w[i], "udp")) {
            r.protocol = iequals(w[i], "tcp") ? 6 : 17;
            if (i + 4 >= w.size()) return "missing ports";
            if (const char *err = nat_mapped(w[i + 1], mapped_if, r)) return err;
            r.xlated_port.assign(w[i + 2]);
            if (!address(w[i + 3], r.orig_address)) return "bad address";
            r.orig_port.assign(w[i + 4]);
            i += 5;
        } else {
            if (const char *err = nat_mapped(w[i], mapped_if, r)) return err;
            if (i + 1 >= w.size() || !address(w[i + 1], r.orig_address)) return "bad address";
            i += 2;
        }
        const char *reason = nullptr;
        for (; i < w.size(); ++i) {
            if (iequals(w[i], "netmask") && i + 1 < w.size() && text::parse_mask(w[i + 1], r.orig_mask)) ++i;
            else if (no_limits(w, i)) break;
            else reason = "translation option has no place in the model"; /* "dns", "norandomseq", limits */
        }
        store_back(cfg_.nat_ipsec.nat.rules, std::move(r));
        return reason;
    }

    /* Each PIX "nat" with an ID meets the "global" statements of its ID: one rule per interface
     * its globals translate on, naming the ID's address pool (dynamic when a global gives a
     * range, else overloaded on the one address or the interface's); ID 0 is NAT exemption. A
     * "nat" whose ID no global has is reported. */
    void nat_pix_pairs() {
        for (const PixNat &n : pix_nats_) {
            if (n.id == "0") {
                NatRule r;
                r.id = n.line;
                r.real_interface = n.real;
                r.mode = 0;
                r.acl = n.acl;
                r.orig_address = n.address;
                r.orig_mask = n.mask;
                cfg_.nat_ipsec.nat.rules.push_back(std::move(r));
                ledger::read(n.line_number);
                continue;
            }
            std::vector<std::string> done; /* the interfaces of this nat's rules so far */
            for (const PixGlobal &g : pix_globals_) {
                if (g.id != n.id || std::find(done.begin(), done.end(), g.interface) != done.end()) continue;
                done.push_back(g.interface);
                bool range = false;
                std::string lines;
                for (const PixGlobal &x : pix_globals_)
                    if (x.id == n.id && x.interface == g.interface) {
                        range = range || x.range;
                        lines.append(" / ").append(x.line);
                    }
                NatRule r;
                r.id = n.line + lines;
                r.real_interface = n.real;
                r.mode = range ? 1 : 2;
                r.acl = n.acl;
                r.orig_address = n.address;
                r.orig_mask = n.mask;
                r.pool = n.id;
                r.interface = g.interface;
                cfg_.nat_ipsec.nat.rules.push_back(std::move(r));
                ledger::read(n.line_number);
            }
            if (done.empty())
                text::add_issue(cfg_, "nat (" + n.real + ") " + n.id, "no global address pool of this ID", n.line_number);
        }
    }

    /* The words from w[i] on are none, or the PIX connection limits "0" or "0 0" (maximum
     * connections and embryonic limit): none set, as without them. */
    static bool no_limits(Words w, std::size_t i) {
        for (std::size_t k = i; k < w.size(); ++k)
            if (k >= i + 2 || w[k] != "0") return false;
        return true;
    }

    /* PIX "alias (IF) DNAT FOREIGN MASK": the firewall answers DNS replies for FOREIGN with DNAT. */
    const char *alias_line(Words w, std::string_view line) {
        NatDualRule r;
        std::string unused;
        if (w.size() < 5 || !if_pair(w[1], r.interface, unused)) return "missing interface or addresses";
        if (!address(w[2], r.dnat) || !address(w[3], r.foreign) || !parse_ipv4(w[4], r.mask)) return "bad address";
        r.id.assign(line);
        store_back(cfg_.nat_ipsec.nat.dual_rules, std::move(r));
        return w.size() > 5 ? "words after the mask not read" : nullptr;
    }

    /* The inspected protocols that run over UDP alone. */
    static bool udp_only(std::string_view name) {
        static constexpr std::string_view kUdp[] = {"dns", "tftp", "mgcp", "snmp", "xdmcp", "netbios", "h323 ras"};
        return std::find_if(std::begin(kUdp), std::end(kUdp), [&](std::string_view u) { return iequals(u, name); }) !=
               std::end(kUdp);
    }

    /* "fixup protocol NAME [KIND] [tcp|udp] [PORT[-PORT]] ...": the kind of an H.323 or ICMP
     * inspection ("h323 ras", "icmp error") joins the name; the protocols that run over UDP
     * alone are UDP unless the statement names the transport. */
    static const char *fixup_line(Words w, PixFixup &f) {
        static constexpr std::string_view kKinds[] = {"h225", "ras", "error"};
        if (w.size() < 3 || !iequals(w[1], "protocol")) return "missing protocol";
        f.name.assign(w[2]);
        bool transport = false;
        const char *reason = nullptr;
        for (std::size_t i = 3; i < w.size(); ++i) {
            const std::string_view t = w[i];
            const auto dash = t.find('-');
            int32_t a = 0, b = 0;
            if (iequals(t, "tcp") || iequals(t, "udp")) {
                f.tcp = iequals(t, "tcp");
                transport = true;
            } else if (text::number(t.substr(0, dash), 0, 65535, a) &&
                       (dash == std::string_view::npos || (text::number(t.substr(dash + 1), 0, 65535, b) && b >= a))) {
                if (f.start_port != -1) {
                    reason = "one port range per statement is read";
                    continue;
                }
                f.start_port = a;
                f.end_port = dash == std::string_view::npos ? -1 : b;
            } else if (std::find_if(std::begin(kKinds), std::end(kKinds), [&](std::string_view k) { return iequals(k, t); }) !=
                       std::end(kKinds)) {
                f.name.append(" ").append(t);
            } else {
                reason = "fixup setting has no place"; /* "maximum-length N", "strict" ... */
                if (iequals(t, "maximum-length") && i + 1 < w.size()) ++i;
            }
        }
        if (!transport && udp_only(f.name)) f.tcp = false;
        return reason;
    }

    const char *fixup_line(Words w) {
        PixFixup f;
        f.line = ledger::statement_line();
        const char *reason = fixup_line(w, f);
        if (!f.name.empty()) store_back(pix_.fixups, std::move(f));
        return reason;
    }

    /* "no fixup protocol NAME [PORT[-PORT]]": the fixup is off. */
    const char *no_fixup_line(Words w) {
        PixFixup f;
        f.line = ledger::statement_line();
        const char *reason = fixup_line(w.subspan(1), f);
        if (!f.name.empty()) store_back(pix_.fixups_off, std::move(f));
        return reason;
    }

    Interface *by_nameif(std::string_view name) {
        for (Interface &intf : cfg_.interfaces)
            for (const Setting &s : intf.settings)
                if (iequals(s.key, "nameif") && text::trim(s.args) == name) return &intf;
        return nullptr;
    }

    /* ---- routes ---- */

    /* A route's address or mask: dotted, a name of the names table, or PIX 6's "0". */
    bool route_address(std::string_view word, uint32_t &out) const {
        if (word == "0") {
            out = 0;
            return true;
        }
        return address(word, out);
    }

    /* "route IF NET MASK GW [metric] [track N] [tunneled]": the interface is named by its nameif;
     * the model has no place for a tracked object or a tunnel default (reported). */
    const char *route_line(Words w) {
        if (w.size() >= 4 && iequals(w[1], "null0")) {
            /* "route null0 NET MASK": a discard route */
            StaticRoute r;
            if (!route_address(w[2], r.destination.value) || !route_address(w[3], r.destination.mask)) return "bad destination";
            r.interface = "Null0";
            r.discard = true;
            store_back(cfg_.static_routes, std::move(r));
            return w.size() > 4 ? "route option has no place in the model" : nullptr;
        }
        if (w.size() < 5) return "missing next hop";
        StaticRoute r;
        if (!route_address(w[2], r.destination.value) || !route_address(w[3], r.destination.mask)) return "bad destination";
        if (!address(w[4], r.next_hop)) return "bad next hop";
        std::size_t k = 5;
        int32_t metric = 0;
        if (k < w.size() && text::number(w[k], 1, 255, metric)) {
            r.distance = metric;
            ++k;
        }
        if (const Interface *intf = by_nameif(w[1])) r.interface = intf->name;
        store_back(cfg_.static_routes, std::move(r));
        return k < w.size() ? "route option has no place in the model" : nullptr;
    }

    struct PixNat {
        std::string id, line, acl, real;
        uint32_t address = 0, mask = 0;
        int32_t line_number = 0;
    };
    struct PixGlobal {
        std::string id, line, interface;
        uint32_t address = 0;
        bool to_interface = false, range = false;
    };

    /* ---- the modular policy framework: inspection classes, policy maps, service policies ---- */

    /* The class maps and policy maps of a firewall are its inspections (the modular policy
     * framework), not QoS classes: their blocks leave the QoS statements for this reader. */
    void mpf_take() {
        std::vector<KeptLine> &qos = cfg_.qos_statements;
        bool in_block = false;
        auto moved = std::stable_partition(qos.begin(), qos.end(), [&in_block](const KeptLine &l) {
            if (!l.interface.empty()) return true;
            if (l.indent == 0) {
                std::vector<std::string_view> w;
                text::split_words(l.text, w);
                in_block = kw(w, 0, "class-map") || kw(w, 0, "policy-map");
            }
            return !in_block;
        });
        mpf_.assign(std::make_move_iterator(moved), std::make_move_iterator(qos.end()));
        qos.erase(moved, qos.end());
    }

    /* "service-policy POLICY global|interface IF": the inspections of POLICY apply. */
    const char *service_policy_line(Words w, int32_t line) {
        if (w.size() < 3) return "missing policy map or scope";
        Applied a{std::string(w[1]), {}, line};
        if (kw(w, 2, "interface")) {
            if (w.size() < 4) return "missing interface";
            a.interface.assign(w[3]);
        } else if (!kw(w, 2, "global")) {
            return "expected global or interface";
        }
        applied_.push_back(std::move(a)); /* marked where its inspections are read */
        return nullptr;
    }

    void mpf_issue(const KeptLine &l, Words w, std::size_t words, std::string_view reason) {
        text::add_issue(cfg_, text::join(w.first(std::min(words, w.size())), 0), reason, l.line);
    }

    /* "match access-list A", "match port tcp|udp eq P | range A B", "match
     * default-inspection-traffic", "match any" of an inspection class; the other criteria have
     * no place in the model. */
    void class_match(InspectClass &c, const KeptLine &l, Words w) {
        if (kw(w, 1, "access-list") && w.size() == 3) {
            c.acl.assign(w[2]);
        } else if (kw(w, 1, "port") && (kw(w, 2, "tcp") || kw(w, 2, "udp"))) {
            int32_t a = 0, b = 0;
            c.tcp = kw(w, 2, "tcp") ? 1 : 0;
            if (kw(w, 3, "eq") && w.size() == 5 && named_value(kPixPorts, w[4], a)) {
                c.start_port = a;
            } else if (kw(w, 3, "range") && w.size() == 6 && named_value(kPixPorts, w[4], a) && named_value(kPixPorts, w[5], b) &&
                       b >= a) {
                c.start_port = a;
                c.end_port = b;
            } else {
                c.tcp = -1;
                return mpf_issue(l, w, 2, "expected eq PORT or range PORT PORT");
            }
        } else if (!(kw(w, 1, "default-inspection-traffic") || kw(w, 1, "any")) || w.size() != 2) {
            return mpf_issue(l, w, 2, text::kNotModelled); /* flows, tunnel groups, DSCP ... */
        }
        c.lines.emplace_back(l.line, text::join(w.first(2), 0));
    }

    void mpf_read() {
        enum class Block { none, class_map, policy_map, unread } block = Block::none;
        std::string name, cls;
        int32_t class_line = 0;
        std::vector<std::string_view> w;
        for (const KeptLine &l : mpf_) {
            words_of(l.text, w);
            if (w.empty()) continue;
            const ledger::Statement reading(l.line);
            if (l.indent == 0) {
                cls.clear();
                const bool typed = kw(w, 1, "type");
                name = w.back();
                if (w.size() < 2 || (typed && w.size() < 4)) {
                    block = Block::unread;
                    mpf_issue(l, w, 2, "missing name");
                } else if (typed) {
                    /* inspection parameter maps and application class maps: no place in the model */
                    block = Block::unread;
                    mpf_issue(l, w, 3, text::kNotModelled);
                } else if (kw(w, 0, "class-map")) {
                    block = Block::class_map;
                    classes_[name].lines.emplace_back(l.line, "class-map " + std::string(name));
                } else {
                    block = Block::policy_map;
                    policy_lines_[name].push_back(l.line);
                }
                continue;
            }
            if (block == Block::unread || block == Block::none || l.indent > 2) {
                mpf_issue(l, w, 2, "in a block that is not read");
            } else if (block == Block::class_map) {
                if (l.indent == 1 && kw(w, 0, "match") && w.size() >= 2) class_match(classes_[name], l, w);
                else mpf_issue(l, w, 2, text::kNotModelled); /* descriptions and the like */
            } else if (l.indent == 1) {
                if (kw(w, 0, "class") && w.size() == 2) {
                    cls.assign(w[1]);
                    class_line = l.line;
                    policy_classes_.emplace_back(class_line, std::string(w[1]));
                } else {
                    cls.clear();
                    mpf_issue(l, w, 2, text::kNotModelled); /* "description", "parameters" ... */
                }
            } else if (cls.empty()) {
                mpf_issue(l, w, 2, "in a block that is not read");
            } else if (kw(w, 0, "inspect") && w.size() >= 2) {
                inspections_.push_back(Inspection{name, cls, l.line, class_line, std::vector<std::string>(w.begin(), w.end())});
            } else {
                /* connection limits, policing, priority queueing, IPS ...: no place in the model */
                mpf_issue(l, w, 2, text::kNotModelled);
            }
        }
        inspections_apply();
    }

    /* Each inspection of a policy map a service policy applies becomes a fixup of the class's
     * access list or ports (one per class and protocol: an identical one is not repeated). An
     * inspection of a policy map applied nowhere does nothing on the device and is reported. */
    void inspections_apply() {
        static constexpr std::string_view kKinds[] = {"h225", "ras", "error"};
        for (const Inspection &in : inspections_) {
            const ledger::Statement reading(in.line);
            bool applied = false;
            for (const Applied &a : applied_) applied = applied || a.policy == in.policy;
            std::vector<std::string_view> w(in.words.begin(), in.words.end());
            if (!applied) {
                text::add_issue(cfg_, text::join(std::span<const std::string_view>(w).first(2), 0),
                                "the policy map " + in.policy + " is applied by no service-policy; not read", in.line);
                continue;
            }
            PixFixup f;
            f.name.assign(w[1]);
            std::size_t k = 2;
            if (k < w.size() && std::find_if(std::begin(kKinds), std::end(kKinds),
                                             [&](std::string_view x) { return iequals(x, w[k]); }) != std::end(kKinds))
                f.name.append(" ").append(w[k++]);
            f.tcp = !udp_only(f.name);
            auto c = classes_.find(in.cls);
            if (c != classes_.end()) {
                f.acl = c->second.acl;
                f.start_port = c->second.start_port;
                f.end_port = c->second.end_port;
                if (c->second.tcp != -1) f.tcp = c->second.tcp == 1;
                for (const auto &[line, unused] : c->second.lines) ledger::read(line);
            }
            f.line = in.line;
            if (std::none_of(pix_.fixups.begin(), pix_.fixups.end(), [&f](const PixFixup &x) { return x.same(f); }))
                pix_.fixups.push_back(std::move(f));
            ledger::stored();
            ledger::read(in.class_line);
            for (int32_t line : policy_lines_[in.policy]) ledger::read(line);
            if (k < w.size())
                text::add_issue(cfg_, text::join(std::span<const std::string_view>(w).first(2), 0),
                                "an inspection's parameter map has no place in the model", in.line);
        }
        for (const Applied &a : applied_) {
            if (policy_lines_.count(a.policy) == 0) {
                text::add_issue(cfg_, "service-policy " + a.policy, "no such policy map", a.line);
                continue;
            }
            if (!a.interface.empty())
                text::add_issue(cfg_, "service-policy " + a.policy,
                                "the interface it applies on (" + a.interface +
                                    ") has no place in the model: it keeps a firewall's inspections for all its interfaces",
                                a.line);
            else ledger::read(a.line);
        }
        /* class and policy maps no applied inspection uses */
        for (const auto &[n, c] : classes_)
            for (const auto &[line, statement] : c.lines)
                if (ledger::unaccounted(line)) text::add_issue(cfg_, statement, "used by no applied inspection; not read", line);
        for (const auto &[n, lines] : policy_lines_)
            for (int32_t line : lines)
                if (ledger::unaccounted(line))
                    text::add_issue(cfg_, "policy-map " + n, "not read: no inspection of it applies", line);
        /* a policy map's classes that no applied inspection uses, whatever their actions (the
         * priority queueing and policing of an LLQ policy map have no place in the model) */
        for (const auto &[line, cls] : policy_classes_)
            if (ledger::unaccounted(line)) text::add_issue(cfg_, "class " + cls, "not read: no inspection of it applies", line);
    }

    /* An inactive entry does not filter: it is reported and not read. */
    static constexpr const char *inactive_ = "inactive entry not read";
    /* The reports of an IPv6 member of a network object or group, and of an ICMPv6 service. */
    static constexpr const char *kIpv6Member =
        "IPv6 address not read: the model keeps IPv4 lists, and an entry naming the group takes its IPv4 members";
    static constexpr const char *kIpv6Service =
        "ICMPv6 service not read: the model keeps IPv4 lists, and an entry naming the group takes its other members";

    DeviceConfig &cfg_;
    PixConfig &pix_;
    Block block_ = none;
    std::size_t current_ = 0;
    int32_t header_ = -1;
    int32_t header_indent_ = 0;
    int64_t id_scratch_ = 0;
    std::unordered_map<std::string, std::size_t> net_by_name_;
    std::unordered_map<std::string, std::size_t> svc_by_name_;
    /* Objects and groups a member of which is not read (a host name, a malformed member): the
     * words of the first such member. */
    std::unordered_map<std::string, std::string> net_unheld_, svc_unheld_;
    /* the member line being read went into its object or group, though reported (an IPv6 address,
     * an ICMP type): an entry naming the group is not left out for it */
    bool member_kept_ = false;
    std::vector<PixNat> pix_nats_;
    std::vector<PixGlobal> pix_globals_;
    std::vector<KeptLine> mpf_; /* the class-map and policy-map blocks */
    std::map<std::string, InspectClass> classes_;
    std::map<std::string, std::vector<int32_t>> policy_lines_;    /* the header and class lines of each policy map */
    std::vector<std::pair<int32_t, std::string>> policy_classes_; /* the class lines of the policy maps, in order */
    std::vector<Inspection> inspections_;
    std::vector<Applied> applied_;
    std::vector<GlobalGroup> global_groups_;
    std::unordered_map<std::string, std::size_t> tunnel_peers_; /* a tunnel group's name to its IKE peer */
    std::string left_out_text_, timeout_text_;
    int32_t entry_action_ = 0; /* the action of the access-list entry being read: 1 deny, 2 permit, 0 none yet */
    int32_t ace_position_ = 0; /* the access-list entry being read: its "line N" place, 0 none */
    std::map<std::string, int32_t> left_out_lists_; /* lists with an entry left out: the first such line */
};

} // namespace

/* The "nameif" and "security-level" statements of each interface. */
void interface_settings_read(DeviceConfig &cfg) {
    for (std::size_t i = 0; i < cfg.interfaces.size(); ++i)
        for (const Setting &s : cfg.interfaces[i].settings) {
            const std::string_view arg = text::trim(s.args);
            PixInterfaceSetting x;
            x.interface = i;
            if (text::iequals(s.key, "nameif") && !arg.empty()) {
                x.nameif = true;
                x.name = arg;
            } else if (!text::iequals(s.key, "security-level") || !text::number(arg, 0, 100, x.level)) {
                continue;
            }
            ledger::read(s.line);
            cfg.pix.interface_settings.push_back(std::move(x));
        }
}

void zone_firewall_read(DeviceConfig &cfg) {
    std::vector<KeptLine> &qos = cfg.qos_statements;
    bool inspect = false;
    std::vector<std::string_view> w;
    auto moved = std::stable_partition(qos.begin(), qos.end(), [&](const KeptLine &l) {
        if (!l.interface.empty()) return true;
        if (l.indent == 0) {
            text::split_words(l.text, w);
            inspect = (kw(w, 0, "class-map") || kw(w, 0, "policy-map")) && kw(w, 1, "type") && kw(w, 2, "inspect");
        }
        return !inspect;
    });
    for (auto it = moved; it != qos.end(); ++it) {
        text::split_words(it->text, w);
        /* the class maps, policy maps and their statements of a zone-based firewall: the model
         * has no place for zones and their inspections on a router */
        text::add_issue(cfg, text::join(std::span<const std::string_view>(w).first(std::min<std::size_t>(w.size(), 3)), 0),
                        it->indent == 0 ? "zone-based firewall not read: the model has no place for it"
                                        : "in a block that is not read",
                        it->line);
    }
    qos.erase(moved, qos.end());
}

void pix_read(DeviceConfig &cfg) {
    PixReader reader(cfg);
    reader.run();
    reader.entries_settle();
    interface_settings_read(cfg);
    reader.undefined_access_groups();
    reader.global_access_groups();
}

std::string pix_context_path(const char *file_name, const std::string &config_url) {
    std::string_view url = config_url;
    if (url.empty() || url.find("://") != std::string_view::npos || url.find("..") != std::string_view::npos)
        return std::string();
    if (const auto colon = url.find(':'); colon != std::string_view::npos) url.remove_prefix(colon + 1);
    while (!url.empty() && (url.front() == '/' || url.front() == '\\')) url.remove_prefix(1);
    if (url.empty()) return std::string();
    const std::string_view path = file_name != nullptr ? std::string_view(file_name) : std::string_view();
    const auto slash = path.find_last_of("/\\");
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    return std::string(folder) + std::string(url);
}

/* The stored copy among `stored` (the copies of the contexts' files an import made beside the
 * system configuration's copy, in the order the contexts were read) of the context file `path`
 * names: the copy of the same file name, or one the copying made unique from it ("STEM_..."
 * with the same extension); each copy is taken once. Empty when none is. */
std::string pix_context_stored_copy(const std::string &path, const std::vector<std::string> &stored, std::vector<bool> &taken) {
    const auto base_of = [](std::string_view p) { return p.substr(p.find_last_of("/\\") + 1); };
    const std::string_view base = base_of(path);
    const std::size_t dot = base.rfind('.');
    const std::string_view stem = dot == std::string_view::npos || dot == 0 ? base : base.substr(0, dot);
    const std::string_view ext = stem.size() == base.size() ? std::string_view() : base.substr(stem.size());
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (taken[i]) continue;
            const std::string_view copy = base_of(stored[i]);
            const bool same = copy == base;
            const bool made_unique = copy.size() > stem.size() + ext.size() && copy.starts_with(stem) &&
                                     copy[stem.size()] == '_' && copy.ends_with(ext);
            if (pass == 0 ? same : made_unique) {
                taken[i] = true;
                return stored[i];
            }
        }
    return std::string();
}

void pix_contexts_read(DeviceConfig &cfg, const char *file_name, const std::vector<std::string> *stored) noexcept {
    if (!cfg.pix.present) return;
    try {
        std::vector<bool> taken(stored != nullptr ? stored->size() : 0, false);
        for (PixContext &c : cfg.pix.contexts) {
            if (c.config_url.empty()) continue;
            std::string path = pix_context_path(file_name, c.config_url);
            /* A system configuration read again from its stored copy reads the copies of its
             * contexts' files made with it. */
            if (stored != nullptr && !path.empty())
                if (std::string copy = pix_context_stored_copy(path, *stored, taken); !copy.empty()) path = std::move(copy);
            std::string text, error;
            if (path.empty()) {
                c.unread = c.config_url.find("://") != std::string::npos
                               ? "a file on a server is not fetched (only a file beside the system configuration is read)"
                               : "it names no file in the system configuration's folder";
                continue;
            }
            if (!read_config_file(path.c_str(), kMaxConfigBytes, text, error)) {
                c.unread = "looked for as " + path + ": " + error;
                continue;
            }
            c.config = std::make_shared<const DeviceConfig>(parse_any(text));
            c.file = std::move(path);
        }
    } catch (...) {
        /* out of memory: the contexts read so far */
    }
}

} // namespace rtrcfg
