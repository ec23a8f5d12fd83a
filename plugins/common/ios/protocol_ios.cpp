/* The IOS interface-protocol reader: "ip ospf", "ip router ospf|isis", the EIGRP interface
 * statements, "ip rip", "ip summary-address rip", "isis", "[no] standby", "[no] vrrp", the NX-OS
 * "hsrp" statements, "ip access-group", "ip policy", the IP services, the statements under an
 * IOS-XR OSPF or IS-IS interface and of an IOS-XR "router hsrp" block, and the objects "track"
 * names, into the typed entries of protocol_ir.h. A value read is stored with its entry (which
 * marks its line read); what the model has no place for, and words a form does not take, become
 * an issue entry that the protocol builder posts with the line. */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/protocol_read.h"

namespace rtrcfg {

namespace {

using namespace protoread;

/* A statement recognised but not read whole: its leading words as written (a secret's value is
 * masked by the report), the reason and the line. The builder posts it; it stores nothing, so it
 * leaves the line to that report. */
void add_issue(std::vector<IntfProtocol> &out, std::string_view key, const char *reason, int32_t line) {
    out.push_back(entry(IntfProtoKind::issue, IntfProtoIssue{std::string(key), reason, line}));
}

constexpr char kUnexpectedWords[] = "the words after the value not read";

/* ---- the interface statement table ---- */

/* One statement of an interface: its words (keywords included), the entries it adds to, its line
 * and the first word after the row's pattern. A handler stores what it reads (put()) and returns
 * nullptr, or the reason the rest is not read; `named` is how many leading words name the
 * statement in that report (the row's pattern when left 0). */
struct In {
    std::vector<IntfProtocol> &out;
    Words w;
    std::size_t at;
    int32_t line;
    std::size_t named = 0;
};

/* Stores one entry read from the statement being read: its line is read, and kept with the entry
 * for what the builder finds wrong with it later (a tracked object that tracks no interface). */
void put(std::vector<IntfProtocol> &out, IntfProtocol e) {
    e.line = ledger::statement_line();
    store_back(out, std::move(e));
}

/* True when no word follows word `at`. */
bool ends(Words w, std::size_t at) { return at >= w.size(); }

/* The reason for words left after a value read from word `at` on (none left: nullptr); the
 * report names the whole statement. */
const char *rest_of(In &in, std::size_t at) {
    if (ends(in.w, at)) return nullptr;
    in.named = in.w.size();
    return kUnexpectedWords;
}

/* ---- OSPF ---- */

OspfValue ospf_value(IntfProtoValue value) {
    OspfValue v;
    v.value = value;
    return v;
}

void put_ospf(std::vector<IntfProtocol> &out, const OspfValue &v) { put(out, entry(IntfProtoKind::ospf, v)); }

/* "ip ospf cost N" (1..65535), "priority N" (0..255). */
template <IntfProtoValue Value, int32_t Min, int32_t Max>
const char *ospf_number(In &in) {
    OspfValue v = ospf_value(Value);
    if (!parse_int32(word(in.w, in.at), Min, Max, v.setting)) return "unreadable OSPF interface value";
    put_ospf(in.out, v);
    return rest_of(in, in.at + 1);
}

/* "ip ospf hello-interval S", "dead-interval S", "retransmit-interval S", "transmit-delay S";
 * the sub-second "dead-interval minimal hello-multiplier N" has no place in the model. */
template <IntfProtoValue Value, int32_t Min>
const char *ospf_seconds(In &in) {
    if (iequals(word(in.w, in.at), "minimal")) {
        in.named = in.at + 1;
        return text::kNotModelled;
    }
    OspfValue v = ospf_value(Value);
    if (!parse_whole_seconds(word(in.w, in.at), v.seconds) || *v.seconds < Min || *v.seconds > 65535.0)
        return "unreadable OSPF interface value";
    put_ospf(in.out, v);
    return rest_of(in, in.at + 1);
}

/* "ip ospf demand-circuit"; "demand-circuit ignore" (no demand circuit towards this router) has
 * no place. */
const char *ospf_demand_circuit(In &in) {
    if (!ends(in.w, in.at)) {
        in.named = in.at + 1;
        return text::kNotModelled;
    }
    put_ospf(in.out, ospf_value(IntfProtoValue::demand_circuit));
    return nullptr;
}

/* "ip ospf network point-to-point|broadcast|non-broadcast|point-to-multipoint [non-broadcast]":
 * a point-to-multipoint network without broadcasts is an NBMA one. */
const char *ospf_network(In &in) {
    OspfValue v = ospf_value(IntfProtoValue::network_type);
    const std::string_view t = word(in.w, in.at);
    std::size_t next = in.at + 1;
    if (iequals(t, "point-to-point")) v.network = OspfNetwork::point_to_point;
    else if (iequals(t, "broadcast")) v.network = OspfNetwork::broadcast;
    else if (iequals(t, "non-broadcast")) v.network = OspfNetwork::nonbroadcast;
    else if (iequals(t, "point-to-multipoint")) {
        v.network = OspfNetwork::point_to_multipoint;
        if (iequals(word(in.w, next), "non-broadcast")) v.network = OspfNetwork::point_to_multipoint_nonbroadcast, ++next;
    } else {
        in.named = in.at + 1;
        return "unreadable OSPF network type";
    }
    put_ospf(in.out, v);
    return rest_of(in, next);
}

/* NX-OS "ip ospf passive-interface", the switches' "isis passive": the interface forms no
 * adjacency (its prefixes are still advertised). */
template <IntfProtoKind Kind, class Value>
const char *passive(In &in) {
    Value v;
    v.value = IntfProtoValue::passive;
    v.on = true;
    put(in.out, entry(Kind, v));
    return rest_of(in, in.at);
}

/* "ip ospf database-filter all out": no LSAs are flooded out of the interface. */
const char *ospf_database_filter(In &in) {
    if (!iequals(word(in.w, in.at), "all") || !iequals(word(in.w, in.at + 1), "out")) return "unreadable OSPF interface value";
    put_ospf(in.out, ospf_value(IntfProtoValue::database_filter));
    return rest_of(in, in.at + 2);
}

/* "PROCESS area A [secondaries none]" from word `at`: the interface runs the process in the area
 * ("ip ospf P area A", and the NX-OS and IOS form "ip router ospf P area A"). Advertising no
 * secondary addresses has no place in the model. */
const char *ospf_membership(In &in, std::size_t at) {
    if (!iequals(word(in.w, at + 1), "area")) return nullptr;
    OspfMembership m;
    m.process.assign(word(in.w, at));
    if (word(in.w, at + 2).empty()) return "missing area";
    if (!text::read_area_id(word(in.w, at + 2), m.area)) return "unreadable OSPF area";
    put(in.out, entry(IntfProtoKind::ospf_member, std::move(m)));
    if (ends(in.w, at + 3)) return nullptr;
    in.named = in.w.size();
    return iequals(word(in.w, at + 3), "secondaries") ? text::kNotModelled : kUnexpectedWords;
}

/* "ip ospf PROCESS area A"; any other "ip ospf" statement (authentication, keys, MTU checks, BFD,
 * TTL security ...) has no place in the model, reported by its keyword without its values. */
const char *ospf_other(In &in) {
    if (iequals(word(in.w, in.at + 1), "area")) {
        in.named = in.at;
        return ospf_membership(in, in.at);
    }
    in.named = in.at + 1;
    return word(in.w, in.at).empty() ? "missing OSPF interface value" : text::kNotModelled;
}

/* A form whose value the model has a place for that no reader stores yet ("ip ospf multi-area
 * AREA"), named by the row's pattern. */
const char *not_read_yet(In &) { return text::kNotReadYet; }

/* "ip router ospf PROCESS area A". */
const char *router_ospf(In &in) { return iequals(word(in.w, in.at + 1), "area") ? ospf_membership(in, in.at) : "missing area"; }

/* "ip router isis [TAG]": the interface runs the process named TAG (the only one without). */
const char *router_isis(In &in) {
    put(in.out, entry(IntfProtoKind::isis_member, ProcessMembership{std::string(word(in.w, in.at))}));
    return rest_of(in, in.at + 1);
}

/* NX-OS "ip router eigrp TAG" and "ip router rip TAG": the interface runs the process. */
template <IntfProtoKind Kind>
const char *router_member(In &in) {
    if (word(in.w, in.at).empty()) return "missing process";
    put(in.out, entry(Kind, ProcessMembership{std::string(word(in.w, in.at))}));
    return rest_of(in, in.at + 1);
}

/* "ip router" of another protocol (IPv6, multicast ...): no place in the model. */
const char *router_other(In &in) {
    in.named = in.at + 1;
    return text::kNotModelled;
}

/* ---- EIGRP ---- */

/* The AS of "... eigrp AS ..." at word `at` (0 when it is no AS number). */
int32_t eigrp_as_at(Words w, std::size_t at) {
    int32_t as = 0;
    return parse_int32(word(w, at), 1, 65535, as) ? as : 0;
}

EigrpValue eigrp_value(int32_t as, IntfProtoValue value) {
    EigrpValue v;
    v.as = as;
    v.value = value;
    return v;
}

void put_eigrp(std::vector<IntfProtocol> &out, EigrpValue v) { put(out, entry(IntfProtoKind::eigrp, std::move(v))); }

/* "ip hello-interval eigrp AS S", "ip hold-time eigrp AS S" (`at`: the AS). */
template <IntfProtoValue Value>
const char *eigrp_seconds(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    EigrpValue v = eigrp_value(as, Value);
    if (as == 0 || !parse_whole_seconds(word(in.w, in.at + 1), v.seconds) || *v.seconds < 1.0 || *v.seconds > 65535.0)
        return "unreadable EIGRP interface value";
    put_eigrp(in.out, v);
    return rest_of(in, in.at + 2);
}

/* "ip bandwidth-percent eigrp AS N". */
const char *eigrp_bandwidth_percent(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    EigrpValue v = eigrp_value(as, IntfProtoValue::bandwidth_percent);
    if (as == 0 || !parse_int32(word(in.w, in.at + 1), 1, 999999, v.percent)) return "unreadable EIGRP interface value";
    put_eigrp(in.out, v);
    return rest_of(in, in.at + 2);
}

/* "[no] ip split-horizon eigrp AS". */
const char *eigrp_split_horizon(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    if (as == 0) return "unreadable EIGRP interface value";
    EigrpValue v = eigrp_value(as, IntfProtoValue::split_horizon);
    v.on = !iequals(word(in.w, 0), "no");
    put_eigrp(in.out, v);
    return rest_of(in, in.at + 1);
}

/* NX-OS "ip passive-interface eigrp TAG": the interface sends no EIGRP hellos. */
const char *eigrp_passive(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    if (as == 0) return "unreadable EIGRP interface value";
    EigrpValue v = eigrp_value(as, IntfProtoValue::passive);
    v.on = true;
    put_eigrp(in.out, v);
    return rest_of(in, in.at + 1);
}

/* "A M" or "A/LEN" at word `at` into `prefix`; the word after it, or 0 when it reads not. */
std::size_t prefix_at(Words w, std::size_t at, Address &prefix) {
    if (text::parse_prefix(word(w, at), prefix)) return at + 1;
    if (parse_ipv4(word(w, at), prefix.value) && text::parse_mask(word(w, at + 1), prefix.mask)) return at + 2;
    return 0;
}

/* "ip summary-address eigrp AS A M|A/LEN [DISTANCE]"; a summary's leak map has no place. */
const char *eigrp_summary(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    Address prefix;
    const std::size_t next = prefix_at(in.w, in.at + 1, prefix);
    if (as == 0 || next == 0) return "unreadable EIGRP summary address";
    SummaryAddress summary{as, prefix.value, prefix.mask, {}};
    std::size_t rest = next;
    if (int32_t distance = 0; parse_int32(word(in.w, rest), 1, 255, distance)) {
        summary.distance = distance;
        ++rest;
    }
    put(in.out, entry(IntfProtoKind::eigrp_summary, summary));
    if (iequals(word(in.w, rest), "leak-map")) {
        in.named = rest + 1;
        return "a summary's leak map has no place in the model; not read";
    }
    return rest_of(in, rest);
}

/* "ip authentication mode eigrp AS md5", "ip authentication key-chain eigrp AS NAME"; the
 * HMAC-SHA-256 mode has no place in the model. */
const char *eigrp_auth_mode(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    if (as == 0) return "unreadable EIGRP authentication";
    if (!iequals(word(in.w, in.at + 1), "md5")) {
        in.named = in.at + 2;
        return iequals(word(in.w, in.at + 1), "hmac-sha-256") ? "HMAC-SHA-256 authentication has no place in the model; not read"
                                                              : "unreadable EIGRP authentication";
    }
    put_eigrp(in.out, eigrp_value(as, IntfProtoValue::auth_md5));
    return rest_of(in, in.at + 2);
}

const char *eigrp_key_chain(In &in) {
    const int32_t as = eigrp_as_at(in.w, in.at);
    if (as == 0 || word(in.w, in.at + 1).empty()) return "unreadable EIGRP authentication";
    EigrpValue v = eigrp_value(as, IntfProtoValue::auth_key_chain);
    v.key_chain.assign(word(in.w, in.at + 1));
    put_eigrp(in.out, std::move(v));
    return rest_of(in, in.at + 2);
}

/* "ip hello-interval|hold-time|bandwidth-percent|authentication ..." of another protocol than
 * EIGRP (NX-OS names a process by its tag where this reader takes an AS). */
const char *eigrp_other(In &in) {
    in.named = std::max<std::size_t>(in.at + 1, 3);
    return "unreadable EIGRP interface value";
}

/* ---- RIP ---- */

/* The versions of "1", "2" or "1 2" from word `at`, as RipVersion bits; 0 when none reads. `next`
 * receives the first word after them. */
int32_t rip_version_code(Words w, std::size_t at, std::size_t &next) {
    int32_t code = 0, v = 0;
    for (next = at; next < w.size() && parse_int32(w[next], 1, 2, v); ++next) code |= v == 1 ? kRipVersion1 : kRipVersion2;
    return code;
}

/* "ip rip send|receive version 1|2 ...": the versions' bits. */
const char *rip_version(In &in) {
    std::size_t k = in.at;
    const int32_t code = rip_version_code(in.w, in.at, k);
    if (code == 0) return "unreadable RIP version";
    put(in.out, entry(IntfProtoKind::rip_version, RipVersion{iequals(word(in.w, 2), "send"), code}));
    return rest_of(in, k);
}

const char *rip_triggered(In &in) {
    put(in.out, entry(IntfProtoKind::rip_triggered));
    return rest_of(in, in.at);
}

/* NX-OS "ip rip passive-interface": the interface sends no RIP updates (it still receives). */
const char *rip_passive(In &in) {
    put(in.out, entry(IntfProtoKind::rip_passive));
    return rest_of(in, in.at);
}

/* "ip rip authentication ...", "v2-broadcast", "advertise", "initial-delay" ...: no place in the
 * model. */
const char *rip_other(In &in) {
    in.named = in.at + 1;
    return word(in.w, in.at).empty() ? "missing RIP interface value" : text::kNotModelled;
}

/* "ip summary-address rip A M": the interface summarises what it advertises. The model keeps
 * that it does, not the summary's prefix, which is reported. */
const char *rip_summary(In &in) {
    Address prefix;
    const std::size_t next = prefix_at(in.w, in.at, prefix);
    if (next == 0) return "unreadable RIP summary address";
    put(in.out, entry(IntfProtoKind::rip_summary, SummaryAddress{0, prefix.value, prefix.mask, {}}));
    if (const char *why = rest_of(in, next)) return why;
    return "the summary's prefix has no place in the model (the interface shows summarisation on); not read";
}

/* "ip split-horizon" (RIP's default, stated) and "no ip split-horizon" (RIP: none). */
const char *rip_split_horizon(In &in) {
    put(in.out, entry(IntfProtoKind::rip_no_split, RipSplitHorizon{!iequals(word(in.w, 0), "no")}));
    return rest_of(in, in.at);
}

/* ---- IS-IS ---- */

/* A trailing "level-1|level-2" at word `at` into `levels` (both when there is none); the word
 * after it, or 0 for another word. */
std::size_t isis_level_at(Words w, std::size_t at, IsisLevels &levels) {
    const std::string_view level = word(w, at);
    if (level.empty()) return at;
    if (iequals(level, "level-1")) levels.level_2 = false;
    else if (iequals(level, "level-2")) levels.level_1 = false;
    else return 0;
    return at + 1;
}

void put_isis(std::vector<IntfProtocol> &out, IsisValue v) { put(out, entry(IntfProtoKind::isis, std::move(v))); }

/* Stores `v` with the levels a trailing "level-1|level-2" at word `at` names (the words after it
 * are reported); another word there is reported with the statement whole. */
const char *put_for_levels(In &in, IsisValue v, std::size_t at) {
    const std::size_t next = isis_level_at(in.w, at, v.levels);
    if (next == 0) {
        in.named = in.w.size();
        return kUnexpectedWords;
    }
    put_isis(in.out, std::move(v));
    return rest_of(in, next);
}

IsisValue isis_value(IntfProtoValue value) {
    IsisValue v;
    v.value = value;
    return v;
}

/* A number from Min to Max, with a level ("isis metric N [level-N]" ...): `Seconds` keeps it in
 * `seconds` (timers), else in `setting`. */
template <IntfProtoValue Value, int32_t Min, int32_t Max, bool Seconds, bool Levels>
const char *isis_number(In &in) {
    IsisValue e = isis_value(Value);
    int32_t v = 0;
    if (Value == IntfProtoValue::metric && iequals(word(in.w, in.at), "maximum")) {
        /* the largest metric the level's metric style allows: the builder knows the style */
        e.maximum = true;
        return put_for_levels(in, e, in.at + 1);
    }
    if (Value == IntfProtoValue::hello_interval && iequals(word(in.w, in.at), "minimal")) {
        in.named = in.at + 1;
        return "a sub-second IS-IS hello interval has no place in the model; not read";
    }
    if (!parse_int32(word(in.w, in.at), Min, Max, v)) return "unreadable IS-IS interface value";
    if (Seconds) e.seconds = v;
    else e.setting = v;
    if (Levels) return put_for_levels(in, e, in.at + 1);
    put_isis(in.out, e);
    return rest_of(in, in.at + 1);
}

/* "isis circuit-type level-1|level-1-2|level-2-only" ("level-2" in some releases). */
const char *isis_circuit_type(In &in) {
    IsisValue v = isis_value(IntfProtoValue::circuit_type);
    const std::string_view t = word(in.w, in.at);
    if (iequals(t, "level-1")) v.circuit = IsisCircuit::level_1;
    else if (iequals(t, "level-2-only") || iequals(t, "level-2")) v.circuit = IsisCircuit::level_2_only;
    else if (iequals(t, "level-1-2")) v.circuit = IsisCircuit::level_1_2;
    else return "unreadable IS-IS circuit type";
    put_isis(in.out, v);
    return rest_of(in, in.at + 1);
}

const char *isis_point_to_point(In &in) {
    put_isis(in.out, isis_value(IntfProtoValue::point_to_point));
    return rest_of(in, in.at);
}

/* "isis password PASSWORD [level-1|level-2]": the hello password of the levels (a secret: kept
 * only in the entry, never in a report). */
const char *isis_password(In &in) {
    IsisValue v = isis_value(IntfProtoValue::password);
    if (word(in.w, in.at).empty()) return "missing IS-IS password";
    v.password.assign(word(in.w, in.at));
    const std::size_t next = isis_level_at(in.w, in.at + 1, v.levels);
    if (next == 0 || !ends(in.w, next)) {
        in.named = in.at; /* the report names the statement, not the password */
        return "unreadable IS-IS password level";
    }
    put_isis(in.out, std::move(v));
    return nullptr;
}

/* "isis mesh-group N|blocked". */
const char *isis_mesh_group(In &in) {
    IsisValue v = isis_value(IntfProtoValue::mesh_group);
    if (iequals(word(in.w, in.at), "blocked")) v.setting = kIsisMeshGroupBlocked;
    else if (!parse_int32(word(in.w, in.at), 1, 2147483647, v.setting)) return "unreadable IS-IS mesh group";
    put_isis(in.out, v);
    return rest_of(in, in.at + 1);
}

/* "isis enable TAG" (the form of switches' IS-IS): the interface runs the process TAG. */
const char *isis_enable(In &in) {
    if (word(in.w, in.at).empty()) return "missing IS-IS process";
    put(in.out, entry(IntfProtoKind::isis_member, ProcessMembership{std::string(word(in.w, in.at))}));
    return rest_of(in, in.at + 1);
}

/* "[no] isis hello padding [level-1|level-2]": hellos padded to the full MTU (the protocol's
 * default), or not. */
const char *isis_hello_padding(In &in) {
    IsisValue v = isis_value(IntfProtoValue::hello_padding);
    v.on = !iequals(word(in.w, 0), "no");
    return put_for_levels(in, v, in.at);
}

/* "no isis ..." and "no ip ospf ...": what the model holds without the statement, or a setting it
 * has no place for; reported by its keyword. */
const char *negated_other(In &in) {
    in.named = in.at + 1;
    return text::kNotModelled;
}

/* "isis authentication ...", "bfd", "ipv6 ...", "three-way-handshake" ...: no place in the model,
 * reported by their keyword (a key chain's name or a key never in the report). */
const char *isis_other(In &in) {
    in.named = in.at + 1;
    return word(in.w, in.at).empty() ? "missing IS-IS interface value" : text::kNotModelled;
}

/* ---- HSRP ---- */

/* The priority a tracked object's failure takes off when the statement gives no decrement, the
 * protocol's default. */
constexpr int32_t kHsrpTrackDecrement = 10;

/* "delay [minimum D] [reload R]" of HSRP or VRRP (`w` from "delay"); false for another word. */
bool read_start_delay(Words w, StartDelay &delay) {
    double d = 0.0;
    for (std::size_t i = 1; i < w.size(); i += 2) {
        if (iequals(w[i], "minimum") && parse_whole_seconds(word(w, i + 1), d)) delay.minimum = d;
        else if (iequals(w[i], "reload") && parse_whole_seconds(word(w, i + 1), d)) delay.reload = d;
        else return false;
    }
    return true;
}

/* The words of an HSRP statement after "standby" (`w`): nullptr when read whole, else the reason,
 * `key` the words that name it in the report ("standby priority"; never a key or text). A
 * statement sets a group's value (and so makes the group), or an interface-wide one ("use-bia",
 * "delay", "redirect", "mac-refresh"); one that sets nothing makes no group. */
const char *hsrp_value(std::vector<IntfProtocol> &out, Words w, std::string &key);

/* "redirect [timers ADVERTISEMENT HOLDDOWN] [unknown]" (`w` from "redirect"), or its "no" form:
 * ICMP redirects, their passive-router timers and redirects to routers not known as HSRP
 * routers. The advertisements' authentication has no place in the model. */
const char *hsrp_redirect(std::vector<IntfProtocol> &out, Words w, bool negated) {
    HsrpRedirect r;
    r.on = true;
    double d = 0.0, holddown = 0.0;
    for (std::size_t k = 1; k < w.size(); ++k) {
        if (iequals(w[k], "unknown")) {
            r.to_unknown = !negated;
        } else if (!negated && iequals(w[k], "timers") && parse_whole_seconds(word(w, k + 1), d) && d > 0.0 &&
                   parse_whole_seconds(word(w, k + 2), holddown) && holddown > 0.0) {
            r.advertisement = d;
            r.holddown = holddown;
            k += 2;
        } else {
            return "HSRP redirect setting not read";
        }
    }
    if (negated && !r.to_unknown) r.on = false; /* "no standby redirect": no redirects at all */
    put(out, entry(IntfProtoKind::hsrp_redirect, r));
    return nullptr;
}

/* A group statement that says again what an earlier one of the group said (its primary address,
 * the tracking of the same object or interface) replaces it, as the device keeps one: the earlier
 * entries of `kind` that `g` replaces leave. */
void group_value_replace(std::vector<IntfProtocol> &out, IntfProtoKind kind, const GroupStatement &g) {
    const bool primary = g.value == GroupValue::address && !g.secondary;
    const bool track = g.value == GroupValue::track_object || g.value == GroupValue::track_interface;
    if (!primary && !track) return;
    std::erase_if(out, [&](const IntfProtocol &e) {
        if (e.kind != kind) return false;
        const GroupStatement &o = e.form<GroupStatement>();
        if (o.group != g.group || o.value != g.value) return false;
        if (primary ? o.secondary : (o.object != g.object || o.interface != g.interface)) return false;
        ledger::removed(e.line);
        return true;
    });
}

void put_hsrp(std::vector<IntfProtocol> &out, GroupStatement g) {
    group_value_replace(out, IntfProtoKind::hsrp, g);
    put(out, entry(IntfProtoKind::hsrp, std::move(g)));
}

/* "authentication [text] STRING" of a group (`w` from "authentication"): the text HSRP sends in
 * the clear. The MD5 forms ("md5 key-string [0|7] KEY", "md5 key-chain NAME") have no place in the
 * model, which holds a text only: reported by their keywords, the key kept out of both. */
const char *hsrp_authentication(std::vector<IntfProtocol> &out, GroupStatement e, Words w, std::string &key) {
    std::size_t k = 1;
    if (iequals(word(w, k), "md5")) {
        key += " md5";
        return "HSRP MD5 authentication has no place in the model; not read";
    }
    if (iequals(word(w, k), "text")) ++k;
    if (word(w, k).empty()) return "HSRP authentication text not given";
    e.value = GroupValue::auth_text;
    e.text.assign(word(w, k));
    put_hsrp(out, std::move(e));
    return ends(w, k + 1) ? nullptr : kUnexpectedWords;
}

/* "preempt [delay [minimum D] [reload R] [sync S]]" (older: "preempt delay D"; IOS-XR "preempt
 * delay D"): a reload delay has no place in the group's record. */
const char *hsrp_preempt(std::vector<IntfProtocol> &out, GroupStatement e, Words w) {
    e.value = GroupValue::preempt;
    const char *why = nullptr;
    double d = 0.0;
    for (std::size_t k = 1; k < w.size(); ++k) {
        const bool timed = k + 1 < w.size() && parse_whole_seconds(w[k + 1], d);
        if (iequals(w[k], "delay") && !timed) continue; /* "delay minimum D" */
        if ((iequals(w[k], "minimum") || iequals(w[k], "delay")) && timed) e.delay = d;
        else if (iequals(w[k], "sync") && timed) e.sync = d;
        else if (iequals(w[k], "reload") && timed) why = "an HSRP preemption's reload delay has no place in the model; not read";
        else return kUnexpectedWords;
        ++k;
    }
    put_hsrp(out, e);
    return why;
}

/* "timers [msec] HELLO [msec] HOLD". */
const char *hsrp_timers(std::vector<IntfProtocol> &out, GroupStatement e, Words w) {
    double values[2] = {-1.0, -1.0};
    std::size_t k = 1;
    double d = 0.0;
    for (double &value : values) {
        const bool msec = iequals(word(w, k), "msec");
        if (msec) ++k;
        if (parse_whole_seconds(word(w, k), d)) value = msec ? d / 1000.0 : d;
        ++k;
    }
    if (values[0] <= 0.0 || values[1] <= 0.0) return "unreadable HSRP group value";
    e.value = GroupValue::timers;
    e.hello = values[0];
    e.hold = values[1];
    put_hsrp(out, e);
    return ends(w, k) ? nullptr : kUnexpectedWords;
}

/* "track OBJECT [decrement D] [shutdown]" (a tracked object's number) and the older "track
 * INTERFACE [D]": without a decrement the priority falls by 10, the protocol's default. Shutting
 * the group down when the object goes down has no place in the model: that statement makes no
 * tracking row. */
const char *hsrp_track(std::vector<IntfProtocol> &out, GroupStatement e, Words w) {
    const std::string_view what = word(w, 1);
    if (what.empty()) return "unreadable HSRP group value";
    if (parse_int32(what, 1, 1000, e.object)) {
        e.value = GroupValue::track_object;
    } else {
        e.value = GroupValue::track_interface;
        e.interface = canonical_intf_name(what, Vendor::cisco);
    }
    std::size_t k = 2;
    if (iequals(word(w, k), "decrement")) ++k;
    if (int32_t decrement = 0; parse_int32(word(w, k), 1, 255, decrement)) e.decrement = decrement, ++k;
    else if (k > 2) return "unreadable HSRP tracking decrement";
    else e.decrement = kHsrpTrackDecrement;
    /* "track 2 shutdown": no tracking row, whose decrement would say what the group does not */
    if (iequals(word(w, k), "shutdown") && ends(w, k + 1))
        return "shutting an HSRP group down with its tracked object has no place in the model; not read";
    put_hsrp(out, std::move(e));
    return ends(w, k) ? nullptr : kUnexpectedWords;
}

/* "ip [A [secondary]]": a virtual address; without one the group learns it from the active
 * router, which the model has no place for (the group is made). */
const char *hsrp_address(std::vector<IntfProtocol> &out, GroupStatement e, Words w) {
    if (word(w, 1).empty()) {
        put_hsrp(out, std::move(e)); /* the group, with no address of its own */
        return "an HSRP virtual address learned from the active router has no place in the model; not read";
    }
    if (!parse_ipv4(word(w, 1), e.address)) return "unreadable HSRP virtual address";
    e.value = GroupValue::address;
    e.secondary = iequals(word(w, 2), "secondary");
    put_hsrp(out, std::move(e));
    return ends(w, e.secondary ? 3 : 2) ? nullptr : kUnexpectedWords;
}

/* The interface-wide words: "use-bia [scope interface]", "delay [minimum D] [reload R]",
 * "redirect ...", "mac-refresh S", "version 1|2", "bfd". nullptr when `what` is none of them
 * (`done` false). */
const char *hsrp_interface_wide(std::vector<IntfProtocol> &out, Words w, std::string &key, bool &done) {
    const std::string_view what = word(w, 0);
    done = true;
    key += " ";
    key += what;
    if (iequals(what, "use-bia")) {
        put(out, entry(IntfProtoKind::hsrp_use_bia));
        return ends(w, 1) ? nullptr : text::kNotModelled; /* "scope interface" */
    }
    if (iequals(what, "redirect") || iequals(what, "redirects")) return hsrp_redirect(out, w, false);
    if (iequals(what, "version")) {
        /* HSRP version 2 (group numbers up to 4095, millisecond timers on the wire) has no place
         * in the model; version 1 is the protocol the model holds */
        return word(w, 1) == "1" && ends(w, 2) ? "HSRP version 1 is the model's own; nothing to read"
                                               : "HSRP version has no place in the model";
    }
    if (iequals(what, "delay")) {
        StartDelay delay;
        if (!read_start_delay(w, delay)) return "unreadable HSRP delay";
        put(out, entry(IntfProtoKind::hsrp_delay, delay));
        return nullptr;
    }
    if (iequals(what, "mac-refresh")) {
        HsrpMacRefresh refresh;
        if (!parse_whole_seconds(word(w, 1), refresh.seconds) || refresh.seconds < 1.0 || refresh.seconds > 255.0)
            return "unreadable HSRP MAC refresh interval";
        put(out, entry(IntfProtoKind::hsrp_mac_refresh, refresh));
        return ends(w, 2) ? nullptr : kUnexpectedWords;
    }
    if (iequals(what, "bfd")) return "HSRP setting has no place in the model";
    done = false;
    key.resize(key.size() - what.size() - 1);
    return nullptr;
}

/* "... alt standby N priority P | preempt [delay [minimum] D]": the first half is the designated
 * routing module's, the second the other module's own value of the same group. */
const char *hsrp_alt_value(std::vector<IntfProtocol> &out, Words w, std::size_t alt, std::string &key) {
    const char *first = hsrp_value(out, w.first(alt), key);
    std::vector<IntfProtocol> second;
    std::string ignored = key;
    if (iequals(word(w, alt + 1), "standby")) hsrp_value(second, w.subspan(alt + 2), ignored);
    bool read = false;
    for (IntfProtocol &e : second) {
        if (e.kind != IntfProtoKind::hsrp) continue;
        GroupValue &value = e.set<GroupStatement>().value;
        if (value == GroupValue::priority) value = GroupValue::alt_priority;
        else if (value == GroupValue::preempt) value = GroupValue::alt_preempt;
        else continue;
        put(out, std::move(e));
        read = true;
    }
    if (first != nullptr) return first;
    if (read) return nullptr;
    key = "standby alt";
    return "the second routing module's value not read";
}

const char *hsrp_value(std::vector<IntfProtocol> &out, Words w, std::string &key) {
    key = "standby";
    for (std::size_t alt = 1; alt < w.size(); ++alt)
        if (iequals(w[alt], "alt")) return hsrp_alt_value(out, w, alt, key);
    bool done = false;
    if (const char *why = hsrp_interface_wide(out, w, key, done); done) return why;
    GroupStatement e;
    e.group = 0; /* "standby ip A": group 0 */
    std::size_t i = 0;
    if (parse_int32(word(w, 0), 0, 4095, e.group)) i = 1;
    const std::string_view what = word(w, i);
    if (what.empty()) return "missing HSRP group value";
    key += " ";
    key += what;
    const Words rest = w.subspan(i);
    if (iequals(what, "ip")) return hsrp_address(out, e, rest);
    if (iequals(what, "priority")) {
        if (!parse_int32(word(rest, 1), 0, 255, e.priority)) return "unreadable HSRP group value";
        e.value = GroupValue::priority;
        put_hsrp(out, e);
        /* "priority P [forwarding-threshold lower L upper U]" (NX-OS): no place for the thresholds */
        return ends(rest, 2) ? nullptr : iequals(word(rest, 2), "forwarding-threshold") ? text::kNotModelled : kUnexpectedWords;
    }
    if (iequals(what, "preempt")) return hsrp_preempt(out, e, rest);
    if (iequals(what, "timers")) return hsrp_timers(out, e, rest);
    if (iequals(what, "track")) return hsrp_track(out, e, rest);
    if (iequals(what, "authentication")) return hsrp_authentication(out, e, rest, key);
    if ((iequals(what, "name") || iequals(what, "mac-address")) && !word(rest, 1).empty()) {
        e.value = iequals(what, "name") ? GroupValue::name : GroupValue::mac_address;
        e.name.assign(word(rest, 1));
        put_hsrp(out, std::move(e));
        return ends(rest, 2) ? nullptr : kUnexpectedWords;
    }
    if (iequals(what, "name") || iequals(what, "mac-address")) return "unreadable HSRP group value";
    /* "follow", "ipv6", "bfd" of a group and the like: no place, and no group made of them */
    return "HSRP setting not read";
}

/* ---- VRRP ---- */

/* "vrrp delay [minimum D] [reload R]"; "vrrp N ip A [secondary]", "priority P", "preempt [delay
 * minimum D]", "timers advertise [msec] T", "timers learn", "track OBJ [decrement P]",
 * "description TEXT", "authentication [text] KEY | md5 key-string [0|7] KEY | md5 key-chain NAME",
 * "shutdown"; "no vrrp N preempt|shutdown" (`w` after "vrrp"). nullptr when read whole, else the
 * reason and `key` the words naming it. A statement that sets nothing makes no group. */
const char *vrrp_value(std::vector<IntfProtocol> &out, Words w, bool negated, std::string &key) {
    key = negated ? "no vrrp" : "vrrp";
    double d = 0.0;
    if (!negated && iequals(word(w, 0), "delay")) {
        /* the interface's wait before its groups start */
        key += " delay";
        StartDelay delay;
        if (!read_start_delay(w, delay)) return "unreadable VRRP delay";
        put(out, entry(IntfProtoKind::vrrp_delay, delay));
        return nullptr;
    }
    GroupStatement e;
    if (!parse_int32(word(w, 0), 1, 255, e.group)) return "unreadable VRRP group";
    const std::string_view what = word(w, 1);
    if (what.empty()) return "missing VRRP group value";
    key += " ";
    key += what;
    int32_t v = 0;
    std::size_t next = 2;
    if (negated) {
        if (iequals(what, "preempt")) e.value = GroupValue::no_preempt;
        else if (iequals(what, "shutdown")) e.value = GroupValue::no_shutdown;
        else return text::kNotModelled;
    } else if (iequals(what, "ip")) {
        uint32_t address = 0;
        if (!parse_ipv4(word(w, 2), address)) return "unreadable VRRP virtual address";
        e.value = GroupValue::address;
        e.address_text.assign(word(w, 2));
        e.secondary = iequals(word(w, 3), "secondary");
        next = e.secondary ? 4 : 3;
    } else if (iequals(what, "priority")) {
        if (!parse_int32(word(w, 2), 1, 254, e.priority)) return "unreadable VRRP group value";
        e.value = GroupValue::priority;
        next = 3;
    } else if (iequals(what, "preempt")) {
        e.value = GroupValue::preempt;
        if (iequals(word(w, 2), "delay") && iequals(word(w, 3), "minimum") && parse_whole_seconds(word(w, 4), d)) {
            e.delay = d;
            next = 5;
        }
    } else if (iequals(what, "timers") && iequals(word(w, 2), "learn")) {
        e.value = GroupValue::learn;
        next = 3;
    } else if (iequals(what, "timers") && iequals(word(w, 2), "advertise")) {
        const bool msec = iequals(word(w, 3), "msec");
        if (!parse_whole_seconds(word(w, msec ? 4 : 3), d) || d <= 0.0) return "unreadable VRRP group value";
        e.value = GroupValue::advertise;
        e.advertise = msec ? d / 1000.0 : d;
        next = msec ? 5 : 4;
    } else if (iequals(what, "track")) {
        if (!parse_int32(word(w, 2), 1, 1000, v)) return "unreadable VRRP tracked object";
        e.value = GroupValue::track_object;
        e.object = v;
        next = 3;
        if (iequals(word(w, 3), "decrement")) {
            if (!parse_int32(word(w, 4), 1, 254, v)) return "unreadable VRRP tracked object";
            e.decrement = v;
            next = 5;
        }
    } else if (iequals(what, "description")) {
        if (w.size() <= 2) return "missing VRRP description";
        e.value = GroupValue::description;
        e.text = text::join(w, 2);
        next = w.size();
    } else if (iequals(what, "authentication")) {
        if (iequals(word(w, 2), "md5")) {
            e.value = GroupValue::auth_md5;
            std::size_t k = 3;
            if (iequals(word(w, k), "key-chain")) {
                /* MD5 with a key chain: the model keeps the kind, not the chain */
                put(out, entry(IntfProtoKind::vrrp, std::move(e)));
                key += " md5 key-chain";
                return "a VRRP key chain has no place in the model; not read";
            }
            if (iequals(word(w, k), "key-string")) ++k;
            if (word(w, k) == "0" || word(w, k) == "7") {
                e.encrypted = word(w, k) == "7";
                ++k;
            }
            e.text.assign(word(w, k));
            next = k + 1;
        } else {
            const std::size_t k = iequals(word(w, 2), "text") ? 3 : 2;
            if (word(w, k).empty()) return "missing VRRP authentication text";
            e.value = GroupValue::auth_text;
            e.text.assign(word(w, k));
            next = k + 1;
        }
    } else if (iequals(what, "shutdown")) {
        e.value = GroupValue::shutdown;
    } else {
        /* "address-family", "bfd", "ipv6" ...: no place, and no group made of them */
        return text::kNotModelled;
    }
    group_value_replace(out, IntfProtoKind::vrrp, e);
    put(out, entry(IntfProtoKind::vrrp, std::move(e)));
    return ends(w, next) ? nullptr : kUnexpectedWords;
}

/* ---- the rows ---- */

/* "standby ...", "no standby redirect [unknown]" (the other "no standby" forms restore what the
 * model holds without them: reported). */
const char *standby(In &in) {
    std::string key;
    const bool negated = iequals(word(in.w, 0), "no");
    const Words w = in.w.subspan(in.at);
    const char *why = nullptr;
    if (!negated) {
        why = hsrp_value(in.out, w, key);
    } else if (iequals(word(w, 0), "redirect") || iequals(word(w, 0), "redirects")) {
        key = "no standby redirect";
        why = hsrp_redirect(in.out, w, true);
    } else {
        key = "no standby";
        why = text::kNotModelled;
    }
    if (why != nullptr) add_issue(in.out, key, why, in.line);
    return nullptr;
}

/* NX-OS "hsrp ..." of an interface: "hsrp version 2", "hsrp bfd", "hsrp delay ...", "hsrp use-bia"
 * and the other interface-wide words, as "standby" gives them. The group block ("hsrp N") is the
 * parser's: protocol_xr_hsrp_group(). */
const char *nxos_hsrp(In &in) {
    std::string key;
    if (const char *why = hsrp_value(in.out, in.w.subspan(in.at), key)) {
        key.replace(0, 7, "hsrp");
        add_issue(in.out, key, why, in.line);
    }
    return nullptr;
}

const char *vrrp(In &in) {
    std::string key;
    if (const char *why = vrrp_value(in.out, in.w.subspan(in.at), iequals(word(in.w, 0), "no"), key))
        add_issue(in.out, key, why, in.line);
    return nullptr;
}

/* "ip access-group NAME in|out". */
const char *access_group(In &in) {
    AccessGroup g;
    const std::string_view direction = word(in.w, in.at + 1);
    g.outbound = iequals(direction, "out");
    if (word(in.w, in.at).empty() || (!g.outbound && !iequals(direction, "in"))) return "expected \"NAME in|out\"";
    g.filter.assign(word(in.w, in.at));
    put(in.out, entry(IntfProtoKind::access_group, std::move(g)));
    return rest_of(in, in.at + 2);
}

/* "ip policy route-map NAME": the route map that routes the interface's packets. */
const char *policy_route_map(In &in) {
    if (!iequals(word(in.w, in.at), "route-map") || word(in.w, in.at + 1).empty()) return "expected \"route-map NAME\"";
    put(in.out, entry(IntfProtoKind::policy_route_map, PolicyRouteMap{std::string(word(in.w, in.at + 1))}));
    return rest_of(in, in.at + 2);
}

/* "ip helper-address [vrf V|global] A": the address as written. */
const char *helper_address(In &in) {
    std::size_t k = in.at;
    if (iequals(word(in.w, k), "vrf")) k += 2;
    else if (iequals(word(in.w, k), "global")) ++k;
    uint32_t address = 0;
    if (!parse_ipv4(word(in.w, k), address)) return "expected a helper address";
    put(in.out, entry(IntfProtoKind::helper_address, HelperAddress{std::string(word(in.w, k))}));
    return rest_of(in, k + 1);
}

/* "ip dhcp relay address A [use-vrf V]" (NX-OS, IOS-XE): the interface's DHCP relay, a helper
 * address as "ip helper-address" gives it; the VRF is the server's, as "ip helper-address vrf V
 * A" names it. */
const char *dhcp_relay_address(In &in) {
    uint32_t address = 0;
    if (!parse_ipv4(word(in.w, in.at), address)) return "expected a relay address";
    put(in.out, entry(IntfProtoKind::helper_address, HelperAddress{std::string(word(in.w, in.at))}));
    return rest_of(in, iequals(word(in.w, in.at + 1), "use-vrf") && !word(in.w, in.at + 2).empty() ? in.at + 3 : in.at + 1);
}

/* "[no] ip directed-broadcast|redirects|unreachables|mask-reply"; an access list of
 * "ip directed-broadcast ACL" has no place in the model. */
template <IntfProtoValue Value>
const char *ip_service(In &in) {
    put(in.out, entry(IntfProtoKind::ip_service, IpService{Value, !iequals(word(in.w, 0), "no")}));
    return ends(in.w, in.at) ? nullptr : text::kNotModelled;
}

using Handler = const char *(*)(In &in);

struct Row {
    std::string_view pattern;
    Handler handle;
};

/* Rows by pattern, the longest matching pattern taking a statement; a row of one keyword's
 * statements ("ip ospf", "isis") takes the forms the records do not hold and reports them. */
constexpr text::MatchRule kRule = text::MatchRule::longest;
constexpr Row kRows[] = {
    {"ip ospf", ospf_other},
    {"ip ospf cost", ospf_number<IntfProtoValue::cost, 1, 65535>},
    {"ip ospf priority", ospf_number<IntfProtoValue::priority, 0, 255>},
    {"ip ospf hello-interval", ospf_seconds<IntfProtoValue::hello_interval, 1>},
    {"ip ospf dead-interval", ospf_seconds<IntfProtoValue::dead_interval, 1>},
    {"ip ospf retransmit-interval", ospf_seconds<IntfProtoValue::retransmit_interval, 0>},
    {"ip ospf transmit-delay", ospf_seconds<IntfProtoValue::transmit_delay, 0>},
    {"ip ospf demand-circuit", ospf_demand_circuit},
    {"ip ospf network", ospf_network},
    {"ip ospf passive-interface", passive<IntfProtoKind::ospf, OspfValue>},
    {"ip ospf database-filter", ospf_database_filter},
    {"ip ospf multi-area", not_read_yet},
    {"ip router", router_other},
    {"ip router ospf", router_ospf},
    {"ip router isis", router_isis},
    {"ip router eigrp", router_member<IntfProtoKind::eigrp_member>},
    {"ip router rip", router_member<IntfProtoKind::rip_member>},
    {"ip hello-interval", eigrp_other},
    {"ip hello-interval eigrp", eigrp_seconds<IntfProtoValue::hello_interval>},
    {"ip hold-time", eigrp_other},
    {"ip hold-time eigrp", eigrp_seconds<IntfProtoValue::hold_time>},
    {"ip bandwidth-percent", eigrp_other},
    {"ip bandwidth-percent eigrp", eigrp_bandwidth_percent},
    {"ip passive-interface", eigrp_other},
    {"ip passive-interface eigrp", eigrp_passive},
    {"ip split-horizon", rip_split_horizon},
    {"ip split-horizon eigrp", eigrp_split_horizon},
    {"no ip split-horizon", rip_split_horizon},
    {"no ip split-horizon eigrp", eigrp_split_horizon},
    {"ip summary-address", eigrp_other},
    {"ip summary-address eigrp", eigrp_summary},
    {"ip summary-address rip", rip_summary},
    {"ip authentication", eigrp_other},
    {"ip authentication mode eigrp", eigrp_auth_mode},
    {"ip authentication key-chain eigrp", eigrp_key_chain},
    {"ip rip", rip_other},
    {"ip rip send version", rip_version},
    {"ip rip receive version", rip_version},
    {"ip rip triggered", rip_triggered},
    {"ip rip passive-interface", rip_passive},
    {"isis", isis_other},
    {"isis metric", isis_number<IntfProtoValue::metric, 0, 16777215, false, true>},
    {"isis priority", isis_number<IntfProtoValue::priority, 0, 127, false, true>},
    {"isis hello-interval", isis_number<IntfProtoValue::hello_interval, 1, 65535, true, true>},
    {"isis hello-multiplier", isis_number<IntfProtoValue::hello_multiplier, 3, 1000, false, true>},
    {"isis csnp-interval", isis_number<IntfProtoValue::csnp_interval, 0, 65535, true, true>},
    {"isis retransmit-interval", isis_number<IntfProtoValue::retransmit_interval, 0, 65535, false, false>},
    {"isis retransmit-throttle-interval", isis_number<IntfProtoValue::retransmit_throttle, 0, 65535, false, false>},
    {"isis lsp-interval", isis_number<IntfProtoValue::lsp_interval, 1, 4294967, false, false>},
    {"isis tag", isis_number<IntfProtoValue::tag, 1, 2147483647, false, false>},
    {"isis circuit-type", isis_circuit_type},
    {"isis network point-to-point", isis_point_to_point},
    {"isis point-to-point", isis_point_to_point},
    {"isis enable", isis_enable},
    {"isis passive", passive<IntfProtoKind::isis, IsisValue>},
    {"isis password", isis_password},
    {"isis mesh-group", isis_mesh_group},
    {"isis hello padding", isis_hello_padding},
    {"no isis", negated_other},
    {"no isis hello padding", isis_hello_padding},
    {"no ip ospf", negated_other},
    {"standby", standby},
    {"no standby", standby},
    {"hsrp", nxos_hsrp},
    {"vrrp", vrrp},
    {"no vrrp", vrrp},
    {"ip access-group", access_group},
    {"ip policy", policy_route_map},
    {"ip helper-address", helper_address},
    {"ip dhcp relay address", dhcp_relay_address},
    {"ip directed-broadcast", ip_service<IntfProtoValue::directed_broadcast>},
    {"no ip directed-broadcast", ip_service<IntfProtoValue::directed_broadcast>},
    {"ip redirects", ip_service<IntfProtoValue::redirects>},
    {"no ip redirects", ip_service<IntfProtoValue::redirects>},
    {"ip unreachables", ip_service<IntfProtoValue::unreachables>},
    {"no ip unreachables", ip_service<IntfProtoValue::unreachables>},
    {"ip mask-reply", ip_service<IntfProtoValue::mask_reply>},
    {"no ip mask-reply", ip_service<IntfProtoValue::mask_reply>},
};

} // namespace

bool protocol_ios_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args, int32_t line) {
    std::vector<std::string_view> w;
    text::split_space_tab(key, w);
    const std::size_t key_words = w.size();
    std::vector<std::string_view> rest;
    text::split_space_tab(args, rest);
    w.insert(w.end(), rest.begin(), rest.end());
    std::size_t matched = 0;
    const Row *row = text::find_row(std::span<const Row>(kRows), std::span<const std::string_view>(w), matched, kRule);
    if (row == nullptr) return false;
    In in{out, w, std::max(matched, key_words), line};
    if (const char *why = row->handle(in)) {
        const std::size_t named = std::min(w.size(), in.named != 0 ? in.named : matched);
        add_issue(out, text::join(std::span<const std::string_view>(w).first(named), 0), why, line);
    }
    return true;
}

