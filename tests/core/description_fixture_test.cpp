/* A plugin-style fixture: a device record with its router description, interfaces of every
 * kind, addresses, tunnel parameters and vendor defaults, built through the exported calls a
 * plugin makes, looked up, and destroyed with every pool back to zero. */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_extended_attr.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_tunnel.h"
#include "core_pools.h"
#include "import/rtr_options.h"
#include "prg_ip.h"
#include "security/rtr_security_records.h"

namespace {

// Builds one complete device with its description and then queries it from many sides. SetUp
// appends the interfaces in a fixed order to the main list and some of them to extra views, such
// as the physical, loopback and tunnel lists, which refer to the same objects. The tests rely on
// that order for indexes and counts, and on the main list as the owner. V turns dotted text into
// the numeric address the lookups take. TearDown destroys everything and then requires all pools
// to be empty, so a leak in a test shows up there.
uint32_t V(const char *t) { return prg_ip_address_string_to_value(t); }

class DescriptionFixture : public testing::Test {
protected:
    void SetUp() override {
        rdv_default_values_init();
        device = Rtr_Device_Create();
        device->device_type = RTRC_DEVICE_ROUTER;
        device->vendor = DCIC_VENDOR_CISCO;
        desc = Rtr_Description_Create();
        // The router is linked before the hostname is set on the device, because that call passes
        // the name on: the description has its node name from there and is not named directly.
        Rtr_Device_Router_Set(device, desc);
        Rtr_Device_Vendor_Name_Set(device, "Cisco Systems");
        Rtr_Device_Hostname_Set(device, "core.r1");
        Rtr_Device_Orig_Hostname_Set(device, "core.r1");
        Rtr_Device_Extended_Attr_Add(device, "Site", "Lab");

        gi = add(Rtr_Interface_Physical_Create(), "GigabitEthernet0/1", true);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(gi, "10.1.1.1", "255.255.255.0");
        // The mask comes with the address in prefix form, so the separate mask argument is null.
        Rtr_Interface_Secondary_IP_Address_From_Strings_Add(gi, "10.2.2.2/24", nullptr);
        // Must be in place before the subinterface is made two steps later, since the subinterface
        // takes its parent's encapsulation when it is created.
        gi->encapsulation = prg_string_copy("dot1Q");
        Rtr_Interface_Media_Type_Set(gi, RTRC_MEDIA_ETHERNET);
        sub = add(Rtr_Interface_Logical_Subinterface_Create(gi), "GigabitEthernet0/1.100", false);
        lo = add(Rtr_Interface_Loopback_Create(), "Loopback0", false);
        Rtr_Description_Loopback_Interface_Append(desc, lo);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(lo, "192.168.0.1/32", nullptr);
        tu = add(Rtr_Interface_Tunnel_Create(), "Tunnel0", false);
        Rtr_Description_Tunnel_Interface_Append(desc, tu);
        tu->tunnel_params_ptr->dest_address = V("172.16.0.2");
        tu->tunnel_params_ptr->mode = RTRC_TUNNEL_MODE_GRE;
        Rtr_Interface_Tunnel_Src_Intf_Name_Set(tu->tunnel_params_ptr, "Loopback0");
        // An extra destination besides the main one. The lookup by tunnel destination is expected
        // not to find it.
        Rtr_Interface_Tunnel_Multipoint_Dest_Add(tu->tunnel_params_ptr, "10.9.9.1", "172.16.0.9");
        tu2 = add(Rtr_Interface_Tunnel_Create(), "Tunnel1", false); // not in the tunnel view
        tu2->tunnel_params_ptr->dest_address = V("172.16.0.3");
        po = add(Rtr_Interface_Aggregate_Create(), "Port-channel1", false);
        bvi = add(Rtr_Interface_BVI_Create(), "BVI1", false);
        mgmt = add(Rtr_Interface_Management_Create(), "mgmt0", false);
        svc = add(Rtr_Interface_Physical_Create(), "svc-1", false);
        // Made as a physical interface and then relabelled, so the lookup by kind lists it under
        // services, leaving gi as the one physical interface.
        svc->kind = RTRC_INTF_SERVICE;
        vt = Rtr_Interface_Virtual_Template_Create();
        Rtr_Interface_Name_Set(vt, "Virtual-Template1");
        // Goes into the virtual template list and not the main one, which is why the total is 9
        // and the general name lookup does not see it.
        Rtr_Description_Virtual_Template_Interface_Append(desc, vt);

        // Settings slots and hung-on records, all released with the interface.
        Rtr_Interface_Settings_OSPF_Get(gi, rtr_description_default_values_vendor_os_get(desc->vendor_name));
        Rtr_Interface_Settings_RIP_Get(gi);
        Rtr_Interface_Settings_QoS_Get(gi);
        Rtr_Interface_Settings_MC_Get(gi, DCIC_VENDOR_CISCO);
        Rtr_Interface_Settings_VRRP_Get(gi, 0);
        Rtr_Interface_Settings_MPLS_Get(gi);
        Rtr_Interface_Settings_EtherChannel_Get(gi);
        Rtr_Interface_Protocol_MTU_Set(gi, "MPLS", 1508);
        Rtr_Interface_Description_Set(gi, "uplink");
        Rtr_Interface_Alias_Information_Set(gi, "-a");
        gi->pix_ptr = Rtr_PIX_Interface_Create();
        gi->pix_ptr->security_level = 100;
        gi->firewall_intf_name = prg_string_copy("inside");
        // Profile 4 has a default of 4000 static routes, which a later test reads back.
        desc->ipv4_config_ptr = Rtr_Desc_IPv4_Config_Create(4);
        // A bare block in the list, which the description's destroy has to free together with the
        // list.
        prg_list_insert(desc->default_network_lptr, prg_mem_alloc(sizeof(RtrT_Address_Value)), PRGC_LISTPOS_TAIL);
    }

