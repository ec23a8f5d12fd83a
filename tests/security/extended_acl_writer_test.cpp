/* The extended ACL writer through the attribute pass on a node of the router model. */
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "security/extended_acl_writer.h"

namespace attrs_test {
namespace {

RtrT_Address addr(uint32_t value, uint32_t mask) {
    RtrT_Address a{};
    a.value = value;
    a.mask = mask;
    return a;
}

RtrT_Port_Comparison *cmp(int32_t op, int32_t port) {
    RtrT_Port_Comparison *c = Rtr_Port_Comparison_Create();
    Rtr_Port_Comparison_Operator_Set(c, op);
    Rtr_Port_Comparison_Number_Set(c, port);
    return c;
}

/* An entry as the record family makes it, with an action and two addresses. */
RtrT_Packet_Filter_Entry *entry(RtrT_Packet_Filter *f, RtrT_Action action, RtrT_Address src, RtrT_Address dst) {
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Action_Set(e, action);
    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, src);
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, dst);
    Rtr_Packet_Filter_Insert(f, e);
    return e;
}

class ExtendedAclWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle router() {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "R1", "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    static bool has(EtsT_Obj_Handle n, const std::string &path) { return text(n, path) != "<unreadable>"; }
    const std::string t = "IP Routing Parameters.Extended ACL Configuration";
};

TEST_F(ExtendedAclWriterTest, ListsEntriesAddressesAndPortsInOrder) {
    const EtsT_Obj_Handle n = router();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(d, "101", nullptr);
    f->default_action = RTRC_ACTION_PERMIT;
    // A bare entry: only the action and two addresses, everything else at its creation value.
    entry(f, RTRC_ACTION_DENY, addr(0, 0), addr(0xC0A80105u, 0xFFFFFFFFu));
    RtrT_Packet_Filter_Entry *e = entry(f, RTRC_ACTION_PERMIT, addr(0x0A000000u, 0xFF000000u), addr(0, 0));
    Rtr_Packet_Filter_Entry_Protocol_Set(e, 6);
    Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, cmp(RTRC_PORT_OP_GT, 1023));
    Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, cmp(7, -1));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, cmp(RTRC_PORT_OP_EQ, 443));
    Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(e, cmp(RTRC_PORT_OP_EQ, 22)); // not written
    e->established = 1;
    e->log = 2;
    e->fragments = 1;
    e->tcp_syn = 1;
    e->tcp_ack = 0;
    e->icmp_type = 0;
    e->ip_option_present = 0;
    e->term = prg_string_copy("t1");
    e->ip_option_value = prg_string_copy("rr");
    RtrT_Packet_Filter *named = Rtr_Description_Packet_Filter_By_Label_Get(d, "web-in", nullptr);
    entry(named, RTRC_ACTION_PERMIT, addr(0xAC100000u, 0xFFF00000u), addr(0, 0xFFFFFFFFu))->log = 1;
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    ASSERT_EQ(count(n, t), 2);
    const std::string l0 = t + " [0].List Configuration";
    ASSERT_EQ(count(n, l0), 2);
    const std::string p = l0 + " [1].Port Configuration";
    EXPECT_EQ(count(n, p), 3);
    const struct {
        std::string path, expected;
    } cells[] = {
        {t + " [0].List Name", "101"},
        {t + " [0].Default Action", "Permit"},
        {t + " [1].List Name", "web-in"},
        {l0 + " [0].Action", "Deny"},
        {l0 + " [0].Protocol", "Any"},
        {l0 + " [0].Source", "Any"},
        {l0 + " [0].Destination.IP Address", "192.168.1.5"},
        {l0 + " [0].Destination.Wildcard/Subnet Mask", "0.0.0.0"},
        {l0 + " [0].Port Configuration", "<Not Set>"},
        {l0 + " [1].Action", "Permit"},
        {l0 + " [1].Protocol", "TCP"},
        {l0 + " [1].Source.IP Address", "10.0.0.0"},
        {l0 + " [1].Source.Wildcard/Subnet Mask", "0.255.255.255"},
        {l0 + " [1].Destination", "Any"},
        {l0 + " [1].Established (TCP)", "Enabled"},
        {l0 + " [1].Log", "Log-Input"},
        {l0 + " [1].Fragments", "Enabled"},
        {l0 + " [1].Term", "t1"},
        {l0 + " [1].ICMP Type", "0"},
        {l0 + " [1].Option Present", "False"},
        {l0 + " [1].IP Option Value", "rr"},
        {l0 + " [1].TCP Syn", "True"},
        {l0 + " [1].TCP Ack", "False"},
        {p + " [0].Source/Dest Port", "Source"},
        {p + " [0].Operator", "gt"},
        {p + " [0].Port Value", "1023"},
        {p + " [1].Source/Dest Port", "Source"},
        {p + " [1].Operator", "<Not Set>"},
        {p + " [1].Port Value", "<Not Set>"},
        {p + " [2].Source/Dest Port", "Destination"},
        {p + " [2].Operator", "eq"},
        {p + " [2].Port Value", "443"},
        {t + " [1].List Configuration [0].Source.Wildcard/Subnet Mask", "0.15.255.255"},
        {t + " [1].List Configuration [0].Destination.IP Address", "0.0.0.0"},
        {t + " [1].List Configuration [0].Destination.Wildcard/Subnet Mask", "0.0.0.0"},
        {t + " [1].List Configuration [0].Log", "Log"},
    };
    for (const auto &c : cells) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(text(n, c.path), c.expected);
    }
    // The bare entry writes nothing beyond its action, protocol, addresses and ports.
    for (const char *a : {"ToS", "DSCP", "Precedence", "IGMP Type", "Fragments", "Log", "Established (TCP)", "Term", "ICMP Type",
                          "ICMP Code", "Option Present", "Multiple Option", "IP Option Value", "TCP Syn", "TCP Ack"}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(has(n, l0 + " [0]." + a));
    }
    EXPECT_FALSE(has(n, l0 + " [1].ICMP Code"));
    EXPECT_FALSE(has(n, l0 + " [1].Multiple Option"));
    EXPECT_FALSE(has(n, t + " [1].Default Action"));
    EXPECT_TRUE(messages().empty());
}

