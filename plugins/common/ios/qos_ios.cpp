/* Reading the IOS QoS statements into typed statements: a table of statement handlers per
 * configuration block. A top-level statement opens a block or is a one-line global (either closes
 * the open block); the lines nested under a class map, policy map or table map go to that block's
 * handlers (in a policy map: the classes, what a class configures one level down, and the
 * policing actions under "police" one level further); interface statements have a table of their
 * own. */
#include <optional>
#include <span>
#include <string_view>

#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/qos_read.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"
#include "qos/rtr_qos_codes.h"

namespace rtrcfg {

namespace qosread {
namespace {

using text::iequals;

using text::Named;

/* IOS keywords of the IP precedence values. */
bool precedence_value(std::string_view s, int32_t &out) {
    static constexpr Named kNames[] = {{"routine", 0},        {"priority", 1}, {"immediate", 2}, {"flash", 3},
                                       {"flash-override", 4}, {"critical", 5}, {"internet", 6},  {"network", 7}};
    return number(s, 0, 7, out) || text::find_named(kNames, s, out);
}

/* A DSCP value: a number, "default", or a name (lowercased) for the module's alias table. */
bool dscp_point(std::string_view s, QosCodePoint &out) {
    out = {};
    if (number(s, 0, 63, out.value) || iequals(s, "default")) return true;
    out.name = std::string(s);
    for (char &c : out.name) c = text::ascii_lower(c);
    return true;
}

enum class Block { none, class_map, policy_map, table_map };

class QosReader;
using Handler = Verdict (QosReader::*)(const Words &);

/* A statement pattern ("*" any word) and its handler. */
struct Entry {
    std::string_view pattern;
    Handler handler;
};

/* A class-map match criterion ("*" any word), its handler and the match kind it makes. The
 * handler reads the criterion at word `i` of the statement into `s` (kind and negation set); a
 * statement not read keeps nothing, nor one whose handler leaves `s` with another kind (nothing
 * to keep). */
using MatchHandler = Verdict (QosReader::*)(const Words &w, std::size_t i, QosStatement &s);
struct MatchRow {
    std::string_view pattern;
    MatchHandler handler;
    int32_t type;
};

class QosReader {
public:
    explicit QosReader(const DeviceConfig &config) : config_(config) {}

    /* Each line is read by the handler of its block's row: a statement it makes with a value
     * marks the line read (emit, put), and what it did not read becomes a problem the record
     * builder reports (report()); so does a line no row takes, or one in a block that is not
     * read. */
    std::vector<QosStatement> run() {
        std::vector<std::string_view> w;
        for (const KeptLine &l : config_.qos_statements) {
            text::split_words(l.text, w);
            if (w.empty()) continue;
            /* an IOS-XR block's end ("end-policy-map", "end-class-map"): it carries nothing */
            if (w.size() == 1 && text::istarts_with(w[0], "end-")) continue;
            const ledger::Statement reading(l.line);
            line_ = l.line;
            text_ = l.text;
            lead_ = leading(w, 2);
            using K = QosStatement::Kind;
            const std::size_t keyword = kw(w, 0, "no") ? 2 : 1; /* the words naming a statement no row takes */
            if (!l.interface.empty()) interface_statement(l.interface, w);
            else if (l.indent == 0) top_level(w);
            else if (block_ == Block::table_map && l.indent == 1) read(table_map_table(), w, K::issue, K::issue, keyword);
            else if (block_ == Block::class_map && l.indent == 1) read(class_map_table(), w, K::issue, K::issue, keyword);
            /* a policy-map line that opens no class closes the one before it */
            else if (block_ == Block::policy_map && l.indent == 1)
                read(policy_map_table(), w, K::policy_line, K::policy_line, keyword);
            else if (block_ == Block::policy_map && l.indent == 2)
                read(policy_class_table(), w, K::class_issue, K::class_issue, 1);
            else if (block_ == Block::policy_map && l.indent == 3) {
                police_nested(w);
            } else {
                /* under a header that was not read (another type of class map, a bad name), or
                 * nested deeper than any statement the reader knows */
                issue(w, 2, "in a block that is not read");
            }
        }
        return std::move(out_);
    }

private:
    static std::span<const Entry> top_level_table();
    static std::span<const Entry> table_map_table();
    static std::span<const Entry> policy_map_table();
    static std::span<const Entry> policy_class_table();
    static std::span<const Entry> class_map_table();
    static std::span<const MatchRow> match_table();
    static std::span<const Entry> interface_table();

public:
    static std::vector<text::DispatchTable> tables() {
        using text::dispatch_table;
        return {dispatch_table("qos top", top_level_table()),         dispatch_table("qos class-map", class_map_table()),
                dispatch_table("qos policy-map", policy_map_table()), dispatch_table("qos policy class", policy_class_table()),
                dispatch_table("qos table-map", table_map_table()),   dispatch_table("qos interface", interface_table()),
                dispatch_table("qos class-map match", match_table())};
    }

private:
    /* Whether a statement of `kind` holds values of its line (the other kinds carry a problem
     * only, which the record builder reports). */
    static bool stores(QosStatement::Kind kind) {
        using K = QosStatement::Kind;
        return kind != K::issue && kind != K::class_issue && kind != K::intf_issue && kind != K::policy_line &&
               kind != K::other_block;
    }
    /* A statement of the line being read, its leading words named for a report the builder may
     * make; the line is read when the statement holds its values. */
    QosStatement &emit(QosStatement::Kind kind) {
        QosStatement &s = out_.emplace_back();
        s.kind = kind;
        s.line = line_;
        s.scope = scope_;
        s.text = lead_;
        if (stores(kind)) ledger::stored();
        return s;
    }
    void put(QosStatement &&s) {
        s.line = line_;
        s.scope = scope_;
        if (s.text.empty()) s.text = lead_;
        const bool values = stores(s.kind);
        out_.push_back(std::move(s));
        if (values) ledger::stored();
    }
    /* Words after those a handler reads (from word `from` on): the statement keeps what it read. */
    static Verdict trailing(const Words &w, std::size_t from) { return from < w.size() ? unread_from(from) : Verdict(); }
    /* A problem of its own, reported whatever the block. */
    void issue(const Words &w, std::size_t words, const char *reason) {
        problem(emit(QosStatement::Kind::issue), w, words, reason);
    }

    /* The problem statement of what a handler did not read of the statement `w`, its statements
     * from `made` on in the list:
     * - words it does not take (unread_from()): reported with the whole statement whatever the
     *   block, after the statement that keeps what was read;
     * - a value it could not read after storing the statement (a verdict read up to word N): the
     *   statement carries the problem, named by its words before N, for the builder to report
     *   after what the statement makes;
     * - a statement not read: a statement of `kind`, the block's (a problem only: `issue`,
     *   `class_issue` reported when a class is open, `intf_issue` when the interface has a record,
     *   or the `policy_line` that closes the open class), named by the verdict's first words. */
    void report(const Verdict &v, const Words &w, QosStatement::Kind kind, std::size_t made) {
        if (v.read()) return;
        if (v.partly() && v.reason == kWordsNotRead) return issue(w, w.size(), "words after the statement not read");
        if (v.partly() && out_.size() > made) return problem(out_.back(), w, v.from, v.reason);
        problem(emit(v.partly() ? QosStatement::Kind::issue : kind), w, v.partly() ? v.from : v.named_by, v.reason);
    }

    /* Runs the handler of the row of `table` that matches the statement's leading words and
     * reports what it did not read, a statement not read as one of `kind`. A statement no row
     * takes is not read: one of `unknown`, named by its first `named` words. */
    void read(std::span<const Entry> table, const Words &w, QosStatement::Kind kind, QosStatement::Kind unknown,
              std::size_t named) {
        std::size_t matched = 0;
        const Entry *row = text::find_row(table, w, matched);
        const std::size_t made = out_.size();
        if (row == nullptr) return report(not_read(kNotRead, named), w, unknown, made);
        report((this->*row->handler)(w), w, kind, made);
    }

    /* A top-level statement: a block's header or a one-line global; either closes the open block. */
    void top_level(const Words &w) {
        scope_.clear();
        block_ = Block::none;
        read(top_level_table(), w, QosStatement::Kind::issue, QosStatement::Kind::issue, kw(w, 0, "no") ? 2 : 1);
    }

    void interface_statement(const std::string &scope, const Words &w) {
        scope_ = scope;
        read(interface_table(), w, QosStatement::Kind::intf_issue, QosStatement::Kind::issue, kw(w, 0, "no") ? 2 : 1);
        scope_.clear();
    }

    /* "[type qos]" at word i of a class-map or policy-map header: the words after it. Another
     * type (inspect, control, network-qos, queuing...) is no QoS class or policy of the model:
     * the header is reported and the lines under it with it. */
    static Verdict qos_type(const Words &w, std::size_t &i) {
        if (!kw(w, i, "type")) return {};
        if (kw(w, i + 1, "qos")) {
            i += 2;
            return {};
        }
        return not_read(text::kNotModelled, 3);
    }

    /* "class-map [type qos] [match-all|match-any] NAME" */
    Verdict class_map(const Words &w) {
        std::size_t i = 1;
        if (const Verdict v = qos_type(w, i); !v.read()) return v;
        QosClassMap form; /* a class map needs all its criteria unless it says otherwise */
        if (kw(w, i, "match-any") || kw(w, i, "match-all")) {
            form.mode = kw(w, i, "match-any") ? QosMatchMode::any : QosMatchMode::all;
            ++i;
        }
        if (i >= w.size()) return not_read("missing class name", w.size());
        QosStatement &s = emit(QosStatement::Kind::class_map);
        s.name = std::string(w[i]);
        s.detail = form;
        block_ = Block::class_map;
        return trailing(w, i + 1);
    }

