/* The JunOS configuration parser, for the hierarchical form ("interfaces { ge-0/0/0 { ... } }")
 * and the "set" form ("set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24"). Both
 * are reduced to the same stream of statement paths (the words from the top of the hierarchy
 * to the statement), so one set of tables serves both: each top-level section has a table of
 * (path pattern, handler) rows, "*" matching any one word and the longest pattern winning.
 * Statements inside "routing-instances X" are handled by the same tables with the instance as
 * VRF. Inactive and deactivated statements are left out; unknown ones are skipped. */
#include "common/ir/config_ir.h"
#include "common/junos/junos_read.h"
#include "common/junos/nat_ipsec_junos.h"
#include "common/text/config_text.h"
#include "core/rtr_interface_codes.h"

#include <algorithm>
#include <deque>
#include <list>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace rtrcfg {

namespace {

using text::add_issue;
using text::iequals;
using Path = text::Words; /* a JunOS statement's path */

class JunosParser;

/* "apply-groups ${node}" and the groups of the nodes it stands for: each member of a chassis
 * cluster applies its own node's group, and the file does not say which member it is. */
constexpr char kNodeGroupNotRead[] =
    "not read: the group applies to one node of a cluster (node0 or node1), and the file does not say which";

/* A statement as the handlers see it: its full path and where the arguments start. */
struct Stmt {
    Path path;
    std::size_t first_arg;
    int32_t line;
    std::string_view vrf;
    bool header = false; /* the statement opens a block: its path names the statements inside */

    std::size_t nargs() const { return path.size() - first_arg; }
    std::string_view arg(std::size_t i) const { return first_arg + i < path.size() ? path[first_arg + i] : std::string_view{}; }
    /* Path word i (wildcard values of the pattern are at fixed positions). */
    std::string_view at(std::size_t i) const { return i < path.size() ? path[i] : std::string_view{}; }
};

using Handler = const char *(*)(JunosParser &, const Stmt &);

struct Row {
    std::string_view pattern;
    Handler handler;
};

struct Section {
    std::string_view name;
    std::span<const Row> rows;
};

class JunosParser {
public:
    explicit JunosParser(DeviceConfig &cfg) : cfg_(cfg) {}
    void parse_braces(std::string_view text);
    /* `whole`: the text is of the set form alone (a file of both forms holds blocks too, and its
     * set statements are read in their place among the blocks' statements: pending_set_). */
    void parse_set(std::string_view text, bool whole);
    void finish();

    DeviceConfig &cfg() { return cfg_; }
    /* The statement being read opens a block: the statements inside it say what it holds. */
    bool header() const { return header_; }
    Interface &interface(std::string_view name, int32_t line);
    bool has_interface(std::string_view name) const { return intf_by_name_.contains(std::string(name)); }
    Vlan &vlan(std::string_view name);
    Interface &unit(std::string_view parent, std::string_view unit, int32_t line, const char *&err);
    RoutingProcess &process(std::string_view protocol, std::string_view vrf, int32_t line);
    Neighbor &neighbor(RoutingProcess &proc, std::string_view peer, std::string_view group);
    /* The interface `name` of the process under `group` (an OSPF area as written, a RIP group),
     * added when missing with the OSPF area `area`. */
    /* The interface `name` of the process, made by its first statement `st`; each statement
     * naming it is noted with its first word after the name. */
    ProcessInterface &process_interface(RoutingProcess &proc, std::string_view name, std::string_view group, const Stmt &st,
                                        AreaId area = {});
    /* The routes to `dest` in `vrf` (one per next hop), the first made when missing. */
    std::vector<std::size_t> &static_routes_of(std::string_view vrf, const Address &dest, int32_t line);
    /* The words of `st` from its argument `k` on are not read: the report of the reason the
     * handler returns names the path up to that word (never beyond, so never a value after it). */
    const char *unread(const Stmt &st, std::size_t k, const char *reason = text::kNotModelled) {
        report_words_ = st.first_arg + k + 1;
        return reason;
    }
    /* The report of the reason the handler returns names the statement's first `n` words. */
    const char *refused(std::size_t n, const char *reason) {
        report_words_ = n;
        return reason;
    }
    /* A statement read and stored up to its word `n` (of the path): the report names it with the
     * words from there on, which are not read (never the values read before them). nullptr: the
     * statement is read, in part. */
    const char *read_up_to(const Stmt &st, std::size_t n);

    std::string group_hostname;
    std::vector<std::pair<std::string, std::string>> instance_interfaces; /* (interface, vrf) */
    /* "interfaces X native-vlan-id N": the interface, N and the line. */
    struct NativeVlan {
        std::string interface;
        int32_t vlan = 0;
        int32_t line = 0;
    };
    std::vector<NativeVlan> native_vlans;
    bool security = false;
    bool inet_seen = false;
    /* The units that carry IPv4 ("family inet"), by name: their IP MTU follows the media MTU. */
    std::unordered_set<std::string> inet_units;
    /* "unit N encapsulation E": the unit, E and the line, settled once the file is read. */
    struct UnitEncapsulation {
        std::string unit;
        std::string encapsulation;
        std::string statement; /* its words but the encapsulation, for a report */
        int32_t line = 0;
    };
    std::vector<UnitEncapsulation> unit_encapsulations;
    /* "forwarding-options hash-key family F FIELD...": each field's words from "family" on and its
     * line, settled into the method the device's aggregates spread traffic by once the file is read. */
    struct HashKeyField {
        std::vector<std::string> words;
        int32_t line = 0;
    };
    std::vector<HashKeyField> hash_key_fields;
    void hash_key_settle();
    /* The static routes (2 * index, + 1 for the metric) whose preference or metric their qualified
     * next hop gives: the route's own options leave them. */
    std::unordered_set<std::size_t> own_route_values;
    /* "interfaces interface-range R ...": the range's statements (the words after its name) and
     * member statements, applied to each member once the file is read. */
    struct RangeStatement {
        std::vector<std::string_view> words;
        int32_t line = 0;
    };
    struct InterfaceRange {
        std::string name;
        std::vector<RangeStatement> statements;
        std::vector<RangeStatement> members; /* "member N", "member-range A to B" */
    };
    InterfaceRange &interface_range(std::string_view name);

    /* "policy-options prefix-list NAME apply-path PATH": the list holds the address or prefix
     * each statement of the configuration whose path PATH names gives in PATH's last word ("<*>"
     * and "<ge-*>" take any word, or any word they match). The paths are found in the text before
     * it is read, so that every statement is matched as it is read, wherever the list stands. */
    struct ApplyPath {
        std::vector<std::string> words;
        std::vector<std::string> values; /* each once, in file order */
        std::unordered_set<std::string> seen;
    };
    struct ApplyPathList {
        std::string name;
        std::size_t path = 0;
        int32_t line = 0;
    };
    std::vector<ApplyPath> apply_paths;
    std::vector<ApplyPathList> apply_path_lists;
    /* The paths "apply-path" names in `text`, before it is read. */
    void apply_paths_find(std::string_view text);
    /* The list's entries, or the report of a path that gives none. */
    void apply_paths_expand();

    /* Configuration groups. A first pass (`collecting`) gathers the statements of each group,
     * the apply-groups statements and the names the configuration itself gives at each level;
     * `groups_take` hands them to the parser of the second pass, whose `groups_expand` reads
     * the inherited statements before the configuration's own, which therefore win. */
    bool collecting = false;
    void groups_take(JunosParser &&collector);
    /* Whether the statement being read opens a block (its statements follow). */
    bool opening_block() const { return header_; }
    void groups_expand();
    /* The statements of each interface range read for each of its members. */
    void ranges_expand();

private:
    class BraceReader;
    void statement(Path path, int32_t line);
    void apply_paths_match(Path path);
    void dispatch(Path path, int32_t line, std::string_view vrf);
    void collect(Path path, int32_t line);
    void inherit(std::vector<std::string_view> &path, std::span<const std::string_view> rest, int32_t line, std::size_t &budget);
    void native_vlans_settle();

    struct GroupStatement {
        std::vector<std::string_view> words; /* the path below "groups NAME" */
        int32_t line;
    };
    struct GroupApply {
        std::vector<std::string_view> level; /* where "apply-groups" stands */
        std::vector<std::string_view> names; /* the groups, in priority order */
        int32_t line;
    };
    std::unordered_map<std::string_view, std::vector<GroupStatement>> groups_;
    std::unordered_set<std::string> applied_groups_; /* the groups an "apply-groups" names */
    bool node_groups_ = false;                       /* "apply-groups ${node}": the cluster nodes' groups */
    int32_t node_hostname_line_ = 0;                 /* a node group's host name, taken for the device's */
    std::string node_hostname_group_;                /* and that group */
    std::unordered_set<int32_t> expanded_lines_;     /* the group statements read where they apply */
    std::vector<GroupApply> applies_;
    std::unordered_map<std::string, std::vector<std::string_view>> children_; /* level -> names below it */
    std::unordered_set<std::string> child_seen_;

    DeviceConfig &cfg_;
    std::unordered_map<std::string, std::size_t> intf_by_name_;
    std::unordered_map<std::string, std::size_t> vlan_by_name_;
    std::unordered_map<std::string, std::size_t> proc_by_key_;
    std::unordered_map<std::string, std::size_t> sub_by_key_;
    std::unordered_map<std::string, std::vector<std::size_t>> route_by_key_;
    std::vector<InterfaceRange> ranges_;
    std::unordered_map<std::string, std::size_t> range_by_name_;
    std::deque<std::string> range_members_; /* the member names the range statements are read with */
    /* The quoted strings of the text with their escapes undone, which the words of statements
     * and of group statements view (std::list: moved between parsers, its strings stay put). */
    std::list<std::string> unescaped_;
    void encapsulations_settle();
    void ip_mtus_derive();
    std::unordered_set<std::string> deactivated_;
    std::size_t deactivated_max_words_ = 0;
    /* "delete PATH": what the device holds by PATH when the line is met goes (a statement of the
     * path or below it, written on a line above, in either form); a statement written after it
     * stands. Gathered before the statements are read, as deactivations are, and reported at
     * the end when it removed nothing. */
    struct Deletion {
        std::string path;
        int32_t line = 0;
        bool removed = false;
    };
    std::vector<Deletion> deletions_;
    std::unordered_map<std::string, std::vector<std::size_t>> deletion_by_path_;
    std::size_t deletion_max_words_ = 0;
    /* The set statements of a file of both forms, waiting for the blocks' statements above
     * them: a statement written later (a configlet's "set" after the blocks) changes what the
     * blocks set, as the device applies the lines in their order. */
    struct PendingSet {
        std::vector<std::string_view> path;
        int32_t line = 0;
    };
    std::deque<PendingSet> pending_set_;
    /* Reads the pending set statements written above `line` (all of them: INT32_MAX). */
    void set_statements_before(int32_t line) {
        while (!pending_set_.empty() && pending_set_.front().line < line) {
            const PendingSet next = std::move(pending_set_.front());
            pending_set_.pop_front();
            statement(Path(next.path), next.line);
        }
    }
    /* "activate PATH" lines and whether each ended a deactivation. */
    std::vector<std::pair<int32_t, bool>> activations_;
    /* Whether a deletion below the statement of `line` removes it (marking it and the deletion). */
    bool deleted(Path path, int32_t line);
    /* Whether deletions below the statement of `line` take members out of its bracketed list
     * ("delete vlans V members A" of "members [ A B ]"): `kept` gets the statement without them
     * (empty when none is left, the statement then removed). */
    bool members_deleted(Path path, int32_t line, std::vector<std::string_view> &kept);
    /* Gathers the deletions, deactivations and activations of the set form's lines. */
    void set_commands_gather(std::string_view text);
    /* The deletions and activations read or reported, once every statement is read. */
    void set_commands_settle();
    /* The statement being read opens a block (its path names the statements inside it): no
     * report when no row takes it. */
    bool header_ = false;
    /* How many leading words of the path the report of a handler's reason names; 0: the words
     * of the row's pattern. */
    std::size_t report_words_ = 0;

    /* A statement no row takes (and no other reader took): the model has no place for it. */
    void not_modelled(Path path, int32_t line) {
        if (header_ || !ledger::unaccounted(line)) return;
        add_issue(cfg_, text::join(path.first(std::min<std::size_t>(path.size(), 3)), 0), text::kNotModelled, line);
    }
};

/* ---- tokens ------------------------------------------------------------------------------------ */

/* Splits JunOS text into words, quoted strings (without their quotes, one word whatever blanks
 * they hold, a backslash taking the next character as it is), and the single-character tokens
 * { } ; [ ]. Comments (# to the end of the line, slash-star to star-slash) are dropped. A quoted
 * string's escapes of its own quoting (\" and \\) are undone, written out into `unescaped`,
 * whose strings outlive the tokenizer (the statements' words are views); a backslash before any
 * other character belongs to the string's value (a regular expression's "\?" or "\.") and
 * stays. */
class Tokenizer {
public:
    Tokenizer(std::string_view text, std::list<std::string> &unescaped) : text_(text), unescaped_(unescaped) {}
    /* False at the end. `quoted` tells a quoted string from a word that looks like punctuation. */
    bool next(std::string_view &tok, bool &quoted) {
        quoted = false;
        for (;;) {
            while (pos_ < text_.size() && is_space(text_[pos_])) {
                if (text_[pos_] == '\n') ++line_;
                ++pos_;
            }
            if (pos_ >= text_.size()) return false;
            char c = text_[pos_];
            if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
                continue;
            }
            if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                std::size_t end = text_.find("*/", pos_ + 2);
                std::size_t stop = end == std::string_view::npos ? text_.size() : end + 2;
                line_ += static_cast<int32_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                         text_.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
                pos_ = stop;
                continue;
            }
            break;
        }
        start_line_ = line_;
        char c = text_[pos_];
        if (c == '{' || c == '}' || c == ';' || c == '[' || c == ']') {
            tok = text_.substr(pos_++, 1);
            return true;
        }
        if (c == '"') {
            std::size_t b = ++pos_;
            bool escapes = false;
            while (pos_ < text_.size() && text_[pos_] != '"') {
                if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                    escapes = true;
                    ++pos_;
                }
                if (text_[pos_] == '\n') ++line_;
                ++pos_;
            }
            tok = text_.substr(b, pos_ - b);
            if (escapes) tok = unescaped_.emplace_back(unescape(tok));
            if (pos_ < text_.size()) ++pos_;
            else unterminated = true;
            quoted = true;
            return true;
        }
        std::size_t b = pos_;
        /* A group's wildcard name ("<[xe][et]-*>") keeps its bracket expressions until its '>'. */
        const bool wildcard = c == '<';
        while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '{' && text_[pos_] != '}' && text_[pos_] != ';' &&
               text_[pos_] != '"' &&
               ((text_[pos_] != '[' && text_[pos_] != ']') || (wildcard && text_.find('>', pos_) < text_.find('\n', pos_))))
            ++pos_;
        tok = text_.substr(b, pos_ - b);
        return true;
    }
    int32_t line() const { return line_; }
    /* The line where the last token began (a quoted string may end on a later one). */
    int32_t start_line() const { return start_line_; }
    bool unterminated = false;

private:
    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
    static std::string unescape(std::string_view quoted) {
        std::string out;
        out.reserve(quoted.size());
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size() && (quoted[i + 1] == '"' || quoted[i + 1] == '\\')) ++i;
            out.push_back(quoted[i]);
        }
        return out;
    }
    std::string_view text_;
    std::list<std::string> &unescaped_;
    std::size_t pos_ = 0;
    int32_t line_ = 1;
    int32_t start_line_ = 1;
};

/* ---- handlers: system, version, vlans, security ---------------------------------------------- */

/* A statement of one value: the value, or the reason it is refused (missing, or followed by words
 * the statement does not take). */
const char *one_value(JunosParser &p, const Stmt &st, const char *missing) {
    if (st.arg(0).empty()) return missing;
    if (st.nargs() > 1) return p.unread(st, 1);
    return nullptr;
}

const char *sys_host_name(JunosParser &p, const Stmt &st) {
    if (const char *why = one_value(p, st, "missing name")) return why;
    store(p.cfg().hostname, std::string(st.arg(0)));
    return nullptr;
}

