/* Device records, router descriptions and pre-parse states the stand-in plugins build from parsed
 * configurations, inline and from the sample networks under ../shared/samples (read in place). */
#include "common/entry/plugin_entry.h"
#include "common/ir/config_ir.h"
#include "common/records/intf_plan.h"
#include "common/records/switch_build.h"
#include "edm_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "import/rtr_preparse.h"
#include "mgmt/rtr_edm_common.h"
#include "prg.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

using namespace rtrcfg;
namespace fs = std::filesystem;

namespace {

// Builds device records and pre-parse states from configuration texts and compares their fields,
// list sizes and record links with fixed expectations. The two inline texts feed both the device
// tests and the pre-parse test, so an edit to either one moves the counts in more than one place.
// Every test takes a LiveBlocks snapshot before it parses, releases what it built, and only then
// calls expect_back_to; a release left out or placed after that call shows up as blocks still
// live. The last two tests run the same path over the sample files and over a table of MTU cases.
uint32_t ip(const char *text) {
    uint32_t v = 0;
    EXPECT_TRUE(parse_ipv4(text, v)) << text;
    return v;
}

/* Live pooled and general blocks, to check that destroying a device or a state releases all. */
using LiveBlocks = pool_balance_check;

// Call this only after every device and state of the test has been released. The snapshot holds
// the counts from the start of the test, so whatever is still held at this point is counted
// against it.
void expect_back_to(const LiveBlocks &before) { before.check(); }

void device_release(RtrT_Device *device) { rtrrec::release_device(device); }

// A missing name adds a non-fatal failure and still returns NULL, so the test goes on. A caller
// that reads fields of the record has to assert on the result first, as the tests below do with
// ASSERT_NE.
RtrT_Interface *intf_named(RtrT_Router_Desc *desc, const char *name) {
    RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(desc, name);
    if (rec == nullptr) ADD_FAILURE() << "no interface record " << name;
    return rec;
}

// The texts are copied into strings before the list is destroyed, so the result does not depend on
// the life of the list. The order of the list is kept, and callers compare it.
std::vector<std::string> alias_texts(RtrT_Device *device, RtrT_Interface *rec) {
    std::vector<std::string> out;
    PrgT_List *aliases = Rtr_Interface_Alias_List_Get(Rtr_Device_Vendor_Name_Get(device), rec, nullptr);
    for (int32_t i = 0; i < prg_list_size(aliases); ++i) out.emplace_back(static_cast<const char *>(prg_list_access(aliases, i)));
    prg_list_destroy(aliases, 1);
    return out;
}

// Nine interface blocks that between them cover a secondary address, a shut down port, an
// unnumbered serial line, and a subinterface, FastEthernet1/0.5, whose parent has no block. The
// dot in the host name is there for the name formatting check. Adding or removing a block changes
// the ten device records and the nine pre-parse records expected below.
const char *kIos = R"(!
version 15.2
hostname edge.one
ip domain name lab.local
!
interface Loopback0
 ip address 10.255.0.1 255.255.255.255
!
interface GigabitEthernet0/0
 description uplink to core
 ip address 10.0.0.1 255.255.255.252
 ip address 10.0.1.1 255.255.255.0 secondary
 bandwidth 100000
 mtu 1500
!
interface GigabitEthernet0/1
 no ip address
 shutdown
!
interface GigabitEthernet0/1.20
 encapsulation dot1Q 20
 ip vrf forwarding cust
 ip address 192.168.20.1 255.255.255.0
!
interface FastEthernet1/0.5
 encapsulation dot1Q 5
 ip address 192.168.5.1 255.255.255.0
!
interface Serial0/0/0
 encapsulation ppp
 ip unnumbered Loopback0
!
interface Tunnel5
 ip address 172.16.0.1 255.255.255.252
!
interface Port-channel1
 ip address 10.9.0.1 255.255.255.0
!
interface Vlan10
 ip address 10.10.0.1 255.255.255.0
!
vlan 10
 name users
!
end
)";

