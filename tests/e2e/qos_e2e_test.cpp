/* End to end, QoS: the qos-edge example's classes, policies and queueing; the policing actions of
 * policer-forms/, judged by what each stage does to a packet. */
#include <gtest/gtest.h>

#include "networks_e2e.h"
#include "support/class_verdicts.h"

using namespace import_e2e;

// qos-edge in detail: an IOS router with class maps, policy maps, classic queueing, policing,
// shaping and RED/WRED, and a JunOS router with class-of-service; each QoS interface has exactly
// one row of its own under "IP QoS Parameters".
TEST(ImportE2E, QosEdgeClassesPoliciesAndQueueing) {
    const Import &imp = example("qos-edge");
    SCOPED_TRACE(run_trace(imp));
    // An ASSERT, not an EXPECT: everything below indexes into the model, so a failed import has to
    // end the test here.
    ASSERT_TRUE(imp.ok);
    const json *ios = node_named(imp.model, "edge-qos");
    ASSERT_NE(ios, nullptr);
    // q refers into the import's model, and so do the rows and pointers taken from it below. On a
    // const json, operator[] cannot add a missing key, so the keys and indexes in these chains
    // must exist in the saved model.
    const json &q = (*ios)["attributes"]["IP QoS Parameters"][0];

    /* One row per interface with QoS settings, in the order they were written. */
    std::vector<std::string> rows;
    // value() gives "" for a row without a name, so such a row shows up in the comparison as an
    // empty string instead of ending the test with an exception.
    for (const json &row : q["Interface Information"]) rows.push_back(row.value("Name", ""));
    // Comparing the whole list catches an extra, missing or moved row. The indexes 1, 2 and 3 used
    // below for the serial interfaces rest on this order.
    EXPECT_EQ(rows, (std::vector<std::string>{"GigabitEthernet0/0", "Serial0/0", "Serial0/1", "Serial0/2"}));
    const json &wan = q["Interface Information"][1];
    // The fallback -1 is a value the test does not expect, so a missing cell fails the comparison
    // instead of passing by chance.
    EXPECT_EQ(wan.value("Maximum Reserved Bandwidth", -1), 90);
    EXPECT_EQ(wan["Hold Queue Capacity"][0].value("Outbound", -1), 80);
    std::vector<std::string> scheme;
    // Each scheme row becomes "Type=Name", so one comparison checks the kinds, the profiles they
    // name and their order.
    for (const json &r : wan["QoS Scheme"]) scheme.push_back(r.value("Type", "") + "=" + r.value("Name", ""));
    EXPECT_EQ(scheme, (std::vector<std::string>{"Outbound Traffic Policy=WAN-OUT", "Inbound Policing=Serial0/0 input",
                                                "Congestion Avoidance=Serial0/0"}));
    // Serial0/1 refers to its list by the text "1", the same text the first priority queue profile
    // carries below as its List Number.
    EXPECT_EQ(q["Interface Information"][2]["QoS Scheme"][0].value("Name", ""), "1");
    EXPECT_EQ(q["Interface Information"][2]["QoS Scheme"][1].value("Type", ""), "Traffic Shaping");
    EXPECT_EQ(q["Interface Information"][3]["QoS Scheme"][0].value("Type", ""), "Custom Queuing");

    /* Traffic classes with their match rows: an RTP range takes two rows. */
    const json &voice = q["Traffic Classes"][0];
    EXPECT_EQ(voice.value("Class Name", ""), "VOICE");
    EXPECT_EQ(voice.value("Match Mode", ""), "Any");
    // The size is asserted because the rows are then read by index.
    ASSERT_EQ(voice["Match Info"].size(), 4u);
    EXPECT_EQ(voice["Match Info"][0].value("Match Value", ""), "EF");
    // The lower bound is stored exclusive: "Greater Than" 16383 first admits port 16384. The other
    // bound, 32768, is in the next row, whose condition is not compared here.
    EXPECT_EQ(voice["Match Info"][1].value("Match Condition", ""), "Greater Than");
    EXPECT_EQ(voice["Match Info"][1].value("Match Value", ""), "16383");
    EXPECT_EQ(voice["Match Info"][2].value("Match Value", ""), "32768");
    const json &critical = q["Traffic Classes"][1];
    // Two values of one match share a row, joined by a comma, instead of taking a row each.
    EXPECT_EQ(critical["Match Info"][1].value("Match Value", ""), "3,4");
    EXPECT_EQ(critical["Match Info"][2].value("Match Condition", ""), "Not Equals");

    /* Traffic policies with their set rows. */
    const json *wan_out = nullptr;
    // The loop variable is a reference, so the address kept is that of the element in the model,
    // not of a copy that ends with the loop. With no break, the last policy of the name would win.
    for (const json &p : q["Traffic Policies"])
        if (p.value("Policy Name", "") == "WAN-OUT") wan_out = &p;
    ASSERT_NE(wan_out, nullptr);
    std::vector<std::string> sets;
    // Flattens the policy to "class:property=value" strings, classes in their saved order and each
    // class's set rows in theirs, so the comparison below also fixes both orders.
    for (const json &c : (*wan_out)["Configuration"])
        for (const json &r : c["Set Info"])
            sets.push_back(c.value("Class Name", "") + ":" + r.value("Set Property", "") + "=" + r.value("Set Value", ""));
    // Profiles made from a class are named policy/class, as in "WAN-OUT/BULK", which keeps equal
    // class names of different policies apart. The nested policy CHILD-SHAPE is named as it
    // stands, since it is a policy of its own.
    EXPECT_EQ(sets, (std::vector<std::string>{"VOICE:WFQ Profile (class based)=WAN-OUT/VOICE", "VOICE:DSCP=EF",
                                              "CRITICAL:WFQ Profile (class based)=WAN-OUT/CRITICAL", "CRITICAL:Precedence=4",
                                              "CRITICAL:RED/WRED Profile=WAN-OUT/CRITICAL",
                                              "BULK:WFQ Profile (class based)=WAN-OUT/BULK", "BULK:Policer Profile=WAN-OUT/BULK",
                                              "class-default:WFQ Profile (class based)=WAN-OUT/class-default",
                                              "class-default:Traffic Policy=CHILD-SHAPE"}));

    /* Queueing, policing, shaping and RED/WRED profiles. */
    const json &pq = q["Priority Queue Profiles"][0];
    EXPECT_EQ(pq.value("List Number", ""), "1");
    EXPECT_EQ(pq.value("Default Queue", ""), "Low");
    EXPECT_EQ(pq["Configuration"][0].value("Queue Limit", -1), 30);
    EXPECT_EQ(pq["Configuration"][0]["Match Info"][0].value("Packet Property", ""), "TCP Port Number");
    EXPECT_EQ(pq["Configuration"][2]["Match Info"][0].value("Match Value", ""), "GigabitEthernet0/0");
    const json &cq = q["Custom Queue Profiles"][0];
    // The default queue is a number here, while the priority queue profile above holds a word,
    // "Low"; the fallback's type has to follow the cell's.
    EXPECT_EQ(cq.value("Default Queue", -1), 3);
    EXPECT_EQ(cq["Configuration"][0].value("Number of Bytes Allowed", -1), 3000);
    EXPECT_EQ(q["Rate-Limit Access Control Lists"][1].value("Value", ""), "0000.0c00.1111");
    const json &lan_in = q["Policer Profiles"][1];
    EXPECT_EQ(lan_in.value("Name", ""), "LAN-IN/VOICE");
    const json &actions = lan_in["Policer Details"][0]["Action Configuration"];
    // Rows 1 and 2 are read next, so the count is asserted first; a marking row that went missing
    // would also shift the drop to another index.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].value("Set Property", ""), "Precedence");
    EXPECT_EQ(actions[1].value("Set Value", ""), "1");
    EXPECT_EQ(actions[2].value("Action", ""), "Drop");
    // The fallback 0.0 makes value() return a double, even where the JSON number was written as an
    // integer. 256000 is exact in a double, so plain equality is enough.
    EXPECT_EQ(q["Traffic Shaping Profiles"][1].value("Committed Information Rate", 0.0), 256000.0);
    EXPECT_EQ(q["RED/WRED Profiles"][0]["Threshold"][0].value("Match Value", ""), "26");
    EXPECT_EQ(q["WFQ/DWFQ Profiles"][0]["Class-based WFQ Profiles"][1].value("Bandwidth Type", ""), "Relative");
    EXPECT_EQ(q["WFQ/DWFQ Profiles"][0]["Flow-based WFQ/DWFQ Profiles"][0].value("Dynamic Queues", -1), 256);

    /* Table maps, and the markings of LAN-IN's default class that go through them. */
    ASSERT_EQ(q["Table Maps"].size(), 2u);
    const json &cos_dscp = q["Table Maps"][0];
    EXPECT_EQ(cos_dscp.value("Name", ""), "COS-TO-DSCP");
    EXPECT_EQ(cos_dscp.value("Default Mapping", ""), "Copy");
    ASSERT_EQ(cos_dscp["Map Info"].size(), 2u);
    EXPECT_EQ(cos_dscp["Map Info"][0].value("Original Value", -1), 5);
    EXPECT_EQ(cos_dscp["Map Info"][0].value("New Value", -1), 46);
    // The same column holds the word "Copy" in the first map and a number here. The int fallback
    // makes value() convert to int, which throws on a string, so a default saved as the text "0"
    // would fail too.
    EXPECT_EQ(q["Table Maps"][1].value("Default Mapping", -1), 0) << "default 0: a code point";
    const json *lan_in_policy = nullptr;
    for (const json &p : q["Traffic Policies"])
        if (p.value("Policy Name", "") == "LAN-IN") lan_in_policy = &p;
    ASSERT_NE(lan_in_policy, nullptr);
    // Index 1 is the default class, the second class entry of LAN-IN.
    const json &mapped = (*lan_in_policy)["Configuration"][1]["Set Info"];
    ASSERT_EQ(mapped.size(), 2u);
    // With a table map, the property names both the field written and the field looked up, and the
    // value names the map instead of a code point.
    EXPECT_EQ(mapped[0].value("Set Property", "") + "=" + mapped[0].value("Set Value", ""), "DSCP from CoS=COS-TO-DSCP");
    EXPECT_EQ(mapped[1].value("Set Property", "") + "=" + mapped[1].value("Set Value", ""),
              "MPLS EXP Imposition from DSCP=DSCP-TO-EXP");

    /* IOS-XR: the queueing of each policy-map class is an MDRR profile. */
    const json *xr = node_named(imp.model, "core-xr");
    ASSERT_NE(xr, nullptr);
    const json &mdrr = (*xr)["attributes"]["IP QoS Parameters"][0]["MDRR Profiles"];
    ASSERT_EQ(mdrr.size(), 3u);
    EXPECT_EQ(mdrr[0].value("Priority", ""), "Enabled");
    // Tests that the key is absent: a fallback passed to value() could not tell a missing type
    // from one saved with that same text.
    EXPECT_FALSE(mdrr[0].contains("Bandwidth Type")) << "priority only: no bandwidth configured";
    EXPECT_EQ(mdrr[1].value("Bandwidth Type", ""), "Remaining Percentage");
    EXPECT_EQ(mdrr[1].value("Bandwidth Value", -1), 60);
    EXPECT_EQ(mdrr[1].value("Queue Limit", -1), 400);
    EXPECT_EQ(mdrr[2].value("Bandwidth Type", ""), "Absolute");
    // The number's unit depends on the Bandwidth Type beside it: 60 above is a percentage, while
    // "Absolute" is in kbit/s, so 100 mbps becomes 100 x 1000 = 100000.
    EXPECT_EQ(mdrr[2].value("Bandwidth Value", -1), 100000) << "100 mbps in kbit/s";

    /* JunOS class-of-service: schedulers as DWRR profiles, drop profiles, forwarding classes. */
    const json *jun = node_named(imp.model, "core-cos");
    ASSERT_NE(jun, nullptr);
    const json &jq = (*jun)["attributes"]["IP QoS Parameters"][0];
    std::vector<std::string> classes;
    for (const json &r : jq["Forwarding Class Configuration"]) classes.push_back(r.value("Forwarding Class", ""));
    EXPECT_EQ(classes, (std::vector<std::string>{"be-data", "voice", "business", "network-control"}));
    const json &business = jq["DWRR Profiles"][1];
    EXPECT_EQ(business.value("Name", ""), "BUSINESS-SCHED");
    EXPECT_EQ(business.value("Bandwidth Value", -1), 40);
    // The queue limit can be a word, so this cell is read as text where the bandwidth above is
    // read as a number.
    EXPECT_EQ(business["Queue Configuration"][0].value("Queue Limit Value", ""), "Remainder");
    EXPECT_EQ(business["Dropping Profile Map"][1].value("Dropping Profile", ""), "SMOOTH");
    EXPECT_EQ(business["Dropping Profile Map"][1].value("Match Protocol", ""), "TCP");
    EXPECT_EQ(jq["DWRR Profiles"][0].value("Priority", ""), "Strict High");
    // The points of a drop profile can share one cell as a comma-separated list, as here, or stand
    // one to a row, as the next check reads "60" from the second row of the other profile.
    EXPECT_EQ(jq["Dropping Profiles"][1]["Configuration"][0].value("Queue Fill Level Range", ""), "20,40,60");
    EXPECT_EQ(jq["Dropping Profiles"][0]["Configuration"][1].value("Drop Probability Range", ""), "60");
    EXPECT_EQ(jq["Traffic Classes"][0]["Match Info"][0].value("Match Value", ""), "EF,CS5") << "a configured alias";
    ASSERT_EQ(jq["Interface Information"].size(), 1u);
    // The interface names the policer in its fourth scheme row; the next line checks the rate in
    // the policer profile itself, 1000000 bit/s for the 1M of its name.
    EXPECT_EQ(jq["Interface Information"][0]["QoS Scheme"][3].value("Name", ""), "POLICE-1M");
    EXPECT_EQ(jq["Policer Profiles"][0]["Policer Details"][0].value("Average Rate", 0.0), 1000000.0);
    const json &nhm = jq["Next Hop Map Configuration"];
    ASSERT_EQ(nhm.size(), 1u);
    EXPECT_EQ(nhm[0].value("Map Name", ""), "CORE-NHM");
    const json &specs = nhm[0]["Specifications"];
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].value("Forwarding Class", ""), "voice");
    EXPECT_EQ(specs[0]["Next Hops"].size(), 2u);
    // Type and value are joined so that the kind of hop is checked with its target: an LSP here,
    // an address in the other specification.
    EXPECT_EQ(specs[0]["Next Hops"][1].value("Type", "") + "=" + specs[0]["Next Hops"][1].value("Value", ""),
              "LSP Next Hop=to-xr-backup");
    EXPECT_EQ(specs[1]["Next Hops"][0].value("Type", "") + "=" + specs[1]["Next Hops"][0].value("Value", ""),
              "Next Hop=10.41.0.2");
}

