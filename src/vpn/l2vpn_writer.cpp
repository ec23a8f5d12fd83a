/* The layer-2 VPN writers: pseudowire classes into "Pseudowire Classes", VFIs into the VPLS
 * profiles of "LDP Based", L2TP classes into "L2TP Control Channel Parameters", cross-connect
 * groups into "Cross Connect Groups" and the cross-connect record under "Cross-Connects
 * Parameters [0]". */
#include <utility>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "core/rtr_string.h"
#include "vos.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/vpn_writers.h"

namespace {

/* The symbol of a -1 / 1 / other switch: NULL (the cell left), `on`, `off`. */
const char *tri_state(int32_t value, const char *on, const char *off) noexcept {
    // Only exactly 1 selects `on`; 0, 2 or any other value than -1 falls to `off`. The NULL result
    // depends on the row's symbol setter leaving the cell alone.
    return value == -1 ? nullptr : value == 1 ? on : off;
}

/* A "Pseudowire Classes" row. */
void pwire_class_row(const RtrT_Pwire_Class *c, rtr_row &row) noexcept {
    row.text("Name", c->name);
    // This default stands both for a class without an encapsulation text and for a text that
    // matches neither name below.
    const char *encapsulation = "Not Configured";
    // The NULL test must come before the comparison. A result of 0 means equal without regard to
    // case, so "mpls" and "Mpls" both give "MPLS".
    if (c->encapsulation && prg_string_order_case_insensitive(c->encapsulation, "mpls") == 0) encapsulation = "MPLS";
    else if (c->encapsulation && prg_string_order_case_insensitive(c->encapsulation, "l2tpv3") == 0) encapsulation = "L2TPv3";
    row.symbol("Encapsulation", encapsulation)
        .symbol("Path MTU Discovery", c->path_mtu_discovery ? "enabled" : "disabled")
        .integer_or_symbol("Type of Service (TOS)", c->tos, -1, "Inherited")
        .symbol("DF Bit", c->df_bit ? "enabled" : "disabled");
    // Two values of the TTL are shown as words: 255 becomes "Default" and -1 becomes "Inherited".
    // Another value, such as 64, is written as a number.
    if (c->ttl == 255) row.symbol("Time-to-Live (TTL)", "Default");
    else row.integer_or_symbol("Time-to-Live (TTL)", c->ttl, -1, "Inherited");
    // The position in this array is the sequencing code counted from 0, so 2 gives "Receive".
    // Reordering the entries would change what existing records are written as.
    static const char *const kSequencing[] = {"None", "Transmit", "Receive", "Both"};
    // The fallback flag is stored inverted: a zero `fallback_disabled` is written as "Enabled".
    row.symbol_of("Sequencing", c->sequencing, 0, kSequencing).symbol("Fallback", c->fallback_disabled ? "Disabled" : "Enabled");
    // Just one of the two cells is written, and the interface wins over a peer. Among the peers
    // the first has priority, and the second is used when the first is NULL.
    if (c->preferred_interface) row.text("Preferred Interface", c->preferred_interface);
    else row.text("Preferred Peer", c->preferred_peer_1 ? c->preferred_peer_1 : c->preferred_peer_2);
}

/* A "Remote Peer Configurations" row. */
void vfi_neighbor_row(const RtrT_Vfi_Neighbor *nb, rtr_row &row) noexcept {
    row.text("IP Address", nb->address);
    // The flag decides before the text does: when it is set, the neighbour's own encapsulation
    // text is ignored and "MPLS" is written.
    if (nb->encapsulation_mpls) row.symbol("Encapsulation", "MPLS");
    else row.text("Encapsulation", nb->encapsulation);
    // Another inverted flag: split horizon counts as enabled until the record says it is disabled.
    row.symbol("Split Horizon", nb->split_horizon_disabled ? "Disabled" : "Enabled");
}

/* An "L2TP Control Channel Parameters" row. */
void l2tp_class_row(const RtrT_L2TP_Control_Channel *c, rtr_row &row) noexcept {
    row.text("L2TP Class Name", c->class_name).integer_always("Receive Window Size", c->receive_window_size);
    // "Retransmit" takes two forms: a nested table with one row, or the plain symbol "None". The
    // count is set to 1 first, because the cells after it address row [0] of that table.
    if (c->retransmit) {
        row.integer_always("Retransmit.count", 1)
            .integer_always("Retransmit [0].Initial Retries", c->retransmit_initial_retries)
            .integer_always("Retransmit [0].Retries", c->retransmit_retries)
            .integer_always("Retransmit [0].Timeout Min", c->retransmit_timeout_min)
            .integer_always("Retransmit [0].Timeout Max", c->retransmit_timeout_max);
    } else {
        row.symbol("Retransmit", "None");
    }
    row.integer_always("Timeout", c->timeout);
    // Authentication follows the same pattern as the retransmit settings: count first, then the
    // cells of row [0], or the symbol "None" when the flag is zero. In the latter case the host
    // name and password of the record are not written.
    if (c->authentication) {
        row.integer_always("Authentication.count", 1)
            .text("Authentication [0].Host Name", c->host_name)
            .integer_always("Authentication [0].Hidden", c->hidden)
            .integer_always("Authentication [0].Encryption Type", c->encryption_type)
            .text("Authentication [0].Password", c->password);
    } else {
        row.symbol("Authentication", "None");
    }
    row.integer_always("Hello Interval", c->hello_interval);
}

/* A "Neighbors" row of a cross-connect. */
void xc_neighbor_row(const RtrT_L2VPN_Cross_Connect_Neighbor *n, rtr_row &row) noexcept {
    row.text("Neighbor Address", n->address).text("Pseudowire Class", n->pw_class);
    if (n->manual_session) {
        // The prefix ends in a dot, so joining it with a column gives a full path such as "L2TPv3
        // Manual Session Parameters [0].Local Session ID".
        const char *const p = "L2TPv3 Manual Session Parameters [0].";
        // Pairing each column with its value lets one loop treat all six numbers alike. A further
        // numeric cell needs just another pair here.
        const struct {
            const char *column;
            int32_t value;
        } cells[] = {{"Local Session ID", n->local_session_id},          {"Remote Session ID", n->remote_session_id},
                     {"Cookie Local Size (Low)", n->cookie_local_low},   {"Cookie Local Size (High)", n->cookie_local_high},
                     {"Cookie Remote Size (Low)", n->cookie_remote_low}, {"Cookie Remote Size (High)", n->cookie_remote_high}};
        /* -1 is a value the session does not set (a cookie of one size has no high half). */
        for (const auto &c : cells) row.integer(rtr_attr_path("%s%s", p, c.column), c.value);
        // The class name stays outside the array because it is a text and the array holds
        // integers.
        row.text(rtr_attr_path("%sHello (L2TP Class Name)", p), n->hello_l2tp_class);
    } else {
        row.symbol("L2TPv3 Manual Session Parameters", "None");
    }
    // These numbers are written for manual and other sessions alike. As with the session values,
    // -1 leaves the cell as it was.
    row.integer("Pseudowire ID", n->pw_id)
        .integer("Pseudowire Static Label.Local Label", n->local_label)
        .integer("Pseudowire Static Label.Remote Label", n->remote_label);
    // The three switches separate "not stated" from "off". For the transport mode, 1 gives "VLAN
    // Tagged Mode", 0 gives "Ethernet Port Mode" and -1 leaves the cell untouched.
    row.symbol("Control Word", tri_state(n->control_word, "Enabled", "Disabled"))
        .symbol("VCCV", tri_state(n->vccv, "Enabled", "Disabled"))
        .symbol("Transport Mode", tri_state(n->transport_mode, "VLAN Tagged Mode", "Ethernet Port Mode"));
}

/* A "Cross Connects" row of a group, with its interfaces and neighbours. */
void cross_connect_row(const RtrT_L2VPN_Cross_Connect *xc, rtr_row &row) noexcept {
    row.text("Cross Connect Name", xc->name);
    // The list holds plain texts, not records, so each element is itself the interface name. An
    // empty list clears the table rather than leaving old rows in it.
    rtr_attrs_sub_table_fill<const char>(
        row.handle(), "Interfaces", xc->interfaces, rtr_bad_row::skip,
        [](const char *name, rtr_row &r) { r.text("Interface Name", name); }, rtr_empty_list::clear);
    // Neighbours are nested one level deeper: the handle of this cross-connect's row is the owner
    // in which the helper looks up "Neighbors".
    rtr_attrs_sub_table_fill<const RtrT_L2VPN_Cross_Connect_Neighbor>(row.handle(), "Neighbors", xc->neighbors, rtr_bad_row::skip,
                                                                      xc_neighbor_row, rtr_empty_list::clear);
}

/* A "Cross Connect Groups" row. */
void cross_connect_group_row(const RtrT_VPN_Cross_Connect_Group *g, rtr_row &row) noexcept {
    row.text("Cross Connect Group Name", g->name);
    // Each cross-connect of the group goes through cross_connect_row, which in turn fills its own
    // interface and neighbour tables. The nesting is thus group, cross-connect, then interfaces
    // and neighbours.
    rtr_attrs_sub_table_fill<const RtrT_L2VPN_Cross_Connect>(row.handle(), "Cross Connects", g->cross_connects, rtr_bad_row::skip,
                                                             cross_connect_row, rtr_empty_list::clear);
}

/* One table of cross-connects under "Cross-Connects Parameters [0]": its count, then a text cell
 * per column and element (NULL elements and texts leave their cells). Nothing for a NULL list. */
template <typename T, size_t N>
void cc_rows(rtr_row &node, const char *table, const PrgT_List *list,
             const std::pair<const char *, char * T::*> (&cells)[N]) noexcept {
    // A NULL list leaves the table's count unchanged, whereas an empty list goes on and sets it to
    // 0.
    if (!list) return;
    const char *const base = "Cross-Connects Parameters [0]";
    // The count covers NULL elements too and is written before the cells, so that every index used
    // below lies within the table.
    node.integer_always(rtr_attr_path("%s.%s.count", base, table), prg_list_size(list));
    int32_t i = 0;
    for (const T *e : rtr_list_of<const T>(list)) {
        // Each cell is addressed by its full path from the node, for example "Cross-Connects
        // Parameters [0].Layer 2 Switching [2].Interface 1". The member pointer picks the text of
        // the element that belongs to the column.
        if (e)
            for (const auto &[column, field] : cells)
                node.text(rtr_attr_path("%s.%s [%d].%s", base, table, i, column), e->*field);
        // The index moves on for a NULL element as well. With three elements of which the second
        // is NULL, the count is 3 and the cells go to rows 0 and 2.
        ++i;
    }
}

} // namespace