// Three shapes of unit meet here: unit 10 with a VLAN, unit 0 without one, and unit 0 of a
// loopback. The "disable" stands on ge-0/0/1 itself while the address stands on its unit 0, so
// both reach one record only if the unit is folded into the interface.
const char *kJunosSet = R"(set version 12.1R1
set system host-name j1
set system domain-name lab.local
set interfaces ge-0/0/0 description "To r2 core"
set interfaces ge-0/0/0 vlan-tagging
set interfaces ge-0/0/0 mtu 9000
set interfaces ge-0/0/0 unit 10 vlan-id 10
set interfaces ge-0/0/0 unit 10 family inet address 10.0.0.1/24
set interfaces ge-0/0/1 disable
set interfaces ge-0/0/1 unit 0 family inet address 10.1.0.1/30
set interfaces fxp0 unit 0 family inet address 192.168.1.1/24
set interfaces lo0 unit 0 family inet address 10.255.0.1/32
set routing-options router-id 10.255.0.1
set routing-options autonomous-system 65001
)";

} // namespace

// An IOS configuration: device fields, one record per interface in the lists its kind belongs to,
// subinterfaces under their parent (a parent only named by its subinterface is made), addresses,
// settings; everything released by the destroys.
TEST(RecordsBuild, IosDevice) {
    // The snapshot comes before the parse, and the inner block ends the life of the parsed
    // configuration and the other locals before the closing comparison. Only what the builder
    // failed to give back can then differ.
    const LiveBlocks before;
    {
        DeviceConfig cfg = parse_ios(kIos);
        ASSERT_EQ(cfg.syntax, Syntax::ios);
        RtrT_Device *device = rtrrec::build_device(cfg, "/configs/edge.cfg");
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(device->device_type, RTRC_DEVICE_ROUTER);
        EXPECT_EQ(device->device_os, 0);
        EXPECT_EQ(device->vendor, DCIC_VENDOR_CISCO);
        EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(device), "Cisco Systems");
        // The shown name is the formatted one, with the dot turned into an underscore: "edge.one"
        // becomes "edge_one". The spelling of the configuration is kept separately and checked on
        // the next line.
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "edge_one");
        EXPECT_STREQ(Rtr_Device_Orig_Hostname_Get(device), "edge.one");
        EXPECT_STREQ(Rtr_Device_Source_File_Get(device), "/configs/edge.cfg");
        EXPECT_STREQ(desc->os_version, "15.2");

        // The records keep the order of the file, with one addition: FastEthernet1/0 has no block
        // of its own and is placed directly before the subinterface that names it. Nine blocks
        // therefore give ten names.
        const char *all[] = {"Loopback0",          "GigabitEthernet0/0",
                             "GigabitEthernet0/1", "GigabitEthernet0/1.20",
                             "FastEthernet1/0",    "FastEthernet1/0.5",
                             "Serial0/0/0",        "Tunnel5",
                             "Port-channel1",      "Vlan10"};
        ASSERT_EQ(Rtr_Description_Num_Interfaces_Get(desc), static_cast<int>(std::size(all)));
        for (int i = 0; i < static_cast<int>(std::size(all)); ++i)
            EXPECT_STREQ(Rtr_Interface_Name_Get(Rtr_Description_Interface_Access(desc, i)), all[i]);
        // Of the ten records, the loopback, the tunnel, the port channel and the two subinterfaces
        // are not counted, which leaves five. The VLAN interface does count as physical, although
        // its media type is VLAN.
        EXPECT_EQ(Rtr_Description_Num_Physical_Interfaces_Get(desc), 5); /* Gi0/0, Gi0/1, Fa1/0, Se, Vlan10 */
        EXPECT_EQ(prg_list_size(desc->loopback_intf_lptr), 1);
        EXPECT_EQ(prg_list_size(desc->tunnel_intf_lptr), 1);

        // Kind and media are checked separately because neither follows from the other:
        // GigabitEthernet0/1.20 is a subinterface with Ethernet media, and Vlan10 is of the
        // physical kind with VLAN media. FastEthernet1/0 is listed to show that a parent made by
        // the builder is classified like a declared one.
        struct Kind {
            const char *name;
            int kind;
            int media;
        } kinds[] = {
            {"Loopback0", RTRC_INTF_LOOPBACK, RTRC_MEDIA_LOOPBACK},
            {"GigabitEthernet0/0", RTRC_INTF_PHYSICAL, RTRC_MEDIA_ETHERNET},
            {"GigabitEthernet0/1.20", RTRC_INTF_LOGICAL_SUBINTERFACE, RTRC_MEDIA_ETHERNET},
            {"FastEthernet1/0", RTRC_INTF_PHYSICAL, RTRC_MEDIA_ETHERNET},
            {"Serial0/0/0", RTRC_INTF_PHYSICAL, RTRC_MEDIA_SERIAL},
            {"Tunnel5", RTRC_INTF_TUNNEL, RTRC_MEDIA_TUNNEL},
            {"Port-channel1", RTRC_INTF_AGGREGATE, RTRC_MEDIA_ETHERCHANNEL},
            {"Vlan10", RTRC_INTF_PHYSICAL, RTRC_MEDIA_VLAN},
        };
        for (const Kind &k : kinds) {
            SCOPED_TRACE(k.name);
            RtrT_Interface *rec = intf_named(desc, k.name);
            ASSERT_NE(rec, nullptr);
            EXPECT_EQ(Rtr_Interface_Type_Get(rec), k.kind);
            EXPECT_EQ(Rtr_Interface_Media_Type_Get(rec), k.media);
        }

        RtrT_Interface *gi00 = intf_named(desc, "GigabitEthernet0/0");
        ASSERT_NE(gi00, nullptr);
        EXPECT_STREQ(Rtr_Interface_Description_Get(gi00), "uplink to core");
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(gi00), ip("10.0.0.1"));
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Mask_Get(gi00), ip("255.255.255.252"));
        // The address list holds the primary address too. One primary and one secondary give a
        // size of 2, with the secondary at index 1.
        ASSERT_EQ(prg_list_size(gi00->address_lptr), 2);
        auto *sec = static_cast<RtrT_Address *>(prg_list_access(gi00->address_lptr, 1));
        EXPECT_EQ(sec->value, ip("10.0.1.1"));
        EXPECT_EQ(sec->mask, ip("255.255.255.0"));
        // IOS gives "bandwidth" in kilobits per second and the record holds bits per second, so
        // 100000 becomes 100000e3, or 100 Mbit/s. The speed on the next line stays at the 1e9 of a
        // gigabit port: the bandwidth statement does not alter it.
        EXPECT_DOUBLE_EQ(Rtr_Interface_Bandwidth_Get(gi00), 100000e3);
        EXPECT_DOUBLE_EQ(Rtr_Interface_Speed_Get(gi00), 1e9);
        EXPECT_EQ(Rtr_Interface_MTU_Get(gi00), 1500);
        EXPECT_EQ(Rtr_Interface_Status_Get(gi00), 1);
        EXPECT_FALSE(Rtr_Interface_Is_Shutdown(gi00));
        EXPECT_TRUE(Rtr_Interface_Is_Shutdown(intf_named(desc, "GigabitEthernet0/1")));

        RtrT_Interface *sub = intf_named(desc, "GigabitEthernet0/1.20");
        ASSERT_NE(sub, nullptr);
        // This compares pointers, not names: the parent link has to lead to the very record the
        // description lists, so that a change made through one is seen through the other.
        EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(sub), intf_named(desc, "GigabitEthernet0/1"));
        EXPECT_STREQ(sub->vrf_name, "cust");
        EXPECT_STREQ(sub->encapsulation, "dot1Q");
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(sub), ip("192.168.20.1"));
        RtrT_Interface *implicit_sub = intf_named(desc, "FastEthernet1/0.5");
        ASSERT_NE(implicit_sub, nullptr);
        // The same identity holds for a parent no block declares. The record made for
        // FastEthernet1/0 is entered in the description, where it can be found by name, and is not
        // just hung on the subinterface.
        EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(implicit_sub), intf_named(desc, "FastEthernet1/0"));

        RtrT_Interface *serial = intf_named(desc, "Serial0/0/0");
        ASSERT_NE(serial, nullptr);
        // The serial line borrows its address, and its status reads 2 where the addressed
        // GigabitEthernet0/0 above reads 1. The lending interface is kept by name in the next
        // check, not as a link to its record.
        EXPECT_EQ(Rtr_Interface_Status_Get(serial), 2);
        EXPECT_STREQ(serial->unnumbered_intf_name, "Loopback0");
        EXPECT_EQ(Rtr_Description_Interface_By_Address_Access(desc, ip("10.10.0.1")), intf_named(desc, "Vlan10"));
        device_release(device);
    }
    expect_back_to(before);
}

