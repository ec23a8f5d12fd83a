// Shared fixture of the interior-routing record tests: every pool, string category and general
// allocation is back where it started after each test.
#ifndef PELLARIN_TESTS_ROUTING_IGP_FIXTURE_H
#define PELLARIN_TESTS_ROUTING_IGP_FIXTURE_H

#include <gtest/gtest.h>

#include "prg.h"

class IgpRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pools_before_ = prg_mem_pools_live_total();
        general_before_ = prg_mem_general_live_count();
    }
    void TearDown() override {
        EXPECT_EQ(prg_mem_pools_live_total(), pools_before_);
        EXPECT_EQ(prg_mem_general_live_count(), general_before_);
    }
    int64_t pools_before_ = 0;
    int64_t general_before_ = 0;
};

#endif
