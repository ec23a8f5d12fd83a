/* Reading the IOS NAT and crypto statements into the NAT/IPsec part of a parsed configuration.
 * Statement forms are read broadly: optional words in any of their places, key types ("0", "6")
 * before keys, abbreviations that IOS itself writes out in saved configurations. */
#include "nat_ipsec_ios.h"

#include "config_text.h"

namespace rtrcfg::ios {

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
            ++i;
        }
    }
    nat.pools.push_back(std::move(pool));
    return nullptr;
}

/* "inside|outside source|destination {list ACL | route-map RM} {pool P | interface IF}
 *  [vrf V] [overload]" and "... source static [network|tcp|udp] LOCAL [PORT] GLOBAL [PORT]
 *  [MASK] [extendable]". */
const char *nat_translation(NatConfig &nat, Words a) {
    NatRule rule;
    rule.id = join_from(a, 0);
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
            rule.interface.assign(word(a, i + 1));
            rule.to_interface = true;
            if (rule.interface.empty()) return "missing interface";
            i += 2;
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
        for (; i < a.size(); ++i) rule.extendable = rule.extendable || iequals(a[i], "extendable");
        nat.rules.push_back(std::move(rule));
        return nullptr;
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
        rule.interface.assign(word(a, i + 1));
        rule.to_interface = true;
    } else {
        return "expected pool or interface";
    }
    if (rule.pool.empty() && rule.interface.empty()) return "missing pool or interface name";
    for (i += 2; i < a.size(); ++i)
        if (iequals(a[i], "overload")) rule.mode = 2;
    nat.rules.push_back(std::move(rule));
    return nullptr;
}

/* "translation timeout|udp-timeout|...|port-timeout tcp|udp P N|max-entries ..." */
const char *nat_translation_settings(NatConfig &nat, Words a) {
    static constexpr std::string_view kTimeouts[] = {"timeout",        "udp-timeout",  "dns-timeout",  "tcp-timeout",
                                                     "finrst-timeout", "icmp-timeout", "pptp-timeout", "syn-timeout"};
    std::string_view what = word(a, 0);
    for (std::size_t k = 0; k < std::size(kTimeouts); ++k)
        if (iequals(what, kTimeouts[k])) return timeout_value(word(a, 1), nat.timeouts[k]) ? nullptr : "bad timeout";
    if (iequals(what, "port-timeout")) {
        NatPortTimeout t;
        if (!iequals(word(a, 1), "tcp") && !iequals(word(a, 1), "udp")) return "expected tcp or udp";
        t.tcp = iequals(word(a, 1), "tcp");
        if (!number(word(a, 2), 0, 65535, t.port) || !timeout_value(word(a, 3), t.timeout)) return "bad port timeout";
        nat.port_timeouts.push_back(t);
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
            return number(kind, 0, 2147483647, nat.max_entries) ? nullptr : "bad maximum";
        }
        if (!number(word(a, value), 0, 2147483647, limit.limit)) return "bad maximum";
        nat.limits.push_back(std::move(limit));
        return nullptr;
    }
    return nullptr; /* other translation settings: not modelled */
}

/* ---- crypto ---------------------------------------------------------------------------------- */

int32_t encr_code(std::string_view s) {
    if (iequals(s, "des")) return 1;
    if (iequals(s, "3des")) return 2;
    if (text::istarts_with(s, "aes")) return 3;
    return 0;
}

int32_t hash_code(std::string_view s) {
    if (iequals(s, "sha") || iequals(s, "sha1")) return 1;
    return iequals(s, "md5") ? 2 : 0;
}

/* "pre-share", "rsa-sig", "rsa-encr". */
int32_t auth_code(std::string_view s) {
    if (iequals(s, "pre-share")) return 3;
    if (iequals(s, "rsa-sig")) return 1;
    return iequals(s, "rsa-encr") ? 2 : 0;
}

