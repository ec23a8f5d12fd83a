/* The messages about saved show-command listings, shared by the vendor plugins (which find the
 * listings) and the support modules (which read routes and ARP entries): every one names the
 * listing's file and line, and none stops the import. */
#ifndef PELLARIN_PLUGINS_SUPPORT_LISTING_REPORT_H
#define PELLARIN_PLUGINS_SUPPORT_LISTING_REPORT_H

#include <cstdint>
#include <string>
#include <string_view>

#include "ets_msg.h"

namespace listing_report {

inline std::string cut(std::string_view text, std::size_t max) {
    return text.size() <= max ? std::string(text) : std::string(text.substr(0, max)) + "...";
}

inline void post(const std::string &l1, const std::string &l2) { Ets_Msg_Info_Logged(0, l1.c_str(), l2.c_str(), nullptr); }

inline std::string in_file(const char *file) { return " in file (" + cut(file != nullptr ? file : "", 900) + ")"; }

/* A line of a listing that cannot be read. */
inline void line_unread(const char *command, const char *file, int32_t line, std::string_view text, std::string_view reason) {
    post("Device Configuration Import : Skipped a line of the " + std::string(command) + " listing" + in_file(file),
         "line " + std::to_string(line) + ": " + cut(text, 200) + ": " + cut(reason, 200));
}

/* A listing whose output stops early (a pager prompt, a last entry cut off). */
inline void truncated(const char *command, const char *file, int32_t line) {
    post("Device Configuration Import : The " + std::string(command) + " listing" + in_file(file),
         "line " + std::to_string(line) + ": is cut short; what it holds is read.");
}

/* A command without output. */
inline void empty(const char *command, const char *file, int32_t line) {
    post("Device Configuration Import : The " + std::string(command) + " listing" + in_file(file),
         "line " + std::to_string(line) + ": holds no output.");
}

/* The problems a reader found in the listing of `command` read from `file` (its command on `line`). */
template <typename Read>
void problems(const char *command, const char *file, int32_t line, const Read &read) {
    for (const auto &issue : read.issues) line_unread(command, file, issue.line, issue.text, issue.reason);
    if (read.empty) empty(command, file, line);
    else if (read.truncated) truncated(command, file, line);
}

} // namespace listing_report

#endif
