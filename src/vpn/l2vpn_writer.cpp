/* The layer-2 VPN writers: pseudowire classes into "Pseudowire Classes", VFIs into the VPLS
 * profiles of "LDP Based", L2TP classes into "L2TP Control Channel Parameters", cross-connect
 * groups into "Cross Connect Groups" and the cross-connect record under "Cross-Connects
 * Parameters [0]". */
#include <cstdio>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "core/rtr_string.h"
#include "vos.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/vpn_writers.h"

namespace {

/* The symbol for a -1 / 1 / other switch: nothing, `on`, `off`. */
void tri_state(EtsT_Obj_Handle row, const char *column, int32_t value, const char *on, const char *off) noexcept {
    if (value == -1) return;
    Ets_Obj_Attr_Symbol_Set(row, column, value == 1 ? on : off);
}

void pwire_class_row(EtsT_Obj_Handle r, const RtrT_Pwire_Class *c) noexcept {
    rtr_row row(r);
    row.text("Name", c->name);
    const char *encapsulation = "Not Configured";
    if (c->encapsulation && prg_string_order_case_insensitive(c->encapsulation, "mpls") == 0) encapsulation = "MPLS";
    else if (c->encapsulation && prg_string_order_case_insensitive(c->encapsulation, "l2tpv3") == 0) encapsulation = "L2TPv3";
    Ets_Obj_Attr_Symbol_Set(r, "Encapsulation", encapsulation);
    Ets_Obj_Attr_Symbol_Set(r, "Path MTU Discovery", c->path_mtu_discovery ? "enabled" : "disabled");
    if (c->tos == -1) Ets_Obj_Attr_Symbol_Set(r, "Type of Service (TOS)", "Inherited");
    else Ets_Obj_Attr_Set(r, "Type of Service (TOS)", c->tos);
    Ets_Obj_Attr_Symbol_Set(r, "DF Bit", c->df_bit ? "enabled" : "disabled");
    if (c->ttl == 255) Ets_Obj_Attr_Symbol_Set(r, "Time-to-Live (TTL)", "Default");
    else if (c->ttl == -1) Ets_Obj_Attr_Symbol_Set(r, "Time-to-Live (TTL)", "Inherited");
    else Ets_Obj_Attr_Set(r, "Time-to-Live (TTL)", c->ttl);
    static const char *const kSequencing[] = {"None", "Transmit", "Receive", "Both"};
    row.symbol_of("Sequencing", c->sequencing, 0, kSequencing);
    Ets_Obj_Attr_Symbol_Set(r, "Fallback", c->fallback_disabled ? "Disabled" : "Enabled");
    if (c->preferred_interface) Ets_Obj_Attr_Set(r, "Preferred Interface", c->preferred_interface);
    else if (c->preferred_peer_1) Ets_Obj_Attr_Set(r, "Preferred Peer", c->preferred_peer_1);
    else if (c->preferred_peer_2) Ets_Obj_Attr_Set(r, "Preferred Peer", c->preferred_peer_2);
}

void xc_neighbor_row(const RtrT_L2VPN_Cross_Connect_Neighbor *n, EtsT_Obj_Handle r) noexcept {
    rtr_row row(r);
    row.text("Neighbor Address", n->address).text("Pseudowire Class", n->pw_class);
    if (n->manual_session) {
        const char *const p = "L2TPv3 Manual Session Parameters [0].";
        const struct {
            const char *column;
            int32_t value;
        } cells[] = {{"Local Session ID", n->local_session_id},          {"Remote Session ID", n->remote_session_id},
                     {"Cookie Local Size (Low)", n->cookie_local_low},   {"Cookie Local Size (High)", n->cookie_local_high},
                     {"Cookie Remote Size (Low)", n->cookie_remote_low}, {"Cookie Remote Size (High)", n->cookie_remote_high}};
        /* -1 is a value the session does not set (a cookie of one size has no high half). */
        for (const auto &c : cells) row.integer(rtr_attr_path("%s%s", p, c.column), c.value);
        row.text(rtr_attr_path("%sHello (L2TP Class Name)", p), n->hello_l2tp_class);
    } else {
        Ets_Obj_Attr_Symbol_Set(r, "L2TPv3 Manual Session Parameters", "None");
    }
    row.integer("Pseudowire ID", n->pw_id)
        .integer("Pseudowire Static Label.Local Label", n->local_label)
        .integer("Pseudowire Static Label.Remote Label", n->remote_label);
    tri_state(r, "Control Word", n->control_word, "Enabled", "Disabled");
    tri_state(r, "VCCV", n->vccv, "Enabled", "Disabled");
    tri_state(r, "Transport Mode", n->transport_mode, "VLAN Tagged Mode", "Ethernet Port Mode");
}

} // namespace

