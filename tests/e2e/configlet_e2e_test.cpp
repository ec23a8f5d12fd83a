/* Configlets end to end, with the built `pellarin` command and the stand-in plugins: an
 * example network is imported, then configlet dialogs are played from scripts on the saved
 * project (`pellarin configlet`) and the saved automation task is played again on a fresh import
 * (`pellarin task`). The configlets add loopback interfaces, so the nodes show whether a
 * configlet was applied, and their "Import Information" records it. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const fs::path &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

struct CmdRun {
    int status = -1;
    std::string out;
};

class ConfigletE2E : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pellarin-cgt-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "cgts");
        write_file(dir_ / "cgts" / "lo90.cgt", "interface Loopback90\n ip address 10.90.0.1 255.255.255.255\n");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    CmdRun run(const std::string &args) {
        const fs::path out = dir_ / "out.txt";
        const std::string cmd =
            std::string("cd '") + dir_.string() + "' && '" + PELLARIN_E2E_BIN + "' " + args + " > '" + out.string() + "' 2>&1";
        CmdRun r;
        r.status = std::system(cmd.c_str());
        r.out = read_file(out);
        return r;
    }
    void import(const std::string &project) {
        const CmdRun r = run("import --cisco '" + std::string(PELLARIN_CGT_EXAMPLES) + "/branch-wan/cisco' --project " + project);
        ASSERT_EQ(r.status, 0) << r.out;
    }
    std::string node(const std::string &project, const std::string &name) {
        return run("show " + project + " --node " + name).out;
    }
    /* What `node` gives for each of `names`, from one `pellarin show` with a --node per name. */
    std::map<std::string, std::string> nodes(const std::string &project, const std::vector<std::string> &names) {
        std::string args = "show " + project;
        for (const std::string &name : names) args += " --node " + name;
        const std::string out = run(args).out;
        std::vector<std::string> shown; /* each node's part starts with "Node NAME (model ...)" */
        for (std::size_t at = 0; at < out.size();) {
            const std::size_t end = std::min(out.find('\n', at), out.size());
            if (out.compare(at, 5, "Node ") == 0 || shown.empty()) shown.emplace_back();
            shown.back() += out.substr(at, end + 1 - at);
            at = end + 1;
        }
        std::map<std::string, std::string> by_name;
        for (std::size_t i = 0; i < names.size(); ++i)
            by_name[names[i]] = shown.size() == names.size() ? shown[i] : node(project, names[i]);
        return by_name;
    }
    CmdRun dialog(const std::string &project, const std::string &args, const std::string &script) {
        write_file(dir_ / "script.txt", script);
        return run("configlet --project " + project + " " + args + " --script script.txt");
    }
    fs::path dir_;
};

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

/* Every run in one second, as scripted runs may be. */
struct FixedClock {
    FixedClock() { setenv("PELLARIN_FIXED_TIME", "2026-06-01 12:00:00", 1); }
    ~FixedClock() { unsetenv("PELLARIN_FIXED_TIME"); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};

/* The texts of the summaries in `dir` whose names start with `project` and hold `marker`, by name. */
std::map<std::string, std::string> summaries_of(const fs::path &dir, const std::string &project, const std::string &marker) {
    std::map<std::string, std::string> found;
    for (const auto &e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(project, 0) == 0 && name.find(marker) != std::string::npos) found[name] = read_file(e.path());
    }
    return found;
}

} // namespace

TEST_F(ConfigletE2E, OneDeviceDialogSavesAndAppliesAConfigletToAnImportedRouter) {
    import("p.json");
    const CmdRun r = dialog("p.json", "--node branch1",
                            "set area_cmd \"interface Loopback77\\n ip address 10.77.77.1 255.255.255.255\"\n"
                            "click button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    /* Apply after Save applies the saved file and says nothing that denies the save. */
    EXPECT_EQ(count(r.out, "is saved"), 1) << r.out;
    EXPECT_FALSE(has(r.out, "not saved")) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    auto shown = nodes("p.json", {"branch1", "branch2"});
    const std::string &b1 = shown["branch1"];
    EXPECT_TRUE(has(b1, "Name = Loopback77, Status = Active, Address = 10.77.77.1/255.255.255.255")) << b1;
    EXPECT_TRUE(has(b1, "[1] Type = Configlet, Vendor = Cisco Systems")) << b1;
    EXPECT_TRUE(has(b1, "dci_backup_configs/branch1.cfg.")) << b1;
    EXPECT_FALSE(has(shown["branch2"], "Loopback77"));
    /* The run's summary is a configlet run's, naming the device and its configlet (it once said
     * no device was read again). */
    std::string summary;
    for (const auto &e : fs::directory_iterator(dir_))
        if (has(e.path().filename().string(), "-cglt")) summary = read_file(e.path());
    EXPECT_TRUE(has(summary, "Configlet import for specified devices")) << summary;
    EXPECT_TRUE(has(summary, "Hostname 1: branch1")) << summary;
    EXPECT_TRUE(has(summary, "  -- ") && has(summary, "branch1.cfg.") && has(summary, ".cgt")) << summary;
    EXPECT_FALSE(has(summary, "Devices read again")) << summary;
}

// A configlet joins the base configuration in front of its closing "end", whatever follows that
// "end" (a comment, a saved session's prompt), and the run says "applied" only when the device
// took at least one of the configlet's statements.
TEST_F(ConfigletE2E, ConfigletAfterAnEndFollowedByOtherLinesIsAppliedAndAnUnreadOneIsNot) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "rend.cfg", "version 15.2\nhostname rend\n!\ninterface Loopback0\n"
                                          " ip address 10.0.0.9 255.255.255.255\n!\nend\n!\n! saved by hand\nrend#\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    const CmdRun applied =
        dialog("p.json", "--node rend",
               "set area_cmd \"interface Loopback77\\n ip address 10.77.0.1 255.255.255.255\"\nclick button_save\nok\n");
    ASSERT_EQ(applied.status, 0) << applied.out;
    EXPECT_TRUE(has(applied.out, "The configlet file is applied to the device.")) << applied.out;
    EXPECT_TRUE(has(node("p.json", "rend"), "Name = Loopback77, Status = Active, Address = 10.77.0.1/255.255.255.255"));

    const CmdRun unread = dialog("p.json", "--node rend", "set area_cmd \"frobnicate the widget\"\nclick button_save\nok\n");
    ASSERT_EQ(unread.status, 0) << unread.out;
    EXPECT_TRUE(has(unread.out, "The configlet file is not applied to the device: none of its statements was read."))
        << unread.out;
    EXPECT_TRUE(has(unread.out, "frobnicate the widget: not read: the import does not know this statement")) << unread.out;
    /* A run that applies nothing leaves the device as it was: the first configlet's loopback and
     * its one configlet row, no row for the configlet the device did not take. */
    const std::string rend = node("p.json", "rend");
    EXPECT_TRUE(has(rend, "Name = Loopback77, Status = Active, Address = 10.77.0.1/255.255.255.255")) << rend;
    EXPECT_TRUE(has(rend, "Import Information (2 rows)")) << rend;
    /* Its summary names the earlier configlet applied again and this one not applied. */
    const auto runs = summaries_of(dir_, "p", "-cglt");
    ASSERT_EQ(runs.size(), 2u);
    std::string not_applied;
    for (const auto &[name, text] : runs)
        if (has(text, ": not applied, none of its statements was read")) not_applied = text;
    EXPECT_EQ(count(not_applied, ".cgt: not applied, none of its statements was read"), 1) << not_applied;
    EXPECT_EQ(count(not_applied, "  -- "), 2) << not_applied;
}

