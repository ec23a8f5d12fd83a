/* The JunOS configuration parser, for the hierarchical form ("interfaces { ge-0/0/0 { ... } }")
 * and the "set" form ("set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24"). Both
 * are reduced to the same stream of statement paths (the words from the top of the hierarchy
 * to the statement), so one set of tables serves both: each top-level section has a table of
 * (path pattern, handler) rows, "*" matching any one word and the longest pattern winning.
 * Statements inside "routing-instances X" are handled by the same tables with the instance as
 * VRF. Inactive and deactivated statements are left out; unknown ones are skipped. */
#include "common/config_text.h"
#include "common/nat_ipsec_junos.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace rtrcfg {

namespace {

using text::add_issue;
using text::iequals;
using Path = text::Words; /* a JunOS statement's path */

class JunosParser;

/* A statement as the handlers see it: its full path and where the arguments start. */
struct Stmt {
    Path path;
    std::size_t first_arg;
    int32_t line;
    std::string_view vrf;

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
    void parse_set(std::string_view text);
    void finish();

    DeviceConfig &cfg() { return cfg_; }
    /* Whether the statement being read opens a block (braces form): its path only names the
     * statements inside it. */
    bool reading_header() const { return header_; }
    Interface &interface(std::string_view name, int32_t line);
    Vlan &vlan(std::string_view name);
    Interface &unit(std::string_view parent, std::string_view unit, int32_t line, const char *&err);
    RoutingProcess &process(std::string_view protocol, std::string_view vrf, int32_t line);
    Neighbor &neighbor(RoutingProcess &proc, std::string_view peer, std::string_view group);
    /* The interface `name` of the process under `group` (an OSPF area as written, a RIP group),
     * added when missing with the OSPF area `area`. */
    ProcessInterface &process_interface(RoutingProcess &proc, std::string_view name, std::string_view group, AreaId area = {});
    std::size_t static_route(std::string_view vrf, const Address &dest, int32_t line);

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

    /* Configuration groups. A first pass (`collecting`) gathers the statements of each group,
     * the apply-groups statements and the names the configuration itself gives at each level;
     * `groups_take` hands them to the parser of the second pass, whose `groups_expand` reads
     * the inherited statements before the configuration's own, which therefore win. */
    bool collecting = false;
    void groups_take(JunosParser &&collector);
    void groups_expand();

private:
    void statement(Path path, int32_t line);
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
    std::vector<GroupApply> applies_;
    std::unordered_map<std::string, std::vector<std::string_view>> children_; /* level -> names below it */
    std::unordered_set<std::string> child_seen_;

    DeviceConfig &cfg_;
    std::unordered_map<std::string, std::size_t> intf_by_name_;
    std::unordered_map<std::string, std::size_t> vlan_by_name_;
    std::unordered_map<std::string, std::size_t> proc_by_key_;
    std::unordered_map<std::string, std::size_t> sub_by_key_;
    std::unordered_map<std::string, std::size_t> route_by_key_;
    std::unordered_set<std::string> deactivated_;
    std::size_t deactivated_max_words_ = 0;
    /* The statement being read opens a block (its path names the statements inside it): no
     * report when no row takes it. */
    bool header_ = false;

    /* A statement no row takes (and no other reader took): the model has no place for it. */
    void not_modelled(Path path, int32_t line) {
        if (header_ || !ledger::unaccounted(line)) return;
        add_issue(cfg_, text::join(path.first(std::min<std::size_t>(path.size(), 3)), 0), text::kNotModelled, line);
    }
};

/* ---- tokens ------------------------------------------------------------------------------------ */

/* Splits JunOS text into words, quoted strings (without their quotes), and the single-character
 * tokens { } ; [ ]. Comments (# to the end of the line, slash-star to star-slash) are dropped. */
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}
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
            while (pos_ < text_.size() && text_[pos_] != '"') {
                if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
                if (text_[pos_] == '\n') ++line_;
                ++pos_;
            }
            tok = text_.substr(b, pos_ - b);
            if (pos_ < text_.size()) ++pos_;
            else unterminated = true;
            quoted = true;
            return true;
        }
        std::size_t b = pos_;
        while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '{' && text_[pos_] != '}' && text_[pos_] != ';' &&
               text_[pos_] != '"' && text_[pos_] != '[' && text_[pos_] != ']')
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
    std::string_view text_;
    std::size_t pos_ = 0;
    int32_t line_ = 1;
    int32_t start_line_ = 1;
};

/* ---- handlers: system, version, vlans, security ---------------------------------------------- */

const char *sys_host_name(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    p.cfg().hostname.assign(st.arg(0));
    return nullptr;
}

const char *sys_domain_name(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing name";
    p.cfg().domain_name.assign(st.arg(0));
    return nullptr;
}

/* "system backup-router A [destination P|[P ...]]": the gateway of the device's own traffic,
 * one route per destination. */
const char *sys_backup_router(JunosParser &p, const Stmt &st) {
    GatewayRoute route;
    route.line = st.line;
    if (!parse_ipv4(st.arg(0), route.gateway)) return "expected a gateway address";
    std::vector<GatewayRoute> &routes = p.cfg().gateway_routes;
    if (st.nargs() < 3 || !iequals(st.arg(1), "destination")) {
        routes.push_back(route);
        return nullptr;
    }
    for (std::size_t i = 2; i < st.nargs(); ++i) {
        const std::string_view word = st.arg(i);
        if (word == "[" || word == "]") continue;
        if (!text::parse_prefix(word, route.destination)) return "bad destination";
        route.has_destination = true;
        routes.push_back(route);
    }
    return nullptr;
}

const char *group_host_name(JunosParser &p, const Stmt &st) {
    if (!st.arg(0).empty() && p.group_hostname.empty()) p.group_hostname.assign(st.arg(0));
    return nullptr;
}

const char *top_version(JunosParser &p, const Stmt &st) {
    if (!st.arg(0).empty()) p.cfg().os_version.assign(st.arg(0));
    return nullptr;
}

