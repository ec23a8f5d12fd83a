/* Shared creation and release of the label-keyed filter lists of a router description (packet
 * filters, prefix filters, AS-path lists, community lists): each record starts with label,
 * auxiliary id and description texts and holds an owned entry list (`entry_lptr`). Internal to
 * the routing subsystem. */
#ifndef PELLARIN_RTR_FILTER_LIST_H
#define PELLARIN_RTR_FILTER_LIST_H

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "prg.h"

/* Gives a freshly allocated zeroed record (NULL when its pool failed) its empty entry list;
 * NULL when either cannot be had (nothing is left allocated then). */
template <typename T>
T *rtr_filter_list_init(T *list) noexcept {
    if (!list) return nullptr;
    list->entry_lptr = prg_list_create();
    if (!list->entry_lptr) {
        prg_mem_free(list);
        return nullptr;
    }
    return list;
}

/* Destroys the entries head first with `entry_destroy`, the entry list, the three texts and the
 * record. NULL is ignored. */
template <typename Entry, typename T, typename DestroyFn>
void rtr_filter_list_release(T *list, DestroyFn entry_destroy) noexcept {
    if (!list) return;
    rtr_list_destroy_with<Entry>(list->entry_lptr, entry_destroy);
    prg_mem_free(list->label);
    prg_mem_free(list->auxiliary_id);
    prg_mem_free(list->description);
    prg_mem_free(list);
}

/* Host list position for inserting at a 0-based index: -1 (tail) and -2 (head) as the host
 * gives them; any other index outside the list appends. */
inline int32_t rtr_filter_list_insert_position(const PrgT_List *entries, int32_t index) noexcept {
    if (index == PRGC_LISTPOS_TAIL || index == PRGC_LISTPOS_HEAD) return index;
    if (index < 0 || index > prg_list_size(entries)) return PRGC_LISTPOS_TAIL;
    return index;
}

/* The entry at a 0-based index, in place / unlinked; NULL outside the list or for NULL. */
template <typename Entry, typename T>
Entry *rtr_filter_list_entry_at(const T *list, int32_t index) noexcept {
    return list ? rtr_list_at<Entry>(list->entry_lptr, index) : nullptr;
}

template <typename Entry, typename T>
Entry *rtr_filter_list_entry_remove(T *list, int32_t index) noexcept {
    return list ? rtr_list_take<Entry>(list->entry_lptr, index) : nullptr;
}

#endif
