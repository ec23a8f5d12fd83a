/* The static routing writer through the attribute pass, on nodes of the shipped "router" model. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/rtr_static_route.h"

namespace attrs_test {
namespace {

class StaticRoutingWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    static RtrT_Static_Route *route(RtrT_Router_Desc *d, const char *dest, uint32_t mask, int32_t kind) {
        if (!d->static_route_lptr) d->static_route_lptr = prg_list_create();
        RtrT_Static_Route *r = Rtr_Static_Route_Create();
        r->destination.value = Rtr_Address_String_To_Value(dest);
        r->destination.mask = mask;
        r->next_hop_type = kind;
        prg_list_insert(d->static_route_lptr, r, -1);
        return r;
    }
};

TEST_F(StaticRoutingWriterTest, RowsPerRouteAndNextHopKinds) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Static_Route *a = route(d, "10.1.0.0", 0xFFFF0000u, 0);
    a->next_hop_addr = Rtr_Address_String_To_Value("192.168.1.1");
    a->admin_weight = 1;
    a->route_tag = -1;
    RtrT_Static_Route *b = route(d, "0.0.0.0", 0, 1);
    Rtr_Static_Route_Intf_Name_Set(b, "Null0");
    b->permanent = 0;
    b->metric = 0;
    b->community_lptr = prg_list_create();
    prg_list_strings_append(b->community_lptr, "65000:1", "65000:2", nullptr);
    RtrT_Static_Route *c = route(d, "172.16.0.0", 0xFFF00000u, 1);
    Rtr_Static_Route_Intf_Name_Set(c, "null0");
    c->route_tag = 7;
    route(d, "192.0.2.0", 0xFEFEFEFEu, 2);

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string t = "IP Routing Parameters.Static Routing Table";
    ASSERT_EQ(count(n, t), 4);
    const struct {
        const char *path, *expected;
    } cells[] = {
        {" [0].Destination Address", "10.1.0.0"},
        {" [0].Subnet Mask", "255.255.0.0"},
        {" [0].Next Hop", "192.168.1.1"},
        {" [0].Administrative Weight", "1"},
        {" [0].Route Tag", "<unreadable>"},
        {" [0].Permanent", "Disabled"},
        {" [0].Metric", "<unreadable>"},
        {" [1].Subnet Mask", "0.0.0.0"},
        {" [1].Next Hop", "Null0"},
        {" [1].Permanent", "Enabled"},
        {" [1].Metric", "0"},
        {" [1].Community", "65000:1, 65000:2"},
        {" [2].Next Hop", "null0"},
        {" [2].Route Tag", "7"},
        {" [3].Next Hop", "<unreadable>"},
        {" [3].Subnet Mask", "<unreadable>"},
        {" [3].Source-Based Route", "<unreadable>"},
    };
    for (const auto &c2 : cells) {
        SCOPED_TRACE(c2.path);
        EXPECT_EQ(text(n, t + c2.path), c2.expected);
    }
}

TEST_F(StaticRoutingWriterTest, NoRoutesLeaveTheTableUntouched) {
    const EtsT_Obj_Handle n = router("R1");
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Static Routing Table.count", 1);
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Static Routing Table [0].Destination Address", "1.2.3.4");
    RtrT_Router_Desc *d = desc(n);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(count(n, "IP Routing Parameters.Static Routing Table"), 1);
    EXPECT_EQ(text(n, "IP Routing Parameters.Static Routing Table [0].Destination Address"), "1.2.3.4");
}

TEST_F(StaticRoutingWriterTest, LongCommunityTextIsCappedNotOverrun) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_Static_Route *r = route(d, "10.0.0.0", 0xFF000000u, 2);
    r->community_lptr = prg_list_create();
    for (int i = 0; i < 200; ++i) prg_list_strings_append(r->community_lptr, "65000:12345", nullptr);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string text_value = text(n, "IP Routing Parameters.Static Routing Table [0].Community");
    EXPECT_EQ(text_value.size(), 1023u);
    EXPECT_EQ(text_value.rfind("65000:12345, 65000:", 0), 0u);
}

} // namespace
} // namespace attrs_test
