/* Voice records as a plugin builds them: vendor defaults, the chains of owners that getters and
 * adders create, current-record rules, the password-group lookup, and release of everything with
 * the description (every pool back at zero). */
#include <gtest/gtest.h>

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_fixed_defaults.h"
#include "support/pool_balance.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_ipipgw.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

namespace {

class VoipRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        d_ = Rtr_Description_Create();
    }
    void TearDown() override {
        Rtr_Description_Destroy(d_);
        PoolBalanceTest::TearDown();
    }
    RtrT_Router_Desc *d_ = nullptr;
};

TEST_F(VoipRecordsTest, DialPeersTakeCodecsAndClassesOnTheLastPeer) {
    EXPECT_EQ(Rtr_VoIP_Curr_Dial_Peer_Get(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(prg_list_size(d_->dial_peer_lptr), 0);
    /* Nothing to attach to: nothing is made. */
    EXPECT_EQ(Rtr_VoIP_Dial_Peer_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);

    RtrT_VoIP_Dial_Peers *first = Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->media_flow_around, 2);
    EXPECT_EQ(Rtr_VoIP_Curr_Dial_Peer_Get(RTRC_FIXED_DEFAULTS_IOS, d_), first);
    EXPECT_EQ(Rtr_VoIP_Curr_Dial_Peer_Get(RTRC_FIXED_DEFAULTS_IOS, d_), first);
    RtrT_VoIP_Dial_Peer_Codec *codec = Rtr_VoIP_Dial_Peer_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(codec, nullptr);
    EXPECT_EQ(prg_list_access(first->codec_lptr, 0), codec);

    RtrT_VoIP_Dial_Peers *second = Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(first->voice_class_lptr, nullptr);
    ASSERT_NE(second->voice_class_lptr, nullptr);
    EXPECT_EQ(prg_list_access(second->voice_class_lptr, 0), vc);
    vc->type = prg_string_copy("codec");
    vc->tag = prg_string_copy("1");

    RtrT_VoIP_Dial_Peer_Jitter_Buffer *adaptive = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_STREQ(adaptive->playout_mode, "Adaptive");
    second->jitter_buffer_ptr = adaptive;
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *bare = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(bare->playout_mode, nullptr);
    Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy(bare);
    second->translation_rule_lptr = prg_list_create();
    prg_list_insert(second->translation_rule_lptr, Rtr_VoIP_Translation_Rules_Create(RTRC_FIXED_DEFAULTS_IOS), PRGC_LISTPOS_TAIL);
    second->description = prg_string_copy("to HQ");

    /* A peer whose lists are all NULL frees only its texts and itself. */
    RtrT_VoIP_Dial_Peers *loose = Rtr_VoIP_Dial_Peers_Create(RTRC_FIXED_DEFAULTS_IOS);
    loose->pattern = prg_string_copy("9T");
    Rtr_VoIP_Dial_Peers_Destroy(loose);
    Rtr_VoIP_Dial_Peers_Destroy(nullptr);

    RtrT_VoIP_Voice_Ports *port = Rtr_VoIP_Voice_Ports_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    port->name = prg_string_copy("1/0/0");
    port->type = prg_string_copy("analog");
    EXPECT_EQ(Rtr_VoIP_Voice_Ports_Create_Add(RTRC_FIXED_DEFAULTS_IOS, nullptr), nullptr);
}

TEST_F(VoipRecordsTest, OnlyVendorOneGetsDefaults) {
    struct Case {
        DciT_Vendor vendor;
        bool defaults;
    } const cases[] = {
        {RTRC_FIXED_DEFAULTS_IOS, true}, {0, false}, {RTRC_FIXED_DEFAULTS_JUNOS, false}, {5, false}, {DCIC_VENDOR_CISCO, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vendor);
        RtrT_VoIP_GK_Zone *zone = Rtr_VoIP_GK_Zone_Create(c.vendor);
        EXPECT_EQ(zone->port, c.defaults ? 1719 : 0);
        EXPECT_EQ(zone->cost, c.defaults ? 50 : 0);
        EXPECT_EQ(zone->priority, c.defaults ? 50 : 0);
        Rtr_VoIP_GK_Zone_Destroy(zone);
        RtrT_VoIP_H323_Gateway *gw = Rtr_VoIP_H323_Gateway_Create(c.vendor);
        EXPECT_EQ(gw->transport_protocol, c.defaults ? 2 : 0);
        EXPECT_EQ(gw->h225_tcp_call_idle_timeout, c.defaults ? 10 : 0);
        EXPECT_EQ(gw->max_calls_per_tcp_connection, c.defaults ? 15 : 0);
        Rtr_VoIP_H323_Gateway_Destroy(gw);
        RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_MGCP_Create(c.vendor);
        EXPECT_EQ(mgcp->gateway_port, c.defaults ? 2427 : 0);
        EXPECT_EQ(mgcp->default_codec != nullptr, c.defaults);
        Rtr_VoIP_MGCP_Destroy(mgcp);
        RtrT_VoIP_CAC_Call_Fallback *fb = Rtr_VoIP_CAC_Call_Fallback_Create(c.vendor);
        EXPECT_EQ(fb->instantaneous_value_weight, c.defaults ? 66 : 0);
        Rtr_VoIP_CAC_Call_Fallback_Destroy(fb);
        RtrT_VoIP_SIP_Server *server = Rtr_VoIP_SIP_Server_Create(c.vendor);
        EXPECT_EQ(server->port, -1);
        Rtr_VoIP_SIP_Server_Destroy(server);
        RtrT_VoIP_GK *gk = Rtr_VoIP_GK_Create(c.vendor);
        EXPECT_EQ(gk->status, 0);
        EXPECT_EQ(gk->local_zone_lptr, nullptr);
        Rtr_VoIP_GK_Destroy(gk);
    }
}

TEST_F(VoipRecordsTest, ChildAddersCreateTheirOwners) {
    RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk_id = Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(d_->h323_gateway_ptr, nullptr);
    EXPECT_EQ(d_->h323_gateway_ptr->max_calls_per_tcp_connection, 15);
    ASSERT_NE(d_->h323_gateway_ptr->gw_id_ptr, nullptr);
    EXPECT_EQ(prg_list_size(d_->h323_gateway_ptr->gw_id_ptr->gk_id_lptr), 1);
    EXPECT_EQ(gk_id->port, 1719);
    EXPECT_EQ(gk_id->priority, 127);
    EXPECT_EQ(Rtr_VoIP_Curr_Gateway_GK_Id_Get(RTRC_FIXED_DEFAULTS_IOS, d_), gk_id);
    EXPECT_EQ(prg_list_size(d_->h323_gateway_ptr->gw_id_ptr->gk_id_lptr), 1);
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *t = Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *r = Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(prg_list_access(d_->h323_gateway_ptr->ras_timers_ptr->timeout_lptr, 0), t);
    EXPECT_EQ(prg_list_access(d_->h323_gateway_ptr->ras_timers_ptr->retry_lptr, 0), r);
    EXPECT_EQ(d_->h323_gateway_ptr->ras_timers_ptr->request_ttl, 60);
    Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->codec = prg_string_copy("g729r8");
    EXPECT_EQ(prg_list_size(d_->h323_gateway_ptr->voice_class_lptr), 1);

    RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_Curr_MGCP_Call_Agent_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(d_->mgcp_ptr, nullptr);
    EXPECT_EQ(agent->port, 2727);
    EXPECT_STREQ(agent->service_type, "MGCP");
    EXPECT_EQ(Rtr_VoIP_Curr_MGCP_Call_Agent_Get(RTRC_FIXED_DEFAULTS_IOS, d_), agent);

    RtrT_VoIP_SIP_Registrar *registrar = Rtr_VoIP_Curr_SIP_Registrar_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(registrar->expiry_timer, 3600);
    EXPECT_EQ(d_->sip_ptr->registrar_retries, 10);
    RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *alias = Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(d_->sip_ptr->srst_ptr, nullptr);
    RtrT_VoIP_SIP_SRST_Registration *pool = Rtr_VoIP_Curr_SIP_SRST_Registration_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(prg_list_size(d_->sip_ptr->srst_ptr->registration_lptr), 1);
    EXPECT_EQ(prg_list_access(pool->pstn_sip_alias_lptr, 0), alias);
    EXPECT_STREQ(pool->application, "System Session");

    RtrT_VoIP_CAC_Call_Fallback *fallback = Rtr_VoIP_Curr_CAC_Fallback_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(Rtr_VoIP_Curr_CAC_Fallback_Get(RTRC_FIXED_DEFAULTS_IOS, d_), fallback);
    EXPECT_EQ(fallback->jitter_probe_packets, 15);
    Rtr_VoIP_CAC_Threshold_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->trigger_name = prg_string_copy("cpu-avg");

    for (auto *fn : {Rtr_VoIP_Curr_H323_Gateway_Get}) EXPECT_EQ(fn(1, nullptr), nullptr);
    EXPECT_EQ(Rtr_VoIP_Curr_H323_GK_Get(RTRC_FIXED_DEFAULTS_IOS, nullptr), nullptr);
    EXPECT_EQ(Rtr_VoIP_SIP_SRST_COR_Create_Add(RTRC_FIXED_DEFAULTS_IOS, nullptr), nullptr);
}

TEST_F(VoipRecordsTest, EmptyPoolListOffersNoCurrentPool) {
    RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    srst->registration_lptr = prg_list_create();
    EXPECT_EQ(Rtr_VoIP_Curr_SIP_SRST_Registration_Get(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(Rtr_VoIP_Curr_SIP_SRST_COR_Get(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(prg_list_size(srst->registration_lptr), 0);
    /* The same holds for the other list getters. */
    d_->h323_gk_ptr = Rtr_VoIP_GK_Create(RTRC_FIXED_DEFAULTS_IOS);
    d_->h323_gk_ptr->zone_cluster_lptr = prg_list_create();
    EXPECT_EQ(Rtr_VoIP_Curr_GK_Zone_Cluster_Get(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
    EXPECT_EQ(Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_), nullptr);
}

TEST_F(VoipRecordsTest, GatekeeperListsAndPasswordGroups) {
    RtrT_VoIP_GK_Zone *zone = Rtr_VoIP_Curr_GK_Local_Zone_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_NE(d_->h323_gk_ptr, nullptr);
    EXPECT_EQ(Rtr_VoIP_Curr_GK_Local_Zone_Get(RTRC_FIXED_DEFAULTS_IOS, d_), zone);
    EXPECT_EQ(prg_list_size(d_->h323_gk_ptr->local_zone_lptr), 1);

    RtrT_VoIP_GK_Zone_Cluster_Member_Element *element =
        Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ASSERT_EQ(prg_list_size(d_->h323_gk_ptr->zone_cluster_lptr), 1);
    auto *cluster = static_cast<RtrT_VoIP_GK_Zone_Cluster *>(prg_list_access(d_->h323_gk_ptr->zone_cluster_lptr, 0));
    EXPECT_EQ(cluster->type, 0);
    EXPECT_EQ(prg_list_access(cluster->member_element_lptr, 0), element);
    EXPECT_EQ(element->port, 1719);
    Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    EXPECT_EQ(prg_list_size(d_->h323_gk_ptr->technology_prefix_lptr), 1);

    /* The first lookup appends without looking, whatever the name. */
    RtrT_VoIP_GK_Password_Groups *alpha = Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "alpha");
    EXPECT_EQ(alpha->group_name, nullptr);
    /* A group whose name is not stored yet matches nothing. */
    RtrT_VoIP_GK_Password_Groups *beta = Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "alpha");
    EXPECT_NE(beta, alpha);
    alpha->group_name = prg_string_copy("alpha");
    beta->group_name = prg_string_copy("beta");
    EXPECT_EQ(Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "beta"), beta);
    EXPECT_EQ(Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "alpha"), alpha);
    RtrT_VoIP_GK_Password_Groups *third = Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "Beta");
    EXPECT_NE(third, beta);
    EXPECT_EQ(prg_list_size(d_->h323_gk_ptr->security_ptr->password_groups_lptr), 3);
    EXPECT_EQ(Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, nullptr)->group_name, nullptr);
    EXPECT_EQ(d_->h323_gk_ptr->security_ptr->identification_means, 1);

    /* A gatekeeper whose lists were never made frees only itself. */
    Rtr_VoIP_GK_Destroy(Rtr_VoIP_GK_Create(RTRC_FIXED_DEFAULTS_JUNOS));
}

