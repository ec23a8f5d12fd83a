/* Routing statements the stand-in plugins read into the records: RIP VRF families as instances
 * of their own, EIGRP and IGRP process statements and the values a new process runs with, IS-IS
 * process statements of both syntaxes, per-prefix distances, OSPF route matches, tracked
 * objects, JunOS fate-sharing groups, RIP timers and BGP settings above group level, multipoint
 * tunnel destinations and the settings under an IOS-XR OSPF interface. */
#include <string>

#include "core/rtr_admin_weight.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_intf_protocols.h"
#include "records_build_fixture.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_intf_protocol_entries.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_vrrp.h"

namespace {

using IgpFeedsTest = RecordsBuildTest;

// The lookup's result is passed on unchecked, so a caller that dereferences it must name an
// interface its text defines.
RtrT_Interface *intf(RtrT_Router_Desc *d, const char *name) { return Rtr_Description_Interface_By_Name_Access(d, name); }

// The family's version, network and summarisation all differ from the process's, so a value that
// landed in the wrong instance shows up in one of the two. The timers line stands after
// "exit-address-family" to check that leaving the family returns to the process.
TEST_F(IgpFeedsTest, RipVrfFamilyIsAnInstanceOfItsOwn) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.1.0.1 255.255.255.0\n"
                               "interface GigabitEthernet0/1\n"
                               " ip vrf forwarding BLUE\n"
                               " ip address 172.16.1.1 255.255.255.0\n"
                               "router rip\n"
                               " version 2\n"
                               " network 10.0.0.0\n"
                               " no auto-summary\n"
                               " address-family ipv4 vrf BLUE\n"
                               "  version 1\n"
                               "  network 172.16.0.0\n"
                               "  auto-summary\n"
                               " exit-address-family\n"
                               " timers basic 20 120 120 160\n");
    ASSERT_NE(d, nullptr);
    // The order of the list is relied on below: the process itself first, then the family, told
    // apart by a null or a set VRF name.
    ASSERT_EQ(prg_list_size(d->rip_instance_lptr), 2);
    const RtrT_RIP_Instance *global = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0);
    const RtrT_RIP_Instance *blue = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 1);
    EXPECT_EQ(global->vrf_instance_name, nullptr);
    EXPECT_EQ(global->version, 2);
    EXPECT_EQ(global->auto_summary, 0);
    ASSERT_EQ(prg_list_size(global->networks), 1);
    EXPECT_EQ(at<RtrT_RIP_Network>(global->networks, 0)->address, Rtr_Address_String_To_Value("10.0.0.0"));
    EXPECT_EQ(global->timers->update_interval, 20.0) << "a statement after the family is the global process's";
    EXPECT_STREQ(blue->vrf_instance_name, "BLUE");
    EXPECT_EQ(blue->afi, 1);
    EXPECT_EQ(blue->safi, 2);
    EXPECT_EQ(blue->version, 1);
    EXPECT_EQ(blue->auto_summary, 1);
    ASSERT_EQ(prg_list_size(blue->networks), 1);
    EXPECT_EQ(at<RtrT_RIP_Network>(blue->networks, 0)->address, Rtr_Address_String_To_Value("172.16.0.0"));
    // The family sets no timers and so keeps the RIP default of 30 seconds; the 20 configured for
    // the process is not inherited.
    EXPECT_EQ(blue->timers->update_interval, 30.0);
    EXPECT_NE(Rtr_Interface_Settings_RIP_Access(intf(d, "GigabitEthernet0/1")), nullptr) << "the VRF's interface runs its RIP";
}

// Guards against a VRF family folding its networks and settings into the global EIGRP process.
TEST_F(IgpFeedsTest, EigrpVrfFamiliesAreInstancesOfTheirOwn) {
    const char *const interfaces = "hostname r1\n"
                                   "interface GigabitEthernet0/0\n"
                                   " ip address 10.1.0.1 255.255.255.0\n"
                                   "interface GigabitEthernet0/1\n"
                                   " ip vrf forwarding BLUE\n"
                                   " ip address 172.16.1.1 255.255.255.0\n";
    // Both texts describe the same global process (AS 100, variance 2, no summarisation) and the
    // same AS and variance for BLUE, so one set of checks serves both modes. Only what really
    // differs between the modes is a column.
    struct Case {
        const char *name;
        const char *process;
        int32_t blue_as;
        int32_t blue_auto_summary; /* the vendor's, the family saying nothing of it: on in classic mode
                                      (a file of no version), off in named mode */
    } const cases[] = {
        {"classic, AS line inside the family",
         "router eigrp 100\n"
         " network 10.0.0.0\n"
         " variance 2\n"
         " address-family ipv4 vrf BLUE\n"
         "  network 172.16.0.0\n"
         "  autonomous-system 200\n"
         "  variance 4\n"
         " exit-address-family\n"
         " no auto-summary\n",
         200, 1},
        {"named, AS in the family headers",
         "router eigrp CORE\n"
         " address-family ipv4 unicast autonomous-system 100\n"
         "  network 10.0.0.0\n"
         "  variance 2\n"
         "  no auto-summary\n"
         " exit-address-family\n"
         " address-family ipv4 unicast vrf BLUE autonomous-system 200\n"
         "  network 172.16.0.0\n"
         "  variance 4\n"
         " exit-address-family\n",
         200, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *d = make((std::string(interfaces) + c.process).c_str());
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(prg_list_size(d->eigrp_process_lptr), 1);
        // The process number is 100 in both cases, but it comes from different places: the "router
        // eigrp 100" line in classic mode, and the AS of the first family header in named mode,
        // where the process has only the name CORE.
        const RtrT_EIGRP_Process *proc = at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0);
        EXPECT_EQ(proc->process_id, 100);
        // The VRF is a second instance inside the same process record, not a second process. This
        // differs from RIP, whose VRF family is an entry of the device's own instance list.
        ASSERT_EQ(prg_list_size(proc->instances), 2);
        const RtrT_EIGRP_Instance *global = at<RtrT_EIGRP_Instance>(proc->instances, 0);
        const RtrT_EIGRP_Instance *blue = at<RtrT_EIGRP_Instance>(proc->instances, 1);
        EXPECT_EQ(global->vrf_name, nullptr);
        EXPECT_EQ(global->as_number, 100);
        // Variance is 2 here and 4 in the family. In the classic text the family's line comes
        // later, so a reader that wrote both to one instance would leave 4 here.
        EXPECT_EQ(global->variance, 2);
        EXPECT_EQ(global->auto_summary, 0) << "a statement after the family is the global process's";
        ASSERT_EQ(prg_list_size(global->networks), 1);
        EXPECT_EQ(at<RtrT_EIGRP_Network>(global->networks, 0)->address, Rtr_Address_String_To_Value("10.0.0.0"));
        EXPECT_STREQ(blue->vrf_name, "BLUE");
        // In the classic text the AS comes from an "autonomous-system" line that follows the
        // family's network statement, so the number must be filled in after the instance has been
        // opened.
        EXPECT_EQ(blue->as_number, c.blue_as);
        EXPECT_EQ(blue->variance, 4);
        EXPECT_EQ(blue->auto_summary, c.blue_auto_summary) << "the global process's summarisation is not the VRF's";
        ASSERT_EQ(prg_list_size(blue->networks), 1);
        EXPECT_EQ(at<RtrT_EIGRP_Network>(blue->networks, 0)->address, Rtr_Address_String_To_Value("172.16.0.0"));
        // The interface carries one AS entry, 200. A second entry would mean that the global
        // process's AS 100 had been applied to an interface of the VRF.
        const RtrT_Interface_EIGRP *vrf_port = Rtr_Interface_Settings_EIGRP_Access(intf(d, "GigabitEthernet0/1"));
        ASSERT_NE(vrf_port, nullptr) << "the VRF's interface runs the VRF's AS";
        ASSERT_EQ(prg_list_size(vrf_port->as_lptr), 1);
        EXPECT_EQ(at<RtrT_Interface_EIGRP_AS>(vrf_port->as_lptr, 0)->as_number, c.blue_as);
    }

    /* A named process with VRF families only opens its record with the first family's AS. */
    RtrT_Router_Desc *d = make((std::string(interfaces) + "router eigrp EDGE\n"
                                                          " address-family ipv4 vrf BLUE autonomous-system 300\n"
                                                          "  network 172.16.0.0\n")
                                   .c_str());
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->eigrp_process_lptr), 1);
    // No family without a VRF gives an AS here, so the record takes its number, 300, from BLUE's
    // header. The single instance shows that no empty global instance is made beside it.
    const RtrT_EIGRP_Process *proc = at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0);
    EXPECT_EQ(proc->process_id, 300);
    ASSERT_EQ(prg_list_size(proc->instances), 1);
    EXPECT_STREQ(at<RtrT_EIGRP_Instance>(proc->instances, 0)->vrf_name, "BLUE");
}

