/* The static routing writer: the description's static routes into the node's "Static Routing
 * Table", one row per route in list order. The core also serves the firewall contexts and the
 * NetScreen virtual routers with their own lists and tables. */
#include <string>

#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_record.h"
#include "routing/routing_writers.h"
#include "routing/rtr_static_route.h"
#include "routing/static_routing_writer.h"

namespace {

/* The joined community text is capped like the host's text values (1,023 characters). */
constexpr size_t kCommunityTextMax = 1023;

void next_hop_write(rtr_row &row, const RtrT_Static_Route *r) noexcept {
    switch (r->next_hop_type) {
    case 0:
        row.dotted("Next Hop", r->next_hop_addr);
        break;
    case 1:
    case 3:
        // nothing to name leaves the cell as the model made it
        if (rtr_text_exact(r->intf_name, "Null0")) row.symbol("Next Hop", "Null0");
        else row.text("Next Hop", r->intf_name);
        break;
    case 4:
        row.text("Next Hop", r->table_name);
        break;
    case 5:
        if (r->next_hop_obj_ptr) row.text("Next Hop", *static_cast<char *const *>(r->next_hop_obj_ptr));
        break;
    default:
        break;
    }
}

void community_write(rtr_row &row, const PrgT_List *communities) noexcept {
    std::string text;
    for (const char *c : rtr_list_of<const char>(communities)) {
        if (!c) continue;
        if (!text.empty()) text += ", ";
        text += c;
        if (text.size() >= kCommunityTextMax) break;
    }
    if (text.size() > kCommunityTextMax) text.resize(kCommunityTextMax);
    row.optional_text("Community", text.c_str());
}

void route_write(const RtrT_Static_Route *r, rtr_row &row) noexcept {
    row.dotted("Destination Address", r->destination.value);
    if (r->destination.mask != 0xFEFEFEFEu) row.dotted("Subnet Mask", r->destination.mask);
    next_hop_write(row, r);
    row.integer_always("Administrative Weight", r->admin_weight).integer("Route Tag", r->route_tag);
    /* The routing table and the tables of firewall contexts and virtual routers differ in the
     * columns they carry: the cells below are written only where the table has them. */
    row.optional_text("VRF Name", r->VRF_name);
    if (r->community_lptr) community_write(row, r->community_lptr);
    row.optional_text("Interface", r->interface_str);
    if (r->permanent == 0 || r->permanent == 1) row.optional_symbol("Permanent", r->permanent == 0 ? "Enabled" : "Disabled");
    row.optional_text("In Interface", r->in_intf_str).optional_text("Gateway", r->gateway_str);
    if (r->metric != 1) row.optional_integer_always("Metric", r->metric);
    if (r->source_based != 0) row.optional_symbol("Source-Based Route", "Enabled");
}

} // namespace

void rtr_attrs_config_static_routing_core(const PrgT_List *routes, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_Static_Route>(table_h, routes, rtr_bad_row::skip, route_write);
}

void rtr_attrs_config_static_routing(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || prg_list_size(rtr_desc->static_route_lptr) <= 0) return;
    rtr_attrs_config_static_routing_core(rtr_desc->static_route_lptr, cache->ip_static_routes_h);
    rtr_row(cache->ip_row_h).table("Static Routing Table", cache->ip_static_routes_h);
}
