/* The legacy-protocol step of the router attribute writer and the IPX entry: "IPX Parameters"
 * routing status, router id, static routes ("Static Route Table"), default route, maximum hops,
 * type-20 helping, and the access lists ("ACL Configuration"."IPX" / "SAP"). */
#include <cstring>

#include "attrs/attrs_writer.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_list.h"
#include "legacy/legacy_writers.h"
#include "vos.h"

namespace {

const char *rtr_ipx_action_symbol(int32_t action) noexcept {
    switch (action) {
    case 1:
        return "Deny";
    case 2:
        return "Permit";
    default:
        return nullptr;
    }
}

const char *rtr_ipx_protocol_symbol(int32_t protocol) noexcept {
    switch (protocol) {
    case -2:
    case -1:
    case 0:
        return "Any";
    case 1:
        return "RIP";
    case 4:
        return "SAP";
    case 5:
        return "SPX";
    case 17:
        return "NCP";
    case 20:
        return "NetBIOS";
    default:
        return nullptr;
    }
}

/* A network or socket: the symbol "Any" for exactly "any", else the text itself. */
void rtr_ipx_any_or_text(rtr_row &row, const char *column, const char *text) noexcept {
    if (!text) return;
    if (std::strcmp(text, "any") == 0) row.symbol(column, "Any");
    else row.text(column, text);
}

/* "Source" or "Destination" row 0 of an entry row. */
void rtr_ipx_acl_side(EtsT_Obj_Handle entry_row, const char *side, const char *network, const char *mask, const char *socket,
                      bool extended) noexcept {
    rtr_attrs_compound t(entry_row, side);
    if (!t.ok()) return;
    rtr_row r(t.row(0));
    rtr_ipx_any_or_text(r, "Address", network);
    r.text("Mask", mask);
    if (extended) rtr_ipx_any_or_text(r, "Socket", socket);
    t.set_back();
}

/* Fills a list's "List Configuration" with its entries; `always` writes an empty table too. */
template <typename Entry, typename WriteFn>
void rtr_ipx_acl_entries(EtsT_Obj_Handle list_row, const PrgT_List *entries, bool always, WriteFn write) noexcept {
    rtr_attrs_compound t(list_row, "List Configuration");
    if (!t.ok()) return;
    const int32_t m = prg_list_size(entries);
    if (m == 0 && !always) return;
    t.count(m);
    int32_t k = 0;
    for (const Entry *e : rtr_list_of<const Entry>(entries)) {
        if (e) write(e, t.row(k));
        ++k;
    }
    t.set_back();
}

void rtr_attrs_config_ipx_acl_standard_entry(const RtrT_IPX_ACL_Entry *e, EtsT_Obj_Handle row_h) noexcept {
    if (!e) return;
    rtr_row(row_h).symbol("Action", rtr_ipx_action_symbol(e->action));
    rtr_ipx_acl_side(row_h, "Source", e->src_network, e->src_mask, nullptr, false);
    rtr_ipx_acl_side(row_h, "Destination", e->dst_network, e->dst_mask, nullptr, false);
}

void rtr_attrs_config_ipx_acl_extended_entry(const RtrT_IPX_ACL_Extended_Entry *e, EtsT_Obj_Handle row_h) noexcept {
    if (!e) return;
    rtr_row(row_h)
        .symbol("Action", rtr_ipx_action_symbol(e->action))
        .symbol("Protocol", rtr_ipx_protocol_symbol(e->protocol))
        .symbol("Log", e->log == 1 ? "Yes" : nullptr);
    rtr_ipx_acl_side(row_h, "Source", e->src_network, e->src_mask, e->src_socket, true);
    rtr_ipx_acl_side(row_h, "Destination", e->dst_network, e->dst_mask, e->dst_socket, true);
}

void rtr_attrs_config_ipx_acl_sap_entry(const RtrT_IPX_ACL_SAP_Entry *e, EtsT_Obj_Handle row_h) noexcept {
    if (!e) return;
    rtr_row r(row_h);
    r.symbol("Action", rtr_ipx_action_symbol(e->action));
    rtr_ipx_any_or_text(r, "Address", e->network);
    r.text("Mask", e->mask).text("Service Type", e->service_type).text("Server Name", e->server_name);
}

void rtr_attrs_config_ipx_acl_standard(const RtrT_IPX_ACL *acl, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h).text("List Name", acl->label);
    rtr_ipx_acl_entries<RtrT_IPX_ACL_Entry>(row_h, acl->entry_lptr, false, rtr_attrs_config_ipx_acl_standard_entry);
}

