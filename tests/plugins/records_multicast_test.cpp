/* Multicast records the stand-in plugins build: IOS global and interface statements (vendor
 * profile 1), JunOS braces and "set" statements (profile 2), abbreviations, malformed statements
 * reported with their line, and nothing made for a configuration without multicast. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "multicast/rtr_mc_intf.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"
#include "prg.h"

namespace {

// Each test turns a configuration text into a device and compares the records made from it. build
// parses the text into config_ and makes device_ from that; the checks then reach the records
// through the returned router description or, by interface name, through intf, while
// config_.issues tells what was reported. A further build overwrites both members, so a test that
// loops over texts releases device_ before building again. The pool count taken in SetUp and
// compared in TearDown makes each test also a check that its device was given back whole.
class McPluginTest : public ::testing::Test {
protected:
    // Counted before the test builds anything, so pools that are already live for other reasons
    // cancel out and the difference is the test's own.
    void SetUp() override { pools_ = prg_mem_pools_live_total(); }
    void TearDown() override {
        // The release has to come before the count, which would otherwise include the device's own
        // pools. GoogleTest runs TearDown after a failed ASSERT too, so a test that stops early
        // still gives its device back. device_ may be nullptr here, when a build yielded no
        // device.
        rtrrec::release_device(device_);
        EXPECT_EQ(prg_mem_pools_live_total(), pools_);
    }
    // Parses first and builds second, as the builder takes the parsed configuration. The result is
    // the router description inside device_, or nullptr when no device came out; the caller
    // borrows it, since device_ keeps the ownership. The old device_ is overwritten without a
    // release, so a caller that builds twice must release it beforehand.
    RtrT_Router_Desc *build(const char *text) {
        config_ = rtrcfg::parse_any(text);
        device_ = rtrrec::build_device(config_, "r.cfg");
        return device_ ? Rtr_Device_Router_Get(device_) : nullptr;
    }
    // Looks the interface up by its full name in the device of the last build, so it needs a build
    // that succeeded. Names have to be given as the records spell them: a text's "Gi0/0" is found
    // as "GigabitEthernet0/0" and NX-OS "loopback0" as "Loopback0".
    RtrT_Interface *intf(const char *name) {
        return Rtr_Description_Interface_By_Name_Access(Rtr_Device_Router_Get(device_), name);
    }
    // Gives element i, counted from 0, as a T. The lists carry no element type, so nothing checks
    // the cast: T must be the type stored in that very list, such as RtrT_MC_PIM_Static_RP for
    // static_rp_lptr, or char for a list of prefix strings. It is static, which lets lambdas
    // without a capture call it.
    template <typename T>
    static T *at(PrgT_List *list, int32_t i) {
        return static_cast<T *>(prg_list_access(list, i));
    }
    // Turns a C string that may be missing into a std::string. EXPECT_EQ on two char pointers
    // would compare addresses, and a std::string must not be made from nullptr; this way the text
    // is compared, and a missing value shows as "<null>" in a failure message.
    static std::string str(const char *s) { return s ? s : "<null>"; }

    // Kept as a member because the tests read its issues after build has returned. Each build
    // assigns a new one, so in a loop the issues are those of the current case alone.
    rtrcfg::DeviceConfig config_;
    // Owned by the fixture. It is nullptr until the first build, and the looping tests hand that
    // nullptr to release_device on their first pass, so release_device has to accept it.
    RtrT_Device *device_ = nullptr;
    int64_t pools_ = 0;
};

// Puts the global IOS statements into one configuration and follows each to its record: routing
// and RPF, then PIM, then MSDP. Several checks concern values no statement gives, which must come
// out as the defaults or as "not set". The text also repeats or combines statements about one
// route or one peer, to show which replace each other and which add up.
TEST_F(McPluginTest, IosDeviceStatements) {
    RtrT_Router_Desc *d = build("hostname r1\n"
                                "ip multicast-routing distributed\n"
                                "ip multicast multipath\n"
                                "ip multicast route-limit 5000 4000\n"
                                "ip multicast rpf interval 20 route-map RPF\n"
                                "ip multicast rpf backoff 100 1000 disable\n"
                                "ip mroute 10.1.0.0 255.255.0.0 10.0.0.1\n"
                                "ip mroute 10.2.0.0 255.255.0.0 ospf 7 route-map M Serial0 90\n"
                                "ip mroute 10.1.0.0 255.255.0.0 10.0.0.9\n"
                                "ip dvmrp route-limit 9000\n"
                                "ip pim rp-address 1.1.1.1 10 override\n"
                                "ip pim rp-address 2.2.2.2\n"
                                "ip pim send-rp-announce Loopback 0 scope 10 group-list 11 interval 40 bidir\n"
                                "ip pim send-rp-discovery scope 12\n"
                                "ip pim rp-announce-filter rp-list 12 group-list 13\n"
                                "ip pim bsr-candidate Loopback0 30 9\n"
                                "ip pim rp-candidate Loopback0 group-list 14 priority 3\n"
                                "ip pim accept-rp auto-rp 15\n"
                                "ip pim spt-threshold infinity group-list 16\n"
                                "ip pim spt-threshold 0\n"
                                "ip pim ssm range 17\n"
                                "ip pim register-rate-limit 3\n"
                                "ip pim accept-register route-map AR\n"
                                "ip pim bidir-enable\n"
                                "ip msdp peer 3.3.3.3 connect-source Loopback0 remote-as 65001\n"
                                "ip msdp sa-filter out 3.3.3.3 list 18 rp-route-map RM\n"
                                "ip msdp filter-sa-request 3.3.3.3 list 19\n"
                                "ip msdp redistribute asn 20\n"
                                "ip msdp default-peer 4.4.4.4\n"
                                "ip msdp cache-sa-state\n"
                                /* the group lists the statements name */
                                "access-list 10 permit 239.10.0.0 0.0.255.255\n"
                                "access-list 11 permit 239.11.0.0 0.0.255.255\n"
                                "access-list 12 permit 239.12.0.0 0.0.255.255\n"
                                "access-list 13 permit 239.13.0.0 0.0.255.255\n"
                                "access-list 14 permit 239.14.0.0 0.0.255.255\n"
                                "access-list 15 permit 239.15.0.0 0.0.255.255\n"
                                "access-list 16 permit 239.16.0.0 0.0.255.255\n"
                                "access-list 17 permit 239.17.0.0 0.0.255.255\n"
                                "access-list 18 permit 239.18.0.0 0.0.255.255\n"
                                "access-list 19 permit 239.19.0.0 0.0.255.255\n");
    ASSERT_NE(d, nullptr);
    // The route maps M, RPF, AR and RM are named but not defined in the text, so this also shows
    // that a reference to an undefined route map is not reported.
    EXPECT_TRUE(config_.issues.empty());
    RtrT_MC *mc = Rtr_Description_MC_Access(d);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->multicast_routing, 1);
    EXPECT_EQ(mc->load_splitting, 1);
    EXPECT_EQ(mc->route_limit, 5000.0);
    EXPECT_EQ(mc->route_limit_threshold, 4000.0);
    // The route-limit statement gives a limit and a threshold but no reuse value; -1.0 marks a
    // value that was not given.
    EXPECT_EQ(mc->route_limit_reuse_value, -1.0);
    ASSERT_EQ(prg_list_size(mc->static_route_lptr), 2) << "the repeated route replaces the first";
    auto *r0 = at<RtrT_MC_Static_Route>(mc->static_route_lptr, 0);
    EXPECT_EQ(str(r0->protocol_str), "ospf");
    EXPECT_EQ(str(r0->process_id_str), "7");
    EXPECT_EQ(str(r0->route_map_str), "M");
    EXPECT_EQ(str(r0->next_hop_str), "Serial0");
    // The number after the next hop is the administrative distance. It must not be mixed up with
    // the 7 after "ospf", which is the process id and is kept as a string.
    EXPECT_EQ(r0->admin_distance, 90);
    EXPECT_EQ(str(at<RtrT_MC_Static_Route>(mc->static_route_lptr, 1)->next_hop_str), "10.0.0.9");
    auto *iv = at<RtrT_MC_RPF_Timers_Interval>(mc->rpf_timers.interval_lptr, 0);
    // The statement's 20 is in seconds and the record holds milliseconds: 20 * 1000 = 20000.
    EXPECT_EQ(iv->interval, 20000);
    EXPECT_EQ(str(iv->route_filter_route_map_str), "RPF");
    // The closing "disable" of "rpf backoff 100 1000 disable" turns the triggered check off, yet
    // the backoff values in the same statement are still stored, as the next check shows with 100.
    EXPECT_EQ(mc->rpf_timers.triggered_check, 0);
    EXPECT_EQ(mc->rpf_timers.min_backoff_interval, 100);
    ASSERT_NE(mc->pim_dvmrp_ptr, nullptr);
    EXPECT_EQ(mc->pim_dvmrp_ptr->route_limit, 9000.0);
    // Only the route limit of 9000 is in the text. The notification value is a default that must
    // be filled in as soon as the DVMRP record exists.
    EXPECT_EQ(mc->pim_dvmrp_ptr->routehog_notification, 10000.0);
    ASSERT_NE(mc->igmp_ptr, nullptr);
    // No global IGMP statement is in the text, yet the device has an IGMP record with the IOS
    // query interval of 60 seconds. The NX-OS test expects 125 at the same place, so the default
    // depends on the system that was recognised.
    EXPECT_EQ(mc->igmp_ptr->timers.query_interval, 60);

    RtrT_MC_PIM *pim = mc->pim_ptr;
    ASSERT_NE(pim, nullptr);
    ASSERT_EQ(prg_list_size(pim->static_rp_lptr), 2);
    auto *rp = at<RtrT_MC_PIM_Static_RP>(pim->static_rp_lptr, 0);
    EXPECT_EQ(rp->address, 0x01010101u);
    EXPECT_EQ(rp->override, 1);
    EXPECT_EQ(str(rp->group_filter_ptr->acl_str), "10");
    // An RP without an access list serves all groups, and that is expressed by having no filter
    // record at all, not by an empty one. Code that reads the filter has to check the pointer
    // first.
    EXPECT_EQ(at<RtrT_MC_PIM_Static_RP>(pim->static_rp_lptr, 1)->group_filter_ptr, nullptr);
    auto *c = at<RtrT_MC_PIM_Auto_RP_Candidate_RP>(pim->auto_rp_ptr->candidate_rp_lptr, 0);
    // The text writes "Loopback 0" as two words. They have to be joined to the interface's name,
    // or the scope that follows would be read from the wrong word.
    EXPECT_EQ(str(c->intf_address_str), "Loopback0");
    EXPECT_EQ(c->scope, 10);
    EXPECT_EQ(c->hello_interval, 40);
    EXPECT_EQ(c->bidirectional, 1);
    EXPECT_EQ(pim->auto_rp_ptr->mapping_agent_ptr->scope, 12);
    // The filter statement names two lists, 12 for the RPs and 13 for the groups; this check
    // catches the two being swapped.
    EXPECT_EQ(str(at<RtrT_MC_PIM_Auto_RP_Announce_Filter>(pim->auto_rp_ptr->announce_filter_lptr, 0)->group_acl_str), "13");
    // "Loopback0 30 9" gives its numbers by position: first the hash mask length, then the
    // priority.
    EXPECT_EQ(pim->bootstrap_ptr->candidate_bsr_ptr->hash_mask_length, 30);
    EXPECT_EQ(pim->bootstrap_ptr->candidate_bsr_ptr->priority, 9);
    EXPECT_EQ(at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(pim->bootstrap_ptr->candidate_rp_lptr, 0)->priority, 3);
    // The word "auto-rp" stands where an RP address could stand, so it is kept as an option of the
    // filter and 15 remains its group list.
    EXPECT_EQ(at<RtrT_MC_PIM_Accept_RP_Filter>(pim->accept_rp_filter_lptr, 0)->spare_option, 1);
    // "infinity" is stored as -2.0, since 0 is a real threshold with a meaning of its own, checked
    // on the next line. The interface rate limits use the same -2.0 for unlimited. The two
    // spt-threshold statements stand side by side because one has a group list and the other has
    // none.
    EXPECT_EQ(at<RtrT_MC_PIM_SPT_Filter>(pim->spt_filter_lptr, 0)->threshold, -2.0);
    EXPECT_EQ(at<RtrT_MC_PIM_SPT_Filter>(pim->spt_filter_lptr, 1)->threshold, 0.0);
    EXPECT_EQ(str(pim->ssm_range_ptr->acl_str), "17");
    EXPECT_EQ(pim->register_rate_limit, 3.0);
    // The accept-register filter acts where registers arrive, at the RP, so it is stored with the
    // local RP record and not directly in the PIM one.
    EXPECT_EQ(str(pim->local_rp_ptr->source_filter_route_map_str), "AR");
    EXPECT_EQ(pim->bidirectional, 1);

    RtrT_MC_MSDP *msdp = mc->msdp_ptr;
    ASSERT_NE(msdp, nullptr);
    auto *peer = at<RtrT_MC_MSDP_Peer>(msdp->peer_lptr, 0);
    EXPECT_EQ(str(peer->local_address_str), "Loopback0");
    EXPECT_EQ(peer->remote_as, 65001);
    EXPECT_EQ(str(peer->message_filter_ptr->group_acl_out_str), "18");
    EXPECT_EQ(str(peer->message_filter_ptr->rp_route_map_out_str), "RM");
    // The text holds no "sa-request" statement for this peer; 1 is expected all the same.
    EXPECT_EQ(peer->request_sa_updates, 1);
    EXPECT_EQ(str(peer->sa_request_filter_acl_str), "19");
    // "redistribute asn 20" names an AS path list, so the 20 belongs in the AS path field and not
    // in that of an access list or route map.
    EXPECT_EQ(str(msdp->redist_filter_ptr->source_as_path_str), "20");
    EXPECT_EQ(prg_list_size(msdp->default_peer_lptr), 1);
    EXPECT_EQ(msdp->cache_sa_state, 1);
}

