/* What the representation (config_ir.h) does beyond its data: the per-file issue log, the
 * interface-name classification, the readers of prefixes, areas and interface numbers into its
 * values and the settling of interface media once a file is read. */
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace rtrcfg::text {

bool read_area_id(std::string_view s, AreaId &out) {
    uint32_t id = 0;
    const bool dotted = parse_ipv4(s, id);
    if (!dotted && !parse_area_id(s, id)) return false;
    out = AreaId{id, true, dotted};
    return true;
}

bool parse_prefix(std::string_view s, Address &out) {
    std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return false;
    uint32_t value = 0;
    int64_t len = 0;
    if (!parse_ipv4(s.substr(0, slash), value) || !parse_int(s.substr(slash + 1), 0, 32, len)) return false;
    out.value = value;
    out.mask = prefix_mask(static_cast<int>(len));
    return true;
}

bool parse_junos_prefix(std::string_view s, Address &out, std::string &written) {
    uint32_t host = 0;
    if (parse_prefix(s, out)) {
        written.assign(s);
        return true;
    }
    if (s.find('/') != std::string_view::npos || !parse_ipv4(s, host)) return false;
    out.value = host;
    out.mask = prefix_mask(32);
    written.assign(s).append("/32");
    return true;
}

int32_t intf_name_number(std::string_view name, IntfKind kind) {
    if (kind != IntfKind::vlan && kind != IntfKind::bvi) return -1;
    const int32_t max = kind == IntfKind::vlan ? 4094 : 255;
    const std::size_t last = name.find_last_not_of("0123456789");
    const std::size_t from = last == std::string_view::npos ? 0 : last + 1;
    if (from >= name.size() || name.size() - from > 5) return -1;
    int32_t n = 0;
    std::from_chars(name.data() + from, name.data() + name.size(), n);
    return n >= 1 && n <= max ? n : -1;
}

void frame_relay_media_settle(DeviceConfig &cfg) {
    std::unordered_set<std::string_view> framed; /* the physical interfaces found frame relay */
    for (const Interface &intf : cfg.interfaces) {
        const bool dlci = std::any_of(intf.pvcs.begin(), intf.pvcs.end(), [](const Pvc &p) { return !p.atm && p.dlci >= 0; });
        if (dlci || lower(intf.encapsulation).find("frame-relay") != std::string::npos)
            framed.insert(intf.parent.empty() ? intf.name : intf.parent);
    }
    if (framed.empty()) return;
    for (Interface &intf : cfg.interfaces)
        if (framed.contains(intf.parent.empty() ? intf.name : intf.parent)) intf.media = Media::frame_relay;
}

void report_router_vlans(DeviceConfig &cfg) {
    if (cfg.kind != DeviceKind::router) return;
    int32_t last = -1;
    for (const Vlan &v : cfg.vlans) {
        if (v.line <= 0 || v.line == last) continue; /* "vlan 10,20-30" declares several in one statement */
        last = v.line;
        add_issue(cfg, cfg.junos() ? "vlans" : "vlan", "VLAN not read: a router has no VLAN table", v.line);
    }
}

void add_issue(DeviceConfig &cfg, std::string_view statement_text, std::string_view reason, int32_t line) {
    /* Every issue is a message naming the statement's line: the line is accounted for, whether
     * this report is kept, counts as a repeat or goes beyond the kept ones. */
    ledger::reported(line);
    /* Keep the leading words only: the statement's own values are what is wrong, and a report
     * per distinct value would let a bad file flood the message window. */
    std::string statement = report_words(statement_text, 48);
    for (char &c : statement)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    const std::size_t key = std::hash<std::string>{}(statement)*31 + std::hash<std::string_view>{}(reason);
    for (auto [at, end] = cfg.issue_index.equal_range(key); at != end; ++at) {
        Issue &issue = cfg.issues[at->second];
        if (issue.statement == statement && issue.reason == reason) {
            ++issue.count;
            issue.repeats.push_back(line);
            return;
        }
    }
    if (cfg.issues.size() >= kMaxIssues) {
        ++cfg.issues_dropped;
        return;
    }
    Issue issue;
    issue.statement = std::move(statement);
    issue.reason.assign(reason);
    issue.line = line;
    issue.count = 1;
    cfg.issue_index.emplace(key, static_cast<uint32_t>(cfg.issues.size()));
    cfg.issues.push_back(std::move(issue));
}

void add_words_not_read(DeviceConfig &cfg, Words words, std::size_t first, int32_t line) {
    if (first >= words.size()) return;
    add_issue(cfg, join(words.first(first), 0), "words not read: " + report_words(words, 48, first), line);
}

} // namespace rtrcfg::text

