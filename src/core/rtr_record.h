/* Family-neutral helpers of the record families: a plain zeroed record from the general
 * allocator, destroy-and-clear of an owned record, list helpers over a holder's list field
 * (append creating the list, the entry at a position, the current (last) entry, the position
 * of an entry by identity, finds from the head with or without moving the hit to the tail,
 * moving an entry to the tail, emptying a list with its elements, destroy with the elements
 * that clears the holder's field), the copy, append and release of owned texts and text lists,
 * and the text matchers the lookups use. Pooled records use rtr_pool.h; typed iteration and
 * the two label lookups are in rtr_list.h. */
#ifndef PELLARIN_RTR_RECORD_H
#define PELLARIN_RTR_RECORD_H

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "core/rtr_list.h"
#include "prg.h"

/* A zeroed T from the general allocator (released with prg_mem_free); NULL when out of
 * memory. For records that have no pool of their own. */
template <typename T>
T *rtr_plain_alloc() noexcept {
    void *p = prg_mem_alloc(sizeof(T));
    if (p) std::memset(p, 0, sizeof(T));
    return static_cast<T *>(p);
}

/* Destroys the record in *field with `destroy` (when there is one) and clears the field. */
template <typename T, typename DestroyFn>
void rtr_record_destroy_clear(T **field, DestroyFn destroy) noexcept {
    if (*field) destroy(*field);
    *field = nullptr;
}

/* The record in *field, made by `create` first when the field is empty. */
template <typename T, typename CreateFn>
T *rtr_record_get_or_create(T **field, CreateFn create) noexcept {
    if (!*field) *field = create();
    return *field;
}

/* The record in `owner`'s `field`, made by `create` first when the field is empty; NULL without
 * an owner. */
template <typename Owner, typename T, typename CreateFn>
T *rtr_record_get_or_create(Owner *owner, T *Owner::*field, CreateFn create) noexcept {
    return owner ? rtr_record_get_or_create(&(owner->*field), create) : nullptr;
}

/* Releases owned texts (or plain blocks) with the general free; NULL ones are skipped. */
inline void rtr_texts_free(std::initializer_list<char *> texts) noexcept {
    for (char *text : texts) prg_mem_free(text);
}

/* Releases a list of owned texts (or of plain blocks from the general allocator) with its
 * elements and clears the holder's field. NULL-safe at both levels. */
inline void rtr_text_list_destroy(PrgT_List **list) noexcept {
    if (!list || !*list) return;
    prg_list_destroy(*list, 1);
    *list = nullptr;
}

/* Appends a private copy of each text of `from` (empty slots passed over), in order, to `to`,
 * or to a new list when `to` is NULL; returns that list. NULL for a NULL `from` without `to`,
 * and when a new list or one of its copies cannot be made (what was built is released); a
 * given list keeps the copies appended before a failed one. */
inline PrgT_List *rtr_text_list_copy(const PrgT_List *from, PrgT_List *to = nullptr) noexcept {
    if (!from && !to) return nullptr;
    PrgT_List *list = to ? to : prg_list_create();
    if (!list) return nullptr;
    for (const char *text : rtr_list_of<const char>(from)) {
        if (!text) continue;
        char *copy = prg_string_copy(text);
        if (!copy) {
            if (!to) prg_list_destroy(list, 1);
            return to;
        }
        prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
    }
    return list;
}

/* The entry at the 0-based `pos`; NULL for a NULL list or a position outside it. */
template <typename T>
T *rtr_list_at(const PrgT_List *list, int32_t pos) noexcept {
    if (!list || pos < 0 || pos >= prg_list_size(list)) return nullptr;
    return static_cast<T *>(prg_list_access(list, pos));
}

/* The entry at the 0-based `pos`, unlinked (the caller then owns it) when `remove` is set;
 * NULL for a NULL list or a position outside it. */
template <typename T>
T *rtr_list_take(PrgT_List *list, int32_t pos, bool remove = true) noexcept {
    T *e = rtr_list_at<T>(list, pos);
    if (e && remove) prg_list_remove(list, pos);
    return e;
}

/* Moves the entry at the 0-based `pos` to the tail, the others keeping their order; nothing
 * for the tail itself or a position outside the list. */
inline void rtr_list_move_to_tail(PrgT_List *list, int32_t pos) noexcept {
    const int32_t n = prg_list_size(list);
    if (pos < 0 || pos >= n - 1) return;
    prg_list_insert(list, prg_list_remove(list, pos), PRGC_LISTPOS_TAIL);
}

/* Appends `entry` to *list, creating the list first; returns the entry (NULL stays NULL and
 * is not appended). NULL, with the entry left the caller's, when the list cannot be made. */
