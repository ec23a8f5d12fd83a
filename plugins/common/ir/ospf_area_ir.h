/* An OSPF area ID as a statement names it, read once when the statement is read. */
#ifndef PELLARIN_PLUGINS_COMMON_OSPF_AREA_IR_H
#define PELLARIN_PLUGINS_COMMON_OSPF_AREA_IR_H

#include <cstdint>

namespace rtrcfg {

/* `id` is the area ID whether the file wrote a number ("10") or a dotted quad ("0.0.0.10");
 * `dotted` says which, so that two statements that spell one area differently stay apart where
 * the parsers group statements by area. `set` is false when no area was given. */
struct AreaId {
    uint32_t id = 0;
    bool set = false;
    bool dotted = false;
    bool operator==(const AreaId &) const = default;
};

} // namespace rtrcfg

#endif
