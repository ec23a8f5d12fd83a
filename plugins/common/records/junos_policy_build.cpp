/* JunOS policy statements and firewall filters of a router description, built only through the
 * module's exported Rtr_* functions and the plain members of the plugin contract. A policy
 * statement's conditions and actions are stated as the IOS-style match and set words the
 * route-map builder reads, so both vendors fill the records alike. */
#include "junos_policy_build.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/config_text.h"
#include "core/rtr_description.h"
#include "run/rtr_description_lists.h"
#include "plugin_records.h"
#include "prg.h"
#include "routemap_build.h"
#include "routing/rtr_policy.h"
#include "security/rtr_firewall_filter.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;
using Words = std::vector<std::string>;

namespace {

/* Firewall-filter match kinds (the record family's codes). */
enum : int32_t {
    kFwDestPort = 3,
    kFwDscp = 4,
    kFwFragmentOffset = 6,
    kFwIcmpType = 7,
    kFwIcmpCode = 8,
    kFwPort = 11,
    kFwPrecedence = 12,
    kFwProtocol = 13,
    kFwSourcePort = 14,
    kFwAddress = 15,
    kFwDestAddress = 16,
    kFwDestPrefixList = 17,
    kFwPrefixList = 18,
    kFwSourceAddress = 19,
    kFwSourcePrefixList = 20,
    kFwFragmentFlags = 21,
    kFwIpOptions = 22,
    kFwTcpFlags = 23
};
/* Action-modifier kinds. */
enum : int32_t {
    kModCount = 0,
    kModForwardingClass = 1,
    kModLog = 2,
    kModLossPriority = 3,
    kModPolicer = 4,
    kModSample = 5,
    kModSyslog = 6
};

struct Named {
    std::string_view name;
    int32_t value;
};
constexpr Named kProtocols[] = {{"icmp", 1},   {"igmp", 2},  {"ipip", 4},  {"tcp", 6},    {"egp", 8},
                                {"udp", 17},   {"rsvp", 46}, {"gre", 47},  {"esp", 50},   {"ah", 51},
                                {"icmp6", 58}, {"ospf", 89}, {"pim", 103}, {"vrrp", 112}, {"sctp", 132}};
constexpr Named kIcmpTypes[] = {
    {"echo-reply", 0},           {"unreachable", 3},     {"source-quench", 4},  {"redirect", 5},           {"echo-request", 8},
    {"router-advertisement", 9}, {"router-solicit", 10}, {"time-exceeded", 11}, {"parameter-problem", 12}, {"timestamp", 13},
    {"timestamp-reply", 14},     {"info-request", 15},   {"info-reply", 16},    {"mask-request", 17},      {"mask-reply", 18}};
constexpr Named kPrecedences[] = {{"routine", 0},        {"priority", 1},     {"immediate", 2},        {"flash", 3},
                                  {"flash-override", 4}, {"critical-ecp", 5}, {"internet-control", 6}, {"net-control", 7}};

template <std::size_t N>
bool named_or_number(const Named (&table)[N], std::string_view word, int32_t &out, int64_t hi = 255) {
    for (const Named &n : table)
        if (iequals(n.name, word)) {
            out = n.value;
            return true;
        }
    return number(word, out, 0, hi);
}

/* Words of a path value with the braces form's list brackets and quotes taken off. */
std::vector<std::string_view> values_of(const std::vector<std::string_view> &w, std::size_t from) {
    std::vector<std::string_view> out;
    for (std::size_t i = from; i < w.size(); ++i) {
        std::string_view v = w[i];
        if (v == "[" || v == "]") continue;
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (!v.empty()) out.push_back(v);
    }
    return out;
}

class JunosPolicyBuilder {
public:
    JunosPolicyBuilder(RtrT_Router_Desc *desc) : desc_(desc) {}

    void line(const rtrcfg::VoiceLine &l) {
        rtrcfg::text::split_words(l.text, w_);
        line_ = &l;
        if (w_.size() >= 4 && w_[0] == "policy-options" && w_[1] == "policy-statement") policy(2);
        else if (w_.size() >= 6 && w_[0] == "firewall" && w_[1] == "family" && w_[2] == "inet" && w_[3] == "filter") filter(4);
        else if (w_.size() >= 4 && w_[0] == "firewall" && w_[1] == "filter") filter(2);
    }

