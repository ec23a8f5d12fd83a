/* Switches and router-switches from the stand-in plugins: the device type a configuration gives,
 * the switch model (VLANs, access and trunk ports, allowed and native VLANs, port channels) and
 * the router half that keeps the rest, the switch's management interfaces, the reported bad
 * VLAN numbers, and the model's release with the device. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/records/switch_build.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "edm_device.h"
#include "mgmt/rtr_edm_common.h"
#include "run/rtr_device_attrs.h"
#include "support/pool_balance.h"

namespace {

// Each test builds a device from configuration text, looks at the records it got, and leaves the
// device to the fixture. make() parses the text, hands the result to the record builder and notes
// the device in devices_; TearDown() gives every noted device back. A test may build many devices,
// and they all stay alive together until it ends, so pointers into their records hold for the
// whole test body.
class SwitchBuildTest : public PoolBalanceTest {
protected:
    // The default values are set up before the base fixture starts, so whatever the base takes
    // stock of at its start already includes them.
    void SetUp() override {
        rdv_default_values_init();
        PoolBalanceTest::SetUp();
    }
    // The devices go first and the base fixture ends afterwards. In the other order the base would
    // finish while the records of this test were still held.
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
        PoolBalanceTest::TearDown();
    }
    // The null check is EXPECT_NE because ASSERT_NE returns without a value and would not compile
    // in a function that returns a pointer. A null result is therefore passed on, and a caller has
    // to assert it before use. Null is not stored, so TearDown() has no null to release.
    RtrT_Device *make(const std::string &text, const char *file = "sw.cfg") {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), file);
        EXPECT_NE(device, nullptr);
        if (device) devices_.push_back(device);
        return device;
    }

private:
    // Owns the devices built by the running test; the pointers make() returns are borrowed from
    // here and must not be released by a test.
    std::vector<RtrT_Device *> devices_;
};

/* "VLANs" of a port as the node row shows them ("10,20"). */
std::string port_vlans(const EdmPort *port) {
    // Numbers are joined in the order the port's set holds them, without sorting, so the expected
    // strings depend on that order too. A null port and a port without a VLAN set both give an
    // empty string.
    std::string text;
    const EdmPortVlans *set = port ? port->get_vlans() : nullptr;
    // A null set gives n = 0, so the body is not entered and the set is not dereferenced.
    for (int32_t i = 0, n = set ? set->get_num_of_vlans() : 0; i < n; ++i) {
        if (!text.empty()) text += ',';
        text += std::to_string(set->get_nth_vlan(i)->get_vlan()->get_number());
    }
    return text;
}

/* What one port of a switch model should be. */
struct PortWant {
    const char *id;
    int32_t mode; /* 0 access, 1 trunk */
    // Compared as text with port_vlans(): commas without spaces, in the model's order, so "20,10"
    // would not match a port holding 10 and then 20.
    const char *vlans;
    // Defaults to true so that a row has to spell out only a port that is shut down.
    bool active = true;
};

/* The model's ports are exactly `want`, in any order. */
void ports_check(const EdmLayer2Config *l2, const std::vector<PortWant> &want) {
    // A failed ASSERT leaves this helper but not the test that called it, which is why the tests
    // check the pointer themselves before they go on using it.
    ASSERT_NE(l2, nullptr);
    // The equal count together with the lookup by id below makes the match exact: with distinct
    // ids in `want`, no port can be missing and none can be left over.
    ASSERT_EQ(l2->get_num_of_ports(), static_cast<int32_t>(want.size()));
    for (const PortWant &p : want) {
        SCOPED_TRACE(p.id);
        const EdmPort *port = l2->get_port_by_id(p.id);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->get_port_mode(), p.mode);
        EXPECT_EQ(port_vlans(port), p.vlans);
        EXPECT_EQ(port->is_active(), p.active);
        // The trunk record has to exist for mode 1 and be absent for mode 0, so an access port
        // with a leftover trunk fails as well.
        EXPECT_EQ(port->get_trunk() != nullptr, p.mode == 1);
    }
}

