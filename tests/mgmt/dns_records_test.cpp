/* The DNS record of a router description: servers as address values, the domain list in the
 * order added, the default domain name and a release that leaves nothing behind. */
#include <gtest/gtest.h>

#include <cstdint>

#include "mgmt/rtr_dns.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

using DnsRecords = PoolBalanceTest;

TEST_F(DnsRecords, ListsNameAndRelease) {
    EXPECT_EQ(Rtr_DNS_Domain_List_Size(nullptr), 0);
    EXPECT_EQ(Rtr_DNS_Default_Domain_Name_Get(nullptr), nullptr);
    EXPECT_EQ(Rtr_DNS_Domain_List_Entry_Get(nullptr, 0), nullptr);

    RtrT_DNS *dns = Rtr_DNS_Create();
    Rtr_DNS_Domain_List_Entry_Add(dns, "zz.example");
    Rtr_DNS_Domain_List_Entry_Add(dns, "aa.example");
    ASSERT_EQ(Rtr_DNS_Domain_List_Size(dns), 2);
    EXPECT_STREQ(Rtr_DNS_Domain_List_Entry_Get(dns, 0), "zz.example");
    EXPECT_STREQ(Rtr_DNS_Domain_List_Entry_Get(dns, 1), "aa.example");
    EXPECT_EQ(Rtr_DNS_Domain_List_Entry_Get(dns, 2), nullptr);
    EXPECT_EQ(Rtr_DNS_Domain_List_Entry_Get(dns, -1), nullptr);

    Rtr_DNS_Default_Domain_Name_Set(dns, "corp.example");
    const char *stored = Rtr_DNS_Default_Domain_Name_Get(dns);
    Rtr_DNS_Default_Domain_Name_Set(dns, "corp.example");
    EXPECT_EQ(Rtr_DNS_Default_Domain_Name_Get(dns), stored);
    Rtr_DNS_Default_Domain_Name_Set(dns, "lab.example");
    EXPECT_STREQ(Rtr_DNS_Default_Domain_Name_Get(dns), "lab.example");

    Rtr_DNS_Server_Create_Add(dns, "10.1.1.1");
    Rtr_DNS_Server_Create_Add(dns, "");
    Rtr_DNS_Server_Create_Add(dns, nullptr);
    ASSERT_EQ(prg_list_size(dns->name_server_lptr), 3);
    EXPECT_EQ(*static_cast<uint32_t *>(prg_list_access(dns->name_server_lptr, 0)), 0x0A010101u);
    EXPECT_EQ(*static_cast<uint32_t *>(prg_list_access(dns->name_server_lptr, 1)), 0u);
    Rtr_DNS_Destroy(dns);
    Rtr_DNS_Destroy(nullptr);
}

} // namespace
