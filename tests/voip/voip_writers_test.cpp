/* The voice writers on a node of the shipped "router" model: dial peers and voice ports, the
 * H.323 gateway, the gatekeeper, MGCP, SIP with survivable registration and call admission
 * control, with the symbols each table writes, the cells left out, and tables left untouched. */
#include "../attrs/attrs_fixture.h"

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_fixed_defaults.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "support/list_append.h"
#include "voip/voip_writers.h"

namespace attrs_test {
namespace {

using test_support::list_append;

class VoipWritersTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        node_ = shipped_router("GW1");
        d_ = desc(node_);
    }
    static char *copy(const char *s) { return prg_string_copy(s); }

    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *d_ = nullptr;
};

TEST_F(VoipWritersTest, DialPeersAndVoicePorts) {
    RtrT_VoIP_Dial_Peers *p = Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    p->number = 100;
    p->type = copy("voip");
    p->pattern = copy("2...");
    p->target_identifier = copy("ipv4:10.1.1.1");
    p->voice_activity_detection = 1;
    RtrT_VoIP_Dial_Peer_Codec *c = Rtr_VoIP_Dial_Peer_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    c->codec_name = copy("g729r8");
    c->payload_size = 30;
    RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    vc->type = copy("codec");
    vc->tag = copy("1");
    p->translation_rule_lptr = prg_list_create();
    for (int i = 0; i < 3; ++i)
        prg_list_insert(p->translation_rule_lptr, Rtr_VoIP_Translation_Rules_Create(RTRC_FIXED_DEFAULTS_IOS), PRGC_LISTPOS_TAIL);
    p->jitter_buffer_ptr = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(RTRC_FIXED_DEFAULTS_IOS);
    p->jitter_buffer_ptr->maximum = 250;
    p->jitter_buffer_ptr->minimum = 5; /* outside the symbol table */
    RtrT_VoIP_Dial_Peers *pots = Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_JUNOS, d_);
    pots->number = 9;
    pots->max_connections = 4;
    pots->media_flow_around = 3;
    /* "playout-delay nominal 80" alone: the maximum is not given and not written */
    pots->jitter_buffer_ptr = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(RTRC_FIXED_DEFAULTS_IOS);
    pots->jitter_buffer_ptr->nominal = 80;
    RtrT_VoIP_Voice_Ports *port = Rtr_VoIP_Voice_Ports_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    port->name = copy("1/0/0");
    port->status = 2;

    rtr_attrs_config_voip_attrs(d_, node_);
    const std::string p0 = "VoIP Parameters.Dial Peers [0].", p1 = "VoIP Parameters.Dial Peers [1].";
    EXPECT_EQ(count(node_, "VoIP Parameters.Dial Peers"), 2);
    expect_texts(node_, {{p0 + "Number", "100"},
                         {p0 + "Type", "voip"},
                         {p0 + "Pattern", "2..."},
                         {p0 + "Target Identifier", "ipv4:10.1.1.1"},
                         {p0 + "Maximum Connections", "0"},
                         {p0 + "Preference", "0"},
                         {p0 + "Voice Activity Detection", "Enabled"},
                         {p0 + "Redirection", "Disabled"},
                         {p0 + "Voice Class [0].Type", "codec"},
                         {p0 + "Voice Class [0].Tag", "1"},
                         {p0 + "VoIP Codec [0].Codec Name", "g729r8"},
                         {p0 + "VoIP Codec [0].Payload Size", "30"},
                         {p0 + "Jitter Buffer Information.Maximum", "250"},
                         {p0 + "Jitter Buffer Information.Minimum", "Default"},
                         {p0 + "Jitter Buffer Information.Playout Mode", "Adaptive"},
                         {p0 + "Media Flow Around", "Disabled"},
                         {p1 + "Maximum Connections", "4"},
                         {p1 + "Media Flow Around", "Not Set"},
                         {p1 + "Jitter Buffer Information.Nominal", "80"},
                         {p1 + "Jitter Buffer Information.Maximum", test_support::kNotWritten},
                         {"VoIP Parameters.Voice Port Information [0].Name", "1/0/0"},
                         {"VoIP Parameters.Voice Port Information [0].Status", "Disabled"}});
    EXPECT_EQ(count(node_, p0 + "Translation Rules"), 3);
    EXPECT_EQ(count(node_, p1 + "VoIP Codec"), 0);
}

