/* The static routing writer: the description's static routes into the node's "Static Routing
 * Table", one row per route in list order. The core also serves the firewall contexts and the
 * NetScreen virtual routers with their own lists and tables. */
#include <cstring>
#include <string>

#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/routing_writers.h"
#include "routing/rtr_static_route.h"
#include "routing/static_routing_writer.h"

namespace {

/* The joined community text is capped like the host's text values (1,023 characters). */
constexpr size_t kCommunityTextMax = 1023;

bool has(EtsT_Obj_Handle row_h, const char *column) noexcept { return Ets_Obj_Attr_Exists(row_h, column) == 1; }

void next_hop_write(EtsT_Obj_Handle row_h, const RtrT_Static_Route *r) noexcept {
    switch (r->next_hop_type) {
    case 0: {
        char dotted[16];
        Rtr_Address_Value_To_String(r->next_hop_addr, dotted);
        Ets_Obj_Attr_Set(row_h, "Next Hop", dotted);
        break;
    }
    case 1:
    case 3:
        if (!r->intf_name) break; // nothing to name: the cell stays as the model made it
        if (std::strcmp(r->intf_name, "Null0") == 0) Ets_Obj_Attr_Symbol_Set(row_h, "Next Hop", "Null0");
        else Ets_Obj_Attr_Set(row_h, "Next Hop", r->intf_name);
        break;
    case 4:
        if (r->table_name) Ets_Obj_Attr_Set(row_h, "Next Hop", r->table_name);
        break;
    case 5:
        if (r->next_hop_obj_ptr)
            if (const char *name = *static_cast<char *const *>(r->next_hop_obj_ptr)) Ets_Obj_Attr_Set(row_h, "Next Hop", name);
        break;
    default:
        break;
    }
}

void community_write(EtsT_Obj_Handle row_h, const PrgT_List *communities) noexcept {
    std::string text;
    const int32_t n = prg_list_size(communities);
    for (int32_t i = 0; i < n; ++i) {
        const char *c = static_cast<const char *>(prg_list_access(communities, i));
        if (!c) continue;
        if (!text.empty()) text += ", ";
        text += c;
        if (text.size() >= kCommunityTextMax) break;
    }
    if (text.size() > kCommunityTextMax) text.resize(kCommunityTextMax);
    Ets_Obj_Attr_Set(row_h, "Community", text.c_str());
}

void route_write(EtsT_Obj_Handle row_h, const RtrT_Static_Route *r) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(r->destination.value, dotted);
    Ets_Obj_Attr_Set(row_h, "Destination Address", dotted);
    if (r->destination.mask != 0xFEFEFEFEu) {
        Rtr_Address_Value_To_String(r->destination.mask, dotted);
        Ets_Obj_Attr_Set(row_h, "Subnet Mask", dotted);
    }
    next_hop_write(row_h, r);
    Ets_Obj_Attr_Set(row_h, "Administrative Weight", r->admin_weight);
    if (r->route_tag != -1) Ets_Obj_Attr_Set(row_h, "Route Tag", r->route_tag);
    if (r->VRF_name && has(row_h, "VRF Name")) Ets_Obj_Attr_Set(row_h, "VRF Name", r->VRF_name);
    if (r->community_lptr && has(row_h, "Community")) community_write(row_h, r->community_lptr);
    if (r->interface_str && has(row_h, "Interface")) Ets_Obj_Attr_Set(row_h, "Interface", r->interface_str);
    if ((r->permanent == 0 || r->permanent == 1) && has(row_h, "Permanent"))
        Ets_Obj_Attr_Symbol_Set(row_h, "Permanent", r->permanent == 0 ? "Enabled" : "Disabled");
    if (r->in_intf_str && has(row_h, "In Interface")) Ets_Obj_Attr_Set(row_h, "In Interface", r->in_intf_str);
    if (r->gateway_str && has(row_h, "Gateway")) Ets_Obj_Attr_Set(row_h, "Gateway", r->gateway_str);
    if (r->metric != 1 && has(row_h, "Metric")) Ets_Obj_Attr_Set(row_h, "Metric", r->metric);
    if (r->source_based != 0 && has(row_h, "Source-Based Route")) Ets_Obj_Attr_Symbol_Set(row_h, "Source-Based Route", "Enabled");
}

} // namespace

void rtr_attrs_config_static_routing_core(const PrgT_List *routes, EtsT_Obj_Handle table_h) noexcept {
    const int32_t n = prg_list_size(routes);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(table_h, "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *r = static_cast<const RtrT_Static_Route *>(prg_list_access(routes, i));
        if (!r) continue;
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table_h, i);
        route_write(row_h, r);
    }
    Ets_Obj_Attr_Set(table_h, "count", n);
}

void rtr_attrs_config_static_routing(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || prg_list_size(rtr_desc->static_route_lptr) <= 0) return;
    rtr_attrs_config_static_routing_core(rtr_desc->static_route_lptr, cache->ip_static_routes_h);
    Ets_Obj_Attr_Set(cache->ip_row_h, "Static Routing Table", cache->ip_static_routes_h);
}
