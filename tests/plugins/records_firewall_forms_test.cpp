/* Firewall forms as real files write them, built into records: ASA inspection classes (an access
 * list or ports per class, applied through a service policy), PIX global address pools, ASA
 * site-to-site tunnel groups as IKE peers, "access-group LIST global", "no fixup", IOS-XR
 * interface access groups, and Check Point gateways' product flags written on the gateway. What
 * the model has no place for is reported with its line, never with a key. */
#include "records_build_fixture.h"

#include <string>
#include <vector>

#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"
#include "support/line_states.h"

namespace {

class RecordsFirewallFormsTest : public RecordsBuildTest {};

/* The issues of a text, one a line: "line N: statement: reason". */
std::string issues_of(const std::string &text) { return issues_text(rtrcfg::parse_any(text)); }

std::string fixup_text(const RtrT_NAT_Fixup_Protocol *f) {
    std::string s = f->name;
    if (f->start_port_num != -1) s += " " + std::to_string(f->start_port_num);
    if (f->end_port_num != -1) s += "-" + std::to_string(f->end_port_num);
    s += f->tcp ? " tcp" : " udp";
    if (f->acl_name != nullptr) s += std::string(" acl ") + f->acl_name;
    return s;
}

const char *const kInspections = R"(ASA Version 9.12(4)
hostname fw
interface GigabitEthernet0/1
 nameif inside
 security-level 100
 ip address 10.0.0.1 255.255.255.0
access-list FTP-SERVERS extended permit tcp any host 10.0.0.21 eq ftp
class-map inspection_default
 match default-inspection-traffic
class-map FTP-ALT
 match port tcp eq 2121
class-map FTP-ACL
 match access-list FTP-SERVERS
class-map SIP-RANGE
 match port udp range 5060 5061
class-map UNUSED
 match any
policy-map type inspect dns preset_dns_map
 parameters
  message-length maximum 512
policy-map global_policy
 class inspection_default
  inspect dns preset_dns_map
  inspect ftp
 class FTP-ALT
  inspect ftp
 class FTP-ACL
  inspect ftp
  set connection conn-max 100
 class SIP-RANGE
  inspect sip
policy-map OTHER
 class inspection_default
  inspect http
  inspect ftp
policy-map NEVER
 class inspection_default
  inspect rsh
service-policy global_policy global
service-policy OTHER interface inside
)";

/* Each inspection of an applied policy map is a fixup of its class's access list or ports, one
 * per class and protocol (the same inspection twice is one row); a policy map no service policy
 * applies inspects nothing. */
