/* The switch IP management writer: management interfaces and gateway routes into row 0 of
 * "Management IP Parameters". */
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"

namespace {

// Writes a switch's management interfaces and gateway routes as two sub-tables of one row. Each
// list element is passed to a row helper that fills the cells. The interface helper is also
// reachable from outside, for a caller that already holds an interface and its row.
void rtr_switch_mgmt_intf_row(const RtrT_Edm_Switch_Management_Interface *i, EtsT_Obj_Handle row) noexcept {
    // Needed because the exported interface function forwards its pointer unchecked.
    if (!i) return;
    /* The out-of-band ports: JunOS fxp0 and the CatOS management Ethernet "me1" (also as "mel",
     * the name earlier plugins gave it). */
    const bool out_band =
        i->name && (std::strcmp(i->name, "fxp0") == 0 || std::strcmp(i->name, "me1") == 0 || std::strcmp(i->name, "mel") == 0);
    rtr_row cells(row);
    // The names are compared exactly, so "ME1" does not count as out-of-band. Other interfaces
    // pass a null type symbol instead of a label of their own.
    cells.text("Name", i->name)
        .symbol("Interface Type", out_band ? "Out-band" : nullptr)
        .symbol("Status", i->status == 1 ? "Up" : "Down")
        .text("Address", i->address)
        .text("Subnet Mask", i->subnet_mask)
        .text("SLIP Destination Address", i->slip_destination)
        .text("Broadcast Address", i->broadcast_address);
    // VLAN 0 means no membership cell; 12 gives "VLAN12". The temporary path lives until the end
    // of the statement, so its c_str() stays valid during the call.
    if (i->vlan != 0) cells.text("VLAN Membership", rtr_attr_path("VLAN%d", i->vlan).c_str());
}

// The route is dereferenced without a test, so it must not be null. Any primary value other than 1
// reads as secondary.
void rtr_switch_mgmt_route_row(const RtrT_Edm_Switch_Management_Routing *r, EtsT_Obj_Handle row) noexcept {
    rtr_row(row)
        .text("Destination Identifier", r->destination)
        .text("Destination Mask", r->destination_mask)
        .text("Address", r->gateway)
        .integer_always("Metric", r->metric)
        .symbol("Status", r->primary == 1 ? "Primary" : "Secondary");
}

void rtr_switch_mgmt_write(const RtrT_Edm_Switch_IP_Management *m, EtsT_Obj_Handle row) noexcept {
    // Without a management record neither table is started.
    if (!m) return;
    rtr_attrs_sub_table_fill<const RtrT_Edm_Switch_Management_Interface>(row, "Interface Information", m->interfaces,
                                                                         rtr_bad_row::skip, rtr_switch_mgmt_intf_row);
    rtr_attrs_sub_table_fill<const RtrT_Edm_Switch_Management_Routing>(row, "Gateway Information", m->routes, rtr_bad_row::skip,
                                                                       rtr_switch_mgmt_route_row);
}

} // namespace

void rtr_attrs_config_edm_switch_ip_management(RtrT_Edm_Switch_IP_Management *switch_ip_mgmt_ptr,
                                               EtsT_Obj_Handle mgmt_ip_row_h) noexcept {
    rtr_switch_mgmt_write(switch_ip_mgmt_ptr, mgmt_ip_row_h);
}
void rtr_attrs_config_edm_switch_management_interface(const RtrT_Edm_Switch_Management_Interface *intf_ptr,
                                                      EtsT_Obj_Handle intf_row_h) noexcept {
    rtr_switch_mgmt_intf_row(intf_ptr, intf_row_h);
}
