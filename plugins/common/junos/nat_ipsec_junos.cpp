/* Reading the JunOS security statements of NAT, IKE, IPsec and zones (see nat_ipsec_junos.h).
 * Records are found by name and made on first mention, since a block header, its statements
 * and "set" lines name the same record again and again. A block header only names its record;
 * a statement stores its value or says why it is not read. */
#include "common/junos/nat_ipsec_junos.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::junos {

namespace {

using Path = text::Words; /* a JunOS statement's path */
using text::iequals;

using text::word;

using text::number;

/* The record of `list` whose member `key` equals `name`, appended when missing. */
template <typename T>
T &named(std::vector<T> &list, std::string T::*key, std::string_view name) {
    for (T &item : list)
        if (item.*key == name) return item;
    list.emplace_back();
    list.back().*key = std::string(name);
    return list.back();
}

/* The words of a value or of a "[ a b ]" list from position i on. */
std::vector<std::string> values(Path p, std::size_t i) {
    std::vector<std::string> out;
    text::list_items_append(p, i, out);
    return out;
}

int32_t encr_code(std::string_view s) {
    if (text::istarts_with(s, "3des")) return 2;
    if (text::istarts_with(s, "des")) return 1;
    return text::istarts_with(s, "aes") ? 3 : 0;
}

/* "groupN" of a Diffie-Hellman group the records name. */
bool group_code(std::string_view s, int32_t &out) {
    static constexpr int32_t kGroups[] = {1, 2, 5, 14, 15, 16, 19, 20, 21, 24};
    int32_t g = 0;
    if (!text::istarts_with(s, "group") || !number(s.substr(5), 0, 100, g)) return false;
    if (std::find(std::begin(kGroups), std::end(kGroups), g) == std::end(kGroups)) return false;
    out = g;
    return true;
}

/* The reason of a statement the model has no place for, naming its keyword (word `at` of the
 * path: a setting's name, never its value, which may be a key). */
const char *no_place(Path p, std::size_t at) {
    thread_local std::string reason;
    reason.assign("not read: the model has no place for ");
    reason.append(at < p.size() ? p[at] : std::string_view("it"));
    return reason.c_str();
}

/* "certificate local-certificate ID", "certificate trusted-ca ca-profile|ca-index CA" of an IKE
 * policy (from word 5 of the path on): the certificate the device shows and the authority it
 * takes the peer's from. Trusting every authority and the certificate encoding have no place. */
const char *policy_certificate(IkePeer &pol, Path p) {
    const std::string_view what = word(p, 5), value = word(p, 6);
    if (iequals(what, "local-certificate")) {
        if (value.empty()) return "missing certificate";
        store(pol.certificate_id, std::string(value));
        return nullptr;
    }
    if (!iequals(what, "trusted-ca")) return "certificate setting has no place";
    if (iequals(value, "use-all")) return "trusting every certification authority has no place";
    /* "trusted-ca ca-profile NAME", "trusted-ca ca-index N" and the older "trusted-ca N" */
    const std::string_view ca = iequals(value, "ca-profile") || iequals(value, "ca-index") ? word(p, 7) : value;
    if (ca.empty()) return "missing certification authority";
    store(pol.peer_ca_id, std::string(ca));
    return nullptr;
}

/* "security pki ca-profile NAME ca-identity ID": the first profile names the device's
 * certification authority, as a trustpoint does; the model has one. */
const char *pki(IpsecConfig &ipsec, Path p) {
    const std::string_view kind = word(p, 2), name = word(p, 3), what = word(p, 4);
    if (!iequals(kind, "ca-profile")) return "PKI setting has no place";
    if (name.empty()) return "missing CA profile name";
    if (!ipsec.certification_authority.empty() && ipsec.certification_authority != name)
        return "second certification authority has no place";
    if (!what.empty() && !iequals(what, "ca-identity")) return "CA profile setting has no place";
    store(ipsec.certification_authority, std::string(name));
    return nullptr;
}

/* "security ike proposal|policy|gateway NAME SETTING VALUE ..." */
const char *ike(IpsecConfig &ipsec, Path p) {
    std::string_view kind = word(p, 2), name = word(p, 3), what = word(p, 4), value = word(p, 5);
    if (name.empty()) return no_place(p, 2); /* "traceoptions", "respond-bad-spi" ... */
    if (iequals(kind, "proposal")) {
        IkeProposal &prop = named(ipsec.ike_proposals, &IkeProposal::name, name);
        if (what.empty()) return store(prop.name, std::string(name)), nullptr;
        if (what == "authentication-method") {
            const int32_t code = text::istarts_with(value, "pre-shared") ? 3 : text::istarts_with(value, "rsa") ? 1 : 0;
            if (code == 0) return "authentication method has no place";
            store(prop.auth, code);
        } else if (what == "dh-group") {
            if (!group_code(value, prop.group)) return "DH group has no place";
            ledger::stored();
        } else if (what == "authentication-algorithm") {
            const int32_t code = iequals(value, "sha1") ? 1 : iequals(value, "md5") ? 2 : 0;
            if (code == 0) return "hash algorithm has no place";
            store(prop.hash, code);
        } else if (what == "encryption-algorithm") {
            const int32_t code = encr_code(value);
            if (code == 0) return "encryption algorithm has no place";
            store(prop.encr, code);
        } else if (what == "lifetime-seconds") {
            if (!number(value, 0, INT32_MAX, prop.lifetime)) return "bad lifetime";
            ledger::stored();
        } else {
            return no_place(p, 4); /* "description" ... */
        }
        return nullptr;
    }
    if (iequals(kind, "policy")) {
        IkePeer &pol = named(ipsec.ike_policies, &IkePeer::name, name);
        if (what.empty()) return store(pol.name, std::string(name)), nullptr;
        if (what == "mode") {
            if (value != "main" && value != "aggressive") return "expected main or aggressive";
            store(pol.mode, value == "aggressive" ? 2 : 1);
        } else if (what == "proposals") {
            store(pol.proposals, values(p, 5));
        } else if (what == "certificate") {
            return policy_certificate(pol, p);
        } else if (what == "pre-shared-key") {
            /* "pre-shared-key ascii-text|hexadecimal KEY": never part of a report. JunOS saves a key
             * encrypted ("$9$..."), which the model cannot hold; a clear hexadecimal key is bytes,
             * not the text the model keeps. */
            const std::string_view key = text::unquote(word(p, 6));
            if (key.empty()) return "missing key";
            store(pol.auth, 3);
            if (key.starts_with("$9$")) return kEncryptedPreSharedKey;
            if (value == "hexadecimal")
                return "not read: a pre-shared key given in hexadecimal has no place in the model, which keeps a key as "
                       "text; the peer is kept without it";
            pol.key.assign(key);
        } else {
            return no_place(p, 4); /* "proposal-set", "description", "reauth-frequency" ... */
        }
        return nullptr;
    }
    if (iequals(kind, "gateway")) {
        IkeGateway &gw = named(ipsec.gateways, &IkeGateway::name, name);
        if (gw.line == 0) gw.line = ledger::statement_line();
        gw.lines.push_back(ledger::statement_line());
        if (what.empty()) return store(gw.name, std::string(name)), nullptr;
        if (what == "ike-policy" && !value.empty()) {
            store(gw.policy, std::string(value));
            gw.policy_line = ledger::statement_line();
        } else if (what == "address" && !value.empty()) {
            if (!parse_ipv4(value, gw.address)) gw.hostname.assign(value);
            ledger::stored();
            if (word(p, 6).size() > 0) return "a second address of the peer has no place";
        } else {
            return no_place(p, 4); /* "external-interface", "dead-peer-detection", "local-identity" ... */
        }
        return nullptr;
    }
    return no_place(p, 2);
}

/* "security ipsec proposal|policy|vpn NAME SETTING VALUE ..." */
const char *ipsec_stmt(IpsecConfig &ipsec, Path p) {
    std::string_view kind = word(p, 2), name = word(p, 3), what = word(p, 4), value = word(p, 5);
    if (name.empty()) return no_place(p, 2); /* "vpn-monitor-options", "traceoptions" ... */
    if (iequals(kind, "proposal")) {
        TransformSet &ts = named(ipsec.transform_sets, &TransformSet::name, name);
        ts.mode = 1;
        if (what.empty()) return ledger::stored(), nullptr;
        if (what == "protocol") {
            /* "bundle": AH and ESP together */
            const int32_t code = iequals(value, "ah") ? 1 : iequals(value, "esp") ? 2 : iequals(value, "bundle") ? 3 : 0;
            if (code == 0) return "expected esp, ah or bundle";
            store(ts.protocol, code);
        } else if (what == "authentication-algorithm") {
            const int32_t code = text::istarts_with(value, "hmac-sha1") ? 3 : text::istarts_with(value, "hmac-md5") ? 4 : 0;
            if (code == 0) return "authentication algorithm has no place";
            store(ts.auth, code);
        } else if (what == "encryption-algorithm") {
            const int32_t code = encr_code(value);
            if (code == 0) return "encryption algorithm has no place";
            store(ts.encr, code);
        } else if (what == "lifetime-seconds") {
            if (!number(value, 0, INT32_MAX, ts.lifetime)) return "bad lifetime";
            ledger::stored();
        } else {
            return no_place(p, 4); /* "lifetime-kilobytes", "description" ... */
        }
        return nullptr;
    }
    if (iequals(kind, "policy")) {
        CryptoMap &pol = named(ipsec.ipsec_policies, &CryptoMap::set, name);
        if (what.empty()) return ledger::stored(), nullptr;
        if (what == "proposals") {
            store(pol.transform_sets, values(p, 5));
        } else if (what == "perfect-forward-secrecy") {
            if (value.empty()) return nullptr; /* its block header */
            if (value != "keys" || !group_code(word(p, 6), pol.pfs)) return "PFS group has no place";
            ledger::stored();
        } else {
            return no_place(p, 4); /* "proposal-set", "description" ... */
        }
        return nullptr;
    }
    if (iequals(kind, "vpn")) {
        CryptoMap &vpn = named(ipsec.maps, &CryptoMap::set, name);
        vpn.lines.push_back(ledger::statement_line());
        if (what.empty()) return ledger::stored(), nullptr;
        if (what == "bind-interface" && !value.empty()) {
            store(vpn.bind_interface, std::string(value));
        } else if (what == "ike" && value.empty()) {
            return nullptr; /* its block header */
        } else if (what == "ike" && value == "gateway" && !word(p, 6).empty()) {
            store(vpn.gateway, std::string(word(p, 6)));
            vpn.gateway_line = ledger::statement_line();
        } else if (what == "ike" && value == "ipsec-policy" && !word(p, 6).empty()) {
            store(vpn.ipsec_policy, std::string(word(p, 6)));
            vpn.ipsec_policy_line = ledger::statement_line();
        } else {
            return no_place(p, what == "ike" ? 5 : 4); /* "establish-tunnels", "vpn-monitor", "df-bit", "proxy-identity" ... */
        }
        return nullptr;
    }
    return no_place(p, 2);
}

/* "A/len" into dotted address and mask texts; a bare address "A" is a /32. */
bool prefix_texts(std::string_view s, std::string &address, std::string &mask) {
    Address a;
    std::string written;
    if (!text::parse_junos_prefix(s, a, written)) return false;
    char buf[16];
    format_ipv4(a.value, buf);
    address = buf;
    format_ipv4(a.mask, buf);
    mask = buf;
    return true;
}

/* A condition of a NAT rule the model has no place for: the rule is left out (the finish
 * reports it with its lines), since written without it the rule would translate more. */
const char *rule_left_out(NatRule &rule, Path p, std::size_t from, const char *reason = kConditionLeftOut) {
    if (rule.left_out == nullptr) {
        rule.left_out = reason;
        rule.left_out_words = text::join(p, from);
        rule.left_out_line = ledger::statement_line();
    }
    return nullptr;
}

/* "security nat source|destination|static ..." */
const char *nat(NatConfig &cfg, Path p) {
    std::string_view kind = word(p, 2);
    const bool source = iequals(kind, "source"), destination = iequals(kind, "destination");
    if (!source && !destination && !iequals(kind, "static")) return no_place(p, 2); /* "proxy-arp", "traceoptions" ... */
    if (iequals(word(p, 3), "pool") && !word(p, 4).empty() && !iequals(kind, "static")) {
        NatPool &pool = named(cfg.pools, &NatPool::name, word(p, 4));
        if (word(p, 5).empty()) return ledger::stored(), nullptr;
        if (word(p, 5) != "address" || word(p, 6).empty()) return no_place(p, 5); /* "routing-instance", "port" ... */
        std::string mask;
        if (!prefix_texts(word(p, 6), pool.first, mask)) return "bad pool address";
        pool.mask = mask;
        for (std::size_t i = 7; i < p.size(); i += 2) {
            std::string unused;
            if (i + 1 >= p.size()) return "words after the pool address not read";
            if (p[i] == "to") {
                if (!prefix_texts(p[i + 1], pool.last, unused)) return "bad pool address";
            } else if (p[i] == "port") {
                pool.port.assign(p[i + 1]);
            } else {
                return "words after the pool address not read";
            }
        }
        ledger::stored();
        return nullptr;
    }
    if (!iequals(word(p, 3), "rule-set") || word(p, 4).empty()) return no_place(p, 3);
    std::string_view set = word(p, 4);
    NatRuleSet &rs = named(cfg.rule_sets, &NatRuleSet::name, set);
    if (word(p, 5).empty()) return ledger::stored(), nullptr;
    if (word(p, 5) == "from" || word(p, 5) == "to") {
        if (word(p, 6).empty()) return nullptr; /* its block header */
        if (word(p, 6) != "zone" || word(p, 7).empty()) return "a rule set's interface or routing instance has no place";
        store(word(p, 5) == "from" ? rs.from_zone : rs.to_zone, std::string(word(p, 7)));
        return nullptr;
    }
    if (word(p, 5) != "rule" || word(p, 6).empty()) return no_place(p, 5); /* "description" ... */
    NatRule &rule = named(cfg.rules, &NatRule::id, word(p, 6));
    rule.rule_set.assign(set);
    rule.destination = !source;
    rule.inbound = !source;
    if (!source && rule.lines.empty()) rule.mode = 0;
    rule.lines.push_back(ledger::statement_line()); /* read, or reported, when the rule is finished */
    std::string_view stage = word(p, 7), what = word(p, 8), value = word(p, 9);
    if (stage.empty() || what.empty() || (value.empty() && stage == "then")) {
        if (!stage.empty() && stage != "match" && stage != "then") return no_place(p, 7); /* "description" */
        return nullptr;                                                                   /* the rule's block headers */
    }
    if (stage == "match") {
        if (value.empty()) return nullptr; /* a block header */
        std::string addr, mask;
        const bool own = (what == "source-address" && source) || (what == "destination-address" && !source);
        const bool other = (what == "destination-address" && source) || (what == "source-address" && !source);
        if (own || other) {
            uint32_t a = 0, m = 0;
            if (!prefix_texts(value, addr, mask)) return rule_left_out(rule, p, 8, "bad match address");
            parse_ipv4(addr, a);
            parse_ipv4(mask, m);
            uint32_t &into = own ? rule.orig_address : rule.orig_other.address;
            uint32_t &into_mask = own ? rule.orig_mask : rule.orig_other.mask;
            /* a second address of the match: the rule's one address cannot hold both */
            if (into != 0 && (into != a || into_mask != m)) return rule_left_out(rule, p, 8);
            into = a;
            into_mask = m;
        } else if (what == "destination-port" && !source) {
            const std::string_view port = value == "port" ? word(p, 10) : value;
            if (port.empty() || (!rule.orig_port.empty() && rule.orig_port != port)) return rule_left_out(rule, p, 8);
            rule.orig_port.assign(port);
        } else {
            /* "source-port", "protocol", "application", "source-address-name" ... */
            return rule_left_out(rule, p, 8);
        }
        return nullptr;
    }
    if (stage != "then") return no_place(p, 7);
    if (what == "source-nat" && source) {
        if (value == "interface") {
            rule.mode = 2;
            rule.to_interface = true;
        } else if (value == "pool" && !word(p, 10).empty()) {
            rule.pool.assign(word(p, 10));
        } else if (value == "off") {
            rule.mode = 0; /* no translation: an exemption */
        } else {
            return no_place(p, 9);
        }
    } else if (what == "destination-nat" && destination) {
        if (value == "pool" && !word(p, 10).empty()) rule.pool.assign(word(p, 10));
        else if (value != "off") return no_place(p, 9);
    } else if (what == "static-nat" && value == "prefix" && !word(p, 10).empty()) {
        std::string addr, mask;
        if (!prefix_texts(word(p, 10), addr, mask)) return "bad static prefix";
        parse_ipv4(addr, rule.xlated_address);
    } else {
        return no_place(p, 8); /* "static-nat inet", "source-nat persistent-nat" ... */
    }
    return nullptr;
}

/* "security zones security-zone Z interfaces I" (the zone's interfaces); the zones' other
 * settings (host inbound traffic, screens, address books) have no place in the model. */
const char *zones(NatIpsecConfig &cfg, Path path) {
    if (word(path, 2) == "security-zone" && word(path, 4) == "interfaces" && !word(path, 5).empty()) {
        const std::pair<std::string, std::string> entry(word(path, 3), word(path, 5));
        if (std::find(cfg.zone_interfaces.begin(), cfg.zone_interfaces.end(), entry) == cfg.zone_interfaces.end())
            cfg.zone_interfaces.push_back(entry);
        ledger::stored();
        /* the interface's own host inbound traffic */
        return word(path, 6).empty() ? nullptr : no_place(path, 6);
    }
    /* a zone's host inbound traffic, screen, address book ... */
    return no_place(path, word(path, 2) == "security-zone" ? 4 : 2);
}

} // namespace