// Two one-device configlets on one node in the same second: each is saved to a file of its own,
// and the second run applies the first configlet again before its own, so the device holds both,
// with a configlet row per run; neither run says its file is not saved after saying it is.
TEST_F(ConfigletE2E, OneDeviceConfigletsOfOneSecondKeepTheirFilesAndAccumulate) {
    const FixedClock fixed_clock;
    import("p.json");
    const struct { const char *loopback, *address; } runs[] = {{"Loopback77", "10.77.0.1"}, {"Loopback78", "10.78.0.1"}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.loopback);
        const CmdRun r = dialog("p.json", "--node hq-core",
                                std::string("set area_cmd \"interface ") + run.loopback + "\\n ip address " + run.address +
                                    " 255.255.255.255\"\nclick button_save\nok\n");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
        EXPECT_EQ(count(r.out, "is saved"), 1) << r.out;
        EXPECT_FALSE(has(r.out, "not saved")) << r.out;
    }
    const std::string hq = node("p.json", "hq-core");
    EXPECT_TRUE(has(hq, "Name = Loopback77, Status = Active, Address = 10.77.0.1/255.255.255.255")) << hq;
    EXPECT_TRUE(has(hq, "Name = Loopback78, Status = Active, Address = 10.78.0.1/255.255.255.255")) << hq;
    EXPECT_TRUE(has(hq, "Import Information (3 rows)")) << hq;
    EXPECT_EQ(count(hq, "Type = Configlet"), 2) << hq;
    std::vector<std::string> saved;
    for (const auto &e : fs::directory_iterator(dir_ / "dci_backup_configs"))
        if (e.path().extension() == ".cgt") saved.push_back(e.path().filename().string());
    ASSERT_EQ(saved.size(), 2u) << "a file per configlet, the second not written over the first";
    for (const std::string &file : saved)
        EXPECT_EQ(saved[0].substr(0, saved[0].find(".cfg.")), file.substr(0, file.find(".cfg.")));
    /* The newest row and the second run's summary name both configlets, the first one first. */
    const auto summaries = summaries_of(dir_, "p", "-cglt-2");
    ASSERT_EQ(summaries.size(), 1u);
    const std::string &second = summaries.begin()->second;
    EXPECT_EQ(count(second, "  -- "), 2) << second;
    EXPECT_TRUE(has(second, "Hostname 1: hq-core")) << second;
}

// A node whose stored configuration copy is gone still records its configuration file: the
// one-device dialog names the file and the missing copy, not "no file recorded", and opens no
// dialog for configlets.
TEST_F(ConfigletE2E, OneDeviceDialogNamesAStoredCopyThatIsGone) {
    import("p.json");
    for (const auto &e : fs::directory_iterator(dir_ / "dci_backup_configs"))
        if (e.path().filename().string().rfind("branch1.cfg", 0) == 0) fs::remove(e.path());
    const CmdRun r = dialog("p.json", "--node branch1", "set area_cmd \"interface Loopback77\"\nok\n");
    EXPECT_TRUE(has(r.out, "recorded for the device branch1 is found neither as a stored copy nor at its recorded path; "
                           "its configuration cannot take configlets."))
        << r.out;
    EXPECT_FALSE(has(r.out, "No configuration file is recorded")) << r.out;
    EXPECT_FALSE(has(node("p.json", "branch1"), "Loopback77"));
}

// On a JunOS router a second configlet that only deletes is read after the first one again: the
// first configlet's values stay whether the device takes the deletion or not, and a run that
// applies nothing adds no configlet row.
TEST_F(ConfigletE2E, JunosDeleteOnlyConfigletKeepsTheEarlierConfigletsValues) {
    ASSERT_EQ(run("import --juniper '" + std::string(PELLARIN_CGT_EXAMPLES) + "/branch-wan/juniper' --project p.json").status, 0);
    const CmdRun first = dialog("p.json", "--node hq-gw",
                                "set area_cmd \"set interfaces lo0 unit 77 family inet address 10.77.77.1/32\"\n"
                                "click button_save\nok\n");
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_TRUE(has(node("p.json", "hq-gw"), "Name = lo0.77")) << first.out;
    const CmdRun second =
        dialog("p.json", "--node hq-gw", "set area_cmd \"delete interfaces ge-0/0/1 description\"\nclick button_save\nok\n");
    ASSERT_EQ(second.status, 0) << second.out;
    const std::string gw = node("p.json", "hq-gw");
    EXPECT_TRUE(has(gw, "Name = lo0.77, Status = Active, Address = 10.77.77.1/255.255.255.255")) << gw;
    EXPECT_TRUE(has(gw, "Name = ge-0/0/1")) << gw;
    const bool taken = has(second.out, "The configlet file is applied to the device.");
    EXPECT_TRUE(has(gw, taken ? "Import Information (3 rows)" : "Import Information (2 rows)")) << second.out << gw;
}

