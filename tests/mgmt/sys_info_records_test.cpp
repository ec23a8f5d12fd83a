/* A device's system-information entries: entry accessors, the device accessors of entry 0
 * (which create the list and entry on first use, and do nothing on an emptied list), head
 * insertion, tail append, positional get and remove, and the combination of a switch with its
 * routing module moving the router's entry. Every pool is back at its count after each test. */
#include <gtest/gtest.h>

#include "core/rtr_device.h"
#include "import/rtr_state_filters.h"
#include "mgmt/rtr_edm_common.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

class SysInfoRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        device_ = Rtr_Device_Create();
    }
    void TearDown() override {
        // Releases the device with its entries before the base class's teardown. An entry taken
        // out of the list is no longer covered by this and has to be destroyed by the test.
        Rtr_Device_Destroy(device_, 1);
        PoolBalanceTest::TearDown();
    }
    RtrT_Device *device_ = nullptr;
};

TEST_F(SysInfoRecordsTest, EntryAccessorsKeepTextsAndIgnoreNegativeSizes) {
    // This entry belongs to no device, so the test destroys it itself at the end.
    RtrT_Edm_System_Info *info = Rtr_System_Info_Create();
    ASSERT_NE(info, nullptr);
    // A fresh size is -1, meaning unset, which keeps it apart from a stored size of 0.
    EXPECT_EQ(RtrT_Edm_System_Info_Flash_Size_Get(info), -1);
    RtrT_Edm_System_Info_Module_Set(info, "chassis");
    RtrT_Edm_System_Info_Module_Set(info, "slot 1");
    RtrT_Edm_System_Info_Module_Set(info, nullptr); /* keeps "slot 1" */
    RtrT_Edm_System_Info_Serial_Set(info, "FTX123");
    RtrT_Edm_System_Info_OS_Type_Set(info, "JUNOS");
    RtrT_Edm_System_Info_OS_Version_Set(info, "12.3R1");
    EXPECT_STREQ(RtrT_Edm_System_Info_Module_Get(info), "slot 1");
    EXPECT_STREQ(RtrT_Edm_System_Info_Serial_Get(info), "FTX123");
    EXPECT_STREQ(RtrT_Edm_System_Info_OS_Type_Get(info), "JUNOS");
    EXPECT_STREQ(RtrT_Edm_System_Info_OS_Version_Get(info), "12.3R1");

    // Pairs a setter with its getter, so that the four sizes go through the same checks.
    struct Size {
        void (*set)(RtrT_Edm_System_Info *, int32_t);
        int32_t (*get)(const RtrT_Edm_System_Info *);
    };
    const Size sizes[] = {
        {RtrT_Edm_System_Info_DRAM_Processor_Size_Set, RtrT_Edm_System_Info_DRAM_Processor_Size_Get},
        {RtrT_Edm_System_Info_DRAM_IOMEM_Size_Set, RtrT_Edm_System_Info_DRAM_IOMEM_Size_Get},
        {RtrT_Edm_System_Info_Flash_Size_Set, RtrT_Edm_System_Info_Flash_Size_Get},
        {RtrT_Edm_System_Info_NVRAM_Size_Set, RtrT_Edm_System_Info_NVRAM_Size_Get},
    };
    for (const Size &s : sizes) {
        // 0 is a valid size and replaces the -1. A negative value is ignored, so 65536 survives
        // the -5. A null entry reads as 0, not as the unset -1.
        s.set(info, 0);
        EXPECT_EQ(s.get(info), 0);
        s.set(info, 65536);
        s.set(info, -5);
        EXPECT_EQ(s.get(info), 65536);
        s.set(nullptr, 7);
        EXPECT_EQ(s.get(nullptr), 0);
    }
    RtrT_Edm_System_Info_Module_Set(nullptr, "x");
    EXPECT_EQ(RtrT_Edm_System_Info_Module_Get(nullptr), nullptr);
    EXPECT_EQ(RtrT_Edm_System_Info_OS_Version_Get(nullptr), nullptr);
    Rtr_System_Info_Destroy(info);
}