    /* A policy-level "then" without a "from" after the policy's terms is what the policy does
     * with a route no term took: it becomes the policy's default action and default sets
     * instead of a term of its own. */
    void finish() {
        for (const auto &[key, t] : terms_) {
            if (t == nullptr || key.back() != '\0' || prg_list_size(t->match_lptr) > 0) continue;
            RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, key.substr(0, key.size() - 1).c_str());
            if (p == nullptr || prg_list_size(p->term_lptr) < 2) continue;
            int32_t pos = -1;
            for (int32_t i = 0; i < prg_list_size(p->term_lptr) && pos < 0; ++i)
                if (prg_list_access(p->term_lptr, i) == t) pos = i;
            if (pos < 0) continue;
            prg_list_remove(p->term_lptr, pos);
            if (t->term_action == RTRC_POLICY_ACTION_PERMIT || t->term_action == RTRC_POLICY_ACTION_DENY ||
                t->term_action == RTRC_POLICY_ACTION_NEXT_ROUTE_MAP)
                p->default_action = t->term_action;
            if (prg_list_size(t->action_lptr) > 0) {
                if (p->default_set_action_lptr == nullptr) p->default_set_action_lptr = prg_list_create();
                while (prg_list_size(t->action_lptr) > 0)
                    prg_list_insert(p->default_set_action_lptr, prg_list_remove(t->action_lptr, PRGC_LISTPOS_HEAD),
                                    PRGC_LISTPOS_TAIL);
            }
            Rtr_Policy_Term_Destroy(t);
        }
        terms_.clear();
    }

    DeviceConfig report; /* issues only */

private:
    void issue(std::size_t words, const char *reason) {
        rtrcfg::text::add_issue(report, leading_words(w_, words), reason, line_->line);
    }

    /* ---- policy statements ---- */

