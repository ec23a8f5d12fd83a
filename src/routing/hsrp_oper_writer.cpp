// "HSRP Operational Data" of a node: the HSRP state a plugin read from the router's status
// display, one row per interface with its groups (state, active and standby routers,
// priorities, preemption, timers, virtual addresses, tracked interfaces). Unset values (-1) are
// left to the model.
#include <string>

#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

namespace {

void rtr_attrs_hsrp_oper_dotted(EtsT_Obj_Handle h, const char *column, const RtrT_Address *a) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(a->value, dotted);
    Ets_Obj_Attr_Set(h, column, dotted);
}

void rtr_attrs_hsrp_oper_router(EtsT_Obj_Handle g, const char *prefix, const char *address, int32_t priority,
                                const char *mac) noexcept {
    const std::string p(prefix);
    rtr_attrs_text_set(g, (p + "Address").c_str(), address);
    if (priority >= 0) Ets_Obj_Attr_Set(g, (p + "Priority").c_str(), priority);
    rtr_attrs_text_set(g, (p + "MAC Address").c_str(), mac);
}

void rtr_attrs_hsrp_oper_group(const RtrT_HSRP_Group *group, EtsT_Obj_Handle g) noexcept {
    rtr_attrs_text_set(g, "Name", group->name_str);
    if (group->number >= 0) Ets_Obj_Attr_Set(g, "Number", group->number);
    static const char *const states[] = {"Standby", "Active", "Speak", "Listen", "Learn", "Init or Disabled"};
    rtr_attrs_symbol_of(g, "State", group->state, 0, states);
    rtr_attrs_hsrp_oper_router(g, "Active Router [0].", group->active_router_address_str, group->active_router_priority,
                               group->active_router_mac_str);
    rtr_attrs_hsrp_oper_router(g, "Standby Router [0].", group->standby_router_address_str, group->standby_router_priority,
                               group->standby_router_mac_str);
    if (group->priority >= 0) Ets_Obj_Attr_Set(g, "Priority [0].Configured", group->priority);
    if (group->current_priority >= 0) Ets_Obj_Attr_Set(g, "Priority [0].Current", group->current_priority);
    Ets_Obj_Attr_Symbol_Set(g, "Preemption Parameters [0].Status", group->preempt == 1 ? "Enabled" : "Disabled");
    if (group->preempt_delay >= 0.0) Ets_Obj_Attr_Set(g, "Preemption Parameters [0].Delay", group->preempt_delay);
    if (group->preempt_sync_delay >= 0.0) Ets_Obj_Attr_Set(g, "Preemption Parameters [0].Sync Delay", group->preempt_sync_delay);
    if (group->hello_interval >= 0.0) {
        Ets_Obj_Attr_Set(g, "Timers [0].Hello Interval", group->hello_interval);
        Ets_Obj_Attr_Set(g, "Timers [0].Hold Time", group->hold_time);
    }
    if (group->advertisement_interval >= 0.0)
        Ets_Obj_Attr_Set(g, "Timers [0].Advertisement Interval", group->advertisement_interval);
    if (prg_list_size(group->virtual_addr_lptr) > 0) {
        std::string primary;
        for (const RtrT_Address *a : rtr_list_of<const RtrT_Address>(group->virtual_addr_lptr)) {
            if (!a) continue;
            char dotted[16];
            Rtr_Address_Value_To_String(a->value, dotted);
            if (!primary.empty()) primary += ", ";
            primary += dotted;
        }
        Ets_Obj_Attr_Set(g, "Virtual Address Information [0].Primary IP Address", primary.c_str());
    }
    rtr_attrs_sub_table_fill<const RtrT_Address>(
        g, "Virtual Address Information [0].Secondary IP Addresses", group->secondary_addr_lptr, rtr_bad_row::skip,
        [](const RtrT_Address *a, EtsT_Obj_Handle r) { rtr_attrs_hsrp_oper_dotted(r, "Secondary IP Address", a); },
        rtr_empty_list::clear);
    rtr_attrs_text_set(g, "Virtual Address Information [0].Active MAC Address", group->mac_address_str);
    rtr_attrs_text_set(g, "Virtual Address Information [0].Local MAC Address", group->local_mac_address_str);
    rtr_attrs_sub_table_fill<const RtrT_HSRP_Tracked_Interface>(
        g, "Tracking Information", group->tracked_intf_lptr, rtr_bad_row::skip,
        [](const RtrT_HSRP_Tracked_Interface *t, EtsT_Obj_Handle r) {
            rtr_attrs_text_set(r, "Interface Name", t->intf_name_str);
            if (t->priority_decrement >= 0) Ets_Obj_Attr_Set(r, "Priority Decrement", t->priority_decrement);
            rtr_attrs_symbol_of(r, "State", t->state, 0, {"Down", "Up"});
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
        Ets_Obj_Attr_Symbol_Set(node_obj_h, "HSRP Operational Data", "Not Configured");
        return;
    }
    rtr_attrs_sub_table_fill<RtrT_Interface_HSRP_Operational_Data>(
        node_obj_h, "HSRP Operational Data", hsrp_oper_data_lptr, rtr_bad_row::skip,
        [](RtrT_Interface_HSRP_Operational_Data *e, EtsT_Obj_Handle r) {
            rtr_attrs_text_set(r, "Interface Name", e->intf_name_str);
            if (e->group_lptr) Rtr_HSRP_Op_Data_Intf_Groups_Attr_Set(e->group_lptr, r);
        });
}