/* policer-forms: the smallest form of each policing action a vendor writes, as the device applies
 * it to each stage (conform, exceed, violate): IOS two-rate without a violate action (dropped above
 * the peak rate), IOS block-form markings adding up in a child policy, NX-OS two colours (the
 * violate action above the committed rate), IOS-XR "set" markings under the policer, a JunOS
 * policer's loss priority. What the model has no place for is reported on its line. */
TEST(ImportE2E, PolicerFormsGiveTheDevicesStages) {
    const Import &imp = imported(source_dir() / "tests" / "e2e" / "policer-forms", "policer-forms");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    using class_verdicts::Stage;
    // Each case is one packet: its dscp decides the class and its stage is given outright, so no
    // traffic rate has to be simulated. In CHILD, for example, 46 falls in VOICE and 0 in
    // class-default, and the expected text names both the class and what the policer does.
    const struct {
        const char *host, *policy;
        int dscp;
        Stage stage;
        const char *device;
    } cases[] = {
        {"pf-ios", "CHILD", 46, Stage::exceed, "VOICE: police Transmit DSCP=AF11"},
        {"pf-ios", "CHILD", 46, Stage::violate, "VOICE: police Drop"},
        {"pf-ios", "CHILD", 0, Stage::conform, "class-default: police Transmit DSCP=CS3"},
        {"pf-ios", "CHILD", 0, Stage::exceed, "class-default: police Transmit"},
        {"pf-nx", "PF-IN", 11, Stage::exceed, "DATA: police Transmit Precedence=1"},
        {"pf-nx", "PF-IN", 11, Stage::violate, "DATA: police Transmit Precedence=1"},
        {"pf-nx", "PF-IN", 0, Stage::exceed, "class-default: police Transmit DSCP=AF11"},
        {"pf-nx", "PF-IN", 0, Stage::violate, "class-default: police Drop"},
        {"pf-xr", "PF-XR", 34, Stage::conform, "GOLD: police Transmit QoS Group=2"},
        {"pf-xr", "PF-XR", 34, Stage::exceed, "GOLD: police Transmit DSCP=AF11"},
        {"pf-xr", "PF-XR", 34, Stage::violate, "GOLD: police Drop"},
        {"pf-xr", "PF-XR", 0, Stage::conform, "class-default: police Transmit DSCP=BE"},
        {"pf-xr", "PF-XR", 0, Stage::exceed, "class-default: police Transmit Precedence=1"},
    };
    // The evaluators get an empty object as their second argument, because the cases tell packets
    // apart by dscp and stage alone.
    static const json no_routing = json::object();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.host) + " dscp " + std::to_string(c.dscp));
        const json *node = node_named(imp.model, c.host);
        // A missing node ends the whole test, with the remaining cases and the JunOS checks,
        // because the pointer is dereferenced next.
        ASSERT_NE(node, nullptr);
        const class_verdicts::Evaluator e((*node)["attributes"]["IP QoS Parameters"][0], no_routing);
        class_verdicts::Packet p;
        p.dscp = c.dscp;
        p.stage = c.stage;
        // A fresh Trouble for each case keeps a reason recorded for one packet from failing the
        // next.
        class_verdicts::Trouble t;
        EXPECT_EQ(e.policy(c.policy, p, t).text(), c.device);
        // The right text is not enough: an evaluator that noted a reason for trouble on the way
        // fails the case too.
        EXPECT_EQ(t.why, "");
    }
    const json *junos = node_named(imp.model, "pf-junos");
    ASSERT_NE(junos, nullptr);
    const class_verdicts::Evaluator j((*junos)["attributes"]["IP QoS Parameters"][0], no_routing);
    // Ties the policer to the interface first, since the check below asks for MARK by name and
    // would pass even if no interface used it.
    EXPECT_EQ(j.interface_scheme("ge-0/0/1", "Inbound Policing"), "MARK");
    class_verdicts::Packet over;
    over.stage = Stage::exceed;
    class_verdicts::Trouble t;
    EXPECT_EQ(j.policer("MARK", over, t), "police Transmit Packet Loss Priority=High");
    // The texts carry line numbers of the configuration files, so adding or removing a line above
    // these statements there means changing the numbers here.
    for (const char *report :
         {"line 13: conform-action set-cos-transmit 3: the marking has no place in the model: kept as transmit",
          "line 14: exceed-action policed-dscp-transmit: the marking has no place in the model",
          "line 25: firewall policer MARK then forwarding-class: the marking has no place in the model"})
        EXPECT_NE(imp.run.err.find(report), std::string::npos) << report;
}

