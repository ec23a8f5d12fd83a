// "IP QoS Parameters": the frame writer's fetches and warnings and the interface rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attrs/intf_kinds.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "ets_msg.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "qos/qos_writers.h"
#include "qos/rtr_qos_intf_min.h"
#include "qos/rtr_qos_profiles.h"

namespace {

class QosWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Model_New(&model_, "qos_test");
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Msg_Entries_Clear();
        live_copies_ = Ets_Obj_Live_Copies_Count();
    }
    void TearDown() override {
        for (RtrT_Router_Desc *d : descs_) Rtr_Description_Destroy(d);
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_) << "a fetched table copy was not released";
    }
    /* A node whose "IP QoS Parameters" is `qos_def` (JSON), or none when empty. */
    EtsT_Obj_Handle node(const std::string &qos_def = "\"qos_parameters\"") {
        static int serial = 0;
        std::string name = "qos_test_router_" + std::to_string(++serial);
        std::string json = "{\"name\": \"" + name + "\", \"extends\": \"node\", \"machine_type\": \"router\", \"attributes\": {";
        if (!qos_def.empty()) json += "\"IP QoS Parameters\": " + qos_def;
        json += "}}";
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "R1", name.c_str());
        return n;
    }
    RtrT_Router_Desc *desc(EtsT_Obj_Handle n) {
        RtrT_Router_Desc *d = Rtr_Description_Create();
        d->obj_handle = n;
        descs_.push_back(d);
        return d;
    }
    static RtrT_Interface *physical(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *i = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(i, name);
        Rtr_Description_Interface_Append(d, i);
        return i;
    }
    static std::string text(EtsT_Obj_Handle h, const std::string &path) {
        char buf[1024] = "";
        if (Ets_Obj_Attr_Get_Text(h, path.c_str(), buf, sizeof buf) != 1) return "<unreadable>";
        return buf;
    }
    static int32_t count(EtsT_Obj_Handle h, const std::string &path) {
        int32_t n = -99;
        Ets_Obj_Attr_Get_Int(h, (path + ".count").c_str(), &n);
        return n;
    }
    static std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < Ets_Msg_Entries_Count(); ++i) {
            const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(i);
            std::string s;
            for (int32_t l = 0; l < e->line_count; ++l) s += (l ? "|" : "") + std::string(e->lines[l]);
            out.push_back(s);
        }
        return out;
    }
    /* The "QoS Scheme" rows of an interface row as "Type=Name" texts. */
    static std::vector<std::string> scheme(EtsT_Obj_Handle n, const std::string &row) {
        std::vector<std::string> out;
        const std::string base = "IP QoS Parameters.Interface Information [" + row + "].QoS Scheme";
        for (int32_t i = 0; i < count(n, base); ++i) {
            const std::string r = base + " [" + std::to_string(i) + "]";
            out.push_back(text(n, r + ".Type") + "=" + text(n, r + ".Name"));
        }
        return out;
    }

    EtsT_Obj_Handle model_{}, top_{};
    int64_t live_copies_ = 0;
    std::vector<RtrT_Router_Desc *> descs_;
};

