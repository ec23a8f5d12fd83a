/* Posting what a file's parser and record builders could not read to the message window. */
#include "common/records/plugin_records.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "ets_msg.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;

void message_post(const std::string &l1, const std::string &l2, const std::string &l3) {
    Ets_Msg_Info_Logged(0, l1.c_str(), l2.empty() ? nullptr : l2.c_str(), l3.empty() ? nullptr : l3.c_str());
}

namespace {

/* The joined lines of the device being read on this thread, and the file its text was read as. */
thread_local const char *joined_file = nullptr;
thread_local const std::vector<JoinedLines> *joined_lines = nullptr;

} // namespace

JoinedLinesScope::JoinedLinesScope(const char *file_name, const std::vector<JoinedLines> &joined) noexcept
    : previous_file_(joined_file), previous_joined_(joined_lines) {
    joined_file = file_name;
    joined_lines = &joined;
}

JoinedLinesScope::~JoinedLinesScope() {
    joined_file = previous_file_;
    joined_lines = previous_joined_;
}

ReportPlace report_place(const char *file_name, int32_t line) {
    const char *file = file_name != nullptr ? file_name : "";
    if (joined_lines != nullptr && joined_file != nullptr && std::strcmp(joined_file, file) == 0)
        for (const JoinedLines &j : *joined_lines)
            if (line >= j.first && line <= j.last) return ReportPlace{j.file, line - j.first + j.own_first};
    return ReportPlace{file, line};
}

namespace {

/* A report of a statement that is well formed but not read (the model has no place for it, the
 * reader does not take it, a "no" form finds nothing to remove), rather than of a malformed one:
 * its reason says so. */
bool unread(const std::string &reason) {
    for (const char *mark : {"not read", "no place", "not modelled", "does not know", "left out", "removes nothing"})
        if (reason.find(mark) != std::string::npos) return true;
    return false;
}

/* "A, B and C" */
void list_append(std::string &out, std::size_t index, std::size_t size, const std::string &item) {
    if (index > 0) out += index + 1 == size ? " and " : ", ";
    out += item;
}

/* The line that counts a statement's repeats, naming every line it was reported on: "The
 * statement occurs 4 times, on lines 3, 7-8 and 12." (a run of lines as its first and last; a
 * line that stands in another file of joined lines named by that file). Empty for one report. */
std::string repeats_text(const rtrcfg::Issue &issue, const char *file_name, const ReportPlace &first) {
    if (issue.count <= 1) return {};
    std::vector<int32_t> lines(issue.repeats);
    lines.push_back(issue.line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t last = i;
        while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1) ++last;
        const ReportPlace from = report_place(file_name, lines[i]), to = report_place(file_name, lines[last]);
        std::string run = from.file != first.file ? text_cut(from.file, 900) + " line " : std::string();
        run += std::to_string(from.line);
        if (last > i) run += (to.file == from.file ? "-" : ", " + text_cut(to.file, 900) + " line ") + std::to_string(to.line);
        runs.push_back(std::move(run));
        i = last + 1;
    }
    std::string text =
        "The statement occurs " + std::to_string(issue.count) + " times, on line" + (lines.size() > 1 ? "s " : " ");
    for (std::size_t i = 0; i < runs.size(); ++i) list_append(text, i, runs.size(), runs[i]);
    return text + ".";
}

} // namespace

