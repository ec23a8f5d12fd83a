/* Removing an interface from a description by name, and the first loopback address. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device_intf_remove.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_intf_protocols.h"
#include "support/pool_balance.h"

namespace {

// Takes interfaces out of a router description, by name and by position, and checks that every
// other place that pointed at them lets go as well. The fixture builds one description per test;
// add() puts a named interface in its main list, while the physical, loopback and tunnel views are
// filled by separate append calls. A removed interface passes to the test, which destroys it, and
// whatever is still listed is left to the description in TearDown. Two further tests use the same
// fixture for clearing IS-IS references and for reading the first loopback's address.
class IntfRemoveTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        desc_ = Rtr_Description_Create();
    }
    // The description goes before the base class teardown, so that the base runs when the fixture
    // holds nothing any more.
    void TearDown() override {
        Rtr_Description_Destroy(desc_);
        PoolBalanceTest::TearDown();
    }
    // Appends to the main list only. A test that wants the interface in a view must add it there
    // itself, and the order of add() calls fixes the positions used for removal.
    RtrT_Interface *add(RtrT_Interface *intf, const char *name) {
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Description_Interface_Append(desc_, intf);
        return intf;
    }
    RtrT_Router_Desc *desc_ = nullptr;
};

// Compares pointers, not names, so it can tell apart two interfaces that share a name. An empty
// list gives false.
bool holds(const PrgT_List *list, const void *elem) {
    for (int32_t i = 0; i < prg_list_size(list); ++i)
        if (prg_list_access(list, i) == elem) return true;
    return false;
}

} // namespace

TEST_F(IntfRemoveTest, OnlyTheFirstExactNameGoes) {
    // Both carry the same name, so only the pointers kept here can show which one was taken.
    RtrT_Interface *a1 = add(Rtr_Interface_Physical_Create(), "Gi0/1");
    RtrT_Interface *a2 = add(Rtr_Interface_Physical_Create(), "Gi0/1");
    add(Rtr_Interface_Physical_Create(), "Gi0/2");
    rtr_interface_remove(desc_, "gi0/1"); // case differs: no match
    rtr_interface_remove(desc_, "Gi0/9");
    EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc_), 3);
    rtr_interface_remove(desc_, "Gi0/1");
    // One of three went although two names matched: removal stops after the first match in list
    // order, which is a1.
    EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc_), 2);
    EXPECT_FALSE(holds(desc_->interfaces_lptr, a1));
    EXPECT_TRUE(holds(desc_->interfaces_lptr, a2));
    EXPECT_STREQ(Rtr_Interface_Name_Get(a1), "Gi0/1"); // still a whole interface, now the caller's
    Rtr_Interface_Destroy(a1);
}

// Regression: the removed interface must not stay in the views or its parent's subinterface
// list, where it would dangle once the caller frees it.
TEST_F(IntfRemoveTest, RemovedInterfaceLeavesViewsAndParent) {
    RtrT_Interface *parent = add(Rtr_Interface_Physical_Create(), "Se0/0");
    Rtr_Description_Physical_Interface_Append(desc_, parent);
    RtrT_Interface *sub1 = add(Rtr_Interface_Logical_Subinterface_Create(parent), "Se0/0.1");
    RtrT_Interface *sub2 = add(Rtr_Interface_Logical_Subinterface_Create(parent), "Se0/0.2");
    // sub1 now sits in three places: the main list, the physical view and the parent's
    // subinterface list. sub2 is left out of the view and is not removed, so it shows that its
    // sibling's removal spares it.
    Rtr_Description_Physical_Interface_Append(desc_, sub1);
    RtrT_Interface *lo = add(Rtr_Interface_Loopback_Create(), "Loopback0");
    Rtr_Description_Loopback_Interface_Append(desc_, lo);
    RtrT_Interface *tun = add(Rtr_Interface_Tunnel_Create(), "Tunnel0");
    Rtr_Description_Tunnel_Interface_Append(desc_, tun);

    rtr_interface_remove(desc_, "Se0/0.1");
    rtr_interface_remove(desc_, "Loopback0");
    rtr_interface_remove(desc_, "Tunnel0");
    EXPECT_FALSE(holds(desc_->physical_intf_lptr, sub1));
    EXPECT_FALSE(holds(desc_->loopback_intf_lptr, lo));
    EXPECT_FALSE(holds(desc_->tunnel_intf_lptr, tun));
    // On the parent this untyped field holds the list of subinterfaces, hence the cast.
    auto *subs = static_cast<PrgT_List *>(parent->parent_or_subintfs);
    EXPECT_FALSE(holds(subs, sub1));
    EXPECT_TRUE(holds(subs, sub2));
    Rtr_Interface_Destroy(sub1);
    Rtr_Interface_Destroy(lo);
    Rtr_Interface_Destroy(tun);
}

// Regression: an interface taken out by position stayed in the views, where it dangled once
// the caller freed it.
TEST_F(IntfRemoveTest, RemovalByPositionAlsoLeavesViewsAndParent) {
    RtrT_Interface *parent = add(Rtr_Interface_Physical_Create(), "Se0/0");
    Rtr_Description_Physical_Interface_Append(desc_, parent);
    RtrT_Interface *sub = add(Rtr_Interface_Logical_Subinterface_Create(parent), "Se0/0.1");
    Rtr_Description_Physical_Interface_Append(desc_, sub);
    RtrT_Interface *tun = add(Rtr_Interface_Tunnel_Create(), "Tunnel0");
    Rtr_Description_Tunnel_Interface_Append(desc_, tun);
    // The valid positions are 0 (parent), 1 (sub) and 2 (tun). Position -1 must fail too, although
    // prg_list_access takes -1 as the last element.
    EXPECT_EQ(Rtr_Description_Interface_Access_Remove(desc_, 9), nullptr);
    EXPECT_EQ(Rtr_Description_Interface_Access_Remove(desc_, -1), nullptr);
    // The higher position is taken first. Removing 1 before 2 would move the tunnel down to 1, and
    // the second call would find nothing at 2.
    EXPECT_EQ(Rtr_Description_Interface_Access_Remove(desc_, 2), tun);
    EXPECT_EQ(Rtr_Description_Interface_Access_Remove(desc_, 1), sub);
    EXPECT_FALSE(holds(desc_->tunnel_intf_lptr, tun));
    EXPECT_FALSE(holds(desc_->physical_intf_lptr, sub));
    EXPECT_TRUE(holds(desc_->physical_intf_lptr, parent));
    EXPECT_FALSE(holds(static_cast<PrgT_List *>(parent->parent_or_subintfs), sub));
    EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc_), 1);
    Rtr_Interface_Destroy(sub);
    Rtr_Interface_Destroy(tun);
}

TEST_F(IntfRemoveTest, IsisReferencesToAnInstanceAreCleared) {
    RtrT_Interface *a = add(Rtr_Interface_Physical_Create(), "Gi0/0");
    RtrT_Interface *b = add(Rtr_Interface_Physical_Create(), "Gi0/1");
    RtrT_Interface *unset = add(Rtr_Interface_Physical_Create(), "Gi0/2");
    add(Rtr_Interface_Physical_Create(), "Gi0/3"); // no IS-IS settings
    Rtr_Interface_ISIS_Process_ID_Set(Rtr_Interface_Settings_ISIS_Get(a), "CORE");
    Rtr_Interface_ISIS_Process_ID_Set(Rtr_Interface_Settings_ISIS_Get(b), "edge");
    // Called for its effect, with the result dropped: it gives the interface an IS-IS record whose
    // process ID stays unset, and the checks below read that record.
    Rtr_Interface_Settings_ISIS_Get(unset);
    Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces(desc_, "core"); // case ignored
    EXPECT_EQ(a->isis_ptr->process_id_str, nullptr);
    EXPECT_STREQ(b->isis_ptr->process_id_str, "edge");
    Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces(desc_, nullptr); // unset matches unset
    EXPECT_STREQ(b->isis_ptr->process_id_str, "edge");
    EXPECT_EQ(unset->isis_ptr->process_id_str, nullptr);
    // A null description has to be tolerated; there is nothing to check afterwards but that the
    // call returns.
    Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces(nullptr, "edge");
}

TEST_F(IntfRemoveTest, LoopbackAddressOfTheFirstLoopbackByMedia) {
    char buf[32];
    // A marker text: with no loopback in the description the function must leave the caller's
    // buffer as it was.
    std::strcpy(buf, "untouched");
    rtr_loopback_address_get(desc_, buf);
    EXPECT_STREQ(buf, "untouched");

    add(Rtr_Interface_Physical_Create(), "Gi0/0");
    RtrT_Interface *lo0 = add(Rtr_Interface_Loopback_Create(), "Loopback0");
    RtrT_Interface *lo1 = add(Rtr_Interface_Loopback_Create(), "Loopback1");
    Rtr_Interface_Primary_IP_Address_From_Strings_Set(lo1, "2.2.2.2", "255.255.255.255");
    rtr_loopback_address_get(desc_, buf);
    EXPECT_STREQ(buf, "Auto Assigned");
    Rtr_Interface_Primary_IP_Address_From_Strings_Set(lo0, "1.1.1.1", "255.255.255.255");
    rtr_loopback_address_get(desc_, buf);
    EXPECT_STREQ(buf, "1.1.1.1");
}

namespace {

/* A removed parent is freed by the caller while its subinterfaces stay with the description
 * (and the other way round): under ASan any pointer left between them shows as a use after
 * free when the survivor is used or destroyed. */
