/* Carrier-service records and writer, built as a plugin would through the exported functions:
 * creation values, the associated-interface lookup, release of the whole tree, and the rows of
 * "Customers", "Service Distribution Points" and the four subscriber-service tables. */
#include <gtest/gtest.h>

#include "attrs/attrs_fixture.h"
#include "mpls/rtr_services_intf_params.h"
#include "support/list_append.h"
#include "support/pool_balance.h"
#include "vpn/rtr_services.h"
#include "vpn/vpn_test_support.h"
#include "vpn/vpn_writers.h"

namespace attrs_test {
namespace {

using test_support::list_append;
using vpn_test::dup;

using ServicesRecords = PoolBalanceTest;

// The first half checks creation values on stand-alone records and destroys each one straight
// after. The second half builds one tree, where each record is attached to a parent, and frees it
// through a single destroy call at its root.
TEST_F(ServicesRecords, CreationValuesAndLookup) {
    RtrT_Services_SDP *sdp = Rtr_Services_SDP_Create();
    EXPECT_EQ(sdp->delivery_type, 2);
    EXPECT_EQ(sdp->signaling, 1);
    EXPECT_EQ(sdp->keepalive_timeout, -1);
    Rtr_Services_SDP_Destroy(sdp);
    RtrT_Services_VPLS *vpls = Rtr_Services_VPLS_Create();
    // This has to be an ASSERT: the next two lines dereference props, so a null here must end the
    // test instead of crashing it. Creation supplies the props record but leaves its stp pointer
    // null.
    ASSERT_NE(vpls->props, nullptr);
    EXPECT_EQ(vpls->props->stp, nullptr);
    EXPECT_EQ(vpls->props->aging, 1);
    Rtr_Services_VPLS_Destroy(vpls);
    RtrT_Services_STP_Params *stp = Rtr_Services_STP_Params_Create();
    EXPECT_EQ(stp->max_age, -1.0);
    EXPECT_EQ(stp->mode, 3);
    Rtr_Services_STP_Params_Destroy(stp);
    RtrT_Services_Interface_Params *ip = Rtr_Services_Interface_Params_Create();
    EXPECT_EQ(ip->value_a, 2);
    EXPECT_EQ(ip->value_c, 3);
    EXPECT_EQ(ip->value_h, -1);
    // list_append returns the element it was given, so a field can be set in the same expression.
    // The text is a pool copy made by dup and not a literal, because the record is destroyed two
    // lines below with its texts still attached.
    list_append(&ip->dhcp_servers, Rtr_Services_Iface_DHCP_Server_Create())->text = dup("10.0.0.9");
    ip->text_a = dup("a");
    Rtr_Services_Interface_Params_Destroy(ip);

    // A null list pointer is a valid starting state. The lookup answers null for it, and the first
    // list_append on its address turns it into a real list.
    PrgT_List *ifaces = nullptr;
    EXPECT_EQ(Rtr_Services_Assoc_Iface_Access(ifaces, "a"), nullptr);
    RtrT_Services_Assoc_Iface *a = list_append(&ifaces, Rtr_Services_Assoc_Iface_Create());
    a->name = dup("to-cust");
    // A null element sits at index 1, ahead of both "to-core" entries, so the lookup has to step
    // over it to reach them. The same list is later released as part of the tree, so the release
    // must cope with the null element too.
    list_append(&ifaces, static_cast<RtrT_Services_Assoc_Iface *>(nullptr));
    RtrT_Services_Assoc_Iface *b = list_append(&ifaces, Rtr_Services_Assoc_Iface_Create());
    b->name = dup("to-core");
    // A second entry with the same name, at index 3. The lookup below must return b at index 2,
    // which fixes the rule that the first match wins.
    RtrT_Services_Assoc_Iface *b2 = list_append(&ifaces, Rtr_Services_Assoc_Iface_Create());
    b2->name = dup("to-core");
    EXPECT_EQ(Rtr_Services_Assoc_Iface_Access(ifaces, "to-core"), b);
    // Names are compared with case, so "TO-CORE" finds nothing although "to-core" is present
    // twice. A null name also finds nothing, even though the list holds a null element.
    EXPECT_EQ(Rtr_Services_Assoc_Iface_Access(ifaces, "TO-CORE"), nullptr);
    EXPECT_EQ(Rtr_Services_Assoc_Iface_Access(ifaces, nullptr), nullptr);
    RtrT_Services_IES *ies = Rtr_Services_IES_Create();
    // From here the list belongs to the IES record, which in turn goes into root. Neither a, b, b2
    // nor ifaces may be freed separately after this.
    ies->interfaces = ifaces;
    RtrT_Services *root = Rtr_Services_Create();
    list_append(&root->ies_services, ies);
    /* A VLL's SAPs with their STP and ATM records and its binding's STP record go with it. */
    RtrT_Services_VLL *vll = list_append(&root->vll_services, Rtr_Services_VLL_Create());
    RtrT_Services_SAP *sap = list_append(&vll->saps, Rtr_Services_SAP_Create());
    sap->stp = Rtr_Services_STP_Params_Create();
    sap->atm = Rtr_Services_SAP_ATM_Params_Create();
    sap->atm->reserved_text = dup("kept");
    vll->assoc_sdp = Rtr_Services_Assoc_SDP_Create();
    vll->assoc_sdp->stp = Rtr_Services_STP_Params_Create();
    vll->assoc_sdp->reserved_text_3 = dup("kept");
    RtrT_Router_Desc *d = Rtr_Description_Create();
    // Hooking root to the router description completes the chain description, services, service
    // lists, SAP and binding records. The one destroy call on d then releases everything built
    // since the lookup part began, so adding another destroy for any of it would free it twice.
    d->services_ptr = root;
    Rtr_Description_Destroy(d);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // four lambdas would have four different types and the braced list could not be deduced for
    // the loop. Each call passes null, which the destroy functions must accept.
    for (auto destroy : {+[] { Rtr_Services_Destroy(nullptr); }, +[] { Rtr_Services_SAP_Destroy(nullptr); },
                         +[] { Rtr_Services_Assoc_SDP_Destroy(nullptr); }, +[] { Rtr_Services_VPLS_Props_Destroy(nullptr); }})
        destroy();
}

// Shared setup for the writer tests: a test fills the records under s_, calls write(), then reads
// the attributes back from node_.
class ServicesWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        // The base setup runs first because the lines after it ask for the router node and its
        // description.
        AttrsTest::SetUp();
        node_ = shipped_router("SR1");
        d_ = desc(node_);
        d_->services_ptr = Rtr_Services_Create();
        s_ = d_->services_ptr;
    }
    // The writer is handed the description and not s_, so it sees just what hangs on
    // d_->services_ptr at the time of the call. Records must be filled in before this runs.
    void write() { Rtr_Services_Config_Attrs(d_, node_); }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *d_ = nullptr;
    // Second pointer to the record held by d_->services_ptr, not a separate copy. A test that
    // replaces one must replace the other.
    RtrT_Services *s_ = nullptr;
};