// An access switch whose one address sits on a VLAN interface, with a default gateway and no "ip
// routing". It serves two tests: the device type must stay a plain switch, and Vlan1 must become
// its management interface.
const char *kIosAccess = R"(hostname acc1
vlan 10
 name users
vlan 20
interface FastEthernet0/1
 switchport mode access
 switchport access vlan 10
interface Vlan1
 ip address 10.0.0.5 255.255.255.0
ip default-gateway 10.0.0.1
)";

// In the table, type 1 is a router, 2 a switch and 4 a router switch. The OS number does not
// follow from the type alone: IOS routers and plain switches have 0, IOS router switches 3, and
// the JunOS rows 7 whatever their type. Some rows differ in a single telling statement, for
// example an addressed irb unit, which turns a JunOS switch from 2 into 4.
TEST_F(SwitchBuildTest, DeviceTypeFromTheConfiguration) {
    struct Case {
        const char *name;
        const char *text;
        int32_t type;
        int32_t os;
        const char *machine;
    } cases[] = {
        {"router", "hostname r1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n", 1, 0, "router"},
        {"switch managed through an addressed VLAN interface", kIosAccess, 2, 0, "switch"},
        {"switch with spanning tree and a trunk",
         "hostname acc2\nspanning-tree mode rapid-pvst\ninterface GigabitEthernet0/1\n switchport mode trunk\n", 2, 0, "switch"},
        {"layer-3 switch: ip routing and VLAN interfaces",
         "hostname dist\nip routing\ninterface GigabitEthernet1/0/1\n switchport mode trunk\n"
         "interface Vlan10\n ip address 10.1.10.1 255.255.255.0\n",
         4, 3, "router switch"},
        {"layer-3 switch: a routed port",
         "hostname dist2\ninterface GigabitEthernet1/0/1\n switchport access vlan 5\n"
         "interface GigabitEthernet1/0/24\n no switchport\n ip address 10.9.0.2 255.255.255.252\n",
         4, 3, "router switch"},
        {"no ip routing keeps a switch with a routing process a switch",
         "hostname acc3\nno ip routing\ninterface FastEthernet0/1\n switchport\nrouter ospf 1\n network 10.0.0.0 0.255.255.255 "
         "area 0\n",
         2, 0, "switch"},
        {"JunOS switch",
         "system { host-name ex1; }\ninterfaces { ge-0/0/1 { unit 0 { family ethernet-switching { interface-mode access; } } } "
         "}\n",
         2, 7, "switch"},
        {"JunOS switch, set form",
         "set system host-name ex2\nset interfaces ge-0/0/1 unit 0 family ethernet-switching interface-mode trunk\n"
         "set interfaces me0 unit 0 family inet address 192.168.0.2/24\n",
         2, 7, "switch"},
        {"JunOS router-switch: an addressed irb unit",
         "system { host-name ex3; }\ninterfaces { ge-0/0/1 { unit 0 { family ethernet-switching; } }\n"
         "irb { unit 10 { family inet { address 10.1.10.1/24; } } } }\n",
         4, 7, "router switch"},
        {"JunOS router",
         "system { host-name mx1; }\ninterfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } } } }\n", 1, 7,
         "router"},
        {"ports with spanning-tree settings only",
         "hostname acc4\ninterface FastEthernet0/1\n spanning-tree portfast\ninterface FastEthernet0/2\n spanning-tree bpduguard "
         "enable\n",
         2, 0, "switch"},
        {"a routed port with spanning-tree settings stays routed",
         "hostname r5\ninterface GigabitEthernet0/0\n no switchport\n spanning-tree portfast\n ip address 10.0.0.5 "
         "255.255.255.0\n",
         1, 0, "router"},
        {"JunOS VLAN membership under vlans",
         "set system host-name ex4\nset vlans v10 vlan-id 10\nset vlans v10 interface ge-0/0/3.0\n", 2, 7, "switch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Device *device = make(c.text);
        // This ends the whole test, not just the row; the trace above tells which row it was.
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->device_type, c.type);
        EXPECT_EQ(device->device_os, c.os);
        EXPECT_STREQ(Rtr_Device_Machine_Type_Get(device), c.machine);
        // Types 2 and 4 both carry a switch model. A router has to have a null pointer here, so
        // the comparison below checks both directions.
        const bool switching = c.type == 2 || c.type == 4;
        EXPECT_EQ(device->edm_device_ptr != nullptr, switching) << "a switch model exactly for switches";
        if (switching) {
            // Named like the description, read from the same file: one native device.
            EXPECT_STREQ(Rtr_Device_Hostname_Get(device), Rtr_Description_Hostname_Get(device->rtr_desc_ptr));
            EXPECT_EQ(Rtr_Device_Is_Native_IOS_Device(device), 1);
        }
    }
}

