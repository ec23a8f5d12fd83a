/* JunOS policy statements and firewall filters of a router description, built only through the
 * module's exported Rtr_* functions and the plain members of the plugin contract. A policy
 * statement's conditions and actions come as the route-map statements the route-map builder
 * applies, so both vendors fill the records alike. */
#include "common/records/junos_policy_build.h"

#include <algorithm>
#include <cstring>
#include <optional>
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
            /* a policy whose every term is left out stays, holding none: it takes no route; a
             * filter likewise, whose implicit discard takes every packet */
            if (l.kind == Line::Kind::policy)
                if (RtrT_Policy *p = Rtr_Description_Policy_By_Label_Get(desc_, l.name.c_str());
                    p != nullptr && p->type_code == RTRC_POLICY_TYPE_REFERENCE)
                    p->type_code = RTRC_POLICY_TYPE_DESCRIPTION;
            if (l.kind == Line::Kind::filter) Rtr_Description_Firewall_By_Label_Get(desc_, l.name.c_str());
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
            rtrcfg::text::add_issue(issues, (filter ? "filter " : "policy-statement ") + l.name,
                                    filter ? rtrcfg::kFilterEveryTermLeftOut : rtrcfg::kListFiltersNothing, l.line);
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
            /* prefix lists whose names hold blanks ("P L"): a match each, since a match's row
             * joins its names with blanks (either list takes the route) */
            const bool blank = std::any_of(l.match.names.begin(), l.match.names.end(),
                                           [](const std::string &n) { return n.find(' ') != std::string::npos; });
            if (blank && l.match.kind == rtrcfg::RouteMapMatch::Kind::destination)
                for (const std::string &name : l.match.names) {
                    rtrcfg::RouteMapMatch one = l.match;
                    one.names = {name};
                    route_map_match_apply(desc_, t, one);
                }
            else route_map_match_apply(desc_, t, l.match);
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

/* The routes a JunOS OSPF, IS-IS or RIP process exports are the ones its chain of export policies
 * accepts: each policy in turn, the first term of the first policy that accepts or rejects a route
 * deciding it, and a route no policy decides not exported. "from protocol
 * direct|static|bgp|rip|ospf|isis" in a term that ends in "then accept" is the process
 * redistributing that protocol (a term naming no protocol takes connected and static routes and
 * those of the protocols the router runs), through one policy: the first of the chain that acts on the
 * protocol's routes (a term that may take them accepts, rejects or changes them), when it
 * decides them all or no later policy can accept one. A policy before it passes them all on
 * unchanged; one that decides them all (a term or the policy's own "then accept|reject" without
 * conditions) leaves none for the policies after it. A chain whose policies decide the protocol's
 * routes between them is no redistribution through one policy: left out, reported. The process's
 * own protocol is passed over; a source the model has no entry for ("from protocol aggregate",
 * "generate", "local", "access", "access-internal") that a term accepts is reported, since the
 * device exports those routes and the model's redistribution cannot say so. */
class ExportRedistribution {
public:
    ExportRedistribution(RtrT_Router_Desc *desc, const DeviceConfig &config) : desc_(desc), config_(config), maps_(desc, config) {
        /* the sources a term that names no protocol takes: connected and static routes, and the
         * routing protocols the router runs */
        running_ = {rtrcfg::RedistSource::connected, rtrcfg::RedistSource::static_routes};
        for (const auto &[name, src] :
             {std::pair{"bgp", rtrcfg::RedistSource::bgp}, std::pair{"rip", rtrcfg::RedistSource::rip},
              std::pair{"ospf", rtrcfg::RedistSource::ospf}, std::pair{"isis", rtrcfg::RedistSource::isis}})
            if (std::any_of(config.processes.begin(), config.processes.end(),
                            [name = std::string_view(name)](const rtrcfg::RoutingProcess &p) { return p.protocol == name; }))
                running_.push_back(src);
    }

    /* A term's line of a policy, as the saved policy holds it: a term left out makes nothing. */
    void read(const Line &l) {
        if (l.kind != Line::Kind::policy_term) return;
        std::vector<Term> &terms = policies_[l.name];
        auto t = std::find_if(terms.begin(), terms.end(), [&](const Term &x) { return x.name == l.term; });
        if (t == terms.end()) {
            t = terms.insert(terms.end(), Term{});
            t->name = l.term;
        }
        if (l.left_out) t->left_out = true;
        if (l.left_out || l.reason != nullptr) return;
        switch (l.op) {
        case Op::match:
            if (l.match.kind == rtrcfg::RouteMapMatch::Kind::source_protocol && l.direction == 1) {
                t->protocol = true;
                t->sources.insert(t->sources.end(), l.sources.begin(), l.sources.end());
                std::vector<std::string_view> protocols;
                rtrcfg::text::split_words(l.match.text, protocols);
                for (const std::string_view p : protocols)
                    if (p == "aggregate" || p == "generate" || p == "local" || p == "access" || p == "access-internal")
                        t->unheld.emplace_back(p);
            } else {
                t->conditions = true;
            }
            break;
        case Op::route_filter:
        case Op::packet_length:
        case Op::neighbor:
        case Op::area:
            t->conditions = true;
            break;
        case Op::accept:
        case Op::reject:
        case Op::next_term:
        case Op::next_policy:
            t->action = l.op;
            break;
        case Op::set:
        case Op::preference:
        case Op::community_set:
        case Op::damping:
            t->sets = true;
            break;
        default:
            break;
        }
    }

