/* The plugins read and parse configuration files on worker threads ahead of the import: an
 * import of many files (every example network, and the sample networks when they are there, in
 * one run) must give the same messages, the same summary, the same files in the project's folder
 * and the same saved project with the files read one by one on the calling thread
 * (PELLARIN_PARSE_THREADS=1) and with several threads. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/e2e_import.h"
#include "support/shared_data.h"

namespace fs = std::filesystem;

namespace {

using test_support::quoted;
using test_support::read_file;
using test_support::source_dir;

/* What one import leaves: its messages, its summary files, the names of every file in its folder
 * and the saved project, with the run's folder written as <RUN> and times as <TIME>. */
struct Outcome {
    int status = -1;
    std::string messages, summaries, listing, project;
};

void mask(std::string &text, const std::string &from, const std::string &to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Outcome import_with_threads(const std::string &threads, const std::string &args) {
    setenv("PELLARIN_PARSE_THREADS", threads.c_str(), 1);
    setenv("PELLARIN_FIXED_TIME", "2026-06-01 12:00:00", 1);
    Outcome out;
    test_support::ImportSteps steps;
    steps.after = [&](const fs::path &work, test_support::ImportRun &run) {
        std::vector<std::string> names;
        for (const auto &e : fs::recursive_directory_iterator(work)) {
            const std::string rel = fs::relative(e.path(), work).string();
            names.push_back(rel);
            if (rel.find("-dci_summary-") != std::string::npos) out.summaries += rel + "\n" + read_file(e.path()) + "\f\n";
        }
        std::sort(names.begin(), names.end());
        for (const std::string &n : names) out.listing += n + "\n";
        /* The phase times are the only lines that may differ between two runs. */
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);)
            if (line.find(" took ") == std::string::npos && line.find("Completed Import in") == std::string::npos)
                out.messages += line + "\n";
        out.project = read_file(work / "project.json");
        /* The times files were written (the backup copies' times stamped in the project). */
        static const std::regex dates(
            R"(((Mon|Tue|Wed|Thu|Fri|Sat|Sun) +)?((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) +\d+ +)?\d{1,2}:\d\d:\d\d( +\d{4})?|\d{4}-\d\d-\d\d[ T]\d\d:\d\d(:\d\d)?)");
        for (std::string *text : {&out.messages, &out.summaries, &out.listing, &out.project}) {
            mask(*text, fs::weakly_canonical(work).string(), "<RUN>");
            mask(*text, work.string(), "<RUN>");
            /* A time never spans lines and always holds a digit, a colon and a digit: only such
             * lines go through the expression (the project has thousands of lines). */
            std::string masked;
            masked.reserve(text->size());
            for (std::size_t at = 0; at < text->size();) {
                const std::size_t end = std::min(text->find('\n', at), text->size() - 1) + 1;
                const std::string_view line(text->data() + at, end - at);
                bool timed = false;
                for (std::size_t c = line.find(':'); c != std::string_view::npos && !timed; c = line.find(':', c + 1))
                    timed = c > 0 && c + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[c - 1])) &&
                            std::isdigit(static_cast<unsigned char>(line[c + 1]));
                masked += timed ? std::regex_replace(std::string(line), dates, "<TIME>") : std::string(line);
                at = end;
            }
            *text = std::move(masked);
        }
    };
    const test_support::ImportRun run = test_support::import_run(PELLARIN_E2E_BIN, "threads-" + threads, args, steps);
    out.status = run.status;
    unsetenv("PELLARIN_PARSE_THREADS");
    unsetenv("PELLARIN_FIXED_TIME");
    return out;
}

/* A folder of many small files, each with statements the plugins report with file and line, two
 * of one host name, and files that are no configuration. */
fs::path generated_network() {
    const fs::path dir = fs::temp_directory_path() / ("pellarin-parse-threads-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        const std::string host = i == 17 ? "gen-5" : "gen-" + n;
        std::ofstream(dir / (i % 3 == 0 ? "sub" : ".") / ("gen-" + n + ".cfg"))
            << "hostname " << host << "\ninterface Ethernet0\n ip address 10.77." << n << ".1 255.255.255.0\n mtu " << i
            << "\n ip address 10.77." << n << ".300 255.255.255.0\n!\ninterface Serial0\n ip address 10.78." << n
            << ".1 255.255.255.252\n!\nrouter ospf 1\n network 10.0.0.0 0.255.255.255 area 0\n!\nend\n";
    }
    for (int i = 0; i < 10; ++i)
        std::ofstream(dir / ("jgen-" + std::to_string(i) + ".conf"))
            << "set system host-name jgen-" << i << "\nset interfaces ge-0/0/0 unit 0 family inet address 10.79." << i
            << ".1/24\nset protocols mpls admin-group x" << i << "\n";
    std::ofstream(dir / "notes.txt") << "Back up the routers on Friday.\n";
    std::ofstream(dir / "image.bin", std::ios::binary) << std::string("\x7f"
                                                                      "ELF\x02\x01\x01",
                                                                      7)
                                                       << std::string(100, '\0');
    return dir;
}

TEST(ParseThreads, ImportSameWithOneAndSeveralThreads) {
    const fs::path generated = generated_network();
    std::string args = "--both " + quoted(generated.string()) + " --both " + quoted((source_dir() / "examples").string());
    // The sample networks widen the run when they are present; the generated network suffices.
    if (test_support::shared_data_widens("samples"))
        args += " --both " + quoted(test_support::shared_data_path("samples").string());
    args += " --subfolders";
    const Outcome one = import_with_threads("1", args);
    ASSERT_EQ(one.status, 0) << one.messages;
    ASSERT_NE(one.project.find("\"nodes\""), std::string::npos);
    ASSERT_NE(one.summaries, "");
    std::size_t reported = 0; /* messages of the generated files */
    for (std::size_t at = one.messages.find(generated.string()); at != std::string::npos;
         at = one.messages.find(generated.string(), at + 1))
        ++reported;
    ASSERT_GE(reported, 40u) << one.messages;
    for (const char *threads : {"4"}) {
        SCOPED_TRACE(std::string(threads) + " threads");
        const Outcome several = import_with_threads(threads, args);
        EXPECT_EQ(several.status, 0);
        EXPECT_EQ(several.messages, one.messages);
        EXPECT_EQ(several.summaries, one.summaries);
        EXPECT_EQ(several.listing, one.listing);
        EXPECT_TRUE(several.project == one.project) << "the saved projects differ";
    }
    std::error_code ec2;
    fs::remove_all(generated, ec2);
}

} // namespace
