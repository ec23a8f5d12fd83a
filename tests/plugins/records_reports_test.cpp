/* The statements a file reports: what the message window shows of them (the first reports of a
 * file, then one entry counting the rest and saying where they are listed), what the import
 * summary keeps (every report, under its file), and the title each kind of report gets. */
#include "records_build_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "import/rtr_summary.h"

namespace {

class StatementReportsTest : public RecordsBuildTest {
protected:
    void SetUp() override {
        RecordsBuildTest::SetUp();
        summary_ = Rtr_Summary_Create();
        ASSERT_NE(summary_, nullptr);
        Rtr_Summary_Set(summary_);
    }
    void TearDown() override {
        Rtr_Summary_Destroy(summary_);
        Rtr_Summary_Set(nullptr);
        RecordsBuildTest::TearDown();
    }
    std::vector<std::string> kept() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(summary_->statement_reports); ++i)
            out.emplace_back(static_cast<const char *>(prg_list_access(summary_->statement_reports, i)));
        return out;
    }
    RtrT_Summary *summary_ = nullptr;
};

/* 40 statements the import does not know, each of its own form: the window shows the first 32
 * and counts the other 8 in one entry naming the summary's section, which lists all 40. */
TEST_F(StatementReportsTest, ReportsPastTheWindowsShareStayInTheSummary) {
    std::string text = "hostname many\ninterface Loopback0\n ip address 10.0.0.1 255.255.255.255\n";
    for (int i = 1; i <= 40; ++i) text += "frobnicate widget" + std::to_string(i) + "\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.issues.size(), 40u) << issues_text(cfg);
    EXPECT_EQ(cfg.issues_dropped, 0);
    const std::size_t before = messages().size();
    EXPECT_EQ(rtrrec::post_parse_issues(cfg, "many.cfg"), 33);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), before + 33);
    EXPECT_EQ(m[before], "Device Configuration Import : A statement not read in file (many.cfg)|"
                         "line 4: frobnicate widget1: not read: the import does not know this statement");
    EXPECT_EQ(m.back(), "Device Configuration Import : Skipped 8 more statements, malformed or not read, in file (many.cfg)|"
                        "the import summary lists every one under \"Statements Reported\"");
    const std::vector<std::string> listed = kept();
    ASSERT_EQ(listed.size(), 40u);
    EXPECT_EQ(listed.front(),
              "many.cfg\tline 4: frobnicate widget1: not read: the import does not know this statement (not read)");
    EXPECT_EQ(listed.back(),
              "many.cfg\tline 43: frobnicate widget40: not read: the import does not know this statement (not read)");
}

/* Each kind of report under its own title: a form the import does not know and the lines of its
 * block (not read), a value the device refuses (malformed, skipped), a JunOS statement without
 * its ';' that is read as ending at its line (malformed, read), a statement that names the model's
 * own default (not read). A repeat of a report is one entry naming its lines. */
TEST_F(StatementReportsTest, EachKindOfReportHasItsTitle) {
    const struct Case {
        const char *text;
        const char *title;
        const char *detail;
    } cases[] = {
        {"hostname k1\nwidget-server\n port 7\n!\ninterface Loopback0\n ip address 10.0.0.1 255.255.255.255\n",
         "A statement not read", "line 2: widget-server: not read: the import does not know this statement"},
        {"hostname k1\nwidget-server\n port 7\n!\ninterface Loopback0\n ip address 10.0.0.1 255.255.255.255\n",
         "A statement not read", "line 3: port 7: not read: it stands in the block of a statement the import does not know"},
        {"hostname k1\ninterface Loopback0\n ip address 10.0.0.1 255.255.255.255\n gizmo on\n gizmo on\n", "A statement not read",
         "line 4: gizmo on: not read: the import does not know this statement|The statement occurs 2 times, on lines 4-5."},
        {"hostname k1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n standby version 1\n",
         "A statement not read", "line 4: standby version: HSRP version 1 is the model's own; nothing to read"},
        {"hostname k1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.0.255.0\n", "Skipped a malformed statement",
         nullptr},
        {"system {\n    host-name k2\n}\ninterfaces {\n    ge-0/0/0 {\n        unit 0 {\n            family inet {\n"
         "                address 10.0.0.1/24;\n            }\n        }\n    }\n}\n",
         "A malformed statement read", "line 2: host-name: no ';' ends the statement: read as ending at its line"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        const std::size_t before = messages().size();
        rtrrec::post_parse_issues(cfg, "k.cfg");
        const std::vector<std::string> m = messages();
        const std::string title = std::string("Device Configuration Import : ") + c.title + " in file (k.cfg)|";
        const bool found = std::any_of(m.begin() + static_cast<std::ptrdiff_t>(before), m.end(), [&](const std::string &e) {
            return e.rfind(title, 0) == 0 && (c.detail == nullptr || e.substr(title.size()) == c.detail);
        });
        EXPECT_TRUE(found) << issues_text(cfg);
    }
    /* the JunOS statement read all the same reaches the configuration */
    EXPECT_EQ(rtrcfg::parse_any(cases[5].text).hostname, "k2");
}

} // namespace
