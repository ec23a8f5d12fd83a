/* The statement words the IOS and JunOS management readers share, and how they account for a
 * statement's line: a handler marks it read where it stores a value into the statement's form
 * (ledger::stored()) and returns what it did not read (a Verdict: bad(), unread_from()), which
 * report() turns into the statement's problem; a statement that ends neither way is reported as
 * having no place in the model, its form cleared so that the record builder writes nothing of
 * it. Internal to mgmt_ios.cpp and mgmt_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MGMT_READ_H
#define PELLARIN_PLUGINS_COMMON_MGMT_READ_H

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg::mgmtread {

/* A statement split into words (quoted words kept whole), with the problem it reports. */
struct Statement {
    std::vector<std::string_view> w;
    const KeptLine *src = nullptr;
    /* JunOS braces: the statement opens a block, its line already accounted as the path of the
     * statements inside: it may store a value (a community, a host), never report one. */
    bool block_header = false;

    std::size_t size() const { return w.size(); }
    /* Word i without quotes, as an owned text. */
    std::string str(std::size_t i) const { return std::string(text::unquote(text::word(w, i))); }
    /* The text from word i to the end, without surrounding quotes. */
    std::string rest(std::size_t i) const {
        return i < w.size() ? std::string(text::unquote(text::rest_from(src->text, w, i))) : std::string();
    }
};

/* The reasons the readers give. */
inline constexpr char kBlockNotRead[] = "not read: the block it stands in is not read";
inline constexpr char kOptionsNotRead[] = "options not read: the model has no place for them";
inline constexpr char kNoFormNotApplied[] = "not read: the no form of this statement is not applied";

/* The statement is not read, for `reason`; its first `key_words` words name it. */
inline Verdict bad(const char *reason, std::size_t key_words = 2) { return Verdict(reason).named(key_words); }

/* The statement's words from `at` on have no place in the model, named by its words up to the
 * first of them (what came before was read); a statement of `at` words or fewer has no place. */
inline Verdict unread_from(const Statement &s, std::size_t at) {
    return (at < s.size() ? Verdict(kOptionsNotRead, at) : Verdict(text::kNotModelled)).named(at + 1);
}

/* The statement's words from `at` on, if there are any, have no place in the model. */
inline Verdict words_from(const Statement &s, std::size_t at) { return at < s.size() ? unread_from(s, at) : Verdict(); }

/* The statement has no place in the model. */
inline Verdict not_modelled(std::size_t key_words = 2) { return bad(text::kNotModelled, key_words); }

/* The model has a place for the statement's value, which no reader stores yet. */
inline Verdict not_read_yet(std::size_t key_words = 2) { return bad(text::kNotReadYet, key_words); }

/* What a handler did not read of statement `s`, as a problem in `st` (named by the words the
 * verdict says, two when it does not; the name stops at a secret's keyword), its line marked
 * reported: the record builder posts the problem to the message window. A block's header whose
 * line the statements inside it account for reports nothing; neither does a statement a handler
 * did not take (text::kNotTaken). */
inline void report(MgmtStatement &st, const Statement &s, const Verdict &v) {
    if (v.read() || v.reason == text::kNotTaken || s.block_header) return;
    const std::size_t key_words = v.named_by != 0 ? v.named_by : 2;
    /* the key stops at a secret's keyword ("key", "password", an SNMP "community"...) */
    std::size_t n = 0;
    while (n < key_words && n < s.size()) {
        const std::string_view w = s.w[n++];
        if (text::secret_word(w) || (text::iequals(w, "community") && n > 1 && text::istarts_with(s.w[n - 2], "snmp"))) break;
    }
    st.issues.push_back(MgmtIssue{rtrrec::leading_words(s.w, n), v.reason, s.src->line});
    ledger::reported(s.src->line);
}

/* After a statement's handler: one that stored no value and reported nothing has no place in
 * the model. It is reported, and a form its handler began is cleared, so that the record
 * builder writes only what a stored statement gives; so is the form of a block's header that
 * stored nothing (its line carries nothing of its own). A line another statement of it stored
 * (JunOS "name-server [ A B ]") stays read. Outside a ledger's scope nothing is judged. */
inline void account(MgmtStatement &st, const Statement &s, std::size_t key_words = 2) {
    const LineLedger *l = ledger::current();
    if (st.src == nullptr || l == nullptr) return;
    const LineState state = l->state(st.src->line);
    if (state == LineState::read || state == LineState::reported) return;
    st.form = std::monostate{};
    if (state != LineState::nothing) report(st, s, not_modelled(key_words));
}

/* A view subtree from word `name_at`: "NAME OID [included|excluded|include|exclude]". */
inline Verdict snmp_view(MgmtSnmp &v, const Statement &s, std::size_t name_at) {
    if (s.size() < name_at + 2) return bad("missing view name or subtree");
    const std::string_view mode = text::word(s.w, name_at + 2);
    if (text::iequals(mode, "excluded") || text::iequals(mode, "exclude")) v.included = false;
    else if (!mode.empty() && !text::iequals(mode, "included") && !text::iequals(mode, "include")) return bad("bad view mode");
    v.kind = MgmtSnmpKind::view;
    v.name = s.str(name_at);
    v.oid = s.str(name_at + 1);
    ledger::stored();
    return words_from(s, name_at + 3);
}

/* The JunOS "system" and "snmp" statement tables, for checking them. */
text::DispatchTable junos_system_table();
text::DispatchTable junos_snmp_table();

} // namespace rtrcfg::mgmtread

#endif