// Gives four interfaces different roles: GigabitEthernet0/0 carries a wide set of statements, 0/1
// has malformed ones only, 0/2 has no multicast, and 0/3 has rate limits and dense mode. Records
// must appear on 0/0 and 0/3 alone, and the issues must keep the order and the line numbers of the
// text.
TEST_F(McPluginTest, IosInterfaceStatementsAndIssues) {
    RtrT_Router_Desc *d = build("hostname r1\n"
                                "interface GigabitEthernet0/0\n"
                                " ip address 10.0.0.1 255.255.255.0\n"
                                " ip pim sparse-dense-mode\n"
                                " ip pim dr-priority 5\n"
                                " ip pim query-interval 500 msec\n"
                                " ip igmp version 3\n"
                                " ip igmp join-group 239.1.1.1 source 10.9.9.9\n"
                                " ip igmp join-group 239.1.1.1 source 10.9.9.8\n"
                                " ip igmp static-group *\n"
                                " ip igmp query-interval 30\n"
                                " ip multicast ttl-threshold 15\n"
                                " ip multicast boundary 30\n"
                                " ip multicast rate-limit in source-list 9 0\n"
                                " ip cgmp proxy\n"
                                " ip dvmrp metric 1 list 5 ospf 1\n"
                                " ip dvmrp accept-filter 6 100 neighbor-list 7\n"
                                "interface GigabitEthernet0/1\n"
                                " ip address 10.0.1.1 255.255.255.0\n"
                                " ip pim dr-priority lots\n"
                                " ip igmp join-group 300.1.1.1\n"
                                "interface GigabitEthernet0/2\n"
                                " ip address 10.0.2.1 255.255.255.0\n"
                                "interface GigabitEthernet0/3\n"
                                " ip address 10.0.3.1 255.255.255.0\n"
                                " ip pim dense-mode\n"
                                " ip multicast rate-limit out video 256\n"
                                " ip multicast rate-limit in\n"
                                "access-list 5 permit 10.0.0.0 0.255.255.255\n"
                                "access-list 9 permit 10.9.0.0 0.0.255.255\n"
                                "access-list 30 deny 239.255.0.0 0.0.255.255\n"
                                "access-list 30 permit any\n");
    ASSERT_NE(d, nullptr);
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/0"));
    ASSERT_NE(mc, nullptr);
    // The mode is a number: the checks in these tests expect 0 for PIM switched off, 1 for sparse,
    // 2 for dense and 3 for sparse-dense.
    EXPECT_EQ(mc->pim_ptr->mode, 3);
    EXPECT_EQ(mc->pim_ptr->priority, 5);
    // The hello interval is held in milliseconds, so "500 msec" is stored as it stands. A value in
    // seconds has to be multiplied, as the IOS-XR test shows with 45 becoming 45000.
    EXPECT_EQ(mc->pim_ptr->hello_interval, 500);
    EXPECT_EQ(mc->igmp_ptr->version, 3);
    ASSERT_EQ(prg_list_size(mc->igmp_ptr->member_group_lptr), 1);
    EXPECT_EQ(prg_list_size(at<RtrT_MC_IGMP_Member_Group>(mc->igmp_ptr->member_group_lptr, 0)->source_lptr), 2);
    // "static-group *" names no address, so it sets this flag and adds no group.
    EXPECT_EQ(mc->igmp_ptr->fast_switch_all, 1);
    EXPECT_EQ(mc->igmp_ptr->timers.query_interval, 30);
    // Because the interface gives a query interval of 30 itself, its timers no longer follow the
    // router's and this flag must drop to 0. Were it left at 1, the record would claim that the 30
    // does not apply.
    EXPECT_EQ(mc->igmp_ptr->timers_same_as_router, 0);
    EXPECT_EQ(mc->ttl_threshold, 15);
    EXPECT_EQ(str(mc->admin_scoping_ptr->acl_str), "30");
    /* A rate of 0, given or left out, permits no traffic: written as 0, not as unlimited. */
    EXPECT_EQ(mc->rate_limit_filter_ptr->rate_limit_in, 0.0);
    EXPECT_EQ(str(mc->rate_limit_filter_ptr->source_acl_in_str), "9");
    EXPECT_EQ(mc->cgmp_proxy, 1);
    // In "metric 1 list 5 ospf 1" the first number is the metric, the list restricts the routes,
    // and the protocol comes last; the two checks below make sure that the list and the protocol
    // land in their own fields.
    auto *route = at<RtrT_MC_PIM_DVMRP_Route>(mc->pim_dvmrp_ptr->route_lptr, 0);
    EXPECT_EQ(str(route->protocol_str), "ospf");
    EXPECT_EQ(str(route->route_filter_acl_str), "5");
    // "accept-filter 6 100 neighbor-list 7" holds three numbers in a row of meanings: a route
    // list, an administrative distance and, after its keyword, the neighbours' list.
    auto *filter = at<RtrT_MC_PIM_DVMRP_Route_Filter>(mc->pim_dvmrp_ptr->route_filter_lptr, 0);
    EXPECT_EQ(filter->admin_distance, 100);
    EXPECT_EQ(str(filter->neighbor_filter_acl_str), "7");
    /* Unreadable statements are reported with their line and leave nothing behind. */
    EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/1")), nullptr);
    // Two issues come from GigabitEthernet0/1 and one from 0/3. The ASSERT protects the indexing
    // that follows, since reading issues[2] from a shorter vector would be undefined.
    ASSERT_EQ(config_.issues.size(), 3u);
    EXPECT_EQ(config_.issues[0].line, 20);
    EXPECT_EQ(config_.issues[0].reason, "bad priority");
    EXPECT_EQ(config_.issues[1].reason, "bad group address");
    /* A limit of video sessions only is no limit of all traffic: reported, not written. */
    EXPECT_EQ(config_.issues[2].line, 27);
    EXPECT_EQ(config_.issues[2].statement, "ip multicast rate-limit out video 256");
    EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/2")), nullptr);
    // The refused rate limit stands on the same interface as "ip pim dense-mode"; the report must
    // not cost the interface its PIM record.
    EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/3"))->mode, 2);
    const RtrT_MC_Rate_Limit_Filter *limits = Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/3"))->rate_limit_filter_ptr;
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->rate_limit_out, -2.0) << "unlimited: the video-only limit is not written";
    EXPECT_EQ(limits->rate_limit_in, 0.0) << "no rate given: the default of 0 kbit/s";
    EXPECT_NE(Rtr_Interface_MC_IGMP_Access(intf("GigabitEthernet0/3")), nullptr) << "IGMP runs with PIM";
    // The device's multicast record exists because its interfaces run multicast, so its presence
    // alone does not mean that routing is enabled; the flag has to be read for that.
    EXPECT_EQ(Rtr_Description_MC_Access(d)->multicast_routing, 0) << "no ip multicast-routing";
}

