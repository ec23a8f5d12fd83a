/* The NAT and IPsec part of a parsed configuration (config_ir.h): address pools, translations,
 * timeouts and limits; IKE policies and proposals, peers with their pre-shared keys, transform
 * sets / IPsec proposals and crypto maps (IOS crypto maps and IPsec profiles, JunOS VPNs).
 * Codes follow the module's IPsec record codes (0 = not configured). Keys are kept only to be
 * handed to the record cells that carry them; nothing here is ever printed. */
#ifndef PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IR_H
#define PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rtrcfg {

struct NatPool {
    std::string name;
    std::string first, last; /* address range as written; `last` empty for a single address/prefix */
    /* IOS "address A B" lines of a pool that gives no range on its own line: one range each */
    std::vector<std::pair<std::string, std::string>> ranges;
    std::string mask;   /* dotted mask; empty = none */
    int32_t type = 0;   /* 4 rotary, 5 match host, 0 other */
    std::string port;   /* JunOS destination pools */
    bool shift = false; /* ScreenOS "dip N shift-from A to B C": the host part shifts into the range */
    /* PIX "global (IF) N ...": one entry per statement, each the interface it translates on and
     * its range (empty for "global (IF) N interface": the interface's own address) */
    struct Entry {
        std::string interface;
        std::string range;
        std::string mask;
    };
    std::vector<Entry> entries;
};

/* One translation: IOS "ip nat inside|outside source|destination ...", JunOS NAT rules. */
struct NatRule {
    std::string id;           /* identifier: the statement text or the rule-set/rule name */
    int32_t mode = 1;         /* 0 static, 1 dynamic, 2 overload */
    bool inbound = false;     /* "outside source", destination NAT: translated on the way in */
    bool destination = false; /* the destination address is translated (else the source) */
    bool extendable = false;
    bool no_alias = false;     /* IOS static "no-alias": no alias address for the global address */
    bool no_payload = false;   /* IOS static "no-payload": addresses inside the payload stay as they are */
    bool add_route = false;    /* IOS outside static "add-route" */
    std::string acl;           /* original side: access list */
    std::string route_map;     /* original side: route map */
    uint32_t orig_address = 0; /* original side: address (0 = none) */
    uint32_t orig_mask = 0;    /* 0: host / classful as written */
    std::string orig_port;
    int32_t protocol = -2;     /* 6 TCP, 17 UDP, -2 any */
    std::string pool;          /* translated side: pool name */
    std::string interface;     /* translated side: the interface whose address is used (may be unnamed) */
    bool to_interface = false; /* translated to an interface's address */
    uint32_t xlated_address = 0;
    std::string xlated_port;
    std::string rule_set;       /* JunOS: the rule set (its zones say where the rule applies) */
    std::string real_interface; /* PIX/ASA: the nameif of the real (untranslated) side */
    std::string orig_group;     /* ASA: original side: the object or group of several addresses */
    std::string xlated_group;   /* ASA: translated side: likewise */
    /* ASA twice NAT "destination static MAPPED REAL": the destination of a rule that translates
     * the source, before and after the translation; none when the rule names none */
    struct Side {
        uint32_t address = 0, mask = 0; /* address 0: none */
        std::string group;              /* an object or group of several addresses */
        bool given() const { return address != 0 || !group.empty(); }
    };
    Side orig_other, xlated_other;
    std::string orig_service, xlated_service; /* ASA twice NAT "service REAL MAPPED": service objects */
    /* JunOS: the lines of the rule's statements, and a condition the model has no place for
     * (the rule is then left out: written without it, it would translate more) */
    std::vector<int32_t> lines;
    const char *left_out = nullptr;
    std::string left_out_words;
    int32_t left_out_line = 0;
};

/* A JunOS NAT rule set: "from zone A" / "to zone B". */
struct NatRuleSet {
    std::string name;
    std::string from_zone, to_zone;
};

struct NatPortTimeout {
    int32_t port = -1;
    bool tcp = true;
    int32_t timeout = -1; /* -2 never */
};

