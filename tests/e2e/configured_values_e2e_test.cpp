/* End to end for values a file configures that used to vanish or come out mangled: `pellarin
 * import` of small configurations written into a fresh folder, then the saved project. JunOS
 * lists in brackets (both forms) are read as their names; JunOS MSDP group settings reach the
 * group's peers; values no file configured are not written as configured (an IPX interface's GNS
 * delay, JunOS creation zeros); JunOS OSPF and RIP process options and IOS-XR RIP policies reach
 * their rows; SPF waits are written in the column's seconds; numbers the model cannot hold are
 * reported with their file and line, not cut down; an IPX subinterface keeps its EIGRP settings;
 * JunOS filter loss priorities and route-target communities reach their rows; a JunOS router's
 * BGP source address, a static route's no-readvertise and a cluster named in its nodes' groups,
 * and an IOS "no fair-queue", are read or reported. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/shared_data.h"

using nlohmann::json;
using test_support::ImportRun;
using test_support::node_named;

namespace {

ImportRun import_files(const std::string &tag, const std::vector<std::pair<std::string, std::string>> &files) {
    return test_support::import_files(PELLARIN_E2E_BIN, "values-" + tag, files);
}

void run_ok(const ImportRun &r) {
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes")) << r.err;
}

/* One step of a path into the saved project: an object's member or an array's element. */
struct Step {
    Step(const char *k) : key(k) {}
    Step(int i) : index(static_cast<std::size_t>(i)) {}
    const char *key = nullptr;
    std::size_t index = 0;
};

/* `j` walked along `path`; null when a step is missing (the const operator[] would assert). */
const json &at(const json &j, std::initializer_list<Step> path) {
    static const json none;
    const json *cur = &j;
    for (const Step &step : path) {
        if (step.key != nullptr ? !cur->is_object() || !cur->contains(step.key) : !cur->is_array() || cur->size() <= step.index)
            return none;
        cur = step.key != nullptr ? &(*cur)[step.key] : &(*cur)[step.index];
    }
    return *cur;
}

const json &attrs_of(const ImportRun &r, const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(r.model, host);
    EXPECT_NE(node, nullptr) << host << "\n" << r.err;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* A cell as text: a number in decimal, a text as it is, "" when missing. */
std::string text_of(const json &v) {
    if (v.is_null()) return "";
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* The row of `rows` whose `column` is `value`; null when none. */
const json &row_where(const json &rows, const char *column, const std::string &value) {
    static const json none;
    if (rows.is_array())
        for (const json &row : rows)
            if (row.value(column, "") == value) return row;
    return none;
}

/* The "Destination Address/Mask" cells of a group filter's "Groups". */
std::vector<std::string> groups_of(const json &filter) {
    std::vector<std::string> out;
    for (const json &g : at(filter, {"Groups"})) out.push_back(g.value("Destination Address/Mask", ""));
    return out;
}

/* The routing-policy rows of a process as "NAME In|Out". */
std::set<std::string> policies_of(const json &process) {
    std::set<std::string> out;
    for (const json &row : at(process, {"Routing Policies"}))
        out.insert(row.value("Route Map / Route Policy", "") + " " + row.value("Applicable Direction", ""));
    return out;
}

/* "INTERFACE: SEND-FILTER/RECEIVE-FILTER" for each RIP interface row with a route filter. */
std::set<std::string> rip_interface_filters(const json &attrs) {
    std::set<std::string> out;
    for (const json &row : at(attrs, {"RIP Parameters", 0, "Interface Information"})) {
        const std::string send = text_of(at(row, {"Route Filters", 0, "Send Filter"}));
        const std::string receive = text_of(at(row, {"Route Filters", 0, "Receive Filter"}));
        if (!send.empty() || !receive.empty()) out.insert(row.value("Name", "") + ": " + send + "/" + receive);
    }
    return out;
}

/* One JunOS multicast router, written in both forms. */
const char *const kMulticastBraces = R"(system {
    host-name mc-j;
}
interfaces {
    ge-0/0/0 {
        unit 0 {
            family inet {
                address 10.1.1.1/24;
            }
        }
    }
}
protocols {
    dvmrp {
        import [ DI1 DI2 ];
        export DE1;
    }
    pim {
        import [ PI1 PI2 ];
        rp {
            bootstrap-import [ BSR-A BSR-B ];
            bootstrap-export [ BX1 BX2 ];
            bootstrap-priority 5;
            local {
                address 10.0.0.1;
            }
            auto-rp mapping;
        }
    }
    msdp {
        import [ MI1 MI2 ];
        export [ ME1 ME2 ];
        peer 10.9.9.9 {
            import [ PA PB ];
        }
        group MESH {
            mode mesh-group;
            export SA-OUT;
            import [ GI1 GI2 ];
            local-address 10.0.0.1;
            active-source-limit {
                maximum 500;
            }
            peer 10.9.9.1;
            peer 10.9.9.2 {
                export OWN;
            }
        }
    }
}
routing-options {
    multicast {
        ssm-groups [ 232.0.0.0/8 239.232.0.0/16 ];
    }
}
)";

const char *const kMulticastSet = R"(set system host-name mc-j
set interfaces ge-0/0/0 unit 0 family inet address 10.1.1.1/24
set protocols dvmrp import [ DI1 DI2 ]
set protocols dvmrp export DE1
set protocols pim import [ PI1 PI2 ]
set protocols pim rp bootstrap-import [ BSR-A BSR-B ]
set protocols pim rp bootstrap-export [ BX1 BX2 ]
set protocols pim rp bootstrap-priority 5
set protocols pim rp local address 10.0.0.1
set protocols pim rp auto-rp mapping
set protocols msdp import [ MI1 MI2 ]
set protocols msdp export [ ME1 ME2 ]
set protocols msdp peer 10.9.9.9 import [ PA PB ]
set protocols msdp group MESH mode mesh-group
set protocols msdp group MESH export SA-OUT
set protocols msdp group MESH import [ GI1 GI2 ]
set protocols msdp group MESH local-address 10.0.0.1
set protocols msdp group MESH active-source-limit maximum 500
set protocols msdp group MESH peer 10.9.9.1
set protocols msdp group MESH peer 10.9.9.2 export OWN
set routing-options multicast ssm-groups [ 232.0.0.0/8 239.232.0.0/16 ]
)";

} // namespace

TEST(ConfiguredValuesE2E, JunosMulticastListsAndGroupSettingsReachTheirRows) {
    const struct {
        const char *form;
        const char *text;
    } forms[] = {{"braces", kMulticastBraces}, {"set", kMulticastSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("mc-") + f.form, {{"juniper/mc-j.conf", f.text}});
        run_ok(r);
        EXPECT_EQ(r.err.find("mc-j.conf"), std::string::npos) << "nothing in the file is reported:\n" << r.err;
        const json &a = attrs_of(r, "mc-j");
        const json &pim = at(a, {"PIM Parameters", 0});
        const json &msdp = at(a, {"MSDP Parameters", 0});
        /* Lists of names, never "[,A,B,]". */
        const struct {
            const char *what;
            const json &cell;
            const char *names;
        } lists[] = {
            {"DVMRP import", at(a, {"DVMRP Parameters", 0, "Import Policies"}), "DI1,DI2"},
            {"DVMRP export", at(a, {"DVMRP Parameters", 0, "Export Policies"}), "DE1"},
            {"PIM import", at(pim, {"Import Policies"}), "PI1,PI2"},
            {"bootstrap import", at(pim, {"Bootstrap Configuration", 0, "Import Policies"}), "BSR-A,BSR-B"},
            {"bootstrap export", at(pim, {"Bootstrap Configuration", 0, "Export Policies"}), "BX1,BX2"},
            {"MSDP import", at(msdp, {"Import Policies"}), "MI1,MI2"},
            {"MSDP export", at(msdp, {"Export Policies"}), "ME1,ME2"},
        };
        for (const auto &l : lists) EXPECT_EQ(text_of(l.cell), l.names) << l.what;
        EXPECT_EQ(groups_of(at(pim, {"SSM Address Range", 0})), (std::vector<std::string>{"232.0.0.0/8", "239.232.0.0/16"}));

        /* A plain peer keeps its own list; the group's peers take the group's settings unless
         * they set their own. */
        const json &peers = at(msdp, {"Peer Configuration"});
        const struct {
            const char *peer, *local, *import, *exported, *limit, *mesh;
        } rows[] = {
            {"10.9.9.9", "", "PA,PB", "", "", ""},
            {"10.9.9.1", "10.0.0.1", "GI1,GI2", "SA-OUT", "500.0", "MESH"},
            {"10.9.9.2", "10.0.0.1", "GI1,GI2", "OWN", "500.0", "MESH"},
        };
        for (const auto &p : rows) {
            SCOPED_TRACE(p.peer);
            const json &row = row_where(peers, "Hostname/Address", p.peer);
            ASSERT_TRUE(row.is_object());
            EXPECT_EQ(text_of(at(row, {"Local Interface/Address"})), p.local);
            EXPECT_EQ(text_of(at(row, {"Import Policies"})), p.import);
            EXPECT_EQ(text_of(at(row, {"Export Policies"})), p.exported);
            if (*p.limit) {
                EXPECT_EQ(text_of(at(row, {"Active Source Limit"})), p.limit);
            }
            EXPECT_EQ(text_of(at(row, {"Mesh Group"})), p.mesh);
        }

        /* What JunOS does not configure: its RP hold time and the IPv4 hash mask length; no
         * Auto-RP scope at all. */
        const json &local_rp =
            row_where(at(pim, {"Bootstrap Configuration", 0, "Candidate RP Configuration"}), "Address/Interface", "10.0.0.1");
        EXPECT_EQ(text_of(at(local_rp, {"Hold Time"})), "150");
        EXPECT_EQ(text_of(at(pim, {"Bootstrap Configuration", 0, "Candidate BSR Configuration", 0, "Hash Mask Length"})), "30");
        const json &map = at(pim, {"Auto-RP Configuration", 0, "Map Configuration", 0});
        EXPECT_EQ(text_of(at(map, {"Status"})), "Enabled");
        EXPECT_FALSE(map.contains("Scope")) << map.dump();
    }
}

