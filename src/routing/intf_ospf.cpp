/* OSPF interface rows: the physical-interface guard and locator, and the row writer that every
 * interface kind shares. Writes, relative to a row of "OSPF Parameters" -> "Interface
 * Information" (or another OSPF interface table): "Status", "Silent Mode", "Timers", "MPLS LDP
 * Sync", "Database Filter All Out", "Multi Area Interface", "Router Priority", "Cost",
 * "TE Metric", "Type", "Route Filters", "Area ID", "Neighbor Access List", "Process Tag(s)". */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_intf_routing_helpers.h"
#include "vos.h"

namespace {

/* "Type" symbol of a network type; NULL for an unknown one. NBMA is modelled as point-to-multipoint. */
const char *rtr_attrs_ospf_network_type_symbol(int32_t type) noexcept {
    switch (type) {
    case 0:
        return "Point To Point";
    case 1:
        return "Broadcast";
    case 2:
    case 3:
        return "Point To Multipoint";
    case 4:
        return "Non-Broadcast";
    default:
        return nullptr;
    }
}

void rtr_attrs_ospf_timers(EtsT_Obj_Handle row_h, RtrT_Router_Desc *rtr_desc, const RtrT_Interface_OSPF *ospf) noexcept {
    rtr_handle_guard timers;
    if (Ets_Obj_Attr_Get(row_h, "Timers", timers.out()) != 1) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_NO_TIMERS);
        return;
    }
    rtr_row t(timers.get(), 0);
    t.real_in("Hello Interval", ospf->hello_interval, 1.0);
    if (ospf->dead_interval >= 1.0) t.real_always("Router Dead Interval", ospf->dead_interval);
    else if (ospf->hello_interval >= 1.0) t.real_always("Router Dead Interval", 4.0 * ospf->hello_interval);
    /* An unset delay or interval (-1.0) would read as a real setting: leave the model's value. */
    t.real("Interface Transmission Delay", ospf->transmit_delay).real("Retransmission Interval", ospf->retransmit_interval);
    rtr_row(row_h).table("Timers", timers.get());
}

} // namespace

void rtr_attrs_remove_duplicates_from_ospf_process_id_list(char *process_list_str) noexcept {
    FIN("rtr_attrs_remove_duplicates_from_ospf_process_id_list (process_list_str)");
    /* A list without a comma has one id at most: nothing to remove (and no list to build). */
    if (!process_list_str || !std::strchr(process_list_str, ',')) return;
    PrgT_List *items = prg_str_decomp(process_list_str, ",");
    if (prg_list_size(items) > 1) {
        PrgT_List kept;
        prg_list_init(&kept);
        for (void *item : rtr_list_of<void>(items))
            prg_list_insert_tail_unique(&kept, item, rtr_attrs_ospf_process_id_test_equal_proc);
        char joined[RTRC_INTF_PROTO_LIST_LEN] = "";
        size_t used = 0;
        bool first = true;
        for (const char *id : rtr_list_of<const char>(&kept)) {
            if (used >= sizeof joined - 1) break;
            const int w = std::snprintf(joined + used, sizeof joined - used, first ? "%s" : ",%s", id);
            first = false;
            used = w < 0 ? sizeof joined - 1 : std::min(sizeof joined - 1, used + static_cast<size_t>(w));
        }
        prg_string_copy_to_buffer(process_list_str, RTRC_INTF_PROTO_LIST_LEN, joined);
        prg_list_clear(&kept, nullptr);
    }
    prg_list_destroy(items, 1);
}