/* A dense-mode interface's proxy-register filter, by access list or route map, the later
 * statement replacing the earlier; the words after another mode are reported, the mode kept. */
TEST_F(McPluginTest, IosDenseModeProxyRegister) {
    build("hostname r1\n"
          "interface GigabitEthernet0/0\n"
          " ip pim dense-mode proxy-register list 40\n"
          "interface GigabitEthernet0/1\n"
          " ip pim dense-mode proxy-register list 42\n"
          " ip pim dense-mode proxy-reg route-map PROXY\n"
          "interface GigabitEthernet0/2\n"
          " ip pim sparse-mode proxy-register list 41\n"
          "access-list 40 permit 239.40.0.0 0.0.255.255\n"
          "access-list 42 permit 239.42.0.0 0.0.255.255\n");
    const RtrT_Interface_MC_PIM *by_list = Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/0"));
    const RtrT_Interface_MC_PIM *by_map = Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/1"));
    const RtrT_Interface_MC_PIM *sparse = Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/2"));
    // The three pointers are read right below, so the test has to stop here if one of them is
    // missing.
    ASSERT_TRUE(by_list && by_map && sparse);
    EXPECT_EQ(by_list->mode, 2);
    // Joining the two fields into one string checks both at once: the filter that was given is set
    // and the other kind is absent. For this interface that is list 40 and no route map.
    EXPECT_EQ(str(by_list->proxy_register_acl_str) + " " + str(by_list->proxy_register_route_map_str), "40 <null>");
    EXPECT_EQ(by_map->mode, 2);
    // List 42 was set first and "proxy-reg route-map PROXY" came after it. The replacement has to
    // clear the list as well as set the route map, or both filters would appear to apply. The
    // shortened keyword is accepted on the way.
    EXPECT_EQ(str(by_map->proxy_register_acl_str) + " " + str(by_map->proxy_register_route_map_str), "<null> PROXY");
    EXPECT_EQ(sparse->mode, 1);
    EXPECT_EQ(sparse->proxy_register_acl_str, nullptr);
    ASSERT_EQ(config_.issues.size(), 1u);
    EXPECT_EQ(config_.issues[0].line, 8);
}

// Writes one JunOS configuration twice, as braces and as "set" statements, and runs the same
// checks on both, so a difference between the two readings shows up as a failure in one trace
// only. Anyone who changes one text has to change the other to match.
TEST_F(McPluginTest, JunosBracesAndSetForms) {
    const char *braces =
        "system { host-name j1; }\n"
        "interfaces {\n"
        "  ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/24; } } }\n"
        "  ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } } }\n"
        "  ge-0/0/2 { unit 0 { family inet { address 10.0.2.1/24; } } }\n"
        "}\n"
        "protocols {\n"
        "  pim {\n"
        "    rp { static { address 10.9.9.9 { group-ranges { 239.0.0.0/8; 238.0.0.0/8; } } }\n"
        "         auto-rp discovery; }\n"
        "    interface all { mode sparse; }\n"
        "    interface ge-0/0/1.0 { mode dense; priority 7; }\n"
        "  }\n"
        "  igmp { query-interval 90; interface ge-0/0/0.0 { version 3; static { group 232.1.1.1 { source 10.1.1.1; } } } }\n"
        "  msdp { peer 10.8.8.8 { local-address 10.0.0.1; } group G { mode mesh-group; peer 10.7.7.7; } }\n"
        "  dvmrp { interface ge-0/0/2.0 { metric 5; } }\n"
        "}\n";
    // The "set" form repeats the full path for each value. The two group-ranges lines must
    // therefore add to one RP, and the mesh group's mode comes here after its peer, while the
    // braces give it before; the result must not depend on that order.
    const char *set_form = "set system host-name j1\n"
                           "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
                           "set interfaces ge-0/0/1 unit 0 family inet address 10.0.1.1/24\n"
                           "set interfaces ge-0/0/2 unit 0 family inet address 10.0.2.1/24\n"
                           "set protocols pim rp static address 10.9.9.9 group-ranges 239.0.0.0/8\n"
                           "set protocols pim rp static address 10.9.9.9 group-ranges 238.0.0.0/8\n"
                           "set protocols pim rp auto-rp discovery\n"
                           "set protocols pim interface all mode sparse\n"
                           "set protocols pim interface ge-0/0/1.0 mode dense\n"
                           "set protocols pim interface ge-0/0/1.0 priority 7\n"
                           "set protocols igmp query-interval 90\n"
                           "set protocols igmp interface ge-0/0/0.0 version 3\n"
                           "set protocols igmp interface ge-0/0/0.0 static group 232.1.1.1 source 10.1.1.1\n"
                           "set protocols msdp peer 10.8.8.8 local-address 10.0.0.1\n"
                           "set protocols msdp group G peer 10.7.7.7\n"
                           "set protocols msdp group G mode mesh-group\n"
                           "set protocols dvmrp interface ge-0/0/2.0 metric 5\n";
    for (const char *text : {braces, set_form}) {
        // Comparing the pointers is enough to tell the forms apart, since the loop's list holds
        // copies of these same two pointers. The label names the form in a failure message.
        SCOPED_TRACE(text == braces ? "braces" : "set");
        // build overwrites device_, so the braces device must be released before the "set" device
        // is made; TearDown can reach only the last one. On the first pass device_ is still
        // nullptr.
        rtrrec::release_device(device_);
        RtrT_Router_Desc *d = build(text);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(config_.issues.empty());
        RtrT_MC *mc = Rtr_Description_MC_Access(d);
        ASSERT_NE(mc, nullptr);
        // Neither text has a statement that enables multicast routing; on JunOS the multicast
        // protocols being configured has to be enough for the flag.
        EXPECT_EQ(mc->multicast_routing, 1);
        EXPECT_EQ(mc->igmp_ptr->timers.query_interval, 90);
        auto *rp = at<RtrT_MC_PIM_Static_RP>(mc->pim_ptr->static_rp_lptr, 0);
        EXPECT_EQ(rp->address, 0x0a090909u);
        EXPECT_EQ(prg_list_size(rp->group_filter_ptr->range_lptr), 2);
        EXPECT_EQ(mc->pim_ptr->auto_rp_ptr->discover, 1);
        auto *peer = at<RtrT_MC_MSDP_Peer>(mc->msdp_ptr->peer_lptr, 1);
        EXPECT_EQ(str(peer->mesh_group_str), "G");
        // No statement sets a limit; 25000 is the default expected for JunOS.
        EXPECT_EQ(mc->msdp_ptr->active_source_limit, 25000.0);
        // "interface all" fills in the interfaces that have no entry of their own. ge-0/0/1 has
        // one, so its dense mode and priority 7 must survive, as the next two checks require.
        EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("ge-0/0/0"))->mode, 1) << "from interface all";
        EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("ge-0/0/1"))->mode, 2);
        EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("ge-0/0/1"))->priority, 7);
        // The protocol statements name the unit, "ge-0/0/0.0", while the record is found under
        // "ge-0/0/0": unit 0 is folded into its physical interface here.
        RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Access(intf("ge-0/0/0"));
        ASSERT_NE(igmp, nullptr);
        EXPECT_EQ(igmp->version, 3);
        // The interface sets a version and a group but no timer, so it keeps following the
        // router's timers, whose query interval is 90. This is the counterpart of the IOS
        // interface with its own query interval, where the flag is 0.
        EXPECT_EQ(igmp->timers_same_as_router, 1);
        EXPECT_EQ(prg_list_size(at<RtrT_MC_IGMP_Member_Group>(igmp->static_group_lptr, 0)->source_lptr), 1);
        // JunOS DVMRP fills dvmrp_ptr, a different record from the pim_dvmrp_ptr that the IOS "ip
        // dvmrp" interface statements fill.
        EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf("ge-0/0/2"))->dvmrp_ptr->metric, 5);
    }
}

/* NX-OS as its own "show running-config" writes it: the interface hello interval in milliseconds
 * and "border" (the bootstrap border), the "bsr" forms of the candidates, "ssm range none" (no SSM
 * range, after one that gave one), the interfaces named as their rows are, and the IGMP query
 * interval NX-OS uses where the file gives none. */
