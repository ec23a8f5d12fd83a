/* The Check Point writer: on row 0 of "Firewall Parameters", the global properties (one flat
 * attribute per key, "CheckPoint Global Properties.<section>.<key>"), the packet filters applied
 * on the gateway, the site-to-site VPN communities (meshed and star) and the gateway objects with
 * their nested interfaces. Codes from the plugin are looked up in their name tables; a code
 * outside its table leaves the attribute unwritten. Every table fetched is released. */
#include <cstddef>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "security/checkpoint_symbols.h"
#include "security/checkpoint_writer.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

constexpr const char kGlobal[] = "CheckPoint Global Properties";

struct rtr_cp_key {
    const char *key;
    int32_t value;
};

/* "<section>.<key>" = symbol for each key; `symbol_of` gives NULL for a value it has no name for. */
template <size_t N>
void rtr_cp_section(EtsT_Obj_Handle row_h, const char *section, const rtr_cp_key (&keys)[N],
                    const char *(*symbol_of)(int32_t)) noexcept {
    for (const rtr_cp_key &k : keys)
        if (const char *symbol = symbol_of(k.value))
            Ets_Obj_Attr_Symbol_Set(row_h, rtr_attr_path("%s.%s.%s", kGlobal, section, k.key), symbol);
}

void rtr_cp_text(EtsT_Obj_Handle row_h, const char *section, const char *key, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(row_h, rtr_attr_path("%s.%s.%s", kGlobal, section, key), text);
}

const char *rtr_cp_accept_drop(int32_t flag) noexcept { return flag != 0 ? "Accept" : "Drop"; }
const char *rtr_cp_enabled_disabled(int32_t flag) noexcept { return flag != 0 ? "Enabled" : "Disabled"; }

void rtr_cp_dotted(EtsT_Obj_Handle row_h, const char *column, RtrT_Address_Value value) noexcept {
    char text[32] = "";
    Rtr_Address_Value_To_String(value, text);
    Ets_Obj_Attr_Set(row_h, column, text);
}

void rtr_attrs_config_checkpoint_applied_packet_filters(const PrgT_List *filters, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = prg_list_size(filters);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(row_h, "Packet Filters.count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *f = static_cast<const RtrT_CheckPoint_Packet_Filter *>(prg_list_access(filters, j));
        if (!f) continue;
        if (f->name) Ets_Obj_Attr_Set(row_h, rtr_attr_path("Packet Filters [%d].Name", j), f->name);
        if (const char *apply = rtr_checkpoint_apply_name(f->apply))
            Ets_Obj_Attr_Symbol_Set(row_h, rtr_attr_path("Packet Filters [%d].Apply", j), apply);
    }
}

void rtr_cp_community_row(EtsT_Obj_Handle row, const RtrT_CheckPoint_SiteToSite_VPN_Community *c, bool meshed) noexcept {
    if (c->name) Ets_Obj_Attr_Set(row, "Name", c->name);
    if (c->excluded_services) Ets_Obj_Attr_Set(row, "Excluded Services", c->excluded_services);
    if (const char *name = rtr_checkpoint_encryption_name(c->ike_encryption))
        Ets_Obj_Attr_Set(row, "IKE Properties.IKE Encryption Algorithm", name);
    if (const char *name = rtr_checkpoint_hash_name(c->ike_hash))
        Ets_Obj_Attr_Set(row, "IKE Properties.IKE Hash Algorithm", name);
    Ets_Obj_Attr_Set(row, "IKE Properties.IKE Rekey Time", c->ike_rekey_time);
    if (const char *name = rtr_checkpoint_encryption_name(c->ipsec_encryption))
        Ets_Obj_Attr_Set(row, "IPSec Properties.IPSec Encryption Algorithm", name);
    if (const char *name = rtr_checkpoint_hash_name(c->ipsec_hash))
        Ets_Obj_Attr_Set(row, "IPSec Properties.IPSec Hash Algorithm", name);
    Ets_Obj_Attr_Set(row, "IPSec Properties.IPSec Rekey Time", c->ipsec_rekey_time);
    Ets_Obj_Attr_Symbol_Set(row, "NAT Inside", c->disable_nat != 0 ? "Disabled" : "Enabled");
    Ets_Obj_Attr_Symbol_Set(row, "Use Shared Secret", rtr_cp_enabled_disabled(c->shared_secret));
    if (c->accept_all_encrypted != 0) Ets_Obj_Attr_Symbol_Set(row, "Security Policy", "Accept All Encrypted Traffic");
    if (meshed) {
        if (c->gateways) Ets_Obj_Attr_Set(row, "Participating Gateways", c->gateways);
        return;
    }
    if (c->gateways) Ets_Obj_Attr_Set(row, "Central Gateways", c->gateways);
    if (c->satellite_gateways) Ets_Obj_Attr_Set(row, "Satellite Gateways", c->satellite_gateways);
    Ets_Obj_Attr_Symbol_Set(row, "Mesh Central Gateways", rtr_cp_enabled_disabled(c->mesh_central));
    if (const char *routing = rtr_checkpoint_satellite_routing_name(c->satellite_routing))
        Ets_Obj_Attr_Symbol_Set(row, "Satellite Routing", routing);
}

