/* The per-peer BGP settings of neighbour and group statements, into session-properties and
 * address-family records. */
#include "common/records/bgp_peer_build.h"

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_list.h"

#include <cstdint>
#include <vector>

namespace rtrrec {

namespace {

using rtrcfg::BgpPeerKind;
using rtrcfg::BgpPeerStatement;

/* A session statement whose value the neighbour's own columns show as well: timers, multihop,
 * the MED it is sent. False for any other. */
bool session_mirrored_apply(RtrT_BGP_Session_Properties *s, RtrT_BGP_Neighbor_Properties *nb, const BgpPeerStatement &st) {
    const int32_t n = st.value;
    switch (st.kind) {
    case BgpPeerKind::timers:
        s->keepalive = n;
        s->hold_time = st.value_2;
        if (nb) {
            nb->keepalive = n;
            nb->hold_time = st.value_2;
        }
        return true;
    case BgpPeerKind::hold_time:
        s->hold_time = n;
        if (nb) nb->hold_time = n;
        return true;
    case BgpPeerKind::keepalive:
        s->keepalive = n;
        if (nb) nb->keepalive = n;
        return true;
    case BgpPeerKind::ebgp_multihop:
        s->ebgp_multihop = n;
        if (nb) nb->ebgp_multihop = n;
        return true;
    case BgpPeerKind::advertisement_interval:
        s->min_route_adv_interval = n;
        if (nb) nb->min_route_adv_interval = n;
        return true;
    case BgpPeerKind::default_metric:
        /* the MED the peer is sent: a value, or the IGP metric plus an offset */
        s->default_metric_value = st.metric;
        s->default_metric_offset = st.value_2;
        if (nb) {
            nb->default_metric_value = st.metric;
            nb->default_metric_offset = st.value_2;
        }
        return true;
    case BgpPeerKind::multihop: {
        /* without a TTL of its own the one given before, else 64 */
        const int32_t ttl = st.inbound ? n : s->ebgp_multihop >= 2 ? s->ebgp_multihop : 64;
        s->ebgp_multihop = ttl;
        if (nb) nb->ebgp_multihop = ttl;
        return true;
    }
    default:
        return false;
    }
}

/* A session statement. */
void session_apply(BgpPeerSettings &peer, const BgpPeerStatement &st) noexcept {
    RtrT_BGP_Session_Properties *s = peer.session;
    RtrT_BGP_Neighbor_Properties *nb = peer.neighbor;
    const int32_t on = st.off ? 0 : 1; /* a switch, or one turned off against the groups' */
    if (session_mirrored_apply(s, nb, st)) return;
    switch (st.kind) {
    case BgpPeerKind::password:
        /* the secret goes only into the password cell */
        set_text(s->password, st.name);
        s->password_type = st.value;
        s->password_disable = -1;
        break;
    case BgpPeerKind::password_disable:
        /* "password inheritance-disable": no password, whatever the peer's group gives */
        prg_mem_free(s->password);
        s->password = nullptr;
        s->password_type = -1;
        s->password_disable = 1;
        break;
    case BgpPeerKind::send_community:
        s->send_community = st.value;
        break;
    case BgpPeerKind::route_reflector_client:
        s->route_reflector_client = on;
        break;
    case BgpPeerKind::next_hop_self:
        if (nb) nb->next_hop_self = on;
        break;
    case BgpPeerKind::shutdown:
        s->shutdown = on;
        break;
    case BgpPeerKind::local_as:
        s->local_as = st.value;
        break;
    case BgpPeerKind::inherit_session:
        push_text(s->use_lptr, st.name);
        s->uses_templates = 1;
        break;
    case BgpPeerKind::cluster:
        set_text(s->cluster_id, st.name);
        s->route_reflector_client = 1;
        break;
    case BgpPeerKind::cluster_id:
        set_text(s->cluster_id, st.name);
        break;
    case BgpPeerKind::authentication_key:
        set_text(s->password, st.name);
        s->password_type = st.value;
        break;
    default:
        break;
    }
}

/* A family's policy names of one direction taken away (the list stays). */
void policies_clear(PrgT_List *list) noexcept {
    while (prg_list_size(list) > 0) prg_mem_free(prg_list_remove(list, PRGC_LISTPOS_HEAD));
}

/* A filter's list name into `field`; none where the router does not hold the list. */
void text_or_none(char *&field, const BgpPeerStatement &st) noexcept {
    if (!st.unheld) {
        set_text(field, st.name);
        return;
    }
    prg_mem_free(field);
    field = nullptr;
}

/* A per-family statement into the family entry. */
void family_apply(RtrT_BGP_AF_Properties *f, const BgpPeerStatement &st) noexcept {
    const int32_t on = st.off ? 0 : 1; /* a switch, or one turned off against the groups' */
    switch (st.kind) {
    case BgpPeerKind::policy: {
        /* One route map (IOS-XR route policy) per direction: a later one replaces the earlier,
         * where a JunOS list of policies is a chain (junos_policy). */
        PrgT_List *&list = st.inbound ? f->in_policy_lptr : f->out_policy_lptr;
        policies_clear(list);
        push_text(list, st.name);
        break;
    }
    case BgpPeerKind::prefix_list:
    case BgpPeerKind::distribute_list:
        /* a list the router does not hold filters nothing: the peer keeps none of the direction */
        if (st.kind == BgpPeerKind::prefix_list && st.inbound) text_or_none(f->prefix_list_in, st);
        text_or_none(st.inbound ? f->receive_prefix_list : f->send_prefix_list, st);
        break;
    case BgpPeerKind::filter_list:
        text_or_none(st.inbound ? f->receive_path_list : f->send_path_list, st);
        break;
    case BgpPeerKind::soft_reconfiguration:
        f->soft_reconfig_inbound = on;
        break;
    case BgpPeerKind::next_hop_self:
        f->next_hop_self = on;
        break;
    case BgpPeerKind::next_hop_unchanged:
        f->next_hop_unchanged = on;
        break;
    case BgpPeerKind::route_reflector_client:
        f->route_reflector_client = on;
        break;
    case BgpPeerKind::send_community:
        f->send_community = st.value;
        break;
    case BgpPeerKind::send_community_ebgp:
        (st.inbound ? f->send_ext_community_ebgp : f->send_community_ebgp) = on;
        break;
    case BgpPeerKind::as_override:
        f->as_override = on;
        break;
    case BgpPeerKind::allowas_in:
        f->allow_own_as = st.value;
        break;
    case BgpPeerKind::weight:
        f->weight = st.value;
        break;
    case BgpPeerKind::maximum_prefix:
        f->max_prefix = st.value;
        if (st.inbound) f->warning_only = 1;
        if (st.value_2 != 0) f->threshold = st.value_2;
        break;
    case BgpPeerKind::default_originate:
        f->default_originate = 1;
        if (!st.name.empty()) set_text(f->default_originate_route_map, st.name);
        break;
    default:
        break; /* activate: the family entry itself is the activation */
    }
}

/* Whether the peer has a family entry (af, af_type) already. */
bool family_held(const BgpPeerSettings &peer, int32_t af, int32_t af_type) noexcept {
    if (peer.families == nullptr) return false;
    for (const RtrT_BGP_AF_Properties *f : rtr_list_of<RtrT_BGP_AF_Properties>(*peer.families))
        if (f != nullptr && f->af == af && f->af_type == af_type) return true;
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

PeerResult bgp_peer_apply(BgpPeerSettings &peer, const BgpPeerStatement &st) noexcept {
    try {
        if (peer.session == nullptr) return PeerResult::unknown;
        if (st.kind == BgpPeerKind::inherit_policy) {
            /* "inherit peer-policy T": the template a neighbour or policy template uses. */
            if (st.bad) return PeerResult::bad;
            if (peer.uses != nullptr) push_text(*peer.uses, st.name);
            return PeerResult::taken;
        }
        if (st.kind == BgpPeerKind::junos_family) {
            bgp_peer_family(peer, st.af, st.af_type);
            return PeerResult::taken;
        }
        if (st.kind == BgpPeerKind::junos_policy) {
            /* A group's or neighbour's "import|export" chain replaces the one of the level above
             * (the protocol's, the group's), as the router takes the most specific one. */
            RtrT_BGP_AF_Properties *f = bgp_peer_family(peer, 1, 2);
            if (f == nullptr) return PeerResult::unknown;
            PrgT_List *&list = st.inbound ? f->in_policy_lptr : f->out_policy_lptr;
            const unsigned direction = st.inbound ? 1u : 2u;
            if ((peer.junos_policies_named & direction) == 0) policies_clear(list);
            peer.junos_policies_named |= direction;
            for (const std::string &name : st.names) push_text(list, name);
            return PeerResult::taken;
        }
        if (!st.family_entry) {
            if (st.bad) return PeerResult::bad;
            session_apply(peer, st);
            return PeerResult::taken;
        }
        /* Only a per-family statement makes the family entry; a filter through a list the router
         * does not hold sets nothing, and makes none. */
        if (st.unheld && !family_held(peer, st.af, st.af_type)) return PeerResult::taken;
        RtrT_BGP_AF_Properties *f = bgp_peer_family(peer, st.af, st.af_type);
        if (f == nullptr) {
            /* No family list (a session template): in a family block the switches the session
             * also holds go there. */
            const bool session_too = st.kind == BgpPeerKind::send_community || st.kind == BgpPeerKind::route_reflector_client ||
                                     st.kind == BgpPeerKind::next_hop_self;
            if (!st.in_family || !session_too) return PeerResult::unknown;
            session_apply(peer, st);
            return PeerResult::taken;
        }
        if (st.bad) return PeerResult::bad;
        family_apply(f, st);
        /* Session-wide mirrors of the per-family switches the session columns also show. */
        if (st.kind == BgpPeerKind::send_community) peer.session->send_community = f->send_community;
        else if (st.kind == BgpPeerKind::route_reflector_client) peer.session->route_reflector_client = st.off ? 0 : 1;
        else if (st.kind == BgpPeerKind::next_hop_self && peer.neighbor) peer.neighbor->next_hop_self = st.off ? 0 : 1;
        return PeerResult::taken;
    } catch (...) {
        return PeerResult::unknown;
    }
}

} // namespace rtrrec
