/* Aggregation (port channels, JunOS aeN) and layer-2 mappings (dot1Q / VLAN-tagged units,
 * frame-relay and ATM PVCs, the PVC mapping table) the stand-in plugins build from
 * configurations, inline and from the sample networks under ../shared/samples (read in place). */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/rtr_aggregation.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_codes.h"
#include "core/rtr_layer2.h"
#include "ets_msg.h"
#include "prg.h"
#include "run/rtr_description_lists.h"

using namespace rtrcfg;
namespace fs = std::filesystem;

namespace {

// Uses EXPECT_TRUE, so malformed text marks the test failed but still returns a value: v starts at
// 0 and the caller carries on. The expected addresses go through the same parse_ipv4 form as the
// records, so a comparison needs no byte-order handling here.
uint32_t ip(const char *text) {
    uint32_t v = 0;
    EXPECT_TRUE(parse_ipv4(text, v)) << text;
    return v;
}

/* Builds a device from inline text; releases it and the PVC mapping table at the end, and checks
 * that every pooled and general block came back. */
class Layer2Build : public PoolBalanceTest {
protected:
    // The order matters: the base class's TearDown comes last because it checks the block balance,
    // and a device or table still held then would count as a leak. The mapping table is global
    // rather than part of the device, so releasing the device is not enough, and its pointer is
    // reset so that the next test cannot reach a destroyed table.
    void TearDown() override {
        rtrrec::release_device(device_);
        Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
        Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
        PoolBalanceTest::TearDown();
    }

    // Parses into cfg_ and builds device_ from it; both stay in the fixture so that a test can
    // read cfg_.issues or look up interfaces afterwards. It overwrites device_ without releasing
    // the old one, so a test that builds more than once must call release_device first. A failed
    // build is recorded and gives null, which the caller has to check itself.
    RtrT_Router_Desc *build(const char *text) {
        cfg_ = parse_any(text);
        device_ = rtrrec::build_device(cfg_, nullptr);
        EXPECT_NE(device_, nullptr);
        return device_ != nullptr ? Rtr_Device_Router_Get(device_) : nullptr;
    }

    // Looks the record up by its exact name in the current device. A missing name fails the test
    // but does not stop it, since EXPECT_NE returns to the caller with a null record; the name in
    // the message tells which lookup went wrong.
    RtrT_Interface *intf(const char *name) {
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(Rtr_Device_Router_Get(device_), name);
        EXPECT_NE(rec, nullptr) << name;
        return rec;
    }

    // Gives null both when no table exists and when the table has no entry for this router and
    // interface. A test that expects null therefore proves little alone; IosFrameRelay first finds
    // other entries, which shows that the table is there.
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *pvc_entry(const char *router, const char *intf_name) {
        PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
        return table ? Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, router, intf_name) : nullptr;
    }

    DeviceConfig cfg_;
    RtrT_Device *device_ = nullptr;
};

// Protocol 0 selects the LACP parameters; for another protocol, such as the 1 of a PAgP member,
// the result is null. Static members also have protocol 0, with mode 0, so a non-null result does
// not mean that LACP is negotiated: the mode has to be checked too.
RtrT_Interface_Aggr_LACP *lacp_of(RtrT_Interface *rec) {
    RtrT_Intf_Aggr_Eth_Params *ep = Rtr_Interface_EtherChannel_Eth_Parms_Access(Rtr_Interface_EtherChannel_Access(rec));
    return ep != nullptr && ep->protocol == 0 ? ep->lacp_ptr : nullptr;
}

} // namespace

// IOS port channels: members name their channel (declared before or after them), carry the
// negotiation protocol and mode of "channel-group N mode M", and end up in the channel's member
// list; the channel is an Ethernet aggregate.
TEST_F(Layer2Build, IosPortChannels) {
    // Port-channel1 stands before its members and Port-channel2 after them, so the members of the
    // second can be linked only once the whole text has been read. Resolving the channel name
    // while reading a member would pass for the first pair and fail for the second.
    RtrT_Router_Desc *desc = build("hostname sw1\n"
                                   "interface Port-channel1\n"
                                   " ip address 10.0.0.1 255.255.255.0\n"
                                   "!\n"
                                   "interface GigabitEthernet0/1\n"
                                   " channel-group 1 mode active\n"
                                   "!\n"
                                   "interface GigabitEthernet0/2\n"
                                   " channel-group 1 mode passive\n"
                                   "!\n"
                                   "interface GigabitEthernet0/3\n"
                                   " channel-group 2 mode desirable\n"
                                   "!\n"
                                   "interface GigabitEthernet0/4\n"
                                   " channel-group 2 mode on\n"
                                   "!\n"
                                   "interface Port-channel2\n"
                                   " description after its members\n"
                                   "!\n"
                                   "end\n");
    ASSERT_NE(desc, nullptr);
    // The two numbers are the record's codes. "active" gives protocol 0 with mode 5 and "passive"
    // 0 with 4, both LACP; "desirable" gives protocol 1, PAgP, with mode 3; "on" negotiates
    // nothing and is stored as protocol 0 with mode 0.
    struct Case {
        const char *member, *channel;
        int protocol, mode;
    } cases[] = {
        {"GigabitEthernet0/1", "Port-channel1", 0, 5},
        {"GigabitEthernet0/2", "Port-channel1", 0, 4},
        {"GigabitEthernet0/3", "Port-channel2", 1, 3},
        {"GigabitEthernet0/4", "Port-channel2", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        RtrT_Interface_EtherChannel *m = Rtr_Interface_EtherChannel_Access(intf(c.member));
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(Rtr_Interface_EtherChannel_Parent_Name_Get(m), c.channel);
        // Compares pointers, not names: the member must refer to the very record that the
        // description holds for the channel, not to a copy of it.
        EXPECT_EQ(m->channel_intf_ptr, intf(c.channel));
        ASSERT_NE(m->eth_params_ptr, nullptr);
        EXPECT_EQ(m->eth_params_ptr->protocol, c.protocol);
        // The protocol decides which of the two parameter pointers is filled, so the mode is read
        // from lacp_ptr for 0 and from pagp_ptr otherwise. The pointer is asserted first because
        // the next line dereferences it.
        if (c.protocol == 0) {
            ASSERT_NE(m->eth_params_ptr->lacp_ptr, nullptr);
            EXPECT_EQ(m->eth_params_ptr->lacp_ptr->mode, c.mode);
        } else {
            ASSERT_NE(m->eth_params_ptr->pagp_ptr, nullptr);
            EXPECT_EQ(m->eth_params_ptr->pagp_ptr->mode, c.mode);
        }
    }
    for (const char *channel : {"Port-channel1", "Port-channel2"}) {
        SCOPED_TRACE(channel);
        RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Access(intf(channel));
        ASSERT_NE(chan, nullptr);
        // Both channels must list two members. For Port-channel2 that includes one PAgP and one
        // static member, so differing negotiation settings do not keep a port out of the list.
        EXPECT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(chan), 2);
        ASSERT_NE(Rtr_Interface_Channel_Aggr_Parm_Access(chan), nullptr);
        EXPECT_EQ(Rtr_Interface_Channel_Aggr_Parm_Access(chan)->aggregation_type, 0);
    }
}

