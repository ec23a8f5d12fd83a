/* PIX/ASA records the Cisco stand-in builds from firewall statements: object groups and their
 * nesting, names, interfaces by name and security level, access lists with object references,
 * access groups, PIX and ASA NAT forms with the interfaces' NAT rows, routes by interface name,
 * PIX options, content filters, outbound and established lists, fragment and anti-spoof settings,
 * and the statements it cannot read reported with their lines. */
#include "records_build_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_nat.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"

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
object-group network OTHER
 network-object host 10.2.2.2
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
    /* the service with a source port has no row of the group, which keeps destination ports only
     * (an entry naming the group holds each member in its own columns) */
    ASSERT_EQ(prg_list_size(svc->ports), 1);
    EXPECT_STREQ(at<RtrT_PIX_Service_Object_Group_Port_Values>(svc->ports, 0)->port, "1000-1010");
    EXPECT_EQ(at<RtrT_PIX_Service_Object_Group_Port_Values>(svc->ports, 0)->type, RTRC_PIX_SERVICE_TCP);

    RtrT_Interface *outside = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(outside, nullptr);
    EXPECT_STREQ(outside->firewall_intf_name, "outside");
    ASSERT_NE(outside->pix_ptr, nullptr);
    EXPECT_EQ(outside->pix_ptr->security_level, 0);
    EXPECT_STREQ(outside->in_filter_name, "IN");

    RtrT_Packet_Filter *in = Rtr_Description_Packet_Filter_By_Label_Access(d, "IN");
    ASSERT_NE(in, nullptr);
    /* the entry naming SVC, whose rows would hold less than the device's, is an entry per member
     * of it, in the members' own columns; the remark is the list's description */
    ASSERT_EQ(Rtr_Packet_Filter_Num_Entries_Get(in), 4);
    EXPECT_STREQ(Rtr_Packet_Filter_Description_Get(in), "the last line");
    const RtrT_Packet_Filter_Entry *e0 = Rtr_Packet_Filter_Access(in, 0);
    EXPECT_STREQ(e0->dst_network_object_group, "ALL");
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e0, 0)), 80);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Log_Get(e0), 1);
    const RtrT_Packet_Filter_Entry *e1 = Rtr_Packet_Filter_Access(in, 1);
    EXPECT_EQ(e1->source_address.value, 0x0a000009u);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(e1), 2) << "a range as gt and lt";
    const RtrT_Packet_Filter_Entry *udp = Rtr_Packet_Filter_Access(in, 2), *tcp = Rtr_Packet_Filter_Access(in, 3);
    EXPECT_EQ(udp->protocol.number, 17);
    EXPECT_EQ(udp->dst_port_service_object_group, nullptr);
    ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(udp), 1);
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(udp, 0)), 3);
    ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(udp), 1);
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(udp, 0)), 1236);
    EXPECT_EQ(tcp->protocol.number, 6);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(tcp), 0);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(tcp), 2) << "1000-1010 as gt 999 and lt 1011";
    RtrT_Packet_Filter *std_list = Rtr_Description_Packet_Filter_By_Label_Access(d, "STD");
    ASSERT_NE(std_list, nullptr);
    EXPECT_EQ(Rtr_Packet_Filter_Access(std_list, 0)->destination_address.value, 0x0a000005u);

    ASSERT_NE(d->nat_ptr, nullptr);
    EXPECT_EQ(prg_list_size(d->nat_ptr->xlate_list), 4) << "object, twice, PIX nat/global and static";
    ASSERT_EQ(prg_list_size(d->static_route_lptr), 1) << "the route without a next hop is reported";

    /* a range becomes the blocks that cover it exactly: .1/32, .2/31, .4/30, .8/31 */
    RtrT_PIX_Network_Object_Group *range = Rtr_PIX_Network_Object_Group_Access(pix, "R");
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(prg_list_size(range->addresses), 4);
    const uint32_t blocks[4][2] = {
        {0x0a000001u, 0xffffffffu}, {0x0a000002u, 0xfffffffeu}, {0x0a000004u, 0xfffffffcu}, {0x0a000008u, 0xfffffffeu}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(at<RtrT_Address>(range->addresses, i)->value, blocks[i][0]) << i;
        EXPECT_EQ(at<RtrT_Address>(range->addresses, i)->mask, blocks[i][1]) << i;
    }
    /* the NAT rows of the interfaces: each translation on its real and mapped sides */
    RtrT_Interface *inside = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/1");
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(outside->nat_ptr, nullptr);
    ASSERT_NE(inside->nat_ptr, nullptr);
    EXPECT_EQ(prg_list_size(outside->nat_ptr->xlate_list), 3) << "object, PIX nat/global and static";
    EXPECT_EQ(prg_list_size(inside->nat_ptr->xlate_list), 3) << "the twice NAT names no interfaces";

    std::string reasons;
    for (const rtrcfg::Issue &i : rtrcfg::parse_any(kAsa).issues)
        reasons += std::to_string(i.line) + " " + i.statement + ": " + i.reason + "\n";
    EXPECT_EQ(reasons.find("range"), std::string::npos) << reasons;
    EXPECT_NE(reasons.find("route outside: missing next hop"), std::string::npos) << reasons;
    EXPECT_EQ(reasons.find("access-list IN"), std::string::npos) << reasons;
}