TEST_F(McPluginTest, NxOsPimMsdpAndIgmpForms) {
    RtrT_Router_Desc *d = build("!Command: show running-config\n"
                                "!Time: Thu Mar  5 10:11:12 2020\n"
                                "version 9.3(8)\n"
                                "hostname nx8\n"
                                "interface loopback0\n"
                                "  ip address 10.38.255.8/32\n"
                                "  ip pim sparse-mode\n"
                                "interface Ethernet1/2\n"
                                "  ip address 10.38.2.8/24\n"
                                "  ip pim sparse-mode\n"
                                "  ip pim hello-interval 15000\n"
                                "  ip pim border\n"
                                "interface Ethernet1/3\n"
                                "  ip address 10.38.3.8/24\n"
                                "  ip pim sparse-mode\n"
                                "  ip igmp query-interval 30\n"
                                "ip pim bsr bsr-candidate loopback0 priority 10\n"
                                "ip pim bsr rp-candidate loopback0 group-list 239.0.0.0/8 priority 5\n"
                                "ip pim bsr forward listen\n"
                                "ip pim ssm range 232.0.0.0/8\n"
                                "ip pim ssm range none\n"
                                "ip msdp originator-id loopback0\n"
                                "ip msdp peer 10.38.255.7 connect-source loopback0 remote-as 65007\n");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(config_.nx_os);
    ASSERT_EQ(config_.issues.size(), 1u);
    EXPECT_EQ(config_.issues[0].line, 19) << "bsr forward listen";
    EXPECT_EQ(config_.issues[0].reason, rtrcfg::text::kNotModelled);

    const RtrT_Interface_MC_PIM *e2 = Rtr_Interface_MC_PIM_Access(intf("Ethernet1/2"));
    ASSERT_NE(e2, nullptr);
    // NX-OS gives this interval in milliseconds already, so 15000 must pass through without
    // another multiplication by 1000.
    EXPECT_EQ(e2->hello_interval, 15000);
    EXPECT_EQ(e2->bootstrap_border, 1);
    EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("Ethernet1/3"))->bootstrap_border, 0);
    // Ethernet1/2 has no IGMP statement; it gets an IGMP record through PIM, with the NX-OS query
    // interval. Ethernet1/3 sets 30 itself and must keep it.
    EXPECT_EQ(Rtr_Interface_MC_IGMP_Access(intf("Ethernet1/2"))->timers.query_interval, 125);
    EXPECT_EQ(Rtr_Interface_MC_IGMP_Access(intf("Ethernet1/3"))->timers.query_interval, 30);

    RtrT_MC *mc = Rtr_Description_MC_Access(d);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->igmp_ptr->timers.query_interval, 125);
    const RtrT_MC_PIM *pim = mc->pim_ptr;
    ASSERT_NE(pim, nullptr);
    EXPECT_EQ(pim->ssm_range_ptr, nullptr) << "ssm range none";
    ASSERT_NE(pim->bootstrap_ptr, nullptr);
    ASSERT_NE(pim->bootstrap_ptr->candidate_bsr_ptr, nullptr);
    // The text writes "loopback0" in lower case. The reference is stored in the spelling of the
    // interface's own record, so that the one can be found from the other.
    EXPECT_EQ(str(pim->bootstrap_ptr->candidate_bsr_ptr->local_intf_str), "Loopback0");
    EXPECT_EQ(pim->bootstrap_ptr->candidate_bsr_ptr->priority, 10);
    ASSERT_EQ(prg_list_size(pim->bootstrap_ptr->candidate_rp_lptr), 1);
    auto *crp = at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(pim->bootstrap_ptr->candidate_rp_lptr, 0);
    EXPECT_EQ(str(crp->intf_address_str), "Loopback0");
    EXPECT_EQ(crp->priority, 5);
    ASSERT_NE(crp->group_filter_ptr, nullptr);
    EXPECT_EQ(crp->group_filter_ptr->acl_str, nullptr);
    EXPECT_STREQ(at<char>(crp->group_filter_ptr->range_lptr, 0), "239.0.0.0/8");

    EXPECT_EQ(str(mc->msdp_ptr->originator_interface_str), "Loopback0");
    auto *peer = at<RtrT_MC_MSDP_Peer>(mc->msdp_ptr->peer_lptr, 0);
    EXPECT_EQ(str(peer->local_address_str), "Loopback0");
    EXPECT_EQ(peer->remote_as, 65007);
}

/* A JunOS local RP that neither bootstrap nor Auto-RP announces is a static RP of its own
 * address with its group ranges (both forms); announced, it is a candidate RP only. */
TEST_F(McPluginTest, JunosLocalRpWithoutBootstrapOrAutoRp) {
    // The host name and loopback shared by the "set" cases. The braces case cannot use it, as one
    // text has to stay in one form, and brings the same two facts in braces.
    const std::string head = "set system host-name j2\n"
                             "set interfaces lo0 unit 0 family inet address 10.40.255.1/32\n";
    const struct Case {
        const char *name;
        const char *text;
        bool static_rp; /* a static RP of 10.40.255.1 with 239.0.0.0/8 */
        bool candidate; /* a bootstrap candidate RP of 10.40.255.1 */
    } cases[] = {
        {"set form", "set protocols pim rp local address 10.40.255.1\nset protocols pim rp local group-ranges 239.0.0.0/8\n",
         true, false},
        {"braces", "protocols { pim { rp { local { family inet { address 10.40.255.1; group-ranges 239.0.0.0/8; } } } } }\n",
         true, false},
        {"with bootstrap",
         "set protocols pim rp local address 10.40.255.1\nset protocols pim rp local group-ranges 239.0.0.0/8\n"
         "set protocols pim rp bootstrap family inet priority 10\n",
         false, true},
        {"announced by Auto-RP",
         "set protocols pim rp local address 10.40.255.1\nset protocols pim rp local group-ranges 239.0.0.0/8\n"
         "set protocols pim rp auto-rp announce\n",
         false, false},
    };
    // The cases differ in what stands beside the local RP. The expected result moves from a static
    // RP to a bootstrap candidate, or to neither of the two when Auto-RP announces it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        // A case whose text begins with "set" gets the "set" head in front, the other one the
        // braces head. The std::string around c.text in the second branch is needed because two
        // char pointers cannot be added.
        const std::string text = std::string(c.text).starts_with("set") ? head + c.text
                                                                        : "system { host-name j2; }\n"
                                                                          "interfaces { lo0 { unit 0 { family inet { address "
                                                                          "10.40.255.1/32; } } } }\n" +
                                                                              std::string(c.text);
        RtrT_Router_Desc *d = build(text.c_str());
        ASSERT_NE(d, nullptr);
        // The streamed reason is evaluated only when the check fails, which is when issues has at
        // least one element; on success issues[0] is not touched.
        EXPECT_TRUE(config_.issues.empty()) << config_.issues[0].reason;
        RtrT_MC *mc = Rtr_Description_MC_Access(d);
        ASSERT_NE(mc, nullptr);
        ASSERT_NE(mc->pim_ptr, nullptr);
        if (c.static_rp) {
            ASSERT_EQ(prg_list_size(mc->pim_ptr->static_rp_lptr), 1);
            auto *rp = at<RtrT_MC_PIM_Static_RP>(mc->pim_ptr->static_rp_lptr, 0);
            EXPECT_EQ(rp->address, 0x0a28ff01u);
            ASSERT_NE(rp->group_filter_ptr, nullptr);
            ASSERT_EQ(prg_list_size(rp->group_filter_ptr->range_lptr), 1);
            EXPECT_STREQ(at<char>(rp->group_filter_ptr->range_lptr, 0), "239.0.0.0/8");
        } else {
            // An RP that is announced must not appear a second time as a static one, or the device
            // would seem to have it configured by hand as well.
            EXPECT_EQ(prg_list_size(mc->pim_ptr->static_rp_lptr), 0);
        }
        const RtrT_MC_PIM_Bootstrap *b = mc->pim_ptr->bootstrap_ptr;
        // Folds both ways of having no candidate, no bootstrap record and a list without one, into
        // a single truth value. For "announced by Auto-RP" it is false just as in the first two
        // cases, because Auto-RP is not bootstrap.
        EXPECT_EQ(b != nullptr && prg_list_size(b->candidate_rp_lptr) == 1, c.candidate);
    }
}

// Keywords after "ip pim", "ip igmp", "ip msdp" may be shortened as far as IOS accepts.
TEST_F(McPluginTest, IosAbbreviatedKeywords) {
    // Each statement is cut at a different place: "rp-addr", "spt inf", "remote", "cache",
    // "sparse", "ver", "ttl". A shortened word must give the same record as the full one, so the
    // values below match those a full spelling would give.
    RtrT_Router_Desc *d = build("hostname r1\n"
                                "ip pim rp-addr 1.1.1.1\n"
                                "ip pim spt inf\n"
                                "ip msdp peer 2.2.2.2 remote 65000\n"
                                "ip msdp cache\n"
                                "interface Gi0/0\n"
                                " ip address 10.0.0.1 255.255.255.0\n"
                                " ip pim sparse\n"
                                " ip igmp ver 1\n"
                                " ip multicast ttl 9\n");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(config_.issues.empty());
    RtrT_MC *mc = Rtr_Description_MC_Access(d);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(at<RtrT_MC_PIM_Static_RP>(mc->pim_ptr->static_rp_lptr, 0)->address, 0x01010101u);
    // "inf" has to be recognised as "infinity", hence the -2.0; read as a number it would be
    // malformed.
    EXPECT_EQ(at<RtrT_MC_PIM_SPT_Filter>(mc->pim_ptr->spt_filter_lptr, 0)->threshold, -2.0);
    EXPECT_EQ(at<RtrT_MC_MSDP_Peer>(mc->msdp_ptr->peer_lptr, 0)->remote_as, 65000);
    EXPECT_EQ(mc->msdp_ptr->cache_sa_state, 1);
    // The text says "Gi0/0" and the lookup uses the full name, so the interface type is expanded
    // before the record is stored.
    RtrT_Interface_MC *im = Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/0"));
    ASSERT_NE(im, nullptr);
    EXPECT_EQ(im->pim_ptr->mode, 1);
    EXPECT_EQ(im->igmp_ptr->version, 1);
    EXPECT_EQ(im->ttl_threshold, 9);
}

/* The groups whose members leave without a last-member query: the device's ("ip igmp
 * immediate-leave group-list ACL", every interface) and an interface's own, a subinterface's as
 * a main interface's; immediate leave of every group (NX-OS, JunOS) has no place and is reported,
 * writing nothing. */
