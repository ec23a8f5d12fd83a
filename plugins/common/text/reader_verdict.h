/* What a statement reader made of one statement, for readers that read a statement's words in
 * order and may stop before its end: read whole, not read (with the reason), or read up to a word
 * it does not take, whose words on are reported. Internal to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_READER_VERDICT_H
#define PELLARIN_PLUGINS_COMMON_READER_VERDICT_H

#include <cstddef>
#include <string>

#include "common/text/kept_line.h"

namespace rtrcfg {

/* The reason a reader gives for the words of a statement it read in part. */
inline constexpr char kWordsNotRead[] = "words not read";
/* The reason a reader gives for the "no" form of a statement it reads only as given. */
inline constexpr char kNoFormNotRead[] = "the \"no\" form is not read";

struct Verdict {
    /* nullptr: every word was read. */
    const char *reason = nullptr;
    /* The first word not read of a statement whose words before it were read (and stored); 0 when
     * the statement as a whole is not read. */
    std::size_t from = 0;
    /* For readers whose reports name a statement by its first words only: how many (0: the
     * reader's own rule). */
    std::size_t named = 0;

    Verdict() = default;
    /* A statement not read, for `why` (nullptr: read). */
    Verdict(const char *why) : reason(why) {} // NOLINT(google-explicit-constructor): handlers return their reasons
    Verdict(const char *why, std::size_t first) : reason(why), from(first) {}

    bool read() const { return reason == nullptr; }
    /* The words before `from` were read. */
    bool partly() const { return reason != nullptr && from > 0; }
    /* The same verdict for the words of a longer statement that holds these from word `offset` on. */
    Verdict shifted(std::size_t offset) const { return partly() ? Verdict(reason, from + offset) : *this; }
};

/* The words from `first` on are not read (the words before it were). */
inline Verdict unread_from(std::size_t first) { return Verdict(kWordsNotRead, first); }

/* The reason a report of `v` gives for the statement of words `w`: the verdict's reason, and for a
 * statement read in part the words not read after it ("words not read: s-g-hash basic"). A secret
 * among them is cut at its keyword, never shown. */
std::string verdict_reason(const Verdict &v, text::Words w);

/* The words a report names a statement by: all of them, but never beyond a secret's keyword (a
 * password, key or community is cut there, a hashed secret left out). */
std::string verdict_statement(text::Words w);

} // namespace rtrcfg

#endif