/* Twice NAT: the real side's hosts send to the destination's mapped object, which the rule
 * translates to the real one; a translated network (its mask has no place beside a translated
 * address) is named by its object. */
TEST_F(RecordsPixTest, TwiceNatTranslatesTheMappedDestinationToTheRealOne) {
    const char *const text = R"(ASA Version 9.8(4)
hostname fw
interface GigabitEthernet0/0
 nameif outside
 ip address 192.0.2.2 255.255.255.0
interface GigabitEthernet0/1
 nameif inside
 ip address 10.0.0.1 255.255.255.0
object network LAN
 subnet 10.0.0.0 255.255.255.0
object network LAN-PAT
 host 192.0.2.50
object network SRV-SEEN
 host 10.99.0.5
object network SRV-REAL
 host 192.0.2.80
object network NET-SEEN
 subnet 10.98.0.0 255.255.255.0
object network NET-REAL
 subnet 198.51.100.0 255.255.255.0
nat (inside,outside) source dynamic LAN LAN-PAT destination static SRV-SEEN SRV-REAL
nat (inside,outside) source static LAN LAN destination static NET-SEEN NET-REAL
)";
    RtrT_Router_Desc *d = make(text, "fw.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->nat_ptr->xlate_list), 2);
    const auto *host = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 0);
    ASSERT_TRUE(host->orig_pkt && host->orig_pkt->dest && host->orig_pkt->dest->address);
    EXPECT_EQ(host->orig_pkt->dest->address->value, 0x0a630005u) << "sent to SRV-SEEN";
    EXPECT_EQ(host->orig_pkt->dest->address->mask, 0xffffffffu);
    ASSERT_TRUE(host->xlated_pkt && host->xlated_pkt->dest && host->xlated_pkt->dest->address);
    EXPECT_EQ(host->xlated_pkt->dest->address->value, 0xc0000250u) << "translated to SRV-REAL";
    ASSERT_TRUE(host->xlated_pkt->src && host->xlated_pkt->src->address);
    EXPECT_EQ(host->xlated_pkt->src->address->value, 0xc0000232u) << "the source to LAN-PAT";
    const auto *net = at<RtrT_NAT_Xlate>(d->nat_ptr->xlate_list, 1);
    ASSERT_TRUE(net->orig_pkt && net->orig_pkt->dest && net->orig_pkt->dest->address);
    EXPECT_EQ(net->orig_pkt->dest->address->value, 0x0a620000u);
    EXPECT_EQ(net->orig_pkt->dest->address->mask, 0xffffff00u);
    ASSERT_TRUE(net->xlated_pkt && net->xlated_pkt->dest);
    EXPECT_EQ(net->xlated_pkt->dest->address, nullptr);
    EXPECT_STREQ(net->xlated_pkt->dest->network_object_group, "NET-REAL");
    ASSERT_TRUE(net->xlated_pkt->src);
    EXPECT_STREQ(net->xlated_pkt->src->network_object_group, "LAN") << "a network translated to itself";
}

