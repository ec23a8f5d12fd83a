/* The route-table and ARP-table support modules' readers and writers: IOS and JunOS route
 * listings into sections and rows (codes, classful headers, further paths, wrapped lines,
 * inactive routes, VRF tables), ARP listings, cut listings, and the output tables they write. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dci_import.h"
#include "import/rtr_options.h"
#include "support/arp_table.h"
#include "support/messages.h"
#include "support/route_table.h"

namespace fs = std::filesystem;

namespace {

/* A listing of `output`, which must outlive it. */
PellarinT_Listing listing(const std::string &output, int32_t form = PELLARIN_LISTING_IOS) {
    PellarinT_Listing l{};
    // Only the pointer is stored, so a test keeps the text in a variable of its own while the
    // listing is in use.
    l.output = output.c_str();
    l.output_length = output.size();
    l.file_name = "/saved/r1.log";
    l.line = 4;
    l.output_line = 5;
    l.form = form;
    l.protocol_id = -1;
    return l;
}

/* A route as a table of cases wants it. */
struct RouteWant {
    // The numbers are kept as text, and an empty string means that the listing gives no such
    // value: a connected route, for instance, can have neither distance nor next hop. Only routes
    // that are not best paths need to state `active`.
    const char *keyword, *dest, *distance, *metric, *next_hop, *intf;
    bool active = true;
};

// The sizes are checked first because the loop uses one index for both. A failed ASSERT leaves
// only this function, so the calling test goes on with its remaining checks.
void expect_routes(const std::vector<route_table::Route> &got, std::span<const RouteWant> want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].dest);
        const route_table::Route &r = got[i];
        EXPECT_EQ(r.active, want[i].active);
        EXPECT_EQ(r.keyword, want[i].keyword);
        EXPECT_EQ(r.destination, want[i].dest);
        EXPECT_EQ(r.distance, want[i].distance);
        EXPECT_EQ(r.metric, want[i].metric);
        EXPECT_EQ(r.next_hop, want[i].next_hop);
        EXPECT_EQ(r.interface, want[i].intf);
    }
}

TEST(RouteTableReader, IosRoutesCodesHeadersAndPaths) {
    // The text mixes the shapes a route can take: a destination without prefix length under a
    // header, a second path without destination, a path wrapped onto the next line, and routes
    // with no interface or no next hop. The last two lines cannot be read as routes.
    const std::string out = "Codes: L - local, C - connected, S - static, R - RIP, M - mobile, B - BGP\n"
                            "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\n"
                            "\n"
                            "Gateway of last resort is 10.0.0.2 to network 0.0.0.0\n"
                            "\n"
                            "S*    0.0.0.0/0 [1/0] via 10.0.0.2\n"
                            "      10.0.0.0/24 is subnetted, 2 subnets\n"
                            "C        10.0.0.0 is directly connected, GigabitEthernet0/0\n"
                            "O        10.0.1.0 [110/65] via 10.0.0.5, 00:12:01, Serial0/0\n"
                            "                 [110/65] via 10.0.0.9, 00:12:01, Serial0/1\n"
                            "O E2  172.16.0.0/16 [110/20] via 10.0.0.5, 1d02h, Serial0/0\n"
                            "D EX  172.17.0.0/16\n"
                            "           [170/2560] via 10.0.0.9, 2w1d, Serial0/1\n"
                            "i L2  172.18.0.0/16 [115/20] via 10.0.0.9, Serial0/1\n"
                            "S     172.19.0.0/16 is directly connected, Null0\n"
                            "B     198.51.100.0/24 [20/0] via 203.0.113.2, 1w2d\n"
                            "O     garbage [110/1] via 10.0.0.1\n"
                            "% Invalid input detected at '^' marker.\n";
    const route_table::Listing got = route_table::ios_read(listing(out));
    ASSERT_EQ(got.sections.size(), 1u);
    const route_table::Section &s = got.sections[0];
    EXPECT_EQ(s.gateway, "Gateway of last resort is 10.0.0.2 to network 0.0.0.0");
    const RouteWant want[] = {
        {"STATIC", "0.0.0.0/0", "1", "0", "10.0.0.2", ""},
        {"CONNECTED", "10.0.0.0/24", "", "", "", "GigabitEthernet0/0"},
        {"OSPF", "10.0.1.0/24", "110", "65", "10.0.0.5", "Serial0/0"},
        {"OSPF", "10.0.1.0/24", "110", "65", "10.0.0.9", "Serial0/1"},
        {"OSPF External Type 2", "172.16.0.0/16", "110", "20", "10.0.0.5", "Serial0/0"},
        {"EIGRP External", "172.17.0.0/16", "170", "2560", "10.0.0.9", "Serial0/1"},
        {"IS-IS Level-2", "172.18.0.0/16", "115", "20", "10.0.0.9", "Serial0/1"},
        {"STATIC", "172.19.0.0/16", "", "", "", "Null0"},
        {"BGP", "198.51.100.0/24", "20", "0", "203.0.113.2", ""},
    };
    expect_routes(s.routes, want);
    ASSERT_EQ(got.issues.size(), 2u);
    EXPECT_EQ(got.issues[0].line, 5 + 16);
    EXPECT_EQ(got.issues[0].reason, "the destination cannot be read");
    EXPECT_EQ(got.issues[1].reason, "the device reported an error instead of routes");
    EXPECT_FALSE(got.truncated);
    EXPECT_FALSE(got.empty);
}

