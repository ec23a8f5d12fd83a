/* End to end, the routing rows of the example and sample networks: OSPF, EIGRP, RIP, IGRP, IS-IS,
 * BGP neighbours and groups, HSRP and VRRP, NHRP, tunnels and tracked objects, as configured. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// branch-wan in detail: per-vendor summary counts, the links, the interface rows' protocol
// lists and the OSPF, EIGRP and HSRP rows as configured.
TEST(ImportE2E, BranchWanRowsAndLinks) {
    // Every json reference and pointer taken below points into imp.model rather than holding a
    // copy, so imp has to stay in scope for the whole test.
    const Import &imp = example("branch-wan");
    // The trace text is attached to each failure reported in this scope, so a failed cell comes
    // with the details of the run that produced it.
    SCOPED_TRACE(run_trace(imp));
    // ASSERT rather than EXPECT: it leaves the test at once, because the model lookups below mean
    // little after a failed import.
    ASSERT_TRUE(imp.ok);
    // One pattern spans the heading, its underline and both counts, which ties the numbers to this
    // vendor's section; two separate searches could each match the other vendor's lines. The \s*
    // and -+ leave column padding and underline length free.
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Cisco Devices\\n-+\\n\\nTotal files imported:\\s*4\\n\\n"
                                                          "Devices created:\\n\\tRouters:\\s*4\\n")));
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Juniper Devices\\n-+\\n\\nTotal files imported:\\s*2\\n\\n"
                                                          "Devices created:\\n\\tRouters:\\s*2\\n")));
    // The sentence has to be absent altogether; a line reporting zero skipped files would fail
    // here too.
    EXPECT_EQ(imp.summary.find("Total files skipped"), std::string::npos);

    /* 6 devices and the switch of the head office LAN. */
    EXPECT_EQ(imp.model["nodes"].size(), 7u);
    const json *lan = node_named(imp.model, "10_0_0_0/24");
    // The next line dereferences the pointer, so a missing switch must end the test here instead
    // of crashing it.
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("model", ""), "switch");

    struct LinkCase {
        // One expected link: end a with its port, then end b with its port. A null pb means the
        // far port is not fixed in advance, which applies to the LAN switch, whose ports are
        // checked for uniqueness instead.
        const char *a, *pa, *b, *pb;
    };
    const LinkCase links[] = {
        {"branch1", "Serial0/0", "hq-core", "Serial0/0"},          {"branch2", "Serial0/0", "hq-core", "Serial0/1"},
        {"hq-edge", "GigabitEthernet0/1", "isp-a", "ge-0/0/0"},    {"hq-core", "GigabitEthernet0/0", "10_0_0_0/24", nullptr},
        {"hq-edge", "GigabitEthernet0/0", "10_0_0_0/24", nullptr}, {"hq-gw", "ge-0/0/0", "10_0_0_0/24", nullptr},
    };
    // Equal counts, together with exactly one match per table entry below, prove that the model
    // holds these six links and no extra one.
    ASSERT_EQ(imp.model["links"].size(), std::size(links));
    // Declared outside the loop so that port names gathered from the three LAN members are
    // compared with one another.
    std::set<std::string> switch_ports;
    for (const LinkCase &c : links) {
        SCOPED_TRACE(std::string(c.a) + " " + c.pa + " <-> " + c.b);
        int found = 0;
        for (const json &link : imp.model["links"]) {
            const json &e = link["ends"];
            // The order of a link's two ends is not assumed. With first = 0, x is end 0 and y is
            // end 1; with first = 1 they swap, so a link stored as hq-core to branch1 still
            // matches the branch1 entry.
            for (int first = 0; first < 2; ++first) {
                const json &x = e[first], &y = e[1 - first];
                // value() returns a std::string, so these comparisons with the table's char
                // pointers compare text, not addresses.
                if (x.value("name", "") != c.a || x.value("port", "") != c.pa || y.value("name", "") != c.b) continue;
                if (c.pb) {
                    EXPECT_EQ(y.value("port", ""), c.pb);
                } else {
                    // insert().second is false when the name is already in the set, so two members
                    // plugged into the same switch port fail here. A missing port name reads as ""
                    // and is caught in the same way from its second occurrence.
                    EXPECT_TRUE(switch_ports.insert(y.value("port", "")).second) << "one switch port per member";
                }
                // The fallback is false, so a link without the cell fails just like one marked
                // half duplex.
                EXPECT_TRUE(link.value("duplex", false));
                EXPECT_EQ(link["attributes"].value("creation data", ""), "DCI.Inferred");
                ++found;
            }
        }
        // Zero means the link was not inferred, two that it was created twice. The search loop has
        // no early exit, so that duplicates are counted.
        EXPECT_EQ(found, 1);
    }

    struct IntfCase {
        const char *node, *intf, *protocols;
    };
    // "None" is text the cell must really hold: a missing cell reads as "" and fails. branch2
    // takes part with one interface in OSPF, one in EIGRP and one in neither, which shows that the
    // list is worked out per interface and not per router.
    const IntfCase intfs[] = {
        {"hq-core", "GigabitEthernet0/0", "OSPF"},
        {"hq-core", "Serial0/0", "OSPF"},
        {"hq-core", "Serial0/1", "OSPF"},
        {"hq-core", "GigabitEthernet0/2", "None"},
        {"hq-edge", "GigabitEthernet0/0", "OSPF"},
        {"hq-edge", "GigabitEthernet0/1", "None"},
        {"branch1", "Serial0/0", "OSPF"},
        {"branch1", "FastEthernet0/0", "OSPF"},
        {"branch2", "Serial0/0", "OSPF"},
        {"branch2", "FastEthernet0/0", "EIGRP"},
        {"branch2", "GigabitEthernet0/1", "None"},
        {"hq-gw", "ge-0/0/0", "OSPF"},
        {"hq-gw", "ge-0/0/1", "None"},
        {"isp-a", "ge-0/0/0", "None"},
        {"isp-a", "ge-0/0/1", "None"},
    };
    for (const IntfCase &c : intfs) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf);
        const json *node = node_named(imp.model, c.node);
        // This check also serves the rest of the test. The later blocks dereference node_named()
        // directly, which relies on all six devices having been found here, so a device dropped
        // from this table needs a check of its own further down.
        ASSERT_NE(node, nullptr);
        const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), c.protocols);
    }
    /* The subinterface is listed on its parent's row, not given a row of its own. */
    const json *gi01 =
        row_named(*node_named(imp.model, "branch2"), "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_NE(gi01, nullptr);
    ASSERT_TRUE((*gi01)["Subinterface Information"].is_array());
    // The size is asserted before element 0 is read; a second entry would mean another
    // subinterface had been attached to this parent.
    ASSERT_EQ((*gi01)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*gi01)["Subinterface Information"][0].value("Name", ""), "GigabitEthernet0/1.100");

    /* OSPF rows: area and process tag from the network statements, cost and passive as set. */
    struct OspfCase {
        // A null tag leaves the process tag unchecked, as for the JunOS router hq-gw, whereas a
        // cost of -1 does demand that the cell be absent. The two markers are not equivalent.
        const char *node, *intf, *area, *tag;
        int cost; /* -1: no cost cell */
        bool silent;
    };
    const OspfCase ospf[] = {
        {"hq-core", "GigabitEthernet0/0", "0.0.0.0", "1", 10, false},
        {"hq-core", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"hq-core", "Serial0/1", "0.0.0.0", "1", -1, false},
        {"hq-edge", "GigabitEthernet0/0", "0.0.0.0", "1", -1, false},
        {"branch1", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"branch1", "FastEthernet0/0", "0.0.0.1", "1", -1, true},
        {"branch2", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"hq-gw", "ge-0/0/0", "0.0.0.0", nullptr, -1, false},
    };
    for (const OspfCase &c : ospf) {
        SCOPED_TRACE(std::string("OSPF ") + c.node + " " + c.intf);
        const json *row = row_named(*node_named(imp.model, c.node), "OSPF Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Status", ""), "Enabled");
        EXPECT_EQ(row->value("Area ID", ""), c.area);
        if (c.tag) {
            EXPECT_EQ(row->value("Process Tag(s)", ""), c.tag);
        }
        // The two branches are needed because value() with a fallback of -1 cannot by itself
        // express that the cell must not exist. hq-core's LAN interface expects 10, and the other
        // rows must carry no cost at all.
        if (c.cost >= 0) {
            EXPECT_EQ(row->value("Cost", -1), c.cost);
        } else {
            EXPECT_FALSE(row->contains("Cost"));
        }
        // Falling back to "Disabled" treats a missing cell and an explicit "Disabled" alike;
        // branch1's LAN is the one row that must say "Enabled".
        EXPECT_EQ(row->value("Silent Mode", "Disabled"), c.silent ? "Enabled" : "Disabled");
    }
    /* Interfaces outside every OSPF network keep a bare row (name only, no status). */
    for (const auto &[node, intf] : {std::pair<const char *, const char *>{"hq-core", "GigabitEthernet0/2"},
                                     {"hq-edge", "GigabitEthernet0/1"},
                                     {"branch2", "FastEthernet0/0"},
                                     {"isp-a", "ge-0/0/0"}}) {
        SCOPED_TRACE(std::string("no OSPF ") + node + " " + intf);
        const json *row = row_named(*node_named(imp.model, node), "OSPF Parameters", "Interface Information", intf);
        // The row itself has to exist. Without this check an interface missing from the OSPF table
        // could not be told from one that is listed with OSPF off.
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->contains("Status"));
        EXPECT_FALSE(row->contains("Area ID"));
    }

    /* EIGRP AS 100 on branch2's LAN, with its per-AS tables; nowhere else. */
    const json *eigrp =
        row_named(*node_named(imp.model, "branch2"), "EIGRP Parameters", "Interface Information", "FastEthernet0/0");
    ASSERT_NE(eigrp, nullptr);
    EXPECT_EQ(eigrp->value("Status", ""), "Enabled");
    // The interface cell lists AS numbers as text, while the per-AS table below stores the number
    // itself, hence the string "100" here and the integer 100 there.
    EXPECT_EQ(eigrp->value("AS(es)", ""), "100");
    ASSERT_TRUE(eigrp->contains("Hello Interval"));
    ASSERT_EQ((*eigrp)["Hello Interval"].size(), 1u);
    EXPECT_EQ((*eigrp)["Hello Interval"][0].value("AS", -1), 100);
    // The opposite check: it walks every EIGRP interface row in the model and accepts an AS cell
    // on a single interface. Comparing the joined node and interface name makes a failure print
    // which row is the unwanted one.
    for (const json &node : imp.model["nodes"]) {
        // Nodes without the table are passed over first, because indexing a const json object does
        // not create a missing key.
        if (!node["attributes"].contains("EIGRP Parameters")) continue;
        for (const json &row : node["attributes"]["EIGRP Parameters"][0]["Interface Information"])
            if (row.contains("AS(es)")) {
                EXPECT_EQ(node.value("name", "") + "/" + row.value("Name", ""), "branch2/FastEthernet0/0");
            }
    }

    /* HSRP: group 1 on the head office LAN of hq-core (priority 110, preempt) and hq-edge (the
     * default priority 100 leaves the cell as the model made it), virtual address 10.0.0.254. */
    struct HsrpCase {
        const char *node;
        int priority; /* -1: no priority cell */
        bool preempt;
    };
    // Both routers share the group number and virtual address, and differ in priority and
    // preemption. hq-core at 110 beats the default 100, so it is the one expected to carry an
    // explicit priority.
    for (const HsrpCase &c : {HsrpCase{"hq-core", 110, true}, HsrpCase{"hq-edge", -1, false}}) {
        SCOPED_TRACE(std::string("HSRP ") + c.node);
        const json &hsrp = (*node_named(imp.model, c.node))["attributes"]["HSRP Parameters"];
        // Exactly one interface row, so an interface without standby statements must not leave a
        // row of its own here.
        ASSERT_EQ(hsrp.size(), 1u);
        EXPECT_EQ(hsrp[0].value("Interface Name", ""), "GigabitEthernet0/0");
        EXPECT_EQ(hsrp[0].value("Status", ""), "Enabled");
        ASSERT_EQ(hsrp[0]["Group Information"].size(), 1u);
        const json &group = hsrp[0]["Group Information"][0];
        EXPECT_EQ(group.value("Number", -1), 1);
        if (c.priority >= 0) {
            EXPECT_EQ(group.value("Interface Priority", -1), c.priority);
        } else {
            EXPECT_FALSE(group.contains("Interface Priority"));
        }
        // Folds three states into one flag: no preemption table, a table with another status, and
        // "Enabled". The && order matters, as the table is indexed only after contains() has
        // confirmed it.
        const bool preempt =
            group.contains("Preemption Parameters") && group["Preemption Parameters"][0].value("Status", "") == "Enabled";
        EXPECT_EQ(preempt, c.preempt);
        ASSERT_TRUE(group.contains("Virtual Address Information"));
        EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.0.0.254");
    }
    // The attribute is present on these routers but holds no rows, unlike hq-core and hq-edge,
    // which have one each.
    for (const char *node : {"branch1", "branch2", "hq-gw", "isp-a"})
        EXPECT_TRUE((*node_named(imp.model, node))["attributes"]["HSRP Parameters"].empty()) << node;
}

