/* IP access lists the stand-in plugins build into packet filters: IOS numbered "access-list N"
 * (standard and extended) and "ip access-list standard|extended NAME" blocks, and the extended
 * lists of a real sample configuration. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_prefix_filter.h"
#include "run/rtr_description_lists.h"
#include "support/messages.h"

namespace {

// Builds router devices from small configuration texts and checks the access lists that come out
// as records, with this helper packing four octets into a 32-bit address, first octet highest.
// Each test hands a text to the fixture's make(), which parses it, builds the device and returns
// its router description; lookups by list label then give entries to compare. Standard lists are
// found as prefix filters, extended ones as packet filters. The group tests turn whole lists into
// text rows and compare them in order. Messages pile up between builds, so tests that count them
// clear them before calling make().
constexpr uint32_t ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return (a << 24) | (b << 16) | (c << 8) | d; }

// Holds the devices a test builds and the lookups it needs. The tests keep plain pointers into the
// built records and free nothing themselves; the fixture releases the devices when the test is
// over.
class AclRecordsBuildTest : public PoolBalanceTest {
protected:
    // Runs before each test body, so the default values are set up before make() builds a device.
    void SetUp() override { rdv_default_values_init(); }
    // Runs even when an ASSERT has left the test body early, so a failed test still gives its
    // devices back. Pointers obtained from make() must not outlive this call.
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // The parser is given the text alone; the name "r.cfg" goes to the builder, and tests look for
    // it in the messages. A failed build is recorded with EXPECT because ASSERT can't be used in a
    // function that returns a value. The caller gets nullptr and has to stop there itself, which
    // the tests do with ASSERT_NE.
    RtrT_Router_Desc *make(const std::string &text) {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        EXPECT_NE(device, nullptr);
        if (device == nullptr) return nullptr;
        // Stored before the router description is handed out, so the device is released whatever
        // the caller does next.
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }
    // Gives the packet filter labels in the order of the records' list. Standard lists don't show
    // up here, so an exact comparison also proves that no standard list became a packet filter.
    static std::vector<std::string> labels(const RtrT_Router_Desc *d) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(d->packet_filter_lptr); ++i)
            out.emplace_back(static_cast<RtrT_Packet_Filter *>(prg_list_access(d->packet_filter_lptr, i))->label);
        return out;
    }
    /* Entry i of the standard list `label` (a prefix filter marked "access-list"). */
    static const RtrT_Prefix_Filter_Entry *std_entry(RtrT_Router_Desc *d, const char *label, int32_t i) {
        // A standard list that isn't found gives nullptr, as does an index past the last entry.
        // Tests use the latter to prove where a list ends, so a nullptr alone doesn't tell which
        // of the two happened.
        RtrT_Prefix_Filter *f = Rtr_Description_Prefix_Filter_By_Label_Access(d, label, "access-list");
        return f ? static_cast<const RtrT_Prefix_Filter_Entry *>(prg_list_access(f->entry_lptr, i)) : nullptr;
    }
    // Finds the filter by label on each call and returns one row. Index i counts built rows and
    // not configuration lines, since one line can give several rows or none. For an existing list
    // without rows, index 0 is expected to give nullptr.
    static const RtrT_Packet_Filter_Entry *entry(RtrT_Router_Desc *d, const char *label, int32_t i) {
        return Rtr_Packet_Filter_Access(Rtr_Description_Packet_Filter_By_Label_Access(d, label), i);
    }
    // Number of built rows of a packet filter, which can differ from the number of lines written
    // for the list.
    static int32_t size(RtrT_Router_Desc *d, const char *label) {
        return Rtr_Packet_Filter_Num_Entries_Get(Rtr_Description_Packet_Filter_By_Label_Access(d, label));
    }

private:
    // Each device built in the current test, kept until TearDown. Tests that call make() in a loop
    // gather many here, and none is released between rounds.
    std::vector<RtrT_Device *> devices_;
};

