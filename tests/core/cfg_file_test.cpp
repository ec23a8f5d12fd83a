/* Configuration-file information, frame-relay map classes, fate-sharing groups and
 * class-based bandwidth. */
#include <gtest/gtest.h>

#include <string>

#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "security/rtr_pix_fwsm.h"
#include "support/pool_balance.h"

namespace {

// Exercises small records that hang on a router description: configuration file entries, map
// classes, fate-sharing groups and bandwidth lists. The fixture makes an empty description for
// each test and destroys it before the base class closes its pool accounting, so whatever was
// attached has to be released by that destroy. Lists that a test makes itself are freed in the
// test. Much of what is checked is ownership: who frees a text, and what happens to it when the
// call is refused.
class CfgFileTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        desc_ = Rtr_Description_Create();
    }
    void TearDown() override {
        Rtr_Description_Destroy(desc_);
        PoolBalanceTest::TearDown();
    }
    // The access functions return a copy that the caller must free. The marker text keeps a
    // missing entry apart from an entry whose text is empty, which type 0 below relies on.
    std::string read(char *(*access)(RtrT_Router_Desc *, int) noexcept, int type) {
        char *copy = access(desc_, type);
        std::string s = copy ? copy : "<null>";
        prg_mem_free(copy);
        return s;
    }
    RtrT_Router_Desc *desc_ = nullptr;
};

} // namespace

TEST_F(CfgFileTest, MostRecentEntryOfTheTypeIsFound) {
    EXPECT_EQ(Rtr_Description_Config_List_Access(desc_), nullptr);
    // New entries go to the front, so the four adds end up as type 0, works.txt, b.txt, a.txt.
    // That order is what makes a search from the head find the newest entry of a type.
    Rtr_Description_Config_Info_Add(desc_, 3, "a.txt");
    Rtr_Description_Config_Info_Add(desc_, 3, "b.txt");
    Rtr_Description_Config_Info_Add(desc_, 1, "works.txt");
    Rtr_Description_Config_Info_Add(desc_, 0, "");
    PrgT_List *list = Rtr_Description_Config_List_Access(desc_);
    ASSERT_EQ(prg_list_size(list), 4);
    // An entry is one string, a label for the type and the file name joined by a semicolon. The
    // access by type gives back the part after it.
    EXPECT_STREQ(static_cast<char *>(prg_list_access(list, 1)), "CiscoWorks;works.txt");
    EXPECT_STREQ(static_cast<char *>(prg_list_access(list, 2)), "IP Route;b.txt");
    EXPECT_STREQ(static_cast<char *>(prg_list_access(list, 3)), "IP Route;a.txt");

    // Type 3 was added twice and yields the later b.txt. Type 2 is missing because nothing was
    // added for it, and 9 and -1 must be refused without a match.
    struct Case {
        int type;
        const char *text;
    } cases[] = {{3, "b.txt"}, {1, "works.txt"}, {0, ""}, {2, "<null>"}, {9, "<null>"}, {-1, "<null>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(read(Rtr_Description_Config_Info_Access, c.type), c.text);
    }
}

TEST_F(CfgFileTest, UnknownTypeAddsNothingButMakesTheList) {
    Rtr_Description_Config_Info_Add(desc_, 9, "x");
    // The list is made before the type is checked, so a refused type still leaves an empty list
    // behind. Callers cannot take a non-null list as proof of an entry.
    ASSERT_NE(Rtr_Description_Config_List_Access(desc_), nullptr);
    EXPECT_EQ(prg_list_size(Rtr_Description_Config_List_Access(desc_)), 0);
    Rtr_Description_Config_Info_Add(nullptr, 0, "x");
}

TEST_F(CfgFileTest, FirewallModuleListIsMadeOnFirstAdd) {
    EXPECT_EQ(Rtr_Description_FWSM_Config_List_Access(desc_), nullptr);
    EXPECT_EQ(Rtr_Description_FWSM_Config_List_Access(nullptr), nullptr);
    // The first add also has to make the firewall record that holds the list, which the next check
    // confirms.
    Rtr_Description_FWSM_Config_Info_Add(desc_, 7, "redundancy.txt");
    ASSERT_NE(desc_->pix_fwsm_ptr, nullptr);
    EXPECT_EQ(prg_list_size(Rtr_Description_FWSM_Config_List_Access(desc_)), 1);
    EXPECT_EQ(read(Rtr_Description_FWSM_Config_Info_Access, 7), "redundancy.txt");
    Rtr_Description_FWSM_Config_Info_Add(nullptr, 7, "x");
}

TEST_F(CfgFileTest, MapClassesByExactName) {
    PrgT_List *classes = prg_list_create();
    RtrT_Frame_Relay_Map_Class *mc = Rtr_Description_FR_Map_Class_Create();
    for (double r : mc->rates) EXPECT_EQ(r, -1.0);
    mc->name = prg_string_copy("Gold");
    prg_list_insert(classes, mc, -1);
    RtrT_Frame_Relay_Map_Class *unnamed = Rtr_Description_FR_Map_Class_Create();
    // Position -2 puts the unnamed class at the head, so the search for Gold has to get past a
    // null name first.
    prg_list_insert(classes, unnamed, -2);
    EXPECT_EQ(Rtr_Description_FR_Map_Class_By_Name_Get(classes, "Gold"), mc);
    EXPECT_EQ(Rtr_Description_FR_Map_Class_By_Name_Get(classes, "gold"), nullptr);
    EXPECT_EQ(Rtr_Description_FR_Map_Class_By_Name_Get(nullptr, "Gold"), nullptr);
    EXPECT_EQ(prg_list_access(classes, 0), unnamed); // nothing moved
    // Frees the classes together with the list, so neither mc nor unnamed may be used afterwards.
    Rtr_Description_FR_Map_Classes_Destroy(classes);
    Rtr_Description_FR_Map_Classes_Destroy(nullptr);
}

TEST_F(CfgFileTest, FateSharingGroupsTakeTheirTextsOver) {
    // The group keeps the passed string itself, so the caller must neither free it nor pass a
    // literal. The new group goes to the tail of the description's list.
    RtrT_Fate_Sharing_Group *g = rtr_fate_sharing_info_create(desc_, prg_string_copy("grp"), nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->cost, 1);
    EXPECT_EQ(g->address_lptr, nullptr);
    EXPECT_EQ(prg_list_access(desc_->fate_sharing_lptr, -1), g);
    g->address_lptr = prg_list_create();
    // A bare block from the pool allocator, filled in by hand. Once it is in the group's list, the
    // range and both of its texts are the group's to free.
    auto *range = static_cast<RtrT_Fate_Sharing_Address *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Address)));
    range->from_str = prg_string_copy("10.0.0.1");
    range->to_str = prg_string_copy("10.0.0.9");
    prg_list_insert(g->address_lptr, range, -1);
    rtr_fate_sharing_info_create(desc_, prg_string_copy("grp2"), prg_string_copy("vrf"));
    EXPECT_EQ(prg_list_size(desc_->fate_sharing_lptr), 2);
    // Even when the call is refused, the text has changed hands and must be freed by the callee;
    // otherwise one string would stay live.
    EXPECT_EQ(rtr_fate_sharing_info_create(nullptr, prg_string_copy("lost"), nullptr), nullptr);
    // The description's destroy releases both groups (checked by the pool balance).
}

