/* OSPF area records and the area rows of the OSPF writer on the shipped "router" model. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "igp_fixture.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"

namespace attrs_test {
namespace {

using OspfAreaRecordsTest = IgpRecordsTest;

// Appends without checking for duplicates, so a test can add the same ID twice. The returned
// pointer is borrowed: the instance's list owns the area until it is removed.
RtrT_OSPF_Area *add_area(RtrT_OSPF_Instance *ospf, RtrT_Address_Value id) {
    RtrT_OSPF_Area *a = Rtr_OSPF_Area_Create(0);
    Rtr_OSPF_Area_Area_ID_Set(a, id);
    prg_list_insert(ospf->areas, a, PRGC_LISTPOS_TAIL);
    return a;
}

// Compares a fresh area under profile 0 with one under profile 3. The same fields start from
// different values, so code that creates areas must pass the profile of the router it describes.
TEST_F(OspfAreaRecordsTest, DefaultsByProfile) {
    rdv_default_values_init(); // as the import run does before any record is made
    RtrT_OSPF_Area *ios = Rtr_OSPF_Area_Create(0);
    // A new area has no ID yet. The marker is -1 converted to the address type, which keeps it
    // apart from 0, the valid backbone area.
    EXPECT_EQ(ios->area_id, static_cast<RtrT_Address_Value>(-1));
    EXPECT_EQ(ios->stub_default_cost, 1);
    EXPECT_EQ(ios->redistribute_into_nssa, 1);
    EXPECT_EQ(ios->summaries, 1);
    EXPECT_EQ(ios->nssa_default_metric, -1);
    EXPECT_EQ(ios->further_last, -1);
    EXPECT_EQ(ios->sham_links, nullptr); // Destroy must cope with the missing list
    Rtr_OSPF_Area_Destroy(ios);
    RtrT_OSPF_Area *junos = Rtr_OSPF_Area_Create(3);
    // Profile 3 turns the defaults around: the stub cost is -1 where profile 0 has 1, and the two
    // flags start at 0 where profile 0 has 1.
    EXPECT_EQ(junos->stub_default_cost, -1);
    EXPECT_EQ(junos->redistribute_into_nssa, 0);
    EXPECT_EQ(junos->summaries, 0);
    Rtr_OSPF_Area_Destroy(junos);
    RtrT_OSPF_Virtual_Link *vl = Rtr_OSPF_Virtual_Link_Create(0);
    EXPECT_EQ(vl->hello_interval, 10);
    Rtr_OSPF_Virtual_Link_Destroy(vl);
}

/* Lookups scan from the head and keep the order; removal unlinks only the hit; the instance
 * frees its areas with everything they own. */
TEST_F(OspfAreaRecordsTest, LookupRemoveAndOwnership) {
    // Two areas share ID 1 so that the result shows which one a lookup picks; with unique IDs a
    // scan from either end would look the same.
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    RtrT_OSPF_Area *first = add_area(ospf, 1);
    RtrT_OSPF_Area *second = add_area(ospf, 1);
    RtrT_OSPF_Area *zero = add_area(ospf, 0);
    EXPECT_EQ(Rtr_OSPF_Area_By_Id_Access(ospf, 1), first);
    // The repeat matters: had the first lookup moved its hit to the tail, this one would return
    // second.
    EXPECT_EQ(Rtr_OSPF_Area_By_Id_Access(ospf, 1), first);
    EXPECT_EQ(prg_list_access(ospf->areas, 0), first);
    EXPECT_EQ(Rtr_OSPF_Area_By_Id_Access(ospf, 7), nullptr);
    EXPECT_EQ(Rtr_OSPF_Area_By_Id_Access(nullptr, 1), nullptr);
    // Removal hands the area back to the caller, who must destroy it. The duplicate then moves up
    // to index 0.
    EXPECT_EQ(Rtr_OSPF_Area_By_Id_Remove(ospf, 1), first);
    EXPECT_EQ(prg_list_access(ospf->areas, 0), second);
    Rtr_OSPF_Area_Destroy(first);
    // Unlinks and frees in one step, so zero must not be dereferenced after this call.
    Rtr_OSPF_Area_By_Id_Remove_Destroy(ospf, 0);
    Rtr_OSPF_Area_By_Id_Remove_Destroy(ospf, 0); // none left: nothing happens
    EXPECT_EQ(prg_list_size(ospf->areas), 1);
    (void)zero;
    // One child of each kind, so that destroying the instance has to walk down through the area
    // into its lists.
    prg_list_insert(second->ranges, Rtr_OSPF_Range_Create(0), -1);
    prg_list_insert(second->virtual_links, Rtr_OSPF_Virtual_Link_Create(0), -1);
    // Creating an area leaves this list null, so it has to be made before the first sham link is
    // inserted.
    second->sham_links = prg_list_create();
    prg_list_insert(second->sham_links, Rtr_OSPF_Sham_Link_Create(1, "10.0.0.1", "10.0.0.2", 5), -1);
    // Both end addresses may be null; the link is still created and has to be released like the
    // one before it.
    prg_list_insert(second->sham_links, Rtr_OSPF_Sham_Link_Create(1, nullptr, nullptr, 0), -1);
    Rtr_OSPF_Instance_Destroy(ospf);
}

// Uses the attribute fixture, since these tests need a topology node and a full pass, unlike the
// record tests above.
class OspfAreaWriterTest : public AttrsTest {};

/* Ranges of all areas share one "Area Summarization" table; every area gets its row; the
 * area type follows the NSSA, stub and summaries flags. */
