/* Pool balance for tests: a check that every record pool and string category (and, unless a
 * fixture opts out, every general allocation) is back at its count from the start of the test.
 * Fixtures derive from PoolBalanceTest, or from PoolBalanced<OtherFixture> when they already
 * stand on another fixture; either checks after the fixture's own TearDown has released what
 * the test built. */
#ifndef PELLARIN_TESTS_SUPPORT_POOL_BALANCE_H
#define PELLARIN_TESTS_SUPPORT_POOL_BALANCE_H

#include <gtest/gtest.h>

#include <string>

#include "prg.h"

/* The pools and string categories with live blocks, as "name=count " pairs. */
inline std::string pool_balance_report() {
    std::string out;
    prg_mem_pools_live_report(
        [](const char *name, int64_t live, void *data) {
            *static_cast<std::string *>(data) += std::string(name) + "=" + std::to_string(live) + " ";
        },
        &out);
    return out;
}

/* What is counted besides the pools. */
enum class pool_balance_scope { pools_only, pools_and_general };

/* Takes the counts when made; check() expects them again. */
class pool_balance_check {
public:
    explicit pool_balance_check(pool_balance_scope scope = pool_balance_scope::pools_and_general) noexcept : scope_(scope) {
        reset();
    }
    void reset() noexcept {
        prg_mem_init();
        pools_ = prg_mem_pools_live_total();
        general_ = prg_mem_general_live_count();
    }
    /* `note` is added to the failure message (a report of the live pools, for example). */
    void check(const std::string &note = "") const {
        EXPECT_EQ(prg_mem_pools_live_total(), pools_) << "pooled records or strings left behind" << note;
        if (scope_ == pool_balance_scope::pools_and_general) {
            EXPECT_EQ(prg_mem_general_live_count(), general_) << "general allocations left behind" << note;
        }
    }

private:
    pool_balance_scope scope_;
    int64_t pools_ = 0;
    int64_t general_ = 0;
};

/* Base is a fixture; the counts are taken before its SetUp and checked after its TearDown. */
template <typename Base, pool_balance_scope Scope = pool_balance_scope::pools_and_general>
class PoolBalanced : public Base {
protected:
    void SetUp() override {
        balance_.reset();
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        balance_.check(pool_report());
    }
    /* Added to a failure message: the pools with live blocks. */
    virtual std::string pool_report() const { return " " + pool_balance_report(); }

private:
    pool_balance_check balance_{Scope};
};

/* The plain fixture: pools, string categories and general allocations. */
using PoolBalanceTest = PoolBalanced<::testing::Test>;
/* Pools and string categories only. */
using PoolOnlyBalanceTest = PoolBalanced<::testing::Test, pool_balance_scope::pools_only>;

#endif
