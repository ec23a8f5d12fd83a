/* The text helpers of the configuration parsers and the record builders: a line reader that never
 * reads past the text, word splitting, ASCII case folding, number and address parsing, the
 * keyword-pattern matcher behind every statement table, the per-file issue log, and the texts the
 * record builders copy into records (host-allocated). Internal to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_CONFIG_TEXT_H
#define PELLARIN_PLUGINS_COMMON_CONFIG_TEXT_H

#include "common/text/kept_line.h"
#include "prg.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rtrcfg {
/* The representation's types the helpers below take by reference (common/ir/config_ir.h). */
struct Address;
struct AreaId;
struct DeviceConfig;
enum class IntfKind : uint8_t;

/* Dotted text of an address value ("10.1.2.3"); `buf` holds at least 16 bytes. */
void format_ipv4(uint32_t value, char *buf) noexcept;
/* Parses a dotted IPv4 address; false on anything else. */
bool parse_ipv4(std::string_view text, uint32_t &value) noexcept;
/* A mask of `len` leading one bits; `len` 0..32. */
uint32_t prefix_mask(int len) noexcept;

/* Reads a whole file into `out`; text saved as UTF-16 with its byte-order mark comes back as
 * UTF-8. Returns false, with a reason in `error`, when the file cannot be read, is no regular file
 * (a named pipe, socket or device: never waited on) or is larger than `max_bytes` (refused
 * before it is read). */
/* Why read_config_file() refused a file: `unreadable` for a file that is missing, cannot be
 * opened or fails while read. */
enum class ReadRefusal : uint8_t { unreadable, named_pipe, socket, device, folder, too_large };
bool read_config_file(const char *path, std::size_t max_bytes, std::string &out, std::string &error,
                      ReadRefusal *refusal = nullptr) noexcept;
inline constexpr std::size_t kMaxConfigBytes = 64u * 1024u * 1024u;
} // namespace rtrcfg

namespace rtrcfg::text {

/* One line of the text, without its end-of-line characters. */
struct Line {
    std::string_view text; /* the whole line */
    std::string_view body; /* the line without leading and trailing blanks */
    int32_t number = 0;    /* 1-based */
    int32_t indent = 0;    /* leading blanks (a tab counts as one) */
};

/* Splits the text into lines on "\n", "\r\n" or "\r". */
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool next(Line &line);
    std::size_t position() const { return pos_; }
    /* Moves back to a position returned by position(), with the line count at that point. */
    void rewind(std::size_t pos, int32_t number) {
        pos_ = pos;
        number_ = number;
    }
    int32_t number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int32_t number_ = 0;
};

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
inline char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
/* `s` lower-cased (ASCII letters only), as names and keywords are compared. */
inline std::string lower(std::string_view s) {
    std::string out(s);
    for (char &c : out) c = ascii_lower(c);
    return out;
}
bool iequals(std::string_view a, std::string_view b);
bool istarts_with(std::string_view text, std::string_view prefix);
std::string_view trim(std::string_view s);
/* Strips one pair of surrounding double quotes. */
std::string_view unquote(std::string_view s);

/* The i-th word of `w`, or an empty view when `w` has fewer words. */
inline std::string_view word(Words w, std::size_t i) noexcept { return i < w.size() ? w[i] : std::string_view{}; }

/* `w` is `keyword` (any case), or a leading part of it of at least `min` letters (all of a
 * shorter keyword); by default the whole keyword. */
inline bool kw(std::string_view w, std::string_view keyword, std::size_t min = std::string_view::npos) {
    return !w.empty() && w.size() <= keyword.size() && w.size() >= std::min(min, keyword.size()) && istarts_with(keyword, w);
}
/* Word `i` of `w` is `keyword`, as above. */
inline bool kw(Words w, std::size_t i, std::string_view keyword, std::size_t min = std::string_view::npos) {
    return kw(word(w, i), keyword, min);
}
/* The same for words held as texts of their own (words_unquoted). */
inline bool kw(const std::vector<std::string> &w, std::size_t i, std::string_view keyword,
               std::size_t min = std::string_view::npos) {
    return i < w.size() && kw(std::string_view(w[i]), keyword, min);
}

