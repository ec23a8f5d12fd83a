/* Shared string, data-rate, subnet-name and scratch-memory helpers. */
#include <cstring>

#include <gtest/gtest.h>

#include "core/rtr_string.h"
#include "prg_ip.h"

// The two matchers both ignore case but differ on absent texts: two nulls match only under the
// possible_empty form. Null and an empty text are not the same there, so that pair gives 0.
TEST(RtrString, MatchesTreatNullAndCaseAsStated) {
    EXPECT_EQ(rtr_string_match_nonempty(nullptr, nullptr), 0);
    EXPECT_EQ(rtr_string_match_nonempty("", ""), 1);
    EXPECT_EQ(rtr_string_match_nonempty("FastEthernet0/1", "fastethernet0/1"), 1);
    EXPECT_EQ(rtr_string_match_nonempty("a", nullptr), 0);
    EXPECT_EQ(rtr_string_match_possible_empty(nullptr, nullptr), 1);
    EXPECT_EQ(rtr_string_match_possible_empty(nullptr, ""), 0);
    EXPECT_EQ(rtr_string_match_possible_empty("FastEthernet0/1", "fastethernet0/1"), 1);
    EXPECT_EQ(rtr_string_match_possible_empty("a", "b"), 0);
}

// Line names such as "T1" must match in case, so "t1" gives 0, while unit texts may come in either
// case. A number without a unit counts as bits per second, and unreadable, empty or null text
// gives 0.
TEST(RtrString, RateFromText) {
    struct Case {
        const char *text;
        double bps;
    } cases[] = {
        {"T1", 1544000},
        {"t1", 0},
        {"DS1", 1544000},
        {"OC3", 155520000},
        {"SONET/OC192", 9510912000.0},
        // Regression: "64 kbps" was read as 64 bit/s and a bare "64000" as 0.
        {"100 Mbps", 1e8},
        {"100Mbps", 1e8},
        {"64 kbps", 64000},
        {"1.5 G", 1.5e9},
        {"64000", 64000},
        {"100 mbps", 1e8},
        {"1 gbps", 1e9},
        {" 56000 ", 56000},
        {"64000 bps", 64000},
        {"2 T", 2e12},
        {"1 P", 1e15},
        {"fast", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_DOUBLE_EQ(rtr_data_rate_value_from_symbol(c.text), c.bps);
    }
}

// Returns 1 when the rate has a line name and 0 when it is written as a number with a unit, as
// 64001 becomes "64.001 Kbps".
TEST(RtrString, TextFromRate) {
    struct Case {
        double bps;
        const char *text;
        int ret;
    } cases[] = {
        {2048000, "E1", 1},     {1544000, "T1", 1},      {44736000, "T3", 1}, {1e8, "100 Mbps", 0},
        {1.5e6, "1.5 Mbps", 0}, {0, "<unspecified>", 0}, {500, "500 bps", 0}, {64001, "64.001 Kbps", 0},
        {2.5e9, "2.5 Gbps", 0}, {3e12, "3 Tbps", 0},     {4e15, "4 Pbps", 0}, {1.2345678e300, "1.2346e+285 Pbps", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The longest expected text, "1.2346e+285 Pbps", has 16 characters, so 17 bytes hold it
        // with its terminator.
        char buf[17];
        EXPECT_EQ(rtr_data_rate_symbol_from_value(c.bps, buf), c.ret);
        EXPECT_STREQ(buf, c.text);
    }
    char untouched[17] = "keep";
    // A negative rate writes nothing, so a caller must not expect the buffer to be filled.
    EXPECT_EQ(rtr_data_rate_symbol_from_value(-1.0, untouched), 0);
    EXPECT_STREQ(untouched, "keep");
}

TEST(RtrString, SubnetFromName) {
    uint32_t addr = 1, mask = 1;
    // Underscores separate the four numbers, and /24 sets the top 24 bits, giving 0xffffff00.
    rtr_subnet_address_from_name("net_10_1_2_0/24", &addr, &mask);
    EXPECT_EQ(addr, prg_ip_address_string_to_value("10.1.2.0"));
    EXPECT_EQ(mask, 0xffffff00u);
    // Without a length the mask is written as 0, not left at its former value.
    rtr_subnet_address_from_name("10_1_2_0", &addr, &mask);
    EXPECT_EQ(addr, 0x0a010200u);
    EXPECT_EQ(mask, 0u);
    // Starting from 7 shows that a name without an address really sets both results to 0.
    addr = mask = 7;
    rtr_subnet_address_from_name("no digits here", &addr, &mask);
    EXPECT_EQ(addr, 0u);
    EXPECT_EQ(mask, 0u);
    // A name longer than the working buffer is read up to its limit, never past it.
    std::string long_name = "net_10_1_2_0/24" + std::string(2000, 'x');
    rtr_subnet_address_from_name(long_name.c_str(), &addr, &mask);
    EXPECT_EQ(addr, 0x0a010200u);
}

// Allocation works only between init and free; outside that span it returns null.
TEST(RtrString, MemoryContextLifecycle) {
    EXPECT_EQ(rtr_mem_context_alloc(16), nullptr);
    int64_t before = prg_mem_general_live_count();
    EXPECT_EQ(rtr_mem_context_init(), 1);
    // The 0 says that a context already exists.
    EXPECT_EQ(rtr_mem_context_init(), 0);
    void *a = rtr_mem_context_alloc(32);
    // A request for zero bytes still yields a block.
    void *b = rtr_mem_context_alloc(0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    rtr_mem_context_free(); // every block and the list go in one call
    EXPECT_EQ(prg_mem_general_live_count(), before);
    // A second free does nothing and leaves the context closed.
    rtr_mem_context_free();
    EXPECT_EQ(rtr_mem_context_alloc(16), nullptr);
}

TEST(RtrString, UniqueAppendIsCaseSensitiveAndKeepsPointer) {
    PrgT_List *list = prg_list_create();
    // The two lower-case arrays have equal text at different addresses, so the check on position 1
    // can tell that lower1 itself was stored.
    char upper[] = "A", lower1[] = "a", lower2[] = "a";
    EXPECT_EQ(rtr_add_unique_str_to_list(upper, list), 1);
    EXPECT_EQ(rtr_add_unique_str_to_list(lower1, list), 1);
    EXPECT_EQ(rtr_add_unique_str_to_list(lower2, list), 0);
    EXPECT_EQ(prg_list_access(list, 1), static_cast<void *>(lower1));
    EXPECT_EQ(rtr_add_unique_str_to_list(nullptr, list), 0);
    EXPECT_EQ(rtr_add_unique_str_to_list(upper, nullptr), 0);
    // The entries are arrays on the stack, so the list must not release them.
    prg_list_destroy(list, 0);
}
