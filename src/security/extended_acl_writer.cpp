/* The extended ACL writer: the description's packet filters (numbered and named IP access
 * lists) into "Extended ACL Configuration" of the IP routing parameters, one row per list with
 * a nested "List Configuration" table of one row per entry. Masks are stored as subnet masks
 * and written as wildcards. Missing nested attributes skip that aspect only. */
#include "security/extended_acl_writer.h"

#include <string_view>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/extended_acl_values.h"
#include "security/security_writers.h"

namespace {

/* Writes a value of the value tables: its symbol, the integer itself, or nothing. */
void rtr_acl_value_set(rtr_row &row, const char *column, rtr_acl_value v, int32_t number) noexcept {
    if (v.symbol) row.symbol(column, v.symbol);
    else if (v.number) row.integer_always(column, number);
}

const char *rtr_acl_action_symbol(int32_t action) noexcept {
    return action == RTRC_ACTION_PERMIT ? "Permit" : action == RTRC_ACTION_DENY ? "Deny" : nullptr;
}

/* "Source" or "Destination": the symbol "Any" for 0.0.0.0/0.0.0.0, else the compound with the
 * address and the wildcard of the stored mask. */
void rtr_acl_address_set(EtsT_Obj_Handle row_h, const char *column, const char *warning, RtrT_Address address) noexcept {
    char value[32] = "";
    char mask[32] = "";
    Rtr_Address_Format(address, value, mask);
    if (std::string_view(value) == "0.0.0.0" && std::string_view(mask) == "0.0.0.0") {
        rtr_row(row_h).symbol(column, "Any");
        return;
    }
    rtr_attrs_compound comp(row_h, column);
    if (!comp.ok()) {
        rtr_attrs_warn_1line(nullptr, warning);
        return;
    }
    char wildcard[16];
    rtr_attrs_subnet_mask_str_to_wildcard_str(mask, wildcard);
    rtr_row(comp.table()).text("IP Address", value).text("Wildcard/Subnet Mask", wildcard);
}

} // namespace

void rtr_attrs_config_extended_acl_protocol_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    if (entry->protocol.code == RTRC_PROTOCOL_CODE_NONE) return;
    rtr_row row(row_h);
    rtr_acl_value_set(row, "Protocol", rtr_attrs_extended_acl_protocol_value(entry->protocol.number), entry->protocol.number);
}

void rtr_attrs_config_extended_acl_source_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    rtr_acl_address_set(row_h, "Source", RTR_MSG_ACL_NO_SOURCE, entry->source_address);
}

void rtr_attrs_config_extended_acl_destination_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    rtr_acl_address_set(row_h, "Destination", RTR_MSG_ACL_NO_DESTINATION, entry->destination_address);
}

void rtr_attrs_set_port_config_attrs(EtsT_Obj_Handle port_row_h, const RtrT_Port_Comparison *cmp) noexcept {
    static const char *const operators[] = {"eq", "gt", "lt", "neq"};
    const int32_t op = cmp->port_operator;
    rtr_row(port_row_h)
        .symbol("Operator", op >= RTRC_PORT_OP_EQ && op <= RTRC_PORT_OP_NEQ ? operators[op - 1] : "<Not Set>")
        .integer_or_symbol("Port Value", cmp->port_number, -1, "<Not Set>");
}

/* "Port Configuration": the source ports' rows, then the destination ports'. */
void rtr_attrs_config_extended_acl_port_configuration_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    const int32_t s = prg_list_size(entry->src_port_lptr);
    const int32_t d = prg_list_size(entry->dst_port_lptr);
    if (s + d == 0) {
        rtr_row(row_h).symbol("Port Configuration", "<Not Set>");
        return;
    }
    rtr_attrs_compound table(row_h, "Port Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_PORT_CONFIGURATION);
        return;
    }
    table.count(s + d);
    int32_t r = 0;
    auto port_rows = [&](const PrgT_List *ports, const char *side) {
        for (const RtrT_Port_Comparison *cmp : rtr_list_of<const RtrT_Port_Comparison>(ports)) {
            const EtsT_Obj_Handle port_row_h = table.row(r++);
            rtr_row(port_row_h).symbol("Source/Dest Port", side);
            if (cmp) rtr_attrs_set_port_config_attrs(port_row_h, cmp);
        }
    };
    port_rows(entry->src_port_lptr, "Source");
    port_rows(entry->dst_port_lptr, "Destination");
}

