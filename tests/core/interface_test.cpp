/* Interface records: initial values, kinds, texts, MTUs, rates for links, settings slots,
 * tunnel parameters and addresses. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_layer2.h"
#include "core_pools.h"
#include "import/rtr_options.h"

// Checks interface records against the defaults, storage rules and release rules that the import
// relies on. An interface starts with unset marks such as -1, setters replace them, and flags
// record which values were set explicitly. Settings are reached in two ways: the Get functions
// create a missing record, while the Access functions only look. Rates for links are also steered
// by a global option, so the test that changes it restores it afterwards.
TEST(RtrInterface, NewInterfacesOfEachKind) {
    RtrT_Interface *p = Rtr_Interface_Physical_Create();
    EXPECT_EQ(p->kind, RTRC_INTF_PHYSICAL);
    EXPECT_EQ(p->media_type, 0);
    EXPECT_EQ(p->mtu, -1);
    EXPECT_EQ(p->flags, 0);
    EXPECT_EQ(p->bandwidth, -1.0);
    EXPECT_EQ(p->dsu_bandwidth, -1.0);
    EXPECT_EQ(p->delay, -1.0);
    EXPECT_EQ(p->speed, 0.0);
    // A new interface already has one address entry, the place of the primary address, although
    // nothing has been configured.
    EXPECT_EQ(prg_list_size(p->address_lptr), 1);
    // The protocol MTU is kept apart from mtu, which is still -1 here. "IP" starts at 1500, and
    // the name is matched with case, so "ip" finds nothing and gives -1.
    EXPECT_EQ(Rtr_Interface_Protocol_MTU_Get(p, "IP"), 1500);
    EXPECT_EQ(Rtr_Interface_Protocol_MTU_Get(p, "ip"), -1);
    EXPECT_EQ(p->directed_broadcast, -1);
    EXPECT_EQ(p->l2_transport_status, -1);
    EXPECT_EQ(p->l2_transport_protocol, 0);
    EXPECT_EQ(Rtr_Interface_Settings_OSPF_Access(p), nullptr);
    struct Case {
        RtrT_Interface *(*make)();
        int kind, media;
    } cases[] = {
        {Rtr_Interface_Loopback_Create, 0, 7},    {Rtr_Interface_Tunnel_Create, 3, 15},
        {Rtr_Interface_Aggregate_Create, 4, 0},   {Rtr_Interface_BVI_Create, 5, 0},
        {Rtr_Interface_Management_Create, 6, 16}, {Rtr_Interface_Virtual_Template_Create, 7, 0},
    };
    // The same checks run for each create function. Tunnel parameters must exist for a tunnel and
    // for none of the other kinds, so code handling a general interface has to test the pointer
    // first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        RtrT_Interface *i = c.make();
        EXPECT_EQ(Rtr_Interface_Type_Get(i), c.kind);
        EXPECT_EQ(Rtr_Interface_Media_Type_Get(i), c.media);
        EXPECT_EQ(i->tunnel_params_ptr != nullptr, c.kind == RTRC_INTF_TUNNEL);
        Rtr_Interface_Destroy(i);
    }
    RtrT_Interface_Tunnel_Params *tp = Rtr_Interface_Tunnel_Params_Create();
    EXPECT_EQ(tp->gre_key, -1);
    EXPECT_EQ(tp->ttl, -1);
    EXPECT_EQ(tp->mode, 0);
    Rtr_Interface_Tunnel_Params_Destroy(tp);
    Rtr_Interface_Destroy(p);
    Rtr_Interface_Destroy(nullptr);
    EXPECT_POOLS_EMPTY();
}

TEST(RtrInterface, TextsMtusAndSlots) {
    RtrT_Interface *i = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(i, "Gi0/1");
    char *stored = i->name;
    // Setting an equal name keeps the stored text, so a pointer taken earlier stays usable; the
    // comparison below is of addresses, not of content.
    Rtr_Interface_Name_Set(i, "Gi0/1");
    EXPECT_EQ(i->name, stored);
    Rtr_Interface_Description_Set(i, "d");
    // A null text does not clear the description; the old one stays.
    Rtr_Interface_Description_Set(i, nullptr);
    EXPECT_STREQ(Rtr_Interface_Description_Get(i), "d");
    Rtr_Interface_VRF_Name_Set(i, "red");
    // The reset names the VRF it means to remove. "blue" does not match the stored "red" and
    // changes nothing, while "red" clears it.
    Rtr_Interface_VRF_Name_Reset(i, "blue");
    EXPECT_STREQ(i->vrf_name, "red");
    Rtr_Interface_VRF_Name_Reset(i, "red");
    EXPECT_EQ(i->vrf_name, nullptr);
    // Setting an MTU also raises its flag, and the reset takes back both. The vendor default fills
    // in the value without the flag, so the flag tells a configured MTU from an assumed one.
    Rtr_Interface_MTU_Set(i, 1400);
    EXPECT_EQ(Rtr_Interface_Flags_Get(i) & RTRC_INTF_FLAG_MTU_SET, RTRC_INTF_FLAG_MTU_SET);
    Rtr_Interface_MTU_Reset(i);
    EXPECT_EQ(Rtr_Interface_MTU_Get(i), -1);
    EXPECT_EQ(Rtr_Interface_Flags_Get(i), 0);
    Rtr_Interface_MTU_Vendor_Default_Set(i, 1500);
    EXPECT_EQ(Rtr_Interface_Flags_Get(i), 0);
    Rtr_Interface_Status_Set(i, 1);
    EXPECT_EQ(Rtr_Interface_Flags_Get(i), RTRC_INTF_FLAG_STATUS_SET);
    // "IP" has an entry from creation, which is updated from 1500 to 9000; "MPLS" is new. That
    // makes two entries, not three.
    Rtr_Interface_Protocol_MTU_Set(i, "IP", 9000);
    Rtr_Interface_Protocol_MTU_Set(i, "MPLS", 1508);
    EXPECT_EQ(Rtr_Interface_Protocol_MTU_Get(i, "IP"), 9000);
    EXPECT_EQ(prg_list_size(i->protocol_mtu_lptr), 2);
    // The reset does not return to the initial 1500: the lookup now gives -1, as for a protocol
    // without an entry.
    Rtr_Interface_Protocol_MTU_Reset(i, "IP");
    EXPECT_EQ(Rtr_Interface_Protocol_MTU_Get(i, "IP"), -1);
    // The first Get creates the record and the second returns the same one. The QoS checks show
    // the contrast: Access gives null until a Get has been made.
    EXPECT_EQ(Rtr_Interface_Settings_RIP_Get(i), Rtr_Interface_Settings_RIP_Get(i));
    EXPECT_EQ(Rtr_Interface_Settings_QoS_Access(i), nullptr);
    RtrT_Interface_QoS *qos = Rtr_Interface_Settings_QoS_Get(i);
    EXPECT_EQ(Rtr_Interface_Settings_QoS_Access(i), qos);
    EXPECT_NE(Rtr_Interface_Settings_VRRP_Get(i, 3), nullptr);
    EXPECT_EQ(Rtr_Interface_Settings_Layer2_Mappings_Access(i), nullptr);
    // The pointer must be kept, because after the interface is destroyed it is the only way left
    // to free the mappings.
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(i);
    Rtr_Interface_Destroy(i); // leaves the layer-2 mappings to their taker
    EXPECT_GT(prg_mem_pools_live_total(), 0);
    Rtr_Interface_Layer2_Mappings_Destroy(l2);
    EXPECT_POOLS_EMPTY();
}

TEST(RtrInterface, RatesForLinks) {
    RtrT_Interface *i = Rtr_Interface_Physical_Create();
    VosT_Boolean saved = RtrE_Use_Bandwidth;
    RtrE_Use_Bandwidth = 1;
    // A configured bandwidth counts as the link's rate only while the option is on: 64000 with it,
    // 0 without it.
    Rtr_Interface_Bandwidth_Set(i, 64000);
    EXPECT_EQ(Rtr_Interface_Data_Rate_For_Link_Get(i), 64000);
    RtrE_Use_Bandwidth = 0;
    EXPECT_EQ(Rtr_Interface_Data_Rate_For_Link_Get(i), 0);
    RtrE_Use_Bandwidth = 1;
    // -1.0 marks the bandwidth as unset again, so the lookup falls through to the DSU bandwidth of
    // 56000.
    Rtr_Interface_Bandwidth_Set(i, -1.0);
    Rtr_Interface_Dsu_Bandwidth_Set(i, 56000);
    EXPECT_EQ(Rtr_Interface_Data_Rate_For_Link_Get(i), 56000);
    // An explicit data rate comes first: 2e6 is returned although the DSU bandwidth is still set
    // and the option is on.
    Rtr_Interface_Data_Rate_Set(i, 2e6);
    EXPECT_EQ(Rtr_Interface_Data_Rate_For_Link_Get(i), 2e6);
    RtrE_Use_Bandwidth = 0;
    // With the rate back at 0 and the option off, the medium is the only thing that differs
    // between the cases below.
    Rtr_Interface_Data_Rate_Set(i, 0);
    struct Case {
        int media;
        double rate;
    } cases[] = {
        {RTRC_MEDIA_SERIAL, Rtr_Core_Get_Serial_Def_Data_Rate()},
        {RTRC_MEDIA_FRAME_RELAY, Rtr_Core_Get_Serial_Def_Data_Rate()},
        {RTRC_MEDIA_ATM, Rtr_Core_Get_Atm_Def_Data_Rate()},
        {RTRC_MEDIA_VLAN, 0},
        // Regression: an Ethernet port of unknown speed was taken at the T1 rate.
        {RTRC_MEDIA_ETHERNET, 10000000.0},
        {RTRC_MEDIA_TUNNEL, 1544000.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.media);
        Rtr_Interface_Media_Type_Set(i, c.media);
        EXPECT_EQ(Rtr_Interface_Default_Data_Rate_For_Link_Get(i), c.rate);
    }
    RtrE_Use_Bandwidth = saved;
    Rtr_Interface_Destroy(i);
}

TEST(RtrInterface, TunnelSourceAndMultipoint) {
    RtrT_Interface *t = Rtr_Interface_Tunnel_Create();
    RtrT_Interface_Tunnel_Params *tp = t->tunnel_params_ptr;
    Rtr_Interface_Tunnel_Src_Intf_Name_Set(tp, "Loopback0");
    char *stored = tp->src_intf_name;
    // The comparison ignores case, so "LOOPBACK0" counts as the name already stored, which keeps
    // its spelling and its address. "Loopback1" really differs and replaces it.
    Rtr_Interface_Tunnel_Src_Intf_Name_Set(tp, "LOOPBACK0");
    EXPECT_EQ(tp->src_intf_name, stored);
    Rtr_Interface_Tunnel_Src_Intf_Name_Set(tp, "Loopback1");
    EXPECT_STREQ(Rtr_Interface_Tunnel_Src_Intf_Name_Get(tp), "Loopback1");
    EXPECT_EQ(Rtr_Interface_Tunnel_Src_Intf_Name_Get(nullptr), nullptr);
    // Without the first address nothing is added, and the list itself is not created. It comes
    // into being with the first valid pair, so code reading it must allow for null.
    EXPECT_EQ(Rtr_Interface_Tunnel_Multipoint_Dest_Add(tp, nullptr, "1.1.1.1"), nullptr);
    EXPECT_EQ(tp->multipoint_dest_lptr, nullptr);
    Rtr_Interface_Tunnel_Multipoint_Dest_Add(tp, "10.0.0.1", "1.1.1.1");
    Rtr_Interface_Tunnel_Multipoint_Dest_Add(tp, "10.0.0.2", "1.1.1.2");
    ASSERT_EQ(prg_list_size(tp->multipoint_dest_lptr), 2);
    tp->passenger_proto_lptr = prg_list_create();
    prg_list_insert(tp->passenger_proto_lptr, prg_string_copy("IP"), -1);
    tp->vrf_name = prg_string_copy("red");
    Rtr_Interface_Destroy(t);
}

TEST(RtrInterface, AddressesPrimarySecondaryAndRemoval) {
    RtrT_Interface *i = Rtr_Interface_Physical_Create();
    // Sixteen bytes hold the longest dotted address, 15 characters, with its terminator; "Auto
    // Assigned" needs 14.
    char buf[16];
    Rtr_Interface_Primary_IP_Address_Value_As_String_Get(i, buf);
    EXPECT_STREQ(buf, "Auto Assigned");
    Rtr_Interface_Primary_IP_Address_Mask_As_String_Get(i, buf);
    EXPECT_STREQ(buf, "Auto Assigned");
    Rtr_Interface_Primary_IP_Address_From_Strings_Set(i, "10.1.1.1", "255.255.255.0");
    Rtr_Interface_Secondary_IP_Address_From_Strings_Add(i, "10.2.2.2/24", nullptr);
    Rtr_Interface_Secondary_IP_Address_From_Strings_Add(i, "10.3.3.3/x", nullptr); // kept as 0/0
    ASSERT_EQ(prg_list_size(i->address_lptr), 3);
    Rtr_Interface_Primary_IP_Address_Value_As_String_Get(i, buf);
    EXPECT_STREQ(buf, "10.1.1.1");
    // Only the last secondary can be removed, and the primary only when alone.
    Rtr_Interface_Primary_IP_Address_Access_Remove(i->address_lptr, "10.1.1.1", "255.255.255.0", nullptr, nullptr, nullptr);
    EXPECT_EQ(prg_list_size(i->address_lptr), 3);
    Rtr_Interface_Secondary_IP_Address_Access_Remove(i->address_lptr, "10.2.2.2", "255.255.255.0", nullptr, nullptr, nullptr);
    EXPECT_EQ(prg_list_size(i->address_lptr), 3);
    Rtr_Interface_Secondary_IP_Address_Access_Remove(i->address_lptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Rtr_Interface_Secondary_IP_Address_Access_Remove(i->address_lptr, "10.2.2.2", "255.255.255.0", nullptr, nullptr, nullptr);
    EXPECT_EQ(prg_list_size(i->address_lptr), 1);
    // The primary is now the last entry, so even the function for secondaries removes it and the
    // list becomes empty.
    Rtr_Interface_Secondary_IP_Address_Access_Remove(i->address_lptr, "10.1.1.1", "255.255.255.0", nullptr, nullptr, nullptr);
    EXPECT_EQ(prg_list_size(i->address_lptr), 0);
    // A secondary needs a primary in front of it; on an empty list the add does nothing.
    Rtr_Interface_Secondary_IP_Address_Add(i, RtrT_Address{1, 1});
    EXPECT_EQ(prg_list_size(i->address_lptr), 0);
    // Reading is not free of side effects here: asking for the primary value puts a zero entry
    // back into the empty list.
    EXPECT_EQ(Rtr_Interface_Primary_IP_Address_Value_Get(i), 0u); // refilled on demand
    EXPECT_EQ(prg_list_size(i->address_lptr), 1);

    EXPECT_EQ(Rtr_Interface_DMSFC_Primary_IP_Address_Get(i), nullptr);
    // The alternative list is created by this call but stays empty, as there is no primary to
    // follow. Before it the getter returned null; with the list present it adds a zero address and
    // returns that.
    Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(i, "10.5.5.5", "255.0.0.0");
    EXPECT_EQ(prg_list_size(i->alt_address_lptr), 0);
    RtrT_Address *alt = Rtr_Interface_DMSFC_Primary_IP_Address_Get(i);
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->value, 0u);
    Rtr_Interface_Destroy(i);
    EXPECT_POOLS_EMPTY();
}

TEST(RtrInterface, PassiveInterfaceLookupMovesHitToTail) {
    PrgT_List *list = prg_list_create();
    prg_list_strings_append(list, "Gi0/1", "Gi0/2", "Gi0/3", nullptr);
    EXPECT_EQ(Rtr_Interface_passive_interface_str_access(list, "gi0/1"), 0);
    // The lookup is by exact case and reorders the list: the hit moves from the head to the tail,
    // position -1. Code that walks the list must not call it midway or rely on the original order.
    EXPECT_EQ(Rtr_Interface_passive_interface_str_access(list, "Gi0/1"), 1);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(list, -1)), "Gi0/1");
    EXPECT_EQ(Rtr_Interface_passive_interface_str_access(nullptr, "Gi0/1"), 0);
    prg_list_destroy(list, 1);
}
