// End to end: the built `pellarin import` over whole networks of configuration files -- the
// example networks in examples/ and the sample networks in ../shared/samples (read in place,
// skipped when absent) -- and what the run leaves: exit status, no sanitizer report, the timing
// messages, the import summary with its device counts and skipped files, and the saved project:
// one node per device under "Imported Network" with its import information and interface rows,
// the protocol rows of the examples, and exactly the links the configurations' shared subnets
// call for.
//
// Most expectations are derived from the configuration files themselves by a small reader of
// this test (hostname, interfaces, addresses, shutdown, description, mtu), so every network is
// checked the same way; the example networks add hand-written tables of protocol rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/e2e_import.h"
#include "support/project_file.h"
#include "support/shared_data.h"
#include "support/shell_text.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test_support::quoted;
using test_support::read_file;

/* A fresh folder for one run, removed afterwards. */
class TempDir {
public:
    explicit TempDir(const std::string &name) {
        path_ = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

/* Runs `pellarin import --both DIR --subfolders --project PROJECT` in `work`, with `options`
 * (such as "--mode merge") added. */
RunResult run_import(const fs::path &dir, const fs::path &project, const fs::path &work, const std::string &options = "") {
    /* Sanitizer reports of the command go to its stderr whatever the caller's options say, and
     * a leak or overrun also fails its exit status. */
    const std::string sanitizers = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=stderr:detect_leaks=1:exitcode=23\" "
                                   "UBSAN_OPTIONS=\"${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=stderr:print_stacktrace=1\" ";
    const std::string cmd = "cd " + quoted(work.string()) + " && " + sanitizers + quoted(PELLARIN_E2E_BIN) + " import --both " +
                            quoted(dir.string()) + " --subfolders " + options + " --project " + quoted(project.string()) + " >" +
                            quoted((work / "stdout.txt").string()) + " 2>" + quoted((work / "stderr.txt").string());
    RunResult r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(work / "stdout.txt");
    r.err = read_file(work / "stderr.txt");
    return r;
}

/* `pellarin import --both DIR --subfolders OPTIONS`, run once for all the tests that ask for it
 * (support/shared_run.h); `read` is given the run and the folder it left, which it only reads. */
void shared_import(const fs::path &dir, const std::string &options,
                   const std::function<void(const RunResult &, const fs::path &)> &read) {
    test_support::ImportSteps steps;
    steps.shared = true;
    steps.after = [&read](const fs::path &work, test_support::ImportRun &r) { read(RunResult{r.status, r.out, r.err}, work); };
    const std::string args = "--both " + quoted(dir.string()) + " --subfolders" + (options.empty() ? "" : " " + options);
    test_support::import_run(PELLARIN_E2E_BIN, "shared", args, steps);
}

/* Sum of the integers captured by `re`'s first group over the whole text. */
int sum_of(const std::string &text, const std::regex &re) {
    int sum = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

int count_of(const std::string &text, const std::regex &re) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

/* Regular files below `dir`, at any depth, in name order. */
std::vector<fs::path> files_below(const fs::path &dir) {
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

fs::path source_dir() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? fs::path(src) : fs::path(PELLARIN_TEST_SOURCE_DIR);
}

/* ------------------------------------------------------------------------------------------ */
/* What the configuration files say: a small reader of the IOS and JunOS statements the checks  */
/* need, independent of the plugins.                                                             */

bool parse_dotted(const std::string &text, uint32_t *out) {
    unsigned a, b, c, d;
    char extra;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4 || a > 255 || b > 255 || c > 255 || d > 255)
        return false;
    *out = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

std::string dotted(uint32_t v) {
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
           std::to_string(v & 255);
}

uint32_t mask_of(int len) { return len <= 0 ? 0 : (len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1)); }

int prefix_of(uint32_t mask) {
    int n = 0;
    while (n < 32 && (mask & (0x80000000u >> n))) ++n;
    return n;
}

struct Address {
    uint32_t value = 0;
    int len = 0;
};

struct ConfigIntf {
    std::string name;
    bool physical = true; /* a row of its own in "Interface Information" */
    bool logical = false; /* a subinterface, a non-zero unit or an aggregate */
    bool loopback = false;
    bool shutdown = false;
    bool vlan_tagged = false;   /* a JunOS unit with a VLAN id */
    bool unit_disabled = false; /* JunOS: the folded unit 0 is disabled, the interface is not */
    std::optional<std::string> description;
    int mtu = -1;
    std::vector<Address> addresses; /* primary first */
    std::vector<Address> secondaries;
};

struct ConfigDevice {
    std::string file;
    std::string vendor; /* "Cisco Systems" or "Juniper Networks" */
    std::string host;
    std::vector<ConfigIntf> intfs;
    std::map<std::string, size_t> index;

    ConfigIntf &intf(const std::string &name) {
        auto it = index.find(name);
        if (it != index.end()) return intfs[it->second];
        index.emplace(name, intfs.size());
        intfs.push_back(ConfigIntf{});
        intfs.back().name = name;
        return intfs.back();
    }
};

std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string unquote(std::string s) {
    while (!s.empty() && (s.back() == ';' || s.back() == ' ')) s.pop_back();
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

bool starts_with_ci(const std::string &s, const char *prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

void classify_cisco(ConfigIntf &i) {
    i.loopback = starts_with_ci(i.name, "loopback");
    const bool sub = i.name.find('.') != std::string::npos;
    const bool aggregate = starts_with_ci(i.name, "port-channel");
    i.logical = sub || aggregate;
    i.physical = !sub && !aggregate && !i.loopback && !starts_with_ci(i.name, "tunnel") && !starts_with_ci(i.name, "vlan") &&
                 !starts_with_ci(i.name, "null") && !starts_with_ci(i.name, "bvi") && !starts_with_ci(i.name, "dialer") &&
                 !starts_with_ci(i.name, "virtual");
}

ConfigDevice read_cisco(const std::string &text) {
    ConfigDevice dev;
    dev.vendor = "Cisco Systems";
    std::istringstream in(text);
    ConfigIntf *cur = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        if (!indented) {
            cur = nullptr;
            if (w.size() >= 2 && w[0] == "hostname") dev.host = w[1];
            if (w.size() >= 2 && w[0] == "interface") {
                cur = &dev.intf(w[1]);
                classify_cisco(*cur);
            }
            continue;
        }
        if (!cur || w.empty()) continue;
        uint32_t a, m;
        /* IOS "ip address", IOS-XR "ipv4 address" */
        if (w.size() >= 4 && (w[0] == "ip" || w[0] == "ipv4") && w[1] == "address" && parse_dotted(w[2], &a) &&
            parse_dotted(w[3], &m)) {
            const Address addr{a, prefix_of(m)};
            if (w.size() >= 5 && w[4] == "secondary") cur->secondaries.push_back(addr);
            else cur->addresses.insert(cur->addresses.begin(), addr); /* a later primary replaces */
        } else if (w[0] == "shutdown" && w.size() == 1) {
            cur->shutdown = true;
        } else if (w[0] == "description") {
            const size_t at = line.find("description") + std::string("description").size();
            std::string d = line.substr(at);
            d.erase(0, d.find_first_not_of(' '));
            cur->description = d;
        } else if (w[0] == "mtu" && w.size() == 2) {
            cur->mtu = std::stoi(w[1]);
        }
    }
    return dev;
}

void classify_junos(ConfigIntf &i, bool unit) {
    i.loopback = starts_with_ci(i.name, "lo");
    const bool aggregate = starts_with_ci(i.name, "ae") || starts_with_ci(i.name, "reth");
    i.logical = unit || aggregate;
    i.physical = !unit && !aggregate && !i.loopback && i.name.find('-') != std::string::npos;
}

/* JunOS interfaces while reading: the physical one by its name, a unit as "<physical>.<unit>";
 * `fold_junos_units` then gives unit 0 the physical name where the plugins do. */
ConfigIntf &junos_intf(ConfigDevice &dev, const std::string &physical, const std::string &unit) {
    ConfigIntf &i = dev.intf(unit.empty() ? physical : physical + "." + unit);
    classify_junos(i, !unit.empty());
    return i;
}

/* Unit 0 without a VLAN id is the physical interface itself ("ge-0/0/0" for "ge-0/0/0.0");
 * a tagged unit 0 stays a subinterface of its own name. */
void fold_junos_units(ConfigDevice &dev) {
    std::vector<ConfigIntf> kept;
    std::map<std::string, ConfigIntf> zero;
    for (ConfigIntf &i : dev.intfs) {
        const size_t dot = i.name.rfind('.');
        if (dot != std::string::npos && i.name.substr(dot) == ".0" && !i.vlan_tagged)
            zero.emplace(i.name.substr(0, dot), std::move(i));
        else kept.push_back(std::move(i));
    }
    for (ConfigIntf &i : kept) {
        auto z = zero.find(i.name);
        if (z == zero.end()) continue;
        i.addresses = z->second.addresses;
        if (z->second.shutdown) i.unit_disabled = true;
    }
    dev.intfs = std::move(kept);
    dev.index.clear();
    for (size_t k = 0; k < dev.intfs.size(); ++k) dev.index.emplace(dev.intfs[k].name, k);
}

void junos_address(ConfigIntf &i, const std::string &text, bool primary) {
    const size_t slash = text.find('/');
    uint32_t a;
    if (slash == std::string::npos || !parse_dotted(text.substr(0, slash), &a)) return;
    const Address addr{a, std::atoi(text.c_str() + slash + 1)};
    /* An address block's own statements ("primary;") name the address again. */
    auto same = [&](const Address &x) { return x.value == addr.value && x.len == addr.len; };
    i.addresses.erase(std::remove_if(i.addresses.begin(), i.addresses.end(), same), i.addresses.end());
    if (primary) i.addresses.insert(i.addresses.begin(), addr);
    else i.addresses.push_back(addr);
}

/* One JunOS statement, as the words after "set" or as the path of enclosing blocks plus the
 * statement's own words. */
void junos_statement(ConfigDevice &dev, const std::vector<std::string> &w) {
    if (w.size() >= 3 && w[0] == "system" && w[1] == "host-name") {
        dev.host = unquote(w[2]);
        return;
    }
    if (w.size() < 3 || w[0] != "interfaces") return;
    const std::string &phys = w[1];
    if (w[2] == "unit" && w.size() >= 4) {
        const std::string unit = w[3];
        /* units show up at all: the physical interface exists too */
        junos_intf(dev, phys, "");
        ConfigIntf &u = junos_intf(dev, phys, unit);
        if (w.size() >= 5 && w[4] == "vlan-id") u.vlan_tagged = true;
        if (w.size() >= 5 && w[4] == "disable") u.shutdown = true;
        if (w.size() >= 7 && w[4] == "family" && w[5] == "inet" && w[6] == "address" && w.size() >= 8)
            junos_address(u, unquote(w[7]), std::find(w.begin() + 8, w.end(), "primary") != w.end());
        return;
    }
    ConfigIntf &i = junos_intf(dev, phys, "");
    if (w[2] == "disable") i.shutdown = true;
    else if (w[2] == "description" && w.size() >= 4) {
        std::string d;
        for (size_t k = 3; k < w.size(); ++k) d += (k > 3 ? " " : "") + w[k];
        i.description = unquote(d);
    } else if (w[2] == "mtu" && w.size() >= 4) i.mtu = std::atoi(w[3].c_str());
}

ConfigDevice read_junos(const std::string &text) {
    ConfigDevice dev;
    dev.vendor = "Juniper Networks";
    std::istringstream in(text);
    std::vector<std::vector<std::string>> path; /* words of the enclosing block headers */
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> w = words(line);
        if (w[0] == "set") {
            junos_statement(dev, std::vector<std::string>(w.begin() + 1, w.end()));
            continue;
        }
        if (w[0] == "}") {
            if (!path.empty()) path.pop_back();
            continue;
        }
        const bool opens = w.back() == "{";
        if (opens) w.pop_back();
        else if (!w.back().empty() && w.back().back() == ';') w.back().pop_back();
        if (!w.empty() && w[0].rfind("inactive:", 0) == 0) continue;
        std::vector<std::string> full;
        for (const auto &p : path) full.insert(full.end(), p.begin(), p.end());
        full.insert(full.end(), w.begin(), w.end());
        junos_statement(dev, full);
        if (opens) path.push_back(w);
    }
    fold_junos_units(dev);
    return dev;
}

/* A device of either vendor, told apart by its text: JunOS has "set" statements or blocks. */
/* A saved show-command listing beside the configurations: no device of its own, neither imported
 * nor skipped. */
bool listing_file(const fs::path &file) {
    const std::string text = read_file(file);
    return std::regex_search(text, std::regex("(^|\\n)[A-Za-z0-9@._-]+[#>] ?(sh|show) ")) ||
           text.find("Gateway of last resort") != std::string::npos;
}

ConfigDevice read_config(const fs::path &file) {
    const std::string text = read_file(file);
    const bool junos = std::regex_search(text, std::regex("(^|\\n)set (system|interfaces) ")) ||
                       std::regex_search(text, std::regex("(^|\\n)(system|interfaces) \\{"));
    ConfigDevice dev = junos ? read_junos(text) : read_cisco(text);
    dev.file = file.filename().string();
    return dev;
}

/* A link as "node\tport" of both ends, the smaller first; a LAN member's far end is the
 * inferred switch, named after the subnet, any port. */
using LinkKey = std::pair<std::string, std::string>;

LinkKey link_key(std::string a, std::string b) {
    if (b < a) std::swap(a, b);
    return {a, b};
}

std::string lan_name(uint32_t network, int len) {
    std::string n = dotted(network);
    std::replace(n.begin(), n.end(), '.', '_');
    return n + "/" + std::to_string(len);
}

struct ExpectedLink {
    bool logical = false; /* an end is a subinterface or an aggregate */
};

/* The links the shared subnets call for: interfaces that are up, not loopbacks, with a primary
 * address in a subnet wider than a host; two of them on different devices make a point-to-point
 * link, more make a LAN around an inferred switch. */
std::map<LinkKey, ExpectedLink> expected_links(const std::vector<ConfigDevice> &devices) {
    struct Member {
        std::string node, port;
        bool logical;
    };
    std::map<std::pair<uint32_t, int>, std::vector<Member>> subnets;
    for (const ConfigDevice &d : devices)
        for (const ConfigIntf &i : d.intfs) {
            if (i.shutdown || i.unit_disabled || i.loopback || i.addresses.empty()) continue;
            const Address &a = i.addresses.front();
            if (a.len <= 0 || a.len >= 32 || a.value == 0) continue;
            subnets[{a.value & mask_of(a.len), a.len}].push_back({d.host, i.name, i.logical});
        }
    std::map<LinkKey, ExpectedLink> out;
    for (const auto &[subnet, members] : subnets) {
        if (members.size() == 2) {
            if (members[0].node != members[1].node)
                out[link_key(members[0].node + '\t' + members[0].port, members[1].node + '\t' + members[1].port)] =
                    ExpectedLink{members[0].logical || members[1].logical};
        } else if (members.size() > 2) {
            for (const Member &m : members)
                out[link_key(m.node + '\t' + m.port, lan_name(subnet.first, subnet.second) + "\t*")] = ExpectedLink{m.logical};
        }
    }
    return out;
}

/* ------------------------------------------------------------------------------------------ */
/* One import of a network, run once per test process and shared by the tests that read it.    */

struct Import {
    bool ok = false;
    RunResult run;
    std::string summary;
    json model;
    std::vector<ConfigDevice> devices; /* read from the configuration files */
    int files = 0;
};

/* The summaries a run left in `work` and the project it saved, into `imp`. */
void read_outcome(Import &imp, const fs::path &work, const fs::path &project) {
    for (const auto &entry : fs::directory_iterator(work))
        if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
            imp.summary += read_file(entry.path()) + '\f';
    const bool saved = fs::exists(project);
    if (saved) imp.model = test_support::project_json_file(project);
    imp.ok = imp.run.status == 0 && saved && !imp.model.is_discarded() && imp.model.contains("nodes");
}

const Import &imported(const fs::path &dir, const std::string &name) {
    static std::map<std::string, Import> cache;
    auto hit = cache.find(name);
    if (hit != cache.end()) return hit->second;
    Import &imp = cache[name];
    for (const fs::path &file : files_below(dir)) {
        if (listing_file(file)) continue;
        ++imp.files;
        imp.devices.push_back(read_config(file));
    }
    shared_import(dir, "", [&imp](const RunResult &run, const fs::path &work) {
        imp.run = run;
        read_outcome(imp, work, work / "project.json");
    });
    return imp;
}

std::string run_trace(const Import &imp) {
    const std::string &err = imp.run.err;
    return "stdout:\n" + imp.run.out + "\nstderr (tail):\n" + err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
}

/* The node named `name`, or null. */
const json *node_named(const json &model, const std::string &name) {
    for (const json &node : model["nodes"])
        if (node.value("name", "") == name) return &node;
    return nullptr;
}

/* Row `row` of `table` of the node's only "IP Routing Parameters" row (or of another
 * parameters compound), found by its "Name". */
const json *row_named(const json &node, const char *compound, const char *table, const std::string &name,
                      const char *key = "Name") {
    const json &attrs = node["attributes"];
    if (!attrs.contains(compound) || attrs[compound].empty()) return nullptr;
    const json &top = attrs[compound][0];
    if (!top.contains(table)) return nullptr;
    for (const json &row : top[table])
        if (row.value(key, "") == name) return &row;
    return nullptr;
}

const json &interface_rows(const json &node) {
    static const json empty = json::array();
    const json &attrs = node["attributes"];
    if (!attrs.contains("IP Routing Parameters") || attrs["IP Routing Parameters"].empty()) return empty;
    const json &ip = attrs["IP Routing Parameters"][0];
    return ip.contains("Interface Information") ? ip["Interface Information"] : empty;
}

int ip_mtu(const json &row) {
    if (!row.contains("Protocol MTUs")) return -1;
    for (const json &m : row["Protocol MTUs"])
        if (m.value("Protocol", "") == "IP") return m.value("MTU", -1);
    return -1;
}

/* The run itself, the summary and the nodes: what every network must show. */
void check_run_and_nodes(const Import &imp, int expect_skipped) {
    ASSERT_TRUE(imp.ok) << "status " << imp.run.status;
    /* A sanitizer report (leak, overrun, undefined behaviour) of the command fails the run. */
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));

    /* The summary file, in the project's folder, with the device counts and skipped files. */
    ASSERT_EQ(count_of(imp.summary, std::regex("\f")), 1) << "one summary file";
    const int imported = sum_of(imp.summary, std::regex("Total files imported:\\s*(\\d+)"));
    const int skipped = sum_of(imp.summary, std::regex("Total files skipped:\\s*(\\d+)"));
    const int created = sum_of(
        imp.summary, std::regex("\\t(?:Routers?|Catalyst switch(?:es)?|Multilayer switch(?:es)?|Switch(?:es)?|PIX firewalls?)"
                                ":\\s*(\\d+)"));
    EXPECT_GT(imported, 0);
    EXPECT_EQ(imported + skipped, imp.files);
    if (expect_skipped >= 0) {
        EXPECT_EQ(skipped, expect_skipped);
    }
    EXPECT_EQ(count_of(imp.summary, std::regex("\\nFile name:\\t")), skipped) << "one entry per skipped file";
    EXPECT_EQ(created, imported);

    /* "Imported Network" holds the nodes. */
    const json &model = imp.model;
    ASSERT_TRUE(model.contains("subnets"));
    int imported_network = -1;
    for (size_t i = 0; i < model["subnets"].size(); ++i)
        if (model["subnets"][i].value("name", "") == "Imported Network" && imported_network < 0)
            imported_network = static_cast<int>(i);
    ASSERT_EQ(imported_network, 0) << "\"Imported Network\" first among the subnets";

    const json &nodes = model["nodes"];
    EXPECT_NE(imp.run.out.find("(" + std::to_string(nodes.size()) + " node"), std::string::npos);
    /* Devices become nodes with import information; the network construction may add others
     * (inferred switches), which have none. */
    int device_nodes = 0;
    std::set<std::string> names;
    for (const json &node : nodes) {
        const std::string node_name = node.value("name", "");
        SCOPED_TRACE(node_name);
        EXPECT_TRUE(names.insert(node_name).second) << "node names are unique";
        EXPECT_EQ(node.value("subnet", -1), imported_network);
        const json &attrs = node["attributes"];
        if (!attrs.contains("Import Information")) {
            const std::string model = node.value("model", "");
            EXPECT_TRUE(model == "switch" || model == "cloud") << "only inferred switches and clouds lack import information";
            continue;
        }
        ++device_nodes;
        ASSERT_EQ(attrs["Import Information"].size(), 1u);
        const json &info = attrs["Import Information"][0];
        const std::string vendor = info.value("Vendor", "");
        EXPECT_TRUE(vendor == "Cisco Systems" || vendor == "Juniper Networks") << vendor;
        ASSERT_TRUE(info.contains("Files"));
        ASSERT_GE(info["Files"].size(), 1u);
        EXPECT_FALSE(info["Files"][0].value("File", "").empty());
        /* A switch holds its ports in its switch tables, not in router interface rows. */
        if (node.value("model", "") == "switch") {
            ASSERT_TRUE(attrs.contains("Switch Port Information"));
            EXPECT_GE(attrs["Switch Port Information"].size(), 1u) << "at least one switch port row";
            continue;
        }
        ASSERT_TRUE(attrs.contains("IP Routing Parameters"));
        ASSERT_EQ(attrs["IP Routing Parameters"].size(), 1u);
        const json &rows = interface_rows(node);
        EXPECT_GE(rows.size(), 1u) << "at least one interface row";
        for (const json &row : rows) EXPECT_FALSE(row.value("Name", "").empty());
    }
    EXPECT_EQ(device_nodes, imported) << "one node per imported device";
}

/* Each device of the configuration files: its node, the import information (vendor, file) and
 * one "Interface Information" row per physical interface with name, status, MTU, description
 * and addresses as the file gives them. */
void check_devices_against_configs(const Import &imp) {
    ASSERT_TRUE(imp.ok);
    for (const ConfigDevice &dev : imp.devices) {
        SCOPED_TRACE(dev.file + " (" + dev.host + ")");
        ASSERT_FALSE(dev.host.empty()) << "the test's reader found no host name";
        const json *node = node_named(imp.model, dev.host);
        ASSERT_NE(node, nullptr) << "no node for the device";
        const json &attrs = (*node)["attributes"];
        ASSERT_TRUE(attrs.contains("Import Information"));
        const json &info = attrs["Import Information"][0];
        EXPECT_EQ(info.value("Vendor", ""), dev.vendor);
        ASSERT_TRUE(info.contains("Files"));
        /* One configuration row; a saved route listing adds a "Forwarding Table" row, and the
         * files of saved listings a "Show Listings" row each. */
        std::vector<std::string> config_files;
        for (const json &f : info["Files"])
            if (f.value("Type", "") != "Forwarding Table" && f.value("Type", "") != "Show Listings")
                config_files.push_back(f.value("File", ""));
        EXPECT_EQ(config_files, std::vector<std::string>{dev.file});

        /* Switch ports: a "Switch Port Information" row each, with the file's description; a
         * switch has no interface rows, a router-switch none for its switch ports. */
        std::set<std::string> switch_ports;
        if (attrs.contains("Switch Port Information"))
            for (const json &port : attrs["Switch Port Information"]) switch_ports.insert(port.value("Port Name", ""));
        for (const ConfigIntf &i : dev.intfs) {
            if (!switch_ports.count(i.name) || !i.description) continue;
            for (const json &port : attrs["Switch Port Information"])
                if (port.value("Port Name", "") == i.name) {
                    EXPECT_EQ(port.value("Description", ""), *i.description) << i.name;
                }
        }
        if ((*node).value("model", "") == "switch") {
            EXPECT_FALSE(switch_ports.empty()) << "a switch with switch ports";
            continue;
        }
        const json &rows = interface_rows(*node);
        std::map<std::string, int> row_count;
        for (const json &row : rows) ++row_count[row.value("Name", "")];
        size_t physical = 0;
        for (const ConfigIntf &i : dev.intfs) {
            if (!i.physical || switch_ports.count(i.name)) continue;
            ++physical;
            SCOPED_TRACE(i.name);
            EXPECT_EQ(row_count[i.name], 1) << "one row per physical interface";
            const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", i.name);
            if (!row) continue;
            EXPECT_EQ(row->value("Status", ""), i.shutdown ? "Shutdown" : "Active");
            /* The interface's MTU (the model's 1500 unless set); the IP protocol MTU row is there. */
            EXPECT_EQ(row->value("MTU", 1500), i.mtu > 0 ? i.mtu : 1500);
            EXPECT_GT(ip_mtu(*row), 0);
            if (i.description) {
                EXPECT_EQ(row->value("Description", ""), *i.description);
            } else {
                EXPECT_FALSE(row->contains("Description")) << row->value("Description", "");
            }
            if (i.addresses.empty()) {
                EXPECT_EQ(row->value("Address", ""), "No IP Address");
            } else {
                EXPECT_EQ(row->value("Address", ""), dotted(i.addresses.front().value));
                EXPECT_EQ(row->value("Subnet Mask", ""), dotted(mask_of(i.addresses.front().len)));
            }
            std::vector<std::string> want, got;
            for (const Address &a : i.secondaries) want.push_back(dotted(a.value) + "/" + dotted(mask_of(a.len)));
            if (row->contains("Secondary Address Information"))
                for (const json &s : (*row)["Secondary Address Information"])
                    got.push_back(s.value("Address", "") + "/" + s.value("Subnet Mask", ""));
            EXPECT_EQ(got, want) << "secondary addresses";
            const std::string protocols = row->value("Routing Protocol(s)", "");
            EXPECT_TRUE(std::regex_match(protocols, std::regex("None|((IGRP|EIGRP|RIP|OSPF|IS-IS)(,|$))+"))) << protocols;
        }
        EXPECT_EQ(rows.size(), physical) << "no row for an interface the file doesn't have";
    }
}

/* The links: exactly the expected set, each once, both ends on the right node and port.
 * `logical_required`: whether links over subinterfaces and aggregates must be there too. */
void check_links(const Import &imp, bool logical_required, std::vector<std::string> *pending = nullptr) {
    ASSERT_TRUE(imp.ok);
    const std::map<LinkKey, ExpectedLink> want = expected_links(imp.devices);
    std::map<LinkKey, int> got;
    /* Links to the ports of imported switches come from the ports' descriptions (checked by the
     * switch end-to-end tests); a router interface on one reaches its subnets through the
     * switches, so its subnet links are not called for. */
    std::set<std::string> on_switch_port;
    ASSERT_TRUE(imp.model.contains("links"));
    for (const json &link : imp.model["links"]) {
        bool layer2 = false;
        for (const json &end : link["ends"])
            if (const json *node = node_named(imp.model, end.value("name", "")))
                layer2 = layer2 || ((*node)["attributes"].contains("Import Information") &&
                                    (*node)["attributes"].contains("Switch Port Information") &&
                                    !(*node)["attributes"].contains("IP Routing Parameters"));
        if (layer2)
            for (const json &end : link["ends"]) on_switch_port.insert(end.value("name", "") + '\t' + end.value("port", ""));
    }
    auto through_switch = [&](const std::string &end) {
        return on_switch_port.count(end.substr(0, end.find('.', end.find('\t')))) > 0;
    };
    for (const json &link : imp.model["links"]) {
        ASSERT_EQ(link["ends"].size(), 2u);
        if (through_switch(link["ends"][0].value("name", "") + '\t' + link["ends"][0].value("port", "")) &&
            through_switch(link["ends"][1].value("name", "") + '\t' + link["ends"][1].value("port", "")))
            continue;
        std::string ends[2];
        for (int e = 0; e < 2; ++e) {
            const json &end = link["ends"][e];
            const json *node = node_named(imp.model, end.value("name", ""));
            ASSERT_NE(node, nullptr) << link.value("name", "");
            /* A switch's ports are its own ("pt_N"); a device's port is the interface's name. */
            const bool is_switch = !(*node)["attributes"].contains("Import Information");
            ends[e] = end.value("name", "") + '\t' + (is_switch ? std::string("*") : end.value("port", ""));
        }
        ++got[link_key(ends[0], ends[1])];
    }
    for (const auto &[key, count] : got) {
        SCOPED_TRACE(key.first + " <-> " + key.second);
        EXPECT_EQ(count, 1) << "each link once";
        EXPECT_TRUE(want.count(key)) << "a link the configurations don't call for";
    }
    for (const auto &[key, info] : want) {
        if (got.count(key) || (through_switch(key.first) && through_switch(key.second))) continue;
        if (info.logical && !logical_required) {
            if (pending) pending->push_back(key.first + " <-> " + key.second);
            continue;
        }
        ADD_FAILURE() << "missing link " << key.first << " <-> " << key.second;
    }
}

/* The message window's progress and timing lines, in the order the import posts them. */
void check_timing_messages(const Import &imp) {
    const std::string &err = imp.run.err;
    const std::vector<std::string> patterns = {
        "\\[Info\\] DCI: Starting Import on \\S+-scenario\\n",
        "\\[Info\\] DCI: Parsing for cisco took (less than 1s|\\d+s|\\d+m \\d+s)\\n",
        "\\[Info\\] DCI: Parsing for juniper took (less than 1s|\\d+s|\\d+m \\d+s)\\n",
        "\\[Info\\] DCI: Node import using Incr Import took (less than 1s|\\d+s|\\d+m \\d+s)\\n",
        "\\[Info\\] DCI: Setting attributes took (less than 1s|\\d+s|\\d+m \\d+s)\\n",
        "\\[Info\\] DCI: Layout of subnet\\(s\\) took (less than 1s|\\d+s|\\d+m \\d+s)\\n",
        "\\[Info\\] DCI: Completed Import in (\\d+s|\\d+m \\d+s)\\n",
    };
    size_t from = 0;
    for (const std::string &p : patterns) {
        SCOPED_TRACE(p);
        std::smatch m;
        const std::string rest = err.substr(from);
        ASSERT_TRUE(std::regex_search(rest, m, std::regex(p))) << "missing or out of order";
        EXPECT_EQ(count_of(err, std::regex(p)), 1) << "posted once";
        from += static_cast<size_t>(m.position(0) + m.length(0));
    }
}