    /* "match [not] [ip] CRITERION ...": the criterion's row reads the rest ("ip" is written before
     * DSCP, precedence and RTP matches or left out). A criterion not read whole is kept as a mark
     * carrying why (QosClassMatch::unread), never as a part of it: the builder leaves out a class
     * that would match more than the device's without it, and reports the line. */
    Verdict class_map_match(const Words &w) {
        std::size_t i = 1;
        QosStatement s;
        s.kind = QosStatement::Kind::class_match;
        QosClassMatch &m = s.detail.emplace<QosClassMatch>();
        m.key = match_key(w, 1);
        if (kw(w, i, "not")) {
            m.negated = true;
            ++i;
        }
        if (optional_ip(w, i)) ++i;
        std::size_t matched = 0;
        const MatchRow *row = text::find_row(match_table(), w.subspan(i), matched);
        Verdict v = not_read("match criterion not read", i + 1);
        if (row != nullptr) {
            m.type = row->type;
            v = (this->*row->handler)(w, i, s);
        }
        if (v.read()) {
            put(std::move(s));
            return v;
        }
        QosStatement &unread = out_.emplace_back();
        unread.kind = QosStatement::Kind::class_match;
        unread.line = line_;
        unread.detail = QosClassMatch{.type = m.type, .negated = m.negated, .unread = true, .key = m.key};
        if (v.partly() && v.reason == kWordsNotRead) problem(unread, w, w.size(), "words after the criterion not read");
        else problem(unread, w, v.partly() ? v.from : v.named_by, v.reason);
        return {};
    }

    /* Whether word i is the "ip" IOS writes, or leaves out, before a DSCP, precedence or RTP
     * criterion. */
    static bool optional_ip(const Words &w, std::size_t i) {
        return kw(w, i, "ip") && (kw(w, i + 1, "dscp") || kw(w, i + 1, "precedence") || kw(w, i + 1, "rtp"));
    }

    /* A criterion as "match" and "no match" name it: its words from word `i` on, as written,
     * without the optional "ip". */
    static std::string match_key(const Words &w, std::size_t i) {
        std::string key;
        for (std::size_t k = i; k < w.size(); ++k) {
            if ((k == i || (k == i + 1 && kw(w, i, "not"))) && optional_ip(w, k)) continue;
            key.append(key.empty() ? "" : " ").append(w[k]);
        }
        return key;
    }

    /* "no match [not] CRITERION ...": the class map no longer has that criterion. */
    Verdict class_map_no_match(const Words &w) {
        if (w.size() < 3) return not_read("missing criterion", 2);
        emit(QosStatement::Kind::class_match_remove).detail = QosClassMatch{.key = match_key(w, 2)};
        return {};
    }

    /* The criterion of a match statement being read. */
    static QosClassMatch &criterion(QosStatement &s) { return std::get<QosClassMatch>(s.detail); }

    /* One value of a "dscp|precedence|cos" list into `p`: a DSCP value, "default" or name (looked
     * up by the builder), a precedence value or name, a CoS value. */
    static bool match_value(int32_t type, std::string_view s, QosCodePoint &p) {
        if (type == RTR_QOS_MATCH_DSCP) return dscp_point(s, p);
        if (type == RTR_QOS_MATCH_PRECEDENCE) return precedence_value(s, p.value);
        return number(s, 0, 7, p.value);
    }

    /* "dscp|precedence|cos VALUE...": the code points matched, in blank-separated words (IOS) whose
     * items NX-OS writes as comma lists and ranges ("10-12,26"; a dash between two numbers is a
     * range, else part of a name such as flash-override). IOS-XR may qualify them: "ipv4" (the
     * packets the model describes) or "ipv6", a criterion of IPv6 packets alone, which the model
     * has no place for. */
    Verdict match_points(const Words &w, std::size_t i, QosStatement &s) {
        const int32_t type = criterion(s).type;
        const int32_t top = type == RTR_QOS_MATCH_DSCP ? 63 : 7;
        std::size_t k = i + 1;
        if (kw(w, k, "ipv6")) return not_read("a criterion of IPv6 packets has no place in the model", k + 1);
        if (kw(w, k, "inner")) return not_read("the inner tag of a double-tagged frame has no place in the model", k + 1);
        if (kw(w, k, "ipv4")) ++k;
        for (; k < w.size(); ++k) {
            for (std::string_view rest = w[k];;) {
                const std::size_t comma = rest.find(',');
                const std::string_view item = rest.substr(0, comma);
                const std::size_t dash = item.find('-');
                int32_t lo = 0, hi = 0;
                if (dash != std::string_view::npos && number(item.substr(0, dash), 0, top, lo) &&
                    number(item.substr(dash + 1), 0, top, hi)) {
                    if (lo > hi) return not_read("bad value", i + 1);
                    for (int32_t v = lo; v <= hi; ++v) s.points.push_back({v, {}});
                } else if (item.empty() || !match_value(type, item, s.points.emplace_back())) {
                    return not_read("bad value", i + 1);
                }
                if (comma == std::string_view::npos) break;
                rest = rest.substr(comma + 1);
            }
        }
        if (s.points.empty()) return not_read("missing value", i + 1);
        s.text = leading(w, i + 1);
        return {};
    }

    /* "access-group [name] ACL"; IOS-XR "access-group ipv4 ACL" (an IPv6 list's packets are none
     * the model describes). */
    Verdict match_access_group(const Words &w, std::size_t i, QosStatement &s) {
        if (kw(w, i + 1, "ipv6")) return not_read("a criterion of IPv6 packets has no place in the model", i + 2);
        const std::size_t k = kw(w, i + 1, "name") || kw(w, i + 1, "ipv4") ? i + 2 : i + 1;
        if (k >= w.size()) return not_read("missing access list", i + 1);
        s.name = std::string(w[k]);
        return trailing(w, k + 1);
    }

    /* "protocol P", "input-interface I", "class-map C" */
    Verdict match_name(const Words &w, std::size_t i, QosStatement &s) {
        if (word(w, i + 1).empty()) return not_read("missing name", i + 1);
        s.name = std::string(w[i + 1]);
        return trailing(w, i + 2);
    }

    /* "rtp FIRST-PORT RANGE". The model writes a range as two bounds that must both hold, which
     * cannot say "outside the range": a negated one is not read. */
    Verdict match_rtp(const Words &w, std::size_t i, QosStatement &s) {
        QosClassMatch &m = criterion(s);
        if (m.negated) return not_read("a negated port range has no place in the model", i + 1);
        if (!number(word(w, i + 1), 2000, 65535, m.first_port) || !number(word(w, i + 2), 0, 16383, m.ports))
            return not_read("bad port range", i + 1);
        return trailing(w, i + 3);
    }

    /* "packet length [min N] [max N]"; the model writes its bounds without a negation, so a
     * negated one is not read. */
    Verdict match_packet_length(const Words &w, std::size_t i, QosStatement &s) {
        QosClassMatch &m = criterion(s);
        if (m.negated) return not_read("a negated packet length has no place in the model", i + 2);
        for (std::size_t k = i + 2; k + 1 < w.size(); k += 2) {
            std::optional<int32_t> *slot = kw(w, k, "min") ? &m.min_length : kw(w, k, "max") ? &m.max_length : nullptr;
            if (slot == nullptr || !number(w[k + 1], 1, 2000, slot->emplace())) return not_read("bad packet length", i + 2);
        }
        if (!m.min_length && !m.max_length) return not_read("missing packet length", i + 2);
        return {};
    }

    /* "qos-group N", "discard-class N", "fr-dlci N" */
    Verdict match_number(const Words &w, std::size_t i, QosStatement &s) {
        if (!number(word(w, i + 1), 0, 1023, criterion(s).number)) return not_read("bad value", i + 1);
        return trailing(w, i + 2);
    }

    /* "fr-de" */
    Verdict match_flag(const Words &w, std::size_t i, QosStatement &s) {
        criterion(s).number = 1;
        return trailing(w, i + 1);
    }

    /* "mpls experimental [topmost] VALUE..." */
    Verdict match_exp(const Words &w, std::size_t i, QosStatement &s) {
        for (std::size_t k = kw(w, i + 2, "topmost") ? i + 3 : i + 2; k < w.size(); ++k)
            if (!number(w[k], 0, 7, s.points.emplace_back().value)) return not_read("bad value", i + 2);
        if (s.points.empty()) return not_read("missing value", i + 2);
        return {};
    }

    /* "source-address mac M", "destination-address mac M" */
    Verdict match_mac(const Words &w, std::size_t i, QosStatement &s) {
        if (word(w, i + 2).empty()) return not_read("missing address", i + 2);
        s.name = std::string(w[i + 2]);
        return trailing(w, i + 3);
    }

    /* "vlan LIST" */
    Verdict match_vlan(const Words &w, std::size_t i, QosStatement &s) {
        if (word(w, i + 1).empty()) return not_read("missing VLAN", i + 1);
        s.name = std::string(w[i + 1]);
        return trailing(w, i + 2);
    }

    /* "any": every packet, no criterion of the class (the builder makes a class holding it take
     * every packet). "not any" takes no packet, which no criterion of the model says. */
    Verdict match_any(const Words &w, std::size_t i, QosStatement &s) {
        if (criterion(s).negated) return not_read("a criterion that takes no packet has no place in the model", i + 1);
        criterion(s).any = true;
        return trailing(w, i + 1);
    }

