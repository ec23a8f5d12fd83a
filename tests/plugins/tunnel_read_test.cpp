/* The tunnel parameters and NHRP settings the parsers keep with each interface as tunnel
 * statements for the record builder: IOS interfaces and JunOS gr-/ip- units. */
#include "common/ir/config_ir.h"
#include "common/ir/tunnel_ir.h"

#include <gtest/gtest.h>

#include <string>

using namespace rtrcfg;

namespace {

const Interface &named(const DeviceConfig &cfg, const std::string &name) {
    for (const Interface &i : cfg.interfaces)
        if (i.name == name) return i;
    static const Interface none;
    ADD_FAILURE() << "no interface " << name;
    return none;
}

TEST(TunnelRead, IosStatementsInOrderWithTheirProblems) {
    const DeviceConfig cfg = parse_ios("hostname t\n"
                                       "interface Tunnel0\n"
                                       " ip address 10.40.0.1 255.255.255.0\n"
                                       " tunnel source GigabitEthernet0/0\n"
                                       " tunnel mode gre multipoint\n"
                                       " tunnel ttl 300\n"
                                       " ip nhrp authentication s3cret\n"
                                       " ip nhrp nhs 10.40.0.253 net 10.0.0.0 255.0.0.0\n"
                                       " ip nhrp map 10.40.0.4 bad\n"
                                       " ip nhrp map multicast dynamic\n"
                                       " ip nhrp registration\n"
                                       " tunnel mode weird\n"
                                       "end\n");
    const TunnelIr &ir = named(cfg, "Tunnel0").tunnel;
    struct Want {
        TunnelOp op;
        const char *problem; /* "key: reason", empty for none */
        int32_t line;
    };
    const Want want[] = {
        {TunnelOp::source_interface, "", 4},
        {TunnelOp::mode, "", 5},
        {TunnelOp::tunnel_other, "tunnel ttl: unreadable tunnel parameter", 6},
        {TunnelOp::nhrp_authentication, "", 7},
        {TunnelOp::nhrp_server, "", 8},
        {TunnelOp::nhrp_other, "ip nhrp map: unreadable NHRP setting", 9},
        {TunnelOp::nhrp_multicast_dynamic, "", 10},
        {TunnelOp::nhrp_other, "", 11}, /* the NHRP record only */
        {TunnelOp::mode, "", 12},       /* a mode without a symbol of its own */
    };
    ASSERT_EQ(ir.statements.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const TunnelStatement &st = ir.statements[i];
        EXPECT_EQ(st.op, want[i].op);
        EXPECT_EQ(st.problem ? st.problem->key + ": " + st.problem->reason : std::string(), want[i].problem);
        EXPECT_EQ(st.line, want[i].line);
    }
    EXPECT_EQ(ir.statements[0].text, "GigabitEthernet0/0");
    EXPECT_EQ(ir.statements[1].mode, TunnelMode::mgre);
    EXPECT_EQ(ir.statements[4].network, 0x0A000000u);
    EXPECT_EQ(ir.statements[4].network_mask, 0xFF000000u);
    EXPECT_EQ(ir.statements[8].mode, TunnelMode::none);
}

/* "ip nhrp nhs A [N M]": the network a server serves follows its address, with or without the
 * word "net"; a network without its mask or with words after it is unreadable. */
TEST(TunnelRead, NhrpServerTakesTheNetworkItServes) {
    const struct {
        const char *args;
        bool read;
        uint32_t network, mask;
    } cases[] = {
        {"10.40.0.253", true, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"10.40.0.253 10.50.0.0 255.255.0.0", true, 0x0A320000u, 0xFFFF0000u},
        {"10.40.0.253 net 10.50.0.0 255.255.0.0", true, 0x0A320000u, 0xFFFF0000u},
        {"10.40.0.253 10.50.0.0", false, 0, 0},
        {"10.40.0.253 net 10.50.0.0", false, 0, 0},
        {"10.40.0.253 10.50.0.0 255.255.0.0 extra", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const DeviceConfig cfg = parse_ios(std::string("hostname t\ninterface Tunnel0\n ip nhrp nhs ") + c.args + "\nend\n");
        const TunnelIr &ir = named(cfg, "Tunnel0").tunnel;
        ASSERT_EQ(ir.statements.size(), 1u);
        const TunnelStatement &st = ir.statements[0];
        EXPECT_EQ(st.problem.has_value(), !c.read);
        if (!c.read) continue;
        EXPECT_EQ(st.op, TunnelOp::nhrp_server);
        EXPECT_EQ(st.address, 0x0A2800FDu);
        EXPECT_EQ(st.network, c.network);
        EXPECT_EQ(st.network_mask, c.mask);
    }
}

TEST(TunnelRead, JunosUnitsTakeTheirKindFromTheName) {
    const DeviceConfig cfg = parse_junos("system { host-name j; }\n"
                                         "interfaces {\n"
                                         "    gr-0/0/0 {\n"
                                         "        unit 0 {\n"
                                         "            tunnel {\n"
                                         "                source 10.0.0.1;\n"
                                         "                allow-fragmentation;\n"
                                         "                ttl 999;\n"
                                         "                mode gre;\n"
                                         "            }\n"
                                         "        }\n"
                                         "    }\n"
                                         "    ge-0/0/1 { unit 0 { family inet { address 10.9.3.1/30; } } }\n"
                                         "}\n");
    const TunnelIr &gr = named(cfg, "gr-0/0/0.0").tunnel;
    EXPECT_EQ(gr.unit_mode, TunnelMode::gre);
    ASSERT_EQ(gr.statements.size(), 4u);
    EXPECT_EQ(gr.statements[0].op, TunnelOp::source_address);
    EXPECT_EQ(gr.statements[0].address, 0x0A000001u);
    ASSERT_TRUE(gr.statements[1].problem) << "no place in the tunnel parameters: reported";
    EXPECT_EQ(gr.statements[1].problem->key, "tunnel allow-fragmentation");
    ASSERT_TRUE(gr.statements[2].problem);
    EXPECT_EQ(gr.statements[2].problem->key, "tunnel ttl");
    ASSERT_TRUE(gr.statements[3].problem);
    EXPECT_EQ(gr.statements[3].problem->key, "tunnel mode");
    EXPECT_TRUE(named(cfg, "ge-0/0/1.0").tunnel.statements.empty());
}

} // namespace
