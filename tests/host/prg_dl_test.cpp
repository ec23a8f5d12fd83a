/* Host module loading: loading by name from the module folder, symbols, the folder's listing. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "prg.h"
#include "prg_dl.h"

namespace {

// Loads host modules by plain name, looks up symbols in them and lists the module folder, checking
// what each step returns. A load gives a handle that goes to the symbol lookup and at last to
// unload; a refused name gives an empty handle and an error text. The folder comes from
// PELLARIN_MODULE_DIR unless the program has set another, so that variable must name a folder with
// built modules. The helper here copies a listing into strings and destroys the list, which must
// not be used afterwards.
std::vector<std::string> texts(PrgT_List *list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) out.push_back(static_cast<const char *>(prg_list_access(list, i)));
    prg_list_destroy(list, 1);
    return out;
}

} // namespace

TEST(PrgDl, LoadsAModuleByNameAndFindsItsSymbols) {
    PrgT_Dl_Shobj_Handle h = prg_dl_shobj_load("cisco_ios");
    ASSERT_TRUE(prg_dl_shobj_is_loaded(h)) << prg_dl_error_get();
    EXPECT_NE(h.serial, 0u);
    auto name = reinterpret_cast<const char *(*)(void)>(prg_dl_sym_get(h, "pellarin_support_module_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name(), "cisco_ios");
    EXPECT_EQ(prg_dl_sym_get(h, "no_such_symbol"), nullptr);
    PrgT_Dl_Shobj_Handle again = prg_dl_shobj_load("cisco_ios");
    EXPECT_NE(again.serial, h.serial) << "every load has its own handle";
    // Each load is paired with its own unload, as the two handles are separate.
    prg_dl_shobj_unload(again);
    prg_dl_shobj_unload(h);
}

TEST(PrgDl, NamesOutsideTheModuleFolderAndMissingModulesDoNotLoad) {
    for (const char *name :
         {"", ".", "..", "../modules/cisco_ios", "/usr/lib/cisco_ios", "sub\\cisco_ios", "no_such_module", "cisco_ios.so"}) {
        SCOPED_TRACE(name);
        PrgT_Dl_Shobj_Handle h = prg_dl_shobj_load(name);
        EXPECT_FALSE(prg_dl_shobj_is_loaded(h));
        EXPECT_EQ(h.lib, nullptr);
        EXPECT_EQ(h.serial, 0u);
        EXPECT_STRNE(prg_dl_error_get(), "");
    }
    EXPECT_FALSE(prg_dl_shobj_is_loaded(prg_dl_shobj_load(nullptr)));
    // An empty handle, as a failed load returns, may be passed to lookup and unload.
    PrgT_Dl_Shobj_Handle none = {nullptr, 0};
    EXPECT_EQ(prg_dl_sym_get(none, "pellarin_support_module_name"), nullptr);
    prg_dl_shobj_unload(none);
}

TEST(PrgDl, ListsModuleFilesWithoutSuffixInByteOrder) {
    std::vector<std::string> names = texts(prg_dl_shobj_names_get());
    for (const char *expected : {"arp_table_plugin", "cisco_catos", "cisco_ios", "cisco_pix", "cisco_rtr_plugin",
                                 "juniper_rtr_plugin", "route_table_plugin", "rpl_plugin"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end());
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The length test comes first because size() - 3 would wrap round for names shorter than three
    // characters.
    for (const std::string &n : names) EXPECT_FALSE(n.size() >= 3 && n.compare(n.size() - 3, 3, ".so") == 0) << n;
}

TEST(PrgDl, ModuleFolderIsTheAppsChoiceElseTheEnvironment) {
    const char *env = std::getenv("PELLARIN_MODULE_DIR");
    ASSERT_NE(env, nullptr) << "the test runs with the build's module folder in the environment";
    EXPECT_STREQ(prg_dl_module_dir_get(), env);
    prg_dl_module_dir_set("/nonexistent/modules");
    EXPECT_STREQ(prg_dl_module_dir_get(), "/nonexistent/modules");
    EXPECT_FALSE(prg_dl_shobj_is_loaded(prg_dl_shobj_load("cisco_ios")));
    EXPECT_TRUE(texts(prg_dl_shobj_names_get()).empty()) << "an unreadable folder lists nothing";
    // Null drops the app's choice. It holds for the whole process, so leaving it set would make
    // later loads fail.
    prg_dl_module_dir_set(nullptr);
    EXPECT_STREQ(prg_dl_module_dir_get(), env);
}
