/* Reading the IOS "switchport" statements of a port into switch statements (switch_ir.h), the
 * port facts both syntaxes share (the duplex mode and the VLAN of a routed VLAN interface), and
 * every interface's switch settings once the file is through. */
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/switch_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using Kind = SwitchPortStatement::Kind;

bool vlan_number(std::string_view s, int32_t &out) { return text::number(s, 1, 4094, out); }

/* "switchport WORDS" (the words after the keyword). */
SwitchPortStatement statement(const std::vector<std::string_view> &w) {
    SwitchPortStatement st;
    if (w.empty()) return st;
    if (iequals(w[0], "mode") && w.size() == 2 && (iequals(w[1], "trunk") || iequals(w[1], "access"))) {
        /* the other modes (dynamic, private-vlan, dot1q-tunnel) have no place in the port's row */
        st.kind = Kind::mode;
        st.trunk = iequals(w[1], "trunk");
    } else if (iequals(w[0], "access") && w.size() > 2 && iequals(w[1], "vlan")) {
        if (vlan_number(w[2], st.vlan)) st.kind = Kind::access_vlan;
    } else if (iequals(w[0], "voice") && w.size() > 2 && iequals(w[1], "vlan")) {
        if (vlan_number(w[2], st.vlan)) st.kind = Kind::voice_vlan;
    } else if (iequals(w[0], "trunk") && w.size() > 3 && iequals(w[1], "native") && iequals(w[2], "vlan")) {
        if (vlan_number(w[3], st.vlan)) st.kind = Kind::native_vlan;
    } else if (iequals(w[0], "trunk") && w.size() > 3 && iequals(w[1], "allowed") && iequals(w[2], "vlan")) {
        const std::string_view op = w[3];
        const bool add = iequals(op, "add"), remove = iequals(op, "remove"), except = iequals(op, "except");
        if (iequals(op, "all")) st.kind = Kind::allowed_all;
        else if (iequals(op, "none")) st.kind = Kind::allowed_none;
        else if ((add || remove || except) && w.size() > 4) {
            if (text::parse_vlan_list(w[4], st.spans))
                st.kind = add ? Kind::allowed_add : remove ? Kind::allowed_remove : Kind::allowed_except;
        } else if (text::parse_vlan_list(op, st.spans)) {
            st.kind = Kind::allowed_list;
        }
        if (st.kind == Kind::other) st.spans.clear(); /* a list that could not be read changes nothing */
    }
    return st;
}

} // namespace

std::vector<SwitchPortStatement> switch_port_read_ios(const Interface &intf) {
    std::vector<SwitchPortStatement> out;
    std::vector<std::string_view> words;
    for (const Setting &s : intf.settings) {
        if (!iequals(s.key, "switchport")) continue;
        text::split_words(s.args, words);
        out.push_back(statement(words));
        if (out.back().kind != Kind::other || words.empty()) ledger::read(s.line); /* a bare "switchport" makes the port */
    }
    return out;
}