const char *vlan_id(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, id)) return "bad VLAN";
    Vlan &v = p.vlan(st.at(1));
    store(v.id, static_cast<int32_t>(id));
    if (v.line == 0) v.line = st.line;
    return nullptr;
}

/* "vlans NAME l3-interface irb.N|vlan.N": the unit that routes the VLAN. */
const char *vlan_l3_interface(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing interface";
    store(p.vlan(st.at(1)).l3_interface, std::string(st.arg(0)));
    return nullptr;
}

const char *security_any(JunosParser &p, const Stmt &st) {
    if (iequals(st.at(1), "zones") || iequals(st.at(1), "policies")) p.security = true;
    return junos::security(p.cfg().nat_ipsec, st.path);
}

/* ---- handlers: interfaces ------------------------------------------------------------------- */

bool is_range_name(std::string_view name) {
    return name.empty() || name == "interface-range" || name == "traceoptions" || name.find('<') != std::string_view::npos ||
           name.find('*') != std::string_view::npos;
}

const char *intf_create(JunosParser &p, const Stmt &st) {
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line);
    return nullptr;
}

const char *intf_description(JunosParser &p, const Stmt &st) {
    if (is_range_name(st.at(1))) return nullptr;
    p.interface(st.at(1), st.line).description.assign(st.arg(0));
    return nullptr;
}

const char *intf_disable(JunosParser &p, const Stmt &st) {
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).shutdown = true;
    return nullptr;
}

const char *intf_mtu(JunosParser &p, const Stmt &st) {
    int32_t mtu = 0;
    if (!text::parse_mtu(st.arg(0), mtu)) return "bad MTU";
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).mtu = mtu;
    return nullptr;
}

const char *intf_speed(JunosParser &p, const Stmt &st) {
    double bps = 0.0;
    if (!text::parse_rate(st.arg(0), 1.0, bps)) return "bad speed";
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).speed_bps = bps;
    return nullptr;
}

const char *intf_encapsulation(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing encapsulation";
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).encapsulation.assign(st.arg(0));
    return nullptr;
}

const char *intf_generic(JunosParser &p, const Stmt &st) {
    if (is_range_name(st.at(1))) return nullptr;
    Interface &intf = p.interface(st.at(1), st.line);
    Setting s;
    s.key.assign(st.at(2));
    s.args = text::join(st.path, 3);
    protocol_junos_interface(intf.protocol, s.key, s.args, s.line);
    intf.settings.push_back(std::move(s));
    return nullptr;
}

/* "native-vlan-id N": kept like the other interface statements once the number is known good, for
 * a switch port's reader; on a routed interface it names the unit whose VLAN travels untagged,
 * which finish() marks. */
const char *intf_native_vlan(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 1, 4094, id)) return "bad VLAN";
    if (!is_range_name(st.at(1))) p.native_vlans.push_back({std::string(st.at(1)), static_cast<int32_t>(id), st.line});
    return intf_generic(p, st);
}

const char *intf_aggregate_member(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing aggregate";
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).aggregate.assign(st.arg(0));
    return nullptr;
}

/* "aggregated-ether-options minimum-links N" of an aggregate. */
const char *intf_minimum_links(JunosParser &p, const Stmt &st) {
    int64_t n = 0;
    if (!text::parse_int(st.arg(0), 1, 64, n)) return "bad minimum links";
    if (!is_range_name(st.at(1))) p.interface(st.at(1), st.line).minimum_links = static_cast<int32_t>(n);
    return nullptr;
}

/* "aggregated-ether-options lacp active|passive|periodic ...": the aggregate's LACP mode. */
const char *intf_lacp(JunosParser &p, const Stmt &st) {
    if (is_range_name(st.at(1))) return nullptr;
    Interface &intf = p.interface(st.at(1), st.line);
    std::string_view mode = st.arg(0);
    /* "lacp periodic fast|slow": the rate of the members' LACP packets */
    if (text::iequals(mode, "periodic")) {
        if (!text::iequals(st.arg(1), "fast") && !text::iequals(st.arg(1), "slow")) return "bad LACP period";
        store(intf.lacp_fast, text::iequals(st.arg(1), "fast") ? 1 : 0);
        if (intf.channel_mode.empty()) intf.channel_mode = "lacp";
        return nullptr;
    }
    if (text::iequals(mode, "active") || text::iequals(mode, "passive")) intf.channel_mode.assign(mode);
    else if (intf.channel_mode.empty()) intf.channel_mode = "lacp"; /* LACP configured, mode left at the default */
    return nullptr;
}

/* "interfaces X unit N ...": the unit, or nullptr with `err` set. */
Interface *unit_of(JunosParser &p, const Stmt &st, const char *&err) {
    err = nullptr;
    if (is_range_name(st.at(1))) return nullptr;
    Interface &u = p.unit(st.at(1), st.at(3), st.line, err);
    return err ? nullptr : &u;
}

/* "vlans NAME interface IF[.UNIT]": the unit (0 when none is named) switches and is a member
 * of the VLAN, as "family ethernet-switching vlan members NAME" on the unit says. */
const char *vlan_interface(JunosParser &p, const Stmt &st) {
    const std::string_view name = st.arg(0);
    if (name.empty()) return "missing interface";
    const std::size_t dot = name.find('.');
    const std::string_view physical = name.substr(0, dot);
    const std::string_view unit = dot == std::string_view::npos ? std::string_view("0") : name.substr(dot + 1);
    if (is_range_name(physical) || unit.empty()) return "bad interface";
    p.vlan(st.at(1));
    const char *err = nullptr;
    Interface &u = p.unit(physical, unit, st.line, err);
    if (err) return err;
    u.switchport = true;
    store_back(u.settings, Setting{"ethernet-switching", "vlan members " + std::string(st.at(1)), st.line});
    return nullptr;
}

const char *unit_create(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    unit_of(p, st, err);
    return err;
}

const char *unit_description(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) u->description.assign(st.arg(0));
    return err;
}

const char *unit_disable(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) u->shutdown = true;
    return err;
}

/* A unit's "point-to-point" (1) or "multipoint" (2): its scope, which decides its OSPF network
 * type where the file sets none. */