TEST_F(VoipWritersTest, EmptyListsLeaveTablesUntouched) {
    Ets_Obj_Attr_Set(node_, "VoIP Parameters.Dial Peers.count", 2);
    Ets_Obj_Attr_Set(node_, "Gatekeeper Parameters.Local Zone Configuration.count", 1);
    d_->h323_gk_ptr = Rtr_VoIP_GK_Create(RTRC_FIXED_DEFAULTS_IOS);
    d_->h323_gk_ptr->local_zone_lptr = prg_list_create();
    d_->mgcp_ptr = Rtr_VoIP_MGCP_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    d_->mgcp_ptr->call_agent_lptr = prg_list_create();
    d_->mgcp_ptr->bind_mode = 4;
    d_->h323_gateway_ptr = Rtr_VoIP_H323_Gateway_Create(RTRC_FIXED_DEFAULTS_IOS);
    d_->h323_gateway_ptr->voice_class_lptr = prg_list_create();
    EXPECT_EQ(rtr_attrs_config_voip_h323_gateway(d_->h323_gateway_ptr, node_), 1);
    rtr_attrs_config_voip_attrs(d_, node_);
    EXPECT_EQ(count(node_, "VoIP Parameters.Dial Peers"), 2);
    EXPECT_EQ(count(node_, "VoIP Parameters.Voice Class Information"), 0);
    EXPECT_EQ(count(node_, "Gatekeeper Parameters.Local Zone Configuration"), 1);
    expect_texts(node_, {{"Gatekeeper Parameters.Status", "Disabled"},
                         {"Gatekeeper Parameters.Resource Low Reject", "Disabled"},
                         {"Gatekeeper Parameters.Bandwidth Management.Status", "Disabled"},
                         {"MGCP Parameters.Request Timeout", "0-0"},
                         {"MGCP Parameters.Gateway Port Number", "0"},
                         {"MGCP Parameters.Message Piggybacking", "Disabled"},
                         {"MGCP Parameters.Default Codec.Packetization Period", "0"},
                         {"MGCP Parameters.Default Codec.Codec", ""}});
    EXPECT_EQ(count(node_, "MGCP Parameters.Call Agent Information"), 0);
    /* A NULL description writes nothing. */
    rtr_attrs_config_voip_attrs(nullptr, node_);
}

