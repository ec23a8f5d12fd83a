/* Reading the JunOS QoS statements into typed statements: a "class-of-service" path goes to the
 * handler of its second word (forwarding classes, code-point aliases, drop profiles, schedulers,
 * scheduler maps, classifiers, rewrite rules, interfaces, next-hop maps); a "firewall ... policer"
 * path and an interface unit's "policer input|output" have one handler each. Every statement is
 * one path (the set form and the braces give the same paths), its words as the parser read them
 * (a quoted name one word). */
#include <span>
#include <string_view>

#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/qos_read.h"
#include "common/junos/junos_read.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"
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

/* The code-point kind a word names. */
QosCodePointKind code_point_kind(std::string_view s) {
    static constexpr text::Named kKinds[] = {
        {"dscp", cp_dscp}, {"exp", cp_exp}, {"inet-precedence", cp_inet_precedence}, {"ieee-802.1", cp_ieee_802_1}};
    for (const text::Named &k : kKinds)
        if (iequals(s, k.name)) return static_cast<QosCodePointKind>(k.value);
    return cp_other;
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
/* A handler reads a path into its statement `s` and says what it did not read: a statement that
 * keeps nothing is not read (the reason, the first words that name it), one read up to a value it
 * could not read keeps the values before it. */
using Handler = Verdict (JunosQosReader::*)(const Words &, QosStatement &);

struct Entry {
    std::string_view pattern;
    Handler handler;
};

class JunosQosReader {
public:
    explicit JunosQosReader(const DeviceConfig &config) : config_(config) {}

    /* Each path becomes one statement: its line is read when the statement holds values of it,
     * and what the handler did not read is the problem the statement carries, for the builder to
     * report (which raises the line to reported); a path no row takes is not read. */
    std::vector<QosStatement> run() {
        std::vector<std::string_view> w;
        for (const KeptLine &l : config_.qos_statements) {
            /* the words as the parser read them: a quoted name is one word, whatever blanks it holds */
            text::kept_words(l, w);
            if (w.empty()) continue;
            const ledger::Statement reading(l.line);
            QosStatement &s = out_.emplace_back();
            s.line = l.line;
            Verdict v;
            if (!l.interface.empty()) {
                s.scope = l.interface;
                v = interface_policer(w, s);
            } else if (iequals(w[0], "firewall")) {
                v = policer(w, s);
            } else {
                /* a class-of-service statement not read still says the device configures class
                 * of service */
                s.kind = K::jn_cos;
                std::size_t matched = 0;
                const Entry *e = text::find_row(cos_table(), std::span<const std::string_view>(w).subspan(1), matched, kCosRule);
                v = e != nullptr ? (this->*e->handler)(w, s) : not_modelled(w);
            }
            if (!v.read()) problem(s, w, v.partly() ? v.from : v.named_by, v.reason);
            if (keeps(s)) ledger::stored();
        }
        return std::move(out_);
    }

    static std::span<const Entry> cos_table();
    /* The class-of-service rows are one word each: the first equal one takes the statement. */
    static constexpr text::MatchRule kCosRule = text::MatchRule::first;

private:
    /* Whether the statement `s` holds values of its path. */
    static bool keeps(const QosStatement &s) {
        return s.kind != K::jn_cos && s.kind != K::other_block &&
               (s.kind != K::jn_cos_interface || s.form<QosCosInterface>().form != QosCosInterface::nothing_more);
    }
    /* A path the model has no place for, named by its first words. */
    static Verdict not_modelled(const Words &w) { return not_read(text::kNotModelled, std::min<std::size_t>(w.size(), 3)); }

    /* "interfaces IF unit U family inet policer input|output P". */
    Verdict interface_policer(const Words &w, QosStatement &s) {
        s.kind = K::other_block;
        if (w.size() < 9) return not_modelled(w);
        if (!kw(w, 7, "input") && !kw(w, 7, "output")) return not_read(text::kNotModelled, 8);
        s.kind = K::jn_intf_policer;
        s.name = std::string(w[8]);
        s.text = junos::report_text(w); /* the policer's name stays in the report */
        s.detail = QosJnIntfPolicer{kw(w, 7, "input") ? QosJnIntfPolicer::input : QosJnIntfPolicer::output};
        if (w.size() > 9) return Verdict("words after the policer not read", 9);
        return {};
    }

    /* "firewall [family inet] policer P if-exceeding bandwidth-limit B|bandwidth-percent
     * P|burst-size-limit S", "... then discard|loss-priority high|forwarding-class F". One rule
     * per policer. */
    Verdict policer(const Words &w, QosStatement &s) {
        std::size_t k = kw(w, 1, "family") ? 4 : 2;
        s.kind = K::other_block;
        if (w.size() < k + 3) return not_modelled(w);
        s.kind = K::jn_policer;
        s.name = std::string(w[k]);
        s.text = leading(w, k + 1); /* names the statement when its policer is left out */
        using P = QosJnPolicer;
        P &f = s.detail.emplace<P>();
        double bps = 0;
        if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-limit")) {
            if (!rate(word(w, k + 3), bps)) return Verdict("bad bandwidth limit", k + 3);
            f.form = P::bandwidth_limit;
            f.bandwidth = bps;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "bandwidth-percent")) {
            if (!number(word(w, k + 3), 1, 100, f.percent)) return Verdict("bad bandwidth percentage", k + 3);
            f.form = P::bandwidth_percent;
        } else if (kw(w, k + 1, "if-exceeding") && kw(w, k + 2, "burst-size-limit")) {
            if (!rate(word(w, k + 3), bps) || bps > INT32_MAX) return Verdict("bad burst size", k + 3);
            f.form = P::burst_size;
            f.burst = static_cast<int32_t>(bps);
        } else if (kw(w, k + 1, "then")) {
            if (kw(w, k + 2, "discard")) {
                f.form = P::then_discard;
            } else if (kw(w, k + 2, "loss-priority")) {
                /* low and high are the model's; medium-low and medium-high (0) have no place */
                static constexpr text::Named kPriorities[] = {{"low", 1}, {"high", 2}, {"medium-low", 0}, {"medium-high", 0}};
                if (!text::find_named(kPriorities, word(w, k + 3), f.loss_priority)) return Verdict("bad loss priority", k + 3);
                f.form = P::then_loss_priority;
            } else if (kw(w, k + 2, "forwarding-class")) {
                f.form = P::then_forwarding_class;
            }
        }
        /* another condition or action ("if-exceeding bandwidth-limit" with "then out-of-profile",
         * "filter-specific", "logical-interface-policer" ...): the policer stands, the statement is
         * reported */
        if (f.form == P::nothing_more) return Verdict(text::kNotModelled, k + 2);
        return {};
    }

    /* "forwarding-classes queue N NAME", "forwarding-classes class NAME queue-num N": the first
     * four queues take a class name. */
    Verdict forwarding_class(const Words &w, QosStatement &s) {
        int32_t q = 0;
        std::string_view name;
        if (kw(w, 2, "queue") && w.size() >= 5) {
            if (!number(w[3], 0, 15, q)) return not_read("bad queue", 4);
            name = w[4];
        } else if (kw(w, 2, "class") && kw(w, 4, "queue-num")) {
            if (!number(word(w, 5), 0, 15, q)) return not_read("bad queue", 5);
            name = w[3];
        }
        if (name.empty()) return not_modelled(w);
        if (q > 3) return not_read("queue above 3: no place in the model", 5);
        s.kind = K::jn_forwarding_class;
        s.detail = QosForwardingClass{q};
        s.name = std::string(name);
        return {};
    }

    /* "code-point-aliases KIND ALIAS BITS". */
    Verdict alias(const Words &w, QosStatement &s) {
        if (w.size() < 5) return not_modelled(w);
        const QosCodePointKind kind = code_point_kind(w[2]);
        /* the aliases of other kinds ("dscp-ipv6", "ieee-802.1ad") have no place in the model */
        if (kind == cp_other) return not_read("not read: the model keeps no code-point aliases of that kind", 3);
        if (w[4].find_first_not_of("01") != std::string_view::npos) return not_read("bad code point", 3);
        s.kind = K::jn_alias;
        s.detail = QosAlias{kind};
        s.name = std::string(w[3]);
        s.point = code_point(w[4]);
        s.text = leading(w, 3);
        return {};
    }

    /* "drop-profiles D fill-level F drop-probability P", "drop-profiles D interpolate
     * fill-level [ ... ]", "... interpolate drop-probability [ ... ]". */
    Verdict drop_profile(const Words &w, QosStatement &s) {
        if (w.size() < 3) return not_modelled(w);
        s.kind = K::jn_drop_profile;
        s.name = std::string(w[2]);
        using D = QosDropProfile;
        D &f = s.detail.emplace<D>();
        s.text = leading(w, 4);
        if (kw(w, 3, "fill-level") && kw(w, 5, "drop-probability")) {
            if (!number(word(w, 4), 0, 100, f.fill_level) || !number(word(w, 6), 0, 100, f.probability))
                return Verdict("bad fill level or probability", 4);
            f.form = D::point;
        } else if (kw(w, 3, "interpolate") && (kw(w, 4, "fill-level") || kw(w, 4, "drop-probability"))) {
            if (!number_list(w, 5, f.values)) return Verdict("bad value list", 5);
            f.form = D::interpolate;
            f.fill_levels = kw(w, 4, "fill-level");
        } else if (w.size() > 3) {
            return Verdict(text::kNotModelled, 4);
        }
        return {};
    }

    /* "schedulers S transmit-rate percent P|remainder|RATE [exact]", "... buffer-size percent
     * P|remainder|temporal N", "... priority low|high|strict-high", "... drop-profile-map
     * loss-priority L protocol P drop-profile D". */
    Verdict scheduler(const Words &w, QosStatement &s) {
        if (w.size() < 3) return not_modelled(w);
        s.kind = K::jn_scheduler;
        s.name = std::string(w[2]);
        using S = QosScheduler;
        S &f = s.detail.emplace<S>();
        if (w.size() == 4) return Verdict(text::kNotModelled, 4);
        if (w.size() < 4) return {};
        double bps = 0;
        std::string_view what = w[3];
        if (iequals(what, "transmit-rate")) {
            f.form = S::transmit_rate;
            f.bandwidth_type = RTR_QOS_BANDWIDTH_UNSET;
            if (kw(w, 4, "percent") && number(word(w, 5), 0, 100, f.value)) {
                f.bandwidth_type = RTR_QOS_BANDWIDTH_RELATIVE;
            } else if (kw(w, 4, "remainder")) {
                f.bandwidth_type = RTR_QOS_BANDWIDTH_REMAINING;
            } else if (rate(w[4], bps) && bps <= INT32_MAX) {
                f.bandwidth_type = RTR_QOS_BANDWIDTH_ABSOLUTE;
                f.value = static_cast<int32_t>(bps);
            } else if (!kw(w, 4, "exact")) {
                return Verdict("bad transmit rate", 4);
            }
            f.exact = iequals(w.back(), "exact");
        } else if (iequals(what, "buffer-size")) {
            f.form = S::buffer_size;
            if (kw(w, 4, "percent") && number(word(w, 5), 0, 100, f.value)) f.queue_limit_type = RTR_QOS_QUEUE_LIMIT_RELATIVE;
            else if (kw(w, 4, "remainder")) f.queue_limit_type = RTR_QOS_QUEUE_LIMIT_REMAINDER;
            else if (kw(w, 4, "temporal") && number(word(w, 5), 1, INT32_MAX, f.value))
                f.queue_limit_type = RTR_QOS_QUEUE_LIMIT_TEMPORAL;
            else return Verdict("bad buffer size", 4);
        } else if (iequals(what, "priority")) {
            static constexpr std::string_view kPriorities[] = {"low", "high", "strict-high"};
            for (int32_t i = 0; i < 3; ++i)
                if (iequals(w[4], kPriorities[i])) {
                    f.form = S::priority;
                    f.level = i;
                    return {};
                }
            return Verdict("priority not read", 4);
        } else if (iequals(what, "drop-profile-map")) {
            for (std::size_t k = 4; k + 1 < w.size(); k += 2) {
                std::string_view val = w[k + 1];
                if (kw(w, k, "loss-priority")) f.loss_priority = iequals(val, "low") ? 1 : iequals(val, "high") ? 2 : 0;
                else if (kw(w, k, "protocol")) f.protocol = iequals(val, "tcp") ? 1 : iequals(val, "non-tcp") ? 2 : 0;
                else if (kw(w, k, "drop-profile")) f.drop_profile = std::string(val);
            }
            if (f.drop_profile.empty()) return Verdict("missing drop profile", 4);
            f.form = S::drop_profile_map;
        } else {
            /* "excess-rate", "shaping-rate", "excess-priority" ...: the scheduler stands */
            return Verdict(text::kNotModelled, 4);
        }
        return {};
    }

    /* "scheduler-maps M forwarding-class F scheduler S". */
    Verdict scheduler_map(const Words &w, QosStatement &s) {
        if (w.size() < 7 || !kw(w, 3, "forwarding-class") || !kw(w, 5, "scheduler")) return not_modelled(w);
        s.kind = K::jn_scheduler_map;
        s.name = std::string(w[2]);
        s.detail = QosSchedulerMap{std::string(w[4]), std::string(w[6])};
        return {};
    }

    /* "classifiers KIND C forwarding-class F loss-priority low|high code-points [ ... ]",
     * "classifiers KIND C import default". */
    Verdict classifier(const Words &w, QosStatement &s) {
        if (w.size() < 5) return not_modelled(w); /* the classifier's name alone */
        QosClassifier &f = s.detail.emplace<QosClassifier>();
        f.kind = code_point_kind(w[2]);
        if (f.kind == cp_other) return not_read("classifier kind not read", 3);
        if (kw(w, 4, "import"))
            return import_default(w, s, K::jn_classifier, f.import_default, "import of another classifier not read");
        if (!entry_form(w, "code-points")) return not_read("form not read", 5);
        if (w.size() < 9) return not_read("entry without its code points: not read", w.size());
        if (!kw(w, 7, "low") && !kw(w, 7, "high")) return not_read("loss priority not read", 8);
        for (std::size_t k = 9; k < w.size(); ++k)
            if (w[k] != "[" && w[k] != "]") s.points.push_back(code_point(w[k]));
        if (s.points.empty()) return not_modelled(w);
        s.kind = K::jn_classifier;
        s.name = std::string(w[3]);
        f.forwarding_class = std::string(w[5]);
        f.high_loss = kw(w, 7, "high");
        s.text = leading(w, 9);
        return {};
    }

    /* "rewrite-rules KIND R forwarding-class F loss-priority L code-point CP", "rewrite-rules
     * KIND R import default". */
    Verdict rewrite(const Words &w, QosStatement &s) {
        if (w.size() < 5) return not_modelled(w); /* the rule's name alone */
        QosRewrite &f = s.detail.emplace<QosRewrite>();
        f.kind = code_point_kind(w[2]);
        if (f.kind == cp_other) return not_read("rewrite rule kind not read", 3);
        if (kw(w, 4, "import"))
            return import_default(w, s, K::jn_rewrite, f.import_default, "import of another rewrite rule not read");
        if (!entry_form(w, "code-point")) return not_read("form not read", 5);
        if (w.size() < 10) return not_read("entry without its code point: not read", w.size());
        s.kind = K::jn_rewrite;
        s.name = std::string(w[3]);
        f.entry = std::string(w[5]) + " " + std::string(w[7]);
        s.point = code_point(w[9]);
        s.text = leading(w, 9);
        return {};
    }

    /* An entry "... KIND NAME forwarding-class F loss-priority L CODE-POINTS ..." of a classifier
     * or rewrite rule, or the header of one of its blocks (braces give a path for each). */
    static bool entry_form(const Words &w, std::string_view code_points) {
        return kw(w, 4, "forwarding-class") && (w.size() <= 6 || kw(w, 6, "loss-priority")) &&
               (w.size() <= 8 || kw(w, 8, code_points));
    }

    /* "... KIND NAME import default": the default table of the kind fills the classifier or rule
     * (`imports` set); importing another one of the file's is not read. */
    static Verdict import_default(const Words &w, QosStatement &s, K kind, bool &imports, const char *other) {
        if (w.size() != 6 || !kw(w, 5, "default")) return not_read(other, 5);
        s.kind = kind;
        s.name = std::string(w[3]);
        imports = true;
        s.text = leading(w, 6);
        return {};
    }

    /* "interfaces IF scheduler-map M", "interfaces IF unit U classifiers KIND C", "interfaces IF
     * unit U rewrite-rules KIND R", "interfaces IF shaping-rate RATE". */
    Verdict cos_interface(const Words &w, QosStatement &s) {
        if (w.size() < 5) return not_modelled(w);
        s.kind = K::jn_cos_interface;
        s.scope = std::string(w[2]);
        using C = QosCosInterface;
        C &f = s.detail.emplace<C>();
        std::size_t k = 3;
        if (kw(w, 3, "unit") && w.size() >= 6) {
            s.scope += "." + std::string(w[4]);
            k = 5;
        }
        if (kw(w, k, "scheduler-map") && k + 1 < w.size()) {
            f.form = C::output_policy;
            f.policy = C::scheduler_map;
            s.name = std::string(w[k + 1]);
            s.text = leading(w, k + 2);
        } else if (kw(w, k, "classifiers") && k + 2 < w.size()) {
            f.form = C::input_policy;
            f.kind = code_point_kind(w[k + 1]);
            f.policy = C::classifier;
            s.name = std::string(w[k + 2]);
            s.text = leading(w, k + 3);
        } else if (kw(w, k, "rewrite-rules") && k + 2 < w.size()) {
            f.form = C::output_policy;
            f.kind = code_point_kind(w[k + 1]);
            f.policy = C::rewrite_rule;
            s.name = std::string(w[k + 2]);
            s.text = leading(w, k + 3);
        } else if (kw(w, k, "shaping-rate") && k + 1 < w.size()) {
            const Words rest(w.begin() + static_cast<std::ptrdiff_t>(k), w.end());
            if (const Verdict v = shaper(rest, 1, s.shaper); !v.read()) return not_read(v.reason, k + 1);
            f.form = C::shaper;
            s.text = leading(w, k + 1); /* what a report of the interface names */
        } else {
            return not_read(text::kNotModelled, k + 1);
        }
        return {};
    }

    /* "forwarding-policy next-hop-map M forwarding-class F next-hop A|lsp-next-hop L" (one value or
     * a "[ ... ]" list): the next hops of a forwarding class, in the order given. */
    Verdict forwarding_policy(const Words &w, QosStatement &s) {
        if (!kw(w, 2, "next-hop-map") || w.size() < 7 || !kw(w, 4, "forwarding-class")) return not_modelled(w);
        const bool lsp = kw(w, 6, "lsp-next-hop");
        if (!lsp && !kw(w, 6, "next-hop")) return not_read(text::kNotModelled, 7); /* discard, non-lsp-next-hop */
        if (w.size() < 8) return not_read("missing next hop", 7);
        s.kind = K::jn_next_hop_map;
        s.name = std::string(w[3]);
        QosNextHopMap &f = s.detail.emplace<QosNextHopMap>();
        f.forwarding_class = std::string(w[5]);
        f.lsp = lsp;
        for (std::size_t k = 7; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            uint32_t addr = 0;
            if (!lsp && !parse_ipv4(w[k], addr)) return Verdict("bad next-hop address", k);
            f.hops.emplace_back(w[k]);
        }
        return {};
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