// metro-ring in detail: four /31 links closing a ring, each router on exactly two of them, and
// OSPF area 0 on the ring interfaces of both vendors (process 10 on the IOS routers).
TEST(ImportE2E, MetroRingRowsAndLinks) {
    const Import &imp = example("metro-ring");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    // Counts are per vendor, so the four routers must split two and two; a file assigned to the
    // wrong vendor changes both numbers.
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Cisco Devices\\n-+\\n\\nTotal files imported:\\s*2\\n")));
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Juniper Devices\\n-+\\n\\nTotal files imported:\\s*2\\n")));
    EXPECT_EQ(imp.model["nodes"].size(), 4u) << "point-to-point only: no switch";

    const json &links = imp.model["links"];
    ASSERT_EQ(links.size(), 4u);
    // Two views of the same links. The set in next records who is adjacent but hides parallel
    // links, while degree counts every link end, so a doubled link that next cannot show appears
    // as a degree of 3.
    std::map<std::string, int> degree;
    std::map<std::string, std::set<std::string>> next;
    for (const json &link : links) {
        // Both names are copied as strings because they serve as map keys; an end without a name
        // would be recorded under "" and break the comparison with the ring below.
        const std::string a = link["ends"][0].value("name", ""), b = link["ends"][1].value("name", "");
        ++degree[a];
        ++degree[b];
        // Each link is entered in both directions, so the result does not depend on which end the
        // model lists first.
        next[a].insert(b);
        next[b].insert(a);
        /* The name tells both ends and their /31 addresses. */
        EXPECT_TRUE(std::regex_match(link.value("name", ""),
                                     std::regex("\\S+ / \\S+ \\(10_10_0_\\d\\) <-> \\S+ / \\S+ \\(10_10_0_\\d\\)")))
            << link.value("name", "");
    }
    // The ring runs a, b, c, d and back to a, so each router's two neighbours are the ones before
    // and after it. The diagonals a-c and b-d must not appear.
    const std::map<std::string, std::set<std::string>> ring = {{"metro-a", {"metro-b", "metro-d"}},
                                                               {"metro-b", {"metro-a", "metro-c"}},
                                                               {"metro-c", {"metro-b", "metro-d"}},
                                                               {"metro-d", {"metro-a", "metro-c"}}};
    // Comparing whole maps rejects missing routers, extra routers and wrong neighbours in one
    // step.
    EXPECT_EQ(next, ring);
    // Four links have eight ends, two for each of the four routers.
    for (const auto &[node, d] : degree) EXPECT_EQ(d, 2) << node;

    struct OspfCase {
        const char *node, *intf, *tag;
    };
    const OspfCase ospf[] = {
        {"metro-a", "GigabitEthernet0/0", "10"}, {"metro-a", "GigabitEthernet0/1", "10"}, {"metro-c", "GigabitEthernet0/0", "10"},
        {"metro-c", "GigabitEthernet0/1", "10"}, {"metro-b", "ge-0/0/0", nullptr},        {"metro-b", "ge-0/0/1", nullptr},
        {"metro-d", "ge-0/0/0", nullptr},        {"metro-d", "ge-0/0/1", nullptr},
    };
    // Each interface is looked up in two tables that must agree: the IP routing row has to name
    // OSPF, and the OSPF row has to be enabled in area 0.
    for (const OspfCase &c : ospf) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf);
        const json *node = node_named(imp.model, c.node);
        ASSERT_NE(node, nullptr);
        const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), "OSPF");
        const json *o = row_named(*node, "OSPF Parameters", "Interface Information", c.intf);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->value("Status", ""), "Enabled");
        EXPECT_EQ(o->value("Area ID", ""), "0.0.0.0");
        // The JunOS entries have a null tag, so nothing is said about their process tag.
        if (c.tag) {
            EXPECT_EQ(o->value("Process Tag(s)", ""), c.tag);
        }
    }
    /* The access LANs are outside OSPF (metro-a's is passive, but no network statement covers it). */
    for (const auto &[node, intf] : {std::pair<const char *, const char *>{"metro-a", "GigabitEthernet0/2"},
                                     {"metro-c", "GigabitEthernet0/2"},
                                     {"metro-d", "ge-0/0/2"}}) {
        SCOPED_TRACE(std::string(node) + " " + intf);
        // node_named() is dereferenced directly because the table above has already found metro-a,
        // metro-c and metro-d.
        const json *row = row_named(*node_named(imp.model, node), "IP Routing Parameters", "Interface Information", intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), "None");
    }
}

