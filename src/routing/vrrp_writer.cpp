/* VRRP rows of "VRRP Parameters"."Interface Information": one row per physical, aggregate or
 * VLAN interface with VRRP, subinterfaces under their parent's row; each row holds the
 * interface's groups ("Group Information") with their tracked objects ("Tracking
 * Information"). Neutral values (group 0, priority 100, advertisement 1 s, no preemption delay,
 * no key timeout, cost 10, object 0) are left to the model's defaults. */
#include "routing/vrrp_writer.h"

#include <string>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"
#include "vos.h"

namespace {

void rtr_attrs_vrrp_tracking(EtsT_Obj_Handle group_h, const PrgT_List *tracked) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_VRRP_Tracked_Interface>(
        group_h, "Tracking Information", tracked, rtr_bad_row::skip, [](const RtrT_VRRP_Tracked_Interface *t, rtr_row &r) {
            if (t->object_number != 0) r.integer_always("Object Number", t->object_number);
            r.text("Interface Name", t->intf_name);
            if (t->priority_cost != 10) r.integer_always("Priority Cost", t->priority_cost);
            static const char *const options[] = {"Line Protocol", "IP Routing"};
            r.symbol("Tracking Option",
                     t->tracking_option == 0 || t->tracking_option == 1 ? options[t->tracking_option] : "None");
        });
}

void rtr_attrs_vrrp_addresses(EtsT_Obj_Handle g, const PrgT_List *addresses) noexcept {
    rtr_row row(g);
    if (!addresses) {
        row.symbol("Virtual Address Information [0].Primary IP Address", "No IP Address")
            .symbol("Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
        return;
    }
    std::string secondaries;
    int32_t i = 0;
    for (const char *address : rtr_list_of<const char>(addresses)) {
        if (i++ == 0) {
            row.text("Virtual Address Information [0].Primary IP Address", address);
            continue;
        }
        if (!address) continue;
        if (!secondaries.empty()) secondaries += ", ";
        secondaries += address;
    }
    if (secondaries.empty()) row.symbol("Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
    else row.text("Virtual Address Information [0].Secondary IP Addresses", secondaries.c_str());
}

void rtr_attrs_vrrp_group(const RtrT_VRRP_Group *group, rtr_row &row) noexcept {
    const EtsT_Obj_Handle g = row.handle();
    row.optional_text("Description", group->description);
    row.enabled_disabled("Status", group->status != 0);
    if (group->group_number != 0) row.integer_always("Number", group->group_number);
    if (group->priority != 100) row.integer_always("Interface Priority", group->priority);
    if (group->learn_adv_interval != 0) row.symbol("Timers [0].Advertisement Interval", "Learn from Virtual Router Master");
    else if (group->advertisement_interval != 1.0)
        row.real_always("Timers [0].Advertisement Interval", group->advertisement_interval);
    const rtr_flag_cell flags[] = {{"Timers [0].Master Int Inherit", group->master_interval_inherit != 0},
                                   {"Ping Reply", group->ping_reply != 0},
                                   {"SSH Reply", group->ssh_reply != 0},
                                   {"Telnet Reply", group->telnet_reply != 0}};
    row.symbol_of("Timers [0].Master Delay Mode", group->master_delay_mode, 1, {"Delay", "Time of Day"})
        .text("Timers [0].Master Delay", group->master_delay)
        .flags(flags, "Enabled", "Disabled")
        .text("Control Policy", group->control_policy)
        .symbol_of("Authentication [0].Type", group->auth_type, 1, {"Simple", "MD5"})
        .text("Authentication [0].Key", group->auth_key);
    if (group->auth_timeout != 0) row.integer_always("Authentication [0].Timeout", group->auth_timeout);
    row.enabled_disabled("Authentication [0].Key Encryption", group->key_encryption != 0);
    if (group->preemption == 0) row.symbol("Preemption Parameters [0].Status", "Disabled");
    if (group->preemption_hold_time != 0.0) row.real_always("Preemption Parameters [0].Hold Time", group->preemption_hold_time);
    rtr_attrs_vrrp_addresses(g, group->virtual_addr_lptr);
    if (prg_list_size(group->tracked_intf_lptr) > 0) rtr_attrs_vrrp_tracking(g, group->tracked_intf_lptr);
    row.enabled_if("Accept Data", group->accept_data);
}

/* A new row at the end of the interface table, named for the interface. */
EtsT_Obj_Handle rtr_attrs_vrrp_row_append(EtsT_Obj_Handle table_h, const char *name) noexcept {
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (!Ets_Obj_Invalid(row)) rtr_row(row).text("Interface Name", name);
    return row;
}

} // namespace

void rtr_attrs_config_interface_VRRP(EtsT_Obj_Handle row_h, const RtrT_Interface_VRRP *vrrp_ptr) noexcept {
    FIN("rtr_attrs_config_interface_VRRP (row_h, vrrp_ptr)");
    if (!vrrp_ptr || Ets_Obj_Invalid(row_h)) return;
    rtr_row row(row_h);
    row.enabled_if("Status", vrrp_ptr->enabled);
    rtr_attrs_sub_table_fill<const RtrT_VRRP_Group>(row_h, "Group Information", vrrp_ptr->group_lptr, rtr_bad_row::skip,
                                                    rtr_attrs_vrrp_group);
    row.real("Standby Delay [0].Interface Delay", vrrp_ptr->interface_delay)
        .real("Standby Delay [0].Router Reload Delay", vrrp_ptr->router_reload_delay);
}

void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                              RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Attrs_Config_Physical_Interface_VRRP (vrrp_flag, vrrp_intf_comp_h, intf_ptr)");
    const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(intf_ptr);
    if (vrrp_flag == 0 || !vrrp) return;
    rtr_attrs_config_interface_VRRP(rtr_attrs_vrrp_row_append(vrrp_intf_comp_h, intf_ptr->name), vrrp);
}

void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                          RtrT_Interface *intf_ptr) noexcept {
    Rtr_Attrs_Config_Physical_Interface_VRRP(vrrp_flag, vrrp_intf_comp_h, intf_ptr);
}

void Rtr_Attrs_Config_Subinterface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Attrs_Config_Subinterface_VRRP (vrrp_flag, vrrp_intf_comp_h, intf_ptr)");
    const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(intf_ptr);
    if (vrrp_flag == 0 || !vrrp) return;
    /* A subinterface without parent has no row to hang under: skipped. */
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf_ptr);
    if (!parent || !parent->name) return;
    const int32_t found = rtr_attrs_intf_name_match_row_num_get(vrrp_intf_comp_h, parent->name);
    const EtsT_Obj_Handle parent_row =
        found >= 0 ? rtr_attrs_row_at(vrrp_intf_comp_h, found) : rtr_attrs_vrrp_row_append(vrrp_intf_comp_h, parent->name);
    if (Ets_Obj_Invalid(parent_row)) return;
    rtr_attrs_compound subs(parent_row, "Subinterface Information");
    if (!subs.ok()) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(subs.table());
    if (Ets_Obj_Invalid(row)) {
        subs.keep_unset();
        return;
    }
    rtr_row(row).text("Name", intf_ptr->name);
    rtr_attrs_config_interface_VRRP(row, vrrp);
}
