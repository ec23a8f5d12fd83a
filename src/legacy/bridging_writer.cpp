/* The bridging writers: "Transparent Bridge Parameters" (mode, interfaces, bridge groups), "RSRB
 * Parameters" (peers) and "DLSw+ Parameters" (local and remote peers, lists, timers), the last two
 * with the source-route bridging instance (ring groups, interfaces with RIF collections, MAC access
 * lists, SR/TLB) written into their parameter row by the shared writers. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "attrs/attrs_writer.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "legacy/legacy_writers.h"
#include "legacy/rtr_legacy_codes.h"
#include "vos.h"

namespace {

/* Fills table `name` of `parent` with one row per element of `list`, or sets the symbol "None"
 * when the list is empty (or absent). */
template <typename T, typename RowFn>
void rtr_legacy_rows_or_none(EtsT_Obj_Handle parent, const char *name, const PrgT_List *list, RowFn write_row) noexcept {
    // T appears in no parameter, because the list type does not say what it holds, so each caller
    // must name the element type in angle brackets, and that type has to be the one its row writer
    // takes.
    const int32_t n = prg_list_size(list);
    if (n < 1) {
        rtr_row(parent).symbol(name, "None");
        return;
    }
    // The row writers passed in here read through their element pointer without testing it, so
    // they go together with the skip policy. A writer used under another policy would need its own
    // null test.
    rtr_attrs_sub_table_fill<const T>(parent, name, list, rtr_bad_row::skip, write_row);
}

// Whatever is not one of the three named codes falls to "TCP", including RTR_PEER_ENCAP_TCP
// itself, so the result is never null and callers can hand it straight to symbol(). A new
// encapsulation code needs its own case here, or it will be shown as TCP.
const char *rtr_legacy_encap_symbol(int32_t code) noexcept {
    switch (code) {
    case RTR_PEER_ENCAP_DIRECT:
        return "Direct";
    case RTR_PEER_ENCAP_FRAME_RELAY:
        return "Frame Relay";
    case RTR_PEER_ENCAP_FST:
        return "FST";
    default:
        return "TCP";
    }
}

/* A list number held as text: leading blanks, optional sign, digits; anything else gives 0. A
 * number beyond the 32-bit range gives the nearest end of it. */
int32_t rtr_legacy_text_number(const char *text) noexcept {
    if (!text) return 0;
    // The number is read into 64 bits so that the two tests below can see a value outside the
    // 32-bit range: "4294967296" ends as INT32_MAX, where a plain narrowing would give 0. Reading
    // stops at the first character that is not a digit, so "12a" gives 12.
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// ---- transparent bridging -------------------------------------------------------------------------

void rtr_attrs_config_legacy_TB_interface_info(const RtrT_Legacy_TB_Intf *t, EtsT_Obj_Handle row_h) noexcept {
    // Interfaces and their subinterfaces share one type and both are written here, so a column
    // added to this function shows up at both levels. The callers test the element for null first.
    rtr_row r(row_h);
    r.text("Name", t->intf_ptr ? Rtr_Interface_Name_Get(t->intf_ptr) : nullptr)
        .integer_always("Group ID", t->group_id)
        .real("Priority", static_cast<double>(t->priority));
    // A path cost of 0 or below leaves the cell unwritten, while the group number and priority
    // above are written whatever their value.
    if (t->path_cost > 0) r.real("Path Cost", static_cast<double>(t->path_cost));
    r.enabled_disabled("STP Status", t->stp_status);
}

/* The names joined with ","; a text that would pass 255 characters is cut there. */
void rtr_legacy_tb_protocols(rtr_row &r, const char *column, const PrgT_List *list) noexcept {
    if (prg_list_size(list) == 0) r.symbol(column, "None");
    else r.texts_joined(column, list, 255);
}

// ---- source-route bridging ------------------------------------------------------------------------

void rtr_legacy_ring_group_row(const RtrT_Legacy_SB_Ring_Group *rg, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h).integer_always("Ring Number", rg->ring_number).text("Virtual MAC Address", rg->virtual_mac);
}

