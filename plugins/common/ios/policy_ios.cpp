/* Reading IOS-style prefix lists and policy lines into the policy IR (policy_ir.h). Prefix lists
 * come as the parser keeps them ("ip prefix-list" filter statements, the arguments after the
 * keywords); a policy line is a whole statement, looked up in a table of statement forms. */
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/policy_ir.h"
#include "common/ir/prefix_list_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::Words;
using Kind = PolicyListStatement::Kind;

bool action_of(std::string_view word, bool &deny) {
    if (iequals(word, "permit")) deny = false;
    else if (iequals(word, "deny")) deny = true;
    else return false;
    return true;
}

/* One "ip prefix-list" statement's arguments (after the keywords) into `st`; the reason when it
 * is an entry that cannot be read, false when it is nothing to build (a remark, an empty
 * description). Bounds: "ge G", "le L" and "eq N" (an exact length, kept as ge N le N; "eq" of
 * the prefix's own length is the prefix alone). */
bool prefix_list_read(std::string_view args, Words w, PrefixListStatement &st) {
    using PKind = PrefixListStatement::Kind;
    st.name = w[0];
    st.kind = PKind::issue;
    if (w.size() < 2) return st.reason = "missing entry", true;
    if (iequals(w[1], "description")) {
        std::string_view description = text::rest_from(args, w, 2);
        if (description.empty()) return false;
        st.kind = PKind::description;
        st.description = description;
        return true;
    }
    std::size_t i = 1;
    if (iequals(w[i], "seq")) {
        if (w.size() < 3 || !text::parse_int(w[2], 1, 4294967294LL, st.sequence))
            return st.reason = "unreadable sequence number", true;
        i = 3;
    }
    if (i < w.size() && iequals(w[i], "remark")) return false; /* a comment line of the list */
    if (i + 1 >= w.size()) return st.reason = "missing entry", true;
    if (!action_of(w[i], st.deny)) return st.reason = "expected permit or deny", true;
    Address prefix;
    if (!text::parse_prefix(w[i + 1], prefix)) return st.reason = "expected a prefix A.B.C.D/LEN", true;
    const int32_t length = static_cast<int32_t>(__builtin_popcount(prefix.mask));
    int64_t ge = -1, le = -1, eq = -1;
    if ((w.size() - (i + 2)) % 2 != 0) return st.reason = "a bound without its length", true;
    for (std::size_t k = i + 2; k + 1 < w.size(); k += 2) {
        int64_t v = 0;
        if (!text::parse_int(w[k + 1], 0, 32, v)) return st.reason = "bound not a length 0-32", true;
        if (iequals(w[k], "ge")) ge = v;
        else if (iequals(w[k], "le")) le = v;
        else if (iequals(w[k], "eq")) eq = v;
        else return st.reason = "unknown bound", true;
    }
    if (eq >= 0) {
        if (ge >= 0 || le >= 0) return st.reason = "eq with ge or le", true;
        if (eq < length) return st.reason = "eq shorter than the prefix length: the router refuses the line", true;
        if (eq > length) ge = le = eq;
    }
    /* Lengths must satisfy len < ge <= le <= 32 (ge alone: len < ge), as the device demands. */
    if (ge >= 0 && ge <= length) return st.reason = "ge not longer than the prefix length: the router refuses the line", true;
    if (le >= 0 && le < length) return st.reason = "le shorter than the prefix length: the router refuses the line", true;
    if (ge >= 0 && le >= 0 && le < ge) return st.reason = "le below ge: the router refuses the line", true;
    st.kind = PKind::entry;
    st.prefix = Address{prefix.value & prefix.mask, prefix.mask};
    st.ge = static_cast<int32_t>(ge);
    st.le = static_cast<int32_t>(le);
    return true;
}

/* ---- policy lines ---- */