TEST_F(SysInfoRecordsTest, DeviceAccessorsWorkOnEntryZero) {
    // Without a list the texts read as null and the sizes as 0. An existing entry whose size was
    // not set reads as -1 instead, so the two states can be told apart.
    EXPECT_EQ(Rtr_Edm_System_Info_Serial_Number_Get(device_), nullptr);
    EXPECT_EQ(Rtr_Edm_System_Info_Flash_Size_Get(device_), 0);
    EXPECT_EQ(device_->sys_info_list, nullptr) << "getters create nothing";

    /* A size below 0 still creates the list and entry 0, whose sizes stay unset. */
    Rtr_Edm_System_Info_Flash_Size_Set(device_, -5);
    ASSERT_EQ(prg_list_size(device_->sys_info_list), 1);
    EXPECT_EQ(Rtr_Edm_System_Info_Flash_Size_Get(device_), -1);
    EXPECT_EQ(Rtr_Edm_System_Info_NVRAM_Size_Get(device_), -1);

    Rtr_Edm_System_Info_Serial_Number_Set(device_, "SN-1");
    // The second serial number replaces the first within entry 0. All the setters here share that
    // entry, so the list still has one element afterwards.
    Rtr_Edm_System_Info_Serial_Number_Set(device_, "SN-2");
    Rtr_Edm_System_Info_Module_Name_Set(device_, "r1");
    Rtr_Edm_System_Info_OS_Type_Set(device_, "Router IOS");
    Rtr_Edm_System_Info_OS_Version_Set(device_, "15.2");
    Rtr_Edm_System_Info_DRAM_Processor_Size_Set(device_, 262144);
    Rtr_Edm_System_Info_Flash_Size_Set(device_, 65536);
    Rtr_Edm_System_Info_NVRAM_Size_Set(device_, 256);
    Rtr_Edm_System_Info_Module_Name_Set(nullptr, "x");
    Rtr_Edm_System_Info_NVRAM_Size_Set(nullptr, 1);
    ASSERT_EQ(prg_list_size(device_->sys_info_list), 1);
    EXPECT_STREQ(Rtr_Edm_System_Info_Serial_Number_Get(device_), "SN-2");
    EXPECT_STREQ(Rtr_Edm_System_Info_Module_Name_Get(device_), "r1");
    EXPECT_STREQ(Rtr_Edm_System_Info_OS_Type_Get(device_), "Router IOS");
    EXPECT_STREQ(Rtr_Edm_System_Info_OS_Version_Get(device_), "15.2");
    EXPECT_EQ(Rtr_Edm_System_Info_DRAM_Processor_Size_Get(device_), 262144);
    EXPECT_EQ(Rtr_Edm_System_Info_Flash_Size_Get(device_), 65536);
    EXPECT_EQ(Rtr_Edm_System_Info_NVRAM_Size_Get(device_), 256);
    EXPECT_EQ(Rtr_Edm_System_Info_Module_Name_Get(nullptr), nullptr);
    EXPECT_EQ(Rtr_Edm_System_Info_NVRAM_Size_Get(nullptr), 0);

    /* Once the only entry has been taken out, the device accessors find nothing to act on. */
    RtrT_Edm_System_Info *taken = RtrT_System_Info_List_Remove(device_, 0);
    ASSERT_NE(taken, nullptr);
    // The entry taken out is still intact and now belongs to the caller, who destroys it at the
    // end of the test.
    EXPECT_STREQ(RtrT_Edm_System_Info_Serial_Get(taken), "SN-2");
    // The setters make entry 0 only together with a missing list. Here the list exists but is
    // empty, so both calls are dropped and the getters answer as for a device without a list.
    Rtr_Edm_System_Info_Module_Name_Set(device_, "again");
    Rtr_Edm_System_Info_Flash_Size_Set(device_, 1);
    EXPECT_EQ(prg_list_size(device_->sys_info_list), 0);
    EXPECT_EQ(Rtr_Edm_System_Info_Module_Name_Get(device_), nullptr);
    EXPECT_EQ(Rtr_Edm_System_Info_Flash_Size_Get(device_), 0);
    EXPECT_EQ(RtrT_System_Info_List_Remove(device_, 0), nullptr);
    Rtr_System_Info_Destroy(taken);
}

