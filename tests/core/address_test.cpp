/* IPv4 address values: parsing, formatting, masks, ranges, comparisons, list copies. */
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core_pools.h"
#include "prg_ip.h"

namespace {
// Shortens the expected values. It uses the prg_ip conversion, not the module's own, so the two
// are compared with each other.
uint32_t V(const char *t) { return prg_ip_address_string_to_value(t); }
} // namespace

TEST(RtrAddress, StringToValue) {
    struct Case {
        const char *text;
        uint32_t value;
    } cases[] = {
        {"192.168", 0xc0a80000u},
        {"1.2.3.256", 0x01020400u},
        {"1.2.3.300", 0x0102042cu},
        {"10.1", 0x0a010000u},
        {"10.1.1.1/24", 0x0a010101u},
        {"", 0},
        {"abc", 0},
        {"  10.0.0.1", 0x0a000001u},
        {"255.255.255.255", 0xffffffffu},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Rtr_Address_String_To_Value(c.text), c.value);
    }
    EXPECT_EQ(Rtr_Address_String_To_Value(nullptr), 0u);
}

TEST(RtrAddress, Parse) {
    struct Case {
        const char *addr, *mask;
        int ret;
        uint32_t value, mask_value;
    } cases[] = {
        {"10.1.1.1/24", "255.0.0.0", 1, 0x0a010101u, 0xffffff00u},
        {"10.1.1.1/x", nullptr, 0, 0, 0},
        {"10.1.1.1/0", "255.0.0.0", 1, 0x0a010101u, 0xff000000u},
        {"10.1.1.1/40", nullptr, 1, 0x0a010101u, 0xffffffffu},
        {"10.1.1.1", "255.255.0.0", 1, 0x0a010101u, 0xffff0000u},
        {nullptr, "255.255.255.0", 1, 0, 0xffffff00u},
        {"10.1.1.1", nullptr, 1, 0x0a010101u, 0},
    };
    // A prefix in the address text wins over the mask text, so "/24" beats 255.0.0.0. "/0" falls
    // back to the mask text, and "/40" is limited to 32. A prefix that is no number fails and
    // clears both fields.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.addr ? c.addr : "(null)");
        // Starts from 7 so that a field the parser forgot to write, also on failure, would show
        // up.
        RtrT_Address a{7, 7};
        EXPECT_EQ(Rtr_Address_Parse(c.addr, c.mask, &a), c.ret);
        EXPECT_EQ(a.value, c.value);
        EXPECT_EQ(a.mask, c.mask_value);
    }
}

// Regression: an address text longer than the 32-byte working buffer is cut, never overrun.
TEST(RtrAddress, LongAddressTextIsCutSafely) {
    std::string text = "10.1.1.1" + std::string(500, ' ') + "/24";
    RtrT_Address a{};
    EXPECT_EQ(Rtr_Address_Parse(text.c_str(), "255.0.0.0", &a), 1);
    EXPECT_EQ(a.value, 0x0a010101u);
    EXPECT_EQ(a.mask, 0xff000000u); // the "/24" lies beyond the buffer
    EXPECT_EQ(Rtr_Address_Cmp_Addrs(text.c_str(), "255.0.0.0", &a), 1);
}

TEST(RtrAddress, MasksAndPrefixLengths) {
    // Lengths outside 0 to 32 are clamped to the nearest end. The ends need their own checks
    // because shifting a 32-bit value by 32 is undefined in C++.
    EXPECT_EQ(Rtr_Address_Mask_Make(24), 0xffffff00u);
    EXPECT_EQ(Rtr_Address_Mask_Make(0), 0u);
    EXPECT_EQ(Rtr_Address_Mask_Make(-3), 0u);
    EXPECT_EQ(Rtr_Address_Mask_Make(32), 0xffffffffu);
    EXPECT_EQ(Rtr_Address_Mask_Make(99), 0xffffffffu);
    EXPECT_EQ(Rtr_Address_Mask_Make(1), 0x80000000u);
    EXPECT_EQ(Rtr_Address_Mask_Prefix_Length_Compute(0xffffffffu), 32);
    EXPECT_EQ(Rtr_Address_Mask_Prefix_Length_Compute(0), 0);
    EXPECT_EQ(Rtr_Address_Mask_Prefix_Length_Compute(0xffffff00u), 24);
    // A prefix length exists only if the one bits are contiguous from the top. 0xff00ff00 has a
    // gap and 0x000000ff starts at the wrong end, so both give -1, which stays distinct from the
    // valid length 0.
    EXPECT_EQ(Rtr_Address_Mask_Prefix_Length_Compute(0xff00ff00u), -1);
    EXPECT_EQ(Rtr_Address_Mask_Prefix_Length_Compute(0x000000ffu), -1);
    struct Case {
        const char *addr;
        uint32_t mask;
    } classful[] = {
        {"10.0.0.1", 0xff000000u},    {"127.0.0.1", 0xff000000u},     {"128.1.0.1", 0xffff0000u}, {"191.255.1.1", 0xffff0000u},
        {"192.168.1.1", 0xffffff00u}, {"223.255.255.1", 0xffffff00u}, {"224.0.0.5", 0xffffffffu}, {"0.0.0.0", 0},
    };
    for (const auto &c : classful) {
        SCOPED_TRACE(c.addr);
        EXPECT_EQ(Rtr_Address_Mask_Classful_Get(V(c.addr)), c.mask);
    }
    // Inverting turns a wildcard mask into a network mask and leaves the address alone; a null
    // pointer is accepted.
    RtrT_Address a{1, 0x000000ffu};
    Rtr_Address_Invert_Mask_Value(&a);
    EXPECT_EQ(a.mask, 0xffffff00u);
    Rtr_Address_Invert_Mask_Value(nullptr);
}