void protocol_xr_hsrp(std::vector<IntfProtocol> &out, int32_t group, Words w, int32_t line) {
    std::vector<std::string_view> standby;
    std::string key;
    const char *why = nullptr;
    if (group < 0) {
        /* "hsrp ...": interface-wide settings, or a group statement of the older form */
        const std::string_view what = word(w, 1);
        if (iequals(what, "redirects")) {
            if (iequals(word(w, 2), "disable") && ends(w, 3)) {
                put(out, entry(IntfProtoKind::hsrp_redirect, HsrpRedirect{})); /* `on` false: no redirects */
                return;
            }
            add_issue(out, "hsrp redirects", "HSRP redirect setting not read", line);
            return;
        }
        standby.assign(w.begin() + 1, w.end());
        /* "hsrp [N] ipv4 A": the IOS "standby [N] ip A" */
        for (std::size_t k = 0; k < standby.size() && k < 2; ++k)
            if (iequals(standby[k], "ipv4")) standby[k] = "ip";
        why = hsrp_value(out, standby, key);
        key.replace(0, 7, "hsrp");
    } else {
        const std::string_view what = word(w, 0);
        if (iequals(what, "bfd") || (iequals(what, "track") && iequals(word(w, 1), "object")) ||
            (iequals(what, "address") &&
             (iequals(word(w, 1), "learn") || iequals(word(w, 1), "global") || iequals(word(w, 1), "linklocal")))) {
            add_issue(out, text::join(w.first(std::min<std::size_t>(w.size(), 2)), 0), "HSRP setting has no place in the model",
                      line);
            return;
        }
        const std::string number = std::to_string(group); /* "standby N ..." */
        standby.push_back(number);
        standby.insert(standby.end(), w.begin(), w.end());
        /* IOS-XR "address A", NX-OS "ip A": the IOS "ip A" */
        if (iequals(what, "address")) standby[1] = "ip";
        why = hsrp_value(out, standby, key);
        key.erase(0, key.find(' ') + 1); /* named by the block's own keyword ("priority") */
    }
    if (why != nullptr) add_issue(out, key, why, line);
}