/* Links over subinterfaces and aggregate interfaces need the rows of those kinds to carry their
 * addresses. They are required; PELLARIN_E2E_LOGICAL_LINKS=0 only lists the missing ones (for a
 * tree whose subinterface or aggregate writers are being reworked). */
bool logical_links_required() {
    const char *v = std::getenv("PELLARIN_E2E_LOGICAL_LINKS");
    return v == nullptr || std::string(v) != "0";
}

const Import &example(const std::string &network) {
    const fs::path dir = source_dir() / "examples" / network;
    return imported(dir, network);
}

std::vector<fs::path> sample_networks(const fs::path &samples) {
    std::vector<fs::path> networks;
    for (const auto &entry : fs::directory_iterator(samples))
        if (fs::is_directory(entry.path() / "configs")) networks.push_back(entry.path());
    std::sort(networks.begin(), networks.end());
    return networks;
}

} // namespace

// The test's own reader of the configurations, on the statements it relies on.
TEST(ImportE2EReader, ReadsBothVendorsAndDerivesLinks) {
    const ConfigDevice ios = read_cisco("hostname r1\n"
                                        "interface GigabitEthernet0/0\n"
                                        " description To  r2 \n"
                                        " mtu 9000\n"
                                        " ip address 10.0.0.1 255.255.255.252\n"
                                        " ip address 10.0.9.1 255.255.255.0 secondary\n"
                                        "!\n"
                                        "interface GigabitEthernet0/0.5\n"
                                        " ip address 10.5.0.1 255.255.255.0\n"
                                        "interface Loopback0\n"
                                        " ip address 1.1.1.1 255.255.255.255\n"
                                        "interface Serial0/0\n"
                                        " no ip address\n"
                                        " shutdown\n");
    EXPECT_EQ(ios.host, "r1");
    ASSERT_EQ(ios.intfs.size(), 4u);
    EXPECT_EQ(*ios.intfs[0].description, "To  r2 ");
    EXPECT_EQ(ios.intfs[0].mtu, 9000);
    ASSERT_EQ(ios.intfs[0].addresses.size(), 1u);
    EXPECT_EQ(ios.intfs[0].addresses[0].len, 30);
    ASSERT_EQ(ios.intfs[0].secondaries.size(), 1u);
    EXPECT_TRUE(ios.intfs[1].logical);
    EXPECT_FALSE(ios.intfs[1].physical);
    EXPECT_TRUE(ios.intfs[2].loopback);
    EXPECT_TRUE(ios.intfs[3].shutdown);
    EXPECT_TRUE(ios.intfs[3].addresses.empty());

    const ConfigDevice set = read_junos("set system host-name r2\n"
                                        "set interfaces ge-0/0/0 unit 0  family inet address 10.0.0.2/30\n"
                                        "set interfaces ge-0/0/0 description \"To r1\"\n"
                                        "set interfaces ge-0/0/1 disable\n"
                                        "set interfaces ge-0/0/2 unit 5 family inet address 10.5.0.2/24\n"
                                        "set interfaces ae0 unit 0 family inet address 10.6.0.2/31\n"
                                        "set interfaces ae1 unit 0 family inet address 10.8.0.2/31\n"
                                        "set interfaces ae1 unit 0 vlan-id 100\n");
    const ConfigDevice curly = read_junos("system {\n    host-name r3;\n}\n"
                                          "interfaces {\n"
                                          "    ge-0/0/0 {\n        description \"LAN\";\n        mtu 9192;\n"
                                          "        unit 0 {\n            family inet {\n"
                                          "                address 10.9.9.3/24;\n            }\n        }\n    }\n"
                                          "    xe-0/0/1 {\n        disable;\n        unit 7 {\n"
                                          "            family inet {\n                address 10.7.0.3/24 {\n"
                                          "                    primary;\n                }\n            }\n"
                                          "        }\n    }\n}\n");
    EXPECT_EQ(set.host, "r2");
    EXPECT_EQ(curly.host, "r3");
    std::map<std::string, ConfigIntf> s, c;
    for (const auto &i : set.intfs) s[i.name] = i;
    for (const auto &i : curly.intfs) c[i.name] = i;
    ASSERT_TRUE(s.count("ge-0/0/0") && s.count("ge-0/0/1") && s.count("ge-0/0/2.5") && s.count("ae0"));
    EXPECT_EQ(s["ge-0/0/0"].addresses.size(), 1u);
    EXPECT_EQ(*s["ge-0/0/0"].description, "To r1");
    EXPECT_TRUE(s["ge-0/0/1"].shutdown);
    EXPECT_TRUE(s["ge-0/0/2"].physical);
    EXPECT_TRUE(s["ge-0/0/2.5"].logical);
    EXPECT_TRUE(s["ae0"].logical);
    EXPECT_FALSE(s["ae0"].physical);
    EXPECT_EQ(s["ae0"].addresses.size(), 1u) << "untagged unit 0 is the interface itself";
    EXPECT_FALSE(s.count("ae0.0"));
    ASSERT_TRUE(s.count("ae1.0")) << "a tagged unit 0 keeps its own name";
    EXPECT_EQ(s["ae1.0"].addresses.size(), 1u);
    EXPECT_TRUE(s["ae1"].addresses.empty());
    ASSERT_TRUE(c.count("ge-0/0/0") && c.count("xe-0/0/1") && c.count("xe-0/0/1.7"));
    EXPECT_EQ(*c["ge-0/0/0"].description, "LAN");
    EXPECT_EQ(c["ge-0/0/0"].mtu, 9192);
    ASSERT_EQ(c["ge-0/0/0"].addresses.size(), 1u);
    EXPECT_EQ(dotted(c["ge-0/0/0"].addresses[0].value), "10.9.9.3");
    EXPECT_TRUE(c["xe-0/0/1"].shutdown);
    EXPECT_EQ(c["xe-0/0/1.7"].addresses.size(), 1u);

    /* r1-r2 share a /30; 10.5.0.0/24 is shared by a subinterface and a unit; r3's LAN is alone. */
    const auto links = expected_links({ios, set, curly});
    ASSERT_EQ(links.size(), 2u);
    EXPECT_TRUE(links.count(link_key("r1\tGigabitEthernet0/0", "r2\tge-0/0/0")));
    ASSERT_TRUE(links.count(link_key("r1\tGigabitEthernet0/0.5", "r2\tge-0/0/2.5")));
    EXPECT_TRUE(links.at(link_key("r1\tGigabitEthernet0/0.5", "r2\tge-0/0/2.5")).logical);

    /* Three on one subnet: a LAN around the inferred switch. */
    ConfigDevice x = read_cisco("hostname x\ninterface Ethernet0\n ip address 10.5.0.3 255.255.255.0\n");
    const auto lan = expected_links({ios, set, x});
    EXPECT_TRUE(lan.count(link_key("r1\tGigabitEthernet0/0.5", "10_5_0_0/24\t*")));
    EXPECT_TRUE(lan.count(link_key("x\tEthernet0", "10_5_0_0/24\t*")));
}

// The example networks: every file a configuration of its vendor folder, none skipped; nodes,
// rows and links as the files say; the timing messages of the run.
TEST(ImportE2E, ExampleNetworks) {
    for (const char *network : {"branch-wan", "metro-ring", "qos-edge", "multicast-campus", "mgmt-site"}) {
        SCOPED_TRACE(network);
        const fs::path dir = source_dir() / "examples" / network;
        ASSERT_TRUE(fs::is_directory(dir / "cisco"));
        ASSERT_TRUE(fs::is_directory(dir / "juniper"));
        const Import &imp = example(network);
        SCOPED_TRACE(run_trace(imp));
        check_run_and_nodes(imp, 0);
        check_devices_against_configs(imp);
        check_links(imp, true);
        check_timing_messages(imp);
        EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
        EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "a clean import posts no warning";
    }
}

// branch-wan in detail: per-vendor summary counts, the links, the interface rows' protocol
// lists and the OSPF, EIGRP and HSRP rows as configured.
TEST(ImportE2E, BranchWanRowsAndLinks) {
    const Import &imp = example("branch-wan");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Cisco Devices\\n-+\\n\\nTotal files imported:\\s*4\\n\\n"
                                                          "Devices created:\\n\\tRouters:\\s*4\\n")));
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Juniper Devices\\n-+\\n\\nTotal files imported:\\s*2\\n\\n"
                                                          "Devices created:\\n\\tRouters:\\s*2\\n")));
    EXPECT_EQ(imp.summary.find("Total files skipped"), std::string::npos);

    /* 6 devices and the switch of the head office LAN. */
    EXPECT_EQ(imp.model["nodes"].size(), 7u);
    const json *lan = node_named(imp.model, "10_0_0_0/24");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("model", ""), "switch");

    struct LinkCase {
        const char *a, *pa, *b, *pb;
    };
    const LinkCase links[] = {
        {"branch1", "Serial0/0", "hq-core", "Serial0/0"},          {"branch2", "Serial0/0", "hq-core", "Serial0/1"},
        {"hq-edge", "GigabitEthernet0/1", "isp-a", "ge-0/0/0"},    {"hq-core", "GigabitEthernet0/0", "10_0_0_0/24", nullptr},
        {"hq-edge", "GigabitEthernet0/0", "10_0_0_0/24", nullptr}, {"hq-gw", "ge-0/0/0", "10_0_0_0/24", nullptr},
    };
    ASSERT_EQ(imp.model["links"].size(), std::size(links));
    std::set<std::string> switch_ports;
    for (const LinkCase &c : links) {
        SCOPED_TRACE(std::string(c.a) + " " + c.pa + " <-> " + c.b);
        int found = 0;
        for (const json &link : imp.model["links"]) {
            const json &e = link["ends"];
            for (int first = 0; first < 2; ++first) {
                const json &x = e[first], &y = e[1 - first];
                if (x.value("name", "") != c.a || x.value("port", "") != c.pa || y.value("name", "") != c.b) continue;
                if (c.pb) {
                    EXPECT_EQ(y.value("port", ""), c.pb);
                } else {
                    EXPECT_TRUE(switch_ports.insert(y.value("port", "")).second) << "one switch port per member";
                }
                EXPECT_TRUE(link.value("duplex", false));
                EXPECT_EQ(link["attributes"].value("creation data", ""), "DCI.Inferred");
                ++found;
            }
        }
        EXPECT_EQ(found, 1);
    }

    struct IntfCase {
        const char *node, *intf, *protocols;
    };
    const IntfCase intfs[] = {
        {"hq-core", "GigabitEthernet0/0", "OSPF"},
        {"hq-core", "Serial0/0", "OSPF"},
        {"hq-core", "Serial0/1", "OSPF"},
        {"hq-core", "GigabitEthernet0/2", "None"},
        {"hq-edge", "GigabitEthernet0/0", "OSPF"},
        {"hq-edge", "GigabitEthernet0/1", "None"},
        {"branch1", "Serial0/0", "OSPF"},
        {"branch1", "FastEthernet0/0", "OSPF"},
        {"branch2", "Serial0/0", "OSPF"},
        {"branch2", "FastEthernet0/0", "EIGRP"},
        {"branch2", "GigabitEthernet0/1", "None"},
        {"hq-gw", "ge-0/0/0", "OSPF"},
        {"hq-gw", "ge-0/0/1", "None"},
        {"isp-a", "ge-0/0/0", "None"},
        {"isp-a", "ge-0/0/1", "None"},
    };
    for (const IntfCase &c : intfs) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf);
        const json *node = node_named(imp.model, c.node);
        ASSERT_NE(node, nullptr);
        const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), c.protocols);
    }
    /* The subinterface is listed on its parent's row, not given a row of its own. */
    const json *gi01 =
        row_named(*node_named(imp.model, "branch2"), "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_NE(gi01, nullptr);
    ASSERT_TRUE((*gi01)["Subinterface Information"].is_array());
    ASSERT_EQ((*gi01)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*gi01)["Subinterface Information"][0].value("Name", ""), "GigabitEthernet0/1.100");

    /* OSPF rows: area and process tag from the network statements, cost and passive as set. */
    struct OspfCase {
        const char *node, *intf, *area, *tag;
        int cost; /* -1: no cost cell */
        bool silent;
    };
    const OspfCase ospf[] = {
        {"hq-core", "GigabitEthernet0/0", "0.0.0.0", "1", 10, false},
        {"hq-core", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"hq-core", "Serial0/1", "0.0.0.0", "1", -1, false},
        {"hq-edge", "GigabitEthernet0/0", "0.0.0.0", "1", -1, false},
        {"branch1", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"branch1", "FastEthernet0/0", "0.0.0.1", "1", -1, true},
        {"branch2", "Serial0/0", "0.0.0.0", "1", -1, false},
        {"hq-gw", "ge-0/0/0", "0.0.0.0", nullptr, -1, false},
    };
    for (const OspfCase &c : ospf) {
        SCOPED_TRACE(std::string("OSPF ") + c.node + " " + c.intf);
        const json *row = row_named(*node_named(imp.model, c.node), "OSPF Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Status", ""), "Enabled");
        EXPECT_EQ(row->value("Area ID", ""), c.area);
        if (c.tag) {
            EXPECT_EQ(row->value("Process Tag(s)", ""), c.tag);
        }
        if (c.cost >= 0) {
            EXPECT_EQ(row->value("Cost", -1), c.cost);
        } else {
            EXPECT_FALSE(row->contains("Cost"));
        }
        EXPECT_EQ(row->value("Silent Mode", "Disabled"), c.silent ? "Enabled" : "Disabled");
    }
    /* Interfaces outside every OSPF network keep a bare row (name only, no status). */
    for (const auto &[node, intf] : {std::pair<const char *, const char *>{"hq-core", "GigabitEthernet0/2"},
                                     {"hq-edge", "GigabitEthernet0/1"},
                                     {"branch2", "FastEthernet0/0"},
                                     {"isp-a", "ge-0/0/0"}}) {
        SCOPED_TRACE(std::string("no OSPF ") + node + " " + intf);
        const json *row = row_named(*node_named(imp.model, node), "OSPF Parameters", "Interface Information", intf);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->contains("Status"));
        EXPECT_FALSE(row->contains("Area ID"));
    }

    /* EIGRP AS 100 on branch2's LAN, with its per-AS tables; nowhere else. */
    const json *eigrp =
        row_named(*node_named(imp.model, "branch2"), "EIGRP Parameters", "Interface Information", "FastEthernet0/0");
    ASSERT_NE(eigrp, nullptr);
    EXPECT_EQ(eigrp->value("Status", ""), "Enabled");
    EXPECT_EQ(eigrp->value("AS(es)", ""), "100");
    ASSERT_TRUE(eigrp->contains("Hello Interval"));
    ASSERT_EQ((*eigrp)["Hello Interval"].size(), 1u);
    EXPECT_EQ((*eigrp)["Hello Interval"][0].value("AS", -1), 100);
    for (const json &node : imp.model["nodes"]) {
        if (!node["attributes"].contains("EIGRP Parameters")) continue;
        for (const json &row : node["attributes"]["EIGRP Parameters"][0]["Interface Information"])
            if (row.contains("AS(es)")) {
                EXPECT_EQ(node.value("name", "") + "/" + row.value("Name", ""), "branch2/FastEthernet0/0");
            }
    }

    /* HSRP: group 1 on the head office LAN of hq-core (priority 110, preempt) and hq-edge (the
     * default priority 100 leaves the cell as the model made it), virtual address 10.0.0.254. */
    struct HsrpCase {
        const char *node;
        int priority; /* -1: no priority cell */
        bool preempt;
    };
    for (const HsrpCase &c : {HsrpCase{"hq-core", 110, true}, HsrpCase{"hq-edge", -1, false}}) {
        SCOPED_TRACE(std::string("HSRP ") + c.node);
        const json &hsrp = (*node_named(imp.model, c.node))["attributes"]["HSRP Parameters"];
        ASSERT_EQ(hsrp.size(), 1u);
        EXPECT_EQ(hsrp[0].value("Interface Name", ""), "GigabitEthernet0/0");
        EXPECT_EQ(hsrp[0].value("Status", ""), "Enabled");
        ASSERT_EQ(hsrp[0]["Group Information"].size(), 1u);
        const json &group = hsrp[0]["Group Information"][0];
        EXPECT_EQ(group.value("Number", -1), 1);
        if (c.priority >= 0) {
            EXPECT_EQ(group.value("Interface Priority", -1), c.priority);
        } else {
            EXPECT_FALSE(group.contains("Interface Priority"));
        }
        const bool preempt =
            group.contains("Preemption Parameters") && group["Preemption Parameters"][0].value("Status", "") == "Enabled";
        EXPECT_EQ(preempt, c.preempt);
        ASSERT_TRUE(group.contains("Virtual Address Information"));
        EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.0.0.254");
    }
    for (const char *node : {"branch1", "branch2", "hq-gw", "isp-a"})
        EXPECT_TRUE((*node_named(imp.model, node))["attributes"]["HSRP Parameters"].empty()) << node;
}

/* The tables of an output-table file, by table name: each with its site and rows of cells
 * ("" for an empty cell). */
struct OtTable {
    std::string site;
    std::vector<std::vector<std::string>> rows;
};
std::map<std::string, OtTable> ot_tables(const fs::path &file) {
    std::map<std::string, OtTable> tables;
    const json doc = json::parse(read_file(file), nullptr, false);
    if (doc.is_discarded() || !doc.contains("tables")) return tables;
    for (const json &t : doc["tables"]) {
        OtTable &table = tables[t.value("name", "")];
        table.site = t.value("site", "");
        for (const json &row : t["rows"]) {
            std::vector<std::string> cells;
            for (const json &cell : row) cells.push_back(cell.is_string() ? cell.get<std::string>() : "");
            table.rows.push_back(cells);
        }
    }
    return tables;
}

/* branch-wan's saved listings: a session log of hq-core (show version, abbreviated "sh ip ro",
 * "sh stand" and "sh ip arp"), hq-edge's routes without prompt (named by the file) and its status
 * log, hq-gw's JunOS "show route", and branch1's CDP listing naming hq-core by an old name and
 * its serial number. */
TEST(ImportE2E, BranchWanSavedListings) {
    shared_import(source_dir() / "examples" / "branch-wan", "", [](const RunResult &run, const fs::path &work) {
        const fs::path project = work / "project.json";
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("listing"), std::string::npos) << "the example's listings read cleanly:\n" << run.err;
        const json model = test_support::project_json_file(project);
        ASSERT_TRUE(model.contains("nodes"));

        /* Route output tables, one per router with a listing, and the "Forwarding Table" rows. */
        const fs::path ot = work / "dci_ot_files";
        for (const char *host : {"hq-core", "hq-edge", "hq-gw"}) {
            SCOPED_TRACE(host);
            const auto tables = ot_tables(ot / (std::string(host) + " Show IP Route.ot"));
            ASSERT_EQ(tables.count("Operational Data.Table Info"), 1u);
            const OtTable &main = tables.at("Operational Data.Table Info");
            EXPECT_EQ(main.site, host);
            ASSERT_GE(main.rows.size(), 3u);
            EXPECT_EQ(main.rows.back()[0], "* indicates candidate default");
            const json *node = node_named(model, host);
            ASSERT_NE(node, nullptr);
            const json &files = (*node)["attributes"]["Import Information"][0]["Files"];
            bool forwarding = false;
            for (const json &f : files)
                if (f.value("Type", "") == "Forwarding Table") {
                    forwarding = true;
                    EXPECT_NE(f.value("File", "").find(host), std::string::npos) << f.dump();
                    EXPECT_EQ(f.value("Description", ""), "Forwarding Table Information File");
                }
            EXPECT_TRUE(forwarding) << files.dump();
        }
        const auto core = ot_tables(ot / "hq-core Show IP Route.ot").at("Operational Data.Table Info").rows;
        const std::vector<std::string> ospf_ia = {"172.16.1.0/24", "Yes", "OSPF", "110", "65", "10.1.12.2", "Serial0/0"};
        const std::vector<std::string> loopback = {"192.168.255.1/32", "Yes", "Direct", "", "", "", "Loopback0"};
        EXPECT_NE(std::find(core.begin(), core.end(), ospf_ia), core.end());
        EXPECT_NE(std::find(core.begin(), core.end(), loopback), core.end()) << "a classful header gives the length";
        EXPECT_EQ(core[core.size() - 2][0], "Gateway of last resort is 10.0.0.2 to network 0.0.0.0");
        const auto gw = ot_tables(ot / "hq-gw Show IP Route.ot").at("Operational Data.Table Info").rows;
        const std::vector<std::string> inactive = {"0.0.0.0/0", "No", "OSPF", "150", "1", "10.0.0.2", "ge-0/0/0.0"};
        EXPECT_NE(std::find(gw.begin(), gw.end(), inactive), gw.end());
        for (const json &f : node_named(model, "branch1")->at("attributes")["Import Information"][0]["Files"])
            EXPECT_NE(f.value("Type", ""), "Forwarding Table") << "no forwarding table without a route listing";

        /* The ARP table of hq-core. */
        const auto arp = ot_tables(work / "dci_arp_files" / "hq-core Show ARP.ot");
        ASSERT_EQ(arp.count("Operational Data.Table Info"), 1u);
        EXPECT_EQ(arp.at("Operational Data.Table Info").site, "Imported Network.hq-core");
        const std::vector<std::string> edge_arp = {"10.0.0.2", "5254.0012.3402", "GigabitEthernet0/0"};
        const auto &arp_rows = arp.at("Operational Data.Table Info").rows;
        EXPECT_EQ(arp_rows.size(), 4u);
        EXPECT_NE(std::find(arp_rows.begin(), arp_rows.end(), edge_arp), arp_rows.end());

        /* HSRP status: hq-core active, hq-edge standby, each naming the other. */
        struct HsrpCase {
            const char *node, *state, *active, *standby;
            int current;
        };
        for (const HsrpCase &c : {HsrpCase{"hq-core", "Active", "10.0.0.1", "10.0.0.2", 110},
                                  HsrpCase{"hq-edge", "Standby", "10.0.0.1", "10.0.0.2", 100}}) {
            SCOPED_TRACE(c.node);
            const json &oper = (*node_named(model, c.node))["attributes"]["HSRP Operational Data"];
            ASSERT_EQ(oper.size(), 1u);
            EXPECT_EQ(oper[0].value("Interface Name", ""), "GigabitEthernet0/0");
            ASSERT_EQ(oper[0]["Group Information"].size(), 1u);
            const json &g = oper[0]["Group Information"][0];
            EXPECT_EQ(g.value("Number", -1), 1);
            EXPECT_EQ(g.value("State", ""), c.state);
            EXPECT_EQ(g["Active Router"][0].value("Address", ""), c.active);
            EXPECT_EQ(g["Active Router"][0].value("Priority", -1), 110);
            EXPECT_EQ(g["Standby Router"][0].value("Address", ""), c.standby);
            EXPECT_EQ(g["Standby Router"][0].value("Priority", -1), 100);
            EXPECT_EQ(g["Priority"][0].value("Current", -1), c.current);
            EXPECT_EQ(g["Virtual Address Information"][0].value("Primary IP Address", ""), "10.0.0.254");
            EXPECT_EQ(g["Timers"][0].value("Hello Interval", -1.0), 3.0);
        }
        const json &tracked = (*node_named(
            model, "hq-core"))["attributes"]["HSRP Operational Data"][0]["Group Information"][0]["Tracking Information"];
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].value("Interface Name", ""), "Serial0/0");
        EXPECT_EQ(tracked[0].value("State", ""), "Up");
        EXPECT_EQ(tracked[0].value("Priority Decrement", -1), 20);
        EXPECT_EQ(
            (*node_named(model, "hq-edge"))["attributes"]["HSRP Operational Data"][0]["Group Information"][0]["Active Router"][0]
                .value("MAC Address", ""),
            "5254.0012.3401");
        const json &branch1 = (*node_named(model, "branch1"))["attributes"];
        EXPECT_TRUE(!branch1.contains("HSRP Operational Data") || branch1["HSRP Operational Data"].empty());

        /* System information from "show version". */
        const json &sys = (*node_named(model, "hq-core"))["attributes"]["System Information"];
        ASSERT_EQ(sys.size(), 1u);
        EXPECT_EQ(sys[0].value("Serial Number", ""), "FTX1840A0B1");
        EXPECT_EQ(sys[0].value("OS Version", ""), "15.4(3)M2");
        EXPECT_EQ(sys[0].value("DRAM", -1), 487424);
        EXPECT_EQ(sys[0].value("Flash RAM", -1), 250880);
        EXPECT_EQ(sys[0].value("NVRAM", -1), 255);

        /* branch1's CDP neighbour "core-01(FTX1840A0B1)" is hq-core by its serial number. */
        std::string cdp;
        for (const auto &entry : fs::directory_iterator(work))
            if (entry.path().filename().string().find("cdp_neighbors") != std::string::npos) cdp = read_file(entry.path());
        EXPECT_NE(cdp.find("branch1|Serial0/0|hq-core|Serial0/0|"), std::string::npos) << cdp;
        EXPECT_EQ(cdp.find("core-01"), std::string::npos) << cdp;
    });
}

/* Listings that cannot be used are reported with their file and line, and the import goes on: a
 * listing of a device without configuration, a "show version" of another device, a cut route
 * listing, an empty command and a command form that is not read. */
TEST(ImportE2E, UnusableListingsAreReported) {
    TempDir configs("listings-configs");
    const auto write = [&](const char *name, const std::string &text) { std::ofstream(configs.path() / name) << text; };
    write("r1.cfg", "hostname r1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n!\nend\n");
    write("r1-session.log", "r1#show ip route\n"
                            "Gateway of last resort is not set\n"
                            "\n"
                            "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
                            "C        10.0.0.0/24 is directly connected, GigabitEthernet0/0\n"
                            "r1#show standby\n"
                            "r1#show standby brief\n"
                            "                     P indicates configured to preempt.\n"
                            "r1#show version\n"
                            "r2 uptime is 2 days, 3 hours\n"
                            "Processor board ID FTX0000X001\n");
    write("r9.txt", "r9#sh ver\nr9 uptime is 1 day\nProcessor board ID FTX0000X009\n");
    TempDir work("listings-run");
    const fs::path project = work.path() / "l.json";
    const RunResult run = run_import(configs.path(), project, work.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string session = (configs.path() / "r1-session.log").string();
    struct Case {
        std::string file;
        const char *line;
        const char *what;
    };
    for (const Case &c :
         {Case{session, "line 1: is cut short", "show ip route"}, Case{session, "line 6: holds no output", "show standby"},
          Case{session, "line 7: the output of this form of the command is not read", "show standby brief"},
          Case{session, "line 9: it is the listing of device r2, not of r1", "show version"},
          Case{(configs.path() / "r9.txt").string(), "line 1: no configuration of device r9 was imported", "show version"}}) {
        SCOPED_TRACE(c.what);
        const std::size_t at = run.err.find("(" + c.file + ")");
        ASSERT_NE(at, std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    }
    const json model = test_support::project_json_file(project);
    const json *r1 = node_named(model, "r1");
    ASSERT_NE(r1, nullptr) << "the import goes on";
    const auto routes = ot_tables(work.path() / "dci_ot_files" / "r1 Show IP Route.ot");
    ASSERT_EQ(routes.count("Operational Data.Table Info"), 1u) << "what a cut listing holds is read";
    EXPECT_EQ(routes.at("Operational Data.Table Info").rows[0][0], "10.0.0.0/24");
    EXPECT_EQ((*r1)["attributes"]["System Information"][0].value("Serial Number", ""), "")
        << "another device's serial number is not taken";
}

/* A protocol's routes listed twice in one session: the section's table holds each route and its
 * gateway rows once, and the listing, whose header counts the routes of every protocol, is not
 * reported as cut short. */
TEST(ImportE2E, RepeatedProtocolRouteListingIsReadOnce) {
    TempDir configs("ospf-twice-configs");
    std::ofstream(configs.path() / "e6.cfg") << "hostname e6\ninterface GigabitEthernet0/0\n"
                                             << " ip address 10.5.0.1 255.255.255.0\n!\nend\n";
    const std::string ospf = "Gateway of last resort is not set\n"
                             "\n"
                             "      10.0.0.0/8 is variably subnetted, 5 subnets, 2 masks\n"
                             "O        10.6.0.0/16 [110/2] via 10.5.0.2, 00:00:10, GigabitEthernet0/0\n";
    std::ofstream(configs.path() / "e6-session.log") << "e6#show ip route ospf 1\n"
                                                     << ospf << "e6#show ip route ospf 1\n"
                                                     << ospf;
    TempDir work("ospf-twice-run");
    const RunResult run = run_import(configs.path(), work.path() / "o.json", work.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("cut short"), std::string::npos) << run.err;
    const auto tables = ot_tables(work.path() / "dci_ot_files" / "e6 Show IP Route.ot");
    ASSERT_EQ(tables.count("Operational Data PROTO - OSPF ID - 1 .Table Info"), 1u);
    std::vector<std::string> first_cells;
    for (const auto &row : tables.at("Operational Data PROTO - OSPF ID - 1 .Table Info").rows)
        first_cells.push_back(row.empty() ? "" : row[0]);
    EXPECT_EQ(first_cells,
              (std::vector<std::string>{"10.6.0.0/16", "Gateway of last resort is not set", "* indicates candidate default"}));
}

// metro-ring in detail: four /31 links closing a ring, each router on exactly two of them, and
// OSPF area 0 on the ring interfaces of both vendors (process 10 on the IOS routers).
TEST(ImportE2E, MetroRingRowsAndLinks) {
    const Import &imp = example("metro-ring");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Cisco Devices\\n-+\\n\\nTotal files imported:\\s*2\\n")));
    EXPECT_TRUE(std::regex_search(imp.summary, std::regex("Juniper Devices\\n-+\\n\\nTotal files imported:\\s*2\\n")));
    EXPECT_EQ(imp.model["nodes"].size(), 4u) << "point-to-point only: no switch";

    const json &links = imp.model["links"];
    ASSERT_EQ(links.size(), 4u);
    std::map<std::string, int> degree;
    std::map<std::string, std::set<std::string>> next;
    for (const json &link : links) {
        const std::string a = link["ends"][0].value("name", ""), b = link["ends"][1].value("name", "");
        ++degree[a];
        ++degree[b];
        next[a].insert(b);
        next[b].insert(a);
        /* The name tells both ends and their /31 addresses. */
        EXPECT_TRUE(std::regex_match(link.value("name", ""),
                                     std::regex("\\S+ / \\S+ \\(10_10_0_\\d\\) <-> \\S+ / \\S+ \\(10_10_0_\\d\\)")))
            << link.value("name", "");
    }
    const std::map<std::string, std::set<std::string>> ring = {{"metro-a", {"metro-b", "metro-d"}},
                                                               {"metro-b", {"metro-a", "metro-c"}},
                                                               {"metro-c", {"metro-b", "metro-d"}},
                                                               {"metro-d", {"metro-a", "metro-c"}}};
    EXPECT_EQ(next, ring);
    for (const auto &[node, d] : degree) EXPECT_EQ(d, 2) << node;

    struct OspfCase {
        const char *node, *intf, *tag;
    };
    const OspfCase ospf[] = {
        {"metro-a", "GigabitEthernet0/0", "10"}, {"metro-a", "GigabitEthernet0/1", "10"}, {"metro-c", "GigabitEthernet0/0", "10"},
        {"metro-c", "GigabitEthernet0/1", "10"}, {"metro-b", "ge-0/0/0", nullptr},        {"metro-b", "ge-0/0/1", nullptr},
        {"metro-d", "ge-0/0/0", nullptr},        {"metro-d", "ge-0/0/1", nullptr},
    };
    for (const OspfCase &c : ospf) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf);
        const json *node = node_named(imp.model, c.node);
        ASSERT_NE(node, nullptr);
        const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), "OSPF");
        const json *o = row_named(*node, "OSPF Parameters", "Interface Information", c.intf);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->value("Status", ""), "Enabled");
        EXPECT_EQ(o->value("Area ID", ""), "0.0.0.0");
        if (c.tag) {
            EXPECT_EQ(o->value("Process Tag(s)", ""), c.tag);
        }
    }
    /* The access LANs are outside OSPF (metro-a's is passive, but no network statement covers it). */
    for (const auto &[node, intf] : {std::pair<const char *, const char *>{"metro-a", "GigabitEthernet0/2"},
                                     {"metro-c", "GigabitEthernet0/2"},
                                     {"metro-d", "ge-0/0/2"}}) {
        SCOPED_TRACE(std::string(node) + " " + intf);
        const json *row = row_named(*node_named(imp.model, node), "IP Routing Parameters", "Interface Information", intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Routing Protocol(s)", ""), "None");
    }
}

