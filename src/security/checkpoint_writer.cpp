/* The Check Point writer: on row 0 of "Firewall Parameters", the global properties (one flat
 * attribute per key, "CheckPoint Global Properties.<section>.<key>"), the packet filters applied
 * on the gateway, the site-to-site VPN communities (meshed and star) and the gateway objects with
 * their nested interfaces. Codes from the plugin are looked up in their name tables; a code
 * outside its table leaves the attribute unwritten. Every table fetched is held by the writer
 * toolkit, which sets it back and releases it. */
#include <cstddef>
#include <optional>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/checkpoint_symbols.h"
#include "security/checkpoint_writer.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

// Carries the Check Point records hanging off a router's PIX instance into one firewall row of the
// model. The entry point at the end checks its inputs, takes the row handle from the cache and
// passes each record that is present to its own function, so an absent record leaves its
// attributes untouched. Simple settings go out as dotted attribute paths on that row; communities,
// gateways and interfaces go into nested tables opened from the handle of the row that contains
// them. Interfaces and subinterfaces share the same pair of functions, which call each other.
constexpr const char kGlobal[] = "CheckPoint Global Properties";

// One setting: the last part of its attribute path and the raw value from the record. The value is
// either a code for a name table or a flag, depending on which rtr_cp_section overload receives
// the array.
struct rtr_cp_key {
    const char *key;
    int32_t value;
};

/* "<section>.<key>" = symbol for each key; `symbol_of` gives NULL for a value it has no name for. */
template <size_t N>
void rtr_cp_section(rtr_row &row, const char *section, const rtr_cp_key (&keys)[N], const char *(*symbol_of)(int32_t)) noexcept {
    // With section "NAT" and key "Automatic ARP Configuration" the path becomes "CheckPoint Global
    // Properties.NAT.Automatic ARP Configuration". The key must therefore match the model's
    // attribute name exactly, including spaces and punctuation.
    for (const rtr_cp_key &k : keys) row.symbol(rtr_attr_path("%s.%s.%s", kGlobal, section, k.key), symbol_of(k.value));
}

/* "<section>.<key>" = `on` for each key set (any value but 0), `off` for each key at 0. */
template <size_t N>
void rtr_cp_section(rtr_row &row, const char *section, const rtr_cp_key (&keys)[N], const char *on, const char *off) noexcept {
    // A flag at 0 is written out as the `off` word rather than skipped, so this overload produces
    // a symbol for each key. Values such as 2 or -1 count as set.
    for (const rtr_cp_key &k : keys) row.symbol(rtr_attr_path("%s.%s.%s", kGlobal, section, k.key), k.value != 0 ? on : off);
}

// For settings the record already holds as text, which need no name table.
void rtr_cp_text(rtr_row &row, const char *section, const char *key, const char *text) noexcept {
    row.text(rtr_attr_path("%s.%s.%s", kGlobal, section, key), text);
}

void rtr_attrs_config_checkpoint_applied_packet_filters(const PrgT_List *filters, rtr_row &row) noexcept {
    const int32_t n = prg_list_size(filters);
    // Without filters not even the count is written, so the row keeps the value it had.
    if (n <= 0) return;
    // The count is the length of the list, NULL entries included, to agree with the positions used
    // as indexes below.
    row.integer_always("Packet Filters.count", n);
    int32_t j = 0;
    for (const RtrT_CheckPoint_Packet_Filter *f : rtr_list_of<const RtrT_CheckPoint_Packet_Filter>(filters)) {
        if (f) {
            row.text(rtr_attr_path("Packet Filters [%d].Name", j), f->name)
                .symbol(rtr_attr_path("Packet Filters [%d].Apply", j), rtr_checkpoint_apply_name(f->apply));
        }
        // The index advances past a NULL entry too, so it stays equal to the list position. For
        // the list A, NULL, B the count is 3, B lands at index 2 and index 1 gets no name or
        // direction.
        ++j;
    }
}

