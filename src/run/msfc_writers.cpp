// The MSFC, redundancy and non-designated MSFC attribute writers (see msfc_writers.h).
#include "run/msfc_writers.h"

#include <cstring>
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "ets_extattr.h"
#include "ets_topo.h"
#include "import/rtr_import_messages.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "legacy/rtr_ipx.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_static_route.h"
#include "vos.h"

namespace {

constexpr const char *rtr_msfc_nd_attr = "Non-Designated MSFC Configuration";

int32_t rtr_msfc_count(EtsT_Obj_Handle table_h) noexcept {
    int32_t n = 0;
    return Ets_Obj_Attr_Get(table_h, "count", &n) == 1 ? n : 0;
}

// Appends a row to the table and returns it.
EtsT_Obj_Handle rtr_msfc_row_append(EtsT_Obj_Handle table_h) noexcept {
    const int32_t n = rtr_msfc_count(table_h);
    Ets_Obj_Attr_Set(table_h, "count", n + 1);
    return rtr_attrs_row_at(table_h, n);
}

// A row named like the interface, with the non-designated module's primary address when the
// interface has an alternate address list (and its secondary addresses when asked).
void rtr_msfc_nd_intf_row(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h, bool secondaries) noexcept {
    if (!intf || Ets_Obj_Invalid(table_h)) return;
    EtsT_Obj_Handle row = rtr_msfc_row_append(table_h);
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf));
    if (!intf->alt_address_lptr) return;
    if (RtrT_Address *primary = Rtr_Interface_DMSFC_Primary_IP_Address_Get(intf))
        rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf, primary);
    if (secondaries && prg_list_size(intf->alt_address_lptr) > 1)
        rtr_attrs_config_dmsfc_interface_sec_address_and_mask(row, intf);
}

// Fills one row of a primary or secondary IPX network table.
void rtr_msfc_ipx_network_row(EtsT_Obj_Handle row, const RtrT_IPX_Interface_Network *net) noexcept {
    rtr_attrs_config_dmsfc_ipx_intf_network_status(row, net ? net->status : 0);
    rtr_attrs_config_dmsfc_ipx_intf_network_address(row, net ? net->address : nullptr);
    rtr_attrs_config_dmsfc_ipx_intf_network_encap(row, net ? net->encapsulation : 0);
}

void rtr_msfc_ipx_row(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row) noexcept {
    rtr_attrs_config_dmsfc_ipx_interface_name(ipx_intf, row);
    rtr_attrs_config_ipx_interface_primary_network(ipx_intf, row);
    rtr_attrs_config_ipx_interface_secondary_network(ipx_intf, row);
}

// Sets a filled sub-table back on its row; a sub-table that received no row leaves the earlier
// value. The handle is released in any case.
void rtr_msfc_subtable_write_back(EtsT_Obj_Handle row0, const char *attr, EtsT_Obj_Handle table_h) noexcept {
    if (Ets_Obj_Invalid(table_h)) return;
    if (rtr_msfc_count(table_h) > 0) Ets_Obj_Attr_Set(row0, attr, table_h);
    rtr_attrs_safe_Ets_Obj_Destroy(table_h);
}

} // namespace

// ---- MSFC and redundancy parameters ---------------------------------------------------------

