/* Check Point records: creation values and destroyers that release everything a record owns. */
#include "security/rtr_checkpoint.h"

#include "core/rtr_address.h"
#include "core/rtr_record.h"

extern "C" {

// The record starts with its seven section pointers NULL, so a caller creates the sections it
// needs with the creators below and stores them here. From then on the global preferences own
// them, and their destroyer releases them together with the record.
RtrT_CheckPoint_Global_Preferences *Rtr_CheckPoint_Global_Preferences_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_Global_Preferences>();
}

// Sets only the three rules that start enabled. The other six keep 0, which is
// RTRC_CP_RULE_DISABLED, so the creator relies on the allocation starting out zeroed.
RtrT_CheckPoint_Implied_Rules *Rtr_CheckPoint_Implied_Rules_Create(void) noexcept {
    auto *r = rtr_plain_alloc<RtrT_CheckPoint_Implied_Rules>();
    if (!r) return nullptr;
    r->control_connections = RTRC_CP_RULE_FIRST;
    r->remote_access_control = RTRC_CP_RULE_FIRST;
    r->gateway_outgoing = RTRC_CP_RULE_BEFORE_LAST;
    return r;
}

RtrT_CheckPoint_Stateful_Inspection *Rtr_CheckPoint_Stateful_Inspection_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_Stateful_Inspection>();
}

RtrT_CheckPoint_NAT_Preferences *Rtr_CheckPoint_NAT_Preferences_Create(void) noexcept {
    auto *n = rtr_plain_alloc<RtrT_CheckPoint_NAT_Preferences>();
    if (!n) return nullptr;
    n->translate_dest_client_side = 1;
    n->automatic_arp = 1;
    return n;
}

RtrT_CheckPoint_Log_Preference *Rtr_CheckPoint_Log_Preference_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_Log_Preference>();
}

RtrT_CheckPoint_VPN_Preference *Rtr_CheckPoint_VPN_Preference_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_VPN_Preference>();
}

// Both policies start at 1, because 0 is a real setting here: accept all for security_policy, no
// NAT for nat_policy.
RtrT_CheckPoint_VPN_Net_Preference *Rtr_CheckPoint_VPN_Net_Preference_Create(void) noexcept {
    auto *v = rtr_plain_alloc<RtrT_CheckPoint_VPN_Net_Preference>();
    if (!v) return nullptr;
    v->security_policy = 1;
    v->nat_policy = 1;
    return v;
}

RtrT_CheckPoint_Modules *Rtr_CheckPoint_Modules_Create(void) noexcept {
    auto *m = rtr_plain_alloc<RtrT_CheckPoint_Modules>();
    // A failed allocation skips the assignment and falls through to return NULL.
    if (m) m->firewall = 1;
    return m;
}

RtrT_CheckPoint_Packet_Filter *Rtr_CheckPoint_Packet_Filter_Create(void) noexcept {
    auto *f = rtr_plain_alloc<RtrT_CheckPoint_Packet_Filter>();
    // Needs an explicit value, since a zeroed record would mean RTRC_CP_APPLY_IN, inbound only.
    if (f) f->apply = RTRC_CP_APPLY_IN_OUT;
    return f;
}

RtrT_CheckPoint_SiteToSite_VPN_Community *Rtr_CheckPoint_SiteToSite_VPN_Community_Create(void) noexcept {
    auto *c = rtr_plain_alloc<RtrT_CheckPoint_SiteToSite_VPN_Community>();
    if (!c) return nullptr;
    c->kind = RTRC_CP_COMMUNITY_MESHED;
    // -1 marks the routing as unset, because 0 already means "to any".
    c->satellite_routing = -1;
    // The two phases start with different ciphers, CAST for IKE and AES-128 for IPsec, but with
    // the same MD5 hash.
    c->ike_encryption = RTRC_CP_ENCR_CAST;
    c->ike_hash = RTRC_CP_HASH_MD5;
    c->ike_rekey_time = 1440;
    c->ipsec_encryption = RTRC_CP_ENCR_AES_128;
    c->ipsec_hash = RTRC_CP_HASH_MD5;
    c->ipsec_rekey_time = 3600;
    return c;
}

RtrT_CheckPoint_Gateway_Object *Rtr_CheckPoint_Gateway_Object_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_Gateway_Object>();
}

