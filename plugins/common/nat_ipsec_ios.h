/* The IOS NAT and crypto statements, read into DeviceConfig::nat_ipsec for the IOS parser's
 * statement tables: "ip nat ..." at the top, "crypto ..." at the top with the blocks some of
 * them open, and the statements inside those blocks. Each reader returns nullptr when it took
 * the statement (unknown forms are taken and ignored) or the reason it is malformed; no reason
 * ever quotes a key. Internal to plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IOS_H
#define PELLARIN_PLUGINS_COMMON_NAT_IPSEC_IOS_H

#include <cstdint>
#include <span>
#include <string_view>

#include "config_ir.h"

namespace rtrcfg::ios {

using text::Words;

/* The kind of crypto block a statement opened, and the record it fills. */
enum class CryptoBlock : uint8_t { none, ignored, isakmp_policy, keyring, transform_set, map, profile };

struct CryptoOpen {
    CryptoBlock kind = CryptoBlock::none;
    std::size_t index = 0;
};

/* "ip nat <args>" at the top. */
const char *ip_nat(NatIpsecConfig &cfg, Words args);
/* "crypto <args>" at the top; `opened` tells which block follows (none: no block). */
const char *crypto(NatIpsecConfig &cfg, Words args, CryptoOpen &opened);
/* One statement inside a block that `crypto` opened. */
const char *crypto_sub(NatIpsecConfig &cfg, const CryptoOpen &block, Words words);
/* Interface "ip nat <args>": inside, outside or enable. */
const char *intf_ip_nat(Words args);
/* An interface statement kept in generic form: "ip nat", "crypto map", "tunnel destination"
 * and "tunnel protection" (keys in any case) fill the interface's NAT/IPsec settings, the first
 * of each kind only; other keys are left alone. */
void intf_nat_ipsec(IntfNatIpsec &intf, const Setting &setting);

} // namespace rtrcfg::ios

#endif