TEST(RtrAddress, Format) {
    // One dotted text needs at most 15 characters and a terminator, so 16 bytes. Address, slash
    // and dotted mask need 15 + 1 + 15 + 1 = 32.
    char addr[32], mask[16];
    // Without a mask buffer the mask is appended to the address, as a prefix length if it is
    // contiguous and dotted otherwise. With a mask buffer the two texts are written separately.
    // With neither there is nowhere to write and the result is 0.
    EXPECT_EQ(Rtr_Address_Format({V("10.1.1.0"), 0xffffff00u}, addr, nullptr), 1);
    EXPECT_STREQ(addr, "10.1.1.0/24");
    Rtr_Address_Format({V("10.1.1.0"), 0}, addr, nullptr);
    EXPECT_STREQ(addr, "10.1.1.0/0");
    Rtr_Address_Format({V("10.1.1.0"), 0x000000ffu}, addr, nullptr);
    EXPECT_STREQ(addr, "10.1.1.0/0.0.0.255");
    Rtr_Address_Format({V("255.255.255.255"), 0xff00ff00u}, addr, nullptr);
    EXPECT_STREQ(addr, "255.255.255.255/255.0.255.0");
    EXPECT_EQ(Rtr_Address_Format({V("10.1.1.0"), 0xffffff00u}, addr, mask), 1);
    EXPECT_STREQ(addr, "10.1.1.0");
    EXPECT_STREQ(mask, "255.255.255.0");
    EXPECT_EQ(Rtr_Address_Format({0, 0xffff0000u}, nullptr, mask), 1);
    EXPECT_STREQ(mask, "255.255.0.0");
    EXPECT_EQ(Rtr_Address_Format({1, 1}, nullptr, nullptr), 0);
}

// The module writes dotted texts itself: every octet width (1, 2, 3 digits) at every position
// must read as the host's formatter writes it.
TEST(RtrAddress, ValueToStringMatchesHostFormat) {
    // Values on both sides of the changes in digit count (9 and 10, 99 and 100) and in leading
    // digit (199 and 200), plus the two ends.
    const uint32_t octets[] = {0, 1, 9, 10, 11, 99, 100, 101, 199, 200, 249, 250, 255};
    for (uint32_t a : octets)
        for (uint32_t b : octets) {
            const uint32_t values[] = {a << 24 | b << 16 | a << 8 | b, b << 24 | a << 16 | b << 8 | a,
                                       a << 24 | a << 16 | b << 8 | b};
            for (uint32_t v : values) {
                char mine[16], host[16];
                // Filled with 'x' so that a missing terminator shows up as extra characters in the
                // comparison.
                std::memset(mine, 'x', sizeof mine);
                Rtr_Address_Value_To_String(v, mine);
                prg_ip_address_format(v, host);
                EXPECT_STREQ(mine, host) << v;
            }
        }
    Rtr_Address_Value_To_String(0x01020304u, nullptr); // no buffer: nothing written, no crash
}

TEST(RtrAddress, RangeParse) {
    struct Case {
        const char *low, *high;
        int ret;
        const char *value;
        uint32_t mask;
    } cases[] = {
        {"10.0.0.0", "10.0.0.255", 1, "10.0.0.0", 0xffffff00u},
        {"10.0.0.5", "10.0.0.5", 1, "10.0.0.5", 0xffffffffu},
        {"10.0.0.5", nullptr, 1, "10.0.0.5", 0xffffffffu},
        {"10.0.0.9", "10.0.0.1", 0, "0.0.0.0", 0},
        {"10.0.0.0", "10.0.1.0", 1, "10.0.0.0", 0xfffffe00u},
        // Regression: the block was aligned on the low end only and missed the high end.
        {"10.0.0.200", "10.0.1.10", 1, "10.0.0.0", 0xfffffe00u},
        {"10.0.0.1", "10.0.0.2", 1, "10.0.0.0", 0xfffffffcu},
        {"10.0.0.4", "10.0.0.7", 1, "10.0.0.4", 0xfffffffcu},
        {"127.255.255.255", "128.0.0.0", 1, "0.0.0.0", 0},
        {"0.0.0.0", "255.255.255.255", 1, "0.0.0.0", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.low) + ".." + (c.high ? c.high : "(null)"));
        RtrT_Address a{9, 9};
        EXPECT_EQ(Rtr_Address_Range_Parse(c.low, c.high, &a), c.ret);
        EXPECT_EQ(a.value, V(c.value));
        EXPECT_EQ(a.mask, c.mask);
    }
    RtrT_Address a{9, 9};
    EXPECT_EQ(Rtr_Address_Range_Parse(nullptr, "1.1.1.1", &a), 0);
    EXPECT_EQ(a.value, 0u);
}