// One process carrying many statements at once, so that each is also shown not to disturb the
// others. Where two forms share a first word, such as "distance" with and without a prefix, or
// "distribute-list" with and without an interface, both are given and must land in different
// places.
TEST_F(IgpFeedsTest, EigrpProcessStatements) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.1.0.1 255.255.255.0\n"
                               "interface Serial0/0\n"
                               " ip address 10.2.0.1 255.255.255.252\n"
                               " ip summary-address eigrp 100 10.0.0.0 255.0.0.0 5\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 192.168.1.1 255.255.255.0\n"
                               "router eigrp 100\n"
                               " network 10.0.0.0\n"
                               " passive-interface default\n"
                               " no passive-interface Serial0/0\n"
                               " default-metric 10000 100 255 1 1500\n"
                               " eigrp stub\n"
                               " metric weights 0 2 0 1 0 0\n"
                               " timers active-time disabled\n"
                               " redistribute maximum-prefix 500 80 warning-only\n"
                               " redistribute ospf 5 match internal external 1\n"
                               " distance 95 10.2.0.0 0.0.0.3 15\n"
                               " distance eigrp 80 160\n"
                               " distribute-list 20 in Serial0/0\n"
                               " distribute-list 21 out\n"
                               " offset-list 16 out 20\n"
                               " offset-list 0 in 5 Serial0/0\n"
                               " neighbor 10.2.0.2 Serial0/0\n"
                               " default-metric 1 2 3\n"
                               "access-list 20 permit any\n"
                               "access-list 21 permit any\n");
    ASSERT_NE(d, nullptr);
    // Only one process and one instance are configured, so index 0 is the whole of it.
    const RtrT_EIGRP_Instance *in = at<RtrT_EIGRP_Instance>(at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0)->instances, 0);
    // The five numbers are read in the order bandwidth, delay, reliability, load, MTU. The later
    // "default-metric 1 2 3" has too few values; were it applied piece by piece, bandwidth would
    // be 1 here.
    EXPECT_EQ(in->default_metric.bandwidth, 10000.0);
    EXPECT_EQ(in->default_metric.delay, 100.0);
    EXPECT_EQ(in->default_metric.reliability, 255.0);
    EXPECT_EQ(in->default_metric.load, 1.0);
    EXPECT_EQ(in->default_metric.mtu, 1500.0) << "the malformed second default-metric leaves the first";
    // A bare "eigrp stub" means connected and summary routes, so two flags are set by a statement
    // that names neither.
    EXPECT_EQ(in->stub_connected, 1);
    EXPECT_EQ(in->stub_summary, 1);
    EXPECT_EQ(in->stub_receive_only, 0);
    // The first number after "metric weights" is the type of service, not a K value: "0 2 0 1 0 0"
    // gives TOS 0, k1 2, k2 0 and k3 1. Reading from the wrong position would give k1 0.
    EXPECT_EQ(in->k1, 2);
    EXPECT_EQ(in->k2, 0);
    EXPECT_EQ(in->k3, 1);
    // A disabled active timer is stored as -1, which keeps it apart from a configured number of
    // minutes and from the default of 3.
    EXPECT_EQ(in->active_time, -1);
    // "redistribute maximum-prefix" is a limit on the instance, not a source of routes, though it
    // starts with the same word as "redistribute ospf 5" on the next line of the text.
    EXPECT_EQ(in->redistribution_limit.maximum_prefixes, 500);
    EXPECT_EQ(in->redistribution_limit.threshold, 80);
    EXPECT_EQ(in->redistribution_limit.warning_only, 1);
    ASSERT_EQ(prg_list_size(in->redistribution->ospf_lptr), 1);
    // The 5 is the OSPF process redistributed from, not EIGRP's own number. The match words fill
    // one field per route type, so that "internal" and "external 1" can hold together.
    const RtrT_Redist_Metrics_IGRP *ospf = at<RtrT_Redist_Metrics_IGRP>(in->redistribution->ospf_lptr, 0);
    EXPECT_EQ(ospf->process_number, 5);
    EXPECT_EQ(ospf->match_internal, 2) << "all internal routes";
    EXPECT_EQ(ospf->match_external, 3) << "external type 1";
    EXPECT_EQ(ospf->match_nssa_external, 0) << "not named: not matched";
    // These come from "distance eigrp 80 160". The per-prefix "distance 95" before it goes to the
    // list checked next and must not change either number.
    EXPECT_EQ(in->internal_admin_weight, 80);
    EXPECT_EQ(in->external_admin_weight, 160);
    // The statement's parts are distance, source address, wildcard and access list, in that order;
    // the final 15 is a list name kept as text, not another number.
    ASSERT_EQ(prg_list_size(in->prefix_admin_weights), 1);
    const RtrT_Prefix_Admin_Weight *w = at<RtrT_Prefix_Admin_Weight>(in->prefix_admin_weights, 0);
    EXPECT_EQ(w->distance, 95);
    EXPECT_EQ(w->address, Rtr_Address_String_To_Value("10.2.0.0"));
    EXPECT_EQ(w->wildcard, Rtr_Address_String_To_Value("0.0.0.3"));
    EXPECT_STREQ(w->access_list_str, "15");
    // "distribute-list 21 out" names no interface and so is the instance's filter.
    // "distribute-list 20 in Serial0/0" is looked for on the interface further down.
    EXPECT_STREQ(in->send_filter, "21");
    EXPECT_EQ(in->receive_filter, nullptr) << "the interface's filter is the interface's";
    // Of the two offset lists, only the one without an interface, "16 out 20", stays with the
    // instance. The one for Serial0/0 is counted on that interface.
    ASSERT_EQ(prg_list_size(in->offset_lists), 1);
    EXPECT_EQ(at<RtrT_EIGRP_Offset_List>(in->offset_lists, 0)->offset, 20);
    ASSERT_EQ(prg_list_size(in->neighbors), 1);
    EXPECT_STREQ(at<RtrT_EIGRP_Neighbor>(in->neighbors, 0)->interface_name, "Serial0/0");
    ASSERT_EQ(prg_list_size(in->passive_interfaces), 1) << "every covered interface but the one made active";
    EXPECT_STREQ(at<char>(in->passive_interfaces, 0), "GigabitEthernet0/0");

    // What the process statements say of one interface is gathered in that interface's settings,
    // next to what its own block says.
    const RtrT_Interface_EIGRP *se = Rtr_Interface_Settings_EIGRP_Access(intf(d, "Serial0/0"));
    ASSERT_NE(se, nullptr);
    EXPECT_STREQ(se->receive_filter_str, "20");
    ASSERT_EQ(prg_list_size(se->offset_list_lptr), 1);
    // The summary address is written under the interface but names AS 100, so it is kept in the
    // entry of that AS. The trailing 5 is its distance.
    const RtrT_Interface_EIGRP_AS *as = at<RtrT_Interface_EIGRP_AS>(se->as_lptr, 0);
    ASSERT_EQ(prg_list_size(as->summary_lptr), 1);
    EXPECT_STREQ(at<RtrT_EIGRP_Summary_Info>(as->summary_lptr, 0)->mask_text, "255.0.0.0");
    EXPECT_EQ(at<RtrT_EIGRP_Summary_Info>(as->summary_lptr, 0)->distance, 5);
    EXPECT_EQ(Rtr_Interface_Settings_EIGRP_Access(intf(d, "GigabitEthernet0/1")), nullptr) << "outside the networks";

    // The only message is for the short default-metric, with its line number in the text; each
    // other statement must be read without complaint.
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 26: default-metric: unreadable EIGRP process value"), std::string::npos) << m[0];
}

