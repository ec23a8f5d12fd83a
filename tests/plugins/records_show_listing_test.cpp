/* Saved listings kept by the pre-parse and put into a parsed device: HSRP status into the
 * description's operational records, "show version" into system information and the serial-number
 * table, routes through the route-table support module into the forwarding-table file, and the
 * reports of listings that cannot be used. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/entry/plugin_entry.h"
#include "common/ir/config_ir.h"
#include "common/records/show_listing.h"
#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "dci_import.h"
#include "import/rtr_options.h"
#include "import/rtr_preparse.h"
#include "mgmt/rtr_edm_common.h"
#include "network/rtr_cdp.h"
#include "network/rtr_network_run_services.h"
#include "routing/rtr_igp_records.h"
#include "support/messages.h"
#include "support/pool_balance.h"

namespace fs = std::filesystem;

namespace {

using rtrrec::PluginVendor;

// The listings in the tests lean on these lines. The host name core.lab goes with the device key
// core_lab, its dot turned into an underscore. GigabitEthernet0/0 supplies the address behind
// "Active router is local", and Serial0/0 is the interface a listing tracks as Se0/0. Vlan77 has
// to stay absent, because a test expects its group to be left out and reported.
const char *kConfig = "hostname core.lab\n"
                      "interface GigabitEthernet0/0\n"
                      " ip address 10.0.0.1 255.255.255.0\n"
                      "interface Serial0/0\n"
                      " ip address 10.1.0.1 255.255.255.252\n"
                      "end\n";

// The cisco listing store is started in SetUp and released in TearDown; in between a test works on
// it through parse_with, which keeps the listings, matches them with device keys and applies them
// to a device built from the configuration. The results lie partly on that device and partly in
// tables reached without one (serial numbers, CDP neighbours), so both kinds have to be cleared
// between tests.
class ShowListingTest : public PoolBalanceTest {
protected:
    // The listing store is started after the base class's SetUp and released before its TearDown,
    // so what a test keeps in it begins and ends between the two base calls.
    void SetUp() override {
        rdv_default_values_init();
        // Several tests compare the complete message list, so an entry left by an earlier test in
        // the same process would make them fail.
        Ets_Msg_Entries_Clear();
        PoolBalanceTest::SetUp();
        rtrrec::listings_start(PluginVendor::cisco);
    }
    // Takes the results down in the reverse direction of SetUp, the base class last. A test that
    // has already released its device sets device_ to null first, so release_device is called with
    // null here in that case.
    void TearDown() override {
        rtrrec::release_device(device_);
        rtrrec::listings_release(PluginVendor::cisco);
        // The serial-number table is not reached through the device. If it stayed, the test that
        // expects no such table after unusable listings would find the one filled by the "show
        // version" test.
        Rtr_CDP_Neighbors_Serial_Hash_Destroy();
        PoolBalanceTest::TearDown();
    }
    /* Keeps the captures of `text` read from `file`, matches them with a pre-parse of core.lab
     * alone and builds core.lab's device with them. */
    /* Or with a pre-parse of the devices `keys` and the configuration `config`. */
    /* `read_with`: the file was handed with a configuration of a reimport. */
    RtrT_Device *parse_with(const std::string &text, const char *file = "/saved/core.log",
                            const std::vector<std::string> &keys = {"core_lab"}, const std::string &config = kConfig,
                            bool read_with = false) {
        // The file name is handed over twice: listings_find takes it along with the text, as a
        // capture without a prompt can be named by its file, and listings_keep stores it with what
        // was found, for the reports and the device's record of files.
        rtrrec::listings_keep(PluginVendor::cisco, rtrrec::listings_find(text, file, PluginVendor::cisco, false), file,
                              read_with);
        // Stands in for the result of a pre-parse: one state for each device key. The keys decide
        // which devices count as imported when the listings are matched, whatever the
        // configuration text says.
        PrgT_String_Hash_Table *table = prg_string_hash_table_create(8, 8);
        for (const std::string &key : keys) {
            RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
            state->device_key = prg_string_copy(key.c_str());
            prg_string_hash_table_item_insert(table, key.c_str(), state, nullptr);
        }
        // Matching has to come after the listings are kept and while the states are still in the
        // table. It needs no device, which is built only afterwards.
        rtrrec::listings_match(PluginVendor::cisco, table);
        // The states are taken out and destroyed one by one, so the table is empty when it is
        // freed below with a null item procedure.
        for (const std::string &key : keys) {
            auto *state = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_remove(table, key.c_str()));
            Rtr_Preparser_State_Destroy(state);
        }
        prg_string_hash_table_free_proc(table, nullptr);
        // The path given here is the device's own configuration file. A test that passes the same
        // path as `file` gets the case of listings found inside that configuration.
        device_ = rtrrec::build_device(rtrcfg::parse_any(config), "/cfg/core.cfg");
        // Overwriting device_ does not release the device before it, so a test that calls
        // parse_with again must first release the old one and restart the listing store.
        rtrrec::listings_apply(PluginVendor::cisco, device_);
        return device_;
    }
    RtrT_Device *device_ = nullptr;
};