namespace {

/* One JunOS router with OSPF and RIP process options, in the main instance and a VRF. */
const char *const kIgpBraces = R"(system {
    host-name igp-j;
}
interfaces {
    ge-0/0/0 {
        unit 0 {
            family inet {
                address 10.1.1.1/24;
            }
        }
    }
    ge-0/0/1 {
        unit 0 {
            family inet {
                address 10.5.5.1/24;
            }
        }
    }
}
protocols {
    ospf {
        reference-bandwidth 10g;
        preference 20;
        external-preference 160;
        spf-options {
            delay 300;
            holddown 4000;
            rapid-runs 3;
        }
        area 0.0.0.0 {
            interface ge-0/0/0.0;
        }
    }
    rip {
        update-interval 20;
        holddown 100;
        metric-out 3;
        group R {
            export RIP-OUT;
            neighbor ge-0/0/0.0 {
                import RIP-NBR-IN;
            }
        }
    }
}
routing-instances {
    CUST {
        instance-type vrf;
        interface ge-0/0/1.0;
        route-distinguisher 65000:1;
        vrf-target target:65000:1;
        protocols {
            ospf {
                reference-bandwidth 1g;
                external-preference 170;
                area 0.0.0.0 {
                    interface ge-0/0/1.0;
                }
            }
        }
    }
}
policy-options {
    policy-statement RIP-OUT { then accept; }
    policy-statement RIP-NBR-IN { then accept; }
}
)";

const char *const kIgpSet = R"(set system host-name igp-j
set interfaces ge-0/0/0 unit 0 family inet address 10.1.1.1/24
set interfaces ge-0/0/1 unit 0 family inet address 10.5.5.1/24
set protocols ospf reference-bandwidth 10g
set protocols ospf preference 20
set protocols ospf external-preference 160
set protocols ospf spf-options delay 300
set protocols ospf spf-options holddown 4000
set protocols ospf spf-options rapid-runs 3
set protocols ospf area 0.0.0.0 interface ge-0/0/0.0
set protocols rip update-interval 20
set protocols rip holddown 100
set protocols rip metric-out 3
set protocols rip group R export RIP-OUT
set protocols rip group R neighbor ge-0/0/0.0 import RIP-NBR-IN
set routing-instances CUST instance-type vrf
set routing-instances CUST interface ge-0/0/1.0
set routing-instances CUST route-distinguisher 65000:1
set routing-instances CUST vrf-target target:65000:1
set routing-instances CUST protocols ospf reference-bandwidth 1g
set routing-instances CUST protocols ospf external-preference 170
set routing-instances CUST protocols ospf area 0.0.0.0 interface ge-0/0/1.0
set policy-options policy-statement RIP-OUT then accept
set policy-options policy-statement RIP-NBR-IN then accept
)";

/* The "Process Parameters" row of the OSPF process of `vrf` ("" the main instance). */
const json &ospf_process(const json &attrs, const std::string &vrf) {
    static const json none;
    for (const json &p : at(attrs, {"OSPF Parameters", 0, "Processes"}))
        if (p.value("VRF Name", "") == vrf) return at(p, {"Process Parameters", 0});
    return none;
}

/* The line of `file`'s text that holds `what` (1-based), as the messages give it. */
std::string line_of(const std::string &text, const std::string &what) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return "?";
    return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

} // namespace

TEST(ConfiguredValuesE2E, JunosOspfAndRipProcessOptionsReachTheirRows) {
    const struct {
        const char *form;
        const char *text;
    } forms[] = {{"braces", kIgpBraces}, {"set", kIgpSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("igp-") + f.form, {{"juniper/igp-j.conf", f.text}});
        run_ok(r);
        const json &a = attrs_of(r, "igp-j");
        const struct {
            const char *vrf, *bandwidth, *intra, *inter, *external, *delay, *hold;
        } processes[] = {
            /* SPF waits in milliseconds, written in the column's whole seconds, rounded up */
            {"", "10000000000.0", "20", "20", "160", "1", "4"},
            /* JunOS's own preferences (10, 150) and SPF profile (1 s, 5 s) where the VRF sets none */
            {"CUST", "1000000000.0", "10", "10", "170", "1", "5"},
        };
        for (const auto &p : processes) {
            SCOPED_TRACE(p.vrf);
            const json &row = ospf_process(a, p.vrf);
            ASSERT_TRUE(row.is_object()) << at(a, {"OSPF Parameters"}).dump();
            EXPECT_EQ(text_of(at(row, {"Reference Bandwidth"})), p.bandwidth);
            EXPECT_EQ(text_of(at(row, {"Administrative Weight (Intra-Area)"})), p.intra);
            EXPECT_EQ(text_of(at(row, {"Administrative Weight (Inter-Area)"})), p.inter);
            EXPECT_EQ(text_of(at(row, {"Administrative Weight (External)"})), p.external);
            EXPECT_EQ(text_of(at(row, {"SPF Calculation Parameters", 0, "Delay"})), p.delay);
            EXPECT_EQ(text_of(at(row, {"SPF Calculation Parameters", 0, "Hold Time"})), p.hold);
        }

        const json &rip = at(a, {"RIP Parameters", 0, "Process Parameters", 0, "Process Parameters", 0});
        /* a group's export and a neighbour's import are the interface's filters, not the process's */
        EXPECT_EQ(policies_of(rip), (std::set<std::string>{}));
        EXPECT_EQ(rip_interface_filters(a), (std::set<std::string>{"ge-0/0/0: RIP-OUT/RIP-NBR-IN"}));
        /* JunOS's timers: what the file sets, 180 s timeout, and the route flushed once its
         * timeout and holddown have run */
        const json &timers = at(rip, {"Timers", 0});
        EXPECT_EQ(text_of(at(timers, {"Update Interval"})), "20.0");
        EXPECT_EQ(text_of(at(timers, {"Route Invalid"})), "180.0");
        EXPECT_EQ(text_of(at(timers, {"Holddown"})), "100.0");
        EXPECT_EQ(text_of(at(timers, {"Flush"})), "280.0");

        /* What has no place in the model is reported with its line. */
        for (const char *what : {"rapid-runs 3", "metric-out 3"}) {
            const std::string line = "line " + line_of(f.text, what);
            EXPECT_NE(r.err.find(line), std::string::npos) << what << " at " << line << ":\n" << r.err;
        }
    }
}