/* The selectors with a given-flag and the value tables, one entry per case. */
TEST_F(ExtendedAclWriterTest, SelectorValuesAndTheirGates) {
    const EtsT_Obj_Handle n = router();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(d, "sel", nullptr);
    f->default_action = RTRC_ACTION_DENY;
    const struct {
        const char *what;
        void (*set)(RtrT_Packet_Filter_Entry *);
        const char *attribute;
        const char *expected; // nullptr: not written
    } cases[] = {
        {"protocol 89 is a number", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Protocol_Set(e, 89); }, "Protocol",
         "89"},
        {"protocol code 81 is OSPF", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Protocol_Set(e, 81); }, "Protocol",
         "OSPF"},
        {"protocol 300",
         [](RtrT_Packet_Filter_Entry *e) {
             e->protocol.code = -1;
             e->protocol.number = 300;
         },
         "Protocol", "<Not Set>"},
        {"no protocol",
         [](RtrT_Packet_Filter_Entry *e) {
             e->protocol.code = RTRC_PROTOCOL_CODE_NONE;
             e->protocol.number = 6;
         },
         "Protocol", nullptr},
        {"DSCP any", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_DSCP_Set(e, -1); }, "DSCP", "Any"},
        {"DSCP 7", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_DSCP_Set(e, 7); }, "DSCP", "7"},
        {"DSCP 46", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_DSCP_Set(e, 46); }, "DSCP", "EF"},
        {"DSCP not given", [](RtrT_Packet_Filter_Entry *e) { e->dscp = 46; }, "DSCP", nullptr},
        {"ToS 8", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Tos_Set(e, 8); }, "ToS", "Minimize Delay (8)"},
        {"ToS 3", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Tos_Set(e, 3); }, "ToS", "3"},
        {"precedence 5", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Precedence_Set(e, nullptr, 5); }, "Precedence",
         "5"},
        {"precedence 8", [](RtrT_Packet_Filter_Entry *e) { Rtr_Packet_Filter_Entry_Precedence_Set(e, nullptr, 8); }, "Precedence",
         nullptr},
        {"IGMP host-report", [](RtrT_Packet_Filter_Entry *e) { e->igmp_type = -3; }, "IGMP Type", "host-report"},
        {"IGMP 17", [](RtrT_Packet_Filter_Entry *e) { e->igmp_type = 17; }, "IGMP Type", "17"},
        {"log alert is not an ACL log", [](RtrT_Packet_Filter_Entry *e) { e->log = 4; }, "Log", nullptr},
        {"multiple option", [](RtrT_Packet_Filter_Entry *e) { e->multiple_ip_options = 1; }, "Multiple Option", "True"},
        {"ICMP code", [](RtrT_Packet_Filter_Entry *e) { e->icmp_code = 3; }, "ICMP Code", "3"},
    };
    for (const auto &c : cases) c.set(entry(f, RTRC_ACTION_PERMIT, addr(0, 0), addr(0, 0)));
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(text(n, t + " [0].Default Action"), "Deny");
    int32_t i = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = t + " [0].List Configuration [" + std::to_string(i++) + "]." + c.attribute;
        if (c.expected) EXPECT_EQ(text(n, path), c.expected);
        else EXPECT_FALSE(has(n, path));
    }
}