const char *const kPix6 = R"(PIX Version 6.3(5)
interface ethernet0 auto
interface ethernet1 100full
nameif ethernet0 outside security0
nameif ethernet1 inside security100
hostname pix
ip address outside 172.16.0.2 255.255.255.0
ip address inside 10.5.0.1 255.255.255.0
access-list A permit tcp any host late eq smtp
timeout xlate 3:00:00
timeout conn 1:00:00 half-closed 0:10:00 uauth 0:05:00 inactivity
filter url http 10.5.0.0 255.255.255.0 0 0 allow proxy-block longurl-deny cgi-truncate
filter url except 10.5.0.9 255.255.255.255 0 0
filter java 80 0 0 0 0
filter ftp 21 0 0 0 0 interact-block
outbound 7 deny 0 0 0 tcp
outbound 7 except 10.5.0.9 255.255.255.255 80 tcp
apply (inside) 7 outgoing_dest
established tcp 6000 0 permitto tcp 6000-6010 permitfrom tcp 1024-65535
sysopt connection tcpmss 1380
sysopt connection permit-pptp
sysopt connection timewait
sysopt ipsec pl-compatible
sysopt noproxyarp inside
sysopt nodnsalias outbound
floodguard disable
fragment chain 12 outside
fragment timeout 3
ip verify reverse-path interface outside
mtu outside 1400
route null0 10.9.0.0 255.255.0.0
name 10.5.0.25 late
)";