void rtr_legacy_rif_row(const RtrT_DLSW_Intf_Rif *rif, EtsT_Obj_Handle row_h) noexcept {
    // Only the value 1 selects the spanning tree explorer; every other value, 0 included, is shown
    // as "All Route Explorer".
    rtr_row(row_h)
        .text("Protocols", rif->protocols)
        .symbol("Route Explorer", rif->route_explorer == 1 ? "Spanning Tree Explorer" : "All Route Explorer");
}

void rtr_attrs_config_legacy_interfaces_rif_collection(const RtrT_Legacy_Source_Intf *s, EtsT_Obj_Handle row_h) noexcept {
    // An absent list and an empty one differ here: a null pointer gives the symbol "Disabled",
    // while a list with no elements still opens the table and gives it a count of 0.
    if (!s->rif_lptr) {
        rtr_row(row_h).symbol("RIF Collection", "Disabled");
        return;
    }
    rtr_attrs_compound t(row_h, "RIF Collection");
    const int32_t n = prg_list_size(s->rif_lptr);
    t.count(n);
    int32_t i = 0;
    for (const RtrT_DLSW_Intf_Rif *rif : rtr_list_of<const RtrT_DLSW_Intf_Rif>(s->rif_lptr)) {
        if (rif) rtr_legacy_rif_row(rif, t.row(i));
        // The index moves on for a null element too, so row numbers stay equal to list positions
        // and within the count set above. With three elements and a null in the middle, rows 0 and
        // 2 are filled and row 1 is left as it was.
        ++i;
    }
    t.set_back();
}

void rtr_legacy_srb_intf_row(const RtrT_Legacy_Source_Intf *s, EtsT_Obj_Handle row_h) noexcept {
    rtr_row r(row_h);
    // The interface is found through the reference held by the source-route record; when there is
    // none, the name cell is left alone and the rest of the row is still written.
    if (const RtrT_Interface *intf = Rtr_Legacy_SB_Intf_Reference_Get(s)) r.text("Name", Rtr_Interface_Name_Get(intf));
    // For the ring, bridge and bridge group numbers of this row a negative value means there is
    // nothing to show. Zero passes the test and is written, so these tests must not be narrowed to
    // "greater than 0".
    if (s->source_ring >= 0) r.integer_always("Local Ring Number", s->source_ring);
    if (s->bridge_number >= 0) r.integer_always("SRB Bridge Number", s->bridge_number);
    if (s->target_ring >= 0) r.integer_always("Target Ring Number", s->target_ring);
    // The access list is held as text but shown as a number: "700" gives 700, and a text that does
    // not begin with a number gives 0. Only a null pointer leaves the cell out.
    if (s->input_address_list) r.integer_always("Input MAC Address List", rtr_legacy_text_number(s->input_address_list));
    if (s->output_address_list) r.integer_always("Output MAC Address List", rtr_legacy_text_number(s->output_address_list));
    r.enabled_disabled("Spanning Explorer", s->spanning_status);
    // The collection is nested in this same row, so it gets the row handle and not a table of its
    // own.
    rtr_attrs_config_legacy_interfaces_rif_collection(s, row_h);
    // Just the two speeds 4 and 16 have a symbol; with any other value the cell is not written.
    if (s->ring_speed == 4 || s->ring_speed == 16) r.symbol("Ring Speed", s->ring_speed == 4 ? "4" : "16");
    if (s->bridge_group >= 0) r.integer_always("Transparent Bridge Group", s->bridge_group);
}

void rtr_legacy_mac_acl_entry_row(const RtrT_Legacy_SB_ACL_Entry *e, EtsT_Obj_Handle row_h) noexcept {
    // Action 2 is the only value shown as "Permit"; all others, including an unset 0, read "Deny".
    rtr_row(row_h)
        .symbol("Action", e->action == 2 ? "Permit" : "Deny")
        .text("Source Address", e->src_address)
        .text("Source Mask", e->src_mask)
        .text("Destination Address", e->dst_address)
        .text("Destination Mask", e->dst_mask);
}

