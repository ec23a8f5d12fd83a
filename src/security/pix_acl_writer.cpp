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
void rtr_pix_acl_address_set(EtsT_Obj_Handle row, const char *base, const char *group, const char *interface,
                             RtrT_Address address) noexcept {
    const char *named_path = group ? "Network Object Group" : "Interface";
    if (const char *named = group ? group : interface) {
        Ets_Obj_Attr_Set(row, rtr_attr_path("%s.%s", base, named_path), named);
        Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%s.IP Address", base), "Not Configured");
        Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Subnet Mask", base), "Not Configured");
        return;
    }
    char value[32] = "";
    char mask[32] = "";
    Rtr_Address_Format(address, value, mask);
    if (std::string_view(value) == "0.0.0.0" && std::string_view(mask) == "0.0.0.0") {
        Ets_Obj_Attr_Symbol_Set(row, base, "Any");
        return;
    }
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.IP Address", base), value);
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Subnet Mask", base), mask);
}

/* A service object group, else a "<base>.Port" table of one row per comparison. */
void rtr_pix_acl_ports_set(EtsT_Obj_Handle row, const char *base, const char *group, const PrgT_List *comparisons) noexcept {
    rtr_attr_path port_path("%s.Port", base);
    if (group) {
        Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Service Object Group", base), group);
        Ets_Obj_Attr_Symbol_Set(row, port_path, "<Not Set>");
        return;
    }
    const int32_t n = prg_list_size(comparisons);
    if (n <= 0) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row, port_path, table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *cmp = rtr_list_at<const RtrT_Port_Comparison>(comparisons, j);
        const EtsT_Obj_Handle port_row = rtr_attrs_row_at(table.get(), j);
        if (cmp && !Ets_Obj_Invalid(port_row)) rtr_attrs_set_port_config_attrs(port_row, cmp);
    }
    Ets_Obj_Attr_Set(row, port_path, table.get());
}

void rtr_pix_acl_log_set(EtsT_Obj_Handle row, int32_t log) noexcept {
    const char *track = log == 1 ? "Log" : log == 4 ? "Alert" : log == 5 ? "MailAlert" : log == 6 ? "SNMPTrapAlert" : nullptr;
    if (track) Ets_Obj_Attr_Symbol_Set(row, "Track", track);
}

void rtr_pix_acl_zone_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e) noexcept {
    if (e->source_zone && Ets_Obj_Attr_Exists(row, "Source Zone")) Ets_Obj_Attr_Set(row, "Source Zone", e->source_zone);
    if (e->destination_zone && Ets_Obj_Attr_Exists(row, "Destination Zone"))
        Ets_Obj_Attr_Set(row, "Destination Zone", e->destination_zone);
}

void rtr_pix_acl_nat_rule_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e) noexcept {
    if (e->nat_kind == -1 || !Ets_Obj_Attr_Exists(row, "NAT Rule")) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row, "NAT Rule", table.out()) != 1) return;
    const EtsT_Obj_Handle nat_row = rtr_attrs_row_at(table.get(), 0);
    static const char *const modes[] = {"Source NAT", "Destination NAT", "Source and Destination NAT"};
    if (e->nat_kind >= 0 && e->nat_kind <= 2) Ets_Obj_Attr_Symbol_Set(nat_row, "Mode", modes[e->nat_kind]);
    if (e->src_dynamic_ip_pool_id) Ets_Obj_Attr_Set(nat_row, "Source Dynamic IP Pool Id", e->src_dynamic_ip_pool_id);
    if (e->nat_address) Ets_Obj_Attr_Set(nat_row, "IP Address/Address Range", e->nat_address);
    rtr_row(nat_row).integer("Port Number", e->nat_port);
    Ets_Obj_Attr_Set(row, "NAT Rule", table.get());
}

/* Action, protocol, source and destination: the part an either-port pair repeats on both rows. */
void rtr_pix_acl_head_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_attrs_config_acl_action_set(e, row);
    rtr_attrs_config_pix_acl_protocol_set(row, e);
    rtr_attrs_config_pix_acl_source_set(row, e);
    rtr_attrs_config_pix_acl_destination_set(row, e);
}

void rtr_pix_acl_entry_set(EtsT_Obj_Handle row, const RtrT_Packet_Filter_Entry *e) noexcept {
    rtr_pix_acl_head_set(row, e);
    rtr_attrs_config_pix_acl_source_port_configuration_set(row, e);
    rtr_attrs_config_pix_acl_destination_port_configuration_set(row, e);
    rtr_pix_acl_log_set(row, Rtr_Packet_Filter_Entry_Log_Get(e));
    rtr_attrs_config_pix_acl_vpn_community_set(row, e);
    rtr_pix_acl_zone_set(row, e);
    if (e->tunnel_name) Ets_Obj_Attr_Set(row, "Tunnel Name", e->tunnel_name);
    rtr_pix_acl_nat_rule_set(row, e);
}

} // namespace

void rtr_attrs_config_acl_action_set(const RtrT_Packet_Filter_Entry *entry, EtsT_Obj_Handle row) noexcept {
    static const char *const actions[] = {"Deny",
                                          "Permit",
                                          "Encrypt",
                                          "Client Encrypt",
                                          "Tunnel",
                                          "User Authentication",
                                          "Client Authentication",
                                          "Session Authentication"};
    const int32_t a = Rtr_Packet_Filter_Entry_Action_Get(entry);
    if (a >= 1 && a <= 8) Ets_Obj_Attr_Symbol_Set(row, "Action", actions[a - 1]);
}