// metro-ring's BGP on metro-a: the peer group written under "Groups", the member naming it and
// carrying the group's session settings, per-family rows with their policies, and the password
// only in its cell.
TEST(ImportE2E, MetroRingBgpGroupsAndNeighbours) {
    const Import &imp = example("metro-ring");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *node = node_named(imp.model, "metro-a");
    ASSERT_NE(node, nullptr);
    const json &attrs = (*node)["attributes"];
    ASSERT_TRUE(attrs.contains("BGP Parameters"));
    const json &bgp = attrs["BGP Parameters"][0];
    const json &group = bgp["Groups"][0]["Neighbor Groups"][0];
    EXPECT_EQ(group.value("Neighbor Group Name", ""), "RING");
    const json &gp = group["Neighbor Group Properties"][0];
    EXPECT_EQ(gp.value("Update Source", ""), "Loopback0");
    EXPECT_EQ(gp.value("Send-Community", ""), "Both");
    EXPECT_EQ(gp.value("Route Reflector Client", ""), "Enabled");
    EXPECT_EQ(gp["Address Family Parameters"][0].value("Address Family", ""), "IPv4");

    std::map<std::string, const json *> neighbours;
    for (const json &row : bgp["Neighbors"]) neighbours[row.value("IP Address", "")] = &row;
    ASSERT_EQ(neighbours.count("10.255.0.3"), 1u);
    ASSERT_EQ(neighbours.count("192.0.2.9"), 1u);
    const json &member = *neighbours["10.255.0.3"];
    EXPECT_EQ(member.value("Remote AS", 0), 65100);
    const json &mp = member["Neighbor Properties"][0];
    EXPECT_EQ(mp["Use Neighbor Group"][0].value("Group Name", ""), "RING");
    EXPECT_EQ(mp.value("Update Source", ""), "Loopback0");
    EXPECT_EQ(mp.value("Next Hop Self", ""), "Enabled");
    EXPECT_EQ(mp.value("Send-Community", ""), "Both");
    EXPECT_EQ(mp.value("Route Reflector Client", ""), "Enabled");
    EXPECT_EQ(mp.value("Description", ""), "metro-c loopback");
    EXPECT_EQ(mp["Password"][0].value("Password", ""), "0822455D0A16");
    EXPECT_EQ(imp.summary.find("0822455D0A16"), std::string::npos);

    const json &ext = (*neighbours["192.0.2.9"])["Neighbor Properties"][0];
    EXPECT_EQ(ext.value("EBGP Multihop", 0), 2);
    const json &family = ext["Address Family Parameters"][0];
    EXPECT_EQ(family.value("Address Family", ""), "IPv4");
    EXPECT_EQ(family.value("Address Family Type", ""), "Unicast");
    const json &policy = family["Address Family Properties"][0]["Routing Policies"][0];
    EXPECT_EQ(policy.value("Route Map / Route Policy", ""), "UPSTREAM-IN");
    EXPECT_EQ(policy.value("Applicable Direction", ""), "In");
}

// voice-site: an IOS voice gateway (dial peers of both kinds, voice ports, H.323 gateway to the
// site's gatekeeper, SIP registrar, MGCP, call admission control), the gatekeeper, and a router
// without voice whose node gets none of the voice attributes.
TEST(ImportE2E, VoiceSiteRows) {
    const Import &imp = example("voice-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    check_run_and_nodes(imp, 0);
    check_devices_against_configs(imp);
    check_links(imp, true);
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos);
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "every voice statement of the example is read";
    EXPECT_EQ(imp.run.err.find("Cannot access Gateway"), std::string::npos);

    const json *gw = node_named(imp.model, "site-gw");
    ASSERT_NE(gw, nullptr);
    const json &attrs = (*gw)["attributes"];
    ASSERT_TRUE(attrs.contains("VoIP Parameters"));
    const json &voip = attrs["VoIP Parameters"][0];
    ASSERT_EQ(voip["Dial Peers"].size(), 3u);
    const json &pots = voip["Dial Peers"][0];
    EXPECT_EQ(pots.value("Number", 0), 100);
    EXPECT_EQ(pots.value("Type", ""), "pots");
    EXPECT_EQ(pots.value("Pattern", ""), "2001");
    EXPECT_EQ(pots.value("Target Identifier", ""), "1/0/0");
    const json &peer = voip["Dial Peers"][1];
    EXPECT_EQ(peer.value("Type", ""), "voip");
    EXPECT_EQ(peer.value("Target Identifier", ""), "ras");
    EXPECT_EQ(peer.value("Maximum Connections", 0), 8);
    EXPECT_EQ(peer.value("Voice Activity Detection", ""), "Enabled");
    EXPECT_EQ(peer["VoIP Codec"][0].value("Codec Name", ""), "g729r8");
    EXPECT_EQ(peer["VoIP Codec"][0].value("Payload Size", 0), 30);
    EXPECT_EQ(peer["Voice Class"][1].value("Tag", ""), "10");
    EXPECT_EQ(peer["Jitter Buffer Information"][0].value("Minimum", ""), "Low");
    const json &sip_peer = voip["Dial Peers"][2];
    EXPECT_EQ(sip_peer.value("Session Protocol", ""), "sipv2");
    EXPECT_EQ(sip_peer.value("Voice Activity Detection", ""), "Disabled");
    EXPECT_EQ(sip_peer.value("Media Flow Around", ""), "Enabled");
    EXPECT_EQ(sip_peer["Translation Rules"].size(), 1u);
    ASSERT_EQ(voip["Voice Port Information"].size(), 3u);
    EXPECT_EQ(voip["Voice Port Information"][1].value("Name", ""), "1/0/1");
    EXPECT_EQ(voip["Voice Port Information"][1].value("Status", ""), "Disabled");
    EXPECT_EQ(voip["Voice Port Information"][2].value("Type", ""), "digital");
    EXPECT_EQ(voip["Voice Class Information"][0]["Codec"][1].value("Codec", ""), "g729r8");
    EXPECT_EQ(voip["Voice Class Information"][1].value("Call Start Mode", ""), "slow");
    EXPECT_EQ(voip["Call Fallback Information"][0].value("Jitter Probe Packets", 0), 20);
    EXPECT_EQ(voip["Call Fallback Information"][0]["Threshold Values"][0].value("Packet Delay", 0), 150);
    const json &thresholds = voip["Call Threshold Information"][0]["Threshold Information"];
    ASSERT_EQ(thresholds.size(), 2u);
    EXPECT_EQ(thresholds[0].value("Action", ""), "Channel Busyout");
    EXPECT_EQ(thresholds[1].value("Trigger/Interface Name", ""), "Serial0/0");
    EXPECT_EQ(voip["Call Treatment Information"][0].value("Reject Value", 0), 34);

    const json &gateway = attrs["Gateway Parameters"][0];
    const json &limit = gateway["Maximum Calls Allowed"][0];
    EXPECT_EQ(limit.value("Type Of Calls", ""), "Incoming") << "call spike";
    EXPECT_EQ(limit.value("Maximum Calls", 0), 40);
    EXPECT_EQ(limit.value("Period Of Time", 0.0), 1000.0);
    EXPECT_EQ(gateway.value("Status", ""), "Enabled");
    EXPECT_EQ(gateway.value("Transport Protocol", ""), "TCP");
    EXPECT_EQ(gateway.value("H225 TCP Call Idle Timeout", 0), 30);
    const json &identity = gateway["Gateway Information"][0];
    EXPECT_EQ(identity.value("Interface Name", ""), "FastEthernet0/0");
    EXPECT_EQ(identity.value("Source IP Address", ""), "10.1.1.2");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("H323 ID", ""), "GK-SITE");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("IP Address", ""), "10.1.1.1");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("Priority", 0), 100);
    EXPECT_EQ(gateway["RAS Timers"][0]["TTL"][0].value("Request TTL", 0), 120);
    EXPECT_EQ(gateway["Password Validation"][0].value("Level", ""), "End Point");
    EXPECT_EQ(gateway["Accounting Information"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(gateway["Accounting Information"][0].value("Accounting Method", ""), "aaa");
    EXPECT_EQ(gateway["Accounting Information"][0]["Method Lists"][0].value("Methods", ""), "voip-acct");

    const json &mgcp = attrs["MGCP Parameters"][0];
    EXPECT_EQ(mgcp.value("Status", ""), "Enabled");
    EXPECT_EQ(mgcp.value("Request Timeout", ""), "500-4000");
    EXPECT_EQ(mgcp["Call Agent Information"][0].value("Host Identifier", ""), "10.1.1.30");
    EXPECT_EQ(mgcp["Call Manager Configuration"][0]["Host Lists"].size(), 2u);
    EXPECT_EQ(mgcp["Default Codec"][0].value("Packetization Period", 0), 20);

    const json &sip = attrs["SIP Parameters"][0];
    EXPECT_EQ(sip["Registrar Information"][0]["Registrars"][0].value("Identifier", ""), "ipv4:10.1.1.20");
    EXPECT_EQ(sip["Registrar Information"][0]["Registrars"][0].value("Expiry Timer", 0), 1800);
    EXPECT_EQ(sip["Server Information"][0].value("Port Number", 0), 5060);
    const json &srst = sip["Remote Site Survivability Information"][0];
    EXPECT_EQ(srst.value("Registrar Expiry Time", ""), "300-1200");
    EXPECT_EQ(srst["Registration Information"][0]["PSTN-SIP Alias Information"][0].value("Alternate Target Number", ""), "2001");
    EXPECT_FALSE(attrs.contains("Gatekeeper Parameters")) << "the gateway has no gatekeeper of its own";

    const json *gk = node_named(imp.model, "site-gk");
    ASSERT_NE(gk, nullptr);
    const json &gkp = (*gk)["attributes"]["Gatekeeper Parameters"][0];
    EXPECT_EQ(gkp.value("Status", ""), "Enabled");
    EXPECT_EQ(gkp["Local Zone Configuration"][0].value("Gatekeeper/Zone Name", ""), "GK-SITE");
    EXPECT_EQ(gkp["Remote Zone Configuration"][0]["Remote Gatekeeper Information"][0].value("Cost", 0), 20);
    EXPECT_EQ(gkp["Local Zone Cluster"][0]["Member Elements"][0].value("IP Address", ""), "10.1.1.5");
    EXPECT_EQ(gkp["Zone Prefix"][0]["Gateway Alias"][0].value("Alias", ""), "hq-gw");
    EXPECT_EQ(gkp["Technology Prefix"][1]["No Prefix Gateway"][0].value("IP Address", ""), "10.1.1.2");
    EXPECT_EQ(gkp["Static Alias Mapping"][0].value("Node Type", ""), "Terminal");
    EXPECT_EQ(gkp["Security Configuration"][0].value("Tokenless Authorization ACLs", ""), "10,20");
    const json &group = gkp["Security Configuration"][0]["Password Groups"][0];
    EXPECT_EQ(group.value("Group Name", ""), "HQ-LRQ");
    EXPECT_EQ(group.value("Password Expiry Time", ""), "3600");
    EXPECT_EQ(group["Send Location Request Password"][0].value("Password Type", ""), "Cleartext");
    const json &zone_group = gkp["Security Configuration"][0]["Remote Zone - Password Group Mapping"][0];
    EXPECT_EQ(zone_group.value("Zone Name", "") + "=" + zone_group.value("Password Group", ""), "GK-HQ=HQ-LRQ");
    EXPECT_EQ(gkp["Load Balance Configuration"][0].value("Max CPU", 0), 80);
    EXPECT_EQ(gkp["Bandwidth Management"][0]["Bandwidth Values"].size(), 3u);

    const json *core = node_named(imp.model, "site-core");
    ASSERT_NE(core, nullptr);
    for (const char *name :
         {"VoIP Parameters", "Gateway Parameters", "Gatekeeper Parameters", "MGCP Parameters", "SIP Parameters"})
        EXPECT_FALSE((*core)["attributes"].contains(name)) << name << " stays as the model made it";
}

// Every sample network next to the source tree, read where it lies: the run, one node per
// device, the rows as the files say, and exactly the links their shared subnets call for.
// nat-vpn in detail: the IOS edge's NAT pools, translations, timeouts and NAT interface sides,
// its IKE policy, transform set and crypto map on the WAN interface; the SRX's IKE/IPsec VPN
// bound to its tunnel interface and its source, destination and static NAT rules.
TEST(ImportE2E, NatVpnRowsAndValues) {
    const Import &imp = example("nat-vpn");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "a clean import posts no warning";
    EXPECT_EQ(imp.run.err.find("example-psk-not-secret"), std::string::npos) << "keys stay out of messages";
    EXPECT_EQ(imp.model["nodes"].size(), 2u);
    const json *edge = node_named(imp.model, "edge");
    const json *srx = node_named(imp.model, "srx-branch");
    ASSERT_TRUE(edge && srx);
    ASSERT_EQ(imp.model["links"].size(), 1u) << "edge and srx-branch share their /30";

    const json &nat = (*edge)["attributes"]["NAT Parameters"][0];
    ASSERT_EQ(nat["Pool Configuration"].size(), 1u);
    EXPECT_EQ(nat["Pool Configuration"][0].value("Pool Name", ""), "PUBLIC");
    EXPECT_EQ(nat["Pool Configuration"][0]["Pool Configuration"][0].value("Address", ""), "198.51.100.64-198.51.100.79");
    EXPECT_EQ(nat["Pool Configuration"][0]["Pool Configuration"][0].value("Mask", ""), "255.255.255.240");
    const json &xl = nat["Translation Configuration"];
    ASSERT_EQ(xl.size(), 4u);
    EXPECT_EQ(xl[0]["Translated Packets"][0]["Source"][0].value("Pool", ""), "PUBLIC");
    EXPECT_EQ(xl[0]["Translation Parameters"][0].value("Translation Mode", ""), "Dynamic");
    EXPECT_EQ(xl[1]["Translation Parameters"][0].value("Translation Mode", ""), "Overload");
    EXPECT_EQ(xl[1]["Translated Packets"][0].value("Interface", ""), "GigabitEthernet0/1");
    EXPECT_EQ(xl[2]["Original Packets"][0]["Source"][0].value("IP Address", ""), "192.168.20.10");
    EXPECT_EQ(xl[2]["Original Packets"][0]["Source"][0].value("Subnet Mask", ""), "255.255.255.255");
    EXPECT_EQ(xl[2]["Translated Packets"][0]["Source"][0].value("IP Address", ""), "198.51.100.80");
    EXPECT_EQ(xl[2]["Translation Parameters"][0].value("Translation Mode", ""), "Static");
    EXPECT_EQ(xl[2]["Translation Parameters"][0].value("Extendable Static Translation", ""), "Enabled");
    EXPECT_EQ(xl[3]["Original Packets"][0].value("Protocol", ""), "TCP");
    EXPECT_EQ(xl[3]["Original Packets"][0]["Port"][0].value("Port", ""), "443");
    EXPECT_EQ(nat["Timeouts"][0].value("Dynamic Translations", ""), "Never");
    EXPECT_EQ(nat["Timeouts"][0].value("UDP", 0), 120);
    EXPECT_EQ(nat["Timeouts"][0]["Ports"][0].value("Timeout", 0), 30);
    EXPECT_EQ(nat["Maximum NAT Entries"][0].value("General NAT Limit", 0), 10000);
    const struct {
        const char *intf, *status;
    } sides[] = {{"GigabitEthernet0/0", "Inside"}, {"GigabitEthernet0/1", "Outside"}, {"GigabitEthernet0/2", "Inside"}};
    ASSERT_EQ(nat["Interface Information"].size(), std::size(sides)) << "a row only per NAT interface";
    for (const auto &c : sides) {
        SCOPED_TRACE(c.intf);
        const json *row = row_named(*edge, "NAT Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Status", ""), c.status);
        ASSERT_EQ((*row)["Translations"].size(), 4u);
        EXPECT_EQ((*row)["Translations"][3].value("Name", ""), "inside source static tcp 192.168.20.11 443 198.51.100.81 443");
    }

    const json &ipsec = (*edge)["attributes"]["IPSec Parameters"][0];
    const json &ike = ipsec["IPSec Information"][0]["IKE Parameters"][0];
    EXPECT_EQ(ike.value("Keepalive Interval", 0), 10);
    const json &prop = ike["IKE Proposals"][0]["Proposals"][0];
    EXPECT_EQ(prop.value("Priority", 0), 10);
    EXPECT_EQ(prop.value("Encryption Algorithm", ""), "AES");
    EXPECT_EQ(prop.value("DH Group", ""), "Group 2");
    EXPECT_EQ(prop.value("Lifetime", 0), 28800);
    EXPECT_EQ(ike["IKE Policies"][0].value("Remote Peer Name/Address", ""), "203.0.113.2");
    EXPECT_EQ(ike["IKE Policies"][0]["Authentication"][0].value("Authentication Key", ""), "example-psk-not-secret");
    const json &ts = ipsec["IPSec Information"][0]["IPSec Proposals/Transform Sets"][0]["Proposals/Transform Sets"][0];
    EXPECT_EQ(ts.value("Name", ""), "TS-AES");
    EXPECT_EQ(ts.value("Protocol", ""), "ESP");
    EXPECT_EQ(ts.value("Authentication Algorithm", ""), "HMAC-SHA1");
    const json &sa = ipsec["IPSec Information"][0]["Security Associations/Static Crypto Map Sets"][0];
    EXPECT_EQ(sa.value("Name", ""), "VPN");
    const json &cm = sa["Security Associations/Crypto Maps"][0];
    EXPECT_EQ(cm.value("Sequence Number", 0), 10);
    const json &props = cm["IKE SA/Crypto Map Properties"][0]["Static Crypto Map Properties"][0];
    EXPECT_EQ(props.value("Access List", ""), "110");
    EXPECT_EQ(props.value("Perfect Forward Secrecy", ""), "Group 2");
    EXPECT_EQ(props["Lifetime"][0].value("Timed", 0), 3600);
    EXPECT_EQ(props["Peers"][0].value("Peer", ""), "203.0.113.2");
    ASSERT_EQ(ipsec["Interface Information"].size(), 1u) << "a row only where a crypto map is applied";
    EXPECT_EQ(ipsec["Interface Information"][0].value("Name", ""), "GigabitEthernet0/1");
    EXPECT_EQ(ipsec["Interface Information"][0].value("Security Association/Crypto Map Set Name", ""), "VPN");

    const json &sipsec = (*srx)["attributes"]["IPSec Parameters"][0];
    const json &sike = sipsec["IPSec Information"][0]["IKE Parameters"][0];
    EXPECT_EQ(sike["IKE Proposals"][0]["Proposals"][0].value("Name", ""), "IKE-AES");
    EXPECT_EQ(sike["IKE Policies"][0].value("Remote Peer Name/Address", ""), "203.0.113.1");
    EXPECT_EQ(sike["IKE Policies"][0].value("IKE Proposals", ""), "IKE-AES");
    const json &vpn = sipsec["IPSec Information"][0]["Security Associations/Static Crypto Map Sets"][0];
    EXPECT_EQ(vpn.value("Name", ""), "TO-EDGE");
    const json &vprops =
        vpn["Security Associations/Crypto Maps"][0]["IKE SA/Crypto Map Properties"][0]["Static Crypto Map Properties"][0];
    EXPECT_EQ(vprops.value("IPSec Proposals/Transform Sets", ""), "ESP-AES");
    EXPECT_EQ(vprops["Peers"][0].value("Peer", ""), "203.0.113.1");
    ASSERT_EQ(sipsec["Tunnel Interfaces"].size(), 1u);
    EXPECT_EQ(sipsec["Tunnel Interfaces"][0].value("Security Association/Crypto Map Set Name", ""), "TO-EDGE");
    const json &snat = (*srx)["attributes"]["NAT Parameters"][0];
    const json &rules = snat["Translation Configuration"];
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].value("Translation ID", ""), "SNAT-LAN");
    EXPECT_EQ(rules[0]["Translated Packets"][0]["Source"][0].value("Interface", ""), "Yes");
    EXPECT_EQ(rules[1]["Translated Packets"][0]["Destination"][0].value("Pool", ""), "WEB");
    EXPECT_EQ(rules[1]["Translation Parameters"][0].value("Direction", ""), "Inbound");
    EXPECT_EQ(rules[2]["Translated Packets"][0]["Destination"][0].value("IP Address", ""), "10.20.0.20");
    const json *untrust = row_named(*srx, "NAT Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(untrust, nullptr);
    EXPECT_EQ((*untrust)["Translations"].size(), 3u);
}

TEST(ImportE2E, SampleNetworks) {
    SHARED_DATA_DIR(samples, "samples");
    const std::vector<fs::path> networks = sample_networks(samples);
    ASSERT_FALSE(networks.empty()) << "no sample network under " << samples;
    std::vector<std::string> pending;
    int with_links = 0;
    for (const fs::path &network : networks) {
        const std::string name = network.filename().string();
        SCOPED_TRACE(name);
        const Import &imp = imported(network / "configs", name);
        SCOPED_TRACE(run_trace(imp));
        check_run_and_nodes(imp, -1);
        check_devices_against_configs(imp);
        check_timing_messages(imp);
        std::vector<std::string> missing;
        check_links(imp, logical_links_required(), &missing);
        for (const std::string &m : missing) pending.push_back(name + ": " + m);
        const auto want = expected_links(imp.devices);
        if (std::any_of(want.begin(), want.end(), [](const auto &w) { return !w.second.logical || logical_links_required(); })) {
            ++with_links;
            EXPECT_GT(imp.model["links"].size(), 0u) << "shared subnets give links";
        }
    }
    EXPECT_GT(with_links, 0);
    if (!pending.empty()) {
        std::string list;
        for (const std::string &p : pending) list += "\n  " + p;
        std::cout << "[ PENDING  ] links over subinterfaces/aggregates not inferred (their rows carry no "
                     "address); listed, not required, as PELLARIN_E2E_LOGICAL_LINKS=0 asks:"
                  << list << std::endl;
        RecordProperty("pending_logical_links", static_cast<int>(pending.size()));
    }
}

namespace {

/* The device files a fixture folder imports and the names of the nodes made from them ("File"
 * of their import information), and the files the summary lists as skipped. */
struct FixtureRun {
    std::set<std::string> imported_files;
    std::set<std::string> skipped_files;
};

FixtureRun fixture_run(const Import &imp) {
    FixtureRun run;
    for (const json &node : imp.model["nodes"]) {
        const json &attrs = node["attributes"];
        if (!attrs.contains("Import Information")) continue;
        for (const json &f : attrs["Import Information"][0]["Files"]) run.imported_files.insert(f.value("File", ""));
    }
    const std::regex skipped("\\nFile name:\\t([^\\n]*)\\n\\t[^\\n]*because");
    for (auto it = std::sregex_iterator(imp.summary.begin(), imp.summary.end(), skipped); it != std::sregex_iterator(); ++it)
        run.skipped_files.insert(fs::path((*it)[1].str()).filename().string());
    return run;
}

/* The host names a folder's device files give ("hostname NAME", else the file's name). */
std::set<std::string> host_names(const fs::path &dir) {
    static const std::regex hostname("(^|\n)hostname +([^ \r\n]+)");
    std::set<std::string> hosts;
    for (const fs::path &file : files_below(dir)) {
        const std::string text = read_file(file);
        std::smatch m;
        hosts.insert(std::regex_search(text, m, hostname) ? m[2].str() : file.filename().string());
    }
    return hosts;
}

/* Folders that can share one import: no two of them hold a file of the same name or a device of
 * the same host name, so each node still tells its folder's file. */
struct FolderBatch {
    std::vector<fs::path> dirs;
    std::set<std::string> files, hosts;
    std::string name;
};

std::vector<FolderBatch> batches_of(const std::vector<std::pair<fs::path, std::string>> &folders) {
    std::vector<FolderBatch> batches;
    for (const auto &[dir, name] : folders) {
        std::set<std::string> files;
        for (const fs::path &file : files_below(dir)) files.insert(file.filename().string());
        const std::set<std::string> hosts = host_names(dir);
        auto disjoint = [](const std::set<std::string> &a, const std::set<std::string> &b) {
            return std::none_of(a.begin(), a.end(), [&b](const std::string &x) { return b.count(x) > 0; });
        };
        auto fits = std::find_if(batches.begin(), batches.end(),
                                 [&](const FolderBatch &b) { return disjoint(b.files, files) && disjoint(b.hosts, hosts); });
        if (fits == batches.end()) fits = batches.insert(batches.end(), FolderBatch{{}, {}, {}, name});
        fits->dirs.push_back(dir);
        fits->files.insert(files.begin(), files.end());
        fits->hosts.insert(hosts.begin(), hosts.end());
    }
    return batches;
}

/* One import of every folder of `batch` (each with its subfolders). */
Import import_batch(const FolderBatch &batch) {
    Import imp;
    std::string more;
    for (std::size_t i = 1; i < batch.dirs.size(); ++i)
        more += (more.empty() ? "--both " : " --both ") + quoted(batch.dirs[i].string());
    shared_import(batch.dirs[0], more, [&imp](const RunResult &run, const fs::path &work) {
        imp.run = run;
        read_outcome(imp, work, work / "project.json");
    });
    return imp;
}

} // namespace

// Every device configuration of ../shared/fixtures gives a node when its folder is imported
// (the networks of ios-small-rigs reuse host names: those that share none share an import),
// IOS-XR and ASA files included; the folder's notes are listed as skipped with their reason.
TEST(ImportE2E, FixtureFoldersGiveANodePerDevice) {
    SHARED_DATA_DIR(fixtures, "fixtures");
    std::vector<std::pair<fs::path, std::string>> folders, rigs;
    for (const auto &entry : fs::directory_iterator(fixtures)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "ios-small-rigs") {
            for (const auto &rig : fs::directory_iterator(entry.path() / "configs"))
                if (rig.is_directory()) rigs.emplace_back(rig.path(), "rig-" + rig.path().filename().string());
        } else {
            folders.emplace_back(entry.path(), "fixture-" + name);
        }
    }
    std::sort(folders.begin(), folders.end());
    std::sort(rigs.begin(), rigs.end());
    ASSERT_GT(folders.size() + rigs.size(), 5u);
    std::vector<FolderBatch> batches;
    for (const auto &folder : folders) batches.push_back(FolderBatch{{folder.first}, {}, {}, folder.second});
    for (FolderBatch &b : batches_of(rigs)) batches.push_back(std::move(b));
    for (const FolderBatch &batch : batches) {
        std::string names;
        for (const fs::path &dir : batch.dirs) names += " " + dir.filename().string();
        SCOPED_TRACE(batch.name + ":" + names);
        const Import imp = import_batch(batch);
        SCOPED_TRACE(run_trace(imp));
        EXPECT_TRUE(imp.ok) << "status " << imp.run.status;
        EXPECT_TRUE(test_support::ran_cleanly(imp.run));
        if (!imp.ok) continue; // the next folders are still checked
        std::set<std::string> devices, notes;
        for (const fs::path &dir : batch.dirs)
            for (const fs::path &file : files_below(dir))
                (file.extension() == ".md" ? notes : devices).insert(file.filename().string());
        const FixtureRun run = fixture_run(imp);
        EXPECT_EQ(run.imported_files, devices) << "a node per device configuration";
        EXPECT_EQ(run.skipped_files, notes) << "the notes, and nothing else, skipped";
        EXPECT_EQ(sum_of(imp.summary, std::regex("Total files skipped:\\s*(\\d+)")), static_cast<int>(notes.size()));
    }
}