const char *sys_domain_name(JunosParser &p, const Stmt &st) {
    if (const char *why = one_value(p, st, "missing name")) return why;
    store(p.cfg().domain_name, std::string(st.arg(0)));
    return nullptr;
}

/* "system backup-router A [destination P|[P ...]]": the gateway of the device's own traffic,
 * one route per destination. */
const char *sys_backup_router(JunosParser &p, const Stmt &st) {
    GatewayRoute route;
    route.line = st.line;
    if (!parse_ipv4(st.arg(0), route.gateway)) return "expected a gateway address";
    std::vector<GatewayRoute> &routes = p.cfg().gateway_routes;
    if (st.nargs() == 1) {
        store_back(routes, route);
        return nullptr;
    }
    if (!iequals(st.arg(1), "destination")) return p.unread(st, 1);
    std::vector<GatewayRoute> read;
    for (std::size_t i = 2; i < st.nargs(); ++i) {
        const std::string_view word = st.arg(i);
        if (word == "[" || word == "]") continue;
        if (!text::parse_prefix(word, route.destination)) return "bad destination";
        route.has_destination = true;
        read.push_back(route);
    }
    if (read.empty()) return "missing destination";
    for (GatewayRoute &r : read) store_back(routes, std::move(r));
    return nullptr;
}

/* "groups G system host-name N" of a group no "apply-groups" names: the name of a device whose
 * configuration gives none of its own. */
const char *group_host_name(JunosParser &p, const Stmt &st) {
    if (const char *why = one_value(p, st, "missing name")) return why;
    if (!p.group_hostname.empty()) return text::kNotTaken; /* a group that applies nowhere: carries nothing */
    store(p.group_hostname, std::string(st.arg(0)));
    return nullptr;
}

const char *top_version(JunosParser &p, const Stmt &st) {
    if (const char *why = one_value(p, st, "missing version")) return why;
    store(p.cfg().os_version, std::string(st.arg(0)));
    return nullptr;
}

const char *vlan_id(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, id)) return "bad VLAN";
    if (st.nargs() > 1) return p.unread(st, 1);
    Vlan &v = p.vlan(st.at(1));
    store(v.id, static_cast<int32_t>(id));
    if (v.line == 0) v.line = st.line;
    return nullptr;
}

/* "vlans NAME l3-interface irb.N|vlan.N": the unit that routes the VLAN. */
const char *vlan_l3_interface(JunosParser &p, const Stmt &st) {
    if (const char *why = one_value(p, st, "missing interface")) return why;
    store(p.vlan(st.at(1)).l3_interface, std::string(st.arg(0)));
    return nullptr;
}

const char *security_any(JunosParser &p, const Stmt &st) {
    if (iequals(st.at(1), "zones") || iequals(st.at(1), "policies")) p.security = true;
    return junos::security(p.cfg().nat_ipsec, st.path, p.opening_block());
}

/* ---- handlers: interfaces ------------------------------------------------------------------- */

/* Why word 1 of a statement under "interfaces" names no interface: "traceoptions" (the model has
 * no place for it) and a wildcard outside a group; nullptr for an interface name. */
const char *interface_name_refused(JunosParser &p, const Stmt &st) {
    const std::string_view name = st.at(1);
    if (name.empty()) return "missing interface";
    if (name == "traceoptions") return p.refused(2, text::kNotModelled);
    if (name.find('<') != std::string_view::npos || name.find('*') != std::string_view::npos)
        return p.refused(2, "interface wildcard outside a group not read");
    return nullptr;
}

/* The interface a statement configures, or nullptr with `why` set. */
Interface *interface_of(JunosParser &p, const Stmt &st, const char *&why) {
    why = interface_name_refused(p, st);
    return why == nullptr ? &p.interface(st.at(1), st.line) : nullptr;
}

/* "interfaces X": the interface. A statement under it that no row takes ("hold-time",
 * "damping", "mac", "traps" ...) has no place in the model: reported by its keyword. */
const char *intf_create(JunosParser &p, const Stmt &st) {
    if (const char *why = interface_name_refused(p, st)) return why;
    if (st.nargs() > 0) return p.unread(st, 0);
    /* A block of an interface the file opened before ("lo0 { unit 11 ... } lo0 { unit 10 ... }",
     * as templated files write) makes nothing: its opening line carries nothing of its own, the
     * statements inside it are read with the interface. */
    if (st.header && p.has_interface(st.at(1))) return text::kNotTaken;
    p.interface(st.at(1), st.line);
    ledger::stored();
    return nullptr;
}

/* "interfaces interface-range R ...": read for each member of the range before the configuration's
 * own statements (ranges_expand), which therefore win; here the statement carries nothing more. */
const char *intf_range(JunosParser &, const Stmt &) { return text::kNotTaken; }

const char *intf_description(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(intf->description, std::string(st.arg(0)));
    return nullptr;
}

/* "disable" (administratively down) and "enable" (up, the default). */
template <bool Down>
const char *intf_disable(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.nargs() > 0) return p.unread(st, 0);
    intf->status_line = st.line;
    store(intf->shutdown, Down);
    return nullptr;
}

/* "mtu N": the media MTU (the units' IP MTU follows from it, see ip_mtus_derive). */
const char *intf_mtu(JunosParser &p, const Stmt &st) {
    int32_t mtu = 0;
    if (!text::parse_mtu(st.arg(0), mtu)) return "bad MTU";
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(intf->mtu, mtu);
    return nullptr;
}

/* "speed 10g", "ether-options speed 1g"; "speed auto" names no rate and has no place. */
const char *intf_speed(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    double bps = 0.0;
    if (!text::parse_rate(st.arg(0), 1.0, bps)) return iequals(st.arg(0), "auto") ? p.unread(st, 0) : "bad speed";
    if (st.nargs() > 1) return p.unread(st, 1);
    store(intf->speed_bps, bps);
    return nullptr;
}

const char *intf_encapsulation(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (const char *bad = one_value(p, st, "missing encapsulation")) return bad;
    store(intf->encapsulation, std::string(st.arg(0)));
    return nullptr;
}

/* "vlan-tagging", "flexible-vlan-tagging", "stacked-vlan-tagging": the units carry 802.1Q tags
 * (one, one or two, two), which the units' IP MTU takes from the media MTU. */
const char *intf_vlan_tagging(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.nargs() > 0) return p.unread(st, 0);
    store(intf->vlan_tags, st.at(2) == "stacked-vlan-tagging" ? 2 : 1);
    return nullptr;
}

/* A statement kept for a reader that runs once the file is read: the duplex mode of "link-mode"
 * and "ether-options link-mode" (the switch reader). */
const char *intf_kept(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.path.size() <= 2) return nullptr;
    Setting s;
    s.key.assign(st.at(2));
    s.args = text::join(st.path, 3);
    s.line = st.line;
    intf->settings.push_back(std::move(s));
    ledger::kept(st.line);
    return nullptr;
}

/* "native-vlan-id N": kept like the other interface statements once the number is known good, for
 * a switch port's reader; on a routed interface it names the unit whose VLAN travels untagged,
 * which finish() marks. */
const char *intf_native_vlan(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, id)) return "bad VLAN";
    if (const char *why = interface_name_refused(p, st)) return why;
    if (st.nargs() > 1) return p.unread(st, 1);
    p.native_vlans.push_back({std::string(st.at(1)), static_cast<int32_t>(id), st.line});
    return intf_kept(p, st);
}

/* "ether-options|gigether-options 802.3ad aeN" and "gigether-options redundant-parent rethN":
 * the aggregate this interface is a member of. */
const char *intf_aggregate_member(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.arg(0).empty()) return "missing aggregate";
    /* "802.3ad { ae0; primary; }" arrives as "802.3ad ae0" and "802.3ad primary" */
    if (st.nargs() > 1) return p.unread(st, 1);
    if (st.arg(0) == "primary" || st.arg(0) == "backup" || st.arg(0) == "lacp") return p.unread(st, 0);
    store(intf->aggregate, std::string(st.arg(0)));
    return nullptr;
}

/* "ether-options ...", "gigether-options ...", "fastether-options ...": the options the rows
 * above do not take ("auto-negotiation", "flow-control", "loopback" ...) have no place. */
const char *intf_ether_options(JunosParser &p, const Stmt &st) {
    if (const char *why = interface_name_refused(p, st)) return why;
    return st.nargs() == 0 ? text::kNotTaken : p.unread(st, 0);
}

/* "aggregated-ether-options minimum-links N" of an aggregate. */
const char *intf_minimum_links(JunosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 1, 64, n)) return "bad minimum links";
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(intf->minimum_links, static_cast<int32_t>(n));
    return nullptr;
}

/* "aggregated-ether-options lacp active|passive|periodic|admin-key ...": the aggregate's LACP
 * mode, packet rate and administrative key; LACP configured without a mode is kept as such. The
 * other LACP settings ("system-priority", "force-up" ...) have no place in the model. */
const char *intf_lacp(JunosParser &p, const Stmt &st) {
    const char *why = nullptr;
    Interface *intf = interface_of(p, st, why);
    if (intf == nullptr) return why;
    const std::string_view mode = st.arg(0);
    if (text::iequals(mode, "active") || text::iequals(mode, "passive")) {
        if (st.nargs() > 1) return p.unread(st, 1);
        store(intf->channel_mode, std::string(mode));
    } else if (text::iequals(mode, "periodic")) {
        /* "lacp periodic fast|slow": the rate of the members' LACP packets */
        if (!text::iequals(st.arg(1), "fast") && !text::iequals(st.arg(1), "slow")) return "bad LACP period";
        store(intf->lacp_fast, text::iequals(st.arg(1), "fast") ? 1 : 0);
        if (intf->channel_mode.empty()) intf->channel_mode = "lacp";
        if (st.nargs() > 2) return p.unread(st, 2);
    } else if (text::iequals(mode, "admin-key")) {
        int64_t key = 0;
        if (!text::parse_int(st.arg(1), 0, 65535, key)) return "bad LACP admin key";
        store(intf->lacp_admin_key, static_cast<int32_t>(key));
        if (intf->channel_mode.empty()) intf->channel_mode = "lacp";
        if (st.nargs() > 2) return p.unread(st, 2);
    } else if (mode.empty()) {
        if (intf->channel_mode.empty()) intf->channel_mode = "lacp"; /* LACP configured, mode left at the default */
        ledger::stored();
    } else {
        return p.unread(st, 0);
    }
    return nullptr;
}

/* "interfaces X unit N ...": the unit, or nullptr with `err` set. */
Interface *unit_of(JunosParser &p, const Stmt &st, const char *&err) {
    if ((err = interface_name_refused(p, st)) != nullptr) return nullptr;
    Interface &u = p.unit(st.at(1), st.at(3), st.line, err);
    return err ? nullptr : &u;
}

/* "vlans NAME interface IF[.UNIT]": the unit (0 when none is named) switches and is a member
 * of the VLAN, as "family ethernet-switching vlan members NAME" on the unit says. */
const char *vlan_interface(JunosParser &p, const Stmt &st) {
    const std::string_view name = st.arg(0);
    if (name.empty()) return "missing interface";
    if (st.nargs() > 1) return p.unread(st, 1);
    const std::size_t dot = name.find('.');
    const std::string_view physical = name.substr(0, dot);
    const std::string_view unit = dot == std::string_view::npos ? std::string_view("0") : name.substr(dot + 1);
    if (physical.empty() || physical.find_first_of("<*") != std::string_view::npos || unit.empty()) return "bad interface";
    p.vlan(st.at(1));
    const char *err = nullptr;
    Interface &u = p.unit(physical, unit, st.line, err);
    if (err) return err;
    store(u.switchport, true);
    u.settings.push_back(Setting{"ethernet-switching", "vlan members " + std::string(st.at(1)), st.line});
    return nullptr;
}

/* "interfaces X unit N": the unit. A unit statement no row takes ("proxy-arp", "input-vlan-map",
 * "vlan-id-list" ...) has no place in the model: reported by its keyword. */
const char *unit_create(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (unit_of(p, st, err) == nullptr) return err;
    if (st.nargs() > 0) return p.unread(st, 0);
    ledger::stored();
    return nullptr;
}

const char *unit_description(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(u->description, std::string(st.arg(0)));
    return nullptr;
}

template <bool Down>
const char *unit_disable(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 0) return p.unread(st, 0);
    u->status_line = st.line;
    store(u->shutdown, Down);
    return nullptr;
}

/* A unit's "point-to-point" or "multipoint" (RTRC_SCOPE_*): its scope, which decides its OSPF network
 * type where the file sets none. */
template <int32_t Scope>
const char *unit_scope(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 0) return p.unread(st, 0);
    store(u->scope, Scope);
    return nullptr;
}

const char *unit_vlan_id(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 0, 4094, id)) return "bad VLAN";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    u->encapsulation = "dot1Q";
    store(u->vlan_id, static_cast<int32_t>(id));
    return nullptr;
}

/* "vlan-tags outer O [inner I]": the unit's VLAN is its outer tag; the model keeps one tag per
 * unit, so an inner tag is reported (the outer one read). */
const char *unit_vlan_tags(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!iequals(st.arg(0), "outer")) return p.unread(st, 0);
    if (!text::parse_int(st.arg(1), 0, 4094, id)) return "bad VLAN";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    u->encapsulation = "dot1Q";
    store(u->vlan_id, static_cast<int32_t>(id));
    if (iequals(st.arg(2), "inner")) return p.unread(st, 2, "inner VLAN tag not read: the model keeps one tag per unit");
    return st.nargs() > 2 ? p.unread(st, 2) : nullptr;
}

/* "unit N encapsulation E" ("vlan-ccc", "vlan-vpls", "atm-snap", "frame-relay-ccc" ...): settled
 * once the file is read (encapsulations_settle), as a unit's VLAN tag makes it a dot1Q unit. */
const char *unit_encapsulation(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    const Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (const char *bad = one_value(p, st, "missing encapsulation")) return bad;
    p.unit_encapsulations.push_back({u->name, std::string(st.arg(0)), text::join(st.path.first(st.first_arg), 0), st.line});
    ledger::kept(st.line);
    return nullptr;
}

/* "unit N bandwidth RATE" ("10m", "1g", bits per second; "125c" cells per second, each cell
 * 384 bits as JunOS counts them): the unit's bandwidth. The model holds whole kbit/s: a rate in
 * cells that makes none (a number of cells not a multiple of 125) is not read. */
const char *unit_bandwidth(JunosParser &p, const Stmt &st) {
    double bps = 0.0;
    const std::string_view rate = st.arg(0);
    int64_t cells = 0;
    if (rate.size() > 1 && (rate.back() == 'c' || rate.back() == 'C') &&
        text::parse_int(rate.substr(0, rate.size() - 1), 0, 1000000000000LL, cells)) {
        if (cells % 125 != 0) return "bandwidth in cells not read: it is no whole number of kbit/s, which the model holds";
        bps = static_cast<double>(cells) * 384.0;
    } else if (!text::parse_rate(rate, 1.0, bps)) {
        return "bad bandwidth";
    }
    /* the model keeps kbit/s up to 2147483647 */
    if (bps / 1000.0 > 2147483647.0) return "bandwidth above 2147483647 kbit/s not read";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(u->bandwidth_bps, bps);
    return nullptr;
}

/* "family F" alone (or its block): the unit carries the family. Of IPv4 ("inet"), ISO, MPLS and
 * the layer-2 families the unit's records say what the model keeps; IPv6 ("inet6") and the other
 * families have no place. A statement of a family no row takes is reported by its keywords. */
const char *unit_family(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    static constexpr std::string_view kKept[] = {"inet",   "iso", "mpls", "ethernet-switching", "vpls", "ccc",
                                                 "bridge", "tcc", "mlppp"};
    const std::string_view family = st.arg(0);
    if (family.empty()) return "missing family";
    if (std::find(std::begin(kKept), std::end(kKept), family) == std::end(kKept)) return p.unread(st, 0);
    if (st.nargs() > 1) return p.unread(st, 1);
    if (family == "inet") {
        p.inet_units.insert(u->name);
        u->inet_line = st.line;
    }
    ledger::stored();
    return nullptr;
}

/* "family mlppp bundle lsq-0/0/0.N" (or "ls-", "ml-"): the unit's link is a member of that
 * multilink PPP bundle. */
