/* Names of backup copies against a listing of the backup folder that grows at its tail, is
 * changed in place, or is replaced by another list: the answer is always the listing's own. */
#include <gtest/gtest.h>

#include <string>

#include "dci_import.h"
#include "prg.h"

namespace {

std::string unique_name(const char *name, const PrgT_List *listing, const char *host) {
    char *s = Dci_Utility_Modify_Cfg_Name_If_Duplicate(name, listing, host);
    std::string out = s ? s : "(null)";
    prg_mem_free(s);
    return out;
}

PrgT_List *listing_of(int count, const char *prefix) {
    PrgT_List *l = prg_list_create();
    for (int i = 0; i < count; ++i)
        prg_list_insert(l, prg_string_copy((prefix + std::to_string(i) + ".cfg").c_str()), PRGC_LISTPOS_TAIL);
    return l;
}

TEST(DciListing, LongListingFollowsAppendsReplacementsAndOtherLists) {
    PrgT_List *l = listing_of(200, "r");
    EXPECT_EQ(unique_name("/in/r5.cfg", l, "h"), "r5_h.cfg");
    EXPECT_EQ(unique_name("/in/new.cfg", l, "h"), "new.cfg");

    // Each copy made is added at the tail, as the import loop does: later copies see it.
    for (int n = 0; n < 3; ++n) {
        std::string name = unique_name("/in/new.cfg", l, "h");
        EXPECT_EQ(name, n == 0 ? "new.cfg" : n == 1 ? "new_h.cfg" : "new_h_2.cfg");
        prg_list_insert(l, prg_string_copy(name.c_str()), PRGC_LISTPOS_TAIL);
    }

    // An entry removed from the middle and one changed in place are no longer found.
    prg_mem_free(prg_list_remove(l, 7));
    EXPECT_EQ(unique_name("/in/r7.cfg", l, "h"), "r7.cfg");
    char *mid = static_cast<char *>(prg_list_access(l, 100));
    mid[0] = 'x'; // "r101.cfg" -> "x101.cfg"
    EXPECT_EQ(unique_name("/in/r101.cfg", l, "h"), "r101.cfg");
    EXPECT_EQ(unique_name("/in/x101.cfg", l, "h"), "x101_h.cfg");

    // Entries taken from the tail and others added: the same size, another content.
    for (int i = 0; i < 3; ++i) prg_mem_free(prg_list_remove(l, PRGC_LISTPOS_TAIL));
    for (const char *name : {"a.cfg", "b.cfg", "c.cfg"}) prg_list_insert(l, prg_string_copy(name), PRGC_LISTPOS_TAIL);
    EXPECT_EQ(unique_name("/in/new.cfg", l, "h"), "new.cfg");
    EXPECT_EQ(unique_name("/in/b.cfg", l, "h"), "b_h.cfg");

    // Another listing.
    PrgT_List *other = listing_of(100, "s");
    EXPECT_EQ(unique_name("/in/r5.cfg", other, "h"), "r5.cfg");
    EXPECT_EQ(unique_name("/in/s5.cfg", other, "h"), "s5_h.cfg");
    EXPECT_EQ(unique_name("/in/r5.cfg", l, "h"), "r5_h.cfg");
    prg_list_destroy(other, 1);
    prg_list_destroy(l, 1);

    // A short list and no list at all.
    PrgT_List *shortl = listing_of(3, "r");
    EXPECT_EQ(unique_name("/in/r1.cfg", shortl, "h"), "r1_h.cfg");
    prg_list_destroy(shortl, 1);
    EXPECT_EQ(unique_name("/in/r1.cfg", nullptr, "h"), "r1.cfg");
}

// A backup name never leaves the backup folder: a host name with separators, or a name that is
// "", "." or "..", gives a plain file name.
TEST(DciListing, BackupNamesStayInsideTheFolder) {
    PrgT_List *l = listing_of(3, "r");
    struct Case {
        const char *name;
        const char *host;
        const char *expected;
    } cases[] = {
        {"/in/r1.cfg", "../../etc/x", "r1_.._.._etc_x.cfg"},
        {"/in/r1.cfg", "c:\\evil", "r1_c__evil.cfg"},
        {"/in/r1.cfg", "..", "r1_device.cfg"},
        {"/in/r1.cfg", "", "r1_device.cfg"},
        {"/in/..", "h", "config"},
        {"/in/.", "h", "config"},
        {"", "h", "config"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.host);
        const std::string name = unique_name(c.name, l, c.host);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
    prg_list_destroy(l, 1);
}

} // namespace