TEST(ConfiguredValuesE2E, IosSpfThrottleAndXrRipPoliciesReachTheirRows) {
    const ImportRun r = import_files("ios-igp", {{"cisco/xr1.cfg", "hostname xr1\n"
                                                                   "route-policy RIP-IN\n"
                                                                   "  pass\n"
                                                                   "end-policy\n"
                                                                   "route-policy RIP-OUT\n"
                                                                   "  drop\n"
                                                                   "end-policy\n"
                                                                   "interface GigabitEthernet0/0/0/0\n"
                                                                   " ipv4 address 10.2.2.1 255.255.255.0\n"
                                                                   "!\n"
                                                                   "router rip\n"
                                                                   " interface GigabitEthernet0/0/0/0\n"
                                                                   "  route-policy RIP-IN in\n"
                                                                   "  route-policy RIP-OUT out\n"
                                                                   " !\n"
                                                                   "!\n"},
                                                 {"cisco/r1.cfg", "hostname r1\n"
                                                                  "interface FastEthernet0/0\n"
                                                                  " ip address 10.3.3.1 255.255.255.0\n"
                                                                  "!\n"
                                                                  "router ospf 1\n"
                                                                  " timers throttle spf 10 100 5000\n"
                                                                  " network 10.3.3.0 0.0.0.255 area 0\n"
                                                                  "router ospf 2\n"
                                                                  " timers throttle spf 2500 7000 10000\n"
                                                                  " network 10.4.4.0 0.0.0.255 area 0\n"
                                                                  "router ospf 3\n"
                                                                  " timers spf 3 8\n"
                                                                  " network 10.5.5.0 0.0.0.255 area 0\n"}});
    run_ok(r);
    const json &xr_rip = at(attrs_of(r, "xr1"), {"RIP Parameters", 0, "Process Parameters", 0, "Process Parameters", 0});
    /* an interface's route policies are that interface's filters, not the process's */
    EXPECT_EQ(policies_of(xr_rip), (std::set<std::string>{}));
    EXPECT_EQ(rip_interface_filters(attrs_of(r, "xr1")).size(), 1u);
    for (const std::string &f : rip_interface_filters(attrs_of(r, "xr1")))
        EXPECT_NE(f.find(": RIP-OUT/RIP-IN"), std::string::npos) << f;

    /* "timers throttle spf" waits are milliseconds, "timers spf" ones seconds: the columns hold
     * whole seconds, a part of a second rounded up. */
    const struct { const char *process, *delay, *hold; } spf[] = {{"1", "1", "1"}, {"2", "3", "7"}, {"3", "3", "8"}};
    const json &processes = at(attrs_of(r, "r1"), {"OSPF Parameters", 0, "Processes"});
    for (const auto &c : spf) {
        SCOPED_TRACE(c.process);
        const json &row = row_where(processes, "Process Tag", c.process);
        EXPECT_EQ(text_of(at(row, {"Process Parameters", 0, "SPF Calculation Parameters", 0, "Delay"})), c.delay);
        EXPECT_EQ(text_of(at(row, {"Process Parameters", 0, "SPF Calculation Parameters", 0, "Hold Time"})), c.hold);
    }
}

TEST(ConfiguredValuesE2E, NumbersTheModelCannotHoldAreReportedNotCutDown) {
    const std::string rm = "hostname rm1\n"
                           "interface FastEthernet0/0\n"
                           " ip address 10.3.3.1 255.255.255.0\n"
                           "!\n"
                           "ip route 10.8.0.0 255.255.0.0 10.3.3.2 tag 3000000000\n"
                           "route-map BIG permit 10\n"
                           " set metric 99999999999\n"
                           "route-map BIG permit 20\n"
                           " set metric 3000000000\n"
                           "route-map BIG permit 30\n"
                           " set metric 2147483647\n"
                           "route-map BIG permit 35\n"
                           " match tag 4294967295\n"
                           "!\n"
                           "interface FastEthernet0/1\n"
                           " ip address 10.4.4.1 255.255.255.0\n"
                           " ip pim sparse-mode\n"
                           " ip pim dr-priority 4294967295\n"
                           " bandwidth 99999999999\n"
                           "route-map BIG permit 40\n"
                           " set origin egp 99999999999\n"
                           " set origin egp 65x\n";
    const ImportRun r = import_files("numbers", {{"cisco/rm1.cfg", rm}});
    run_ok(r);
    /* Each statement with a number above 2147483647 is reported with its line (the two "set
     * metric" lines as one message that counts them). */
    const struct {
        const char *statement, *message;
    } reports[] = {
        {"tag 3000000000", "ip route: tag above 2147483647 not read"},
        /* a number the router refuses, and one it takes that the records cannot hold */
        {"metric 99999999999", "set metric: number out of range (0..4294967295)"},
        {"metric 3000000000", "set metric: value above 2147483647 not read: the model has no place for it"},
        /* a match not read leaves its clause out */
        {"tag 4294967295", "match tag: left out: condition not representable (match tag 4294967295): value above 2147483647 "
                           "not read: the model has no place for it"},
        {"dr-priority", "ip pim dr-priority 4294967295: value above 2147483647 not read: the model has no place for it"},
        {"bandwidth 99999999999", "bandwidth: bandwidth above 2147483647 kbit/s not read"},
        {"egp 99999999999", "set origin: AS number out of range (0..4294967295)"},
        {"egp 65x", "set origin: expected an AS number"},
    };
    for (const auto &c : reports) {
        const std::string message = "line " + line_of(rm, c.statement) + ": " + c.message;
        EXPECT_NE(r.err.find(message), std::string::npos) << message << "\n" << r.err;
    }
    /* No number was cut down to 32 bits (99999999999 would be 1215752191, 3000000000 negative). */
    const std::string saved = r.model.dump();
    for (const char *cut : {"1215752191", "-1294967296", ":-1,", "-2147483648", "EGP 0"})
        EXPECT_EQ(saved.find(cut), std::string::npos) << cut;
    EXPECT_NE(saved.find("2147483647"), std::string::npos) << "the largest number the model holds is kept";
    /* The bandwidth no 32-bit kbit/s cell holds leaves the interface's own rate unwritten. */
    const json &fa1 =
        row_where(at(attrs_of(r, "rm1"), {"IP Routing Parameters", 0, "Interface Information"}), "Name", "FastEthernet0/1");
    ASSERT_TRUE(fa1.is_object());
    EXPECT_EQ(text_of(at(fa1, {"Metric Information", 0, "Bandwidth"})), "") << fa1.dump();
}

TEST(ConfiguredValuesE2E, IpxInterfaceGnsDelayOnlyWhereConfigured) {
    const ImportRun r = import_files("gns", {{"cisco/nw1.cfg", "hostname nw1\n"
                                                               "ipx routing 0000.0c12.3456\n"
                                                               "ipx gns-response-delay 20\n"
                                                               "interface Ethernet0\n"
                                                               " ip address 10.6.6.1 255.255.255.0\n"
                                                               " ipx network AA1\n"
                                                               "interface Ethernet1\n"
                                                               " ip address 10.7.7.1 255.255.255.0\n"
                                                               " ipx network AA2\n"
                                                               " ipx gns-response-delay 300\n"
                                                               "ipx router rip\n"}});
    run_ok(r);
    const json &sap = at(attrs_of(r, "nw1"), {"IPX Parameters", 0, "SAP Configuration", 0});
    /* The router's delay is written once for the router; an interface shows only its own. */
    EXPECT_EQ(text_of(at(sap, {"Timer", 0, "GNS Response Delay"})), "20");
    const struct { const char *intf, *delay; } cases[] = {{"Ethernet0", ""}, {"Ethernet1", "300"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.intf);
        /* an interface with nothing of its own to write may have no row at all */
        const json &row = row_where(at(sap, {"Interface Configuration"}), "Name", c.intf);
        EXPECT_EQ(text_of(at(row, {"Timer", 0, "GNS Response Delay"})), c.delay) << sap.dump();
    }
}

/* A JunOS chain of packet filters on an interface has no place in the model (one filter per
 * direction): it is reported with its line in both forms, never dropped without a word. */
/* An IPX RIP row that exists for a filter shows no update interval the file does not give; a
 * subinterface's EIGRP settings are kept under a parent that has none of its own. */