struct NatLimit {
    int32_t kind = 0; /* 0 VRF (empty name: all VRFs), 1 access list, 2 host */
    std::string name;
    int32_t limit = -1;
};

/* PIX "alias (IF) DNAT FOREIGN MASK": DNS doctoring of a foreign address. */
struct NatDualRule {
    std::string id;        /* the statement text */
    std::string interface; /* the nameif of the interface it applies on */
    uint32_t dnat = 0, foreign = 0, mask = 0;
};

struct NatConfig {
    std::vector<NatPool> pools;
    std::vector<NatRule> rules;
    /* IOS: the rules read, by their words ("inside source static A B"): a rule written again (a
     * configlet's) is the one the device holds already */
    std::unordered_set<std::string> rule_ids;
    std::vector<NatDualRule> dual_rules;
    std::vector<NatRuleSet> rule_sets;
    /* timeouts in seconds, -1 unset, -2 never: translation, UDP, DNS, TCP, FIN/RST, ICMP, PPTP, SYN */
    int32_t timeouts[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<NatPortTimeout> port_timeouts;
    int32_t max_entries = -1;
    std::vector<NatLimit> limits;
    bool any() const {
        bool t = false;
        for (int32_t v : timeouts) t = t || v != -1;
        return t || !pools.empty() || !rules.empty() || !dual_rules.empty() || !port_timeouts.empty() || max_entries != -1 ||
               !limits.empty();
    }
};

/* IOS "crypto isakmp policy N" / JunOS "security ike proposal NAME". */
struct IkeProposal {
    std::string name; /* JunOS proposals; empty for IOS (the priority is the key) */
    int32_t priority = 0;
    int32_t encr = 0, hash = 0, auth = 0, group = 0;
    int32_t lifetime = -1;
    int32_t ike_version = 1; /* 2: an IKEv2 policy, whose priorities are apart from IKEv1's */
};

/* A remote peer: IOS "crypto isakmp key", keyring "pre-shared-key"; JunOS gateway + IKE policy. */
struct IkePeer {
    uint32_t address = 0; /* 0: `name` names the peer */
    std::string name;
    std::string key;  /* pre-shared key as configured */
    int32_t mode = 0; /* 1 main, 2 aggressive */
    int32_t auth = 0; /* 3 pre-shared when a key is given */
    std::vector<std::string> proposals;
    std::string certificate_id; /* JunOS "certificate local-certificate ID" */
    std::string peer_ca_id;     /* JunOS "certificate trusted-ca ca-profile|ca-index CA": the peer's CA */
};

/* IOS transform set / JunOS IPsec proposal. */
struct TransformSet {
    std::string name;
    int32_t mode = 0, protocol = 0, encr = 0, auth = 0;
    int32_t lifetime = -1;
};

/* One direction's manual keys of a crypto map entry: IOS "set session-key inbound|outbound
 * ah SPI KEY" or "... esp SPI cipher KEY [authenticator KEY]". The keys are secrets, kept as
 * configured. */
struct SessionKey {
    int32_t direction = 0; /* 0 inbound, 1 outbound */
    int32_t protocol = 0;  /* 1 AH, 2 ESP */
    int32_t spi = -1;
    std::string auth_key;
    std::string encr_key;
};

/* One crypto map entry (IOS crypto map, dynamic map, IPsec profile; JunOS VPN). */
struct CryptoMap {
    std::string set; /* map set, dynamic map set, profile or VPN name */
    int32_t sequence = -1;
    bool dynamic = false;    /* an entry of a dynamic map set */
    bool manual = false;     /* ipsec-manual */
    std::string dynamic_set; /* "ipsec-isakmp dynamic NAME" */
    std::string acl;
    std::vector<std::string> peers;
    std::vector<std::string> transform_sets;
    int32_t pfs = 0;
    int32_t lifetime_seconds = -1;
    int32_t lifetime_kilobytes = -1;
    std::string bind_interface;                      /* JunOS "bind-interface" */
    std::string gateway;                             /* JunOS "ike gateway": its address is the peer */
    std::string ipsec_policy;                        /* JunOS "ike ipsec-policy": proposals and PFS */
    int32_t gateway_line = 0, ipsec_policy_line = 0; /* the lines naming them */
    std::vector<int32_t> lines;                      /* JunOS: the VPN's statements */
    std::vector<SessionKey> session_keys;            /* ipsec-manual entries */
};

/* The report of a pre-shared key the file gives encrypted (IOS "6 KEY", an ASA's "8 KEY", JunOS
 * "$9$..."): the model keeps a key in the clear only, and the encrypted text read as the key
 * would give the peer a key it does not have. The peer is kept without a key. */
inline constexpr const char *kEncryptedPreSharedKey =
    "not read: an encrypted pre-shared key has no place in the model, which keeps a key in the clear; the peer is kept "
    "without it";

/* A JunOS IKE gateway: the peer, and the IKE policy used with it. */
struct IkeGateway {
    std::string name;
    std::string policy;
    uint32_t address = 0;
    std::string hostname;
    int32_t line = 0;           /* its first line */
    int32_t policy_line = 0;    /* the line naming its IKE policy */
    std::vector<int32_t> lines; /* its statements */
};

struct IpsecConfig {
    std::vector<IkeProposal> ike_proposals;
    std::vector<IkePeer> peers;
    std::vector<TransformSet> transform_sets;
    std::vector<CryptoMap> maps;
    std::vector<std::pair<std::string, std::string>> local_addresses; /* (map set, interface) */
    std::vector<IkeGateway> gateways;                                 /* JunOS */
    std::vector<IkePeer> ike_policies;                                /* JunOS IKE policies, `name` = the policy's name */
    std::vector<CryptoMap> ipsec_policies;                            /* JunOS IPsec policies, `set` = the policy's name */
    std::vector<std::pair<std::string, std::string>> map_interfaces;  /* PIX/ASA "crypto map SET interface IF": (set, nameif) */
    int32_t keepalive = -1;
    bool identity_hostname = false;
    bool ike_disabled = false;           /* "no crypto isakmp enable" */
    std::string certification_authority; /* the first trustpoint or CA identity that is no self-signed one */
    int32_t sa_lifetime_seconds = -1;
    int32_t sa_lifetime_kilobytes = -1;
    bool any() const {
        return !ike_proposals.empty() || !peers.empty() || !transform_sets.empty() || !maps.empty() || keepalive != -1 ||
               !gateways.empty() || !ike_policies.empty() || identity_hostname || sa_lifetime_seconds != -1 ||
               sa_lifetime_kilobytes != -1 || ike_disabled || !certification_authority.empty() || !map_interfaces.empty();
    }
};

/* The NAT and IPsec statements of one interface (config_ir.h `Interface`). Of each kind the
 * interface's first statement counts; keywords compare in any case, as the device reads them. */
struct IntfNatIpsec {
    /* "ip nat inside|outside": the side the interface takes in the translations; `other` when
     * the first "ip nat" statement names neither ("enable"). */
    enum class Side : uint8_t { unset, other, inside, outside };
    Side nat_side = Side::unset;
    std::optional<std::string> crypto_map;         /* "crypto map NAME": NAME, empty when none follows */
    int32_t crypto_map_line = 0;                   /* the line of "crypto map NAME" */
    std::optional<std::string> tunnel_destination; /* "tunnel destination A": A as written, empty when none */
    bool tunnel_protection = false;                /* a "tunnel protection" statement was read */
    std::optional<std::string> ipsec_profile;      /* when it is "tunnel protection ipsec profile P": P */
    int32_t crypto_connect_vlan = 0;               /* "crypto connect vlan N" of a port: N; 0 when none */
};

struct NatIpsecConfig {
    NatConfig nat;
    IpsecConfig ipsec;
    std::vector<std::pair<std::string, std::string>> zone_interfaces; /* JunOS (zone, interface) */
};

namespace text {
struct DispatchTable;
}
/* The IOS crypto reader's keyword tables, for the check of statement tables. */
std::vector<text::DispatchTable> nat_ipsec_dispatch_tables();

} // namespace rtrcfg

#endif
