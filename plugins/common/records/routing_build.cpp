/* The device's BGP record from the parsed BGP processes: router-wide settings per VRF, networks
 * per address family, neighbours with remote AS, peer group, update source and description
 * (the values of a peer group or of the IOS templates a neighbour inherits are merged into the
 * neighbours that do not set their own), and the group and template definitions. */
#include "common/records/routing_build.h"
#include "common/records/bgp_peer_build.h"
#include "common/records/bgp_process_build.h"
#include "common/records/plugin_records.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

namespace rtrrec {
namespace {

using rtrcfg::DeviceConfig;
using rtrcfg::Neighbor;
using rtrcfg::RoutingProcess;
/* IOS templates by kind and name ("1" session, "2" policy, then the name). */
using TemplateMap = std::unordered_map<std::string, const Neighbor *>;
/* Peer groups (IOS peer groups, IOS-XR neighbour groups, NX-OS peer templates, JunOS groups) by name. */
using GroupMap = std::unordered_map<std::string, const Neighbor *>;

char *copy_or_null(const std::string &text) noexcept { return text.empty() ? nullptr : prg_string_copy(text.c_str()); }

/* A new record appended to a list made on first use; NULL when either cannot be made. */
template <typename T>
T *item_add(PrgT_List *&list, T *(*create)(), void (*destroy)(T *)) {
    if (list == nullptr) list = prg_list_create();
    T *item = create();
    if (item == nullptr || list == nullptr) {
        destroy(item);
        return nullptr;
    }
    prg_list_insert(list, item, PRGC_LISTPOS_TAIL);
    return item;
}

class BgpBuilder {
public:
    BgpBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config)
        : desc_(desc), config_(config),
          vendor_os_(config.junos() ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS : RTRC_DEFAULT_VALUES_CISCO_IOS), maps_(desc, config) {}

    IssueList report; /* peer and process statements whose values cannot be read */

    void build() {
        for (const RoutingProcess &proc : config_.processes) {
            if (proc.protocol != "bgp") continue;
            RtrT_BGP *bgp = record();
            if (bgp == nullptr) return;
            /* "router bgp N" names the device's AS when nothing else (JunOS routing-options) did. */
            if (desc_->as_number <= 0 && proc.bgp.as_number > 0) Rtr_Description_AS_Number_Set(desc_, proc.bgp.as_number);
            if (proc.bgp.as_number <= 0) as_number_refused(proc);
            /* "bgp router-id" is the device's router ID when nothing else named one. */
            if (desc_->router_id == 0 && proc.router_id) desc_->router_id = *proc.router_id;
            RtrT_BGP_Global_Props *gp = global_props(proc.vrf);
            process_statements(proc, gp);
            /* "bgp redistribute-internal": routes redistributed from BGP include the IBGP ones. */
            if (proc.vrf.empty() && gp != nullptr && gp->redistribute_internal == 1) desc_->bgp_redistribute_internal = 1;
            for (const rtrcfg::Network &net : proc.networks) network(net.vrf.empty() ? proc.vrf : net.vrf, net);
            /* Templates and group definitions first, so that members find their values. */
            GroupMap groups;
            TemplateMap templates;
            for (const Neighbor &g : proc.bgp_groups) xr_group(g);
            for (const Neighbor &n : proc.neighbors)
                if (n.template_kind != 0) {
                    templates.emplace(std::to_string(n.template_kind) + n.peer, &n);
                    peer_template(n);
                }
            /* JunOS settings given above group level hold for every group and neighbour that
             * does not set them itself. */
            const bool top = vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS && !proc.bgp.defaults.statements.empty();
            top_ = top ? &proc.bgp.defaults : nullptr;
            for (const Neighbor &n : proc.neighbors)
                if (n.is_group && n.template_kind == 0) {
                    groups.emplace(n.peer, &n);
                    neighbor_group(n, proc.vrf);
                }
            for (const Neighbor &n : proc.neighbors)
                if (!n.is_group && n.is_address && n.template_kind == 0)
                    neighbor(n, find_group(groups, n.peer_group), templates, groups, proc.vrf);
                else if (!n.is_group && n.template_kind == 0) peer_not_held(n);
            top_ = nullptr;
        }
        /* JunOS aggregate routes: the IPv4 unicast family of their instance. */
        if (desc_->bgp_ptr != nullptr)
            for (const rtrcfg::AggregateRoute &a : config_.aggregates)
                if (RtrT_BGP_Address_Family *af = address_family(a.vrf))
                    bgp_aggregate_add(af->global_af_props_ptr, a, maps_, vendor_os_);
    }

private:
    RtrT_BGP *record() {
        if (desc_->bgp_ptr == nullptr) desc_->bgp_ptr = Rtr_BGP_Create();
        return desc_->bgp_ptr;
    }

    static const Neighbor *find_group(const GroupMap &groups, const std::string &name) {
        if (name.empty()) return nullptr;
        auto it = groups.find(name);
        return it == groups.end() ? nullptr : it->second;
    }

    /* The device's AS number ("router bgp N", JunOS "routing-options autonomous-system N") that
     * the records cannot hold: reported once; the process is read without it. A JunOS process
     * without any AS number configured has nothing to report. */
    void as_number_refused(const RoutingProcess &proc) {
        if (proc.id.empty()) return;
        if (vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS) {
            if (proc.id != config_.as_number || as_reported_) return;
            as_reported_ = true;
            issue("routing-options autonomous-system " + proc.id, proc.bgp.as_issue, config_.as_number_line);
            return;
        }
        issue("router bgp " + proc.id, proc.bgp.as_issue, proc.line);
    }