// A JunOS configuration: unit 0 without a VLAN folds into its interface (named without ".0"; the
// Juniper name alias adds it back), a VLAN unit is a subinterface, a loopback unit is a loopback
// record of its own and its bare container gets none.
TEST(RecordsBuild, JunosDevice) {
    const LiveBlocks before;
    {
        DeviceConfig cfg = parse_junos(kJunosSet);
        ASSERT_EQ(cfg.syntax, Syntax::junos_set);
        // The file name may be NULL here because the text carries a host name, which is the one
        // the device takes.
        RtrT_Device *device = rtrrec::build_device(cfg, nullptr);
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        EXPECT_EQ(device->device_os, 7);
        EXPECT_EQ(device->vendor, DCIC_VENDOR_JUNIPER);
        EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(device), "Juniper Networks");
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "j1");
        EXPECT_EQ(desc->router_id, ip("10.255.0.1"));
        EXPECT_EQ(Rtr_Description_AS_Number_Get(desc), 65001);

        // Traced from the text: ge-0/0/0 and its VLAN unit 10 give two records, ge-0/0/1 and fxp0
        // give one each because their unit 0 is folded in, and the loopback gives only lo0.0. That
        // makes five, in the order of their first statement.
        const char *all[] = {"ge-0/0/0", "ge-0/0/0.10", "ge-0/0/1", "fxp0", "lo0.0"};
        ASSERT_EQ(Rtr_Description_Num_Interfaces_Get(desc), static_cast<int>(std::size(all)));
        for (int i = 0; i < static_cast<int>(std::size(all)); ++i)
            EXPECT_STREQ(Rtr_Interface_Name_Get(Rtr_Description_Interface_Access(desc, i)), all[i]);
        // Only the two ge ports count as physical. The management port fxp0 has a kind of its own,
        // and the VLAN unit and the loopback unit are logical records.
        EXPECT_EQ(Rtr_Description_Num_Physical_Interfaces_Get(desc), 2);

        RtrT_Interface *ge1 = intf_named(desc, "ge-0/0/1");
        ASSERT_NE(ge1, nullptr);
        EXPECT_EQ(Rtr_Interface_Type_Get(ge1), RTRC_INTF_PHYSICAL);
        EXPECT_TRUE(Rtr_Interface_Is_Shutdown(ge1));
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(ge1), ip("10.1.0.1"));
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Mask_Get(ge1), ip("255.255.255.252"));
        // The comparison includes the order: the address alias comes first, then the interface
        // name. The ".0" that folding removed from the record's name is back in the alias, so
        // "ge-0/0/1" is also known as "ge-0/0/1.0".
        EXPECT_EQ(alias_texts(device, ge1), (std::vector<std::string>{"IP:10.1.0.1", "IFName:ge-0/0/1.0"}));

        RtrT_Interface *unit10 = intf_named(desc, "ge-0/0/0.10");
        ASSERT_NE(unit10, nullptr);
        EXPECT_EQ(Rtr_Interface_Type_Get(unit10), RTRC_INTF_LOGICAL_SUBINTERFACE);
        EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(unit10), intf_named(desc, "ge-0/0/0"));
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(unit10), ip("10.0.0.1"));
        EXPECT_EQ(Rtr_Interface_MTU_Get(intf_named(desc, "ge-0/0/0")), 9000);

        RtrT_Interface *fxp0 = intf_named(desc, "fxp0");
        ASSERT_NE(fxp0, nullptr);
        EXPECT_EQ(Rtr_Interface_Type_Get(fxp0), RTRC_INTF_MANAGEMENT);
        EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(fxp0), ip("192.168.1.1"));
        RtrT_Interface *lo = intf_named(desc, "lo0.0");
        ASSERT_NE(lo, nullptr);
        EXPECT_EQ(Rtr_Interface_Type_Get(lo), RTRC_INTF_LOOPBACK);
        EXPECT_EQ(prg_list_size(desc->loopback_intf_lptr), 1);
        device_release(device);
    }
    expect_back_to(before);
}

