/* IOS-XR "router hsrp": the HSRP settings of the interfaces the file configures, written per
 * interface and address family with a block per group; each statement is read as the IOS
 * "standby" statement that says the same, into the interface's protocol entries. */
#include "common/ios/ios_hub.h"

namespace rtrcfg::ios {

using text::iequals;

const char *xr_group_router(IosParser &p, const Stmt &st, Ctx router) {
    if (st.words.size() != 2)
        return router == Ctx::xr_hsrp ? "unexpected words after router hsrp" : "unexpected words after router vrrp";
    store(p.cfg().ios_xr, true); /* only IOS-XR writes HSRP and VRRP as blocks of their own */
    p.push(router, st.line.indent);
    return nullptr;
}

/* The header only names the interface the statements under it configure. */
const char *xr_group_interface(IosParser &p, const Stmt &st, Ctx intf) {
    if (st.arg(0).empty()) return "missing interface";
    const std::size_t idx = p.interface_find(intf_name_arg(st, 0));
    if (idx == SIZE_MAX)
        return intf == Ctx::xr_hsrp_intf ? "HSRP of an interface the file does not configure not read"
                                         : "VRRP of an interface the file does not configure not read";
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    p.push(intf, st.line.indent, idx);
    return nullptr;
}

/* The family's group blocks follow. IPv6 groups have no place. */
const char *xr_group_family(IosParser &p, const Stmt &st, Ctx intf) {
    if (!iequals(st.arg(0), "ipv4")) return "address family not read";
    ledger::nothing(st.line.number, CarriesNothing::block_open);
    p.push(intf, st.line.indent, p.frame().index, {}, true);
    return nullptr;
}

namespace {

/* "interface X" of "router hsrp", and its "address-family ipv4". */
const char *xr_hsrp_interface(IosParser &p, const Stmt &st) { return xr_group_interface(p, st, Ctx::xr_hsrp_intf); }
const char *xr_hsrp_family(IosParser &p, const Stmt &st) { return xr_group_family(p, st, Ctx::xr_hsrp_intf); }

/* "hsrp ..." of an HSRP interface: an interface-wide setting, or a group statement of the older
 * form; in the interface's address family, "hsrp N [version V]" opens the group's block. */
const char *xr_hsrp_line(IosParser &p, const Stmt &st) {
    const std::span<const std::string_view> words(st.words);
    if (!p.frame().address_family) {
        xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) { protocol_xr_hsrp(out, -1, words, st.line.number); });
        return nullptr;
    }
    int32_t group = -1;
    bool read = false;
    xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) { read = protocol_xr_hsrp_group(out, words, st.line.number, group); });
    if (!read) return "bad HSRP group";
    const std::size_t idx = p.frame().index;
    p.push(Ctx::xr_hsrp_group, st.line.indent, idx);
    p.frame().group = group;
    return nullptr;
}

/* A statement of an HSRP group block. */
const char *xr_hsrp_group_line(IosParser &p, const Stmt &st) {
    xr_hsrp_read(p, [&](std::vector<IntfProtocol> &out) {
        protocol_xr_hsrp(out, p.frame().group, std::span<const std::string_view>(st.words), st.line.number);
    });
    return nullptr;
}

constexpr Row kXrHsrpRows[] = {
    {"interface", xr_hsrp_interface},
    {"*", xr_hsrp_other},
};

constexpr Row kXrHsrpIntfRows[] = {
    {"address-family", xr_hsrp_family},
    {"hsrp", xr_hsrp_line},
    {"*", xr_hsrp_other},
};

constexpr Row kXrHsrpGroupRows[] = {
    {"*", xr_hsrp_group_line},
};

} // namespace

/* "router hsrp": the HSRP settings of the interfaces follow in the block, each read as the IOS
 * "standby" statement that says the same. */
const char *top_router_hsrp(IosParser &p, const Stmt &st) { return xr_group_router(p, st, Ctx::xr_hsrp); }

/* The other statements of "router hsrp" ("message state disable" ...) have no place in the model. */
const char *xr_hsrp_other(IosParser &p, const Stmt &st) {
    return report_unread(p, st, 3, "HSRP setting not read: the model has no place for it");
}

std::span<const Row> xr_hsrp_rows() { return kXrHsrpRows; }
std::span<const Row> xr_hsrp_intf_rows() { return kXrHsrpIntfRows; }
std::span<const Row> xr_hsrp_group_rows() { return kXrHsrpGroupRows; }

} // namespace rtrcfg::ios