void rtr_attr_config_legacy_mac_acl_entries(const RtrT_Legacy_SB_ACL *acl, EtsT_Obj_Handle row_h) noexcept {
    // Without an entry list the cell is left untouched, with no symbol to mark it, unlike the RIF
    // collection, which writes "Disabled" in that case.
    if (!acl->entry_lptr) return;
    rtr_attrs_compound t(row_h, "List Configuration");
    const int32_t n = prg_list_size(acl->entry_lptr);
    t.count(n);
    int32_t i = 0;
    for (const RtrT_Legacy_SB_ACL_Entry *e : rtr_list_of<const RtrT_Legacy_SB_ACL_Entry>(acl->entry_lptr)) {
        if (e) rtr_legacy_mac_acl_entry_row(e, t.row(i));
        // As in the RIF collection, a null entry uses up its row number, so the entries after it
        // keep their list positions.
        ++i;
    }
    t.set_back();
}

void rtr_legacy_sr_tlb_row(const RtrT_Legacy_SB_TLB *tlb, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h)
        .integer_always("Ring Group", tlb->ring_group)
        .integer_always("Source Bridge", tlb->source_bridge)
        .integer_always("Pseudoring", tlb->pseudoring)
        .integer_always("Transparent Bridge", tlb->transparent_bridge);
}

// ---- RSRB -------------------------------------------------------------------------------------------

void rtr_legacy_rsrb_peer_row(const RtrT_RSRB_Peer *p, EtsT_Obj_Handle row_h) noexcept {
    rtr_row r(row_h);
    // Status 1 is "Remote" and every other value is "Local".
    r.integer_always("Ring Number", p->ring_number)
        .symbol("Status", p->status == 1 ? "Remote" : "Local")
        .text("Peer Address", p->ip_address)
        .symbol("Encapsulation", rtr_legacy_encap_symbol(p->encapsulation));
    if (p->interface_name) r.text("Interface Name", p->interface_name);
    else r.symbol("Interface Name", "None");
    // The DLCI belongs to Frame Relay peers only, and the acknowledgement and window cells below
    // to TCP peers only. The tests compare the stored code, not the symbol made from it.
    if (p->encapsulation == RTR_PEER_ENCAP_FRAME_RELAY) r.integer_always("DLCI", Rtr_RSRB_Peer_DLCI_Number_Get(p));
    if (p->encapsulation == RTR_PEER_ENCAP_TCP) {
        r.enabled_disabled("Local Acknowledgement", p->local_ack);
        // A window of 0 is written; a negative one leaves the cell out.
        if (p->tcp_receive_window >= 0) r.integer_always("TCP Receive Window Size", p->tcp_receive_window);
    }
    if (p->backup_ring_group > 0) r.number_text("Backup Ring Group", p->backup_ring_group);
}

// ---- DLSw+ ------------------------------------------------------------------------------------------

void rtr_legacy_dlsw_backup_row(const RtrT_DLSW_Remote_Peer_Backup *b, EtsT_Obj_Handle row_h) noexcept {
    rtr_row r(row_h);
    r.text("Peer ID", b->peer_id);
    r.integer_or_symbol("Linger", b->linger, 0, "Disabled");
}