    void issue(std::string_view statement, const char *reason, int32_t line) {
        if (reason != nullptr) rtrcfg::text::add_issue(report.add_to(), statement, reason, line);
    }
    void issue(std::string_view statement, const std::string &reason, int32_t line) {
        rtrcfg::text::add_issue(report.add_to(), statement, reason, line);
    }

    /* The router-wide settings of the global process, or of the VRF's routing instance. */
    RtrT_BGP_Global_Props *global_props(const std::string &vrf) {
        RtrT_BGP *bgp = desc_->bgp_ptr;
        if (vrf.empty()) {
            if (bgp->global_props_ptr == nullptr) bgp->global_props_ptr = Rtr_BGP_Global_Props_Create(vendor_os_);
            return bgp->global_props_ptr;
        }
        auto it = instances_.find(vrf);
        if (it != instances_.end()) return it->second;
        if (bgp->routing_instance_lptr == nullptr) bgp->routing_instance_lptr = prg_list_create();
        if (bgp->routing_instance_lptr == nullptr) return nullptr; /* no list: no instance left over */
        RtrT_BGP_Routing_Instance *ri = Rtr_BGP_Routing_Instance_Create();
        if (ri == nullptr) return nullptr;
        ri->name = prg_string_copy(vrf.c_str());
        ri->global_props_ptr = Rtr_BGP_Global_Props_Create(vendor_os_);
        prg_list_insert(bgp->routing_instance_lptr, ri, PRGC_LISTPOS_TAIL);
        instances_.emplace(vrf, ri->global_props_ptr);
        return ri->global_props_ptr;
    }

    /* The address family (af, af_type) of the VRF ("" = global), made on first use. */
    RtrT_BGP_Address_Family *address_family(const std::string &vrf, int32_t code = 1, int32_t type = 2) {
        std::string key = vrf;
        key.append(1, '\0').append(std::to_string(code)).append(1, '/').append(std::to_string(type));
        auto it = families_.find(key);
        if (it != families_.end()) return it->second;
        RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
        if (af == nullptr) return nullptr;
        af->af = code;
        af->af_type = type;
        af->vrf_name = copy_or_null(vrf);
        af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(vendor_os_);
        prg_list_insert(desc_->bgp_ptr->af_lptr, af, PRGC_LISTPOS_TAIL);
        families_.emplace(std::move(key), af);
        return af;
    }

    /* The process's own statements: router-wide ones into the instance (of the VRF of an IOS-XR
     * or NX-OS "vrf V" block), per-family ones into IPv4 unicast (at the process level) or the
     * family of their "address-family" block. The route filters of redistributed sources come
     * last, once every "redistribute" is in. Every statement not applied whole is reported. */
    void process_statements(const RoutingProcess &proc, RtrT_BGP_Global_Props *gp) {
        std::vector<const rtrcfg::BgpProcessStatement *> filters;
        for (const rtrcfg::BgpProcessStatement &st : proc.bgp.statements) {
            if (st.kind == rtrcfg::BgpProcessKind::family_block) {
                /* Every IPv4, VPNv4, L2VPN and NSAP family block is a family of the process,
                 * statements or not. */
                if (st.af != 0) address_family(st.vrf, st.af, st.af_type);
                else issue(st.keys, "address family not read", st.line);
                continue;
            }
            if (st.kind == rtrcfg::BgpProcessKind::route_filter && st.issue == nullptr) {
                filters.push_back(&st);
                continue;
            }
            process_statement(proc, gp, st);
        }
        for (const rtrcfg::BgpProcessStatement *st : filters) {
            RtrT_BGP_Address_Family *af = st->in_family ? address_family(st->vrf, st->af, st->af_type)
                                                        : address_family(st->vrf.empty() ? proc.vrf : st->vrf);
            RtrT_BGP_Global_AF_Properties *gaf = af != nullptr ? af->global_af_props_ptr : nullptr;
            const char *why = gaf == nullptr || gaf->redist_ptr == nullptr
                                  ? "not read: the process redistributes nothing from that source to filter"
                                  : redistribute_filter(gaf->redist_ptr, st->redistribute, st->name);
            if (why != nullptr) issue(st->keys, why, st->line);
        }
    }

    /* One process statement into its instance or family; reported when it is not applied whole. */
    void process_statement(const RoutingProcess &proc, RtrT_BGP_Global_Props *gp, const rtrcfg::BgpProcessStatement &st) {
        using rtrcfg::BgpProcessKind;
        const bool junos = vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
        const char *reason = nullptr;
        PeerResult r = PeerResult::unknown;
        if (!st.in_family) {
            /* A statement of a "vrf V" block is the VRF's own. */
            const std::string &vrf = st.vrf.empty() ? proc.vrf : st.vrf;
            r = bgp_global_apply(st.vrf.empty() ? gp : global_props(st.vrf), st);
            if (r == PeerResult::bad) reason = st.issue;
            if (r == PeerResult::unknown && !junos && bgp_family_kind(st.kind))
                if (RtrT_BGP_Address_Family *af = address_family(vrf))
                    r = bgp_family_apply(af->global_af_props_ptr, st, maps_, vendor_os_, reason);
        } else {
            if (bgp_family_kind(st.kind) || st.kind == BgpProcessKind::scan_time)
                if (RtrT_BGP_Address_Family *af = address_family(st.vrf, st.af, st.af_type))
                    r = bgp_family_apply(af->global_af_props_ptr, st, maps_, vendor_os_, reason);
            /* A VRF family's router-wide statements are the VRF's own. The main IPv4 unicast
             * family's are the process's: a statement outside any family block means that
             * family. */
            const bool main_family = st.vrf.empty() && st.af == 1 && st.af_type == 2;
            if (r == PeerResult::unknown && (!st.vrf.empty() || main_family)) {
                r = bgp_global_apply(main_family ? gp : global_props(st.vrf), st);
                if (r == PeerResult::bad) reason = st.issue;
            }
        }
        if (r == PeerResult::bad) issue(st.keys, reason, st.line);
        else if (r == PeerResult::unknown && st.issue != nullptr) issue(st.keys, st.issue, st.line);
        else if (r == PeerResult::unknown && st.kind != BgpProcessKind::none)
            issue(st.keys, "not read: the model has no place for it in this address family", st.line);
        else if (r == PeerResult::taken && !st.partial.empty()) issue(st.keys, st.partial, st.line);
    }

