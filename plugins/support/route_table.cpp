/* Reads route listings and writes them into the device's route output table:
 *
 *   IOS "show ip route": a legend ("Codes: ..."), the gateway of last resort, then one line per
 *   route, "O IA     10.3.0.0/24 [110/66] via 10.1.13.2, 1d02h, Serial0/1", under a header
 *   "10.0.0.0/8 is variably subnetted, 7 subnets, 3 masks"; a path that shares its
 *   destination with the line above starts with "[": "[110/65] via 10.1.12.2, ...".
 *   IOS-XR "show route" lists the same after the time of the command.
 *   NX-OS "show ip route": a title and legend, then one line per destination, "10.1.0.0/24,
 *   ubest/mbest: 1/0", its paths below, "*via 10.0.0.2, Eth1/1, [110/41], 00:05:00, ospf-1, intra"
 *   (a star marks a best path).
 *   JunOS "show route": one block per routing table ("inet.0: 9 destinations, 10 routes ..."),
 *   one line per destination and route, "10.2.0.0/24  *[OSPF/10] 1d 02:03:04, metric 65", its
 *   next hops below ("> to 10.0.0.1 via ge-0/0/1.0").
 */
#include "support/route_table.h"

#include <cstring>
#include <string_view>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "import/rtr_show_ip_route.h"
#include "support/listing_report.h"

