/* Out of memory, building a device from its configuration fails cleanly: with the 1st, 2nd, ...
 * allocation of the build failing in turn, each build gives a device without what that allocation
 * was for (or no device), never a crash or a half-linked record, and releasing it leaves no block
 * behind. The configurations are small ones of each family the builders check, and statement-form
 * fixtures of the end-to-end tests read in place. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/rtr_device.h"
#include "core/rtr_layer2.h"
#include "ets_msg.h"
#include "plugins/records_build_fixture.h"
#include "qos/rtr_qos_defaults.h"
#include "support/alloc_failure.h"

namespace {

/* The PVC mappings of the devices built so far: a run's table, released once its network is
 * written, and here after each build (a device built again adds its PVCs again). */
void pvc_table_release() {
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
}

/* The QoS default tables a JunOS build makes live across imports: released before the counts are
 * taken and after the test. */
void qos_default_tables_release() {
    Rtr_QoS_Def_Classifier_DSCP_Destroy();
    Rtr_QoS_Def_Classifier_EXP_Destroy();
    Rtr_QoS_Def_Classifier_Prec_Destroy();
    Rtr_QoS_Def_Classifier_8021P_Destroy();
    Rtr_QoS_Def_Rewrite_DSCP_Destroy();
}

class RecordsAllocFailureTest : public RecordsBuildTest {
protected:
    void SetUp() override {
        qos_default_tables_release();
        pvc_table_release();
        RecordsBuildTest::SetUp();
    }
    void TearDown() override {
        qos_default_tables_release();
        pvc_table_release();
        RecordsBuildTest::TearDown();
    }

    /* Builds `text` as the file `file_name` once whole (so that what the module keeps across
     * imports is made outside the walk), then once per allocation with that allocation failing. */
    static void walk(const std::string &what, const std::string &text, const char *file_name) {
        rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
        rtrcfg::config_complete(config, file_name);
        const rtrrec::FileDate date; /* no file date asked of the host within the walk */
        RtrT_Device *whole = rtrrec::build_device(config, file_name, &date);
        ASSERT_NE(whole, nullptr) << what;
        rtrrec::release_device(whole);
        pvc_table_release();
        Ets_Msg_Entries_Clear();
        alloc_failure_walk(
            what, 20, [&] { return rtrrec::build_device(config, file_name, &date); },
            /* a device that lost an allocation still has its description */
            [](const RtrT_Device *device) { return device == nullptr || Rtr_Device_Router_Get(device) != nullptr; },
            [](RtrT_Device *device) {
                rtrrec::release_device(device);
                pvc_table_release();
                Ets_Msg_Entries_Clear();
            });
    }
    /* walk() over the file `path` under `root`, named by its path. */
    static void walk_file(const std::filesystem::path &root, const char *path) {
        std::ifstream in(root / path);
        ASSERT_TRUE(in) << root / path;
        std::stringstream text;
        text << in.rdbuf();
        walk(path, text.str(), std::filesystem::path(path).filename().string().c_str());
    }
};