// metro-ring's BGP on metro-a: the peer group written under "Groups", the member naming it and
// carrying the group's session settings, per-family rows with their policies, and the password
// only in its cell.
TEST(ImportE2E, MetroRingBgpGroupsAndNeighbours) {
    const Import &imp = example("metro-ring");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *node = node_named(imp.model, "metro-a");
    ASSERT_NE(node, nullptr);
    const json &attrs = (*node)["attributes"];
    // Asserted before the lookup below, which indexes a const object and therefore needs the key
    // to exist.
    ASSERT_TRUE(attrs.contains("BGP Parameters"));
    // Nested tables are stored as arrays of rows even when there is a single row, so a path
    // through the model alternates a table name with [0] before it reaches a cell.
    const json &bgp = attrs["BGP Parameters"][0];
    const json &group = bgp["Groups"][0]["Neighbor Groups"][0];
    EXPECT_EQ(group.value("Neighbor Group Name", ""), "RING");
    const json &gp = group["Neighbor Group Properties"][0];
    // These group values are expected again on the member further down, so a change to the group
    // in the example configuration affects both places.
    EXPECT_EQ(gp.value("Update Source", ""), "Loopback0");
    EXPECT_EQ(gp.value("Send-Community", ""), "Both");
    EXPECT_EQ(gp.value("Route Reflector Client", ""), "Enabled");
    EXPECT_EQ(gp["Address Family Parameters"][0].value("Address Family", ""), "IPv4");

    std::map<std::string, const json *> neighbours;
    // Indexes the rows by peer address so the checks do not depend on row order. The map keeps
    // pointers into the model, and a later row with the same address would replace an earlier one.
    for (const json &row : bgp["Neighbors"]) neighbours[row.value("IP Address", "")] = &row;
    // The counts come first because operator[] on a std::map inserts a null pointer for an unknown
    // address, and that pointer would be dereferenced below.
    ASSERT_EQ(neighbours.count("10.255.0.3"), 1u);
    ASSERT_EQ(neighbours.count("192.0.2.9"), 1u);
    const json &member = *neighbours["10.255.0.3"];
    EXPECT_EQ(member.value("Remote AS", 0), 65100);
    const json &mp = member["Neighbor Properties"][0];
    // The member names its group and also carries the settings themselves, so the row can be read
    // without following the reference to RING.
    EXPECT_EQ(mp["Use Neighbor Group"][0].value("Group Name", ""), "RING");
    EXPECT_EQ(mp.value("Update Source", ""), "Loopback0");
    EXPECT_EQ(mp.value("Next Hop Self", ""), "Enabled");
    EXPECT_EQ(mp.value("Send-Community", ""), "Both");
    EXPECT_EQ(mp.value("Route Reflector Client", ""), "Enabled");
    EXPECT_EQ(mp.value("Description", ""), "metro-c loopback");
    EXPECT_EQ(mp["Password"][0].value("Password", ""), "0822455D0A16");
    // The literal is the same as in the line above and has to change with it; otherwise this
    // search would look for a string that no longer occurs and would pass without testing
    // anything.
    EXPECT_EQ(imp.summary.find("0822455D0A16"), std::string::npos);

    // The second peer covers what the first does not: multihop and a policy bound to one address
    // family and direction. No group is checked for it.
    const json &ext = (*neighbours["192.0.2.9"])["Neighbor Properties"][0];
    EXPECT_EQ(ext.value("EBGP Multihop", 0), 2);
    const json &family = ext["Address Family Parameters"][0];
    EXPECT_EQ(family.value("Address Family", ""), "IPv4");
    EXPECT_EQ(family.value("Address Family Type", ""), "Unicast");
    // Policies sit below the family's properties, not directly on the neighbour, so the same peer
    // can have different route maps for different families.
    const json &policy = family["Address Family Properties"][0]["Routing Policies"][0];
    EXPECT_EQ(policy.value("Route Map / Route Policy", ""), "UPSTREAM-IN");
    EXPECT_EQ(policy.value("Applicable Direction", ""), "In");
}

