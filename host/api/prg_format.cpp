/* Host number formatting. */
#include "prg_format.h"

#include <cstdio>
#include <string>

// Prints the number in decimal, sets the sign aside, and rebuilds the digits with group commas
// before copying them out.
char *prg_int64_to_string(int64_t value, size_t size, char *buf) {
    if (buf == nullptr || size == 0) return buf;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    const char *d = digits[0] == '-' ? digits + 1 : digits;
    std::string text = digits[0] == '-' ? "-" : "";
    size_t n = std::string(d).size();
    for (size_t i = 0; i < n; ++i) {
        // Counts digits still to come: 1234567 gets commas at i = 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) text += ',';
        text += d[i];
    }
    return prg_string_copy_to_buffer(buf, size, text.c_str());
}