const char *unit_mlppp_bundle(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    const std::string_view bundle = st.arg(0);
    if (bundle.empty()) return "missing bundle";
    if (!multilink_bundle_name(bundle, Vendor::juniper) || bundle.find('.') == std::string_view::npos)
        return "bundle not read: it names no unit of a link services interface";
    if (st.nargs() > 1) return p.unread(st, 1);
    store(u->aggregate, std::string(bundle));
    return nullptr;
}

/* "unit N minimum-links M" of a multilink bundle: the member links that must be up for the
 * bundle to be. */
const char *unit_minimum_links(JunosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 1, 255, n)) return "bad minimum links";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (u->kind != IntfKind::aggregate) return "minimum links of a unit that is no multilink bundle";
    if (st.nargs() > 1) return p.unread(st, 1);
    store(u->minimum_links, static_cast<int32_t>(n));
    return nullptr;
}

/* "family inet ..." statements no other row takes: "filter input|output F", "no-redirects",
 * "targeted-broadcast" (the interface's filters and IP services); "sampling", "rpf-check" and the
 * like have no place. */
const char *unit_inet(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    p.inet_units.insert(u->name);
    if (st.nargs() == 0) {
        u->inet_line = st.line;
        ledger::stored();
        return nullptr;
    }
    std::size_t unread = 0;
    if (const char *why = protocol_junos_inet(u->protocol, st.path.subspan(st.first_arg), unread))
        return p.unread(st, unread, why);
    return nullptr;
}

/* "family inet6 ...": IPv6 has no place in the model. */
const char *unit_inet6(JunosParser &p, const Stmt &st) {
    if (const char *why = interface_name_refused(p, st)) return why;
    constexpr const char *kIpv6 = "IPv6 not read: the model has no place for it";
    return st.nargs() > 0 ? p.unread(st, 0, kIpv6) : p.refused(st.first_arg, kIpv6);
}

/* "family iso address NET": the NET of the IS-IS process. */
const char *unit_iso_address(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing NET";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    store_back(u->protocol, intf_protocol(IntfProtoKind::iso_address, IsoAddress{std::string(st.arg(0))}));
    return nullptr;
}

/* "family vpls|ccc filter input|output F": the packet filters of the unit's layer-2 VPN, which
 * its builder reads from the unit's settings. */
const char *unit_l2vpn_filter(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    const std::string_view dir = st.arg(0);
    if (dir != "input" && dir != "output") return p.unread(st, 0);
    if (st.arg(1).empty()) return "missing filter name";
    if (st.nargs() > 2) return p.unread(st, 2);
    store_back(u->settings, Setting{"family", text::join(st.path, 5), st.line});
    return nullptr;
}

/* "family ethernet-switching ...": the unit switches; its interface mode, VLAN members and native
 * VLAN are kept for the switch reader, and what that reader has no place for ("storm-control",
 * "filter", "recovery-timeout" ...) is reported. */
const char *unit_switching(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    static constexpr std::string_view kKept[] = {"interface-mode", "port-mode", "vlan", "native-vlan-id"};
    if (st.nargs() == 0) {
        store(u->switchport, true);
        return nullptr;
    }
    if (std::find(std::begin(kKept), std::end(kKept), st.arg(0)) == std::end(kKept)) return p.unread(st, 0);
    if (st.header) return text::kNotTaken; /* "vlan {": its members follow */
    u->switchport = true;
    u->settings.push_back(Setting{"ethernet-switching", text::join(st.path, st.first_arg), st.line});
    ledger::kept(st.line);
    return nullptr;
}

/* "unit N tunnel ...": kept for the tunnel reader. */
const char *unit_tunnel(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    /* the "tunnel { ... }" block itself, and the blocks inside it ("encapsulation gre {"): the
     * statements inside say what they hold */
    if (st.nargs() == 0 || st.header) return text::kNotTaken;
    u->settings.push_back(Setting{"tunnel", text::join(st.path, st.first_arg), st.line});
    ledger::kept(st.line);
    return nullptr;
}

/* An IPv4 address of the unit: its primary when it has none yet or when `primary` says so, else
 * one more secondary; an address the unit already holds is not added twice. */
void unit_address_add(JunosParser &p, Interface &u, const Address &a, bool primary, int32_t line) {
    p.inet_seen = true;
    p.inet_units.insert(u.name);
    ledger::stored();
    if (u.has_address && u.primary.value == a.value && u.primary.mask == a.mask) return;
    for (Address &sec : u.secondary) {
        if (sec.value != a.value || sec.mask != a.mask) continue;
        if (primary) {
            std::swap(sec, u.primary);
            u.address_line = line;
        }
        return;
    }
    if (!u.has_address) {
        u.primary = a;
        u.address_line = line;
        u.has_address = true;
    } else if (primary) {
        u.secondary.insert(u.secondary.begin(), u.primary);
        u.primary = a;
        u.address_line = line;
    } else {
        u.secondary.push_back(a);
    }
}

/* What a report says of the words after a unit's address that are not read: the address itself
 * is. */
constexpr const char *kAddressFlagNotRead = "flag not read: the model has no place for it (the address is read)";

/* "family inet address A[/LEN] [primary | preferred | destination D | broadcast B | arp A mac M
 * | virtual-gateway-address G ...]": the address (a bare one is a host address, /32) is read
 * whatever follows it. A block "address X { primary; }" arrives as "address X" and "address X
 * primary". The "primary" flag is read; the others ("preferred", static ARP entries, the
 * broadcast and far-end addresses, an EVPN gateway's virtual address) have no place in the
 * model, and their words alone are reported. */
const char *unit_inet_address(JunosParser &p, const Stmt &st) {
    Address a;
    std::string written;
    if (!text::parse_junos_prefix(st.arg(0), a, written)) return "bad address";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    const bool primary_flag = iequals(st.arg(1), "primary");
    unit_address_add(p, *u, a, primary_flag, st.line);
    const std::size_t taken = primary_flag ? 2 : 1;
    return st.nargs() > taken ? p.unread(st, taken, kAddressFlagNotRead) : nullptr;
}

const char *unit_inet_mtu(JunosParser &p, const Stmt &st) {
    int32_t mtu = 0;
    if (!text::parse_mtu(st.arg(0), mtu)) return "bad MTU";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    p.inet_units.insert(u->name);
    store(u->ip_mtu, mtu);
    return nullptr;
}

/* "family inet dhcp" ("dhcp-client" on some switches): the address comes from DHCP; the client's
 * options ("vendor-id", "lease-time" ...) have no place in the model. */
const char *unit_inet_dhcp(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    p.inet_units.insert(u->name);
    store(u->dhcp_address, true);
    return st.nargs() > 0 ? p.unread(st, 0) : nullptr;
}

/* "family inet unnumbered-address IF": the unit borrows the address of IF; a
 * "preferred-source-address" has no place. */
const char *unit_inet_unnumbered(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing interface";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    p.inet_units.insert(u->name);
    store(u->unnumbered, std::string(st.arg(0)));
    return st.nargs() > 1 ? p.unread(st, 1) : nullptr;
}

/* "family inet address A vrrp-group G ...": the address, and the group's statement. */
const char *unit_vrrp_group(JunosParser &p, const Stmt &st) {
    if (const char *err = unit_inet_address(p, Stmt{st.path.first(8), 7, st.line, st.vrf, st.header})) return err;
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    std::size_t unread = 0;
    if (const char *why = protocol_junos_vrrp(u->protocol, st.path.subspan(9), unread)) return p.refused(10 + unread, why);
    return nullptr;
}

/* ---- frame-relay and ATM units ------------------------------------------------------------------ */

/* The unit's PVC: its frame-relay DLCI or ATM VPI/VCI; a unit has one. */
Pvc &unit_pvc(Interface &u, bool atm) {
    for (Pvc &pvc : u.pvcs)
        if (pvc.atm == atm) return pvc;
    Pvc pvc;
    pvc.atm = atm;
    u.pvcs.push_back(std::move(pvc));
    return u.pvcs.back();
}

bool parse_dlci(std::string_view text, int32_t &dlci) {
    int64_t n = 0;
    if (!text::parse_int(text, 16, 1022, n)) return false;
    dlci = static_cast<int32_t>(n);
    return true;
}

/* "VPI.VCI" or "VCI" (VPI 0). */
bool parse_vci(std::string_view text, int32_t &vpi, int32_t &vci) {
    int64_t a = 0, b = 0;
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        if (!text::parse_int(text, 0, 65535, b)) return false;
    } else if (!text::parse_int(text.substr(0, dot), 0, 4095, a) || !text::parse_int(text.substr(dot + 1), 0, 65535, b)) {
        return false;
    }
    vpi = static_cast<int32_t>(a);
    vci = static_cast<int32_t>(b);
    return true;
}

/* "unit N dlci M": the unit's frame-relay PVC. */
const char *unit_dlci(JunosParser &p, const Stmt &st) {
    int32_t dlci = -1;
    if (!parse_dlci(st.arg(0), dlci)) return "bad DLCI";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    store(unit_pvc(*u, false).dlci, dlci);
    return nullptr;
}

/* "unit N vci [VPI.]VCI": the unit's ATM PVC. */
const char *unit_vci(JunosParser &p, const Stmt &st) {
    int32_t vpi = 0, vci = 0;
    if (!parse_vci(st.arg(0), vpi, vci)) return "bad VCI";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (st.nargs() > 1) return p.unread(st, 1);
    Pvc &pvc = unit_pvc(*u, true);
    pvc.vpi = vpi;
    store(pvc.vci, vci);
    return nullptr;
}

/* "family inet address A multipoint-destination B dlci N|vci V": the address, and B mapped over
 * the PVC of that DLCI or VCI. */
const char *unit_multipoint_destination(JunosParser &p, const Stmt &st) {
    if (const char *err = unit_inet_address(p, Stmt{st.path.first(8), 7, st.line, st.vrf, st.header})) return err;
    uint32_t far = 0;
    if (!parse_ipv4(st.at(9), far)) return "bad multipoint destination";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    const bool atm = iequals(st.at(10), "vci");
    if (!atm && !iequals(st.at(10), "dlci")) return st.nargs() == 0 ? "missing DLCI or VCI" : p.unread(st, 0);
    if (st.path.size() > 12) return p.refused(13, text::kNotModelled);
    Pvc pvc;
    pvc.atm = atm;
    if (atm ? !parse_vci(st.at(11), pvc.vpi, pvc.vci) : !parse_dlci(st.at(11), pvc.dlci)) return atm ? "bad VCI" : "bad DLCI";
    for (Pvc &have : u->pvcs)
        if (have.atm == atm && (atm ? have.vpi == pvc.vpi && have.vci == pvc.vci : have.dlci == pvc.dlci)) {
            store_back(have.maps, PvcMap{far, false});
            return nullptr;
        }
    pvc.maps.push_back(PvcMap{far, false});
    store_back(u->pvcs, std::move(pvc));
    return nullptr;
}

/* ---- handlers: routing-options ------------------------------------------------------------------- */

/* "routing-options router-id A"; a routing instance's has no place in the model. */
const char *ro_router_id(JunosParser &p, const Stmt &st) {
    uint32_t v = 0;
    if (const char *why = one_value(p, st, "missing router ID")) return why;
    if (!parse_ipv4(st.arg(0), v)) return "bad router ID";
    if (!st.vrf.empty()) return "router ID of a routing instance not read: the model keeps the main instance's only";
    store(p.cfg().router_id, v);
    return nullptr;
}

/* "routing-options autonomous-system N": the AS of the main instance ("loops N",
 * "asdot-notation" and the like have no place; a routing instance's AS neither). The options
 * may stand on a statement of their own ("autonomous-system loops 2"), which leaves the number
 * as it is. */
const char *ro_as(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing AS number";
    static constexpr std::string_view kOptions[] = {"loops", "asdot-notation", "independent-domain"};
    for (std::string_view option : kOptions)
        if (st.arg(0) == option) return p.unread(st, 0);
    if (!st.vrf.empty()) return "AS number of a routing instance not read: the model keeps the main instance's only";
    p.cfg().as_number.assign(st.arg(0));
    p.cfg().as_number_line = st.line;
    p.cfg().as_value = 0; /* the last statement holds, even when the records cannot */
    text::parse_int32(st.arg(0), 1, INT32_MAX, p.cfg().as_value);
    ledger::stored();
    return st.nargs() > 1 ? p.unread(st, 1) : nullptr;
}

/* "routing-options fate-sharing group G cost N | from A [to B]" of the main instance. */
const char *ro_fate_sharing(JunosParser &p, const Stmt &st) {
    if (st.nargs() == 0) return text::kNotTaken; /* the group's block */
    if (!st.vrf.empty()) return "fate sharing of a routing instance not read: the model keeps the main instance's only";
    std::size_t unread = 0;
    if (const char *why =
            protocol_junos_fate_sharing(p.cfg().fate_sharing, st.at(3), st.path.subspan(st.first_arg), st.line, unread))
        return p.unread(st, unread, why);
    return nullptr;
}

/* The words of a static route that start an option of their own: a list of next hops given on
 * the same line ends before them. */
bool static_route_option(std::string_view w) {
    static constexpr std::string_view kOptions[] = {"discard",
                                                    "reject",
                                                    "receive",
                                                    "preference",
                                                    "tag",
                                                    "metric",
                                                    "no-readvertise",
                                                    "readvertise",
                                                    "next-table",
                                                    "next-hop",
                                                    "no-install",
                                                    "install",
                                                    "resolve",
                                                    "no-resolve",
                                                    "retain",
                                                    "no-retain",
                                                    "active",
                                                    "passive",
                                                    "community",
                                                    "as-path",
                                                    "qualified-next-hop",
                                                    "lsp-next-hop",
                                                    "bfd-liveness-detection"};
    return std::find(std::begin(kOptions), std::end(kOptions), w) != std::end(kOptions);
}

/* The route of a destination's that goes to next hop `hop` (an address, else an interface): the
 * first route while it has none, a copy of it (its options) for each further next hop. */
StaticRoute &static_route_via(DeviceConfig &cfg, std::vector<std::size_t> &routes, std::string_view hop) {
    uint32_t address = 0;
    const bool is_address = parse_ipv4(hop, address);
    for (std::size_t i : routes) {
        const StaticRoute &r = cfg.static_routes[i];
        if (is_address ? r.next_hop_given && r.next_hop == address : r.interface == hop) return cfg.static_routes[i];
    }
    StaticRoute *route = &cfg.static_routes[routes.front()];
    if (route->next_hop_given || !route->interface.empty()) {
        StaticRoute copy = *route;
        copy.next_hop = 0;
        copy.next_hop_given = false;
        copy.interface.clear();
        routes.push_back(cfg.static_routes.size());
        cfg.static_routes.push_back(std::move(copy));
        route = &cfg.static_routes.back();
    }
    if (is_address) {
        route->next_hop = address;
        route->next_hop_given = true;
    } else {
        route->interface.assign(hop);
    }
    return *route;
}

/* A number option of a static route ("preference N", "tag N", "metric N"): 0..4294967295 as JunOS
 * writes it; one above what the records hold (a distance above 255, a tag or metric above
 * 2147483647) is reported, not cut down. */
const char *static_number(JunosParser &p, const Stmt &st, std::size_t at, int32_t &value) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(at + 1), 0, 4294967295LL, n)) return "bad static route value";
    const int64_t max = st.arg(at) == "preference" ? 255 : INT32_MAX;
    if (n > max)
        add_issue(p.cfg(), "routing-options static route " + std::string(st.arg(at)),
                  max == 255 ? "preference above 255 not read" : "value above 2147483647 not read", st.line);
    else value = static_cast<int32_t>(n);
    return nullptr;
}

/* "qualified-next-hop A [preference N] [metric M]": a next hop with a preference and metric of its
 * own (its route's); its other settings ("interface", "bfd-liveness-detection" ...) have no place. */
const char *static_qualified_hop(JunosParser &p, const Stmt &st, std::vector<std::size_t> &routes, std::size_t at) {
    if (st.arg(at + 1).empty()) return "missing next hop";
    StaticRoute &route = static_route_via(p.cfg(), routes, st.arg(at + 1));
    ledger::stored();
    for (at += 2; at < st.nargs(); at += 2) {
        int32_t value = -1;
        const std::string_view what = st.arg(at);
        if (what != "preference" && what != "metric") return p.unread(st, at);
        if (const char *why = static_number(p, st, at, value)) return why;
        if (value < 0) continue;
        (what == "preference" ? route.distance : route.metric) = value;
        p.own_route_values.insert(2 * static_cast<std::size_t>(&route - p.cfg().static_routes.data()) + (what == "metric"));
    }
    return nullptr;
}

