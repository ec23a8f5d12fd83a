/* The built Cisco and Juniper plugin modules, loaded as the module loads them, on a sample network
 * that mixes IOS and JunOS configurations in one folder handed to both plugins. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "common/records/plugin_records.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "prg.h"
#include "prg_dl.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

namespace fs = std::filesystem;

namespace {

struct LoadedPlugin {
    PrgT_Dl_Shobj_Handle handle{};
    RtrT_Router_Plugin *plugin = nullptr;

    explicit LoadedPlugin(const char *name) {
        handle = prg_dl_shobj_load((std::string(name) + "_rtr_plugin").c_str());
        if (!prg_dl_shobj_is_loaded(handle)) {
            ADD_FAILURE() << "cannot load " << name << ": " << prg_dl_error_get();
            return;
        }
        auto init =
            reinterpret_cast<RtrT_Plugin_Init_Proc>(prg_dl_sym_get(handle, (std::string(name) + "_rtr_plugin_init").c_str()));
        plugin = Rtr_Plugin_Create();
        Rtr_Plugin_Name_Set(plugin, name);
        if (init == nullptr || init(plugin) != RTRC_PLUGIN_INIT_OK) {
            ADD_FAILURE() << name << " refused";
            return;
        }
    }
    ~LoadedPlugin() {
        if (plugin != nullptr) {
            if (plugin->selection_ptr != nullptr) {
                prg_list_destroy(plugin->selection_ptr->files, 1);
                prg_mem_free(plugin->selection_ptr);
            }
            Rtr_Plugin_Destroy(plugin);
        }
        /* Left loaded, as the module leaves its plugins: what a plugin keeps between runs stays
         * reachable. */
    }

    /* Hands over the table, pre-parses and parses every state; returns the host names of the
     * devices built. Releases the devices, the states and the table as a run does. */
    std::set<std::string> import(PrgT_List *table) {
        std::set<std::string> names;
        plugin->dir_table_proc(plugin, table);
        int32_t cancel = 0;
        PrgT_String_Hash_Table *states = plugin->preparse_proc(plugin, &cancel);
        PrgT_List *items = prg_string_hash_table_items_get(states);
        for (int32_t i = 0; i < prg_list_size(items); ++i) {
            auto *state = static_cast<RtrT_Preparser_State *>(prg_list_access(items, i));
            char scratch[RTRC_PLUGIN_PARSE_SCRATCH_SIZE];
            RtrT_Device *device = plugin->parse_proc(state, scratch);
            EXPECT_NE(device, nullptr) << state->file_name;
            if (device == nullptr) continue;
            EXPECT_STREQ(Rtr_Device_Hostname_Get(device), state->device_key);
            EXPECT_GT(Rtr_Description_Num_Interfaces_Get(Rtr_Device_Router_Get(device)), 0) << state->file_name;
            names.insert(Rtr_Device_Hostname_Get(device));
            rtrrec::release_device(device);
        }
        prg_list_destroy(items, 0);
        prg_string_hash_table_free_proc(states, Rtr_Preparser_State_Destroy_Void);
        return names;
    }
};

} // namespace

TEST(PluginModules, MixedFolderSplitsBetweenBothPlugins) {
    SHARED_DATA_DIR(dir, "samples/example-mixed-junos/configs");
    const pool_balance_check balance(pool_balance_scope::pools_only);
    {
        LoadedPlugin cisco("cisco"), juniper("juniper");
        ASSERT_NE(cisco.plugin, nullptr);
        ASSERT_NE(juniper.plugin, nullptr);
        PrgT_List *table = prg_list_create();
        rtr_config_dir_table_add_entry(table, 0, RTRC_DIR_VENDOR_BOTH, dir.c_str(), 0);
        std::set<std::string> ios = cisco.import(table);
        std::set<std::string> junos = juniper.import(table);
        prg_list_destroy(table, 1);
        EXPECT_EQ(ios.size(), 12u);
        EXPECT_EQ(junos, (std::set<std::string>{"as1border1", "as1border2"}));
        for (const std::string &name : junos) EXPECT_EQ(ios.count(name), 0u) << name;
    }
    balance.check();
}
