/* Reading the IOS NAT and crypto statements into the NAT/IPsec part of a parsed configuration.
 * Statement forms are read broadly: optional words in any of their places, key types ("0", "6")
 * before keys, abbreviations that IOS itself writes out in saved configurations. */
#include "common/ios/nat_ipsec_ios.h"

#include <algorithm>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

using ios::CryptoBlock;
using ios::CryptoOpen;
using text::Words;

namespace {

using text::iequals;

using text::word;

std::string join_from(Words w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (!out.empty()) out.push_back(' ');
        out.append(w[i]);
    }
    return out;
}

using text::number;

/* "N" or "never" (-2). */
bool timeout_value(std::string_view s, int32_t &out) {
    if (iequals(s, "never")) {
        out = -2;
        return true;
    }
    return number(s, 0, 2147483647, out);
}

/* ---- ip nat ---------------------------------------------------------------------------------- */

/* "pool NAME FIRST LAST {netmask M | prefix-length N} [type rotary|match-host]" */
const char *nat_pool(NatConfig &nat, Words a) {
    NatPool pool;
    const char *reason = nullptr;
    pool.name.assign(word(a, 0));
    if (pool.name.empty()) return "missing pool name";
    uint32_t v = 0;
    std::size_t i = 1;
    if (parse_ipv4(word(a, 1), v) && parse_ipv4(word(a, 2), v)) {
        pool.first.assign(word(a, 1));
        pool.last.assign(word(a, 2));
        i = 3;
    } else if (!iequals(word(a, 1), "netmask") && !iequals(word(a, 1), "prefix-length")) {
        return "bad address range";
    }
    for (; i < a.size(); ++i) {
        if (iequals(a[i], "netmask")) {
            uint32_t m = 0;
            if (!text::parse_mask(word(a, i + 1), m)) return "bad netmask";
            pool.mask.assign(word(a, ++i));
        } else if (iequals(a[i], "prefix-length")) {
            int32_t len = 0;
            if (!number(word(a, i + 1), 0, 32, len)) return "bad prefix length";
            char dotted[16];
            format_ipv4(prefix_mask(len), dotted);
            pool.mask = dotted;
            ++i;
        } else if (iequals(a[i], "type")) {
            if (iequals(word(a, i + 1), "rotary")) pool.type = 4;
            else if (iequals(word(a, i + 1), "match-host")) pool.type = 5;
            else reason = "pool type has no place in the model";
            ++i;
        } else {
            reason = "pool setting has no place in the model"; /* "add-route", "accounting" ... */
        }
    }
    store_back(nat.pools, std::move(pool));
    return reason;
}

/* "inside|outside source|destination {list ACL | route-map RM} {pool P | interface IF}
 *  [vrf V] [overload]" and "... source static [network|tcp|udp] LOCAL [PORT] GLOBAL [PORT]
 *  [MASK] [extendable]". */
const char *nat_translation(NatConfig &nat, Words a) {
    NatRule rule;
    rule.id = join_from(a, 0);
    if (nat.rule_ids.contains(rule.id)) {
        ledger::stored(); /* written again: the device holds it once */
        return nullptr;
    }
    rule.inbound = iequals(word(a, 0), "outside");
    rule.destination = iequals(word(a, 1), "destination");
    if (!iequals(word(a, 1), "source") && !rule.destination) return "expected source or destination";
    std::size_t i = 2;
    if (iequals(word(a, i), "static")) {
        rule.mode = 0;
        ++i;
        bool network = false;
        if (iequals(word(a, i), "network")) {
            network = true;
            ++i;
        } else if (iequals(word(a, i), "tcp") || iequals(word(a, i), "udp")) {
            rule.protocol = iequals(word(a, i), "tcp") ? 6 : 17;
            ++i;
        }
        if (!parse_ipv4(word(a, i), rule.orig_address)) return "bad local address";
        ++i;
        rule.orig_mask = 0xFFFFFFFFu;
        if (rule.protocol != -2) rule.orig_port.assign(word(a, i++));
        if (iequals(word(a, i), "interface")) {
            rule.interface = intf_name_at(a, i + 1);
            rule.to_interface = true;
            if (rule.interface.empty()) return "missing interface";
            i += 1 + intf_name_words(a, i + 1);
        } else if (!parse_ipv4(word(a, i), rule.xlated_address)) {
            return "bad global address";
        } else {
            ++i;
        }
        if (rule.protocol != -2) rule.xlated_port.assign(word(a, i++));
        if (network) {
            std::string_view mw = word(a, i);
            uint32_t m = 0;
            int32_t len = 0;
            if (mw.starts_with("/")) {
                if (!number(mw.substr(1), 0, 32, len)) return "bad mask";
                rule.orig_mask = prefix_mask(len);
                ++i;
            } else if (text::parse_mask(mw, m)) {
                rule.orig_mask = m;
                ++i;
            }
        }
        const char *reason = nullptr;
        for (; i < a.size(); ++i) {
            if (iequals(a[i], "extendable")) rule.extendable = true;
            else if (iequals(a[i], "no-alias")) rule.no_alias = true;
            else if (iequals(a[i], "no-payload")) rule.no_payload = true;
            else if (iequals(a[i], "add-route")) rule.add_route = true;
            else reason = "static translation option has no place"; /* "vrf V", "redundancy N", "route-map RM" ... */
        }
        nat.rule_ids.insert(rule.id);
        store_back(nat.rules, std::move(rule));
        return reason;
    }
    if (iequals(word(a, i), "list")) {
        rule.acl.assign(word(a, i + 1));
        if (rule.acl.empty()) return "missing access list";
    } else if (iequals(word(a, i), "route-map")) {
        rule.route_map.assign(word(a, i + 1));
        if (rule.route_map.empty()) return "missing route map";
    } else {
        return "expected list, route-map or static";
    }
    i += 2;
    if (iequals(word(a, i), "pool")) {
        rule.pool.assign(word(a, i + 1));
    } else if (iequals(word(a, i), "interface")) {
        rule.interface = intf_name_at(a, i + 1);
        rule.to_interface = true;
    } else {
        return "expected pool or interface";
    }
    if (rule.pool.empty() && rule.interface.empty()) return "missing pool or interface name";
    const char *reason = nullptr;
    for (i += 1 + (rule.pool.empty() ? intf_name_words(a, i + 1) : 1); i < a.size(); ++i) {
        if (iequals(a[i], "overload")) rule.mode = 2;
        else reason = "translation option has no place in the model"; /* "vrf V", "reversible", "oer" ... */
    }
    nat.rule_ids.insert(rule.id);
    store_back(nat.rules, std::move(rule));
    return reason;
}