void rtr_attrs_config_extended_acl_entry(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_row row(row_h);
    row.symbol("Action", rtr_acl_action_symbol(e->action));
    rtr_attrs_config_extended_acl_protocol_set(row_h, e);
    rtr_attrs_config_extended_acl_source_set(row_h, e);
    rtr_attrs_config_extended_acl_destination_set(row_h, e);
    if (e->tos_given == 1) rtr_acl_value_set(row, "ToS", rtr_attrs_extended_acl_tos_value(e->tos), e->tos);
    if (e->dscp_given == 1) rtr_acl_value_set(row, "DSCP", rtr_attrs_extended_acl_dscp_value(e->dscp), e->dscp);
    if (e->precedence_given == 1) row.integer_in("Precedence", e->precedence, 0, 7);
    rtr_acl_value_set(row, "IGMP Type", rtr_attrs_extended_acl_igmp_value(e->igmp_type), e->igmp_type);
    row.enabled_if("Fragments", e->fragments).symbol_of("Log", e->log, 1, {"Log", "Log-Input"});
    if (e->established == 1) row.text("Established (TCP)", "Enabled");
    rtr_attrs_config_extended_acl_port_configuration_set(row_h, e);
    row.text("Term", e->term).integer_in("ICMP Type", e->icmp_type, 0).integer_in("ICMP Code", e->icmp_code, 0);
    const rtr_flag_cell flags[] = {{"Option Present", e->ip_option_present},
                                   {"Multiple Option", e->multiple_ip_options},
                                   {"TCP Syn", e->tcp_syn},
                                   {"TCP Ack", e->tcp_ack}};
    row.flags(flags, "True", "False").text("IP Option Value", e->ip_option_value);
}

/* An "Extended ACL Configuration" row: the list's name, one "List Configuration" row per entry
 * (counted, 0 included) and its default action. */
void rtr_attrs_config_extended_acl(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter *filter) noexcept {
    rtr_row row(row_h);
    row.text("List Name", filter->label);
    rtr_attrs_compound table(row_h, "List Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    table.count(prg_list_size(filter->entry_lptr));
    int32_t i = 0;
    for (const RtrT_Packet_Filter_Entry *e : rtr_list_of<const RtrT_Packet_Filter_Entry>(filter->entry_lptr)) {
        const EtsT_Obj_Handle entry_row_h = table.row(i++);
        if (e) rtr_attrs_config_extended_acl_entry(entry_row_h, e);
    }
    table.set_back();
    row.symbol("Default Action", rtr_acl_action_symbol(filter->default_action));
}

/* One row per packet filter, appended to the emptied table. */
void rtr_attrs_config_extended_acls_core(const PrgT_List *filters, EtsT_Obj_Handle table_h) noexcept {
    if (!filters) return;
    rtr_attrs_rows_reset(table_h);
    for (const RtrT_Packet_Filter *filter : rtr_list_of<const RtrT_Packet_Filter>(filters))
        if (filter) rtr_attrs_config_extended_acl(rtr_attrs_row_append(table_h), filter);
}

/* "Extended ACL Configuration", or "None" when it is left without rows. */
void rtr_attrs_config_extended_acls(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle ip_obj_h_info) noexcept {
    if (!rtr_desc_ptr) return;
    rtr_attrs_compound table(ip_obj_h_info, "Extended ACL Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ACL_NO_EXTENDED_CONFIGURATION);
        return;
    }
    rtr_attrs_config_extended_acls_core(rtr_desc_ptr->packet_filter_lptr, table.table());
    if (rtr_attrs_rows_count(table.table()) != 0) return;
    table.keep_unset();
    rtr_row(ip_obj_h_info).symbol("Extended ACL Configuration", "None");
}
