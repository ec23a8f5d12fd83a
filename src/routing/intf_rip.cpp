/* RIP interface rows: the physical-interface guard and locator, and the row writer shared by
 * every interface kind. Writes, relative to a row of "RIP Parameters" -> "Interface Information"
 * (or another RIP interface table): "Status", "Silent Mode", "Route Summarization", "Cost",
 * "Receive Version", "Send Version", "Triggered Extension", "Advertisement Mode", "Route
 * Filters", "Offset Lists", "Neighbor List". */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_list.h"
#include "routing/rip_writer.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

const char *rtr_attrs_config_rip_version_to_symbol(int32_t rtr_desc_rip_ver) noexcept {
    switch (rtr_desc_rip_ver) {
    case 0:
        return "None";
    case 1:
        return "Version1";
    case 2:
        return "Version2";
    case 3:
        return "Version1&2";
    default:
        rtr_attrs_warn_1line(nullptr, RTR_MSG_RIP_VERSION_INVALID);
        return nullptr;
    }
}

void rtr_attrs_config_interface_rip_receive_version(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                                    const RtrT_Interface_RIP *RIP_intf_ptr) noexcept {
    if (!RIP_intf_ptr) return;
    const char *symbol = rtr_attrs_config_rip_version_to_symbol(RIP_intf_ptr->receive_version);
    if (symbol && !rtr_row(RIP_intf_obj_h).symbol("Receive Version", symbol).ok())
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_RECEIVE_VERSION);
}

void rtr_attrs_config_interface_RIP(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                    const RtrT_Interface_RIP *RIP_intf_ptr, const char *intf_name) noexcept {
    FIN("rtr_attrs_config_interface_RIP (RIP_intf_obj_h, rtr_desc_ptr, RIP_intf_ptr, intf_name)");
    const RtrT_Interface_RIP *rip = RIP_intf_ptr;
    const EtsT_Obj_Handle row = RIP_intf_obj_h;
    if (!rip) return;
    rtr_row cells(row);
    cells.symbol("Status", "Enabled");
    if (!rtr_desc_ptr || prg_list_size(rtr_desc_ptr->rip_instance_lptr) == 0) return;
    for (const RtrT_RIP_Instance *instance : rtr_list_of<const RtrT_RIP_Instance>(rtr_desc_ptr->rip_instance_lptr))
        if (rtr_attrs_str_list_intf_name_present(instance->passive_intf_lptr, intf_name)) cells.symbol("Silent Mode", "Enabled");
    cells.enabled_if("Silent Mode", rip->passive);
    if (rip->summarization == 1) cells.optional_symbol("Route Summarization", "Enabled");
    cells.integer_in("Cost", rip->cost, 1, 16);
    rtr_attrs_config_interface_rip_receive_version(row, rtr_desc_ptr, rip);
    if (const char *symbol = rtr_attrs_config_rip_version_to_symbol(rip->send_version))
        if (!rtr_row(row).symbol("Send Version", symbol).ok()) rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_RIP_SEND_VERSION);
    static const char *const modes[] = {"No Filtering", "Split Horizon", "Split Horizon with Poison Reverse"};
    cells.enabled_disabled("Triggered Extension", rip->triggered)
        .symbol_of("Advertisement Mode", rip->split_horizon, 0, modes)
        .text("Route Filters.Send Filter", rip->send_filter_str)
        .text("Route Filters.Receive Filter", rip->receive_filter_str);
    /* Probed first: a model without the tables is not asked for them. */
    if (prg_list_size(rip->offset_list_lptr) > 0 && Ets_Obj_Attr_Exists(row, "Offset Lists") == 1)
        rtr_attrs_sub_table_fill<const RtrT_RIP_Offset_List>(row, "Offset Lists", rip->offset_list_lptr, rtr_bad_row::skip,
                                                             [](const RtrT_RIP_Offset_List *entry, rtr_row &r) {
                                                                 r.text("Access List", entry->access_list_str)
                                                                     .integer_always("Offset", entry->offset)
                                                                     .symbol("Direction", entry->direction == 0 ? "In" : "Out");
                                                             });
    if (prg_list_size(rip->neighbor_lptr) > 0 && Ets_Obj_Attr_Exists(row, "Neighbor List") == 1)
        rtr_attrs_text_table_fill(row, "Neighbor List", rip->neighbor_lptr, "Neighbor Address");
}

namespace {

/* The RIP row of a physical interface, found by `find_row`, written. */
void rtr_attrs_physical_interface_RIP_write(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle RIP_intf_comp_h,
                                            RtrT_Interface *intf_ptr,
                                            int32_t (*find_row)(EtsT_Obj_Handle, const char *) noexcept) noexcept {
    if (!rtr_desc_ptr || !intf_ptr || prg_list_size(rtr_desc_ptr->rip_instance_lptr) == 0) return;
    const int32_t index = find_row(RIP_intf_comp_h, intf_ptr->name);
    if (index == -1) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, RIP_intf_comp_h, ETSC_OBJTYPE_ROW, index);
    if (const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(intf_ptr))
        rtr_attrs_config_interface_RIP(row, rtr_desc_ptr, rip, intf_ptr->name);
}

} // namespace

void rtr_attrs_config_physical_interface_RIP_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle RIP_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_physical_interface_RIP_core (rtr_desc_ptr, RIP_intf_comp_h, intf_ptr)");
    rtr_attrs_physical_interface_RIP_write(rtr_desc_ptr, RIP_intf_comp_h, intf_ptr, rtr_attrs_intf_name_match_row_num_get);
}

void rtr_attrs_config_physical_interface_RIP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                             RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_physical_interface_RIP (rtr_desc_ptr, ip_obj_h_info, intf_ptr)");
    if (!rtr_desc_ptr || !ip_obj_h_info || prg_list_size(rtr_desc_ptr->rip_instance_lptr) == 0 || !ip_obj_h_info->rip_flag)
        return;
    rtr_attrs_physical_interface_RIP_write(rtr_desc_ptr, ip_obj_h_info->rip_intf_info_h, intf_ptr, rtr_attrs_intf_row_lookup);
}