TEST_F(VoipWritersTest, GatewayParameters) {
    RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk = Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    gk->h323_id = copy("GK1");
    gk->ip_address = 0x0A000001;
    /* a gatekeeper found by multicast ("h323-gateway voip id GK2 multicast") has no address */
    RtrT_VoIP_H323_Gateway_Inf_GK_Id *by_multicast = Rtr_VoIP_Gateway_GK_Id_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    by_multicast->h323_id = copy("GK2");
    by_multicast->multicast_requests = 1;
    RtrT_VoIP_H323_Gateway *gw = d_->h323_gateway_ptr;
    gw->status = 1;
    gw->h225_tcp_call_idle_timeout = 0;
    gw->transport_protocol = 4;
    gw->gw_id_ptr->h323_gateway_id = copy("GW1");
    list_append(&gw->gw_id_ptr->technology_prefix_lptr, copy("1#"));
    Rtr_VoIP_Curr_Gateway_Password_Validation_Get(RTRC_FIXED_DEFAULTS_IOS, d_)->password = copy("s3cret");
    Rtr_VoIP_Curr_Gateway_Max_Calls_Get(RTRC_FIXED_DEFAULTS_IOS, d_)->call_type = 3;
    RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *t = Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    t->message = copy("arq");
    t->value = 5;
    RtrT_VoIP_Gateway_Acct *acct = Rtr_VoIP_Curr_Gateway_Acct_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    acct->status = 1;
    acct->method = copy("h323");
    RtrT_VoIP_Gateway_Voice_Class *vc = Rtr_VoIP_Gateway_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    vc->number = 1;
    vc->h225_setup_timeout = 3;
    vc->call_start_mode = copy("slow");
    RtrT_VoIP_Gateway_VC_Codec *codec = Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    codec->preference = 1;
    codec->codec = copy("g711ulaw");

    EXPECT_EQ(rtr_attrs_config_voip_h323_gateway(gw, node_), 1);
    const std::string g = "Gateway Parameters.";
    expect_texts(node_, {{g + "Status", "Enabled"},
                         {g + "Max Calls Per TCP Connection", "15"},
                         {g + "Transport Protocol", "Default"}, /* 4: left as the model has it */
                         {g + "H225 TCP Call Idle Timeout", "Never"},
                         {g + "Gateway Information.H323 Gateway ID", "GW1"},
                         {g + "Gateway Information.Source IP Address", ""}, /* none given: left unwritten */
                         {g + "Gateway Information.Technology Prefix [0].Prefixes", "1#"},
                         {g + "Gateway Information.Gatekeeper Information [0].H323 ID", "GK1"},
                         {g + "Gateway Information.Gatekeeper Information [0].IP Address", "10.0.0.1"},
                         {g + "Gateway Information.Gatekeeper Information [0].Port Number", "1719"},
                         {g + "Gateway Information.Gatekeeper Information [0].Priority", "127"},
                         {g + "Gateway Information.Gatekeeper Information [0].Multicast Requests", "Disabled"},
                         {g + "Gateway Information.Gatekeeper Information [1].IP Address", test_support::kNotWritten},
                         {g + "Gateway Information.Gatekeeper Information [1].Multicast Requests", "Enabled"},
                         {g + "Password Validation.Level", "All"},
                         {g + "Password Validation.Password", "s3cret"},
                         {g + "Maximum Calls Allowed.Type Of Calls", "Incoming"}, /* 3: untouched */
                         {g + "RAS Timers.TTL.Request TTL", "60"},
                         {g + "RAS Timers.TTL.Margin Value", "15"},
                         {g + "RAS Timers.Timeout Information [0].Timeout Messages", "arq"},
                         {g + "RAS Timers.Timeout Information [0].Timeout Value", "5"},
                         {g + "Accounting Information.Status", "Enabled"},
                         {g + "Accounting Information.Accounting Method", "h323"},
                         {"VoIP Parameters.Voice Class Information [0].Number", "1"},
                         {"VoIP Parameters.Voice Class Information [0].H225 Setup Timeout", "3"},
                         {"VoIP Parameters.Voice Class Information [0].Call Start Mode", "slow"},
                         {"VoIP Parameters.Voice Class Information [0].Codec [0].Codec", "g711ulaw"}});
    EXPECT_EQ(count(node_, g + "RAS Timers.Retry Information"), 0);
    EXPECT_EQ(real_at(node_, g + "Maximum Calls Allowed.Period Of Time"), 1000.0);
    gw->h225_tcp_call_idle_timeout = 30;
    EXPECT_EQ(rtr_attrs_config_voip_h323_gateway(gw, node_), 1);
    EXPECT_EQ(text(node_, g + "H225 TCP Call Idle Timeout"), "30");
    EXPECT_EQ(rtr_attrs_config_voip_h323_gateway(nullptr, node_), 1);
}

TEST_F(VoipWritersTest, GatewayMissingFromTheNodeIsReportedByTheEntryOnly) {
    char err[256] = "";
    ASSERT_EQ(Ets_Node_Model_Register("voip_no_gateway", R"({"name": "voip_no_gateway", "extends": "node",
        "attributes": {"VoIP Parameters": {"type": "compound", "rows": 1, "open": true,
                       "columns": {"Voice Class Information": "open_table"}}}})",
                                      err, sizeof err),
              1)
        << err;
    EtsT_Obj_Handle bare;
    Ets_Topo_Node_Create(&bare, top_, "GW2", "voip_no_gateway");
    Rtr_VoIP_Gateway_Voice_Class_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->number = 7;
    Ets_Msg_Entries_Clear();
    EXPECT_EQ(rtr_attrs_config_voip_h323_gateway(d_->h323_gateway_ptr, bare), 0);
    EXPECT_EQ(count(bare, "VoIP Parameters.Voice Class Information"), 0);
    Rtr_VoIP_Dial_Peers_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    rtr_attrs_config_voip_attrs(d_, bare); /* no table: skipped without a message */
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

