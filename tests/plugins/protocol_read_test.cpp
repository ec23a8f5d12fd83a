/* The interface-protocol readers: what each IOS and JunOS interface statement reads into, the
 * forms that make a group and set nothing, the problems they carry, and the text helpers they
 * read with. */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "support/intf_protocol_columns.h"

namespace {

using rtrcfg::GroupValue;
using rtrcfg::IntfProtocol;
using rtrcfg::IntfProtoKind;
using rtrcfg::IntfProtoValue;

std::vector<IntfProtocol> ios(const char *key, const char *args, int32_t line = 1) {
    std::vector<IntfProtocol> out;
    rtrcfg::protocol_ios_interface(out, key, args, line);
    return out;
}

/* A JunOS reader of protocol_ir.h over the words of `statement`: what it appends, and its reason
 * (nullptr when read) with the words a report names. */
using JunosReader = const char *(*)(std::vector<IntfProtocol> &, std::span<const std::string_view>, std::size_t &);
struct JunosRead {
    std::vector<IntfProtocol> out;
    const char *reason = nullptr;
    std::string named; /* the words up to the first one not read */
};
JunosRead junos(JunosReader reader, std::string_view statement) {
    std::vector<std::string_view> w;
    rtrcfg::text::split_words(statement, w);
    JunosRead r;
    std::size_t unread = 0;
    r.reason = reader(r.out, w, unread);
    if (r.reason != nullptr)
        r.named = rtrcfg::text::join(std::span<const std::string_view>(w).first(std::min(w.size(), unread + 1)), 0);
    return r;
}

TEST(ProtocolRead, IosStatementsReadIntoOneEntryEach) {
    struct Case {
        const char *key, *args;
        IntfProtoKind kind;
        IntfProtoValue value;
        GroupValue group_value;
        int32_t group, number, number_2;
        double seconds;
    };
    const Case cases[] = {
        {"IP OSPF", "cost 20", IntfProtoKind::ospf, IntfProtoValue::cost, GroupValue::touch, 0, 20, -1, -1.0},
        {"ip ospf", "network non-broadcast", IntfProtoKind::ospf, IntfProtoValue::network_type, GroupValue::touch, 0, 4, -1,
         -1.0},
        {"ip ospf", "hello-interval 5", IntfProtoKind::ospf, IntfProtoValue::hello_interval, GroupValue::touch, 0, -1, -1, 5.0},
        {"ip hold-time", "eigrp 10 15", IntfProtoKind::eigrp, IntfProtoValue::hold_time, GroupValue::touch, 10, -1, -1, 15.0},
        {"ip summary-address", "eigrp 7 10.1.0.0/16 90", IntfProtoKind::eigrp_summary, IntfProtoValue::none, GroupValue::touch, 7,
         90, -1, -1.0},
        {"ip rip", "send version 1 2", IntfProtoKind::rip_version, IntfProtoValue::none, GroupValue::touch, 0, 3, -1, -1.0},
        {"no ip split-horizon", "", IntfProtoKind::rip_no_split, IntfProtoValue::none, GroupValue::touch, 0, -1, -1, -1.0},
        {"isis", "circuit-type level-2-only", IntfProtoKind::isis, IntfProtoValue::circuit_type, GroupValue::touch, 0, 1, -1,
         -1.0},
        {"standby", "3 timers msec 250 msec 750", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::timers, 3, -1, -1, 0.25},
        {"standby", "track 12 decrement 20", IntfProtoKind::hsrp, IntfProtoValue::none, GroupValue::track_object, 0, 12, 20,
         -1.0},
        {"vrrp", "5 timers advertise msec 500", IntfProtoKind::vrrp, IntfProtoValue::none, GroupValue::advertise, 5, -1, -1, 0.5},
        {"vrrp", "5 track 9 decrement 30", IntfProtoKind::vrrp, IntfProtoValue::none, GroupValue::track_object, 5, 9, 30, -1.0},
        {"no vrrp", "5 shutdown", IntfProtoKind::vrrp, IntfProtoValue::none, GroupValue::no_shutdown, 5, -1, -1, -1.0},
        {"no ip redirects", "", IntfProtoKind::ip_service, IntfProtoValue::redirects, GroupValue::touch, 0, -1, -1, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.args);
        const std::vector<IntfProtocol> out = ios(c.key, c.args);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, c.kind);
        const testsupport::ProtoColumns e = testsupport::columns(out[0]);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.group_value, c.group_value);
        EXPECT_EQ(e.group, c.group);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.number_2, c.number_2);
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds);
    }
}

