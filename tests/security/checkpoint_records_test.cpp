/* Check Point records as a plugin builds them: creation values, the global properties with
 * every section, gateway objects with nested interfaces, destroyers that release everything
 * and ignore NULL, and the code names checked against their tables. */
#include <vector>

#include "core/rtr_address.h"
#include "security/checkpoint_symbols.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_pix.h"
#include "support/plugin_records.h"
#include "support/pool_balance.h"

namespace {

using CheckPointRecordsTest = PoolBalanceTest;

// Sections are created one by one, checked, then handed over to one global preferences record,
// whose destroyer releases them all. The filter and the community stand alone and are destroyed on
// their own.
TEST_F(CheckPointRecordsTest, CreationValues) {
    RtrT_CheckPoint_Implied_Rules *rules = Rtr_CheckPoint_Implied_Rules_Create();
    // Copied out in a fixed order so that the loop can compare by position with
    // expected_placements; the two arrays must be kept in step.
    const int32_t placements[] = {rules->control_connections,
                                  rules->remote_access_control,
                                  rules->gateway_outgoing,
                                  rules->rip,
                                  rules->dns_udp,
                                  rules->dns_tcp,
                                  rules->icmp_requests,
                                  rules->cprid_connections,
                                  rules->dhcp_traffic};
    // Codes of the placement table: 1 is "First", 2 is "Before Last" and 0 is "Disabled". Control
    // connections and remote access therefore start at First, outgoing gateway packets at Before
    // Last, and the other six rules are off.
    const int32_t expected_placements[] = {1, 1, 2, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(placements[i], expected_placements[i]) << "implied rule " << i;

    RtrT_CheckPoint_NAT_Preferences *nat = Rtr_CheckPoint_NAT_Preferences_Create();
    EXPECT_EQ(nat->translate_dest_client_side, 1);
    EXPECT_EQ(nat->bidirectional_nat, 0);
    EXPECT_EQ(nat->automatic_arp, 1);

    RtrT_CheckPoint_VPN_Net_Preference *net = Rtr_CheckPoint_VPN_Net_Preference_Create();
    EXPECT_EQ(net->security_policy, 1); // "Accept All Encrypted & Outbound Connections"
    EXPECT_EQ(net->nat_policy, 1);      // "Hide Only Non-Encrypted Connections"
    EXPECT_EQ(net->track_accepted, nullptr);

    RtrT_CheckPoint_Modules *modules = Rtr_CheckPoint_Modules_Create();
    // Of the eleven modules checked, only this one starts switched on.
    EXPECT_EQ(modules->firewall, 1);
    for (int32_t m : {modules->vpn1, modules->vpn1_net, modules->secureclient_proxy, modules->secureclient_distribution,
                      modules->secondary_management, modules->log_server, modules->smartview_reporter, modules->smartview_monitor,
                      modules->ua_server, modules->ua_web_access})
        EXPECT_EQ(m, 0);

    RtrT_CheckPoint_Stateful_Inspection *si = Rtr_CheckPoint_Stateful_Inspection_Create();
    EXPECT_EQ(si->udp_replies, 0);
    EXPECT_EQ(si->out_of_state_icmp, 0);
    RtrT_CheckPoint_VPN_Preference *vpn = Rtr_CheckPoint_VPN_Preference_Create();
    EXPECT_EQ(vpn->enable_backup_gateway, 0);
    RtrT_CheckPoint_Log_Preference *log = Rtr_CheckPoint_Log_Preference_Create();
    EXPECT_EQ(log->sla_violation, nullptr);

    // Handed to the global preferences, they are released with them.
    RtrT_CheckPoint_Global_Preferences *prefs = Rtr_CheckPoint_Global_Preferences_Create();
    // A new record holds no sections, so the assignments below overwrite null pointers and lose
    // nothing.
    EXPECT_EQ(prefs->implied_rules, nullptr);
    EXPECT_EQ(prefs->modules, nullptr);
    // Ownership moves with these assignments. Destroying one of the sections separately after this
    // would release it twice.
    prefs->implied_rules = rules;
    prefs->stateful_inspection = si;
    prefs->nat_preferences = nat;
    prefs->log_preference = log;
    prefs->vpn_preference = vpn;
    prefs->vpn_net_preference = net;
    prefs->modules = modules;
    Rtr_CheckPoint_Global_Preferences_Destroy(prefs);

    RtrT_CheckPoint_Packet_Filter *filter = Rtr_CheckPoint_Packet_Filter_Create();
    EXPECT_EQ(filter->name, nullptr);
    EXPECT_EQ(filter->apply, RTRC_CP_APPLY_IN_OUT);
    Rtr_CheckPoint_Packet_Filter_Destroy(filter);

    RtrT_CheckPoint_SiteToSite_VPN_Community *c = Rtr_CheckPoint_SiteToSite_VPN_Community_Create();
    EXPECT_EQ(c->kind, RTRC_CP_COMMUNITY_MESHED);
    // -1 marks the routing as unset. The valid codes start at 0, which means "To Any", so 0 could
    // not serve for that.
    EXPECT_EQ(c->satellite_routing, -1);
    EXPECT_EQ(c->ike_encryption, 6);
    EXPECT_EQ(c->ike_hash, 2);
    EXPECT_EQ(c->ike_rekey_time, 1440);
    EXPECT_EQ(c->ipsec_encryption, 4);
    EXPECT_EQ(c->ipsec_hash, 2);
    EXPECT_EQ(c->ipsec_rekey_time, 3600);
    // The numbers above are positions in the name tables, counted from 0 with "None" first:
    // encryption 6 is "CAST", encryption 4 is "AES-128" and hash 2 is "MD5".
    EXPECT_STREQ(rtr_checkpoint_encryption_name(c->ike_encryption), "CAST");
    EXPECT_STREQ(rtr_checkpoint_hash_name(c->ike_hash), "MD5");
    EXPECT_STREQ(rtr_checkpoint_encryption_name(c->ipsec_encryption), "AES-128");
    for (int32_t flag : {c->mesh_central, c->accept_all_encrypted, c->disable_nat, c->shared_secret}) EXPECT_EQ(flag, 0);
    Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(c);
}

// Destroyers accept null as well as a record in which nothing was set, so a caller can release a
// partly built object without checking each pointer first.
TEST_F(CheckPointRecordsTest, NullDestroysAndEmptyRecords) {
    Rtr_CheckPoint_Global_Preferences_Destroy(nullptr);
    Rtr_CheckPoint_Packet_Filter_Destroy(nullptr);
    Rtr_CheckPoint_VPN_Net_Preference_Destroy(nullptr);
    Rtr_CheckPoint_Modules_Destroy(nullptr);
    Rtr_CheckPoint_VPN_Preference_Destroy(nullptr);
    Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(nullptr);
    Rtr_CheckPoint_Gateway_Object_Destroy(nullptr);
    Rtr_CheckPoint_Gateway_Object_Interface_Destroy(nullptr);
    Rtr_CheckPoint_Global_Preferences_Destroy(Rtr_CheckPoint_Global_Preferences_Create()); // seven absent sections
    Rtr_CheckPoint_Gateway_Object_Destroy(Rtr_CheckPoint_Gateway_Object_Create());
    Rtr_CheckPoint_Gateway_Object_Interface_Destroy(Rtr_CheckPoint_Object_Interface_Create());
}

TEST_F(CheckPointRecordsTest, OwnedTextsAreReleased) {
    RtrT_CheckPoint_Global_Preferences *prefs = Rtr_CheckPoint_Global_Preferences_Create();
    prefs->log_preference = Rtr_CheckPoint_Log_Preference_Create();
    prefs->log_preference->implied_rules_log = plugin_text("Log");
    // The log settings are texts and not codes, so "None" is a real string to release and differs
    // from the null of an unset field.
    prefs->log_preference->ip_options_drop = plugin_text("None");
    prefs->log_preference->admin_notifications = plugin_text("Log");
    prefs->log_preference->sla_violation = plugin_text("Alert");
    prefs->vpn_net_preference = Rtr_CheckPoint_VPN_Net_Preference_Create();
    prefs->vpn_net_preference->track_accepted = plugin_text("Log");
    prefs->vpn_net_preference->track_dropped = plugin_text("Alert");
    Rtr_CheckPoint_Global_Preferences_Destroy(prefs);

    RtrT_CheckPoint_SiteToSite_VPN_Community *c = Rtr_CheckPoint_SiteToSite_VPN_Community_Create();
    c->name = plugin_text("star-1");
    c->aux_text = plugin_text("aux");
    c->kind = RTRC_CP_COMMUNITY_STAR;
    c->gateways = plugin_text("hq-gw");
    // One string carries both names, separated by a space; this field is not a list.
    c->satellite_gateways = plugin_text("branch-1 branch-2");
    c->excluded_services = plugin_text("ftp");
    Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(c);

    RtrT_CheckPoint_Packet_Filter *f = Rtr_CheckPoint_Packet_Filter_Create();
    f->name = plugin_text("Standard");
    Rtr_CheckPoint_Packet_Filter_Destroy(f);
}

// Builds a detached interface with the given number of addresses and network names. The caller
// attaches it to a gateway's interfaces or to another interface's subinterfaces, and so passes
// ownership on. Zero for either count skips its loop and leaves that list as the create call made
// it.
RtrT_CheckPoint_Gateway_Object_Interface *gw_interface(const char *name, int addresses, int networks) {
    RtrT_CheckPoint_Gateway_Object_Interface *i = Rtr_CheckPoint_Object_Interface_Create();
    i->name = plugin_text(name);
    i->alias = plugin_text("alias");
    for (int a = 0; a < addresses; ++a) {
        RtrT_Address *addr = plugin_append(i->addresses, Rtr_Address_Create());
        addr->value = 0x0A000001u + static_cast<uint32_t>(a);
        addr->mask = 0xFFFFFF00u;
    }
    for (int n = 0; n < networks; ++n) plugin_append(i->inside_networks, plugin_text("net-group"));
    return i;
}

/* Two levels of subinterfaces below an interface: every level, address list and network name
 * is released with the gateway object. */
TEST_F(CheckPointRecordsTest, GatewayObjectReleasesNestedInterfaces) {
    RtrT_CheckPoint_Gateway_Object *gw = Rtr_CheckPoint_Gateway_Object_Create();
    gw->name = plugin_text("hq-gw");
    gw->vpn_domain = plugin_text("hq-net");
    gw->backup_gateway = plugin_text("hq-gw-2");
    // The pointer is kept because eth0.10 is hung below this interface after it has joined the
    // gateway. The finished tree is eth0 over eth0.10 over eth0.10.1 and eth0.10.2, with eth1
    // beside eth0: five interfaces, seven addresses and four network names.
    RtrT_CheckPoint_Gateway_Object_Interface *top = plugin_append(gw->interfaces, gw_interface("eth0", 2, 1));
    plugin_append(gw->interfaces, gw_interface("eth1", 1, 0));
    RtrT_CheckPoint_Gateway_Object_Interface *mid = plugin_append(top->subinterfaces, gw_interface("eth0.10", 1, 2));
    plugin_append(mid->subinterfaces, gw_interface("eth0.10.1", 3, 1));
    plugin_append(mid->subinterfaces, gw_interface("eth0.10.2", 0, 0));
    EXPECT_STREQ(gw->backup_gateway, "hq-gw-2");
    // This one call has to walk the whole tree; top and mid were kept only for building and must
    // not be destroyed by hand.
    Rtr_CheckPoint_Gateway_Object_Destroy(gw);
}

/* A Check Point firewall hangs its records on the PIX instance: destroying the instance releases
 * them with everything they own (texts, nested gateway interfaces). */
TEST_F(CheckPointRecordsTest, PixInstanceReleasesItsCheckPointMembers) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    pix->checkpoint_global_preferences = Rtr_CheckPoint_Global_Preferences_Create();
    pix->checkpoint_global_preferences->log_preference = Rtr_CheckPoint_Log_Preference_Create();
    pix->checkpoint_global_preferences->log_preference->implied_rules_log = plugin_text("Log");
    // The filter is in the list before it is named. That works because the list holds the same
    // record that f points to.
    RtrT_CheckPoint_Packet_Filter *f = plugin_append(pix->checkpoint_packet_filters, Rtr_CheckPoint_Packet_Filter_Create());
    f->name = plugin_text("Standard");
    RtrT_CheckPoint_SiteToSite_VPN_Community *c =
        plugin_append(pix->checkpoint_vpn_communities, Rtr_CheckPoint_SiteToSite_VPN_Community_Create());
    c->name = plugin_text("mesh-1");
    c->gateways = plugin_text("hq-gw branch-gw");
    RtrT_CheckPoint_Gateway_Object *gw = plugin_append(pix->checkpoint_gateway_objects, Rtr_CheckPoint_Gateway_Object_Create());
    gw->name = plugin_text("hq-gw");
    plugin_append(gw->interfaces, gw_interface("eth0", 1, 1));
    // Nothing below pix is destroyed by hand: preferences, filter, community and gateway are all
    // released through the instance.
    Rtr_PIX_Instance_Destroy(pix);
}

/* Every code table: its names in order, and codes just outside it (and far outside) have no
 * name instead of reading past the table. */
TEST_F(CheckPointRecordsTest, CodeNamesCheckTheCode) {
    // One row per name function. The names vector gives both the expected texts and, by its size,
    // the first code that must be refused.
    struct Table {
        const char *what;
        const char *(*name)(int32_t);
        std::vector<const char *> names;
    };
    const Table tables[] = {
        {"encryption",
         rtr_checkpoint_encryption_name,
         {"None", "DES", "3DES", "AES", "AES-128", "AES-256", "CAST", "CAST-40", "DES-40CP"}},
        {"hash", rtr_checkpoint_hash_name, {"None", "SHA1", "MD5", "HMAC-SHA1", "HMAC-MD5"}},
        {"placement", rtr_checkpoint_rule_placement_name, {"Disabled", "First", "Before Last", "Last"}},
        {"apply", rtr_checkpoint_apply_name, {"In", "Out", "In & Out"}},
        {"security policy",
         rtr_checkpoint_security_policy_name,
         {"Accept All Connections", "Accept All Encrypted & Outbound Connections", "Accept All Encrypted Connections",
          "Block All Connections"}},
        {"NAT policy", rtr_checkpoint_nat_policy_name, {"No NAT", "Hide Only Non-Encrypted Connections", "Hide All Connections"}},
        {"satellite routing", rtr_checkpoint_satellite_routing_name, {"To Any", "To Center And Satellite", "To Center Only"}},
    };
    for (const Table &t : tables) {
        SCOPED_TRACE(t.what);
        // Code k must yield entry k, so the order of a list matters as well as its contents. A
        // null result would be reported as a mismatch, since EXPECT_STREQ accepts null pointers.
        for (size_t code = 0; code < t.names.size(); ++code) EXPECT_STREQ(t.name(static_cast<int32_t>(code)), t.names[code]);
        // The size itself is the nearest code above the table: apply has three names, so 0 to 2
        // are valid and 3 must give null. A name added to the code table but not here fails at
        // this check.
        for (int32_t outside : {static_cast<int32_t>(t.names.size()), -1, INT32_MIN, INT32_MAX})
            EXPECT_EQ(t.name(outside), nullptr) << outside;
    }
    // New records name their defaults.
    RtrT_CheckPoint_Packet_Filter *f = Rtr_CheckPoint_Packet_Filter_Create();
    EXPECT_STREQ(rtr_checkpoint_apply_name(f->apply), "In & Out");
    Rtr_CheckPoint_Packet_Filter_Destroy(f);
    RtrT_CheckPoint_VPN_Net_Preference *net = Rtr_CheckPoint_VPN_Net_Preference_Create();
    EXPECT_STREQ(rtr_checkpoint_security_policy_name(net->security_policy), "Accept All Encrypted & Outbound Connections");
    EXPECT_STREQ(rtr_checkpoint_nat_policy_name(net->nat_policy), "Hide Only Non-Encrypted Connections");
    Rtr_CheckPoint_VPN_Net_Preference_Destroy(net);
    RtrT_CheckPoint_SiteToSite_VPN_Community *c = Rtr_CheckPoint_SiteToSite_VPN_Community_Create();
    // The range check covers the unset value too: -1 gives null, so a caller can look up the name
    // without testing for it first.
    EXPECT_EQ(rtr_checkpoint_satellite_routing_name(c->satellite_routing), nullptr); // unset
    Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(c);
}

} // namespace
