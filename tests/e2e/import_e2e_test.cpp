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

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

/* Runs `pellarin import --both DIR --subfolders --project PROJECT` in `work`. */
RunResult run_import(const fs::path &dir, const fs::path &project, const fs::path &work)
{
    /* Sanitizer reports of the command go to its stderr whatever the caller's options say, and
     * a leak or overrun also fails its exit status. */
    const std::string sanitizers = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=stderr:detect_leaks=1:exitcode=23\" "
                                   "UBSAN_OPTIONS=\"${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=stderr:print_stacktrace=1\" ";
    const std::string cmd = "cd " + quoted(work.string()) + " && " + sanitizers + quoted(PELLARIN_E2E_BIN) +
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

/* Regular files below `dir`, at any depth, in name order. */
std::vector<fs::path> files_below(const fs::path &dir)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

fs::path source_dir()
{
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? fs::path(src) : fs::path(PELLARIN_TEST_SOURCE_DIR);
}

/* ------------------------------------------------------------------------------------------ */
/* What the configuration files say: a small reader of the IOS and JunOS statements the checks  */
/* need, independent of the plugins.                                                             */

bool parse_dotted(const std::string &text, uint32_t *out)
{
    unsigned a, b, c, d;
    char extra;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4 || a > 255 || b > 255 || c > 255 ||
        d > 255)
        return false;
    *out = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

std::string dotted(uint32_t v)
{
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) +
           "." + std::to_string(v & 255);
}

uint32_t mask_of(int len) { return len <= 0 ? 0 : (len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1)); }

int prefix_of(uint32_t mask)
{
    int n = 0;
    while (n < 32 && (mask & (0x80000000u >> n)))
        ++n;
    return n;
}

struct Address {
    uint32_t value = 0;
    int len = 0;
};

struct ConfigIntf {
    std::string name;
    bool physical = true;   /* a row of its own in "Interface Information" */
    bool logical = false;   /* a subinterface, a non-zero unit or an aggregate */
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

    ConfigIntf &intf(const std::string &name)
    {
        auto it = index.find(name);
        if (it != index.end())
            return intfs[it->second];
        index.emplace(name, intfs.size());
        intfs.push_back(ConfigIntf{});
        intfs.back().name = name;
        return intfs.back();
    }
};