// Each row adds at most one stub statement to the same small process. An empty statement shows the
// values of a process that is no stub.
TEST_F(IgpFeedsTest, EigrpStubFormsAndTheValuesNothingConfigured) {
    const struct {
        const char *statement;
        int32_t receive_only, connected, statics, summary;
    } cases[] = {
        {"", 0, 0, 0, 0},
        {" eigrp stub\n", 0, 1, 0, 1},
        {" eigrp stub receive-only\n", 1, 0, 0, 0},
        {" eigrp stub static connected\n", 0, 1, 1, 0},
        {" eigrp stub redistributed\n", 0, 0, 0, 0},
    };
    // Naming route types replaces the bare statement's pair instead of adding to it: "static
    // connected" leaves summary at 0. "redistributed" has no flag among the four checked here, so
    // all of them stay 0, as without a stub statement.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        RtrT_Router_Desc *d = make(std::string("hostname r1\nrouter eigrp 7\n network 10.0.0.0\n") + c.statement);
        ASSERT_NE(d, nullptr);
        const RtrT_EIGRP_Instance *in = at<RtrT_EIGRP_Instance>(at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0)->instances, 0);
        EXPECT_EQ(in->stub_receive_only, c.receive_only);
        EXPECT_EQ(in->stub_connected, c.connected);
        EXPECT_EQ(in->stub_static, c.statics);
        EXPECT_EQ(in->stub_summary, c.summary);
        // The remaining values are checked in every row because no stub form may change them:
        // EIGRP's default distances of 90 and 170, an active time of 3 and, for the default
        // metric, -1 as the mark of one not given.
        EXPECT_EQ(in->internal_admin_weight, 90);
        EXPECT_EQ(in->external_admin_weight, 170);
        EXPECT_EQ(in->active_time, 3);
        EXPECT_EQ(in->default_metric.bandwidth, -1.0) << "no default metric";
    }
}

