/* Text helpers shared by the configuration parsers (see config_text.h), the interface-name
 * address helpers and the bounded file reader. */
#include "common/text/config_text.h"
#include "common/text/shared_api.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtrcfg::text {

PLUGIN_SHARED_API bool LineReader::next(Line &line) {
    if (pos_ >= text_.size()) return false;
    /* The line ends at the first "\n" or "\r": found with memchr, which reads whole vectors. */
    const char *from = text_.data() + pos_;
    const std::size_t left = text_.size() - pos_;
    const void *nl = std::memchr(from, '\n', left);
    const std::size_t to_nl = nl != nullptr ? static_cast<std::size_t>(static_cast<const char *>(nl) - from) : left;
    const void *cr = to_nl > 0 ? std::memchr(from, '\r', to_nl) : nullptr;
    std::size_t end = pos_ + (cr != nullptr ? static_cast<std::size_t>(static_cast<const char *>(cr) - from) : to_nl);
    line.text = text_.substr(pos_, end - pos_);
    if (end < text_.size() && text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') pos_ = end + 2;
    else pos_ = end + 1;
    line.number = ++number_;
    std::size_t i = 0;
    while (i < line.text.size() && is_blank(line.text[i])) ++i;
    line.indent = static_cast<int32_t>(std::min<std::size_t>(i, 1u << 20));
    line.body = trim(line.text);
    return true;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

PLUGIN_SHARED_API bool istarts_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

PLUGIN_SHARED_API std::string_view trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b])) ++b;
    while (e > b && is_blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

PLUGIN_SHARED_API void split_words(std::string_view s, std::vector<std::string_view> &words) {
    words.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        std::size_t b = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        if (i > b) words.push_back(s.substr(b, i - b));
    }
}

void split_words_keep_quotes(std::string_view s, std::vector<std::string_view> &words) {
    words.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        const std::size_t b = i;
        if (i < s.size() && s[i] == '"') {
            /* to the closing quote that ends a word (a backslash escapes the next character) */
            ++i;
            while (i < s.size() && !(s[i] == '"' && (i + 1 == s.size() || is_blank(s[i + 1])))) i += s[i] == '\\' ? 2 : 1;
            i = std::min(i + 1, s.size());
        } else {
            while (i < s.size() && !is_blank(s[i])) ++i;
        }
        if (i > b) words.push_back(s.substr(b, i - b));
    }
}

void split_space_tab(std::string_view s, std::vector<std::string_view> &words) {
    words.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) words.push_back(s.substr(i, j - i));
        i = j;
    }
}

std::string_view rest_from(std::string_view line, Words words, std::size_t k) {
    if (k >= words.size()) return {};
    std::size_t off = static_cast<std::size_t>(words[k].data() - line.data());
    return trim(line.substr(off));
}

std::string join_quoted(std::span<const std::string_view> words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!out.empty()) out.push_back(' ');
        const bool quote = words[i].empty() || std::any_of(words[i].begin(), words[i].end(), is_blank);
        if (quote) out.push_back('"');
        out.append(words[i]);
        if (quote) out.push_back('"');
    }
    return out;
}

void kept_words(const KeptLine &line, std::vector<std::string_view> &words) {
    if (line.words.empty()) return split_words(line.text, words);
    words.assign(line.words.begin(), line.words.end());
}

std::vector<std::string_view> list_items(std::span<const std::string_view> words, std::size_t from) {
    std::vector<std::string_view> out;
    for (std::size_t i = from; i < words.size(); ++i)
        if (words[i] != "[" && words[i] != "]") out.push_back(words[i]);
    return out;
}

void list_items_append(std::span<const std::string_view> words, std::size_t from, std::vector<std::string> &out) {
    for (std::string_view item : list_items(words, from)) out.emplace_back(item);
}

std::string list_items_joined(std::span<const std::string_view> words, std::size_t from) {
    std::string out;
    for (std::string_view item : list_items(words, from)) {
        if (!out.empty()) out.push_back(',');
        out.append(item);
    }
    return out;
}

std::string join(std::span<const std::string_view> words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!out.empty()) out.push_back(' ');
        out.append(words[i]);
    }
    return out;
}

bool parse_vlan_list(std::string_view list, std::vector<std::pair<int32_t, int32_t>> &spans) {
    if (list.empty()) return false;
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        std::size_t dash = item.find('-');
        int64_t lo = 0, hi = 0;
        if (!parse_int(item.substr(0, dash), 1, 4094, lo)) return false;
        hi = lo;
        if (dash != std::string_view::npos && !parse_int(item.substr(dash + 1), lo, 4094, hi)) return false;
        spans.emplace_back(static_cast<int32_t>(lo), static_cast<int32_t>(hi));
    }
    return true;
}