    /* The redistributions of every OSPF, IS-IS and RIP process from its export chains; a chain the model
     * cannot hold for a source is reported into `issues`. */
    void apply(DeviceConfig &issues) {
        if (policies_.empty()) return;
        for (RtrT_OSPF_Instance *ospf : rtr_list_of<RtrT_OSPF_Instance>(desc_->ospf_instance_lptr)) {
            if (ospf == nullptr) continue;
            std::vector<std::string> chain;
            for (const char *name : rtr_list_of<const char>(ospf->route_maps_out)) chain.emplace_back(name);
            into(issues, ospf->redistribution, {chain}, rtrcfg::RedistSource::ospf,
                 export_line("ospf", ospf->vrf_name != nullptr ? ospf->vrf_name : ""));
        }
        for (RtrT_ISIS_Instance *isis : rtr_list_of<RtrT_ISIS_Instance>(desc_->isis_instance_lptr)) {
            if (isis == nullptr) continue;
            std::vector<std::string> chain;
            for (const char *name : rtr_list_of<const char>(isis->route_policies_out)) chain.emplace_back(name);
            into(issues, isis->redistribution, {chain}, rtrcfg::RedistSource::isis, export_line("isis", ""));
        }
        /* A RIP group's or neighbour's export policy is its interfaces' send filter: the process
         * of the interfaces' VRF exports what it accepts as well, each policy a chain of its own. */
        std::unordered_map<std::string, std::vector<std::string>> interface_exports;
        for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc_->interfaces_lptr)) {
            const RtrT_Interface_RIP *r = intf != nullptr ? Rtr_Interface_Settings_RIP_Access(intf) : nullptr;
            if (r != nullptr && r->active == 1 && r->send_filter_str != nullptr)
                interface_exports[intf->vrf_name != nullptr ? intf->vrf_name : ""].emplace_back(r->send_filter_str);
        }
        for (RtrT_RIP_Instance *rip : rtr_list_of<RtrT_RIP_Instance>(desc_->rip_instance_lptr)) {
            if (rip == nullptr) continue;
            const std::string vrf = rip->vrf_instance_name != nullptr ? rip->vrf_instance_name : "";
            std::vector<std::vector<std::string>> chains(1);
            for (const char *name : rtr_list_of<const char>(rip->route_maps_out)) chains.front().emplace_back(name);
            if (const auto it = interface_exports.find(vrf); it != interface_exports.end())
                for (const std::string &name : it->second) chains.push_back({name});
            rip_export_chains(vrf, chains);
            into(issues, Rtr_RIP_Instance_Redistribution_Get(rip), chains, rtrcfg::RedistSource::rip, export_line("rip", vrf));
        }
    }

