/* The parsers on the real configurations under ../shared/samples (read in place, never copied). */
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/shared_data.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

using namespace rtrcfg;
namespace fs = std::filesystem;

namespace {

DeviceConfig parse_file(const fs::path &file) {
    std::string text, error;
    EXPECT_TRUE(read_config_file(file.c_str(), kMaxConfigBytes, text, error)) << file << ": " << error;
    return parse_any(text);
}

// Every sample is recognised in its language and named as its file; nothing is malformed.
TEST(ConfigSamples, EveryFileParses) {
    SHARED_DATA_DIR(dir, "samples");
    struct Network {
        const char *name;
        std::size_t files;
        Syntax syntax;
    } networks[] = {
        {"example-campus", 13, Syntax::ios},
        {"example-mixed-junos", 14, Syntax::ios},
        {"junos-conditional-export", 5, Syntax::junos_set},
        {"junos-l2-topology", 4, Syntax::junos_braces},
        {"junos-small-pairs", 4, Syntax::junos_set},
        {"wan-failure-analysis", 13, Syntax::ios},
    };
    // The two AS1 border routers of the mixed network are JunOS in set form.
    std::map<std::string, Syntax> exceptions = {
        {"example-mixed-junos/as1border1.cfg", Syntax::junos_set},
        {"example-mixed-junos/as1border2.cfg", Syntax::junos_set},
    };
    for (const Network &net : networks) {
        SCOPED_TRACE(net.name);
        fs::path configs = dir / net.name / "configs";
        if (!fs::is_directory(configs)) {
            ADD_FAILURE() << "missing " << configs;
            continue;
        }
        std::size_t files = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(configs)) {
            if (!e.is_regular_file()) continue;
            ++files;
            std::string key = std::string(net.name) + "/" + e.path().filename().string();
            SCOPED_TRACE(key);
            DeviceConfig cfg = parse_file(e.path());
            Syntax want = exceptions.count(key) ? exceptions[key] : net.syntax;
            EXPECT_EQ(cfg.syntax, want);
            EXPECT_EQ(cfg.hostname, e.path().stem().string());
            EXPECT_FALSE(cfg.interfaces.empty());
            /* statements the model has no place for (on this kind of device), and names the file
             * does not define (a router's "neighbor ... route-map filter-bogons"), are reported;
             * nothing is malformed */
            for (const Issue &issue : cfg.issues)
                EXPECT_TRUE(issue.reason.rfind(std::string(text::kNotModelled, sizeof text::kNotModelled - 4), 0) == 0 ||
                            issue.reason.find("the file does not define it") != std::string::npos)
                    << issue.line << ": " << issue.statement << ": " << issue.reason;
        }
        EXPECT_EQ(files, net.files);
    }
}

TEST(ConfigSamples, SelectedDevices) {
    SHARED_DATA_DIR(dir, "samples");
    struct Case {
        const char *file;
        std::size_t interfaces;
        std::size_t addressed;
        std::size_t routes;
        std::size_t processes;
        DeviceKind kind;
    } cases[] = {
        // Loopback0, Ethernet0/0 (shut, no address) and four GigabitEthernet ports.
        {"example-campus/configs/as2core1.cfg", 6, 5, 0, 2, DeviceKind::router},
        {"example-mixed-junos/configs/as2host1.cfg", 3, 2, 1, 0, DeviceKind::router},
        // lo0, fe-0/0/0, fe-0/0/1 and their units 0.
        {"example-mixed-junos/configs/as1border1.cfg", 6, 3, 0, 2, DeviceKind::router},
        {"junos-conditional-export/configs/c", 6, 3, 4, 1, DeviceKind::router},
        // xe-0/0/0 with vlan-tagged units 10 and 11.
        {"junos-l2-topology/configs/r1", 3, 2, 0, 0, DeviceKind::router},
        {"junos-l2-topology/configs/sw", 6, 0, 0, 0, DeviceKind::switch_l2},
        // ge-0/0/0..3, ae0 and three units 0.
        {"junos-small-pairs/configs/r1", 8, 3, 0, 0, DeviceKind::router},
        {"wan-failure-analysis/configs/houston.cfg", 6, 5, 0, 1, DeviceKind::router},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        DeviceConfig cfg = parse_file(dir / c.file);
        EXPECT_EQ(cfg.interfaces.size(), c.interfaces);
        EXPECT_EQ(std::count_if(cfg.interfaces.begin(), cfg.interfaces.end(), [](const Interface &i) { return i.has_address; }),
                  static_cast<std::ptrdiff_t>(c.addressed));
        EXPECT_EQ(cfg.static_routes.size(), c.routes);
        EXPECT_EQ(cfg.processes.size(), c.processes);
        EXPECT_EQ(cfg.kind, c.kind);
    }
    // The aggregate members of the small pair name their bundle.
    DeviceConfig r1 = parse_file(dir / "junos-small-pairs/configs/r1");
    ASSERT_NE(r1.interface_by_name("ge-0/0/2"), nullptr);
    EXPECT_EQ(r1.interface_by_name("ge-0/0/2")->aggregate, "ae0");
    EXPECT_EQ(r1.interface_by_name("ae0")->kind, IntfKind::aggregate);
}

TEST(ConfigFile, ReadLimits) {
    std::string text, error;
    EXPECT_FALSE(read_config_file("/nonexistent/pellarin/file", kMaxConfigBytes, text, error));
    EXPECT_EQ(error, "cannot open the file");
    EXPECT_FALSE(read_config_file(nullptr, kMaxConfigBytes, text, error));
    fs::path tmp = fs::temp_directory_path() / "pellarin_read_limit_test.cfg";
    {
        std::FILE *f = std::fopen(tmp.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("hostname big\n", f);
        std::fclose(f);
    }
    EXPECT_TRUE(read_config_file(tmp.c_str(), 100, text, error));
    EXPECT_EQ(text, "hostname big\n");
    EXPECT_FALSE(read_config_file(tmp.c_str(), 5, text, error));
    EXPECT_EQ(error, "the file is larger than the import reads");
    EXPECT_TRUE(text.empty());
    // A directory is no file to read.
    EXPECT_FALSE(read_config_file(fs::temp_directory_path().c_str(), 100, text, error));
    // A link to a file reads the file.
    const fs::path link = fs::temp_directory_path() / "pellarin_read_limit_link.cfg";
    fs::remove(link);
    fs::create_symlink(tmp, link);
    EXPECT_TRUE(read_config_file(link.c_str(), 100, text, error)) << error;
    EXPECT_EQ(text, "hostname big\n");
    fs::remove(link);
    fs::remove(tmp);
}

// Entries of a folder that are no configuration: a named pipe is refused at once instead of
// waited on, and a file far larger than the limit is refused before it is read (sparse here).
TEST(ConfigFile, PipesAndOversizedFilesRefused) {
    const fs::path dir = fs::temp_directory_path() / ("pellarin_read_odd_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "pipe.cfg").c_str(), 0600), 0);
    std::FILE *f = std::fopen((dir / "huge.cfg").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("hostname huge\n", f);
    std::fclose(f);
    fs::resize_file(dir / "huge.cfg", kMaxConfigBytes + 1);
    const struct {
        const char *file;
        const char *error;
    } cases[] = {
        {"pipe.cfg", "a named pipe, not a regular file"},
        {"huge.cfg", "the file is larger than the import reads (64 MB)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        std::string text = "left over", error;
        EXPECT_FALSE(read_config_file((dir / c.file).c_str(), kMaxConfigBytes, text, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(text.empty());
    }
    fs::remove_all(dir);
}

} // namespace
