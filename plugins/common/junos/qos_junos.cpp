/* Reading the JunOS QoS statements into typed statements: a "class-of-service" path goes to the
 * handler of its second word (forwarding classes, code-point aliases, drop profiles, schedulers,
 * scheduler maps, classifiers, rewrite rules, interfaces, next-hop maps); a "firewall ... policer"
 * path and an interface unit's "policer input|output" have one handler each. Every statement is
 * one path (the set form and the braces give the same paths). */
#include <span>
#include <string_view>

#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/qos_read.h"
#include "common/text/config_text.h"
#include "qos/rtr_qos_codes.h"

namespace rtrcfg {

namespace qosread {
namespace {

using text::iequals;
using K = QosStatement::Kind;

/* A code point of a JunOS statement: a bit string of up to six bits, else an alias (looked up by
 * the builder). */
QosCodePoint code_point(std::string_view s) {
    QosCodePoint p;
    if (!s.empty() && s.find_first_not_of("01") == std::string_view::npos && s.size() <= 6) {
        for (char c : s) p.value = p.value * 2 + (c - '0');
    } else {
        p.name = std::string(s);
    }
    return p;
}

/* The code-point kind: 0 DSCP, 1 EXP, 2 IP precedence, 3 IEEE 802.1p; -1 another. */
int32_t code_point_kind(std::string_view s) {
    static constexpr std::string_view kKinds[] = {"dscp", "exp", "inet-precedence", "ieee-802.1"};
    for (int32_t i = 0; i < 4; ++i)
        if (iequals(s, kKinds[i])) return i;
    return -1;
}

/* The numbers of a "[ a b c ]" list or of a single value from word k. */
bool number_list(const Words &w, std::size_t k, std::vector<int32_t> &out) {
    for (; k < w.size(); ++k) {
        if (w[k] == "[" || w[k] == "]") continue;
        int32_t v = 0;
        if (!number(w[k], 0, 100, v)) return false;
        out.push_back(v);
    }
    return true;
}

class JunosQosReader;
using Handler = void (JunosQosReader::*)(const Words &, QosStatement &);

struct Entry {
    std::string_view pattern;
    Handler handler;
};

class JunosQosReader {
public:
    explicit JunosQosReader(const DeviceConfig &config) : config_(config) {}

    /* Each path becomes one statement: its line is read when the statement holds values of it
     * (a problem the builder reports raises it to reported); a path the statement keeps nothing
     * of is reported by its first words. */
    std::vector<QosStatement> run() {
        std::vector<std::string_view> w;
        for (const KeptLine &l : config_.qos_statements) {
            text::split_words(l.text, w);
            if (w.empty()) continue;
            const ledger::Statement reading(l.line);
            QosStatement &s = out_.emplace_back();
            s.line = l.line;
            if (!l.interface.empty()) {
                s.scope = l.interface;
                interface_policer(w, s);
            } else if (iequals(w[0], "firewall")) {
                policer(w, s);
            } else {
                s.kind = K::jn_cos;
                std::size_t matched = 0;
                if (const Entry *e =
                        text::find_row(cos_table(), std::span<const std::string_view>(w).subspan(1), matched, kCosRule))
                    (this->*e->handler)(w, s);
            }
            if (s.kind == K::jn_cos || s.kind == K::other_block ||
                (s.kind == K::jn_cos_interface && s.type == QosStatement::cos_intf_nothing_more)) {
                /* nothing kept: reported (a class-of-service statement still says the device
                 * configures class of service) */
                if (!s.problem()) problem(s, w, std::min<std::size_t>(w.size(), 3), text::kNotModelled);
            } else {
                ledger::stored();
            }
        }
        return std::move(out_);
    }