namespace {

/* Where a duplex statement of an interface that is no switch port stands: the switch model's
 * port rows are the only records with a duplex column. */
const char *duplex_unplaced_reason(const DeviceConfig &config) {
    switch (config.kind) {
    case DeviceKind::router:
        return "not read: the model has no place for a router interface's duplex mode";
    case DeviceKind::firewall:
        return "not read: the model has no place for a firewall interface's duplex mode";
    case DeviceKind::switch_l2:
    case DeviceKind::router_switch:
        break;
    }
    return "not read: the model has no place for the duplex mode of an interface that is no switch port";
}

/* The duplex mode of a switch port (`placed`), the last statement counting; on any other
 * interface each duplex statement is reported, since no record takes it. */
int32_t duplex_mode(DeviceConfig &config, const Interface &intf, bool placed, std::vector<int32_t> &lines) {
    int32_t mode = 0;
    /* The mode carries its lines: only a switch port's record takes it. */
    const ledger::Holder by_value(kPlacedByValue);
    for (const Setting &s : intf.settings) {
        std::string_view value = s.args;
        if (s.key == "ether-options") {
            if (value.substr(0, 10) != "link-mode ") continue;
            value.remove_prefix(10);
        } else if (!iequals(s.key, "duplex") && s.key != "link-mode") {
            continue;
        }
        int32_t m = 0;
        if (iequals(value, "full") || value == "full-duplex") m = 2;
        else if (iequals(value, "half") || value == "half-duplex") m = 1;
        else if (iequals(value, "auto") || value == "automatic") m = 0;
        else continue;
        if (!placed) {
            /* A duplex suffix of the interface line itself (PIX "interface ethernet0 100full") is
             * accounted with that line. */
            if (ledger::unaccounted(s.line)) text::add_issue(config, s.key, duplex_unplaced_reason(config), s.line);
            continue;
        }
        mode = m;
        ledger::read(s.line);
        lines.push_back(s.line);
    }
    return mode;
}

int32_t vlan_interface_number(const Interface &intf) {
    if (intf.vlan_id > 0) return intf.vlan_id;
    if (intf.unit > 0 && intf.unit <= 4094) return intf.unit;
    const std::size_t digits = intf.name.find_last_not_of("0123456789");
    int32_t n = 0;
    if (digits != std::string::npos && vlan_number(std::string_view(intf.name).substr(digits + 1), n)) return n;
    return 0;
}

} // namespace

std::vector<bool> switch_ports(const DeviceConfig &config) {
    /* The units of each interface: whether it has some, whether all of them switch, whether one
     * does; one pass, then one lookup per interface. */
    struct Units {
        bool any = false, all = true, some = false;
    };
    std::unordered_map<std::string_view, Units> units;
    std::unordered_map<std::string_view, const Interface *> by_name;
    for (const Interface &intf : config.interfaces) {
        by_name.emplace(intf.name, &intf);
        if (intf.parent.empty()) continue;
        Units &u = units[intf.parent];
        u.any = true;
        u.all = u.all && intf.switchport;
        u.some = u.some || intf.switchport;
    }
    const auto units_of = [&units](const std::string &name) {
        auto it = units.find(name);
        return it != units.end() ? it->second : Units{};
    };
    const auto switched_channel = [&](const std::string &name) {
        if (name.empty()) return false;
        auto it = by_name.find(name);
        return it != by_name.end() && (it->second->switchport || units_of(name).some);
    };
    std::vector<bool> out(config.interfaces.size(), false);
    for (std::size_t i = 0; i < config.interfaces.size(); ++i) {
        const Interface &intf = config.interfaces[i];
        if (intf.switchport) out[i] = true;
        else if (intf.kind == IntfKind::vlan || intf.kind == IntfKind::loopback || intf.has_address) out[i] = false;
        else if (switched_channel(intf.aggregate)) out[i] = true;
        else if (config.junos() && intf.parent.empty()) {
            /* A JunOS interface is a switch port when it has units and all of them switch. */
            const Units u = units_of(intf.name);
            out[i] = u.any && u.all;
        }
    }
    return out;
}

void switch_ports_read(DeviceConfig &config) {
    const bool junos = config.junos();
    const bool switch_device = config.kind == DeviceKind::switch_l2 || config.kind == DeviceKind::router_switch;
    const std::vector<bool> ports = switch_device ? switch_ports(config) : std::vector<bool>();
    for (std::size_t i = 0; i < config.interfaces.size(); ++i) {
        Interface &intf = config.interfaces[i];
        SwitchPortIr &ir = intf.switch_port;
        ir.statements = junos ? switch_port_read_junos(intf) : switch_port_read_ios(intf);
        ir.duplex = duplex_mode(config, intf, switch_device && ports[i], ir.duplex_lines);
        ir.vlan_number = vlan_interface_number(intf);
    }
}

} // namespace rtrcfg
