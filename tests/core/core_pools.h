/* Test helper: every pool and string category back to zero live blocks. */
#ifndef PELLARIN_TESTS_CORE_POOLS_H
#define PELLARIN_TESTS_CORE_POOLS_H

#include <string>

#include <gtest/gtest.h>

#include "prg.h"
#include "support/pool_balance.h"

inline std::string core_pools_live_report() { return pool_balance_report(); }

#define EXPECT_POOLS_EMPTY() EXPECT_EQ(prg_mem_pools_live_total(), 0) << core_pools_live_report()

#endif