// One configuration covers the ways a port gets its VLANs: an explicit list, a list edited by add
// and remove, membership of a channel, access plus voice VLAN, and a trunk without a list. The
// trunk settings stand before "switchport mode trunk" on some ports, so they must count whatever
// the order of the lines.
TEST_F(SwitchBuildTest, IosPortsVlansTrunksAndChannels) {
    RtrT_Device *device = make(R"(hostname dist
ip routing
vlan 10
 name users
vlan 20
 name voice
vlan 30
interface Port-channel1
 switchport trunk allowed vlan 10,20
 switchport mode trunk
interface GigabitEthernet1/0/1
 description to acc1
 switchport trunk native vlan 99
 switchport trunk allowed vlan 10-12
 switchport trunk allowed vlan add 30
 switchport trunk allowed vlan remove 11
 switchport mode trunk
interface GigabitEthernet1/0/2
 channel-group 1 mode active
interface GigabitEthernet1/0/3
 switchport access vlan 20
 switchport voice vlan 30
 shutdown
interface GigabitEthernet1/0/4
 switchport mode trunk
interface Vlan10
 ip address 10.1.10.1 255.255.255.0
)");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->device_type, RTRC_DEVICE_ROUTER_SWITCH);
    const EdmLayer2Config *l2 = device->edm_device_ptr->get_layer2_configuration();
    ASSERT_NE(l2, nullptr);

    // GigabitEthernet1/0/1 starts with 10-12, gains 30 and loses 11, which leaves 10, 12 and 30.
    // VLAN 12 is not declared, so the port shows "10,30". Its native VLAN 99 is outside the
    // allowed list and does not show on the port, yet the device knows it, and so the trunk
    // without a list carries 99.
    const std::vector<PortWant> ports = {
        {"Port-channel1", 1, "10,20"},
        {"GigabitEthernet1/0/1", 1, "10,30"},
        {"GigabitEthernet1/0/2", 1, "10,20"}, // the channel's settings
        {"GigabitEthernet1/0/3", 0, "20,30", false},
        {"GigabitEthernet1/0/4", 1, "1,10,20,30,99"}, // every VLAN the device knows
    };
    ports_check(l2, ports);
    // ports_check() finds ports by id and ignores order, so the order is checked here by index.
    EXPECT_STREQ(l2->get_nth_port(0)->get_port_id().get_str(), "Port-channel1") << "ports in file order";
    EXPECT_STREQ(l2->get_nth_port(1)->get_description().get_str(), "to acc1");
    EXPECT_EQ(l2->get_nth_port(0)->get_port_type(), 2) << "a port channel";

    // VLAN 1, the VLANs as declared, then those the ports name (the native VLAN 99).
    std::vector<std::pair<int32_t, std::string>> vlans;
    for (int32_t i = 0; i < l2->get_num_of_vlans(); ++i) {
        const EdmVlan *v = l2->get_nth_vlan(i);
        // A VLAN without a name may give a null string, and std::string must not be built from
        // null; it is compared as an empty name instead.
        vlans.emplace_back(v->get_number(), v->get_vlan_name().get_str() ? v->get_vlan_name().get_str() : "");
    }
    const std::vector<std::pair<int32_t, std::string>> want_vlans{
        {1, "default"}, {10, "users"}, {20, "voice"}, {30, ""}, {99, ""}};
    // VLAN 12, named only inside the range 10-12, makes no VLAN of its own, while the native VLAN
    // 99 does.
    EXPECT_EQ(vlans, want_vlans);

    // The router half keeps the VLAN interface, not the switch ports.
    RtrT_Router_Desc *desc = device->rtr_desc_ptr;
    EXPECT_NE(Rtr_Description_Interface_By_Name_Access(desc, "Vlan10"), nullptr);
    for (const PortWant &p : ports) EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(desc, p.id), nullptr) << p.id;
}

