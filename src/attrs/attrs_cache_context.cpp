/* The security-context set-up of the node handle cache: one context of a firewall module is a
 * row of "Context Parameters"; its tables are fetched from that row (OSPF and RIP from the
 * device's shared "PIX Parameters" first row), the routing-interface rows are named after the
 * context's physical interfaces, and every protocol a context cannot carry keeps its flag 0. */
#include "attrs/attrs_cache.h"
#include "attrs/attrs_cache_fetch.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "vos.h"

namespace {

using H = RtrT_Attrs_IP_H;

/* A context set-up empties every interface table it fetches, rows or none. */
using rtr_attrs_context_setup = rtr_attrs_cache_fetch;

/* IP routing from the context row; false when the context cannot be written. */
bool rtr_attrs_context_ip_routing(rtr_attrs_context_setup &s) noexcept {
    H &h = s.h();
    EtsT_Obj_Handle row;
    if (!s.fetch_ip_routing_row(row)) return false;
    if (!s.fetch_emptied(row, "VLAN Interfaces", h.ip_vlan_h, true)) s.warn(RTR_MSG_NO_IP_VLAN);
    if (!s.fetch_emptied(row, "BVI Interfaces", h.ip_bvi_h, true)) s.warn(RTR_MSG_NO_IP_BVI);
    if (!s.fetch(row, "Static Routing Table", h.ip_static_routes_h)) {
        s.warn(RTR_MSG_NO_STATIC_ROUTES);
        return false;
    }
    /* The context's model carries no ports of its own: one named row per physical interface
     * lets the walker locate every physical interface by "Name". */
    const int32_t count = Rtr_Description_Num_Physical_Interfaces_Get(s.desc());
    h.intf_row_count = count;
    Ets_Obj_Attr_Set(h.ip_intf_info_h, "count", count);
    for (int32_t i = 0; i < count; ++i) {
        EtsT_Obj_Handle intf_row;
        Ets_Topo_Child_Get(&intf_row, h.ip_intf_info_h, ETSC_OBJTYPE_ROW, i);
        const RtrT_Interface *intf = Rtr_Description_Physical_Interface_Access(s.desc(), i);
        if (intf && !Ets_Obj_Invalid(intf_row)) rtr_attrs_config_interface_name(intf_row, Rtr_Interface_Name_Get(intf));
    }
    return true;
}

/* The context's IPsec: its row holds "None" (no rows) until then, and the copy reaches the row
 * whenever it has a row, so it gets one only for a context with IPsec records. */
void rtr_attrs_context_ipsec(rtr_attrs_context_setup &s) noexcept {
    const EtsT_Obj_Handle row = s.fetch_ipsec_row(s.desc()->ipsec_ptr != nullptr);
    if (Ets_Obj_Invalid(row)) return;
    s.fetch_emptied(row, "VLAN Interfaces", s.h().ipsec_vlan_h, true);
}

void rtr_attrs_context_ospf(rtr_attrs_context_setup &s) noexcept {
    H &h = s.h();
    /* A context set-up is never quiet: a missing compound is reported. */
    const EtsT_Obj_Handle row = s.fetch_ospf_row(h.pix_row_h);
    if (Ets_Obj_Invalid(row)) return;
    if (!s.fetch_emptied(row, "VLAN Interfaces", h.ospf_vlan_h, true)) s.warn(RTR_MSG_OSPF_NO_VLAN);
    if (!s.fetch_emptied(row, "BVI Interfaces", h.ospf_bvi_h, true)) s.warn(RTR_MSG_OSPF_NO_BVI);
}

void rtr_attrs_context_rip(rtr_attrs_context_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.pix_row_h, "RIP Parameters", h.rip_comp_h)) {
        s.warn(RTR_MSG_NO_RIP);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.rip_comp_h, h.rip_row_h);
    if (!s.fetch(row, "Process Parameters", h.rip_process_params_h)) s.warn(RTR_MSG_RIP_NO_PROCESS_PARAMS);
    if (s.fetch(row, "Interface Information", h.rip_intf_info_h)) {
        h.rip_flag = 1;
        h.rip_intf_row_count = h.intf_row_count;
    } else {
        s.warn(RTR_MSG_RIP_NO_INTF_INFO);
    }
    if (!s.fetch_emptied(row, "VLAN Interfaces", h.rip_vlan_h, true)) s.warn(RTR_MSG_RIP_NO_VLAN);
    if (!s.fetch_emptied(row, "BVI Interfaces", h.rip_bvi_h, true)) s.warn(RTR_MSG_RIP_NO_BVI);
}

