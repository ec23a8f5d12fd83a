// Router-wide and per-family statements of a BGP process into the instance and address-family
// records; the shared IOS "redistribute" reader.
#include "bgp_process_build.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "common/config_text.h"
#include "core/rtr_admin_weight.h"
#include "run/rtr_description_lists.h"
#include "prg.h"

namespace rtrrec {
namespace {

using Words = std::vector<std::string_view>;

std::string_view word(const Words &w, std::size_t i) noexcept { return i < w.size() ? w[i] : std::string_view{}; }

const auto to_int = bgp_to_int;
const auto text_replace = bgp_text_replace;
const auto name_append = bgp_name_append;

RtrT_Redist_Metrics *slot(RtrT_Redist_Metrics *&m, RtrT_Vendor vendor) noexcept {
    if (m == nullptr) m = Rtr_Redistribution_Metrics_Create(vendor);
    return m;
}

/* "A M" or "A/len" at word i; `used` the words taken. */
bool prefix_at(const Words &w, std::size_t i, rtrcfg::Address &out, std::size_t &used) noexcept {
    const std::string_view a = word(w, i);
    if (a.find('/') != std::string_view::npos) {
        used = 1;
        return rtrcfg::text::parse_prefix(a, out);
    }
    uint32_t mask = 0;
    if (!rtrcfg::parse_ipv4(a, out.value) || !rtrcfg::text::parse_mask(word(w, i + 1), mask)) return false;
    out.mask = mask;
    used = 2;
    return true;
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

/* "aggregate-address A M [as-set] [summary-only] [suppress-map X] [advertise-map Y]
 * [attribute-map Z]". */
const char *aggregate_statement(RtrT_BGP_Global_AF_Properties *gaf, const Words &w, RouteMapRefs &maps,
                                RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    rtrcfg::AggregateRoute agg;
    std::size_t used = 0;
    if (!prefix_at(w, 1, agg.prefix, used)) return "bad aggregate address";
    RtrT_BGP_Addr_Aggregation *a = aggregate_get(gaf, agg.prefix, vendor_os);
    if (a == nullptr) return nullptr;
    bool as_set = false, summary = false;
    for (std::size_t i = 1 + used; i < w.size(); ++i) {
        const std::string_view k = w[i];
        RtrT_Policy **ref = k == "suppress-map"    ? &a->suppress_map_ptr
                            : k == "advertise-map" ? &a->advertise_map_ptr
                            : k == "attribute-map" ? &a->attribute_map_ptr
                                                   : nullptr;
        if (k == "as-set") as_set = true;
        else if (k == "summary-only") summary = true;
        else if (ref != nullptr) {
            if (word(w, i + 1).empty()) return "missing route map";
            *ref = maps.get(w[++i]);
        }
    }
    a->advertise_mode = as_set && summary ? 3 : summary ? 2 : as_set ? 1 : 0;
    return nullptr;
}

} // namespace

RouteMapRefs::RouteMapRefs(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) : desc_(desc) {
    for (const rtrcfg::RouteMapClause &c : config.route_maps) names_.insert(c.name);
}

RtrT_Policy *RouteMapRefs::get(std::string_view name) {
    const std::string key(name);
    if (desc_ == nullptr || names_.find(key) == names_.end()) return nullptr;
    return Rtr_Description_Policy_By_Label_Get(desc_, key.c_str());
}

namespace {

/* An AS number as written, plain or dotted ("1.10"), within 1..4294967295; 0 when it is none. */
uint64_t as_number_value(std::string_view text) noexcept {
    auto number = [](std::string_view t, uint64_t &out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && end == t.data() + t.size();
    };
    uint64_t value = 0;
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        if (!number(text, value)) return 0;
    } else {
        uint64_t high = 0, low = 0;
        if (!number(text.substr(0, dot), high) || !number(text.substr(dot + 1), low) || high > 65535 || low > 65535) return 0;
        value = high * 65536 + low;
    }
    return value <= 4294967295ULL ? value : 0;
}

} // namespace

int32_t bgp_as_number_parse(std::string_view text) noexcept {
    const uint64_t value = as_number_value(text);
    return value >= 1 && value <= INT32_MAX ? static_cast<int32_t>(value) : -1;
}

const char *bgp_as_number_refusal(std::string_view text) noexcept {
    return as_number_value(text) > INT32_MAX ? "AS number above 2147483647 not read" : "bad AS number";
}

const char *redistribute_statement(RtrT_Redistribution *r, const rtrcfg::Redistribute &red, RouteMapRefs &maps,
                                   RtrT_Vendor vendor) noexcept {
    using rtrcfg::RedistOptionKind;
    using rtrcfg::RedistSource;
    if (r == nullptr) return nullptr;
    RtrT_Redist_Metrics *m = nullptr;
    PrgT_List *per_process = nullptr;
    switch (red.source) {
    case RedistSource::none: return red.issue;
    case RedistSource::connected: m = slot(r->connected_ptr, vendor); break;
    case RedistSource::rip: m = slot(r->rip_ptr, vendor); break;
    case RedistSource::static_routes:
        if (r->static_ptr == nullptr) r->static_ptr = Rtr_Redistribution_Metrics_Static_Create(vendor);
        m = r->static_ptr != nullptr ? &r->static_ptr->metrics : nullptr;
        break;
    case RedistSource::bgp: m = slot(r->bgp_ptr, vendor); break;
    case RedistSource::eigrp: per_process = r->eigrp_lptr; break;
    case RedistSource::igrp: per_process = r->igrp_lptr; break;
    case RedistSource::ospf: per_process = r->ospf_lptr; break;
    case RedistSource::isis: per_process = r->isis_lptr; break;
    case RedistSource::other: return nullptr;
    }
    if (per_process != nullptr) {
        m = Rtr_Redistribution_Metrics_Create(vendor);
        if (m == nullptr) return nullptr;
        if (!red.process_tag.empty()) Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(m, red.process_tag.c_str());
        if (red.process_number > 0) m->process_number = red.process_number;
        prg_list_insert(per_process, m, PRGC_LISTPOS_TAIL);
    }
    if (m == nullptr) return nullptr;
    m->status = RTRC_REDIST_STATUS_DEFAULT_METRIC;
    for (const rtrcfg::RedistOption &o : red.options) {
        switch (o.kind) {
        case RedistOptionKind::metric:
            m->metric = o.value;
            m->status = RTRC_REDIST_STATUS_METRIC;
            break;
        case RedistOptionKind::metric_type: m->metric_type = o.value; break;
        case RedistOptionKind::subnets: m->subnets = 1; break;
        case RedistOptionKind::route_map: m->policy_ptr = maps.get(o.name); break;
        case RedistOptionKind::match:
            m->match_internal = o.match_internal;
            m->match_external = o.match_external;
            m->match_nssa_external = o.match_nssa_external;
            break;
        case RedistOptionKind::level:
            /* The levels of an IS-IS source, or the levels an IS-IS process takes the routes into. */
            (red.source == RedistSource::isis ? m->source_level : m->target_level) = o.value;
            break;
        }
    }
    return red.issue;
}

const char *redistribute_statement(RtrT_Redistribution *r, const Words &w, RouteMapRefs &maps, RtrT_Vendor vendor) noexcept {
    if (r == nullptr) return nullptr;
    return redistribute_statement(r, rtrcfg::read_redistribute(w), maps, vendor);
}

const char *redistribute_grp_statement(RtrT_Redistribution_IGRP *r, const rtrcfg::Redistribute &red,
                                       RouteMapRefs &maps) noexcept {
    using rtrcfg::RedistOptionKind;
    using rtrcfg::RedistSource;
    if (r == nullptr) return nullptr;
    RtrT_Redist_Metrics_IGRP **single = nullptr;
    PrgT_List *per_process = nullptr;
    switch (red.source) {
    case RedistSource::none: return red.issue;
    case RedistSource::connected: single = &r->connected_ptr; break;
    case RedistSource::static_routes: single = &r->static_ptr; break;
    case RedistSource::rip: single = &r->rip_ptr; break;
    case RedistSource::bgp: single = &r->bgp_ptr; break;
    case RedistSource::eigrp: per_process = r->eigrp_lptr; break;
    case RedistSource::igrp: per_process = r->igrp_lptr; break;
    case RedistSource::ospf: per_process = r->ospf_lptr; break;
    case RedistSource::isis: per_process = r->isis_lptr; break;
    case RedistSource::other: return nullptr;
    }
    RtrT_Redist_Metrics_IGRP *m = nullptr;
    if (single != nullptr) {
        if (*single == nullptr) *single = Rtr_Redistribution_Metrics_IGRP_Create();
        m = *single;
    } else if (per_process != nullptr) {
        m = Rtr_Redistribution_Metrics_IGRP_Create();
        if (m == nullptr) return nullptr;
        if (red.process_number > 0) m->process_number = red.process_number;
        else if (!red.process_tag.empty()) {
            prg_mem_free(m->process_tag);
            m->process_tag = prg_string_copy(red.process_tag.c_str());
        }
        prg_list_insert(per_process, m, PRGC_LISTPOS_TAIL);
    }
    if (m == nullptr) return nullptr;
    m->status = RTRC_REDIST_STATUS_DEFAULT_METRIC;
    for (const rtrcfg::RedistOption &o : red.options) {
        switch (o.kind) {
        case RedistOptionKind::metric:
            m->bandwidth = o.composite[0];
            m->delay = o.composite[1];
            m->reliability = o.composite[2];
            m->load = o.composite[3];
            m->mtu = o.composite[4];
            m->status = RTRC_REDIST_STATUS_METRIC;
            break;
        case RedistOptionKind::route_map: m->policy_ptr = maps.get(o.name); break;
        case RedistOptionKind::match:
            m->match_internal = o.match_internal;
            m->match_external = o.match_external;
            m->match_nssa_external = o.match_nssa_external;
            break;
        case RedistOptionKind::level: m->source_level = o.value; break;
        default: break;
        }
    }
    return red.issue;
}

PeerResult bgp_global_statement(RtrT_BGP_Global_Props *gp, const Words &w) noexcept {
    try {
        if (gp == nullptr || w.empty()) return PeerResult::unknown;
        const std::string_view w0 = w[0], w1 = word(w, 1), w2 = word(w, 2);
        int32_t n = 0, m = 0;
        if (w0 == "timers" && w1 == "bgp") {
            if (!to_int(w2, 0, 65535, n) || !to_int(word(w, 3), 0, 65535, m)) return PeerResult::bad;
            gp->keepalive = n;
            gp->hold_time = m;
        } else if (w0 == "default-metric") {
            if (!to_int(w1, 0, INT32_MAX, n)) return PeerResult::bad;
            gp->default_metric_value = n;
        } else if (w0 == "no" && w1 == "bgp" && w2 == "fast-external-fallover") {
            gp->failure_detection_mode = 0;
        } else if (w0 != "bgp") {
            return PeerResult::unknown;
        } else if (w1 == "fast-external-fallover") {
            gp->failure_detection_mode = 1;
        } else if (w1 == "cluster-id") {
            if (w2.empty()) return PeerResult::bad;
            text_replace(gp->cluster_id, w2);
        } else if (w1 == "confederation" && w2 == "identifier") {
            const int32_t as = bgp_as_number_parse(word(w, 3));
            if (as <= 0) return PeerResult::bad;
            gp->confederation.id = as;
        } else if (w1 == "confederation" && w2 == "peers") {
            if (w.size() < 4) return PeerResult::bad;
            for (std::size_t i = 3; i < w.size(); ++i)
                if (bgp_as_number_parse(w[i]) <= 0) return PeerResult::bad;
            for (std::size_t i = 3; i < w.size(); ++i) name_append(gp->confederation.peer_lptr, w[i]);
            /* Peers without an identifier are a confederation without ID. */
            if (gp->confederation.id == -1) gp->confederation.id = 0;
        } else if (w1 == "always-compare-med" || w1 == "bestpath") {
            RtrT_BGP_Best_Path *bp = gp->best_path_ptr;
            if (bp == nullptr) return PeerResult::unknown;
            if (w1 == "always-compare-med") {
                bp->always_compare_med = 1;
                return PeerResult::taken;
            }
            const std::string_view w3 = word(w, 3);
            if (w2 == "compare-routerid") bp->compare_router_id = 1;
            else if (w2 == "as-path" && w3 == "ignore") bp->ignore_as_path = 1;
            else if (w2 == "cost-community" && w3 == "ignore") bp->ignore_cost_community = 1;
            else if (w2 == "med") {
                for (std::size_t i = 3; i < w.size(); ++i) {
                    if (w[i] == "always") bp->always_compare_med = 1;
                    else if (w[i] == "confed") bp->med_confed = 1;
                    else if (w[i] == "missing-as-worst") bp->missing_med_as_worst = 1;
                }
            } else return PeerResult::unknown;
        } else if (w1 == "scan-time") {
            if (!to_int(w2, 5, 60, n)) return PeerResult::bad;
            gp->scan_time = n;
        } else if (w1 == "default" && w2 == "local-preference") {
            if (!to_int(word(w, 3), 0, INT32_MAX, n)) return PeerResult::bad;
            gp->default_local_pref = n;
        } else {
            return PeerResult::unknown;
        }
        return PeerResult::taken;
    } catch (...) {
        return PeerResult::unknown;
    }
}

namespace {

/* "bgp dampening [HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS]" or "bgp dampening route-map NAME" of
 * an address family, from word `i` (after "dampening"). A bare statement runs with the
 * vendor's values, 15 minutes, 750, 2000 and 60 minutes; "no bgp dampening" clears them. */
const char *family_dampening(RtrT_BGP_Dampening &d, const Words &w, std::size_t i, bool no) noexcept {
    if (no) {
        d.half_life = d.reuse = d.suppress = d.max_suppress_time = -1;
        return nullptr;
    }
    if (word(w, i) == "route-map") {
        if (word(w, i + 1).empty()) return "missing route map";
        if (d.route_policy_lptr == nullptr) d.route_policy_lptr = prg_list_create();
        prg_list_insert(d.route_policy_lptr, prg_string_copy(std::string(w[i + 1]).c_str()), PRGC_LISTPOS_TAIL);
        return nullptr;
    }
    int32_t v[4] = {15, 750, 2000, 60};
    const std::size_t given = w.size() > i ? w.size() - i : 0;
    if (given != 0 && given != 1 && given != 4) return "expected half-life, reuse, suppress and max-suppress times";
    static constexpr int32_t kHigh[4] = {45, 20000, 20000, 255};
    for (std::size_t k = 0; k < given; ++k)
        if (!to_int(w[i + k], 1, kHigh[k], v[k])) return "bad dampening value";
    if (given == 1) v[3] = 4 * v[0]; /* a half-life alone: suppressed at most four half-lives */
    d.half_life = v[0];
    d.reuse = v[1];
    d.suppress = v[2];
    d.max_suppress_time = v[3];
    return nullptr;
}

} // namespace

const char *prefix_distance(PrgT_List *&list, const Words &w, std::size_t i) noexcept {
    int32_t distance = 0;
    uint32_t address = 0, wildcard = 0;
    if (!to_int(word(w, i), 1, 255, distance)) return "bad distance";
    if (word(w, i + 1).empty()) return nullptr; /* "distance N": no per-prefix weight */
    if (!rtrcfg::parse_ipv4(word(w, i + 1), address) || !rtrcfg::parse_ipv4(word(w, i + 2), wildcard))
        return "bad source address";
    RtrT_Prefix_Admin_Weight *rec = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    if (rec == nullptr) return nullptr;
    rec->distance = distance;
    rec->address = address;
    rec->wildcard = wildcard;
    if (!word(w, i + 3).empty()) rec->access_list_str = prg_string_copy(std::string(w[i + 3]).c_str());
    if (list == nullptr) list = prg_list_create();
    prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
    return nullptr;
}

PeerResult bgp_family_statement(RtrT_BGP_Global_AF_Properties *gaf, const Words &w, RouteMapRefs &maps,
                                RtrT_Default_Values_Vendor_Os_Type vendor_os, const char *&reason) noexcept {
    reason = nullptr;
    try {
        if (gaf == nullptr || w.empty()) return PeerResult::unknown;
        const bool no = w[0] == "no";
        const std::size_t k = no ? 1 : 0;
        const std::string_view what = word(w, k), a1 = word(w, k + 1), a2 = word(w, k + 2);
        int32_t n = 0;
        if (what == "aggregate-address" && !no) {
            reason = aggregate_statement(gaf, w, maps, vendor_os);
        } else if (what == "redistribute" && !no) {
            if (gaf->redist_ptr == nullptr) gaf->redist_ptr = Rtr_Redistribution_Create();
            const Words rest(w.begin() + 1, w.end());
            reason =
                redistribute_statement(gaf->redist_ptr, rest, maps,
                                       vendor_os == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS ? DCIC_VENDOR_JUNIPER : DCIC_VENDOR_CISCO);
        } else if (what == "maximum-paths" && !no) {
            /* "maximum-paths [ibgp|eibgp|ebgp] N" */
            const std::string_view count = a1 == "ibgp" || a1 == "eibgp" || a1 == "ebgp" ? a2 : a1;
            if (!to_int(count, 1, 256, n)) reason = "bad path count";
            else gaf->multipath_threshold = n;
        } else if (what == "synchronization") {
            gaf->synchronization = no ? 0 : 1;
        } else if (what == "auto-summary") {
            gaf->auto_summary = no ? 0 : 1;
        } else if (what == "bgp" && a1 == "client-to-client" && a2 == "reflection") {
            gaf->client_to_client = no ? 0 : 1;
        } else if (what == "default-information" && a1 == "originate") {
            gaf->default_info_originate = no ? 0 : 1;
        } else if (what == "bgp" && a1 == "dampening") {
            reason = family_dampening(gaf->dampening, w, k + 2, no);
        } else if (what == "distance" && a1 != "bgp" && !no) {
            reason = prefix_distance(gaf->admin_weight_lptr, w, k + 1);
        } else if (what == "distance" && a1 == "bgp" && !no) {
            int32_t e = 0, i = 0, l = 0;
            if (!to_int(a2, 1, 255, e) || !to_int(word(w, k + 3), 1, 255, i) || !to_int(word(w, k + 4), 1, 255, l))
                reason = "bad distance";
            else {
                gaf->admin_weight_ebgp = e;
                gaf->admin_weight_ibgp = i;
                gaf->admin_weight_local = l;
            }
        } else {
            return PeerResult::unknown;
        }
        return reason == nullptr ? PeerResult::taken : PeerResult::bad;
    } catch (...) {
        return PeerResult::unknown;
    }
}

bool bgp_family_statement_known(const Words &w) noexcept {
    const std::size_t k = !w.empty() && w[0] == "no" ? 1 : 0;
    const std::string_view what = word(w, k), a1 = word(w, k + 1);
    for (std::string_view x : {"aggregate-address", "redistribute", "maximum-paths", "synchronization", "auto-summary"})
        if (what == x) return true;
    return (what == "bgp" && (a1 == "client-to-client" || a1 == "dampening")) ||
           (what == "default-information" && a1 == "originate") || what == "distance";
}

void bgp_aggregate_add(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::AggregateRoute &agg, RouteMapRefs &maps,
                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (gaf == nullptr) return;
    RtrT_BGP_Addr_Aggregation *a = aggregate_get(gaf, agg.prefix, vendor_os);
    if (a == nullptr) return;
    const int32_t mode = agg.as_set && agg.summary_only ? 3 : agg.summary_only ? 2 : agg.as_set ? 1 : 0;
    if (mode != 0) a->advertise_mode = mode;
    if (!agg.policy.empty()) {
        try {
            if (RtrT_Policy *p = maps.get(agg.policy)) a->route_policy_ptr = p;
        } catch (...) {}
    }
}

} // namespace rtrrec
