/* Filling a router description's access lists from the IP access lists of a parsed IOS
 * configuration: numbered "access-list N permit|deny ..." (standard 1-99 and 1300-1999,
 * extended 100-199 and 2000-2699) and the entries of "ip access-list standard|extended NAME"
 * blocks. Extended lists become packet filters, their wildcards stored as subnet masks (the
 * complement), "any" as 0.0.0.0/0.0.0.0 and "host A" as A/255.255.255.255. Standard lists
 * become prefix filters marked "access-list" only, their wildcards stored as written ("any" as
 * 0.0.0.0/255.255.255.255, "host A" and a lone address as A/0.0.0.0). */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_ACL_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_ACL_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Appends one filter per access list (in order of first appearance) with its entries in
 * configuration order. Never throws; an entry it cannot read is reported with the file and its
 * line and passed over. */
void acls_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name = nullptr) noexcept;

} // namespace rtrrec

#endif