// A configlet's route map for a neighbour replaces the one of that direction the file gave: the
// device applies the last one only, so the two never stand as a chain.
TEST_F(ConfigletE2E, ConfigletRouteMapReplacesTheNeighboursOfThatDirection) {
    ASSERT_EQ(run("import --cisco '" + std::string(PELLARIN_CGT_EXAMPLES) + "/policy-edge/cisco' --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node pe-border",
                            "set area_cmd \"router bgp 65010\\n neighbor 198.51.100.2 route-map NEWMAP in\"\n"
                            "click button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    const std::string border = node("p.json", "pe-border");
    EXPECT_TRUE(has(border, "Route Map / Route Policy = \"NEWMAP\", Applicable Direction = \"In\"")) << border;
    EXPECT_TRUE(has(border, "Route Map / Route Policy = \"TO-ISP\", Applicable Direction = \"Out\"")) << border;
    EXPECT_FALSE(has(border, "Route Map / Route Policy = \"FROM-ISP\", Applicable Direction = \"In\"")) << border;
}

// A QoS policy a configlet puts on a tunnel is named in the run's messages: no QoS row takes a
// tunnel's policy, so the line is not left as read with nothing showing it.
TEST_F(ConfigletE2E, ConfigletQosPolicyOnATunnelIsReportedNotDropped) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "qtun.cfg", "version 15.2\nhostname qtun\n!\npolicy-map SHAPE\n class class-default\n"
                                          "  shape average 1000000\n!\ninterface GigabitEthernet0/0\n"
                                          " ip address 10.0.0.9 255.255.255.0\n!\nend\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node qtun",
                            "set area_cmd \"interface Tunnel5\\n ip address 10.5.0.1 255.255.255.252\\n"
                            " service-policy output SHAPE\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "service-policy output: not read: the model has no QoS row for a Tunnel interface")) << r.out;
}

// Regression: a configlet's statements were reported in the device's base file, at the line
// they took after its text ("line 13 in file qrep.cfg" of an 11-line file). Each report names the
// configlet file and the statement's own line there, whoever reports it (a builder with no
// record for the value, the fallback for a statement no reader takes), and the per-configlet
// line says where the others are. The base file's lines after the configlet keep their own.
TEST_F(ConfigletE2E, ConfigletStatementsAreReportedInTheConfigletFileAtTheirOwnLines) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "qrep.cfg", "version 15.2\nhostname qrep\n!\npolicy-map SHAPE\n class class-default\n"
                                          "  shape average 1000000\n!\ninterface GigabitEthernet0/0\n"
                                          " ip address 10.0.0.9 255.255.255.0\n!\nend\nfrobnicate the gadget\n");
    write_file(dir_ / "cgts" / "rep.cgt", "interface Tunnel5\n ip address 10.5.0.1 255.255.255.252\n"
                                          " service-policy output SHAPE\nfrobnicate the widget\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    const std::string cgts = (dir_ / "cgts").string();
    const CmdRun r = dialog("p.json", "",
                            "file " + cgts +
                                "\nclick button_load\ntree-select tree_network Root|Imported Network|qrep\n"
                                "tree-select tree_configlets Configlets|" +
                                cgts + "|rep.cgt\nclick button_assign\nclick button_apply\nclick button_close\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string in_configlet = "in file (" + cgts + "/rep.cgt)\n";
    EXPECT_TRUE(has(r.out, "A statement not read " + in_configlet +
                               "    line 3: service-policy output: not read: the model has no QoS row for a Tunnel interface"))
        << r.out;
    EXPECT_TRUE(has(r.out, "A statement not read " + in_configlet +
                               "    line 4: frobnicate the widget: not read: the import does not know this statement"))
        << r.out;
    /* The base file's own lines after its "end", behind which the configlet joins, keep theirs. */
    EXPECT_TRUE(has(r.out, "dci_backup_configs/qrep.cfg)\n    line 12: frobnicate the gadget")) << r.out;
    EXPECT_FALSE(has(r.out, "line 13:")) << r.out;
    EXPECT_FALSE(has(r.out, "line 14:")) << r.out;
    EXPECT_FALSE(has(r.out, "line 16:")) << r.out;
    EXPECT_TRUE(has(r.out, "2 of its 4 statements read; the others are reported with their lines in the configlet file"))
        << r.out;
}

// A port channel a configlet adds spreads its traffic by the device's own method, and a method a
// configlet gives reaches the port channels the base configuration has.
TEST_F(ConfigletE2E, ConfigletPortChannelsTakeTheDevicesDistributionMethod) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "lbsw.cfg", "version 15.2\nhostname lbsw\n!\nport-channel load-balance src-dst-ip\n!\n"
                                          "interface Port-channel1\n ip address 10.0.1.9 255.255.255.0\n!\nend\n");
    write_file(dir_ / "net" / "lbr.cfg", "version 15.2\nhostname lbr\n!\ninterface Port-channel1\n"
                                         " ip address 10.0.2.9 255.255.255.0\n!\nend\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    CmdRun r = dialog("p.json", "--node lbsw",
                      "set area_cmd \"interface Port-channel2\\n ip address 10.0.3.9 255.255.255.0\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    std::string shown = node("p.json", "lbsw");
    EXPECT_EQ(count(shown, "Distribution Algorithm = \"src-and-dest-ip-addr Based\""), 2) << shown;
    r = dialog("p.json", "--node lbr", "set area_cmd \"port-channel load-balance dst-mac\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    shown = node("p.json", "lbr");
    EXPECT_TRUE(has(shown, "Distribution Algorithm = \"dest-mac-addr Based\"")) << shown;
}

// A configlet's class whose criterion the model has no place for is left out with the policy
// class that names it, reported: the WAN link's policy keeps no class that drops every packet.
TEST_F(ConfigletE2E, ConfigletClassWithAnUnreadCriterionIsLeftOutWithItsPolicyClass) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "qsg.cfg", "version 15.2\nhostname qsg\n!\ninterface Serial0/0\n"
                                         " ip address 10.0.0.9 255.255.255.252\n!\nend\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node qsg",
                            "set area_cmd \"class-map match-all CGT-SG\\n match security-group source tag 5\\n"
                            "policy-map CGT-P2\\n class CGT-SG\\n  drop\\ninterface Serial0/0\\n"
                            " service-policy input CGT-P2\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    EXPECT_TRUE(has(r.out, "class-map CGT-SG: left out: the class would match more than the device's")) << r.out;
    EXPECT_TRUE(has(r.out, "class CGT-SG: left out: its class map is left out")) << r.out;
    const std::string shown = node("p.json", "qsg");
    EXPECT_TRUE(has(shown, "CGT-P2")) << shown;
    EXPECT_FALSE(has(shown, "Class Name = CGT-SG")) << shown;
    EXPECT_FALSE(has(shown, "Drop")) << shown;
}

