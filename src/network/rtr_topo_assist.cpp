/* Model-assistant link and location specifications applied to the IP topology graph. */
#include "network/rtr_topo_assist.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "attrs/attrs_row.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_string.h"
#include "ets_msg.h"
#include "import/rtr_state.h"
#include "network/rtr_network_assist_model.h"
#include "network/rtr_network_layout.h"
#include "network/rtr_network_messages.h"
#include "network/rtr_topo_link.h"

namespace {

// Turns link and location specifications into edges, data rates and locations on the topology
// graph, and into model links where asked. Each link is first resolved to two vertices and their
// interfaces, then checked against the edges already in the graph, and so ends as a new edge, a
// rate update or a logged message. Edges added for one link are seen by the check for the next, so
// the order of the specifications matters. Locations follow the links, and the model is laid out
// again only after at least one new model link.
struct RtrT_Router_Clump; /* names the string category of location data copies */

/* One end of a link specification: a router vertex with the interface named by the port, or a
 * switch vertex found by name or by the subnet the name spells; returns 1 for a switch end. */
bool linkspec_end_find(RtrtopoT_Topology *topo, const char *host, const char *port, RtrtopoT_Vertex **vertex,
                       RtrT_Interface **intf) noexcept {
    *vertex = nullptr;
    *intf = nullptr;
    // False covers an unresolved end as well as a router end, so callers must test the vertex
    // rather than rely on the return value.
    if (!host) return false;
    // Router names take precedence: a host that matches both a router and a switch resolves to the
    // router.
    if (RtrtopoT_Vertex *router = rtr_IP_topo_router_find(topo, host)) {
        *vertex = router;
        auto *state = static_cast<RtrT_Topo_Router_State *>(rtr_IP_topo_vertex_state_get(router));
        // A missing port leaves the interface null although the vertex is set; the apply loop then
        // skips the link.
        if (state && port) *intf = Rtr_Description_Interface_By_Name_Access(state->rtr_desc, port);
        return false;
    }
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_find_by_name(topo, host);
    if (!sw) {
        // The helper's outcome is not tested, so the zeros give the switch lookup defined input if
        // nothing is written.
        uint32_t address = 0, mask = 0;
        rtr_subnet_address_from_name(host, &address, &mask);
        sw = rtr_IP_topo_switch_find(topo, address, mask);
    }
    *vertex = sw;
    return sw != nullptr;
}

std::string vertex_name(const RtrtopoT_Vertex *v) {
    if (v && v->kind == RTRC_TOPO_ROUTER) return v->identity.router_name ? v->identity.router_name : "";
    char buf[64] = "";
    rtr_IP_topo_string_get(v, buf);
    return buf;
}

void already_connected(const RtrT_Interface *intf, const RtrtopoT_Vertex *vertex) noexcept {
    const char *name = Rtr_Interface_Name_Get(intf);
    const std::string router = vertex_name(vertex);
    // The format's length plus both strings and a terminator sizes the line, so long names need no
    // fixed limit; the string conversions they replace leave a little slack.
    std::vector<char> line(std::strlen(RTR_MSG_ASSIST_INTF_ON_ROUTER_FMT) + (name ? std::strlen(name) : 0) + router.size() + 1);
    std::snprintf(line.data(), line.size(), RTR_MSG_ASSIST_INTF_ON_ROUTER_FMT, name ? name : "", router.c_str());
    Ets_Msg_Info_Logged(0, line.data(), RTR_MSG_ASSIST_ALREADY_CONNECTED, RTR_MSG_ASSIST_LINK_NOT_MADE);
}

/* Adds the link to the graph (and to the model when asked); true when a model link was made. */
bool link_add(RtrtopoT_Topology *topo, RtrtopoT_Vertex *sv, RtrT_Interface *si, RtrtopoT_Vertex *dv, RtrT_Interface *di,
              double rate, bool build_links) noexcept {
    RtrT_Topo_Link_State *link = rtr_network_link_state_create();
    if (!link) return false;
    *link = RtrT_Topo_Link_State{di ? 1 : 2, 0, si, sv, di, dv};
    if (rtr_IP_topo_edge_add(topo, sv, dv, link) != 1) return false; /* the graph released the state */
    // Rates change only once the graph has accepted the edge, so a failed add leaves both
    // interfaces as they were.
    Rtr_Interface_Data_Rate_Set(si, rate);
    if (di) Rtr_Interface_Data_Rate_Set(di, rate);
    // False does not mean that the edge is absent: without build_links, or when the model link
    // fails, the edge stays in the graph and only the model lacks it.
    return build_links && rtr_network_link_in_model_build(link) == 1;
}

/* Location type of a model-assistant location type: "CityState" 3, "PhoneExchange" 2, "LatLong" 1. */
int32_t location_type(int32_t ma_type) noexcept {
    switch (ma_type) {
    case 0:
        return 3;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

void location_apply(RtrtopoT_Topology *topo, const RtrT_Ma_Location *spec) noexcept {
    const char *name = Rtr_Ma_Location_Name_Get(spec);
    if (!name) return;
    // Same search order as for link ends: router name, switch name, then the subnet spelled by the
    // name.
    RtrtopoT_Vertex *v = rtr_IP_topo_router_find(topo, name);
    if (!v) v = rtr_IP_topo_switch_find_by_name(topo, name);
    if (!v) {
        uint32_t address = 0, mask = 0;
        rtr_subnet_address_from_name(name, &address, &mask);
        v = rtr_IP_topo_switch_find(topo, address, mask);
    }
    if (!v) return;
    RtrT_Location *location = rtr_location_create();
    if (!location) return;
    location->type = location_type(Rtr_Ma_Location_Type_Get(spec));
    const char *data = Rtr_Ma_Location_Data_Get(spec);
    // Keeps type and data in step: an unknown type or missing data gives a location of type 0 with
    // no data copied.
    if (location->type != 0 && data) {
        const size_t n = std::strlen(data);
        location->data = rtr_network_build_string_alloc(n);
        // The terminator is copied too: a text of 5 characters copies 6 bytes, the size the
        // allocator makes from a length of 5.
        std::memcpy(location->data, data, n + 1);
    } else {
        location->type = 0;
    }
    /* The place is looked up once, as the location is attached: a place the host does not know
     * is reported now, with the node it was meant for. */
    rtr_location_calculate_lat_longs(name, location);
    rtr_IP_topo_vertex_location_set(v, location);
}

} // namespace

RTR_POOL(RtrT_Router_Clump, 1);

char *rtr_network_build_string_alloc(size_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_Router_Clump>(), length + 1));
}

