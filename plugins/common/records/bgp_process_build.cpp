/* Router-wide and per-family statements of a BGP process into the instance and address-family
 * records; the shared IOS "redistribute" reader. */
#include "common/records/bgp_process_build.h"

#include <cstdint>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_admin_weight.h"
#include "core/rtr_list.h"
#include "prg.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {
namespace {

/* Takes every copy of `value` out of a list of owned texts. */
void text_remove(PrgT_List *list, const std::string &value) noexcept {
    for (int32_t i = prg_list_size(list) - 1; i >= 0; --i) {
        const auto *text = static_cast<const char *>(prg_list_access(list, i));
        if (text != nullptr && value == text) prg_mem_free(prg_list_remove(list, i));
    }
}

RtrT_Redist_Metrics *slot(RtrT_Redist_Metrics *&m, RtrT_Vendor vendor) noexcept {
    if (m == nullptr) m = Rtr_Redistribution_Metrics_Create(vendor);
    return m;
}

RtrT_BGP_Addr_Aggregation *aggregate_find(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::Address &p) noexcept {
    /* The newest aggregate first: repeats of one prefix stand together. */
    for (int32_t i = prg_list_size(gaf->aggregate_lptr) - 1; i >= 0 && i >= prg_list_size(gaf->aggregate_lptr) - 8; --i) {
        auto *a = static_cast<RtrT_BGP_Addr_Aggregation *>(prg_list_access(gaf->aggregate_lptr, i));
        if (a != nullptr && a->address == p.value && a->mask == p.mask) return a;
    }
    return nullptr;
}

RtrT_BGP_Addr_Aggregation *aggregate_get(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::Address &p,
                                         RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (RtrT_BGP_Addr_Aggregation *a = aggregate_find(gaf, p)) return a;
    if (gaf->aggregate_lptr == nullptr) gaf->aggregate_lptr = prg_list_create();
    RtrT_BGP_Addr_Aggregation *a = Rtr_BGP_Addr_Aggregation_Create(vendor_os);
    if (a == nullptr || gaf->aggregate_lptr == nullptr) {
        Rtr_BGP_Addr_Aggregation_Destroy(a);
        return nullptr;
    }
    a->address = p.value;
    a->mask = p.mask;
    prg_list_insert(gaf->aggregate_lptr, a, PRGC_LISTPOS_TAIL);
    return a;
}

/* The list of one metrics record per source process that a "redistribute" of an EIGRP, IGRP,
 * OSPF or IS-IS process adds to; none for the other sources. */
template <typename Redistribution>
PrgT_List *process_list(Redistribution *r, rtrcfg::RedistSource source) noexcept {
    using rtrcfg::RedistSource;
    switch (source) {
    case RedistSource::eigrp:
        return r->eigrp_lptr;
    case RedistSource::igrp:
        return r->igrp_lptr;
    case RedistSource::ospf:
        return r->ospf_lptr;
    case RedistSource::isis:
        return r->isis_lptr;
    default:
        return nullptr;
    }
}

/* The options of one "redistribute" into its metrics record: the route map and the match list
 * mean the same for every record type; `own` reads the metric forms and the level of one. */
template <typename Metrics, typename Own>
void redistribution_options(Metrics *m, const rtrcfg::Redistribute &red, RouteMapRefs &maps, Own own) noexcept {
    using rtrcfg::RedistOptionKind;
    m->status = RTRC_REDIST_STATUS_DEFAULT_METRIC;
    for (const rtrcfg::RedistOption &o : red.options) {
        switch (o.kind) {
        case RedistOptionKind::route_map:
            m->policy_ptr = o.value == 1 ? maps.reference(o.name) : maps.get(o.name);
            break;
        case RedistOptionKind::match:
            m->match_internal = o.match_internal;
            m->match_external = o.match_external;
            m->match_nssa_external = o.match_nssa_external;
            break;
        default:
            own(o);
            break;
        }
    }
}

} // namespace

RouteMapRefs::RouteMapRefs(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) : desc_(desc) {
    for (const rtrcfg::RouteMapClause &c : config.route_maps) names_.insert(c.name);
    /* a route map named but not defined is held with no clause, as the router takes no route through it */
    for (const std::string &name : config.undefined_route_maps) names_.insert(name);
}

