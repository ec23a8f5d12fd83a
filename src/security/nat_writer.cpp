/* The NAT writer: a router description's NAT instance into "NAT Parameters" row 0: its
 * "Pool Configuration", "Translation Configuration", "Translations" (devices with Check Point
 * settings), "Dual NAT Configuration" and "Fixup Protocols" tables, filled from their lists, and
 * row 0 of "Timeouts" and "Maximum NAT Entries". Nothing is reported. Texts a record leaves NULL
 * are skipped rather than handed to the host. */
#include "security/nat_writer.h"

#include <cstddef>
#include <cstdio>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

/* An original-packet side ("Original Packets.<side>" of a translation row): address and mask,
 * else ACL, else route map, else object group. */
void rtr_nat_orig_side(rtr_row &row, const char *side_name, RtrT_NAT_Orig_Pkt_Src *side) noexcept {
    // A side may be absent; none of its cells is then touched, so callers can pass the pointer
    // unchecked.
    if (!side) return;
    // The first source present wins and the others are ignored: a side with both an address and an
    // ACL name gets the address and mask only.
    if (side->address) {
        // A mask of 0 counts as not given, and the classful mask of the address is used. It is
        // stored in the record itself, so later readers see the filled-in value, and this is why
        // the side is not const.
        if (side->address->mask == 0) side->address->mask = Rtr_Address_Mask_Classful_Get(side->address->value);
        // The side name is placed in the column path, so "Source" gives "Original
        // Packets.Source.IP Address" and one function serves both sides.
        row.dotted(rtr_attr_path("Original Packets.%s.IP Address", side_name), side->address->value)
            .dotted(rtr_attr_path("Original Packets.%s.Subnet Mask", side_name), side->address->mask);
    } else if (side->acl_name) {
        row.text(rtr_attr_path("Original Packets.%s.Access Control List", side_name), side->acl_name);
    } else if (side->route_map_name) {
        row.text(rtr_attr_path("Original Packets.%s.Route Map", side_name), side->route_map_name);
    } else if (side->network_object_group) {
        row.text(rtr_attr_path("Original Packets.%s.Network Object Group", side_name), side->network_object_group);
    }
}

/* A translated-packet side: address, else pool, else the interface, else object group. */
void rtr_nat_xlated_side(rtr_row &row, const char *side_name, const RtrT_NAT_Xlated_Pkt_Src *side) noexcept {
    if (!side) return;
    // No mask is written for a translated address, so unlike the original side nothing is derived
    // and the record stays const.
    if (side->address) row.dotted(rtr_attr_path("Translated Packets.%s.IP Address", side_name), side->address->value);
    else if (side->pool_name) row.text(rtr_attr_path("Translated Packets.%s.Pool", side_name), side->pool_name);
    else if (side->interface) row.symbol(rtr_attr_path("Translated Packets.%s.Interface", side_name), "Yes");
    else if (side->network_object_group)
        row.text(rtr_attr_path("Translated Packets.%s.Network Object Group", side_name), side->network_object_group);
}

// Shared by both packet halves: "packets" is the leading part of the column path, such as
// "Original Packets". A literal port takes precedence over a service object group.
void rtr_nat_port(rtr_row &row, const char *packets, const RtrT_NAT_Pkt_Port *port) noexcept {
    if (!port) return;
    if (port->port) row.text(rtr_attr_path("%s.Port.Port", packets), port->port);
    else row.text(rtr_attr_path("%s.Port.Service Object Group", packets), port->service_object_group);
}

/* Steps 2 to 5 of a translation: the packet before translation. */
void rtr_attrs_config_nat_orig_pkt(rtr_row &row, RtrT_NAT_Orig_Pkt *pkt) noexcept {
    // Either side may be NULL, which rtr_nat_orig_side accepts. The packet itself must not be, and
    // rtr_nat_xlate_row tests it before the call.
    rtr_nat_orig_side(row, "Source", pkt->src);
    rtr_nat_orig_side(row, "Destination", pkt->dest);
    // -1 and -2 leave the protocol cell unwritten. The numbers are IP protocol numbers: 6 gives
    // "TCP", 17 gives "UDP" and others give "Any".
    if (pkt->protocol != -1 && pkt->protocol != -2)
        row.symbol("Original Packets.Protocol", pkt->protocol == 6 ? "TCP" : pkt->protocol == 17 ? "UDP" : "Any");
    rtr_nat_port(row, "Original Packets", pkt->port);
}