TEST_F(ExtendedAclWriterTest, NoFiltersGiveNoneAndAnEmptyListStaysARow) {
    const EtsT_Obj_Handle n = router();
    RtrT_Router_Desc *d = desc(n);
    Ets_Obj_Attr_Set(n, (t + ".count").c_str(), 2); // an earlier import's rows
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(text(n, t), "None");
    EXPECT_EQ(count(n, t), 0);

    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(d, "empty", nullptr);
    ASSERT_NE(f, nullptr);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    ASSERT_EQ(count(n, t), 1);
    EXPECT_EQ(text(n, t + " [0].List Name"), "empty");
    EXPECT_EQ(count(n, t + " [0].List Configuration"), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ExtendedAclWriterTest, MissingTableIsReportedWithTheRouterAndLeftAsItWas) {
    const EtsT_Obj_Handle n = node({"IP Routing Parameters/Extended ACL Configuration"});
    RtrT_Router_Desc *d = desc(n);
    entry(Rtr_Description_Packet_Filter_By_Label_Get(d, "1", nullptr), RTRC_ACTION_PERMIT, addr(0, 0), addr(0, 0));
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    int found = 0;
    for (const std::string &line : messages())
        if (line.find("Cannot access Extended ACL Configuration attribute") != std::string::npos) {
            ++found;
            EXPECT_NE(line.find("R1"), std::string::npos) << line;
        }
    EXPECT_EQ(found, 1);
}

/* A table whose rows lack the nested attributes: each missing aspect is reported on its own line
 * and the rest of the entry and of the list is still written. */
TEST_F(ExtendedAclWriterTest, MissingNestedAttributesSkipOnlyThatAspect) {
    char err[256] = "";
    ASSERT_EQ(Ets_Node_Model_Register(
                  "acl_bare_rows",
                  R"({"name": "acl_bare_rows", "extends": "node", "attributes": {"T": {"type": "compound", "rows": 0,
                      "open": true, "columns": {"List Configuration": {"type": "compound", "rows": 0, "open": true}}}}})",
                  err, sizeof err),
              1)
        << err;
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "R2", "acl_bare_rows");
    ASSERT_EQ(Ets_Obj_Invalid(n), 0);
    RtrT_Packet_Filter *f = Rtr_Packet_Filter_Create();
    Rtr_Packet_Filter_Label_Set(f, "7");
    f->default_action = RTRC_ACTION_PERMIT;
    RtrT_Packet_Filter_Entry *e = entry(f, RTRC_ACTION_DENY, addr(0x0A000000u, 0xFF000000u), addr(0x0A000001u, 0xFFFFFFFFu));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, cmp(RTRC_PORT_OP_EQ, 80));
    Rtr_Packet_Filter_Entry_Protocol_Set(e, 17);
    PrgT_List *filters = prg_list_create();
    prg_list_insert(filters, f, -1);
    EtsT_Obj_Handle table;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "T", &table), 1);
    rtr_attrs_config_extended_acls_core(filters, table);
    Ets_Obj_Attr_Set(n, "T", table);
    rtr_attrs_safe_Ets_Obj_Destroy(table);
    expect_texts(n, {
                        {"T [0].List Name", "7"},
                        {"T [0].Default Action", "Permit"},
                        {"T [0].List Configuration [0].Action", "Deny"},
                        {"T [0].List Configuration [0].Protocol", "UDP"},
                    });
    std::string all;
    for (const std::string &line : messages()) all += line + "\n";
    EXPECT_NE(all.find("Cannot access Source attribute"), std::string::npos) << all;
    EXPECT_NE(all.find("Cannot access Destination attribute"), std::string::npos) << all;
    EXPECT_NE(all.find("Could not get Port Configuration attribute"), std::string::npos) << all;
    EXPECT_EQ(all.find("R2"), std::string::npos) << all; // the line-alone form
    Rtr_Packet_Filter_Destroy(f);
    prg_list_destroy(filters, 0);
}

} // namespace
} // namespace attrs_test
