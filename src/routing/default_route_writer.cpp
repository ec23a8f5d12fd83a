/* The default-route writers: the description's default networks (candidates for the default
 * route) into "Default Network(s)" and its default gateway into "Default Gateway", both on row
 * 0 of the routing parameters. Neither writes anything when there is nothing to write. */
#include "attrs/attrs_writer.h"
#include "core/rtr_description.h"
#include "routing/routing_writers.h"
#include "routing/rtr_static_route.h"

/* "Default Network(s)": one row per default network, "Network Address" dotted. */
void rtr_attrs_config_default_networks(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || prg_list_size(rtr_desc->default_network_lptr) <= 0) return;
    rtr_attrs_sub_table_fill<const RtrT_Address_Value>(
        cache->ip_row_h, "Default Network(s)", rtr_desc->default_network_lptr, rtr_bad_row::skip,
        [](const RtrT_Address_Value *network, rtr_row &row) { row.dotted("Network Address", *network); });
}

/* "Default Gateway": the next-hop address of the description's default-gateway route, dotted. */
void rtr_attrs_config_default_gateway(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || !rtr_desc->default_gateway_ptr) return;
    rtr_row(cache->ip_row_h).dotted("Default Gateway", rtr_desc->default_gateway_ptr->next_hop_addr);
}
