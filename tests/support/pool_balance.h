// A test fixture that checks that every record pool, string category and general allocation
// is back to its starting count when the test ends.
#ifndef PELLARIN_TESTS_CORE_POOL_BALANCE_H
#define PELLARIN_TESTS_CORE_POOL_BALANCE_H

#include <gtest/gtest.h>

#include "prg.h"

class PoolBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        prg_mem_init();
        pools_ = prg_mem_pools_live_total();
        general_ = prg_mem_general_live_count();
    }
    void TearDown() override {
        EXPECT_EQ(prg_mem_pools_live_total(), pools_) << "pooled records or strings left behind";
        EXPECT_EQ(prg_mem_general_live_count(), general_) << "general allocations left behind";
    }

private:
    int64_t pools_ = 0;
    int64_t general_ = 0;
};

#endif