TEST_F(ShowListingTest, StandbyStatusBecomesOperationalData) {
    RtrT_Device *d = parse_with("core.lab#sh stand\n"
                                "GigabitEthernet0/0 - Group 1\n"
                                "  State is Active\n"
                                "  Virtual IP address is 10.0.0.254\n"
                                "  Active virtual MAC address is 0000.0c07.ac01 (MAC In Use)\n"
                                "  Hello time 3 sec, hold time 10 sec\n"
                                "  Preemption enabled, delay min 30 secs\n"
                                "  Active router is local\n"
                                "  Standby router is 10.0.0.2, priority 100 (expires in 9.728 sec)\n"
                                "  Priority 110 (configured 110)\n"
                                "    Track interface Se0/0 state Up decrement 20\n"
                                "Vlan77 - Group 2\n"
                                "  State is Init (interface down)\n");
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(d);
    ASSERT_NE(desc->hsrp_oper_data_lptr, nullptr);
    ASSERT_EQ(prg_list_size(desc->hsrp_oper_data_lptr), 1) << "the group of an interface the device lacks is left out";
    auto *data = static_cast<RtrT_Interface_HSRP_Operational_Data *>(prg_list_access(desc->hsrp_oper_data_lptr, 0));
    EXPECT_STREQ(data->intf_name_str, "GigabitEthernet0/0");
    auto *g = static_cast<RtrT_HSRP_Group *>(prg_list_access(data->group_lptr, 0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->number, 1);
    EXPECT_EQ(g->state, 1);
    EXPECT_STREQ(g->active_router_address_str, "10.0.0.1") << "\"local\" is the interface's own address";
    // The "Active router is local" line carries no priority. As the device itself is the active
    // router, the value is its own 110 from the "Priority 110" line, while the standby router's
    // 100 stands on its own line.
    EXPECT_EQ(g->active_router_priority, 110);
    EXPECT_STREQ(g->standby_router_address_str, "10.0.0.2");
    EXPECT_EQ(g->standby_router_priority, 100);
    EXPECT_EQ(g->priority, 110);
    EXPECT_EQ(g->current_priority, 110);
    EXPECT_EQ(g->preempt, 1);
    EXPECT_DOUBLE_EQ(g->preempt_delay, 30.0);
    EXPECT_DOUBLE_EQ(g->preempt_sync_delay, -1.0) << "not listed, not set";
    EXPECT_DOUBLE_EQ(g->hello_interval, 3.0);
    EXPECT_STREQ(g->mac_address_str, "0000.0c07.ac01");
    auto *vip = static_cast<RtrT_Address *>(prg_list_access(g->virtual_addr_lptr, 0));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->value, 0x0A0000FEu);
    EXPECT_EQ(vip->mask, 0xFFFFFF00u);
    auto *tracked = static_cast<RtrT_HSRP_Tracked_Interface *>(prg_list_access(g->tracked_intf_lptr, 0));
    ASSERT_NE(tracked, nullptr);
    // The listing says "Se0/0"; the name is stored in the full form the configuration uses.
    EXPECT_STREQ(tracked->intf_name_str, "Serial0/0");
    EXPECT_EQ(tracked->state, 1);
    EXPECT_EQ(tracked->priority_decrement, 20);
    const std::vector<std::string> m = message_entries();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Device Configuration Import : Skipped a group of the show standby listing in file (/saved/core.log)|"
                    "line 12: device core.lab has no interface Vlan77.");
}