    void network(const std::string &vrf, const rtrcfg::Network &net) {
        const uint32_t mask = net.mask_given ? net.prefix.mask : RTRC_BGP_NETWORK_NO_MASK;
        std::string key = vrf;
        key.append(1, '\0').append(std::to_string(net.prefix.value)).append(1, '/').append(std::to_string(mask));
        if (!networks_.insert(std::move(key)).second) return;
        RtrT_BGP_Address_Family *af = address_family(vrf);
        if (af == nullptr || af->global_af_props_ptr == nullptr) return;
        RtrT_BGP_Global_AF_Properties *gaf = af->global_af_props_ptr;
        if (gaf->network_lptr == nullptr) gaf->network_lptr = prg_list_create();
        if (gaf->network_lptr == nullptr) return;
        RtrT_BGP_Network *rec = Rtr_BGP_Network_Create(vendor_os_);
        if (rec == nullptr) return;
        rec->network = net.prefix.value;
        rec->mask = mask;
        if (!net.route_map.empty())
            rec->route_map_ptr = net.route_policy ? maps_.reference(net.route_map) : maps_.get(net.route_map);
        prg_list_insert(gaf->network_lptr, rec, PRGC_LISTPOS_TAIL);
    }

    /* A neighbour named by neither an IPv4 address nor a group (an IPv6 neighbour, or the name of
     * a peer group the file does not define): each of its statements is reported. */
    void peer_not_held(const Neighbor &n) {
        const char *why = n.peer.find(':') != std::string::npos ? "not read: an IPv6 neighbour has no place in the model"
                                                                : "not read: no peer group of that name is defined";
        const std::string who = "neighbor " + n.peer;
        if (n.remote_as_line > 0) issue(who, why, n.remote_as_line);
        for (const rtrcfg::Setting &s : n.settings) issue(who, why, s.line);
        for (const rtrcfg::Setting &s : n.family_settings) issue(who, why, s.line);
    }

    /* The session template a neighbour or template inherits ("inherit peer-session T"), or NULL. */
    static const Neighbor *session_template_of(const Neighbor &at, const TemplateMap &templates) {
        const Neighbor *next = nullptr;
        for (const rtrcfg::BgpPeerStatement &s : at.bgp.statements) {
            if (s.kind != rtrcfg::BgpPeerKind::inherit_session || s.in_family || s.bad) continue;
            auto it = templates.find("1" + s.name);
            if (it != templates.end()) next = it->second;
        }
        return next;
    }

    /* A ScreenOS neighbour's own properties, beside the values the BGP builder reads. */
    static void netscreen_props(RtrT_BGP_Neighbor_Properties &props, const rtrcfg::NetscreenPeer &ns) {
        if (!ns.present || props.netscreen_props_ptr != nullptr) return;
        RtrT_Netscreen_BGP_Props *p = Rtr_Netscreen_BGP_Props_Create();
        if (p == nullptr) return;
        if (ns.weight >= 0) p->weight = ns.weight;
        if (ns.med >= 0) p->med = ns.med;
        p->advertise_default_route = ns.advertise_default_route;
        p->force_reconnect = ns.force_reconnect;
        p->reflector_client = ns.reflector_client;
        p->reject_default_route = ns.reject_default_route;
        p->send_community = ns.send_community;
        p->remove_private_as = ns.remove_private_as;
        p->local_ip = copy_or_null(ns.local_ip);
        p->outgoing_intf = copy_or_null(ns.outgoing_interface);
        p->in_route_map = copy_or_null(ns.route_map_in);
        p->out_route_map = copy_or_null(ns.route_map_out);
        p->peer_group_name = copy_or_null(ns.peer_group);
        p->md5_auth = copy_or_null(ns.md5_authentication);
        props.netscreen_props_ptr = p;
    }

    /* A ScreenOS neighbour gives its routes the weight "weight N" sets, or its own default
     * otherwise, which is not the IOS profile's 0 its families start with: a weight no file
     * configured is left unwritten. */
    static void unset_weights(RtrT_BGP_Neighbor_Properties &props) {
        for (RtrT_BGP_AF_Properties *af : rtr_list_of<RtrT_BGP_AF_Properties>(props.af_props_lptr)) af->weight = -1;
    }