TEST_F(CfgFileTest, ClassBasedBandwidthMergesByClassType) {
    PrgT_List *list = prg_list_create();
    rtr_class_bw_list_insert(list, rtr_class_bw_create(1, 100.0));
    rtr_class_bw_list_insert(list, rtr_class_bw_create(2, 50.0));
    // Type 1 is already present, so its bandwidth changes from 100 to 70 in its old place at index
    // 0. The list takes over each record passed in, including this one, which does not become an
    // entry of its own: four inserts give three entries.
    rtr_class_bw_list_insert(list, rtr_class_bw_create(1, 70.0));
    rtr_class_bw_list_insert(list, rtr_default_class_bw_create(10.0));
    ASSERT_EQ(prg_list_size(list), 3);
    auto *first = static_cast<RtrT_Class_Based_BW *>(prg_list_access(list, 0));
    auto *second = static_cast<RtrT_Class_Based_BW *>(prg_list_access(list, 1));
    auto *third = static_cast<RtrT_Class_Based_BW *>(prg_list_access(list, 2));
    EXPECT_EQ(first->class_type, 1);
    EXPECT_EQ(first->bandwidth, 70.0);
    EXPECT_EQ(second->class_type, 2);
    EXPECT_EQ(second->bandwidth, 50.0);
    // The default record carries class type 4, so it would merge with another entry of that type.
    EXPECT_EQ(third->class_type, 4);
    rtr_class_based_bw_free(list);
    rtr_class_based_bw_free(nullptr);
}
