/* The statement words the IOS and JunOS management readers share, and how they account for a
 * statement's line: a handler marks it read where it stores a value into the statement's form
 * (ledger::stored()), reports what it cannot read (bad(), unread_from()), and a statement that
 * ends neither way is reported as having no place in the model, its form cleared so that the
 * record builder writes nothing of it. Internal to mgmt_ios.cpp and mgmt_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MGMT_READ_H
#define PELLARIN_PLUGINS_COMMON_MGMT_READ_H

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/text/config_text.h"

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

/* Records a problem of statement `s` in `st` (its first `key_words` words name it; report
 * masks what follows a secret's keyword) and marks its line reported: the record builder posts
 * the problem to the message window. */
inline void bad(MgmtStatement &st, const Statement &s, const char *reason, std::size_t key_words = 2) {
    if (s.block_header) return;
    /* the key stops at a secret's keyword ("key", "password", an SNMP "community"...) */
    std::size_t n = 0;
    while (n < key_words && n < s.size()) {
        const std::string_view w = s.w[n++];
        if (text::secret_word(w) || (text::iequals(w, "community") && n > 1 && text::istarts_with(s.w[n - 2], "snmp"))) break;
    }
    st.issues.push_back(MgmtIssue{rtrrec::leading_words(s.w, n), reason, s.src->line});
    ledger::reported(s.src->line);
}

/* The statement's words from `at` on have no place in the model: reported, named by its words up
 * to the first of them (what came before was read). */
inline void unread_from(MgmtStatement &st, const Statement &s, std::size_t at) {
    bad(st, s, at < s.size() ? kOptionsNotRead : text::kNotModelled, at + 1);
}

/* The statement has no place in the model. */
inline void not_modelled(MgmtStatement &st, const Statement &s, std::size_t key_words = 2) {
    bad(st, s, text::kNotModelled, key_words);
}

/* The model has a place for the statement's value, which no reader stores yet. */
inline void not_read_yet(MgmtStatement &st, const Statement &s, std::size_t key_words = 2) {
    bad(st, s, text::kNotReadYet, key_words);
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
    if (state != LineState::nothing) not_modelled(st, s, key_words);
}

/* A view subtree from word `name_at`: "NAME OID [included|excluded|include|exclude]". */
inline void snmp_view(MgmtStatement &st, MgmtSnmp &v, const Statement &s, std::size_t name_at) {
    if (s.size() < name_at + 2) return bad(st, s, "missing view name or subtree");
    const std::string_view mode = text::word(s.w, name_at + 2);
    if (text::iequals(mode, "excluded") || text::iequals(mode, "exclude")) v.included = false;
    else if (!mode.empty() && !text::iequals(mode, "included") && !text::iequals(mode, "include"))
        return bad(st, s, "bad view mode");
    v.kind = MgmtSnmpKind::view;
    v.name = s.str(name_at);
    v.oid = s.str(name_at + 1);
    ledger::stored();
    if (s.size() > name_at + 3) unread_from(st, s, name_at + 3);
}

/* The JunOS "system" and "snmp" statement tables, for checking them. */
text::DispatchTable junos_system_table();
text::DispatchTable junos_snmp_table();

} // namespace rtrcfg::mgmtread

#endif