/* A keyword and the value it stands for, as the readers' keyword tables hold them. */
struct Named {
    std::string_view name;
    int32_t value;
};
/* The value of the row of `table` named `w` (any case) into `out`; false, `out` unchanged, when
 * no row is. */
inline bool find_named(std::span<const Named> table, std::string_view w, int32_t &out) {
    for (const Named &n : table)
        if (iequals(n.name, w)) {
            out = n.value;
            return true;
        }
    return false;
}

/* Splits on blanks into `words` (views into `s`). */
void split_words(std::string_view s, std::vector<std::string_view> &words);
/* Two splitters for lines whose words may be double-quoted; they differ on purpose:
 * - split_words_keep_quotes: views into `s`; a word that starts with a double quote runs to the
 *   quote that ends a word (one followed by a blank or the end of the line), a backslash escaping
 *   the next character; the quotes stay in the word (unquote() takes them off). join_quoted()
 *   writes what it gives back. For statements whose values may hold quotes and escapes (the
 *   management statements).
 * - words_unquoted: copies; a quoted word runs to the next double quote whatever follows it and
 *   loses its quotes (an unclosed quote runs to the end of the line). For the "set" files of
 *   ScreenOS and the service routers, whose quoted names hold no quotes. */
void split_words_keep_quotes(std::string_view s, std::vector<std::string_view> &words);
/* The text from the start of words[k] to the end of `line`, trimmed; empty when k is past the end. */
std::string_view rest_from(std::string_view line, Words words, std::size_t k);
std::string join(std::span<const std::string_view> words, std::size_t from);
/* A JunOS list's items from words[from] on: "[ A B ]" (both forms) or a single word gives A, B
 * without the brackets. */
std::vector<std::string_view> list_items(std::span<const std::string_view> words, std::size_t from);
/* list_items() appended to `out` as copies. */
void list_items_append(std::span<const std::string_view> words, std::size_t from, std::vector<std::string> &out);
/* list_items() joined with ",", as a single text cell shows a list. */
std::string list_items_joined(std::span<const std::string_view> words, std::size_t from);
/* The words of a line as copies (see split_words_keep_quotes above for the difference). */
std::vector<std::string> words_unquoted(std::string_view line);
/* The same words as views into `line` (a quoted word without its quotes), into `words`
 * (emptied first). */
void split_words_unquoted(std::string_view line, std::vector<std::string_view> &words);
/* join(), with a word that holds blanks (or none at all) in double quotes, so that
 * split_words_keep_quotes() gives the words back. */
std::string join_quoted(std::span<const std::string_view> words, std::size_t from);

/* The words of a kept statement into `words` (emptied first): views of its own words where the
 * parser kept them, else `text` split on blanks. */
void kept_words(const KeptLine &line, std::vector<std::string_view> &words);

/* Splits on spaces and tabs only, into `words` (emptied first): a form feed or vertical tab
 * stays inside a word, unlike split_words(). How the routing-protocol statements are split. */
void split_space_tab(std::string_view s, std::vector<std::string_view> &words);

/* Decimal integer in [min, max]; false on anything else. */
bool parse_int(std::string_view s, int64_t min, int64_t max, int64_t &out);
/* parse_int() into an int32; false (`out` unchanged) on anything else, a number an int32 cannot
 * hold included (whatever `lo` and `hi` allow). */