/* Steps 6 to 9: the packet after translation. */
void rtr_attrs_config_nat_xlated_pkt(rtr_row &row, const RtrT_NAT_Xlated_Pkt *pkt) noexcept {
    rtr_nat_xlated_side(row, "Source", pkt->src);
    rtr_nat_xlated_side(row, "Destination", pkt->dest);
    // This is the packet's own interface name. The "Interface" cell of a side, written just above,
    // is only a "Yes" mark.
    row.text("Translated Packets.Interface", pkt->intf_name);
    rtr_nat_port(row, "Translated Packets", pkt->port);
}

// Fills one limit table for VRFs, access lists or hosts, which differ in table name, name column
// and how a nameless limit is shown.
void rtr_nat_limits(EtsT_Obj_Handle row0, const char *table, const char *name_column, const PrgT_List *lptr,
                    bool all_for_nameless) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_NAT_Limit>(
        row0, table, lptr, rtr_bad_row::skip,
        [&](const RtrT_NAT_Limit *limit, rtr_row &row) {
            // With all_for_nameless set, a limit without a name applies to "All". Otherwise the
            // name cell is left alone and only the number is written.
            if (limit->name) row.text(name_column, limit->name);
            else if (all_for_nameless) row.symbol(name_column, "All");
            row.integer_always("NAT Limit", limit->limit);
        },
        rtr_empty_list::clear);
}

/* A "Pool Configuration.Pool Configuration" row. */
void rtr_nat_pool_entry_row(const RtrT_NAT_Pool_Entry *e, rtr_row &row) noexcept {
    // The pool type is spread over three columns: 1 sets "Type", 4 sets "Rotary" and 5 sets "Match
    // Host". Other types write none of them.
    if (e->pool_type == 1) row.symbol("Type", "local");
    if (e->pool_type == 4) row.symbol("Rotary", "Enabled");
    if (e->pool_type == 5) row.symbol("Match Host", "Enabled");
    // Must come before the address text below. When addr_pool is NULL that text is skipped and
    // "Interface" stands; when it is given, the pool's address is written afterwards to the same
    // cell.
    if (e->intf_name) row.text("Interface Name", e->intf_name).symbol("Address", "Interface");
    row.text("Address", e->addr_pool)
        .text("Mask", e->mask)
        .text("Port", e->port)
        .enabled_if("Address Shift", e->address_shift != 0);
}

/* A "Translation Configuration" row. */
void rtr_nat_xlate_row(RtrT_NAT_Xlate *x, rtr_row &row) noexcept {
    row.text("Translation ID", x->xlate_id);
    // Either half of a translation may be missing, and the packet writers read their argument
    // without a check. The record is not const because the original half can have its mask filled
    // in.
    if (x->orig_pkt) rtr_attrs_config_nat_orig_pkt(row, x->orig_pkt);
    if (x->xlated_pkt) rtr_attrs_config_nat_xlated_pkt(row, x->xlated_pkt);
    // Modes 0 and 2 have names of their own, and every other value is shown as "Dynamic".
    row.symbol("Translation Parameters.Translation Mode", x->mode == 0 ? "Static" : x->mode == 2 ? "Overload" : "Dynamic");
    // Only the inbound direction is written, so for other values the cell keeps what the model
    // already has.
    if (x->direction == 0) row.symbol("Translation Parameters.Direction", "Inbound");
    row.enabled_if("Translation Parameters.Extendable Static Translation", x->extendable != 0);
    // Alias and payload are written only when they are 0, that is switched off. Other values leave
    // the cells as they are.
    if (x->alias == 0) row.symbol("Translation Parameters.Generate Translation Alias", "Disabled");
    if (x->payload == 0) row.symbol("Translation Parameters.Payload Translation", "Disabled");
    if (x->add_route) row.symbol("Translation Parameters.Add Route", "Enable");
}