template <int32_t Scope>
const char *unit_scope(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) u->scope = Scope;
    return err;
}

const char *unit_vlan_id(JunosParser &p, const Stmt &st) {
    int64_t id = 0;
    if (!text::parse_int(st.arg(0), 0, 4094, id)) return "bad VLAN";
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) {
        u->vlan_id = static_cast<int32_t>(id);
        u->encapsulation = "dot1Q";
    }
    return err;
}

const char *unit_inet_address(JunosParser &p, const Stmt &st) {
    Address a;
    if (!text::parse_prefix(st.arg(0), a)) return "bad address";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    p.inet_seen = true;
    /* A block "address X { primary; }" arrives as "address X" and "address X primary". */
    bool primary_flag = iequals(st.arg(1), "primary");
    if (u->has_address && u->primary.value == a.value && u->primary.mask == a.mask) return nullptr;
    for (std::size_t i = 0; i < u->secondary.size(); ++i) {
        if (u->secondary[i].value == a.value && u->secondary[i].mask == a.mask) {
            if (primary_flag) {
                std::swap(u->secondary[i], u->primary);
            }
            return nullptr;
        }
    }
    if (!u->has_address) {
        u->primary = a;
        u->has_address = true;
    } else if (primary_flag) {
        u->secondary.insert(u->secondary.begin(), u->primary);
        u->primary = a;
    } else {
        u->secondary.push_back(a);
    }
    return nullptr;
}

const char *unit_inet_mtu(JunosParser &p, const Stmt &st) {
    int32_t mtu = 0;
    if (!text::parse_mtu(st.arg(0), mtu)) return "bad MTU";
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) u->ip_mtu = mtu;
    return err;
}

const char *unit_inet_dhcp(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) u->dhcp_address = true;
    return err;
}

const char *unit_switching(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) {
        u->switchport = true;
        if (st.nargs() > 0) u->settings.push_back(Setting{"ethernet-switching", text::join(st.path, st.first_arg)});
    }
    return err;
}

/* "family inet address A vrrp-group G ...": the address, and the group's statement kept as
 * "vrrp-group G ..." on the unit. */
const char *unit_vrrp_group(JunosParser &p, const Stmt &st) {
    if (const char *err = unit_inet_address(p, Stmt{st.path, 7, st.line, st.vrf})) return err;
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    Setting s{"vrrp-group", text::join(st.path, 9), st.line};
    protocol_junos_interface(u->protocol, s.key, s.args, s.line);
    u->settings.push_back(std::move(s));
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
    if (Interface *u = unit_of(p, st, err)) unit_pvc(*u, false).dlci = dlci;
    return err;
}

/* "unit N vci [VPI.]VCI": the unit's ATM PVC. */
const char *unit_vci(JunosParser &p, const Stmt &st) {
    int32_t vpi = 0, vci = 0;
    if (!parse_vci(st.arg(0), vpi, vci)) return "bad VCI";
    const char *err = nullptr;
    if (Interface *u = unit_of(p, st, err)) {
        Pvc &pvc = unit_pvc(*u, true);
        pvc.vpi = vpi;
        pvc.vci = vci;
    }
    return err;
}

/* "family inet address A multipoint-destination B dlci N|vci V": the address, and B mapped over
 * the PVC of that DLCI or VCI. */
const char *unit_multipoint_destination(JunosParser &p, const Stmt &st) {
    if (const char *err = unit_inet_address(p, Stmt{st.path, 7, st.line, st.vrf})) return err;
    uint32_t far = 0;
    if (!parse_ipv4(st.at(9), far)) return "bad multipoint destination";
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr) return err;
    if (iequals(st.at(10), "dlci")) {
        int32_t dlci = -1;
        if (!parse_dlci(st.at(11), dlci)) return "bad DLCI";
        for (Pvc &pvc : u->pvcs)
            if (!pvc.atm && pvc.dlci == dlci) {
                pvc.maps.push_back(PvcMap{far, false});
                return nullptr;
            }
        Pvc pvc;
        pvc.dlci = dlci;
        pvc.maps.push_back(PvcMap{far, false});
        u->pvcs.push_back(std::move(pvc));
        return nullptr;
    }
    if (iequals(st.at(10), "vci")) {
        Pvc pvc;
        pvc.atm = true;
        if (!parse_vci(st.at(11), pvc.vpi, pvc.vci)) return "bad VCI";
        for (Pvc &have : u->pvcs)
            if (have.atm && have.vpi == pvc.vpi && have.vci == pvc.vci) {
                have.maps.push_back(PvcMap{far, false});
                return nullptr;
            }
        pvc.maps.push_back(PvcMap{far, false});
        u->pvcs.push_back(std::move(pvc));
        return nullptr;
    }
    return "missing DLCI or VCI";
}

/* "family inet filter input F", "family inet" blocks and the other families, kept whole. */
const char *unit_generic(JunosParser &p, const Stmt &st) {
    const char *err = nullptr;
    Interface *u = unit_of(p, st, err);
    if (u == nullptr || st.path.size() <= 4) return err;
    Setting s;
    s.key.assign(st.at(4));
    s.args = text::join(st.path, 5);
    s.line = st.line;
    if (s.key == "family" && (st.at(5) == "inet" || st.at(5) == "inet6") && st.path.size() == 6)
        return nullptr; /* the bare family block itself */
    /* The model holds one packet filter per direction: a chain of filters has no place. */
    if (s.key == "family" && st.at(6) == "filter" && (st.at(7) == "input-list" || st.at(7) == "output-list"))
        return "filter list not read (one filter per direction)";
    protocol_junos_interface(u->protocol, s.key, s.args, s.line);
    u->settings.push_back(std::move(s));
    return nullptr;
}

/* ---- handlers: routing-options ------------------------------------------------------------------- */

const char *ro_router_id(JunosParser &p, const Stmt &st) {
    uint32_t v = 0;
    if (st.arg(0).empty()) return "missing router ID";
    if (!parse_ipv4(st.arg(0), v)) return "bad router ID";
    if (st.vrf.empty()) p.cfg().router_id = v;
    return nullptr;
}

