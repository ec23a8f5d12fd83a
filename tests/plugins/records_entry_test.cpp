/* The entry-point bodies the stand-in plugins share: directory table kept by copy, pre-parse of a
 * folder (own language in folders shared by both plugins, any configuration in the plugin's own
 * folders, explicit file lists), files passed over into the summary, duplicates, parse with the
 * file's malformed statements posted once each. */
#include "common/entry/parse_ahead.h"
#include "common/entry/plugin_entry.h"
#include "common/ir/config_ir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "ets_msg.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "import/rtr_summary.h"
#include "prg.h"
#include "support/messages.h"

namespace fs = std::filesystem;
using rtrrec::PluginVendor;

namespace {

const char kIosR1[] = "hostname r1\ninterface Ethernet0\n ip address 10.1.1.1 255.255.255.0\n!\nend\n";
const char kIosR3[] = "hostname r3\ninterface Ethernet0\n ip address 10.1.3.1 255.255.255.0\n!\nend\n";
const char kIosBad[] = "hostname r9\n"
                       "interface Ethernet0\n"
                       " ip address 10.1.1.300 255.255.255.0\n"
                       " ip address 10.1.1.400 255.255.255.0\n"
                       " mtu 12\n"
                       "!\nend\n";
const char kJunos[] = "set system host-name j1\nset interfaces ge-0/0/0 unit 0 family inet address 10.2.0.1/24\n";

class PluginEntry : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("plugin_entry_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        write("r1.cfg", kIosR1);
        write("r1-copy.cfg", kIosR1);
        write("sub/r3.cfg", kIosR3);
        write("bad.cfg", kIosBad);
        write("j1.conf", kJunos);
        write("notes.txt", "Remember to back up the routers on Friday.\nThanks.\n");
        write("empty.cfg", "");
        write("image.bin", std::string("\x7f"
                                       "ELF\x02\x01\x01\x00\x00\x00\x00\x00",
                                       12) +
                               std::string(200, '\0'));
        plugin_ = Rtr_Plugin_Create();
        selection_.files = prg_list_create();
        plugin_->selection_ptr = &selection_;
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
        Ets_Msg_Entries_Clear();
        before_pools_ = prg_mem_pools_live_total();
    }

    void TearDown() override {
        rtrrec::plugin_release(plugin_);
        prg_list_destroy(selection_.files, 1);
        Rtr_Plugin_Destroy(plugin_);
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary_);
        Ets_Msg_Entries_Clear();
        fs::remove_all(dir_);
    }

    void write(const char *name, const std::string &text) { std::ofstream(dir_ / name, std::ios::binary) << text; }

    std::string path(const char *name) const { return (dir_ / name).string(); }

    /* Hands over a table of one row and frees the run's table at once, as the run does later. */
    void hand_over_row(int32_t vendor, bool subfolders) {
        PrgT_List *table = prg_list_create();
        rtr_config_dir_table_add_entry(table, 0, vendor, dir_.c_str(), subfolders ? 1 : 0);
        rtrrec::plugin_dir_table(plugin_, table);
        prg_list_destroy(table, 1);
    }

    /* Pre-parses and returns the keys and files of the states; releases the table and its states
     * as an import run does at the end of its file loop. */
    std::map<std::string, std::string> preparse(PluginVendor vendor) {
        int32_t cancel = 0;
        PrgT_String_Hash_Table *table = rtrrec::plugin_preparse(plugin_, vendor, &cancel);
        EXPECT_EQ(cancel, 0);
        std::map<std::string, std::string> out;
        PrgT_List *states = prg_string_hash_table_items_get(table);
        for (int32_t i = 0; i < prg_list_size(states); ++i) {
            auto *state = static_cast<RtrT_Preparser_State *>(prg_list_access(states, i));
            out[state->device_key] = state->file_name;
        }
        prg_list_destroy(states, 0);
        prg_string_hash_table_free_proc(table, Rtr_Preparser_State_Destroy_Void);
        return out;
    }

    /* Skipped files of the summary by base name: the parser's reason, or -1 for a duplicate. */
    std::map<std::string, int32_t> skipped(PluginVendor vendor) const {
        std::map<std::string, int32_t> out;
        for (int32_t i = 0; i < prg_list_size(summary_->skipped_files); ++i) {
            auto *f = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary_->skipped_files, i));
            const std::string name = fs::path(f->name).filename().string();
            if (f->duplicate) out[name] = -1;
            else out[name] = vendor == PluginVendor::cisco ? f->cisco_reason : f->juniper_reason;
        }
        return out;
    }

    fs::path dir_;
    RtrT_Router_Plugin *plugin_ = nullptr;
    RtrT_Plugin_File_Selection selection_{};
    RtrT_Summary *summary_ = nullptr;
    int64_t before_pools_ = 0;
};

} // namespace

