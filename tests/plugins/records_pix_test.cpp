// PIX/ASA records the Cisco stand-in builds from firewall statements: object groups and their
// nesting, names, interfaces by name and security level, access lists with object references,
// access groups, PIX and ASA NAT forms, routes by interface name, and the statements it cannot
// read reported with their lines.
#include "records_build_fixture.h"

#include "core/rtr_description_intf.h"
#include "core/rtr_description_lists.h"
#include "core/rtr_interface.h"
#include "routing/rtr_packet_filter.h"
#include "security/rtr_nat.h"
#include "security/rtr_pix.h"

namespace {

class RecordsPixTest : public RecordsBuildTest {};

const char *const kAsa = R"(ASA Version 9.8(4)
hostname fw
name 10.0.0.9 db
interface GigabitEthernet0/0
 nameif outside
 security-level 0
 ip address 192.0.2.2 255.255.255.0
interface GigabitEthernet0/1
 nameif inside
 security-level 100
 ip address 10.0.0.1 255.255.255.0
object network DB
 host db
 nat (inside,outside) static 192.0.2.9
object-group group network ALL
 network-object object DB
 network-object 10.1.0.0 255.255.0.0
 group-object OTHER
object-group service SVC
 service-object udp source eq 3 eq 1236 ! the destination after a source port
 service-object tcp destination range 1000 1010
access-list IN extended permit tcp any object-group ALL eq www log
access-list IN extended deny udp host db range 100 200 any
access-list IN extended permit object-group SVC any any
access-list IN remark the last line
access-list STD standard permit host 10.0.0.5
access-group IN in interface outside
nat source static DB DB
nat (inside) 1 10.0.0.0 255.255.255.0
global (outside) 1 interface
static (inside,outside) 192.0.2.20 10.0.0.20 netmask 255.255.255.255
route outside 0.0.0.0 0.0.0.0 192.0.2.1 2
object network R
 range 10.0.0.1 10.0.0.9
route outside 10.9.0.0 255.255.0.0
)";

TEST_F(RecordsPixTest, AsaStatementsBuildTheFirewallRecords) {
    RtrT_Router_Desc *d = make(kAsa, "fw.cfg");
    ASSERT_NE(d, nullptr);
    RtrT_PIX_Instance *pix = d->pix_ptr;
    ASSERT_NE(pix, nullptr);
    ASSERT_EQ(prg_list_size(pix->address_aliases), 1);
    EXPECT_STREQ(at<RtrT_PIX_Address_Alias>(pix->address_aliases, 0)->name, "db");

    RtrT_PIX_Network_Object_Group *all = Rtr_PIX_Network_Object_Group_Access(pix, "ALL");
    ASSERT_NE(all, nullptr) << "\"object-group group network\" read as a network group";
    EXPECT_EQ(prg_list_size(all->addresses), 1);
    ASSERT_EQ(prg_list_size(all->sub_groups), 2);
    EXPECT_STREQ(at<char>(all->sub_groups, 0), "DB");
    RtrT_PIX_Network_Object_Group *db = Rtr_PIX_Network_Object_Group_Access(pix, "DB");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(at<RtrT_Address>(db->addresses, 0)->value, 0x0a000009u) << "the name resolved";
    RtrT_PIX_Service_Object_Group *svc = Rtr_PIX_Service_Object_Group_Access(pix, "SVC");
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(prg_list_size(svc->ports), 2);
    EXPECT_STREQ(at<RtrT_PIX_Service_Object_Group_Port_Values>(svc->ports, 0)->port, "1236");
    EXPECT_EQ(at<RtrT_PIX_Service_Object_Group_Port_Values>(svc->ports, 0)->type, RTRC_PIX_SERVICE_UDP);
    EXPECT_STREQ(at<RtrT_PIX_Service_Object_Group_Port_Values>(svc->ports, 1)->port, "1000-1010");

    RtrT_Interface *outside = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(outside, nullptr);
    EXPECT_STREQ(outside->firewall_intf_name, "outside");
    ASSERT_NE(outside->pix_ptr, nullptr);
    EXPECT_EQ(outside->pix_ptr->security_level, 0);
    EXPECT_STREQ(outside->in_filter_name, "IN");

    RtrT_Packet_Filter *in = Rtr_Description_Packet_Filter_By_Label_Access(d, "IN");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Rtr_Packet_Filter_Num_Entries_Get(in), 3) << "the remark is the list's description";
    EXPECT_STREQ(Rtr_Packet_Filter_Description_Get(in), "the last line");
    const RtrT_Packet_Filter_Entry *e0 = Rtr_Packet_Filter_Access(in, 0);
    EXPECT_STREQ(e0->dst_network_object_group, "ALL");
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e0, 0)), 80);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Log_Get(e0), 1);
    const RtrT_Packet_Filter_Entry *e1 = Rtr_Packet_Filter_Access(in, 1);
    EXPECT_EQ(e1->source_address.value, 0x0a000009u);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(e1), 2) << "a range as gt and lt";
    EXPECT_STREQ(Rtr_Packet_Filter_Access(in, 2)->dst_port_service_object_group, "SVC");
    RtrT_Packet_Filter *std_list = Rtr_Description_Packet_Filter_By_Label_Access(d, "STD");
    ASSERT_NE(std_list, nullptr);
    EXPECT_EQ(Rtr_Packet_Filter_Access(std_list, 0)->destination_address.value, 0x0a000005u);

    ASSERT_NE(d->nat_ptr, nullptr);
    EXPECT_EQ(prg_list_size(d->nat_ptr->xlate_list), 4) << "object, twice, PIX nat/global and static";
    ASSERT_EQ(prg_list_size(d->static_route_lptr), 1) << "the route without a next hop is reported";

    std::string reasons;
    for (const rtrcfg::Issue &i : rtrcfg::parse_any(kAsa).issues)
        reasons += std::to_string(i.line) + " " + i.statement + ": " + i.reason + "\n";
    EXPECT_NE(reasons.find("range 10.0.0.1: address range not read"), std::string::npos) << reasons;
    EXPECT_NE(reasons.find("route outside: missing next hop"), std::string::npos) << reasons;
}

TEST_F(RecordsPixTest, RouterConfigurationsGetNoFirewallRecords) {
    RtrT_Router_Desc *d = make("hostname r1\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\nname 10.0.0.9 x\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pix_ptr, nullptr);
}

} // namespace