void Rtr_Pwire_Class_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Pwire_Class_Attr_Set (lptr, obj_handle)");
    if (!lptr || Ets_Obj_Attr_Exists(obj_handle, "Pseudowire Classes") != 1) return;
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(obj_handle, "Pseudowire Classes", table.out());
    const int32_t n = prg_list_size(lptr);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *c = static_cast<const RtrT_Pwire_Class *>(prg_list_access(lptr, i));
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
        if (c && !Ets_Obj_Invalid(row)) pwire_class_row(row, c);
    }
    Ets_Obj_Attr_Set(obj_handle, "Pseudowire Classes", table.get());
}

void Rtr_Vfi_Neighbor_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    /* An unset neighbour list counts as empty. */
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(obj_handle, "Remote Peer Configurations", table.out());
    const int32_t n = prg_list_size(lptr);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *nb = static_cast<const RtrT_Vfi_Neighbor *>(prg_list_access(lptr, j));
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), j);
        if (!nb || Ets_Obj_Invalid(r)) continue;
        rtr_row row(r);
        row.text("IP Address", nb->address);
        if (nb->encapsulation_mpls) row.symbol("Encapsulation", "MPLS");
        else row.text("Encapsulation", nb->encapsulation);
        Ets_Obj_Attr_Symbol_Set(r, "Split Horizon", nb->split_horizon_disabled ? "Disabled" : "Enabled");
    }
    Ets_Obj_Attr_Set(obj_handle, "Remote Peer Configurations", table.get());
}

void Rtr_Vfi_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Vfi_Attr_Set (lptr, obj_handle)");
    if (!lptr || Ets_Obj_Attr_Exists(obj_handle, "LDP Based") != 1) return;
    char path[128];
    std::snprintf(path, sizeof path, "%s.VPLS Profiles", "LDP Based");
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(obj_handle, path, table.out());
    /* The VFIs go after the profiles the LDP VPN writer wrote earlier in the pass; an empty VFI
     * list leaves those rows as they are. */
    const int32_t n = prg_list_size(lptr);
    if (n <= 0) return;
    int32_t first = 0;
    if (Ets_Obj_Attr_Get(table.get(), "count", &first) != 1 || first < 0) first = 0;
    Ets_Obj_Attr_Set(table.get(), "count", first + n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *v = static_cast<const RtrT_Vfi *>(prg_list_access(lptr, i));
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), first + i);
        if (!v || Ets_Obj_Invalid(r)) continue;
        rtr_row row(r);
        row.text("Profile Name", v->name);
        /* VLAN and bridge-domain numbers start at 1: 0 or -1 means none was configured. */
        if (v->vlan_id > 0) row.integer_always("VLAN IDs.count", 1).number_text("VLAN IDs [0].VLAN ID/Range", v->vlan_id);
        row.integer_in("Bridge Domain ID", v->bridge_domain_id, 1);
        Rtr_Vfi_Neighbor_Attr_Set(v->neighbors, r);
    }
    Ets_Obj_Attr_Set(obj_handle, path, table.get());
}

void RtrT_L2TP_Control_Channel_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("RtrT_L2TP_Control_Channel_Attr_Set (lptr, obj_handle)");
    if (!lptr) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(obj_handle, "L2TP Control Channel Parameters", table.out()) == 0) return;
    const int32_t n = prg_list_size(lptr);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *c = static_cast<const RtrT_L2TP_Control_Channel *>(prg_list_access(lptr, i));
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), i);
        if (!c || Ets_Obj_Invalid(r)) continue;
        rtr_row row(r);
        row.text("L2TP Class Name", c->class_name);
        Ets_Obj_Attr_Set(r, "Receive Window Size", c->receive_window_size);
        if (c->retransmit) {
            Ets_Obj_Attr_Set(r, "Retransmit.count", 1);
            Ets_Obj_Attr_Set(r, "Retransmit [0].Initial Retries", c->retransmit_initial_retries);
            Ets_Obj_Attr_Set(r, "Retransmit [0].Retries", c->retransmit_retries);
            Ets_Obj_Attr_Set(r, "Retransmit [0].Timeout Min", c->retransmit_timeout_min);
            Ets_Obj_Attr_Set(r, "Retransmit [0].Timeout Max", c->retransmit_timeout_max);
        } else {
            Ets_Obj_Attr_Symbol_Set(r, "Retransmit", "None");
        }
        Ets_Obj_Attr_Set(r, "Timeout", c->timeout);
        if (c->authentication) {
            Ets_Obj_Attr_Set(r, "Authentication.count", 1);
            row.text("Authentication [0].Host Name", c->host_name);
            Ets_Obj_Attr_Set(r, "Authentication [0].Hidden", c->hidden);
            Ets_Obj_Attr_Set(r, "Authentication [0].Encryption Type", c->encryption_type);
            row.text("Authentication [0].Password", c->password);
        } else {
            Ets_Obj_Attr_Symbol_Set(r, "Authentication", "None");
        }
        Ets_Obj_Attr_Set(r, "Hello Interval", c->hello_interval);
    }
    Ets_Obj_Attr_Set(obj_handle, "L2TP Control Channel Parameters", table.get());
}

