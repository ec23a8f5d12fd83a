/* Interior-routing process options the stand-in plugins read into the records: IOS OSPF summary
 * addresses and distribute lists, RIP distribute and offset lists, JunOS OSPF area options, the
 * IS-IS vendor defaults, NET and metric style of both syntaxes, and the file-and-line report of
 * process values that cannot be read. */
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "records_build_fixture.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_intf_protocol_entries.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_rip_records.h"

namespace {

using IgpOptionsTest = RecordsBuildTest;

// A statement without an interface name must land on the process record, and one that names an
// interface on that interface's RIP settings. The bad values mixed in check that an unreadable
// statement is reported while the rest of its process is still read.
TEST_F(IgpOptionsTest, IosOspfAndRipFiltersSummariesAndOffsets) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.1 255.255.255.0\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 10.0.1.1 255.255.255.0\n"
                               "router ospf 1\n"
                               " network 10.0.0.0 0.0.0.255 area 0\n"
                               " summary-address 172.16.0.0 255.255.0.0 tag 7\n"
                               " distribute-list 10 in\n"
                               " distribute-list prefix OUTBOUND out\n"
                               " auto-cost reference-bandwidth lots\n"
                               " maximum-paths 99\n"
                               "router rip\n"
                               " version 2\n"
                               " network 10.0.0.0\n"
                               " distribute-list 20 in\n"
                               " distribute-list 30 out Gi0/1\n"
                               " offset-list 40 out 3\n"
                               " offset-list 0 in 2 GigabitEthernet0/0\n"
                               " offset-list 40 sideways 3\n"
                               " timers basic 30 180 x 240\n"
                               "access-list 10 permit any\n"
                               "ip prefix-list OUTBOUND seq 5 permit 10.0.0.0/8\n"
                               "access-list 20 permit any\n"
                               "access-list 30 permit any\n",
                               "r1.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_OSPF_Instance *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    // ASSERT rather than EXPECT, because the index 0 reads that follow need the entry to exist.
    ASSERT_EQ(prg_list_size(ospf->summary_addresses), 1);
    EXPECT_STREQ(at<RtrT_OSPF_Summary_Address>(ospf->summary_addresses, 0)->address_mask, "172.16.0.0/255.255.0.0");
    EXPECT_STREQ(at<RtrT_OSPF_Summary_Address>(ospf->summary_addresses, 0)->tag, "7");
    // Only the name of the list is kept: a numbered access list gives "10", and the "prefix" form
    // gives the bare name "OUTBOUND" without its keyword.
    EXPECT_STREQ(ospf->receive_filter, "10");
    EXPECT_STREQ(ospf->send_filter, "OUTBOUND");

