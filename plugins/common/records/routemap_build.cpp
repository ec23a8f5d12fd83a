/* Route maps of a router description, built only through the module's exported Rtr_* functions
 * and the plain members of the policy records of the plugin contract. */
#include "common/records/routemap_build.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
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

void match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const RouteMapMatch &m) {
    using Kind = RouteMapMatch::Kind;
    RtrT_Policy_Match *r = nullptr;
    switch (m.kind) {
    case Kind::none:
        break;
    case Kind::next_hop:
        match_lists(term, RTRC_POLICY_MATCH_NEXT_HOP, m);
        break;
    case Kind::source:
        match_lists(term, RTRC_POLICY_MATCH_SOURCE, m);
        break;
    case Kind::address:
        match_lists(term, RTRC_POLICY_MATCH_ADDRESS, m);
        break;
    case Kind::destination:
        match_lists(term, RTRC_POLICY_MATCH_DESTINATION, m);
        break;
    case Kind::community:
        if ((r = match_add(term, RTRC_POLICY_MATCH_COMMUNITY_LIST))) r->slot1.text = text_copy(m.text);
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

/* The clauses of each route map in the order the router evaluates them, by sequence number (a
 * clause written without one is the map's first, 10), the maps in the order they first appear. */
std::vector<const rtrcfg::RouteMapClause *> clauses_in_sequence(const std::vector<rtrcfg::RouteMapClause> &clauses) {
    std::vector<std::vector<const rtrcfg::RouteMapClause *>> maps;
    std::unordered_map<std::string, std::size_t> index;
    for (const rtrcfg::RouteMapClause &c : clauses) {
        const auto [it, added] = index.try_emplace(c.name, maps.size());
        if (added) maps.emplace_back();
        maps[it->second].push_back(&c);
    }
    std::vector<const rtrcfg::RouteMapClause *> out;
    out.reserve(clauses.size());
    for (std::vector<const rtrcfg::RouteMapClause *> &m : maps) {
        const auto sequence = [](const rtrcfg::RouteMapClause *c) { return c->sequence >= 0 ? c->sequence : 10; };
        std::stable_sort(m.begin(), m.end(), [&](const auto *a, const auto *b) { return sequence(a) < sequence(b); });
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

} // namespace

void route_maps_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    if (desc == nullptr) return;
    try {
        for (const rtrcfg::RouteMapClause *clause : clauses_in_sequence(config.route_maps)) {
            const rtrcfg::RouteMapClause &c = *clause;
            RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc, c.name.c_str());
            /* a clause left out (reported by the reader) makes no term: the map stays, its
             * other clauses and its implicit deny take the routes it took */
            RtrT_Policy_Term *term = policy && !c.left_out ? Rtr_Policy_Term_Create() : nullptr;
            if (term == nullptr) continue;
            if (c.sequence >= 0) Rtr_Policy_Term_Name_Set(term, std::to_string(c.sequence).c_str());
            /* a clause that continues goes on to the next term after its sets */
            term->term_action = c.deny        ? RTRC_POLICY_ACTION_DENY
                                : c.continues ? RTRC_POLICY_ACTION_NEXT_TERM
                                              : RTRC_POLICY_ACTION_PERMIT;
            prg_list_insert(policy->term_lptr, term, PRGC_LISTPOS_TAIL);
            for (const RouteMapMatch &m : c.matches) match_apply(desc, term, m);
            for (const RouteMapSet &s : c.sets) {
                if (s.kind == RouteMapSet::Kind::damping) damping_set(desc, term, c, s);
                else set_apply(term, s);
            }
        }
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
