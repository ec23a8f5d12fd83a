/* "HSRP Operational Data" of a node: the HSRP state a plugin read from the router's status
 * display, one row per interface with its groups (state, active and standby routers,
 * priorities, preemption, timers, virtual addresses, tracked interfaces). Unset values (-1) are
 * left to the model. */
#include <string>

#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

namespace {

void rtr_attrs_hsrp_oper_router(rtr_row &g, const char *prefix, const char *address, int32_t priority, const char *mac) noexcept {
    const std::string p(prefix);
    g.text((p + "Address").c_str(), address);
    if (priority >= 0) g.integer_always((p + "Priority").c_str(), priority);
    g.text((p + "MAC Address").c_str(), mac);
}

void rtr_attrs_hsrp_oper_group(const RtrT_HSRP_Group *group, rtr_row &row) noexcept {
    const EtsT_Obj_Handle g = row.handle();
    static const char *const states[] = {"Standby", "Active", "Speak", "Listen", "Learn", "Init or Disabled"};
    row.text("Name", group->name_str);
    if (group->number >= 0) row.integer_always("Number", group->number);
    row.symbol_of("State", group->state, 0, states);
    rtr_attrs_hsrp_oper_router(row, "Active Router [0].", group->active_router_address_str, group->active_router_priority,
                               group->active_router_mac_str);
    rtr_attrs_hsrp_oper_router(row, "Standby Router [0].", group->standby_router_address_str, group->standby_router_priority,
                               group->standby_router_mac_str);
    if (group->priority >= 0) row.integer_always("Priority [0].Configured", group->priority);
    if (group->current_priority >= 0) row.integer_always("Priority [0].Current", group->current_priority);
    row.enabled_disabled("Preemption Parameters [0].Status", group->preempt);
    if (group->preempt_delay >= 0.0) row.real_always("Preemption Parameters [0].Delay", group->preempt_delay);
    if (group->preempt_sync_delay >= 0.0) row.real_always("Preemption Parameters [0].Sync Delay", group->preempt_sync_delay);
    if (group->hello_interval >= 0.0)
        row.real_always("Timers [0].Hello Interval", group->hello_interval).real_always("Timers [0].Hold Time", group->hold_time);
    if (group->advertisement_interval >= 0.0) row.real_always("Timers [0].Advertisement Interval", group->advertisement_interval);
    if (prg_list_size(group->virtual_addr_lptr) > 0) {
        std::string primary;
        for (const RtrT_Address *a : rtr_list_of<const RtrT_Address>(group->virtual_addr_lptr)) {
            if (!a) continue;
            char dotted[16];
            Rtr_Address_Value_To_String(a->value, dotted);
            if (!primary.empty()) primary += ", ";
            primary += dotted;
        }
        row.text("Virtual Address Information [0].Primary IP Address", primary.c_str());
    }
    rtr_attrs_sub_table_fill<const RtrT_Address>(
        g, "Virtual Address Information [0].Secondary IP Addresses", group->secondary_addr_lptr, rtr_bad_row::skip,
        [](const RtrT_Address *a, rtr_row &r) { r.dotted("Secondary IP Address", a->value); }, rtr_empty_list::clear);
    row.text("Virtual Address Information [0].Active MAC Address", group->mac_address_str)
        .text("Virtual Address Information [0].Local MAC Address", group->local_mac_address_str);
    rtr_attrs_sub_table_fill<const RtrT_HSRP_Tracked_Interface>(
        g, "Tracking Information", group->tracked_intf_lptr, rtr_bad_row::skip,
        [](const RtrT_HSRP_Tracked_Interface *t, rtr_row &r) {
            r.text("Interface Name", t->intf_name_str);
            if (t->priority_decrement >= 0) r.integer_always("Priority Decrement", t->priority_decrement);
            r.symbol_of("State", t->state, 0, {"Down", "Up"});
        },
        rtr_empty_list::clear);
}

} // namespace

void Rtr_HSRP_Op_Data_Intf_Groups_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept {
    FIN("Rtr_HSRP_Op_Data_Intf_Groups_Attr_Set (lptr, obj_handle)");
    if (Ets_Obj_Attr_Exists(obj_handle, "Group Information") != 1) return;
    rtr_attrs_sub_table_fill<const RtrT_HSRP_Group>(obj_handle, "Group Information", lptr, rtr_bad_row::skip,
                                                    rtr_attrs_hsrp_oper_group, rtr_empty_list::clear);
}

void Rtr_HSRP_Operational_Data_Attr_Set(PrgT_List *hsrp_oper_data_lptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_HSRP_Operational_Data_Attr_Set (hsrp_oper_data_lptr, node_obj_h)");
    if (Ets_Obj_Attr_Exists(node_obj_h, "HSRP Operational Data") != 1) return;
    if (prg_list_size(hsrp_oper_data_lptr) <= 0) {
        rtr_row(node_obj_h).symbol("HSRP Operational Data", "Not Configured");
        return;
    }
    rtr_attrs_sub_table_fill<RtrT_Interface_HSRP_Operational_Data>(
        node_obj_h, "HSRP Operational Data", hsrp_oper_data_lptr, rtr_bad_row::skip,
        [](RtrT_Interface_HSRP_Operational_Data *e, rtr_row &r) {
            r.text("Interface Name", e->intf_name_str);
            if (e->group_lptr) Rtr_HSRP_Op_Data_Intf_Groups_Attr_Set(e->group_lptr, r.handle());
        });
}