// Two processes stand side by side, one with nothing but a network and one with nearly everything
// set, so a value configured for the second that leaked into the first would be seen.
TEST_F(IgpFeedsTest, IgrpProcessRunsWithTheVendorValuesUntilConfigured) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "router igrp 5\n"
                               " network 10.0.0.0\n"
                               "router igrp 6\n"
                               " network 10.0.0.0\n"
                               " default-metric 1544 2000 255 1 1500\n"
                               " timers basic 15 45 0 60\n"
                               " metric weights 0 1 1 1 0 0\n"
                               " variance 4\n"
                               " distance 90\n"
                               " distance 80 10.9.0.0 0.0.255.255\n"
                               " redistribute connected\n"
                               " neighbor 10.1.1.2\n");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->igrp_instance_lptr), 2);
    // These are the values IGRP runs with when nothing is said. They must be filled in when the
    // instance is made, because a zero left in a field could not be told from a configured zero,
    // as the hold-down of the second process shows.
    const RtrT_IGRP_Instance *born = at<RtrT_IGRP_Instance>(d->igrp_instance_lptr, 0);
    EXPECT_EQ(born->k1, 1);
    EXPECT_EQ(born->k2, 0);
    EXPECT_EQ(born->k3, 1);
    EXPECT_EQ(born->variance, 1.0);
    EXPECT_EQ(born->update_interval, 90.0);
    EXPECT_EQ(born->invalid_interval, 270.0);
    EXPECT_EQ(born->holddown_interval, 280.0);
    EXPECT_EQ(born->flush_interval, 630.0);
    EXPECT_EQ(born->admin_weight, 100);
    // The default metric is the exception among the defaults: without a statement there is none,
    // which -1 records.
    EXPECT_EQ(born->default_metric.bandwidth, -1.0);

    const RtrT_IGRP_Instance *set = at<RtrT_IGRP_Instance>(d->igrp_instance_lptr, 1);
    EXPECT_EQ(set->default_metric.bandwidth, 1544.0);
    EXPECT_EQ(set->default_metric.mtu, 1500.0);
    // "timers basic 15 45 0 60" gives update, invalid, hold-down and flush in that order. The 0 in
    // third place must replace the default of 280 and not be taken for a missing value.
    EXPECT_EQ(set->update_interval, 15.0);
    EXPECT_EQ(set->holddown_interval, 0.0) << "a configured 0 is kept";
    EXPECT_EQ(set->flush_interval, 60.0);
    // From "metric weights 0 1 1 1 0 0", whose first number is the type of service. k2 is the one
    // checked, since k1 and k3 equal their defaults and would prove nothing.
    EXPECT_EQ(set->k2, 1);
    EXPECT_EQ(set->variance, 4.0);
    // "distance 90" sets the process's own value. "distance 80" with an address and wildcard comes
    // after it and must only add an entry to the per-prefix list, not turn 90 into 80.
    EXPECT_EQ(set->admin_weight, 90);
    EXPECT_EQ(prg_list_size(set->prefix_admin_weights), 1);
    EXPECT_NE(set->redistribution->connected_ptr, nullptr);
    ASSERT_EQ(prg_list_size(set->neighbors), 1);
    // The neighbour is kept as the address text, not as a number.
    EXPECT_STREQ(at<char>(set->neighbors, 0), "10.1.1.2");
}

/* The statements EIGRP and IGRP share land in the same fields of either protocol's instance, the
 * interface's filter in that protocol's interface settings. */
template <typename Instance, typename Settings>
void expect_shared_grp_statements(const Instance *in, const Settings *se) {
    // A failed ASSERT here leaves only this helper, not the calling test, so nothing after the
    // call may rely on its checks having passed.
    ASSERT_NE(in, nullptr);
    // The default metric's bandwidth is 10000 and the one given with "redistribute static" further
    // down is 1000, so a mix-up of the two metrics would be seen in either check.
    EXPECT_EQ(in->default_metric.bandwidth, 10000.0);
    EXPECT_EQ(in->default_metric.mtu, 1500.0);
    EXPECT_EQ(in->variance, 3);
    EXPECT_EQ(in->maximum_paths, 6);
    EXPECT_EQ(in->tos, 0);
    EXPECT_EQ(in->k1, 2);
    EXPECT_EQ(in->k3, 1);
    ASSERT_EQ(prg_list_size(in->prefix_admin_weights), 1);
    EXPECT_EQ(at<RtrT_Prefix_Admin_Weight>(in->prefix_admin_weights, 0)->distance, 95);
    // The redistribution carries both a metric and a route map. The policy must be found after the
    // five metric numbers, and although the route map is defined only at the end of the text.
    ASSERT_NE(in->redistribution->static_ptr, nullptr);
    EXPECT_EQ(in->redistribution->static_ptr->bandwidth, 1000.0);
    EXPECT_NE(in->redistribution->static_ptr->policy_ptr, nullptr);
    ASSERT_EQ(prg_list_size(in->redistribution->ospf_lptr), 1);
    EXPECT_EQ(at<RtrT_Redist_Metrics_IGRP>(in->redistribution->ospf_lptr, 0)->match_internal, 2);
    EXPECT_STREQ(in->send_filter, "21");
    EXPECT_EQ(in->receive_filter, nullptr) << "the interface's filter is the interface's";
    // The filter for Serial0/0 is inbound only: "20" goes to the receive side and the send side
    // stays null, while the instance has the reverse, a send filter and no receive filter.
    ASSERT_NE(se, nullptr);
    EXPECT_STREQ(se->receive_filter_str, "20");
    EXPECT_EQ(se->send_filter_str, nullptr);
}

TEST_F(IgpFeedsTest, EigrpAndIgrpReadTheStatementsTheyShareAlike) {
    // The same string goes under both "router" lines, so any difference in the records comes from
    // the protocol's reader and not from the text.
    const std::string shared = " network 10.0.0.0\n"
                               " redistribute static metric 1000 100 255 1 1500 route-map S2G\n"
                               " redistribute ospf 5 match internal\n"
                               " default-metric 10000 100 255 1 1500\n"
                               " variance 3\n"
                               " maximum-paths 6\n"
                               " metric weights 0 2 0 1 0 0\n"
                               " distance 95 10.2.0.0 0.0.0.3 15\n"
                               " distribute-list 20 in Serial0/0\n"
                               " distribute-list 21 out\n";
    const std::string head = "hostname r1\n"
                             "interface Serial0/0\n"
                             " ip address 10.2.0.1 255.255.255.252\n";
    // The lists and the route map stand after the process that names them, so the process
    // statements refer to names not yet defined at that point in the text.
    const std::string tail = "route-map S2G permit 10\naccess-list 20 permit any\naccess-list 21 permit any\n";
    {
        SCOPED_TRACE("EIGRP");
        RtrT_Router_Desc *d = make(head + "router eigrp 7\n" + shared + tail);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(prg_list_size(d->eigrp_process_lptr), 1);
        expect_shared_grp_statements(at<RtrT_EIGRP_Instance>(at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0)->instances, 0),
                                     Rtr_Interface_Settings_EIGRP_Access(intf(d, "Serial0/0")));
        // Serial0/0 lies in the process's network, so it gets settings of the protocol that runs.
        // This check makes sure that the shared reading does not also create settings of the other
        // protocol; the IGRP half checks the reverse.
        EXPECT_EQ(Rtr_Interface_Settings_IGRP_Access(intf(d, "Serial0/0")), nullptr);
    }
    {
        SCOPED_TRACE("IGRP");
        RtrT_Router_Desc *d = make(head + "router igrp 7\n" + shared + tail);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(prg_list_size(d->igrp_instance_lptr), 1);
        expect_shared_grp_statements(at<RtrT_IGRP_Instance>(d->igrp_instance_lptr, 0),
                                     Rtr_Interface_Settings_IGRP_Access(intf(d, "Serial0/0")));
        EXPECT_EQ(Rtr_Interface_Settings_EIGRP_Access(intf(d, "Serial0/0")), nullptr);
    }
}