template <typename T>
T *rtr_list_append(PrgT_List **list, T *entry) noexcept {
    if (!entry) return nullptr;
    if (!*list) *list = prg_list_create();
    if (!*list) return nullptr;
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

/* As rtr_list_append, but an entry that cannot be appended because the list cannot be made is
 * passed to `destroy`: the entry appended, or NULL with nothing kept. */
template <typename T, typename DestroyFn>
T *rtr_list_append(PrgT_List **list, T *entry, DestroyFn destroy) noexcept {
    if (rtr_list_append(list, entry)) return entry;
    if (entry) destroy(entry);
    return nullptr;
}

/* Appends what `create(args...)` makes to *list, making the list first so that a made entry is
 * never left without one; a list made for an entry that could not be made is released again.
 * The entry, or NULL with nothing kept. */
template <typename CreateFn, typename... Args>
auto rtr_list_append_new(PrgT_List **list, CreateFn create, Args... args) noexcept -> decltype(create(args...)) {
    const bool made_list = !*list;
    if (made_list && !(*list = prg_list_create())) return nullptr;
    auto *entry = create(args...);
    if (!entry) {
        if (made_list) {
            prg_list_destroy(*list, 0);
            *list = nullptr;
        }
        return nullptr;
    }
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

/* Appends a private copy of `text` to *list, creating the list first; the copy, or NULL (with
 * nothing kept) when `text` is NULL or the copy or the list cannot be made. */
inline char *rtr_text_list_append(PrgT_List **list, const char *text) noexcept {
    char *copy = prg_string_copy(text);
    if (rtr_list_append(list, copy)) return copy;
    prg_mem_free(copy);
    return nullptr;
}

/* The last entry; NULL for a NULL or empty list. */
template <typename T>
T *rtr_list_tail(const PrgT_List *list) noexcept {
    if (!list || prg_list_size(list) == 0) return nullptr;
    return static_cast<T *>(prg_list_access(list, PRGC_LISTPOS_TAIL));
}

/* Removes the last entry and passes it to `destroy`; nothing for a NULL or empty list. */
template <typename T, typename DestroyFn>
void rtr_list_tail_destroy(PrgT_List *list, DestroyFn destroy) noexcept {
    if (!list || prg_list_size(list) == 0) return;
    destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
}

/* Removes every entry, last first, passing each to `destroy`; the list itself stays (empty).
 * Nothing for a NULL list. */
template <typename T, typename DestroyFn>
void rtr_list_clear(PrgT_List *list, DestroyFn destroy) noexcept {
    while (prg_list_size(list) > 0) rtr_list_tail_destroy<T>(list, destroy);
}

/* The current (last) entry of *list, or a new one from `create` appended when the list is
 * absent or empty. */
template <typename T, typename CreateFn>
T *rtr_list_current_or_append(PrgT_List **list, CreateFn create) noexcept {
    if (T *e = rtr_list_tail<T>(*list)) return e;
    return rtr_list_append_new(list, create);
}

/* Appends what `create(args...)` makes to the list `slot` of `owner` (made on the first
 * append); NULL, with nothing made, for a NULL owner. */
template <typename Owner, typename CreateFn, typename... Args>
auto rtr_owner_list_append(Owner *owner, PrgT_List *Owner::*slot, CreateFn create, Args... args) noexcept
    -> decltype(create(args...)) {
    return owner ? rtr_list_append_new(&(owner->*slot), create, args...) : nullptr;
}

/* The current (last) entry of the list `slot` of `owner`; when the list does not exist yet,
 * what `append(args...)` appends. NULL for a NULL owner or an empty list. */
template <typename Owner, typename AppendFn, typename... Args>
auto rtr_owner_list_current(Owner *owner, PrgT_List *Owner::*slot, AppendFn append, Args... args) noexcept
    -> decltype(append(args...)) {
    using T = std::remove_pointer_t<decltype(append(args...))>;
    if (!owner) return nullptr;
    if (!(owner->*slot)) return append(args...);
    return rtr_list_tail<T>(owner->*slot);
}

/* The position of the first entry from the head (empty slots skipped) for which `match`
 * holds; -1 for none or a NULL list. The list is not reordered. */
template <typename T, typename MatchFn>
int32_t rtr_list_find_pos(const PrgT_List *list, MatchFn match) noexcept {
    int32_t pos = 0;
    for (T *e : rtr_list_of<T>(list)) {
        if (e && match(e)) return pos;
        ++pos;
    }
    return -1;
}

/* The 0-based position of the first slot from the head that holds `elem` itself (compared by
 * address, so a NULL `elem` finds the first empty slot); -1 for none or a NULL list. The list
 * is not reordered. */
inline int32_t rtr_list_index_of(const PrgT_List *list, const void *elem) noexcept {
    int32_t pos = 0;
    for (const void *e : rtr_list_of<const void>(list)) {
        if (e == elem) return pos;
        ++pos;
    }
    return -1;
}

/* The first entry from the head (empty slots skipped) for which `match` holds, without
 * reordering; NULL for a NULL list or no match. */
template <typename T, typename MatchFn>
T *rtr_list_find(const PrgT_List *list, MatchFn match) noexcept {
    const int32_t pos = rtr_list_find_pos<T>(list, match);
    return rtr_list_at<T>(list, pos);
}

/* As rtr_list_find, but the hit is moved to the tail (the others keep their order), so that
 * it becomes the current entry. */
template <typename T, typename MatchFn>
T *rtr_list_find_to_tail(PrgT_List *list, MatchFn match) noexcept {
    const int32_t pos = rtr_list_find_pos<T>(list, match);
    if (pos < 0) return nullptr;
    T *hit = rtr_list_at<T>(list, pos);
    rtr_list_move_to_tail(list, pos);
    return hit;
}

/* rtr_list_find_to_tail when `move_to_tail` is set, else rtr_list_find. */
template <typename T, typename MatchFn>
T *rtr_list_find(PrgT_List *list, MatchFn match, bool move_to_tail) noexcept {
    return move_to_tail ? rtr_list_find_to_tail<T>(list, match) : rtr_list_find<T>(list, match);
}

/* As rtr_list_find, but the hit is also unlinked (the caller then owns it) when `remove` is set;
 * the others keep their order. */
template <typename T, typename MatchFn>
T *rtr_list_find_unlink(PrgT_List *list, MatchFn match, bool remove) noexcept {
    const int32_t pos = rtr_list_find_pos<T>(list, match);
    if (pos < 0) return nullptr;
    return static_cast<T *>(remove ? prg_list_remove(list, pos) : prg_list_access(list, pos));
}

/* Unlinks the first entry from the head (empty slots skipped) for which `match` holds and
 * passes it to `destroy`; false when none matched. */
template <typename T, typename MatchFn, typename DestroyFn>
bool rtr_list_remove_first(PrgT_List *list, MatchFn match, DestroyFn destroy) noexcept {
    T *hit = rtr_list_find_unlink<T>(list, match, true);
    if (hit) destroy(hit);
    return hit != nullptr;
}

/* Unlinks every entry (empty slots skipped) for which `match` holds and passes each to
 * `destroy`, in one pass; the others keep their order. */
template <typename T, typename MatchFn, typename DestroyFn>
void rtr_list_remove_all(PrgT_List *list, MatchFn match, DestroyFn destroy) noexcept {
    for (int32_t pos = 0; pos < prg_list_size(list);) {
        T *e = rtr_list_at<T>(list, pos);
        if (e && match(e)) destroy(static_cast<T *>(prg_list_remove(list, pos)));
        else ++pos;
    }
}

/* As rtr_list_find_to_tail, but empty slots are offered to `match` too (lists of texts where
 * an absent text is a value). */
template <typename T, typename MatchFn>
T *rtr_list_find_to_tail_slots(PrgT_List *list, MatchFn match) noexcept {
    int32_t pos = 0;
    for (T *e : rtr_list_of<T>(list)) {
        if (match(e)) {
            rtr_list_move_to_tail(list, pos);
            return e; /* the walk ends with the list changed */
        }
        ++pos;
    }
    return nullptr;
}

/* Destroys *list with its elements (each passed to `destroy`, head first; empty slots are
 * passed over) and clears the holder's field. NULL-safe at both levels. */
template <typename T, typename DestroyFn>
void rtr_list_destroy_clear(PrgT_List **list, DestroyFn destroy) noexcept {
    if (!list || !*list) return;
    rtr_list_destroy_with<T>(*list, [&](T *e) {
        if (e) destroy(e);
    });
    *list = nullptr;
}

/* rtr_list_destroy_clear with T taken from the element type's destroy function. */
template <typename T>
void rtr_list_destroy_clear(PrgT_List **list, void (*destroy)(T *) noexcept) noexcept {
    rtr_list_destroy_clear<T, void (*)(T *) noexcept>(list, destroy);
}

/* ---- text matchers ------------------------------------------------------------------------ */

/* Texts equal byte for byte; an absent text equals nothing. */
inline bool rtr_text_exact(const char *a, const char *b) noexcept { return a && b && std::strcmp(a, b) == 0; }
/* Both present and equal ignoring ASCII letter case. */
inline bool rtr_text_ci(const char *a, const char *b) noexcept { return a && b && prg_string_order_case_insensitive(a, b) == 0; }
/* Both absent, or both present and equal ignoring case. */
inline bool rtr_text_ci_or_absent(const char *a, const char *b) noexcept { return (!a && !b) || rtr_text_ci(a, b); }

#endif