/* "routing-options static route P OPTION [VALUE] [OPTION ...]": the route's options (several of
 * them on one line too, "next-hop 10.0.0.1 no-install"), which every route of the destination
 * takes (a route per next hop). What the model has no place for ("no-install", "resolve",
 * "retain", "as-path", "lsp-next-hop" ...) is reported by its keyword. */
const char *ro_static_route(JunosParser &p, const Stmt &st) {
    Address dest;
    std::string written;
    if (!text::parse_junos_prefix(st.at(3), dest, written))
        return st.at(3).find(':') != std::string_view::npos ? "IPv6 route not read: the model has no place for it"
                                                            : "bad destination";
    DeviceConfig &cfg = p.cfg();
    std::vector<std::size_t> &routes = p.static_routes_of(st.vrf, dest, st.line);
    ledger::stored(); /* the route */
    const auto each = [&](auto &&set) {
        for (std::size_t i : routes) set(cfg.static_routes[i]);
    };
    for (std::size_t at = 0; at < st.nargs();) {
        const std::string_view what = st.arg(at);
        int32_t value = -1;
        if (what == "discard" || what == "reject") {
            each([](StaticRoute &r) { r.discard = true; });
            ++at;
        } else if (what == "preference" || what == "tag" || what == "metric") {
            if (const char *why = static_number(p, st, at, value)) return why;
            /* a qualified next hop's own preference or metric stays its route's */
            const std::size_t own = what == "preference" ? 0 : what == "metric" ? 1 : 2;
            for (std::size_t i : routes)
                if (value >= 0 && (own == 2 || !p.own_route_values.contains(2 * i + own)))
                    (own == 0   ? cfg.static_routes[i].distance
                     : own == 1 ? cfg.static_routes[i].metric
                                : cfg.static_routes[i].tag) = value;
            at += 2;
        } else if (what == "community") {
            /* "community C" or "community [ C ... ]": each community once, in the order written */
            std::vector<std::string_view> names;
            const bool list = st.arg(++at) == "[";
            if (list) ++at;
            for (; at < st.nargs() && (list ? st.arg(at) != "]" : names.empty()); ++at) names.push_back(st.arg(at));
            if (list && at < st.nargs()) ++at; /* the closing bracket */
            if (names.empty()) return "missing community";
            each([&](StaticRoute &r) {
                for (std::string_view c : names)
                    if (std::find(r.communities.begin(), r.communities.end(), c) == r.communities.end())
                        r.communities.emplace_back(c);
            });
        } else if (what == "readvertise") {
            ++at; /* the default: the route may be exported, as the model takes it */
        } else if (what == "no-readvertise") {
            /* keeping the route out of routing policies' exports has no place in the model */
            add_issue(p.cfg(), "routing-options static route no-readvertise", text::kNotModelled, st.line);
            ++at;
        } else if (what == "next-table") {
            if (st.arg(at + 1).empty()) return "missing table";
            each([&](StaticRoute &r) { r.next_table.assign(st.arg(at + 1)); });
            at += 2;
        } else if (what == "next-hop") {
            std::size_t hops = 0;
            for (++at; at < st.nargs() && !static_route_option(st.arg(at)); ++at) {
                if (st.arg(at) == "[" || st.arg(at) == "]") continue;
                static_route_via(cfg, routes, st.arg(at));
                ++hops;
            }
            if (hops == 0) return "missing next hop";
        } else if (what == "qualified-next-hop") {
            return static_qualified_hop(p, st, routes, at); /* the words after its address are its own */
        } else {
            return p.unread(st, at);
        }
    }
    return nullptr;
}

/* "routing-options forwarding-table export P | [ P ... ]": the policies applied to the routes the
 * main instance installs in the forwarding table; the model keeps none of a routing instance. */
const char *ro_forwarding_export(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty())
        return "forwarding-table policies of a routing instance not read: the model keeps the main instance's only";
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < st.nargs(); ++i)
        if (st.arg(i) != "[" && st.arg(i) != "]") names.push_back(st.arg(i));
    if (names.empty()) return "missing policy";
    std::vector<std::string> &all = p.cfg().forwarding_policies;
    for (std::string_view name : names)
        if (std::find(all.begin(), all.end(), name) == all.end()) all.emplace_back(name);
    ledger::stored();
    return nullptr;
}

/* "routing-options auto-export" of a routing instance: its routes are exported to the other
 * instances by their targets. The main instance's, and one limited to some families, have no
 * place in the model. */
const char *ro_auto_export(JunosParser &p, const Stmt &st) {
    if (st.vrf.empty()) return "auto-export of the main instance not read: the model keeps a routing instance's only";
    if (st.nargs() > 0) return "auto-export settings not read: the model keeps whether it is on only";
    store(p.cfg().vpn.instance(std::string(st.vrf), st.line)->auto_export, true);
    return nullptr;
}

/* "routing-options aggregate route P [policy X]": an aggregate route and its policy; its other
 * settings ("as-path", "community", "discard", "brief", "preference" ...) have no place. */
const char *ro_aggregate(JunosParser &p, const Stmt &st) {
    Address prefix;
    std::string written;
    if (!text::parse_junos_prefix(st.at(3), prefix, written))
        return st.at(3).find(':') != std::string_view::npos ? "IPv6 route not read: the model has no place for it"
                                                            : "bad aggregate prefix";
    /* The statements of one route stand together; the builder merges repeats further apart. */
    std::vector<AggregateRoute> &all = p.cfg().aggregates;
    AggregateRoute *agg = nullptr;
    if (!all.empty() && all.back().vrf == st.vrf && all.back().prefix.value == prefix.value &&
        all.back().prefix.mask == prefix.mask)
        agg = &all.back();
    if (agg == nullptr) {
        AggregateRoute a;
        a.vrf.assign(st.vrf);
        a.prefix = prefix;
        a.line = st.line;
        agg = &store_back(all, std::move(a));
    }
    if (st.nargs() == 0) {
        ledger::stored();
        return nullptr;
    }
    if (st.arg(0) != "policy") return p.unread(st, 0);
    if (st.arg(1).empty()) return "missing policy";
    store(agg->policy, std::string(st.arg(1)));
    return st.nargs() > 2 ? p.unread(st, 2) : nullptr;
}

/* ---- handlers: protocols --------------------------------------------------------------------------- */

/* The statement from path word `from` on as a setting: that word its key, the words after it its
 * arguments, a word holding blanks (a quoted name) in quotes, so that the readers split it back
 * whole (text::split_words_keep_quotes). */
Setting setting_from(const Stmt &st, std::size_t from) {
    Setting s;
    s.key.assign(st.at(from));
    s.args = text::join_quoted(st.path, from + 1);
    s.line = st.line;
    return s;
}

/* A statement of a routing process ("protocols ospf|isis|rip ..."), kept for the process
 * readers, which read it once the file is read (a statement may use what the process says
 * elsewhere) or report it; a BGP statement above group level is read at once, as a setting every
 * group and neighbour takes or as the process's own. "protocols P" alone makes the process. */
const char *proto_generic(JunosParser &p, const Stmt &st) {
    if (st.header && st.path.size() < 3) return text::kNotTaken;
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    if (st.path.size() < 3) {
        ledger::stored();
        return nullptr;
    }
    if (st.at(1) == "bgp") {
        std::size_t unread = 0;
        if (const char *why = bgp_junos_peer_statement(proc.bgp.defaults, &proc.bgp, st.path.subspan(2), st.line, unread))
            return why == kWordsNotRead ? p.read_up_to(st, 2 + unread) : p.refused(3 + unread, why);
        return nullptr;
    }
    if (st.header) return text::kNotTaken;
    proc.settings.push_back(setting_from(st, 2));
    ledger::kept(st.line);
    return nullptr;
}

const char *JunosParser::read_up_to(const Stmt &st, std::size_t n) {
    add_issue(cfg_, junos::report_text(st.path), verdict_reason(Verdict(kWordsNotRead, n), st.path), st.line);
    return nullptr;
}

/* What a multicast or MPLS reader did not read of a statement, reported with its line: the
 * statement's path named by its words (never beyond a secret's keyword) with the reason, and of a
 * statement read in part the words not read. A block's opening line is not reported: the
 * statements inside it are. */
const char *path_verdict_report(JunosParser &p, const Stmt &st, const Verdict &v) {
    if (v.read() || p.header()) return nullptr;
    const std::string instance = st.vrf.empty() ? std::string() : "routing-instances " + std::string(st.vrf) + " ";
    add_issue(p.cfg(), instance + verdict_statement(st.path), verdict_reason(v, st.path), st.line);
    return nullptr;
}

/* Multicast statements, read by the multicast readers. Of a routing instance only the interface
 * statements ("pim|igmp interface X ...") are read: the interfaces have records of their own,
 * while the device's multicast settings (RPs, MSDP, limits) are the main instance's. */
const char *proto_multicast(JunosParser &p, const Stmt &st) {
    const std::string instance = st.vrf.empty() ? std::string() : "routing-instances " + std::string(st.vrf) + " ";
    if (!st.vrf.empty() && !(st.path.size() > 3 && (st.at(1) == "pim" || st.at(1) == "igmp") && st.at(2) == "interface")) {
        if (!p.header()) /* the statements of the block say it */
            add_issue(p.cfg(), instance + verdict_statement(st.path),
                      "not read: the model keeps the multicast settings of the main instance only", st.line);
        return nullptr;
    }
    /* A routing instance's "interface all" stands for that instance's interfaces: it is kept
     * apart from the main instance's, as "all INSTANCE". */
    if (!st.vrf.empty() && st.at(3) == "all") {
        const std::string all = "all " + std::string(st.vrf);
        std::vector<std::string_view> path(st.path.begin(), st.path.end());
        path[3] = all;
        return path_verdict_report(p, st, mc_junos(p.cfg().multicast, path));
    }
    return path_verdict_report(p, st, mc_junos(p.cfg().multicast, st.path));
}

/* MPLS, LDP and RSVP statements of the main instance, read by the MPLS readers (what they do not
 * read reported); those of routing instances are not modelled (reported). True when the
 * statement was read, in whole or in part, or left to another reader. */
bool proto_mpls_read(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty()) {
        if (st.at(1) == "mpls" || st.at(1) == "ldp" || st.at(1) == "rsvp") {
            add_issue(p.cfg(), "routing-instances " + std::string(st.vrf) + " protocols " + std::string(st.at(1)),
                      "not read: the model keeps MPLS for the main instance only", st.line);
            return false;
        }
        return true;
    }
    const Verdict v = mpls_junos(p.cfg().mpls, st.path);
    if (v.reason == text::kNotTaken) return true;
    path_verdict_report(p, st, v);
    return v.read() || v.partly();
}

const char *proto_mpls(JunosParser &p, const Stmt &st) {
    proto_mpls_read(p, st);
    return nullptr;
}

/* A protocol the model has no place for ("protocols ospf3"): reported once per block. */
const char *proto_not_modelled(JunosParser &p, const Stmt &) {
    return p.refused(2, "protocol not read: the model has no place for it");
}

/* "protocols ospf traffic-engineering ...", "protocols isis traffic-engineering ...", "protocols
 * isis label-switched-path L level N metric M": read by the MPLS readers; the statement makes the
 * process it stands in. */
const char *proto_igp_te(JunosParser &p, const Stmt &st) {
    if (!proto_mpls_read(p, st)) return nullptr;
    if (!st.header) p.process(st.at(1), st.vrf, st.line);
    return nullptr;
}

/* "protocols l2circuit ...", "protocols connections ...", "routing-options route-distinguisher-id":
 * read by the VPN readers (main instance only). */
const char *main_vpn(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty()) return text::kNotTaken;
    return vpn_junos_main(p.cfg(), st.path, st.line);
}

/* "routing-options srlg NAME srlg-value N": the numbers of the SRLG names that MPLS interfaces use. */
const char *ro_srlg(JunosParser &p, const Stmt &st) { return proto_mpls(p, st); }

/* "passive" under an interface named in a routing process: the interface sends no hellos; the
 * passive interface's options ("traffic-engineering remote-node-id" ...) have no place. */
const char *process_interface_passive(JunosParser &p, const Stmt &st, ProcessInterface &pi) {
    store(pi.passive, true);
    return st.nargs() > 1 ? p.unread(st, 1) : nullptr;
}

/* "protocols ospf area A interface X ...": the interface runs OSPF in the area; its statements are
 * read into OSPF interface values, and what the model has no place for ("authentication",
 * "bfd-liveness-detection" ...) is reported by its keyword alone (it may hold a key). */
const char *ospf_area_interface(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    AreaId area;
    if (!text::read_area_id(st.at(3), area)) return "unreadable OSPF area";
    ProcessInterface &pi = p.process_interface(proc, st.at(5), st.at(3), st, area);
    if (st.nargs() == 0) {
        ledger::stored();
        return nullptr;
    }
    if (st.arg(0) == "passive") return process_interface_passive(p, st, pi);
    std::size_t unread = 0;
    if (const char *why = protocol_junos_ospf_interface(pi.protocol, st.path.subspan(st.first_arg), unread))
        return p.unread(st, unread, why);
    return nullptr;
}

/* "protocols ospf area A ...": the area's statements ("stub", "nssa", "area-range",
 * "virtual-link" ...), kept for the process reader; "area A" alone makes the area. */
const char *ospf_area(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    AreaId area;
    if (!text::read_area_id(st.at(3), area)) return "unreadable OSPF area";
    if (st.header && st.nargs() == 0) return text::kNotTaken;
    proc.settings.push_back(setting_from(st, 2));
    ledger::kept(st.line);
    return nullptr;
}

/* "protocols ospf area A label-switched-path L metric M": read by the MPLS readers; the area is
 * made as by its other statements. */
const char *ospf_area_lsp(JunosParser &p, const Stmt &st) {
    if (!proto_mpls_read(p, st)) return nullptr;
    AreaId area;
    if (!text::read_area_id(st.at(3), area)) return "unreadable OSPF area";
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    proc.settings.push_back(Setting{"area", std::string(st.at(3)), st.line});
    return nullptr;
}

/* "protocols bgp local-as N": the AS the process runs as; its options ("private", "alias",
 * "loops N" ...) have no place. */
const char *bgp_local_as(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing AS number";
    store(p.process("bgp", st.vrf, st.line).id, std::string(st.arg(0)));
    return st.nargs() > 1 ? p.unread(st, 1) : nullptr;
}

/* A statement of a BGP group or neighbour from path word `from` on: "peer-as", "description" and
 * "local-address" are the peer's own fields, the others kept for the BGP reader. The peer itself
 * is made by its first statement. */
const char *neighbor_attr(JunosParser &p, Neighbor &n, const Stmt &st, std::size_t from) {
    const std::string_view what = st.at(from);
    if (what.empty()) {
        ledger::stored(); /* the peer */
        return nullptr;
    }
    const bool own = what == "peer-as" || what == "description" || what == "local-address";
    /* an empty quoted description ("") is one JunOS takes: the peer has none */
    const bool empty_description = what == "description" && st.path.size() == from + 2;
    if (own && st.at(from + 1).empty() && !empty_description) return st.header ? text::kNotTaken : "missing value";
    if (own && st.path.size() > from + 2) return p.refused(from + 3, text::kNotModelled);
    if (what == "peer-as") {
        n.remote_as_line = st.line;
        store(n.remote_as, std::string(st.at(from + 1)));
    } else if (what == "description") {
        store(n.description, std::string(st.at(from + 1)));
    } else if (what == "local-address") {
        store(n.update_source, std::string(st.at(from + 1)));
    } else {
        std::size_t unread = 0;
        if (const char *why = bgp_junos_peer_statement(n.bgp, nullptr, st.path.subspan(from), st.line, unread))
            return why == kWordsNotRead ? p.read_up_to(st, from + unread) : p.refused(from + unread + 1, why);
    }
    return nullptr;
}