void split_words_unquoted(std::string_view line, std::vector<std::string_view> &words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && text::is_blank(line[i])) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            words.push_back(line.substr(i + 1, stop - i - 1));
            i = end == std::string_view::npos ? line.size() : end + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !text::is_blank(line[i])) ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
}

std::vector<std::string> words_unquoted(std::string_view line) {
    std::vector<std::string_view> views;
    split_words_unquoted(line, views);
    return {views.begin(), views.end()};
}

PLUGIN_SHARED_API bool parse_int(std::string_view s, int64_t min, int64_t max, int64_t &out) {
    if (s.empty() || s.size() > 18) return false;
    bool neg = false;
    std::size_t i = 0;
    if (s[0] == '-') {
        neg = true;
        i = 1;
        if (s.size() == 1) return false;
    }
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (neg) v = -v;
    if (v < min || v > max) return false;
    out = v;
    return true;
}

bool parse_int32(std::string_view s, int32_t min, int32_t max, int32_t &out) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool parse_whole_seconds(std::string_view s, double &out) {
    int32_t v = 0;
    if (!parse_int32(s, 0, 1000000, v)) return false;
    out = static_cast<double>(v);
    return true;
}

bool parse_area_id(std::string_view s, uint32_t &id) {
    if (parse_ipv4(s, id)) return true;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 0xFFFFFFFFLL) return false;
    id = static_cast<uint32_t>(v);
    return true;
}

bool parse_mask(std::string_view s, uint32_t &out) { return parse_ipv4(s, out); }

bool mask_is_contiguous(uint32_t mask) {
    uint32_t inv = ~mask;
    return (inv & (inv + 1)) == 0;
}

bool parse_mtu(std::string_view s, int32_t &out) {
    int64_t mtu = 0;
    if (!parse_int(s, 64, 65535, mtu)) return false;
    out = static_cast<int32_t>(mtu);
    return true;
}

bool parse_rate(std::string_view s, double unit, double &bps) {
    if (s.empty()) return false;
    double mult = unit;
    char last = ascii_lower(s.back());
    if (last == 'k' || last == 'm' || last == 'g' || last == 't') {
        mult = last == 'k' ? 1e3 : last == 'm' ? 1e6 : last == 'g' ? 1e9 : 1e12;
        s.remove_suffix(1);
    }
    int64_t v = 0;
    if (!parse_int(s, 0, 1000000000000LL, v)) return false;
    bps = static_cast<double>(v) * mult;
    return true;
}

bool pattern_match(std::string_view pattern, std::span<const std::string_view> words, std::size_t &matched) {
    /* Each pattern word is compared while it is scanned: a table is matched against every
     * statement, and most rows fail at their first words. */
    const char *p = pattern.data();
    const char *const end = p + pattern.size();
    std::size_t n = 0;
    for (;;) {
        while (p < end && *p == ' ') ++p;
        if (p == end) break;
        if (n >= words.size()) return false;
        const std::string_view word = words[n++];
        if (*p == '*' && (p + 1 == end || p[1] == ' ')) {
            ++p;
            continue;
        }
        std::size_t k = 0;
        for (; p < end && *p != ' '; ++p, ++k)
            if (k >= word.size() || ascii_lower(*p) != ascii_lower(word[k])) return false;
        if (k != word.size()) return false;
    }
    matched = n;
    return n > 0;
}

bool PatternTable::match(std::size_t r, std::span<const std::string_view> in, std::size_t &matched) const {
    const std::size_t from = row_first[r], to = row_first[r + 1];
    if (from == to || to - from > in.size()) return false;
    for (std::size_t k = from; k < to; ++k) {
        const Word &w = words[k];
        if (w.any) continue;
        const std::string_view word = in[k - from];
        if (word.size() != w.size) return false;
        const char *lw = lower.data() + w.offset;
        for (std::size_t c = 0; c < word.size(); ++c)
            if (ascii_lower(word[c]) != lw[c]) return false;
    }
    matched = to - from;
    return true;
}