TEST(RtrAddress, CompareMatchAndCmpAddrs) {
    // c has the same address as a and differs in the mask only, so the mismatches below show that
    // the mask takes part in the comparison.
    RtrT_Address a{V("10.1.1.1"), 0xffffff00u}, b = a, c{V("10.1.1.1"), 0xffff0000u};
    EXPECT_EQ(Rtr_Address_Compare(a, b), 1);
    EXPECT_EQ(Rtr_Address_Compare(a, c), 0);
    // Two null pointers match each other, but null never equals an address.
    EXPECT_EQ(Rtr_Address_Match(nullptr, nullptr), 1);
    EXPECT_EQ(Rtr_Address_Match(nullptr, &a), 0);
    EXPECT_EQ(Rtr_Address_Match(&a, &b), 1);
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.1/24", nullptr, &a), 1);
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.1/24", nullptr, &c), 0);
    // Text that cannot be parsed counts as no match.
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.1/x", nullptr, &a), 0);
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.2", nullptr, &a), 0);
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.1", "255.255.255.0", &a), 1);
    EXPECT_EQ(Rtr_Address_Cmp_Addrs("10.1.1.1", "255.255.0.0", &a), 0);
    EXPECT_EQ(Rtr_Address_Value_Get(Rtr_Address_Value_Set(a, 5)), 5u);
    EXPECT_EQ(Rtr_Address_Mask_Get(Rtr_Address_Mask_Set(a, 6)), 6u);
    // The setters return a changed copy: after the mask was set to 6 in the line above, a still
    // carries its old mask.
    EXPECT_EQ(Rtr_Address_Mask_Get(Rtr_Address_Value_Set(a, 5)), 0xffffff00u);
}

TEST(RtrAddress, ListCopyIsDeepAndReplaces) {
    PrgT_List *src = prg_list_create(), *dst = prg_list_create();
    for (uint32_t v : {1u, 2u, 3u}) {
        RtrT_Address *a = Rtr_Address_Create();
        a->value = v;
        a->mask = v * 10;
        prg_list_insert(src, a, PRGC_LISTPOS_TAIL);
    }
    // The target starts with an address of its own, which the copy has to release; if it did not,
    // the pool count at the end would not be 0.
    prg_list_insert(dst, Rtr_Address_Create(), PRGC_LISTPOS_TAIL);
    Rtr_Address_List_Copy(src, dst);
    ASSERT_EQ(prg_list_size(dst), 3);
    for (int i = 0; i < 3; ++i) {
        auto *s = static_cast<RtrT_Address *>(prg_list_access(src, i));
        auto *d = static_cast<RtrT_Address *>(prg_list_access(dst, i));
        // Different pointers with equal contents: the lists share no address, so either can be
        // emptied without harming the other.
        EXPECT_NE(s, d);
        EXPECT_TRUE(Rtr_Address_Match(s, d));
    }
    PrgT_List *empty = prg_list_create();
    // An empty source empties the target, whereas a null source leaves it untouched, as the three
    // items still in src show.
    Rtr_Address_List_Copy(empty, dst);
    EXPECT_EQ(prg_list_size(dst), 0);
    Rtr_Address_List_Copy(nullptr, src);
    EXPECT_EQ(prg_list_size(src), 3);
    while (prg_list_size(src)) Rtr_Address_Destroy(static_cast<RtrT_Address *>(prg_list_remove(src, -2)));
    // The addresses in src were handed back one by one above and dst was emptied by the copy, so
    // only the list shells are left to destroy.
    prg_list_destroy(src, 0);
    prg_list_destroy(dst, 0);
    prg_list_destroy(empty, 0);
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) RtrT_Address_pmh"), 0);
}

TEST(PrgIp, StrictParse) {
    PrgT_Ip_Address a{};
    EXPECT_EQ(prg_ip_address_parse("10.1.2.3/24", &a), 1);
    EXPECT_EQ(prg_ip_address_value_get(&a), 0x0a010203u);
    EXPECT_EQ(a.mask, 0xffffff00u);
    for (const char *bad : {"10.1.2", "10.1.2.256", "10.1.2.3/33", "10.1.2.3x", "", "a.b.c.d", "10.1.2.3/"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(prg_ip_address_parse(bad, &a), 0);
    }
    char buf[16];
    EXPECT_STREQ(prg_ip_address_format(0xc0a80101u, buf), "192.168.1.1");
    /* Every octet width at every position, the longest text filling the buffer. */
    for (uint32_t v : {0u, 0xffffffffu, 0x0a000001u, 0x64630900u, 0x09630a64u, 0xc0a8ff0au}) {
        char want[16];
        std::snprintf(want, sizeof want, "%u.%u.%u.%u", v >> 24, (v >> 16) & 0xffu, (v >> 8) & 0xffu, v & 0xffu);
        EXPECT_STREQ(prg_ip_address_format(v, buf), want);
    }
}
