/* Host IPv4 address helpers: dotted text to and from 32-bit values (first octet most
 * significant), strict parsing with an optional prefix length, and masks from prefix lengths. */
#ifndef PELLARIN_HOST_PRG_IP_H
#define PELLARIN_HOST_PRG_IP_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A parsed address: value and mask (0 when the text carried no prefix length). */
typedef struct PrgT_Ip_Address {
    uint32_t value;
    uint32_t mask;
} PrgT_Ip_Address;

/* Strict parse of "a.b.c.d" or "a.b.c.d/len" (four octets 0..255, len 0..32, nothing else,
 * no blanks). Returns 1 and fills *addr on success; 0 and leaves *addr alone otherwise. */
PRG_API int32_t prg_ip_address_parse(const char *text, PrgT_Ip_Address *addr);
/* The value of a parsed address; 0 for NULL. */
PRG_API uint32_t prg_ip_address_value_get(const PrgT_Ip_Address *addr);
/* Lenient value of a dotted text: up to four decimal numbers separated by dots are read from
 * the start ("%d.%d.%d.%d"), each shifting the value left by 8 bits and adding the number
 * modulo 2^32 (so 1.2.3.300 gives 1.2.4.44); octets not read count as 0 (10.1 is 10.1.0.0).
 * Anything after the fourth number is ignored. NULL, empty or non-numeric text gives 0. */
PRG_API uint32_t prg_ip_address_string_to_value(const char *text);
/* Writes the dotted form of `value` into `buf` (at least 16 bytes); returns buf. */
PRG_API char *prg_ip_address_format(uint32_t value, char *buf);
/* The mask with `prefix_length` leading one bits: 0 for 0 or less, all ones for 32 or more. */
PRG_API uint32_t prg_ip_address_mask_make(int32_t prefix_length);

#ifdef __cplusplus
}
#endif

#endif