/* A "Meshed Community Definitions" or "Star Community Definitions" row. */
void rtr_cp_community_row(rtr_row &row, const RtrT_CheckPoint_SiteToSite_VPN_Community *c, bool meshed) noexcept {
    // These attributes are common to both kinds of community. "NAT Inside" reads opposite to the
    // field it comes from: disable_nat at 1 gives "Disabled" and at 0 gives "Enabled". The caller
    // has already skipped NULL communities, so c is dereferenced without a test.
    row.text("Name", c->name)
        .text("Excluded Services", c->excluded_services)
        .text("IKE Properties.IKE Encryption Algorithm", rtr_checkpoint_encryption_name(c->ike_encryption))
        .text("IKE Properties.IKE Hash Algorithm", rtr_checkpoint_hash_name(c->ike_hash))
        .integer_always("IKE Properties.IKE Rekey Time", c->ike_rekey_time)
        .text("IPSec Properties.IPSec Encryption Algorithm", rtr_checkpoint_encryption_name(c->ipsec_encryption))
        .text("IPSec Properties.IPSec Hash Algorithm", rtr_checkpoint_hash_name(c->ipsec_hash))
        .integer_always("IPSec Properties.IPSec Rekey Time", c->ipsec_rekey_time)
        .symbol("NAT Inside", c->disable_nat != 0 ? "Disabled" : "Enabled")
        .enabled_disabled("Use Shared Secret", c->shared_secret != 0);
    // Written only when the flag is set; at 0 the attribute is left alone instead of getting an
    // opposite value. The text is specific to communities and is not one of the names in the
    // global security policy table.
    if (c->accept_all_encrypted != 0) row.symbol("Security Policy", "Accept All Encrypted Traffic");
    // The gateways field has two roles: the participants of a meshed community, or the centre of a
    // star. A meshed row ends here, so the satellite fields and mesh_central are not read for it.
    if (meshed) {
        row.text("Participating Gateways", c->gateways);
        return;
    }
    row.text("Central Gateways", c->gateways)
        .text("Satellite Gateways", c->satellite_gateways)
        .enabled_disabled("Mesh Central Gateways", c->mesh_central != 0)
        .symbol("Satellite Routing", rtr_checkpoint_satellite_routing_name(c->satellite_routing));
}

void rtr_attrs_config_checkpoint_VPN_community(const PrgT_List *communities, EtsT_Obj_Handle row_h) noexcept {
    if (prg_list_size(communities) <= 0) return;
    using Community = const RtrT_CheckPoint_SiteToSite_VPN_Community;
    // The list is walked twice: first to learn how many rows each kind needs, since the tables are
    // sized before their rows are opened, then to fill them.
    int32_t meshed = 0;
    int32_t star = 0;
    // The conditional picks the counter to increment. Any kind other than RTRC_CP_COMMUNITY_MESHED
    // counts as a star, and the second pass must use the same test or its indexes would no longer
    // fit these counts.
    for (Community *c : rtr_list_of<Community>(communities))
        if (c) ++(c->kind == RTRC_CP_COMMUNITY_MESHED ? meshed : star);
    rtr_attrs_compound config(row_h, "VPN Community Configuration");
    if (!config.ok()) return;
    /* A kind's table is fetched only when a community of that kind is there. */
    std::optional<rtr_attrs_compound> meshed_table, star_table;
    // Both tables are opened inside config's row. They are declared after config and so are
    // destroyed before it, which keeps the enclosing compound alive for as long as they are in
    // use.
    if (meshed > 0) meshed_table.emplace(config.row(), "Meshed Community Definitions");
    if (star > 0) star_table.emplace(config.row(), "Star Community Definitions");
    // False both when the kind does not occur and when its table could not be opened, so one kind
    // can still be written if the other's table fails.
    const bool has_meshed = meshed_table && meshed_table->ok();
    const bool has_star = star_table && star_table->ok();
    if (has_meshed) meshed_table->count(meshed);
    if (has_star) star_table->count(star);
    int32_t m = 0;
    int32_t s = 0;
    for (Community *c : rtr_list_of<Community>(communities)) {
        if (!c) continue;
        const bool is_meshed = c->kind == RTRC_CP_COMMUNITY_MESHED;
        // Each kind numbers its own rows from 0. For the communities meshed A, star B, meshed C, A
        // and C take meshed rows 0 and 1 and B takes star row 0.
        const int32_t index = is_meshed ? m++ : s++;
        // This test must come before the row is opened: it guarantees that the optional
        // dereferenced on the next line holds a usable table.
        if (is_meshed ? !has_meshed : !has_star) continue;
        rtr_row row((is_meshed ? meshed_table : star_table)->table(), index);
        if (row.valid()) rtr_cp_community_row(row, c, is_meshed);
    }
    // The inner tables are set back while config, the compound that contains them, is still open.
    if (meshed_table) meshed_table->set_back();
    if (star_table) star_table->set_back();
}

