/* Every value a reader stores reaches a record or a message: building a device places the lines
 * whose values its records take (the device's own values, each interface's block with the
 * interface's record, each QoS statement where its record takes it), and a value with no record is
 * reported by its builder with the reason. What is left read and unplaced after the build is what
 * the import reports as "read, but not placed". */
#include <string>
#include <vector>

#include "common/text/line_ledger.h"
#include "plugins/records_build_fixture.h"

namespace {

class RecordsPlacedTest : public RecordsBuildTest {
protected:
    /* The lines of `text` read and left unplaced once its device is built, the file's ledger in
     * scope as the import has it. */
    std::vector<int32_t> unplaced_after_build(const std::string &text) { return built_config(text).ledger.unplaced(); }
};

TEST_F(RecordsPlacedTest, ValuesRecordsTakeArePlaced) {
    struct Case {
        const char *name;
        std::string text;
    };
    const Case cases[] = {
        {"IOS router: device, interface and QoS values", "hostname r1\n"
                                                         "class-map match-any VOICE\n"
                                                         " match dscp ef\n"
                                                         "policy-map WAN\n"
                                                         " class VOICE\n"
                                                         "  priority 512\n"
                                                         "interface GigabitEthernet0/0\n"
                                                         " description uplink\n"
                                                         " ip address 10.0.0.1 255.255.255.0\n"
                                                         " service-policy output WAN\n"
                                                         " bandwidth 10000\n"
                                                         "interface GigabitEthernet0/0.10\n"
                                                         " encapsulation dot1Q 10\n"
                                                         " ip address 10.0.10.1 255.255.255.0\n"
                                                         "ip route 0.0.0.0 0.0.0.0 10.0.0.254\n"
                                                         "end\n"},
        {"JunOS: a loopback that only holds its unit, a unit folded into its interface",
         "system {\n"
         "    host-name j1;\n"
         "}\n"
         "interfaces {\n"
         "    lo0 {\n"
         "        unit 0 {\n"
         "            description loop;\n"
         "            family inet {\n"
         "                address 10.255.0.1/32;\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "    ge-0/0/0 {\n"
         "        description core;\n"
         "        unit 0 {\n"
         "            family inet {\n"
         "                address 10.0.0.1/30;\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "}\n"},
        {"JunOS set form", "set system host-name j2\n"
                           "set interfaces lo0 unit 0 family inet address 10.255.0.2/32\n"
                           "set interfaces ge-0/0/1 unit 5 vlan-id 5\n"
                           "set interfaces ge-0/0/1 unit 5 family inet address 10.5.0.1/24\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unplaced_after_build(c.text), std::vector<int32_t>{});
    }
}

/* A layer-2 switch writes no router description: a port the file leaves unswitched and
 * unaddressed has no record, and what its block stores is reported with the reason, not left
 * unplaced. */
TEST_F(RecordsPlacedTest, ALayerTwoSwitchReportsTheInterfacesItKeepsNoRecordOf) {
    const std::string text = "hostname sw1\n"
                             "interface GigabitEthernet0/1\n"
                             " switchport mode access\n"
                             " description access\n"
                             "interface GigabitEthernet0/2\n"
                             " description spare\n"
                             "interface Vlan10\n"
                             " ip address 10.1.10.2 255.255.255.0\n"
                             "end\n";
    EXPECT_EQ(unplaced_after_build(text), std::vector<int32_t>{});
    const std::vector<std::string> m = messages();
    int reported = 0;
    for (const std::string &e : m)
        if (e.find("line 6: interface GigabitEthernet0/2: not read: a layer-2 switch keeps no record") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 1) << testing::PrintToString(m);
}

} // namespace