    // The pool check comes last, as any block still held by the description or the device would
    // make it fail.
    void TearDown() override {
        Rtr_Description_Destroy(desc);
        Rtr_Device_Destroy(device, 1);
        EXPECT_POOLS_EMPTY();
    }

    // The main list takes ownership; the physical list is a second reference to the same object.
    // Interfaces appended by a test in this way need no cleanup of their own.
    RtrT_Interface *add(RtrT_Interface *intf, const char *name, bool physical) {
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Description_Interface_Append(desc, intf);
        if (physical) Rtr_Description_Physical_Interface_Append(desc, intf);
        return intf;
    }

    RtrT_Device *device = nullptr;
    RtrT_Router_Desc *desc = nullptr;
    // Borrowed pointers: the description owns all of these, the virtual template through its own
    // list. A test that destroyed one would cause a second release in TearDown.
    RtrT_Interface *gi, *sub, *lo, *tu, *tu2, *po, *bvi, *mgmt, *svc, *vt;
};

} // namespace

TEST_F(DescriptionFixture, DeviceAndDescriptionHoldWhatThePluginSet) {
    // Dots in a hostname become underscores, while the original hostname keeps its text as given.
    EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "core_r1");
    EXPECT_STREQ(desc->node_name, "core_r1");
    EXPECT_STREQ(Rtr_Device_Orig_Hostname_Get(device), "core.r1");
    EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(device), "Cisco Systems");
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(device), "router");
    EXPECT_EQ(Rtr_Device_Num_Of_Extended_Attr_Get(device), 1);
    EXPECT_EQ(desc->ipv4_config_ptr->max_static_routes, 4000);
    // gi, sub, lo, tu, tu2, po, bvi, mgmt and svc make 9.
    EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc), 9);
    EXPECT_EQ(Rtr_Description_Num_Physical_Interfaces_Get(desc), 1);
}