/* A BGP neighbour's address: IPv4; an IPv6 peer has no place in the model. */
const char *bgp_peer_refused(std::string_view peer) {
    uint32_t v = 0;
    if (parse_ipv4(peer, v)) return nullptr;
    return peer.find(':') != std::string_view::npos ? "IPv6 neighbor not read: the model has no place for it"
                                                    : "bad neighbor address";
}

const char *bgp_group(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    Neighbor &g = p.neighbor(proc, st.at(3), {});
    g.is_group = true;
    return neighbor_attr(p, g, st, 4);
}

const char *bgp_group_neighbor(JunosParser &p, const Stmt &st) {
    if (const char *why = bgp_peer_refused(st.at(5))) return p.refused(6, why);
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    p.neighbor(proc, st.at(3), {}).is_group = true;
    Neighbor &n = p.neighbor(proc, st.at(5), st.at(3));
    return neighbor_attr(p, n, st, 6);
}

const char *bgp_neighbor(JunosParser &p, const Stmt &st) {
    if (const char *why = bgp_peer_refused(st.at(3))) return p.refused(4, why);
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    return neighbor_attr(p, p.neighbor(proc, st.at(3), {}), st, 4);
}

/* "protocols isis interface X ...": the interface runs IS-IS; its statements are read into IS-IS
 * interface values, and what the model has no place for is reported by its keywords. */
const char *isis_interface(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("isis", st.vrf, st.line);
    ProcessInterface &pi = p.process_interface(proc, st.at(3), {}, st);
    if (st.nargs() == 0) {
        ledger::stored();
        return nullptr;
    }
    if (st.arg(0) == "passive") return process_interface_passive(p, st, pi);
    if (st.header && st.arg(0) == "level" && st.nargs() == 2) return text::kNotTaken; /* "level 2 {" */
    std::size_t unread = 0;
    if (const char *why = protocol_junos_isis_interface(pi.protocol, st.path.subspan(st.first_arg), unread))
        return p.unread(st, unread, why);
    return nullptr;
}

/* "protocols rip group G neighbor IF ...": the interface runs RIP; its statements are read with
 * the process's ("group G neighbor IF import P"). */
const char *rip_group_neighbor(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("rip", st.vrf, st.line);
    p.process_interface(proc, st.at(5), st.at(3), st);
    if (st.nargs() == 0) {
        ledger::stored();
        return nullptr;
    }
    proc.settings.push_back(setting_from(st, 2));
    ledger::kept(st.line);
    return nullptr;
}

/* ---- tables ------------------------------------------------------------------------------------- */

/* Class-of-service and firewall policer statements, and an interface unit's policers: kept
 * whole (their path, with its words: a name may hold blanks) for the QoS builder. */
const char *qos_path(JunosParser &p, const Stmt &st) {
    if (p.header()) return text::kNotTaken; /* a block's opening line: the statements inside it are kept */
    keep(p.cfg().qos_statements, text::join_quoted(st.path, 0), std::string(), st.line, 0)
        .words.assign(st.path.begin(), st.path.end());
    return nullptr;
}

const char *unit_policer(JunosParser &p, const Stmt &st) {
    if (p.header()) return text::kNotTaken;
    std::string unit(st.at(1));
    unit.push_back('.');
    unit.append(st.at(3));
    keep(p.cfg().qos_statements, text::join_quoted(st.path, 0), std::move(unit), st.line, 0)
        .words.assign(st.path.begin(), st.path.end());
    return nullptr;
}

constexpr Row kClassOfServiceRows[] = {
    {"class-of-service", qos_path},
};

/* Policy options and firewall filters: kept whole (their path) for the policy builders; a
 * prefix-list entry also becomes an entry of the prefix filter of that name. */
const char *policy_path(JunosParser &p, const Stmt &st) {
    KeptLine &kept = keep(p.cfg().policy_lines, text::join_quoted(st.path, 0), std::string(), st.line, 0);
    kept.words.assign(st.path.begin(), st.path.end()); /* a name may hold blanks */
    kept.header = p.header();
    return nullptr;
}

/* "policy-options prefix-list NAME PREFIX": an entry of the prefix filter NAME (the name whole,
 * whatever it holds), read with the IOS lists' entries. */
const char *policy_prefix_list(JunosParser &p, const Stmt &st) {
    Address prefix;
    std::string written;
    if (st.at(3) == "apply-path") {
        /* its entries are made once the file is read (JunosParser::apply_paths_expand) */
        if (st.nargs() == 0) return "expected a path";
        if (st.nargs() > 1) return p.unread(st, 1, "expected the path in quotes");
        std::vector<std::string_view> words;
        text::split_words(st.at(4), words);
        for (std::size_t k = 0; k < p.apply_paths.size(); ++k)
            if (std::equal(words.begin(), words.end(), p.apply_paths[k].words.begin(), p.apply_paths[k].words.end())) {
                p.apply_path_lists.push_back({std::string(st.at(2)), k, st.line});
                return nullptr;
            }
        return "not read: the path could not be read";
    }
    if (st.at(3).find(':') != std::string_view::npos) return policy_path(p, st); /* IPv6 prefixes are not read */
    if (!text::parse_junos_prefix(st.at(3), prefix, written)) return "expected an IPv4 prefix";
    p.cfg().filter_statements.push_back(Setting{kJunosPrefixListKey, written + " " + std::string(st.at(2)), st.line});
    return policy_path(p, st);
}

/* "forwarding-options hash-key family inet|multiservice|mpls FIELD": the fields the device hashes
 * to spread traffic over an aggregate's links (and equal-cost paths), settled once the file is
 * read (hash_key_settle). */
const char *fo_hash_key(JunosParser &p, const Stmt &st) {
    if (st.header) return text::kNotTaken;
    if (st.arg(0) != "family" || st.arg(1).empty() || st.nargs() < 3) return text::kNotModelled;
    p.hash_key_fields.push_back({{st.path.begin() + static_cast<std::ptrdiff_t>(st.first_arg), st.path.end()}, st.line});
    return nullptr;
}

constexpr Row kForwardingOptionRows[] = {
    {"forwarding-options hash-key", fo_hash_key},
};

constexpr Row kPolicyOptionRows[] = {
    {"policy-options", policy_path},
    {"policy-options prefix-list * *", policy_prefix_list},
};

constexpr Row kFirewallRows[] = {
    {"firewall policer", qos_path},
    {"firewall family inet policer", qos_path},
    {"firewall family inet filter", policy_path},
    {"firewall filter", policy_path},
};

/* Management and access-security statements, kept whole (their path) for the management record
 * builder. */
const char *mgmt_path(JunosParser &p, const Stmt &st) {
    keep(p.cfg().mgmt_lines, text::join_quoted(st.path, 0), std::string(), st.line, 0);
    return nullptr;
}

constexpr Row kSystemRows[] = {
    {"system backup-router", sys_backup_router},
    {"system host-name", sys_host_name},
    {"system domain-name", sys_domain_name},
    {"system syslog", mgmt_path},
    {"system name-server", mgmt_path},
    {"system domain-search", mgmt_path},
    {"system login", mgmt_path},
    {"system radius-server", mgmt_path},
    {"system tacplus-server", mgmt_path},
    {"system authentication-order", mgmt_path},
    {"system services", mgmt_path},
};

constexpr Row kSnmpRows[] = {
    {"snmp", mgmt_path},
};

constexpr Row kGroupRows[] = {
    {"groups * system host-name", group_host_name},
};

constexpr Row kVersionRows[] = {
    {"version", top_version},
};

constexpr Row kVlanRows[] = {
    {"vlans * vlan-id", vlan_id},
    {"vlans * interface", vlan_interface},
    {"vlans * l3-interface", vlan_l3_interface},
};

constexpr Row kSecurityRows[] = {
    {"security *", security_any},
};

constexpr Row kInterfaceRows[] = {
    {"interfaces *", intf_create},
    {"interfaces interface-range *", intf_range},
    {"interfaces * description", intf_description},
    {"interfaces * disable", intf_disable<true>},
    {"interfaces * enable", intf_disable<false>},
    {"interfaces * mtu", intf_mtu},
    {"interfaces * speed", intf_speed},
    {"interfaces * encapsulation", intf_encapsulation},
    {"interfaces * vlan-tagging", intf_vlan_tagging},
    {"interfaces * flexible-vlan-tagging", intf_vlan_tagging},
    {"interfaces * stacked-vlan-tagging", intf_vlan_tagging},
    {"interfaces * link-mode", intf_kept},
    {"interfaces * native-vlan-id", intf_native_vlan},
    {"interfaces * ether-options", intf_ether_options},
    {"interfaces * gigether-options", intf_ether_options},
    {"interfaces * fastether-options", intf_ether_options},
    {"interfaces * ether-options 802.3ad", intf_aggregate_member},
    {"interfaces * gigether-options 802.3ad", intf_aggregate_member},
    {"interfaces * gigether-options redundant-parent", intf_aggregate_member},
    {"interfaces * ether-options redundant-parent", intf_aggregate_member},
    {"interfaces * ether-options link-mode", intf_kept},
    {"interfaces * ether-options speed", intf_speed},
    {"interfaces * aggregated-ether-options", intf_ether_options},
    {"interfaces * aggregated-ether-options minimum-links", intf_minimum_links},
    {"interfaces * aggregated-ether-options lacp", intf_lacp},
    {"interfaces * unit *", unit_create},
    {"interfaces * unit * description", unit_description},
    {"interfaces * unit * disable", unit_disable<true>},
    {"interfaces * unit * enable", unit_disable<false>},
    {"interfaces * unit * vlan-id", unit_vlan_id},
    {"interfaces * unit * vlan-tags", unit_vlan_tags},
    {"interfaces * unit * encapsulation", unit_encapsulation},
    {"interfaces * unit * bandwidth", unit_bandwidth},
    {"interfaces * unit * point-to-point", unit_scope<RTRC_SCOPE_POINT_TO_POINT>},
    {"interfaces * unit * multipoint", unit_scope<RTRC_SCOPE_MULTIPOINT>},
    {"interfaces * unit * family", unit_family},
    {"interfaces * unit * family inet", unit_inet},
    {"interfaces * unit * family inet6", unit_inet6},
    {"interfaces * unit * family iso address", unit_iso_address},
    {"interfaces * unit * family mlppp bundle", unit_mlppp_bundle},
    {"interfaces * unit * minimum-links", unit_minimum_links},
    {"interfaces * unit * family vpls filter", unit_l2vpn_filter},
    {"interfaces * unit * family ccc filter", unit_l2vpn_filter},
    {"interfaces * unit * tunnel", unit_tunnel},
    {"interfaces * unit * family inet address", unit_inet_address},
    {"interfaces * unit * family inet mtu", unit_inet_mtu},
    {"interfaces * unit * family inet dhcp", unit_inet_dhcp},
    {"interfaces * unit * family inet dhcp-client", unit_inet_dhcp},
    {"interfaces * unit * family inet unnumbered-address", unit_inet_unnumbered},
    {"interfaces * unit * family ethernet-switching", unit_switching},
    {"interfaces * unit * family inet policer", unit_policer},
    {"interfaces * unit * family inet address * vrrp-group *", unit_vrrp_group},
    {"interfaces * unit * dlci", unit_dlci},
    {"interfaces * unit * vci", unit_vci},
    {"interfaces * unit * family inet address * multipoint-destination *", unit_multipoint_destination},
};

constexpr Row kRoutingOptionRows[] = {
    {"routing-options router-id", ro_router_id},
    {"routing-options autonomous-system", ro_as},
    {"routing-options static route *", ro_static_route},
    {"routing-options aggregate route *", ro_aggregate},
    {"routing-options multicast", proto_multicast},
    {"routing-options srlg", ro_srlg},
    {"routing-options route-distinguisher-id", main_vpn},
    {"routing-options fate-sharing group *", ro_fate_sharing},
    {"routing-options forwarding-table export", ro_forwarding_export},
    {"routing-options auto-export", ro_auto_export},
};

constexpr Row kProtocolRows[] = {
    {"protocols ospf", proto_generic},
    {"protocols ospf area *", ospf_area},
    {"protocols ospf area * interface *", ospf_area_interface},
    {"protocols ospf area * label-switched-path", ospf_area_lsp},
    {"protocols bgp", proto_generic},
    {"protocols bgp local-as", bgp_local_as},
    {"protocols bgp group *", bgp_group},
    {"protocols bgp group * neighbor *", bgp_group_neighbor},
    {"protocols bgp neighbor *", bgp_neighbor},
    {"protocols isis", proto_generic},
    {"protocols isis interface *", isis_interface},
    {"protocols isis label-switched-path", proto_igp_te},
    {"protocols isis traffic-engineering", proto_igp_te},
    {"protocols rip", proto_generic},
    {"protocols rip group * neighbor *", rip_group_neighbor},
    {"protocols pim", proto_multicast},
    {"protocols igmp", proto_multicast},
    {"protocols msdp", proto_multicast},
    {"protocols dvmrp", proto_multicast},
    {"protocols mpls", proto_mpls},
    {"protocols ldp", proto_mpls},
    {"protocols rsvp", proto_mpls},
    {"protocols ospf traffic-engineering", proto_igp_te},
    {"protocols ospf3", proto_not_modelled},
    {"protocols l2circuit", main_vpn},
    {"protocols connections", main_vpn},
};

/* A path's section is the one its first word names; the names are distinct. */
constexpr text::MatchRule kSectionRule = text::MatchRule::first;

constexpr Section kSections[] = {
    {"system", kSystemRows},
    {"groups", kGroupRows},
    {"version", kVersionRows},
    {"vlans", kVlanRows},
    {"security", kSecurityRows},
    {"interfaces", kInterfaceRows},
    {"routing-options", kRoutingOptionRows},
    {"protocols", kProtocolRows},
    {"class-of-service", kClassOfServiceRows},
    {"firewall", kFirewallRows},
    {"policy-options", kPolicyOptionRows},
    {"snmp", kSnmpRows},
    {"forwarding-options", kForwardingOptionRows},
};

/* ---- the parser ---------------------------------------------------------------------------------- */

/* The VLAN named `name`, added (without an id) when missing; an index keeps many VLANs linear. */
Vlan &JunosParser::vlan(std::string_view name) {
    auto [it, added] = vlan_by_name_.try_emplace(std::string(name), cfg_.vlans.size());
    if (added) cfg_.vlans.push_back(Vlan{std::string(name), -1, std::string(), 0});
    return cfg_.vlans[it->second];
}

Interface &JunosParser::interface(std::string_view name, int32_t line) {
    auto [it, added] = intf_by_name_.try_emplace(std::string(name), cfg_.interfaces.size());
    if (added) {
        Interface intf;
        intf.name.assign(name);
        intf.kind = intf_kind_from_name(name, Vendor::juniper);
        if (intf.kind == IntfKind::subinterface) /* a dotted name given as a whole */
            intf.kind = IntfKind::physical;
        intf.media = intf_media_from_name(name, Vendor::juniper);
        intf.name_speed_bps = intf_speed_from_name(name, Vendor::juniper);
        intf.line = line;
        cfg_.interfaces.push_back(std::move(intf));
    }
    /* What the statement stores for the interface, its record takes. */
    ledger::held_by(cfg_.interfaces[it->second].line);
    return cfg_.interfaces[it->second];
}

Interface &JunosParser::unit(std::string_view parent, std::string_view unit_text, int32_t line, const char *&err) {
    int64_t n = 0;
    if (!text::parse_int(unit_text, 0, 1000000000LL, n)) {
        err = "bad unit number";
        return interface(parent, line);
    }
    Interface &phys = interface(parent, line);
    IntfKind parent_kind = phys.kind;
    Media parent_media = phys.media;
    double parent_speed = phys.name_speed_bps;
    std::string name(parent);
    name.push_back('.');
    name.append(std::to_string(n));
    auto [it, added] = intf_by_name_.try_emplace(name, cfg_.interfaces.size());
    if (added) {
        Interface u;
        u.name = std::move(name);
        u.parent.assign(parent);
        u.unit = static_cast<int32_t>(n);
        /* Each unit of a tunnel interface (st0.1, gr-0/0/0.2, fti0.5) is a tunnel of its own, each
         * unit of a link services interface (lsq-0/0/0.1) a multilink bundle of its own. */
        const bool bundle = parent_kind == IntfKind::aggregate && parent_media == Media::multilink;
        u.kind = parent_kind == IntfKind::loopback ? IntfKind::loopback
                 : parent_kind == IntfKind::vlan   ? IntfKind::vlan
                 : parent_kind == IntfKind::tunnel ? IntfKind::tunnel
                 : bundle                          ? IntfKind::aggregate
                                                   : IntfKind::subinterface;
        u.media = parent_media;
        u.name_speed_bps = parent_speed;
        u.line = line;
        cfg_.interfaces.push_back(std::move(u));
    }
    ledger::held_by(cfg_.interfaces[it->second].line);
    return cfg_.interfaces[it->second];
}