namespace {

/* The levels a trailing "level 1|2" at word `at` names: both when there is none. False for a level
 * other than 1 or 2. */
bool xr_isis_levels(Words w, std::size_t at, IsisValue &e) {
    if (word(w, at).empty()) return true;
    int32_t level = 0;
    if (!iequals(word(w, at), "level") || !parse_int32(word(w, at + 1), 1, 2, level) || !word(w, at + 2).empty()) return false;
    e.levels.level_1 = level == 1;
    e.levels.level_2 = level == 2;
    return true;
}

/* IOS-XR "hello-password [text|hmac-md5] [clear|encrypted] PASSWORD [level 1|2] [send-only]":
 * the hello password of the levels, as the file writes it (an encrypted one stays encrypted). A
 * key chain has no place in the model. The reasons never hold the password (the caller names the
 * statement by its keyword). */
const char *xr_isis_hello_password(Words w, IsisValue &e) {
    std::size_t at = 1;
    if (iequals(word(w, at), "keychain")) return "a hello key chain has no place in the model; not read";
    if (iequals(word(w, at), "text") || iequals(word(w, at), "hmac-md5")) ++at;
    if (iequals(word(w, at), "clear") || iequals(word(w, at), "encrypted")) ++at;
    if (word(w, at).empty()) return "missing IS-IS hello password";
    e.value = IntfProtoValue::password;
    e.password.assign(word(w, at));
    std::size_t end = w.size();
    /* "send-only" (hellos signed, not checked) still sets the password the level sends */
    if (end > at + 1 && iequals(w[end - 1], "send-only")) --end;
    if (!xr_isis_levels(w.first(end), at + 1, e)) return "unreadable IS-IS hello password level";
    return nullptr;
}

/* ---- named-mode EIGRP: the statements under "af-interface NAME|default" ---- */

/* An EIGRP value of the family's AS (filled in by the builder). */
EigrpValue af_value(IntfProtoValue value) { return eigrp_value(0, value); }

/* "hello-interval S", "hold-time S" (1..65535 seconds). */
template <IntfProtoValue Value>
const char *af_seconds(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    double d = 0.0;
    if (!parse_whole_seconds(word(w, at), d) || d < 1.0 || d > 65535.0 || !word(w, at + 1).empty())
        return "unreadable EIGRP interface value";
    EigrpValue v = af_value(Value);
    v.seconds = d;
    put_eigrp(out, v);
    return nullptr;
}

/* "bandwidth-percent N". */
const char *af_bandwidth_percent(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    EigrpValue v = af_value(IntfProtoValue::bandwidth_percent);
    if (!parse_int32(word(w, at), 1, 999999, v.percent) || !word(w, at + 1).empty()) return "unreadable EIGRP interface value";
    put_eigrp(out, v);
    return nullptr;
}

/* "[no] split-horizon", "[no] passive-interface": the word "no" says off. */
template <IntfProtoValue Value>
const char *af_flag(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    if (!word(w, at).empty()) return "unreadable EIGRP interface value";
    EigrpValue v = af_value(Value);
    v.on = !iequals(word(w, 0), "no");
    put_eigrp(out, v);
    return nullptr;
}

/* "summary-address A M|A/LEN [leak-map NAME]": the summary is read; a leak map has no place in
 * the model and is reported. */
const char *af_summary(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    Address prefix;
    std::size_t next = at + 1;
    if (!text::parse_prefix(word(w, at), prefix)) {
        if (!parse_ipv4(word(w, at), prefix.value) || !text::parse_mask(word(w, at + 1), prefix.mask))
            return "unreadable EIGRP summary address";
        next = at + 2;
    }
    put(out, entry(IntfProtoKind::eigrp_summary, SummaryAddress{0, prefix.value, prefix.mask, {}}));
    if (word(w, next).empty()) return nullptr;
    return iequals(word(w, next), "leak-map") ? "a summary's leak map has no place in the model; not read"
                                              : "unreadable EIGRP summary address";
}

/* "authentication mode md5"; the HMAC-SHA-256 mode (with its password) has no place in the
 * model. */
const char *af_auth_mode(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    if (iequals(word(w, at), "md5") && word(w, at + 1).empty()) {
        put_eigrp(out, af_value(IntfProtoValue::auth_md5));
        return nullptr;
    }
    if (iequals(word(w, at), "hmac-sha-256")) return "HMAC-SHA-256 authentication has no place in the model; not read";
    return "unreadable EIGRP authentication mode";
}

/* "authentication key-chain NAME". */
const char *af_key_chain(std::vector<IntfProtocol> &out, Words w, std::size_t at) {
    if (word(w, at).empty() || !word(w, at + 1).empty()) return "missing key chain";
    EigrpValue v = af_value(IntfProtoValue::auth_key_chain);
    v.key_chain.assign(word(w, at));
    put_eigrp(out, std::move(v));
    return nullptr;
}

/* What an EIGRP interface has no place for in the model: next-hop-self, shutdown, BFD,
 * dampening, stub-site and the like. */
const char *af_not_read(std::vector<IntfProtocol> &, Words, std::size_t) { return "EIGRP interface setting not read"; }

struct AfRow {
    std::string_view pattern;
    const char *(*handle)(std::vector<IntfProtocol> &out, Words w, std::size_t at); /* `at`: the first value word */
};

constexpr text::MatchRule kAfRule = text::MatchRule::longest;
constexpr AfRow kAfInterfaceRows[] = {
    {"hello-interval", af_seconds<IntfProtoValue::hello_interval>},
    {"hold-time", af_seconds<IntfProtoValue::hold_time>},
    {"bandwidth-percent", af_bandwidth_percent},
    {"split-horizon", af_flag<IntfProtoValue::split_horizon>},
    {"no split-horizon", af_flag<IntfProtoValue::split_horizon>},
    {"passive-interface", af_flag<IntfProtoValue::passive>},
    {"no passive-interface", af_flag<IntfProtoValue::passive>},
    {"summary-address", af_summary},
    {"authentication mode", af_auth_mode},
    {"authentication key-chain", af_key_chain},
    {"*", af_not_read},
};

} // namespace