namespace {

/* A table's split patterns, kept for the life of the plugin. */
struct KeptTable {
    const void *rows = nullptr;
    std::size_t count = 0;
    const char *first = nullptr; /* the first row's pattern */
    PatternTable table;
};

PatternTable split_patterns(const void *rows, std::size_t count,
                            std::string_view (*pattern_of)(const void *rows, std::size_t i)) {
    PatternTable t;
    for (std::size_t i = 0; i < count; ++i) {
        t.row_first.push_back(static_cast<std::uint32_t>(t.words.size()));
        const std::string_view pattern = pattern_of(rows, i);
        std::size_t p = 0;
        while (p < pattern.size()) {
            while (p < pattern.size() && pattern[p] == ' ') ++p;
            const std::size_t b = p;
            while (p < pattern.size() && pattern[p] != ' ') ++p;
            if (p == b) break;
            PatternTable::Word w;
            w.offset = static_cast<std::uint32_t>(t.lower.size());
            w.size = static_cast<std::uint32_t>(p - b);
            w.any = p - b == 1 && pattern[b] == '*';
            for (std::size_t c = b; c < p; ++c) t.lower.push_back(ascii_lower(pattern[c]));
            t.words.push_back(w);
        }
    }
    t.row_first.push_back(static_cast<std::uint32_t>(t.words.size()));
    return t;
}

/* The split tables of the plugin, shared by its parse threads: a table is split once, under a
 * lock, and published in an open-addressed index of its rows' address that readers probe
 * without the lock. Tables are never changed or freed while the plugin is loaded (a table whose
 * rows' address came back with other patterns gets a new entry), so a reader's table stays
 * valid. The storage is static rather than per thread: thread-local objects of a loaded plugin
 * are a hazard at unload and under the leak checker. */
constexpr std::size_t kTableSlots = 1024; /* a power of two, far more than the plugin's tables */
std::atomic<const KeptTable *> table_slots[kTableSlots];

std::mutex &tables_mutex() {
    static std::mutex mu;
    return mu;
}

std::deque<KeptTable> &tables_kept() {
    static std::deque<KeptTable> kept;
    return kept;
}

std::size_t table_slot_of(const void *rows) {
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(rows));
    h ^= h >> 29;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 40) & (kTableSlots - 1);
}

/* The slot that holds `rows`' entry, or the empty slot where it goes; nullptr when full. */
std::atomic<const KeptTable *> *table_slot_find(const void *rows) {
    std::size_t i = table_slot_of(rows);
    for (std::size_t probes = 0; probes < kTableSlots; ++probes, i = (i + 1) & (kTableSlots - 1)) {
        const KeptTable *k = table_slots[i].load(std::memory_order_acquire);
        if (k == nullptr || k->rows == rows) return &table_slots[i];
    }
    return nullptr;
}

} // namespace

const PatternTable &pattern_table(const void *rows, std::size_t count,
                                  std::string_view (*pattern_of)(const void *rows, std::size_t i)) {
    const char *first = count > 0 ? pattern_of(rows, 0).data() : nullptr;
    std::atomic<const KeptTable *> *slot = table_slot_find(rows);
    if (slot != nullptr) {
        const KeptTable *k = slot->load(std::memory_order_acquire);
        if (k != nullptr && k->count == count && k->first == first) return k->table;
    }
    std::lock_guard<std::mutex> lock(tables_mutex());
    slot = table_slot_find(rows); /* another thread may have published it meanwhile */
    if (slot != nullptr) {
        const KeptTable *k = slot->load(std::memory_order_acquire);
        if (k != nullptr && k->count == count && k->first == first) return k->table;
    }
    if (slot == nullptr) /* the index is full: look among the kept tables instead */
        for (const KeptTable &kept : tables_kept())
            if (kept.rows == rows && kept.count == count && kept.first == first) return kept.table;
    KeptTable &k = tables_kept().emplace_back();
    k.rows = rows;
    k.count = count;
    k.first = first;
    k.table = split_patterns(rows, count, pattern_of);
    if (slot != nullptr) slot->store(&k, std::memory_order_release);
    return k.table;
}