// A configlet that enters the qos-edge router's policy maps again changes the classes it names
// where they stand, as the router does: WAN-OUT keeps its four classes in their order, CRITICAL's
// bandwidth is the configlet's 20% (one WFQ profile), and BULK's and LAN-IN VOICE's policers each
// hold the configlet's one rule. It once gave WAN-OUT six classes, two CRITICAL profiles (30 and
// 20) and two rules per policer, the old one first.
TEST_F(ConfigletE2E, ConfigletEnteringPolicyMapsAgainChangesTheirClassesInPlace) {
    ASSERT_EQ(run("import --cisco '" + std::string(PELLARIN_CGT_EXAMPLES) + "/qos-edge/cisco' --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node edge-qos",
                            "set area_cmd \"policy-map WAN-OUT\\n class CRITICAL\\n  bandwidth percent 20\\n class BULK\\n"
                            "  police 128000 16000 conform-action transmit exceed-action drop\\npolicy-map LAN-IN\\n"
                            " class VOICE\\n  police cir 2000000 bc 62500\\n   conform-action transmit\\n"
                            "   exceed-action drop\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    EXPECT_TRUE(has(r.out, "10 of its 10 statements read")) << r.out;
    const std::string shown = node("p.json", "edge-qos");
    const std::size_t wan_out = shown.find("Policy Name = WAN-OUT");
    ASSERT_NE(wan_out, std::string::npos) << shown;
    std::vector<std::string> classes;
    for (std::size_t at = shown.find("Class Name = ", wan_out);
         at != std::string::npos && at < shown.find("Policy Name = LAN-IN"); at = shown.find("Class Name = ", at + 1))
        classes.push_back(shown.substr(at + 13, shown.find('\n', at) - at - 13));
    EXPECT_EQ(classes, (std::vector<std::string>{"VOICE", "CRITICAL", "BULK", "class-default"})) << shown;
    EXPECT_EQ(count(shown, "Name = WAN-OUT/CRITICAL, Bandwidth Type"), 1) << shown;
    EXPECT_TRUE(has(shown, "Name = WAN-OUT/CRITICAL, Bandwidth Type = Relative, Bandwidth Value = 20\n")) << shown;
    EXPECT_TRUE(has(shown, "Name = LAN-IN/VOICE\n          Policer Details (1 row)\n            [0] Bandwidth Type = Absolute, "
                           "Average Rate = 2000000, Peak Information Rate = Average Rate, Conform Burst Size = 62500"))
        << shown;
    EXPECT_TRUE(has(shown, "Name = WAN-OUT/BULK\n          Policer Details (1 row)\n            [0] Bandwidth Type = Absolute, "
                           "Average Rate = 128000, Peak Information Rate = Average Rate, Conform Burst Size = 16000, Excess "
                           "Burst Size = Conform Burst Size\n              Action Configuration (2 rows)\n                [0] "
                           "Traffic Type = Conform, Action = Transmit\n                [1] Traffic Type = Exceed, Action = Drop"))
        << "the new rule's actions: the old marking af11 is gone";
}

// A configlet's interface filter naming a list neither the configlet nor the base configuration
// defines filters nothing on the device: the interface keeps no filter of that direction, and the
// statement is reported in the configlet file at its own line; a list the base defines is kept.
TEST_F(ConfigletE2E, ConfigletAccessGroupOfAnUndefinedListIsReportedNotKept) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "cag.cfg", "version 15.2\nhostname cag\n!\ninterface GigabitEthernet0/0\n"
                                         " ip address 10.0.0.9 255.255.255.0\n!\naccess-list 101 permit ip any any\nend\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node cag",
                            "set area_cmd \"interface GigabitEthernet0/0\\n ip access-group NOPE-CGT in\\n"
                            " ip access-group 101 out\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, ".cgt)\n    line 2: ip access-group: access list NOPE-CGT not read: the file does not define it, "
                           "and the router filters nothing through a list it does not hold: the interface keeps no "
                           "inbound filter"))
        << r.out;
    const std::string shown = node("p.json", "cag");
    EXPECT_FALSE(has(shown, "NOPE-CGT")) << shown;
    EXPECT_TRUE(has(shown, "Send Filter = \"101\"")) << shown;
}

