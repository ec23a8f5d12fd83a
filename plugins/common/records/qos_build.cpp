/* The QoS records of a router description from the typed QoS statements the IOS and JunOS
 * readers make of a parsed configuration, replayed in order through the module's exported
 * Rtr_QoS_* functions and the open record members; names of code points are looked up in the
 * module's alias table here. Profiles that IOS configures inside a policy-map class (policer,
 * shaper, RED/WRED, class-based WFQ) are named "POLICY/CLASS"; those configured on an interface
 * are named after the interface. */
#include "common/records/qos_build.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "prg.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_defaults.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::QosPoliceAction;
using rtrcfg::QosRed;
using rtrcfg::QosStatement;

/* The match forms of "random-detect" are stored as the WRED profile's match type. */
static_assert(static_cast<int32_t>(QosRed::red_precedence) == RTR_QOS_WRED_MATCH_PRECEDENCE);
static_assert(static_cast<int32_t>(QosRed::red_dscp) == RTR_QOS_WRED_MATCH_DSCP);
static_assert(static_cast<int32_t>(QosRed::red_discard_class) == RTR_QOS_WRED_MATCH_DISCARD_CLASS);

namespace {

/* Flow-based WRED as the device runs it before "random-detect flow average-depth-factor N" and
 * "random-detect flow count N" set otherwise. */
constexpr int32_t kFlowAverageDepthDefault = 4;
constexpr int32_t kFlowCountDefault = 256;

/* A custom queue as the device runs it before "queue-list N queue Q limit|byte-count" says
 * otherwise: 20 packets, 1500 bytes a turn. */
constexpr int32_t kCustomQueueLimit = 20;
constexpr int32_t kCustomQueueBytes = 1500;

/* What the records keep for a value not given: a policing rule's burst and the access list it
 * matches, a packet-length match's bound. */
constexpr int32_t kNoBurst = -1;
constexpr int32_t kNoMatchValue = -1;
constexpr int32_t kNoLength = -1;

/* JunOS takes class of service for an interface the file configures nowhere else (it applies
 * once the interface exists): the model has no port to hold it. */
constexpr char kCosInterfaceNotConfigured[] = "not read: the file configures no interface of this name";

PrgT_List *int_list_append(PrgT_List *list, int32_t v) {
    if (list == nullptr) list = prg_list_create();
    int32_t *cell = list != nullptr ? rtr_QoS_create_int_ptr(v) : nullptr;
    if (cell != nullptr) prg_list_insert(list, cell, -1);
    return list;
}

class QosBuilder {
public:
    QosBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records)
        : desc_(desc), config_(config), acl_names_(config) {
        for (std::size_t i = 0; i < records.size() && i < config.interfaces.size(); ++i)
            if (records[i] != nullptr) intf_by_name_.emplace(config.interfaces[i].name, records[i]);
        for (const rtrcfg::AclListStatement &st : config.acl.lists)
            if (st.kind == rtrcfg::AclListStatement::Kind::issue && st.deny_left_out) acl_widened_.insert(st.name);
    }
    ~QosBuilder() {
        /* The alias table stays with a JunOS QoS record; otherwise it only served the lookups. */
        if (aliases_ != nullptr) Rtr_QoS_Code_Point_Alias_Destroy(aliases_);
    }

    void run() {
        const bool junos = config_.junos();
        if (junos) policer_rates_fill();
        else class_fates_fill();
        for (const QosStatement &s : config_.qos) {
            if (junos) junos_replay(s);
            else ios_replay(s);
        }
        if (junos && cos_seen_) {
            for (const DefaultImport &i : imports_) {
                if (qos() == nullptr) break;
                line_ = i.line;
                if (i.rewrite) rewrite_defaults_fill(i.name, i.kind);
                else classifier_defaults_fill(i.name, i.kind);
            }
            if (qos() != nullptr) {
                Rtr_QoS_Jun_Default_DWRR_Profiles_Create(qos());
                junos_interface_policies();
            }
        }
        if (junos && qos_ != nullptr && aliases_ != nullptr && qos_->code_point_aliases == nullptr) {
            qos_->code_point_aliases = aliases_;
            aliases_ = nullptr;
        }
    }

    DeviceConfig report; /* issues only */

private:
    RtrT_QoS *qos() {
        if (qos_ == nullptr) qos_ = Rtr_Description_QoS_Get(desc_);
        return qos_;
    }
    RtrT_Interface *interface(std::string_view name) {
        auto it = intf_by_name_.find(std::string(name));
        if (it != intf_by_name_.end()) return it->second;
        /* A JunOS unit folded into its interface. */
        std::size_t dot = name.rfind('.');
        if (dot != std::string_view::npos) {
            it = intf_by_name_.find(std::string(name.substr(0, dot)));
            if (it != intf_by_name_.end()) return it->second;
        }
        return nullptr;
    }
    /* The kind of an interface whose QoS settings no row shows: the QoS interface rows are
     * written for physical and aggregate interfaces and subinterfaces; NULL for those. */
    const char *rowless_kind(const RtrT_Interface *rec) const {
        switch (Rtr_Interface_Type_Get(rec)) {
        case RTRC_INTF_LOOPBACK:
            return "Loopback";
        case RTRC_INTF_TUNNEL:
            return "Tunnel";
        case RTRC_INTF_BVI:
            return "BVI";
        case RTRC_INTF_MANAGEMENT:
            return "management";
        case RTRC_INTF_VIRTUAL_TEMPLATE:
            return "Virtual-Template";
        case RTRC_INTF_SERVICE:
            return "service";
        default:
            break;
        }
        /* A router-switch's VLAN interfaces have rows of their own, without QoS. */
        if (config_.kind == rtrcfg::DeviceKind::router_switch && Rtr_Interface_Media_Type_Get(rec) == RTRC_MEDIA_VLAN)
            return "VLAN";
        return nullptr;
    }
    /* The statement of `line` reached the QoS settings of an interface that has a QoS row (an
     * interface without one is reported by rowless_kind before): placed. */
    static void interface_placed(const RtrT_Interface *, int32_t line) { rtrcfg::ledger::placed(line); }
    RtrT_QoS_Code_Point_Alias *aliases() {
        if (aliases_ == nullptr) {
            aliases_ = Rtr_QoS_Code_Point_Alias_Create();
            if (aliases_ != nullptr) Rtr_QoS_Code_Point_Alias_Init(aliases_);
        }
        return aliases_;
    }

    /* ---- IOS class maps: which of them the model holds ---- */

    /* What becomes of one class map: its mode (the last header's), whether it takes every packet
     * ("match any"), its criteria read and not read, and the classes that name it in a "match
     * class-map". */
    struct ClassFate {
        bool all = true;
        bool any_packet = false;
        int32_t read = 0, unread = 0;
        bool left_out = false;
        std::vector<std::string> users;
        /* Without the criteria not read the class would take packets the device's does not: every
         * one of a match-all class must hold, and a match-any class of which none is read would
         * keep no criterion at all, which takes every packet (unless "match any" says so). */
        bool wider() const { return unread > 0 && (all || (read == 0 && !any_packet)); }
    };

    /* Whether every code point of a criterion resolves (a DSCP name the alias table knows). */
    bool points_resolve(const QosStatement &s) {
        int32_t v = 0;
        for (const rtrcfg::QosCodePoint &p : s.points)
            if (!code_point(p, v)) return false;
        return true;
    }

    /* Why the access list `name` cannot stand in a QoS match for the device's: the file does not
     * define it, or the list lost a deny entry the model cannot hold, so that the saved list takes
     * packets the device's does not; empty when it can. */
    std::string acl_unheld(const std::string &name) const {
        if (!acl_names_.access_list(name)) return "access list " + name + " not read: the file does not define it";
        if (acl_widened_.count(name) != 0)
            return "access list " + name +
                   " not read: it lost a deny entry the model cannot hold, so it takes packets the device's does not";
        return {};
    }
    /* Whether the criterion `s` is one the class holds as the device's. */
    bool criterion_read(const QosStatement &s) {
        const rtrcfg::QosClassMatch &f = s.form<rtrcfg::QosClassMatch>();
        return !f.unread && points_resolve(s) && (f.type != RTR_QOS_MATCH_ACCESS_LIST || acl_unheld(s.name).empty());
    }

    /* A class map or policy map as the device holds it once the file is read: a class map's mode
     * (the last header's) and criteria ("match" adds one it does not have, "no match" takes one
     * away); a policy map's classes and the child policy each class applies. */
    struct ClassState {
        bool all = true;
        std::vector<const QosStatement *> matches;
    };
    struct PolicyState {
        std::vector<std::string> classes;
        std::map<std::string, std::string> children; /* class: its child policy */
    };

    /* Whether a class map or policy map is in use where the device refuses to remove it: a
     * policy's class or another class's "match class-map" names the class map; an interface
     * applies the policy map, or a policy's class applies it as its child. The reason of the
     * refusal; empty when it is not in use. */
    static std::string class_map_in_use(const std::string &name, const std::map<std::string, ClassState> &classes,
                                        const std::map<std::string, PolicyState> &policies) {
        for (const auto &[policy, p] : policies)
            if (std::find(p.classes.begin(), p.classes.end(), name) != p.classes.end())
                return "not read: policy map " + policy +
                       " uses the class map, and the router refuses to remove it: the class map stays";
        for (const auto &[other, c] : classes)
            for (const QosStatement *m : c.matches)
                if (m->form<rtrcfg::QosClassMatch>().type == RTR_QOS_MATCH_CLASS && m->name == name)
                    return "not read: class map " + other +
                           " matches the class map, and the router refuses to remove it: the class map stays";
        return {};
    }
    static std::string policy_map_in_use(const std::string &name, const std::map<std::string, PolicyState> &policies,
                                         const std::map<std::string, std::vector<std::string>> &applied_by) {
        for (const auto &[scope, applied] : applied_by)
            if (std::find(applied.begin(), applied.end(), name) != applied.end())
                return "not read: interface " + scope.substr(0, scope.size() - 2) +
                       " applies the policy map, and the router refuses to remove it: the policy map stays";
        for (const auto &[policy, p] : policies)
            for (const auto &[cls, child] : p.children)
                if (child == name)
                    return "not read: policy map " + policy + " applies the policy map in class " + cls +
                           ", and the router refuses to remove it: the policy map stays";
        return {};
    }

    /* The class maps and policy maps of the file as the statements so far leave them, ordered by
     * name (so that a refusal names the same user every run), with the class map, policy map and
     * policy class open. */
    struct MapsState {
        std::map<std::string, ClassState> classes;
        std::map<std::string, PolicyState> policies;
        std::map<std::string, std::vector<std::string>> applied_by; /* an interface and direction: its policies */
        ClassState *open = nullptr;
        PolicyState *policy = nullptr;
        std::string cls; /* the open class of `policy` */
    };

    /* What the statement `s` changes of the maps, and a removal the router refuses (of a map in
     * use) with why. */
    void maps_step(MapsState &m, const QosStatement &s) {
        using K = QosStatement::Kind;
        if (opens_block(s.kind)) {
            m.open = nullptr;
            m.policy = nullptr;
        }
        switch (s.kind) {
        case K::class_map:
            m.open = &m.classes[s.name];
            m.open->all = s.form<rtrcfg::QosClassMap>().mode != rtrcfg::QosMatchMode::any;
            break;
        case K::class_match:
        case K::class_match_remove: {
            if (m.open == nullptr) break;
            const std::string &key = s.form<rtrcfg::QosClassMatch>().key;
            std::vector<const QosStatement *> &matches = m.open->matches;
            const auto it = std::find_if(matches.begin(), matches.end(),
                                         [&](const QosStatement *x) { return x->form<rtrcfg::QosClassMatch>().key == key; });
            if (s.kind == K::class_match_remove && it != matches.end()) matches.erase(it);
            else if (s.kind == K::class_match && it == matches.end()) matches.push_back(&s);
            break;
        }
        case K::class_map_remove:
            if (std::string why = class_map_in_use(s.name, m.classes, m.policies); !why.empty()) refusals_[&s] = std::move(why);
            else m.classes.erase(s.name);
            break;
        case K::policy_map:
            policy_names_.insert(s.name);
            m.policy = &m.policies[s.name];
            m.cls.clear();
            break;
        case K::policy_map_remove:
            if (std::string why = policy_map_in_use(s.name, m.policies, m.applied_by); !why.empty())
                refusals_[&s] = std::move(why);
            else m.policies.erase(s.name);
            break;
        case K::policy_class:
            m.cls = s.name;
            if (m.policy != nullptr &&
                std::find(m.policy->classes.begin(), m.policy->classes.end(), s.name) == m.policy->classes.end())
                m.policy->classes.push_back(s.name);
            break;
        case K::policy_class_remove:
            if (m.policy != nullptr) {
                std::erase(m.policy->classes, s.name);
                m.policy->children.erase(s.name);
            }
            m.cls.clear();
            break;
        case K::policy_line:
        case K::policy_map_description:
            m.cls.clear();
            break;
        case K::class_service_policy:
        case K::class_unset:
            if (m.policy == nullptr || m.cls.empty()) break;
            if (s.kind == K::class_service_policy) m.policy->children[m.cls] = s.name;
            else if (s.form<rtrcfg::QosClassUnset>().action == rtrcfg::QosClassUnset::service_policy)
                m.policy->children.erase(m.cls);
            break;
        case K::rate_limit_acl:
            rate_limit_lists_.insert(s.form<rtrcfg::QosRateLimitAcl>().list);
            break;
        case K::intf_service_policy:
        case K::intf_no_service_policy: {
            std::vector<std::string> &applied = m.applied_by[applied_key(s)];
            std::erase(applied, s.name);
            if (s.kind == K::intf_service_policy) applied.push_back(s.name);
            break;
        }
        default:
            break;
        }
    }

