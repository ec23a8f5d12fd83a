/* The IPsec codes and their symbols. Each lookup gives the symbol of
 * one enumerated attribute for a record code, NULL for a code outside its table. Codes:
 *   authentication algorithm: 1 SHA1, 2 MD5, 3 HMAC-SHA1, 4 HMAC-MD5
 *   authentication method:    1 RSA Signatures, 2 RSA Encrypted Nonces, 3 Preshared Keys
 *   encryption algorithm:     1 DES, 2 3DES, 3 AES
 *   DH group:                 1, 2, 5 (3 and 4 write nothing)
 *   IKE mode:                 1 Main, 2 Aggressive, 3 Auto Negotiate
 *   protocol:                 1 AH, 2 ESP, 3 Bundle (AH+ESP)
 *   IPsec mode:               1 Tunnel, 2 Transport
 *   PFS group:                1, 2
 *   map type:                 0 Manual, 1 IKE
 *   direction:                0 Inbound, 1 Outbound, 2 Bidirectional */
#ifndef PELLARIN_IPSEC_SYMBOLS_H
#define PELLARIN_IPSEC_SYMBOLS_H

#include <stdint.h>

/* Record codes, for plugins and writers. */
enum {
    RTRC_IPSEC_AUTH_SHA1 = 1,
    RTRC_IPSEC_AUTH_MD5 = 2,
    RTRC_IPSEC_AUTH_HMAC_SHA1 = 3,
    RTRC_IPSEC_AUTH_HMAC_MD5 = 4,
    RTRC_IPSEC_METHOD_RSA_SIG = 1,
    RTRC_IPSEC_METHOD_RSA_ENCR = 2,
    RTRC_IPSEC_METHOD_PRESHARED = 3,
    RTRC_IPSEC_ENCR_DES = 1,
    RTRC_IPSEC_ENCR_3DES = 2,
    RTRC_IPSEC_ENCR_AES = 3,
    RTRC_IPSEC_IKE_MODE_MAIN = 1,
    RTRC_IPSEC_IKE_MODE_AGGRESSIVE = 2,
    RTRC_IPSEC_IKE_MODE_AUTO = 3,
    RTRC_IPSEC_PROTO_AH = 1,
    RTRC_IPSEC_PROTO_ESP = 2,
    RTRC_IPSEC_PROTO_BUNDLE = 3,
    RTRC_IPSEC_MODE_TUNNEL = 1,
    RTRC_IPSEC_MODE_TRANSPORT = 2,
    RTRC_IPSEC_MAP_MANUAL = 0,
    RTRC_IPSEC_MAP_IKE = 1,
    RTRC_IPSEC_DIR_INBOUND = 0,
    RTRC_IPSEC_DIR_OUTBOUND = 1,
    RTRC_IPSEC_DIR_BOTH = 2
};

/* The symbol of a code, or NULL outside the table, for the columns "Authentication Algorithm",
 * "Authentication Method", "Encryption Algorithm", "DH Group", "Mode" (IKE), "Protocol", "Mode"
 * (IPsec), "Perfect Forward Secrecy", "Type" and "Direction". */
const char *rtr_ipsec_auth_algo_symbol(int32_t auth_algo) noexcept;
const char *rtr_ipsec_auth_method_symbol(int32_t auth_method) noexcept;
const char *rtr_ipsec_encr_algo_symbol(int32_t encr_algo) noexcept;
const char *rtr_ipsec_dh_group_symbol(int32_t dh_group) noexcept;
const char *rtr_ipsec_ike_mode_symbol(int32_t ike_mode) noexcept;
const char *rtr_ipsec_protocol_symbol(int32_t protocol) noexcept;
const char *rtr_ipsec_ipsec_mode_symbol(int32_t ipsec_mode) noexcept;
const char *rtr_ipsec_pfs_group_symbol(int32_t pfs_group) noexcept;
const char *rtr_ipsec_map_type_symbol(int32_t map_type) noexcept;
const char *rtr_ipsec_direction_symbol(int32_t ipsec_direction) noexcept;

#endif