TEST_F(SysInfoRecordsTest, ListAddAppendGetAndRemoveByPosition) {
    // Entered in the order b, c, a, yet they end up as a, b, c, because Append works at the tail
    // and Add at the head.
    RtrT_Edm_System_Info *a = Rtr_System_Info_Create();
    RtrT_Edm_System_Info *b = Rtr_System_Info_Create();
    RtrT_Edm_System_Info *c = Rtr_System_Info_Create();
    EXPECT_EQ(RtrT_System_Info_Append(device_, b), b);            /* creates the list */
    EXPECT_EQ(RtrT_System_Info_Append(device_, c), c);            /* behind b */
    EXPECT_EQ(Rtr_System_Info_Add(a, device_->sys_info_list), a); /* in front of b */
    // A call with a null argument gives null and takes nothing over. As a is already in the list,
    // accepting it again would make the size 4 instead of 3.
    EXPECT_EQ(RtrT_System_Info_Append(nullptr, a), nullptr);
    EXPECT_EQ(RtrT_System_Info_Append(device_, nullptr), nullptr);
    EXPECT_EQ(Rtr_System_Info_Add(nullptr, device_->sys_info_list), nullptr);
    EXPECT_EQ(Rtr_System_Info_Add(a, nullptr), nullptr);
    ASSERT_EQ(prg_list_size(device_->sys_info_list), 3);

    EXPECT_EQ(RtrT_System_Info_List_Get(device_, 0), a);
    EXPECT_EQ(RtrT_System_Info_List_Get(device_, 1), b);
    EXPECT_EQ(RtrT_System_Info_List_Get(device_, 2), c);
    // 3 is the first position past the end. A negative position is refused too and does not stand
    // for the tail.
    for (int32_t bad : {3, -1, -2}) EXPECT_EQ(RtrT_System_Info_List_Get(device_, bad), nullptr) << bad;
    EXPECT_EQ(RtrT_System_Info_List_Get(nullptr, 0), nullptr);
    EXPECT_EQ(RtrT_System_Info_List_Remove(device_, 3), nullptr);
    EXPECT_EQ(RtrT_System_Info_List_Remove(device_, -1), nullptr);

    /* The middle entry leaves; the others keep their order. */
    EXPECT_EQ(RtrT_System_Info_List_Remove(device_, 1), b);
    // Removal hands the entry over without releasing it, so b is destroyed here, while a and c go
    // with the device.
    Rtr_System_Info_Destroy(b);
    ASSERT_EQ(prg_list_size(device_->sys_info_list), 2);
    EXPECT_EQ(RtrT_System_Info_List_Get(device_, 0), a);
    EXPECT_EQ(RtrT_System_Info_List_Get(device_, 1), c);
    /* OS information completes the entry at any position. */
    device_->vendor = DCIC_VENDOR_JUNIPER;
    // The OS type text is derived from the device's vendor and OS number: Juniper with 7 gives
    // "JUNOS". Position 1 is c after the removal of b, so a keeps its null text.
    device_->device_os = 7;
    RtrT_System_Info_OS_Info_Set(device_, 1);
    EXPECT_STREQ(RtrT_Edm_System_Info_OS_Type_Get(c), "JUNOS");
    EXPECT_EQ(RtrT_Edm_System_Info_OS_Type_Get(a), nullptr);
}

TEST_F(SysInfoRecordsTest, CombinedRouterSwitchTakesTheRoutingModulesEntry) {
    // Stands for the routing module, with device type 1 and an entry of its own made by the serial
    // number setter below. The switch gets its entry too, so the moved one must land behind it, at
    // position 1.
    RtrT_Device *router = Rtr_Device_Create();
    router->vendor = DCIC_VENDOR_CISCO;
    router->device_os = 0;
    router->device_type = 1;
    Rtr_Edm_System_Info_Serial_Number_Set(router, "RSM-1");
    Rtr_Edm_System_Info_Serial_Number_Set(device_, "SUP-1");
    device_->device_type = 2;
    // The router must not be used or destroyed after this call; its entry lives on in the list of
    // device_.
    EXPECT_EQ(Rtr_State_Devices_Combine(device_, router), 1); /* releases the router's record */
    ASSERT_EQ(prg_list_size(device_->sys_info_list), 2);
    const RtrT_Edm_System_Info *moved = RtrT_System_Info_List_Get(device_, 1);
    EXPECT_STREQ(RtrT_Edm_System_Info_Serial_Get(moved), "RSM-1");
    // The test never set this text on the router: combining fills it in from the router's vendor
    // and OS before the record is gone.
    EXPECT_STREQ(RtrT_Edm_System_Info_OS_Type_Get(moved), "Router IOS");
}

} // namespace
