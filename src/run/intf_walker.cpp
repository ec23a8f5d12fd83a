/* The interface walker: places every interface of a router description in its node table
 * (existing named rows for physical interfaces, appended rows for the other kinds) and hands it
 * to the row writer of its kind. */
#include <cstring>
#include <vector>

#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_row_index.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "import/rtr_options.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

using H = RtrT_Attrs_IP_H;

using rtr_attrs_append_writer = void (*)(H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept;

/* Appends a row to `table_h` and hands it to the kind's writer; an interface whose table the
 * node lacks is passed over. */
void rtr_attrs_append_step(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf, EtsT_Obj_Handle table_h,
                           rtr_attrs_append_writer writer) noexcept {
    if (Ets_Obj_Invalid(table_h)) return;
    writer(h, d, intf, rtr_attrs_row_append(table_h));
}

void rtr_attrs_config_physical_interface_across_all(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf,
                                                    const rtr_attrs_row_index &rows) noexcept {
    const int32_t a = rows.find(Rtr_Interface_Name_Get(intf));
    if (a == -1) return; /* the node has no port of that name */
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, h->ip_intf_info_h, ETSC_OBJTYPE_ROW, a);
    /* The row writer writes "Status" itself (over this "Active") for a row with "Address" and an
     * interface of any kind but a logical subinterface: only the other rows need it here. */
    const bool has_address = Ets_Obj_Attr_Exists(row, "Address") == 1;
    if (!has_address || Rtr_Interface_Type_Get(intf) == RTRC_INTF_LOGICAL_SUBINTERFACE)
        rtr_row(row).from_text("Status", "Active");
    if (has_address) rtr_run_intf_config_physical_interface_row(h, d, intf, row);
}

void rtr_attrs_config_subinterface_across_all(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf, int32_t device_type,
                                              const rtr_attrs_row_index &rows) noexcept {
    RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf);
    if (!parent) return;
    /* The subinterfaces of an aggregate are written by the aggregate's row writer. */
    if (Rtr_Interface_Type_Get(parent) == RTRC_INTF_AGGREGATE) return;
    const int32_t a = rows.find(Rtr_Interface_Name_Get(parent));
    if (a != -1) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, h->ip_intf_info_h, ETSC_OBJTYPE_ROW, a);
        rtr_handle_guard subs;
        if (Ets_Obj_Attr_Get(row, "Subinterface Information", subs.out()) != 1) return;
        const int32_t b = rtr_attrs_intf_name_match_row_num_get(subs.get(), Rtr_Interface_Name_Get(intf));
        if (b != -1) {
            EtsT_Obj_Handle sub_row;
            Ets_Topo_Child_Get(&sub_row, subs.get(), ETSC_OBJTYPE_ROW, b);
            rtr_run_intf_config_subinterface(h, d, intf, sub_row);
        }
        rtr_row(row).table("Subinterface Information", subs.get());
    } else if (device_type == RTRC_DEVICE_ROUTER_SWITCH && Rtr_Interface_Media_Type_Get(parent) == RTRC_MEDIA_VLAN) {
        rtr_attrs_append_step(h, d, intf, h->ip_vlan_h, rtr_run_intf_config_vlan_interface);
    }
}

} // namespace