    void neighbor(const Neighbor &n, const Neighbor *group, const TemplateMap &templates, const GroupMap &groups,
                  const std::string &proc_vrf) {
        if (!n.bgp.address_read) return;
        const uint32_t address = n.bgp.address;
        const bool junos = vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
        RtrT_BGP_Neighbor *rec = Rtr_BGP_Neighbor_Create(vendor_os_);
        if (rec == nullptr) return;
        rec->address = address;
        /* The neighbour's own values; its templates' and its peer group's come in through the
         * merges below, for what the neighbour leaves unset. */
        if (n.bgp.remote_as > 0) rec->remote_as = n.bgp.remote_as;
        else if (!n.remote_as.empty())
            issue((junos ? "peer-as of neighbor " : "neighbor ") + n.peer + (junos ? "" : " remote-as"), n.bgp.remote_as_issue,
                  n.remote_as_line);
        rec->peer_group_name = copy_or_null(n.peer_group);
        if (!n.update_source.empty()) Rtr_BGP_Properties_Update_Source_Set(&rec->props, n.update_source.c_str());
        if (!n.description.empty()) Rtr_BGP_Neighbor_Description_Set(rec, n.description.c_str());
        const std::string &vrf = n.vrf.empty() ? proc_vrf : n.vrf;
        BgpPeerSettings peer = neighbor_peer(rec, vrf);
        /* The settings above group level reach a group's members through the group. */
        if (top_ != nullptr && group == nullptr) peer_statements(peer, *top_, top_who(), true);
        peer_statements(peer, n.bgp, who(n), true);
        xr_uses(peer, n);
        netscreen_props(rec->props, n.bgp.netscreen);
        if (config_.syntax == rtrcfg::Syntax::screenos && n.bgp.netscreen.weight < 0) unset_weights(rec->props);
        templates_merge(rec, n, templates, vrf);
        if (group != nullptr) group_merge(rec, *group, vrf, templates, groups);
        /* What the neighbour turns off itself stays off, whatever its templates and groups gave. */
        switches_off(peer, n.bgp);
        unheld_filters_again(peer, n.bgp);
        /* "inherit peer-policy T": the neighbour uses the policy template T. */
        if (prg_list_size(rec->props.use_lptr) > 0) rec->props.uses_templates = 1;
        if (rec->remote_as <= 0 && internal_peer(n, group)) rec->remote_as = internal_as(peer.session);
        if (peer.session != nullptr) peer.session->remote_as = rec->remote_as;
        if (!n.peer_group.empty()) {
            if (rec->props.use_lptr == nullptr) rec->props.use_lptr = prg_list_create();
            if (rec->props.use_lptr != nullptr)
                prg_list_insert(rec->props.use_lptr, prg_string_copy(n.peer_group.c_str()), PRGC_LISTPOS_TAIL);
            rec->props.uses_templates = 0;
        }
        prg_list_insert(desc_->bgp_ptr->neighbor_lptr, rec, PRGC_LISTPOS_TAIL);
    }

    /* Where the statements of a neighbour record go: a new session record, its families and its
     * use list; the neighbour's VRF is its IPv4 unicast address-family entry. */
    BgpPeerSettings neighbor_peer(RtrT_BGP_Neighbor *rec, const std::string &vrf) {
        BgpPeerSettings peer;
        peer.session = session_create();
        peer.families = &rec->props.af_props_lptr;
        peer.neighbor = &rec->props;
        peer.uses = &rec->props.use_lptr;
        peer.vrf = vrf;
        peer.vendor_os = vendor_os_;
        rec->props.session_props_ptr = peer.session;
        if (!vrf.empty()) bgp_peer_family(peer, 1, 2);
        return peer;
    }

    /* The peer group's settings for what the member leaves unset: the group as a neighbour
     * record (its remote AS, update source, description and statements, and for JunOS the
     * settings above group level), merged into the member. */
    void group_merge(RtrT_BGP_Neighbor *rec, const Neighbor &group, const std::string &vrf, const TemplateMap &templates,
                     const GroupMap &groups) {
        if (RtrT_BGP_Neighbor *g = group_record(group, vrf, templates, groups, 0)) inherit(rec, g);
    }

    /* The IOS-XR switches the peer turns off ("next-hop-self inheritance-disable" ...), applied
     * again once the groups it inherits from are merged, which would turn them on. */
    static void switches_off(BgpPeerSettings &peer, const rtrcfg::BgpPeer &statements) {
        for (const rtrcfg::BgpPeerStatement &s : statements.statements)
            if (s.off && !s.bad && !s.not_read) bgp_peer_apply(peer, s);
    }

    /* The filters the peer names through lists the router does not hold, cleared again once its
     * templates and groups are merged, which would give it theirs: its own statement replaces
     * theirs, and filters nothing. A later list of the same kind it holds is applied again after. */
    static void unheld_filters_again(BgpPeerSettings &peer, const rtrcfg::BgpPeer &statements) {
        using K = rtrcfg::BgpPeerKind;
        const auto filter = [](const rtrcfg::BgpPeerStatement &s) {
            return (s.kind == K::prefix_list || s.kind == K::distribute_list || s.kind == K::filter_list) && !s.bad &&
                   !s.not_read;
        };
        if (std::none_of(statements.statements.begin(), statements.statements.end(),
                         [&](const rtrcfg::BgpPeerStatement &s) { return filter(s) && s.unheld; }))
            return;
        for (const rtrcfg::BgpPeerStatement &s : statements.statements)
            if (filter(s)) bgp_peer_apply(peer, s);
    }

    /* `from`'s values merged into `rec` for what `rec` leaves unset. The session's community and
     * reflection settings, which the merge leaves alone, are `from`'s where `rec` has none. */
    void inherit(RtrT_BGP_Neighbor *rec, const RtrT_BGP_Neighbor *from) {
        /* A default metric the member sets itself is its own whole: the merge would give a
         * member's "IGP metric" without an offset the offset of `from`. */
        const RtrT_BGP_Session_Properties *own_session = rec->props.session_props_ptr;
        const bool own_metric = rec->props.default_metric_value != -1.0;
        const bool own_session_metric = own_session != nullptr && own_session->default_metric_value != -1.0;
        const double own_offset = rec->props.default_metric_offset;
        const double own_session_offset = own_session != nullptr ? own_session->default_metric_offset : 0.0;
        Rtr_BGP_Neighbor_Copy(rec, from, vendor_os_, 0);
        if (own_metric) rec->props.default_metric_offset = own_offset;
        if (own_session_metric && rec->props.session_props_ptr == own_session)
            rec->props.session_props_ptr->default_metric_offset = own_session_offset;
        /* A family entry's reflection is unset (-1) until the peer configures it, which the
         * merge does not take for unset: the group's entry of the same family gives it. */
        for (int32_t i = 0, n = prg_list_size(rec->props.af_props_lptr); i < n; ++i) {
            auto *mf = static_cast<RtrT_BGP_AF_Properties *>(prg_list_access(rec->props.af_props_lptr, i));
            if (mf == nullptr || mf->route_reflector_client != -1) continue;
            if (const RtrT_BGP_AF_Properties *gf = same_family(from->props.af_props_lptr, *mf))
                mf->route_reflector_client = gf->route_reflector_client;
        }
        RtrT_BGP_Session_Properties *ms = rec->props.session_props_ptr;
        const RtrT_BGP_Session_Properties *gs = from->props.session_props_ptr;
        if (ms == nullptr || gs == nullptr) return;
        if (ms->route_reflector_client == 0) ms->route_reflector_client = gs->route_reflector_client;
        if (ms->send_community == session_birth_send_community()) ms->send_community = gs->send_community;
    }

