/* How a plugin fills the members of records that have no setters: owned texts are host string
 * copies, list members are host lists created on first use with entries appended at the tail. */
#ifndef PELLARIN_TESTS_SUPPORT_PLUGIN_RECORDS_H
#define PELLARIN_TESTS_SUPPORT_PLUGIN_RECORDS_H

#include "prg.h"

/* Appends `entry` to the list member, creating the list when absent; returns the entry. */
template <typename T>
T *plugin_append(PrgT_List *&list, T *entry) {
    if (!list) list = prg_list_create();
    prg_list_insert(list, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

/* An owned text for a record member. */
inline char *plugin_text(const char *s) { return prg_string_copy(s); }

#endif
