/* The reports an import posts about the statements of its files, as the command's stderr shows
 * them: a heading naming the file ("... in file (PATH)"), the statement's line and text
 * ("    line N: TEXT"), and for a statement reported more than once the count ("    The statement
 * occurs N times."). Tests read them by file and line. */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

struct FileReport {
    std::string file; /* the path as the heading gives it */
    int line = 0;
    std::string text;
    int count = 1; /* times the statement (of this text, first at this line) was reported */
};

/* Every report of `err` that names a file and a line, in the order posted. */
inline std::vector<FileReport> file_reports(const std::string &err) {
    std::vector<FileReport> out;
    std::istringstream in(err);
    std::string file;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("    ", 0) != 0) {
            const std::size_t at = l.find(" in file (");
            file = at != std::string::npos && l.back() == ')' ? l.substr(at + 10, l.size() - at - 11) : std::string();
            continue;
        }
        if (file.empty()) continue;
        if (l.rfind("    line ", 0) == 0) {
            const std::size_t colon = l.find(": ", 9);
            if (colon == std::string::npos) continue;
            out.push_back({file, std::atoi(l.c_str() + 9), l.substr(colon + 2), 1});
        } else if (l.rfind("    The statement occurs ", 0) == 0 && !out.empty()) {
            out.back().count = std::atoi(l.c_str() + 25);
        }
    }
    return out;
}

/* The reports of the file whose name (the path's last part) is `name`. */
inline std::vector<FileReport> reports_of_file(const std::vector<FileReport> &all, const std::string &name) {
    std::vector<FileReport> out;
    for (const FileReport &r : all)
        if (std::filesystem::path(r.file).filename() == name) out.push_back(r);
    return out;
}

/* "line N: TEXT" of each report of the file `name` whose text holds one of `marks`, in order. */
inline std::vector<std::string> report_lines(const std::string &err, const std::string &name,
                                             const std::vector<std::string> &marks) {
    std::vector<std::string> out;
    for (const FileReport &r : reports_of_file(file_reports(err), name))
        for (const std::string &m : marks)
            if (r.text.find(m) != std::string::npos) {
                out.push_back("line " + std::to_string(r.line) + ": " + r.text);
                break;
            }
    return out;
}

/* The texts of the reports of the file `name` at line `line`, one a line. */
inline std::string reports_at_line(const std::string &err, const std::string &name, int line) {
    std::string out;
    for (const FileReport &r : reports_of_file(file_reports(err), name))
        if (r.line == line) out += r.text + "\n";
    return out;
}

} // namespace test_support
