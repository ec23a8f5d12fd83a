/* Guards what an import brings into the model: every example network (examples/) and every
 * sample network (../shared/samples, read in place) is imported by the
 * built `pellarin import`, its saved project is reduced to a canonical dump and compared with
 * the dump kept in tests/golden/projects/NAME.json.
 *
 * The canonical dump is the project's content, not its layout: the JSON is read back (rows keyed
 * by column name, as test_support::project_json gives them) and written again with sorted keys
 * and one fixed indentation, so a change of the project writer's layout, column keys or key
 * order does not show while any changed, missing or extra value does. What
 * differs between runs (the folders of the run, file times, the import's dates) is replaced by
 * a fixed mark first.
 *
 * A sample network has its test whether or not the samples are present: one with a kept dump
 * or a folder is listed, and is skipped (failed in a CI run) when its folder is absent.
 *
 * A change that is meant to change what is imported updates the dumps with
 *     PELLARIN_GOLDEN_UPDATE=1 ctest -R project_golden
 * (the new dumps are then reviewed and committed with that change). */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/e2e_import.h"
#include "support/project_file.h"
#include "support/shared_data.h"
#include "support/shell_text.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test_support::quoted;
using test_support::read_file;

fs::path source_dir() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? fs::path(src) : fs::path(PELLARIN_TEST_SOURCE_DIR);
}

fs::path golden_dir() { return source_dir() / "tests" / "golden" / "projects"; }

struct Network {
    std::string name; // the dump's file name without ".json"
    fs::path dir;
    std::string shared; // for a sample: its folder under the shared data, else empty
};

// A network prints as its name, so that the test's name in ctest's listing is the same in
// every build (GoogleTest would otherwise print the object's bytes, pointers included).
void PrintTo(const Network &net, std::ostream *os) { *os << net.name; }

std::vector<Network> networks() {
    std::vector<Network> out;
    std::error_code ec;
    auto folders = [&](const fs::path &parent) {
        std::vector<std::string> names;
        if (fs::is_directory(parent, ec))
            for (const auto &e : fs::directory_iterator(parent))
                if (e.is_directory()) names.push_back(e.path().filename().string());
        return names;
    };
    std::vector<std::string> examples = folders(source_dir() / "examples");
    std::sort(examples.begin(), examples.end());
    for (const std::string &name : examples) out.push_back({"example-" + name, source_dir() / "examples" / name, ""});
    // The samples present and the samples of the kept dumps, so that an absent one shows as skipped.
    const std::string prefix = "sample-";
    std::vector<std::string> samples = folders(test_support::shared_data_path("samples"));
    if (fs::is_directory(golden_dir(), ec))
        for (const auto &e : fs::directory_iterator(golden_dir())) {
            const std::string file = e.path().filename().string();
            if (e.path().extension() == ".json" && file.compare(0, prefix.size(), prefix) == 0)
                samples.push_back(e.path().stem().string().substr(prefix.size()));
        }
    std::sort(samples.begin(), samples.end());
    samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
    for (const std::string &name : samples)
        out.push_back({prefix + name, test_support::shared_data_path("samples/" + name), "samples/" + name});
    return out;
}

// Replaces every occurrence of `from` in the strings of `j` by `to`.
void replace_in_strings(json &j, const std::vector<std::pair<std::string, std::string>> &marks, const std::regex &dates) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (const auto &[from, to] : marks) {
            if (from.empty()) continue;
            for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
                s.replace(at, from.size(), to);
        }
        /* Every time the expression finds holds a digit, a colon and a digit: other strings skip it. */
        bool timed = false;
        for (size_t c = s.find(':'); c != std::string::npos && !timed; c = s.find(':', c + 1))
            timed = c > 0 && c + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[c - 1])) &&
                    std::isdigit(static_cast<unsigned char>(s[c + 1]));
        if (timed) s = std::regex_replace(s, dates, "<TIME>");
        j = s;
        return;
    }
    if (j.is_object() || j.is_array())
        for (auto &v : j) replace_in_strings(v, marks, dates);
}