namespace {

/* Words after which a statement carries a secret. */
constexpr std::string_view kSecretKeywords[] = {
    "password",
    "secret",
    "key",
    "key-string",
    "md5",
    "authentication-key",
    "encrypted-password",
    "simple-password",
    "pre-shared-key",
    "shared-secret",
    "plain-text-password",
    "message-digest-key",
    "ascii-text",
    "hexadecimal",
    "psk",
    "wpa-psk",
    "preshare",
    "enablepass",
    "auth-key",
    "server-key",
    "passphrase",
    "private-key",
    "ah-md5", /* NX-OS "ip pim hello-authentication ah-md5 [0|3|7] KEY" */
};

bool ends_with_word(std::string_view w, std::string_view suffix) {
    return w.size() > suffix.size() && iequals(w.substr(w.size() - suffix.size()), suffix);
}

bool secret_keyword(std::string_view word) {
    for (std::string_view k : kSecretKeywords)
        if (iequals(word, k)) return true;
    /* JunOS "forwarding-options [enhanced-]hash-key": the fields a load-balancing hash takes */
    if (iequals(word, "hash-key") || iequals(word, "enhanced-hash-key")) return false;
    /* "hello-password", "radius-secret", "tunnel-key" and the like */
    return ends_with_word(word, "-password") || ends_with_word(word, "-secret") || ends_with_word(word, "-key");
}

/* JunOS and IOS hashed or encrypted secrets ("$9$...", "$1$...", "$6$..."). */
bool hashed_secret(std::string_view word) {
    const std::string_view w = unquote(word);
    return w.size() > 3 && w[0] == '$' && w[2] == '$' && w[1] >= '0' && w[1] <= '9';
}

} // namespace

std::string report_words(Words words, std::size_t keep, std::size_t skip) {
    constexpr std::size_t kWordMax = 64; /* a single word longer than this is cut after it */
    std::string out;
    bool mask_next = false;
    std::string_view before;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i];
        if (!out.empty() && out.size() >= keep) break;
        /* "password 7 TEXT": the digit says how the secret is stored; the secret follows it */
        const bool type_digit = mask_next && w.size() == 1 && w[0] >= '0' && w[0] <= '9';
        /* "key chain NAME" names a chain of keys, not a key */
        const bool chain = iequals(before, "key") && iequals(w, "chain");
        const bool masked = (mask_next && !type_digit && !chain) || hashed_secret(w);
        mask_next = type_digit || secret_keyword(w) || (iequals(w, "community") && istarts_with(before, "snmp"));
        before = w;
        if (i < skip) continue;
        if (!out.empty()) out.push_back(' ');
        if (masked) out.append("*****");
        else if (w.size() > kWordMax) out.append(w.substr(0, kWordMax)).append("...");
        else out.append(w);
    }
    return out;
}

std::string report_words(std::string_view statement, std::size_t keep) {
    std::vector<std::string_view> words;
    split_words(statement, words);
    return report_words(Words(words), keep);
}

bool secret_word(std::string_view word) { return secret_keyword(word) || hashed_secret(word); }

namespace {

/* Control bytes of a text that are not ordinary text: tabs, form feeds and line ends are; so
 * are ^C (0x03), which delimits IOS banners, and the terminal controls a banner may draw with
 * (escape sequences, the bell, backspace, the shift-out/shift-in of line graphics). Counted 16
 * bytes at a time in byte-wide lanes (a lane's count is taken out before it can wrap). */
std::size_t control_bytes(std::string_view head) {
    typedef unsigned char Lanes __attribute__((vector_size(16)));
    const unsigned char *p = reinterpret_cast<const unsigned char *>(head.data());
    const std::size_t n = head.size();
    const std::size_t whole = n - n % 16;
    std::size_t control = 0, i = 0;
    while (i < whole) {
        Lanes counts = {};
        const std::size_t stop = std::min(whole, i + 16 * 255);
        for (; i < stop; i += 16) {
            Lanes c;
            std::memcpy(&c, p + i, sizeof c);
            const Lanes control_char = (Lanes)((c < 0x20) & (c != '\n') & (c != '\r') & (c != '\t') & (c != '\f') & (c != 0x03) &
                                               (c != 0x07) & (c != 0x08) & (c != 0x0e) & (c != 0x0f) & (c != 0x1b));
            counts -= control_char; /* a true lane is all ones: minus one is plus one */
        }
        for (int k = 0; k < 16; ++k) control += counts[k];
    }
    for (; i < n; ++i) {
        const unsigned char c = p[i];
        control += static_cast<std::size_t>((c < 0x20) & (c != '\n') & (c != '\r') & (c != '\t') & (c != '\f') & (c != 0x03) &
                                            (c != 0x07) & (c != 0x08) & (c != 0x0e) & (c != 0x0f) & (c != 0x1b));
    }
    return control;
}

/* The control bytes inside the texts of IOS banners ("banner motd ^C ... ^C", a delimiter of one
 * character or "^C", the text up to its next occurrence, on the same line or lines below). A
 * banner without end counts as no banner. */
std::size_t banner_control_bytes(std::string_view head) {
    std::size_t total = 0, pos = 0;
    while (pos < head.size()) {
        std::size_t end = head.find('\n', pos);
        if (end == std::string_view::npos) end = head.size();
        std::string_view line = head.substr(pos, end - pos);
        std::size_t next = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line.size() - first > 7 && iequals(line.substr(first, 6), "banner") &&
            (line[first + 6] == ' ' || line[first + 6] == '\t')) {
            /* "banner TYPE DELIM": the delimiter starts the third word */
            std::size_t at = line.find_first_not_of(" \t", first + 6);
            at = at == std::string_view::npos ? at : line.find_first_of(" \t", at);
            at = at == std::string_view::npos ? at : line.find_first_not_of(" \t", at);
            if (at != std::string_view::npos) {
                const std::string_view rest = line.substr(at);
                const std::size_t dlen = rest.starts_with("^C") ? 2 : 1;
                const char c = rest[0];
                const bool text_delim = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                const std::size_t body = pos + at + dlen;
                const std::size_t close = text_delim ? std::string_view::npos : head.find(rest.substr(0, dlen), body);
                if (close != std::string_view::npos) {
                    total += control_bytes(head.substr(body, close - body));
                    next = close + dlen;
                } else if (!text_delim) {
                    break; /* no end: the rest is no banner text, and no later banner has an end either */
                }
            }
        }
        pos = next;
    }
    return total;
}

} // namespace