const char *ro_as(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing AS number";
    if (st.vrf.empty()) {
        p.cfg().as_number.assign(st.arg(0));
        p.cfg().as_number_line = st.line;
        p.cfg().as_value = 0; /* the last statement holds, even when the records cannot */
        text::parse_int32(st.arg(0), 1, INT32_MAX, p.cfg().as_value);
    }
    return nullptr;
}

/* "routing-options fate-sharing group G cost N | from A [to B]" of the main instance. */
const char *ro_fate_sharing(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty() || st.nargs() == 0) return nullptr;
    std::string args;
    for (std::size_t i = 0; i < st.nargs(); ++i) args.append(i ? " " : "").append(st.arg(i));
    protocol_junos_fate_sharing(p.cfg().fate_sharing, st.at(3), args, st.line);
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
    for (std::string_view o : kOptions)
        if (w == o) return true;
    return false;
}

/* "next-hop A", "next-hop [ A B ]", "next-hop ge-0/0/0.0", "qualified-next-hop A ..." at word
 * `at` of a static route: a route per next hop, sharing the destination and the options read. */
const char *static_next_hops(JunosParser &p, const Stmt &st, std::size_t idx, std::size_t at) {
    const bool qualified = st.arg(at) == "qualified-next-hop";
    bool any = false;
    for (std::size_t i = at + 1; i < st.nargs(); ++i) {
        std::string_view w = st.arg(i);
        if (w == "[" || w == "]") continue;
        if (static_route_option(w)) break;
        if (qualified && i > at + 1) break; /* its options (preference, metric) follow the address */
        uint32_t hop = 0;
        bool is_addr = parse_ipv4(w, hop);
        StaticRoute *route = &p.cfg().static_routes[idx];
        bool taken = route->next_hop_given || !route->interface.empty();
        if (taken) {
            if ((is_addr && route->next_hop_given && route->next_hop == hop) || (!is_addr && route->interface == w)) continue;
            StaticRoute copy = *route;
            copy.next_hop = 0;
            copy.next_hop_given = false;
            copy.interface.clear();
            p.cfg().static_routes.push_back(std::move(copy));
            route = &p.cfg().static_routes.back();
        }
        if (is_addr) {
            route->next_hop = hop;
            route->next_hop_given = true;
        } else route->interface.assign(w);
        any = true;
    }
    return any ? nullptr : "missing next hop";
}

/* "routing-options forwarding-table export P | [ P ... ]": the policies applied to the routes the
 * main instance installs in the forwarding table; the model keeps none of a routing instance. */
const char *ro_forwarding_export(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty())
        return "forwarding-table policies of a routing instance not read: the model keeps the main instance's only";
    std::size_t added = 0;
    for (std::size_t i = 0; i < st.nargs(); ++i) {
        const std::string_view name = st.arg(i);
        if (name == "[" || name == "]") continue;
        std::vector<std::string> &all = p.cfg().forwarding_policies;
        if (std::find(all.begin(), all.end(), name) == all.end()) all.emplace_back(name);
        ++added;
    }
    return added > 0 ? nullptr : "missing policy";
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

/* "routing-options static route P OPTION [VALUE] [OPTION ...]": the route's options, several
 * of them given on one line too ("next-hop 10.0.0.1 no-install"). */
const char *ro_static_route(JunosParser &p, const Stmt &st) {
    Address dest;
    if (!text::parse_prefix(st.at(3), dest)) return "bad destination";
    std::size_t idx = p.static_route(st.vrf, dest, st.line);
    const char *reason = nullptr;
    std::size_t hops_at = SIZE_MAX;
    for (std::size_t at = 0; at < st.nargs();) {
        const std::string_view what = st.arg(at);
        if (what == "discard" || what == "reject") {
            p.cfg().static_routes[idx].discard = true;
            ++at;
        } else if (what == "preference") {
            int64_t pref = 0;
            if (!text::parse_int(st.arg(at + 1), 0, 4294967295LL, pref)) return "bad preference";
            /* a route's distance in the records is 0..255 */
            if (pref <= 255) p.cfg().static_routes[idx].distance = static_cast<int32_t>(pref);
            else add_issue(p.cfg(), "routing-options static route", "preference above 255 not read", st.line);
            at += 2;
        } else if (what == "tag") {
            int64_t tag = 0;
            if (!text::parse_int(st.arg(at + 1), 0, 4294967295LL, tag)) return "bad tag";
            /* the route is kept; a tag the records cannot hold is reported, not cut down */
            if (tag <= INT32_MAX) p.cfg().static_routes[idx].tag = static_cast<int32_t>(tag);
            else add_issue(p.cfg(), "routing-options static route", "tag above 2147483647 not read", st.line);
            at += 2;
        } else if (what == "metric") {
            int64_t metric = 0;
            if (!text::parse_int(st.arg(at + 1), 0, 4294967295LL, metric)) return "bad metric";
            /* the route is kept; a metric the records cannot hold is reported, not cut down */
            if (metric <= INT32_MAX) p.cfg().static_routes[idx].metric = static_cast<int32_t>(metric);
            else add_issue(p.cfg(), "routing-options static route", "metric above 2147483647 not read", st.line);
            at += 2;
        } else if (what == "community") {
            /* "community C" or "community [ C ... ]": each community once, in the order written */
            std::vector<std::string> &communities = p.cfg().static_routes[idx].communities;
            const std::size_t first = at + 1;
            at = first;
            const bool list = st.arg(at) == "[";
            if (list) ++at;
            for (; at < st.nargs() && !(list ? st.arg(at) == "]" : at > first); ++at)
                if (std::find(communities.begin(), communities.end(), st.arg(at)) == communities.end())
                    communities.emplace_back(st.arg(at));
            if (list && at < st.nargs()) ++at; /* the closing bracket */
            if (communities.empty()) return "missing community";
        } else if (what == "no-readvertise" || what == "readvertise") {
            p.cfg().static_routes[idx].no_readvertise = what == "no-readvertise";
            ++at;
        } else if (what == "no-install") {
            /* the model keeps no mark for a route kept out of the forwarding table */
            reason = "no-install not read";
            ++at;
        } else if (what == "next-table") {
            if (st.arg(at + 1).empty()) return "missing table";
            p.cfg().static_routes[idx].next_table.assign(st.arg(at + 1));
            at += 2;
        } else if (what == "next-hop" || what == "qualified-next-hop") {
            /* read once the route's other options are: a route per next hop copies them */
            hops_at = at++;
            while (at < st.nargs() && !static_route_option(st.arg(at))) ++at;
            if (what == "qualified-next-hop") break; /* the options after its address are its own */
        } else {
            break; /* options the model has no place for */
        }
    }
    if (hops_at != SIZE_MAX) {
        if (const char *r = static_next_hops(p, st, idx, hops_at)) return r;
    }
    return reason;
}

