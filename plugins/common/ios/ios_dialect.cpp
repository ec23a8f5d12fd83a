/* The IOS-style dialect of a configuration text, from the heads and statements only one dialect
 * writes. The whole text is looked at (a route policy or a firewall's interface may stand at its
 * end), two words a line. */
#include "common/ios/ios_dialect.h"

#include <cstddef>

#include "common/text/config_text.h"

namespace rtrcfg::ios {

namespace {

using text::iequals;
using text::istarts_with;

enum class Sign : uint8_t { none, ios_xr, nx_os, eos, firewall };

/* The first two words of a line and how many it has (counted up to three). */
struct TwoWords {
    std::string_view w0, w1;
    std::size_t count = 0;

    explicit TwoWords(std::string_view body) {
        std::size_t i = 0;
        while (i < body.size() && count < 3) {
            while (i < body.size() && text::is_blank(body[i])) ++i;
            const std::size_t b = i;
            while (i < body.size() && !text::is_blank(body[i])) ++i;
            if (i == b) break;
            if (count == 0) w0 = body.substr(b, i - b);
            else if (count == 1) w1 = body.substr(b, i - b);
            ++count;
        }
    }
};

/* The dialect a head comment names: the archive tool's content type, the banner IOS-XR writes
 * over its saved configuration, the head NX-OS writes. */
Sign head_sign(std::string_view body, bool &decides) {
    constexpr std::string_view kRancid = "!RANCID-CONTENT-TYPE:";
    if (istarts_with(body, kRancid)) {
        const std::string_view type = text::trim(body.substr(kRancid.size()));
        decides = true;
        if (iequals(type, "cisco-xr")) return Sign::ios_xr;
        if (iequals(type, "cisco-nx")) return Sign::nx_os;
        if (iequals(type, "arista")) return Sign::eos;
        decides = false; /* "cisco": IOS, IOS-XE or a firewall, which the statements tell */
        return Sign::none;
    }
    if (body.starts_with("!!") && istarts_with(text::trim(body.substr(2)), "IOS XR Configuration")) return Sign::ios_xr;
    if (body.starts_with("!Command: show running-config") || body.starts_with("!Time:")) return Sign::nx_os;
    return Sign::none;
}

/* An interface name only IOS-XR gives: its bundles, management and 10/40 Gbit/s ports
 * ("Bundle-Ether1", "MgmtEth0/RP0/CPU0/0", "TenGigE0/1/0/0"). */
bool xr_interface_name(std::string_view name) {
    for (std::string_view kind : {"Bundle-Ether", "MgmtEth", "TenGigE", "FortyGigE"})
        if (istarts_with(name, kind)) return true;
    return false;
}

/* A statement at the margin only IOS-XR writes. */
bool xr_top(const TwoWords &w) {
    for (std::string_view first :
         {"route-policy", "end-policy", "prefix-set", "end-set", "as-path-set", "community-set", "extcommunity-set",
          "large-community-set", "rd-set", "taskgroup", "usergroup", "multicast-routing"})
        if (iequals(w.w0, first)) return true;
    if (iequals(w.w0, "commit") && w.count == 1) return true;
    if (iequals(w.w0, "ipv4") && (iequals(w.w1, "access-list") || iequals(w.w1, "prefix-list"))) return true;
    if (iequals(w.w0, "router") && (iequals(w.w1, "static") || iequals(w.w1, "hsrp") || iequals(w.w1, "vrrp"))) return true;
    /* "router pim" opens IOS-XR's block; EOS writes "router pim sparse-mode" */
    if (iequals(w.w0, "router") && iequals(w.w1, "pim") && w.count == 2) return true;
    /* "vrf NAME" (IOS writes "vrf definition", NX-OS "vrf context", EOS "vrf instance") */
    if (iequals(w.w0, "vrf") && w.count == 2 && !iequals(w.w1, "definition") && !iequals(w.w1, "context") &&
        !iequals(w.w1, "instance"))
        return true;
    return iequals(w.w0, "interface") && xr_interface_name(w.w1);
}

/* A statement of a block only IOS-XR writes: BGP's neighbour, address-family and session
 * groups, an interface's IPv4 address and virtual address. */
bool xr_nested(const TwoWords &w) {
    return iequals(w.w0, "neighbor-group") || iequals(w.w0, "af-group") || iequals(w.w0, "session-group") ||
           (iequals(w.w0, "ipv4") && (iequals(w.w1, "address") || iequals(w.w1, "virtual")));
}

/* A statement at the margin only NX-OS writes ("version 9.3(8)": IOS writes "version 15.2"; "role
 * name R": its user roles). */
bool nx_top(const TwoWords &w) {
    return iequals(w.w0, "feature") || iequals(w.w0, "feature-set") || iequals(w.w0, "switchname") ||
           (iequals(w.w0, "role") && iequals(w.w1, "name")) || (iequals(w.w0, "boot") && iequals(w.w1, "nxos")) ||
           (iequals(w.w0, "vrf") && iequals(w.w1, "context")) || (iequals(w.w0, "vpc") && iequals(w.w1, "domain")) ||
           (iequals(w.w0, "version") && w.w1.find('(') != std::string_view::npos);
}

/* A statement at the margin only EOS-style systems write: their management blocks ("management
 * api http-commands", "management ssh"), agents, routing model and VRF instances. */
bool eos_top(const TwoWords &w) {
    return iequals(w.w0, "management") || iequals(w.w0, "daemon") || iequals(w.w0, "peer-filter") ||
           (iequals(w.w0, "service") && iequals(w.w1, "routing")) || (iequals(w.w0, "vrf") && iequals(w.w1, "instance")) ||
           (iequals(w.w0, "router") && iequals(w.w1, "general"));
}

/* A firewall's own statements: its version line, interface names (PIX 6 names them at the margin)
 * and security levels, and the traffic between interfaces of one level. */
bool firewall_statement(const TwoWords &w, bool top, bool in_interface) {
    if (top && iequals(w.w1, "Version") && (iequals(w.w0, "ASA") || iequals(w.w0, "PIX") || iequals(w.w0, "FWSM"))) return true;
    if (top) return iequals(w.w0, "same-security-traffic") || iequals(w.w0, "nameif");
    return in_interface && (iequals(w.w0, "nameif") || iequals(w.w0, "security-level"));
}

} // namespace

IosDialect ios_dialect(std::string_view text) {
    bool xr = false, nx = false, eos = false, firewall = false;
    Sign decided = Sign::none;
    bool in_interface = false; /* the line stands in an interface's block */
    text::LineReader reader(text);
    text::Line line;
    while (decided == Sign::none && reader.next(line)) {
        if (line.body.empty()) continue;
        if (line.body[0] == '!') {
            bool decides = false;
            const Sign s = head_sign(line.body, decides);
            if (decides) decided = s;
            xr = xr || s == Sign::ios_xr;
            nx = nx || s == Sign::nx_os;
            continue;
        }
        const TwoWords w(line.body);
        const bool top = line.indent == 0;
        if (top) in_interface = iequals(w.w0, "interface");
        firewall = firewall || firewall_statement(w, top, in_interface);
        xr = xr || (top ? xr_top(w) : xr_nested(w));
        if (top) {
            nx = nx || nx_top(w);
            eos = eos || eos_top(w);
        }
    }
    IosDialect d;
    if (decided != Sign::none) {
        d.ios_xr = decided == Sign::ios_xr;
        d.nx_os = decided == Sign::nx_os;
        d.eos = decided == Sign::eos;
        return d;
    }
    d.firewall = firewall;
    d.ios_xr = !firewall && xr;
    d.nx_os = !firewall && !xr && nx;
    d.eos = !firewall && !xr && !nx && eos;
    return d;
}

} // namespace rtrcfg::ios