// IOS IS-IS "maximum-paths N" and "redistribute maximum-prefix N [PERCENT] [warning-only |
// withdraw]": the last readable limit is the process's; an unreadable one changes nothing and is
// reported, and trailing words are reported with the limit kept.
TEST_F(IgpFeedsTest, IsisMultipathAndRedistributionLimit) {
    // Three limits in a row: a full one, one that replaces it with other options, and one that
    // can't be read.
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "router isis\n"
                               " net 49.0001.0000.0000.0001.00\n"
                               " maximum-paths 8\n"
                               " redistribute maximum-prefix 100 50 warning-only\n"
                               " redistribute maximum-prefix 5000 withdraw\n"
                               " redistribute maximum-prefix lots\n");
    ASSERT_NE(d, nullptr);
    const RtrT_ISIS_Instance *in = at<RtrT_ISIS_Instance>(d->isis_instance_lptr, 0);
    EXPECT_EQ(in->maximum_paths, 8);
    ASSERT_NE(in->redistribution_limit, nullptr);
    EXPECT_EQ(in->redistribution_limit->maximum_prefixes, 5000);
    EXPECT_EQ(in->redistribution_limit->threshold, 0) << "no percentage: no warning threshold";
    EXPECT_EQ(in->redistribution_limit->warning_only, 0) << "the second statement replaces the first";
    EXPECT_EQ(in->redistribution_limit->withdraw, 1);
    std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 7: redistribute"), std::string::npos) << m[0];

    // The first router's message would otherwise still be counted when the second router's
    // messages are checked below.
    Ets_Msg_Entries_Clear();
    // "soon" follows a limit that can be read, and 99 is a readable number outside the accepted
    // range: two different reasons for a report with different effects on the value.
    RtrT_Router_Desc *t = make("hostname r2\n"
                               "router isis\n"
                               " net 49.0001.0000.0000.0002.00\n"
                               " redistribute maximum-prefix 300 75 withdraw soon\n"
                               " maximum-paths 99\n",
                               "r2.cfg");
    ASSERT_NE(t, nullptr);
    const RtrT_ISIS_Instance *tin = at<RtrT_ISIS_Instance>(t->isis_instance_lptr, 0);
    ASSERT_NE(tin->redistribution_limit, nullptr);
    // The number and percentage before the unknown word are kept, unlike in the first text, where
    // the limit itself could not be read and nothing was taken.
    EXPECT_EQ(tin->redistribution_limit->maximum_prefixes, 300);
    EXPECT_EQ(tin->redistribution_limit->threshold, 75);
    EXPECT_NE(tin->maximum_paths, 99) << "out of range: not read";
    m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("line 4: redistribute"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("line 5: maximum-paths"), std::string::npos) << m[1];
}

// The same instance record is filled from an IOS and a JunOS text. The IOS half pairs statements
// with and without a level, to show which of the per-level fields each one reaches.
TEST_F(IgpFeedsTest, IsisProcessStatementsOfBothSyntaxes) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.1.0.1 255.255.255.0\n"
                               " ip router isis\n"
                               "router isis\n"
                               " net 49.0001.0000.0000.0001.00\n"
                               " redistribute static ip level-2 route-map S2I metric-type external\n"
                               " summary-address 10.0.0.0 255.0.0.0\n"
                               " summary-address 172.16.0.0 255.255.0.0 level-1-2\n"
                               " max-lsp-lifetime 65000\n"
                               " lsp-refresh-interval level-1 64000\n"
                               " set-overload-bit on-startup wait-for-bgp suppress interlevel external\n"
                               " area-password AKEY\n"
                               " domain-password DKEY\n"
                               " spf-interval level-2 5 50 200\n"
                               " hostname dynamic\n"
                               " distance 100 10.1.0.0 0.0.0.255\n"
                               " set-overload-bit on-startup 2\n"
                               "route-map S2I permit 10\n");
    ASSERT_NE(d, nullptr);
    const RtrT_ISIS_Instance *in = at<RtrT_ISIS_Instance>(d->isis_instance_lptr, 0);
    ASSERT_NE(in->redistribution->static_ptr, nullptr);
    // Levels are stored as numbers of their own: "level-2" is 1 here and "level-1-2" is 2 in the
    // second summary below, so the stored value is not the digit written in the text.
    EXPECT_EQ(in->redistribution->static_ptr->metrics.target_level, 1);
    EXPECT_NE(in->redistribution->static_ptr->metrics.policy_ptr, nullptr) << "the route map after the metric type";
    ASSERT_EQ(prg_list_size(in->summary_addresses), 2);
    EXPECT_EQ(at<RtrT_ISIS_Summary_Address>(in->summary_addresses, 0)->level, 1) << "level-2 unless named";
    EXPECT_EQ(at<RtrT_ISIS_Summary_Address>(in->summary_addresses, 0)->mask, Rtr_Address_String_To_Value("255.0.0.0"));
    EXPECT_EQ(at<RtrT_ISIS_Summary_Address>(in->summary_addresses, 1)->level, 2);
    // "max-lsp-lifetime" names no level and sets both. "lsp-refresh-interval level-1" sets one,
    // and level 2 keeps the default of 900 seconds.
    EXPECT_EQ(in->lsp_max_lifetime_level_1, 65000.0);
    EXPECT_EQ(in->lsp_max_lifetime_level_2, 65000.0);
    EXPECT_EQ(in->lsp_refresh_interval_level_1, 64000.0);
    EXPECT_EQ(in->lsp_refresh_interval_level_2, 900.0) << "level-1 only";
    EXPECT_EQ(in->overload_bit, 1);
    EXPECT_EQ(in->overload_timeout, -2.0) << "wait for BGP; the unreadable second statement changes nothing";
    // "suppress interlevel external" names both kinds of route, which the field holds as the
    // single value 2.
    EXPECT_EQ(in->overload_suppress, 2);
    EXPECT_STREQ(in->area_password, "AKEY");
    EXPECT_STREQ(in->domain_password, "DKEY");
    // The three numbers of "spf-interval level-2 5 50 200" are the maximum spacing between runs,
    // the first wait and the step by which later waits grow, stored in that order whatever the
    // field names suggest.
    EXPECT_EQ(in->spf_level_2->minimum_interval, 5.0);
    EXPECT_EQ(in->spf_level_2->initial_wait, 50.0);
    EXPECT_EQ(in->spf_level_2->wait_increment, 200.0);
    EXPECT_NE(in->spf_level_1->minimum_interval, 5.0) << "level-2 only";
    EXPECT_EQ(in->dynamic_hostname, 1);
    // 115 is the IS-IS default and proves that "distance 100" with an address and wildcard went to
    // the per-prefix list alone.
    EXPECT_EQ(in->admin_weight, 115) << "a per-prefix distance is not the process's";
    EXPECT_EQ(prg_list_size(in->prefix_admin_weights), 1);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 18: set-overload-bit: unreadable IS-IS process value"), std::string::npos) << m[0];

    // The policies are defined after the protocol block that names them, and the export statement
    // uses a bracketed list, which must become two entries.
    RtrT_Router_Desc *j = make("system { host-name j1; }\n"
                               "protocols {\n"
                               "    isis {\n"
                               "        overload timeout 300;\n"
                               "        import IMP;\n"
                               "        export [ EXP1 EXP2 ];\n"
                               "        level 1 authentication-key \"k1\";\n"
                               "        level 2 authentication-key \"k2\";\n"
                               "        interface ge-0/0/0.0;\n"
                               "    }\n"
                               "}\n"
                               "policy-options {\n"
                               "    policy-statement IMP { then accept; }\n"
                               "    policy-statement EXP1 { then accept; }\n"
                               "    policy-statement EXP2 { then accept; }\n"
                               "}\n",
                               "j1.conf");
    ASSERT_NE(j, nullptr);
    const RtrT_ISIS_Instance *jin = at<RtrT_ISIS_Instance>(j->isis_instance_lptr, 0);
    EXPECT_EQ(jin->overload_bit, 1);
    EXPECT_EQ(jin->overload_timeout, 300.0);
    // The names are kept as separate strings in the order written, which for JunOS is the order
    // the policies are evaluated in; the second export entry is therefore EXP2.
    ASSERT_EQ(prg_list_size(jin->route_policies_in), 1);
    EXPECT_STREQ(at<char>(jin->route_policies_in, 0), "IMP");
    ASSERT_EQ(prg_list_size(jin->route_policies_out), 2);
    EXPECT_STREQ(at<char>(jin->route_policies_out, 1), "EXP2");
    // JunOS has a key per level where IOS has area and domain passwords. The level 1 key fills the
    // area password and the level 2 key the domain password, matching the levels the IOS
    // statements protect.
    EXPECT_STREQ(jin->area_password, "k1");
    EXPECT_STREQ(jin->domain_password, "k2");
    EXPECT_EQ(jin->admin_weight, 0) << "JunOS has a preference per level, not one distance";
    EXPECT_EQ(jin->maximum_area_addresses, 0);
}