/* "routing-options aggregate route P [policy X] [as-path ...] [discard]": an aggregate route. */
const char *ro_aggregate(JunosParser &p, const Stmt &st) {
    Address prefix;
    if (!text::parse_prefix(st.at(3), prefix)) return "bad aggregate prefix";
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
        p.cfg().aggregates.push_back(std::move(a));
        agg = &p.cfg().aggregates.back();
    }
    if (st.arg(0) == "policy") {
        if (st.arg(1).empty()) return "missing policy";
        agg->policy.assign(st.arg(1));
    }
    return nullptr;
}

/* ---- handlers: protocols --------------------------------------------------------------------------- */

Setting setting_from(const Stmt &st, std::size_t from) {
    Setting s;
    s.key.assign(st.at(from));
    s.args = text::join(st.path, from + 1);
    s.line = st.line;
    return s;
}

const char *proto_generic(JunosParser &p, const Stmt &st) {
    if (st.path.size() < 3) return nullptr;
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    proc.settings.push_back(setting_from(st, 2));
    return nullptr;
}

/* Multicast statements, read by the multicast readers. Of a routing instance only the interface
 * statements ("pim|igmp interface X ...") are read: the interfaces have records of their own,
 * while the device's multicast settings (RPs, MSDP, limits) are the main instance's. */
const char *proto_multicast(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty() && !(st.path.size() > 3 && (st.at(1) == "pim" || st.at(1) == "igmp") && st.at(2) == "interface"))
        return nullptr;
    return mc_junos(p.cfg().multicast, st.path);
}

/* MPLS, LDP and RSVP statements of the main instance, read by the MPLS readers; those of routing
 * instances are not modelled (reported). */
const char *proto_mpls(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty()) {
        if (st.at(1) == "mpls" || st.at(1) == "ldp" || st.at(1) == "rsvp")
            add_issue(p.cfg(), "routing-instances " + std::string(st.vrf) + " protocols " + std::string(st.at(1)),
                      "not read: the model keeps MPLS for the main instance only", st.line);
        return nullptr;
    }
    const char *reason = mpls_junos(p.cfg().mpls, st.path);
    const std::size_t words = mpls_junos_unread_words(reason);
    if (words == 0) return reason;
    /* reported by its leading words ("protocols mpls statistics", "protocols mpls interface X
     * bandwidth"), so that each statement keeps its line */
    add_issue(p.cfg(), text::join(st.path.first(std::min(st.path.size(), words)), 0), reason, st.line);
    return nullptr;
}

/* A protocol the model has no place for ("protocols ospf3"): reported once per block. */
const char *proto_not_modelled(JunosParser &, const Stmt &) { return "protocol not read: the model has no place for it"; }

/* "protocols ospf traffic-engineering": read by the MPLS readers, kept in generic form as before. */
const char *proto_ospf_te(JunosParser &p, const Stmt &st) {
    if (const char *err = proto_mpls(p, st)) return err;
    return proto_generic(p, st);
}

/* "protocols ospf area A label-switched-path L metric M", "protocols isis label-switched-path L
 * level N metric M": LSPs announced to the IGP, read by the MPLS readers and kept as before. */
const char *ospf_area_lsp(JunosParser &p, const Stmt &st);
const char *isis_lsp(JunosParser &p, const Stmt &st) {
    if (const char *err = proto_mpls(p, st)) return err;
    return proto_generic(p, st);
}

/* "protocols l2circuit ...", "protocols connections ...", "routing-options route-distinguisher-id":
 * read by the VPN readers (main instance only). */
const char *main_vpn(JunosParser &p, const Stmt &st) {
    if (!st.vrf.empty()) return text::kNotTaken;
    return vpn_junos_main(p.cfg(), st.path, st.line);
}

/* "routing-options srlg NAME srlg-value N": the numbers of the SRLG names that MPLS interfaces use. */
const char *ro_srlg(JunosParser &p, const Stmt &st) { return proto_mpls(p, st); }

/* A statement under an interface named in an OSPF area or the IS-IS protocol: read, and kept in
 * generic form too; false when it is no OSPF interface value. */
bool process_interface_setting(ProcessInterface &pi, Setting s) {
    const bool ospf = protocol_junos_process_interface(pi.protocol, s.key, s.args);
    pi.settings.push_back(std::move(s));
    return ospf;
}

/* An OSPF area's interface: what the model has no place for ("authentication", "bfd-liveness-
 * detection", "ldp-synchronization" ...) is reported by its keyword alone (it may hold a key). */
const char *ospf_area_interface(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    AreaId area;
    if (!text::read_area_id(st.at(3), area)) return "unreadable OSPF area";
    ProcessInterface &pi = p.process_interface(proc, st.at(5), st.at(3), area);
    if (st.nargs() == 0) return nullptr;
    if (st.arg(0) == "passive") pi.passive = true;
    else if (!process_interface_setting(pi, setting_from(st, st.first_arg)))
        add_issue(p.cfg(), st.arg(0), "OSPF interface statement not read", st.line);
    return nullptr;
}

const char *ospf_area(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process(st.at(1), st.vrf, st.line);
    AreaId area;
    if (!text::read_area_id(st.at(3), area)) return "unreadable OSPF area";
    if (st.nargs() > 0) proc.settings.push_back(setting_from(st, 2));
    return nullptr;
}