    /* A template's values merged into `rec` for what `rec` leaves unset. The templates `rec`
     * names itself stay its own: the session merge would put the template's names there. */
    void template_inherit(RtrT_BGP_Neighbor *rec, const RtrT_BGP_Neighbor *tmpl) {
        RtrT_BGP_Session_Properties *s = rec->props.session_props_ptr;
        PrgT_List *own_uses = nullptr;
        const int32_t own_uses_templates = s != nullptr ? s->uses_templates : 0;
        if (s != nullptr) std::swap(own_uses, s->use_lptr);
        inherit(rec, tmpl);
        if (s != rec->props.session_props_ptr) return; /* no session record before: nothing to keep */
        prg_list_destroy(s->use_lptr, 1);
        s->use_lptr = own_uses;
        s->uses_templates = own_uses_templates;
    }

    /* The IOS templates a neighbour inherits, merged into its record: the session template
     * ("inherit peer-session T", with the templates T inherits in turn) and, in each family, the
     * policy template ("inherit peer-policy T" there). */
    void templates_merge(RtrT_BGP_Neighbor *rec, const Neighbor &n, const TemplateMap &templates, const std::string &vrf) {
        if (const Neighbor *t = session_template_of(n, templates))
            if (RtrT_BGP_Neighbor *record = template_record(*t, templates, 1, 2, vrf, 0)) template_inherit(rec, record);
        for (const rtrcfg::BgpPeerStatement &st : n.bgp.statements) {
            if (st.kind != rtrcfg::BgpPeerKind::inherit_policy || st.bad) continue;
            auto it = templates.find("2" + st.name);
            if (it == templates.end()) continue;
            if (RtrT_BGP_Neighbor *record = template_record(*it->second, templates, st.af, st.af_type, vrf, 0))
                template_inherit(rec, record);
        }
    }

    /* The record of a template as a neighbour inherits it: its own settings (those of a policy
     * template in the family af/af_type of the VRF), then for what it leaves unset those of the
     * templates it inherits: a session template the one it names, a policy template those it
     * names from the highest sequence number down (the later one wins, as in the
     * configuration). Made once per template and family; a chain is followed eight deep. */
    RtrT_BGP_Neighbor *template_record(const Neighbor &t, const TemplateMap &templates, int32_t af, int32_t af_type,
                                       const std::string &vrf, int depth) {
        const bool policy = t.template_kind == 2;
        std::string key = std::to_string(t.template_kind) + t.peer;
        if (policy) key.append(1, '\0').append(vrf).append(1, '\0').append(std::to_string(af * 16 + af_type));
        auto hit = template_records_.find(key);
        if (hit != template_records_.end()) return hit->second.get();
        /* A template that inherits itself, directly or through others, adds nothing the second time. */
        if (depth >= 8 || !templates_building_.insert(key).second) return nullptr;
        struct Done {
            std::unordered_set<std::string> &building;
            const std::string &key;
            ~Done() { building.erase(key); }
        } done{templates_building_, key};
        NeighborPtr g(Rtr_BGP_Neighbor_Create(vendor_os_));
        if (g == nullptr) return nullptr;
        if (t.bgp.remote_as > 0) g->remote_as = t.bgp.remote_as;
        if (!t.update_source.empty()) Rtr_BGP_Properties_Update_Source_Set(&g->props, t.update_source.c_str());
        if (!t.description.empty()) Rtr_BGP_Neighbor_Description_Set(g.get(), t.description.c_str());
        BgpPeerSettings peer = neighbor_peer(g.get(), policy ? vrf : std::string());
        peer.uses = nullptr; /* the names a template inherits are its own row's, not its neighbours' */
        /* Values that cannot be read were reported with the template's definition. */
        std::vector<const rtrcfg::BgpPeerStatement *> parents;
        for (const rtrcfg::BgpPeerStatement &s : t.bgp.statements) {
            if (s.kind == rtrcfg::BgpPeerKind::inherit_policy) {
                if (!s.bad) parents.push_back(&s);
                continue;
            }
            if (!policy || !s.family_entry) {
                bgp_peer_apply(peer, s);
                continue;
            }
            rtrcfg::BgpPeerStatement in_family = s;
            in_family.af = af;
            in_family.af_type = af_type;
            bgp_peer_apply(peer, in_family);
        }
        if (policy) {
            std::stable_sort(
                parents.begin(), parents.end(),
                [](const rtrcfg::BgpPeerStatement *a, const rtrcfg::BgpPeerStatement *b) { return a->value > b->value; });
            for (const rtrcfg::BgpPeerStatement *s : parents) {
                auto it = templates.find("2" + s->name);
                if (it == templates.end()) continue;
                if (RtrT_BGP_Neighbor *p = template_record(*it->second, templates, af, af_type, vrf, depth + 1))
                    template_inherit(g.get(), p);
            }
        } else if (const Neighbor *parent = session_template_of(t, templates)) {
            if (RtrT_BGP_Neighbor *p = template_record(*parent, templates, af, af_type, vrf, depth + 1))
                template_inherit(g.get(), p);
        }
        return template_records_.emplace(key, std::move(g)).first->second.get();
    }