// With no allowed list the trunk carries the VLANs the device knows, 99 among them. The native
// mark sits on the VLAN's entry in the port, not on the VLAN.
TEST_F(SwitchBuildTest, NativeVlanTravelsUntaggedOnItsTrunk) {
    RtrT_Device *device = make("hostname acc\nvlan 10\nvlan 99\ninterface GigabitEthernet0/1\n switchport mode trunk\n"
                               " switchport trunk native vlan 99\n");
    ASSERT_NE(device, nullptr);
    const EdmPort *port = device->edm_device_ptr->get_port_by_id("GigabitEthernet0/1");
    ASSERT_NE(port, nullptr);
    ASSERT_NE(port->get_vlans(), nullptr);
    for (int32_t i = 0; i < port->get_vlans()->get_num_of_vlans(); ++i) {
        const EdmPortVlan *entry = port->get_vlans()->get_nth_vlan(i);
        SCOPED_TRACE(entry->get_vlan()->get_number());
        // Both sides are yes-or-no values, so this fails if 99 lacks the mark and also if another
        // VLAN has it.
        EXPECT_EQ(entry->get_native_trunk() != nullptr, entry->get_vlan()->get_number() == 99);
    }
}

// Members may be given by name or by number: "users" and "voice" resolve to 10 and 20 through the
// vlans block, and 30 is taken directly although no block declares it. Trunk mode is read from
// both "interface-mode" and "port-mode".
TEST_F(SwitchBuildTest, JunosTrunkAndAccessMembersByNameAndNumber) {
    RtrT_Device *device = make(R"(system { host-name ex1; }
vlans {
    users { vlan-id 10; }
    voice { vlan-id 20; }
}
interfaces {
    ge-0/0/0 {
        description "uplink";
        native-vlan-id 20;
        unit 0 {
            family ethernet-switching {
                interface-mode trunk;
                vlan {
                    members [ users voice 30 ];
                }
            }
        }
    }
    ge-0/0/1 {
        unit 0 { family ethernet-switching { interface-mode access; vlan { members users; } } }
    }
    ae0 {
        unit 0 { family ethernet-switching { port-mode trunk; vlan { members voice; } } }
    }
    ge-0/0/2 { ether-options { 802.3ad ae0; } }
    me0 { unit 0 { family inet { address 192.168.0.2/24; } } }
}
)");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->device_type, RTRC_DEVICE_SWITCH);
    const EdmLayer2Config *l2 = device->edm_device_ptr->get_layer2_configuration();
    ASSERT_NE(l2, nullptr);
    // ge-0/0/2 has no switching family of its own; as a member of ae0 it takes the trunk mode and
    // VLAN 20 from there.
    ports_check(l2, {{"ge-0/0/0", 1, "10,20,30"}, {"ge-0/0/1", 0, "10"}, {"ae0", 1, "20"}, {"ge-0/0/2", 1, "20"}});
    EXPECT_STREQ(l2->get_port_by_id("ge-0/0/0")->get_description().get_str(), "uplink");
    const EdmPortVlans *uplink = l2->get_port_by_id("ge-0/0/0")->get_vlans();
    // The index relies on the order checked above: in "10,20,30", index 1 is VLAN 20 and index 0
    // is VLAN 10.
    EXPECT_NE(uplink->get_nth_vlan(1)->get_native_trunk(), nullptr) << "VLAN 20 native on the uplink";
    EXPECT_EQ(uplink->get_nth_vlan(0)->get_native_trunk(), nullptr);
    // The management port stays with the router description; the switch ports do not.
    EXPECT_NE(Rtr_Description_Interface_By_Name_Access(device->rtr_desc_ptr, "me0"), nullptr);
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(device->rtr_desc_ptr, "ge-0/0/0"), nullptr);
}

