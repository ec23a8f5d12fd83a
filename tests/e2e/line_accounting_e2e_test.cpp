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
#include <iterator>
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

/* The reports of statements no reader of the import knows (and of the lines of their blocks) in
 * an import's summary: in a corpus the project reads, each is a form the readers miss, as an
 * unaccounted line was. */
std::vector<std::string> not_known(const std::string &summary) {
    std::vector<std::string> out;
    std::istringstream lines(summary);
    for (std::string line; std::getline(lines, line);)
        if (line.find("the import does not know this statement") != std::string::npos ||
            line.find("stands in the block of a statement the import does not know") != std::string::npos)
            out.push_back(line);
    return out;
}

/* The statements of the corpora reported as malformed, as "SET/FILE:LINE" (the shared ones) or
 * their path in the source tree: text the device refuses. A statement the device takes is read,
 * or reported as not read with why; any other malformed report calls a valid form malformed. */
constexpr std::string_view kRefusedByTheDevice[] = {
    "asa-fixtures/asa-nat-twice-static:39", /* nat naming objects the file does not define */
    "asa-fixtures/asa-nat-twice-static:40",
    "ios-small-rigs/bgp-routemap-with-continue/exporter:15", /* ip prefix-list NAME without an entry */
    "ios-small-rigs/ios-tunnels-eigrp/advertiser:6",         /* a mask of non-contiguous ones */
    "grammar-ios/ios-eigrp-distribute-list-prefix-list:4",   /* prefix-list ge not longer than the prefix */
    "grammar-ios/ios-eigrp-distribute-list-prefix-list:6", "grammar-ios/ios-eigrp-distribute-list-routemap:4",
    "grammar-ios/ios-eigrp-distribute-list-routemap:6",
    "grammar-ios/ios-object-group-network:15", /* the firewalls' network-object in an IOS object group */
    "grammar-ios/ios-object-group-network:16", "grammar-junos/ipsec-vpn:16",   /* a scrubbed pre-shared key */
    "grammar-junos/juniper-class-of-service:13",                               /* apply-groups naming no group */
    "grammar-junos/juniper_fti_interface_type:4",                              /* a unit under the unit name fti0.10 */
    "grammar-junos/juniper_fti_interface_type:5", "grammar-junos/misbraced:1", /* unbalanced braces */
    "grammar-junos/misbraced:2", "grammar-junos/misbraced:3", "grammar-junos/recovery:12", /* domain-name without a name */
    "grammar-junos/recovery:28",                                                           /* set without a path */
    "unit-ios/cisco_voice:57",                 /* translation-profile without its direction and name */
    "unit-junos/juniper_forwarding_options:4", /* apply-groups naming no group */
    "unit-junos/juniper_isis:15",              /* an IS-IS overload timeout below 60 seconds */
    "unit-junos/juniper_tacplus:6",            /* apply-groups naming no group */
    /* the project's own fixtures that show how refused text is reported */
    "tests/e2e/fed-ip-routing/fed-ip-routing-r1.cfg:88",    /* an extended list's entry without its protocol */
    "tests/e2e/statement-forms/cisco/acl-groups-r2.cfg:18", /* a group nested in itself */
    "tests/e2e/statement-forms/cisco/forms-r1.cfg:35",      /* an interface of a kind no device has */
    "tests/e2e/statement-forms/juniper/j-cos.conf:64",      /* a rewrite rule the file does not define */
    "tests/e2e/statement-forms/juniper/ns-vr.cfg:2",        /* set zone without what it sets */
};

/* The lines a repeated report names besides `first` ("The statement occurs 4 times, on lines 4,
 * 9-10 and 12."). */
std::vector<std::string> repeat_lines(const std::string &line, const std::string &first) {
    std::vector<std::string> out;
    const std::size_t on = line.find(", on line");
    if (on == std::string::npos) return out;
    std::string runs = line.substr(on + 9);
    for (std::size_t and_at; (and_at = runs.find(" and ")) != std::string::npos;) runs.replace(and_at, 5, ",");
    std::istringstream in(runs);
    for (std::string run; std::getline(in, run, ',');) {
        const std::size_t digit = run.find_first_of("0123456789");
        if (digit == std::string::npos) continue;
        const int from = std::stoi(run.substr(digit));
        const std::size_t dash = run.find('-', digit);
        const int to = dash == std::string::npos ? from : std::stoi(run.substr(dash + 1));
        for (int n = from; n <= to; ++n)
            if (std::to_string(n) != first) out.push_back(std::to_string(n));
    }
    return out;
}

/* The statements `err` reports as malformed, each line a repeated report names among them: as
 * "SET/FILE:LINE" for a shared corpus (SET the folder that holds the file's "configs" folder),
 * as the path in the source tree for the project's own. */
