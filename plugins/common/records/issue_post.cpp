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
#include "import/rtr_summary.h"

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
    for (const char *mark : {"not read", "no place", "not modelled", "does not know", "left out", "removes nothing",
                             "nothing to read", "not imported"})
        if (reason.find(mark) != std::string::npos) return true;
    return false;
}

/* A malformed statement read all the same, as the reason says ("read as ending at its line"). */
bool read_all_the_same(const std::string &reason) { return reason.find("read as ") != std::string::npos; }

/* What a report says of its statement, as the message window's title and the summary's word. */
struct ReportKind {
    const char *title;
    const char *word;
};
ReportKind report_kind(const std::string &reason) {
    if (read_all_the_same(reason)) return {"A malformed statement read", "malformed, read"};
    if (unread(reason)) return {"A statement not read", "not read"};
    return {"Skipped a malformed statement", "malformed, skipped"};
}

/* Keeps a report in the import summary under the file it names (the message window may show it
 * or fold it into a count). */
void summary_keep(const std::string &file, const char *word, const std::string &detail, const std::string &more) {
    const std::string text = detail + " (" + word + ")" + (more.empty() ? "" : " " + more);
    Rtr_Summary_Statement_Report_Add(file.c_str(), text.c_str());
}

/* The second line of the entry that counts the reports a file's entries leave out. */
constexpr char kListedInSummary[] = "the import summary lists every one under \"Statements Reported\"";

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
        std::size_t shown = 0, folded = 0;
        for (const rtrcfg::Issue &issue : config.issues) {
            const ReportPlace at = report_place(file_name, issue.line);
            const ReportKind kind = report_kind(issue.reason);
            const std::string place = text_cut(at.file, 900);
            const std::string detail =
                "line " + std::to_string(at.line) + ": " + text_cut(issue.statement, 200) + ": " + text_cut(issue.reason, 200);
            const std::string repeats = repeats_text(issue, file_name, at);
            summary_keep(place, kind.word, detail, repeats);
            if (shown >= rtrcfg::kMaxIssuesPosted) {
                folded += static_cast<std::size_t>(std::max<int32_t>(issue.count, 1));
                continue;
            }
            message_post("Device Configuration Import : " + std::string(kind.title) + " in file (" + place + ")", detail,
                         repeats);
            ++shown;
            ++posted;
        }
        folded += static_cast<std::size_t>(config.issues_dropped);
        if (folded > 0) {
            message_post("Device Configuration Import : Skipped " + std::to_string(folded) +
                             " more statements, malformed or not read, in file (" + file + ")",
                         config.issues_dropped > 0
                             ? "the import summary lists all but the last " + std::to_string(config.issues_dropped) +
                                   " (beyond the reports kept per file) under \"Statements Reported\""
                             : std::string(kListedInSummary),
                         "");
            ++posted;
        }
        if (config.issues_dropped > 0)
            Rtr_Summary_Statement_Report_Add(file.c_str(), (std::to_string(config.issues_dropped) +
                                                            " more statements reported, beyond the reports kept for a file")
                                                               .c_str());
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
            const ReportPlace at = report_place(file_name, u.line);
            const std::string place = text_cut(at.file, 900);
            const std::string detail =
                "line " + std::to_string(at.line) + ": " + text_cut(u.text, 200) + ": no reader takes this statement";
            summary_keep(place, "not read", detail, "");
            if (posted >= kMaxNotTakenPosted) {
                ++more;
                continue;
            }
            message_post("Device Configuration Import : A statement not read in file (" + place + ")", detail, "");
            ++posted;
        }
        if (more > 0) {
            message_post("Device Configuration Import : " + std::to_string(more) + " more statements not read in file (" + file +
                             ")",
                         kListedInSummary, "");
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
            const ReportPlace at = report_place(file_name, u.line);
            const std::string place = text_cut(at.file, 900);
            const std::string detail = "line " + std::to_string(at.line) + ": " + text_cut(u.text, 200) + ": " + u.reason;
            summary_keep(place, "read but not placed", detail, "");
            if (posted >= kMaxNotTakenPosted) continue;
            message_post("Device Configuration Import : A statement read but not placed in file (" + place + ")", detail, "");
            ++posted;
        }
        if (lines.size() > static_cast<std::size_t>(posted)) {
            message_post("Device Configuration Import : " + std::to_string(lines.size() - static_cast<std::size_t>(posted)) +
                             " more statements read but not placed in file (" + file + ")",
                         kListedInSummary, "");
            ++posted;
        }
        return posted;
    } catch (...) {
        return 0;
    }
}

} // namespace rtrrec