RoutingProcess &JunosParser::process(std::string_view protocol, std::string_view vrf, int32_t line) {
    std::string key(protocol);
    key.push_back(' ');
    key.append(vrf);
    auto [it, added] = proc_by_key_.try_emplace(key, cfg_.processes.size());
    if (added) {
        RoutingProcess proc;
        proc.protocol.assign(protocol);
        proc.vrf.assign(vrf);
        proc.line = line;
        cfg_.processes.push_back(std::move(proc));
    }
    return cfg_.processes[it->second];
}

Neighbor &JunosParser::neighbor(RoutingProcess &proc, std::string_view peer, std::string_view group) {
    std::string key = proc.protocol + ' ' + proc.vrf + ' ';
    key.append(group).push_back(' ');
    key.append(peer);
    auto [it, added] = sub_by_key_.try_emplace(key, proc.neighbors.size());
    if (added) {
        Neighbor n;
        n.peer.assign(peer);
        n.peer_group.assign(group);
        n.vrf = proc.vrf;
        uint32_t v = 0;
        n.is_address = parse_ipv4(peer, v);
        proc.neighbors.push_back(std::move(n));
    }
    return proc.neighbors[it->second];
}

ProcessInterface &JunosParser::process_interface(RoutingProcess &proc, std::string_view name, std::string_view group,
                                                 const Stmt &st, AreaId area) {
    std::string key = "if " + proc.protocol + ' ' + proc.vrf + ' ';
    key.append(group).push_back(' ');
    key.append(name);
    auto [it, added] = sub_by_key_.try_emplace(std::move(key), proc.interfaces.size());
    if (added) {
        ProcessInterface pi;
        pi.name.assign(name);
        pi.area = area;
        if (proc.protocol == "rip") pi.group.assign(group);
        proc.interfaces.push_back(std::move(pi));
    }
    ProcessInterface &pi = proc.interfaces[it->second];
    if (pi.lines.empty() || pi.lines.back().first != st.line) pi.lines.emplace_back(st.line, std::string(st.arg(0)));
    return pi;
}

std::vector<std::size_t> &JunosParser::static_routes_of(std::string_view vrf, const Address &dest, int32_t line) {
    std::string key(vrf);
    key.push_back(' ');
    key.append(std::to_string(dest.value)).push_back('/');
    key.append(std::to_string(dest.mask));
    std::vector<std::size_t> &routes = route_by_key_[key];
    if (routes.empty()) {
        StaticRoute r;
        r.vrf.assign(vrf);
        r.destination = dest;
        r.line = line;
        routes.push_back(cfg_.static_routes.size());
        cfg_.static_routes.push_back(std::move(r));
    }
    return routes;
}

JunosParser::InterfaceRange &JunosParser::interface_range(std::string_view name) {
    auto [it, added] = range_by_name_.try_emplace(std::string(name), ranges_.size());
    if (added) ranges_.push_back(InterfaceRange{std::string(name), {}, {}});
    return ranges_[it->second];
}

void JunosParser::dispatch(Path path, int32_t line, std::string_view vrf) {
    if (path.empty()) return;
    std::size_t matched = 0;
    const Section *section = text::pick_row(std::span<const Section>(kSections), kSectionRule, matched,
                                            [&](std::size_t r, std::size_t &) { return kSections[r].name == path[0]; });
    if (section == nullptr) return not_modelled(path, line);
    const Row *row = text::find_row(section->rows, path, matched);
    if (row == nullptr) return not_modelled(path, line);
    Stmt st{path, matched, line, vrf, header_};
    const ledger::Statement reading(line);
    report_words_ = 0;
    if (const char *reason = row->handler(*this, st); reason == text::kNotTaken) {
        return;
    } else if (reason != nullptr) {
        /* A block's opening line is no statement of its own: the statements inside it are
         * read or reported each. */
        if (header_) return;
        const std::size_t words = report_words_ != 0 ? report_words_ : std::max<std::size_t>(matched, 2);
        add_issue(cfg_, junos::report_text(path.first(std::min(path.size(), words))), reason, line);
    } else {
        ++cfg_.statements;
    }
}

bool JunosParser::deleted(Path path, int32_t line) {
    std::string prefix;
    Deletion *first = nullptr;
    for (std::size_t i = 0; i < path.size() && i < deletion_max_words_; ++i) {
        if (i) prefix.push_back(' ');
        prefix.append(path[i]);
        const auto it = deletion_by_path_.find(prefix);
        if (it == deletion_by_path_.end()) continue;
        for (const std::size_t d : it->second)
            if (deletions_[d].line > line && (first == nullptr || deletions_[d].line < first->line)) first = &deletions_[d];
    }
    if (first == nullptr) return false;
    first->removed = true;
    ledger::nothing(line, CarriesNothing::removed);
    return true;
}

bool JunosParser::members_deleted(Path path, int32_t line, std::vector<std::string_view> &kept) {
    const auto open = std::find(path.begin(), path.end(), "[");
    if (open == path.end()) return false;
    const std::string prefix = text::join(path.first(static_cast<std::size_t>(open - path.begin())), 0);
    bool any = false;
    kept.assign(path.begin(), open + 1);
    for (auto w = open + 1; w != path.end(); ++w) {
        Deletion *first = nullptr;
        if (*w != "]")
            if (const auto it = deletion_by_path_.find(prefix + " " + std::string(*w)); it != deletion_by_path_.end())
                for (const std::size_t d : it->second)
                    if (deletions_[d].line > line && (first == nullptr || deletions_[d].line < first->line))
                        first = &deletions_[d];
        if (first == nullptr) {
            kept.push_back(*w);
            continue;
        }
        first->removed = true;
        any = true;
    }
    /* every member gone: the statement goes with them */
    if (any && kept.size() == static_cast<std::size_t>(open - path.begin()) + 2) {
        ledger::nothing(line, CarriesNothing::removed);
        kept.clear();
    }
    return any;
}

void JunosParser::statement(Path path, int32_t line) {
    if (path.empty()) return;
    std::vector<std::string_view> kept; /* a bracketed list's members no deletion below takes out */
    if (!deletions_.empty()) {
        if (deleted(path, line)) return;
        if (members_deleted(path, line, kept)) {
            if (kept.empty()) return;
            path = Path(kept);
        }
    }
    if (!deactivated_.empty()) {
        std::string prefix;
        for (std::size_t i = 0; i < path.size() && i < deactivated_max_words_; ++i) {
            if (i) prefix.push_back(' ');
            prefix.append(path[i]);
            if (deactivated_.count(prefix)) {
                ledger::nothing(line, CarriesNothing::inactive);
                return;
            }
        }
    }
    if (collecting) {
        collect(path, line);
        return;
    }
    if (!apply_paths.empty() && path[0] != "groups") apply_paths_match(path);
    /* Group applications were expanded before the configuration was read. */
    if (std::find_if(path.begin(), path.end(),
                     [](std::string_view w) { return w == "apply-groups" || w == "apply-groups-except"; }) != path.end()) {
        ledger::read(line); /* expanded before the file was read; a group it names that the file lacks was reported */
        return;
    }
    /* A group's statements are read where an "apply-groups" puts them (there they are read,
     * kept for a later reader or reported); those of a group no "apply-groups" names apply
     * nowhere. */
    if (path[0] == "groups" && path.size() >= 2) {
        if (node_groups_ && (path[1] == "node0" || path[1] == "node1") && !applied_groups_.contains(std::string(path[1]))) {
            /* A file that names its device only in the nodes' groups is known by the first
             * node's host name, as it is of a file whose name stands in an unapplied group. */
            const bool names_device = path.size() == 5 && path[2] == "system" && path[3] == "host-name" &&
                                      cfg_.hostname.empty() && group_hostname.empty();
            if (header_) {
                ledger::nothing(line, CarriesNothing::block_open);
            } else if (names_device) {
                node_hostname_line_ = line;
                node_hostname_group_.assign(path[1]);
                dispatch(path, line, {});
            } else {
                add_issue(cfg_, "groups " + std::string(path[1]), kNodeGroupNotRead, line);
            }
            return;
        }
        if (applied_groups_.contains(std::string(path[1]))) {
            /* a statement of an applied group that matches no place applies nowhere either */
            if (!header_ && !expanded_lines_.contains(line)) ledger::nothing(line, CarriesNothing::unapplied_group);
            return;
        }
        ledger::nothing(line, CarriesNothing::unapplied_group);
    }
    /* "routing-instances R interface X" puts X in R; its routing-options and protocols are the
     * same statements as at the top, with R as VRF. */
    if (path[0] == "routing-instances" && path.size() >= 3) {
        const ledger::Statement reading(line);
        /* Instance type, route distinguisher, targets, policies, VPLS and L2VPN settings. */
        if (const char *reason = vpn_junos_instance(cfg_, path, line); reason != nullptr && reason != text::kNotTaken)
            add_issue(cfg_, text::join(path.first(3), 0), reason, line);
        if (path[2] == "interface" && path.size() >= 4) {
            store_back(instance_interfaces, std::pair{std::string(path[3]), std::string(path[1])});
            ++cfg_.statements;
        } else if (path[2] == "routing-options" || path[2] == "protocols") {
            dispatch(path.subspan(2), line, path[1]);
        } else {
            not_modelled(path, line);
        }
        return;
    }
    dispatch(path, line, {});
}

/* ---- configuration groups ------------------------------------------------------------------------ */

/* Whether the bracket expression at `p` ("[xe]", "[0-3]", "[!5]") of a wildcard takes `c`; `p`
 * moves past it. False, `p` unmoved, when the bracket is not closed (it is then a plain '['). */
bool bracket_match(std::string_view pattern, std::size_t &p, char c, bool &taken) {
    std::size_t i = p + 1;
    const bool negate = i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^');
    if (negate) ++i;
    bool hit = false;
    const std::size_t first = i;
    for (; i < pattern.size() && (pattern[i] != ']' || i == first); ++i) {
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            hit = hit || (c >= pattern[i] && c <= pattern[i + 2]);
            i += 2;
        } else {
            hit = hit || c == pattern[i];
        }
    }
    if (i >= pattern.size()) return false;
    p = i + 1;
    taken = hit != negate;
    return true;
}

/* A group's wildcard name ("<*>", "<ge-*>", "<xe-0/0/?>", "<[xe][et]-*>") against a name; '*'
 * matches any run of characters, '?' any one, a bracket expression one of its characters. */
bool glob_match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        std::size_t next = p;
        bool taken = false;
        if (p < pattern.size() && pattern[p] == '[' && bracket_match(pattern, next, name[n], taken)) {
            if (taken) {
                p = next;
                ++n;
                continue;
            }
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
            continue;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
            continue;
        }
        if (star == std::string_view::npos) return false;
        p = star + 1;
        n = ++mark;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool is_wildcard(std::string_view word) { return word.size() >= 2 && word.front() == '<' && word.back() == '>'; }

/* A word of a group's statement against the configuration's word at the same place. */
bool group_word_matches(std::string_view group_word, std::string_view word) {
    if (is_wildcard(group_word)) return glob_match(group_word.substr(1, group_word.size() - 2), word);
    return group_word == word;
}

std::string level_key(std::span<const std::string_view> words) {
    std::string key;
    for (std::string_view w : words) {
        key.append(w);
        key.push_back('\x1f');
    }
    return key;
}

void JunosParser::collect(Path path, int32_t line) {
    /* "interfaces interface-range R ...": its members, and its statements but for the openings of
     * blocks ("unit 0 {"), which name the statements inside. */
    if (path.size() >= 4 && path[0] == "interfaces" && path[1] == "interface-range") {
        InterfaceRange &range = interface_range(path[2]);
        std::vector<RangeStatement> &to = path[3] == "member" || path[3] == "member-range" ? range.members : range.statements;
        if (!header_ || &to == &range.members) to.push_back(RangeStatement{{path.begin() + 3, path.end()}, line});
        return;
    }
    if (path[0] == "groups") {
        /* a block's opening ("groups G system {") is no statement of the group's own */
        if (path.size() >= 3 && !is_wildcard(path[1]) && !header_)
            groups_[path[1]].push_back(GroupStatement{{path.begin() + 2, path.end()}, line});
        return;
    }
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (path[k] != "apply-groups") continue;
        GroupApply apply;
        apply.line = line;
        apply.level.assign(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t i = k + 1; i < path.size(); ++i)
            if (path[i] != "[" && path[i] != "]") apply.names.push_back(path[i]);
        if (!apply.names.empty()) applies_.push_back(std::move(apply));
        return;
    }
    /* The names at the first levels, for wildcards such as "interfaces <ge-*> mtu 9000". */
    constexpr std::size_t kNameDepth = 6;
    for (std::size_t k = 1; k < path.size() && k <= kNameDepth; ++k) {
        std::string key = level_key(path.first(k));
        std::string seen = key;
        seen.append(path[k]);
        if (child_seen_.insert(std::move(seen)).second) children_[std::move(key)].push_back(path[k]);
    }
}

void JunosParser::groups_take(JunosParser &&collector) {
    ranges_ = std::move(collector.ranges_);
    groups_ = std::move(collector.groups_);
    applies_ = std::move(collector.applies_);
    children_ = std::move(collector.children_);
    unescaped_.splice(unescaped_.end(), collector.unescaped_);
    child_seen_.clear();
}

/* Reads the statement `path` + `rest` of a group, with each wildcard word of `rest` replaced by
 * every name the configuration gives at that place. `budget` bounds the statements read. */
void JunosParser::inherit(std::vector<std::string_view> &path, std::span<const std::string_view> rest, int32_t line,
                          std::size_t &budget) {
    std::size_t base = path.size();
    std::size_t i = 0;
    while (i < rest.size() && !is_wildcard(rest[i])) path.push_back(rest[i++]);
    if (i == rest.size()) {
        if (budget > 0) {
            --budget;
            expanded_lines_.insert(line);
            statement(Path(path), line);
        }
    } else {
        auto it = children_.find(level_key(Path(path)));
        if (it != children_.end()) {
            const std::vector<std::string_view> names = it->second;
            for (std::string_view name : names) {
                if (budget == 0 || !group_word_matches(rest[i], name)) continue;
                path.push_back(name);
                inherit(path, rest.subspan(i + 1), line, budget);
                path.pop_back();
            }
        }
    }
    path.resize(base);
}

void JunosParser::groups_expand() {
    /* Deeper levels take precedence over the top, and the first group named over the later
     * ones: read the weaker first, so that the stronger overwrite them. */
    std::stable_sort(applies_.begin(), applies_.end(),
                     [](const GroupApply &a, const GroupApply &b) { return a.level.size() < b.level.size(); });
    std::size_t budget = 1000000;
    std::vector<std::string_view> path;
    for (const GroupApply &apply : applies_) {
        for (auto name = apply.names.rbegin(); name != apply.names.rend(); ++name) {
            if (*name == "${node}") {
                /* a chassis cluster member applies the group of its own node, "node0" or "node1" */
                add_issue(cfg_, "apply-groups ${node}", kNodeGroupNotRead, apply.line);
                node_groups_ = true;
                continue;
            }
            applied_groups_.emplace(*name);
            auto group = groups_.find(*name);
            if (group == groups_.end()) {
                add_issue(cfg_, "apply-groups " + std::string(*name), "no such group", apply.line);
                continue;
            }
            for (const GroupStatement &st : group->second) {
                if (st.words.size() <= apply.level.size()) continue;
                bool inside = true;
                for (std::size_t k = 0; k < apply.level.size() && inside; ++k)
                    inside = group_word_matches(st.words[k], apply.level[k]);
                if (!inside) continue;
                path.assign(apply.level.begin(), apply.level.end());
                inherit(path, std::span<const std::string_view>(st.words).subspan(apply.level.size()), st.line, budget);
            }
        }
    }
    if (budget == 0) add_issue(cfg_, "apply-groups", "groups expand to too many statements", applies_.front().line);
    groups_.clear();
    applies_.clear();
    children_.clear();
}