TEST(ConfiguredValuesE2E, IpxRipIntervalOnlyWhereConfiguredAndSubinterfaceEigrpKept) {
    const ImportRun r = import_files("ipx-rip", {{"cisco/nw2.cfg", "hostname nw2\n"
                                                                   "ipx routing 0000.0c12.3457\n"
                                                                   "interface Ethernet0\n"
                                                                   " ipx network AA1\n"
                                                                   " ipx output-network-filter 801\n"
                                                                   "interface Ethernet1\n"
                                                                   " ipx network AA2\n"
                                                                   " ipx update interval rip changes-only\n"
                                                                   "interface Ethernet2\n"
                                                                   " ipx network AA3\n"
                                                                   "interface Ethernet2.7\n"
                                                                   " ipx network AA7 encapsulation sap\n"
                                                                   " ipx hello-interval eigrp 20 15\n"
                                                                   "ipx router eigrp 20\n"
                                                                   " network AA7\n"
                                                                   "ipx router rip\n"
                                                                   " no network AA3\n"}});
    run_ok(r);
    const json &ipx = at(attrs_of(r, "nw2"), {"IPX Parameters", 0});
    const struct { const char *intf, *interval; } rip[] = {{"Ethernet0", ""}, {"Ethernet1", "On Changes-only"}};
    for (const auto &c : rip) {
        SCOPED_TRACE(c.intf);
        const json &row = row_where(at(ipx, {"RIP Configuration", 0, "Interface Configuration"}), "Name", c.intf);
        ASSERT_TRUE(row.is_object()) << ipx.dump();
        EXPECT_EQ(text_of(at(row, {"Timer", 0, "Update Interval"})), c.interval) << row.dump();
    }
    const json &parent = row_where(at(ipx, {"EIGRP Configuration", 0, "Interface Information"}), "Name", "Ethernet2");
    ASSERT_TRUE(parent.is_object()) << ipx.dump();
    EXPECT_EQ(text_of(at(parent, {"Status"})), "") << "the parent runs no EIGRP of its own";
    const json &sub = row_where(at(parent, {"Subinterface Information"}), "Name", "Ethernet2.7");
    EXPECT_EQ(text_of(at(sub, {"Hello Interval", 0, "AS"})), "20") << parent.dump();
    EXPECT_EQ(text_of(at(sub, {"Hello Interval", 0, "Hello Interval"})), "15") << parent.dump();
}

/* A JunOS filter's "then loss-priority low|high" reaches its term as written, in both forms; a
 * medium loss priority, which the model has no place for, is reported. */
TEST(ConfiguredValuesE2E, JunosFilterLossPriorityReachesItsTerm) {
    const struct {
        const char *form, *text;
    } forms[] = {
        {"braces", "system {\n    host-name lp-j;\n}\nfirewall {\n    family inet {\n        filter LP {\n"
                   "            term lo {\n                then loss-priority low;\n            }\n"
                   "            term hi {\n                then loss-priority high;\n            }\n"
                   "            term mid {\n                then loss-priority medium-high;\n            }\n"
                   "        }\n    }\n}\n"},
        {"set", "set system host-name lp-j\n"
                "set firewall family inet filter LP term lo then loss-priority low\n"
                "set firewall family inet filter LP term hi then loss-priority high\n"
                "set firewall family inet filter LP term mid then loss-priority medium-high\n"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("loss-priority-") + f.form, {{"juniper/lp-j.conf", f.text}});
        run_ok(r);
        const json &filter = row_where(at(attrs_of(r, "lp-j"), {"IP Routing Parameters", 0, "Firewall Filter Configuration"}),
                                       "Filter Name", "LP");
        const struct { const char *term, *priority; } terms[] = {{"lo", "Low"}, {"hi", "High"}, {"mid", ""}};
        for (const auto &t : terms) {
            SCOPED_TRACE(t.term);
            const json &term = row_where(at(filter, {"Filter Configuration"}), "Term Name", t.term);
            const json &set = row_where(at(term, {"Set Info"}), "Set Attribute", "Loss Priority");
            EXPECT_EQ(text_of(at(set, {"Set Value"})), t.priority) << filter.dump();
        }
        const std::string line = "line " + line_of(f.text, "medium-high") + ": ";
        const std::size_t where = r.err.find(line);
        ASSERT_NE(where, std::string::npos) << line << "\n" << r.err;
        EXPECT_NE(r.err.find("a medium loss priority has no place in the model", where), std::string::npos) << r.err;
    }
}

/* A JunOS community of route targets and sites of origin is an extended-community list, in both
 * forms; a plain one stays a community list. */
TEST(ConfiguredValuesE2E, JunosRouteTargetCommunityIsExtended) {
    const struct {
        const char *form, *text;
    } forms[] = {
        {"braces", "system {\n    host-name rt-j;\n}\npolicy-options {\n"
                   "    community RT members [ target:65060:1 origin:65060:2 ];\n"
                   "    community PLAIN members 65060:100;\n}\n"},
        {"set", "set system host-name rt-j\n"
                "set policy-options community RT members [ target:65060:1 origin:65060:2 ]\n"
                "set policy-options community PLAIN members 65060:100\n"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("route-target-") + f.form, {{"juniper/rt-j.conf", f.text}});
        run_ok(r);
        const json &routing = at(attrs_of(r, "rt-j"), {"IP Routing Parameters", 0});
        const json &ext = row_where(at(routing, {"Extended Community Lists"}), "Community List Number", "RT");
        ASSERT_TRUE(ext.is_object()) << routing.dump();
        EXPECT_EQ(text_of(at(ext, {"List Configuration", 0, "Route Target"})), "65060:1") << ext.dump();
        EXPECT_EQ(text_of(at(ext, {"List Configuration", 0, "Site of Origin"})), "65060:2") << ext.dump();
        EXPECT_TRUE(row_where(at(routing, {"Community Lists"}), "Community List Number", "RT").is_null()) << routing.dump();
        EXPECT_TRUE(row_where(at(routing, {"Community Lists"}), "Community List Number", "PLAIN").is_object()) << routing.dump();
    }
}

// A JunOS filter list naming filters the file does not define is not committed: the interface
// keeps no filter of that direction, and the statement says so.
TEST(ConfiguredValuesE2E, JunosFilterListsOfUndefinedFiltersAreReported) {
    const struct {
        const char *form, *text, *statement;
    } forms[] = {
        {"braces",
         "system {\n    host-name fl-j;\n}\ninterfaces {\n    ge-0/0/0 {\n        unit 0 {\n"
         "            family inet {\n                filter {\n                    input-list [ F1 F2 ];\n"
         "                }\n                address 10.9.0.1/24;\n            }\n        }\n    }\n}\n",
         "input-list"},
        {"set",
         "set system host-name fl-j\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.9.0.1/24\n"
         "set interfaces ge-0/0/0 unit 0 family inet filter output-list [ F1 F2 ]\n",
         "output-list"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("filter-list-") + f.form, {{"juniper/fl-j.conf", f.text}});
        run_ok(r);
        const std::string line = "line " + line_of(f.text, f.statement) + ": ";
        const std::size_t at = r.err.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << r.err;
        EXPECT_NE(r.err.find("filters F1 F2 not read: the file does not define them", at), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    }
}

namespace {

/* A JunOS OSPF router with process, area and interface statements the model has a place for
 * beside ones it has none for, and an OSPFv3 block, in both forms. */
const char *const kOspfUnreadBraces = R"(system {
    host-name ospf-j;
}
interfaces {
    ge-0/0/0 { unit 0 { family inet { address 10.1.1.1/24; } } }
    ge-0/0/1 { unit 0 { family inet { address 10.5.5.1/24; } } }
}
protocols {
    ospf {
        traceoptions {
            file ospf-log;
        }
        overload;
        no-rfc-1583;
        graceful-restart {
            restart-duration 60;
        }
        prefix-export-limit 500;
        traffic-engineering {
            shortcuts;
        }
        area 0.0.0.0 {
            virtual-link neighbor-id 10.0.0.9 transit-area 0.0.0.1 {
                hello-interval 20;
                retransmit-interval 7;
                ipsec-sa SA1;
            }
        }
        area 0.0.0.1 {
            nssa {
                no-summaries;
                default-lsa {
                    default-metric 10;
                    metric-type 1;
                    type-7;
                }
            }
            network-summary-export SUM-OUT;
            area-range 10.1.0.0/16 override-metric 5;
            area-range 10.2.0.0/16 exact;
            interface ge-0/0/0.0 {
                metric 20;
                te-metric 30;
                ldp-synchronization;
                authentication {
                    md5 1 key "$9$SeCrEtKeY";
                }
                bfd-liveness-detection {
                    minimum-interval 300;
                }
            }
        }
    }
    ospf3 { area 0.0.0.0 { interface ge-0/0/0.0; } }
}
routing-instances {
    CUST {
        instance-type vrf;
        interface ge-0/0/1.0;
        route-distinguisher 65000:1;
        vrf-target target:65000:1;
        protocols {
            ospf {
                domain-id 10.9.9.9;
                domain-vpn-tag 12345;
                rib-group RG;
                area 0.0.0.0 { interface ge-0/0/1.0; }
            }
        }
    }
}
)";

