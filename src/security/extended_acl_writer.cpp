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
void rtr_acl_value_set(EtsT_Obj_Handle row_h, const char *attribute, rtr_acl_value v, int32_t number) noexcept {
    if (v.symbol) Ets_Obj_Attr_Symbol_Set(row_h, attribute, v.symbol);
    else if (v.number) Ets_Obj_Attr_Set(row_h, attribute, number);
}

void rtr_acl_action_set(EtsT_Obj_Handle row_h, const char *attribute, int32_t action) noexcept {
    if (action == RTRC_ACTION_PERMIT) Ets_Obj_Attr_Symbol_Set(row_h, attribute, "Permit");
    else if (action == RTRC_ACTION_DENY) Ets_Obj_Attr_Symbol_Set(row_h, attribute, "Deny");
}

void rtr_acl_true_false_set(EtsT_Obj_Handle row_h, const char *attribute, int32_t flag) noexcept {
    if (flag == 1) Ets_Obj_Attr_Symbol_Set(row_h, attribute, "True");
    else if (flag == 0) Ets_Obj_Attr_Symbol_Set(row_h, attribute, "False");
}

/* "Source" or "Destination": the symbol "Any" for 0.0.0.0/0.0.0.0, else the compound with the
 * address and the wildcard of the stored mask. */
void rtr_acl_address_set(EtsT_Obj_Handle row_h, const char *attribute, const char *warning, RtrT_Address address) noexcept {
    char value[32] = "";
    char mask[32] = "";
    Rtr_Address_Format(address, value, mask);
    if (std::string_view(value) == "0.0.0.0" && std::string_view(mask) == "0.0.0.0") {
        Ets_Obj_Attr_Symbol_Set(row_h, attribute, "Any");
        return;
    }
    rtr_handle_guard comp;
    if (Ets_Obj_Attr_Get(row_h, attribute, comp.out()) == 0) {
        rtr_attrs_warn_1line(nullptr, warning);
        return;
    }
    char wildcard[16];
    rtr_attrs_subnet_mask_str_to_wildcard_str(mask, wildcard);
    Ets_Obj_Attr_Set(comp.get(), "IP Address", value);
    Ets_Obj_Attr_Set(comp.get(), "Wildcard/Subnet Mask", wildcard);
    Ets_Obj_Attr_Set(row_h, attribute, comp.get());
}

} // namespace

void rtr_attrs_config_extended_acl_protocol_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    if (entry->protocol.code == RTRC_PROTOCOL_CODE_NONE) return;
    rtr_acl_value_set(row_h, "Protocol", rtr_attrs_extended_acl_protocol_value(entry->protocol.number), entry->protocol.number);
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
    Ets_Obj_Attr_Symbol_Set(port_row_h, "Operator",
                            op >= RTRC_PORT_OP_EQ && op <= RTRC_PORT_OP_NEQ ? operators[op - 1] : "<Not Set>");
    if (cmp->port_number == -1) Ets_Obj_Attr_Symbol_Set(port_row_h, "Port Value", "<Not Set>");
    else Ets_Obj_Attr_Set(port_row_h, "Port Value", cmp->port_number);
}

void rtr_attrs_config_extended_acl_port_configuration_set(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *entry) noexcept {
    const int32_t s = prg_list_size(entry->src_port_lptr);
    const int32_t d = prg_list_size(entry->dst_port_lptr);
    if (s + d == 0) {
        Ets_Obj_Attr_Symbol_Set(row_h, "Port Configuration", "<Not Set>");
        return;
    }
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row_h, "Port Configuration", table.out()) == 0) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_PORT_CONFIGURATION);
        return;
    }
    Ets_Obj_Attr_Set(table.get(), "count", s + d);
    for (int32_t i = 0; i < s + d; ++i) {
        const EtsT_Obj_Handle port_row_h = rtr_attrs_row_at(table.get(), i);
        const bool source = i < s;
        Ets_Obj_Attr_Symbol_Set(port_row_h, "Source/Dest Port", source ? "Source" : "Destination");
        const auto *cmp = static_cast<const RtrT_Port_Comparison *>(source ? prg_list_access(entry->src_port_lptr, i)
                                                                           : prg_list_access(entry->dst_port_lptr, i - s));
        if (cmp) rtr_attrs_set_port_config_attrs(port_row_h, cmp);
    }
    Ets_Obj_Attr_Set(row_h, "Port Configuration", table.get());
}