TEST_F(VoipWritersTest, GatekeeperParameters) {
    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    gk->status = 1;
    RtrT_VoIP_GK_Zone *local = Rtr_VoIP_GK_Local_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    local->name = copy("GK1");
    local->domain_name = copy("example.com");
    local->ip_address = 0x0A010101;
    /* a local zone given no address ("zone local GK3 example.net") */
    Rtr_VoIP_GK_Local_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->name = copy("GK3");
    RtrT_VoIP_GK_Zone *remote = Rtr_VoIP_GK_Remote_Zone_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    remote->name = copy("GK2");
    remote->priority = 0;
    const int32_t types[] = {0, 1, 0};
    for (int32_t type : types) {
        RtrT_VoIP_GK_Zone_Cluster *cl = Rtr_VoIP_GK_Zone_Cluster_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
        cl->type = type;
        cl->priority = 0;
        cl->name = copy(type == 1 ? "LOCAL" : "REMOTE");
    }
    Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->gatekeeper_name = copy("GK9");
    RtrT_VoIP_GK_Zone_Prefix *zp = Rtr_VoIP_GK_Zone_Prefix_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    zp->e164_prefix = copy("2...");
    list_append(&zp->gateway_alias_lptr, copy("GW1"));
    RtrT_VoIP_GK_Technology_Prefix *tp = Rtr_VoIP_GK_Technology_Prefix_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    tp->prefix = copy("1#");
    tp->default_technology = 1;
    Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->port = 1720;
    RtrT_VoIP_GK_Static_Alias_Mapping *alias = Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    alias->node_type = 3;
    list_append(&alias->e164_address_lptr, copy("1001"));
    RtrT_VoIP_GK_Endpoint *ep = Rtr_VoIP_GK_Endpoint_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    ep->endpoint_id = copy("GW1");
    ep->max_calls = 10;
    RtrT_VoIP_GK_Security *sec = Rtr_VoIP_Curr_GK_Security_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    sec->status = 1;
    sec->identification_means = 0;
    list_append(&sec->tokenless_acl_lptr, copy("10"));
    list_append(&sec->tokenless_acl_lptr, copy("20"));
    RtrT_VoIP_GK_Password_Groups *pg = Rtr_VoIP_GK_Security_Password_Group_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_, "grp");
    pg->group_name = copy("grp");
    pg->send_password_type = 2;
    pg->receive_password_type = 1;
    Rtr_VoIP_Curr_GK_Load_Balancing_Get(RTRC_FIXED_DEFAULTS_IOS, d_)->max_calls = 50;
    gk->bandwidth_management = 1;
    RtrT_VoIP_GK_Bandwidth_Value *bw = Rtr_VoIP_GK_Bandwidth_Values_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    bw->type = 7;
    bw->value = 1500.5;
    bw->zone_name = copy("GK1");

    rtr_attrs_config_voip_attrs(d_, node_);
    const std::string k = "Gatekeeper Parameters.";
    expect_texts(node_,
                 {{k + "Status", "Enabled"},
                  {k + "Local Zone Configuration [0].Gatekeeper/Zone Name", "GK1"},
                  {k + "Local Zone Configuration [0].IP Address", "10.1.1.1"},
                  {k + "Local Zone Configuration [0].Port Number", "1719"},
                  {k + "Local Zone Configuration [1].Gatekeeper/Zone Name", "GK3"},
                  {k + "Local Zone Configuration [1].IP Address", test_support::kNotWritten},
                  {k + "Remote Zone Configuration.Remote Gatekeeper Information [0].Gatekeeper Name", "GK2"},
                  {k + "Remote Zone Configuration.Remote Gatekeeper Information [0].Cost", "50"},
                  {k + "Remote Zone Configuration.Remote Gatekeeper Information [0].Priority", test_support::kNotWritten},
                  {k + "Remote Zone Configuration.DNS Resolution", "Disabled"},
                  {k + "Local Zone Cluster [0].Cluster Name", "LOCAL"},
                  {k + "Remote Zone Cluster [1].Cluster Name", "REMOTE"},
                  {k + "Remote Zone Cluster [1].Priority", "0"},
                  {k + "Remote Zone Cluster [1].Member Elements [0].Gatekeeper Name", "GK9"},
                  {k + "Zone Prefix [0].E164 Prefix", "2..."},
                  {k + "Zone Prefix [0].Request Mode", "Sequential"},
                  {k + "Zone Prefix [0].Priority", "5"},
                  {k + "Zone Prefix [0].Gateway Alias [0].Alias", "GW1"},
                  {k + "Technology Prefix [0].Default Technology", "Enabled"},
                  {k + "Technology Prefix [0].No Prefix Gateway [0].IP Address", "0.0.0.0"},
                  {k + "Technology Prefix [0].No Prefix Gateway [0].Port Number", "1720"},
                  {k + "Static Alias Mapping [0].Node Type", "Gateway"},
                  {k + "Static Alias Mapping [0].H323 Signaling IP Address", "0.0.0.0"},
                  {k + "Static Alias Mapping [0].RAS Port Number", "1719"},
                  {k + "Static Alias Mapping [0].E164 Addresses [0].Address", "1001"},
                  {k + "End Point Configuration [0].Maximum Calls", "10"},
                  {k + "Security Configuration.Identification Means", "Any"},
                  {k + "Security Configuration.Tokenless Authorization ACLs", "10,20"},
                  {k + "Security Configuration.Password Groups [0].Group Name", "grp"},
                  {k + "Security Configuration.Password Groups [0].Send Location Request Password.Password Type", "Cleartext"},
                  {k + "Security Configuration.Password Groups [0].Receive Location Request Password.Password Type", "Encrypted"},
                  {k + "Load Balance Configuration.Max Calls", "50"},
                  {k + "Load Balance Configuration.Status", "Disabled"},
                  {k + "Bandwidth Management.Status", "Enabled"},
                  {k + "Bandwidth Management.Bandwidth Values [0].Zone Name", "GK1"},
                  {k + "Bandwidth Management.Bandwidth Values [0].Bandwidth Type", "Default"},
                  {k + "Bandwidth Management.Bandwidth Values [0].Value", "1500.5"}});
    EXPECT_EQ(count(node_, k + "Local Zone Cluster"), 1);
    EXPECT_EQ(count(node_, k + "Remote Zone Cluster"), 2);
}