TEST_F(ShowListingTest, VersionFillsSystemInformationAndTheSerialTable) {
    RtrT_Device *d = parse_with("Cisco IOS Software, C2900 Software, Version 15.4(3)M2, RELEASE SOFTWARE (fc2)\n"
                                "core.lab uptime is 3 days\n"
                                "cisco CISCO2911/K9 (revision 1.0) with 487424K/36864K bytes of memory.\n"
                                "Processor board ID FTX1840A0B1\n"
                                "255K bytes of non-volatile configuration memory.\n",
                                "/saved/core.lab.version.txt"); /* named by its file and its content */
    EXPECT_STREQ(Rtr_Edm_System_Info_Serial_Number_Get(d), "FTX1840A0B1");
    EXPECT_STREQ(Rtr_Edm_System_Info_OS_Version_Get(d), "15.4(3)M2");
    // "487424K/36864K" is split at the slash: the first number is the processor memory, the second
    // the I/O memory. Both stay in K as listed, without conversion to bytes.
    EXPECT_EQ(Rtr_Edm_System_Info_DRAM_Processor_Size_Get(d), 487424);
    EXPECT_EQ(RtrT_Edm_System_Info_DRAM_IOMEM_Size_Get(RtrT_System_Info_List_Get(d, 0)), 36864);
    EXPECT_EQ(Rtr_Edm_System_Info_NVRAM_Size_Get(d), 255);
    EXPECT_EQ(RtrT_Edm_System_Info_Flash_Size_Get(RtrT_System_Info_List_Get(d, 0)), -1) << "no flash line, no size";
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access();
    ASSERT_NE(serials, nullptr);
    EXPECT_STREQ(static_cast<const char *>(prg_string_hash_table_item_get(serials, "FTX1840A0B1")), "core_lab")
        << "the serial number names the device key";
    EXPECT_TRUE(message_entries().empty());
}

// One capture yields four listings, each failing in its own way: under core.lab's prompt the
// uptime line names edge, the next prompt follows "show standby" at once, "sh stand br" is a form
// that is not read, and r9 has no pre-parse state.
TEST_F(ShowListingTest, ListingsThatCannotBeUsedAreReported) {
    RtrT_Device *d = parse_with("core.lab#show version\n"
                                "edge uptime is 3 days\n"
                                "Processor board ID FTX0000X001\n"
                                "core.lab#show standby\n"
                                "core.lab#sh stand br\n"
                                "r9#show standby\n"
                                "Gi0/0 - Group 1\n"
                                "  State is Active\n");
    EXPECT_EQ(Rtr_Edm_System_Info_Serial_Number_Get(d), nullptr);
    // The table is not even created: the serial number of the refused listing must reach neither
    // the device nor the table that maps serial numbers to devices.
    EXPECT_EQ(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(), nullptr);
    // The whole vector is compared, so the number of reports and their order, that of the lines in
    // the capture, are fixed as well as the wording.
    const std::vector<std::string> want = {
        "Device Configuration Import : Skipped the show version listing in file (/saved/core.log)|"
        "line 1: it is the listing of device edge, not of core.lab.",
        "Device Configuration Import : The show standby listing in file (/saved/core.log)|line 4: holds no output.",
        "Device Configuration Import : Skipped the listing of \"sh stand br\" in file (/saved/core.log)|"
        "line 5: the output of this form of the command is not read.",
        "Device Configuration Import : Skipped the show standby listing in file (/saved/core.log)|"
        "line 6: no configuration of device r9 was imported.",
    };
    EXPECT_EQ(message_entries(), want);
}

/* A listing without a prompt is named by its file: "core.lab.net.txt" could name core,
 * core.lab or core.lab.net, and goes to the longest name of a device imported. */
TEST_F(ShowListingTest, AListingNamedByItsFileGoesToTheLongestKnownName) {
    // The pre-parse knows both core_lab and core_lab_net in each pass; only the device that is
    // built changes. In the second pass the listing has gone to core_lab_net, so core.lab must
    // stay without HSRP data.
    const struct {
        const char *hostname;
        bool gets_the_listing;
    } cases[] = {{"core.lab.net", true}, {"core.lab", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hostname);
        std::string config = kConfig;
        // 8 is the length of "core.lab", whose first occurrence is in the hostname line; the rest
        // of the configuration stays the same.
        config.replace(config.find("core.lab"), 8, c.hostname);
        RtrT_Device *d = parse_with("GigabitEthernet0/0 - Group 1\n  State is Active\n", "/saved/core.lab.net.txt",
                                    {"core_lab", "core_lab_net"}, config);
        EXPECT_EQ(prg_list_size(Rtr_Device_Router_Get(d)->hsrp_oper_data_lptr), c.gets_the_listing ? 1 : 0);
        // Each pass starts from a new store, or the second would also apply the listing kept by
        // the first. Setting device_ to null keeps TearDown from releasing the same device again.
        rtrrec::release_device(device_);
        device_ = nullptr;
        rtrrec::listings_release(PluginVendor::cisco);
        rtrrec::listings_start(PluginVendor::cisco);
    }
}

/* The files of the listings a device was given are recorded on it (not its own configuration),
 * CDP listings included. Listings handed with a configuration of a reimport count for the devices
 * that run reads: those of another device are dropped without a report, and so are its CDP
 * neighbours; read from a folder, the same listing of another device is reported. */