// The pre-parse state: device key spelled as the description spells the host name, domain name,
// VLANs, one interface record per interface record of the device with addresses and speed.
/* The operating system a device of each IOS-style dialect shows, told by one form of the dialect
 * alone: IOS-XR's route policies, archive head and own blocks, a firewall's interface names; an
 * NX-OS or EOS-style router shows the IOS family's router system. */
TEST(RecordsBuild, OsTypeOfEachDialect) {
    // Each form is the only dialect-specific part of its text, so a wrong answer points at that
    // one form. The RANCID line begins with "!", which makes it a comment to the router, and yet
    // it decides the result. The plain "version 15.2" entry is the baseline for the IOS family.
    const struct Case {
        const char *form;
        const char *os;
    } cases[] = {
        {"route-policy PASS\n  pass\nend-policy\n", "IOS XR"},
        {"!RANCID-CONTENT-TYPE: cisco-xr\n", "IOS XR"},
        {"prefix-set NETS\n  10.0.0.0/8\nend-set\n", "IOS XR"},
        {"taskgroup ops\n task read bgp\n", "IOS XR"},
        {"feature ospf\n", "Router IOS"},
        {"management api http-commands\n   no shutdown\n", "Router IOS"},
        {"interface GigabitEthernet0/1\n nameif outside\n ip address 192.0.2.1 255.255.255.0\n", "PIX"},
        {"same-security-traffic permit inter-interface\n", "PIX"},
        {"version 15.2\n", "Router IOS"},
    };
    const LiveBlocks before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        // The form is set between a host name and a loopback that are the same in every case. The
        // surrounding text gives the parser enough to build a device from, without telling the
        // dialects apart.
        const DeviceConfig cfg =
            parse_any(std::string("hostname d1\n") + c.form + "interface Loopback0\n ip address 10.0.0.1 255.255.255.255\n");
        RtrT_Device *device = rtrrec::build_device(cfg, "d1.cfg");
        ASSERT_NE(device, nullptr);
        EXPECT_STREQ(Rtr_Get_OS_Type(device), c.os);
        device_release(device);
    }
    expect_back_to(before);
}