/* A "Fixup Protocols" row. */
void rtr_nat_fixup_row(const RtrT_NAT_Fixup_Protocol *f, rtr_row &row) noexcept {
    row.text("Name", f->name);
    // The protocol cell is written only for a tcp flag of 0; other values leave it untouched.
    if (f->tcp == 0) row.symbol("Protocol", "UDP");
    row.text("Access Control List", f->acl_name);
    // -1 means no port was given. The return skips just the port cell, since the name, protocol
    // and access list are already written.
    if (f->start_port_num == -1) return;
    // Two 32-bit numbers take at most 11 characters each, so with the dash and the terminator 24
    // bytes are enough and 32 leaves room.
    char ports[32];
    // With an end port the cell holds a range: 5060 and 5070 give "5060-5070". With an end of -1
    // it holds the start port alone, such as "21".
    if (f->end_port_num != -1) std::snprintf(ports, sizeof ports, "%d-%d", f->start_port_num, f->end_port_num);
    else std::snprintf(ports, sizeof ports, "%d", f->start_port_num);
    row.text("Port Number", ports);
}

} // namespace

void rtr_attrs_config_nat(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_nat (rtr_desc, cache)");
    // A NULL description, a NULL cache or a description without NAT records all give a NULL
    // instance, and the function returns before the cached row is read.
    const RtrT_NAT_Instance *nat = rtr_desc && cache ? rtr_desc->nat_ptr : nullptr;
    if (!nat) return;
    const EtsT_Obj_Handle row = cache->nat_row_h;
    // Each part is tested on its own, so a missing one leaves its table or compound untouched
    // without stopping the parts after it.
    if (nat->pool_list) rtr_attrs_config_nat_pools(nat->pool_list, row);
    if (nat->xlate_list) {
        rtr_attrs_config_nat_xlates(nat->xlate_list, row);
        // The same translation list feeds a second table, and only on devices with Check Point
        // preferences. Other devices get the configuration table alone.
        if (rtr_attrs_is_checkpoint_configured(rtr_desc) == 1) rtr_attrs_config_nat_applied_xlates(nat->xlate_list, row);
    }
    if (nat->dual_xlate_list) rtr_attrs_config_nat_dual_xlates(nat->dual_xlate_list, row);
    if (nat->fixup_protocol_list) rtr_attrs_config_nat_fixup_protocols(nat->fixup_protocol_list, row);
    if (nat->timeouts) rtr_attrs_config_nat_timeouts(nat->timeouts, row);
    if (nat->max_entries) rtr_attrs_config_nat_max_entries(nat->max_entries, row);
}

void rtr_attrs_config_nat_pools(const PrgT_List *nat_pool_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_NAT_Pool>(
        nat_params_obj_h, "Pool Configuration", nat_pool_lptr, rtr_bad_row::skip, [](const RtrT_NAT_Pool *pool, rtr_row &row) {
            // The pool row holds a nested table with the same column name as its parent, "Pool
            // Configuration". The inner one is filled through this row's handle, so the two do not
            // collide.
            row.text("Pool Name", pool->name);
            /* Counted even without entries. */
            rtr_attrs_sub_table_fill<const RtrT_NAT_Pool_Entry>(row.handle(), "Pool Configuration", pool->entry_list,
                                                                rtr_bad_row::skip, rtr_nat_pool_entry_row,
                                                                rtr_empty_list::clear_absent);
        });
}

void rtr_attrs_config_nat_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    // The element type is not const here, unlike in the other NAT tables, because writing a row
    // may store a derived mask in the original packet's address.
    rtr_attrs_sub_table_fill<RtrT_NAT_Xlate>(nat_params_obj_h, "Translation Configuration", nat_translation_lptr,
                                             rtr_bad_row::skip, rtr_nat_xlate_row);
}

int rtr_attrs_is_checkpoint_configured(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The preferences hang off the PIX record, so a description without that record answers 0 as
    // well. The result is strictly 0 or 1, which the caller's comparison with 1 relies on.
    if (!rtr_desc_ptr || !rtr_desc_ptr->pix_ptr) return 0;
    return rtr_desc_ptr->pix_ptr->checkpoint_global_preferences ? 1 : 0;
}

void rtr_attrs_config_nat_applied_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    // The row's name is the same translation ID that rtr_nat_xlate_row writes, so the two tables
    // can be matched by that text.
    rtr_attrs_sub_table_fill<const RtrT_NAT_Xlate>(nat_params_obj_h, "Translations", nat_translation_lptr, rtr_bad_row::skip,
                                                   [](const RtrT_NAT_Xlate *x, rtr_row &row) { row.text("Name", x->xlate_id); });
}

