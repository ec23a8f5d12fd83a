/* JunOS policy statements and firewall filters of a router description, built only through the
 * module's exported Rtr_* functions and the plain members of the plugin contract. A policy
 * statement's conditions and actions come as the route-map statements the route-map builder
 * applies, so both vendors fill the records alike. */
#include "common/records/junos_policy_build.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/policy_ir.h"
#include "common/records/bgp_process_build.h"
#include "common/records/plugin_records.h"
#include "common/records/routemap_build.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "prg.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_rip_records.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_firewall_filter.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using Line = rtrcfg::JunosPolicyLine;
using Op = rtrcfg::JunosPolicyLine::Op;

namespace {

class JunosPolicyBuilder {
public:
    JunosPolicyBuilder(RtrT_Router_Desc *desc) : desc_(desc) {}

    /* The path's records, then the problem found in it. A line of a term left out makes
     * nothing: it is reported. */
    void replay(const Line &l) {
        if (l.left_out) {
            /* a policy whose every term is left out stays, holding none: it takes no route */
            if (l.kind == Line::Kind::policy)
                if (RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, l.name.c_str());
                    p != nullptr && p->type_code == RTRC_POLICY_TYPE_REFERENCE)
                    p->type_code = RTRC_POLICY_TYPE_DESCRIPTION;
            if (l.reason != nullptr) report(l);
            return;
        }
        switch (l.kind) {
        case Line::Kind::policy:
            Rtr_Description_Policy_By_Label_Get(desc_, l.name.c_str());
            break;
        case Line::Kind::policy_term:
            if (RtrT_Policy_Term *t = policy_term(l.name, l.term)) policy_apply(t, l);
            else return;
            break;
        case Line::Kind::filter:
            Rtr_Description_Firewall_By_Label_Get(desc_, l.name.c_str());
            break;
        case Line::Kind::filter_term:
            if (RtrT_Firewall_Filter_Term *t = filter_term(l.name, l.term)) filter_apply(t, l);
            else return;
            break;
        }
        if (l.reason != nullptr) report(l);
    }

    void report(const Line &l) {
        std::string reason(l.reason != nullptr ? l.reason : "");
        if (!l.words.empty()) reason.append(" (").append(l.words).append(")");
        rtrcfg::text::add_issue(issues, l.where, reason, l.line);
        if (l.deny_left_out) rtrcfg::text::add_issue(issues, l.where, rtrcfg::kDenyLeftOut, l.line);
        if (l.filters_nothing) {
            const bool filter = l.kind == Line::Kind::filter_term || l.kind == Line::Kind::filter;
            rtrcfg::text::add_issue(issues, (filter ? "filter " : "policy-statement ") + l.name, rtrcfg::kListFiltersNothing,
                                    l.line);
        }
    }

    /* A policy's own "from" and "then", outside its terms, are evaluated after the named ones
     * wherever the file writes them (a "set" line may come first): a "then" alone beside named
     * terms becomes the policy's default action and sets; with a "from" it is the last term; a
     * policy of that term alone keeps it as its only one. */
    void finish() {
        for (const auto &[key, t] : terms_) {
            if (t == nullptr || key.back() != '\0') continue;
            RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, key.substr(0, key.size() - 1).c_str());
            const int32_t at = p != nullptr ? rtr_list_index_of(p->term_lptr, t) : -1;
            if (at < 0) continue;
            if (prg_list_size(t->match_lptr) == 0 && prg_list_size(p->term_lptr) > 1) {
                fold_into_defaults(p, at, t);
                continue;
            }
            if (at + 1 < prg_list_size(p->term_lptr))
                prg_list_insert(p->term_lptr, prg_list_remove(p->term_lptr, at), PRGC_LISTPOS_TAIL);
        }
        terms_.clear();
    }

    DeviceConfig issues; /* issues only */