TEST_F(DescriptionFixture, FindsInterfacesByNameKindAddressAndTunnelDestination) {
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(desc, "gigabitethernet0/1"), gi);
    // The index follows the append order: gi is 0, sub is 1 and the loopback is 2. Case is ignored
    // in the name.
    EXPECT_EQ(Rtr_Description_Interface_Index_By_Name_Access(desc, "LOOPBACK0"), 2);
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(desc, "Serial0"), nullptr);
    EXPECT_EQ(Rtr_Description_Interface_Index_By_Name_Access(desc, "Serial0"), -1);
    EXPECT_EQ(Rtr_Description_Interface_By_Name_Access(desc, "virtual-template1"), nullptr);
    EXPECT_EQ(Rtr_Description_Virtual_Template_Interface_By_Name_Access(desc, "virtual-template1"), vt);
    EXPECT_EQ(Rtr_Description_Physical_Interface_By_Name_Access(desc, "GIGABITETHERNET0/1"), gi);

    // The search by kind goes through the main list, so it also returns tu2, which was left out of
    // the tunnel view. The result is a new list for the caller to free, with 0 so that the
    // interfaces in it survive.
    PrgT_List *tunnels = Rtr_Description_Interface_By_IfType_Access(desc, RTRC_INTF_TUNNEL);
    ASSERT_EQ(prg_list_size(tunnels), 2);
    EXPECT_EQ(prg_list_access(tunnels, 0), tu);
    EXPECT_EQ(prg_list_access(tunnels, 1), tu2);
    prg_list_destroy(tunnels, 0);
    // No match gives null and not an empty list, so callers must check before they walk or free
    // it.
    EXPECT_EQ(Rtr_Description_Interface_By_IfType_Access(desc, RTRC_INTF_VIRTUAL_TEMPLATE), nullptr);
    for (int kind : {RTRC_INTF_LOOPBACK, RTRC_INTF_PHYSICAL, RTRC_INTF_LOGICAL_SUBINTERFACE, RTRC_INTF_AGGREGATE, RTRC_INTF_BVI,
                     RTRC_INTF_MANAGEMENT, RTRC_INTF_SERVICE}) {
        SCOPED_TRACE(kind);
        PrgT_List *found = Rtr_Description_Interface_By_IfType_Access(desc, kind);
        EXPECT_EQ(prg_list_size(found), 1);
        prg_list_destroy(found, 0);
    }

    EXPECT_EQ(Rtr_Description_Interface_By_Address_Access(desc, V("10.2.2.2")), gi); // secondary, mask ignored
    EXPECT_EQ(Rtr_Description_Interface_By_Address_Access(desc, V("192.168.0.1")), lo);
    EXPECT_EQ(Rtr_Description_Interface_By_Address_Access(desc, V("10.9.9.9")), nullptr);
    EXPECT_EQ(Rtr_Description_Interface_Tunnel_To_Address_Access(desc, V("172.16.0.3")), tu2);
    // This address was added as a multipoint destination of tu, and only the main destination is
    // compared.
    EXPECT_EQ(Rtr_Description_Interface_Tunnel_To_Address_Access(desc, V("172.16.0.9")), nullptr);
}

TEST_F(DescriptionFixture, ViewsRemoveWithoutDestroying) {
    // Takes the interface out of the physical view; the main list still has all 9 and remains
    // responsible for its release.
    Rtr_Description_Physical_Interface_By_Name_Remove(desc, "gigabitethernet0/1");
    EXPECT_EQ(Rtr_Description_Num_Physical_Interfaces_Get(desc), 0);
    EXPECT_EQ(Rtr_Description_Num_Interfaces_Get(desc), 9);
    Rtr_Description_Tunnel_Interface_By_Name_Remove(desc, "TUNNEL0");
    // The view held tu alone, so it is empty now and index 0 gives null.
    EXPECT_EQ(Rtr_Description_Tunnel_Interface_Access(desc, 0), nullptr);
    Rtr_Description_Clear_Interface_Alias(desc);
    EXPECT_EQ(gi->firewall_intf_name, nullptr);
    // The record itself stays; its level goes from 100 back to the unset value -1.
    EXPECT_EQ(gi->pix_ptr->security_level, -1);
    Rtr_Description_Mapping_Virtual_Template_Intf_Set(desc, "Virtual-Template1");
    EXPECT_STREQ(Rtr_Description_Mapping_Virtual_Template_Intf_Get(desc), "Virtual-Template1");
    // Setting null clears the stored name.
    Rtr_Description_Mapping_Virtual_Template_Intf_Set(desc, nullptr);
    EXPECT_EQ(Rtr_Description_Mapping_Virtual_Template_Intf_Get(desc), nullptr);
}

