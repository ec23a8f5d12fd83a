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
#include <utility>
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
    removed,         /* IOS-style and JunOS: a statement a later one removes ("no ...", "delete ...") or a later
                         entry of the same place replaces: the device no longer holds it */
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

/* Who places a read line into a record: the builder of the whole device (the default: what the
 * parser and the readers store for the device at large), the builder of the interface whose
 * first line is the holder (a statement of that interface's block), or the builder of the value
 * itself, which carries its line and marks it where it writes it (kPlacedByValue). */
inline constexpr int32_t kHeldByDevice = 0;
inline constexpr int32_t kPlacedByValue = -1;

/* The state of each line of one file (index: the 1-based line number), whether a record builder
 * placed it, and who was to place it (see kHeldByDevice). */
class LineLedger {
public:
    /* Raises the line's state to `state` (a state already higher stays). A line raised to read
     * for the first time keeps `holder` as the one to place it. Lines <= 0 are ignored. */
    void mark(int32_t line, LineState state, int32_t holder = kHeldByDevice) {
        if (line <= 0) return;
        const auto at = static_cast<std::size_t>(line);
        if (at >= states_.size()) grow(at);
        const uint8_t was = states_[at] & kStateBits;
        if (was >= static_cast<uint8_t>(state)) return;
        states_[at] = static_cast<uint8_t>((states_[at] & kPlacedBit) | static_cast<uint8_t>(state));
        if (state == LineState::read && holder != kHeldByDevice) hold(at, holder);
    }
    LineState state(int32_t line) const {
        return line > 0 && static_cast<std::size_t>(line) < states_.size()
                   ? static_cast<LineState>(states_[static_cast<std::size_t>(line)] & kStateBits)
                   : LineState::unseen;
    }
    /* A statement a later one removed: a line kept or read falls to carrying nothing (and is no
     * longer one a builder is to place); a reported line stays reported. */
    void retire(int32_t line) {
        if (line <= 0) return;
        const auto at = static_cast<std::size_t>(line);
        if (at >= states_.size()) grow(at);
        const uint8_t was = states_[at] & kStateBits;
        if (was == static_cast<uint8_t>(LineState::reported)) return;
        states_[at] = static_cast<uint8_t>(LineState::nothing);
    }
    /* Read, reported or carrying nothing. */
    bool accounted(int32_t line) const { return state(line) >= LineState::nothing; }
    /* Whether any line was marked (a configuration parsed without a ledger in scope has none). */
    bool empty() const { return states_.empty(); }
    void clear() {
        states_.clear();
        holders_.clear();
    }

    /* A record builder wrote the line's value into a record. */
    void place(int32_t line) {
        if (line <= 0) return;
        const auto at = static_cast<std::size_t>(line);
        if (at >= states_.size()) grow(at);
        states_[at] |= kPlacedBit;
    }
    bool placed(int32_t line) const {
        return line > 0 && static_cast<std::size_t>(line) < states_.size() &&
               (states_[static_cast<std::size_t>(line)] & kPlacedBit) != 0;
    }
    /* Who was to place a read line (kHeldByDevice when none was named). */
    int32_t holder(int32_t line) const {
        return line > 0 && static_cast<std::size_t>(line) < holders_.size() ? holders_[static_cast<std::size_t>(line)]
                                                                            : kHeldByDevice;
    }
    /* Places every read line whose holder `takes`: one pass over the file's lines. */
    template <typename Takes>
    void place_held(Takes &&takes) {
        for (std::size_t at = 1; at < states_.size(); ++at)
            if ((states_[at] & kStateBits) == static_cast<uint8_t>(LineState::read) &&
                takes(at < holders_.size() ? holders_[at] : kHeldByDevice))
                states_[at] |= kPlacedBit;
    }
    /* The lines read that no builder placed, in line order: values that reached no record. */
    std::vector<int32_t> unplaced() const;

private:
    static constexpr uint8_t kStateBits = 0x7f;
    static constexpr uint8_t kPlacedBit = 0x80;
    void grow(std::size_t at);
    void hold(std::size_t at, int32_t holder);
    std::vector<uint8_t> states_;
    /* Grown only as far as the last line a holder other than the device was named for. */
    std::vector<int32_t> holders_;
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

/* Who is to place what this thread stores now (kHeldByDevice outside any Holder scope). */
int32_t current_holder() noexcept;

inline void mark(int32_t line, LineState state) {
    if (LineLedger *l = current()) l->mark(line, state, state == LineState::read ? current_holder() : kHeldByDevice);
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
/* The statement of `line` was removed by a later statement (CarriesNothing::removed): whatever
 * its reader made of it, the device holds nothing of it any more. */
inline void removed(int32_t line) {
    if (LineLedger *l = current()) l->retire(line);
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
    int32_t previous_holder_; /* a held_by() inside the scope ends with it */
};

/* The line of the statement being read on this thread; 0 outside any Statement scope. */
int32_t statement_line() noexcept;

/* A value of the statement being read reached the configuration's values (the parsed form the
 * record builders turn into records): its line is read. The one way a statement's line becomes
 * read; a handler that stores nothing leaves its line to a report or to the statements-not-read
 * fallback. */
inline void stored() { read(statement_line()); }
/* Names who is to place the values this thread stores for the scope's life (see kHeldByDevice):
 * a parser opens one with the interface's first line around each statement of an interface
 * block, a reader whose values carry their lines one with kPlacedByValue. Scopes nest. */
class Holder {
public:
    explicit Holder(int32_t holder) noexcept;
    ~Holder();
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

private:
    int32_t previous_;
};

/* Names `holder` as the one to place what the statement being read stores, up to the end of its
 * Statement scope: a parser's accessor of the interface a statement configures calls it with the
 * interface's first line. */
void held_by(int32_t holder) noexcept;

/* A record builder wrote the value of `line` into a record: the one call a builder makes where it
 * takes a statement's value (`ledger::placed(statement.line)`). A value the builder has no record
 * for is reported instead (text::add_issue), with the reason. */
inline void placed(int32_t line) {
    if (LineLedger *l = current()) l->place(line);
}
/* Places every value stored for the device at large (kHeldByDevice): the device's builder, once
 * the device is built. */
inline void placed_device_values() {
    if (LineLedger *l = current()) l->place_held([](int32_t holder) { return holder == kHeldByDevice; });
}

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

/* A line read that no record builder placed, with its text (as unaccounted_text shows it) and
 * the reason the report gives. */
struct UnplacedLine {
    int32_t line = 0;
    std::string text;
    std::string reason;
};

/* The lines of `ledger` read but not placed, with their text from `text` (the file the ledger
 * accounts) and the reason: "read, but no record takes it", naming the interface whose block held
 * the statement when `interfaces` (first line and name of each interface, by rising line) has it. */
std::vector<UnplacedLine> unplaced_lines(std::string_view text, const LineLedger &ledger,
                                         std::span<const std::pair<int32_t, std::string_view>> interfaces);

/* A line as the debug listing shows it: blanks trimmed, control characters as '?', cut to about
 * 160 characters; a line that carries a secret (a password, secret, key, community, pre-shared
 * key, hashed value...) shows its words up to the secret's keyword only. */
std::string unaccounted_text(std::string_view line);

} // namespace rtrcfg

#endif
