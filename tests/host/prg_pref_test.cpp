/* Preferences: typed values, defaults for missing ones, the file round trip and damaged files. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "prg_pref.h"
#include "vos.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that later comparisons are byte for byte. A file that cannot be opened
// gives an empty string and no error.
std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PrgPref : public ::testing::Test {
protected:
    // The preference store and the error records are shared by the whole process, so both are
    // emptied before each test. Counts such as "5 preferences" or "1 record" would otherwise
    // include what an earlier test left.
    void SetUp() override {
        prg_preferences_reset();
        Vos_Error_Records_Clear();
        Vos_Error_Print_Quiet_Set(1);
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's files. The folder is removed first because an interrupted run with the same id
        // may have left one.
        dir_ = fs::temp_directory_path() / ("pellarin_pref_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        prg_preferences_reset();
        Vos_Error_Print_Quiet_Set(0);
        Vos_Error_Records_Clear();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// The way the module reads a preference with a default: a missing one takes the default and is
// written back.
int32_t toggle_with_default(const char *key, int32_t def) {
    // The return value of the read decides whether the default applies, not the value read. A
    // stored 0 therefore stays 0 even when the default is 1.
    VosT_Boolean v = 0;
    if (!prg_preference_value_get(PRGC_PREF_TYPE_TOGGLE, "DCI", key, "read", 0, &v)) {
        v = def;
        prg_preference_value_set(PRGC_PREF_TYPE_TOGGLE, "DCI", key, "written back", 0, &v);
    }
    return v;
}

} // namespace

TEST_F(PrgPref, EveryTypeRoundTripsThroughTheFile) {
    fs::path file = dir_ / "prefs.json";
    // This call also fixes the path that prg_env_db_write uses further down, so it has to come
    // before the write even though there is nothing to load yet.
    ASSERT_EQ(prg_preferences_file_set(file.c_str()), 1) << "a missing file is fine";
    EXPECT_EQ(prg_preferences_count(), 0);

    const char *text = "Collapse All";
    PrgT_List *dirs = prg_list_create();
    prg_list_strings_append(dirs, "Cisco;/configs/a;Yes", "Juniper;/configs/b;No", nullptr);
    int32_t type = 2;
    double rate = 1544000.0;
    VosT_Boolean on = 1;
    // The first argument tells the store how to read the untyped pointer: 0 a text, 1 a list of
    // strings, 2 an int32_t, 3 a double, 4 a toggle. The text is passed itself, the numbers and
    // toggles by address, so a wrong code means reading the wrong kind of memory.
    EXPECT_EQ(prg_preference_value_set(0, "DCI", "device_import.collapse_clouds", "choices", 0, text), 1);
    EXPECT_EQ(prg_preference_value_set(1, "DCI", "device_import.configs_dir", "dirs", 0, dirs), 1);
    EXPECT_EQ(prg_preference_value_set(2, "DCI", "device_import.import_type", "type", 0, &type), 1);
    EXPECT_EQ(prg_preference_value_set(3, "DCI", "device_import.ia_serial_default_data_rate", "rate", 4, &rate), 1);
    EXPECT_EQ(prg_preference_value_set(4, "Tovi Import", "tovi_import.show_interfaces_ma_message", "t", 0, &on), 1);
    // The list and its strings are released before the file is written. The strings can only reach
    // the file if the store made its own copy when the value was set.
    prg_list_destroy(dirs, 1);
    ASSERT_EQ(prg_env_db_write(), 1);
    std::string first = slurp(file);

    // Reload from the file and read every value back.
    ASSERT_EQ(prg_preferences_file_set(file.c_str()), 1);
    // Loading replaces what is in memory instead of adding to it, and the five values set above
    // come back as five.
    EXPECT_EQ(prg_preferences_count(), 5);
    char buf[PRGC_PREF_TEXT_SIZE] = {};
    EXPECT_EQ(prg_preference_value_get(0, "DCI", "device_import.collapse_clouds", "d", 0, buf), 1);
    EXPECT_STREQ(buf, "Collapse All");
    // The caller provides an initialised list and the read fills it. The list lives on the stack,
    // so prg_list_free is used afterwards: it releases the elements but not the list structure
    // itself.
    PrgT_List got;
    prg_list_init(&got);
    EXPECT_EQ(prg_preference_value_get(1, "DCI", "device_import.configs_dir", "d", 0, &got), 1);
    ASSERT_EQ(prg_list_size(&got), 2);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(&got, 1)), "Juniper;/configs/b;No");
    prg_list_free(&got);
    int32_t i = 0;
    EXPECT_EQ(prg_preference_value_get(2, "DCI", "device_import.import_type", "d", 0, &i), 1);
    EXPECT_EQ(i, 2);
    double d = 0;
    EXPECT_EQ(prg_preference_value_get(3, "DCI", "device_import.ia_serial_default_data_rate", "d", 4, &d), 1);
    EXPECT_DOUBLE_EQ(d, 1544000.0);
    VosT_Boolean b = 0;
    EXPECT_EQ(prg_preference_value_get(4, "Tovi Import", "tovi_import.show_interfaces_ma_message", "d", 0, &b), 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(prg_preference_value_get(4, "DCI", "tovi_import.show_interfaces_ma_message", "d", 0, &b), 0)
        << "groups are separate";
    // The reads above passed "d" as their description, yet the text given at the first set is
    // still there. Reading an existing preference does not change its description.
    EXPECT_STREQ(prg_preference_description_get("DCI", "device_import.import_type"), "type");

    // Writing the same preferences again gives the same bytes.
    ASSERT_EQ(prg_env_db_write(), 1);
    // Stable output needs a fixed order of groups and keys and a fixed number format. It is
    // compared with the bytes saved before the reload, so loading may not alter anything either.
    EXPECT_EQ(slurp(file), first);
    EXPECT_NE(first.find("\"type\": \"toggle\""), std::string::npos) << first;
    EXPECT_FALSE(fs::exists(file.string() + ".tmp" + std::to_string(::getpid()))) << "no temporary left behind";
}

TEST_F(PrgPref, MissingPreferencesTakeTheirDefaultAndAreWrittenBack) {
    // The first call finds nothing, returns the default 1 and stores it. The type and the
    // description checked next exist only because of that write-back.
    EXPECT_EQ(toggle_with_default("device_import.create_logical_subnets", 1), 1);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.create_logical_subnets"), PRGC_PREF_TYPE_TOGGLE);
    EXPECT_STREQ(prg_preference_description_get("DCI", "device_import.create_logical_subnets"), "written back");

    VosT_Boolean off = 0;
    prg_preference_value_set(4, "DCI", "device_import.logging", "d", 0, &off);
    EXPECT_EQ(toggle_with_default("device_import.logging", 1), 0) << "a stored value wins over the default";

    // A value that is missing or cannot be read leaves the caller's value untouched.
    int32_t v = 42;
    EXPECT_EQ(prg_preference_value_get(2, "DCI", "device_import.debug_automation_sleep_time", "d", 0, &v), 0);
    EXPECT_EQ(v, 42);
    EXPECT_EQ(prg_preference_value_get(2, nullptr, "k", "d", 0, &v), 0);
    // The key exists here and a toggle can be read as an integer, so it is the null result pointer
    // alone that makes this read fail.
    EXPECT_EQ(prg_preference_value_get(2, "DCI", "device_import.logging", "d", 0, nullptr), 0);

    // A locked database refuses the write-back; the caller then posts its message.
    prg_preferences_read_only_set(1);
    VosT_Boolean on = 1;
    EXPECT_EQ(prg_preference_value_set(4, "DCI", "device_import.create_pvc", "d", 0, &on), 0);
    EXPECT_EQ(prg_env_db_write(), 0);
    prg_preferences_read_only_set(0);
    // The refused set left no trace in memory: -1 is the type of a preference that does not exist.
    // Without this check a value could be visible now and be gone after the next load.
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.create_pvc"), -1);
}

TEST_F(PrgPref, TypesConvertOnlyWhereNothingIsLost) {
    int32_t seven = 7, zero = 0;
    VosT_Boolean yes = 1;
    double nan = std::nan("");
    const char *text = "TRUE";
    prg_preference_value_set(2, "G", "int", "", 0, &seven);
    prg_preference_value_set(2, "G", "zero", "", 0, &zero);
    prg_preference_value_set(4, "G", "toggle", "", 0, &yes);
    prg_preference_value_set(0, "G", "text", "", 0, text);
    // JSON has no notation for NaN, so it is turned down when set and not later, when the whole
    // file is being written. Type 9 below is outside the known codes 0 to 4.
    EXPECT_EQ(prg_preference_value_set(3, "G", "nan", "", 0, &nan), 0) << "not storable in the file";
    EXPECT_EQ(prg_preference_value_set(9, "G", "bad type", "", 0, &seven), 0);

    // The results start at -1, a value no successful read here gives, so a 1 or a 0 afterwards
    // proves that the read wrote it. Integer 7 becomes toggle 1, integer 0 becomes toggle 0, and
    // toggle 1 becomes integer 1.
    VosT_Boolean b = -1;
    EXPECT_EQ(prg_preference_value_get(4, "G", "int", "", 0, &b), 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(prg_preference_value_get(4, "G", "zero", "", 0, &b), 1);
    EXPECT_EQ(b, 0);
    int32_t i = -1;
    EXPECT_EQ(prg_preference_value_get(2, "G", "toggle", "", 0, &i), 1);
    EXPECT_EQ(i, 1);
    double d = 0;
    EXPECT_EQ(prg_preference_value_get(3, "G", "int", "", 0, &d), 1);
    EXPECT_DOUBLE_EQ(d, 7.0);
    // Even the text "TRUE" is not interpreted, and numbers are not turned into text either.
    // Conversions stay among integers, toggles and reals.
    EXPECT_EQ(prg_preference_value_get(4, "G", "text", "", 0, &b), 0) << "a text is not a toggle";
    EXPECT_EQ(prg_preference_value_get(2, "G", "text", "", 0, &i), 0);
    char buf[PRGC_PREF_TEXT_SIZE];
    EXPECT_EQ(prg_preference_value_get(0, "G", "int", "", 0, buf), 0);

    // Environment attributes find a key in any group.
    EXPECT_EQ(prg_env_attr_value_get(2, "int", &i), 1);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(prg_env_attr_value_get(2, "no such", &i), 0);
    EXPECT_EQ(prg_preference_remove("G", "int"), 1);
    EXPECT_EQ(prg_env_attr_value_get(2, "int", &i), 0);
}

TEST_F(PrgPref, LongTextsNeverOverrunTheCallersBuffer) {
    std::string long_text(5000, 'x');
    prg_preference_value_set(0, "DCI", "device_import.default_assist_files", "", 0, long_text.c_str());
    // The 16 extra bytes are a guard zone filled with '#'. A full result has PRGC_PREF_TEXT_SIZE -
    // 1 characters with the terminator right behind them, so the first guard byte is at index
    // PRGC_PREF_TEXT_SIZE and must keep its '#'.
    char buf[PRGC_PREF_TEXT_SIZE + 16];
    std::memset(buf, '#', sizeof buf);
    ASSERT_EQ(prg_preference_value_get(0, "DCI", "device_import.default_assist_files", "", 0, buf), 1);
    EXPECT_EQ(std::strlen(buf), size_t{PRGC_PREF_TEXT_SIZE - 1});
    EXPECT_EQ(buf[PRGC_PREF_TEXT_SIZE], '#') << "nothing written past the documented size";

    // This variant is told the buffer size and cuts to it: 128 bytes hold 127 characters and the
    // terminator. The 4096 byte buffer is filled too, so the store keeps more of the 5000
    // characters than the smaller reads show.
    char small[128];
    ASSERT_EQ(prg_preference_text_get("DCI", "device_import.default_assist_files", small, sizeof small), 1);
    EXPECT_EQ(std::strlen(small), 127u);
    char big[4096];
    ASSERT_EQ(prg_preference_text_get("DCI", "device_import.default_assist_files", big, sizeof big), 1);
    EXPECT_EQ(std::strlen(big), 4095u);
}

TEST_F(PrgPref, DamagedFilesAreReportedAndNeverOverwritten) {
    // The three contents fail at different depths: the first is not JSON at all, the second is
    // valid JSON but no object at the top, the third has a number where a group should be.
    struct Case {
        const char *name, *content;
    } cases[] = {
        {"not JSON", "device_import.logging = 1\n"},
        {"a list", "[1, 2]"},
        {"a group that is not an object", "{\"DCI\": 3}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir_ / "damaged.json";
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file before it is loaded.
        std::ofstream(file) << c.content;
        Vos_Error_Records_Clear();
        EXPECT_EQ(prg_preferences_file_set(file.c_str()), 0);
        ASSERT_EQ(Vos_Error_Records_Count(), 1);
        EXPECT_STREQ(Vos_Error_Records_Get(0)->caption, "Preferences file cannot be read");
        EXPECT_EQ(prg_preferences_count(), 0);
        VosT_Boolean on = 1;
        EXPECT_EQ(prg_preference_value_set(4, "DCI", "device_import.logging", "", 0, &on), 1) << "memory still works";
        // After a failed load the write is refused although memory holds a new value. Writing
        // would replace the user's file with that single preference.
        EXPECT_EQ(prg_env_db_write(), 0);
        EXPECT_EQ(slurp(file), c.content);
    }
}

TEST_F(PrgPref, UnreadableEntriesAreSkippedAndKeptAsTheyWere) {
    fs::path file = dir_ / "prefs.json";
    // The first five entries are bare JSON values whose type follows from their form: true is a
    // toggle, 3 an integer, a string a text, an array a list, a number with a fraction a real. The
    // last two name their type but fail, one for an unknown type word, the other because
    // 99999999999 is above 2147483647, the largest int32_t.
    std::ofstream(file) << R"({"DCI": {
        "device_import.logging": true,
        "device_import.import_type": 3,
        "device_import.ebgp_topology": "full-mesh",
        "device_import.configs_dir": ["Cisco;/a;Yes"],
        "device_import.ia_atm_default_data_rate": 148608000.5,
        "device_import.broken": {"type": "colour", "value": "red"},
        "device_import.too_big": {"type": "integer", "value": 99999999999}
    }})";
    EXPECT_EQ(prg_preferences_file_set(file.c_str()), 1);
    // Seven entries less the two unreadable ones leave five. Each unreadable entry adds one error
    // record, but the load as a whole still succeeds, so the file may be written again.
    EXPECT_EQ(Vos_Error_Records_Count(), 2);
    EXPECT_EQ(prg_preferences_count(), 5);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.logging"), PRGC_PREF_TYPE_TOGGLE);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.import_type"), PRGC_PREF_TYPE_INTEGER);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.ebgp_topology"), PRGC_PREF_TYPE_STRING);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.configs_dir"), PRGC_PREF_TYPE_STRLIST);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.ia_atm_default_data_rate"), PRGC_PREF_TYPE_REAL);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.broken"), -1);

    ASSERT_EQ(prg_env_db_write(), 1);
    std::string out = slurp(file);
    EXPECT_NE(out.find("\"colour\""), std::string::npos) << "the entry nobody could read is not lost";
    EXPECT_NE(out.find("99999999999"), std::string::npos);

    // Setting an unreadable entry replaces it.
    int32_t n = 5;
    // The unreadable entry does not block its key: the new value is accepted and the type is then
    // known.
    EXPECT_EQ(prg_preference_value_set(2, "DCI", "device_import.too_big", "", 0, &n), 1);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.too_big"), PRGC_PREF_TYPE_INTEGER);
}
