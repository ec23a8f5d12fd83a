/* The firewall access-list writer: the description's packet filters into "Access List
 * Configuration" of "Firewall Parameters" (one definition row per filter, one entry row per
 * entry, with object groups, interfaces, zones, tunnel and authentication actions, "Track",
 * VPN communities and either-port services), and one NetScreen policy row from one filter. */
#include "security/pix_acl_writer.h"

#include <string_view>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "routing/rtr_action.h"
#include "security/extended_acl_writer.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

/* Source or destination: the object group, else (source only) the interface, else the address
 * ("Any" for 0.0.0.0/0.0.0.0). */
void rtr_pix_acl_address_set(EtsT_Obj_Handle row_h, const char *base, const char *group, const char *interface,
                             RtrT_Address address) noexcept {
    rtr_row row(row_h);
    // The path and the value test `group` in the same order, so the name always lands in its own
    // column and a group wins over an interface. The destination passes a null interface, which
    // leaves it only the group or the address.
    const char *named_path = group ? "Network Object Group" : "Interface";
    if (const char *named = group ? group : interface) {
        // With base "Source Address" and group "dmz", "Source Address.Network Object Group"
        // becomes "dmz" and both address columns become "Not Configured". The entry's address is
        // not looked at, so a row never shows a name and an address together.
        row.text(rtr_attr_path("%s.%s", base, named_path), named)
            .symbol(rtr_attr_path("%s.IP Address", base), "Not Configured")
            .text(rtr_attr_path("%s.Subnet Mask", base), "Not Configured");
        return;
    }
    char value[32] = "";
    char mask[32] = "";
    Rtr_Address_Format(address, value, mask);
    if (std::string_view(value) == "0.0.0.0" && std::string_view(mask) == "0.0.0.0") {
        row.symbol(base, "Any");
        return;
    }
    row.text(rtr_attr_path("%s.IP Address", base), value).text(rtr_attr_path("%s.Subnet Mask", base), mask);
}

/* A service object group, else a "<base>.Port" table of one row per comparison. */
void rtr_pix_acl_ports_set(EtsT_Obj_Handle row, const char *base, const char *group, const PrgT_List *comparisons) noexcept {
    rtr_attr_path port_path("%s.Port", base);
    // A group replaces the comparisons: the port table is set to "<Not Set>" and the function
    // returns, so comparisons that the entry also carries are not written.
    if (group) {
        rtr_row(row).text(rtr_attr_path("%s.Service Object Group", base), group).symbol(port_path, "<Not Set>");
        return;
    }
    rtr_attrs_sub_table_fill<const RtrT_Port_Comparison>(
        row, port_path, comparisons, rtr_bad_row::skip,
        [](const RtrT_Port_Comparison *cmp, EtsT_Obj_Handle port_row) { rtr_attrs_set_port_config_attrs(port_row, cmp); });
}

const char *rtr_pix_acl_track(int32_t log) noexcept {
    // Only 1, 4, 5 and 6 have a name here; other values, such as 0, 2 and 3, give null, which the
    // caller hands on as the symbol.
    return log == 1 ? "Log" : log == 4 ? "Alert" : log == 5 ? "MailAlert" : log == 6 ? "SNMPTrapAlert" : nullptr;
}

/* "NAT Rule" row 0 of a NetScreen policy row, the one row that has it (an access list's row of an
 * open table would take the name only to refuse the compound). */
void rtr_pix_acl_nat_rule_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e, bool netscreen) noexcept {
    // A `nat_kind` of -1 marks an entry without address translation. Real kinds count from 0, so 0
    // is "Source NAT" and 2 is "Source and Destination NAT".
    if (e->nat_kind == -1 || !netscreen) return;
    rtr_attrs_compound_row(row, "NAT Rule", [e](rtr_row &nat) {
        nat.symbol_of("Mode", e->nat_kind, 0, {"Source NAT", "Destination NAT", "Source and Destination NAT"})
            .text("Source Dynamic IP Pool Id", e->src_dynamic_ip_pool_id)
            .text("IP Address/Address Range", e->nat_address)
            .integer("Port Number", e->nat_port);
    });
}

/* Action, protocol, source and destination: the part an either-port pair repeats on both rows. */
void rtr_pix_acl_head_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e) noexcept {
    // The ports stay out of this part because the two rows of an either-port pair differ exactly
    // there. "Track", the communities, the zones and the tunnel are written in
    // rtr_pix_acl_entry_set, so either-port rows do not get them.
    rtr_attrs_config_acl_action_set(e, row);
    rtr_attrs_config_pix_acl_protocol_set(row, e);
    rtr_attrs_config_pix_acl_source_set(row, e);
    rtr_attrs_config_pix_acl_destination_set(row, e);
}

