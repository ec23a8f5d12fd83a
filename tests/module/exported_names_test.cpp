/* Every function a plugin or the host may call by name is exported by the module: the module is
 * opened as the host opens it and each name of exported_names.txt (one a line) is looked up. */
#include <dlfcn.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> listed_names() {
    std::vector<std::string> names;
    std::ifstream in(PELLARIN_EXPORTED_NAMES);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

TEST(ModuleExports, EveryListedNameIsExported) {
    const std::vector<std::string> names = listed_names();
    ASSERT_GT(names.size(), 2000u) << "the list of names was not read";
    const std::string path = std::string(PELLARIN_TEST_MODULE_DIR).append("/pellarin.gui64.i0.ets.so");
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    std::vector<std::string> missing;
    for (const std::string &name : names)
        if (!dlsym(module, name.c_str())) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " names not exported, first: " << missing.front();
    // A name that is no function of the module is not found (the lookup is not vacuous).
    EXPECT_EQ(dlsym(module, "Rtr_No_Such_Function"), nullptr);
    dlclose(module);
}

} // namespace
