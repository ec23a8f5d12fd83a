/* Small helpers of the configuration parser tests. */
#ifndef PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H
#define PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H

#include "common/ir/config_ir.h"
#include "support/line_states.h"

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

using test_support::line_states;

/* What the parse of a text makes of its lines, line by line (support/line_states.h). */
inline std::string line_states(std::string_view text) { return line_states(text, rtrcfg::parse_any(text).ledger); }

#endif
