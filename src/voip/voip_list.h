/* List handling of the voice record families over the record helpers of core/rtr_record.h:
 * appending a new record to an owner's list, the owner's current (last) record, destroying a
 * list through the element type's destroy, and the voice records' text and vendor helpers.
 * Voice lists never hold NULL elements. */
#ifndef PELLARIN_VOIP_LIST_H
#define PELLARIN_VOIP_LIST_H

#include <initializer_list>

#include "core/rtr_record.h"
#include "prg.h"

/* Appends a record made by `create(vendor)` to the list `slot` of `owner` (made on the first
 * append); NULL, with nothing made, for a NULL owner. */
template <typename Owner, typename T>
T *voip_owner_append(Owner *owner, PrgT_List *Owner::*slot, T *(*create)(int32_t) noexcept, int32_t vendor) noexcept {
    return owner ? rtr_list_append(&(owner->*slot), create(vendor)) : nullptr;
}

/* The current element of the list `slot` of `owner`: its last element; when the list does not
 * exist yet, what `append(vendor, desc)` appends; NULL for a NULL owner or an empty list. */
template <typename Owner, typename T, typename Desc>
T *voip_owner_current(Owner *owner, PrgT_List *Owner::*slot, T *(*append)(int32_t, Desc *) noexcept, int32_t vendor,
                      Desc *desc) noexcept {
    if (!owner) return nullptr;
    if (!(owner->*slot)) return append(vendor, desc);
    return rtr_list_tail<T>(owner->*slot);
}

/* Destroys the list with its elements through the element type's destroy and clears the
 * holder (rtr_list_destroy_clear with T taken from `destroy`). NULL-safe. */
template <typename T>
void voip_list_destroy(PrgT_List *&list, void (*destroy)(T *) noexcept) noexcept {
    rtr_list_destroy_clear<T>(&list, destroy);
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
