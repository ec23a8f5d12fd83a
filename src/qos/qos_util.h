/* Internal helpers of the QoS records: text setters, list walks and destroys shared by every
 * record family, so each exported function stays a one-liner over typed code. */
#ifndef PELLARIN_QOS_UTIL_H
#define PELLARIN_QOS_UTIL_H

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "prg.h"

namespace rtr_qos {

/* Keeps the stored text when equal (exact); otherwise frees it and stores a copy from T's
 * string category. */
template <typename T>
void text_set(char **field, const char *text) noexcept {
    rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

/* Removes every element of a list, destroying each, then the list itself. NULL-safe. */
template <typename E, typename Destroy>
void list_destroy(PrgT_List *list, Destroy destroy) noexcept {
    if (!list) return;
    while (prg_list_size(list) > 0) destroy(static_cast<E *>(prg_list_remove(list, -1)));
    prg_list_destroy(list, 0);
}

/* Index of the first element from the head meeting `pred`, or -1. */
template <typename E, typename Pred>
int32_t list_index(const PrgT_List *list, Pred pred) noexcept {
    if (!list) return -1;
    int32_t n = prg_list_size(list);
    for (int32_t i = 0; i < n; ++i)
        if (pred(static_cast<const E *>(prg_list_access(list, i)))) return i;
    return -1;
}

/* The first element meeting `pred`, left in place; NULL when none. */
template <typename E, typename Pred>
E *list_find(const PrgT_List *list, Pred pred) noexcept {
    int32_t i = list_index<E>(list, pred);
    return i < 0 ? nullptr : static_cast<E *>(prg_list_access(list, i));
}

/* The first element meeting `pred`, moved to the tail; NULL when none. */
template <typename E, typename Pred>
E *list_access(PrgT_List *list, Pred pred) noexcept {
    int32_t i = list_index<E>(list, pred);
    if (i < 0) return nullptr;
    void *hit = prg_list_remove(list, i);
    prg_list_insert(list, hit, -1);
    return static_cast<E *>(hit);
}

/* Removes the tail element and destroys it; nothing for a NULL or empty list. */
template <typename E, typename Destroy>
void list_curr_remove(PrgT_List *list, Destroy destroy) noexcept {
    if (!list || prg_list_size(list) == 0) return;
    destroy(static_cast<E *>(prg_list_remove(list, -1)));
}

/* Exact equality of a record name with a text (two NULLs are not equal). */
inline bool name_equal(const char *a, const char *b) noexcept { return a && b && std::strcmp(a, b) == 0; }

} // namespace rtr_qos

#endif