/* qos-reentry: an IOS and an IOS-XR router each entering a policy map a second time, as a
 * configlet does: the router keeps one entry per class in its first place, with the later
 * statements' values (IOS: C1 marks AF41, C2 has 20% and one policing rule at 16000 bit/s; IOS-XR:
 * CM-B has 30 Mbit/s). */
TEST(ImportE2E, PolicyMapEnteredTwiceGivesOneEntryPerClassWithItsLastValues) {
    const Import &imp = imported(source_dir() / "tests" / "e2e" / "qos-reentry", "qos-reentry");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("qos-reentry"), std::string::npos) << "no statement of either file is reported";
    // The return type is spelled out because one path returns a pointer and the other nullptr,
    // from which a lambda cannot deduce a single type. The pointer leads into q, and callers
    // assert it before use.
    const auto policy = [](const json &q, const std::string &name) -> const json * {
        for (const json &p : q["Traffic Policies"])
            if (p.value("Policy Name", "") == name) return &p;
        return nullptr;
    };
    // Gives one string per class entry, not per class name, so a class saved twice by the second
    // entry shows up as two strings. A class with no set rows still gives "name:".
    const auto sets = [](const json &p) {
        std::vector<std::string> out;
        for (const json &c : p["Configuration"]) {
            std::string row = c.value("Class Name", "") + ":";
            for (const json &r : c["Set Info"]) row += " " + r.value("Set Property", "") + "=" + r.value("Set Value", "");
            out.push_back(row);
        }
        return out;
    };

    const json *ios = node_named(imp.model, "qr-ios");
    ASSERT_NE(ios, nullptr);
    const json &q = (*ios)["attributes"]["IP QoS Parameters"][0];
    const json *p29 = policy(q, "P29");
    ASSERT_NE(p29, nullptr);
    // C1 shows a single DSCP pair: a marking left over from the first entry would appear beside
    // AF41 or in its place.
    EXPECT_EQ(sets(*p29),
              (std::vector<std::string>{"C1: DSCP=AF41", "C2: WFQ Profile (class based)=P29/C2 Policer Profile=P29/C2"}));
    const json &wfq = q["WFQ/DWFQ Profiles"][0]["Class-based WFQ Profiles"];
    // The class entry refers to its profile by name, so a second profile called P29/C2 would not
    // show in the strings above; the count catches it.
    ASSERT_EQ(wfq.size(), 1u);
    EXPECT_EQ(wfq[0].value("Bandwidth Value", -1), 20);
    ASSERT_EQ(q["Policer Profiles"].size(), 1u);
    const json &rules = q["Policer Profiles"][0]["Policer Details"];
    // Two rules here would mean that the later policing statement was added to the earlier one
    // instead of replacing it.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].value("Average Rate", 0.0), 16000.0);

    const json *xr = node_named(imp.model, "qr-xr");
    ASSERT_NE(xr, nullptr);
    const json &xq = (*xr)["attributes"]["IP QoS Parameters"][0];
    const json *pm = policy(xq, "PM-11");
    ASSERT_NE(pm, nullptr);
    // CM-B stays second although its values come from the later entry, and the profiles below are
    // read in the same order.
    EXPECT_EQ(sets(*pm), (std::vector<std::string>{"CM-A: MDRR Profile=PM-11/CM-A", "CM-B: MDRR Profile=PM-11/CM-B"}));
    const json &mdrr = xq["MDRR Profiles"];
    ASSERT_EQ(mdrr.size(), 2u);
    EXPECT_EQ(mdrr[1].value("Name", ""), "PM-11/CM-B");
    // The value is an absolute rate, 30 x 1000 = 30000 kbit/s.
    EXPECT_EQ(mdrr[1].value("Bandwidth Value", -1), 30000) << "30 mbps in kbit/s";
}