private:
    /* A policy-level "then" without a "from", beside named terms, is what the policy does with a
     * route no term took: the policy's default action and default sets, which the route map
     * holds apart from its terms. Its term record goes. */
    static void fold_into_defaults(RtrT_Policy *p, int32_t at, RtrT_Policy_Term *t) {
        prg_list_remove(p->term_lptr, at);
        if (t->term_action == RTRC_POLICY_ACTION_PERMIT || t->term_action == RTRC_POLICY_ACTION_DENY ||
            t->term_action == RTRC_POLICY_ACTION_NEXT_ROUTE_MAP)
            p->default_action = t->term_action;
        if (prg_list_size(t->action_lptr) > 0) {
            if (p->default_set_action_lptr == nullptr) p->default_set_action_lptr = prg_list_create();
            /* without the list the actions stay the term's, released with it */
            while (p->default_set_action_lptr != nullptr && prg_list_size(t->action_lptr) > 0)
                prg_list_insert(p->default_set_action_lptr, prg_list_remove(t->action_lptr, PRGC_LISTPOS_HEAD),
                                PRGC_LISTPOS_TAIL);
        }
        Rtr_Policy_Term_Destroy(t);
    }

    /* ---- policy statements ---- */

    RtrT_Policy_Term *policy_term(const std::string &policy, std::string_view term) {
        const std::string key = policy + '\0' + std::string(term);
        auto [it, added] = terms_.try_emplace(key, nullptr);
        if (!added) return it->second;
        RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, policy.c_str());
        RtrT_Policy_Term *t = p ? Rtr_Policy_Term_Create() : nullptr;
        if (t == nullptr) return nullptr;
        /* A policy named before its definition was read (an aggregate route's) is one of its own now. */
        if (p->type_code == RTRC_POLICY_TYPE_REFERENCE) p->type_code = RTRC_POLICY_TYPE_DESCRIPTION;
        if (!term.empty()) Rtr_Policy_Term_Name_Set(t, std::string(term).c_str());
        t->term_action = RTRC_POLICY_ACTION_NEXT_TERM; /* a term without an accept or reject goes on */
        prg_list_insert(p->term_lptr, t, PRGC_LISTPOS_TAIL);
        it->second = t;
        return t;
    }

    RtrT_Policy_Match *match_add(RtrT_Policy_Term *t, int32_t kind, int32_t direction) {
        RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
        if (m == nullptr) return nullptr;
        m->kind = kind;
        m->direction = direction;
        prg_list_insert(t->match_lptr, m, PRGC_LISTPOS_TAIL);
        return m;
    }

    RtrT_Policy_Action *action_add(RtrT_Policy_Term *t, int32_t kind) {
        RtrT_Policy_Action *a = Rtr_Policy_Action_Create();
        if (a == nullptr) return nullptr;
        a->kind = kind;
        prg_list_insert(t->action_lptr, a, PRGC_LISTPOS_TAIL);
        return a;
    }

    void policy_apply(RtrT_Policy_Term *t, const Line &l) {
        RtrT_Policy_Match *m = nullptr;
        RtrT_Policy_Action *a = nullptr;
        switch (l.op) {
        case Op::match: {
            const int32_t before = prg_list_size(t->match_lptr);
            route_map_match_apply(desc_, t, l.match);
            for (int32_t n = before; n < prg_list_size(t->match_lptr); ++n)
                static_cast<RtrT_Policy_Match *>(prg_list_access(t->match_lptr, n))->direction = l.direction;
            break;
        }
        case Op::route_filter:
            /* one destination match a filter, as separate route-filter lines give them */
            if (l.prefix_list.empty()) {
                if ((m = match_add(t, RTRC_POLICY_MATCH_DESTINATION, l.direction))) push_text(m->slot1.lptr, l.text);
            } else {
                for (const std::string &filter : l.texts)
                    if ((m = match_add(t, RTRC_POLICY_MATCH_DESTINATION, l.direction))) push_text(m->slot1.lptr, filter);
            }
            break;
        case Op::packet_length:
            /* equal to N, or greater than MIN - 1 and less than MAX + 1 */
            if (!l.range) {
                packet_length_add(t, 0, l.low, l.direction);
            } else {
                packet_length_add(t, 2, l.low - 1, l.direction);
                packet_length_add(t, 3, l.high + 1, l.direction);
            }
            break;
        case Op::neighbor:
        case Op::area:
            if ((m = match_add(t, l.op == Op::neighbor ? RTRC_POLICY_MATCH_NEIGHBOR : RTRC_POLICY_MATCH_AREA, l.direction)))
                m->slot1.text = dup(l.text);
            break;
        case Op::accept:
            t->term_action = RTRC_POLICY_ACTION_PERMIT;
            break;
        case Op::reject:
            t->term_action = RTRC_POLICY_ACTION_DENY;
            break;
        case Op::next_policy:
            t->term_action = RTRC_POLICY_ACTION_NEXT_ROUTE_MAP;
            break;
        case Op::next_term:
            t->term_action = RTRC_POLICY_ACTION_NEXT_TERM;
            break;
        case Op::set:
            route_map_set_apply(t, l.set);
            break;
        case Op::preference:
            if ((a = action_add(t, RTRC_POLICY_SET_PREFERENCE))) {
                a->slot[0].pair[0] = RTRC_POLICY_OP_SET;
                a->slot[0].pair[1] = l.value;
            }
            break;
        case Op::community_set: {
            const int32_t before = prg_list_size(t->action_lptr);
            route_map_set_apply(t, l.set);
            if (l.negated && prg_list_size(t->action_lptr) > before)
                static_cast<RtrT_Policy_Action *>(prg_list_access(t->action_lptr, before))->slot[2].value =
                    RTRC_COMMUNITY_OP_DELETE;
            break;
        }
        case Op::damping:
            if ((a = action_add(t, RTRC_POLICY_SET_DAMPING))) a->slot[0].text = dup(l.text);
            break;
        default:
            break;
        }
    }

    void packet_length_add(RtrT_Policy_Term *t, int32_t op, int32_t length, int32_t direction) {
        if (RtrT_Policy_Match *m = match_add(t, RTRC_POLICY_MATCH_PACKET_LENGTH, direction)) {
            m->slot1.pair[0] = op;
            m->slot1.pair[1] = length;
        }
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

    void fw_text(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view value, bool negated) {
        if (RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind, negated)) {
            auto *list = static_cast<PrgT_List *>(m->value);
            push_text(list, value);
            m->value = list;
        }
    }

    void fw_int(RtrT_Firewall_Filter_Term *t, int32_t kind, int32_t value, bool negated) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind, negated);
        if (m != nullptr && m->value == nullptr) m->value = prg_list_create();
        auto *n = m != nullptr && m->value != nullptr ? static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t))) : nullptr;
        if (n == nullptr) return;
        *n = value;
        prg_list_insert(static_cast<PrgT_List *>(m->value), n, PRGC_LISTPOS_TAIL);
    }

    void fw_address(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view value, bool negated) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind, negated);
        if (m != nullptr && m->value == nullptr) m->value = prg_list_create(); /* the list first: no entry left over */
        RtrT_Firewall_Filter_Term_Match_Address_Entry *e =
            m != nullptr && m->value != nullptr ? Rtr_Firewall_Filter_Term_Match_Address_Entry_Create() : nullptr;
        if (e == nullptr) return;
        e->address = dup(value);
        prg_list_insert(static_cast<PrgT_List *>(m->value), e, PRGC_LISTPOS_TAIL);
    }

    void fw_single(RtrT_Firewall_Filter_Term *t, int32_t kind, const std::string &text) {
        RtrT_Firewall_Filter_Term_Match *m = fw_match(t, kind);
        if (m == nullptr) return;
        char *old = static_cast<char *>(m->value);
        m->value = dup(old ? std::string(old) + " " + text : text);
        prg_mem_free(old);
    }

    void modifier(RtrT_Firewall_Filter_Term *t, int32_t kind, std::string_view text = {}) {
        RtrT_Firewall_Filter_Term_Action_Modifier *m = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
        if (m == nullptr) return;
        m->kind = kind;
        if (!text.empty()) m->value = dup(text);
        prg_list_insert(t->modifier_lptr, m, PRGC_LISTPOS_TAIL);
    }

    void filter_apply(RtrT_Firewall_Filter_Term *t, const Line &l) {
        switch (l.op) {
        case Op::fw_single:
            fw_single(t, l.code, l.text);
            break;
        case Op::fw_address:
            /* one address, or the prefixes of an except prefix list */
            if (l.texts.empty()) fw_address(t, l.code, l.text, l.negated);
            for (const std::string &x : l.texts) fw_address(t, l.code, x, l.negated);
            break;
        case Op::fw_texts:
            for (const std::string &x : l.texts) fw_text(t, l.code, x, l.negated);
            break;
        case Op::fw_ints:
            for (int32_t n : l.ints) fw_int(t, l.code, n, l.negated);
            break;
        case Op::accept:
            t->action = RTRC_FW_ACTION_ACCEPT;
            break;
        case Op::discard:
            t->action = RTRC_FW_ACTION_DISCARD;
            break;
        case Op::reject:
            t->action = RTRC_FW_ACTION_REJECT;
            break;
        case Op::next_term:
            t->action = RTRC_FW_ACTION_NEXT_TERM;
            break;
        case Op::modifier:
            modifier(t, l.code, l.text);
            break;
        case Op::loss_priority: {
            /* The level is kept in the value field itself (its first four bytes), not behind it. */
            RtrT_Firewall_Filter_Term_Action_Modifier *m = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
            if (m == nullptr) return;
            m->kind = rtrcfg::kModLossPriority;
            std::memcpy(&m->value, &l.value, sizeof l.value);
            prg_list_insert(t->modifier_lptr, m, PRGC_LISTPOS_TAIL);
            break;
        }
        default:
            break;
        }
    }

    RtrT_Router_Desc *desc_;
    std::unordered_map<std::string, RtrT_Policy_Term *> terms_;
    std::unordered_map<std::string, RtrT_Firewall_Filter_Term *> fw_terms_;
};

