/* The IOS NAT and crypto statements, read into DeviceConfig::nat_ipsec for the IOS parser's
 * statement tables: "ip nat ..." at the top (a pool without a range opens the block of its
 * "address" lines), "crypto ..." at the top with the blocks some of them open, the statements
 * inside those blocks, a firewall's "isakmp ..." and "no crypto ...". Each reader returns nullptr
 * when it took the statement, or the reason it is malformed or has no place in the records (a
 * statement may be read in part and still give a reason for the rest); no reason ever quotes a
 * key. Internal to plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IOS_H
#define PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IOS_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/ir/config_ir.h"

namespace rtrcfg::ios {

using text::Words;

/* The kind of block a statement opened, and the record it fills. */
enum class CryptoBlock : uint8_t {
    none,
    ignored,
    isakmp_policy,  /* "crypto isakmp|ikev1|ikev2 policy N", "crypto ikev2 proposal NAME": an IKE proposal */
    keyring,        /* "crypto keyring NAME" */
    transform_set,  /* "crypto ipsec transform-set NAME ..." */
    ipsec_proposal, /* "crypto ipsec ikev2 ipsec-proposal NAME": a transform set */
    map,            /* "crypto map|dynamic-map NAME SEQ ..." */
    profile,        /* "crypto ipsec profile NAME" */
    trustpoint,     /* "crypto pki|ca trustpoint NAME" */
    nat_pool,       /* "ip nat pool NAME {netmask M|prefix-length N}" without a range: its "address" lines */
};

struct CryptoOpen {
    CryptoBlock kind = CryptoBlock::none;
    std::size_t index = 0; /* the record; for a trustpoint, 1 when it names the certification authority */
    std::size_t named = 2; /* how many words after "crypto" name the statement in a report (never a key) */
};

/* "ip nat <args>" at the top; `opened` tells which block follows (none: no block). */
const char *ip_nat(NatIpsecConfig &cfg, Words args, CryptoOpen &opened);
/* "crypto <args>" at the top (and a firewall's "isakmp <args>", given with "isakmp" as its
 * first word); `opened` tells which block follows and how many words name the statement. */
const char *crypto(NatIpsecConfig &cfg, Words args, CryptoOpen &opened);
/* "no crypto <args>". */
const char *no_crypto(NatIpsecConfig &cfg, Words args);
/* One statement inside a block that `crypto` or `ip_nat` opened. */
const char *crypto_sub(NatIpsecConfig &cfg, const CryptoOpen &block, Words words);
/* What a report names of a statement inside a crypto block: its first word, and the second
 * after "set", "match" or "protocol" (never a value, which may be a key). */
std::string crypto_sub_name(Words words);
/* Interface "ip nat <args>": inside, outside or enable. */
const char *intf_ip_nat(Words args);
/* An interface statement kept in generic form: "ip nat", "crypto map", "tunnel destination"
 * and "tunnel protection" (keys in any case) fill the interface's NAT/IPsec settings, the first
 * of each kind only; other keys are left alone. True when the statement filled them. */
bool intf_nat_ipsec(IntfNatIpsec &intf, const Setting &setting);

} // namespace rtrcfg::ios

#endif
