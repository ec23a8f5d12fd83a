/* The switch statements of one port as the switch readers type them: IOS "switchport ..." and
 * JunOS "family ethernet-switching" / "native-vlan-id" statements, one entry per statement in
 * configuration order, read once the file is through. The switch model builder replays them into
 * the port's plan. */
#ifndef PELLARIN_PLUGINS_COMMON_SWITCH_IR_H
#define PELLARIN_PLUGINS_COMMON_SWITCH_IR_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rtrcfg {

struct DeviceConfig;
struct Interface;

/* A JunOS "vlan members" word: a VLAN name, or a VLAN number or range (`spans`, empty when the
 * word is no list). */
struct SwitchMember {
    std::string name;
    std::vector<std::pair<int32_t, int32_t>> spans;
};

struct SwitchPortStatement {
    enum class Kind : uint8_t {
        other,       /* a switch statement with nothing to take (it still makes the port a switch port) */
        mode,        /* `trunk` */
        access_vlan, /* `vlan` */
        voice_vlan,  /* `vlan` */
        native_vlan, /* `vlan` */
        allowed_all, /* trunk allowed VLANs: all, none, or a list added, removed, excepted or given */
        allowed_none,
        allowed_add,    /* `spans` */
        allowed_remove, /* `spans` */
        allowed_except, /* `spans` */
        allowed_list,   /* `spans` */
        members,        /* JunOS `members` */
    };
    Kind kind = Kind::other;
    bool trunk = false;
    int32_t vlan = -1;
    std::vector<std::pair<int32_t, int32_t>> spans;
    std::vector<SwitchMember> members;
};

/* What the switch readers take from one interface's settings. */
struct SwitchPortIr {
    std::vector<SwitchPortStatement> statements; /* in configuration order */
    /* The duplex mode (0 auto, 1 half, 2 full): IOS "duplex full|half|auto", JunOS "ether-options
     * link-mode full-duplex|half-duplex|automatic" (or "link-mode" on the interface); the last
     * statement counts. */
    int32_t duplex = 0;
    /* The lines of the duplex statements read: a record that takes the mode places them. */
    std::vector<int32_t> duplex_lines;
    /* The VLAN a routed VLAN interface stands for: its "vlan-id", else the number of "Vlan10" or
     * the unit of "irb.10"; 0 when none. */
    int32_t vlan_number = 0;
};

/* Reads the switch statements ("switchport" settings on IOS and the IOS form the CatOS reader
 * gives; "ethernet-switching" and "native-vlan-id" settings on JunOS), the duplex mode and the
 * VLAN number of every interface of `config` into its `switch_port`; the parsers run it once the
 * file is through and its syntax is known. */
void switch_ports_read(DeviceConfig &config);
/* Which interfaces of `config` are switch ports (a port with "switchport", a JunOS physical
 * interface whose units all switch, a member of a switched port channel): they belong to the
 * switch model, not to the router description. By index of `config.interfaces`. */
std::vector<bool> switch_ports(const DeviceConfig &config);
/* The switch statements of one interface, by syntax. */
std::vector<SwitchPortStatement> switch_port_read_ios(const Interface &intf);
std::vector<SwitchPortStatement> switch_port_read_junos(const Interface &intf);

} // namespace rtrcfg

#endif
