/* The pool that reads and parses files ahead of the plugin's calling thread: results come back in
 * item order however the jobs finish, no more than the window wait ahead, items the caller skips
 * are dropped, a job that throws leaves its item to the caller. */
#include "common/entry/parse_ahead.h"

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

TEST(OrderedAhead, ResultsInItemOrderWithinTheWindow) {
    struct Case {
        const char *name;
        unsigned workers;
        std::size_t window;
    };
    for (const Case &c :
         {Case{"one worker", 1, 1}, Case{"more workers than window", 6, 3}, Case{"wide", 4, 8}, Case{"odd window", 2, 5}}) {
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

TEST(OrderedAhead, SkippedItemsDroppedFailedJobsLeftToTheCaller) {
    std::atomic<int> runs_of_5{0};
    OrderedAhead<int> pool(20, 3, 4, [&](std::size_t i) {
        if (i == 7) throw std::runtime_error("cannot read");
        if (i == 5) ++runs_of_5;
        return static_cast<int>(i) * 10;
    });
    EXPECT_EQ(pool.take(0), 0);
    EXPECT_EQ(pool.take(3), 30);            /* 1 and 2 are dropped */
    EXPECT_FALSE(pool.take(2).has_value()); /* passed already */
    EXPECT_FALSE(pool.take(7).has_value()); /* its job threw */
    EXPECT_EQ(pool.take(15), 150);          /* far beyond the window: started on demand */
    EXPECT_EQ(pool.take(19), 190);
    EXPECT_FALSE(pool.take(20).has_value());
    EXPECT_LE(runs_of_5.load(), 1);
}

// A pool abandoned half way stops its workers and waits for their jobs.
TEST(OrderedAhead, DestroyedWithItemsLeft) {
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

// A caller that helps runs jobs itself while it waits; the results, their order, the window, the
// dropped and the failed items are those of a caller that only takes them.
TEST(OrderedAhead, HelpingCallerRunsJobsWhileItWaits) {
    struct Case {
        const char *name;
        unsigned workers;
        std::size_t window;
        int worker_sleep_us; /* slow workers leave the caller jobs to run */
    };
    for (const Case &c : {Case{"one slow worker", 1, 4, 2000}, Case{"window of one", 2, 1, 300}, Case{"fast workers", 4, 16, 0},
                          Case{"more workers than window", 5, 2, 200}}) {
        SCOPED_TRACE(c.name);
        constexpr std::size_t kItems = 40;
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<std::size_t> by_caller{0}, started{0}, taken{0};
        std::atomic<bool> beyond_window{false};
        std::vector<std::atomic<int>> runs(kItems);
        OrderedAhead<std::string> pool(
            kItems, c.workers, c.window,
            [&](std::size_t i) {
                ++started;
                ++runs[i];
                if (i > taken.load() + c.window) beyond_window = true;
                if (std::this_thread::get_id() == caller) ++by_caller;
                else std::this_thread::sleep_for(std::chrono::microseconds(c.worker_sleep_us));
                if (i == 13) throw std::runtime_error("cannot read");
                return "item " + std::to_string(i);
            },
            rtrrec::AheadCaller::helps);
        for (std::size_t i = 0; i < kItems; ++i) {
            if (i == 20) i = 23; /* 20 .. 22 skipped */
            taken = i;
            std::optional<std::string> r = pool.take(i);
            if (i == 13) {
                EXPECT_FALSE(r.has_value());
                continue;
            }
            ASSERT_TRUE(r.has_value()) << i;
            EXPECT_EQ(*r, "item " + std::to_string(i));
        }
        EXPECT_FALSE(pool.take(5).has_value()); /* passed already */
        EXPECT_FALSE(beyond_window.load());
        for (std::size_t i = 0; i < kItems; ++i) EXPECT_LE(runs[i].load(), 1) << i;
        if (c.worker_sleep_us >= 2000) {
            EXPECT_GT(by_caller.load(), 0u);
        }
    }
}

TEST(OrderedAhead, ThreadCountFromTheEnvironment) {
    struct Case {
        const char *value;
        unsigned want; /* 0: the default */
    };
    for (const Case &c : {Case{"1", 1}, Case{"3", 3}, Case{"1000", 64}, Case{"0", 0}, Case{"x", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.value);
        setenv(rtrrec::kParseThreadsVariable, c.value, 1);
        const unsigned got = rtrrec::parse_thread_count();
        if (c.want != 0) EXPECT_EQ(got, c.want);
        else EXPECT_TRUE(got >= 1 && got <= 4) << got;
    }
    unsetenv(rtrrec::kParseThreadsVariable);
    /* A pool whose caller helps has a worker for each other core, at least as many as the default. */
    EXPECT_GE(rtrrec::helped_thread_count(), rtrrec::parse_thread_count());
    EXPECT_LE(rtrrec::helped_thread_count(), 7u);
    setenv(rtrrec::kParseThreadsVariable, "3", 1);
    EXPECT_EQ(rtrrec::helped_thread_count(), 3u);
    setenv(rtrrec::kParseThreadsVariable, "1", 1);
    EXPECT_EQ(rtrrec::ordered_ahead_start<int>(
                  5, [](std::size_t i) { return static_cast<int>(i); }, rtrrec::AheadCaller::helps),
              nullptr);
    unsetenv(rtrrec::kParseThreadsVariable);
    EXPECT_EQ(rtrrec::ordered_ahead_start<int>(5, [](std::size_t i) { return static_cast<int>(i); }) == nullptr,
              rtrrec::parse_thread_count() <= 1);
    setenv(rtrrec::kParseThreadsVariable, "1", 1);
    EXPECT_EQ(rtrrec::ordered_ahead_start<int>(5, [](std::size_t i) { return static_cast<int>(i); }), nullptr);
    unsetenv(rtrrec::kParseThreadsVariable);
}

} // namespace

// Results handed back after use are destroyed by the pool's workers (each job releases what was
// handed back before it starts), never by the caller, and whatever is still held when the holder
// goes is destroyed with it: nothing is lost or destroyed twice.
TEST(OrderedAhead, HandedBackResultsAreDestroyedOnTheWorkers) {
    /* Counts its destructions by thread; a moved-from one counts nothing. */
    struct Tracked {
        std::atomic<int> *on_caller = nullptr, *on_workers = nullptr;
        std::thread::id caller;
        Tracked(std::atomic<int> *c, std::atomic<int> *w, std::thread::id id) : on_caller(c), on_workers(w), caller(id) {}
        Tracked(Tracked &&o) noexcept : on_caller(o.on_caller), on_workers(o.on_workers), caller(o.caller) {
            o.on_caller = o.on_workers = nullptr;
        }
        Tracked &operator=(Tracked &&) = delete;
        ~Tracked() {
            if (on_caller == nullptr) return;
            ++*(std::this_thread::get_id() == caller ? on_caller : on_workers);
        }
    };
    constexpr std::size_t kItems = 200;
    std::atomic<int> on_caller{0}, on_workers{0};
    const std::thread::id caller = std::this_thread::get_id();
    std::size_t held_at_end = 0;
    {
        rtrrec::Retired<Tracked> retired;
        {
            OrderedAhead<int> pool(kItems, 3, 6, [&](std::size_t i) {
                retired.release();
                return static_cast<int>(i);
            });
            for (std::size_t i = 0; i < kItems; ++i) {
                ASSERT_EQ(pool.take(i), static_cast<int>(i));
                EXPECT_TRUE(retired.put(Tracked(&on_caller, &on_workers, caller)));
            }
        }
        EXPECT_EQ(on_caller.load(), 0) << "the caller destroyed a result it handed back";
        held_at_end = retired.size();
    }
    EXPECT_EQ(on_workers.load() + on_caller.load(), static_cast<int>(kItems));
    EXPECT_EQ(on_caller.load(), static_cast<int>(held_at_end)) << "only what no later job released is left to the holder";
    EXPECT_GT(on_workers.load(), 0);
}
