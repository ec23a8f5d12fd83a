/* Failure paths of builders: runs a build once per allocation it makes, the n-th allocation
 * failing in the n-th run, and checks that each such run reports "not made" and leaves no block
 * behind (pools, string categories and general allocations back at their counts). */
#ifndef PELLARIN_TESTS_SUPPORT_ALLOC_FAILURE_H
#define PELLARIN_TESTS_SUPPORT_ALLOC_FAILURE_H

#include <gtest/gtest.h>

#include <string>

#include "prg.h"
#include "prg_mem_fail.h"
#include "support/pool_balance.h"

/* Runs `build()` with the 1st, 2nd, ... allocation failing until a run makes every allocation it
 * asks for. A run whose armed allocation failed must give what `not_made(result)` accepts, and
 * after `release(result)` (which takes a not-made result too) the block counts must be back.
 * Returns how many allocations the whole run took (at least `at_least` is expected, so that a
 * build that stopped allocating does not pass unseen). */
template <typename Build, typename NotMade, typename Release>
int alloc_failure_walk(const std::string &what, int at_least, Build build, NotMade not_made, Release release) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(what + ": allocation " + std::to_string(n) + " fails");
        pool_balance_check balance;
        prg_mem_fail_nth_set(n);
        auto result = build();
        const bool failed = prg_mem_fail_pending() == 0;
        prg_mem_fail_nth_set(0);
        if (!failed) {
            EXPECT_GE(n - 1, at_least) << "fewer allocations than expected";
            release(result);
            return n - 1;
        }
        EXPECT_TRUE(not_made(result)) << "a build that lost an allocation was handed out";
        release(result);
        balance.check(" " + pool_balance_report());
        if (::testing::Test::HasFailure() || n > 10000) return n;
    }
}

/* alloc_failure_walk for a Create: NULL when not made, `destroy` for the whole one. */
template <typename Create, typename Destroy>
int alloc_failure_walk_create(const std::string &what, int at_least, Create create, Destroy destroy) {
    return alloc_failure_walk(
        what, at_least, create, [](const auto *made) { return made == nullptr; }, destroy);
}

#endif