const char *const kOspfUnreadSet = R"(set system host-name ospf-j
set interfaces ge-0/0/0 unit 0 family inet address 10.1.1.1/24
set interfaces ge-0/0/1 unit 0 family inet address 10.5.5.1/24
set protocols ospf traceoptions file ospf-log
set protocols ospf overload
set protocols ospf no-rfc-1583
set protocols ospf graceful-restart restart-duration 60
set protocols ospf prefix-export-limit 500
set protocols ospf traffic-engineering shortcuts
set protocols ospf area 0.0.0.0 virtual-link neighbor-id 10.0.0.9 transit-area 0.0.0.1 hello-interval 20
set protocols ospf area 0.0.0.0 virtual-link neighbor-id 10.0.0.9 transit-area 0.0.0.1 retransmit-interval 7
set protocols ospf area 0.0.0.0 virtual-link neighbor-id 10.0.0.9 transit-area 0.0.0.1 ipsec-sa SA1
set protocols ospf area 0.0.0.1 nssa no-summaries
set protocols ospf area 0.0.0.1 nssa default-lsa default-metric 10
set protocols ospf area 0.0.0.1 nssa default-lsa metric-type 1
set protocols ospf area 0.0.0.1 nssa default-lsa type-7
set protocols ospf area 0.0.0.1 network-summary-export SUM-OUT
set protocols ospf area 0.0.0.1 area-range 10.1.0.0/16 override-metric 5
set protocols ospf area 0.0.0.1 area-range 10.2.0.0/16 exact
set protocols ospf area 0.0.0.1 interface ge-0/0/0.0 metric 20
set protocols ospf area 0.0.0.1 interface ge-0/0/0.0 te-metric 30
set protocols ospf area 0.0.0.1 interface ge-0/0/0.0 ldp-synchronization
set protocols ospf area 0.0.0.1 interface ge-0/0/0.0 authentication md5 1 key "$9$SeCrEtKeY"
set protocols ospf area 0.0.0.1 interface ge-0/0/0.0 bfd-liveness-detection minimum-interval 300
set protocols ospf3 area 0.0.0.0 interface ge-0/0/0.0
set routing-instances CUST instance-type vrf
set routing-instances CUST interface ge-0/0/1.0
set routing-instances CUST route-distinguisher 65000:1
set routing-instances CUST vrf-target target:65000:1
set routing-instances CUST protocols ospf domain-id 10.9.9.9
set routing-instances CUST protocols ospf domain-vpn-tag 12345
set routing-instances CUST protocols ospf rib-group RG
set routing-instances CUST protocols ospf area 0.0.0.0 interface ge-0/0/1.0
)";

} // namespace

/* JunOS OSPF statements of the process, an area and an interface that the model has no place for
 * are reported with their line; what it has a place for (a range's metric, a virtual link's
 * timers, an interface's TE metric and LDP synchronisation, a VRF's domain ID and tag) is read
 * beside them, and an interface's key is never shown. */
TEST(ConfiguredValuesE2E, JunosOspfStatementsWithoutAPlaceAreReported) {
    const struct { const char *form, *text; } forms[] = {{"braces", kOspfUnreadBraces}, {"set", kOspfUnreadSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("ospf-unread-") + f.form, {{"juniper/ospf-j.conf", f.text}});
        run_ok(r);
        /* the statement as the file writes it, and the words the report names it by */
        const struct {
            const char *where, *report;
        } unread[] = {
            {"file ospf-log", "traceoptions"}, /* a block is reported by the statements in it */
            {"overload", "overload"},
            {"no-rfc-1583", "no-rfc-1583"},
            {"restart-duration", "graceful-restart"},
            {"prefix-export-limit", "prefix-export-limit"},
            {"type-7", "area 0.0.0.1 nssa default-lsa"},
            {"network-summary-export", "area 0.0.0.1 network-summary-export"},
            {"exact", "area 0.0.0.1 area-range 10.2.0.0/16"},
            {"ipsec-sa", "area 0.0.0.0 ... 10.0.0.9 transit-area 0.0.0.1 ipsec-sa"}, /* a long one by its last words */
            {"md5 1 key", "protocols ospf ... 0.0.0.1 interface ge-0/0/0.0 authentication"},
            {"minimum-interval 300", "protocols ospf ... 0.0.0.1 interface ge-0/0/0.0 bfd-liveness-detection"},
            {"ospf3", "protocols ospf3"},
            {"rib-group", "rib-group"},
        };
        for (const auto &u : unread) {
            const std::string report = "line " + line_of(f.text, u.where) + ": " + u.report;
            const std::size_t at = r.err.find(report);
            ASSERT_NE(at, std::string::npos) << report << "\n" << r.err;
            EXPECT_NE(r.err.rfind("A statement not read in file", at), std::string::npos) << report;
        }
        EXPECT_EQ(r.err.find("shortcuts"), std::string::npos) << "read by the MPLS readers:\n" << r.err;
        EXPECT_EQ(r.err.find("SeCrEtKeY"), std::string::npos) << r.err;

        const json &a = attrs_of(r, "ospf-j");
        const json &area = row_where(at(ospf_process(a, ""), {"Area Information"}), "Area ID", "0.0.0.1");
        EXPECT_EQ(text_of(at(area, {"Area Type"})), "NSSA Totally Stub Area") << area.dump();
        const json &intf = row_where(at(a, {"OSPF Parameters", 0, "Interface Information"}), "Name", "ge-0/0/0");
        EXPECT_EQ(text_of(at(intf, {"Cost"})), "20") << intf.dump();
        EXPECT_EQ(text_of(at(intf, {"TE Metric"})), "30") << intf.dump();
        EXPECT_EQ(text_of(at(intf, {"MPLS LDP Sync"})), "Enabled") << intf.dump();
        const json &link = at(ospf_process(a, ""), {"Virtual Links", 0});
        EXPECT_EQ(text_of(at(link, {"Neighbor Router ID"})), "10.0.0.9") << link.dump();
        EXPECT_EQ(text_of(at(link, {"Hello Interval"})), "20.0") << link.dump();
        EXPECT_EQ(text_of(at(link, {"Retransmission Interval"})), "7.0") << link.dump();
        const json &ranges = at(ospf_process(a, ""), {"Area Summarization"});
        EXPECT_EQ(text_of(at(row_where(ranges, "Address", "10.1.0.0"), {"Metric"})), "5") << ranges.dump();
        EXPECT_TRUE(row_where(ranges, "Address", "10.2.0.0").is_object()) << "the range is kept: " << ranges.dump();
        EXPECT_EQ(text_of(at(ospf_process(a, "CUST"), {"VRF Domain ID", 0, "Value"})), "10.9.9.9");
        EXPECT_EQ(text_of(at(ospf_process(a, "CUST"), {"Domain Tag"})), "12345.0");
    }
}

namespace {

/* JunOS schedulers that each give only one of transmit rate, buffer size and priority. */
const char *const kSchedulersBraces = R"(system {
    host-name cos-s;
}
interfaces {
    ge-0/0/0 {
        unit 0 {
            family inet {
                address 10.0.60.1/30;
            }
        }
    }
}
class-of-service {
    schedulers {
        PRIO-ONLY {
            priority high;
        }
        RATE-ONLY {
            transmit-rate percent 30;
        }
        BUFFER-ONLY {
            buffer-size temporal 2000;
        }
        EXACT-RATE {
            transmit-rate 2m exact;
        }
    }
}
)";

const char *const kSchedulersSet = R"(set system host-name cos-s
set interfaces ge-0/0/0 unit 0 family inet address 10.0.60.1/30
set class-of-service schedulers PRIO-ONLY priority high
set class-of-service schedulers RATE-ONLY transmit-rate percent 30
set class-of-service schedulers BUFFER-ONLY buffer-size temporal 2000
set class-of-service schedulers EXACT-RATE transmit-rate 2m exact
)";

} // namespace

/* A JunOS scheduler shows the transmit rate, buffer size and priority its file gives and nothing
 * for those it leaves out (no zero bandwidth, no "Low" priority); the vendor's default schedulers
 * keep their shares. */