void rtr_legacy_dlsw_remote_peer_row(const RtrT_DLSW_Remote_Peer *p, EtsT_Obj_Handle row_h) noexcept {
    rtr_row r(row_h);
    // FST and TCP peers are identified by an IP address, the others by the interface they are
    // reached through.
    const bool ip = p->encapsulation == RTR_PEER_ENCAP_FST || p->encapsulation == RTR_PEER_ENCAP_TCP;
    r.symbol("Encapsulation", rtr_legacy_encap_symbol(p->encapsulation));
    // One flag picks both the column and the value, so the two cannot get out of step and exactly
    // one of the two columns is addressed per row. An FST peer gives "Peer Address" from
    // ip_address, a Frame Relay peer gives "Interface Name" from interface_name.
    r.text(ip ? "Peer Address" : "Interface Name", ip ? p->ip_address : p->interface_name);
    r.integer_or_symbol("Ring List", p->ring_list, 0, "None");
    r.integer_or_symbol("Bridge List", p->bridge_list, 0, "None");
    r.integer_or_symbol("Port List", p->port_list, 0, "None");
    // The backup peers form a table nested in this peer's row, hence row_h as the parent; a peer
    // without backups gets "None" there.
    rtr_legacy_rows_or_none<RtrT_DLSW_Remote_Peer_Backup>(row_h, "Backup Peer", p->backup_lptr, rtr_legacy_dlsw_backup_row);
    if (p->encapsulation == RTR_PEER_ENCAP_TCP) r.integer_or_symbol("Cluster", p->cluster_id, 0, "None");
    r.integer_always("Cost", p->cost);
    // Both MAC columns are filled in either case, with the text or with "None", in contrast to the
    // DLCI and cluster cells, which are skipped when the encapsulation does not use them.
    if (p->dest_mac) r.text("Destination MAC", p->dest_mac);
    else r.symbol("Destination MAC", "None");
    if (p->dest_mac_filter) r.text("Destination MAC Filter", p->dest_mac_filter);
    else r.symbol("Destination MAC Filter", "None");
    if (p->encapsulation == RTR_PEER_ENCAP_FRAME_RELAY) r.integer_always("DLCI", p->dlci);
    r.enabled_disabled("Passive Mode", p->passive).enabled_disabled("RIF Passthrough", p->rif_passthru);
}

void rtr_attrs_config_dlsw_local_peer(const RtrT_DLSW_Group *g, EtsT_Obj_Handle row_h) noexcept {
    // A group holds one local peer at most, so the table below has the single row 0. A group with
    // remote peers alone still comes through here and gets the symbol "None".
    const RtrT_DLSW_Local_Peer *p = g->local_peer;
    if (!p) {
        rtr_row(row_h).symbol("Local Peer", "None");
        return;
    }
    rtr_attrs_compound t(row_h, "Local Peer");
    rtr_row r(t.row(0));
    r.text("Peer Address", p->peer_address).symbol("Border", p->border == 1 ? "Yes" : "No");
    r.integer_or_symbol("Group", p->group, 0, "None");
    r.integer_or_symbol("Cluster ID", p->cluster_id, 0, "None");
    // A cost of 3 is left out of the table, so a missing cell stands for 3; a cost of 2 or 4 is
    // written as a number.
    if (p->cost != 3) r.integer_always("Cost", p->cost);
    // Keepalive intervals of 0 and below are shown as "Disabled", 1 and above as the number.
    if (p->keepalive >= 1) r.integer_always("Keepalive Interval", p->keepalive);
    else r.symbol("Keepalive Interval", "Disabled");
    r.enabled_disabled("Passive Mode", p->passive).enabled_disabled("Promiscuous Mode", p->promiscuous);
    t.set_back();
}

void rtr_attrs_config_dlsw_timer(const RtrT_DLSW_Group *g, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_DLSW_Timer *timer = g->timer;
    // "Default" means that there is no timer record at all. A record whose four values are all 0
    // passes this test and gives a row in which no cell is written.
    if (!timer) {
        rtr_row(row_h).symbol("Timer", "Default");
        return;
    }
    rtr_attrs_compound t(row_h, "Timer");
    rtr_row r(t.row(0));
    // Each timer is tested on its own, so a record that sets only one of them gives a row with
    // just that cell.
    if (timer->explorer_wait_time != 0) r.integer_always("Explorer Wait Time", timer->explorer_wait_time);
    if (timer->explorer_delay_time != 0) r.integer_always("Explorer Delay Time", timer->explorer_delay_time);
    if (timer->sna_explorer_timeout != 0) r.integer_always("SNA Explorer Timeout", timer->sna_explorer_timeout);
    if (timer->netbios_explorer_timeout != 0) r.integer_always("NetBIOS Explorer Timeout", timer->netbios_explorer_timeout);
    t.set_back();
}

} // namespace