/* The routes a JunOS OSPF, IS-IS or RIP process exports are the ones its export policies accept:
 * "from protocol direct|static|bgp|rip|ospf|isis" in a term that ends in "then accept" is the
 * process redistributing that protocol, through the policy. Each such source gets a
 * redistribution entry naming the policy; a source the model has no entry for (aggregate,
 * local, access routes) and the process's own protocol are passed over. */
class ExportRedistribution {
public:
    ExportRedistribution(RtrT_Router_Desc *desc, const DeviceConfig &config) : desc_(desc), maps_(desc, config) {}

    void read(const Line &l) {
        if (l.kind != Line::Kind::policy_term || l.reason != nullptr) return;
        Term &t = terms_[l.name + '\0' + l.term];
        if (l.op == Op::accept) t.accept = true;
        else if (l.op == Op::reject || l.op == Op::next_term || l.op == Op::next_policy) t.accept = false;
        else if (l.op == Op::match && l.match.kind == rtrcfg::RouteMapMatch::Kind::source_protocol)
            t.sources.insert(t.sources.end(), l.sources.begin(), l.sources.end());
        if (t.policy.empty()) {
            t.policy = l.name;
            order_.push_back(&t);
        }
    }

    void apply() {
        if (order_.empty()) return;
        for (int32_t i = 0; i < prg_list_size(desc_->ospf_instance_lptr); ++i) {
            auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc_->ospf_instance_lptr, i));
            if (ospf != nullptr) into(ospf->redistribution, ospf->route_maps_out, rtrcfg::RedistSource::ospf);
        }
        for (RtrT_ISIS_Instance *isis : rtr_list_of<RtrT_ISIS_Instance>(desc_->isis_instance_lptr))
            if (isis != nullptr) into(isis->redistribution, isis->route_policies_out, rtrcfg::RedistSource::isis);
        /* A RIP group's or neighbour's export policy is its interfaces' send filter: the process
         * of the interfaces' VRF exports what it accepts as well. */
        std::unordered_map<std::string, std::vector<std::string>> interface_exports;
        for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc_->interfaces_lptr)) {
            const RtrT_Interface_RIP *r = intf != nullptr ? Rtr_Interface_Settings_RIP_Access(intf) : nullptr;
            if (r != nullptr && r->active == 1 && r->send_filter_str != nullptr)
                interface_exports[intf->vrf_name != nullptr ? intf->vrf_name : ""].emplace_back(r->send_filter_str);
        }
        for (int32_t i = 0; i < prg_list_size(desc_->rip_instance_lptr); ++i) {
            auto *rip = static_cast<RtrT_RIP_Instance *>(prg_list_access(desc_->rip_instance_lptr, i));
            if (rip == nullptr) continue;
            PrgT_List *exports = prg_list_create();
            if (exports == nullptr) continue;
            for (const char *name : rtr_list_of<const char>(rip->route_maps_out))
                prg_list_insert(exports, const_cast<char *>(name), PRGC_LISTPOS_TAIL);
            const auto it = interface_exports.find(rip->vrf_instance_name != nullptr ? rip->vrf_instance_name : "");
            if (it != interface_exports.end())
                for (const std::string &name : it->second)
                    prg_list_insert(exports, const_cast<char *>(name.c_str()), PRGC_LISTPOS_TAIL);
            into(Rtr_RIP_Instance_Redistribution_Get(rip), exports, rtrcfg::RedistSource::rip);
            prg_list_destroy(exports, 0);
        }
    }

