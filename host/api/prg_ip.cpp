/* Host IPv4 address helpers. */
#include "prg_ip.h"

#include <cctype>
#include <cstdio>

// Converts IPv4 addresses between dotted text and 32-bit values, with a strict reader that scans
// digit by digit and a lenient one that leaves the scanning to sscanf. The strict reader takes its
// mask from the prefix-length helper and stores its results only after the check for leftover
// text. The functions share no state.
int32_t prg_ip_address_parse(const char *text, PrgT_Ip_Address *addr) {
    if (!text || !addr) return 0;
    const char *p = text;
    uint32_t value = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (*p != '.') return 0;
            ++p;
        }
        if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
        uint32_t n = 0;
        int digits = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            n = n * 10 + static_cast<uint32_t>(*p - '0');
            // Leading zeros pass within three digits, so 010 reads as decimal 10 while 0010 is
            // refused. Stopping here also keeps n from overflowing on long input.
            if (++digits > 3 || n > 255) return 0;
            ++p;
        }
        value = (value << 8) | n;
    }
    // A /0 suffix also ends with mask 0, so the result cannot tell it from text without a prefix.
    uint32_t mask = 0;
    if (*p == '/') {
        ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
        int len = 0, digits = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            len = len * 10 + (*p - '0');
            if (++digits > 2 || len > 32) return 0;
            ++p;
        }
        mask = prg_ip_address_mask_make(len);
    }
    if (*p != '\0') return 0;
    addr->value = value;
    addr->mask = mask;
    return 1;
}

uint32_t prg_ip_address_value_get(const PrgT_Ip_Address *addr) { return addr ? addr->value : 0; }

uint32_t prg_ip_address_string_to_value(const char *text) {
    if (!text || !*text) return 0;
    int n[4] = {0, 0, 0, 0};
    int read = std::sscanf(text, "%d.%d.%d.%d", &n[0], &n[1], &n[2], &n[3]);
    if (read <= 0) return 0;
    uint32_t value = 0;
    for (int i = 0; i < read; ++i) value = value * 256u + static_cast<uint32_t>(n[i]);
    for (int i = read; i < 4; ++i) value <<= 8;
    return value;
}

char *prg_ip_address_format(uint32_t value, char *buf) {
    if (!buf) return buf;
    // Written by hand: this runs for every address of every device, and printf costs far more.
    char *p = buf;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (value >> shift) & 0xffu;
        if (octet >= 100) *p++ = static_cast<char>('0' + octet / 100);
        // Testing the octet, not the digit, keeps an inner zero: 205 gives 2, then 20 % 10 = 0,
        // then 5.
        if (octet >= 10) *p++ = static_cast<char>('0' + octet / 10 % 10);
        *p++ = static_cast<char>('0' + octet % 10);
        if (shift > 0) *p++ = '.';
    }
    *p = '\0';
    return buf;
}

uint32_t prg_ip_address_mask_make(int32_t prefix_length) {
    if (prefix_length <= 0) return 0;
    if (prefix_length >= 32) return 0xffffffffu;
    // The early returns keep the shift within 1 to 31, as shifting by 32 would be undefined; 24
    // shifts by 8 and gives 0xffffff00.
    return 0xffffffffu << (32 - prefix_length);
}