TEST_F(RecordsPixTest, PixStatementsFillOptionsFiltersAndConnectionLists) {
    RtrT_Router_Desc *d = make(kPix6, "pix.cfg");
    ASSERT_NE(d, nullptr);
    RtrT_PIX_Instance *pix = d->pix_ptr;
    ASSERT_NE(pix, nullptr);

    RtrT_Interface *outside = Rtr_Description_Interface_By_Name_Access(d, "Ethernet0");
    RtrT_Interface *inside = Rtr_Description_Interface_By_Name_Access(d, "Ethernet1");
    ASSERT_NE(outside, nullptr);
    ASSERT_NE(inside, nullptr);
    EXPECT_STREQ(outside->firewall_intf_name, "outside") << "the PIX 6 top-level nameif";
    ASSERT_NE(outside->pix_ptr, nullptr);
    EXPECT_EQ(outside->pix_ptr->security_level, 0);
    EXPECT_EQ(outside->pix_ptr->anti_spoof, 1);
    ASSERT_NE(outside->pix_ptr->frag_settings, nullptr);
    EXPECT_EQ(outside->pix_ptr->frag_settings->max_fragments, 12);
    EXPECT_EQ(outside->pix_ptr->frag_settings->database_size, 200);
    EXPECT_EQ(outside->pix_ptr->frag_settings->timeout, 3) << "the unnamed statement holds for every interface";
    ASSERT_NE(inside->pix_ptr, nullptr);
    EXPECT_EQ(inside->pix_ptr->anti_spoof, 0);
    ASSERT_NE(inside->pix_ptr->frag_settings, nullptr);
    EXPECT_EQ(inside->pix_ptr->frag_settings->max_fragments, 24);
    ASSERT_EQ(prg_list_size(inside->pix_ptr->filters), 1);
    EXPECT_EQ(at<RtrT_PIX_Interface_Filter>(inside->pix_ptr->filters, 0)->list_id, 7);
    EXPECT_EQ(at<RtrT_PIX_Interface_Filter>(inside->pix_ptr->filters, 0)->dest, 1);
    EXPECT_EQ(outside->pix_ptr->filters, nullptr);
    /* the URL filter's "allow" (pass when the filtering server is down) has no place in the model */
    const std::vector<rtrcfg::Issue> pix6_issues = rtrcfg::parse_any(kPix6).issues;
    ASSERT_EQ(pix6_issues.size(), 1u) << pix6_issues.front().reason;
    EXPECT_EQ(pix6_issues[0].line, 12);
    EXPECT_EQ(pix6_issues[0].reason, "filter setting has no place in the model");
    EXPECT_EQ(prg_list_size(d->static_route_lptr), 1) << "a discard route";

    RtrT_Packet_Filter *a = Rtr_Description_Packet_Filter_By_Label_Access(d, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Rtr_Packet_Filter_Access(a, 0)->destination_address.value, 0x0a050019u) << "a name defined further down";

    ASSERT_NE(pix->max_idle_duration, nullptr);
    EXPECT_STREQ(pix->max_idle_duration->translation, "3:00:00");
    EXPECT_STREQ(pix->max_idle_duration->half_closed, "0:10:00");
    EXPECT_STREQ(pix->max_idle_duration->uauth_inactivity, "0:05:00");
    EXPECT_EQ(pix->max_idle_duration->uauth_absolute, nullptr);

    ASSERT_NE(pix->filters, nullptr);
    ASSERT_EQ(prg_list_size(pix->filters->url), 2);
    const RtrT_PIX_URL_Filter *url = at<RtrT_PIX_URL_Filter>(pix->filters->url, 0);
    EXPECT_STREQ(url->port, "http");
    EXPECT_STREQ(url->local_mask, "255.255.255.0");
    EXPECT_EQ(url->proxy_block, 1);
    EXPECT_EQ(url->cgi_truncate, 1);
    EXPECT_EQ(url->long_url_action, 2);
    EXPECT_EQ(at<RtrT_PIX_URL_Filter>(pix->filters->url, 1)->except, 1);
    EXPECT_EQ(at<RtrT_PIX_URL_Filter>(pix->filters->url, 1)->port, nullptr);
    EXPECT_EQ(prg_list_size(pix->filters->java), 1);
    EXPECT_EQ(at<RtrT_PIX_FTP_Filter>(pix->filters->ftp, 0)->interact_block, 1);

    ASSERT_EQ(prg_list_size(pix->outbound_connections), 1) << "one list of two entries";
    const RtrT_PIX_Outbound_Connection *ob = at<RtrT_PIX_Outbound_Connection>(pix->outbound_connections, 0);
    EXPECT_EQ(ob->list_id, 7);
    ASSERT_EQ(prg_list_size(ob->params), 2);
    EXPECT_EQ(at<RtrT_PIX_Outbound_Connection_Param>(ob->params, 0)->action, RTRC_PIX_OUTBOUND_DENY);
    EXPECT_EQ(at<RtrT_PIX_Outbound_Connection_Param>(ob->params, 1)->action, RTRC_PIX_OUTBOUND_EXCEPT);
    EXPECT_STREQ(at<RtrT_PIX_Outbound_Connection_Param>(ob->params, 1)->port, "80");

    ASSERT_EQ(prg_list_size(pix->estab_connections), 1);
    const RtrT_PIX_Estab_Connection *est = at<RtrT_PIX_Estab_Connection>(pix->estab_connections, 0);
    EXPECT_STREQ(est->dest_port, "6000");
    EXPECT_STREQ(est->source_port, "0");
    EXPECT_STREQ(est->permit_to_port, "6000-6010");
    EXPECT_STREQ(est->permit_from_protocol, "tcp");

    EXPECT_EQ(pix->tcp_mss, 1380);
    EXPECT_EQ(pix->tcp_timewait, 1);
    EXPECT_EQ(pix->ipsec_compatible, 1);
    EXPECT_EQ(pix->radius_ignore_secret, 0);
    EXPECT_EQ(pix->no_dns_alias, 2);
    EXPECT_EQ(pix->floodguard, 0);
    ASSERT_EQ(prg_list_size(pix->connection_permits), 1);
    EXPECT_STREQ(at<char>(pix->connection_permits, 0), "pptp");
    ASSERT_EQ(prg_list_size(pix->no_proxy_arp_interfaces), 1);
    EXPECT_STREQ(at<char>(pix->no_proxy_arp_interfaces, 0), "inside");
}

/* A fixup keeps its ports and transport: a kind joins the name, the protocols that run over UDP
 * alone are UDP unless the statement says otherwise; what has no place is reported. */