void rtr_attrs_config_msfc_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_msfc_attributes_set (rtr_desc)");
    if (!rtr_desc || !rtr_desc->redundancy_ptr) return;
    const RtrT_DMSFC_Redundancy_Info *info = rtr_desc->redundancy_ptr;
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    EtsT_Obj_Handle table_h;
    Ets_Obj_Invalid_Get(&table_h);
    if (Ets_Obj_Attr_Get(node, "MSFC Parameters", &table_h) != 1) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(table_h, 0);
    const int32_t mode = info->msfc_mode;
    const char *dn = info->designated_msfc_name, *nd = info->non_designated_msfc_name;
    if ((mode < 6 || mode > 9) && dn) Ets_Obj_Attr_Set(row, "Designated MSFC", dn);
    if (dn && nd && std::strcmp(dn, nd) != 0) Ets_Obj_Attr_Set(row, "Non-Designated MSFC", nd);
    const char *mode_symbol = nullptr;
    switch (mode) {
    case 2:
    case 3:
        mode_symbol = "Hybrid-DRM";
        break;
    case 4:
        mode_symbol = "Hybrid-Independent";
        break;
    case 5:
        mode_symbol = "Hybrid-SRM";
        break;
    case 7:
        mode_symbol = "Native-SSO";
        break;
    case 8:
        mode_symbol = "Native-RPR";
        break;
    case 9:
        mode_symbol = "Native-RPR-Plus";
        break;
    case 10:
        mode_symbol = "Single MSFC";
        break;
    default:
        break;
    }
    if (mode_symbol) Ets_Obj_Attr_Symbol_Set(row, "MSFC Mode", mode_symbol);
    if (mode == 2 || mode == 3) Ets_Obj_Attr_Symbol_Set(row, "Configuration Synchronization", mode == 2 ? "Enabled" : "Disabled");
    if (!Ets_Obj_Invalid(table_h)) {
        Ets_Obj_Attr_Set(node, "MSFC Parameters", table_h);
        rtr_attrs_safe_Ets_Obj_Destroy(table_h);
    }
}

void rtr_attrs_config_redundancy_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_redundancy_attributes_set (rtr_desc)");
    if (!rtr_desc || !rtr_desc->redundancy_ptr) return;
    const RtrT_DMSFC_Redundancy_Info *info = rtr_desc->redundancy_ptr;
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    EtsT_Obj_Handle table_h;
    Ets_Obj_Invalid_Get(&table_h);
    if (Ets_Obj_Attr_Get(node, "Redundancy Parameters", &table_h) != 1) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_at(table_h, 0);
    if (info->redundancy_status) Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
    if (info->high_availability) Ets_Obj_Attr_Symbol_Set(row, "High Availability", "Enabled");
    if (const char *sup = info->supervisor_type) {
        if (std::strcmp(sup, "Sup 1A") == 0 || std::strcmp(sup, "Sup 2") == 0 || std::strcmp(sup, "Sup 720") == 0)
            Ets_Obj_Attr_Symbol_Set(row, "Supervisor Type", sup);
        else Ets_Obj_Attr_Set(row, "Supervisor Type", sup);
    }
    if (!Ets_Obj_Invalid(table_h)) {
        Ets_Obj_Attr_Set(node, "Redundancy Parameters", table_h);
        rtr_attrs_safe_Ets_Obj_Destroy(table_h);
    }
}

// ---- non-designated MSFC configuration ------------------------------------------------------

int32_t rtr_dual_msfc_non_designated_ext_attribute_add(EtsT_Obj_Handle node_obj_h) noexcept {
    if (Ets_Obj_Attr_Exists(node_obj_h, rtr_msfc_nd_attr) != 1) {
        EtsT_Obj_Extended_Attr_Desc desc;
        if (Ets_Obj_Extended_Attr_Desc_Public_Load("non_designated_msfc_config", &desc) != 1) return 0;
        if (Ets_Obj_Extended_Attr_Add(node_obj_h, rtr_msfc_nd_attr, &desc) != 1) return 0;
    }
    Ets_Obj_Attr_Symbol_Set(node_obj_h, rtr_msfc_nd_attr, "Not Configured");
    Ets_Obj_Extended_Attr_Desc_Group_Set(node_obj_h, rtr_msfc_nd_attr, "MSFC");
    return 1;
}

void rtr_attrs_config_dmsfc_nd_loopbacks_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, true);
}

void rtr_attrs_config_dmsfc_nd_tunnels_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, false);
}

void rtr_attrs_config_dmsfc_nd_vlan_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    const char *name = Rtr_Interface_Name_Get(intf);
    if (name && std::strcmp(name, "Unassigned (VLAN)") == 0) return;
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, false);
}

int32_t rtr_dmsfc_interface_running_HSRP_check(RtrT_Interface *intf) noexcept {
    const RtrT_Interface_HSRP *hsrp = intf ? Rtr_Interface_Settings_HSRP_Access(intf) : nullptr;
    return hsrp ? hsrp->active : 0;
}