// A folder both plugins read: each takes the configurations in its own language; the other files
// go to the summary with the parser's reason; of two files with one host name the second is a
// duplicate; subfolders only when the row asks for them.
TEST_F(PluginEntry, SharedFolderOwnLanguageOnly) {
    hand_over_row(RTRC_DIR_VENDOR_BOTH, true);
    std::map<std::string, std::string> cisco = preparse(PluginVendor::cisco);
    ASSERT_EQ(cisco.size(), 3u);
    EXPECT_EQ(cisco.count("r1"), 1u);
    EXPECT_EQ(cisco["r3"], path("sub/r3.cfg"));
    EXPECT_EQ(cisco["r9"], path("bad.cfg"));
    std::map<std::string, int32_t> skips = skipped(PluginVendor::cisco);
    const std::string dup = cisco["r1"] == path("r1.cfg") ? "r1-copy.cfg" : "r1.cfg";
    EXPECT_EQ(skips, (std::map<std::string, int32_t>{{dup, -1},
                                                     {"j1.conf", RTRC_SUMMARY_SKIP_OTHER_VENDOR},
                                                     {"notes.txt", RTRC_SUMMARY_SKIP_NOT_CONFIGURATION},
                                                     {"empty.cfg", RTRC_SUMMARY_SKIP_NO_CONFIGURATION},
                                                     {"image.bin", 2}}));

    /* The table was consumed: without a new one the next pre-parse finds nothing. */
    EXPECT_TRUE(preparse(PluginVendor::cisco).empty());

    hand_over_row(RTRC_DIR_VENDOR_BOTH, false);
    std::map<std::string, std::string> juniper = preparse(PluginVendor::juniper);
    EXPECT_EQ(juniper, (std::map<std::string, std::string>{{"j1", path("j1.conf")}}));

    /* Both parsers read the same folder: a file both passed over is one entry with both reasons;
     * a file only one passed over was read by the other. */
    EXPECT_STREQ(summary_->cisco_dir, dir_.c_str());
    EXPECT_STREQ(summary_->juniper_dir, dir_.c_str());
    std::map<std::string, std::pair<int, int>> flags;
    for (int32_t i = 0; i < prg_list_size(summary_->skipped_files); ++i) {
        auto *f = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary_->skipped_files, i));
        flags[fs::path(f->name).filename().string()] = {f->cisco_skipped, f->juniper_skipped};
    }
    EXPECT_EQ(flags["notes.txt"], std::make_pair(1, 1));
    EXPECT_EQ(flags["j1.conf"], std::make_pair(1, 0));
    EXPECT_EQ(flags["bad.cfg"], std::make_pair(0, 1));
}

// A folder of the plugin's own vendor: the configurations in its own languages are taken, one in
// the other vendor's is not (it is no device of this vendor); a row of the other vendor is not read.
TEST_F(PluginEntry, OwnFolderTakesItsOwnLanguagesOnly) {
    hand_over_row(RTRC_DIR_VENDOR_JUNIPER, false);
    EXPECT_TRUE(preparse(PluginVendor::cisco).empty());
    hand_over_row(RTRC_DIR_VENDOR_JUNIPER, false);
    std::map<std::string, std::string> juniper = preparse(PluginVendor::juniper);
    std::set<std::string> keys;
    for (const auto &[key, file] : juniper) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"j1"}));
}