TEST(RouteTableReader, CutIosListings) {
    struct Case {
        const char *name, *output;
        bool truncated;
    };
    // The first and last cases differ in their header: one route under "3 subnets" is too few, the
    // same route under "1 subnets" is complete. The pager case has false here because its result
    // comes from the `cut` flag set in the loop.
    const Case cases[] = {
        {"fewer routes than the header counts",
         "      10.0.0.0/8 is variably subnetted, 3 subnets, 2 masks\nC        10.0.0.0/24 is directly connected, Gi0/0\n", true},
        {"a last line without its path", "O E2  172.16.0.0/16\n", true},
        {"a pager prompt", "C     10.0.0.0/24 is directly connected, Gi0/0\n --More-- \n", false},
        {"whole",
         "      10.0.0.0/8 is variably subnetted, 1 subnets, 1 masks\nC        10.0.0.0/24 is directly connected, Gi0/0\n",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The copy has to live as long as `l`, which points into it.
        const std::string text = c.output;
        PellarinT_Listing l = listing(text);
        if (std::string(c.name) == "a pager prompt") l.cut = 1;
        const route_table::Listing got = route_table::ios_read(l);
        // A listing counts as truncated when its text shows it or when it was handed over with
        // `cut` set; the reader must carry the flag through even if the routes look complete.
        EXPECT_EQ(got.truncated, c.truncated || l.cut != 0);
    }
    // The temporary string lives until the end of the whole expression, long enough for the reader
    // to use it.
    EXPECT_TRUE(route_table::ios_read(listing("")).empty);
}

TEST(RouteTableReader, JunosTablesActiveRoutesAndNextHops) {
    // The header of inet.0 announces 3 destinations and 4 routes, while 2 destinations with 3
    // routes follow. The test still expects no truncation, so unlike the IOS subnet header these
    // counts do not mark a listing as cut.
    const std::string out = "\ninet.0: 3 destinations, 4 routes (3 active, 0 holddown, 0 hidden)\n"
                            "+ = Active Route, - = Last Active, * = Both\n\n"
                            "0.0.0.0/0          *[Static/5] 1w0d 04:11:30\n"
                            "                    > to 10.0.0.2 via ge-0/0/0.0\n"
                            "                    [OSPF/150] 3d 04:11:23, metric 1, tag 0\n"
                            "                      to 10.0.0.7 via ge-0/0/1.0\n"
                            "                    > to 10.0.0.2 via ge-0/0/0.0\n"
                            "10.0.0.3/32        *[Local/0] 1w0d 04:11:30\n"
                            "                      Local via ge-0/0/0.0\n"
                            "\ninet6.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
                            "::1/128            *[Direct/0] 1w0d\n"
                            "                    > via lo0.0\n"
                            "\nblue.inet.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
                            "10.8.0.0/24        *[BGP/170] 1d, localpref 100\n"
                            "                      AS path: 64500 I\n"
                            "                    > to 10.8.1.1 via ge-0/0/2.0\n";
    const route_table::Listing got = route_table::junos_read(listing(out, PELLARIN_LISTING_JUNOS));
    // Of the three tables, inet.0 becomes the section without a VRF name and blue.inet.0 the one
    // of VRF blue; inet6.0 gives no section, just an issue.
    ASSERT_EQ(got.sections.size(), 2u);
    EXPECT_EQ(got.sections[0].vrf, "");
    EXPECT_EQ(got.sections[1].vrf, "blue");
    const auto &main = got.sections[0].routes;
    ASSERT_EQ(main.size(), 3u);
    EXPECT_TRUE(main[0].active);
    EXPECT_EQ(main[0].keyword, "STATIC");
    EXPECT_EQ(main[0].distance, "5");
    EXPECT_FALSE(main[1].active);
    EXPECT_EQ(main[1].keyword, "OSPF");
    EXPECT_EQ(main[1].metric, "1");
    EXPECT_EQ(main[1].next_hop, "10.0.0.2") << "the selected next hop";
    EXPECT_EQ(main[1].interface, "ge-0/0/0.0");
    EXPECT_EQ(main[2].keyword, "LOCAL");
    EXPECT_EQ(main[2].interface, "ge-0/0/0.0");
    ASSERT_EQ(got.sections[1].routes.size(), 1u);
    // The "AS path" line between the route and its next hop has to be passed over without ending
    // the route.
    EXPECT_EQ(got.sections[1].routes[0].next_hop, "10.8.1.1");
    // The unread table is reported once, not for each of its lines.
    ASSERT_EQ(got.issues.size(), 1u);
    EXPECT_EQ(got.issues[0].reason, "the routes of this table are not read");
    EXPECT_FALSE(got.truncated);
}

/* NX-OS: a title naming the VRF, a quoted legend, then each destination with its paths below
 * ("*via": a best path); IOS-XR: the IOS lines after the time of the command. A line that is
 * neither is reported. */
TEST(RouteTableReader, NxOsAndIosXrListings) {
    const std::string nx = "IP Route Table for VRF \"default\"\n"
                           "'*' denotes best ucast next-hop\n"
                           "'**' denotes best mcast next-hop\n"
                           "'[x/y]' denotes [preference/metric]\n"
                           "'%<string>' in via output denotes VRF <string>\n"
                           "\n"
                           "0.0.0.0/0, ubest/mbest: 1/0\n"
                           "    *via 10.218.0.2, [1/0], 00:10:00, static\n"
                           "10.218.0.0/24, ubest/mbest: 1/0, attached\n"
                           "    *via 10.218.0.1, Eth1/1, [0/0], 00:10:00, direct\n"
                           "10.1.1.0/24, ubest/mbest: 2/0\n"
                           "    *via 10.218.0.2, Eth1/1, [110/41], 00:05:00, ospf-1, intra\n"
                           "    via 10.218.0.9%RED, Eth1/2, [110/50], 1d02h, ospf-1, type-2\n"
                           "10.9.0.0/16, ubest/mbest: 1/0\n"
                           "    *via 192.0.2.1, [20/0], 2w1d, bgp-65000, external, tag 65001\n"
                           "    *via bogus\n"
                           "something else\n"
                           "IP Route Table for VRF \"RED\"\n"
                           "10.5.0.0/24, ubest/mbest: 1/0, attached\n"
                           "    *via 10.5.0.1, Vlan5, [0/0], 3w2d, direct\n";
    const route_table::Listing got = route_table::ios_read(listing(nx));
    ASSERT_EQ(got.sections.size(), 2u);
    // The VRF that NX-OS calls "default" is the global table and gets an empty name, as on the
    // other systems.
    EXPECT_EQ(got.sections[0].vrf, "");
    EXPECT_EQ(got.sections[1].vrf, "RED");
    const RouteWant want[] = {
        {"STATIC", "0.0.0.0/0", "1", "0", "10.218.0.2", ""},
        {"CONNECTED", "10.218.0.0/24", "0", "0", "10.218.0.1", "Eth1/1"},
        {"OSPF", "10.1.1.0/24", "110", "41", "10.218.0.2", "Eth1/1"},
        {"OSPF External Type 2", "10.1.1.0/24", "110", "50", "10.218.0.9", "Eth1/2", false}, /* no best path */
        {"EBGP", "10.9.0.0/16", "20", "0", "192.0.2.1", ""},
    };
    expect_routes(got.sections[0].routes, want);
    ASSERT_EQ(got.sections[1].routes.size(), 1u);
    EXPECT_EQ(got.sections[1].routes[0].interface, "Vlan5");
    ASSERT_EQ(got.issues.size(), 2u);
    EXPECT_EQ(got.issues[0].line, 5 + 15);
    EXPECT_EQ(got.issues[0].reason, "the path cannot be read");
    EXPECT_EQ(got.issues[1].line, 5 + 16);
    EXPECT_FALSE(got.truncated);
    EXPECT_TRUE(route_table::ios_read(listing("10.1.0.0/24, ubest/mbest: 1/0\n")).truncated) << "a destination without its path";

    // Here the time stands between "directly connected" and the interface, the other way round
    // from a plain IOS line, which has no time there. The line with the date at the top must not
    // become an issue.
    const std::string xr = "Thu Mar  5 10:11:12.345 UTC\n"
                           "\n"
                           "Codes: C - connected, S - static, R - RIP, B - BGP, (>) - Diversion path\n"
                           "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\n"
                           "\n"
                           "Gateway of last resort is 10.0.0.1 to network 0.0.0.0\n"
                           "\n"
                           "S*   0.0.0.0/0 [1/0] via 10.0.0.1, 00:10:00\n"
                           "C    10.0.0.0/24 is directly connected, 00:10:00, GigabitEthernet0/0/0/0\n"
                           "L    10.0.0.2/32 is directly connected, 00:10:00, GigabitEthernet0/0/0/0\n"
                           "O IA 10.3.0.0/24 [110/3] via 10.0.0.1, 00:05:00, GigabitEthernet0/0/0/0\n";
    const route_table::Listing xgot = route_table::ios_read(listing(xr));
    // The issue text is evaluated only when the check fails, and then there is at least one issue,
    // so the index is valid.
    EXPECT_TRUE(xgot.issues.empty()) << xgot.issues[0].text;
    ASSERT_EQ(xgot.sections.size(), 1u);
    ASSERT_EQ(xgot.sections[0].routes.size(), 4u);
    EXPECT_EQ(xgot.sections[0].routes[1].interface, "GigabitEthernet0/0/0/0");
    // The legend of this listing does not name L, and the route is still read as local.
    EXPECT_EQ(xgot.sections[0].routes[2].keyword, "LOCAL");
    EXPECT_EQ(xgot.sections[0].routes[3].keyword, "OSPF Inter Area");
}

TEST(ArpTableReader, EntriesIncompleteAndCut) {
    // The text ends inside its last line, without interface, type or line break, as a capture that
    // was stopped early would.
    const std::string out = "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n"
                            "Internet  10.0.0.1                -   5254.0012.3401  ARPA   GigabitEthernet0/0\n"
                            "Internet  10.0.0.9                0   Incomplete      ARPA\n"
                            "Internet  10.0.0.x                0   5254.0012.3409  ARPA   Gi0/0\n"
                            "Internet  10.0.0.7               1";
    const arp_table::Listing got = arp_table::ios_read(listing(out));
    ASSERT_EQ(got.entries.size(), 2u);
    EXPECT_EQ(got.entries[0].mac, "5254.0012.3401");
    EXPECT_EQ(got.entries[0].interface, "GigabitEthernet0/0");
    EXPECT_EQ(got.entries[1].address, "10.0.0.9");
    EXPECT_EQ(got.entries[1].mac, "") << "an incomplete entry has no MAC address";
    ASSERT_EQ(got.issues.size(), 2u);
    EXPECT_EQ(got.issues[0].line, 8);
    EXPECT_TRUE(got.truncated) << "the last entry stops before its MAC address";
}

/* The NX-OS and IOS-XR forms: address, age, MAC address (and the IOS-XR state and type) and
 * interface under their headers, around a legend and titles that carry nothing; a line that is
 * neither an entry nor one of those is reported. */
TEST(ArpTableReader, NxOsAndIosXrForms) {
    // The output is held as a std::string in the table, so the listing can point into it for the
    // whole pass. Entries are written as plain lists of address, MAC and interface, which lets one
    // comparison cover their number, order and content.
    const struct Case {
        const char *name;
        std::string output;
        std::vector<std::vector<std::string>> entries; /* address, MAC, interface */
        std::vector<int32_t> issue_lines;
    } cases[] = {
        {"NX-OS",
         "\nFlags: * - Adjacencies learnt on non active FHRP router\n"
         "       + - Adjacencies synced via CFSoE\n"
         "\n"
         "IP ARP Table for context default\n"
         "Total number of entries: 3\n"
         "Address         Age       MAC Address     Interface       Flags\n"
         "10.218.0.2      00:01:12  5254.0012.3456  Ethernet1/1\n"
         "10.218.0.3      00:00:05  INCOMPLETE      Ethernet1/1\n"
         "10.218.0.4      00:02:00  5254.0012.3458  Vlan10          *\n"
         "unexpected text here\n",
         {{"10.218.0.2", "5254.0012.3456", "Ethernet1/1"},
          {"10.218.0.3", "", "Ethernet1/1"},
          {"10.218.0.4", "5254.0012.3458", "Vlan10"}},
         {5 + 10}},
        {"IOS-XR",
         "Thu Mar  5 10:11:12.345 UTC\n"
         "\n"
         "-------------------------------------------------------------------------------\n"
         "0/RP0/CPU0\n"
         "-------------------------------------------------------------------------------\n"
         "Address         Age        Hardware Addr   State      Type  Interface\n"
         "10.0.0.1        00:01:12   5254.0012.3456  Dynamic    ARPA  GigabitEthernet0/0/0/0\n"
         "10.0.0.2        -          5254.0012.3457  Interface  ARPA  GigabitEthernet0/0/0/0\n",
         {{"10.0.0.1", "5254.0012.3456", "GigabitEthernet0/0/0/0"}, {"10.0.0.2", "5254.0012.3457", "GigabitEthernet0/0/0/0"}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const arp_table::Listing got = arp_table::ios_read(listing(c.output));
        // The age, state, type and flags are left out of the comparison. The star after Vlan10 is
        // a flag and must not end up in the interface name.
        std::vector<std::vector<std::string>> entries;
        for (const arp_table::Entry &e : got.entries) entries.push_back({e.address, e.mac, e.interface});
        EXPECT_EQ(entries, c.entries);
        std::vector<int32_t> lines;
        for (const auto &i : got.issues) lines.push_back(i.line);
        EXPECT_EQ(lines, c.issue_lines);
        EXPECT_FALSE(got.truncated);
    }
}

/* The writers through the module's output tables, in a folder of their own. */
class SupportTablesWrite : public ::testing::Test {
protected:
    // Only the route folder is made, so that the ARP writer has to make its own. The import option
    // is global and set here rather than taken as another test left it.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("support_tables_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "dci_ot_files");
        Dci_Utility_Tfile_Root_Set(root_.c_str());
        RtrE_Incremental_Import = 0;
        Ets_Msg_Entries_Clear();
    }
    // The output root is cleared before the folder it names is removed, so a later test does not
    // write to a path that is gone.
    void TearDown() override {
        Dci_Utility_Tfile_Root_Set(nullptr);
        fs::remove_all(root_);
    }
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing from the parser; a file that cannot be opened reads as empty text and ends the same
    // way.
    static nlohmann::json file_json(const fs::path &p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return nlohmann::json::parse(ss.str(), nullptr, false);
    }
    fs::path root_;
};

TEST_F(SupportTablesWrite, RouteSectionsAndArpTable) {
    const std::string global = "Gateway of last resort is not set\n\nC     10.0.0.0/24 is directly connected, Gi0/0\n";
    const std::string red = "C     10.5.0.0/24 is directly connected, Gi0/1\n"
                            "O     10.6.0.0/24 [110/2] via 10.5.0.2, 00:00:10, Gi0/1\n";
    PellarinT_Listing listings[2] = {listing(global), listing(red)};
    listings[1].vrf = "red";
    // Starts with some text, so the check of the file name shows that the writer replaced it.
    char path[1024] = "x";
    // The result counts routes over both listings, 1 + 2, and not the rows written, which include
    // gateway rows. Both listings go into one file, each with a table of its own.
    EXPECT_EQ(route_table::listings_write("r1", listings, 2, 0, path), 3);
    EXPECT_EQ(fs::path(path).filename(), "r1 Show IP Route.ot");
    const nlohmann::json routes = file_json(path);
    ASSERT_EQ(routes["tables"].size(), 2u);
    EXPECT_EQ(routes["tables"][0]["name"], "Operational Data.Table Info");
    EXPECT_EQ(routes["tables"][0]["rows"].size(), 3u) << "one route and the two gateway rows";
    EXPECT_EQ(routes["tables"][1]["name"], "Operational Data VRF - red .Table Info");
    EXPECT_EQ(routes["tables"][1]["rows"][1][2], "OSPF");
    // Two routes and two gateway rows, although the listing of red has no "Gateway of last resort"
    // line.
    EXPECT_EQ(routes["tables"][1]["rows"].size(), 4u) << "a VRF's global section ends with gateway rows too";

    const std::string arp = "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n"
                            "Internet  10.0.0.1                -   5254.0012.3401  ARPA   GigabitEthernet0/0\n"
                            "Internet  10.0.0.9                0   Incomplete      ARPA\n";
    const PellarinT_Listing arp_listing = listing(arp);
    // The incomplete entry is counted, as it is written as a row with no MAC address and no
    // interface.
    EXPECT_EQ(arp_table::listings_write("r1", &arp_listing, 1, path), 2) << "the ARP folder is made when missing";
    const nlohmann::json table = file_json(path);
    ASSERT_EQ(table["tables"].size(), 1u);
    EXPECT_EQ(table["tables"][0]["site"], "Imported Network.r1");
    EXPECT_EQ(table["tables"][0]["rows"][0][2], "GigabitEthernet0/0");
    EXPECT_TRUE(table["tables"][0]["rows"][1][1].is_null());
    EXPECT_TRUE(table["tables"][0]["rows"][1][2].is_null()) << "no interface is carried over from the entry before";
    // An incomplete ARP entry and a gateway that is not set are normal content, so neither is
    // reported.
    EXPECT_TRUE(message_entries().empty());
}

TEST_F(SupportTablesWrite, ProblemsAreReportedWithFileAndLine) {
    const std::string cut = "      10.0.0.0/8 is variably subnetted, 3 subnets, 2 masks\n"
                            "C        10.0.0.0/24 is directly connected, Gi0/0\n"
                            "C        10.0.0.0/24 is directly connected, Gi0/0 extra\n"
                            "Q     nonsense\n";
    const std::string blank = "\n\n";
    PellarinT_Listing listings[2] = {listing(cut), listing(blank)};
    char path[1024] = "";
    EXPECT_EQ(route_table::listings_write("r1", listings, 2, 0, path), 2);
    const std::vector<std::string> m = message_entries();
    // The order is part of the check: the bad line of the first listing, then the report that this
    // listing is cut, then the second listing, whose blank lines count as no output.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "Device Configuration Import : Skipped a line of the show ip route listing in file (/saved/r1.log)|"
                    "line 8: Q     nonsense: the destination cannot be read");
    EXPECT_EQ(m[1], "Device Configuration Import : The show ip route listing in file (/saved/r1.log)|"
                    "line 4: is cut short; what it holds is read.");
    EXPECT_EQ(m[2], "Device Configuration Import : The show ip route listing in file (/saved/r1.log)|line 4: holds no output.");
    // Points the root at a folder that does not exist, to show how a failed write is told from one
    // without routes: the result is -1, not 0.
    Dci_Utility_Tfile_Root_Set((root_ / "none").c_str());
    EXPECT_EQ(route_table::listings_write("r1", listings, 1, 0, path), -1) << "no output folder";
    // The same buffer went through the successful call above, so an empty string here means that a
    // failed call clears it and leaves no old file name behind.
    EXPECT_STREQ(path, "");
}

} // namespace