    const RtrT_RIP_Instance *rip = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0);
    EXPECT_STREQ(rip->receive_filter, "20");
    // In "timers basic 30 180 x 240" the "x" stands in the holddown position, so the 180 expected
    // for holddown cannot come from the line and must be the default.
    EXPECT_EQ(rip->timers->update_interval, 30.0) << "the unreadable timers leave the vendor's";
    EXPECT_EQ(rip->timers->holddown_interval, 180.0);
    EXPECT_EQ(rip->timers->flush_interval, 240.0);
    // No "distance" statement appears under "router rip", so 120 is the RIP default.
    EXPECT_EQ(rip->admin_distance, 120);
    EXPECT_EQ(rip->send_filter, nullptr) << "the interface's filter is the interface's";
    // Three offset-list statements leave one entry on the process: "40 out 3" stays here, "0 in 2"
    // goes to GigabitEthernet0/0 because it names that interface, and "40 sideways 3" is dropped
    // because its direction cannot be read.
    ASSERT_EQ(prg_list_size(rip->offset_lists), 1);
    EXPECT_STREQ(at<RtrT_RIP_Offset_List>(rip->offset_lists, 0)->access_list_str, "40");
    // Direction 1 stands for "out" here, taken from "offset-list 40 out 3".
    EXPECT_EQ(at<RtrT_RIP_Offset_List>(rip->offset_lists, 0)->direction, 1);
    EXPECT_EQ(at<RtrT_RIP_Offset_List>(rip->offset_lists, 0)->offset, 3);
    // The configuration writes "Gi0/1" in the distribute-list, while the lookup uses the full
    // name, so the abbreviation has to be resolved to the defined interface for the filter to be
    // found here.
    const RtrT_Interface_RIP *gi1 =
        Rtr_Interface_Settings_RIP_Access(Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/1"));
    ASSERT_NE(gi1, nullptr);
    EXPECT_STREQ(gi1->send_filter_str, "30");
    const RtrT_Interface_RIP *gi0 =
        Rtr_Interface_Settings_RIP_Access(Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0"));
    ASSERT_NE(gi0, nullptr);
    ASSERT_EQ(prg_list_size(gi0->offset_list_lptr), 1);
    // List number 0 is stored as a null name rather than the text "0", so code reading the record
    // has to take null as "no access list restricts this offset".
    EXPECT_EQ(at<RtrT_RIP_Offset_List>(gi0->offset_list_lptr, 0)->access_list_str, nullptr) << "list 0: every route";

    const std::vector<std::string> m = messages();
    // The exact count also proves that the readable statements raise no report. It must hold
    // before the loop, which indexes m up to 3.
    ASSERT_EQ(m.size(), 4u);
    const char *expected[] = {
        "line 11: auto-cost: unreadable OSPF process value", "line 12: maximum-paths: unreadable OSPF process value",
        "line 20: offset-list: unreadable RIP process value", "line 21: timers: unreadable RIP process value"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(m[i].find("r1.cfg"), std::string::npos) << m[i];
        EXPECT_NE(m[i].find(expected[i]), std::string::npos) << m[i];
    }
}

/* "distribute-list ACL out SOURCE [ID]" filters what the process redistributes from SOURCE: the
 * source's route filter, whichever of the two statements comes first; "distribute-list ACL in
 * INTERFACE" is that interface's filter. A source the process does not redistribute, an "in"
 * list naming a source and an interface the file lacks are reported. */
TEST_F(IgpOptionsTest, IosRedistributionRouteFilters) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.1 255.255.255.0\n"
                               "router ospf 1\n"
                               " distribute-list 11 out eigrp 10\n"
                               " redistribute eigrp 10 subnets\n"
                               " redistribute eigrp 20 subnets\n"
                               " redistribute connected subnets\n"
                               " distribute-list prefix CONN out connected\n"
                               " distribute-list 13 out static\n"
                               " distribute-list 14 in connected\n"
                               " distribute-list 15 in GigabitEthernet0/0\n"
                               "router eigrp 10\n"
                               " redistribute ospf 1 metric 1 1 1 1 1\n"
                               " distribute-list 16 out ospf 1\n"
                               " distribute-list 17 out Serial9/9\n"
                               "router isis CORE\n"
                               " redistribute isis ip level-2 into level-1 distribute-list 18\n"
                               "ip prefix-list CONN seq 5 permit 10.0.0.0/8\n"
                               "access-list 11 permit any\n"
                               "access-list 13 permit any\n"
                               "access-list 14 permit any\n"
                               "access-list 15 permit any\n"
                               "access-list 16 permit any\n"
                               "access-list 17 permit any\n",
                               "r1.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_OSPF_Instance *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    // The two EIGRP sources stay separate entries in statement order, index 0 for AS 10 and index
    // 1 for AS 20. The filter has to be matched on protocol and number together; matching on
    // "eigrp" alone could put list 11 on both.
    ASSERT_EQ(prg_list_size(ospf->redistribution->eigrp_lptr), 2);
    EXPECT_STREQ(at<RtrT_Redist_Metrics>(ospf->redistribution->eigrp_lptr, 0)->route_filter, "11");
    EXPECT_EQ(at<RtrT_Redist_Metrics>(ospf->redistribution->eigrp_lptr, 1)->route_filter, nullptr) << "AS 20 is not filtered";
    ASSERT_NE(ospf->redistribution->connected_ptr, nullptr);
    EXPECT_STREQ(ospf->redistribution->connected_ptr->route_filter, "CONN");
    // This process has three "out" lists, and each names a source, so none may fall through to the
    // process-wide send filter.
    EXPECT_EQ(ospf->send_filter, nullptr) << "a source's filter is not the process's";
    EXPECT_EQ(ospf->receive_filter, nullptr) << "an interface's filter is not the process's";
    const RtrT_Interface_OSPF *gi0 =
        Rtr_Interface_Settings_OSPF_Access(Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0"));
    ASSERT_NE(gi0, nullptr);
    // List 15 names an interface after "in" and is kept there. List 14 names the source
    // "connected" instead, which is reported and not taken as a filter.
    EXPECT_STREQ(gi0->receive_filter_str, "15");

    const RtrT_EIGRP_Process *eigrp = at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0);
    // EIGRP keeps its redistribution on an instance inside the process, one step deeper than OSPF,
    // and its entries use a different metrics type.
    const RtrT_EIGRP_Instance *inst = at<RtrT_EIGRP_Instance>(eigrp->instances, 0);
    ASSERT_EQ(prg_list_size(inst->redistribution->ospf_lptr), 1);
    EXPECT_STREQ(at<RtrT_Redist_Metrics_IGRP>(inst->redistribution->ospf_lptr, 0)->route_filter, "16");

    const RtrT_ISIS_Instance *isis = at<RtrT_ISIS_Instance>(d->isis_instance_lptr, 0);
    // The getter takes a non-const instance, hence the cast; the test only reads through the
    // result.
    const RtrT_Redistribution *isis_r = Rtr_ISIS_Instance_Redistribution_Get(const_cast<RtrT_ISIS_Instance *>(isis));
    ASSERT_NE(isis_r, nullptr);
    ASSERT_EQ(prg_list_size(isis_r->isis_lptr), 1);
    const RtrT_Redist_Metrics *inter = at<RtrT_Redist_Metrics>(isis_r->isis_lptr, 0);
    EXPECT_EQ(inter->process_tag, nullptr) << "\"ip\" is not a process tag";
    // Levels are stored counting from zero, so "level-2 into level-1" gives source 1 and target 0.
    EXPECT_EQ(inter->source_level, 1);
    EXPECT_EQ(inter->target_level, 0);
    // No access list 18 is defined in the text, yet the name is still recorded, and the count of
    // reports below shows that this raises none.
    EXPECT_STREQ(inter->inter_level_route_filter, "18");

    const std::vector<std::string> m = messages();
    /* the source filters are taken after the process's other statements */
    const char *expected[] = {"line 11: distribute-list: unreadable",
                              "line 10: distribute-list: not read: the process redistributes nothing",
                              "line 16: distribute-list: not read: the file defines no such interface"};
    // On a mismatch the first report is printed to help find the cause; the empty check keeps m[0]
    // from being read when there are none.
    ASSERT_EQ(m.size(), std::size(expected)) << (m.empty() ? "" : m[0]);
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_NE(m[i].find(expected[i]), std::string::npos) << m[i];
}