namespace route_table {

namespace {

using rtrcfg::text::iequals;
using rtrcfg::text::istarts_with;

std::vector<std::string_view> words_of(std::string_view s) {
    std::vector<std::string_view> w;
    rtrcfg::text::split_words(s, w);
    return w;
}

std::string_view strip_comma(std::string_view s) {
    while (!s.empty() && s.back() == ',') s.remove_suffix(1);
    return s;
}

/* "10.0.0.0" or "10.0.0.0/24". */
bool destination_like(std::string_view s, bool &has_length) {
    const std::size_t slash = s.find('/');
    has_length = slash != std::string_view::npos;
    uint32_t v = 0;
    if (!rtrcfg::parse_ipv4(s.substr(0, slash), v)) return false;
    if (!has_length) return true;
    int64_t len = 0;
    return rtrcfg::text::parse_int(s.substr(slash + 1), 0, 32, len);
}

/* An age such as "00:12:01", "1d02h", "2w1d", "3w2d 04:11:23". */
bool age_like(std::string_view s) {
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    return s.find(':') != std::string_view::npos || s.find_first_of("dhwmy") != std::string_view::npos;
}

/* The keyword of an IOS route code ("O" with "IA", "D" with "EX", "i" with "L2"...). */
const char *ios_keyword(char code, std::string_view sub) {
    switch (code) {
    case 'C':
        return "CONNECTED";
    case 'L':
        return "LOCAL";
    case 'S':
        return "STATIC";
    case 'R':
        return "RIP";
    case 'M':
        return "MOBILE";
    case 'B':
        return "BGP";
    case 'D':
        return sub == "EX" ? "EIGRP External" : "EIGRP";
    case 'O':
        if (sub == "IA") return "OSPF Inter Area";
        if (sub == "E1") return "OSPF External Type 1";
        if (sub == "E2") return "OSPF External Type 2";
        if (sub == "N1") return "OSPF NSSA External Type 1";
        if (sub == "N2") return "OSPF NSSA External Type 2";
        return "OSPF";
    case 'i':
        if (sub == "L1") return "IS-IS Level-1";
        if (sub == "L2") return "IS-IS Level-2";
        if (sub == "ia") return "IS-IS Inter Area";
        if (sub == "su") return "IS-IS summary null";
        return "IS-IS";
    case 'U':
        return "per-user static route";
    case 'o':
        return "ODR";
    case 'P':
        return "periodic downloaded static route";
    case 'I':
        return "IGRP";
    case 'E':
        return "EGP";
    default:
        return "UNKNOWN";
    }
}

/* The keyword of an NX-OS path's protocol ("ospf-1") and its qualifier ("intra", "type-2",
 * "external", "L1"); "UNKNOWN" for one the route table has no keyword for ("am", "hsrp"). */
std::string nx_keyword(std::string_view protocol, std::string_view kind) {
    const std::string_view name = protocol.substr(0, protocol.find('-'));
    if (name == "static") return "STATIC";
    if (name == "direct") return "CONNECTED";
    if (name == "local") return "LOCAL";
    if (name == "rip") return "RIP";
    if (name == "bgp") return kind == "external" ? "EBGP" : kind == "internal" ? "IBGP" : "BGP";
    if (name == "eigrp") return kind == "external" ? "EIGRP External" : "EIGRP";
    if (name == "isis") return kind == "L1" ? "IS-IS Level-1" : kind == "L2" ? "IS-IS Level-2" : "IS-IS";
    if (name == "ospf") {
        if (kind == "inter") return "OSPF Inter Area";
        if (kind == "type-1") return "OSPF External Type 1";
        if (kind == "type-2") return "OSPF External Type 2";
        if (kind == "nssa type-1") return "OSPF NSSA External Type 1";
        if (kind == "nssa type-2") return "OSPF NSSA External Type 2";
        return "OSPF";
    }
    return "UNKNOWN";
}

/* An NX-OS path, "*via 10.0.0.2, Eth1/1, [110/41], 00:05:00, ospf-1, intra" (a next hop or an
 * interface, maybe both, a "%VRF" after the next hop, the preference and metric, the age, the
 * protocol and its qualifiers): false when it cannot be read. */
bool nx_path_read(std::string_view body, Route &r) {
    std::size_t stars = 0;
    while (stars < body.size() && body[stars] == '*') ++stars;
    r.active = stars > 0;
    body.remove_prefix(stars);
    if (!istarts_with(body, "via ")) return false;
    std::vector<std::string_view> fields;
    for (std::string_view rest = body.substr(4); !rest.empty();) {
        const std::size_t comma = rest.find(',');
        fields.push_back(rtrcfg::text::trim(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (fields.empty() || fields[0].empty()) return false;
    const std::string_view hop = fields[0].substr(0, fields[0].find('%'));
    uint32_t v = 0;
    if (rtrcfg::parse_ipv4(hop, v)) r.next_hop.assign(hop);
    else r.interface.assign(hop);
    std::size_t k = 1;
    if (k < fields.size() && !fields[k].empty() && fields[k][0] != '[') r.interface.assign(fields[k++]);
    if (k >= fields.size() || fields[k].size() < 5 || fields[k][0] != '[' || fields[k].back() != ']') return false;
    const std::string_view dm = fields[k].substr(1, fields[k].size() - 2);
    const std::size_t slash = dm.find('/');
    if (slash == std::string_view::npos) return false;
    r.distance.assign(dm.substr(0, slash));
    r.metric.assign(dm.substr(slash + 1));
    ++k;
    if (k < fields.size() && age_like(fields[k])) ++k;
    if (k >= fields.size() || fields[k].empty()) return false;
    r.keyword = nx_keyword(fields[k], k + 1 < fields.size() ? fields[k + 1] : std::string_view());
    return true;
}

bool sub_code(std::string_view w) {
    for (const char *s : {"IA", "E1", "E2", "N1", "N2", "EX", "L1", "L2", "ia", "su"})
        if (w == s) return true;
    return false;
}

/* The part of an IOS route line after its destination: "[110/66] via 10.1.13.2, 1d02h,
 * Serial0/1", "is directly connected, GigabitEthernet0/0", "is a summary, 00:01:02, Null0". */
bool ios_path_read(std::string_view rest, Route &r) {
    rest = rtrcfg::text::trim(rest);
    if (rest.empty()) return false;
    std::vector<std::string_view> w = words_of(rest);
    std::size_t k = 0;
    if (rest[0] == '[') {
        const std::size_t close = rest.find(']');
        const std::size_t slash = rest.find('/');
        if (close == std::string_view::npos || slash == std::string_view::npos || slash > close) return false;
        r.distance.assign(rest.substr(1, slash - 1));
        r.metric.assign(rest.substr(slash + 1, close - slash - 1));
        w = words_of(rest.substr(close + 1));
    } else if (w.size() >= 3 && w[0] == "is" && (w[1] == "directly" || w[1] == "a")) {
        k = w[1] == "directly" ? 2 : 3; /* "connected," / "a summary," */
    } else {
        return false;
    }
    if (k < w.size() && w[k] == "via") {
        if (k + 1 >= w.size()) return false;
        r.next_hop.assign(strip_comma(w[k + 1]));
        k += 2;
    } else if (k < w.size() && rest[0] == '[') {
        return false;
    } else if (k < w.size()) {
        ++k; /* "connected," / "summary," */
    }
    for (; k < w.size(); ++k) {
        const std::string_view field = strip_comma(w[k]);
        if (!field.empty() && !age_like(field)) r.interface.assign(field);
    }
    return true;
}

/* One IOS listing's reading, line by line: the section it fills, the legend it skips, the last
 * header's subnet count with the routes read below it, and the last destination, which the
 * further paths below it share. */
class IosReader {
public:
    explicit IosReader(const PellarinT_Listing &listing) : listing_(listing) {
        if (listing.vrf != nullptr) section_.vrf = listing.vrf;
        if (listing.protocol != nullptr) section_.protocol = listing.protocol;
        section_.id = listing.protocol_id;
    }

    void read(const rtrcfg::text::Line &line) {
        const std::string_view body = line.body;
        if (body.empty()) {
            in_codes_ = false;
            return;
        }
        any_line_ = true;
        if (preamble(line)) return;
        if (body[0] == '%') {
            issue(line, "the device reported an error instead of routes");
            return;
        }
        const std::vector<std::string_view> w = words_of(body);
        if (body.find(" subnetted, ") != std::string_view::npos) header(body, w);
        else if (line.indent == 0 && w.size() >= 2 && w[1] == "ubest/mbest:") nx_destination(line, w);
        else if (line.indent > 0 && (body[0] == '*' || istarts_with(body, "via "))) nx_path(line);
        else if (line.indent > 0 && body[0] == '[') further_path(line);
        else if (line.indent == 0) route_line(line, w);
        else issue(line, "neither a route nor a header");
    }

    /* Cut off: a pager prompt, a last line waiting for its path, or fewer routes under the last
     * header than it counts. A listing of one protocol's routes keeps the headers of the whole
     * table, whose counts take in the routes it leaves out. */
    Listing finish() {
        out_.empty = !any_line_;
        const bool counted = listing_.protocol == nullptr;
        out_.truncated =
            listing_.cut != 0 || last_open_ || nx_open_ || (counted && header_expected_ >= 0 && header_seen_ < header_expected_);
        if (last_open_) section_.routes.pop_back();
        section_close();
        return std::move(out_);
    }

private:
    void issue(const rtrcfg::text::Line &l, const char *reason) {
        out_.issues.push_back({listing_.output_line + l.number - 1, std::string(l.body), reason});
    }

    void section_close() {
        if (!section_.routes.empty() || !section_.gateway.empty()) out_.sections.push_back(std::move(section_));
        section_ = Section{};
    }

    /* NX-OS "IP Route Table for VRF "NAME"": the routes below are NAME's ("default": the global
     * table), each VRF of "show ip route vrf all" a section of its own. */
    void nx_vrf(std::string_view body) {
        std::string_view name = rtrcfg::text::trim(body.substr(std::string_view("IP Route Table for VRF").size()));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        const std::string vrf = name == "default" ? std::string() : std::string(name);
        if (vrf == section_.vrf) return;
        const Section next{vrf, section_.protocol, section_.id, {}, {}};
        section_close();
        section_ = next;
        last_destination_.clear();
        nx_open_ = false;
    }

    /* NX-OS "10.1.0.0/24, ubest/mbest: 1/0[, attached]": the destination of the paths below. */
    void nx_destination(const rtrcfg::text::Line &line, const std::vector<std::string_view> &w) {
        bool has_length = false;
        const std::string_view destination = strip_comma(w[0]);
        if (!destination_like(destination, has_length) || !has_length) {
            issue(line, "the destination cannot be read");
            last_destination_.clear();
            return;
        }
        if (nx_open_) out_.truncated = true;
        last_destination_.assign(destination);
        nx_open_ = true;
        last_open_ = false;
    }

    void nx_path(const rtrcfg::text::Line &line) {
        Route r;
        if (!path_below(line, nx_path_read, r)) return;
        section_.routes.push_back(std::move(r));
        nx_open_ = false;
    }

    /* A path of the destination above, read by `read` into `r`: false, reported, when no
     * destination stands above it or it cannot be read. */
    bool path_below(const rtrcfg::text::Line &line, bool (*read)(std::string_view, Route &), Route &r) {
        if (last_destination_.empty()) {
            issue(line, "a path without its destination");
            return false;
        }
        if (!read(line.body, r)) {
            issue(line, "the path cannot be read");
            return false;
        }
        r.destination = last_destination_;
        return true;
    }

    /* The legend ("Codes:" and its indented lines), pager prompts, "Routing Table:" and the
     * gateway of last resort: true for such a line. */
    bool preamble(const rtrcfg::text::Line &line) {
        const std::string_view body = line.body;
        if (body.find("--More--") != std::string_view::npos) return true;
        if (istarts_with(body, "Codes:")) {
            in_codes_ = true;
            return true;
        }
        if (in_codes_ && line.indent > 0) return true;
        in_codes_ = false;
        if (istarts_with(body, "Routing Table:") || rtrcfg::show::xr_time_line(body)) return true;
        /* NX-OS: the title names the VRF; the legend lines are quoted ("'*' denotes best ucast
         * next-hop"). */
        if (istarts_with(body, "IP Route Table for VRF")) {
            nx_vrf(body);
            return true;
        }
        if (body[0] == '\'') return true;
        if (istarts_with(body, "Gateway of last resort")) {
            section_.gateway.assign(body);
            return true;
        }
        return false;
    }

    /* "10.0.0.0/8 is variably subnetted, 7 subnets, 3 masks" / "10.0.0.0/24 is subnetted, 2 subnets" */
    void header(std::string_view body, const std::vector<std::string_view> &w) {
        const bool variable = body.find("variably") != std::string_view::npos;
        classful_length_ = -1;
        const std::size_t slash = w[0].find('/');
        int64_t len = 0;
        if (!variable && slash != std::string_view::npos && rtrcfg::text::parse_int(w[0].substr(slash + 1), 0, 32, len))
            classful_length_ = static_cast<int32_t>(len);
        int32_t expected = -1;
        for (std::size_t i = 1; i < w.size(); ++i)
            if (strip_comma(w[i]) == "subnets" || strip_comma(w[i]) == "subnet") {
                int64_t n = 0;
                if (rtrcfg::text::parse_int(w[i - 1], 0, 1 << 24, n)) expected = static_cast<int32_t>(n);
            }
        header_expected_ = expected;
        header_seen_ = 0;
        last_open_ = false;
    }

    /* A further path of the destination above, or the rest of a wrapped line. */
    void further_path(const rtrcfg::text::Line &line) {
        Route r;
        if (!path_below(line, ios_path_read, r)) return;
        r.keyword = last_keyword_;
        if (last_open_) {
            section_.routes.back() = std::move(r);
            last_open_ = false;
        } else {
            section_.routes.push_back(std::move(r));
        }
    }

    /* A route line: its code, maybe a sub code, the destination and its path. */
    void route_line(const rtrcfg::text::Line &line, const std::vector<std::string_view> &w) {
        const std::string_view body = line.body;
        std::string code_letters;
        for (char c : w[0])
            if (c != '*' && c != '+' && c != '%' && c != '&') code_letters.push_back(c);
        if (code_letters.empty() || code_letters.size() > 3 || w.size() < 2) {
            issue(line, "neither a route nor a header");
            return;
        }
        std::string_view sub = std::string_view(code_letters).substr(1);
        std::size_t k = 1;
        if (sub.empty() && sub_code(w[1])) {
            sub = w[1];
            k = 2;
        }
        bool has_length = false;
        if (k >= w.size() || !destination_like(w[k], has_length)) {
            issue(line, "the destination cannot be read");
            return;
        }
        Route r;
        r.keyword = ios_keyword(code_letters[0], sub);
        r.destination.assign(w[k]);
        if (!has_length && classful_length_ >= 0) r.destination += "/" + std::to_string(classful_length_);
        const std::size_t rest_at = static_cast<std::size_t>(w[k].data() + w[k].size() - body.data());
        const std::string_view rest = body.substr(rest_at);
        last_destination_ = r.destination;
        last_keyword_ = r.keyword;
        ++header_seen_;
        if (rtrcfg::text::trim(rest).empty()) {
            last_open_ = true; /* its path follows on the next line */
            section_.routes.push_back(std::move(r));
            return;
        }
        last_open_ = false;
        if (!ios_path_read(rest, r)) {
            issue(line, "the path cannot be read");
            return;
        }
        section_.routes.push_back(std::move(r));
    }

    const PellarinT_Listing &listing_;
    Listing out_;
    Section section_;
    bool in_codes_ = false, any_line_ = false;
    int32_t classful_length_ = -1;                   /* "10.0.0.0/24 is subnetted": the length of its routes */
    int32_t header_expected_ = -1, header_seen_ = 0; /* the last header's subnet count and routes below it */
    std::string last_destination_;
    std::string last_keyword_;
    bool last_open_ = false; /* the last route line stopped after its destination (wrapped) */
    bool nx_open_ = false;   /* the last NX-OS destination has no path yet */
};

} // namespace

Listing ios_read(const PellarinT_Listing &listing) {
    const std::string_view text(listing.output != nullptr ? listing.output : "", listing.output_length);
    IosReader ios(listing);
    rtrcfg::text::LineReader reader(text);
    rtrcfg::text::Line line;
    while (reader.next(line)) ios.read(line);
    return ios.finish();
}

Listing junos_read(const PellarinT_Listing &listing) {
    Listing out;
    const std::string_view text(listing.output != nullptr ? listing.output : "", listing.output_length);
    rtrcfg::text::LineReader reader(text);
    rtrcfg::text::Line line;
    Section *section = nullptr; /* the routing table being read; NULL in a table that is not read */
    std::string destination;
    Route *route = nullptr;    /* the route whose next hops follow */
    bool hop_selected = false; /* the route's next hop came from a selected (">") line */
    bool any_line = false;
    auto issue = [&](const rtrcfg::text::Line &l, const char *reason) {
        out.issues.push_back({listing.output_line + l.number - 1, std::string(l.body), reason});
    };
    /* "*[OSPF/10] 1d 02:03:04, metric 65" */
    auto route_start = [&](std::string_view s, const rtrcfg::text::Line &l) -> bool {
        bool active = false;
        while (!s.empty() && (s[0] == '*' || s[0] == '+' || s[0] == '-')) {
            if (s[0] == '*' || s[0] == '+') active = true;
            s.remove_prefix(1);
        }
        const std::size_t close = s.find(']');
        const std::size_t slash = s.find('/');
        if (s.empty() || s[0] != '[' || close == std::string_view::npos || slash == std::string_view::npos || slash > close) {
            issue(l, "the route cannot be read");
            return false;
        }
        Route r;
        r.active = active;
        std::string keyword(s.substr(1, slash - 1));
        for (char &c : keyword) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        r.keyword = keyword;
        r.distance.assign(s.substr(slash + 1, close - slash - 1));
        r.destination = destination;
        const std::vector<std::string_view> w = words_of(s.substr(close + 1));
        for (std::size_t i = 0; i + 1 < w.size(); ++i)
            if (w[i] == "metric") r.metric.assign(strip_comma(w[i + 1]));
        section->routes.push_back(std::move(r));
        route = &section->routes.back();
        hop_selected = false;
        return true;
    };
    while (reader.next(line)) {
        const std::string_view body = line.body;
        if (body.empty()) continue;
        any_line = true;
        if (body.find("--More--") != std::string_view::npos) continue;
        const std::vector<std::string_view> w = words_of(body);
        /* "inet.0: 9 destinations, 10 routes (9 active, 0 holddown, 0 hidden)" */
        if (line.indent == 0 && w.size() >= 3 && w[0].size() > 1 && w[0].back() == ':' && w[2] == "destinations,") {
            route = nullptr;
            destination.clear();
            const std::string_view table = w[0].substr(0, w[0].size() - 1);
            std::string vrf;
            if (table == "inet.0") {
            } else if (table.size() > 7 && table.substr(table.size() - 7) == ".inet.0") {
                vrf.assign(table.substr(0, table.size() - 7));
            } else {
                section = nullptr;
                issue(line, "the routes of this table are not read");
                continue;
            }
            out.sections.emplace_back();
            section = &out.sections.back();
            section->vrf = vrf;
            continue;
        }
        if (istarts_with(body, "+ = Active Route")) continue;
        if (section == nullptr) continue;
        if (line.indent == 0) {
            bool has_length = false;
            if (!destination_like(w[0], has_length)) {
                issue(line, "the destination cannot be read");
                destination.clear();
                route = nullptr;
                continue;
            }
            destination.assign(w[0]);
            route = nullptr;
            if (w.size() >= 2) route_start(rtrcfg::text::trim(body.substr(w[0].size())), line);
            continue;
        }
        if (destination.empty()) continue;
        if (body[0] == '[' || ((body[0] == '*' || body[0] == '+' || body[0] == '-') && body.find('[') != std::string_view::npos &&
                               body.find('[') < 3)) {
            route_start(body, line);
            continue;
        }
        /* Next hops: "> to 10.0.0.1 via ge-0/0/1.0", "> via ge-0/0/1.0", "Local via ge-0/0/1.0". */
        if (route == nullptr) continue;
        const bool selected = w[0] == ">";
        const std::size_t k = selected ? 1 : 0;
        if (k >= w.size() || !(w[k] == "to" || w[k] == "via" || w[k] == "Local")) continue;
        if (hop_selected || ((!route->next_hop.empty() || !route->interface.empty()) && !selected)) continue;
        route->next_hop.clear();
        route->interface.clear();
        for (std::size_t i = k; i + 1 < w.size(); ++i) {
            if (w[i] == "to") route->next_hop.assign(w[i + 1]);
            if (w[i] == "via") route->interface.assign(w[i + 1]);
        }
        hop_selected = selected;
    }
    out.empty = !any_line;
    out.truncated = listing.cut != 0 || (route != nullptr && route->next_hop.empty() && route->interface.empty() &&
                                         route->keyword != "AGGREGATE" && route->keyword != "LOCAL");
    return out;
}

namespace {

char *copy_or_null(const std::string &s) { return s.empty() ? nullptr : prg_string_copy(s.c_str()); }

/* The gateway of last resort of a whole table whose listing prints no such line (NX-OS, JunOS):
 * the next hop of its active default route, in the words IOS prints it; empty without one (the
 * table then says it is not set). */
std::string default_gateway(const Section &s) {
    if (!s.protocol.empty() || s.id >= 0) return {};
    for (const Route &r : s.routes)
        if (r.active && r.destination == "0.0.0.0/0")
            return "Gateway of last resort is " + (r.next_hop.empty() ? std::string("0.0.0.0") : r.next_hop) +
                   " to network 0.0.0.0";
    return {};
}

void section_write(const Section &s) {
    Rtr_Show_Ip_Route_Create_Ot_Table(s.vrf.empty() ? nullptr : s.vrf.c_str(), s.protocol.empty() ? nullptr : s.protocol.c_str(),
                                      s.id);
    const std::string gateway = s.gateway.empty() ? default_gateway(s) : s.gateway;
    if (!gateway.empty()) Rtr_Show_Ip_Route_Set_Gateway_String(gateway.c_str());
    for (const Route &r : s.routes) {
        RtrT_Show_IP_Route_Entry *e = Rtr_Show_Ip_Route_Entry_Create(s.vrf.empty() ? nullptr : s.vrf.c_str());
        if (e == nullptr) continue;
        e->active = r.active ? 1 : 0;
        e->source_protocol = Rtr_Show_Ip_Route_Source_Protocol_Enum_Get(r.keyword.c_str());
        e->metric = copy_or_null(r.metric);
        e->admin_distance = copy_or_null(r.distance);
        e->destination = copy_or_null(r.destination);
        e->next_hop = copy_or_null(r.next_hop);
        e->outgoing_interface = copy_or_null(r.interface);
        Rtr_Show_Ip_Route_Entry_Write(e);
    }
}

} // namespace

int32_t listings_write(const char *host_name, const PellarinT_Listing *listings, int32_t count, int32_t replace,
                       char *path) noexcept {
    if (path != nullptr) path[0] = '\0';
    if (host_name == nullptr || listings == nullptr || count <= 0 || path == nullptr) return -1;
    try {
        std::vector<Listing> read;
        read.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            const PellarinT_Listing &l = listings[i];
            const char *command = l.form == PELLARIN_LISTING_JUNOS ? "show route" : "show ip route";
            read.push_back(l.form == PELLARIN_LISTING_JUNOS ? junos_read(l) : ios_read(l));
            listing_report::problems(command, l.file_name, l.line, read.back());
        }
        Rtr_Show_Ip_Route_Init();
        OmaT_Ot_Writer *writer = Rtr_Show_Ip_Route_Create_Ot_Writer(host_name, path, replace != 0 ? 1 : 0);
        if (writer == nullptr) {
            Rtr_Show_Ip_Route_Close_And_Destroy(nullptr);
            path[0] = '\0';
            return -1;
        }
        int32_t written = 0;
        for (const Listing &l : read)
            for (const Section &s : l.sections) {
                section_write(s);
                written += static_cast<int32_t>(s.routes.size());
            }
        Rtr_Show_Ip_Route_Close_And_Destroy(writer);
        return written;
    } catch (...) {
        return -1;
    }
}

} // namespace route_table

extern "C" __attribute__((visibility("default"))) int32_t pellarin_route_table_listings_write(const char *host_name,
                                                                                              const PellarinT_Listing *listings,
                                                                                              int32_t count, int32_t replace,
                                                                                              char *path) noexcept {
    return route_table::listings_write(host_name, listings, count, replace, path);
}