// Explicit files replace the directory table and are consumed with it.
TEST_F(PluginEntry, ExplicitFilesConsumed) {
    hand_over_row(RTRC_DIR_VENDOR_CISCO, true);
    selection_.explicit_files = 1;
    prg_list_insert(selection_.files, prg_string_copy(path("j1.conf").c_str()), PRGC_LISTPOS_HEAD);
    prg_list_insert(selection_.files, prg_string_copy(path("missing.cfg").c_str()), PRGC_LISTPOS_HEAD);
    std::map<std::string, std::string> states = preparse(PluginVendor::cisco);
    EXPECT_EQ(states, (std::map<std::string, std::string>{{"j1", path("j1.conf")}}));
    EXPECT_EQ(skipped(PluginVendor::cisco), (std::map<std::string, int32_t>{{"missing.cfg", 1}}));
    EXPECT_EQ(selection_.explicit_files, 0);
    EXPECT_EQ(prg_list_size(selection_.files), 0);
    EXPECT_TRUE(preparse(PluginVendor::cisco).empty());
}

// Parse builds the device of the state's file, posts each malformed statement of the file once
// and lists the file in the run's summary as stating no version; a state whose file is gone or
// is no configuration gives no device, and the plugin releases it later (the run does not).
TEST_F(PluginEntry, ParsePostsIssuesOnce) {
    const int64_t general_before = prg_mem_general_live_count();
    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    state->file_name = prg_string_copy(path("bad.cfg").c_str());
    RtrT_Device *device = rtrrec::plugin_parse(state);
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "r9");
    EXPECT_STREQ(Rtr_Device_Source_File_Get(device), path("bad.cfg").c_str());
    const std::string heading = "Skipped a malformed statement in file (" + path("bad.cfg") + ")";
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing(heading.c_str()), 2); /* bad address (twice), bad MTU */
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("The statement occurs 2 times, on lines 3-4."), 1);
    rtrrec::release_device(device);
    /* The file states no OS version: the run's summary lists it, in texts of its own. */
    ASSERT_EQ(prg_list_size(summary_->no_version_devices), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(summary_->no_version_devices, 0)), path("bad.cfg").c_str());
    prg_list_destroy(summary_->no_version_devices, 1);
    summary_->no_version_devices = nullptr;

    for (const char *name : {"notes.txt", "image.bin", "missing.cfg"}) {
        SCOPED_TRACE(name);
        prg_mem_free(state->file_name);
        state->file_name = prg_string_copy(path(name).c_str());
        EXPECT_EQ(rtrrec::plugin_parse(state), nullptr);
    }
    EXPECT_EQ(rtrrec::plugin_parse(nullptr), nullptr);
    Rtr_Preparser_State_Destroy(state); /* the run releases a state whose parse gave no device */
    /* The summary keeps each report for its list of statements reported: the bad address
     * (its two lines in one entry) and the bad MTU. */
    EXPECT_EQ(prg_list_size(summary_->statement_reports), 2);
    prg_list_destroy(summary_->statement_reports, 1);
    summary_->statement_reports = nullptr;
    EXPECT_EQ(prg_mem_pools_live_total(), before_pools_);
    EXPECT_EQ(prg_mem_general_live_count(), general_before);
}

// A file loop that ends early (a cancel) leaves files read ahead: a later pre-parse, of either
// plugin, drops them, so that a file changed since is read anew and not taken from the old pool.
TEST_F(PluginEntry, FilesReadAheadDoNotOutliveTheirLoop) {
    hand_over_row(RTRC_DIR_VENDOR_JUNIPER, false);
    int32_t cancel = 0;
    PrgT_String_Hash_Table *left = rtrrec::plugin_preparse(plugin_, PluginVendor::juniper, &cancel);
    prg_string_hash_table_free_proc(left, Rtr_Preparser_State_Destroy_Void); /* no file parsed */
    /* Time for the workers to read the files before one changes. */
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    write("bad.cfg", "hostname r9-changed\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\n!\nend\n");
    selection_.explicit_files = 1;
    prg_list_insert(selection_.files, prg_string_copy(path("j1.conf").c_str()), PRGC_LISTPOS_HEAD);
    EXPECT_EQ(preparse(PluginVendor::cisco).size(), 1u);
    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    state->file_name = prg_string_copy(path("bad.cfg").c_str());
    RtrT_Device *device = rtrrec::plugin_parse(state);
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "r9-changed");
    rtrrec::release_device(device);
    Rtr_Preparser_State_Destroy(state);
}

