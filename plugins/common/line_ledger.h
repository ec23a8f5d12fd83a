/* Line accounting: what became of each line of a configuration or listing file. Every statement
 * ends in one of three states: read (a reader took it into the configuration's values), reported
 * (a message names its file, line and reason) or known to carry nothing for the model (a comment,
 * a block's closing line, a banner's text...: the named list below, each entry with its reason).
 * A statement in none of them was dropped without a word: a fault of its reader, which the
 * debug listing of the import (`pellarin import --list-unaccounted`) and the accounting test
 * show. One byte per line; marking is a store. Internal to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_LINE_LEDGER_H
#define PELLARIN_PLUGINS_COMMON_LINE_LEDGER_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rtrcfg {

/* What became of a line, in rising order: a later mark never lowers a line's state (a statement
 * read and then reported by a record builder stays reported). */
enum class LineState : uint8_t {
    unseen = 0,   /* no reader has taken it (yet) */
    kept = 1,     /* the parser kept it for a reader that runs later: not accounted until that reader takes it */
    nothing = 2,  /* carries nothing for the model (one of the CarriesNothing entries) */
    read = 3,     /* a reader took it */
    reported = 4, /* a message names it */
};

/* The lines that carry nothing for the model, by syntax. Each entry says why; a parser marks a
 * line with the entry that fits it, never a statement that carries a value. */
enum class CarriesNothing : uint8_t {
    comment,         /* all: "!" (IOS), "#" (JunOS, CatOS, ScreenOS, service routers), slash-star comments */
    config_header,   /* IOS: "Building configuration...", "Current configuration : N bytes", "Cryptochecksum:..." */
    block_end,       /* IOS "end", "exit", "exit-address-family", "end-policy", "end-set"...; JunOS "}";
                         service routers "exit", "exit all"; CatOS "end"; Check Point ")" */
    block_open,      /* JunOS "NAME {", Check Point ":NAME (", IOS headers that only open the block their
                         statements are read in ("redundancy", IOS-XR "vrf V" of "router static"): the
                         words are the path of the statements inside, accounted with them */
    banner,          /* IOS and firewall banners: the text shown at login, which the model has no place for */
    macro,           /* IOS "macro name": a command template applied only where it is invoked */
    inactive,        /* JunOS "inactive:" statements and their deactivations: the device does not apply them */
    unapplied_group, /* JunOS groups no "apply-groups" names: the device applies none of it */
    session_command, /* a typed command that changes no configuration ("configure", "echo", "info",
                         "terminal length 0", CatOS "begin", "#version") */
    listing_text,    /* a saved listing's legend, column headings and the like, which hold no values */
};

/* One entry of the list above: the syntaxes it applies to, the lines it covers and why they
 * carry nothing. */
struct CarriesNothingEntry {
    CarriesNothing entry;
    std::string_view syntaxes;
    std::string_view lines;
    std::string_view why;
};
std::span<const CarriesNothingEntry> carries_nothing_entries();

/* The state of each line of one file (index: the 1-based line number). */
class LineLedger {
public:
    /* Raises the line's state to `state` (a state already higher stays). Lines <= 0 are ignored. */
    void mark(int32_t line, LineState state) {
        if (line <= 0) return;
        const auto at = static_cast<std::size_t>(line);
        if (at >= states_.size()) grow(at);
        if (states_[at] < static_cast<uint8_t>(state)) states_[at] = static_cast<uint8_t>(state);
    }
    LineState state(int32_t line) const {
        return line > 0 && static_cast<std::size_t>(line) < states_.size()
                   ? static_cast<LineState>(states_[static_cast<std::size_t>(line)])
                   : LineState::unseen;
    }
    /* Read, reported or carrying nothing. */
    bool accounted(int32_t line) const { return state(line) >= LineState::nothing; }
    /* Whether any line was marked (a configuration parsed without a ledger in scope has none). */
    bool empty() const { return states_.empty(); }
    void clear() { states_.clear(); }

private:
    void grow(std::size_t at);
    std::vector<uint8_t> states_;
};

