/* List handling shared by the voice record families: appending a record to an owner's list
 * (the list is made on the first append), the current (last) element, and emptying a list from
 * its tail through the element type's destroy. Voice lists never hold NULL elements. */
#ifndef PELLARIN_VOIP_LIST_H
#define PELLARIN_VOIP_LIST_H

#include <initializer_list>

#include "prg.h"

/* Appends `rec` at the tail of *list, making the list when it is NULL; returns `rec`. A NULL
 * record (a failed Create) is not appended. */
template <typename T>
T *voip_list_append(PrgT_List **list, T *rec) noexcept {
    if (!rec) return nullptr;
    if (!*list) *list = prg_list_create();
    if (!*list) return nullptr; /* NEVER in practice: out of memory */
    prg_list_insert(*list, rec, PRGC_LISTPOS_TAIL);
    return rec;
}

/* The last element; NULL for a NULL or empty list. */
template <typename T>
T *voip_list_last(const PrgT_List *list) noexcept {
    return list && list->size > 0 ? static_cast<T *>(prg_list_access(list, PRGC_LISTPOS_TAIL)) : nullptr;
}

/* Appends a record made by `create(vendor)` to the list `slot` of `owner` (made on the first
 * append); NULL, with nothing made, for a NULL owner. */
template <typename Owner, typename T>
T *voip_owner_append(Owner *owner, PrgT_List *Owner::*slot, T *(*create)(int32_t) noexcept, int32_t vendor) noexcept {
    return owner ? voip_list_append(&(owner->*slot), create(vendor)) : nullptr;
}

/* The current element of the list `slot` of `owner`: its last element; when the list does not
 * exist yet, what `append(vendor, desc)` appends; NULL for a NULL owner or an empty list. */
template <typename Owner, typename T, typename Desc>
T *voip_owner_current(Owner *owner, PrgT_List *Owner::*slot, T *(*append)(int32_t, Desc *) noexcept, int32_t vendor,
                      Desc *desc) noexcept {
    if (!owner) return nullptr;
    if (!(owner->*slot)) return append(vendor, desc);
    return voip_list_last<T>(owner->*slot);
}

/* Removes the elements from the tail, passing each to `destroy`, then releases the list and
 * clears the holder. NULL-safe. */
template <typename T>
void voip_list_destroy(PrgT_List *&list, void (*destroy)(T *) noexcept) noexcept {
    if (!list) return;
    while (list->size > 0) destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(list, 0);
    list = nullptr;
}

/* Releases a list of owned texts with its texts and clears the holder. */
inline void voip_text_list_destroy(PrgT_List *&list) noexcept {
    if (!list) return;
    prg_list_destroy(list, 1);
    list = nullptr;
}

/* Releases owned texts (NULL ones are skipped). */
inline void voip_texts_free(std::initializer_list<char *> texts) noexcept {
    for (char *text : texts) prg_mem_free(text);
}

/* Voice records take their fixed defaults for vendor code 1 only; every other code leaves the
 * zeroed record. */
inline bool voip_vendor_defaults(int32_t vendor) noexcept { return vendor == 1; }

/* Releases an owned text and clears the holder. */
inline void voip_text_free(char *&text) noexcept {
    prg_mem_free(text);
    text = nullptr;
}

#endif
