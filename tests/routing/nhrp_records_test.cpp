/* NHRP settings of an interface: the slot made on first use, defaults, setters, list removal
 * keys, and the destroy through the interface. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "prg.h"
#include "routing/rtr_nhrp.h"
#include "support/pool_balance.h"

namespace {

class NhrpRecords : public PoolBalanceTest {};

// Returns the address by value, so the result can fill a mapping key, be passed to a create
// function or be assigned into an address from Rtr_Address_Create.
RtrT_Address parsed(const char *addr, const char *mask) {
    RtrT_Address a{};
    Rtr_Address_Parse(addr, mask, &a);
    return a;
}

} // namespace

// Follows one record from its creation on an interface to its release with that interface, so the
// order of the steps matters: the last call frees what the earlier ones added.
TEST_F(NhrpRecords, SlotDefaultsAndSetters) {
    RtrT_Interface *intf = Rtr_Interface_Tunnel_Create();
    ASSERT_NE(intf, nullptr);
    RtrT_Interface_NHRP *n = Rtr_Interface_NHRP_Get(intf);
    ASSERT_NE(n, nullptr);
    // The first Get made the record; a second one must return the same pointer, or settings made
    // earlier would be lost.
    EXPECT_EQ(Rtr_Interface_NHRP_Get(intf), n);
    EXPECT_EQ(Rtr_Interface_NHRP_Get(nullptr), nullptr);
    EXPECT_EQ(n->max_send_interval, 10);
    EXPECT_EQ(n->max_send_packets, 5);
    EXPECT_EQ(n->holdtime, 7200);
    EXPECT_EQ(n->server_caching, 1);
    EXPECT_EQ(n->record, 1);
    EXPECT_EQ(n->server_only, 0);

    // Packets come first and the interval second. The distinct values 20 and 30 would expose a
    // swap of the two arguments.
    Rtr_NHRP_Packet_Limit_Set(n, 20, 30);
    EXPECT_EQ(n->max_send_packets, 20);
    EXPECT_EQ(n->max_send_interval, 30);
    Rtr_NHRP_Authentication_String_Set(n, "one");
    // A second set replaces the first string, and a null clears the field.
    Rtr_NHRP_Authentication_String_Set(n, "two");
    EXPECT_STREQ(n->authentication, "two");
    Rtr_NHRP_Authentication_String_Set(n, nullptr);
    EXPECT_EQ(n->authentication, nullptr);
    Rtr_NHRP_Responding_Interface_Set(n, "Loopback0");
    Rtr_NHRP_Packet_Limit_Set(nullptr, 1, 1);

    /* Everything the lists hold goes with the interface. */
    Rtr_NHRP_Server_Add(
        n, Rtr_NHRP_Server_Create(parsed("10.0.0.1", "255.255.255.255"), parsed("255.255.255.255", "255.255.255.255")));
    // Removal takes no key. Straight after an add, with no lookup in between, it reports 0 and the
    // server stays in the list.
    EXPECT_EQ(Rtr_NHRP_Server_Remove(n), 0);
    EXPECT_EQ(prg_list_size(n->server_lptr), 1);
    Rtr_NHRP_Static_Next_Hop_Mapping_Add(n, Rtr_NHRP_Static_Next_Hop_Mapping_Create("10.0.0.1", "192.0.2.1", "255.255.255.0"));
    RtrT_Address *m = Rtr_Address_Create();
    *m = parsed("192.0.2.1", "255.255.255.255");
    // The list takes over the heap address, so the test does not free m itself.
    Rtr_NHRP_Multicast_Destination_Add(n, m);
    Rtr_NHRP_Access_List_Add(n, 101);
    Rtr_Interface_Destroy(intf);
}

// Shows which parts of an entry decide a removal: for mappings the protocol mask counts, for
// multicast destinations the mask does not.
TEST_F(NhrpRecords, MappingMasksAndRemovalKeys) {
    RtrT_Interface_NHRP *n = Rtr_Interface_NHRP_Create();
    // The "/24" supplies the protocol mask, 24 one bits or 0xFFFFFF00. The null mask argument
    // leaves the NBMA address with a host mask, 0xFFFFFFFF.
    RtrT_NHRP_Next_Hop_Mapping *slash = Rtr_NHRP_Static_Next_Hop_Mapping_Create("10.1.1.0/24", "192.0.2.1", nullptr);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(Rtr_Address_Mask_Get(slash->protocol_address), 0xFFFFFF00u);
    EXPECT_EQ(Rtr_Address_Mask_Get(slash->nbma_address), 0xFFFFFFFFu);
    Rtr_NHRP_Static_Next_Hop_Mapping_Add(n, slash);

    /* The NBMA mask takes no part in the key; the protocol mask does. */
    RtrT_NHRP_Next_Hop_Mapping key{parsed("10.1.1.0", "255.255.0.0"), parsed("192.0.2.1", "255.255.255.0")};
    EXPECT_EQ(Rtr_NHRP_Static_Next_Hop_Mapping_Remove(n, &key), 0);
    key.protocol_address = parsed("10.1.1.0", "255.255.255.0");
    EXPECT_EQ(Rtr_NHRP_Static_Next_Hop_Mapping_Remove(n, &key), 1);
    EXPECT_EQ(prg_list_size(n->static_mapping_lptr), 0);
    EXPECT_EQ(Rtr_NHRP_Static_Next_Hop_Mapping_Remove(nullptr, &key), 0);

    RtrT_Address *dest = Rtr_Address_Create();
    *dest = parsed("224.0.0.5", "255.255.255.255");
    Rtr_NHRP_Multicast_Destination_Add(n, dest);
    // The same address with a /8 mask in place of the host mask still matches. The second call
    // returns 0 because the entry is already gone.
    RtrT_Address other_mask = parsed("224.0.0.5", "255.0.0.0");
    EXPECT_EQ(Rtr_NHRP_Multicast_Destination_Remove(n, &other_mask), 1);
    EXPECT_EQ(Rtr_NHRP_Multicast_Destination_Remove(n, &other_mask), 0);
    Rtr_Interface_NHRP_Destroy(n);
    Rtr_Interface_NHRP_Destroy(nullptr);
}