TEST_F(ServicesWriterTest, NothingWithoutRecordsAndEmptyListsLeaveCounts) {
    // The pointer is cleared before the record is destroyed, so the writer meets a null services
    // record and not a freed one. It must then leave "Customers" at 0 rows.
    d_->services_ptr = nullptr;
    Rtr_Services_Destroy(s_);
    write();
    EXPECT_EQ(count(node_, "Customers"), 0);
    d_->services_ptr = s_ = Rtr_Services_Create();
    s_->sdps = prg_list_create(); /* empty: count left as found */
    // Seeds a count of 2 so that the two outcomes can be told apart: a writer that treated the
    // empty list as zero rows would leave 0, while one that skips it leaves 2.
    Ets_Obj_Attr_Set(node_, "Service Distribution Points.count", 2);
    write();
    EXPECT_EQ(count(node_, "Service Distribution Points"), 2);
}

TEST_F(ServicesWriterTest, CustomersAndSdps) {
    RtrT_Services_Customer *c = list_append(&s_->customers, Rtr_Services_Customer_Create());
    c->customer_id = 7;
    c->name = dup("Acme");
    c->phone = dup("555");
    // A null element still takes up a row. The count becomes 3, row 1 has an unreadable ID, and
    // the record appended next lands in row 2 with its creation ID of -1. List index and row index
    // therefore stay equal.
    list_append(&s_->customers, static_cast<RtrT_Services_Customer *>(nullptr));
    list_append(&s_->customers, Rtr_Services_Customer_Create());
    // Row 0 keeps its creation values. Delivery type 2 gives no readable Type, signaling 1 reads
    // "TLDP", and the unset identifier is written as "-1".
    RtrT_Services_SDP *fresh = list_append(&s_->sdps, Rtr_Services_SDP_Create());
    (void)fresh;
    RtrT_Services_SDP *sdp = list_append(&s_->sdps, Rtr_Services_SDP_Create());
    sdp->sdp_id = 10;
    // Codes become menu texts: delivery type 1 reads "MPLS", signaling 0 reads "Off" and keepalive
    // status 1 reads "Enabled".
    sdp->delivery_type = 1;
    sdp->far_end = dup("10.0.0.2");
    sdp->signaling = 0;
    sdp->keepalive_status = 1;
    sdp->keepalive_timeout = 5;
    // lsp_names holds bare strings, not records, and element 0 becomes the LSP Name of row LSPs
    // [0].
    list_append(&sdp->lsp_names, dup("to-pe2"));
    sdp->description = dup("core");
    write();
    EXPECT_EQ(count(node_, "Customers"), 3);
    expect_texts(node_, {{"Customers [0].Customer ID", "7"},
                         {"Customers [0].Customer Information [0].Customer Name", "Acme"},
                         {"Customers [0].Customer Information [0].Phone", "555"},
                         {"Customers [1].Customer ID", "<unreadable>"},
                         {"Customers [2].Customer ID", "-1"},
                         {"Service Distribution Points [0].Identifier", "-1"},
                         {"Service Distribution Points [0].Status", "Enabled"},
                         {"Service Distribution Points [0].Type", "<unreadable>"},
                         {"Service Distribution Points [0].SDP Parameters [0].Advertised MTU Override", "Disabled"},
                         {"Service Distribution Points [0].SDP Parameters [0].Signaling", "TLDP"},
                         {"Service Distribution Points [0].SDP Parameters [0].Keep Alives [0].Status", "Disabled"},
                         {"Service Distribution Points [1].Identifier", "10"},
                         {"Service Distribution Points [1].Type", "MPLS"},
                         {"Service Distribution Points [1].Far End", "10.0.0.2"},
                         {"Service Distribution Points [1].Description", "core"},
                         {"Service Distribution Points [1].SDP Parameters [0].Signaling", "Off"},
                         {"Service Distribution Points [1].SDP Parameters [0].LSPs [0].LSP Name", "to-pe2"},
                         {"Service Distribution Points [1].SDP Parameters [0].Keep Alives [0].Status", "Enabled"},
                         {"Service Distribution Points [1].SDP Parameters [0].Keep Alives [0].Timeout", "5"}});
}