TEST_F(RecordsAllocFailureTest, SmallConfigurationOfEachFamily) {
    struct Case {
        const char *what;
        const char *file_name;
        const char *text;
    } cases[] = {
        {"QoS, IOS", "q1.cfg", R"(hostname q1
class-map match-any VOICE
 description calls
 match dscp ef cs5
 match access-group name RTP
policy-map EDGE
 class VOICE
  priority 512
  police 8000 1500 conform-action transmit exceed-action drop
 class class-default
  bandwidth remaining percent 50
  random-detect dscp-based
  random-detect dscp 10 20 40 10
  shape average 2000000
  set dscp af11
priority-list 1 protocol ip high tcp 23
queue-list 2 queue 1 byte-count 3000
queue-list 2 protocol ip 1 udp 53
access-list rate-limit 5 mask 07
interface Serial0/0
 ip address 10.0.0.1 255.255.255.252
 service-policy output EDGE
 fair-queue 64 256 0
 rate-limit input access-group rate-limit 5 8000 1500 2000 conform-action transmit exceed-action drop
 traffic-shape rate 128000 8000 8000
 priority-group 1
)"},
        {"QoS, IOS-XR", "q2.cfg", R"(hostname q2
policy-map CORE
 class VOICE
  priority level 1
  police rate percent 20
 !
 class class-default
  bandwidth remaining percent 40
  queue-limit 500 packets
 !
 end-policy-map
!
interface GigabitEthernet0/0/0/0
 ipv4 address 10.9.0.1 255.255.255.0
 service-policy output CORE
!
)"},
        {"QoS, JunOS", "q3.conf", R"(set system host-name q3
set interfaces ge-0/0/0 unit 0 family inet address 10.2.0.1/24
set interfaces ge-0/0/0 unit 0 family inet policer output P
set firewall policer P if-exceeding bandwidth-limit 2m
set firewall policer P then discard
set class-of-service forwarding-classes class gold queue-num 2
set class-of-service code-point-aliases dscp hot 101110
set class-of-service classifiers dscp C forwarding-class gold loss-priority low code-points hot
set class-of-service rewrite-rules dscp R forwarding-class gold loss-priority low code-point ef
set class-of-service drop-profiles D interpolate fill-level [ 10 90 ]
set class-of-service drop-profiles D interpolate drop-probability [ 0 100 ]
set class-of-service schedulers S transmit-rate 10m
set class-of-service schedulers S drop-profile-map loss-priority any protocol any drop-profile D
set class-of-service scheduler-maps M forwarding-class gold scheduler S
set class-of-service interfaces ge-0/0/0 scheduler-map M
set class-of-service interfaces ge-0/0/0 unit 0 classifiers dscp C
set class-of-service interfaces ge-0/0/0 unit 0 rewrite-rules dscp R
)"},
        {"multicast, IOS", "m1.cfg", R"(hostname m1
ip multicast-routing
ip mroute 10.1.0.0 255.255.0.0 10.0.0.1
ip multicast rpf interval 20 route-map RPF
ip pim rp-address 1.1.1.1 10 override
ip pim send-rp-announce Loopback0 scope 10 group-list 11
ip pim send-rp-discovery scope 12
ip pim rp-announce-filter rp-list 12 group-list 13
ip pim bsr-candidate Loopback0 30 9
ip pim rp-candidate Loopback0 group-list 14 priority 3
ip pim accept-rp auto-rp 15
ip pim spt-threshold infinity group-list 16
ip msdp peer 10.0.0.2 remote-as 65001
ip msdp sa-filter in 10.0.0.2 list 120
ip msdp default-peer 10.0.0.2 prefix-list P
ip msdp redistribute list 121
interface Loopback0
 ip address 1.1.1.1 255.255.255.255
interface Ethernet0
 ip address 10.0.0.1 255.255.255.0
 ip pim sparse-mode
 ip igmp version 3
 ip igmp join-group 239.1.1.1
 ip igmp static-group 239.2.2.2 source 10.9.9.9
 ip multicast boundary 30
 ip multicast rate-limit in group-list 31 64
 ip multicast ttl-threshold 16
 ip dvmrp metric 5 list 40
 ip dvmrp summary-address 10.0.0.0 255.0.0.0 metric 3
)"},
        {"multicast, JunOS", "m2.conf", R"(set system host-name m2
set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24
set protocols pim rp static address 10.9.9.9 group-ranges 239.0.0.0/8
set protocols pim rp auto-rp discovery
set protocols pim rp bootstrap family inet priority 5
set protocols pim interface all mode sparse
set protocols igmp interface ge-0/0/0.0 static group 232.1.1.1 source 10.1.1.1
set protocols msdp peer 10.8.8.8 local-address 10.0.0.1
set protocols msdp group G peer 10.7.7.7
set protocols dvmrp interface ge-0/0/0.0 metric 5
)"},
        {"MPLS, JunOS", "p1.conf", R"(set system host-name p1
set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30
set routing-options srlg east srlg-value 101
set protocols rsvp refresh-time 40
set protocols rsvp interface ge-0/0/0.0 bandwidth 1g
set protocols rsvp interface ge-0/0/0.0 link-protection path 10.0.0.2 loose
set protocols rsvp interface ge-0/0/0.0 link-protection path 10.9.9.9
set protocols mpls admin-groups gold 1
set protocols mpls label-switched-path lsp1 to 10.9.9.9
set protocols mpls label-switched-path lsp1 install 10.8.0.0/16
set protocols mpls label-switched-path lsp1 primary via-a bandwidth 2m
set protocols mpls label-switched-path lsp1 auto-bandwidth maximum-bandwidth 5m
set protocols mpls label-switched-path lsp1 fast-reroute exclude gold
set protocols mpls path via-a 10.0.0.2 strict
set protocols mpls interface ge-0/0/0.0 admin-group gold
set protocols mpls interface ge-0/0/0.0 srlg east
set protocols ldp targeted-hello hello-interval 15
set protocols ldp export [ E1 E2 ]
set protocols ldp interface ge-0/0/0.0 hello-interval 5
)"},
        {"EIGRP and HSRP", "e1.cfg", R"(hostname e1
interface Ethernet0
 ip address 10.1.0.1 255.255.255.0
 ip hello-interval eigrp 10 2
 ip summary-address eigrp 10 10.0.0.0 255.0.0.0 5
 standby 1 ip 10.1.0.254
 standby 1 priority 110
 standby 1 preempt delay minimum 30
 standby 1 track Serial0 20
 standby delay minimum 5 reload 60
 standby redirect timers 40 180
 vrrp 2 ip 10.1.0.253
router eigrp 10
 network 10.0.0.0
 neighbor 10.1.0.2 Ethernet0
 passive-interface default
 no passive-interface Ethernet0
router rip
 network 10.0.0.0
 offset-list 5 in 2 Ethernet0
)"},
        {"voice", "v1.cfg", R"(hostname v1
voice-port 1/0/0
dial-peer voice 10 pots
 destination-pattern 1001
 port 1/0/0
dial-peer voice 20 voip
 destination-pattern 2...
 session target ipv4:10.0.0.1
 codec g729r8 bytes 30
 playout-delay maximum 200
gateway
gatekeeper
 zone local gk1 example.com 10.0.0.1
 no shutdown
)"},
        {"management", "n1.cfg", R"(hostname n1
logging host 10.0.0.9
ntp server 10.0.0.8
snmp-server community public RO 5
snmp-server host 10.0.0.7 public
aaa new-model
aaa authentication login default group tacacs+ local
tacacs-server host 10.0.0.6
line vty 0 4
 transport input ssh
)"},
        {"switch", "s1.cfg", R"(hostname s1
ip routing
vlan 10
 name users
interface GigabitEthernet1/0/1
 switchport mode trunk
interface GigabitEthernet1/0/2
 switchport access vlan 10
 channel-group 1 mode active
interface Vlan10
 ip address 10.1.10.1 255.255.255.0
)"},
    };
    for (const Case &c : cases) {
        walk(c.what, c.text, c.file_name);
        if (HasFailure()) return;
    }
}

