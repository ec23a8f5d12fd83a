/* End to end, multicast: the multicast-campus example's tables. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// multicast-campus: the multicast tables of the IOS rendezvous point and the two JunOS routers
// hold the configured values (router-wide settings, static routes, RPs, MSDP peers, IGMP and one
// filled row per multicast interface), and importing the network again into the same project
// (merging into the nodes it made) leaves every multicast table exactly as the first import made
// it.
TEST(ImportE2E, MulticastCampusTables) {
    const Import &imp = example("multicast-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *rp = node_named(imp.model, "mc-rp");
    const json *gw = node_named(imp.model, "mc-gw");
    const json *edge = node_named(imp.model, "mc-edge");
    ASSERT_TRUE(rp && gw && edge);

    /* mc-rp, IOS: router-wide values. */
    const json &ip = (*rp)["attributes"]["IP Multicast Parameters"][0];
    EXPECT_EQ(ip["Multicast Routing"], "Enabled");
    EXPECT_EQ(ip["Load Splitting"], "Enabled");
    ASSERT_EQ(ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ip["Static Routing Table"][0]["Multicast Source Address"], "10.40.0.0");
    EXPECT_EQ(ip["Static Routing Table"][0]["Next Hop"], "10.30.0.2");
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol"], "ospf");
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol Process ID"], "1");
    EXPECT_EQ(ip["Static Routing Table"][1]["Administrative Weight"], 5);
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Limit"], 20000.0);
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Threshold"], 18000.0);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Interval"], 15000);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Route Filter ACL"], "30");
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Triggered Check Configuration"][0]["Minimum Backoff Interval"], 200);

    /* One filled row per multicast interface; the port without multicast keeps its bare row. */
    const json *g0 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(g0);
    EXPECT_EQ((*g0)["Routing Protocol(s)"], "PIM-SM");
    EXPECT_EQ((*g0)["TTL Threshold"], 16);
    EXPECT_EQ((*g0)["Administrative Scoping Filter Configuration"][0]["Group Filter ACL"], "60");
    const json *g1 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(g1);
    EXPECT_EQ((*g1)["Routing Protocol(s)"], "PIM-SDM");
    EXPECT_EQ((*g1)["CGMP Configuration"][0]["Status"], "Enabled");
    EXPECT_EQ((*g1)["Rate Limit Configuration"][0]["Rate Limit Out"], 2000.0);
    const json *g2 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/2");
    ASSERT_TRUE(g2);
    EXPECT_FALSE(g2->contains("Status")) << "no multicast settings on GigabitEthernet0/2";
    for (const char *table : {"IP Multicast Parameters", "PIM Parameters", "IGMP Parameters"}) {
        int named = 0;
        for (const json &row : (*rp)["attributes"][table][0]["Interface Information"])
            named += row.value("Name", "") == "GigabitEthernet0/0";
        EXPECT_EQ(named, 1) << table;
    }
    const json *g3 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(g3);
    ASSERT_EQ((*g3)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Name"], "GigabitEthernet0/3.100");
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Mode"], "Dense");
    const json *pg0 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(pg0);
    EXPECT_EQ((*pg0)["Priority"], 10);
    EXPECT_EQ((*pg0)["Hello Interval"], 10000);
    const json *ig1 = row_named(*rp, "IGMP Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(ig1);
    EXPECT_EQ((*ig1)["Version"], "3");
    EXPECT_EQ((*ig1)["Membership Groups"][0]["Address"], "239.1.1.1");
    EXPECT_EQ((*ig1)["Fast-Switch Groups"][0]["Source Hosts"][0]["Address"], "10.30.9.1");
    EXPECT_EQ((*ig1)["Allowed Groups ACL"], "40");
    EXPECT_EQ((*ig1)["Timers"][0]["Query Interval"], 30);
    const json *d3 = row_named(*rp, "PIM-DVMRP Interoperability Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(d3);
    EXPECT_EQ((*d3)["Subinterface Information"][0]["Advertise Local Routes"][0]["Routing Protocol"], "Ospf");
    EXPECT_EQ((*d3)["Subinterface Information"][0]["DVMRP Route Summarization"][0]["Metric"], 3);

    /* mc-rp PIM and MSDP. */
    const json &pim = (*rp)["attributes"]["PIM Parameters"][0];
    ASSERT_EQ(pim["Static RP Configuration"].size(), 2u);
    EXPECT_EQ(pim["Static RP Configuration"][0]["Address"], "10.255.10.1");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Override"], "Enabled");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Group Filter ACL"], "20");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "Loopback0");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Scope"], 16);
    EXPECT_EQ(
        pim["Auto-RP Configuration"][0]["Map Configuration"][0]["Announce Filter Configuration"][0]["Announce RP Filter ACL"],
        "22");
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 100);
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Priority"], 5);
    EXPECT_EQ(pim["Accept RP Filter Configuration"][0]["RP Address"], "10.255.20.1");
    ASSERT_EQ(pim["SPT Threshold Configuration"].size(), 2u);
    EXPECT_EQ(pim["SPT Threshold Configuration"][0]["Group Filter ACL"], "26");
    EXPECT_EQ(pim["SPT Threshold Configuration"][1]["PIM-SM Source Threshold"], 64.0);
    EXPECT_EQ(pim["SSM Address Range"][0]["Groups"][0]["Destination Address/Mask"], "232.0.0.0/8");
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Rate Limit"], 10.0);
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Source"], "Loopback0");
    const json &msdp = (*rp)["attributes"]["MSDP Parameters"][0];
    ASSERT_EQ(msdp["Peer Configuration"].size(), 1u);
    const json &peer = msdp["Peer Configuration"][0];
    EXPECT_EQ(peer["Hostname/Address"], "10.255.20.1");
    EXPECT_EQ(peer["Remote AS"], 65020);
    EXPECT_EQ(peer["Mesh Group"], "CAMPUS");
    EXPECT_EQ(peer["TTL Threshold"], 8);
    EXPECT_EQ(peer["Description"], "to the JunOS domain");
    EXPECT_EQ(peer["SA Message Filter Configuration"][0]["RP Filter ACL Out"], "81");
    EXPECT_EQ(msdp["Default Peer Configuration"][0]["Prefix List"], "MSDP-DEFAULT");
    EXPECT_EQ(msdp["Cache SA State"], "Enabled");
    EXPECT_EQ(msdp["Originator Interface"], "Loopback0");

    /* mc-gw, JunOS braces. */
    const json &gpim = (*gw)["attributes"]["PIM Parameters"][0];
    EXPECT_EQ(gpim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Groups"][0]["Destination Address/Mask"],
              "239.0.0.0/8");
    EXPECT_EQ(gpim["Static RP Configuration"][1]["Version"], "1");
    EXPECT_EQ(gpim["Auto-RP Configuration"][0]["Discover"], "Enabled");
    EXPECT_EQ(gpim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 200);
    const json *gw1 = row_named(*gw, "PIM Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gw1);
    EXPECT_EQ((*gw1)["Mode"], "Sparse-Dense");
    EXPECT_EQ((*gw1)["Hello Interval"], 20000);
    const json &gigmp = (*gw)["attributes"]["IGMP Parameters"][0];
    EXPECT_EQ(gigmp["Timers"][0]["Query Interval"], 100);
    EXPECT_EQ(gigmp["Timers"][0]["Robustness Variable"], 3);
    EXPECT_EQ(gigmp["Timers"][0]["Querier Timeout"], "Auto-Calculate");
    const json *gi1 = row_named(*gw, "IGMP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gi1);
    EXPECT_EQ((*gi1)["Timers"], "Same as Router-Wide Setting");
    EXPECT_EQ((*gi1)["Fast-Switch Groups"][0]["Address"], "232.1.1.1");
    const json &gmsdp = (*gw)["attributes"]["MSDP Parameters"][0];
    EXPECT_EQ(gmsdp["Active Source Limit"], 30000.0);
    EXPECT_EQ(gmsdp["Peer Configuration"][0]["Import Policies"], "MSDP-IN");
    const json *gw2 = row_named(*gw, "IP Multicast Parameters", "Interface Information", "ge-0/0/2");
    ASSERT_TRUE(gw2);
    EXPECT_EQ((*gw2)["Administrative Scoping Filter Configuration"][0]["Groups"][0]["Group Address/Prefix"], "239.255.0.0/16");

    /* mc-edge, JunOS "set" form: "interface all" and the disabled interface. */
    const json *e0 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/0");
    const json *e2 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/2");
    ASSERT_TRUE(e0 && e2);
    EXPECT_EQ((*e0)["Mode"], "Sparse");
    EXPECT_EQ((*e2)["Mode"], "Disabled");
    const json &epim = (*edge)["attributes"]["PIM Parameters"][0];
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "10.255.30.1");
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Import Policies"], "BSR-IN");
    const json *ed1 = row_named(*edge, "DVMRP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(ed1);
    EXPECT_EQ((*ed1)["Metric"], 4);

    /* The same network imported twice into one project: identical multicast tables. */
    TempDir work("multicast-again");
    const fs::path project = work.path() / "again.json";
    const fs::path dir = source_dir() / "examples" / "multicast-campus";
    ASSERT_EQ(run_import(dir, project, work.path()).status, 0);
    const json first = test_support::project_json_file(project);
    /* Merge keeps the nodes of the first import and writes their tables again. */
    const RunResult again = run_import(dir, project, work.path(), "--mode merge");
    ASSERT_EQ(again.status, 0) << again.err;
    const json second = test_support::project_json_file(project);
    ASSERT_FALSE(first.is_discarded() || second.is_discarded());
    EXPECT_EQ(second["nodes"].size(), first["nodes"].size());
    for (const char *host : {"mc-rp", "mc-gw", "mc-edge"})
        for (const char *table : {"IP Multicast Parameters", "IGMP Parameters", "DVMRP Parameters", "PIM Parameters",
                                  "PIM-DVMRP Interoperability Parameters", "MSDP Parameters"}) {
            const json *a = node_named(first, host), *b = node_named(second, host);
            ASSERT_TRUE(a && b) << host;
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*b)["attributes"].value(table, json())) << host << " " << table;
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*node_named(imp.model, host))["attributes"].value(table, json()))
                << host << " " << table;
        }
}
