/* NAT and IPsec records of a description from a parsed configuration (see nat_ipsec_build.h). */
#include "common/records/nat_ipsec_build.h"

#include <string>

#include "common/records/intf_kind_places.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_srp.h"
#include "prg.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;

namespace {

// Empty text becomes NULL, so a record field copied through here does not tell "not given" from
// "given but empty".
char *copy(const std::string &text) { return text.empty() ? nullptr : prg_string_copy(text.c_str()); }

/* Appends `elem` to the list, making the list first; an element no list can take is released
 * with `destroy` (NULL then). */
template <typename T, typename Destroy>
T *append(PrgT_List *&list, T *elem, Destroy destroy) {
    // A NULL element passes straight through, so callers can hand over the result of a create call
    // unchecked and test only what comes back.
    if (elem == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) {
        // The element belongs to this function until it is in a list. Releasing it here means that
        // after a NULL result the caller has nothing left to free and must not touch the element
        // again.
        destroy(elem);
        return nullptr;
    }
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
    return elem;
}

// No texts give NULL rather than an empty list. A text whose copy fails is left out, so the list
// can be shorter than the input.
PrgT_List *text_list(const std::vector<std::string> &texts) {
    if (texts.empty()) return nullptr;
    PrgT_List *list = prg_list_create();
    for (const std::string &t : texts)
        if (char *text = list != nullptr ? prg_string_copy(t.c_str()) : nullptr) prg_list_insert(list, text, PRGC_LISTPOS_TAIL);
    return list;
}

RtrT_Address *address(uint32_t value, uint32_t mask) {
    RtrT_Address *a = Rtr_Address_Create();
    if (a == nullptr) return nullptr;
    a->value = value;
    a->mask = mask;
    return a;
}

/* The interface record of a name: a JunOS unit may have been folded into its interface. */
RtrT_Interface *interface_named(RtrT_Router_Desc *desc, const std::string &name) {
    // The full name is tried first, so a unit with a record of its own wins. Only then is the part
    // after the last dot dropped: "ge-0/0/1.20" falls back to "ge-0/0/1". A name without a dot has
    // no fallback, and the result is NULL.
    if (RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(desc, name.c_str())) return intf;
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? nullptr : Rtr_Description_Interface_By_Name_Access(desc, name.substr(0, dot).c_str());
}

/* ---- NAT ----------------------------------------------------------------------------------- */

RtrT_NAT_Xlate *xlate_of(const rtrcfg::NatRule &rule) {
    // Builds one translation from a rule without attaching it to a description. The result is
    // either complete in its two main parts, the original and the translated packet, or NULL with
    // the partial record released.
    RtrT_NAT_Xlate *x = Rtr_NAT_Xlate_Create();
    if (x == nullptr) return nullptr;
    x->xlate_id = copy(rule.id);
    x->mode = rule.mode;
    // Direction is 0 for an inbound rule and 1 for the rest.
    x->direction = rule.inbound ? 0 : 1;
    x->extendable = rule.extendable ? 1 : 0;
    // Alias and payload are inverted: the rule stores the "no" form, so both flags are 1 unless
    // the configuration switched them off.
    x->alias = rule.no_alias ? 0 : 1;
    x->payload = rule.no_payload ? 0 : 1;
    x->add_route = rule.add_route ? 1 : 0;
    x->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
    // Created only when its parent exists, so the single NULL test below covers the failure of
    // either allocation.
    RtrT_NAT_Orig_Pkt_Src *orig = x->orig_pkt != nullptr ? Rtr_NAT_Orig_Pkt_Src_Create() : nullptr;
    if (orig == nullptr) {
        Rtr_NAT_Xlate_Destroy(x);
        return nullptr;
    }
    // The side being translated decides the slot: dest for a destination rule, src otherwise. The
    // other side of a twice NAT rule takes the opposite slot further down, so the two never
    // overwrite each other.
    if (rule.destination) x->orig_pkt->dest = orig;
    else x->orig_pkt->src = orig;
    // Address 0 counts as "not given" and leaves the address NULL; the rule is then described by
    // its access list, route map or object group, if it has one.
    if (rule.orig_address != 0) orig->address = address(rule.orig_address, rule.orig_mask);
    orig->acl_name = copy(rule.acl);
    orig->route_map_name = copy(rule.route_map);
    orig->network_object_group = copy(rule.orig_group);
    if (rule.orig_other.given()) {
        /* the other side of a twice NAT rule (the destination of a source translation) */
        if (RtrT_NAT_Orig_Pkt_Src *other = Rtr_NAT_Orig_Pkt_Src_Create()) {
            if (rule.destination) x->orig_pkt->src = other;
            else x->orig_pkt->dest = other;
            if (rule.orig_other.address != 0) other->address = address(rule.orig_other.address, rule.orig_other.mask);
            other->network_object_group = copy(rule.orig_other.group);
        }
    }
    x->orig_pkt->protocol = rule.protocol;
    // The port record is made only when the rule names a port or a service group. If it cannot be
    // made, the translation is kept without it.
    if ((!rule.orig_port.empty() || !rule.orig_service.empty()) && (x->orig_pkt->port = Rtr_NAT_Pkt_Port_Create()) != nullptr) {
        x->orig_pkt->port->port = copy(rule.orig_port);
        x->orig_pkt->port->service_object_group = copy(rule.orig_service);
    }
    x->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
    // Same pattern as the original packet: one test covers both allocations, and a failure gives
    // up the whole translation.
    RtrT_NAT_Xlated_Pkt_Src *xlated = x->xlated_pkt != nullptr ? Rtr_NAT_Xlated_Pkt_Src_Create() : nullptr;
    if (xlated == nullptr) {
        Rtr_NAT_Xlate_Destroy(x);
        return nullptr;
    }
    if (rule.destination) x->xlated_pkt->dest = xlated;
    else x->xlated_pkt->src = xlated;
    // The translated address always gets the full host mask, whatever mask the original address
    // carries.
    if (rule.xlated_address != 0) xlated->address = address(rule.xlated_address, 0xFFFFFFFFu);
    xlated->pool_name = copy(rule.pool);
    // Set when the translation uses the interface's own address instead of a pool or a fixed
    // address.
    xlated->interface = rule.to_interface ? 1 : 0;
    xlated->network_object_group = copy(rule.xlated_group);
    if (rule.xlated_other.given()) {
        if (RtrT_NAT_Xlated_Pkt_Src *other = Rtr_NAT_Xlated_Pkt_Src_Create()) {
            if (rule.destination) x->xlated_pkt->src = other;
            else x->xlated_pkt->dest = other;
            if (rule.xlated_other.address != 0) other->address = address(rule.xlated_other.address, 0xFFFFFFFFu);
            other->network_object_group = copy(rule.xlated_other.group);
        }
    }
    x->xlated_pkt->intf_name = copy(rule.interface);
    if ((!rule.xlated_port.empty() || !rule.xlated_service.empty()) &&
        (x->xlated_pkt->port = Rtr_NAT_Pkt_Port_Create()) != nullptr) {
        x->xlated_pkt->port->port = copy(rule.xlated_port);
        x->xlated_pkt->port->service_object_group = copy(rule.xlated_service);
    }
    return x;
}

/* The interface's NAT settings, made on first use. */
RtrT_NAT_Interface *nat_settings(RtrT_Interface *intf) {
    // Called for each interface and again for each rule that reaches it, so existing settings are
    // returned as they are and translations added earlier stay in the list.
    if (intf->nat_ptr == nullptr) {
        intf->nat_ptr = Rtr_NAT_Interface_Create();
        if (intf->nat_ptr == nullptr) return nullptr;
        intf->nat_ptr->xlate_list = prg_list_create();
    }
    return intf->nat_ptr;
}

/* A pool: a PIX global's entries (the interface's own address or a range), or the range of an
 * IOS pool's line or of each "address" line under it. */
void nat_pool(RtrT_NAT_Instance *nat, const rtrcfg::NatPool &p) {
    // The pool is in the instance's list before it is filled, so a later failure leaves a shorter
    // pool and not an orphaned one.
    RtrT_NAT_Pool *pool = append(nat->pool_list, Rtr_NAT_Pool_Create(), Rtr_NAT_Pool_Destroy);
    if (pool == nullptr) return;
    pool->name = copy(p.name);
    /* PIX globals: one entry each, the interface's own address or a range */
    for (const rtrcfg::NatPool::Entry &e : p.entries) {
        RtrT_NAT_Pool_Entry *entry = append(pool->entry_list, Rtr_NAT_Pool_Entry_Create(), Rtr_NAT_Pool_Entry_Destroy);
        if (entry == nullptr) continue;
        // An entry without a range stands for the interface's own address, so the interface name
        // is stored instead. An entry carries one or the other, never both.
        if (e.range.empty()) entry->intf_name = copy(e.interface);
        else entry->addr_pool = copy(e.range);
        entry->mask = copy(e.mask);
    }
    // The configured entries take precedence: with at least one of them, the pool's own range,
    // type and port are not read.
    if (!p.entries.empty()) return;
    /* the range of the pool's line, or one entry per "address" line under it */
    std::vector<std::string> ranges;
    for (const auto &[first, last] : p.ranges) ranges.push_back(first + "-" + last);
    // Without "address" lines the pool's own line is used, giving exactly one entry. If it has no
    // last address, the range is the first address alone, with no dash.
    if (ranges.empty()) ranges.push_back(p.last.empty() ? p.first : p.first + "-" + p.last);
    for (const std::string &range : ranges) {
        RtrT_NAT_Pool_Entry *entry = append(pool->entry_list, Rtr_NAT_Pool_Entry_Create(), Rtr_NAT_Pool_Entry_Destroy);
        if (entry == nullptr) continue;
        // Type, mask, port and shift belong to the pool as a whole, so they are repeated on each
        // of its entries.
        entry->pool_type = p.type;
        entry->addr_pool = copy(range);
        entry->mask = copy(p.mask);
        entry->port = copy(p.port);
        entry->address_shift = p.shift ? 1 : 0;
    }
}

/* The translation timeouts and the limits of the translation table, when the file gives any. */
void nat_timeouts_limits(RtrT_NAT_Instance *nat, const rtrcfg::NatConfig &cfg) {
    bool timeouts = !cfg.port_timeouts.empty();
    // A timeout of -1 means "not configured". The record is made when one of them differs from -1
    // or a port timeout exists; otherwise nat->timeouts is not touched.
    for (int32_t t : cfg.timeouts) timeouts = timeouts || t != -1;
    if (timeouts && (nat->timeouts = Rtr_NAT_Timeouts_Create()) != nullptr) {
        RtrT_NAT_Timeouts *t = nat->timeouts;
        // The order here must match the order of cfg.timeouts, because the copy goes by position:
        // index 0 is xlate, 3 is tcp, 7 is syn. All eight are written, so an unset one arrives as
        // -1.
        int32_t *fields[] = {&t->xlate, &t->udp, &t->dns, &t->tcp, &t->fin_rst, &t->icmp, &t->pptp, &t->syn};
        for (std::size_t k = 0; k < 8; ++k) *fields[k] = cfg.timeouts[k];
        for (const rtrcfg::NatPortTimeout &pt : cfg.port_timeouts) {
            RtrT_NAT_Port_Timeout *rec =
                append(t->port_timeout_list, Rtr_NAT_Port_Timeout_Create(), Rtr_NAT_Port_Timeout_Destroy);
            if (rec == nullptr) continue;
            rec->port_num = pt.port;
            rec->tcp = pt.tcp ? 1 : 0;
            rec->timeout = pt.timeout;
        }
    }
    if ((cfg.max_entries != -1 || !cfg.limits.empty()) && (nat->max_entries = Rtr_NAT_Max_Entries_Create()) != nullptr) {
        RtrT_NAT_Max_Entries *m = nat->max_entries;
        m->general_limit = cfg.max_entries;
        for (const rtrcfg::NatLimit &l : cfg.limits) {
            // Bound by reference, so that append can create the chosen list inside the record.
            // Kind 0 goes to the VRF limits, 1 to the access list limits and the rest to the host
            // limits.
            PrgT_List *&list = l.kind == 0 ? m->vrf_limit_list : l.kind == 1 ? m->acl_limit_list : m->host_limit_list;
            RtrT_NAT_Limit *rec = append(list, Rtr_NAT_Limit_Create(), Rtr_NAT_Limit_Destroy);
            if (rec == nullptr) continue;
            rec->name = copy(l.name);
            rec->limit = l.limit;
        }
    }
}

// Expects records to run parallel to config.interfaces: entry i of one describes entry i of the
// other, and an entry of records may be NULL. The translations are built first, because both
// interface passes below link to them.
void nat_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records) {
    const rtrcfg::NatConfig &cfg = config.nat_ipsec.nat;
    if (!cfg.any()) return;
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    if (nat == nullptr) return;
    // Hung on the description before it is filled, so whatever has been built stays reachable if a
    // later allocation throws.
    desc->nat_ptr = nat;
    for (const rtrcfg::NatPool &p : cfg.pools) nat_pool(nat, p);
    // Kept parallel to cfg.rules: a rule whose record could not be made leaves a NULL entry, not a
    // gap. The zone pass below relies on this when it uses one index for both.
    std::vector<RtrT_NAT_Xlate *> xlates;
    for (const rtrcfg::NatRule &rule : cfg.rules)
        xlates.push_back(append(nat->xlate_list, xlate_of(rule), Rtr_NAT_Xlate_Destroy));
    for (const rtrcfg::NatDualRule &d : cfg.dual_rules) {
        RtrT_NAT_Dual_Xlate *dual = Rtr_NAT_Dual_Xlate_Create();
        if (dual == nullptr) continue;
        // On failure append has already released the record, so the fields are filled only after
        // it succeeds.
        if (append(nat->dual_xlate_list, dual, Rtr_NAT_Dual_Xlate_Destroy) == nullptr) continue;
        dual->xlate_id = copy(d.id);
        dual->dnat_ip_addr = d.dnat;
        dual->foreign_ip_addr = d.foreign;
        dual->netmask = d.mask;
    }
    nat_timeouts_limits(nat, cfg);

    /* IOS: every "ip nat inside|outside" interface takes part in the translations; its side is
     * its alias, which the NAT row shows. */
    for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
        RtrT_Interface *rec = records[i];
        // Interfaces with neither the inside nor the outside side are skipped, so they get no NAT
        // settings.
        const rtrcfg::IntfNatIpsec::Side side = config.interfaces[i].nat_ipsec.nat_side;
        if (rec == nullptr || (side != rtrcfg::IntfNatIpsec::Side::inside && side != rtrcfg::IntfNatIpsec::Side::outside))
            continue;
        RtrT_NAT_Interface *settings = nat_settings(rec);
        if (settings == nullptr) continue;
        // The interface list receives the same record pointers as the instance's list, not copies.
        // A change to a translation therefore shows in each place that lists it.
        for (RtrT_NAT_Xlate *x : xlates)
            if (x != nullptr) prg_list_insert(settings->xlate_list, x, PRGC_LISTPOS_TAIL);
        // A name set earlier is kept; the side is only the fallback.
        if (rec->firewall_intf_name == nullptr)
            rec->firewall_intf_name = prg_string_copy(side == rtrcfg::IntfNatIpsec::Side::inside ? "inside" : "outside");
    }
    /* JunOS: a rule set's translations apply on the interfaces of its zones (source NAT on the
     * egress zone, destination and static NAT on the ingress zone). */
    for (std::size_t r = 0; r < cfg.rules.size(); ++r) {
        const rtrcfg::NatRule &rule = cfg.rules[r];
        const rtrcfg::NatRuleSet *set = nullptr;
        // There is no early exit, so if several rule sets share the name, the last one is used.
        // Rules that match none are skipped.
        for (const rtrcfg::NatRuleSet &rs : cfg.rule_sets)
            if (rs.name == rule.rule_set) set = &rs;
        if (set == nullptr) continue;
        // Example: a set from zone "trust" to zone "untrust" puts a source rule on the interfaces
        // of "untrust" and a destination rule on those of "trust".
        const std::string &zone = rule.destination ? set->from_zone : set->to_zone;
        if (zone.empty()) continue;
        for (const auto &[z, name] : config.nat_ipsec.zone_interfaces) {
            RtrT_Interface *rec = z == zone ? interface_named(desc, name) : nullptr;
            // The settings are requested only when there is a translation to link, so a failed
            // rule does not leave an interface with empty NAT settings.
            RtrT_NAT_Interface *settings = rec != nullptr && xlates[r] != nullptr ? nat_settings(rec) : nullptr;
            if (settings != nullptr) prg_list_insert(settings->xlate_list, xlates[r], PRGC_LISTPOS_TAIL);
        }
    }
}

