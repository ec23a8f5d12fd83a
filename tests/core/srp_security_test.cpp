/* Interface SRP and security settings. */
#include <gtest/gtest.h>

#include "core/rtr_interface.h"
#include "core/rtr_srp.h"
#include "support/pool_balance.h"

namespace {
class SrpTest : public PoolBalanceTest {};
} // namespace

// The first Get on an interface makes the record and later ones return the same pointer, so the
// interface owns it and a caller must not destroy it.
TEST_F(SrpTest, GetCreatesOnceWithTheInitialValues) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    RtrT_Interface_SRP *srp = Rtr_Interface_SRP_Get(intf);
    ASSERT_NE(srp, nullptr);
    EXPECT_EQ(Rtr_Interface_SRP_Get(intf), srp);
    // The printed index is the place in this array, not the number in the field name: index 9 is
    // value11. value17 is compared on its own below, as a floating-point value.
    const int32_t ints[] = {srp->value1,  srp->value2,  srp->value3,  srp->value4,  srp->value5,  srp->value6,
                            srp->value7,  srp->value8,  srp->value9,  srp->value11, srp->value12, srp->value13,
                            srp->value14, srp->value15, srp->value16, srp->value18, srp->value19};
    const int32_t expected[] = {8192, 4096, 4096, 1, 1, 60, 6, 1, 1, -1, 0, 0, 0, 0, -1, 0, 1};
    for (size_t i = 0; i < sizeof ints / sizeof ints[0]; ++i) EXPECT_EQ(ints[i], expected[i]) << "value " << i;
    EXPECT_EQ(srp->value17, -1.0);
    EXPECT_EQ(srp->ring_topology_lptr, nullptr);
    EXPECT_EQ(srp->rejected_source_lptr, nullptr);
    Rtr_Interface_Destroy(intf); // releases the SRP record
}

// One entry has three texts, one has a single text and one slot is empty, so the destroy must cope
// with null texts and null entries at both levels.
TEST_F(SrpTest, DestroyReleasesEntriesWithTheirSetTexts) {
    Rtr_Interface_SRP_Destroy(nullptr);
    Rtr_Interface_SRP_Destroy(Rtr_Interface_SRP_Create()); // no lists

    RtrT_Interface_SRP *srp = Rtr_Interface_SRP_Create();
    srp->ring_topology_lptr = prg_list_create();
    RtrT_SRP_Ring_Topology_Data *full = Rtr_SPR_Ring_Topology_Data_Create();
    full->text1 = prg_string_copy("a");
    full->text2 = prg_string_copy("b");
    full->text3 = prg_string_copy("c");
    RtrT_SRP_Ring_Topology_Data *partial = Rtr_SPR_Ring_Topology_Data_Create();
    partial->text2 = prg_string_copy("b");
    prg_list_insert(srp->ring_topology_lptr, full, -1);
    prg_list_insert(srp->ring_topology_lptr, partial, -1);
    prg_list_insert(srp->ring_topology_lptr, nullptr, -1); // empty entries are skipped
    srp->rejected_source_lptr = prg_list_create();
    RtrT_SRP_Rejected_Source *rej = Rtr_SRP_Rejected_Sources_Create();
    EXPECT_EQ(rej->text, nullptr);
    // The texts are heap copies because the destroy releases them with their record; a literal
    // would not do.
    rej->text = prg_string_copy("0000.1111.2222");
    prg_list_insert(srp->rejected_source_lptr, rej, -1);
    Rtr_Interface_SRP_Destroy(srp);
}

// Once the record hangs on the interface, destroying the interface releases it together with its
// text. A separate destroy of sec would release it twice.
TEST_F(SrpTest, SecurityRecordOnInterface) {
    RtrT_Interface_Security *sec = Rtr_Interface_Security_Create();
    EXPECT_EQ(sec->crypto_map_set_str, nullptr);
    EXPECT_EQ(sec->crypto_connect_vlan, 0);
    sec->crypto_map_set_str = prg_string_copy("vpnmap");
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    intf->security_ptr = sec; // plugins hang it on directly
    // Access returns the attached record itself, not a copy.
    EXPECT_EQ(Rtr_Interface_Settings_Security_Access(intf), sec);
    Rtr_Interface_Destroy(intf);
}