// Imported again, a router keeps one table of its latest ARP listing under "<host> Show ARP.ot"
// (no "_dup" file collects the later runs, whether the import replaces the model or merges into
// it), and its node keeps the dotted configured name as its one alias.
TEST(ImportE2E, ReimportsReplaceTheArpTableAndKeepOneAlias) {
    TempDir dir("arp-again-input");
    TempDir work("arp-again");
    const fs::path project = work.path() / "arp-again.json";
    auto write = [&](const char *mac) {
        std::ofstream(dir.path() / "e5.cfg") << "hostname e5.lab\n!\ninterface GigabitEthernet0/0\n"
                                             << " ip address 10.55.0.1 255.255.255.0\n!\nend\n";
        std::ofstream(dir.path() / "e5-session.log")
            << "e5.lab#show ip arp\n"
            << "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n"
            << "Internet  10.55.0.1               -   0011.2233.4401  ARPA   GigabitEthernet0/0\n"
            << "Internet  10.55.0.2               3   " << mac << "  ARPA   GigabitEthernet0/0\n";
    };
    struct Run {
        const char *mac, *options;
    };
    for (const Run &r : {Run{"0011.2233.4402", ""}, Run{"00aa.bbbb.cccc", ""}, Run{"00dd.eeee.ffff", "--mode merge"},
                         Run{"0012.3456.789a", "--mode merge"}}) {
        SCOPED_TRACE(std::string(r.mac) + " " + r.options);
        write(r.mac);
        const RunResult run = run_import(dir.path(), project, work.path(), r.options);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<fs::path> arp_files;
        for (const auto &e : fs::directory_iterator(work.path() / "dci_arp_files")) arp_files.push_back(e.path());
        ASSERT_EQ(arp_files.size(), 1u) << "no second file collects a later run";
        EXPECT_NE(arp_files[0].filename().string().find(" Show ARP.ot"), std::string::npos) << arp_files[0];
        EXPECT_EQ(arp_files[0].filename().string().find("_dup"), std::string::npos) << arp_files[0];
        const auto arp = ot_tables(arp_files[0]);
        ASSERT_EQ(arp.count("Operational Data.Table Info"), 1u);
        const std::vector<std::string> latest = {"10.55.0.2", r.mac, "GigabitEthernet0/0"};
        const auto &rows = arp.at("Operational Data.Table Info").rows;
        EXPECT_NE(std::find(rows.begin(), rows.end(), latest), rows.end());
        const json model = test_support::project_json_file(project);
        ASSERT_EQ(model["nodes"].size(), 1u);
        /* The configured host name leads the node's other names, once, whatever the run. */
        const json aliases = model["nodes"][0].value("aliases", json::array());
        ASSERT_FALSE(aliases.empty());
        EXPECT_EQ(aliases[0], "e5.lab") << aliases;
        EXPECT_EQ(std::count(aliases.begin(), aliases.end(), json("e5.lab")), 1) << aliases;
    }
}

// A voice register pool's register-message rules reach the pool's "Register Message Handling"
// rows; a pool statement the import does not read is named on the terminal with its line.
TEST(ImportE2E, RegisterPoolRulesReachTheirPoolRows) {
    TempDir dir("register-rules-input");
    std::ofstream(dir.path() / "srst.cfg") << "hostname srst\n!\nvoice register global\n"
                                           << "voice register pool 1\n id network 10.30.0.0 mask 255.255.255.0\n"
                                           << " number 1 5... preference 1 huntstop\n number 2 6000\n"
                                           << " dtmf-relay rtp-nte\n!\nend\n";
    TempDir work("register-rules");
    const fs::path project = work.path() / "register-rules.json";
    Import imp;
    imp.run = run_import(dir.path(), project, work.path());
    ASSERT_TRUE(fs::exists(project));
    imp.model = test_support::project_json_file(project);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_EQ(imp.run.status, 0);
    const json *node = node_named(imp.model, "srst");
    ASSERT_NE(node, nullptr);
    const json &pool =
        (*node)["attributes"]["SIP Parameters"][0]["Remote Site Survivability Information"][0]["Registration Information"][0];
    const json &rules = pool["Register Message Handling"];
    ASSERT_EQ(rules.size(), 2u) << pool.dump();
    EXPECT_EQ(rules[0].value("Tag", ""), "1");
    EXPECT_EQ(rules[0].value("Phone Number Pattern", ""), "5...");
    EXPECT_EQ(rules[0].value("Preference", -1), 1);
    EXPECT_EQ(rules[0].value("Huntstop", ""), "Enabled");
    EXPECT_EQ(rules[1].value("Tag", ""), "2");
    EXPECT_EQ(rules[1].value("Preference", -1), 0);
    EXPECT_EQ(rules[1].value("Huntstop", ""), "Disabled");
    EXPECT_NE(imp.run.err.find("line 8: dtmf-relay: not read"), std::string::npos) << imp.run.err;
}

// A folder as users keep one: a named pipe among the configurations is not waited on, and a file
// of hundreds of MB (sparse here) is not read whole; both are named on the terminal with their
// reason and listed as skipped, and the configuration beside them imports.
TEST(ImportE2E, NamedPipeAndOversizedFileAreSkippedByName) {
    TempDir dir("odd-files-input");
    std::ofstream(dir.path() / "edge.cfg") << "hostname edge\n!\ninterface GigabitEthernet0/0\n"
                                           << " ip address 10.78.0.1 255.255.255.0\n!\nend\n";
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.cfg").c_str(), 0600), 0);
    std::ofstream(dir.path() / "huge.cfg") << "hostname huge\n";
    fs::resize_file(dir.path() / "huge.cfg", std::uintmax_t{300} << 20);

    TempDir work("odd-files");
    const fs::path project = work.path() / "odd-files.json";
    Import imp;
    imp.run = run_import(dir.path(), project, work.path());
    for (const auto &entry : fs::directory_iterator(work.path()))
        if (entry.path().filename().string().find("-dci_summary-") != std::string::npos) imp.summary += read_file(entry.path());
    ASSERT_TRUE(fs::exists(project));
    imp.model = test_support::project_json_file(project);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_EQ(imp.run.status, 0);

    EXPECT_NE(node_named(imp.model, "edge"), nullptr);
    EXPECT_EQ(node_named(imp.model, "huge"), nullptr);
    EXPECT_EQ(fixture_run(imp).skipped_files, (std::set<std::string>{"huge.cfg", "pipe.cfg"}));
    EXPECT_NE(imp.run.err.find("pipe.cfg: a named pipe, not a regular file"), std::string::npos);
    EXPECT_NE(imp.run.err.find("huge.cfg: the file is larger than the import reads (64 MB)"), std::string::npos);
    // The terminal says how many files were skipped and why, as the summary does.
    EXPECT_NE(imp.run.out.find("2 files skipped:\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(imp.run.out, std::regex("  [^\n]*pipe\\.cfg: File skipped because")));
    EXPECT_TRUE(std::regex_search(imp.run.out, std::regex("  [^\n]*huge\\.cfg: File skipped because")));
    // The summary file gives each its own reason, as the terminal does.
    EXPECT_TRUE(std::regex_search(imp.summary,
                                  std::regex("pipe\\.cfg\n\tFile skipped because it is a named pipe, not a regular file\\.")))
        << imp.summary;
    EXPECT_TRUE(std::regex_search(
        imp.summary, std::regex("huge\\.cfg\n\tFile skipped because it is larger than the import reads \\(64 MB\\)\\.")))
        << imp.summary;
}

// Files as users keep them that used to give no node: pasted with a leading blank on every line,
// a banner of ASCII art, terminal controls or other control bytes, JunOS comments after
// statements and over several lines, a set-form file that does not start with "system"; each
// gives its node with its interfaces, and nothing is skipped.
TEST(ImportE2E, PastedCommentedAndBannerFilesGiveTheirNodes) {
    TempDir dir("odd-forms-input");
    std::ofstream(dir.path() / "pasted.cfg") << " hostname pasted\n !\n interface GigabitEthernet0/0\n"
                                             << "  ip address 10.81.0.1 255.255.255.0\n !\n end\n";
    {
        std::ofstream art(dir.path() / "art.cfg", std::ios::binary);
        art << "hostname art\n!\nbanner motd ^C\n";
        for (int i = 0; i < 40; ++i) art << "  ||  Property of the network team. Unauthorised access is PROHIBITED.  ||\n";
        art << "^C\nbanner login #\x1b[2J\x1b[1;31m\n\x1b(0lqqqqk\x1b(B\x0e\x0f\x07\n\x1b[0mGoodbye#\n"
            << "banner exec ^CWelcome ^C\n!\ninterface GigabitEthernet0/0\n ip address 10.81.0.2 255.255.255.0\n!\nend\n";
    }
    {
        /* a banner drawn with control bytes other than terminal controls (start-of-heading,
         * data-link escape, device controls) */
        std::ofstream drawn(dir.path() / "drawn.cfg", std::ios::binary);
        drawn << "hostname drawn\n!\nbanner motd ^C\n";
        for (int i = 0; i < 20; ++i)
            drawn << "\x01\x02\x04\x05\x06\x10\x11\x12\x13\x14 NOTICE \x15\x16\x17\x18\x19\x1a\x1c\x1d\x1e\x1f\n";
        drawn << "^C\n!\ninterface GigabitEthernet0/0\n ip address 10.81.0.5 255.255.255.0\n!\nend\n";
    }
    std::ofstream(dir.path() / "noted.conf")
        << "/* maintained by ops\n   do not edit */\nsystem { ## s\n    host-name noted; ## n\n"
        << "} ## x\ninterfaces { ## i\n    ge-0/0/0 { ## uplink\n"
        << "        unit 0 { family inet { address 10.81.0.3/24; } } ## a\n"
        << "    } ## x\n} ## x\n";
    std::ofstream(dir.path() / "setfirst.conf") << "set interfaces ge-0/0/0 unit 0 family inet address 10.81.0.4/24 ## uplink\n"
                                                << "set protocols ospf area 0 interface ge-0/0/0.0\n"
                                                << "set system host-name setfirst\n";
    const Import &imp = imported(dir.path(), "odd-forms");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok) << "status " << imp.run.status;
    EXPECT_TRUE(fixture_run(imp).skipped_files.empty());
    const std::pair<const char *, const char *> want[] = {{"pasted", "GigabitEthernet0/0"},
                                                          {"art", "GigabitEthernet0/0"},
                                                          {"noted", "ge-0/0/0"},
                                                          {"setfirst", "ge-0/0/0"},
                                                          {"drawn", "GigabitEthernet0/0"}};
    int n = 0;
    for (const auto &[node, intf] : want) {
        SCOPED_TRACE(node);
        const json *j = node_named(imp.model, node);
        ASSERT_NE(j, nullptr);
        const json *row = row_named(*j, "IP Routing Parameters", "Interface Information", intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Address", ""), "10.81.0." + std::to_string(++n));
    }
}

// Statement forms of lists, users, static routes, routing instances and HSRP that real networks
// use reach their rows.
TEST(ImportE2E, ListUserRouteInstanceAndHsrpFormsReachTheirRows) {
    TempDir dir("forms-rows-input");
    std::ofstream(dir.path() / "edge.cfg")
        << "hostname edge\n!\ninterface GigabitEthernet0/0\n ip address 10.82.0.1 255.255.255.0\n standby version 2\n"
        << " standby 4095 ip 10.82.0.254\n standby 4095 priority 120\n!\n"
        << "ip prefix-list CUST seq 10 permit 100.64.0.0/10 eq 24\nip prefix-list CUST seq 20 permit 10.0.0.0/8 ge 16 le 24\n"
        << "snmp-server community \"read only\" RO\nsnmp-server community p@ss#w0rd! RW\n!\nend\n";
    std::ofstream(dir.path() / "pe.conf")
        << "set system host-name pe\nset system login user alice uid 2001 class read-only\n"
        << "set interfaces ge-0/0/0 unit 0 family inet address 10.82.0.2/24\n"
        << "set interfaces ge-0/0/1 unit 0 family inet address 10.83.0.1/24\n"
        << "set routing-options static route 10.84.0.0/16 next-table CUST.inet.0\n"
        << "set routing-options static route 10.85.0.0/16 next-hop 0.0.0.0\n"
        << "set routing-instances CUST instance-type virtual-router\nset routing-instances CUST interface ge-0/0/1.0\n"
        << "set routing-instances CUST routing-options static route 0.0.0.0/0 next-hop 10.83.0.254\n";
    const Import &imp = imported(dir.path(), "forms-rows");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok) << "status " << imp.run.status;
    const json *edge = node_named(imp.model, "edge");
    const json *pe = node_named(imp.model, "pe");
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(pe, nullptr);
    const std::string e = edge->dump(), p = pe->dump();
    EXPECT_NE(e.find("\"Number\":4095"), std::string::npos) << "an HSRP version 2 group above 255";
    EXPECT_TRUE(std::regex_search(e, std::regex("\"GE Value\":24,\"LE Value\":24"))) << "eq 24 as ge 24 le 24";
    EXPECT_NE(e.find("\"Community String\":\"read only\""), std::string::npos);
    EXPECT_NE(e.find("\"Community String\":\"p@ss#w0rd!\""), std::string::npos);
    EXPECT_NE(p.find("\"Username\":\"alice\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(p, std::regex("\"Privilege Level\":1\\b")));
    EXPECT_NE(p.find("\"Next Hop\":\"CUST.inet.0\""), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(p, std::regex("\"Destination Address\":\"10\\.85\\.0\\.0\"[^}]*\"Next Hop\":\"0\\.0\\.0\\.0\"")));
    EXPECT_TRUE(std::regex_search(p, std::regex("\"VRF Name\":\"CUST\""))) << "the virtual router is a VRF";
    EXPECT_NE(p.find("\"Routing Instance\":\"CUST\""), std::string::npos);
}

// A file with a byte-order mark and CR/LF line ends, tab indentation, abbreviated interface names
// and text beyond ASCII imports like any other, in both languages; prose next to it is skipped.
TEST(ImportE2E, ByteOrderMarkAndCrLfFiles) {
    TempDir dir("bom-crlf-input");
    const std::string bom = "\xEF\xBB\xBF";
    std::ofstream(dir.path() / "edge.cfg", std::ios::binary)
        << bom << "!\r\nhostname edge\r\n!\r\ninterface Gi0/0\r\n\tdescription caf\xC3\xA9 \xE2\x86\x92 core\r\n"
        << "\tip address 10.77.0.1 255.255.255.0\r\n!\r\ninterface GigabitEthernet0/0\r\n\tip ospf cost 5\r\n!\r\n"
        << "interface Lo0\r\n\tip address 10.255.7.1 255.255.255.255\r\n!\r\n"
        << "banner motd ^C\r\nZugang nur f\xC3\xBCr Befugte\r\n^C\r\nrouter ospf 1\r\n"
        << "\tnetwork 0.0.0.0 255.255.255.255 area 0\r\n!\r\nend\r\n";
    std::ofstream(dir.path() / "core.conf", std::ios::binary)
        << bom << "## Last commit: 2024-05-01 10:00:00 UTC\r\nversion 20.4R3;\r\nsystem {\r\n\thost-name core;\r\n}\r\n"
        << "interfaces {\r\n\tge-0/0/0 {\r\n\t\tdescription \"to edge\";\r\n\t\tunit 0 {\r\n\t\t\tfamily inet {\r\n"
        << "\t\t\t\taddress 10.77.0.2/24;\r\n\t\t\t}\r\n\t\t}\r\n\t}\r\n\tfxp0 {\r\n\t\tunit 0 {\r\n"
        << "\t\t\tfamily inet {\r\n\t\t\t\taddress 192.168.77.2/24;\r\n\t\t\t}\r\n\t\t}\r\n\t}\r\n"
        << "\tlo0 {\r\n\t\tunit 0 {\r\n\t\t\tfamily inet {\r\n\t\t\t\taddress 10.255.7.2/32;\r\n\t\t\t}\r\n\t\t}\r\n\t}\r\n}\r\n";
    std::ofstream(dir.path() / "notes.txt", std::ios::binary) << bom << "Lab notes\r\nThe edge router is new.\r\n";
    const Import &imp = imported(dir.path(), "bom-crlf");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok) << "status " << imp.run.status;
    EXPECT_EQ(fixture_run(imp).skipped_files, std::set<std::string>{"notes.txt"});

    const json *edge = node_named(imp.model, "edge");
    ASSERT_NE(edge, nullptr);
    const json *gi = row_named(*edge, "IP Routing Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr) << "the abbreviated block under its full name";
    EXPECT_EQ(gi->value("Address", ""), "10.77.0.1");
    EXPECT_EQ(gi->value("Description", ""), "caf\xC3\xA9 \xE2\x86\x92 core");
    EXPECT_EQ(gi->value("Routing Protocol(s)", ""), "OSPF");
    const json *lo = row_named(*edge, "IP Routing Parameters", "Loopback Interfaces", "Loopback0");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->value("Address", ""), "10.255.7.1");
    EXPECT_EQ(interface_rows(*edge).size(), 1u) << "one row for the block named twice";

    const json *core = node_named(imp.model, "core");
    ASSERT_NE(core, nullptr);
    const json *ge = row_named(*core, "IP Routing Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    EXPECT_EQ(ge->value("Address", ""), "10.77.0.2");
    EXPECT_EQ(ge->value("Description", ""), "to edge");
    const json *lo0 = row_named(*core, "IP Routing Parameters", "Loopback Interfaces", "lo0.0");
    ASSERT_NE(lo0, nullptr);
    EXPECT_EQ(lo0->value("Address", ""), "10.255.7.2");
    EXPECT_GE(imp.model["links"].size(), 1u) << "the shared subnet links the two";
}

// qos-edge in detail: an IOS router with class maps, policy maps, classic queueing, policing,
// shaping and RED/WRED, and a JunOS router with class-of-service; each QoS interface has exactly
// one row of its own under "IP QoS Parameters".
TEST(ImportE2E, QosEdgeClassesPoliciesAndQueueing) {
    const Import &imp = example("qos-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *ios = node_named(imp.model, "edge-qos");
    ASSERT_NE(ios, nullptr);
    const json &q = (*ios)["attributes"]["IP QoS Parameters"][0];

    /* One row per interface with QoS settings, in the order they were written. */
    std::vector<std::string> rows;
    for (const json &row : q["Interface Information"]) rows.push_back(row.value("Name", ""));
    EXPECT_EQ(rows, (std::vector<std::string>{"GigabitEthernet0/0", "Serial0/0", "Serial0/1", "Serial0/2"}));
    const json &wan = q["Interface Information"][1];
    EXPECT_EQ(wan.value("Maximum Reserved Bandwidth", -1), 90);
    EXPECT_EQ(wan["Hold Queue Capacity"][0].value("Outbound", -1), 80);
    std::vector<std::string> scheme;
    for (const json &r : wan["QoS Scheme"]) scheme.push_back(r.value("Type", "") + "=" + r.value("Name", ""));
    EXPECT_EQ(scheme, (std::vector<std::string>{"Outbound Traffic Policy=WAN-OUT", "Inbound Policing=Serial0/0 input",
                                                "Congestion Avoidance=Serial0/0"}));
    EXPECT_EQ(q["Interface Information"][2]["QoS Scheme"][0].value("Name", ""), "1");
    EXPECT_EQ(q["Interface Information"][2]["QoS Scheme"][1].value("Type", ""), "Traffic Shaping");
    EXPECT_EQ(q["Interface Information"][3]["QoS Scheme"][0].value("Type", ""), "Custom Queuing");

    /* Traffic classes with their match rows: an RTP range takes two rows. */
    const json &voice = q["Traffic Classes"][0];
    EXPECT_EQ(voice.value("Class Name", ""), "VOICE");
    EXPECT_EQ(voice.value("Match Mode", ""), "Any");
    ASSERT_EQ(voice["Match Info"].size(), 4u);
    EXPECT_EQ(voice["Match Info"][0].value("Match Value", ""), "EF");
    EXPECT_EQ(voice["Match Info"][1].value("Match Condition", ""), "Greater Than");
    EXPECT_EQ(voice["Match Info"][1].value("Match Value", ""), "16383");
    EXPECT_EQ(voice["Match Info"][2].value("Match Value", ""), "32768");
    const json &critical = q["Traffic Classes"][1];
    EXPECT_EQ(critical["Match Info"][1].value("Match Value", ""), "3,4");
    EXPECT_EQ(critical["Match Info"][2].value("Match Condition", ""), "Not Equals");

    /* Traffic policies with their set rows. */
    const json *wan_out = nullptr;
    for (const json &p : q["Traffic Policies"])
        if (p.value("Policy Name", "") == "WAN-OUT") wan_out = &p;
    ASSERT_NE(wan_out, nullptr);
    std::vector<std::string> sets;
    for (const json &c : (*wan_out)["Configuration"])
        for (const json &r : c["Set Info"])
            sets.push_back(c.value("Class Name", "") + ":" + r.value("Set Property", "") + "=" + r.value("Set Value", ""));
    EXPECT_EQ(sets, (std::vector<std::string>{"VOICE:WFQ Profile (class based)=WAN-OUT/VOICE", "VOICE:DSCP=EF",
                                              "CRITICAL:WFQ Profile (class based)=WAN-OUT/CRITICAL", "CRITICAL:Precedence=4",
                                              "CRITICAL:RED/WRED Profile=WAN-OUT/CRITICAL",
                                              "BULK:WFQ Profile (class based)=WAN-OUT/BULK", "BULK:Policer Profile=WAN-OUT/BULK",
                                              "class-default:WFQ Profile (class based)=WAN-OUT/class-default",
                                              "class-default:Traffic Policy=CHILD-SHAPE"}));

    /* Queueing, policing, shaping and RED/WRED profiles. */
    const json &pq = q["Priority Queue Profiles"][0];
    EXPECT_EQ(pq.value("List Number", ""), "1");
    EXPECT_EQ(pq.value("Default Queue", ""), "Low");
    EXPECT_EQ(pq["Configuration"][0].value("Queue Limit", -1), 30);
    EXPECT_EQ(pq["Configuration"][0]["Match Info"][0].value("Packet Property", ""), "TCP Port Number");
    EXPECT_EQ(pq["Configuration"][2]["Match Info"][0].value("Match Value", ""), "GigabitEthernet0/0");
    const json &cq = q["Custom Queue Profiles"][0];
    EXPECT_EQ(cq.value("Default Queue", -1), 3);
    EXPECT_EQ(cq["Configuration"][0].value("Number of Bytes Allowed", -1), 3000);
    EXPECT_EQ(q["Rate-Limit Access Control Lists"][1].value("Value", ""), "0000.0c00.1111");
    const json &lan_in = q["Policer Profiles"][1];
    EXPECT_EQ(lan_in.value("Name", ""), "LAN-IN/VOICE");
    const json &actions = lan_in["Policer Details"][0]["Action Configuration"];
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].value("Set Property", ""), "Precedence");
    EXPECT_EQ(actions[1].value("Set Value", ""), "1");
    EXPECT_EQ(actions[2].value("Action", ""), "Drop");
    EXPECT_EQ(q["Traffic Shaping Profiles"][1].value("Committed Information Rate", 0.0), 256000.0);
    EXPECT_EQ(q["RED/WRED Profiles"][0]["Threshold"][0].value("Match Value", ""), "26");
    EXPECT_EQ(q["WFQ/DWFQ Profiles"][0]["Class-based WFQ Profiles"][1].value("Bandwidth Type", ""), "Relative");
    EXPECT_EQ(q["WFQ/DWFQ Profiles"][0]["Flow-based WFQ/DWFQ Profiles"][0].value("Dynamic Queues", -1), 256);

    /* Table maps, and the markings of LAN-IN's default class that go through them. */
    ASSERT_EQ(q["Table Maps"].size(), 2u);
    const json &cos_dscp = q["Table Maps"][0];
    EXPECT_EQ(cos_dscp.value("Name", ""), "COS-TO-DSCP");
    EXPECT_EQ(cos_dscp.value("Default Mapping", ""), "Copy");
    ASSERT_EQ(cos_dscp["Map Info"].size(), 2u);
    EXPECT_EQ(cos_dscp["Map Info"][0].value("Original Value", -1), 5);
    EXPECT_EQ(cos_dscp["Map Info"][0].value("New Value", -1), 46);
    EXPECT_EQ(q["Table Maps"][1].value("Default Mapping", -1), 0) << "default 0: a code point";
    const json *lan_in_policy = nullptr;
    for (const json &p : q["Traffic Policies"])
        if (p.value("Policy Name", "") == "LAN-IN") lan_in_policy = &p;
    ASSERT_NE(lan_in_policy, nullptr);
    const json &mapped = (*lan_in_policy)["Configuration"][1]["Set Info"];
    ASSERT_EQ(mapped.size(), 2u);
    EXPECT_EQ(mapped[0].value("Set Property", "") + "=" + mapped[0].value("Set Value", ""), "DSCP from CoS=COS-TO-DSCP");
    EXPECT_EQ(mapped[1].value("Set Property", "") + "=" + mapped[1].value("Set Value", ""),
              "MPLS EXP Imposition from DSCP=DSCP-TO-EXP");

    /* IOS-XR: the queueing of each policy-map class is an MDRR profile. */
    const json *xr = node_named(imp.model, "core-xr");
    ASSERT_NE(xr, nullptr);
    const json &mdrr = (*xr)["attributes"]["IP QoS Parameters"][0]["MDRR Profiles"];
    ASSERT_EQ(mdrr.size(), 3u);
    EXPECT_EQ(mdrr[0].value("Priority", ""), "Enabled");
    EXPECT_FALSE(mdrr[0].contains("Bandwidth Type")) << "priority only: no bandwidth configured";
    EXPECT_EQ(mdrr[1].value("Bandwidth Type", ""), "Remaining Percentage");
    EXPECT_EQ(mdrr[1].value("Bandwidth Value", -1), 60);
    EXPECT_EQ(mdrr[1].value("Queue Limit", -1), 400);
    EXPECT_EQ(mdrr[2].value("Bandwidth Type", ""), "Absolute");
    EXPECT_EQ(mdrr[2].value("Bandwidth Value", -1), 100000) << "100 mbps in kbit/s";

    /* JunOS class-of-service: schedulers as DWRR profiles, drop profiles, forwarding classes. */
    const json *jun = node_named(imp.model, "core-cos");
    ASSERT_NE(jun, nullptr);
    const json &jq = (*jun)["attributes"]["IP QoS Parameters"][0];
    std::vector<std::string> classes;
    for (const json &r : jq["Forwarding Class Configuration"]) classes.push_back(r.value("Forwarding Class", ""));
    EXPECT_EQ(classes, (std::vector<std::string>{"be-data", "voice", "business", "network-control"}));
    const json &business = jq["DWRR Profiles"][1];
    EXPECT_EQ(business.value("Name", ""), "BUSINESS-SCHED");
    EXPECT_EQ(business.value("Bandwidth Value", -1), 40);
    EXPECT_EQ(business["Queue Configuration"][0].value("Queue Limit Value", ""), "Remainder");
    EXPECT_EQ(business["Dropping Profile Map"][1].value("Dropping Profile", ""), "SMOOTH");
    EXPECT_EQ(business["Dropping Profile Map"][1].value("Match Protocol", ""), "TCP");
    EXPECT_EQ(jq["DWRR Profiles"][0].value("Priority", ""), "Strict High");
    EXPECT_EQ(jq["Dropping Profiles"][1]["Configuration"][0].value("Queue Fill Level Range", ""), "20,40,60");
    EXPECT_EQ(jq["Dropping Profiles"][0]["Configuration"][1].value("Drop Probability Range", ""), "60");
    EXPECT_EQ(jq["Traffic Classes"][0]["Match Info"][0].value("Match Value", ""), "EF,CS5") << "a configured alias";
    ASSERT_EQ(jq["Interface Information"].size(), 1u);
    EXPECT_EQ(jq["Interface Information"][0]["QoS Scheme"][3].value("Name", ""), "POLICE-1M");
    EXPECT_EQ(jq["Policer Profiles"][0]["Policer Details"][0].value("Average Rate", 0.0), 1000000.0);
    const json &nhm = jq["Next Hop Map Configuration"];
    ASSERT_EQ(nhm.size(), 1u);
    EXPECT_EQ(nhm[0].value("Map Name", ""), "CORE-NHM");
    const json &specs = nhm[0]["Specifications"];
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].value("Forwarding Class", ""), "voice");
    EXPECT_EQ(specs[0]["Next Hops"].size(), 2u);
    EXPECT_EQ(specs[0]["Next Hops"][1].value("Type", "") + "=" + specs[0]["Next Hops"][1].value("Value", ""),
              "LSP Next Hop=to-xr-backup");
    EXPECT_EQ(specs[1]["Next Hops"][0].value("Type", "") + "=" + specs[1]["Next Hops"][0].value("Value", ""),
              "Next Hop=10.41.0.2");
}