/* The transforms of a transform set: protocol, encryption and authentication. */
void transforms(TransformSet &ts, Words a) {
    bool esp = false, ah = false;
    for (std::string_view t : a) {
        if (text::istarts_with(t, "esp-")) {
            esp = true;
            std::string_view alg = t.substr(4);
            if (int32_t e = encr_code(alg)) ts.encr = e;
            else if (iequals(alg, "sha-hmac")) ts.auth = 3;
            else if (iequals(alg, "md5-hmac")) ts.auth = 4;
        } else if (text::istarts_with(t, "ah-")) {
            ah = true;
            if (iequals(t, "ah-sha-hmac")) ts.auth = 3;
            else if (iequals(t, "ah-md5-hmac")) ts.auth = 4;
        }
    }
    ts.protocol = esp && ah ? 3 : esp ? 2 : ah ? 1 : 0;
}

/* "[0|6|7] KEY": the key after an optional encryption-type digit. */
std::string_view key_after_type(Words a, std::size_t &i) {
    if (word(a, i).size() == 1 && word(a, i)[0] >= '0' && word(a, i)[0] <= '9' && !word(a, i + 1).empty()) ++i;
    return word(a, i++);
}

/* "isakmp key [T] KEY {address A [M] | hostname H} [no-xauth]" */
const char *isakmp_key(IpsecConfig &ipsec, Words a) {
    std::size_t i = 0;
    IkePeer peer;
    peer.key.assign(key_after_type(a, i));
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
    ipsec.peers.push_back(std::move(peer));
    return nullptr;
}

/* "seconds N" or "kilobytes N" of a security-association lifetime. */
const char *sa_lifetime(Words w, int32_t &seconds, int32_t &kilobytes) {
    int32_t v = 0;
    if (!number(word(w, 1), 0, 2147483647, v)) return "bad lifetime";
    if (iequals(word(w, 0), "seconds")) seconds = v;
    else if (iequals(word(w, 0), "kilobytes")) kilobytes = v;
    return nullptr;
}

/* "inbound|outbound ah SPI KEY" or "inbound|outbound esp SPI [cipher KEY] [authenticator
 * KEY]" of "set session-key": one direction's manual keys. The SPI is 256 or above. */
const char *session_key(CryptoMap &map, Words w) {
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
    map.session_keys.push_back(std::move(key));
    return nullptr;
}

/* "set ..." and "match address ..." of a crypto map, dynamic map or IPsec profile entry. */
const char *map_sub(CryptoMap &map, Words w) {
    if (iequals(word(w, 0), "match") && iequals(word(w, 1), "address")) {
        map.acl.assign(word(w, 2));
        return map.acl.empty() ? "missing access list" : nullptr;
    }
    if (!iequals(word(w, 0), "set")) return nullptr;
    std::string_view what = word(w, 1);
    if (iequals(what, "peer")) {
        if (word(w, 2).empty()) return "missing peer";
        map.peers.emplace_back(word(w, 2));
    } else if (iequals(what, "transform-set")) {
        if (w.size() < 3) return "missing transform set";
        for (std::size_t i = 2; i < w.size(); ++i) map.transform_sets.emplace_back(w[i]);
    } else if (iequals(what, "pfs")) {
        std::string_view g = word(w, 2);
        if (g.empty()) map.pfs = 1; /* the default group */
        else if (!text::istarts_with(g, "group") || !number(g.substr(5), 0, 100, map.pfs)) return "bad PFS group";
    } else if (iequals(what, "security-association") && iequals(word(w, 2), "lifetime")) {
        return sa_lifetime(w.subspan(3), map.lifetime_seconds, map.lifetime_kilobytes);
    } else if (iequals(what, "session-key")) {
        return session_key(map, w.subspan(2));
    }
    return nullptr;
}

/* "map NAME SEQ [ipsec-isakmp|ipsec-manual] [dynamic D]", "map NAME local-address IF",
 * "dynamic-map NAME SEQ". */
