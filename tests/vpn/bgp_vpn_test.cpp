/* BGP VPN instances: route-distinguisher numbering, lookups that move the hit to the tail, the
 * text setters, and the writer of "VRF Instances" and the BGP layer-2 VPN rows. */
#include <gtest/gtest.h>

#include <cstring>

#include "attrs/attrs_fixture.h"
#include "run/node_cache_writeback.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/vpn_writer.h"

namespace attrs_test {
namespace {

RtrT_BGP_VPN_Instance *instance(RtrT_Router_Desc *d, const char *name, int32_t type = RTRC_BGP_VPN_TYPE_VRF,
                                const char *rd = nullptr) {
    RtrT_BGP_VPN_Instance *i = Rtr_BGP_VPN_Instance_Create();
    Rtr_BGP_VPN_Instance_Name_Set(i, name);
    i->type = type;
    if (rd) Rtr_BGP_VPN_Instance_Route_Distinguisher_Set(i, rd);
    if (!d->bgp_vpn_lptr) d->bgp_vpn_lptr = prg_list_create();
    prg_list_insert(d->bgp_vpn_lptr, i, PRGC_LISTPOS_TAIL);
    return i;
}

RtrT_BGP_VPN_Route_Target *target(RtrT_BGP_VPN_Instance *i, const char *id, int32_t action) {
    RtrT_BGP_VPN_Route_Target *rt = Rtr_BGP_VPN_Route_Target_Create();
    Rtr_BGP_VPN_Route_Target_ID_Set(rt, id);
    rt->action = action;
    if (!i->route_targets) i->route_targets = prg_list_create();
    prg_list_insert(i->route_targets, rt, PRGC_LISTPOS_TAIL);
    return rt;
}

void texts(PrgT_List **list, std::initializer_list<const char *> names) {
    *list = prg_list_create();
    for (const char *n : names) prg_list_insert(*list, prg_string_copy(n), PRGC_LISTPOS_TAIL);
}

class BgpVpnRecordsTest : public PoolBalanceTest {
protected:
    void TearDown() override { Rtr_Description_Destroy(d_); }
    RtrT_Router_Desc *d_ = Rtr_Description_Create();
};

TEST_F(BgpVpnRecordsTest, MissingDistinguishersAreNumberedAnewOnEachCall) {
    RtrT_BGP_VPN_Instance *a = instance(d_, "a");
    RtrT_BGP_VPN_Instance *b = instance(d_, "b", 0, "100:7");
    RtrT_BGP_VPN_Instance *c = instance(d_, "c");
    rtr_BGP_VPN_RD_Set(d_); /* no prefix: nothing */
    EXPECT_EQ(a->route_distinguisher, nullptr);
    d_->rd_base = prg_string_copy("100");
    rtr_BGP_VPN_RD_Set(d_);
    EXPECT_STREQ(a->route_distinguisher, "100:1");
    EXPECT_STREQ(b->route_distinguisher, "100:7");
    EXPECT_STREQ(c->route_distinguisher, "100:2");
    RtrT_BGP_VPN_Instance *e = instance(d_, "e");
    rtr_BGP_VPN_RD_Set(d_);
    EXPECT_STREQ(e->route_distinguisher, "100:1");
    /* A long prefix gives the whole text (it was once cut at 63 characters, naming another
     * distinguisher). */
    RtrT_BGP_VPN_Instance *f = instance(d_, "f");
    prg_mem_free(d_->rd_base);
    d_->rd_base = prg_string_copy(std::string(80, '9').c_str());
    rtr_BGP_VPN_RD_Set(d_);
    EXPECT_EQ(std::string(f->route_distinguisher), std::string(80, '9').append(":1"));
}

TEST_F(BgpVpnRecordsTest, NameLookupIgnoresCaseAndMovesTheHitToTheTail) {
    instance(d_, "BLUE");
    instance(d_, "red");
    EXPECT_EQ(Rtr_BGP_VPN_Instance_By_Name_Access(d_, nullptr), nullptr);
    EXPECT_EQ(Rtr_BGP_VPN_Instance_By_Name_Access(nullptr, "blue"), nullptr);
    RtrT_BGP_VPN_Instance *hit = Rtr_BGP_VPN_Instance_By_Name_Access(d_, "blue");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(prg_list_access(d_->bgp_vpn_lptr, PRGC_LISTPOS_TAIL), hit);
    Rtr_BGP_VPN_Instance_Curr_Remove_Destroy(d_);
    EXPECT_EQ(Rtr_BGP_VPN_Instance_By_Name_Access(d_, "blue"), nullptr);
    EXPECT_EQ(prg_list_size(d_->bgp_vpn_lptr), 1);
}

TEST_F(BgpVpnRecordsTest, RouteTargetLookupMatchesActionOrBoth) {
    RtrT_BGP_VPN_Instance *i = instance(d_, "v");
    RtrT_BGP_VPN_Route_Target *exp = target(i, "100:1", RTRC_BGP_VPN_RT_EXPORT);
    RtrT_BGP_VPN_Route_Target *unset = target(i, "100:2", 0);
    RtrT_BGP_VPN_Route_Target *both = target(i, "100:3", RTRC_BGP_VPN_RT_BOTH);
    struct Case {
        const char *id;
        int32_t action;
        RtrT_BGP_VPN_Route_Target *want;
    } cases[] = {
        {"100:1", RTRC_BGP_VPN_RT_IMPORT, nullptr},
        {"100:1", RTRC_BGP_VPN_RT_BOTH, exp},
        {"100:1", RTRC_BGP_VPN_RT_EXPORT, exp},
        {"100:2", RTRC_BGP_VPN_RT_IMPORT, nullptr},
        {"100:2", 0, unset},
        {"100:2", RTRC_BGP_VPN_RT_BOTH, unset},
        {"100:3", RTRC_BGP_VPN_RT_IMPORT, both},
        {"100:9", RTRC_BGP_VPN_RT_BOTH, nullptr},
    };
    RtrT_BGP_VPN_Route_Target *key = Rtr_BGP_VPN_Route_Target_Create();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.action));
        Rtr_BGP_VPN_Route_Target_ID_Set(key, c.id);
        key->action = c.action;
        EXPECT_EQ(Rtr_BGP_VPN_Route_Target_By_Id_Access(i, key), c.want);
    }
    Rtr_BGP_VPN_Route_Target_Destroy(key);
    EXPECT_EQ(Rtr_BGP_VPN_Route_Target_By_Id_Access(i, nullptr), nullptr);
    Rtr_BGP_VPN_Route_Target_Curr_Remove_Destroy(i);
    EXPECT_EQ(prg_list_size(i->route_targets), 2);
}

