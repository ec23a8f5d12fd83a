// Joining a list of texts with commas.
#include "security/rtr_str_list_join.h"

#include <cstring>

#include "core/rtr_list.h"

// Joins in two passes, first measuring and then copying; both must skip the same null elements, or
// the copy would overrun the buffer.
char *rtr_attrs_config_str_from_str_list(const PrgT_List *str_lptr) noexcept {
    if (prg_list_size(str_lptr) <= 0) return nullptr;
    size_t length = 0;
    bool first = true;
    for (const char *text : rtr_list_of<const char>(str_lptr)) {
        if (!text) continue;
        // Each text after the first adds one for its comma: "a" and "bc" give 1 + 3 = 4, plus the
        // terminator. Empty texts still count.
        length += (first ? 0 : 1) + std::strlen(text);
        first = false;
    }
    char *joined = static_cast<char *>(prg_mem_alloc(length + 1));
    if (!joined) return nullptr;
    char *out = joined;
    first = true;
    for (const char *text : rtr_list_of<const char>(str_lptr)) {
        if (!text) continue;
        if (!first) *out++ = ',';
        size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        out += n;
        first = false;
    }
    *out = '\0';
    return joined;
}