const char *crypto_map(IpsecConfig &ipsec, Words a, bool dynamic, CryptoOpen &opened) {
    std::string_view name = word(a, 0);
    if (name.empty()) return "missing map name";
    if (!dynamic && iequals(word(a, 1), "local-address")) {
        if (word(a, 2).empty()) return "missing interface";
        ipsec.local_addresses.emplace_back(std::string(name), std::string(word(a, 2)));
        return nullptr;
    }
    CryptoMap map;
    map.set.assign(name);
    map.dynamic = dynamic;
    if (!number(word(a, 1), 0, 65535, map.sequence)) {
        opened.kind = CryptoBlock::ignored; /* "crypto map NAME client ...", "isakmp authorization ..." */
        return nullptr;
    }
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (iequals(a[i], "ipsec-manual")) map.manual = true;
        else if (iequals(a[i], "dynamic")) map.dynamic_set.assign(word(a, ++i));
    }
    ipsec.maps.push_back(std::move(map));
    opened = CryptoOpen{CryptoBlock::map, ipsec.maps.size() - 1};
    return nullptr;
}

} // namespace

const char *ip_nat(NatIpsecConfig &cfg, Words a) {
    std::string_view what = word(a, 0);
    if (iequals(what, "pool")) return nat_pool(cfg.nat, a.subspan(1));
    if (iequals(what, "inside") || iequals(what, "outside")) return nat_translation(cfg.nat, a);
    if (iequals(what, "translation")) return nat_translation_settings(cfg.nat, a.subspan(1));
    return nullptr; /* logging, services, stateful NAT...: not modelled */
}

const char *crypto(NatIpsecConfig &cfg, Words a, CryptoOpen &opened) {
    IpsecConfig &ipsec = cfg.ipsec;
    opened = CryptoOpen{};
    std::string_view what = word(a, 0);
    if (iequals(what, "isakmp")) {
        std::string_view sub = word(a, 1);
        if (iequals(sub, "policy")) {
            IkeProposal p;
            if (!number(word(a, 2), 0, 65535, p.priority)) return "bad policy priority";
            ipsec.ike_proposals.push_back(p);
            opened = CryptoOpen{CryptoBlock::isakmp_policy, ipsec.ike_proposals.size() - 1};
            return nullptr;
        }
        if (iequals(sub, "key")) return isakmp_key(ipsec, a.subspan(2));
        if (iequals(sub, "keepalive")) return number(word(a, 2), 0, 3600, ipsec.keepalive) ? nullptr : "bad keepalive";
        if (iequals(sub, "identity")) {
            ipsec.identity_hostname = iequals(word(a, 2), "hostname");
            return nullptr;
        }
        opened.kind = CryptoBlock::ignored; /* profiles, client configuration groups... */
        return nullptr;
    }
    if (iequals(what, "keyring")) {
        if (word(a, 1).empty()) return "missing keyring name";
        opened.kind = CryptoBlock::keyring;
        return nullptr;
    }
    if (iequals(what, "ipsec")) {
        std::string_view sub = word(a, 1);
        if (iequals(sub, "transform-set")) {
            TransformSet ts;
            ts.name.assign(word(a, 2));
            if (ts.name.empty() || a.size() < 4) return "missing transform-set name or transforms";
            transforms(ts, a.subspan(3));
            ts.mode = 1; /* tunnel unless "mode transport" follows */
            ipsec.transform_sets.push_back(std::move(ts));
            opened = CryptoOpen{CryptoBlock::transform_set, ipsec.transform_sets.size() - 1};
            return nullptr;
        }
        if (iequals(sub, "profile")) {
            CryptoMap map;
            map.set.assign(word(a, 2));
            if (map.set.empty()) return "missing profile name";
            ipsec.maps.push_back(std::move(map));
            opened = CryptoOpen{CryptoBlock::profile, ipsec.maps.size() - 1};
            return nullptr;
        }
        if (iequals(sub, "security-association") && iequals(word(a, 2), "lifetime"))
            return sa_lifetime(a.subspan(3), ipsec.sa_lifetime_seconds, ipsec.sa_lifetime_kilobytes);
        opened.kind = CryptoBlock::ignored;
        return nullptr;
    }
    if (iequals(what, "map")) return crypto_map(ipsec, a.subspan(1), false, opened);
    if (iequals(what, "dynamic-map")) return crypto_map(ipsec, a.subspan(1), true, opened);
    opened.kind = CryptoBlock::ignored; /* pki, ca, key generation...: skipped with their blocks */
    return nullptr;
}