// igp-site: the RIP router's process row carries its networks, timers, version and
// summarisation; the OSPF router's process row its network statements, SPF, address family,
// router ID, area range, virtual link and default route.
TEST(ImportE2E, IgpSiteRipAndOspfProcessRows) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *a = node_named(imp.model, "rip-a");
    ASSERT_NE(a, nullptr);
    // "Process Parameters" occurs at two levels: the outer list has one row per process, and the
    // inner one on the next line holds that process's settings.
    const json &rip_row = (*a)["attributes"]["RIP Parameters"][0]["Process Parameters"][0];
    const json &rp = rip_row["Process Parameters"][0];
    std::vector<std::string> networks;
    for (const json &r : rp["Network Information"]) networks.push_back(r.value("Network", ""));
    // Comparing vectors also checks order, so the networks must appear in exactly this sequence.
    EXPECT_EQ(networks, (std::vector<std::string>{"192.168.10.0", "10.0.0.0"}));
    EXPECT_EQ(rp.value("Version", ""), "Version 2");
    EXPECT_EQ(rp.value("Auto Summary", ""), "Disabled");
    // The fallback is a double because the type of the fallback decides what value() returns. The
    // expected numbers are whole, so exact comparison is sound.
    EXPECT_EQ(rp["Timers"][0].value("Update Interval", -1.0), 20.0);
    EXPECT_EQ(rp["Timers"][0].value("Flush", -1.0), 160.0);
    EXPECT_EQ(rp["Default Information Originate"][0].value("Originate", ""), "Enabled");

    const json *b = node_named(imp.model, "ospf-b");
    ASSERT_NE(b, nullptr);
    const json &proc = (*b)["attributes"]["OSPF Parameters"][0]["Processes"][0];
    EXPECT_EQ(proc.value("Process Tag", ""), "5");
    EXPECT_EQ(proc.value("Address Family", ""), "IPv4 - Unicast");
    const json &op = proc["Process Parameters"][0];
    EXPECT_EQ(op.value("Router ID", ""), "10.255.0.2");
    // The vector still holds the RIP router's networks; without the clear they would come ahead of
    // the OSPF statements and the comparison would fail.
    networks.clear();
    for (const json &r : op["Network Information"]) networks.push_back(r.value("Network", ""));
    // Each cell is one string made of network, wildcard mask and area, with the area in dotted
    // form. The last entry has an all-zero wildcard, which matches a single address.
    EXPECT_EQ(networks, (std::vector<std::string>{"10.20.1.0 0.0.0.255 area 0.0.0.0", "10.21.0.0 0.0.255.255 area 0.0.0.1",
                                                  "10.255.0.2 0.0.0.0 area 0.0.0.0"}));
    /* "timers throttle spf 10 100 5000" waits milliseconds: the columns hold whole seconds, rounded up */
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Delay", -1), 1);
    // The 10 ms delay is 0.01 s and the 100 ms hold is 0.1 s; both round up to 1. Rounding down
    // would give 0, which would read as no wait at all.
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Hold Time", -1), 1);
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Style", ""), "LSA Driven");
    EXPECT_EQ(op.value("Reference Bandwidth", -1.0), 1e9);
    EXPECT_EQ(op["Area Summarization"][0].value("Address", ""), "10.21.0.0");
    EXPECT_EQ(op["Virtual Links"][0].value("Neighbor Router ID", ""), "10.255.0.3");
    // The status carries the "always" variant in the same cell, so a plain "Originate" would not
    // satisfy this check.
    EXPECT_EQ(op["Default Route Information"][0].value("Status", ""), "Originate Always");
    EXPECT_EQ(op["Default Route Information"][0].value("Metric", -1), 20);
    EXPECT_EQ(op["Default Route Information"][0].value("Metric Type", ""), "External Type 1");
    const json *transit = row_named(*b, "OSPF Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(transit, nullptr);
    // Read from the interface table, not from the process row: the neighbour is expected on the
    // interface it is reached through.
    ASSERT_EQ((*transit)["Neighbor List"].size(), 1u);
    EXPECT_EQ((*transit)["Neighbor List"][0].value("Neighbor Address", ""), "10.20.1.1");
}