RtrtopoT_Edge *rtr_topo_vertex_intf_in_use(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr,
                                           const RtrT_Interface *intf_ptr) noexcept {
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo_ptr, vertex_ptr);
    for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(edges)) {
        auto *link = static_cast<const RtrT_Topo_Link_State *>(e->client_state);
        // Either end may hold the interface, since an edge keeps the direction it was added in. A
        // null interface would match edges whose intf_b is null, as on switch links, so callers
        // must pass a real one.
        if (link && (link->intf_a == intf_ptr || link->intf_b == intf_ptr)) return e;
    }
    return nullptr;
}

void rtr_topo_verts_and_intfs_find_by_linkspec(RtrtopoT_Topology *topo_ptr, const DciT_Ma_Link *link_ptr,
                                               RtrtopoT_Vertex **src_vert_pptr, RtrT_Interface **src_intf_pptr,
                                               RtrtopoT_Vertex **dest_vert_pptr, RtrT_Interface **dest_intf_pptr) noexcept {
    *src_vert_pptr = *dest_vert_pptr = nullptr;
    *src_intf_pptr = *dest_intf_pptr = nullptr;
    if (!topo_ptr || !link_ptr) return;
    RtrtopoT_Vertex *sv, *dv;
    RtrT_Interface *si, *di;
    // Only the source needs the switch test, because a switch at the destination is already in its
    // place. A link from switch SW1 to port P1 of router R1 comes out as source R1 with P1 and
    // destination SW1 with no interface.
    const bool src_switch =
        linkspec_end_find(topo_ptr, Dci_Ma_Link_Src_Hostname_Get(link_ptr), Dci_Ma_Link_Src_Port_Get(link_ptr), &sv, &si);
    linkspec_end_find(topo_ptr, Dci_Ma_Link_Dst_Hostname_Get(link_ptr), Dci_Ma_Link_Dst_Port_Get(link_ptr), &dv, &di);
    if (src_switch) {
        *src_vert_pptr = dv;
        *src_intf_pptr = di;
        *dest_vert_pptr = sv;
        return;
    }
    *src_vert_pptr = sv;
    *src_intf_pptr = si;
    *dest_vert_pptr = dv;
    *dest_intf_pptr = di;
}