// Lines of lists 10 and 101 are mixed on purpose: entries have to be gathered by list number while
// their order within each list stays as written.
TEST_F(AclRecordsBuildTest, NumberedStandardAndExtendedEntries) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "access-list 10 permit 10.1.1.0 0.0.0.255\n"
                               "access-list 10 deny 192.168.1.5 log\n"
                               "access-list 101 remark web servers\n"
                               "access-list 101 permit tcp 10.0.0.0 0.255.255.255 host 192.0.2.10 eq www 443 established\n"
                               "access-list 10 deny any\n"
                               "access-list 101 deny udp any range 1000 1999 any gt 1023 log-input\n"
                               "access-list 101 permit icmp any any echo-reply\n"
                               "access-list 101 permit icmp any any 3 4\n"
                               "access-list 101 permit igmp any any host-report\n"
                               "access-list 101 permit 89 any any dscp ef precedence critical tos max-throughput fragments\n"
                               "access-list 101 permit ospf any any log\n"
                               "access-list 101 permit ospf any any time-range never log\n"
                               "access-list 700 permit 0000.1111.2222 0000.0000.0000\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(labels(d), (std::vector<std::string>{"101"})); // standard 10 is no packet filter; MAC list 700 skipped
    // the entry that holds only within a time range is left out (the model has no place for it);
    // "eq www 443" is one entry per port
    ASSERT_EQ(size(d, "101"), 8);

    // The standard list keeps its wildcards as written: "any" is every address, no host 0.0.0.0.
    const RtrT_Prefix_Filter_Entry *s0 = std_entry(d, "10", 0);
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ(s0->action, RTRC_ACTION_PERMIT);
    EXPECT_EQ(s0->ip_address.value, ip(10, 1, 1, 0));
    // In a standard list the mask is the wildcard itself: a 0 bit must match and a 1 bit is
    // ignored. Packet filter rows checked further down hold the opposite form.
    EXPECT_EQ(s0->ip_address.mask, ip(0, 0, 0, 255));
    const RtrT_Prefix_Filter_Entry *s1 = std_entry(d, "10", 1);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->ip_address.mask, 0u); // an address without wildcard is a host
    EXPECT_EQ(s1->log, 1);
    const RtrT_Prefix_Filter_Entry *s2 = std_entry(d, "10", 2);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->action, RTRC_ACTION_DENY);
    EXPECT_EQ(s2->ip_address.value, 0u);
    EXPECT_EQ(s2->ip_address.mask, 0xFFFFFFFFu);
    // The list ends after three entries, so lines of the other lists did not slip into it.
    EXPECT_EQ(std_entry(d, "10", 3), nullptr);

    // Rows 0 and 1 come from the same line and differ in the destination port alone: 80 for www in
    // the first, 443 in the second. Everything else is repeated on both.
    for (int32_t i : {0, 1}) {
        const RtrT_Packet_Filter_Entry *e0 = entry(d, "101", i);
        EXPECT_EQ(e0->protocol.number, 6);
        EXPECT_EQ(e0->source_address.mask, ip(255, 0, 0, 0));
        EXPECT_EQ(e0->destination_address.value, ip(192, 0, 2, 10));
        EXPECT_EQ(e0->destination_address.mask, 0xFFFFFFFFu);
        ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(e0), 1);
        EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e0, 0)->port_number, i == 0 ? 80 : 443);
        EXPECT_EQ(e0->established, 1);
    }

    // From here on the variable's number counts the built source lines from 0, while the index
    // counts rows. The two-port line has shifted the rows by one, so e1 is row 2 and e5 is row 6.
    const RtrT_Packet_Filter_Entry *e1 = entry(d, "101", 2);
    // A range is held as two strict comparisons that have to be true together: 1000 to 1999
    // becomes "greater than 999" and "less than 2000". The lower bound is stored first.
    ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(e1), 2); // range 1000 1999
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(e1, 0)->port_operator, RTRC_PORT_OP_GT);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(e1, 0)->port_number, 999);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(e1, 1)->port_operator, RTRC_PORT_OP_LT);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(e1, 1)->port_number, 2000);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(e1, 0)->port_number, 1023);
    // "log" gives 1 and "log-input" gives 2, so the field isn't a plain yes or no.
    EXPECT_EQ(e1->log, 2);

    // Type 0 is a real value here, echo-reply. A check that took 0 to mean "not given" would lose
    // this condition.
    EXPECT_EQ(entry(d, "101", 3)->icmp_type, 0);
    EXPECT_EQ(entry(d, "101", 4)->icmp_type, 3);
    EXPECT_EQ(entry(d, "101", 4)->icmp_code, 4);
    EXPECT_EQ(entry(d, "101", 5)->igmp_type, -3);
    const RtrT_Packet_Filter_Entry *e5 = entry(d, "101", 6);
    // A protocol written as a number keeps that number, so 89 stays 89, while the word "ospf" in
    // the next row gets the records' own code 81.
    EXPECT_EQ(e5->protocol.number, 89);
    EXPECT_EQ(e5->dscp_given, 1);
    // Names are stored as their numbers: ef is DSCP 46, critical is precedence 5 and
    // max-throughput is TOS 4. Each value has a separate "given" field that tells whether the
    // entry set it.
    EXPECT_EQ(e5->dscp, 46);
    EXPECT_EQ(e5->precedence_given, 1);
    EXPECT_EQ(e5->precedence, 5);
    EXPECT_EQ(e5->tos_given, 1);
    EXPECT_EQ(e5->tos, 4);
    EXPECT_EQ(e5->fragments, 1);
    EXPECT_EQ(entry(d, "101", 7)->protocol.number, 81); // the records' code of OSPF
    EXPECT_EQ(entry(d, "101", 7)->log, 1);
}

// Covers sequence numbers before the action, a remark between entries, a list with no entry, and
// "ip access-list logging", which begins like a list header but must not create a list.
TEST_F(AclRecordsBuildTest, NamedBlocksKeepTheirEntriesAndEmptyLists) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "ip access-list standard MGMT\n"
                               " 10 permit host 10.9.9.9\n"
                               " remark nobody else\n"
                               " 20 deny any log\n"
                               "ip access-list extended EMPTY\n"
                               "ip access-list extended EDGE\n"
                               " permit tcp any eq bgp host 10.0.0.1\n"
                               " deny ip any any\n"
                               "ip access-list logging interval 10\n"
                               "interface Ethernet0\n"
                               " ip address 10.0.0.2 255.255.255.0\n"
                               " ip access-group EDGE in\n");
    ASSERT_NE(d, nullptr);
    // MGMT is missing because it is a standard list. EMPTY is present although nothing follows its
    // header, and no label comes from the logging line.
    EXPECT_EQ(labels(d), (std::vector<std::string>{"EMPTY", "EDGE"}));
    // Entry 1 is "20 deny any log": the remark between the two entries takes no index. It is
    // asserted first because the lines below read through these pointers.
    ASSERT_NE(std_entry(d, "MGMT", 1), nullptr);
    EXPECT_EQ(std_entry(d, "MGMT", 0)->ip_address.value, ip(10, 9, 9, 9));
    EXPECT_EQ(std_entry(d, "MGMT", 1)->log, 1);
    // The labels checked above already show that EMPTY exists, so this 0 means a list without rows
    // and not a failed lookup.
    EXPECT_EQ(size(d, "EMPTY"), 0);
    ASSERT_EQ(size(d, "EDGE"), 2);
    // "eq bgp" stands directly after the source address, so port 179 belongs to the source
    // comparisons and not to the destination.
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(entry(d, "EDGE", 0), 0)->port_number, 179);
    // The word "ip" is held as code 135 in the records. The group tests below show the same number
    // as "proto 135" on rows that match any IP protocol.
    EXPECT_EQ(entry(d, "EDGE", 1)->protocol.number, 135);
}

