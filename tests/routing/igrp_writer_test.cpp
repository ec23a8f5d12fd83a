/* The IGRP writer through the attribute pass, on nodes of the shipped "router" model. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_redistribution.h"

namespace attrs_test {
namespace {

class IgrpWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        Ets_Topo_Node_Create(&node_, top_, "R1", "router");
        ASSERT_EQ(Ets_Obj_Invalid(node_), 0);
        desc_ = desc(node_);
    }
    RtrT_IGRP_Instance *instance(int32_t as) {
        RtrT_IGRP_Instance *in = Rtr_IGRP_Instance_Create();
        in->as_number = as;
        prg_list_insert(desc_->igrp_instance_lptr, in, -1);
        return in;
    }
    double real(const std::string &path) { return real_at(node_, path); }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *desc_ = nullptr;
};

TEST_F(IgrpWriterTest, OneRowPerInstanceInListOrder) {
    instance(10);
    RtrT_IGRP_Instance *b = instance(20);
    instance(30);
    prg_list_strings_append(b->networks, "10.0.0.0", "172.16.0.0", nullptr);
    b->variance = 2;
    b->k1 = 1;
    b->k3 = 1;
    b->update_interval = 90;
    b->flush_interval = 630;
    b->admin_weight = 95;
    b->send_filter = prg_string_copy("OUT");
    b->default_metric.bandwidth = 1000;
    b->redistribution->connected_ptr = Rtr_Redistribution_Metrics_IGRP_Create();
    b->redistribution->connected_ptr->status = RTRC_REDIST_STATUS_DEFAULT_METRIC;

    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);

    const std::string t = "IGRP Parameters.Processes";
    ASSERT_EQ(count(node_, t), 3);
    const std::string q = t + " [1].Process Parameters [0]";
    EXPECT_EQ(count(node_, q + ".Network Information"), 2);
    EXPECT_EQ(count(node_, t + " [0].Process Parameters [0].Network Information"), 0);
    const std::pair<std::string, double> reals[] = {
        {q + ".Variance", 2.0},
        {q + ".Metric Computation Coefficients [0].K1", 1.0},
        {q + ".Metric Computation Coefficients [0].K2", 0.0},
        {q + ".Timers [0].Update Interval", 90.0},
        {q + ".Timers [0].Flush Value", 630.0},
        {q + ".Timers [0].Holddown Value", 280.0}, // never set: the value the process is born with
        {q + ".Timers [0].Timeout Value", 270.0},
        {t + " [0].Process Parameters [0].Metric Computation Coefficients [0].K3", 1.0},
        {t + " [0].Process Parameters [0].Variance", 1.0},
    };
    for (const auto &[path, expected] : reals) {
        SCOPED_TRACE(path);
        EXPECT_EQ(real(path), expected);
    }
    expect_texts(node_, {
                            {t + " [0].AS Number", "10"},
                            {t + " [1].AS Number", "20"},
                            {t + " [2].AS Number", "30"},
                            {q + ".Network Information [1].Network", "172.16.0.0"},
                            {t + " [0].Process Parameters [0].Administrative Weight", "100"},
                            {q + ".Administrative Weight", "95"},
                            {q + ".Route Filters [0].Send Filter", "OUT"},
                            {q + ".Route Filters [0].Receive Filter", ""},
                        });
    EXPECT_EQ(real(q + ".Redistribution [0].Default Metric [0].Bandwidth"), 1000.0);
    expect_texts(node_, {
                            {q + ".Redistribution [0].Default Metric [0].Delay", "Not Configured"},
                            {q + ".Redistribution [0].Routing Protocols [0].Directly Connected [0].Redistribution", "Enabled"},
                            {q + ".Redistribution [0].Redistribution Limit [0].Maximum Prefixes Allowed", "0"},
                            {t + " [0].Process Parameters [0].Redistribution [0].Default Metric", "Not Configured"},
                        });
    for (const std::string &m : messages()) EXPECT_EQ(m.find("IGRP"), std::string::npos) << m;
}

TEST_F(IgrpWriterTest, NoInstancesLeaveTheTableUntouched) {
    Ets_Obj_Attr_Set(node_, "IGRP Parameters.Processes.count", 1);
    Ets_Obj_Attr_Set(node_, "IGRP Parameters.Processes [0].AS Number", 7);
    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);
    EXPECT_EQ(count(node_, "IGRP Parameters.Processes"), 1);
    EXPECT_EQ(text(node_, "IGRP Parameters.Processes [0].AS Number"), "7");
}

} // namespace
} // namespace attrs_test