// The rate of a member's LACP packets is slow (the vendors' default) unless "fast" is configured:
// IOS "lacp rate fast|normal" and IOS-XR "lacp period short" on the member, JunOS "lacp periodic
// fast|slow" on the aggregate; "lacp port-priority N" gives the member's port priority (32768,
// the record's, when not configured). LACP settings the member's row has no place for are
// reported.
TEST_F(Layer2Build, LacpRateIsSlowUnlessFastIsConfigured) {
    // member_lines is pasted in right after the channel-group statement, so it belongs to the
    // member interface. Each non-empty value ends its own lines with a newline because "!" follows
    // directly. transmit_rate is 0 for fast and 1 for slow, which is easy to read the wrong way
    // round.
    struct Case {
        const char *name, *member_lines;
        int32_t transmit_rate, port_priority;
    };
    const Case cases[] = {
        {"nothing configured", "", 1, 32768},
        {"rate fast", " lacp rate fast\n", 0, 32768},
        {"rate normal", " lacp rate normal\n", 1, 32768},
        {"IOS-XR period short", " lacp period short\n", 0, 32768},
        {"port priority", " lacp port-priority 100\n", 1, 100},
        {"both", " lacp port-priority 7\n lacp rate fast\n", 0, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The text is put together as a temporary std::string, which lives until the end of this
        // full expression, so the pointer from c_str() stays valid for the whole of build().
        build((std::string("hostname sw1\ninterface Port-channel1\n!\ninterface GigabitEthernet0/1\n channel-group 1 mode "
                           "active\n") +
               c.member_lines + "!\nend\n")
                  .c_str());
        RtrT_Interface_Aggr_LACP *lacp = lacp_of(intf("GigabitEthernet0/1"));
        ASSERT_NE(lacp, nullptr);
        EXPECT_EQ(lacp->transmit_rate, c.transmit_rate);
        EXPECT_EQ(lacp->port_priority, c.port_priority);
        // The next build() overwrites device_, so this pass's device has to go first. Setting the
        // pointer to null afterwards keeps TearDown from releasing the same device again; if an
        // assertion leaves the loop early, device_ still holds the device and TearDown frees it.
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
    /* JunOS: the aggregate's period, or slow */
    for (const char *period : {"", "set interfaces ae0 aggregated-ether-options lacp periodic slow\n"}) {
        SCOPED_TRACE(period);
        build((std::string("set system host-name j1\nset interfaces ge-0/0/1 gigether-options 802.3ad ae0\n"
                           "set interfaces ae0 aggregated-ether-options lacp active\n") +
               period)
                  .c_str());
        RtrT_Interface_Aggr_LACP *lacp = lacp_of(intf("ge-0/0/1"));
        ASSERT_NE(lacp, nullptr);
        // Both passes expect 1, once because no period is given and once because "periodic slow"
        // says so. The period is set on ae0 but read from the member ge-0/0/1, which shows that
        // the aggregate's setting is handed down. JunosAggregatedEthernet covers "periodic fast",
        // which gives 0.
        EXPECT_EQ(lacp->transmit_rate, 1);
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
    /* JunOS: the aggregate's administrative key lands in its aggregation parameters */
    build("set system host-name j1\nset interfaces ge-0/0/1 gigether-options 802.3ad ae0\n"
          "set interfaces ae0 aggregated-ether-options lacp active\nset interfaces ae0 aggregated-ether-options lacp admin-key "
          "12\n");
    // The key is looked up on ae0 itself, not on the member as the rate was: it belongs to the
    // aggregate's own parameters.
    RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Access(intf("ae0"));
    ASSERT_NE(chan, nullptr);
    ASSERT_NE(Rtr_Interface_Channel_Aggr_Parm_Access(chan), nullptr);
    EXPECT_EQ(Rtr_Interface_Channel_Aggr_Parm_Access(chan)->admin_key, 12);
    rtrrec::release_device(device_);
    device_ = nullptr;
    /* a setting the row has no place for, and a bad rate: reported with their line */
    const DeviceConfig cfg = parse_any("hostname sw1\ninterface GigabitEthernet0/1\n channel-group 1 mode active\n"
                                       " lacp max-bundle 4\n lacp rate sometimes\n!\nend\n");
    // Only the parse is needed here, so no device is built and there is nothing to release. Each
    // issue is flattened to "LINE STATEMENT: REASON", which lets one comparison cover all three
    // parts.
    std::vector<std::string> issues;
    for (const Issue &i : cfg.issues) issues.push_back(std::to_string(i.line) + " " + i.statement + ": " + i.reason);
    // Comparing the whole vector also catches extra, missing or reordered reports. The line
    // numbers count from 1: hostname is 1, the interface 2, channel-group 3, and so the two LACP
    // statements are 4 and 5. The accepted channel-group line must not appear.
    EXPECT_EQ(issues, (std::vector<std::string>{"4 lacp max-bundle 4: not read: the model has no place for it",
                                                "5 lacp: bad LACP setting"}));
}

// The method a channel spreads its traffic by: the device-wide IOS and NX-OS "port-channel
// load-balance" (every channel, wherever the statement stands), IOS-XR's per-bundle "bundle
// load-balancing hash", JunOS "forwarding-options hash-key" in both forms. A method the model has
// no code for, one of one module's channels, and NX-OS's hash-only words are reported with their
// line; with no statement a channel keeps no method.
TEST_F(Layer2Build, ChannelDistributionMethods) {
    const std::string ios = "hostname sw1\ninterface Port-channel1\n!\ninterface Port-channel2\n!\n";
    const std::string nx =
        "!Command: show running-config\nhostname nx1\ninterface port-channel1\n!\ninterface port-channel2\n!\n";
    const std::string xr = "hostname xr1\ninterface Bundle-Ether1\n ipv4 address 10.1.0.1 255.255.255.0\n"
                           " bundle load-balancing hash %s\n!\ninterface Bundle-Ether2\n ipv4 address 10.2.0.1 "
                           "255.255.255.0\n!\n";
    const std::string junos = "set system host-name j1\nset interfaces ge-0/0/1 gigether-options 802.3ad ae0\n"
                              "set interfaces ae0 unit 0 family inet address 10.0.0.1/24\n";
    const struct Case {
        const char *name;
        std::string text;
        const char *channel, *other; /* `other`: a second channel that takes the same method */
        int32_t code;
        const char *report; /* the reports, "LINE STATEMENT: REASON", joined by "|"; "" for none */
        int32_t placed = 0; /* the device-wide statement's line: > 0 placed by a channel, < 0 by none */
    } cases[] = {
        {"IOS src-dst-ip before the channels",
         "hostname sw1\nport-channel load-balance src-dst-ip\ninterface Port-channel1\n!\n"
         "interface Port-channel2\n!\n",
         "Port-channel1", "Port-channel2", RTRC_DISTRIB_SRC_DST_IP, "", 2},
        {"IOS src-mac after the channels", ios + "port-channel load-balance src-mac\n", "Port-channel1", "Port-channel2",
         RTRC_DISTRIB_SRC_MAC, ""},
        {"IOS dst-port", ios + "port-channel load-balance dst-port\n", "Port-channel1", nullptr, RTRC_DISTRIB_DST_PORT, ""},
        {"IOS mixed addresses and ports", ios + "port-channel load-balance src-dst-mixed-ip-port\n", "Port-channel1", nullptr,
         RTRC_DISTRIB_NONE, "6 port-channel load-balance src-dst-mixed-ip-port: not read: the model has no place for it"},
        {"no statement", ios, "Port-channel1", nullptr, RTRC_DISTRIB_NONE, ""},
        /* read, but no channel takes it: the line is left unplaced, which the import reports */
        {"IOS method without a channel", "hostname r1\nport-channel load-balance src-ip\ninterface Loopback0\n!\n", nullptr,
         nullptr, RTRC_DISTRIB_NONE, "", -2},
        {"NX-OS ethernet form", nx + "port-channel load-balance ethernet source-dest-port\n", "port-channel1", "port-channel2",
         RTRC_DISTRIB_SRC_DST_PORT, ""},
        {"NX-OS direction and field", nx + "port-channel load-balance src-dst ip\n", "port-channel1", "port-channel2",
         RTRC_DISTRIB_SRC_DST_IP, ""},
        {"NX-OS source MAC, hash rotated", nx + "port-channel load-balance src mac rotate 4\n", "port-channel1", nullptr,
         RTRC_DISTRIB_SRC_MAC, "7 port-channel load-balance src mac rotate 4: not read: the model has no place for it: rotate 4"},
        {"NX-OS addresses and ports", nx + "port-channel load-balance src-dst ip-l4port\n", "port-channel1", nullptr,
         RTRC_DISTRIB_NONE, "7 port-channel load-balance src-dst ip-l4port: not read: the model has no place for it"},
        {"NX-OS one module", nx + "port-channel load-balance src-dst ip module 4\n", "port-channel1", nullptr, RTRC_DISTRIB_NONE,
         "7 port-channel load-balance: not read: the model has no place for the method of one module's port channels"},
        {"IOS-XR bundle's own", xr.substr(0, xr.find("%s")) + "src-ip" + xr.substr(xr.find("%s") + 2), "Bundle-Ether1", nullptr,
         RTRC_DISTRIB_SRC_IP, ""},
        {"IOS-XR bundle without one", xr.substr(0, xr.find("%s")) + "dst-ip" + xr.substr(xr.find("%s") + 2), "Bundle-Ether2",
         nullptr, RTRC_DISTRIB_NONE, ""},
        {"IOS-XR hash auto", xr.substr(0, xr.find("%s")) + "auto" + xr.substr(xr.find("%s") + 2), "Bundle-Ether1", nullptr,
         RTRC_DISTRIB_NONE, "4 bundle load-balancing hash auto: not read: the model has no place for it"},
        {"JunOS layer 3, set form", junos + "set forwarding-options hash-key family inet layer-3\n", "ae0", nullptr,
         RTRC_DISTRIB_SRC_DST_IP, ""},
        {"JunOS layer 3, braces",
         "system { host-name j1; }\ninterfaces { ge-0/0/1 { gigether-options { 802.3ad ae0; } }\n"
         "  ae0 { unit 0 { family inet { address 10.0.0.1/24; } } } }\n"
         "forwarding-options {\n  hash-key {\n    family inet {\n      layer-3;\n    }\n  }\n}\n",
         "ae0", nullptr, RTRC_DISTRIB_SRC_DST_IP, ""},
        {"JunOS both MAC addresses",
         junos + "set forwarding-options hash-key family multiservice source-mac\n"
                 "set forwarding-options hash-key family multiservice destination-mac\n",
         "ae0", nullptr, RTRC_DISTRIB_SRC_DST_MAC, ""},
        {"JunOS destination MAC", junos + "set forwarding-options hash-key family multiservice destination-mac\n", "ae0", nullptr,
         RTRC_DISTRIB_DST_MAC, ""},
        {"JunOS layer 3 and 4",
         junos + "set forwarding-options hash-key family inet layer-3\nset forwarding-options hash-key family inet layer-4\n",
         "ae0", nullptr, RTRC_DISTRIB_NONE,
         "4 forwarding-options hash-key family inet layer-3: not read: the model has no place for it|"
         "5 forwarding-options hash-key family inet layer-4: not read: the model has no place for it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Does not go through build(), because the ledger scope has to be open while the device is
        // built and has to refer to the ledger of the configuration just parsed. cfg_ is therefore
        // assigned first, and the inner block ends the scope before the ledger is queried.
        cfg_ = parse_any(c.text);
        {
            const ledger::Scope scope(cfg_.ledger); /* the builders place the lines they take, as an import's do */
            device_ = rtrrec::build_device(cfg_, nullptr);
        }
        // build() would have recorded a missing device itself; here the check has to be made by
        // hand, and it ends the test because the lookups below need the device.
        ASSERT_NE(device_, nullptr);
        std::string reports;
        // Joins the reports with "|" into one string so that a single comparison checks their
        // number, order and text. For the JunOS layer 3 and 4 case that gives "4 ...|5 ...", and
        // with no issues the string stays empty and matches "".
        for (const Issue &i : cfg_.issues)
            reports += (reports.empty() ? "" : "|") + std::to_string(i.line) + " " + i.statement + ": " + i.reason;
        EXPECT_EQ(reports, c.report);
        if (c.placed != 0) {
            EXPECT_EQ(cfg_.ledger.placed(std::abs(c.placed)), c.placed > 0);
        }
        // Cases with one channel leave the second slot null, and the case without a channel leaves
        // both null, so its checks end with the reports and the ledger.
        for (const char *channel : {c.channel, c.other}) {
            if (channel == nullptr) continue;
            SCOPED_TRACE(channel);
            const RtrT_Interface_Channel_Aggr_Parm *ap =
                Rtr_Interface_Channel_Aggr_Parm_Access(Rtr_Interface_EtherChannel_Access(intf(channel)));
            // The parameters must exist even where no method is expected: a channel without a
            // usable statement has a record whose code is RTRC_DISTRIB_NONE, not a missing record.
            ASSERT_NE(ap, nullptr);
            EXPECT_EQ(ap->distribution_algorithm, c.code);
        }
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
}

// A member of a channel the file never configures stays unattached, with the library's message.
TEST_F(Layer2Build, IosMemberOfMissingChannel) {
    // The count is taken before the build and compared afterwards, so messages logged earlier do
    // not matter; exactly one more must appear. The text names Port-channel7, which ties it to
    // this configuration.
    const int32_t before = Ets_Msg_Entries_Count_Containing("belongs to Port-channel7 which has not been configured");
    build("hostname sw2\ninterface GigabitEthernet0/1\n channel-group 7 mode active\n!\nend\n");
    RtrT_Interface_EtherChannel *m = Rtr_Interface_EtherChannel_Access(intf("GigabitEthernet0/1"));
    ASSERT_NE(m, nullptr);
    // The parent's name is kept although nothing could be linked to it, so name and pointer differ
    // here: the name says what was configured, while the null channel_intf_ptr says that no such
    // interface exists. Code that follows the pointer has to allow for a named but unattached
    // member.
    EXPECT_STREQ(Rtr_Interface_EtherChannel_Parent_Name_Get(m), "Port-channel7");
    EXPECT_EQ(m->channel_intf_ptr, nullptr);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("belongs to Port-channel7 which has not been configured"), before + 1);
}

// dot1Q subinterfaces get a VLAN mapping (native when so marked); plain interfaces get none.
TEST_F(Layer2Build, IosDot1QSubinterfaces) {
    // The parent has no encapsulation statement and serves as the counterexample. Two
    // subinterfaces use dot1Q, one of them marked native, and one uses ISL, which must end up as
    // the same kind of VLAN mapping.
    build("hostname r1\n"
          "interface GigabitEthernet0/0\n no ip address\n!\n"
          "interface GigabitEthernet0/0.10\n encapsulation dot1Q 10\n ip address 10.10.0.1 255.255.255.0\n!\n"
          "interface GigabitEthernet0/0.1\n encapsulation dot1Q 1 native\n!\n"
          "interface GigabitEthernet0/0.20\n encapsulation isl 20\n!\n"
          "end\n");
    struct Case {
        const char *name;
        int vlan, native;
    } cases[] = {{"GigabitEthernet0/0.10", 10, 0}, {"GigabitEthernet0/0.1", 1, 1}, {"GigabitEthernet0/0.20", 20, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf(c.name));
        ASSERT_NE(l2, nullptr);
        // The tagging protocol is not kept apart at this level: "encapsulation isl 20" is expected
        // to give the same VLAN encapsulation code as dot1Q, with 20 as the identifier.
        EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2), RTRC_LAYER2_ENCAP_VLAN);
        EXPECT_EQ(Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2), c.vlan);
        EXPECT_EQ(l2->native_vlan, c.native);
    }
    // Null, not an empty mapping, is the sign of an untagged interface, so callers have to test
    // the pointer before they read an encapsulation from it.
    EXPECT_EQ(Rtr_Interface_Settings_Layer2_Mappings_Access(intf("GigabitEthernet0/0")), nullptr);
}

// Frame relay: "interface-dlci" PVCs (with a map class) on point-to-point subinterfaces and
// "map ip" PVCs on a multipoint interface, with their entries in the PVC mapping table under the
// name of the router's node.
TEST_F(Layer2Build, IosFrameRelay) {
    build("hostname hub.example\n"
          "interface Serial0/0\n encapsulation frame-relay\n no ip address\n!\n"
          "interface Serial0/0.100 point-to-point\n ip address 10.1.0.1 255.255.255.252\n"
          " frame-relay interface-dlci 100\n  class FR-256K\n!\n"
          "interface Serial0/1\n encapsulation frame-relay\n ip address 10.2.0.1 255.255.255.0\n"
          " frame-relay map ip 10.2.0.2 200 broadcast\n frame-relay map ip 10.2.0.3 201\n"
          " frame-relay map ip 10.2.0.4 200\n frame-relay lmi-type ansi\n!\n"
          "end\n");
    /* The table knows the router by its node's name: the host name with its dots as dashes. */
    const char *router = "hub-example";
    // Two spellings of one name are in play: the description turns the dot of hub.example into an
    // underscore, while the table's key has a dash. Looking an entry up by the description's host
    // name would miss it here; the two agree only for names without such characters.
    EXPECT_STREQ(Rtr_Description_Hostname_Get(Rtr_Device_Router_Get(device_)), "hub_example");

    RtrT_Interface_Layer2_Mappings *p2p = Rtr_Interface_Settings_Layer2_Mappings_Access(intf("Serial0/0.100"));
    ASSERT_NE(p2p, nullptr);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(p2p), RTRC_LAYER2_ENCAP_FRAME_RELAY);
    ASSERT_EQ(prg_list_size(p2p->list_lptr), 1);
    // The list hands out untyped pointers, and the interface's encapsulation tells what they are:
    // frame relay here, so each element is an FR_PVC. IosAtmPvcs casts the elements of the same
    // list to another type for that reason.
    auto *pvc = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(p2p->list_lptr, 0));
    EXPECT_EQ(pvc->dlci, 100);
    // Zero stands for no mapped address. "interface-dlci" names just the DLCI, whereas "map ip"
    // also gives the address at the far end.
    EXPECT_EQ(pvc->address, 0u);
    EXPECT_STREQ(pvc->map_class_str, "FR-256K");
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *e = pvc_entry(router, "Serial0/0.100");
    ASSERT_NE(e, nullptr);
    // The entry counts PVCs and addresses separately. This circuit is counted although it maps no
    // address, so an empty address list does not mean that the interface has no PVC.
    EXPECT_EQ(e->pvc_count, 1);
    EXPECT_EQ(prg_list_size(e->address_lptr), 0);

    RtrT_Interface_Layer2_Mappings *mp = Rtr_Interface_Settings_Layer2_Mappings_Access(intf("Serial0/1"));
    ASSERT_NE(mp, nullptr);
    ASSERT_EQ(prg_list_size(mp->list_lptr), 2); /* DLCIs 200 and 201 */
    struct Pvc {
        int dlci;
        const char *address;
    } pvcs[] = {{200, "10.2.0.2"}, {201, "10.2.0.3"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(pvcs[i].dlci);
        auto *p = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(mp->list_lptr, i));
        EXPECT_EQ(p->dlci, pvcs[i].dlci);
        EXPECT_EQ(p->address, ip(pvcs[i].address));
    }
    e = pvc_entry(router, "Serial0/1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pvc_count, 2);
    // The entry groups addresses by PVC, so the order differs from the file's. The statements run
    // .2, .3, .4, but .2 and .4 both belong to DLCI 200 and come first, followed by .3 of DLCI
    // 201. The broadcast flag belongs to the single map: .2 has it, .4 on the same DLCI has not.
    struct Map {
        const char *address;
        int broadcast;
    } maps[] = {{"10.2.0.2", 1}, {"10.2.0.4", 0}, {"10.2.0.3", 0}}; /* per PVC, in map order */
    ASSERT_EQ(prg_list_size(e->address_lptr), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(maps[i].address);
        auto *a = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *>(prg_list_access(e->address_lptr, i));
        // The entry holds a pointer to the address and not the value, so it is asserted before the
        // comparison below dereferences it.
        ASSERT_NE(a->address_ptr, nullptr);
        EXPECT_EQ(*a->address_ptr, ip(maps[i].address));
        EXPECT_EQ(a->broadcast, maps[i].broadcast);
    }
    /* The parent serial carries no PVC of its own. */
    EXPECT_EQ(pvc_entry(router, "Serial0/0"), nullptr);
}

