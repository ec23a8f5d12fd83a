// The MPLS statements of both parsers into the records: TE tunnels and label-switched paths with
// their paths, explicit paths, TE flooding, LDP and RSVP instances and interface settings, and
// malformed statements reported with their line.
#include "common/config_ir.h"
#include "common/records/plugin_records.h"
#include "records_build_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_rsvp_instance.h"

namespace {

class RecordsMplsTest : public RecordsBuildTest {};

TEST_F(RecordsMplsTest, IosTunnelsPathsAndInterfaces) {
    RtrT_Router_Desc *d = make("hostname pe\n"
                               "mpls label protocol ldp\n"
                               "mpls ldp router-id Loopback0\n"
                               "ip explicit-path name P1 enable\n"
                               " index 20 next-address 10.0.0.2\n"
                               " index 10 next-address loose 10.0.0.1\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.5 255.255.255.252\n"
                               " mpls ip\n"
                               " mpls traffic-eng tunnels\n"
                               " ip rsvp bandwidth 1000 100\n"
                               "interface Tunnel5\n"
                               " tunnel mode mpls traffic-eng\n"
                               " tunnel destination 10.9.9.9\n"
                               " tunnel mpls traffic-eng priority 3 4\n"
                               " tunnel mpls traffic-eng bandwidth 500\n"
                               " tunnel mpls traffic-eng path-option 1 explicit name P1\n"
                               " tunnel mpls traffic-eng path-option 2 dynamic\n"
                               " tunnel mpls traffic-eng autoroute announce\n"
                               "interface Tunnel6\n"
                               " tunnel destination 10.8.8.8\n"
                               "router ospf 7\n"
                               " mpls traffic-eng router-id Loopback0\n"
                               " mpls traffic-eng area 0\n");
    ASSERT_NE(d, nullptr);
    RtrT_MPLS_Instance *m = d->mpls_ptr;
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->ldp_instance, nullptr);
    EXPECT_STREQ(m->ldp_instance->router_id, "Loopback0");
    EXPECT_STREQ(m->te_router_id_intf, "Loopback0");
    ASSERT_EQ(prg_list_size(m->named_paths), 1);
    auto *path = at<RtrT_MPLS_Named_Path>(m->named_paths, 0);
    auto *hop = at<RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops, 1);
    EXPECT_STREQ(hop->next_hop_name, "10.0.0.1");
    EXPECT_EQ(hop->hop_type, 1);
    EXPECT_EQ(hop->index, 10);
    ASSERT_EQ(prg_list_size(m->lsps), 1) << "a tunnel without TE mode is no LSP";
    auto *lsp = at<RtrT_MPLS_LSP>(m->lsps, 0);
    EXPECT_STREQ(lsp->name, "Tunnel5");
    EXPECT_EQ(lsp->dest_address, 0x0A090909u);
    EXPECT_EQ(lsp->announce_igp_shortcuts, 1);
    EXPECT_EQ(lsp->te_params->setup_priority, 3);
    EXPECT_EQ(lsp->te_params->holding_priority, 4);
    ASSERT_EQ(prg_list_size(lsp->paths), 2);
    EXPECT_STREQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 0)->path_name, "P1");
    EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 1)->path_type, 0);
    ASSERT_NE(m->te_flooding, nullptr);
    EXPECT_EQ(prg_list_size(m->te_flooding->ospf_entries), 1);
    ASSERT_NE(d->rsvp_ptr, nullptr);
    RtrT_Interface *gi = Rtr_Description_Interface_By_Name_Access(d, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->ldp_ptr, nullptr);
    EXPECT_EQ(gi->ldp_ptr->status, 1);
    ASSERT_NE(gi->mpls_ptr, nullptr);
    ASSERT_NE(gi->rsvp_ptr, nullptr);
    EXPECT_EQ(gi->rsvp_ptr->max_reservable_bw, 1000.0);
    EXPECT_EQ(gi->rsvp_ptr->max_bw_per_flow, 100.0);
}