private:
    struct Term {
        std::string policy;
        bool accept = false;
        std::vector<rtrcfg::RedistSource> sources;
    };

    void into(RtrT_Redistribution *r, PrgT_List *exports, rtrcfg::RedistSource own) {
        if (r == nullptr || exports == nullptr) return;
        std::vector<rtrcfg::RedistSource> done;
        for (int32_t i = 0; i < prg_list_size(exports); ++i) {
            const std::string policy = static_cast<const char *>(prg_list_access(exports, i));
            for (const Term *t : order_) {
                if (t->policy != policy || !t->accept) continue;
                for (const rtrcfg::RedistSource src : t->sources) {
                    if (src == own || std::find(done.begin(), done.end(), src) != done.end()) continue;
                    done.push_back(src);
                    rtrcfg::Redistribute red;
                    red.source = src;
                    /* BGP routes come from the router's own AS, when the file names it. */
                    if (src == rtrcfg::RedistSource::bgp) red.process_number = Rtr_Description_AS_Number_Get(desc_);
                    rtrcfg::RedistOption map;
                    map.kind = rtrcfg::RedistOptionKind::route_map;
                    map.name = policy;
                    red.options.push_back(std::move(map));
                    maps_.known(policy);
                    redistribute_statement(r, red, maps_, DCIC_VENDOR_JUNIPER);
                }
            }
        }
    }

    RtrT_Router_Desc *desc_;
    RouteMapRefs maps_;
    std::unordered_map<std::string, Term> terms_;
    std::vector<Term *> order_; /* the terms in file order */
};

} // namespace

void junos_policies_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr || config.junos_policy.empty()) return;
    if (!config.junos()) return;
    try {
        JunosPolicyBuilder b(desc);
        ExportRedistribution exports(desc, config);
        for (const Line &l : config.junos_policy) {
            b.replay(l);
            exports.read(l);
        }
        b.finish();
        exports.apply();
        if (!b.issues.issues.empty()) post_parse_issues(b.issues, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