bool looks_binary(std::string_view text) {
    std::string_view head = text.substr(0, std::min<std::size_t>(text.size(), 64 * 1024));
    /* A NUL byte counts as the other control bytes do: a few in a configuration (a transfer's
     * padding, a damaged description) leave it a text, whose lines holding them the parse reports. */
    std::size_t control = control_bytes(head);
    /* Many controls: a configuration whose banners draw with them is still text. */
    if (control * 50 > head.size()) control -= std::min(control, banner_control_bytes(head));
    return control * 50 > head.size();
}

std::string_view strip_bom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

bool ios_margin_line(std::string_view body) {
    /* a firewall ends its saved configuration with "Cryptochecksum:HEX" */
    return !body.empty() && (body[0] == '!' || istarts_with(body, "Building configuration") ||
                             istarts_with(body, "Current configuration") || istarts_with(body, "Cryptochecksum:"));
}

int32_t ios_common_indent(std::string_view text) {
    LineReader reader(text);
    Line line;
    int32_t blanks = -1;
    while (blanks != 0 && reader.next(line)) {
        if (line.body.empty() || ios_margin_line(line.body)) continue;
        if (blanks < 0 || line.indent < blanks) blanks = line.indent;
    }
    return std::max(blanks, 0);
}

std::string dedent(std::string_view text, int32_t blanks) {
    std::string out;
    out.reserve(text.size());
    LineReader reader(text);
    Line line;
    while (reader.next(line)) {
        std::string_view rest = line.text;
        for (int32_t i = 0; i < blanks && !rest.empty() && is_blank(rest[0]); ++i) rest.remove_prefix(1);
        out.append(rest);
        out.push_back('\n');
    }
    return out;
}

} // namespace rtrcfg::text

namespace rtrcfg {

using text::istarts_with;

uint32_t prefix_mask(int len) noexcept {
    if (len <= 0) return 0;
    if (len >= 32) return 0xffffffffu;
    return ~((1u << (32 - len)) - 1u);
}

PLUGIN_SHARED_API bool parse_ipv4(std::string_view s, uint32_t &value) noexcept {
    uint32_t v = 0;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        std::size_t b = i;
        uint32_t octet = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - b < 3) {
            octet = octet * 10 + static_cast<uint32_t>(s[i] - '0');
            ++i;
        }
        if (i == b || octet > 255) return false;
        v = (v << 8) | octet;
        ++parts;
        if (parts < 4) {
            if (i >= s.size() || s[i] != '.') return false;
            ++i;
        }
    }
    if (i != s.size()) return false;
    value = v;
    return true;
}

void format_ipv4(uint32_t value, char *buf) noexcept {
    std::snprintf(buf, 16, "%u.%u.%u.%u", (value >> 24) & 255u, (value >> 16) & 255u, (value >> 8) & 255u, value & 255u);
}