// Follows one VLL down through its two branches, the SAP list and the single binding, with a
// second untouched VLL to show what creation values produce.
TEST_F(ServicesWriterTest, VllWithSapAndFullBinding) {
    RtrT_Services_VLL *vll = list_append(&s_->vll_services, Rtr_Services_VLL_Create());
    vll->service_id = 100;
    vll->vll_type = 0;
    RtrT_Services_SAP *sap = list_append(&vll->saps, Rtr_Services_SAP_Create());
    sap->sap_id = dup("1/1/1:100");
    sap->filter_ingress = dup("10");
    sap->qinq_dot1p_match = 1;
    sap->stp = Rtr_Services_STP_Params_Create(); /* port level at creation values */
    sap->atm = Rtr_Services_SAP_ATM_Params_Create();
    // Encapsulation 1 reads "aal5mux-ip". Alarm Cells is not set here and is still expected as
    // "Enabled", which comes from the creation value.
    sap->atm->encapsulation = 1;
    vll->assoc_sdp = Rtr_Services_Assoc_SDP_Create();
    vll->assoc_sdp->binding_id = dup("10:100");
    // Binding type 0 reads "Spoke"; the VPLS test uses 1 for "Mesh". VC type 2 reads "VLAN" and
    // limit_mac_move 2 reads "Non-Blockable", while the label is written as the plain number
    // 131000.
    vll->assoc_sdp->binding_type = 0;
    vll->assoc_sdp->vc_type = 2;
    vll->assoc_sdp->limit_mac_move = 2;
    vll->assoc_sdp->ingress_vc_label = 131000;
    // Unset fields do not all behave alike in row 1: the service ID is written as "-1", but VLL
    // Type and Customer ID stay unreadable.
    RtrT_Services_VLL *fresh = list_append(&s_->vll_services, Rtr_Services_VLL_Create());
    (void)fresh;
    write();
    const std::string v = "Subscriber Services [0].Virtual Leased Line Services";
    EXPECT_EQ(count(node_, v), 2);
    expect_texts(node_, {{v + " [0].Service ID", "100"},
                         {v + " [0].VLL Type", "Epipe"},
                         {v + " [0].Status", "Enabled"},
                         {v + " [0].Service Access Points [0].Identifier", "1/1/1:100"},
                         {v + " [0].Service Access Points [0].Filter ID [0].Ingress", "10"},
                         {v + " [0].Service Access Points [0].Ingress Match Qinq-Dot1p", "Bottom"},
                         {v + " [0].Service Access Points [0].STP Parameters [0].Status", "Enabled"},
                         {v + " [0].Service Access Points [0].STP Parameters [0].Auto Edge", "Enabled"},
                         {v + " [0].Service Access Points [0].STP Parameters [0].Edge Port", "Disabled"},
                         {v + " [0].Service Access Points [0].STP Parameters [0].Link Type", ""},
                         {v + " [0].Service Access Points [0].ATM Parameters [0].Encapsulation", "aal5mux-ip"},
                         {v + " [0].Service Access Points [0].ATM Parameters [0].OAM [0].Alarm Cells", "Enabled"},
                         {v + " [0].Associated SDP [0].Identifier", "10:100"},
                         {v + " [0].Associated SDP [0].Type", "Spoke"},
                         {v + " [0].Associated SDP [0].VC Type", "VLAN"},
                         {v + " [0].Associated SDP [0].Limit MAC Move", "Non-Blockable"},
                         {v + " [0].Associated SDP [0].VC Label [0].Ingress", "131000"},
                         {v + " [1].Service ID", "-1"},
                         {v + " [1].VLL Type", "<unreadable>"},
                         {v + " [1].Customer ID", "<unreadable>"}});
}

