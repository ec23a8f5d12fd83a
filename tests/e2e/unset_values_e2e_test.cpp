/* End to end for values a file does not configure: `pellarin import` of one IOS router written
 * by the test, then the saved project. What the file leaves out is shown as the device has it
 * (a PIM interface elects with DR priority 1) or not at all (a sham link's cost, a real server's
 * port, a virtual server's client VLAN); a VFI's VPN id is no VLAN; a policer without a burst shows none; a channel member
 * without QoS of its own lists the channel's mechanisms but not the channel's queues; a QoS entry
 * without one of its optional values (a second router) shows none. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;

namespace {

const char kRouter[] = "hostname pe-u\n"
                       "ip multicast-routing\n"
                       "ip vrf BLUE\n rd 65000:10\n route-target both 65000:10\n!\n"
                       "interface Loopback0\n ip address 10.71.255.1 255.255.255.255\n!\n"
                       "interface GigabitEthernet0/0\n ip address 10.72.0.1 255.255.255.0\n ip pim sparse-mode\n!\n"
                       "interface GigabitEthernet0/1\n ip address 10.72.1.1 255.255.255.0\n ip pim sparse-mode\n"
                       " ip pim dr-priority 20\n!\n"
                       "interface GigabitEthernet0/2\n ip vrf forwarding BLUE\n ip address 10.72.2.1 255.255.255.0\n!\n"
                       "l2 vfi CUST-LAN manual\n vpn id 300\n neighbor 10.71.255.2 encapsulation mpls\n!\n"
                       "router ospf 10 vrf BLUE\n area 0 sham-link 10.71.255.1 10.71.255.2\n"
                       " network 10.72.2.0 0.0.0.255 area 0\n!\n"
                       "module ContentSwitchingModule 3\n"
                       " serverfarm WEB\n  real 10.80.0.11\n   inservice\n  real 10.80.0.12 8080\n   inservice\n"
                       " vserver VIP-ON\n  virtual 10.80.0.100 tcp www\n  vlan 110\n  serverfarm WEB\n  inservice\n"
                       " vserver VIP-OFF\n  virtual 10.80.0.101 tcp www\n  serverfarm WEB\n"
                       "!\n"
                       "policy-map LIMIT\n class class-default\n"
                       "  police 64000 conform-action transmit exceed-action drop\n!\n"
                       "interface Port-channel1\n ip address 10.72.9.1 255.255.255.0\n hold-queue 200 out\n"
                       " max-reserved-bandwidth 80\n service-policy output LIMIT\n!\n"
                       "interface Port-channel1.20\n encapsulation dot1Q 20\n ip address 10.72.10.1 255.255.255.0\n"
                       " service-policy input LIMIT\n!\n"
                       "interface GigabitEthernet0/3\n no ip address\n channel-group 1 mode active\n!\n";

/* QoS entries each without one of their optional values. */
const char kQosRouter[] = "hostname qos-u\n"
                          "queue-list 1 queue 2 byte-count 3000\n"
                          "queue-list 1 queue 3 limit 40\n"
                          "queue-list 1 protocol ip 4 tcp 23\n"
                          "policy-map OUT\n class class-default\n  shape average 64000\n  queue-limit 64\n  police 8000\n!\n"
                          "interface Serial0/0\n ip address 10.73.0.1 255.255.255.252\n custom-queue-list 1\n"
                          " service-policy output OUT\n!\n"
                          "interface Serial0/1\n ip address 10.73.0.5 255.255.255.252\n traffic-shape rate 64000\n!\n"
                          "end\n";

const ImportRun &router_import() {
    static const ImportRun run = [] {
        test_support::ImportSteps steps;
        steps.before = [](const fs::path &work) {
            fs::create_directories(work / "cisco");
            std::ofstream(work / "cisco" / "pe-u.cfg") << kRouter;
            std::ofstream(work / "cisco" / "qos-u.cfg") << kQosRouter;
        };
        return import_run(PELLARIN_E2E_BIN, "unset-values", "--cisco cisco", steps);
    }();
    return run;
}

const json &attrs(const std::string &host = "pe-u") {
    static const json none = json::object();
    const json *node = node_named(router_import().model, host);
    EXPECT_NE(node, nullptr) << router_import().err;
    return node != nullptr ? (*node)["attributes"] : none;
}