TEST_F(McPluginTest, ImmediateLeaveGroupsOfTheDeviceAndItsInterfaces) {
    // The reason expected for IOS and NX-OS. The JunOS row has a different one, the general
    // message for statements without a place in the model, so the rows name their reason one by
    // one.
    const char *unread = "immediate leave of every group has no place in the model; not read";
    // A row gives the text and what should be found at each of the two levels. In the first row
    // the device has list 45 and the interface none: the device's list is not copied down to the
    // interfaces, so code that wants the effective list has to look at both.
    const struct Case {
        const char *name, *text;
        const char *device_acl, *intf, *intf_acl; /* nullptr: none written */
        const char *reason;                       /* nullptr: read */
    } cases[] = {
        {"IOS device",
         "hostname r1\nip igmp immediate-leave group-list 45\n"
         "interface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n ip pim sparse-mode\n"
         "access-list 45 permit 239.45.0.0 0.0.255.255\n",
         "45", "GigabitEthernet0/0", nullptr, nullptr},
        {"IOS interface",
         "hostname r1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n"
         " ip igmp immediate-leave group-list LEAVE\n"
         "ip access-list standard LEAVE\n permit 239.1.0.0 0.0.255.255\n",
         nullptr, "GigabitEthernet0/0", "LEAVE", nullptr},
        {"IOS subinterface",
         "hostname r1\ninterface GigabitEthernet0/0.20\n encapsulation dot1Q 20\n"
         " ip address 10.0.20.1 255.255.255.0\n ip igmp immediate-leave group-list 46\n"
         "access-list 46 permit 239.46.0.0 0.0.255.255\n",
         nullptr, "GigabitEthernet0/0.20", "46", nullptr},
        {"IOS device, every group", "hostname r1\nip igmp immediate-leave\n", nullptr, nullptr, nullptr, unread},
        {"NX-OS interface, every group",
         "hostname n1\ninterface Ethernet1/1\n ip address 10.0.0.1 255.255.255.0\n"
         " ip igmp immediate-leave\n",
         nullptr, nullptr, nullptr, unread},
        {"JunOS interface, every group",
         "set system host-name j1\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
         "set protocols igmp interface ge-0/0/0.0 immediate-leave\n",
         nullptr, nullptr, nullptr, rtrcfg::text::kNotModelled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        device_ = nullptr;
        RtrT_Router_Desc *d = build(c.text);
        ASSERT_NE(d, nullptr);
        // A row with a reason expects exactly one issue; the other rows expect a text that was
        // read in full, including the access list that the statement names.
        if (c.reason != nullptr) {
            ASSERT_EQ(config_.issues.size(), 1u);
            EXPECT_EQ(config_.issues[0].reason, c.reason);
        } else {
            EXPECT_TRUE(config_.issues.empty());
        }
        const RtrT_MC *mc = Rtr_Description_MC_Access(d);
        // Missing records and a record without a list count as the same result here. Both sides go
        // through str, so a row's nullptr becomes "<null>" and matches a device that has no list.
        EXPECT_EQ(str(mc != nullptr && mc->igmp_ptr != nullptr ? mc->igmp_ptr->immediate_leave_acl_str : nullptr),
                  str(c.device_acl));
        // Rows about every group name no interface, as there is no list to compare on one.
        if (c.intf == nullptr) continue;
        const RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Access(intf(c.intf));
        ASSERT_NE(igmp, nullptr);
        // For the subinterface row the lookup uses the full name "GigabitEthernet0/0.20"; its list
        // must be found there and not on a main interface, which the text does not even declare.
        EXPECT_EQ(str(igmp->immediate_leave_acl_str), str(c.intf_acl));
    }
}

// A router with an addressed interface and nothing else must have no multicast records at any
// level. Defaults are filled in only once a statement calls for a record; without this, a plain
// router would appear to run IGMP with the default timers.
TEST_F(McPluginTest, NoMulticastStatementsNoRecords) {
    RtrT_Router_Desc *d = build("hostname r1\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rtr_Description_MC_Access(d), nullptr);
    EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf("GigabitEthernet0/0")), nullptr);
}

/* The IOS DVMRP interface statements each set their value of the PIM-DVMRP interoperability
 * record; the values no statement gives keep the IOS defaults; a malformed or unknown one is
 * reported with its line and leaves nothing behind. */
TEST_F(McPluginTest, IosDvmrpInterfaceStatements) {
    // The seven numbers are the complete expected record, in the order of the checks at the end of
    // the loop. A row thus verifies the value its statement sets and that the other six keep their
    // defaults.
    struct Case {
        const char *statement;
        int32_t offset_in, offset_out, unicast, summary, reject, delay, burst;
        const char *reason; /* nullptr: read */
    };
    // The defaults are 1, 0, 1, 1, 0, 100, 2, and a row differs from them where its statement
    // acts. "metric-offset 6" without a direction means the incoming offset, so it gives 6, 0;
    // "out 3" leaves the incoming offset at 1. "output-report-delay 250" changes the delay and
    // keeps the burst of 2, while "200 3" sets both. In the rows with a reason the zeros are
    // placeholders that are not compared.
    const Case cases[] = {
        {"ip dvmrp metric-offset in 4", 4, 0, 1, 1, 0, 100, 2, nullptr},
        {"ip dvmrp metric-offset 6", 6, 0, 1, 1, 0, 100, 2, nullptr},
        {"ip dvmrp metric-offset out 3", 1, 3, 1, 1, 0, 100, 2, nullptr},
        {"ip dvmrp reject-non-pruners", 1, 0, 1, 1, 1, 100, 2, nullptr},
        {"ip dvmrp unicast-routing", 1, 0, 1, 1, 0, 100, 2, nullptr},
        {"no ip dvmrp unicast-routing", 1, 0, 0, 1, 0, 100, 2, nullptr},
        {"no ip dvmrp auto-summary", 1, 0, 1, 0, 0, 100, 2, nullptr},
        {"ip dvmrp output-report-delay 200 3", 1, 0, 1, 1, 0, 200, 3, nullptr},
        {"ip dvmrp output-report-delay 250", 1, 0, 1, 1, 0, 250, 2, nullptr},
        {"ip dvmrp metric-offset in 40", 0, 0, 0, 0, 0, 0, 0, "bad metric offset"},
        {"ip dvmrp output-report-delay soon", 0, 0, 0, 0, 0, 0, 0, "bad report delay"},
        {"ip dvmrp route-hog-notification 5", 0, 0, 0, 0, 0, 0, 0, rtrcfg::text::kNotModelled},
        {"no ip dvmrp metric-offset", 0, 0, 0, 0, 0, 0, 0, rtrcfg::text::kNotModelled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        rtrrec::release_device(device_);
        device_ = nullptr;
        // The statement under test is the last line of an otherwise plain tunnel interface, so a
        // multicast record on Tunnel0 can come only from that statement.
        const std::string text =
            std::string("hostname r1\ninterface Tunnel0\n ip address 10.0.3.1 255.255.255.0\n ") + c.statement + "\n";
        ASSERT_NE(build(text.c_str()), nullptr);
        RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(intf("Tunnel0"));
        if (c.reason != nullptr) {
            ASSERT_EQ(config_.issues.size(), 1u);
            EXPECT_EQ(config_.issues[0].line, 4);
            EXPECT_EQ(config_.issues[0].reason, c.reason);
            // A refused value must not leave a record filled with defaults behind: "metric-offset
            // in 40" would otherwise look like an interface with an incoming offset of 1. The
            // continue then skips the checks that need a record.
            EXPECT_EQ(mc, nullptr);
            continue;
        }
        EXPECT_TRUE(config_.issues.empty());
        ASSERT_NE(mc, nullptr);
        const RtrT_Interface_MC_PIM_DVMRP *d = mc->pim_dvmrp_ptr;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->metric_offset_in, c.offset_in);
        EXPECT_EQ(d->metric_offset_out, c.offset_out);
        EXPECT_EQ(d->unicast_routing, c.unicast);
        EXPECT_EQ(d->auto_summarization, c.summary);
        EXPECT_EQ(d->reject_non_pruners, c.reject);
        EXPECT_EQ(d->report_delay_interval, c.delay);
        EXPECT_EQ(d->report_delay_burst, c.burst);
    }
}

/* IOS-XR multicast: "multicast-routing" enables routing and PIM sparse mode on the interfaces it
 * names (or all of them), "router pim" gives the RPs, the Auto-RP mapping agent and the
 * interfaces' PIM settings, "router igmp" the device's IGMP timers and the interfaces' IGMP
 * settings; what has no place (VRFs, IPv6, MDT) is reported with its line. */
