// The management readers: which statements open blocks, what the SNMP statements read into and
// the problems they report.
#include <gtest/gtest.h>

#include "common/mgmt_ir.h"

namespace {

using rtrcfg::MgmtSnmp;
using rtrcfg::MgmtSnmpKind;
using rtrcfg::VoiceLine;

TEST(MgmtRead, IosSnmpStatementsAndBlockRoles) {
    const std::vector<VoiceLine> lines = {
        {"line vty 0 4", "", 1, 0},
        {"snmp-server location nested", "", 2, 1}, /* under the line block: not a header */
        {"snmp-server host 10.0.0.1 version 2c", "", 3, 0},
        {"snmp-server host 10.0.0.2 public udp-port x", "", 4, 0},
        {"snmp-server community pub view V ro 10", "", 5, 0},
        {"no snmp-server enable traps bgp ospf", "", 6, 0},
        {"snmp-server view V 1.3 bogus", "", 7, 0},
        {"snmp-server tftp-server-list 5", "", 8, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), 8u);
    EXPECT_FALSE(ir.statements[1].header);
    EXPECT_FALSE(ir.statements[1].get<MgmtSnmp>());

    const auto &missing = ir.statements[2];
    ASSERT_TRUE(missing.get<MgmtSnmp>() && missing.issues.size() == 1);
    EXPECT_TRUE(missing.get<MgmtSnmp>()->make_host); /* the host stays, without a community */
    EXPECT_EQ(missing.get<MgmtSnmp>()->version, 1);
    EXPECT_FALSE(missing.get<MgmtSnmp>()->community);
    EXPECT_EQ(missing.issues[0].key, "snmp-server host");
    EXPECT_EQ(missing.issues[0].line, 3);

    const auto &port = ir.statements[3];
    ASSERT_TRUE(port.get<MgmtSnmp>() && port.issues.size() == 1);
    EXPECT_EQ(port.get<MgmtSnmp>()->community, "public");
    EXPECT_EQ(port.issues[0].reason, "bad udp port");

    const auto &community = *ir.statements[4].get<MgmtSnmp>();
    EXPECT_EQ(community.kind, MgmtSnmpKind::community);
    EXPECT_EQ(community.view_name, "V");
    EXPECT_EQ(community.privilege, 0);
    EXPECT_EQ(community.acl, "10");

    EXPECT_EQ(ir.statements[5].get<MgmtSnmp>()->traps, (std::vector<std::string>{"bgp", "ospf"}));
    EXPECT_EQ(ir.statements[6].get<MgmtSnmp>()->kind, MgmtSnmpKind::touch);
    EXPECT_EQ(ir.statements[6].issues.at(0).reason, "bad view mode");
    EXPECT_EQ(ir.statements[7].get<MgmtSnmp>()->kind, MgmtSnmpKind::touch);
    EXPECT_TRUE(ir.statements[7].issues.empty());
}

TEST(MgmtRead, FirewallHostHasItsOwnForm) {
    const std::vector<VoiceLine> lines = {{"snmp-server host inside 10.0.0.1 community c poll", "", 1, 0}};
    const rtrcfg::MgmtIr fw = rtrcfg::mgmt_read_ios(lines, true);
    const MgmtSnmp *host = fw.statements[0].get<MgmtSnmp>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->kind, MgmtSnmpKind::firewall_host);
    EXPECT_EQ(host->name, "10.0.0.1");
    EXPECT_EQ(host->community, "c");
    EXPECT_FALSE(host->all_traps); /* a polling host receives no traps */
    EXPECT_EQ(rtrcfg::mgmt_read_ios(lines, false).statements[0].get<MgmtSnmp>()->kind, MgmtSnmpKind::host);
}

TEST(MgmtRead, JunosSnmp) {
    const std::vector<VoiceLine> lines = {
        {"snmp trap-group G targets 10.1.1.1", "", 1, 0},
        {"snmp view V oid 1.3.6 exclude", "", 2, 0},
        {"system services ssh", "", 3, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_junos(lines);
    ASSERT_EQ(ir.statements.size(), 3u);
    const auto &host = *ir.statements[0].get<MgmtSnmp>();
    EXPECT_EQ(host.name, "10.1.1.1");
    EXPECT_EQ(host.community, "G");
    EXPECT_TRUE(host.all_traps);
    const auto &view = *ir.statements[1].get<MgmtSnmp>();
    EXPECT_EQ(view.kind, MgmtSnmpKind::view);
    EXPECT_EQ(view.oid, "1.3.6");
    EXPECT_FALSE(view.included);
    EXPECT_FALSE(ir.statements[2].get<MgmtSnmp>());
}

} // namespace