/* Reads the braces form: one statement per ';' under the path of its open blocks, each block
 * header read as a statement of its own, with the line accounting of the blocks' own lines. */
class JunosParser::BraceReader {
public:
    BraceReader(JunosParser &p, std::string_view text) : p_(p), tok_(text, p.unescaped_) {}

    void run() {
        while (tok_.next(t_, quoted_)) {
            /* A word on a new line while a statement is open: that statement lacked its ';'. It
             * ends at its line, and the rest of the block is read as usual. */
            if (!cur_.empty() && skip_depth_ == 0 && brackets_ == 0 && tok_.start_line() > cur_end_line_ &&
                (quoted_ || (t_ != ";" && t_ != "{" && t_ != "]"))) {
                add_issue(p_.cfg_, cur_[0], "no ';' ends the statement: read as ending at its line", cur_line_);
                emit(drop_annotations());
            }
            if (cur_.empty()) {
                cur_line_ = tok_.start_line();
                brackets_ = 0;
            }
            cur_end_line_ = tok_.line();
            if (!quoted_ && t_ == "[") ++brackets_;
            else if (!quoted_ && t_ == "]" && brackets_ > 0) --brackets_;
            if (!quoted_ && t_ == ";") {
                if (skip_depth_ == 0) emit(drop_annotations());
                cur_.clear();
            } else if (!quoted_ && t_ == "{") {
                open_block();
            } else if (!quoted_ && t_ == "}") {
                close_block();
            } else {
                if (skip_depth_ == 0 && cur_.size() < 4096) cur_.push_back(t_);
            }
        }
        if (!cur_.empty() || !frames_.empty() || skip_depth_ > 0 || tok_.unterminated) {
            p_.cfg_.truncated = true;
            add_issue(p_.cfg_, path_.empty() ? std::string_view("configuration") : path_[0],
                      "configuration ends inside a statement", tok_.line());
            if (!cur_.empty() && skip_depth_ == 0) emit(drop_annotations());
        }
    }

private:
    static constexpr std::size_t kMaxDepth = 64;

    /* Line accounting: a block's opening line carries nothing of its own once a statement on
     * another line follows it (one on the same line decides the line's state); a closing brace
     * carries nothing on a line where no statement starts. */
    void started(int32_t line) {
        if (header_line_ != 0 && header_line_ != line) ledger::nothing(header_line_, CarriesNothing::block_open);
        header_line_ = 0;
        statement_line_ = line;
    }

    /* "inactive: X ..." is left out; "protect:" and "replace:" only annotate. */
    bool drop_annotations() {
        bool is_inactive = false;
        while (!cur_.empty() && (cur_[0] == "inactive:" || cur_[0] == "protect:" || cur_[0] == "replace:")) {
            is_inactive = is_inactive || cur_[0] == "inactive:";
            cur_.erase(cur_.begin());
        }
        return is_inactive || (!inactive_.empty() && inactive_.back());
    }

    void emit(bool skip) {
        if (!cur_.empty()) started(cur_line_);
        if (!cur_.empty()) p_.set_statements_before(cur_line_);
        if (!skip && !cur_.empty()) {
            std::size_t base = path_.size();
            path_.insert(path_.end(), cur_.begin(), cur_.end());
            p_.statement(Path(path_), cur_line_);
            path_.resize(base);
            ledger::follow(cur_line_, cur_end_line_); /* a statement over several lines */
        } else if (!cur_.empty()) {
            ledger::nothing_span(cur_line_, cur_end_line_, CarriesNothing::inactive);
        }
        cur_.clear();
    }

    /* "{": the words read so far name the block; its header is read as a statement. */
    void open_block() {
        if (skip_depth_ > 0 || frames_.size() >= kMaxDepth) {
            if (skip_depth_ == 0) add_issue(p_.cfg_, "{", "blocks nested too deep", tok_.line());
            ++skip_depth_;
            cur_.clear();
            return;
        }
        bool skip = drop_annotations();
        if (cur_.empty()) add_issue(p_.cfg_, "{", "block without name", tok_.line());
        if (!cur_.empty()) started(cur_line_);
        if (!cur_.empty()) p_.set_statements_before(cur_line_);
        if (!skip && !cur_.empty()) {
            path_.insert(path_.end(), cur_.begin(), cur_.end());
            p_.header_ = true;
            p_.statement(Path(path_), cur_line_);
            p_.header_ = false;
            path_.resize(path_.size() - cur_.size());
            header_line_ = cur_line_;
        } else if (skip) {
            ledger::nothing_span(cur_line_, tok_.line(), CarriesNothing::inactive);
        }
        frames_.push_back(path_.size());
        path_.insert(path_.end(), cur_.begin(), cur_.end());
        inactive_.push_back(skip);
        cur_.clear();
    }

    void close_block() {
        if (skip_depth_ > 0) {
            --skip_depth_;
            cur_.clear();
            return;
        }
        if (!cur_.empty()) {
            add_issue(p_.cfg_, cur_[0], "no ';' ends the statement: read as ending at its line", cur_line_);
            emit(drop_annotations());
        }
        if (frames_.empty()) {
            add_issue(p_.cfg_, "}", "unbalanced '}'", tok_.line());
            return;
        }
        /* An empty block ("root-authentication { }", one whose statements were cut out of
         * the file) is the statement its path names, as JunOS shows "family inet;": when its
         * header's handler stored nothing, the path is read as that statement. */
        if (header_line_ != 0 && !inactive_.back() && ledger::unaccounted(header_line_)) {
            const ledger::Statement reading(header_line_);
            p_.statement(Path(path_), header_line_);
        }
        /* A block left out: its closing line too. */
        header_line_ = 0;
        if (tok_.line() != statement_line_)
            ledger::nothing(tok_.line(), inactive_.back() ? CarriesNothing::inactive : CarriesNothing::block_end);
        path_.resize(frames_.back());
        frames_.pop_back();
        inactive_.pop_back();
    }

    JunosParser &p_;
    Tokenizer tok_;
    std::vector<std::string_view> path_; /* words of the open blocks */
    std::vector<std::size_t> frames_;    /* path size before each open block */
    std::vector<bool> inactive_;         /* per open block: left out */
    std::vector<std::string_view> cur_;  /* words of the statement being read */
    std::size_t skip_depth_ = 0;         /* blocks opened beyond the depth limit */
    std::size_t brackets_ = 0;           /* open "[" of the statement being read */
    int32_t cur_line_ = 0;
    int32_t cur_end_line_ = 0;   /* line where the statement's last word ended */
    int32_t header_line_ = 0;    /* the opening line of the last block, while nothing followed it */
    int32_t statement_line_ = 0; /* where the last statement or block header started */
    std::string_view t_;
    bool quoted_ = false;
};

void JunosParser::parse_braces(std::string_view text) {
    BraceReader(*this, text).run();
    set_statements_before(INT32_MAX);
}

void JunosParser::parse_set(std::string_view text, bool whole) {
    std::vector<std::string_view> words;
    auto split = [&](std::string_view line) {
        words.clear();
        Tokenizer tok(line, unescaped_);
        std::string_view t;
        bool quoted = false;
        while (tok.next(t, quoted) && words.size() < 4096) words.push_back(t);
    };
    set_commands_gather(text);
    text::LineReader reader(text);
    text::Line line;
    while (reader.next(line)) {
        ++cfg_.lines;
        if (line.body.empty()) continue;
        if (line.body[0] == '#') {
            ledger::nothing(line.number, CarriesNothing::comment);
            continue;
        }
        split(line.body);
        if (words.empty()) continue;
        if (words[0] == "deactivate") {
            ledger::nothing(line.number, CarriesNothing::inactive);
            continue;
        }
        if (words[0] == "delete" || words[0] == "activate") continue; /* gathered: settled once the statements are read */
        if (words[0] == "set") {
            if (words.size() < 2) {
                add_issue(cfg_, "set", "statement without path", line.number);
                continue;
            }
            if (whole) statement(Path(words).subspan(1), line.number);
            else pending_set_.push_back(PendingSet{std::vector<std::string_view>(words.begin() + 1, words.end()), line.number});
        } else if (words[0] == "protect" || words[0] == "unprotect") {
            ledger::nothing(line.number, CarriesNothing::session_command); /* who may edit a hierarchy */
        } else if (whole) {
            /* in a file of the set form alone, a line of no command the form knows */
            add_issue(cfg_, words[0], "not read: no set statement", line.number);
        }
    }
}

/* Deactivations, deletions and activations may follow the statements they name, so they are
 * gathered before any statement is read. A deactivation that a later "activate" of its path or a
 * later deletion above it ends deactivates nothing. */
void JunosParser::set_commands_gather(std::string_view text) {
    struct Command {
        std::string path;
        int32_t line;
    };
    std::vector<Command> deactivations, activations;
    std::vector<std::string_view> words;
    text::LineReader pre(text);
    text::Line line;
    while (pre.next(line)) {
        const bool deactivate = line.body.starts_with("deactivate "), activate = line.body.starts_with("activate "),
                   remove = line.body.starts_with("delete ");
        if (!deactivate && !activate && !remove) continue;
        words.clear();
        Tokenizer tok(line.body, unescaped_);
        std::string_view t;
        bool quoted = false;
        while (tok.next(t, quoted) && words.size() < 4096) words.push_back(t);
        if (words.size() < 2) continue;
        std::string path = text::join(words, 1);
        if (remove) {
            deletion_by_path_[path].push_back(deletions_.size());
            deletions_.push_back(Deletion{std::move(path), line.number, false});
            deletion_max_words_ = std::max(deletion_max_words_, words.size() - 1);
        } else {
            (deactivate ? deactivations : activations).push_back(Command{std::move(path), line.number});
        }
    }
    std::unordered_map<std::string_view, std::vector<std::size_t>> activation_by_path;
    for (const Command &a : activations) {
        activation_by_path[a.path].push_back(activations_.size());
        activations_.emplace_back(a.line, false);
    }
    for (const Command &d : deactivations) {
        bool ended = false;
        if (const auto it = activation_by_path.find(d.path); it != activation_by_path.end())
            for (const std::size_t k : it->second)
                if (activations[k].line > d.line) ended = activations_[k].second = true;
        /* a deletion of the path or of one above it */
        for (std::size_t end = d.path.find(' '); !ended; end = d.path.find(' ', end + 1)) {
            if (const auto it = deletion_by_path_.find(d.path.substr(0, end)); it != deletion_by_path_.end())
                for (const std::size_t k : it->second) ended = ended || deletions_[k].line > d.line;
            if (end == std::string::npos) break;
        }
        if (ended) continue;
        deactivated_max_words_ = std::max<std::size_t>(
            deactivated_max_words_, static_cast<std::size_t>(std::count(d.path.begin(), d.path.end(), ' ')) + 1);
        deactivated_.insert(d.path);
    }
}

void JunosParser::set_commands_settle() {
    for (const Deletion &d : deletions_) {
        const ledger::Statement reading(d.line);
        if (d.removed) {
            ledger::stored();
            ++cfg_.statements;
            continue;
        }
        std::vector<std::string_view> words;
        text::split_words(d.path, words);
        add_issue(cfg_, "delete " + text::join(Path(words).first(std::min<std::size_t>(words.size(), 3)), 0),
                  "removes nothing: the configuration holds no statement by that path above it", d.line);
    }
    for (const auto &[line, ended] : activations_) {
        const ledger::Statement reading(line);
        if (ended) ledger::stored();
        else
            add_issue(cfg_, "activate", "not read: no statement by that path is deactivated above it, so it activates nothing",
                      line);
    }
}

void JunosParser::finish() {
    set_commands_settle();
    if (cfg_.hostname.empty()) cfg_.hostname = group_hostname;
    /* a host name of the file's own names the device: the node group's applies to one node only */
    else if (node_hostname_line_ > 0) add_issue(cfg_, "groups " + node_hostname_group_, kNodeGroupNotRead, node_hostname_line_);
    for (const auto &[name, vrf] : instance_interfaces) {
        auto it = intf_by_name_.find(name);
        if (it != intf_by_name_.end()) cfg_.interfaces[it->second].vrf = vrf;
        /* "interface ge-0/0/3" names its unit 0, which joins the instance with it */
        if (name.find('.') == std::string::npos)
            if (auto unit = intf_by_name_.find(name + ".0"); unit != intf_by_name_.end()) cfg_.interfaces[unit->second].vrf = vrf;
    }
    for (RoutingProcess &proc : cfg_.processes)
        if (proc.protocol == "bgp" && proc.id.empty() && proc.vrf.empty()) proc.id = cfg_.as_number;
    std::size_t switching = 0, routed = 0;
    for (const Interface &intf : cfg_.interfaces) {
        if (intf.switchport) ++switching;
        if (intf.has_address && intf.kind != IntfKind::management && intf.kind != IntfKind::loopback &&
            !(intf.parent.size() && intf_kind_from_name(intf.parent, Vendor::juniper) == IntfKind::management))
            ++routed;
    }
    if (security) cfg_.kind = DeviceKind::firewall;
    else if (switching > 0) cfg_.kind = routed > 0 ? DeviceKind::router_switch : DeviceKind::switch_l2;
    else cfg_.kind = DeviceKind::router;
    apply_paths_expand();
    native_vlans_settle();
    encapsulations_settle();
    text::frame_relay_media_settle(cfg_);
    ip_mtus_derive();
    hash_key_settle();
    text::report_router_vlans(cfg_);
}

/* The hash key in the model's terms: "family inet layer-3" hashes the source and destination
 * addresses (with the protocol and the incoming interface), "family multiservice source-mac |
 * destination-mac" the MAC addresses of bridged traffic. A key of one family holding only those
 * fields is the method of every aggregate; any other key (layer-4 ports, payload or MPLS fields,
 * keys of two families, which hash two kinds of traffic apart) has no code in the model and
 * each of its statements is reported. A symmetric hash gives the same fields in both directions:
 * it changes no field, and has no place. */
void JunosParser::hash_key_settle() {
    if (hash_key_fields.empty()) return;
    std::string family;
    bool families = false, l3 = false, src_mac = false, dst_mac = false, other = false;
    for (const HashKeyField &f : hash_key_fields) {
        if (!family.empty() && f.words[1] != family) families = true;
        family = f.words[1];
        const std::string &field = f.words[2];
        if (field == "symmetric-hash") continue;
        if (family == "inet" && field == "layer-3" && f.words.size() == 3) l3 = true;
        else if (family == "multiservice" && field == "source-mac" && f.words.size() == 3) src_mac = true;
        else if (family == "multiservice" && field == "destination-mac" && f.words.size() == 3) dst_mac = true;
        else other = true;
    }
    int32_t code = -1;
    if (!families && !other) {
        if (l3) code = RTRC_DISTRIB_SRC_DST_IP;
        else if (src_mac && dst_mac) code = RTRC_DISTRIB_SRC_DST_MAC;
        else if (src_mac) code = RTRC_DISTRIB_SRC_MAC;
        else if (dst_mac) code = RTRC_DISTRIB_DST_MAC;
    }
    for (const HashKeyField &f : hash_key_fields) {
        const ledger::Statement reading(f.line);
        std::string statement = "forwarding-options hash-key";
        for (const std::string &w : f.words) statement.append(" ").append(w);
        if (code >= 0 && f.words[2] == "symmetric-hash") {
            add_issue(cfg_, statement, text::kNotModelled, f.line);
        } else if (code >= 0) {
            ledger::held_by(kPlacedByValue); /* placed by the aggregates that take it */
            store(cfg_.channel_distribution, code);
            cfg_.channel_distribution_lines.push_back(f.line);
        } else {
            add_issue(cfg_, statement, text::kNotModelled, f.line);
        }
    }
}

void JunosParser::apply_paths_find(std::string_view text) {
    for (std::size_t at = text.find("apply-path"); at != std::string_view::npos; at = text.find("apply-path", at + 1)) {
        const std::size_t end = text.find('\n', at);
        Tokenizer tok(text.substr(at + 10, end == std::string_view::npos ? std::string_view::npos : end - at - 10), unescaped_);
        std::string_view path;
        bool quoted = false;
        if (!tok.next(path, quoted) || path == ";") continue;
        std::vector<std::string_view> words;
        text::split_words(path, words);
        if (words.empty()) continue;
        const bool known = std::any_of(apply_paths.begin(), apply_paths.end(), [&](const ApplyPath &a) {
            return std::equal(words.begin(), words.end(), a.words.begin(), a.words.end());
        });
        if (!known) apply_paths.push_back(ApplyPath{{words.begin(), words.end()}, {}, {}});
    }
}