const json &rows(const json &parent, const std::string &column) {
    static const json empty = json::array();
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array()) return empty;
    return parent[column];
}

const json *row_named(const json &table, const std::string &column, const std::string &name) {
    for (const json &r : table)
        if (r.is_object() && r.value(column, "") == name) return &r;
    return nullptr;
}

/* Every row of every table named `column` anywhere under `v`. */
void collect(const json &v, const std::string &column, std::vector<const json *> &out) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == column && it->is_array())
                for (const json &r : *it) out.push_back(&r);
            collect(*it, column, out);
        }
    } else if (v.is_array()) {
        for (const json &e : v) collect(e, column, out);
    }
}

} // namespace

TEST(UnsetValuesE2E, ImportRuns) {
    const ImportRun &r = router_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
}

/* A PIM interface without "ip pim dr-priority" elects with priority 1, as the router does. */
TEST(UnsetValuesE2E, PimDrPriorityIsTheRoutersOne) {
    const json &pim = rows(attrs(), "PIM Parameters");
    ASSERT_FALSE(pim.empty());
    const struct {
        const char *intf;
        int priority;
    } cases[] = {{"GigabitEthernet0/0", 1}, {"GigabitEthernet0/1", 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.intf);
        const json *row = row_named(rows(pim[0], "Interface Information"), "Name", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Priority", -1), c.priority);
    }
}

/* A sham link without "cost" shows no cost. */
TEST(UnsetValuesE2E, ShamLinkWithoutCostShowsNone) {
    std::vector<const json *> links;
    collect(attrs(), "Sham Links", links);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->value("Destination IP Address", ""), "10.71.255.2");
    EXPECT_FALSE(links[0]->contains("Cost")) << *links[0];
}

/* A real server without a port shows no port; one with a port shows it. */
TEST(UnsetValuesE2E, RealServerWithoutPortShowsNone) {
    std::vector<const json *> reals;
    collect(attrs(), "Real Servers", reals);
    ASSERT_EQ(reals.size(), 2u);
    EXPECT_FALSE(reals[0]->contains("Server Port")) << *reals[0];
    EXPECT_EQ(reals[1]->value("Server Port", -1), 8080);
}

/* A virtual server without "vlan" shows no client VLAN; one with it shows it. */
TEST(UnsetValuesE2E, VirtualServerWithoutVlanShowsNone) {
    std::vector<const json *> servers;
    collect(attrs(), "Virtual Servers", servers);
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0]->value("Client VLAN", -1), 110);
    EXPECT_FALSE(servers[1]->contains("Client VLAN")) << *servers[1];
}

/* The VFI's VPN id is no VLAN: the profile shows none. */
TEST(UnsetValuesE2E, VfiVpnIdIsNoVlan) {
    std::vector<const json *> profiles;
    collect(attrs(), "VPLS Profiles", profiles);
    const json *vfi = nullptr;
    for (const json *p : profiles)
        if (p->value("Profile Name", "") == "CUST-LAN") vfi = p;
    ASSERT_NE(vfi, nullptr);
    EXPECT_TRUE(rows(*vfi, "VLAN IDs").empty()) << *vfi;
}

/* A policer whose line gives no burst shows no burst size: the router derives one from the rate. */
TEST(UnsetValuesE2E, PolicerWithoutBurstShowsNone) {
    std::vector<const json *> details;
    collect(attrs(), "Policer Details", details);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->value("Average Rate", -1.0), 64000.0) << *details[0];
    EXPECT_FALSE(details[0]->contains("Conform Burst Size")) << *details[0];
    EXPECT_FALSE(details[0]->contains("Excess Burst Size")) << *details[0];
}

/* A QoS entry without one of its optional values shows none, or the device's own, never a
 * configured 0: a custom queue without "limit" (20 packets) or "byte-count" (1500 bytes), a
 * shaper or policer without bursts (the device derives them from the rate), a class without
 * "bandwidth". */