/* A form of these statements that sets nothing gives its report alone (no group, no value); a
 * statement none of the reader's forms takes gives nothing and is left to the other readers. */
TEST(ProtocolRead, IosFormsThatSetNothingGiveTheirReportAlone) {
    for (const auto &[key, args] : std::vector<std::pair<const char *, const char *>>{
             {"ip ospf", "cost 0"},             /* out of range */
             {"ip hello-interval", "rip 10 5"}, /* not EIGRP */
             {"ip rip", "receive version 3"},   /* no version read */
             {"standby", "7"},                  /* a group number alone */
             {"vrrp", "256 priority 10"},       /* no such group */
             {"vrrp", "5 bogus"},               /* no place: the group is not made of it */
             {"ip access-group", "101 both"},   /* no direction */
         }) {
        SCOPED_TRACE(std::string(key) + " " + args);
        const std::vector<IntfProtocol> out = ios(key, args);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, IntfProtoKind::issue);
        EXPECT_NE(out[0].form<rtrcfg::IntfProtoIssue>().reason, nullptr);
    }
    std::vector<IntfProtocol> out;
    EXPECT_FALSE(rtrcfg::protocol_ios_interface(out, "ip proxy-arp", "", 1)); /* not read here */
    EXPECT_TRUE(out.empty());
}

/* An HSRP statement that sets nothing the model holds makes no group, and is reported by its
 * keywords: an unreadable value, a form without a place (the MD5 key never in the report). */