RtrT_Policy *RouteMapRefs::get(std::string_view name) {
    const std::string key(name);
    if (desc_ == nullptr || names_.find(key) == names_.end()) return nullptr;
    return Rtr_Description_Policy_By_Label_Get(desc_, key.c_str());
}

RtrT_Policy *RouteMapRefs::reference(std::string_view name) {
    if (names_.find(std::string(name)) != names_.end()) return get(name);
    RtrT_Policy *p = desc_ ? Rtr_Description_Policy_By_Label_Get(desc_, std::string(name).c_str()) : nullptr;
    if (p != nullptr && prg_list_size(p->term_lptr) == 0) p->type_code = RTRC_POLICY_TYPE_REFERENCE;
    return p;
}

const char *redistribute_statement(RtrT_Redistribution *r, const rtrcfg::Redistribute &red, RouteMapRefs &maps,
                                   RtrT_Vendor vendor) noexcept {
    using rtrcfg::RedistOptionKind;
    using rtrcfg::RedistSource;
    if (r == nullptr) return nullptr;
    RtrT_Redist_Metrics *m = nullptr;
    switch (red.source) {
    case RedistSource::none:
        return red.issue;
    case RedistSource::connected:
        m = slot(r->connected_ptr, vendor);
        break;
    case RedistSource::rip:
        m = slot(r->rip_ptr, vendor);
        break;
    case RedistSource::static_routes:
        if (r->static_ptr == nullptr) r->static_ptr = Rtr_Redistribution_Metrics_Static_Create(vendor);
        m = r->static_ptr != nullptr ? &r->static_ptr->metrics : nullptr;
        break;
    case RedistSource::bgp:
        m = slot(r->bgp_ptr, vendor);
        /* The source's AS, or none: no AS is written when the statement names none. */
        if (m != nullptr) m->process_number = red.process_number > 0 ? red.process_number : -1;
        break;
    case RedistSource::other:
        return nullptr;
    default:
        break;
    }
    if (PrgT_List *per_process = process_list(r, red.source)) {
        m = Rtr_Redistribution_Metrics_Create(vendor);
        if (m == nullptr) return nullptr;
        if (!red.process_tag.empty()) Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(m, red.process_tag.c_str());
        if (red.process_number > 0) m->process_number = red.process_number;
        prg_list_insert(per_process, m, PRGC_LISTPOS_TAIL);
    }
    if (m == nullptr) return nullptr;
    redistribution_options(m, red, maps, [&](const rtrcfg::RedistOption &o) {
        switch (o.kind) {
        case RedistOptionKind::metric:
            m->metric = o.value;
            m->status = RTRC_REDIST_STATUS_METRIC;
            break;
        case RedistOptionKind::metric_type:
            m->metric_type = o.value;
            break;
        case RedistOptionKind::subnets:
            m->subnets = 1;
            break;
        case RedistOptionKind::level:
            /* The levels of an IS-IS source, or the levels an IS-IS process takes the routes into. */
            (red.source == RedistSource::isis ? m->source_level : m->target_level) = o.value;
            break;
        case RedistOptionKind::into_level:
            m->target_level = o.value;
            break;
        case RedistOptionKind::inter_level_filter:
            prg_mem_free(m->inter_level_route_filter);
            m->inter_level_route_filter = prg_string_copy(o.name.c_str());
            break;
        default:
            break;
        }
    });
    return red.issue;
}