// OSPF, RIP and BGP each take "distance" with an address and wildcard, and their entries share one
// record type. The RIP process has all three cases in a row: per-prefix, process-wide and one that
// can't be read.
TEST_F(IgpFeedsTest, PerPrefixDistancesOfEveryProtocol) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.1.0.1 255.255.255.0\n"
                               "router ospf 1\n"
                               " network 10.1.0.0 0.0.0.255 area 0\n"
                               " distance 105 10.1.0.2 0.0.0.0 OSPF-SRC\n"
                               "router rip\n"
                               " network 10.0.0.0\n"
                               " distance 121 10.1.0.0 0.0.0.255\n"
                               " distance 130\n"
                               " distance 99 10.1.0.0\n"
                               "router bgp 65001\n"
                               " distance 25 192.0.2.0 0.0.0.255 7\n"
                               " address-family ipv4 vrf V\n"
                               "  distance 26 192.0.2.0 0.0.0.255\n"
                               " exit-address-family\n");
    ASSERT_NE(d, nullptr);
    const RtrT_OSPF_Instance *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    // The list named at the end of the statement, OSPF-SRC, is a word and not a number, so the
    // field must hold any name.
    ASSERT_EQ(prg_list_size(ospf->prefix_admin_weights), 1);
    EXPECT_EQ(at<RtrT_Prefix_Admin_Weight>(ospf->prefix_admin_weights, 0)->distance, 105);
    EXPECT_STREQ(at<RtrT_Prefix_Admin_Weight>(ospf->prefix_admin_weights, 0)->access_list_str, "OSPF-SRC");
    const RtrT_RIP_Instance *rip = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0);
    ASSERT_EQ(prg_list_size(rip->prefix_admin_weights), 1);
    EXPECT_EQ(at<RtrT_Prefix_Admin_Weight>(rip->prefix_admin_weights, 0)->wildcard, Rtr_Address_String_To_Value("0.0.0.255"));
    EXPECT_EQ(rip->admin_distance, 130);
    ASSERT_NE(d->bgp_ptr, nullptr);
    int32_t weights = 0;
    // The families are searched for their distances instead of being taken by index. One without
    // any is passed over, and the VRF name tells which of the two distances to expect: 25 without
    // a VRF, 26 within V.
    for (int32_t i = 0; i < prg_list_size(d->bgp_ptr->af_lptr); ++i) {
        const RtrT_BGP_Address_Family *af = at<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, i);
        const PrgT_List *list = af->global_af_props_ptr->admin_weight_lptr;
        if (prg_list_size(list) == 0) continue;
        ++weights;
        // The cast only lets at() take the list; the entry is read, not changed.
        const RtrT_Prefix_Admin_Weight *w = at<RtrT_Prefix_Admin_Weight>(const_cast<PrgT_List *>(list), 0);
        EXPECT_EQ(w->distance, af->vrf_name == nullptr ? 25 : 26);
    }
    // Without this count the loop would pass with every list empty, as it checks nothing for a
    // family it skips.
    EXPECT_EQ(weights, 2);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 11: distance: unreadable RIP process value"), std::string::npos) << m[0];
}

