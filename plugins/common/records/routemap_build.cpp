/* Route maps of a router description, built only through the module's exported Rtr_* functions
 * and the plain members of the policy records of the plugin contract. */
#include "common/records/routemap_build.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::RouteMapMatch;
using rtrcfg::RouteMapSet;

namespace {

PrgT_List *texts_of(const std::vector<std::string> &names) {
    PrgT_List *l = prg_list_create();
    if (l == nullptr) return nullptr;
    for (const std::string &n : names)
        if (char *copy = prg_string_copy(n.c_str())) prg_list_insert(l, copy, PRGC_LISTPOS_TAIL);
    return l;
}

char *text_copy(const std::string &text) { return prg_string_copy(text.c_str()); }

/* A new record of the kind (through its exported create function) appended to the list. */
template <typename T>
T *record_add(PrgT_List *list, T *(*create)(), int32_t kind) {
    T *r = list != nullptr ? create() : nullptr;
    if (r == nullptr) return nullptr;
    r->kind = kind;
    prg_list_insert(list, r, PRGC_LISTPOS_TAIL);
    return r;
}

RtrT_Policy_Match *match_add(RtrT_Policy_Term *term, RtrT_Policy_Match_Type kind) {
    return record_add<RtrT_Policy_Match>(term->match_lptr, Rtr_Policy_Match_Create, kind);
}

RtrT_Policy_Action *action_add(RtrT_Policy_Term *term, RtrT_Policy_Action_Type kind) {
    return record_add<RtrT_Policy_Action>(term->action_lptr, Rtr_Policy_Action_Create, kind);
}

/* Prefix lists go in slot 1, access lists in slot 2. */
void match_lists(RtrT_Policy_Term *term, RtrT_Policy_Match_Type kind, const RouteMapMatch &m) {
    RtrT_Policy_Match *r = match_add(term, kind);
    if (r == nullptr) return;
    if (m.prefix_lists) r->slot1.lptr = texts_of(m.names);
    else r->slot2.lptr = texts_of(m.names);
}

RtrT_Policy_Route_Type route_type_code(rtrcfg::RouteType type) {
    using rtrcfg::RouteType;
    switch (type) {
    case RouteType::local:
        return RTRC_POLICY_ROUTE_TYPE_LOCAL;
    case RouteType::internal:
        return RTRC_POLICY_ROUTE_TYPE_INTERNAL;
    case RouteType::external:
        return RTRC_POLICY_ROUTE_TYPE_EXTERNAL;
    case RouteType::external_type_1:
        return RTRC_POLICY_ROUTE_TYPE_EXTERNAL_1;
    case RouteType::external_type_2:
        return RTRC_POLICY_ROUTE_TYPE_EXTERNAL_2;
    }
    return RTRC_POLICY_ROUTE_TYPE_EXTERNAL;
}

void packet_length_add(RtrT_Policy_Term *term, int32_t comparison, int32_t length) {
    if (RtrT_Policy_Match *r = match_add(term, RTRC_POLICY_MATCH_PACKET_LENGTH)) {
        r->slot1.pair[0] = comparison;
        r->slot1.pair[1] = length;
    }
}

/* IOS: the lists' names in one text, blank-separated; JunOS: one match per community, whose name
 * may hold blanks (any of them takes the route). */
void community_match(RtrT_Policy_Term *term, const RouteMapMatch &m) {
    if (m.names.empty()) {
        if (RtrT_Policy_Match *r = match_add(term, RTRC_POLICY_MATCH_COMMUNITY_LIST)) r->slot1.text = text_copy(m.text);
        return;
    }
    for (const std::string &name : m.names)
        if (RtrT_Policy_Match *r = match_add(term, RTRC_POLICY_MATCH_COMMUNITY_LIST)) r->slot1.text = text_copy(name);
}

void match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const RouteMapMatch &m) {
    using Kind = RouteMapMatch::Kind;
    RtrT_Policy_Match *r = nullptr;
    switch (m.kind) {
    case Kind::none:
        break;
    case Kind::next_hop:
        match_lists(term, RTRC_POLICY_MATCH_NEXT_HOP, m);
        break;
    case Kind::destination:
        match_lists(term, RTRC_POLICY_MATCH_DESTINATION, m);
        break;
    case Kind::community:
        community_match(term, m);
        break;
    case Kind::as_path:
        if (!(r = match_add(term, RTRC_POLICY_MATCH_AS_PATH_LIST))) return;
        r->slot1.lptr = prg_list_create();
        for (const std::string &name : m.names) {
            RtrT_AS_Path_List *list = Rtr_Description_AS_Path_List_By_Label_Get(desc, name.c_str(), nullptr);
            if (list == nullptr) continue;
            list->referenced = 1;
            prg_list_insert(r->slot1.lptr, list, PRGC_LISTPOS_TAIL);
        }
        break;
    case Kind::interface:
        if ((r = match_add(term, RTRC_POLICY_MATCH_INTERFACE))) r->slot1.lptr = texts_of(m.names);
        break;
    case Kind::metric:
        if ((r = match_add(term, RTRC_POLICY_MATCH_METRIC))) r->slot1.value = m.value;
        break;
    case Kind::tag:
        if ((r = match_add(term, RTRC_POLICY_MATCH_ROUTE_TAG))) r->slot1.text = text_copy(m.text);
        break;
    case Kind::source_protocol:
        if ((r = match_add(term, RTRC_POLICY_MATCH_REDIST_PROTOCOL))) r->slot1.text = text_copy(m.text);
        break;
    case Kind::route_type:
        /* one match per type */
        for (rtrcfg::RouteType type : m.route_types)
            if ((r = match_add(term, RTRC_POLICY_MATCH_ROUTE_TYPE))) r->slot1.value = route_type_code(type);
        break;
    case Kind::next_hop_address:
        /* one match per address: a route with any of them as its next hop */
        for (const std::string &a : m.names)
            if ((r = match_add(term, RTRC_POLICY_MATCH_NEXT_HOP))) r->slot3.text = text_copy(a);
        break;
    case Kind::origin:
    case Kind::external:
    case Kind::as_path_length:
        if ((r = match_add(term, m.kind == Kind::origin     ? RTRC_POLICY_MATCH_ORIGIN
                                 : m.kind == Kind::external ? RTRC_POLICY_MATCH_EXTERNAL
                                                            : RTRC_POLICY_MATCH_AS_PATH_LENGTH)))
            r->slot1.value = m.value;
        break;
    case Kind::route_policy:
    case Kind::rib:
    case Kind::family:
    case Kind::color:
        if ((r = match_add(term, m.kind == Kind::route_policy ? RTRC_POLICY_MATCH_ROUTE_POLICY
                                 : m.kind == Kind::rib        ? RTRC_POLICY_MATCH_RIB
                                 : m.kind == Kind::family     ? RTRC_POLICY_MATCH_ADDRESS_FAMILY
                                                              : RTRC_POLICY_MATCH_COLOR)))
            r->slot1.text = text_copy(m.text);
        break;
    case Kind::level:
        /* one match per level */
        for (int32_t level : m.levels)
            if ((r = match_add(term, RTRC_POLICY_MATCH_LEVEL))) r->slot1.value = level;
        break;
    case Kind::packet_length:
        /* longer than MIN - 1 and shorter than MAX + 1 */
        packet_length_add(term, RTRC_POLICY_COMPARE_GREATER, m.value - 1);
        packet_length_add(term, RTRC_POLICY_COMPARE_LESS, m.high == INT32_MAX ? m.high : m.high + 1);
        break;
    }
}