    static std::span<const Entry> cos_table();
    /* The class-of-service rows are one word each: the first equal one takes the statement. */
    static constexpr text::MatchRule kCosRule = text::MatchRule::first;

private:
    /* "interfaces IF unit U family inet policer input|output P". */
    void interface_policer(const Words &w, QosStatement &s) {
        s.kind = K::other_block;
        if (w.size() < 9) return;
        if (!kw(w, 7, "input") && !kw(w, 7, "output")) return problem(s, w, 8, text::kNotModelled);
        s.kind = K::jn_intf_policer;
        s.name = std::string(w[8]);
        s.type = kw(w, 7, "input") ? QosStatement::policer_input : QosStatement::policer_output;
        if (w.size() > 9) problem(s, w, 9, "words after the policer not read");
    }

    /* "firewall [family inet] policer P if-exceeding bandwidth-limit B|bandwidth-percent
     * P|burst-size-limit S", "... then discard|loss-priority high|forwarding-class F". One rule
     * per policer. */
    void policer(const Words &w, QosStatement &s) {
        std::size_t k = kw(w, 1, "family") ? 4 : 2;
        s.kind = K::other_block;
        if (w.size() < k + 3) return;
        s.kind = K::jn_policer;
        s.name = std::string(w[k]);
        s.type = QosStatement::policer_nothing_more;
        double bps = 0;
        if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-limit")) {
            if (!rate(word(w, k + 3), bps)) return problem(s, w, k + 3, "bad bandwidth limit");
            s.type = QosStatement::policer_bandwidth_limit;
            s.rate = bps;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-percent")) {
            if (!number(word(w, k + 3), 1, 100, s.value)) return problem(s, w, k + 3, "bad bandwidth percentage");
            s.type = QosStatement::policer_bandwidth_percent;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "burst-size-limit")) {
            if (!rate(word(w, k + 3), bps) || bps > INT32_MAX) return problem(s, w, k + 3, "bad burst size");
            s.type = QosStatement::policer_burst_size;
            s.value = static_cast<int32_t>(bps);
        } else if (kw(w, k + 1, "then")) {
            if (kw(w, k + 2, "discard")) {
                s.type = QosStatement::policer_then_discard;
            } else if (kw(w, k + 2, "loss-priority")) {
                s.type = QosStatement::policer_then_loss_priority;
                s.value = kw(w, k + 3, "high") ? 2 : 1;
            } else if (kw(w, k + 2, "forwarding-class")) {
                s.type = QosStatement::policer_then_forwarding_class;
            }
        }
        /* another condition or action ("if-exceeding bandwidth-limit" with "then out-of-profile",
         * "filter-specific", "logical-interface-policer" ...): the policer stands, the statement is
         * reported */
        if (s.type == QosStatement::policer_nothing_more) problem(s, w, k + 2, text::kNotModelled);
    }

    /* "forwarding-classes queue N NAME", "forwarding-classes class NAME queue-num N": the first
     * four queues take a class name. */
    void forwarding_class(const Words &w, QosStatement &s) {
        int32_t q = 0;
        std::string_view name;
        if (kw(w, 2, "queue") && w.size() >= 5) {
            if (!number(w[3], 0, 15, q)) return problem(s, w, 4, "bad queue");
            name = w[4];
        } else if (kw(w, 2, "class") && kw(w, 4, "queue-num")) {
            if (!number(word(w, 5), 0, 15, q)) return problem(s, w, 5, "bad queue");
            name = w[3];
        }
        if (name.empty()) return;
        if (q > 3) return problem(s, w, 5, "queue above 3: no place in the model");
        s.kind = K::jn_forwarding_class;
        s.value = q;
        s.name = std::string(name);
    }

    /* "code-point-aliases KIND ALIAS BITS". */
    void alias(const Words &w, QosStatement &s) {
        if (w.size() < 5) return;
        s.type = code_point_kind(w[2]);
        if (s.type < 0 || w[4].find_first_not_of("01") != std::string_view::npos) return problem(s, w, 3, "bad code point");
        s.kind = K::jn_alias;
        s.name = std::string(w[3]);
        s.point = code_point(w[4]);
        s.text = leading(w, 3);
    }

