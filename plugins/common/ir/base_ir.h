/* The small values the feature IRs and the device configuration share: an IPv4 address with its
 * mask, and a statement kept in generic form. Internal to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_BASE_IR_H
#define PELLARIN_PLUGINS_COMMON_BASE_IR_H

#include <cstdint>
#include <string>

namespace rtrcfg {

/* An IPv4 address and mask in host byte order. */
struct Address {
    uint32_t value = 0;
    uint32_t mask = 0;
};

/* A statement kept in generic form for the writers that later learn it: `key` is the statement
 * keyword as matched ("ip ospf", "standby", "redistribute"...), `args` the rest of the line. */
struct Setting {
    std::string key;
    std::string args;
    int32_t line = 0; /* where the statement stands; 0 = not recorded */
};

} // namespace rtrcfg

#endif
