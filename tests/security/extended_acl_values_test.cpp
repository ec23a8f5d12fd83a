/* Value tables of the extended ACL writer and the wildcard text of a mask. */
#include <gtest/gtest.h>

#include <string>

#include "security/extended_acl_values.h"

namespace {

std::string shown(rtr_acl_value v, int32_t n) {
    if (v.symbol) return v.symbol;
    return v.number ? std::to_string(n) : "<nothing>";
}

TEST(ExtendedAclValues, SymbolTables) {
    const struct {
        rtr_acl_value (*fn)(int32_t);
        int32_t in;
        const char *expected;
    } cases[] = {
        {rtr_attrs_extended_acl_protocol_value, 6, "TCP"},
        {rtr_attrs_extended_acl_protocol_value, 81, "OSPF"},
        {rtr_attrs_extended_acl_protocol_value, 89, "89"}, // IANA OSPF is only a number here
        {rtr_attrs_extended_acl_protocol_value, 135, "IP"},
        {rtr_attrs_extended_acl_protocol_value, -1, "Any"},
        {rtr_attrs_extended_acl_protocol_value, 0, "0"},
        {rtr_attrs_extended_acl_protocol_value, 255, "255"},
        {rtr_attrs_extended_acl_protocol_value, 300, "<Not Set>"},
        {rtr_attrs_extended_acl_protocol_value, -7, "<Not Set>"},
        {rtr_attrs_extended_acl_tos_value, -1, "Any"},
        {rtr_attrs_extended_acl_tos_value, 8, "Minimize Delay (8)"},
        {rtr_attrs_extended_acl_tos_value, 3, "3"},
        {rtr_attrs_extended_acl_dscp_value, -1, "Any"},
        {rtr_attrs_extended_acl_dscp_value, -40, "Any"},
        {rtr_attrs_extended_acl_dscp_value, 0, "BE"},
        {rtr_attrs_extended_acl_dscp_value, 46, "EF"},
        {rtr_attrs_extended_acl_dscp_value, 56, "CS7/NC2"},
        {rtr_attrs_extended_acl_dscp_value, 999, "Default"},
        {rtr_attrs_extended_acl_dscp_value, 7, "7"},
        {rtr_attrs_extended_acl_igmp_value, -6, "<nothing>"},
        {rtr_attrs_extended_acl_igmp_value, -3, "host-report"},
        {rtr_attrs_extended_acl_igmp_value, -1, "dvmrp"},
        {rtr_attrs_extended_acl_igmp_value, 17, "17"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.in) + " -> " + c.expected);
        EXPECT_EQ(shown(c.fn(c.in), c.in), c.expected);
    }
}

TEST(ExtendedAclValues, WildcardIsTheComplementOfTheMask) {
    const struct {
        const char *mask, *wildcard;
    } cases[] = {
        {"255.255.255.0", "0.0.0.255"}, {"255.255.255.255", "0.0.0.0"}, {"0.0.0.0", "255.255.255.255"},
        {"255.0.0.0", "0.255.255.255"}, {"255.0.255.0", "0.255.0.255"}, {"", "255.255.255.255"},
        {nullptr, "255.255.255.255"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask ? c.mask : "(null)");
        char buf[16] = "";
        rtr_attrs_subnet_mask_str_to_wildcard_str(c.mask, buf);
        EXPECT_STREQ(buf, c.wildcard);
    }
}

} // namespace