TEST_F(RecordsPixTest, FixupsKeepTheirPortsAndTransport) {
    struct Case {
        const char *statement;
        const char *name;
        int32_t start, end, tcp;
        const char *reported; /* nullptr: nothing */
    } const cases[] = {
        {"fixup protocol ftp 21", "ftp", 21, -1, 1, nullptr},
        {"fixup protocol h323 ras 1718-1719", "h323 ras", 1718, 1719, 0, nullptr},
        {"fixup protocol h323 h225 1720", "h323 h225", 1720, -1, 1, nullptr},
        {"fixup protocol sip udp 5060", "sip", 5060, -1, 0, nullptr},
        {"fixup protocol tftp 69", "tftp", 69, -1, 0, nullptr},
        {"fixup protocol dns tcp 53", "dns", 53, -1, 1, nullptr},
        {"fixup protocol icmp error", "icmp error", -1, -1, 1, nullptr},
        {"fixup protocol dns maximum-length 512", "dns", -1, -1, 0, "fixup setting has no place"},
        {"fixup protocol ftp strict 21", "ftp", 21, -1, 1, "fixup setting has no place"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const std::string text = std::string("PIX Version 6.3(5)\nhostname pix\n") + c.statement + "\n";
        RtrT_Router_Desc *d = make(text, "pix.cfg");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->nat_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->nat_ptr->fixup_protocol_list), 1);
        const RtrT_NAT_Fixup_Protocol *f = at<RtrT_NAT_Fixup_Protocol>(d->nat_ptr->fixup_protocol_list, 0);
        EXPECT_STREQ(f->name, c.name);
        EXPECT_EQ(f->start_port_num, c.start);
        EXPECT_EQ(f->end_port_num, c.end);
        EXPECT_EQ(f->tcp, c.tcp);
        EXPECT_EQ(issues_text(rtrcfg::parse_any(text)),
                  c.reported ? std::string("line 3: fixup protocol: ") + c.reported + "\n" : "");
    }

    /* An ASA's inspections: a protocol that runs over UDP alone is UDP there too. */
    RtrT_Router_Desc *asa = make("ASA Version 9.8(4)\nhostname fw\npolicy-map global_policy\n class inspection_default\n"
                                 "  inspect dns preset_dns_map\n  inspect ftp\nservice-policy global_policy global\n",
                                 "asa.cfg");
    ASSERT_NE(asa, nullptr);
    ASSERT_NE(asa->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(asa->nat_ptr->fixup_protocol_list), 2);
    const RtrT_NAT_Fixup_Protocol *dns = at<RtrT_NAT_Fixup_Protocol>(asa->nat_ptr->fixup_protocol_list, 0);
    const RtrT_NAT_Fixup_Protocol *ftp = at<RtrT_NAT_Fixup_Protocol>(asa->nat_ptr->fixup_protocol_list, 1);
    EXPECT_EQ(std::string(dns->name) + " " + std::to_string(dns->tcp), "dns 0");
    EXPECT_EQ(std::string(ftp->name) + " " + std::to_string(ftp->tcp), "ftp 1");
}

/* "alias (IF) DNAT FOREIGN MASK" is a dual translation applied on its interface; an access-list
 * entry naming an ICMP type group keeps the group where a service group stands, an ICMP type
 * has no place in the firewall's rows (reported, the entry read), and an inactive entry is
 * reported and left out. */
TEST_F(RecordsPixTest, AliasesAndIcmpEntries) {
    const char *const text = R"(PIX Version 6.3(5)
interface ethernet0 auto
interface ethernet1 100full
nameif ethernet0 outside security0
nameif ethernet1 inside security100
hostname pix
ip address outside 172.16.60.2 255.255.255.0
ip address inside 10.50.0.1 255.255.255.0
name 10.50.0.10 mail
alias (inside) mail 172.16.60.25 255.255.255.255
alias (inside) 10.50.0.11 no-address 255.255.255.255
object-group icmp-type PINGS
 icmp-object echo
 icmp-object echo-reply
access-list IN permit icmp any any object-group PINGS
access-list IN permit icmp any host 172.16.60.2 echo-reply log
access-list IN deny ip any any inactive
access-list IN deny tcp any any time-range NIGHT
)";
    RtrT_Router_Desc *d = make(text, "pix.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->nat_ptr->dual_xlate_list), 1);
    const RtrT_NAT_Dual_Xlate *dual = at<RtrT_NAT_Dual_Xlate>(d->nat_ptr->dual_xlate_list, 0);
    EXPECT_EQ(dual->dnat_ip_addr, 0x0A32000Au) << "a name of the names table";
    EXPECT_EQ(dual->foreign_ip_addr, 0xAC103C19u);
    EXPECT_EQ(dual->netmask, 0xFFFFFFFFu);
    EXPECT_STREQ(dual->xlate_id, "alias (inside) mail 172.16.60.25 255.255.255.255");
    RtrT_Interface *inside = Rtr_Description_Interface_By_Name_Access(d, "Ethernet1");
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(inside->nat_ptr, nullptr);
    ASSERT_EQ(prg_list_size(inside->nat_ptr->dual_xlate_list), 1);
    EXPECT_EQ(at<RtrT_NAT_Dual_Xlate>(inside->nat_ptr->dual_xlate_list, 0), dual);

    RtrT_Packet_Filter *in = Rtr_Description_Packet_Filter_By_Label_Access(d, "IN");
    ASSERT_NE(in, nullptr);
    /* The inactive entry is left out, and so are the entries with an ICMP type or a time range,
     * which a firewall access-list row has no place for: written without them they would match
     * every ICMP message, at every time. */
    ASSERT_EQ(Rtr_Packet_Filter_Num_Entries_Get(in), 1);
    const RtrT_Packet_Filter_Entry *pings = Rtr_Packet_Filter_Access(in, 0);
    EXPECT_STREQ(pings->dst_port_service_object_group, "PINGS");
    EXPECT_EQ(pings->protocol.number, 1);

    EXPECT_EQ(issues_text(rtrcfg::parse_any(text)),
              "line 11: alias (inside): bad address\n"
              "line 16: access-list IN: left out: condition not representable (echo-reply)\n"
              "line 17: access-list IN: inactive entry not read\n"
              "line 18: access-list IN: left out: condition not representable (time-range NIGHT)\n"
              "line 18: access-list IN: left out: traffic this entry denied now meets the next entries\n");
}