TEST_F(RecordsFirewallFormsTest, AsaInspectionsTakeTheirClassesTrafficAndApplyThroughServicePolicies) {
    RtrT_Router_Desc *d = make(kInspections, "fw.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->nat_ptr, nullptr);
    std::vector<std::string> fixups;
    for (int32_t i = 0; i < prg_list_size(d->nat_ptr->fixup_protocol_list); ++i)
        fixups.push_back(fixup_text(at<RtrT_NAT_Fixup_Protocol>(d->nat_ptr->fixup_protocol_list, i)));
    EXPECT_EQ(fixups, (std::vector<std::string>{"dns udp", "ftp tcp", "ftp 2121 tcp", "ftp tcp acl FTP-SERVERS",
                                                "sip 5060-5061 udp", "http tcp"}));
    EXPECT_EQ(issues_of(kInspections),
              "line 18: policy-map type inspect: not read: the model has no place for it\n"
              "line 19: parameters: in a block that is not read\n"
              "line 20: message-length maximum: in a block that is not read\n"
              "line 29: set connection: not read: the model has no place for it\n"
              "line 23: inspect dns: an inspection's parameter map has no place in the model\n"
              "line 38: inspect rsh: the policy map NEVER is applied by no service-policy; not read\n"
              "line 40: service-policy OTHER: the interface it applies on (inside) has no place in the model: it keeps a "
              "firewall's inspections for all its interfaces\n"
              "line 16: class-map UNUSED: used by no applied inspection; not read\n"
              "line 17: match any: used by no applied inspection; not read\n"
              "line 36: policy-map NEVER: not read: no inspection of it applies\n"
              "line 37: class inspection_default: not read: no inspection of it applies\n");
}

/* A policy map of priority queueing and policing that no inspection uses (an LLQ policy map):
 * every line of it is reported, its class lines with the rest. */
TEST_F(RecordsFirewallFormsTest, AsaQueueingPolicyMapLinesAreAllReported) {
    const std::string text = "ASA Version 9.8(1)\n"       // 1
                             "hostname fw\n"              // 2
                             "class-map VOICE\n"          // 3
                             " match dscp ef\n"           // 4
                             "policy-map OUTQ\n"          // 5
                             " class VOICE\n"             // 6
                             "  priority\n"               // 7
                             " class class-default\n"     // 8
                             "  police output 2000000\n"; // 9
    const rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
    EXPECT_EQ(issues_text(config), "line 4: match dscp: not read: the model has no place for it\n"
                                   "line 7: priority: not read: the model has no place for it\n"
                                   "line 9: police output: not read: the model has no place for it\n"
                                   "line 3: class-map VOICE: used by no applied inspection; not read\n"
                                   "line 5: policy-map OUTQ: not read: no inspection of it applies\n"
                                   "line 6: class VOICE: not read: no inspection of it applies\n"
                                   "line 8: class class-default: not read: no inspection of it applies\n");
    EXPECT_EQ(test_support::line_states(text, config.ledger), "rrppppppp ");
}

const char *const kPixPools = R"(PIX Version 6.3(5)
interface ethernet0 auto
interface ethernet1 100full
nameif ethernet0 outside security0
nameif ethernet1 inside security100
hostname pix
ip address outside 203.0.113.2 255.255.255.240
ip address inside 10.5.0.1 255.255.255.0
global (outside) 1 203.0.113.70-203.0.113.78 netmask 255.255.255.240
global (outside) 1 203.0.113.79
global (outside) 2 interface
nat (inside) 1 10.5.0.0 255.255.255.0
nat (inside) 2 10.6.0.0 255.255.255.0
nat (inside) 3 10.7.0.0 255.255.255.0
fixup protocol ftp 21
fixup protocol smtp 25
no fixup protocol smtp 25
no fixup protocol h323 h225 1720
fixup protocol h323 h225 1720
)";

/* A PIX global is an entry of the address pool of its ID: a range with its mask, an address, or
 * the interface's own address; each "nat" of the ID translates into that pool on the global's
 * interface. "no fixup" turns off the fixup before it. */
TEST_F(RecordsFirewallFormsTest, PixGlobalsArePoolsAndNoFixupTurnsAFixupOff) {
    RtrT_Router_Desc *d = make(kPixPools, "pix.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->nat_ptr->pool_list), 2);
    const RtrT_NAT_Pool *one = at<RtrT_NAT_Pool>(d->nat_ptr->pool_list, 0);
    EXPECT_STREQ(one->name, "1");
    ASSERT_EQ(prg_list_size(one->entry_list), 2);
    EXPECT_STREQ(at<RtrT_NAT_Pool_Entry>(one->entry_list, 0)->addr_pool, "203.0.113.70-203.0.113.78");
    EXPECT_STREQ(at<RtrT_NAT_Pool_Entry>(one->entry_list, 0)->mask, "255.255.255.240");
    EXPECT_STREQ(at<RtrT_NAT_Pool_Entry>(one->entry_list, 1)->addr_pool, "203.0.113.79");
    EXPECT_EQ(at<RtrT_NAT_Pool_Entry>(one->entry_list, 1)->intf_name, nullptr);
    const RtrT_NAT_Pool *two = at<RtrT_NAT_Pool>(d->nat_ptr->pool_list, 1);
    EXPECT_STREQ(two->name, "2");
    ASSERT_EQ(prg_list_size(two->entry_list), 1);
    EXPECT_STREQ(at<RtrT_NAT_Pool_Entry>(two->entry_list, 0)->intf_name, "outside");
    EXPECT_EQ(at<RtrT_NAT_Pool_Entry>(two->entry_list, 0)->addr_pool, nullptr);

    ASSERT_EQ(prg_list_size(d->nat_ptr->xlate_list), 2) << "the nat of ID 3 has no global";
    const RtrT_NAT_Xlate *x1 = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 0);
    EXPECT_EQ(x1->mode, 1) << "a range: dynamic";
    EXPECT_STREQ(x1->xlated_pkt->src->pool_name, "1");
    EXPECT_STREQ(x1->xlated_pkt->intf_name, "outside");
    EXPECT_EQ(x1->xlated_pkt->src->address, nullptr);
    const RtrT_NAT_Xlate *x2 = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 1);
    EXPECT_EQ(x2->mode, 2) << "the interface's address: overloaded";
    EXPECT_STREQ(x2->xlated_pkt->src->pool_name, "2");

    std::vector<std::string> fixups;
    for (int32_t i = 0; i < prg_list_size(d->nat_ptr->fixup_protocol_list); ++i)
        fixups.push_back(fixup_text(at<RtrT_NAT_Fixup_Protocol>(d->nat_ptr->fixup_protocol_list, i)));
    EXPECT_EQ(fixups, (std::vector<std::string>{"ftp 21 tcp", "h323 h225 1720 tcp"}))
        << "smtp turned off after it; h323 turned on after the no";
    EXPECT_EQ(issues_of(kPixPools), "line 14: nat (inside) 3: no global address pool of this ID\n");
}

