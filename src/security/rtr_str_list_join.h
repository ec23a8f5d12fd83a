/* Joining a list of texts into one attribute text, as the access-list, IPsec and gatekeeper
 * writers write lists of names into a single cell. */
#ifndef PELLARIN_RTR_STR_LIST_JOIN_H
#define PELLARIN_RTR_STR_LIST_JOIN_H

#include "prg.h"

/* A new text holding the list's texts in list order joined by "," (no blanks, nothing trimmed
 * or removed), allocated with the host's general allocator; the caller frees it with
 * prg_mem_free. NULL for a NULL or empty list, or when out of memory. NULL elements are passed
 * over. */
char *rtr_attrs_config_str_from_str_list(const PrgT_List *str_lptr) noexcept;

#endif
