// Helpers of the VPN record tests: appending to a host list as a plugin does, host text copies.
#ifndef PELLARIN_TESTS_VPN_TEST_SUPPORT_H
#define PELLARIN_TESTS_VPN_TEST_SUPPORT_H

#include "prg.h"

namespace vpn_test {

/* Appends `e` to *list, creating the list first; returns `e`. */
template <typename T>
T *push(PrgT_List **list, T *e) {
    if (!*list) *list = prg_list_create();
    prg_list_insert(*list, e, PRGC_LISTPOS_TAIL);
    return e;
}

inline char *dup(const char *s) { return prg_string_copy(s); }

} // namespace vpn_test

#endif
