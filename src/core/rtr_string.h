/* Shared helpers of the device model and the plugins: the two case-insensitive text matches
 * of the name- and key-based lookups, data rates in bits per second and their customary
 * names, the subnet named by an object name, a process-wide scratch-memory context and the
 * unique append of a text to a list. */
#ifndef PELLARIN_RTR_STRING_H
#define PELLARIN_RTR_STRING_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when both texts are present and equal ignoring letter case; 0 otherwise (NULL with
 * anything, NULL with NULL included). Two empty texts match. */
RTR_API int rtr_string_match_nonempty(const char *str1, const char *str2) noexcept;
/* 1 when both are NULL or both are present and equal ignoring case; 0 when exactly one is
 * NULL (an empty text does not match NULL) or they differ. */
RTR_API int rtr_string_match_possible_empty(const char *str1, const char *str2) noexcept;

/* The rate in bits per second that the text names: a name of the symbol table ("T1", "OC3",
 * exact case), a bare number of bits per second, or a number followed by a scale letter in
 * either case ('K', 'M', 'G', 'T', 'P'; any other character leaves the number as it is); 0 for
 * a text that does not start with a number, and for NULL. */
RTR_API double rtr_data_rate_value_from_symbol(const char *rate_str) noexcept;
/* Writes the name of `rate` into rate_str_buf (at least 17 bytes): the first symbol of that
 * exact rate (returns 1), else a scaled text such as "100 Mbps" or "<unspecified>" for 0
 * (returns 0). A negative rate writes nothing and returns 0. */
RTR_API int rtr_data_rate_symbol_from_value(double rate, char *rate_str_buf) noexcept;

/* Parses a subnet out of a name such as "net_10_1_2_0/24": the address text starts at the
 * first digit, '_' read as '.', ended by '/', after which comes the prefix length. Both
 * outputs are always written (NULL outputs are skipped). Names are read up to 511 characters. */
RTR_API void rtr_subnet_address_from_name(const char *name_str, uint32_t *ip_addr_ptr, uint32_t *ip_mask_ptr) noexcept;

/* Opens the process-wide scratch-memory context: 1 when opened now, 0 when already open. */
RTR_API int rtr_mem_context_init(void) noexcept;
/* A zeroed block of num_bytes recorded in the open context (released by
 * rtr_mem_context_free, never one by one); NULL when no context is open or num_bytes < 0. */
RTR_API void *rtr_mem_context_alloc(int num_bytes) noexcept;
/* Releases every block of the context and closes it; nothing when none is open. */
RTR_API void rtr_mem_context_free(void) noexcept;

/* Appends `str` itself (not a copy) at the tail unless the list holds an equal text (exact,
 * case-sensitive); 1 when appended, 0 when found or when either argument is NULL. */
RTR_API int rtr_add_unique_str_to_list(char *str, PrgT_List *lptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