/* ---- IPsec --------------------------------------------------------------------------------- */

/* The security settings of an interface, made on first use; NULL when it cannot be made. */
RtrT_Interface_Security *security_of(RtrT_Interface *intf) {
    // Accepting NULL lets callers pass the result of an interface lookup, or an entry of records,
    // without testing it.
    if (intf == nullptr) return nullptr;
    if (intf->security_ptr == nullptr) intf->security_ptr = Rtr_Interface_Security_Create();
    return intf->security_ptr;
}

/* The security settings of an interface, naming the set applied to it. */
void security_set(RtrT_Interface *intf, const std::string &set) {
    // An empty set name changes nothing, so a name applied earlier survives.
    RtrT_Interface_Security *security = set.empty() ? nullptr : security_of(intf);
    if (security == nullptr) return;
    // The interface holds one set name, so a later call replaces an earlier one. The old string is
    // released first, since the pointer to it is about to be overwritten.
    prg_mem_free(security->crypto_map_set_str);
    security->crypto_map_set_str = prg_string_copy(set.c_str());
}

/* The manual keys of one direction and protocol; the algorithms are those of the entry's first
 * transform set that has them. */
void manual_directions(RtrT_IPSec_Manual_Map_Properties *props, const rtrcfg::CryptoMap &m, const rtrcfg::IpsecConfig &cfg) {
    // map_of creates these properties for manual maps only, so other maps end here.
    if (props == nullptr) return;
    for (const rtrcfg::SessionKey &k : m.session_keys) {
        RtrT_IPSec_Manual_Map_Direction_Properties *d = Rtr_IPSec_Manual_Map_Direction_Properties_Create();
        if (d == nullptr) return;
        d->direction = k.direction;
        d->protocol = k.protocol;
        d->spi = k.spi;
        d->auth_key = copy(k.auth_key);
        d->encr_key = copy(k.encr_key);
        for (const std::string &name : m.transform_sets)
            for (const rtrcfg::TransformSet &ts : cfg.transform_sets)
                if (ts.name == name) {
                    // The value 0 marks an algorithm not found yet, so the first nonzero one wins,
                    // in the order the entry names its sets. Each algorithm is searched
                    // separately: with set A (encr 3, auth 0) followed by B (encr 5, auth 2), a
                    // key of protocol 2 with an authentication key gets encr 3 from A and auth 2
                    // from B.
                    if (d->auth_algo == 0 && !k.auth_key.empty()) d->auth_algo = ts.auth;
                    if (d->encr_algo == 0 && k.protocol == 2) d->encr_algo = ts.encr;
                }
        if (props->directions == nullptr) props->directions = prg_list_create();
        prg_list_insert(props->directions, d, PRGC_LISTPOS_TAIL);
    }
}