// Pairs with Rtr_CheckPoint_Gateway_Object_Interface_Destroy, despite the shorter name. The three
// lists start NULL and are created by whoever fills the record.
RtrT_CheckPoint_Gateway_Object_Interface *Rtr_CheckPoint_Object_Interface_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_CheckPoint_Gateway_Object_Interface>();
}

void Rtr_CheckPoint_Global_Preferences_Destroy(RtrT_CheckPoint_Global_Preferences *prefs) noexcept {
    if (!prefs) return;
    // These three sections hold nothing but int32 members, so one free each is enough. An owned
    // pointer added to any of them would have to be released here first.
    prg_mem_free(prefs->implied_rules);
    prg_mem_free(prefs->stateful_inspection);
    prg_mem_free(prefs->nat_preferences);
    // The log section has no destroyer of its own, so its four texts are released here, before the
    // section that holds their pointers.
    if (RtrT_CheckPoint_Log_Preference *log = prefs->log_preference) {
        prg_mem_free(log->implied_rules_log);
        prg_mem_free(log->ip_options_drop);
        prg_mem_free(log->admin_notifications);
        prg_mem_free(log->sla_violation);
        prg_mem_free(log);
    }
    Rtr_CheckPoint_VPN_Preference_Destroy(prefs->vpn_preference);
    Rtr_CheckPoint_VPN_Net_Preference_Destroy(prefs->vpn_net_preference);
    Rtr_CheckPoint_Modules_Destroy(prefs->modules);
    prg_mem_free(prefs);
}

void Rtr_CheckPoint_VPN_Net_Preference_Destroy(RtrT_CheckPoint_VPN_Net_Preference *pref) noexcept {
    if (!pref) return;
    prg_mem_free(pref->track_accepted);
    prg_mem_free(pref->track_dropped);
    prg_mem_free(pref);
}

void Rtr_CheckPoint_Modules_Destroy(RtrT_CheckPoint_Modules *modules) noexcept { prg_mem_free(modules); }

void Rtr_CheckPoint_VPN_Preference_Destroy(RtrT_CheckPoint_VPN_Preference *pref) noexcept { prg_mem_free(pref); }

void Rtr_CheckPoint_Packet_Filter_Destroy(RtrT_CheckPoint_Packet_Filter *filter) noexcept {
    if (!filter) return;
    prg_mem_free(filter->name);
    prg_mem_free(filter);
}

// The gateway members are single texts, not lists of gateway objects, so destroying a community
// leaves the gateway records alone.
void Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy(RtrT_CheckPoint_SiteToSite_VPN_Community *community) noexcept {
    if (!community) return;
    prg_mem_free(community->name);
    prg_mem_free(community->aux_text);
    prg_mem_free(community->gateways);
    prg_mem_free(community->satellite_gateways);
    prg_mem_free(community->excluded_services);
    prg_mem_free(community);
}

// Each interface in the list goes through its own destroyer. backup_gateway is only a name, so the
// gateway it refers to is not touched.
void Rtr_CheckPoint_Gateway_Object_Destroy(RtrT_CheckPoint_Gateway_Object *gateway) noexcept {
    if (!gateway) return;
    prg_mem_free(gateway->name);
    rtr_list_destroy_with<RtrT_CheckPoint_Gateway_Object_Interface>(gateway->interfaces,
                                                                    Rtr_CheckPoint_Gateway_Object_Interface_Destroy);
    prg_mem_free(gateway->vpn_domain);
    prg_mem_free(gateway->backup_gateway);
    prg_mem_free(gateway);
}

void Rtr_CheckPoint_Gateway_Object_Interface_Destroy(RtrT_CheckPoint_Gateway_Object_Interface *intf) noexcept {
    if (!intf) return;
    prg_mem_free(intf->name);
    prg_mem_free(intf->alias);
    rtr_list_destroy_with<RtrT_Address>(intf->addresses, Rtr_Address_Destroy);
    // Recursion on the same destroyer: with A holding B and B holding C, C is freed first, then B,
    // then A. An interface must therefore sit in one list only and never below itself, or it would
    // be freed twice.
    rtr_list_destroy_with<RtrT_CheckPoint_Gateway_Object_Interface>(intf->subinterfaces,
                                                                    Rtr_CheckPoint_Gateway_Object_Interface_Destroy);
    // The entries are bare char * texts rather than records, so they use the text-list helper. It
    // takes the address of the member, so it must run before intf is freed.
    rtr_text_list_destroy(&intf->inside_networks);
    prg_mem_free(intf);
}

} // extern "C"