int32_t operator_code(rtrcfg::NumberOp op) {
    switch (op) {
    case rtrcfg::NumberOp::add:
        return RTRC_POLICY_OP_ADD;
    case rtrcfg::NumberOp::subtract:
        return RTRC_POLICY_OP_SUBTRACT;
    case rtrcfg::NumberOp::set:
        break;
    }
    return RTRC_POLICY_OP_SET;
}

/* A number operation: the operator and the value, in the first slot. */
void number_set(RtrT_Policy_Term *term, RtrT_Policy_Action_Type kind, int32_t op, int32_t value) {
    if (RtrT_Policy_Action *a = action_add(term, kind)) {
        a->slot[0].pair[0] = op;
        a->slot[0].pair[1] = value;
    }
}

int32_t origin_code(rtrcfg::Origin origin) {
    switch (origin) {
    case rtrcfg::Origin::igp:
        return RTRC_POLICY_ORIGIN_IGP;
    case rtrcfg::Origin::incomplete:
        return RTRC_POLICY_ORIGIN_INCOMPLETE;
    case rtrcfg::Origin::egp:
        break;
    }
    return RTRC_POLICY_ORIGIN_EGP;
}

int32_t metric_type_code(rtrcfg::MetricType type) {
    switch (type) {
    case rtrcfg::MetricType::type_1:
        return RTRC_POLICY_METRIC_TYPE_1;
    case rtrcfg::MetricType::type_2:
        return RTRC_POLICY_METRIC_TYPE_2;
    case rtrcfg::MetricType::internal:
        return RTRC_POLICY_METRIC_TYPE_INTERNAL;
    case rtrcfg::MetricType::external:
        break;
    }
    return RTRC_POLICY_METRIC_TYPE_EXTERNAL;
}

