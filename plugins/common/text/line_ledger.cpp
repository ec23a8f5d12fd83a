/* Line accounting (line_ledger.h): the list of lines that carry nothing, the per-file ledger, the
 * thread's current ledger and the unaccounted lines of a text. */
#include "common/text/line_ledger.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

constexpr CarriesNothingEntry kCarriesNothing[] = {
    {CarriesNothing::comment, "all", "\"!\", \"#\" and slash-star comments",
     "a note for the file's reader; the device ignores it"},
    {CarriesNothing::config_header, "IOS-style",
     "\"Building configuration...\", \"Current configuration : N bytes\", a firewall's \"Cryptochecksum:...\"",
     "written by the device in front of a saved configuration; no statement"},
    {CarriesNothing::block_end, "IOS-style, JunOS, service routers, CatOS, Check Point",
     "\"end\", \"exit\", \"exit-address-family\", \"end-policy\", \"end-set\", \"}\", \")\"",
     "closes a block (or the configuration); what the block holds is accounted with its own lines"},
    {CarriesNothing::block_open, "JunOS, Check Point", "\"NAME {\", \":NAME (\"",
     "its words are the path of the statements inside the block, which are accounted themselves"},
    {CarriesNothing::banner, "IOS-style, firewalls", "\"banner motd|login|exec ...\" and the banner's text",
     "the text shown to a user at login; the model has no place for banners"},
    {CarriesNothing::macro, "IOS-style", "\"macro name NAME\" up to its \"@\"",
     "a command template the device applies only where an interface invokes it"},
    {CarriesNothing::inactive, "JunOS", "\"inactive:\" statements, \"deactivate\" lines and what they deactivate",
     "configuration the device keeps but does not apply"},
    {CarriesNothing::unapplied_group, "JunOS", "statements of a group no \"apply-groups\" names",
     "a group applies only where it is named; the device applies none of it"},
    {CarriesNothing::session_command, "service routers, CatOS, saved sessions",
     "\"configure\", \"echo\", \"info\", \"begin\", \"#version\" and the like",
     "a command typed in the session or a marker of the saved text, which configures nothing"},
    {CarriesNothing::listing_text, "saved show-command listings", "legends, column headings, totals",
     "the listing's description of its own columns; the values are on the entry lines"},
    {CarriesNothing::removed, "IOS-style, JunOS",
     "a statement a later \"no ...\" or \"delete ...\" removes, an entry a later one of the same place replaces",
     "the device no longer holds it; the statement that removed it is accounted itself"},
};

/* The current ledger of the thread: a plain pointer (no constructor or destructor to run when a
 * thread of the loaded plugin ends). It lives in the static TLS block rather than in storage the
 * loader allocates per thread on first use for a library opened at run time: the leak checker's
 * thread scan crashed on the latter when a parse-ahead thread was ending at exit. */
__attribute__((tls_model("initial-exec"))) thread_local LineLedger *t_current = nullptr;

/* A word a listing shows no further than: a secret's keyword (text::secret_word), a hashed
 * secret, or a community (SNMP's: a listing line has no context to tell one from another). */
bool secret_word(std::string_view w) { return text::secret_word(w) || text::iequals(w, "community"); }

} // namespace

std::span<const CarriesNothingEntry> carries_nothing_entries() { return kCarriesNothing; }

void LineLedger::grow(std::size_t at) {
    /* Lines arrive in rising order: grow by half again, so a file's marks cost amortised O(1). */
    states_.resize(std::max(at + 1, states_.size() + states_.size() / 2 + 64), static_cast<uint8_t>(LineState::unseen));
}

void LineLedger::hold(std::size_t at, int32_t holder) {
    if (at >= holders_.size()) holders_.resize(states_.size(), kHeldByDevice);
    holders_[at] = holder;
}

std::vector<int32_t> LineLedger::unplaced() const {
    std::vector<int32_t> out;
    for (std::size_t at = 1; at < states_.size(); ++at)
        if (states_[at] == static_cast<uint8_t>(LineState::read)) out.push_back(static_cast<int32_t>(at));
    return out;
}

