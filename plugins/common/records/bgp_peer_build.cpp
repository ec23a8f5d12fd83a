// The per-peer BGP settings of neighbour and group statements, into session-properties and
// address-family records.
#include "bgp_peer_build.h"

#include "common/config_text.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace rtrrec {

std::vector<std::string_view> bgp_words(std::string_view text) {
    std::vector<std::string_view> out;
    rtrcfg::text::split_words(text, out);
    return out;
}

bool bgp_to_int(std::string_view text, int64_t lo, int64_t hi, int32_t &out) noexcept {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = static_cast<int32_t>(v);
    return true;
}

void bgp_text_replace(char *&field, std::string_view text) noexcept {
    prg_mem_free(field);
    const std::string s(text);
    field = prg_string_copy(s.c_str());
}

void bgp_name_append(PrgT_List *&list, std::string_view name) noexcept {
    if (list == nullptr) list = prg_list_create();
    const std::string s(name);
    if (list != nullptr) prg_list_insert(list, prg_string_copy(s.c_str()), PRGC_LISTPOS_TAIL);
}

namespace {

const auto words_of = bgp_words;
const auto to_int = bgp_to_int;
const auto text_replace = bgp_text_replace;
const auto name_append = bgp_name_append;

/* "ipv4 unicast", "vpnv4", "inet unicast", "inet-vpn unicast" as (af, af_type); false for the
 * families the records cannot hold (IPv6 among them). */
bool family_codes(std::string_view family, std::string_view type, int32_t &af, int32_t &af_type) noexcept {
    if (family == "ipv4" || family == "inet") af = 1;
    else if (family == "vpnv4" || family == "inet-vpn") af = 2;
    else if (family == "l2vpn") af = 3;
    else if (family == "nsap" || family == "iso") af = 5;
    else return false;
    af_type = type == "multicast" ? 3 : 2;
    return true;
}

/* The send-community code: 0 none, 1 both, 2 standard, 3 extended. */
int32_t community_code(std::string_view kind) noexcept {
    if (kind == "both") return 1;
    if (kind == "extended") return 3;
    return 2;
}

/* A per-family statement (words after the peer, without the keyword's family). */
PeerResult family_statement(RtrT_BGP_AF_Properties *f, const std::vector<std::string_view> &w) noexcept {
    const std::string_view what = w[0];
    const std::string_view a1 = w.size() > 1 ? w[1] : std::string_view{};
    const std::string_view a2 = w.size() > 2 ? w[2] : std::string_view{};
    const bool direction = a2 == "in" || a2 == "out";
    int32_t n = 0;
    if (what == "activate") {
        /* the family entry itself is the activation */
    } else if (what == "route-map" || what == "route-policy") {
        /* IOS-XR names its policies "route-policy NAME in|out" */
        if (a1.empty() || !direction) return PeerResult::bad;
        name_append(a2 == "in" ? f->in_policy_lptr : f->out_policy_lptr, a1);
    } else if (what == "prefix-list" || what == "distribute-list") {
        if (a1.empty() || !direction) return PeerResult::bad;
        if (what == "prefix-list" && a2 == "in") text_replace(f->prefix_list_in, a1);
        text_replace(a2 == "in" ? f->receive_prefix_list : f->send_prefix_list, a1);
    } else if (what == "filter-list") {
        if (a1.empty() || !direction) return PeerResult::bad;
        text_replace(a2 == "in" ? f->receive_path_list : f->send_path_list, a1);
    } else if (what == "soft-reconfiguration") {
        f->soft_reconfig_inbound = 1;
    } else if (what == "next-hop-self") {
        f->next_hop_self = 1;
    } else if (what == "next-hop-unchanged") {
        f->next_hop_unchanged = 1;
    } else if (what == "route-reflector-client") {
        f->route_reflector_client = 1;
    } else if (what == "send-community") {
        f->send_community = community_code(a1);
    } else if (what == "as-override") {
        f->as_override = 1;
    } else if (what == "allowas-in") {
        if (!a1.empty() && !to_int(a1, 1, 10, n)) return PeerResult::bad;
        f->allow_own_as = a1.empty() ? 3 : n;
    } else if (what == "weight") {
        if (!to_int(a1, 0, 65535, n)) return PeerResult::bad;
        f->weight = n;
    } else if (what == "maximum-prefix") {
        if (!to_int(a1, 1, INT32_MAX, n)) return PeerResult::bad;
        f->max_prefix = n;
        for (std::size_t i = 2; i < w.size(); ++i) {
            int32_t t = 0;
            if (w[i] == "warning-only") f->warning_only = 1;
            else if (to_int(w[i], 1, 100, t)) f->threshold = t;
        }
    } else if (what == "default-originate") {
        f->default_originate = 1;
        if (a1 == "route-map" && !a2.empty()) text_replace(f->default_originate_route_map, a2);
    } else if (what == "inherit" && a1 == "peer-policy") {
        if (a2.empty()) return PeerResult::bad;
        name_append(f->use_lptr, a2);
    } else {
        return PeerResult::unknown;
    }
    return PeerResult::taken;
}

/* A session statement (words after the peer). */
PeerResult session_statement(BgpPeerSettings &peer, const std::vector<std::string_view> &w) noexcept {
    RtrT_BGP_Session_Properties *s = peer.session;
    RtrT_BGP_Neighbor_Properties *nb = peer.neighbor;
    const std::string_view what = w[0];
    const std::string_view a1 = w.size() > 1 ? w[1] : std::string_view{};
    const std::string_view a2 = w.size() > 2 ? w[2] : std::string_view{};
    int32_t n = 0, m = 0;
    if (what == "password") {
        /* "password [0|7] SECRET" (IOS-XR "password clear|encrypted SECRET"): the secret goes
         * only into the password cell. */
        if (a1.empty()) return PeerResult::bad;
        int32_t type = 0;
        std::string_view secret = a1;
        if (w.size() > 2 && to_int(a1, 0, 7, type)) secret = a2;
        else if (w.size() > 2 && (a1 == "clear" || a1 == "encrypted")) {
            secret = a2;
            type = a1 == "encrypted" ? 7 : 0;
        } else if (a1 == "clear" || a1 == "encrypted") return PeerResult::bad;
        text_replace(s->password, secret);
        s->password_type = type == 0 ? 0 : 1;
    } else if (what == "timers") {
        if (!to_int(a1, 0, 65535, n) || !to_int(a2, 0, 65535, m)) return PeerResult::bad;
        s->keepalive = n;
        s->hold_time = m;
        if (nb) {
            nb->keepalive = n;
            nb->hold_time = m;
        }
    } else if (what == "hold-time" || what == "keepalive") {
        /* the one-value forms of firewalls that set the two timers apart */
        if (!to_int(a1, 0, 65535, n)) return PeerResult::bad;
        (what == "keepalive" ? s->keepalive : s->hold_time) = n;
        if (nb) (what == "keepalive" ? nb->keepalive : nb->hold_time) = n;
    } else if (what == "ebgp-multihop") {
        if (a1.empty()) n = 255;
        else if (!to_int(a1, 1, 255, n)) return PeerResult::bad;
        s->ebgp_multihop = n;
        if (nb) nb->ebgp_multihop = n;
    } else if (what == "send-community") {
        s->send_community = community_code(a1);
    } else if (what == "route-reflector-client") {
        s->route_reflector_client = 1;
    } else if (what == "next-hop-self") {
        if (nb) nb->next_hop_self = 1;
    } else if (what == "shutdown") {
        s->shutdown = 1;
    } else if (what == "local-as") {
        if (!to_int(a1, 1, INT32_MAX, n)) return PeerResult::bad;
        s->local_as = n;
    } else if (what == "advertisement-interval") {
        if (!to_int(a1, 0, 600, n)) return PeerResult::bad;
        s->min_route_adv_interval = n;
        if (nb) nb->min_route_adv_interval = n;
    } else if (what == "inherit" && a1 == "peer-session") {
        if (a2.empty()) return PeerResult::bad;
        name_append(s->use_lptr, a2);
        s->uses_templates = 1;
    } else {
        return PeerResult::unknown;
    }
    return PeerResult::taken;
}

bool is_family_keyword(std::string_view w) noexcept {
    for (std::string_view k : {"activate", "route-map", "route-policy", "prefix-list", "distribute-list", "filter-list", "soft-reconfiguration",
                               "next-hop-self", "next-hop-unchanged", "route-reflector-client", "send-community", "as-override",
                               "allowas-in", "weight", "maximum-prefix", "default-originate"})
        if (w == k) return true;
    return false;
}

} // namespace