// Frame-relay map classes: CIR, Bc and Be per direction (both when none is named) reach the
// description; a PVC without a class of its own takes its interface's "frame-relay class", or
// its parent interface's; an unreadable rate is reported.
TEST_F(Layer2Build, IosFrameRelayMapClasses) {
    // Besides the two frame-relay classes, the text has a dialer class that must stay out of the
    // list, a "mincir" that has no slot among the six rates, and an unreadable second CIR in
    // SILVER that must leave the value already read untouched.
    build("hostname hub\n"
          "map-class frame-relay GOLD\n frame-relay cir 256000\n frame-relay bc out 32000\n"
          " frame-relay be in 8000\n frame-relay mincir 64000\n!\n"
          "map-class frame-relay SILVER\n frame-relay cir in 64000\n frame-relay cir fast\n!\n"
          "map-class dialer D1\n dialer idle-timeout 30\n!\n"
          "interface Serial0/0\n encapsulation frame-relay\n frame-relay class GOLD\n!\n"
          "interface Serial0/0.1 multipoint\n ip address 10.1.0.1 255.255.255.0\n"
          " frame-relay map ip 10.1.0.2 102\n frame-relay interface-dlci 103\n  class SILVER\n!\n"
          "end\n");
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device_);
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(prg_list_size(desc->fr_map_class_lptr), 2);
    // The rates come in pairs, inbound then outbound, for CIR, Bc and Be, with -1 for a rate not
    // given. "cir 256000" names no direction and fills slots 0 and 1; "bc out 32000" fills slot 3
    // and "be in 8000" slot 4. SILVER's "cir in 64000" fills slot 0 alone.
    struct Class {
        const char *name;
        double rates[6];
    } classes[] = {{"GOLD", {256000, 256000, -1, 32000, 8000, -1}}, {"SILVER", {64000, -1, -1, -1, -1, -1}}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(classes[i].name);
        auto *mc = static_cast<RtrT_Frame_Relay_Map_Class *>(prg_list_access(desc->fr_map_class_lptr, i));
        ASSERT_NE(mc, nullptr);
        EXPECT_STREQ(mc->name, classes[i].name);
        // Exact comparison of doubles is sound here because these whole numbers are represented
        // exactly. The slot index is added to the message, since the two values alone would not
        // tell which rate is wrong.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(mc->rates[k], classes[i].rates[k]) << k;
    }
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf("Serial0/0.1"));
    ASSERT_NE(l2, nullptr);
    /* The interface's class first, as a record without DLCI; then the PVCs. */
    ASSERT_EQ(prg_list_size(l2->list_lptr), 3);
    auto *interface_class = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(l2->list_lptr, 0));
    auto *inherited = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(l2->list_lptr, 1));
    auto *own = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(l2->list_lptr, 2));
    // A DLCI of -1 marks the record that carries the interface's class and is no circuit. Code
    // that walks this list has to skip it, or it would count one PVC too many.
    EXPECT_EQ(interface_class->dlci, -1);
    EXPECT_STREQ(interface_class->map_class_str, "GOLD");
    EXPECT_EQ(inherited->dlci, 102);
    // Serial0/0.1 has no "frame-relay class" of its own, so GOLD comes from its parent Serial0/0.
    // The order of precedence is the PVC's own class, then the interface's, then the parent's;
    // DLCI 103 names SILVER and so ignores GOLD.
    EXPECT_STREQ(inherited->map_class_str, "GOLD");
    EXPECT_EQ(own->dlci, 103);
    EXPECT_STREQ(own->map_class_str, "SILVER");
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *e = pvc_entry("hub", "Serial0/0.1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pvc_count, 2) << "the class record is no PVC";
    // Looks for one matching issue instead of comparing the full list, so reports about other
    // statements in this text do not affect the result.
    bool reported = false;
    for (const Issue &issue : cfg_.issues)
        reported = reported || (issue.statement == "frame-relay cir" && issue.reason == "bad rate");
    EXPECT_TRUE(reported);
}

