/* VRRP records: vendor defaults of groups and tracked objects, group and object-number lookups,
 * virtual-address removal and complete release. */
#include <gtest/gtest.h>

#include <cstring>

#include "core/rtr_default_values.h"
#include "igp_fixture.h"
#include "routing/rtr_routing_records.h"
#include "routing/rtr_vrrp.h"

namespace {

class VrrpRecords : public IgpRecordsTest {
protected:
    void SetUp() override {
        // gtest runs only the most derived SetUp, so without this call the base fixture's own
        // preparation would be skipped.
        IgpRecordsTest::SetUp();
        rdv_default_values_init(); /* as the import run does before any plugin parses */
    }
};

// Builds a list in the order of the braces, since each item goes in at the tail. The strings are
// copied because the list ends up in a group record whose destroyer releases them; a literal could
// not be released.
PrgT_List *texts(std::initializer_list<const char *> items) {
    PrgT_List *l = prg_list_create();
    for (const char *t : items) prg_list_insert(l, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    return l;
}

} // namespace

// A vendor profile fills the fields from its defaults, while the no-vendor profile leaves -1 in
// each number checked. IOS and Junos differ here only in status, 0 against 1, so that column shows
// that the profile is really being used.
TEST_F(VrrpRecords, GroupsTakeTheProfileDefaults) {
    struct Case {
        RtrT_Default_Values_Vendor_Os_Type profile;
        int32_t priority, status, preemption, tracking_option;
        double interval;
    } cases[] = {
        {RTRC_DEFAULT_VALUES_CISCO_IOS, 100, 0, 1, 2, 1.0},
        {RTRC_DEFAULT_VALUES_JUNIPER_JUNOS, 100, 1, 1, 2, 1.0},
        {RTRC_DEFAULT_VALUES_NONE, -1, -1, -1, -1, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.profile);
        RtrT_VRRP_Group *g = Rtr_VRRP_Group_Create(c.profile);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->priority, c.priority);
        EXPECT_EQ(g->status, c.status);
        EXPECT_EQ(g->preemption, c.preemption);
        EXPECT_EQ(g->advertisement_interval, c.interval);
        EXPECT_EQ(g->virtual_addr_lptr, nullptr);
        RtrT_VRRP_Tracked_Interface *t = Rtr_VRRP_Tracked_Interface_Create("Gi0/1", c.profile);
        EXPECT_STREQ(t->intf_name, "Gi0/1");
        EXPECT_EQ(t->tracking_option, c.tracking_option);
        Rtr_VRRP_Tracked_Interface_Destroy(t);
        Rtr_VRRP_Group_Destroy(g);
    }
    RtrT_Interface_VRRP *vrrp = Rtr_Interface_VRRP_Create("Gi0/0", RTRC_DEFAULT_VALUES_CISCO_IOS);
    EXPECT_EQ(vrrp->enabled, 1);
    EXPECT_EQ(vrrp->interface_delay, -1.0);
    Rtr_Interface_VRRP_Destroy(vrrp);
}