// Declared ahead because the two interface functions are mutually recursive: the row function
// calls this one for subinterfaces, and this one calls the row function for each row it fills.
void rtr_attrs_config_checkpoint_gateway_interfaces(const PrgT_List *interfaces, EtsT_Obj_Handle table_h) noexcept;

/* An "Interface Information" (or "Subinterface Information") row with its addresses, inside
 * networks and subinterfaces. */
void rtr_attrs_config_checkpoint_gateway_interface(const RtrT_CheckPoint_Gateway_Object_Interface *intf, rtr_row &row) noexcept {
    row.text("Name", intf->name).text("Alias", intf->alias);
    // The first address in the list is the interface's primary one. An empty list yields no
    // address here, and both attributes stay unwritten.
    if (const RtrT_Address *a = rtr_list_at<const RtrT_Address>(intf->addresses, 0))
        row.dotted("Address", a->value).dotted("Subnet Mask", a->mask);
    const int32_t addresses = prg_list_size(intf->addresses);
    if (addresses >= 2) {
        // The primary address is left out of the count and the indexes shift down by one. Three
        // addresses give a count of 2, with list entries 1 and 2 written at indexes 0 and 1.
        row.integer_always("Secondary Address Information.count", addresses - 1);
        int32_t k = 0;
        for (const RtrT_Address *a : rtr_list_of<const RtrT_Address>(intf->addresses)) {
            // Skips the primary address at k = 0. A NULL entry is passed over as well, but k still
            // advances, so later addresses keep their places.
            if (k > 0 && a) {
                row.dotted(rtr_attr_path("Secondary Address Information[%d].Address", k - 1), a->value)
                    .dotted(rtr_attr_path("Secondary Address Information[%d].Subnet Mask", k - 1), a->mask);
            }
            ++k;
        }
    }
    if (intf->inside_networks) {
        // A list that is present but empty still records a count of 0, whereas a NULL list writes
        // nothing at all.
        row.integer_always("Inside Networks.count", prg_list_size(intf->inside_networks));
        int32_t k = 0;
        for (const char *name : rtr_list_of<const char>(intf->inside_networks))
            row.text(rtr_attr_path("Inside Networks[%d].Nework Group Name", k++), name);
    }
    if (intf->subinterfaces) {
        // The nested table hangs off this interface's own row, so each level of subinterfaces is
        // stored inside its parent. The recursion ends at interfaces whose subinterfaces list is
        // NULL.
        rtr_attrs_compound sub(row.handle(), "Subinterface Information");
        if (sub.ok()) rtr_attrs_config_checkpoint_gateway_interfaces(intf->subinterfaces, sub.table());
    }
}