// multicast-campus: the multicast tables of the IOS rendezvous point and the two JunOS routers
// hold the configured values (router-wide settings, static routes, RPs, MSDP peers, IGMP and one
// filled row per multicast interface), and importing the network again into the same project
// (merging into the nodes it made) leaves every multicast table exactly as the first import made
// it.
TEST(ImportE2E, MulticastCampusTables) {
    const Import &imp = example("multicast-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *rp = node_named(imp.model, "mc-rp");
    const json *gw = node_named(imp.model, "mc-gw");
    const json *edge = node_named(imp.model, "mc-edge");
    ASSERT_TRUE(rp && gw && edge);

    /* mc-rp, IOS: router-wide values. */
    const json &ip = (*rp)["attributes"]["IP Multicast Parameters"][0];
    EXPECT_EQ(ip["Multicast Routing"], "Enabled");
    EXPECT_EQ(ip["Load Splitting"], "Enabled");
    ASSERT_EQ(ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ip["Static Routing Table"][0]["Multicast Source Address"], "10.40.0.0");
    EXPECT_EQ(ip["Static Routing Table"][0]["Next Hop"], "10.30.0.2");
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol"], "ospf");
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol Process ID"], "1");
    EXPECT_EQ(ip["Static Routing Table"][1]["Administrative Weight"], 5);
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Limit"], 20000.0);
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Threshold"], 18000.0);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Interval"], 15000);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Route Filter ACL"], "30");
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Triggered Check Configuration"][0]["Minimum Backoff Interval"], 200);

    /* One filled row per multicast interface; the port without multicast keeps its bare row. */
    const json *g0 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(g0);
    EXPECT_EQ((*g0)["Routing Protocol(s)"], "PIM-SM");
    EXPECT_EQ((*g0)["TTL Threshold"], 16);
    EXPECT_EQ((*g0)["Administrative Scoping Filter Configuration"][0]["Group Filter ACL"], "60");
    const json *g1 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(g1);
    EXPECT_EQ((*g1)["Routing Protocol(s)"], "PIM-SDM");
    EXPECT_EQ((*g1)["CGMP Configuration"][0]["Status"], "Enabled");
    EXPECT_EQ((*g1)["Rate Limit Configuration"][0]["Rate Limit Out"], 2000.0);
    const json *g2 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/2");
    ASSERT_TRUE(g2);
    EXPECT_FALSE(g2->contains("Status")) << "no multicast settings on GigabitEthernet0/2";
    for (const char *table : {"IP Multicast Parameters", "PIM Parameters", "IGMP Parameters"}) {
        int named = 0;
        for (const json &row : (*rp)["attributes"][table][0]["Interface Information"])
            named += row.value("Name", "") == "GigabitEthernet0/0";
        EXPECT_EQ(named, 1) << table;
    }
    const json *g3 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(g3);
    ASSERT_EQ((*g3)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Name"], "GigabitEthernet0/3.100");
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Mode"], "Dense");
    const json *pg0 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(pg0);
    EXPECT_EQ((*pg0)["Priority"], 10);
    EXPECT_EQ((*pg0)["Hello Interval"], 10000);
    const json *ig1 = row_named(*rp, "IGMP Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(ig1);
    EXPECT_EQ((*ig1)["Version"], "3");
    EXPECT_EQ((*ig1)["Membership Groups"][0]["Address"], "239.1.1.1");
    EXPECT_EQ((*ig1)["Fast-Switch Groups"][0]["Source Hosts"][0]["Address"], "10.30.9.1");
    EXPECT_EQ((*ig1)["Allowed Groups ACL"], "40");
    EXPECT_EQ((*ig1)["Timers"][0]["Query Interval"], 30);
    const json *d3 = row_named(*rp, "PIM-DVMRP Interoperability Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(d3);
    EXPECT_EQ((*d3)["Subinterface Information"][0]["Advertise Local Routes"][0]["Routing Protocol"], "Ospf");
    EXPECT_EQ((*d3)["Subinterface Information"][0]["DVMRP Route Summarization"][0]["Metric"], 3);

    /* mc-rp PIM and MSDP. */
    const json &pim = (*rp)["attributes"]["PIM Parameters"][0];
    ASSERT_EQ(pim["Static RP Configuration"].size(), 2u);
    EXPECT_EQ(pim["Static RP Configuration"][0]["Address"], "10.255.10.1");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Override"], "Enabled");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Group Filter ACL"], "20");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "Loopback0");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Scope"], 16);
    EXPECT_EQ(
        pim["Auto-RP Configuration"][0]["Map Configuration"][0]["Announce Filter Configuration"][0]["Announce RP Filter ACL"],
        "22");
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 100);
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Priority"], 5);
    EXPECT_EQ(pim["Accept RP Filter Configuration"][0]["RP Address"], "10.255.20.1");
    ASSERT_EQ(pim["SPT Threshold Configuration"].size(), 2u);
    EXPECT_EQ(pim["SPT Threshold Configuration"][0]["Group Filter ACL"], "26");
    EXPECT_EQ(pim["SPT Threshold Configuration"][1]["PIM-SM Source Threshold"], 64.0);
    EXPECT_EQ(pim["SSM Address Range"][0]["Groups"][0]["Destination Address/Mask"], "232.0.0.0/8");
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Rate Limit"], 10.0);
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Source"], "Loopback0");
    const json &msdp = (*rp)["attributes"]["MSDP Parameters"][0];
    ASSERT_EQ(msdp["Peer Configuration"].size(), 1u);
    const json &peer = msdp["Peer Configuration"][0];
    EXPECT_EQ(peer["Hostname/Address"], "10.255.20.1");
    EXPECT_EQ(peer["Remote AS"], 65020);
    EXPECT_EQ(peer["Mesh Group"], "CAMPUS");
    EXPECT_EQ(peer["TTL Threshold"], 8);
    EXPECT_EQ(peer["Description"], "to the JunOS domain");
    EXPECT_EQ(peer["SA Message Filter Configuration"][0]["RP Filter ACL Out"], "81");
    EXPECT_EQ(msdp["Default Peer Configuration"][0]["Prefix List"], "MSDP-DEFAULT");
    EXPECT_EQ(msdp["Cache SA State"], "Enabled");
    EXPECT_EQ(msdp["Originator Interface"], "Loopback0");

    /* mc-gw, JunOS braces. */
    const json &gpim = (*gw)["attributes"]["PIM Parameters"][0];
    EXPECT_EQ(gpim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Groups"][0]["Destination Address/Mask"],
              "239.0.0.0/8");
    EXPECT_EQ(gpim["Static RP Configuration"][1]["Version"], "1");
    EXPECT_EQ(gpim["Auto-RP Configuration"][0]["Discover"], "Enabled");
    EXPECT_EQ(gpim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 200);
    const json *gw1 = row_named(*gw, "PIM Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gw1);
    EXPECT_EQ((*gw1)["Mode"], "Sparse-Dense");
    EXPECT_EQ((*gw1)["Hello Interval"], 20000);
    const json &gigmp = (*gw)["attributes"]["IGMP Parameters"][0];
    EXPECT_EQ(gigmp["Timers"][0]["Query Interval"], 100);
    EXPECT_EQ(gigmp["Timers"][0]["Robustness Variable"], 3);
    EXPECT_EQ(gigmp["Timers"][0]["Querier Timeout"], "Auto-Calculate");
    const json *gi1 = row_named(*gw, "IGMP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gi1);
    EXPECT_EQ((*gi1)["Timers"], "Same as Router-Wide Setting");
    EXPECT_EQ((*gi1)["Fast-Switch Groups"][0]["Address"], "232.1.1.1");
    const json &gmsdp = (*gw)["attributes"]["MSDP Parameters"][0];
    EXPECT_EQ(gmsdp["Active Source Limit"], 30000.0);
    EXPECT_EQ(gmsdp["Peer Configuration"][0]["Import Policies"], "MSDP-IN");
    const json *gw2 = row_named(*gw, "IP Multicast Parameters", "Interface Information", "ge-0/0/2");
    ASSERT_TRUE(gw2);
    EXPECT_EQ((*gw2)["Administrative Scoping Filter Configuration"][0]["Groups"][0]["Group Address/Prefix"], "239.255.0.0/16");

    /* mc-edge, JunOS "set" form: "interface all" and the disabled interface. */
    const json *e0 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/0");
    const json *e2 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/2");
    ASSERT_TRUE(e0 && e2);
    EXPECT_EQ((*e0)["Mode"], "Sparse");
    EXPECT_EQ((*e2)["Mode"], "Disabled");
    const json &epim = (*edge)["attributes"]["PIM Parameters"][0];
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "10.255.30.1");
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Import Policies"], "BSR-IN");
    const json *ed1 = row_named(*edge, "DVMRP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(ed1);
    EXPECT_EQ((*ed1)["Metric"], 4);

    /* The same network imported twice into one project: identical multicast tables. */
    TempDir work("multicast-again");
    const fs::path project = work.path() / "again.json";
    const fs::path dir = source_dir() / "examples" / "multicast-campus";
    ASSERT_EQ(run_import(dir, project, work.path()).status, 0);
    const json first = test_support::project_json_file(project);
    /* Merge keeps the nodes of the first import and writes their tables again. */
    const RunResult again = run_import(dir, project, work.path(), "--mode merge");
    ASSERT_EQ(again.status, 0) << again.err;
    const json second = test_support::project_json_file(project);
    ASSERT_FALSE(first.is_discarded() || second.is_discarded());
    EXPECT_EQ(second["nodes"].size(), first["nodes"].size());
    for (const char *host : {"mc-rp", "mc-gw", "mc-edge"})
        for (const char *table : {"IP Multicast Parameters", "IGMP Parameters", "DVMRP Parameters", "PIM Parameters",
                                  "PIM-DVMRP Interoperability Parameters", "MSDP Parameters"}) {
            const json *a = node_named(first, host), *b = node_named(second, host);
            ASSERT_TRUE(a && b) << host;
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*b)["attributes"].value(table, json())) << host << " " << table;
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*node_named(imp.model, host))["attributes"].value(table, json()))
                << host << " " << table;
        }
}

// legacy-campus: the IPX, transparent bridging, RSRB and DLSw+ tables of novell-hq as its file
// configures them; sna-branch, which configures only DLSw+, leaves the other legacy tables as the
// model makes them.
TEST(ImportE2E, LegacyCampusIpxBridgingRsrbDlsw) {
    const Import &imp = example("legacy-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos);
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos);
    const json *hq = node_named(imp.model, "novell-hq");
    ASSERT_NE(hq, nullptr);
    const json &ipx = (*hq)["attributes"]["IPX Parameters"][0];
    EXPECT_EQ(ipx.value("IPX Routing Status", ""), "Enabled");
    EXPECT_EQ(ipx.value("Router ID", ""), "0000.0c12.3456");
    EXPECT_EQ(ipx.value("Maximum Hop", 0), 15);
    EXPECT_EQ(ipx.value("Default Route", ""), "Disabled");
    EXPECT_EQ(ipx.value("Type-20 Broadcast Helped", ""), "Enabled");
    ASSERT_EQ(ipx["Static Route Table"].size(), 2u);
    EXPECT_EQ(ipx["Static Route Table"][0].value("Next Hop", ""), "AA1.0000.0c01.2345");
    EXPECT_EQ(ipx["Static Route Table"][0].value("Tick Delay", 0), 3);
    EXPECT_EQ(ipx["Static Route Table"][1].value("Network", ""), "default");
    EXPECT_EQ(ipx["Static Route Table"][1].value("Floating Static Route", ""), "Yes");

    const json *e0 = row_named(*hq, "IPX Parameters", "Interface Information", "Ethernet0");
    ASSERT_NE(e0, nullptr);
    EXPECT_EQ((*e0)["Primary Network Configuration"][0].value("Address", ""), "AA1");
    EXPECT_EQ((*e0)["Primary Network Configuration"][0].value("IPX Encapsulation", ""), "ARPA");
    EXPECT_EQ((*e0)["Secondary Network Configuration"][0].value("Address", ""), "AA2");
    EXPECT_EQ((*e0)["Filter Configuration"][0]["Packet Filter"][0].value("Receive Filter", ""), "800");
    EXPECT_EQ((*e0)["Metric Information"][0].value("Delay in Ticks", 0), 4);
    const json *s0 = row_named(*hq, "IPX Parameters", "Interface Information", "Serial0");
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ((*s0)["Primary Network Configuration"][0].value("IPX Encapsulation", ""), "HDLC") << "the serial default";
    EXPECT_EQ((*s0)["Routing Protocol(s)"][0].value("RIP", ""), "Disabled") << "no network BB2 under RIP";
    EXPECT_EQ((*s0)["Routing Protocol(s)"][0].value("EIGRP", ""), "Enabled");
    EXPECT_EQ((*s0)["Filter Configuration"][0].value("Routing Neighbor Filter", ""), "801");

    const json &rip = ipx["RIP Configuration"][0];
    EXPECT_EQ(rip.value("Status", ""), "Enabled");
    EXPECT_EQ(rip["Periodic SAP Filter"][0].value("Send Filter", ""), "1000");
    ASSERT_EQ(rip["Interface Configuration"].size(), 2u);
    EXPECT_EQ(rip["Interface Configuration"][0]["Route Filter"][0].value("Send Filter", ""), "801");
    const json &eigrp = ipx["EIGRP Configuration"][0];
    EXPECT_EQ(eigrp["AS Parameters"][0].value("AS Number", 0), 10);
    EXPECT_EQ(eigrp["Interface Information"][0].value("AS(es)", ""), "10");
    EXPECT_EQ(eigrp["Interface Information"][0]["Hello Interval"][0].value("Hello Interval", 0), 10);
    EXPECT_EQ(eigrp["Interface Information"][0]["Incremental SAP"][0].value("Rsup-only", ""), "Enabled");
    EXPECT_EQ(ipx["SAP Configuration"][0]["Interface Configuration"][0]["SAP Filter"][0].value("Receive Filter", ""), "1000");
    EXPECT_EQ(eigrp["Interface Information"][0]["Incremental SAP"][0]["Incremental SAP Filter"][0].value("Send Filter", ""),
              "1000")
        << "distribute-sap-list 1000 out Serial0";
    /* The SAP process: static SAP routes and its timers. */
    const json &sap = ipx["SAP Configuration"][0];
    ASSERT_EQ(sap["Static Route"].size(), 2u);
    const json &fs = sap["Static Route"][0];
    EXPECT_EQ(fs.value("Service Type", "") + " " + fs.value("Server Name", "") + " " + fs.value("Address", "") + " " +
                  fs.value("Socket Number", ""),
              "4 HQ-FS1 AA1.0000.0c00.1111 451");
    EXPECT_EQ(fs.value("Hop Count", 0), 2);
    const json &timer = sap["Timer"][0];
    EXPECT_EQ(timer["Interpacket Delay"][0].value("Periodical Update", 0), 55);
    EXPECT_EQ(timer["Interpacket Delay"][0].value("Triggered Update", 0), 35);
    EXPECT_EQ(timer.value("Triggered Holddown", 0), 500);
    EXPECT_EQ(timer.value("GNS Response Delay", 0), 20);
    const json &acl = ipx["ACL Configuration"][0];
    ASSERT_EQ(acl["IPX"].size(), 3u);
    EXPECT_EQ(acl["IPX"][0].value("List Name", ""), "800");
    EXPECT_EQ(acl["IPX"][0]["List Configuration"][1]["Source"][0].value("Address", ""), "Any");
    EXPECT_EQ(acl["IPX"][2]["List Configuration"][0].value("Protocol", ""), "SPX");
    EXPECT_EQ(acl["IPX"][2]["List Configuration"][0]["Destination"][0].value("Socket", ""), "451");
    ASSERT_EQ(acl["SAP"].size(), 2u);
    EXPECT_EQ(acl["SAP"][0]["List Configuration"][0].value("Server Name", ""), "FS1");
    EXPECT_EQ(acl["SAP"][1].value("List Name", ""), "TRUSTED");

    const json &tb = (*hq)["attributes"]["Transparent Bridge Parameters"][0];
    EXPECT_EQ(tb.value("Mode", ""), "IRB");
    EXPECT_EQ(tb["Interface Information"][0].value("Name", ""), "FastEthernet0/0");
    EXPECT_EQ(tb["Interface Information"][0].value("Path Cost", 0.0), 19.0);
    EXPECT_EQ(tb["Interface Information"][0]["Subinterface Information"][0].value("STP Status", ""), "Disabled");
    EXPECT_EQ(tb["Bridge Groups"][0].value("Routed Protocols", ""), "ip");
    EXPECT_EQ(tb["Bridge Groups"][0]["STP Parameters"][0].value("Protocol", ""), "ieee");

    const json &rsrb = (*hq)["attributes"]["RSRB Parameters"][0];
    EXPECT_EQ(rsrb["Ring Group"][0].value("Ring Number", 0), 100);
    ASSERT_EQ(rsrb["Peer Configuration"].size(), 2u);
    EXPECT_EQ(rsrb["Peer Configuration"][0].value("Status", ""), "Local");
    EXPECT_EQ(rsrb["Peer Configuration"][1].value("Local Acknowledgement", ""), "Enabled");
    EXPECT_EQ(rsrb["Peer Configuration"][1].value("Backup Ring Group", ""), "200");
    EXPECT_EQ(rsrb["Interface Information"][0].value("Name", ""), "TokenRing0");
    EXPECT_EQ(rsrb["Interface Information"][0].value("Ring Speed", ""), "16");
    EXPECT_EQ(rsrb["MAC Address List"][0].value("List Number", 0), 700);
    const json &dlsw = (*hq)["attributes"]["DLSw+ Parameters"][0];
    EXPECT_EQ(dlsw["Local Peer"][0].value("Peer Address", ""), "10.1.1.1");
    EXPECT_EQ(dlsw["Local Peer"][0].value("Promiscuous Mode", ""), "Enabled");
    ASSERT_EQ(dlsw["Remote Peer"].size(), 3u);
    EXPECT_EQ(dlsw["Remote Peer"][2].value("Port List", 0), 2) << "the peer names the port list";
    EXPECT_EQ(dlsw["Port List"][0].value("List Number", 0), 2);
    EXPECT_EQ(dlsw["Port List"][0].value("Interface Name", ""), "Serial0") << "dlsw port-list 2 serial 0";
    EXPECT_EQ(dlsw["Remote Peer"][0]["Backup Peer"][0].value("Peer ID", ""), "10.1.1.3");
    EXPECT_EQ(dlsw["Remote Peer"][0]["Backup Peer"][0].value("Linger", 0), 5);
    EXPECT_EQ(dlsw["Bridge List"][0].value("Bridge Number", ""), "1");
    EXPECT_EQ(dlsw["Timer"][0].value("Explorer Wait Time", 0), 5);
    EXPECT_EQ(dlsw["Interface Information"][0].value("Name", ""), "TokenRing0") << "the bridging instance under both rows";

    const json *branch = node_named(imp.model, "sna-branch");
    ASSERT_NE(branch, nullptr);
    const json &battrs = (*branch)["attributes"];
    /* The saved project keeps only what differs from the model's defaults: nothing but the
     * port rows the host gives every "Interface Information" table. */
    for (const char *untouched : {"IPX Parameters", "Transparent Bridge Parameters", "RSRB Parameters"}) {
        SCOPED_TRACE(untouched);
        ASSERT_TRUE(battrs.contains(untouched));
        for (const json &row : battrs[untouched])
            for (const auto &[key, value] : row.items()) {
                EXPECT_EQ(key, "Interface Information");
                for (const json &port : value) EXPECT_EQ(port.size(), 1u) << port.dump();
            }
    }
    EXPECT_EQ(battrs["DLSw+ Parameters"][0]["Remote Peer"][0].value("Peer Address", ""), "10.1.1.1");
}

// policy-edge in detail: the border router's route maps with their terms, matches and sets as
// its file writes them, and the core router's redistribution route map.
TEST(ImportE2E, PolicyEdgeRouteMaps) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    const json *border = node_named(imp.model, "pe-border");
    const json *core = node_named(imp.model, "pe-core");
    ASSERT_TRUE(border && core);
    const json &maps = (*border)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"];
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].value("Map Label", ""), "TO-ISP");
    const json &to_isp = maps[0]["Map Configuration"];
    ASSERT_EQ(to_isp.size(), 2u);
    EXPECT_EQ(to_isp[0].value("Term", ""), "10");
    EXPECT_EQ(to_isp[0].value("Action", ""), "Permit");
    EXPECT_EQ(to_isp[0]["Match Info"][0].value("Match Value", ""), "campus-nets");
    EXPECT_EQ(to_isp[0]["Set Info"][0].value("Set Attribute", ""), "AS Path");
    EXPECT_EQ(to_isp[0]["Set Info"][0].value("Set Value", ""), "65010 65010");
    EXPECT_EQ(to_isp[0]["Set Info"][1].value("Set Operation", ""), "Add To [+=]");
    EXPECT_EQ(to_isp[0]["Set Info"][1].value("Set Value", ""), "65010:100");
    EXPECT_EQ(to_isp[1].value("Action", ""), "Deny");
    const json &from_isp = maps[1]["Map Configuration"];
    ASSERT_EQ(from_isp.size(), 3u);
    EXPECT_EQ(from_isp[1].value("Action", ""), "Next Term") << "continue";
    EXPECT_EQ(from_isp[1]["Match Info"][1].value("Match Condition", ""), "AS Path List");
    EXPECT_EQ(from_isp[1]["Set Info"][0].value("Set Value", ""), "350");
    EXPECT_EQ(from_isp[2]["Match Info"][1].value("Match Value", ""), "GigabitEthernet0/0");
    EXPECT_EQ(from_isp[2]["Set Info"][1].value("Set Value", ""), "198.51.100.2");
    const json &redist = (*core)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"][0];
    EXPECT_EQ(redist.value("Map Label", ""), "STATIC-TO-OSPF");
    EXPECT_EQ(redist["Map Configuration"][0]["Match Info"][1].value("Match Value", ""), "Local");
    EXPECT_EQ(redist["Map Configuration"][0]["Set Info"][0].value("Set Value", ""), "1");
    EXPECT_EQ(redist["Map Configuration"][0]["Set Info"][1].value("Set Operation", ""), "Add To [+=]");
}

// igp-site: the RIP router's process row carries its networks, timers, version and
// summarisation; the OSPF router's process row its network statements, SPF, address family,
// router ID, area range, virtual link and default route.
TEST(ImportE2E, IgpSiteRipAndOspfProcessRows) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *a = node_named(imp.model, "rip-a");
    ASSERT_NE(a, nullptr);
    const json &rip_row = (*a)["attributes"]["RIP Parameters"][0]["Process Parameters"][0];
    const json &rp = rip_row["Process Parameters"][0];
    std::vector<std::string> networks;
    for (const json &r : rp["Network Information"]) networks.push_back(r.value("Network", ""));
    EXPECT_EQ(networks, (std::vector<std::string>{"192.168.10.0", "10.0.0.0"}));
    EXPECT_EQ(rp.value("Version", ""), "Version 2");
    EXPECT_EQ(rp.value("Auto Summary", ""), "Disabled");
    EXPECT_EQ(rp["Timers"][0].value("Update Interval", -1.0), 20.0);
    EXPECT_EQ(rp["Timers"][0].value("Flush", -1.0), 160.0);
    EXPECT_EQ(rp["Default Information Originate"][0].value("Originate", ""), "Enabled");

    const json *b = node_named(imp.model, "ospf-b");
    ASSERT_NE(b, nullptr);
    const json &proc = (*b)["attributes"]["OSPF Parameters"][0]["Processes"][0];
    EXPECT_EQ(proc.value("Process Tag", ""), "5");
    EXPECT_EQ(proc.value("Address Family", ""), "IPv4 - Unicast");
    const json &op = proc["Process Parameters"][0];
    EXPECT_EQ(op.value("Router ID", ""), "10.255.0.2");
    networks.clear();
    for (const json &r : op["Network Information"]) networks.push_back(r.value("Network", ""));
    EXPECT_EQ(networks, (std::vector<std::string>{"10.20.1.0 0.0.0.255 area 0.0.0.0", "10.21.0.0 0.0.255.255 area 0.0.0.1",
                                                  "10.255.0.2 0.0.0.0 area 0.0.0.0"}));
    /* "timers throttle spf 10 100 5000" waits milliseconds: the columns hold whole seconds, rounded up */
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Delay", -1), 1);
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Hold Time", -1), 1);
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Style", ""), "LSA Driven");
    EXPECT_EQ(op.value("Reference Bandwidth", -1.0), 1e9);
    EXPECT_EQ(op["Area Summarization"][0].value("Address", ""), "10.21.0.0");
    EXPECT_EQ(op["Virtual Links"][0].value("Neighbor Router ID", ""), "10.255.0.3");
    EXPECT_EQ(op["Default Route Information"][0].value("Status", ""), "Originate Always");
    EXPECT_EQ(op["Default Route Information"][0].value("Metric", -1), 20);
    EXPECT_EQ(op["Default Route Information"][0].value("Metric Type", ""), "External Type 1");
    const json *transit = row_named(*b, "OSPF Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(transit, nullptr);
    ASSERT_EQ((*transit)["Neighbor List"].size(), 1u);
    EXPECT_EQ((*transit)["Neighbor List"][0].value("Neighbor Address", ""), "10.20.1.1");
}

// example-campus: every OSPF router of the sample network shows a "Network Information" row per
// network statement, with SPF and address-family rows.
TEST(ImportE2E, ExampleCampusOspfNetworkRows) {
    SHARED_DATA_DIR(dir, "samples/example-campus/configs");
    const Import &imp = imported(dir, "example-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *core = node_named(imp.model, "as1core1");
    ASSERT_NE(core, nullptr);
    const json &proc = (*core)["attributes"]["OSPF Parameters"][0]["Processes"][0];
    EXPECT_EQ(proc.value("Address Family", ""), "IPv4 - Unicast");
    const json &op = proc["Process Parameters"][0];
    ASSERT_EQ(op["Network Information"].size(), 1u);
    EXPECT_EQ(op["Network Information"][0].value("Network", ""), "1.0.0.0 0.255.255.255 area 0.0.0.1");
    EXPECT_EQ(op["SPF Calculation Parameters"][0].value("Style", ""), "LSA Driven");
    EXPECT_EQ(op.value("Router ID", ""), "1.10.1.1");
}

// mgmt-site in detail: the IOS edge's timestamps, logging, lines, AAA method lists and server
// groups, RADIUS and TACACS+ servers, SNMP communities and receivers, local users and enable
// secret; the JunOS core's syslog host, login users, services, servers and SNMP. Every
// management statement of the example is read.
TEST(ImportE2E, MgmtSiteManagementAndSecurityRows) {
    const Import &imp = example("mgmt-site"); // run, nodes, links and a clean log: ExampleNetworks
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "every management statement of the example is read";

    const json *edge = node_named(imp.model, "mgmt-edge");
    ASSERT_NE(edge, nullptr);
    const json &a = (*edge)["attributes"];
    const json &logging = a["Logging"][0];
    EXPECT_EQ(logging.value("Status", ""), "Enabled");
    const json &log_ts = logging["Timestamp Options"][0]["Log Message Timestamp Options"][0];
    EXPECT_EQ(log_ts.value("Timestamp Mode", ""), "Datetime");
    EXPECT_EQ(log_ts.value("Granularity", ""), "Milliseconds");
    EXPECT_EQ(log_ts.value("Log Datetime as", ""), "Local Time");
    const json &options = logging["Logging Options"][0];
    EXPECT_EQ(options["Internal Buffer Logging"][0].value("Buffer Size", 0), 16384);
    const json &syslog = options["Syslog Servers"][0];
    ASSERT_EQ(syslog["Server(s)"].size(), 2u);
    EXPECT_EQ(syslog["Server(s)"][1].value("Server Name", ""), "10.50.0.11");
    EXPECT_EQ(syslog.value("Severity Level", ""), "Notifications (5)");
    EXPECT_EQ(syslog.value("Syslog Facility", ""), "local6");
    EXPECT_EQ(syslog.value("Syslog Source Interface", ""), "Loopback0");

    const json &lines = a["Line Information"];
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(lines[1].value("Line Type", ""), "AUX");
    EXPECT_EQ(lines[2].value("Line Number/Range", ""), "0-4");
    EXPECT_EQ(lines[2]["Access-Class"][0].value("Name", ""), "10");
    EXPECT_EQ(lines[3]["Transport Services"][0]["Incoming"][1].value("Protocols", ""), "telnet");

    const json &aaa = a["AAA Parameters"][0];
    EXPECT_EQ(aaa.value("Status", ""), "Enabled");
    EXPECT_EQ(aaa["Line Information"][0]["Method Lists"][0].value("Name", ""), "CONSOLE");
    const json &lists = aaa["Method List Configuration"][0];
    ASSERT_EQ(lists["Authentication Method Lists"].size(), 3u);
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][0].value("Name", ""), "group tacacs+");
    EXPECT_EQ(lists["Accounting Method Lists"][0].value("Accounting Notice", ""), "Start-Stop");
    EXPECT_EQ(lists["Authorization Method Lists"][0].value("Type", ""), "exec");

    const json &radius = a["RADIUS Parameters"][0];
    EXPECT_EQ(radius["Server Information"][0].value("Server Identifier", ""), "10.50.0.30");
    EXPECT_EQ(radius["Server Information"][0].value("Authentication Port", 0), 1812);
    EXPECT_EQ(radius["Server Information"][0].value("Key", ""), "ExampleRadKey");
    EXPECT_EQ(radius["Groups"][0].value("Name", ""), "NET-RAD");
    const json &tacacs = a["TACACS+ Parameters"][0];
    EXPECT_EQ(tacacs["Server Information"][0].value("Key", ""), "ExampleTacKey");
    EXPECT_EQ(tacacs["Groups"][0]["Server Information"][0].value("Server Identifier", ""), "10.50.0.20");

    const json &snmp = a["SNMP Parameters"][0];
    ASSERT_EQ(snmp["Communities"].size(), 2u);
    EXPECT_EQ(snmp["Communities"][0].value("Community String", ""), "ExampleRO");
    EXPECT_EQ(snmp["Communities"][1].value("Privilege", ""), "Read and Write");
    EXPECT_EQ(snmp.value("Enabled Traps", ""), "All");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("Host", ""), "10.50.0.40");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("SNMP Version", ""), "2c");
    EXPECT_EQ(snmp["Descriptions"][0].value("Location Information", ""), "Example lab, rack 2");

    const json &uac = a["User Access Control"][0];
    ASSERT_EQ(uac["Username Database"].size(), 2u);
    EXPECT_EQ(uac["Username Database"][0].value("Username", ""), "netadmin");
    EXPECT_EQ(uac["Username Database"][1].value("Privilege Level", 0), 5);
    EXPECT_EQ(uac["Cisco Privilege Level Secret"][0].value("Encryption Type", ""), "5");

    const json *core = node_named(imp.model, "mgmt-core");
    ASSERT_NE(core, nullptr);
    const json &c = (*core)["attributes"];
    const json &core_syslog = c["Logging"][0]["Logging Options"][0]["Syslog Servers"][0]["Server(s)"];
    ASSERT_EQ(core_syslog.size(), 1u);
    EXPECT_EQ(core_syslog[0].value("Server Name", ""), "10.50.0.10");
    const json &users = c["User Access Control"][0]["Username Database"];
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].value("Username", ""), "operator1");
    EXPECT_EQ(users[1].value("Privilege Level", 0), 1);
    EXPECT_EQ(c["Line Information"][0]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "ssh");
    EXPECT_EQ(
        c["AAA Parameters"][0]["Method List Configuration"][0]["Authentication Method Lists"][0]["Methods"][0].value("Name", ""),
        "tacplus");
    EXPECT_EQ(c["TACACS+ Parameters"][0]["Server Information"][0].value("Server Identifier", ""), "10.50.0.20");
    EXPECT_EQ(c["SNMP Parameters"][0]["SNMP Host(s)"][0].value("Host", ""), "10.50.0.40");
    EXPECT_EQ(c["SNMP Parameters"][0]["Descriptions"][0].value("Location Information", ""), "Example lab, rack 3");
}

