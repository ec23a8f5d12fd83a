// Test helper: every pool and string category back to zero live blocks.
#ifndef PELLARIN_TESTS_CORE_POOLS_H
#define PELLARIN_TESTS_CORE_POOLS_H

#include <string>

#include <gtest/gtest.h>

#include "prg.h"

inline std::string core_pools_live_report() {
    std::string out;
    prg_mem_pools_live_report(
        [](const char *name, int64_t live, void *data) {
            *static_cast<std::string *>(data) += std::string(name) + "=" + std::to_string(live) + " ";
        },
        &out);
    return out;
}

#define EXPECT_POOLS_EMPTY() EXPECT_EQ(prg_mem_pools_live_total(), 0) << core_pools_live_report()

#endif