const char *const kTunnelGroups = R"(ASA Version 9.12(4)
hostname fw
tunnel-group 198.51.100.7 type ipsec-l2l
tunnel-group 198.51.100.7 ipsec-attributes
 ikev1 pre-shared-key s3cr3t-one
 isakmp keepalive threshold 10 retry 2
tunnel-group 198.51.100.8 type ipsec-l2l
tunnel-group 198.51.100.8 ipsec-attributes
 ikev2 remote-authentication pre-shared-key 0 s3cr3t-two
 ikev2 local-authentication pre-shared-key 0 s3cr3t-two
tunnel-group 198.51.100.9 type ipsec-l2l
tunnel-group 198.51.100.9 ipsec-attributes
 ikev2 remote-authentication pre-shared-key s3cr3t-three
 ikev2 local-authentication pre-shared-key s3cr3t-four
tunnel-group REMOTE type remote-access
tunnel-group REMOTE general-attributes
 address-pool VPNPOOL
)";

/* A site-to-site tunnel group is an IKE peer with the pre-shared key of its IPsec attributes, as
 * IOS "crypto isakmp key" gives one; a remote-access group and the attributes the model has no
 * place for are reported, never with a key. */
TEST_F(RecordsFirewallFormsTest, AsaTunnelGroupsAreIkePeersWithTheirKeys) {
    RtrT_Router_Desc *d = make(kTunnelGroups, "fw.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->ipsec_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->ipsec_ptr->ike_policies), 3);
    const struct {
        uint32_t peer;
        const char *key;
    } peers[] = {{0xC6336407u, "s3cr3t-one"}, {0xC6336408u, "s3cr3t-two"}, {0xC6336409u, "s3cr3t-three"}};
    for (int32_t i = 0; i < 3; ++i) {
        const auto *p = at<RtrT_IPSec_IKE_Policy>(d->ipsec_ptr->ike_policies, i);
        EXPECT_EQ(p->peer_address, peers[i].peer) << i;
        EXPECT_STREQ(p->auth_key, peers[i].key) << i;
    }
    const std::string issues = issues_of(kTunnelGroups);
    EXPECT_EQ(issues, "line 6: isakmp keepalive: not read: the model has no place for it\n"
                      "line 14: ikev2 local-authentication: a second pre-shared key of the peer has no place in the model\n"
                      "line 15: tunnel-group REMOTE: a tunnel group other than a site-to-site one has no place in the model\n"
                      "line 16: tunnel-group REMOTE: not read: the model has no place for it\n"
                      "line 17: address-pool VPNPOOL: in a block that is not read\n");
    for (const char *secret : {"s3cr3t-one", "s3cr3t-two", "s3cr3t-three", "s3cr3t-four"})
        EXPECT_EQ(issues.find(secret), std::string::npos) << secret;
}

/* "access-group LIST global" binds the list to what every named interface receives, unless the
 * interface receives through a list of its own (reported: the model keeps one per direction). */
TEST_F(RecordsFirewallFormsTest, AGlobalAccessGroupBindsEveryInterfaceWithoutItsOwnList) {
    const char *text = "ASA Version 9.12(4)\n"
                       "hostname fw\n"
                       "interface GigabitEthernet0/0\n nameif outside\n security-level 0\n"
                       "interface GigabitEthernet0/1\n nameif inside\n security-level 100\n"
                       "interface GigabitEthernet0/2\n nameif dmz\n security-level 50\n"
                       "interface GigabitEthernet0/3\n no nameif\n"
                       "access-list OUT-IN extended permit tcp any any eq 443\n"
                       "access-list GLOBAL extended deny ip any any\n"
                       "access-group OUT-IN in interface outside\n"
                       "access-group GLOBAL global\n";
    RtrT_Router_Desc *d = make(text, "fw.cfg");
    ASSERT_NE(d, nullptr);
    const struct {
        const char *name, *in;
    } rows[] = {{"GigabitEthernet0/0", "OUT-IN"},
                {"GigabitEthernet0/1", "GLOBAL"},
                {"GigabitEthernet0/2", "GLOBAL"},
                {"GigabitEthernet0/3", nullptr}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, row.name);
        ASSERT_NE(intf, nullptr);
        EXPECT_STREQ(intf->in_filter_name, row.in);
    }
    EXPECT_EQ(issues_of(text), "line 17: access-group GLOBAL global: not read for outside, which receive through a list of "
                               "their own: the model keeps one list per direction\n");
}