    Verdict class_map_description(const Words &w) {
        if (w.size() < 2) return not_read("missing description", 1);
        emit(QosStatement::Kind::class_map_description).name = std::string(text::rest_from(text_, w, 1));
        return {};
    }

    /* "policy-map [type qos] NAME" */
    Verdict policy_map(const Words &w) {
        std::size_t i = 1;
        if (const Verdict v = qos_type(w, i); !v.read()) return v;
        if (i >= w.size()) return not_read("missing policy name", w.size());
        emit(QosStatement::Kind::policy_map).name = std::string(w[i]);
        block_ = Block::policy_map;
        return trailing(w, i + 1);
    }

    /* "description TEXT" of a policy map; a bare one only closes the class before it. */
    Verdict policy_map_description(const Words &w) {
        if (w.size() < 2) return not_read("missing description", 1);
        emit(QosStatement::Kind::policy_map_description).name = std::string(text::rest_from(text_, w, 1));
        return {};
    }

    /* "class [type qos] NAME"; a class of another type is no class of a QoS policy. */
    Verdict policy_class(const Words &w) {
        if (w.size() < 2) return not_read("missing class name", 1);
        std::size_t i = 1;
        if (kw(w, i, "type")) {
            if (!kw(w, i + 1, "qos")) return not_read(text::kNotModelled, 3);
            i += 2;
        }
        if (i >= w.size()) return not_read("missing class name", w.size());
        emit(QosStatement::Kind::policy_class).name = std::string(w[i]);
        return trailing(w, i + 1);
    }

    /* The name of "no class-map|policy-map [type qos] [match-any|match-all] NAME" (the match
     * mode of a class map), or "no class [type qos] NAME" of a policy map, its words from `i` on
     * into `name`; a map of another type is no QoS map. */
    static Verdict removed_name(const Words &w, std::size_t i, std::string &name) {
        if (kw(w, i, "type")) {
            if (!kw(w, i + 1, "qos")) return not_read(text::kNotModelled, i + 2);
            i += 2;
        }
        if (kw(w, i, "match-any") || kw(w, i, "match-all")) ++i;
        if (i >= w.size()) return not_read("missing name", w.size());
        name = std::string(w[i]);
        return trailing(w, i + 1);
    }

    /* "no class-map ... NAME" */
    Verdict no_class_map(const Words &w) {
        std::string name;
        const Verdict v = removed_name(w, 2, name);
        if (!name.empty()) emit(QosStatement::Kind::class_map_remove).name = name;
        return v;
    }

    /* "no policy-map ... NAME" */
    Verdict no_policy_map(const Words &w) {
        std::string name;
        const Verdict v = removed_name(w, 2, name);
        if (!name.empty()) emit(QosStatement::Kind::policy_map_remove).name = name;
        return v;
    }

    /* "no class NAME" of a policy map: the policy no longer has that class. */
    Verdict policy_no_class(const Words &w) {
        std::string name;
        const Verdict v = removed_name(w, 2, name);
        if (!name.empty()) emit(QosStatement::Kind::policy_class_remove).name = name;
        return v;
    }

    /* "no set [ip] dscp|precedence|cos|qos-group|discard-class|mpls experimental ...|fr-de|atm-clp
     * ...", "no bandwidth|priority|queue-limit|fair-queue|police|shape|service-policy|drop ...",
     * "no random-detect": what the class no longer does (the words after the action's own name,
     * its old values, the device does not need). */
    Verdict class_unset(const Words &w) {
        using U = QosClassUnset;
        static constexpr Named kActions[] = {{"bandwidth", U::bandwidth},
                                             {"priority", U::priority},
                                             {"queue-limit", U::queue_limit},
                                             {"fair-queue", U::fair_queue},
                                             {"police", U::police},
                                             {"shape", U::shape},
                                             {"random-detect", U::random_detect},
                                             {"service-policy", U::service_policy},
                                             {"drop", U::drop}};
        QosClassUnset f;
        int32_t action = 0;
        if (text::find_named(kActions, word(w, 1), action)) {
            /* one threshold or setting of RED/WRED is not taken away alone */
            if (action == U::random_detect && w.size() > 2) return not_read("form not read", 3);
            f.action = static_cast<U::Action>(action);
        } else {
            static constexpr Named kMarkings[] = {
                {"dscp", RTR_QOS_SET_DSCP},           {"precedence", RTR_QOS_SET_PRECEDENCE},       {"cos", RTR_QOS_SET_COS},
                {"qos-group", RTR_QOS_SET_QOS_GROUP}, {"discard-class", RTR_QOS_SET_DISCARD_CLASS}, {"fr-de", RTR_QOS_SET_FR_DE},
                {"atm-clp", RTR_QOS_SET_ATM_CLP}};
            std::size_t i = 2;
            if (kw(w, i, "ip") && (kw(w, i + 1, "dscp") || kw(w, i + 1, "precedence"))) ++i;
            if (kw(w, i, "mpls") && kw(w, i + 1, "experimental"))
                f.set_type = kw(w, i + 2, "topmost") ? RTR_QOS_SET_MPLS_EXP_TOPMOST : RTR_QOS_SET_MPLS_EXP_IMPOSITION;
            else if (!text::find_named(kMarkings, word(w, i), f.set_type)) return not_read("marking not read", i + 1);
        }
        emit(QosStatement::Kind::class_unset).detail = f;
        return {};
    }

    /* What a policy-map class configures, one handler per statement (IOS-XR queueing has forms of
     * its own). */

    /* "priority level N" at word 1: the words the level takes (0 without one), after reporting a
     * level below the first, which the model's single priority queue does not tell apart; the
     * statement not read when the level is unreadable. */
    Verdict priority_level(const Words &w, std::size_t &used) {
        used = 0;
        if (!kw(w, 1, "level")) return {};
        int32_t level = 0;
        if (!number(word(w, 2), 1, 8, level)) return not_read("bad priority level", 2);
        if (level > 1) issue(w, 3, "a level below the first has no place in the model: the class is a priority class");
        used = 2;
        return {};
    }

    /* "bandwidth [remaining] [percent] N", "priority [level L] [percent] [N [BURST]]" */
    Verdict class_bandwidth(const Words &w) {
        if (config_.ios_xr) return xr_queueing(w);
        int32_t v = 0;
        const bool prio = kw(w, 0, "priority");
        int32_t type = prio ? RTR_QOS_WFQ_BANDWIDTH_PRIORITY_ABSOLUTE : RTR_QOS_WFQ_BANDWIDTH_ABSOLUTE;
        std::size_t k = 1, level_words = 0;
        if (const Verdict level = prio ? priority_level(w, level_words) : Verdict(); !level.read()) return level;
        k += level_words;
        if (kw(w, k, "remaining") && !prio) {
            type = RTR_QOS_WFQ_BANDWIDTH_REMAINING_PERCENT;
            ++k;
        }
        if (kw(w, k, "percent")) {
            if (prio) type = RTR_QOS_WFQ_BANDWIDTH_PRIORITY_RELATIVE;
            else if (type != RTR_QOS_WFQ_BANDWIDTH_REMAINING_PERCENT) type = RTR_QOS_WFQ_BANDWIDTH_RELATIVE;
            ++k;
        }
        if (k < w.size() && !number(w[k], 1, 100000000, v)) return not_read("bad bandwidth", 1);
        if (k >= w.size() && !prio) return not_read("missing bandwidth", 1);
        QosClassBandwidth &f = emit(QosStatement::Kind::class_bandwidth).detail.emplace<QosClassBandwidth>();
        f.type = type;
        if (k < w.size()) f.value = v;
        f.priority = prio;
        if (prio && number(word(w, k + 1), 32, 2000000, v)) {
            f.burst = v;
            ++k;
        }
        return trailing(w, k + 1);
    }

    /* "queue-limit N [packets]": the model's queue limit is in packets; one in bytes or in time
     * ("queue-limit 10 ms") has no place. */
    Verdict class_queue_limit(const Words &w) {
        if (config_.ios_xr) return xr_queueing(w);
        int32_t v = 0;
        if (!number(word(w, 1), 1, 1000000, v)) return not_read("bad queue limit", 1);
        if (w.size() > 2 && !kw(w, 2, "packets")) return not_read("queue limit in bytes or time: no place in the model", 3);
        emit(QosStatement::Kind::class_queue_limit).detail = QosQueueLimit{v};
        return trailing(w, 3);
    }

    /* "fair-queue [QUEUES]" */
    Verdict class_fair_queue(const Words &w) {
        int32_t v = 0;
        if (w.size() > 1 && !number(w[1], 16, 4096, v)) return not_read("bad number of dynamic queues", 2);
        QosClassFairQueue &f = emit(QosStatement::Kind::class_fair_queue).detail.emplace<QosClassFairQueue>();
        if (w.size() > 1) f.dynamic_queues = v;
        return trailing(w, 2);
    }

    /* IOS-XR "N [bps|kbps|mbps|gbps]" at word k (kbit/s without a unit) in bit/s; the words it
     * takes, 0 when it is no such rate. */
    static std::size_t xr_rate(const Words &w, std::size_t k, double &bps) {
        static constexpr struct {
            std::string_view unit;
            double scale;
        } kUnits[] = {{"bps", 1.0}, {"kbps", 1e3}, {"mbps", 1e6}, {"gbps", 1e9}};
        int32_t n = 0;
        if (!number(word(w, k), 0, INT32_MAX, n)) return 0;
        for (const auto &u : kUnits)
            if (kw(w, k + 1, u.unit)) {
                bps = n * u.scale;
                return 2;
            }
        bps = n * 1e3;
        return 1;
    }

