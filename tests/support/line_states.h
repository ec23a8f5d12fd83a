/* What the accounting made of each line of a configuration, as one character a line: 'r' read
 * (a value of it stored), 'p' reported, 'n' carries nothing, '-' unaccounted, ' ' a blank line
 * (the empty end of a text that ends in a newline included).
 * For the tables of the parsers' and readers' tests. */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/line_ledger.h"

namespace test_support {

/* The states of the lines of `text` by `ledger`, its lines numbered from 1. */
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

} // namespace test_support