void rtr_attrs_config_dmsfc_nd_hsrp_params(RtrT_Router_Desc *, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_Interface_HSRP *hsrp = intf ? Rtr_Interface_Settings_HSRP_Access(intf) : nullptr;
    if (!hsrp || Ets_Obj_Invalid(table_h)) return;
    EtsT_Obj_Handle row = rtr_msfc_row_append(table_h);
    if (const char *name = Rtr_Interface_Name_Get(intf)) Ets_Obj_Attr_Set(row, "Interface Name", name);
    rtr_handle_guard groups;
    if (Ets_Obj_Attr_Get(row, "Group Information", groups.out()) != 1) return;
    const int32_t n = prg_list_size(hsrp->group_lptr);
    Ets_Obj_Attr_Set(groups.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *group = static_cast<const RtrT_HSRP_Group *>(prg_list_access(hsrp->group_lptr, i));
        if (!group) continue;
        const EtsT_Obj_Handle g = rtr_attrs_row_at(groups.get(), i);
        rtr_row row(g);
        row.text("Name", group->name_str).integer_unless("Number", group->number, 0);
        int32_t priority = -1, preempt = 0;
        double delay = -1.0;
        rtr_hsrp_group_nd_values_get(group, &priority, &preempt, &delay);
        // A priority or delay the configuration did not give is not written.
        row.integer_unless("Interface Priority", priority, 100);
        if (preempt) row.symbol("Preemption Parameters [0].Status", "Enabled");
        row.real_unless("Preemption Parameters [0].Delay", delay, 0.0);
        const PrgT_List *vaddrs = group->virtual_addr_lptr;
        const int32_t nv = prg_list_size(vaddrs);
        if (!vaddrs) Ets_Obj_Attr_Symbol_Set(g, "Virtual Address Information [0].Primary IP Address", "No IP Address");
        else if (const auto *first = static_cast<const RtrT_Address *>(prg_list_access(vaddrs, 0)))
            rtr_row(g).dotted("Virtual Address Information [0].Primary IP Address", first->value);
        if (nv > 1) {
            std::string joined;
            try {
                for (int32_t k = 1; k < nv; ++k) {
                    const auto *a = static_cast<const RtrT_Address *>(prg_list_access(vaddrs, k));
                    if (!a) continue;
                    char dotted[16] = "";
                    Rtr_Address_Value_To_String(a->value, dotted);
                    if (!joined.empty()) joined += ", ";
                    joined += dotted;
                }
            } catch (...) {
                joined.clear();
            }
            Ets_Obj_Attr_Set(g, "Virtual Address Information [0].Secondary IP Addresses", joined.c_str());
        } else {
            Ets_Obj_Attr_Symbol_Set(g, "Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
        }
        if (group->mac_address_str) Ets_Obj_Attr_Set(g, "Virtual Address Information [0].MAC Address", group->mac_address_str);
        else if (hsrp->use_intf_mac)
            Ets_Obj_Attr_Symbol_Set(g, "Virtual Address Information [0].MAC Address", "Use interface MAC address");
    }
    Ets_Obj_Attr_Set(row, "Group Information", groups.get());
}

void rtr_attrs_config_dmsfc_nd_ospf_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    PrgT_List *instances = rtr_desc ? rtr_desc->ospf_instance_lptr : nullptr;
    const int32_t n = prg_list_size(instances);
    if (n <= 0 || Ets_Obj_Invalid(table_h)) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *ospf = static_cast<const RtrT_OSPF_Instance *>(prg_list_access(instances, i));
        if (!ospf) continue;
        rtr_row row(table_h, i);
        rtr_attrs_ospf_process_tag_set(row.handle(), ospf->process_id);
        row.text("VRF Name", ospf->vrf_name);
        if (ospf->router_id_set) row.dotted("Router ID", ospf->router_id);
    }
}

void rtr_attrs_config_dmsfc_ipx_intf_network_status(EtsT_Obj_Handle row_h, int32_t status) noexcept {
    if (status == 0) Ets_Obj_Attr_Symbol_Set(row_h, "Status", "Shutdown");
}