TEST_F(DescriptionFixture, SubinterfaceTakesParentsEncapsulation) {
    EXPECT_EQ(Rtr_Interface_Parent_Interface_Get(sub), gi);
    EXPECT_STREQ(sub->encapsulation, "dot1Q");
    EXPECT_EQ(Rtr_Interface_Media_Type_Get(sub), RTRC_MEDIA_ETHERNET);
    RtrT_Interface *sub2 = add(Rtr_Interface_Logical_Subinterface_Create(gi), "GigabitEthernet0/1.200", false);
    // For a parent interface the shared slot holds the list of subinterfaces, in the order they
    // were made.
    PrgT_List *subs = Rtr_Interface_Subinterfaces_Get(gi);
    ASSERT_EQ(prg_list_size(subs), 2);
    EXPECT_EQ(prg_list_access(subs, 0), sub);
    EXPECT_EQ(prg_list_access(subs, 1), sub2);
    // A subinterface cannot parent another: its slot holds a parent, not a list.
    EXPECT_EQ(Rtr_Interface_Logical_Subinterface_Create(sub), nullptr);
    // The loopback has neither a media type nor an encapsulation, so there is nothing to take over
    // and both stay at their empty values.
    RtrT_Interface *plain_sub = Rtr_Interface_Logical_Subinterface_Create(lo);
    EXPECT_EQ(plain_sub->media_type, 0);
    EXPECT_EQ(plain_sub->encapsulation, nullptr);
    // Without this append no owner would release the new subinterface, and the pool check in
    // TearDown would fail.
    Rtr_Description_Interface_Append(desc, plain_sub);
}

TEST_F(DescriptionFixture, AliasesOfAnInterface) {
    // The primary address comes first, then the secondary, then the name with the alias
    // information "-a" added. The texts are new strings, so the list is destroyed with 1 to free
    // them as well.
    PrgT_List *aliases = Rtr_Interface_Alias_List_Get("Cisco Systems", gi, nullptr);
    ASSERT_EQ(prg_list_size(aliases), 3);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(aliases, 0)), "IP:10.1.1.1");
    EXPECT_STREQ(static_cast<char *>(prg_list_access(aliases, 1)), "IP:10.2.2.2");
    EXPECT_STREQ(static_cast<char *>(prg_list_access(aliases, 2)), "IFName:GigabitEthernet0/1-a");
    prg_list_destroy(aliases, 1);
    aliases = Rtr_Interface_Alias_List_Get("Juniper Networks", gi, nullptr);
    // For this vendor a name without a unit gets unit 0 before the alias information. The
    // subinterface below already ends in .100 and is left as it is.
    EXPECT_STREQ(static_cast<char *>(prg_list_access(aliases, 2)), "IFName:GigabitEthernet0/1.0-a");
    prg_list_destroy(aliases, 1);
    aliases = Rtr_Interface_Alias_List_Get("Juniper Networks", sub, nullptr);
    ASSERT_EQ(prg_list_size(aliases), 1); // 0.0.0.0 gives no IP alias
    EXPECT_STREQ(static_cast<char *>(prg_list_access(aliases, 0)), "IFName:GigabitEthernet0/1.100");
    prg_list_destroy(aliases, 1);
}

// Regression: a name and alias information longer than the alias buffer are cut, not overrun.
TEST_F(DescriptionFixture, LongAliasIsCutSafely) {
    std::string long_name(400, 'n');
    Rtr_Interface_Name_Set(svc, long_name.c_str());
    Rtr_Interface_Alias_Information_Set(svc, std::string(400, 'i').c_str());
    // The prefix and the two texts would come to 7 + 400 + 400 = 807 characters, and 223 of them
    // are kept. svc has no address, so the name alias is the single entry. The vendor may be null.
    PrgT_List *aliases = Rtr_Interface_Alias_List_Get(nullptr, svc, nullptr);
    ASSERT_EQ(prg_list_size(aliases), 1);
    EXPECT_EQ(std::strlen(static_cast<char *>(prg_list_access(aliases, 0))), 223u);
    prg_list_destroy(aliases, 1);
}

