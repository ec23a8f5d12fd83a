/* The small readers the IOS and JunOS QoS statement readers share: keywords and words by
 * position, bounded numbers, rates, the verdicts of their handlers and the problem a statement
 * carries. Internal to qos_ios.cpp and qos_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_QOS_READ_H
#define PELLARIN_PLUGINS_COMMON_QOS_READ_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg::qosread {

using text::kw;
using text::number;
using text::word;
using text::Words;

/* A rate in bits per second: a plain number, or with a unit ("8m", "100k"). */
inline bool rate(std::string_view s, double &bps) { return text::parse_rate(s, 1.0, bps) && bps >= 0; }

/* The first `n` words, as a problem names the statement. */
inline std::string leading(const Words &w, std::size_t n) { return rtrrec::leading_words(w, n); }

/* The problem a statement carries: its reason, and the first `words` words that name it. */
inline void problem(QosStatement &s, const Words &w, std::size_t words, const char *reason) {
    s.text = leading(w, words);
    s.reason = reason;
}

/* The reason of a statement no row of its block takes. */
inline constexpr char kNotRead[] = "not read";

/* A statement not read for `why`, which its report names by its first `words` words. (A handler
 * that read a statement up to a value it could not read returns Verdict(why, N): the statement
 * keeps what it read and carries the problem, named by its words before N.) */
inline Verdict not_read(const char *why, std::size_t words) { return Verdict(why).named(words); }

/* A shaper from "CIR [BC [BE [BUFFER]]]" or "percent P [...]" at word k into `out`; a statement
 * not read when unreadable. */
inline Verdict shaper(const Words &w, std::size_t k, QosShaper &out) {
    double x = 0;
    if (kw(w, k, "percent")) {
        out.relative = 1;
        ++k;
        if (!number(word(w, k), 1, 100, out.rate)) return not_read("bad shaping rate", k);
    } else if (!rate(word(w, k), x) || x > INT32_MAX) {
        return not_read("bad shaping rate", k);
    } else {
        out.rate = static_cast<int32_t>(x);
    }
    int32_t *nums[3] = {&out.burst, &out.excess, &out.buffer};
    for (int n = 0; n < 3 && k + 1 + n < w.size(); ++n)
        if (!number(w[k + 1 + n], 0, INT32_MAX, *nums[n])) return not_read("bad burst size", k);
    if (k + 4 < w.size()) return not_read("words after the shaper not read", k + 4);
    return {};
}

} // namespace rtrcfg::qosread

#endif