    /* Before any record is made: the class maps and policy maps as the file leaves them, the
     * removals the router refuses, and the fate of each class map: a class that would match more
     * than the device's is left out, and so is a class that names a left-out one in a match-all
     * way (its criterion naming that class is one not read). */
    void class_fates_fill() {
        MapsState maps;
        for (const QosStatement &s : config_.qos) maps_step(maps, s);
        const std::map<std::string, ClassState> &classes = maps.classes;
        std::vector<std::pair<std::string, std::string>> nested; /* class named, class naming it */
        for (const auto &[name, state] : classes) {
            ClassFate &fate = class_fates_[name];
            fate.all = state.all;
            for (const QosStatement *m : state.matches) {
                const rtrcfg::QosClassMatch &f = m->form<rtrcfg::QosClassMatch>();
                if (f.any) {
                    fate.any_packet = true;
                } else if (!criterion_read(*m)) {
                    ++fate.unread;
                } else {
                    ++fate.read;
                    if (f.type == RTR_QOS_MATCH_CLASS) nested.emplace_back(m->name, name);
                }
            }
        }
        /* a class the file does not define matches nothing the model can hold: the criterion
         * naming it is one not read */
        for (const auto &[named, naming] : nested)
            if (auto it = class_fates_.find(named); it != class_fates_.end()) {
                it->second.users.push_back(naming);
            } else {
                ClassFate &u = class_fates_[naming];
                --u.read;
                ++u.unread;
            }
        std::vector<ClassFate *> out;
        for (auto &[name, f] : class_fates_)
            if (f.wider()) {
                f.left_out = true;
                out.push_back(&f);
            }
        while (!out.empty()) {
            const ClassFate *f = out.back();
            out.pop_back();
            for (const std::string &user : f->users) {
                ClassFate &u = class_fates_[user];
                --u.read;
                ++u.unread;
                if (!u.left_out && u.wider()) {
                    u.left_out = true;
                    out.push_back(&u);
                }
            }
        }
    }

    /* Whether a statement of `kind` stands at the top level or on an interface, which closes the
     * class map or policy map open before it. */
    static bool opens_block(QosStatement::Kind kind) {
        using K = QosStatement::Kind;
        switch (kind) {
        case K::class_map:
        case K::class_map_remove:
        case K::policy_map:
        case K::policy_map_remove:
        case K::table_map:
        case K::priority_list:
        case K::queue_list:
        case K::rate_limit_acl:
            return true;
        default:
            return kind >= K::intf_issue && kind <= K::intf_fair_queue;
        }
    }

    /* The interface and direction of a "service-policy" statement, as the policies applied are
     * keyed. */
    static std::string applied_key(const QosStatement &s) {
        return s.scope + (s.form<rtrcfg::QosServicePolicy>().input ? " i" : " o");
    }

    const ClassFate *class_fate(const std::string &name) const {
        const auto it = class_fates_.find(name);
        return it != class_fates_.end() ? &it->second : nullptr;
    }

    /* ---- IOS statements, replayed in configuration order ---- */
    void ios_replay(const QosStatement &s) {
        using K = QosStatement::Kind;
        line_ = s.line;
        /* An interface's statement is placed where its interface takes it. */
        if (s.kind < K::intf_issue || s.kind > K::intf_fair_queue) rtrcfg::ledger::placed(s.line);
        switch (s.kind) {
        case K::issue:
            report_problem(s);
            break;
        case K::other_block:
            break;
        case K::class_map:
            class_map(s);
            break;
        case K::class_map_description:
            if (class_out_) return report_issue(s.text, rtrcfg::kLeftOutWithClass);
            Rtr_QoS_Traffic_Class_Description_Set(class_, s.name.c_str());
            break;
        case K::class_match:
            class_match(s);
            break;
        case K::class_match_remove:
            class_match_remove(s);
            break;
        case K::class_map_remove:
            class_map_remove(s);
            break;
        case K::policy_map:
            policy_ = Rtr_QoS_Traffic_Policy_Get(qos(), s.name.c_str());
            entry_close();
            break;
        case K::policy_map_description:
            entry_close();
            Rtr_QoS_Traffic_Policy_Description_Set(policy_, s.name.c_str());
            break;
        case K::policy_map_remove:
            policy_map_remove(s);
            break;
        case K::policy_line:
            entry_close();
            if (s.problem()) report_problem(s);
            break;
        case K::policy_class:
            policy_class(s);
            break;
        case K::policy_class_remove:
            policy_class_remove(s);
            break;
        case K::police_actions:
            if (police_ != nullptr) police_stages(s);
            else report_issue(s.text, entry_out_ ? rtrcfg::kLeftOutWithClass : "in a block that is not read");
            break;
        case K::table_map:
        case K::table_map_mapping:
        case K::table_map_default:
            table_map_statement(s);
            break;
        case K::priority_list:
            priority_list(s);
            break;
        case K::queue_list:
            queue_list(s);
            break;
        case K::rate_limit_acl:
            rate_limit_acl(s);
            break;
        default:
            if (s.kind >= K::class_issue && s.kind <= K::xr_bandwidth) {
                /* a statement under a class line that was not read, or left out */
                if (entry_ != nullptr) class_action(s);
                else if (s.problem()) report_problem(s);
                else report_issue(s.text, entry_out_ ? rtrcfg::kLeftOutWithClass : "in a block that is not read");
            } else if (s.kind >= K::intf_issue && s.kind <= K::intf_fair_queue) {
                interface_statement(s);
            }
            break;
        }
    }

    /* "table-map NAME" and its mappings: a value mapped again (the table map entered again) takes
     * its new value. */
    void table_map_statement(const QosStatement &s) {
        if (s.kind == QosStatement::Kind::table_map) {
            map_ = Rtr_QoS_Table_Map_Get(qos(), s.name.c_str());
            return;
        }
        if (map_ == nullptr) return;
        if (s.kind == QosStatement::Kind::table_map_default) {
            map_->default_mapping = s.form<rtrcfg::QosTableDefault>().to;
            return;
        }
        const rtrcfg::QosTableMapping &f = s.form<rtrcfg::QosTableMapping>();
        RtrT_QoS_Table_Map_Mapping *m = rtr_list_find<RtrT_QoS_Table_Map_Mapping>(
            map_->mappings, [&](const RtrT_QoS_Table_Map_Mapping *x) { return x->original_value == f.from; });
        if (m == nullptr) {
            m = Rtr_QoS_Table_Map_Mapping_Create();
            if (m == nullptr) return;
            m->original_value = f.from;
            prg_list_insert(map_->mappings, m, -1);
        }
        m->new_value = f.to;
    }

    void report_problem(const QosStatement &s) { report_issue(s.text, s.reason); }
    void report_issue(const std::string &text, const std::string &reason) {
        rtrcfg::text::add_issue(report, text, reason, line_);
    }

    /* A code point as the statement gives it, a name looked up among the aliases of `kind`. */
    bool code_point(const rtrcfg::QosCodePoint &p, int32_t &out, uint32_t kind = 0) {
        if (p.name.empty()) {
            out = p.value;
            return true;
        }
        out = Rtr_QoS_Code_Point_Alias_Lookup(aliases(), kind, p.name.c_str());
        return out >= 0;
    }

    RtrT_QoS_Traffic_Class_Match *class_criterion_new(int32_t type, int32_t match_not) {
        RtrT_QoS_Traffic_Class_Match *m = class_ != nullptr ? Rtr_QoS_Traffic_Class_Match_Create() : nullptr;
        if (m == nullptr) return nullptr;
        m->type = type;
        m->match_not = match_not;
        prg_list_insert(class_->matches, m, -1);
        return m;
    }

    /* "class-map ... NAME": the class map, made or (entered again) found; a class left out is
     * reported with its header. */
    void class_map(const QosStatement &s) {
        const ClassFate *fate = class_fate(s.name);
        class_ = nullptr;
        class_name_ = s.name;
        class_out_ = fate != nullptr && fate->left_out;
        /* a match-any class that takes every packet keeps no criterion */
        class_any_ = fate != nullptr && fate->any_packet && !fate->all;
        class_keys_.try_emplace(s.name);
        if (class_out_) return report_issue("class-map " + s.name, rtrcfg::kClassLeftOut);
        class_ = Rtr_QoS_Traffic_Class_Get(qos(), s.name.c_str());
        if (class_ != nullptr)
            class_->match_mode = s.form<rtrcfg::QosClassMap>().mode == rtrcfg::QosMatchMode::any ? RTR_QOS_CLASS_MATCH_ANY
                                                                                                 : RTR_QOS_CLASS_MATCH_ALL;
    }

    /* "match [not] CRITERION ..." of a class map: a criterion not read is reported (its class, when
     * the class would match more without it, is left out before), "match any" makes none, and a
     * match-any class that takes every packet keeps none of its criteria. A criterion the class
     * map has already (entered again) is the same one. */
    void class_match(const QosStatement &s) {
        const rtrcfg::QosClassMatch &f = s.form<rtrcfg::QosClassMatch>();
        std::vector<ClassKey> &keys = class_keys_[class_name_];
        if (std::any_of(keys.begin(), keys.end(), [&](const ClassKey &k) { return k.key == f.key; })) return;
        ClassKey &key = keys.emplace_back(ClassKey{f.key, nullptr});
        if (f.unread) return report_problem(s);
        /* a class named that the model does not hold (not defined, or left out) is no criterion of
         * a class kept: a match-any class keeps its other criteria, narrower than the device's */
        const ClassFate *named = f.type == RTR_QOS_MATCH_CLASS ? class_fate(s.name) : nullptr;
        const char *kept = class_out_ || class_any_ ? "" : "; the class keeps its other criteria";
        if (f.type == RTR_QOS_MATCH_CLASS && named == nullptr)
            return report_issue(s.text, "left out: class map " + s.name + " is not defined in the file" + kept);
        if (f.type == RTR_QOS_MATCH_ACCESS_LIST)
            if (const std::string why = acl_unheld(s.name); !why.empty())
                return report_issue(
                    s.text, why + (class_out_ || class_any_ ? "" : ": no criterion of the class, which keeps its others"));
        if (class_out_) return report_issue(s.text, points_resolve(s) ? rtrcfg::kLeftOutWithClass : "bad value");
        if (f.any || class_any_) return;
        if (named != nullptr && named->left_out)
            return report_issue(s.text, "left out: class map " + s.name + " is left out" + kept);
        key.match = class_match_new(s);
    }

    /* "no match ...": the class map no longer has the criterion. */
    void class_match_remove(const QosStatement &s) {
        const std::string &key = s.form<rtrcfg::QosClassMatch>().key;
        std::vector<ClassKey> &keys = class_keys_[class_name_];
        const auto it = std::find_if(keys.begin(), keys.end(), [&](const ClassKey &k) { return k.key == key; });
        if (it == keys.end()) return report_issue(s.text, "removes nothing: the class map has no such criterion");
        if (it->match != nullptr && class_ != nullptr)
            if (RtrT_QoS_Traffic_Class_Match *m = rtr_list_find_unlink<RtrT_QoS_Traffic_Class_Match>(
                    class_->matches, [&](const RtrT_QoS_Traffic_Class_Match *x) { return x == it->match; }, true))
                Rtr_QoS_Traffic_Class_Match_Destroy(m);
        keys.erase(it);
    }

    /* "no class-map NAME": the class map is gone, unless a policy or another class uses it (the
     * router refuses then). */
    void class_map_remove(const QosStatement &s) {
        class_ = nullptr;
        class_out_ = class_any_ = false;
        class_name_.clear();
        if (const auto it = refusals_.find(&s); it != refusals_.end()) return report_issue(s.text, it->second);
        const auto keys = class_keys_.find(s.name);
        if (keys == class_keys_.end()) return report_issue(s.text, "removes nothing: the file defines no class map of that name");
        class_keys_.erase(keys);
        if (qos() == nullptr) return;
        const int32_t pos = rtr_list_find_pos<RtrT_QoS_Traffic_Class>(
            qos()->traffic_classes, [&](const RtrT_QoS_Traffic_Class *c) { return c->name != nullptr && s.name == c->name; });
        if (RtrT_QoS_Traffic_Class *c = rtr_list_take<RtrT_QoS_Traffic_Class>(qos()->traffic_classes, pos))
            Rtr_QoS_Traffic_Class_Destroy(c);
    }

