/* Reading the JunOS "policy-options" community, as-path and damping paths into the policy IR
 * (policy_ir.h): "community NAME members V...", "as-path NAME REGEX", "damping NAME
 * half-life|reuse|suppress|max-suppress N". */
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config_text.h"
#include "policy_ir.h"

namespace rtrcfg {

namespace {

using text::iequals;
using WordList = std::vector<std::string_view>;
using Kind = PolicyListStatement::Kind;

/* "community NAME members V..." (a value with regular-expression characters makes the list
 * expanded); "invert-match" and the like build nothing. */
void community(const WordList &w, PolicyListStatement &st) {
    if (w.size() < 5 || !iequals(w[3], "members")) return;
    st.kind = Kind::junos_community;
    st.name = w[2];
    for (std::size_t i = 4; i < w.size(); ++i) {
        std::string_view v = w[i];
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.empty() || v == "[" || v == "]") continue;
        st.values.emplace_back(v);
        if (v.find_first_of("*^$.[]()|+?") != std::string_view::npos) st.expanded = true;
    }
    if (st.expanded)
        for (const std::string &v : st.values) st.text.append(st.text.empty() ? "" : " ").append(v);
}

/* "as-path NAME REGEX" (the expression may be quoted). */
const char *as_path(const WordList &w, PolicyListStatement &st) {
    if (w.size() < 4) return "missing regular expression";
    std::string regexp = text::join(std::span<const std::string_view>(w), 3);
    if (regexp.size() >= 2 && regexp.front() == '"' && regexp.back() == '"') regexp = regexp.substr(1, regexp.size() - 2);
    st.kind = Kind::as_path;
    st.name = w[2];
    st.text = std::move(regexp);
    return nullptr;
}

/* "damping NAME FIELD N": the template exists once named, whatever follows. */
const char *damping(const WordList &w, PolicyListStatement &st) {
    static constexpr std::string_view kFields[] = {"half-life", "reuse", "suppress", "max-suppress"};
    st.kind = Kind::junos_damping;
    st.name = w[2];
    if (w.size() < 4) return nullptr;
    for (int32_t f = 0; f < 4 && st.field < 0; ++f)
        if (iequals(w[3], kFields[f])) st.field = f;
    if (st.field < 0) return nullptr; /* "disable" and what is not read */
    int32_t v = 0;
    if (w.size() < 5 || !rtrrec::number(w[4], v, 1, 20000)) return "expected a number";
    st.value = v;
    return nullptr;
}

} // namespace

std::vector<PolicyListStatement> policy_lists_read_junos(const std::vector<VoiceLine> &lines) {
    std::vector<PolicyListStatement> out;
    WordList w;
    for (const VoiceLine &l : lines) {
        if (l.text.rfind("policy-options", 0) != 0) continue;
        text::split_words(l.text, w);
        if (w.size() < 3) continue;
        PolicyListStatement st;
        st.line = l.line;
        const char *reason = nullptr;
        if (iequals(w[1], "community")) community(w, st);
        else if (iequals(w[1], "as-path")) reason = as_path(w, st);
        else if (iequals(w[1], "damping")) reason = damping(w, st);
        if (reason != nullptr) {
            st.reason = reason;
            st.where = rtrrec::leading_words(w, 3);
        }
        if (st.kind != Kind::none || st.reason != nullptr) out.push_back(std::move(st));
    }
    return out;
}

} // namespace rtrcfg