void rtr_attrs_config_checkpoint_VPN_community(const PrgT_List *communities, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = prg_list_size(communities);
    if (n <= 0) return;
    int32_t meshed = 0;
    int32_t star = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto *c = static_cast<const RtrT_CheckPoint_SiteToSite_VPN_Community *>(prg_list_access(communities, i));
        if (c) ++(c->kind == RTRC_CP_COMMUNITY_MESHED ? meshed : star);
    }
    rtr_handle_guard config;
    if (Ets_Obj_Attr_Get(row_h, "VPN Community Configuration", config.out()) != 1) return;
    const EtsT_Obj_Handle config_row = rtr_attrs_row_at(config.get(), 0);
    rtr_handle_guard meshed_table;
    rtr_handle_guard star_table;
    const bool has_meshed = meshed > 0 && Ets_Obj_Attr_Get(config_row, "Meshed Community Definitions", meshed_table.out()) == 1;
    const bool has_star = star > 0 && Ets_Obj_Attr_Get(config_row, "Star Community Definitions", star_table.out()) == 1;
    if (has_meshed) Ets_Obj_Attr_Set(meshed_table.get(), "count", meshed);
    if (has_star) Ets_Obj_Attr_Set(star_table.get(), "count", star);
    int32_t m = 0;
    int32_t s = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto *c = static_cast<const RtrT_CheckPoint_SiteToSite_VPN_Community *>(prg_list_access(communities, i));
        if (!c) continue;
        const bool is_meshed = c->kind == RTRC_CP_COMMUNITY_MESHED;
        const int32_t index = is_meshed ? m++ : s++;
        if (is_meshed ? !has_meshed : !has_star) continue;
        const EtsT_Obj_Handle row = rtr_attrs_row_at(is_meshed ? meshed_table.get() : star_table.get(), index);
        if (!Ets_Obj_Invalid(row)) rtr_cp_community_row(row, c, is_meshed);
    }
    if (has_meshed) Ets_Obj_Attr_Set(config_row, "Meshed Community Definitions", meshed_table.get());
    if (has_star) Ets_Obj_Attr_Set(config_row, "Star Community Definitions", star_table.get());
    Ets_Obj_Attr_Set(row_h, "VPN Community Configuration", config.get());
}

void rtr_attrs_config_checkpoint_gateway_interfaces(const PrgT_List *interfaces, EtsT_Obj_Handle table_h) noexcept {
    const int32_t n = prg_list_size(interfaces);
    if (n < 1) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *intf = static_cast<const RtrT_CheckPoint_Gateway_Object_Interface *>(prg_list_access(interfaces, j));
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table_h, j);
        if (!intf || Ets_Obj_Invalid(row)) continue;
        if (intf->name) Ets_Obj_Attr_Set(row, "Name", intf->name);
        if (intf->alias) Ets_Obj_Attr_Set(row, "Alias", intf->alias);
        const int32_t addresses = prg_list_size(intf->addresses);
        if (addresses >= 1) {
            if (const auto *a = static_cast<const RtrT_Address *>(prg_list_access(intf->addresses, 0))) {
                rtr_cp_dotted(row, "Address", a->value);
                rtr_cp_dotted(row, "Subnet Mask", a->mask);
            }
        }
        if (addresses >= 2) {
            Ets_Obj_Attr_Set(row, "Secondary Address Information.count", addresses - 1);
            for (int32_t k = 1; k < addresses; ++k)
                if (const auto *a = static_cast<const RtrT_Address *>(prg_list_access(intf->addresses, k))) {
                    rtr_cp_dotted(row, rtr_attr_path("Secondary Address Information[%d].Address", k - 1), a->value);
                    rtr_cp_dotted(row, rtr_attr_path("Secondary Address Information[%d].Subnet Mask", k - 1), a->mask);
                }
        }
        if (intf->inside_networks) {
            const int32_t m = prg_list_size(intf->inside_networks);
            Ets_Obj_Attr_Set(row, "Inside Networks.count", m);
            for (int32_t k = 0; k < m; ++k)
                if (const auto *name = static_cast<const char *>(prg_list_access(intf->inside_networks, k)))
                    Ets_Obj_Attr_Set(row, rtr_attr_path("Inside Networks[%d].Nework Group Name", k), name);
        }
        if (intf->subinterfaces) {
            rtr_handle_guard sub;
            if (Ets_Obj_Attr_Get(row, "Subinterface Information", sub.out()) == 1) {
                rtr_attrs_config_checkpoint_gateway_interfaces(intf->subinterfaces, sub.get());
                Ets_Obj_Attr_Set(row, "Subinterface Information", sub.get());
            }
        }
    }
}