/* "translation timeout|udp-timeout|...|port-timeout tcp|udp P N|max-entries ..." */
const char *nat_translation_settings(NatConfig &nat, Words a) {
    static constexpr std::string_view kTimeouts[] = {"timeout",        "udp-timeout",  "dns-timeout",  "tcp-timeout",
                                                     "finrst-timeout", "icmp-timeout", "pptp-timeout", "syn-timeout"};
    std::string_view what = word(a, 0);
    for (std::size_t k = 0; k < std::size(kTimeouts); ++k)
        if (iequals(what, kTimeouts[k])) {
            if (!timeout_value(word(a, 1), nat.timeouts[k])) return "bad timeout";
            ledger::stored();
            return nullptr;
        }
    if (iequals(what, "port-timeout")) {
        NatPortTimeout t;
        if (!iequals(word(a, 1), "tcp") && !iequals(word(a, 1), "udp")) return "expected tcp or udp";
        t.tcp = iequals(word(a, 1), "tcp");
        if (!number(word(a, 2), 0, 65535, t.port) || !timeout_value(word(a, 3), t.timeout)) return "bad port timeout";
        store_back(nat.port_timeouts, t);
        return nullptr;
    }
    if (iequals(what, "max-entries")) {
        NatLimit limit;
        std::string_view kind = word(a, 1);
        std::size_t value = 2;
        if (iequals(kind, "all-vrf")) {
            limit.kind = 0;
        } else if (iequals(kind, "vrf") || iequals(kind, "list") || iequals(kind, "host")) {
            limit.kind = iequals(kind, "vrf") ? 0 : iequals(kind, "list") ? 1 : 2;
            limit.name.assign(word(a, 2));
            value = 3;
        } else {
            if (!number(kind, 0, 2147483647, nat.max_entries)) return "bad maximum";
            ledger::stored();
            return nullptr;
        }
        if (!number(word(a, value), 0, 2147483647, limit.limit)) return "bad maximum";
        store_back(nat.limits, std::move(limit));
        return nullptr;
    }
    return text::kNotModelled; /* the other translation settings */
}

/* ---- crypto ---------------------------------------------------------------------------------- */

using text::find_named;
using text::Named;

/* Encryption algorithms: "aes" in any key length or mode ("aes-256", "aes-cbc-128") is AES. */
int32_t encr_code(std::string_view s) {
    if (iequals(s, "des")) return 1;
    if (iequals(s, "3des")) return 2;
    if (text::istarts_with(s, "aes")) return 3;
    return 0;
}

/* Hash and integrity algorithms of IKE: SHA-1 and MD5 (SHA-2 hashes have no code). */
constexpr Named kHashes[] = {{"sha", 1}, {"sha1", 1}, {"sha-1", 1}, {"md5", 2}};
/* Authentication methods: "pre-share", "rsa-sig", "rsa-encr". */
constexpr Named kAuthMethods[] = {{"pre-share", 3}, {"rsa-sig", 1}, {"rsa-encr", 2}};
/* The Diffie-Hellman groups the records name (their numbers are their codes). */
constexpr int32_t kDhGroups[] = {1, 2, 5, 14, 15, 16, 19, 20, 21, 24};

/* A DH group number the records name: "14", or "group14" when `prefixed`. */
bool dh_group(std::string_view s, bool prefixed, int32_t &out) {
    if (prefixed) {
        if (!text::istarts_with(s, "group")) return false;
        s.remove_prefix(5);
    }
    int32_t g = 0;
    if (!number(s, 0, 100, g)) return false;
    for (int32_t known : kDhGroups)
        if (g == known) {
            out = g;
            return true;
        }
    return false;
}

/* "[0|6|7] KEY": the key after an optional encryption-type digit, which goes to `type` (-1 when
 * none is written). */
std::string_view key_after_type(Words a, std::size_t &i, int32_t &type) {
    type = -1;
    if (word(a, i).size() == 1 && word(a, i)[0] >= '0' && word(a, i)[0] <= '9' && !word(a, i + 1).empty())
        type = word(a, i++)[0] - '0';
    return word(a, i++);
}