std::vector<std::string> words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string unquote(std::string s)
{
    while (!s.empty() && (s.back() == ';' || s.back() == ' '))
        s.pop_back();
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

bool starts_with_ci(const std::string &s, const char *prefix)
{
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

void classify_cisco(ConfigIntf &i)
{
    i.loopback = starts_with_ci(i.name, "loopback");
    const bool sub = i.name.find('.') != std::string::npos;
    const bool aggregate = starts_with_ci(i.name, "port-channel");
    i.logical = sub || aggregate;
    i.physical = !sub && !aggregate && !i.loopback && !starts_with_ci(i.name, "tunnel") &&
                 !starts_with_ci(i.name, "vlan") && !starts_with_ci(i.name, "null") && !starts_with_ci(i.name, "bvi") &&
                 !starts_with_ci(i.name, "dialer") && !starts_with_ci(i.name, "virtual");
}

ConfigDevice read_cisco(const std::string &text)
{
    ConfigDevice dev;
    dev.vendor = "Cisco Systems";
    std::istringstream in(text);
    ConfigIntf *cur = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> w = words(line);
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        if (!indented) {
            cur = nullptr;
            if (w.size() >= 2 && w[0] == "hostname")
                dev.host = w[1];
            if (w.size() >= 2 && w[0] == "interface") {
                cur = &dev.intf(w[1]);
                classify_cisco(*cur);
            }
            continue;
        }
        if (!cur || w.empty())
            continue;
        uint32_t a, m;
        if (w.size() >= 4 && w[0] == "ip" && w[1] == "address" && parse_dotted(w[2], &a) && parse_dotted(w[3], &m)) {
            const Address addr{a, prefix_of(m)};
            if (w.size() >= 5 && w[4] == "secondary")
                cur->secondaries.push_back(addr);
            else
                cur->addresses.insert(cur->addresses.begin(), addr); /* a later primary replaces */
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

void classify_junos(ConfigIntf &i, bool unit)
{
    i.loopback = starts_with_ci(i.name, "lo");
    const bool aggregate = starts_with_ci(i.name, "ae") || starts_with_ci(i.name, "reth");
    i.logical = unit || aggregate;
    i.physical = !unit && !aggregate && !i.loopback && i.name.find('-') != std::string::npos;
}

/* JunOS interfaces while reading: the physical one by its name, a unit as "<physical>.<unit>";
 * `fold_junos_units` then gives unit 0 the physical name where the plugins do. */
ConfigIntf &junos_intf(ConfigDevice &dev, const std::string &physical, const std::string &unit)
{
    ConfigIntf &i = dev.intf(unit.empty() ? physical : physical + "." + unit);
    classify_junos(i, !unit.empty());
    return i;
}

/* Unit 0 without a VLAN id is the physical interface itself ("ge-0/0/0" for "ge-0/0/0.0");
 * a tagged unit 0 stays a subinterface of its own name. */
void fold_junos_units(ConfigDevice &dev)
{
    std::vector<ConfigIntf> kept;
    std::map<std::string, ConfigIntf> zero;
    for (ConfigIntf &i : dev.intfs) {
        const size_t dot = i.name.rfind('.');
        if (dot != std::string::npos && i.name.substr(dot) == ".0" && !i.vlan_tagged)
            zero.emplace(i.name.substr(0, dot), std::move(i));
        else
            kept.push_back(std::move(i));
    }
    for (ConfigIntf &i : kept) {
        auto z = zero.find(i.name);
        if (z == zero.end())
            continue;
        i.addresses = z->second.addresses;
        if (z->second.shutdown)
            i.unit_disabled = true;
    }
    dev.intfs = std::move(kept);
    dev.index.clear();
    for (size_t k = 0; k < dev.intfs.size(); ++k)
        dev.index.emplace(dev.intfs[k].name, k);
}

void junos_address(ConfigIntf &i, const std::string &text, bool primary)
{
    const size_t slash = text.find('/');
    uint32_t a;
    if (slash == std::string::npos || !parse_dotted(text.substr(0, slash), &a))
        return;
    const Address addr{a, std::atoi(text.c_str() + slash + 1)};
    /* An address block's own statements ("primary;") name the address again. */
    auto same = [&](const Address &x) { return x.value == addr.value && x.len == addr.len; };
    i.addresses.erase(std::remove_if(i.addresses.begin(), i.addresses.end(), same), i.addresses.end());
    if (primary)
        i.addresses.insert(i.addresses.begin(), addr);
    else
        i.addresses.push_back(addr);
}

/* One JunOS statement, as the words after "set" or as the path of enclosing blocks plus the
 * statement's own words. */
void junos_statement(ConfigDevice &dev, const std::vector<std::string> &w)
{
    if (w.size() >= 3 && w[0] == "system" && w[1] == "host-name") {
        dev.host = unquote(w[2]);
        return;
    }
    if (w.size() < 3 || w[0] != "interfaces")
        return;
    const std::string &phys = w[1];
    if (w[2] == "unit" && w.size() >= 4) {
        const std::string unit = w[3];
        /* units show up at all: the physical interface exists too */
        junos_intf(dev, phys, "");
        ConfigIntf &u = junos_intf(dev, phys, unit);
        if (w.size() >= 5 && w[4] == "vlan-id")
            u.vlan_tagged = true;
        if (w.size() >= 5 && w[4] == "disable")
            u.shutdown = true;
        if (w.size() >= 7 && w[4] == "family" && w[5] == "inet" && w[6] == "address" && w.size() >= 8)
            junos_address(u, unquote(w[7]), std::find(w.begin() + 8, w.end(), "primary") != w.end());
        return;
    }
    ConfigIntf &i = junos_intf(dev, phys, "");
    if (w[2] == "disable")
        i.shutdown = true;
    else if (w[2] == "description" && w.size() >= 4) {
        std::string d;
        for (size_t k = 3; k < w.size(); ++k)
            d += (k > 3 ? " " : "") + w[k];
        i.description = unquote(d);
    } else if (w[2] == "mtu" && w.size() >= 4)
        i.mtu = std::atoi(w[3].c_str());
}

ConfigDevice read_junos(const std::string &text)
{
    ConfigDevice dev;
    dev.vendor = "Juniper Networks";
    std::istringstream in(text);
    std::vector<std::vector<std::string>> path; /* words of the enclosing block headers */
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::vector<std::string> w = words(line);
        if (w[0] == "set") {
            junos_statement(dev, std::vector<std::string>(w.begin() + 1, w.end()));
            continue;
        }
        if (w[0] == "}") {
            if (!path.empty())
                path.pop_back();
            continue;
        }
        const bool opens = w.back() == "{";
        if (opens)
            w.pop_back();
        else if (!w.back().empty() && w.back().back() == ';')
            w.back().pop_back();
        if (!w.empty() && w[0].rfind("inactive:", 0) == 0)
            continue;
        std::vector<std::string> full;
        for (const auto &p : path)
            full.insert(full.end(), p.begin(), p.end());
        full.insert(full.end(), w.begin(), w.end());
        junos_statement(dev, full);
        if (opens)
            path.push_back(w);
    }
    fold_junos_units(dev);
    return dev;
}

/* A device of either vendor, told apart by its text: JunOS has "set" statements or blocks. */
ConfigDevice read_config(const fs::path &file)
{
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

LinkKey link_key(std::string a, std::string b)
{
    if (b < a)
        std::swap(a, b);
    return {a, b};
}

std::string lan_name(uint32_t network, int len)
{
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
std::map<LinkKey, ExpectedLink> expected_links(const std::vector<ConfigDevice> &devices)
{
    struct Member {
        std::string node, port;
        bool logical;
    };
    std::map<std::pair<uint32_t, int>, std::vector<Member>> subnets;
    for (const ConfigDevice &d : devices)
        for (const ConfigIntf &i : d.intfs) {
            if (i.shutdown || i.unit_disabled || i.loopback || i.addresses.empty())
                continue;
            const Address &a = i.addresses.front();
            if (a.len <= 0 || a.len >= 32 || a.value == 0)
                continue;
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
                out[link_key(m.node + '\t' + m.port, lan_name(subnet.first, subnet.second) + "\t*")] =
                    ExpectedLink{m.logical};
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

const Import &imported(const fs::path &dir, const std::string &name)
{
    static std::map<std::string, Import> cache;
    auto hit = cache.find(name);
    if (hit != cache.end())
        return hit->second;
    Import &imp = cache[name];
    for (const fs::path &file : files_below(dir)) {
        ++imp.files;
        imp.devices.push_back(read_config(file));
    }
    TempDir work(name);
    const fs::path project = work.path() / (name + ".json");
    imp.run = run_import(dir, project, work.path());
    for (const auto &entry : fs::directory_iterator(work.path()))
        if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
            imp.summary += read_file(entry.path()) + '\f';
    std::ifstream in(project);
    const bool saved = in.is_open();
    if (saved)
        imp.model = json::parse(in, nullptr, false);
    imp.ok = imp.run.status == 0 && saved && !imp.model.is_discarded() && imp.model.contains("nodes");
    return imp;
}

std::string run_trace(const Import &imp)
{
    const std::string &err = imp.run.err;
    return "stdout:\n" + imp.run.out + "\nstderr (tail):\n" + err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
}

/* The node named `name`, or null. */
const json *node_named(const json &model, const std::string &name)
{
    for (const json &node : model["nodes"])
        if (node.value("name", "") == name)
            return &node;
    return nullptr;
}

/* Row `row` of `table` of the node's only "IP Routing Parameters" row (or of another
 * parameters compound), found by its "Name". */
const json *row_named(const json &node, const char *compound, const char *table, const std::string &name,
                      const char *key = "Name")
{
    const json &attrs = node["attributes"];
    if (!attrs.contains(compound) || attrs[compound].empty())
        return nullptr;
    const json &top = attrs[compound][0];
    if (!top.contains(table))
        return nullptr;
    for (const json &row : top[table])
        if (row.value(key, "") == name)
            return &row;
    return nullptr;
}

const json &interface_rows(const json &node)
{
    static const json empty = json::array();
    const json &attrs = node["attributes"];
    if (!attrs.contains("IP Routing Parameters") || attrs["IP Routing Parameters"].empty())
        return empty;
    const json &ip = attrs["IP Routing Parameters"][0];
    return ip.contains("Interface Information") ? ip["Interface Information"] : empty;
}

int ip_mtu(const json &row)
{
    if (!row.contains("Protocol MTUs"))
        return -1;
    for (const json &m : row["Protocol MTUs"])
        if (m.value("Protocol", "") == "IP")
            return m.value("MTU", -1);
    return -1;
}

/* The run itself, the summary and the nodes: what every network must show. */
void check_run_and_nodes(const Import &imp, int expect_skipped)
{
    ASSERT_TRUE(imp.ok) << "status " << imp.run.status;
    /* A sanitizer report (leak, overrun, undefined behaviour) of the command fails the run. */
    EXPECT_EQ(imp.run.err.find("Sanitizer"), std::string::npos) << "a sanitizer report";
    EXPECT_EQ(imp.run.err.find("runtime error:"), std::string::npos) << "undefined behaviour";

    /* The summary file, in the project's folder, with the device counts and skipped files. */
    ASSERT_EQ(count_of(imp.summary, std::regex("\f")), 1) << "one summary file";
    const int imported = sum_of(imp.summary, std::regex("Total files imported:\\s*(\\d+)"));
    const int skipped = sum_of(imp.summary, std::regex("Total files skipped:\\s*(\\d+)"));
    const int created =
        sum_of(imp.summary, std::regex("\\t(?:Routers?|Catalyst switch(?:es)?|Multilayer switch(?:es)?|PIX firewalls?)"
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
            EXPECT_EQ(node.value("model", ""), "switch") << "only inferred switches lack import information";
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
        ASSERT_TRUE(attrs.contains("IP Routing Parameters"));
        ASSERT_EQ(attrs["IP Routing Parameters"].size(), 1u);
        const json &rows = interface_rows(node);
        EXPECT_GE(rows.size(), 1u) << "at least one interface row";
        for (const json &row : rows)
            EXPECT_FALSE(row.value("Name", "").empty());
    }
    EXPECT_EQ(device_nodes, imported) << "one node per imported device";
}

/* Each device of the configuration files: its node, the import information (vendor, file) and
 * one "Interface Information" row per physical interface with name, status, MTU, description
 * and addresses as the file gives them. */
void check_devices_against_configs(const Import &imp)
{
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
        ASSERT_EQ(info["Files"].size(), 1u);
        EXPECT_EQ(info["Files"][0].value("File", ""), dev.file);

        const json &rows = interface_rows(*node);
        std::map<std::string, int> row_count;
        for (const json &row : rows)
            ++row_count[row.value("Name", "")];
        size_t physical = 0;
        for (const ConfigIntf &i : dev.intfs) {
            if (!i.physical)
                continue;
            ++physical;
            SCOPED_TRACE(i.name);
            EXPECT_EQ(row_count[i.name], 1) << "one row per physical interface";
            const json *row = row_named(*node, "IP Routing Parameters", "Interface Information", i.name);
            if (!row)
                continue;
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
            for (const Address &a : i.secondaries)
                want.push_back(dotted(a.value) + "/" + dotted(mask_of(a.len)));
            if (row->contains("Secondary Address Information"))
                for (const json &s : (*row)["Secondary Address Information"])
                    got.push_back(s.value("Address", "") + "/" + s.value("Subnet Mask", ""));
            EXPECT_EQ(got, want) << "secondary addresses";
            const std::string protocols = row->value("Routing Protocol(s)", "");
            EXPECT_TRUE(std::regex_match(protocols, std::regex("None|((IGRP|EIGRP|RIP|OSPF|IS-IS)(,|$))+")))
                << protocols;
        }
        EXPECT_EQ(rows.size(), physical) << "no row for an interface the file doesn't have";
    }
}

/* The links: exactly the expected set, each once, both ends on the right node and port.
 * `logical_required`: whether links over subinterfaces and aggregates must be there too. */
void check_links(const Import &imp, bool logical_required, std::vector<std::string> *pending = nullptr)
{
    ASSERT_TRUE(imp.ok);
    const std::map<LinkKey, ExpectedLink> want = expected_links(imp.devices);
    std::map<LinkKey, int> got;
    ASSERT_TRUE(imp.model.contains("links"));
    for (const json &link : imp.model["links"]) {
        ASSERT_EQ(link["ends"].size(), 2u);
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
        if (got.count(key))
            continue;
        if (info.logical && !logical_required) {
            if (pending)
                pending->push_back(key.first + " <-> " + key.second);
            continue;
        }
        ADD_FAILURE() << "missing link " << key.first << " <-> " << key.second;
    }
}

/* The message window's progress and timing lines, in the order the import posts them. */
void check_timing_messages(const Import &imp)
{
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
bool logical_links_required()
{
    const char *v = std::getenv("PELLARIN_E2E_LOGICAL_LINKS");
    return v == nullptr || std::string(v) != "0";
}

const Import &example(const std::string &network)
{
    const fs::path dir = source_dir() / "examples" / network;
    return imported(dir, network);
}

std::vector<fs::path> sample_networks()
{
    const fs::path samples = source_dir() / ".." / "shared" / "samples";
    std::vector<fs::path> networks;
    std::error_code ec;
    if (!fs::is_directory(samples, ec))
        return networks;
    for (const auto &entry : fs::directory_iterator(samples))
        if (fs::is_directory(entry.path() / "configs"))
            networks.push_back(entry.path());
    std::sort(networks.begin(), networks.end());
    return networks;
}

} // namespace

// The test's own reader of the configurations, on the statements it relies on.
TEST(ImportE2EReader, ReadsBothVendorsAndDerivesLinks)
{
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
    for (const auto &i : set.intfs)
        s[i.name] = i;
    for (const auto &i : curly.intfs)
        c[i.name] = i;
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
TEST(ImportE2E, ExampleNetworks)
{
    for (const char *network : {"branch-wan", "metro-ring"}) {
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
TEST(ImportE2E, BranchWanRowsAndLinks)
{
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
        {"branch1", "Serial0/0", "hq-core", "Serial0/0"},
        {"branch2", "Serial0/0", "hq-core", "Serial0/1"},
        {"hq-edge", "GigabitEthernet0/1", "isp-a", "ge-0/0/0"},
        {"hq-core", "GigabitEthernet0/0", "10_0_0_0/24", nullptr},
        {"hq-edge", "GigabitEthernet0/0", "10_0_0_0/24", nullptr},
        {"hq-gw", "ge-0/0/0", "10_0_0_0/24", nullptr},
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
                if (x.value("name", "") != c.a || x.value("port", "") != c.pa || y.value("name", "") != c.b)
                    continue;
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
        {"hq-core", "GigabitEthernet0/0", "OSPF"},  {"hq-core", "Serial0/0", "OSPF"},
        {"hq-core", "Serial0/1", "OSPF"},           {"hq-core", "GigabitEthernet0/2", "None"},
        {"hq-edge", "GigabitEthernet0/0", "OSPF"},  {"hq-edge", "GigabitEthernet0/1", "None"},
        {"branch1", "Serial0/0", "OSPF"},           {"branch1", "FastEthernet0/0", "OSPF"},
        {"branch2", "Serial0/0", "OSPF"},           {"branch2", "FastEthernet0/0", "EIGRP"},
        {"branch2", "GigabitEthernet0/1", "None"},  {"hq-gw", "ge-0/0/0", "OSPF"},
        {"hq-gw", "ge-0/0/1", "None"},              {"isp-a", "ge-0/0/0", "None"},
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
    const json *gi01 = row_named(*node_named(imp.model, "branch2"), "IP Routing Parameters", "Interface Information",
                                 "GigabitEthernet0/1");
    ASSERT_NE(gi01, nullptr);
    ASSERT_TRUE((*gi01)["Subinterface Information"].is_array());
    ASSERT_EQ((*gi01)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*gi01)["Subinterface Information"][0].value("Name", ""), "GigabitEthernet0/1.100");

    /* OSPF rows: area and process tag from the network statements, cost and passive as set. */
    struct OspfCase {
        const char *node, *intf, *area, *tag;
        int cost;      /* -1: no cost cell */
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
        if (!node["attributes"].contains("EIGRP Parameters"))
            continue;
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
        const bool preempt = group.contains("Preemption Parameters") &&
                             group["Preemption Parameters"][0].value("Status", "") == "Enabled";
        EXPECT_EQ(preempt, c.preempt);
        ASSERT_TRUE(group.contains("Virtual Address Information"));
        EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.0.0.254");
    }
    for (const char *node : {"branch1", "branch2", "hq-gw", "isp-a"})
        EXPECT_TRUE((*node_named(imp.model, node))["attributes"]["HSRP Parameters"].empty()) << node;
}

// metro-ring in detail: four /31 links closing a ring, each router on exactly two of them, and
// OSPF area 0 on the ring interfaces of both vendors (process 10 on the IOS routers).
TEST(ImportE2E, MetroRingRowsAndLinks)
{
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
    for (const auto &[node, d] : degree)
        EXPECT_EQ(d, 2) << node;

    struct OspfCase {
        const char *node, *intf, *tag;
    };
    const OspfCase ospf[] = {
        {"metro-a", "GigabitEthernet0/0", "10"}, {"metro-a", "GigabitEthernet0/1", "10"},
        {"metro-c", "GigabitEthernet0/0", "10"}, {"metro-c", "GigabitEthernet0/1", "10"},
        {"metro-b", "ge-0/0/0", nullptr},        {"metro-b", "ge-0/0/1", nullptr},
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

// Every sample network next to the source tree, read where it lies: the run, one node per
// device, the rows as the files say, and exactly the links their shared subnets call for.
TEST(ImportE2E, SampleNetworks)
{
    const std::vector<fs::path> networks = sample_networks();
    if (networks.empty())
        GTEST_SKIP() << "no sample networks next to the source tree";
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
        for (const std::string &m : missing)
            pending.push_back(name + ": " + m);
        const auto want = expected_links(imp.devices);
        if (std::any_of(want.begin(), want.end(),
                        [](const auto &w) { return !w.second.logical || logical_links_required(); })) {
            ++with_links;
            EXPECT_GT(imp.model["links"].size(), 0u) << "shared subnets give links";
        }
    }
    EXPECT_GT(with_links, 0);
    if (!pending.empty()) {
        std::string list;
        for (const std::string &p : pending)
            list += "\n  " + p;
        std::cout << "[ PENDING  ] links over subinterfaces/aggregates not inferred (their rows carry no "
                     "address); listed, not required, as PELLARIN_E2E_LOGICAL_LINKS=0 asks:"
                  << list << std::endl;
        RecordProperty("pending_logical_links", static_cast<int>(pending.size()));
    }
}

// legacy-campus: the IPX, transparent bridging, RSRB and DLSw+ tables of novell-hq as its file
// configures them; sna-branch, which configures only DLSw+, leaves the other legacy tables as the
// model makes them.
TEST(ImportE2E, LegacyCampusIpxBridgingRsrbDlsw)
{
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
    ASSERT_EQ(dlsw["Remote Peer"].size(), 2u);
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
                for (const json &port : value)
                    EXPECT_EQ(port.size(), 1u) << port.dump();
            }
    }
    EXPECT_EQ(battrs["DLSw+ Parameters"][0]["Remote Peer"][0].value("Peer Address", ""), "10.1.1.1");
}