void rtr_attrs_config_checkpoint_gateway_objects(const PrgT_List *gateways, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = prg_list_size(gateways);
    if (n <= 0) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row_h, "Object Group Configuration.Gateway", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *g = static_cast<const RtrT_CheckPoint_Gateway_Object *>(prg_list_access(gateways, j));
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), j);
        if (!g || Ets_Obj_Invalid(row)) continue;
        if (g->name) Ets_Obj_Attr_Set(row, "Name", g->name);
        if (g->interfaces) {
            rtr_handle_guard intfs;
            if (Ets_Obj_Attr_Get(row, "Gateway Configuration.Interface Information", intfs.out()) == 1) {
                rtr_attrs_config_checkpoint_gateway_interfaces(g->interfaces, intfs.get());
                Ets_Obj_Attr_Set(row, "Gateway Configuration.Interface Information", intfs.get());
            }
        }
        if (g->vpn_domain) Ets_Obj_Attr_Set(row, "Gateway Configuration.VPN Domain", g->vpn_domain);
        /* The gateway's own backup gateway, never a stand-in name: a gateway without one keeps
         * the model's empty value. */
        if (g->backup_gateway) Ets_Obj_Attr_Set(row, "Gateway Configuration.Backup Gateway", g->backup_gateway);
    }
    Ets_Obj_Attr_Set(row_h, "Object Group Configuration.Gateway", table.get());
}

} // namespace

void rtr_attrs_config_checkpoint_implied_rule(const char *path, int32_t placement, EtsT_Obj_Handle row_h) noexcept {
    if (!path) return;
    if (const char *symbol = rtr_checkpoint_rule_placement_name(placement)) Ets_Obj_Attr_Symbol_Set(row_h, path, symbol);
}

