/* The JunOS interface-protocol readers: a unit's "family inet" services and filters, its VRRP
 * groups, the statements under an interface named in an OSPF area or the IS-IS protocol, and the
 * fate-sharing groups, into the typed entries of protocol_ir.h. Each reader takes a statement by
 * the row of its table whose pattern matches the most leading words; the last rows report what
 * the model has no place for. A reader marks its statement read where it stores a value. */
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/protocol_read.h"

namespace rtrcfg {

namespace {

using namespace protoread;

/* The tables take a statement by its longest matching pattern. */
constexpr text::MatchRule kRule = text::MatchRule::longest;

/* What a handler made of a statement: nullptr when it stored a value, else the reason, with
 * `unread` the first word not read (the report names the words before it and that word). */
struct Outcome {
    std::vector<IntfProtocol> &out;
    std::size_t unread = 0;
    const char *refuse(std::size_t at, const char *reason = text::kNotModelled) {
        unread = at;
        return reason;
    }
    void add(IntfProtocol e) { store_back(out, std::move(e)); }
};

using Handler = const char *(*)(Words w, Outcome &o);

struct Row {
    std::string_view pattern;
    Handler handler;
};

template <std::size_t N>
const char *dispatch(const Row (&rows)[N], Words w, Outcome &o) {
    std::size_t matched = 0;
    const Row *row = text::find_row(std::span<const Row>(rows), w, matched, kRule);
    if (row == nullptr) return o.refuse(0);
    return row->handler(w, o);
}

/* A statement the model has no place for: reported by its first keyword (never its values, which
 * may hold a key). */
const char *not_modelled(Words, Outcome &o) { return o.refuse(0); }
/* The same, by its first two keywords ("level 2 hold-time": by the level and its keyword). */
const char *not_modelled_3(Words, Outcome &o) { return o.refuse(2); }

/* ---- VRRP: "vrrp-group G ..." ---- */

/* The group statement of "vrrp-group G ..." (`value` what it sets). */
GroupStatement vrrp_statement(Words w, GroupValue value = GroupValue::touch) {
    GroupStatement g;
    parse_int32(word(w, 0), 0, 255, g.group);
    g.value = value;
    return g;
}

IntfProtocol vrrp_entry(GroupStatement g) { return entry(IntfProtoKind::vrrp, std::move(g)); }

/* "vrrp-group G" alone (or a group's block): the group. */
const char *vrrp_group(Words w, Outcome &o) {
    if (w.size() > 1) return o.refuse(1);
    o.add(vrrp_entry(vrrp_statement(w)));
    return nullptr;
}

/* "virtual-address A" or "virtual-address [ A B ]": one entry per address, in order; a word that is
 * no address is reported (the addresses read stay). */
const char *vrrp_virtual_address(Words w, Outcome &o) {
    std::size_t bad = 0;
    bool any = false;
    for (std::size_t k = 2; k < w.size(); ++k) {
        uint32_t address = 0;
        if (w[k] == "[" || w[k] == "]") continue;
        if (!parse_ipv4(w[k], address)) {
            if (bad == 0) bad = k;
            continue;
        }
        GroupStatement a = vrrp_statement(w, GroupValue::address);
        a.address_text.assign(w[k]);
        a.secondary = true;
        o.add(vrrp_entry(std::move(a)));
        any = true;
    }
    if (bad != 0) return o.refuse(bad, "bad virtual address");
    return any ? nullptr : "missing virtual address";
}

const char *vrrp_priority(Words w, Outcome &o) {
    GroupStatement e = vrrp_statement(w, GroupValue::priority);
    if (!parse_int32(word(w, 2), 0, 255, e.priority)) return "bad VRRP priority";
    if (w.size() > 3) return o.refuse(3);
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

/* "preempt [hold-time S]" */
const char *vrrp_preempt(Words w, Outcome &o) {
    GroupStatement e = vrrp_statement(w, GroupValue::preempt);
    std::size_t next = 2;
    if (iequals(word(w, 2), "hold-time")) {
        double hold = 0.0;
        if (!parse_whole_seconds(word(w, 3), hold)) return "bad preempt hold time";
        e.delay = hold;
        next = 4;
    }
    if (w.size() > next) return o.refuse(next);
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

template <GroupValue Value>
const char *vrrp_switch(Words w, Outcome &o) {
    if (w.size() > 2) return o.refuse(2);
    o.add(vrrp_entry(vrrp_statement(w, Value)));
    return nullptr;
}

/* "advertise-interval S" (seconds), "fast-interval MS" (milliseconds). */
template <bool Milliseconds>
const char *vrrp_interval(Words w, Outcome &o) {
    GroupStatement e = vrrp_statement(w, GroupValue::advertise);
    double d = 0.0;
    if (!parse_whole_seconds(word(w, 2), d) || d <= 0.0) return "bad advertisement interval";
    if (w.size() > 3) return o.refuse(3);
    e.advertise = Milliseconds ? d / 1000.0 : d;
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

/* "track interface I [priority-cost C]"; the tracked routes ("track route P ...") have no place. */
const char *vrrp_track_interface(Words w, Outcome &o) {
    GroupStatement e = vrrp_statement(w, GroupValue::track_interface);
    if (word(w, 3).empty()) return "missing tracked interface";
    e.interface.assign(word(w, 3));
    std::size_t next = 4;
    if (iequals(word(w, 4), "priority-cost")) {
        int32_t cost = 0;
        if (!parse_int32(word(w, 5), 1, 254, cost)) return "bad priority cost";
        e.decrement = cost;
        next = 6;
    }
    if (w.size() > next) return o.refuse(next);
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

/* "authentication-type simple|md5" */
const char *vrrp_auth_type(Words w, Outcome &o) {
    GroupStatement e = vrrp_statement(w, GroupValue::auth_type);
    const std::string_view type = word(w, 2);
    if (!iequals(type, "md5") && !iequals(type, "simple")) return "bad authentication type";
    if (w.size() > 3) return o.refuse(3);
    e.auth_type = iequals(type, "md5") ? VrrpAuthType::md5 : VrrpAuthType::simple;
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

/* "authentication-key K": the key goes only into the group's key cell. */
const char *vrrp_auth_key(Words w, Outcome &o) {
    if (word(w, 2).empty()) return "missing authentication key";
    if (w.size() > 3) return o.refuse(3);
    GroupStatement e = vrrp_statement(w, GroupValue::auth_key);
    const std::string_view key = text::unquote(word(w, 2));
    e.text.assign(key);
    e.encrypted = key.substr(0, 3) == "$9$";
    o.add(vrrp_entry(std::move(e)));
    return nullptr;
}

/* A group statement the model has no place for ("virtual-link-local-address", "priority-hold-time",
 * "track route" ...): reported by its keywords. */
const char *vrrp_not_modelled(Words, Outcome &o) { return o.refuse(1); }

/* Each table lists its general rows after the forms they would take: of two patterns of one
 * length, the first listed takes a statement. */
constexpr Row kVrrpRows[] = {
    {"* virtual-address", vrrp_virtual_address},
    {"* priority", vrrp_priority},
    {"* preempt", vrrp_preempt},
    {"* no-preempt", vrrp_switch<GroupValue::no_preempt>},
    {"* accept-data", vrrp_switch<GroupValue::accept_data>},
    {"* advertise-interval", vrrp_interval<false>},
    {"* fast-interval", vrrp_interval<true>},
    {"* track interface", vrrp_track_interface},
    {"* authentication-type", vrrp_auth_type},
    {"* authentication-key", vrrp_auth_key},
    {"* track *", not_modelled_3},
    {"* *", vrrp_not_modelled},
    {"*", vrrp_group},
};

/* ---- "family inet ..." services and filters ---- */

/* "no-redirects" (ICMP redirects off), "targeted-broadcast [forward-only|forward-and-send-to-re]"
 * (directed broadcasts forwarded). */
const char *inet_no_redirects(Words w, Outcome &o) {
    if (w.size() > 1) return o.refuse(1);
    o.add(entry(IntfProtoKind::ip_service, IpService{IntfProtoValue::redirects, false}));
    return nullptr;
}

const char *inet_targeted_broadcast(Words w, Outcome &o) {
    if (w.size() > 2 || (w.size() == 2 && !iequals(w[1], "forward-only") && !iequals(w[1], "forward-and-send-to-re")))
        return o.refuse(1);
    o.add(entry(IntfProtoKind::ip_service, IpService{IntfProtoValue::directed_broadcast, true}));
    return nullptr;
}

/* "filter input|output F": the interface's packet filter of that direction. "filter
 * input-list|output-list [ A B ]": the filters in order, the first term of any that ends a
 * packet's evaluation deciding, the discard at the end of the list's last taking what none
 * decides; the model keeps one filter per direction, so they are saved as the one filter "A+B"
 * (made once the filters are read) holding A's terms and then B's. The filter groups have no
 * place. */
const char *inet_filter(Words w, Outcome &o) {
    const std::string_view dir = word(w, 1);
    if (iequals(dir, "input-list") || iequals(dir, "output-list")) {
        AccessGroup g;
        g.outbound = iequals(dir, "output-list");
        for (std::string_view name : text::list_items(w, 2)) g.chain.emplace_back(text::unquote(name));
        if (g.chain.empty()) return "missing filter name";
        for (const std::string &name : g.chain) g.filter.append(g.filter.empty() ? "" : "+").append(name);
        g.list = true;
        IntfProtocol e = entry(IntfProtoKind::access_group, std::move(g));
        e.line = ledger::statement_line();
        o.add(std::move(e));
        return nullptr;
    }
    if (!iequals(dir, "input") && !iequals(dir, "output")) return o.refuse(1);
    if (word(w, 2).empty()) return "missing filter name";
    if (w.size() > 3) return o.refuse(3);
    IntfProtocol e = entry(IntfProtoKind::access_group, AccessGroup{std::string(word(w, 2)), iequals(dir, "output"), {}, false});
    e.line = ledger::statement_line(); /* a filter the file does not define is reported there */
    o.add(std::move(e));
    return nullptr;
}

constexpr Row kInetRows[] = {
    {"no-redirects", inet_no_redirects},
    {"targeted-broadcast", inet_targeted_broadcast},
    {"filter", inet_filter},
    {"*", not_modelled}, /* "sampling", "rpf-check", "primary" ... */
};

/* ---- an interface named in an OSPF area: "protocols ospf area A interface X ..." ---- */

OspfValue ospf_value(IntfProtoValue value) {
    OspfValue v;
    v.value = value;
    return v;
}

/* "metric N", "priority N", "te-metric N". */
template <IntfProtoValue Value, int32_t Min, int32_t Max>
const char *ospf_number(Words w, Outcome &o) {
    OspfValue v = ospf_value(Value);
    if (!parse_int32(word(w, 1), Min, Max, v.setting)) return "bad OSPF interface value";
    if (w.size() > 2) return o.refuse(2);
    o.add(entry(IntfProtoKind::ospf, v));
    return nullptr;
}

/* "hello-interval S", "dead-interval S" (at least 1 s), "retransmit-interval S", "transit-delay S". */
template <IntfProtoValue Value, int32_t Min>
const char *ospf_seconds(Words w, Outcome &o) {
    OspfValue v = ospf_value(Value);
    if (!parse_whole_seconds(word(w, 1), v.seconds) || *v.seconds < Min) return "bad OSPF interface timer";
    if (w.size() > 2) return o.refuse(2);
    o.add(entry(IntfProtoKind::ospf, v));
    return nullptr;
}

/* "interface-type p2p|nbma|p2mp"; "p2mp-over-lan" has no place in the model. */
const char *ospf_interface_type(Words w, Outcome &o) {
    static constexpr text::Named kTypes[] = {{"p2p", static_cast<int32_t>(OspfNetwork::point_to_point)},
                                             {"nbma", static_cast<int32_t>(OspfNetwork::nonbroadcast)},
                                             {"p2mp", static_cast<int32_t>(OspfNetwork::point_to_multipoint)}};
    OspfValue v = ospf_value(IntfProtoValue::network_type);
    int32_t type = 0;
    if (!text::find_named(kTypes, word(w, 1), type)) return o.refuse(1);
    if (w.size() > 2) return o.refuse(2);
    v.network = static_cast<OspfNetwork>(type);
    o.add(entry(IntfProtoKind::ospf, v));
    return nullptr;
}

/* "ldp-synchronization [disable]" of an OSPF interface (IS-IS: on both levels); the synchronisation's
 * "hold-time" has no place in the model: it is reported, the synchronisation read. */
template <IntfProtoKind Kind, class Value>
const char *ldp_sync(Words w, Outcome &o) {
    const bool disable = iequals(word(w, 1), "disable");
    const bool hold_time = iequals(word(w, 1), "hold-time");
    if (w.size() > (disable ? 2u : 1u) && !hold_time) return o.refuse(disable ? 2 : 1);
    Value v;
    v.value = IntfProtoValue::ldp_sync;
    v.on = !disable;
    o.add(entry(Kind, v));
    return hold_time ? o.refuse(1) : nullptr;
}

const char *ospf_demand_circuit(Words w, Outcome &o) {
    if (w.size() > 1) return o.refuse(1);
    o.add(entry(IntfProtoKind::ospf, ospf_value(IntfProtoValue::demand_circuit)));
    return nullptr;
}

/* "disable": named under the area, OSPF does not run on the interface. */
const char *process_interface_disable(Words w, Outcome &o) {
    if (w.size() > 1) return o.refuse(1);
    o.add(entry(IntfProtoKind::disable));
    return nullptr;
}

constexpr Row kOspfInterfaceRows[] = {
    {"metric", ospf_number<IntfProtoValue::cost, 1, 65535>},
    {"priority", ospf_number<IntfProtoValue::priority, 0, 255>},
    {"te-metric", ospf_number<IntfProtoValue::te_metric, 1, 16777215>},
    {"hello-interval", ospf_seconds<IntfProtoValue::hello_interval, 1>},
    {"dead-interval", ospf_seconds<IntfProtoValue::dead_interval, 1>},
    {"retransmit-interval", ospf_seconds<IntfProtoValue::retransmit_interval, 0>},
    {"transit-delay", ospf_seconds<IntfProtoValue::transmit_delay, 0>},
    {"interface-type", ospf_interface_type},
    {"ldp-synchronization", ldp_sync<IntfProtoKind::ospf, OspfValue>},
    {"demand-circuit", ospf_demand_circuit},
    {"disable", process_interface_disable},
    {"*", not_modelled}, /* "authentication", "bfd-liveness-detection", "neighbor", "flood-reduction" ... */
};

/* ---- an interface named in the IS-IS protocol: "protocols isis interface X ..." ---- */

IsisValue isis_value(IntfProtoValue value) {
    IsisValue v;
    v.value = value;
    return v;
}

IntfProtocol isis_entry(IsisValue v) { return entry(IntfProtoKind::isis, std::move(v)); }

const char *isis_point_to_point(Words w, Outcome &o) {
    if (w.size() > 1) return o.refuse(1);
    o.add(isis_entry(isis_value(IntfProtoValue::point_to_point)));
    return nullptr;
}

/* "csnp-interval S" (both levels); "csnp-interval disable" has no place in the model. */
const char *isis_csnp_interval(Words w, Outcome &o) {
    IsisValue v = isis_value(IntfProtoValue::csnp_interval);
    int32_t seconds = 0;
    if (iequals(word(w, 1), "disable")) return o.refuse(1);
    if (!parse_int32(word(w, 1), 1, 65535, seconds)) return "bad CSNP interval";
    if (w.size() > 2) return o.refuse(2);
    v.seconds = seconds;
    o.add(isis_entry(std::move(v)));
    return nullptr;
}

/* "lsp-interval MS": the pacing of LSPs, milliseconds. */
const char *isis_lsp_interval(Words w, Outcome &o) {
    IsisValue v = isis_value(IntfProtoValue::lsp_interval);
    if (!parse_int32(word(w, 1), 0, 1000, v.setting)) return "bad LSP interval";
    if (w.size() > 2) return o.refuse(2);
    o.add(isis_entry(std::move(v)));
    return nullptr;
}

/* "mesh-group N | mesh-group blocked". */
const char *isis_mesh_group(Words w, Outcome &o) {
    IsisValue v = isis_value(IntfProtoValue::mesh_group);
    if (iequals(word(w, 1), "blocked")) v.setting = kIsisMeshGroupBlocked;
    else if (!parse_int32(word(w, 1), 1, INT32_MAX, v.setting)) return "bad mesh group";
    if (w.size() > 2) return o.refuse(2);
    o.add(isis_entry(std::move(v)));
    return nullptr;
}

/* "hello-padding adaptive|loose|strict": hellos padded on both levels. */
const char *isis_hello_padding(Words w, Outcome &o) {
    static constexpr text::Named kModes[] = {{"adaptive", 1}, {"loose", 1}, {"strict", 1}};
    IsisValue v = isis_value(IntfProtoValue::hello_padding);
    int32_t mode = 0;
    if (!text::find_named(kModes, word(w, 1), mode)) return o.refuse(1);
    if (w.size() > 2) return o.refuse(2);
    v.on = true;
    o.add(isis_entry(std::move(v)));
    return nullptr;
}

IsisLevelValue isis_level_value(Words w, IntfProtoValue value) {
    IsisLevelValue v;
    parse_int32(word(w, 1), 1, 2, v.level);
    v.value = value;
    return v;
}

/* "level 1|2 metric|priority|te-metric|hello-interval N". */
template <IntfProtoValue Value, int32_t Min, int32_t Max>
const char *isis_level_number(Words w, Outcome &o) {
    IsisLevelValue v = isis_level_value(w, Value);
    if (v.level < 1 || v.level > 2) return "bad IS-IS level";
    if (!parse_int32(word(w, 3), Min, Max, v.setting)) return "bad IS-IS level value";
    if (w.size() > 4) return o.refuse(4);
    o.add(entry(IntfProtoKind::isis_level, std::move(v)));
    return nullptr;
}

/* "level 1|2 passive", "level 1|2 disable" (the interface does not run that level). */
template <IntfProtoValue Value>
const char *isis_level_switch(Words w, Outcome &o) {
    IsisLevelValue v = isis_level_value(w, Value);
    if (v.level < 1 || v.level > 2) return "bad IS-IS level";
    if (w.size() > 3) return o.refuse(3);
    o.add(entry(IntfProtoKind::isis_level, std::move(v)));
    return nullptr;
}

/* "level 1|2 hello-authentication-key K": the level's hello password, kept only in its cell. */
const char *isis_level_hello_key(Words w, Outcome &o) {
    IsisLevelValue v = isis_level_value(w, IntfProtoValue::password);
    if (v.level < 1 || v.level > 2) return "bad IS-IS level";
    if (word(w, 3).empty()) return "missing hello authentication key";
    if (w.size() > 4) return o.refuse(2);
    v.password.assign(text::unquote(word(w, 3)));
    o.add(entry(IntfProtoKind::isis_level, std::move(v)));
    return nullptr;
}

constexpr Row kIsisInterfaceRows[] = {
    {"point-to-point", isis_point_to_point},
    {"disable", process_interface_disable},
    {"csnp-interval", isis_csnp_interval},
    {"lsp-interval", isis_lsp_interval},
    {"mesh-group", isis_mesh_group},
    {"hello-padding", isis_hello_padding},
    {"ldp-synchronization", ldp_sync<IntfProtoKind::isis, IsisValue>},
    {"level * metric", isis_level_number<IntfProtoValue::metric, 0, 16777215>},
    {"level * priority", isis_level_number<IntfProtoValue::priority, 0, 127>},
    {"level * te-metric", isis_level_number<IntfProtoValue::te_metric, 0, 16777215>},
    {"level * hello-interval", isis_level_number<IntfProtoValue::hello_interval, 1, 20000>},
    {"level * passive", isis_level_switch<IntfProtoValue::passive>},
    {"level * disable", isis_level_switch<IntfProtoValue::level_disable>},
    {"level * hello-authentication-key", isis_level_hello_key},
    {"level * *", not_modelled_3}, /* "hold-time", "hello-authentication-type", "ipv6-unicast-metric" ... */
    {"level", not_modelled_3},
    {"*", not_modelled}, /* "bfd-liveness-detection", "checksum", "no-ipv6-unicast", "link-protection" ... */
};

template <std::size_t N>
const char *read_with(const Row (&rows)[N], std::vector<IntfProtocol> &out, Words w, std::size_t &unread) {
    Outcome o{out};
    const char *reason = w.empty() ? nullptr : dispatch(rows, w, o);
    unread = o.unread;
    return reason;
}

} // namespace

const char *protocol_junos_vrrp(std::vector<IntfProtocol> &out, Words w, std::size_t &unread) {
    int32_t group = 0;
    unread = 0;
    if (!parse_int32(word(w, 0), 0, 255, group)) return "bad VRRP group";
    return read_with(kVrrpRows, out, w, unread);
}

const char *protocol_junos_inet(std::vector<IntfProtocol> &out, Words w, std::size_t &unread) {
    return read_with(kInetRows, out, w, unread);
}

const char *protocol_junos_ospf_interface(std::vector<IntfProtocol> &out, Words w, std::size_t &unread) {
    return read_with(kOspfInterfaceRows, out, w, unread);
}

const char *protocol_junos_isis_interface(std::vector<IntfProtocol> &out, Words w, std::size_t &unread) {
    return read_with(kIsisInterfaceRows, out, w, unread);
}

const char *protocol_junos_fate_sharing(std::vector<FateSharing> &out, std::string_view group, Words w, int32_t line,
                                        std::size_t &unread) {
    FateSharing f;
    f.group.assign(group);
    f.line = line;
    uint32_t address = 0;
    unread = 0;
    if (iequals(word(w, 0), "cost")) {
        f.kind = FateSharing::Kind::cost;
        if (!parse_int32(word(w, 1), 1, 65535, f.cost)) return "unreadable fate-sharing cost";
        if (w.size() > 2) return unread = 2, text::kNotModelled;
    } else if (iequals(word(w, 0), "from")) {
        f.kind = FateSharing::Kind::range;
        f.from.assign(word(w, 1));
        std::size_t next = 2;
        if (iequals(word(w, 2), "to")) f.to.assign(word(w, 3)), next = 4;
        if (!parse_ipv4(f.from, address) || (!f.to.empty() && !parse_ipv4(f.to, address)))
            return "unreadable fate-sharing address";
        if (w.size() > next) return unread = next, text::kNotModelled;
    } else {
        return text::kNotModelled; /* "use-for-post-convergence" and the like */
    }
    store_back(out, std::move(f));
    return nullptr;
}

std::vector<text::DispatchTable> protocol_junos_dispatch_tables() {
    return {text::dispatch_table("junos vrrp-group", kVrrpRows, kRule),
            text::dispatch_table("junos family inet", kInetRows, kRule),
            text::dispatch_table("junos ospf interface", kOspfInterfaceRows, kRule),
            text::dispatch_table("junos isis interface", kIsisInterfaceRows, kRule)};
}

} // namespace rtrcfg