/* "seconds N" and "kilobytes N" pairs of a security-association lifetime, from w[0] on. */
const char *sa_lifetime(Words w, int32_t &seconds, int32_t &kilobytes) {
    if (w.empty()) return "missing lifetime";
    for (std::size_t i = 0; i < w.size(); i += 2) {
        int32_t v = 0;
        const bool secs = iequals(w[i], "seconds"), kbytes = iequals(w[i], "kilobytes");
        if (!secs && !kbytes) return "lifetime other than seconds or kilobytes not read";
        if (kbytes && iequals(word(w, i + 1), "disable"))
            return "a lifetime without a volume limit not read: the model has no place for it";
        if (!number(word(w, i + 1), 0, 2147483647, v)) return "bad lifetime";
        store(secs ? seconds : kilobytes, v);
    }
    return nullptr;
}

/* One row of a statement table: a keyword pattern and its handler. */
template <typename Handler>
struct CryptoRow {
    std::string_view pattern;
    Handler handler;
};

/* Every table here takes the row whose pattern matches the most leading words. */
constexpr text::MatchRule kCryptoRule = text::MatchRule::longest;

template <typename Handler, std::size_t N>
const CryptoRow<Handler> *row_of(const CryptoRow<Handler> (&rows)[N], Words w, std::size_t &matched) {
    return text::find_row(std::span<const CryptoRow<Handler>>(rows), w, matched, kCryptoRule);
}

/* ---- lines of an IKE proposal ("crypto isakmp|ikev1|ikev2 policy", "crypto ikev2 proposal") ---- */

using ProposalHandler = const char *(*)(IkeProposal &, Words);

/* "encr|encryption ALG [KEY-LENGTH]": one algorithm; an IKEv2 list of several keeps its first. */
const char *proposal_encr(IkeProposal &p, Words w) {
    const int32_t encr = encr_code(word(w, 1));
    if (encr == 0) return "encryption algorithm has no place";
    store(p.encr, encr);
    int32_t bits = 0;
    const std::size_t rest = number(word(w, 2), 0, 1024, bits) ? 3 : 2;
    return w.size() > rest ? "encryption algorithms after the first not read: the model holds one" : nullptr;
}

/* "hash ALG" / IKEv2 "integrity ALG [ALG...]". */
const char *proposal_hash(IkeProposal &p, Words w) {
    if (!find_named(kHashes, word(w, 1), p.hash)) return "hash algorithm has no place";
    ledger::stored();
    return w.size() > 2 ? "integrity algorithms after the first not read: the model holds one" : nullptr;
}

const char *proposal_auth(IkeProposal &p, Words w) {
    if (!find_named(kAuthMethods, word(w, 1), p.auth)) return "unknown authentication";
    ledger::stored();
    return nullptr;
}

/* "group N [N...]" */
const char *proposal_group(IkeProposal &p, Words w) {
    int32_t other = 0;
    if (!dh_group(word(w, 1), false, p.group)) return number(word(w, 1), 0, 100, other) ? "DH group has no place" : "bad group";
    ledger::stored();
    return w.size() > 2 ? "DH groups after the first not read: the model holds one" : nullptr;
}

/* "lifetime N", IKEv2 "lifetime seconds N". */
const char *proposal_lifetime(IkeProposal &p, Words w) {
    const std::size_t at = iequals(word(w, 1), "seconds") ? 2 : 1;
    if (iequals(word(w, at), "none")) return "an unlimited lifetime not read: the model has no place for it";
    if (!number(word(w, at), 0, 2147483647, p.lifetime)) return "bad lifetime";
    ledger::stored();
    return w.size() > at + 1 ? "words after the lifetime not read" : nullptr;
}

const char *proposal_other(IkeProposal &, Words) { return "IKE proposal setting has no place"; }

constexpr CryptoRow<ProposalHandler> kProposalRows[] = {
    {"encr", proposal_encr},           {"encryption", proposal_encr},
    {"hash", proposal_hash},           {"integrity", proposal_hash},
    {"authentication", proposal_auth}, {"group", proposal_group},
    {"lifetime", proposal_lifetime},   {"*", proposal_other},
};

const char *proposal_line(IkeProposal &p, Words w) {
    std::size_t matched = 0;
    const CryptoRow<ProposalHandler> *row = row_of(kProposalRows, w, matched);
    return row != nullptr ? row->handler(p, w) : nullptr;
}

/* ---- transform sets and IKEv2 IPsec proposals ---- */

/* The transforms of a transform set: protocol, encryption and authentication; a key length
 * after an encryption ("esp-aes 256", "esp-gcm 128") belongs to it. The reason names the
 * transforms the model has no place for; the caller copies it before the next statement. */
