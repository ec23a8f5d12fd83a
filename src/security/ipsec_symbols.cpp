// The IPsec symbol tables and the joiner of name lists.
#include "security/ipsec_symbols.h"

#include <cstring>

#include "core/rtr_list.h"

namespace {

struct rtr_ipsec_symbol {
    int32_t code;
    const char *symbol;
};

template <size_t N>
const char *rtr_ipsec_lookup(const rtr_ipsec_symbol (&table)[N], int32_t code) noexcept {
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
constexpr rtr_ipsec_symbol kPfsGroup[] = {{1, "Group 1"},   {2, "Group 2"},   {5, "Group 5"},   {14, "Group 14"},
                                          {15, "Group 15"}, {16, "Group 16"}, {19, "Group 19"}, {20, "Group 20"},
                                          {21, "Group 21"}, {24, "Group 24"}};
constexpr rtr_ipsec_symbol kMapType[] = {{0, "Manual"}, {1, "IKE"}};
constexpr rtr_ipsec_symbol kDirection[] = {{0, "Inbound"}, {1, "Outbound"}, {2, "Bidirectional"}};

template <size_t N>
void rtr_ipsec_set(EtsT_Obj_Handle obj_h, const char *attribute, const rtr_ipsec_symbol (&table)[N], int32_t code) noexcept {
    if (const char *symbol = rtr_ipsec_lookup(table, code)) Ets_Obj_Attr_Symbol_Set(obj_h, attribute, symbol);
}

} // namespace

const char *rtr_ipsec_auth_algo_symbol(int32_t auth_algo) noexcept { return rtr_ipsec_lookup(kAuthAlgo, auth_algo); }
const char *rtr_ipsec_encr_algo_symbol(int32_t encr_algo) noexcept { return rtr_ipsec_lookup(kEncrAlgo, encr_algo); }
const char *rtr_ipsec_protocol_symbol(int32_t protocol) noexcept { return rtr_ipsec_lookup(kProtocol, protocol); }
const char *rtr_ipsec_direction_symbol(int32_t ipsec_direction) noexcept { return rtr_ipsec_lookup(kDirection, ipsec_direction); }

void rtr_ipsec_auth_algo_symbol_set(EtsT_Obj_Handle obj_h, int32_t auth_algo) noexcept {
    rtr_ipsec_set(obj_h, "Authentication Algorithm", kAuthAlgo, auth_algo);
}
void rtr_ipsec_auth_method_symbol_set(EtsT_Obj_Handle obj_h, int32_t auth_method) noexcept {
    rtr_ipsec_set(obj_h, "Authentication Method", kAuthMethod, auth_method);
}
void rtr_ipsec_encr_algo_symbol_set(EtsT_Obj_Handle obj_h, int32_t encr_algo) noexcept {
    rtr_ipsec_set(obj_h, "Encryption Algorithm", kEncrAlgo, encr_algo);
}
void rtr_ipsec_dh_group_symbol_set(EtsT_Obj_Handle obj_h, int32_t dh_group) noexcept {
    rtr_ipsec_set(obj_h, "DH Group", kDhGroup, dh_group);
}
void rtr_ipsec_ike_mode_symbol_set(EtsT_Obj_Handle obj_h, int32_t ike_mode) noexcept {
    rtr_ipsec_set(obj_h, "Mode", kIkeMode, ike_mode);
}
void rtr_ipsec_protocol_symbol_set(EtsT_Obj_Handle obj_h, int32_t protocol) noexcept {
    rtr_ipsec_set(obj_h, "Protocol", kProtocol, protocol);
}
void rtr_ipsec_ipsec_mode_symbol_set(EtsT_Obj_Handle obj_h, int32_t ipsec_mode) noexcept {
    rtr_ipsec_set(obj_h, "Mode", kIpsecMode, ipsec_mode);
}
void rtr_ipsec_pfs_group_symbol_set(EtsT_Obj_Handle obj_h, int32_t pfs_group) noexcept {
    rtr_ipsec_set(obj_h, "Perfect Forward Secrecy", kPfsGroup, pfs_group);
}
void rtr_ipsec_map_type_symbol_set(EtsT_Obj_Handle obj_h, int32_t map_type) noexcept {
    rtr_ipsec_set(obj_h, "Type", kMapType, map_type);
}
void rtr_ipsec_direction_symbol_set(EtsT_Obj_Handle obj_h, int32_t ipsec_direction) noexcept {
    rtr_ipsec_set(obj_h, "Direction", kDirection, ipsec_direction);
}

char *rtr_attrs_config_str_from_str_list(const PrgT_List *str_lptr) noexcept {
    size_t length = 0;
    int32_t texts = 0;
    for (const char *text : rtr_list_of<const char>(str_lptr)) {
        if (!text) continue;
        length += std::strlen(text) + (texts > 0 ? 1 : 0);
        ++texts;
    }
    if (texts == 0) return nullptr;
    char *joined = static_cast<char *>(prg_mem_alloc(length + 1));
    if (!joined) return nullptr;
    size_t at = 0;
    bool first = true;
    for (const char *text : rtr_list_of<const char>(str_lptr)) {
        if (!text) continue;
        if (!first) joined[at++] = ',';
        const size_t n = std::strlen(text);
        std::memcpy(joined + at, text, n);
        at += n;
        first = false;
    }
    joined[at] = '\0';
    return joined;
}