void Rtr_Pwire_Class_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Pwire_Class_Attr_Set (lptr, obj_handle)");
    // A NULL list ends here with the table untouched; an empty one passes on to the helper, which
    // clears the table.
    if (!lptr || Ets_Obj_Attr_Exists(obj_handle, "Pseudowire Classes") != 1) return;
    rtr_attrs_sub_table_fill<const RtrT_Pwire_Class>(obj_handle, "Pseudowire Classes", lptr, rtr_bad_row::skip, pwire_class_row,
                                                     rtr_empty_list::clear);
}

// Rtr_Vfi_Attr_Set calls this once per VFI with the profile's row as `obj_handle`, so the table is
// looked up in that row and not in the node.
void Rtr_Vfi_Neighbor_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    /* An unset neighbour list counts as empty: the table is written back without rows. */
    rtr_attrs_compound table(obj_handle, "Remote Peer Configurations");
    // There is no explicit write-back here: the compound object does it when it goes out of scope,
    // so the rows must be filled before the function ends.
    if (prg_list_size(lptr) <= 0) table.count(0);
    else rtr_attrs_rows_fill<const RtrT_Vfi_Neighbor>(table.table(), lptr, rtr_bad_row::skip, vfi_neighbor_row);
}

void Rtr_Vfi_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Vfi_Attr_Set (lptr, obj_handle)");
    // The test is for the outer attribute "LDP Based", while the table opened next is the "VPLS
    // Profiles" inside it.
    if (!lptr || Ets_Obj_Attr_Exists(obj_handle, "LDP Based") != 1) return;
    rtr_attrs_compound table(obj_handle, "LDP Based.VPLS Profiles");
    /* The VFIs go after the profiles the LDP VPN writer wrote earlier in the pass; an empty VFI
     * list leaves those rows as they are. */
    const int32_t n = prg_list_size(lptr);
    // Without keep_unset the compound would write the table back on leaving the scope, although
    // nothing in it was changed.
    if (n <= 0) {
        table.keep_unset();
        return;
    }
    // The old row count is read before the table grows, since it is also the index of the first
    // new row. With 2 existing profiles and 3 VFIs the count becomes 5 and the VFIs fill rows 2, 3
    // and 4.
    int32_t index = rtr_attrs_rows_count(table.table());
    table.count(index + n);
    for (const RtrT_Vfi *v : rtr_list_of<const RtrT_Vfi>(lptr)) {
        // The index advances before the checks below, so a NULL VFI leaves its reserved row
        // unfilled and the VFIs after it keep their places.
        rtr_row row(table.table(), index++);
        if (!v || !row.valid()) continue;
        row.text("Profile Name", v->name);
        /* VLAN and bridge-domain numbers start at 1: 0 or -1 means none was configured. */
        if (v->vlan_id > 0) row.integer_always("VLAN IDs.count", 1).number_text("VLAN IDs [0].VLAN ID/Range", v->vlan_id);
        row.integer_in("Bridge Domain ID", v->bridge_domain_id, 1);
        // The neighbours are written into the profile's row while the outer table is still held,
        // so they are part of it when it is set back at the end.
        Rtr_Vfi_Neighbor_Attr_Set(v->neighbors, row.handle());
    }
}

