/* Module start-up and plugin loading against real module folders, and the plugin record. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ets_swiz.h"
#include "import/rtr_plugin.h"
#include "import/rtr_plugin_internal.h"
#include "prg.h"
#include "prg_dl.h"
#include "vos.h"

namespace {

constexpr const char pool_name[] = "(RTR) RtrT_Router_Plugin_pmh";
constexpr const char string_category[] = "(RTR) RtrT_Router_Plugin string";

struct loaded_plugin {
    std::string name;
    int32_t vendor_index;
    std::string vendor_name;
    bool operator==(const loaded_plugin &) const = default;
};

std::ostream &operator<<(std::ostream &os, const loaded_plugin &p) {
    return os << "{" << p.name << ", " << p.vendor_index << ", " << p.vendor_name << "}";
}

std::vector<loaded_plugin> loaded_plugins() {
    std::vector<loaded_plugin> out;
    for (int32_t i = 0; i < prg_list_size(&rtr_plugin_list); ++i) {
        auto *p = static_cast<RtrT_Router_Plugin *>(prg_list_access(&rtr_plugin_list, i));
        out.push_back({p->name, p->vendor_index, p->vendor_name != nullptr ? p->vendor_name : ""});
    }
    return out;
}

std::vector<std::vector<std::string>> error_prints() {
    std::vector<std::vector<std::string>> out;
    for (int32_t i = 0; i < Vos_Error_Records_Count(); ++i) {
        const VosT_Error_Record *r = Vos_Error_Records_Get(i);
        out.push_back({std::to_string(r->code), r->caption, r->lines[0], r->lines[1], r->lines[2]});
    }
    return out;
}

int64_t live(const char *pool) {
    int64_t n = prg_mem_pool_live_count(pool);
    return n < 0 ? 0 : n;
}

class PluginStartup : public ::testing::Test {
protected:
    void SetUp() override {
        Vos_Error_Print_Quiet_Set(1);
        Vos_Error_Records_Clear();
        Ets_Swiz_Import_Options_Clear();
    }
    void TearDown() override {
        rtr_plugin_list_reset();
        prg_dl_module_dir_set(nullptr);
        Ets_Swiz_Import_Options_Clear();
        Vos_Error_Records_Clear();
        Vos_Error_Print_Quiet_Set(0);
        EXPECT_EQ(live(pool_name), 0);
        EXPECT_EQ(live(string_category), 0);
    }
    static void start(const std::string &scenario) {
        prg_dl_module_dir_set((std::string(PELLARIN_TEST_PLUGIN_DIR) + "/" + scenario).c_str());
        pellarin_ets_init();
    }
};

} // namespace

TEST_F(PluginStartup, LoadsCiscoAndJuniperPluginsAndRegistersTheImportOption) {
    start("ok");
    EXPECT_EQ(loaded_plugins(),
              (std::vector<loaded_plugin>{{"cisco", 0, "cisco_rtr_plugin"}, {"juniper", 1, "juniper_rtr_plugin"}}));
    EXPECT_EQ(rtr_cisco_plugin_index, 0);
    EXPECT_EQ(rtr_juniper_plugin_index, 1);
    for (int32_t i = 0; i < prg_list_size(&rtr_plugin_list); ++i) {
        auto *p = static_cast<RtrT_Router_Plugin *>(prg_list_access(&rtr_plugin_list, i));
        EXPECT_EQ(p->status, 8);
        EXPECT_TRUE(prg_dl_shobj_is_loaded(p->shobj_handle));
        EXPECT_NE(p->selection_ptr, nullptr);
        EXPECT_STREQ(p->options_str, "<no options set yet>");
    }
    EXPECT_TRUE(error_prints().empty());
    ASSERT_EQ(Ets_Swiz_Import_Options_Count(), 1) << "nothing else is registered at start-up";
    EXPECT_STREQ(Ets_Swiz_Import_Option_Name_Get(0), "Import from Device Configurations");
    EXPECT_TRUE(Ets_Swiz_Import_Option_Invoke("Import from Device Configurations"));
}

TEST_F(PluginStartup, MissingCiscoSupportModuleLeavesTheCiscoPluginOutWithItsErrorPrint) {
    struct row {
        const char *scenario;
        const char *line2;
    };
    const row rows[] = {
        {"missing_ios", "Cisco IOS lbrary needed for Cisco plugin is not available."},
        {"missing_catos", "Cisco CatOS lbrary needed for Cisco plugin is not available."},
        {"missing_pix", "Cisco PIX lbrary needed for Cisco plugin is not available."},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.scenario);
        Vos_Error_Records_Clear();
        start(r.scenario);
        EXPECT_EQ(error_prints(),
                  (std::vector<std::vector<std::string>>{
                      {"3", "Device Configuration Import", "Attempting to load Cisco plugin failed.", r.line2, ""}}));
        EXPECT_EQ(loaded_plugins(), (std::vector<loaded_plugin>{{"juniper", 1, "juniper_rtr_plugin"}}));
        EXPECT_EQ(rtr_cisco_plugin_index, -1);
        EXPECT_EQ(rtr_juniper_plugin_index, 0);
        EXPECT_EQ(live(pool_name), 1) << "the refused record is destroyed";
        EXPECT_EQ(Ets_Swiz_Import_Options_Count(), 1);
    }
}

TEST_F(PluginStartup, PluginsThatDoNotLoadAreLeftOutAndOnlyAMissingInitIsReported) {
    start("failures");
    // broken: no initialisation function; misnamed: exports it under another name;
    // garbage: not a module; refuse: its initialisation returns 3.
    EXPECT_EQ(error_prints(),
              (std::vector<std::vector<std::string>>{
                  {"3", "Device Configuration Import", "Attempting to load the import plugin (broken_rtr_plugin), but",
                   "the plugin does not contain the needed initialization",
                   "function (broken_rtr_plugin_init). This plugin will not be loaded."},
                  {"3", "Device Configuration Import", "Attempting to load the import plugin (misnamed_rtr_plugin), but",
                   "the plugin does not contain the needed initialization",
                   "function (misnamed_rtr_plugin_init). This plugin will not be loaded."}}));
    EXPECT_EQ(loaded_plugins(), (std::vector<loaded_plugin>{{"juniper", 1, "juniper_rtr_plugin"}}));
    EXPECT_EQ(rtr_cisco_plugin_index, -1);
    EXPECT_EQ(rtr_juniper_plugin_index, 0);
    // Only the loaded plugin's record and its three texts remain: the refused plugin's vendor
    // name, set during its initialisation, went with its record.
    EXPECT_EQ(live(pool_name), 1);
    EXPECT_EQ(live(string_category), 3);
}

TEST_F(PluginStartup, TwoPluginsOfOneVendorAreBothKeptAndTheIndexNamesTheLaterOne) {
    start("two_cisco");
    EXPECT_EQ(loaded_plugins(),
              (std::vector<loaded_plugin>{{"acisco", 0, "acisco_rtr_plugin"}, {"bcisco", 0, "bcisco_rtr_plugin"}}));
    EXPECT_EQ(rtr_cisco_plugin_index, 1);
    EXPECT_EQ(rtr_juniper_plugin_index, -1);
}

TEST_F(PluginStartup, ModuleNameRulesAndVendorIndexes) {
    // "_rtr_plugin" alone and "q_RTR_PLUGIN" are not plugin names; "q_rtr_plugin" names plugin
    // "q"; a name with neither vendor word counts as Cisco and, loaded last, takes the index.
    start("names");
    EXPECT_EQ(loaded_plugins(),
              (std::vector<loaded_plugin>{
                  {"ciscojuniper", 0, "ciscojuniper_rtr_plugin"}, {"q", 0, "q_rtr_plugin"}, {"zother", 0, "zother_rtr_plugin"}}));
    EXPECT_EQ(rtr_cisco_plugin_index, 2);
    EXPECT_EQ(rtr_juniper_plugin_index, -1);
    EXPECT_TRUE(error_prints().empty());
}

TEST_F(PluginStartup, PluginNamedForBothVendorsNeedsTheCiscoSupportModules) {
    start("both_vendors_no_support");
    EXPECT_EQ(error_prints(), (std::vector<std::vector<std::string>>{
                                  {"3", "Device Configuration Import", "Attempting to load Cisco plugin failed.",
                                   "Cisco IOS lbrary needed for Cisco plugin is not available.", ""}}));
    EXPECT_TRUE(loaded_plugins().empty());
    EXPECT_EQ(rtr_cisco_plugin_index, -1);
    EXPECT_EQ(rtr_juniper_plugin_index, -1);
    EXPECT_EQ(Ets_Swiz_Import_Options_Count(), 1) << "the option is registered without plugins too";
}

TEST_F(PluginStartup, StartingTwiceKeepsOnePluginPerModuleAndOneOption) {
    start("ok");
    start("ok");
    EXPECT_EQ(loaded_plugins().size(), 2u);
    EXPECT_EQ(rtr_juniper_plugin_index, 1);
    EXPECT_EQ(Ets_Swiz_Import_Options_Count(), 1);
    EXPECT_EQ(live(pool_name), 2);
}

TEST_F(PluginStartup, LoadRefusesNamesWithoutAPluginNameOrTooLongAndMissingModulesSilently) {
    prg_dl_module_dir_set((std::string(PELLARIN_TEST_PLUGIN_DIR) + "/ok").c_str());
    PrgT_List list;
    prg_list_init(&list);
    const std::string too_long = std::string(245, 'x').append("_rtr_plugin");
    for (const char *name : {"_rtr_plugin", "", too_long.c_str(), "absent_rtr_plugin"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rtr_plugin_load(&list, name), nullptr);
    }
    EXPECT_EQ(rtr_plugin_load(nullptr, "juniper_rtr_plugin"), nullptr);
    EXPECT_EQ(prg_list_size(&list), 0);
    EXPECT_TRUE(error_prints().empty());
    EXPECT_EQ(live(pool_name), 0);
}

TEST(PluginRecord, CreateSetsOnlyTheOptionsTextAndDestroyReleasesEverything) {
    int64_t before = live(pool_name), strings_before = live(string_category);
    RtrT_Router_Plugin *p = Rtr_Plugin_Create();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(live(pool_name), before + 1);
    EXPECT_STREQ(Rtr_Plugin_Options_Get(p), "<no options set yet>");
    EXPECT_EQ(Rtr_Plugin_Options_Get(p), p->options_str) << "the member itself, not a copy";
    RtrT_Router_Plugin zero;
    std::memset(&zero, 0, sizeof zero);
    zero.options_str = p->options_str;
    EXPECT_EQ(std::memcmp(p, &zero, sizeof zero), 0) << "every other member is zero";
    Rtr_Plugin_Name_Set(p, "cisco");
    Rtr_Plugin_Vendor_Name_Set(p, "Cisco Systems");
    EXPECT_EQ(live(string_category), strings_before + 3);
    Rtr_Plugin_Destroy(p);
    Rtr_Plugin_Destroy(nullptr);
    EXPECT_EQ(live(pool_name), before);
    EXPECT_EQ(live(string_category), strings_before);
}

TEST(PluginRecord, TextSettersReplaceUnlessEqual) {
    using setter = void (*)(RtrT_Router_Plugin *, const char *) noexcept;
    struct row {
        const char *name;
        setter set;
        char *RtrT_Router_Plugin::*member;
    };
    const row rows[] = {
        {"name", Rtr_Plugin_Name_Set, &RtrT_Router_Plugin::name},
        {"vendor_name", Rtr_Plugin_Vendor_Name_Set, &RtrT_Router_Plugin::vendor_name},
        {"options_str", Rtr_Plugin_Options_Set, &RtrT_Router_Plugin::options_str},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        RtrT_Router_Plugin *p = Rtr_Plugin_Create();
        r.set(p, "/configs/east");
        char *held = p->*r.member;
        EXPECT_STREQ(held, "/configs/east");
        r.set(p, "/configs/east");
        EXPECT_EQ(p->*r.member, held) << "an equal text is not reallocated";
        r.set(p, held);
        EXPECT_EQ(p->*r.member, held) << "setting the member's own text is harmless";
        r.set(p, "/configs/EAST");
        EXPECT_STREQ(p->*r.member, "/configs/EAST") << "the compare is case-sensitive";
        r.set(p, nullptr);
        EXPECT_STREQ(p->*r.member, "/configs/EAST") << "a NULL text changes nothing";
        r.set(nullptr, "x");
        Rtr_Plugin_Destroy(p);
    }
    EXPECT_EQ(Rtr_Plugin_Options_Get(nullptr), nullptr);
}

TEST(PluginRecord, StringAllocGivesLengthPlusOneZeroedBytesFromTheCategory) {
    int64_t before = live(string_category);
    char *s = rtr_plugin_string_alloc(5);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(prg_mem_size(s), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i], '\0');
    EXPECT_EQ(live(string_category), before + 1);
    prg_mem_free(s);
    EXPECT_EQ(live(string_category), before);
}

TEST(ObjidText, DecimalTextWithoutGroupCommas) {
    struct row {
        int64_t id;
        const char *text;
    };
    const row rows[] = {{0, "0"},
                        {999, "999"},
                        {1000, "1000"},
                        {1234567, "1234567"},
                        {-9876543210LL, "-9876543210"},
                        {INT64_MAX, "9223372036854775807"},
                        {INT64_MIN, "-9223372036854775808"}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        char buf[64];
        Rtr_Str_From_Objid(r.id, sizeof buf, buf);
        EXPECT_STREQ(buf, r.text);
        EXPECT_STREQ(Rtr_Objid_To_Str(r.id), r.text);
    }
}

TEST(ObjidText, SmallBufferIsNotOverrunAndToStrReusesOneBuffer) {
    char buf[8];
    std::memset(buf, 'z', sizeof buf);
    Rtr_Str_From_Objid(123456789, 4, buf);
    EXPECT_LT(std::strlen(buf), 4u);
    EXPECT_EQ(buf[4], 'z');
    Rtr_Str_From_Objid(5, 0, nullptr); // nothing to write into
    char *first = Rtr_Objid_To_Str(42);
    char *second = Rtr_Objid_To_Str(77);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "77");
}