    /* The match of the criterion `s` in the open class; NULL when a value does not resolve
     * (reported) or a record cannot be made. */
    RtrT_QoS_Traffic_Class_Match *class_match_new(const QosStatement &s) {
        const rtrcfg::QosClassMatch &f = s.form<rtrcfg::QosClassMatch>();
        PrgT_List *list = nullptr;
        for (const rtrcfg::QosCodePoint &p : s.points) {
            int32_t v = 0;
            if (!code_point(p, v)) {
                prg_list_destroy(list, 1);
                return report_issue(s.text, "bad value"), nullptr;
            }
            list = int_list_append(list, v);
        }
        RtrT_QoS_Traffic_Class_Match *m = class_criterion_new(f.type, f.negated ? 1 : 0);
        if (m == nullptr) {
            prg_list_destroy(list, 1);
            return nullptr;
        }
        switch (f.type) {
        case RTR_QOS_MATCH_COS:
        case RTR_QOS_MATCH_DSCP:
        case RTR_QOS_MATCH_PRECEDENCE:
            m->value.list = list;
            break;
        case RTR_QOS_MATCH_MPLS_EXP_ANY:
            m->value_list = list;
            break;
        case RTR_QOS_MATCH_RTP:
            m->value.number = f.first_port;
            m->value.number2 = f.ports;
            break;
        case RTR_QOS_MATCH_PACKET_LENGTH:
            /* The bounds are written as "Greater Than" and "Less Than"; the device's minimum and
             * maximum take a packet of their own length, so each is kept one further out. */
            m->value.number = f.min_length ? *f.min_length - 1 : kNoLength;
            m->value.number2 = f.max_length ? *f.max_length + 1 : kNoLength;
            break;
        case RTR_QOS_MATCH_DISCARD_CLASS:
        case RTR_QOS_MATCH_FR_DE:
        case RTR_QOS_MATCH_FR_DLCI:
        case RTR_QOS_MATCH_QOS_GROUP:
            m->value.number = f.number;
            break;
        default:
            m->value.text = prg_string_copy(s.name.c_str());
            break;
        }
        return m;
    }

    std::string profile_name() const { return std::string(policy_->name) + "/" + entry_->class_name; }

    /* ---- IOS policy maps ---- */

    /* No policy-map class is open any more. */
    void entry_close() {
        entry_ = nullptr;
        entry_out_ = false;
        wfq_ = nullptr;
        mdrr_ = nullptr;
        wred_ = nullptr;
        police_ = nullptr;
    }

    /* The class entry of policy `p` for the class `name`, found by its exact name without moving it
     * (the order of the classes decides which one a packet meets); NULL when there is none. */
    static RtrT_QoS_Traffic_Policy_Class *entry_find(const RtrT_QoS_Traffic_Policy *p, const std::string &name) {
        return p != nullptr
                   ? rtr_list_find<RtrT_QoS_Traffic_Policy_Class>(p->classes,
                                                                  [&](const RtrT_QoS_Traffic_Policy_Class *e) {
                                                                      return e->class_name != nullptr && name == e->class_name;
                                                                  })
                   : nullptr;
    }

    /* "class NAME" of a policy map: its class entry, made, or (the policy entered again) found in
     * its place with the profiles its actions have; a class left out, or one of a class map the
     * file does not define, is reported with the lines under it. */
    void policy_class(const QosStatement &s) {
        entry_close();
        /* the class of a class map left out is left out of the policy with its lines: the
         * policy's later classes take its packets */
        if (const ClassFate *fate = class_fate(s.name); fate != nullptr && fate->left_out) {
            entry_out_ = true;
            return report_issue("class " + s.name, rtrcfg::kPolicyClassLeftOut);
        }
        /* the router refuses a policy's class it holds no class map of (only class-default
         * needs none), and the lines under it with it: the policy's later classes take the
         * packets */
        if (class_fate(s.name) == nullptr && s.name != "class-default") {
            entry_out_ = true;
            return report_issue("class " + s.name, rtrcfg::kPolicyClassUndefined);
        }
        if (policy_ == nullptr) return;
        if ((entry_ = entry_find(policy_, s.name)) != nullptr) {
            for (const RtrT_QoS_Traffic_Policy_Class_Set *set : rtr_list_of<RtrT_QoS_Traffic_Policy_Class_Set>(entry_->sets)) {
                if (set->type == RTR_QOS_SET_CBWFQ) wfq_ = static_cast<RtrT_QoS_Class_Based_WFQ_Profile *>(set->value.profile);
                if (set->type == RTR_QOS_SET_WRED) wred_ = static_cast<RtrT_QoS_WRED_Profile *>(set->value.profile);
                if (set->type == RTR_QOS_SET_MDRR_PROFILE && set->value.text != nullptr)
                    mdrr_ = Rtr_QoS_MDRR_Profile_Find_By_Name(qos(), set->value.text);
            }
            return;
        }
        entry_ = Rtr_QoS_Traffic_Policy_Class_Create();
        if (entry_ != nullptr) entry_->class_name = prg_string_copy(s.name.c_str());
        if (entry_ != nullptr && entry_->class_name == nullptr) {
            Rtr_QoS_Traffic_Policy_Class_Destroy(entry_);
            entry_ = nullptr;
        }
        if (entry_ != nullptr) prg_list_insert(policy_->classes, entry_, -1);
    }

    /* "no class NAME" of a policy map: the class entry goes, with the profiles of its actions. */
    void policy_class_remove(const QosStatement &s) {
        entry_close();
        if (policy_ == nullptr) return;
        const int32_t pos = rtr_list_index_of(policy_->classes, entry_find(policy_, s.name));
        RtrT_QoS_Traffic_Policy_Class *e =
            pos >= 0 ? rtr_list_take<RtrT_QoS_Traffic_Policy_Class>(policy_->classes, pos) : nullptr;
        if (e == nullptr) {
            /* a class left out is as gone as the device's */
            const ClassFate *fate = class_fate(s.name);
            if (fate == nullptr || !fate->left_out) report_issue(s.text, "removes nothing: the policy map has no such class");
            return;
        }
        entry_profiles_release(e);
        Rtr_QoS_Traffic_Policy_Class_Destroy(e);
    }

    /* "no policy-map NAME": the policy map goes, with the profiles of its classes' actions, unless
     * an interface or another policy applies it (the router refuses then). */
    void policy_map_remove(const QosStatement &s) {
        entry_close();
        policy_ = nullptr;
        if (const auto it = refusals_.find(&s); it != refusals_.end()) return report_issue(s.text, it->second);
        if (qos() == nullptr) return;
        const int32_t pos = rtr_list_find_pos<RtrT_QoS_Traffic_Policy>(
            qos()->traffic_policies, [&](const RtrT_QoS_Traffic_Policy *p) { return p->name != nullptr && s.name == p->name; });
        RtrT_QoS_Traffic_Policy *p = rtr_list_take<RtrT_QoS_Traffic_Policy>(qos()->traffic_policies, pos);
        if (p == nullptr) return report_issue(s.text, "removes nothing: the file defines no policy map of that name");
        for (RtrT_QoS_Traffic_Policy_Class *e : rtr_list_of<RtrT_QoS_Traffic_Policy_Class>(p->classes)) entry_profiles_release(e);
        Rtr_QoS_Traffic_Policy_Destroy(p);
    }

    /* Unlinks `profile` from the QoS record's `list` and destroys it; nothing when it is not there. */
    template <typename T, typename DestroyFn>
    static void profile_release(PrgT_List *list, const void *profile, DestroyFn destroy) {
        if (T *p = rtr_list_find_unlink<T>(
                list, [&](const T *x) { return x == profile; }, true))
            destroy(p);
    }

    /* The profile an action of a class entry made (its policer, shaper, RED/WRED, WFQ or MDRR
     * profile, named after the policy and class), released with the action. */
    void set_profile_release(const RtrT_QoS_Traffic_Policy_Class_Set *set) {
        if (qos() == nullptr) return;
        switch (set->type) {
        case RTR_QOS_SET_CBWFQ:
            if (wfq_ == set->value.profile) wfq_ = nullptr;
            profile_release<RtrT_QoS_Class_Based_WFQ_Profile>(qos()->class_based_wfq_profiles, set->value.profile,
                                                              Rtr_QoS_Class_Based_WFQ_Profile_Destroy);
            break;
        case RTR_QOS_SET_POLICER:
            police_ = nullptr;
            profile_release<RtrT_QoS_Policer>(qos()->policers, set->value.profile, Rtr_QoS_Policer_Destroy);
            break;
        case RTR_QOS_SET_WRED:
            if (wred_ == set->value.profile) wred_ = nullptr;
            profile_release<RtrT_QoS_WRED_Profile>(qos()->wred_profiles, set->value.profile, Rtr_QoS_WRED_Profile_Destroy);
            break;
        case RTR_QOS_SET_SHAPER:
            profile_release<RtrT_QoS_Traffic_Shaper>(qos()->traffic_shapers, set->value.profile, Rtr_QoS_Traffic_Shaper_Destroy);
            break;
        case RTR_QOS_SET_MDRR_PROFILE: {
            RtrT_QoS_MDRR_Profile *m =
                set->value.text != nullptr ? Rtr_QoS_MDRR_Profile_Find_By_Name(qos(), set->value.text) : nullptr;
            if (m != nullptr && mdrr_ == m) mdrr_ = nullptr;
            if (m != nullptr) profile_release<RtrT_QoS_MDRR_Profile>(qos()->mdrr_profiles, m, Rtr_QoS_MDRR_Profile_Destroy);
            break;
        }
        default:
            break;
        }
    }
    void entry_profiles_release(const RtrT_QoS_Traffic_Policy_Class *e) {
        for (const RtrT_QoS_Traffic_Policy_Class_Set *set : rtr_list_of<RtrT_QoS_Traffic_Policy_Class_Set>(e->sets))
            set_profile_release(set);
    }

    /* The field a marking sets, whatever its source ("set dscp 10" and "set dscp cos table T" both
     * set DSCP); any other action is its own kind. */
    static int32_t set_field(int32_t type) {
        switch (type) {
        case RTR_QOS_SET_IP_DSCP:
        case RTR_QOS_SET_DSCP_FROM_COS:
        case RTR_QOS_SET_DSCP_FROM_QOS_GROUP:
            return RTR_QOS_SET_DSCP;
        case RTR_QOS_SET_IP_PRECEDENCE:
        case RTR_QOS_SET_PRECEDENCE_FROM_COS:
        case RTR_QOS_SET_PRECEDENCE_FROM_QOS_GROUP:
            return RTR_QOS_SET_PRECEDENCE;
        case RTR_QOS_SET_QOS_GROUP_FROM_DSCP:
        case RTR_QOS_SET_QOS_GROUP_FROM_MPLS_EXP:
        case RTR_QOS_SET_QOS_GROUP_FROM_PRECEDENCE:
            return RTR_QOS_SET_QOS_GROUP;
        case RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP:
        case RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_PRECEDENCE:
            return RTR_QOS_SET_MPLS_EXP_IMPOSITION;
        case RTR_QOS_SET_MPLS_EXP_TOPMOST_FROM_QOS_GROUP:
            return RTR_QOS_SET_MPLS_EXP_TOPMOST;
        case RTR_QOS_SET_COS_SECOND:
            return RTR_QOS_SET_COS;
        default:
            return type;
        }
    }

    /* The open class's action of the field `type` sets, found without moving it. */
    RtrT_QoS_Traffic_Policy_Class_Set *entry_action_find(int32_t type) const {
        const int32_t field = set_field(type);
        return entry_ != nullptr
                   ? rtr_list_find<RtrT_QoS_Traffic_Policy_Class_Set>(
                         entry_->sets, [&](const RtrT_QoS_Traffic_Policy_Class_Set *x) { return set_field(x->type) == field; })
                   : nullptr;
    }

