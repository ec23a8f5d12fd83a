/* Line accounting end to end: every line of every configuration and show-command listing the
 * project ships (the example networks, the fixtures of the end-to-end tests, tests/data when
 * there is one) and of the shared sample networks and device fixtures is read into a record,
 * reported with its file and line, or known to carry nothing. `pellarin import
 * --list-unaccounted` of each network lists the lines that are none of these: a statement some
 * reader drops without a word ("unaccounted line"), and a value a reader read that no record
 * builder placed ("unplaced line", with its reason). The listing itself names the file, line and
 * text of such a statement, never a secret's value. */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/corpora.h"
#include "support/e2e_import.h"
#include "support/shared_data.h"

namespace fs = std::filesystem;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::quoted;

namespace {

constexpr std::string_view kMark = "unaccounted line: ";
constexpr std::string_view kUnplacedMark = "unplaced line: ";

/* The listing's lines in `err` that start with `mark` ("FILE:LINE: TEXT[: REASON]"). */
std::vector<std::string> listed(const std::string &err, std::string_view mark = kMark) {
    std::vector<std::string> out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size()));
    return out;
}

/* Imports each of `imports` alone with the listing asked for, and fails on each line it lists:
 * unaccounted, or read and unplaced. */
void expect_every_line_accounted(const std::vector<test_support::CorpusImport> &imports) {
    ASSERT_FALSE(imports.empty());
    for (const auto &[tag, path] : imports) {
        SCOPED_TRACE(path.string());
        const ImportRun r = import_run(PELLARIN_E2E_BIN, "accounting-" + tag,
                                       "--both " + quoted(path.string()) + " --subfolders --list-unaccounted");
        EXPECT_EQ(r.status, 0) << r.err;
        for (const std::string &line : listed(r.err)) ADD_FAILURE() << "unaccounted line " << line;
        for (const std::string &line : listed(r.err, kUnplacedMark)) ADD_FAILURE() << "unplaced line " << line;
    }
}

/* The imports of `all` whose tag starts with `prefix`. */
std::vector<test_support::CorpusImport> starting(const std::vector<test_support::CorpusImport> &all, const std::string &prefix) {
    std::vector<test_support::CorpusImport> out;
    for (const test_support::CorpusImport &i : all)
        if (i.tag.rfind(prefix, 0) == 0) out.push_back(i);
    return out;
}

} // namespace

TEST(LineAccountingE2E, ExampleNetworks) {
    expect_every_line_accounted(starting(test_support::project_corpus(test_support::source_dir()), "example-"));
}

TEST(LineAccountingE2E, EndToEndFixturesAndTestData) {
    std::vector<test_support::CorpusImport> imports = test_support::project_corpus(test_support::source_dir());
    std::erase_if(imports, [](const test_support::CorpusImport &i) { return i.tag.rfind("example-", 0) == 0; });
    expect_every_line_accounted(imports);
}

TEST(LineAccountingE2E, SharedSamples) {
    SHARED_DATA_DIR(samples, "samples");
    expect_every_line_accounted(test_support::shared_corpus("samples"));
}

TEST(LineAccountingE2E, SharedDeviceFixtures) {
    SHARED_DATA_DIR(fixtures, "fixtures");
    expect_every_line_accounted(test_support::shared_corpus("fixtures"));
}

/* Configurations from public repositories that nobody here wrote: the forms users bring. One
 * slice of their imports per test, so that a parallel run imports them side by side and no test
 * takes minutes. */
class SharedRealWorld : public ::testing::TestWithParam<int> {};

TEST_P(SharedRealWorld, EveryLineAccounted) {
    SHARED_DATA_DIR(realworld, "realworld");
    constexpr std::size_t kSlices = 4;
    std::vector<test_support::CorpusImport> all = test_support::shared_corpus("realworld"), mine;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i % kSlices == static_cast<std::size_t>(GetParam())) mine.push_back(std::move(all[i]));
    expect_every_line_accounted(mine);
}

INSTANTIATE_TEST_SUITE_P(LineAccountingE2E, SharedRealWorld, ::testing::Values(0, 1, 2, 3));

/* The listing of a file with statements no reader takes: each such line once, with its file,
 * line and text; a line carrying a secret shows the secret's keyword only, and the secret is
 * nowhere in the command's output. Lines read, reported or carrying nothing are not listed, and
 * nothing is listed when the listing is not asked for. */
TEST(LineAccountingE2E, ListingNamesFileLineAndTextButNoSecret) {
    const std::string config = "hostname acct-r1\n"
                               "!\n"
                               "widget frobnicate 7\n"
                               "widget password 7 Sup3rS3cretValue\n"
                               "ntp server 192.0.2.1\n"
                               "interface Loopback0\n"
                               " ip address 10.0.0.1 255.255.255.255\n"
                               " gizmo on\n"
                               "end\n";
    ImportSteps steps;
    steps.before = [&](const fs::path &work) {
        fs::create_directories(work / "cisco");
        std::ofstream(work / "cisco" / "acct-r1.cfg", std::ios::binary) << config;
    };
    const ImportRun with = import_run(PELLARIN_E2E_BIN, "accounting-listing", "--cisco cisco --list-unaccounted", steps);
    ASSERT_EQ(with.status, 0) << with.err;
    std::vector<std::string> lines = listed(with.err);
    for (std::string &l : lines) l = l.substr(l.find("acct-r1.cfg:")); /* the folder differs from run to run */
    EXPECT_EQ(lines, (std::vector<std::string>{"acct-r1.cfg:3: widget frobnicate 7",
                                               "acct-r1.cfg:4: widget password <secret not shown>", "acct-r1.cfg:8: gizmo on"}));
    EXPECT_EQ(with.err.find("Sup3rS3cretValue"), std::string::npos);
    EXPECT_EQ(with.out.find("Sup3rS3cretValue"), std::string::npos);

    const ImportRun without = import_run(PELLARIN_E2E_BIN, "accounting-no-listing", "--cisco cisco", steps);
    ASSERT_EQ(without.status, 0) << without.err;
    EXPECT_TRUE(listed(without.err).empty()) << without.err;
}