void rtr_attrs_config_extended_acl_entry(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_acl_action_set(row_h, "Action", e->action);
    rtr_attrs_config_extended_acl_protocol_set(row_h, e);
    rtr_attrs_config_extended_acl_source_set(row_h, e);
    rtr_attrs_config_extended_acl_destination_set(row_h, e);
    if (e->tos_given == 1) rtr_acl_value_set(row_h, "ToS", rtr_attrs_extended_acl_tos_value(e->tos), e->tos);
    if (e->dscp_given == 1) rtr_acl_value_set(row_h, "DSCP", rtr_attrs_extended_acl_dscp_value(e->dscp), e->dscp);
    if (e->precedence_given == 1) rtr_row(row_h).integer_in("Precedence", e->precedence, 0, 7);
    rtr_acl_value_set(row_h, "IGMP Type", rtr_attrs_extended_acl_igmp_value(e->igmp_type), e->igmp_type);
    if (e->fragments == 1) Ets_Obj_Attr_Symbol_Set(row_h, "Fragments", "Enabled");
    if (e->log == 1) Ets_Obj_Attr_Symbol_Set(row_h, "Log", "Log");
    else if (e->log == 2) Ets_Obj_Attr_Symbol_Set(row_h, "Log", "Log-Input");
    if (e->established == 1) Ets_Obj_Attr_Set(row_h, "Established (TCP)", "Enabled");
    rtr_attrs_config_extended_acl_port_configuration_set(row_h, e);
    if (e->term) Ets_Obj_Attr_Set(row_h, "Term", e->term);
    rtr_row(row_h).integer_in("ICMP Type", e->icmp_type, 0).integer_in("ICMP Code", e->icmp_code, 0);
    rtr_acl_true_false_set(row_h, "Option Present", e->ip_option_present);
    rtr_acl_true_false_set(row_h, "Multiple Option", e->multiple_ip_options);
    if (e->ip_option_value) Ets_Obj_Attr_Set(row_h, "IP Option Value", e->ip_option_value);
    rtr_acl_true_false_set(row_h, "TCP Syn", e->tcp_syn);
    rtr_acl_true_false_set(row_h, "TCP Ack", e->tcp_ack);
}

void rtr_attrs_config_extended_acl(EtsT_Obj_Handle row_h, const RtrT_Packet_Filter *filter) noexcept {
    if (filter->label) Ets_Obj_Attr_Set(row_h, "List Name", filter->label);
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row_h, "List Configuration", table.out()) == 0) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    const int32_t n = prg_list_size(filter->entry_lptr);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle entry_row_h = rtr_attrs_row_at(table.get(), i);
        if (const auto *e = rtr_list_at<const RtrT_Packet_Filter_Entry>(filter->entry_lptr, i))
            rtr_attrs_config_extended_acl_entry(entry_row_h, e);
    }
    Ets_Obj_Attr_Set(row_h, "List Configuration", table.get());
    rtr_acl_action_set(row_h, "Default Action", filter->default_action);
}

void rtr_attrs_config_extended_acls_core(const PrgT_List *filters, EtsT_Obj_Handle table_h) noexcept {
    if (!filters) return;
    Ets_Obj_Attr_Set(table_h, "count", 0);
    for (const RtrT_Packet_Filter *filter : rtr_list_of<const RtrT_Packet_Filter>(filters)) {
        if (!filter) continue;
        int32_t c = 0;
        Ets_Obj_Attr_Get(table_h, "count", &c);
        Ets_Obj_Attr_Set(table_h, "count", c + 1);
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table_h, c);
        rtr_attrs_config_extended_acl(row_h, filter);
    }
}

void rtr_attrs_config_extended_acls(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle ip_obj_h_info) noexcept {
    if (!rtr_desc_ptr) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(ip_obj_h_info, "Extended ACL Configuration", table.out()) == 0) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_ACL_NO_EXTENDED_CONFIGURATION);
        return;
    }
    rtr_attrs_config_extended_acls_core(rtr_desc_ptr->packet_filter_lptr, table.get());
    int32_t count = 0;
    Ets_Obj_Attr_Get(table.get(), "count", &count);
    if (count != 0) Ets_Obj_Attr_Set(ip_obj_h_info, "Extended ACL Configuration", table.get());
    else Ets_Obj_Attr_Symbol_Set(ip_obj_h_info, "Extended ACL Configuration", "None");
}