void RtrT_L2TP_Control_Channel_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("RtrT_L2TP_Control_Channel_Attr_Set (lptr, obj_handle)");
    // Unlike the pseudowire writer, this one makes no checks of its own: the list and the table
    // name go straight to the helper. No empty-list mode is passed either, so the helper's default
    // applies.
    rtr_attrs_sub_table_fill<const RtrT_L2TP_Control_Channel>(obj_handle, "L2TP Control Channel Parameters", lptr,
                                                              rtr_bad_row::skip, l2tp_class_row);
}

void Rtr_Cross_Connect_Groups_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_Cross_Connect_Groups_Attr_Set (lptr, obj_handle)");
    // This starts the descent through cross_connect_group_row, and the list is passed on without a
    // check here, as in the L2TP writer.
    rtr_attrs_sub_table_fill<const RtrT_VPN_Cross_Connect_Group>(obj_handle, "Cross Connect Groups", lptr, rtr_bad_row::skip,
                                                                 cross_connect_group_row);
}

void rtr_attrs_cc(RtrT_CC *cc_ptr, EtsT_Obj_Handle node) noexcept {
    FIN("rtr_attrs_cc (cc_ptr, rtr_obj_h)");
    if (!cc_ptr) return;
    // The row wraps the node itself. No table is fetched or set back here, because cc_rows writes
    // each cell by its dotted path from the node.
    rtr_row row(node);
    // Each pair joins a column name to the member that supplies its text. The array size is
    // deduced from the braces, so adding a column takes one more pair; the member must be a `char
    // *`.
    cc_rows<RtrT_L2Switch_CC>(row, "Layer 2 Switching", cc_ptr->l2switch_ccs,
                              {{"Connection Name", &RtrT_L2Switch_CC::name},
                               {"Interface 1", &RtrT_L2Switch_CC::interface_1},
                               {"Interface 2", &RtrT_L2Switch_CC::interface_2}});
    cc_rows<RtrT_LSP_Tunnel_CC>(row, "MPLS LSP Tunnel", cc_ptr->lsp_tunnel_ccs,
                                {{"Connection Name", &RtrT_LSP_Tunnel_CC::name},
                                 {"Interface Name", &RtrT_LSP_Tunnel_CC::interface_name},
                                 {"Receive LSP", &RtrT_LSP_Tunnel_CC::receive_lsp},
                                 {"Transmit LSP", &RtrT_LSP_Tunnel_CC::transmit_lsp}});
    cc_rows<RtrT_LSP_Stitch_CC>(row, "LSP Stitching", cc_ptr->lsp_stitch_ccs,
                                {{"Connection Name", &RtrT_LSP_Stitch_CC::name},
                                 {"Receive LSP", &RtrT_LSP_Stitch_CC::receive_lsp},
                                 {"Transmit LSP", &RtrT_LSP_Stitch_CC::transmit_lsp}});
}
