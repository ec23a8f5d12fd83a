/* Firewall (PIX), NetScreen, NAT and BGP L2VPN/VPLS interface rows: each physical interface with
 * the feature's settings gets a row appended to the feature's "Interface Information"; the row
 * writers are shared with subinterfaces, tunnels and loopbacks.
 * PIX rows carry the alias, zone, security level, anti-spoof check, fragment settings, outbound
 * filters and inside networks of the interface's PIX settings. NetScreen rows carry the name, the
 * security zone and the policy-based-routing policy of the NetScreen settings.
 * NAT rows carry the side and the names of the interface's translations. */
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "run/intf_kind_writers.h"
#include "run/intf_writers.h"
#include "security/rtr_security_records.h"
#include "vos.h"

namespace {

void rtr_attrs_append_and_write(EtsT_Obj_Handle table_h, RtrT_Interface *intf,
                                void (*writer)(EtsT_Obj_Handle, RtrT_Interface *) noexcept) noexcept {
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (!Ets_Obj_Invalid(row)) writer(row, intf);
}

/* Table `table` of a row: a "Name" row per entry of a list whose entries begin with their name
 * text (translations, dual translations); nothing without a list, count 0 for an empty one. */
void rtr_attrs_config_interface_nat_names(EtsT_Obj_Handle row, const char *table, const PrgT_List *lptr) noexcept {
    rtr_attrs_sub_table_fill<const char *const>(
        row, table, lptr, rtr_bad_row::skip, [](const char *const *entry, rtr_row &r) { r.text("Name", *entry); },
        rtr_empty_list::clear);
}

/* Fragment settings, outbound filters and inside networks of a PIX row. The fragment timeout
 * lives in row 0 of the row's "Fragment Packets"; a list given writes its table, counted 0 when
 * it is empty. */
void rtr_attrs_config_interface_pix_lists(EtsT_Obj_Handle row, const RtrT_PIX_Interface *pix) noexcept {
    if (const RtrT_PIX_Interface_Frag_Settings *frag = pix->frag_settings) {
        rtr_row(row)
            .integer_always("Fragment Packets.Maximum Fragments Per Packet", frag->max_fragments)
            .integer_always("Fragment Packets.Database Size", frag->database_size);
        rtr_attrs_compound_row(row, "Fragment Packets",
                               [frag](rtr_row &first) { first.integer_always("Timeout ", frag->timeout); });
    }
    rtr_attrs_sub_table_fill<const RtrT_PIX_Interface_Filter>(
        row, "Filter Parameters", pix->filters, rtr_bad_row::skip,
        [](const RtrT_PIX_Interface_Filter *f, rtr_row &r) {
            r.integer_always("Outbound List ID", f->list_id);
            if (f->dest) r.symbol("Type", "Outgoing Destination");
        },
        rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<const char>(
        row, "Inside Networks", pix->inside_networks, rtr_bad_row::skip,
        [](const char *name, rtr_row &r) { r.text("Network Group Name", name); }, rtr_empty_list::clear);
}

} // namespace

void rtr_run_intf_config_interface_pix(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_pix (row, intf_ptr)");
    const RtrT_PIX_Interface *pix = intf_ptr ? intf_ptr->pix_ptr : nullptr;
    if (!pix) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_row(row)
        .text("Alias", intf_ptr->firewall_intf_name)
        .text("Security Zone", intf_ptr->security_zone)
        .integer("Security Level", pix->security_level)
        .enabled_if("Anti-Spoof Check", pix->anti_spoof != 0);
    rtr_attrs_config_interface_pix_lists(row, pix);
}

void rtr_run_intf_config_interface_netscreen(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_netscreen (row, intf_ptr)");
    if (!intf_ptr || !intf_ptr->nscr_ptr) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    const RtrT_Interface_Nscr *nscr = intf_ptr->nscr_ptr;
    rtr_row(row).text("Security Zone", nscr->security_zone).optional_text("Policy Based Routing", nscr->pbr_policy);
}

void rtr_run_intf_config_interface_nat(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_nat (row, intf_ptr)");
    if (!intf_ptr || !intf_ptr->nat_ptr) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    const char *alias = intf_ptr->firewall_intf_name;
    const char *status = "N/A";
    if (!intf_ptr->pix_ptr && alias) {
        if (std::strcmp(alias, "inside") == 0) status = "Inside";
        else if (std::strcmp(alias, "outside") == 0) status = "Outside";
    }
    rtr_row(row).symbol("Status", status);
    rtr_attrs_config_interface_nat_names(row, "Translations", intf_ptr->nat_ptr->xlate_list);
    rtr_attrs_config_interface_nat_names(row, "Dual Translations", intf_ptr->nat_ptr->dual_xlate_list);
}

void rtr_run_intf_config_interface_BGP_L2VPN_VPLS(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_BGP_L2VPN_VPLS (row, intf_ptr)");
    const Rtr_Interface_BGP_L2VPN_VPLS_Interface *v = intf_ptr ? intf_ptr->bgp_vpls_ptr : nullptr;
    if (!v) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_row r(row);
    r.text("Instance Name", intf_ptr->vrf_name);
    if (v->status == 0) r.symbol("Status", "Disabled");
    r.text("Site Name", v->site_name_str)
        .integer("Remote Site ID", v->remote_site_id)
        .text("Encapsulation Type", intf_ptr->encapsulation)
        .text("Packet Filter.Receive Filter", v->receive_filter_str)
        .text("Packet Filter.Send Filter", v->send_filter_str);
}

void rtr_run_intf_config_physical_interface_pix(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    if (cache) rtr_attrs_append_and_write(cache->firewall_intf_info_h, intf_ptr, rtr_run_intf_config_interface_pix);
}
void rtr_run_intf_config_physical_interface_netscreen(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    if (cache) rtr_attrs_append_and_write(cache->nscr_intf_info_h, intf_ptr, rtr_run_intf_config_interface_netscreen);
}
void rtr_run_intf_config_physical_interface_nat(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    if (cache) rtr_attrs_append_and_write(cache->nat_intf_info_h, intf_ptr, rtr_run_intf_config_interface_nat);
}
void rtr_run_intf_config_physical_interface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    if (cache) rtr_attrs_append_and_write(cache->bgp_based_intf_info_h, intf_ptr, rtr_run_intf_config_interface_BGP_L2VPN_VPLS);
}
void rtr_run_intf_config_logical_interface_pix(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept {
    if (intf_ptr && intf_ptr->pix_ptr) rtr_attrs_append_and_write(table_h, intf_ptr, rtr_run_intf_config_interface_pix);
}
/* A tunnel's NetScreen row ("Netscreen Parameters.Global Configurations.Tunnel Interfaces"): the
 * columns of an interface row, then its next-hop tunnel bindings as rows of "NHTB Table"
 * ("Remote Peer IP Address", "VPN Tunnel"), where the row has that table. */
void rtr_run_intf_config_logical_interface_netscreen(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept {
    if (!intf_ptr || !intf_ptr->nscr_ptr) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (Ets_Obj_Invalid(row)) return;
    rtr_run_intf_config_interface_netscreen(row, intf_ptr);
    const PrgT_List *bindings = intf_ptr->nscr_ptr->nhtb_entries;
    if (prg_list_size(bindings) == 0 || Ets_Obj_Attr_Exists(row, "NHTB Table") != 1) return;
    rtr_attrs_compound nhtb(row, "NHTB Table");
    if (!nhtb.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_NHTB);
        return;
    }
    rtr_attrs_rows_fill<const RtrT_Nscr_NHTB_Entry>(
        nhtb.table(), bindings, rtr_bad_row::skip, [](const RtrT_Nscr_NHTB_Entry *e, rtr_row &b) {
            b.text("Remote Peer IP Address", e->peer_address).text("VPN Tunnel", e->vpn_tunnel);
        });
}