TEST_F(VoipWritersTest, MgcpSipAndCallAdmission) {
    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    mgcp->status = 2;
    mgcp->bind_mode = 2;
    RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_MGCP_Call_Agent_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    agent->port = 2427;
    list_append(&mgcp->package_lptr, copy("rtp-package"));
    RtrT_VoIP_MGCP_Profile *profile = Rtr_VoIP_MGCP_Profile_Create(RTRC_FIXED_DEFAULTS_IOS);
    profile->timeout_lptr = prg_list_create();
    prg_list_insert(profile->timeout_lptr, Rtr_VoIP_MGCP_Profile_Timeout_Create(RTRC_FIXED_DEFAULTS_IOS), PRGC_LISTPOS_TAIL);
    mgcp->profile_lptr = prg_list_create();
    prg_list_insert(mgcp->profile_lptr, profile, PRGC_LISTPOS_TAIL);

    RtrT_VoIP_SIP_Registrar *reg = Rtr_VoIP_SIP_Registrar_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    reg->identifier = copy("ipv4:10.1.1.20");
    Rtr_VoIP_SIP_Registrar_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->transport = 4;
    Rtr_VoIP_SIP_Server_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->host_identifier = copy("dns:sip.example.com");
    Rtr_VoIP_SIP_Server_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->port = 0;
    RtrT_VoIP_SIP_SRST_Registration *pool = Rtr_VoIP_SIP_SRST_Registration_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    pool->pool_id = 1;
    Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->monitoring_method = 3;
    Rtr_VoIP_SIP_SRST_Translations_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_)->target = 2;
    RtrT_VoIP_SIP_SRST_Call_Restr *cor = Rtr_VoIP_SIP_SRST_COR_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
    cor->direction = 3;
    cor->list_number = 4;

    RtrT_VoIP_CAC *cac = Rtr_VoIP_Curr_CAC_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    Rtr_VoIP_Curr_CAC_Fallback_Get(RTRC_FIXED_DEFAULTS_IOS, d_);
    const int32_t actions[] = {0, 2, 3};
    for (int32_t a : actions) {
        RtrT_VoIP_CAC_Call_Threshold *t = Rtr_VoIP_CAC_Threshold_Create_Add(RTRC_FIXED_DEFAULTS_IOS, d_);
        t->action = a;
        t->low_value = 12.5;
    }
    cac->cause_code = copy("busy");

    rtr_attrs_config_voip_attrs(d_, node_);
    expect_texts(
        node_,
        {{"MGCP Parameters.Status", "Disabled"},
         {"MGCP Parameters.Request Timeout", "500-4000"},
         {"MGCP Parameters.Gateway Port Number", "2427"},
         {"MGCP Parameters.Message Piggybacking", "Enabled"},
         {"MGCP Parameters.Call Agent Information [0].Port", "2427"},
         {"MGCP Parameters.Call Agent Information [0].Service Type", "MGCP"},
         {"MGCP Parameters.Package Capability.Default Package", "trunk-package"},
         {"MGCP Parameters.Package Capability.Package List [0].Packages", "rtp-package"},
         {"MGCP Parameters.Source Interface Information.Bind Mode", "Control"},
         {"MGCP Parameters.Default Codec.Codec", "g711ulaw"},
         {"MGCP Parameters.Default Codec.Packetization Period", "10"},
         {"SIP Parameters.Status", "Disabled"},
         {"SIP Parameters.Source Interface Information.Bind Mode", "All"},
         {"SIP Parameters.Registrar Information.Registrars [0].Identifier", "ipv4:10.1.1.20"},
         {"SIP Parameters.Registrar Information.Registrars [0].Expiry Timer", "3600"},
         {"SIP Parameters.Registrar Information.Registrars [0].Transport Protocol", "UDP"},
         {"SIP Parameters.Registrar Information.Request Timeout", "500"},
         {"SIP Parameters.Registrar Information.Number of Retries", "10"},
         {"SIP Parameters.Server Information [0].Port Number", test_support::kNotWritten}, /* -1 */
         {"SIP Parameters.Server Information [1].Port Number", "0"},
         {"SIP Parameters.Remote Site Survivability Information.Registrar Expiry Time", "60-3600"},
         {"SIP Parameters.Remote Site Survivability Information.Registration Information [0].Voice Register Pool ID", "1"},
         {"SIP Parameters.Remote Site Survivability Information.Registration Information [0].Application", "System Session"},
         {"SIP Parameters.Remote Site Survivability Information.Registration Information [0].Call Restrictions [0].List Number",
          "4"},
         {"SIP Parameters.Remote Site Survivability Information.Registration Information [0].Call Restrictions [0].Default",
          "Disabled"},
         {"VoIP Parameters.Call Fallback Information.Jitter Probe Packets", "15"},
         {"VoIP Parameters.Call Fallback Information.Instantaneous-Value-Weight", "66"},
         {"VoIP Parameters.Call Threshold Information.Threshold Information [0].Action", "Call Treatment"},
         {"VoIP Parameters.Call Threshold Information.Threshold Information [1].Action", "Channel Busyout"},
         {"VoIP Parameters.Call Threshold Information.Threshold Information [0].Low Value", "12.5"},
         {"VoIP Parameters.Call Treatment Information.Cause Code", "busy"},
         {"VoIP Parameters.Call Treatment Information.Status", "Disabled"}});
    EXPECT_EQ(count(node_, "SIP Parameters.Registrar Information.Registrars"), 2);
    EXPECT_EQ(count(node_, "VoIP Parameters.Call Threshold Information.Threshold Information"), 3);
}

} // namespace
} // namespace attrs_test