namespace ledger {

Scope::Scope(LineLedger &ledger) : previous_(t_current) { t_current = &ledger; }
Scope::~Scope() { t_current = previous_; }

LineLedger *current() noexcept { return t_current; }

namespace {
/* The line of the statement being read on this thread (Statement); a plain integer in the static
 * TLS block, as t_current. */
__attribute__((tls_model("initial-exec"))) thread_local int32_t t_statement = 0;

/* Who is to place what this thread stores (Holder); a plain integer in the static TLS block. */
__attribute__((tls_model("initial-exec"))) thread_local int32_t t_holder = kHeldByDevice;
} // namespace

Statement::Statement(int32_t line) noexcept : previous_(t_statement), previous_holder_(t_holder) { t_statement = line; }
Statement::~Statement() {
    t_statement = previous_;
    t_holder = previous_holder_;
}

int32_t statement_line() noexcept { return t_statement; }

void held_by(int32_t holder) noexcept {
    /* Outside a statement nothing would end it. */
    if (t_statement != 0) t_holder = holder;
}

Holder::Holder(int32_t holder) noexcept : previous_(t_holder) { t_holder = holder; }
Holder::~Holder() { t_holder = previous_; }

int32_t current_holder() noexcept { return t_holder; }

void read_span(int32_t first, int32_t last) {
    for (int32_t l = first; l <= last; ++l) read(l);
}

void nothing_span(int32_t first, int32_t last, CarriesNothing why) {
    for (int32_t l = first; l <= last; ++l) nothing(l, why);
}

} // namespace ledger

std::vector<UnaccountedLine> unaccounted_lines(std::string_view text, const LineLedger &ledger) {
    std::vector<UnaccountedLine> out;
    text::LineReader reader(text::strip_bom(text));
    text::Line line;
    while (reader.next(line))
        if (!line.body.empty() && !ledger.accounted(line.number)) out.push_back({line.number, unaccounted_text(line.body)});
    return out;
}

std::vector<UnplacedLine> unplaced_lines(std::string_view text, const LineLedger &ledger,
                                         std::span<const std::pair<int32_t, std::string_view>> interfaces) {
    std::vector<UnplacedLine> out;
    const std::vector<int32_t> lines = ledger.unplaced();
    if (lines.empty()) return out;
    std::size_t next = 0;
    text::LineReader reader(text::strip_bom(text));
    text::Line line;
    while (next < lines.size() && reader.next(line)) {
        if (line.number < lines[next]) continue;
        while (next < lines.size() && lines[next] < line.number) ++next; /* beyond the text: none */
        if (next == lines.size() || lines[next] != line.number) continue;
        UnplacedLine u{line.number, unaccounted_text(line.body), "read, but no record takes it"};
        if (const int32_t holder = ledger.holder(line.number); holder > 0) {
            const auto at =
                std::lower_bound(interfaces.begin(), interfaces.end(), holder,
                                 [](const std::pair<int32_t, std::string_view> &i, int32_t l) { return i.first < l; });
            if (at != interfaces.end() && at->first == holder) u.reason.append(" on interface ").append(at->second);
        }
        out.push_back(std::move(u));
        ++next;
    }
    return out;
}

std::string unaccounted_text(std::string_view line) {
    constexpr std::size_t kMax = 160;
    std::vector<std::string_view> words;
    text::split_words(text::trim(line), words);
    std::string out;
    for (std::string_view w : words) {
        if (!out.empty()) out.push_back(' ');
        const bool secret = secret_word(w);
        /* A hashed value stands for itself: only its place is shown. */
        if (secret && !w.empty() && (w[0] == '$' || w[0] == '"')) {
            out.append("<secret not shown>");
            break;
        }
        out.append(w);
        if (secret) {
            out.append(" <secret not shown>");
            break;
        }
        if (out.size() > kMax) {
            out.resize(kMax);
            out.append("...");
            break;
        }
    }
    for (char &c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

} // namespace rtrcfg
