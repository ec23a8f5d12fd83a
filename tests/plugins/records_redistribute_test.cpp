/* IOS "redistribute" statements of an OSPF process: the sources they put into the process's
 * redistribution record, with metrics, metric type and subnets. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_redistribution.h"

namespace {

// Parses short configurations, builds a device from each and checks the redistribution record of
// its first OSPF process. The helper walks the whole path, from text to parsed configuration,
// device, router description and OSPF instance, and returns a pointer into that device. The
// fixture keeps the device, so the pointer holds until the device is released, at tear-down or
// before the next build in a loop. The tests cover sources with their options, the subnets flag
// that differs between systems, and the values left in place when a number is bad.
class RedistributeStatementsTest : public PoolBalanceTest {
protected:
    // Runs before the test body, so the default values are set up before the first device is
    // built.
    void SetUp() override { rdv_default_values_init(); }
    void TearDown() override {
        // The pointer is null when no build ran or the build gave nothing, and then there is
        // nothing to release.
        if (device_ != nullptr) rtrrec::release_device(device_);
    }
    /* The redistribution record of the first OSPF process of the configuration. */
    const RtrT_Redistribution *ospf_redistribution(const char *text) {
        // Overwrites device_ without looking at what it held: a test that calls this more than
        // once has to release the earlier device first, as the classless test does.
        device_ = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        if (device_ == nullptr) return nullptr;
        RtrT_Router_Desc *d = Rtr_Device_Router_Get(device_);
        // The size is checked before element 0 is read. Null therefore stands for a failed build,
        // a missing router description or a configuration without an OSPF process.
        if (d == nullptr || prg_list_size(d->ospf_instance_lptr) < 1) return nullptr;
        return static_cast<RtrT_OSPF_Instance *>(prg_list_access(d->ospf_instance_lptr, 0))->redistribution;
    }
    // List elements come back untyped, so the cast fits only lists of metric records, here those
    // of EIGRP, OSPF and IS-IS.
    static const RtrT_Redist_Metrics *entry(PrgT_List *list, int32_t i) {
        return static_cast<const RtrT_Redist_Metrics *>(prg_list_access(list, i));
    }

    RtrT_Device *device_ = nullptr;
};

TEST_F(RedistributeStatementsTest, SourcesMetricsAndOptions) {
    const RtrT_Redistribution *r = ospf_redistribution("hostname r1\n"
                                                       "router ospf 1\n"
                                                       " redistribute eigrp 100 subnets\n"
                                                       " redistribute eigrp 200 metric 50 metric-type 1\n"
                                                       " redistribute connected subnets\n"
                                                       " redistribute static metric 20\n"
                                                       " redistribute bgp 65001 subnets\n"
                                                       " redistribute ospf 7 metric 9\n"
                                                       " redistribute isis subnets\n"
                                                       " redistribute bogus 1\n");
    // ASSERT ends the test on a null record, because the lines below read through the pointer; a
    // failed EXPECT lets the remaining fields be checked.
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(prg_list_size(r->eigrp_lptr), 2);
    const RtrT_Redist_Metrics *e100 = entry(r->eigrp_lptr, 0), *e200 = entry(r->eigrp_lptr, 1);
    EXPECT_EQ(e100->process_number, 100);
    // Without a "metric" word the status says default metric and the field holds -5; "metric 50"
    // in the next entry changes both.
    EXPECT_EQ(e100->status, RTRC_REDIST_STATUS_DEFAULT_METRIC);
    EXPECT_EQ(e100->subnets, 1);
    EXPECT_EQ(e100->metric, -5);
    EXPECT_EQ(e200->process_number, 200);
    EXPECT_EQ(e200->status, RTRC_REDIST_STATUS_METRIC);
    EXPECT_EQ(e200->metric, 50);
    EXPECT_EQ(e200->metric_type, 1);
    // The first statement's "subnets" must not carry over to the second, which lacks the word.
    EXPECT_EQ(e200->subnets, 0);
    ASSERT_NE(r->connected_ptr, nullptr);
    EXPECT_EQ(r->connected_ptr->subnets, 1);
    ASSERT_NE(r->static_ptr, nullptr);
    // The static source keeps its metrics in a nested member, unlike the connected and BGP
    // records.
    EXPECT_EQ(r->static_ptr->metrics.metric, 20);
    ASSERT_NE(r->bgp_ptr, nullptr);
    EXPECT_EQ(r->bgp_ptr->subnets, 1);
    ASSERT_EQ(prg_list_size(r->ospf_lptr), 1);
    // The process is kept both as the text "7" and as the number 7.
    EXPECT_STREQ(entry(r->ospf_lptr, 0)->process_tag, "7");
    EXPECT_EQ(entry(r->ospf_lptr, 0)->process_number, 7);
    EXPECT_EQ(entry(r->ospf_lptr, 0)->metric, 9);
    ASSERT_EQ(prg_list_size(r->isis_lptr), 1);
    EXPECT_EQ(entry(r->isis_lptr, 0)->process_tag, nullptr) << "an option is not an IS-IS tag";
    EXPECT_EQ(entry(r->isis_lptr, 0)->subnets, 1);
    // No statement names RIP, so its pointer stays null; the unknown source "bogus" must not fill
    // it.
    EXPECT_EQ(r->rip_ptr, nullptr);
}

