/* Packet filters: entry creation values, protocol codes, precedence texts, port comparisons,
 * equality of entries and filters, the matching remove and the release of every owned part;
 * pools and general blocks back to their counts after each test. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "support/pool_balance.h"

namespace {

// Builds packet-filter entries and filters by hand, changes them through their setters and checks
// what can be read back, compared and removed. Ownership moves upwards: a port comparison belongs
// to the entry it is inserted into, an entry to its filter, and a filter fetched through a
// description to that description. A test therefore destroys just the records it still holds at
// the top, as the fixture checks the balance of pools and blocks after it.
class PacketFilterRecords : public PoolBalanceTest {};

// Returns a comparison that nobody owns yet. The callers pass it straight to an insert, which
// hands it to the entry.
RtrT_Port_Comparison *port(int32_t op, int32_t number) {
    RtrT_Port_Comparison *pc = Rtr_Port_Comparison_Create();
    Rtr_Port_Comparison_Operator_Set(pc, op);
    Rtr_Port_Comparison_Number_Set(pc, number);
    return pc;
}

/* A TCP permit from 10.0.0.0/8 to port 80 (and 443 when asked). */
RtrT_Packet_Filter_Entry *web_entry(bool with_443 = false) {
    // Two calls give separate records with equal contents, which is what the equality and
    // matching-remove tests build on.
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Action_Set(e, RTRC_ACTION_PERMIT);
    Rtr_Packet_Filter_Entry_Protocol_Set(e, 6);
    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, RtrT_Address{0x0A000000u, 0xFF000000u});
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, RtrT_Address{0, 0});
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, port(RTRC_PORT_OP_EQ, 80));
    // Port 443 goes in after 80. The position counts, since entries with the same ports in another
    // order are not equal.
    if (with_443) Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, port(RTRC_PORT_OP_EQ, 443));
    return e;
}

} // namespace

TEST_F(PacketFilterRecords, EntryCreationValuesAndProtocolCodes) {
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    ASSERT_NE(e, nullptr);
    // A new entry counts as having a protocol although its number is -1; the values 0 and -2 in
    // the table below are the ones that count as none.
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Exists(e), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Defined_By_Name(e), 0);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Number_Get(e), -1);
    EXPECT_EQ(e->dscp, -1);
    // The creation values are not uniform: this field starts at -6 where its neighbours start at
    // -1, so a test for "not set" cannot use one number for all of them.
    EXPECT_EQ(e->igmp_type, -6);
    EXPECT_EQ(e->nat_kind, -1);
    EXPECT_EQ(e->tcp_syn, -1);
    EXPECT_EQ(e->tcp_ack, -1);
    EXPECT_EQ(e->vpn_community_lptr, nullptr);

    struct Case {
        int32_t number, code, exists, by_name;
    };
    // The stored code falls into three groups: -2 for no protocol, -1 for a number without a code
    // of its own, otherwise the number itself. Setting 47 stores code -1, yet the getter still
    // returns 47, and the protocol exists without being defined by name.
    const Case cases[] = {{0, -2, 0, 0},  {-2, -2, 0, 0}, {47, -1, 1, 0}, {135, 135, 1, 1},
                          {81, 81, 1, 1}, {89, -1, 1, 0}, {6, 6, 1, 1},   {300, -1, 1, 0}};
    // One entry serves all the cases, so each set has to replace the whole earlier state: 47
    // follows -2 and must turn "exists" back to 1.
    for (const Case &c : cases) {
        SCOPED_TRACE("protocol " + std::to_string(c.number));
        Rtr_Packet_Filter_Entry_Protocol_Set(e, c.number);
        EXPECT_EQ(e->protocol.code, c.code);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Number_Get(e), c.number);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Exists(e), c.exists);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Protocol_Defined_By_Name(e), c.by_name);
    }
    // The setters record the value and also raise a separate "given" flag, both of which are
    // checked.
    Rtr_Packet_Filter_Entry_Tos_Set(e, 4);
    Rtr_Packet_Filter_Entry_DSCP_Set(e, 46);
    EXPECT_EQ(e->tos_given, 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Tos_Get(e), 4);
    EXPECT_EQ(e->dscp_given, 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_DSCP_Get(e), 46);
    Rtr_Packet_Filter_Entry_Destroy(e);
    Rtr_Packet_Filter_Entry_Destroy(nullptr);
}

