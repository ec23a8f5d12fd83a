/* The routing protocols of a NetScreen virtual router: the "RIP Parameters", "OSPF Parameters"
 * and "BGP Parameters" of row 0 of its "IP Routing Protocols". Interfaces belong to the
 * firewall, so every virtual router's protocol tables get one row per interface of the device
 * description; the processes are the virtual-router description's, written by the ordinary RIP,
 * OSPF and BGP writers. Every table fetched is set back and released. */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_record.h"
#include "routing/bgp_writer.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "security/netscreen_writer.h"
#include "vos.h"

namespace {

bool rtr_nscr_fetch(EtsT_Obj_Handle owner_h, const char *column, rtr_handle_guard &table) noexcept {
    return Ets_Obj_Attr_Get(owner_h, column, table.out()) == 1;
}

/* "Address Family" of a RIP process row from the instance's family codes. */
const char *rtr_nscr_rip_family(const RtrT_RIP_Instance *instance) noexcept {
    if (instance->afi == 1 && instance->safi == 1) return "IPv4 - Any";
    if (instance->afi == 1 && instance->safi == 2) return "IPv4 - Unicast";
    if (instance->afi == 2 && instance->safi == 1) return "VPNv4 - Any";
    if (instance->afi == 2 && instance->safi == 2) return "VPNv4 - Unicast";
    return nullptr;
}

/* The shape the three interface writers share: the device's physical interfaces, each handed
 * to `per_interface` with the protocol's "Interface Information" table. */
template <typename Fn>
void rtr_nscr_interfaces_each(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle protocol_row_h,
                              const char *message, Fn per_interface) noexcept {
    if (!rtr_desc || !vr_desc) return;
    const int32_t n = Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc);
    if (n <= 0) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(protocol_row_h, "Interface Information", table)) {
        rtr_attrs_warn_1line(vr_desc, message);
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        if (RtrT_Interface *intf = Rtr_Description_Physical_Interface_Access(rtr_desc, i)) per_interface(table.get(), intf);
    Ets_Obj_Attr_Set(protocol_row_h, "Interface Information", table.get());
}

void rtr_attrs_config_netscreen_interface_rip(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                              EtsT_Obj_Handle rip_row_h) noexcept {
    rtr_nscr_interfaces_each(rtr_desc, vr_desc, rip_row_h, RTR_MSG_NSCR_NO_RIP_INTERFACES,
                             [vr_desc](EtsT_Obj_Handle table, RtrT_Interface *intf) {
                                 rtr_attrs_config_physical_interface_RIP_core(vr_desc, table, intf);
                             });
}

void rtr_attrs_config_netscreen_interface_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                               EtsT_Obj_Handle ospf_row_h) noexcept {
    rtr_nscr_interfaces_each(rtr_desc, vr_desc, ospf_row_h, RTR_MSG_NSCR_NO_OSPF_INTERFACES,
                             [vr_desc](EtsT_Obj_Handle table, RtrT_Interface *intf) {
                                 rtr_attrs_config_physical_interface_OSPF_core(vr_desc, table, intf);
                             });
}

void rtr_attrs_config_netscreen_interface_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                              EtsT_Obj_Handle bgp_row_h) noexcept {
    if (!vr_desc || !vr_desc->bgp_ptr) return;
    rtr_nscr_interfaces_each(rtr_desc, vr_desc, bgp_row_h, RTR_MSG_NSCR_NO_BGP_INTERFACES,
                             [](EtsT_Obj_Handle table, RtrT_Interface *intf) {
                                 if (intf->bgp_enabled == 0) return;
                                 const int32_t r = rtr_attrs_intf_name_match_row_num_get(table, Rtr_Interface_Name_Get(intf));
                                 if (r == -1) return;
                                 Ets_Obj_Attr_Symbol_Set(rtr_attrs_row_at(table, r), "Status", "Enabled");
                             });
}

} // namespace

void rtr_atts_config_netscreen_interfaces_create(EtsT_Obj_Handle protocol_row_h, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    const int32_t n = Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc);
    if (n <= 0) return;
    {
        rtr_handle_guard table;
        if (!rtr_nscr_fetch(protocol_row_h, "Interface Information", table)) return;
        Ets_Obj_Attr_Set(table.get(), "count", n);
        for (int32_t i = 0; i < n; ++i) {
            RtrT_Interface *intf = Rtr_Description_Physical_Interface_Access(rtr_desc, i);
            const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
            if (!intf || Ets_Obj_Invalid(row)) continue;
            if (const char *name = Rtr_Interface_Name_Get(intf)) Ets_Obj_Attr_Set(row, "Name", name);
            rtr_attrs_interface_subinterfaces_per_protocol_create(table.get(), intf, i);
        }
        Ets_Obj_Attr_Set(protocol_row_h, "Interface Information", table.get());
    }
    const int32_t t = prg_list_size(rtr_desc->tunnel_intf_lptr);
    if (t <= 0) return;
    rtr_handle_guard table;
    if (!rtr_nscr_fetch(protocol_row_h, "Tunnel Interfaces", table)) return;
    Ets_Obj_Attr_Set(table.get(), "count", t);
    for (int32_t i = 0; i < t; ++i) {
        RtrT_Interface *intf = Rtr_Description_Tunnel_Interface_Access(rtr_desc, i);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i);
        if (!intf || Ets_Obj_Invalid(row)) continue;
        if (const char *name = Rtr_Interface_Name_Get(intf)) Ets_Obj_Attr_Set(row, "Name", name);
    }
    Ets_Obj_Attr_Set(protocol_row_h, "Tunnel Interfaces", table.get());
}

