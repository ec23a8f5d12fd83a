/* Per-prefix administrative weight records: copy independence and the text print. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/rtr_admin_weight.h"
#include "support/pool_balance.h"

namespace {

// Builds weight records through the C calls, prints them into memory and compares the text. The
// print helper turns a list into a std::string, so each case can compare a whole table at once.
// The calls hand out plain pointers: a record belongs to the test until it is destroyed, and a
// list holds its records without freeing them here.
class AdminWeightTest : public PoolBalanceTest {};

std::string print(PrgT_List *list) {
    char *buf = nullptr;
    size_t len = 0;
    // The stream's buffer and length are final once it is closed, so the string is built after
    // fclose. open_memstream allocates the buffer with malloc, which leaves the free to this
    // helper.
    FILE *fp = open_memstream(&buf, &len);
    Rtr_Rtrcom_Prefix_Admin_Weight_Print(fp, list);
    std::fclose(fp);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

} // namespace

TEST_F(AdminWeightTest, CreateCopyDestroy) {
    RtrT_Prefix_Admin_Weight *w = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    EXPECT_EQ(w->distance, 0);
    EXPECT_EQ(w->address, 0u);
    EXPECT_EQ(w->wildcard, 0u);
    EXPECT_EQ(w->access_list_str, nullptr);
    w->distance = 110;
    w->access_list_str = prg_string_copy("5");
    RtrT_Prefix_Admin_Weight *copy = Rtr_Rtrcom_Prefix_Admin_Weight_Copy(w);
    EXPECT_NE(copy->access_list_str, w->access_list_str);
    // The original goes first, so the reads below would touch freed text if the copy shared its
    // string.
    Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(w);
    EXPECT_STREQ(copy->access_list_str, "5");
    EXPECT_EQ(copy->distance, 110);
    Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(copy);
    EXPECT_EQ(Rtr_Rtrcom_Prefix_Admin_Weight_Copy(nullptr), nullptr);
    Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(nullptr);
}

TEST_F(AdminWeightTest, PrintWritesHeadingAndOneLinePerRecord) {
    EXPECT_EQ(print(nullptr), "");
    PrgT_List *list = prg_list_create();
    EXPECT_EQ(print(list), "");

    RtrT_Prefix_Admin_Weight *with_acl = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    with_acl->distance = 110;
    with_acl->address = 0x0a000000u;
    with_acl->wildcard = 0x00ffffffu;
    with_acl->access_list_str = prg_string_copy("5");
    RtrT_Prefix_Admin_Weight *without_acl = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    without_acl->distance = 90;
    prg_list_insert(list, with_acl, -1);
    // A null item between two records must be passed over without a line of its own.
    prg_list_insert(list, nullptr, -1);
    prg_list_insert(list, without_acl, -1);
    EXPECT_EQ(print(list), "   ==================================\n"
                           "   Administrative distance per prefix\n"
                           "   ==================================\n"
                           "   110 10.0.0.0 0.255.255.255 5\n"
                           "   90 0.0.0.0 0.0.0.0\n");
    // The null item is at index 1 and is taken out first, so the loop hands real records to the
    // destroy. Position -2 is the head of the list.
    prg_list_remove(list, 1);
    while (prg_list_size(list) > 0)
        Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(static_cast<RtrT_Prefix_Admin_Weight *>(prg_list_remove(list, -2)));
    prg_list_destroy(list, 0);
}