TEST(UnsetValuesE2E, QosEntriesWithoutAnOptionalValueShowNone) {
    const struct {
        const char *what;
        const char *table, *key;
        json name;
        const char *within; /* a table of the entry's row whose first row is judged; "" the row itself */
        std::vector<const char *> absent;
        std::vector<std::pair<const char *, json>> present;
    } cases[] = {
        {"custom queue without limit",
         "Configuration",
         "Queue Number",
         2,
         "",
         {},
         {{"Number of Bytes Allowed", 3000}, {"Queue Limit", 20}}},
        {"custom queue without byte-count",
         "Configuration",
         "Queue Number",
         3,
         "",
         {},
         {{"Number of Bytes Allowed", 1500}, {"Queue Limit", 40}}},
        {"custom queue of a match only",
         "Configuration",
         "Queue Number",
         4,
         "",
         {},
         {{"Number of Bytes Allowed", 1500}, {"Queue Limit", 20}}},
        {"class shaper without bursts",
         "Traffic Shaping Profiles",
         "Name",
         "OUT/class-default",
         "",
         {"Committed Burst Size", "Excess Burst Size", "Maximum Buffer"},
         {{"Committed Information Rate", 64000.0}}},
        {"interface shaper without bursts",
         "Traffic Shaping Profiles",
         "Name",
         "Serial0/1",
         "",
         {"Committed Burst Size", "Excess Burst Size", "Maximum Buffer"},
         {{"Committed Information Rate", 64000.0}}},
        {"class without bandwidth",
         "Class-based WFQ Profiles",
         "Name",
         "OUT/class-default",
         "",
         {"Bandwidth Type", "Bandwidth Value", "Burst Size"},
         {{"Queue Limit", 64}}},
        {"policer without bursts",
         "Policer Profiles",
         "Name",
         "OUT/class-default",
         "Policer Details",
         {"Conform Burst Size", "Excess Burst Size"},
         {{"Average Rate", 8000.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const json *> rows_of;
        collect(attrs("qos-u"), c.table, rows_of);
        const json *row = nullptr;
        for (const json *r : rows_of)
            if (r->is_object() && r->value(c.key, json()) == c.name) row = r;
        ASSERT_NE(row, nullptr) << attrs("qos-u").dump();
        if (*c.within != '\0') row = &rows(*row, c.within).at(0);
        for (const char *cell : c.absent) EXPECT_FALSE(row->contains(cell)) << cell << ": " << *row;
        for (const auto &[cell, value] : c.present) EXPECT_EQ(row->value(cell, json()), value) << cell << ": " << *row;
    }
}

/* A channel member without QoS of its own applies the channel's policies, but the channel's hold
 * queue and reserved bandwidth are the channel's settings, not the member's. */
TEST(UnsetValuesE2E, ChannelMemberTakesOnlyTheChannelsMechanisms) {
    const json &qos = rows(attrs(), "IP QoS Parameters");
    ASSERT_FALSE(qos.empty());
    const json &info = rows(qos[0], "Interface Information");
    const json *channel = row_named(info, "Name", "Port-channel1");
    const json *member = row_named(info, "Name", "GigabitEthernet0/3");
    ASSERT_NE(channel, nullptr) << info;
    ASSERT_NE(member, nullptr) << info;
    EXPECT_EQ(channel->value("Maximum Reserved Bandwidth", -1), 80);
    EXPECT_EQ(rows(*channel, "Hold Queue Capacity").at(0).value("Outbound", -1), 200);
    const json &subs = rows(*channel, "Subinterface Information");
    ASSERT_EQ(subs.size(), 1u) << *channel;
    EXPECT_EQ(subs[0].value("Name", ""), "Port-channel1.20");
    EXPECT_EQ(rows(subs[0], "QoS Scheme").at(0).value("Type", ""), "Inbound Traffic Policy");
    const json &scheme = rows(*member, "QoS Scheme");
    ASSERT_EQ(scheme.size(), 1u) << *member;
    EXPECT_EQ(scheme[0].value("Type", ""), "Outbound Traffic Policy");
    EXPECT_EQ(scheme[0].value("Name", ""), "LIMIT");
    EXPECT_FALSE(member->contains("Maximum Reserved Bandwidth")) << *member;
    for (const json &hold : rows(*member, "Hold Queue Capacity")) EXPECT_FALSE(hold.contains("Outbound")) << *member;
}