TEST(ProtocolRead, IosHsrpStatementsWithoutAPlaceAreReported) {
    const struct {
        const char *args;
        const char *key, *reason;
    } cases[] = {
        {"1 priority 300", "standby priority", "unreadable HSRP group value"},
        {"2 authentication md5 key-string x", "standby authentication md5",
         "HSRP MD5 authentication has no place in the model; not read"},
        {"2 follow LEADER", "standby follow", "HSRP setting not read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const std::vector<IntfProtocol> out = ios("standby", c.args);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, IntfProtoKind::issue);
        EXPECT_EQ(out[0].form<rtrcfg::IntfProtoIssue>().key, c.key);
        EXPECT_STREQ(out[0].form<rtrcfg::IntfProtoIssue>().reason, c.reason);
    }
}

TEST(ProtocolRead, IosMembershipAndValueOfOneStatementAndProblems) {
    /* "ip ospf P area A" makes the interface a member of area A; its words give no value. An area
     * that is missing or no area ID is a problem. */
    struct MemberCase {
        const char *args;
        const char *reason;
        rtrcfg::AreaId area;
    };
    for (const MemberCase &c :
         {MemberCase{"1 area 0", nullptr, {0, true, false}}, MemberCase{"core area 0.0.0.10", nullptr, {10, true, true}},
          MemberCase{"1 area 4294967296", "unreadable OSPF area", {}}, MemberCase{"1 area backbone", "unreadable OSPF area", {}},
          MemberCase{"1 area", "missing area", {}}}) {
        const std::vector<IntfProtocol> got = ios("ip ospf", c.args, 5);
        ASSERT_EQ(got.size(), 1u) << c.args;
        if (c.reason != nullptr) {
            EXPECT_EQ(got[0].kind, IntfProtoKind::issue) << c.args;
            EXPECT_EQ(got[0].form<rtrcfg::IntfProtoIssue>().key, "ip ospf");
            EXPECT_STREQ(got[0].form<rtrcfg::IntfProtoIssue>().reason, c.reason) << c.args;
            EXPECT_EQ(got[0].form<rtrcfg::IntfProtoIssue>().line, 5);
        } else {
            EXPECT_EQ(got[0].kind, IntfProtoKind::ospf_member) << c.args;
            const rtrcfg::OspfMembership &member = got[0].form<rtrcfg::OspfMembership>();
            EXPECT_EQ(member.process, std::string_view(c.args).substr(0, std::string_view(c.args).find(' ')));
            EXPECT_EQ(member.area, c.area) << c.args;
        }
    }
    std::vector<IntfProtocol> out;

    /* The helper address is the first address among the words, as written. */
    out = ios("ip helper-address", "vrf red 10.9.9.9");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, IntfProtoKind::helper_address);
    EXPECT_EQ(out[0].form<rtrcfg::HelperAddress>().address, "10.9.9.9");

    /* Problems keep the keywords as the file wrote them and the line. */
    out = ios("IP policy", "NAME", 42);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, IntfProtoKind::issue);
    EXPECT_EQ(out[0].form<rtrcfg::IntfProtoIssue>().key, "IP policy");
    EXPECT_STREQ(out[0].form<rtrcfg::IntfProtoIssue>().reason, "expected \"route-map NAME\"");
    EXPECT_EQ(out[0].form<rtrcfg::IntfProtoIssue>().line, 42);
    out = ios("ip helper-address", "global", 7);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_STREQ(out[0].form<rtrcfg::IntfProtoIssue>().reason, "expected a helper address");

    /* The VRRP key given encrypted, and a description joined from its words. */
    out = ios("vrrp", "2 authentication md5 key-string 7 0822455D0A16");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].form<rtrcfg::GroupStatement>().value, GroupValue::auth_md5);
    EXPECT_TRUE(out[0].form<rtrcfg::GroupStatement>().encrypted);
    EXPECT_EQ(out[0].form<rtrcfg::GroupStatement>().text, "0822455D0A16");
    out = ios("vrrp", "2 description  uplink\tpair");
    EXPECT_EQ(out[0].form<rtrcfg::GroupStatement>().text, "uplink pair");
}

TEST(ProtocolRead, JunosUnitStatements) {
    /* One entry per virtual address; a word that is no address is reported, the others read. */
    JunosRead r = junos(rtrcfg::protocol_junos_vrrp, "4 virtual-address [ 10.0.0.1 bad 10.0.0.2 ]");
    ASSERT_EQ(r.out.size(), 2u);
    EXPECT_EQ(r.out[0].form<rtrcfg::GroupStatement>().address_text, "10.0.0.1");
    EXPECT_EQ(r.out[1].form<rtrcfg::GroupStatement>().address_text, "10.0.0.2");
    EXPECT_TRUE(r.out[1].form<rtrcfg::GroupStatement>().secondary);
    EXPECT_STREQ(r.reason, "bad virtual address");
    r = junos(rtrcfg::protocol_junos_vrrp, "4");
    ASSERT_EQ(r.out.size(), 1u); /* the group alone */
    EXPECT_EQ(r.out[0].form<rtrcfg::GroupStatement>().value, GroupValue::touch);
    EXPECT_EQ(r.reason, nullptr);

    r = junos(rtrcfg::protocol_junos_vrrp, "4 authentication-key \"$9$abc\"");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0].form<rtrcfg::GroupStatement>().text, "$9$abc");
    EXPECT_TRUE(r.out[0].form<rtrcfg::GroupStatement>().encrypted);

    r = junos(rtrcfg::protocol_junos_inet, "filter output edge-out");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0].kind, IntfProtoKind::access_group);
    EXPECT_TRUE(r.out[0].form<rtrcfg::AccessGroup>().outbound);
    EXPECT_EQ(r.out[0].form<rtrcfg::AccessGroup>().filter, "edge-out");
    /* a filter list: the filters in the order they apply, saved as one filter named by them all
     * (the set form's lines of one filter each are joined once the interface is read) */
    r = junos(rtrcfg::protocol_junos_inet, "filter input-list [ F-A F-B ]");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.reason, nullptr);
    EXPECT_FALSE(r.out[0].form<rtrcfg::AccessGroup>().outbound);
    EXPECT_EQ(r.out[0].form<rtrcfg::AccessGroup>().filter, "F-A+F-B");
    EXPECT_EQ(r.out[0].form<rtrcfg::AccessGroup>().chain, (std::vector<std::string>{"F-A", "F-B"}));
    r = junos(rtrcfg::protocol_junos_inet, "filter output-list ONLY");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_TRUE(r.out[0].form<rtrcfg::AccessGroup>().outbound);
    EXPECT_EQ(r.out[0].form<rtrcfg::AccessGroup>().filter, "ONLY");
    EXPECT_TRUE(r.out[0].form<rtrcfg::AccessGroup>().list);
    EXPECT_EQ(r.out[0].form<rtrcfg::AccessGroup>().chain, std::vector<std::string>{"ONLY"});
    r = junos(rtrcfg::protocol_junos_inet, "targeted-broadcast forward-only");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0].form<rtrcfg::IpService>().service, IntfProtoValue::directed_broadcast);
    EXPECT_TRUE(r.out[0].form<rtrcfg::IpService>().on);
}

