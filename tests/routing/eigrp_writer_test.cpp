/* The EIGRP writer through the attribute pass, on nodes of the shipped "router" model. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_interface_subrecords.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_routing_records.h"

namespace attrs_test {
namespace {

class EigrpWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    static RtrT_EIGRP_Process *process(RtrT_Router_Desc *d, int32_t id, int32_t instances) {
        if (!d->eigrp_process_lptr) d->eigrp_process_lptr = prg_list_create();
        RtrT_EIGRP_Process *p = Rtr_EIGRP_Process_Create();
        p->process_id = id;
        for (int32_t i = 0; i < instances; ++i) prg_list_insert(p->instances, Rtr_EIGRP_Instance_Create(), -1);
        prg_list_insert(d->eigrp_process_lptr, p, -1);
        return p;
    }
    static RtrT_EIGRP_Instance *instance(RtrT_EIGRP_Process *p, int32_t i) {
        return static_cast<RtrT_EIGRP_Instance *>(prg_list_access(p->instances, i));
    }
};

TEST_F(EigrpWriterTest, ProcessRowsFollowListPositionsAndUntouchedInstanceDefaults) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    process(d, 10, 0); // no instances: row 0 left as the host made it
    RtrT_EIGRP_Process *b = process(d, 20, 2);
    process(d, 30, 0); // trailing, adds no row
    Rtr_EIGRP_VRF_Instance_Name_Set(instance(b, 1), "blue");

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    for (const std::string &m : messages()) EXPECT_EQ(m.find("EIGRP"), std::string::npos) << m;
    const std::string t = "EIGRP Parameters.Process Parameters";
    EXPECT_EQ(count(n, t), 2);
    EXPECT_EQ(text(n, t + " [0].Process ID"), "<unreadable>");
    EXPECT_EQ(text(n, t + " [1].Process ID"), "20");
    EXPECT_EQ(count(n, t + " [1].Process Parameters"), 2);
    const std::string q = t + " [1].Process Parameters [0].Address Family Parameters";
    const struct {
        const char *column, *expected;
    } defaults[] = {
        {"Auto Summary", "Enabled"},
        {"Active Time", "Disabled"},
        {"Variance", "1"},
        {"Traffic Share", "Balanced"},
        {"Multipath Routes Threshold", "4"},
        {"Metric Parameters.Holddown", "Disabled"},
        {"Metric Parameters.Maximum Hops", "100"},
        {"Metric Parameters.TOS", "0"},
        {"Metric Parameters.K1", "1"},
        {"Metric Parameters.K2", "0"},
        {"Metric Parameters.K3", "1"},
        {"Metric Parameters.K5", "0"},
        {"Administrative Weight (External)", "170"},
        {"Administrative Weight (Internal)", "90"}, // never 0
        {"Autonomous System", "<unreadable>"},
        {"Router ID", "<unreadable>"},
        {"Stub", "<unreadable>"},
    };
    for (const auto &c : defaults) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(text(n, q + "." + c.column), c.expected);
    }
    expect_texts(n, {
                        {t + " [1].Process Parameters [0].Address Family", "IPv4 - Unicast"},
                        {t + " [1].Process Parameters [0].VRF Name", "<unreadable>"},
                        {t + " [1].Process Parameters [1].VRF Name", "blue"},
                    });
}

TEST_F(EigrpWriterTest, InstanceListsStubAndFilters) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    for (const char *name : {"Serial0", "Ethernet0", "Ethernet1"}) {
        RtrT_Interface *intf = physical(d, name);
        if (std::string(name) != "Ethernet1") intf->eigrp_ptr = Rtr_Interface_EIGRP_Create();
    }
    RtrT_EIGRP_Instance *in = instance(process(d, 1, 1), 0);
    in->stub_connected = 1;
    in->stub_summary = 1;
    in->active_time = 0;
    Rtr_EIGRP_Router_Id_Set(in, "10.9.9.9");
    prg_list_strings_append(in->passive_interfaces, "serial0", "Bogus", "Ethernet1", "Ethernet0", nullptr);
    for (const char *mask : {"0.0.255.255", static_cast<const char *>(nullptr)}) {
        RtrT_EIGRP_Network *net = Rtr_EIGRP_Network_Create();
        net->address = Rtr_Address_String_To_Value("10.1.0.0");
        if (mask) net->display_mask_text = prg_string_copy(mask);
        prg_list_insert(in->networks, net, -1);
    }
    for (int32_t dir : {1, 5}) {
        RtrT_EIGRP_Offset_List *ol = Rtr_EIGRP_Offset_List_Create();
        ol->access_list = prg_string_copy("OL");
        ol->direction = dir;
        ol->offset = 7;
        prg_list_insert(in->offset_lists, ol, -1);
    }

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string q = "EIGRP Parameters.Process Parameters [0].Process Parameters [0].Address Family Parameters";
    expect_texts(n, {
                        {q + ".Stub", "Connected, Summary"},
                        {q + ".Active Time", "0"},
                        {q + ".Router ID", "10.9.9.9"},
                    });
    EXPECT_EQ(count(n, q + ".Passive Interfaces"), 2);
    expect_texts(n, {
                        {q + ".Passive Interfaces [0].Interface Name", "serial0"},
                        {q + ".Passive Interfaces [1].Interface Name", "Ethernet0"},
                        {q + ".Network Information [0].Network", "10.1.0.0 0.0.255.255"},
                        {q + ".Network Information [1].Network", "10.1.0.0 "},
                        {q + ".Offset Lists [0].Direction", "Out"},
                        {q + ".Offset Lists [1].Direction", "<unreadable>"},
                        {q + ".Offset Lists [1].Offset", "7"},
                    });
    EXPECT_EQ(count(n, q + ".Route Filters"), 1);
    EXPECT_EQ(text(n, q + ".Route Filters.Send Filter"), "<unreadable>");
}

/* One "Neighbors" row per list entry: an entry without an interface leaves that cell, and an
 * instance without neighbours leaves the table as the model made it. */
