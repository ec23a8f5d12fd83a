/* Static routes and prefix filters the stand-in plugins build: IOS "ip route" (VRF, interface and
 * address next hops, Null0, distance), JunOS "routing-options static route" (several next hops,
 * discard, preference, next-table, next-hop 0.0.0.0) and IOS "ip prefix-list" (sequence order,
 * ge/le/eq, description, bad input reported with its line). */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"
#include "support/messages.h"

namespace {

// Builds devices from short IOS, IOS-XR and JunOS texts and compares their static routes and
// prefix filter entries field by field. make() parses and builds in one step and returns the
// router description, while the fixture keeps the device and releases it after the test. Results
// are compared by position, because the order of the records is part of what is tested. Statements
// that cannot be read are checked through the messages or through the issues of a second parse.
// at() casts a list element without checking it, so T must be the type the list really holds.
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

// Puts the first octet in the highest byte, as the records do: ip(10, 1, 12, 2) is 0x0A010C02. The
// octets are not masked, so one above 255 would spill into its neighbour.
constexpr uint32_t ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return (a << 24) | (b << 16) | (c << 8) | d; }

// Owns every device a test builds. A description from make() is reached through its device, so
// tests may use it until TearDown and must not release anything themselves.
class PolicyRecordsBuildTest : public PoolBalanceTest {
protected:
    // Runs ahead of the test body, so the default values are set before the first device is built.
    void SetUp() override { rdv_default_values_init(); }
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // Returns null if no device was built, after recording the failure, and callers stop on that
    // with ASSERT_NE. EXPECT is used here because ASSERT can only be used in a function that
    // returns void.
    RtrT_Router_Desc *make(const std::string &text) {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        EXPECT_NE(device, nullptr);
        if (device == nullptr) return nullptr;
        // Stored before the description is handed out, so the device is released even when the
        // test stops early. A null device has already returned above and does not get into the
        // list.
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }

private:
    std::vector<RtrT_Device *> devices_;
};

struct RouteWant {
    uint32_t dest, mask;
    int32_t kind;
    uint32_t hop;
    const char *intf; /* nullptr = none */
    const char *vrf;  /* nullptr = global */
    int32_t weight;
};

void expect_routes(RtrT_Router_Desc *desc, const std::vector<RouteWant> &want) {
    // Checked first, so the loop cannot index past the end of the list. A mismatch ends only this
    // helper, not the test that called it.
    ASSERT_EQ(prg_list_size(desc->static_route_lptr), static_cast<int32_t>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("route " + std::to_string(i));
        const auto *r = at<RtrT_Static_Route>(desc->static_route_lptr, static_cast<int32_t>(i));
        const RouteWant &w = want[i];
        EXPECT_EQ(r->destination.value, w.dest);
        EXPECT_EQ(r->destination.mask, w.mask);
        EXPECT_EQ(r->next_hop_type, w.kind);
        EXPECT_EQ(r->next_hop_addr, w.hop);
        EXPECT_EQ(r->admin_weight, w.weight);
        // None of the texts compared through this helper gives a route a tag, and -1 is how the
        // record says so.
        EXPECT_EQ(r->route_tag, -1);
        // A null in the expected row requires a null in the record; an empty string would fail.
        if (w.intf == nullptr) EXPECT_EQ(r->intf_name, nullptr);
        else EXPECT_STREQ(r->intf_name, w.intf);
        if (w.vrf == nullptr) EXPECT_EQ(r->VRF_name, nullptr);
        else EXPECT_STREQ(r->VRF_name, w.vrf);
    }
}

} // namespace

// Eight route statements must give five routes. The repeated default route is kept once, and the
// last two make no record: one has no next hop, the other stops after "vrf".
TEST_F(PolicyRecordsBuildTest, IosStaticRoutesAllNextHopForms) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "interface Serial0/0\n"
                                  " ip address 10.1.12.1 255.255.255.252\n"
                                  "ip route 0.0.0.0 0.0.0.0 10.1.12.2\n"
                                  "ip route 0.0.0.0 0.0.0.0 10.1.12.2\n"
                                  "ip route 10.9.0.0 255.255.0.0 Serial0/0 200 name backup\n"
                                  "ip route 10.8.0.0 255.255.0.0 Serial0/0 10.1.12.2 20\n"
                                  "ip route 192.0.2.0 255.255.255.0 Null0\n"
                                  "ip route vrf blue 172.16.0.0 255.240.0.0 10.1.12.6 5\n"
                                  "ip route 10.7.0.0 255.255.0.0\n"
                                  "ip route vrf\n");
    ASSERT_NE(desc, nullptr);
    expect_routes(desc,
                  {
                      {0, 0, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 1, 12, 2), nullptr, nullptr, 1},
                      {ip(10, 9, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_INTERFACE, 0, "Serial0/0", nullptr, 200},
                      {ip(10, 8, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 1, 12, 2), "Serial0/0", nullptr, 20},
                      {ip(192, 0, 2, 0), 0xFFFFFF00u, RTRC_STATIC_NEXT_HOP_INTERFACE, 0, "Null0", nullptr, 1},
                      {ip(172, 16, 0, 0), 0xFFF00000u, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 1, 12, 6), nullptr, "blue", 5},
                  });
}