// example-campus: every OSPF router of the sample network shows a "Network Information" row per
// network statement, with SPF and address-family rows.
TEST(ImportE2E, ExampleCampusOspfNetworkRows) {
    SHARED_DATA_DIR(dir, "samples/example-campus/configs");
    const Import &imp = imported(dir, "example-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *core = node_named(imp.model, "as1core1");
    ASSERT_NE(core, nullptr);
    const json &proc = (*core)["attributes"]["OSPF Parameters"][0]["Processes"][0];
    EXPECT_EQ(proc.value("Address Family", ""), "IPv4 - Unicast");
    const json &op = proc["Process Parameters"][0];
    ASSERT_EQ(op["Network Information"].size(), 1u);
    EXPECT_EQ(op["Network Information"][0].value("Network", ""), "1.0.0.0 0.255.255.255 area 0.0.0.1");
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Style", ""), "LSA Driven");
    EXPECT_EQ(op.value("Router ID", ""), "1.10.1.1");
}

// The BGP peers a sample's configuration files declare, read straight from the text: IOS
// "neighbor A peer-group G | remote-as N | update-source X" (group values for members that set
// none) and JunOS "set protocols bgp group G peer-as N | neighbor A", keyed by host name.
struct SamplePeer {
    // Empty when no group was named, in which case the test skips its group checks.
    std::string group;
    // Taken from the peer's own lines and not filled in from its group; when empty, the test
    // leaves the update source unchecked.
    std::string update_source;
    // Negative means not set, and that is what lets a group's AS number be filled in later without
    // overwriting one the peer declared itself.
    int remote_as = -1;
};

// Returns host name, then peer address, then the peer's settings. Each file is handled in two
// steps: its lines are first sorted into peers and groups, then peers without an AS number take
// their group's. The second step waits for the end of the file because a group's AS number may be
// written after the members that use it. Files without peers add no entry.
std::map<std::string, std::map<std::string, SamplePeer>> sample_bgp_peers(const fs::path &configs) {
    // Matched against a whole word, this separates peer addresses from group names. Being static,
    // the expression is compiled once and not on each call.
    static const std::regex ipv4(R"(\d+\.\d+\.\d+\.\d+)");
    std::map<std::string, std::map<std::string, SamplePeer>> out;
    for (const fs::path &file : files_below(configs)) {
        std::istringstream in(read_file(file));
        std::string line, host;
        // Both maps start empty for each file, so groups with the same name on two routers do not
        // mix.
        std::map<std::string, SamplePeer> peers, groups;
        while (std::getline(in, line)) {
            // getline removes the line feed but leaves the carriage return of a file with Windows
            // line endings. Splitting on white space drops it as well, so this mainly keeps the
            // line itself tidy.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::istringstream ws(line);
            std::vector<std::string> w;
            // Splitting on white space ignores indentation, so an IOS statement nested under its
            // router block starts with "neighbor" just like an unindented one.
            for (std::string x; ws >> x;) w.push_back(x);
            // Each branch checks the word count before it indexes, so short or blank lines fall
            // through the chain without being read past their end.
            if (w.size() >= 2 && (w[0] == "hostname")) host = w[1];
            else if (w.size() >= 4 && w[0] == "set" && w[1] == "system" && w[2] == "host-name") host = w[3];
            else if (w.size() >= 4 && w[0] == "neighbor") {
                // IOS uses the same keyword for a peer and for a peer group. "neighbor RING
                // remote-as 65100" goes to groups because RING is not an IPv4 address. Looking up
                // a peer creates its entry, so a peer counts as declared even when its statement
                // is none of the three read below.
                SamplePeer &p = std::regex_match(w[1], ipv4) ? peers[w[1]] : groups[w[1]];
                if (w[2] == "peer-group") p.group = w[3];
                else if (w[2] == "remote-as") p.remote_as = std::stoi(w[3]);
                else if (w[2] == "update-source") p.update_source = w[3];
            } else if (w.size() >= 7 && w[0] == "set" && w[1] == "protocols" && w[2] == "bgp" && w[3] == "group") {
                // In "set protocols bgp group G peer-as N" the words are numbered from 0, which
                // puts G at 4, the keyword at 5 and N at 6; this is why the branch asks for at
                // least seven words.
                if (w[5] == "peer-as") groups[w[4]].remote_as = std::stoi(w[6]);
                else if (w[5] == "neighbor") peers[w[6]].group = w[4];
            }
        }
        for (auto &[addr, p] : peers) {
            // A peer without a group searches for the empty name. Group names are non-empty words,
            // so nothing is found and the peer stays as it is.
            auto g = groups.find(p.group);
            if (g != groups.end() && p.remote_as < 0) p.remote_as = g->second.remote_as;
        }
        // Leaving out hosts without peers lets the test demand a BGP table on each host it gets
        // back.
        if (!peers.empty()) out[host] = peers;
    }
    return out;
}

// example-campus (IOS) and example-mixed-junos (IOS with two JunOS borders): every BGP neighbour
// of every router is a "Neighbors" row with its remote AS, its peer group or JunOS group named in
// "Use Neighbor Group" and written under "Groups", its update source, session properties and at
// least one per-family row; the IOS aggregates of as2border1 are "Address Aggregation" rows.
TEST(ImportE2E, SampleBgpNeighboursGroupsAndAggregates) {
    // The expected aggregate differs between the two samples: a 16-bit mask in the first and an
    // 8-bit mask in the second. The remaining checks are shared.
    const struct {
        const char *name, *aggregate, *mask;
    } samples[] = {{"example-campus", "2.128.0.0", "255.255.0.0"}, {"example-mixed-junos", "2.0.0.0", "255.0.0.0"}};
    for (const auto &sample : samples) {
        // Converted to std::string because the path below is built with +, which does not join two
        // character pointers.
        const std::string name = sample.name;
        SCOPED_TRACE(name);
        SHARED_DATA_DIR(configs, "samples/" + name + "/configs");
        // The expectations come from a second, much simpler reading of the same files that the
        // import uses, so they follow the samples when those change.
        const auto expected = sample_bgp_peers(configs);
        // With nothing expected, the loops below would run zero times and check no neighbour.
        ASSERT_FALSE(expected.empty());
        const Import &imp = imported(configs, name);
        SCOPED_TRACE(run_trace(imp));
        ASSERT_TRUE(imp.ok);
        int neighbours = 0;
        for (const auto &[host, peers] : expected) {
            SCOPED_TRACE(host);
            const json *node = node_named(imp.model, host);
            ASSERT_NE(node, nullptr);
            ASSERT_TRUE((*node)["attributes"].contains("BGP Parameters"));
            const json &bgp = (*node)["attributes"]["BGP Parameters"][0];
            std::set<std::string> group_rows;
            // Tested first because a router whose peers belong to no group may have no such table;
            // its set of group names then stays empty.
            if (bgp.contains("Groups"))
                for (const json &g : bgp["Groups"][0]["Neighbor Groups"]) group_rows.insert(g.value("Neighbor Group Name", ""));
            std::map<std::string, const json *> rows;
            for (const json &row : bgp["Neighbors"]) rows[row.value("IP Address", "")] = &row;
            for (const auto &[addr, peer] : peers) {
                SCOPED_TRACE(addr);
                // Has to precede rows[addr], which would otherwise insert a null pointer for a
                // peer the import missed.
                ASSERT_EQ(rows.count(addr), 1u);
                ++neighbours;
                const json &row = *rows[addr];
                // The fallbacks differ on purpose of comparison: a missing cell reads as 0 and an
                // AS number not found in the text is -1, so two absent values do not count as a
                // match.
                EXPECT_EQ(row.value("Remote AS", 0), peer.remote_as);
                const json &props = row["Neighbor Properties"][0];
                if (!peer.group.empty()) {
                    EXPECT_EQ(props["Use Neighbor Group"][0].value("Group Name", ""), peer.group);
                    // The group has to be defined as well as named, otherwise the neighbour's
                    // reference would lead nowhere.
                    EXPECT_EQ(group_rows.count(peer.group), 1u);
                }
                if (!peer.update_source.empty()) {
                    EXPECT_EQ(props.value("Update Source", ""), peer.update_source);
                }
                // Either property is enough, since not every peer is expected to have both.
                EXPECT_TRUE(props.contains("Send-Community") || props.contains("Route Reflector Client"));
                ASSERT_TRUE(props.contains("Address Family Parameters"));
                ASSERT_GE(props["Address Family Parameters"].size(), 1u);
                EXPECT_EQ(props["Address Family Parameters"][0].value("Address Family", ""), "IPv4");
            }
        }
        // A lower bound over the whole sample: it fails if the text reader recognises just a few
        // of the neighbour statements, which the per-peer checks alone would not reveal.
        EXPECT_GT(neighbours, 10);

        /* as2border1's one aggregate, summary only. */
        const json *border = node_named(imp.model, "as2border1");
        ASSERT_NE(border, nullptr);
        // This is the family table of the BGP process itself, where aggregates and multipath
        // belong, and not the table of the same name below each neighbour.
        const json &afs = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
        ASSERT_GE(afs.size(), 1u);
        const json &agg = afs[0]["Address Family Properties"][0]["Address Aggregation"];
        ASSERT_EQ(agg.size(), 1u);
        EXPECT_EQ(agg[0].value("Address", ""), sample.aggregate);
        EXPECT_EQ(agg[0].value("Mask", ""), sample.mask);
        EXPECT_EQ(agg[0].value("Advertise Mode", ""), "Summary-Only");
        EXPECT_EQ(afs[0]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 5);
    }
}

// igp-site: the VRRP groups of an IOS and a JunOS router, the IOS hub's DMVPN tunnel with its
// NHRP row and tunnel parameters, and the IS-IS link between the two with the vendor defaults
// on the interface rows, the NET and metric style on the process rows.
TEST(ImportE2E, IgpSiteVrrpNhrpTunnelAndIsisRows) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *hub = node_named(imp.model, "vrrp-hub");
    ASSERT_NE(hub, nullptr);
    const json *vrrp = row_named(*hub, "VRRP Parameters", "Interface Information", "GigabitEthernet0/1", "Interface Name");
    ASSERT_NE(vrrp, nullptr);
    EXPECT_EQ(vrrp->value("Status", ""), "Enabled");
    const json &group = (*vrrp)["Group Information"][0];
    EXPECT_EQ(group.value("Number", -1), 21);
    // Status is kept twice, for the interface above and for the group here, and both have to be
    // enabled.
    EXPECT_EQ(group.value("Status", ""), "Enabled");
    EXPECT_EQ(group.value("Description", ""), "LAN gateway");
    EXPECT_EQ(group.value("Interface Priority", -1), 90);
    EXPECT_EQ(group["Timers"][0].value("Advertisement Interval", -1.0), 3.0);
    EXPECT_EQ(group["Preemption Parameters"][0].value("Hold Time", -1.0), 15.0);
    EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.21.0.254");
    // The group tracks an object by number. What object 1 stands for, an interface and its line
    // protocol, is checked on the same row in the last test of the file.
    EXPECT_EQ(group["Tracking Information"][0].value("Object Number", -1), 1);
    EXPECT_EQ(group["Tracking Information"][0].value("Priority Cost", -1), 20);

    // Tunnel0 has a row in two tables: NHRP holds the address resolution settings, and IP routing,
    // read below, holds the tunnel's source, mode and key.
    const json *nhrp = row_named(*hub, "NHRP Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(nhrp, nullptr);
    EXPECT_EQ(nhrp->value("Network ID", -1.0), 400.0);
    EXPECT_EQ(nhrp->value("Holdtime", -1), 600);
    EXPECT_EQ(nhrp->value("Authentication String", ""), "dmvpnkey");
    EXPECT_EQ((*nhrp)["Multicast Packet Mapping"][0].value("Dynamic Mapping", ""), "Enabled");
    EXPECT_EQ((*nhrp)["Static Next Hop Mapping"][0].value("NBMA Address", ""), "198.51.100.20");
    const json *t0 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(t0, nullptr);
    // The source is kept as configured: an interface name for Tunnel0 and an address for Tunnel1,
    // so neither is converted to the other.
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("Tunnel Source", ""), "GigabitEthernet0/0");
    // A multipoint tunnel has no single destination, so none is checked here; the point-to-point
    // Tunnel1 below has one.
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("Tunnel Mode", ""), "mGRE");
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("GRE Tunnel Key", -1), 400);
    const json *t1 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ((*t1)["Tunnel Information"][0].value("Tunnel Source", ""), "198.51.100.4");
    EXPECT_EQ((*t1)["Tunnel Information"][0].value("Tunnel Destination", ""), "198.51.100.30");

    const json *isis = row_named(*hub, "IS-IS Parameters", "Interface Information", "GigabitEthernet0/2");
    ASSERT_NE(isis, nullptr);
    EXPECT_EQ((*isis)["Priority"][0].value("Level-1", -1), 64);
    EXPECT_EQ((*isis)["Metrics"][0].value("Level-1", -1), 10);
    // Level 2 differs from the level 1 value of 10, which shows that a metric set for one level
    // leaves the other at its default.
    EXPECT_EQ((*isis)["Metrics"][0].value("Level-2", -1), 30);
    EXPECT_EQ((*isis)["Timers"][0]["CSNP Interval"][0].value("Level-2", -1.0), 10.0);
    EXPECT_EQ((*isis)["Timers"][0]["Hello Interval"][0].value("Level-2", -1.0), 10.0);
    // This interval is in milliseconds, while the hello and CSNP intervals above are in seconds.
    EXPECT_EQ((*isis)["Timers"][0].value("LSP Interval", -1.0), 33.0);
    EXPECT_EQ(isis->value("Circuit Type", ""), "Level-2-only");
    const json &hub_isis = (*hub)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    // Read from the left, the title gives the area 49.0001, the six-byte system ID 0100.2550.0004
    // and the selector 00, which denotes the router itself. The JunOS router further down shares
    // the area and differs in system ID.
    EXPECT_EQ(hub_isis["Network Entity Titles"][0].value("Network Entity Title", ""), "49.0001.0100.2550.0004.00");
    EXPECT_EQ(hub_isis["Metric Style"][0].value("Level-2", ""), "Wide");
    EXPECT_EQ(hub_isis.value("Administrative Weight", -1), 115);
    const json &ospf = (*hub)["attributes"]["OSPF Parameters"][0]["Processes"][0]["Process Parameters"][0];
    // Here address and mask share one cell joined by a slash, unlike the IS-IS summaries, which
    // keep them in two cells.
    EXPECT_EQ(ospf["Redistribution"][0]["Summary Import"][0].value("IP Address/Subnet Mask", ""), "172.16.0.0/255.255.0.0");
    EXPECT_EQ(ospf["Route Filters"][0].value("Receive Filter", ""), "10");

    const json *core = node_named(imp.model, "j-core");
    ASSERT_NE(core, nullptr);
    const json &core_vrrp = (*core)["attributes"]["VRRP Parameters"][0]["Interface Information"];
    // The row is then taken by position and not by name, so it has to be the only one.
    ASSERT_EQ(core_vrrp.size(), 1u);
    const json &jg = core_vrrp[0]["Group Information"][0];
    EXPECT_EQ(jg.value("Number", -1), 50);
    EXPECT_EQ(jg.value("Interface Priority", -1), 150);
    EXPECT_EQ(jg.value("Accept Data", ""), "Enabled");
    // The JunOS group tracks an interface directly, so the row names it and no object number is
    // involved, unlike on the hub.
    EXPECT_EQ(jg["Tracking Information"][0].value("Interface Name", ""), "ge-0/0/0");
    EXPECT_EQ(jg["Tracking Information"][0].value("Priority Cost", -1), 60);
    const json &core_isis = (*core)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(core_isis["Network Entity Titles"][0].value("Network Entity Title", ""), "49.0001.0100.2550.0005.00");
    EXPECT_EQ(core_isis["Metric Style"][0].value("Level-2", ""), "Wide");
    EXPECT_EQ(core_isis.value("System Type", ""), "Level-2") << "level 1 disabled";
    // The JunOS GRE unit's tunnel settings.
    const json *gr = row_named(*core, "IP Routing Parameters", "Tunnel Interfaces", "gr-0/0/0");
    ASSERT_NE(gr, nullptr);
    const json &gr_info = (*gr)["Tunnel Information"][0];
    EXPECT_EQ(gr_info.value("Tunnel Source", ""), "10.30.0.2");
    EXPECT_EQ(gr_info.value("Tunnel Destination", ""), "10.30.0.1");
    EXPECT_EQ(gr_info.value("GRE Tunnel Key", -1), 500);
    // Plain GRE because the unit has one fixed destination; the hub's multipoint tunnel reads
    // "mGRE" instead.
    EXPECT_EQ(gr_info.value("Tunnel Mode", ""), "GRE");
}