// Regression: group 1 must not find an IMA12 interface that comes first.
TEST_F(DescriptionFixture, ImaGroupLookupMatchesWholeNumber) {
    RtrT_Interface *ima12 = add(Rtr_Interface_Aggregate_Create(), "ATM0/IMA12", false);
    RtrT_Interface *ima1 = add(Rtr_Interface_Aggregate_Create(), "ATM0/IMA1", false);
    EXPECT_EQ(Rtr_Interface_IMA_By_Group_Access(desc, 1), ima1);
    EXPECT_EQ(Rtr_Interface_IMA_By_Group_Access(desc, 12), ima12);
    EXPECT_EQ(Rtr_Interface_IMA_By_Group_Access(desc, 3), nullptr);
    EXPECT_STREQ(ima12->name, "ATM0/IMA12"); // the lookup does not change names
}

TEST_F(DescriptionFixture, AggregateMembership) {
    EXPECT_EQ(Rtr_Interface_Interface_Is_Aggr_Member(po, gi), 0); // no EtherChannel settings
    // An interface without a channel is its own parent. The call also makes the missing
    // EtherChannel settings, as the next check shows, so it is not a pure query.
    EXPECT_EQ(Rtr_Interface_EtherChannel_Parent_Interface_Get(bvi), bvi);
    EXPECT_NE(Rtr_Interface_Settings_EtherChannel_Access(bvi), nullptr);
    gi->ethch_ptr->parent_intf_ptr = po;
    EXPECT_EQ(Rtr_Interface_EtherChannel_Parent_Interface_Get(gi), po);
    EXPECT_EQ(Rtr_Interface_Is_In_Aggregate(lo), 0);
}

// Uses no fixture, so it destroys its own description and checks the pools itself at the end.
TEST(RtrDescription, HostnamesProfileAndFind) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    EXPECT_EQ(d->reserved_code, 8);
    EXPECT_EQ(d->as_number, -1);
    EXPECT_EQ(d->file_date, -1);
    EXPECT_EQ(d->static_routes_across_vrfs, 1);
    EXPECT_TRUE(Ets_Obj_Invalid(d->obj_handle));
    Rtr_Description_Hostname_Set(d, "r1.lab");
    // The node name is fixed by the first hostname and stays r1_lab, while the hostname follows
    // the second call.
    Rtr_Description_Hostname_Set(d, "core.r2");
    EXPECT_STREQ(d->node_name, "r1_lab");
    EXPECT_STREQ(Rtr_Description_Hostname_Get(d), "core_r2");
    PrgT_List *list = prg_list_create();
    prg_list_insert(list, d, -1);
    // The search compares with the stored form and does not convert its argument, so a name with a
    // dot finds nothing.
    EXPECT_EQ(Rtr_Description_By_Name_Find(list, "core.r2"), nullptr);
    EXPECT_EQ(Rtr_Description_By_Name_Find(list, "core_r2"), d);
    // Destroyed with 0 because the description in it is still used and is released further down.
    prg_list_destroy(list, 0);
    // An array and not a literal, since the dots are replaced in place. The trailing dot is
    // replaced too.
    char text[] = "a.b.c.";
    Rtr_Description_Hostname_Format(text);
    EXPECT_STREQ(text, "a_b_c_");
    // Profile 0 is the fallback: it is the answer for null, for the lower-case vendor name and for
    // a text that names both vendors.
    struct Case {
        const char *vendor;
        int profile;
    } cases[] = {
        {"Cisco IOS XR", 4}, {"Juniper Networks", 3}, {"Cisco and Juniper", 0}, {"juniper", 0}, {nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vendor ? c.vendor : "(null)");
        EXPECT_EQ(rtr_description_default_values_vendor_os_get(c.vendor), c.profile);
    }
    // Profile 5 has no defaults, so the route limit is -1 here and not the 4000 of profile 4.
    RtrT_Desc_IPv4_Config *cfg = Rtr_Desc_IPv4_Config_Create(5);
    EXPECT_EQ(cfg->source_route_datagrams, -1);
    EXPECT_EQ(cfg->max_static_routes, -1);
    Rtr_Desc_IPv4_Config_Destroy(cfg);
    Rtr_Description_Destroy(d);
    EXPECT_POOLS_EMPTY();
}
