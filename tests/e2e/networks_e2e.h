/* What the end-to-end tests of whole networks share: `pellarin import` run once per network and
 * test process (or once per ctest run, support/shared_run.h), the outcome it leaves (summary,
 * saved project, messages), a small reader of the IOS and JunOS statements the checks need,
 * independent of the plugins, the links the configurations' shared subnets call for, and the
 * checks every network must pass. Each family's tests include it (one source per program). */
#ifndef PELLARIN_TESTS_E2E_NETWORKS_E2E_H
#define PELLARIN_TESTS_E2E_NETWORKS_E2E_H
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

namespace import_e2e {

namespace fs = std::filesystem;
using nlohmann::json;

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
inline RunResult run_import(const fs::path &dir, const fs::path &project, const fs::path &work, const std::string &options = "") {
    const std::string cmd = "cd " + quoted(work.string()) + " && " + test_support::kSanitizerEnv + quoted(PELLARIN_E2E_BIN) +
                            " import --both " + quoted(dir.string()) + " --subfolders " + options + " --project " +
                            quoted(project.string()) + " >" + quoted((work / "stdout.txt").string()) + " 2>" +
                            quoted((work / "stderr.txt").string());
    RunResult r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(work / "stdout.txt");
    r.err = read_file(work / "stderr.txt");
    return r;
}

/* `pellarin import --both DIR --subfolders OPTIONS`, run once for all the tests that ask for it
 * (support/shared_run.h); `read` is given the run and the folder it left, which it only reads. */
inline void shared_import(const fs::path &dir, const std::string &options,
                          const std::function<void(const RunResult &, const fs::path &)> &read) {
    test_support::ImportSteps steps;
    steps.shared = true;
    steps.after = [&read](const fs::path &work, test_support::ImportRun &r) { read(RunResult{r.status, r.out, r.err}, work); };
    const std::string args = "--both " + quoted(dir.string()) + " --subfolders" + (options.empty() ? "" : " " + options);
    test_support::import_run(PELLARIN_E2E_BIN, "shared", args, steps);
}

/* Sum of the integers captured by `re`'s first group over the whole text. */
inline int sum_of(const std::string &text, const std::regex &re) {
    int sum = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

inline int count_of(const std::string &text, const std::regex &re) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

/* Regular files below `dir`, at any depth, in name order. */
inline std::vector<fs::path> files_below(const fs::path &dir) {
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline fs::path source_dir() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? fs::path(src) : fs::path(PELLARIN_TEST_SOURCE_DIR);
}

/* ------------------------------------------------------------------------------------------ */
/* What the configuration files say: a small reader of the IOS and JunOS statements the checks  */
/* need, independent of the plugins.                                                             */

inline bool parse_dotted(const std::string &text, uint32_t *out) {
    unsigned a, b, c, d;
    char extra;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4 || a > 255 || b > 255 || c > 255 || d > 255)
        return false;
    *out = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

inline std::string dotted(uint32_t v) {
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
           std::to_string(v & 255);
}

inline uint32_t mask_of(int len) { return len <= 0 ? 0 : (len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1)); }

inline int prefix_of(uint32_t mask) {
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
    int ip_mtu = -1;                /* IOS "ip mtu", IOS-XR "ipv4 mtu", JunOS "family inet mtu" */
    std::vector<Address> addresses; /* primary first */
    std::vector<Address> secondaries;
};

struct ConfigDevice {
    std::string file;
    std::string vendor; /* "Cisco Systems" or "Juniper Networks" */
    std::string host;
    bool ios_xr = false; /* an IOS-XR file ("ipv4 address"), whose "mtu" counts the frame */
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

inline std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

inline std::string unquote(std::string s) {
    while (!s.empty() && (s.back() == ';' || s.back() == ' ')) s.pop_back();
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

inline bool starts_with_ci(const std::string &s, const char *prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

inline void classify_cisco(ConfigIntf &i) {
    i.loopback = starts_with_ci(i.name, "loopback");
    const bool sub = i.name.find('.') != std::string::npos;
    const bool aggregate = starts_with_ci(i.name, "port-channel");
    i.logical = sub || aggregate;
    i.physical = !sub && !aggregate && !i.loopback && !starts_with_ci(i.name, "tunnel") && !starts_with_ci(i.name, "vlan") &&
                 !starts_with_ci(i.name, "null") && !starts_with_ci(i.name, "bvi") && !starts_with_ci(i.name, "dialer") &&
                 !starts_with_ci(i.name, "virtual");
}

inline ConfigDevice read_cisco(const std::string &text) {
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
        } else if ((w[0] == "ip" || w[0] == "ipv4") && w.size() == 3 && w[1] == "mtu") {
            cur->ip_mtu = std::stoi(w[2]);
        }
        if (w[0] == "ipv4") dev.ios_xr = true;
    }
    return dev;
}

inline void classify_junos(ConfigIntf &i, bool unit) {
    i.loopback = starts_with_ci(i.name, "lo");
    const bool aggregate = starts_with_ci(i.name, "ae") || starts_with_ci(i.name, "reth");
    i.logical = unit || aggregate;
    i.physical = !unit && !aggregate && !i.loopback && i.name.find('-') != std::string::npos;
}

/* JunOS interfaces while reading: the physical one by its name, a unit as "<physical>.<unit>";
 * `fold_junos_units` then gives unit 0 the physical name where the plugins do. */
inline ConfigIntf &junos_intf(ConfigDevice &dev, const std::string &physical, const std::string &unit) {
    ConfigIntf &i = dev.intf(unit.empty() ? physical : physical + "." + unit);
    classify_junos(i, !unit.empty());
    return i;
}

/* Unit 0 without a VLAN id is the physical interface itself ("ge-0/0/0" for "ge-0/0/0.0");
 * a tagged unit 0 stays a subinterface of its own name. */
inline void fold_junos_units(ConfigDevice &dev) {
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

inline void junos_address(ConfigIntf &i, const std::string &text, bool primary) {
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
inline void junos_statement(ConfigDevice &dev, const std::vector<std::string> &w) {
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

inline ConfigDevice read_junos(const std::string &text) {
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
inline bool listing_file(const fs::path &file) {
    const std::string text = read_file(file);
    return std::regex_search(text, std::regex("(^|\\n)[A-Za-z0-9@._-]+[#>] ?(sh|show) ")) ||
           text.find("Gateway of last resort") != std::string::npos;
}

inline ConfigDevice read_config(const fs::path &file) {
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

inline LinkKey link_key(std::string a, std::string b) {
    if (b < a) std::swap(a, b);
    return {a, b};
}

inline std::string lan_name(uint32_t network, int len) {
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
inline std::map<LinkKey, ExpectedLink> expected_links(const std::vector<ConfigDevice> &devices) {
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
inline void read_outcome(Import &imp, const fs::path &work, const fs::path &project) {
    for (const auto &entry : fs::directory_iterator(work))
        if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
            imp.summary += read_file(entry.path()) + '\f';
    const bool saved = fs::exists(project);
    if (saved) imp.model = test_support::project_json_file(project);
    imp.ok = imp.run.status == 0 && saved && !imp.model.is_discarded() && imp.model.contains("nodes");
}

inline const Import &imported(const fs::path &dir, const std::string &name) {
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

inline std::string run_trace(const Import &imp) {
    const std::string &err = imp.run.err;
    return "stdout:\n" + imp.run.out + "\nstderr (tail):\n" + err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
}

/* The node named `name`, or null. */
inline const json *node_named(const json &model, const std::string &name) {
    for (const json &node : model["nodes"])
        if (node.value("name", "") == name) return &node;
    return nullptr;
}

/* Row `row` of `table` of the node's only "IP Routing Parameters" row (or of another
 * parameters compound), found by its "Name". */
inline const json *row_named(const json &node, const char *compound, const char *table, const std::string &name,
                             const char *key = "Name") {
    const json &attrs = node["attributes"];
    if (!attrs.contains(compound) || attrs[compound].empty()) return nullptr;
    const json &top = attrs[compound][0];
    if (!top.contains(table)) return nullptr;
    for (const json &row : top[table])
        if (row.value(key, "") == name) return &row;
    return nullptr;
}

inline const json &interface_rows(const json &node) {
    static const json empty = json::array();
    const json &attrs = node["attributes"];
    if (!attrs.contains("IP Routing Parameters") || attrs["IP Routing Parameters"].empty()) return empty;
    const json &ip = attrs["IP Routing Parameters"][0];
    return ip.contains("Interface Information") ? ip["Interface Information"] : empty;
}

inline int ip_mtu(const json &row) {
    if (!row.contains("Protocol MTUs")) return -1;
    for (const json &m : row["Protocol MTUs"])
        if (m.value("Protocol", "") == "IP") return m.value("MTU", -1);
    return -1;
}

/* The run itself, the summary and the nodes: what every network must show. */
inline void check_run_and_nodes(const Import &imp, int expect_skipped) {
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
inline void check_devices_against_configs(const Import &imp) {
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
            /* The interface's MTU (the model's 1500 unless set); the IP protocol MTU row only where
             * the file gives one: its "ip mtu", else on IOS its "mtu". */
            EXPECT_EQ(row->value("MTU", 1500), i.mtu > 0 ? i.mtu : 1500);
            const bool mtu_is_ip = dev.vendor == "Cisco Systems" && !dev.ios_xr;
            EXPECT_EQ(ip_mtu(*row), i.ip_mtu > 0 ? i.ip_mtu : mtu_is_ip && i.mtu > 0 ? i.mtu : -1);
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
inline void check_links(const Import &imp, bool logical_required, std::vector<std::string> *pending = nullptr) {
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
inline void check_timing_messages(const Import &imp) {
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
inline bool logical_links_required() {
    const char *v = std::getenv("PELLARIN_E2E_LOGICAL_LINKS");
    return v == nullptr || std::string(v) != "0";
}

inline const Import &example(const std::string &network) {
    const fs::path dir = source_dir() / "examples" / network;
    return imported(dir, network);
}

inline std::vector<fs::path> sample_networks(const fs::path &samples) {
    std::vector<fs::path> networks;
    for (const auto &entry : fs::directory_iterator(samples))
        if (fs::is_directory(entry.path() / "configs")) networks.push_back(entry.path());
    std::sort(networks.begin(), networks.end());
    return networks;
}

} // namespace import_e2e

#endif