void rtr_attrs_config_pix_acl_protocol_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    const EtsT_Obj_Handle row = acl_config_obj_h;
    if (e->protocol_object_group) {
        Ets_Obj_Attr_Set(row, "Protocol.Protocol Object Group", e->protocol_object_group);
        Ets_Obj_Attr_Symbol_Set(row, "Protocol.Protocol", "<Not Set>");
        return;
    }
    if (!Rtr_Packet_Filter_Entry_Protocol_Exists(e)) return;
    const int32_t n = Rtr_Packet_Filter_Entry_Protocol_Number_Get(e);
    const char *symbol = n == 1 ? "ICMP" : n == 135 ? "IP" : n == 6 ? "TCP" : n == 17 ? "UDP" : nullptr;
    if (!symbol && (n < -1 || n > 255)) symbol = "<Not Set>";
    if (!symbol && (n == -1 || n == 0)) symbol = "Any";
    if (symbol) Ets_Obj_Attr_Symbol_Set(row, "Protocol.Protocol", symbol);
    else Ets_Obj_Attr_Set(row, "Protocol.Protocol", n);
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
    rtr_pix_acl_ports_set(acl_config_obj_h, source == 1 ? "Source Port" : "Destination Port", e->either_port_service_object_group,
                          e->either_port_lptr);
}

void rtr_attrs_config_pix_acl_vpn_community_set(EtsT_Obj_Handle acl_config_obj_h, const RtrT_Packet_Filter_Entry *e) noexcept {
    const int32_t n = prg_list_size(e->vpn_community_lptr);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(acl_config_obj_h, "VPN Community.count", n);
    for (int32_t j = 0; j < n; ++j)
        if (const auto *name = rtr_list_at<const char>(e->vpn_community_lptr, j))
            Ets_Obj_Attr_Set(acl_config_obj_h, rtr_attr_path("VPN Community[%d].VPN Community Name", j), name);
}

void rtr_attrs_config_checkpoint_either_port_set(const RtrT_Packet_Filter_Entry *e, EtsT_Obj_Handle table_h,
                                                 int32_t first_row) noexcept {
    if (!e) return;
    const EtsT_Obj_Handle src_row = rtr_attrs_row_at(table_h, first_row);
    const EtsT_Obj_Handle dst_row = rtr_attrs_row_at(table_h, first_row + 1);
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
    if (const char *label = Rtr_Packet_Filter_Label_Get(packet_filter_ptr)) Ets_Obj_Attr_Set(acl_defs_obj_h, label_attr, label);
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(acl_defs_obj_h, table_attr, table.out()) != 1) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    /* The rows follow the entries: an either-port entry takes two. The plugin's count of such
     * entries is not trusted; they are counted here, so "count" and the rows always agree. */
    const PrgT_List *entries = packet_filter_ptr->entry_lptr;
    const int32_t n = prg_list_size(entries);
    int32_t rows = n;
    for (const RtrT_Packet_Filter_Entry *e : rtr_list_of<const RtrT_Packet_Filter_Entry>(entries))
        if (e && e->either_port == 1) ++rows;
    Ets_Obj_Attr_Set(table.get(), "count", rows);
    int32_t k = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto *e = rtr_list_at<const RtrT_Packet_Filter_Entry>(entries, i);
        if (!e) continue;
        if (e->either_port == 1) {
            rtr_attrs_config_checkpoint_either_port_set(e, table.get(), i + k);
            ++k;
            continue;
        }
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i + k);
        if (!Ets_Obj_Invalid(row)) rtr_pix_acl_entry_set(row, e);
    }
    Ets_Obj_Attr_Set(acl_defs_obj_h, table_attr, table.get());
}

void rtr_attrs_config_pix_acls(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle ip_obj_h_info) noexcept {
    FIN("rtr_attrs_config_pix_acls (rtr_desc_ptr, ip_obj_h_info)");
    if (!rtr_desc_ptr) return;
    rtr_handle_guard acl_config;
    if (Ets_Obj_Attr_Get(ip_obj_h_info, "Access List Configuration", acl_config.out()) != 1) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_PIX_NO_ACCESS_LIST_CONFIGURATION);
        return;
    }
    const EtsT_Obj_Handle acl_row = rtr_attrs_row_at(acl_config.get(), 0);
    rtr_handle_guard defs;
    if (Ets_Obj_Invalid(acl_row) || Ets_Obj_Attr_Get(acl_row, "Access List Definitions", defs.out()) != 1) return;
    Ets_Obj_Attr_Set(defs.get(), "count", 0);
    const PrgT_List *filters = rtr_desc_ptr->packet_filter_lptr;
    int32_t count = 0;
    for (const RtrT_Packet_Filter *f : rtr_list_of<const RtrT_Packet_Filter>(filters)) {
        if (!f) continue;
        Ets_Obj_Attr_Set(defs.get(), "count", count + 1);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(defs.get(), count);
        if (Ets_Obj_Invalid(row)) {
            Ets_Obj_Attr_Set(defs.get(), "count", count);
            continue;
        }
        ++count;
        rtr_attrs_config_pix_acl(row, f, 0);
    }
    if (count == 0) {
        Ets_Obj_Attr_Symbol_Set(acl_row, "Access List Definitions", "None");
        return;
    }
    Ets_Obj_Attr_Set(acl_row, "Access List Definitions", defs.get());
    Ets_Obj_Attr_Set(ip_obj_h_info, "Access List Configuration", acl_config.get());
}