void JunosParser::apply_paths_match(Path path) {
    for (ApplyPath &a : apply_paths) {
        if (path.size() < a.words.size()) continue;
        bool named = true;
        for (std::size_t k = 0; k < a.words.size() && named; ++k) named = group_word_matches(a.words[k], path[k]);
        if (!named) continue;
        std::string value(path[a.words.size() - 1]);
        if (a.seen.insert(value).second) a.values.push_back(std::move(value));
    }
}

/* Each value of a list's path is an entry of the list, as "policy-options prefix-list NAME V"
 * would make it (an address a /32; an IPv6 one kept for the policy readers, which read no such
 * list). A path that names no statement, or only values that are no address, gives the list no
 * entry: the statement stays for the readers, which read no such list, and is reported. */
void JunosParser::apply_paths_expand() {
    for (const ApplyPathList &list : apply_path_lists) {
        const ApplyPath &a = apply_paths[list.path];
        const std::string statement = "policy-options prefix-list " + list.name + " apply-path";
        const ledger::Statement reading(list.line);
        std::size_t ipv4 = 0, ipv6 = 0;
        for (const std::string &v : a.values) {
            Address prefix;
            std::string written;
            const bool v4 = text::parse_junos_prefix(v, prefix, written);
            if (!v4 && v.find(':') == std::string::npos) continue;
            ++(v4 ? ipv4 : ipv6);
            if (v4) cfg_.filter_statements.push_back(Setting{kJunosPrefixListKey, written + " " + list.name, list.line});
            const std::string_view words[] = {"policy-options", "prefix-list", list.name, v4 ? std::string_view(written) : v};
            KeptLine &kept = keep(cfg_.policy_lines, text::join_quoted(words, 0), std::string(), list.line, 0);
            kept.words.assign(std::begin(words), std::end(words));
        }
        if (ipv4 + ipv6 == 0) {
            /* the readers find the statement itself, which makes no entry of the list */
            std::string path;
            for (const std::string &w : a.words) path.append(path.empty() ? "" : " ").append(w);
            const std::string_view words[] = {"policy-options", "prefix-list", list.name, "apply-path", path};
            KeptLine &kept = keep(cfg_.policy_lines, text::join_quoted(words, 0), std::string(), list.line, 0);
            kept.words.assign(std::begin(words), std::end(words));
            add_issue(cfg_, statement,
                      a.values.empty() ? "not read: the path names no statement of the file"
                                       : "not read: the statements the path names give no address",
                      list.line);
        } else if (ipv4 == 0) {
            add_issue(cfg_, statement, "not read: the path gives IPv6 addresses only, which no IPv4 prefix list holds",
                      list.line);
        } else if (ipv6 > 0) {
            add_issue(cfg_, statement, "the path's IPv6 addresses are not read; its IPv4 ones are", list.line);
        }
    }
}

/* "native-vlan-id N" of a routed interface with tagged units: the unit of "vlan-id N" takes the
 * untagged frames, as the IOS "encapsulation dot1Q N native" unit does. A switch port's native VLAN
 * is its switching reader's; a native VLAN no unit carries is reported. */
void JunosParser::native_vlans_settle() {
    if (native_vlans.empty()) return;
    std::unordered_map<std::string, std::vector<std::size_t>> units;
    for (const NativeVlan &n : native_vlans) units.try_emplace(n.interface);
    for (std::size_t i = 0; i < cfg_.interfaces.size(); ++i)
        if (auto it = units.find(cfg_.interfaces[i].parent); it != units.end()) it->second.push_back(i);
    for (const NativeVlan &n : native_vlans) {
        const std::vector<std::size_t> &of = units[n.interface];
        const bool switching = std::any_of(of.begin(), of.end(), [&](std::size_t i) { return cfg_.interfaces[i].switchport; });
        if (switching) continue;
        Interface *native = nullptr;
        for (std::size_t i : of)
            if (cfg_.interfaces[i].vlan_id == n.vlan) native = &cfg_.interfaces[i];
        if (native != nullptr) native->native_vlan = true;
        else text::add_issue(cfg_, "native-vlan-id", "no unit of the interface has that vlan-id; not read", n.line);
    }
}

/* "unit N encapsulation E": the unit's encapsulation, but for a unit with a VLAN tag, which the
 * model keeps as a dot1Q unit (its layer-2 mappings need that). */
void JunosParser::encapsulations_settle() {
    for (const UnitEncapsulation &e : unit_encapsulations) {
        auto it = intf_by_name_.find(e.unit);
        if (it == intf_by_name_.end()) continue;
        Interface &u = cfg_.interfaces[it->second];
        const ledger::Statement reading(e.line);
        if (u.vlan_id >= 0) add_issue(cfg_, e.statement, "not read: a unit with a VLAN tag is kept as dot1Q", e.line);
        else store(u.encapsulation, e.encapsulation);
    }
}

/* The link-layer overhead JunOS takes from an interface's media MTU for the IPv4 MTU of its unit
 * `u`: Ethernet 14 bytes and 4 per 802.1Q tag, PPP, Cisco HDLC and frame relay 4, an ATM PVC 12;
 * -1 for an encapsulation it is not known for. */
int32_t encapsulation_overhead(const Interface &phys, const Interface &u) {
    static constexpr text::Named kEncapsulations[] = {
        {"ppp", 4},       {"cisco-hdlc", 4},        {"frame-relay", 4},        {"flexible-frame-relay", 4},
        {"atm-pvc", 12},  {"ethernet-ccc", 4},      {"ethernet-vpls", 4},      {"vlan-ccc", 4},
        {"vlan-vpls", 4}, {"extended-vlan-ccc", 4}, {"extended-vlan-vpls", 4}, {"flexible-ethernet-services", -2},
    };
    int32_t overhead = -2; /* -2: the Ethernet overhead by the unit's tags */
    if (!phys.encapsulation.empty() && !text::find_named(kEncapsulations, phys.encapsulation, overhead)) return -1;
    if (overhead != -2) return overhead;
    if (phys.media == Media::ethernet || phys.media == Media::etherchannel)
        return 14 + (u.vlan_id < 0 ? 0 : phys.vlan_tags == 2 ? 8 : 4);
    if (phys.media == Media::serial && phys.encapsulation.empty()) return 4; /* PPP, the default of serial and SONET ports */
    return -1;
}

/* A unit's IPv4 MTU, where it sets none of its own ("family inet mtu"), is what JunOS derives from
 * its interface's media MTU ("mtu N"): the media MTU less the encapsulation's overhead. */
void JunosParser::ip_mtus_derive() {
    for (Interface &u : cfg_.interfaces) {
        if (u.parent.empty() || u.ip_mtu >= 0 || !inet_units.contains(u.name)) continue;
        auto it = intf_by_name_.find(u.parent);
        if (it == intf_by_name_.end()) continue;
        const Interface &phys = cfg_.interfaces[it->second];
        const int32_t overhead = phys.mtu < 0 ? -1 : encapsulation_overhead(phys, u);
        if (overhead >= 0 && phys.mtu - overhead >= 64) u.ip_mtu = phys.mtu - overhead;
    }
}

/* The names a number pattern of a range member stands for: "xe-0/0/[0,1]", "ge-0/0/[1-5]", a
 * star for ports 0 to 47, in any part of the name a number stands in; appended to `out` (at most
 * `budget` names). False when the pattern cannot be read. */
bool member_names(std::string_view pattern, std::string &prefix, std::vector<std::string> &out, std::size_t budget) {
    const std::size_t at = pattern.find_first_of("[*");
    if (at == std::string_view::npos) {
        if (out.size() >= budget) return false;
        out.push_back(prefix + std::string(pattern));
        return true;
    }
    std::vector<std::pair<int64_t, int64_t>> spans;
    std::string_view rest;
    if (pattern[at] == '*') {
        spans.emplace_back(0, 47);
        rest = pattern.substr(at + 1);
    } else {
        const std::size_t close = pattern.find(']', at);
        if (close == std::string_view::npos) return false;
        std::string_view list = pattern.substr(at + 1, close - at - 1);
        rest = pattern.substr(close + 1);
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const std::string_view item = text::trim(list.substr(0, comma));
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            const std::size_t dash = item.find('-');
            int64_t low = 0, high = 0;
            if (!text::parse_int(item.substr(0, dash), 0, 65535, low)) return false;
            high = low;
            if (dash != std::string_view::npos && (!text::parse_int(item.substr(dash + 1), low, 65535, high))) return false;
            spans.emplace_back(low, high);
        }
    }
    const std::size_t base = prefix.size();
    prefix.append(pattern.substr(0, at));
    for (const auto &[low, high] : spans)
        for (int64_t n = low; n <= high; ++n) {
            const std::size_t mark = prefix.size();
            prefix.append(std::to_string(n));
            const bool ok = member_names(rest, prefix, out, budget);
            prefix.resize(mark);
            if (!ok) return false;
        }
    prefix.resize(base);
    return true;
}

/* "member NAME" or "member-range A to B" of an interface range (`w` from "member" on): the
 * interfaces it names, appended to `out`. A member range runs over the last number of names that
 * differ in nothing else (one that spans slots or cards is not read). */
const char *range_members(std::span<const std::string_view> w, std::vector<std::string> &out) {
    constexpr std::size_t kBudget = 4096;
    if (w[0] == "member") {
        /* a pattern written without quotes comes in pieces ("ge-0/0/", "[", "1-4", "]") */
        std::string pattern;
        for (std::size_t i = 1; i < w.size(); ++i) pattern.append(w[i]);
        std::string prefix;
        if (pattern.empty() || !member_names(pattern, prefix, out, kBudget)) return "unreadable interface range member";
        return nullptr;
    }
    if (w.size() != 4 || w[2] != "to") return "unreadable interface range member";
    const auto split = [](std::string_view name, std::string_view &head, int64_t &number) {
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        head = name.substr(0, digits);
        return digits < name.size() && text::parse_int(name.substr(digits), 0, 65535, number);
    };
    std::string_view head_a, head_b;
    int64_t a = 0, b = 0;
    if (!split(w[1], head_a, a) || !split(w[3], head_b, b) || head_a != head_b || a > b || b - a >= static_cast<int64_t>(kBudget))
        return "interface range across slots not read: the member names must differ in their last number only";
    for (int64_t n = a; n <= b; ++n) out.push_back(std::string(head_a) + std::to_string(n));
    return nullptr;
}

void JunosParser::ranges_expand() {
    std::size_t budget = 1000000;
    for (InterfaceRange &range : ranges_) {
        std::vector<std::string> names;
        for (const RangeStatement &m : range.members) {
            const std::size_t before = names.size();
            if (const char *why = range_members(m.words, names)) {
                names.resize(before);
                add_issue(cfg_, "interfaces interface-range " + range.name + " " + std::string(m.words[0]), why, m.line);
                continue;
            }
            ledger::read(m.line);
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        if (names.empty()) {
            for (const RangeStatement &s : range.statements)
                add_issue(cfg_, "interfaces interface-range " + range.name, "interface range with no member not read", s.line);
            continue;
        }
        std::vector<std::string_view> path;
        for (const std::string &name : names) {
            const std::string_view member = range_members_.emplace_back(name);
            for (const RangeStatement &s : range.statements) {
                if (budget == 0) break;
                --budget;
                path.assign({"interfaces", member});
                path.insert(path.end(), s.words.begin(), s.words.end());
                dispatch(Path(path), s.line, {});
            }
        }
    }
    ranges_.clear();
}

} // namespace

namespace {

/* Marks the comment lines of a braces-form text: "#" lines ("## Last commit: ..."), and lines of
 * slash-star comments that hold no statement. */
void comment_lines_mark(std::string_view text) {
    text::LineReader reader(text);
    text::Line line;
    bool inside = false; /* within a slash-star comment opened on an earlier line */
    while (reader.next(line)) {
        const std::string_view b = line.body;
        if (inside) {
            ledger::nothing(line.number, CarriesNothing::comment);
            inside = b.find("*/") == std::string_view::npos;
            continue;
        }
        if (b.starts_with("#")) {
            ledger::nothing(line.number, CarriesNothing::comment);
            continue;
        }
        const std::size_t open = b.find("/*");
        if (open == std::string_view::npos) continue;
        if (open == 0) ledger::nothing(line.number, CarriesNothing::comment);
        inside = b.find("*/", open + 2) == std::string_view::npos;
    }
}

/* The text with its top-level statements of the set form (a line that starts with "set ",
 * "deactivate ", "delete " or "activate " and opens or ends no block) turned into blanks; empty
 * when it has none. */
std::string set_lines_blanked(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        const std::string_view body = text::trim(line);
        const bool set_form = line.starts_with("set ") || line.starts_with("deactivate ") || line.starts_with("delete ") ||
                              line.starts_with("activate ");
        if (set_form && body.back() != '{' && body.back() != ';' && body.back() != '}') {
            if (out.empty()) out.assign(text);
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(pos), out.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        }
        pos = end + 1;
    }
    return out;
}

} // namespace

DeviceConfig parse_junos(std::string_view text) noexcept {
    const Syntax syntax = detect_syntax(text);
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr && (syntax == Syntax::junos_braces || syntax == Syntax::junos_set))
        return parse_as(text, syntax);
    return parse_junos_detected(text, syntax);
}

DeviceConfig parse_junos_detected(std::string_view text, Syntax syntax) noexcept {
    DeviceConfig cfg;
    try {
        text = text::strip_bom(text);
        if (syntax != Syntax::junos_braces && syntax != Syntax::junos_set) return cfg;
        JunosParser parser(cfg);
        /* A file of both forms ("set" lines in front of or among blocks): the "set" lines are read
         * as the set form, the blocks with those lines blanked, so line numbers stay. */
        const std::string blocks =
            syntax == Syntax::junos_braces || text.find('{') != std::string_view::npos ? set_lines_blanked(text) : std::string();
        const bool mixed = !blocks.empty() && (syntax == Syntax::junos_braces || blocks.find('{') != std::string::npos);
        auto parse = [&](JunosParser &p) {
            if (syntax == Syntax::junos_set || mixed) p.parse_set(text, !mixed);
            if (syntax == Syntax::junos_braces || mixed) p.parse_braces(mixed ? std::string_view(blocks) : text);
        };
        if (syntax == Syntax::junos_braces || mixed) comment_lines_mark(text);
        if (text.find("apply-path") != std::string_view::npos) parser.apply_paths_find(text);
        /* Group statements and interface ranges are read before the configuration's own. */
        if (text.find("apply-groups") != std::string_view::npos || text.find("interface-range") != std::string_view::npos) {
            DeviceConfig scratch;
            JunosParser collector(scratch);
            collector.collecting = true;
            parse(collector);
            parser.groups_take(std::move(collector));
            parser.groups_expand();
            parser.ranges_expand();
        }
        parse(parser);
        if (syntax == Syntax::junos_braces || mixed)
            cfg.lines =
                static_cast<int32_t>(std::count(text.begin(), text.end(), '\n') + (text.empty() || text.back() == '\n' ? 0 : 1));
        parser.finish();
        if (cfg.hostname.empty() && cfg.interfaces.empty() && cfg.statements == 0) {
            int32_t lines = cfg.lines;
            cfg = DeviceConfig{};
            cfg.lines = lines;
            return cfg;
        }
        cfg.syntax = syntax;
        cfg.vendor = Vendor::juniper;
        read_kept_statements(cfg, syntax);
    } catch (...) {
        cfg = DeviceConfig{};
    }
    return cfg;
}

std::vector<text::DispatchTable> text::junos_dispatch_tables() {
    std::vector<text::DispatchTable> out;
    text::DispatchTable sections{"sections", {}, kSectionRule};
    for (const Section &s : kSections) {
        sections.patterns.push_back(s.name);
        out.push_back(dispatch_table(s.name, s.rows));
    }
    out.push_back(std::move(sections));
    return out;
}

} // namespace rtrcfg