TEST_F(PacketFilterRecords, PrecedenceFromNamesDigitsAndValues) {
    struct Case {
        const char *text;
        int32_t value, want;
    };
    // The value counts only when the text is null, as in the case that yields 3. The 9 elsewhere
    // differs from every expected result, so a wrong fallback would show. Names are
    // case-sensitive: "Flash" is no name, has no leading digits and gives 0. "7abc" gives its
    // leading digits, 7, and a number too large for the type stops at INT32_MAX.
    const Case cases[] = {{"flash-override", 9, 4},
                          {"routine", 9, 0},
                          {"network", 9, 7},
                          {"Flash", 9, 0},
                          {"5", 9, 5},
                          {"7abc", 9, 7},
                          {"", 9, 0},
                          {nullptr, 3, 3},
                          {"99999999999999999999", 0, INT32_MAX}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
        Rtr_Packet_Filter_Entry_Precedence_Set(e, c.text, c.value);
        // The flag is expected even where the text yields 0, so an empty text still counts as a
        // given precedence.
        EXPECT_EQ(e->precedence_given, 1);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Precedence_Get(e), c.want);
        Rtr_Packet_Filter_Entry_Destroy(e);
    }
}

TEST_F(PacketFilterRecords, PortComparisonsAndTheirLists) {
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(e, port(RTRC_PORT_OP_GT, 1023));
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Port_Is_Defined(e), 0); /* either-port comparisons do not count */
    Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, port(RTRC_PORT_OP_LT, 1024));
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Port_Is_Defined(e), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Is_Defined(e), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Is_Defined(e), 0);
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, port(RTRC_PORT_OP_EQ, 22));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, port(RTRC_PORT_OP_NEQ, 23));
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(e), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(e), 2);
    // Comparisons keep their insertion order: port 22 is at index 0 and port 23 at index 1. An
    // index past the end or below zero gives null, as checked below.
    RtrT_Port_Comparison *second = Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Rtr_Port_Comparison_Operator_Get(second), RTRC_PORT_OP_NEQ);
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(second), 23);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e, 2), nullptr);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(e, -1), nullptr);
    // The copy is a record of its own that equals the original in content. The test owns it until
    // it is inserted further down.
    RtrT_Port_Comparison *copy = Rtr_Port_Comparison_Copy(second);
    EXPECT_EQ(Rtr_Packet_Filter_Port_Comparison_Match(copy, second), 1);
    EXPECT_EQ(Rtr_Port_Comparison_Copy(nullptr), nullptr);
    RtrT_Port_Comparison *fresh = Rtr_Port_Comparison_Create();
    EXPECT_EQ(Rtr_Port_Comparison_Number_Get(fresh), -1);
    Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(e, fresh); /* the entry releases both */
    Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(e, copy);
    // Releases six comparisons with the entry: one source, two destination and three either-port
    // ones.
    Rtr_Packet_Filter_Entry_Destroy(e);
}

TEST_F(PacketFilterRecords, EntryEqualityIgnoresLogIcmpAndTcpFlags) {
    RtrT_Packet_Filter_Entry *a = web_entry();
    RtrT_Packet_Filter_Entry *b = web_entry();
    // The four fields changed here leave the entries equal. The term name is among them, although
    // the name of the test does not mention it.
    b->log = 1;
    b->icmp_type = 8;
    b->tcp_syn = 1;
    b->term = prg_string_copy("t1");
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(a, b), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(nullptr, nullptr), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(a, nullptr), 0);

    /* Object-group names compare ignoring case; one missing makes them differ. */
    a->src_network_object_group = prg_string_copy("Inside-Nets");
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(a, b), 0);
    b->src_network_object_group = prg_string_copy("INSIDE-NETS");
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(a, b), 1);

    /* The same destination ports in another order differ. */
    RtrT_Packet_Filter_Entry *c = Rtr_Packet_Filter_Entry_Create();
    RtrT_Packet_Filter_Entry *d = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(c, port(RTRC_PORT_OP_EQ, 80));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(c, port(RTRC_PORT_OP_EQ, 443));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(d, port(RTRC_PORT_OP_EQ, 443));
    Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(d, port(RTRC_PORT_OP_EQ, 80));
    // Index 0 holds 80 in one entry and 443 in the other, so the lists differ although they
    // contain the same ports.
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(c, d), 0);

    /* Addresses compare value and mask exactly. */
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(b, RtrT_Address{0, 0xFFFFFFFFu});
    // The address value is 0 on both sides and everything else matches by now, so the mask alone
    // makes the difference.
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Match(a, b), 0);
    for (RtrT_Packet_Filter_Entry *e : {a, b, c, d}) Rtr_Packet_Filter_Entry_Destroy(e);
}

