/* Small helpers of the configuration parser tests. */
#ifndef PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H
#define PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H

#include "common/config_ir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

/* The value of a dotted address the test writes; a failure when it is none. */
inline uint32_t ip(const char *text) {
    uint32_t v = 0;
    EXPECT_TRUE(rtrcfg::parse_ipv4(text, v)) << text;
    return v;
}

/* What became of each line of `text` by `ledger`: 'r' read (or taken by a reader whose record
 * builder reports it), 'p' reported, 'n' carries nothing, '-' unaccounted, ' ' a blank line. */
inline std::string line_states(std::string_view text, const rtrcfg::LineLedger &ledger) {
    std::string out;
    int32_t number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            out.push_back(' ');
        } else {
            switch (ledger.state(number)) {
            case rtrcfg::LineState::read:
                out.push_back('r');
                break;
            case rtrcfg::LineState::reported:
                out.push_back('p');
                break;
            case rtrcfg::LineState::nothing:
                out.push_back('n');
                break;
            default:
                out.push_back('-');
                break;
            }
        }
        if (end == text.size()) break;
        pos = end + 1;
    }
    return out;
}

/* What the parse of a text makes of its lines, line by line (line_states above). */
inline std::string line_states(std::string_view text) { return line_states(text, rtrcfg::parse_any(text).ledger); }

#endif