namespace {

/* The byte order of text saved as UTF-16 without a byte-order mark: ASCII characters leave every
 * other byte zero (the second of each pair in little-endian order, the first in big-endian).
 * 0 when the head does not look so. */
int utf16_order_guess(std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), 4096) & ~std::size_t{1};
    if (n < 8) return 0;
    std::size_t zero_even = 0, zero_odd = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        zero_even += text[i] == '\0';
        zero_odd += text[i + 1] == '\0';
    }
    const std::size_t pairs = n / 2;
    /* Nearly all of one side zero, nearly none of the other: ASCII in two-byte units. */
    if (zero_odd * 10 >= pairs * 9 && zero_even * 20 <= pairs) return 1;
    if (zero_even * 10 >= pairs * 9 && zero_odd * 20 <= pairs) return 2;
    return 0;
}

/* Text saved as UTF-16 (a byte-order mark FF FE or FE FF in front, as some Windows tools write
 * it, or none when the text shows the byte order) becomes UTF-8; any other text is left as it
 * is. A unit that is no character (a lone surrogate) becomes "?", and a NUL stays a NUL, so the
 * text still reads as binary where it is. */
void utf16_to_utf8(std::string &text) {
    if (text.size() < 2) return;
    const unsigned char b0 = static_cast<unsigned char>(text[0]), b1 = static_cast<unsigned char>(text[1]);
    bool little = b0 == 0xFF && b1 == 0xFE;
    std::size_t start = 2;
    if (!little && !(b0 == 0xFE && b1 == 0xFF)) {
        const int guess = utf16_order_guess(text);
        if (guess == 0) return;
        little = guess == 1;
        start = 0;
    }
    std::string out;
    out.reserve(text.size() / 2);
    auto unit = [&](std::size_t i) -> uint32_t {
        const uint32_t a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        return little ? (a | (b << 8)) : ((a << 8) | b);
    };
    for (std::size_t i = start; i + 1 < text.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xE000) {
            const uint32_t low = cp < 0xDC00 && i + 3 < text.size() ? unit(i + 2) : 0;
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                cp = '?';
            }
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    text = std::move(out);
}

/* Why a file over `max_bytes` is not read, with the limit where it is a round number of MB. */
std::string too_large_error(std::size_t max_bytes) {
    std::string error = "the file is larger than the import reads";
    constexpr std::size_t mb = 1024 * 1024;
    if (max_bytes >= mb && max_bytes % mb == 0) error += " (" + std::to_string(max_bytes / mb) + " MB)";
    return error;
}

} // namespace

bool read_config_file(const char *path, std::size_t max_bytes, std::string &out, std::string &error,
                      ReadRefusal *refusal) noexcept {
    out.clear();
    error.clear();
    if (refusal != nullptr) *refusal = ReadRefusal::unreadable;
    if (path == nullptr || *path == '\0') {
        error = "no file name";
        return false;
    }
    try {
        /* Opened without waiting: opening a named pipe for reading would otherwise wait for a
         * writer that never comes. Only regular files (or links to them) are read, and one larger
         * than the import reads is refused before any of it is read. */
        const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot open the file";
            return false;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            error = "cannot open the file";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            const ReadRefusal why = S_ISFIFO(st.st_mode)   ? ReadRefusal::named_pipe
                                    : S_ISSOCK(st.st_mode) ? ReadRefusal::socket
                                    : S_ISDIR(st.st_mode)  ? ReadRefusal::folder
                                                           : ReadRefusal::device;
            error = why == ReadRefusal::named_pipe ? "a named pipe, not a regular file"
                    : why == ReadRefusal::socket   ? "a socket, not a regular file"
                    : why == ReadRefusal::folder   ? "a folder, not a regular file"
                                                   : "a device, not a regular file";
            if (refusal != nullptr) *refusal = why;
            return false;
        }
        if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
            ::close(fd);
            error = too_large_error(max_bytes);
            if (refusal != nullptr) *refusal = ReadRefusal::too_large;
            return false;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        std::FILE *f = ::fdopen(fd, "rb");
        if (f == nullptr) {
            ::close(fd);
            error = "cannot open the file";
            return false;
        }
        char buf[64 * 1024];
        std::size_t n = 0;
        bool ok = true;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
            if (out.size() + n > max_bytes) {
                error = too_large_error(max_bytes);
                if (refusal != nullptr) *refusal = ReadRefusal::too_large;
                ok = false;
                break;
            }
            out.append(buf, n);
        }
        if (ok && std::ferror(f)) {
            error = "cannot read the file";
            ok = false;
        }
        std::fclose(f);
        if (!ok) out.clear();
        else utf16_to_utf8(out);
        return ok;
    } catch (...) {
        out.clear();
        error = "out of memory";
        return false;
    }
}

} // namespace rtrcfg