TEST_F(McPluginTest, IosXrMulticastBlocks) {
    // The three blocks depend on each other: "multicast-routing" decides which interfaces run
    // multicast, "router pim" and "router igmp" refine them. GigabitEthernet0/0/0/1 gets settings
    // from all three, 0/0/0/2 relies on "interface all", and 0/0/0/3 is switched off by its own
    // entry. The expected line numbers below count the "!" lines as well.
    const char *xr = "hostname xr3\n"
                     "interface Loopback0\n ipv4 address 10.70.255.3 255.255.255.255\n!\n"
                     "interface GigabitEthernet0/0/0/1\n ipv4 address 10.70.1.3 255.255.255.0\n!\n"
                     "interface GigabitEthernet0/0/0/2\n ipv4 address 10.70.2.3 255.255.255.0\n!\n"
                     "interface GigabitEthernet0/0/0/3\n ipv4 address 10.70.3.3 255.255.255.0\n!\n"
                     "multicast-routing\n"
                     " address-family ipv4\n"
                     "  interface all enable\n"
                     "  interface GigabitEthernet0/0/0/3\n"
                     "   disable\n"
                     "  !\n"
                     "  mdt source Loopback0\n"
                     " !\n"
                     " address-family ipv6\n"
                     "  interface all enable\n"
                     " !\n"
                     "!\n"
                     "router pim\n"
                     " address-family ipv4\n"
                     "  rp-address 10.70.255.9 RP-GROUPS override\n"
                     "  spt-threshold infinity\n"
                     "  auto-rp mapping-agent Loopback0 scope 16\n"
                     "  interface GigabitEthernet0/0/0/1\n"
                     "   dr-priority 50\n"
                     "   hello-interval 45\n"
                     "  !\n"
                     " !\n"
                     "!\n"
                     "router igmp\n"
                     " query-interval 90\n"
                     " vrf BLUE\n"
                     "  interface GigabitEthernet0/0/0/9\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/1\n"
                     "  version 3\n"
                     "  static-group 232.1.1.1 10.9.9.9\n"
                     "  join-group 239.1.1.1\n"
                     "  maximum groups 500\n"
                     " !\n"
                     "!\n"
                     "ipv4 access-list RP-GROUPS\n"
                     " 10 permit ipv4 any 239.70.0.0 0.0.255.255\n"
                     "!\n";
    RtrT_Router_Desc *d = build(xr);
    ASSERT_NE(d, nullptr);
    // In text order: the MDT source, the IPv6 family and the line inside it, the VRF and the
    // interface inside it, and the group maximum. A block that is skipped is reported at its
    // header with the reason, and its content with a reason that points to the block.
    const struct {
        int32_t line;
        const char *reason;
    } reported[] = {{20, rtrcfg::text::kNotModelled}, {22, "address family not read"},     {23, "in a block that is not read"},
                    {39, "VRF multicast not read"},   {40, "in a block that is not read"}, {46, rtrcfg::text::kNotModelled}};
    // Must be an ASSERT, because the loop indexes issues by the size of the expected table.
    ASSERT_EQ(config_.issues.size(), std::size(reported));
    for (std::size_t i = 0; i < std::size(reported); ++i) {
        EXPECT_EQ(config_.issues[i].line, reported[i].line) << i;
        EXPECT_EQ(config_.issues[i].reason, reported[i].reason) << i;
    }
    RtrT_MC *mc = Rtr_Description_MC_Access(d);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->multicast_routing, 1);
    ASSERT_EQ(prg_list_size(mc->pim_ptr->static_rp_lptr), 1);
    auto *rp = at<RtrT_MC_PIM_Static_RP>(mc->pim_ptr->static_rp_lptr, 0);
    EXPECT_EQ(rp->address, 0x0a46ff09u);
    EXPECT_EQ(rp->override, 1);
    EXPECT_EQ(at<RtrT_MC_PIM_SPT_Filter>(mc->pim_ptr->spt_filter_lptr, 0)->threshold, -2.0);
    EXPECT_EQ(mc->igmp_ptr->timers.query_interval, 90);
    ASSERT_NE(mc->pim_ptr->auto_rp_ptr, nullptr);
    const RtrT_MC_PIM_Auto_RP_Mapping_Agent *agent = mc->pim_ptr->auto_rp_ptr->mapping_agent_ptr;
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(str(agent->local_intf_str), "Loopback0");
    EXPECT_EQ(agent->scope, 16);

    const RtrT_Interface_MC_PIM *gi1 = Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/0/0/1"));
    ASSERT_NE(gi1, nullptr);
    EXPECT_EQ(gi1->mode, 1) << "sparse mode from interface all enable";
    EXPECT_EQ(gi1->priority, 50);
    // IOS-XR gives the hello interval in seconds, so 45 is stored as 45000 milliseconds, in the
    // same field that takes the NX-OS value unchanged.
    EXPECT_EQ(gi1->hello_interval, 45000);
    EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/0/0/2"))->mode, 1);
    // A disabled interface still has a PIM record, with mode 0. A reader therefore has to look at
    // the mode, as the pointer alone does not tell whether PIM runs.
    EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf("GigabitEthernet0/0/0/3"))->mode, 0) << "disabled on its own";
    EXPECT_EQ(Rtr_Interface_MC_IGMP_Access(intf("GigabitEthernet0/0/0/3")), nullptr) << "no multicast routing, no IGMP";
    const RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Access(intf("GigabitEthernet0/0/0/1"));
    ASSERT_NE(igmp, nullptr);
    EXPECT_EQ(igmp->version, 3);
    ASSERT_EQ(prg_list_size(igmp->static_group_lptr), 1);
    EXPECT_EQ(prg_list_size(at<RtrT_MC_IGMP_Member_Group>(igmp->static_group_lptr, 0)->source_lptr), 1)
        << "the source address after the group";
    EXPECT_EQ(prg_list_size(igmp->member_group_lptr), 1);
}

/* IOS-XR IGMP versions: an interface's own "router igmp" entry keeps its version when
 * "interface all enable" gives it PIM (and IGMP with it); the block's version, else IGMP's
 * version 3, holds only for an interface whose entry sets none. */