void rtr_attrs_config_dmsfc_ipx_intf_network_address(EtsT_Obj_Handle row_h, const char *address) noexcept {
    if (address) Ets_Obj_Attr_Set(row_h, "Address", address);
}

void rtr_attrs_config_dmsfc_ipx_intf_network_encap(EtsT_Obj_Handle row_h, int32_t encapsulation) noexcept {
    const char *symbol = nullptr;
    switch (encapsulation) {
    case 1:
        symbol = "ARPA";
        break;
    case 2:
        symbol = "HDLC";
        break;
    case 3:
        symbol = "Novell-ether";
        break;
    case 5:
        symbol = "Sap";
        break;
    case 6:
        symbol = "Snap";
        break;
    default:
        break;
    }
    if (symbol) Ets_Obj_Attr_Symbol_Set(row_h, "IPX Encapsulation", symbol);
}

void rtr_attrs_config_dmsfc_ipx_interface_name(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    if (const char *name = ipx_intf ? Rtr_IPX_Interface_Name_Get(ipx_intf) : nullptr) Ets_Obj_Attr_Set(row_h, "Name", name);
}

void rtr_attrs_config_ipx_interface_primary_network(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row_h, "Primary Network Configuration", table.out()) != 1) return;
    rtr_msfc_ipx_network_row(rtr_attrs_row_at(table.get(), 0), ipx_intf ? ipx_intf->alt_primary_network : nullptr);
    Ets_Obj_Attr_Set(row_h, "Primary Network Configuration", table.get());
}

void rtr_attrs_config_ipx_interface_secondary_network(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    PrgT_List *nets = ipx_intf ? ipx_intf->alt_secondary_network_lptr : nullptr;
    const int32_t n = prg_list_size(nets);
    if (n <= 0) {
        Ets_Obj_Attr_Symbol_Set(row_h, "Secondary Network Configuration", "None");
        return;
    }
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row_h, "Secondary Network Configuration", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t j = 0; j < n; ++j)
        rtr_msfc_ipx_network_row(rtr_attrs_row_at(table.get(), j),
                                 static_cast<const RtrT_IPX_Interface_Network *>(prg_list_access(nets, j)));
    Ets_Obj_Attr_Set(row_h, "Secondary Network Configuration", table.get());
}

void rtr_attts_config_dmsfc_ipx_info_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_IPX *ipx = rtr_desc ? Rtr_Description_IPX_Instance_Access(rtr_desc) : nullptr;
    if (!ipx || !ipx->status || Ets_Obj_Invalid(table_h)) return;
    const int32_t n = prg_list_size(ipx->interface_lptr);
    Ets_Obj_Attr_Set(table_h, "count", 0);
    int32_t count = n;
    Ets_Obj_Attr_Set(table_h, "count", count);
    int32_t sub_rows = 0;
    for (int32_t i = 0; i < n; ++i) {
        auto *ipx_intf = static_cast<RtrT_IPX_Interface *>(prg_list_access(ipx->interface_lptr, i));
        const int32_t row_index = i + sub_rows;
        if (!ipx_intf) continue;
        rtr_msfc_ipx_row(ipx_intf, rtr_attrs_row_at(table_h, row_index));
        if (RtrE_Subinterfaces_Create != 0) continue;
        const int32_t ns = prg_list_size(ipx_intf->subintf_lptr);
        if (ns <= 0) continue;
        count += ns;
        Ets_Obj_Attr_Set(table_h, "count", count);
        for (int32_t j = 0; j < ns; ++j)
            rtr_msfc_ipx_row(static_cast<RtrT_IPX_Interface *>(prg_list_access(ipx_intf->subintf_lptr, j)),
                             rtr_attrs_row_at(table_h, row_index + 1 + j));
        sub_rows += ns;
    }
}

