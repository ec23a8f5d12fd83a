/* The reason a report gives for a statement a reader read in part (reader_verdict.h). */
#include "common/text/reader_verdict.h"

#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

/* The words from `from` on joined by blanks, up to a secret's keyword (shown, the secret after it
 * not) or a hashed secret (not shown); `cut` says whether a secret cut them. */
std::string words_up_to_secret(text::Words w, std::size_t from, bool &cut) {
    std::string out;
    cut = false;
    for (std::size_t i = from; i < w.size(); ++i) {
        const bool secret = text::secret_word(w[i]);
        if (!secret || (w[i].front() != '$' && w[i].front() != '"')) out.append(out.empty() ? "" : " ").append(w[i]);
        if (secret) {
            cut = true;
            break;
        }
    }
    return out;
}

} // namespace

std::string verdict_reason(const Verdict &v, text::Words w) {
    std::string out = v.reason != nullptr ? v.reason : "";
    if (!v.partly() || v.from >= w.size()) return out;
    /* words after a secret's keyword may be the secret itself */
    for (std::size_t i = 0; i < v.from; ++i)
        if (text::secret_word(w[i])) return out + ": <secret not shown>";
    bool cut = false;
    out += ": " + words_up_to_secret(w, v.from, cut);
    if (cut) out += " <secret not shown>";
    return out;
}

std::string verdict_statement(text::Words w) {
    bool cut = false;
    return words_up_to_secret(w, 0, cut);
}

} // namespace rtrcfg