TEST_F(IntfRemoveTest, RemovedParentAndChannelLeaveNoPointerBehind) {
    RtrT_Interface *gi = add(Rtr_Interface_Physical_Create(), "Gi0/1");
    RtrT_Interface *sub = add(Rtr_Interface_Logical_Subinterface_Create(gi), "Gi0/1.10");
    rtr_interface_remove(desc_, "Gi0/1");
    // Checked before gi is destroyed, which shows that the removal itself cuts the link on both
    // sides and does not leave it to the destroy.
    EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(sub), nullptr);
    EXPECT_EQ(prg_list_size(Rtr_Interface_Subinterfaces_Get(gi)), 0);
    Rtr_Interface_Destroy(gi);
    EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(sub), nullptr);

    // The other order: the removed subinterface is freed, its parent stays.
    RtrT_Interface *gi2 = add(Rtr_Interface_Physical_Create(), "Gi0/2");
    RtrT_Interface *sub2 = add(Rtr_Interface_Logical_Subinterface_Create(gi2), "Gi0/2.20");
    rtr_interface_remove(desc_, "Gi0/2.20");
    EXPECT_FALSE(holds(Rtr_Interface_Subinterfaces_Get(gi2), sub2));
    Rtr_Interface_Destroy(sub2);

    // A channel and its members: removing a member takes it out of the channel's member list;
    // removing the channel makes the members forget it.
    RtrT_Interface *po = add(Rtr_Interface_Aggregate_Create(), "Port-channel1");
    RtrT_Interface *m1 = add(Rtr_Interface_Physical_Create(), "Gi1/1");
    RtrT_Interface *m2 = add(Rtr_Interface_Physical_Create(), "Gi1/2");
    // Each member gets the channel's name and pointer first; the post-processing call then enters
    // it in the channel's member list. The count of 2 below confirms this, since the later removal
    // checks would prove nothing on an empty list.
    for (RtrT_Interface *m : {m1, m2}) {
        RtrT_Interface_EtherChannel *e = Rtr_Interface_EtherChannel_Get(m);
        Rtr_Interface_EtherChannel_Parent_Name_Set(e, "Port-channel1");
        e->parent_intf_ptr = po;
        ASSERT_EQ(rtr_parse_postproc_intf_ethch_member_ref(desc_, m), 1);
    }
    RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Access(po);
    ASSERT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(chan), 2);
    rtr_interface_remove(desc_, "Gi1/1");
    EXPECT_FALSE(holds(Rtr_Interface_EtherChannel_Member_List_Get(chan), m1));
    Rtr_Interface_Destroy(m1);
    rtr_interface_remove(desc_, "Port-channel1");
    // m2 stays in the description after the channel is freed, so both of its pointers to the
    // channel have to be null by now.
    EXPECT_EQ(Rtr_Interface_EtherChannel_Access(m2)->channel_intf_ptr, nullptr);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Access(m2)->parent_intf_ptr, nullptr);
    Rtr_Interface_Destroy(po);
}

} // namespace