TEST(ConfiguredValuesE2E, JunosSchedulerLeavesOutWhatItDoesNotConfigure) {
    const struct { const char *form, *text; } forms[] = {{"braces", kSchedulersBraces}, {"set", kSchedulersSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("schedulers-") + f.form, {{"juniper/cos-s.conf", f.text}});
        run_ok(r);
        const json &profiles = at(attrs_of(r, "cos-s"), {"IP QoS Parameters", 0, "DWRR Profiles"});
        /* the cells of each profile, "" where the row has none */
        const struct {
            const char *name, *type, *value, *queue_type, *queue_value, *priority;
        } expected[] = {
            {"PRIO-ONLY", "", "", "", "", "High"},
            {"RATE-ONLY", "Relative", "30", "", "", ""},
            {"BUFFER-ONLY", "", "", "Temporal Value", "2000", ""},
            {"EXACT-RATE", "Absolute", "2000000", "", "", ""},
        };
        for (const auto &e : expected) {
            SCOPED_TRACE(e.name);
            const json &p = row_where(profiles, "Name", e.name);
            ASSERT_TRUE(p.is_object()) << profiles.dump();
            EXPECT_EQ(text_of(at(p, {"Bandwidth Type"})), e.type) << p.dump();
            EXPECT_EQ(text_of(at(p, {"Bandwidth Value"})), e.value) << p.dump();
            EXPECT_EQ(text_of(at(p, {"Queue Configuration", 0, "Queue Limit Type"})), e.queue_type) << p.dump();
            EXPECT_EQ(text_of(at(p, {"Queue Configuration", 0, "Queue Limit Value"})), e.queue_value) << p.dump();
            EXPECT_EQ(text_of(at(p, {"Priority"})), e.priority) << p.dump();
        }
    }
}

namespace {

const char *const kStubAreasSet = R"(set system host-name stub-j
set interfaces ge-0/0/0 unit 0 family inet address 10.1.1.1/24
set interfaces ge-0/0/1 unit 0 family inet address 10.5.5.1/24
set protocols ospf area 0.0.0.0 interface ge-0/0/0.0
set protocols ospf area 0.0.0.1 stub default-metric 10
set protocols ospf area 0.0.0.2 stub default-metric 10 no-summaries
set protocols ospf area 0.0.0.3 nssa default-lsa default-metric 20
set protocols ospf area 0.0.0.3 nssa default-lsa metric-type 1
set protocols ospf area 0.0.0.4 nssa no-summaries
set protocols ospf area 0.0.0.4 nssa
set protocols ospf area 0.0.0.5 nssa default-lsa type-7
set protocols ospf area 0.0.0.5 nssa no-summaries
set protocols ospf3 area 0.0.0.1 stub default-metric 10
set routing-instances CUST instance-type vrf
set routing-instances CUST interface ge-0/0/1.0
set routing-instances CUST route-distinguisher 65000:1
set routing-instances CUST vrf-target target:65000:1
set routing-instances CUST protocols ospf area 0.0.0.0 interface ge-0/0/1.0
set routing-instances CUST protocols ospf area 0.0.0.6 stub default-metric 5
set routing-instances CUST protocols ospf area 0.0.0.7 nssa default-lsa
)";

const char *const kStubAreasBraces = R"(system { host-name stub-j; }
interfaces {
    ge-0/0/0 { unit 0 { family inet { address 10.1.1.1/24; } } }
    ge-0/0/1 { unit 0 { family inet { address 10.5.5.1/24; } } }
}
protocols {
    ospf {
        area 0.0.0.0 { interface ge-0/0/0.0; }
        area 0.0.0.1 { stub default-metric 10; }
        area 0.0.0.2 { stub default-metric 10 no-summaries; }
        area 0.0.0.3 {
            nssa {
                default-lsa {
                    default-metric 20;
                    metric-type 1;
                }
            }
        }
        area 0.0.0.4 { nssa { no-summaries; } }
        area 0.0.0.5 {
            nssa {
                default-lsa { type-7; }
                no-summaries;
            }
        }
    }
    ospf3 { area 0.0.0.1 { stub default-metric 10; } }
}
routing-instances {
    CUST {
        instance-type vrf;
        interface ge-0/0/1.0;
        route-distinguisher 65000:1;
        vrf-target target:65000:1;
        protocols {
            ospf {
                area 0.0.0.0 { interface ge-0/0/1.0; }
                area 0.0.0.6 { stub default-metric 5; }
                area 0.0.0.7 { nssa { default-lsa; } }
            }
        }
    }
}
)";

/* The "Area Information" row of `area` in the OSPF process of `vrf`. */
const json &area_row(const json &attrs, const std::string &vrf, const std::string &area) {
    return row_where(at(ospf_process(attrs, vrf), {"Area Information"}), "Area ID", area);
}

} // namespace

/* A JunOS stub or NSSA area still gets summaries unless a statement of the area says
 * "no-summaries", in either form and in a routing instance: a stub's default route metric and an
 * NSSA's default route make no area totally stubby. The NSSA's default route reaches its row;
 * what has no place (a stub's default metric, "type-7", OSPFv3) is reported with its line. */
TEST(ConfiguredValuesE2E, JunosStubAreasSendSummariesUnlessTheAreaSaysNot) {
    const struct { const char *form, *text; } forms[] = {{"braces", kStubAreasBraces}, {"set", kStubAreasSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("stub-areas-") + f.form, {{"juniper/stub-j.conf", f.text}});
        run_ok(r);
        const json &a = attrs_of(r, "stub-j");
        const struct {
            const char *vrf, *area, *type, *metric, *metric_type;
        } areas[] = {
            {"", "0.0.0.1", "Stub Area", "", ""},
            {"", "0.0.0.2", "Totally Stub Area", "", ""},
            {"", "0.0.0.3", "Not-So-Stubby-Area (NSSA)", "20", "External Type 1"},
            {"", "0.0.0.4", "NSSA Totally Stub Area", "", ""},
            {"", "0.0.0.5", "NSSA Totally Stub Area", "", ""},
            {"CUST", "0.0.0.6", "Stub Area", "", ""},
            {"CUST", "0.0.0.7", "Not-So-Stubby-Area (NSSA)", "", ""},
        };
        for (const auto &e : areas) {
            SCOPED_TRACE(e.area);
            const json &row = area_row(a, e.vrf, e.area);
            ASSERT_FALSE(row.is_null()) << r.err;
            EXPECT_EQ(text_of(at(row, {"Area Type"})), e.type) << row.dump();
            const json &route = at(row, {"Default Route Information", 0});
            EXPECT_EQ(text_of(at(route, {"Metric"})), e.metric) << row.dump();
            if (*e.metric_type != '\0') {
                EXPECT_EQ(text_of(at(route, {"Metric Type"})), e.metric_type) << row.dump();
            }
        }
        /* an NSSA's "default-lsa" alone originates the default route, its metric the border's own */
        EXPECT_EQ(text_of(at(area_row(a, "CUST", "0.0.0.7"), {"Default Route Information", 0, "Status"})), "Originate");
        for (const auto &[where, report] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"stub default-metric 10", "area 0.0.0.1 stub default-metric: OSPF stub area default route metric not read"},
                 {"stub default-metric 5", "area 0.0.0.6 stub default-metric: OSPF stub area default route metric not read"},
                 {"type-7", "area 0.0.0.5 nssa default-lsa type-7: OSPF NSSA default route setting not read"},
                 {"ospf3", "protocols ospf3"}}) {
            const std::string want = "line " + line_of(f.text, where) + ": " + report;
            EXPECT_NE(r.err.find(want), std::string::npos) << want << "\n" << r.err;
        }
    }
}

/* The shared corpus's JunOS stub settings: an NSSA with a default route alone, and a stub area
 * with a default metric and "no-summaries" in one statement. */
TEST(ConfiguredValuesE2E, JunosStubSettingsOfTheSharedCorpus) {
    SHARED_DATA_DIR(dir, "realworld/grammar-junos/configs");
    test_support::ImportSteps steps;
    steps.before = [&dir](const std::filesystem::path &work) {
        std::filesystem::create_directories(work / "juniper");
        std::filesystem::create_symlink(dir / "juniper-ospf-stub-settings", work / "juniper" / "juniper-ospf-stub-settings");
    };
    const ImportRun r = test_support::import_run(PELLARIN_E2E_BIN, "values-stub-corpus", "--juniper juniper", steps);
    run_ok(r);
    const json &a = attrs_of(r, "juniper-ospf-stub-settings");
    const struct {
        const char *area, *type;
    } areas[] = {{"0.0.0.1", "Not-So-Stubby-Area (NSSA)"},
                 {"0.0.0.2", "NSSA Totally Stub Area"},
                 {"0.0.0.3", "Stub Area"},
                 {"0.0.0.4", "Totally Stub Area"},
                 {"0.0.0.6", "Totally Stub Area"}};
    for (const auto &e : areas) {
        SCOPED_TRACE(e.area);
        EXPECT_EQ(text_of(at(area_row(a, "", e.area), {"Area Type"})), e.type) << r.err;
    }
}