TEST_F(McPluginTest, IosXrInterfaceIgmpVersions) {
    // Multicast runs on both interfaces through "interface all enable", so both have an IGMP
    // record in every case. The cases differ only in the blocks that are appended after this text.
    const std::string intfs = "hostname xr5\n"
                              "interface GigabitEthernet0/0/0/0\n ipv4 address 10.71.0.5 255.255.255.0\n!\n"
                              "interface GigabitEthernet0/0/0/1\n ipv4 address 10.71.1.5 255.255.255.0\n!\n"
                              "multicast-routing\n address-family ipv4\n  interface all enable\n !\n!\n";
    // GigabitEthernet0/0/0/0 has no entry in any case and shows what the block or the default
    // gives; 0/0/0/1 has one and shows what its entry changes. With "version 2" for the block and
    // "version 3" for the entry, the pair is 2 and 3. With "version 1" for the block and an entry
    // that sets only a query interval, it is 1 and 1.
    const struct Case {
        const char *name;
        const char *blocks;
        int32_t gi0, gi1;
    } cases[] = {
        {"own version 1", "router igmp\n interface GigabitEthernet0/0/0/1\n  version 1\n !\n!\n", 3, 1},
        {"own version 2", "router igmp\n interface GigabitEthernet0/0/0/1\n  version 2\n !\n!\n", 3, 2},
        {"own version over the block's", "router igmp\n version 2\n interface GigabitEthernet0/0/0/1\n  version 3\n !\n!\n", 2,
         3},
        {"own entry without a version takes the block's",
         "router igmp\n version 1\n interface GigabitEthernet0/0/0/1\n  query-interval 30\n !\n!\n", 1, 1},
        {"own PIM entry, own IGMP version",
         "router pim\n address-family ipv4\n  interface GigabitEthernet0/0/0/1\n   dr-priority 9\n  !\n !\n!\n"
         "router igmp\n interface GigabitEthernet0/0/0/1\n  version 1\n !\n!\n",
         3, 1},
        /* PIM off keeps the IGMP multicast routing runs on the interface */
        {"PIM disabled on the interface",
         "router pim\n address-family ipv4\n  interface GigabitEthernet0/0/0/1\n   disable\n  !\n !\n!\n", 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        ASSERT_NE(build((intfs + c.blocks).c_str()), nullptr);
        const RtrT_Interface_MC_IGMP *gi0 = Rtr_Interface_MC_IGMP_Access(intf("GigabitEthernet0/0/0/0"));
        const RtrT_Interface_MC_IGMP *gi1 = Rtr_Interface_MC_IGMP_Access(intf("GigabitEthernet0/0/0/1"));
        ASSERT_NE(gi0, nullptr);
        ASSERT_NE(gi1, nullptr);
        // Checked together with the other interface so that a version given in one entry cannot
        // leak to its neighbour: in the first case 0/0/0/1 has 1 while this one stays at 3.
        EXPECT_EQ(gi0->version, c.gi0);
        EXPECT_EQ(gi1->version, c.gi1);
    }
}

/* A VRF's multicast block written on its header's line ("router pim vrf V", "multicast-routing vrf
 * V") is a form IOS-XR takes: it is reported as not read with what stands in it (the model keeps
 * one multicast table per device), not as malformed. */
TEST_F(McPluginTest, IosXrVrfBlockOnItsHeadersLine) {
    // The VRF is named on the header's own line, unlike the nested "vrf BLUE" of the other IOS-XR
    // tests. The header still has to open a block, so that the indented lines after it are
    // recognised as its content and not as global statements.
    RtrT_Router_Desc *d = build("hostname xr20\n"
                                "interface Loopback0\n ipv4 address 10.20.255.1 255.255.255.255\n!\n"
                                "router pim vrf CUST\n"
                                " address-family ipv4\n"
                                "  rp-address 10.9.9.9\n"
                                " !\n!\n"
                                "multicast-routing vrf CUST\n"
                                " address-family ipv4\n"
                                "  interface all enable\n"
                                "!\n");
    ASSERT_NE(d, nullptr);
    // Line and reason are joined into one string per issue, so a single comparison covers number,
    // order and content, and a failure prints the whole list.
    std::vector<std::string> reports;
    for (const rtrcfg::Issue &i : config_.issues) reports.push_back(std::to_string(i.line) + " " + i.reason);
    EXPECT_EQ(reports, (std::vector<std::string>{"5 VRF multicast not read", "6 in a block that is not read",
                                                 "7 in a block that is not read", "10 VRF multicast not read",
                                                 "12 in a block that is not read"}));
    EXPECT_EQ(Rtr_MC_PIM_Access(d), nullptr) << "the VRF's RP is not the device's";
}

/* IOS-XR "router pim": the candidate BSR, a bootstrap candidate RP, an Auto-RP candidate and the
 * mapping agent, in the IPv4 address family or directly under the block; a mapping agent's
 * interval has no place and is reported. */
TEST_F(McPluginTest, IosXrBootstrapAndAutoRp) {
    const std::string head = "hostname xr12\ninterface Loopback0\n ipv4 address 10.52.255.1 255.255.255.255\n!\n";
    // All four candidate statements are placed in one block, so this also shows that bootstrap and
    // Auto-RP records do not displace each other. The third is the one with a part that cannot be
    // kept, "interval 60".
    const char *const statements[] = {
        "bsr candidate-bsr 10.52.255.1 hash-mask-len 28 priority 10",
        "bsr candidate-rp 10.52.255.1 group-list MC-GROUPS priority 150 interval 30",
        "auto-rp mapping-agent Loopback0 scope 16 interval 60",
        "auto-rp candidate-rp Loopback0 scope 16 group-list MC-GROUPS interval 45",
    };
    const struct Case {
        const char *name, *open, *indent;
        int32_t agent_line;
    } cases[] = {
        {"address family", "router pim\n address-family ipv4\n", "  ", 9},
        {"directly under the block", "router pim\n", " ", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        std::string text = head + c.open;
        // The indentation places the statement in its block: two blanks inside the address family,
        // one directly under "router pim".
        for (const char *st : statements) text += std::string(c.indent) + st + "\n";
        text += "!\nipv4 access-list MC-GROUPS\n 10 permit ipv4 any 239.52.0.0 0.0.255.255\n";
        RtrT_Router_Desc *d = build((text + "!\n").c_str());
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(config_.issues.size(), 1u);
        EXPECT_EQ(config_.issues[0].line, c.agent_line);
        // The reason names the part that was dropped. The rest of the statement is still used: the
        // checks at the end of the loop find the agent with its Loopback0 and scope 16.
        EXPECT_EQ(config_.issues[0].reason, std::string(rtrcfg::text::kNotModelled) + ": interval 60");
        const RtrT_MC_PIM *pim = Rtr_MC_PIM_Access(d);
        ASSERT_NE(pim, nullptr);
        ASSERT_NE(pim->bootstrap_ptr, nullptr);
        const RtrT_MC_PIM_Bootstrap_Candidate_BSR *bsr = pim->bootstrap_ptr->candidate_bsr_ptr;
        ASSERT_NE(bsr, nullptr);
        // The IOS-XR statement gives an address where IOS gives an interface. It is kept as
        // written in the same field and not turned into "Loopback0", so the field can hold either.
        EXPECT_EQ(str(bsr->local_intf_str), "10.52.255.1");
        EXPECT_EQ(bsr->hash_mask_length, 28);
        EXPECT_EQ(bsr->priority, 10);
        ASSERT_EQ(prg_list_size(pim->bootstrap_ptr->candidate_rp_lptr), 1);
        auto *crp = at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(pim->bootstrap_ptr->candidate_rp_lptr, 0);
        EXPECT_EQ(str(crp->intf_address_str), "10.52.255.1");
        EXPECT_EQ(crp->priority, 150);
        // This interval stays in seconds, 30 as in the text, unlike the PIM hello interval of an
        // interface, which is held in milliseconds.
        EXPECT_EQ(crp->hello_interval, 30);
        ASSERT_NE(crp->group_filter_ptr, nullptr);
        EXPECT_EQ(str(crp->group_filter_ptr->acl_str), "MC-GROUPS");
        ASSERT_NE(pim->auto_rp_ptr, nullptr);
        ASSERT_EQ(prg_list_size(pim->auto_rp_ptr->candidate_rp_lptr), 1);
        auto *arp = at<RtrT_MC_PIM_Auto_RP_Candidate_RP>(pim->auto_rp_ptr->candidate_rp_lptr, 0);
        EXPECT_EQ(str(arp->intf_address_str), "Loopback0");
        EXPECT_EQ(arp->scope, 16);
        EXPECT_EQ(arp->hello_interval, 45);
        ASSERT_NE(arp->group_filter_ptr, nullptr);
        EXPECT_EQ(str(arp->group_filter_ptr->acl_str), "MC-GROUPS");
        ASSERT_NE(pim->auto_rp_ptr->mapping_agent_ptr, nullptr);
        EXPECT_EQ(str(pim->auto_rp_ptr->mapping_agent_ptr->local_intf_str), "Loopback0");
        EXPECT_EQ(pim->auto_rp_ptr->mapping_agent_ptr->scope, 16);
    }
}

/* Where a candidate statement leaves a value out, the device's own: IOS-XR hashes 30 bits with a
 * BSR priority of 1 and a candidate RP priority of 192; NX-OS hashes 30 bits with a BSR priority
 * of 64, a candidate RP priority of 192 and an Auto-RP TTL of 32 (its scope is optional, its
 * groups prefixes, "auto-rp rp-candidate|mapping-agent" the IOS "send-rp-announce|discovery");
 * IOS's candidate RP priority is 0. Groups of a route map are no filter the model holds: such a
 * candidate is reported, not made for every group. */
TEST_F(McPluginTest, CandidatesTakeTheDevicesOwnDefaults) {
    // Ends inside the address family, so that a case adds just its one statement with two blanks
    // in front. The NX-OS and IOS texts end at the global level, where their statements carry no
    // indentation.
    const std::string xr = "hostname xr13\ninterface Loopback0\n ipv4 address 10.53.255.1 255.255.255.255\n!\n"
                           "router pim\n address-family ipv4\n";
    const std::string nx =
        "!Command: show running-config\nhostname nx7\ninterface loopback0\n  ip address 10.47.255.7/32\n  ip pim sparse-mode\n";
    const std::string ios = "hostname r7\ninterface Loopback0\n ip address 10.7.255.7 255.255.255.255\n!\n";
    using Check = void (*)(const RtrT_MC_PIM *);
    // Each case brings its own check as a function pointer; the lambdas convert to it because they
    // capture nothing. The text is a std::string here, as it is put together from the system's
    // opening lines and the one statement.
    const struct Case {
        const char *name;
        std::string text;
        Check check;
        const char *report; /* "" for none */
    } cases[] = {
        {"IOS-XR candidate BSR", xr + "  bsr candidate-bsr 10.53.255.1\n",
         [](const RtrT_MC_PIM *p) {
             // An ASSERT inside a lambda leaves the lambda only, so the pointers below it are
             // protected while the loop goes on to the next case. It needs a function that returns
             // void, which fits the type of Check.
             ASSERT_TRUE(p->bootstrap_ptr && p->bootstrap_ptr->candidate_bsr_ptr);
             EXPECT_EQ(p->bootstrap_ptr->candidate_bsr_ptr->hash_mask_length, 30);
             EXPECT_EQ(p->bootstrap_ptr->candidate_bsr_ptr->priority, 1);
         },
         ""},
        {"IOS-XR candidate RP", xr + "  bsr candidate-rp 10.53.255.1\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->bootstrap_ptr && prg_list_size(p->bootstrap_ptr->candidate_rp_lptr) == 1);
             auto *c = at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(p->bootstrap_ptr->candidate_rp_lptr, 0);
             EXPECT_EQ(c->priority, 192);
             // The advertisement interval is left out as well and comes out as 60 seconds. No
             // group list means no filter record.
             EXPECT_EQ(c->hello_interval, 60);
             EXPECT_EQ(c->group_filter_ptr, nullptr);
         },
         ""},
        {"NX-OS candidate BSR", nx + "ip pim bsr-candidate loopback0\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->bootstrap_ptr && p->bootstrap_ptr->candidate_bsr_ptr);
             EXPECT_EQ(str(p->bootstrap_ptr->candidate_bsr_ptr->local_intf_str), "Loopback0");
             EXPECT_EQ(p->bootstrap_ptr->candidate_bsr_ptr->hash_mask_length, 30);
             EXPECT_EQ(p->bootstrap_ptr->candidate_bsr_ptr->priority, 64);
         },
         ""},
        {"NX-OS candidate RP", nx + "ip pim rp-candidate loopback0 group-list 239.0.0.0/8\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->bootstrap_ptr && prg_list_size(p->bootstrap_ptr->candidate_rp_lptr) == 1);
             EXPECT_EQ(at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(p->bootstrap_ptr->candidate_rp_lptr, 0)->priority, 192);
         },
         ""},
        {"NX-OS auto-rp rp-candidate", nx + "ip pim auto-rp rp-candidate loopback0 group-list 239.0.0.0/8 scope 16\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->auto_rp_ptr && prg_list_size(p->auto_rp_ptr->candidate_rp_lptr) == 1);
             auto *c = at<RtrT_MC_PIM_Auto_RP_Candidate_RP>(p->auto_rp_ptr->candidate_rp_lptr, 0);
             EXPECT_EQ(str(c->intf_address_str), "Loopback0");
             EXPECT_EQ(c->scope, 16);
             ASSERT_NE(c->group_filter_ptr, nullptr);
             // As with the bootstrap candidate of NX-OS, a prefix after "group-list" belongs in
             // the range list and leaves the list name unset.
             EXPECT_EQ(c->group_filter_ptr->acl_str, nullptr);
             EXPECT_STREQ(at<char>(c->group_filter_ptr->range_lptr, 0), "239.0.0.0/8");
         },
         ""},
        {"NX-OS send-rp-announce without scope", nx + "ip pim send-rp-announce loopback0 group-list 239.0.0.0/8\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->auto_rp_ptr && prg_list_size(p->auto_rp_ptr->candidate_rp_lptr) == 1);
             EXPECT_EQ(at<RtrT_MC_PIM_Auto_RP_Candidate_RP>(p->auto_rp_ptr->candidate_rp_lptr, 0)->scope, 32);
         },
         ""},
        {"NX-OS auto-rp mapping-agent", nx + "ip pim auto-rp mapping-agent loopback0 scope 16\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->auto_rp_ptr && p->auto_rp_ptr->mapping_agent_ptr);
             EXPECT_EQ(str(p->auto_rp_ptr->mapping_agent_ptr->local_intf_str), "Loopback0");
             EXPECT_EQ(p->auto_rp_ptr->mapping_agent_ptr->scope, 16);
         },
         ""},
        {"NX-OS send-rp-discovery without scope", nx + "ip pim send-rp-discovery loopback0\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->auto_rp_ptr && p->auto_rp_ptr->mapping_agent_ptr);
             EXPECT_EQ(p->auto_rp_ptr->mapping_agent_ptr->scope, 32);
         },
         ""},
        {"NX-OS groups of a route map", nx + "ip pim auto-rp rp-candidate loopback0 route-map RP-GROUPS\n",
         [](const RtrT_MC_PIM *p) { EXPECT_EQ(p->auto_rp_ptr, nullptr); },
         "6 ip pim auto-rp rp-candidate loopback0 route-map RP-GROUPS: an RP for the groups of a route map or prefix list "
         "has no place in the model; not read"},
        {"IOS candidate RP", ios + "ip pim rp-candidate Loopback0 group-list 20\naccess-list 20 permit 239.20.0.0 0.0.255.255\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->bootstrap_ptr && prg_list_size(p->bootstrap_ptr->candidate_rp_lptr) == 1);
             EXPECT_EQ(at<RtrT_MC_PIM_Bootstrap_Candidate_RP>(p->bootstrap_ptr->candidate_rp_lptr, 0)->priority, 0);
         },
         ""},
        {"IOS mapping agent's interval", ios + "ip pim send-rp-discovery Loopback0 scope 16 interval 30\n",
         [](const RtrT_MC_PIM *p) {
             ASSERT_TRUE(p->auto_rp_ptr && p->auto_rp_ptr->mapping_agent_ptr);
             // The interval is reported and dropped, but the mapping agent itself is made with its
             // scope of 16. The expected report gives the statement up to the keyword "interval"
             // and the value in the reason.
             EXPECT_EQ(p->auto_rp_ptr->mapping_agent_ptr->scope, 16);
         },
         "5 ip pim send-rp-discovery Loopback0 scope 16 interval: not read: the model has no place for it: interval 30"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rtrrec::release_device(device_);
        RtrT_Router_Desc *d = build(c.text.c_str());
        ASSERT_NE(d, nullptr);
        std::string reports;
        for (const rtrcfg::Issue &i : config_.issues)
            reports += (reports.empty() ? "" : "|") + std::to_string(i.line) + " " + i.statement + ": " + i.reason;
        EXPECT_EQ(reports, c.report);
        const RtrT_MC_PIM *pim = Rtr_MC_PIM_Access(d);
        // Has to hold even for the refused route-map candidate, which adds nothing itself; there
        // the loopback's "ip pim sparse-mode" is the other PIM statement in the text. The check
        // that follows can then look for the missing Auto-RP record.
        ASSERT_NE(pim, nullptr);
        c.check(pim);
    }
}

