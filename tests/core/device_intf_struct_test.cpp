/* Device interface structures: row records, the typed snapshot lists and their release. */
#include <gtest/gtest.h>

#include "core/rtr_device_intf.h"
#include "support/pool_balance.h"

namespace {
// Adds nothing of its own; the base class checks the memory pools around each test, so a record
// that is not released fails the test without any explicit check.
class DeviceIntfTest : public PoolBalanceTest {};
} // namespace

TEST_F(DeviceIntfTest, RowRecordAccessorsAndNullAnswers) {
    RtrT_Device_Intf *row = Rtr_Device_Intf_Create(3);
    EXPECT_EQ(Rtr_Device_Intf_Get_Index(row), 3);
    EXPECT_EQ(Rtr_Device_Intf_Get_Name(row), nullptr);
    Rtr_Device_Intf_Set_Name(row, "Gi0/1");
    // A null name is ignored; it does not clear the one already set.
    Rtr_Device_Intf_Set_Name(row, nullptr);
    EXPECT_STREQ(Rtr_Device_Intf_Get_Name(row), "Gi0/1");
    Rtr_Device_Intf_Set_Status(row, 1);
    EXPECT_EQ(Rtr_Device_Intf_Get_Status(row), 1);
    // The contents are never filled in, because only the pointers are compared.
    auto *addr = static_cast<PrgT_Ip_Address *>(prg_mem_alloc(sizeof(PrgT_Ip_Address)));
    Rtr_Device_Intf_Set_Address(row, addr);
    auto *addr2 = static_cast<PrgT_Ip_Address *>(prg_mem_alloc(sizeof(PrgT_Ip_Address)));
    Rtr_Device_Intf_Set_Address(row, addr2); // the first one is released, not leaked
    EXPECT_EQ(Rtr_Device_Intf_Get_Address(row), addr2);
    Rtr_Device_Intf_Destroy(row);

    // Rows count from 0, so a null row answers -1, which no real row uses.
    EXPECT_EQ(Rtr_Device_Intf_Get_Index(nullptr), -1);
    EXPECT_EQ(Rtr_Device_Intf_Get_Status(nullptr), 0);
    EXPECT_EQ(Rtr_Device_Intf_Get_Name(nullptr), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Get_Address(nullptr), nullptr);
    Rtr_Device_Intf_Destroy(nullptr);
}

TEST_F(DeviceIntfTest, SnapshotListsByType) {
    RtrT_Device_Intf_Struct *snap = Rtr_Device_Intf_Struct_Create();
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        // List_Access only looks, whereas List_Get creates the list on first use and then returns
        // the same one.
        EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(snap, type), nullptr);
        PrgT_List *list = Rtr_Device_Intf_Struct_List_Get(snap, type);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Rtr_Device_Intf_Struct_List_Get(snap, type), list);
        EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(snap, type), list);
        RtrT_Device_Intf *row = Rtr_Device_Intf_Create(type);
        Rtr_Device_Intf_Set_Name(row, "x");
        prg_list_insert(list, row, -1);
    }
    // Valid types are 0 to 3. Outside that range even List_Get creates nothing.
    EXPECT_EQ(Rtr_Device_Intf_Struct_List_Get(snap, 4), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Struct_List_Get(snap, -1), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(snap, 4), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(nullptr, 0), nullptr);
    // Releases the four lists together with their rows and names.
    Rtr_Device_Intf_Struct_Destroy(snap);
    Rtr_Device_Intf_Struct_Destroy(nullptr);

    RtrT_Device_Intf_L2_Map *map = Rtr_Device_Intf_L2_Map_Create();
    EXPECT_EQ(map->value, 2);
    // The block is handed to the map, whose destroy releases it.
    map->block1 = prg_mem_alloc(8);
    Rtr_Device_Intf_L2_Map_Destroy(map);
    Rtr_Device_Intf_L2_Map_Destroy(nullptr);
}
