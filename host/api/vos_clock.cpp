/* The host's clock: system time, or a fixed time set by tests or by the app (PELLARIN_FIXED_TIME),
 * so that everything stamped with "now" is reproducible. */
#include "vos_clock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Answers "now" from one process-wide state that holds either a fixed time or a marker to use the
// system clock. Queries and advances first consult the environment, at most once. Fixing or
// clearing the clock in code marks the environment as read, so it cannot override that choice
// later.
struct Clock {
    bool env_read = false;
    bool fixed = false;
    int64_t seconds = 0;
};

Clock &clock_state() {
    static Clock c;
    return c;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian), without the C library's
// time-zone handling.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    // Subtracting 399 rounds negative years down: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year starting in March: 1 April gives 155 / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 and day 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void read_env_once(Clock &c) {
    if (c.env_read) return;
    // Set before parsing, so unusable text is not tried again.
    c.env_read = true;
    int64_t s = 0;
    if (Vos_Clock_Text_Parse(std::getenv("PELLARIN_FIXED_TIME"), &s)) {
        c.fixed = true;
        c.seconds = s;
    }
}

} // namespace

extern "C" {

int64_t Vos_Clock_Now_Get(void) noexcept {
    Clock &c = clock_state();
    read_env_once(c);
    if (c.fixed) return c.seconds;
    return static_cast<int64_t>(std::time(nullptr));
}

void Vos_Clock_Fixed_Set(int64_t seconds) noexcept {
    Clock &c = clock_state();
    c.env_read = true;
    c.fixed = true;
    c.seconds = seconds;
}

void Vos_Clock_Fixed_Advance(int64_t seconds) noexcept {
    Clock &c = clock_state();
    // Lets a time fixed by the environment be advanced even when this is the first clock call.
    read_env_once(c);
    if (c.fixed) c.seconds += seconds;
}

void Vos_Clock_Fixed_Clear(void) noexcept {
    Clock &c = clock_state();
    c.env_read = true;
    c.fixed = false;
}

VosT_Boolean Vos_Clock_Is_Fixed(void) noexcept {
    Clock &c = clock_state();
    read_env_once(c);
    return c.fixed ? VOSC_TRUE : VOSC_FALSE;
}

VosT_Boolean Vos_Clock_Text_Parse(const char *text, int64_t *seconds) noexcept {
    if (!text || !seconds || !*text) return VOSC_FALSE;
    size_t n = std::strlen(text);
    bool digits = true;
    for (size_t i = 0; i < n; ++i) digits = digits && std::isdigit(static_cast<unsigned char>(text[i]));
    if (digits) {
        // Eighteen digits always fit in 64 bits, so the conversion cannot overflow.
        if (n > 18) return VOSC_FALSE;
        *seconds = std::strtoll(text, nullptr, 10);
        return VOSC_TRUE;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    char sep = 0;
    // The length check rejects trailing text: a "Z" after the seconds leaves 19 characters used
    // out of 20.
    if (std::sscanf(text, "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
        static_cast<size_t>(used) != n || (sep != ' ' && sep != 'T'))
        return VOSC_FALSE;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0) return VOSC_FALSE;
    *seconds = days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
    return VOSC_TRUE;
}

} // extern "C"
