/* IOS-XR "router static": the static routes of the global table and of each VRF, written as a
 * block of address families ("address-family ipv4 unicast") whose lines are the routes, read into
 * DeviceConfig::static_routes as IOS "ip route" statements are. */
#include "common/ios/ios_hub.h"

namespace rtrcfg::ios {

namespace {

using text::add_issue;
using text::iequals;

/* "vrf V" of "router static": the address families under it hold the VRF's routes. */
const char *xr_static_vrf(IosParser &p, const Stmt &st) {
    if (st.arg(0).empty() || !p.frame().vrf.empty() || p.frame().address_family) return "VRF block not read here";
    words_not_read(p, st, 1);
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    p.push(Ctx::xr_static, st.line.indent, 0, st.arg(0));
    return nullptr;
}

/* "address-family ipv4 unicast": the routes of the table follow. IPv6 and multicast families
 * have no place in the model; their routes are reported with them. */
const char *xr_static_family(IosParser &p, const Stmt &st) {
    if (p.frame().address_family) return "address family not read here";
    if (!iequals(st.arg(0), "ipv4") || (!st.arg(1).empty() && !iequals(st.arg(1), "unicast")) || st.nargs() > 2)
        return report_unread(p, st, 3, "address family not read: the model has no place for it");
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    p.push(Ctx::xr_static, st.line.indent, 0, p.frame().vrf, true);
    return nullptr;
}

/* "P/L [vrf V] [IF] [NH] [bfd fast-detect ...] [DISTANCE] [description D] [tag T] [permanent]
 * [track T] [metric M]": a static route of the family's table. */
const char *xr_static_route(IosParser &p, const Stmt &st) {
    if (!p.frame().address_family)
        return report_unread(p, st, 2, "statement of router static not read: the model has no place for it");
    /* The route's words start at its prefix: the row's "*" took one word. */
    const Stmt route_st{st.line, st.words, 0};
    StaticRoute route;
    route.line = st.line.number;
    route.vrf.assign(p.frame().vrf);
    std::size_t used = 0;
    if (const char *err = parse_addr_mask(route_st, 0, route.destination, used)) return err;
    std::size_t i = used;
    const auto report = [&](std::size_t at, std::size_t n, const char *why) {
        add_issue(p.cfg(), "router static " + rtrrec::leading_words(Words(st.words).subspan(at), n), why, st.line.number);
    };
    if (iequals(route_st.arg(i), "vrf") && !route_st.arg(i + 1).empty()) {
        report(i, 1, "next hop in another VRF not read: the model has no place for it");
        i += 2;
    }
    uint32_t hop = 0;
    int32_t n = 0;
    const std::string_view first = route_st.arg(i);
    if (parse_ipv4(first, hop)) {
        route.next_hop = hop;
        ++i;
    } else if (!first.empty() && !text::number(first, 0, 255, n) && !iequals(first, "bfd") && !iequals(first, "description") &&
               !iequals(first, "tag") && !iequals(first, "permanent") && !iequals(first, "track") && !iequals(first, "metric")) {
        route.interface = intf_name_arg(route_st, i);
        route.discard = text::istarts_with(route.interface, "null");
        i += intf_name_words(route_st, i);
        if (parse_ipv4(route_st.arg(i), hop)) {
            route.next_hop = hop;
            ++i;
        }
    }
    if (route.next_hop == 0 && route.interface.empty()) return "missing next hop";
    for (; i < route_st.nargs(); ++i) {
        const std::string_view w = route_st.arg(i);
        if (route.distance < 0 && text::number(w, 1, 254, n)) {
            route.distance = n;
        } else if (iequals(w, "tag") && text::number(route_st.arg(i + 1), 0, INT32_MAX, n)) {
            route.tag = n;
            ++i;
        } else if (iequals(w, "metric") && text::number(route_st.arg(i + 1), 1, 16777214, n)) {
            route.metric = n;
            ++i;
        } else if (iequals(w, "permanent")) {
            route.permanent = true;
        } else if (iequals(w, "track") && !route_st.arg(i + 1).empty()) {
            report(i, 1, "route tracking not read: the model has no place for it");
            ++i;
        } else if (iequals(w, "description") && !route_st.arg(i + 1).empty()) {
            report(i, 1, "route description not read: the model has no place for it");
            i = quoted_arg_end(route_st, i + 1);
        } else if (iequals(w, "bfd") && iequals(route_st.arg(i + 1), "fast-detect")) {
            report(i, 2, "BFD of a static route not read: the model has no place for it");
            ++i;
            while (iequals(route_st.arg(i + 1), "minimum-interval") || iequals(route_st.arg(i + 1), "multiplier")) i += 2;
        } else {
            words_not_read(p, route_st, i);
            break;
        }
    }
    store_back(p.cfg().static_routes, std::move(route));
    return nullptr;
}

constexpr Row kXrStaticRows[] = {
    {"address-family", xr_static_family},
    {"vrf", xr_static_vrf},
    {"*", xr_static_route},
};

} // namespace

/* "router static": the routes follow in "address-family ipv4 unicast" blocks, of the global table
 * or of a "vrf V" block. */
const char *top_router_static(IosParser &p, const Stmt &st) {
    if (st.words.size() != 2) return "unexpected words after router static";
    store(p.cfg().ios_xr, true); /* only IOS-XR writes its static routes as a block */
    p.push(Ctx::xr_static, st.line.indent);
    return nullptr;
}

std::span<const Row> xr_static_rows() { return kXrStaticRows; }

} // namespace rtrcfg::ios