const char *redistribute_grp_statement(RtrT_Redistribution_IGRP *r, const rtrcfg::Redistribute &red,
                                       RouteMapRefs &maps) noexcept {
    using rtrcfg::RedistOptionKind;
    using rtrcfg::RedistSource;
    if (r == nullptr) return nullptr;
    RtrT_Redist_Metrics_IGRP **single = nullptr;
    switch (red.source) {
    case RedistSource::none:
        return red.issue;
    case RedistSource::connected:
        single = &r->connected_ptr;
        break;
    case RedistSource::static_routes:
        single = &r->static_ptr;
        break;
    case RedistSource::rip:
        single = &r->rip_ptr;
        break;
    case RedistSource::bgp:
        single = &r->bgp_ptr;
        break;
    case RedistSource::other:
        return nullptr;
    default:
        break;
    }
    RtrT_Redist_Metrics_IGRP *m = nullptr;
    if (single != nullptr) {
        if (*single == nullptr) *single = Rtr_Redistribution_Metrics_IGRP_Create();
        m = *single;
        if (m != nullptr && single == &r->bgp_ptr) m->process_number = red.process_number > 0 ? red.process_number : -1;
    } else if (PrgT_List *per_process = process_list(r, red.source)) {
        m = Rtr_Redistribution_Metrics_IGRP_Create();
        if (m == nullptr) return nullptr;
        if (red.process_number > 0) m->process_number = red.process_number;
        if (!red.process_tag.empty()) {
            prg_mem_free(m->process_tag);
            m->process_tag = prg_string_copy(red.process_tag.c_str());
        }
        prg_list_insert(per_process, m, PRGC_LISTPOS_TAIL);
    }
    if (m == nullptr) return nullptr;
    redistribution_options(m, red, maps, [&](const rtrcfg::RedistOption &o) {
        if (o.kind == RedistOptionKind::metric) {
            m->bandwidth = o.composite[0];
            m->delay = o.composite[1];
            m->reliability = o.composite[2];
            m->load = o.composite[3];
            m->mtu = o.composite[4];
            m->status = RTRC_REDIST_STATUS_METRIC;
        } else if (o.kind == RedistOptionKind::level) {
            m->source_level = o.value;
        }
    });
    return red.issue;
}

namespace {

/* The metrics record of the redistribution from `red`'s source: the source's slot, or the entry
 * of its per-process list that names the same process (the only entry when `red` names none). */
template <typename Metrics, typename Redistribution>
Metrics *redistributed_source(Redistribution *r, const rtrcfg::Redistribute &red, Metrics *connected, Metrics *rip,
                              Metrics *static_source, Metrics *bgp) noexcept {
    using rtrcfg::RedistSource;
    switch (red.source) {
    case RedistSource::connected:
        return connected;
    case RedistSource::rip:
        return rip;
    case RedistSource::static_routes:
        return static_source;
    case RedistSource::bgp:
        return bgp;
    default:
        break;
    }
    const rtr_list_of<Metrics> list(process_list(r, red.source));
    if (red.process_tag.empty() && red.process_number <= 0) return list.size() == 1 ? *list.begin() : nullptr;
    for (Metrics *m : list)
        if (m != nullptr && (red.process_tag.empty() ? m->process_number == red.process_number
                                                     : m->process_tag != nullptr && red.process_tag == m->process_tag))
            return m;
    return nullptr;
}

template <typename Metrics>
const char *route_filter_set(Metrics *m, const std::string &acl) noexcept {
    if (m == nullptr || m->status == RTRC_REDIST_STATUS_NONE)
        return "not read: the process redistributes nothing from that source to filter";
    prg_mem_free(m->route_filter);
    m->route_filter = prg_string_copy(acl.c_str());
    return nullptr;
}

} // namespace

const char *redistribute_filter(RtrT_Redistribution *r, const rtrcfg::Redistribute &red, const std::string &acl) noexcept {
    if (r == nullptr) return nullptr;
    return route_filter_set(redistributed_source<RtrT_Redist_Metrics>(r, red, r->connected_ptr, r->rip_ptr,
                                                                      r->static_ptr ? &r->static_ptr->metrics : nullptr,
                                                                      r->bgp_ptr),
                            acl);
}

const char *redistribute_grp_filter(RtrT_Redistribution_IGRP *r, const rtrcfg::Redistribute &red,
                                    const std::string &acl) noexcept {
    if (r == nullptr) return nullptr;
    return route_filter_set(
        redistributed_source<RtrT_Redist_Metrics_IGRP>(r, red, r->connected_ptr, r->rip_ptr, r->static_ptr, r->bgp_ptr), acl);
}