    /* "drop-profiles D fill-level F drop-probability P", "drop-profiles D interpolate
     * fill-level [ ... ]", "... interpolate drop-probability [ ... ]". */
    void drop_profile(const Words &w, QosStatement &s) {
        if (w.size() < 3) return;
        s.kind = K::jn_drop_profile;
        s.name = std::string(w[2]);
        s.type = QosStatement::drop_profile_nothing_more;
        s.text = leading(w, 4);
        if (kw(w, 3, "fill-level") && kw(w, 5, "drop-probability")) {
            if (!number(word(w, 4), 0, 100, s.value) || !number(word(w, 6), 0, 100, s.value2))
                return problem(s, w, 4, "bad fill level or probability");
            s.type = QosStatement::drop_profile_point;
        } else if (kw(w, 3, "interpolate") && (kw(w, 4, "fill-level") || kw(w, 4, "drop-probability"))) {
            if (!number_list(w, 5, s.numbers)) return problem(s, w, 5, "bad value list");
            s.type = QosStatement::drop_profile_interpolate;
            s.flag = kw(w, 4, "fill-level");
        } else if (w.size() > 3) {
            problem(s, w, 4, text::kNotModelled);
        }
    }

    /* "schedulers S transmit-rate percent P|remainder|RATE [exact]", "... buffer-size percent
     * P|remainder|temporal N", "... priority low|high|strict-high", "... drop-profile-map
     * loss-priority L protocol P drop-profile D". */
    void scheduler(const Words &w, QosStatement &s) {
        if (w.size() < 3) return;
        s.kind = K::jn_scheduler;
        s.name = std::string(w[2]);
        s.type = QosStatement::scheduler_nothing_more;
        if (w.size() == 4) return problem(s, w, 4, text::kNotModelled);
        if (w.size() < 4) return;
        double bps = 0;
        std::string_view what = w[3];
        if (iequals(what, "transmit-rate")) {
            s.type = QosStatement::scheduler_transmit_rate;
            s.value2 = RTR_QOS_BANDWIDTH_UNSET;
            if (kw(w, 4, "percent") && number(word(w, 5), 0, 100, s.value)) {
                s.value2 = RTR_QOS_BANDWIDTH_RELATIVE;
            } else if (kw(w, 4, "remainder")) {
                s.value2 = RTR_QOS_BANDWIDTH_REMAINING;
            } else if (rate(w[4], bps) && bps <= INT32_MAX) {
                s.value2 = RTR_QOS_BANDWIDTH_ABSOLUTE;
                s.value = static_cast<int32_t>(bps);
            } else if (!kw(w, 4, "exact")) {
                return problem(s, w, 4, "bad transmit rate");
            }
            s.flag = iequals(w.back(), "exact");
        } else if (iequals(what, "buffer-size")) {
            s.type = QosStatement::scheduler_buffer_size;
            if (kw(w, 4, "percent") && number(word(w, 5), 0, 100, s.value)) s.value2 = RTR_QOS_QUEUE_LIMIT_RELATIVE;
            else if (kw(w, 4, "remainder")) s.value2 = RTR_QOS_QUEUE_LIMIT_REMAINDER;
            else if (kw(w, 4, "temporal") && number(word(w, 5), 1, INT32_MAX, s.value)) s.value2 = RTR_QOS_QUEUE_LIMIT_TEMPORAL;
            else return problem(s, w, 4, "bad buffer size");
        } else if (iequals(what, "priority")) {
            static constexpr std::string_view kPriorities[] = {"low", "high", "strict-high"};
            for (int32_t i = 0; i < 3; ++i)
                if (iequals(w[4], kPriorities[i])) {
                    s.type = QosStatement::scheduler_priority;
                    s.value = i;
                    return;
                }
            problem(s, w, 4, "priority not read");
        } else if (iequals(what, "drop-profile-map")) {
            for (std::size_t k = 4; k + 1 < w.size(); k += 2) {
                std::string_view val = w[k + 1];
                if (kw(w, k, "loss-priority")) s.value = iequals(val, "low") ? 1 : iequals(val, "high") ? 2 : 0;
                else if (kw(w, k, "protocol")) s.value2 = iequals(val, "tcp") ? 1 : iequals(val, "non-tcp") ? 2 : 0;
                else if (kw(w, k, "drop-profile")) s.name2 = std::string(val);
            }
            if (!s.name2.empty()) s.type = QosStatement::scheduler_drop_profile_map;
            else problem(s, w, 4, "missing drop profile");
        } else {
            /* "excess-rate", "shaping-rate", "excess-priority" ...: the scheduler stands */
            problem(s, w, 4, text::kNotModelled);
        }
    }