// ---- transparent bridging ---------------------------------------------------------------------------

// "Transparent Bridge Parameters"
void rtr_attrs_config_transparent_bridge(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    RtrT_Legacy_TB_Instance *tb = rtr_desc_ptr->legacy_tb_ptr;
    // Without a transparent bridging instance nothing is written and the table is not attached to
    // the description node.
    if (!tb) return;
    const EtsT_Obj_Handle row_h = ip_obj_h_ptr->tb_row_h;
    /* CRB, then IRB; any other mode leaves the cell. */
    static constexpr const char *kModes[] = {"CRB", "IRB"};
    // Names are picked by counting from RTR_BRIDGE_MODE_CRB, so kModes must follow the order of
    // the mode codes: the first entry belongs to that code and the second to the code after it.
    rtr_row(row_h).symbol_of("Mode", tb->mode, RTR_BRIDGE_MODE_CRB, kModes);
    rtr_attrs_config_legacy_TB_interfaces(tb, row_h);
    rtr_attrs_config_legacy_TB_groups(tb, row_h);
    // The sections are written through the prepared row first, and the finished table is set on
    // the router's description node as the last step. A new section belongs above this line.
    rtr_row(rtr_attrs_desc_node_get(rtr_desc_ptr)).table("Transparent Bridge Parameters", ip_obj_h_ptr->tb_comp_h);
}

// "Transparent Bridge Parameters"."Interface Information"
void rtr_attrs_config_legacy_TB_interfaces(RtrT_Legacy_TB_Instance *tb_ptr, EtsT_Obj_Handle tb_row_h) noexcept {
    const int32_t n = Rtr_Legacy_TB_Num_Interfaces_Get(tb_ptr);
    // No symbol is written when there are no interfaces; the cell simply stays as it was.
    if (n == 0) return;
    rtr_attrs_compound t(tb_row_h, "Interface Information");
    t.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const RtrT_Legacy_TB_Intf *tb_intf = Rtr_Legacy_TB_Intf_Access(tb_ptr, i);
        // A null interface is passed over but its row number is not reused, since rows are
        // numbered by i and the count already includes it.
        if (!tb_intf) continue;
        const EtsT_Obj_Handle row_h = t.row(i);
        rtr_attrs_config_legacy_TB_interface_info(tb_intf, row_h);
        const int32_t ns = prg_list_size(tb_intf->subintf_lptr);
        // An interface without subinterfaces is complete at this point, so its row has no nested
        // table.
        if (ns < 1) continue;
        // The nested table hangs on the current interface's row and is set back within the same
        // pass of the loop, before the outer table is.
        rtr_attrs_compound sub(row_h, "Subinterface Information");
        sub.count(ns);
        int32_t j = 0;
        for (const RtrT_Legacy_TB_Intf *s : rtr_list_of<const RtrT_Legacy_TB_Intf>(tb_intf->subintf_lptr)) {
            // Subinterfaces go through the short row writer and not through this function, so
            // nesting stops at this level.
            if (s) rtr_attrs_config_legacy_TB_interface_info(s, sub.row(j));
            ++j;
        }
        sub.set_back();
    }
    t.set_back();
}