/* IOS-XR, NX-OS and EOS-style systems redistribute classless: every source gives its subnets
 * without the IOS "subnets" word; each is told by its own statements or head, whichever it has. */
TEST_F(RedistributeStatementsTest, ClasslessSystemsRedistributeSubnets) {
    const struct Case {
        const char *name;
        const char *text;
        int32_t subnets;
    } cases[] = {
        {"IOS without the word", "hostname r1\nrouter ospf 1\n redistribute static\n", 0},
        {"IOS-XR",
         "hostname xr1\ninterface Loopback0\n ipv4 address 10.0.0.1 255.255.255.255\n!\nrouter ospf 1\n redistribute static\n!\n",
         1},
        {"NX-OS with a feature line", "hostname n1\nfeature ospf\nrouter ospf 1\n  redistribute static route-map ST\n", 1},
        {"NX-OS told by its version", "version 9.3(8)\nhostname n1\nrouter ospf 1\n  redistribute static route-map ST\n", 1},
        {"IOS-XR told by its route policy alone",
         "hostname xr1\nroute-policy ST\n  pass\nend-policy\n!\nrouter ospf 1\n redistribute static route-policy ST\n!\n", 1},
        {"IOS-XR told by its archive head", "!RANCID-CONTENT-TYPE: cisco-xr\nhostname xr1\nrouter ospf 1\n redistribute static\n",
         1},
        {"EOS-style", "hostname e1\nmanagement api http-commands\n   no shutdown\nrouter ospf 1\n   redistribute static\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's device goes before the next is built, since the helper would
        // overwrite its only pointer. Setting null afterwards keeps tear-down from releasing it
        // twice if an assertion ends the test.
        if (device_ != nullptr) rtrrec::release_device(device_);
        device_ = nullptr;
        const RtrT_Redistribution *r = ospf_redistribution(c.text);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->static_ptr, nullptr);
        // The same "redistribute static" gives 0 on IOS and 1 on the other systems.
        EXPECT_EQ(r->static_ptr->metrics.subnets, c.subnets);
    }
}

TEST_F(RedistributeStatementsTest, BadNumbersAreNotTaken) {
    const RtrT_Redistribution *r = ospf_redistribution("hostname r1\n"
                                                       "router ospf 1\n"
                                                       " redistribute rip metric x metric-type 3\n"
                                                       " redistribute eigrp -4\n");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->rip_ptr, nullptr);
    // "metric x" is no number, so status and metric stay as if the word were absent.
    EXPECT_EQ(r->rip_ptr->status, RTRC_REDIST_STATUS_DEFAULT_METRIC);
    EXPECT_EQ(r->rip_ptr->metric, -5);
    // "metric-type 3" is not taken either: the type reads 2.
    EXPECT_EQ(r->rip_ptr->metric_type, 2);
    ASSERT_EQ(prg_list_size(r->eigrp_lptr), 1);
    EXPECT_EQ(entry(r->eigrp_lptr, 0)->process_number, 1) << "kept at its creation value";
}

} // namespace
