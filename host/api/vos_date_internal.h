/* Date helpers shared by the host library's date texts (vos_file.cpp, prg_date_tfile.cpp):
 * the English month names the host writes whatever the process locale, their lookup, and the
 * checked conversion of local calendar fields to a time. Internal to host_api; not exported. */
#ifndef PELLARIN_HOST_VOS_DATE_INTERNAL_H
#define PELLARIN_HOST_VOS_DATE_INTERNAL_H

#include <cstring>
#include <ctime>

namespace vos_date {

inline constexpr const char *month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/* 0..11 for a month name ("Jan".."Dec", case-sensitive); -1 for any other text. */
inline int month_index(const char *name) {
    for (int i = 0; i < 12; ++i)
        if (std::strcmp(name, month_names[i]) == 0) return i;
    return -1;
}

/* Local time of the fields (month 0..11, years 1970..2100, seconds up to a leap second 60);
 * false for a field out of range or a time mktime cannot represent. */
inline bool local_fields_to_time(int year, int mon, int day, int hour, int min, int sec, std::time_t *out) {
    if (mon < 0 || mon > 11 || day < 1 || day > 31 || hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 60 ||
        year < 1970 || year > 2100)
        return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = mon;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    *out = t;
    return true;
}

} // namespace vos_date

#endif