namespace rtrcfg {

RouteMapListNames::RouteMapListNames(const DeviceConfig &cfg) {
    using AKind = AclListStatement::Kind;
    for (const AclListStatement &st : cfg.acl.lists)
        if (st.kind != AKind::issue || st.left_out) access_lists_.insert(st.name);
    /* a firewall's own access lists ("access-list NAME standard|extended ...", remarks too) */
    for (const PixAce &ace : cfg.pix.aces) access_lists_.insert(ace.list);
    for (const PrefixListStatement &st : cfg.prefix_lists)
        if (st.kind == PrefixListStatement::Kind::entry) prefix_lists_.insert(st.name);
}

std::vector<std::vector<std::size_t>> route_maps_in_sequence(const std::vector<RouteMapClause> &clauses) {
    std::vector<std::vector<std::size_t>> maps;
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        const auto [it, added] = index.try_emplace(clauses[i].name, maps.size());
        if (added) maps.emplace_back();
        maps[it->second].push_back(i);
    }
    for (std::vector<std::size_t> &m : maps)
        std::stable_sort(m.begin(), m.end(), [&](std::size_t a, std::size_t b) {
            return route_map_sequence(clauses[a]) < route_map_sequence(clauses[b]);
        });
    return maps;
}

using text::istarts_with;

const Interface *DeviceConfig::interface_by_name(std::string_view name) const {
    for (const Interface &intf : interfaces)
        if (intf.name == name) return &intf;
    return nullptr;
}

const char *syntax_name(Syntax syntax) noexcept {
    switch (syntax) {
    case Syntax::none:
        return "none";
    case Syntax::ios:
        return "IOS";
    case Syntax::junos_braces:
        return "JunOS";
    case Syntax::junos_set:
        return "JunOS set";
    case Syntax::screenos:
        return "ScreenOS";
    case Syntax::catos:
        return "CatOS";
    case Syntax::sros:
        return "SR OS";
    case Syntax::checkpoint:
        return "Check Point";
    }
    return "none";
}

