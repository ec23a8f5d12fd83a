/* Group redistribution into EIGRP instances, through the attribute pass on nodes of the shipped
 * "router" model: default metric, limit, composite source metrics and per-prefix weights. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_admin_weight.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_redistribution.h"

namespace attrs_test {
namespace {

const std::string kAf = "EIGRP Parameters.Process Parameters [0].Process Parameters [0].Address Family Parameters [0]";
const std::string kRedist = kAf + ".Redistribution [0]";
const std::string kSources = kRedist + ".Routing Protocols [0]";

class GrpRedistributionWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        Ets_Topo_Node_Create(&node_, top_, "R1", "router");
        ASSERT_EQ(Ets_Obj_Invalid(node_), 0);
        desc_ = desc(node_);
        RtrT_EIGRP_Process *p = Rtr_EIGRP_Process_Create();
        p->process_id = 100;
        instance_ = Rtr_EIGRP_Instance_Create();
        prg_list_insert(p->instances, instance_, -1);
        prg_list_insert(desc_->eigrp_process_lptr, p, -1);
    }
    static RtrT_Redist_Metrics_IGRP *metrics(int32_t status) {
        RtrT_Redist_Metrics_IGRP *m = Rtr_Redistribution_Metrics_IGRP_Create();
        m->status = status;
        return m;
    }
    std::string at(const std::string &path) { return text(node_, path); }
    double real(const std::string &path) { return real_at(node_, path); }

    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *desc_ = nullptr;
    RtrT_EIGRP_Instance *instance_ = nullptr;
};

TEST_F(GrpRedistributionWriterTest, UntouchedInstanceMarksDefaultMetricNotConfigured) {
    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);
    EXPECT_EQ(at(kRedist + ".Default Metric"), "Not Configured");
    EXPECT_EQ(at(kRedist + ".Redistribution Limit [0].Maximum Prefixes Allowed"), "0"); // maximum 0: no limit
    EXPECT_EQ(at(kSources + ".RIP [0].Redistribution"), "Disabled");
    EXPECT_EQ(count(node_, kAf + ".Administrative Weight (Prefix)"), 0);
    for (const std::string &m : messages()) EXPECT_EQ(m.find("redist"), std::string::npos) << m;
}

TEST_F(GrpRedistributionWriterTest, SourcesMetricsLimitAndWeights) {
    instance_->default_metric.bandwidth = 1544;
    instance_->redistribution_limit = {1000, 80, 1, 1, 20, 6, 4};
    RtrT_Redistribution_IGRP *r = instance_->redistribution;
    r->rip_ptr = metrics(RTRC_REDIST_STATUS_DEFAULT_METRIC); // no "Metric" written
    r->static_ptr = metrics(RTRC_REDIST_STATUS_METRIC);
    r->static_ptr->bandwidth = 10000;
    r->connected_ptr = metrics(RTRC_REDIST_STATUS_NONE);
    for (int32_t as : {200, 300}) {
        RtrT_Redist_Metrics_IGRP *m = metrics(RTRC_REDIST_STATUS_METRIC);
        m->process_number = as;
        m->delay = 100;
        prg_list_insert(r->eigrp_lptr, m, -1);
    }
    RtrT_Redist_Metrics_IGRP *isis = metrics(RTRC_REDIST_STATUS_DEFAULT_METRIC);
    isis->process_tag = prg_string_copy("core");
    isis->source_level = 1;
    prg_list_insert(r->isis_lptr, isis, -1);
    RtrT_Prefix_Admin_Weight *w = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    w->distance = 95;
    prg_list_insert(instance_->prefix_admin_weights, w, -1);

    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);

    const std::string l = kRedist + ".Redistribution Limit [0].";
    const struct {
        std::string path, expected;
    } cases[] = {
        {kRedist + ".Default Metric [0].Delay", "Not Configured"},
        {kRedist + ".Default Metric [0].MTU", "Not Configured"},
        {l + "Maximum Prefixes Allowed", "1000"},
        {l + "Threshold", "80"},
        {l + "Warning Only", "Enabled"},
        {l + "Dampened", "Enabled"},
        {l + "Reset Timer", "20"},
        {l + "Restart Timer", "6"},
        {l + "Restart Counter", "4"},
        {kSources + ".RIP [0].Redistribution", "Enabled"},
        {kSources + ".RIP [0].Metric [0].Bandwidth", "Not Configured"},
        {kSources + ".Static [0].Metric [0].Delay", "Not Configured"},
        {kSources + ".Directly Connected [0].Redistribution", "Disabled"},
        {kSources + ".EIGRP [0].AS Number", "200"},
        {kSources + ".EIGRP [1].AS Number", "300"},
        {kSources + ".IS-IS [0].Process Tag", "core"},
        {kSources + ".IS-IS [0].Source Level", "Level-2"},
        {kAf + ".Administrative Weight (Prefix) [0].Administrative Weight", "95"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
    EXPECT_EQ(real(kRedist + ".Default Metric [0].Bandwidth"), 1544.0);
    EXPECT_EQ(real(kSources + ".Static [0].Metric [0].Bandwidth"), 10000.0);
    EXPECT_EQ(real(kSources + ".EIGRP [1].Metric [0].Delay"), 100.0);
    EXPECT_EQ(count(node_, kSources + ".EIGRP"), 2);
    for (const std::string &m : messages()) EXPECT_EQ(m.find("redist"), std::string::npos) << m;
}

} // namespace
} // namespace attrs_test