/* Statements the firewall recognises but cannot hold are reported with their lines. */
TEST_F(RecordsPixTest, UnreadableFirewallStatementsAreReported) {
    const char *const text = R"(ASA Version 9.8(4)
hostname fw
name 2001:db8::5 v6host
object network V6
 host 2001:db8::1
object-group network G
 network-object 2001:db8::/64
access-list X extended permit ip host 2001:db8::1 any
access-list Y extended permit ip any6 any6
access-list L2 ethertype permit bpdu
outbound 3 allow 10.0.0.0 255.0.0.0
apply (inside) 3 sideways
filter telnet 23 0 0 0 0
failover lan unit primary
interface GigabitEthernet0/1
 nameif inside
 ip address 10.1.0.1 255.255.255.0 standby 10.1.0.2
object network SRV
 fqdn www.example.net
)";
    struct Case {
        int line;
        const char *reason;
    };
    const char *const v6 =
        "IPv6 address not read: the model keeps IPv4 lists, and an entry naming the group takes its IPv4 members";
    const Case cases[] = {{3, "IPv6 name not read"},
                          {5, v6},
                          {7, v6},
                          {8, "IPv6 entry not read"},
                          {9, "IPv6 entry not read"},
                          {10, "Ethertype filter read for security contexts only"},
                          {11, "bad action"},
                          {12, "expected outgoing_src or outgoing_dest"},
                          {13, "unknown filter kind"},
                          {14, "failover not read"},
                          {17, "standby address not read"},
                          {19, "host name not read"}};
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    for (const Case &c : cases) {
        bool found = false;
        for (const rtrcfg::Issue &i : cfg.issues) found = found || (i.line == c.line && i.reason == c.reason);
        EXPECT_TRUE(found) << "line " << c.line << ": " << c.reason;
    }
    /* the interface keeps its own address; the failover peer's is only reported */
    ASSERT_FALSE(cfg.interfaces.empty());
    EXPECT_EQ(cfg.interfaces.back().primary.value, 0x0A010001u);
}

/* A system configuration's contexts are read from the files their "config-url" names when its
 * parsing ends, not by the record builder: a context's device comes with the completed
 * configuration only, a context's unreadable statement is reported against its own file and line,
 * and a context whose file is missing or names another host keeps its name without a device and
 * is reported against the system configuration with the "config-url" looked for. */