    /* "shape average|peak CIR [BC [BE]]"; IOS-XR "shape average percent P", "shape average N
     * [UNIT]". */
    Verdict class_shape(const Words &w) {
        if (!kw(w, 1, "average") && !kw(w, 1, "peak")) return not_read("shaping form not read", 2);
        QosStatement s;
        s.kind = QosStatement::Kind::class_shape;
        s.detail = QosClassShape{kw(w, 1, "peak") ? RTR_QOS_SHAPE_PEAK : RTR_QOS_SHAPE_AVERAGE};
        if (config_.ios_xr && !kw(w, 2, "percent")) {
            double bps = 0;
            const std::size_t used = xr_rate(w, 2, bps);
            if (used == 0) return not_read("bad shaping rate", 2);
            /* a rate in cells or packets ("cellsps", "pps") has no place in the model */
            if (2 + used < w.size()) return not_read("shaping rate not read", 2);
            if (bps > INT32_MAX) return not_read("shaping rate above 2147483647 bit/s not read", 2);
            s.shaper.rate = static_cast<int32_t>(bps);
            put(std::move(s));
            return {};
        }
        if (const Verdict v = shaper(w, 2, s.shaper); !v.read()) return v;
        put(std::move(s));
        return {};
    }

    Verdict class_random_detect(const Words &w) { return random_detect(w, emit(QosStatement::Kind::class_random_detect)); }

    /* "service-policy NAME": a child policy */
    Verdict class_service_policy(const Words &w) {
        if (word(w, 1).empty()) return not_read("missing policy name", 1);
        emit(QosStatement::Kind::class_service_policy).name = std::string(w[1]);
        return trailing(w, 2);
    }

    Verdict class_drop(const Words &w) {
        emit(QosStatement::Kind::class_action).detail = QosClassSet{RTR_QOS_SET_DROP, 0};
        return trailing(w, 1);
    }

    /* IOS-XR "bandwidth [remaining] percent N", "bandwidth N [kbps|mbps|gbps]", "priority [level
     * N]", "queue-limit N [packets]": the class's MDRR profile. */
    Verdict xr_queueing(const Words &w) {
        using K = QosStatement::Kind;
        int32_t v = 0;
        if (kw(w, 0, "priority")) {
            std::size_t level_words = 0;
            if (const Verdict level = priority_level(w, level_words); !level.read()) return level;
            emit(K::xr_priority);
            return trailing(w, 1 + level_words);
        } else if (kw(w, 0, "queue-limit")) {
            if (!number(word(w, 1), 1, INT32_MAX, v) || (w.size() > 2 && !kw(w, 2, "packets")))
                return not_read("queue limit not read", 1);
            emit(K::xr_queue_limit).detail = QosQueueLimit{v};
        } else if (kw(w, 1, "remaining") || kw(w, 1, "percent")) {
            const bool remaining = kw(w, 1, "remaining");
            const std::size_t k = remaining ? 2 : 1;
            if (!kw(w, k, "percent") || !number(word(w, k + 1), 1, 100, v)) return not_read("bandwidth not read", 1);
            emit(K::xr_bandwidth).detail =
                QosXrBandwidth{remaining ? RTR_QOS_BANDWIDTH_REMAINING : RTR_QOS_BANDWIDTH_RELATIVE, v};
        } else {
            static constexpr Named kUnits[] = {{"kbps", 1}, {"mbps", 1000}, {"gbps", 1000000}};
            int32_t scale = w.size() > 2 ? 0 : 1;
            for (const Named &u : kUnits)
                if (kw(w, 2, u.name)) scale = u.value;
            if (scale == 0 || !number(word(w, 1), 1, INT32_MAX / scale, v)) return not_read("bandwidth not read", 1);
            emit(K::xr_bandwidth).detail = QosXrBandwidth{RTR_QOS_BANDWIDTH_ABSOLUTE, v * scale};
        }
        return {};
    }

    /* "set [ip] dscp|precedence V", "set cos|qos-group|discard-class V", "set mpls experimental
     * imposition|topmost V", "set fr-de", "set atm-clp". */
    Verdict policy_set(const Words &w) {
        using K = QosStatement::Kind;
        std::size_t i = 1;
        if (kw(w, i, "ip") && (kw(w, i + 1, "dscp") || kw(w, i + 1, "precedence"))) ++i;
        for (std::size_t t = i; t < w.size(); ++t)
            if (kw(w, t, "table")) return policy_set_from(w, i, t);
        std::string_view what = word(w, i), arg = word(w, i + 1);
        int32_t v = 0;
        auto set_number = [this](int32_t type, int32_t value) { emit(K::class_set_number).detail = QosClassSet{type, value}; };
        if (iequals(what, "dscp")) {
            QosStatement &s = emit(K::class_set_dscp);
            dscp_point(arg, s.point);
            s.text = leading(w, i + 1);
            return trailing(w, i + 2);
        } else if (iequals(what, "precedence")) {
            if (!precedence_value(arg, v)) return not_read("bad precedence", i + 1);
            set_number(RTR_QOS_SET_PRECEDENCE, v);
            return trailing(w, i + 2);
        } else if (iequals(what, "cos") || iequals(what, "qos-group") || iequals(what, "discard-class")) {
            if (!number(arg, 0, iequals(what, "qos-group") ? 99 : 7, v)) return not_read("bad value", i + 1);
            set_number(iequals(what, "cos")         ? RTR_QOS_SET_COS
                       : iequals(what, "qos-group") ? RTR_QOS_SET_QOS_GROUP
                                                    : RTR_QOS_SET_DISCARD_CLASS,
                       v);
            return trailing(w, i + 2);
        } else if (iequals(what, "mpls") && kw(w, i + 1, "experimental")) {
            std::size_t k = i + 2;
            int32_t type = kw(w, k, "topmost") ? RTR_QOS_SET_MPLS_EXP_TOPMOST : RTR_QOS_SET_MPLS_EXP_IMPOSITION;
            if (kw(w, k, "topmost") || kw(w, k, "imposition")) ++k;
            if (!number(word(w, k), 0, 7, v)) return not_read("bad EXP value", k);
            set_number(type, v);
            return trailing(w, k + 1);
        } else if (iequals(what, "fr-de")) {
            emit(K::class_action).detail = QosClassSet{RTR_QOS_SET_FR_DE, 0};
            return trailing(w, i + 1);
        } else if (iequals(what, "atm-clp")) {
            emit(K::class_action).detail = QosClassSet{RTR_QOS_SET_ATM_CLP, 0};
            return trailing(w, i + 1);
        } else {
            return not_read("marking not read", i + 1);
        }
    }

    /* "set TARGET SOURCE table NAME": the target code point taken from the source one through a
     * table map ("set dscp cos table TM", "set mpls experimental imposition dscp table TM"), the
     * target at word `i`, "table" at word `table`; a mapping without a place in the model is not
     * read. */
    Verdict policy_set_from(const Words &w, std::size_t i, std::size_t table) {
        if (table + 1 >= w.size()) return not_read("missing table map", table + 1);
        std::vector<std::string> words;
        for (std::size_t k = i; k < table; ++k) {
            if (kw(w, k, "ip") || kw(w, k, "experimental") || kw(w, k, "exp")) continue;
            std::string word(w[k]);
            for (char &c : word) c = text::ascii_lower(c);
            words.push_back(std::move(word));
        }
        std::size_t used = words.size() > 1 && words[0] == "mpls" ? 2 : 1;
        std::string target, source;
        for (std::size_t k = 0; k < words.size(); ++k)
            (k < used ? target : source) += (k == 0 || k == used ? "" : " ") + words[k];
        struct Mapping {
            std::string_view target, source;
            int32_t type;
        };
        static constexpr Mapping kMappings[] = {
            {"dscp", "cos", RTR_QOS_SET_DSCP_FROM_COS},
            {"dscp", "qos-group", RTR_QOS_SET_DSCP_FROM_QOS_GROUP},
            {"mpls imposition", "dscp", RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP},
            {"mpls imposition", "precedence", RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_PRECEDENCE},
            {"mpls topmost", "qos-group", RTR_QOS_SET_MPLS_EXP_TOPMOST_FROM_QOS_GROUP},
            {"precedence", "cos", RTR_QOS_SET_PRECEDENCE_FROM_COS},
            {"precedence", "qos-group", RTR_QOS_SET_PRECEDENCE_FROM_QOS_GROUP},
            {"qos-group", "dscp", RTR_QOS_SET_QOS_GROUP_FROM_DSCP},
            {"qos-group", "mpls topmost", RTR_QOS_SET_QOS_GROUP_FROM_MPLS_EXP},
            {"qos-group", "mpls", RTR_QOS_SET_QOS_GROUP_FROM_MPLS_EXP},
            {"qos-group", "precedence", RTR_QOS_SET_QOS_GROUP_FROM_PRECEDENCE},
        };
        for (const Mapping &m : kMappings)
            if (target == m.target && source == m.source) {
                QosStatement &s = emit(QosStatement::Kind::class_set_table);
                s.detail = QosClassSet{m.type, 0};
                s.name = std::string(w[table + 1]);
                return trailing(w, table + 2);
            }
        return not_read("mapping not read", table + 1);
    }