TEST(RecordsBuild, PreparseState) {
    const LiveBlocks before;
    {
        // An empty address in the map means that the interface must have a record whose address is
        // zero, not that the record is missing. The map names only some interfaces; the count in
        // the last field covers the rest.
        struct Case {
            const char *name;
            DeviceConfig cfg;
            const char *key;
            std::map<std::string, std::string> addresses; /* interface -> primary address */
            int interfaces;
        } cases[] = {
            {"ios",
             parse_ios(kIos),
             "edge_one",
             {{"GigabitEthernet0/0", "10.0.0.1"}, {"GigabitEthernet0/1", ""}, {"Vlan10", "10.10.0.1"}},
             9},
            {"junos",
             parse_junos(kJunosSet),
             "j1",
             {{"ge-0/0/1", "10.1.0.1"}, {"fxp0", "192.168.1.1"}, {"lo0.0", "10.255.0.1"}},
             5},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            RtrT_Preparser_State *state = rtrrec::build_preparse_state(c.cfg, "/configs/x.cfg");
            ASSERT_NE(state, nullptr);
            EXPECT_STREQ(state->file_name, "/configs/x.cfg");
            EXPECT_STREQ(state->device_key, c.key);
            EXPECT_STREQ(Rtr_Preparser_State_Domain_Name_Get(state), "lab.local");
            EXPECT_NE(state->intf_table_guard, 0);
            /* The IOS text names no FastEthernet1/0 of its own: only the device builder makes it. */
            EXPECT_EQ(prg_string_hash_table_count(state->intf_hptr), c.interfaces);
            for (const auto &[name, address] : c.addresses) {
                SCOPED_TRACE(name);
                RtrT_Preparser_State_Intf *rec = Rtr_Preparser_State_Intf_By_Name_Access(state, name.c_str());
                ASSERT_NE(rec, nullptr);
                EXPECT_EQ(Rtr_Preparser_State_Intf_Type_Get(rec), RTRC_PREPARSER_INTF_PLUGIN);
                // GigabitEthernet0/1 carries "no ip address" and is listed with an empty text, so
                // its expected value is 0. For the other entries the text is parsed by the same
                // helper as in the device tests.
                EXPECT_EQ(Rtr_Preparser_State_Intf_Addr_Get(rec).value, address.empty() ? 0u : ip(address.c_str()));
            }
            Rtr_Preparser_State_Destroy(state);
        }
        // The IOS text is built a second time, now without a file name, for checks that have no
        // JunOS counterpart. This state is separate from those of the loop and needs its own
        // destroy below.
        RtrT_Preparser_State *ios = rtrrec::build_preparse_state(cases[0].cfg, nullptr);
        RtrT_Preparser_State_Intf *gi00 = Rtr_Preparser_State_Intf_By_Name_Access(ios, "GigabitEthernet0/0");
        ASSERT_NE(gi00, nullptr);
        EXPECT_DOUBLE_EQ(Rtr_Preparser_State_Intf_Speed_Get(gi00), 1e9);
        // Secondary addresses have a list of their own here, without the primary. The size is 1
        // and the secondary is at index 0, while the device record for the same interface holds 2
        // addresses with the secondary at index 1.
        ASSERT_EQ(prg_list_size(Rtr_Preparser_State_Intf_Sec_Addr_Get(gi00)), 1);
        EXPECT_EQ(static_cast<PrgT_Ip_Address *>(prg_list_access(Rtr_Preparser_State_Intf_Sec_Addr_Get(gi00), 0))->value,
                  ip("10.0.1.1"));
        // Only the "vlan 10" block makes an entry. The Vlan10 interface and the dot1Q tags 20 and
        // 5 of the subinterfaces add none.
        ASSERT_EQ(prg_list_size(ios->vlan_lptr), 1);
        auto *vlan = static_cast<RtrT_Preparser_Vlan_State *>(prg_list_access(ios->vlan_lptr, 0));
        EXPECT_EQ(vlan->value1, 10);
        EXPECT_STREQ(vlan->text, "users");
        Rtr_Preparser_State_Destroy(ios);
    }
    expect_back_to(before);
}