TEST_F(QosWriterTest, NoQosRecordTouchesNothing) {
    EtsT_Obj_Handle n = node("");
    RtrT_Router_Desc *d = desc(n);
    Rtr_Attrs_Config_QoS(d, n);
    Rtr_Attrs_Config_Physical_Interface_QoS(physical(d, "Gi0/0"), n);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, MissingAttributeAndTablesAreReportedInFetchOrder) {
    EtsT_Obj_Handle bare = node("");
    RtrT_Router_Desc *d = desc(bare);
    Rtr_Description_QoS_Get(d);
    Rtr_Attrs_Config_QoS(d, bare);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("Cannot access QoS Parameters attribute table."), std::string::npos);

    Ets_Msg_Entries_Clear();
    EtsT_Obj_Handle partial = node(R"({"type": "compound", "rows": 1, "open": false, "columns": {
        "Interface Information": "qos_interface_table", "Rate-Limit Access Control Lists": "open_table",
        "Priority Queue Profiles": "open_table", "Custom Queue Profiles": "open_table", "Traffic Classes": "open_table",
        "Policer Profiles": "open_table", "Traffic Shaping Profiles": "open_table", "RED/WRED Profiles": "open_table",
        "Forwarding Class Configuration": "open_table", "MDRR Profiles": "open_table",
        "Traffic Policies": "open_table", "Table Maps": "open_table"}})");
    RtrT_Router_Desc *d2 = desc(partial);
    Rtr_Description_QoS_Get(d2);
    Rtr_Attrs_Config_QoS(d2, partial);
    std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NE(m[0].find("Cannot access Dropping Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[1].find("Cannot access Next Hop Configuration under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[2].find("Cannot access WFQ/DWFQ Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[3].find("Cannot access DWRR Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[0].find("Error while processing the router (R1)."), std::string::npos);
}

TEST_F(QosWriterTest, FullModelGivesNoWarning) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    Rtr_Description_QoS_Get(d);
    Rtr_Attrs_Config_QoS(d, n);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, PhysicalRowWithSchemeInOrder) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *empty = physical(d, "Gi0/0");
    Rtr_Interface_Settings_QoS_Get(empty);
    RtrT_Interface *busy = physical(d, "Gi0/1");
    RtrT_Interface_QoS *q = Rtr_Interface_Settings_QoS_Get(busy);
    prg_list_insert(q->outbound_policies, prg_string_copy("OUT1"), -1);
    prg_list_insert(q->outbound_policies, prg_string_copy("OUT2"), -1);
    prg_list_insert(q->inbound_policies, prg_string_copy("IN"), -1);
    q->priority_list = 3;
    q->max_reserved_bandwidth = 75;
    q->hold_queue_out = 100;
    RtrT_QoS_DWFQ_Profile *dw = Rtr_QoS_DWFQ_Profile_Create();
    Rtr_QoS_DWFQ_Profile_Name_Set(dw, "DW");
    dw->type = 1;
    prg_list_insert(qos->dwfq_profiles, dw, -1);
    q->dwfq_profile = dw;
    RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
    Rtr_QoS_Traffic_Shaper_Name_Set(s, "SH");
    prg_list_insert(qos->traffic_shapers, s, -1);
    prg_list_insert(q->traffic_shapers, s, -1);
    Rtr_Attrs_Config_Physical_Interface_QoS(physical(d, "Gi0/9"), n); // no QoS record: no row
    Rtr_Attrs_Config_Physical_Interface_QoS(empty, n);
    Rtr_Attrs_Config_Physical_Interface_QoS(busy, n);

    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information"), 2);
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Name"), "Gi0/0");
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Maximum Reserved Bandwidth"), "N/A");
    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information [0].QoS Scheme"), 0);
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [1].Maximum Reserved Bandwidth"), "75");
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [1].Hold Queue Capacity [0].Outbound"), "100");
    const std::vector<std::string> want = {"Outbound Traffic Policy=OUT1", "Outbound Traffic Policy=OUT2",
                                           "Inbound Traffic Policy=IN", "Priority Queuing=3",
                                           "DWFQ (Class Based)=DW", "Traffic Shaping=SH"};
    EXPECT_EQ(scheme(n, "1"), want);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, EtherChannelMemberFallsBackPerMechanism) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *channel = physical(d, "Port-channel1");
    RtrT_Interface_QoS *cq = Rtr_Interface_Settings_QoS_Get(channel);
    prg_list_insert(cq->outbound_policies, prg_string_copy("A"), -1);
    cq->priority_list = 5;
    cq->inbound_policer = Rtr_QoS_Policer_Get(qos, "P");
    RtrT_Interface *member = physical(d, "Gi0/2");
    RtrT_Interface_QoS *mq = Rtr_Interface_Settings_QoS_Get(member);
    prg_list_insert(mq->outbound_policies, prg_string_copy("OWN"), -1);
    Rtr_Interface_Settings_EtherChannel_Get(member)->channel_intf_ptr = channel;
    Rtr_Attrs_Config_Physical_Interface_QoS(member, n);
    const std::vector<std::string> want = {"Outbound Traffic Policy=OWN", "Priority Queuing=5", "Inbound Policing=P"};
    EXPECT_EQ(scheme(n, "0"), want);
}

TEST_F(QosWriterTest, SubinterfaceGoesUnderItsParentRow) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *parent = physical(d, "Gi0/3");
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
    Rtr_Interface_Name_Set(sub, "Gi0/3.10");
    Rtr_Description_Interface_Append(d, sub);
    Rtr_Interface_Settings_QoS_Get(sub)->custom_list = 2;
    Rtr_Attrs_Config_Subinterface_QoS(sub, n); // no parent row yet: one holding only the name
    Rtr_Attrs_Config_Subinterface_QoS(sub, n); // the parent row is found (case-insensitive)
    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information"), 1);
    const std::string subs = "IP QoS Parameters.Interface Information [0].Subinterface Information";
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Name"), "Gi0/3");
    EXPECT_EQ(count(n, subs), 2);
    EXPECT_EQ(text(n, subs + " [1].Name"), "Gi0/3.10");
    EXPECT_EQ(text(n, subs + " [1].QoS Scheme [0].Type"), "Custom Queuing");
    EXPECT_EQ(text(n, subs + " [1].QoS Scheme [0].Name"), "2");
}

} // namespace