void rtr_attrs_config_ipx_acl_extended(const RtrT_IPX_ACL_Extended *acl, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h).text("List Name", acl->label);
    rtr_ipx_acl_entries<RtrT_IPX_ACL_Extended_Entry>(row_h, acl->entry_lptr, true, rtr_attrs_config_ipx_acl_extended_entry);
}

void rtr_attrs_config_ipx_acl_sap_single(const RtrT_IPX_ACL_SAP *acl, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h).text("List Name", acl->label);
    rtr_ipx_acl_entries<RtrT_IPX_ACL_SAP_Entry>(row_h, acl->entry_lptr, false, rtr_attrs_config_ipx_acl_sap_entry);
}

/* "ACL Configuration"."IPX": standard lists, then extended lists, in list order. */
void rtr_attrs_config_ipx_acl(RtrT_IPX *ipx, EtsT_Obj_Handle acl_conf_comp_h) noexcept {
    const int32_t s = Rtr_IPX_Num_ACLs_Get(ipx), e = Rtr_IPX_Num_Extended_ACLs_Get(ipx);
    if (s + e == 0) return;
    rtr_attrs_compound t(acl_conf_comp_h, "IPX");
    if (!t.ok()) return;
    t.count(s + e);
    for (int32_t i = 0; i < s; ++i)
        if (const RtrT_IPX_ACL *acl = Rtr_IPX_ACL_Access(ipx, i)) rtr_attrs_config_ipx_acl_standard(acl, t.row(i));
    for (int32_t j = 0; j < e; ++j)
        if (const RtrT_IPX_ACL_Extended *acl = Rtr_IPX_ACL_Extended_Access(ipx, j))
            rtr_attrs_config_ipx_acl_extended(acl, t.row(s + j));
    t.set_back();
}

/* "ACL Configuration"."SAP". */
void rtr_attrs_config_ipx_acl_sap(RtrT_IPX *ipx, EtsT_Obj_Handle acl_conf_comp_h) noexcept {
    const int32_t n = Rtr_IPX_Num_SAP_ACLs_Get(ipx);
    if (n == 0) return;
    rtr_attrs_compound t(acl_conf_comp_h, "SAP");
    if (!t.ok()) return;
    t.count(n);
    for (int32_t i = 0; i < n; ++i)
        if (const RtrT_IPX_ACL_SAP *acl = Rtr_IPX_ACL_SAP_Access(ipx, i)) rtr_attrs_config_ipx_acl_sap_single(acl, t.row(i));
    t.set_back();
}

/* One "Static Route Table" row. */
void rtr_attrs_config_ipx_static_rte(const RtrT_IPX_Static_Route *route, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h)
        .text("Network", Rtr_IPX_Static_Route_Network_As_String_Get(route))
        .text("Subnet Mask", Rtr_IPX_Static_Route_Mask_As_String_Get(route))
        .text("Next Hop", Rtr_IPX_Static_Route_Next_Hop_As_String_Get(route))
        .integer_always("Tick Delay", Rtr_IPX_Static_Route_Tick_Delay_Get(route))
        .integer_always("Hop Count", Rtr_IPX_Static_Route_Hop_Count_Get(route))
        .symbol("Floating Static Route", Rtr_IPX_Static_Route_Floating_Get(route) == 1 ? "Yes" : nullptr);
}

} // namespace

