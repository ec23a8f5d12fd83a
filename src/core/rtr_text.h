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

/* rtr_text_replace_unless_equal with the copy from record type T's string category. */
template <typename T>
int rtr_text_replace_unless_equal_in(char **field, const char *text) noexcept {
    return rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

/* rtr_text_replace_unless_equal_in on `owner`'s `field`, the copy from the owner's string
 * category; nothing for a NULL owner or a NULL text. */
template <typename Owner>
void rtr_text_replace_present_in(Owner *owner, char *Owner::*field, const char *text) noexcept {
    if (owner && text) rtr_text_replace_unless_equal_in<Owner>(&(owner->*field), text);
}

/* Stores a copy of `text` (NULL clears), equal or not, then releases the old text: `text`
 * may be the stored text itself or a part of it. */
inline void rtr_text_set(char **field, const char *text) noexcept {
    char *copy = prg_string_copy(text);
    prg_mem_free(*field);
    *field = copy;
}

/* rtr_text_set for a present text; a NULL text changes nothing (setters whose NULL is a
 * caller's mistake rather than a request to clear). */
inline void rtr_text_set_present(char **field, const char *text) noexcept {
    if (text) rtr_text_set(field, text);
}

/* Releases the stored text and clears the field. */
inline void rtr_text_free(char **field) noexcept {
    prg_mem_free(*field);
    *field = nullptr;
}

#endif