// Five families with dampening written in every form: bare, with four numbers, with a route map,
// with a half-life alone, and not at all. Each must get its own values and none of its
// neighbours'.
TEST_F(IgpFeedsTest, EveryBgpFamilyBlockIsAFamilyWithItsOwnDampening) {
    RtrT_Router_Desc *d = make("hostname pe1\n"
                               "router bgp 65001\n"
                               " bgp dampening\n"
                               " neighbor 192.0.2.1 remote-as 65001\n"
                               " address-family vpnv4\n"
                               "  neighbor 192.0.2.1 activate\n"
                               "  bgp dampening 20 800 2500 80\n"
                               " exit-address-family\n"
                               " address-family ipv4 vrf A\n"
                               "  bgp dampening route-map DAMP\n"
                               " exit-address-family\n"
                               " address-family ipv4 vrf B\n"
                               "  bgp dampening 10\n"
                               " exit-address-family\n"
                               " address-family ipv4 vrf C\n"
                               " exit-address-family\n"
                               " address-family ipv6\n"
                               " exit-address-family\n");
    ASSERT_NE(d, nullptr);
    // The statements outside any family make the IPv4 family, which is why five are expected from
    // five family headers of which one, IPv6, is not kept.
    ASSERT_EQ(prg_list_size(d->bgp_ptr->af_lptr), 5) << "IPv4, VPNv4 and three VRFs; IPv6 is not modelled";
    // The rows follow the order of the text, with the family of the process itself first, and are
    // compared by index. -1 stands for a value that is not set.
    const struct {
        int32_t af;
        const char *vrf;
        int32_t half_life, reuse, suppress, max_suppress;
        const char *policy;
    } rows[] = {
        {1, nullptr, 15, 750, 2000, 60, nullptr}, /* a bare statement: the vendor's values */
        {2, nullptr, 20, 800, 2500, 80, nullptr}, {1, "A", -1, -1, -1, -1, "DAMP"},
        {1, "B", 10, 750, 2000, 40, nullptr}, /* a half-life alone: four of them at most */
        {1, "C", -1, -1, -1, -1, nullptr},
    };
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const RtrT_BGP_Address_Family *af = at<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, i);
        EXPECT_EQ(af->af, rows[i].af);
        if (rows[i].vrf) EXPECT_STREQ(af->vrf_name, rows[i].vrf);
        else EXPECT_EQ(af->vrf_name, nullptr);
        // VRF B shows how a missing maximum is derived: a half-life of 10 gives 4 * 10 = 40, while
        // reuse and suppress keep 750 and 2000. The bare statement's 15 gives 60 by the same rule.
        const RtrT_BGP_Dampening &damp = af->global_af_props_ptr->dampening;
        EXPECT_EQ(damp.half_life, rows[i].half_life);
        EXPECT_EQ(damp.reuse, rows[i].reuse);
        EXPECT_EQ(damp.suppress, rows[i].suppress);
        EXPECT_EQ(damp.max_suppress_time, rows[i].max_suppress);
        // With a route map the numbers stay unset, since the policy decides them. VRF C has
        // neither numbers nor policy, so the process's own dampening is not passed down to it.
        if (rows[i].policy) {
            ASSERT_EQ(prg_list_size(damp.route_policy_lptr), 1);
            EXPECT_STREQ(at<char>(damp.route_policy_lptr, 0), rows[i].policy);
        } else {
            EXPECT_EQ(prg_list_size(damp.route_policy_lptr), 0);
        }
    }
    // The settings live in each family's own properties; no separate template list is made for
    // them.
    EXPECT_EQ(d->damping_template_lptr, nullptr);
}

// Tracked objects are defined by number at the top and used by number in the VRRP and HSRP groups.
// The objects name one interface in three spellings, all before the interface itself appears in
// the text.
TEST_F(IgpFeedsTest, TrackedObjectsGiveVrrpAndHsrpTheirInterface) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "track 1 interface GigabitEthernet0/0 line-protocol\n"
                               " delay up 5\n"
                               "track 2 interface Gi0/0 ip routing\n"
                               "track 3 ip route 10.0.0.0 255.0.0.0 reachability\n"
                               "track 4 interface Gi0/0 sideways\n"
                               "track 5 interface gigabitethernet 0/0 ip routing\n" /* the name in two words */
                               "interface GigabitEthernet0/0\n"
                               " ip address 198.51.100.1 255.255.255.0\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 10.1.0.2 255.255.255.0\n"
                               " vrrp 1 ip 10.1.0.1\n"
                               " vrrp 1 track 2 decrement 20\n"
                               " vrrp 1 track 3 decrement 10\n"
                               " vrrp 1 track 5 decrement 15\n"
                               " standby 5 ip 10.1.0.5\n"
                               " standby 5 track 1 decrement 30\n");
    ASSERT_NE(d, nullptr);
    // Objects 1, 2 and 5 are counted. Object 3 tracks a route, and object 4 has an unknown word
    // after its interface and is reported instead.
    ASSERT_EQ(prg_list_size(d->vrrp_tracked_intf_lptr), 3) << "interface objects only";
    const RtrT_Interface *gi1 = intf(d, "GigabitEthernet0/1");
    const RtrT_VRRP_Group *group = at<RtrT_VRRP_Group>(gi1->vrrp_ptr->group_lptr, 0);
    // The group keeps an entry for each "track" line, 2, 3 and 5 in that order, including the one
    // for a route object. That is why object 5 is at index 2 and why the entry at index 1 has no
    // interface name.
    ASSERT_EQ(prg_list_size(group->tracked_intf_lptr), 3);
    const RtrT_VRRP_Tracked_Interface *t5 = at<RtrT_VRRP_Tracked_Interface>(group->tracked_intf_lptr, 2);
    // "gigabitethernet 0/0" becomes the interface's full name. The space inside it shifts the
    // words after it by one, so the option "ip routing" must be looked for after the number.
    EXPECT_STREQ(t5->intf_name, "GigabitEthernet0/0");
    EXPECT_EQ(t5->tracking_option, 1) << "ip routing, after the name's number";
    const RtrT_VRRP_Tracked_Interface *t2 = at<RtrT_VRRP_Tracked_Interface>(group->tracked_intf_lptr, 0);
    // The abbreviated "Gi0/0" also comes out as the full name, so users of the record can compare
    // names directly.
    EXPECT_STREQ(t2->intf_name, "GigabitEthernet0/0");
    EXPECT_EQ(t2->tracking_option, 1) << "ip routing";
    EXPECT_EQ(t2->priority_cost, 20);
    EXPECT_EQ(at<RtrT_VRRP_Tracked_Interface>(group->tracked_intf_lptr, 1)->intf_name, nullptr) << "a route object";
    const RtrT_HSRP_Group *hsrp = at<RtrT_HSRP_Group>(gi1->hsrp_ptr->group_lptr, 0);
    ASSERT_EQ(prg_list_size(hsrp->tracked_intf_lptr), 1);
    // Object 1 is defined with the full name and reaches the HSRP group through the same numbering
    // that VRRP uses.
    EXPECT_STREQ(at<RtrT_HSRP_Tracked_Interface>(hsrp->tracked_intf_lptr, 0)->intf_name_str, "GigabitEthernet0/0");
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 6: track: unreadable tracked object"), std::string::npos) << m[0];
}