/* NAT and firewall: a silent-when-missing compound whose first row holds "Interface
 * Information" (reported when missing). */
void rtr_attrs_context_with_intf_info(rtr_attrs_context_setup &s, const char *name, EtsT_Obj_Handle H::*comp,
                                      EtsT_Obj_Handle H::*row, EtsT_Obj_Handle H::*intf_info, int32_t H::*flag,
                                      const char *intf_msg) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, name, h.*comp)) return;
    const EtsT_Obj_Handle r = s.first_row(h.*comp, h.*row);
    h.*flag = 1;
    if (!s.fetch(r, "Interface Information", h.*intf_info)) s.warn(intf_msg);
}

void rtr_attrs_context_aaa_snmp(rtr_attrs_context_setup &s) noexcept {
    H &h = s.h();
    if (s.fetch(h.node_h, "Transparent Bridge Parameters", h.tb_comp_h)) {
        h.tb_flag = 1;
        /* The context row's table may hold "None" (no rows): a bridge instance is written into
         * row 0, and the copy reaches the row only when there is one. */
        s.row_give(h.tb_comp_h);
        s.first_row(h.tb_comp_h, h.tb_row_h);
    }
    if (s.fetch(h.node_h, "AAA Parameters", h.aaa_comp_h)) {
        h.aaa_flag = 1;
        /* An unconfigured context row holds "Not Configured" (no rows): the AAA lists are
         * written into row 0, so the copy gets one. */
        s.row_give(h.aaa_comp_h);
        const EtsT_Obj_Handle row = s.first_row(h.aaa_comp_h, h.aaa_row_h);
        if (!s.fetch(row, "Line Information", h.aaa_line_info_h)) s.warn(RTR_MSG_AAA_NO_LINE_INFO);
    } else {
        s.warn(RTR_MSG_NO_AAA);
    }
    if (s.fetch(h.node_h, "SNMP Parameters", h.snmp_comp_h)) {
        /* An unconfigured context row holds "Disabled" (no rows): the context's SNMP settings
         * are written into row 0, and the copy reaches the row only when it has a server. */
        s.row_give(h.snmp_comp_h);
        s.first_row(h.snmp_comp_h, h.snmp_row_h);
        h.snmp_flag = 1;
    } else {
        s.warn(RTR_MSG_NO_SNMP);
    }
}

} // namespace

int32_t rtr_attrs_pix_fwsm_IP_H_init(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle context_row_obj_h,
                                     EtsT_Obj_Handle pix_params_obj_h, RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept {
    FIN("rtr_attrs_pix_fwsm_IP_H_init (rtr_desc_ptr, context_row_obj_h, pix_params_obj_h, ip_obj_h_info_ptr)");
    if (!rtr_desc_ptr || !ip_obj_h_info_ptr) return 0;
    rtr_desc_ptr->obj_handle = context_row_obj_h;
    rtr_attrs_IP_H_clear(ip_obj_h_info_ptr);
    H &h = *ip_obj_h_info_ptr;
    h.node_h = context_row_obj_h;
    h.pix_row_h = pix_params_obj_h;
    rtr_attrs_context_setup s(rtr_desc_ptr, ip_obj_h_info_ptr);

    if (!rtr_attrs_context_ip_routing(s)) return 0;
    rtr_attrs_context_ipsec(s);
    rtr_attrs_context_ospf(s);
    rtr_attrs_context_rip(s);
    rtr_attrs_context_with_intf_info(s, "NAT Parameters", &H::nat_comp_h, &H::nat_row_h, &H::nat_intf_info_h, &H::nat_flag,
                                     RTR_MSG_NAT_NO_INTF_INFO);
    rtr_attrs_context_with_intf_info(s, "Firewall Parameters", &H::firewall_comp_h, &H::firewall_row_h, &H::firewall_intf_info_h,
                                     &H::firewall_flag, RTR_MSG_FIREWALL_NO_INTF_INFO);
    rtr_attrs_context_aaa_snmp(s);
    return 1;
}