namespace {

/* Interface name prefixes, first match wins; longer prefixes of a family come first. */
struct NameRow {
    std::string_view prefix;
    IntfKind kind;
    Media media;
    double speed_bps;
};

constexpr NameRow kIosNames[] = {
    {"loopback", IntfKind::loopback, Media::loopback, 0.0},
    {"hundredgige", IntfKind::physical, Media::ethernet, 100e9},
    {"fortygigabitethernet", IntfKind::physical, Media::ethernet, 40e9},
    {"twentyfivegige", IntfKind::physical, Media::ethernet, 25e9},
    {"tengigabitethernet", IntfKind::physical, Media::ethernet, 10e9},
    {"tengige", IntfKind::physical, Media::ethernet, 10e9},
    {"gigabitethernet", IntfKind::physical, Media::ethernet, 1e9},
    {"fastethernet", IntfKind::physical, Media::ethernet, 100e6},
    {"ethernet", IntfKind::physical, Media::ethernet, 10e6},
    {"port-channel", IntfKind::aggregate, Media::etherchannel, 0.0},
    {"redundant", IntfKind::aggregate, Media::etherchannel, 0.0},
    {"serial", IntfKind::physical, Media::serial, 1.544e6},
    {"pos", IntfKind::physical, Media::serial, 155.52e6},
    {"atm", IntfKind::physical, Media::atm, 155.52e6},
    {"hssi", IntfKind::physical, Media::hssi, 45e6},
    {"async", IntfKind::physical, Media::async, 0.0},
    {"multilink", IntfKind::physical, Media::multilink, 0.0},
    {"channel", IntfKind::physical, Media::channel, 0.0},
    {"fddi", IntfKind::physical, Media::fddi, 100e6},
    {"tokenring", IntfKind::physical, Media::token_ring, 16e6},
    {"tunnel", IntfKind::tunnel, Media::tunnel, 0.0},
    {"bvi", IntfKind::bvi, Media::none, 0.0},
    {"vlan", IntfKind::vlan, Media::vlan, 0.0},
    {"virtual-template", IntfKind::virtual_template, Media::none, 0.0},
    {"mgmt", IntfKind::management, Media::management, 0.0},
    {"management", IntfKind::management, Media::management, 0.0},
    {"bundle-ether", IntfKind::aggregate, Media::etherchannel, 0.0},
    {"twogigabitethernet", IntfKind::physical, Media::ethernet, 2.5e9},
    {"fivegigabitethernet", IntfKind::physical, Media::ethernet, 5e9},
    {"fiftygigabitethernet", IntfKind::physical, Media::ethernet, 50e9},
    {"fiftygige", IntfKind::physical, Media::ethernet, 50e9},
    {"fortygige", IntfKind::physical, Media::ethernet, 40e9},
    {"twohundredgige", IntfKind::physical, Media::ethernet, 200e9},
    {"fourhundredgige", IntfKind::physical, Media::ethernet, 400e9},
    {"hundredgigabitethernet", IntfKind::physical, Media::ethernet, 100e9},
    {"twentyfivegigabitethernet", IntfKind::physical, Media::ethernet, 25e9},
    {"appgigabitethernet", IntfKind::physical, Media::ethernet, 1e9},
    {"wlan-gigabitethernet", IntfKind::physical, Media::ethernet, 1e9},
    {"embedded-service-engine", IntfKind::physical, Media::ethernet, 0.0},
    /* A cable modem termination interface ("Cable1/0/0", "Cable1/0/0:4"): a shared medium. */
    {"cable", IntfKind::physical, Media::ethernet, 0.0},
    /* The two ends of a VRF-aware service interface pair ("vasileft1", "vasiright1"): each a
     * routed interface of its own, joined back to back inside the router. */
    {"vasileft", IntfKind::physical, Media::ethernet, 0.0},
    {"vasiright", IntfKind::physical, Media::ethernet, 0.0},
    {"dialer", IntfKind::physical, Media::serial, 0.0},
    {"cellular", IntfKind::physical, Media::serial, 0.0},
    {"bdi", IntfKind::vlan, Media::vlan, 0.0},
};

constexpr NameRow kJunosNames[] = {
    {"lo", IntfKind::loopback, Media::loopback, 0.0},
    {"ge-", IntfKind::physical, Media::ethernet, 1e9},
    {"xe-", IntfKind::physical, Media::ethernet, 10e9},
    {"et-", IntfKind::physical, Media::ethernet, 100e9},
    {"fe-", IntfKind::physical, Media::ethernet, 100e6},
    {"ae", IntfKind::aggregate, Media::etherchannel, 0.0},
    {"reth", IntfKind::aggregate, Media::etherchannel, 0.0},
    {"so-", IntfKind::physical, Media::serial, 155.52e6},
    {"t1-", IntfKind::physical, Media::serial, 1.544e6},
    {"e1-", IntfKind::physical, Media::serial, 2.048e6},
    {"se-", IntfKind::physical, Media::serial, 1.544e6},
    {"at-", IntfKind::physical, Media::atm, 155.52e6},
    {"gr-", IntfKind::tunnel, Media::tunnel, 0.0},
    {"ip-", IntfKind::tunnel, Media::tunnel, 0.0},
    {"st0", IntfKind::tunnel, Media::tunnel, 0.0},
    {"fti", IntfKind::tunnel, Media::tunnel, 0.0},
    {"vtnet", IntfKind::physical, Media::ethernet, 1e9},
    {"mge-", IntfKind::physical, Media::ethernet, 10e9},
    /* The discard interface: its units hold addresses traffic to which is dropped, no link. */
    {"dsc", IntfKind::loopback, Media::loopback, 0.0},
    {"irb", IntfKind::vlan, Media::vlan, 0.0},
    {"vlan", IntfKind::vlan, Media::vlan, 0.0},
    {"fxp", IntfKind::management, Media::management, 0.0},
    {"em", IntfKind::management, Media::management, 0.0},
    {"me", IntfKind::management, Media::management, 0.0},
    {"vme", IntfKind::management, Media::management, 0.0},
    {"lt-", IntfKind::tunnel, Media::tunnel, 0.0},
};

const NameRow *name_row(std::string_view name, Vendor vendor) {
    std::span<const NameRow> rows =
        vendor == Vendor::juniper ? std::span<const NameRow>(kJunosNames) : std::span<const NameRow>(kIosNames);
    for (const NameRow &row : rows) {
        if (!istarts_with(name, row.prefix)) continue;
        /* "lo0" but not "lt-0/0/0"; "em0" but not "ems"; a JunOS prefix without its own
         * separator must be followed by a digit, a "-" ("ae-1") or nothing ("dsc"). */
        if (row.prefix.back() != '-' && name.size() > row.prefix.size()) {
            char next = name[row.prefix.size()];
            if (vendor == Vendor::juniper && !(next >= '0' && next <= '9') && next != '-' && next != '.') continue;
        }
        return &row;
    }
    return nullptr;
}

bool is_subinterface_name(std::string_view name, Vendor vendor) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 >= name.size()) return false;
    if (vendor == Vendor::juniper) return true;
    /* IOS subinterfaces are "Parent.N" (and "Serial0/0:1.5"); dotted names elsewhere do not occur. */
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