    /* A policing rate at word k in bit/s: "N [bps|kbps|mbps|gbps]", a plain number in `unit`
     * bit/s (kbit/s on IOS-XR, bit/s elsewhere), or IOS's "8m"; the words it takes, 0 when it is
     * no such rate (one in packets or cells, "pps" or "cellsps", has no place in the model). */
    static std::size_t police_rate(const Words &w, std::size_t k, double unit, double &bps) {
        static constexpr struct {
            std::string_view unit;
            double scale;
        } kUnits[] = {{"bps", 1.0}, {"kbps", 1e3}, {"mbps", 1e6}, {"gbps", 1e9}};
        int64_t n = 0;
        if (!text::parse_int(word(w, k), 0, INT32_MAX, n)) return rate(word(w, k), bps) && unit == 1.0 ? 1 : 0;
        for (const auto &u : kUnits)
            if (kw(w, k + 1, u.unit)) {
                bps = static_cast<double>(n) * u.scale;
                return 2;
            }
        for (std::string_view other : {"pps", "cellsps"})
            if (kw(w, k + 1, other)) return 0;
        bps = static_cast<double>(n) * unit;
        return 1;
    }

    /* A policing burst: bytes, or microseconds when given in time. */
    struct Burst {
        int64_t value = 0;
        bool time = false;
    };

    /* A burst "N [bytes|kbytes|mbytes|ms|us]" at word k (bytes without a unit); the words it takes,
     * 0 when it is no such burst (one in packets or cells has no place in the model). */
    static std::size_t police_burst(const Words &w, std::size_t k, Burst &b) {
        static constexpr struct {
            std::string_view unit;
            int64_t scale;
            bool time;
        } kUnits[] = {
            {"bytes", 1, false}, {"kbytes", 1000, false}, {"mbytes", 1000000, false}, {"ms", 1000, true}, {"us", 1, true}};
        int64_t n = 0;
        if (!text::parse_int(word(w, k), 0, INT32_MAX, n)) return 0;
        for (const auto &u : kUnits)
            if (kw(w, k + 1, u.unit)) {
                b = {n * u.scale, u.time};
                return 2;
            }
        for (std::string_view other : {"packets", "cells"})
            if (kw(w, k + 1, other)) return 0;
        b = {n, false};
        return 1;
    }

    /* A burst in bytes into `out`: one given in time is the bytes the rate `bps` sends in that time;
     * false when it cannot be held (in time of a rate in percent, whose bytes depend on the link,
     * or more than the record holds). */
    static bool burst_bytes(const Burst &b, double bps, bool relative, std::optional<int32_t> &out) {
        const double bytes = b.time ? bps * static_cast<double>(b.value) / 8e6 : static_cast<double>(b.value);
        if ((b.time && relative) || bytes > INT32_MAX) return false;
        out = static_cast<int32_t>(bytes + 0.5);
        return true;
    }

    /* The reports of a policer not read: the policy's class is saved without it (it polices
     * nothing there), and one whose rate or burst is counted in packets or cells, which the
     * policer records do not count. */
    static constexpr char kPolicerNotRead[] = "policer not read: the class is saved without it";
    static constexpr char kPolicerInPackets[] =
        "a rate or burst in packets or cells has no place in the model: the class is saved without this policer";

    /* Whether a rate or burst at word k of a policer is counted in packets or cells. */
    static bool in_packets(const Words &w, std::size_t k) {
        for (std::size_t i = k; i < k + 3; ++i)
            for (std::string_view unit : {"pps", "cellsps", "packets", "cells"})
                if (kw(w, i, unit)) return true;
        return false;
    }

    /* "police [cir|rate] CIR [UNIT] [bc|burst BC [UNIT]] [pir|peak-rate PIR [UNIT]] [be|peak-burst BE
     * [UNIT]] [actions]" (IOS "police CIR BC BE", NX-OS units and bursts in time, IOS-XE "rate N bps
     * burst N bytes", IOS-XR units), "police cir|rate percent P ...". */
    Verdict policer_in_class(const Words &w) {
        const double unit = config_.ios_xr ? 1e3 : 1.0;
        std::optional<double> cir, pir;
        std::optional<Burst> bc, be;
        bool relative = false, peak_relative = false;
        int32_t v = 0;
        std::size_t k = 1, used = 0, bc_at = 0, be_at = 0;
        while (k < w.size() && police_stage(w[k]) == QosPoliceAction::stage_none) {
            std::string_view a = w[k];
            double x = 0;
            Burst b;
            const bool committed = iequals(a, "cir") || iequals(a, "rate"), peak = iequals(a, "pir") || iequals(a, "peak-rate");
            const bool burst = iequals(a, "bc") || iequals(a, "burst"), excess = iequals(a, "be") || iequals(a, "peak-burst");
            if ((committed || peak) && kw(w, k + 1, "percent") && number(word(w, k + 2), 1, 100, v)) {
                (committed ? cir : pir) = v;
                (committed ? relative : peak_relative) = true;
                k += 3;
            } else if ((committed || peak) && (used = police_rate(w, k + 1, unit, x)) > 0) {
                (committed ? cir : pir) = x;
                k += 1 + used;
            } else if ((burst || excess) && (used = police_burst(w, k + 1, b)) > 0) {
                (burst ? bc : be) = b;
                (burst ? bc_at : be_at) = k;
                k += 1 + used;
            } else if (!cir && (used = police_rate(w, k, unit, x)) > 0) {
                cir = x;
                k += used;
            } else if (cir && (!bc || !be) && (used = police_burst(w, k, b)) > 0) {
                (!bc ? bc_at : be_at) = k;
                (!bc ? bc : be) = b;
                k += used;
            } else {
                return not_read(in_packets(w, k) ? kPolicerInPackets : kPolicerNotRead, 1);
            }
        }
        if (!cir) return not_read("missing rate", 1);
        /* the record's rates are both relative or both absolute */
        if (pir && peak_relative != relative) return not_read(kPolicerNotRead, 1);
        std::optional<int32_t> bc_bytes, be_bytes;
        std::size_t unheld = 0; /* the first burst that cannot be held */
        if (bc && !burst_bytes(*bc, *cir, relative, bc_bytes)) unheld = bc_at;
        if (be && !burst_bytes(*be, pir.value_or(*cir), relative, be_bytes) && unheld == 0) unheld = be_at;
        QosStatement &s = emit(QosStatement::Kind::class_police);
        s.detail = QosClassPolice{*cir, pir, bc_bytes, be_bytes, relative};
        s.actions = police_actions(w, k);
        if (unheld > 0) return Verdict("a burst in time of a rate in percent has no place in the model", unheld);
        return {};
    }

    /* A policing line nested under "police". */
    void police_nested(const Words &w) { emit(QosStatement::Kind::police_actions).actions = police_actions(w, 0); }

    /* The policing stage a word begins: IOS "conform-action", NX-OS "conform", ...; stage_none
     * for any other word. */
    static QosPoliceAction::Stage police_stage(std::string_view a) {
        using A = QosPoliceAction;
        if (iequals(a, "conform-action") || iequals(a, "conform")) return A::stage_conform;
        if (iequals(a, "exceed-action") || iequals(a, "exceed")) return A::stage_exceed;
        if (iequals(a, "violate-action") || iequals(a, "violate")) return A::stage_violate;
        return A::stage_none;
    }

    /* The marking `a` transmits with, its value (none for a bit set to 1: "set atm-clp", "set fr-de
     * 1") at word `k` of the stage's words up to `end`; a bit cleared ("set fr-de 0") is no
     * marking of the model (`unheld`). Returns the words used; an unreadable value leaves `a` not
     * `readable`. */
    static std::size_t police_marking(const Words &w, std::size_t k, std::size_t end, int32_t set_type, QosPoliceAction &a) {
        a.action = RTR_QOS_POLICER_ACTION_TRANSMIT;
        a.set_type = set_type;
        const std::string_view v = k < end ? w[k] : std::string_view();
        bool ok = false;
        switch (set_type) {
        case RTR_QOS_POLICER_SET_DSCP:
            ok = !v.empty() && dscp_point(v, a.value);
            break;
        case RTR_QOS_POLICER_SET_PRECEDENCE:
            ok = precedence_value(v, a.value.value);
            break;
        case RTR_QOS_POLICER_SET_QOS_GROUP:
            ok = number(v, 0, 1023, a.value.value);
            break;
        case RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION:
            ok = number(v, 0, 7, a.value.value);
            break;
        default:
            if (v.empty()) return 0;
            a.unheld = v == "0";
            if (v == "0" || v == "1") return 1;
            break;
        }
        a.readable = ok;
        return ok ? 1 : 0;
    }

