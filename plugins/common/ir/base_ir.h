/* The small values the feature IRs and the device configuration share: an IPv4 address with its
 * mask, a statement kept in generic form, and the access to a statement's detail variant.
 * Internal to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_BASE_IR_H
#define PELLARIN_PLUGINS_COMMON_BASE_IR_H

#include <cstdint>
#include <string>
#include <variant>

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

/* A statement whose form has several values of its own keeps them in a `detail` variant of one
 * struct per form. The detail of form T it holds; when it holds another form, one with nothing
 * given (a static default: no reader makes such a statement, and a builder reading it finds
 * every value unset). */
template <typename T, typename... Forms>
const T &detail_form(const std::variant<Forms...> &detail) noexcept {
    static const T kNothing{};
    const T *held = std::get_if<T>(&detail);
    return held != nullptr ? *held : kNothing;
}

/* The detail of form T to fill: the one the variant holds, else a new one in its place. */
template <typename T, typename... Forms>
T &detail_set(std::variant<Forms...> &detail) {
    if (T *held = std::get_if<T>(&detail)) return *held;
    return detail.template emplace<T>();
}

} // namespace rtrcfg

#endif