TEST_F(PolicyRecordsBuildTest, JunosStaticRoutesNextHopsDiscardAndPreference) {
    // The count of one message below must cover this build alone.
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *desc = make("system { host-name j1; }\n"
                                  "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.2.0.1/30; } } } }\n"
                                  "routing-options {\n"
                                  "    static {\n"
                                  "        route 0.0.0.0/0 next-hop [ 10.2.0.2 10.2.0.6 ];\n"
                                  "        route 10.50.0.0/16 { next-hop 10.2.0.2; preference 200; }\n"
                                  "        route 192.0.2.0/24 discard;\n"
                                  "        route 10.60.0.0/16 next-hop ge-0/0/0.0;\n"
                                  "        route 10.70.0.0/16 { next-hop 10.2.0.2; no-install; }\n"
                                  "        route 10.71.0.0/16 next-table CUST.inet.0;\n"
                                  "        route 10.72.0.0/16 next-hop 0.0.0.0;\n"
                                  "        route 10.73.0.0/16 receive;\n"
                                  "    }\n"
                                  "}\n");
    ASSERT_NE(desc, nullptr);
    // The route with no next hop the model holds is reported with its line, not dropped unseen.
    const std::vector<std::string> m = message_entries();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 12: routing-options static route: no next hop read"), std::string::npos) << m[0];
    expect_routes(desc, {
                            {0, 0, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 2, 0, 2), nullptr, nullptr, 5},
                            {0, 0, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 2, 0, 6), nullptr, nullptr, 5},
                            {ip(10, 50, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 2, 0, 2), nullptr, nullptr, 200},
                            {ip(192, 0, 2, 0), 0xFFFFFF00u, RTRC_STATIC_NEXT_HOP_INTERFACE, 0, "Null0", nullptr, 5},
                            {ip(10, 60, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_INTERFACE, 0, "ge-0/0/0.0", nullptr, 5},
                            {ip(10, 70, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_ADDRESS, ip(10, 2, 0, 2), nullptr, nullptr, 5},
                            {ip(10, 71, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_TABLE, 0, nullptr, nullptr, 5},
                            {ip(10, 72, 0, 0), 0xFFFF0000u, RTRC_STATIC_NEXT_HOP_ADDRESS, 0, nullptr, nullptr, 5},
                        });
    // Index 6 is the next-table route: the default route takes 0 and 1, and the next four routes
    // take 2 to 5. RouteWant has no field for a table, so the name is checked here, with its
    // ".inet.0" ending intact.
    const auto *table = at<RtrT_Static_Route>(desc->static_route_lptr, 6);
    ASSERT_NE(table->table_name, nullptr);
    EXPECT_STREQ(table->table_name, "CUST.inet.0");
}

// The options of a route beside its next hop: the interface an IOS or IOS-XR route names with a
// next-hop address is its "Interface" option (a route through an interface alone names it as its
// next hop), an IOS-XR metric its metric; no route has a gateway option but a ScreenOS one.
TEST_F(PolicyRecordsBuildTest, RouteInterfaceAndMetricOptions) {
    // The last number of the first IOS route is a distance and must land in weight, leaving metric
    // at 1; the IOS-XR "metric 7" must do the opposite. A metric or distance that is not written
    // is 1.
    struct Case {
        const char *name, *text;
        const char *interface_str; /* nullptr: none */
        int32_t metric, weight;
    } cases[] = {
        {"IOS interface and next hop", "hostname r1\nip route 10.8.0.0 255.255.0.0 Serial0/0 10.1.12.2 20\n", "Serial0/0", 1, 20},
        {"IOS interface alone", "hostname r2\nip route 10.8.0.0 255.255.0.0 Serial0/0\n", nullptr, 1, 1},
        {"IOS next hop alone", "hostname r3\nip route 10.8.0.0 255.255.0.0 10.1.12.2\n", nullptr, 1, 1},
        {"IOS-XR interface, next hop and metric",
         "hostname x1\nrouter static\n address-family ipv4 unicast\n  10.8.0.0/16 GigabitEthernet0/0/0/1 10.1.12.2 metric 7\n",
         "GigabitEthernet0/0/0/1", 7, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *desc = make(c.text);
        ASSERT_NE(desc, nullptr);
        ASSERT_EQ(prg_list_size(desc->static_route_lptr), 1);
        const auto *r = at<RtrT_Static_Route>(desc->static_route_lptr, 0);
        // For a route through an interface alone the option must be null, although the text names
        // an interface, because there the name is already the next hop.
        if (c.interface_str == nullptr) EXPECT_EQ(r->interface_str, nullptr);
        else EXPECT_STREQ(r->interface_str, c.interface_str);
        EXPECT_EQ(r->gateway_str, nullptr);
        EXPECT_EQ(r->metric, c.metric);
        EXPECT_EQ(r->admin_weight, c.weight);
    }
}

// The statements are out of order on purpose: 20 comes before 10, 10 is written twice and one has
// no number. Six entry statements for EDGE must end as five entries sorted by sequence number.
TEST_F(PolicyRecordsBuildTest, IosPrefixListsInSequenceOrder) {
    RtrT_Router_Desc *desc = make("hostname r1\n"
                                  "ip prefix-list EDGE description customer routes\n"
                                  "ip prefix-list EDGE seq 20 deny 10.0.0.0/8 le 32\n"
                                  "ip prefix-list EDGE seq 10 permit 192.168.1.0/24\n"
                                  "ip prefix-list EDGE seq 10 permit 192.168.9.0/24\n"
                                  "ip prefix-list EDGE permit 172.16.0.0/12 ge 16 le 24\n"
                                  "ip prefix-list EDGE seq 30 permit 100.64.0.0/10 eq 24\n"
                                  "ip prefix-list EDGE seq 35 permit 198.18.0.0/15 eq 15\n"
                                  "ip prefix-list DEF seq 5 permit 0.0.0.0/0\n"
                                  "ip prefix-list DEF seq 7 permit 10.1.1.1/16\n");
    ASSERT_NE(desc, nullptr);
    // The description line names EDGE before its first entry does; it belongs to the same filter
    // and adds no entry.
    ASSERT_EQ(Rtr_Description_Num_Prefix_Filters_Get(desc), 2);
    RtrT_Prefix_Filter *edge = Rtr_Description_Prefix_Filter_By_Label_Access(desc, "EDGE", nullptr);
    ASSERT_NE(edge, nullptr);
    EXPECT_STREQ(Rtr_Prefix_Filter_Description_Get(edge), "customer routes");
    EXPECT_EQ(Rtr_Prefix_Filter_Auxiliary_Id_Get(edge), nullptr);
    // In ge and le, -1 means that the statement sets no such bound. Length is the length of the
    // prefix itself, whatever the bounds are.
    struct EntryWant {
        int32_t seq;
        RtrT_Action action;
        uint32_t value, mask;
        int32_t ge, le, length;
    };
    // The unnumbered statement gets 25 because the highest number so far is 20, although the
    // statement just before it is number 10. "eq 24" on a /10 is stored as ge 24 and le 24, but
    // "eq 15" on a /15 only repeats the prefix length, so it is stored as no bound at all.
    const std::vector<EntryWant> want = {
        {10, RTRC_ACTION_PERMIT, ip(192, 168, 9, 0), 0xFFFFFF00u, -1, -1, 24}, /* the second seq 10 replaces the first */
        {20, RTRC_ACTION_DENY, ip(10, 0, 0, 0), 0xFF000000u, -1, 32, 8},
        {25, RTRC_ACTION_PERMIT, ip(172, 16, 0, 0), 0xFFF00000u, 16, 24, 12}, /* unnumbered: last + 5 */
        {30, RTRC_ACTION_PERMIT, ip(100, 64, 0, 0), 0xFFC00000u, 24, 24, 10}, /* eq N: exactly N */
        {35, RTRC_ACTION_PERMIT, ip(198, 18, 0, 0), 0xFFFE0000u, -1, -1, 15}, /* eq of its own length */
    };
    ASSERT_EQ(prg_list_size(edge->entry_lptr), static_cast<int32_t>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const auto *e = at<RtrT_Prefix_Filter_Entry>(edge->entry_lptr, static_cast<int32_t>(i));
        EXPECT_EQ(e->sequence_number, want[i].seq);
        EXPECT_EQ(e->action, want[i].action);
        EXPECT_EQ(e->ip_address.value, want[i].value);
        EXPECT_EQ(e->ip_address.mask, want[i].mask);
        EXPECT_EQ(e->ge_value, want[i].ge);
        EXPECT_EQ(e->le_value, want[i].le);
        EXPECT_EQ(e->prefix_length, want[i].length);
    }
    RtrT_Prefix_Filter *def = Rtr_Description_Prefix_Filter_By_Label_Access(desc, "DEF", nullptr);
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(prg_list_size(def->entry_lptr), 2);
    /* Host bits of the prefix are dropped: the entry names the network. */
    EXPECT_EQ(at<RtrT_Prefix_Filter_Entry>(def->entry_lptr, 1)->ip_address.value, ip(10, 1, 0, 0));
}

// Every line is the only prefix-list statement of its text, so a refused line must leave no filter
// behind, not even an empty one named P.
TEST_F(PolicyRecordsBuildTest, MalformedPrefixListStatementsArePassedOverAndReported) {
    // The reason is written in short form where the statement part is "ip prefix-list P", and in
    // full where it differs: the first row has no list name, and the last one names the
    // description.
    struct Bad {
        const char *line;
        const char *reason; /* the report of the statement, "STATEMENT: REASON" */
    } bad[] = {
        {"ip prefix-list\n", "ip prefix-list: missing name"},
        {"ip prefix-list P\n", "missing entry"},
        {"ip prefix-list P seq x permit 10.0.0.0/8\n", "unreadable sequence number"},
        {"ip prefix-list P seq 5 allow 10.0.0.0/8\n", "expected permit or deny"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/33\n", "expected a prefix A.B.C.D/LEN"},
        {"ip prefix-list P seq 5 permit 10.0.0.0\n", "expected a prefix A.B.C.D/LEN"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 ge 8\n",
         "ge not longer than the prefix length: the router refuses the line"}, /* ge must exceed the length */
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 ge 24 le 16\n", "le below ge: the router refuses the line"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/16 eq 8\n", "eq shorter than the prefix length: the router refuses the line"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/16 le 8\n", "le shorter than the prefix length: the router refuses the line"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 eq 24 le 28\n", "eq with ge or le"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 le 33\n", "bound not a length 0-32"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 ge\n", "a bound without its length"},
        {"ip prefix-list P seq 5 permit 10.0.0.0/8 xx 9\n", "unknown bound"},
        {"ip prefix-list P description\n", "ip prefix-list P description: not read: the model has no place for it"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.line);
        const std::string text = std::string("hostname r1\n") + b.line;
        RtrT_Router_Desc *desc = make(text);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(Rtr_Description_Num_Prefix_Filters_Get(desc), 0);
        /* reported with the file's other problems, once */
        std::string issues;
        // Parses the text again to get at the issues, and writes them all into one string, a line
        // each.
        for (const rtrcfg::Issue &i : rtrcfg::parse_any(text).issues)
            issues += "line " + std::to_string(i.line) + ": " + i.statement + ": " + i.reason + "\n";
        const std::string reason = b.reason;
        const std::string expected =
            "line 2: " + (reason.rfind("ip prefix-list", 0) == 0 ? reason : "ip prefix-list P: " + reason) + "\n";
        // Comparing the whole string also fails if an extra issue appears or the same one is
        // reported twice.
        EXPECT_EQ(issues, expected);
    }
}

// A list of each kind long enough to show that no entry is lost or moved when there are thousands.
TEST_F(PolicyRecordsBuildTest, LargeListsBuildInOrder) {
    std::string text = "hostname big\n";
    constexpr int kEntries = 3000;
    for (int i = 0; i < kEntries; ++i) {
        text += "ip prefix-list BIG seq " + std::to_string((i + 1) * 5) + " permit 10." + std::to_string(i / 256) + "." +
                std::to_string(i % 256) + ".0/24\n";
        text += "ip route 10." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".0 255.255.255.0 192.0.2.1\n";
    }
    RtrT_Router_Desc *desc = make(text);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(prg_list_size(desc->static_route_lptr), kEntries);
    RtrT_Prefix_Filter *big = Rtr_Description_Prefix_Filter_By_Label_Access(desc, "BIG", nullptr);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(prg_list_size(big->entry_lptr), kEntries);
    // The last entry must carry the last number written, 3000 * 5 = 15000.
    EXPECT_EQ(at<RtrT_Prefix_Filter_Entry>(big->entry_lptr, kEntries - 1)->sequence_number, kEntries * 5);
}
