/* Line table entries, per-line AAA method lists and VTY pools: defaults, current entries,
 * lookups, removal and release with the record set. */
#include <gtest/gtest.h>

#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_line_table.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

class LineTableRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    RtrT_Edm_Common *common_ = nullptr;
};

TEST_F(LineTableRecordsTest, EntryDefaultsCurrentEntryAndRemoval) {
    RtrT_Edm_Line_Table_Entry *e = Rtr_Edm_line_table_entry_get(common_, 1); /* no table: created */
    ASSERT_NE(e, nullptr);
    RtrT_Edm_Security *sec = common_->security_router;
    EXPECT_EQ(e->status, 1);
    EXPECT_EQ(e->is_range, 0);
    EXPECT_EQ(e->line_number, -1);
    EXPECT_EQ(e->line_type, 0);
    EXPECT_EQ(e->login_type, 0);
    EXPECT_EQ(e->absolute_timeout, 1440);
    EXPECT_EQ(e->transport_in, nullptr);
    EXPECT_EQ(Rtr_Edm_line_table_entry_get(common_, 1), e);
    RtrT_Edm_Line_Table_Entry *e2 = Rtr_Edm_line_table_entry_create_add(common_, 1);
    EXPECT_EQ(Rtr_Edm_line_table_entry_access(sec, 0), e);
    EXPECT_EQ(Rtr_Edm_line_table_entry_access(sec, -1), e2);
    EXPECT_EQ(Rtr_Edm_line_table_entry_access(sec, 2), nullptr);
    EXPECT_EQ(Rtr_Edm_line_table_entry_access(nullptr, 0), nullptr);

    /* Everything an entry owns goes with it. */
    e2->password = prg_string_copy("cisco");
    for (PrgT_List **l : {&e2->access_class_in, &e2->access_class_out, &e2->transport_in, &e2->transport_out}) {
        *l = prg_list_create();
        prg_list_insert(*l, prg_string_copy("x"), PRGC_LISTPOS_TAIL);
    }
    RtrT_Edm_Line_VTY_Pool_Config *pool = Rtr_Edm_Line_VTY_Pool_Config_Create();
    EXPECT_EQ(pool->first_vty, 0);
    EXPECT_EQ(pool->last_vty, 4);
    pool->name = prg_string_copy("p");
    pool->line_template = prg_string_copy("t");
    e2->vty_pools = prg_list_create();
    prg_list_insert(e2->vty_pools, pool, PRGC_LISTPOS_TAIL);
    Rtr_Edm_method_per_line_create_add(common_, 1)->name = prg_string_copy("m");

    Rtr_Edm_line_table_entry_remove_destroy(sec);
    Rtr_Edm_line_table_entry_remove_destroy(sec);
    Rtr_Edm_line_table_entry_remove_destroy(sec); /* empty: nothing */
    Rtr_Edm_line_table_entry_remove_destroy(nullptr);
    EXPECT_EQ(prg_list_size(sec->line_table), 0);
    RtrT_Edm_Line_Table_Entry *again = Rtr_Edm_line_table_entry_get(common_, 1); /* empty table: a new entry */
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(prg_list_size(sec->line_table), 1);
    Rtr_Line_Table_Entry_Destroy(nullptr);
    Rtr_Line_Table_All_Destroy(nullptr);
    Rtr_Edm_Line_VTY_Pool_Config_Destroy(nullptr);
    Rtr_AAA_Methods_Per_Line_Configuration_Destroy(nullptr);
}

TEST_F(LineTableRecordsTest, ProtocolServicesUniqueAdd) {
    PrgT_List *list = prg_list_create();
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(list, prg_string_copy("ssh"));
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(list, prg_string_copy("SSH")); /* freed */
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(list, prg_string_copy("telnet"));
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(list, nullptr);
    char *orphan = prg_string_copy("x");
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(nullptr, orphan); /* not taken */
    prg_mem_free(orphan);
    ASSERT_EQ(prg_list_size(list), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(list, 0)), "ssh");
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(list, 1)), "telnet");
    prg_list_destroy(list, 1);
}

TEST_F(LineTableRecordsTest, PerLineMethodListsLookupAndRemoval) {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common_, 1);
    Rtr_Edm_method_per_line_entry_curr_remove(sec); /* no table: nothing */
    EXPECT_EQ(Rtr_Edm_method_per_line_entry_by_type_access(sec, nullptr, nullptr, 0), nullptr);

    RtrT_Edm_AAA_Methods_Per_Line_Configuration *a = Rtr_Edm_method_for_line_config_get(common_, 1);
    ASSERT_NE(a, nullptr);
    RtrT_Edm_Line_Table_Entry *e = Rtr_Edm_line_table_entry_get(common_, 1);
    e->has_line_methods = 1;
    EXPECT_EQ(a->name, nullptr);
    EXPECT_EQ(a->functionality, 0);
    a->functionality = 3;
    a->type = prg_string_copy("commands");
    RtrT_Edm_AAA_Methods_Per_Line_Configuration *b = Rtr_Edm_method_per_line_create_add(common_, 1);
    b->functionality = 3;
    b->name = prg_string_copy("Vty");
    b->type = prg_string_copy("commands");
    EXPECT_EQ(Rtr_Edm_method_for_line_config_get(common_, 1), b);

    EXPECT_EQ(Rtr_Edm_method_per_line_entry_by_type_access(sec, nullptr, "COMMANDS", 3), a); /* NULL name: only a */
    EXPECT_EQ(Rtr_Edm_method_for_line_config_access(e, -1), a);
    EXPECT_EQ(Rtr_Edm_method_per_line_entry_by_type_access(sec, "vty", "commands", 3), b);
    EXPECT_EQ(Rtr_Edm_method_per_line_entry_by_type_access(sec, "vty", "commands", 2), nullptr);
    EXPECT_EQ(Rtr_Edm_method_for_line_config_access(e, 0), a);
    EXPECT_EQ(Rtr_Edm_method_for_line_config_access(nullptr, 0), nullptr);

    Rtr_Edm_method_per_line_entry_curr_remove(sec); /* one of two: flag stays */
    EXPECT_EQ(e->has_line_methods, 1);
    Rtr_Edm_method_per_line_entry_curr_remove(sec); /* the last: flag cleared */
    EXPECT_EQ(e->has_line_methods, 0);
    EXPECT_EQ(Rtr_Edm_method_for_line_config_get(common_, 1), nullptr); /* empty list: nothing created */
}

} // namespace