// "Transparent Bridge Parameters"."Bridge Groups"
void rtr_attrs_config_legacy_TB_groups(RtrT_Legacy_TB_Instance *tb_ptr, EtsT_Obj_Handle tb_row_h) noexcept {
    // A null instance counts as having no groups, which also keeps the loop below from reading
    // through the pointer.
    const int32_t n = tb_ptr ? prg_list_size(tb_ptr->bridge_group_lptr) : 0;
    if (n == 0) return;
    rtr_attrs_compound t(tb_row_h, "Bridge Groups");
    t.count(n);
    int32_t i = 0;
    for (const RtrT_Legacy_TB_Bridge_Group *g : rtr_list_of<const RtrT_Legacy_TB_Bridge_Group>(tb_ptr->bridge_group_lptr)) {
        // The row is taken and the index advanced before the null test, so a missing group leaves
        // its row blank and the groups after it keep their positions.
        const EtsT_Obj_Handle row_h = t.row(i++);
        if (!g) continue;
        rtr_row r(row_h);
        r.integer_always("Group ID", g->group_id).integer_always("Domain ID", g->domain_id);
        rtr_legacy_tb_protocols(r, "Bridged Protocols", g->bridged_lptr);
        rtr_legacy_tb_protocols(r, "Routed Protocols", g->routed_lptr);
        // Spanning tree values sit in a one-row table of their own inside the group's row; it is
        // opened for each group, even when the protocol text is missing.
        rtr_attrs_compound stp(row_h, "STP Parameters");
        rtr_row(stp.row(0))
            .text("Protocol", g->stp_protocol)
            .real("Priority", static_cast<double>(g->stp_priority))
            .integer_always("Hello Interval", g->hello_interval);
        stp.set_back();
    }
    t.set_back();
}

// ---- source-route bridging (shared by RSRB and DLSw+) -----------------------------------------------

