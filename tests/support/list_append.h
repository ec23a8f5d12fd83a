/* Appending to a host list the way a plugin fills a record: the list is made on first use and
 * the entry, NULL included, goes to the tail. The record code's own rtr_list_append skips NULL
 * entries, so records built with it could not show how the code under test meets a NULL entry. */
#pragma once

#include <type_traits>

#include "prg.h"

namespace test_support {

/* Appends `entry` (a pointer or nullptr) to *list, creating the list first; returns `entry`. */
template <typename T>
T list_append(PrgT_List **list, T entry) {
    static_assert(std::is_pointer_v<T> || std::is_null_pointer_v<T>, "a list holds pointers");
    if (!*list) *list = prg_list_create();
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

} // namespace test_support
