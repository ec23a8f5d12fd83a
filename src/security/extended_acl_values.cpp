/* Value tables of the extended ACL writer. */
#include "security/extended_acl_values.h"

#include "core/rtr_address.h"

// Turns the integer selectors of an access-list entry into the pair that rtr_acl_value_set writes
// as a symbol, as the integer itself or not at all, and turns subnet masks into wildcards. The
// functions share no state and can be called in any order. For protocols, an unlisted number from
// 0 to 255 is written as it is, so 50 stays 50, while 300 or -2 becomes "<Not Set>".
rtr_acl_value rtr_attrs_extended_acl_protocol_value(int32_t p) noexcept {
    switch (p) {
    case 1:
        return {"ICMP", 0};
    case 2:
        return {"IGMP", 0};
    case 6:
        return {"TCP", 0};
    case 9:
        return {"IGRP", 0};
    case 17:
        return {"UDP", 0};
    case 47:
        return {"GRE", 0};
    case 81:
        return {"OSPF", 0};
    case 88:
        return {"EIGRP", 0};
    case 103:
        return {"PIM", 0};
    case 135:
        return {"IP", 0};
    case -1:
        return {"Any", 0};
    default:
        return p >= 0 && p <= 255 ? rtr_acl_value{nullptr, 1} : rtr_acl_value{"<Not Set>", 0};
    }
}

// Matches exact values with no range check: a combination such as 12 (8 + 4) has no symbol and is
// written as the integer.
rtr_acl_value rtr_attrs_extended_acl_tos_value(int32_t tos) noexcept {
    switch (tos) {
    case -1:
        return {"Any", 0};
    case 0:
        return {"All Normal (0)", 0};
    case 1:
        return {"Minimize Monetary Cost (1)", 0};
    case 2:
        return {"Maximize Reliability (2)", 0};
    case 4:
        return {"Maximize Throughput (4)", 0};
    case 8:
        return {"Minimize Delay (8)", 0};
    default:
        return {nullptr, 1};
    }
}

// Every negative value means "Any", not just -1 as in the ToS lookup.
rtr_acl_value rtr_attrs_extended_acl_dscp_value(int32_t dscp) noexcept {
    if (dscp < 0) return {"Any", 0};
    static const struct {
        int32_t value;
        const char *symbol;
    } names[] = {{0, "BE"},    {8, "CS1"},      {10, "AF11"},    {12, "AF12"},    {14, "AF13"}, {16, "CS2"},
                 {18, "AF21"}, {20, "AF22"},    {22, "AF23"},    {24, "CS3"},     {26, "AF31"}, {28, "AF32"},
                 {30, "AF33"}, {32, "CS4"},     {34, "AF41"},    {36, "AF42"},    {38, "AF43"}, {40, "CS5"},
                 {46, "EF"},   {48, "CS6/NC1"}, {56, "CS7/NC2"}, {999, "Default"}};
    for (const auto &n : names)
        if (n.value == dscp) return {n.symbol, 0};
    // A code point outside the table, such as 11, is written as its number.
    return {nullptr, 1};
}

// The entry writer calls this without a "given" flag, so -6 is what leaves the column unwritten; 0
// and above go out as integers.
rtr_acl_value rtr_attrs_extended_acl_igmp_value(int32_t igmp_type) noexcept {
    switch (igmp_type) {
    case -6:
        return {nullptr, 0};
    case -5:
        return {"trace", 0};
    case -4:
        return {"pim", 0};
    case -3:
        return {"host-report", 0};
    case -2:
        return {"host-query", 0};
    case -1:
        return {"dvmrp", 0};
    default:
        return {nullptr, 1};
    }
}

void rtr_attrs_subnet_mask_str_to_wildcard_str(const char *subnet_mask_str, char *wildcard_buf) noexcept {
    if (!wildcard_buf) return;
    Rtr_Address_Value_To_String(~Rtr_Address_String_To_Value(subnet_mask_str), wildcard_buf);
}
