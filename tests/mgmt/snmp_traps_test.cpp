/* The globally enabled notification types of an SNMP server: lookup, removal by position,
 * expansion of parents and of every type per device OS, disabling one type (from "all", from a
 * lone 90, through a parent, a parent with its children) and the Cisco default types. */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/rtr_device.h"
#include "dci_vendor.h"
#include "mgmt/rtr_snmp.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

using Types = std::vector<int32_t>;

// The exact order matters, because the tests compare whole vectors: an expansion that yields the
// same types in another order fails. 5 and 31 are in here, so taking one of them out leaves 47 of
// the 48 entries.
const Types kIosAll = {78, 19, 34, 50, 64, 16, 70, 1,  3,  4,  5,  7,  8,  9,  10, 13, 14, 15, 26, 27, 28, 30, 29, 31,
                       32, 43, 42, 44, 45, 46, 47, 49, 60, 62, 63, 68, 69, 73, 74, 75, 76, 77, 81, 83, 85, 86, 88, 89};

// The list is taken by value, so kIosAll itself stays intact; the order of the remaining types is
// kept, as the comparisons need.
Types without(Types list, int32_t type) {
    std::erase(list, type);
    return list;
}

class SnmpTrapsTest : public PoolBalanceTest {
protected:
    void TearDown() override {
        Rtr_Snmp_Server_Destroy(server_);
        PoolBalanceTest::TearDown();
    }
    /* A server whose enabled list holds `types` (an empty list when none). */
    RtrT_Edm_Snmp_Server *server(std::initializer_list<int32_t> types, int32_t all = 0) {
        // Each call releases the previous server first, so one test can run several cases in a
        // row. A pointer kept from an earlier call dangles afterwards.
        Rtr_Snmp_Server_Destroy(server_);
        server_ = Rtr_Snmp_Server_Create();
        server_->all_traps_enabled = all;
        // Inserting into a server without a list does nothing, so the list has to exist before the
        // types go in.
        if (server_->enabled_traps == nullptr) server_->enabled_traps = prg_list_create();
        for (int32_t t : types) Rtr_Edm_Snmp_Server_Notification_Type_Insert(server_, t);
        return server_;
    }
    Types list() const {
        Types out;
        for (int32_t i = 0, n = prg_list_size(server_->enabled_traps); i < n; ++i)
            out.push_back(*static_cast<int32_t *>(prg_list_access(server_->enabled_traps, i)));
        return out;
    }

    RtrT_Edm_Snmp_Server *server_ = nullptr;
};

TEST_F(SnmpTrapsTest, ExistsInsertAndRemoveByPosition) {
    RtrT_Edm_Snmp_Server *s = server({5, 42, 78});
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(s, 42), 1);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(s, 12), 0);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(nullptr, 5), 0);
    // Of {5, 42, 78} only 42 is left: position 0 takes 5, and one of the two positions outside the
    // list takes the tail entry 78 while the other takes nothing.
    Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(s, -1);
    Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(s, 0);
    Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(s, 7);
    EXPECT_EQ(list(), Types{42});
    // With the flag set, 12 counts as enabled although the list still holds just 42.
    s->all_traps_enabled = 1;
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(s, 12), 1);
    prg_list_destroy(s->enabled_traps, 1);
    // The field must be cleared by hand after the list is gone, since the insertion below and
    // TearDown both look at the server again.
    s->enabled_traps = nullptr;
    Rtr_Edm_Snmp_Server_Notification_Type_Insert(s, 5); /* no list: nothing */
    EXPECT_EQ(s->enabled_traps, nullptr);
}

