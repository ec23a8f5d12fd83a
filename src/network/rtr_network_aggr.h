/* Aggregation fix-ups of the VLAN pass: router port channels and IMA groups mirrored on the
 * ports of the switches they face. */
#ifndef PELLARIN_RTR_NETWORK_AGGR_H
#define PELLARIN_RTR_NETWORK_AGGR_H

#include <cstdint>
#include <set>
#include <string>

#include "ets_obj.h"

/* For the link from switch port `switch_port_index` to row `router_intf_index` of the router's
 * interface table: when that interface is a member of an aggregate, adds the group
 * "<router>_<aggregate>" to the switch's "Switch Port Group Configuration" (once per switch:
 * `channels` holds the groups added so far) and makes the port a member with the router's
 * protocol; an IMA group facing an ATM switch port names the port's "IMA Group Name" instead
 * ("<router>-<aggregate>", cut before its first "."). A missing attribute ends the fix-up. */
void rtr_post_op_aggr_proc(EtsT_Obj_Handle switch_h, EtsT_Obj_Handle router_h, int32_t switch_port_index,
                           int32_t router_intf_index, const char *router_name, std::set<std::string> *channels) noexcept;
/* The same fix-up for a switch known to have port groups or ATM parameters, reading the router's
 * interface from `intf_row`, its row of "IP Routing Parameters [0].Interface Information" (a row
 * of a fetched table; the invalid handle when the router has no such row, which changes nothing). */
void rtr_post_op_aggr_row_proc(EtsT_Obj_Handle switch_h, EtsT_Obj_Handle router_h, EtsT_Obj_Handle intf_row,
                               int32_t switch_port_index, const char *router_name, std::set<std::string> *channels) noexcept;

#endif
