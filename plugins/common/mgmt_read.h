/* The statement words the IOS and JunOS management readers share. Internal to mgmt_ios.cpp and
 * mgmt_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MGMT_READ_H
#define PELLARIN_PLUGINS_COMMON_MGMT_READ_H

#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"
#include "common/mgmt_ir.h"

namespace rtrcfg::mgmtread {

/* A statement split into words (quoted words kept whole), with the problem it reports. */
struct Statement {
    std::vector<std::string_view> w;
    const KeptLine *src = nullptr;

    std::size_t size() const { return w.size(); }
    /* Word i without quotes, as an owned text. */
    std::string str(std::size_t i) const { return std::string(text::unquote(text::word(w, i))); }
    /* The text from word i to the end, without surrounding quotes. */
    std::string rest(std::size_t i) const {
        return i < w.size() ? std::string(text::unquote(text::rest_from(src->text, w, i))) : std::string();
    }
};

/* Records a problem of statement `s` in `st` (its first `key_words` words name it). */
inline void bad(MgmtStatement &st, const Statement &s, const char *reason, std::size_t key_words = 2) {
    st.issues.push_back(MgmtIssue{rtrrec::leading_words(s.w, key_words), reason, s.src->line});
}

/* A statement the reader made a form of, or found a problem in (reported when the records are
 * built), is accounted for; one it made nothing of is left unaccounted. */
inline void account(MgmtStatement &st, const Statement &s) {
    if (st.src == nullptr) return;
    /* A statement of the family the reader made nothing of has no place in the model. */
    if (st.form.index() == 0 && st.issues.empty() && ledger::unaccounted(st.src->line)) bad(st, s, text::kNotModelled);
    ledger::read(st.src->line);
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
}

/* The JunOS "system" statement table, for checking it. */
text::DispatchTable junos_system_table();

} // namespace rtrcfg::mgmtread

#endif