// ATM PVCs with their mapped address and traffic contract; statements inside the PVC block
// ("encapsulation aal5snap") do not touch the interface.
TEST_F(Layer2Build, IosAtmPvcs) {
    // The indented "!" between the two circuits ends only the first PVC block. The second "pvc"
    // line still belongs to ATM0/0.1, and reading that "!" as the end of the interface would lose
    // it.
    build("hostname cpe1\n"
          "interface ATM0/0\n no ip address\n!\n"
          "interface ATM0/0.1 point-to-point\n ip address 10.3.0.1 255.255.255.252\n"
          " pvc WAN 1/100\n  protocol ip 10.3.0.2 broadcast\n  vbr-nrt 2000 1000 64\n  encapsulation aal5snap\n"
          " !\n"
          " pvc 0/200\n  ubr 512\n"
          "!\n"
          "end\n");
    // The host name cpe1 has no dot, so the description's spelling also works as the mapping
    // table's key; compare IosFrameRelay, where the two differ.
    const char *router = Rtr_Description_Hostname_Get(Rtr_Device_Router_Get(device_));
    RtrT_Interface *sub = intf("ATM0/0.1");
    EXPECT_EQ(sub->encapsulation, nullptr);
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(sub);
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2), RTRC_LAYER2_ENCAP_ATM);
    ASSERT_EQ(prg_list_size(l2->list_lptr), 2);
    auto *wan = static_cast<RtrT_Interface_Layer2_Mappings_ATM_PVC *>(prg_list_access(l2->list_lptr, 0));
    EXPECT_EQ(wan->address, ip("10.3.0.2"));
    ASSERT_NE(wan->contract_ptr, nullptr);
    // The category is a code: 5 for vbr-nrt here and 2 for ubr below. The three numbers after
    // vbr-nrt are read by position as peak rate, sustained rate and burst size, so 2000, 1000 and
    // 64 land in pcr, scr and mbs.
    EXPECT_EQ(wan->contract_ptr->category, 5);
    EXPECT_EQ(wan->contract_ptr->pcr, 2000.0);
    EXPECT_EQ(wan->contract_ptr->scr, 1000.0);
    EXPECT_EQ(wan->contract_ptr->mbs, 64.0);
    auto *ubr = static_cast<RtrT_Interface_Layer2_Mappings_ATM_PVC *>(prg_list_access(l2->list_lptr, 1));
    EXPECT_EQ(ubr->address, 0u);
    ASSERT_NE(ubr->contract_ptr, nullptr);
    EXPECT_EQ(ubr->contract_ptr->category, 2);
    // A ubr contract has a single number, which is stored as the peak rate.
    EXPECT_EQ(ubr->contract_ptr->pcr, 512.0);
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *e = pvc_entry(router, "ATM0/0.1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pvc_count, 2);
    // Two PVCs but one address: only the WAN circuit has a "protocol ip" statement, and the other
    // one's address stays 0.
    ASSERT_EQ(prg_list_size(e->address_lptr), 1);
}