void rtr_attrs_config_legacy_protocols(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    FIN("rtr_attrs_config_legacy_protocols (rtr_desc_ptr, ip_obj_h_ptr)");
    // A model whose only legacy table is "Transparent Bridge Parameters" still gets its bridging.
    if (!rtr_desc_ptr || !ip_obj_h_ptr || (ip_obj_h_ptr->legacy_flag == 0 && ip_obj_h_ptr->tb_flag != 1)) return;
    rtr_attrs_config_ipx(rtr_desc_ptr, ip_obj_h_ptr);
    if (ip_obj_h_ptr->rsrb_flag == 1) rtr_attrs_config_rsrb(rtr_desc_ptr, ip_obj_h_ptr);
    if (ip_obj_h_ptr->dlsw_flag == 1) rtr_attrs_config_dlsw(rtr_desc_ptr, ip_obj_h_ptr);
    if (ip_obj_h_ptr->tb_flag == 1) rtr_attrs_config_transparent_bridge(rtr_desc_ptr, ip_obj_h_ptr);
}

void rtr_attrs_config_ipx(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    if (ip_obj_h_ptr->ipx_flag == 0) return;
    if (RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Access(rtr_desc_ptr);
        ipx && rtr_attrs_config_ipx_routing_status(ipx, ip_obj_h_ptr) == 1) {
        rtr_attrs_config_ipx_router_id(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_interfaces(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_rip(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_eigrp(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_sap(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_acls(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_static_rtes(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_default_route(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_max_hops(ipx, ip_obj_h_ptr);
        rtr_attrs_config_ipx_type20_broadcast_helped(ipx, ip_obj_h_ptr);
    }
    rtr_row(rtr_attrs_desc_node_get(rtr_desc_ptr)).table("IPX Parameters", ip_obj_h_ptr->ipx_comp_h);
}

// "IPX Parameters"."IPX Routing Status"
int32_t rtr_attrs_config_ipx_routing_status(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    if (Rtr_IPX_Status_Get(ipx_ptr) != 1) return 0;
    rtr_row(ip_obj_h_ptr->ipx_comp_h).symbol("IPX Routing Status", "Enabled");
    return 1;
}

// "IPX Parameters"."Router ID"
void rtr_attrs_config_ipx_router_id(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    rtr_row(ip_obj_h_ptr->ipx_comp_h).text("Router ID", Rtr_IPX_Router_Id_As_String_Get(ipx_ptr));
}

// "IPX Parameters"."Static Route Table"
void rtr_attrs_config_ipx_static_rtes(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    const int32_t n = Rtr_IPX_Num_Static_Routes_Get(ipx_ptr);
    if (n == 0) return;
    rtr_attrs_compound t(ip_obj_h_ptr->ipx_comp_h, "Static Route Table");
    if (!t.ok()) return;
    t.count(n);
    for (int32_t i = 0; i < n; ++i)
        if (const RtrT_IPX_Static_Route *route = Rtr_IPX_Static_Route_Access(ipx_ptr, i))
            rtr_attrs_config_ipx_static_rte(route, t.row(i));
    t.set_back();
}

// "IPX Parameters"."Default Route"
void rtr_attrs_config_ipx_default_route(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    if (Rtr_IPX_Default_Route_Get(ipx_ptr) == 0) rtr_row(ip_obj_h_ptr->ipx_comp_h).symbol("Default Route", "Disabled");
}

// "IPX Parameters"."Maximum Hop"
void rtr_attrs_config_ipx_max_hops(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    const int32_t hops = Rtr_IPX_Maximum_Hops_Get(ipx_ptr);
    rtr_row(ip_obj_h_ptr->ipx_comp_h).integer_unless("Maximum Hop", hops, 16);
}

// "IPX Parameters"."Type-20 Broadcast Helped"
void rtr_attrs_config_ipx_type20_broadcast_helped(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    if (Rtr_IPX_Type20_Broadcast_Helped_Get(ipx_ptr) == 1)
        rtr_row(ip_obj_h_ptr->ipx_comp_h).symbol("Type-20 Broadcast Helped", "Enabled");
}

// "IPX Parameters"."ACL Configuration"
void rtr_attrs_config_ipx_acls(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    rtr_attrs_compound t(ip_obj_h_ptr->ipx_comp_h, "ACL Configuration");
    if (!t.ok()) return;
    rtr_attrs_config_ipx_acl(ipx_ptr, t.table());
    rtr_attrs_config_ipx_acl_sap(ipx_ptr, t.table());
    t.set_back();
}