void community_set(RtrT_Policy_Term *term, RtrT_Policy_Action_Type kind, const RouteMapSet &s) {
    RtrT_Policy_Action *a = action_add(term, kind);
    if (a == nullptr) return;
    a->slot[0].value = s.community;
    if (s.community == RouteMapSet::kCommunityWritten) a->slot[1].text = text_copy(s.text);
    a->slot[2].value = s.remove ? RTRC_COMMUNITY_OP_DELETE : s.additive ? RTRC_COMMUNITY_OP_ADD : RTRC_COMMUNITY_OP_SET;
}

void set_apply(RtrT_Policy_Term *term, const RouteMapSet &s) {
    using Kind = RouteMapSet::Kind;
    RtrT_Policy_Action *a = nullptr;
    switch (s.kind) {
    case Kind::none:
        break;
    case Kind::eigrp_metric:
        if ((a = action_add(term, RTRC_POLICY_SET_EIGRP_METRIC)))
            for (int32_t i = 0; i < 5; ++i) a->slot[1 + 2 * i].real = s.reals[i];
        break;
    case Kind::metric:
        number_set(term, RTRC_POLICY_SET_METRIC, operator_code(s.op), s.value);
        break;
    case Kind::local_preference:
        number_set(term, RTRC_POLICY_SET_LOCAL_PREF, operator_code(s.op), s.value);
        break;
    case Kind::weight:
        number_set(term, RTRC_POLICY_SET_WEIGHT, operator_code(s.op), s.value);
        break;
    case Kind::tag:
        if ((a = action_add(term, RTRC_POLICY_SET_ROUTE_TAG))) a->slot[0].pair[0] = s.value;
        break;
    case Kind::as_path_prepend:
        if ((a = action_add(term, RTRC_POLICY_SET_AS_PATH))) {
            a->slot[0].value = RTRC_POLICY_AS_PATH_PREPEND;
            a->slot[1].text = text_copy(s.text);
        }
        break;
    case Kind::community:
        community_set(term, RTRC_POLICY_SET_COMMUNITY, s);
        break;
    case Kind::ext_community:
        community_set(term, RTRC_POLICY_SET_EXT_COMMUNITY, s);
        break;
    case Kind::origin:
        number_set(term, RTRC_POLICY_SET_ORIGIN, origin_code(s.origin), s.value < 0 ? RTRC_POLICY_ORIGIN_NO_AS : s.value);
        break;
    case Kind::metric_type:
        number_set(term, RTRC_POLICY_SET_METRIC_TYPE, RTRC_POLICY_OP_SET, metric_type_code(s.metric_type));
        break;
    case Kind::interface:
        if ((a = action_add(term, RTRC_POLICY_SET_INTERFACE))) a->slot[0].text = text_copy(s.text);
        break;
    case Kind::next_hop:
        if ((a = action_add(term, RTRC_POLICY_SET_NEXT_HOP))) a->slot[0].text = text_copy(s.text);
        break;
    case Kind::default_next_hop:
        if ((a = action_add(term, RTRC_POLICY_SET_DEFAULT_NEXT_HOP))) a->slot[0].text = text_copy(s.text);
        break;
    case Kind::damping:
        break; /* needs the description's damping templates: route_maps_apply */
    }
}

/* IOS "set dampening H R S M": a damping template of the clause's own, named after the route map
 * and its sequence ("DAMP 10"), and the clause's damping action naming it. */
void damping_set(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const rtrcfg::RouteMapClause &c, const RouteMapSet &s) {
    const std::string name = c.sequence >= 0 ? c.name + " " + std::to_string(c.sequence) : c.name;
    RtrT_Policy_Damping_Template *t = Rtr_Description_Damping_Template_By_Name_Get(desc, name.c_str());
    if (t == nullptr) return;
    t->half_life = static_cast<int32_t>(s.reals[0]);
    t->reuse = static_cast<int32_t>(s.reals[1]);
    t->suppress = static_cast<int32_t>(s.reals[2]);
    t->max_suppress_time = static_cast<int32_t>(s.reals[3]);
    if (RtrT_Policy_Action *a = action_add(term, RTRC_POLICY_SET_DAMPING)) a->slot[0].text = text_copy(name);
}

} // namespace

void route_map_match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const RouteMapMatch &match) {
    if (term != nullptr) match_apply(desc, term, match);
}

void route_map_set_apply(RtrT_Policy_Term *term, const RouteMapSet &set) {
    if (term != nullptr) set_apply(term, set);
}

