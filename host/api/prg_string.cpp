/* Host string helpers: copies from the general allocator, interned constants, orders and the
 * splitter used for separator-delimited texts. */
#include "prg.h"
#include "prg_color.h"

#include <cctype>
#include <cstring>
#include <string>
#include <unordered_set>

extern "C" {

// Copies, interns, compares, splits and parses C strings for the host. Copies and split parts come
// from prg_mem_alloc and pass to the caller; their terminators are not written here but rely on
// that memory being zeroed. Interned texts stay with the process and must not be freed.
char *prg_string_copy(const char *text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    auto *c = static_cast<char *>(prg_mem_alloc(n + 1));
    if (!c) return nullptr;
    std::memcpy(c, text, n);
    return c;
}

// Equal texts give the same pointer, and NULL shares the one of "". The set's nodes stay in place
// when it grows, so pointers handed out earlier remain valid.
const char *prg_string_const(const char *text) {
    static auto *pool = new std::unordered_set<std::string>; // lives as long as the process
    return pool->insert(text ? text : "").first->c_str();
}

int32_t prg_string_order(const char *a, const char *b) {
    // NULL sorts before any text, and two NULLs are equal.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    int r = std::strcmp(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int32_t prg_string_order_case_insensitive(const char *a, const char *b) {
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (;; ++a, ++b) {
        // Equal bytes need no case folding (most names compared are equal or differ early).
        if (*a == *b) {
            if (!*a) return 0;
            continue;
        }
        // The cast matters: tolower is undefined for a negative char other than EOF.
        int ca = std::tolower(static_cast<unsigned char>(*a));
        int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
}

// Empty parts are kept: "a,,b" split at "," gives "a", "" and "b", and an empty text gives one
// empty part.
PrgT_List *prg_str_decomp(const char *text, const char *separators) {
    if (!text) return nullptr;
    if (!separators) separators = "";
    PrgT_List *l = prg_list_create();
    if (!l) return nullptr;
    const char *start = text;
    for (const char *p = text;; ++p) {
        if (*p == '\0' || std::strchr(separators, *p)) {
            const size_t n = static_cast<size_t>(p - start);
            auto *part = static_cast<char *>(prg_mem_alloc(n + 1)); // zeroed: terminated
            if (!part) {
                // The 1 has the list free the parts gathered so far.
                prg_list_destroy(l, 1);
                return nullptr;
            }
            std::memcpy(part, start, n);
            prg_list_insert(l, part, PRGC_LISTPOS_TAIL);
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return l;
}

char *prg_string_copy_to_buffer(char *dst, size_t size, const char *src) {
    if (!dst || size == 0) return dst;
    size_t n = src ? std::strlen(src) : 0;
    if (n >= size) n = size - 1;
    if (n) std::memcpy(dst, src, n);
    dst[n] = '\0';
    return dst;
}

// Reads '#' and six hex digits, so "#ff8000" gives 0xff8000, or 16744448. Malformed text gives 0,
// the same as "#000000".
int32_t prg_color_from_string(const char *text) {
    if (!text || text[0] != '#' || std::strlen(text) != 7) return 0;
    int32_t value = 0;
    for (int i = 1; i < 7; ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
    }
    return value;
}

} // extern "C"
