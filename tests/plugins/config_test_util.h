/* Small helpers of the configuration parser tests. */
#ifndef PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H
#define PELLARIN_TESTS_PLUGINS_CONFIG_TEST_UTIL_H

#include "common/config_ir.h"

#include <gtest/gtest.h>

#include <cstdint>

/* The value of a dotted address the test writes; a failure when it is none. */
inline uint32_t ip(const char *text) {
    uint32_t v = 0;
    EXPECT_TRUE(rtrcfg::parse_ipv4(text, v)) << text;
    return v;
}

#endif