// Unreadable entries are reported with the file and line and passed over; the rest of the list
// is built.
TEST_F(AclRecordsBuildTest, BadEntriesAreReportedAndPassedOver) {
    const char *bad[][2] = {
        {"access-list 101 permit tcp any", "unreadable destination"},
        {"access-list 101 permit bogus any any", "unknown protocol"},
        {"access-list 101 permit ip 10.0.0.0 any", "unreadable source"},
        {"access-list 101 permit tcp any any eq", "unreadable destination port"},
        {"access-list 101 permit tcp any any range 20 10", "unreadable destination port"},
        {"access-list 101 permit tcp any any eq no-such-port", "unreadable destination port"},
        {"access-list 101 permit ip 300.0.0.1 0.0.0.0 any", "unreadable source"},
        {"access-list 101 allow ip any any", "expected permit or deny"},
        {"access-list 10 permit nonsense", "expected any, host ADDRESS or ADDRESS [WILDCARD]"},
        {"access-list 101", "missing entry"},
    };
    for (const auto &row : bad) {
        SCOPED_TRACE(row[0]);
        // Messages of the previous row would otherwise count towards this one and break the check
        // for exactly one message.
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(std::string("hostname r1\n") + row[0] + "\naccess-list 101 deny ip any any\n");
        ASSERT_NE(d, nullptr);
        // Only the closing deny is left. This holds for the faulty line of list 10 as well, since
        // list 101 then has no other line.
        EXPECT_EQ(size(d, "101"), 1);
        const std::vector<std::string> m = message_entries();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find("(r.cfg)"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("line 2:"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find(row[1]), std::string::npos) << m[0];
    }
}

// IP options and TCP flags of extended entries: "option" keeps the option as written, "match-all"
// every SYN and ACK flag, "match-any" and a bare flag word one flag; an entry whose flags have no
// place (another flag, any one of several) is left out and reported at its line: written without
// them it would match every TCP packet.
TEST_F(AclRecordsBuildTest, IpOptionsAndTcpFlagsOfExtendedEntries) {
    // One entry and what should be read from it. In syn and ack, 1 means the flag must be set, 0
    // that it must be clear, and -1 that the entry says nothing about it. For rows with a reported
    // text these two are not compared, because there is no entry to look at.
    struct Case {
        const char *entry;
        const char *option; /* nullptr: none read */
        int32_t syn, ack;
        const char *reported; /* nullptr: nothing; else the entry is left out */
    } const cases[] = {
        {"permit ip any any option record-route", "record-route", -1, -1, nullptr},
        {"deny ip any host 10.0.0.1 option 7 log", "7", -1, -1, nullptr},
        {"permit tcp any any match-all +syn -ack", nullptr, 1, 0, nullptr},
        {"permit tcp any any eq 22 match-any +ack", nullptr, -1, 1, nullptr},
        {"permit tcp any any syn", nullptr, 1, -1, nullptr},
        {"permit tcp any any match-all -syn +ack +fin", nullptr, 0, 1,
         "left out: condition not representable (match-all -syn +ack +fin)"},
        {"permit tcp any any match-any +syn +ack", nullptr, -1, -1,
         "left out: condition not representable (match-any +syn +ack)"},
        {"permit tcp any any ack rst", nullptr, -1, -1, "left out: condition not representable (ack rst)"},
        {"permit tcp any any rst", nullptr, -1, -1, "left out: condition not representable (rst)"},
        {"permit ip any any option", nullptr, -1, -1, "left out: condition not representable (option)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(std::string("hostname r1\nip access-list extended FLAGS\n ") + c.entry + "\n");
        ASSERT_NE(d, nullptr);
        const RtrT_Packet_Filter_Entry *e = entry(d, "FLAGS", 0);
        if (c.reported != nullptr) {
            EXPECT_EQ(e, nullptr) << "the entry is left out";
            /* the list's one entry left out: the list filters nothing */
            const std::vector<std::string> m = message_entries();
            // Two messages are due: one for the entry left out, and one saying that the list now
            // filters nothing because that was its only entry. The order matters, as they are
            // checked by position.
            ASSERT_EQ(m.size(), 2u);
            EXPECT_NE(m[0].find("line 3: ip access-list extended FLAGS: " + std::string(c.reported)), std::string::npos) << m[0];
            EXPECT_NE(m[1].find("line 3: ip access-list extended FLAGS: filtering nothing"), std::string::npos) << m[1];
            // Nothing was built for this case, so the field checks below would read through a null
            // pointer.
            continue;
        }
        ASSERT_NE(e, nullptr) << "the entry is read";
        // The field holds 1 when an option was read and -1 when not, so testing it as a plain
        // truth value would take both as yes.
        EXPECT_EQ(e->ip_option_present, c.option ? 1 : -1);
        // EXPECT_STREQ treats two null pointers as equal and a null pointer as different from an
        // empty string, so cases without an option need no branch of their own.
        EXPECT_STREQ(e->ip_option_value, c.option);
        EXPECT_EQ(e->tcp_syn, c.syn);
        EXPECT_EQ(e->tcp_ack, c.ack);
        const std::vector<std::string> m = message_entries();
        // The streamed part is evaluated only when the check fails, and then the list has at least
        // one message, so front() is valid.
        EXPECT_TRUE(m.empty()) << m.front();
    }
}

// Named ports, ranges, comparisons, ICMP names and options are all kept.
TEST_F(AclRecordsBuildTest, ExtendedEntriesWithNamedPortsAndOptionsAreKept) {
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "ip access-list extended EDGE\n"
                               " permit tcp any host 10.0.0.1 eq ssh\n"
                               " permit tcp any any eq www log\n"
                               " permit tcp any any neq telnet\n"
                               " permit udp any lt 1024 any gt 1023\n"
                               " permit tcp any any established\n"
                               " permit icmp any any host-unreachable\n"
                               " permit icmp any any packet-too-big\n"
                               " deny ip any any log-input\n"
                               " permit tcp any any range 0 99\n"
                               " permit udp any range 1024 65535 any\n");
    ASSERT_NE(d, nullptr);
    // No message at all is expected: each keyword in this list has a place in the records, so
    // nothing may be dropped or reported.
    EXPECT_TRUE(message_entries().empty());
    ASSERT_EQ(size(d, "EDGE"), 10);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(entry(d, "EDGE", 0), 0)->port_number, 22);
    EXPECT_EQ(entry(d, "EDGE", 1)->log, 1);
    // "neq telnet" stays a single comparison with its own operator; it is not split into a lower
    // and an upper range.
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(entry(d, "EDGE", 2), 0)->port_operator,
              RTRC_PORT_OP_NEQ);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(entry(d, "EDGE", 3), 0)->port_operator, RTRC_PORT_OP_LT);
    EXPECT_EQ(entry(d, "EDGE", 4)->established, 1);
    // ICMP names stand for a type and a code together: host-unreachable is type 3 code 1, and
    // packet-too-big is type 3 code 4.
    EXPECT_EQ(entry(d, "EDGE", 5)->icmp_type, 3);
    EXPECT_EQ(entry(d, "EDGE", 5)->icmp_code, 1);
    EXPECT_EQ(entry(d, "EDGE", 6)->icmp_code, 4);
    EXPECT_EQ(entry(d, "EDGE", 7)->log, 2);
    // A range that starts at port 0 or ends at 65535 has one bound: no comparison with port -1
    // or 65536, which no row can show.
    const RtrT_Packet_Filter_Entry *low = entry(d, "EDGE", 8);
    // "range 0 99" leaves only "less than 100", since each port number is at least 0. In the same
    // way "range 1024 65535" below leaves only "greater than 1023".
    ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(low), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(low, 0)->port_operator, RTRC_PORT_OP_LT);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(low, 0)->port_number, 100);
    const RtrT_Packet_Filter_Entry *high = entry(d, "EDGE", 9);
    ASSERT_EQ(Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(high), 1);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(high, 0)->port_operator, RTRC_PORT_OP_GT);
    EXPECT_EQ(Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(high, 0)->port_number, 1023);
}