namespace ledger {

/* Makes `ledger` the one the marks below go to on this thread, for the scope's life (the parse of
 * a file, the build of its records); the one before comes back when the scope ends. */
class Scope {
public:
    explicit Scope(LineLedger &ledger);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    LineLedger *previous_;
};

/* The ledger of the scope this thread is in; nullptr outside any. */
LineLedger *current() noexcept;

inline void mark(int32_t line, LineState state) {
    if (LineLedger *l = current()) l->mark(line, state);
}
/* A reader took the statement of `line`. */
inline void read(int32_t line) { mark(line, LineState::read); }
/* The parser kept the statement for a reader that runs later. */
inline void kept(int32_t line) { mark(line, LineState::kept); }
/* A message names the statement (text::add_issue does this for every issue). */
inline void reported(int32_t line) { mark(line, LineState::reported); }
/* The line carries nothing for the model, for the reason `why` names. */
inline void nothing(int32_t line, CarriesNothing why) {
    (void)why;
    mark(line, LineState::nothing);
}
/* No reader has read, reported or passed the line as carrying nothing (yet): a reader's fallback
 * reports such a statement of its family, and leaves one another reader took alone. True outside
 * any ledger's scope. */
inline bool unaccounted(int32_t line) {
    const LineLedger *l = current();
    return l == nullptr || !l->accounted(line);
}
/* The statement a reader is reading on this thread, for the scope's life: the line that stored()
 * marks. Dispatchers open one around each handler; a reader of kept statements around each
 * statement it reads. Scopes nest (the one before comes back when the scope ends). */
class Statement {
public:
    explicit Statement(int32_t line) noexcept;
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

private:
    int32_t previous_;
};

/* The line of the statement being read on this thread; 0 outside any Statement scope. */
int32_t statement_line() noexcept;

/* A value of the statement being read reached the configuration's values (the parsed form the
 * record builders turn into records): its line is read. The one way a statement's line becomes
 * read; a handler that stores nothing leaves its line to a report or to the statements-not-read
 * fallback. */
inline void stored() { read(statement_line()); }
/* Marks a statement read when it goes out of scope: a reader's loop body holds one per statement,
 * so that every branch of an if-chain that takes the statement marks it; the branch that takes
 * nothing calls no() (the line stays unaccounted). A report marks the line reported instead. */
class Take {
public:
    explicit Take(int32_t line) : line_(line) {}
    ~Take() {
        if (line_ > 0) read(line_);
    }
    Take(const Take &) = delete;
    Take &operator=(const Take &) = delete;
    void no() { line_ = 0; }

private:
    int32_t line_;
};

/* Lines first+1..last take the state of line `first` (a statement written over several lines). */
inline void follow(int32_t first, int32_t last) {
    LineLedger *l = current();
    if (l == nullptr) return;
    const LineState state = l->state(first);
    for (int32_t line = first + 1; line <= last; ++line) l->mark(line, state);
}
/* The lines first..last (a block a reader takes whole, a statement over several lines). */
void read_span(int32_t first, int32_t last);
void nothing_span(int32_t first, int32_t last, CarriesNothing why);

} // namespace ledger

/* Stores `value` into `field` of the configuration's values and marks the statement being read
 * (ledger::stored()). */
template <typename Field, typename Value>
inline void store(Field &field, Value &&value) {
    field = static_cast<Value &&>(value);
    ledger::stored();
}
/* Appends `value` to `list` and marks the statement being read; the element appended. */
template <typename List, typename Value>
inline auto &store_back(List &list, Value &&value) {
    auto &added = list.emplace_back(static_cast<Value &&>(value));
    ledger::stored();
    return added;
}

/* A line of a file that no reader accounted for: its number and its text as a listing may show
 * it (see unaccounted_text). */
struct UnaccountedLine {
    int32_t line = 0;
    std::string text;
};

/* The unaccounted statement lines of `text` (blank lines are none) by `ledger`, in line order. */
std::vector<UnaccountedLine> unaccounted_lines(std::string_view text, const LineLedger &ledger);

/* A line as the debug listing shows it: blanks trimmed, control characters as '?', cut to about
 * 160 characters; a line that carries a secret (a password, secret, key, community, pre-shared
 * key, hashed value...) shows its words up to the secret's keyword only. */
std::string unaccounted_text(std::string_view line);

} // namespace rtrcfg

#endif