// No configuration, no records; a configuration without a host name is named after its file.
TEST(RecordsBuild, NoConfigurationAndNamelessConfiguration) {
    const LiveBlocks before;
    {
        // For a text in which no configuration is recognised, both builders must return NULL and
        // not an empty record, so there is nothing to release in this loop.
        for (const char *text : {"", "just some prose\nnothing else\n", "\x01\x02\x00\xff binary"}) {
            DeviceConfig cfg = parse_any(text);
            EXPECT_EQ(rtrrec::build_device(cfg, "/c/a.cfg"), nullptr);
            EXPECT_EQ(rtrrec::build_preparse_state(cfg, "/c/a.cfg"), nullptr);
        }
        // Without a host name the file name supplies one: "/c/branch.7.cfg" loses its directory
        // and its last extension, leaving "branch.7", and formatting turns that into "branch_7".
        // With no file name either, the result is the fixed name "unnamed", as the last check of
        // this block shows.
        DeviceConfig cfg = parse_ios("interface Ethernet0\n ip address 10.1.1.1 255.255.255.0\n!\nend\n");
        ASSERT_EQ(cfg.syntax, Syntax::ios);
        ASSERT_TRUE(cfg.hostname.empty());
        RtrT_Device *device = rtrrec::build_device(cfg, "/c/branch.7.cfg");
        ASSERT_NE(device, nullptr);
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "branch_7");
        device_release(device);
        EXPECT_EQ(rtrrec::device_hostname(cfg, nullptr), "unnamed");
    }
    expect_back_to(before);
}