private:
    /* The export chains of the RIP groups and neighbours of the process of `vrf` ("group G export
     * [ A B ]"), which no interface's send filter holds: each a chain of its own, evaluated as the
     * protocol's is, where the group (or neighbour) has an interface. */
    void rip_export_chains(const std::string &vrf, std::vector<std::vector<std::string>> &chains) const {
        for (const rtrcfg::RoutingProcess &p : config_.processes) {
            if (p.protocol != "rip" || p.vrf != vrf) continue;
            for (const rtrcfg::ProcStatement &e : p.statements.list) {
                if (e.kind != rtrcfg::ProcKind::rip_interface_policy || e.names.size() < 2) continue;
                const rtrcfg::ProcRipScope &d = e.form<rtrcfg::ProcRipScope>();
                const bool used = std::any_of(p.interfaces.begin(), p.interfaces.end(), [&](const rtrcfg::ProcessInterface &pi) {
                    return pi.group == d.group && (d.neighbor.empty() || pi.name == d.neighbor);
                });
                if (d.outbound && used) chains.push_back(e.names);
            }
        }
    }

    struct Term {
        std::string name; /* empty: the policy's own "from"/"then", evaluated after its named terms */
        bool left_out = false;
        bool protocol = false;   /* a "from protocol" condition: the term takes the routes of `sources` only */
        bool conditions = false; /* another condition */
        bool sets = false;       /* an action that changes the route */
        Op action = Op::none;    /* accept, reject, next term or next policy; none: the next term */
        std::vector<rtrcfg::RedistSource> sources;
        std::vector<std::string> unheld; /* "from protocol" sources the redistribution has no entry for */
        bool takes(rtrcfg::RedistSource src) const {
            return !left_out && (!protocol || std::find(sources.begin(), sources.end(), src) != sources.end());
        }
    };

    /* What a policy does with the routes of one source that reach it. */
    struct Effect {
        bool acts = false;        /* a term accepts, rejects or changes some of them */
        bool accepts = false;     /* a term may accept some */
        bool decides_all = false; /* none goes on to the next policy */
    };

    Effect effect(const std::string &policy, rtrcfg::RedistSource src) const {
        Effect e;
        const auto it = policies_.find(policy);
        if (it == policies_.end()) return e;
        /* true: no route of the source goes on past the term */
        const auto visit = [&](const Term &t) {
            if (!t.takes(src)) return false;
            const bool decides = t.action == Op::accept || t.action == Op::reject;
            e.acts = e.acts || decides || t.sets;
            e.accepts = e.accepts || t.action == Op::accept;
            if (t.conditions) return false;
            e.decides_all = decides;
            return decides || t.action == Op::next_policy;
        };
        for (const Term &t : it->second)
            if (!t.name.empty() && visit(t)) return e;
        for (const Term &t : it->second)
            if (t.name.empty() && visit(t)) return e;
        return e;
    }

    /* The policy of `chain` the source's routes are redistributed through: the first that acts on
     * them, when it decides them all or no later policy may accept one. Empty when no policy
     * accepts any; nullopt when the chain decides them in more than one policy. */
    std::optional<std::string> through(const std::vector<std::string> &chain, rtrcfg::RedistSource src) const {
        const std::string *by = nullptr;
        bool accepts = false;
        for (const std::string &policy : chain) {
            const Effect e = effect(policy, src);
            if (by == nullptr) {
                if (!e.acts) continue;
                by = &policy;
                accepts = e.accepts;
            } else if (e.accepts) {
                return std::nullopt;
            }
            if (e.decides_all) break;
        }
        return by != nullptr && accepts ? *by : std::string();
    }

    /* The line of the process's first "export" statement (0: none). */
    int32_t export_line(std::string_view protocol, std::string_view vrf) const {
        for (const rtrcfg::RoutingProcess &p : config_.processes) {
            if (p.protocol != protocol || p.vrf != vrf) continue;
            for (const rtrcfg::ProcStatement &e : p.statements.list)
                if (e.kind == rtrcfg::ProcKind::route_policies && e.form<rtrcfg::ProcSwitch>().on) return e.line;
        }
        return 0;
    }

    static const char *protocol_name(rtrcfg::RedistSource src) {
        using rtrcfg::RedistSource;
        return src == RedistSource::connected       ? "direct"
               : src == RedistSource::static_routes ? "static"
               : src == RedistSource::bgp           ? "bgp"
               : src == RedistSource::rip           ? "rip"
               : src == RedistSource::ospf          ? "ospf"
                                                    : "isis";
    }

    void into(DeviceConfig &issues, RtrT_Redistribution *r, const std::vector<std::vector<std::string>> &chains,
              rtrcfg::RedistSource own, int32_t line) {
        if (r == nullptr) return;
        std::vector<rtrcfg::RedistSource> done;
        std::vector<std::string> unheld_done;
        for (const std::vector<std::string> &chain : chains)
            for (const std::string &policy : chain) {
                const auto it = policies_.find(policy);
                if (it == policies_.end()) continue;
                for (const Term &t : it->second) {
                    if (t.left_out || t.action != Op::accept) continue;
                    for (const std::string &p : t.unheld) {
                        if (std::find(unheld_done.begin(), unheld_done.end(), p) != unheld_done.end()) continue;
                        unheld_done.push_back(p);
                        rtrcfg::text::add_issue(issues, "export",
                                                p + " routes policy " + policy +
                                                    " accepts left out: the model's redistribution has no place for them, so "
                                                    "the process exports none of them here",
                                                line);
                    }
                    for (const rtrcfg::RedistSource src : t.protocol ? t.sources : running_) {
                        if (src == own || std::find(done.begin(), done.end(), src) != done.end()) continue;
                        done.push_back(src);
                        const std::optional<std::string> by = through(chain, src);
                        if (!by) report(issues, src, line);
                        else if (!by->empty()) redistribute(r, src, *by);
                    }
                }
            }
    }

    void redistribute(RtrT_Redistribution *r, rtrcfg::RedistSource src, const std::string &policy) {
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

    static void report(DeviceConfig &issues, rtrcfg::RedistSource src, int32_t line) {
        rtrcfg::text::add_issue(issues, "export",
                                std::string(protocol_name(src)) +
                                    " routes left out: several policies of the chain decide them, and the model redistributes "
                                    "them through one policy; the process now exports none of them",
                                line);
    }

    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    RouteMapRefs maps_;
    std::unordered_map<std::string, std::vector<Term>> policies_; /* each policy's terms in file order */
    std::vector<rtrcfg::RedistSource> running_;                   /* what a term naming no protocol takes */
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
        exports.apply(b.issues);
        if (!b.issues.issues.empty()) post_parse_issues(b.issues, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
