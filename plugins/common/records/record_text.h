/* Small helpers the record builders share for the texts and numbers they store: copies from the
 * host's string allocator, replacement of an owned text, appending to a text list, bounded
 * decimal numbers. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_RECORD_TEXT_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_RECORD_TEXT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"
#include "prg.h"

namespace rtrrec {

/* `text` cut to `max` characters, "..." marking a cut. */
inline std::string text_cut(const std::string &text, std::size_t max) {
    return text.size() <= max ? text : text.substr(0, max) + "...";
}

/* A copy of `s` the record owns. */
inline char *dup(std::string_view s) {
    std::string copy(s);
    return prg_string_copy(copy.c_str());
}

/* Replaces an owned text. */
inline void set_text(char *&field, std::string_view value) {
    prg_mem_free(field);
    field = dup(value);
}

/* Appends a copy of `value`, creating the list when absent. */
inline void push_text(PrgT_List *&list, std::string_view value) {
    if (list == nullptr) list = prg_list_create();
    if (list != nullptr) prg_list_insert(list, dup(value), PRGC_LISTPOS_TAIL);
}

/* A decimal number in [lo, hi]; false (out unchanged) on anything else. */
inline bool number(std::string_view s, int32_t &out, int64_t lo = 0, int64_t hi = 2147483647) {
    int64_t v = 0;
    if (!rtrcfg::text::parse_int(s, lo, hi, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

/* The first `n` words joined by blanks: what an issue names of a statement (never its values,
 * which may be secrets). */
inline std::string leading_words(const std::vector<std::string_view> &words, std::size_t n) {
    std::string key;
    for (std::size_t i = 0; i < n && i < words.size(); ++i) key.append(i ? " " : "").append(words[i]);
    return key;
}

} // namespace rtrrec

#endif