void rtr_attrs_config_interface_OSPF(EtsT_Obj_Handle OSPF_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     RtrT_Interface_OSPF *OSPF_intf_ptr, const char *intf_name) noexcept {
    FIN("rtr_attrs_config_interface_OSPF (OSPF_intf_obj_h, rtr_desc_ptr, OSPF_intf_ptr, intf_name)");
    RtrT_Interface_OSPF *ospf = OSPF_intf_ptr;
    if (!ospf) return;
    const EtsT_Obj_Handle row = OSPF_intf_obj_h;
    if (ospf->active == 1) {
        rtr_row(row).symbol("Status", "Enabled");
        if (rtr_desc_ptr)
            for (const RtrT_OSPF_Instance *instance : rtr_list_of<const RtrT_OSPF_Instance>(rtr_desc_ptr->ospf_instance_lptr))
                if (rtr_attrs_str_list_intf_name_present(rtr_ospf_instance_passive_intf_list_get(instance), intf_name)) {
                    rtr_row(row).symbol("Silent Mode", "Enabled");
                    break;
                }
    }
    rtr_row(row).enabled_if("Silent Mode", ospf->passive);
    rtr_attrs_ospf_timers(row, rtr_desc_ptr, ospf);
    /* A write to a column the row lacks is refused and changes nothing, so no probe first. */
    rtr_row(row)
        .switch_set("MPLS LDP Sync", ospf->mpls_ldp_sync)
        .switch_set("Database Filter All Out", ospf->db_filter_all_out)
        .switch_set("Multi Area Interface.Status", ospf->multi_area_status)
        .text("Multi Area Interface.Area IDs", rtr_list_at<const char>(ospf->multi_area_lptr, 0))
        .integer_in("Router Priority", ospf->priority, 0, 255)
        .integer("Cost", ospf->cost)
        .integer("TE Metric", ospf->te_metric);
    rtr_row cells(row);
    cells.symbol("Type", rtr_attrs_ospf_network_type_symbol(ospf->network_type))
        .text("Route Filters.Send Filter", ospf->send_filter_str)
        .text("Route Filters.Receive Filter", ospf->receive_filter_str);
    if (ospf->area_ptr) {
        if (*ospf->area_ptr != static_cast<RtrT_Address_Value>(-1)) cells.dotted("Area ID", *ospf->area_ptr);
    } else {
        cells.text("Area ID", ospf->area_str);
    }
    cells.text("Neighbor Access List", ospf->neighbor_acl_str);
    rtr_attrs_remove_duplicates_from_ospf_process_id_list(ospf->process_list_str);
    cells.text("Process Tag(s)", ospf->process_list_str);
}

namespace {

/* The OSPF row of a physical interface, found by `find_row`, written. */
void rtr_attrs_physical_interface_OSPF_write(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle OSPF_intf_comp_h,
                                             RtrT_Interface *intf_ptr,
                                             int32_t (*find_row)(EtsT_Obj_Handle, const char *) noexcept) noexcept {
    if (!rtr_desc_ptr || !intf_ptr || prg_list_size(rtr_desc_ptr->ospf_instance_lptr) == 0) return;
    const int32_t index = find_row(OSPF_intf_comp_h, intf_ptr->name);
    if (index == -1) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, OSPF_intf_comp_h, ETSC_OBJTYPE_ROW, index);
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf_ptr);
    if (!ospf) return;
    rtr_attrs_config_interface_OSPF(row, rtr_desc_ptr, ospf, intf_ptr->name);
}

} // namespace

void rtr_attrs_config_physical_interface_OSPF_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle OSPF_intf_comp_h,
                                                   RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_physical_interface_OSPF_core (rtr_desc_ptr, OSPF_intf_comp_h, intf_ptr)");
    rtr_attrs_physical_interface_OSPF_write(rtr_desc_ptr, OSPF_intf_comp_h, intf_ptr, rtr_attrs_intf_name_match_row_num_get);
}

void rtr_attrs_config_physical_interface_OSPF(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                                              RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_physical_interface_OSPF (rtr_desc_ptr, ip_obj_h_info_ptr, intf_ptr)");
    if (!rtr_desc_ptr || !ip_obj_h_info_ptr || prg_list_size(rtr_desc_ptr->ospf_instance_lptr) == 0 ||
        !ip_obj_h_info_ptr->ospf_flag)
        return;
    rtr_attrs_physical_interface_OSPF_write(rtr_desc_ptr, ip_obj_h_info_ptr->ospf_intf_info_h, intf_ptr,
                                            rtr_attrs_intf_row_lookup);
}
