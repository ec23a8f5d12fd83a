// End to end for the router browser: `pellarin import` of the unnumbered-serials example opens
// the browser once the network is built and plays a script in it that connects the two routers'
// unnumbered serials (which no subnet joins); OK and Apply add the link to the model, so the
// saved project has it, with the data rate the script chose. Without the script, or with one
// that cancels before applying, the serials stay unlinked; a file saved with Save as links them
// when a later import is given it. Find selects the routers of the browser's selection in the
// editor, in either dialog (a script goes on in the one a mode change shows), and passes over a
// switch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_links.h"
#include "support/shell_text.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ImportRun;
using test_support::project_links;
using test_support::quoted;
using test_support::read_file;

namespace {

/* Imports the example into a fresh folder, with `script` (when not empty) played in the router
 * browser and assist.ma as the name its Save as takes; `saved` holds the file it saved. */
ImportRun import_with_browser(const std::string &name, const std::string &script) {
    const fs::path dir = fs::path(PELLARIN_BROWSER_E2E_SOURCE_DIR) / "examples" / "unnumbered-serials" / "cisco";
    test_support::ImportSteps steps;
    std::string options;
    if (!script.empty()) {
        steps.before = [&script](const fs::path &work) { std::ofstream(work / "browser.txt") << script; };
        options = " --browser-script browser.txt --browser-save-as assist.ma";
    }
    steps.after = [](const fs::path &work, ImportRun &r) {
        if (fs::exists(work / "assist.ma")) r.saved = read_file(work / "assist.ma");
    };
    return test_support::import_run(PELLARIN_E2E_BIN, "browser-" + name, "--cisco " + quoted(dir.string()) + options, steps);
}

/* The row of an active unconnected unnumbered serial of unknown rate, as the browser lists it. */
const std::string serial_row = "Serial0/0^T1^<unconnected>^no";

const std::string serial_link = "r1/Serial0/0 <-> r2/Serial0/0";

} // namespace