    /* The entry of `families` for the family, type and VRF of `f`, or NULL. */
    static const RtrT_BGP_AF_Properties *same_family(const PrgT_List *families, const RtrT_BGP_AF_Properties &f) {
        for (int32_t i = 0, n = prg_list_size(families); i < n; ++i) {
            const auto *e = static_cast<const RtrT_BGP_AF_Properties *>(prg_list_access(families, i));
            if (e != nullptr && e->af == f.af && e->af_type == f.af_type &&
                std::string_view(e->vrf_name ? e->vrf_name : "") == std::string_view(f.vrf_name ? f.vrf_name : ""))
                return e;
        }
        return nullptr;
    }

    /* The record of a peer group as its members of the VRF inherit it (its family entries are
     * the VRF's), made once per group and VRF: its own settings, then for what it leaves unset
     * those of the templates it inherits (NX-OS "template peer" with "inherit peer-session|
     * peer-policy") and of the group it uses in turn (IOS-XR "use neighbor-group" inside a
     * neighbour group), a chain followed eight deep. */
    RtrT_BGP_Neighbor *group_record(const Neighbor &group, const std::string &vrf, const TemplateMap &templates,
                                    const GroupMap &groups, int depth) {
        const std::pair<const Neighbor *, std::string> key{&group, vrf};
        auto hit = group_records_.find(key);
        if (hit != group_records_.end()) return hit->second.get();
        /* A group that uses itself, directly or through others, adds nothing the second time. */
        if (depth >= 8 || !groups_building_.insert(key).second) return nullptr;
        struct Done {
            std::set<std::pair<const Neighbor *, std::string>> &building;
            const std::pair<const Neighbor *, std::string> &key;
            ~Done() { building.erase(key); }
        } done{groups_building_, key};
        NeighborPtr g(Rtr_BGP_Neighbor_Create(vendor_os_));
        if (g == nullptr) return nullptr;
        const int32_t as = group.bgp.remote_as;
        if (as > 0) g->remote_as = as;
        if (!group.update_source.empty()) Rtr_BGP_Properties_Update_Source_Set(&g->props, group.update_source.c_str());
        if (!group.description.empty()) Rtr_BGP_Neighbor_Description_Set(g.get(), group.description.c_str());
        BgpPeerSettings peer = neighbor_peer(g.get(), vrf);
        /* the policy templates a group inherits come in below, not as groups its members use */
        peer.uses = nullptr;
        /* Values that cannot be read were reported with the group's definition. */
        if (top_ != nullptr) peer_statements(peer, *top_, top_who(), false);
        peer_statements(peer, group.bgp, who(group), false);
        templates_merge(g.get(), group, templates, vrf);
        if (const Neighbor *parent = find_group(groups, group.peer_group))
            if (RtrT_BGP_Neighbor *p = group_record(*parent, vrf, templates, groups, depth + 1)) {
                inherit(g.get(), p);
                switches_off(peer, group.bgp);
                unheld_filters_again(peer, group.bgp);
            }
        return group_records_.emplace(key, std::move(g)).first->second.get();
    }

    int32_t session_birth_send_community() {
        if (!birth_send_community_) {
            RtrT_BGP_Session_Properties *fresh = session_create();
            birth_send_community_ = fresh != nullptr ? fresh->send_community : 0;
            Rtr_BGP_Session_Properties_Destroy(fresh);
        }
        return *birth_send_community_;
    }

    /* A session-properties record in which reflection and communities are only what the
     * configuration says. */
    RtrT_BGP_Session_Properties *session_create() {
        RtrT_BGP_Session_Properties *s = Rtr_BGP_Session_Properties_Create(vendor_os_);
        if (s != nullptr) s->route_reflector_client = 0;
        return s;
    }

    /* JunOS "type internal" on the neighbour or its group. */
    static bool internal_peer(const Neighbor &n, const Neighbor *group) {
        return n.bgp.internal || (group != nullptr && group->bgp.internal);
    }

    /* The AS of an internal peer: the router's own AS with its peers, the "local-as" its session
     * takes (its own or its group's) where it has one, else the routing options' AS; -1 when the
     * file gives neither. */
    int32_t internal_as(const RtrT_BGP_Session_Properties *session) const {
        if (session != nullptr && session->local_as > 0) return session->local_as;
        return desc_->as_number > 0 ? desc_->as_number : -1;
    }

    /* How a report names the peer of a statement. */
    std::string who(const Neighbor &n) const {
        const bool junos = vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
        return (n.template_kind == 1   ? "template peer-session "
                : n.template_kind == 2 ? "template peer-policy "
                : junos                ? (n.is_group ? "group " : "neighbor ")
                                       : "neighbor ") +
               n.peer + " ";
    }
    /* The JunOS settings above group level. */
    static std::string top_who() { return "neighbor bgp "; }

    /* The peer's statements into its records; those whose values cannot be read are reported
     * (`report_bad`: once, with the statement's own peer). */
    void peer_statements(BgpPeerSettings &peer, const rtrcfg::BgpPeer &statements, const std::string &who, bool report_bad) {
        peer.junos_policies_named = 0; /* a level of its own */
        for (const rtrcfg::BgpPeerStatement &s : statements.statements) {
            if (s.not_read) {
                if (report_bad)
                    issue(who + s.what, s.not_read_yet ? rtrcfg::text::kNotReadYet : rtrcfg::text::kNotModelled, s.line);
                continue;
            }
            const PeerResult r = bgp_peer_apply(peer, s);
            if (!report_bad) continue;
            if (r == PeerResult::bad) issue(who + s.what, "value cannot be read", s.line);
            else if (r == PeerResult::unknown) issue(who + s.what, "not read: the model has no place for it here", s.line);
            else if (!s.partial.empty()) issue(who + s.what, s.partial, s.line);
        }
    }

