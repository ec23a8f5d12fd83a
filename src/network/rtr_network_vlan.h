/* The VLAN pass over the built network: the switches created by link inference and the other
 * post-import steps get the VLAN configuration that the devices around them imply. */
#ifndef PELLARIN_RTR_NETWORK_VLAN_H
#define PELLARIN_RTR_NETWORK_VLAN_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/rtr_export.h"
#include "ets_obj.h"

/* One qualifying link of the switch being processed. */
struct RtrT_Post_Op_Vlan_Link {
    EtsT_Obj_Handle far_node_h{};
    int32_t far_intf_index = -1;    /* row of the far node's interface or port table */
    int32_t switch_port_index = -1; /* row of the switch's "Switch Port Configuration" */
    bool far_is_router = false;
    bool far_has_switch_ports = false;
    bool vlans_found = false;
    int32_t native_vlan = 0;
    std::vector<int32_t> vlan_ids;
    std::string far_port_name; /* a far port named as its interface (no row index), else empty */
};

/* The switch being processed and its links. */
struct RtrT_Post_Op_Vlan_Switch {
    std::vector<RtrT_Post_Op_Vlan_Link> links;
};

/* Row indexes of a link from its "transmitter a"/"transmitter b" texts: the switch's port row and
 * the far end's interface row. 0 (both left at -1) when a port text is "NONE", a transmitter is
 * not "<node>.<port>" or the switch's port text has no number. A far port text without "_" names
 * an interface (a VLAN, BVI or aggregate interface, or a subinterface of one): its row index
 * stays -1 and its name goes to `far_port_name` when given. Each transmitter is cut after its
 * node's name (`far_node` for the far end, when given), since a port name may hold dots; a
 * transmitter that does not start with the name is cut at its last dot. */
int32_t rtr_core_link_conn_info_get(EtsT_Obj_Handle link_h, const char *switch_name, int32_t *intf_num, int32_t *port_num,
                                    std::string *far_port_name = nullptr, const char *far_node = nullptr) noexcept;
/* Same, from the texts themselves. */
int32_t rtr_core_link_conn_info_parse(const char *switch_name, const char *tx_a, const char *tx_b, int32_t *intf_num,
                                      int32_t *port_num, std::string *far_port_name = nullptr,
                                      const char *far_node = nullptr) noexcept;

/* 1 when the symbol at `path` of the object or row reads exactly `symbol`. */
bool rtr_network_symbol_is(EtsT_Obj_Handle h, const char *path, const char *symbol) noexcept;

/* VLAN procedures of one link: 1 when VLANs were found. */
int32_t rtr_post_op_vlan_router_encap(RtrT_Post_Op_Vlan_Link *link) noexcept;
int32_t rtr_post_op_vlan_switch_encap(RtrT_Post_Op_Vlan_Link *link) noexcept;
int32_t rtr_post_op_vlan_l3_only_proc(RtrT_Post_Op_Vlan_Link *link) noexcept;

/* Writes the switch's port table and VLAN table from its links. */
void rtr_core_switch_vlan_attrs_set(EtsT_Obj_Handle switch_h, RtrT_Post_Op_Vlan_Switch *sw) noexcept;

extern "C" {
/* VLAN and aggregation encapsulations and cloud collapsing over the built network. */
RTR_API void rtr_core_network_vlan_attrs_set(void) noexcept;
}

#endif