/* A row as "SRC/MASK > DST/MASK proto P [sport] [dport] [icmp T]", masks dotted: what a reader
 * of the table checks at a glance. */
std::string row_text(const RtrT_Packet_Filter_Entry *e) {
    // Writes the four octets from highest to lowest. The first needs no "& 255" because shifting a
    // 32-bit value right by 24 leaves just eight bits.
    auto dotted = [](uint32_t v) {
        return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
               std::to_string(v & 255);
    };
    // Puts "s" or "d" before each comparison in stored order, so a source range 1000 to 2000 reads
    // " sgt999 slt2001". Without comparisons the result is empty, and the row shows nothing for
    // that side.
    auto ports = [](const RtrT_Packet_Filter_Entry *x, bool source) {
        std::string out;
        const int32_t n = source ? Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(x)
                                 : Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(x);
        for (int32_t k = 0; k < n; ++k) {
            const RtrT_Port_Comparison *c = source ? Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(x, k)
                                                   : Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(x, k);
            // Indexed directly by the operator's number, so the order of the names has to follow
            // the RTRC_PORT_OP values: 1 is eq, 2 gt, 3 lt, 4 neq. A new or renumbered operator
            // needs a change here too.
            static const char *const ops[] = {"?", "eq", "gt", "lt", "neq"};
            out += std::string(source ? " s" : " d") + ops[c->port_operator] + std::to_string(c->port_number);
        }
        return out;
    };
    std::string s = dotted(e->source_address.value) + "/" + dotted(e->source_address.mask) + " > " +
                    dotted(e->destination_address.value) + "/" + dotted(e->destination_address.mask) + " proto " +
                    std::to_string(e->protocol.number) + ports(e, true) + ports(e, false);
    // A type below 0 means that none was given, while 0 is a valid type and is printed. The ICMP
    // code isn't shown, so rows that differ only in code look the same.
    if (e->icmp_type >= 0) s += " icmp " + std::to_string(e->icmp_type);
    return s;
}