void rtr_attrs_config_checkpoint_gateway_interfaces(const PrgT_List *interfaces, EtsT_Obj_Handle table_h) noexcept {
    // Serves the top-level interface table and the subinterface tables alike. The caller opens the
    // table, checks it and keeps its compound alive during this call.
    rtr_attrs_rows_fill<const RtrT_CheckPoint_Gateway_Object_Interface>(table_h, interfaces, rtr_bad_row::skip,
                                                                        rtr_attrs_config_checkpoint_gateway_interface);
}

/* An "Object Group Configuration.Gateway" row. */
void rtr_attrs_config_checkpoint_gateway_object(const RtrT_CheckPoint_Gateway_Object *g, rtr_row &row) noexcept {
    row.text("Name", g->name);
    if (g->interfaces) {
        // intfs lives only inside this block, so the interface table is finished before the
        // remaining attributes are written to the same gateway row.
        rtr_attrs_compound intfs(row.handle(), "Gateway Configuration.Interface Information");
        if (intfs.ok()) rtr_attrs_config_checkpoint_gateway_interfaces(g->interfaces, intfs.table());
    }
    /* The gateway's own backup gateway, never a stand-in name: a gateway without one keeps the
     * model's empty value. */
    row.text("Gateway Configuration.VPN Domain", g->vpn_domain).text("Gateway Configuration.Backup Gateway", g->backup_gateway);
}

void rtr_attrs_config_checkpoint_gateway_objects(const PrgT_List *gateways, EtsT_Obj_Handle row_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_CheckPoint_Gateway_Object>(row_h, "Object Group Configuration.Gateway", gateways,
                                                                   rtr_bad_row::skip, rtr_attrs_config_checkpoint_gateway_object);
}

} // namespace

void rtr_attrs_config_checkpoint_implied_rule(const char *path, int32_t placement, EtsT_Obj_Handle row_h) noexcept {
    if (!path) return;
    // Here the caller supplies the whole attribute path, unlike the global properties, where it is
    // built from section and key. The placement names are the same: 2 gives "Before Last", and 4
    // has no name.
    rtr_row(row_h).symbol(path, rtr_checkpoint_rule_placement_name(placement));
}