TEST_F(BgpVpnRecordsTest, EqualTextKeepsTheBufferAndCaseChangeReplacesIt) {
    RtrT_BGP_VPN_Instance *i = instance(d_, "blue");
    const char *before = i->name;
    Rtr_BGP_VPN_Instance_Name_Set(i, "blue");
    EXPECT_EQ(i->name, before);
    Rtr_BGP_VPN_Instance_Name_Set(i, "BLUE");
    EXPECT_STREQ(i->name, "BLUE");
    /* A full instance is released whole. */
    texts(&i->import_policies, {"a", "b"});
    texts(&i->export_policies, {"c"});
    RtrT_BGP_L2VPN_VPLS_Site *s = Rtr_BGP_VPLS_Site_Create();
    EXPECT_EQ(s->site_id, -1);
    s->name = prg_string_copy("s1");
    i->sites = prg_list_create();
    prg_list_insert(i->sites, s, PRGC_LISTPOS_TAIL);
    i->send_filter = prg_string_copy("f");
    target(i, "1:1", 1);
}

class VpnWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        node_ = shipped_router("PE1");
        d_ = desc(node_);
    }
    void write() {
        RtrT_Attrs_IP_H h;
        ASSERT_EQ(rtr_attrs_IP_H_init(d_, &h, 1), 1);
        rtr_attrs_config_vpn_instances(d_, &h);
        rtr_attrs_IP_H_reset(&h, d_, 0);
        rtr_attrs_IP_H_destroy(&h);
    }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *d_ = nullptr;
};

TEST_F(VpnWriterTest, VrfRowsCarryTheirDistinguisherTargetsAndPolicies) {
    RtrT_BGP_VPN_Instance *blue = instance(d_, "blue", RTRC_BGP_VPN_TYPE_VRF, "100:1");
    target(blue, "100:1", RTRC_BGP_VPN_RT_IMPORT);
    target(blue, "100:2", RTRC_BGP_VPN_RT_EXPORT);
    target(blue, "100:3", 0);
    texts(&blue->import_policies, {"a", "b", "c"});
    texts(&blue->export_policies, {"x"});
    blue->max_routes = 1000;
    blue->max_routes_warning_only = 1;
    blue->label = 1;
    RtrT_BGP_VPN_Instance *red = instance(d_, "red");
    red->max_routes = 500;
    red->max_routes_warning_threshold = 80;
    red->max_routes_warning_only = 5; /* any nonzero value only warns */
    write();
    EXPECT_EQ(count(node_, "VRF Instances"), 2);
    expect_texts(node_, {{"VRF Instances [0].VRF Name", "blue"},
                         {"VRF Instances [0].Route Distinguisher <ASN/IP:nn>", "100:1"},
                         {"VRF Instances [0].Route Target [0].Route Target", "100:1"},
                         {"VRF Instances [0].Route Target [0].Action", "Import"},
                         {"VRF Instances [0].Route Target [1].Action", "Export"},
                         {"VRF Instances [0].Route Target [2].Action", "Both"},
                         {"VRF Instances [0].Import Policies", "a,b,c"},
                         {"VRF Instances [0].Export Policies", "x"},
                         {"VRF Instances [0].Maximum Routes [0].Limit", "1000"},
                         {"VRF Instances [0].Maximum Routes [0].Warning Only", "Enabled"},
                         {"VRF Instances [0].Maximum Routes [0].Warning Threshold", "Not Configured"},
                         {"VRF Instances [0].Label", "Enabled"},
                         {"VRF Instances [1].VRF Name", "red"},
                         {"VRF Instances [1].Maximum Routes [0].Warning Only", "Enabled"},
                         {"VRF Instances [1].Route Distinguisher <ASN/IP:nn>", "<unreadable>"}});
    EXPECT_EQ(count(node_, "VRF Instances [1].Route Target"), 0);
    /* "None" is set on the node, then the cached (empty) table is written back over it. */
    EXPECT_EQ(count(node_, "BGP Based [0].Instance Information"), 0);
}