TEST_F(ServicesWriterTest, IesVprnAndVpls) {
    RtrT_Services_IES *ies = list_append(&s_->ies_services, Rtr_Services_IES_Create());
    ies->service_id = 5;
    // This interface has no SAP record, so its Service Access Point identifier is expected to be
    // unreadable, unlike the VPRN interface below, which carries one.
    list_append(&ies->interfaces, Rtr_Services_Assoc_Iface_Create())->name = dup("to-web");
    RtrT_Services_VPRN *vprn = list_append(&s_->vprn_services, Rtr_Services_VPRN_Create());
    vprn->vrf_name = dup("blue");
    vprn->auto_binding = 2;
    vprn->assoc_sdp = Rtr_Services_Assoc_SDP_Create();
    vprn->assoc_sdp->binding_id = dup("20:5");
    // VC ID 55 and ingress filter "9" are set on the record, yet both are expected as unreadable:
    // for a VPRN binding the writer leaves them out. The VPLS binding further down does get its VC
    // ID written, so the output depends on the service that owns the binding.
    vprn->assoc_sdp->vc_id = 55;
    vprn->assoc_sdp->filter_ingress = dup("9");
    RtrT_Services_Assoc_Iface *pi = list_append(&vprn->interfaces, Rtr_Services_Assoc_Iface_Create());
    pi->name = dup("cust");
    pi->sap = Rtr_Services_SAP_Create();
    pi->sap->sap_id = dup("2/1/1");
    list_append(&s_->vprn_services, Rtr_Services_VPRN_Create());
    // Left as created, this row shows the defaults of the props record: aging 1 reads "Enabled",
    // Learning is enabled, Discard Unknown is disabled, and FDB Table Size has no readable value.
    RtrT_Services_VPLS *fresh = list_append(&s_->vpls_services, Rtr_Services_VPLS_Create());
    (void)fresh;
    RtrT_Services_VPLS *vpls = list_append(&s_->vpls_services, Rtr_Services_VPLS_Create());
    // Creation leaves props->stp null, so the record has to be attached before its fields are set.
    vpls->props->stp = Rtr_Services_STP_Params_Create();
    // Zero is a real value here and must be written as "0.0". The creation value is -1.0, so a
    // writer testing for "greater than zero" would wrongly drop it.
    vpls->props->stp->max_age = 0.0;
    vpls->props->stp->mode = 1;
    vpls->props->stp->status = 0; /* service level: no port settings written */
    list_append(&vpls->props->split_horizon_groups, dup("spokes"));
    // A VPLS keeps its bindings in a list, where VLL and VPRN hold one assoc_sdp pointer, hence
    // the plural "Associated SDPs" table with its own row index.
    RtrT_Services_Assoc_SDP *mesh = list_append(&vpls->assoc_sdps, Rtr_Services_Assoc_SDP_Create());
    mesh->binding_id = dup("30:7");
    mesh->binding_type = 1;
    mesh->vc_id = 7;
    RtrT_Services_VPLS *bare = list_append(&s_->vpls_services, Rtr_Services_VPLS_Create());
    Rtr_Services_VPLS_Props_Destroy(bare->props);
    // Clearing the pointer matters: the writer, and later the release of the tree, would otherwise
    // follow it into freed memory. With no props the VPLS still takes row 2, and its Aging is
    // unreadable.
    bare->props = nullptr;
    write();
    const std::string ss = "Subscriber Services [0].";
    const std::string pl = ss + "Virtual Private LAN Services";
    const std::string pr = ss + "Virtual Private Routed Network Services";
    expect_texts(node_, {{ss + "Internet Enhanced Services [0].Service ID", "5"},
                         {ss + "Internet Enhanced Services [0].Associated Interfaces [0].Interface Name", "to-web"},
                         {ss + "Internet Enhanced Services [0].Associated Interfaces [0].Service Access Point [0].Identifier",
                          "<unreadable>"},
                         {pr + " [0].VRF Name", "blue"},
                         {pr + " [0].Auto Binding", "GRE"},
                         {pr + " [0].Associated SDP [0].Identifier", "20:5"},
                         {pr + " [0].Associated SDP [0].Status", "Enabled"},
                         {pr + " [0].Associated SDP [0].VC ID", "<unreadable>"},
                         {pr + " [0].Associated SDP [0].Filter ID [0].Ingress", "<unreadable>"},
                         {pr + " [0].Associated Interfaces [0].Service Access Point [0].Identifier", "2/1/1"},
                         {pr + " [1].Auto Binding", "<unreadable>"},
                         {pl + " [0].Service ID", "-1"},
                         {pl + " [0].Status", "Enabled"},
                         {pl + " [0].Service Properties [0].Aging", "Enabled"},
                         {pl + " [0].Service Properties [0].Learning", "Enabled"},
                         {pl + " [0].Service Properties [0].Discard Unknown", "Disabled"},
                         {pl + " [0].Service Properties [0].FDB Table Size", "<unreadable>"},
                         {pl + " [1].Service Properties [0].STP Parameters [0].Timers [0].Maximum Age", "0.0"},
                         {pl + " [1].Service Properties [0].STP Parameters [0].Mode", "dot1w"},
                         {pl + " [1].Service Properties [0].STP Parameters [0].Status", "<unreadable>"},
                         {pl + " [1].Service Properties [0].Split-Horizon Groups [0].Group Name", "spokes"},
                         {pl + " [1].Associated SDPs [0].Identifier", "30:7"},
                         {pl + " [1].Associated SDPs [0].Type", "Mesh"},
                         {pl + " [1].Associated SDPs [0].VC ID", "7"},
                         {pl + " [2].Service Properties [0].Aging", "<unreadable>"}});
}

} // namespace
} // namespace attrs_test