TEST_F(VoipRecordsTest, IpToIpGatewayRecordsStayWithThePlugin) {
    RtrT_VoIP_IPIPGW *gw = Rtr_VoIP_IPIPGW_Create(RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_EQ(gw->gateway_data, 0);
    Rtr_VoIP_IPIPGW_Destroy(Rtr_VoIP_IPIPGW_Create(RTRC_FIXED_DEFAULTS_JUNOS));
    gw->call_capacity_ptr = Rtr_VoIP_IPIPGW_Call_Capacity_Create(RTRC_FIXED_DEFAULTS_IOS);
    gw->call_capacity_ptr->capacity_text = prg_string_copy("100");
    gw->call_capacity_ptr->carrier_lptr = prg_list_create();
    RtrT_VoIP_IPIPGW_Carrier *carrier = Rtr_VoIP_IPIPGW_Carrier_Create(RTRC_FIXED_DEFAULTS_IOS);
    carrier->carrier_text = prg_string_copy("carrier-a");
    prg_list_insert(gw->call_capacity_ptr->carrier_lptr, carrier, PRGC_LISTPOS_TAIL);
    gw->call_capacity_ptr->voice_group_lptr = prg_list_create();
    RtrT_VoIP_IPIPGW_Voice_Groups *group = Rtr_VoIP_IPIPGW_Voice_Groups_Create(RTRC_FIXED_DEFAULTS_IOS);
    group->first_text = prg_string_copy("a");
    prg_list_insert(gw->call_capacity_ptr->voice_group_lptr, group, PRGC_LISTPOS_TAIL);
    gw->allowed_connection_lptr = prg_list_create();
    RtrT_VoIP_IPIPGW_Allowed_Connections *conn = Rtr_VoIP_IPIPGW_Allowed_Connections_Create(RTRC_FIXED_DEFAULTS_IOS);
    conn->first_text = prg_string_copy("h323");
    conn->second_text = prg_string_copy("sip");
    prg_list_insert(gw->allowed_connection_lptr, conn, PRGC_LISTPOS_TAIL);
    /* The description's release leaves them alone. */
    Rtr_VoIP_Configuration_Destroy(d_);
    EXPECT_STREQ(conn->second_text, "sip");
    Rtr_VoIP_IPIPGW_Destroy(gw);
    Rtr_VoIP_IPIPGW_Destroy(nullptr);
}

TEST_F(VoipRecordsTest, ConfigurationReleaseMayRunTwice) {
    Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    Rtr_VoIP_GK_Zone_Prefix_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->gateway_alias_lptr = prg_list_create();
    Rtr_VoIP_Curr_MGCP_Get(RTRC_FIXED_DEFAULTS_IOS, d_)->package_lptr = prg_list_create();
    prg_list_insert(d_->mgcp_ptr->package_lptr, prg_string_copy("rtp-package"), PRGC_LISTPOS_TAIL);
    Rtr_VoIP_SIP_SRST_COR_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->list_name = prg_string_copy("local");
    Rtr_VoIP_Curr_CAC_Get(RTRC_FIXED_DEFAULTS_IOS, d_)->cause_code = prg_string_copy("busy");
    Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    Rtr_VoIP_Configuration_Destroy(d_);
    EXPECT_EQ(d_->h323_gateway_ptr, nullptr);
    EXPECT_EQ(d_->dial_peer_lptr, nullptr);
    Rtr_VoIP_Configuration_Destroy(d_);
    Rtr_VoIP_Configuration_Destroy(nullptr);
}

} // namespace