// A configlet is where a user removes a value: its "no" forms of a user, a TACACS+ host, a
// syslog host, a line's transport, servers given by name, a dial peer and an interface's fair
// queueing remove what the base configuration set, and the run counts them read.
TEST_F(ConfigletE2E, ConfigletNoFormsRemoveWhatTheBaseConfigurationSet) {
    fs::create_directories(dir_ / "net");
    write_file(dir_ / "net" / "rno.cfg", "version 15.2\nhostname rno\n!\nusername keep privilege 5 password 0 k\n"
                                         "username gone privilege 15 password 0 g\ntacacs-server host 10.16.0.31 key T\n"
                                         "tacacs-server host 10.16.0.32\nlogging host 10.70.0.21\nlogging host 10.70.0.22\n"
                                         "tacacs server CGT-T\n address ipv4 10.99.0.31\n"
                                         "radius server R9\n address ipv4 10.105.0.49 auth-port 1812 acct-port 1813\n"
                                         "dial-peer voice 101 voip\n destination-pattern 1...\n"
                                         "dial-peer voice 200 pots\n destination-pattern 2...\n port 0/0/0\n"
                                         "line vty 0 4\n transport input ssh telnet\n!\ninterface Serial0/0\n"
                                         " ip address 10.16.1.1 255.255.255.252\n fair-queue 64 256 0\n!\nend\n");
    ASSERT_EQ(run("import --cisco net --project p.json").status, 0);
    EXPECT_TRUE(has(node("p.json", "rno"), "Individual Queue Limit")) << "the base's fair queueing";
    const CmdRun r = dialog("p.json", "--node rno",
                            "set area_cmd \"no username gone\\nno tacacs-server host 10.16.0.31\\n"
                            "no logging host 10.70.0.22\\nno tacacs server CGT-T\\nno radius server R9\\n"
                            "no dial-peer voice 101 voip\\nline vty 0 4\\n no transport input\\n"
                            "interface Serial0/0\\n no fair-queue\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    EXPECT_FALSE(has(r.out, "not read")) << r.out;
    const std::string shown = node("p.json", "rno");
    EXPECT_TRUE(has(shown, "Username = \"keep\"")) << shown;
    EXPECT_FALSE(has(shown, "Username = \"gone\"")) << shown;
    EXPECT_TRUE(has(shown, "Server Identifier = \"10.16.0.32\"")) << shown;
    EXPECT_FALSE(has(shown, "10.16.0.31")) << shown;
    EXPECT_TRUE(has(shown, "Server Name = \"10.70.0.21\"")) << shown;
    EXPECT_FALSE(has(shown, "10.70.0.22")) << shown;
    EXPECT_FALSE(has(shown, "10.99.0.31")) << shown;
    EXPECT_FALSE(has(shown, "10.105.0.49")) << shown;
    EXPECT_FALSE(has(shown, "Number = 101")) << shown;
    EXPECT_TRUE(has(shown, "Number = 200, Type = pots")) << shown;
    EXPECT_FALSE(has(shown, "Transport Services")) << shown;
    EXPECT_FALSE(has(shown, "Individual Queue Limit")) << shown;
}

// A configlet's "no" form that finds nothing to remove is reported and removes nothing: a server
// name no block gave, a dial peer the device does not have, a neighbour's route map of another
// name. The one that names the neighbour's route map removes it, and only it.
TEST_F(ConfigletE2E, ConfigletNoFormsThatFindNothingAreReported) {
    ASSERT_EQ(run("import --cisco '" + std::string(PELLARIN_CGT_EXAMPLES) + "/policy-edge/cisco' --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node pe-border",
                            "set area_cmd \"router bgp 65010\\n no neighbor 198.51.100.2 route-map TO-ISP out\\n"
                            " no neighbor 198.51.100.2 route-map NOPE in\\nno tacacs server NOPE-T\\n"
                            "no dial-peer voice 900 voip\"\nclick button_save\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    EXPECT_FALSE(has(r.out, "no place")) << r.out;
    for (const char *report : {"line 3: no neighbor 198.51.100.2 route-map NOPE in: removes nothing",
                               "line 4: no tacacs server NOPE-T: removes nothing",
                               "line 5: no dial-peer voice 900 voip: removes nothing: the device has no dial peer 900"})
        EXPECT_TRUE(has(r.out, report)) << report << "\n" << r.out;
    const std::string border = node("p.json", "pe-border");
    EXPECT_FALSE(has(border, "Route Map / Route Policy = \"TO-ISP\", Applicable Direction = \"Out\"")) << border;
    EXPECT_TRUE(has(border, "Route Map / Route Policy = \"FROM-ISP\", Applicable Direction = \"In\"")) << border;
}

TEST_F(ConfigletE2E, GlobalDialogAppliesToAFilteredSetExportsAndSavesATaskThatPlaysAgain) {
    import("p.json");
    fs::copy_file(dir_ / "p.json", dir_ / "fresh.json"); /* the import as it was, for the task */
    const std::string hq_before = node("p.json", "hq-core");
    write_file(dir_ / "branches.sel", "Imported Network.branch1\nImported Network.branch2\n");
    const std::string select = "set combo_filter \"Selection Set: branches (2)\"\n";
    // The filter hides the other devices.
    CmdRun hidden = dialog("p.json", "", select + "tree-select tree_network Root|Imported Network|hq-core\n");
    EXPECT_NE(hidden.status, 0);
    EXPECT_TRUE(has(hidden.out, "has no element")) << hidden.out;

    write_file(dir_ / "name.txt", "set field_cgt_name exported.gdf\nok\n");
    write_file(dir_ / "script.txt", select + "file " + (dir_ / "cgts").string() +
                                        "\nclick button_load\n"
                                        "tree-select tree_network Root|Imported Network|branch1\n"
                                        "tree-select-add tree_network Root|Imported Network|branch2\n"
                                        "tree-select tree_configlets Configlets|" +
                                        (dir_ / "cgts").string() +
                                        "|lo90.cgt\n"
                                        "click button_assign\nclick button_apply\nclick button_export\nclick button_auto\n"
                                        "click button_close\n");
    const CmdRun g = run("configlet --project p.json --dialog-script apply_configlets_new_cgt_name name.txt --script script.txt");
    ASSERT_EQ(g.status, 0) << g.out;
    auto shown = nodes("p.json", {"branch1", "branch2", "hq-core"});
    for (const char *name : {"branch1", "branch2"}) {
        const std::string &n = shown[name];
        EXPECT_TRUE(has(n, "Name = Loopback90")) << name;
        EXPECT_TRUE(has(n, "File = " + (dir_ / "cgts" / "lo90.cgt").string())) << name;
    }
    EXPECT_EQ(shown["hq-core"], hq_before) << "only the changed devices are reimported";

    std::string summary;
    for (auto &e : fs::directory_iterator(dir_))
        if (has(e.path().filename().string(), "-cglt.gdf")) summary = read_file(e.path());
    EXPECT_TRUE(has(summary, "Hostname 1: branch1")) << summary;
    EXPECT_TRUE(has(summary, "Hostname 2: branch2")) << summary;
    EXPECT_TRUE(has(summary, "  -- " + (dir_ / "cgts" / "lo90.cgt").string())) << summary;
    const std::string exported = read_file(dir_ / "exported.gdf");
    EXPECT_TRUE(has(exported, "Hostname_Configlet\n\tbranch1 = " + (dir_ / "cgts" / "lo90.cgt").string())) << exported;
    ASSERT_TRUE(fs::exists(dir_ / "p.tasks"));

    // The task plays again on a fresh import of the same network.
    fs::copy_file(dir_ / "fresh.json", dir_ / "p2.json");
    fs::copy_file(dir_ / "p.tasks", dir_ / "p2.tasks");
    const CmdRun t = run("task --project p2.json \"Configlet Import\"");
    ASSERT_EQ(t.status, 0) << t.out;
    EXPECT_TRUE(has(t.out, "Task Configlet Import: done")) << t.out;
    /* The task's summary names the devices it applied configlets to, with them. */
    const auto task_summaries = summaries_of(dir_, "p2", "-dci_summary");
    ASSERT_EQ(task_summaries.size(), 1u);
    const std::string &task_summary = task_summaries.begin()->second;
    EXPECT_TRUE(has(task_summary, "Configlet import for specified devices")) << task_summary;
    EXPECT_TRUE(has(task_summary, "Hostname 1: branch1")) << task_summary;
    EXPECT_TRUE(has(task_summary, "Hostname 2: branch2")) << task_summary;
    EXPECT_EQ(count(task_summary, "  -- " + (dir_ / "cgts" / "lo90.cgt").string()), 2) << task_summary;
    EXPECT_FALSE(has(task_summary, "Devices read again")) << task_summary;
    shown = nodes("p2.json", {"branch1", "branch2", "hq-core"});
    EXPECT_TRUE(has(shown["branch1"], "Name = Loopback90"));
    EXPECT_TRUE(has(shown["branch2"], "Name = Loopback90"));
    EXPECT_FALSE(has(shown["hq-core"], "Loopback90"));
}

namespace {

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

} // namespace

// Each configlet run imports the device again: its loopback rows are this run's only, its
// configlet rows are rebuilt from the earlier rows and the new import, and unmarking every
// configlet takes them all away again.
TEST_F(ConfigletE2E, TwoConfigletsAppliedThenRemovedLeaveEachLoopbackOnceThenNone) {
    write_file(dir_ / "cgts" / "lo91.cgt", "interface Loopback91\r\n ip address 10.91.0.1 255.255.255.255\r\n");
    /* Every run in one second: each still writes a summary of its own. */
    const FixedClock fixed_clock;
    import("p.json");
    const std::string cgts = (dir_ / "cgts").string();
    auto assign = [&](const char *file) {
        return "file " + cgts +
               "\nclick button_load\ntree-select tree_network Root|Imported Network|branch1\n"
               "tree-select tree_configlets Configlets|" +
               cgts + "|" + file + "\nclick button_assign\nclick button_apply\nclick button_close\n";
    };
    ASSERT_EQ(dialog("p.json", "", assign("lo90.cgt")).status, 0);
    ASSERT_EQ(dialog("p.json", "", assign("lo91.cgt")).status, 0);
    std::string b1 = node("p.json", "branch1");
    EXPECT_EQ(count_of(b1, "Name = Loopback90,"), 1u) << b1;
    EXPECT_EQ(count_of(b1, "Name = Loopback91,"), 1u) << b1;
    EXPECT_EQ(count_of(b1, "Name = Loopback0,"), 1u) << b1;
    EXPECT_TRUE(has(b1, "Import Information (3 rows)")) << b1;
    EXPECT_EQ(count_of(b1, "File = " + cgts + "/lo90.cgt"), 2u) << "row 1: the first run, row 2: both";
    EXPECT_EQ(count_of(b1, "File = " + cgts + "/lo91.cgt"), 1u) << b1;

    const CmdRun removed = dialog("p.json", "",
                                  "tree-check tree_network Root|Imported Network|branch1|lo90.cgt\n"
                                  "tree-check tree_network Root|Imported Network|branch1|lo91.cgt\n"
                                  "click button_apply\nclick button_close\n");
    ASSERT_EQ(removed.status, 0) << removed.out;
    b1 = node("p.json", "branch1");
    EXPECT_FALSE(has(b1, "Loopback90")) << b1;
    EXPECT_FALSE(has(b1, "Loopback91")) << b1;
    EXPECT_TRUE(has(b1, "Import Information (1 row)")) << b1;
    EXPECT_FALSE(has(b1, "Type = Configlet")) << b1;

    // Regression: runs of one second wrote one summary, each replacing the one before.
    std::map<std::string, std::string> summaries;
    for (auto &e : fs::directory_iterator(dir_))
        if (has(e.path().filename().string(), "-cglt")) summaries[e.path().filename().string()] = read_file(e.path());
    ASSERT_EQ(summaries.size(), 3u);
    std::vector<std::string> runs; /* by name: "-cglt-2" sorts before "-cglt." */
    for (const auto &[name, text] : summaries) runs.push_back(name.substr(name.find("-cglt")));
    EXPECT_EQ(runs, (std::vector<std::string>{"-cglt-2.gdf", "-cglt-3.gdf", "-cglt.gdf"}));
    auto summary_of = [&](const char *run) {
        for (const auto &[name, text] : summaries)
            if (name.substr(name.find("-cglt")) == run) return text;
        return std::string();
    };
    EXPECT_TRUE(has(summary_of("-cglt.gdf"), "lo90.cgt")) << summary_of("-cglt.gdf");
    EXPECT_FALSE(has(summary_of("-cglt.gdf"), "lo91.cgt")) << summary_of("-cglt.gdf");
    EXPECT_TRUE(has(summary_of("-cglt-2.gdf"), "lo91.cgt")) << summary_of("-cglt-2.gdf");
}

// A configlet is read after the device's base configuration in the device's own syntax: on a
// JunOS router both JunOS forms (set lines, and statements in braces) are applied; IOS lines are
// no JunOS statements and are reported, and the router keeps what it had, no configlet recorded.
TEST_F(ConfigletE2E, JunosRouterTakesAConfigletInEitherJunosForm) {
    const std::string import = "import --juniper '" + std::string(PELLARIN_CGT_EXAMPLES) + "/fr-junos/juniper' --project ";
    const struct {
        const char *form, *configlet, *row;
    } cases[] = {
        {"set", "set interfaces lo0 unit 77 family inet address 10.77.77.1/32",
         "Name = lo0.77, Status = Active, Address = 10.77.77.1/255.255.255.255"},
        {"braces",
         "interfaces {\\n    lo0 {\\n        unit 78 {\\n            family inet {\\n                address 10.78.78.1/32;"
         "\\n            }\\n        }\\n    }\\n}",
         "Name = lo0.78, Status = Active, Address = 10.78.78.1/255.255.255.255"},
        {"IOS", "interface Loopback79\\n ip address 10.79.79.1 255.255.255.255", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const std::string project = std::string("junos-") + c.form + ".json";
        ASSERT_EQ(run(import + project).status, 0);
        const CmdRun r =
            dialog(project, "--node jfr-hub", std::string("set area_cmd \"") + c.configlet + "\"\nclick button_save\nok\n");
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string hub = node(project, "jfr-hub");
        if (c.row != nullptr) {
            EXPECT_TRUE(has(hub, "Type = Configlet, Vendor = Juniper Networks")) << hub;
            EXPECT_TRUE(has(hub, c.row)) << hub;
            EXPECT_FALSE(has(r.out, "malformed")) << r.out;
        } else {
            /* not applied: the router is as it was, no configlet row recording it */
            EXPECT_FALSE(has(hub, "10.79.79.1")) << hub;
            EXPECT_FALSE(has(hub, "Type = Configlet")) << hub;
            EXPECT_TRUE(has(r.out, "Skipped a malformed statement")) << r.out;
        }
        EXPECT_TRUE(has(hub, "Name = se-0/0/0")) << "the base configuration stays: " << hub;
    }
}

// A switch and its routing module (paired through the switch's neighbour listing) are one
// router-switch node; a configlet for its layer-3 file imports both files again as that one
// device, so the node stays whole and gets the configlet.
TEST_F(ConfigletE2E, LayerThreeConfigletOnARouterSwitchKeepsOneNode) {
    fs::create_directories(dir_ / "rsm");
    write_file(dir_ / "rsm" / "cat6k.cfg", "hostname cat6k\ninterface GigabitEthernet1/1\n switchport mode trunk\nend\n");
    write_file(dir_ / "rsm" / "msfc1.cfg", "hostname msfc1\ninterface Vlan10\n ip address 10.6.10.1 255.255.255.0\nend\n");
    write_file(dir_ / "rsm" / "cat6k-cdp.txt", "cat6k#show cdp neighbors detail\n-------------------------\n"
                                               "Device ID: msfc1\nPlatform: cisco MSFC2,  Capabilities: Router\n"
                                               "Interface: GigabitEthernet1/1,  Port ID (outgoing port): Vlan10\n"
                                               "Holdtime : 150 sec\n");
    ASSERT_EQ(run("import --cisco rsm --project p.json").status, 0);
    const CmdRun r = dialog("p.json", "--node cat6k",
                            "click button_l3\nset area_cmd \"interface Loopback33\\n ip address 10.33.0.1 255.255.255.255\"\n"
                            "ok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The configlet file is applied to the device.")) << r.out;
    const std::string all = run("show p.json").out;
    EXPECT_TRUE(has(all, "1 node,")) << all;
    EXPECT_FALSE(has(all, "msfc1")) << all;
    const std::string sw = node("p.json", "cat6k");
    EXPECT_TRUE(has(sw, "router_switch")) << sw;
    EXPECT_TRUE(has(sw, "Name = Loopback33, Status = Active")) << sw;
    EXPECT_TRUE(has(sw, "Name = Vlan10")) << sw;
    EXPECT_TRUE(has(sw, "[1] Type = Configlet")) << sw;
    EXPECT_TRUE(has(sw, "[0] Type = Configuration (Layer 3), File = " + (dir_ / "dci_backup_configs" / "msfc1.cfg.").string()))
        << sw;
}

// A switch with two routing modules is one router-switch; a configlet for its layer-3 file keeps
// it whole: both modules named, their mode, the second module's file, and no node of its own for
// the second module, although the run reads all three files again.
TEST_F(ConfigletE2E, LayerThreeConfigletOnADualModuleRouterSwitchKeepsThePair) {
    fs::create_directories(dir_ / "rsm");
    write_file(dir_ / "rsm" / "cat6k.cfg", "hostname cat6k\ninterface GigabitEthernet1/1\n switchport mode trunk\n"
                                           "interface GigabitEthernet1/2\n switchport mode trunk\nend\n");
    write_file(dir_ / "rsm" / "msfc1.cfg", "hostname msfc1\ninterface Vlan10\n ip address 10.6.10.1 255.255.255.0\nend\n");
    write_file(dir_ / "rsm" / "msfc2.cfg", "hostname msfc2\ninterface Vlan10\n ip address 10.6.10.2 255.255.255.0\nend\n");
    write_file(dir_ / "rsm" / "cat6k-cdp.txt", "cat6k#show cdp neighbors detail\n-------------------------\n"
                                               "Device ID: msfc1\nPlatform: cisco MSFC2,  Capabilities: Router\n"
                                               "Interface: GigabitEthernet1/1,  Port ID (outgoing port): Vlan10\n"
                                               "-------------------------\n"
                                               "Device ID: msfc2\nPlatform: cisco MSFC2,  Capabilities: Router\n"
                                               "Interface: GigabitEthernet1/2,  Port ID (outgoing port): Vlan10\n");
    ASSERT_EQ(run("import --cisco rsm --project p.json").status, 0);
    ASSERT_TRUE(has(node("p.json", "cat6k"), "Non-Designated MSFC = msfc2")) << node("p.json", "cat6k");
    const CmdRun r = dialog("p.json", "--node cat6k",
                            "click button_l3\nset area_cmd \"interface Loopback33\\n ip address 10.33.0.1 255.255.255.255\"\n"
                            "ok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string all = run("show p.json").out;
    EXPECT_TRUE(has(all, "1 node,")) << all;
    const std::string sw = node("p.json", "cat6k");
    EXPECT_TRUE(has(sw, "Name = Loopback33, Status = Active")) << sw;
    EXPECT_TRUE(has(sw, "Designated MSFC = msfc1")) << sw;
    EXPECT_TRUE(has(sw, "Non-Designated MSFC = msfc2")) << sw;
    EXPECT_TRUE(has(sw, "MSFC Mode = Hybrid-Independent")) << sw;
    EXPECT_TRUE(has(sw, "Type = Configuration (Layer 3) Secondary")) << sw;
}

// A configlet run applies and keeps the model-assistant files the model was imported with.
TEST_F(ConfigletE2E, ConfigletRunKeepsTheModelsModelAssistantFiles) {
    write_file(dir_ / "extra.ma", "");
    const CmdRun imported =
        run("import --cisco '" + std::string(PELLARIN_CGT_EXAMPLES) + "/branch-wan/cisco' --assist extra.ma --project p.json");
    ASSERT_EQ(imported.status, 0) << imported.out;
    ASSERT_EQ(count_of(read_file(dir_ / "p.json"), "\"extra.ma\""), 1u);
    const CmdRun r = dialog("p.json", "--node branch1",
                            "set area_cmd \"interface Loopback77\\n ip address 10.77.77.1 255.255.255.255\"\nok\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(node("p.json", "branch1"), "Name = Loopback77")) << r.out;
    EXPECT_EQ(count_of(read_file(dir_ / "p.json"), "\"extra.ma\""), 1u) << "the file list is written back whole";
}

TEST_F(ConfigletE2E, MappingImportAssignsWhatResolvesAndReportsTheCounts) {
    import("p.json");
    write_file(dir_ / "m.gdf", "Role\n\tbranch2 = /nowhere.cgt\nHostname_Configlet\n\tbranch1 = " +
                                   (dir_ / "cgts" / "lo90.cgt").string() + "\n\tLayer 3-branch2 = /x.cgt\n\thq-core = NONE\n");
    const CmdRun r = dialog("p.json", "",
                            "file " + (dir_ / "m.gdf").string() +
                                "\nclick button_import\nclick button_apply\n"
                                "click button_close\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "1 out of 2 mappings was successfully applied.")) << r.out;
    auto shown = nodes("p.json", {"branch1", "branch2"});
    EXPECT_TRUE(has(shown["branch1"], "Name = Loopback90"));
    EXPECT_FALSE(has(shown["branch2"], "Loopback90"));

    // Nothing changed since: Apply reports that it did nothing.
    const CmdRun again = dialog("p.json", "", "click button_apply\nclick button_close\n");
    EXPECT_TRUE(has(again.out, "there was no change in the association between the configlets and the devices.")) << again.out;
}

TEST_F(ConfigletE2E, ImportTaskSavedFromTheStartDialogRebuildsTheNetworkInANewProject) {
    const std::string cisco = std::string(PELLARIN_CGT_EXAMPLES) + "/branch-wan/cisco";
    const CmdRun r = run("import --cisco '" + cisco + "' --project p.json --save-task");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string tasks = read_file(dir_ / "p.tasks");
    EXPECT_TRUE(has(tasks, "Import Topology from Device Configurations\n\tprocedure = rtr_import_auto_import_proc\n"
                           "\tmodule = pellarin\n\tsetting = RCI automation version 3.0\n\tsetting = 0\n"))
        << tasks;
    EXPECT_TRUE(has(tasks, "\tsetting = 7,0," + cisco + "\n")) << tasks;
    EXPECT_TRUE(has(tasks, "\tsetting = 13\n")) << tasks;

    fs::copy_file(dir_ / "p.tasks", dir_ / "q.tasks");
    const CmdRun t = run("task --project q.json \"Import Topology from Device Configurations\"");
    ASSERT_EQ(t.status, 0) << t.out;
    EXPECT_TRUE(has(t.out, "(4 nodes)")) << t.out;
    EXPECT_TRUE(has(node("q.json", "branch1"), "Import Information")) << "the task imported the network";
}

// A folder whose name holds a comma is saved in the task as it is and read back whole: the
// replayed full import brings the devices of both folders, not only of the plain one.
TEST_F(ConfigletE2E, ImportTaskReplaysAFolderWhoseNameHoldsAComma) {
    fs::create_directories(dir_ / "cfg,x");
    fs::create_directories(dir_ / "cfg2");
    write_file(dir_ / "cfg,x" / "r1.cfg", "hostname r1.lab\ninterface Ethernet0\n ip address 10.1.0.1 255.255.255.0\n!\nend\n");
    write_file(dir_ / "cfg2" / "r2.cfg", "hostname r2\ninterface Ethernet0\n ip address 10.2.0.1 255.255.255.0\n!\nend\n");
    const CmdRun r = run("import --cisco 'cfg,x' --cisco cfg2 --project p.json --save-task");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(read_file(dir_ / "p.tasks"), ",cfg,x\n")) << "saved as the folder is named";

    fs::copy_file(dir_ / "p.tasks", dir_ / "q.tasks");
    const CmdRun t = run("task --project q.json \"Import Topology from Device Configurations\"");
    ASSERT_EQ(t.status, 0) << t.out;
    auto shown = nodes("q.json", {"r1-lab", "r2"});
    EXPECT_TRUE(has(shown["r1-lab"], "Import Information")) << "the folder with the comma was imported";
    EXPECT_TRUE(has(shown["r2"], "Import Information"));
}