    /* "scheduler-maps M forwarding-class F scheduler S". */
    void scheduler_map(const Words &w, QosStatement &s) {
        if (w.size() < 7 || !kw(w, 3, "forwarding-class") || !kw(w, 5, "scheduler")) return;
        s.kind = K::jn_scheduler_map;
        s.name = std::string(w[2]);
        s.name2 = std::string(w[4]);
        s.name3 = std::string(w[6]);
    }

    /* "classifiers KIND C forwarding-class F loss-priority low|high code-points [ ... ]",
     * "classifiers KIND C import default". */
    void classifier(const Words &w, QosStatement &s) {
        if (w.size() < 5) return; /* the classifier's name alone */
        s.type = code_point_kind(w[2]);
        if (s.type < 0) return problem(s, w, 3, "classifier kind not read");
        if (kw(w, 4, "import")) return import_default(w, s, K::jn_classifier, "import of another classifier not read");
        if (!entry_form(w, "code-points")) return problem(s, w, 5, "form not read");
        if (w.size() < 9) return problem(s, w, w.size(), "entry without its code points: not read");
        if (!kw(w, 7, "low") && !kw(w, 7, "high")) return problem(s, w, 8, "loss priority not read");
        for (std::size_t k = 9; k < w.size(); ++k)
            if (w[k] != "[" && w[k] != "]") s.points.push_back(code_point(w[k]));
        if (s.points.empty()) return;
        s.kind = K::jn_classifier;
        s.name = std::string(w[3]);
        s.name2 = std::string(w[5]);
        s.flag = kw(w, 7, "high");
        s.text = leading(w, 9);
    }

    /* "rewrite-rules KIND R forwarding-class F loss-priority L code-point CP", "rewrite-rules
     * KIND R import default". */
    void rewrite(const Words &w, QosStatement &s) {
        if (w.size() < 5) return; /* the rule's name alone */
        s.type = code_point_kind(w[2]);
        if (s.type < 0) return problem(s, w, 3, "rewrite rule kind not read");
        if (kw(w, 4, "import")) return import_default(w, s, K::jn_rewrite, "import of another rewrite rule not read");
        if (!entry_form(w, "code-point")) return problem(s, w, 5, "form not read");
        if (w.size() < 10) return problem(s, w, w.size(), "entry without its code point: not read");
        s.kind = K::jn_rewrite;
        s.name = std::string(w[3]);
        s.name2 = std::string(w[5]) + " " + std::string(w[7]);
        s.point = code_point(w[9]);
        s.text = leading(w, 9);
    }

    /* An entry "... KIND NAME forwarding-class F loss-priority L CODE-POINTS ..." of a classifier
     * or rewrite rule, or the header of one of its blocks (braces give a path for each). */
    static bool entry_form(const Words &w, std::string_view code_points) {
        return kw(w, 4, "forwarding-class") && (w.size() <= 6 || kw(w, 6, "loss-priority")) &&
               (w.size() <= 8 || kw(w, 8, code_points));
    }

    /* "... KIND NAME import default": the default table of the kind fills the classifier or rule
     * (`given`); importing another one of the file's is not read. */
    static void import_default(const Words &w, QosStatement &s, K kind, const char *other) {
        if (w.size() != 6 || !kw(w, 5, "default")) return problem(s, w, 5, other);
        s.kind = kind;
        s.name = std::string(w[3]);
        s.given = true;
        s.text = leading(w, 6);
    }