RtrT_BGP_AF_Properties *bgp_peer_family(BgpPeerSettings &peer, int32_t af, int32_t af_type) noexcept {
    if (peer.families == nullptr) return nullptr;
    PrgT_List *&list = *peer.families;
    const int32_t size = prg_list_size(list);
    for (int32_t i = 0; i < size; ++i) {
        auto *f = static_cast<RtrT_BGP_AF_Properties *>(prg_list_access(list, i));
        if (f && f->af == af && f->af_type == af_type) return f;
    }
    RtrT_BGP_AF_Properties *f = Rtr_BGP_AF_Properties_Create(peer.vendor_os);
    if (f == nullptr) return nullptr;
    f->af = af;
    f->af_type = af_type;
    if (!peer.vrf.empty()) f->vrf_name = prg_string_copy(peer.vrf.c_str());
    /* Reflection is configured per peer, whatever the vendor's profile assumes. */
    f->route_reflector_client = -1;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) {
        Rtr_BGP_AF_Properties_Destroy(f);
        return nullptr;
    }
    prg_list_insert(list, f, PRGC_LISTPOS_TAIL);
    return f;
}

PeerResult bgp_ios_peer_statement(BgpPeerSettings &peer, std::string_view family, std::string_view statement) noexcept {
    try {
        const std::vector<std::string_view> w = words_of(statement);
        if (w.empty() || peer.session == nullptr) return PeerResult::unknown;
        int32_t af = 1, af_type = 2;
        if (!family.empty()) {
            const std::vector<std::string_view> fw = words_of(family);
            if (fw.empty() || !family_codes(fw[0], fw.size() > 1 ? fw[1] : std::string_view{}, af, af_type))
                return PeerResult::taken; /* a family the records cannot hold (IPv6): taken, nothing kept */
        }
        /* At the session level the session statements stay there; the rest is IPv4 unicast. */
        if (family.empty()) {
            const PeerResult r = session_statement(peer, w);
            if (r != PeerResult::unknown) return r;
        }
        /* "inherit peer-policy T": the template a neighbour or policy template uses. */
        if (w[0] == "inherit" && w.size() > 1 && w[1] == "peer-policy") {
            if (w.size() < 3) return PeerResult::bad;
            if (peer.uses != nullptr) name_append(*peer.uses, w[2]);
            return PeerResult::taken;
        }
        /* Only a per-family statement makes the family entry. */
        RtrT_BGP_AF_Properties *f = is_family_keyword(w[0]) ? bgp_peer_family(peer, af, af_type) : nullptr;
        if (f == nullptr) return !family.empty() ? session_statement(peer, w) : PeerResult::unknown;
        const PeerResult r = family_statement(f, w);
        if (r != PeerResult::taken) return r;
        /* Session-wide mirrors of the per-family switches the session columns also show. */
        if (w[0] == "send-community") peer.session->send_community = f->send_community;
        else if (w[0] == "route-reflector-client") peer.session->route_reflector_client = 1;
        else if (w[0] == "next-hop-self" && peer.neighbor) peer.neighbor->next_hop_self = 1;
        return PeerResult::taken;
    } catch (...) {
        return PeerResult::unknown;
    }
}