// Returns a map that belongs to no list yet; the caller must insert it or destroy it. The extra
// peers, taken from protected tunnels, follow the entry's own.
RtrT_IPSec_Map *map_of(const rtrcfg::CryptoMap &m, const std::vector<std::string> &extra_peers) {
    RtrT_IPSec_Map *map = Rtr_IPSec_Map_Create();
    if (map == nullptr) return nullptr;
    // Type is 0 for manual keying and 1 otherwise.
    map->type = m.manual ? 0 : 1;
    map->sequence_number = m.sequence;
    map->access_list = copy(m.acl);
    std::vector<std::string> peers = m.peers;
    peers.insert(peers.end(), extra_peers.begin(), extra_peers.end());
    map->peers = text_list(peers);
    map->proposal_names = text_list(m.transform_sets);
    map->pfs_group = m.pfs;
    map->lifetime_timed = m.lifetime_seconds;
    map->lifetime_volume = m.lifetime_kilobytes;
    map->dyn_map_set_name = copy(m.dynamic_set);
    if (m.manual) map->manual_props = Rtr_IPSec_Manual_Map_Properties_Create();
    return map;
}

/* The named set of `list`, appended when missing. */
template <typename T>
T *set_named(PrgT_List *&list, const std::string &name, T *(*create)(void) noexcept, void (*destroy)(T *) noexcept) {
    for (int32_t i = 0; i < prg_list_size(list); ++i) {
        T *set = static_cast<T *>(prg_list_access(list, i));
        if (set->name != nullptr && name == set->name) return set;
    }
    T *set = append(list, create(), destroy);
    if (set == nullptr) return nullptr;
    set->name = copy(name);
    // This list can be missing after a failed allocation, which is why callers test set->maps
    // before inserting.
    set->maps = prg_list_create();
    return set;
}

