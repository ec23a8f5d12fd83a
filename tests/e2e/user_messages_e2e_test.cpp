/* End to end for the messages a user acts on: `pellarin import` of the small configurations in
 * user-messages/ (our own), forms the devices take that the model has no place for, each
 * reported as not read with a reason that is true of the statement (never as malformed); a
 * statement reported on several lines names each of them; an import that reads no device from
 * its folders fails and says why (no file, or every file skipped, with the option that reads a
 * file of the other vendor's syntax), and so does the import summary. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"

namespace fs = std::filesystem;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::quoted;

namespace {

fs::path messages_dir() { return test_support::source_dir() / "tests" / "e2e" / "user-messages"; }

const ImportRun &messages_import() {
    static const ImportRun run = import_run(PELLARIN_E2E_BIN, "user-messages",
                                            "--cisco " + quoted((messages_dir() / "cisco").string()) + " --juniper " +
                                                quoted((messages_dir() / "juniper").string()));
    return run;
}

/* "line N: TEXT" of every report of file `name`. */
std::vector<std::string> reports_of(const std::string &err, const std::string &name) {
    std::vector<std::string> out;
    for (const test_support::FileReport &r : test_support::reports_of_file(test_support::file_reports(err), name))
        out.push_back("line " + std::to_string(r.line) + ": " + r.text);
    return out;
}

bool has_report(const std::vector<std::string> &reports, const std::string &want) {
    for (const std::string &r : reports)
        if (r == want) return true;
    return false;
}

/* The text of the import summary the run left in its folder. */
std::string summary_text(const fs::path &work) {
    for (const fs::directory_entry &e : fs::directory_iterator(work))
        if (e.path().extension() == ".gdf") {
            std::ifstream in(e.path());
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    return "";
}

} // namespace

// Each form below is one the device takes; the model has no place for it (or for a part of it),
// so its report says what is not read and why, and no report of these files calls a statement
// malformed.
TEST(UserMessagesE2E, FormsTheDevicesTakeAreNotReadWithTrueReasons) {
    const ImportRun &r = messages_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.err.find("Skipped a malformed statement"), std::string::npos) << r.err;
    const struct {
        const char *file, *report;
    } cases[] = {
        {"um-ios.cfg", "line 12: distribute-list: a distribute list of the routes' gateways not read: the model has no place "
                       "for it"},
        {"um-ios.cfg", "line 17: distance mbgp: the distances of multicast BGP routes not read: the model has no place for "
                       "them"},
        {"um-ios.cfg", "line 18: aggregate-address: an IPv6 aggregate not read: the model has no place for it"},
        {"um-ios.cfg", "line 26: match ip address: prefix list B not read: the file does not define it, and the router "
                       "passes over it and matches the others"},
        {"um-ios.cfg", "line 27: set nlri: not read: the model has no place for this action"},
        {"um-ios.cfg", "line 35: ip route name: route name not read: the model has no place for it"},
        {"um-ios.cfg", "line 38: crypto ipsec transform-set TS: transform esp-sha256-hmac not read: the model has no place "
                       "for it"},
        {"um-xr.cfg", "line 9: neighbor 2001:db8::2: not read: an IPv6 neighbour has no place in the model"},
        {"um-nx.cfg", "line 7: ip address virtual: a virtual address shared by several switches not read: the model has no "
                      "place for it"},
        {"um-asa.cfg", "line 14: nat (inside,outside): not read: a destination mapped to the interface's address has no "
                       "place in the model"},
        {"um-junos.conf", "line 25: firewall family inet filter F1 term T1 from source-prefix-list: left out: the condition "
                          "matches no packet (source-prefix-list EMPTY: the prefix list holds no entry)"},
        {"um-junos.conf", "line 52: security policies: not read: the import does not read this setting"},
    };
    for (const auto &c : cases) {
        const std::vector<std::string> reports = reports_of(r.err, c.file);
        EXPECT_TRUE(has_report(reports, c.report)) << c.report << "\n" << testing::PrintToString(reports);
    }
    /* false reasons the forms once had: a quoted route name read as more words, a virtual
     * address as a bad one, a NAT keyword as an object, a BIOS release as words not read, a
     * service a policy holds through its group as held by none */
    for (const char *text : {"words not read: route", "next hop in another VRF", "every entry is an except",
                             "no place for policies", "unknown object", "Bios:version", "and no policy holds it",
                             "routes whatever their address", "unknown protocol", "unreadable destination port"})
        EXPECT_EQ(r.err.find(text), std::string::npos) << text << "\n" << r.err;
}

// An LSP without a destination is not kept, and the message says the file gives it none (not
// that no device has the address 0.0.0.0).
TEST(UserMessagesE2E, AnLspWithoutADestinationSaysSo) {
    const ImportRun &r = messages_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_NE(r.err.find("The LSP (NOTO) of router (um-junos) is not kept\n"
                         "    because its configuration gives no destination address"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("destination address (0.0.0.0)"), std::string::npos) << r.err;
}

// A statement reported on several lines is reported once, naming every line.
TEST(UserMessagesE2E, ARepeatedReportNamesEveryLine) {
    const ImportRun &r = messages_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_NE(r.err.find("line 36: ip route track: route tracking not read: the model has no place for it\n"
                         "    The statement occurs 2 times, on lines 36-37."),
              std::string::npos)
        << r.err;
}

// An import that reads no device from its folders fails, and says why on the terminal and in
// the import summary: a folder without a file holds no configuration; a file in the other
// vendor's syntax is read with that vendor's option.
TEST(UserMessagesE2E, AnImportThatReadsNoDeviceFailsAndSaysWhy) {
    const struct {
        const char *name;
        const char *file; /* written into the folder "given"; NULL: the folder stays empty */
        const char *option;
        std::vector<std::string> said;    /* on the standard error */
        std::vector<std::string> summary; /* in the import summary */
    } cases[] = {
        {"an empty folder",
         nullptr,
         "--cisco",
         {"given holds no configuration file", "no device imported"},
         {"No Devices Imported", "The directories searched hold no configuration file."}},
        {"a JunOS file given as Cisco",
         "system { host-name j9; }\ninterfaces { ge-0/0/0 { unit 0 { family inet { address 10.9.0.1/24; } } } }\n",
         "--cisco",
         {"1 file given with --cisco is in another vendor's syntax", "give its folder with --juniper or --both",
          "no device imported"},
         {"No Devices Imported", "Every file of the directories searched was skipped",
          "search their directory for Juniper or Both"}},
        {"an IOS file given as Juniper",
         "version 15.2\nhostname r9\ninterface GigabitEthernet0/0\n ip address 10.9.0.1 255.255.255.0\n",
         "--juniper",
         {"1 file given with --juniper is in another vendor's syntax", "give its folder with --cisco or --both",
          "no device imported"},
         {"search their directory for Cisco or Both"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImportSteps steps;
        std::string summary;
        steps.before = [&c](const fs::path &work) {
            fs::create_directories(work / "given");
            if (c.file != nullptr) std::ofstream(work / "given" / "device.cfg") << c.file;
        };
        steps.after = [&summary](const fs::path &work, ImportRun &) { summary = summary_text(work); };
        const ImportRun r =
            import_run(PELLARIN_E2E_BIN, std::string("none-read-") + c.option, std::string(c.option) + " given", steps);
        EXPECT_NE(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        for (const std::string &s : c.said) EXPECT_NE(r.err.find(s), std::string::npos) << s << "\n" << r.err;
        for (const std::string &s : c.summary) EXPECT_NE(summary.find(s), std::string::npos) << s << "\n" << summary;
    }
}
