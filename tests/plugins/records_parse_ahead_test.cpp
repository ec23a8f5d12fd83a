// The pool that reads and parses files ahead of the plugin's calling thread: results come back in
// item order however the jobs finish, no more than the window wait ahead, items the caller skips
// are dropped, a job that throws leaves its item to the caller.
#include "common/records/parse_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using rtrrec::OrderedAhead;

TEST(OrderedAhead, ResultsInItemOrderWithinTheWindow)
{
    struct Case {
        const char *name;
        unsigned workers;
        std::size_t window;
    };
    for (const Case &c : {Case{"one worker", 1, 1}, Case{"more workers than window", 6, 3}, Case{"wide", 4, 8}, Case{"odd window", 2, 5}}) {
        SCOPED_TRACE(c.name);
        constexpr std::size_t kItems = 60;
        std::atomic<std::size_t> started{0};
        std::atomic<std::size_t> taken{0};
        std::atomic<bool> beyond_window{false};
        OrderedAhead<std::string> pool(kItems, c.workers, c.window, [&](std::size_t i) {
            ++started;
            /* Started items never run further ahead of the caller than the window (give or take
             * the item being handed over). */
            if (i > taken.load() + c.window) beyond_window = true;
            /* Later items often finish first. */
            std::this_thread::sleep_for(std::chrono::microseconds((kItems - i) % 7 * 100));
            return "item " + std::to_string(i);
        });
        for (std::size_t i = 0; i < kItems; ++i) {
            std::optional<std::string> r = pool.take(i);
            taken = i + 1;
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, "item " + std::to_string(i));
        }
        EXPECT_FALSE(beyond_window.load());
        EXPECT_EQ(started.load(), kItems);
        EXPECT_FALSE(pool.take(kItems).has_value());
    }
}

TEST(OrderedAhead, SkippedItemsDroppedFailedJobsLeftToTheCaller)
{
    std::atomic<int> runs_of_5{0};
    OrderedAhead<int> pool(20, 3, 4, [&](std::size_t i) {
        if (i == 7) throw std::runtime_error("cannot read");
        if (i == 5) ++runs_of_5;
        return static_cast<int>(i) * 10;
    });
    EXPECT_EQ(pool.take(0), 0);
    EXPECT_EQ(pool.take(3), 30);                /* 1 and 2 are dropped */
    EXPECT_FALSE(pool.take(2).has_value());     /* passed already */
    EXPECT_FALSE(pool.take(7).has_value());     /* its job threw */
    EXPECT_EQ(pool.take(15), 150);              /* far beyond the window: started on demand */
    EXPECT_EQ(pool.take(19), 190);
    EXPECT_FALSE(pool.take(20).has_value());
    EXPECT_LE(runs_of_5.load(), 1);
}

// A pool abandoned half way stops its workers and waits for their jobs.
TEST(OrderedAhead, DestroyedWithItemsLeft)
{
    std::atomic<int> running{0};
    {
        OrderedAhead<int> pool(1000, 4, 8, [&](std::size_t i) {
            ++running;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --running;
            return static_cast<int>(i);
        });
        EXPECT_EQ(pool.take(0), 0);
    }
    EXPECT_EQ(running.load(), 0);
}

TEST(OrderedAhead, ThreadCountFromTheEnvironment)
{
    struct Case {
        const char *value;
        unsigned want; /* 0: the default */
    };
    for (const Case &c : {Case{"1", 1}, Case{"3", 3}, Case{"1000", 64}, Case{"0", 0}, Case{"x", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.value);
        setenv(rtrrec::kParseThreadsVariable, c.value, 1);
        const unsigned got = rtrrec::parse_thread_count();
        if (c.want != 0)
            EXPECT_EQ(got, c.want);
        else
            EXPECT_TRUE(got >= 1 && got <= 4) << got;
    }
    unsetenv(rtrrec::kParseThreadsVariable);
    EXPECT_EQ(rtrrec::ordered_ahead_start<int>(5, [](std::size_t i) { return static_cast<int>(i); }) == nullptr,
              rtrrec::parse_thread_count() <= 1);
    setenv(rtrrec::kParseThreadsVariable, "1", 1);
    EXPECT_EQ(rtrrec::ordered_ahead_start<int>(5, [](std::size_t i) { return static_cast<int>(i); }), nullptr);
    unsetenv(rtrrec::kParseThreadsVariable);
}

} // namespace