/* A JunOS statement no row takes, or a known one with words it does not take, is reported with
 * the words up to the first it does not read (never a key after them), and sets nothing. */
TEST(ProtocolRead, JunosUnknownFormsAreReported) {
    struct Case {
        JunosReader reader;
        const char *statement;
        const char *named;
    };
    const Case cases[] = {
        {rtrcfg::protocol_junos_vrrp, "1 virtual-link-local-address fe80::1", "1 virtual-link-local-address"},
        {rtrcfg::protocol_junos_vrrp, "1 track route 10.0.0.0/8 routing-instance default priority-cost 20", "1 track route"},
        {rtrcfg::protocol_junos_vrrp, "1 priority 200 extra", "1 priority 200 extra"},
        {rtrcfg::protocol_junos_vrrp, "1 preempt hold-time 10 now", "1 preempt hold-time 10 now"},
        {rtrcfg::protocol_junos_inet, "sampling input", "sampling"},
        {rtrcfg::protocol_junos_inet, "rpf-check fail-filter F", "rpf-check"},
        {rtrcfg::protocol_junos_inet, "filter group 5", "filter group"},
        {rtrcfg::protocol_junos_ospf_interface, "authentication md5 1 key SECRET", "authentication"},
        {rtrcfg::protocol_junos_ospf_interface, "bfd-liveness-detection minimum-interval 300", "bfd-liveness-detection"},
        {rtrcfg::protocol_junos_ospf_interface, "interface-type p2mp-over-lan", "interface-type p2mp-over-lan"},
        {rtrcfg::protocol_junos_ospf_interface, "neighbor 10.0.0.2 eligible", "neighbor"},
        {rtrcfg::protocol_junos_isis_interface, "bfd-liveness-detection minimum-interval 100", "bfd-liveness-detection"},
        {rtrcfg::protocol_junos_isis_interface, "level 2 hello-authentication-type md5", "level 2 hello-authentication-type"},
        {rtrcfg::protocol_junos_isis_interface, "level 1 hold-time 30", "level 1 hold-time"},
        {rtrcfg::protocol_junos_isis_interface, "csnp-interval disable", "csnp-interval disable"},
        {rtrcfg::protocol_junos_isis_interface, "hello-padding sometimes", "hello-padding sometimes"},
        {rtrcfg::protocol_junos_isis_interface, "no-ipv6-unicast", "no-ipv6-unicast"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const JunosRead r = junos(c.reader, c.statement);
        EXPECT_NE(r.reason, nullptr);
        EXPECT_EQ(r.named, c.named);
        EXPECT_EQ(r.named.find("SECRET"), std::string::npos);
    }
}

TEST(ProtocolRead, JunosProcessInterfaceStatements) {
    struct Case {
        JunosReader reader;
        const char *statement;
        IntfProtoKind kind;
        IntfProtoValue value;
        int32_t group, number;
        double seconds;
    };
    const Case cases[] = {
        {rtrcfg::protocol_junos_ospf_interface, "interface-type p2mp", IntfProtoKind::ospf, IntfProtoValue::network_type, 0, 3,
         -1},
        {rtrcfg::protocol_junos_ospf_interface, "metric 20", IntfProtoKind::ospf, IntfProtoValue::cost, 0, 20, -1},
        {rtrcfg::protocol_junos_ospf_interface, "dead-interval 40", IntfProtoKind::ospf, IntfProtoValue::dead_interval, 0, -1,
         40},
        {rtrcfg::protocol_junos_ospf_interface, "demand-circuit", IntfProtoKind::ospf, IntfProtoValue::demand_circuit, 0, -1, -1},
        {rtrcfg::protocol_junos_ospf_interface, "disable", IntfProtoKind::disable, IntfProtoValue::none, 0, -1, -1},
        {rtrcfg::protocol_junos_isis_interface, "level 2 metric 30", IntfProtoKind::isis_level, IntfProtoValue::metric, 2, 30,
         -1},
        {rtrcfg::protocol_junos_isis_interface, "level 1 disable", IntfProtoKind::isis_level, IntfProtoValue::level_disable, 1,
         -1, -1},
        {rtrcfg::protocol_junos_isis_interface, "csnp-interval 20", IntfProtoKind::isis, IntfProtoValue::csnp_interval, 0, -1,
         20},
        {rtrcfg::protocol_junos_isis_interface, "lsp-interval 50", IntfProtoKind::isis, IntfProtoValue::lsp_interval, 0, 50, -1},
        {rtrcfg::protocol_junos_isis_interface, "mesh-group 7", IntfProtoKind::isis, IntfProtoValue::mesh_group, 0, 7, -1},
        {rtrcfg::protocol_junos_isis_interface, "mesh-group blocked", IntfProtoKind::isis, IntfProtoValue::mesh_group, 0, -1, -1},
        {rtrcfg::protocol_junos_isis_interface, "point-to-point", IntfProtoKind::isis, IntfProtoValue::point_to_point, 0, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const JunosRead r = junos(c.reader, c.statement);
        EXPECT_EQ(r.reason, nullptr);
        ASSERT_EQ(r.out.size(), 1u);
        EXPECT_EQ(r.out[0].kind, c.kind);
        const testsupport::ProtoColumns e = testsupport::columns(r.out[0]);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.group, c.group);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.seconds, c.seconds);
    }
    /* A level's hello password goes into its entry alone; the synchronisation's hold time is
     * reported, the synchronisation read. */
    JunosRead r = junos(rtrcfg::protocol_junos_isis_interface, "level 2 hello-authentication-key \"$9$k\"");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0].form<rtrcfg::IsisLevelValue>().value, IntfProtoValue::password);
    EXPECT_EQ(r.out[0].form<rtrcfg::IsisLevelValue>().password, "$9$k");
    r = junos(rtrcfg::protocol_junos_ospf_interface, "ldp-synchronization hold-time 10");
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_TRUE(r.out[0].form<rtrcfg::OspfValue>().on);
    EXPECT_EQ(r.named, "ldp-synchronization hold-time");
    /* IOS-XR: the OSPF words as "ip ospf" gives them; "transit-delay" is no IOS word. */
    std::vector<IntfProtocol> out;
    rtrcfg::protocol_ios_process_interface(out, "network", "point-to-point");
    rtrcfg::protocol_ios_process_interface(out, "transit-delay", "4");
    rtrcfg::protocol_ios_process_interface(out, "disable", "");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].form<rtrcfg::OspfValue>().value, IntfProtoValue::network_type);
    EXPECT_EQ(out[1].kind, IntfProtoKind::disable);
}