void rtr_network_build_assist_apply_for_routers(void *construction_state_ptr, RtrT_Ma_File_State *new_ma_file_state_ptr,
                                                int32_t relayout) noexcept {
    auto *context = static_cast<RtrT_Topo_Assist_Context *>(construction_state_ptr);
    if (!context || !context->topo || !new_ma_file_state_ptr) return;
    RtrtopoT_Topology *topo = context->topo;
    const bool build_links = context->build_links != 0;
    bool added = false;
    // Link specifications are read from a duplicate that lives until the loop ends. If duplication
    // fails, the links are passed over but the locations are still applied.
    if (RtrT_Ma_File_State *dup = Rtr_Ma_File_State_Duplicate(new_ma_file_state_ptr)) {
        for (int32_t i = 0, n = Rtr_Ma_File_State_Link_Count_Get(dup); i < n; ++i) {
            const DciT_Ma_Link *spec = Rtr_Ma_File_State_Link_Nth_Get(dup, i);
            const double rate = Dci_Ma_Link_Data_Rate_Get(spec);
            RtrtopoT_Vertex *sv, *dv;
            RtrT_Interface *si, *di;
            rtr_topo_verts_and_intfs_find_by_linkspec(topo, spec, &sv, &si, &dv, &di);
            // Drops links with an unresolved end, a router end without its interface, or switches
            // at both ends, which leave the source interface null.
            if (!sv || !dv || !si || (dv->kind == RTRC_TOPO_ROUTER && !di)) continue;
            RtrtopoT_Edge *src_use = rtr_topo_vertex_intf_in_use(topo, sv, si);
            // A switch can take many links and has no interface of its own, so only a router
            // destination is tested for use.
            RtrtopoT_Edge *dst_use = dv->kind == RTRC_TOPO_ROUTER ? rtr_topo_vertex_intf_in_use(topo, dv, di) : nullptr;
            if (!src_use && !dst_use) {
                // The compound assignment calls link_add even when added is already true; a
                // short-circuiting form would skip later links.
                added |= link_add(topo, sv, si, dv, di, rate, build_links);
            } else if (src_use) {
                // No null test is needed, as rtr_topo_vertex_intf_in_use returns only edges that
                // have a link state.
                auto *link = static_cast<const RtrT_Topo_Link_State *>(src_use->client_state);
                // The specification may name the ends in the opposite order to the stored edge, so
                // both orders count as the same link.
                const bool same = (link->intf_a == si && link->intf_b == di) || (link->intf_a == di && link->intf_b == si);
                if (same) {
                    Rtr_Interface_Data_Rate_Set(si, rate);
                    if (di) Rtr_Interface_Data_Rate_Set(di, rate);
                    int32_t found = 0;
                    EtsT_Obj_Handle model_link =
                        build_links ? rtr_network_link_info_in_model_find(const_cast<RtrT_Topo_Link_State *>(link), &found)
                                    : Ets_Obj_Invalid_Get(nullptr);
                    // found stays 0 without build_links, so the model is written only when a
                    // matching link was located there.
                    if (found) rtr_row(model_link).real_always("data rate", Rtr_Interface_Data_Rate_Get(si));
                } else {
                    already_connected(si, sv);
                }
            } else {
                // Reached only when the source is free, so the destination is the interface to
                // report; if both are taken by other links, only the source is named.
                already_connected(di, dv);
            }
        }
        Rtr_Ma_File_State_Destroy(dup);
    }
    for (int32_t i = 0, n = Rtr_Ma_File_State_Location_Count_Get(new_ma_file_state_ptr); i < n; ++i)
        location_apply(topo, Rtr_Ma_Location_Get_Nth(new_ma_file_state_ptr, i));
    // added can be true only if a model link was made, so new edges in the graph alone do not
    // cause a layout.
    if (added && relayout && build_links) {
        rtr_set_tovisi_location_set(0);
        rtr_check_ma_for_logical_subnet_use(context->ma_file_lptr);
        rtr_network_build_model_layout(context->state ? context->state->existing_obj_lptr : nullptr);
        rtr_network_build_ma_files_apply_after_layout(context->state);
    }
}
