/* The LDP VPN writers: interface and subinterface rows, Layer-2 FECs and VPLS profiles of the
 * node's "LDP Based" row 0. Each entry fetches "LDP Based" from the node and writes it back. */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_list.h"
#include "mpls/mpls_writer_parts.h"
#include "vos.h"
#include "vpn/rtr_ldp_vpn.h"
#include "vpn/vpn_writers.h"

namespace {

/* "LDP Based" of the node and its row 0; false when the node does not give it. */
bool ldp_based_get(EtsT_Obj_Handle node, rtr_handle_guard &ldp_based, EtsT_Obj_Handle *row0) noexcept {
    // On failure `row0` stays unset, so callers must return before using it. On success it is a
    // row of the table held by `ldp_based`, so the guard has to outlive its use.
    if (Ets_Obj_Attr_Get(node, "LDP Based", ldp_based.out()) != 1) return false;
    *row0 = rtr_attrs_row_at(ldp_based.get(), 0);
    return true;
}

/* The interface's encapsulation replaces the record's VC type. */
void vc_type_from_encapsulation(RtrT_Interface *intf) noexcept {
    // Without an encapsulation the VC type already in the record is kept. The caller must have
    // checked that `ldp_vpn_ptr` is set.
    if (!intf->encapsulation) return;
    // The record owns its VC type, so the old text is released before the pointer is overwritten.
    // The new one is a copy, which keeps the interface's own text separately owned.
    prg_mem_free(intf->ldp_vpn_ptr->vc_type);
    intf->ldp_vpn_ptr->vc_type = prg_string_copy(intf->encapsulation);
}

} // namespace

// Shared by the interface and subinterface writers below, which both make sure that `v` is not
// NULL; it is dereferenced here without a check.
void rtr_attrs_config_interface_ldp_vpn(const RtrT_LDP_VPN_Interface *v, EtsT_Obj_Handle row) noexcept {
    rtr_row r(row);
    r.text("Name", v->name).integer("VC ID", v->vc_id).text("VC Type", v->vc_type);
    // Remote peers are a list of plain address texts, so each one becomes a row with a single "IP
    // Address" cell.
    rtr_attrs_text_table_fill(row, "Remote Peers", v->remote_peers, "IP Address");
    r.integer("MTU", v->mtu)
        .text("Protect Interface", v->protect_interface)
        .text("Community", v->community)
        .integer("Bridge Domain ID", v->bridge_domain_id)
        .text("VFI Name", v->vfi_name);
    rtr_attrs_class_based_bw_attr_set(row, v->class_based_bw);
}

void rtr_attrs_config_ldp_vpn_peer(const RtrT_LDP_VPN_Peer *p, EtsT_Obj_Handle row) noexcept {
    // An L2 FEC may have no remote peer; its writer passes the pointer on as it is, and the row
    // then keeps its values.
    if (!p) return;
    /* Unset numbers and switches (-1) leave their cells: no statement gave them. A switch is
     * "Enabled" when 1, "Disabled" for any other value. */
    rtr_row r(row);
    r.text("IP Address", p->ip_address)
        .integer("VC ID", p->vc_id)
        .text("VC Type", p->vc_type)
        .integer("Group ID", p->group_id)
        .text("Transport LSP Name", p->transport_lsp_name);
    // The test for -1 is needed because enabled_disabled knows just two outcomes: an unset switch
    // would otherwise be written as "Disabled".
    if (p->alternate_lsp_acceptable != -1) r.enabled_disabled("Alternate LSP Acceptable", p->alternate_lsp_acceptable);
    if (p->no_switchback != -1) r.enabled_disabled("No Switchback", p->no_switchback);
}

void rtr_attrs_config_ldp_vpn_l2fec(const RtrT_LDP_VPN_L2FEC *f, EtsT_Obj_Handle row) noexcept {
    if (!f) return;
    rtr_row(row).integer("Customer ID", f->customer_id);
    rtr_attrs_text_table_fill(row, "VLAN IDs", f->vlan_ids, "VLAN ID/Range");
    rtr_handle_guard peer;
    // The peer sits in row 0 of a nested compound. That compound is fetched, filled and set back
    // into the FEC's row, and the guard releases the handle at the end of the function.
    if (Ets_Obj_Attr_Get(row, "Remote Peer Configuration", peer.out()) == 1) {
        rtr_attrs_config_ldp_vpn_peer(f->remote_peer, rtr_attrs_row_at(peer.get(), 0));
        rtr_row(row).table("Remote Peer Configuration", peer.get());
    }
    rtr_attrs_text_table_fill(row, "Port List", f->ports, "Name");
}