TEST(ProtocolRead, TrackedObjectsAndFateSharing) {
    std::vector<rtrcfg::TrackObject> objects;
    rtrcfg::protocol_ios_track(objects, "5", "interface Gi0/1 line-protocol", 3);
    rtrcfg::protocol_ios_track(objects, "6", "interface Gi0/2 bogus", 4);            /* kept, unreadable: reported when built */
    rtrcfg::protocol_ios_track(objects, "7", "ip route 10.0.0.0/8 reachability", 5); /* another kind */
    rtrcfg::protocol_ios_track(objects, "1001", "interface Gi0/3 line-protocol", 6);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].interface, "GigabitEthernet0/1");
    EXPECT_EQ(objects[0].option, 0);
    EXPECT_EQ(objects[1].option, -1);
    EXPECT_EQ(objects[1].line, 4);

    /* A fate-sharing statement that cannot be read is refused (the parser reports it), the rest
     * kept in order. */
    std::vector<rtrcfg::FateSharing> groups;
    const auto fate = [&](std::string_view statement, int32_t line) {
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(statement, w);
        std::size_t unread = 0;
        return rtrcfg::protocol_junos_fate_sharing(groups, "g", w, line, unread);
    };
    EXPECT_STREQ(fate("cost 0", 1), "unreadable fate-sharing cost");
    EXPECT_STREQ(fate("from 10.0.0.1 to 10.0.0.300", 2), "unreadable fate-sharing address");
    EXPECT_EQ(fate("from 10.0.0.1", 3), nullptr);
    EXPECT_STREQ(fate("use-for-post-convergence", 4), rtrcfg::text::kNotModelled);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].kind, rtrcfg::FateSharing::Kind::range);
    EXPECT_EQ(groups[0].line, 3);
    EXPECT_TRUE(groups[0].to.empty());
}