// Gives the rows in list order. A label that isn't found gives an empty vector, just like a list
// without rows, so an expected empty result would not prove that the list exists.
std::vector<std::string> rows_of(RtrT_Router_Desc *d, const char *label) {
    std::vector<std::string> out;
    const RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Access(d, label);
    for (int32_t i = 0; f != nullptr && i < Rtr_Packet_Filter_Num_Entries_Get(f); ++i)
        out.push_back(row_text(Rtr_Packet_Filter_Access(f, i)));
    return out;
}

// IOS network and service object groups named in an entry become one row per combination of
// their members: hosts, masks, prefixes, address ranges (as the prefixes that cover them
// exactly), nested groups, and services of every form; a group may be defined after the list.
TEST_F(AclRecordsBuildTest, IosObjectGroupsBecomeOneRowPerMemberCombination) {
    // Cleared so that the single message counted below can only come from this build.
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "object-group network CLIENTS\n"
                               " description branch hosts\n"
                               " host 10.0.0.1\n"
                               " 10.1.0.0 255.255.0.0\n"
                               " range 10.2.0.1 10.2.0.3\n"
                               " group-object LAB\n"
                               "object-group network LAB\n"
                               " 192.168.5.0/24\n"
                               "object-group network SERVERS\n"
                               " host 10.9.9.9\n"
                               "ip access-list extended EDGE\n"
                               " permit tcp object-group CLIENTS object-group SERVERS eq 443 log\n"
                               " permit object-group WEB any host 10.9.9.9\n"
                               " deny ip any any\n"
                               "object-group service WEB\n"
                               " tcp eq www\n"
                               " tcp-udp eq domain\n"
                               " udp source range 1000 2000 eq 53\n"
                               " icmp echo\n"
                               " ospf\n"
                               " 47\n");
    ASSERT_NE(d, nullptr);
    // The group's description has no place in the model (the groups live on in the rows only).
    const std::vector<std::string> m = message_entries();
    // Exactly one message also shows that the groups used before their definition, LAB inside
    // CLIENTS and WEB inside the list, were found without complaint.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 3: object-group CLIENTS: description of an object group has no place in the model"),
              std::string::npos)
        << m[0];
    const std::vector<std::string> expected = {
        "10.0.0.1/255.255.255.255 > 10.9.9.9/255.255.255.255 proto 6 deq443",
        "10.1.0.0/255.255.0.0 > 10.9.9.9/255.255.255.255 proto 6 deq443",
        "10.2.0.1/255.255.255.255 > 10.9.9.9/255.255.255.255 proto 6 deq443", // 10.2.0.1 - 10.2.0.3
        "10.2.0.2/255.255.255.254 > 10.9.9.9/255.255.255.255 proto 6 deq443",
        "192.168.5.0/255.255.255.0 > 10.9.9.9/255.255.255.255 proto 6 deq443",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 6 deq80",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 6 deq53",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 17 deq53",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 17 sgt999 slt2001 deq53",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 1 icmp 8",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 81",
        "0.0.0.0/0.0.0.0 > 10.9.9.9/255.255.255.255 proto 47",
        "0.0.0.0/0.0.0.0 > 0.0.0.0/0.0.0.0 proto 135",
    };
    EXPECT_EQ(rows_of(d, "EDGE"), expected);
    // The entry's own settings stay on every row; no group name is left behind.
    for (int32_t i = 0; i < 5; ++i) {
        // Rows 0 to 4 come from the first entry, which has "log". The setting has to be copied to
        // each of them, not just to the first.
        EXPECT_EQ(entry(d, "EDGE", i)->log, 1);
        EXPECT_EQ(entry(d, "EDGE", i)->src_network_object_group, nullptr);
    }
    // Row 5 is the first one made from WEB. Its protocol and port were filled in from the group's
    // member, so no reference to the service group remains.
    EXPECT_EQ(entry(d, "EDGE", 5)->protocol_object_group, nullptr);
}

