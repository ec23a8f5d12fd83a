/* The JunOS VPN readers: routing instances (VRF, virtual router, VPLS, l2vpn) and the route
 * distinguisher base of "routing-options". */
#include "common/ir/config_ir.h"
#include "common/ir/vpn_read.h"
#include "common/junos/junos_read.h"
#include "common/text/config_text.h"

#include <algorithm>

namespace rtrcfg {

using text::iequals;

namespace {

using namespace vpnread;
using text::number;

/* A value of the statement being read was kept: its line is read; the statement is taken. */
const char *kept() {
    ledger::stored();
    return nullptr;
}

/* What follows "site S" of a VPLS or l2vpn instance: "site-identifier N", "interface X
 * [remote-site-id N]"; nullptr when read, else why not. */
const char *vpls_site(VpnInstance::Site &site, std::span<const std::string_view> rest) {
    auto at = [&](std::size_t i) { return i < rest.size() ? rest[i] : std::string_view{}; };
    if (at(0).empty()) return kept(); /* the site's block itself: the site is made */
    if (at(0) == "site-identifier") return number(at(1), 0, INT32_MAX, site.id) ? kept() : "unreadable site identifier";
    if (at(0) != "interface" || at(1).empty()) return text::kNotTaken;
    VpnInstance::Site::Interface *intf = nullptr;
    for (VpnInstance::Site::Interface &i : site.interfaces)
        if (i.name == at(1)) intf = &i;
    if (!intf) intf = &site.interfaces.emplace_back(VpnInstance::Site::Interface{std::string(at(1)), -1});
    if (at(2).empty()) return kept();
    if (at(2) != "remote-site-id") return text::kNotTaken;
    return number(at(3), 0, INT32_MAX, intf->remote_site_id) ? kept() : "unreadable remote site id";
}

/* A JunOS route target: "target:100:1" without its prefix. */
std::string_view junos_target(std::string_view t) {
    if (text::istarts_with(t, "target:")) t.remove_prefix(7);
    return t;
}

} // namespace

const char *vpn_junos_main(DeviceConfig &cfg, std::span<const std::string_view> path, int32_t line) {
    auto at = [&](std::size_t i) { return i < path.size() ? path[i] : std::string_view{}; };
    if (at(0) == "routing-options" && at(1) == "route-distinguisher-id") {
        uint32_t addr = 0;
        if (!parse_ipv4(at(2), addr)) return "unreadable route distinguisher id";
        store(cfg.vpn.rd_base, std::string(at(2)));
        return nullptr;
    }
    if (at(0) != "protocols") return text::kNotTaken;
    if (at(1) == "l2circuit") {
        /* "l2circuit neighbor A interface X virtual-circuit-id N | mtu N | encapsulation-type T | ..." */
        if (at(2) != "neighbor" || at(3).empty()) return text::kNotTaken;
        uint32_t addr = 0;
        if (!parse_ipv4(at(3), addr)) return "unreadable l2circuit neighbor";
        if (at(4) != "interface" || at(5).empty()) return text::kNotTaken;
        VpnL2circuit *c = nullptr;
        for (VpnL2circuit &e : cfg.vpn.l2circuits)
            if (e.neighbor == at(3) && e.interface == at(5)) c = &e;
        if (!c) {
            cfg.vpn.l2circuits.push_back(VpnL2circuit{});
            c = &cfg.vpn.l2circuits.back();
            c->neighbor.assign(at(3));
            c->interface.assign(at(5));
            c->line = line;
        }
        const std::string_view key = at(6), value = at(7);
        if (key == "virtual-circuit-id" && !number(value, 1, INT32_MAX, c->vc_id)) return "unreadable virtual circuit id";
        if (key == "mtu" && !number(value, 1, 65535, c->mtu)) return "unreadable MTU";
        if (key == "encapsulation-type") c->encapsulation.assign(value);
        if (key == "protect-interface") c->protect_interface.assign(value);
        if (key == "community") c->community.assign(value);
        static constexpr std::string_view kRead[] = {"virtual-circuit-id", "mtu", "encapsulation-type", "protect-interface",
                                                     "community"};
        if (std::find(std::begin(kRead), std::end(kRead), key) != std::end(kRead))
            return value.empty() ? "missing value" : kept();
        /* The circuit's bandwidth has a place in the model that no reader fills; its other
         * settings ("control-word", "ignore-mtu-mismatch" ...) are not read. */
        if (key == "bandwidth") return text::kNotReadYet;
        return key.empty() ? text::kNotTaken : "l2circuit setting not read";
    }
    if (at(1) == "connections") {
        /* "interface-switch N { interface X; interface Y; }", "remote-interface-switch N { interface X;
         * transmit-lsp A; receive-lsp B; }", "lsp-switch N { transmit-lsp A; receive-lsp B; }" */
        const std::string_view kind = at(2);
        const int32_t k = kind == "interface-switch" ? 0 : kind == "remote-interface-switch" ? 1 : kind == "lsp-switch" ? 2 : -1;
        if (k < 0 || at(3).empty()) return text::kNotTaken;
        VpnConnection *c = nullptr;
        for (VpnConnection &e : cfg.vpn.connections)
            if (e.kind == k && e.name == at(3)) c = &e;
        if (!c) {
            cfg.vpn.connections.push_back(VpnConnection{});
            c = &cfg.vpn.connections.back();
            c->kind = k;
            c->name.assign(at(3));
        }
        const std::string_view key = at(4), value = at(5);
        if (key.empty()) return text::kNotTaken;
        if (value.empty()) return "missing value";
        if (key == "interface") add_name(c->interfaces, value);
        else if (key == "transmit-lsp") c->transmit_lsp.assign(value);
        else if (key == "receive-lsp") c->receive_lsp.assign(value);
        else return text::kNotTaken;
        return kept();
    }
    return text::kNotTaken;
}

namespace {

/* "routing-options maximum-prefixes N [threshold T] [log-only]" of a routing instance (`rest`
 * from N on): the instance's route limit, its warning threshold (a percentage of it) or, with
 * "log-only", only a warning. A statement that cannot be read keeps nothing; "log-interval" has
 * no place in the model (the limit is kept, the setting reported). */
const char *maximum_prefixes(VpnInstance &instance, std::span<const std::string_view> rest) {
    auto at = [&](std::size_t i) { return i < rest.size() ? rest[i] : std::string_view{}; };
    int32_t limit = 0, threshold = -1;
    bool log_only = false, log_interval = false;
    if (!number(at(0), 1, INT32_MAX, limit)) return "unreadable route limit";
    for (std::size_t i = 1; i < rest.size(); ++i) {
        int32_t interval = 0;
        if (rest[i] == "threshold" && number(at(i + 1), 1, 100, threshold)) {
            ++i;
        } else if (rest[i] == "log-only") {
            log_only = true;
        } else if (rest[i] == "log-interval" && number(at(i + 1), 1, INT32_MAX, interval)) {
            log_interval = true;
            ++i;
        } else {
            return "unreadable route limit setting";
        }
    }
    instance.max_routes = limit;
    instance.max_routes_warn_only = log_only;
    instance.max_routes_threshold = log_only ? -1 : threshold;
    ledger::stored();
    return log_interval ? "maximum-prefixes log-interval not read: the model has no place for it" : nullptr;
}

/* "protocols vpls|l2vpn KEY ..." of a routing instance (`path` the whole statement): the
 * instance's site range, MAC table size, encapsulation, VPLS id, neighbours and sites. */
const char *vpls_protocol(VpnInstance &ri, std::span<const std::string_view> path) {
    auto arg = [&](std::size_t i) { return 3 + i < path.size() ? path[3 + i] : std::string_view{}; };
    const std::string_view key = arg(1);
    if (key == "site-range" && !number(arg(2), 1, INT32_MAX, ri.site_range)) return "unreadable site range";
    if (key == "mac-table-size" && !number(arg(2), 1, INT32_MAX, ri.mac_table_size)) return "unreadable MAC table size";
    if (key == "encapsulation-type") ri.encapsulation.assign(arg(2));
    if (key == "vpls-id" && !number(arg(2), 1, INT32_MAX, ri.vpls_id)) return "unreadable VPLS id";
    if (key == "neighbor") {
        uint32_t addr = 0;
        if (!parse_ipv4(arg(2), addr)) return "unreadable VPLS neighbor";
        add_name(ri.vpls_neighbors, arg(2));
    }
    if (key == "site" && !arg(2).empty()) {
        VpnInstance::Site *site = nullptr;
        for (VpnInstance::Site &s : ri.sites)
            if (s.name == arg(2)) site = &s;
        if (!site) {
            ri.sites.push_back(VpnInstance::Site{std::string(arg(2)), -1, {}});
            site = &ri.sites.back();
        }
        return vpls_site(*site, path.subspan(std::min<std::size_t>(path.size(), 6)));
    }
    static constexpr std::string_view kRead[] = {"site-range", "mac-table-size", "encapsulation-type",
                                                 "vpls-id",    "neighbor",       "site"};
    return std::find(std::begin(kRead), std::end(kRead), key) != std::end(kRead) ? kept() : text::kNotTaken;
}

} // namespace

const char *vpn_junos_instance(DeviceConfig &cfg, std::span<const std::string_view> path, int32_t line) {
    if (path.size() < 3) return text::kNotTaken;
    const std::string name(path[1]);
    const std::string_view what = path[2];
    auto arg = [&](std::size_t i) { return 3 + i < path.size() ? path[3 + i] : std::string_view{}; };
    /* The values of a statement, list brackets left out. */
    auto values = [&](std::size_t from) { return text::list_items(path, 3 + from); };
    /* Every routing instance is one of the device's VRFs, whatever statement names it first:
     * a virtual router, a forwarding instance or an instance without a type is a VRF without
     * route distinguisher, with its interfaces, static routes and protocols. */
    VpnInstance &instance = *cfg.vpn.instance(name, line);
    if (what == "instance-type") {
        const std::string_view t = arg(0);
        if (t.empty()) return "missing instance type";
        instance.type = t == "vrf" || t == "virtual-router" || t == "forwarding" || t == "no-forwarding" ? 0
                        : t == "vpls"                                                                    ? 1
                        : t == "l2vpn"                                                                   ? 2
                                                                                                         : -1;
        instance.auto_rd = t == "vrf" || t == "vpls" || t == "l2vpn";
        /* "evpn", "virtual-switch", "layer2-control" ...: no VRF of the model */
        if (instance.type < 0) return "instance type not read: the model has no place for it";
        return kept();
    }
    /* the VPN settings of an instance of a type the model has no place for go with it */
    static constexpr std::string_view kVpnSettings[] = {"route-distinguisher", "vrf-table-label", "description",
                                                        "vrf-target",          "vrf-import",      "vrf-export"};
    if (instance.type < 0 && std::find(std::begin(kVpnSettings), std::end(kVpnSettings), what) != std::end(kVpnSettings))
        return "setting of an instance type the model has no place for; not read";
    if (what == "route-distinguisher") {
        if (arg(0).empty()) return "missing route distinguisher";
        cfg.vpn.instance(name, line)->rd.assign(arg(0));
        return kept();
    }
    if (what == "vrf-table-label" && path.size() == 3) {
        instance.table_label = true;
        return kept();
    }
    /* the model's VRF row has no description */
    if (what == "description") return text::kNotModelled;
    if (what == "vrf-target") {
        VpnInstance &ri = *cfg.vpn.instance(name, line);
        /* "vrf-target {" opens a block whose "import"/"export" lines come as statements of their own. */
        if (path.size() == 3) return text::kNotTaken;
        int32_t action = 3;
        std::size_t at = 0;
        if (arg(0) == "import" || arg(0) == "export") {
            action = arg(0) == "import" ? 1 : 2;
            at = 1;
        }
        if (arg(at).empty()) return "missing route target";
        add_target(ri, junos_target(arg(at)), action);
        return kept();
    }
    if (what == "vrf-import" || what == "vrf-export") {
        VpnInstance &ri = *cfg.vpn.instance(name, line);
        const std::vector<std::string_view> names = values(0);
        if (names.empty()) return "missing policy";
        if (junos::policy_expression(std::vector<std::string>(names.begin(), names.end())))
            return junos::kPolicyExpressionNotRead;
        for (std::string_view n : names) add_name(what == "vrf-import" ? ri.import_policies : ri.export_policies, n);
        (what == "vrf-import" ? ri.import_line : ri.export_line) = line;
        return kept();
    }
    if (what == "protocols" && (arg(0) == "vpls" || arg(0) == "l2vpn")) return vpls_protocol(*cfg.vpn.instance(name, line), path);
    if (what == "forwarding-options" && arg(0) == "family" && arg(1) == "vpls" && arg(2) == "filter") {
        /* "forwarding-options family vpls filter input|output F": the instance's packet filters;
         * its other forwarding options have no place in the model */
        std::string *slot = arg(3) == "input" ? &instance.receive_filter : arg(3) == "output" ? &instance.send_filter : nullptr;
        if (!slot) return text::kNotTaken;
        if (arg(4).empty()) return "missing filter name";
        slot->assign(arg(4));
        return kept();
    }
    if (what == "routing-options" && arg(0) == "maximum-prefixes") return maximum_prefixes(instance, path.subspan(4));
    /* "interface", "routing-options" and "protocols" are read by the parser's own tables. */
    return text::kNotTaken;
}

} // namespace rtrcfg
