// End to end: the built `pellarin import` over whole networks of configuration files -- the
// example networks in examples/ and the sample networks in ../shared/samples (read in place,
// skipped when absent) -- and what the run leaves: exit status, no sanitizer report, the import
// summary with its device counts and skipped files, and the saved project with one node per
// imported device, each with its import information and interface rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/* Single-quoted for the shell (paths come from this test, but may hold spaces). */
std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/* A fresh folder for one run, removed afterwards. */
class TempDir {
public:
    explicit TempDir(const std::string &name)
    {
        path_ = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

/* Runs `pellarin import --both DIR --subfolders --project PROJECT` in `work`. */
RunResult run_import(const fs::path &dir, const fs::path &project, const fs::path &work)
{
    const std::string cmd = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) +
                            " import --both " + quoted(dir.string()) + " --subfolders --project " +
                            quoted(project.string()) + " >" + quoted((work / "stdout.txt").string()) + " 2>" +
                            quoted((work / "stderr.txt").string());
    RunResult r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(work / "stdout.txt");
    r.err = read_file(work / "stderr.txt");
    return r;
}

/* Sum of the integers captured by `re`'s first group over the whole text. */
int sum_of(const std::string &text, const std::regex &re)
{
    int sum = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

int count_of(const std::string &text, const std::regex &re)
{
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

/* Regular files below `dir`, at any depth. */
std::vector<fs::path> files_below(const fs::path &dir)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

struct Expect {
    int files = 0;          /* configuration files the folder holds */
    int skipped = -1;       /* files passed over; -1 = any, as long as imported + skipped = files */
};

/* Imports `dir` into a project in a fresh folder and checks the run and what it saved. */
void import_and_check(const fs::path &dir, const std::string &name, const Expect &expect)
{
    TempDir work(name);
    const fs::path project = work.path() / (name + ".json");
    const RunResult run = run_import(dir, project, work.path());
    SCOPED_TRACE("stdout:\n" + run.out + "\nstderr (tail):\n" +
                 run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0));
    ASSERT_EQ(run.status, 0);
    /* A sanitizer report (leak, overrun, undefined behaviour) fails the run. */
    EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos);
    EXPECT_EQ(run.err.find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(run.err.find("runtime error:"), std::string::npos);

    /* The summary file, in the project's folder, with the device counts and skipped files. */
    std::vector<fs::path> summaries;
    for (const auto &entry : fs::directory_iterator(work.path()))
        if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
            summaries.push_back(entry.path());
    ASSERT_EQ(summaries.size(), 1u);
    const std::string summary = read_file(summaries[0]);
    const int imported = sum_of(summary, std::regex("Total files imported:\\s*(\\d+)"));
    const int skipped = sum_of(summary, std::regex("Total files skipped:\\s*(\\d+)"));
    const int created = sum_of(summary, std::regex(
                                            "\\t(?:Routers?|Catalyst switch(?:es)?|Multilayer switch(?:es)?|PIX firewalls?)"
                                            ":\\s*(\\d+)"));
    EXPECT_GT(imported, 0);
    EXPECT_EQ(imported + skipped, expect.files);
    if (expect.skipped >= 0) {
        EXPECT_EQ(skipped, expect.skipped);
    }
    EXPECT_EQ(count_of(summary, std::regex("\\nFile name:\\t")), skipped) << "one entry per skipped file";
    EXPECT_EQ(created, imported);

    /* The saved project: one node per imported device, each with its import information (vendor
     * and source file) and its routing parameters' interface rows. */
    std::ifstream in(project);
    ASSERT_TRUE(in.good()) << project;
    const json model = json::parse(in, nullptr, false);
    ASSERT_FALSE(model.is_discarded());
    ASSERT_TRUE(model.contains("nodes"));
    const json &nodes = model["nodes"];
    EXPECT_NE(run.out.find("(" + std::to_string(nodes.size()) + " node"), std::string::npos);
    /* Devices become nodes with import information; the network construction may add others
     * (LAN clouds, external AS nodes), which have none. */
    int device_nodes = 0;
    std::set<std::string> names;
    for (const json &node : nodes) {
        const std::string node_name = node.value("name", "");
        SCOPED_TRACE(node_name);
        EXPECT_TRUE(names.insert(node_name).second) << "node names are unique";
        const json &attrs = node["attributes"];
        if (!attrs.contains("Import Information"))
            continue;
        ++device_nodes;
        ASSERT_EQ(attrs["Import Information"].size(), 1u);
        const json &info = attrs["Import Information"][0];
        const std::string vendor = info.value("Vendor", "");
        EXPECT_TRUE(vendor == "Cisco Systems" || vendor == "Juniper Networks") << vendor;
        ASSERT_TRUE(info.contains("Files"));
        ASSERT_GE(info["Files"].size(), 1u);
        EXPECT_FALSE(info["Files"][0].value("File", "").empty());
        ASSERT_TRUE(attrs.contains("IP Routing Parameters"));
        ASSERT_EQ(attrs["IP Routing Parameters"].size(), 1u);
        const json &ip = attrs["IP Routing Parameters"][0];
        ASSERT_TRUE(ip.contains("Interface Information"));
        /* Rows, where the interface writer fills them, each name an interface. */
        for (const json &row : ip["Interface Information"])
            EXPECT_FALSE(row.value("Name", "").empty());
    }
    EXPECT_EQ(device_nodes, imported) << "one node per imported device";
}

fs::path source_dir()
{
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? fs::path(src) : fs::path(PELLARIN_TEST_SOURCE_DIR);
}

} // namespace

// The example networks: every file a configuration of its vendor folder, none skipped.
TEST(ImportE2E, ExampleNetworks)
{
    const fs::path examples = source_dir() / "examples";
    int networks = 0;
    for (const char *network : {"branch-wan", "metro-ring"}) {
        SCOPED_TRACE(network);
        const fs::path dir = examples / network;
        ASSERT_TRUE(fs::is_directory(dir / "cisco"));
        ASSERT_TRUE(fs::is_directory(dir / "juniper"));
        import_and_check(dir, network, Expect{static_cast<int>(files_below(dir).size()), 0});
        ++networks;
    }
    EXPECT_EQ(networks, 2);
}

// Every sample network next to the source tree, read where it lies.
TEST(ImportE2E, SampleNetworks)
{
    const fs::path samples = source_dir() / ".." / "shared" / "samples";
    std::error_code ec;
    if (!fs::is_directory(samples, ec))
        GTEST_SKIP() << "no sample networks next to the source tree";
    std::vector<fs::path> networks;
    for (const auto &entry : fs::directory_iterator(samples))
        if (fs::is_directory(entry.path() / "configs"))
            networks.push_back(entry.path());
    std::sort(networks.begin(), networks.end());
    ASSERT_FALSE(networks.empty());
    for (const fs::path &network : networks) {
        const std::string name = network.filename().string();
        SCOPED_TRACE(name);
        const fs::path configs = network / "configs";
        import_and_check(configs, name, Expect{static_cast<int>(files_below(configs).size()), -1});
    }
}
