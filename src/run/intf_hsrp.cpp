/* HSRP interface rows: the physical-interface locator, which appends a row to "HSRP Parameters"
 * for every interface with HSRP settings, and the row writer shared by every interface kind.
 * Writes, relative to the row: "Status", "ICMP Redirects [0]...", "Standby Delay [0]...", and
 * "Group Information" (one row per group, with "Tracking Information"). Values equal to the
 * protocol's defaults are not written, and neither are values the configuration left unset. */
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "routing/rtr_igp_records.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

/* Unset integers (-1) and reals (-1.0) of a group are not written: the model's defaults stand. */
void rtr_attrs_hsrp_group(EtsT_Obj_Handle g, const RtrT_HSRP_Group *group, int32_t use_intf_mac) noexcept {
    // The second argument of each "unless" call is the default to leave out: a priority of 100 is
    // not written, one of 110 is.
    rtr_row row(g);
    row.text("Name", group->name_str)
        .integer_unless("Number", group->number, 0)
        .integer_unless("Interface Priority", group->priority, 100);
    // An unset -1.0 differs from 3.0 and so passes this test; it is real_in, with its bound of
    // 0.015, that must keep it out. The hold time and MAC refresh lines work the same way.
    if (group->hello_interval != 3.0) row.real_in("Timers [0].Hello Interval", group->hello_interval, 0.015);
    if (group->hold_time != 10.0) row.real_in("Timers [0].Hold Time", group->hold_time, 0.02);
    row.real_unless("Timers [0].Advertisement Interval", group->advertisement_interval, 0.0);
    if (group->mac_refresh_interval != 10.0) row.real_in("Timers [0].MAC Refresh Interval", group->mac_refresh_interval, 1.0);
    row.text("Authentication", group->auth_key_str);
    if (group->preempt != 0) row.symbol("Preemption Parameters [0].Status", "Enabled");
    row.real_unless("Preemption Parameters [0].Delay", group->preempt_delay, 0.0)
        .real_unless("Preemption Parameters [0].Sync Delay", group->preempt_sync_delay, 0.0);

    // A null list and an empty one differ: null writes "No IP Address" in both cells, while an
    // empty list writes it only for the secondaries and leaves the primary cell untouched.
    if (!group->virtual_addr_lptr) {
        row.symbol("Virtual Address Information [0].Primary IP Address", "No IP Address")
            .symbol("Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
    } else {
        std::string secondaries;
        int32_t i = 0;
        for (const RtrT_Address *address : rtr_list_of<const RtrT_Address>(group->virtual_addr_lptr)) {
            // Holds the longest dotted address: twelve digits, three dots and the terminator make
            // 16.
            char dotted[16];
            Rtr_Address_Value_To_String(address->value, dotted);
            // The first address in the list is the primary, so list order matters. Addresses A, B,
            // C give primary "A" and secondaries "B, C"; A alone gives "No IP Address" for the
            // secondaries.
            if (i++ == 0) {
                row.text("Virtual Address Information [0].Primary IP Address", dotted);
            } else {
                if (!secondaries.empty()) secondaries += ", ";
                secondaries += dotted;
            }
        }
        if (!secondaries.empty()) row.text("Virtual Address Information [0].Secondary IP Addresses", secondaries.c_str());
        else row.symbol("Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
    }
    // A MAC address of the group's own wins. The interface-wide flag is the fallback for every
    // group without one, and with neither the cell is left alone.
    if (group->mac_address_str) row.text("Virtual Address Information [0].MAC Address", group->mac_address_str);
    else if (use_intf_mac) row.symbol("Virtual Address Information [0].MAC Address", "Use interface MAC address");

    rtr_attrs_sub_table_fill<const RtrT_HSRP_Tracked_Interface>(
        g, "Tracking Information", group->tracked_intf_lptr, rtr_bad_row::skip,
        [](const RtrT_HSRP_Tracked_Interface *t, rtr_row &r) {
            // A decrement of 10 is the default and is left out, so such a row carries only the
            // interface name.
            r.text("Interface Name", t->intf_name_str).integer_unless("Priority Decrement", t->priority_decrement, 10);
        });
}

} // namespace

// Returns false only when there were groups to write and their table could not be filled. Missing
// settings count as success, and the caller does the warning.
bool rtr_run_intf_config_interface_HSRP(EtsT_Obj_Handle HSRP_intf_obj_h, const RtrT_Interface_HSRP *HSRP_intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_HSRP (HSRP_intf_obj_h, HSRP_intf_ptr)");
    const RtrT_Interface_HSRP *hsrp = HSRP_intf_ptr;
    const EtsT_Obj_Handle row = HSRP_intf_obj_h;
    if (!hsrp) return true;
    rtr_row cells(row);
    cells.enabled_if("Status", hsrp->active);
    if (const RtrT_HSRP_ICMP_Redirects *icmp = hsrp->icmp_redirects_ptr) {
        // Only an explicit 0 writes "Disabled"; other values leave the cell. The status below is
        // instead written both ways whenever the record exists.
        if (icmp->redirect_to_hsrp == 0) cells.symbol("ICMP Redirects [0].Redirect to HSRP Router", "Disabled");
        if (icmp->redirect_to_non_hsrp == 0) cells.symbol("ICMP Redirects [0].Redirect to Non-HSRP Router", "Disabled");
        cells.enabled_disabled("ICMP Redirects [0].Status", icmp->status != 0)
            .real_unless("ICMP Redirects [0].Passive HSRP Router Timer[0].Advertisement Interval", icmp->advertisement_interval,
                         60.0)
            .real_unless("ICMP Redirects [0].Passive HSRP Router Timer[0].Holddown Interval", icmp->holddown_interval, 180.0);
    }
    if (const RtrT_HSRP_Standby_Delay *delay = hsrp->standby_delay_ptr) {
        cells.enabled_if("Standby Delay [0].Status", delay->status != 0)
            .real_unless("Standby Delay [0].Interface Delay", delay->interface_delay, 1.0)
            .real_unless("Standby Delay [0].Router Reload Delay", delay->reload_delay, 5.0);
    }
    /* "Group Information" is counted from the groups, 0 included; a row without it reports only
     * when there were groups to write. */
    const bool written = rtr_attrs_sub_table_fill<const RtrT_HSRP_Group>(
        row, "Group Information", hsrp->group_lptr, rtr_bad_row::skip,
        [hsrp](const RtrT_HSRP_Group *group, EtsT_Obj_Handle g) { rtr_attrs_hsrp_group(g, group, hsrp->use_intf_mac); },
        rtr_empty_list::clear_absent);
    // With three groups and no table the result is false; with no groups it is true whether or not
    // the table was there.
    return written || prg_list_size(hsrp->group_lptr) <= 0;
}

// Appends the interface's row, names it and hands it to the shared writer.
void rtr_run_intf_config_physical_interface_HSRP(RtrT_Attrs_IP_H *ip_obj_h_info, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_HSRP (ip_obj_h_info, intf_ptr)");
    if (!ip_obj_h_info || !ip_obj_h_info->hsrp_flag) return;
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(intf_ptr);
    // Must stay ahead of the append, or interfaces without HSRP settings would leave blank rows in
    // the table.
    if (!hsrp) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(ip_obj_h_info->hsrp_comp_h);
    // The name is written here because the shared writer does not set it.
    rtr_row(row).text("Interface Name", intf_ptr->name);
    if (!rtr_run_intf_config_interface_HSRP(row, hsrp)) rtr_attrs_intf_attr_warn(nullptr, intf_ptr, "Group Information");
}