// NX-OS lists ("ip access-list NAME", sequence numbers, A/LEN) and their address and port groups
// ("addrgroup", "portgroup"), address group members with a wildcard.
TEST_F(AclRecordsBuildTest, NxosAddressAndPortGroupsBecomeRows) {
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make("hostname n1\n"
                               "object-group ip address INSIDE\n"
                               "  10 host 10.0.0.1\n"
                               "  20 10.1.0.0/16\n"
                               "  30 10.3.0.0 0.0.255.255\n"
                               "object-group ip port WEB\n"
                               "  10 eq 80\n"
                               "  20 range 8000 8080\n"
                               "object-group ip address DC\n"
                               "  10 172.16.0.0/12\n"
                               "ip access-list FROM-INSIDE\n"
                               "  statistics per-entry\n"
                               "  10 permit tcp addrgroup INSIDE addrgroup DC portgroup WEB\n"
                               "  20 permit udp 10.0.0.0/8 portgroup WEB any\n"
                               "  30 deny ip any any log\n"
                               "interface Ethernet1/1\n"
                               "  ip access-group FROM-INSIDE in\n");
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> expected = {
        "10.0.0.1/255.255.255.255 > 172.16.0.0/255.240.0.0 proto 6 deq80",
        "10.0.0.1/255.255.255.255 > 172.16.0.0/255.240.0.0 proto 6 dgt7999 dlt8081",
        "10.1.0.0/255.255.0.0 > 172.16.0.0/255.240.0.0 proto 6 deq80",
        "10.1.0.0/255.255.0.0 > 172.16.0.0/255.240.0.0 proto 6 dgt7999 dlt8081",
        "10.3.0.0/255.255.0.0 > 172.16.0.0/255.240.0.0 proto 6 deq80",
        "10.3.0.0/255.255.0.0 > 172.16.0.0/255.240.0.0 proto 6 dgt7999 dlt8081",
        "10.0.0.0/255.0.0.0 > 0.0.0.0/0.0.0.0 proto 17 seq80",
        "10.0.0.0/255.0.0.0 > 0.0.0.0/0.0.0.0 proto 17 sgt7999 slt8081",
        "0.0.0.0/0.0.0.0 > 0.0.0.0/0.0.0.0 proto 135",
    };
    EXPECT_EQ(rows_of(d, "FROM-INSIDE"), expected);
    // Row 8 is the last of the nine and belongs to "30 deny ip any any log"; the eight before it
    // come from the two permits.
    EXPECT_EQ(entry(d, "FROM-INSIDE", 8)->log, 1);
    // The list's counters have no place in the model: said, with the line.
    const std::vector<std::string> m = message_entries();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 12: ip access-list FROM-INSIDE: statistics not read: the model has no place for them"),
              std::string::npos)
        << m[0];
}

// IOS-XR lists ("ipv4 access-list NAME", protocol "ipv4") and their groups ("object-group network
// ipv4 NAME" nesting with "object-group", "object-group port NAME"; "net-group", "port-group").
TEST_F(AclRecordsBuildTest, IosXrListsAndTheirGroupsBecomeRows) {
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make("hostname xr1\n"
                               "object-group network ipv4 SRV\n"
                               " host 192.0.2.1\n"
                               " object-group MORE\n"
                               "!\n"
                               "object-group network ipv4 MORE\n"
                               " 192.0.2.64/26\n"
                               "!\n"
                               "object-group port WEB\n"
                               " eq www\n"
                               "!\n"
                               "ipv4 access-list EDGE-IN\n"
                               " 10 remark servers\n"
                               " 20 permit tcp 10.0.0.0 0.255.255.255 net-group SRV port-group WEB\n"
                               " 30 deny ipv4 any any\n"
                               "!\n"
                               "interface GigabitEthernet0/0/0/0\n"
                               " ipv4 address 10.64.0.1 255.255.255.0\n");
    ASSERT_NE(d, nullptr);
    // The remark has no place in the model: reported with its line.
    const std::vector<std::string> m = message_entries();
    // The remark is the only thing reported. The "!" lines between the groups, the nested group
    // defined after its user and the interface block must all pass without a message.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 13: ipv4 access-list EDGE-IN remark: not read: the model has no place for it"), std::string::npos)
        << m[0];
    const std::vector<std::string> expected = {
        "10.0.0.0/255.0.0.0 > 192.0.2.1/255.255.255.255 proto 6 deq80",
        "10.0.0.0/255.0.0.0 > 192.0.2.64/255.255.255.192 proto 6 deq80",
        "0.0.0.0/0.0.0.0 > 0.0.0.0/0.0.0.0 proto 135",
    };
    EXPECT_EQ(rows_of(d, "EDGE-IN"), expected);
}