const char *ospf_area_lsp(JunosParser &p, const Stmt &st) {
    if (const char *err = proto_mpls(p, st)) return err;
    return ospf_area(p, st);
}

const char *bgp_local_as(JunosParser &p, const Stmt &st) {
    if (st.arg(0).empty()) return "missing AS number";
    p.process("bgp", st.vrf, st.line).id.assign(st.arg(0));
    return nullptr;
}

void neighbor_attr(Neighbor &n, const Stmt &st, std::size_t from) {
    std::string_view what = st.at(from);
    if (what.empty()) return;
    if (what == "peer-as") {
        n.remote_as.assign(st.at(from + 1));
        n.remote_as_line = st.line;
    } else if (what == "description") n.description.assign(st.at(from + 1));
    else if (what == "local-address") n.update_source.assign(st.at(from + 1));
    else n.settings.push_back(setting_from(st, from));
}

const char *bgp_group(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    Neighbor &g = p.neighbor(proc, st.at(3), {});
    g.is_group = true;
    neighbor_attr(g, st, 4);
    return nullptr;
}

const char *bgp_group_neighbor(JunosParser &p, const Stmt &st) {
    uint32_t v = 0;
    if (!parse_ipv4(st.at(5), v)) return "bad neighbor address";
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    p.neighbor(proc, st.at(3), {}).is_group = true;
    Neighbor &n = p.neighbor(proc, st.at(5), st.at(3));
    neighbor_attr(n, st, 6);
    return nullptr;
}

const char *bgp_neighbor(JunosParser &p, const Stmt &st) {
    uint32_t v = 0;
    if (!parse_ipv4(st.at(3), v)) return "bad neighbor address";
    RoutingProcess &proc = p.process("bgp", st.vrf, st.line);
    neighbor_attr(p.neighbor(proc, st.at(3), {}), st, 4);
    return nullptr;
}

const char *isis_interface(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("isis", st.vrf, st.line);
    ProcessInterface &pi = p.process_interface(proc, st.at(3), {});
    if (st.arg(0) == "passive") pi.passive = true;
    else if (st.nargs() > 0) process_interface_setting(pi, setting_from(st, st.first_arg));
    return nullptr;
}

/* "protocols rip group G neighbor IF ...": the interface runs RIP; its statements are read with
 * the process's ("group G neighbor IF import P"). */
const char *rip_group_neighbor(JunosParser &p, const Stmt &st) {
    RoutingProcess &proc = p.process("rip", st.vrf, st.line);
    p.process_interface(proc, st.at(5), st.at(3));
    if (st.nargs() > 0) proc.settings.push_back(setting_from(st, 2));
    return nullptr;
}

/* ---- tables ------------------------------------------------------------------------------------- */

/* Class-of-service and firewall policer statements, and an interface unit's policers: kept
 * whole (their path) for the QoS builder. */
const char *qos_path(JunosParser &p, const Stmt &st) {
    if (p.reading_header()) return text::kNotTaken; /* a block's opening line: the statements inside it are kept */
    keep(p.cfg().qos_statements, text::join(st.path, 0), std::string(), st.line, 0);
    return nullptr;
}

const char *unit_policer(JunosParser &p, const Stmt &st) {
    if (p.reading_header()) return text::kNotTaken;
    std::string unit(st.at(1));
    unit.push_back('.');
    unit.append(st.at(3));
    keep(p.cfg().qos_statements, text::join(st.path, 0), std::move(unit), st.line, 0);
    return nullptr;
}

constexpr Row kClassOfServiceRows[] = {
    {"class-of-service", qos_path},
};

/* Policy options and firewall filters: kept whole (their path) for the policy builders; a
 * prefix-list entry also becomes an entry of the prefix filter of that name. */
const char *policy_path(JunosParser &p, const Stmt &st) {
    keep(p.cfg().policy_lines, text::join(st.path, 0), std::string(), st.line, 0);
    return nullptr;
}

const char *policy_prefix_list(JunosParser &p, const Stmt &st) {
    Address prefix;
    if (st.at(3).find(':') != std::string_view::npos) return policy_path(p, st); /* IPv6 prefixes are not read */
    if (!text::parse_prefix(st.at(3), prefix)) return "expected an IPv4 prefix";
    p.cfg().filter_statements.push_back(
        Setting{"ip prefix-list", std::string(st.at(2)) + " permit " + std::string(st.at(3)), st.line});
    return policy_path(p, st);
}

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
    {"interfaces * description", intf_description},
    {"interfaces * disable", intf_disable},
    {"interfaces * mtu", intf_mtu},
    {"interfaces * speed", intf_speed},
    {"interfaces * encapsulation", intf_encapsulation},
    {"interfaces * vlan-tagging", intf_generic},
    {"interfaces * flexible-vlan-tagging", intf_generic},
    {"interfaces * ether-options 802.3ad", intf_aggregate_member},
    {"interfaces * ether-options link-mode", intf_generic},
    {"interfaces * link-mode", intf_generic},
    {"interfaces * gigether-options 802.3ad", intf_aggregate_member},
    {"interfaces * aggregated-ether-options", intf_generic},
    {"interfaces * aggregated-ether-options minimum-links", intf_minimum_links},
    {"interfaces * aggregated-ether-options lacp", intf_lacp},
    {"interfaces * unit *", unit_create},
    {"interfaces * unit * description", unit_description},
    {"interfaces * unit * disable", unit_disable},
    {"interfaces * unit * vlan-id", unit_vlan_id},
    {"interfaces * unit * point-to-point", unit_scope<1>},
    {"interfaces * unit * multipoint", unit_scope<2>},
    {"interfaces * unit * family", unit_generic},
    {"interfaces * unit * tunnel", unit_generic},
    {"interfaces * unit * family inet address", unit_inet_address},
    {"interfaces * unit * family inet mtu", unit_inet_mtu},
    {"interfaces * unit * family inet dhcp", unit_inet_dhcp},
    {"interfaces * unit * family ethernet-switching", unit_switching},
    {"interfaces * unit * family inet policer", unit_policer},
    {"interfaces * native-vlan-id", intf_native_vlan},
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
    {"protocols isis label-switched-path", isis_lsp},
    {"protocols isis traffic-engineering", isis_lsp},
    {"protocols rip", proto_generic},
    {"protocols rip group * neighbor *", rip_group_neighbor},
    {"protocols pim", proto_multicast},
    {"protocols igmp", proto_multicast},
    {"protocols msdp", proto_multicast},
    {"protocols dvmrp", proto_multicast},
    {"protocols mpls", proto_mpls},
    {"protocols ldp", proto_mpls},
    {"protocols rsvp", proto_mpls},
    {"protocols ospf traffic-engineering", proto_ospf_te},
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
        /* Each unit of a tunnel interface (st0.1, gr-0/0/0.2, fti0.5) is a tunnel of its own. */
        u.kind = parent_kind == IntfKind::loopback ? IntfKind::loopback
                 : parent_kind == IntfKind::vlan   ? IntfKind::vlan
                 : parent_kind == IntfKind::tunnel ? IntfKind::tunnel
                                                   : IntfKind::subinterface;
        u.media = parent_media;
        u.name_speed_bps = parent_speed;
        u.line = line;
        cfg_.interfaces.push_back(std::move(u));
    }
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
                                                 AreaId area) {
    std::string key = "if " + proc.protocol + ' ' + proc.vrf + ' ';
    key.append(group).push_back(' ');
    key.append(name);
    auto [it, added] = sub_by_key_.try_emplace(std::move(key), proc.interfaces.size());
    if (added) {
        ProcessInterface pi;
        pi.name.assign(name);
        pi.area = area;
        proc.interfaces.push_back(std::move(pi));
    }
    return proc.interfaces[it->second];
}

