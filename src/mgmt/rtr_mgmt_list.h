/* List helpers of the management records: appending (creating the list), the current (last)
 * entry, removal of the current entry, and keyed lookups from the head that move their hit to
 * the tail so that it becomes the current entry. Internal to the subsystem. */
#ifndef PELLARIN_RTR_MGMT_LIST_H
#define PELLARIN_RTR_MGMT_LIST_H

#include <cstdint>
#include <cstring>

#include "core/rtr_list.h"
#include "prg.h"

/* Appends `entry` to *list, creating the list first; returns the entry (NULL stays NULL and
 * is not appended). */
template <typename T>
T *rtr_mgmt_append(PrgT_List **list, T *entry) noexcept {
    if (!entry) return nullptr;
    if (!*list) *list = prg_list_create();
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

/* The last entry; NULL for a NULL or empty list. */
template <typename T>
T *rtr_mgmt_tail(const PrgT_List *list) noexcept {
    if (!list || prg_list_size(list) == 0) return nullptr;
    return static_cast<T *>(prg_list_access(list, PRGC_LISTPOS_TAIL));
}

/* Removes the last entry and passes it to `destroy`; nothing for a NULL or empty list. */
template <typename T, typename DestroyFn>
void rtr_mgmt_tail_destroy(PrgT_List *list, DestroyFn destroy) noexcept {
    if (!list || prg_list_size(list) == 0) return;
    destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
}

/* The first entry from the head (empty slots skipped) for which `match` holds, moved to the
 * tail when `move_to_tail` is set (the others keep their order). NULL for a NULL list or no
 * match. */
template <typename T, typename MatchFn>
T *rtr_mgmt_find(PrgT_List *list, MatchFn match, bool move_to_tail = false) noexcept {
    const int32_t n = list ? prg_list_size(list) : 0;
    for (int32_t i = 0; i < n; ++i) {
        T *e = static_cast<T *>(prg_list_access(list, i));
        if (!e || !match(e)) continue;
        if (move_to_tail && i != n - 1) prg_list_insert(list, prg_list_remove(list, i), PRGC_LISTPOS_TAIL);
        return e;
    }
    return nullptr;
}

/* rtr_mgmt_find moving the hit to the tail, so that it becomes the current entry. */
template <typename T, typename MatchFn>
T *rtr_mgmt_find_to_tail(PrgT_List *list, MatchFn match) noexcept {
    return rtr_mgmt_find<T>(list, match, true);
}

/* The current (last) entry of *list, or a new one from `create` appended when the list is
 * absent or empty. */
template <typename T, typename CreateFn>
T *rtr_mgmt_current_or_append(PrgT_List **list, CreateFn create) noexcept {
    if (T *e = rtr_mgmt_tail<T>(*list)) return e;
    return rtr_mgmt_append(list, create());
}

/* As rtr_mgmt_find_to_tail, but empty slots are offered to `match` too (lists of texts where
 * an absent text is a value). */
template <typename T, typename MatchFn>
T *rtr_mgmt_find_to_tail_slots(PrgT_List *list, MatchFn match) noexcept {
    const int32_t n = list ? prg_list_size(list) : 0;
    for (int32_t i = 0; i < n; ++i) {
        T *e = static_cast<T *>(prg_list_access(list, i));
        if (!match(e)) continue;
        if (i != n - 1) prg_list_insert(list, prg_list_remove(list, i), PRGC_LISTPOS_TAIL);
        return e;
    }
    return nullptr;
}

/* Texts equal byte for byte; an absent text equals nothing. */
inline bool rtr_mgmt_text_exact(const char *a, const char *b) noexcept { return a && b && std::strcmp(a, b) == 0; }
/* Both present and equal ignoring case. */
inline bool rtr_mgmt_text_ci(const char *a, const char *b) noexcept {
    return a && b && prg_string_order_case_insensitive(a, b) == 0;
}
/* Both absent, or both present and equal ignoring case. */
inline bool rtr_mgmt_text_ci_or_absent(const char *a, const char *b) noexcept {
    return (!a && !b) || rtr_mgmt_text_ci(a, b);
}

#endif