/* The IKE proposals, each as configured. */
void ike_proposals_apply(RtrT_IPSec_Security *root, const rtrcfg::IpsecConfig &cfg) {
    for (const rtrcfg::IkeProposal &p : cfg.ike_proposals) {
        RtrT_IPSec_IKE_Proposal *rec =
            append(root->ike_proposals, Rtr_IPSec_IKE_Proposal_Create(), Rtr_IPSec_IKE_Proposal_Destroy);
        if (rec == nullptr) continue;
        rec->name = copy(p.name);
        rec->priority = p.priority;
        rec->encr_algo = p.encr;
        // The names differ between the two sides: the hash becomes the authentication algorithm,
        // while the proposal's auth becomes the authentication method.
        rec->auth_algo = p.hash;
        rec->auth_method = p.auth;
        rec->dh_group = p.group;
        rec->lifetime = p.lifetime;
    }
}

/* The IKE policies: the configured peers, then (JunOS) a policy per gateway with the gateway's
 * address as peer, and the policies no gateway uses alone. */
void ike_policies_apply(RtrT_IPSec_Security *root, const rtrcfg::IpsecConfig &cfg) {
    // A working copy, so that peers derived from gateways and policies can be added without
    // changing the configuration.
    std::vector<rtrcfg::IkePeer> peers = cfg.peers;
    // Marks the policies a gateway has taken over, so that the second loop does not add them
    // again. Two gateways sharing one policy give two records with the same settings and different
    // addresses, and none for the policy alone.
    std::vector<bool> used(cfg.ike_policies.size(), false);
    for (const rtrcfg::IkeGateway &gw : cfg.gateways) {
        rtrcfg::IkePeer peer;
        for (std::size_t k = 0; k < cfg.ike_policies.size(); ++k)
            if (cfg.ike_policies[k].name == gw.policy) {
                peer = cfg.ike_policies[k];
                used[k] = true;
            }
        // Set after the policy is copied, because the copy overwrites the whole peer. A gateway
        // whose policy is not found still yields a record, holding just its address or host name.
        peer.address = gw.address;
        // The host name is used only when there is no numeric address; this also replaces the
        // policy's name brought in by the copy.
        peer.name = gw.address != 0 ? std::string() : gw.hostname;
        peers.push_back(std::move(peer));
    }
    for (std::size_t k = 0; k < cfg.ike_policies.size(); ++k)
        if (!used[k]) {
            rtrcfg::IkePeer peer = cfg.ike_policies[k];
            // The name here is the policy's own, the one gateways refer to. It is cleared so that
            // it does not end up in the record as a peer name.
            peer.name.clear();
            peers.push_back(std::move(peer));
        }
    for (const rtrcfg::IkePeer &p : peers) {
        RtrT_IPSec_IKE_Policy *rec = append(root->ike_policies, Rtr_IPSec_IKE_Policy_Create(), Rtr_IPSec_IKE_Policy_Destroy);
        if (rec == nullptr) continue;
        rec->peer_address = p.address;
        rec->peer_name = copy(p.name);
        rec->ike_mode = p.mode;
        rec->auth_method = p.auth;
        rec->auth_key = copy(p.key);
        rec->proposal_names = text_list(p.proposals);
        // Must stay the last step for a peer, since it skips the rest of the loop body. The
        // certificate record exists only if at least one of the two identifiers is given.
        if (p.certificate_id.empty() && p.peer_ca_id.empty()) continue;
        if ((rec->certificates = Rtr_IPSec_IKE_Policy_Certificates_Create()) == nullptr) continue;
        rec->certificates->certificate_id = copy(p.certificate_id);
        rec->certificates->peer_ca_id = copy(p.peer_ca_id);
    }
}