std::size_t JunosParser::static_route(std::string_view vrf, const Address &dest, int32_t line) {
    std::string key(vrf);
    key.push_back(' ');
    key.append(std::to_string(dest.value)).push_back('/');
    key.append(std::to_string(dest.mask));
    auto [it, added] = route_by_key_.try_emplace(key, cfg_.static_routes.size());
    if (added) {
        StaticRoute r;
        r.vrf.assign(vrf);
        r.destination = dest;
        r.line = line;
        cfg_.static_routes.push_back(std::move(r));
    }
    return it->second;
}

void JunosParser::dispatch(Path path, int32_t line, std::string_view vrf) {
    if (path.empty()) return;
    std::size_t matched = 0;
    const Section *section = text::pick_row(std::span<const Section>(kSections), kSectionRule, matched,
                                            [&](std::size_t r, std::size_t &) { return kSections[r].name == path[0]; });
    if (section == nullptr) return not_modelled(path, line);
    const Row *row = text::find_row(section->rows, path, matched);
    if (row == nullptr) return not_modelled(path, line);
    Stmt st{path, matched, line, vrf};
    const ledger::Statement reading(line);
    if (const char *reason = row->handler(*this, st); reason == text::kNotTaken) {
        return;
    } else if (reason != nullptr) {
        add_issue(cfg_, text::join(path.first(std::min<std::size_t>(path.size(), 2)), 0), reason, line);
    } else {
        ++cfg_.statements;
        ledger::taken(line); /* read, unless the handler kept it for a later reader */
    }
}

void JunosParser::statement(Path path, int32_t line) {
    if (path.empty()) return;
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
        if (applied_groups_.contains(std::string(path[1]))) return;
        ledger::nothing(line, CarriesNothing::unapplied_group);
    }
    /* "routing-instances R interface X" puts X in R; its routing-options and protocols are the
     * same statements as at the top, with R as VRF. */
    if (path[0] == "routing-instances" && path.size() >= 3) {
        const ledger::Statement reading(line);
        /* Instance type, route distinguisher, targets, policies, VPLS and L2VPN settings. */
        if (const char *reason = vpn_junos_instance(cfg_, path, line); reason == nullptr) ledger::taken(line);
        else if (reason != text::kNotTaken) add_issue(cfg_, text::join(path.first(3), 0), reason, line);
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

/* A group's wildcard name ("<*>", "<ge-*>", "<xe-0/0/?>") against a name; '*' matches any run of
 * characters, '?' any one. */
bool glob_match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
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
    constexpr std::size_t kNameDepth = 4;
    for (std::size_t k = 1; k < path.size() && k <= kNameDepth; ++k) {
        std::string key = level_key(path.first(k));
        std::string seen = key;
        seen.append(path[k]);
        if (child_seen_.insert(std::move(seen)).second) children_[std::move(key)].push_back(path[k]);
    }
}