void rtr_attrs_config_nat_dual_xlates(const PrgT_List *dnat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_NAT_Dual_Xlate>(nat_params_obj_h, "Dual NAT Configuration", dnat_translation_lptr,
                                                        rtr_bad_row::skip, [](const RtrT_NAT_Dual_Xlate *d, rtr_row &row) {
                                                            row.text("Translation ID", d->xlate_id)
                                                                .dotted("DNAT IP Address", d->dnat_ip_addr)
                                                                .dotted("Foreign IP Address", d->foreign_ip_addr);
                                                            // A netmask of 0 counts as not given and leaves the
                                                            // cell alone. No classful mask is derived here, in
                                                            // contrast to the original packet sides.
                                                            if (d->netmask != 0) row.dotted("Subnet Mask", d->netmask);
                                                        });
}

void rtr_attrs_config_nat_fixup_protocols(const PrgT_List *fixup_protocols_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_NAT_Fixup_Protocol>(nat_params_obj_h, "Fixup Protocols", fixup_protocols_lptr,
                                                            rtr_bad_row::skip, rtr_nat_fixup_row);
}

/* "Timeouts" row 0, with its "Ports" rows; a model without "Timeouts" leaves them unwritten. */
void rtr_attrs_config_nat_timeouts(const RtrT_NAT_Timeouts *timeouts_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const RtrT_NAT_Timeouts *t = timeouts_ptr;
    // The "Ports" table lies inside the "Timeouts" row, so it is filled in the same callback,
    // before the row is set back and released.
    rtr_attrs_compound_row(nat_params_obj_h, "Timeouts", [t](rtr_row &row) {
        // Pairs each column with its value so that one loop applies the same rules to all of them.
        // A further timeout needs only a new row here.
        const struct {
            const char *column;
            int32_t value;
        } timeouts[] = {{"Dynamic Translations", t->xlate},
                        {"UDP", t->udp},
                        {"DNS", t->dns},
                        {"TCP", t->tcp},
                        {"FIN/RST", t->fin_rst},
                        {"ICMP", t->icmp},
                        {"PPTP", t->pptp},
                        {"SYN", t->syn}};
        /* "Never" for -2, nothing for -1, else the number. */
        for (const auto &timeout : timeouts)
            if (timeout.value != -1) row.integer_or_symbol(timeout.column, timeout.value, -2, "Never");
        rtr_attrs_sub_table_fill<const RtrT_NAT_Port_Timeout>(
            row.handle(), "Ports", t->port_timeout_list, rtr_bad_row::skip,
            [](const RtrT_NAT_Port_Timeout *p, rtr_row &port) {
                /* A port no statement gave (-1) is left unwritten. */
                port.integer("Port Number", p->port_num);
                // Only UDP is written; for a tcp flag other than 0 the protocol cell is not
                // touched.
                if (p->tcp == 0) port.symbol("Protocol", "UDP");
                port.integer_or_symbol("Timeout", p->timeout, -2, "Never");
            },
            rtr_empty_list::clear);
    });
}

/* "Maximum NAT Entries" row 0 with its three limit tables. */
void rtr_attrs_config_nat_max_entries(const RtrT_NAT_Max_Entries *max_entries_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const RtrT_NAT_Max_Entries *m = max_entries_ptr;
    rtr_attrs_compound_row(nat_params_obj_h, "Maximum NAT Entries", [m](rtr_row &row) {
        row.integer("General NAT Limit", m->general_limit);
        // A NULL list leaves its table as it is. The VRF table alone passes true, so a VRF limit
        // without a name is shown as "All".
        if (m->vrf_limit_list) rtr_nat_limits(row.handle(), "VRF NAT Limit", "VRF Name", m->vrf_limit_list, true);
        // ACL and host limits pass false: a missing name leaves the name cell unwritten, but the
        // limit itself still goes into the row.
        if (m->acl_limit_list) rtr_nat_limits(row.handle(), "ACL NAT Limit", "List Name", m->acl_limit_list, false);
        if (m->host_limit_list) rtr_nat_limits(row.handle(), "Host NAT Limit", "IP Address", m->host_limit_list, false);
    });
}