namespace {

/* The matches of a clause as the router reads them: a list the router does not hold is passed
 * over, and a match left naming none takes every route (no match is written). */
std::vector<RouteMapMatch> held_matches(const rtrcfg::RouteMapClause &c, const rtrcfg::RouteMapListNames &names) {
    std::vector<RouteMapMatch> out;
    out.reserve(c.matches.size());
    for (const RouteMapMatch &m : c.matches) {
        if (!rtrcfg::RouteMapListNames::names_lists(m)) {
            out.push_back(m);
            continue;
        }
        RouteMapMatch kept = m;
        std::erase_if(kept.names, [&](const std::string &n) { return !names.holds(m, n); });
        if (!kept.names.empty()) out.push_back(std::move(kept));
    }
    return out;
}

/* A clause's match. An address match naming a list the router holds both as an access list and
 * as a prefix list is written as the address match, whose rows name each list with its kind
 * ("Prefix Filter", "IP Access List"): the destination match's rows give the name alone, which
 * would read as either list. */
void clause_match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const RouteMapMatch &m,
                        const rtrcfg::RouteMapListNames &names) {
    const bool shared = m.kind == RouteMapMatch::Kind::destination &&
                        std::any_of(m.names.begin(), m.names.end(),
                                    [&](const std::string &n) { return names.access_list(n) && names.prefix_list(n); });
    if (shared) match_lists(term, RTRC_POLICY_MATCH_ADDRESS, m);
    else match_apply(desc, term, m);
}

RtrT_Policy_Term *term_add(RtrT_Policy *policy, const std::string &name) {
    RtrT_Policy_Term *term = Rtr_Policy_Term_Create();
    if (term == nullptr) return nullptr;
    if (!name.empty()) Rtr_Policy_Term_Name_Set(term, name.c_str());
    prg_list_insert(policy->term_lptr, term, PRGC_LISTPOS_TAIL);
    return term;
}

} // namespace

void route_maps_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    if (desc == nullptr) return;
    try {
        const rtrcfg::RouteMapListNames names(config);
        /* a route map named but not defined holds no clause: its implicit deny takes every route */
        for (const std::string &name : config.undefined_route_maps) Rtr_Description_Policy_By_Label_Get(desc, name.c_str());
        for (const std::vector<std::size_t> &map : rtrcfg::route_maps_in_sequence(config.route_maps)) {
            RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc, config.route_maps[map.front()].name.c_str());
            if (policy == nullptr) continue;
            /* a clause left out (reported by the reader) makes no term: the map stays, its
             * other clauses and its implicit deny take the routes it took */
            std::vector<std::pair<const rtrcfg::RouteMapClause *, std::vector<RouteMapMatch>>> kept;
            for (std::size_t i : map)
                if (!config.route_maps[i].left_out)
                    kept.emplace_back(&config.route_maps[i], held_matches(config.route_maps[i], names));
            std::vector<std::size_t> closing; /* the continuing clauses a closing term stands for */
            for (std::size_t k = 0; k < kept.size(); ++k) {
                const rtrcfg::RouteMapClause &c = *kept[k].first;
                const bool continues = c.continues && !c.deny && k + 1 < kept.size();
                RtrT_Policy_Term *term = term_add(policy, c.sequence >= 0 ? std::to_string(c.sequence) : std::string());
                if (term == nullptr) continue;
                /* a clause that continues goes on to the next term after its sets; the last
                 * clause of the map permits what it takes, as the router does when a route
                 * continues past the map's end */
                term->term_action = c.deny      ? RTRC_POLICY_ACTION_DENY
                                    : continues ? RTRC_POLICY_ACTION_NEXT_TERM
                                                : RTRC_POLICY_ACTION_PERMIT;
                for (const RouteMapMatch &m : kept[k].second) clause_match_apply(desc, term, m, names);
                for (const RouteMapSet &s : c.sets) {
                    if (s.kind == RouteMapSet::Kind::damping) damping_set(desc, term, c, s);
                    else set_apply(term, s);
                }
                if (continues) closing.push_back(k);
                /* a clause that decides every route it meets leaves nothing for the closing terms */
                if (!continues && kept[k].second.empty()) closing.clear();
            }
            /* A route a continuing clause took that no later clause takes is permitted: a term
             * per continuing clause, with its matches and no sets (its own were applied when it
             * took the route), closes the map. The reader left out the clauses whose sets change
             * what they match. */
            for (std::size_t k : closing) {
                const rtrcfg::RouteMapClause &c = *kept[k].first;
                RtrT_Policy_Term *term = term_add(policy, std::to_string(rtrcfg::route_map_sequence(c)) + " continued");
                if (term == nullptr) continue;
                term->term_action = RTRC_POLICY_ACTION_PERMIT;
                for (const RouteMapMatch &m : kept[k].second) clause_match_apply(desc, term, m, names);
            }
        }
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
