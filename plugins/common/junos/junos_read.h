/* What the JunOS readers share: the words a report names a statement by. Internal to the JunOS
 * parser and readers. */
#ifndef PELLARIN_PLUGINS_COMMON_JUNOS_READ_H
#define PELLARIN_PLUGINS_COMMON_JUNOS_READ_H

#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::junos {

/* The words of a statement a report names, the last of them the first word not read: all of them
 * when they are short, else the first two, "..." and as many of the last ones as fit, so that the
 * word not read is always named (a report keeps about 48 characters). */
inline std::string report_text(text::Words words) {
    constexpr std::size_t kFit = 48;
    if (words.size() < 3 || text::join(words.first(words.size() - 1), 0).size() < kFit) return text::join(words, 0);
    const std::string head = std::string(words[0]) + " " + std::string(words[1]) + " ...";
    std::size_t t = words.size() - 1;
    std::size_t size = head.size();
    while (t > 2 && size + 1 + words[t - 1].size() < kFit) size += 1 + words[--t].size();
    return head + " " + text::join(words.subspan(t), 0);
}

/* The reason an "import" or "export" naming a policy expression ("( A && B )", "( ! A )",
 * "( A || B )", "( A ? B : C )") is not read: the model holds a chain of policies evaluated in
 * order, not policies combined. */
inline constexpr const char *kPolicyExpressionNotRead =
    "not read: a policy expression combines policies, and the model holds a chain of policies in order only; no "
    "policy of it is applied here";

/* Whether the names of an "import|export" list are a policy expression: a word that is one of its
 * operators or parentheses. */
inline bool policy_expression(const std::vector<std::string> &names) {
    for (const std::string &n : names)
        if (n == "&&" || n == "||" || n == "!" || n == "?" || n == ":" || n.front() == '(' || n.back() == ')' ||
            (n.front() == '!' && n.size() > 1))
            return true;
    return false;
}

} // namespace rtrcfg::junos

#endif