void rtr_pix_acl_entry_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e, bool netscreen) noexcept {
    rtr_pix_acl_head_set(row, e);
    rtr_attrs_config_pix_acl_source_port_configuration_set(row, e);
    rtr_attrs_config_pix_acl_destination_port_configuration_set(row, e);
    rtr_row(row).symbol("Track", rtr_pix_acl_track(Rtr_Packet_Filter_Entry_Log_Get(e)));
    rtr_attrs_config_pix_acl_vpn_community_set(row, e);
    // The zones use the optional form, meant for columns that not every row has, because this
    // function fills both access-list rows and NetScreen policy rows.
    rtr_row(row)
        .optional_text("Source Zone", e->source_zone)
        .optional_text("Destination Zone", e->destination_zone)
        .text("Tunnel Name", e->tunnel_name);
    rtr_pix_acl_nat_rule_set(row, e, netscreen);
}

} // namespace

void rtr_attrs_config_acl_action_set(const RtrT_Packet_Filter_Entry *entry, EtsT_Obj_Handle row) noexcept {
    // The position is the code: the first name belongs to action 1, so 2 gives "Permit", 5
    // "Tunnel" and 8 "Session Authentication". A name inserted in the middle would shift every
    // later action.
    static const char *const actions[] = {"Deny",
                                          "Permit",
                                          "Encrypt",
                                          "Client Encrypt",
                                          "Tunnel",
                                          "User Authentication",
                                          "Client Authentication",
                                          "Session Authentication"};
    rtr_row(row).symbol_of("Action", Rtr_Packet_Filter_Entry_Action_Get(entry), 1, actions);
}

void rtr_attrs_config_pix_acl_protocol_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_row row(acl_config_obj_h);
    // As with addresses and ports, the group comes first and the plain column is set to "<Not
    // Set>", whatever protocol number the entry also holds.
    if (e->protocol_object_group) {
        row.text("Protocol.Protocol Object Group", e->protocol_object_group).symbol("Protocol.Protocol", "<Not Set>");
        return;
    }
    // An entry without a protocol leaves the column as the row has it, which differs from "Any",
    // written for the numbers -1 and 0.
    if (!Rtr_Packet_Filter_Entry_Protocol_Exists(e)) return;
    const int32_t n = Rtr_Packet_Filter_Entry_Protocol_Number_Get(e);
    const char *symbol = n == 1 ? "ICMP" : n == 135 ? "IP" : n == 6 ? "TCP" : n == 17 ? "UDP" : nullptr;
    // Each test runs only while no name has been found. -1 stays outside this range check because
    // the next line turns it into "Any"; 300 or -2 ends as "<Not Set>", and an unnamed number
    // within range, such as 89, falls through to the integer.
    if (!symbol && (n < -1 || n > 255)) symbol = "<Not Set>";
    if (!symbol && (n == -1 || n == 0)) symbol = "Any";
    if (symbol) row.symbol("Protocol.Protocol", symbol);
    else row.integer_always("Protocol.Protocol", n);
}

void rtr_attrs_config_pix_acl_source_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_pix_acl_address_set(acl_config_obj_h, "Source Address", e->src_network_object_group, e->source_interface,
                            Rtr_Packet_Filter_Entry_Source_IP_Address_Get(e));
}

void rtr_attrs_config_pix_acl_destination_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_pix_acl_address_set(acl_config_obj_h, "Destination Address", e->dst_network_object_group, nullptr,
                            Rtr_Packet_Filter_Entry_Destination_IP_Address_Get(e));
}

void rtr_attrs_config_pix_acl_source_port_configuration_set(EtsT_Obj_Handle acl_config_obj_h,
                                                            const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_pix_acl_ports_set(acl_config_obj_h, "Source Port", e->src_port_service_object_group, e->src_port_lptr);
}

void rtr_attrs_config_pix_acl_destination_port_configuration_set(EtsT_Obj_Handle acl_config_obj_h,
                                                                 const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_pix_acl_ports_set(acl_config_obj_h, "Destination Port", e->dst_port_service_object_group, e->dst_port_lptr);
}

void rtr_attrs_config_checkpoint_acl_either_port_configuration_set(EtsT_Obj_Handle acl_config_obj_h,
                                                                   const RtrT_Packet_Filter_Entry *e, int32_t source) noexcept {
    if (!e) return;
    // Both rows of a pair read the same either-port group and comparisons; `source` only picks the
    // column they go under, so one condition appears once as source and once as destination.
    rtr_pix_acl_ports_set(acl_config_obj_h, source == 1 ? "Source Port" : "Destination Port", e->either_port_service_object_group,
                          e->either_port_lptr);
}

void rtr_attrs_config_pix_acl_vpn_community_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_attrs_text_table_fill(acl_config_obj_h, "VPN Community", e->vpn_community_lptr, "VPN Community Name");
}