// Malformed aggregation and PVC statements are reported and skipped; the rest of the interface
// still builds.
// Routed VLAN interfaces carry the VLAN they route (IOS by name; JunOS irb/vlan units by the VLAN
// whose "l3-interface" names them, else by unit), and a BVI its bridge group.
TEST_F(Layer2Build, RoutedVlanAndBridgeGroupInterfaces) {
    // In the third case the unit is 5 but the expected VLAN is 30, because the VLAN whose
    // l3-interface is irb.5 has vlan-id 30. In the fourth no VLAN names the unit, so the unit
    // number 40 is taken. The numbers differ on purpose in the third: equal ones could not tell
    // the two rules apart.
    struct Case {
        const char *text, *intf;
        int encapsulation, id; /* the VLAN or the bridge group */
    } cases[] = {
        {"hostname r\ninterface Vlan10\n ip address 10.0.10.1 255.255.255.0\nend\n", "Vlan10", RTRC_LAYER2_ENCAP_VLAN, 10},
        {"hostname r\ninterface BVI7\n ip address 10.0.7.1 255.255.255.0\nend\n", "BVI7", RTRC_LAYER2_ENCAP_BRIDGE_GROUP, 7},
        {"system { host-name j; }\nvlans { v { vlan-id 30; l3-interface irb.5; } }\n"
         "interfaces { irb { unit 5 { family inet { address 10.0.5.1/24; } } } }\n",
         "irb.5", RTRC_LAYER2_ENCAP_VLAN, 30},
        {"system { host-name j; }\ninterfaces { vlan { unit 40 { family inet { address 10.0.4.1/24; } } } }\n", "vlan.40",
         RTRC_LAYER2_ENCAP_VLAN, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.intf);
        // Releases the device of the previous pass, since build() is about to overwrite the
        // pointer. On the first pass it is still null, and the last device is left to TearDown.
        rtrrec::release_device(device_);
        ASSERT_NE(build(c.text), nullptr);
        RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf(c.intf));
        ASSERT_NE(l2, nullptr);
        EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2), c.encapsulation);
        // The VLAN and the bridge group are separate fields with their own getters, so the
        // expected encapsulation picks the one to compare with id.
        EXPECT_EQ(c.encapsulation == RTRC_LAYER2_ENCAP_VLAN ? Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2)
                                                            : Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(l2),
                  c.id);
    }
}