void JunosParser::groups_take(JunosParser &&collector) {
    groups_ = std::move(collector.groups_);
    applies_ = std::move(collector.applies_);
    children_ = std::move(collector.children_);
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

void JunosParser::parse_braces(std::string_view text) {
    constexpr std::size_t kMaxDepth = 64;
    Tokenizer tok(text);
    std::vector<std::string_view> path; /* words of the open blocks */
    std::vector<std::size_t> frames;    /* path size before each open block */
    std::vector<bool> inactive;         /* per open block: left out */
    std::vector<std::string_view> cur;  /* words of the statement being read */
    std::size_t skip_depth = 0;         /* blocks opened beyond the depth limit */
    std::size_t brackets = 0;           /* open "[" of the statement being read */
    int32_t cur_line = 0;
    int32_t cur_end_line = 0; /* line where the statement's last word ended */
    /* Line accounting: a block's opening line carries nothing of its own once a statement on
     * another line follows it (one on the same line decides the line's state); a closing brace
     * carries nothing on a line where no statement starts. */
    int32_t header_line = 0;    /* the opening line of the last block, while nothing followed it */
    int32_t statement_line = 0; /* where the last statement or block header started */
    auto started = [&](int32_t line) {
        if (header_line != 0 && header_line != line) ledger::nothing(header_line, CarriesNothing::block_open);
        header_line = 0;
        statement_line = line;
    };
    std::string_view t;
    bool quoted = false;
    auto drop_annotations = [&]() -> bool {
        /* "inactive: X ..." is left out; "protect:" and "replace:" only annotate. */
        bool is_inactive = false;
        while (!cur.empty() && (cur[0] == "inactive:" || cur[0] == "protect:" || cur[0] == "replace:")) {
            is_inactive = is_inactive || cur[0] == "inactive:";
            cur.erase(cur.begin());
        }
        return is_inactive || (!inactive.empty() && inactive.back());
    };
    auto emit = [&](bool skip) {
        if (!cur.empty()) started(cur_line);
        if (!skip && !cur.empty()) {
            std::size_t base = path.size();
            path.insert(path.end(), cur.begin(), cur.end());
            statement(Path(path), cur_line);
            path.resize(base);
            ledger::follow(cur_line, cur_end_line); /* a statement over several lines */
        } else if (!cur.empty()) {
            ledger::nothing_span(cur_line, cur_end_line, CarriesNothing::inactive);
        }
        cur.clear();
    };
    while (tok.next(t, quoted)) {
        /* A word on a new line while a statement is open: that statement lacked its ';'. It
         * ends at its line, and the rest of the block is read as usual. */
        if (!cur.empty() && skip_depth == 0 && brackets == 0 && tok.start_line() > cur_end_line &&
            (quoted || (t != ";" && t != "{" && t != "]"))) {
            add_issue(cfg_, cur[0], "statement without ';'", cur_line);
            emit(drop_annotations());
        }
        if (cur.empty()) {
            cur_line = tok.start_line();
            brackets = 0;
        }
        cur_end_line = tok.line();
        if (!quoted && t == "[") ++brackets;
        else if (!quoted && t == "]" && brackets > 0) --brackets;
        if (!quoted && t == ";") {
            if (skip_depth == 0) emit(drop_annotations());
            cur.clear();
        } else if (!quoted && t == "{") {
            if (skip_depth > 0 || frames.size() >= kMaxDepth) {
                if (skip_depth == 0) add_issue(cfg_, "{", "blocks nested too deep", tok.line());
                ++skip_depth;
                cur.clear();
                continue;
            }
            bool skip = drop_annotations();
            if (cur.empty()) add_issue(cfg_, "{", "block without name", tok.line());
            if (!cur.empty()) started(cur_line);
            if (!skip && !cur.empty()) {
                path.insert(path.end(), cur.begin(), cur.end());
                header_ = true;
                statement(Path(path), cur_line);
                header_ = false;
                path.resize(path.size() - cur.size());
                header_line = cur_line;
            } else if (skip) {
                ledger::nothing_span(cur_line, tok.line(), CarriesNothing::inactive);
            }
            frames.push_back(path.size());
            path.insert(path.end(), cur.begin(), cur.end());
            inactive.push_back(skip);
            cur.clear();
        } else if (!quoted && t == "}") {
            if (skip_depth > 0) {
                --skip_depth;
                cur.clear();
                continue;
            }
            if (!cur.empty()) {
                add_issue(cfg_, cur[0], "statement without ';'", cur_line);
                emit(drop_annotations());
            }
            if (frames.empty()) {
                add_issue(cfg_, "}", "unbalanced '}'", tok.line());
                continue;
            }
            /* A block left out: its closing line too. An empty block's opening line is a
             * statement of its own (the handler of its path took it, or it stays unaccounted). */
            header_line = 0;
            if (tok.line() != statement_line)
                ledger::nothing(tok.line(), inactive.back() ? CarriesNothing::inactive : CarriesNothing::block_end);
            path.resize(frames.back());
            frames.pop_back();
            inactive.pop_back();
        } else {
            if (skip_depth == 0 && cur.size() < 4096) cur.push_back(t);
        }
    }
    if (!cur.empty() || !frames.empty() || skip_depth > 0 || tok.unterminated) {
        cfg_.truncated = true;
        add_issue(cfg_, path.empty() ? std::string_view("configuration") : path[0], "configuration ends inside a statement",
                  tok.line());
        if (!cur.empty() && skip_depth == 0) emit(drop_annotations());
    }
}

void JunosParser::parse_set(std::string_view text) {
    std::vector<std::string_view> words;
    auto split = [&](std::string_view line) {
        words.clear();
        Tokenizer tok(line);
        std::string_view t;
        bool quoted = false;
        while (tok.next(t, quoted) && words.size() < 4096) words.push_back(t);
    };
    /* Deactivations may follow the statements they name, so they are gathered first. */
    text::LineReader pre(text);
    text::Line line;
    while (pre.next(line)) {
        if (!line.body.starts_with("deactivate ")) continue;
        split(line.body);
        if (words.size() < 2) continue;
        deactivated_.insert(text::join(words, 1));
        deactivated_max_words_ = std::max(deactivated_max_words_, words.size() - 1);
    }
    text::LineReader reader(text);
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
        if (words[0] == "set") {
            if (words.size() < 2) {
                add_issue(cfg_, "set", "statement without path", line.number);
                continue;
            }
            statement(Path(words).subspan(1), line.number);
        }
    }
}

void JunosParser::finish() {
    if (cfg_.hostname.empty()) cfg_.hostname = group_hostname;
    for (const auto &[name, vrf] : instance_interfaces) {
        auto it = intf_by_name_.find(name);
        if (it != intf_by_name_.end()) cfg_.interfaces[it->second].vrf = vrf;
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
    native_vlans_settle();
    text::frame_relay_media_settle(cfg_);
    text::report_router_vlans(cfg_);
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
            if (syntax == Syntax::junos_set || mixed) p.parse_set(text);
            if (syntax == Syntax::junos_braces || mixed) p.parse_braces(mixed ? std::string_view(blocks) : text);
        };
        if (syntax == Syntax::junos_braces || mixed) comment_lines_mark(text);
        if (text.find("apply-groups") != std::string_view::npos) {
            DeviceConfig scratch;
            JunosParser collector(scratch);
            collector.collecting = true;
            parse(collector);
            parser.groups_take(std::move(collector));
            parser.groups_expand();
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