TEST_F(SwitchBuildTest, SwitchManagementInterfaceFromItsVlanInterface) {
    RtrT_Device *device = make(kIosAccess);
    ASSERT_NE(device, nullptr);
    const RtrT_Edm_Sys_Mgt *sys = Rtr_Edm_Sys_Mgt_access(device->edm_common_ptr, RTRC_DEVICE_SWITCH);
    ASSERT_NE(sys, nullptr);
    ASSERT_NE(sys->switch_ip_management, nullptr);
    // Fatal, because the next line takes entry 0 and casts it from an untyped list.
    ASSERT_EQ(prg_list_size(sys->switch_ip_management->interfaces), 1);
    auto *mgmt = static_cast<RtrT_Edm_Switch_Management_Interface *>(prg_list_access(sys->switch_ip_management->interfaces, 0));
    EXPECT_STREQ(mgmt->name, "Vlan1");
    EXPECT_STREQ(mgmt->address, "10.0.0.5");
    EXPECT_STREQ(mgmt->subnet_mask, "255.255.255.0");
    // The number matches the one in the interface name, Vlan1.
    EXPECT_EQ(mgmt->vlan, 1);
}

// A plain TEST is enough, since the text is parsed but no device is built and there is nothing to
// release.
TEST(SwitchParse, BadVlanNumbersAreReportedWithTheirLine) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any("hostname acc\ninterface FastEthernet0/1\n"
                                                       " switchport access vlan 5000\n"
                                                       " switchport trunk allowed vlan add 10,x\n"
                                                       " switchport trunk native vlan 0\n"
                                                       " switchport trunk allowed vlan none\n");
    // One issue for the statement: its first line, and how often it was malformed.
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].statement, "switchport");
    EXPECT_EQ(cfg.issues[0].reason, "bad VLAN");
    EXPECT_EQ(cfg.issues[0].line, 3);
    EXPECT_EQ(cfg.issues[0].count, 3) << "VLAN 5000, the list with x and the native VLAN 0";
    // The statements are read once the file is through; those that could not be read take nothing.
    using Kind = rtrcfg::SwitchPortStatement::Kind;
    ASSERT_EQ(cfg.interfaces.size(), 1u);
    const std::vector<rtrcfg::SwitchPortStatement> &read = cfg.interfaces[0].switch_port.statements;
    // Unreadable statements keep their place in the list as Kind::other, so index 3 is still the
    // fourth switchport line, "allowed vlan none", which is valid and not counted as malformed.
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(read[i].kind, Kind::other) << i;
    // One bad item spoils the whole list: from "10,x" not even the 10 is kept.
    EXPECT_TRUE(read[1].spans.empty());
    EXPECT_EQ(read[3].kind, Kind::allowed_none);
    const rtrcfg::DeviceConfig junos =
        rtrcfg::parse_any("set system host-name ex\nset interfaces ge-0/0/0 native-vlan-id 9999\n");
    ASSERT_EQ(junos.issues.size(), 1u);
    EXPECT_EQ(junos.issues[0].reason, "bad VLAN");
    // In the set form each command is its own line, and the bad one is the second.
    EXPECT_EQ(junos.issues[0].line, 2);
}

} // namespace