void rtr_attrs_config_ldp_vpn_customer_profile(const RtrT_LDP_VPN_Customer_Profile *p, EtsT_Obj_Handle row) noexcept {
    if (!p) return;
    rtr_row(row).text("Profile Name", p->name).integer("Customer ID", p->customer_id);
    rtr_attrs_text_table_fill(row, "VLAN IDs", p->vlan_ids, "VLAN ID/Range");
    // The same peer writer used for an L2 FEC's single peer serves here as the row function, once
    // per element of the list.
    rtr_attrs_sub_table_fill<const RtrT_LDP_VPN_Peer>(row, "Remote Peer Configurations", p->remote_peers, rtr_bad_row::skip,
                                                      rtr_attrs_config_ldp_vpn_peer);
    rtr_attrs_text_table_fill(row, "Port List", p->ports, "Name");
    rtr_row(row).integer("Site Range", p->site_range);
}

void rtr_attrs_config_ldp_vpn(RtrT_LDP_VPN *v, EtsT_Obj_Handle node) noexcept {
    FIN("rtr_attrs_config_ldp_vpn (ldp_vpn_ptr, node)");
    if (!v) return;
    rtr_handle_guard ldp_based;
    EtsT_Obj_Handle row0;
    // From here on the work is done on the fetched "LDP Based", so a node without it is left
    // unchanged.
    if (!ldp_based_get(node, ldp_based, &row0)) return;
    rtr_attrs_sub_table_fill<const RtrT_LDP_VPN_L2FEC>(row0, "Layer-2 FECs", v->l2fecs, rtr_bad_row::skip,
                                                       rtr_attrs_config_ldp_vpn_l2fec);
    rtr_attrs_sub_table_fill<const RtrT_LDP_VPN_Customer_Profile>(row0, "VPLS Profiles", v->customer_profiles, rtr_bad_row::skip,
                                                                  rtr_attrs_config_ldp_vpn_customer_profile);
    // This comes last because both tables are filled inside row 0 of the fetched handle; setting
    // it back earlier would miss what is written afterwards.
    rtr_row(node).table("LDP Based", ldp_based.get());
}

void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *intf, EtsT_Obj_Handle node) noexcept {
    if (!intf || !intf->ldp_vpn_ptr) return;
    rtr_handle_guard ldp_based, info;
    EtsT_Obj_Handle row0;
    if (!ldp_based_get(node, ldp_based, &row0)) return;
    // Leaving here skips both write-backs and the change of VC type, so node and record stay as
    // they were.
    if (Ets_Obj_Attr_Get(row0, "Interface Information", info.out()) != 1) return;
    // A row is appended on each call without looking for an existing one of the same name.
    const EtsT_Obj_Handle row = rtr_attrs_row_append(info.get());
    // This must run before the row is written, since the "VC Type" cell is taken from the record
    // it updates.
    vc_type_from_encapsulation(intf);
    rtr_attrs_config_interface_ldp_vpn(intf->ldp_vpn_ptr, row);
    // The write-back goes from the inside out: the interface table into row 0 first, then "LDP
    // Based" into the node.
    rtr_row(row0).table("Interface Information", info.get());
    rtr_row(node).table("LDP Based", ldp_based.get());
}

void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *sub, EtsT_Obj_Handle node) noexcept {
    if (!sub || !sub->ldp_vpn_ptr) return;
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(sub);
    // A subinterface is written beneath its parent's row, so without a parent there is no place
    // for it.
    if (!parent) return;
    rtr_handle_guard ldp_based, info;
    EtsT_Obj_Handle row0;
    if (!ldp_based_get(node, ldp_based, &row0)) return;
    if (Ets_Obj_Attr_Get(row0, "Interface Information", info.out()) != 1) return;
    const char *parent_name = Rtr_Interface_Name_Get(parent);
    // The parent is looked up by name, and a negative result means that it has no row yet.
    const int32_t at = rtr_attrs_intf_name_match_row_num_get(info.get(), parent_name);
    EtsT_Obj_Handle parent_row;
    if (at >= 0) {
        parent_row = rtr_attrs_row_at(info.get(), at);
    } else {
        // A new parent row gets just its name. The next subinterface of the same parent then finds
        // this row by that name and shares it.
        parent_row = rtr_attrs_row_append(info.get());
        rtr_row(parent_row).text("Name", parent_name);
    }
    rtr_handle_guard subs;
    // The record's VC type is replaced only if the parent row yields its subinterface table.
    if (Ets_Obj_Attr_Get(parent_row, "Subinterface Information", subs.out()) == 1) {
        const EtsT_Obj_Handle row = rtr_attrs_row_append(subs.get());
        vc_type_from_encapsulation(sub);
        rtr_attrs_config_interface_ldp_vpn(sub->ldp_vpn_ptr, row);
        rtr_row(parent_row).table("Subinterface Information", subs.get());
    }
    // These two steps run even when the subinterface table was not obtained, so a parent row
    // appended above is still kept. The order is again inner table first, node last.
    rtr_row(row0).table("Interface Information", info.get());
    rtr_row(node).table("LDP Based", ldp_based.get());
}