TEST_F(VrrpRecords, GroupsAreFoundByNumberOrAppendedAndReleasedWhole) {
    RtrT_Interface_VRRP *vrrp = Rtr_Interface_VRRP_Create("Gi0/0", RTRC_DEFAULT_VALUES_CISCO_IOS);
    EXPECT_EQ(Rtr_VRRP_Group_For_ID_Access(vrrp, 7), nullptr);
    RtrT_VRRP_Group *g7 = Rtr_VRRP_Group_For_ID_Get(vrrp, 7, RTRC_DEFAULT_VALUES_CISCO_IOS);
    ASSERT_NE(g7, nullptr);
    EXPECT_EQ(g7->group_number, 7);
    // The second Get finds group 7 and hands back the same record, so the list still holds one
    // entry. Access, by contrast, returned null for the missing number and created nothing.
    EXPECT_EQ(Rtr_VRRP_Group_For_ID_Get(vrrp, 7, RTRC_DEFAULT_VALUES_CISCO_IOS), g7);
    EXPECT_EQ(prg_list_size(vrrp->group_lptr), 1);
    RtrT_VRRP_Group *added = Rtr_VRRP_Group_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_VRRP_Group_Number_Set(added, 9);
    // From here the interface record owns the group, so the single destroy at the end covers both
    // g7 and added.
    Rtr_Interface_VRRP_Group_Add(vrrp, added);
    EXPECT_EQ(Rtr_VRRP_Group_For_ID_Access(vrrp, 9), added);

    /* Everything a group owns goes with it. */
    g7->auth_key = prg_string_copy("secret");
    g7->master_delay = prg_string_copy("5");
    g7->description = prg_string_copy("front");
    g7->control_policy = prg_string_copy("pol");
    g7->virtual_addr_lptr = texts({"10.0.0.1", "10.0.0.2"});
    // Get returns null for a null list, so the list is made first. The record it appends needs no
    // variable here because the list, and through it g7, owns it.
    g7->tracked_intf_lptr = prg_list_create();
    Rtr_VRRP_Get_Tracked_Interface_With_ID(g7->tracked_intf_lptr, 3, "Se0/0", RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_Interface_VRRP_Destroy(vrrp);
    Rtr_Interface_VRRP_Destroy(nullptr);
}

TEST_F(VrrpRecords, VirtualAddressesAreRemovedByExactText) {
    RtrT_VRRP_Group *g = Rtr_VRRP_Group_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    EXPECT_EQ(Rtr_VRRP_Virtual_Address_Remove(g, "10.0.0.2"), 0) << "no list";
    g->virtual_addr_lptr = texts({"10.0.0.2", "10.0.0.2", "10.0.0.5"});
    EXPECT_EQ(Rtr_VRRP_Virtual_Address_Remove(g, "10.0.0.2"), 1);
    ASSERT_EQ(prg_list_size(g->virtual_addr_lptr), 1);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(g->virtual_addr_lptr, 0)), "10.0.0.5");
    EXPECT_EQ(Rtr_VRRP_Virtual_Address_Remove(g, "10.0.0.9"), 0);
    Rtr_VRRP_Group_Destroy(g);
}

TEST_F(VrrpRecords, TrackedObjectsByNumberOnAnyList) {
    EXPECT_EQ(Rtr_VRRP_Access_Tracked_Interface_With_ID(nullptr, 1), nullptr);
    EXPECT_EQ(Rtr_VRRP_Get_Tracked_Interface_With_ID(nullptr, 1, "Gi0/0", RTRC_DEFAULT_VALUES_CISCO_IOS), nullptr);
    EXPECT_EQ(Rtr_VRRP_Remove_Tracked_Interface_With_ID(nullptr, 1), nullptr);
    PrgT_List *l = prg_list_create();
    RtrT_VRRP_Tracked_Interface *t1 = Rtr_VRRP_Get_Tracked_Interface_With_ID(l, 1, "Gi0/0", RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_VRRP_Tracked_Interface *t2 = Rtr_VRRP_Get_Tracked_Interface_With_ID(l, 2, "Gi0/1", RTRC_DEFAULT_VALUES_CISCO_IOS);
    EXPECT_EQ(t1->object_number, 1);
    // The object number alone decides the match. Number 1 exists, so the name "other" is ignored
    // and t1 comes back.
    EXPECT_EQ(Rtr_VRRP_Get_Tracked_Interface_With_ID(l, 1, "other", RTRC_DEFAULT_VALUES_CISCO_IOS), t1);
    EXPECT_EQ(prg_list_size(l), 2);
    EXPECT_EQ(Rtr_VRRP_Access_Tracked_Interface_With_ID(l, 2), t2);
    t2->priority_cost = 30;
    // The default for this profile is 2, so a copy that merely took the defaults again would fail
    // the check for 1.
    t2->tracking_option = 1;
    RtrT_VRRP_Tracked_Interface *copy = Rtr_VRRP_Tracked_Interface_Copy(t2);
    EXPECT_STREQ(copy->intf_name, "Gi0/1");
    EXPECT_NE(copy->intf_name, t2->intf_name);
    EXPECT_EQ(copy->priority_cost, 30);
    EXPECT_EQ(copy->object_number, 2);
    EXPECT_EQ(copy->tracking_option, 1);
    // Removal unlinks the record without releasing it, so the caller must destroy t2 itself.
    EXPECT_EQ(Rtr_VRRP_Remove_Tracked_Interface_With_ID(l, 2), t2);
    EXPECT_EQ(prg_list_size(l), 1);
    EXPECT_EQ(Rtr_VRRP_Remove_Tracked_Interface_With_ID(l, 2), nullptr);
    Rtr_VRRP_Tracked_Interface_Destroy(t2);
    Rtr_VRRP_Tracked_Interface_Destroy(copy);
    // With t2 gone, t1 has become entry 0. It is taken out and destroyed before the list is.
    Rtr_VRRP_Tracked_Interface_Destroy(static_cast<RtrT_VRRP_Tracked_Interface *>(prg_list_remove(l, 0)));
    prg_list_destroy(l, 0);
}