const char *protocol_ios_eigrp_af_interface(std::vector<IntfProtocol> &out, Words w, std::size_t &keywords) {
    std::size_t matched = 0;
    const AfRow *row = text::find_row(std::span<const AfRow>(kAfInterfaceRows), w, matched, kAfRule);
    /* A "no" form is named by its keyword too ("no next-hop-self"). */
    keywords = std::max<std::size_t>(matched, iequals(word(w, 0), "no") ? 2 : 1);
    if (row == nullptr) return "EIGRP interface setting not read";
    return row->handle(out, w, matched);
}

std::vector<text::DispatchTable> protocol_dispatch_tables() {
    return {text::dispatch_table("interface protocol statements", kRows, kRule),
            text::dispatch_table("EIGRP af-interface", kAfInterfaceRows, kAfRule)};
}

const char *protocol_xr_isis_interface(std::vector<IntfProtocol> &out, bool family, Words w) {
    IsisValue e;
    const std::string_view what = word(w, 0);
    int32_t v = 0;
    double d = 0.0;
    /* A value with an optional trailing level: number at word 1, the level after it. */
    const auto level_number = [&](IntfProtoValue value, int32_t lo, int32_t hi) -> const char * {
        if (!parse_int32(word(w, 1), lo, hi, v) || !xr_isis_levels(w, 2, e)) return "unreadable IS-IS interface value";
        e.value = value;
        e.setting = v;
        return nullptr;
    };
    const char *reason = nullptr;
    if (family) {
        if (iequals(what, "metric") && iequals(word(w, 1), "maximum")) {
            /* the largest metric the level's metric style allows: the builder knows the style */
            if (!xr_isis_levels(w, 2, e)) return "unreadable IS-IS interface value";
            e.value = IntfProtoValue::metric;
            e.maximum = true;
        } else if (iequals(what, "metric")) reason = level_number(IntfProtoValue::metric, 0, 16777215);
        else if (iequals(what, "tag")) reason = level_number(IntfProtoValue::tag, 1, 2147483647);
        else if (iequals(what, "mpls") && iequals(word(w, 1), "ldp") && iequals(word(w, 2), "sync")) {
            if (!xr_isis_levels(w, 3, e)) return "unreadable IS-IS interface value";
            e.value = IntfProtoValue::ldp_sync;
            e.on = true;
        } else {
            /* fast reroute, prefix SIDs, weights and the like */
            return "IS-IS interface setting not read";
        }
    } else if (iequals(what, "point-to-point")) {
        e.value = IntfProtoValue::point_to_point;
    } else if (iequals(what, "circuit-type")) {
        const std::string_view t = word(w, 1);
        e.value = IntfProtoValue::circuit_type;
        if (iequals(t, "level-1")) e.circuit = IsisCircuit::level_1;
        else if (iequals(t, "level-2-only")) e.circuit = IsisCircuit::level_2_only;
        else if (iequals(t, "level-1-2")) e.circuit = IsisCircuit::level_1_2;
        else return "unreadable IS-IS interface value";
    } else if (iequals(what, "hello-interval")) {
        reason = level_number(IntfProtoValue::hello_interval, 1, 65535);
        e.seconds = e.setting;
    } else if (iequals(what, "hello-multiplier")) {
        reason = level_number(IntfProtoValue::hello_multiplier, 3, 1000);
    } else if (iequals(what, "priority")) {
        reason = level_number(IntfProtoValue::priority, 0, 127);
    } else if (iequals(what, "csnp-interval")) {
        reason = level_number(IntfProtoValue::csnp_interval, 0, 65535);
        e.seconds = e.setting;
    } else if (iequals(what, "lsp-interval")) {
        reason = level_number(IntfProtoValue::lsp_interval, 1, 4294967);
    } else if (iequals(what, "retransmit-interval")) {
        if (!parse_whole_seconds(word(w, 1), d) || !xr_isis_levels(w, 2, e)) return "unreadable IS-IS interface value";
        e.value = IntfProtoValue::retransmit_interval;
        e.setting = static_cast<int32_t>(d);
    } else if (iequals(what, "retransmit-throttle-interval")) {
        reason = level_number(IntfProtoValue::retransmit_throttle, 0, 65535);
    } else if (iequals(what, "hello-padding")) {
        const std::string_view mode = word(w, 1);
        if (!(iequals(mode, "disable") || iequals(mode, "sometimes")) || !xr_isis_levels(w, 2, e))
            return "unreadable IS-IS interface value";
        e.value = IntfProtoValue::hello_padding;
        e.on = iequals(mode, "sometimes");
    } else if (iequals(what, "mesh-group")) {
        e.value = IntfProtoValue::mesh_group;
        if (iequals(word(w, 1), "blocked")) e.setting = kIsisMeshGroupBlocked;
        else if (!parse_int32(word(w, 1), 1, 2147483647, e.setting)) return "unreadable IS-IS interface value";
    } else if (iequals(what, "hello-password")) {
        if (const char *why = xr_isis_hello_password(w, e)) return why;
    } else {
        /* "shutdown", "suppressed", BFD, "link-down fast-detect" and the like */
        return "IS-IS interface setting not read";
    }
    if (reason != nullptr) return reason;
    put_isis(out, std::move(e));
    return nullptr;
}