void rtr_attrs_config_checkpoint_global_preferences(const RtrT_CheckPoint_Global_Preferences *prefs,
                                                    EtsT_Obj_Handle row_h) noexcept {
    FIN("rtr_attrs_config_checkpoint_global_preferences (prefs, row_h)");
    if (!prefs) return;
    // One row wrapper serves all the sections below. Each section depends only on its own pointer,
    // so a missing one does not hold back those after it.
    rtr_row row(row_h);
    if (const RtrT_CheckPoint_Implied_Rules *r = prefs->implied_rules) {
        // These values are placement codes, not flags: 1 means "First", not merely switched on, so
        // this section needs the name table overload.
        const rtr_cp_key keys[] = {{"VPN-1 & Firewall-1 control connections", r->control_connections},
                                   {"Remote Access control connections", r->remote_access_control},
                                   {"Outgoing Packets Originating From Gateway", r->gateway_outgoing},
                                   {"RIP", r->rip},
                                   {"Domain Name over UDP (Queries)", r->dns_udp},
                                   {"Domain Name over TCP (Zone Transfer)", r->dns_tcp},
                                   {"ICMP Requests", r->icmp_requests},
                                   {"CPRID connections (SmartUpdate)", r->cprid_connections},
                                   {"Dynamic address Modules DHCP traffic", r->dhcp_traffic}};
        rtr_cp_section(row, "Implied Rules", keys, rtr_checkpoint_rule_placement_name);
    }
    if (const RtrT_CheckPoint_Stateful_Inspection *s = prefs->stateful_inspection) {
        // Plain flags, for which 0 is a decision of its own: out_of_state_tcp at 0 writes "Drop",
        // and any other value writes "Accept".
        const rtr_cp_key keys[] = {{"Stateful UDP Replies", s->udp_replies},
                                   {"Stateful UDP Replies from any port", s->udp_replies_any_port},
                                   {"Stateful ICMP Replies", s->icmp_replies},
                                   {"Stateful ICMP Errors", s->icmp_errors},
                                   {"Stateful IP", s->stateful_ip},
                                   {"Out of State TCP", s->out_of_state_tcp},
                                   {"Out of State UDP", s->out_of_state_udp},
                                   {"Out of State ICMP", s->out_of_state_icmp}};
        rtr_cp_section(row, "Stateful Inspection", keys, "Accept", "Drop");
    }
    if (const RtrT_CheckPoint_NAT_Preferences *n = prefs->nat_preferences) {
        const rtr_cp_key keys[] = {{"Translate destination on client side", n->translate_dest_client_side},
                                   {"Allow bi-directional NAT", n->bidirectional_nat},
                                   {"Automatic ARP Configuration", n->automatic_arp}};
        rtr_cp_section(row, "NAT", keys, "Enabled", "Disabled");
    }
    if (const RtrT_CheckPoint_Log_Preference *l = prefs->log_preference) {
        rtr_cp_text(row, "Log and Alert", "Implied Rules", l->implied_rules_log);
        rtr_cp_text(row, "Log and Alert", "IP Options drop", l->ip_options_drop);
        rtr_cp_text(row, "Log and Alert", "Administrative notifications", l->admin_notifications);
        rtr_cp_text(row, "Log and Alert", "SLA violation", l->sla_violation);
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
        rtr_cp_section(row, "Product Options", keys, "Enabled", "Disabled");
    }
    if (const RtrT_CheckPoint_VPN_Preference *v = prefs->vpn_preference) {
        const rtr_cp_key keys[] = {{"Enable Backup Gateway", v->enable_backup_gateway},
                                   {"Enable Load Distribution for MEP", v->mep_load_distribution}};
        rtr_cp_section(row, "VPN", keys, "Enabled", "Disabled");
    }
    if (const RtrT_CheckPoint_VPN_Net_Preference *v = prefs->vpn_net_preference) {
        // The two settings sit in separate one-element arrays because their codes overlap and each
        // needs its own table: code 0 is "Accept All Connections" for the security policy but "No
        // NAT" for the NAT policy.
        const rtr_cp_key security[] = {{"Security Policy", v->security_policy}};
        const rtr_cp_key nat[] = {{"NAT Policy", v->nat_policy}};
        rtr_cp_section(row, "VPN Net", security, rtr_checkpoint_security_policy_name);
        rtr_cp_section(row, "VPN Net", nat, rtr_checkpoint_nat_policy_name);
        rtr_cp_text(row, "VPN Net", "Track Accepted Traffic", v->track_accepted);
        rtr_cp_text(row, "VPN Net", "Track Dropped Traffic", v->track_dropped);
    }
}

void rtr_attrs_config_checkpoint(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_checkpoint (rtr_desc, cache)");
    const RtrT_PIX_Instance *pix = rtr_desc ? rtr_desc->pix_ptr : nullptr;
    // Without a PIX instance there is nothing to write, and without the cache there is no row to
    // write to. The cache must already hold the firewall row's handle when this is called.
    if (!pix || !cache) return;
    const EtsT_Obj_Handle row = cache->firewall_row_h;
    if (pix->checkpoint_global_preferences)
        rtr_attrs_config_checkpoint_global_preferences(pix->checkpoint_global_preferences, row);
    if (pix->checkpoint_packet_filters) {
        // The packet filter function takes a row wrapper by reference, while the other three take
        // the bare handle, so a wrapper on the same row is made here.
        rtr_row filters(row);
        rtr_attrs_config_checkpoint_applied_packet_filters(pix->checkpoint_packet_filters, filters);
    }
    if (pix->checkpoint_vpn_communities) rtr_attrs_config_checkpoint_VPN_community(pix->checkpoint_vpn_communities, row);
    if (pix->checkpoint_gateway_objects) rtr_attrs_config_checkpoint_gateway_objects(pix->checkpoint_gateway_objects, row);
}