void rtr_atts_config_netscreen_vr_interfaces_create(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_atts_config_netscreen_vr_interfaces_create (rtr_desc, protocols_row_h)");
    static const struct {
        const char *table;
        const char *message;
    } protocols[] = {{"RIP Parameters", RTR_MSG_NSCR_NO_RIP},
                     {"OSPF Parameters", RTR_MSG_NSCR_NO_OSPF},
                     {"BGP Parameters", RTR_MSG_NSCR_NO_BGP}};
    for (const auto &p : protocols) {
        rtr_handle_guard table;
        if (!rtr_nscr_fetch(protocols_row_h, p.table, table)) {
            rtr_attrs_warn_1line(rtr_desc, p.message);
            continue;
        }
        rtr_atts_config_netscreen_interfaces_create(rtr_attrs_row_at(table.get(), 0), rtr_desc);
        Ets_Obj_Attr_Set(protocols_row_h, p.table, table.get());
    }
}

void rtr_attrs_config_netscreen_rip(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                    EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_rip (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    const int32_t n = rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->rip_instance_lptr) : 0;
    if (n <= 0) return;
    rtr_handle_guard rip;
    if (!rtr_nscr_fetch(protocols_row_h, "RIP Parameters", rip)) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_NSCR_NO_RIP);
        return;
    }
    const EtsT_Obj_Handle rip_row = rtr_attrs_row_at(rip.get(), 0);
    rtr_handle_guard processes;
    if (!rtr_nscr_fetch(rip_row, "Process Parameters", processes)) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_NSCR_NO_RIP_PROCESS_PARAMETERS);
        return;
    }
    Ets_Obj_Attr_Set(processes.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *instance = rtr_list_at<const RtrT_RIP_Instance>(rtr_desc_ptr->rip_instance_lptr, i);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(processes.get(), i);
        if (!instance || Ets_Obj_Invalid(row)) continue;
        if (const char *family = rtr_nscr_rip_family(instance)) Ets_Obj_Attr_Symbol_Set(row, "Address Family", family);
        rtr_handle_guard params;
        if (!rtr_nscr_fetch(row, "Process Parameters", params)) {
            rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_NO_INSTANCE_PROCESS_PARAMS);
            continue;
        }
        rtr_attrs_config_rip_vrf_instance(rtr_desc_ptr, instance, params.get());
        Ets_Obj_Attr_Set(row, "Process Parameters", params.get());
    }
    rtr_attrs_config_netscreen_interface_rip(rtr_desc, rtr_desc_ptr, rip_row);
    Ets_Obj_Attr_Set(rip_row, "Process Parameters", processes.get());
    Ets_Obj_Attr_Set(protocols_row_h, "RIP Parameters", rip.get());
}

void rtr_attrs_config_netscreen_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                     EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_ospf (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    const int32_t n = rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->ospf_instance_lptr) : 0;
    if (n <= 0) return;
    rtr_handle_guard ospf;
    if (!rtr_nscr_fetch(protocols_row_h, "OSPF Parameters", ospf)) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_NSCR_NO_OSPF_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle ospf_row = rtr_attrs_row_at(ospf.get(), 0);
    rtr_handle_guard processes;
    if (!rtr_nscr_fetch(ospf_row, "Processes", processes)) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_NSCR_NO_OSPF_PROCESSES);
        return;
    }
    Ets_Obj_Attr_Set(processes.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *instance = rtr_list_at<const RtrT_OSPF_Instance>(rtr_desc_ptr->ospf_instance_lptr, i);
        const EtsT_Obj_Handle row = rtr_attrs_row_at(processes.get(), i);
        if (!instance || Ets_Obj_Invalid(row)) continue;
        rtr_attrs_ospf_process_tag_set(row, Rtr_OSPF_Process_ID_String_Get(instance));
        if (instance->afi == 1 && instance->safi == 2 && Ets_Obj_Attr_Exists(row, "Address Family") == 1)
            Ets_Obj_Attr_Symbol_Set(row, "Address Family", "IPv4 - Unicast");
        rtr_handle_guard params;
        if (!rtr_nscr_fetch(row, "Process Parameters", params)) continue;
        rtr_attrs_config_ospf_process(rtr_desc_ptr, instance, rtr_attrs_row_at(params.get(), 0));
        Ets_Obj_Attr_Set(row, "Process Parameters", params.get());
    }
    rtr_attrs_config_netscreen_interface_ospf(rtr_desc, rtr_desc_ptr, ospf_row);
    Ets_Obj_Attr_Set(ospf_row, "Processes", processes.get());
    Ets_Obj_Attr_Set(protocols_row_h, "OSPF Parameters", ospf.get());
}

void rtr_attrs_config_netscreen_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                    EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_bgp (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    if (!rtr_desc_ptr || !rtr_desc_ptr->bgp_ptr) return;
    rtr_handle_guard bgp;
    if (!rtr_nscr_fetch(protocols_row_h, "BGP Parameters", bgp)) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_NSCR_NO_BGP_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle bgp_row = rtr_attrs_row_at(bgp.get(), 0);
    rtr_attrs_config_bgp_core(rtr_desc_ptr, bgp_row);
    rtr_attrs_config_netscreen_interface_bgp(rtr_desc, rtr_desc_ptr, bgp_row);
    Ets_Obj_Attr_Set(protocols_row_h, "BGP Parameters", bgp.get());
}

void rtr_attrs_config_netscreen_vr_ip_routing_protocols(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                                        EtsT_Obj_Handle protocols_row_h) noexcept {
    rtr_attrs_config_netscreen_rip(rtr_desc, vr_desc, protocols_row_h);
    rtr_attrs_config_netscreen_ospf(rtr_desc, vr_desc, protocols_row_h);
    rtr_attrs_config_netscreen_bgp(rtr_desc, vr_desc, protocols_row_h);
}
