/* Reading and parsing configuration files ahead of the plugin's calling thread. A small pool of
 * worker threads runs a job per item of a list (read a file, parse it into the configuration IR)
 * and hands the results back in list order; everything that calls the module or the host stays
 * with the caller. At most `window` results (done or in progress) wait ahead of the caller, so
 * memory stays bounded however long the list is. Jobs must not touch shared state: they read
 * their own file and build their own result. */
#ifndef PELLARIN_PLUGINS_COMMON_ENTRY_PARSE_AHEAD_H
#define PELLARIN_PLUGINS_COMMON_ENTRY_PARSE_AHEAD_H

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace rtrrec {

/* The environment variable that sets how many threads read and parse configuration files: 1 reads
 * and parses every file on the calling thread, one after the other (for tests and debugging); N >
 * 1 gives N worker threads (at most 64). Unset or unreadable: the hardware concurrency, at most 4. */
inline constexpr const char kParseThreadsVariable[] = "PELLARIN_PARSE_THREADS";

/* The number of parse threads `kParseThreadsVariable` asks for, else the default; at least 1. */
unsigned parse_thread_count() noexcept;

/* The number of worker threads of a pool whose caller has nothing else to do than wait for its
 * results (and helps with the jobs while it waits): what `kParseThreadsVariable` asks for, else
 * one less than the hardware threads (at least the default of `parse_thread_count()`, at most 7). */
unsigned helped_thread_count() noexcept;

template <class Result>
class OrderedAhead;

/* How the caller of a pool spends its time: `follows` (it is the busy thread and only takes
 * results), or `helps` (it waits for the results and runs jobs itself while it waits). */
enum class AheadCaller { follows, helps };

/* A pool that runs `job` over `count` items ahead of the caller, with `parse_thread_count()`
 * workers (`helped_thread_count()` for a caller that helps; at most one per item) and twice as
 * many results in flight (the caller writes each device far slower than a worker parses it, so
 * a longer window only holds more parsed files in memory); NULL when the files are to be read on the calling thread (one thread
 * asked for, a single item, or no thread could be started). */
template <class Result>
std::unique_ptr<OrderedAhead<Result>> ordered_ahead_start(std::size_t count, std::function<Result(std::size_t)> job,
                                                          AheadCaller caller = AheadCaller::follows) noexcept;

/* Runs `job(i)` for i = 0 .. count-1 on `workers` threads and hands the results out in index
 * order through take(). The destructor stops the workers and waits for the jobs in progress. */
template <class Result>
class OrderedAhead {
public:
    using Job = std::function<Result(std::size_t)>;

    /* Throws std::system_error when no thread can be started (the caller then works alone). A
     * caller that `helps` runs jobs of the window itself while it waits for a result. */
    OrderedAhead(std::size_t count, unsigned workers, std::size_t window, Job job, AheadCaller caller = AheadCaller::follows)
        : count_(count), window_(window < 1 ? 1 : window), job_(std::move(job)), helps_(caller == AheadCaller::helps) {
        try {
            for (unsigned w = 0; w < workers; ++w) threads_.emplace_back([this] { work(); });
        } catch (...) {
            stop();
            throw;
        }
    }
    ~OrderedAhead() { stop(); }
    OrderedAhead(const OrderedAhead &) = delete;
    OrderedAhead &operator=(const OrderedAhead &) = delete;

    /* The result of item `i`, waiting for it; the items before `i` not taken yet are dropped.
     * Empty when `i` is out of range or already passed, or when its job threw (the caller then
     * does the item itself). */
    std::optional<Result> take(std::size_t i) {
        std::unique_lock lock(mutex_);
        if (threads_.empty() || i >= count_ || i < base_) return std::nullopt;
        if (i > base_) {
            base_ = i;
            done_.erase(done_.begin(), done_.lower_bound(i));
            if (next_ < i) next_ = i;
        }
        if (done_.count(i) == 0 && helps_) {
            /* No worker has started `i`: the caller runs it itself. */
            if (next_ == i) {
                next_ = i + 1;
                lock.unlock();
                std::optional<Result> result = run(i);
                lock.lock();
                base_ = i + 1;
                if (idle_ > 0 && may_start()) more_.notify_one();
                return result;
            }
            /* A worker has `i` in hand: the caller runs the next items meanwhile. */
            while (done_.count(i) == 0 && may_start()) {
                const std::size_t j = next_++;
                lock.unlock();
                std::optional<Result> result = run(j);
                lock.lock();
                if (j >= base_) done_.emplace(j, std::move(result));
            }
        }
        if (done_.count(i) == 0) {
            /* Nothing may wait for a worker that sleeps: wake one (it wakes the next) before waiting. */
            if (idle_ > 0 && may_start()) more_.notify_one();
            wanted_ = i;
            ready_.wait(lock, [&] { return done_.count(i) != 0; });
            wanted_ = kNone;
        }
        auto node = done_.extract(i);
        base_ = i + 1;
        /* Sleeping workers are woken once the window is half empty, not for every result taken:
         * each wake-up is a system call, and the caller is the busy thread. It wakes one; each
         * worker woken wakes the next while there is work for it (see work()). */
        if (idle_ > 0 && may_start() && next_ <= base_ + window_ / 2) more_.notify_one();
        return std::move(node.mapped());
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            if (!stop_ && !may_start()) {
                ++idle_;
                more_.wait(lock, [&] { return stop_ || may_start(); });
                --idle_;
            }
            if (stop_) return;
            const std::size_t i = next_++;
            /* Pass the wake-up on: the caller wakes one worker, not all of them. */
            if (idle_ > 0 && may_start()) more_.notify_one();
            lock.unlock();
            std::optional<Result> result = run(i);
            lock.lock();
            /* A result the caller has passed meanwhile is dropped. */
            if (i >= base_) {
                done_.emplace(i, std::move(result));
                if (wanted_ == i) ready_.notify_one();
            }
        }
    }

    /* The result of job `i`; empty when it threw. */
    std::optional<Result> run(std::size_t i) {
        std::optional<Result> result;
        try {
            result.emplace(job_(i));
        } catch (...) {
            result.reset();
        }
        return result;
    }

    /* A worker may start the next item: there is one, and the window has room for it. */
    bool may_start() const { return next_ < count_ && next_ < base_ + window_; }

    void stop() noexcept {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        more_.notify_all();
        for (std::thread &t : threads_)
            if (t.joinable()) t.join();
        threads_.clear();
    }

    const std::size_t count_;
    const std::size_t window_;
    const Job job_;
    const bool helps_; /* the caller runs jobs while it waits */
    std::mutex mutex_;
    std::condition_variable more_;  /* a worker may start the next item, or stop */
    std::condition_variable ready_; /* a result arrived */
    std::size_t next_ = 0;          /* the next item a worker starts */
    std::size_t base_ = 0;          /* the first item the caller has not taken or passed */
    bool stop_ = false;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t wanted_ = kNone;                        /* the item the caller waits for, or kNone */
    unsigned idle_ = 0;                                 /* workers waiting for room in the window */
    std::map<std::size_t, std::optional<Result>> done_; /* results waiting for the caller */
    std::vector<std::thread> threads_;
};