/* IOS-style interface kinds by full spelling, with the fewest letters an abbreviation of the
 * kind needs; first match wins, so where two kinds share leading letters the row for the common
 * abbreviation comes first ("Tw" two-gigabit, "Twe" twenty-five-gigabit; "Po" port channel,
 * "POS" packet over SONET). */
struct FullNameRow {
    std::string_view full;
    std::size_t min_letters;
};

constexpr FullNameRow kIosFullNames[] = {
    {"GigabitEthernet", 2},
    {"FastEthernet", 2},
    {"TenGigabitEthernet", 2},
    {"FortyGigabitEthernet", 2},
    {"HundredGigE", 2},
    {"TwentyFiveGigE", 3},
    {"TwoGigabitEthernet", 2},
    {"FiveGigabitEthernet", 2},
    {"FiftyGigabitEthernet", 3},
    {"Ethernet", 2},
    {"Port-channel", 2},
    {"Redundant", 3},
    {"POS", 3},
    {"Serial", 2},
    {"Loopback", 2},
    {"Tunnel", 2},
    {"Vlan", 2},
    {"Multilink", 2},
    {"Async", 2},
    {"ATM", 2},
    {"BVI", 2},
    {"Bundle-Ether", 2},
    {"Dialer", 2},
    {"Hssi", 2},
    {"Null", 2},
    {"TokenRing", 2},
    {"Fddi", 2},
    {"Virtual-Template", 9},
};

/* Abbreviations that are no leading part of the full name. */
constexpr std::pair<std::string_view, std::string_view> kIosNameAliases[] = {
    {"BE", "Bundle-Ether"},
    {"Vt", "Virtual-Template"},
    /* "e0/0": the one kind a single "e" names on the routers that write it. */
    {"e", "Ethernet"},
};

} // namespace

std::string canonical_intf_name(std::string_view name, Vendor vendor) {
    if (vendor == Vendor::juniper) return std::string(name);
    std::size_t n = 0;
    while (n < name.size() && ((name[n] >= 'A' && name[n] <= 'Z') || (name[n] >= 'a' && name[n] <= 'z') || name[n] == '-')) ++n;
    /* "Gi 0/1": a blank between the kind and its number. */
    std::size_t digits = n;
    while (digits < name.size() && text::is_blank(name[digits])) ++digits;
    if (n == 0 || digits >= name.size() || name[digits] < '0' || name[digits] > '9') return std::string(name);
    std::string_view letters = name.substr(0, n);
    std::string_view full;
    for (const auto &[alias, target] : kIosNameAliases)
        if (text::iequals(letters, alias)) full = target;
    for (const FullNameRow &row : kIosFullNames) {
        if (!full.empty()) break;
        if (letters.size() >= row.min_letters && letters.size() <= row.full.size() && istarts_with(row.full, letters))
            full = row.full;
    }
    if (full.empty()) return std::string(name);
    std::string out(full);
    out.append(name.substr(digits));
    return out;
}

std::size_t intf_name_words(std::span<const std::string_view> w, std::size_t i) noexcept {
    if (i >= w.size() || w[i].empty()) return 0;
    const std::string_view name = w[i];
    /* a name ends in its number: a kind without one takes the number that follows */
    const bool kind_alone = !(name.back() >= '0' && name.back() <= '9');
    return kind_alone && i + 1 < w.size() && !w[i + 1].empty() && w[i + 1][0] >= '0' && w[i + 1][0] <= '9' ? 2 : 1;
}

std::string intf_name_at(std::span<const std::string_view> w, std::size_t i) {
    const std::size_t n = intf_name_words(w, i);
    if (n == 0) return {};
    std::string name(w[i]);
    if (n == 2) name.append(w[i + 1]);
    return canonical_intf_name(name, Vendor::cisco);
}

IntfKind intf_kind_from_name(std::string_view name, Vendor vendor) noexcept {
    const NameRow *row = name_row(name, vendor);
    if (is_subinterface_name(name, vendor) && (row == nullptr || row->kind != IntfKind::loopback)) return IntfKind::subinterface;
    return row ? row->kind : IntfKind::physical;
}

Media intf_media_from_name(std::string_view name, Vendor vendor) noexcept {
    const NameRow *row = name_row(name, vendor);
    return row ? row->media : Media::none;
}

double intf_speed_from_name(std::string_view name, Vendor vendor) noexcept {
    const NameRow *row = name_row(name, vendor);
    return row ? row->speed_bps : 0.0;
}

} // namespace rtrcfg
