/* Firewall (PIX), NetScreen, NAT and BGP L2VPN/VPLS interface rows: each physical interface with
 * the feature's settings gets a row appended to the feature's "Interface Information"; the row
 * writers are shared with subinterfaces, tunnels and loopbacks.
 * PIX rows carry the alias, zone, security level, anti-spoof check, fragment settings, outbound
 * filters and inside networks of the interface's PIX settings. NetScreen rows carry the name, the
 * security zone and the policy-based-routing policy of the NetScreen settings.
 * NAT rows carry the side and the names of the interface's translations. */
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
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

/* "<table>.count" and "<table> [%d].Name" from a list whose entries begin with their name
 * text (translations, dual translations); nothing without a list, count 0 for an empty one. */
void rtr_attrs_config_interface_nat_names(EtsT_Obj_Handle row, const char *table, const PrgT_List *lptr) noexcept {
    if (!lptr) return;
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.count", table), prg_list_size(lptr));
    int32_t i = 0;
    for (const char *const *entry : rtr_list_of<const char *const>(lptr)) {
        if (entry && *entry) Ets_Obj_Attr_Set(row, rtr_attr_path("%s [%d].Name", table, i), *entry);
        ++i;
    }
}

/* Fragment settings, outbound filters and inside networks of a PIX row. The fragment timeout
 * lives in row 0 of the row's "Fragment Packets" (fetched, set back and released); every other
 * value is set by its dotted path. */
void rtr_attrs_config_interface_pix_lists(EtsT_Obj_Handle row, const RtrT_PIX_Interface *pix) noexcept {
    if (const RtrT_PIX_Interface_Frag_Settings *frag = pix->frag_settings) {
        Ets_Obj_Attr_Set(row, "Fragment Packets.Maximum Fragments Per Packet", frag->max_fragments);
        Ets_Obj_Attr_Set(row, "Fragment Packets.Database Size", frag->database_size);
        rtr_handle_guard table;
        if (Ets_Obj_Attr_Get(row, "Fragment Packets", table.out()) == 1 && !Ets_Obj_Invalid(table.get())) {
            EtsT_Obj_Handle first = Ets_Topo_Child_Get(nullptr, table.get(), 31, 0);
            Ets_Obj_Attr_Set(first, "Timeout ", frag->timeout);
            Ets_Obj_Attr_Set(row, "Fragment Packets", table.get());
        }
    }
    if (const PrgT_List *filters = pix->filters) {
        const int32_t n = prg_list_size(filters);
        Ets_Obj_Attr_Set(row, "Filter Parameters.count", n);
        for (int32_t i = 0; i < n; ++i) {
            const auto *f = rtr_list_at<const RtrT_PIX_Interface_Filter>(filters, i);
            if (!f) continue;
            Ets_Obj_Attr_Set(row, rtr_attr_path("Filter Parameters [%d].Outbound List ID", i), f->list_id);
            if (f->dest) Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("Filter Parameters [%d].Type", i), "Outgoing Destination");
        }
    }
    if (const PrgT_List *inside = pix->inside_networks) {
        const int32_t n = prg_list_size(inside);
        Ets_Obj_Attr_Set(row, "Inside Networks.count", n);
        for (int32_t i = 0; i < n; ++i)
            if (const auto *name = rtr_list_at<const char>(inside, i))
                Ets_Obj_Attr_Set(row, rtr_attr_path("Inside Networks [%d].Network Group Name", i), name);
    }
}

} // namespace

void rtr_run_intf_config_interface_pix(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_pix (row, intf_ptr)");
    const RtrT_PIX_Interface *pix = intf_ptr ? intf_ptr->pix_ptr : nullptr;
    if (!pix) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    if (intf_ptr->firewall_intf_name) Ets_Obj_Attr_Set(row, "Alias", intf_ptr->firewall_intf_name);
    if (intf_ptr->security_zone) Ets_Obj_Attr_Set(row, "Security Zone", intf_ptr->security_zone);
    rtr_row(row).integer("Security Level", pix->security_level);
    if (pix->anti_spoof) Ets_Obj_Attr_Symbol_Set(row, "Anti-Spoof Check", "Enabled");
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
    Ets_Obj_Attr_Symbol_Set(row, "Status", status);
    rtr_attrs_config_interface_nat_names(row, "Translations", intf_ptr->nat_ptr->xlate_list);
    rtr_attrs_config_interface_nat_names(row, "Dual Translations", intf_ptr->nat_ptr->dual_xlate_list);
}

void rtr_run_intf_config_interface_BGP_L2VPN_VPLS(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_BGP_L2VPN_VPLS (row, intf_ptr)");
    const Rtr_Interface_BGP_L2VPN_VPLS_Interface *v = intf_ptr ? intf_ptr->bgp_vpls_ptr : nullptr;
    if (!v) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    if (intf_ptr->vrf_name) Ets_Obj_Attr_Set(row, "Instance Name", intf_ptr->vrf_name);
    if (v->status == 0) Ets_Obj_Attr_Symbol_Set(row, "Status", "Disabled");
    if (v->site_name_str) Ets_Obj_Attr_Set(row, "Site Name", v->site_name_str);
    rtr_row(row).integer("Remote Site ID", v->remote_site_id);
    if (intf_ptr->encapsulation) Ets_Obj_Attr_Set(row, "Encapsulation Type", intf_ptr->encapsulation);
    if (v->receive_filter_str) Ets_Obj_Attr_Set(row, "Packet Filter.Receive Filter", v->receive_filter_str);
    if (v->send_filter_str) Ets_Obj_Attr_Set(row, "Packet Filter.Send Filter", v->send_filter_str);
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
    EtsT_Obj_Handle nhtb;
    if (Ets_Obj_Attr_Get(row, "NHTB Table", &nhtb) != 1) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NSCR_NO_NHTB);
        return;
    }
    const int32_t n = prg_list_size(bindings);
    Ets_Obj_Attr_Set(nhtb, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *e = rtr_list_at<const RtrT_Nscr_NHTB_Entry>(bindings, i);
        EtsT_Obj_Handle b;
        Ets_Topo_Child_Get(&b, nhtb, ETSC_OBJTYPE_ROW, i);
        if (!e || Ets_Obj_Invalid(b)) continue;
        if (e->peer_address) Ets_Obj_Attr_Set(b, "Remote Peer IP Address", e->peer_address);
        if (e->vpn_tunnel) Ets_Obj_Attr_Set(b, "VPN Tunnel", e->vpn_tunnel);
    }
    Ets_Obj_Attr_Set(row, "NHTB Table", nhtb);
    rtr_attrs_safe_Ets_Obj_Destroy(nhtb);
}