void rtr_attrs_config_checkpoint_either_port_set(const RtrT_Packet_Filter_Entry *e, EtsT_Obj_Handle table_h,
                                                 int32_t first_row) noexcept {
    if (!e) return;
    // The table's row count must already cover `first_row + 1`; rtr_attrs_config_pix_acl sets it
    // before it calls here.
    const EtsT_Obj_Handle src_row = rtr_attrs_row_at(table_h, first_row);
    const EtsT_Obj_Handle dst_row = rtr_attrs_row_at(table_h, first_row + 1);
    // Each row is checked on its own, so a destination row that cannot be had does not keep the
    // source row from being written.
    if (!Ets_Obj_Invalid(src_row)) rtr_pix_acl_head_set(src_row, e);
    if (!Ets_Obj_Invalid(dst_row)) rtr_pix_acl_head_set(dst_row, e);
    if (!Ets_Obj_Invalid(src_row)) rtr_attrs_config_checkpoint_acl_either_port_configuration_set(src_row, e, 1);
    if (!Ets_Obj_Invalid(dst_row)) rtr_attrs_config_checkpoint_acl_either_port_configuration_set(dst_row, e, 0);
}

void rtr_attrs_config_pix_acl(EtsT_Obj_Handle acl_defs_obj_h, const RtrT_Packet_Filter *packet_filter_ptr,
                              int32_t is_netscreen) noexcept {
    if (!packet_filter_ptr) return;
    const char *label_attr = is_netscreen ? "Policy ID" : "List Name";
    const char *table_attr = is_netscreen ? "Policy Definitions" : "List Configuration";
    // The label goes in before the table is opened, so a filter whose table is refused still has
    // its name or policy ID on the row.
    rtr_row(acl_defs_obj_h).text(label_attr, Rtr_Packet_Filter_Label_Get(packet_filter_ptr));
    rtr_attrs_compound table(acl_defs_obj_h, table_attr);
    if (!table.ok()) {
        // This function is given only the filter, not the device description, so the warning goes
        // out with a null one.
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    /* The rows follow the entries: an either-port entry takes two. The plugin's count of such
     * entries is not trusted; they are counted here, so "count" and the rows always agree. */
    const PrgT_List *entries = packet_filter_ptr->entry_lptr;
    const int32_t n = prg_list_size(entries);
    // Null entries are part of `n` and keep their place. With three entries of which the second is
    // either-port, `rows` is 4 and the entries start at rows 0, 1 and 3.
    int32_t rows = n;
    for (const RtrT_Packet_Filter_Entry *e : rtr_list_of<const RtrT_Packet_Filter_Entry>(entries))
        if (e && e->either_port == 1) ++rows;
    // The table gets its full size before the loop, since the loop addresses rows by index and
    // never enlarges it.
    table.count(rows);
    int32_t r = 0;
    for (const RtrT_Packet_Filter_Entry *e : rtr_list_of<const RtrT_Packet_Filter_Entry>(entries)) {
        const int32_t first = r;
        // `first` keeps this entry's row while `r` moves on to the next one. The step comes before
        // the null check, so a null entry leaves its row untouched instead of pulling later
        // entries forward.
        r += e && e->either_port == 1 ? 2 : 1;
        if (!e) continue;
        if (e->either_port == 1) {
            rtr_attrs_config_checkpoint_either_port_set(e, table.table(), first);
            continue;
        }
        const EtsT_Obj_Handle row = table.row(first);
        if (!Ets_Obj_Invalid(row)) rtr_pix_acl_entry_set(row, e, is_netscreen != 0);
    }
}

void rtr_attrs_config_pix_acls(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle ip_obj_h_info) noexcept {
    FIN("rtr_attrs_config_pix_acls (rtr_desc_ptr, ip_obj_h_info)");
    if (!rtr_desc_ptr) return;
    rtr_attrs_compound acl_config(ip_obj_h_info, "Access List Configuration");
    if (!acl_config.ok()) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_PIX_NO_ACCESS_LIST_CONFIGURATION);
        return;
    }
    /* Both are set back (definitions first) only when a definition row was written. */
    rtr_attrs_compound defs(acl_config.row(), "Access List Definitions");
    if (!defs.ok()) {
        acl_config.keep_unset();
        return;
    }
    // The table starts empty and grows by one row per filter, because null filters and refused
    // rows are not known beforehand. `defs` is declared after `acl_config`, so it is destroyed
    // first and the inner table is finished before the one that holds it.
    defs.count(0);
    int32_t count = 0;
    for (const RtrT_Packet_Filter *f : rtr_list_of<const RtrT_Packet_Filter>(rtr_desc_ptr->packet_filter_lptr)) {
        if (!f) continue;
        // The row has to exist before its handle can be asked for, so the count runs one ahead. If
        // the handle is invalid the count drops back and the next filter tries the same index. For
        // filters A, null, B the result is A in row 0 and B in row 1.
        defs.count(count + 1);
        const EtsT_Obj_Handle row = defs.row(count);
        if (Ets_Obj_Invalid(row)) {
            defs.count(count);
            continue;
        }
        ++count;
        // The 0 selects the access-list names, "List Name" and "List Configuration". The filter
        // was counted before this call, so it keeps its row even if its own list table cannot be
        // opened.
        rtr_attrs_config_pix_acl(row, f, 0);
    }
    if (count == 0) {
        /* No definition: the model keeps its own table. */
        defs.keep_unset();
        acl_config.keep_unset();
    }
}