// "<param row>"."Ring Group"
void rtr_attrs_config_legacy_ring_group(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept {
    // A missing instance is turned into a null list, which the helper shows as "None". The
    // interface and SR/TLB sections do the same, so a caller may pass a null sb_ptr.
    rtr_legacy_rows_or_none<RtrT_Legacy_SB_Ring_Group>(param_row_h, "Ring Group", sb_ptr ? sb_ptr->ring_group_lptr : nullptr,
                                                       rtr_legacy_ring_group_row);
}

// "<param row>"."Interface Information"
void rtr_attrs_config_legacy_interfaces(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept {
    rtr_legacy_rows_or_none<RtrT_Legacy_Source_Intf>(param_row_h, "Interface Information",
                                                     sb_ptr ? sb_ptr->srb_intf_lptr : nullptr, rtr_legacy_srb_intf_row);
}

// "<param row>"."MAC Address List"
void rtr_attrs_config_legacy_mac_acl(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept {
    // This section differs from its neighbours: with no instance or no access lists the cell is
    // left alone and "None" is not written.
    if (!sb_ptr || !sb_ptr->acl_lptr) return;
    rtr_attrs_compound t(param_row_h, "MAC Address List");
    const int32_t n = prg_list_size(sb_ptr->acl_lptr);
    t.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const RtrT_Legacy_SB_ACL *acl = Rtr_Legacy_SB_ACL_Access(sb_ptr, i);
        // A null access list leaves row i unfilled without moving the lists after it.
        if (!acl) continue;
        const EtsT_Obj_Handle row_h = t.row(i);
        // A list without a name has no number to show.
        if (acl->name) rtr_row(row_h).integer_always("List Number", rtr_legacy_text_number(acl->name));
        rtr_attr_config_legacy_mac_acl_entries(acl, row_h);
    }
    t.set_back();
}

// "<param row>"."SR/TLB"
void rtr_attrs_config_legacy_sr_tlb(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept {
    rtr_legacy_rows_or_none<RtrT_Legacy_SB_TLB>(param_row_h, "SR/TLB", sb_ptr ? sb_ptr->tlb_lptr : nullptr,
                                                rtr_legacy_sr_tlb_row);
}

// ---- RSRB and DLSw+ ---------------------------------------------------------------------------------

// "RSRB Parameters"
void rtr_attrs_config_rsrb(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    const RtrT_RSRB_Group *group = Rtr_Description_RSRB_Group_Get(rtr_desc_ptr);
    // Peers decide whether the table exists: a router with ring groups or source-route interfaces
    // but no RSRB peer gets no "RSRB Parameters" here.
    if (!group || Rtr_RSRB_Group_Num_Peers_Get(group) < 1) return;
    const EtsT_Obj_Handle row_h = ip_obj_h_ptr->rsrb_row_h;
    // The instance may be null, and each of the shared writers below handles that, so it needs no
    // test here. DLSw+ reads the same instance, so a router with both protocols shows the same
    // ring groups, interfaces and access lists in both tables.
    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(rtr_desc_ptr);
    rtr_attrs_config_legacy_ring_group(sb, row_h);
    rtr_legacy_rows_or_none<RtrT_RSRB_Peer>(row_h, "Peer Configuration", group->peer_lptr, rtr_legacy_rsrb_peer_row);
    rtr_attrs_config_legacy_interfaces(sb, row_h);
    rtr_attrs_config_legacy_mac_acl(sb, row_h);
    rtr_attrs_config_legacy_sr_tlb(sb, row_h);
    rtr_row(rtr_attrs_desc_node_get(rtr_desc_ptr)).table("RSRB Parameters", ip_obj_h_ptr->rsrb_comp_h);
}

// "DLSw+ Parameters"
void rtr_attrs_config_dlsw(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    const RtrT_DLSW_Group *group = Rtr_Description_DLSW_Group_Get(rtr_desc_ptr);
    // Either side is enough to write the table. With a local peer and no remote ones, "Remote
    // Peer" reads "None"; with remote peers alone, "Local Peer" does.
    if (!group || (Rtr_DLSW_Group_Num_Remote_Peers_Get(group) < 1 && !group->local_peer)) return;
    const EtsT_Obj_Handle row_h = ip_obj_h_ptr->dlsw_row_h;
    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(rtr_desc_ptr);
    rtr_attrs_config_legacy_ring_group(sb, row_h);
    rtr_attrs_config_dlsw_local_peer(group, row_h);
    rtr_legacy_rows_or_none<RtrT_DLSW_Remote_Peer>(row_h, "Remote Peer", group->remote_peer_lptr,
                                                   rtr_legacy_dlsw_remote_peer_row);
    rtr_attrs_config_legacy_interfaces(sb, row_h);
    // The row writers of the ring, port and bridge lists are short enough to stand here as lambdas
    // without captures. Their parameter r is the bare row handle, which still has to be wrapped in
    // an rtr_row.
    rtr_legacy_rows_or_none<RtrT_DLSW_Ring>(row_h, "Ring List", group->ring_lptr, [](const RtrT_DLSW_Ring *e, EtsT_Obj_Handle r) {
        rtr_row(r).integer_always("List Number", e->list_number).number_text("Ring Number", e->ring_number);
    });
    rtr_legacy_rows_or_none<RtrT_DLSW_Port>(row_h, "Port List", group->port_lptr, [](const RtrT_DLSW_Port *e, EtsT_Obj_Handle r) {
        rtr_row(r).integer_always("List Number", e->list_number).text("Interface Name", e->interface_name);
    });
    rtr_legacy_rows_or_none<RtrT_DLSW_Bridge>(
        row_h, "Bridge List", group->bridge_lptr, [](const RtrT_DLSW_Bridge *e, EtsT_Obj_Handle r) {
            rtr_row(r).integer_always("List Number", e->list_number).number_text("Bridge Number", e->group_number);
        });
    rtr_attrs_config_legacy_mac_acl(sb, row_h);
    rtr_attrs_config_legacy_sr_tlb(sb, row_h);
    rtr_attrs_config_dlsw_timer(group, row_h);
    // Attaching comes last, after the timer section, so that the table is complete when it is set
    // on the description node.
    rtr_row(rtr_attrs_desc_node_get(rtr_desc_ptr)).table("DLSw+ Parameters", ip_obj_h_ptr->dlsw_comp_h);
}