// The canonical dump of a saved project: its content with sorted keys, run-specific texts marked.
std::string canonical_dump(const std::string &project_text, const std::vector<std::pair<std::string, std::string>> &marks) {
    json j = test_support::project_json(project_text);
    if (j.is_discarded()) throw std::runtime_error("the saved project is no JSON");
    // Dates and times as the import writes them ("Sat Dec 12 21:53:24 2026", "2026-12-12 21:53:24",
    // "21:53:24"): the moment of the run, not content.
    static const std::regex dates(
        R"(((Mon|Tue|Wed|Thu|Fri|Sat|Sun) +)?((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) +\d+ +)?\d{1,2}:\d\d:\d\d( +\d{4})?|\d{4}-\d\d-\d\d[ T]\d\d:\d\d(:\d\d)?)");
    replace_in_strings(j, marks, dates);
    return j.dump(1) + "\n";
}

// The first line where two texts differ, with a few lines of each around it.
std::string first_difference(const std::string &want, const std::string &got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    int line = 0;
    std::vector<std::string> before;
    while (true) {
        bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ha && !hb) return "(no difference)";
        if (!ha || !hb || la != lb) {
            std::string out = "first difference at line " + std::to_string(line) + ":\n";
            for (const auto &l : before) out += "    " + l + "\n";
            out += "  - " + (ha ? la : std::string("(end)")) + "\n  + " + (hb ? lb : std::string("(end)")) + "\n";
            return out;
        }
        before.push_back(la);
        if (before.size() > 6) before.erase(before.begin());
    }
}

class ProjectGolden : public ::testing::TestWithParam<Network> {};

TEST_P(ProjectGolden, SavedProjectMatchesItsCanonicalDump) {
    const Network &net = GetParam();
    if (!net.shared.empty()) {
        SHARED_DATA_DIR(sample, net.shared);
    }
    // The import the other end-to-end tests of this network read too, when they share one.
    std::string got;
    const test_support::ImportRun run = test_support::import_run(
        PELLARIN_GOLDEN_BIN, "golden-" + net.name, "--both " + quoted(net.dir.string()) + " --subfolders",
        {.show = false, .shared = true, .after = [&](const fs::path &work, test_support::ImportRun &r) {
             if (r.status != 0) return;
             const std::vector<std::pair<std::string, std::string>> marks = {
                 {fs::weakly_canonical(net.dir).string(), "<NETWORK>"},
                 {net.dir.string(), "<NETWORK>"},
                 {fs::weakly_canonical(work).string(), "<RUN>"},
                 {work.string(), "<RUN>"},
             };
             got = canonical_dump(read_file(work / "project.json"), marks);
         }});
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    const fs::path golden = golden_dir() / (net.name + ".json");
    if (std::getenv("PELLARIN_GOLDEN_UPDATE") != nullptr) {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << got;
        return;
    }
    ASSERT_TRUE(fs::exists(golden)) << "no canonical dump " << golden
                                    << " (PELLARIN_GOLDEN_UPDATE=1 ctest -R project_golden writes it)";
    const std::string want = read_file(golden);
    EXPECT_TRUE(want == got) << net.name << ": the imported content changed; " << first_difference(want, got);
}

std::string test_name(const ::testing::TestParamInfo<Network> &info) {
    std::string s = info.param.name;
    for (char &c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Networks, ProjectGolden, ::testing::ValuesIn(networks()), test_name);

// The samples are part of what the dumps guard: a CI run without them is not a check.
TEST(ProjectGoldenSetup, SamplesPresentInCi) {
    std::error_code ec;
    if (test_support::ci_run()) {
        EXPECT_TRUE(fs::is_directory(test_support::shared_data_path("samples"), ec));
    }
}

} // namespace