    RtrT_BGP_Groups *groups() {
        RtrT_BGP *bgp = desc_->bgp_ptr;
        if (bgp->groups_ptr == nullptr) bgp->groups_ptr = Rtr_BGP_Groups_Create();
        return bgp->groups_ptr;
    }

    /* An IOS template: a session template into the session-template list, a policy template
     * (its per-family settings and the policy templates it inherits) into the neighbour-template
     * list; the groups record takes the templates form. */
    void peer_template(const Neighbor &t) {
        if (!template_names_.insert(std::to_string(t.template_kind) + t.peer).second) return;
        RtrT_BGP_Groups *g = groups();
        if (g == nullptr) return;
        g->templates = 1;
        BgpPeerSettings peer;
        peer.vrf = t.vrf;
        peer.vendor_os = vendor_os_;
        if (t.template_kind == 1) {
            RtrT_BGP_Session_Group *sg =
                item_add(g->session_group_lptr, Rtr_BGP_Session_Group_Create, Rtr_BGP_Session_Group_Destroy);
            if (sg == nullptr) return;
            sg->name = copy_or_null(t.peer);
            RtrT_BGP_Session_Properties *session = session_create();
            sg->session_props_ptr = session;
            if (session == nullptr) return;
            const int32_t as = t.bgp.remote_as;
            if (as > 0) session->remote_as = as;
            else if (!t.remote_as.empty())
                issue("template peer-session " + t.peer + " remote-as", t.bgp.remote_as_issue, t.remote_as_line);
            session->update_source = copy_or_null(t.update_source);
            session->description = copy_or_null(t.description);
            peer.session = session;
            peer_statements(peer, t.bgp, who(t), true);
            return;
        }
        RtrT_BGP_Neighbor_Group *ng =
            item_add(g->neighbor_group_lptr, Rtr_BGP_Neighbor_Group_Create, Rtr_BGP_Neighbor_Group_Destroy);
        if (ng == nullptr) return;
        /* The peer groups stay at the list's tail, after every policy template. */
        if (g->peer_groups > 0) {
            prg_list_remove(g->neighbor_group_lptr, PRGC_LISTPOS_TAIL);
            prg_list_insert(g->neighbor_group_lptr, ng, prg_list_size(g->neighbor_group_lptr) - g->peer_groups);
        }
        ng->name = copy_or_null(t.peer);
        /* A scratch session record: a policy template holds no session settings of its own. */
        RtrT_BGP_Session_Properties *scratch = Rtr_BGP_Session_Properties_Create(vendor_os_);
        if (scratch == nullptr) return;
        peer.session = scratch;
        peer.families = &ng->af_props_lptr;
        peer.uses = &ng->use_lptr;
        peer_statements(peer, t.bgp, who(t), true);
        Rtr_BGP_Session_Properties_Destroy(scratch);
    }

    /* An IOS-XR af-group (its one family's settings) or session group (its session settings)
     * into the groups record. */
    void xr_group(const Neighbor &g) {
        RtrT_BGP_Groups *groups_rec = groups();
        if (groups_rec == nullptr) return;
        const bool af = g.template_kind == 3;
        const std::string name = g.peer.substr(g.peer.find(' ') + 1);
        BgpPeerSettings peer;
        peer.vendor_os = vendor_os_;
        if (!af) {
            RtrT_BGP_Session_Group *sg =
                item_add(groups_rec->session_group_lptr, Rtr_BGP_Session_Group_Create, Rtr_BGP_Session_Group_Destroy);
            if (sg == nullptr) return;
            sg->name = copy_or_null(name);
            RtrT_BGP_Session_Properties *session = session_create();
            sg->session_props_ptr = session;
            if (session == nullptr) return;
            if (g.bgp.remote_as > 0) session->remote_as = g.bgp.remote_as;
            else if (!g.remote_as.empty()) issue("session-group " + name + " remote-as", g.bgp.remote_as_issue, g.remote_as_line);
            session->update_source = copy_or_null(g.update_source);
            session->description = copy_or_null(g.description);
            peer.session = session;
            peer_statements(peer, g.bgp, "session-group " + name + " ", true);
            names_add(session->use_lptr, g.session_group_uses);
            return;
        }
        RtrT_BGP_AF_Group *ag = item_add(groups_rec->af_group_lptr, Rtr_BGP_AF_Group_Create, Rtr_BGP_AF_Group_Destroy);
        if (ag == nullptr) return;
        ag->name = copy_or_null(name);
        /* The group's statements into a list of families of its own, of which the group keeps
         * its one family (a scratch session record takes what is no family setting). */
        PrgT_List *families = nullptr;
        RtrT_BGP_Session_Properties *scratch = Rtr_BGP_Session_Properties_Create(vendor_os_);
        if (scratch == nullptr) return;
        peer.session = scratch;
        peer.families = &families;
        peer_statements(peer, g.bgp, "af-group " + name + " ", true);
        for (const rtrcfg::Setting &use : g.af_group_uses)
            if (RtrT_BGP_AF_Properties *f = family_of_key(peer, use.key)) names_add(f->use_lptr, {use.args});
        while (prg_list_size(families) > 0) {
            auto *f = static_cast<RtrT_BGP_AF_Properties *>(prg_list_remove(families, PRGC_LISTPOS_HEAD));
            if (ag->af_props_ptr == nullptr) ag->af_props_ptr = f;
            else Rtr_BGP_AF_Properties_Destroy(f);
        }
        prg_list_destroy(families, 0);
        Rtr_BGP_Session_Properties_Destroy(scratch);
    }