class PolicyLineReader {
public:
    /* `nx_os`: an NX-OS file, which writes a list's regular expression in double quotes */
    PolicyLineReader(Words w, PolicyListStatement &st, bool nx_os) : w_(w), st_(st), nx_os_(nx_os) {}

    /* "ip as-path access-list N [seq S] permit|deny REGEX" (NX-OS writes the sequence number) */
    const char *as_path(std::size_t i) {
        if (i >= w_.size()) return "missing list number";
        std::size_t at = i + 1;
        int64_t seq = 0;
        if (at + 1 < w_.size() && iequals(w_[at], "seq") && text::parse_int(w_[at + 1], 1, 4294967294, seq)) at += 2;
        if (at >= w_.size() || !action_of(w_[at], st_.deny)) return "expected permit or deny";
        if (at + 1 >= w_.size()) return "missing regular expression";
        /* EOS writes the routes' origin after the expression: "any" tests nothing, an origin
         * ("igp", "egp", "incomplete") is a condition an AS-path list entry has no place for */
        std::size_t end = w_.size();
        if (end > at + 2 && iequals(w_[end - 1], "any")) --end;
        else if (end > at + 2 &&
                 (iequals(w_[end - 1], "igp") || iequals(w_[end - 1], "egp") || iequals(w_[end - 1], "incomplete")))
            return "an AS-path entry's origin condition has no place in the model; the entry is not read";
        st_.kind = Kind::as_path;
        st_.name = w_[i];
        st_.text = regexp(at + 1, end);
        return nullptr;
    }

    /* "ip [ext]community-list N|standard NAME|expanded NAME [seq S] permit|deny VALUES" */
    const char *community(std::size_t i, bool extended) {
        if (i >= w_.size()) return "missing list number or name";
        bool expanded = false;
        std::string label;
        int64_t number = 0;
        if (text::parse_int(w_[i], 1, 500, number)) {
            expanded = number >= 100;
            label.assign(w_[i++]);
        } else if (iequals(w_[i], "standard") || iequals(w_[i], "expanded")) {
            expanded = iequals(w_[i], "expanded");
            if (++i >= w_.size()) return "missing list name";
            label.assign(w_[i++]);
        } else {
            return "expected a list number, standard or expanded";
        }
        if (i + 1 < w_.size() && iequals(w_[i], "seq")) i += 2;
        bool deny = false;
        if (i >= w_.size() || !action_of(w_[i], deny)) return "expected permit or deny";
        ++i;
        if (i >= w_.size()) return "missing community value";
        std::vector<std::string> values, soo;
        std::string regexp;
        if (expanded) {
            regexp = this->regexp(i);
        } else if (!extended) {
            for (; i < w_.size(); ++i) values.emplace_back(w_[i]);
        } else {
            /* "rt V... soo V...": each value after its keyword */
            int kind = 0; /* 1 route target, 2 site of origin */
            for (; i < w_.size(); ++i) {
                if (iequals(w_[i], "rt")) kind = 1;
                else if (iequals(w_[i], "soo")) kind = 2;
                else if (kind == 1) values.emplace_back(w_[i]);
                else if (kind == 2) soo.emplace_back(w_[i]);
                else return "expected rt or soo";
            }
        }
        st_.kind = extended ? Kind::ext_community : Kind::community;
        st_.name = std::move(label);
        st_.expanded = expanded;
        st_.deny = deny;
        st_.text = std::move(regexp);
        st_.values = std::move(values);
        st_.soo = std::move(soo);
        return nullptr;
    }

    const char *default_network(std::size_t i) {
        if (i >= w_.size() || !parse_ipv4(w_[i], st_.address)) return "expected a network address";
        st_.kind = Kind::default_network;
        return nullptr;
    }

    const char *default_gateway(std::size_t i) {
        if (i >= w_.size() || !parse_ipv4(w_[i], st_.address)) return "expected a gateway address";
        st_.kind = Kind::default_gateway;
        return nullptr;
    }