// IOS IP services and policy routing on an interface: each statement and its "no" form, helper
// addresses joined, a helper without an address reported; settings not given stay unset (-1).
TEST_F(Layer2Build, IosIpServicesAndPolicyRouting) {
    // The two interfaces are a pair: the first sets each service in one of its two forms, and the
    // second sets none and gives a helper address without an address, to show the unset values.
    RtrT_Router_Desc *desc = build("hostname r\n"
                                   "route-map PBR permit 10\n"
                                   "interface GigabitEthernet0/0\n"
                                   " ip address 10.0.0.1 255.255.255.0\n"
                                   " ip helper-address 10.9.9.9\n"
                                   " ip helper-address vrf blue 10.9.9.10\n"
                                   " no ip redirects\n"
                                   " ip unreachables\n"
                                   " no ip directed-broadcast\n"
                                   " ip mask-reply\n"
                                   " ip policy route-map PBR\n"
                                   "interface GigabitEthernet0/1\n"
                                   " ip address 10.0.1.1 255.255.255.0\n"
                                   " ip helper-address global\n"
                                   "end\n");
    ASSERT_NE(desc, nullptr);
    RtrT_Interface *gi0 = intf("GigabitEthernet0/0");
    // Both helpers end up in one string, in file order and separated by a comma and a space. The
    // VRF name of the second is not part of it.
    EXPECT_STREQ(gi0->helper_address, "10.9.9.9, 10.9.9.10");
    // These fields have three states: 1 for the plain statement, 0 for its "no" form and -1 when
    // neither was given. A plain truth test would take -1 for enabled.
    EXPECT_EQ(gi0->redirects, 0);
    EXPECT_EQ(gi0->icmp_unreachables, 1);
    EXPECT_EQ(gi0->directed_broadcast, 0);
    EXPECT_EQ(gi0->mask_reply, 1);
    // The null check has to come first: if the policy were missing, both sides of the next
    // comparison could be null and it would pass. After it, equality shows that the interface
    // points to the description's own PBR record.
    ASSERT_NE(gi0->policy_routing_policy, nullptr);
    EXPECT_EQ(gi0->policy_routing_policy, Rtr_Description_Policy_By_Label_Access(desc, "PBR"));
    RtrT_Interface *gi1 = intf("GigabitEthernet0/1");
    // The helper line without an address leaves the field null, not an empty string.
    EXPECT_EQ(gi1->helper_address, nullptr);
    EXPECT_EQ(gi1->redirects, -1);
    EXPECT_EQ(gi1->directed_broadcast, -1);
    EXPECT_EQ(gi1->policy_routing_policy, nullptr);
    EXPECT_GT(Ets_Msg_Entries_Count_Containing("expected a helper address"), 0) << "the unreadable helper is reported";
}

