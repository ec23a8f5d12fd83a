/* Helpers the multicast record families share: releasing a record's texts and owned lists, and
 * the get-or-create of an owned sub-record slot. */
#ifndef PELLARIN_RTR_MC_INTERNAL_H
#define PELLARIN_RTR_MC_INTERNAL_H

#include <initializer_list>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "multicast/rtr_mc.h"
#include "prg.h"

/* Releases every text (NULL ones included) with the general free. */
inline void rtr_mc_texts_free(std::initializer_list<char *> texts) noexcept {
    for (char *t : texts) prg_mem_free(t);
}

/* Releases a list of texts (or of plain blocks) with its elements. NULL-safe. */
inline void rtr_mc_text_list_destroy(PrgT_List *list) noexcept {
    if (list) prg_list_destroy(list, 1);
}

/* Appends to an owned list, making it first when it is NULL. */
inline void rtr_mc_list_append(PrgT_List **list, void *elem) noexcept {
    if (!*list) *list = prg_list_create();
    prg_list_insert(*list, elem, PRGC_LISTPOS_TAIL);
}

/* The record in *slot, made by `create` when the slot is empty. */
template <typename T, typename CreateFn>
T *rtr_mc_slot_get(T **slot, CreateFn create) noexcept {
    if (!*slot) *slot = create();
    return *slot;
}

/* Moves the element at `pos` to the tail of the list. */
inline void rtr_mc_list_to_tail(PrgT_List *list, int32_t pos) noexcept {
    if (pos == prg_list_size(list) - 1) return;
    void *elem = prg_list_remove(list, pos);
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
}

/* True for the two vendor codes that have default profiles. */
inline bool rtr_mc_vendor_known(int32_t vendor) noexcept { return vendor == 1 || vendor == 2; }

/* The IGMP timer defaults of a vendor profile (device and interface IGMP records share them);
 * other codes leave the block as it is. */
void rtr_mc_igmp_timers_init(RtrT_MC_IGMP_Timers *timers, DciT_Vendor vendor) noexcept;

#endif