namespace {

/* Where the walker places an interface. */
enum class rtr_attrs_walk_step { loopback, tunnel, bvi, service, vlan, subinterface, aggregate, physical, none };

rtr_attrs_walk_step rtr_attrs_walk_step_of(RtrT_Interface *intf, int32_t device_type) noexcept {
    const int kind = Rtr_Interface_Type_Get(intf);
    if (kind == RTRC_INTF_LOOPBACK) return rtr_attrs_walk_step::loopback;
    if (kind == RTRC_INTF_TUNNEL) return rtr_attrs_walk_step::tunnel;
    if (kind == RTRC_INTF_BVI) return rtr_attrs_walk_step::bvi;
    if (kind == RTRC_INTF_SERVICE) return rtr_attrs_walk_step::service;
    if (device_type == RTRC_DEVICE_ROUTER_SWITCH && Rtr_Interface_Media_Type_Get(intf) == RTRC_MEDIA_VLAN) {
        const char *name = Rtr_Interface_Name_Get(intf);
        return name && std::strcmp(name, "Unassigned (VLAN)") == 0 ? rtr_attrs_walk_step::none : rtr_attrs_walk_step::vlan;
    }
    if (RtrE_Subinterfaces_Create == 1 && kind == RTRC_INTF_LOGICAL_SUBINTERFACE) return rtr_attrs_walk_step::subinterface;
    if (kind == RTRC_INTF_MANAGEMENT) return rtr_attrs_walk_step::none;
    if (kind == RTRC_INTF_AGGREGATE) return rtr_attrs_walk_step::aggregate;
    return rtr_attrs_walk_step::physical;
}

/* The walk itself, over the rows indexed in `rows` (the routing "Interface Information"). */
void rtr_attrs_walk_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type,
                               const rtr_attrs_row_index &rows) noexcept {
    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf) continue;
        switch (rtr_attrs_walk_step_of(intf, device_type)) {
        case rtr_attrs_walk_step::loopback:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_loopback_h, rtr_run_intf_config_loopback_interface);
            break;
        case rtr_attrs_walk_step::tunnel:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_tunnel_h, rtr_run_intf_config_tunnel_interface);
            break;
        case rtr_attrs_walk_step::bvi:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_bvi_h, rtr_run_intf_config_bvi_interface);
            break;
        case rtr_attrs_walk_step::service:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_service_h, rtr_run_intf_config_service_interface);
            break;
        case rtr_attrs_walk_step::vlan:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_vlan_h, rtr_run_intf_config_vlan_interface);
            break;
        case rtr_attrs_walk_step::subinterface:
            rtr_attrs_config_subinterface_across_all(cache, rtr_desc, intf, device_type, rows);
            break;
        case rtr_attrs_walk_step::aggregate:
            rtr_run_intf_config_aggregate_interface_across_all(rtr_desc, cache, intf);
            break;
        case rtr_attrs_walk_step::physical:
            rtr_attrs_config_physical_interface_across_all(cache, rtr_desc, intf, rows);
            break;
        case rtr_attrs_walk_step::none:
            break;
        }
    }
}

} // namespace

void rtr_run_intf_config_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept {
    FIN("rtr_run_intf_config_interfaces (rtr_desc, cache, device_type)");
    if (!rtr_desc || !cache) return;
    rtr_attrs_config_interface_selfdesc_check(cache, rtr_desc);
    const rtr_attrs_row_index rows(cache->ip_intf_info_h);
    rtr_attrs_walk_interfaces(rtr_desc, cache, device_type, rows);
}

void rtr_run_intf_config_router_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept {
    FIN("rtr_run_intf_config_router_interfaces (rtr_desc, cache, device_type)");
    if (!rtr_desc || !cache) return;
    /* No step below writes a row name of the routing table, so one index serves them all. */
    const rtr_attrs_row_index rows(cache->ip_intf_info_h);
    rtr_attrs_subinterfaces_create_indexed(cache, rtr_desc, rows);
    /* Rows the walk hands to the physical row writer get their "Status" written there, after
     * the reset: the reset's "Shutdown" would be overwritten, so it is left out for them. */
    std::vector<bool> written(static_cast<size_t>(cache->intf_row_count > 0 ? cache->intf_row_count : 0), false);
    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf || rtr_attrs_walk_step_of(intf, device_type) != rtr_attrs_walk_step::physical) continue;
        const int32_t a = rows.find(Rtr_Interface_Name_Get(intf));
        if (a >= 0 && static_cast<size_t>(a) < written.size()) written[static_cast<size_t>(a)] = true;
    }
    for (int32_t i = 0; i < cache->intf_row_count; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, cache->ip_intf_info_h, ETSC_OBJTYPE_ROW, i);
        rtr_row(row).text("Routing Protocol(s)", "None").symbol("Status", written[static_cast<size_t>(i)] ? nullptr : "Shutdown");
    }
    rtr_attrs_config_interface_selfdesc_check(cache, rtr_desc);
    rtr_attrs_walk_interfaces(rtr_desc, cache, device_type, rows);
}