/* IOS-XR "ipv4 access-group LIST ingress|egress" fills the interface's filters as IOS "ip
 * access-group LIST in|out" does. */
TEST_F(RecordsFirewallFormsTest, IosXrInterfaceAccessGroups) {
    const char *text = "hostname xr1\n"
                       "ipv4 access-list EDGE\n"
                       " 10 permit tcp any any eq 22\n"
                       "interface GigabitEthernet0/0/0/0\n"
                       " ipv4 address 10.0.0.1 255.255.255.0\n"
                       " ipv4 access-group EDGE ingress\n"
                       " ipv4 access-group EDGE-OUT egress hardware-count\n"
                       " ipv4 access-group EDGE sideways\n"
                       "ipv4 access-list EDGE-OUT\n"
                       " 10 deny tcp any any eq 23\n";
    RtrT_Router_Desc *d = make(text, "xr1.cfg");
    ASSERT_NE(d, nullptr);
    RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0/0/0");
    ASSERT_NE(intf, nullptr);
    EXPECT_STREQ(intf->in_filter_name, "EDGE");
    EXPECT_STREQ(intf->out_filter_name, "EDGE-OUT");
    EXPECT_EQ(issues_of(text), "line 7: ipv4 access-group: counting options have no place in the model\n"
                               "line 8: ipv4 access-group: expected ingress or egress\n");
}

/* A Check Point gateway's product flags written on the gateway itself (":firewall (installed)",
 * ":VPN (installed)") are its product options, as a ":products" entry gives them. */
TEST_F(RecordsFirewallFormsTest, CheckPointGatewayFlagsOnTheGateway) {
    const char *text = "(\n"
                       "  :netobj (netobj\n"
                       "    : (gw1\n"
                       "      :type (gateway)\n"
                       "      :firewall (installed)\n"
                       "      :VPN (installed)\n"
                       "      :floodgate (not-installed)\n"
                       "      :interfaces (\n"
                       "        : (\n"
                       "          :officialname (eth0)\n"
                       "          :ipaddr (192.0.2.1)\n"
                       "          :netmask (255.255.255.0)\n"
                       "          :security (\n"
                       "            :netaccess (\n"
                       "              :allowed (any)\n"
                       "            )\n"
                       "          )\n"
                       "        )\n"
                       "      )\n"
                       "    )\n"
                       "  )\n"
                       ")\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.checkpoint.network_objects.size(), 1u);
    const rtrcfg::CpNetObject &gw = cfg.checkpoint.network_objects[0];
    ASSERT_EQ(gw.products.size(), 11u);
    EXPECT_EQ(gw.products[0], 1) << "firewall";
    EXPECT_EQ(gw.products[1], 1) << "VPN";
    EXPECT_EQ(gw.products[2], -1) << "not given";
    /* the keys the model has no place for, each with its line */
    EXPECT_EQ(issues_text(cfg), "line 7: :floodgate: not read: the model has no place for it\n"
                                "line 13: :security: not read: the model has no place for it\n"
                                "line 14: :netaccess: not read: the model has no place for it\n"
                                "line 15: :allowed: not read: the model has no place for it\n");
    RtrT_Router_Desc *d = make(text, "objects_5_0.C");
    ASSERT_NE(d, nullptr);
}

} // namespace