TEST_F(SnmpTrapsTest, ExpansionPerParentAndDeviceOs) {
    RtrT_Edm_Snmp_Server *s = server({});
    // Expansion appends without looking for duplicates: the six children of 19 appear twice after
    // two calls, and 19 itself is not added.
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(s, 19, RTRC_OS_IOS);
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(s, 19, RTRC_OS_IOS);
    EXPECT_EQ(list(), (Types{24, 25, 22, 23, 20, 21, 24, 25, 22, 23, 20, 21}));
    server({});
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(server_, 90, RTRC_OS_IOS);
    EXPECT_EQ(list(), kIosAll);
    server({});
    // Three ways to add nothing: a parent without children on this device OS, a type that is no
    // parent, and an OS for which 90 stands for no types.
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(server_, 19, RTRC_OS_CATOS);
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(server_, 5, RTRC_OS_IOS);
    Rtr_Edm_Snmp_Server_Notification_Expand_Options(server_, 90, RTRC_OS_IOS_XR);
    EXPECT_EQ(list(), Types{});
}

TEST_F(SnmpTrapsTest, DisablingOneType) {
    // One type can't be taken out of a flag, so the flag is cleared and the list is filled with
    // every type of the device OS except the disabled one.
    server({}, 1);
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 5, RTRC_OS_IOS);
    EXPECT_EQ(server_->all_traps_enabled, 0);
    EXPECT_EQ(list(), without(kIosAll, 5));

    server({}, 1);
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 5, RTRC_OS_CATOS);
    EXPECT_EQ(list().size(), 19u);
    server({}, 1);
    // The expansion for this OS is empty, so disabling a single type leaves nothing enabled at
    // all.
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 5, RTRC_OS_IOS_XR);
    EXPECT_EQ(list(), Types{});

    // A lone 90 in the list acts like the flag: it is replaced by its expansion, less 31.
    server({90});
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 31, RTRC_OS_IOS);
    EXPECT_EQ(list(), without(kIosAll, 31));

    // 12 is enabled only through its parent 78. The parent goes, and its other children 2, 56, 57
    // and 87 are appended behind the untouched 5.
    server({78, 5});
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 12, RTRC_OS_IOS);
    EXPECT_EQ(list(), (Types{5, 2, 56, 57, 87}));

    // Disabling a parent also takes out the children listed before it, while in the next case
    // those listed after it stay. The two lists differ in order alone.
    server({2, 12, 78});
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 78, RTRC_OS_IOS);
    EXPECT_EQ(list(), Types{});
    server({78, 2, 12});
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 78, RTRC_OS_IOS);
    EXPECT_EQ(list(), (Types{2, 12}));
    // 12 is in the list itself, so just that entry goes and the parent 78 is kept unexpanded.
    server({78, 2, 12});
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server_, 12, RTRC_OS_IOS_XR);
    EXPECT_EQ(list(), (Types{78, 2}));
    Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(nullptr, 12, RTRC_OS_IOS);
}

TEST_F(SnmpTrapsTest, CiscoDefaultTraps) {
    RtrT_Edm_Snmp_Server *s = server({58});
    Rtr_Edm_Sys_Mgt_Default_Traps_Enable(s, DCIC_VENDOR_CISCO);
    // The second call adds nothing, as defaults already present are skipped; the unrelated 58
    // keeps its place in front.
    Rtr_Edm_Sys_Mgt_Default_Traps_Enable(s, DCIC_VENDOR_CISCO);
    EXPECT_EQ(list(), (Types{58, 31, 73, 76, 77, 88}));
    server({});
    Rtr_Edm_Sys_Mgt_Default_Traps_Enable(server_, DCIC_VENDOR_CISCO_PIX);
    Rtr_Edm_Sys_Mgt_Default_Traps_Enable(server_, DCIC_VENDOR_CISCO_CATALYST);
    EXPECT_EQ(list(), Types{});
    server({}, 1);
    // Takes the list away while the all flag is set, to separate the two effects of the call:
    // making a missing list and adding the defaults.
    prg_list_destroy(server_->enabled_traps, 1);
    server_->enabled_traps = nullptr;
    Rtr_Edm_Sys_Mgt_Default_Traps_Enable(server_, DCIC_VENDOR_CISCO);
    ASSERT_NE(server_->enabled_traps, nullptr) << "the list is made";
    EXPECT_EQ(list(), Types{}) << "nothing is added while all traps are enabled";
}

} // namespace
