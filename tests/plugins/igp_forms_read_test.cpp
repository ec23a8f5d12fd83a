/* The interior-routing statement forms of real files: what each interface statement (IS-IS
 * timers and passwords, RIP summaries, NX-OS memberships, HSRP interface-wide words and tracking)
 * and each process statement (default-route policies and their removal, redistribution tags,
 * EIGRP hop limits, IS-IS LSP generation and passwords, IOS-XR and NX-OS forms) reads into, and
 * the report of what a form does not take: its unknown sub-keyword or the words after its value,
 * never a secret. */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "proc_detail_text.h"
#include "support/intf_protocol_columns.h"

namespace {

using rtrcfg::GroupValue;
using rtrcfg::IntfProtocol;
using rtrcfg::IntfProtoKind;
using rtrcfg::IntfProtoValue;
using rtrcfg::ProcKind;
using rtrcfg::ProcStatement;

const char *const kNoPlace = rtrcfg::text::kNotModelled;
const char *const kTrailing = "the words after the value not read";

std::vector<IntfProtocol> ios(const char *key, const char *args) {
    std::vector<IntfProtocol> out;
    EXPECT_TRUE(rtrcfg::protocol_ios_interface(out, key, args, 9)) << key << " " << args;
    return out;
}

/* The issue entries of `out` as "KEY: REASON". */
std::vector<std::string> issues(const std::vector<IntfProtocol> &out) {
    std::vector<std::string> got;
    for (const IntfProtocol &e : out)
        if (e.kind == IntfProtoKind::issue) {
            const rtrcfg::IntfProtoIssue &issue = e.form<rtrcfg::IntfProtoIssue>();
            got.push_back(issue.key + ": " + issue.reason);
        }
    return got;
}

/* The value entries of `out` (all but the issues). */
std::vector<IntfProtocol> values(const std::vector<IntfProtocol> &out) {
    std::vector<IntfProtocol> got;
    for (const IntfProtocol &e : out)
        if (e.kind != IntfProtoKind::issue) got.push_back(e);
    return got;
}

TEST(IgpFormsRead, IosInterfaceStatementsReadIntoTheirValues) {
    struct Case {
        const char *key, *args;
        IntfProtoKind kind;
        IntfProtoValue value;
        GroupValue group_value;
        int32_t number, number_2;
        double seconds;
        bool level_1, level_2;
        const char *text; /* the process, password, interface... when the entry keeps one */
    };
    const Case cases[] = {
        /* IS-IS timers and passwords, for both levels or the one named */
        {"isis", "csnp-interval 20 level-2", IntfProtoKind::isis, IntfProtoValue::csnp_interval, GroupValue::touch, -1, -1, 20.0,
         false, true, nullptr},
        {"isis", "hello-multiplier 5", IntfProtoKind::isis, IntfProtoValue::hello_multiplier, GroupValue::touch, 5, -1, -1.0,
         true, true, nullptr},
        {"isis", "retransmit-interval 9", IntfProtoKind::isis, IntfProtoValue::retransmit_interval, GroupValue::touch, 9, -1,
         -1.0, true, true, nullptr},
        {"isis", "retransmit-throttle-interval 300", IntfProtoKind::isis, IntfProtoValue::retransmit_throttle, GroupValue::touch,
         300, -1, -1.0, true, true, nullptr},
        {"isis", "lsp-interval 60", IntfProtoKind::isis, IntfProtoValue::lsp_interval, GroupValue::touch, 60, -1, -1.0, true,
         true, nullptr},
        {"isis", "password Hello1 level-1", IntfProtoKind::isis, IntfProtoValue::password, GroupValue::touch, -1, -1, -1.0, true,
         false, "Hello1"},
        {"isis", "mesh-group blocked", IntfProtoKind::isis, IntfProtoValue::mesh_group, GroupValue::touch, -1, -1, -1.0, true,
         true, nullptr},
        {"isis", "mesh-group 7", IntfProtoKind::isis, IntfProtoValue::mesh_group, GroupValue::touch, 7, -1, -1.0, true, true,
         nullptr},
        {"isis", "tag 120", IntfProtoKind::isis, IntfProtoValue::tag, GroupValue::touch, 120, -1, -1.0, true, true, nullptr},
        {"isis", "metric 30 level-1", IntfProtoKind::isis, IntfProtoValue::metric, GroupValue::touch, 30, -1, -1.0, true, false,
         nullptr},
        /* the forms of other releases: the switches' "isis enable TAG" and "isis passive" */
        {"isis", "enable 1", IntfProtoKind::isis_member, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0, true, true, "1"},
        {"isis", "passive", IntfProtoKind::isis, IntfProtoValue::passive, GroupValue::touch, -1, -1, -1.0, true, true, nullptr},
        {"isis", "point-to-point", IntfProtoKind::isis, IntfProtoValue::point_to_point, GroupValue::touch, -1, -1, -1.0, true,
         true, nullptr},
        {"isis", "circuit-type level-2", IntfProtoKind::isis, IntfProtoValue::circuit_type, GroupValue::touch, 1, -1, -1.0, true,
         true, nullptr},
        {"no isis", "hello padding level-2", IntfProtoKind::isis, IntfProtoValue::hello_padding, GroupValue::touch, -1, -1, -1.0,
         false, true, nullptr},
        /* OSPF: NX-OS and IOS memberships, silent mode, the database filter */
        {"ip router", "ospf 10 area 0.0.0.1", IntfProtoKind::ospf_member, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0,
         true, true, "10"},
        {"ip ospf", "passive-interface", IntfProtoKind::ospf, IntfProtoValue::passive, GroupValue::touch, -1, -1, -1.0, true,
         true, nullptr},
        {"ip ospf", "database-filter all out", IntfProtoKind::ospf, IntfProtoValue::database_filter, GroupValue::touch, -1, -1,
         -1.0, true, true, nullptr},
        {"ip ospf", "network point-to-multipoint non-broadcast", IntfProtoKind::ospf, IntfProtoValue::network_type,
         GroupValue::touch, 2, -1, -1.0, true, true, nullptr},
        /* NX-OS EIGRP and RIP memberships, their silent modes; RIP's stated split horizon */
        {"ip router", "eigrp 100", IntfProtoKind::eigrp_member, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0, true, true,
         "100"},
        {"ip router", "rip ENT", IntfProtoKind::rip_member, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0, true, true,
         "ENT"},
        {"ip passive-interface", "eigrp 100", IntfProtoKind::eigrp, IntfProtoValue::passive, GroupValue::touch, -1, -1, -1.0,
         true, true, nullptr},
        {"ip split-horizon", "", IntfProtoKind::rip_no_split, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0, true, true,
         nullptr},
        {"ip rip", "passive-interface", IntfProtoKind::rip_passive, IntfProtoValue::none, GroupValue::touch, -1, -1, -1.0, true,
         true, nullptr},
        /* HSRP: the interface-wide MAC refresh; tracked objects and interfaces, 10 without a decrement */
        {"standby", "mac-refresh 30", IntfProtoKind::hsrp_mac_refresh, IntfProtoValue::none, GroupValue::touch, -1, -1, 30.0,
         true, true, nullptr},
        {"standby", "1 track 5 decrement 20", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::track_object, 5, 20, -1.0,
         true, true, nullptr},
        {"standby", "1 track 5", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::track_object, 5, 10, -1.0, true, true,
         nullptr},
        {"standby", "1 track Serial0/0", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::track_interface, -1, 10, -1.0,
         true, true, "Serial0/0"},
        {"standby", "1 track Gi0/1 25", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::track_interface, -1, 25, -1.0,
         true, true, "GigabitEthernet0/1"},
        {"standby", "2 preempt delay minimum 30 sync 5", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::preempt, -1, -1,
         30.0, true, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.args);
        const std::vector<IntfProtocol> out = ios(c.key, c.args);
        EXPECT_TRUE(issues(out).empty()) << issues(out)[0];
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, c.kind);
        const testsupport::ProtoColumns e = testsupport::columns(out[0]);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.group_value, c.group_value);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.number_2, c.number_2);
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds);
        EXPECT_EQ(e.level_1, c.level_1);
        EXPECT_EQ(e.level_2, c.level_2);
        if (c.text != nullptr) {
            EXPECT_EQ(e.text, c.text);
        }
    }
    /* the membership's area as the file wrote it; the RIP summary is read, its prefix reported */
    EXPECT_EQ(ios("ip router", "ospf 10 area 0.0.0.1")[0].form<rtrcfg::OspfMembership>().area, (rtrcfg::AreaId{1, true, true}));
    const std::vector<IntfProtocol> rip = ios("ip summary-address", "rip 10.1.0.0 255.255.0.0");
    ASSERT_EQ(values(rip).size(), 1u);
    EXPECT_EQ(rip[0].kind, IntfProtoKind::rip_summary);
    EXPECT_EQ(rip[0].form<rtrcfg::SummaryAddress>().mask, 0xFFFF0000u);
    EXPECT_EQ(issues(rip), std::vector<std::string>{"ip summary-address rip: the summary's prefix has no place in the model (the "
                                                    "interface shows summarisation on); not read"});
}