// example-campus's routers show their management settings: log and debug timestamps in
// datetime with milliseconds, one syslog server row per "logging host", console, AUX and VTY
// line rows, and AAA enabled where "aaa new-model" is set.
TEST(ImportE2E, ExampleCampusManagementRows) {
    SHARED_DATA_DIR(configs, "samples/example-campus/configs");
    const Import &imp = imported(configs, "example-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *core = node_named(imp.model, "as1core1");
    ASSERT_NE(core, nullptr);
    const json &logging = (*core)["attributes"]["Logging"][0];
    for (const char *kind : {"Log Message Timestamp Options", "Debug Message Timestamp Options"}) {
        const json &ts = logging["Timestamp Options"][0][kind][0];
        EXPECT_EQ(ts.value("Timestamp Mode", ""), "Datetime") << kind;
        EXPECT_EQ(ts.value("Granularity", ""), "Milliseconds") << kind;
    }
    const json &servers = logging["Logging Options"][0]["Syslog Servers"][0]["Server(s)"];
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].value("Server Name", ""), "1.1.1.1");
    EXPECT_EQ(servers[1].value("Server Name", ""), "2.2.2.2");

    const json *border = node_named(imp.model, "as1border1");
    ASSERT_NE(border, nullptr);
    const json &lines = (*border)["attributes"]["Line Information"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(lines[1].value("Line Type", ""), "AUX");
    EXPECT_EQ(lines[2].value("Line Type", ""), "VTY");
    EXPECT_EQ(lines[2].value("Line Number/Range", ""), "0-4");
    EXPECT_EQ(lines[2].value("Login Type", ""), "Line Password");

    /* "AAA Parameters" is enabled on the one router with "aaa new-model" only. */
    EXPECT_NE((*border)["attributes"]["AAA Parameters"][0].value("Status", ""), "Enabled");
    const json *aaa_border = node_named(imp.model, "as2border1");
    ASSERT_NE(aaa_border, nullptr);
    EXPECT_EQ((*aaa_border)["attributes"]["AAA Parameters"][0].value("Status", ""), "Enabled");
}

// mgmt-site's Kerberos settings, SNMP views and access lists, TACACS+ settings, the DNIS
// mapping, the dial interface's AAA method lists and the JunOS syslog destinations reach their
// rows; the SNMPv3 user's passwords, which have no cell, appear neither in the model nor in the
// run's log.
TEST(ImportE2E, MgmtSiteKerberosViewsAndJunosSyslogLevels) {
    const Import &imp = example("mgmt-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    for (const char *secret : {"ExampleAuthPass", "ExamplePrivPass"}) {
        EXPECT_EQ(imp.run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(imp.run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(imp.model.dump().find(secret), std::string::npos) << secret;
    }

    const json *edge = node_named(imp.model, "mgmt-edge");
    ASSERT_NE(edge, nullptr);
    const json &a = (*edge)["attributes"];
    const json &krb = a["Kerberos Parameters"][0];
    EXPECT_EQ(krb.value("Local Realm", ""), "EXAMPLE.TEST");
    EXPECT_EQ(krb.value("Credentials Forward", ""), "Enabled");
    ASSERT_EQ(krb["Server Information"].size(), 1u);
    EXPECT_EQ(krb["Server Information"][0].value("Host Identifier", ""), "10.50.0.60");
    EXPECT_EQ(krb["Host-Realm Mapping"][0].value("Host Name", ""), ".example.test");
    EXPECT_EQ(krb["Instance-Privilege Mapping"][0].value("Privilege-Level", 0), 15);
    const json &dnis = a["AAA Parameters"][0]["DNIS-Server Group Mapping"][0];
    EXPECT_EQ(dnis.value("Status", ""), "Enabled");
    EXPECT_EQ(dnis["Mapping Information"][0].value("DNIS Number", ""), "5551234");
    const json &aaa_intf = a["AAA Parameters"][0]["Interface Information"];
    ASSERT_EQ(aaa_intf.size(), 1u);
    EXPECT_EQ(aaa_intf[0].value("Name", ""), "Serial0/1/0");
    ASSERT_EQ(aaa_intf[0]["Method Lists"].size(), 2u);
    EXPECT_EQ(aaa_intf[0]["Method Lists"][0].value("Call-In Value", ""), "Enabled");
    EXPECT_EQ(aaa_intf[0]["Method Lists"][0]["Protocols"][0].value("List", ""), "chap");
    EXPECT_EQ(aaa_intf[0]["Method Lists"][1].value("Functionality", ""), "Authorization");
    EXPECT_EQ(a["SNMP Parameters"][0].value("Queue Length", 0), 20);
    const json &snmp_acls = a["SNMP Parameters"][0]["Access List Information"];
    ASSERT_EQ(snmp_acls.size(), 2u);
    EXPECT_EQ(snmp_acls[0].value("Number", 0), 10);
    EXPECT_EQ(snmp_acls[0]["Configuration"][0].value("Subnet Mask", ""), "255.255.255.0");
    EXPECT_EQ(snmp_acls[1]["Configuration"][0].value("IP Address", ""), "10.50.0.40");
    const json &tacacs = a["TACACS+ Parameters"][0];
    EXPECT_EQ(tacacs.value("Directed Request", ""), "No-Truncate");
    EXPECT_EQ(tacacs.value("Source Interface", ""), "Loopback0");
    const json &views = a["SNMP Parameters"][0]["View(s)"];
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("View Name", ""), "OPS-VIEW");
    ASSERT_EQ(views[0]["OIDs"].size(), 2u);
    EXPECT_EQ(views[0]["OIDs"][1].value("Filter", ""), "Exclude");

    const json *core = node_named(imp.model, "mgmt-core");
    ASSERT_NE(core, nullptr);
    const json &c = (*core)["attributes"];
    const json &options = c["Logging"][0]["Logging Options"][0];
    EXPECT_EQ(options.value("Console Logging", ""), "Critical (2)");
    EXPECT_EQ(options.value("Terminal Line Logging", ""), "Emergencies (0)");
    EXPECT_EQ(options["Internal Buffer Logging"][0].value("Logging", ""), "Debugging (7)");
    EXPECT_EQ(options["Syslog Servers"][0].value("Severity Level", ""), "Notifications (5)");
    EXPECT_EQ(c["SNMP Parameters"][0]["View(s)"][0]["OIDs"][0].value("OID", ""), ".1");
}

namespace {

/* An import of an example network with extra command-line options, run once per option set. */
const Import &example_with(const std::string &network, const std::string &options) {
    static std::map<std::string, Import> cache;
    const std::string key = network + " " + options;
    auto hit = cache.find(key);
    if (hit != cache.end()) return hit->second;
    Import &imp = cache[key];
    const fs::path dir = source_dir() / "examples" / network;
    for (const fs::path &file : files_below(dir)) {
        if (listing_file(file)) continue;
        ++imp.files;
        imp.devices.push_back(read_config(file));
    }
    shared_import(dir, options, [&imp](const RunResult &run, const fs::path &work) {
        imp.run = run;
        const fs::path project = work / "project.json";
        const bool saved = fs::exists(project);
        if (saved) imp.model = test_support::project_json_file(project);
        imp.ok = imp.run.status == 0 && saved && !imp.model.is_discarded() && imp.model.contains("nodes");
    });
    return imp;
}

/* The interface row named `name` of the node, among its interfaces and their subinterfaces. */
const json *intf_row(const json &node, const std::string &name) {
    for (const json &row : interface_rows(node)) {
        if (row.value("Name", "") == name) return &row;
        if (row.contains("Subinterface Information") && row["Subinterface Information"].is_array())
            for (const json &sub : row["Subinterface Information"])
                if (sub.value("Name", "") == name) return &sub;
    }
    return nullptr;
}

/* "<PVC name>|<IP Address>|<Broadcast>" of the row's frame-relay PVC mapping rows ("" for a
 * broadcast flag left at its default). */
std::vector<std::string> fr_pvc_rows(const json &row) {
    std::vector<std::string> out;
    if (!row.contains("Layer 2 Mappings") || row["Layer 2 Mappings"].empty()) return out;
    const json &l2 = row["Layer 2 Mappings"][0];
    if (!l2.contains("Frame Relay PVC Mapping")) return out;
    for (const json &m : l2["Frame Relay PVC Mapping"])
        out.push_back(m.value("Frame Relay PVC Name", "") + "|" + m.value("IP Address", "") + "|" + m.value("Broadcast", ""));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// A frame-relay hub and two spokes: every PVC gets its mapping rows at both ends, with the fully
// meshed PVCs on (the configured PVCs and the spoke-to-spoke one) and off (the configured ones).
TEST(ImportE2E, FrameRelayHubAndSpokePvcRows) {
    struct Case {
        const char *options;
        size_t pvcs;
    } cases[] = {{"--option create_pvc=on", 3}, {"--option create_pvc=off", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        const Import &imp = example_with("fr-hub-spoke", c.options);
        SCOPED_TRACE(run_trace(imp));
        ASSERT_TRUE(imp.ok);
        EXPECT_TRUE(test_support::ran_cleanly(imp.run));
        size_t pvcs = 0;
        for (const json &link : imp.model["links"])
            if (link.value("name", "").find(" : ") != std::string::npos) ++pvcs;
        EXPECT_EQ(pvcs, c.pvcs);
        const json *hub = node_named(imp.model, "fr-hub");
        const json *spoke1 = node_named(imp.model, "fr-spoke1");
        const json *spoke2 = node_named(imp.model, "fr-spoke2");
        ASSERT_TRUE(hub && spoke1 && spoke2);
        const json *hub_row = intf_row(*hub, "Serial0/0.1");
        const json *s1_row = intf_row(*spoke1, "Serial0/0.1");
        const json *s2_row = intf_row(*spoke2, "Serial0/0.1");
        ASSERT_TRUE(hub_row && s1_row && s2_row);
        const std::string to1 = "fr-hub : Serial0/0.1 <-> fr-spoke1 : Serial0/0.1";
        const std::string to2 = "fr-hub : Serial0/0.1 <-> fr-spoke2 : Serial0/0.1";
        /* The hub maps both spokes, the first with broadcast: its rows carry the spokes'
         * addresses either way. */
        EXPECT_EQ(fr_pvc_rows(*hub_row), (std::vector<std::string>{to1 + "|10.20.0.2|Enabled", to2 + "|10.20.0.3|"}));
        const std::vector<std::string> s1 = fr_pvc_rows(*s1_row);
        if (c.pvcs == 3) {
            /* The list pass writes the far addresses; the spokes also see each other. */
            ASSERT_EQ(s1.size(), 2u);
            EXPECT_EQ(s1[0], to1 + "|10.20.0.1|");
            EXPECT_NE(s1[1].find("fr-spoke1 : Serial0/0.1 <-> fr-spoke2 : Serial0/0.1|10.20.0.3"), std::string::npos) << s1[1];
        } else {
            /* One PVC on the spoke's interface and no mapped address: "Any". */
            EXPECT_EQ(s1, (std::vector<std::string>{to1 + "|Any|"}));
        }
        EXPECT_EQ(fr_pvc_rows(*s2_row).size(), c.pvcs == 3 ? 2u : 1u);
        /* Contract parameters from the map classes: the hub's interface class for the PVC to
         * spoke 1, the class under DLCI 103 for the PVC to spoke 2, the spokes' own inbound. */
        std::map<std::string, json> contracts;
        for (const json &link : imp.model["links"])
            if (link.contains("attributes") && link["attributes"].contains("Contract Parameters"))
                contracts[link.value("name", "")] = link["attributes"]["Contract Parameters"][0];
        ASSERT_TRUE(contracts.count(to1) && contracts.count(to2));
        EXPECT_EQ(contracts[to1].value("Outgoing CIR", 0.0), 256000.0);
        EXPECT_EQ(contracts[to1].value("Outgoing Bc", 0.0), 32000.0);
        EXPECT_EQ(contracts[to1].value("Outgoing Be", 0.0), 16000.0);
        EXPECT_EQ(contracts[to1].value("Incoming CIR", 0.0), 64000.0);
        EXPECT_EQ(contracts[to1].value("Incoming Bc", 0.0), 8000.0);
        EXPECT_EQ(contracts[to2].value("Outgoing CIR", 0.0), 128000.0);
        EXPECT_EQ(contracts[to2].value("Outgoing Bc", 0.0), 7000.0) << "a class without Bc: the default";
    }
}

// Four routers sharing two VLAN subnets on their trunks: an inferred switch per subnet with a port
// row per router carrying the routers' VLANs, and the VLANs in the switch's table.
TEST(ImportE2E, SharedLanGivesInferredSwitchesWithVlans) {
    const Import &imp = example("shared-lan");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    for (const char *lan : {"10_1_10_0/24", "10_1_20_0/24"}) {
        SCOPED_TRACE(lan);
        const json *sw = node_named(imp.model, lan);
        ASSERT_NE(sw, nullptr);
        const json &attrs = (*sw)["attributes"];
        ASSERT_TRUE(attrs.contains("Switch Port Configuration"));
        const json &ports = attrs["Switch Port Configuration"];
        ASSERT_EQ(ports.size(), 4u);
        for (const json &port : ports) {
            const json &vlan = port["VLAN Parameters"][0];
            EXPECT_EQ(vlan.value("Port Type", ""), "Trunk");
            std::vector<int> ids;
            for (const json &v : vlan["Supported VLANs"]) ids.push_back(v.value("Identifier (VID)", -1));
            EXPECT_EQ(ids, (std::vector<int>{1, 10, 20}));
        }
        const json &vp = attrs["VLAN Parameters"][0];
        EXPECT_EQ(vp.value("Scheme", ""), "Port-Based VLAN");
        std::vector<std::string> names;
        for (const json &v : vp["Supported VLANs"]) names.push_back(v.value("Name", ""));
        EXPECT_EQ(names, (std::vector<std::string>{"VLAN 1", "VLAN 10", "VLAN 20"}));
    }
}

// fw-site: a single-context ASA with its firewall parameters (interfaces with names and security
// levels, names, object groups, access lists with every entry), NAT rows and routes by interface
// name; and a multi-context system configuration whose security contexts carry their own
// interface, firewall and routing rows, read from the files their config-url names.
TEST(ImportE2E, FwSiteFirewallAndSecurityContexts) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "a clean import posts no warning";
    // Every statement is read but the failover pair's (the records hold no failover settings):
    // each report names one of those.
    std::istringstream log(imp.run.err);
    for (std::string line, next; std::getline(log, line);) {
        if (line.find("malformed") == std::string::npos) continue;
        ASSERT_TRUE(std::getline(log, next));
        EXPECT_TRUE(next.find("failover not read") != std::string::npos ||
                    next.find("standby address not read") != std::string::npos)
            << next;
    }
    // Read with subfolders, the contexts' own files come in only as rows of their firewall module:
    // asa-edge, fw-core, pix-branch and fwsm-core.
    EXPECT_EQ(imp.model["nodes"].size(), 4u);
    EXPECT_EQ(node_named(imp.model, "tenant-a"), nullptr);
    EXPECT_EQ(node_named(imp.model, "web"), nullptr);

    const json *edge = node_named(imp.model, "asa-edge");
    ASSERT_NE(edge, nullptr);
    const json &fw = (*edge)["attributes"]["Firewall Parameters"][0];
    EXPECT_EQ(fw.value("Floodguard", ""), "Enabled");
    const json &intfs = fw["Interface Information"];
    ASSERT_EQ(intfs.size(), 5u) << "three physical interfaces, a redundant pair and a port channel";
    EXPECT_EQ(intfs[0].value("Alias", ""), "outside");
    EXPECT_EQ(intfs[0].value("Security Level", -1), 0);
    EXPECT_EQ(intfs[1].value("Alias", ""), "inside");
    EXPECT_EQ(intfs[1].value("Security Level", -1), 100);
    EXPECT_EQ(intfs[2].value("Security Level", -1), 50);

    const json &og = fw["Object Group Configuration"][0];
    ASSERT_EQ(og["Names"].size(), 2u);
    EXPECT_EQ(og["Names"][0].value("IP Address", ""), "192.0.2.10");
    EXPECT_EQ(og["Names"][0].value("Hostname", ""), "web-public");
    ASSERT_EQ(og["Network"].size(), 5u) << "three objects and two groups";
    ASSERT_EQ(og["Network"][2]["Configuration"].size(), 4u) << "a range as the blocks that cover it";
    EXPECT_EQ(og["Network"][2]["Configuration"][0].value("Address", ""), "10.10.8.10");
    EXPECT_EQ(og["Network"][2]["Configuration"][0].value("Mask", ""), "255.255.255.254");
    EXPECT_EQ(og["Network"][2]["Configuration"][3].value("Address", ""), "10.10.8.20");
    EXPECT_EQ(og["Network"][3].value("Name", ""), "ADMIN-HOSTS");
    EXPECT_EQ(og["Network"][3]["Configuration"][1].value("Mask", ""), "255.255.255.0");
    ASSERT_EQ(og["Network"][4]["Sub-Groups"].size(), 2u) << "an object and a nested group";
    EXPECT_EQ(og["Network"][4]["Sub-Groups"][1].value("Group Names", ""), "ADMIN-HOSTS");
    ASSERT_EQ(og["Service"].size(), 2u);
    ASSERT_EQ(og["Service"][1]["Port Configuration"].size(), 3u);
    EXPECT_EQ(og["Service"][1]["Port Configuration"][2].value("Port Number/Range", ""), "8080-8081");
    EXPECT_EQ(og["Service"][1]["Port Configuration"][2].value("Type", ""), "TCP");
    EXPECT_EQ(og["Protocol"][0]["Protocols"].size(), 2u);
    EXPECT_EQ(og["ICMP Type"][0]["ICMP Types"][1].value("ICMP Type", ""), "echo-reply");

    const json &defs = fw["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].value("List Name", ""), "OUTSIDE-IN");
    const json &in = defs[0]["List Configuration"];
    ASSERT_EQ(in.size(), 4u) << "every entry; the remark is no entry";
    EXPECT_EQ(in[0]["Destination Address"][0].value("Network Object Group", ""), "WEB-SERVER");
    EXPECT_EQ(in[0]["Destination Port"][0].value("Service Object Group", ""), "WEB-PORTS");
    EXPECT_EQ(in[2]["Protocol"][0].value("Protocol Object Group", ""), "TUNNELS");
    EXPECT_EQ(in[3].value("Action", ""), "Deny");
    EXPECT_EQ(in[3].value("Track", ""), "Log");
    const json &out = defs[1]["List Configuration"];
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["Destination Port"][0]["Port"][0].value("Port Value", 0), 22) << "a port by name";

    const json &xl = (*edge)["attributes"]["NAT Parameters"][0]["Translation Configuration"];
    ASSERT_EQ(xl.size(), 2u);
    EXPECT_EQ(xl[0]["Translation Parameters"][0].value("Translation Mode", ""), "Static");
    EXPECT_EQ(xl[0]["Translated Packets"][0]["Source"][0].value("IP Address", ""), "192.0.2.10");
    EXPECT_EQ(xl[1]["Translation Parameters"][0].value("Translation Mode", ""), "Overload");
    // NAT rows: each translation on the interfaces of its real and mapped sides.
    const json &nat_rows = (*edge)["attributes"]["NAT Parameters"][0]["Interface Information"];
    ASSERT_EQ(nat_rows.size(), 3u);
    EXPECT_EQ(nat_rows[0].value("Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(nat_rows[0].value("Status", ""), "N/A") << "a firewall interface";
    EXPECT_EQ(nat_rows[0]["Translations"].size(), 2u);
    EXPECT_EQ(nat_rows[2]["Translations"].size(), 1u);
    const json &ip = (*edge)["attributes"]["IP Routing Parameters"][0];
    ASSERT_EQ(ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ip["Static Routing Table"][0].value("Next Hop", ""), "192.0.2.1");
    EXPECT_EQ(ip["Interface Information"][0]["Packet Filter"][0].value("Receive Filter", ""), "OUTSIDE-IN");

    const json *core = node_named(imp.model, "fw-core");
    ASSERT_NE(core, nullptr);
    const json &pix = (*core)["attributes"]["PIX Parameters"][0];
    EXPECT_EQ(pix.value("Mode", ""), "Routed Firewall");
    ASSERT_EQ(pix["Resource Classes"].size(), 1u);
    EXPECT_EQ(pix["Resource Classes"][0]["Resource Limit"][1].value("Rated", ""), "Enabled");
    const json &ctx = pix["Context Parameters"];
    ASSERT_EQ(ctx.size(), 3u);
    EXPECT_EQ(ctx[0].value("Name", ""), "admin");
    EXPECT_EQ(ctx[1].value("Name", ""), "tenant-a");
    EXPECT_EQ(ctx[1].value("Resource Class", ""), "gold");
    EXPECT_EQ(ctx[1].value("Description", ""), "tenant A web farm");
    const json &tenant_ip = ctx[1]["IP Routing Parameters"][0];
    ASSERT_EQ(tenant_ip["Interface Information"].size(), 2u);
    EXPECT_EQ(tenant_ip["Interface Information"][0].value("Address", ""), "198.51.100.2");
    ASSERT_EQ(tenant_ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(tenant_ip["Static Routing Table"][1].value("Destination Address", ""), "10.31.0.0");
    const json &tenant_fw = ctx[1]["Firewall Parameters"][0];
    EXPECT_EQ(tenant_fw["Interface Information"][1].value("Alias", ""), "inside");
    EXPECT_EQ(tenant_fw["Object Group Configuration"][0]["Network"][0].value("Name", ""), "TENANT-SERVERS");
    EXPECT_EQ(ctx[0]["IP Routing Parameters"][0]["Static Routing Table"][0].value("Next Hop", ""), "10.0.100.254");
    const json &tenant_acl = tenant_fw["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(tenant_acl.size(), 1u) << "a context's access lists in its own firewall parameters";
    EXPECT_EQ(tenant_acl[0].value("List Name", ""), "TENANT-IN");
    EXPECT_EQ(tenant_acl[0]["List Configuration"][0]["Destination Address"][0].value("Network Object Group", ""),
              "TENANT-SERVERS");
}

// fw-site: a PIX 6 firewall with content filters, outbound lists applied to an interface,
// established-connection rules, system options, idle durations and per-interface fragment and
// anti-spoof settings; and a firewall module (FWSM) imported as a firewall switch whose security
// contexts, read from a subfolder, carry their own VLAN interface, routing and access-list rows.
TEST(ImportE2E, FwSitePixOptionsAndFirewallModule) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *pix = node_named(imp.model, "pix-branch");
    ASSERT_NE(pix, nullptr);
    const json &fw = (*pix)["attributes"]["Firewall Parameters"][0];
    const json &rows = fw["Interface Information"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value("Alias", ""), "outside");
    EXPECT_EQ(rows[0].value("Anti-Spoof Check", ""), "Enabled");
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Maximum Fragments Per Packet", -1), 12);
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Database Size", -1), 400);
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Timeout ", -1), 3);
    EXPECT_EQ(rows[1].value("Security Level", -1), 100);
    ASSERT_EQ(rows[1]["Filter Parameters"].size(), 1u);
    EXPECT_EQ(rows[1]["Filter Parameters"][0].value("Outbound List ID", -1), 10);
    EXPECT_EQ((*pix)["attributes"]["IP Routing Parameters"][0]["Interface Information"][0].value("Address", ""), "172.16.60.2");

    const json &filters = fw["Filter Configuration"][0];
    ASSERT_EQ(filters["URL"].size(), 2u);
    EXPECT_EQ(filters["URL"][0].value("Port", ""), "http");
    EXPECT_EQ(filters["URL"][0].value("Long URL Action", ""), "Truncate");
    EXPECT_EQ(filters["URL"][1].value("Except", ""), "Enabled");
    EXPECT_EQ(filters["Java"][0].value("Port Number/Range", ""), "80");
    EXPECT_EQ(filters["FTP"][0].value("Interact-Block", ""), "Enabled");
    EXPECT_EQ(filters["Active X"].size(), 1u);
    const json &conn = fw["Connection Configuration"][0];
    ASSERT_EQ(conn["Outbound Configuration"].size(), 1u);
    ASSERT_EQ(conn["Outbound Configuration"][0]["Configuration"].size(), 3u);
    EXPECT_EQ(conn["Outbound Configuration"][0]["Configuration"][2].value("Permit/Deny/Except", ""), "Except");
    EXPECT_EQ(conn["Established Configurations"][0].value("Permit From Port/Range", ""), "1024-65535");
    EXPECT_EQ(conn["Maximum Idle Durations"][0].value("Translation", ""), "03:00:00");
    EXPECT_EQ(conn["Maximum Idle Durations"][0].value("User Auth Absolute", ""), "00:05:00");
    const json &opts = fw["System Options"][0];
    EXPECT_EQ(opts.value("TCP MSS", -1), 1380);
    EXPECT_EQ(opts.value("No DNS Alias", ""), "Inbound");
    ASSERT_EQ(opts["Connection Permit Configuration"].size(), 2u);
    EXPECT_EQ(opts["Connection Permit Configuration"][0].value("Type", ""), "IPSec");
    EXPECT_EQ(opts["No Proxy ARP List"][0].value("Interface Name", ""), "dmz");
    EXPECT_EQ(fw["Object Group Configuration"][0]["Names"].size(), 2u);
    EXPECT_EQ(fw["Access List Configuration"][0]["Access List Definitions"][0]["List Configuration"].size(), 2u);

    const json *fwsm = node_named(imp.model, "fwsm-core");
    ASSERT_NE(fwsm, nullptr);
    EXPECT_EQ((*fwsm)["attributes"].value("icon name", ""), "cisco_firewall_switch") << "a firewall switch";
    const json &module = (*fwsm)["attributes"]["PIX Parameters"][0];
    EXPECT_EQ(module.value("Mode", ""), "Routed Firewall");
    const json &ctx = module["Context Parameters"];
    ASSERT_EQ(ctx.size(), 2u);
    EXPECT_EQ(ctx[1].value("Host Name", ""), "web");
    EXPECT_EQ(ctx[1].value("Resource Class", ""), "silver");
    // The module's interfaces are VLAN interfaces: routing rows with their addresses and filters.
    const json &web_vlans = ctx[1]["IP Routing Parameters"][0]["VLAN Interfaces"];
    ASSERT_EQ(web_vlans.size(), 2u);
    EXPECT_EQ(web_vlans[0].value("Address", ""), "192.0.2.66");
    EXPECT_EQ(web_vlans[0]["Packet Filter"][0].value("Receive Filter", ""), "WEB-IN");
    const json &web_fw = ctx[1]["Firewall Parameters"][0];
    ASSERT_EQ(web_fw["Access List Configuration"][0]["Access List Definitions"].size(), 1u);
    EXPECT_EQ(web_fw["Access List Configuration"][0]["Access List Definitions"][0]["List Configuration"].size(), 2u);
    ASSERT_EQ(ctx[1]["IP Routing Parameters"][0]["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ctx[0]["IP Routing Parameters"][0]["Static Routing Table"][0].value("Next Hop", ""), "10.0.200.254");
}

// fw-site: the ASA's management plane (syslog hosts behind an interface, SNMP host and community,
// server groups of each protocol with their hosts, method lists per console access, users with
// their privilege, SSH and Telnet access by network), its interfaces in the ASA forms (a standby
// address, a redundant pair, a port channel and its subinterface named with "nameif", members
// without names), and a transparent security context with its bridge group.
TEST(ImportE2E, FwSiteAsaManagementInterfacesAndTransparentContext) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *edge = node_named(imp.model, "asa-edge");
    ASSERT_NE(edge, nullptr);
    const json &a = (*edge)["attributes"];

    EXPECT_EQ(a["Logging"][0].value("Status", ""), "Enabled");
    const json &options = a["Logging"][0]["Logging Options"][0];
    const json &syslog = options["Syslog Servers"][0];
    ASSERT_EQ(syslog["Server(s)"].size(), 2u);
    EXPECT_EQ(syslog["Server(s)"][0].value("Server Name", ""), "10.10.0.20");
    EXPECT_EQ(syslog["Server(s)"][1].value("Server Name", ""), "10.20.0.30");
    EXPECT_EQ(syslog.value("Severity Level", ""), "Informational (6)");

    const json &snmp = a["SNMP Parameters"][0];
    EXPECT_EQ(snmp["Communities"][0].value("Community String", ""), "example-ro");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("Host", ""), "10.10.0.25");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("SNMP Version", ""), "2c");
    EXPECT_EQ(snmp["Descriptions"][0].value("Location Information", ""), "rack 4, example site");

    const json &tacacs = a["TACACS+ Parameters"][0];
    EXPECT_EQ(tacacs["Server Information"][0].value("Key", ""), "example-tacacs-key");
    EXPECT_EQ(tacacs["Groups"][0].value("Name", ""), "TACSRV");
    EXPECT_EQ(tacacs["Groups"][0]["Server Information"][0].value("Server Identifier", ""), "10.10.0.40");
    const json &radius = a["RADIUS Parameters"][0];
    EXPECT_EQ(radius["Server Information"][0].value("Server Identifier", ""), "10.10.0.41");
    EXPECT_EQ(radius["Groups"][0].value("Name", ""), "RADSRV");

    const json &aaa = a["AAA Parameters"][0];
    EXPECT_EQ(aaa.value("Status", ""), "Enabled");
    const json &lists = aaa["Method List Configuration"][0];
    ASSERT_EQ(lists["Authentication Method Lists"].size(), 2u);
    EXPECT_EQ(lists["Authentication Method Lists"][0].value("Name", ""), "console");
    EXPECT_EQ(lists["Authentication Method Lists"][0].value("Type", ""), "ssh");
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][0].value("Name", ""), "group TACSRV");
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][1].value("Name", ""), "local");
    EXPECT_EQ(lists["Authorization Method Lists"].size(), 1u);
    EXPECT_EQ(lists["Accounting Method Lists"].size(), 1u);

    const json &users = a["User Access Control"][0]["Username Database"];
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].value("Username", ""), "admin");
    EXPECT_EQ(users[1].value("Username", ""), "operator");
    EXPECT_EQ(users[1].value("Privilege Level", -1), 5);

    const json &lines = a["Line Information"];
    ASSERT_EQ(lines.size(), 2u) << "SSH and Telnet sessions";
    EXPECT_EQ(lines[0]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "ssh");
    EXPECT_EQ(lines[0]["Access-Class"][0].value("Name", ""), "10.10.0.0 255.255.255.0 inside");
    EXPECT_EQ(lines[1]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "telnet");

    // Every interface named with "nameif" is a firewall interface row; members without a name
    // are not.
    const json &rows = a["Firewall Parameters"][0]["Interface Information"];
    const auto firewall_row = [&rows](const std::string &name) -> const json * {
        for (const json &r : rows)
            if (r.value("Name", "") == name) return &r;
        return nullptr;
    };
    ASSERT_NE(firewall_row("GigabitEthernet0/0"), nullptr);
    EXPECT_EQ(firewall_row("GigabitEthernet0/3"), nullptr);
    EXPECT_EQ(firewall_row("GigabitEthernet0/5"), nullptr);
    const json *redundant = firewall_row("Redundant1");
    ASSERT_NE(redundant, nullptr);
    EXPECT_EQ(redundant->value("Alias", ""), "partners");
    EXPECT_EQ(redundant->value("Security Level", -1), 40);
    const json *channel = firewall_row("Port-channel1");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->value("Alias", ""), "backbone");
    ASSERT_EQ((*channel)["Subinterface Information"].size(), 1u);
    const json &guests = (*channel)["Subinterface Information"][0];
    EXPECT_EQ(guests.value("Name", ""), "Port-channel1.30");
    EXPECT_EQ(guests.value("Alias", ""), "guests");
    EXPECT_EQ(guests.value("Security Level", -1), 20);
    // The standby address belongs to the failover peer: the interface (the redundant pair, an
    // aggregate of its two members) keeps its own address, and the standby address and the
    // failover statements are reported.
    const json &ip = a["IP Routing Parameters"][0];
    bool partners_address = false;
    for (const json &r : ip["Aggregate Interfaces"])
        partners_address = partners_address || (r.value("Name", "") == "Redundant1" && r.value("Address", "") == "10.40.0.1");
    EXPECT_TRUE(partners_address);
    EXPECT_NE(imp.run.err.find("standby address not read"), std::string::npos);
    EXPECT_NE(imp.run.err.find("failover not read"), std::string::npos);

    const json *core = node_named(imp.model, "fw-core");
    ASSERT_NE(core, nullptr);
    const json &ctx = (*core)["attributes"]["PIX Parameters"][0]["Context Parameters"];
    ASSERT_EQ(ctx.size(), 3u);
    EXPECT_EQ(ctx[2].value("Name", ""), "tenant-b");
    const json &tb = ctx[2]["Transparent Bridge Parameters"];
    ASSERT_TRUE(tb.is_array()) << "a transparent context's bridge instance, not \"None\": " << tb.dump();
    ASSERT_FALSE(tb.empty());
    EXPECT_EQ(ctx[1].value("Transparent Bridge Parameters", ""), "None") << "a routed context";
}

