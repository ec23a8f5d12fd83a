/* A project saved while the node models left the columns of access lists, firewall filters and
 * OSPF interface timers undeclared (each cell then named in its row) opens with the models that
 * declare them: every value reads back as it was, and saving it again keeps every value with its
 * type (a symbol stays a symbol, a number a number), whatever the columns' numbering became. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ets_topo.h"
#include "support/project_file.h"
#include "support/shell_text.h"
#include "vos.h"

namespace {

namespace fs = std::filesystem;

fs::path fixture() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return fs::path(src ? src : PELLARIN_TEST_SOURCE_DIR) / "tests" / "host" / "projects" / "open-columns-before.json";
}

class EtsProjectDeclaredColumnsTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{};
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("ets-declared-columns-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        char err[512] = "";
        ASSERT_EQ(Ets_Project_Load(fixture().c_str(), &model, err, sizeof err), 1) << err;
    }
    void TearDown() override { fs::remove_all(dir); }

    EtsT_Obj_Handle node(const char *name) {
        EtsT_Obj_Handle n = Ets_Topo_Node_Find(nullptr, model, name);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0) << name;
        return n;
    }
};

struct Cell {
    std::string node;
    std::string path;
    const char *symbol; // read as a symbol or text, or NULL
    double number;      // else read as an integer, or as a double when `real`
    bool real = false;
};

TEST_F(EtsProjectDeclaredColumnsTest, ValuesReadBackAsSaved) {
    const std::string acl = "IP Routing Parameters.Extended ACL Configuration [1].List Configuration ";
    const std::string filter = "IP Routing Parameters.Firewall Filter Configuration [0].Filter Configuration ";
    const std::string ospf = "OSPF Parameters.Interface Information ";
    const std::string pix = "Firewall Parameters.Access List Configuration.Access List Definitions [0].List Configuration ";
    const Cell cells[] = {
        {"pe-border", "IP Routing Parameters.Extended ACL Configuration [0].List Name", "110", 0},
        {"pe-border", acl + "[0].Action", "Permit", 0},
        {"pe-border", acl + "[0].Protocol", "TCP", 0},
        {"pe-border", acl + "[0].Log", "Log", 0},
        {"pe-border", acl + "[0].Source.IP Address", "10.20.0.0", 0},
        {"pe-border", acl + "[0].Source.Wildcard/Subnet Mask", "0.0.255.255", 0},
        {"pe-border", acl + "[0].Destination", "Any", 0},
        {"pe-border", acl + "[0].Port Configuration [0].Source/Dest Port", "Destination", 0},
        {"pe-border", acl + "[0].Port Configuration [0].Operator", "eq", 0},
        {"pe-border", acl + "[0].Port Configuration [0].Port Value", nullptr, 22},
        {"pe-border", acl + "[1].Port Configuration [1].Port Value", nullptr, 8081},
        {"pe-mx", filter + "[0].Term Name", "ssh", 0},
        {"pe-mx", filter + "[0].Match Info [1].Match Property", "Protocol", 0},
        {"pe-mx", filter + "[0].Match Info [2].Match Value(s) [1].Value", "830", 0},
        {"pe-mx", filter + "[0].Set Info [0].Set Value", "ssh-hits", 0},
        {"pix-branch", pix + "[0].Protocol.Protocol", "TCP", 0},
        {"pix-branch", pix + "[0].Destination Address.Subnet Mask", "255.255.255.255", 0},
        {"pix-branch", pix + "[0].Destination Port.Port [0].Port Value", nullptr, 25},
        {"pix-branch", pix + "[1].Track", "Log", 0},
        {"branch1", ospf + "[0].Timers.Hello Interval", nullptr, 10.0, true},
        {"branch1", ospf + "[1].Timers.Router Dead Interval", nullptr, 40.0, true},
        {"branch1", ospf + "[1].Timers.Retransmission Interval", nullptr, 5.0, true},
    };
    for (const Cell &c : cells) {
        SCOPED_TRACE(c.node + ": " + c.path);
        EtsT_Obj_Handle n = node(c.node.c_str());
        if (c.symbol) {
            char text[256] = "";
            ASSERT_EQ(Ets_Obj_Attr_Symbol_Get(n, c.path.c_str(), text, sizeof text), 1);
            EXPECT_STREQ(text, c.symbol);
        } else if (c.real) {
            double v = -1;
            ASSERT_EQ(Ets_Obj_Attr_Get(n, c.path.c_str(), &v), 1);
            EXPECT_EQ(v, c.number);
        } else {
            int32_t v = -1;
            ASSERT_EQ(Ets_Obj_Attr_Get(n, c.path.c_str(), &v), 1);
            EXPECT_EQ(v, static_cast<int32_t>(c.number));
        }
    }
}

TEST_F(EtsProjectDeclaredColumnsTest, SavedAgainItKeepsEveryValue) {
    char err[512] = "";
    const fs::path again = dir / "again.json";
    ASSERT_EQ(Ets_Project_Save(model, again.c_str(), err, sizeof err), 1) << err;
    nlohmann::json before = test_support::project_json_file(fixture());
    nlohmann::json after = test_support::project_json_file(again);
    ASSERT_FALSE(before.is_null());
    EXPECT_EQ(before["nodes"], after["nodes"]);
    EXPECT_EQ(before["links"], after["links"]);
    // The columns are numbered anew: the declared ones first, in the models' order.
    EXPECT_NE(test_support::read_file(fixture()), test_support::read_file(again));
}

} // namespace