inline bool number(std::string_view s, int64_t lo, int64_t hi, int32_t &out) {
    int64_t v = 0;
    if (!parse_int(s, std::max<int64_t>(lo, INT32_MIN), std::min<int64_t>(hi, INT32_MAX), v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}
/* A decimal int32 in [min, max], "-" allowed; unlike parse_int() any number of leading zeros is
 * read (parse_int() refuses texts longer than 18 characters). */
bool parse_int32(std::string_view s, int32_t min, int32_t max, int32_t &out);
/* Whole seconds 0..1000000 (parse_int32), as a real number. */
bool parse_whole_seconds(std::string_view s, double &out);
/* An OSPF area ID written as a dotted quad or as a number 0..2^32-1; false for any other text. */
bool parse_area_id(std::string_view s, uint32_t &id);
/* parse_area_id() into `out` (set, and whether the text is a dotted quad); false, `out` left as
 * it was, for any other text. */
bool read_area_id(std::string_view s, AreaId &out);
/* A VLAN list "10,20-30": its spans (first <= last, numbers 1..4094) appended to `spans`; false
 * for a malformed list (spans then hold what came before the fault). */
bool parse_vlan_list(std::string_view list, std::vector<std::pair<int32_t, int32_t>> &spans);
/* The number that ends an IOS interface name, for the kinds whose number says what they route:
 * a routed VLAN interface's VLAN 1..4094 ("Vlan10"), a BVI's bridge group 1..255 ("BVI1"); -1
 * for other kinds, a name without such a number, or one out of range. */
int32_t intf_name_number(std::string_view name, IntfKind kind);
/* An MTU in bytes, 64..65535; false on anything else (out left as it was). */
bool parse_mtu(std::string_view s, int32_t &out);
/* "10.0.0.0/24" into value and mask; false on anything else. */
bool parse_prefix(std::string_view s, Address &out);
/* A JunOS route or prefix-list destination: "A/LEN", or a bare address "A", the host route
 * A/32. Into value and mask, and `written` the prefix with its length; false on anything else. */
bool parse_junos_prefix(std::string_view s, Address &out, std::string &written);
/* A dotted mask; true also for non-contiguous masks (IOS accepts them in some places). */
bool parse_mask(std::string_view s, uint32_t &out);
/* A mask made of contiguous leading ones. */
bool mask_is_contiguous(uint32_t mask);
/* A rate such as "100m", "1g", "10000" (with `unit` as multiplier for a plain number). */
bool parse_rate(std::string_view s, double unit, double &bps);

/* True when `words` start with the pattern's words: pattern words are compared ignoring ASCII
 * case, and "*" matches any one word. `matched` receives the number of pattern words. */
bool pattern_match(std::string_view pattern, std::span<const std::string_view> words, std::size_t &matched);

/* The patterns of a table of rows split into words and lower-cased once, so that a
 * statement is matched against the table without scanning the patterns again. */
struct PatternTable {
    struct Word {
        std::uint32_t offset = 0, size = 0; /* in `lower` */
        bool any = false;                   /* "*" */
    };
    std::string lower;                    /* the words, lower-cased, one after the other */
    std::vector<Word> words;              /* every row's words, row after row */
    std::vector<std::uint32_t> row_first; /* per row its first word; one more entry for the end */

    /* pattern_match() of row `r`'s pattern against `words`. */
    bool match(std::size_t r, std::span<const std::string_view> words, std::size_t &matched) const;
};

/* The table of the `count` rows at `rows`, whose patterns `pattern_of(rows, i)` gives; made on
 * the first call and kept for the next (the plugin's threads share it). Tables are found by
 * their address: their rows are static (rows at an address reused for other patterns are split
 * again). */
const PatternTable &pattern_table(const void *rows, std::size_t count,
                                  std::string_view (*pattern_of)(const void *rows, std::size_t i));

/* How a statement table picks the row that takes a statement among the rows that match it:
 * `longest`, the row matching the most leading words (the first of equal ones); `first`, the
 * first row in table order (the table lists a specific row before a general one). Each table
 * declares its rule beside its rows. */
enum class MatchRule { longest, first };

/* The row of `rows` that takes a statement under `rule`, nullptr when none matches:
 * `match(r, n)` says whether row r matches, with n the words it matched. The one search behind
 * every statement table, whatever its rows hold. */
template <typename Row, typename Match>
const Row *pick_row(std::span<const Row> rows, MatchRule rule, std::size_t &matched, Match &&match) {
    const Row *best = nullptr;
    matched = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::size_t n = 0;
        if (!match(r, n) || (best != nullptr && n <= matched)) continue;
        best = &rows[r];
        matched = n;
        if (rule == MatchRule::first) break;
    }
    return best;
}

/* The fewest letters a row takes its pattern's keyword (its first word) abbreviated to: the row's
 * `fewest` member where it has one and it is not 0; 0 (written in full) otherwise. */
template <typename Row>
constexpr std::size_t row_fewest(const Row &row) {
    if constexpr (requires { row.fewest; }) return row.fewest;
    else return 0;
}

/* `words` with the first written in full where it abbreviates the keyword of a row of `rows`
 * (row_fewest()), the first such row in table order. A word that is a row's keyword in full is
 * that keyword, as the device takes a keyword it matches exactly over one it abbreviates. */
template <typename Row>
std::vector<std::string_view> spelled_out(std::span<const Row> rows, std::span<const std::string_view> words) {
    std::vector<std::string_view> out(words.begin(), words.end());
    if (out.empty()) return out;
    for (const Row &row : rows) {
        const std::string_view pattern(row.pattern);
        const std::string_view keyword = pattern.substr(0, pattern.find(' '));
        if (iequals(out[0], keyword)) {
            out[0] = keyword;
            return out;
        }
    }
    for (const Row &row : rows) {
        const std::size_t fewest = row_fewest(row);
        const std::string_view pattern(row.pattern);
        const std::string_view keyword = pattern.substr(0, pattern.find(' '));
        if (fewest > 0 && kw(out[0], keyword, fewest)) {
            out[0] = keyword;
            break;
        }
    }
    return out;
}

/* find_row() of words as written (a row's keyword in full). */
template <typename Row>
const Row *find_row_as_written(std::span<const Row> rows, std::span<const std::string_view> words, std::size_t &matched,
                               MatchRule rule) {
    const PatternTable &table = pattern_table(rows.data(), rows.size(), [](const void *all, std::size_t i) {
        return std::string_view(static_cast<const Row *>(all)[i].pattern);
    });
    const char first = ascii_lower(words[0].empty() ? '\0' : words[0][0]);
    return pick_row(rows, rule, matched, [&](std::size_t r, std::size_t &n) {
        /* Cheap first-letter test before the word-by-word match. */
        const char p = rows[r].pattern[0];
        return (p == '*' || ascii_lower(p) == first) && table.match(r, words, n);
    });
}

/* The row among `rows` (each with a `pattern` member) that takes the statement of `words`
 * under `rule` (pick_row()); `matched` receives the number of its pattern's words. Rows with a
 * `fewest` member take their keyword abbreviated (spelled_out()). */
template <typename Row>
const Row *find_row(std::span<const Row> rows, std::span<const std::string_view> words, std::size_t &matched,
                    MatchRule rule = MatchRule::longest) {
    matched = 0;
    if (words.empty()) return nullptr;
    if constexpr (requires(const Row &row) { row.fewest; }) {
        const std::vector<std::string_view> full = spelled_out(rows, words);
        return find_row_as_written(rows, std::span<const std::string_view>(full), matched, rule);
    } else {
        return find_row_as_written(rows, words, matched, rule);
    }
}

/* The patterns of one statement table, in table order, and the rule it is searched with, for
 * checking the tables. */
struct DispatchTable {
    std::string_view name;
    std::vector<std::string_view> patterns;
    MatchRule rule = MatchRule::longest;
};

/* The table of `rows` (each with a `pattern` member) as the checks see it. */
template <typename Rows>
DispatchTable dispatch_table(std::string_view name, const Rows &rows, MatchRule rule = MatchRule::longest) {
    DispatchTable table{name, {}, rule};
    for (const auto &row : rows) table.patterns.emplace_back(row.pattern);
    return table;
}

/* Every statement table of the IOS parser (one per block kind), and of the JunOS parser (one
 * per top-level section, and the sections themselves by name). */
std::vector<DispatchTable> ios_dispatch_tables();
std::vector<DispatchTable> junos_dispatch_tables();

/* What a statement handler returns for a statement it does not take: no report, and the
 * statement's line is left unaccounted (line_ledger.h). Compared by address. */
inline constexpr char kNotTaken[] = "statement not taken";

/* The reason a reader reports a statement of its family the model has no place for. */
inline constexpr char kNotModelled[] = "not read: the model has no place for it";

/* The reason an IPv6 address, route or peer is reported for: the model keeps IPv4 alone. */
inline constexpr char kIpv6NotRead[] = "not read: IPv6 has no place in the model";

/* The reason a statement no reader of its syntax knows is reported for (none of its block's rows
 * matches it), and the reason of each line of its block. */
inline constexpr char kNotKnown[] = "not read: the import does not know this statement";
inline constexpr char kInUnknownBlock[] = "not read: it stands in the block of a statement the import does not know";

/* The reason a reader reports a statement whose value the model has a place for (a writer fills
 * its column from a record field) but that no reader stores yet. */
inline constexpr char kNotReadYet[] = "not read: the import does not read this setting";

/* A word a secret follows ("password", "secret", "key", "pre-shared-key", "authentication-key",
 * "...-password" ...) or a hashed secret itself ("$9$..."): what reports and listings show a
 * statement's words up to, never beyond. */
bool secret_word(std::string_view word);

/* The leading words of a statement for a report: whole words (a statement is cut at a word's
 * end, never inside one), at most about `keep` characters, and no secret: the word after a
 * secret's keyword ("password", "key", an SNMP "community"...) and hashed secrets are masked.
 * With `skip`, the words from that one on (the words before it still tell what is a secret). */
std::string report_words(Words words, std::size_t keep, std::size_t skip = 0);
std::string report_words(std::string_view statement, std::size_t keep);

/* Records a malformed statement once per (statement, reason). */
void add_issue(DeviceConfig &cfg, std::string_view statement, std::string_view reason, int32_t line);

/* Reports the words of a statement from `first` on, which its reader did not take: the statement
 * is named by its words before them, the reason lists them ("words not read: ..."), a secret
 * among them masked. Nothing when `first` is past the last word. */
void add_words_not_read(DeviceConfig &cfg, Words words, std::size_t first, int32_t line);

/* Frame relay is an encapsulation, not a name: an interface whose encapsulation names frame
 * relay ("frame-relay", JunOS "frame-relay-ccc", "flexible-frame-relay"...) or that carries a
 * DLCI (its own, or one of its subinterfaces' or units'), and every subinterface or unit of such
 * an interface, takes the frame-relay media. Called at the end of a parse. */
void frame_relay_media_settle(DeviceConfig &cfg);

/* A router (not a switch or router-switch) has no VLAN table: its declared VLANs are reported
 * as not read, one report counting the declaring statements. */
void report_router_vlans(DeviceConfig &cfg);

/* True when the head of the text looks binary: more than one byte in 50 of its first 64 KB a
 * control character (NUL included) that no text holds, the controls a banner draws with aside. */
bool looks_binary(std::string_view text);

/* The text without a leading UTF-8 byte-order mark. */
std::string_view strip_bom(std::string_view text);

/* An IOS line that stands at the left margin even where the statements of a saved text are all
 * indented: a comment ("!"), the header of a saved listing ("Building configuration...") or the
 * checksum a firewall writes after it ("Cryptochecksum:..."). */
bool ios_margin_line(std::string_view body);
/* The indentation that every IOS statement line of the text shares (some saved texts indent the
 * whole configuration); 0 when a statement starts at the margin. */
int32_t ios_common_indent(std::string_view text);
/* The text with up to `blanks` leading blanks taken from each line, one line for each. */
std::string dedent(std::string_view text, int32_t blanks);

} // namespace rtrcfg::text

/* What the record builders store: copies from the host's string allocator (the records own
 * them), replacement of an owned text, appending to a text list, bounded decimal numbers, the
 * words an issue names, texts cut for the message window. */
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

/* Replaces an owned text; an empty value leaves none (NULL), unlike set_text(). */
inline void set_text_or_null(char **field, std::string_view value) {
    prg_mem_free(*field);
    *field = value.empty() ? nullptr : dup(value);
}

/* Appends a copy of `value`, creating the list when absent. */
inline void push_text(PrgT_List *&list, std::string_view value) {
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) return;
    if (char *copy = dup(value)) prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
}

using rtrcfg::text::number;

/* The first `n` words joined by blanks: what an issue names of a statement (never its values,
 * which may be secrets). */
inline std::string leading_words(rtrcfg::text::Words words, std::size_t n) {
    std::string key;
    for (std::size_t i = 0; i < n && i < words.size(); ++i) key.append(i ? " " : "").append(words[i]);
    return key;
}

} // namespace rtrrec

#endif