/* A sub-keyword no form takes, an unreadable value and words after a value are reported by the
 * statement's keywords (with the words not read), never silently passed over; the value read
 * before them is kept; a secret never reaches a report. */
TEST(IgpFormsRead, IosInterfaceFormsNotTakenAreReportedWithTheirWords) {
    struct Case {
        const char *key, *args;
        std::size_t kept; /* value entries read before the problem */
        const char *report;
    };
    const std::string no_place = std::string(": ") + kNoPlace;
    const Case cases[] = {
        {"ip ospf", "authentication message-digest", 0, "ip ospf authentication"},
        {"ip ospf", "message-digest-key 1 md5 Sekr1t", 0, "ip ospf message-digest-key"},
        {"ip ospf", "bfd", 0, "ip ospf bfd"},
        {"ip ospf", "cost 10 extra", 1, "ip ospf cost 10 extra"},
        {"ip ospf", "network loopy", 0, "ip ospf network loopy"},
        {"ip ospf", "dead-interval minimal hello-multiplier 4", 0, "ip ospf dead-interval minimal"},
        {"ip ospf", "1 area 0 secondaries none", 1, "ip ospf 1 area 0 secondaries none"},
        {"ip router", "ospf 10", 0, "ip router ospf"},
        {"ip router", "igmp", 0, "ip router igmp"},
        {"ip rip", "authentication mode md5", 0, "ip rip authentication"},
        {"ip rip", "v2-broadcast", 0, "ip rip v2-broadcast"},
        {"ip summary-address", "eigrp 1 10.0.0.0 255.0.0.0 leak-map LM", 1,
         "ip summary-address eigrp 1 10.0.0.0 255.0.0.0 leak-map"},
        {"ip authentication", "mode eigrp 1 hmac-sha-256 Sekr1t", 0, "ip authentication mode eigrp 1 hmac-sha-256"},
        {"ip hello-interval", "eigrp CORE 5", 0, "ip hello-interval eigrp"},
        {"isis", "authentication mode md5", 0, "isis authentication"},
        {"isis", "authentication key-chain Sekr1t", 0, "isis authentication"},
        {"isis", "metric maximum level-3", 0, "isis metric maximum level-3"},
        {"isis", "hello-interval minimal", 0, "isis hello-interval minimal"},
        {"isis", "password Sekr1t level-3", 0, "isis password"},
        {"isis", "csnp-interval 20 level-3", 0, "isis csnp-interval 20 level-3"},
        {"no isis", "advertise prefix", 0, "no isis advertise"},
        {"no ip ospf", "mtu-ignore", 0, "no ip ospf mtu-ignore"},
        {"standby", "bfd", 0, "standby bfd"},
        {"standby", "1 follow LEADER", 0, "standby follow"},
        {"standby", "1 ipv6 autoconfig", 0, "standby ipv6"},
        {"standby", "1 preempt delay minimum 30 reload 60", 1, "standby preempt"},
        {"standby", "1 track 5 shutdown", 0, "standby track"}, /* no tracking row for it */
        {"standby", "1 authentication md5 key-string Sekr1t", 0, "standby authentication md5"},
        {"standby", "use-bia scope interface", 1, "standby use-bia"},
        {"standby", "mac-refresh lots", 0, "standby mac-refresh"},
        {"vrrp", "1 bfd", 0, "vrrp bfd"},
        {"vrrp", "1 address-family ipv4", 0, "vrrp address-family"},
        {"vrrp", "1 authentication md5 key-chain Sekr1t", 1, "vrrp authentication md5 key-chain"},
        {"no vrrp", "1 priority", 0, "no vrrp priority"},
        {"ip access-group", "101 in extra", 1, "ip access-group 101 in extra"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.args);
        const std::vector<IntfProtocol> out = ios(c.key, c.args);
        EXPECT_EQ(values(out).size(), c.kept);
        const std::vector<std::string> got = issues(out);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].substr(0, got[0].find(": ")), c.report);
        EXPECT_EQ(got[0].find("Sekr1t"), std::string::npos);
        for (const IntfProtocol &e : out)
            if (e.kind == IntfProtoKind::issue) {
                EXPECT_EQ(e.form<rtrcfg::IntfProtoIssue>().line, 9);
            }
    }
    /* the reasons a reader gives: no place, or the words it did not take */
    EXPECT_EQ(issues(ios("ip ospf", "bfd"))[0], "ip ospf bfd" + no_place);
    EXPECT_EQ(issues(ios("ip ospf", "cost 10 extra"))[0], std::string("ip ospf cost 10 extra: ") + kTrailing);
}

