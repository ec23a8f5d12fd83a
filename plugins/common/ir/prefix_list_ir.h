/* Prefix lists as the policy reader types them (IOS "ip prefix-list", and the JunOS prefix-list
 * entries the parser states that way): one entry per statement in file order, each with the
 * problem found in it; the prefix-list builder replays them in order. */
#ifndef PELLARIN_PLUGINS_COMMON_PREFIX_LIST_IR_H
#define PELLARIN_PLUGINS_COMMON_PREFIX_LIST_IR_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/ir/base_ir.h"

namespace rtrcfg {

/* One prefix-list statement: a description, an entry, or an entry that cannot be read. */
struct PrefixListStatement {
    enum class Kind : uint8_t { description, entry, issue };
    Kind kind = Kind::entry;
    bool deny = false;
    std::string name;
    std::string description;
    Address prefix;  /* the value masked to its length */
    int32_t ge = -1; /* -1 = not given; "eq N" is kept as ge N le N */
    int32_t le = -1;
    int64_t sequence = -1; /* -1 = none written: the next free number */
    const char *reason = nullptr;
    int32_t line = 0;
};

/* The key of a JunOS prefix-list entry among the filter statements; its arguments are the
 * prefix, a blank and the list's name to the end (a name may hold blanks). */
inline constexpr const char *kJunosPrefixListKey = "policy-options prefix-list";

struct DeviceConfig;
/* The prefix-list statements among the configuration's filter statements, in file order; the
 * parsers store them in DeviceConfig::prefix_lists. An entry that cannot be read is reported in
 * `cfg` with its line. */
std::vector<PrefixListStatement> prefix_lists_read(DeviceConfig &cfg);

} // namespace rtrcfg

#endif
