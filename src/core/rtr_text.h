/* Text fields of records: the "replace unless equal" rule and plain replacement, with the
 * copy made by the host's string copy or by a record type's string category. */
#ifndef PELLARIN_RTR_TEXT_H
#define PELLARIN_RTR_TEXT_H

#include <cstring>

#include "core/rtr_pool.h"
#include "prg.h"

/* Keeps the stored text when it equals `text` exactly; otherwise stores a copy made by
 * `copy_fn` and then releases the old text, so `text` may be the stored text itself or a part
 * of it. A NULL text releases the field (callers that must ignore NULL test it first). Returns
 * 1 when the field changed. */
template <typename CopyFn>
int rtr_text_replace_unless_equal_with(char **field, const char *text, CopyFn copy_fn) noexcept {
    if (*field && text && std::strcmp(*field, text) == 0) return 0;
    char *copy = text ? copy_fn(text) : nullptr;
    prg_mem_free(*field);
    *field = copy;
    return 1;
}

inline int rtr_text_replace_unless_equal(char **field, const char *text) noexcept {
    return rtr_text_replace_unless_equal_with(field, text, prg_string_copy);
}

/* Stores a copy of `text` (NULL clears), equal or not, then releases the old text: `text`
 * may be the stored text itself or a part of it. */
inline void rtr_text_set(char **field, const char *text) noexcept {
    char *copy = prg_string_copy(text);
    prg_mem_free(*field);
    *field = copy;
}

/* Releases the stored text and clears the field. */
inline void rtr_text_free(char **field) noexcept {
    prg_mem_free(*field);
    *field = nullptr;
}

#endif