const char *crypto_sub(NatIpsecConfig &cfg, const CryptoOpen &block, Words w) {
    IpsecConfig &ipsec = cfg.ipsec;
    std::string_view what = word(w, 0);
    switch (block.kind) {
    case CryptoBlock::isakmp_policy: {
        IkeProposal &p = ipsec.ike_proposals[block.index];
        if (iequals(what, "encr") || iequals(what, "encryption")) {
            p.encr = encr_code(word(w, 1));
            return p.encr ? nullptr : "unknown encryption";
        }
        if (iequals(what, "hash")) {
            p.hash = hash_code(word(w, 1));
            return nullptr; /* SHA-2 hashes have no code: left unset */
        }
        if (iequals(what, "authentication")) {
            p.auth = auth_code(word(w, 1));
            return p.auth ? nullptr : "unknown authentication";
        }
        if (iequals(what, "group")) return number(word(w, 1), 0, 100, p.group) ? nullptr : "bad group";
        if (iequals(what, "lifetime")) return number(word(w, 1), 0, 2147483647, p.lifetime) ? nullptr : "bad lifetime";
        return nullptr;
    }
    case CryptoBlock::keyring: {
        /* "pre-shared-key {address A [M] | hostname H} key [T] KEY" */
        if (!iequals(what, "pre-shared-key")) return nullptr;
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
        peer.key.assign(key_after_type(w, i));
        if (peer.key.empty()) return "missing key";
        peer.auth = 3;
        ipsec.peers.push_back(std::move(peer));
        return nullptr;
    }
    case CryptoBlock::transform_set:
        if (iequals(what, "mode")) ipsec.transform_sets[block.index].mode = iequals(word(w, 1), "transport") ? 2 : 1;
        return nullptr;
    case CryptoBlock::map:
    case CryptoBlock::profile:
        return map_sub(ipsec.maps[block.index], w);
    case CryptoBlock::none:
    case CryptoBlock::ignored:
        return nullptr;
    }
    return nullptr;
}

const char *intf_ip_nat(Words a) {
    std::string_view side = word(a, 0);
    if (iequals(side, "inside") || iequals(side, "outside") || iequals(side, "enable")) return nullptr;
    return "expected inside, outside or enable";
}

void intf_nat_ipsec(IntfNatIpsec &intf, const Setting &setting) {
    std::vector<std::string_view> w;
    text::split_words(setting.args, w);
    const std::string_view first = word(w, 0);
    if (iequals(setting.key, "ip nat")) {
        if (intf.nat_side != IntfNatIpsec::Side::unset) return;
        intf.nat_side = iequals(first, "inside")    ? IntfNatIpsec::Side::inside
                        : iequals(first, "outside") ? IntfNatIpsec::Side::outside
                                                    : IntfNatIpsec::Side::other;
    } else if (iequals(setting.key, "crypto map")) {
        if (!intf.crypto_map) intf.crypto_map.emplace(first);
    } else if (iequals(setting.key, "tunnel destination")) {
        if (!intf.tunnel_destination) intf.tunnel_destination.emplace(first);
    } else if (iequals(setting.key, "tunnel protection")) {
        if (intf.tunnel_protection) return;
        intf.tunnel_protection = true;
        if (iequals(first, "ipsec") && iequals(word(w, 1), "profile")) intf.ipsec_profile.emplace(word(w, 2));
    }
}

} // namespace rtrcfg::ios