const char *transforms(TransformSet &ts, Words a) {
    static constexpr Named kEsp[] = {{"esp-des", 1}, {"esp-3des", 2}};
    static constexpr Named kAuth[] = {{"esp-sha-hmac", 3}, {"esp-md5-hmac", 4}, {"ah-sha-hmac", 3}, {"ah-md5-hmac", 4}};
    thread_local std::string reason;
    reason.clear();
    std::size_t unread = 0;
    bool esp = false, ah = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string_view t = a[i];
        int32_t code = 0;
        const bool key_length = number(word(a, i + 1), 0, 1024, code);
        if (find_named(kEsp, t, ts.encr) || (text::istarts_with(t, "esp-aes") && (ts.encr = 3))) {
            esp = true;
            if (text::istarts_with(t, "esp-aes") && key_length) ++i;
        } else if (find_named(kAuth, t, ts.auth)) {
            (text::istarts_with(t, "ah-") ? ah : esp) = true;
        } else {
            reason.append(unread++ == 0 ? "" : " ").append(t);
            if (key_length) reason.append(" ").append(a[++i]);
        }
    }
    ts.protocol = esp && ah ? 3 : esp ? 2 : ah ? 1 : 0;
    if (esp || ah) ledger::stored();
    if (unread == 0) return nullptr;
    reason.insert(0, unread > 1 ? "transforms " : "transform ");
    reason.append(" not read: the model has no place for ").append(unread > 1 ? "them" : "it");
    return reason.c_str();
}

/* The transform set named `name`, added when the file has not named it before (the search
 * starts with the last one, which its one-line mode statement follows). */
TransformSet &transform_set_named(IpsecConfig &ipsec, std::string_view name, std::size_t &index) {
    for (index = ipsec.transform_sets.size(); index-- > 0;)
        if (ipsec.transform_sets[index].name == name) return ipsec.transform_sets[index];
    index = ipsec.transform_sets.size();
    TransformSet &ts = ipsec.transform_sets.emplace_back();
    ts.name.assign(name);
    ts.mode = 1; /* tunnel unless "mode transport" says otherwise */
    return ts;
}

/* "NAME TRANSFORM..." or (a firewall's one-line form) "NAME mode transport|tunnel", from a[at]. */
const char *transform_set_at(IpsecConfig &ipsec, Words a, std::size_t at, CryptoOpen &opened) {
    if (word(a, at).empty() || a.size() < at + 2) return "missing transform-set name or transforms";
    std::size_t index = 0;
    TransformSet &ts = transform_set_named(ipsec, a[at], index);
    opened = CryptoOpen{CryptoBlock::transform_set, index, at + 1};
    if (iequals(a[at + 1], "mode")) {
        store(ts.mode, iequals(word(a, at + 2), "transport") ? 2 : 1);
        return nullptr;
    }
    return transforms(ts, a.subspan(at + 1));
}

/* " protocol esp encryption ALG..." and " protocol esp integrity ALG..." of an IKEv2 IPsec
 * proposal; the first algorithm of each list is read. */
const char *ipsec_proposal_line(TransformSet &ts, Words w) {
    if (!iequals(word(w, 0), "protocol") || !iequals(word(w, 1), "esp")) return "IPsec proposal setting has no place";
    ts.protocol = 2;
    if (iequals(word(w, 2), "encryption")) {
        const int32_t encr = encr_code(word(w, 3));
        if (encr == 0) return "encryption algorithm has no place";
        store(ts.encr, encr);
    } else if (iequals(word(w, 2), "integrity")) {
        static constexpr Named kIntegrity[] = {{"sha-1", 3}, {"sha", 3}, {"md5", 4}};
        if (!find_named(kIntegrity, word(w, 3), ts.auth)) return "integrity algorithm has no place";
        ledger::stored();
    } else {
        return "IPsec proposal setting has no place";
    }
    return w.size() > 4 ? "algorithms after the first not read: the model holds one" : nullptr;
}

/* ---- crypto map, dynamic map and IPsec profile entries ---- */

using MapHandler = const char *(*)(CryptoMap &, Words);

const char *map_match_address(CryptoMap &map, Words w) {
    if (word(w, 2).empty()) return "missing access list";
    store(map.acl, std::string(word(w, 2)));
    return w.size() > 3 ? "words after the access list not read" : nullptr;
}

/* "set peer A [B ...] [default]": a firewall names several peers on one line. */
const char *map_peer(CryptoMap &map, Words w) {
    if (word(w, 2).empty()) return "missing peer";
    for (std::size_t i = 2; i < w.size(); ++i)
        if (!iequals(w[i], "default")) store_back(map.peers, std::string(w[i]));
    return nullptr;
}

/* "set transform-set T...", "set ikev1 transform-set T...", "set ikev2 ipsec-proposal P...". */
const char *map_transform_sets(CryptoMap &map, Words w) {
    const std::size_t from = iequals(word(w, 1), "transform-set") ? 2 : 3;
    if (w.size() <= from) return "missing transform set";
    /* "set transform-set" written again (an entry named again) gives the entry's whole list */
    if (from == 2) map.transform_sets.clear();
    for (std::size_t i = from; i < w.size(); ++i) store_back(map.transform_sets, std::string(w[i]));
    return nullptr;
}

/* "set pfs [groupN]": without a group, the default group 1. */
const char *map_pfs(CryptoMap &map, Words w) {
    if (word(w, 2).empty()) {
        store(map.pfs, 1);
        return nullptr;
    }
    if (dh_group(word(w, 2), true, map.pfs)) {
        ledger::stored();
        return nullptr;
    }
    return text::istarts_with(word(w, 2), "group") ? "PFS group has no place" : "bad PFS group";
}

const char *map_lifetime(CryptoMap &map, Words w) {
    return sa_lifetime(w.subspan(std::min<std::size_t>(3, w.size())), map.lifetime_seconds, map.lifetime_kilobytes);
}