// The ASA fixtures: firewall nodes with interfaces by name and security level, object groups,
// access lists with every entry, NAT rows and static routes where the files configure them.
TEST(ImportE2E, AsaFixturesGiveFirewallParameters) {
    SHARED_DATA_DIR(dir, "fixtures/asa-fixtures/configs");
    const Import &imp = imported(dir, "asa-fixtures");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    for (const json &node : imp.model["nodes"]) {
        if (node.contains("attributes") && node["attributes"].contains("IP Routing Parameters")) {
            EXPECT_TRUE(node["attributes"].contains("Firewall Parameters")) << node.value("name", "");
        }
    }

    const json *intf = node_named(imp.model, "asa-interface");
    ASSERT_NE(intf, nullptr);
    const json &rows = (*intf)["attributes"]["Firewall Parameters"][0]["Interface Information"];
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].value("Alias", ""), "ifname");
    EXPECT_EQ(rows[0].value("Security Level", -1), 95);

    const json *acl = node_named(imp.model, "asa-acl-object");
    ASSERT_NE(acl, nullptr);
    const json &defs = (*acl)["attributes"]["Firewall Parameters"][0]["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(defs.size(), 2u);
    ASSERT_EQ(defs[0]["List Configuration"].size(), 1u);
    const json &e = defs[0]["List Configuration"][0];
    EXPECT_EQ(e["Source Address"][0].value("Network Object Group", ""), "on1");
    EXPECT_EQ(e["Destination Address"][0].value("Network Object Group", ""), "on2");
    EXPECT_EQ(e["Destination Port"][0].value("Service Object Group", ""), "os1");

    const json *nested = node_named(imp.model, "asa-nested-network-object-group");
    ASSERT_NE(nested, nullptr);
    EXPECT_GE((*nested)["attributes"]["Firewall Parameters"][0]["Object Group Configuration"][0]["Network"].size(), 2u);

    const json *nat = node_named(imp.model, "asa-nat-object-static");
    ASSERT_NE(nat, nullptr);
    EXPECT_FALSE((*nat)["attributes"]["NAT Parameters"][0]["Translation Configuration"].empty());

    const json *routes = node_named(imp.model, "asa-static-route");
    ASSERT_NE(routes, nullptr);
    EXPECT_FALSE((*routes)["attributes"]["IP Routing Parameters"][0]["Static Routing Table"].empty());
}

// The BGP peers a sample's configuration files declare, read straight from the text: IOS
// "neighbor A peer-group G | remote-as N | update-source X" (group values for members that set
// none) and JunOS "set protocols bgp group G peer-as N | neighbor A", keyed by host name.
struct SamplePeer {
    std::string group;
    std::string update_source;
    int remote_as = -1;
};

std::map<std::string, std::map<std::string, SamplePeer>> sample_bgp_peers(const fs::path &configs) {
    static const std::regex ipv4(R"(\d+\.\d+\.\d+\.\d+)");
    std::map<std::string, std::map<std::string, SamplePeer>> out;
    for (const fs::path &file : files_below(configs)) {
        std::istringstream in(read_file(file));
        std::string line, host;
        std::map<std::string, SamplePeer> peers, groups;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::istringstream ws(line);
            std::vector<std::string> w;
            for (std::string x; ws >> x;) w.push_back(x);
            if (w.size() >= 2 && (w[0] == "hostname")) host = w[1];
            else if (w.size() >= 4 && w[0] == "set" && w[1] == "system" && w[2] == "host-name") host = w[3];
            else if (w.size() >= 4 && w[0] == "neighbor") {
                SamplePeer &p = std::regex_match(w[1], ipv4) ? peers[w[1]] : groups[w[1]];
                if (w[2] == "peer-group") p.group = w[3];
                else if (w[2] == "remote-as") p.remote_as = std::stoi(w[3]);
                else if (w[2] == "update-source") p.update_source = w[3];
            } else if (w.size() >= 7 && w[0] == "set" && w[1] == "protocols" && w[2] == "bgp" && w[3] == "group") {
                if (w[5] == "peer-as") groups[w[4]].remote_as = std::stoi(w[6]);
                else if (w[5] == "neighbor") peers[w[6]].group = w[4];
            }
        }
        for (auto &[addr, p] : peers) {
            auto g = groups.find(p.group);
            if (g != groups.end() && p.remote_as < 0) p.remote_as = g->second.remote_as;
        }
        if (!peers.empty()) out[host] = peers;
    }
    return out;
}

// example-campus (IOS) and example-mixed-junos (IOS with two JunOS borders): every BGP neighbour
// of every router is a "Neighbors" row with its remote AS, its peer group or JunOS group named in
// "Use Neighbor Group" and written under "Groups", its update source, session properties and at
// least one per-family row; the IOS aggregates of as2border1 are "Address Aggregation" rows.
TEST(ImportE2E, SampleBgpNeighboursGroupsAndAggregates) {
    const struct {
        const char *name, *aggregate, *mask;
    } samples[] = {{"example-campus", "2.128.0.0", "255.255.0.0"}, {"example-mixed-junos", "2.0.0.0", "255.0.0.0"}};
    for (const auto &sample : samples) {
        const std::string name = sample.name;
        SCOPED_TRACE(name);
        SHARED_DATA_DIR(configs, "samples/" + name + "/configs");
        const auto expected = sample_bgp_peers(configs);
        ASSERT_FALSE(expected.empty());
        const Import &imp = imported(configs, name);
        SCOPED_TRACE(run_trace(imp));
        ASSERT_TRUE(imp.ok);
        int neighbours = 0;
        for (const auto &[host, peers] : expected) {
            SCOPED_TRACE(host);
            const json *node = node_named(imp.model, host);
            ASSERT_NE(node, nullptr);
            ASSERT_TRUE((*node)["attributes"].contains("BGP Parameters"));
            const json &bgp = (*node)["attributes"]["BGP Parameters"][0];
            std::set<std::string> group_rows;
            if (bgp.contains("Groups"))
                for (const json &g : bgp["Groups"][0]["Neighbor Groups"]) group_rows.insert(g.value("Neighbor Group Name", ""));
            std::map<std::string, const json *> rows;
            for (const json &row : bgp["Neighbors"]) rows[row.value("IP Address", "")] = &row;
            for (const auto &[addr, peer] : peers) {
                SCOPED_TRACE(addr);
                ASSERT_EQ(rows.count(addr), 1u);
                ++neighbours;
                const json &row = *rows[addr];
                EXPECT_EQ(row.value("Remote AS", 0), peer.remote_as);
                const json &props = row["Neighbor Properties"][0];
                if (!peer.group.empty()) {
                    EXPECT_EQ(props["Use Neighbor Group"][0].value("Group Name", ""), peer.group);
                    EXPECT_EQ(group_rows.count(peer.group), 1u);
                }
                if (!peer.update_source.empty()) {
                    EXPECT_EQ(props.value("Update Source", ""), peer.update_source);
                }
                EXPECT_TRUE(props.contains("Send-Community") || props.contains("Route Reflector Client"));
                ASSERT_TRUE(props.contains("Address Family Parameters"));
                ASSERT_GE(props["Address Family Parameters"].size(), 1u);
                EXPECT_EQ(props["Address Family Parameters"][0].value("Address Family", ""), "IPv4");
            }
        }
        EXPECT_GT(neighbours, 10);

        /* as2border1's one aggregate, summary only. */
        const json *border = node_named(imp.model, "as2border1");
        ASSERT_NE(border, nullptr);
        const json &afs = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
        ASSERT_GE(afs.size(), 1u);
        const json &agg = afs[0]["Address Family Properties"][0]["Address Aggregation"];
        ASSERT_EQ(agg.size(), 1u);
        EXPECT_EQ(agg[0].value("Address", ""), sample.aggregate);
        EXPECT_EQ(agg[0].value("Mask", ""), sample.mask);
        EXPECT_EQ(agg[0].value("Advertise Mode", ""), "Summary-Only");
        EXPECT_EQ(afs[0]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 5);
    }
}

