/* The reason a report gives for a statement a reader read in part (reader_verdict.h). */
#include "common/reader_verdict.h"

#include "common/config_text.h"

namespace rtrcfg {

std::string verdict_reason(const Verdict &v, text::Words w) {
    std::string out = v.reason != nullptr ? v.reason : "";
    if (!v.partly() || v.from >= w.size()) return out;
    out += ':';
    for (std::size_t i = v.from; i < w.size(); ++i) {
        if (!text::secret_word(w[i])) {
            out.append(" ").append(w[i]);
            continue;
        }
        /* a keyword a secret follows is shown, a hashed value is not */
        if (w[i].front() != '$' && w[i].front() != '"') out.append(" ").append(w[i]);
        out.append(" <secret not shown>");
        break;
    }
    return out;
}

} // namespace rtrcfg