TEST(ProtocolRead, TextHelpers) {
    int32_t v = 0;
    EXPECT_TRUE(rtrcfg::text::parse_int32("0000000000000000000042", 0, 100, v)); /* parse_int() takes 18 characters */
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(rtrcfg::text::parse_int32("2147483648", 0, 2147483647, v));
    EXPECT_FALSE(rtrcfg::text::parse_int32("+5", 0, 10, v));
    double d = 0.0;
    EXPECT_FALSE(rtrcfg::text::parse_whole_seconds("1000001", d));

    std::vector<std::string_view> words;
    rtrcfg::text::split_space_tab(" a\fb\tc ", words);
    EXPECT_EQ(words, (std::vector<std::string_view>{"a\fb", "c"}));

    /* An area ID is a number up to 2^32-1 or a dotted quad; anything else leaves the value as it was. */
    struct AreaCase {
        const char *text;
        bool read;
        rtrcfg::AreaId want;
    };
    const rtrcfg::AreaId untouched{7, true, true};
    for (const AreaCase &c :
         {AreaCase{"0", true, {0, true, false}}, AreaCase{"4294967295", true, {0xFFFFFFFFu, true, false}},
          AreaCase{"0.0.0.0", true, {0, true, true}}, AreaCase{"10.1.2.3", true, {0x0A010203u, true, true}},
          AreaCase{"4294967296", false, untouched}, AreaCase{"-1", false, untouched}, AreaCase{"1.2.3", false, untouched},
          AreaCase{"1.2.3.256", false, untouched}, AreaCase{"backbone", false, untouched}, AreaCase{"", false, untouched}}) {
        rtrcfg::AreaId area = untouched;
        EXPECT_EQ(rtrcfg::text::read_area_id(c.text, area), c.read) << c.text;
        EXPECT_EQ(area, c.want) << c.text;
    }
}

} // namespace