// mpls-core: MPLS, RSVP and LDP parameters of both vendors (both JunOS forms), explicit routes
// with strict and loose hops, TE flooding, and the interface rows of the three protocols.
TEST(ImportE2E, MplsCoreParametersAndInterfaceRows) {
    const Import &imp = example("mpls-core");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "every MPLS statement of the example is read";
    for (const char *name : {"pe1", "p1", "pe2", "pe3"}) {
        SCOPED_TRACE(name);
        const json *node = node_named(imp.model, name);
        ASSERT_NE(node, nullptr);
        const json &attrs = (*node)["attributes"];
        const json &mpls = attrs["MPLS Parameters"][0];
        EXPECT_EQ(mpls.value("Status", ""), "Enabled");
        EXPECT_EQ(mpls.value("Retry Timer", 0), 120);
        EXPECT_EQ(attrs["RSVP Protocol Parameters"][0].value("Preemption", ""),
                  std::string(name) == "pe2" ? "Aggressive" : "Normal");
        EXPECT_EQ(attrs["LDP Parameters"][0].value("Status", ""), "Enabled");
        const bool junos = name[0] == 'p' && name[1] == 'e' && name[2] != '1';
        const std::string port = junos ? "ge-0/0/0" : "GigabitEthernet0/0";
        const json *rsvp = row_named(*node, "RSVP Protocol Parameters", "Interface Information", port);
        ASSERT_NE(rsvp, nullptr);
        EXPECT_EQ(rsvp->value("RSVP Status", ""), "Enabled");
        const json *ldp = row_named(*node, "LDP Parameters", "Interface Information", port);
        ASSERT_NE(ldp, nullptr);
        EXPECT_EQ(ldp->value("Status", ""), "Enabled");
        EXPECT_NE(row_named(*node, "MPLS Parameters", "Interface Information", port), nullptr);
        if (junos) {
            EXPECT_EQ(mpls["DiffServ TE Parameters"][0].value("Mode", ""), "IETF");
        }
    }
    const json &pe1 = (*node_named(imp.model, "pe1"))["attributes"];
    const json &route = pe1["MPLS Parameters"][0]["Explicit Routes"][0];
    EXPECT_EQ(route.value("Name", ""), "via-p1");
    ASSERT_EQ(route["Path Details"].size(), 2u);
    EXPECT_EQ(route["Path Details"][1].value("Node Name/IP Address", ""), "10.255.0.3");
    EXPECT_EQ(route["Path Details"][1].value("Hop Type", ""), "Loose");
    EXPECT_EQ(pe1["MPLS Parameters"][0]["TE Router ID"][0].value("Interface Name", ""), "Loopback0");
    EXPECT_EQ(pe1["MPLS Parameters"][0]["TE Flooding"][0]["OSPF"][0].value("Area ID", ""), "0.0.0.0");
    EXPECT_EQ(pe1["LDP Parameters"][0].value("Router ID", ""), "Loopback0");
    const json *pe1_rsvp =
        row_named(*node_named(imp.model, "pe1"), "RSVP Protocol Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(pe1_rsvp, nullptr);
    EXPECT_EQ(pe1_rsvp->value("Maximum Reservable BW", ""), "100000000");

    const json &pe2 = (*node_named(imp.model, "pe2"))["attributes"]["MPLS Parameters"][0];
    ASSERT_EQ(pe2["Explicit Routes"].size(), 2u) << "the hop-less path any-path still gets its row";
    EXPECT_EQ(pe2["Explicit Routes"][0]["Path Details"][0].value("Hop Type", ""), "Strict");
    const json &pe3 = (*node_named(imp.model, "pe3"))["attributes"]["MPLS Parameters"][0];
    EXPECT_EQ(pe3["Explicit Routes"][0]["Path Details"][0].value("Node Name/IP Address", ""), "10.60.0.9");
}

// mpls-core: the instance, LDP and RSVP settings the files configure (resource classes,
// reoptimisation and revert timers, RSVP multiplier, refresh and preemption, LDP session and
// hello timers, neighbours, TE link costs, SRLGs, IGP LSP metrics), and no MPLS or LDP value that
// no file configured: a row never shows a configured 0 for a timer or a link cost left out.
TEST(ImportE2E, MplsCoreConfiguredSettingsAndNothingElse) {
    const Import &imp = example("mpls-core");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "the examples read without a malformed statement";
    const json &pe1 = (*node_named(imp.model, "pe1"))["attributes"];
    const json &pe1_mpls = pe1["MPLS Parameters"][0];
    EXPECT_EQ(pe1_mpls["Reoptimization Parameters"][0].value("Reoptimization Time", 0.0), 900.0);
    EXPECT_EQ(pe1_mpls["Reoptimization Parameters"][0]["Delay"][0].value("Cleanup Delay", 0.0), 30.0);
    EXPECT_EQ(pe1_mpls["CSPF Parameters"][0].value("Optimization Metric", ""), "TE Link Cost");
    const json &pe1_ldp = pe1["LDP Parameters"][0];
    EXPECT_EQ(pe1_ldp["Discovery Configuration"][0].value("Link Hello Message Interval", 0.0), 5.0);
    EXPECT_EQ(pe1_ldp["Discovery Configuration"][0].value("Link Hello Hold Time", 0.0), 15.0);
    EXPECT_EQ(pe1_ldp["Session Configuration"][0].value("Hold Time/Timeout", 0.0), 90.0);
    EXPECT_FALSE(pe1_ldp["Session Configuration"][0].contains("Keepalive Interval"));
    EXPECT_EQ(pe1_ldp["Graceful Restart"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(pe1_ldp["Neighbor Configuration"][0].value("Neighbor", ""), "10.255.0.3");
    EXPECT_EQ(pe1_ldp["Neighbor Configuration"][0].value("Targeted Hellos", ""), "Enabled");
    EXPECT_EQ(pe1["RSVP Protocol Parameters"][0].value("Refresh Interval", 0.0), 45.0);
    EXPECT_EQ(pe1["RSVP Protocol Parameters"][0].value("Lifetime Multiplier", 0.0), 5.0);
    const json *gi0 = row_named(*node_named(imp.model, "pe1"), "MPLS Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(gi0->value("Status", ""), "Enabled");
    EXPECT_EQ(gi0->value("TE Link Cost", 0), 20);
    EXPECT_EQ(gi0->value("SRLG Membership", ""), "101");
    EXPECT_EQ(gi0->value("Supported Resource Classes", ""), "0x3");
    EXPECT_EQ((*gi0)["Bypass Tunnel Configuration"][0].value("LSP Name", ""), "Tunnel3");
    const json *gi0_rsvp =
        row_named(*node_named(imp.model, "pe1"), "RSVP Protocol Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(gi0_rsvp, nullptr);
    EXPECT_EQ((*gi0_rsvp)["Authentication"][0].value("Key-Source Key-Chain", ""), "CORE-KEYS");

    const json &pe2 = (*node_named(imp.model, "pe2"))["attributes"];
    const json &pe2_mpls = pe2["MPLS Parameters"][0];
    ASSERT_EQ(pe2_mpls["Resource Class Configuration"].size(), 2u);
    EXPECT_EQ(pe2_mpls["Resource Class Configuration"][1].value("Name", ""), "silver");
    EXPECT_EQ(pe2_mpls["Resource Class Configuration"][1].value("Bit Number", ""), "2");
    EXPECT_EQ(pe2_mpls.value("Traffic Engineering", ""), "bgp-igp");
    EXPECT_EQ(pe2_mpls.value("Revert Timer", 0), 30);
    EXPECT_EQ(pe2_mpls["Reoptimization Parameters"][0].value("Reoptimization Time", 0.0), 900.0);
    const json &lsp_flooding = pe2_mpls["TE Flooding"][0]["OSPF"];
    ASSERT_FALSE(lsp_flooding.empty());
    EXPECT_EQ(lsp_flooding[lsp_flooding.size() - 1].value("LSP Tag", ""), "to-pe1");
    EXPECT_EQ(lsp_flooding[lsp_flooding.size() - 1].value("Metric", 0), 30);
    const json &pe2_rsvp = pe2["RSVP Protocol Parameters"][0];
    EXPECT_EQ(pe2_rsvp.value("Lifetime Multiplier", 0.0), 4.0);
    EXPECT_EQ(pe2_rsvp.value("Refresh Interval", 0.0), 40.0);
    EXPECT_EQ(pe2_rsvp.value("Preemption", ""), "Aggressive");
    const json &pe2_ldp = pe2["LDP Parameters"][0];
    EXPECT_EQ(pe2_ldp["Session Configuration"][0].value("Keepalive Interval", 0.0), 10.0);
    EXPECT_EQ(pe2_ldp["Session Configuration"][0].value("Hold Time/Timeout", 0.0), 30.0);
    EXPECT_EQ(pe2_ldp["Discovery Configuration"][0].value("Targeted Hello Message Interval", 0.0), 15.0);
    EXPECT_EQ(pe2_ldp["Advertisement Policies"][0].value("Import Policies", ""), "LDP-IN");
    EXPECT_EQ(pe2_ldp["Neighbor Configuration"][0].value("Neighbor", ""), "10.255.0.1");
    EXPECT_EQ(pe2_ldp["Neighbor Configuration"][0]["Password"][0].value("Type", ""), "Encrypted");
    const json *ge0 = row_named(*node_named(imp.model, "pe2"), "MPLS Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(ge0, nullptr);
    EXPECT_EQ(ge0->value("Supported Resource Classes", ""), "gold");
    EXPECT_EQ(ge0->value("SRLG Membership", ""), "101");
    const json *ge0_ldp = row_named(*node_named(imp.model, "pe2"), "LDP Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(ge0_ldp, nullptr);
    EXPECT_EQ((*ge0_ldp)["Discovery Configuration"][0].value("Hello Interval", 0), 5);

    /* Nothing configured, nothing written: p1 configures no LDP timer and no link cost. */
    const json &p1 = (*node_named(imp.model, "p1"))["attributes"];
    const json &p1_ldp_row = p1["LDP Parameters"][0];
    EXPECT_FALSE(p1_ldp_row.contains("Session Configuration") &&
                 p1_ldp_row["Session Configuration"][0].contains("Hold Time/Timeout"));
    EXPECT_FALSE(p1_ldp_row["Discovery Configuration"][0].contains("Link Hello Message Interval"));
    EXPECT_FALSE(p1_ldp_row["Discovery Configuration"][0].contains("Link Hello Hold Time"));
    const json *p1_gi0 =
        row_named(*node_named(imp.model, "p1"), "MPLS Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(p1_gi0, nullptr);
    EXPECT_EQ(p1_gi0->value("Status", ""), "Enabled");
    EXPECT_FALSE(p1_gi0->contains("TE Link Cost"));
    const json *p1_ldp = row_named(*node_named(imp.model, "p1"), "LDP Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(p1_ldp, nullptr);
    EXPECT_FALSE((*p1_ldp)["Discovery Configuration"][0].contains("Hello Holdtime"));
}

// mpls-core: every LSP becomes a path object from its head end to the router owning its
// destination (a loopback address), with its settings from both vendors and both JunOS forms;
// the tunnel towards an address outside the network is dropped, and installed prefixes map
// traffic onto their LSP.
TEST(ImportE2E, MplsCoreLspObjectsJoinHeadAndTail) {
    const Import &imp = example("mpls-core");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    ASSERT_TRUE(imp.model.contains("paths"));
    const json &nodes = imp.model["nodes"];
    std::map<std::string, const json *> by_route;
    for (const json &p : imp.model["paths"]) {
        ASSERT_EQ(p["nodes"].size(), 2u);
        EXPECT_EQ(p.value("model", ""), "MPLS_E-LSP_DYNAMIC");
        const std::string route = p.value("name", "") + ":" + nodes[p["nodes"][0].get<size_t>()].value("name", "") + "->" +
                                  nodes[p["nodes"][1].get<size_t>()].value("name", "");
        by_route[route] = &p;
    }
    ASSERT_EQ(by_route.size(), 4u) << "Tunnel3 leads outside the network";
    for (const char *route : {"Tunnel1:pe1->pe2", "Tunnel2:pe1->pe3", "to-pe1:pe2->pe1", "to-pe1:pe3->pe1"})
        ASSERT_TRUE(by_route.count(route)) << route;
    const json &t1 = (*by_route["Tunnel1:pe1->pe2"])["attributes"];
    EXPECT_EQ(t1.value("Address - Destination", ""), "10.255.0.3");
    EXPECT_EQ(t1.value("Announce IGP Shortcuts", ""), "Enabled");
    EXPECT_EQ(t1["TE Parameters"][0]["Priorities"][0].value("Setup Priority", ""), "2");
    EXPECT_EQ(t1["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Protection Scheme", ""), "Many-to-one Backup");
    ASSERT_EQ(t1["Configured Paths"].size(), 2u);
    EXPECT_EQ(t1["Configured Paths"][0].value("Name", ""), "via-p1");
    EXPECT_EQ(t1["Configured Paths"][1].value("Type", ""), "Dynamic Route");
    const json &t2 = (*by_route["Tunnel2:pe1->pe3"])["attributes"];
    EXPECT_EQ(t2.value("Load Share", 0), 10);
    EXPECT_EQ(t2["TE Parameters"][0].value("CSPF Optimization Metric", ""), "IGP Link Cost");
    EXPECT_EQ(t2["TE Parameters"][0]["Forwarding Adjacency"][0].value("Holdtime", 0), 1000);
    EXPECT_EQ(t2["TE Parameters"][0]["Auto-Bandwidth"][0].value("Auto-Bandwidth Mode", ""), "Collect And Adjust");
    const json &braces = (*by_route["to-pe1:pe2->pe1"])["attributes"];
    EXPECT_EQ(braces.value("LDP Tunneling", ""), "Enabled");
    EXPECT_EQ(braces["LSP Metric"][0].value("Value", 0), 20);
    EXPECT_EQ(braces["TE Parameters"][0]["Resource Class Strings"][0].value("Resource Class String A", ""), "gold,silver");
    EXPECT_EQ(braces["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Protection Scheme", ""),
              "One-to-one Backup");
    const json &set_form = (*by_route["to-pe1:pe3->pe1"])["attributes"];
    EXPECT_EQ(set_form.value("Adaptive", ""), "Enabled");
    EXPECT_EQ(set_form["Recovery Parameters"][0].value("Retry Timer", 0.0), 45.0);
    EXPECT_EQ(set_form["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Many-to-one Backup Scheme", ""),
              "Node Protection");
    EXPECT_EQ(set_form["TE Parameters"][0]["Resource Class Strings"][0].value("Resource Class String B", ""), "red");

    /* The egress address of a JunOS LSP, then what `install` adds. */
    const json &mapping = (*node_named(imp.model, "pe2"))["attributes"]["MPLS Parameters"][0]["Traffic Mapping Configuration"];
    ASSERT_EQ(mapping.size(), 2u);
    EXPECT_EQ(mapping[0].value("FEC/Destination Prefix", ""), "10.255.0.1/32");
    EXPECT_EQ(mapping[1].value("FEC/Destination Prefix", ""), "10.61.0.0/24");
    EXPECT_EQ(mapping[1]["LSP"][0]["Primary LSPs"][0].value("LSP Name", ""), "to-pe1");

    /* Reimported in a merge, the devices' LSP objects are made anew, not added twice. */
    TempDir work("mpls-again");
    const fs::path project = work.path() / "again.json";
    const fs::path dir = source_dir() / "examples" / "mpls-core";
    ASSERT_EQ(run_import(dir, project, work.path()).status, 0);
    const RunResult again = run_import(dir, project, work.path(), "--mode merge");
    ASSERT_EQ(again.status, 0) << again.err;
    const json merged = test_support::project_json_file(project);
    ASSERT_FALSE(merged.is_discarded());
    EXPECT_EQ(merged["paths"].size(), imp.model["paths"].size());
}

// igp-site: the VRRP groups of an IOS and a JunOS router, the IOS hub's DMVPN tunnel with its
// NHRP row and tunnel parameters, and the IS-IS link between the two with the vendor defaults
// on the interface rows, the NET and metric style on the process rows.
TEST(ImportE2E, IgpSiteVrrpNhrpTunnelAndIsisRows) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *hub = node_named(imp.model, "vrrp-hub");
    ASSERT_NE(hub, nullptr);
    const json *vrrp = row_named(*hub, "VRRP Parameters", "Interface Information", "GigabitEthernet0/1", "Interface Name");
    ASSERT_NE(vrrp, nullptr);
    EXPECT_EQ(vrrp->value("Status", ""), "Enabled");
    const json &group = (*vrrp)["Group Information"][0];
    EXPECT_EQ(group.value("Number", -1), 21);
    EXPECT_EQ(group.value("Status", ""), "Enabled");
    EXPECT_EQ(group.value("Description", ""), "LAN gateway");
    EXPECT_EQ(group.value("Interface Priority", -1), 90);
    EXPECT_EQ(group["Timers"][0].value("Advertisement Interval", -1.0), 3.0);
    EXPECT_EQ(group["Preemption Parameters"][0].value("Hold Time", -1.0), 15.0);
    EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.21.0.254");
    EXPECT_EQ(group["Tracking Information"][0].value("Object Number", -1), 1);
    EXPECT_EQ(group["Tracking Information"][0].value("Priority Cost", -1), 20);

    const json *nhrp = row_named(*hub, "NHRP Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(nhrp, nullptr);
    EXPECT_EQ(nhrp->value("Network ID", -1.0), 400.0);
    EXPECT_EQ(nhrp->value("Holdtime", -1), 600);
    EXPECT_EQ(nhrp->value("Authentication String", ""), "dmvpnkey");
    EXPECT_EQ((*nhrp)["Multicast Packet Mapping"][0].value("Dynamic Mapping", ""), "Enabled");
    EXPECT_EQ((*nhrp)["Static Next Hop Mapping"][0].value("NBMA Address", ""), "198.51.100.20");
    const json *t0 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(t0, nullptr);
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("Tunnel Source", ""), "GigabitEthernet0/0");
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("Tunnel Mode", ""), "mGRE");
    EXPECT_EQ((*t0)["Tunnel Information"][0].value("GRE Tunnel Key", -1), 400);
    const json *t1 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ((*t1)["Tunnel Information"][0].value("Tunnel Source", ""), "198.51.100.4");
    EXPECT_EQ((*t1)["Tunnel Information"][0].value("Tunnel Destination", ""), "198.51.100.30");

    const json *isis = row_named(*hub, "IS-IS Parameters", "Interface Information", "GigabitEthernet0/2");
    ASSERT_NE(isis, nullptr);
    EXPECT_EQ((*isis)["Priority"][0].value("Level-1", -1), 64);
    EXPECT_EQ((*isis)["Metrics"][0].value("Level-1", -1), 10);
    EXPECT_EQ((*isis)["Metrics"][0].value("Level-2", -1), 30);
    EXPECT_EQ((*isis)["Timers"][0]["CSNP Interval"][0].value("Level-2", -1.0), 10.0);
    EXPECT_EQ((*isis)["Timers"][0]["Hello Interval"][0].value("Level-2", -1.0), 10.0);
    EXPECT_EQ((*isis)["Timers"][0].value("LSP Interval", -1.0), 33.0);
    EXPECT_EQ(isis->value("Circuit Type", ""), "Level-2-only");
    const json &hub_isis = (*hub)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(hub_isis["Network Entity Titles"][0].value("Network Entity Title", ""), "49.0001.0100.2550.0004.00");
    EXPECT_EQ(hub_isis["Metric Style"][0].value("Level-2", ""), "Wide");
    EXPECT_EQ(hub_isis.value("Administrative Weight", -1), 115);
    const json &ospf = (*hub)["attributes"]["OSPF Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(ospf["Redistribution"][0]["Summary Import"][0].value("IP Address/Subnet Mask", ""), "172.16.0.0/255.255.0.0");
    EXPECT_EQ(ospf["Route Filters"][0].value("Receive Filter", ""), "10");

    const json *core = node_named(imp.model, "j-core");
    ASSERT_NE(core, nullptr);
    const json &core_vrrp = (*core)["attributes"]["VRRP Parameters"][0]["Interface Information"];
    ASSERT_EQ(core_vrrp.size(), 1u);
    const json &jg = core_vrrp[0]["Group Information"][0];
    EXPECT_EQ(jg.value("Number", -1), 50);
    EXPECT_EQ(jg.value("Interface Priority", -1), 150);
    EXPECT_EQ(jg.value("Accept Data", ""), "Enabled");
    EXPECT_EQ(jg["Tracking Information"][0].value("Interface Name", ""), "ge-0/0/0");
    EXPECT_EQ(jg["Tracking Information"][0].value("Priority Cost", -1), 60);
    const json &core_isis = (*core)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(core_isis["Network Entity Titles"][0].value("Network Entity Title", ""), "49.0001.0100.2550.0005.00");
    EXPECT_EQ(core_isis["Metric Style"][0].value("Level-2", ""), "Wide");
    EXPECT_EQ(core_isis.value("System Type", ""), "Level-2") << "level 1 disabled";
    // The JunOS GRE unit's tunnel settings.
    const json *gr = row_named(*core, "IP Routing Parameters", "Tunnel Interfaces", "gr-0/0/0");
    ASSERT_NE(gr, nullptr);
    const json &gr_info = (*gr)["Tunnel Information"][0];
    EXPECT_EQ(gr_info.value("Tunnel Source", ""), "10.30.0.2");
    EXPECT_EQ(gr_info.value("Tunnel Destination", ""), "10.30.0.1");
    EXPECT_EQ(gr_info.value("GRE Tunnel Key", -1), 500);
    EXPECT_EQ(gr_info.value("Tunnel Mode", ""), "GRE");
}

// igp-site's routing statements beyond the process rows: the RIP router's VRF family as a second
// process row with its own settings, the EIGRP/IGRP router's default metrics, stub, passive
// interface, route match and per-prefix weights, the IS-IS hub's startup, summaries, lifetimes
// and level-2 redistribution, the hub's tracked object and multipoint tunnel, and the JunOS
// router's IS-IS policies, RIP timers and fate-sharing group.
TEST(ImportE2E, IgpSiteRipVrfEigrpIgrpIsisAndTrackedObjects) {
    const Import &imp = example("igp-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *a = node_named(imp.model, "rip-a");
    ASSERT_NE(a, nullptr);
    const json &rip = (*a)["attributes"]["RIP Parameters"][0]["Process Parameters"];
    ASSERT_EQ(rip.size(), 2u) << "the global process and the VRF's";
    EXPECT_FALSE(rip[0].contains("Routing Instance / VRF Name"));
    EXPECT_EQ(rip[0]["Process Parameters"][0].value("Version", ""), "Version 2");
    EXPECT_EQ(rip[0]["Process Parameters"][0].value("Auto Summary", ""), "Disabled");
    EXPECT_EQ(rip[0]["Process Parameters"][0]["Network Information"].size(), 2u);
    EXPECT_EQ(rip[0]["Process Parameters"][0]["Administrative Weight (Prefix)"][0].value("Administrative Weight", -1), 110);
    EXPECT_EQ(rip[1].value("Routing Instance / VRF Name", ""), "BLUE");
    EXPECT_EQ(rip[1].value("Address Family", ""), "IPv4 - Unicast");
    const json &blue = rip[1]["Process Parameters"][0];
    EXPECT_EQ(blue.value("Version", ""), "Version 1");
    EXPECT_EQ(blue.value("Auto Summary", ""), "Enabled");
    ASSERT_EQ(blue["Network Information"].size(), 1u);
    EXPECT_EQ(blue["Network Information"][0].value("Network", ""), "172.16.0.0");

    const json *c = node_named(imp.model, "eigrp-c");
    ASSERT_NE(c, nullptr);
    const json &af = (*c)["attributes"]["EIGRP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0]
                         ["Address Family Parameters"][0];
    EXPECT_EQ(af.value("Stub", ""), "Connected, Summary");
    EXPECT_EQ(af.value("Active Time", -1), 5);
    EXPECT_EQ(af.value("Administrative Weight (Internal)", -1), 90) << "the vendor's distances, not 0";
    EXPECT_EQ(af.value("Administrative Weight (External)", -1), 170);
    EXPECT_EQ(af["Passive Interfaces"][0].value("Interface Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(af["Neighbors"][0].value("Interface", ""), "Serial0/0");
    EXPECT_EQ(af["Metric Parameters"][0].value("K1", -1), 2);
    EXPECT_EQ(af["Offset Lists"][0].value("Offset", -1), 20);
    EXPECT_EQ(af["Administrative Weight (Prefix)"][0].value("Wildcard", ""), "0.0.0.3");
    const json &redist = af["Redistribution"][0];
    const json &dm = redist["Default Metric"][0];
    EXPECT_EQ(dm.value("Bandwidth", -1.0), 10000.0);
    EXPECT_EQ(dm.value("Delay", -1.0), 100.0);
    EXPECT_EQ(dm.value("Reliability", -1.0), 255.0);
    EXPECT_EQ(dm.value("Load", -1.0), 1.0);
    EXPECT_EQ(dm.value("MTU", -1.0), 1500.0);
    EXPECT_EQ(redist["Redistribution Limit"][0].value("Maximum Prefixes Allowed", -1), 500);
    const json &match = redist["Routing Protocols"][0]["OSPF"][0]["Route Match"][0];
    EXPECT_EQ(match.value("Internal", ""), "All");
    EXPECT_EQ(match.value("External", ""), "Type-1");
    const json *serial = row_named(*c, "EIGRP Parameters", "Interface Information", "Serial0/0");
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ((*serial)["Summary Addresses"][0].value("Mask", ""), "255.254.0.0");
    const json &igrp = (*c)["attributes"]["IGRP Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(igrp["Timers"][0].value("Holddown Value", -1.0), 280.0) << "the value a process runs with, not 0";
    EXPECT_EQ(igrp["Metric Computation Coefficients"][0].value("K3", -1.0), 1.0);
    EXPECT_EQ(igrp["Redistribution"][0]["Default Metric"][0].value("Bandwidth", -1.0), 1544.0);
    const json &hsrp = (*c)["attributes"]["HSRP Parameters"][0]["Group Information"][0];
    EXPECT_EQ(hsrp["Tracking Information"][0].value("Interface Name", ""), "Serial0/0") << "track 3's interface";

    const json *hub = node_named(imp.model, "vrrp-hub");
    ASSERT_NE(hub, nullptr);
    const json &isis = (*hub)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(isis["Startup Parameters"][0].value("Overload Bit", ""), "Enabled");
    EXPECT_EQ(isis["Startup Parameters"][0].value("Overload Timeout", 0.0), -2.0) << "the symbol \"Wait for BGP\"";
    EXPECT_EQ(isis.value("Maximum Area Addresses", -1), 3);
    EXPECT_EQ(isis["LS PDU Parameters"][0]["Max Lifetime"][0].value("Level-2", -1), 65000);
    EXPECT_FALSE(isis["LS PDU Parameters"][0].contains("Max Size")) << "nothing configured it";
    EXPECT_EQ(isis["Address Summarization"][0].value("Address", ""), "10.0.0.0");
    EXPECT_EQ(isis["Address Summarization"][0].value("Subnet Mask", ""), "255.0.0.0");
    EXPECT_EQ(isis["Address Summarization"][0].value("Level", ""), "Level-2");
    const json &statics = isis["Redistribution"][0]["Routing Protocols"][0]["Static"][0];
    EXPECT_EQ(statics.value("Target Level", ""), "Level-2");
    EXPECT_EQ(statics.value("Route Map / Route Policy", ""), "STATIC-TO-ISIS");
    EXPECT_EQ(isis["Authentication"][0].value("Area Password", ""), "example-area-key");
    const json *lan = row_named(*hub, "VRRP Parameters", "Interface Information", "GigabitEthernet0/1", "Interface Name");
    ASSERT_NE(lan, nullptr);
    const json &track = (*lan)["Group Information"][0]["Tracking Information"][0];
    EXPECT_EQ(track.value("Interface Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(track.value("Tracking Option", ""), "Line Protocol");
    const json *t0 = row_named(*hub, "IP Routing Parameters", "Tunnel Interfaces", "Tunnel0");
    ASSERT_NE(t0, nullptr);
    const json &dest = (*t0)["Tunnel Information"][0]["Multipoint Tunnel Destinations"];
    ASSERT_EQ(dest.size(), 1u);
    EXPECT_EQ(dest[0].value("Tunnel Physical Address", ""), "198.51.100.20");

    const json *core = node_named(imp.model, "j-core");
    ASSERT_NE(core, nullptr);
    const json &jisis = (*core)["attributes"]["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(jisis["Startup Parameters"][0].value("Overload Timeout", -1.0), 300.0);
    ASSERT_EQ(jisis["Routing Policies"].size(), 2u);
    EXPECT_EQ(jisis["Routing Policies"][0].value("Route Map / Route Policy", ""), "ISIS-IN");
    EXPECT_EQ(jisis["Routing Policies"][0].value("Applicable Direction", ""), "In");
    const json &jrip = (*core)["attributes"]["RIP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0];
    EXPECT_EQ(jrip["Timers"][0].value("Update Interval", -1.0), 20.0);
    EXPECT_EQ(jrip.value("Administrative Weight", -1), 110);
    const json &fate = (*core)["attributes"]["IP Routing Parameters"][0]["Fate Sharing"];
    ASSERT_EQ(fate.size(), 1u);
    EXPECT_EQ(fate[0].value("Cost", -1), 20);
    EXPECT_EQ(fate[0]["Addresses"][0].value(" To", ""), "10.30.0.2");
}

// policy-edge's BGP families and the JunOS policy's default action: every address-family block
// of the IOS border is a family row with its own dampening, and a policy-level "then" is the
// policy's default action and default sets, not a term of its own.
TEST(ImportE2E, PolicyEdgeBgpFamiliesAndJunosDefaultAction) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *border = node_named(imp.model, "pe-border");
    ASSERT_NE(border, nullptr);
    const json &families = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
    ASSERT_EQ(families.size(), 3u);
    const struct {
        const char *family, *vrf;
        int half_life;
    } rows[] = {{"IPv4", "", 15}, {"VPNv4", "", 20}, {"IPv4", "CUST", -1}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(families[i].value("Address Family", ""), rows[i].family);
        EXPECT_EQ(families[i].value("VRF Name", ""), rows[i].vrf);
        EXPECT_EQ(families[i]["Address Family Properties"][0]["Dampening"][0].value("Half Life", -1), rows[i].half_life);
    }
    EXPECT_EQ(families[0]["Address Family Properties"][0]["Dampening"][0].value("Max Suppress Time", -1), 60);
    EXPECT_EQ(families[0]["Address Family Properties"][0]["Administrative Weight (Prefix)"][0].value("Administrative Weight", -1),
              25);
    EXPECT_EQ(families[2]["Address Family Properties"][0]["Dampening"][0]["Route Policy"][0].value("Policy Name", ""),
              "FROM-ISP");

    const json *mx = node_named(imp.model, "pe-mx");
    ASSERT_NE(mx, nullptr);
    const json *import = nullptr;
    for (const json &m : (*mx)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"])
        if (m.value("Map Label", "") == "IMPORT-CONTENT") import = &m;
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->value("Default Action", ""), "Deny");
    ASSERT_EQ((*import)["Map Configuration"].size(), 2u) << "no term for the policy-level then";
    EXPECT_EQ((*import)["Map Configuration"][0]["Set Info"][0].value("Set Attribute", ""), "Damping");
    EXPECT_EQ((*import)["Map Configuration"][0]["Set Info"][0].value("Set Value", ""), "FLAP");
    EXPECT_EQ((*import)["Default Set Info"][0].value("Set Attribute", ""), "Local Preference");
    EXPECT_EQ((*import)["Default Set Info"][0].value("Set Value", ""), "50");
}

// policy-edge's policy lists, damping, default routes and access lists, and the JunOS router's
// policy statement, prefix list, communities and firewall filter, as the files write them.
TEST(ImportE2E, PolicyEdgeListsDampingDefaultsAndFilters) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    const json *border = node_named(imp.model, "pe-border");
    const json *core = node_named(imp.model, "pe-core");
    const json *mx = node_named(imp.model, "pe-mx");
    ASSERT_TRUE(border && core && mx);
    const json &routing = (*border)["attributes"]["IP Routing Parameters"][0];

    const json &as_paths = routing["AS Path Lists"];
    ASSERT_EQ(as_paths.size(), 1u);
    EXPECT_EQ(as_paths[0].value("List Name", ""), "20");
    ASSERT_EQ(as_paths[0]["AS Path Configuration"].size(), 2u);
    EXPECT_EQ(as_paths[0]["AS Path Configuration"][0].value("Match Expression", ""), "^64500_");
    EXPECT_EQ(as_paths[0]["AS Path Configuration"][1].value("Action", ""), "Deny");
    const json &communities = routing["Community Lists"];
    ASSERT_EQ(communities.size(), 2u);
    EXPECT_EQ(communities[0].value("Community List Number", ""), "10");
    EXPECT_EQ(communities[0]["Community Number Groups"][0].value("Community Number", ""), "64500:100,NO_EXPORT");
    EXPECT_EQ(communities[1].value("Community List Type", ""), "Expanded");
    EXPECT_EQ(communities[1]["Community Number Groups"][0].value("Community Number", ""), "_64500:2[0-9][0-9]_");
    const json &ext = routing["Extended Community Lists"];
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_EQ(ext[0]["List Configuration"][0].value("Route Target", ""), "65010:1, 65010:2");
    EXPECT_FALSE(routing.contains("Damping Configuration") && !routing["Damping Configuration"].empty())
        << "bgp dampening is the family's own, not a damping template";
    ASSERT_EQ(routing["Default Network(s)"].size(), 1u);
    EXPECT_EQ(routing["Default Network(s)"][0].value("Network Address", ""), "10.20.0.0");
    EXPECT_EQ((*core)["attributes"]["IP Routing Parameters"][0].value("Default Gateway", ""), "10.20.0.1");

    /* the standard list only in the standard table, with its wildcards as written */
    const json &std_acls = routing["Standard ACL Configuration"];
    ASSERT_EQ(std_acls.size(), 1u);
    EXPECT_EQ(std_acls[0].value("List Name", ""), "20");
    ASSERT_EQ(std_acls[0]["List Configuration"].size(), 2u);
    EXPECT_EQ(std_acls[0]["List Configuration"][0].value("Wildcard/Subnet Mask", ""), "0.0.0.255");
    EXPECT_EQ(std_acls[0]["List Configuration"][1].value("Wildcard/Subnet Mask", ""), "255.255.255.255");
    const json &ext_acls = routing["Extended ACL Configuration"];
    ASSERT_EQ(ext_acls.size(), 2u) << "110 and 120, not the standard list 20";
    EXPECT_EQ(ext_acls[1]["List Configuration"].size(), 4u);

    const json &mx_routing = (*mx)["attributes"]["IP Routing Parameters"][0];
    const json &maps = mx_routing["Route Map Configuration"];
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].value("Map Label", ""), "EXPORT-CAMPUS");
    ASSERT_EQ(maps[0]["Map Configuration"].size(), 2u);
    EXPECT_EQ(maps[0]["Map Configuration"][0].value("Term", ""), "campus");
    EXPECT_EQ(maps[0]["Map Configuration"][0].value("Action", ""), "Permit");
    EXPECT_EQ(maps[0]["Map Configuration"][1].value("Action", ""), "Deny");
    ASSERT_EQ(mx_routing["Prefix Filter Configuration"].size(), 1u);
    EXPECT_EQ(mx_routing["Prefix Filter Configuration"][0].value("List Name", ""), "CAMPUS");
    ASSERT_EQ(mx_routing["Community Lists"].size(), 2u);
    EXPECT_EQ(mx_routing["Damping Configuration"][0].value("Name", ""), "FLAP");

    /* Firewall Filter Configuration > Filter Configuration > Match Info > Match Value(s) */
    const json &filters = mx_routing["Firewall Filter Configuration"];
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].value("Filter Name", ""), "PROTECT-RE");
    const json &terms = filters[0]["Filter Configuration"];
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].value("Term Name", ""), "ssh");
    const json &matches = terms[0]["Match Info"];
    ASSERT_EQ(matches.size(), 3u);
    ASSERT_EQ(matches[0]["Match Value(s)"].size(), 1u);
    EXPECT_EQ(matches[0]["Match Value(s)"][0].value("Value", ""), "10.20.0.0/24");
    ASSERT_EQ(matches[2]["Match Value(s)"].size(), 2u);
    EXPECT_EQ(matches[2]["Match Value(s)"][0].value("Value", ""), "ssh");
    EXPECT_EQ(terms[2]["Set Info"][0].value("Set Attribute", ""), "Log");
}

// The sample networks' policy: the campus border routers' community lists and dampening next to
// their route maps, and the JunOS border router's policy statements, prefix lists and communities.
TEST(ImportE2E, SamplePolicyListsAndJunosPolicyStatements) {
    SHARED_DATA_DIR(campus_configs, "samples/example-campus/configs");
    SHARED_DATA_DIR(mixed_configs, "samples/example-mixed-junos/configs");
    const Import &campus = imported(campus_configs, "example-campus");
    SCOPED_TRACE(run_trace(campus));
    ASSERT_TRUE(campus.ok);
    const json *border = node_named(campus.model, "as1border1");
    ASSERT_NE(border, nullptr);
    const json &routing = (*border)["attributes"]["IP Routing Parameters"][0];
    EXPECT_GE(routing["Route Map Configuration"].size(), 1u);
    const json &communities = routing["Community Lists"];
    ASSERT_GE(communities.size(), 3u);
    EXPECT_EQ(communities[0].value("Community List Number", ""), "as1_community");
    EXPECT_EQ(communities[0].value("Community List Type", ""), "Expanded");
    EXPECT_EQ(communities[0]["Community Number Groups"][0].value("Community Number", ""), "_1:");
    const json &border_families = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
    ASSERT_GE(border_families.size(), 1u);
    EXPECT_EQ(border_families[0]["Address Family Properties"][0]["Dampening"][0].value("Half Life", -1), 15)
        << "bgp dampening with the vendor's values";
    EXPECT_GE(routing["Prefix Filter Configuration"].size(), 1u);

    const Import &mixed = imported(mixed_configs, "example-mixed-junos");
    SCOPED_TRACE(run_trace(mixed));
    ASSERT_TRUE(mixed.ok);
    const json *jborder = node_named(mixed.model, "as1border1");
    ASSERT_NE(jborder, nullptr);
    const json &jrouting = (*jborder)["attributes"]["IP Routing Parameters"][0];
    const json &maps = jrouting["Route Map Configuration"];
    const json *as1_to_as2 = nullptr;
    for (const json &m : maps)
        if (m.value("Map Label", "") == "as1_to_as2") as1_to_as2 = &m;
    ASSERT_NE(as1_to_as2, nullptr);
    ASSERT_EQ((*as1_to_as2)["Map Configuration"].size(), 2u);
    EXPECT_EQ((*as1_to_as2)["Map Configuration"][0].value("Term", ""), "originate");
    EXPECT_EQ((*as1_to_as2)["Map Configuration"][1].value("Action", ""), "Permit");
    bool original_prefixes = false;
    for (const json &f : jrouting["Prefix Filter Configuration"])
        if (f.value("List Name", "") == "original_prefixes") original_prefixes = f["List Configuration"].size() == 2u;
    EXPECT_TRUE(original_prefixes);
    bool community = false;
    for (const json &c : jrouting["Community Lists"])
        if (c.value("Community List Number", "") == "as1_to_as2_community")
            community = c["Community Number Groups"][0].value("Community Number", "") == "1:2";
    EXPECT_TRUE(community);
}

namespace {

/* "<PVC name>|<IP Address>" of the row's ATM PVC mapping rows. */
std::vector<std::string> atm_pvc_rows(const json &row) {
    std::vector<std::string> out;
    if (!row.contains("Layer 2 Mappings") || row["Layer 2 Mappings"].empty()) return out;
    const json &l2 = row["Layer 2 Mappings"][0];
    if (!l2.contains("ATM PVC Mapping")) return out;
    for (const json &m : l2["ATM PVC Mapping"]) out.push_back(m.value("ATM PVC Name", "") + "|" + m.value("IP Address", ""));
    std::sort(out.begin(), out.end());
    return out;
}

/* The links whose name holds `part`. */
std::vector<const json *> links_named(const json &model, const std::string &part) {
    std::vector<const json *> out;
    for (const json &link : model["links"])
        if (link.value("name", "").find(part) != std::string::npos) out.push_back(&link);
    return out;
}

} // namespace

// JunOS frame-relay and ATM units in both forms: the hub's multipoint unit maps both spokes by
// DLCI, the spokes' units carry their DLCI or VCI, and each unit gets its PVC mapping rows.
TEST(ImportE2E, JunosFrameRelayAndAtmUnitsGetPvcRows) {
    const Import &imp = example("fr-junos");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const json *hub = node_named(imp.model, "jfr-hub");
    const json *spoke1 = node_named(imp.model, "jfr-spoke1");
    const json *spoke2 = node_named(imp.model, "jfr-spoke2");
    ASSERT_TRUE(hub && spoke1 && spoke2);
    const json *hub_fr = intf_row(*hub, "se-0/0/0"); /* unit 0 is the interface's own row */
    const json *s1_fr = intf_row(*spoke1, "se-0/0/0.201");
    const json *s2_fr = intf_row(*spoke2, "se-0/0/0.301");
    ASSERT_TRUE(hub_fr && s1_fr && s2_fr);
    const std::vector<std::string> hub_rows = fr_pvc_rows(*hub_fr);
    ASSERT_EQ(hub_rows.size(), 2u);
    EXPECT_NE(hub_rows[0].find("|10.40.0.2|"), std::string::npos) << hub_rows[0];
    EXPECT_NE(hub_rows[1].find("|10.40.0.3|"), std::string::npos) << hub_rows[1];
    EXPECT_FALSE(fr_pvc_rows(*s1_fr).empty());
    EXPECT_FALSE(fr_pvc_rows(*s2_fr).empty());
    const json *hub_atm = intf_row(*hub, "at-1/0/0");
    const json *s2_atm = intf_row(*spoke2, "at-1/0/0");
    ASSERT_TRUE(hub_atm && s2_atm);
    EXPECT_EQ(atm_pvc_rows(*hub_atm).size(), 1u);
    EXPECT_EQ(atm_pvc_rows(*s2_atm).size(), 1u);
    EXPECT_FALSE(links_named(imp.model, "jfr-hub : se-0/0/0 <-> jfr-spoke1 : se-0/0/0.201").empty());
}

// A model-assistant file's link between two free router ports becomes a link of the model with
// its ports' transmitter names; the same link given again with another rate only changes the rate;
// a link on a port already in use is reported and not made.
TEST(ImportE2E, ModelAssistantLinksJoinRouterPorts) {
    const fs::path ma = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-links.ma");
    {
        std::ofstream out(ma);
        out << "link_specifications\n"
               "\tlink = jfr-hub|ge-0/0/0|jfr-spoke1|ge-0/0/0|1e+08|0\n"
               "\tlink = jfr-spoke1|ge-0/0/0|jfr-hub|ge-0/0/0|1e+09|0\n"
               "\tlink = jfr-spoke2|se-0/0/0.301|jfr-hub|ge-0/0/0|64000|0\n";
    }
    const Import &imp = example_with("fr-junos", "--assist " + ma.string());
    fs::remove(ma);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const std::vector<const json *> links = links_named(imp.model, "jfr-hub / ge-0/0/0 (192_168_40_1) <-> jfr-spoke1");
    ASSERT_EQ(links.size(), 1u);
    const json &attrs = (*links[0])["attributes"];
    EXPECT_EQ(attrs.value("data rate", 0.0), 1e9) << "the repeated link set the rate";
    EXPECT_EQ(attrs.value("transmitter a", ""), "jfr-hub.pt_0_0");
    EXPECT_EQ(attrs.value("model", ""), "100BaseT") << "an Ethernet port at the first rate";
    EXPECT_NE(imp.run.err.find("Link addition from Import Assistant will not be made."), std::string::npos);
}

// With external AS nodes and edge LANs asked for, the border router's provider peer becomes an
// external AS node on its uplink (multihop peers on the interface they are reached from) and the
// lone LAN of a JunOS hub an edge LAN.
TEST(ImportE2E, ExternalAsAndEdgeLansAreCreated) {
    const Import &imp = example_with("policy-edge", "--option create_ebgp_node=on --option create_edge_lans=on");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const json *as = node_named(imp.model, "AS 64500");
    ASSERT_NE(as, nullptr);
    EXPECT_EQ((*as)["attributes"].value("External AS Node", ""), "Enabled");
    EXPECT_EQ((*as)["attributes"].value("creation data", ""), "DCI.Post Import");
    EXPECT_EQ(links_named(imp.model, "pe-border / GigabitEthernet0/0 (198_51_100_1) <-> AS 64500").size(), 1u);
    EXPECT_EQ(node_named(imp.model, "198_51_100_0/30"), nullptr) << "the uplink reaches the AS node, no edge LAN";
    /* Multihop peers outside every subnet: the IOS one through its update source, the JunOS one
     * (a group's "multihop { ttl 2; no-nexthop-change; }") through the interface of its static
     * route; both in AS 64520, one AS node. Single-hop peers outside the subnets get none. */
    ASSERT_NE(node_named(imp.model, "AS 64520"), nullptr);
    EXPECT_EQ(links_named(imp.model, "pe-border / Loopback0 (10_20_255_1) <-> AS 64520").size(), 1u);
    EXPECT_EQ(links_named(imp.model, "pe-mx / ge-0/0/1 (192_168_77_1) <-> AS 64520").size(), 1u);
    EXPECT_EQ(node_named(imp.model, "AS 64530"), nullptr);
    EXPECT_EQ(node_named(imp.model, "AS 64550"), nullptr);
    EXPECT_EQ(node_named(imp.model, "192_168_77_0/30"), nullptr) << "ge-0/0/1 reaches the AS node, no edge LAN";

    const Import &lans = example_with("fr-junos", "--option create_edge_lans=on");
    SCOPED_TRACE(run_trace(lans));
    ASSERT_TRUE(lans.ok);
    const json *lan = node_named(lans.model, "192_168_40_0/24");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("model", ""), "lan");
    EXPECT_EQ(links_named(lans.model, "jfr-hub / ge-0/0/0 (192_168_40_1) <-> 192_168_40_0/24").size(), 1u);
}

// An inferred switch joined by the user's model-assistant file to an imported switch's trunk:
// the imported switch lists its ports with their VLANs in "Switch Port Configuration" (a trunk's
// native VLAN untagged and its PVID, an access port's VLAN), the link's transmitters name the
// rows facing it, and the VLAN pass gives the inferred switch's new port the far trunk's VLANs
// (untagged towards a switch) and adds them to the switch's VLAN table; the router ports keep
// their dot1Q VLANs.
TEST(ImportE2E, InferredSwitchTakesTheVlansOfAnImportedSwitchPort) {
    const fs::path ma = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-uplink.ma");
    {
        std::ofstream out(ma);
        out << "link_specifications\n"
               "\tlink = 10_1_10_0/24|pt_4|lan-sw|GigabitEthernet0/1|1e+09|0\n";
    }
    const Import &imp = example_with("shared-lan", "--assist " + ma.string());
    fs::remove(ma);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));

    const json *lan_sw = node_named(imp.model, "lan-sw");
    ASSERT_NE(lan_sw, nullptr);
    const json &sw_ports = (*lan_sw)["attributes"]["Switch Port Configuration"];
    ASSERT_EQ(sw_ports.size(), 2u);
    struct PortWant {
        const char *name, *type;
        int pvid;
        std::vector<std::string> vlans; /* "id:tagging" */
    };
    const PortWant port_wants[] = {
        {"GigabitEthernet0/1", "Trunk", 30, {"10:Send Tagged", "20:Send Tagged", "30:Send Untagged"}},
        {"FastEthernet0/1", "Access", 10, {"10:Send Untagged"}},
    };
    for (size_t i = 0; i < sw_ports.size(); ++i) {
        const PortWant &w = port_wants[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(sw_ports[i].value("Name", ""), w.name);
        const json &vp = sw_ports[i]["VLAN Parameters"][0];
        EXPECT_EQ(vp.value("Port Type", ""), w.type);
        EXPECT_EQ(vp.value("Port VLAN Identifier (PVID)", 0), w.pvid);
        std::vector<std::string> got;
        for (const json &v : vp["Supported VLANs"])
            got.push_back(std::to_string(v.value("Identifier (VID)", -1)) + ":" + v.value("Tagging", ""));
        EXPECT_EQ(got, w.vlans);
    }

    const std::vector<const json *> uplink = links_named(imp.model, "10_1_10_0/24 / pt_4 <-> lan-sw / GigabitEthernet0/1");
    ASSERT_EQ(uplink.size(), 1u);
    EXPECT_EQ((*uplink[0])["attributes"].value("transmitter a", ""), "10_1_10_0/24.pt_4");
    EXPECT_EQ((*uplink[0])["attributes"].value("transmitter b", ""), "lan-sw.pt_0");
    EXPECT_EQ((*uplink[0])["attributes"].value("model", ""), "1000BaseX");

    const json *lan = node_named(imp.model, "10_1_10_0/24");
    ASSERT_NE(lan, nullptr);
    const json &ports = (*lan)["attributes"]["Switch Port Configuration"];
    ASSERT_EQ(ports.size(), 5u);
    auto vlans_of = [](const json &port) {
        std::vector<std::string> out;
        for (const json &v : port["VLAN Parameters"][0]["Supported VLANs"])
            out.push_back(std::to_string(v.value("Identifier (VID)", -1)) + ":" + v.value("Tagging", ""));
        return out;
    };
    EXPECT_EQ(vlans_of(ports[0]), (std::vector<std::string>{"1:Send Tagged", "10:Send Tagged", "20:Send Tagged"}))
        << "a router's dot1Q subinterfaces";
    EXPECT_EQ(ports[4].value("Name", ""), "pt_4");
    EXPECT_EQ(vlans_of(ports[4]), (std::vector<std::string>{"10:Send Untagged", "20:Send Untagged", "30:Send Untagged"}));
    EXPECT_EQ(ports[4]["VLAN Parameters"][0].value("Port Type", ""), "Trunk");
    std::vector<int> table;
    for (const json &v : (*lan)["attributes"]["VLAN Parameters"][0]["Supported VLANs"])
        table.push_back(v.value("Identifier (VID)", -1));
    EXPECT_EQ(table, (std::vector<int>{1, 10, 20, 30}));
    /* The other LAN has no link to the switch: its VLANs stay the routers'. */
    const json *other = node_named(imp.model, "10_1_20_0/24");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ((*other)["attributes"]["VLAN Parameters"][0]["Supported VLANs"].size(), 3u);
}