/* The IPsec proposals (transform sets), each as configured. */
void transform_sets_apply(RtrT_IPSec_Security *root, const rtrcfg::IpsecConfig &cfg) {
    for (const rtrcfg::TransformSet &t : cfg.transform_sets) {
        RtrT_IPSec_IPSec_Proposal *rec =
            append(root->ipsec_proposals, Rtr_IPSec_IPSec_Proposal_Create(), Rtr_IPSec_IPSec_Proposal_Destroy);
        if (rec == nullptr) continue;
        rec->name = copy(t.name);
        rec->mode = t.mode;
        rec->protocol = t.protocol;
        rec->encr_algo = t.encr;
        rec->auth_algo = t.auth;
        rec->lifetime = t.lifetime;
    }
}

/* Tunnels protected by an IPsec profile, as (profile, destination): the profile's peers are
 * their destinations. */
using ProtectedTunnels = std::vector<std::pair<std::string, std::string>>;

/* The crypto map or IPsec profile each interface applies; the tunnels a profile protects. */
ProtectedTunnels interface_security_apply(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                                          IssueList &issues) {
    // Filled in interface order, which later becomes the order of the peers added to a profile's
    // map.
    ProtectedTunnels protected_tunnels;
    for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
        const rtrcfg::IntfNatIpsec &intf = config.interfaces[i].nat_ipsec;
        // A non-NULL kind means this interface's record has no place for a crypto map. The
        // statement is then reported with its line number instead of being stored.
        if (const char *kind = intf.crypto_map ? kind_without(records[i], IntfValue::crypto_map) : nullptr)
            rtrcfg::text::add_issue(issues.add_to(), "crypto map", kind_without_reason(kind), intf.crypto_map_line);
        else if (intf.crypto_map) security_set(records[i], *intf.crypto_map);
        if (intf.crypto_connect_vlan > 0)
            if (RtrT_Interface_Security *security = security_of(records[i]))
                security->crypto_connect_vlan = intf.crypto_connect_vlan;
        // Handled after the crypto map, so on an interface that has both the profile's name is the
        // one that remains. A tunnel without a destination is recorded with an empty text, which
        // adds no peer later.
        if (intf.ipsec_profile) {
            security_set(records[i], *intf.ipsec_profile);
            protected_tunnels.emplace_back(*intf.ipsec_profile, intf.tunnel_destination.value_or(std::string()));
        }
    }
    return protected_tunnels;
}