int32_t rtr_attrs_config_dual_msfc_non_designated_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_dual_msfc_non_designated_attributes_set (rtr_desc)");
    if (!rtr_desc || rtr_desc->dual_msfc != 1) return 0;
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    if (!rtr_dual_msfc_non_designated_ext_attribute_add(node)) {
        rtr_attrs_warn_1line(rtr_desc, rtr_msg_msfc_nd_ext_attr_failed);
        return 0;
    }
    if (!rtr_desc->redundancy_ptr || rtr_desc->redundancy_ptr->msfc_mode != 2) return 0;
    EtsT_Obj_Handle nd_h;
    Ets_Obj_Invalid_Get(&nd_h);
    if (Ets_Obj_Attr_Get(node, rtr_msfc_nd_attr, &nd_h) != 1) {
        rtr_attrs_warn_1line(rtr_desc, rtr_msg_msfc_nd_attr_failed);
        return 0;
    }
    // "Not Configured" leaves the table without rows: give it its row 0 to write into.
    if (rtr_msfc_count(nd_h) == 0) Ets_Obj_Attr_Set(nd_h, "count", 1);
    const EtsT_Obj_Handle row0 = rtr_attrs_row_at(nd_h, 0);

    struct Sub {
        const char *attr;
        const char *missing;
        EtsT_Obj_Handle h;
    };
    Sub subs[] = {
        {"Loopback Interfaces", "Cannot access the attribute for definition of loopback interface.", {}},
        {"Tunnel Interfaces", "Cannot access the attribute for definition of MSFC tunnel interface.", {}},
        {"VLAN Interfaces", "Cannot access the attribute for definition of MSFC vlan interface.", {}},
        {"HSRP Parameters", "Cannot access the attribute for definition of MSFC HSRP Parameters.", {}},
        {"OSPF Parameters", "Cannot access the attribute for definition of MSFC ospf Parameters.", {}},
        {"IPX Interface Information", "Cannot access the attribute for definition of MSFC IPX Interface Information.", {}},
    };
    for (Sub &s : subs) {
        Ets_Obj_Invalid_Get(&s.h);
        if (Ets_Obj_Attr_Get(row0, s.attr, &s.h) != 1) {
            Ets_Obj_Invalid_Get(&s.h);
            rtr_attrs_warn_1line(rtr_desc, s.missing);
        }
    }
    const EtsT_Obj_Handle loopbacks = subs[0].h, tunnels = subs[1].h, vlans = subs[2].h, hsrp = subs[3].h, ospf = subs[4].h,
                          ipx = subs[5].h;

    rtr_row node_row(row0);
    if (rtr_desc->nd_default_gateway_ptr)
        node_row.dotted("Default Gateway", rtr_static_route_next_hop_get(rtr_desc->nd_default_gateway_ptr));
    if (rtr_desc->nd_router_id) node_row.dotted("BGP Router ID", rtr_desc->nd_router_id);
    else node_row.symbol("BGP Router ID", "Auto Assigned");

    if (!Ets_Obj_Invalid(ospf)) rtr_attrs_config_dmsfc_nd_ospf_set(rtr_desc, ospf);

    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf) continue;
        const int kind = Rtr_Interface_Type_Get(intf);
        if (kind == 0) {
            if (!Ets_Obj_Invalid(loopbacks)) rtr_attrs_config_dmsfc_nd_loopbacks_set(rtr_desc, intf, loopbacks);
        } else if (kind == 3) {
            if (!Ets_Obj_Invalid(tunnels)) rtr_attrs_config_dmsfc_nd_tunnels_set(rtr_desc, intf, tunnels);
        } else if (Rtr_Interface_Media_Type_Get(intf) == 8) {
            if (!Ets_Obj_Invalid(vlans)) rtr_attrs_config_dmsfc_nd_vlan_set(rtr_desc, intf, vlans);
        }
        if (rtr_dmsfc_interface_running_HSRP_check(intf) == 1 && !Ets_Obj_Invalid(hsrp))
            rtr_attrs_config_dmsfc_nd_hsrp_params(rtr_desc, intf, hsrp);
    }
    rtr_attts_config_dmsfc_ipx_info_set(rtr_desc, ipx);

    for (Sub &s : subs) rtr_msfc_subtable_write_back(row0, s.attr, s.h);
    if (!Ets_Obj_Invalid(nd_h)) {
        Ets_Obj_Attr_Set(node, rtr_msfc_nd_attr, nd_h);
        rtr_attrs_safe_Ets_Obj_Destroy(nd_h);
    }
    return 1;
}