/* NX-OS "hsrp ..." words of an interface read as "standby" gives them; the group block's first
 * line makes the group. */
TEST(IgpFormsRead, NxosHsrpInterfaceWords) {
    EXPECT_EQ(issues(ios("hsrp", "version 2")), std::vector<std::string>{"hsrp version: HSRP version has no place in the model"});
    const std::vector<IntfProtocol> delay = ios("hsrp", "delay minimum 30 reload 60");
    ASSERT_EQ(delay.size(), 1u);
    EXPECT_EQ(delay[0].kind, IntfProtoKind::hsrp_delay);
    EXPECT_DOUBLE_EQ(delay[0].form<rtrcfg::StartDelay>().reload.value_or(-1.0), 60.0);
    std::vector<IntfProtocol> out;
    int32_t group = -1;
    const std::vector<std::string_view> words{"hsrp", "20"};
    ASSERT_TRUE(rtrcfg::protocol_xr_hsrp_group(out, words, 3, group));
    EXPECT_EQ(group, 20);
    /* the block's lines, as the IOS "standby 20 ..." */
    const std::vector<std::string_view> ip{"ip", "10.0.20.1"}, priority{"priority", "110"},
        bad{"authentication", "md5", "key-string", "Sekr1t"};
    rtrcfg::protocol_xr_hsrp(out, group, ip, 4);
    rtrcfg::protocol_xr_hsrp(out, group, priority, 5);
    rtrcfg::protocol_xr_hsrp(out, group, bad, 6);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].form<rtrcfg::GroupStatement>().value, GroupValue::address);
    EXPECT_EQ(out[1].form<rtrcfg::GroupStatement>().group, 20);
    EXPECT_EQ(out[2].form<rtrcfg::GroupStatement>().priority, 110);
    EXPECT_EQ(out[3].kind, IntfProtoKind::issue);
    EXPECT_EQ(out[3].form<rtrcfg::IntfProtoIssue>().key, "authentication md5");
    EXPECT_EQ(out[3].form<rtrcfg::IntfProtoIssue>().line, 6);
}