void rtr_attrs_config_checkpoint_global_preferences(const RtrT_CheckPoint_Global_Preferences *prefs,
                                                    EtsT_Obj_Handle row_h) noexcept {
    FIN("rtr_attrs_config_checkpoint_global_preferences (prefs, row_h)");
    if (!prefs) return;
    if (const RtrT_CheckPoint_Implied_Rules *r = prefs->implied_rules) {
        const rtr_cp_key keys[] = {{"VPN-1 & Firewall-1 control connections", r->control_connections},
                                   {"Remote Access control connections", r->remote_access_control},
                                   {"Outgoing Packets Originating From Gateway", r->gateway_outgoing},
                                   {"RIP", r->rip},
                                   {"Domain Name over UDP (Queries)", r->dns_udp},
                                   {"Domain Name over TCP (Zone Transfer)", r->dns_tcp},
                                   {"ICMP Requests", r->icmp_requests},
                                   {"CPRID connections (SmartUpdate)", r->cprid_connections},
                                   {"Dynamic address Modules DHCP traffic", r->dhcp_traffic}};
        for (const rtr_cp_key &k : keys)
            rtr_attrs_config_checkpoint_implied_rule(rtr_attr_path("%s.Implied Rules.%s", kGlobal, k.key), k.value, row_h);
    }
    if (const RtrT_CheckPoint_Stateful_Inspection *s = prefs->stateful_inspection) {
        const rtr_cp_key keys[] = {{"Stateful UDP Replies", s->udp_replies},
                                   {"Stateful UDP Replies from any port", s->udp_replies_any_port},
                                   {"Stateful ICMP Replies", s->icmp_replies},
                                   {"Stateful ICMP Errors", s->icmp_errors},
                                   {"Stateful IP", s->stateful_ip},
                                   {"Out of State TCP", s->out_of_state_tcp},
                                   {"Out of State UDP", s->out_of_state_udp},
                                   {"Out of State ICMP", s->out_of_state_icmp}};
        rtr_cp_section(row_h, "Stateful Inspection", keys, rtr_cp_accept_drop);
    }
    if (const RtrT_CheckPoint_NAT_Preferences *n = prefs->nat_preferences) {
        const rtr_cp_key keys[] = {{"Translate destination on client side", n->translate_dest_client_side},
                                   {"Allow bi-directional NAT", n->bidirectional_nat},
                                   {"Automatic ARP Configuration", n->automatic_arp}};
        rtr_cp_section(row_h, "NAT", keys, rtr_cp_enabled_disabled);
    }
    if (const RtrT_CheckPoint_Log_Preference *l = prefs->log_preference) {
        rtr_cp_text(row_h, "Log and Alert", "Implied Rules", l->implied_rules_log);
        rtr_cp_text(row_h, "Log and Alert", "IP Options drop", l->ip_options_drop);
        rtr_cp_text(row_h, "Log and Alert", "Administrative notifications", l->admin_notifications);
        rtr_cp_text(row_h, "Log and Alert", "SLA violation", l->sla_violation);
    }
    if (const RtrT_CheckPoint_Modules *m = prefs->modules) {
        const rtr_cp_key keys[] = {{"Firewall", m->firewall},
                                   {"VPN-1", m->vpn1},
                                   {"VPN-1 Net", m->vpn1_net},
                                   {"SecureClient Proxy Server", m->secureclient_proxy},
                                   {"SecureClient Software Distribution Server", m->secureclient_distribution},
                                   {"Secondary Management Station", m->secondary_management},
                                   {"Log Server", m->log_server},
                                   {"SmartView Reporter", m->smartview_reporter},
                                   {"SmartView Monitor", m->smartview_monitor},
                                   {"User Authority Server", m->ua_server},
                                   {"User Authority Web Access", m->ua_web_access}};
        rtr_cp_section(row_h, "Product Options", keys, rtr_cp_enabled_disabled);
    }
    if (const RtrT_CheckPoint_VPN_Preference *v = prefs->vpn_preference) {
        const rtr_cp_key keys[] = {{"Enable Backup Gateway", v->enable_backup_gateway},
                                   {"Enable Load Distribution for MEP", v->mep_load_distribution}};
        rtr_cp_section(row_h, "VPN", keys, rtr_cp_enabled_disabled);
    }
    if (const RtrT_CheckPoint_VPN_Net_Preference *v = prefs->vpn_net_preference) {
        const rtr_cp_key security[] = {{"Security Policy", v->security_policy}};
        const rtr_cp_key nat[] = {{"NAT Policy", v->nat_policy}};
        rtr_cp_section(row_h, "VPN Net", security, rtr_checkpoint_security_policy_name);
        rtr_cp_section(row_h, "VPN Net", nat, rtr_checkpoint_nat_policy_name);
        rtr_cp_text(row_h, "VPN Net", "Track Accepted Traffic", v->track_accepted);
        rtr_cp_text(row_h, "VPN Net", "Track Dropped Traffic", v->track_dropped);
    }
}

void rtr_attrs_config_checkpoint(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_checkpoint (rtr_desc, cache)");
    const RtrT_PIX_Instance *pix = rtr_desc ? rtr_desc->pix_ptr : nullptr;
    if (!pix || !cache) return;
    const EtsT_Obj_Handle row = cache->firewall_row_h;
    if (pix->checkpoint_global_preferences)
        rtr_attrs_config_checkpoint_global_preferences(pix->checkpoint_global_preferences, row);
    if (pix->checkpoint_packet_filters) rtr_attrs_config_checkpoint_applied_packet_filters(pix->checkpoint_packet_filters, row);
    if (pix->checkpoint_vpn_communities) rtr_attrs_config_checkpoint_VPN_community(pix->checkpoint_vpn_communities, row);
    if (pix->checkpoint_gateway_objects) rtr_attrs_config_checkpoint_gateway_objects(pix->checkpoint_gateway_objects, row);
}