/* Results the caller is done with, handed back to be destroyed on a worker thread: freeing a
 * parsed configuration (thousands of small blocks that the worker which parsed it allocated) is
 * work the busy caller need not do. A pool's jobs call `release()` before their own work; what
 * is still held when the holder goes is destroyed with it. */
template <class T>
class Retired {
public:
    /* Keeps `item` for a worker; false (the caller keeps it) when there is no room. */
    bool put(T &&item) noexcept {
        try {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
            return true;
        } catch (...) {
            return false;
        }
    }
    /* Destroys what was handed back so far, outside the lock. */
    void release() noexcept {
        std::vector<T> gone;
        {
            std::lock_guard lock(mutex_);
            gone.swap(items_);
        }
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

template <class Result>
std::unique_ptr<OrderedAhead<Result>> ordered_ahead_start(std::size_t count, std::function<Result(std::size_t)> job,
                                                          AheadCaller caller) noexcept {
    const unsigned threads = caller == AheadCaller::helps ? helped_thread_count() : parse_thread_count();
    if (threads <= 1 || count <= 1) return nullptr;
    try {
        const unsigned workers = count < threads ? static_cast<unsigned>(count) : threads;
        return std::make_unique<OrderedAhead<Result>>(count, workers, 2 * std::size_t{threads}, std::move(job), caller);
    } catch (...) {
        return nullptr;
    }
}

} // namespace rtrrec

#endif