    /* "interfaces IF scheduler-map M", "interfaces IF unit U classifiers KIND C", "interfaces IF
     * unit U rewrite-rules KIND R", "interfaces IF shaping-rate RATE". */
    void cos_interface(const Words &w, QosStatement &s) {
        if (w.size() < 5) return;
        s.kind = K::jn_cos_interface;
        s.scope = std::string(w[2]);
        s.type = QosStatement::cos_intf_nothing_more;
        std::size_t k = 3;
        if (kw(w, 3, "unit") && w.size() >= 6) {
            s.scope += "." + std::string(w[4]);
            k = 5;
        }
        s.value = -1;
        if (kw(w, k, "scheduler-map") && k + 1 < w.size()) {
            s.type = QosStatement::cos_intf_output_policy;
            s.value2 = QosStatement::cos_policy_scheduler_map;
            s.name = std::string(w[k + 1]);
            s.text = leading(w, k + 2);
        } else if (kw(w, k, "classifiers") && k + 2 < w.size()) {
            s.type = QosStatement::cos_intf_input_policy;
            s.value = code_point_kind(w[k + 1]);
            s.value2 = QosStatement::cos_policy_classifier;
            s.name = std::string(w[k + 2]);
            s.text = leading(w, k + 3);
        } else if (kw(w, k, "rewrite-rules") && k + 2 < w.size()) {
            s.type = QosStatement::cos_intf_output_policy;
            s.value = code_point_kind(w[k + 1]);
            s.value2 = QosStatement::cos_policy_rewrite_rule;
            s.name = std::string(w[k + 2]);
            s.text = leading(w, k + 3);
        } else if (kw(w, k, "shaping-rate") && k + 1 < w.size()) {
            const Words rest(w.begin() + static_cast<std::ptrdiff_t>(k), w.end());
            if (const Verdict v = shaper(rest, 1, s.shaper); v.read()) s.type = QosStatement::cos_intf_shaper;
            else problem(s, w, k + 1, v.reason);
        } else if (k < w.size()) {
            problem(s, w, k + 1, text::kNotModelled);
        }
    }

    /* "forwarding-policy next-hop-map M forwarding-class F next-hop A|lsp-next-hop L" (one value or
     * a "[ ... ]" list): the next hops of a forwarding class, in the order given. */
    void forwarding_policy(const Words &w, QosStatement &s) {
        if (!kw(w, 2, "next-hop-map") || w.size() < 7 || !kw(w, 4, "forwarding-class")) return;
        const bool lsp = kw(w, 6, "lsp-next-hop");
        if (!lsp && !kw(w, 6, "next-hop")) return problem(s, w, 7, text::kNotModelled); /* discard, non-lsp-next-hop */
        if (w.size() < 8) return problem(s, w, 7, "missing next hop");
        s.kind = K::jn_next_hop_map;
        s.name = std::string(w[3]);
        s.name2 = std::string(w[5]);
        s.flag = lsp;
        for (std::size_t k = 7; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            uint32_t addr = 0;
            if (!lsp && !parse_ipv4(w[k], addr)) return problem(s, w, k, "bad next-hop address");
            s.texts.emplace_back(w[k]);
        }
    }

    const DeviceConfig &config_;
    std::vector<QosStatement> out_;
};

/* The class-of-service statements by their second word. */
std::span<const Entry> JunosQosReader::cos_table() {
    static const Entry table[] = {{"forwarding-classes", &JunosQosReader::forwarding_class},
                                  {"code-point-aliases", &JunosQosReader::alias},
                                  {"drop-profiles", &JunosQosReader::drop_profile},
                                  {"schedulers", &JunosQosReader::scheduler},
                                  {"scheduler-maps", &JunosQosReader::scheduler_map},
                                  {"classifiers", &JunosQosReader::classifier},
                                  {"rewrite-rules", &JunosQosReader::rewrite},
                                  {"interfaces", &JunosQosReader::cos_interface},
                                  {"forwarding-policy", &JunosQosReader::forwarding_policy}};
    return table;
}

} // namespace
} // namespace qosread

std::vector<QosStatement> read_junos_qos(const DeviceConfig &config) { return qosread::JunosQosReader(config).run(); }

text::DispatchTable junos_qos_table() {
    return text::dispatch_table("qos class-of-service", qosread::JunosQosReader::cos_table(), qosread::JunosQosReader::kCosRule);
}

} // namespace rtrcfg
