/* Public extended-attribute descriptions are looked up once per model source: a change of the
 * model folder must still be seen. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ets_extattr.h"
#include "ets_topo.h"

namespace {

namespace fs = std::filesystem;

TEST(EtsModelExtDesc, DescriptionNamesFollowTheModelFolder) {
    fs::path dir = fs::temp_directory_path() / ("pellarin_extdesc_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "extended_attributes.json");
        out << R"({"descriptions": {"Other_Attr": {"type": "text"}}})";
    }
    struct Case {
        const char *dir;
        const char *name;
        int32_t loads;
    };
    const std::string d = dir.string();
    const Case cases[] = {
        {nullptr, "II_Attr", 1},   {nullptr, "Other_Attr", 0},   // the shipped models
        {d.c_str(), "II_Attr", 0}, {d.c_str(), "Other_Attr", 1}, // another folder
        {nullptr, "II_Attr", 1},   {nullptr, "Other_Attr", 0},   // and back
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dir ? "temp folder" : "default folder") + " / " + c.name);
        Ets_Node_Model_Dir_Set(c.dir);
        EtsT_Obj_Handle desc{};
        EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load(c.name, &desc), c.loads);
    }
    Ets_Node_Model_Dir_Set(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