const char *security(NatIpsecConfig &cfg, Path path, bool block_header) {
    if (block_header) return nullptr; /* its statements follow, and are read one by one */
    std::string_view section = word(path, 1);
    if (iequals(section, "ike")) return ike(cfg.ipsec, path);
    if (iequals(section, "ipsec")) return ipsec_stmt(cfg.ipsec, path);
    if (iequals(section, "pki")) return pki(cfg.ipsec, path);
    if (iequals(section, "nat")) return nat(cfg.nat, path);
    if (iequals(section, "zones")) return zones(cfg, path);
    /* the model holds a firewall's policies (a ScreenOS device's are read), but no reader fills
     * them from a JunOS firewall's yet */
    if (iequals(section, "policies")) return text::kNotReadYet;
    /* screens, address books, flow and ALG settings, logging ...: the model has no place for
     * them on a JunOS firewall */
    return no_place(path, 1);
}

namespace {

/* The other lines of a block left out (`lines` less `own`), reported with it. */
void left_out_with(DeviceConfig &cfg, const std::string &where, const std::vector<int32_t> &lines, int32_t own,
                   const char *what) {
    for (int32_t line : lines)
        if (line != own) text::add_issue(cfg, where, std::string("left out with its ") + what, line);
}

/* The IPsec VPNs and IKE gateways naming what the file does not define: JunOS commits none of
 * them, so each is left out, reported at the line naming the missing gateway or policy (a VPN
 * whose gateway is left out goes with it). A gateway with no peer address the model holds (a
 * dynamic peer) keeps its settings without a peer, reported once. */
void ipsec_references_settle(DeviceConfig &cfg) {
    IpsecConfig &ipsec = cfg.nat_ipsec.ipsec;
    std::unordered_set<std::string> policies, ipsec_policies;
    for (const IkePeer &p : ipsec.ike_policies) policies.insert(p.name);
    for (const CryptoMap &p : ipsec.ipsec_policies) ipsec_policies.insert(p.set);
    std::unordered_set<std::string> gateways;
    std::erase_if(ipsec.gateways, [&](const IkeGateway &gw) {
        if (!gw.policy.empty() && !policies.contains(gw.policy)) {
            text::add_issue(cfg, "security ike gateway " + gw.name,
                            "left out: IKE policy " + gw.policy +
                                " is not defined in the file, and the device commits no gateway naming a missing policy",
                            gw.policy_line != 0 ? gw.policy_line : gw.line);
            left_out_with(cfg, "security ike gateway " + gw.name, gw.lines, gw.policy_line, "gateway");
            return true;
        }
        if (gw.address == 0 && gw.hostname.empty())
            text::add_issue(cfg, "security ike gateway " + gw.name,
                            "not read: the gateway gives no peer address the model holds, so its IKE policy and VPNs name "
                            "no peer",
                            gw.line);
        gateways.insert(gw.name);
        return false;
    });
    std::erase_if(ipsec.maps, [&](const CryptoMap &vpn) {
        const bool no_gateway = !vpn.gateway.empty() && !gateways.contains(vpn.gateway);
        const bool no_policy = !vpn.ipsec_policy.empty() && !ipsec_policies.contains(vpn.ipsec_policy);
        if (!no_gateway && !no_policy) return false;
        const std::string where = "security ipsec vpn " + vpn.set;
        if (no_gateway)
            text::add_issue(cfg, where,
                            "left out: IKE gateway " + vpn.gateway +
                                " is not defined in the file (or is left out), and the device commits no VPN naming a "
                                "missing gateway",
                            vpn.gateway_line);
        else
            text::add_issue(cfg, where,
                            "left out: IPsec policy " + vpn.ipsec_policy +
                                " is not defined in the file, and the device commits no VPN naming a missing policy",
                            vpn.ipsec_policy_line);
        left_out_with(cfg, where, vpn.lines, no_gateway ? vpn.gateway_line : vpn.ipsec_policy_line, "VPN");
        return true;
    });
}

} // namespace

void security_finish(DeviceConfig &cfg) {
    ipsec_references_settle(cfg);
    std::vector<NatRule> &rules = cfg.nat_ipsec.nat.rules;
    for (const NatRule &r : rules) {
        if (r.left_out == nullptr) {
            for (int32_t line : r.lines) ledger::read(line);
            continue;
        }
        const std::string where = "security nat rule-set " + r.rule_set + " rule " + r.id;
        for (int32_t line : r.lines)
            text::add_issue(cfg, where,
                            line != r.left_out_line ? std::string("left out with its rule: a condition of it is not read")
                            : std::string_view(r.left_out) == kConditionLeftOut
                                ? std::string(r.left_out) + " (" + r.left_out_words + ")"
                                : std::string(r.left_out) + "; the rule is left out",
                            line);
    }
    std::erase_if(rules, [](const NatRule &r) { return r.left_out != nullptr && !r.lines.empty(); });
}

} // namespace rtrcfg::junos