namespace {

using rtrcfg::BgpProcessKind;
using rtrcfg::BgpProcessStatement;

/* An aggregate of the family: its route maps in the order written, then how it is advertised;
 * a statement that names a route map without a name keeps the maps before it only. */
const char *aggregate_apply(RtrT_BGP_Global_AF_Properties *gaf, const BgpProcessStatement &st, RouteMapRefs &maps,
                            RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (st.values[2] == 0) return st.issue; /* the prefix cannot be read */
    rtrcfg::Address prefix;
    prefix.value = st.prefix;
    prefix.mask = st.mask;
    RtrT_BGP_Addr_Aggregation *a = aggregate_get(gaf, prefix, vendor_os);
    if (a == nullptr) return nullptr;
    for (const rtrcfg::AggregateMapRef &m : st.maps)
        (m.which == 0 ? a->suppress_map_ptr : m.which == 1 ? a->advertise_map_ptr : a->attribute_map_ptr) = maps.get(m.name);
    if (st.issue != nullptr) return st.issue;
    const bool as_set = st.values[0] != 0, summary = st.values[1] != 0;
    a->advertise_mode = as_set && summary ? 3 : summary ? 2 : as_set ? 1 : 0;
    return nullptr;
}

/* "bgp dampening ...": "no bgp dampening" clears the values, a route map is appended. */
const char *dampening_apply(RtrT_BGP_Dampening &d, const BgpProcessStatement &st) noexcept {
    if (st.no) {
        d.half_life = d.reuse = d.suppress = d.max_suppress_time = -1;
        return nullptr;
    }
    if (st.issue != nullptr) return st.issue;
    if (!st.name.empty()) {
        push_text(d.route_policy_lptr, st.name);
        return nullptr;
    }
    d.half_life = st.values[0];
    d.reuse = st.values[1];
    d.suppress = st.values[2];
    d.max_suppress_time = st.values[3];
    return nullptr;
}

} // namespace

const char *prefix_distance(PrgT_List *&list, const rtrcfg::PrefixDistance &d) noexcept {
    if (d.issue != nullptr || !d.has_source) return d.issue;
    if (list == nullptr) list = prg_list_create(); /* the list first: no record left over */
    RtrT_Prefix_Admin_Weight *rec = list != nullptr ? Rtr_Rtrcom_Prefix_Admin_Weight_Create() : nullptr;
    if (rec == nullptr) return nullptr;
    rec->distance = d.distance;
    rec->address = d.address;
    rec->wildcard = d.wildcard;
    if (!d.access_list.empty()) rec->access_list_str = dup(d.access_list);
    prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
    return nullptr;
}

PeerResult bgp_global_apply(RtrT_BGP_Global_Props *gp, const BgpProcessStatement &st) noexcept {
    if (gp == nullptr) return PeerResult::unknown;
    const int32_t *v = st.values;
    RtrT_BGP_Best_Path *bp = gp->best_path_ptr;
    switch (st.kind) {
    case BgpProcessKind::global_bad:
        return PeerResult::bad;
    case BgpProcessKind::timers:
        gp->keepalive = v[0];
        gp->hold_time = v[1];
        break;
    case BgpProcessKind::default_metric:
        gp->default_metric_value = st.metric;
        gp->default_metric_offset = v[1];
        break;
    case BgpProcessKind::fast_fallover:
        gp->failure_detection_mode = v[0];
        break;
    case BgpProcessKind::redistribute_internal:
        gp->redistribute_internal = v[0];
        break;
    case BgpProcessKind::cluster_id:
        set_text(gp->cluster_id, st.name);
        break;
    case BgpProcessKind::update_source:
        set_text(gp->update_source, st.name);
        break;
    case BgpProcessKind::confederation_id:
        gp->confederation.id = v[0];
        break;
    case BgpProcessKind::confederation_peers:
        if (st.no) {
            /* "no bgp confederation peers A...": those peers leave the list. */
            for (const std::string &peer : st.names) text_remove(gp->confederation.peer_lptr, peer);
            break;
        }
        if (st.names.empty()) break; /* the IOS-XR block's header: its peers follow one a line */
        for (const std::string &peer : st.names) push_text(gp->confederation.peer_lptr, peer);
        /* Peers without an identifier are a confederation without ID. */
        if (gp->confederation.id == -1) gp->confederation.id = 0;
        break;
    case BgpProcessKind::always_compare_med:
    case BgpProcessKind::bestpath_compare_router:
    case BgpProcessKind::bestpath_as_path_ignore:
    case BgpProcessKind::bestpath_cost_community_ignore:
    case BgpProcessKind::bestpath_med:
        if (bp == nullptr) return PeerResult::unknown;
        if (st.kind == BgpProcessKind::always_compare_med) bp->always_compare_med = 1;
        else if (st.kind == BgpProcessKind::bestpath_compare_router) bp->compare_router_id = 1;
        else if (st.kind == BgpProcessKind::bestpath_as_path_ignore) bp->ignore_as_path = 1;
        else if (st.kind == BgpProcessKind::bestpath_cost_community_ignore) bp->ignore_cost_community = 1;
        else {
            if (v[0]) bp->always_compare_med = 1;
            if (v[1]) bp->med_confed = 1;
            if (v[2]) bp->missing_med_as_worst = 1;
        }
        break;
    case BgpProcessKind::scan_time:
        gp->scan_time = v[0];
        break;
    case BgpProcessKind::default_local_pref:
        gp->default_local_pref = v[0];
        break;
    case BgpProcessKind::graceful_restart:
        if (gp->graceful_restart_ptr == nullptr) {
            gp->graceful_restart_ptr = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
            if (gp->graceful_restart_ptr == nullptr) return PeerResult::unknown;
        }
        *gp->graceful_restart_ptr = v[0];
        break;
    case BgpProcessKind::distribute_list:
        set_text(v[0] == 1 ? gp->receive_distribute_list : gp->send_distribute_list, st.name);
        break;
    case BgpProcessKind::vrf_block:
        break; /* the VRF's instance: `gp` itself */
    default:
        return PeerResult::unknown;
    }
    return PeerResult::taken;
}