void Rtr_Cross_Connect_Groups_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Cross_Connect_Groups_Attr_Set (lptr, obj_handle)");
    if (!lptr) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(obj_handle, "Cross Connect Groups", table.out()) == 0) return;
    const int32_t n = prg_list_size(lptr);
    if (n == 0) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *g = static_cast<const RtrT_VPN_Cross_Connect_Group *>(prg_list_access(lptr, i));
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
        if (!g || Ets_Obj_Invalid(row)) continue;
        rtr_row(row).text("Cross Connect Group Name", g->name);
        rtr_attrs_sub_table_fill<const RtrT_L2VPN_Cross_Connect>(
            row, "Cross Connects", g->cross_connects, rtr_bad_row::skip,
            [](const RtrT_L2VPN_Cross_Connect *xc, EtsT_Obj_Handle r) {
                rtr_row(r).text("Cross Connect Name", xc->name);
                rtr_attrs_sub_table_fill<const char>(
                    r, "Interfaces", xc->interfaces, rtr_bad_row::skip,
                    [](const char *name, EtsT_Obj_Handle ir) { Ets_Obj_Attr_Set(ir, "Interface Name", name); },
                    rtr_empty_list::clear);
                rtr_attrs_sub_table_fill<const RtrT_L2VPN_Cross_Connect_Neighbor>(
                    r, "Neighbors", xc->neighbors, rtr_bad_row::skip, xc_neighbor_row, rtr_empty_list::clear);
            },
            rtr_empty_list::clear);
    }
    Ets_Obj_Attr_Set(obj_handle, "Cross Connect Groups", table.get());
}

void rtr_attrs_cc(RtrT_CC *cc_ptr, EtsT_Obj_Handle node) noexcept {
    FIN("rtr_attrs_cc (cc_ptr, rtr_obj_h)");
    if (!cc_ptr) return;
    const char *const base = "Cross-Connects Parameters [0]";
    /* The host is handed each text as it stands; an unset one clears the cell. */
    if (cc_ptr->l2switch_ccs) {
        Ets_Obj_Attr_Set(node, rtr_attr_path("%s.Layer 2 Switching.count", base), prg_list_size(cc_ptr->l2switch_ccs));
        int32_t i = 0;
        for (const RtrT_L2Switch_CC *e : rtr_list_of<const RtrT_L2Switch_CC>(cc_ptr->l2switch_ccs)) {
            if (e) {
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.Layer 2 Switching [%d].Connection Name", base, i), e->name);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.Layer 2 Switching [%d].Interface 1", base, i), e->interface_1);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.Layer 2 Switching [%d].Interface 2", base, i), e->interface_2);
            }
            ++i;
        }
    }
    if (cc_ptr->lsp_tunnel_ccs) {
        Ets_Obj_Attr_Set(node, rtr_attr_path("%s.MPLS LSP Tunnel.count", base), prg_list_size(cc_ptr->lsp_tunnel_ccs));
        int32_t i = 0;
        for (const RtrT_LSP_Tunnel_CC *e : rtr_list_of<const RtrT_LSP_Tunnel_CC>(cc_ptr->lsp_tunnel_ccs)) {
            if (e) {
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.MPLS LSP Tunnel [%d].Connection Name", base, i), e->name);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.MPLS LSP Tunnel [%d].Interface Name", base, i), e->interface_name);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.MPLS LSP Tunnel [%d].Receive LSP", base, i), e->receive_lsp);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.MPLS LSP Tunnel [%d].Transmit LSP", base, i), e->transmit_lsp);
            }
            ++i;
        }
    }
    if (cc_ptr->lsp_stitch_ccs) {
        Ets_Obj_Attr_Set(node, rtr_attr_path("%s.LSP Stitching.count", base), prg_list_size(cc_ptr->lsp_stitch_ccs));
        int32_t i = 0;
        for (const RtrT_LSP_Stitch_CC *e : rtr_list_of<const RtrT_LSP_Stitch_CC>(cc_ptr->lsp_stitch_ccs)) {
            if (e) {
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.LSP Stitching [%d].Connection Name", base, i), e->name);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.LSP Stitching [%d].Receive LSP", base, i), e->receive_lsp);
                Ets_Obj_Attr_Set(node, rtr_attr_path("%s.LSP Stitching [%d].Transmit LSP", base, i), e->transmit_lsp);
            }
            ++i;
        }
    }
}