// A routing module's configuration (VLAN interfaces only, with loopbacks, tunnels and Null0) is
// told apart from routers and switches; the marker it gets names it once.
TEST_F(Layer2Build, RoutingModuleConfigurations) {
    // The cases differ in one condition each: a physical port beside the VLAN interface, no VLAN
    // interface, and JunOS syntax with only a vlan unit each make the answer false. Loopback0 and
    // Null0 in the first case do not count against it.
    struct Case {
        const char *name, *text;
        bool module;
    } cases[] = {
        {"module",
         "hostname m\ninterface Loopback0\n ip address 10.0.0.9 255.255.255.255\ninterface Null0\n"
         "interface Vlan10\n ip address 10.0.10.1 255.255.255.0\nend\n",
         true},
        {"router with a port",
         "hostname r\ninterface Vlan10\n ip address 10.0.10.1 255.255.255.0\n"
         "interface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\nend\n",
         false},
        {"no VLAN interface", "hostname r\ninterface Loopback0\n ip address 10.0.0.9 255.255.255.255\nend\n", false},
        {"JunOS", "system { host-name j; }\ninterfaces { vlan { unit 10 { family inet { address 10.0.10.1/24; } } } }\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        ASSERT_NE(build(c.text), nullptr);
        // The decision is made on the parsed configuration, not on the built device, so it relies
        // on build() having left the text's parse in cfg_.
        EXPECT_EQ(rtrrec::routing_module_config(cfg_), c.module);
    }
    rtrrec::release_device(device_);
    RtrT_Router_Desc *desc = build(cases[0].text);
    // Marked twice deliberately: the second call must notice the existing marker and add nothing.
    rtrrec::routing_module_mark(device_);
    rtrrec::routing_module_mark(device_);
    // Read after both marking calls, because the marker is itself a physical interface of the
    // description; a count taken earlier could leave it out of the loop.
    const int32_t n = Rtr_Description_Num_Physical_Interfaces_Get(desc);
    int32_t markers = 0;
    for (int32_t i = 0; i < n; ++i)
        if (std::string(Rtr_Interface_Name_Get(Rtr_Description_Physical_Interface_Access(desc, i))) == "Unassigned (VLAN)")
            ++markers;
    EXPECT_EQ(markers, 1);
}

// A plain TEST without the fixture: parsing alone builds no device and fills no mapping table, so
// nothing has to be released. The device tests above go through build() instead.
TEST(Layer2Parse, MalformedStatements) {
    DeviceConfig cfg = parse_ios("hostname r1\n"
                                 "interface GigabitEthernet0/1\n channel-group 1 mode sideways\n!\n"
                                 "interface Serial0/0\n frame-relay map ip 10.0.0.300 100\n"
                                 " frame-relay map ip 10.0.0.2 x\n frame-relay interface-dlci 99999\n"
                                 " frame-relay map ipx 1.2 100\n!\n"
                                 "interface ATM0/0\n pvc 1-100\n pvc 0/33\n  vbr-nrt fast\n  protocol ip nowhere\n!\n"
                                 "end\n");
    // Each pair belongs to one bad line: octet 300 is out of range, "x" is not a number, 99999 is
    // too large for a DLCI, "1-100" lacks the slash between VPI and VCI, and "fast" and "nowhere"
    // are neither a rate nor an address. Two lines share the statement "frame-relay map", so the
    // reason is needed to tell them apart.
    struct Case {
        const char *statement, *reason;
    } cases[] = {
        {"channel-group", "bad channel mode"},
        {"frame-relay map", "bad address"},
        {"frame-relay map", "bad DLCI"},
        {"frame-relay interface-dlci", "bad DLCI"},
        {"pvc", "bad VPI/VCI"},
        {"vbr-nrt", "bad cell rate"},
        {"protocol ip", "bad address"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.statement) + ": " + c.reason);
        bool found = false;
        // The flag accumulates over all issues, so a match anywhere in the list counts and neither
        // order nor additional reports matter.
        for (const Issue &issue : cfg.issues) found = found || (issue.statement == c.statement && issue.reason == c.reason);
        EXPECT_TRUE(found);
    }
    const Interface *gi = cfg.interface_by_name("GigabitEthernet0/1");
    ASSERT_NE(gi, nullptr);
    // A bad mode rejects the whole channel-group statement: the interface remains but joins no
    // channel, although the number 1 was readable.
    EXPECT_TRUE(gi->aggregate.empty());
    const Interface *atm = cfg.interface_by_name("ATM0/0");
    ASSERT_NE(atm, nullptr);
    // The unreadable "pvc 1-100" creates no circuit, while "pvc 0/33" stays although both
    // statements inside it are bad. An error within a block costs that statement, not the PVC, and
    // category keeps its unset value of -1.
    ASSERT_EQ(atm->pvcs.size(), 1u);
    EXPECT_EQ(atm->pvcs[0].vci, 33);
    EXPECT_EQ(atm->pvcs[0].category, -1);
}

// JunOS aggregated Ethernet in both forms: members of aeN (ether-options and gigether-options),
// the aggregate's minimum links and LACP mode on every member, VLAN-tagged units.
TEST_F(Layer2Build, JunosAggregatedEthernet) {
    // The two texts describe one configuration, so a single set of checks serves both. They give
    // the LACP statements in opposite order, active before periodic in the braces and after it in
    // the set form, so the result must not depend on which comes first.
    static const char *const kTexts[] = {
        "system { host-name j1; }\n"
        "interfaces {\n"
        "  ge-0/0/1 { gigether-options { 802.3ad ae0; } }\n"
        "  ge-0/0/2 { ether-options { 802.3ad ae0; } }\n"
        "  ae0 {\n"
        "    vlan-tagging;\n"
        "    aggregated-ether-options { minimum-links 2; lacp { active; periodic fast; } }\n"
        "    unit 10 { vlan-id 10; family inet { address 10.0.10.1/24; } }\n"
        "    unit 20 { vlan-id 20; family inet { address 10.0.20.1/24; } }\n"
        "  }\n"
        "}\n",
        "set system host-name j1\n"
        "set interfaces ge-0/0/1 gigether-options 802.3ad ae0\n"
        "set interfaces ge-0/0/2 ether-options 802.3ad ae0\n"
        "set interfaces ae0 vlan-tagging\n"
        "set interfaces ae0 aggregated-ether-options minimum-links 2\n"
        "set interfaces ae0 aggregated-ether-options lacp periodic fast\n"
        "set interfaces ae0 aggregated-ether-options lacp active\n"
        "set interfaces ae0 unit 10 vlan-id 10\n"
        "set interfaces ae0 unit 10 family inet address 10.0.10.1/24\n"
        "set interfaces ae0 unit 20 vlan-id 20\n"
        "set interfaces ae0 unit 20 family inet address 10.0.20.1/24\n",
    };
    for (const char *text : kTexts) {
        SCOPED_TRACE(text);
        build(text);
        RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Access(intf("ae0"));
        ASSERT_NE(chan, nullptr);
        EXPECT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(chan), 2);
        ASSERT_NE(Rtr_Interface_Channel_Aggr_Parm_Access(chan), nullptr);
        // The minimum belongs to the aggregate's own parameters, whereas the LACP mode and rate,
        // also configured on ae0, are checked on each member below.
        EXPECT_EQ(Rtr_Interface_Channel_Aggr_Parm_Access(chan)->minimum_links, 2);
        for (const char *member : {"ge-0/0/1", "ge-0/0/2"}) {
            SCOPED_TRACE(member);
            RtrT_Interface_Aggr_LACP *lacp = lacp_of(intf(member));
            ASSERT_NE(lacp, nullptr);
            // Mode 5 is the same code that IOS "mode active" gives, so the record does not depend
            // on the vendor's wording.
            EXPECT_EQ(lacp->mode, 5);
            EXPECT_EQ(lacp->transmit_rate, 0) << "the aggregate's periodic fast";
        }
        for (int vlan : {10, 20}) {
            // A unit is an interface record of its own, named after its parent with a dot and the
            // unit number, such as ae0.10. Unit and VLAN numbers are equal in this text, which
            // lets one loop variable serve both.
            const std::string name = "ae0." + std::to_string(vlan);
            SCOPED_TRACE(name);
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf(name.c_str()));
            ASSERT_NE(l2, nullptr);
            EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2), RTRC_LAYER2_ENCAP_VLAN);
            EXPECT_EQ(Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2), vlan);
        }
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
}