// A flat "set" text in which settings stand on several levels: RIP timers for the whole protocol,
// and a BGP hold time both above the groups and in one of them.
TEST_F(IgpFeedsTest, JunosRipTimersFateSharingAndBgpAboveGroupLevel) {
    RtrT_Router_Desc *d = make("set system host-name j1\n"
                               "set interfaces ge-0/0/0 unit 0 family inet address 10.1.0.1/24\n"
                               "set routing-options autonomous-system 65001\n"
                               "set routing-options fate-sharing group uplinks cost 20\n"
                               "set routing-options fate-sharing group uplinks from 10.1.0.1 to 10.1.0.2\n"
                               "set routing-options fate-sharing group uplinks from 10.1.0.9\n"
                               "set protocols rip update-interval 20\n"
                               "set protocols rip holddown 100\n"
                               "set protocols rip route-timeout 150\n"
                               "set protocols rip preference 110\n"
                               "set protocols rip group site neighbor ge-0/0/0.0\n"
                               "set protocols bgp hold-time 60\n"
                               "set protocols bgp group EXT type external\n"
                               "set protocols bgp group EXT neighbor 192.0.2.1 peer-as 64500\n"
                               "set protocols bgp group EXT2 type external\n"
                               "set protocols bgp group EXT2 hold-time 30\n"
                               "set protocols bgp group EXT2 neighbor 192.0.2.5 peer-as 64501\n",
                               "j1.conf");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->fate_sharing_lptr), 1);
    const RtrT_Fate_Sharing_Group *g = at<RtrT_Fate_Sharing_Group>(d->fate_sharing_lptr, 0);
    EXPECT_STREQ(g->group_name, "uplinks");
    EXPECT_EQ(g->cost, 20);
    // Each "from" makes an entry of its own in the one group named by all three lines. The second
    // has no "to", which is recorded as a null string, not an empty one.
    ASSERT_EQ(prg_list_size(g->address_lptr), 2);
    EXPECT_STREQ(at<RtrT_Fate_Sharing_Address>(g->address_lptr, 0)->to_str, "10.1.0.2");
    EXPECT_EQ(at<RtrT_Fate_Sharing_Address>(g->address_lptr, 1)->to_str, nullptr);

    const RtrT_RIP_Instance *rip = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0);
    EXPECT_EQ(rip->timers->update_interval, 20.0);
    EXPECT_EQ(rip->timers->holddown_interval, 100.0);
    // "route-timeout" is the record's invalid interval.
    EXPECT_EQ(rip->timers->invalid_interval, 150.0);
    // No statement gives the flush interval; it is the sum of the two others, 150 + 100 = 250, so
    // it must be worked out after both have been read.
    EXPECT_EQ(rip->timers->flush_interval, 250.0) << "JunOS drops a route once its timeout and holddown have run";
    EXPECT_EQ(rip->admin_distance, 110);

    ASSERT_EQ(prg_list_size(d->bgp_ptr->neighbor_lptr), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const RtrT_BGP_Neighbor *n = at<RtrT_BGP_Neighbor>(d->bgp_ptr->neighbor_lptr, i);
        // EXT has no hold time of its own, so its neighbour gets 60 from the level above. EXT2
        // sets 30, which its neighbour must keep. Neighbours are told apart by address here, so
        // their order doesn't matter.
        EXPECT_EQ(n->props.hold_time, n->address == Rtr_Address_String_To_Value("192.0.2.1") ? 60 : 30)
            << "the group's own value over the one above it";
    }
}

// Two unrelated readings share the test: NHRP maps as destinations of a multipoint tunnel, and
// IOS-XR's habit of writing interface settings inside the OSPF process.
TEST_F(IgpFeedsTest, MultipointTunnelDestinationsAndIosXrOspfInterfaceSettings) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "interface Tunnel0\n"
                               " ip address 10.40.0.1 255.255.255.0\n"
                               " ip nhrp map 10.40.0.2 198.51.100.20\n"
                               " ip nhrp map 10.40.0.3 198.51.100.30\n"
                               " ip nhrp map multicast dynamic\n"
                               " tunnel source GigabitEthernet0/0\n"
                               " tunnel mode gre multipoint\n"
                               "interface Tunnel1\n"
                               " ip address 10.41.0.1 255.255.255.252\n"
                               " ip nhrp map 10.41.0.2 198.51.100.40\n"
                               " tunnel destination 198.51.100.40\n");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_Tunnel_Params *t0 = intf(d, "Tunnel0")->tunnel_params_ptr;
    ASSERT_NE(t0, nullptr);
    // Two destinations from three map lines: "multicast dynamic" names no address pair and adds
    // none.
    ASSERT_EQ(prg_list_size(t0->multipoint_dest_lptr), 2);
    const auto *dest = at<RtrT_Interface_Tunnel_Multipoint_Dest>(t0->multipoint_dest_lptr, 1);
    // The first address of a map is the one inside the tunnel, the second the physical one it is
    // reached at.
    EXPECT_STREQ(dest->tunnel_address_str, "10.40.0.3");
    EXPECT_STREQ(dest->physical_address_str, "198.51.100.30");
    // Tunnel1 has a readable map as well, but no multipoint mode and a fixed destination, so the
    // mode decides and the map adds nothing.
    EXPECT_EQ(prg_list_size(intf(d, "Tunnel1")->tunnel_params_ptr->multipoint_dest_lptr), 0) << "a point-to-point tunnel";

    RtrT_Router_Desc *xr = make("hostname xr1\n"
                                "interface GigabitEthernet0/0/0/0\n"
                                " ipv4 address 10.5.0.1 255.255.255.0\n"
                                "interface GigabitEthernet0/0/0/1\n"
                                " ipv4 address 10.6.0.1 255.255.255.0\n"
                                "router ospf CORE\n"
                                " area 0\n"
                                "  interface GigabitEthernet0/0/0/0\n"
                                "   cost 25\n"
                                "   network point-to-point\n"
                                "   hello-interval 5\n"
                                "  !\n"
                                "  interface GigabitEthernet0/0/0/1\n"
                                "   passive enable\n"
                                "  !\n"
                                " !\n",
                                "xr1.cfg");
    ASSERT_NE(xr, nullptr);
    // The settings are written three levels down, under process, area and interface, yet must be
    // found on the interface's own record, where IOS settings written under the interface would
    // be.
    const RtrT_Interface_OSPF *g0 = Rtr_Interface_Settings_OSPF_Access(intf(xr, "GigabitEthernet0/0/0/0"));
    ASSERT_NE(g0, nullptr);
    EXPECT_EQ(g0->cost, 25);
    EXPECT_EQ(g0->network_type, 0);
    EXPECT_EQ(g0->hello_interval, 5.0);
    // Checked on both interfaces because "passive enable" stands in the second block only; a block
    // that was not closed properly would let settings cross from one interface to the other.
    EXPECT_EQ(g0->passive, 0);
    const RtrT_Interface_OSPF *g1 = Rtr_Interface_Settings_OSPF_Access(intf(xr, "GigabitEthernet0/0/0/1"));
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->passive, 1);
}

} // namespace
