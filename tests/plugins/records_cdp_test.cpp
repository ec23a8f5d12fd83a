/* CDP neighbour listings read by the plugin: recognising "show cdp neighbors detail" output, the
 * local device from the prompt or the file name, neighbour sides with canonical interface names,
 * serial numbers in parentheses, platforms, and entries without an interface line passed over. */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/listings/show_capture.h"
#include "common/records/cdp_build.h"
#include "network/rtr_cdp.h"
#include "support/pool_balance.h"

namespace {

class CdpListingTest : public PoolBalanceTest {
protected:
    void TearDown() override {
        Rtr_CDP_Neighbors_Hash_Table_Destroy(Rtr_CDP_Neighbors_Hash_Table_Access());
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
        PoolBalanceTest::TearDown();
    }
    /* The first neighbour recorded under `side`, or NULL. */
    static const RtrT_CDP_Neighbor *neighbour(const char *side) {
        auto *entry = static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(
            prg_string_hash_table_item_get(Rtr_CDP_Neighbors_Hash_Table_Access(), side));
        return entry ? static_cast<const RtrT_CDP_Neighbor *>(prg_list_access(entry->neighbors_lptr, 0)) : nullptr;
    }
};

/* The CDP listings the reader finds in `text` of `file`, recorded as the plugin records them;
 * the relations given to the table. */
int32_t record(std::string_view text, const char *file) {
    int32_t recorded = 0;
    for (const rtrcfg::show::Capture &c : rtrcfg::show::captures_find(text, file, rtrcfg::show::Family::ios, false))
        if (const auto *cdp = std::get_if<rtrcfg::show::CdpListing>(&c.read))
            recorded += rtrrec::cdp_entries_record(cdp->neighbors, c.device);
    return recorded;
}

/* Whether the reader takes `text` for a CDP listing. */
bool is_cdp(std::string_view text) {
    const std::vector<rtrcfg::show::Capture> found = rtrcfg::show::captures_find(text, "f.txt", rtrcfg::show::Family::ios, false);
    return found.size() == 1 && found[0].command == rtrcfg::show::Command::cdp;
}

const char *kListing = R"(core.lab#show cdp neighbors detail
-------------------------
Device ID: acc1.corp.example
Platform: cisco WS-C2960,  Capabilities: Switch IGMP
Interface: Gi1/0/1,  Port ID (outgoing port): GigabitEthernet0/1
-------------------------
Device ID: edge(FOC1234X)
Platform: Cisco ISR4331,  Capabilities: Router
Interface: GigabitEthernet1/0/2,  Port ID (outgoing port): Gi0/0
-------------------------
Device ID: lonely
Platform: cisco AIR-AP,  Capabilities: Trans-Bridge
)";

TEST_F(CdpListingTest, ListingSidesPlatformsAndSerials) {
    EXPECT_TRUE(is_cdp(kListing));
    EXPECT_TRUE(is_cdp(std::string(kListing).substr(std::string(kListing).find('\n') + 1))) << "told by its content";
    EXPECT_FALSE(is_cdp("hostname r1\ninterface Gi0/0\n"));
    EXPECT_EQ(record(kListing, "/x/whatever.txt"), 2) << "the entry without interface passed over";

    // The prompt names the local device, formatted as device keys are.
    const RtrT_CDP_Neighbor *acc = neighbour("core_lab;GigabitEthernet1/0/1");
    ASSERT_NE(acc, nullptr);
    EXPECT_STREQ(acc->device_key, "acc1_corp_example;GigabitEthernet0/1");
    EXPECT_EQ(acc->domain_length, 13);
    EXPECT_STREQ(acc->device_platform, "cisco WS-C2960");

    const RtrT_CDP_Neighbor *edge = neighbour("core_lab;GigabitEthernet1/0/2");
    ASSERT_NE(edge, nullptr);
    EXPECT_STREQ(edge->device_key, "edge;GigabitEthernet0/0");
    EXPECT_STREQ(edge->device_serial_number, "FOC1234X");
    EXPECT_EQ(edge->serial_number_flag, 1) << "also resolved through the serial-number table";
    EXPECT_EQ(acc->serial_number_flag, 0);
}

TEST_F(CdpListingTest, FileNameNamesTheDeviceWithoutAPrompt) {
    const std::string text = std::string(kListing).substr(std::string(kListing).find('\n') + 1);
    EXPECT_EQ(record(text, "/configs/dist-l3.cdp.txt"), 2);
    EXPECT_NE(neighbour("dist-l3;GigabitEthernet1/0/1"), nullptr);
}

} // namespace
