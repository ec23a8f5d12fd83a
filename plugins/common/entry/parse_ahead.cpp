/* How many threads read and parse configuration files ahead of the plugin's calling thread. */
#include "common/entry/parse_ahead.h"

#include <cstdlib>
#include <thread>

namespace rtrrec {

namespace {

/* More threads than this gain nothing: the caller builds records slower than four parse. */
constexpr unsigned kMaxDefaultThreads = 4;

/* Workers of a pool whose caller waits and helps: its jobs are all there is to do. */
constexpr unsigned kMaxHelpedThreads = 7;

/* The thread count `kParseThreadsVariable` asks for; 0 when it is unset or unreadable. */
unsigned asked_thread_count() noexcept {
    if (const char *text = std::getenv(kParseThreadsVariable); text != nullptr && *text != '\0') {
        char *end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != nullptr && *end == '\0' && n >= 1) return n > 64 ? 64u : static_cast<unsigned>(n);
    }
    return 0;
}

} // namespace

unsigned parse_thread_count() noexcept {
    if (const unsigned asked = asked_thread_count(); asked != 0) return asked;
    const unsigned hardware = std::thread::hardware_concurrency();
    if (hardware <= 1) return 1;
    return hardware < kMaxDefaultThreads ? hardware : kMaxDefaultThreads;
}

unsigned helped_thread_count() noexcept {
    if (const unsigned asked = asked_thread_count(); asked != 0) return asked;
    const unsigned hardware = std::thread::hardware_concurrency();
    const unsigned others = hardware > kMaxHelpedThreads ? kMaxHelpedThreads : (hardware > 1 ? hardware - 1 : 0);
    const unsigned base = parse_thread_count();
    return others > base ? others : base;
}

} // namespace rtrrec
