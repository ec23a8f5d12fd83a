/* Static routes (lookups, copy, setters) and prefix filters (sorted inserts, sequence numbers,
 * duplicates, property access, matching remove); pools back to zero after each test. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_static_route.h"
#include "support/pool_balance.h"

namespace {

class RoutingRecords : public PoolBalanceTest {};

RtrT_Address addr(const char *a, const char *m) {
    RtrT_Address x{};
    Rtr_Address_Parse(a, m, &x);
    return x;
}

RtrT_Static_Route *route(const char *dst, const char *mask, const char *gw) {
    RtrT_Static_Route *r = Rtr_Static_Route_Create();
    r->destination = addr(dst, mask);
    r->next_hop_addr = Rtr_Address_String_To_Value(gw);
    return r;
}

void destroy_routes(PrgT_List *list) {
    while (prg_list_size(list) > 0) Rtr_Static_Route_Destroy(static_cast<RtrT_Static_Route *>(prg_list_remove(list, -1)));
    prg_list_destroy(list, 0);
}

} // namespace

TEST_F(RoutingRecords, StaticRouteCreationValuesAndSetters) {
    RtrT_Static_Route *r = Rtr_Static_Route_Create();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->route_tag, -1);
    EXPECT_EQ(r->permanent, 1);
    EXPECT_EQ(r->lookup_code_a, 1);
    EXPECT_EQ(r->lookup_code_b, 2);
    EXPECT_EQ(r->metric, 1);
    EXPECT_EQ(r->next_hop_type, 0);
    EXPECT_EQ(r->community_lptr, nullptr);

    Rtr_Static_Route_Intf_Name_Set(r, "Ethernet0");
    char *kept = r->intf_name;
    Rtr_Static_Route_Intf_Name_Set(r, "Ethernet0");
    EXPECT_EQ(r->intf_name, kept);
    Rtr_Static_Route_Intf_Name_Set(r, "ethernet0");
    EXPECT_STREQ(r->intf_name, "ethernet0");
    Rtr_Static_Route_Intf_Name_Set(r, nullptr); // ignored
    EXPECT_STREQ(r->intf_name, "ethernet0");
    Rtr_Static_Route_VRF_Name_Set(r, "Mgmt");
    Rtr_Static_Route_Table_Set(r, "inet.3");
    r->gateway_str = prg_string_copy("gw");
    r->in_intf_str = prg_string_copy("in");
    r->interface_str = prg_string_copy("if");
    r->community_lptr = prg_list_create();
    prg_list_strings_append(r->community_lptr, "65000:1", "65000:2", nullptr);
    Rtr_Static_Route_Destroy(r); // everything owned goes back
}

TEST_F(RoutingRecords, StaticRouteCopy) {
    int named_record[4] = {};
    RtrT_Static_Route *r = route("10.1.0.0", "255.255.0.0", "192.168.1.1");
    r->next_hop_type = RTRC_STATIC_NEXT_HOP_OBJECT;
    r->next_hop_obj_ptr = named_record;
    r->reserved = 9;
    r->metric = 7;
    r->route_tag = 44;
    Rtr_Static_Route_VRF_Name_Set(r, "blue");
    r->community_lptr = prg_list_create(); // exists but empty
    RtrT_Static_Route *c = Rtr_Static_Route_Copy(r);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->community_lptr, nullptr);
    EXPECT_EQ(c->next_hop_obj_ptr, named_record);
    EXPECT_EQ(c->reserved, 0);
    EXPECT_EQ(c->metric, 7);
    EXPECT_EQ(c->route_tag, 44);
    EXPECT_TRUE(Rtr_Address_Compare(c->destination, r->destination));
    ASSERT_NE(c->VRF_name, nullptr);
    EXPECT_NE(c->VRF_name, r->VRF_name);
    EXPECT_STREQ(c->VRF_name, "blue");
    prg_list_strings_append(r->community_lptr, "no-export", "65000:7", nullptr);
    RtrT_Static_Route *c2 = Rtr_Static_Route_Copy(r);
    ASSERT_EQ(prg_list_size(c2->community_lptr), 2);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(c2->community_lptr, 1)), "65000:7");
    EXPECT_NE(prg_list_access(c2->community_lptr, 0), prg_list_access(r->community_lptr, 0));
    Rtr_Static_Route_Destroy(c);
    Rtr_Static_Route_Destroy(c2);
    Rtr_Static_Route_Destroy(r);
    EXPECT_EQ(Rtr_Static_Route_Copy(nullptr), nullptr);
}

TEST_F(RoutingRecords, StaticRouteLookupByProperties) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    ASSERT_NE(desc, nullptr);
    PrgT_List *list = desc->static_route_lptr;
    RtrT_Static_Route *a = route("10.0.0.0", "255.0.0.0", "1.1.1.1");
    RtrT_Static_Route *b = route("10.0.0.0", "255.0.0.0", "1.1.1.1");
    Rtr_Static_Route_VRF_Name_Set(b, "Mgmt");
    RtrT_Static_Route *c = route("20.0.0.0", "255.0.0.0", "1.1.1.1");
    for (auto *r : {a, b, c}) prg_list_insert(list, r, -1);

    RtrT_Static_Route *probe = route("10.0.0.0", "255.0.0.0", "1.1.1.1");
    struct Case {
        const char *vrf;
        RtrT_Static_Route *expected;
    };
    for (const Case &k : {Case{nullptr, a}, Case{"MGMT", b}, Case{"", nullptr}, Case{"Other", nullptr}}) {
        SCOPED_TRACE(k.vrf ? k.vrf : "(unset)");
        prg_mem_free(probe->VRF_name);
        probe->VRF_name = k.vrf ? prg_string_copy(k.vrf) : nullptr;
        RtrT_Static_Route *before_tail = static_cast<RtrT_Static_Route *>(prg_list_access(list, 2));
        RtrT_Static_Route *hit = Rtr_Static_Route_By_Prop_Access(desc, probe);
        EXPECT_EQ(hit, k.expected);
        EXPECT_EQ(prg_list_access(list, 2), k.expected ? k.expected : before_tail);
    }
    // Differences in metric, communities, gateway and table name do not matter; a tag does.
    prg_mem_free(probe->VRF_name);
    probe->VRF_name = nullptr;
    probe->metric = 9;
    Rtr_Static_Route_Table_Set(probe, "t");
    probe->gateway_str = prg_string_copy("x");
    probe->community_lptr = prg_list_create();
    prg_list_strings_append(probe->community_lptr, "1:1", nullptr);
    EXPECT_EQ(Rtr_Static_Route_By_Prop_Access(desc, probe), a);
    probe->route_tag = 5;
    EXPECT_EQ(Rtr_Static_Route_By_Prop_Access(desc, probe), nullptr);
    EXPECT_EQ(Rtr_Static_Route_By_Prop_Access(desc, nullptr), nullptr);
    EXPECT_EQ(Rtr_Static_Route_By_Prop_Access(nullptr, probe), nullptr);
    Rtr_Static_Route_Destroy(probe);
    Rtr_Description_Destroy(desc);
}

TEST_F(RoutingRecords, StaticRouteLookupByAddressTexts) {
    PrgT_List *list = prg_list_create();
    RtrT_Static_Route *intf_default = route("0.0.0.0", "0.0.0.0", nullptr);
    intf_default->next_hop_type = RTRC_STATIC_NEXT_HOP_INTERFACE;
    RtrT_Static_Route *net8 = route("10.0.0.0", "255.0.0.0", "192.168.1.1");
    RtrT_Static_Route *addr_default = route("0.0.0.0", "0.0.0.0", nullptr);
    for (auto *r : {intf_default, net8, addr_default}) prg_list_insert(list, r, -1);

    EXPECT_EQ(Rtr_Static_Route_Access(list, "10.0.0.0/8", "255.255.0.0", "192.168.1.1"), net8);
    EXPECT_EQ(Rtr_Static_Route_Access(list, "10.0.0.0", "255.0.0.0", "192.168.1.2"), nullptr);
    EXPECT_EQ(Rtr_Static_Route_Access(list, "0.0.0.0", "0.0.0.0", ""), intf_default);
    EXPECT_EQ(Rtr_Static_Route_Access(nullptr, "0.0.0.0", "0.0.0.0", ""), nullptr);
    EXPECT_EQ(Rtr_Static_Route_Access_Remove(list, "10.0.0.0", "255.0.0.0", "192.168.1.1", 0), net8);
    EXPECT_EQ(prg_list_size(list), 3);
    RtrT_Static_Route *removed = Rtr_Static_Route_Remove(list, "0.0.0.0", "0.0.0.0", nullptr);
    EXPECT_EQ(removed, intf_default);
    EXPECT_EQ(prg_list_size(list), 2);
    EXPECT_EQ(Rtr_Static_Route_Access_Remove(list, "0.0.0.0", "0.0.0.0", nullptr, 1), addr_default);
    EXPECT_EQ(prg_list_size(list), 1);
    Rtr_Static_Route_Destroy(removed);
    Rtr_Static_Route_Destroy(addr_default);
    destroy_routes(list);
}

namespace {

RtrT_Prefix_Filter_Entry *pf_entry(int32_t seq, const char *a, const char *m, RtrT_Action action = RTRC_ACTION_PERMIT) {
    RtrT_Prefix_Filter_Entry *e = Rtr_Prefix_Filter_Entry_Create();
    Rtr_Prefix_Filter_Entry_Sequence_Number_Set(e, seq);
    Rtr_Prefix_Filter_Entry_IP_Address_Set(e, addr(a, m));
    Rtr_Prefix_Filter_Entry_Action_Set(e, action);
    return e;
}

std::vector<int32_t> seqs(const RtrT_Prefix_Filter *f) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < prg_list_size(f->entry_lptr); ++i)
        out.push_back(static_cast<RtrT_Prefix_Filter_Entry *>(prg_list_access(f->entry_lptr, i))->sequence_number);
    return out;
}

std::vector<int32_t> lengths(const RtrT_Prefix_Filter *f) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < prg_list_size(f->entry_lptr); ++i)
        out.push_back(static_cast<RtrT_Prefix_Filter_Entry *>(prg_list_access(f->entry_lptr, i))->prefix_length);
    return out;
}

} // namespace

TEST_F(RoutingRecords, PrefixFilterSequenceOrderGenerationAndDuplicates) {
    RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create_Set_Defaults("PL", "prefix-list");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(Rtr_Prefix_Filter_Label_Get(f), "PL");
    EXPECT_STREQ(Rtr_Prefix_Filter_Auxiliary_Id_Get(f), "prefix-list");
    EXPECT_EQ(Rtr_Prefix_Filter_Description_Get(f), nullptr);
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(f), 5);
    Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(f, pf_entry(10, "10.0.0.0", "255.0.0.0"));
    Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(f, pf_entry(5, "10.1.0.0", "255.255.0.0"));
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(f), 15);
    Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(f, pf_entry(-1, "10.2.0.0", "255.255.0.0"));
    EXPECT_EQ(seqs(f), (std::vector<int32_t>{5, 10, -1}));
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(f), 4);

    RtrT_Prefix_Filter *g = Rtr_Prefix_Filter_Create_Set_Defaults("G", nullptr);
    EXPECT_EQ(Rtr_Prefix_Filter_Auxiliary_Id_Get(g), nullptr);
    for (int32_t s : {5, 10, 15}) Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(g, pf_entry(s, "1.0.0.0", "255.0.0.0"));
    struct Case {
        int32_t seq;
        int expected;
    };
    for (const Case &k : {Case{10, 1}, Case{12, 0}, Case{20, 0}, Case{5, 1}}) {
        SCOPED_TRACE(k.seq);
        RtrT_Prefix_Filter_Entry *probe = pf_entry(k.seq, "9.0.0.0", "255.0.0.0");
        EXPECT_EQ(Rtr_Prefix_Filter_Entry_Is_Duplicate(g, probe), k.expected);
        Rtr_Prefix_Filter_Entry_Destroy(probe);
    }
    // A by-property hit on the first entry moves it to the end; generation follows the tail.
    RtrT_Prefix_Filter_Entry *hit =
        Rtr_Prefix_Filter_Entry_By_Prop_Access(g, RTRC_ACTION_PERMIT, addr("1.0.0.0", "255.0.0.0"), -1, -1);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->sequence_number, 5);
    EXPECT_EQ(seqs(g), (std::vector<int32_t>{10, 15, 5}));
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(g), 10);
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_By_Prop_Access(g, RTRC_ACTION_DENY, addr("1.0.0.0", "255.0.0.0"), -1, -1), nullptr);
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_By_Prop_Access(g, RTRC_ACTION_PERMIT, addr("1.0.0.0", "255.0.0.0"), 8, -1), nullptr);
    Rtr_Prefix_Filter_Destroy(f);
    Rtr_Prefix_Filter_Destroy(g);
}

TEST_F(RoutingRecords, PrefixFilterLengthOrderRemoveAndTexts) {
    struct Mask {
        const char *mask;
        int32_t length;
    };
    for (const Mask &m : {Mask{"255.255.255.0", 24}, Mask{"0.0.0.0", 0}, Mask{"255.255.255.255", 32}, Mask{"255.0.255.0", -1}}) {
        SCOPED_TRACE(m.mask);
        RtrT_Prefix_Filter_Entry *e = pf_entry(-1, "10.0.0.0", m.mask);
        EXPECT_EQ(e->prefix_length, m.length);
        Rtr_Prefix_Filter_Entry_Destroy(e);
    }
    RtrT_Prefix_Filter *f = Rtr_Prefix_Filter_Create();
    Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(f, pf_entry(-1, "10.0.0.0", "255.0.255.0"));
    Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(f, pf_entry(-1, "10.0.0.0", "255.0.0.0"));
    Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(f, pf_entry(-1, "10.1.1.0", "255.255.255.0"));
    Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(f, pf_entry(-1, "10.1.0.0", "255.255.0.0"));
    EXPECT_EQ(lengths(f), (std::vector<int32_t>{24, 16, 8, -1}));

    // The matching remove ignores GE/LE: it takes the first entry with equal action and network.
    RtrT_Prefix_Filter_Entry *probe = pf_entry(99, "10.1.0.0", "255.255.0.0");
    Rtr_Prefix_Filter_Entry_GE_Value_Set(probe, 20);
    Rtr_Prefix_Filter_Entry_Matching_Access_Remove(f, probe);
    EXPECT_EQ(lengths(f), (std::vector<int32_t>{24, 8, -1}));
    Rtr_Prefix_Filter_Entry_Action_Set(probe, RTRC_ACTION_DENY);
    Rtr_Prefix_Filter_Entry_IP_Address_Set(probe, addr("10.0.0.0", "255.0.0.0"));
    Rtr_Prefix_Filter_Entry_Matching_Access_Remove(f, probe); // action differs: nothing
    EXPECT_EQ(prg_list_size(f->entry_lptr), 3);
    Rtr_Prefix_Filter_Entry_Matching_Access_Remove(nullptr, probe);
    Rtr_Prefix_Filter_Entry_Matching_Access_Remove(f, nullptr);

    Rtr_Prefix_Filter_Entry_Remark_Set(probe, "uplink");
    char *kept = Rtr_Prefix_Filter_Entry_Remark_Get(probe);
    Rtr_Prefix_Filter_Entry_Remark_Set(probe, "uplink");
    EXPECT_EQ(Rtr_Prefix_Filter_Entry_Remark_Get(probe), kept);
    Rtr_Prefix_Filter_Entry_Remark_Set(probe, "Uplink");
    EXPECT_STREQ(Rtr_Prefix_Filter_Entry_Remark_Get(probe), "Uplink");
    Rtr_Prefix_Filter_Description_Set(f, "edge");
    Rtr_Prefix_Filter_Label_Set(f, "L");
    EXPECT_STREQ(Rtr_Prefix_Filter_Description_Get(f), "edge");
    EXPECT_GT(prg_mem_pool_live_count("RtrT_Prefix_Filter_Entry"), 0);
    Rtr_Prefix_Filter_Entry_Destroy(probe);
    Rtr_Prefix_Filter_Destroy(f);
    EXPECT_EQ(prg_mem_pool_live_count("RtrT_Prefix_Filter"), 0);
    EXPECT_EQ(prg_mem_pool_live_count("RtrT_Prefix_Filter_Entry"), 0);
}