    RtrT_Policy_Term *policy_term(const std::string &policy, std::string_view term) {
        const std::string key = policy + '\0' + std::string(term);
        auto [it, added] = terms_.try_emplace(key, nullptr);
        if (!added) return it->second;
        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, policy.c_str());
        RtrT_Policy_Term *t = p ? Rtr_Policy_Term_Create() : nullptr;
        if (t == nullptr) return nullptr;
        if (!term.empty()) Rtr_Policy_Term_Name_Set(t, std::string(term).c_str());
        t->term_action = RTRC_POLICY_ACTION_NEXT_TERM; /* a term without an accept or reject goes on */
        prg_list_insert(p->term_lptr, t, PRGC_LISTPOS_TAIL);
        it->second = t;
        return t;
    }

    /* "policy-statement P [term T] from|to|then ..." */
    void policy(std::size_t i) {
        const std::string name(w_[i]);
        std::size_t k = i + 1;
        std::string_view term;
        if (w_[k] == "term") {
            if (k + 2 >= w_.size()) return; /* a term with nothing under it */
            term = w_[k + 1];
            k += 2;
        }
        const std::string_view part = w_[k];
        if (part != "from" && part != "to" && part != "then") return; /* descriptions and the like */
        RtrT_Policy_Term *t = policy_term(name, term);
        if (t == nullptr || k + 1 >= w_.size()) return;
        const std::vector<std::string_view> v = values_of(w_, k + 2);
        const char *reason = part == "then" ? policy_then(t, w_[k + 1], v) : policy_from(t, w_[k + 1], v, part == "from" ? 1 : 2);
        if (reason) issue(k + 2, reason);
    }

    const char *policy_from(RtrT_Policy_Term *t, std::string_view what, const std::vector<std::string_view> &v,
                            int32_t direction) {
        if (v.empty()) return nullptr; /* the braces form's block header; its values follow */
        Words words;
        if (what == "protocol") words = {"source-protocol"};
        else if (what == "prefix-list" || what == "prefix-list-filter")
            words = {"ip", "address", "prefix-list", std::string(v[0])};
        else if (what == "community") words = {"community"};
        else if (what == "as-path") words = {"as-path"};
        else if (what == "interface") words = {"interface"};
        else if (what == "metric" || what == "tag") words = {std::string(what)};
        else if (what == "route-type") words = {"route-type", std::string(v[0])};
        else if (what == "route-filter") return route_filter(t, v, direction);
        else if (what == "packet-length") return packet_length(t, v[0], direction);
        else if (what == "neighbor" || what == "area")
            return text_match(t, what == "neighbor" ? RTRC_POLICY_MATCH_NEIGHBOR : RTRC_POLICY_MATCH_AREA, v, direction);
        else return "condition not read";
        if (words.size() == 1)
            for (std::string_view x : v) words.emplace_back(x);
        const int32_t before = prg_list_size(t->match_lptr);
        route_map_match_apply(desc_, t, rtrcfg::route_map_match_read(words));
        for (int32_t n = before; n < prg_list_size(t->match_lptr); ++n)
            static_cast<RtrT_Policy_Match *>(prg_list_access(t->match_lptr, n))->direction = direction;
        return nullptr;
    }

    /* "route-filter PREFIX exact|orlonger|longer|upto /N|prefix-length-range ...": a destination
     * match holding the filter as written. */
    const char *route_filter(RtrT_Policy_Term *t, const std::vector<std::string_view> &v, int32_t direction) {
        rtrcfg::Address prefix;
        if (!rtrcfg::text::parse_prefix(v[0], prefix)) return "expected an IPv4 prefix";
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        if (m == nullptr) return nullptr;
        m->kind = RTRC_POLICY_MATCH_DESTINATION;
        m->direction = direction;
        std::string text;
        for (std::string_view x : v) text.append(text.empty() ? "" : " ").append(x);
        push_text(m->slot1.lptr, text);
        prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        return nullptr;
    }

    /* "packet-length N" (equal to N) or "packet-length MIN-MAX" (greater than MIN - 1 and less
     * than MAX + 1). */
    const char *packet_length(RtrT_Policy_Term *t, std::string_view value, int32_t direction) {
        int32_t low = 0, high = 0;
        const std::size_t dash = value.find('-');
        if (!number(value.substr(0, dash), low)) return "expected a length";
        if (dash != std::string_view::npos && (!number(value.substr(dash + 1), high) || high < low)) return "expected a length range";
        auto add = [&](int32_t op, int32_t length) {
            RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
            if (m == nullptr) return;
            m->kind = RTRC_POLICY_MATCH_PACKET_LENGTH;
            m->direction = direction;
            m->slot1.pair[0] = op;
            m->slot1.pair[1] = length;
            prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        };
        if (dash == std::string_view::npos) {
            add(0, low);
        } else {
            add(2, low - 1);
            add(3, high + 1);
        }
        return nullptr;
    }

    const char *text_match(RtrT_Policy_Term *t, int32_t kind, const std::vector<std::string_view> &v, int32_t direction) {
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        if (m == nullptr) return nullptr;
        m->kind = kind;
        m->direction = direction;
        m->slot1.text = dup(v[0]);
        prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        return nullptr;
    }

    const char *policy_then(RtrT_Policy_Term *t, std::string_view what, const std::vector<std::string_view> &v) {
        if (what == "accept") t->term_action = RTRC_POLICY_ACTION_PERMIT;
        else if (what == "reject") t->term_action = RTRC_POLICY_ACTION_DENY;
        else if (what == "next" && !v.empty())
            t->term_action = v[0] == "policy" ? RTRC_POLICY_ACTION_NEXT_ROUTE_MAP : RTRC_POLICY_ACTION_NEXT_TERM;
        else if (what == "default-action" || v.empty()) return nullptr; /* nothing to keep, or a block header */
        else if (what == "local-preference" || what == "metric" || what == "tag") return set_number(t, what, v);
        else if (what == "preference") return set_preference(t, v);
        else if (what == "community") return set_community(t, v);
        else if (what == "next-hop") route_map_set_apply(t, rtrcfg::route_map_set_read({"ip", "next-hop", std::string(v[0])}));
        else if (what == "as-path-prepend") {
            Words words = {"as-path", "prepend"};
            for (std::string_view x : v) {
                std::vector<std::string_view> parts;
                rtrcfg::text::split_words(x, parts);
                for (std::string_view p : parts) words.emplace_back(p);
            }
            route_map_set_apply(t, rtrcfg::route_map_set_read(words));
        } else if (what == "origin") route_map_set_apply(t, rtrcfg::route_map_set_read({"origin", std::string(v[0])}));
        else if (what == "damping") {
            /* "then damping NAME": the parameters of "policy-options damping NAME" */
            RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
            if (a == nullptr) return nullptr;
            a->kind = RTRC_POLICY_SET_DAMPING;
            a->slot[0].text = dup(v[0]);
            prg_list_insert(t->action_lptr, a, PRGC_LISTPOS_TAIL);
        } else return "action not read";
        return nullptr;
    }

    /* "metric N", "metric add N", "local-preference subtract N", "tag N". */
    const char *set_number(RtrT_Policy_Term *t, std::string_view what, const std::vector<std::string_view> &v) {
        std::string value;
        if ((v[0] == "add" || v[0] == "subtract") && v.size() >= 2)
            value = std::string(v[0] == "add" ? "+" : "-") + std::string(v[1]);
        else value = std::string(v[0]);
        int32_t n = 0;
        if (!number(value.front() == '+' || value.front() == '-' ? std::string_view(value).substr(1) : std::string_view(value),
                    n))
            return "expected a number";
        route_map_set_apply(t, rtrcfg::route_map_set_read({std::string(what), value}));
        return nullptr;
    }

    const char *set_preference(RtrT_Policy_Term *t, const std::vector<std::string_view> &v) {
        int32_t n = 0;
        if (!number(v[0], n)) return "expected a number";
        RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
        if (a == nullptr) return nullptr;
        a->kind = RTRC_POLICY_SET_PREFERENCE;
        a->slot[0].pair[0] = 5; /* set */
        a->slot[0].pair[1] = n;
        prg_list_insert(t->action_lptr, a, PRGC_LISTPOS_TAIL);
        return nullptr;
    }

    /* "community add|set|delete NAME": the community's name as the value written. */
    const char *set_community(RtrT_Policy_Term *t, const std::vector<std::string_view> &v) {
        if (v.size() < 2) return "expected add, set or delete and a community name";
        Words words = {"community", std::string(v[1])};
        if (v[0] == "add") words.emplace_back("additive");
        else if (v[0] != "set" && v[0] != "delete") return "expected add, set or delete";
        const int32_t before = prg_list_size(t->action_lptr);
        route_map_set_apply(t, rtrcfg::route_map_set_read(words));
        if (v[0] == "delete" && prg_list_size(t->action_lptr) > before)
            static_cast<RtrT_Policy_Action *>(prg_list_access(t->action_lptr, before))->slot[2].value = RTRC_COMMUNITY_OP_DELETE;
        return nullptr;
    }

    /* ---- firewall filters ---- */

    RtrT_Firewall_Filter_Term *filter_term(std::string_view filter, std::string_view term) {
        std::string key(filter);
        key.push_back('\0');
        key.append(term);
        auto [it, added] = fw_terms_.try_emplace(key, nullptr);
        if (!added) return it->second;
        RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Get(desc_, std::string(filter).c_str());
        RtrT_Firewall_Filter_Term *t = f ? Rtr_Firewall_Filter_Term_Create() : nullptr;
        if (t == nullptr) return nullptr;
        Rtr_Firewall_Filter_Term_Name_Set(t, std::string(term).c_str());
        prg_list_insert(f->term_lptr, t, PRGC_LISTPOS_TAIL);
        it->second = t;
        return t;
    }

    /* "filter F term T from|then WHAT VALUES" (F at w_[i]). */
    void filter(std::size_t i) {
        if (i + 3 >= w_.size() || w_[i + 1] != "term") {
            if (i < w_.size()) Rtr_Description_Firewall_By_Label_Get(desc_, std::string(w_[i]).c_str());
            return;
        }
        RtrT_Firewall_Filter_Term *t = filter_term(w_[i], w_[i + 2]);
        const std::size_t k = i + 3;
        if (t == nullptr || k + 1 >= w_.size()) return;
        const std::vector<std::string_view> v = values_of(w_, k + 2);
        const char *reason = nullptr;
        if (w_[k] == "from") reason = filter_from(t, w_[k + 1], v);
        else if (w_[k] == "then") reason = filter_then(t, w_[k + 1], v);
        if (reason) issue(k + 2, reason);
    }

    RtrT_Firewall_Filter_Term_Match *fw_match(RtrT_Firewall_Filter_Term *t, int32_t kind, bool negated = false) {
        RtrT_Firewall_Filter_Term_Match *m = nullptr;
        for (int32_t n = 0; n < prg_list_size(t->match_lptr); ++n) { /* one match per kind, its values gathered */
            auto *x = static_cast<RtrT_Firewall_Filter_Term_Match *>(prg_list_access(t->match_lptr, n));
            if (x->kind == kind && (x->negated != 0) == negated) m = x;
        }
        if (m != nullptr) return m;
        if ((m = Rtr_Firewall_Filter_Term_Match_Create()) == nullptr) return nullptr;
        m->kind = kind;
        m->negated = negated ? 1 : 0;
        prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        return m;
    }

    void fw_text(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view value) {
        if (RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind)) {
            auto *list = static_cast<PrgT_List *>(m->value);
            push_text(list, value);
            m->value = list;
        }
    }

    void fw_int(RtrT_Firewall_Filter_Term *t, int32_t kind, int32_t value) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind);
        auto *n = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        if (m == nullptr || n == nullptr) {
            prg_mem_free(n);
            return;
        }
        *n = value;
        if (m->value == nullptr) m->value = prg_list_create();
        prg_list_insert(static_cast<PrgT_List *>(m->value), n, PRGC_LISTPOS_TAIL);
    }

    void fw_address(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view value, bool negated) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind, negated);
        RtrT_Firewall_Filter_Term_Match_Address_Entry *e = m ? Rtr_Firewall_Filter_Term_Match_Address_Entry_Create() : nullptr;
        if (e == nullptr) return;
        e->address = dup(value);
        if (m->value == nullptr) m->value = prg_list_create();
        prg_list_insert(static_cast<PrgT_List *>(m->value), e, PRGC_LISTPOS_TAIL);
    }

    void fw_single(RtrT_Firewall_Filter_Term *t, int32_t kind, const std::vector<std::string_view> &v) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind);
        if (m == nullptr) return;
        std::string text;
        for (std::string_view x : v) text.append(text.empty() ? "" : " ").append(x);
        char *old = static_cast<char *>(m->value);
        m->value = dup(old ? std::string(old) + " " + text : text);
        prg_mem_free(old);
    }

    const char *filter_from(RtrT_Firewall_Filter_Term *t, std::string_view what, const std::vector<std::string_view> &v) {
        if (what == "tcp-established" || what == "tcp-initial" || what == "first-fragment" || what == "is-fragment") {
            fw_single(t, what.rfind("tcp", 0) == 0 ? kFwTcpFlags : kFwFragmentFlags, {what});
            return nullptr;
        }
        if (v.empty()) return nullptr; /* the braces form's block header; its values follow */
        struct AddrKind {
            std::string_view name;
            int32_t kind;
        };
        static constexpr AddrKind kAddresses[] = {
            {"address", kFwAddress}, {"source-address", kFwSourceAddress}, {"destination-address", kFwDestAddress}};
        for (const AddrKind &a : kAddresses)
            if (what == a.name) {
                rtrcfg::Address prefix;
                if (!rtrcfg::text::parse_prefix(v[0], prefix) && v[0].find(':') == std::string_view::npos)
                    return "expected an address prefix";
                fw_address(t, a.kind, v[0], v.size() > 1 && v[1] == "except");
                return nullptr;
            }
        static constexpr AddrKind kTexts[] = {{"port", kFwPort},
                                              {"source-port", kFwSourcePort},
                                              {"destination-port", kFwDestPort},
                                              {"dscp", kFwDscp},
                                              {"prefix-list", kFwPrefixList},
                                              {"source-prefix-list", kFwSourcePrefixList},
                                              {"destination-prefix-list", kFwDestPrefixList}};
        for (const AddrKind &a : kTexts)
            if (what == a.name) {
                for (std::string_view x : v) fw_text(t, a.kind, x);
                return nullptr;
            }
        if (what == "tcp-flags" || what == "fragment-flags" || what == "ip-options") {
            fw_single(t, what == "tcp-flags" ? kFwTcpFlags : what == "fragment-flags" ? kFwFragmentFlags : kFwIpOptions, v);
            return nullptr;
        }
        int32_t n = 0;
        for (std::string_view x : v) {
            if (what == "protocol" && named_or_number(kProtocols, x, n)) fw_int(t, kFwProtocol, n);
            else if (what == "icmp-type" && named_or_number(kIcmpTypes, x, n)) fw_int(t, kFwIcmpType, n);
            else if (what == "icmp-code" && number(x, n, 0, 255)) fw_int(t, kFwIcmpCode, n);
            else if (what == "precedence" && named_or_number(kPrecedences, x, n, 7)) fw_int(t, kFwPrecedence, n);
            else if (what == "fragment-offset" && number(x, n, 0, 8191)) fw_int(t, kFwFragmentOffset, n);
            else if (what == "protocol" || what == "icmp-type" || what == "icmp-code" || what == "precedence" ||
                     what == "fragment-offset")
                return "unreadable value";
            else return "condition not read";
        }
        return nullptr;
    }

    void modifier(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view text = {}) {
        RtrT_Firewall_Filter_Term_Action_Modifier *m = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
        if (m == nullptr) return;
        m->kind = kind;
        if (!text.empty()) m->value = dup(text);
        prg_list_insert(t->modifier_lptr, m, PRGC_LISTPOS_TAIL);
    }

    const char *filter_then(RtrT_Firewall_Filter_Term *t, std::string_view what, const std::vector<std::string_view> &v) {
        if (what == "accept") t->action = RTRC_FW_ACTION_ACCEPT;
        else if (what == "discard") t->action = RTRC_FW_ACTION_DISCARD;
        else if (what == "reject") t->action = RTRC_FW_ACTION_REJECT;
        else if (what == "next" && !v.empty() && v[0] == "term") t->action = RTRC_FW_ACTION_NEXT_TERM;
        else if (what == "routing-instance" && !v.empty()) {
            if (t->action == RTRC_FW_ACTION_WITH_TEXT) prg_mem_free(t->action_value);
            t->action = RTRC_FW_ACTION_WITH_TEXT;
            t->action_value = dup(v[0]);
        } else if (what == "log") modifier(t, kModLog);
        else if (what == "syslog") modifier(t, kModSyslog);
        else if (what == "sample") modifier(t, kModSample);
        else if (v.empty()) return nullptr; /* a block header */
        else if (what == "count") modifier(t, kModCount, v[0]);
        else if (what == "policer") modifier(t, kModPolicer, v[0]);
        else if (what == "forwarding-class") modifier(t, kModForwardingClass, v[0]);
        else if (what == "loss-priority") {
            RtrT_Firewall_Filter_Term_Action_Modifier *m = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
            auto *level = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
            if (m == nullptr || level == nullptr) {
                prg_mem_free(level);
                Rtr_Firewall_Filter_Term_Action_Modifier_Destroy(m);
                return nullptr;
            }
            *level = v[0] == "low" ? 1 : 2;
            m->kind = kModLossPriority;
            m->value = level;
            prg_list_insert(t->modifier_lptr, m, PRGC_LISTPOS_TAIL);
        } else return "action not read";
        return nullptr;
    }

    RtrT_Router_Desc *desc_;
    std::vector<std::string_view> w_;
    const rtrcfg::VoiceLine *line_ = nullptr;
    std::unordered_map<std::string, RtrT_Policy_Term *> terms_;
    std::unordered_map<std::string, RtrT_Firewall_Filter_Term *> fw_terms_;
};

} // namespace

void junos_policies_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr || config.policy_lines.empty()) return;
    if (!config.junos()) return;
    try {
        JunosPolicyBuilder b(desc);
        for (const rtrcfg::VoiceLine &l : config.policy_lines) b.line(l);
        b.finish();
        if (!b.report.issues.empty()) post_parse_issues(b.report, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