    /* IOS-XR "set TARGET [QUALIFIER] VALUE" of a policing stage, its words from `k` ("set") to
     * `end`: DSCP, precedence, QoS group, MPLS EXP at imposition, ATM CLP and the Frame Relay DE bit
     * are markings the model holds; a marking of the outer header ("tunnel"), of the inner tag
     * ("inner"), through a table (NX-OS "set dscp dscp table cir-markdown-map") or of another field
     * (CoS, discard class, DEI, MPLS EXP topmost ...) transmits with a marking the model has no
     * place for. */
    static std::size_t police_set(const Words &w, std::size_t k, std::size_t end, QosPoliceAction &a) {
        static constexpr Named kTargets[] = {{"dscp", RTR_QOS_POLICER_SET_DSCP},
                                             {"precedence", RTR_QOS_POLICER_SET_PRECEDENCE},
                                             {"qos-group", RTR_QOS_POLICER_SET_QOS_GROUP},
                                             {"atm-clp", RTR_QOS_POLICER_SET_ATM_CLP},
                                             {"fr-de", RTR_QOS_POLICER_SET_FR_DE}};
        if (k + 1 >= end) return 0;
        a.action = RTR_QOS_POLICER_ACTION_TRANSMIT;
        bool qualified = false;
        for (std::size_t i = k + 2; i < end; ++i)
            qualified = qualified || kw(w, i, "tunnel") || kw(w, i, "inner") || kw(w, i, "table");
        int32_t set_type = RTR_QOS_POLICER_SET_NONE;
        if (!qualified && kw(w, k + 1, "mpls") && kw(w, k + 2, "experimental") && kw(w, k + 3, "imposition"))
            return 4 + police_marking(w, k + 4, end, RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION, a);
        if (!qualified && text::find_named(kTargets, w[k + 1], set_type)) return 2 + police_marking(w, k + 2, end, set_type, a);
        a.unheld = true;
        return end - k;
    }

    /* The action of a policing stage, its words from `k` to `end` (the next stage's keyword or the
     * end of the statement), into `a`; returns the words used, fewer than there are when it is not
     * read. An action that transmits with a marking the model has no place for ("set-cos-transmit
     * 3", "policed-dscp-transmit", which marks down through the device's policed-DSCP map) is read
     * as transmit, the marking `unheld`. */
    static std::size_t police_action(const Words &w, std::size_t k, std::size_t end, QosPoliceAction &a) {
        struct Marking {
            std::string_view word;
            int32_t set_type;
        };
        /* each sends the packet on marked ("-transmit"), or (a rate limit's) goes on to the next
         * rate limit marked ("-continue") */
        static constexpr Marking kMarkings[] = {{"set-dscp", RTR_QOS_POLICER_SET_DSCP},
                                                {"set-prec", RTR_QOS_POLICER_SET_PRECEDENCE},
                                                {"set-qos", RTR_QOS_POLICER_SET_QOS_GROUP},
                                                {"set-mpls-exp-imposition", RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION},
                                                {"set-mpls-exp", RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION}};
        std::string_view verb = word(w, k);
        a.readable = true;
        if (iequals(verb, "transmit") || iequals(verb, "drop") || iequals(verb, "continue")) {
            a.action = iequals(verb, "transmit") ? RTR_QOS_POLICER_ACTION_TRANSMIT
                       : iequals(verb, "drop")   ? RTR_QOS_POLICER_ACTION_DROP
                                                 : RTR_QOS_POLICER_ACTION_CONTINUE;
            return 1;
        }
        if (iequals(verb, "set-clp-transmit") || iequals(verb, "set-frde-transmit")) {
            a.action = RTR_QOS_POLICER_ACTION_TRANSMIT;
            a.set_type = iequals(verb, "set-clp-transmit") ? RTR_QOS_POLICER_SET_ATM_CLP : RTR_QOS_POLICER_SET_FR_DE;
            return 1;
        }
        if (iequals(verb, "set")) return police_set(w, k, end, a);
        for (const Marking &m : kMarkings)
            for (const bool transmit : {true, false})
                if (iequals(verb, std::string(m.word) + (transmit ? "-transmit" : "-continue"))) {
                    const std::size_t used = 1 + police_marking(w, k + 1, end, m.set_type, a);
                    if (!transmit) a.action = RTR_QOS_POLICER_ACTION_CONTINUE;
                    return used;
                }
        if (iequals(verb, "policed-dscp-transmit") || (text::istarts_with(verb, "set-") && verb.size() > 13 &&
                                                       iequals(verb.substr(verb.size() - 9), "-transmit") && k + 1 < end)) {
            a.action = RTR_QOS_POLICER_ACTION_TRANSMIT;
            a.unheld = true;
            return end - k;
        }
        return 0;
    }

    /* "conform-action A", "exceed-action A", "violate-action A" (NX-OS "conform A" ...) from word k
     * on, each stage's action as its words up to the next stage give it; a stage whose action is
     * not read is kept with `readable` false, and the stages after it are read. Words at `k` that
     * begin no stage (a nested line such as "conform-color C") make one action of stage_none. */
    static std::vector<QosPoliceAction> police_actions(const Words &w, std::size_t k) {
        using A = QosPoliceAction;
        std::vector<QosPoliceAction> out;
        while (k < w.size()) {
            QosPoliceAction &a = out.emplace_back();
            a.stage = police_stage(w[k]);
            std::size_t end = a.stage == A::stage_none ? w.size() : k + 1;
            while (end < w.size() && police_stage(w[end]) == A::stage_none) ++end;
            a.text = text::join(w.subspan(k, end - k), 0); /* the stage's own words */
            if (a.stage != A::stage_none && (police_action(w, k + 1, end, a) != end - k - 1 || !a.readable)) {
                a.readable = false;
                a.unheld = false;
                a.set_type = RTR_QOS_POLICER_SET_NONE;
                a.value = {};
            }
            k = end;
        }
        return out;
    }

    /* "random-detect [dscp-based|prec-based|discard-class-based]", "random-detect dscp|precedence
     * V MIN MAX [DENOM]", "random-detect exponential-weighting-constant N", "random-detect
     * flow [average-depth-factor N] [count N]": the statement `s` keeps the form, read up to
     * its values when they are not read. */
    static Verdict random_detect(const Words &w, QosStatement &s) {
        QosRed &r = s.red;
        std::string_view what = word(w, 1);
        if (what.empty() || iequals(what, "prec-based") || iequals(what, "precedence-based")) {
            r.form = QosRed::red_precedence;
        } else if (iequals(what, "dscp-based")) {
            r.form = QosRed::red_dscp;
        } else if (iequals(what, "discard-class-based")) {
            r.form = QosRed::red_discard_class;
        } else if (iequals(what, "exponential-weighting-constant")) {
            r.form = QosRed::red_weight;
            if (!number(word(w, 2), 1, 16, r.weight)) return Verdict("bad weighting constant", 2);
        } else if (iequals(what, "dscp") || iequals(what, "precedence") || iequals(what, "discard-class")) {
            r.form = QosRed::red_thresholds;
            s.text = leading(w, 2);
            bool ok = iequals(what, "dscp") ? dscp_point(word(w, 2), r.value) : number(word(w, 2), 0, 7, r.value.value);
            if (!ok || !number(word(w, 3), 1, 1000000, r.min) || !number(word(w, 4), 1, 1000000, r.max) ||
                (w.size() > 5 && !number(w[5], 1, 65536, r.denom)) || w.size() > 6)
                return Verdict("bad thresholds", 2);
        } else if (iequals(what, "flow")) {
            r.form = QosRed::red_flow;
            int32_t v = 0;
            /* every setting a pair: a keyword left without its number is a problem too */
            for (std::size_t k = 2; k < w.size(); k += 2) {
                if (kw(w, k, "average-depth-factor") && number(word(w, k + 1), 1, 16, v)) r.flow.insert(r.flow.end(), {0, v});
                else if (kw(w, k, "count") && number(word(w, k + 1), 1, 50000, v)) r.flow.insert(r.flow.end(), {1, v});
                else return Verdict("bad flow-based setting", 2);
            }
        } else {
            r.form = QosRed::red_unread;
            return Verdict("form not read", 2);
        }
        return {};
    }

    /* ---- one-line globals ---- */