TEST_F(OspfAreaWriterTest, AreaRowsAndSummarizationOnRouterNode) {
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "branch1", "router");
    RtrT_Router_Desc *d = desc(n);
    // Keeps a list the description already has and makes one only if the pointer is null, so an
    // existing list is neither lost nor leaked.
    d->ospf_instance_lptr = d->ospf_instance_lptr ? d->ospf_instance_lptr : prg_list_create();
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    ospf->process_id = prg_string_copy("1");
    prg_list_insert(d->ospf_instance_lptr, ospf, -1);
    // One row per area: its ID, the three flags that go into the record, and the type text the
    // writer should derive from them.
    struct Case {
        RtrT_Address_Value id;
        int nssa, stub, summaries;
        const char *type;
    };
    // NSSA is decided before stub: area 3 has both flags and is still an NSSA. Clearing summaries
    // then picks the totally stubby variant, as area 2 shows for stub and area 4 for NSSA.
    const Case cases[] = {{0, 0, 0, 1, "<unreadable>"},
                          {1, 0, 1, 1, "Stub Area"},
                          {2, 0, 1, 0, "Totally Stub Area"},
                          {3, 1, 1, 1, "Not-So-Stubby-Area (NSSA)"},
                          {4, 1, 0, 0, "NSSA Totally Stub Area"}};
    for (const Case &c : cases) {
        RtrT_OSPF_Area *a = add_area(ospf, c.id);
        a->nssa = c.nssa;
        a->stub = c.stub;
        a->summaries = c.summaries;
    }
    // The areas were appended in the order of the table, so index 0 is area 0 and index 1 is area
    // 1.
    RtrT_OSPF_Area *a0 = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 0));
    RtrT_OSPF_Area *a1 = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 1));
    a0->demand_circuit = 1;
    a0->mpls_ldp_sync = 0;
    // The field has three states; -1 is tried beside the 1 in area 0 to cover the one that is
    // neither on nor off.
    a1->demand_circuit = -1;
    for (int i = 0; i < 2; ++i) {
        RtrT_OSPF_Range *r = Rtr_OSPF_Range_Create(0);
        r->address = Rtr_Address_String_To_Value(i ? "10.2.0.0" : "10.1.0.0");
        r->mask = 0xFFFF0000u;
        r->advertise = i;
        r->cost = i ? 20 : -1;
        prg_list_insert(a0->ranges, r, -1);
    }
    RtrT_OSPF_Range *r = Rtr_OSPF_Range_Create(0);
    r->address = Rtr_Address_String_To_Value("172.16.0.0");
    r->mask = 0xFFF00000u;
    prg_list_insert(a1->ranges, r, -1);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string p = "OSPF Parameters.Processes [0].Process Parameters [0]";
    // Fatal, because the loop below reads rows by index and would give misleading failures if some
    // were absent.
    ASSERT_EQ(count(n, p + ".Area Information"), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string row = p + ".Area Information [" + std::to_string(i) + "]";
        EXPECT_EQ(text(n, row + ".Area ID"), "0.0.0." + std::to_string(cases[i].id));
        EXPECT_EQ(text(n, row + ".Area Type"), cases[i].type);
    }
    expect_texts(n, {
                        {p + ".Area Information [0].Demand Circuit", "Enabled"},
                        {p + ".Area Information [0].MPLS LDP Sync", "Disabled"},
                        {p + ".Area Information [1].Demand Circuit", "<unreadable>"},
                    });
    // Two ranges from area 0 and one from area 1. The rows follow the order of the areas and,
    // within an area, the order of its ranges, so the range of area 1 is row 2.
    ASSERT_EQ(count(n, p + ".Area Summarization"), 3);
    const std::string s = p + ".Area Summarization ";
    expect_texts(n, {
                        {s + "[0].Area ID", "0.0.0.0"},
                        {s + "[0].Address", "10.1.0.0"},
                        {s + "[0].Subnet Mask/Prefix Length", "255.255.0.0"},
                        {s + "[0].Status", "Hide"},
                        {s + "[0].Metric", "<unreadable>"},
                        {s + "[1].Status", "Advertise"},
                        {s + "[1].Metric", "20"},
                        {s + "[2].Area ID", "0.0.0.1"},
                        {s + "[2].Subnet Mask/Prefix Length", "255.240.0.0"},
                    });
    // Looks just for messages that mention OSPF, so output from other parts of the pass does not
    // fail this test.
    for (const std::string &m : messages()) EXPECT_EQ(m.find("OSPF"), std::string::npos) << m;
}

// Without ranges the summarization table is not left empty but set to a text of its own, while the
// areas still get their rows.
TEST_F(OspfAreaWriterTest, NoRangesMeansNoAddressAggregation) {
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "r", "router");
    RtrT_Router_Desc *d = desc(n);
    d->ospf_instance_lptr = d->ospf_instance_lptr ? d->ospf_instance_lptr : prg_list_create();
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    prg_list_insert(d->ospf_instance_lptr, ospf, -1);
    add_area(ospf, 0);
    add_area(ospf, static_cast<RtrT_Address_Value>(-1)); // no ID: row without "Area ID"
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string p = "OSPF Parameters.Processes [0].Process Parameters [0]";
    EXPECT_EQ(text(n, p + ".Area Summarization"), "No Address Aggregation");
    // The area without an ID still counts: skipping it would shift the rows of the areas behind
    // it.
    EXPECT_EQ(count(n, p + ".Area Information"), 2);
    EXPECT_EQ(text(n, p + ".Area Information [1].Area ID"), "<unreadable>");
}

} // namespace
} // namespace attrs_test
