// The IPsec symbol tables.
#include "security/ipsec_symbols.h"

#include <cstddef>

namespace {

// Turns numeric IPsec record codes into the display strings written to the model. Each public
// function is a thin wrapper that pairs one constant table with the shared template lookup, which
// scans the rows for an equal code. The tables are built at compile time and never change, and the
// strings are literals, so a returned pointer stays valid for the whole run and must not be freed.
struct rtr_ipsec_symbol {
    int32_t code;
    const char *symbol;
};

// Taking the table by array reference lets N be deduced, so the scan covers exactly the rows
// present and a new row needs no size change.
template <size_t N>
const char *rtr_ipsec_lookup(const rtr_ipsec_symbol (&table)[N], int32_t code) noexcept {
    // Codes are matched by value, not used as an index, so gaps are fine: in kDhGroup, 14 gives
    // "Group 14" from the fourth row, while 3 matches nothing.
    for (const rtr_ipsec_symbol &row : table)
        if (row.code == code) return row.symbol;
    return nullptr;
}

constexpr rtr_ipsec_symbol kAuthAlgo[] = {{1, "SHA1"}, {2, "MD5"}, {3, "HMAC-SHA1"}, {4, "HMAC-MD5"}};
constexpr rtr_ipsec_symbol kAuthMethod[] = {{1, "RSA Signatures"}, {2, "RSA Encrypted Nonces"}, {3, "Preshared Keys"}};
constexpr rtr_ipsec_symbol kEncrAlgo[] = {{1, "DES"}, {2, "3DES"}, {3, "AES"}};
/* Diffie-Hellman groups: the code is the group's number. */
constexpr rtr_ipsec_symbol kDhGroup[] = {{1, "Group 1"},   {2, "Group 2"},   {5, "Group 5"},   {14, "Group 14"},
                                         {15, "Group 15"}, {16, "Group 16"}, {19, "Group 19"}, {20, "Group 20"},
                                         {21, "Group 21"}, {24, "Group 24"}};
constexpr rtr_ipsec_symbol kIkeMode[] = {{1, "Main"}, {2, "Aggressive"}, {3, "Auto Negotiate"}};
constexpr rtr_ipsec_symbol kProtocol[] = {{1, "AH"}, {2, "ESP"}, {3, "Bundle (AH+ESP)"}};
constexpr rtr_ipsec_symbol kIpsecMode[] = {{1, "Tunnel"}, {2, "Transport"}};
// Holds the same rows as kDhGroup but is a separate table, so a group added to one does not appear
// in the other.
constexpr rtr_ipsec_symbol kPfsGroup[] = {{1, "Group 1"},   {2, "Group 2"},   {5, "Group 5"},   {14, "Group 14"},
                                          {15, "Group 15"}, {16, "Group 16"}, {19, "Group 19"}, {20, "Group 20"},
                                          {21, "Group 21"}, {24, "Group 24"}};
// Codes start at 0 here and in kDirection, so 0 is a real value and not a mark for "unset".
constexpr rtr_ipsec_symbol kMapType[] = {{0, "Manual"}, {1, "IKE"}};
constexpr rtr_ipsec_symbol kDirection[] = {{0, "Inbound"}, {1, "Outbound"}, {2, "Bidirectional"}};

} // namespace

const char *rtr_ipsec_auth_algo_symbol(int32_t auth_algo) noexcept { return rtr_ipsec_lookup(kAuthAlgo, auth_algo); }
const char *rtr_ipsec_auth_method_symbol(int32_t auth_method) noexcept { return rtr_ipsec_lookup(kAuthMethod, auth_method); }
const char *rtr_ipsec_encr_algo_symbol(int32_t encr_algo) noexcept { return rtr_ipsec_lookup(kEncrAlgo, encr_algo); }
const char *rtr_ipsec_dh_group_symbol(int32_t dh_group) noexcept { return rtr_ipsec_lookup(kDhGroup, dh_group); }
const char *rtr_ipsec_ike_mode_symbol(int32_t ike_mode) noexcept { return rtr_ipsec_lookup(kIkeMode, ike_mode); }
const char *rtr_ipsec_protocol_symbol(int32_t protocol) noexcept { return rtr_ipsec_lookup(kProtocol, protocol); }
const char *rtr_ipsec_ipsec_mode_symbol(int32_t ipsec_mode) noexcept { return rtr_ipsec_lookup(kIpsecMode, ipsec_mode); }
const char *rtr_ipsec_pfs_group_symbol(int32_t pfs_group) noexcept { return rtr_ipsec_lookup(kPfsGroup, pfs_group); }
const char *rtr_ipsec_map_type_symbol(int32_t map_type) noexcept { return rtr_ipsec_lookup(kMapType, map_type); }
const char *rtr_ipsec_direction_symbol(int32_t ipsec_direction) noexcept { return rtr_ipsec_lookup(kDirection, ipsec_direction); }