    /* A queue match for "protocol P [REFINEMENT]" or "interface IF" at word 2 into `m`, read up to
     * the refinement when that is not read. */
    static Verdict queue_match(const Words &w, QosQueueMatch &m) {
        if (kw(w, 2, "interface")) {
            m.interface = true;
            m.name = std::string(word(w, 3));
            m.text = leading(w, 3);
            return {};
        }
        m.name = std::string(word(w, 3));
        if (w.size() <= 5) return {};
        static constexpr Named kRefs[] = {{"gt", RTR_QOS_PACKET_LARGER_THAN},
                                          {"lt", RTR_QOS_PACKET_SMALLER_THAN},
                                          {"list", RTR_QOS_PACKET_ACL},
                                          {"tcp", RTR_QOS_PACKET_TCP_PORT},
                                          {"udp", RTR_QOS_PACKET_UDP_PORT}};
        if (kw(w, 5, "fragments")) {
            m.property = RTR_QOS_PACKET_FRAGMENTS;
            return {};
        }
        for (const Named &r : kRefs)
            if (kw(w, 5, r.name)) {
                /* a TCP or UDP port by number or by the name the access lists take ("www") */
                const bool port = r.value == RTR_QOS_PACKET_TCP_PORT || r.value == RTR_QOS_PACKET_UDP_PORT;
                if (!number(word(w, 6), 0, 65535, m.value) && !(port && acl_port_named(word(w, 6), m.value))) break;
                m.property = r.value;
                return {};
            }
        return Verdict("refinement not read", 5);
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

    /* "priority-list N protocol P QUEUE [refinement]", "... interface IF QUEUE", "... default
     * QUEUE", "... queue-limit H M N L". */
    Verdict priority_list(const Words &w) {
        int32_t n = 0;
        if (!number(word(w, 1), 1, 16, n)) return not_read("bad list number", 2);
        QosStatement &s = emit(QosStatement::Kind::priority_list);
        QosQueueList &f = s.detail.emplace<QosQueueList>();
        f.list = n;
        if (kw(w, 2, "default")) {
            if (!pq_queue(word(w, 3), f.queue) || w.size() > 4) return Verdict("bad queue", 3);
            f.form = QosQueueList::default_queue;
        } else if (kw(w, 2, "queue-limit")) {
            if (w.size() > 7) return Verdict("bad queue limit", 3);
            f.form = QosQueueList::queue_settings;
            for (std::size_t i = 0; i < 4 && 3 + i < w.size(); ++i)
                if (!number(w[3 + i], 0, 32767, f.settings.emplace_back())) {
                    f.settings.pop_back();
                    return Verdict("bad queue limit", 3);
                }
        } else if (kw(w, 2, "protocol") || kw(w, 2, "interface")) {
            if (!pq_queue(word(w, 4), f.queue)) return Verdict("bad queue", 3);
            return list_match(w, s);
        } else {
            return Verdict("form not read", 3);
        }
        return {};
    }

    /* The queue match of a priority or custom queue list `s`, its form when it is read. */
    static Verdict list_match(const Words &w, QosStatement &s) {
        const Verdict v = queue_match(w, s.match);
        if (v.read()) std::get<QosQueueList>(s.detail).form = QosQueueList::queue_match;
        return v;
    }

    /* "queue-list N protocol P Q [refinement]", "... interface IF Q", "... default Q",
     * "... queue Q byte-count B [limit L]", "... queue Q limit L". */
    Verdict queue_list(const Words &w) {
        int32_t n = 0, v = 0;
        if (!number(word(w, 1), 1, 16, n)) return not_read("bad list number", 2);
        QosStatement &s = emit(QosStatement::Kind::queue_list);
        QosQueueList &f = s.detail.emplace<QosQueueList>();
        f.list = n;
        if (kw(w, 2, "default")) {
            if (!number(word(w, 3), 0, 16, f.queue) || w.size() > 4) return Verdict("bad queue", 3);
            f.form = QosQueueList::default_queue;
        } else if (kw(w, 2, "queue")) {
            if (!number(word(w, 3), 0, 16, f.queue)) return Verdict("bad queue", 3);
            f.form = QosQueueList::queue_settings;
            for (std::size_t k = 4; k < w.size(); k += 2) {
                if (!number(word(w, k + 1), 0, INT32_MAX, v)) return Verdict("bad value", 4);
                if (kw(w, k, "byte-count")) f.settings.insert(f.settings.end(), {0, v});
                else if (kw(w, k, "limit")) f.settings.insert(f.settings.end(), {1, v});
                else return Verdict("form not read", 4);
            }
        } else if (kw(w, 2, "protocol") || kw(w, 2, "interface")) {
            if (!number(word(w, 4), 0, 16, f.queue)) return Verdict("bad queue", 3);
            return list_match(w, s);
        } else {
            return Verdict("form not read", 3);
        }
        return {};
    }

    /* "access-list rate-limit N VALUE" or "... mask M": 1-99 IP precedence, 100-199 MAC address,
     * 200-299 MPLS EXP. */
    Verdict access_list(const Words &w) {
        if (!kw(w, 1, "rate-limit")) return {}; /* another access list: the access-list reader's */
        int32_t n = 0, v = 0;
        if (!number(word(w, 2), 1, 299, n)) return not_read("bad list number", 3);
        if (word(w, 3).empty()) return not_read("missing value", 3);
        QosStatement s;
        s.kind = QosStatement::Kind::rate_limit_acl;
        QosRateLimitAcl &f = s.detail.emplace<QosRateLimitAcl>();
        f.list = n;
        if (kw(w, 3, "mask")) {
            f.form = QosRateLimitAcl::mask;
            s.name = std::string(word(w, 4));
        } else if (n >= 100 && n < 200) {
            f.form = QosRateLimitAcl::mac_address;
            s.name = std::string(w[3]);
        } else if (number(w[3], 0, 7, v)) {
            f.form = QosRateLimitAcl::value;
            f.number = v;
        } else {
            return not_read("bad value", 3);
        }
        put(std::move(s));
        return {};
    }

    /* ---- interface statements ---- */

    /* "[no] service-policy [type qos] input|output NAME": the interface applies the policy, or no
     * longer; a policy of another type ("type queuing", "type control", "type inspect" ...) is no
     * QoS policy the model holds (its policy map is not read either). */
    Verdict intf_service_policy(const Words &w) {
        const bool remove = kw(w, 0, "no");
        std::size_t k = remove ? 2 : 1;
        if (kw(w, k, "type")) {
            if (!kw(w, k + 1, "qos")) return not_read(text::kNotModelled, k + 2);
            k += 2;
        }
        if (!kw(w, k, "input") && !kw(w, k, "output")) return not_read("missing direction", remove ? 3 : 2);
        if (word(w, k + 1).empty()) return not_read("missing policy name", remove ? 3 : 2);
        QosStatement &s = emit(remove ? QosStatement::Kind::intf_no_service_policy : QosStatement::Kind::intf_service_policy);
        s.detail = QosServicePolicy{kw(w, k, "input")};
        s.name = std::string(w[k + 1]);
        return trailing(w, k + 2);
    }

    Verdict intf_max_reserved(const Words &w) {
        int32_t v = 0;
        if (!number(word(w, 1), 1, 100, v)) return not_read("bad percentage", 1);
        emit(QosStatement::Kind::intf_max_reserved).detail = QosMaxReserved{v};
        return trailing(w, 2);
    }

    /* "hold-queue N in|out" */
    Verdict intf_hold_queue(const Words &w) {
        int32_t v = 0;
        if (!number(word(w, 1), 0, 240000, v) || (!kw(w, 2, "in") && !kw(w, 2, "out"))) return not_read("bad hold queue", 1);
        emit(QosStatement::Kind::intf_hold_queue).detail = QosHoldQueue{kw(w, 2, "in"), v};
        return trailing(w, 3);
    }

    /* "priority-group N", "custom-queue-list N" */
    Verdict intf_queue_list(const Words &w) {
        int32_t v = 0;
        if (!number(word(w, 1), 1, 16, v)) return not_read("bad list number", 1);
        emit(QosStatement::Kind::intf_queue_list).detail = QosIntfQueueList{kw(w, 0, "priority-group"), v};
        return trailing(w, 2);
    }

    /* "rate-limit input|output [access-group [rate-limit] N | dscp V | qos-group N] BPS NORMAL MAX
     * conform-action A exceed-action A" */
    Verdict intf_rate_limit(const Words &w) {
        if (!kw(w, 1, "input") && !kw(w, 1, "output")) return not_read("missing direction", 2);
        std::size_t k = 2;
        int32_t match_type = 0, normal = 0, max = 0;
        std::optional<int32_t> match_list;
        QosCodePoint dscp;
        if (kw(w, k, "access-group")) {
            match_type = RTR_QOS_POLICER_MATCH_ACL;
            ++k;
            if (kw(w, k, "rate-limit")) {
                match_type = RTR_QOS_POLICER_MATCH_RATE_LIMIT_ACL;
                ++k;
            }
            if (!number(word(w, k), 1, 2699, match_list.emplace())) return not_read("bad access list", 2);
            ++k;
        } else if (kw(w, k, "dscp")) {
            match_type = RTR_QOS_POLICER_MATCH_DSCP;
            if (word(w, k + 1).empty() || !dscp_point(w[k + 1], dscp)) return not_read("bad DSCP value", 2);
            k += 2;
        } else if (kw(w, k, "qos-group")) {
            match_type = RTR_QOS_POLICER_MATCH_QOS_GROUP;
            if (!number(word(w, k + 1), 0, 99, match_list.emplace())) return not_read("bad QoS group", 2);
            k += 2;
        }
        double bps = 0;
        if (!rate(word(w, k), bps) || !number(word(w, k + 1), 0, INT32_MAX, normal) || !number(word(w, k + 2), 0, INT32_MAX, max))
            return not_read("bad rate", 2);
        QosStatement &s = emit(QosStatement::Kind::intf_rate_limit);
        s.detail = QosRateLimit{kw(w, 1, "input"), match_type, match_list, bps, normal, max};
        s.point = dscp;
        s.actions = police_actions(w, k + 3);
        return {};
    }

    /* "traffic-shape rate CIR [BC [BE [BUFFER]]]", "traffic-shape group ACL CIR [BC [BE]]",
     * "traffic-shape adaptive RATE", "traffic-shape fecn-adapt". */
    Verdict intf_traffic_shape(const Words &w) {
        QosStatement s;
        s.kind = QosStatement::Kind::intf_traffic_shape;
        s.text = leading(w, 2);
        QosTrafficShape &f = s.detail.emplace<QosTrafficShape>();
        if (kw(w, 1, "rate") || kw(w, 1, "group")) {
            const bool group = kw(w, 1, "group");
            f.form = QosTrafficShape::rate;
            if (group && !number(word(w, 2), 1, 2699, f.acl.emplace())) return not_read("bad access list", 2);
            s.name = group ? scope_ + " group " + std::string(w[2]) : scope_;
            if (const Verdict v = shaper(w, group ? 3 : 2, s.shaper); !v.read()) return v;
        } else if (kw(w, 1, "adaptive")) {
            f.form = QosTrafficShape::adaptive;
            double bps = 0;
            if (!rate(word(w, 2), bps) || bps > INT32_MAX) {
                put(std::move(s));
                return Verdict("bad rate", 2);
            }
            f.adaptive_rate = static_cast<int32_t>(bps);
        } else if (kw(w, 1, "fecn-adapt")) {
            f.form = QosTrafficShape::fecn_adapt;
        } else {
            return not_read("form not read", 2);
        }
        put(std::move(s));
        return {};
    }

    Verdict intf_random_detect(const Words &w) { return random_detect(w, emit(QosStatement::Kind::intf_random_detect)); }

    /* "fair-queue [CDT [DYNAMIC [RESERVABLE]]]" (flow-based WFQ), "fair-queue qos-group|tos"
     * (class-based DWFQ), "fair-queue qos-group|tos N weight W|limit L", "fair-queue
     * aggregate-limit|individual-limit N". */
    Verdict intf_fair_queue(const Words &w) {
        int32_t v = 0;
        if (kw(w, 1, "qos-group") || kw(w, 1, "tos")) {
            QosDwfq &f = emit(QosStatement::Kind::intf_dwfq).detail.emplace<QosDwfq>();
            f.basis = kw(w, 1, "qos-group") ? RTR_QOS_DWFQ_QOS_GROUP : RTR_QOS_DWFQ_TOS;
            if (w.size() == 2) return {};
            QosDwfq::Class c;
            if (!number(word(w, 2), 0, 99, c.group) || !number(word(w, 4), 1, 32767, c.value) ||
                (!kw(w, 3, "weight") && !kw(w, 3, "limit")))
                return Verdict("bad class setting", 2);
            c.weight = kw(w, 3, "weight");
            f.cls = c;
        } else if (kw(w, 1, "aggregate-limit") || kw(w, 1, "individual-limit")) {
            if (!number(word(w, 2), 1, 32767, v)) return not_read("bad limit", 2);
            emit(QosStatement::Kind::intf_dwfq_limit).detail = QosDwfqLimit{kw(w, 1, "aggregate-limit"), v};
        } else {
            QosFlowFairQueue f{64, 256, 0}; /* the device's own until the statement says otherwise */
            int32_t *settings[3] = {&f.discard_threshold, &f.dynamic_queues, &f.reservable_queues};
            for (std::size_t k = 1; k < w.size() && k < 4; ++k)
                if (!number(w[k], 0, 4096, *settings[k - 1])) return not_read("bad fair-queue setting", 1);
            emit(QosStatement::Kind::intf_fair_queue).detail = f;
            return trailing(w, 4);
        }
        return {};
    }

    /* "no fair-queue": the interface queues first in, first out (the weighted fair queueing a
     * serial interface has by default, or an earlier "fair-queue", is off). */
    Verdict intf_no_fair_queue(const Words &w) {
        emit(QosStatement::Kind::intf_no_fair_queue);
        return trailing(w, 2);
    }

    /* "table-map NAME": a translation of code points that "set ... table NAME" applies. */
    Verdict table_map(const Words &w) {
        if (w.size() < 2) return not_read("missing name", 1);
        emit(QosStatement::Kind::table_map).name = std::string(w[1]);
        block_ = Block::table_map;
        return trailing(w, 2);
    }

    /* "map from X to Y" */
    Verdict table_map_mapping(const Words &w) {
        int32_t from = 0, to = 0;
        if (!kw(w, 1, "from") || !number(word(w, 2), 0, 99, from) || !kw(w, 3, "to") || !number(word(w, 4), 0, 99, to))
            return not_read("expected from VALUE to VALUE", 2);
        emit(QosStatement::Kind::table_map_mapping).detail = QosTableMapping{from, to};
        return trailing(w, 5);
    }

    /* "default copy|ignore|N" */
    Verdict table_map_default(const Words &w) {
        QosTableDefault f;
        if (kw(w, 1, "copy")) f.to = QosTableDefault::kCopy;
        else if (kw(w, 1, "ignore")) f.to = QosTableDefault::kIgnore;
        else if (!number(word(w, 1), 0, 99, f.to)) return not_read("expected copy, ignore or a value", 1);
        emit(QosStatement::Kind::table_map_default).detail = f;
        return trailing(w, 2);
    }

    const DeviceConfig &config_;
    std::vector<QosStatement> out_;
    int32_t line_ = 0;
    std::string scope_;
    std::string_view text_;
    std::string lead_; /* the first words of the line being read, as a report names it */
    Block block_ = Block::none;
};

/* The handlers of each block, by the statement's first word. */
std::span<const Entry> QosReader::top_level_table() {
    static const Entry table[] = {{"class-map", &QosReader::class_map},       {"policy-map", &QosReader::policy_map},
                                  {"no class-map", &QosReader::no_class_map}, {"no policy-map", &QosReader::no_policy_map},
                                  {"table-map", &QosReader::table_map},       {"priority-list", &QosReader::priority_list},
                                  {"queue-list", &QosReader::queue_list},     {"access-list", &QosReader::access_list}};
    return table;
}
std::span<const Entry> QosReader::class_map_table() {
    static const Entry table[] = {{"match", &QosReader::class_map_match},
                                  {"no match", &QosReader::class_map_no_match},
                                  {"description", &QosReader::class_map_description}};
    return table;
}
std::span<const MatchRow> QosReader::match_table() {
    static const MatchRow table[] = {
        {"dscp", &QosReader::match_points, RTR_QOS_MATCH_DSCP},
        {"precedence", &QosReader::match_points, RTR_QOS_MATCH_PRECEDENCE},
        {"cos", &QosReader::match_points, RTR_QOS_MATCH_COS},
        {"access-group", &QosReader::match_access_group, RTR_QOS_MATCH_ACCESS_LIST},
        {"protocol", &QosReader::match_name, RTR_QOS_MATCH_PROTOCOL},
        {"input-interface", &QosReader::match_name, RTR_QOS_MATCH_INPUT_INTERFACE},
        {"class-map", &QosReader::match_name, RTR_QOS_MATCH_CLASS},
        {"rtp", &QosReader::match_rtp, RTR_QOS_MATCH_RTP},
        {"packet length", &QosReader::match_packet_length, RTR_QOS_MATCH_PACKET_LENGTH},
        {"qos-group", &QosReader::match_number, RTR_QOS_MATCH_QOS_GROUP},
        {"discard-class", &QosReader::match_number, RTR_QOS_MATCH_DISCARD_CLASS},
        {"fr-dlci", &QosReader::match_number, RTR_QOS_MATCH_FR_DLCI},
        {"fr-de", &QosReader::match_flag, RTR_QOS_MATCH_FR_DE},
        {"mpls experimental", &QosReader::match_exp, RTR_QOS_MATCH_MPLS_EXP_ANY},
        {"source-address mac", &QosReader::match_mac, RTR_QOS_MATCH_SRC_MAC},
        {"destination-address mac", &QosReader::match_mac, RTR_QOS_MATCH_DST_MAC},
        {"vlan", &QosReader::match_vlan, RTR_QOS_MATCH_VLAN},
        {"any", &QosReader::match_any, 0},
    };
    return table;
}
std::span<const Entry> QosReader::policy_map_table() {
    static const Entry table[] = {{"class", &QosReader::policy_class},
                                  {"no class", &QosReader::policy_no_class},
                                  {"description", &QosReader::policy_map_description}};
    return table;
}
std::span<const Entry> QosReader::policy_class_table() {
    static const Entry table[] = {{"set", &QosReader::policy_set},
                                  {"bandwidth", &QosReader::class_bandwidth},
                                  {"priority", &QosReader::class_bandwidth},
                                  {"queue-limit", &QosReader::class_queue_limit},
                                  {"fair-queue", &QosReader::class_fair_queue},
                                  {"police", &QosReader::policer_in_class},
                                  {"shape", &QosReader::class_shape},
                                  {"random-detect", &QosReader::class_random_detect},
                                  {"service-policy", &QosReader::class_service_policy},
                                  {"drop", &QosReader::class_drop},
                                  {"no set", &QosReader::class_unset},
                                  {"no bandwidth", &QosReader::class_unset},
                                  {"no priority", &QosReader::class_unset},
                                  {"no queue-limit", &QosReader::class_unset},
                                  {"no fair-queue", &QosReader::class_unset},
                                  {"no police", &QosReader::class_unset},
                                  {"no shape", &QosReader::class_unset},
                                  {"no random-detect", &QosReader::class_unset},
                                  {"no service-policy", &QosReader::class_unset},
                                  {"no drop", &QosReader::class_unset}};
    return table;
}
std::span<const Entry> QosReader::table_map_table() {
    static const Entry table[] = {{"map", &QosReader::table_map_mapping}, {"default", &QosReader::table_map_default}};
    return table;
}
std::span<const Entry> QosReader::interface_table() {
    static const Entry table[] = {{"service-policy", &QosReader::intf_service_policy},
                                  {"no service-policy", &QosReader::intf_service_policy},
                                  {"max-reserved-bandwidth", &QosReader::intf_max_reserved},
                                  {"hold-queue", &QosReader::intf_hold_queue},
                                  {"priority-group", &QosReader::intf_queue_list},
                                  {"custom-queue-list", &QosReader::intf_queue_list},
                                  {"rate-limit", &QosReader::intf_rate_limit},
                                  {"traffic-shape", &QosReader::intf_traffic_shape},
                                  {"random-detect", &QosReader::intf_random_detect},
                                  {"fair-queue", &QosReader::intf_fair_queue},
                                  {"no fair-queue", &QosReader::intf_no_fair_queue}};
    return table;
}

} // namespace
} // namespace qosread

std::vector<QosStatement> read_ios_qos(const DeviceConfig &config) { return qosread::QosReader(config).run(); }

std::vector<text::DispatchTable> ios_qos_tables() { return qosread::QosReader::tables(); }

} // namespace rtrcfg