namespace {

const char *const kUndefinedSet = R"(set system host-name undef-j
set interfaces ge-0/0/0 unit 0 family inet address 10.1.1.1/24
set protocols ospf area 0.0.0.0 interface ge-0/0/0.0
set protocols ospf area 0.0.0.0 interface ge-0/0/9.0 metric 5
set protocols ospf area 0.0.0.0 interface ge-0/0/9.0 passive
set protocols isis interface ge-0/0/8.0 level 2 disable
set protocols rip group G neighbor ge-0/0/7.0
)";

const char *const kUndefinedBraces = R"(system { host-name undef-j; }
interfaces { ge-0/0/0 { unit 0 { family inet { address 10.1.1.1/24; } } } }
protocols {
    ospf {
        area 0.0.0.0 {
            interface ge-0/0/0.0;
            interface ge-0/0/9.0 {
                metric 5;
                passive;
            }
        }
    }
    isis { interface ge-0/0/8.0 { level 2 disable; } }
    rip { group G { neighbor ge-0/0/7.0; } }
}
)";

} // namespace

/* A JunOS protocol may name an interface the file does not configure: the device commits it and
 * runs the protocol there once the interface is configured. The model holds no such interface,
 * so each statement naming it is reported with its line, in both forms; the interfaces the file
 * configures run the protocol as before. */
TEST(ConfiguredValuesE2E, JunosProtocolInterfaceTheFileDoesNotConfigureIsReported) {
    const struct { const char *form, *text; } forms[] = {{"braces", kUndefinedBraces}, {"set", kUndefinedSet}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        const ImportRun r = import_files(std::string("undefined-") + f.form, {{"juniper/undef-j.conf", f.text}});
        run_ok(r);
        const std::string reason =
            "not read: the file does not configure this interface (the device runs the protocol there once "
            "it is); the model holds no such interface";
        for (const auto &[where, name] :
             std::initializer_list<std::pair<const char *, const char *>>{{"metric 5", "ge-0/0/9.0"},
                                                                          {"passive", "ge-0/0/9.0"},
                                                                          {"level 2 disable", "ge-0/0/8.0"},
                                                                          {"ge-0/0/7.0", "ge-0/0/7.0"}}) {
            /* each report names its statement by the interface and the statement's first word */
            const std::string want = "line " + line_of(f.text, where) + ": interface " + name;
            const std::size_t found = r.err.find(want);
            ASSERT_NE(found, std::string::npos) << want << "\n" << r.err;
            EXPECT_NE(r.err.substr(found, r.err.find('\n', found) - found).find(reason), std::string::npos) << r.err;
        }
        const json &intf =
            row_where(at(attrs_of(r, "undef-j"), {"OSPF Parameters", 0, "Interface Information"}), "Name", "ge-0/0/0");
        EXPECT_EQ(text_of(at(intf, {"Area ID"})), "0.0.0.0") << intf.dump();
    }
}

namespace {

/* JunOS values above their place: a static route kept out of exports, the router's BGP source
 * address; both forms. */
const char *const kSourcesBraces = R"(system {
    host-name src-b;
}
interfaces {
    ge-0/0/0 {
        unit 0 {
            family inet {
                address 10.72.0.1/30;
            }
        }
    }
}
routing-options {
    autonomous-system 65071;
    static {
        route 10.9.0.0/16 {
            next-hop 10.72.0.2;
            no-readvertise;
        }
    }
}
protocols {
    bgp {
        local-address 10.71.255.1;
        group IB {
            type internal;
            neighbor 10.71.255.2;
        }
        group EXT {
            type external;
            local-address 10.72.0.1;
            peer-as 65072;
            neighbor 10.72.0.2;
        }
    }
}
)";

const char *const kSourcesSet = R"(set system host-name src-s
set interfaces ge-0/0/0 unit 0 family inet address 10.72.0.1/30
set routing-options autonomous-system 65071
set routing-options static route 10.9.0.0/16 next-hop 10.72.0.2 no-readvertise
set protocols bgp local-address 10.71.255.1
set protocols bgp group IB type internal
set protocols bgp group IB neighbor 10.71.255.2
set protocols bgp group EXT type external
set protocols bgp group EXT local-address 10.72.0.1
set protocols bgp group EXT peer-as 65072
set protocols bgp group EXT neighbor 10.72.0.2
)";

/* A chassis cluster whose nodes' groups alone name the device. */
const char *const kClusterNodes = R"(set groups node0 system host-name fw-a
set groups node1 system host-name fw-b
set apply-groups "${node}"
set interfaces ge-0/0/0 unit 0 family inet address 10.74.0.1/24
)";

/* An IOS serial interface that queues first in, first out. */
const char *const kSerialFifo = "hostname r-fifo\n"
                                "interface Serial0/0\n"
                                " ip address 10.75.0.1 255.255.255.252\n"
                                " no fair-queue\n"
                                "!\nend\n";

} // namespace

/* A JunOS static route's "no-readvertise" is reported (the model has no place for it; it was
 * once read and dropped), the protocol's BGP "local-address" is the router's update source and
 * every group's and neighbour's that names none, a cluster file named only in its nodes' groups
 * is imported under the first one's name (it was once skipped as no configuration), and an IOS
 * "no fair-queue" is read; no line of them is left unaccounted. */
TEST(ConfiguredValuesE2E, JunosStaticBgpSourceClusterNameAndFifoQueueing) {
    test_support::ImportSteps steps;
    steps.before = [](const std::filesystem::path &work) {
        std::filesystem::create_directories(work / "cisco");
        std::filesystem::create_directories(work / "juniper");
        const std::pair<const char *, const char *> files[] = {{"juniper/src-b.conf", kSourcesBraces},
                                                               {"juniper/src-s.conf", kSourcesSet},
                                                               {"juniper/cluster.conf", kClusterNodes},
                                                               {"cisco/r-fifo.cfg", kSerialFifo}};
        for (const auto &[name, text] : files) std::ofstream(work / name, std::ios::binary) << text;
    };
    const ImportRun r =
        test_support::import_run(PELLARIN_E2E_BIN, "values-sources", "--cisco cisco --juniper juniper --list-unaccounted", steps);
    run_ok(r);
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("unplaced line"), std::string::npos) << r.err;
    const struct {
        const char *host, *readvertise;
    } forms[] = {{"src-b", "line 18: routing-options static route no-readvertise: not read: the model has no place for it"},
                 {"src-s", "line 4: routing-options static route no-readvertise: not read: the model has no place for it"}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.host);
        const json &attrs = attrs_of(r, f.host);
        EXPECT_TRUE(row_where(at(attrs, {"IP Routing Parameters", 0, "Static Routing Table"}), "Destination Address", "10.9.0.0")
                        .is_object())
            << "the route is kept";
        EXPECT_NE(r.err.find(f.readvertise), std::string::npos) << r.err;
        const json &bgp = at(attrs, {"BGP Parameters", 0});
        EXPECT_EQ(text_of(at(bgp, {"Instances", 0, "Instance Properties", 0, "Update Source"})), "10.71.255.1") << bgp.dump();
        const json &neighbors = at(bgp, {"Neighbors"});
        EXPECT_EQ(text_of(at(row_where(neighbors, "IP Address", "10.71.255.2"), {"Neighbor Properties", 0, "Update Source"})),
                  "10.71.255.1")
            << neighbors.dump();
        EXPECT_EQ(text_of(at(row_where(neighbors, "IP Address", "10.72.0.2"), {"Neighbor Properties", 0, "Update Source"})),
                  "10.72.0.1")
            << "a group's own address stays its own";
    }
    EXPECT_EQ(r.err.find("local-address"), std::string::npos) << r.err;

    EXPECT_NE(node_named(r.model, "fw-a"), nullptr) << r.err;
    EXPECT_EQ(r.err.find("cluster.conf: "), std::string::npos) << "not skipped\n" << r.err;
    EXPECT_NE(r.err.find("line 2: groups node1: not read: the group applies to one node of a cluster"), std::string::npos)
        << r.err;

    EXPECT_NE(node_named(r.model, "r-fifo"), nullptr);
    EXPECT_EQ(r.err.find("fair-queue"), std::string::npos) << r.err;
}

/* Smallest forms of values a reader takes and the model once lost: an IOS static route through an
 * interface written in two words ("loopback 66", "dialer 1") keeps that interface and its
 * distance; an NX-OS Auto-RP announcement without a scope takes NX-OS's 32, its mapping agent
 * the scope it writes; an NX-OS "no logging server" removes the server and its level, and one
 * that finds no server is reported. */