    /* "bgp dampening [HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS]" or "bgp dampening route-map NAME". */
    const char *dampening(std::size_t i) {
        if (i < w_.size() && iequals(w_[i], "route-map")) {
            /* the parameters come from the route map's "set dampening"; the template carries its name */
            if (i + 1 >= w_.size()) return "missing route-map name";
            st_.kind = Kind::dampening_route_map;
            st_.name = w_[i + 1];
            return nullptr;
        }
        const std::size_t given = w_.size() - i;
        if (given != 0 && given != 3 && given != 4) return "expected half-life, reuse, suppress and max-suppress times";
        for (std::size_t k = 0; k < given; ++k) {
            int64_t v = 0;
            if (!text::parse_int(w_[i + k], 1, 20000, v)) return "expected a number";
            st_.times[k] = static_cast<int32_t>(v);
        }
        st_.kind = Kind::dampening;
        return nullptr;
    }

    /* "ip local policy route-map NAME": the route map that routes the device's own packets. */
    const char *local_policy(std::size_t i) {
        if (i < w_.size() && iequals(w_[i], "route-map")) ++i;
        if (i >= w_.size()) return "missing route map";
        st_.kind = Kind::local_policy;
        st_.name = w_[i];
        return nullptr;
    }

    /* "[no] ip source-route" and "[no] ip route static inter-vrf" from word `i` (after the
     * keywords): router-wide switches that take no value of their own. */
    const char *router_switch(Kind kind, bool no, std::size_t i) {
        if (i < w_.size()) return "unexpected words after the statement";
        st_.kind = kind;
        st_.deny = no;
        return nullptr;
    }

    /* An IOS-XR "route-policy NAME" or "...-set NAME". */
    void rpl_name() {
        st_.kind = iequals(w_[0], "route-policy") ? Kind::route_policy : Kind::policy_set;
        st_.name = w_[1];
    }

private:
    std::string rest(std::size_t from) const { return text::join(std::span<const std::string_view>(w_), from); }

    /* A list's regular expression, the rest of the line. NX-OS saves every one in double quotes
     * ("_6[4-5][0-9][0-9][0-9]_", "^$"), which delimit it and are no part of it: no AS path or
     * community holds a quote. */
    std::string regexp(std::size_t from, std::size_t end = SIZE_MAX) const {
        std::string r = text::join(std::span<const std::string_view>(w_).first(std::min(end, w_.size())), from);
        if (nx_os_ && r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
        return r;
    }

    Words w_;
    PolicyListStatement &st_;
    bool nx_os_;
};

} // namespace

std::vector<PrefixListStatement> prefix_lists_read(DeviceConfig &cfg) {
    std::vector<PrefixListStatement> out;
    /* Per list, the highest number so far and the entry of each number: an entry written with a
     * number the list holds replaces that entry, as on the device; one without takes the next 5
     * past the highest. */
    struct Numbers {
        int64_t high = 0;
        std::unordered_map<int64_t, std::size_t> entry;
    };
    std::unordered_map<std::string, Numbers> numbers;
    std::vector<std::string_view> w;
    for (const Setting &s : cfg.filter_statements) {
        if (s.key == kJunosPrefixListKey) {
            /* "PREFIX NAME": an entry the JunOS parser checked, matching that prefix alone */
            const std::size_t blank = s.args.find(' ');
            Address prefix;
            if (blank == std::string::npos || !text::parse_prefix(std::string_view(s.args).substr(0, blank), prefix)) continue;
            const ledger::Statement reading(s.line);
            PrefixListStatement st;
            st.line = s.line;
            st.name = s.args.substr(blank + 1);
            st.prefix = Address{prefix.value & prefix.mask, prefix.mask};
            store_back(out, std::move(st));
            continue;
        }
        if (s.key != "ip prefix-list") continue;
        text::split_words(s.args, w);
        if (w.empty()) continue;
        const ledger::Statement reading(s.line);
        PrefixListStatement st;
        st.line = s.line;
        if (!prefix_list_read(s.args, w, st)) continue; /* a remark: reported with the filter lines none took */
        if (st.kind == PrefixListStatement::Kind::entry) {
            Numbers &n = numbers[st.name];
            if (st.sequence < 0) st.sequence = n.high + 5;
            n.high = std::max(n.high, st.sequence);
            if (const auto taken = n.entry.find(st.sequence); taken != n.entry.end()) {
                ledger::removed(out[taken->second].line);
                out[taken->second] = std::move(st);
                ledger::stored();
                continue;
            }
            n.entry.emplace(st.sequence, out.size());
        }
        if (st.kind != PrefixListStatement::Kind::issue) store_back(out, std::move(st));
        /* A JunOS "policy-options prefix-list NAME PREFIX" is kept in the IOS form: its report
         * names the JunOS statement, not the IOS words it was kept in. */
        else if (cfg.junos())
            text::add_issue(cfg, "policy-options prefix-list", "expected a list name and an IPv4 prefix", st.line);
        else text::add_issue(cfg, "ip prefix-list " + st.name, st.reason, st.line);
    }
    return out;
}