// Area identifiers and addresses are written dotted in the text but compared as integers in the
// records.
TEST_F(IgpOptionsTest, JunosOspfAreaRangeAndVirtualLink) {
    RtrT_Router_Desc *d = make("set system host-name j1\n"
                               "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24\n"
                               "set protocols ospf area 0.0.0.1 stub no-summaries\n"
                               "set protocols ospf area 0.0.0.1 area-range 10.1.0.0/16 restrict\n"
                               "set protocols ospf area 0.0.0.1 interface ge-0/0/0.0\n"
                               "set protocols ospf area 0.0.0.0 virtual-link neighbor-id 10.255.0.9 transit-area 0.0.0.1\n");
    ASSERT_NE(d, nullptr);
    const RtrT_OSPF_Instance *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    const RtrT_OSPF_Area *area1 = nullptr;
    for (int32_t i = 0; i < prg_list_size(ospf->areas); ++i)
        if (at<RtrT_OSPF_Area>(ospf->areas, i)->area_id == 1) area1 = at<RtrT_OSPF_Area>(ospf->areas, i);
    ASSERT_NE(area1, nullptr);
    EXPECT_EQ(area1->stub, 1);
    // "no-summaries" after "stub" clears this flag while the area remains a stub.
    EXPECT_EQ(area1->summaries, 0);
    ASSERT_EQ(prg_list_size(area1->ranges), 1);
    // The prefix length is turned into a mask: /16 sets the upper 16 bits, giving 0xFFFF0000. The
    // "restrict" keyword then turns advertising of the range off.
    EXPECT_EQ(at<RtrT_OSPF_Range>(area1->ranges, 0)->mask, 0xFFFF0000u);
    EXPECT_EQ(at<RtrT_OSPF_Range>(area1->ranges, 0)->advertise, 0);
    ASSERT_EQ(prg_list_size(area1->virtual_links), 1);
    EXPECT_EQ(at<RtrT_OSPF_Virtual_Link>(area1->virtual_links, 0)->neighbor_router_id, 0x0AFF0009u);
}