TEST(ConfiguredValuesE2E, TwoWordInterfacesAnnounceScopeAndRemovedSyslogServer) {
    const char *ios = "version 15.2\nhostname two-words\n"
                      "interface Loopback66\n ip address 10.66.0.1 255.255.255.255\n"
                      "interface Dialer1\n ip address 10.67.0.1 255.255.255.0\n"
                      "ip route 0.0.0.0 0.0.0.0 loopback 66 100\n"
                      "ip route 10.0.0.0 255.0.0.0 dialer 1 250\n";
    const char *nx = "version 9.3(8)\nhostname nx-announce\nfeature pim\n"
                     "ip pim send-rp-announce loopback0 group-list 239.0.0.0/8\n"
                     "logging server 10.9.9.9 5\n"
                     "logging server 10.9.9.8 4\n"
                     "no logging server 10.9.9.9\n"
                     "no logging server 10.9.9.7\n"
                     "ip pim auto-rp mapping-agent loopback0 scope 16\n"
                     "interface loopback0\n  ip address 10.1.255.1/32\n  ip pim sparse-mode\n";
    const ImportRun r = import_files("two-words", {{"cisco/two-words.cfg", ios}, {"cisco/nx-announce.cfg", nx}});
    run_ok(r);
    const json &routes = at(attrs_of(r, "two-words"), {"IP Routing Parameters", 0, "Static Routing Table"});
    const json &dflt = row_where(routes, "Destination Address", "0.0.0.0");
    EXPECT_EQ(text_of(at(dflt, {"Next Hop"})) + " " + text_of(at(dflt, {"Administrative Weight"})), "Loopback66 100")
        << routes.dump();
    const json &ten = row_where(routes, "Destination Address", "10.0.0.0");
    EXPECT_EQ(text_of(at(ten, {"Next Hop"})) + " " + text_of(at(ten, {"Administrative Weight"})), "Dialer1 250") << routes.dump();

    const json &nx_attrs = attrs_of(r, "nx-announce");
    const json &announce = at(nx_attrs, {"PIM Parameters", 0, "Auto-RP Configuration", 0, "Candidate RP Configuration", 0});
    EXPECT_EQ(text_of(at(announce, {"Address/Interface"})) + " " + text_of(at(announce, {"Scope"})) + " " +
                  text_of(at(announce, {"Group Filter Configuration", 0, "Groups", 0, "Destination Address/Mask"})),
              "Loopback0 32 239.0.0.0/8")
        << announce.dump();
    const json &map = at(nx_attrs, {"PIM Parameters", 0, "Auto-RP Configuration", 0, "Map Configuration", 0});
    EXPECT_EQ(text_of(at(map, {"Local Interface"})) + " " + text_of(at(map, {"Scope"})), "Loopback0 16") << map.dump();
    const json &servers = at(nx_attrs, {"Logging", 0, "Logging Options", 0, "Syslog Servers"});
    ASSERT_EQ(servers.size(), 1u) << servers.dump();
    EXPECT_EQ(text_of(at(servers, {0, "Severity Level"})) + " " + text_of(at(servers, {0, "Server(s)", 0, "Server Name"})),
              "Warnings (4) 10.9.9.8")
        << servers.dump();
    const char *none = "line 8: no logging server 10.9.9.7: removes nothing: the device has no such syslog server";
    EXPECT_NE(r.err.find(none), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no logging server 10.9.9.9"), std::string::npos) << "a removal that finds its server\n" << r.err;
}

/* IOS-XR bootstrap and Auto-RP candidates that write no value of their own take IOS-XR's: a
 * candidate BSR's hash mask length 30 and priority 1, a candidate RP's priority 192 and its
 * announcements every 60 seconds. */
TEST(ConfiguredValuesE2E, XrPimCandidatesWithoutValuesTakeTheDevicesDefaults) {
    const char *xr = "!! IOS XR Configuration 7.3.2\nhostname xr-pim-defaults\n"
                     "interface Loopback0\n ipv4 address 10.52.255.1 255.255.255.255\n!\n"
                     "multicast-routing\n address-family ipv4\n  interface all enable\n !\n!\n"
                     "router pim\n address-family ipv4\n"
                     "  bsr candidate-bsr 10.52.255.1\n"
                     "  bsr candidate-rp 10.52.255.1\n"
                     "  auto-rp mapping-agent Loopback0 scope 16\n"
                     "  auto-rp candidate-rp Loopback0 scope 16\n"
                     " !\n!\nend\n";
    const ImportRun r = import_files("xr-pim-defaults", {{"cisco/xr-pim-defaults.cfg", xr}});
    run_ok(r);
    const json &pim = at(attrs_of(r, "xr-pim-defaults"), {"PIM Parameters", 0});
    const json &bsr = at(pim, {"Bootstrap Configuration", 0, "Candidate BSR Configuration", 0});
    EXPECT_EQ(text_of(at(bsr, {"Local Interface"})) + " " + text_of(at(bsr, {"Hash Mask Length"})) + " " +
                  text_of(at(bsr, {"Priority"})),
              "10.52.255.1 30 1")
        << pim.dump();
    const json &crp = at(pim, {"Bootstrap Configuration", 0, "Candidate RP Configuration", 0});
    EXPECT_EQ(text_of(at(crp, {"Priority"})) + " " + text_of(at(crp, {"Hello Interval"})), "192 60") << pim.dump();
    const json &announce = at(pim, {"Auto-RP Configuration", 0, "Candidate RP Configuration", 0});
    EXPECT_EQ(text_of(at(announce, {"Address/Interface"})) + " " + text_of(at(announce, {"Scope"})) + " " +
                  text_of(at(announce, {"Hello Interval"})),
              "Loopback0 16 60")
        << pim.dump();
    const json &map = at(pim, {"Auto-RP Configuration", 0, "Map Configuration", 0});
    EXPECT_EQ(text_of(at(map, {"Local Interface"})) + " " + text_of(at(map, {"Scope"})), "Loopback0 16") << pim.dump();
    EXPECT_EQ(r.err.find("xr-pim-defaults.cfg)"), std::string::npos) << "every line read\n" << r.err;
}

/* JunOS IS-IS "interface all" covers the main instance's interfaces only: an interface of a
 * routing instance takes the instance's own IS-IS statements (here Level-2-only), the main
 * instance's interface "all" its (Level-1-only); both forms. */
TEST(ConfiguredValuesE2E, JunosIsisInterfaceAllCoversTheMainInstanceOnly) {
    const char *set = "set system host-name isis-ri-s\n"
                      "set interfaces ge-0/0/1 unit 0 family inet address 10.81.1.1/24\n"
                      "set interfaces ge-0/0/1 unit 0 family iso\n"
                      "set interfaces ge-0/0/3 unit 0 family inet address 10.81.3.1/24\n"
                      "set interfaces ge-0/0/3 unit 0 family iso\n"
                      "set interfaces lo0 unit 0 family iso address 49.0001.0100.8100.1001.00\n"
                      "set protocols isis interface all level 2 disable\n"
                      "set routing-instances ri instance-type virtual-router\n"
                      "set routing-instances ri interface ge-0/0/3.0\n"
                      "set routing-instances ri protocols isis interface ge-0/0/3 level 1 disable\n";
    const char *braces = "system { host-name isis-ri-b; }\n"
                         "interfaces {\n"
                         "    ge-0/0/1 { unit 0 { family inet { address 10.82.1.1/24; } family iso; } }\n"
                         "    ge-0/0/3 { unit 0 { family inet { address 10.82.3.1/24; } family iso; } }\n"
                         "    lo0 { unit 0 { family iso { address 49.0001.0100.8200.1001.00; } } }\n"
                         "}\n"
                         "protocols { isis { interface all { level 2 disable; } } }\n"
                         "routing-instances {\n"
                         "    ri {\n"
                         "        instance-type virtual-router;\n"
                         "        interface ge-0/0/3.0;\n"
                         "        protocols { isis { interface ge-0/0/3 { level 1 disable; } } }\n"
                         "    }\n"
                         "}\n";
    const ImportRun r = import_files("isis-ri", {{"juniper/isis-ri-s.conf", set}, {"juniper/isis-ri-b.conf", braces}});
    run_ok(r);
    for (const char *host : {"isis-ri-s", "isis-ri-b"}) {
        SCOPED_TRACE(host);
        const json &intfs = at(attrs_of(r, host), {"IS-IS Parameters", 0, "Interface Information"});
        EXPECT_EQ(text_of(at(row_where(intfs, "Name", "ge-0/0/1"), {"Circuit Type"})), "Level-1-only") << intfs.dump();
        EXPECT_EQ(text_of(at(row_where(intfs, "Name", "ge-0/0/3"), {"Circuit Type"})), "Level-2-only") << intfs.dump();
    }
}