/* "inbound|outbound ah SPI KEY" or "inbound|outbound esp SPI [cipher KEY] [authenticator
 * KEY]" of "set session-key": one direction's manual keys. The SPI is 256 or above. */
const char *map_session_key(CryptoMap &map, Words all) {
    const Words w = all.subspan(2);
    SessionKey key;
    if (iequals(word(w, 0), "outbound")) key.direction = 1;
    else if (!iequals(word(w, 0), "inbound")) return "expected inbound or outbound";
    if (iequals(word(w, 1), "ah")) key.protocol = 1;
    else if (iequals(word(w, 1), "esp")) key.protocol = 2;
    else return "expected ah or esp";
    if (!number(word(w, 2), 0, 2147483647, key.spi) || key.spi < 256) return "bad SPI";
    if (key.protocol == 1) {
        key.auth_key.assign(word(w, 3));
        if (key.auth_key.empty()) return "missing key";
    } else {
        for (std::size_t i = 3; i < w.size(); i += 2) {
            if (word(w, i + 1).empty()) return "missing key";
            if (iequals(w[i], "cipher")) key.encr_key.assign(w[i + 1]);
            else if (iequals(w[i], "authenticator")) key.auth_key.assign(w[i + 1]);
            else return "expected cipher or authenticator";
        }
        if (key.encr_key.empty() && key.auth_key.empty()) return "missing key";
    }
    store_back(map.session_keys, std::move(key));
    return nullptr;
}

const char *map_other(CryptoMap &, Words) { return "crypto map setting has no place"; }

constexpr CryptoRow<MapHandler> kMapRows[] = {
    {"match address", map_match_address},
    {"set peer", map_peer},
    {"set transform-set", map_transform_sets},
    {"set ikev1 transform-set", map_transform_sets},
    {"set ikev2 ipsec-proposal", map_transform_sets},
    {"set pfs", map_pfs},
    {"set security-association lifetime", map_lifetime},
    {"set session-key", map_session_key},
    {"*", map_other},
};

const char *map_line(CryptoMap &map, Words w) {
    std::size_t matched = 0;
    const CryptoRow<MapHandler> *row = row_of(kMapRows, w, matched);
    return row != nullptr ? row->handler(map, w) : nullptr;
}

/* The entry SEQ of the map set NAME (dynamic or not), added when the file has not named it.
 * The search starts with the last entry, which the lines of one entry follow. */
std::size_t map_entry(IpsecConfig &ipsec, std::string_view name, int32_t sequence, bool dynamic) {
    for (std::size_t i = ipsec.maps.size(); i-- > 0;) {
        const CryptoMap &m = ipsec.maps[i];
        if (m.set == name && m.sequence == sequence && m.dynamic == dynamic) return i;
    }
    CryptoMap &map = ipsec.maps.emplace_back();
    map.set.assign(name);
    map.sequence = sequence;
    map.dynamic = dynamic;
    return ipsec.maps.size() - 1;
}

/* "map NAME SEQ [ipsec-isakmp|ipsec-manual] [dynamic D]" opening the entry's block, the
 * firewall's one-line "map NAME SEQ set ...|match address ...", "map NAME local-address IF",
 * "map NAME interface IF", and the same of "dynamic-map". Every line of one entry fills the
 * same entry. */
const char *crypto_map(IpsecConfig &ipsec, Words a, bool dynamic, CryptoOpen &opened) {
    std::string_view name = word(a, 1);
    if (name.empty()) return "missing map name";
    opened.named = 3;
    if (!dynamic && iequals(word(a, 2), "local-address")) {
        if (word(a, 3).empty()) return "missing interface";
        store_back(ipsec.local_addresses, std::pair<std::string, std::string>(name, word(a, 3)));
        return nullptr;
    }
    if (!dynamic && iequals(word(a, 2), "interface")) {
        if (word(a, 3).empty()) return "missing interface";
        store_back(ipsec.map_interfaces, std::pair<std::string, std::string>(name, word(a, 3)));
        return nullptr;
    }
    int32_t sequence = 0;
    if (!number(word(a, 2), 0, 65535, sequence)) return "crypto map setting has no place"; /* "client ...", "isakmp ..." */
    const std::size_t index = map_entry(ipsec, name, sequence, dynamic);
    CryptoMap &map = ipsec.maps[index];
    const Words rest = a.subspan(3);
    if (iequals(word(rest, 0), "set") || iequals(word(rest, 0), "match")) {
        opened.named = 5;
        return map_line(map, rest);
    }
    const char *reason = nullptr;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (iequals(rest[i], "ipsec-manual")) map.manual = true;
        else if (iequals(rest[i], "dynamic")) map.dynamic_set.assign(word(rest, ++i));
        else if (!iequals(rest[i], "ipsec-isakmp")) reason = "crypto map setting has no place"; /* "profile P", "gdoi" ... */
    }
    ledger::stored(); /* the entry: its lines follow */
    opened = CryptoOpen{CryptoBlock::map, index, 3};
    return reason;
}

/* ---- top-level crypto statements (the words after "crypto") ---- */

using TopHandler = const char *(*)(IpsecConfig &, Words, CryptoOpen &);

/* The IKE proposal of priority N, added when the file has not named it before (the search
 * starts with the last one, which the one-line settings of a proposal follow). */