// JunOS "native-vlan-id N" on a routed interface with tagged units: the unit of vlan-id N
// carries the untagged frames (its mapping is the native VLAN), as IOS "encapsulation dot1Q N
// native" does, in both forms; a native VLAN no unit has is reported with its line.
TEST_F(Layer2Build, JunosNativeVlanOfARoutedInterface) {
    static const char *const kTexts[] = {
        "system { host-name jr1; }\n"
        "interfaces {\n"
        "  ge-0/0/1 {\n"
        "    vlan-tagging;\n"
        "    native-vlan-id 20;\n"
        "    unit 10 { vlan-id 10; family inet { address 10.0.10.1/24; } }\n"
        "    unit 20 { vlan-id 20; family inet { address 10.0.20.1/24; } }\n"
        "  }\n"
        "  ge-0/0/2 { flexible-vlan-tagging; native-vlan-id 30; unit 10 { vlan-id 10; family inet { address 10.1.10.1/24; } } }\n"
        "}\n",
        "set system host-name jr1\n"
        "set interfaces ge-0/0/1 vlan-tagging\n"
        "set interfaces ge-0/0/1 native-vlan-id 20\n"
        "set interfaces ge-0/0/1 unit 10 vlan-id 10\n"
        "set interfaces ge-0/0/1 unit 10 family inet address 10.0.10.1/24\n"
        "set interfaces ge-0/0/1 unit 20 vlan-id 20\n"
        "set interfaces ge-0/0/1 unit 20 family inet address 10.0.20.1/24\n"
        "set interfaces ge-0/0/2 flexible-vlan-tagging\n"
        "set interfaces ge-0/0/2 native-vlan-id 30\n"
        "set interfaces ge-0/0/2 unit 10 vlan-id 10\n"
        "set interfaces ge-0/0/2 unit 10 family inet address 10.1.10.1/24\n",
    };
    // The line of "native-vlan-id 30" happens to be 9 in both texts. In the braces form the whole
    // of ge-0/0/2 stands on that line; in the set form it is the ninth statement. Editing either
    // text can move its entry.
    const int32_t report_line[] = {9, 9};
    for (std::size_t t = 0; t < std::size(kTexts); ++t) {
        SCOPED_TRACE(kTexts[t]);
        build(kTexts[t]);
        // VLAN 20 is native on ge-0/0/1, so only unit 20 there has the flag. On ge-0/0/2 the
        // native VLAN is 30 and the one unit has 10: nothing matches, and the unit stays an
        // ordinary tagged one.
        const struct {
            const char *name;
            int vlan, native;
        } units[] = {{"ge-0/0/1.10", 10, 0}, {"ge-0/0/1.20", 20, 1}, {"ge-0/0/2.10", 10, 0}};
        for (const auto &u : units) {
            SCOPED_TRACE(u.name);
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf(u.name));
            ASSERT_NE(l2, nullptr);
            EXPECT_EQ(Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2), u.vlan);
            EXPECT_EQ(l2->native_vlan, u.native);
        }
        // Exactly one issue, so the matched native VLAN of ge-0/0/1 must not be reported. The size
        // is asserted because the next lines index the list, and cfg_ is replaced by each build,
        // so the first text's issue is not counted again.
        ASSERT_EQ(cfg_.issues.size(), 1u);
        EXPECT_EQ(cfg_.issues[0].line, report_line[t]);
        EXPECT_EQ(cfg_.issues[0].statement, "native-vlan-id");
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
}

// The junos-small-pairs sample: r1/r2 bundle two ports into ae0 (static, no LACP); ae1/ae2 put
// one port into a VLAN-tagged aggregate whose units carry VLANs 100 and 101.
TEST_F(Layer2Build, SampleJunosSmallPairs) {
    SHARED_DATA_DIR(dir, "samples/junos-small-pairs/configs");
    // file is both the sample's file name and the label of the pass. A negative number in vlans
    // means that there is no unit to check, as for r1, whose ae0 has no tagged units here.
    struct Case {
        const char *file, *channel;
        int members;
        int vlans[2];
    } cases[] = {
        {"r1", "ae0", 2, {-1, -1}},
        {"ae1", "ae1", 1, {100, 101}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        std::string text, error;
        // Stops at once if the sample cannot be read, with the reader's own error text, so that a
        // file problem does not show up later as a missing interface.
        ASSERT_TRUE(read_config_file((dir / c.file).c_str(), kMaxConfigBytes, text, error)) << error;
        build(text.c_str());
        ASSERT_NE(device_, nullptr);
        RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Access(intf(c.channel));
        ASSERT_NE(chan, nullptr);
        EXPECT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(chan), c.members);
        PrgT_List *members = Rtr_Interface_EtherChannel_Member_List_Get(chan);
        // The list holds the members' interface records themselves, so lacp_of can be applied
        // without a lookup by name. An empty list would pass this loop unnoticed; the member count
        // checked above guards against that.
        for (int i = 0; i < prg_list_size(members); ++i) {
            auto *m = static_cast<RtrT_Interface *>(prg_list_access(members, i));
            RtrT_Interface_Aggr_LACP *lacp = lacp_of(m);
            ASSERT_NE(lacp, nullptr);
            EXPECT_EQ(lacp->mode, 0) << "static bundle";
        }
        for (int unit = 0; unit < 2; ++unit) {
            if (c.vlans[unit] < 0) continue;
            // The array index is also the unit number: ae1.0 must carry VLAN 100 and ae1.1 VLAN
            // 101. Unlike in the JunOS tests above, unit and VLAN numbers differ, so taking the
            // unit for the VLAN would be caught.
            const std::string name = std::string(c.channel) + "." + std::to_string(unit);
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf(name.c_str()));
            ASSERT_NE(l2, nullptr) << name;
            EXPECT_EQ(Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2), c.vlans[unit]) << name;
        }
        rtrrec::release_device(device_);
        device_ = nullptr;
    }
}