// igp-site's routing statements beyond the process rows: the RIP router's VRF family as a second
// process row with its own settings, the EIGRP/IGRP router's default metrics, stub, passive
// interface, route match and per-prefix weights, the IS-IS hub's startup, summaries, lifetimes
// and level-2 redistribution, the hub's tracked object and multipoint tunnel, and the JunOS
// router's IS-IS policies, RIP timers and fate-sharing group.
TEST(ImportE2E, IgpSiteRipVrfEigrpIgrpIsisAndTrackedObjects) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *a = node_named(imp.model, "rip-a");
    ASSERT_NE(a, nullptr);
    const json &rip = (*a)["attributes"]["RIP Parameters"][0]["Process Parameters"];
    ASSERT_EQ(rip.size(), 2u) << "the global process and the VRF's";
    // The missing VRF cell is what marks the global process; the second row is recognised by its
    // VRF name.
    EXPECT_FALSE(rip[0].contains("Routing Instance / VRF Name"));
    EXPECT_EQ(rip[0]["Process Parameters"][0].value("Version", ""), "Version 2");
    EXPECT_EQ(rip[0]["Process Parameters"][0].value("Auto Summary", ""), "Disabled");
    EXPECT_EQ(rip[0]["Process Parameters"][0]["Network Information"].size(), 2u);
    EXPECT_EQ(rip[0]["Process Parameters"][0]["Administrative Weight (Prefix)"][0].value("Administrative Weight", -1), 110);
    EXPECT_EQ(rip[1].value("Routing Instance / VRF Name", ""), "BLUE");
    EXPECT_EQ(rip[1].value("Address Family", ""), "IPv4 - Unicast");
    // Version and summarisation are the opposite of the global process's values, so settings
    // leaking from one row to the other would show up here.
    const json &blue = rip[1]["Process Parameters"][0];
    EXPECT_EQ(blue.value("Version", ""), "Version 1");
    EXPECT_EQ(blue.value("Auto Summary", ""), "Enabled");
    ASSERT_EQ(blue["Network Information"].size(), 1u);
    EXPECT_EQ(blue["Network Information"][0].value("Network", ""), "172.16.0.0");

    const json *c = node_named(imp.model, "eigrp-c");
    ASSERT_NE(c, nullptr);
    const json &af = (*c)["attributes"]["EIGRP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0]
                         ["Address Family Parameters"][0];
    // The stub keywords are joined into one string, so their order and the comma are part of what
    // is compared.
    EXPECT_EQ(af.value("Stub", ""), "Connected, Summary");
    EXPECT_EQ(af.value("Active Time", -1), 5);
    EXPECT_EQ(af.value("Administrative Weight (Internal)", -1), 90) << "the vendor's distances, not 0";
    EXPECT_EQ(af.value("Administrative Weight (External)", -1), 170);
    EXPECT_EQ(af["Passive Interfaces"][0].value("Interface Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(af["Neighbors"][0].value("Interface", ""), "Serial0/0");
    EXPECT_EQ(af["Metric Parameters"][0].value("K1", -1), 2);
    EXPECT_EQ(af["Offset Lists"][0].value("Offset", -1), 20);
    EXPECT_EQ(af["Administrative Weight (Prefix)"][0].value("Wildcard", ""), "0.0.0.3");
    const json &redist = af["Redistribution"][0];
    // The five parts of the default metric are separate cells, checked in the order bandwidth,
    // delay, reliability, load and MTU.
    const json &dm = redist["Default Metric"][0];
    EXPECT_EQ(dm.value("Bandwidth", -1.0), 10000.0);
    EXPECT_EQ(dm.value("Delay", -1.0), 100.0);
    EXPECT_EQ(dm.value("Reliability", -1.0), 255.0);
    EXPECT_EQ(dm.value("Load", -1.0), 1.0);
    EXPECT_EQ(dm.value("MTU", -1.0), 1500.0);
    EXPECT_EQ(redist["Redistribution Limit"][0].value("Maximum Prefixes Allowed", -1), 500);
    // Matches are stored under the source protocol they filter, here OSPF: internal routes of all
    // kinds, but external ones of type 1.
    const json &match = redist["Routing Protocols"][0]["OSPF"][0]["Route Match"][0];
    EXPECT_EQ(match.value("Internal", ""), "All");
    EXPECT_EQ(match.value("External", ""), "Type-1");
    const json *serial = row_named(*c, "EIGRP Parameters", "Interface Information", "Serial0/0");
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ((*serial)["Summary Addresses"][0].value("Mask", ""), "255.254.0.0");
    const json &igrp = (*c)["attributes"]["IGRP Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(igrp["Timers"][0].value("Holddown Value", -1.0), 280.0) << "the value a process runs with, not 0";
    EXPECT_EQ(igrp["Metric Computation Coefficients"][0].value("K3", -1.0), 1.0);
    // The same router's EIGRP process has a default bandwidth of 10000, so each process must keep
    // its own metric.
    EXPECT_EQ(igrp["Redistribution"][0]["Default Metric"][0].value("Bandwidth", -1.0), 1544.0);
    const json &hsrp = (*c)["attributes"]["HSRP Parameters"][0]["Group Information"][0];
    // The cell shows the interface found through the tracked object, so the object's definition
    // has to be resolved before this row can be filled.
    EXPECT_EQ(hsrp["Tracking Information"][0].value("Interface Name", ""), "Serial0/0") << "track 3's interface";

    const json *hub = node_named(imp.model, "vrrp-hub");
    ASSERT_NE(hub, nullptr);
    const json &isis = (*hub)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(isis["Startup Parameters"][0].value("Overload Bit", ""), "Enabled");
    // A symbolic choice is stored as a negative number in the same cell that otherwise holds
    // seconds, as the 300 on the JunOS router below shows. Code reading the cell has to test the
    // sign before using it as a duration.
    EXPECT_EQ(isis["Startup Parameters"][0].value("Overload Timeout", 0.0), -2.0) << "the symbol \"Wait for BGP\"";
    EXPECT_EQ(isis.value("Maximum Area Addresses", -1), 3);
    EXPECT_EQ(isis["LS PDU Parameters"][0]["Max Lifetime"][0].value("Level-2", -1), 65000);
    EXPECT_FALSE(isis["LS PDU Parameters"][0].contains("Max Size")) << "nothing configured it";
    EXPECT_EQ(isis["Address Summarization"][0].value("Address", ""), "10.0.0.0");
    EXPECT_EQ(isis["Address Summarization"][0].value("Subnet Mask", ""), "255.0.0.0");
    EXPECT_EQ(isis["Address Summarization"][0].value("Level", ""), "Level-2");
    // Redistribution is grouped by source protocol, so the target level and the route map apply to
    // static routes alone.
    const json &statics = isis["Redistribution"][0]["Routing Protocols"][0]["Static"][0];
    EXPECT_EQ(statics.value("Target Level", ""), "Level-2");
    EXPECT_EQ(statics.value("Route Map / Route Policy", ""), "STATIC-TO-ISIS");
    EXPECT_EQ(isis["Authentication"][0].value("Area Password", ""), "example-area-key");
    const json *lan = row_named(*hub, "VRRP Parameters", "Interface Information", "GigabitEthernet0/1", "Interface Name");
    ASSERT_NE(lan, nullptr);
    // The tracking row whose object number is checked in the previous test; here it also has to
    // show the interface and the option taken from the object.
    const json &track = (*lan)["Group Information"][0]["Tracking Information"][0];
    EXPECT_EQ(track.value("Interface Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(track.value("Tracking Option", ""), "Line Protocol");
    const json *t0 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(t0, nullptr);
    const json &dest = (*t0)["Tunnel Information"][0]["Multipoint Tunnel Destinations"];
    ASSERT_EQ(dest.size(), 1u);
    // The physical address equals the one in the static NHRP mapping of Tunnel0, which is checked
    // in the previous test.
    EXPECT_EQ(dest[0].value("Tunnel Physical Address", ""), "198.51.100.20");

    const json *core = node_named(imp.model, "j-core");
    ASSERT_NE(core, nullptr);
    const json &jisis = (*core)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(jisis["Startup Parameters"][0].value("Overload Timeout", -1.0), 300.0);
    // One policy per direction would fill two rows; the checks below look at the first, the
    // inbound one.
    ASSERT_EQ(jisis["Routing Policies"].size(), 2u);
    EXPECT_EQ(jisis["Routing Policies"][0].value("Route Map / Route Policy", ""), "ISIS-IN");
    EXPECT_EQ(jisis["Routing Policies"][0].value("Applicable Direction", ""), "In");
    const json &jrip = (*core)["attributes"]["RIP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0];
    EXPECT_EQ(jrip["Timers"][0].value("Update Interval", -1.0), 20.0);
    EXPECT_EQ(jrip.value("Administrative Weight", -1), 110);
    // Fate sharing belongs to the router as a whole, so it lies directly under the IP routing
    // attributes and not on an interface row.
    const json &fate = (*core)["attributes"]["IP Routing Parameters"][0]["Fate Sharing"];
    ASSERT_EQ(fate.size(), 1u);
    EXPECT_EQ(fate[0].value("Cost", -1), 20);
    // The leading space is part of the column's name. Without it the lookup would miss the cell,
    // return "" and fail.
    EXPECT_EQ(fate[0]["Addresses"][0].value(" To", ""), "10.30.0.2");
}
