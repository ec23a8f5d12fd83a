/* Route maps of a router description, built only through the module's exported Rtr_* functions
 * and the plain members of the policy records of the plugin contract. */
#include "routemap_build.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/config_text.h"
#include "core/rtr_description.h"
#include "run/rtr_description_lists.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_policy.h"

namespace rtrrec {

using rtrcfg::text::iequals;
using Words = std::vector<std::string>;

namespace {

/* Number operators of a set action. */
constexpr int32_t kOpAdd = 0;
constexpr int32_t kOpSubtract = 1;
constexpr int32_t kOpSet = 5;

/* Community codes of a set action: the well-known communities, or a written value. */
constexpr int32_t kCommunityWritten = 4;

PrgT_List *texts_from(const Words &w, std::size_t from) {
    PrgT_List *l = prg_list_create();
    for (std::size_t i = from; i < w.size(); ++i) prg_list_insert(l, prg_string_copy(w[i].c_str()), PRGC_LISTPOS_TAIL);
    return l;
}

std::string joined(const Words &w, std::size_t from, bool skip_keywords = false) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (skip_keywords && (iequals(w[i], "additive") || iequals(w[i], "exact-match"))) continue;
        if (!out.empty()) out += ' ';
        out += w[i];
    }
    return out;
}

int32_t to_int(const std::string &s) { return static_cast<int32_t>(std::strtoll(s.c_str(), nullptr, 10)); }

/* A new record of the kind (through its exported create function) appended to the list. */
template <typename T>
T *record_add(PrgT_List *list, T *(*create)(), int32_t kind) {
    T *r = create();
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

/* "ip address|next-hop [prefix-list] NAME...": prefix lists in slot 1, access lists in slot 2. */
void match_ip(RtrT_Policy_Term *term, const Words &w) {
    const bool next_hop = iequals(w[1], "next-hop");
    const bool source = iequals(w[1], "route-source");
    const bool prefix = iequals(w[2], "prefix-list");
    /* The route sources an access list selects are an address match by access-list names. */
    RtrT_Policy_Match *m = match_add(term, next_hop            ? RTRC_POLICY_MATCH_NEXT_HOP
                                           : source && prefix ? RTRC_POLICY_MATCH_SOURCE
                                           : source           ? RTRC_POLICY_MATCH_ADDRESS
                                                              : RTRC_POLICY_MATCH_DESTINATION);
    if (m == nullptr) return;
    if (prefix) m->slot1.lptr = texts_from(w, 3);
    else m->slot2.lptr = texts_from(w, 2);
}

void match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const Words &w) {
    const std::string &what = w[0];
    RtrT_Policy_Match *m = nullptr;
    if (iequals(what, "ip") || iequals(what, "ipv4")) {
        match_ip(term, w);
    } else if (iequals(what, "community")) {
        if ((m = match_add(term, RTRC_POLICY_MATCH_COMMUNITY_LIST))) m->slot1.text = prg_string_copy(joined(w, 1, true).c_str());
    } else if (iequals(what, "as-path")) {
        if (!(m = match_add(term, RTRC_POLICY_MATCH_AS_PATH_LIST))) return;
        m->slot1.lptr = prg_list_create();
        for (std::size_t i = 1; i < w.size(); ++i) {
            RtrT_AS_Path_List *list = Rtr_Description_AS_Path_List_By_Label_Get(desc, w[i].c_str(), nullptr);
            if (list == nullptr) continue;
            list->referenced = 1;
            prg_list_insert(m->slot1.lptr, list, PRGC_LISTPOS_TAIL);
        }
    } else if (iequals(what, "interface")) {
        if ((m = match_add(term, RTRC_POLICY_MATCH_INTERFACE))) m->slot1.lptr = texts_from(w, 1);
    } else if (iequals(what, "metric")) {
        if ((m = match_add(term, RTRC_POLICY_MATCH_METRIC))) m->slot1.value = to_int(w[1]);
    } else if (iequals(what, "tag")) {
        if ((m = match_add(term, RTRC_POLICY_MATCH_ROUTE_TAG))) m->slot1.text = prg_string_copy(joined(w, 1).c_str());
    } else if (iequals(what, "source-protocol")) {
        if ((m = match_add(term, RTRC_POLICY_MATCH_REDIST_PROTOCOL))) m->slot1.text = prg_string_copy(joined(w, 1).c_str());
    } else if (iequals(what, "route-type")) {
        /* one match per type: local 1, internal 2, external 3 (type-1 4, type-2 5) */
        for (std::size_t i = 1; i < w.size(); ++i) {
            int32_t type = 0;
            if (iequals(w[i], "local")) type = 1;
            else if (iequals(w[i], "internal")) type = 2;
            else if (iequals(w[i], "external")) {
                type = 3;
                if (i + 1 < w.size() && (iequals(w[i + 1], "type-1") || iequals(w[i + 1], "type-2")))
                    type = iequals(w[++i], "type-1") ? 4 : 5;
            }
            if (type != 0 && (m = match_add(term, RTRC_POLICY_MATCH_ROUTE_TYPE))) m->slot1.value = type;
        }
    }
}

/* "metric [+|-]N" and the other number settings. */
void number_operation(RtrT_Policy_Action *a, const std::string &value) {
    int32_t op = kOpSet;
    std::string v = value;
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        op = v.front() == '+' ? kOpAdd : kOpSubtract;
        v.erase(0, 1);
    }
    a->slot[0].pair[0] = op;
    a->slot[0].pair[1] = to_int(v);
}