std::size_t proposal_of(IpsecConfig &ipsec, int32_t priority, int32_t version) {
    for (std::size_t i = ipsec.ike_proposals.size(); i-- > 0;) {
        const IkeProposal &p = ipsec.ike_proposals[i];
        if (p.name.empty() && p.priority == priority && p.ike_version == version) return i;
    }
    IkeProposal &p = ipsec.ike_proposals.emplace_back();
    p.priority = priority;
    p.ike_version = version;
    return ipsec.ike_proposals.size() - 1;
}

/* "isakmp|ikev1|ikev2 policy N" opening its block, or a firewall's one-line "isakmp policy N
 * SETTING VALUE". */
const char *top_policy(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    int32_t priority = 0;
    if (!number(word(a, 2), 0, 65535, priority))
        return iequals(a[0], "ikev2") ? "named IKEv2 policy has no place" : "bad policy priority";
    const std::size_t index = proposal_of(ipsec, priority, iequals(a[0], "ikev2") ? 2 : 1);
    if (a.size() > 3) {
        opened.named = 4;
        return proposal_line(ipsec.ike_proposals[index], a.subspan(3));
    }
    ledger::stored(); /* the proposal: its lines follow */
    opened = CryptoOpen{CryptoBlock::isakmp_policy, index, 3};
    return nullptr;
}

/* "ikev2 proposal NAME": a named IKE proposal. */
const char *top_ikev2_proposal(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    if (word(a, 2).empty()) return "missing proposal name";
    IkeProposal &p = store_back(ipsec.ike_proposals, IkeProposal{});
    p.name.assign(a[2]);
    p.ike_version = 2;
    opened = CryptoOpen{CryptoBlock::isakmp_policy, ipsec.ike_proposals.size() - 1, 3};
    return nullptr;
}

/* "isakmp key [T] KEY {address A [M] | address A netmask M | hostname H} [no-xauth] ..." */
const char *top_isakmp_key(IpsecConfig &ipsec, Words all, CryptoOpen &) {
    const Words a = all.subspan(2);
    std::size_t i = 0;
    IkePeer peer;
    int32_t type = -1;
    peer.key.assign(key_after_type(a, i, type));
    if (peer.key.empty()) return "missing key";
    if (iequals(word(a, i), "address")) {
        if (!parse_ipv4(word(a, i + 1), peer.address)) return "bad peer address";
    } else if (iequals(word(a, i), "hostname")) {
        peer.name.assign(word(a, i + 1));
        if (peer.name.empty()) return "missing peer name";
    } else {
        return "expected address or hostname";
    }
    peer.auth = 3;
    if (type > 0) peer.key.clear();
    store_back(ipsec.peers, std::move(peer));
    return type > 0 ? kEncryptedPreSharedKey : nullptr;
}

/* "isakmp keepalive SECONDS [RETRY] [periodic|on-demand]": the interval; the retry and the mode
 * have no place in the model. */
const char *top_keepalive(IpsecConfig &ipsec, Words a, CryptoOpen &) {
    if (!number(word(a, 2), 0, 3600, ipsec.keepalive)) return "bad keepalive";
    ledger::stored();
    return a.size() > 3 ? "keepalive retry and mode have no place in the model" : nullptr;
}

/* "isakmp identity address|hostname|...": the model tells the hostname from the address (its
 * default). */
const char *top_identity(IpsecConfig &ipsec, Words a, CryptoOpen &) {
    if (iequals(word(a, 2), "hostname")) store(ipsec.identity_hostname, true);
    else if (iequals(word(a, 2), "address")) store(ipsec.identity_hostname, false);
    else return "identity other than address or hostname has no place";
    return nullptr;
}

/* "isakmp|ikev1|ikev2 enable IF": IKE is on (the model keeps whether IKE runs, not where). */
const char *top_ike_enable(IpsecConfig &ipsec, Words, CryptoOpen &) {
    store(ipsec.ike_disabled, false);
    return nullptr;
}

/* "keyring NAME": the keys of its lines are the peers' keys; the model has no place for the
 * keyring itself (reported). */
const char *top_keyring(IpsecConfig &, Words a, CryptoOpen &opened) {
    if (word(a, 1).empty()) return "missing keyring name";
    opened.kind = CryptoBlock::keyring;
    return "a keyring's name has no place in the model (its keys are read)";
}

/* "ipsec transform-set NAME ..." and "ipsec ikev1 transform-set NAME ...". */
const char *top_transform_set(IpsecConfig &ipsec, Words a, CryptoOpen &opened) { return transform_set_at(ipsec, a, 2, opened); }
const char *top_ikev1_transform_set(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    return transform_set_at(ipsec, a, 3, opened);
}

/* "ipsec ikev2 ipsec-proposal NAME": a transform set whose lines follow. */
const char *top_ipsec_proposal(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    if (word(a, 3).empty()) return "missing proposal name";
    std::size_t index = 0;
    transform_set_named(ipsec, a[3], index);
    ledger::stored();
    opened = CryptoOpen{CryptoBlock::ipsec_proposal, index, 4};
    return nullptr;
}

const char *top_ipsec_profile(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    CryptoMap map;
    map.set.assign(word(a, 2));
    if (map.set.empty()) return "missing profile name";
    store_back(ipsec.maps, std::move(map));
    opened = CryptoOpen{CryptoBlock::profile, ipsec.maps.size() - 1, 3};
    return nullptr;
}