TEST_F(RecordsPixTest, SecurityContextsAreReadWhenParsingEnds) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pix_contexts_" + std::to_string(::getpid()));
    fs::create_directories(dir / "ctx");
    const std::string system = "ASA Version 9.8(4) <system>\nhostname sys\n"
                               "context a\n config-url disk0:/ctx/a.cfg\n"
                               "context b\n config-url disk0:/ctx/missing.cfg\n"
                               "context c\n config-url ftp://host/c.cfg\n";
    std::ofstream(dir / "ctx" / "a.cfg") << "ASA Version 9.8(4) <context>\nhostname tenant-a\n"
                                            "interface GigabitEthernet0/1\n nameif inside\n"
                                            "access-list L2 ethertype permit bpdu\nfailover lan unit primary\n";
    const std::string file = (dir / "sys.cfg").string();
    const std::string ctx_file = (dir / "ctx" / "a.cfg").string();

    /* the builder alone reads no file */
    RtrT_Device *bare = rtrrec::build_device(rtrcfg::parse_any(system), file.c_str());
    ASSERT_NE(bare, nullptr);
    const RtrT_PIX_FWSM_Instance *bare_fwsm = Rtr_Device_Router_Get(bare)->pix_fwsm_ptr;
    ASSERT_NE(bare_fwsm, nullptr);
    ASSERT_EQ(prg_list_size(bare_fwsm->contexts), 3);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(at<RtrT_PIX_FWSM_Context>(bare_fwsm->contexts, i)->device, nullptr);
    rtrrec::release_device(bare);
    EXPECT_TRUE(messages().empty());

    RtrT_Router_Desc *desc = make(system, file.c_str());
    ASSERT_NE(desc, nullptr);
    const RtrT_PIX_FWSM_Instance *fwsm = desc->pix_fwsm_ptr;
    ASSERT_NE(fwsm, nullptr);
    ASSERT_EQ(prg_list_size(fwsm->contexts), 3);
    const RtrT_PIX_FWSM_Context *a = at<RtrT_PIX_FWSM_Context>(fwsm->contexts, 0);
    ASSERT_NE(a->device, nullptr);
    EXPECT_STREQ(a->hostname, "tenant-a");
    ASSERT_EQ(prg_list_size(a->ethertype_filters), 1);
    EXPECT_EQ(at<RtrT_PIX_FWSM_Context>(fwsm->contexts, 1)->device, nullptr);
    EXPECT_EQ(at<RtrT_PIX_FWSM_Context>(fwsm->contexts, 2)->device, nullptr);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NE(m[0].find("(" + ctx_file + ")"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("line 6: failover lan: failover not read"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("security context b was not read, in file (" + file + ")"), std::string::npos) << m[1];
    EXPECT_NE(m[1].find("line 6: config-url disk0:/ctx/missing.cfg: looked for as"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("line 8: config-url ftp://host/c.cfg: a file on a server is not fetched"), std::string::npos) << m[2];

    std::error_code ec;
    fs::remove_all(dir, ec);
}

/* An entry naming a service group no group row holds becomes an entry per member: 256 of them at
 * the most, one more leaves the entry out, reported. */
TEST_F(RecordsPixTest, ServiceGroupEntriesUpToTheCap) {
    for (const int members : {256, 257}) {
        SCOPED_TRACE(members);
        std::string text = "ASA Version 9.8(4)\nhostname fw\nobject-group service WIDE\n";
        for (int k = 0; k < members; ++k) text += " service-object tcp source eq " + std::to_string(1000 + k) + "\n";
        const int entry_line = members + 4;
        text += "access-list W extended deny object-group WIDE any any\naccess-list W extended permit ip any any\n";
        RtrT_Router_Desc *d = make(text.c_str(), "fw.cfg");
        ASSERT_NE(d, nullptr);
        RtrT_Packet_Filter *w = Rtr_Description_Packet_Filter_By_Label_Access(d, "W");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(w), members == 256 ? 257 : 1);
        const std::string issues = issues_text(rtrcfg::parse_any(text));
        const std::string left_out =
            "line " + std::to_string(entry_line) + ": access-list W: left out: the services of WIDE make more than 256 entries\n";
        EXPECT_EQ(issues.find(left_out) != std::string::npos, members == 257) << issues;
    }
}

TEST_F(RecordsPixTest, RouterConfigurationsGetNoFirewallRecords) {
    RtrT_Router_Desc *d = make("hostname r1\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\nname 10.0.0.9 x\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pix_ptr, nullptr);
    /* without a version line, interfaces named with "nameif" make the file a firewall's */
    RtrT_Router_Desc *fw = make("hostname fw\ninterface Ethernet0\n nameif outside\n security-level 0\n");
    ASSERT_NE(fw, nullptr);
    ASSERT_NE(fw->pix_ptr, nullptr);
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(fw, "Ethernet0")->pix_ptr->security_level, 0);
}

} // namespace