// Files are read and parsed ahead on worker threads: whatever order the run asks for the states'
// files in (the pre-parse order, reversed, some skipped and asked later), each parse gives the
// device and the messages of reading that file alone, and the pre-parse gives the states and the
// summary of reading the files one by one.
TEST_F(PluginEntry, ParseAheadSameAsOneByOne) {
    for (int i = 0; i < 12; ++i)
        write(("r" + std::to_string(20 + i) + ".cfg").c_str(),
              "hostname r" + std::to_string(20 + i) + "\ninterface Ethernet0\n ip address 10.9." + std::to_string(i) +
                  ".1 255.255.255.0\n mtu " + std::to_string(i) + "\n!\nend\n");
    struct Outcome {
        std::vector<std::string> states;  /* key=file, in the table's order */
        std::vector<std::string> skipped; /* the summary's passed-over files, in order */
        std::vector<std::string> parsed;  /* per parse: host name and the messages it posted */
        bool operator==(const Outcome &) const = default;
    };
    enum class Order { table, reversed, odd_first };
    auto fresh_summary = [&] {
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary_);
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
    };
    auto run = [&](const char *threads, Order order) {
        setenv(rtrrec::kParseThreadsVariable, threads, 1);
        fresh_summary();
        hand_over_row(RTRC_DIR_VENDOR_CISCO, true);
        int32_t cancel = 0;
        PrgT_String_Hash_Table *table = rtrrec::plugin_preparse(plugin_, PluginVendor::cisco, &cancel);
        Outcome out;
        std::vector<RtrT_Preparser_State *> states;
        PrgT_List *items = prg_string_hash_table_items_get(table);
        for (int32_t i = 0; i < prg_list_size(items); ++i) {
            auto *state = static_cast<RtrT_Preparser_State *>(prg_list_access(items, i));
            out.states.push_back(std::string(state->device_key) + "=" + state->file_name);
            states.push_back(state);
        }
        prg_list_destroy(items, 0);
        for (int32_t i = 0; i < prg_list_size(summary_->skipped_files); ++i) {
            auto *f = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary_->skipped_files, i));
            out.skipped.push_back(std::string(f->name) + (f->duplicate ? " duplicate" : " " + std::to_string(f->cisco_reason)));
        }
        std::vector<RtrT_Preparser_State *> asked = states;
        if (order == Order::reversed) std::reverse(asked.begin(), asked.end());
        if (order == Order::odd_first)
            std::stable_partition(asked.begin(), asked.end(), [&](RtrT_Preparser_State *s) {
                return (std::find(states.begin(), states.end(), s) - states.begin()) % 2 == 1;
            });
        std::map<RtrT_Preparser_State *, std::string> by_state;
        for (RtrT_Preparser_State *state : asked) {
            Ets_Msg_Entries_Clear();
            RtrT_Device *device = rtrrec::plugin_parse(state);
            std::string text = device != nullptr ? Rtr_Device_Hostname_Get(device) : "(none)";
            for (const std::string &m : message_entries()) text += "\n" + m;
            by_state[state] = text;
            rtrrec::release_device(device);
        }
        for (RtrT_Preparser_State *state : states) out.parsed.push_back(by_state[state]);
        prg_string_hash_table_free_proc(table, Rtr_Preparser_State_Destroy_Void);
        unsetenv(rtrrec::kParseThreadsVariable);
        return out;
    };
    const Outcome one = run("1", Order::table);
    ASSERT_GE(one.states.size(), 14u);
    EXPECT_FALSE(one.skipped.empty());
    for (const char *threads : {"2", "5"})
        for (Order order : {Order::table, Order::reversed, Order::odd_first}) {
            SCOPED_TRACE(std::string(threads) + " threads, order " + std::to_string(static_cast<int>(order)));
            EXPECT_TRUE(run(threads, order) == one);
        }
    fresh_summary();
    EXPECT_EQ(prg_mem_pools_live_total(), before_pools_);
}