bool protocol_vrrp_group_open(std::vector<IntfProtocol> &out, Words w, bool nxos, int32_t line, int32_t &group) {
    if (!parse_int32(word(w, 1), 1, 255, group)) return false;
    GroupStatement g;
    g.group = group;
    /* an NX-OS group stays shut down until its "no shutdown" */
    g.value = nxos ? GroupValue::shutdown : GroupValue::touch;
    put(out, entry(IntfProtoKind::vrrp, std::move(g)));
    if (iequals(word(w, 2), "version") && !ends(w, 3))
        add_issue(out, "vrrp version", "VRRP version has no place in the model", line);
    else if (!ends(w, 2)) add_issue(out, "vrrp", kUnexpectedWords, line);
    return true;
}

void protocol_vrrp_group_block(std::vector<IntfProtocol> &out, int32_t group, Words w, int32_t line) {
    const bool negated = iequals(word(w, 0), "no");
    const Words body = negated ? w.subspan(1) : w;
    const std::string_view what = word(body, 0);
    /* named by the block's own keyword ("priority", "no shutdown"); never a key */
    std::string key = negated ? "no " : "";
    key.append(what);
    const std::string number = std::to_string(group); /* "vrrp N ..." */
    std::vector<std::string_view> ios{number};
    if (iequals(what, "address") && !negated) {
        ios.push_back("ip"); /* "address A [secondary]": "vrrp N ip A [secondary]" */
        ios.insert(ios.end(), body.begin() + 1, body.end());
    } else if (iequals(what, "advertisement-interval") && !negated) {
        ios.insert(ios.end(), {"timers", "advertise"}); /* NX-OS, in seconds */
        ios.insert(ios.end(), body.begin() + 1, body.end());
    } else if (iequals(what, "timer") && !negated) {
        /* IOS-XR "timer [msec] T [force]": learning no other router's interval has no place */
        std::size_t end = body.size();
        if (end > 2 && iequals(body[end - 1], "force")) {
            --end;
            add_issue(out, "timer force", text::kNotModelled, line);
        }
        ios.insert(ios.end(), {"timers", "advertise"});
        ios.insert(ios.end(), body.begin() + 1, body.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (iequals(what, "preempt") && !negated && iequals(word(body, 1), "disable") && ends(body, 2)) {
        ios.push_back("preempt"); /* IOS-XR "preempt disable" */
        std::string unused;
        if (const char *why = vrrp_value(out, ios, true, unused)) add_issue(out, key, why, line);
        return;
    } else if (iequals(what, "preempt") && !negated && iequals(word(body, 1), "delay")) {
        ios.insert(ios.end(), {"preempt", "delay", "minimum"}); /* IOS-XR "preempt delay S" */
        ios.insert(ios.end(), body.begin() + 2, body.end());
    } else if (iequals(what, "text-authentication") && !negated) {
        ios.insert(ios.end(), {"authentication", "text"}); /* IOS-XR */
        ios.insert(ios.end(), body.begin() + 1, body.end());
    } else if (int32_t object = 0; iequals(what, "track") && !parse_int32(word(body, 1), 1, 1000, object)) {
        /* IOS-XR "track interface X P" and "track object NAME P": no tracked object of a number */
        add_issue(out, text::join(body.first(std::min<std::size_t>(body.size(), 2)), 0), text::kNotModelled, line);
        return;
    } else {
        ios.insert(ios.end(), body.begin(), body.end());
    }
    std::string unused;
    if (const char *why = vrrp_value(out, ios, negated, unused)) add_issue(out, key, why, line);
}

bool protocol_xr_hsrp_group(std::vector<IntfProtocol> &out, Words w, int32_t line, int32_t &group) {
    if (!parse_int32(word(w, 1), 0, 4095, group)) return false;
    GroupStatement g;
    g.group = group;
    put_hsrp(out, std::move(g));
    if (iequals(word(w, 2), "version") && word(w, 3) != "1")
        add_issue(out, "hsrp version", "HSRP version has no place in the model", line);
    return true;
}

bool protocol_ios_track(std::vector<TrackObject> &out, std::string_view number, std::string_view args, int32_t line) {
    std::vector<std::string_view> w;
    text::split_space_tab(args, w);
    TrackObject t;
    if (!parse_int32(number, 1, 1000, t.number) || !iequals(word(w, 0), "interface")) return false; /* other object kinds */
    t.interface = intf_name_at(w, 1);
    const std::size_t at = 1 + intf_name_words(w, 1); /* "Serial 0/0" is one name */
    if (iequals(word(w, at), "line-protocol")) t.option = 0;
    else if (iequals(word(w, at), "ip") && iequals(word(w, at + 1), "routing")) t.option = 1;
    t.line = line;
    store_back(out, std::move(t));
    return true;
}

bool protocol_ios_process_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args, int32_t line) {
    /* The OSPF values as the interface's own "ip ospf" statements give them: "cost 20", "network
     * point-to-point"; the report names the statement without the "ip ospf" in front. */
    std::vector<std::string_view> w{"ip", "ospf"};
    std::vector<std::string_view> rest;
    text::split_space_tab(key, rest);
    w.insert(w.end(), rest.begin(), rest.end());
    text::split_space_tab(args, rest);
    w.insert(w.end(), rest.begin(), rest.end());
    std::size_t matched = 0;
    const Row *row = text::find_row(std::span<const Row>(kRows), std::span<const std::string_view>(w), matched, kRule);
    if (row != nullptr && matched > 2 && row->pattern.starts_with("ip ospf ")) {
        In in{out, w, matched, line};
        if (const char *why = row->handle(in)) {
            const std::size_t named = std::min(w.size(), in.named != 0 ? in.named : matched);
            add_issue(out, text::join(std::span<const std::string_view>(w).first(named), 2), why, line);
        }
        return true;
    }
    return process_interface_isis(out, key, rest);
}

const char *protocol_xr_rip_interface(std::vector<IntfProtocol> &out, Words w) {
    const std::string_view what = word(w, 0);
    if (iequals(what, "send") || iequals(what, "receive")) {
        std::size_t next = 0;
        const int32_t code = iequals(word(w, 1), "version") ? rip_version_code(w, 2, next) : 0;
        if (code == 0 || next != w.size()) return "unreadable RIP version";
        put(out, entry(IntfProtoKind::rip_version, RipVersion{iequals(what, "send"), code}));
        return nullptr;
    }
    if (iequals(what, "route-policy")) {
        const std::string_view direction = word(w, 2);
        if (word(w, 1).empty() || w.size() != 3 || !(iequals(direction, "in") || iequals(direction, "out")))
            return "unreadable RIP route policy";
        put(out, entry(IntfProtoKind::rip_policy, RipPolicy{std::string(w[1]), iequals(direction, "out")}));
        return nullptr;
    }
    return text::kNotTaken;
}

} // namespace rtrcfg