std::vector<std::string> malformed(const std::string &err) {
    constexpr std::string_view kTitle = "Skipped a malformed statement in file (";
    const std::string source = test_support::source_dir().string() + "/";
    std::vector<std::string> out;
    std::istringstream lines(err);
    std::string file, first;
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t at = line.find(kTitle); at != std::string::npos) {
            file = line.substr(at + kTitle.size());
            first.clear();
            if (!file.empty() && file.back() == ')') file.pop_back();
            const std::size_t configs = file.rfind("/configs/");
            const std::size_t set = configs == std::string::npos ? std::string::npos : file.rfind('/', configs - 1);
            if (set != std::string::npos) file = file.substr(set + 1, configs - set - 1) + "/" + file.substr(configs + 9);
            else if (file.rfind(source, 0) == 0) file = file.substr(source.size());
            continue;
        }
        const std::size_t at = line.find("line ");
        if (!file.empty() && first.empty() && at != std::string::npos && line.find_first_not_of(' ') == at) {
            first = line.substr(at + 5, line.find(':', at) - at - 5);
            out.push_back(file + ":" + first);
            continue;
        }
        if (!first.empty() && line.find("The statement occurs ") != std::string::npos)
            for (const std::string &n : repeat_lines(line, first)) out.push_back(file + ":" + n);
        file.clear();
        first.clear();
    }
    return out;
}

/* Imports each of `imports` alone with the listing asked for, and fails on each line it lists:
 * unaccounted, or read and unplaced; and on each statement reported as malformed that the device
 * takes (not among kRefusedByTheDevice). */
void expect_every_line_accounted(const std::vector<test_support::CorpusImport> &imports) {
    ASSERT_FALSE(imports.empty());
    for (const auto &[tag, path] : imports) {
        SCOPED_TRACE(path.string());
        /* the summary lists every report, those the message window counts past a file's first ones too */
        ImportSteps steps;
        steps.after = [](const fs::path &work, ImportRun &run) {
            for (const fs::directory_entry &e : fs::directory_iterator(work))
                if (e.path().extension() == ".gdf") {
                    std::ifstream in(e.path(), std::ios::binary);
                    run.saved.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
        };
        const ImportRun r = import_run(PELLARIN_E2E_BIN, "accounting-" + tag,
                                       "--both " + quoted(path.string()) + " --subfolders --list-unaccounted", steps);
        EXPECT_TRUE(test_support::corpus_import_ended(r.status, r.err));
        for (const std::string &line : listed(r.err)) ADD_FAILURE() << "unaccounted line " << line;
        for (const std::string &line : not_known(r.saved)) ADD_FAILURE() << "a statement no reader knows: " << line;
        for (const std::string &line : listed(r.err, kUnplacedMark)) ADD_FAILURE() << "unplaced line " << line;
        for (const std::string &place : malformed(r.err))
            if (std::find(std::begin(kRefusedByTheDevice), std::end(kRefusedByTheDevice), place) == std::end(kRefusedByTheDevice))
                ADD_FAILURE() << "a statement the device takes reported as malformed: " << place;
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

/* The listing of a file with lines no reader takes (text after the configuration's end that is no
 * prompt): each such line once, with its file, line and text; a line carrying a secret shows the
 * secret's keyword only, and the secret is nowhere in the command's output. Statements the import
 * does not know, at the margin or in a block, are reported with why (and so not listed); lines
 * read, reported or carrying nothing are not listed, and nothing is listed when the listing is
 * not asked for. */
TEST(LineAccountingE2E, ListingNamesFileLineAndTextButNoSecret) {
    const std::string config = "hostname acct-r1\n"
                               "!\n"
                               "widget frobnicate 7\n"
                               "widget password 7 Sup3rS3cretValue\n"
                               "ntp server 192.0.2.1\n"
                               "interface Loopback0\n"
                               " ip address 10.0.0.1 255.255.255.255\n"
                               " gizmo on\n"
                               "end\n"
                               "stray words after the end\n"
                               "widget password 7 Sup3rS3cretValue\n";
    ImportSteps steps;
    steps.before = [&](const fs::path &work) {
        fs::create_directories(work / "cisco");
        std::ofstream(work / "cisco" / "acct-r1.cfg", std::ios::binary) << config;
    };
    const ImportRun with = import_run(PELLARIN_E2E_BIN, "accounting-listing", "--cisco cisco --list-unaccounted", steps);
    ASSERT_EQ(with.status, 0) << with.err;
    std::vector<std::string> lines = listed(with.err);
    for (std::string &l : lines) l = l.substr(l.find("acct-r1.cfg:")); /* the folder differs from run to run */
    EXPECT_EQ(lines, (std::vector<std::string>{"acct-r1.cfg:10: stray words after the end",
                                               "acct-r1.cfg:11: widget password <secret not shown>"}));
    for (const char *said : {"line 3: widget frobnicate: not read: the import does not know this statement",
                             "line 4: widget password: not read: the import does not know this statement",
                             "line 8: gizmo on: not read: the import does not know this statement"})
        EXPECT_NE(with.err.find(said), std::string::npos) << said << "\n" << with.err;
    EXPECT_EQ(with.err.find("Sup3rS3cretValue"), std::string::npos);
    EXPECT_EQ(with.out.find("Sup3rS3cretValue"), std::string::npos);

    const ImportRun without = import_run(PELLARIN_E2E_BIN, "accounting-no-listing", "--cisco cisco", steps);
    ASSERT_EQ(without.status, 0) << without.err;
    EXPECT_TRUE(listed(without.err).empty()) << without.err;
}