const char *top_sa_lifetime(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    opened.named = 3;
    return sa_lifetime(a.subspan(3), ipsec.sa_lifetime_seconds, ipsec.sa_lifetime_kilobytes);
}

const char *top_map(IpsecConfig &ipsec, Words a, CryptoOpen &opened) { return crypto_map(ipsec, a, false, opened); }
const char *top_dynamic_map(IpsecConfig &ipsec, Words a, CryptoOpen &opened) { return crypto_map(ipsec, a, true, opened); }

/* A trustpoint or (PIX) CA identity: the first that is no self-signed one names the
 * certification authority; the model has one. */
const char *ca_named(IpsecConfig &ipsec, std::string_view name, CryptoOpen &opened) {
    if (name.empty()) return "missing trustpoint name";
    opened.named = 3;
    if (!ipsec.certification_authority.empty()) return "second certification authority has no place";
    store(ipsec.certification_authority, std::string(name));
    opened.index = 1;
    return nullptr;
}

/* "pki|ca trustpoint NAME", whose lines follow. */
const char *top_trustpoint(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    const char *reason = ca_named(ipsec, word(a, 2), opened);
    opened.kind = CryptoBlock::trustpoint;
    return reason;
}

/* PIX "ca identity NAME [ADDRESS[:SCRIPT]] [LDAP]": the address of the CA has no place. */
const char *top_ca_identity(IpsecConfig &ipsec, Words a, CryptoOpen &opened) {
    const char *reason = ca_named(ipsec, word(a, 2), opened);
    return reason != nullptr ? reason : a.size() > 3 ? "CA address has no place" : nullptr;
}

/* What the records have no place for: ISAKMP profiles, client groups, NAT traversal, IKEv2
 * keyrings and profiles, certificate chains, keys, the other IPsec settings... */
const char *top_not_read(IpsecConfig &, Words, CryptoOpen &) { return "crypto statement has no place"; }

constexpr CryptoRow<TopHandler> kCryptoTopRows[] = {
    {"isakmp policy", top_policy},
    {"ikev1 policy", top_policy},
    {"ikev2 policy", top_policy},
    {"ikev2 proposal", top_ikev2_proposal},
    {"isakmp key", top_isakmp_key},
    {"isakmp keepalive", top_keepalive},
    {"isakmp identity", top_identity},
    {"isakmp enable", top_ike_enable},
    {"ikev1 enable", top_ike_enable},
    {"ikev2 enable", top_ike_enable},
    {"keyring", top_keyring},
    {"ipsec transform-set", top_transform_set},
    {"ipsec ikev1 transform-set", top_ikev1_transform_set},
    {"ipsec ikev2 ipsec-proposal", top_ipsec_proposal},
    {"ipsec profile", top_ipsec_profile},
    {"ipsec security-association lifetime", top_sa_lifetime},
    {"map", top_map},
    {"dynamic-map", top_dynamic_map},
    {"pki trustpoint", top_trustpoint},
    {"ca trustpoint", top_trustpoint},
    {"ca identity", top_ca_identity},
    {"*", top_not_read},
};

/* ---- lines of the other blocks ---- */

/* " pre-shared-key {address A [M] | hostname H} key [T] KEY" of a keyring. */
const char *keyring_line(IpsecConfig &ipsec, Words w) {
    if (!iequals(word(w, 0), "pre-shared-key")) return "keyring setting has no place";
    IkePeer peer;
    std::size_t i = 1;
    if (iequals(word(w, i), "address")) {
        if (!parse_ipv4(word(w, i + 1), peer.address)) return "bad peer address";
        i += 2;
        uint32_t m = 0;
        if (parse_ipv4(word(w, i), m)) ++i;
    } else if (iequals(word(w, i), "hostname")) {
        peer.name.assign(word(w, i + 1));
        i += 2;
    } else {
        return "expected address or hostname";
    }
    if (!iequals(word(w, i), "key")) return "missing key";
    ++i;
    int32_t type = -1;
    peer.key.assign(key_after_type(w, i, type));
    if (peer.key.empty()) return "missing key";
    peer.auth = 3;
    if (type > 0) peer.key.clear();
    store_back(ipsec.peers, std::move(peer));
    return type > 0 ? kEncryptedPreSharedKey : nullptr;
}

/* A line of a trustpoint: a self-signed one ("enrollment selfsigned") is the device's own
 * certificate, no certification authority; the others have no place. */
const char *trustpoint_line(IpsecConfig &ipsec, const CryptoOpen &block, Words w) {
    if (iequals(word(w, 0), "enrollment") && iequals(word(w, 1), "selfsigned")) {
        if (block.index == 1) ipsec.certification_authority.clear();
        return "not read: a self-signed trustpoint is no certification authority";
    }
    return "trustpoint setting has no place";
}

/* " address A B" of a NAT pool: one range of the pool. */
const char *nat_pool_line(NatConfig &nat, std::size_t pool, Words w) {
    uint32_t a = 0, b = 0;
    if (!iequals(word(w, 0), "address")) return "pool setting has no place";
    if (!parse_ipv4(word(w, 1), a) || !parse_ipv4(word(w, 2), b) || b < a) return "bad address range";
    store_back(nat.pools[pool].ranges, std::pair<std::string, std::string>(w[1], w[2]));
    return nullptr;
}

} // namespace