// Every sample configuration gives a device named as its configuration, with one record per
// planned interface, every configured primary address on a record, and a pre-parse state with
// the same key; all released afterwards.
TEST(RecordsBuild, SampleNetworks) {
    SHARED_DATA_DIR(dir, "samples");
    const LiveBlocks before;
    int devices = 0;
    for (const auto &entry : fs::recursive_directory_iterator(dir)) {
        // Only regular files that lie directly in a directory called "configs" are taken. Other
        // files of a sample network are passed over and do not enter the count at the end.
        if (!entry.is_regular_file() || entry.path().parent_path().filename() != "configs") continue;
        SCOPED_TRACE(entry.path().string());
        std::string text, error;
        ASSERT_TRUE(read_config_file(entry.path().c_str(), kMaxConfigBytes, text, error)) << error;
        DeviceConfig cfg = parse_any(text);
        ASSERT_NE(cfg.syntax, Syntax::none);
        // This has to come before the build and before the plans below, because all of them read
        // the same configuration. A plan made from an uncompleted one could count other interfaces
        // than the builder saw.
        config_complete(cfg, entry.path().c_str());
        RtrT_Device *device = rtrrec::build_device(cfg, entry.path().c_str());
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        std::string name = rtrrec::device_hostname(cfg, entry.path().c_str());
        // The formatting works in place on the string's own buffer. The result is the expected
        // name for both the device and the pre-parse key further down, which ties the two builders
        // to one spelling.
        Rtr_Description_Hostname_Format(name.data());
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), name.c_str());

        /* A switch's ports are in its switch model; its description plans the rest. */
        const bool switching = device->device_type == 2 || device->device_type == 4;
        // For the two switch device types the description is measured against the routed part
        // only; for any other device it is measured against the whole configuration. The plan, the
        // skip flags and the loops below must all use this one object.
        const DeviceConfig described = switching ? rtrrec::switch_routed_part(cfg) : cfg;
        if (switching) {
            ASSERT_NE(device->edm_device_ptr, nullptr);
            EXPECT_GT(device->edm_device_ptr->get_layer2_configuration()->get_num_of_ports(), 0);
        }
        rtrrec::IntfPlan plan = rtrrec::plan_interfaces(described);
        int planned = 0;
        // The skip flags run parallel to the interfaces, index by index. An interface counts when
        // its flag is off: five interfaces with one flag set would give 4 planned records.
        for (std::size_t i = 0; i < described.interfaces.size(); ++i) planned += plan.skip[i] ? 0 : 1;
        // Records in the vt list are not part of the description's interface count, so the two
        // numbers are added before they are compared with the plan.
        EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc) + prg_list_size(desc->vt_intf_lptr), planned);
        for (const Interface &intf : described.interfaces) {
            // An interface can be marked as having an address whose value is zero. There is
            // nothing to look up for such a one, so it is left out.
            if (intf.has_address && intf.primary.value != 0) {
                EXPECT_NE(Rtr_Description_Interface_By_Address_Access(desc, intf.primary.value), nullptr) << intf.name;
            }
        }

        RtrT_Preparser_State *state = rtrrec::build_preparse_state(cfg, entry.path().c_str());
        ASSERT_NE(state, nullptr);
        EXPECT_STREQ(state->device_key, name.c_str());
        /* The pre-parse state knows every interface, switch ports included (CDP names them). */
        const rtrrec::IntfPlan whole_plan = rtrrec::plan_interfaces(cfg);
        int whole = 0;
        for (std::size_t i = 0; i < cfg.interfaces.size(); ++i) whole += whole_plan.skip[i] ? 0 : 1;
        // This is an upper bound where the device check above is an equality: the table is keyed
        // by name and may hold fewer records than the plan keeps, but not more.
        EXPECT_LE(prg_string_hash_table_count(state->intf_hptr), whole);
        Rtr_Preparser_State_Destroy(state);
        device_release(device);
        ++devices;
    }
    // The count guards the loop itself. If the directory were empty or the filter matched too
    // little, the checks above would pass without having run. A sample configuration added or
    // removed means changing this number.
    EXPECT_EQ(devices, 53);
    expect_back_to(before);
}