/* An empty list (its last element removed) writes its table back without rows; no list leaves the
 * table as the model made it. */
TEST_F(VpnWriterTest, EmptyTargetAndSiteListsWriteTheirTablesWithoutRows) {
    instance(d_, "blue")->route_targets = prg_list_create();
    instance(d_, "red");
    RtrT_BGP_VPN_Instance *v = instance(d_, "v", RTRC_BGP_VPN_TYPE_VPLS);
    v->route_targets = prg_list_create();
    v->sites = prg_list_create();
    RtrT_BGP_VPN_Instance *l2 = instance(d_, "l2", RTRC_BGP_VPN_TYPE_L2VPN);
    l2->site_range = 4;
    write();
    const std::string t = "BGP Based [0].Instance Information";
    struct Case {
        std::string table;
        bool written;
    };
    for (const Case &c : {Case{"VRF Instances [0].Route Target", true}, Case{"VRF Instances [1].Route Target", false},
                          Case{t + " [0].Route Target", true}, Case{t + " [0].Site Information [0].Sites", true},
                          Case{t + " [1].Route Target", false}, Case{t + " [1].Site Information [0].Sites", false}}) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(count(node_, c.table), 0);
        EXPECT_EQ(test_support::cell_is_set(node_, c.table), c.written);
    }
}

TEST_F(VpnWriterTest, VplsAndL2vpnRowsGoToBgpBased) {
    RtrT_BGP_VPN_Instance *v = instance(d_, "v1", RTRC_BGP_VPN_TYPE_VPLS, "1.1.1.1:5");
    v->mac_table_size = 512;
    v->site_range = 10;
    v->sites = prg_list_create();
    /* A site without its identifier leaves "Site ID" to the model; identifier 0 is written. */
    for (const auto &[name, id] : {std::pair{"east", -1}, std::pair{"west", 0}}) {
        RtrT_BGP_L2VPN_VPLS_Site *s = Rtr_BGP_VPLS_Site_Create();
        s->name = prg_string_copy(name);
        s->site_id = id;
        prg_list_insert(v->sites, s, PRGC_LISTPOS_TAIL);
    }
    RtrT_BGP_VPN_Instance *l2 = instance(d_, "l2", RTRC_BGP_VPN_TYPE_L2VPN);
    l2->mac_table_size = 100; /* an L2VPN has no MAC table */
    l2->site_range = 4;
    instance(d_, "odd", 7); /* no such type: skipped */
    write();
    const std::string t = "BGP Based [0].Instance Information";
    EXPECT_EQ(count(node_, t), 2);
    expect_texts(node_, {{t + " [0].Instance Name", "v1"},
                         {t + " [0].Instance Type", "VPLS"},
                         {t + " [0].MAC Table Size", "512"},
                         {t + " [0].Site Information [0].Site Range", "10"},
                         {t + " [0].Site Information [0].Sites [0].Site Name", "east"},
                         {t + " [0].Site Information [0].Sites [1].Site Name", "west"},
                         {t + " [0].Site Information [0].Sites [1].Site ID", "0"},
                         {t + " [1].Instance Type", "L2VPN"},
                         {t + " [1].MAC Table Size", "N/A"},
                         {t + " [1].Site Information [0].Site Range", "4"}});
    /* The sites table is open: a column nothing wrote is not there to read. */
    EXPECT_FALSE(test_support::cell_is_set(node_, t + " [0].Site Information [0].Sites [0].Site ID"));
    EXPECT_EQ(count(node_, t + " [1].Site Information [0].Sites"), 0);
    EXPECT_EQ(count(node_, "VRF Instances"), 0);
}

TEST_F(VpnWriterTest, EmptyPolicyListHandsNoText) {
    RtrT_BGP_VPN_Instance *i = instance(d_, "v");
    i->import_policies = prg_list_create();
    write();
    EXPECT_EQ(text(node_, "VRF Instances [0].Import Policies"), text(shipped_router("PE2"), "VRF Instances [0].Import Policies"));
}

} // namespace
} // namespace attrs_test
