/* IPv4 address values of the device model: a 32-bit value (first dotted octet most
 * significant) with a 32-bit mask (0 = no mask known), and the functions that create, parse,
 * format, compare and copy them. No function keeps state or writes messages. */
#ifndef PELLARIN_RTR_ADDRESS_H
#define PELLARIN_RTR_ADDRESS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t RtrT_Address_Value;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Address {
    RtrT_Address_Value value; /* the address */
    uint32_t mask;            /* the subnet mask; 0 = not known */
} RtrT_Address;

/* A new pooled record 0/0; NULL when out of memory. Release with Rtr_Address_Destroy. */
RTR_API RtrT_Address *Rtr_Address_Create(void) noexcept;
/* Releases the record; NULL is ignored. */
RTR_API void Rtr_Address_Destroy(RtrT_Address *address_ptr) noexcept;
/* Fills the record from an address text ("a.b.c.d" or "a.b.c.d/len", read up to 31
 * characters) and a mask text (used only when the address text gave no mask); either text may
 * be NULL. Returns 1, or 0 (record left 0/0) when the text after "/" is no number or the
 * record is NULL. */
RTR_API int Rtr_Address_Parse(const char *ip_address_str, const char *subnet_mask_str, RtrT_Address *address_ptr) noexcept;
/* The mask with prefix_length leading one bits (0 for <= 0, all ones for >= 32). */
RTR_API uint32_t Rtr_Address_Mask_Make(int32_t prefix_length) noexcept;
/* The network and mask covering the range low..high, aligned on low. Returns 1, or 0 (record
 * 0/0) for a NULL low text, a NULL record or a low address above the high one. */
RTR_API int Rtr_Address_Range_Parse(const char *low_address_str, const char *high_address_str,
                                    RtrT_Address *address_ptr) noexcept;
/* The value of a dotted text (lenient, see prg_ip_address_string_to_value); 0 for NULL or "". */
RTR_API RtrT_Address_Value Rtr_Address_String_To_Value(const char *dotted_str) noexcept;
/* Writes the address as text: with a mask buffer the dotted value and the dotted mask
 * separately; without one, the value followed by "/len" (or "/dotted mask" when the mask is not
 * contiguous) in the address buffer (32 bytes). Returns 0 only when both buffers are NULL. */
RTR_API int Rtr_Address_Format(RtrT_Address ip_address, char *ip_address_str, char *subnet_mask_str) noexcept;
/* Leading one bits of the mask (0..32), or -1 when the mask is not contiguous. */
RTR_API int Rtr_Address_Mask_Prefix_Length_Compute(uint32_t mask_value) noexcept;
/* Writes "%d.%d.%d.%d" of the value into dotted_str (16 bytes). */
RTR_API void Rtr_Address_Value_To_String(RtrT_Address_Value value, char *dotted_str) noexcept;
RTR_API RtrT_Address_Value Rtr_Address_Value_Get(RtrT_Address ip_address) noexcept;
/* A copy of the record with the value replaced. */
RTR_API RtrT_Address Rtr_Address_Value_Set(RtrT_Address ip_address, RtrT_Address_Value value) noexcept;
RTR_API uint32_t Rtr_Address_Mask_Get(RtrT_Address ip_address) noexcept;
/* A copy of the record with the mask replaced. */
RTR_API RtrT_Address Rtr_Address_Mask_Set(RtrT_Address ip_address, uint32_t value) noexcept;
/* The classful mask of the address (A 255.0.0.0, B 255.255.0.0, C 255.255.255.0, D/E all
 * ones, 0 for the value 0). */
RTR_API uint32_t Rtr_Address_Mask_Classful_Get(RtrT_Address_Value ip_address_value) noexcept;
/* Replaces the record's mask by its complement in place; NULL is ignored. */
RTR_API void Rtr_Address_Invert_Mask_Value(RtrT_Address *ip_addr_ptr) noexcept;
/* 1 when value and mask are both equal (an equality test, not an ordering). */
RTR_API int Rtr_Address_Compare(RtrT_Address ip_addr_a, RtrT_Address ip_addr_b) noexcept;
/* 1 when both are NULL or both hold equal value and mask; 0 otherwise. */
RTR_API int Rtr_Address_Match(const RtrT_Address *a_ptr, const RtrT_Address *b_ptr) noexcept;
/* 1 when the texts, read as Rtr_Address_Parse reads them, agree with the record; 0 otherwise
 * (also for a NULL record). */
RTR_API int Rtr_Address_Cmp_Addrs(const char *ip_address_str, const char *subnet_mask_str,
                                  const RtrT_Address *address_ptr) noexcept;
/* Makes dst a deep copy of src (dst's former records destroyed); nothing when either is NULL. */
RTR_API void Rtr_Address_List_Copy(const PrgT_List *src_lptr, PrgT_List *dst_lptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Address) == 8 && offsetof(RtrT_Address, mask) == 4, "plugin contract: RtrT_Address");

#include <cstring>

/* Writes the dotted text of `value` at `at` (room for 16 bytes) and returns the end of the text,
 * where its terminator is: texts built of several parts continue there. */
inline char *rtr_address_value_append(char *at, RtrT_Address_Value value) noexcept {
    Rtr_Address_Value_To_String(value, at);
    return at + std::strlen(at);
}
#endif

#endif