PeerResult bgp_junos_peer_statement(BgpPeerSettings &peer, std::string_view key, std::string_view args) noexcept {
    try {
        if (peer.session == nullptr) return PeerResult::unknown;
        const std::vector<std::string_view> w = words_of(args);
        const std::string_view a0 = w.empty() ? std::string_view{} : w[0];
        int32_t n = 0;
        if (key == "family" && !a0.empty()) {
            int32_t af = 0, af_type = 0;
            if (family_codes(a0, w.size() > 1 ? w[1] : std::string_view{}, af, af_type)) bgp_peer_family(peer, af, af_type);
        } else if ((key == "export" || key == "import") && !a0.empty()) {
            RtrT_BGP_AF_Properties *f = bgp_peer_family(peer, 1, 2);
            if (f == nullptr) return PeerResult::unknown;
            /* "export [ A B ]" names several policies. */
            for (std::string_view name : w)
                if (name != "[" && name != "]") name_append(key == "import" ? f->in_policy_lptr : f->out_policy_lptr, name);
        } else if (key == "cluster" && !a0.empty()) {
            text_replace(peer.session->cluster_id, a0);
            peer.session->route_reflector_client = 1;
        } else if (key == "authentication-key" && !a0.empty()) {
            text_replace(peer.session->password, a0);
            peer.session->password_type = a0.substr(0, 3) == "$9$" ? 1 : 0;
        } else if (key == "multihop") {
            /* "multihop", "multihop ttl N", and the block's other options ("multihop
             * no-nexthop-change"), which keep a TTL given before; without one the TTL is 64. */
            if (w.size() > 1 && w[0] == "ttl") {
                if (!to_int(w[1], 1, 255, n)) return PeerResult::bad;
            } else {
                n = peer.session->ebgp_multihop >= 2 ? peer.session->ebgp_multihop : 64;
            }
            peer.session->ebgp_multihop = n;
            if (peer.neighbor) peer.neighbor->ebgp_multihop = n;
        } else if (key == "hold-time") {
            if (!to_int(a0, 0, 65535, n)) return PeerResult::bad;
            peer.session->hold_time = n;
            if (peer.neighbor) peer.neighbor->hold_time = n;
        } else if (key == "local-as") {
            if (!to_int(a0, 1, INT32_MAX, n)) return PeerResult::bad;
            peer.session->local_as = n;
        } else if (key == "shutdown" || key == "disable") {
            peer.session->shutdown = 1;
        } else if (key == "type" || key == "multipath" || key == "log-updown") {
            /* read by the caller (type) or carrying nothing the records hold */
        } else {
            return PeerResult::unknown;
        }
        return PeerResult::taken;
    } catch (...) {
        return PeerResult::unknown;
    }
}

} // namespace rtrrec
