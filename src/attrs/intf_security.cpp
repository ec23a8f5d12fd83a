/* IPsec interface rows: one row per interface that applies a security association or crypto
 * map set, in "IPSec Parameters" -> "Interface Information", "VLAN Interfaces", "Tunnel
 * Interfaces", or a parent row's "Subinterface Information". Columns: "Name", "Security
 * Association/Crypto Map Set Name", "Crypto Connect VLAN" (never for tunnels). */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_srp.h"
#include "vos.h"

namespace {

/* Appends a row to `table` and returns it (the invalid handle for an invalid table). */
EtsT_Obj_Handle rtr_attrs_security_row_append(EtsT_Obj_Handle table) noexcept {
    int32_t n = 0;
    // The count read before the increment is also the new row's index, since rows count from 0: a
    // table of 2 rows is set to 3 and row 2 is fetched. The count has to grow first, or there
    // would be no row at that index to fetch.
    Ets_Obj_Attr_Get(table, "count", &n);
    Ets_Obj_Attr_Set(table, "count", n + 1);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table, ETSC_OBJTYPE_ROW, n);
    return row;
}

// Fills only the cells it has values for: a NULL name or map set name leaves that cell of the row
// untouched. `security` must not be NULL; both callers test it first.
void rtr_attrs_security_row(EtsT_Obj_Handle row, const char *name, const RtrT_Interface_Security *security,
                            bool with_vlan) noexcept {
    if (name) Ets_Obj_Attr_Set(row, "Name", name);
    if (security->crypto_map_set_str)
        Ets_Obj_Attr_Set(row, "Security Association/Crypto Map Set Name", security->crypto_map_set_str);
    if (with_vlan) rtr_row(row).integer_unless("Crypto Connect VLAN", security->crypto_connect_vlan, 0);
}

// Both tests come before the append, so an interface without security settings, or a node with
// `ipsec_flag` off, adds no blank row.
void rtr_attrs_security_append(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle table, RtrT_Interface *intf, bool with_vlan) noexcept {
    if (!cache || !cache->ipsec_flag) return;
    const RtrT_Interface_Security *security = Rtr_Interface_Settings_Security_Access(intf);
    if (!security) return;
    rtr_attrs_security_row(rtr_attrs_security_row_append(table), Rtr_Interface_Name_Get(intf), security, with_vlan);
}

} // namespace

void rtr_attrs_config_physical_interface_security(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_physical_interface_security (cache, intf_ptr)");
    // The cache is tested here as well as in the helper because its table handle is read while the
    // arguments are built.
    if (cache) rtr_attrs_security_append(cache, cache->ipsec_intf_info_h, intf_ptr, true);
}

void rtr_attrs_config_vlan_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_vlan_interface_security (ip_obj_h_info_ptr, intf_ptr)");
    if (ip_obj_h_info_ptr) rtr_attrs_security_append(ip_obj_h_info_ptr, ip_obj_h_info_ptr->ipsec_vlan_h, intf_ptr, true);
}

void rtr_attrs_config_tunnel_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_tunnel_interface_security (ip_obj_h_info_ptr, intf_ptr)");
    // Passing false keeps "Crypto Connect VLAN" unwritten in tunnel rows.
    if (ip_obj_h_info_ptr) rtr_attrs_security_append(ip_obj_h_info_ptr, ip_obj_h_info_ptr->ipsec_tunnel_h, intf_ptr, false);
}

// The row goes one level down, into the table held by the parent interface's row, so the parent's
// row is found or made first.
void rtr_attrs_config_subinterface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_subinterface_security (ip_obj_h_info_ptr, intf_ptr)");
    if (!ip_obj_h_info_ptr || !ip_obj_h_info_ptr->ipsec_flag) return;
    const RtrT_Interface_Security *security = Rtr_Interface_Settings_Security_Access(intf_ptr);
    if (!security) return;
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf_ptr);
    if (!parent) return;
    const EtsT_Obj_Handle table = ip_obj_h_info_ptr->ipsec_intf_info_h;
    // The scan reads the table as it stands now, so a named parent row appended for one
    // subinterface is found again for the next, and siblings share it.
    const int32_t index = rtr_attrs_intf_name_match_row_num_get(table, Rtr_Interface_Name_Get(parent));
    EtsT_Obj_Handle parent_row;
    if (index == -1) {
        parent_row = rtr_attrs_security_row_append(table);
        // A parent row made here carries only its name; the security cells filled below belong to
        // the subinterface's own row.
        if (Rtr_Interface_Name_Get(parent)) Ets_Obj_Attr_Set(parent_row, "Name", Rtr_Interface_Name_Get(parent));
    } else {
        Ets_Topo_Child_Get(&parent_row, table, ETSC_OBJTYPE_ROW, index);
    }
    rtr_handle_guard subs;
    if (Ets_Obj_Attr_Get(parent_row, "Subinterface Information", subs.out()) != 1) return;
    rtr_attrs_security_row(rtr_attrs_security_row_append(subs.get()), Rtr_Interface_Name_Get(intf_ptr), security, true);
    // Set back only after the new row is filled, so the parent receives the table with that row
    // complete.
    Ets_Obj_Attr_Set(parent_row, "Subinterface Information", subs.get());
}