/* NX-OS interface IGMP: the robustness count, the last member query time in seconds, the group
 * membership interval ("group-timeout"), the startup queries and the static groups ("static-oif")
 * reach the interface's record; where the file sets none NX-OS waits 255 s for a silent querier
 * (IOS 120 s), on every interface and the device alike. Static groups of a route map are
 * reported. */
TEST_F(McPluginTest, NxOsInterfaceIgmpStatements) {
    RtrT_Router_Desc *d = build("!Command: show running-config\n"
                                "hostname nx14\n"
                                "feature pim\n"
                                "interface Vlan50\n"
                                "  ip address 10.50.0.1/24\n"
                                "  ip pim sparse-mode\n"
                                "  ip igmp robustness-variable 3\n"
                                "  ip igmp last-member-query-response-time 2\n"
                                "  ip igmp group-timeout 300\n"
                                "  ip igmp startup-query-count 3\n"
                                "  ip igmp startup-query-interval 40\n"
                                "  ip igmp static-oif 239.6.6.6\n"
                                "  ip igmp static-oif 232.1.1.1 source 10.9.9.9\n"
                                "  ip igmp static-oif route-map STATIC-GROUPS\n"
                                "interface Ethernet1/1\n"
                                "  ip address 10.51.0.1/24\n"
                                "  ip pim sparse-mode\n");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(config_.issues.size(), 1u);
    EXPECT_EQ(config_.issues[0].line, 14);
    EXPECT_EQ(config_.issues[0].reason, "static groups of a route map have no place in the model; not read");
    const RtrT_Interface_MC_IGMP *v50 = Rtr_Interface_MC_IGMP_Access(intf("Vlan50"));
    ASSERT_NE(v50, nullptr);
    EXPECT_EQ(v50->timers.robustness_variable, 3);
    // The statement's 2 seconds become 2000, since this field holds milliseconds. The group
    // timeout of 300 and the startup interval of 40 below stay in seconds, so the timers of one
    // record do not share a unit.
    EXPECT_EQ(v50->timers.last_member_query_interval, 2000);
    EXPECT_EQ(v50->timers.group_membership_interval, 300);
    EXPECT_EQ(v50->timers.startup_query_count, 3);
    EXPECT_EQ(v50->timers.startup_query_interval, 40);
    // Vlan50 sets many timers but not this one. Having its own timers must not make it fall back
    // to the IOS value for those it leaves out.
    EXPECT_EQ(v50->timers.querier_timeout, 255);
    EXPECT_EQ(v50->timers_same_as_router, 0);
    // Two of the three "static-oif" statements make a group. The second of them carries a source,
    // checked below, and the one with a route map adds nothing.
    ASSERT_EQ(prg_list_size(v50->static_group_lptr), 2);
    EXPECT_EQ(at<RtrT_MC_IGMP_Member_Group>(v50->static_group_lptr, 0)->address, 0xef060606u);
    EXPECT_EQ(prg_list_size(at<RtrT_MC_IGMP_Member_Group>(v50->static_group_lptr, 1)->source_lptr), 1);
    const RtrT_Interface_MC_IGMP *e1 = Rtr_Interface_MC_IGMP_Access(intf("Ethernet1/1"));
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e1->timers.querier_timeout, 255);
    EXPECT_EQ(e1->timers.robustness_variable, 2);
    // -1 stands for "not given", as opposed to the robustness count above, which shows its default
    // of 2. Code that uses this interval has to handle the -1 before calculating with it.
    EXPECT_EQ(e1->timers.group_membership_interval, -1) << "no group timeout configured";
    EXPECT_EQ(Rtr_Description_MC_Access(d)->igmp_ptr->timers.querier_timeout, 255);
}

/* IOS-XR "router msdp": its peers with their source, AS, description, mesh group, shutdown and SA
 * filter, as the IOS "ip msdp" statements give them; the block's source holds for each peer that
 * names none; a password, keepalives and a VRF's peers have no place and are reported (the
 * password by its keyword only). */
TEST_F(McPluginTest, IosXrMsdpBlock) {
    // The two peers are built to differ: the first relies on the block's source and uses most of
    // the options, the second names its own source and is shut down. The block's "connect-source"
    // stands before the peers, and the VRF's peer at the end must not join the device's list.
    RtrT_Router_Desc *d = build("hostname xr4\n"
                                "interface Loopback0\n ipv4 address 10.90.255.4 255.255.255.255\n!\n"
                                "router msdp\n"
                                " originator-id Loopback0\n"
                                " connect-source Loopback0\n"
                                " peer 10.90.255.1\n"
                                "  remote-as 65090\n"
                                "  description to the campus RP\n"
                                "  mesh-group CAMPUS\n"
                                "  sa-filter in list MSDP-IN\n"
                                "  password encrypted 0822455D0A16\n"
                                " !\n"
                                " peer 10.90.255.2\n"
                                "  connect-source HundredGigE0/2/0/0.292\n"
                                "  shutdown\n"
                                "  keepalive 30 75\n"
                                " !\n"
                                " vrf BLUE\n"
                                "  peer 10.91.0.1\n"
                                " !\n"
                                "!\n"
                                "ipv4 access-list MSDP-IN\n"
                                " 10 permit ipv4 10.0.0.0 0.255.255.255 any\n"
                                "!\n");
    ASSERT_NE(d, nullptr);
    const struct {
        int32_t line;
        const char *statement, *reason;
    } reported[] = {{13, "password", rtrcfg::text::kNotModelled},
                    {18, "keepalive 30 75", rtrcfg::text::kNotModelled},
                    {20, "vrf BLUE", "VRF multicast not read"},
                    {21, "peer 10.91.0.1", "in a block that is not read"}};
    ASSERT_EQ(config_.issues.size(), std::size(reported));
    for (std::size_t i = 0; i < std::size(reported); ++i) {
        EXPECT_EQ(config_.issues[i].line, reported[i].line) << i;
        EXPECT_EQ(config_.issues[i].statement, reported[i].statement) << i;
        EXPECT_EQ(config_.issues[i].reason, reported[i].reason) << i;
    }
    const RtrT_MC *mc = Rtr_Description_MC_Access(d);
    ASSERT_NE(mc, nullptr);
    ASSERT_NE(mc->msdp_ptr, nullptr);
    const RtrT_MC_MSDP *msdp = mc->msdp_ptr;
    EXPECT_EQ(str(msdp->originator_interface_str), "Loopback0");
    // The text has three peer statements; the one inside "vrf BLUE" is reported and not counted.
    ASSERT_EQ(prg_list_size(msdp->peer_lptr), 2);
    const auto *p1 = at<RtrT_MC_MSDP_Peer>(msdp->peer_lptr, 0);
    EXPECT_EQ(str(p1->name_address_str), "10.90.255.1");
    EXPECT_EQ(str(p1->local_address_str), "Loopback0") << "the block's source";
    EXPECT_EQ(p1->remote_as, 65090);
    EXPECT_EQ(str(p1->description_str), "to the campus RP");
    EXPECT_EQ(str(p1->mesh_group_str), "CAMPUS");
    ASSERT_NE(p1->message_filter_ptr, nullptr);
    // The direction decides the field: "sa-filter in" fills the incoming list, while the "out" of
    // the IOS test fills group_acl_out_str.
    EXPECT_EQ(str(p1->message_filter_ptr->group_acl_in_str), "MSDP-IN");
    const auto *p2 = at<RtrT_MC_MSDP_Peer>(msdp->peer_lptr, 1);
    // The peer's own source wins over the block's Loopback0. That subinterface is not declared in
    // the text, and its name is kept all the same, so a reader cannot rely on finding an interface
    // for it.
    EXPECT_EQ(str(p2->local_address_str), "HundredGigE0/2/0/0.292") << "its own source";
    // A peer that is shut down stays in the list with status 0, so code that counts or follows
    // peers has to look at the status.
    EXPECT_EQ(p2->status, 0) << "shutdown";
}

} // namespace