TEST_F(EigrpWriterTest, NeighbourRowsFollowTheList) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_EIGRP_Process *p = process(d, 1, 2);
    for (const char *interface : {"Serial0", static_cast<const char *>(nullptr)}) {
        RtrT_EIGRP_Neighbor *nb = Rtr_EIGRP_Neighbor_Create();
        nb->address = Rtr_Address_String_To_Value(interface ? "10.0.0.1" : "10.0.0.2");
        if (interface) Rtr_EIGRP_Neighbor_Interface_Set(nb, interface);
        prg_list_insert(instance(p, 0)->neighbors, nb, -1);
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string q = "EIGRP Parameters.Process Parameters [0].Process Parameters ";
    EXPECT_EQ(count(n, q + "[0].Address Family Parameters.Neighbors"), 2);
    EXPECT_EQ(count(n, q + "[1].Address Family Parameters.Neighbors"), 0);
    expect_texts(n, {
                        {q + "[0].Address Family Parameters.Neighbors [0].IP Address", "10.0.0.1"},
                        {q + "[0].Address Family Parameters.Neighbors [0].Interface", "Serial0"},
                        {q + "[0].Address Family Parameters.Neighbors [1].IP Address", "10.0.0.2"},
                        {q + "[0].Address Family Parameters.Neighbors [1].Interface", "<unreadable>"},
                    });
}

TEST_F(EigrpWriterTest, ReceiveOnlyStubWins) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    RtrT_EIGRP_Instance *in = instance(process(d, 1, 1), 0);
    in->stub_receive_only = 1;
    in->stub_static = 1;
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(text(n, "EIGRP Parameters.Process Parameters [0].Process Parameters [0].Address Family Parameters.Stub"),
              "Receive-only");
}

} // namespace
} // namespace attrs_test