TEST_F(ShowListingTest, ListingFilesAreRecordedAndListingsReadWithAConfigurationKeepToItsRun) {
    // Both devices have a version and a CDP listing in the same capture, but only core_lab is
    // given to the pre-parse, so "other" is the device that was not imported.
    const std::string text = "core.lab#show version\n"
                             "core.lab uptime is 2 weeks\n"
                             "Processor board ID FTX0001\n"
                             "core.lab#show cdp neighbors detail\n"
                             "Device ID: edge1\n"
                             "Interface: GigabitEthernet0/0,  Port ID (outgoing port): GigabitEthernet0/1\n"
                             "other#show version\n"
                             "other uptime is 1 week\n"
                             "Processor board ID FTX0002\n"
                             "other#show cdp neighbors detail\n"
                             "Device ID: edge2\n"
                             "Interface: GigabitEthernet0/0,  Port ID (outgoing port): GigabitEthernet0/1\n";
    // The expectations belong to two devices: `recorded` is the file list of core.lab, and the two
    // flags tell whether the listings of "other" are reported and whether its neighbours stay in
    // the CDP table.
    struct Case {
        const char *name, *file;
        bool read_with;
        std::vector<std::string> recorded;
        bool other_reported, other_neighbours;
    } const cases[] = {
        {"from a folder", "/saved/core.log", false, {"/saved/core.log"}, true, true},
        {"read with a configuration", "/copies/core.log", true, {"/copies/core.log"}, false, false},
        {"the device's own configuration", "/cfg/core.cfg", false, {}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        // The neighbour table is shared by the passes and is not cleared in TearDown. Destroying
        // it leaves the stored pointer behind, so that is set to null as well; otherwise
        // neighbours of one pass would count in the next.
        Rtr_CDP_Neighbors_Hash_Table_Destroy(Rtr_CDP_Neighbors_Hash_Table_Access());
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
        RtrT_Device *d = parse_with(text, c.file, {"core_lab"}, kConfig, c.read_with);
        std::vector<std::string> recorded;
        // core.lab takes two listings from the capture, version and CDP, yet the file is expected
        // once.
        for (int32_t i = 0; i < prg_list_size(Rtr_Device_Companion_File_List_Get(d)); ++i) {
            const auto *f =
                static_cast<const RtrT_Device_Companion_File *>(prg_list_access(Rtr_Device_Companion_File_List_Get(d), i));
            EXPECT_EQ(f->kind, RTRC_DEVICE_COMPANION_LISTING);
            recorded.emplace_back(f->file_name);
        }
        EXPECT_EQ(recorded, c.recorded);
        bool reported = false;
        for (const std::string &m : message_entries())
            reported = reported || m.find("device other was imported") != std::string::npos;
        EXPECT_EQ(reported, c.other_reported);
        PrgT_String_Hash_Table *cdp = Rtr_CDP_Neighbors_Hash_Table_Access();
        // The key is the device key, a semicolon and the interface's full name. core.lab's
        // neighbour must be there in each case, even when its file is not recorded.
        EXPECT_NE(prg_string_hash_table_item_get(cdp, "core_lab;GigabitEthernet0/0"), nullptr);
        EXPECT_EQ(prg_string_hash_table_item_get(cdp, "other;GigabitEthernet0/0") != nullptr, c.other_neighbours);
        Rtr_CDP_Neighbors_Hash_Table_Destroy(Rtr_CDP_Neighbors_Hash_Table_Access());
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
        rtrrec::release_device(device_);
        device_ = nullptr;
        rtrrec::listings_release(PluginVendor::cisco);
        rtrrec::listings_start(PluginVendor::cisco);
    }
}

/* Routes reach the route-table support module (loaded from the module folder) and the
 * description names the listing for its "Forwarding Table" row. */
TEST_F(ShowListingTest, RoutesGoThroughTheSupportModule) {
    // The process number keeps test programs running at the same time out of each other's folder;
    // a folder left under the same number is removed first.
    const fs::path root = fs::temp_directory_path() / ("show_listing_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "dci_ot_files");
    Dci_Utility_Tfile_Root_Set(root.c_str());
    // The option is global to the process. It is set before the listing is parsed and put back
    // straight after, so other tests see the value they had.
    const VosT_Boolean parse_route = RtrE_Parse_IP_Route;
    RtrE_Parse_IP_Route = 1;
    RtrT_Device *d = parse_with("core.lab#sh ip ro\nC     10.0.0.0/24 is directly connected, GigabitEthernet0/0\n");
    RtrE_Parse_IP_Route = parse_route;
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(d);
    EXPECT_STREQ(desc->ot_source_file, "/saved/core.log");
    EXPECT_TRUE(fs::exists(root / "dci_ot_files" / "core_lab Show IP Route.ot")) << "named as the device's files are";
    // The root was set from a pointer into the local `root`, so it is reset before that path goes
    // out of scope and before the folder is removed.
    Dci_Utility_Tfile_Root_Set(nullptr);
    fs::remove_all(root);
}

} // namespace