std::vector<PolicyListStatement> policy_lists_read_ios(DeviceConfig &cfg) {
    std::vector<PolicyListStatement> out;
    std::vector<std::string_view> w;
    for (const KeptLine &l : cfg.policy_lines) {
        text::split_words(l.text, w);
        const ledger::Statement reading(l.line);
        PolicyListStatement st;
        st.line = l.line;
        PolicyLineReader r(w, st, cfg.nx_os);
        const char *reason = nullptr;
        std::size_t key = 2;
        if (w.size() >= 3 && iequals(w[0], "ip") && iequals(w[1], "as-path") && iequals(w[2], "access-list"))
            key = 3, reason = r.as_path(3);
        else if (w.size() >= 3 && iequals(w[0], "ip") && iequals(w[1], "as-path"))
            key = 3, reason = text::kNotModelled; /* "ip as-path regex-mode ..." */
        else if (w.size() >= 2 && iequals(w[1], "community-list")) reason = r.community(2, false);
        else if (w.size() >= 2 && iequals(w[1], "extcommunity-list")) reason = r.community(2, true);
        else if (w.size() >= 2 && iequals(w[1], "default-network")) reason = r.default_network(2);
        else if (w.size() >= 2 && iequals(w[1], "default-gateway")) reason = r.default_gateway(2);
        else if (w.size() >= 2 && iequals(w[1], "dampening")) reason = r.dampening(2);
        else if (w.size() >= 3 && iequals(w[1], "local") && iequals(w[2], "policy")) key = 3, reason = r.local_policy(3);
        else if (w.size() >= 2 && (iequals(w[0], "route-policy") || w[0].ends_with("-set"))) r.rpl_name();
        else if (const bool no = !w.empty() && iequals(w[0], "no"); w.size() >= std::size_t{2} + no && iequals(w[no], "ip")) {
            const std::size_t at = no ? 1 : 0;
            if (iequals(w[at + 1], "source-route")) key = at + 2, reason = r.router_switch(Kind::source_route, no, at + 2);
            else if (w.size() >= at + 4 && iequals(w[at + 1], "route") && iequals(w[at + 2], "static") &&
                     iequals(w[at + 3], "inter-vrf"))
                key = at + 4, reason = r.router_switch(Kind::static_inter_vrf, no, at + 4);
        }
        /* A statement that cannot be read is reported with its leading words; one no form takes,
         * with the policy lines none took. */
        if (reason != nullptr) text::add_issue(cfg, rtrrec::leading_words(w, key), reason, l.line);
        else if (st.kind != Kind::none) store_back(out, std::move(st));
    }
    return out;
}

} // namespace rtrcfg