TEST_F(RecordsAllocFailureTest, StatementFormFixtures) {
    const std::filesystem::path root = std::filesystem::path(PELLARIN_TEST_SOURCE_DIR) / "tests/e2e";
    for (const char *path :
         {"statement-forms/cisco/acl-groups-r2.cfg", "statement-forms/cisco/asa-edge.cfg", "statement-forms/cisco/asa-vpn.cfg",
          "statement-forms/cisco/bgp-family-r3.cfg", "statement-forms/cisco/forms-r1.cfg", "statement-forms/cisco/forms-r9.cfg",
          "statement-forms/cisco/mpls-hsrp-r4.cfg", "statement-forms/cisco/nx-n1.cfg", "statement-forms/cisco/ospf-rip-r5.cfg",
          "statement-forms/cisco/pix-nat.cfg", "statement-forms/cisco/rsvp-mc-r6.cfg", "statement-forms/cisco/xr-core.cfg",
          "statement-forms/cisco/xr-groups.cfg", "statement-forms/juniper/igp-policies.conf",
          "statement-forms/juniper/j-cos.conf", "statement-forms/juniper/ns-nat.cfg", "statement-forms/juniper/ns-vr.cfg",
          "statement-forms/juniper/srx-edge.conf",
          /* PVC maps, DMSFC alternate addresses, CatOS and IPX EIGRP, IOS-XR vty pools,
                              * SNMP access lists, OSPF domain ids, static-route communities and
                              * forwarding policies, BGP VRF instances */
          "fed-ios-forms/forms-r1.cfg", "fed-ios-forms/forms-r2.cfg", "fed-campus/fed-campus-msfc1.cfg",
          "fed-campus/fed-campus-sw.cfg", "fed-campus/fed-campus-sna.cfg", "fed-router-services/frs-xr.cfg",
          "fed-switch/fed-switch-acc1.cfg", "interface-settings/cisco/redist-r2.cfg", "fed-ip-routing/fed-ip-routing-r1.cfg",
          "fed-ip-routing/fed-ip-routing-j1.conf", "bgp-policy-forms/cisco/bp-xr1.cfg", "junos-forms/juniper/jf-set.conf",
          "mgmt-servers/cisco/mgmt-xe.cfg", "firewall-forms/cisco/ff-asa.cfg", "firewall-forms/cisco/ff-pix.cfg",
          "firewall-forms/cisco/ff-xr.cfg", "firewall-forms/juniper/ff-ns.cfg", "firewall-forms/juniper/ff-srx.conf"}) {
        walk_file(root, path);
        if (HasFailure()) return;
    }
}

/* The shipped examples whose builds reach the IPX EIGRP, CatOS AAA, tunnel, fate-sharing, BGP
 * distance, JunOS policy default, OSPF sham-link and voice builders. */
TEST_F(RecordsAllocFailureTest, ExampleConfigurations) {
    const std::filesystem::path root = std::filesystem::path(PELLARIN_TEST_SOURCE_DIR) / "examples";
    for (const char *path : {"legacy-campus/cisco/novell-hq.cfg", "catos-campus/mixed/cat-acc1.cfg",
                             "igp-site/cisco/vrrp-hub.cfg", "igp-site/juniper/j-core.conf", "policy-edge/cisco/pe-border.cfg",
                             "policy-edge/juniper/pe-mx.conf", "vpn-pe/cisco/pe-a.cfg", "voice-site/cisco/site-gw.cfg"}) {
        walk_file(root, path);
        if (HasFailure()) return;
    }
}

} // namespace
