/* The QoS records of a router description from the QoS statements of a parsed configuration,
 * through the module's exported Rtr_QoS_* functions and the open record members. Profiles that
 * IOS configures inside a policy-map class (policer, shaper, RED/WRED, class-based WFQ) are named
 * "POLICY/CLASS"; those configured on an interface are named after the interface. */
#include "qos_build.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/config_text.h"
#include "common/qos_ir.h"
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "plugin_records.h"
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
using rtrcfg::QosLine;
using rtrcfg::QosStatement;
using rtrcfg::text::iequals;

namespace {

using Words = std::vector<std::string_view>;

bool kw(const Words &w, std::size_t i, std::string_view word) { return i < w.size() && iequals(w[i], word); }
std::string_view at(const Words &w, std::size_t i) { return i < w.size() ? w[i] : std::string_view{}; }

bool number(std::string_view s, int64_t min, int64_t max, int32_t &out) {
    int64_t v = 0;
    if (!rtrcfg::text::parse_int(s, min, max, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

/* A rate in bits per second: a plain number, or JunOS "8m", "100k"; up to what a 32-bit shaper
 * rate holds when `int_range` is set. */
bool rate(std::string_view s, double &bps) { return rtrcfg::text::parse_rate(s, 1.0, bps) && bps >= 0; }

PrgT_List *int_list_append(PrgT_List *list, int32_t v) {
    if (list == nullptr) list = prg_list_create();
    prg_list_insert(list, rtr_QoS_create_int_ptr(v), -1);
    return list;
}

struct Named_Value {
    std::string_view name;
    int32_t value;
};
/* IOS keywords of the IP precedence values. */
constexpr Named_Value kPrecedenceNames[] = {{"routine", 0},        {"priority", 1}, {"immediate", 2}, {"flash", 3},
                                            {"flash-override", 4}, {"critical", 5}, {"internet", 6},  {"network", 7}};

class QosBuilder {
public:
    QosBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records)
        : desc_(desc), config_(config) {
        for (std::size_t i = 0; i < records.size() && i < config.interfaces.size(); ++i)
            if (records[i] != nullptr) intf_by_name_.emplace(config.interfaces[i].name, records[i]);
    }
    ~QosBuilder() {
        /* The alias table stays with a JunOS QoS record; otherwise it only served the lookups. */
        if (aliases_ != nullptr) Rtr_QoS_Code_Point_Alias_Destroy(aliases_);
    }

    void run() {
        const bool junos = config_.junos();
        Words w;
        if (junos) {
            for (const QosLine &l : config_.qos_statements) {
                rtrcfg::text::split_words(l.text, w);
                if (w.empty()) continue;
                line_ = &l;
                junos_statement(l, w);
            }
        } else {
            for (const QosStatement &s : rtrcfg::read_ios_qos(config_)) ios_replay(s, w);
        }
        if (junos && cos_seen_) Rtr_QoS_Jun_Default_DWRR_Profiles_Create(qos());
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
    void issue(const Words &w, std::size_t words, const char *reason) {
        std::size_t n = std::min(words, w.size());
        rtrcfg::text::add_issue(report, rtrcfg::text::join(std::span<const std::string_view>(w.data(), n), 0), reason,
                                line_->line);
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
    RtrT_QoS_Code_Point_Alias *aliases() {
        if (aliases_ == nullptr) {
            aliases_ = Rtr_QoS_Code_Point_Alias_Create();
            Rtr_QoS_Code_Point_Alias_Init(aliases_);
        }
        return aliases_;
    }

    /* ---- code points ---- */
    bool dscp_value(std::string_view s, int32_t &out) {
        if (number(s, 0, 63, out)) return true;
        if (iequals(s, "default")) {
            out = 0;
            return true;
        }
        std::string lower(s);
        for (char &c : lower) c = rtrcfg::text::ascii_lower(c);
        out = Rtr_QoS_Code_Point_Alias_Lookup(aliases(), 0, lower.c_str());
        return out >= 0;
    }
    static bool precedence_value(std::string_view s, int32_t &out) {
        if (number(s, 0, 7, out)) return true;
        for (const Named_Value &n : kPrecedenceNames)
            if (iequals(s, n.name)) {
                out = n.value;
                return true;
            }
        return false;
    }
    /* JunOS code point: a bit string, or an alias of the kind. */
    bool junos_code_point(uint32_t kind, std::string_view s, int32_t &out) {
        if (!s.empty() && s.find_first_not_of("01") == std::string_view::npos && s.size() <= 6) {
            out = 0;
            for (char c : s) out = out * 2 + (c - '0');
            return true;
        }
        std::string name(s);
        out = Rtr_QoS_Code_Point_Alias_Lookup(aliases(), kind, name.c_str());
        return out >= 0;
    }

    /* ---- IOS statements, replayed in configuration order ---- */
    void ios_replay(const QosStatement &s, Words &w) {
        const QosLine &l = config_.qos_statements[s.index];
        line_ = &l;
        /* A typed top-level statement closes the block the builder had open. */
        if (s.kind != QosStatement::Kind::raw && l.scope.empty() && l.depth == 0) block_ = Block::none;
        switch (s.kind) {
        case QosStatement::Kind::raw:
            rtrcfg::text::split_words(l.text, w);
            if (!l.scope.empty()) ios_interface(l, w);
            else ios_global(l, w);
            break;
        case QosStatement::Kind::issue:
            rtrcfg::text::add_issue(report, s.text, s.reason, s.line);
            break;
        case QosStatement::Kind::other_block:
            break;
        case QosStatement::Kind::class_map:
            class_ = Rtr_QoS_Traffic_Class_Get(qos(), s.name.c_str());
            class_->match_mode = s.from;
            block_ = Block::class_map;
            break;
        case QosStatement::Kind::class_map_description:
            Rtr_QoS_Traffic_Class_Description_Set(class_, s.name.c_str());
            break;
        case QosStatement::Kind::policy_map:
            policy_ = Rtr_QoS_Traffic_Policy_Get(qos(), s.name.c_str());
            block_ = Block::policy_map;
            break;
        case QosStatement::Kind::policy_map_description:
            entry_ = nullptr;
            Rtr_QoS_Traffic_Policy_Description_Set(policy_, s.name.c_str());
            break;
        case QosStatement::Kind::table_map:
            map_ = Rtr_QoS_Table_Map_Get(qos(), s.name.c_str());
            break;
        case QosStatement::Kind::table_map_mapping: {
            RtrT_QoS_Table_Map_Mapping *m = Rtr_QoS_Table_Map_Mapping_Create();
            m->original_value = s.from;
            m->new_value = s.to;
            prg_list_insert(map_->mappings, m, -1);
            break;
        }
        case QosStatement::Kind::table_map_default:
            map_->default_mapping = s.to;
            break;
        }
    }

    /* ---- IOS global statements the reader passes on raw ---- */
    void ios_global(const QosLine &l, const Words &w) {
        if (l.depth == 0) {
            block_ = Block::none;
            if (kw(w, 0, "priority-list")) priority_list(w);
            else if (kw(w, 0, "queue-list")) queue_list(w);
            else if (kw(w, 0, "access-list") && kw(w, 1, "rate-limit")) rate_limit_acl(w);
            return;
        }
        if (block_ == Block::class_map && l.depth == 1) {
            if (kw(w, 0, "match")) class_match(w);
        } else if (block_ == Block::policy_map) {
            if (l.depth == 1) {
                entry_ = nullptr;
                if (kw(w, 0, "class") && w.size() > 1) policy_class(w);
            } else if (l.depth == 2 && entry_ != nullptr) {
                policy_action(w);
            } else if (l.depth == 3 && police_ != nullptr) {
                police_action_words(police_, w, 0);
            }
        }
    }

    RtrT_QoS_Traffic_Class_Match *class_match_new(int32_t type, int32_t match_not) {
        RtrT_QoS_Traffic_Class_Match *m = Rtr_QoS_Traffic_Class_Match_Create();
        m->type = type;
        m->match_not = match_not;
        prg_list_insert(class_->matches, m, -1);
        return m;
    }

    /* "match [not] CRITERION ..." of a class map. */
    void class_match(const Words &w) {
        std::size_t i = 1;
        int32_t neg = 0;
        if (kw(w, i, "not")) {
            neg = 1;
            ++i;
        }
        if (kw(w, i, "ip") && (kw(w, i + 1, "dscp") || kw(w, i + 1, "precedence") || kw(w, i + 1, "rtp"))) ++i;
        std::string_view what = at(w, i);
        std::string_view arg = at(w, i + 1);
        int32_t v = 0;
        if (iequals(what, "dscp") || iequals(what, "precedence") || iequals(what, "cos")) {
            const bool dscp = iequals(what, "dscp"), prec = iequals(what, "precedence");
            PrgT_List *list = nullptr;
            for (std::size_t k = i + 1; k < w.size(); ++k) {
                bool ok = dscp ? dscp_value(w[k], v) : prec ? precedence_value(w[k], v) : number(w[k], 0, 7, v);
                if (!ok) {
                    prg_list_destroy(list, 1);
                    return issue(w, i + 1, "bad value");
                }
                list = int_list_append(list, v);
            }
            if (list == nullptr) return issue(w, i + 1, "missing value");
            class_match_new(dscp ? 11 : prec ? 12 : 3, neg)->value.list = list;
        } else if (iequals(what, "access-group")) {
            std::size_t k = kw(w, i + 1, "name") ? i + 2 : i + 1;
            if (k >= w.size()) return issue(w, i + 1, "missing access list");
            class_match_new(1, neg)->value.text = prg_string_copy(std::string(w[k]).c_str());
        } else if (iequals(what, "protocol") || iequals(what, "input-interface") || iequals(what, "class-map")) {
            if (arg.empty()) return issue(w, i + 1, "missing name");
            int32_t type = iequals(what, "protocol") ? 17 : iequals(what, "class-map") ? 2 : 10;
            class_match_new(type, neg)->value.text = prg_string_copy(std::string(arg).c_str());
        } else if (iequals(what, "rtp")) {
            int32_t first = 0, range = 0;
            if (!number(arg, 2000, 65535, first) || !number(at(w, i + 2), 0, 16383, range))
                return issue(w, i + 1, "bad port range");
            RtrT_QoS_Traffic_Class_Match *m = class_match_new(13, neg);
            m->value.number = first;
            m->value.number2 = range;
        } else if (iequals(what, "packet") && kw(w, i + 1, "length")) {
            int32_t min = -1, max = -1;
            for (std::size_t k = i + 2; k + 1 < w.size(); k += 2) {
                int32_t *slot = kw(w, k, "min") ? &min : kw(w, k, "max") ? &max : nullptr;
                if (slot == nullptr || !number(w[k + 1], 1, 2000, *slot)) return issue(w, i + 2, "bad packet length");
            }
            if (min == -1 && max == -1) return issue(w, i + 2, "missing packet length");
            RtrT_QoS_Traffic_Class_Match *m = class_match_new(15, neg);
            m->value.number = min;
            m->value.number2 = max;
        } else if (iequals(what, "qos-group") || iequals(what, "discard-class") || iequals(what, "fr-dlci")) {
            if (!number(arg, 0, 1023, v)) return issue(w, i + 1, "bad value");
            class_match_new(iequals(what, "qos-group") ? 18 : iequals(what, "fr-dlci") ? 9 : 6, neg)->value.number = v;
        } else if (iequals(what, "fr-de")) {
            class_match_new(8, neg)->value.number = 1;
        } else if (iequals(what, "mpls") && kw(w, i + 1, "experimental")) {
            std::size_t k = kw(w, i + 2, "topmost") ? i + 3 : i + 2;
            PrgT_List *list = nullptr;
            for (; k < w.size(); ++k) {
                if (!number(w[k], 0, 7, v)) {
                    prg_list_destroy(list, 1);
                    return issue(w, i + 2, "bad value");
                }
                list = int_list_append(list, v);
            }
            if (list == nullptr) return issue(w, i + 2, "missing value");
            class_match_new(14, neg)->value_list = list;
        } else if ((iequals(what, "source-address") || iequals(what, "destination-address")) && kw(w, i + 1, "mac")) {
            if (at(w, i + 2).empty()) return issue(w, i + 2, "missing address");
            class_match_new(iequals(what, "source-address") ? 5 : 4, neg)->value.text =
                prg_string_copy(std::string(w[i + 2]).c_str());
        } else if (iequals(what, "vlan")) {
            if (arg.empty()) return issue(w, i + 1, "missing VLAN");
            class_match_new(23, neg)->value.text = prg_string_copy(std::string(arg).c_str());
        } else if (!iequals(what, "any")) {
            issue(w, i + 1, "match criterion not read");
        }
    }

    void policy_class(const Words &w) {
        std::size_t i = 1;
        if (kw(w, i, "type")) i += 2;
        if (i >= w.size()) return issue(w, w.size(), "missing class name");
        entry_ = Rtr_QoS_Traffic_Policy_Class_Create();
        entry_->class_name = prg_string_copy(std::string(w[i]).c_str());
        prg_list_insert(policy_->classes, entry_, -1);
        wfq_ = nullptr;
        mdrr_ = nullptr;
        wred_ = nullptr;
        police_ = nullptr;
    }

    std::string profile_name() const { return std::string(policy_->name) + "/" + entry_->class_name; }

    RtrT_QoS_Traffic_Policy_Class_Set *action_new(int32_t type) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
        s->type = type;
        prg_list_insert(entry_->sets, s, -1);
        return s;
    }

    /* The class's class-based WFQ profile, made on first need with nothing given. */
    RtrT_QoS_Class_Based_WFQ_Profile *class_wfq() {
        if (wfq_ == nullptr) {
            wfq_ = Rtr_QoS_Class_Based_WFQ_Profile_Create();
            Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(wfq_, profile_name().c_str());
            wfq_->bandwidth_value = wfq_->queue_limit = wfq_->burst_size = wfq_->default_dynamic_queues = -1;
            prg_list_insert(qos()->class_based_wfq_profiles, wfq_, -1);
            action_new(26)->value.profile = wfq_;
        }
        return wfq_;
    }

    /* The class's MDRR profile (IOS-XR queueing), made on first need with no bandwidth and no
     * queue limit: a class that only asks for priority leaves the bandwidth unwritten. */
    RtrT_QoS_MDRR_Profile *class_mdrr() {
        if (mdrr_ == nullptr) {
            const std::string name = profile_name();
            mdrr_ = Rtr_QoS_MDRR_Profile_Get(qos(), name.c_str());
            mdrr_->bandwidth_type = -1;
            action_new(30)->value.text = prg_string_copy(name.c_str());
        }
        return mdrr_;
    }

    /* IOS-XR "bandwidth [remaining] percent N", "bandwidth N [kbps|mbps|gbps]", "priority [level
     * N]", "queue-limit N [packets]": the class's MDRR profile. */
    void xr_queueing(const Words &w) {
        int32_t v = 0;
        if (kw(w, 0, "priority")) {
            class_mdrr()->priority = 1;
        } else if (kw(w, 0, "queue-limit")) {
            if (!number(at(w, 1), 1, INT32_MAX, v) || (w.size() > 2 && !kw(w, 2, "packets")))
                return issue(w, 1, "queue limit not read");
            class_mdrr()->queue_limit = v;
        } else if (kw(w, 1, "remaining") || kw(w, 1, "percent")) {
            const bool remaining = kw(w, 1, "remaining");
            const std::size_t k = remaining ? 2 : 1;
            if (!kw(w, k, "percent") || !number(at(w, k + 1), 1, 100, v)) return issue(w, 1, "bandwidth not read");
            RtrT_QoS_MDRR_Profile *p = class_mdrr();
            p->bandwidth_type = remaining ? 2 : 1;
            p->bandwidth_value = v;
        } else {
            static constexpr Named_Value kUnits[] = {{"kbps", 1}, {"mbps", 1000}, {"gbps", 1000000}};
            int32_t scale = w.size() > 2 ? 0 : 1;
            for (const Named_Value &u : kUnits)
                if (kw(w, 2, u.name)) scale = u.value;
            if (scale == 0 || !number(at(w, 1), 1, INT32_MAX / scale, v)) return issue(w, 1, "bandwidth not read");
            RtrT_QoS_MDRR_Profile *p = class_mdrr();
            p->bandwidth_type = 0;
            p->bandwidth_value = v * scale;
        }
    }

    /* What a policy-map class configures. */
    void policy_action(const Words &w) {
        int32_t v = 0;
        std::string_view what = at(w, 0);
        if (config_.ios_xr && (iequals(what, "bandwidth") || iequals(what, "priority") || iequals(what, "queue-limit"))) {
            xr_queueing(w);
        } else if (iequals(what, "set")) {
            policy_set(w);
        } else if (iequals(what, "bandwidth") || iequals(what, "priority")) {
            const bool prio = iequals(what, "priority");
            int32_t type = prio ? 4 : 1;
            std::size_t k = 1;
            if (kw(w, k, "remaining") && !prio) {
                type = 3;
                ++k;
            }
            if (kw(w, k, "percent")) {
                type = prio ? 5 : (type == 3 ? 3 : 2);
                ++k;
            }
            if (k < w.size() && !number(w[k], 1, 100000000, v)) return issue(w, 1, "bad bandwidth");
            if (k >= w.size() && !prio) return issue(w, 1, "missing bandwidth");
            RtrT_QoS_Class_Based_WFQ_Profile *p = class_wfq();
            p->bandwidth_type = type;
            if (k < w.size()) p->bandwidth_value = v;
            if (prio) {
                p->priority = 1;
                if (number(at(w, k + 1), 32, 2000000, v)) p->burst_size = v;
            }
        } else if (iequals(what, "queue-limit")) {
            if (!number(at(w, 1), 1, 1000000, v)) return issue(w, 1, "bad queue limit");
            class_wfq()->queue_limit = v;
        } else if (iequals(what, "fair-queue")) {
            RtrT_QoS_Class_Based_WFQ_Profile *p = class_wfq();
            if (number(at(w, 1), 16, 4096, v)) p->default_dynamic_queues = v;
        } else if (iequals(what, "police")) {
            policer_in_class(w);
        } else if (iequals(what, "shape")) {
            shape_in_class(w);
        } else if (iequals(what, "random-detect")) {
            random_detect(w, class_wred());
        } else if (iequals(what, "service-policy")) {
            if (at(w, 1).empty()) return issue(w, 1, "missing policy name");
            action_new(2)->value.text = prg_string_copy(std::string(w.back()).c_str());
        } else if (iequals(what, "drop")) {
            action_new(1);
        }
    }

    /* "set [ip] dscp|precedence V", "set cos|qos-group|discard-class V", "set mpls experimental
     * imposition|topmost V", "set fr-de", "set atm-clp". */
    void policy_set(const Words &w) {
        std::size_t i = 1;
        if (kw(w, i, "ip") && (kw(w, i + 1, "dscp") || kw(w, i + 1, "precedence"))) ++i;
        if (policy_set_from(w, i)) return;
        std::string_view what = at(w, i), arg = at(w, i + 1);
        int32_t v = 0;
        if (iequals(what, "dscp")) {
            if (!dscp_value(arg, v)) return issue(w, i + 1, "bad DSCP value");
            action_new(6)->value.number = v;
        } else if (iequals(what, "precedence")) {
            if (!precedence_value(arg, v)) return issue(w, i + 1, "bad precedence");
            action_new(11)->value.number = v;
        } else if (iequals(what, "cos") || iequals(what, "qos-group") || iequals(what, "discard-class")) {
            if (!number(arg, 0, iequals(what, "qos-group") ? 99 : 7, v)) return issue(w, i + 1, "bad value");
            action_new(iequals(what, "cos") ? 4 : iequals(what, "qos-group") ? 20 : 5)->value.number = v;
        } else if (iequals(what, "mpls") && kw(w, i + 1, "experimental")) {
            std::size_t k = i + 2;
            int32_t type = kw(w, k, "topmost") ? 15 : 12;
            if (kw(w, k, "topmost") || kw(w, k, "imposition")) ++k;
            if (!number(at(w, k), 0, 7, v)) return issue(w, k, "bad EXP value");
            action_new(type)->value.number = v;
        } else if (iequals(what, "fr-de")) {
            action_new(9);
        } else if (iequals(what, "atm-clp")) {
            action_new(3);
        } else {
            issue(w, i + 1, "marking not read");
        }
    }

    /* "set TARGET SOURCE table NAME": the target code point taken from the source one through a
     * table map ("set dscp cos table TM", "set mpls experimental imposition dscp table TM").
     * False when the statement is no such mapping; a mapping without a place in the model is
     * reported. */
    bool policy_set_from(const Words &w, std::size_t i) {
        std::size_t t = 0;
        while (i + t < w.size() && !kw(w, i + t, "table")) ++t;
        if (i + t >= w.size()) return false;
        if (i + t + 1 >= w.size()) return issue(w, i + t + 1, "missing table map"), true;
        std::vector<std::string> words;
        for (std::size_t k = i; k < i + t; ++k) {
            if (kw(w, k, "ip") || kw(w, k, "experimental") || kw(w, k, "exp")) continue;
            std::string word(w[k]);
            for (char &c : word) c = rtrcfg::text::ascii_lower(c);
            words.push_back(std::move(word));
        }
        std::size_t used = words.size() > 1 && words[0] == "mpls" ? 2 : 1;
        std::string target, source;
        for (std::size_t k = 0; k < words.size(); ++k) (k < used ? target : source) += (k == 0 || k == used ? "" : " ") + words[k];
        struct Mapping {
            std::string_view target, source;
            int32_t type;
        };
        static constexpr Mapping kMappings[] = {
            {"dscp", "cos", 7},
            {"dscp", "qos-group", 8},
            {"mpls imposition", "dscp", 13},
            {"mpls imposition", "precedence", 14},
            {"mpls topmost", "qos-group", 16},
            {"precedence", "cos", 18},
            {"precedence", "qos-group", 19},
            {"qos-group", "dscp", 21},
            {"qos-group", "mpls topmost", 22},
            {"qos-group", "mpls", 22},
            {"qos-group", "precedence", 23},
        };
        for (const Mapping &m : kMappings)
            if (target == m.target && source == m.source) {
                const std::string name(w[i + t + 1]);
                RtrT_QoS_Traffic_Policy_Class_Set *s = action_new(m.type);
                char *text = prg_string_copy(name.c_str());
                if (m.type == 13 || m.type == 14 || m.type == 16) s->text2 = text;
                else s->value.text = text;
                return true;
            }
        issue(w, i + t + 1, "mapping not read");
        return true;
    }

    /* conform/exceed/violate "ACTION [VALUE]"; returns the words used, 0 when unreadable. */
    std::size_t police_action(const Words &w, std::size_t k, int32_t &action, int32_t &set_type, int32_t &set_value) {
        struct Marking {
            std::string_view word;
            int32_t set_type;
            bool dscp;
        };
        static constexpr Marking kMarkings[] = {{"set-dscp-transmit", 2, true},
                                                {"set-prec-transmit", 7, false},
                                                {"set-qos-transmit", 8, false},
                                                {"set-mpls-exp-imposition-transmit", 5, false},
                                                {"set-mpls-exp-transmit", 5, false}};
        std::string_view a = at(w, k);
        set_type = 0;
        set_value = 0;
        if (iequals(a, "transmit")) {
            action = 3;
            return 1;
        }
        if (iequals(a, "drop")) {
            action = 1;
            return 1;
        }
        if (iequals(a, "continue")) {
            action = 2;
            return 1;
        }
        if (iequals(a, "set-clp-transmit") || iequals(a, "set-frde-transmit")) {
            action = 3;
            set_type = iequals(a, "set-clp-transmit") ? 1 : 4;
            return 1;
        }
        for (const Marking &m : kMarkings)
            if (iequals(a, m.word)) {
                int32_t v = 0;
                bool ok = m.dscp ? dscp_value(at(w, k + 1), v) : number(at(w, k + 1), 0, 99, v);
                if (!ok) return 0;
                action = 3;
                set_type = m.set_type;
                set_value = v;
                return 2;
            }
        return 0;
    }

    /* "conform-action A", "exceed-action A", "violate-action A" from word k on. */
    bool police_action_words(RtrT_QoS_Policer_Details *d, const Words &w, std::size_t k) {
        while (k < w.size()) {
            std::size_t used = 0;
            if (kw(w, k, "conform-action"))
                used = police_action(w, k + 1, d->conform_action, d->conform_set_type, d->conform_set_value);
            else if (kw(w, k, "exceed-action"))
                used = police_action(w, k + 1, d->exceed_action, d->exceed_set_type, d->exceed_set_value);
            else if (kw(w, k, "violate-action"))
                used = police_action(w, k + 1, d->violate_action, d->violate_set_type, d->violate_set_value);
            if (used == 0) {
                issue(w, k + 1, "policing action not read");
                return false;
            }
            k += used + 1;
        }
        return true;
    }

    /* A new policing rule: conform transmit, exceed drop, no violate stage, no match. */
    static RtrT_QoS_Policer_Details *rule_new(RtrT_QoS_Policer *p, double cir, int32_t bc, int32_t be, double pir) {
        RtrT_QoS_Policer_Details *d = Rtr_QoS_Policer_Details_Create();
        d->match_value = -1;
        d->average_rate = cir;
        d->peak_rate = pir > 0 ? pir : cir;
        d->conform_burst = bc;
        d->excess_burst = be >= 0 ? be : bc;
        d->conform_action = 3;
        d->exceed_action = 1;
        prg_list_insert(p->details, d, -1);
        return d;
    }

    /* "police [cir] CIR [bc] [BC] [be|pir ...] [actions]", "police cir percent P ...". */
    void policer_in_class(const Words &w) {
        double cir = -1, pir = -1, x = 0;
        int32_t bc = -1, be = -1, v = 0;
        bool relative = false;
        std::size_t k = 1;
        while (k < w.size() && !kw(w, k, "conform-action") && !kw(w, k, "exceed-action") && !kw(w, k, "violate-action")) {
            std::string_view a = w[k];
            if ((iequals(a, "cir") || iequals(a, "rate")) && kw(w, k + 1, "percent") && number(at(w, k + 2), 1, 100, v)) {
                cir = v;
                relative = true;
                k += 3;
            } else if ((iequals(a, "cir") || iequals(a, "rate")) && rate(at(w, k + 1), x)) {
                cir = x;
                k += 2;
            } else if (iequals(a, "pir") && rate(at(w, k + 1), x)) {
                pir = x;
                k += 2;
            } else if ((iequals(a, "bc") || iequals(a, "burst")) && number(at(w, k + 1), 0, INT32_MAX, v)) {
                bc = v;
                k += 2;
            } else if ((iequals(a, "be") || iequals(a, "peak-burst")) && number(at(w, k + 1), 0, INT32_MAX, v)) {
                be = v;
                k += 2;
            } else if (cir < 0 && rate(a, x)) {
                cir = x;
                ++k;
            } else if (cir >= 0 && bc < 0 && number(a, 0, INT32_MAX, v)) {
                bc = v;
                ++k;
            } else if (cir >= 0 && bc >= 0 && be < 0 && number(a, 0, INT32_MAX, v)) {
                be = v;
                ++k;
            } else {
                return issue(w, 1, "policer not read");
            }
        }
        if (cir < 0) return issue(w, 1, "missing rate");
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), profile_name().c_str());
        police_ = rule_new(p, cir, bc >= 0 ? bc : 1500, be, pir);
        police_->bandwidth_relative = relative ? 1 : 0;
        police_action_words(police_, w, k);
        if (Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(entry_, 24) == nullptr) action_new(24)->value.profile = p;
    }

    static bool shaper_rate(double bps, int32_t &out) {
        if (bps < 0 || bps > INT32_MAX) return false;
        out = static_cast<int32_t>(bps);
        return true;
    }

    /* "shape average|peak CIR [BC [BE]]", "shape average percent P". */
    void shape_in_class(const Words &w) {
        int32_t mode = kw(w, 1, "peak") ? 1 : 0;
        if (!kw(w, 1, "average") && !kw(w, 1, "peak")) return issue(w, 2, "shaping form not read");
        RtrT_QoS_Traffic_Shaper *s = shaper_parse(w, 2, profile_name());
        if (s == nullptr) return;
        s->mode = mode;
        action_new(27)->value.profile = s;
    }

    /* A shaper from "CIR [BC [BE [BUFFER]]]" or "percent P [...]" at word k, appended to the QoS
     * record; NULL (reported) when unreadable. */
    RtrT_QoS_Traffic_Shaper *shaper_parse(const Words &w, std::size_t k, const std::string &name) {
        int32_t cir = 0, relative = 0;
        double x = 0;
        if (kw(w, k, "percent")) {
            relative = 1;
            ++k;
            if (!number(at(w, k), 1, 100, cir)) return issue(w, k, "bad shaping rate"), nullptr;
        } else if (!rate(at(w, k), x) || !shaper_rate(x, cir)) {
            return issue(w, k, "bad shaping rate"), nullptr;
        }
        int32_t nums[3] = {0, 0, 0};
        for (int n = 0; n < 3 && k + 1 + n < w.size(); ++n)
            if (!number(w[k + 1 + n], 0, INT32_MAX, nums[n])) return issue(w, k, "bad burst size"), nullptr;
        RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
        Rtr_QoS_Traffic_Shaper_Name_Set(s, name.c_str());
        s->bandwidth_type = relative;
        s->committed_rate = cir;
        s->committed_burst = nums[0];
        s->excess_burst = nums[1];
        s->max_buffer = nums[2];
        s->becn_rate = -1;
        prg_list_insert(qos()->traffic_shapers, s, -1);
        return s;
    }

    RtrT_QoS_WRED_Profile *class_wred() {
        if (wred_ == nullptr) {
            wred_ = Rtr_QoS_WRED_Profile_By_Name_Get(qos(), profile_name().c_str());
            action_new(25)->value.profile = wred_;
        }
        return wred_;
    }

    /* "random-detect [dscp-based|prec-based|discard-class-based]", "random-detect dscp|precedence
     * V MIN MAX [DENOM]", "random-detect exponential-weighting-constant N", "random-detect
     * flow [average-depth-factor N] [count N]". */
    void random_detect(const Words &w, RtrT_QoS_WRED_Profile *p) {
        int32_t v = 0;
        std::string_view what = at(w, 1);
        if (what.empty() || iequals(what, "prec-based") || iequals(what, "precedence-based")) {
            p->match_type = 0;
        } else if (iequals(what, "dscp-based")) {
            p->match_type = 1;
        } else if (iequals(what, "discard-class-based")) {
            p->match_type = 2;
        } else if (iequals(what, "exponential-weighting-constant")) {
            if (!number(at(w, 2), 1, 16, v)) return issue(w, 2, "bad weighting constant");
            p->exponential_weight = v;
        } else if (iequals(what, "dscp") || iequals(what, "precedence") || iequals(what, "discard-class")) {
            int32_t value = 0, lo = 0, hi = 0, denom = 0;
            bool ok = iequals(what, "dscp") ? dscp_value(at(w, 2), value) : number(at(w, 2), 0, 7, value);
            if (!ok || !number(at(w, 3), 1, 1000000, lo) || !number(at(w, 4), 1, 1000000, hi) ||
                (w.size() > 5 && !number(w[5], 1, 65536, denom)))
                return issue(w, 2, "bad thresholds");
            RtrT_QoS_WRED_Params *t = Rtr_QoS_WRED_Params_By_Value_Access(p->params, value);
            if (t == nullptr) {
                t = Rtr_QoS_WRED_Params_Create();
                t->value = value;
                prg_list_insert(p->params, t, -1);
            }
            t->min_threshold = lo;
            t->max_threshold = hi;
            t->mark_probability_denominator = denom;
        } else if (iequals(what, "flow")) {
            if (p->flow_based == nullptr) p->flow_based = Rtr_QoS_WRED_Flow_Based_Params_Create();
            for (std::size_t k = 2; k + 1 < w.size(); k += 2) {
                if (kw(w, k, "average-depth-factor") && number(w[k + 1], 1, 16, v)) p->flow_based->average_depth = v;
                else if (kw(w, k, "count") && number(w[k + 1], 1, 50000, v)) p->flow_based->max_flows = v;
                else return issue(w, 2, "bad flow-based setting");
            }
        } else {
            issue(w, 2, "form not read");
        }
    }

    /* ---- priority and custom queue lists, rate-limit access lists ---- */
    bool protocol_refinement(const Words &w, std::size_t k, RtrT_QoS_Queue_Match_Protocol_Info *p) {
        if (k >= w.size()) return true;
        struct Ref {
            std::string_view word;
            int32_t property;
        };
        static constexpr Ref kRefs[] = {{"gt", 2}, {"lt", 3}, {"list", 4}, {"tcp", 5}, {"udp", 6}};
        if (kw(w, k, "fragments")) {
            p->packet_property = 1;
            return true;
        }
        for (const Ref &r : kRefs)
            if (kw(w, k, r.word)) return number(at(w, k + 1), 0, 65535, p->value) && (p->packet_property = r.property, true);
        return false;
    }

    static bool pq_queue(std::string_view s, int32_t &q) {
        static constexpr std::string_view kQueues[] = {"high", "medium", "normal", "low"};
        for (int32_t i = 0; i < 4; ++i)
            if (iequals(s, kQueues[i])) {
                q = i;
                return true;
            }
        return false;
    }

    /* A queue match for "protocol P ... " or "interface IF ..." at word 2; NULL (reported) when
     * unreadable. `queue_word` receives the index of the queue word. */
    RtrT_QoS_Queue_Match *queue_match(const Words &w) {
        RtrT_QoS_Queue_Match *m = Rtr_QoS_Queue_Match_Create();
        if (kw(w, 2, "interface")) {
            m->match_type = 1;
            m->interface = interface(at(w, 3));
            if (m->interface == nullptr) {
                Rtr_QoS_Queue_Match_Destroy(m);
                return issue(w, 3, "unknown interface"), nullptr;
            }
            return m;
        }
        m->match_type = 2;
        m->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
        Rtr_QoS_Queue_Match_Protocol_Name_Set(m->protocol, std::string(at(w, 3)).c_str());
        if (!protocol_refinement(w, 5, m->protocol)) {
            Rtr_QoS_Queue_Match_Destroy(m);
            return issue(w, 5, "refinement not read"), nullptr;
        }
        return m;
    }

    /* "priority-list N protocol P QUEUE [refinement]", "... interface IF QUEUE", "... default
     * QUEUE", "... queue-limit H M N L". */
    void priority_list(const Words &w) {
        int32_t n = 0, q = 0;
        if (!number(at(w, 1), 1, 16, n)) return issue(w, 2, "bad list number");
        RtrT_QoS_PQ_List *pq = Rtr_QoS_PQ_List_Find(qos(), n);
        if (pq == nullptr) {
            pq = Rtr_QoS_PQ_List_Create();
            pq->list_number = n;
            pq->default_queue = 2;
            const int32_t limits[4] = {20, 40, 60, 80}; /* the queue sizes a list starts with */
            for (int32_t i = 0; i < 4; ++i) pq->queues[i].queue_limit = limits[i];
            prg_list_insert(qos()->pq_lists, pq, -1);
        }
        if (kw(w, 2, "default")) {
            if (!pq_queue(at(w, 3), q)) return issue(w, 3, "bad queue");
            pq->default_queue = q;
        } else if (kw(w, 2, "queue-limit")) {
            for (int32_t i = 0; i < 4 && 3 + static_cast<std::size_t>(i) < w.size(); ++i)
                if (!number(w[3 + i], 0, 32767, pq->queues[i].queue_limit)) return issue(w, 3, "bad queue limit");
        } else if (kw(w, 2, "protocol") || kw(w, 2, "interface")) {
            if (!pq_queue(at(w, 4), q)) return issue(w, 3, "bad queue");
            if (RtrT_QoS_Queue_Match *m = queue_match(w)) prg_list_insert(pq->queues[q].matches, m, -1);
        } else {
            issue(w, 3, "form not read");
        }
    }

    /* "queue-list N protocol P Q [refinement]", "... interface IF Q", "... default Q",
     * "... queue Q byte-count B [limit L]", "... queue Q limit L". */
    void queue_list(const Words &w) {
        int32_t n = 0, q = 0, v = 0;
        if (!number(at(w, 1), 1, 16, n)) return issue(w, 2, "bad list number");
        RtrT_QoS_CQ_List *cq = Rtr_QoS_CQ_List_Find(qos(), n);
        if (cq == nullptr) {
            cq = Rtr_QoS_CQ_List_Create();
            cq->list_number = n;
            cq->default_queue = 1;
            prg_list_insert(qos()->cq_lists, cq, -1);
        }
        auto queue = [cq](int32_t number_) {
            RtrT_QoS_CQ *c = Rtr_QoS_CQ_Find(cq, number_);
            if (c == nullptr) {
                c = Rtr_QoS_CQ_Create();
                c->queue_number = number_;
                c->queue_limit = -1;
                c->byte_count = 1500;
                prg_list_insert(cq->queues, c, -1);
            }
            return c;
        };
        if (kw(w, 2, "default")) {
            if (!number(at(w, 3), 0, 16, q)) return issue(w, 3, "bad queue");
            cq->default_queue = q;
        } else if (kw(w, 2, "queue")) {
            if (!number(at(w, 3), 0, 16, q)) return issue(w, 3, "bad queue");
            RtrT_QoS_CQ *c = queue(q);
            for (std::size_t k = 4; k < w.size(); k += 2) {
                if (!number(at(w, k + 1), 0, INT32_MAX, v)) return issue(w, 4, "bad value");
                if (kw(w, k, "byte-count")) c->byte_count = v;
                else if (kw(w, k, "limit")) c->queue_limit = v;
                else return issue(w, 4, "form not read");
            }
        } else if (kw(w, 2, "protocol") || kw(w, 2, "interface")) {
            if (!number(at(w, 4), 0, 16, q)) return issue(w, 3, "bad queue");
            if (RtrT_QoS_Queue_Match *m = queue_match(w)) prg_list_insert(queue(q)->matches, m, -1);
        } else {
            issue(w, 3, "form not read");
        }
    }

    /* "access-list rate-limit N VALUE" or "... mask M": 1-99 IP precedence, 100-199 MAC address,
     * 200-299 MPLS EXP. */
    void rate_limit_acl(const Words &w) {
        int32_t n = 0, v = 0;
        if (!number(at(w, 2), 1, 299, n)) return issue(w, 3, "bad list number");
        if (at(w, 3).empty()) return issue(w, 3, "missing value");
        RtrT_QoS_Rate_Limit_ACL *acl = Rtr_QoS_Rate_Limit_ACL_Create();
        acl->acl_number = n;
        acl->match_type = n < 100 ? 1 : n < 200 ? 2 : 3;
        if (kw(w, 3, "mask")) {
            Rtr_QoS_Rate_Limit_ACL_Mask_Set(acl, std::string(at(w, 4)).c_str());
        } else if (acl->match_type == 2) {
            Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, std::string(w[3]).c_str());
        } else if (number(w[3], 0, 7, v)) {
            (acl->match_type == 1 ? acl->precedence : acl->exp_value) = v;
        } else {
            Rtr_QoS_Rate_Limit_ACL_Destroy(acl);
            return issue(w, 3, "bad value");
        }
        prg_list_insert(qos()->rate_limit_acls, acl, -1);
    }

    /* ---- IOS interface statements ---- */
    void ios_interface(const QosLine &l, const Words &w) {
        RtrT_Interface *rec = interface(l.scope);
        if (rec == nullptr) return;
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        qos();
        int32_t v = 0;
        std::string_view what = w[0];
        if (iequals(what, "service-policy")) {
            std::size_t k = kw(w, 1, "type") ? 3 : 1;
            if (!kw(w, k, "input") && !kw(w, k, "output")) return issue(w, 2, "missing direction");
            if (at(w, k + 1).empty()) return issue(w, 2, "missing policy name");
            PrgT_List *list = kw(w, k, "input") ? iq->inbound_policies : iq->outbound_policies;
            prg_list_insert(list, prg_string_copy(std::string(w[k + 1]).c_str()), -1);
        } else if (iequals(what, "max-reserved-bandwidth")) {
            if (!number(at(w, 1), 1, 100, v)) return issue(w, 1, "bad percentage");
            iq->max_reserved_bandwidth = v;
        } else if (iequals(what, "hold-queue")) {
            if (!number(at(w, 1), 0, 240000, v) || (!kw(w, 2, "in") && !kw(w, 2, "out"))) return issue(w, 1, "bad hold queue");
            (kw(w, 2, "in") ? iq->hold_queue_in : iq->hold_queue_out) = v;
        } else if (iequals(what, "priority-group") || iequals(what, "custom-queue-list")) {
            if (!number(at(w, 1), 1, 16, v)) return issue(w, 1, "bad list number");
            (iequals(what, "priority-group") ? iq->priority_list : iq->custom_list) = v;
        } else if (iequals(what, "rate-limit")) {
            interface_rate_limit(l, w, iq);
        } else if (iequals(what, "traffic-shape")) {
            interface_traffic_shape(l, w, iq);
        } else if (iequals(what, "random-detect")) {
            if (iq->wred_profile == nullptr) iq->wred_profile = Rtr_QoS_WRED_Profile_By_Name_Get(qos(), l.scope.c_str());
            random_detect(w, iq->wred_profile);
        } else if (iequals(what, "fair-queue")) {
            interface_fair_queue(l, w, iq);
        }
    }

    /* "rate-limit input|output [access-group [rate-limit] N] BPS NORMAL MAX conform-action A
     * exceed-action A": a rule of the interface's policer of that direction. */
    void interface_rate_limit(const QosLine &l, const Words &w, RtrT_Interface_QoS *iq) {
        if (!kw(w, 1, "input") && !kw(w, 1, "output")) return issue(w, 2, "missing direction");
        const bool in = kw(w, 1, "input");
        std::size_t k = 2;
        int32_t match_type = 0, match_value = -1, normal = 0, max = 0;
        if (kw(w, k, "access-group")) {
            match_type = 1;
            ++k;
            if (kw(w, k, "rate-limit")) {
                match_type = 2;
                ++k;
            }
            if (!number(at(w, k), 1, 2699, match_value)) return issue(w, 2, "bad access list");
            ++k;
        }
        double bps = 0;
        if (!rate(at(w, k), bps) || !number(at(w, k + 1), 0, INT32_MAX, normal) || !number(at(w, k + 2), 0, INT32_MAX, max))
            return issue(w, 2, "bad rate");
        std::string name = l.scope + (in ? " input" : " output");
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), name.c_str());
        RtrT_QoS_Policer_Details *d = rule_new(p, bps, normal, max, -1);
        d->match_type = match_type;
        d->match_value = match_value;
        if (!police_action_words(d, w, k + 3)) return;
        (in ? iq->inbound_policer : iq->outbound_policer) = p;
    }

    /* "traffic-shape rate CIR [BC [BE [BUFFER]]]", "traffic-shape group ACL CIR [BC [BE]]",
     * "traffic-shape adaptive RATE", "traffic-shape fecn-adapt". */
    void interface_traffic_shape(const QosLine &l, const Words &w, RtrT_Interface_QoS *iq) {
        int32_t v = 0;
        RtrT_QoS_Traffic_Shaper *last = prg_list_size(iq->traffic_shapers) > 0
                                            ? static_cast<RtrT_QoS_Traffic_Shaper *>(prg_list_access(iq->traffic_shapers, -1))
                                            : nullptr;
        if (kw(w, 1, "rate") || kw(w, 1, "group")) {
            const bool group = kw(w, 1, "group");
            int32_t acl = -1;
            if (group && !number(at(w, 2), 1, 2699, acl)) return issue(w, 2, "bad access list");
            std::string name = group ? l.scope + " group " + std::string(w[2]) : l.scope;
            RtrT_QoS_Traffic_Shaper *s = shaper_parse(w, group ? 3 : 2, name);
            if (s == nullptr) return;
            s->acl_number = acl;
            prg_list_insert(iq->traffic_shapers, s, -1);
        } else if (kw(w, 1, "adaptive") && last != nullptr) {
            double bps = 0;
            if (!rate(at(w, 2), bps) || !shaper_rate(bps, v)) return issue(w, 2, "bad rate");
            last->becn_rate = v;
        } else if (kw(w, 1, "fecn-adapt") && last != nullptr) {
            last->fecn_adaptive = 1;
        } else {
            issue(w, 2, "form not read");
        }
    }

    /* "fair-queue [CDT [DYNAMIC [RESERVABLE]]]" (flow-based WFQ), "fair-queue qos-group|tos"
     * (class-based DWFQ), "fair-queue qos-group|tos N weight W|limit L", "fair-queue
     * aggregate-limit|individual-limit N". */
    void interface_fair_queue(const QosLine &l, const Words &w, RtrT_Interface_QoS *iq) {
        int32_t v = 0;
        auto dwfq = [&](int32_t type) {
            if (iq->dwfq_profile == nullptr) {
                iq->dwfq_profile = Rtr_QoS_DWFQ_Profile_Create();
                Rtr_QoS_DWFQ_Profile_Name_Set(iq->dwfq_profile, l.scope.c_str());
                prg_list_insert(qos()->dwfq_profiles, iq->dwfq_profile, -1);
            }
            if (type > 0) iq->dwfq_profile->type = type;
            return iq->dwfq_profile;
        };
        if (kw(w, 1, "qos-group") || kw(w, 1, "tos")) {
            RtrT_QoS_DWFQ_Profile *p = dwfq(kw(w, 1, "qos-group") ? 1 : 2);
            if (w.size() == 2) return;
            int32_t group = 0;
            if (!number(at(w, 2), 0, 99, group) || !number(at(w, 4), 1, 32767, v) || (!kw(w, 3, "weight") && !kw(w, 3, "limit")))
                return issue(w, 2, "bad class setting");
            RtrT_QoS_DWFQ_Profile_Group_Properties *g = Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(p, group);
            if (g == nullptr) {
                g = Rtr_QoS_DWFQ_Profile_Group_Properties_Create();
                g->group_number = group;
                prg_list_insert(p->groups, g, -1);
            }
            (kw(w, 3, "weight") ? g->relative_bandwidth : g->queue_limit) = v;
        } else if (kw(w, 1, "aggregate-limit") || kw(w, 1, "individual-limit")) {
            if (!number(at(w, 2), 1, 32767, v)) return issue(w, 2, "bad limit");
            RtrT_QoS_DWFQ_Profile *p = dwfq(0);
            (kw(w, 1, "aggregate-limit") ? p->aggregate_limit : p->individual_limit) = v;
        } else {
            int32_t nums[3] = {64, 256, 0}; /* congestive discard threshold, dynamic, reservable */
            for (std::size_t k = 1; k < w.size() && k < 4; ++k)
                if (!number(w[k], 0, 4096, nums[k - 1])) return issue(w, 1, "bad fair-queue setting");
            if (iq->flow_based_wfq_profile == nullptr) {
                iq->flow_based_wfq_profile = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
                Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(iq->flow_based_wfq_profile, l.scope.c_str());
                prg_list_insert(qos()->flow_based_wfq_profiles, iq->flow_based_wfq_profile, -1);
            }
            iq->flow_based_wfq_profile->individual_limit = nums[0];
            iq->flow_based_wfq_profile->dynamic_queues = nums[1];
            iq->flow_based_wfq_profile->reservable_queues = nums[2];
        }
    }

    /* ---- JunOS ---- */
    void junos_statement(const QosLine &l, const Words &w) {
        if (!l.scope.empty()) return junos_interface_policer(l, w);
        if (iequals(w[0], "firewall")) return junos_policer(w);
        cos_seen_ = true;
        qos();
        std::string_view what = at(w, 1);
        if (iequals(what, "forwarding-classes")) junos_forwarding_class(w);
        else if (iequals(what, "code-point-aliases")) junos_alias(w);
        else if (iequals(what, "drop-profiles")) junos_drop_profile(w);
        else if (iequals(what, "schedulers")) junos_scheduler(w);
        else if (iequals(what, "scheduler-maps")) junos_scheduler_map(w);
        else if (iequals(what, "classifiers")) junos_classifier(w);
        else if (iequals(what, "rewrite-rules")) junos_rewrite(w);
        else if (iequals(what, "interfaces")) junos_cos_interface(w);
        else if (iequals(what, "forwarding-policy") && kw(w, 2, "next-hop-map")) junos_next_hop_map(w);
    }

    /* "forwarding-policy next-hop-map M forwarding-class F next-hop A|lsp-next-hop L" (one value or
     * a "[ ... ]" list): the next hops of a forwarding class, in the order given. */
    void junos_next_hop_map(const Words &w) {
        if (w.size() < 8 || !kw(w, 4, "forwarding-class")) return;
        const bool lsp = kw(w, 6, "lsp-next-hop");
        if (!lsp && !kw(w, 6, "next-hop")) return; /* discard, non-lsp-next-hop: no place in the model */
        const std::string map_name(w[3]), class_name(w[5]);
        auto find = [](PrgT_List *list, const std::string &name) -> void * {
            for (int32_t k = 0, n = prg_list_size(list); k < n; ++k) {
                void *e = prg_list_access(list, k);
                /* both records begin with their name */
                if (const char *e_name = *static_cast<char **>(e); e_name && name == e_name) return e;
            }
            return nullptr;
        };
        auto *map = static_cast<RtrT_QoS_Next_Hop_Map *>(find(qos()->next_hop_maps, map_name));
        if (map == nullptr) {
            map = Rtr_QoS_Next_Hop_Map_Create();
            map->name = prg_string_copy(map_name.c_str());
            map->forwarding_classes = prg_list_create();
            prg_list_insert(qos()->next_hop_maps, map, -1);
        }
        auto *fc = static_cast<RtrT_QoS_Forwarding_Class *>(find(map->forwarding_classes, class_name));
        if (fc == nullptr) {
            fc = static_cast<RtrT_QoS_Forwarding_Class *>(prg_mem_alloc(sizeof(RtrT_QoS_Forwarding_Class)));
            fc->name = prg_string_copy(class_name.c_str());
            fc->next_hops = prg_list_create();
            prg_list_insert(map->forwarding_classes, fc, -1);
        }
        for (std::size_t k = 7; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            uint32_t addr = 0;
            if (!lsp && !rtrcfg::parse_ipv4(w[k], addr)) return issue(w, k, "bad next-hop address");
            RtrT_QoS_Next_Hop *hop = Rtr_QoS_Next_Hop_Create();
            Rtr_QoS_Next_Hop_Set_Type(hop, lsp ? 1 : 0);
            hop->value = prg_string_copy(std::string(w[k]).c_str());
            prg_list_insert(fc->next_hops, hop, -1);
        }
    }

    static int32_t junos_kind(std::string_view s) {
        if (iequals(s, "dscp")) return 0;
        if (iequals(s, "exp")) return 1;
        if (iequals(s, "inet-precedence")) return 2;
        if (iequals(s, "ieee-802.1")) return 3;
        return -1;
    }

    /* "forwarding-classes queue N NAME", "forwarding-classes class NAME queue-num N". */
    void junos_forwarding_class(const Words &w) {
        int32_t q = 0;
        if (kw(w, 2, "queue") && w.size() >= 5) {
            if (!number(w[3], 0, 15, q)) return issue(w, 4, "bad queue");
            if (q <= 3) Rtr_QoS_Class_Queue_Set_Class(qos()->class_queues, static_cast<uint32_t>(q), std::string(w[4]).c_str());
        } else if (kw(w, 2, "class") && kw(w, 4, "queue-num")) {
            if (!number(at(w, 5), 0, 15, q)) return issue(w, 5, "bad queue");
            if (q <= 3) Rtr_QoS_Class_Queue_Set_Class(qos()->class_queues, static_cast<uint32_t>(q), std::string(w[3]).c_str());
        }
    }

    /* "code-point-aliases KIND ALIAS BITS". */
    void junos_alias(const Words &w) {
        if (w.size() < 5) return;
        int32_t kind = junos_kind(w[2]), v = 0;
        if (kind < 0 || w[4].find_first_not_of("01") != std::string_view::npos || !junos_code_point(0, w[4], v))
            return issue(w, 3, "bad code point");
        Rtr_QoS_Code_Point_Alias_Insert(aliases(), static_cast<uint32_t>(kind), std::string(w[3]).c_str(), v);
    }

    /* The numbers of a "[ a b c ]" list or of a single value from word k. */
    static bool number_list(const Words &w, std::size_t k, std::vector<int32_t> &out) {
        for (; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            int32_t v = 0;
            if (!number(w[k], 0, 100, v)) return false;
            out.push_back(v);
        }
        return true;
    }

    RtrT_QoS_Drop_Profile *drop_profile(std::string_view name) {
        std::string n(name);
        RtrT_QoS_Drop_Profile *d = Rtr_QoS_Drop_Profile_Find_by_Name(qos(), n.c_str());
        if (d == nullptr) {
            d = Rtr_QoS_Drop_Profile_Create();
            Rtr_QoS_Drop_Profile_Name_Set(d, n.c_str());
            prg_list_insert(qos()->drop_profiles, d, -1);
        }
        return d;
    }

    /* "drop-profiles D fill-level F drop-probability P", "drop-profiles D interpolate
     * fill-level [ ... ]", "... interpolate drop-probability [ ... ]". */
    void junos_drop_profile(const Words &w) {
        if (w.size() < 3) return;
        RtrT_QoS_Drop_Profile *d = drop_profile(w[2]);
        int32_t fill = 0, prob = 0;
        if (kw(w, 3, "fill-level") && kw(w, 5, "drop-probability")) {
            if (!number(at(w, 4), 0, 100, fill) || !number(at(w, 6), 0, 100, prob))
                return issue(w, 4, "bad fill level or probability");
            if (d->mode == 2) return issue(w, 4, "segmented point in an interpolated profile");
            d->mode = 1;
            if (d->values == nullptr) d->values = prg_list_create();
            RtrT_QoS_Drop_Profile_Value_Discrete *pt = Rtr_QoS_Drop_Profile_Value_Discrete_Create();
            pt->fill_level = fill;
            pt->drop_probability = prob;
            prg_list_insert(d->values, pt, -1);
        } else if (kw(w, 3, "interpolate") && (kw(w, 4, "fill-level") || kw(w, 4, "drop-probability"))) {
            std::vector<int32_t> values;
            if (!number_list(w, 5, values)) return issue(w, 5, "bad value list");
            if (d->mode == 1) return issue(w, 4, "interpolation in a segmented profile");
            d->mode = 2;
            PrgT_List *&list = kw(w, 4, "fill-level") ? d->values : d->probabilities;
            for (int32_t v : values) list = int_list_append(list, v);
        }
    }

    /* "schedulers S transmit-rate percent P|remainder|RATE [exact]", "... buffer-size percent
     * P|remainder|temporal N", "... priority low|high|strict-high", "... drop-profile-map
     * loss-priority L protocol P drop-profile D". */
    void junos_scheduler(const Words &w) {
        if (w.size() < 3) return;
        RtrT_QoS_DWRR_Profile *s = Rtr_QoS_DWRR_Profile_Get(qos(), std::string(w[2]).c_str());
        int32_t v = 0;
        double bps = 0;
        std::string_view what = at(w, 3);
        if (iequals(what, "transmit-rate") && w.size() > 4) {
            if (kw(w, 4, "percent") && number(at(w, 5), 0, 100, v)) {
                s->bandwidth_type = 1;
                s->bandwidth_value = v;
            } else if (kw(w, 4, "remainder")) {
                s->bandwidth_type = 2;
            } else if (rate(w[4], bps) && bps <= INT32_MAX) {
                s->bandwidth_type = 0;
                s->bandwidth_value = static_cast<int32_t>(bps);
            } else if (!kw(w, 4, "exact")) {
                return issue(w, 4, "bad transmit rate");
            }
            if (iequals(w.back(), "exact")) s->exact = 1;
        } else if (iequals(what, "buffer-size") && w.size() > 4) {
            if (kw(w, 4, "percent") && number(at(w, 5), 0, 100, v)) {
                s->queue_limit_type = 0;
                s->queue_limit_value = v;
            } else if (kw(w, 4, "remainder")) {
                s->queue_limit_type = 1;
            } else if (kw(w, 4, "temporal") && number(at(w, 5), 1, INT32_MAX, v)) {
                s->queue_limit_type = 2;
                s->queue_limit_value = v;
            } else {
                return issue(w, 4, "bad buffer size");
            }
        } else if (iequals(what, "priority") && w.size() > 4) {
            static constexpr std::string_view kPriorities[] = {"low", "high", "strict-high"};
            for (int32_t i = 0; i < 3; ++i)
                if (iequals(w[4], kPriorities[i])) {
                    s->priority = i;
                    return;
                }
            issue(w, 4, "priority not read");
        } else if (iequals(what, "drop-profile-map") && w.size() > 4) {
            int32_t loss = 0, proto = 0;
            std::string_view profile;
            for (std::size_t k = 4; k + 1 < w.size(); k += 2) {
                std::string_view val = w[k + 1];
                if (kw(w, k, "loss-priority")) loss = iequals(val, "low") ? 1 : iequals(val, "high") ? 2 : 0;
                else if (kw(w, k, "protocol")) proto = iequals(val, "tcp") ? 1 : iequals(val, "non-tcp") ? 2 : 0;
                else if (kw(w, k, "drop-profile")) profile = val;
            }
            if (profile.empty()) return;
            RtrT_QoS_DWRR_Profile_Drop_Profile_Map *m = Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create();
            m->drop_profile = drop_profile(profile);
            m->loss_priority = loss;
            m->protocol = proto;
            prg_list_insert(s->drop_profile_maps, m, -1);
        }
    }

    /* The class entry of a policy for `name`, found ignoring case or appended. */
    static RtrT_QoS_Traffic_Policy_Class *policy_entry(RtrT_QoS_Traffic_Policy *p, const std::string &name) {
        RtrT_QoS_Traffic_Policy_Class *e = Rtr_QoS_Traffic_Policy_Class_By_Name_Access(p, name.c_str());
        if (e == nullptr) {
            e = Rtr_QoS_Traffic_Policy_Class_Create();
            e->class_name = prg_string_copy(name.c_str());
            prg_list_insert(p->classes, e, -1);
        }
        return e;
    }
    static RtrT_QoS_Traffic_Policy_Class_Set *entry_action(RtrT_QoS_Traffic_Policy_Class *e, int32_t type) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(e, type);
        if (s == nullptr) {
            s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
            s->type = type;
            prg_list_insert(e->sets, s, -1);
        }
        return s;
    }

    /* "scheduler-maps M forwarding-class F scheduler S". */
    void junos_scheduler_map(const Words &w) {
        if (w.size() < 7 || !kw(w, 3, "forwarding-class") || !kw(w, 5, "scheduler")) return;
        RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), std::string(w[2]).c_str());
        RtrT_QoS_Traffic_Policy_Class *e = policy_entry(p, std::string(w[4]));
        entry_action(e, 28);
        RtrT_QoS_Traffic_Policy_Class_Set *fc = Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(e, 28);
        if (fc->value.text == nullptr) fc->value.text = prg_string_copy(std::string(w[4]).c_str());
        RtrT_QoS_Traffic_Policy_Class_Set *s = entry_action(e, 29);
        prg_mem_free(s->value.text);
        s->value.text = prg_string_copy(std::string(w[6]).c_str());
    }

    /* "classifiers KIND C forwarding-class F loss-priority L code-points [ ... ]": the traffic
     * class "C-F" matching the code points, and in the traffic policy C its entry that assigns the
     * forwarding class and loss priority. */
    void junos_classifier(const Words &w) {
        if (w.size() < 9 || !kw(w, 4, "forwarding-class") || !kw(w, 6, "loss-priority") || !kw(w, 8, "code-points")) return;
        int32_t kind = junos_kind(w[2]);
        if (kind < 0) return issue(w, 3, "classifier kind not read");
        std::string cls = std::string(w[3]) + "-" + std::string(w[5]);
        PrgT_List *points = nullptr;
        for (std::size_t k = 9; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            int32_t v = 0;
            if (!junos_code_point(static_cast<uint32_t>(kind), w[k], v)) {
                prg_list_destroy(points, 1);
                return issue(w, 9, "bad code point");
            }
            points = int_list_append(points, v);
        }
        if (points == nullptr) return;
        RtrT_QoS_Traffic_Class *c = Rtr_QoS_Traffic_Class_Get(qos(), cls.c_str());
        c->match_mode = 0;
        RtrT_QoS_Traffic_Class_Match *m = Rtr_QoS_Traffic_Class_Match_Create();
        static constexpr int32_t kMatchKinds[] = {11, 14, 12, 19}; /* DSCP, EXP, precedence, 802.1p */
        m->type = kMatchKinds[kind];
        if (m->type == 11 || m->type == 12) m->value.list = points;
        else m->value_list = points;
        prg_list_insert(c->matches, m, -1);
        RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), std::string(w[3]).c_str());
        RtrT_QoS_Traffic_Policy_Class *e = policy_entry(p, cls);
        RtrT_QoS_Traffic_Policy_Class_Set *fc = entry_action(e, 28);
        if (fc->value.text == nullptr) fc->value.text = prg_string_copy(std::string(w[5]).c_str());
        entry_action(e, 31)->value.number = kw(w, 7, "high") ? 2 : 1;
    }

    /* "rewrite-rules KIND R forwarding-class F loss-priority L code-point CP": in the traffic
     * policy R, the entry "F" marks the code point. */
    void junos_rewrite(const Words &w) {
        if (w.size() < 10 || !kw(w, 4, "forwarding-class") || !kw(w, 6, "loss-priority") || !kw(w, 8, "code-point")) return;
        int32_t kind = junos_kind(w[2]), v = 0;
        if (kind < 0 || !junos_code_point(static_cast<uint32_t>(kind), w[9], v)) return issue(w, 9, "bad code point");
        RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos(), std::string(w[3]).c_str());
        RtrT_QoS_Traffic_Policy_Class *e = policy_entry(p, std::string(w[5]) + " " + std::string(w[7]));
        static constexpr int32_t kSetKinds[] = {6, 12, 11, 4}; /* DSCP, EXP imposition, precedence, CoS */
        entry_action(e, kSetKinds[kind])->value.number = v;
    }

    /* "interfaces IF scheduler-map M", "interfaces IF unit U classifiers KIND C", "interfaces IF
     * unit U rewrite-rules KIND R", "interfaces IF shaping-rate RATE". */
    void junos_cos_interface(const Words &w) {
        if (w.size() < 5) return;
        std::string name(w[2]);
        std::size_t k = 3;
        if (kw(w, 3, "unit") && w.size() >= 6) {
            name += "." + std::string(w[4]);
            k = 5;
        }
        RtrT_Interface *rec = interface(name);
        if (rec == nullptr) return;
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        auto add = [](PrgT_List *list, std::string_view text) {
            prg_list_insert(list, prg_string_copy(std::string(text).c_str()), -1);
        };
        if (kw(w, k, "scheduler-map") && k + 1 < w.size()) {
            add(iq->outbound_policies, w[k + 1]);
        } else if (kw(w, k, "classifiers") && k + 2 < w.size()) {
            add(iq->inbound_policies, w[k + 2]);
        } else if (kw(w, k, "rewrite-rules") && k + 2 < w.size()) {
            add(iq->outbound_policies, w[k + 2]);
        } else if (kw(w, k, "shaping-rate") && k + 1 < w.size()) {
            Words rest(w.begin() + static_cast<std::ptrdiff_t>(k), w.end());
            if (RtrT_QoS_Traffic_Shaper *s = shaper_parse(rest, 1, name)) prg_list_insert(iq->traffic_shapers, s, -1);
        }
    }

    /* "firewall [family inet] policer P if-exceeding bandwidth-limit B|burst-size-limit S",
     * "... then discard|loss-priority high|forwarding-class F". One rule per policer. */
    void junos_policer(const Words &w) {
        std::size_t k = kw(w, 1, "family") ? 4 : 2;
        if (w.size() < k + 3) return;
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), std::string(w[k]).c_str());
        RtrT_QoS_Policer_Details *d = prg_list_size(p->details) > 0
                                          ? static_cast<RtrT_QoS_Policer_Details *>(prg_list_access(p->details, 0))
                                          : rule_new(p, 0, 0, -1, -1);
        double bps = 0;
        int32_t v = 0;
        if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-limit")) {
            if (!rate(at(w, k + 3), bps)) return issue(w, k + 3, "bad bandwidth limit");
            d->average_rate = d->peak_rate = bps;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-percent")) {
            if (!number(at(w, k + 3), 1, 100, v)) return issue(w, k + 3, "bad bandwidth percentage");
            d->average_rate = d->peak_rate = v;
            d->bandwidth_relative = 1;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "burst-size-limit")) {
            if (!rate(at(w, k + 3), bps) || bps > INT32_MAX) return issue(w, k + 3, "bad burst size");
            d->conform_burst = d->excess_burst = static_cast<int32_t>(bps);
        } else if (kw(w, k + 1, "then")) {
            if (kw(w, k + 2, "discard")) {
                d->exceed_action = 1;
            } else if (kw(w, k + 2, "loss-priority")) {
                d->exceed_action = 3;
                d->exceed_set_type = 9;
                d->exceed_set_value = kw(w, k + 3, "high") ? 2 : 1;
            } else if (kw(w, k + 2, "forwarding-class")) {
                d->exceed_action = 3;
            }
        }
    }

    /* "interfaces IF unit U family inet policer input|output P". */
    void junos_interface_policer(const QosLine &l, const Words &w) {
        if (w.size() < 9) return;
        RtrT_Interface *rec = interface(l.scope);
        if (rec == nullptr) return;
        RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(rec);
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos(), std::string(w[8]).c_str());
        if (kw(w, 7, "input")) iq->inbound_policer = p;
        else if (kw(w, 7, "output")) iq->outbound_policer = p;
    }

    enum class Block { none, class_map, policy_map };

    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    RtrT_QoS *qos_ = nullptr;
    RtrT_QoS_Code_Point_Alias *aliases_ = nullptr;
    std::unordered_map<std::string, RtrT_Interface *> intf_by_name_;
    const QosLine *line_ = nullptr;
    Block block_ = Block::none;
    RtrT_QoS_Traffic_Class *class_ = nullptr;
    RtrT_QoS_Table_Map *map_ = nullptr;
    RtrT_QoS_Traffic_Policy *policy_ = nullptr;
    RtrT_QoS_Traffic_Policy_Class *entry_ = nullptr;
    RtrT_QoS_Class_Based_WFQ_Profile *wfq_ = nullptr;
    RtrT_QoS_MDRR_Profile *mdrr_ = nullptr;
    RtrT_QoS_WRED_Profile *wred_ = nullptr;
    RtrT_QoS_Policer_Details *police_ = nullptr;
    bool cos_seen_ = false;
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