void set_community(RtrT_Policy_Term *term, const Words &w, bool extended) {
    RtrT_Policy_Action *a = action_add(term, extended ? RTRC_POLICY_SET_EXT_COMMUNITY : RTRC_POLICY_SET_COMMUNITY);
    if (a == nullptr) return;
    bool additive = false;
    for (const std::string &x : w) additive = additive || iequals(x, "additive");
    const std::size_t from = extended ? 2 : 1; /* "extcommunity rt|soo VALUE" */
    const std::string value = joined(w, std::min(from, w.size()), true);
    static const char *const kWellKnown[] = {"no-export", "no-advertise", "local-as", "internet"};
    a->slot[0].value = kCommunityWritten;
    for (int32_t i = 0; i < 4; ++i)
        if (iequals(value, kWellKnown[i])) a->slot[0].value = i;
    if (a->slot[0].value == kCommunityWritten) a->slot[1].text = prg_string_copy(value.c_str());
    a->slot[2].value = additive ? 1 : 0;
}

void set_apply(RtrT_Policy_Term *term, const Words &w) {
    const std::string &what = w[0];
    RtrT_Policy_Action *a = nullptr;
    if (iequals(what, "metric")) {
        if (w.size() >= 6) { /* EIGRP metric: bandwidth delay reliability load MTU */
            if ((a = action_add(term, RTRC_POLICY_SET_EIGRP_METRIC)))
                for (int32_t i = 0; i < 5; ++i)
                    a->slot[1 + 2 * i].real = static_cast<double>(std::strtod(w[1 + i].c_str(), nullptr));
        } else if ((a = action_add(term, RTRC_POLICY_SET_METRIC))) {
            number_operation(a, w[1]);
        }
    } else if (iequals(what, "local-preference")) {
        if ((a = action_add(term, RTRC_POLICY_SET_LOCAL_PREF))) number_operation(a, w[1]);
    } else if (iequals(what, "weight")) {
        if ((a = action_add(term, RTRC_POLICY_SET_WEIGHT))) number_operation(a, w[1]);
    } else if (iequals(what, "tag")) {
        if ((a = action_add(term, RTRC_POLICY_SET_ROUTE_TAG))) a->slot[0].pair[0] = to_int(w[1]);
    } else if (iequals(what, "as-path")) {
        if ((a = action_add(term, RTRC_POLICY_SET_AS_PATH))) {
            a->slot[0].value = 1; /* prepend */
            a->slot[1].text = prg_string_copy(joined(w, 2).c_str());
        }
    } else if (iequals(what, "community")) {
        set_community(term, w, false);
    } else if (iequals(what, "extcommunity")) {
        set_community(term, w, true);
    } else if (iequals(what, "origin")) {
        if (!(a = action_add(term, RTRC_POLICY_SET_ORIGIN))) return;
        a->slot[0].pair[0] = iequals(w[1], "igp") ? -2 : iequals(w[1], "egp") ? 0 : iequals(w[1], "incomplete") ? -1 : 1;
        a->slot[0].pair[1] = (iequals(w[1], "egp") && w.size() > 2) ? to_int(w[2]) : -1;
    } else if (iequals(what, "metric-type")) {
        if (!(a = action_add(term, RTRC_POLICY_SET_METRIC_TYPE))) return;
        a->slot[0].pair[0] = kOpSet;
        a->slot[0].pair[1] = iequals(w[1], "type-1")     ? 1
                             : iequals(w[1], "type-2")   ? 2
                             : iequals(w[1], "internal") ? -1
                             : iequals(w[1], "external") ? 0
                                                         : 9;
    } else if (iequals(what, "interface")) {
        if ((a = action_add(term, RTRC_POLICY_SET_INTERFACE))) a->slot[0].text = prg_string_copy(w[1].c_str());
    } else if (iequals(what, "ip")) {
        const bool dflt = iequals(w[1], "default");
        if ((a = action_add(term, dflt ? RTRC_POLICY_SET_DEFAULT_NEXT_HOP : RTRC_POLICY_SET_NEXT_HOP)))
            a->slot[0].text = prg_string_copy(joined(w, dflt ? 3 : 2).c_str());
    }
}

} // namespace

void route_map_match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const Words &words) {
    if (term != nullptr && words.size() >= 2) match_apply(desc, term, words);
}

void route_map_set_apply(RtrT_Policy_Term *term, const Words &words) {
    if (term != nullptr && words.size() >= 2) set_apply(term, words);
}

void route_maps_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    if (desc == nullptr) return;
    try {
        for (const rtrcfg::RouteMapClause &c : config.route_maps) {
            RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc, c.name.c_str());
            RtrT_Policy_Term *term = policy ? Rtr_Policy_Term_Create() : nullptr;
            if (term == nullptr) continue;
            if (c.sequence >= 0) Rtr_Policy_Term_Name_Set(term, std::to_string(c.sequence).c_str());
            /* a clause that continues goes on to the next term after its sets */
            term->term_action = c.deny        ? RTRC_POLICY_ACTION_DENY
                                : c.continues ? RTRC_POLICY_ACTION_NEXT_TERM
                                              : RTRC_POLICY_ACTION_PERMIT;
            prg_list_insert(policy->term_lptr, term, PRGC_LISTPOS_TAIL);
            for (const Words &w : c.matches) match_apply(desc, term, w);
            for (const Words &w : c.sets) set_apply(term, w);
        }
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