// What cannot be expanded is reported with its file and line, and the rest still imports: an
// undefined group (the entry is not read: a row with "any" in its place would match more than
// the device does), a group nested in itself (followed once), a malformed member (passed over),
// an empty group, and an entry whose groups give more rows than one entry may (the first 256).
TEST_F(AclRecordsBuildTest, ObjectGroupFaultsAreReportedAndTheRestImports) {
    std::string big = "object-group network BIG\n";
    for (int i = 0; i < 20; ++i) big += " host 10.20.0." + std::to_string(i + 1) + "\n";
    Ets_Msg_Entries_Clear();
    // The numbers at the ends of these lines are the line numbers the expected messages name. BIG
    // is appended last so that its twenty-one lines don't move them; a line inserted above means
    // renumbering the messages below.
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "object-group network A\n"                       // 2
                               " host 10.0.0.1\n"                               // 3
                               " group-object B\n"                              // 4
                               "object-group network B\n"                       // 5
                               " host 10.0.0.2\n"                               // 6
                               " group-object A\n"                              // 7
                               " 10.0.0.300 255.255.255.0\n"                    // 8
                               " range 10.0.0.9 10.0.0.1\n"                     // 9
                               " group-object NOWHERE\n"                        // 10
                               "object-group network EMPTY\n"                   // 11
                               "object-group service SVC\n"                     // 12
                               " tcp eq no-such-port\n"                         // 13
                               " udp eq 53\n"                                   // 14
                               "ip access-list extended L\n"                    // 15
                               " permit ip object-group A any\n"                // 16
                               " permit ip object-group MISSING any\n"          // 17
                               " permit ip any object-group EMPTY\n"            // 18
                               " permit object-group SVC any any\n"             // 19
                               " permit ip object-group BIG object-group BIG\n" // 20
                               " deny ip any any\n" +                           // 21
                               big);
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> rows = rows_of(d, "L");
    // Two rows from A and its nested B, one from SVC's remaining good member, 256 from the cut-off
    // entry and one from the closing deny. The entries naming MISSING and EMPTY give none. ASSERT
    // is needed because fixed indices are read next.
    ASSERT_EQ(rows.size(), 2u + 1u + 256u + 1u);
    EXPECT_EQ(rows[0], "10.0.0.1/255.255.255.255 > 0.0.0.0/0.0.0.0 proto 135");
    EXPECT_EQ(rows[1], "10.0.0.2/255.255.255.255 > 0.0.0.0/0.0.0.0 proto 135");
    EXPECT_EQ(rows[2], "0.0.0.0/0.0.0.0 > 0.0.0.0/0.0.0.0 proto 17 deq53");
    EXPECT_EQ(rows[3], "10.20.0.1/255.255.255.255 > 10.20.0.1/255.255.255.255 proto 135");
    // Rows 3 to 258 are the 256 combinations, so this is the last, number 255 counted from 0. With
    // the destination changing fastest, 255 = 12 x 20 + 15, which is the 13th source and the 16th
    // destination.
    EXPECT_EQ(rows[258], "10.20.0.13/255.255.255.255 > 10.20.0.16/255.255.255.255 proto 135");
    EXPECT_EQ(rows.back(), "0.0.0.0/0.0.0.0 > 0.0.0.0/0.0.0.0 proto 135");

    // Joined into one text so that each expected message can be searched for without depending on
    // the order in which groups and entries are worked through.
    std::string all;
    for (const std::string &entry_text : message_entries()) all += entry_text + "\n";
    for (const char *said : {
             "line 7: object-group B: nested group A contains this group; not followed",
             "line 8: object-group B: unreadable member",
             "line 9: object-group B: bad address range",
             "line 10: object-group B: nested group NOWHERE not defined",
             "line 13: object-group SVC: unreadable port",
             "line 17: ip access-list extended L: network object group MISSING not defined; entry not read",
             "line 18: ip access-list extended L: network object group EMPTY has no members; entry not read",
             "line 20: ip access-list extended L: more than 256 combinations of its object groups' members; the first 256 are "
             "read",
         }) {
        // Only the presence of each message is checked; a further message would not fail the test.
        EXPECT_NE(all.find(said), std::string::npos) << said << "\n" << all;
    }
}

// A chain of nested groups is followed 32 levels down: the hosts of the first 33 groups are read,
// and the group nested below that is reported at its line, not followed.
TEST_F(AclRecordsBuildTest, GroupsNestedTooDeepAreReported) {
    // Builds forty groups, G0 to G39, each with one host and, except the last, a reference to the
    // next. Group i takes three lines: its header, its host at 3 + 3i and the nested reference at
    // 4 + 3i.
    std::string text = "hostname r1\n";
    for (int i = 0; i < 40; ++i) { // group i: its header at line 2 + 3i
        text += "object-group network G" + std::to_string(i) + "\n host 10.1.0." + std::to_string(i + 1) + "\n";
        if (i + 1 < 40) text += " group-object G" + std::to_string(i + 1) + "\n";
    }
    text += "ip access-list extended D\n permit ip object-group G0 any\n";
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *d = make(text);
    ASSERT_NE(d, nullptr);
    std::vector<std::string> expected;
    // Host number k belongs to group G(k-1), so 33 rows mean G0 itself and the 32 levels below it.
    // G33 and deeper must add no host.
    for (int k = 1; k <= 33; ++k)
        expected.push_back("10.1.0." + std::to_string(k) + "/255.255.255.255 > 0.0.0.0/0.0.0.0 proto 135");
    EXPECT_EQ(rows_of(d, "D"), expected);
    std::string all;
    for (const std::string &entry_text : message_entries()) all += entry_text + "\n";
    EXPECT_NE(all.find("line 100: object-group G32: groups nested too deep; G33 not followed"), std::string::npos) << all;
    // Since G33 isn't followed, its own reference to G34 is not reached. The limit is reported
    // once, not again for each deeper group.
    EXPECT_EQ(all.find("too deep; G34"), std::string::npos) << all;
}

