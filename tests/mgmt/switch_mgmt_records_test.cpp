/* Switch IP management records: interfaces by exact name, routes by destination and gateway
 * ignoring case, the current route and removal, with everything released. */
#include <gtest/gtest.h>

#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_switch_mgmt.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

class SwitchMgmtRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    // Adds a route to the switch's records and fills it with pool copies, which the record can
    // release later. A null argument leaves the field as the creation set it.
    RtrT_Edm_Switch_Management_Routing *route(const char *dest, const char *gw) {
        RtrT_Edm_Switch_Management_Routing *r = Rtr_Edm_Switch_Management_Routing_Create_Add(common_, 2);
        if (dest) r->destination = prg_string_copy(dest);
        if (gw) r->gateway = prg_string_copy(gw);
        return r;
    }
    RtrT_Edm_Common *common_ = nullptr;
};

TEST_F(SwitchMgmtRecordsTest, InterfacesByExactName) {
    RtrT_Edm_Switch_Management_Interface *sc0 = Rtr_Edm_Switch_Management_Interface_get(common_, 2, "sc0");
    ASSERT_NE(sc0, nullptr);
    EXPECT_EQ(sc0->status, 1);
    // The device types 2 and 4 lead to the same switch record, so the interface made through 2 is
    // found through 4.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Interface_get(common_, 4, "sc0"), sc0);
    // A name that differs in case is a miss, and a miss adds an interface; hence the count of 2
    // below.
    EXPECT_NE(Rtr_Edm_Switch_Management_Interface_get(common_, 2, "SC0"), sc0);
    EXPECT_EQ(prg_list_size(common_->sys_mgt_switch->switch_ip_management->interfaces), 2);
    // A null name gives null instead of adding a nameless interface.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Interface_get(common_, 2, nullptr), nullptr);
    sc0->address = prg_string_copy("10.0.0.5");
}

TEST_F(SwitchMgmtRecordsTest, RoutesLookupRemoveAndRecreate) {
    // Access creates nothing: with no routes yet it gives null.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_Access(common_, 2), nullptr);
    RtrT_Edm_Switch_Management_Routing *first = route("default", "10.0.0.1");
    RtrT_Edm_Switch_Management_Routing *second = route("10.9.0.0", "10.0.0.2");
    RtrT_Edm_Switch_Management_Routing *third = route("10.8.0.0", nullptr);
    RtrT_Edm_Sys_Mgt *mgt = common_->sys_mgt_switch;
    // A null gateway matches nothing, not even the third route, whose own gateway is null.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_By_Addr_Access(mgt, "10.8.0.0", nullptr), nullptr);
    // The successful lookup also makes the route current. The removal below depends on this, as it
    // takes the current route, here the first one and not the last one added.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_By_Addr_Access(mgt, "DEFAULT", "10.0.0.1"), first);
    Rtr_Edm_Switch_Management_Routing_Curr_Remove_Destroy(mgt);
    PrgT_List *routes = mgt->switch_ip_management->routes;
    ASSERT_EQ(prg_list_size(routes), 2);
    EXPECT_EQ(prg_list_access(routes, 0), second);
    EXPECT_EQ(prg_list_access(routes, 1), third);
    // After the removal the last route is current, not the one that moved up into the freed
    // position.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_Access(common_, 2), third);
    Rtr_Edm_Switch_Management_Routing_All_Remove_Destroy(mgt);
    EXPECT_EQ(prg_list_size(routes), 0);
    // The emptied list stays in place. Get gives null on it and adds no route; only Create_Add
    // makes a new one.
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_Get(common_, 2), nullptr);
    EXPECT_NE(Rtr_Edm_Switch_Management_Routing_Create_Add(common_, 2), nullptr);
    Rtr_Edm_Switch_Management_Routing_Curr_Remove_Destroy(nullptr);
    EXPECT_EQ(Rtr_Edm_Switch_Management_Routing_By_Addr_Access(nullptr, "a", "b"), nullptr);
}

} // namespace
