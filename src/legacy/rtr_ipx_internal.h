/* Small helpers the legacy record families share: positional access that answers NULL outside
 * the list, appending, and the text setter that ignores a NULL text (a plugin's mistake) and
 * otherwise stores a private copy. Plain allocation is core's rtr_plain_alloc. */
#ifndef PELLARIN_RTR_IPX_INTERNAL_H
#define PELLARIN_RTR_IPX_INTERNAL_H

#include <cstdint>
#include <initializer_list>

#include "core/rtr_record.h"
#include "prg.h"

/* The element at a 0-based position; NULL for a NULL list or a position outside it. */
template <typename T>
T *rtr_ipx_at(const PrgT_List *list, int32_t position) noexcept {
    if (!list || position < 0 || position >= list->size) return nullptr;
    return static_cast<T *>(prg_list_access(list, position));
}

/* Stores a copy of `text` in `*field`, releasing what it held; a NULL text changes nothing. */
void rtr_ipx_text_set(char **field, const char *text) noexcept;
/* Appends `elem` at the tail; NULL list or element: nothing. */
void rtr_ipx_append(PrgT_List *list, void *elem) noexcept;
/* Releases a list of owned blocks (texts, integers) and the list; NULL is ignored. */
void rtr_ipx_text_list_destroy(PrgT_List *list) noexcept;

#endif
