// Layer-2 VPN records and writers: pseudowire classes and VFIs (defaults, lookups, rows),
// cross-connect groups with their neighbours, L2TP classes, the cross-connect record and the
// content switching module.
#include <gtest/gtest.h>

#include "attrs/attrs_fixture.h"
#include "core/rtr_default_values.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_mpls_records.h"
#include "support/pool_balance.h"
#include "vpn/vpn_test_support.h"
#include "vpn/rtr_l2vpn.h"

namespace attrs_test {
namespace {

using vpn_test::dup;
using vpn_test::push;

class L2vpnTest : public PoolBalanced<AttrsTest> {
protected:
    void SetUp() override {
        PoolBalanced<AttrsTest>::SetUp();
        rdv_default_values_init();
        node_ = shipped_router("PE1");
        d_ = desc(node_);
    }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *d_ = nullptr;
};

TEST_F(L2vpnTest, PseudowireClassRows) {
    PrgT_List *&l = d_->pwire_class_lptr;
    push(&l, Rtr_Pwire_Class_Create("fresh", RTRC_DEFAULT_VALUES_CISCO_IOS));
    RtrT_Pwire_Class *c = push(&l, Rtr_Pwire_Class_Create("set", RTRC_DEFAULT_VALUES_CISCO_IOS));
    c->encapsulation = dup("Mpls");
    c->ttl = 64;
    c->tos = 0;
    c->sequencing = 4;
    c->preferred_interface = dup("Tunnel1");
    c->preferred_peer_1 = dup("10.0.0.1");
    RtrT_Pwire_Class *odd = push(&l, Rtr_Pwire_Class_Create("odd", 5)); /* no-vendor profile */
    odd->encapsulation = dup("l2tp");
    odd->ttl = -1;
    odd->preferred_peer_2 = dup("10.0.0.2");
    EXPECT_EQ(Rtr_Pwire_Class_Access("SET", l), nullptr);
    EXPECT_EQ(Rtr_Pwire_Class_Access("set", l), c);
    Rtr_Pwire_Class_Attr_Set(l, node_);
    expect_texts(node_, {{"Pseudowire Classes [0].Name", "fresh"},
                         {"Pseudowire Classes [0].Encapsulation", "Not Configured"},
                         {"Pseudowire Classes [0].Path MTU Discovery", "disabled"},
                         {"Pseudowire Classes [0].Type of Service (TOS)", "Inherited"},
                         {"Pseudowire Classes [0].DF Bit", "disabled"},
                         {"Pseudowire Classes [0].Time-to-Live (TTL)", "Default"},
                         {"Pseudowire Classes [0].Sequencing", "None"},
                         {"Pseudowire Classes [0].Fallback", "Enabled"},
                         {"Pseudowire Classes [0].Preferred Peer", "<unreadable>"},
                         {"Pseudowire Classes [1].Encapsulation", "MPLS"},
                         {"Pseudowire Classes [1].Time-to-Live (TTL)", "64"},
                         {"Pseudowire Classes [1].Type of Service (TOS)", "0"},
                         {"Pseudowire Classes [1].Sequencing", "<unreadable>"},
                         {"Pseudowire Classes [1].Preferred Interface", "Tunnel1"},
                         {"Pseudowire Classes [1].Preferred Peer", "<unreadable>"},
                         {"Pseudowire Classes [2].Encapsulation", "Not Configured"},
                         {"Pseudowire Classes [2].Time-to-Live (TTL)", "Inherited"},
                         {"Pseudowire Classes [2].Fallback", "Disabled"},
                         {"Pseudowire Classes [2].Preferred Peer", "10.0.0.2"}});
    RtrT_Pwire_Class *taken = Rtr_Pwire_Class_Remove("set", l);
    EXPECT_EQ(taken, c);
    EXPECT_EQ(prg_list_size(l), 2);
    Rtr_Pwire_Class_Destroy(taken);
}

TEST_F(L2vpnTest, VfisOverwriteTheVplsProfiles) {
    Ets_Obj_Attr_Set(node_, "LDP Based [0].VPLS Profiles.count", 3);
    PrgT_List *&l = d_->vfi_lptr;
    RtrT_Vfi *v = push(&l, Rtr_Vfi_Create("lan", RTRC_DEFAULT_VALUES_CISCO_IOS));
    EXPECT_EQ(v->vlan_id, 0);
    v->vlan_id = 300;
    RtrT_Vfi_Neighbor *n1 = push(&v->neighbors, Rtr_Vfi_Neighbor_Create("10.0.0.2", RTRC_DEFAULT_VALUES_CISCO_IOS));
    n1->encapsulation_mpls = 1;
    RtrT_Vfi_Neighbor *n2 = push(&v->neighbors, Rtr_Vfi_Neighbor_Create("10.0.0.3", RTRC_DEFAULT_VALUES_CISCO_IOS));
    n2->encapsulation = dup("l2tpv3");
    n2->split_horizon_disabled = 1;
    RtrT_Vfi *odd = push(&l, Rtr_Vfi_Create("odd", 5));
    push(&odd->neighbors, Rtr_Vfi_Neighbor_Create("10.0.0.4", 5));
    EXPECT_EQ(Rtr_Vfi_Neighbor_Access("10.0.0.3", v->neighbors), n2);
    EXPECT_EQ(Rtr_Vfi_Access("LAN", l), nullptr);
    Rtr_Vfi_Attr_Set(l, node_);
    const std::string p = "LDP Based [0].VPLS Profiles";
    EXPECT_EQ(count(node_, p), 2);
    expect_texts(node_, {{p + " [0].Profile Name", "lan"},
                         {p + " [0].VLAN IDs [0].VLAN ID/Range", "300"},
                         {p + " [0].Bridge Domain ID", "0"},
                         {p + " [0].Remote Peer Configurations [0].IP Address", "10.0.0.2"},
                         {p + " [0].Remote Peer Configurations [0].Encapsulation", "MPLS"},
                         {p + " [0].Remote Peer Configurations [0].Split Horizon", "Enabled"},
                         {p + " [0].Remote Peer Configurations [1].Encapsulation", "l2tpv3"},
                         {p + " [0].Remote Peer Configurations [1].Split Horizon", "Disabled"},
                         {p + " [1].VLAN IDs [0].VLAN ID/Range", "-1"},
                         {p + " [1].Bridge Domain ID", "-1"},
                         {p + " [1].Remote Peer Configurations [0].Encapsulation", "MPLS"},
                         {p + " [1].Remote Peer Configurations [0].Split Horizon", "Disabled"}});
    Rtr_Vfi_Neighbor_Destroy(Rtr_Vfi_Neighbor_Remove("10.0.0.2", v->neighbors));
    EXPECT_EQ(prg_list_size(v->neighbors), 1);
}

TEST_F(L2vpnTest, CrossConnectGroupRows) {
    PrgT_List *&l = d_->vpn_xc_group_lptr;
    l = prg_list_create();
    Rtr_Cross_Connect_Groups_Attr_Set(l, node_); /* set but empty: untouched */
    EXPECT_EQ(count(node_, "Cross Connect Groups"), 0);
    RtrT_VPN_Cross_Connect_Group *g = push(&l, Rtr_VPN_Cross_Connect_Group_Create());
    g->name = dup("cust");
    push(&l, static_cast<RtrT_VPN_Cross_Connect_Group *>(nullptr));
    RtrT_L2VPN_Cross_Connect *xc = push(&g->cross_connects, Rtr_L2VPN_Cross_Connect_Create());
    xc->name = dup("line1");
    push(&xc->interfaces, dup("Gi0/0/0/1.100"));
    push(&xc->interfaces, static_cast<char *>(nullptr));
    RtrT_L2VPN_Cross_Connect_Neighbor *fresh = push(&xc->neighbors, Rtr_L2VPN_Cross_Connect_Neighbor_Create(0));
    EXPECT_EQ(fresh->pw_id, -1);
    EXPECT_EQ(fresh->vccv, -1);
    fresh->address = dup("10.0.0.2");
    fresh->pw_class = dup("pw");
    RtrT_L2VPN_Cross_Connect_Neighbor *m = push(&xc->neighbors, Rtr_L2VPN_Cross_Connect_Neighbor_Create(0));
    m->manual_session = 1;
    m->local_session_id = 0;
    m->remote_session_id = 9;
    m->pw_id = 100;
    m->local_label = 16;
    m->control_word = 0;
    m->vccv = -1;
    m->transport_mode = 1;
    RtrT_L2VPN_Cross_Connect *empty = push(&g->cross_connects, Rtr_L2VPN_Cross_Connect_Create());
    empty->neighbors = prg_list_create();
    Rtr_Cross_Connect_Groups_Attr_Set(l, node_);
    const std::string x = "Cross Connect Groups [0].Cross Connects [0].";
    EXPECT_EQ(count(node_, "Cross Connect Groups"), 2);
    EXPECT_EQ(count(node_, x + "Interfaces"), 2);
    EXPECT_EQ(count(node_, "Cross Connect Groups [0].Cross Connects [1].Neighbors"), 0);
    expect_texts(node_, {{"Cross Connect Groups [0].Cross Connect Group Name", "cust"},
                         {x + "Cross Connect Name", "line1"},
                         {x + "Interfaces [0].Interface Name", "Gi0/0/0/1.100"},
                         {x + "Interfaces [1].Interface Name", "<unreadable>"},
                         {x + "Neighbors [0].Neighbor Address", "10.0.0.2"},
                         {x + "Neighbors [0].Pseudowire Class", "pw"},
                         {x + "Neighbors [0].L2TPv3 Manual Session Parameters", "None"},
                         {x + "Neighbors [0].Pseudowire ID", "<unreadable>"},
                         {x + "Neighbors [0].Control Word", "<unreadable>"},
                         {x + "Neighbors [1].L2TPv3 Manual Session Parameters [0].Local Session ID", "0"},
                         {x + "Neighbors [1].L2TPv3 Manual Session Parameters [0].Remote Session ID", "9"},
                         {x + "Neighbors [1].L2TPv3 Manual Session Parameters [0].Hello (L2TP Class Name)", "<unreadable>"},
                         {x + "Neighbors [1].Pseudowire ID", "100"},
                         {x + "Neighbors [1].Pseudowire Static Label [0].Local Label", "16"},
                         {x + "Neighbors [1].Pseudowire Static Label [0].Remote Label", "<unreadable>"},
                         {x + "Neighbors [1].Control Word", "Disabled"},
                         {x + "Neighbors [1].VCCV", "<unreadable>"},
                         {x + "Neighbors [1].Transport Mode", "VLAN Tagged Mode"}});
}

TEST_F(L2vpnTest, L2tpClassRowsAndCrossConnects) {
    PrgT_List *&l = d_->l2tp_cc_lptr;
    push(&l, RtrT_L2TP_Control_Channel_Create());
    RtrT_L2TP_Control_Channel *c = push(&l, RtrT_L2TP_Control_Channel_Create());
    c->class_name = dup("cls");
    c->retransmit = 0;
    c->retransmit_retries = 99;
    c->authentication = 1;
    c->encryption_type = 7;
    RtrT_L2TP_Control_Channel_Attr_Set(l, node_);
    const std::string t = "L2TP Control Channel Parameters";
    expect_texts(node_, {{t + " [0].Receive Window Size", "30"},
                         {t + " [0].Retransmit [0].Initial Retries", "2"},
                         {t + " [0].Retransmit [0].Retries", "15"},
                         {t + " [0].Retransmit [0].Timeout Max", "8"},
                         {t + " [0].Timeout", "300"},
                         {t + " [0].Authentication", "None"},
                         {t + " [0].Hello Interval", "60"},
                         {t + " [1].L2TP Class Name", "cls"},
                         {t + " [1].Retransmit", "None"},
                         {t + " [1].Authentication [0].Hidden", "0"},
                         {t + " [1].Authentication [0].Encryption Type", "7"},
                         {t + " [1].Authentication [0].Host Name", "<unreadable>"}});

    RtrT_CC *cc = Rtr_CC_Create();
    d_->cc_ptr = cc;
    cc->lsp_stitch_ccs = prg_list_create();
    RtrT_LSP_Tunnel_CC *t1 = push(&cc->lsp_tunnel_ccs, Rtr_LSP_Tunnel_CC_Create());
    (void)t1;
    push(&cc->lsp_tunnel_ccs, Rtr_LSP_Tunnel_CC_Create());
    RtrT_LSP_Tunnel_CC *t3 = push(&cc->lsp_tunnel_ccs, Rtr_LSP_Tunnel_CC_Create());
    t3->name = dup("third");
    t3->receive_lsp = dup("in");
    rtr_attrs_cc(cc, node_);
    const std::string p = "Cross-Connects Parameters [0].";
    EXPECT_EQ(count(node_, p + "LSP Stitching"), 0);
    EXPECT_EQ(count(node_, p + "MPLS LSP Tunnel"), 3);
    EXPECT_EQ(count(node_, p + "Layer 2 Switching"), 0);
    expect_texts(node_, {{p + "MPLS LSP Tunnel [2].Connection Name", "third"}, {p + "MPLS LSP Tunnel [2].Receive LSP", "in"}});
}

TEST_F(L2vpnTest, ContentSwitchingModule) {
    Rtr_Attrs_CSM_Set(d_, node_);
    EXPECT_EQ(text(node_, "CSM Parameters.Status"), "Disabled");
    auto *slb = static_cast<RtrT_Server_Load_Balancing *>(prg_mem_alloc(sizeof(RtrT_Server_Load_Balancing)));
    *slb = RtrT_Server_Load_Balancing{};
    d_->slb_ptr = slb;
    slb->server_vlan_lptr = prg_list_create();
    auto *farm = push(&slb->server_farm_lptr, static_cast<RtrT_SLB_Server_Farm *>(prg_mem_alloc(sizeof(RtrT_SLB_Server_Farm))));
    *farm = RtrT_SLB_Server_Farm{dup("web"), 0, nullptr};
    for (int32_t status : {1, 0, 2}) {
        auto *r = push(&farm->real_server_lptr, static_cast<RtrT_SLB_Real_Server *>(prg_mem_alloc(sizeof(RtrT_SLB_Real_Server))));
        *r = RtrT_SLB_Real_Server{dup("10.1.1.1"), status, 80 + status};
    }
    auto *bare = push(&slb->server_farm_lptr, static_cast<RtrT_SLB_Server_Farm *>(prg_mem_alloc(sizeof(RtrT_SLB_Server_Farm))));
    *bare = RtrT_SLB_Server_Farm{dup("empty"), 0, nullptr};
    auto *vs = push(&slb->virtual_server_lptr,
                    static_cast<RtrT_SLB_Virtual_Server *>(prg_mem_alloc(sizeof(RtrT_SLB_Virtual_Server))));
    *vs = RtrT_SLB_Virtual_Server{dup("vip1"), dup("web"), dup("10.9.9.9"), nullptr, 0, 1, 100};
    Rtr_Attrs_CSM_Set(d_, node_);
    const std::string c = "CSM Parameters.";
    EXPECT_EQ(count(node_, c + "Server VLANs"), 0);
    EXPECT_EQ(count(node_, c + "Server Farm [0].Real Servers"), 3);
    expect_texts(node_, {{c + "Status", "Enabled"},
                         {c + "Server Farm [0].Name", "web"},
                         {c + "Server Farm [0].Real Servers [0].Status", "Enabled"},
                         {c + "Server Farm [0].Real Servers [1].Status", "Disabled"},
                         {c + "Server Farm [0].Real Servers [2].Status", "Disabled"},
                         {c + "Server Farm [0].Real Servers [2].Server Port", "82"},
                         {c + "Server Farm [1].Name", "empty"},
                         {c + "Virtual Servers [0].Name", "vip1"},
                         {c + "Virtual Servers [0].Status", "Enabled"},
                         {c + "Virtual Servers [0].Virtual IP Address", "10.9.9.9"},
                         {c + "Virtual Servers [0].Client VLAN", "100"},
                         {c + "Virtual Servers [0].Server Farm", "web"}});
}

} // namespace
} // namespace attrs_test