    /* A new action of kind `type` of the open class, in the place of the action of the same field
     * the class has (a class entered again, or the statement given twice: the device keeps the
     * last), else after its actions. */
    RtrT_QoS_Traffic_Policy_Class_Set *action_new(int32_t type) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = entry_ != nullptr ? Rtr_QoS_Traffic_Policy_Class_Set_Create() : nullptr;
        if (s == nullptr) return nullptr;
        s->type = type;
        const int32_t pos = rtr_list_index_of(entry_->sets, entry_action_find(type));
        RtrT_QoS_Traffic_Policy_Class_Set *old =
            pos >= 0 ? rtr_list_take<RtrT_QoS_Traffic_Policy_Class_Set>(entry_->sets, pos) : nullptr;
        prg_list_insert(entry_->sets, s, old != nullptr ? pos : PRGC_LISTPOS_TAIL);
        if (old != nullptr) {
            if (old->type != type) set_profile_release(old);
            Rtr_QoS_Traffic_Policy_Class_Set_Destroy(old);
        }
        return s;
    }

    /* The open class's action of the kind `type` takes away (its profile with it). */
    void action_remove(int32_t type) {
        const int32_t pos = rtr_list_index_of(entry_->sets, entry_action_find(type));
        if (RtrT_QoS_Traffic_Policy_Class_Set *old =
                pos >= 0 ? rtr_list_take<RtrT_QoS_Traffic_Policy_Class_Set>(entry_->sets, pos) : nullptr) {
            set_profile_release(old);
            Rtr_QoS_Traffic_Policy_Class_Set_Destroy(old);
        }
    }

    /* The class's class-based WFQ profile, made on first need with nothing given. */
    RtrT_QoS_Class_Based_WFQ_Profile *class_wfq() {
        if (wfq_ == nullptr) {
            RtrT_QoS_Class_Based_WFQ_Profile *p = Rtr_QoS_Class_Based_WFQ_Profile_Create();
            if (p == nullptr) return nullptr;
            Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(p, profile_name().c_str());
            p->bandwidth_value = p->queue_limit = p->burst_size = p->default_dynamic_queues = -1;
            prg_list_insert(qos()->class_based_wfq_profiles, p, -1);
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_CBWFQ)) set->value.profile = p;
            wfq_ = p;
        }
        return wfq_;
    }

    /* The class's MDRR profile (IOS-XR queueing), made on first need with no bandwidth and no
     * queue limit: a class that only asks for priority leaves the bandwidth unwritten. */
    RtrT_QoS_MDRR_Profile *class_mdrr() {
        if (mdrr_ == nullptr) {
            const std::string name = profile_name();
            RtrT_QoS_MDRR_Profile *p = Rtr_QoS_MDRR_Profile_Get(qos(), name.c_str());
            if (p == nullptr) return nullptr;
            p->bandwidth_type = RTR_QOS_BANDWIDTH_UNSET;
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_MDRR_PROFILE))
                set->value.text = prg_string_copy(name.c_str());
            mdrr_ = p;
        }
        return mdrr_;
    }

    RtrT_QoS_WRED_Profile *class_wred() {
        if (wred_ == nullptr) {
            RtrT_QoS_WRED_Profile *p = Rtr_QoS_WRED_Profile_By_Name_Get(qos(), profile_name().c_str());
            if (p == nullptr) return nullptr;
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_WRED)) set->value.profile = p;
            wred_ = p;
        }
        return wred_;
    }

    /* What the open policy-map class configures: a marking, queueing, policing, shaping, RED/WRED,
     * a child policy; a statement given again (the class entered again) takes the place of the
     * earlier one of its kind. */
    void class_action(const QosStatement &s) {
        using K = QosStatement::Kind;
        int32_t v = 0;
        switch (s.kind) {
        case K::class_issue:
            report_problem(s);
            break;
        case K::class_action:
            action_new(s.form<rtrcfg::QosClassSet>().type);
            break;
        case K::class_set_number:
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(s.form<rtrcfg::QosClassSet>().type))
                set->value.number = s.form<rtrcfg::QosClassSet>().value;
            break;
        case K::class_set_dscp:
            if (!code_point(s.point, v)) return report_issue(s.text, "bad DSCP value");
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_DSCP)) set->value.number = v;
            break;
        case K::class_set_table: {
            const int32_t type = s.form<rtrcfg::QosClassSet>().type;
            RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(type);
            if (set == nullptr) break;
            char *text = prg_string_copy(s.name.c_str());
            if (type == RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP || type == RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_PRECEDENCE ||
                type == RTR_QOS_SET_MPLS_EXP_TOPMOST_FROM_QOS_GROUP)
                set->text2 = text;
            else set->value.text = text;
            break;
        }
        case K::class_police:
            class_police(s);
            break;
        case K::class_shape:
            class_shape(s);
            break;
        case K::class_random_detect:
            random_detect(s, class_wred());
            break;
        case K::class_service_policy:
            /* the router refuses a child policy it does not hold */
            if (policy_names_.count(s.name) == 0)
                return report_issue(s.text, "policy map " + s.name +
                                                " not read: the file defines no policy map of that name, and the router "
                                                "refuses to apply it: the class keeps no child policy");
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_SERVICE_POLICY))
                set->value.text = prg_string_copy(s.name.c_str());
            break;
        case K::class_unset:
            class_unset(s);
            break;
        default:
            class_queueing(s);
            break;
        }
    }

    /* The queueing of the open class: IOS bandwidth or priority, queue limit and fair queueing
     * (its class-based WFQ profile), IOS-XR's (its MDRR profile). */
    void class_queueing(const QosStatement &s) {
        using K = QosStatement::Kind;
        switch (s.kind) {
        case K::class_bandwidth: {
            RtrT_QoS_Class_Based_WFQ_Profile *p = class_wfq();
            if (p == nullptr) break;
            const rtrcfg::QosClassBandwidth &f = s.form<rtrcfg::QosClassBandwidth>();
            p->bandwidth_type = f.type;
            p->bandwidth_value = f.value.value_or(-1);
            p->priority = f.priority ? 1 : 0;
            p->burst_size = f.priority && f.burst ? *f.burst : -1;
            break;
        }
        case K::class_queue_limit:
            if (RtrT_QoS_Class_Based_WFQ_Profile *p = class_wfq()) p->queue_limit = s.form<rtrcfg::QosQueueLimit>().packets;
            break;
        case K::class_fair_queue: {
            RtrT_QoS_Class_Based_WFQ_Profile *p = class_wfq();
            const std::optional<int32_t> &queues = s.form<rtrcfg::QosClassFairQueue>().dynamic_queues;
            if (p != nullptr) p->default_dynamic_queues = queues.value_or(-1);
            break;
        }
        case K::xr_priority:
            if (RtrT_QoS_MDRR_Profile *p = class_mdrr()) p->priority = 1;
            break;
        case K::xr_queue_limit:
            if (RtrT_QoS_MDRR_Profile *p = class_mdrr()) p->queue_limit = s.form<rtrcfg::QosQueueLimit>().packets;
            break;
        case K::xr_bandwidth: {
            RtrT_QoS_MDRR_Profile *p = class_mdrr();
            if (p == nullptr) break;
            p->bandwidth_type = s.form<rtrcfg::QosXrBandwidth>().type;
            p->bandwidth_value = s.form<rtrcfg::QosXrBandwidth>().value;
            break;
        }
        default:
            break;
        }
    }

    /* "no ACTION" of the open class: the action goes (a queueing setting from its profile, the
     * profile with its action once it holds no setting); one the class does not have is reported. */
    void class_unset(const QosStatement &s) {
        using U = rtrcfg::QosClassUnset;
        const U &f = s.form<U>();
        static constexpr int32_t kActions[] = {0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               RTR_QOS_SET_POLICER,
                                               RTR_QOS_SET_SHAPER,
                                               RTR_QOS_SET_WRED,
                                               RTR_QOS_SET_SERVICE_POLICY,
                                               RTR_QOS_SET_DROP};
        static_assert(std::size(kActions) == U::drop + 1, "an action kind for each");
        bool removed = false;
        if (f.action == U::marking || kActions[f.action] != 0) {
            const int32_t type = f.action == U::marking ? f.set_type : kActions[f.action];
            removed = entry_action_find(type) != nullptr;
            action_remove(type);
        } else if (mdrr_ != nullptr) {
            int32_t &field = f.action == U::bandwidth  ? mdrr_->bandwidth_type
                             : f.action == U::priority ? mdrr_->priority
                                                       : mdrr_->queue_limit;
            const int32_t unset = f.action == U::bandwidth ? RTR_QOS_BANDWIDTH_UNSET : f.action == U::priority ? 0 : -1;
            removed = f.action != U::fair_queue && field != unset;
            if (removed) field = unset;
            if (f.action == U::bandwidth) mdrr_->bandwidth_value = -1;
            if (mdrr_->bandwidth_type == RTR_QOS_BANDWIDTH_UNSET && mdrr_->priority == 0 && mdrr_->queue_limit < 0)
                action_remove(RTR_QOS_SET_MDRR_PROFILE);
        } else if (wfq_ != nullptr) {
            if (f.action == U::bandwidth || f.action == U::priority) {
                removed =
                    wfq_->bandwidth_type != RTR_QOS_WFQ_BANDWIDTH_NONE && (wfq_->priority != 0) == (f.action == U::priority);
                if (removed) {
                    wfq_->bandwidth_type = RTR_QOS_WFQ_BANDWIDTH_NONE;
                    wfq_->bandwidth_value = wfq_->burst_size = -1;
                    wfq_->priority = 0;
                }
            } else if (f.action == U::queue_limit) {
                removed = wfq_->queue_limit >= 0;
                wfq_->queue_limit = -1;
            } else {
                removed = true;
                wfq_->default_dynamic_queues = -1;
            }
            if (wfq_->bandwidth_type == RTR_QOS_WFQ_BANDWIDTH_NONE && wfq_->queue_limit < 0 && wfq_->default_dynamic_queues < 0)
                action_remove(RTR_QOS_SET_CBWFQ);
        }
        if (!removed) report_issue(s.text, "removes nothing: the class has no such action");
    }

    /* "shape average|peak ...": the class's shaper, made, or (given again) set anew. */
    void class_shape(const QosStatement &s) {
        const RtrT_QoS_Traffic_Policy_Class_Set *set = entry_action_find(RTR_QOS_SET_SHAPER);
        RtrT_QoS_Traffic_Shaper *sh =
            set != nullptr ? static_cast<RtrT_QoS_Traffic_Shaper *>(set->value.profile) : shaper_new(s.shaper, profile_name());
        if (sh == nullptr) return;
        if (set != nullptr) shaper_fill(sh, s.shaper);
        sh->mode = s.form<rtrcfg::QosClassShape>().mode;
        if (set == nullptr)
            if (RtrT_QoS_Traffic_Policy_Class_Set *made = action_new(RTR_QOS_SET_SHAPER)) made->value.profile = sh;
    }

    /* "police ..." of a policy-map class: its policer ("POLICY/CLASS") with one rule, and the
     * class's reference to it. What violates the rates is dropped unless an action says
     * otherwise: above the peak rate of a two-rate policer, on NX-OS above the committed rate of
     * one without, and on IOS-XR whatever the rates; a single-rate IOS policer without a violate
     * action has two colours, no violate stage. */
    void class_police(const QosStatement &s) {
        const rtrcfg::QosClassPolice &f = s.form<rtrcfg::QosClassPolice>();
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), profile_name().c_str());
        /* a policer given again (the class entered again) replaces the class's rule */
        if (p != nullptr) rtr_list_clear<RtrT_QoS_Policer_Details>(p->details, Rtr_QoS_Policer_Details_Destroy);
        police_ = p != nullptr ? rule_new(p, f.cir, f.bc, f.be, f.pir) : nullptr;
        if (police_ == nullptr) return;
        police_->bandwidth_relative = f.relative ? 1 : 0;
        police_two_colours_ = config_.nx_os && !f.pir;
        if (f.pir || config_.nx_os || config_.ios_xr) police_->violate_action = RTR_QOS_POLICER_ACTION_DROP;
        police_stages(s);
        if (entry_action_find(RTR_QOS_SET_POLICER) == nullptr)
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = action_new(RTR_QOS_SET_POLICER)) set->value.profile = p;
        if (s.problem()) report_problem(s);
    }

    /* The policing actions of statement `s` on the open class's policer. */
    void police_stages(const QosStatement &s) {
        police_actions(police_, s.actions);
        if (police_two_colours_) two_colours(police_, s.actions);
    }

    /* One stage of a policing rule: its action and marking. */
    struct PoliceStage {
        int32_t &action, &set_type, &set_value;
    };
    static PoliceStage police_stage(RtrT_QoS_Policer_Details *d, QosPoliceAction::Stage stage) {
        if (stage == QosPoliceAction::stage_conform) return {d->conform_action, d->conform_set_type, d->conform_set_value};
        if (stage == QosPoliceAction::stage_exceed) return {d->exceed_action, d->exceed_set_type, d->exceed_set_value};
        return {d->violate_action, d->violate_set_type, d->violate_set_value};
    }

    /* What the model now does with the traffic of a stage whose action is not read. */
    static std::string police_stage_kept(int32_t action) {
        switch (action) {
        case RTR_QOS_POLICER_ACTION_DROP:
            return "policing action not read: the stage is saved as drop";
        case RTR_QOS_POLICER_ACTION_TRANSMIT:
            return "policing action not read: the stage is saved as transmit";
        case RTR_QOS_POLICER_ACTION_CONTINUE:
            return "policing action not read: the stage is saved as continue";
        default:
            return "policing action not read: no violate stage is saved (the exceed action takes its traffic)";
        }
    }

    /* The policing actions of a statement of the rule `d` in order; one not read is reported with
     * what its stage keeps. The first action a rule's statements give a stage replaces the
     * stage's default; a later one adds to it: markings build up (the record holds the first, the
     * others are reported), "transmit" keeps them, "drop" clears them. */
    void police_actions(RtrT_QoS_Policer_Details *d, const std::vector<rtrcfg::QosPoliceAction> &actions) {
        for (const rtrcfg::QosPoliceAction &a : actions) {
            using A = QosPoliceAction;
            if (a.stage == A::stage_none) {
                report_issue(a.text, rtrcfg::text::kNotModelled);
                continue;
            }
            const std::size_t i = static_cast<std::size_t>(a.stage);
            PoliceStage st = police_stage(d, a.stage);
            if (!stages_written_[i]) {
                stages_written_[i] = true;
                stages_marked_[i] = false;
                st.set_type = RTR_QOS_POLICER_SET_NONE;
                st.set_value = 0;
            }
            int32_t v = 0;
            const bool marks = !a.unheld && a.set_type != RTR_QOS_POLICER_SET_NONE;
            if (!a.readable || (marks && !code_point(a.value, v))) {
                report_issue(a.text, police_stage_kept(st.action));
                continue;
            }
            st.action = a.action;
            if (a.action == RTR_QOS_POLICER_ACTION_DROP) {
                stages_marked_[i] = false;
                st.set_type = RTR_QOS_POLICER_SET_NONE;
                st.set_value = 0;
            } else if (a.unheld) {
                report_issue(a.text, rtrcfg::kPoliceMarkingUnheld);
            } else if (marks && stages_marked_[i]) {
                report_issue(a.text, rtrcfg::kPoliceSecondMarking);
            } else if (marks) {
                stages_marked_[i] = true;
                st.set_type = a.set_type;
                st.set_value = v;
            }
        }
    }

    /* An NX-OS policer without a peak rate has two colours: what exceeds the committed rate takes
     * the violate action (the device's drop unless written), so the rule's exceed stage is its
     * violate stage; an exceed action written otherwise is not the device's (reported). */
    void two_colours(RtrT_QoS_Policer_Details *d, const std::vector<rtrcfg::QosPoliceAction> &actions) {
        const bool differs = d->exceed_action != d->violate_action || d->exceed_set_type != d->violate_set_type ||
                             d->exceed_set_value != d->violate_set_value;
        for (const rtrcfg::QosPoliceAction &a : actions)
            if (differs && a.stage == QosPoliceAction::stage_exceed && a.readable)
                report_issue(a.text, rtrcfg::kPoliceExceedOfTwoColours);
        d->exceed_action = d->violate_action;
        d->exceed_set_type = d->violate_set_type;
        d->exceed_set_value = d->violate_set_value;
    }

    /* A new policing rule: conform transmit, exceed drop, no violate stage, no match; the stages
     * the rule's statements give are yet to come. Without a peak rate the rule's is the committed
     * one, without an excess burst the committed burst; a committed burst not given is written as
     * the record's "not given". */
    RtrT_QoS_Policer_Details *rule_new(RtrT_QoS_Policer *p, double cir, std::optional<int32_t> bc, std::optional<int32_t> be,
                                       std::optional<double> pir) {
        RtrT_QoS_Policer_Details *d = Rtr_QoS_Policer_Details_Create();
        if (d == nullptr) return nullptr;
        d->match_value = kNoMatchValue;
        d->average_rate = cir;
        d->peak_rate = pir && *pir > 0 ? *pir : cir;
        d->conform_burst = bc.value_or(kNoBurst);
        d->excess_burst = be ? *be : d->conform_burst;
        d->conform_action = RTR_QOS_POLICER_ACTION_TRANSMIT;
        d->exceed_action = RTR_QOS_POLICER_ACTION_DROP;
        prg_list_insert(p->details, d, -1);
        stages_written_.fill(false);
        stages_marked_.fill(false);
        return d;
    }

    /* A shaper named `name`, appended to the QoS record. */
    RtrT_QoS_Traffic_Shaper *shaper_new(const rtrcfg::QosShaper &in, const std::string &name) {
        RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
        if (s == nullptr) return nullptr;
        Rtr_QoS_Traffic_Shaper_Name_Set(s, name.c_str());
        shaper_fill(s, in);
        s->becn_rate = -1;
        prg_list_insert(qos()->traffic_shapers, s, -1);
        return s;
    }
    static void shaper_fill(RtrT_QoS_Traffic_Shaper *s, const rtrcfg::QosShaper &in) {
        s->bandwidth_type = in.relative;
        s->committed_rate = in.rate;
        s->committed_burst = in.burst;
        s->excess_burst = in.excess;
        s->max_buffer = in.buffer;
    }

    /* A "random-detect" statement on the WRED profile `p`. */
    void random_detect(const QosStatement &s, RtrT_QoS_WRED_Profile *p) {
        const QosRed &r = s.red;
        if (p == nullptr) return;
        if (r.form == QosRed::red_flow) {
            if (p->flow_based == nullptr) {
                /* flow-based WRED enabled: the device's own average depth factor and flow count
                 * until a statement sets them */
                p->flow_based = Rtr_QoS_WRED_Flow_Based_Params_Create();
                if (p->flow_based != nullptr) {
                    p->flow_based->average_depth = kFlowAverageDepthDefault;
                    p->flow_based->max_flows = kFlowCountDefault;
                }
            }
            for (std::size_t k = 0; p->flow_based != nullptr && k + 1 < r.flow.size(); k += 2)
                (r.flow[k] == 0 ? p->flow_based->average_depth : p->flow_based->max_flows) = r.flow[k + 1];
        }
        if (s.problem()) return report_problem(s);
        int32_t value = 0;
        switch (r.form) {
        case QosRed::red_precedence:
        case QosRed::red_dscp:
        case QosRed::red_discard_class:
            p->match_type = r.form;
            break;
        case QosRed::red_weight:
            p->exponential_weight = r.weight;
            break;
        case QosRed::red_thresholds: {
            if (!code_point(r.value, value)) return report_issue(s.text, "bad thresholds");
            RtrT_QoS_WRED_Params *t = Rtr_QoS_WRED_Params_By_Value_Access(p->params, value);
            if (t == nullptr) {
                t = Rtr_QoS_WRED_Params_Create();
                if (t == nullptr) break;
                t->value = value;
                prg_list_insert(p->params, t, -1);
            }
            t->min_threshold = r.min;
            t->max_threshold = r.max;
            t->mark_probability_denominator = r.denom;
            break;
        }
        default:
            break;
        }
    }

    /* ---- priority and custom queue lists, rate-limit access lists ---- */

    /* The queue match of a list statement; NULL (reported) when its interface has no record. */
    RtrT_QoS_Queue_Match *queue_match(const rtrcfg::QosQueueMatch &in) {
        RtrT_QoS_Queue_Match *m = Rtr_QoS_Queue_Match_Create();
        if (m == nullptr) return nullptr;
        if (in.interface) {
            m->match_type = RTR_QOS_QUEUE_MATCH_INTERFACE;
            m->interface = interface(in.name);
            if (m->interface == nullptr) {
                Rtr_QoS_Queue_Match_Destroy(m);
                return report_issue(in.text, "unknown interface"), nullptr;
            }
            return m;
        }
        m->match_type = RTR_QOS_QUEUE_MATCH_PROTOCOL;
        m->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
        if (m->protocol == nullptr) {
            Rtr_QoS_Queue_Match_Destroy(m);
            return nullptr;
        }
        Rtr_QoS_Queue_Match_Protocol_Name_Set(m->protocol, in.name.c_str());
        if (in.property > RTR_QOS_PACKET_FRAGMENTS) m->protocol->value = in.value;
        if (in.property != RTR_QOS_PACKET_NONE) m->protocol->packet_property = in.property;
        return m;
    }

    void priority_list(const QosStatement &s) {
        using L = rtrcfg::QosQueueList;
        const L &f = s.form<L>();
        if (qos() == nullptr) return;
        RtrT_QoS_PQ_List *pq = Rtr_QoS_PQ_List_Find(qos(), f.list);
        if (pq == nullptr) {
            pq = Rtr_QoS_PQ_List_Create();
            if (pq == nullptr) return;
            pq->list_number = f.list;
            pq->default_queue = 2;
            const int32_t limits[4] = {20, 40, 60, 80}; /* the queue sizes a list starts with */
            for (int32_t i = 0; i < 4; ++i) pq->queues[i].queue_limit = limits[i];
            prg_list_insert(qos()->pq_lists, pq, -1);
        }
        if (f.form == L::default_queue) pq->default_queue = f.queue;
        for (std::size_t i = 0; f.form == L::queue_settings && i < f.settings.size() && i < 4; ++i)
            pq->queues[i].queue_limit = f.settings[i];
        if (s.problem()) return report_problem(s);
        if (f.form == L::queue_match && queue_match_held(s))
            if (RtrT_QoS_Queue_Match *m = queue_match(s.match)) queue_match_place(&pq->queues[f.queue].matches, m);
    }

    /* Whether the access list a queue list's entry refines its protocol with stands for the
     * device's; the entry is left out, reported, when it does not. */
    bool queue_match_held(const QosStatement &s) {
        if (s.match.interface || s.match.property != RTR_QOS_PACKET_ACL) return true;
        const std::string why = acl_unheld(std::to_string(s.match.value));
        if (why.empty()) return true;
        report_issue(s.text, why + ": the entry is left out, and its traffic meets the list's next entries");
        return false;
    }

    /* Appends the queue match `m` to *matches, unless the queue has it already (the statement given
     * again): the same interface, or the same protocol with the same refinement. */
    static void queue_match_place(PrgT_List **matches, RtrT_QoS_Queue_Match *m) {
        const auto same = [m](const RtrT_QoS_Queue_Match *x) {
            if (x->match_type != m->match_type) return false;
            if (m->protocol == nullptr || x->protocol == nullptr)
                return m->protocol == x->protocol && x->interface == m->interface;
            return rtr_string_match_possible_empty(x->protocol->name, m->protocol->name) &&
                   x->protocol->packet_property == m->protocol->packet_property && x->protocol->value == m->protocol->value;
        };
        if (rtr_list_find<RtrT_QoS_Queue_Match>(*matches, same) != nullptr) return Rtr_QoS_Queue_Match_Destroy(m);
        rtr_list_append(matches, m, Rtr_QoS_Queue_Match_Destroy);
    }

    void queue_list(const QosStatement &s) {
        using L = rtrcfg::QosQueueList;
        const L &f = s.form<L>();
        if (qos() == nullptr) return;
        RtrT_QoS_CQ_List *cq = Rtr_QoS_CQ_List_Find(qos(), f.list);
        if (cq == nullptr) {
            cq = Rtr_QoS_CQ_List_Create();
            if (cq == nullptr) return;
            cq->list_number = f.list;
            cq->default_queue = 1;
            prg_list_insert(qos()->cq_lists, cq, -1);
        }
        auto queue = [cq](int32_t number_) {
            RtrT_QoS_CQ *c = Rtr_QoS_CQ_Find(cq, number_);
            if (c == nullptr) {
                c = Rtr_QoS_CQ_Create();
                if (c == nullptr) return c;
                c->queue_number = number_;
                /* the device's own until "limit" or "byte-count" says otherwise */
                c->queue_limit = kCustomQueueLimit;
                c->byte_count = kCustomQueueBytes;
                prg_list_insert(cq->queues, c, -1);
            }
            return c;
        };
        if (f.form == L::default_queue) cq->default_queue = f.queue;
        if (f.form == L::queue_settings) {
            RtrT_QoS_CQ *c = queue(f.queue);
            for (std::size_t k = 0; c != nullptr && k + 1 < f.settings.size(); k += 2)
                (f.settings[k] == 0 ? c->byte_count : c->queue_limit) = f.settings[k + 1];
        }
        if (s.problem()) return report_problem(s);
        if (f.form == L::queue_match && queue_match_held(s))
            if (RtrT_QoS_Queue_Match *m = queue_match(s.match)) {
                if (RtrT_QoS_CQ *c = queue(f.queue)) queue_match_place(&c->matches, m);
                else Rtr_QoS_Queue_Match_Destroy(m);
            }
    }

    void rate_limit_acl(const QosStatement &s) {
        using A = rtrcfg::QosRateLimitAcl;
        const A &f = s.form<A>();
        if (qos() == nullptr) return;
        RtrT_QoS_Rate_Limit_ACL *acl = Rtr_QoS_Rate_Limit_ACL_Create();
        if (acl == nullptr) return;
        acl->acl_number = f.list;
        acl->match_type = f.list < 100   ? RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE
                          : f.list < 200 ? RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS
                                         : RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP;
        if (f.form == A::mask) Rtr_QoS_Rate_Limit_ACL_Mask_Set(acl, s.name.c_str());
        else if (f.form == A::mac_address) Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, s.name.c_str());
        else (acl->match_type == RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE ? acl->precedence : acl->exp_value) = f.number;
        prg_list_insert(qos()->rate_limit_acls, acl, -1);
    }

    /* ---- IOS interface statements ---- */
    void interface_statement(const QosStatement &s) {
        using K = QosStatement::Kind;
        RtrT_Interface *rec = interface(s.scope);
        if (rec == nullptr) return report_issue(s.text, "not read: its interface is not imported");
        if (s.kind != K::intf_issue)
            if (const char *kind = rowless_kind(rec))
                return report_issue(s.text, std::string("not read: the model has no QoS row for a ") + kind + " interface");
        if (s.kind == K::intf_no_fair_queue) return interface_no_fair_queue(rec, s);
        /* a removal makes no QoS settings of the interface's own */
        if (s.kind == K::intf_no_service_policy && rec->qos_ptr == nullptr) {
            interface_placed(rec, s.line);
            return report_issue(s.text, "removes nothing: the interface applies no such policy");
        }
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        if (iq == nullptr || qos() == nullptr) return;
        interface_placed(rec, s.line);
        switch (s.kind) {
        case K::intf_issue:
            report_problem(s);
            break;
        case K::intf_service_policy:
        case K::intf_no_service_policy:
            interface_service_policy(s, iq);
            break;
        case K::intf_max_reserved:
            iq->max_reserved_bandwidth = s.form<rtrcfg::QosMaxReserved>().percent;
            break;
        case K::intf_hold_queue: {
            const rtrcfg::QosHoldQueue &f = s.form<rtrcfg::QosHoldQueue>();
            (f.in ? iq->hold_queue_in : iq->hold_queue_out) = f.packets;
            break;
        }
        case K::intf_queue_list: {
            const rtrcfg::QosIntfQueueList &f = s.form<rtrcfg::QosIntfQueueList>();
            (f.priority_group ? iq->priority_list : iq->custom_list) = f.list;
            break;
        }
        case K::intf_rate_limit:
            interface_rate_limit(s, iq);
            break;
        case K::intf_traffic_shape:
            interface_traffic_shape(s, iq);
            break;
        case K::intf_random_detect:
            if (iq->wred_profile == nullptr) iq->wred_profile = Rtr_QoS_WRED_Profile_By_Name_Get(qos(), s.scope.c_str());
            random_detect(s, iq->wred_profile);
            break;
        case K::intf_dwfq:
            interface_dwfq_class(s, iq);
            break;
        case K::intf_dwfq_limit: {
            const rtrcfg::QosDwfqLimit &f = s.form<rtrcfg::QosDwfqLimit>();
            RtrT_QoS_DWFQ_Profile *p = interface_dwfq(s.scope, iq);
            if (p == nullptr) return;
            (f.aggregate ? p->aggregate_limit : p->individual_limit) = f.limit;
            break;
        }
        case K::intf_fair_queue:
            if (iq->flow_based_wfq_profile == nullptr) {
                iq->flow_based_wfq_profile = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
                if (iq->flow_based_wfq_profile == nullptr) return;
                Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(iq->flow_based_wfq_profile, s.scope.c_str());
                prg_list_insert(qos()->flow_based_wfq_profiles, iq->flow_based_wfq_profile, -1);
            }
            iq->flow_based_wfq_profile->individual_limit = s.form<rtrcfg::QosFlowFairQueue>().discard_threshold;
            iq->flow_based_wfq_profile->dynamic_queues = s.form<rtrcfg::QosFlowFairQueue>().dynamic_queues;
            iq->flow_based_wfq_profile->reservable_queues = s.form<rtrcfg::QosFlowFairQueue>().reservable_queues;
            break;
        default:
            break;
        }
    }

    /* "rate-limit input|output ...": a rule of the interface's policer of that direction, for the
     * traffic of an access list, a rate-limit list, a DSCP value or a QoS group, or all. A list
     * that does not stand for the device's leaves the rule out, reported. */
    void interface_rate_limit(const QosStatement &s, RtrT_Interface_QoS *iq) {
        const rtrcfg::QosRateLimit &f = s.form<rtrcfg::QosRateLimit>();
        const char *direction = f.input ? "inbound" : "outbound";
        int32_t value = f.list.value_or(kNoMatchValue);
        std::string why;
        if (f.match == RTR_QOS_POLICER_MATCH_ACL) why = acl_unheld(std::to_string(value));
        else if (f.match == RTR_QOS_POLICER_MATCH_RATE_LIMIT_ACL && !rate_limit_acl_defined(value))
            why = "rate-limit access list " + std::to_string(value) + " not read: the file does not define it";
        else if (f.match == RTR_QOS_POLICER_MATCH_DSCP && !code_point(s.point, value)) why = "DSCP value not read: bad value";
        if (!why.empty())
            return report_issue(s.text, why + ": the interface keeps no " + direction + " rate limit of this statement");
        std::string name = s.scope + (f.input ? " input" : " output");
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), name.c_str());
        RtrT_QoS_Policer_Details *d = p != nullptr ? rule_new(p, f.rate, f.normal_burst, f.max_burst, std::nullopt) : nullptr;
        if (d == nullptr) return;
        d->match_type = f.match;
        d->match_value = value;
        /* a stage whose action is not read keeps the default its report names */
        police_actions(d, s.actions);
        (f.input ? iq->inbound_policer : iq->outbound_policer) = p;
    }

    /* Whether the file defines the rate-limit access list `number`. */
    bool rate_limit_acl_defined(int32_t number) const { return rate_limit_lists_.count(number) != 0; }

    /* "[no] service-policy input|output NAME": the interface applies the policy in that direction
     * (once: given again, it is the same), or no longer. The router refuses to apply a policy map
     * it does not hold (the file defines none of that name). */
    void interface_service_policy(const QosStatement &s, RtrT_Interface_QoS *iq) {
        const bool input = s.form<rtrcfg::QosServicePolicy>().input;
        PrgT_List *&list = input ? iq->inbound_policies : iq->outbound_policies;
        const int32_t pos = rtr_list_find_pos<const char>(list, [&](const char *name) { return s.name == name; });
        if (s.kind == QosStatement::Kind::intf_no_service_policy) {
            if (char *name = rtr_list_take<char>(list, pos)) return prg_mem_free(name);
            return report_issue(s.text, "removes nothing: the interface applies no such policy");
        }
        if (!config_.junos() && policy_names_.count(s.name) == 0)
            return report_issue(s.text, "policy map " + s.name +
                                            " not read: the file defines no policy map of that name, and the router refuses to "
                                            "apply it: the interface keeps no " +
                                            (input ? "inbound" : "outbound") + " policy");
        if (pos < 0) rtr_text_list_append(&list, s.name.c_str());
    }

    /* "no fair-queue": the interface keeps no fair queueing profile (an earlier statement's, or
     * the base configuration's a configlet turns off); one without any is as the device has it. */
    void interface_no_fair_queue(RtrT_Interface *rec, const QosStatement &s) {
        interface_placed(rec, s.line);
        RtrT_Interface_QoS *iq = rec->qos_ptr;
        if (iq == nullptr || qos() == nullptr) return;
        if (iq->flow_based_wfq_profile != nullptr &&
            Rtr_QoS_Flow_Based_WFQ_Profile_By_Name_Access(qos(), s.scope.c_str()) == iq->flow_based_wfq_profile)
            Rtr_QoS_Flow_Based_WFQ_Profile_Remove(qos()); /* the lookup moved it to the tail */
        iq->flow_based_wfq_profile = nullptr;
        if (iq->dwfq_profile != nullptr && Rtr_QoS_DWFQ_Profile_By_Name_Access(qos(), s.scope.c_str()) == iq->dwfq_profile)
            Rtr_QoS_DWFQ_Profile_Curr_Remove(qos());
        iq->dwfq_profile = nullptr;
    }

    /* "fair-queue qos-group|tos [N weight W|limit L]": the interface's class-based DWFQ and the
     * setting of one of its classes. */
    void interface_dwfq_class(const QosStatement &s, RtrT_Interface_QoS *iq) {
        const rtrcfg::QosDwfq &f = s.form<rtrcfg::QosDwfq>();
        RtrT_QoS_DWFQ_Profile *p = interface_dwfq(s.scope, iq);
        if (p == nullptr) return;
        p->type = f.basis;
        if (s.problem()) return report_problem(s);
        if (!f.cls) return;
        RtrT_QoS_DWFQ_Profile_Group_Properties *g = Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(p, f.cls->group);
        if (g == nullptr) {
            g = Rtr_QoS_DWFQ_Profile_Group_Properties_Create();
            if (g == nullptr) return;
            g->group_number = f.cls->group;
            prg_list_insert(p->groups, g, -1);
        }
        (f.cls->weight ? g->relative_bandwidth : g->queue_limit) = f.cls->value;
    }

    /* The interface's class-based DWFQ profile, made on first need. */
    RtrT_QoS_DWFQ_Profile *interface_dwfq(const std::string &scope, RtrT_Interface_QoS *iq) {
        if (iq->dwfq_profile == nullptr) {
            iq->dwfq_profile = Rtr_QoS_DWFQ_Profile_Create();
            if (iq->dwfq_profile == nullptr) return nullptr;
            Rtr_QoS_DWFQ_Profile_Name_Set(iq->dwfq_profile, scope.c_str());
            prg_list_insert(qos()->dwfq_profiles, iq->dwfq_profile, -1);
        }
        return iq->dwfq_profile;
    }

    /* "traffic-shape": a shaper of the interface, or the adaptation of the last one. */
    void interface_traffic_shape(const QosStatement &s, RtrT_Interface_QoS *iq) {
        RtrT_QoS_Traffic_Shaper *last = prg_list_size(iq->traffic_shapers) > 0
                                            ? static_cast<RtrT_QoS_Traffic_Shaper *>(prg_list_access(iq->traffic_shapers, -1))
                                            : nullptr;
        const rtrcfg::QosTrafficShape &f = s.form<rtrcfg::QosTrafficShape>();
        if (f.form == rtrcfg::QosTrafficShape::rate) {
            RtrT_QoS_Traffic_Shaper *sh = shaper_new(s.shaper, s.name);
            if (sh == nullptr) return;
            sh->acl_number = f.acl.value_or(kNoMatchValue);
            prg_list_insert(iq->traffic_shapers, sh, -1);
        } else if (last == nullptr) {
            report_issue(s.text, "form not read");
        } else if (s.problem()) {
            report_problem(s);
        } else if (f.form == rtrcfg::QosTrafficShape::adaptive) {
            last->becn_rate = f.adaptive_rate;
        } else {
            last->fecn_adaptive = 1;
        }
    }

    /* ---- JunOS statements, replayed in configuration order ---- */
    void junos_replay(const QosStatement &s) {
        using K = QosStatement::Kind;
        line_ = s.line;
        /* An interface's statement is placed where its interface takes it. */
        if (s.kind != K::jn_intf_policer && s.kind != K::jn_cos_interface) rtrcfg::ledger::placed(s.line);
        if (s.kind == K::issue || s.kind == K::other_block) return s.problem() ? report_problem(s) : void();
        if (s.kind == K::jn_policer) return junos_policer(s);
        if (s.kind == K::jn_intf_policer) return junos_interface_policer(s);
        if (s.kind < K::jn_cos || s.kind > K::jn_next_hop_map) return;
        cos_seen_ = true;
        if (qos() == nullptr) return;
        switch (s.kind) {
        case K::jn_cos:
            if (s.problem()) report_problem(s);
            break;
        case K::jn_forwarding_class:
            Rtr_QoS_Class_Queue_Set_Class(qos()->class_queues, static_cast<uint32_t>(s.form<rtrcfg::QosForwardingClass>().queue),
                                          s.name.c_str());
            break;
        case K::jn_alias: {
            int32_t v = 0;
            if (!code_point(s.point, v)) return report_issue(s.text, "bad code point");
            Rtr_QoS_Code_Point_Alias_Insert(aliases(), static_cast<uint32_t>(s.form<rtrcfg::QosAlias>().kind), s.name.c_str(), v);
            break;
        }
        case K::jn_drop_profile:
            junos_drop_profile(s);
            break;
        case K::jn_scheduler:
            junos_scheduler(s);
            break;
        case K::jn_scheduler_map: {
            const rtrcfg::QosSchedulerMap &f = s.form<rtrcfg::QosSchedulerMap>();
            RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), s.name.c_str());
            RtrT_QoS_Traffic_Policy_Class *e = policy_entry(p, f.forwarding_class);
            entry_action(e, RTR_QOS_SET_FORWARDING_CLASS);
            RtrT_QoS_Traffic_Policy_Class_Set *fc =
                Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(e, RTR_QOS_SET_FORWARDING_CLASS);
            if (fc == nullptr) break;
            if (fc->value.text == nullptr) fc->value.text = prg_string_copy(f.forwarding_class.c_str());
            RtrT_QoS_Traffic_Policy_Class_Set *set = entry_action(e, RTR_QOS_SET_DWRR_PROFILE);
            if (set == nullptr) break;
            prg_mem_free(set->value.text);
            set->value.text = prg_string_copy(f.scheduler.c_str());
            break;
        }
        case K::jn_classifier:
            if (s.form<rtrcfg::QosClassifier>().import_default)
                imports_.push_back({s.name, s.form<rtrcfg::QosClassifier>().kind, false, s.line});
            else junos_classifier(s);
            break;
        case K::jn_rewrite: {
            const rtrcfg::QosRewrite &f = s.form<rtrcfg::QosRewrite>();
            if (f.import_default) {
                imports_.push_back({s.name, f.kind, true, s.line});
                break;
            }
            int32_t v = 0;
            if (!code_point(s.point, v, static_cast<uint32_t>(f.kind))) return report_issue(s.text, "bad code point");
            RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), s.name.c_str());
            if (RtrT_QoS_Traffic_Policy_Class_Set *set = entry_action(policy_entry(p, f.entry), kRewriteSets[f.kind]))
                set->value.number = v;
            break;
        }
        case K::jn_cos_interface:
            /* Policies are named before or after they are defined: taken once every statement is. */
            if (s.form<rtrcfg::QosCosInterface>().form == rtrcfg::QosCosInterface::output_policy ||
                s.form<rtrcfg::QosCosInterface>().form == rtrcfg::QosCosInterface::input_policy)
                cos_policies_.push_back(&s);
            else junos_cos_interface(s);
            break;
        case K::jn_next_hop_map:
            junos_next_hop_map(s);
            break;
        default:
            break;
        }
    }

    /* The next hops of a forwarding class of a next-hop map, in the order given. */
    void junos_next_hop_map(const QosStatement &s) {
        auto find = [](PrgT_List *list, const std::string &name) -> void * {
            for (int32_t k = 0, n = prg_list_size(list); k < n; ++k) {
                void *e = prg_list_access(list, k);
                /* both records begin with their name */
                if (const char *e_name = *static_cast<char **>(e); e_name && name == e_name) return e;
            }
            return nullptr;
        };
        auto *map = static_cast<RtrT_QoS_Next_Hop_Map *>(find(qos()->next_hop_maps, s.name));
        if (map == nullptr) {
            map = Rtr_QoS_Next_Hop_Map_Create();
            if (map == nullptr) return;
            map->name = prg_string_copy(s.name.c_str());
            map->forwarding_classes = prg_list_create();
            prg_list_insert(qos()->next_hop_maps, map, -1);
        }
        if (map->forwarding_classes == nullptr) return;
        const rtrcfg::QosNextHopMap &f = s.form<rtrcfg::QosNextHopMap>();
        auto *fc = static_cast<RtrT_QoS_Forwarding_Class *>(find(map->forwarding_classes, f.forwarding_class));
        if (fc == nullptr) {
            fc = static_cast<RtrT_QoS_Forwarding_Class *>(prg_mem_alloc(sizeof(RtrT_QoS_Forwarding_Class)));
            if (fc == nullptr) return;
            fc->name = prg_string_copy(f.forwarding_class.c_str());
            fc->next_hops = prg_list_create();
            prg_list_insert(map->forwarding_classes, fc, -1);
        }
        for (const std::string &h : f.hops) {
            RtrT_QoS_Next_Hop *hop = fc->next_hops != nullptr ? Rtr_QoS_Next_Hop_Create() : nullptr;
            if (hop == nullptr) break;
            Rtr_QoS_Next_Hop_Set_Type(hop, f.lsp ? 1 : 0);
            hop->value = prg_string_copy(h.c_str());
            prg_list_insert(fc->next_hops, hop, -1);
        }
        if (s.problem()) report_problem(s);
    }

    RtrT_QoS_Drop_Profile *drop_profile(const std::string &name) {
        RtrT_QoS_Drop_Profile *d = Rtr_QoS_Drop_Profile_Find_by_Name(qos(), name.c_str());
        if (d == nullptr) {
            d = Rtr_QoS_Drop_Profile_Create();
            if (d == nullptr) return nullptr;
            Rtr_QoS_Drop_Profile_Name_Set(d, name.c_str());
            prg_list_insert(qos()->drop_profiles, d, -1);
        }
        return d;
    }

    /* A drop profile's segmented point or interpolated values; a profile keeps one of the two. */
    void junos_drop_profile(const QosStatement &s) {
        using D = rtrcfg::QosDropProfile;
        const D &f = s.form<D>();
        RtrT_QoS_Drop_Profile *d = drop_profile(s.name);
        if (s.problem()) return report_problem(s);
        if (d == nullptr) return;
        if (f.form == D::point) {
            if (d->mode == RTR_QOS_DROP_MODE_INTERPOLATED)
                return report_issue(s.text, "segmented point in an interpolated profile");
            d->mode = RTR_QOS_DROP_MODE_SEGMENTED;
            if (d->values == nullptr) d->values = prg_list_create();
            RtrT_QoS_Drop_Profile_Value_Discrete *pt =
                d->values != nullptr ? Rtr_QoS_Drop_Profile_Value_Discrete_Create() : nullptr;
            if (pt == nullptr) return;
            pt->fill_level = f.fill_level;
            pt->drop_probability = f.probability;
            prg_list_insert(d->values, pt, -1);
        } else if (f.form == D::interpolate) {
            if (d->mode == RTR_QOS_DROP_MODE_SEGMENTED) return report_issue(s.text, "interpolation in a segmented profile");
            d->mode = RTR_QOS_DROP_MODE_INTERPOLATED;
            PrgT_List *&list = f.fill_levels ? d->values : d->probabilities;
            for (int32_t v : f.values) list = int_list_append(list, v);
        }
    }

    /* A scheduler's transmit rate, buffer size, priority or drop-profile map. */
    void junos_scheduler(const QosStatement &s) {
        using S = rtrcfg::QosScheduler;
        const S &f = s.form<S>();
        RtrT_QoS_DWRR_Profile *p = Rtr_QoS_DWRR_Profile_Get(qos(), s.name.c_str());
        if (s.problem()) return report_problem(s);
        if (p == nullptr) return;
        if (f.form == S::transmit_rate) {
            if (f.bandwidth_type != RTR_QOS_BANDWIDTH_UNSET) p->bandwidth_type = f.bandwidth_type;
            if (f.bandwidth_type == RTR_QOS_BANDWIDTH_ABSOLUTE || f.bandwidth_type == RTR_QOS_BANDWIDTH_RELATIVE)
                p->bandwidth_value = f.value;
            if (f.exact) p->exact = 1;
        } else if (f.form == S::buffer_size) {
            p->queue_limit_type = f.queue_limit_type;
            if (f.queue_limit_type != RTR_QOS_QUEUE_LIMIT_REMAINDER) p->queue_limit_value = f.value;
        } else if (f.form == S::priority) {
            p->priority = f.level;
        } else if (f.form == S::drop_profile_map) {
            RtrT_QoS_DWRR_Profile_Drop_Profile_Map *m = Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create();
            if (m == nullptr) return;
            m->drop_profile = drop_profile(f.drop_profile);
            m->loss_priority = f.loss_priority;
            m->protocol = f.protocol;
            prg_list_insert(p->drop_profile_maps, m, -1);
        }
    }

    /* The class entry of a policy for `name`, found ignoring case or appended. */
    static RtrT_QoS_Traffic_Policy_Class *policy_entry(RtrT_QoS_Traffic_Policy *p, const std::string &name) {
        if (p == nullptr) return nullptr;
        RtrT_QoS_Traffic_Policy_Class *e = Rtr_QoS_Traffic_Policy_Class_By_Name_Access(p, name.c_str());
        if (e == nullptr) {
            e = Rtr_QoS_Traffic_Policy_Class_Create();
            if (e == nullptr) return nullptr;
            e->class_name = prg_string_copy(name.c_str());
            prg_list_insert(p->classes, e, -1);
        }
        return e;
    }
    static RtrT_QoS_Traffic_Policy_Class_Set *entry_action(RtrT_QoS_Traffic_Policy_Class *e, int32_t type) {
        if (e == nullptr) return nullptr;
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(e, type);
        if (s == nullptr) {
            s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
            if (s == nullptr) return nullptr;
            s->type = type;
            prg_list_insert(e->sets, s, -1);
        }
        return s;
    }

    /* A classifier entry: the traffic class "C-F" matching the code points, and in the traffic
     * policy C its entry that assigns the forwarding class and loss priority. */
    void junos_classifier(const QosStatement &s) {
        const rtrcfg::QosClassifier &f = s.form<rtrcfg::QosClassifier>();
        PrgT_List *points = nullptr;
        for (const rtrcfg::QosCodePoint &cp : s.points) {
            int32_t v = 0;
            if (!code_point(cp, v, static_cast<uint32_t>(f.kind))) {
                prg_list_destroy(points, 1);
                return report_issue(s.text, "bad code point");
            }
            points = int_list_append(points, v);
        }
        /* One class per forwarding class; a second loss priority of the same forwarding class gets
         * a class of its own, named with it. */
        const int32_t plp = f.high_loss ? 2 : 1;
        std::string cls = s.name + "-" + f.forwarding_class;
        if (auto [it, fresh] = class_plp_.emplace(cls, plp); !fresh && it->second != plp) {
            cls += f.high_loss ? "-high" : "-low";
            class_plp_.emplace(cls, plp);
        }
        for (int32_t i = 0, n = prg_list_size(points); i < n; ++i)
            classified_[s.name].insert(*static_cast<int32_t *>(prg_list_access(points, i)));
        RtrT_QoS_Traffic_Class *c = Rtr_QoS_Traffic_Class_Get(qos(), cls.c_str());
        RtrT_QoS_Traffic_Class_Match *m = c != nullptr ? Rtr_QoS_Traffic_Class_Match_Create() : nullptr;
        if (m == nullptr) {
            prg_list_destroy(points, 1);
            return;
        }
        c->match_mode = RTR_QOS_CLASS_MATCH_ANY;
        static constexpr int32_t kMatchKinds[] = {RTR_QOS_MATCH_DSCP, RTR_QOS_MATCH_MPLS_EXP_ANY, RTR_QOS_MATCH_PRECEDENCE,
                                                  RTR_QOS_MATCH_COS_ANY};
        m->type = kMatchKinds[f.kind];
        if (m->type == RTR_QOS_MATCH_DSCP || m->type == RTR_QOS_MATCH_PRECEDENCE) m->value.list = points;
        else m->value_list = points;
        prg_list_insert(c->matches, m, -1);
        RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), s.name.c_str());
        RtrT_QoS_Traffic_Policy_Class *e = policy_entry(p, cls);
        RtrT_QoS_Traffic_Policy_Class_Set *fc = entry_action(e, RTR_QOS_SET_FORWARDING_CLASS);
        if (fc == nullptr) return;
        if (fc->value.text == nullptr) fc->value.text = prg_string_copy(f.forwarding_class.c_str());
        if (RtrT_QoS_Traffic_Policy_Class_Set *set = entry_action(e, RTR_QOS_SET_LOSS_PRIORITY)) set->value.number = plp;
    }

    /* "import default" of a classifier: the module's default table of its kind, by code point,
     * for the code points the classifier does not map itself; the forwarding classes are those
     * of the table's queues, as the file names them. */
    void classifier_defaults_fill(const std::string &name, int32_t kind) {
        struct Table {
            PrgT_List *(*keys)() noexcept;
            int32_t (*queue)(const char *) noexcept;
            int32_t (*plp)(const char *) noexcept;
        };
        static constexpr Table kTables[] = {
            {Rtr_QoS_Def_Classifier_DSCP_Code_Points_Get, Rtr_QoS_Def_Classifier_DSCP_Get_Queue,
             Rtr_QoS_Def_Classifier_DSCP_Get_PLP},
            {Rtr_QoS_Def_Classifier_EXP_Code_Points_Get, Rtr_QoS_Def_Classifier_EXP_Get_Queue,
             Rtr_QoS_Def_Classifier_EXP_Get_PLP},
            {Rtr_QoS_Def_Classifier_Prec_Code_Points_Get, Rtr_QoS_Def_Classifier_Prec_Get_Queue,
             Rtr_QoS_Def_Classifier_Prec_Get_PLP},
            {Rtr_QoS_Def_Classifier_8021P_Code_Points_Get, Rtr_QoS_Def_Classifier_8021P_Get_Queue,
             Rtr_QoS_Def_Classifier_8021P_Get_PLP},
        };
        if (kind < 0 || kind > 3) return;
        const Table &t = kTables[kind];
        PrgT_List *keys = t.keys();
        std::vector<std::pair<int32_t, std::string>> points; /* in code-point order */
        for (int32_t i = 0, n = prg_list_size(keys); i < n; ++i) {
            const char *key = static_cast<const char *>(prg_list_access(keys, i));
            if (key == nullptr) continue;
            points.emplace_back(static_cast<int32_t>(std::strtol(key, nullptr, 10)), key);
        }
        prg_list_destroy(keys, 1);
        std::sort(points.begin(), points.end());
        const auto own = classified_.find(name);
        std::vector<QosStatement> entries; /* one per forwarding class and loss priority */
        for (const auto &[value, key] : points) {
            if (own != classified_.end() && own->second.count(value) != 0) continue;
            char *fc = Rtr_QoS_Class_Queue_Lookup_Class(qos()->class_queues, static_cast<uint32_t>(t.queue(key.c_str())));
            if (fc == nullptr) continue;
            const bool high = t.plp(key.c_str()) == 1;
            auto e = std::find_if(entries.begin(), entries.end(), [&](const QosStatement &x) {
                const rtrcfg::QosClassifier &f = x.form<rtrcfg::QosClassifier>();
                return f.forwarding_class == fc && f.high_loss == high;
            });
            if (e == entries.end()) {
                e = entries.emplace(entries.end());
                e->name = name;
                rtrcfg::QosClassifier &f = e->detail.emplace<rtrcfg::QosClassifier>();
                f.kind = static_cast<rtrcfg::QosCodePointKind>(kind);
                f.forwarding_class = fc;
                f.high_loss = high;
            }
            e->points.push_back({value, {}});
            prg_mem_free(fc);
        }
        for (const QosStatement &e : entries) junos_classifier(e);
    }

    /* "import default" of a rewrite rule: the default code point of each forwarding class and
     * loss priority the rule does not set itself. DSCP takes the module's default table; the
     * three-bit kinds the vendor's default rewrite through the default aliases of the kind (EXP
     * and 802.1p: best effort be and be1, expedited forwarding ef and ef1, assured forwarding af11
     * and af12, network control nc1 and nc2, the low loss priority first, so that the rewrite
     * agrees with the default classifier; IP precedence has no be1, ef1 or af12, so those keep
     * their low loss priority's value at both). */
    void rewrite_defaults_fill(const std::string &name, int32_t kind) {
        static constexpr int32_t kThreeBit[3][4][2] = {
            {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, /* MPLS EXP, by queue and loss priority */
            {{0, 0}, {5, 5}, {1, 1}, {6, 7}}, /* IP precedence */
            {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, /* IEEE 802.1p */
        };
        if (kind < 0 || kind > 3) return;
        if (kind == 0) Rtr_QoS_Def_Rewrite_DSCP_Init();
        RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), name.c_str());
        for (int32_t queue = 0; queue < 4; ++queue) {
            char *fc = Rtr_QoS_Class_Queue_Lookup_Class(qos()->class_queues, static_cast<uint32_t>(queue));
            if (fc == nullptr) continue;
            for (int32_t plp = 0; plp < 2; ++plp) {
                const std::string entry = std::string(fc) + (plp == 1 ? " high" : " low");
                if (Rtr_QoS_Traffic_Policy_Class_By_Name_Access(p, entry.c_str()) != nullptr) continue;
                const int32_t v =
                    kind == 0 ? Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(queue, plp) : kThreeBit[kind - 1][queue][plp];
                RtrT_QoS_Traffic_Policy_Class_Set *set =
                    v >= 0 ? entry_action(policy_entry(p, entry), kRewriteSets[kind]) : nullptr;
                if (set != nullptr) set->value.number = v;
            }
            prg_mem_free(fc);
        }
    }

    /* The scheduler maps, classifiers and rewrite rules interfaces name, once every statement is
     * read: an interface names only what the file defines, or a default classifier or rewrite
     * rule ("classifiers dscp default"), which is made under the name "dscp-default" (a rewrite
     * rule "dscp-default-rewrite"). */
    void junos_interface_policies() {
        static constexpr const char *kKinds[] = {"dscp", "exp", "inet-precedence", "ieee-802.1"};
        static constexpr const char *kUndefined[] = {"undefined scheduler map", "undefined classifier", "undefined rewrite rule"};
        using C = rtrcfg::QosCosInterface;
        static_assert(std::size(kUndefined) == C::rewrite_rule + 1, "a reason for each policy");
        for (const QosStatement *s : cos_policies_) {
            const C &f = s->form<C>();
            line_ = s->line;
            RtrT_Interface *rec = interface(s->scope);
            if (rec == nullptr) {
                report_issue(s->text, kCosInterfaceNotConfigured);
                continue;
            }
            if (const char *kind = rowless_kind(rec)) {
                report_issue(s->text, std::string("not read: the model has no QoS row for a ") + kind + " interface");
                continue;
            }
            std::string name = s->name;
            if (Rtr_QoS_Traffic_Policy_Find_By_Name(qos(), name.c_str()) == nullptr) {
                if (name != "default" || f.kind == rtrcfg::cp_other || f.policy == C::scheduler_map) {
                    report_issue(s->text, kUndefined[f.policy]);
                    continue;
                }
                const bool rewrite = f.policy == C::rewrite_rule;
                name = std::string(kKinds[f.kind]) + (rewrite ? "-default-rewrite" : "-default");
                if (Rtr_QoS_Traffic_Policy_Find_By_Name(qos(), name.c_str()) == nullptr) {
                    if (rewrite) rewrite_defaults_fill(name, f.kind);
                    else classifier_defaults_fill(name, f.kind);
                }
            }
            RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
            if (iq == nullptr) continue;
            interface_placed(rec, s->line);
            rtr_text_list_append(f.form == C::output_policy ? &iq->outbound_policies : &iq->inbound_policies, name.c_str());
        }
    }

    /* An interface's shaping rate. */
    void junos_cos_interface(const QosStatement &s) {
        RtrT_Interface *rec = interface(s.scope);
        if (rec == nullptr) return report_issue(s.text, kCosInterfaceNotConfigured);
        if (const char *kind = rowless_kind(rec))
            return report_issue(s.text, std::string("not read: the model has no QoS row for a ") + kind + " interface");
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        if (s.problem()) return report_problem(s);
        if (iq == nullptr) return;
        interface_placed(rec, s.line);
        if (s.form<rtrcfg::QosCosInterface>().form == rtrcfg::QosCosInterface::shaper)
            if (RtrT_QoS_Traffic_Shaper *sh = shaper_new(s.shaper, s.scope)) prg_list_insert(iq->traffic_shapers, sh, -1);
    }

    /* Each firewall policer the file defines, and whether its rate is read: one whose rate is not
     * is never made (at rate 0 it would drop every packet of the interfaces that name it). */
    void policer_rates_fill() {
        using P = rtrcfg::QosJnPolicer;
        for (const QosStatement &s : config_.qos) {
            if (s.kind != QosStatement::Kind::jn_policer) continue;
            const P::Form form = s.form<P>().form;
            policer_rates_[s.name] |= !s.problem() && (form == P::bandwidth_limit || form == P::bandwidth_percent);
            if (form == P::then_discard) policer_discards_.insert(s.name);
        }
    }

    /* A firewall policer: its one rule's rate, burst or what it does beyond them. */
    void junos_policer(const QosStatement &s) {
        if (const auto it = policer_rates_.find(s.name); it == policer_rates_.end() || !it->second)
            return s.problem() ? report_problem(s) : report_issue(s.text, rtrcfg::kPolicerLeftOut);
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), s.name.c_str());
        if (p == nullptr) return;
        RtrT_QoS_Policer_Details *d = prg_list_size(p->details) > 0
                                          ? static_cast<RtrT_QoS_Policer_Details *>(prg_list_access(p->details, 0))
                                          : rule_new(p, 0, std::nullopt, std::nullopt, std::nullopt);
        if (s.problem()) return report_problem(s);
        if (d == nullptr) return;
        using P = rtrcfg::QosJnPolicer;
        const P &f = s.form<P>();
        switch (f.form) {
        case P::bandwidth_limit:
            d->average_rate = d->peak_rate = f.bandwidth;
            break;
        case P::bandwidth_percent:
            d->average_rate = d->peak_rate = f.percent;
            d->bandwidth_relative = 1;
            break;
        case P::burst_size:
            d->conform_burst = d->excess_burst = f.burst;
            break;
        case P::then_discard:
            d->exceed_action = RTR_QOS_POLICER_ACTION_DROP;
            d->exceed_set_type = RTR_QOS_POLICER_SET_NONE;
            break;
        case P::then_loss_priority:
        case P::then_forwarding_class: {
            /* what exceeds the rate is sent on, its loss priority or class changed, unless the
             * policer discards it; a forwarding class, and a medium loss priority, have no place
             * among the policer's markings */
            const std::string what =
                s.text + (f.form == P::then_loss_priority ? " then loss-priority" : " then forwarding-class");
            if (policer_discards_.count(s.name) > 0) return report_issue(what, rtrcfg::kPolicerDiscards);
            d->exceed_action = RTR_QOS_POLICER_ACTION_TRANSMIT;
            if (f.form == P::then_forwarding_class || f.loss_priority == 0)
                return report_issue(what, rtrcfg::kPoliceMarkingUnheld);
            d->exceed_set_type = RTR_QOS_POLICER_SET_LOSS_PRIORITY;
            d->exceed_set_value = f.loss_priority;
            break;
        }
        default:
            break;
        }
    }

    /* An interface unit's input or output policer. */
    void junos_interface_policer(const QosStatement &s) {
        RtrT_Interface *rec = interface(s.scope);
        if (rec == nullptr) return report_issue(s.text, "not read: its interface is not imported");
        if (const char *kind = rowless_kind(rec))
            return report_issue(s.text, std::string("not read: the model has no QoS row for a ") + kind + " interface");
        const auto rated = policer_rates_.find(s.name);
        if (rated == policer_rates_.end()) return report_issue(s.text, rtrcfg::kUndefinedPolicer);
        if (!rated->second) return report_issue(s.text, rtrcfg::kPolicerRateNotRead);
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        if (iq == nullptr) return;
        interface_placed(rec, s.line);
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), s.name.c_str());
        using D = rtrcfg::QosJnIntfPolicer;
        if (s.form<D>().direction == D::input) iq->inbound_policer = p;
        else if (s.form<D>().direction == D::output) iq->outbound_policer = p;
    }

    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    RtrT_QoS *qos_ = nullptr;
    RtrT_QoS_Code_Point_Alias *aliases_ = nullptr;
    std::unordered_map<std::string, RtrT_Interface *> intf_by_name_;
    int32_t line_ = 0; /* the line of the statement being built */
    RtrT_QoS_Traffic_Class *class_ = nullptr;
    bool class_out_ = false;                                 /* the open class map is left out */
    bool class_any_ = false;                                 /* the open class map takes every packet */
    bool entry_out_ = false;                                 /* the open policy-map class is left out */
    std::unordered_map<std::string, ClassFate> class_fates_; /* IOS: each class map's fate */
    /* IOS: the criteria of each class map as the file gives them, those the class record holds
     * with their matches */
    struct ClassKey {
        std::string key;
        RtrT_QoS_Traffic_Class_Match *match;
    };
    std::unordered_map<std::string, std::vector<ClassKey>> class_keys_;
    std::string class_name_;                                         /* IOS: the open class map */
    rtrcfg::RouteMapListNames acl_names_;                            /* the access lists the device holds */
    std::unordered_set<std::string> acl_widened_;                    /* ... those that lost a deny entry */
    std::unordered_set<int32_t> rate_limit_lists_;                   /* IOS: the rate-limit lists defined */
    std::unordered_set<std::string> policy_names_;                   /* IOS: the policy maps defined */
    std::unordered_map<const QosStatement *, std::string> refusals_; /* IOS: removals refused, and why */
    std::unordered_map<std::string, bool> policer_rates_;            /* JunOS: each policer, whether its rate is read */
    std::unordered_set<std::string> policer_discards_;               /* JunOS: the policers that discard */
    RtrT_QoS_Table_Map *map_ = nullptr;
    RtrT_QoS_Traffic_Policy *policy_ = nullptr;
    RtrT_QoS_Traffic_Policy_Class *entry_ = nullptr;
    RtrT_QoS_Class_Based_WFQ_Profile *wfq_ = nullptr;
    RtrT_QoS_MDRR_Profile *mdrr_ = nullptr;
    RtrT_QoS_WRED_Profile *wred_ = nullptr;
    RtrT_QoS_Policer_Details *police_ = nullptr;
    bool police_two_colours_ = false;      /* police_ is an NX-OS policer without a peak rate */
    std::array<bool, 3> stages_written_{}; /* the stages of the rule being built that its statements gave */
    std::array<bool, 3> stages_marked_{};  /* ... and those that hold a marking */
    bool cos_seen_ = false;
    /* JunOS: what a rewrite rule of each code-point kind sets */
    static constexpr int32_t kRewriteSets[] = {RTR_QOS_SET_DSCP, RTR_QOS_SET_MPLS_EXP_IMPOSITION, RTR_QOS_SET_PRECEDENCE,
                                               RTR_QOS_SET_COS};
    struct DefaultImport {
        std::string name;
        int32_t kind;
        bool rewrite;
        int32_t line;
    };
    std::vector<DefaultImport> imports_;                                      /* "import default", in order */
    std::unordered_map<std::string, std::unordered_set<int32_t>> classified_; /* classifier: its own code points */
    std::unordered_map<std::string, int32_t> class_plp_;                      /* classifier class: its loss priority */
    std::vector<const QosStatement *> cos_policies_;                          /* interface policies, in order */
};

} // namespace

void qos_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept {
    if (desc == nullptr || config.qos_statements.empty()) return;
    try {
        QosBuilder builder(desc, config, records);
        builder.run();
        if (!builder.report.issues.empty()) post_parse_issues(builder.report, file_name);
    } catch (...) {
        /* Out of memory half way: what was built stays with the description and is freed with it. */
    }
}

} // namespace rtrrec