/* The crypto maps and JunOS VPNs: each a map in its dynamic map set or security association,
 * bound to the interface a VPN names. */
void crypto_maps_apply(RtrT_Router_Desc *desc, RtrT_IPSec_Security *root, const rtrcfg::IpsecConfig &cfg,
                       const ProtectedTunnels &protected_tunnels) {
    for (const rtrcfg::CryptoMap &vpn : cfg.maps) {
        // Worked on as a copy, because the gateway and the policy fill in peers, proposals and PFS
        // that the configured entry only refers to by name.
        rtrcfg::CryptoMap m = vpn;
        /* JunOS VPNs: the gateway's address is the peer, the IPsec policy gives proposals and PFS. */
        for (const rtrcfg::IkeGateway &gw : cfg.gateways)
            if (!m.gateway.empty() && gw.name == m.gateway && (gw.address != 0 || !gw.hostname.empty())) {
                char dotted[16];
                rtrcfg::format_ipv4(gw.address, dotted);
                m.peers.push_back(gw.address != 0 ? std::string(dotted) : gw.hostname);
            }
        for (const rtrcfg::CryptoMap &pol : cfg.ipsec_policies)
            if (!m.ipsec_policy.empty() && pol.set == m.ipsec_policy) {
                // The policy replaces the entry's own transform sets and PFS group, whereas the
                // gateway above adds to its peers.
                m.transform_sets = pol.transform_sets;
                m.pfs = pol.pfs;
            }
        std::vector<std::string> extra_peers;
        for (const auto &[profile, destination] : protected_tunnels)
            if (profile == m.set && !destination.empty()) extra_peers.push_back(destination);
        RtrT_IPSec_Map *map = map_of(m, extra_peers);
        if (map == nullptr) continue;
        manual_directions(map->manual_props, m, cfg);
        if (m.dynamic) {
            RtrT_IPSec_Dynamic_Map_Set *set =
                set_named(root->dyn_map_sets, m.set, Rtr_IPSec_Dynamic_Map_Set_Create, Rtr_IPSec_Dynamic_Map_Set_Destroy);
            // Inserting hands the map over to the set. Without a list to take it, the map is still
            // owned here and has to be destroyed.
            if (set != nullptr && set->maps != nullptr) prg_list_insert(set->maps, map, PRGC_LISTPOS_TAIL);
            else Rtr_IPSec_Map_Destroy(map);
        } else {
            RtrT_IPSec_Security_Association *sa =
                set_named(root->sas, m.set, Rtr_IPSec_Security_Association_Create, Rtr_IPSec_Security_Association_Destroy);
            if (sa == nullptr || sa->maps == nullptr) {
                Rtr_IPSec_Map_Destroy(map);
                continue;
            }
            prg_list_insert(sa->maps, map, PRGC_LISTPOS_TAIL);
            // Only a mode of 0 is replaced, so a mode already present on the association is kept.
            if (sa->mode == 0) sa->mode = 1; /* crypto maps and profiles protect in tunnel mode */
        }
        // The interface may be unknown, in which case the lookup gives NULL and security_set does
        // nothing.
        if (!m.bind_interface.empty()) security_set(interface_named(desc, m.bind_interface), m.set);
    }
}