std::vector<text::DispatchTable> nat_ipsec_dispatch_tables() {
    return {text::dispatch_table("crypto", kCryptoTopRows, kCryptoRule),
            text::dispatch_table("crypto map entry", kMapRows, kCryptoRule),
            text::dispatch_table("IKE proposal", kProposalRows, kCryptoRule)};
}

namespace ios {

const char *ip_nat(NatIpsecConfig &cfg, Words a, CryptoOpen &opened) {
    opened = CryptoOpen{};
    std::string_view what = word(a, 0);
    if (iequals(what, "pool")) {
        const char *reason = nat_pool(cfg.nat, a.subspan(1));
        /* a pool without a range of its own takes the "address" lines that follow */
        if (reason == nullptr && cfg.nat.pools.back().first.empty())
            opened = CryptoOpen{CryptoBlock::nat_pool, cfg.nat.pools.size() - 1, 2};
        return reason;
    }
    if (iequals(what, "inside") || iequals(what, "outside")) return nat_translation(cfg.nat, a);
    if (iequals(what, "translation")) return nat_translation_settings(cfg.nat, a.subspan(1));
    return text::kNotModelled; /* logging, services, stateful NAT ... */
}

const char *crypto(NatIpsecConfig &cfg, Words a, CryptoOpen &opened) {
    opened = CryptoOpen{};
    std::size_t matched = 0;
    const CryptoRow<TopHandler> *row = row_of(kCryptoTopRows, a, matched);
    return row != nullptr ? row->handler(cfg.ipsec, a, opened) : "missing crypto statement";
}

const char *no_crypto(NatIpsecConfig &cfg, Words a) {
    const bool enable = (iequals(word(a, 0), "isakmp") || iequals(word(a, 0), "ikev1")) && iequals(word(a, 1), "enable");
    if (!enable) return "crypto statement has no place";
    if (!word(a, 2).empty()) return "IKE disabled on one interface has no place";
    store(cfg.ipsec.ike_disabled, true);
    return nullptr;
}

const char *crypto_sub(NatIpsecConfig &cfg, const CryptoOpen &block, Words w) {
    IpsecConfig &ipsec = cfg.ipsec;
    switch (block.kind) {
    case CryptoBlock::isakmp_policy:
        return proposal_line(ipsec.ike_proposals[block.index], w);
    case CryptoBlock::keyring:
        return keyring_line(ipsec, w);
    case CryptoBlock::transform_set:
        if (iequals(word(w, 0), "mode")) {
            store(ipsec.transform_sets[block.index].mode, iequals(word(w, 1), "transport") ? 2 : 1);
            return nullptr;
        }
        return "transform-set setting has no place";
    case CryptoBlock::ipsec_proposal:
        return ipsec_proposal_line(ipsec.transform_sets[block.index], w);
    case CryptoBlock::map:
    case CryptoBlock::profile:
        return map_line(ipsec.maps[block.index], w);
    case CryptoBlock::trustpoint:
        return trustpoint_line(ipsec, block, w);
    case CryptoBlock::nat_pool:
        return nat_pool_line(cfg.nat, block.index, w);
    case CryptoBlock::none:
    case CryptoBlock::ignored:
        return nullptr;
    }
    return nullptr;
}

std::string crypto_sub_name(Words w) {
    const bool two = iequals(word(w, 0), "set") || iequals(word(w, 0), "match") || iequals(word(w, 0), "protocol");
    return rtrrec::leading_words(w, two ? 2 : 1);
}

const char *intf_ip_nat(Words a) {
    std::string_view side = word(a, 0);
    if (iequals(side, "inside") || iequals(side, "outside") || iequals(side, "enable")) return nullptr;
    /* EOS-style translation rules of the interface ("ip nat source dynamic access-list A pool P",
     * "ip nat destination static ..."): the model has a place for translations that no reader
     * fills from this form */
    if (iequals(side, "source") || iequals(side, "destination")) return text::kNotReadYet;
    return "expected inside, outside or enable";
}

bool intf_nat_ipsec(IntfNatIpsec &intf, const Setting &setting) {
    std::vector<std::string_view> w;
    text::split_words(setting.args, w);
    const std::string_view first = word(w, 0);
    if (iequals(setting.key, "ip nat")) {
        if (intf.nat_side != IntfNatIpsec::Side::unset) return false;
        intf.nat_side = iequals(first, "inside")    ? IntfNatIpsec::Side::inside
                        : iequals(first, "outside") ? IntfNatIpsec::Side::outside
                                                    : IntfNatIpsec::Side::other;
    } else if (iequals(setting.key, "crypto map")) {
        if (intf.crypto_map) return false;
        intf.crypto_map.emplace(first);
        intf.crypto_map_line = setting.line;
    } else if (iequals(setting.key, "tunnel destination")) {
        if (intf.tunnel_destination) return false;
        intf.tunnel_destination.emplace(first);
    } else if (iequals(setting.key, "tunnel protection")) {
        if (intf.tunnel_protection) return false;
        intf.tunnel_protection = true;
        if (iequals(first, "ipsec") && iequals(word(w, 1), "profile")) intf.ipsec_profile.emplace(word(w, 2));
    } else {
        return false;
    }
    return true;
}

} // namespace ios

} // namespace rtrcfg
