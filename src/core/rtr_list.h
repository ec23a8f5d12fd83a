/* Typed views over host lists and the two lookups that the device model's lists use:
 * an exact label lookup from the tail that moves the hit to the tail (so that Curr_*_Get and
 * Curr_Remove act on it), and a case-insensitive name lookup from the head that keeps the order. */
#ifndef PELLARIN_RTR_LIST_H
#define PELLARIN_RTR_LIST_H

#include <cstdint>
#include <cstring>

#include "prg.h"

/* Range-for over a host list's elements as T*, head first; a NULL list is empty. The list
 * must not change while it is walked. */
template <typename T>
class rtr_list_of {
public:
    explicit rtr_list_of(const PrgT_List *list) noexcept : list_(list) {}
    class iterator {
    public:
        iterator(const PrgT_List *l, int32_t i) noexcept : l_(l), i_(i) {}
        T *operator*() const noexcept { return static_cast<T *>(l_->elems[(l_->head + i_) % l_->capacity]); }
        iterator &operator++() noexcept {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator &o) const noexcept { return i_ != o.i_; }

    private:
        const PrgT_List *l_;
        int32_t i_;
    };
    iterator begin() const noexcept { return iterator(list_, 0); }
    iterator end() const noexcept { return iterator(list_, list_ ? list_->size : 0); }
    int32_t size() const noexcept { return prg_list_size(list_); }

private:
    const PrgT_List *list_;
};

/* Exact, case-sensitive label lookup from the tail; the hit is moved to the tail. Elements
 * whose label is NULL never match. NULL list or key: NULL. */
template <typename T, typename LabelFn>
T *rtr_list_find_label_to_tail(PrgT_List *list, const char *key, LabelFn label_of) noexcept {
    if (!list || !key) return nullptr;
    for (int32_t pos = list->size - 1; pos >= 0; --pos) {
        T *elem = static_cast<T *>(prg_list_access(list, pos));
        const char *label = elem ? label_of(elem) : nullptr;
        if (label && std::strcmp(label, key) == 0) {
            if (pos != list->size - 1) {
                prg_list_remove(list, pos);
                prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
            }
            return elem;
        }
    }
    return nullptr;
}

/* Name lookup from the head, equal ignoring ASCII letter case, without reordering; elements
 * without a name never match. The position of the hit goes to *pos when pos is set (untouched
 * on a miss). NULL list or key: NULL. */
template <typename T, typename NameFn>
T *rtr_list_find_name_ci(const PrgT_List *list, const char *key, NameFn name_of, int32_t *pos = nullptr) noexcept {
    if (!list || !key) return nullptr;
    int32_t i = 0;
    for (T *elem : rtr_list_of<T>(list)) {
        const char *name = elem ? name_of(elem) : nullptr;
        if (name && prg_string_order_case_insensitive(name, key) == 0) {
            if (pos) *pos = i;
            return elem;
        }
        ++i;
    }
    return nullptr;
}

/* Removes every element from the head and passes it to `destroy`; then releases the list
 * (made by prg_list_create). NULL-safe. */
template <typename T, typename DestroyFn>
void rtr_list_destroy_with(PrgT_List *list, DestroyFn destroy) noexcept {
    if (!list) return;
    while (list->size > 0) destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(list, 0);
}

#endif
