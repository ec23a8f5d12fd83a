// End to end for the import summary's lists of what the imported files leave unknown: the
// switches of which no CDP listing was read, the configuration files that state no OS version,
// the switch files that define no VLAN, and the head ends of LSPs whose tail end is not
// imported, each as the summary file written beside the project prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using test_support::import_run;
using test_support::ImportRun;
using test_support::quoted;

namespace {

/* An import whose run keeps the text of the summary file in `saved`. */
ImportRun import_with_summary(const std::string &tag, const std::string &args,
                              std::function<void(const fs::path &)> before = {}) {
    test_support::ImportSteps steps;
    steps.shared = !before;
    steps.before = std::move(before);
    steps.after = [](const fs::path &work, ImportRun &r) {
        for (const auto &entry : fs::directory_iterator(work))
            if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
                r.saved += test_support::read_file(entry.path());
    };
    return import_run(PELLARIN_E2E_BIN, tag, args, steps);
}

ImportRun import_example(const std::string &name) {
    return import_with_summary("sl-" + name,
                               "--both " + quoted((test_support::source_dir() / "examples" / name).string()) + " --subfolders");
}

/* The entries of the summary's section `title` ("Device Name:" or "File Name:" lines under it),
 * sorted; the files by their names without folder. Empty when the section is not written. */
std::vector<std::string> section(const std::string &summary, const std::string &title) {
    std::vector<std::string> out;
    const std::size_t at = summary.find("\n\n" + title + "\n");
    if (at == std::string::npos) return out;
    std::istringstream in(summary.substr(at + 2 + title.size() + 1));
    std::string line;
    std::getline(in, line); /* the dashes */
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::string value;
        if (line.rfind("Device Name:\t", 0) == 0) value = line.substr(13);
        else if (line.rfind("File Name:\t", 0) == 0) value = fs::path(line.substr(11)).filename().string();
        else break;
        out.push_back(value);
    }
    std::sort(out.begin(), out.end());
    return out;
}

using Names = std::vector<std::string>;

const char *const kNoCdp = "Layer 2 devices missing CDP information";
const char *const kNoVersion = "Configuration files with missing device version information";
const char *const kNoVlan = "Devices missing VLAN information";
const char *const kIncompleteLsps = "Devices with MPLS-LSPs that contain missing end-points";

} // namespace

// The CatOS switches of catos-campus have no CDP listing beside them; the IOS router among them
// is no layer-2 device. Its files all define VLANs; the router's alone states no version.
TEST(SummaryListsE2E, CatosCampusListsItsSwitchesWithoutCdp) {
    const ImportRun r = import_example("catos-campus");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(section(r.saved, kNoCdp), (Names{"cat-acc1", "cat-dist"})) << r.saved;
    EXPECT_EQ(section(r.saved, kNoVersion), (Names{"campus-gw.cfg"})) << r.saved;
    EXPECT_EQ(section(r.saved, kNoVlan), Names{}) << r.saved;
    EXPECT_EQ(section(r.saved, kIncompleteLsps), Names{}) << r.saved;
}

// switched-campus: dist-l3's CDP listing is read, so of its switches the others alone are listed.
TEST(SummaryListsE2E, SwitchWithItsCdpListingIsNotListed) {
    const ImportRun r = import_example("switched-campus");
    ASSERT_EQ(r.status, 0) << r.err;
    const Names no_cdp = section(r.saved, kNoCdp);
    EXPECT_EQ(std::count(no_cdp.begin(), no_cdp.end(), "dist-l3"), 0) << r.saved;
    EXPECT_EQ(no_cdp, (Names{"acc-sw1", "acc-sw2", "ex-sw3"})) << r.saved;
}

// mpls-core: no file states a version; pe1's tunnel towards the router outside the network and
// pe3's LSP that names no destination list their head ends, each once.
TEST(SummaryListsE2E, MplsCoreListsFilesWithoutVersionAndTheUntailedHeadEnds) {
    const ImportRun r = import_example("mpls-core");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(section(r.saved, kNoVersion), (Names{"p1.cfg", "pe1.cfg", "pe2.conf", "pe3.conf"})) << r.saved;
    EXPECT_EQ(section(r.saved, kIncompleteLsps), (Names{"pe1", "pe3"})) << r.saved;
    EXPECT_EQ(section(r.saved, kNoCdp), Names{}) << r.saved;
}

// A switch that defines no VLAN (its ports name one) is listed by its file, one that defines
// hers is not; a file that states its version, or whose device's "show version" gives one, is
// not listed as without one; a router with two TE tunnels leading outside the import is listed
// once.
TEST(SummaryListsE2E, SwitchWithoutVlansAndFilesWithoutVersion) {
    const ImportRun r = import_with_summary("sl-written", "--cisco cisco", [](const fs::path &work) {
        fs::create_directories(work / "cisco");
        std::ofstream(work / "cisco" / "sw-a.cfg") << "version 15.0\nhostname sw-a\n!\n"
                                                      "interface FastEthernet0/1\n switchport mode access\n"
                                                      " switchport access vlan 10\n!\nend\n";
        std::ofstream(work / "cisco" / "sw-b.cfg") << "hostname sw-b\n!\nvlan 10\n name users\n!\n"
                                                      "interface FastEthernet0/1\n switchport mode access\n"
                                                      " switchport access vlan 10\n!\nend\n";
        std::ofstream(work / "cisco" / "r-c.cfg") << "hostname r-c\n!\ninterface GigabitEthernet0/0\n"
                                                     " ip address 10.80.0.1 255.255.255.0\n!\nend\n"
                                                     "r-c#show version\n"
                                                     "Cisco IOS Software, 2900 Software (C2900-UNIVERSALK9-M), "
                                                     "Version 15.4(3)M2, RELEASE SOFTWARE (fc2)\n"
                                                     "r-c uptime is 3 weeks, 2 days\n";
        std::ofstream(work / "cisco" / "te-d.cfg") << "version 15.4\nhostname te-d\n!\nmpls traffic-eng tunnels\n!\n"
                                                      "interface Loopback0\n ip address 10.81.255.1 255.255.255.255\n!\n"
                                                      "interface Tunnel1\n ip unnumbered Loopback0\n"
                                                      " tunnel mode mpls traffic-eng\n tunnel destination 10.99.0.1\n"
                                                      " tunnel mpls traffic-eng path-option 1 dynamic\n!\n"
                                                      "interface Tunnel2\n ip unnumbered Loopback0\n"
                                                      " tunnel mode mpls traffic-eng\n tunnel destination 10.99.0.2\n"
                                                      " tunnel mpls traffic-eng path-option 1 dynamic\n!\nend\n";
    });
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(section(r.saved, kNoVlan), (Names{"sw-a.cfg"})) << r.saved;
    EXPECT_EQ(section(r.saved, kNoVersion), (Names{"sw-b.cfg"})) << r.saved;
    EXPECT_EQ(section(r.saved, kNoCdp), (Names{"sw-a", "sw-b"})) << r.saved;
    EXPECT_EQ(section(r.saved, kIncompleteLsps), (Names{"te-d"})) << r.saved;
}
