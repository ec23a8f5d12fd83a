/* ARP output entries. The host has no ARP output folder (kind 150) yet, so no file is written:
 * the entries are collected, counted and released. */
#include <gtest/gtest.h>

#include "import/rtr_show_arp.h"

namespace {

TEST(ShowArp, EntriesTakeTheCurrentInterfaceAndAreReleased) {
    Rtr_Show_ARP_Init();
    RtrT_Show_ARP_Entry *a = Rtr_Show_ARP_Entry_Create_And_Add();
    RtrT_Show_ARP_Entry *b = Rtr_Show_ARP_Entry_Create_And_Add();
    EXPECT_EQ(a->outgoing_interface, nullptr);
    EXPECT_EQ(b->outgoing_interface, nullptr);
    Rtr_Show_ARP_Set_Windows_Interface_String("Vlan10");
    RtrT_Show_ARP_Entry *c = Rtr_Show_ARP_Entry_Create_And_Add();
    ASSERT_NE(c->outgoing_interface, nullptr);
    EXPECT_STREQ(c->outgoing_interface, "Vlan10");
    c->ip_address = prg_string_copy("10.0.0.1");
    EXPECT_EQ(Rtr_Show_ARP_Num_Entries_Get(), 3);
    char path[1024] = "";
    OmaT_Ot_Writer *w = Rtr_Show_ARP_Create_Ot_Writer("core1", path);
    EXPECT_EQ(w, nullptr) << "no output folder";
    Rtr_Show_ARP_Write_And_Destroy(w); // NULL: the entries stay
    EXPECT_EQ(Rtr_Show_ARP_Num_Entries_Get(), 3);
    Rtr_Show_ARP_Init(); // releases what the last device left (LeakSanitizer checks)
    EXPECT_EQ(Rtr_Show_ARP_Num_Entries_Get(), 0);
    Rtr_Show_ARP_Write_And_Destroy(nullptr);
}

} // namespace