/* Regression: "ip mtu" and "family inet mtu" were parsed but never reached the interface's IP
 * protocol MTU, so the model always showed the default. An interface no file gives an IP MTU has
 * none (the record's birth value 1500 is no configured value); IOS's "mtu" is its IP MTU too,
 * IOS-XR's counts the frame and gives none. */
TEST(RecordsBuild, IpMtuReachesTheProtocolMtu) {
    const LiveBlocks before;
    // A want of -1 stands for no IP MTU. In the first case "mtu 1600" and "ip mtu 1400" are both
    // given and the more specific 1400 wins; with "mtu 1600" alone the result is 1600. The 9100 of
    // the IOS-XR case must not show up, so that case expects -1, just like the two texts without
    // any MTU.
    struct Case {
        const char *name, *text, *intf;
        int want;
    } cases[] = {
        {"ios", "hostname m1\ninterface Serial0/0\n mtu 1600\n ip mtu 1400\n ip address 10.1.1.1 255.255.255.252\n", "Serial0/0",
         1400},
        {"junos",
         "set system host-name m2\nset interfaces ge-0/0/0 unit 0 family inet mtu 1480\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.2.2.1/30\n",
         "ge-0/0/0", 1480},
        {"ios mtu alone", "hostname m3\ninterface Serial0/0\n mtu 1600\n ip address 10.1.1.1 255.255.255.252\n", "Serial0/0",
         1600},
        {"ios none", "hostname m4\ninterface Serial0/0\n ip address 10.1.1.1 255.255.255.252\n", "Serial0/0", -1},
        {"ios-xr mtu alone", "hostname m5\ninterface GigabitEthernet0/0/0/0\n mtu 9100\n ipv4 address 10.1.1.1 255.255.255.252\n",
         "GigabitEthernet0/0/0/0", -1},
        {"junos none", "set system host-name m6\nset interfaces ge-0/0/0 unit 0 family inet address 10.2.2.1/30\n", "ge-0/0/0",
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_any(c.text);
        RtrT_Device *device = rtrrec::build_device(cfg, nullptr);
        ASSERT_NE(device, nullptr);
        RtrT_Interface *rec = intf_named(Rtr_Device_Router_Get(device), c.intf);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(Rtr_Interface_Protocol_MTU_Get(rec, "IP"), c.want);
        device_release(device);
    }
    expect_back_to(before);
}