int32_t post_parse_issues(const DeviceConfig &config, const char *file_name) noexcept {
    try {
        const std::string file = text_cut(file_name != nullptr ? file_name : "", 900);
        int32_t posted = 0;
        for (const rtrcfg::Issue &issue : config.issues) {
            const ReportPlace at = report_place(file_name, issue.line);
            message_post("Device Configuration Import : " +
                             std::string(unread(issue.reason) ? "A statement not read" : "Skipped a malformed statement") +
                             " in file (" + text_cut(at.file, 900) + ")",
                         "line " + std::to_string(at.line) + ": " + text_cut(issue.statement, 200) + ": " +
                             text_cut(issue.reason, 200),
                         repeats_text(issue, file_name, at));
            ++posted;
        }
        if (config.issues_dropped > 0) {
            message_post("Device Configuration Import : Skipped " + std::to_string(config.issues_dropped) +
                             " more statements, malformed or not read, in file (" + file + ")",
                         "", "");
            ++posted;
        }
        if (config.truncated) {
            message_post("Device Configuration Import : The file (" + file + ")",
                         "ends inside an open block; its last statements may be incomplete.", "");
            ++posted;
        }
        for (const rtrcfg::UnaccountedLine &nul : config.nul_lines) {
            const ReportPlace at = report_place(file_name, nul.line);
            message_post("Device Configuration Import : A line holding a NUL byte in file (" + text_cut(at.file, 900) + ")",
                         "line " + std::to_string(at.line) + ": " + text_cut(nul.text, 200) +
                             ": the NUL byte (shown as '?') is read as a blank",
                         "");
            ++posted;
        }
        if (config.nul_lines_more > 0) {
            message_post("Device Configuration Import : " + std::to_string(config.nul_lines_more) +
                             " more lines holding a NUL byte in file (" + file + ")",
                         "", "");
            ++posted;
        }
        return posted;
    } catch (...) {
        return 0;
    }
}

int32_t post_not_taken(const DeviceConfig &config, const char *file_name) noexcept {
    try {
        const std::string file = text_cut(file_name != nullptr ? file_name : "", 900);
        int32_t posted = 0, more = 0;
        for (const rtrcfg::UnaccountedLine &u : config.not_taken) {
            if (config.ledger.accounted(u.line)) continue;
            if (posted >= kMaxNotTakenPosted) {
                ++more;
                continue;
            }
            const ReportPlace at = report_place(file_name, u.line);
            message_post("Device Configuration Import : A statement not read in file (" + text_cut(at.file, 900) + ")",
                         "line " + std::to_string(at.line) + ": " + text_cut(u.text, 200) + ": no reader takes this statement",
                         "");
            ++posted;
        }
        if (more > 0) {
            message_post("Device Configuration Import : " + std::to_string(more) + " more statements not read in file (" + file +
                             ")",
                         "", "");
            ++posted;
        }
        return posted;
    } catch (...) {
        return 0;
    }
}

std::vector<rtrcfg::UnplacedLine> unplaced_collect(const DeviceConfig &config, std::string_view text) {
    if (config.ledger.unplaced().empty()) return {};
    std::vector<std::pair<int32_t, std::string_view>> interfaces;
    interfaces.reserve(config.interfaces.size());
    for (const rtrcfg::Interface &intf : config.interfaces) interfaces.emplace_back(intf.line, intf.name);
    std::stable_sort(interfaces.begin(), interfaces.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return rtrcfg::unplaced_lines(text, config.ledger, interfaces);
}

int32_t post_unplaced(const std::vector<rtrcfg::UnplacedLine> &lines, const char *file_name) noexcept {
    try {
        const std::string file = text_cut(file_name != nullptr ? file_name : "", 900);
        int32_t posted = 0;
        for (const rtrcfg::UnplacedLine &u : lines) {
            if (posted >= kMaxNotTakenPosted) break;
            const ReportPlace at = report_place(file_name, u.line);
            message_post("Device Configuration Import : A statement read but not placed in file (" + text_cut(at.file, 900) + ")",
                         "line " + std::to_string(at.line) + ": " + text_cut(u.text, 200) + ": " + u.reason, "");
            ++posted;
        }
        if (lines.size() > static_cast<std::size_t>(posted)) {
            message_post("Device Configuration Import : " + std::to_string(lines.size() - static_cast<std::size_t>(posted)) +
                             " more statements read but not placed in file (" + file + ")",
                         "", "");
            ++posted;
        }
        return posted;
    } catch (...) {
        return 0;
    }
}

} // namespace rtrrec