TEST_F(PacketFilterRecords, FilterMatchMatchingRemoveAndRelease) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    // Asking by label makes the filter on the description, which then owns it. The other filter is
    // created on its own and has to be destroyed separately.
    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(desc, "Outside_In", "extended");
    RtrT_Packet_Filter *g = Rtr_Packet_Filter_Create();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(Rtr_Packet_Filter_Auxiliary_Id_Get(f), "extended");
    char *label = Rtr_Packet_Filter_Label_Get(f);
    Rtr_Packet_Filter_Label_Set(f, "Outside_In");
    EXPECT_EQ(Rtr_Packet_Filter_Label_Get(f), label); /* same text: same copy */
    Rtr_Packet_Filter_Label_Set(g, "OUTSIDE_IN");
    Rtr_Packet_Filter_Auxiliary_Id_Set(g, "EXTENDED");
    Rtr_Packet_Filter_Description_Set(f, "edge");
    Rtr_Packet_Filter_Description_Set(g, "Edge");

    // The filter ends up with three entries: a plain one, a logged one and one with port 443
    // added. The first two equal the probe used below, because logging is not compared.
    Rtr_Packet_Filter_Insert(f, web_entry());
    RtrT_Packet_Filter_Entry *logged = web_entry();
    logged->log = 2;
    Rtr_Packet_Filter_Insert(f, logged);
    Rtr_Packet_Filter_Insert(f, web_entry(true));
    Rtr_Packet_Filter_Insert(g, web_entry());
    EXPECT_EQ(Rtr_Packet_Filter_Match(f, g), 0); /* 3 entries against 1 */
    EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(f), 3);
    EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(g), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Match(nullptr, nullptr), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Match(f, nullptr), 0);

    /* The matching remove takes the first equal entry (the unlogged one) and only that one. */
    RtrT_Packet_Filter_Entry *probe = web_entry();
    // Kept for comparing addresses only; the entry behind it must not be read after the matching
    // remove.
    RtrT_Packet_Filter_Entry *first = Rtr_Packet_Filter_Access(f, 0);
    Rtr_Packet_Filter_Entry_Matching_Access_Remove(f, probe);
    EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(f), 2);
    EXPECT_NE(Rtr_Packet_Filter_Access(f, 0), first);
    EXPECT_EQ(Rtr_Packet_Filter_Access(f, 0), logged);
    // The logged entry has moved up to index 0 and equals the probe too, so a second call takes it
    // and leaves the one with port 443.
    Rtr_Packet_Filter_Entry_Matching_Access_Remove(f, probe);
    EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(f), 1);
    Rtr_Packet_Filter_Entry_Matching_Access_Remove(nullptr, probe);
    // The matching remove merely compares against the probe, so the probe still belongs to the
    // test.
    Rtr_Packet_Filter_Entry_Destroy(probe);

    /* One entry each, equal; labels and texts differ only in case: the filters match. */
    RtrT_Packet_Filter_Entry *rest = Rtr_Packet_Filter_Remove(f, 0);
    Rtr_Packet_Filter_Insert(f, web_entry());
    EXPECT_EQ(Rtr_Packet_Filter_Match(f, g), 1);
    // This field takes part in the comparison of filters: changing it on one side is enough to
    // make them differ.
    f->either_port_entries = 1;
    EXPECT_EQ(Rtr_Packet_Filter_Match(f, g), 0);
    EXPECT_EQ(Rtr_Packet_Filter_Remove(f, 4), nullptr);
    Rtr_Packet_Filter_Entry_Destroy(rest);

    /* An entry with every text and a VPN-community list goes with its filter. */
    RtrT_Packet_Filter_Entry *full = web_entry();
    // Walks over the addresses of the text fields and gives each its own copy. One shared string
    // would be released many times, while with separate copies a field forgotten by the destroy
    // leaves a block behind that the fixture counts.
    for (char **t : {&full->protocol_object_group, &full->src_network_object_group, &full->dst_network_object_group,
                     &full->src_port_service_object_group, &full->dst_port_service_object_group, &full->source_interface,
                     &full->either_port_service_object_group, &full->source_zone, &full->destination_zone, &full->tunnel_name,
                     &full->src_dynamic_ip_pool_id, &full->nat_address, &full->term, &full->ip_option_value})
        *t = prg_string_copy("x");
    full->vpn_community_lptr = prg_list_create();
    // The null at the end closes the variable argument list; two names are appended.
    prg_list_strings_append(full->vpn_community_lptr, "MyIntranet", "Remote", nullptr);
    Rtr_Packet_Filter_Insert(f, full);
    Rtr_Packet_Filter_Destroy(g);
    Rtr_Packet_Filter_Destroy(nullptr);
    // Takes the fetched filter with it, and through the filter the full entry inserted above.
    Rtr_Description_Destroy(desc);
}