/* "crypto map SET local-address INTERFACE": the security association's local address. */
void local_addresses_apply(RtrT_IPSec_Security *root, const rtrcfg::IpsecConfig &cfg) {
    // Has to run after crypto_maps_apply, which creates the associations searched here; a set
    // without one is ignored. If a set is given several local addresses, the first is kept.
    for (const auto &[set, intf] : cfg.local_addresses)
        for (int32_t i = 0; i < prg_list_size(root->sas); ++i) {
            auto *sa = static_cast<RtrT_IPSec_Security_Association *>(prg_list_access(root->sas, i));
            if (sa->name != nullptr && set == sa->name && sa->local_address == nullptr)
                sa->local_address = prg_string_copy(intf.c_str());
        }
}

void ipsec_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                 IssueList &issues) {
    const rtrcfg::IpsecConfig &cfg = config.nat_ipsec.ipsec;
    if (!cfg.any()) return;
    RtrT_IPSec_Security *root = desc->ipsec_ptr = Rtr_IPSec_Security_Create();
    if (root == nullptr) return;
    // Status and identity are written only when the configuration departs from what the new record
    // holds, so its initial values stand otherwise.
    if (cfg.ike_disabled) root->ike_status = 0;
    root->certification_authority = copy(cfg.certification_authority);
    root->keepalive_interval = cfg.keepalive;
    if (cfg.identity_hostname) root->identity = 0;
    root->sa_lifetime_timed = cfg.sa_lifetime_seconds;
    root->sa_lifetime_volume = cfg.sa_lifetime_kilobytes;
    ike_proposals_apply(root, cfg);
    ike_policies_apply(root, cfg);
    transform_sets_apply(root, cfg);

    // Runs before the maps are built, because they take extra peers from the tunnels collected
    // here. It also comes before the firewall and VPN bindings, whose set names replace the ones
    // stored in this step.
    const ProtectedTunnels protected_tunnels = interface_security_apply(config, records, issues);
    /* a firewall's "crypto map SET interface NAMEIF" */
    for (const auto &[set, nameif] : cfg.map_interfaces)
        for (const rtrcfg::PixInterfaceSetting &s : config.pix.interface_settings)
            if (s.nameif && s.name == nameif && s.interface < records.size()) security_set(records[s.interface], set);
    crypto_maps_apply(desc, root, cfg, protected_tunnels);
    local_addresses_apply(root, cfg);
}

} // namespace

void nat_ipsec_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        // NAT comes first and the two parts share no state here. If NAT throws, IPsec is not
        // attempted.
        nat_apply(desc, config, records);
        IssueList issues;
        ipsec_apply(desc, config, records, issues);
        // Reached only when ipsec_apply returns normally; issues collected before an exception are
        // dropped together with the list.
        issues.post(file_name);
    } catch (...) {
        /* Out of memory: the records made so far hang on the description and are released with it. */
    }
}

} // namespace rtrrec