TEST(BrowserE2E, ImportConnectsUnnumberedSerialsThroughTheBrowser) {
    const ImportRun r = import_with_browser("connect", "tree-click tv_left_router_list browser|r1|" + serial_row +
                                                           "\ntree-select tv_right_router_list browser|r2|" + serial_row +
                                                           "\nclick btn_connect\nclick btn_save_as\nok\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("Dialog script error"), std::string::npos) << r.err;
    EXPECT_NE(r.saved.find("r1|Serial0/0|r2|Serial0/0"), std::string::npos) << r.saved;
    ASSERT_TRUE(r.model.is_object());
    EXPECT_EQ(project_links(r.model).count(serial_link), 1u) << r.model["links"].dump();
}

/* The model link between the two serials, or nullptr. */
const json *serial_link_of(const json &model) {
    for (const json &l : model["links"])
        if (l.value("name", "") == "r1 / Serial0/0 <-> r2 / Serial0/0") return &l;
    return nullptr;
}

TEST(BrowserE2E, DataRateSetBeforeOkOrApplyReachesTheSavedLink) {
    const std::string connect = "tree-click tv_left_router_list browser|r1|" + serial_row +
                                "\ntree-select tv_right_router_list browser|r2|" + serial_row +
                                "\nclick btn_connect\nset menu_mode 1\nset menu_data_rate DS0\nclick btn_apply_to_selected\n";
    struct Case {
        const char *name, *end;
    } const cases[] = {{"ok", "ok\n"}, {"apply then cancel", "click btn_apply\ncancel\n"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRun r = import_with_browser(std::string("rate-") + (c.end[0] == 'o' ? "ok" : "apply"), connect + c.end);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Dialog script error"), std::string::npos) << r.err;
        ASSERT_TRUE(r.model.is_object());
        EXPECT_EQ(project_links(r.model).count(serial_link), 1u) << r.model["links"].dump();
        const json *link = serial_link_of(r.model);
        ASSERT_NE(link, nullptr) << r.model["links"].dump();
        EXPECT_NE(link->dump().find("64000"), std::string::npos) << link->dump();
    }
}

TEST(BrowserE2E, SaveAsFileLinksTheSerialsInALaterImport) {
    const ImportRun saved = import_with_browser("save-as", "tree-click tv_left_router_list browser|r1|" + serial_row +
                                                               "\ntree-select tv_right_router_list browser|r2|" + serial_row +
                                                               "\nclick btn_connect\nclick btn_save_as\ncancel\n");
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.saved.find("top.Imported Networkr1|Serial0/0|top.Imported Networkr2|Serial0/0"), std::string::npos)
        << saved.saved;
    ASSERT_TRUE(saved.model.is_object());
    EXPECT_EQ(project_links(saved.model).count(serial_link), 0u) << "Save as applies nothing";

    const fs::path dir = fs::path(PELLARIN_BROWSER_E2E_SOURCE_DIR) / "examples" / "unnumbered-serials" / "cisco";
    test_support::ImportSteps steps;
    const std::string text = saved.saved;
    steps.before = [&text](const fs::path &work) { std::ofstream(work / "assist.ma") << text; };
    const ImportRun again = test_support::import_run(PELLARIN_E2E_BIN, "browser-assist",
                                                     "--cisco " + quoted(dir.string()) + " --assist assist.ma", steps);
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_TRUE(again.model.is_object());
    EXPECT_EQ(project_links(again.model).count(serial_link), 1u) << again.model["links"].dump();
}

/* Find: the editor selects each router of the browser's selection once (a router element, or the
 * router of a selected interface), passes over a switch, and zooms to the first router found;
 * the saved project keeps them in its view data, and `pellarin show` tells them. In the first
 * dialog (two routers and an interface of the first), and in the second one, which the script
 * reaches by the mode change and goes on in (a switch and two routers in the all-devices view). */
TEST(BrowserE2E, FindSelectsTheRoutersInTheEditorAndZoomsToTheFirst) {
    const fs::path examples = fs::path(PELLARIN_BROWSER_E2E_SOURCE_DIR) / "examples";
    const struct {
        const char *name;
        std::string dirs, script;
        std::vector<std::string> selected; /* in the order found */
        const char *zoom;
    } cases[] = {
        {"first dialog",
         "--cisco " + quoted((examples / "unnumbered-serials" / "cisco").string()),
         "tree-select tv_left_router_list browser|r1\ntree-select-add tv_left_router_list browser|r2\n"
         "tree-select-add tv_left_router_list browser|r1|" +
             serial_row + "\nclick btn_find\ncancel\n",
         {"r1", "r2"},
         "r1"},
        {"all devices with a switch",
         "--both " + quoted((examples / "switched-campus").string()) + " --subfolders",
         "set menu_mode 2\ntree-select tv_left_router_list browser|acc-sw1\ntree-select-add tv_left_router_list "
         "browser|edge-rtr\n"
         "tree-select-add tv_left_router_list browser|campus-rtr\nclick btn_find\ncancel\n",
         {"edge-rtr", "campus-rtr"},
         "edge-rtr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ImportSteps steps;
        steps.show = true;
        steps.before = [&c](const fs::path &work) { std::ofstream(work / "browser.txt") << c.script; };
        const ImportRun r = test_support::import_run(PELLARIN_E2E_BIN, std::string("browser-find-") + c.name,
                                                     c.dirs + " --browser-script browser.txt", steps);
        ASSERT_TRUE(test_support::ran_cleanly(r));
        EXPECT_EQ(r.err.find("Dialog script error"), std::string::npos) << r.err;
        ASSERT_TRUE(r.model.is_object());
        ASSERT_TRUE(r.model.contains("view")) << "the selection is saved with the project";
        std::vector<std::string> selected;
        for (const json &i : r.model["view"]["selected"]) selected.push_back(r.model["nodes"][i.get<size_t>()].value("name", ""));
        EXPECT_EQ(selected, c.selected);
        ASSERT_TRUE(r.model["view"].contains("zoom"));
        EXPECT_EQ(r.model["nodes"][r.model["view"]["zoom"].get<size_t>()].value("name", ""), c.zoom);
        std::string listed;
        for (const std::string &n : selected) listed += " " + n;
        EXPECT_NE(r.show.find("\nSelected:" + listed + "\nZoom: " + c.zoom + "\n"), std::string::npos) << r.show;
    }
}

TEST(BrowserE2E, NoBrowserOrCancelLeavesTheSerialsUnlinked) {
    struct Case {
        const char *name;
        std::string script;
    };
    const Case cases[] = {
        {"none", ""},
        {"cancel", "tree-click tv_left_router_list browser|r1|" + serial_row + "\ntree-select tv_right_router_list browser|r2|" +
                       serial_row + "\nclick btn_connect\ncancel\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRun r = import_with_browser(c.name, c.script);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.model.is_object());
        EXPECT_EQ(project_links(r.model).count(serial_link), 0u) << r.model["links"].dump();
        EXPECT_TRUE(r.saved.empty()) << r.saved;
    }
}

/* The type of the node's port named `port` in the saved project; empty when there is none. */
std::string port_type_of(const json &model, const std::string &node, const std::string &port) {
    if (const json *n = test_support::node_named(model, node); n && n->contains("ports"))
        for (const json &p : (*n)["ports"])
            if (p.size() == 2 && p[0] == port) return p[1].get<std::string>();
    return "";
}

/* An import of the routers of tests/e2e/`fixture`/cisco with `script` played in the browser. */
ImportRun import_fixture_with_browser(const std::string &fixture, const std::string &tag, const std::string &script) {
    const fs::path dir = fs::path(PELLARIN_BROWSER_E2E_SOURCE_DIR) / "tests" / "e2e" / fixture / "cisco";
    test_support::ImportSteps steps;
    steps.before = [&script](const fs::path &work) { std::ofstream(work / "browser.txt") << script; };
    return test_support::import_run(PELLARIN_E2E_BIN, tag, "--cisco " + quoted(dir.string()) + " --browser-script browser.txt",
                                    steps);
}

/* Unnumbered ATM interfaces joined in the browser: Apply gives each ATM port the type its new
 * link decides (ATM to ATM stays an ATM port, ATM to a serial line becomes a serial port at the
 * link's rate); the serial end and every port no applied link reaches keep the type they were
 * made with, and without Apply nothing changes. */
TEST(BrowserE2E, ApplyRetypesTheAtmPortsItsLinksReach) {
    const std::string atm_row = "^SONET/OC3^<unconnected>^no";
    const std::string connect = "tree-click tv_left_router_list browser|atm-h1|ATM0/0" + atm_row +
                                "\ntree-select tv_right_router_list browser|atm-s1|ATM0/0" + atm_row +
                                "\nclick btn_connect\ntree-click tv_left_router_list browser|atm-h1|ATM0/1" + atm_row +
                                "\ntree-select tv_right_router_list browser|atm-s2|Serial0/0^T1^<unconnected>^no"
                                "\nclick btn_connect\n";
    struct Case {
        const char *name, *end;
        const char *h1_atm0, *h1_atm1;
    } const cases[] = {
        {"apply", "click btn_apply\ncancel\n", "atm:OC3", "serial:DS0"},
        {"ok", "ok\n", "atm:OC3", "serial:DS0"},
        {"cancel", "cancel\n", "atm:OC3", "atm:OC3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRun r = import_fixture_with_browser("browser-atm", std::string("browser-atm-") + c.name, connect + c.end);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Dialog script error"), std::string::npos) << r.err;
        ASSERT_TRUE(r.model.is_object());
        EXPECT_EQ(port_type_of(r.model, "atm-h1", "ATM0/0"), c.h1_atm0);
        EXPECT_EQ(port_type_of(r.model, "atm-s1", "ATM0/0"), c.h1_atm0) << "both ends of the ATM link";
        EXPECT_EQ(port_type_of(r.model, "atm-h1", "ATM0/1"), c.h1_atm1);
        EXPECT_EQ(port_type_of(r.model, "atm-s2", "Serial0/0"), "serial:DS1") << "a serial end keeps its type";
    }
}

/* Unnumbered serial lines that carry frame relay ("encapsulation frame-relay", "encap
 * frame-relay ietf") are frame-relay ports; joined in the browser, a frame-relay line linked to
 * another keeps its type, and one linked to a PPP line becomes a serial port of its rate once
 * Apply or OK is pressed. */
TEST(BrowserE2E, ApplyRetypesTheFrameRelayPortsItsLinksReach) {
    const std::string row = "^T1^<unconnected>^no";
    const std::string connect = "tree-click tv_left_router_list browser|fr-h1|Serial0/0" + row +
                                "\ntree-select tv_right_router_list browser|fr-s1|Serial0/0" + row +
                                "\nclick btn_connect\ntree-click tv_left_router_list browser|fr-h1|Serial0/1" + row +
                                "\ntree-select tv_right_router_list browser|fr-s2|Serial0/0" + row + "\nclick btn_connect\n";
    struct Case {
        const char *name, *end;
        const char *h1_serial1;
    } const cases[] = {
        {"apply", "click btn_apply\ncancel\n", "serial:DS1"},
        {"ok", "ok\n", "serial:DS1"},
        {"cancel", "cancel\n", "frame relay:T1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRun r = import_fixture_with_browser("browser-fr", std::string("browser-fr-") + c.name, connect + c.end);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Dialog script error"), std::string::npos) << r.err;
        ASSERT_TRUE(r.model.is_object());
        EXPECT_EQ(port_type_of(r.model, "fr-h1", "Serial0/0"), "frame relay:T1");
        EXPECT_EQ(port_type_of(r.model, "fr-s1", "Serial0/0"), "frame relay:T1") << "both ends of the frame-relay link";
        EXPECT_EQ(port_type_of(r.model, "fr-h1", "Serial0/1"), c.h1_serial1);
        EXPECT_EQ(port_type_of(r.model, "fr-s2", "Serial0/0"), "serial:DS1") << "a PPP end keeps its type";
    }
}