    /* The family entry an IOS family key names ("ipv4 unicast", "vpnv4 unicast", "ipv4
     * multicast"), made on first use; NULL for a family the records do not hold. */
    static RtrT_BGP_AF_Properties *family_of_key(BgpPeerSettings &peer, const std::string &key) {
        const bool ipv4 = key.rfind("ipv4", 0) == 0, vpnv4 = key.rfind("vpnv4", 0) == 0;
        if (!ipv4 && !vpnv4) return nullptr;
        return bgp_peer_family(peer, ipv4 ? 1 : 2, key.find("multicast") != std::string::npos ? 3 : 2);
    }

    /* The names at the end of a use list, made on first use; a name listed already is passed over. */
    static void names_add(PrgT_List *&list, const std::vector<std::string> &names) {
        for (const std::string &name : names) {
            if (list == nullptr) list = prg_list_create();
            if (list == nullptr) return;
            bool listed = false;
            for (int32_t i = 0; i < prg_list_size(list) && !listed; ++i)
                listed = name == static_cast<const char *>(prg_list_access(list, i));
            if (!listed) prg_list_insert(list, prg_string_copy(name.c_str()), PRGC_LISTPOS_TAIL);
        }
    }

    /* The groups a neighbour or neighbour group names with "use session-group|af-group G". */
    static void xr_uses(BgpPeerSettings &peer, const Neighbor &n) {
        if (peer.session != nullptr) names_add(peer.session->use_lptr, n.session_group_uses);
        for (const rtrcfg::Setting &use : n.af_group_uses)
            if (RtrT_BGP_AF_Properties *f = family_of_key(peer, use.key)) names_add(f->use_lptr, {use.args});
    }

    /* A peer group (IOS) or group (JunOS) as a neighbour group with its session settings; a
     * group of the same name in another routing instance (VRF) is a group of its own. */
    void neighbor_group(const Neighbor &g, const std::string &proc_vrf) {
        std::string key = g.vrf.empty() ? proc_vrf : g.vrf;
        key.append(1, '\0').append(g.peer);
        if (!group_names_.insert(std::move(key)).second) return;
        RtrT_BGP_Groups *groups_rec = groups();
        if (groups_rec == nullptr) return;
        if (groups_rec->neighbor_group_lptr == nullptr) groups_rec->neighbor_group_lptr = prg_list_create();
        if (groups_rec->neighbor_group_lptr == nullptr) return;
        RtrT_BGP_Neighbor_Group *ng = Rtr_BGP_Neighbor_Group_Create();
        if (ng == nullptr) return;
        ng->name = copy_or_null(g.peer);
        RtrT_BGP_Session_Properties *session = session_create();
        if (session != nullptr) {
            const int32_t as = g.bgp.remote_as;
            if (as > 0) session->remote_as = as;
            else if (!g.remote_as.empty())
                issue((vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS ? "peer-as of group " : "neighbor ") + g.peer +
                          (vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS ? "" : " remote-as"),
                      g.bgp.remote_as_issue, g.remote_as_line);
            session->update_source = copy_or_null(g.update_source);
            session->description = copy_or_null(g.description);
        }
        ng->session_props_ptr = session;
        BgpPeerSettings peer;
        peer.session = session;
        peer.families = &ng->af_props_lptr;
        peer.vrf = g.vrf;
        peer.vendor_os = vendor_os_;
        if (top_ != nullptr) peer_statements(peer, *top_, top_who(), true);
        peer_statements(peer, g.bgp, who(g), true);
        if (session != nullptr && session->remote_as <= 0 && internal_peer(g, nullptr)) session->remote_as = internal_as(session);
        xr_uses(peer, g);
        /* IOS-XR "use neighbor-group G" inside a neighbour group: the group it inherits from. */
        if (!g.peer_group.empty()) names_add(ng->use_lptr, {g.peer_group});
        prg_list_insert(groups_rec->neighbor_group_lptr, ng, PRGC_LISTPOS_TAIL);
        /* Counted, so that a router with IOS templates as well writes them as groups. */
        ++groups_rec->peer_groups;
    }

    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    bool as_reported_ = false; /* the JunOS AS number refusal is reported once */
    RtrT_Default_Values_Vendor_Os_Type vendor_os_;
    const rtrcfg::BgpPeer *top_ = nullptr; /* JunOS settings above group level of the process being built */
    RouteMapRefs maps_;
    std::unordered_map<std::string, RtrT_BGP_Address_Family *> families_;
    std::unordered_map<std::string, RtrT_BGP_Global_Props *> instances_;
    std::unordered_set<std::string> networks_;
    std::unordered_set<std::string> group_names_;
    struct NeighborRelease {
        void operator()(RtrT_BGP_Neighbor *n) const noexcept { Rtr_BGP_Neighbor_Destroy(n); }
    };
    using NeighborPtr = std::unique_ptr<RtrT_BGP_Neighbor, NeighborRelease>;
    std::map<std::pair<const Neighbor *, std::string>, NeighborPtr> group_records_; /* groups as members inherit them */
    std::set<std::pair<const Neighbor *, std::string>> groups_building_;            /* the chain of groups being made */
    std::optional<int32_t> birth_send_community_;
    std::unordered_set<std::string> template_names_;
    std::unordered_map<std::string, NeighborPtr> template_records_; /* templates as neighbours inherit them */
    std::unordered_set<std::string> templates_building_;            /* the chain of templates being made */
};

} // namespace

void routing_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        BgpBuilder builder(desc, config);
        builder.build();
        builder.report.post(file_name);
    } catch (...) {
        /* Out of memory in the builder's own tables: what was hung on the description so far is
         * complete records, released with it. */
    }
}

} // namespace rtrrec