// Each half sets a value for level 2 only, so the untouched level 1 shows the vendor's default
// beside the configured one.
TEST_F(IgpOptionsTest, IsisInterfacesTakeTheVendorDefaultsAndProcessesTheirNet) {
    RtrT_Router_Desc *ios = make("hostname r1\n"
                                 "interface GigabitEthernet0/0\n"
                                 " ip address 10.0.0.1 255.255.255.0\n"
                                 " ip router isis core\n"
                                 " isis metric 30 level-2\n"
                                 "router isis core\n"
                                 " net 49.0001.0000.0000.0001.00\n"
                                 " metric-style wide level-2\n"
                                 " distance 100\n");
    ASSERT_NE(ios, nullptr);
    const RtrT_ISIS_Instance *in = at<RtrT_ISIS_Instance>(ios->isis_instance_lptr, 0);
    ASSERT_EQ(prg_list_size(in->nets), 1);
    EXPECT_STREQ(at<char>(in->nets, 0), "49.0001.0000.0000.0001.00");
    EXPECT_EQ(in->metric_style_level_2, 1);
    EXPECT_EQ(in->metric_style_level_1, 0) << "level-1 keeps narrow metrics";
    EXPECT_EQ(in->admin_weight, 100);
    const RtrT_Interface_ISIS *isis =
        Rtr_Interface_Settings_ISIS_Access(Rtr_Description_Interface_By_Name_Access(ios, "GigabitEthernet0/0"));
    ASSERT_NE(isis, nullptr);
    // Index 0 is level 1 and index 1 is level 2. "isis metric 30 level-2" therefore changes
    // level[1] alone, and level[0] keeps the default metric of 10.
    EXPECT_EQ(isis->level[0].priority, 64);
    EXPECT_EQ(isis->level[0].metric, 10);
    EXPECT_EQ(isis->level[1].metric, 30);
    // With no traffic engineering metric configured, the field holds -1, which keeps it distinct
    // from a real metric.
    EXPECT_EQ(isis->level[1].te_metric, -1);
    EXPECT_EQ(isis->level[1].csnp_interval, 10.0);
    EXPECT_EQ(isis->level[1].hello_interval, 10.0);
    EXPECT_EQ(isis->level[1].hello_multiplier, 3);
    EXPECT_EQ(isis->lsp_interval, 33);
    EXPECT_EQ(isis->mesh_group, 0) << "no mesh group";

    RtrT_Router_Desc *junos = make("set system host-name j1\n"
                                   "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24\n"
                                   "set interfaces ge-0/0/0 unit 0 family iso\n"
                                   "set interfaces lo0 unit 0 family iso address 49.0001.0000.0000.0003.00\n"
                                   "set protocols isis level 2 wide-metrics-only\n"
                                   "set protocols isis interface ge-0/0/0.0 level 2 hello-interval 3\n");
    ASSERT_NE(junos, nullptr);
    const RtrT_ISIS_Instance *jin = at<RtrT_ISIS_Instance>(junos->isis_instance_lptr, 0);
    // JunOS has no "net" statement under the protocol; the NET comes from the "family iso" address
    // on lo0 and must still end up on the IS-IS instance.
    ASSERT_EQ(prg_list_size(jin->nets), 1);
    EXPECT_STREQ(at<char>(jin->nets, 0), "49.0001.0000.0000.0003.00");
    EXPECT_EQ(jin->metric_style_level_2, 1);
    RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(junos, "ge-0/0/0");
    // Unit 0 may be recorded under its interface's name or under its own, so either name is
    // accepted.
    if (ge == nullptr) ge = Rtr_Description_Interface_By_Name_Access(junos, "ge-0/0/0.0");
    const RtrT_Interface_ISIS *jisis = Rtr_Interface_Settings_ISIS_Access(ge);
    ASSERT_NE(jisis, nullptr);
    // Only level 2 sets a hello interval, so level 1 shows the JunOS default of 9 seconds, where
    // the IOS half expects 10. The LSP interval differs in the same way, 100 against 33.
    EXPECT_EQ(jisis->level[0].hello_interval, 9.0);
    EXPECT_EQ(jisis->level[1].hello_interval, 3.0);
    EXPECT_EQ(jisis->lsp_interval, 100);
}

} // namespace