PeerResult bgp_family_apply(RtrT_BGP_Global_AF_Properties *gaf, const BgpProcessStatement &st, RouteMapRefs &maps,
                            RtrT_Default_Values_Vendor_Os_Type vendor_os, const char *&reason) noexcept {
    reason = nullptr;
    try {
        if (gaf == nullptr) return PeerResult::unknown;
        const int32_t *v = st.values;
        switch (st.kind) {
        case BgpProcessKind::aggregate:
            reason = aggregate_apply(gaf, st, maps, vendor_os);
            break;
        case BgpProcessKind::redistribute:
            if (gaf->redist_ptr == nullptr) gaf->redist_ptr = Rtr_Redistribution_Create();
            reason =
                redistribute_statement(gaf->redist_ptr, st.redistribute, maps,
                                       vendor_os == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS ? DCIC_VENDOR_JUNIPER : DCIC_VENDOR_CISCO);
            break;
        case BgpProcessKind::maximum_paths:
            /* the largest count of the family's kinds (eBGP, iBGP, both), settled by the reader */
            if (st.issue != nullptr) reason = st.issue;
            else gaf->multipath_threshold = v[2];
            break;
        case BgpProcessKind::scan_time:
            gaf->scan_period = v[0]; /* "bgp scan-time N" of a family: the family's own */
            break;
        case BgpProcessKind::synchronization:
            gaf->synchronization = v[0];
            break;
        case BgpProcessKind::auto_summary:
            gaf->auto_summary = v[0];
            break;
        case BgpProcessKind::client_to_client:
            gaf->client_to_client = v[0];
            break;
        case BgpProcessKind::default_info_originate:
            gaf->default_info_originate = v[0];
            break;
        case BgpProcessKind::dampening:
            reason = dampening_apply(gaf->dampening, st);
            break;
        case BgpProcessKind::distance:
            reason = prefix_distance(gaf->admin_weight_lptr, st.distance);
            break;
        case BgpProcessKind::distance_bgp:
            if (st.issue != nullptr) {
                reason = st.issue;
            } else {
                gaf->admin_weight_ebgp = v[0];
                gaf->admin_weight_ibgp = v[1];
                gaf->admin_weight_local = v[2];
            }
            break;
        default:
            return PeerResult::unknown;
        }
        return reason == nullptr ? PeerResult::taken : PeerResult::bad;
    } catch (...) {
        return PeerResult::unknown;
    }
}

bool bgp_family_kind(rtrcfg::BgpProcessKind kind) noexcept { return kind >= BgpProcessKind::family_other; }

void bgp_aggregate_add(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::AggregateRoute &agg, RouteMapRefs &maps,
                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (gaf == nullptr) return;
    RtrT_BGP_Addr_Aggregation *a = aggregate_get(gaf, agg.prefix, vendor_os);
    if (a == nullptr) return;
    const int32_t mode = agg.as_set && agg.summary_only ? 3 : agg.summary_only ? 2 : agg.as_set ? 1 : 0;
    if (mode != 0) a->advertise_mode = mode;
    if (!agg.policy.empty()) {
        try {
            /* A JunOS policy statement is no route map the reader knows by name: the aggregate
             * names it as a reference, which its definition (read later) fills. */
            if (RtrT_Policy *p = maps.reference(agg.policy)) a->route_policy_ptr = p;
        } catch (...) {}
    }
}

} // namespace rtrrec
