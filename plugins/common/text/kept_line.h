/* A statement kept whole for a feature's reader, which reads it once the file is through. Internal
 * to the plugins. */
#ifndef PELLARIN_PLUGINS_COMMON_KEPT_LINE_H
#define PELLARIN_PLUGINS_COMMON_KEPT_LINE_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_ledger.h"

namespace rtrcfg {

/* IOS: a block header at the top level ("dial-peer voice 1 voip", "ip vrf X", "policy-map P"...)
 * followed by the lines under it, or a statement of an interface with the interface's name.
 * JunOS: the statement's whole path. */
struct KeptLine {
    std::string text;      /* the statement without its indentation */
    std::string interface; /* the interface (JunOS QoS: "unit" name) it was found under; empty elsewhere */
    int32_t line = 0;
    /* Its indentation (a tab counts as one blank); the QoS statements give their nesting depth in
     * their block instead (0 for the header, 1 for the lines under it, and so on). */
    int32_t indent = 0;
    /* JunOS: the statement's words as the parser read them (a quoted string one word, without its
     * quotes and escapes), which `text` writes with such a word in quotes; empty elsewhere, where
     * `text` splits on blanks into the words. */
    std::vector<std::string> words = {};
    /* JunOS: the statement opens a block ("from {", "external {"): its words are the path of
     * the statements inside, not a statement of their own. */
    bool header = false;
};

/* Appends a statement kept for a reader that runs once the file is through. Its line counts as
 * kept, not read, until that reader takes it (ledger::read) or reports it. */
inline KeptLine &keep(std::vector<KeptLine> &lines, std::string text, std::string interface, int32_t line, int32_t indent) {
    ledger::kept(line);
    return lines.emplace_back(KeptLine{std::move(text), std::move(interface), line, indent, {}});
}

namespace ledger {
/* A block's header is read when a line under it stored a value: the header names the block its
 * lines' values belong to (IOS "voice service voip", its "h323"), so it is read with them. Marks
 * each such header of `lines` (a reader's kept lines in file order, a line under a header when
 * indented deeper than it) read. An interface's lines are statements of their own, neither a
 * header nor under one; a line already accounted for, or one `own(k)` says made a statement of
 * its own (stored or reported by its reader), is left as it is. Walked from the last line up, so
 * that a nested header read makes the header above it read. */
template <typename Own>
void read_headers_over_stored(std::span<const KeptLine> lines, Own &&own) {
    const LineLedger *l = current();
    if (l == nullptr) return;
    for (std::size_t k = lines.size(); k-- > 0;) {
        if (!lines[k].interface.empty() || l->accounted(lines[k].line) || own(k)) continue;
        for (std::size_t at = k + 1; at < lines.size() && lines[at].interface.empty() && lines[at].indent > lines[k].indent; ++at)
            if (l->state(lines[at].line) == LineState::read) {
                read(lines[k].line);
                break;
            }
    }
}
} // namespace ledger

namespace text {
/* The words of a statement, as the statement readers take them. */
using Words = std::span<const std::string_view>;
} // namespace text

} // namespace rtrcfg

#endif