// Every entry of every access list of the sample networks reaches the records: a count per list
// from the file's own text against the built filters.
TEST_F(AclRecordsBuildTest, EverySampleAccessListEntryIsBuilt) {
    namespace fs = std::filesystem;
    // Walks the whole sample tree, so a file added there is covered without a change here. Its
    // lists must then meet the counting rule used below: one built row for each written entry.
    SHARED_DATA_DIR(samples, "samples");
    int32_t files = 0, lists = 0;
    for (const auto &entry_path : fs::recursive_directory_iterator(samples)) {
        if (!entry_path.is_regular_file()) continue;
        std::ifstream in(entry_path.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // The counting below knows only the IOS way of writing lists, so files in another syntax
        // are passed over.
        if (rtrcfg::detect_syntax(body) != rtrcfg::Syntax::ios) continue;
        // Count per list: numbered "access-list N permit|deny" and indented entries of named blocks.
        std::map<std::string, std::pair<bool, int32_t>> expected; // name -> (standard, entries)
        std::istringstream lines(body);
        std::string line, block;
        bool block_standard = false;
        while (std::getline(lines, line)) {
            // Files with Windows line ends leave a carriage return on each line. Without this an
            // empty line would not look empty.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string x; words >> x;) w.push_back(x);
            // Has to come before the indentation check: "!" stands in the first column and would
            // otherwise close the open block, and the entries after it would go uncounted.
            if (!line.empty() && line[0] == '!') continue; // a comment, also between the entries of a block
            const bool indented = !line.empty() && line[0] == ' ';
            // A line that doesn't begin with a space ends the block, and so does an empty one. The
            // header check follows directly and may open the next block on the same line.
            if (!indented) block.clear();
            if (w.size() >= 4 && !indented && w[0] == "ip" && w[1] == "access-list" &&
                (w[2] == "standard" || w[2] == "extended")) {
                block = w[3];
                block_standard = w[2] == "standard";
                // Registers the list with 0 entries, so a header without entries is still checked.
                // If the same name is opened again, try_emplace leaves the existing count and
                // adding continues.
                expected.try_emplace(block, std::make_pair(block_standard, 0));
            } else if (!block.empty() && indented && !w.empty()) {
                // Skips a leading sequence number, so "10 permit ..." is judged by its second
                // word. The cast is needed because isdigit is undefined for negative char values.
                // Remarks and other block lines are not counted.
                std::size_t k = (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0][0]))) ? 1 : 0;
                if (k < w.size() && (w[k] == "permit" || w[k] == "deny")) ++expected[block].second;
            } else if (w.size() >= 3 && !indented && w[0] == "access-list" && (w[2] == "permit" || w[2] == "deny")) {
                const int n = std::atoi(w[1].c_str());
                // IOS gives the numbers 1 to 99 and 1300 to 1999 to standard IP lists, and 100 to
                // 199 and 2000 to 2699 to extended ones. Other numbers, such as 700 for MAC
                // addresses, are not IP lists and stay out of the count. A word that is no number
                // becomes 0 in atoi and falls outside as well.
                const bool standard = (n >= 1 && n <= 99) || (n >= 1300 && n <= 1999);
                const bool extended = (n >= 100 && n <= 199) || (n >= 2000 && n <= 2699);
                if (standard || extended) {
                    auto &e = expected.try_emplace(w[1], std::make_pair(standard, 0)).first->second;
                    ++e.second;
                }
            }
        }
        // Files without access lists are not built at all, and they don't count towards the files
        // checked at the end.
        if (expected.empty()) continue;
        SCOPED_TRACE(entry_path.path().string());
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(body);
        ASSERT_NE(d, nullptr);
        ++files;
        for (const auto &[name, want] : expected) {
            SCOPED_TRACE(name);
            ++lists;
            // Standard lists are compared as prefix filters and extended ones as packet filters.
            // Counts are compared for equality, so a sample line that gives several rows, such as
            // "eq" with two ports or an object group, would need a matching rule in the counter
            // above.
            if (want.first) {
                RtrT_Prefix_Filter *f = Rtr_Description_Prefix_Filter_By_Label_Access(d, name.c_str(), "access-list");
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(prg_list_size(f->entry_lptr), want.second);
            } else {
                EXPECT_EQ(size(d, name.c_str()), want.second);
            }
        }
        // Equal counts alone don't show that everything was understood, so a message that mentions
        // an access list also fails. Messages about other parts of the sample are accepted.
        for (const std::string &m : message_entries()) EXPECT_EQ(m.find("access-list"), std::string::npos) << m;
    }
    // Without these two checks the test would pass without having compared anything if the folder
    // held no IOS file with a list.
    EXPECT_GT(files, 0);
    EXPECT_GT(lists, 0);
}

// Checks actual values in one sample file, where the test above only compares counts. The expected
// values follow the file's content, so editing the sample means editing them too.
TEST_F(AclRecordsBuildTest, CampusSampleImportsItsExtendedLists) {
    SHARED_DATA_DIR(file, "samples/example-campus/configs/as2border1.cfg");
    std::ifstream in(file);
    // Stops with the path when the file can't be opened; otherwise an empty text would be built
    // and the checks below would fail for a misleading reason.
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    RtrT_Router_Desc *d = make(text.str());
    ASSERT_NE(d, nullptr);
    // The comparison is exact, so a further extended list in the sample, or a change in their
    // order, fails here.
    EXPECT_EQ(labels(d), (std::vector<std::string>{"INSIDE_TO_AS1", "OUTSIDE_TO_INSIDE", "101", "103"}));
    ASSERT_EQ(size(d, "INSIDE_TO_AS1"), 3);
    ASSERT_EQ(size(d, "OUTSIDE_TO_INSIDE"), 3);
    ASSERT_EQ(size(d, "101"), 2);
    const RtrT_Packet_Filter_Entry *a = entry(d, "INSIDE_TO_AS1", 1); // 10.12.11.2 0.0.0.0 10.12.11.1 0.0.0.0
    EXPECT_EQ(a->source_address.value, ip(10, 12, 11, 2));
    EXPECT_EQ(a->source_address.mask, 0xFFFFFFFFu);
    EXPECT_EQ(a->destination_address.value, ip(10, 12, 11, 1));
    const RtrT_Packet_Filter_Entry *o = entry(d, "OUTSIDE_TO_INSIDE", 1); // deny ip any host 2.128.1.101
    EXPECT_EQ(o->action, RTRC_ACTION_DENY);
    // Source "any" is the other extreme: mask 0, where no bit is compared.
    EXPECT_EQ(o->source_address.mask, 0u);
    EXPECT_EQ(o->destination_address.value, ip(2, 128, 1, 101));
    // The destination looks like a network mask but is stored unchanged as an address, with no
    // conversion of its bits.
    EXPECT_EQ(entry(d, "101", 0)->destination_address.value, ip(255, 255, 255, 0));
}

} // namespace