TEST_F(RecordsMplsTest, JunosBothFormsGiveTheSameLsp) {
    const char *braces = "system { host-name pe; }\n"
                         "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } family mpls; } } }\n"
                         "protocols {\n"
                         "  rsvp { interface ge-0/0/0.0 { bandwidth 10m; } }\n"
                         "  mpls {\n"
                         "    label-switched-path lsp1 { to 10.9.9.9; bandwidth 2m; priority 5 5; primary p1; secondary p2 { standby; } }\n"
                         "    path p1 { 10.0.0.2 strict; 10.9.9.9 loose; }\n"
                         "    interface ge-0/0/0.0;\n"
                         "  }\n"
                         "  ldp { interface ge-0/0/0.0; }\n"
                         "}\n";
    const char *set = "set system host-name pe\n"
                      "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
                      "set protocols rsvp interface ge-0/0/0.0 bandwidth 10m\n"
                      "set protocols mpls label-switched-path lsp1 to 10.9.9.9\n"
                      "set protocols mpls label-switched-path lsp1 bandwidth 2m\n"
                      "set protocols mpls label-switched-path lsp1 priority 5 5\n"
                      "set protocols mpls label-switched-path lsp1 primary p1\n"
                      "set protocols mpls label-switched-path lsp1 secondary p2 standby\n"
                      "set protocols mpls path p1 10.0.0.2 strict\n"
                      "set protocols mpls path p1 10.9.9.9 loose\n"
                      "set protocols mpls interface ge-0/0/0.0\n"
                      "set protocols ldp interface ge-0/0/0.0\n";
    for (const char *text : {braces, set}) {
        RtrT_Router_Desc *d = make(text, "pe.conf");
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mpls_ptr, nullptr);
        ASSERT_EQ(prg_list_size(d->mpls_ptr->lsps), 1);
        auto *lsp = at<RtrT_MPLS_LSP>(d->mpls_ptr->lsps, 0);
        EXPECT_STREQ(lsp->name, "lsp1");
        EXPECT_EQ(lsp->dest_address, 0x0A090909u);
        EXPECT_EQ(lsp->te_params->setup_priority, 5);
        ASSERT_NE(lsp->te_params->class_based_bw, nullptr);
        EXPECT_EQ(at<RtrT_Class_Based_BW>(lsp->te_params->class_based_bw, 0)->bandwidth, 2e6);
        ASSERT_EQ(prg_list_size(lsp->paths), 2);
        EXPECT_EQ(at<RtrT_MPLS_LSP_Path>(lsp->paths, 1)->hot_standby, 1);
        auto *path = at<RtrT_MPLS_Named_Path>(d->mpls_ptr->named_paths, 0);
        ASSERT_EQ(prg_list_size(path->next_hops), 2);
        EXPECT_EQ(at<RtrT_MPLS_Named_Path_Next_Hop>(path->next_hops, 1)->hop_type, 1);
        ASSERT_NE(d->mpls_ptr->ldp_instance, nullptr);
        ASSERT_NE(d->rsvp_ptr, nullptr);
        RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        ASSERT_NE(ge, nullptr);
        EXPECT_NE(ge->rsvp_ptr, nullptr);
        EXPECT_NE(ge->ldp_ptr, nullptr);
        EXPECT_NE(ge->mpls_ptr, nullptr);
    }
}

TEST_F(RecordsMplsTest, MalformedStatementsAreReportedWithTheirLine) {
    const struct {
        const char *text;
        const char *statement;
        int32_t line;
    } cases[] = {
        {"hostname r\ninterface Tunnel1\n tunnel mode mpls traffic-eng\n tunnel mpls traffic-eng priority 9\n", "tunnel mpls", 4},
        {"hostname r\ninterface Tunnel1\n tunnel mpls traffic-eng path-option 1 explicit\n", "tunnel mpls", 3},
        {"hostname r\nip explicit-path name X\n next-address ten.0.0.1\n", "next-address", 3},
        {"hostname r\ninterface Gi0/0\n ip rsvp bandwidth lots\n", "ip rsvp", 3},
        {"set system host-name r\nset protocols mpls label-switched-path l to nowhere\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols rsvp interface ge-0/0/0.0 bandwidth fast\n", "protocols rsvp", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l install 10.0.0.0/40\n", "protocols mpls", 2},
        {"set system host-name r\nset protocols mpls label-switched-path l admin-group keep red\n", "protocols mpls", 2},
        {"hostname r\ninterface Tunnel1\n tunnel mpls traffic-eng path-selection metric cheapest\n", "tunnel mpls", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].line, c.line);
        EXPECT_NE(cfg.issues[0].statement.find(c.statement), std::string::npos) << cfg.issues[0].statement;
    }
}

TEST_F(RecordsMplsTest, BlockFormsUnderTopLevelMplsAreSkippedWhole) {
    /* IOS XR writes "mpls ldp" as a block; its lines must not read as top-level statements. */
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any("hostname r\n"
                                                       "mpls ldp\n"
                                                       " router-id 10.0.0.1\n"
                                                       " interface GigabitEthernet0/0/0/1\n"
                                                       "!\n"
                                                       "interface GigabitEthernet0/0/0/0\n"
                                                       " ipv4 address 10.0.0.1 255.255.255.0\n");
    ASSERT_EQ(cfg.interfaces.size(), 1u);
    EXPECT_EQ(cfg.interfaces[0].name, "GigabitEthernet0/0/0/0");
    EXPECT_TRUE(cfg.mpls.ldp);
}

} // namespace