/* ---- process statements ---- */

/* The statements of one process of `protocol` made of `lines` (each " STATEMENT\n"). */
std::vector<ProcStatement> process_statements(const std::string &header, const std::string &lines) {
    /* the route policy the statements name is defined: IOS-XR commits no statement attaching one
     * it does not hold */
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r\nroute-policy RP\nend-policy\n" + header + "\n" + lines);
    EXPECT_FALSE(cfg.processes.empty());
    return cfg.processes.empty() ? std::vector<ProcStatement>{} : cfg.processes[0].statements.list;
}

TEST(IgpFormsRead, ProcessStatementsReadOrReportedWithTheirWords) {
    struct Case {
        const char *header, *statement;
        ProcKind kind;
        const char *detail; /* what the form sets, as proc_detail_text::text() shows it */
        const char *name;   /* `name` kept, or NULL */
        const char *reason;
    };
    const char *const kGateway = "a distribute list of the routes' gateways not read: the model has no place for it";
    const char *const waits = "an IS-IS LSP generation's initial and secondary waits have no place in the model; not read";
    const Case cases[] = {
        /* OSPF default route: the policy of IOS and IOS-XR, the removal, words not taken */
        {"router ospf 1", "default-information originate always metric 5 metric-type 1 route-map DEF",
         ProcKind::default_originate, "always metric=5 metric_type=1", "DEF", nullptr},
        {"router ospf 1", "default-information originate route-policy RP", ProcKind::default_originate, "route_policy", "RP",
         nullptr},
        {"router ospf 1", "default-information originate always bogus", ProcKind::default_originate, "always", nullptr,
         kTrailing},
        {"router ospf 1", "no default-information originate", ProcKind::no_default_originate, "", nullptr, nullptr},
        /* redistribution: a tag has no place, NX-OS "direct" is the connected routes, a source no
         * record holds is reported alone */
        {"router ospf 1", "redistribute static subnets tag 50", ProcKind::redistribute, "", nullptr,
         "the route tag of a redistribution has no place in the model; not read"},
        {"router ospf 1", "redistribute direct route-map DC", ProcKind::redistribute, "", nullptr, nullptr},
        {"router ospf 1", "redistribute lisp", ProcKind::problem, "", nullptr,
         "redistribution from this source not read: the model has no place for it"},
        {"router eigrp 10", "redistribute static tag 9 metric 1 2 3 4 5", ProcKind::redistribute_grp, "", nullptr,
         "the route tag of a redistribution has no place in the model; not read"},
        /* IOS-XR and NX-OS process forms */
        {"router ospf 1", "maximum paths 16", ProcKind::maximum_paths, "value=16", nullptr, nullptr},
        /* a distribute list by its name, whatever names it (IOS-XR a route policy) */
        {"router ospf 1", "distribute-list route-policy RP in", ProcKind::distribute_list, "offset=0", "RP", nullptr},
        {"router ospf 1", "distribute-list route-map RM out", ProcKind::distribute_list, "out offset=0", "RM", nullptr},
        {"router ospf 1", "distribute-list prefix PL in GigabitEthernet0/1", ProcKind::distribute_list,
         "interface=GigabitEthernet0/1 interface_full=GigabitEthernet0/1 offset=0", "PL", nullptr},
        {"router ospf 1", "distribute-list route-policy RP sideways", ProcKind::problem, "", nullptr,
         "unreadable OSPF process value"},
        /* a list of the routes' gateways tests the sender, not the address: reported, never read */
        {"router eigrp 10", "distribute-list prefix PL_IN gateway PL_GW_IN in", ProcKind::problem, "", nullptr, kGateway},
        {"router eigrp 10", "distribute-list prefix PL_IN gateway PL_GW_IN in GigabitEthernet0/1", ProcKind::problem, "", nullptr,
         kGateway},
        {"router ospf 1", "distribute-list gateway PL_GW in", ProcKind::problem, "", nullptr, kGateway},
        {"router ospf 1", "maximum redistributed-prefixes 50", ProcKind::redistribution_limit, "maximum=50", nullptr, nullptr},
        {"router ospf 1", "auto-cost reference-bandwidth 40 Gbps", ProcKind::ospf_reference_bandwidth, "bits_per_second=4e+10",
         nullptr, nullptr},
        {"router ospf 1", "summary-address 10.0.0.0 255.0.0.0 not-advertise", ProcKind::problem, "prefix=10.0.0.0/255.0.0.0",
         nullptr, "a summary that is not advertised has no place in the model; not read"},
        /* EIGRP hop limit (IOS and named mode), stub options without a place */
        {"router eigrp 10", "metric maximum-hops 50", ProcKind::igrp_maximum_hops, "value=50", nullptr, nullptr},
        {"router eigrp CORE\n address-family ipv4 unicast autonomous-system 10", "  metric maximum-hops 60",
         ProcKind::igrp_maximum_hops, "value=60", nullptr, nullptr},
        {"router eigrp 10", "eigrp stub connected redistributed", ProcKind::eigrp_stub, "connected", nullptr,
         "EIGRP stub option not read: the model has no place for it"},
        /* IS-IS LSP generation and passwords, IOS and IOS-XR */
        {"router isis", "lsp-gen-interval 5 50 200", ProcKind::isis_lsp_gen_interval, "seconds=5", nullptr, waits},
        {"router isis", "lsp-gen-interval level-2 10", ProcKind::isis_lsp_gen_interval, "level=1 seconds=10", nullptr, nullptr},
        {"router isis CORE", "lsp-gen-interval maximum-wait 5000 initial-wait 50 secondary-wait 200",
         ProcKind::isis_lsp_gen_interval, "seconds=5", nullptr, waits},
        {"router isis CORE", "lsp-gen-interval maximum-wait 8000 level 2", ProcKind::isis_lsp_gen_interval, "level=1 seconds=8",
         nullptr, nullptr},
        {"router isis CORE", "lsp-gen-interval initial-wait 50", ProcKind::problem, "", nullptr, waits},
        {"router isis CORE", "lsp-password hmac-md5 clear K3yL2 level 2", ProcKind::isis_lsp_password, "level=1", "K3yL2",
         nullptr},
        {"router isis CORE", "lsp-password text clear K3yAll", ProcKind::isis_lsp_password, "", "K3yAll", nullptr},
        {"router isis CORE", "lsp-password keychain KC", ProcKind::problem, "", nullptr,
         "an IS-IS LSP key chain has no place in the model; not read"},
        {"router isis CORE", "metric-style wide level 2", ProcKind::isis_metric_style, "style=1 level=1", nullptr, nullptr},
        {"router isis", "is-type level-2-only", ProcKind::isis_type, "value=1", nullptr, nullptr},
        {"router isis", "is-type everything", ProcKind::problem, "", nullptr, "unreadable IS-IS process value"},
        {"router isis", "no hostname dynamic", ProcKind::isis_hostname, "", nullptr, nullptr},
        /* the overload bit: the last startup form written wins; a suppression naming neither kind */
        {"router isis", "set-overload-bit on-startup 60 on-startup wait-for-bgp", ProcKind::isis_overload, "wait_for_bgp",
         nullptr, nullptr},
        {"router isis", "set-overload-bit on-startup wait-for-bgp on-startup 60", ProcKind::isis_overload, "startup_seconds=60",
         nullptr, nullptr},
        {"router isis", "set-overload-bit suppress external", ProcKind::isis_overload, "suppress=1", nullptr, nullptr},
        {"router isis", "set-overload-bit suppress", ProcKind::isis_overload, "suppress=-1", nullptr, nullptr},
        /* graceful restart: the kind and the IETF restart's timers; the other settings have no place */
        {"router isis", "nsf ietf", ProcKind::isis_nsf, "type=ietf", nullptr, nullptr},
        {"router isis", "nsf interface timer 10", ProcKind::isis_nsf_timer, "interface_timer=10", nullptr, nullptr},
        {"router isis CORE", "nsf interface-expires 4", ProcKind::isis_nsf_timer, "interface_expires=4", nullptr, nullptr},
        {"router isis CORE", "nsf lifetime 120", ProcKind::isis_nsf_timer, "lifetime=120", nullptr, nullptr},
        {"router isis", "nsf interval 5", ProcKind::problem, "", nullptr, kNoPlace},
        {"router isis", "no bogus", ProcKind::problem, "", nullptr, kNoPlace},
        {"router isis", "hostname foo", ProcKind::problem, "", nullptr, "unreadable IS-IS process value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.header) + " / " + c.statement);
        const std::string line = c.statement[0] == ' ' ? std::string(c.statement) : " " + std::string(c.statement);
        const std::vector<ProcStatement> list = process_statements(c.header, line + "\n");
        ASSERT_FALSE(list.empty());
        const ProcStatement &e = list.back();
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(proc_detail_text::text(e), c.detail);
        if (c.name != nullptr) {
            EXPECT_EQ(e.name, c.name);
        }
        if (c.reason == nullptr) {
            EXPECT_EQ(e.reason, nullptr) << e.reason;
        } else {
            EXPECT_STREQ(e.reason, c.reason);
        }
    }
    /* what the redistribution of NX-OS "direct" and of a tagged source keep */
    const std::vector<ProcStatement> direct = process_statements("router ospf 1", " redistribute direct route-map DC\n");
    EXPECT_EQ(direct.back().redistribute.source, rtrcfg::RedistSource::connected);
    ASSERT_EQ(direct.back().redistribute.options.size(), 1u);
    EXPECT_EQ(direct.back().redistribute.options[0].name, "DC");
    const std::vector<ProcStatement> tagged = process_statements("router ospf 1", " redistribute static subnets tag 50\n");
    ASSERT_EQ(tagged.back().redistribute.options.size(), 1u);
    EXPECT_EQ(tagged.back().redistribute.options[0].kind, rtrcfg::RedistOptionKind::subnets);
}

/* OSPF and EIGRP neighbours: each value stored, what cannot be read or has no place reported with
 * the process. */
TEST(IgpFormsRead, NeighbourValuesAndTheirReports) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r\n"
                                                       "router ospf 1\n"
                                                       " neighbor 10.0.0.2 priority 5 cost 20\n"
                                                       " neighbor 10.0.0.3 poll-interval 60\n"
                                                       " neighbor 10.0.0.4 priority high\n");
    ASSERT_EQ(cfg.processes.size(), 1u);
    const rtrcfg::RoutingProcess &ospf = cfg.processes[0];
    ASSERT_EQ(ospf.neighbors.size(), 3u);
    EXPECT_EQ(ospf.neighbors[0].igp.priority, 5);
    EXPECT_EQ(ospf.neighbors[0].igp.cost, 20);
    std::vector<std::string> reports;
    for (const ProcStatement &e : ospf.statements.list) reports.push_back(e.key + ": " + e.reason);
    EXPECT_EQ(reports, (std::vector<std::string>{"neighbor 10.0.0.3 poll-interval: " + std::string(kNoPlace),
                                                 "neighbor 10.0.0.4 priority: unreadable OSPF neighbour value"}));
}

} // namespace
