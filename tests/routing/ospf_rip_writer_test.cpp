/* The OSPF process rows (networks, SPF, router ID, address family, virtual and sham links,
 * default route, thresholds, interface neighbours) and the RIP process rows on the shipped
 * "router" model. */
#include <cstring>
#include <string>
#include <vector>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_intf_protocols.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_rip_records.h"

namespace attrs_test {
namespace {

// Builds router descriptions by hand, writes them to model nodes in a single attribute pass and
// compares the cells with expected texts. The helpers append process records to the description,
// so the order of the calls decides the row index: the first OSPF record becomes "Processes [0]",
// the next "Processes [1]". Tests go on filling the records through the returned pointers after
// insertion. The pass has to run after the last of these changes, because the checks read the node
// and not the records.
class OspfRipWriterTest : public AttrsTest {
protected:
    // The node goes out through n and the description comes back as the result, since a test needs
    // both: the description to fill before the pass and the node to read cells from after it.
    RtrT_Router_Desc *router(const char *name, EtsT_Obj_Handle *n) {
        Ets_Topo_Node_Create(n, top_, name, "router");
        return desc(*n);
    }
    // A description may still lack the list, so it is made on first use. Position -1 appends,
    // which keeps call order equal to row order. The returned record already sits in the list, so
    // later changes through the pointer reach the writer.
    static RtrT_OSPF_Instance *ospf(RtrT_Router_Desc *d, const char *id) {
        if (!d->ospf_instance_lptr) d->ospf_instance_lptr = prg_list_create();
        RtrT_OSPF_Instance *o = Rtr_OSPF_Instance_Create(0);
        Rtr_OSPF_Process_ID_String_Set(o, id);
        prg_list_insert(d->ospf_instance_lptr, o, -1);
        return o;
    }
    // Works like ospf() but takes no identifier; a test that wants a VRF name sets it on the
    // returned record.
    static RtrT_RIP_Instance *rip(RtrT_Router_Desc *d) {
        if (!d->rip_instance_lptr) d->rip_instance_lptr = prg_list_create();
        RtrT_RIP_Instance *r = Rtr_RIP_Instance_Create();
        prg_list_insert(d->rip_instance_lptr, r, -1);
        return r;
    }
};

TEST_F(OspfRipWriterTest, OspfProcessRowCarriesNetworksSpfAndOptions) {
    rdv_default_values_init(); // as the import run does before any record is made
    EtsT_Obj_Handle n;
    RtrT_Router_Desc *d = router("r1", &n);
    RtrT_OSPF_Instance *o = ospf(d, "10");
    RtrT_OSPF_Instance *plain = ospf(d, "0");
    // Zero is a value here and not "unset": the second process is expected to show "0" for both
    // times, while the first, which leaves them as created, shows 5 and 10.
    plain->spf_delay = 0;
    plain->spf_hold_time = 0;
    // One away from the default, so this row gets its cell, while the first process keeps the
    // default and its cell stays unwritten.
    plain->lsa_threshold_interval = 6;
    // The flag is set together with the address. The second process sets neither and is expected
    // to read "Auto Assigned".
    o->router_id_set = 1;
    o->router_id = Rtr_Address_String_To_Value("1.1.1.1");
    for (const char *a : {"10.0.0.0", "192.168.1.0"}) {
        RtrT_OSPF_Actual_Network *net = Rtr_OSPF_Actual_Network_Create(0);
        net->network = Rtr_Address_String_To_Value(a);
        // A wildcard has ones where an address bit may vary, the reverse of a subnet mask; 0xFF is
        // printed as 0.0.0.255.
        net->wildcard = 0xFFu;
        net->area_id = a[0] == '1' && a[1] == '0' ? 0 : 1;
        prg_list_insert(o->actual_networks, net, -1);
    }
    // The option fields hold codes, not the numbers seen in the texts: 2 is expected as "Originate
    // Always", and the metric type 0 below as "External Type 1".
    o->default_info_originate = 2;
    o->default_route_metric = 5;
    o->default_route_metric_type = 0;
    o->nsf_type = 1;
    RtrT_OSPF_Area *a0 = Rtr_OSPF_Area_Create(0);
    RtrT_OSPF_Area *a1 = Rtr_OSPF_Area_Create(0);
    Rtr_OSPF_Area_Area_ID_Set(a0, 0);
    Rtr_OSPF_Area_Area_ID_Set(a1, 1);
    prg_list_insert(o->areas, a0, -1);
    prg_list_insert(o->areas, a1, -1);
    // The link is held by the area record, yet its row is expected in the "Virtual Links" table of
    // the process. Its transit area is the id of the area that holds it, 1.
    RtrT_OSPF_Virtual_Link *vl = Rtr_OSPF_Virtual_Link_Create(0);
    vl->neighbor_router_id = Rtr_Address_String_To_Value("2.2.2.2");
    Rtr_OSPF_Virtual_Link_Transit_Area_Set(vl, 1);
    // A dead interval of zero must still come out as a cell of its own, "0.0", and not be passed
    // over as missing.
    vl->dead_interval = 0;
    vl->hello_interval = 0;
    prg_list_insert(a1->virtual_links, vl, -1);
    for (RtrT_OSPF_Area *a : {a0, a1}) {
        a->sham_links = prg_list_create();
        prg_list_insert(a->sham_links, Rtr_OSPF_Sham_Link_Create(a->area_id, "10.9.9.1", "10.9.9.2", 7), -1);
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string p = "OSPF Parameters.Processes [0].Process Parameters [0]";
    const std::string q = "OSPF Parameters.Processes [1].Process Parameters [0]";
    expect_texts(n, {
                        {"OSPF Parameters.Processes [0].Process Tag", "10"},
                        {"OSPF Parameters.Processes [0].Address Family", "IPv4 - Unicast"},
                        {p + ".Router ID", "1.1.1.1"},
                        {q + ".Router ID", "Auto Assigned"},
                        {p + ".Network Information [0].Network", "10.0.0.0 0.0.0.255 area 0.0.0.0"},
                        {p + ".Network Information [1].Network", "192.168.1.0 0.0.0.255 area 0.0.0.1"},
                        {p + ".SPF Calculation Parameters.Delay", "5"},
                        {p + ".SPF Calculation Parameters.Hold Time", "10"},
                        {p + ".SPF Calculation Parameters.Style", "LSA Driven"},
                        {q + ".SPF Calculation Parameters.Delay", "0"},
                        {q + ".SPF Calculation Parameters.Hold Time", "0"},
                        {p + ".Administrative Weight (Intra-Area)", "110"},
                        {p + ".Virtual Links [0].Neighbor Router ID", "2.2.2.2"},
                        {p + ".Virtual Links [0].Transit Area", "0.0.0.1"},
                        {p + ".Virtual Links [0].Router Dead Interval", "0.0"},
                        {p + ".Virtual Links [0].Hello Interval", "<unreadable>"},
                        {q + ".Virtual Links", "None"},
                        {p + ".Sham Links [0].Area ID", "0.0.0.0"},
                        {p + ".Sham Links [1].Area ID", "0.0.0.1"},
                        {p + ".Default Route Information.Status", "Originate Always"},
                        {p + ".Default Route Information.Metric", "5"},
                        {p + ".Default Route Information.Metric Type", "External Type 1"},
                        {p + ".Nonstop Forwarding.Type", "IETF"},
                        {q + ".LSA Threshold.Time Interval", "6"},
                        {p + ".LSA Threshold.Time Interval", test_support::kNotWritten}, // 5 is the default
                    });
    EXPECT_EQ(count(n, p + ".Sham Links"), 2); // the second area's link does not overwrite the first's
    EXPECT_EQ(text(n, "OSPF Parameters.Processes [1].Process Tag"), "<unreadable>");
    EXPECT_EQ(text(n, p + ".Maximum Paths"), "<unreadable>");
    // The streamed part is evaluated only when the check fails, so messages()[0] is not read while
    // the list is empty.
    EXPECT_TRUE(messages().empty()) << messages()[0];
}

/* "Network Information" takes one row per network statement in list order; empty entries of
 * the list make no row, and an instance without statements leaves the rows the node had. */
TEST_F(OspfRipWriterTest, OspfNetworkRowsFollowTheStatements) {
    const std::string p = "OSPF Parameters.Processes [0].Process Parameters [0].Network Information";
    // The size of texts doubles as the expected row count. In "none, node had rows" the three
    // empty strings mean that the three earlier rows survive with nothing written to them.
    const struct {
        const char *name;
        std::vector<const char *> networks; // nullptr: an empty entry of the list
        int32_t rows_before;
        std::vector<std::string> texts;
    } cases[] = {
        {"none", {}, 0, {}},
        {"none, node had rows", {}, 3, {"", "", ""}},
        {"one", {"10.0.0.0"}, 0, {"10.0.0.0 0.0.0.255 area 0.0.0.0"}},
        {"gap", {"10.0.0.0", nullptr, "10.2.0.0"}, 0, {"10.0.0.0 0.0.0.255 area 0.0.0.0", "10.2.0.0 0.0.0.255 area 0.0.0.0"}},
        {"fewer than the node had", {nullptr, "10.1.0.0"}, 3, {"10.1.0.0 0.0.0.255 area 0.0.0.0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle n;
        RtrT_Router_Desc *d = router(c.name, &n);
        // Gives the node rows from before the pass. The process row has to exist first, because
        // the network count is a cell inside it.
        if (c.rows_before > 0) {
            ASSERT_EQ(Ets_Obj_Attr_Set(n, "OSPF Parameters.Processes.count", 1), 1);
            ASSERT_EQ(Ets_Obj_Attr_Set(n, (p + ".count").c_str(), c.rows_before), 1);
        }
        RtrT_OSPF_Instance *o = ospf(d, "1");
        for (const char *a : c.networks) {
            RtrT_OSPF_Actual_Network *net = nullptr;
            // A null name puts a null pointer into the list itself. For the others the area is
            // left as created, which the expected texts show as 0.0.0.0.
            if (a) {
                net = Rtr_OSPF_Actual_Network_Create(0);
                net->network = Rtr_Address_String_To_Value(a);
                net->wildcard = 0xFFu;
            }
            prg_list_insert(o->actual_networks, net, -1);
        }
        Rtr_Attrs_From_Description_Set(d, nullptr, 1);
        ASSERT_EQ(count(n, p), static_cast<int32_t>(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const std::string cell = p + " [" + std::to_string(i) + "].Network";
            EXPECT_EQ(text(n, cell), c.texts[i]) << cell;
        }
    }
}

/* The summary addresses of an instance are the "Summary Import" rows of its redistribution, in
 * list order; an address without a tag leaves that cell. */
TEST_F(OspfRipWriterTest, OspfSummaryAddressesFillTheSummaryImport) {
    EtsT_Obj_Handle n;
    RtrT_Router_Desc *d = router("r1", &n);
    RtrT_OSPF_Instance *o = ospf(d, "1");
    const struct {
        const char *address_mask, *tag;
    } summaries[] = {{"10.0.0.0/255.0.0.0", "7"}, {"172.16.0.0/255.240.0.0", nullptr}};
    for (const auto &s : summaries) {
        // The record comes straight from the general allocator, so the assignment of an empty
        // value below is what gives its fields a defined start. Both strings are copies, which
        // gives the record texts of its own instead of pointers to literals.
        auto *entry = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
        *entry = RtrT_OSPF_Summary_Address{};
        entry->address_mask = prg_string_copy(s.address_mask);
        // Without a tag the pointer stays null, and the expected cell is an empty text rather than
        // a "0".
        if (s.tag) entry->tag = prg_string_copy(s.tag);
        prg_list_insert(o->summary_addresses, entry, -1);
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string p = "OSPF Parameters.Processes [0].Process Parameters [0].Redistribution.Summary Import";
    ASSERT_EQ(count(n, p), 2);
    expect_texts(n, {
                        {p + " [0].IP Address/Subnet Mask", "10.0.0.0/255.0.0.0"},
                        {p + " [0].Tag", "7"},
                        {p + " [1].IP Address/Subnet Mask", "172.16.0.0/255.240.0.0"},
                        {p + " [1].Tag", ""},
                    });
    // Looks just for messages that name this table; a message about some other attribute does not
    // fail the test.
    for (const std::string &m : messages()) EXPECT_EQ(m.find("Summary Import"), std::string::npos) << m;
}

TEST_F(OspfRipWriterTest, OspfNeighboursLandOnTheirInterfaceRows) {
    EtsT_Obj_Handle n;
    RtrT_Router_Desc *d = router("r2", &n);
    ports(n, {"Serial0", "Serial1"});
    // The rows get their names before the pass. The later assertion on the name of row 0 confirms
    // that the index still stands for Serial0 when its neighbours are read.
    Ets_Obj_Attr_Set(n, "OSPF Parameters.Interface Information.count", 2);
    Ets_Obj_Attr_Set(n, "OSPF Parameters.Interface Information [0].Name", "Serial0");
    Ets_Obj_Attr_Set(n, "OSPF Parameters.Interface Information [1].Name", "Serial1");
    for (const char *name : {"Serial0", "Serial1"}) {
        RtrT_Interface *intf = physical(d, name);
        Rtr_Interface_Status_Set(intf, 1);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, name[6] == '0' ? "10.1.1.1" : "10.2.2.1", "255.255.255.0");
        RtrT_Interface_OSPF *o = Rtr_Interface_Settings_OSPF_Get(intf, 0);
        o->active = 1;
        // Both interfaces name process "1" alone, while the neighbours below are given to
        // processes "1" and "2" alike.
        std::strcpy(o->process_list_str, "1");
    }
    for (RtrT_OSPF_Instance *o : {ospf(d, "1"), ospf(d, "2")}) {
        for (const char *a : {"10.1.1.2", "10.1.2.2"}) {
            RtrT_OSPF_Neighbor *nb = Rtr_OSPF_Neighbor_Create(0);
            nb->address = Rtr_Address_String_To_Value(a);
            prg_list_insert(o->neighbors, nb, -1);
        }
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string s0 = "OSPF Parameters.Interface Information [0]";
    const std::string s1 = "OSPF Parameters.Interface Information [1]";
    ASSERT_EQ(text(n, s0 + ".Name"), "Serial0");
    EXPECT_EQ(count(n, s0 + ".Neighbor List"), 1); // 10.1.1.2 once, 10.1.2.2 off the subnet
    EXPECT_EQ(text(n, s0 + ".Neighbor List [0].Neighbor Address"), "10.1.1.2");
    EXPECT_EQ(text(n, s1 + ".Neighbor List"), "None");
}

TEST_F(OspfRipWriterTest, RipProcessRowsFromInstances) {
    EtsT_Obj_Handle n;
    RtrT_Router_Desc *d = router("r3", &n);
    RtrT_RIP_Instance *r = rip(d);
    // The version is a code as well: 3 is expected as "Version 2".
    r->version = 3;
    r->auto_summary = 0;
    // The timers record already exists on a new instance, so its fields can be set directly; the
    // default route further down has to be created first.
    r->timers->update_interval = 30;
    r->timers->invalid_interval = 180;
    r->timers->holddown_interval = 180;
    r->timers->flush_interval = 240;
    for (const char *a : {"10.0.0.0", "172.16.0.0"}) {
        RtrT_RIP_Network *net = Rtr_RIP_Network_Create();
        net->address = Rtr_Address_String_To_Value(a);
        prg_list_insert(r->networks, net, -1);
    }
    r->default_route = Rtr_RIP_Default_Route_Create();
    r->default_route->status = 1;
    r->default_route->route_map = prg_string_copy("DEF");
    RtrT_RIP_Instance *v = rip(d);
    Rtr_RIP_VRF_Instance_Name_Set(v, "blue");
    // The pair 2 and 2 is expected as "VPNv4 - Unicast", while the first instance, which leaves
    // both fields as created, reads "IPv4 - Any".
    v->afi = 2;
    v->safi = 2;
    v->version = 0;
    RtrT_RIP_Instance *odd = rip(d);
    // No cell of this third instance is compared. It must still take a row, making the count 3,
    // and must not cause a message that mentions RIP.
    odd->safi = 3;
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string row = "RIP Parameters.Process Parameters [0]";
    // "Process Parameters" occurs twice in the path: the outer one, with an index, is the table
    // with a row per instance, and the inner one groups the settings of that row.
    const std::string p = row + ".Process Parameters";
    expect_texts(n, {
                        {row + ".Address Family", "IPv4 - Any"},
                        {p + ".Network Information [0].Network", "10.0.0.0"},
                        {p + ".Network Information [1].Network", "172.16.0.0"},
                        {p + ".Version", "Version 2"},
                        {p + ".Auto Summary", "Disabled"},
                        {p + ".Send Style", "Broadcast"},
                        {p + ".Redistribution.Default Metric", "Not Configured"},
                        {p + ".Default Information Originate.Originate", "Enabled"},
                        {p + ".Default Information Originate.Route Map", "DEF"},
                        {"RIP Parameters.Process Parameters [1].Routing Instance / VRF Name", "blue"},
                        {"RIP Parameters.Process Parameters [1].Address Family", "VPNv4 - Unicast"},
                    });
    // Exact comparison of reals works here because whole numbers such as 30 and 240 have an exact
    // binary form.
    EXPECT_EQ(real_at(n, p + ".Timers.Update Interval"), 30.0);
    EXPECT_EQ(real_at(n, p + ".Timers.Flush"), 240.0);
    // The second instance leaves its timers as created and must show zero, not the 30 of the row
    // before it.
    EXPECT_EQ(real_at(n, "RIP Parameters.Process Parameters [1].Process Parameters.Timers.Update Interval"), 0.0);
    EXPECT_EQ(count(n, "RIP Parameters.Process Parameters"), 3);
    EXPECT_EQ(count(n, "RIP Parameters.Process Parameters [1].Process Parameters.Network Information"), 0);
    for (const std::string &m : messages()) EXPECT_EQ(m.find("RIP"), std::string::npos) << m;
}

} // namespace
} // namespace attrs_test
