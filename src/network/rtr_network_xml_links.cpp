/* Names of links, clouds, switches and edge LANs of the XML network description. */
#include "network/rtr_network_xml_links.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "network/rtr_topo_link.h"

namespace {

constexpr size_t kSideSize = 256; /* a side holds at most 255 characters */

/* "router / interface (a_b_c_d)", or "router / interface" for an interface without address. */
void router_side(const RtrtopoT_Vertex *router, RtrT_Interface *intf, char *out) noexcept {
    const char *router_name =
        router && router->kind == RTRC_TOPO_ROUTER && router->identity.router_name ? router->identity.router_name : "";
    const char *intf_name = intf && Rtr_Interface_Name_Get(intf) ? Rtr_Interface_Name_Get(intf) : "";
    const uint32_t a = intf ? Rtr_Interface_Primary_IP_Address_Value_Get(intf) : 0;
    if (a)
        std::snprintf(out, kSideSize, "%s / %s (%u_%u_%u_%u)", router_name, intf_name, (a >> 24) & 0xffu, (a >> 16) & 0xffu,
                      (a >> 8) & 0xffu, a & 0xffu);
    else std::snprintf(out, kSideSize, "%s / %s", router_name, intf_name);
}

/* The display text of a vertex, cut to a side's length (a router's name may be longer). */
void display_side(const RtrtopoT_Vertex *v, char *out) noexcept {
    out[0] = '\0';
    if (!v) return;
    if (v->kind == RTRC_TOPO_ROUTER) {
        std::snprintf(out, kSideSize, "%s", v->identity.router_name ? v->identity.router_name : "");
        return;
    }
    rtr_IP_topo_string_get(v, out); /* subnet and switch texts are short */
}

void problem_name(const RtrtopoT_Vertex *vertex, char *name) noexcept {
    char text[kSideSize];
    display_side(vertex, text);
    /* Long names are cut to the buffer, as every name side is. */
    if (std::snprintf(name, kSideSize, "Duplicate Addresses In %s", text) < 0) name[0] = '\0';
}

} // namespace

int32_t rtr_topo_vertex_duplicate_address_get(const RtrtopoT_Vertex *vertex) noexcept {
    if (!vertex || !vertex->client_state) return 0;
    if (vertex->kind == RTRC_TOPO_SUBNET)
        return static_cast<const RtrT_Topo_Subnet_State *>(vertex->client_state)->duplicate_address;
    if (vertex->kind == RTRC_TOPO_SWITCH)
        return static_cast<const RtrT_Topo_Switch_State *>(vertex->client_state)->duplicate_address;
    return 0;
}

void rtr_topo_problem_switch_name_get(const RtrtopoT_Vertex *vertex, char *name) noexcept { problem_name(vertex, name); }

void rtr_topo_problem_IP_subnet_name_get(const RtrtopoT_Vertex *vertex, char *name) noexcept { problem_name(vertex, name); }

void rtr_network_xml_link_name_build(const RtrT_Topo_Link_State *link_state, char *name) noexcept {
    if (!name) return;
    name[0] = '\0';
    if (!link_state) return;
    char side_a[kSideSize] = "", side_b[kSideSize] = "";
    router_side(link_state->vertex_a, link_state->intf_a, side_a);
    switch (link_state->link_kind) {
    case 1:
        router_side(link_state->vertex_b, link_state->intf_b, side_b);
        break;
    case 3:
        display_side(link_state->vertex_b, side_b);
        break;
    case 2:
        if (rtr_topo_vertex_duplicate_address_get(link_state->vertex_b) == 1)
            rtr_topo_problem_switch_name_get(link_state->vertex_b, side_b);
        else display_side(link_state->vertex_b, side_b);
        if (link_state->vertex_b && link_state->vertex_b->switch_kind == RTRC_TOPO_SWITCH_LAYER3)
            rtr_tunnel_cloud_name_build(side_b);
        break;
    default:
        break;
    }
    if (std::snprintf(name, RTRC_XML_LINK_NAME_SIZE, "%s <-> %s", side_a, side_b) < 0) name[0] = '\0';
    for (char *c = name; *c; ++c)
        if (*c == '.') *c = '_';
}

extern "C" void rtr_tunnel_cloud_name_build(char *name) noexcept {
    if (!name) return;
    char buf[256];
    std::snprintf(buf, sizeof buf, "Layer3_%s", name);
    std::memcpy(name, buf, std::strlen(buf) + 1);
}

const char *rtr_network_xml_link_color_from_technology_type(int32_t technology) noexcept {
    switch (technology) {
    case 1:
    case 3:
    case 13:
    case 14:
        return "RGB003";
    case 2:
        return "RGB303";
    case 5:
        return "RGB330";
    default:
        return "RGB000";
    }
}

const char *rtr_network_xml_link_model_name_from_intf_media_type(int32_t media_type, double rate,
                                                                 const RtrT_Topo_Link_State *link) noexcept {
    /* Frame relay and ATM keep their link model towards a cloud of their kind or a router port of
     * the same media; anything else joins them by a point-to-point serial link. */
    auto keeps = [&](int32_t cloud_of_kind) {
        if (!link) return true;
        if (link->link_kind == 2) return link->cloud_kind == cloud_of_kind || link->cloud_kind == 4;
        if (link->link_kind == 1)
            return link->intf_a && link->intf_b &&
                   Rtr_Interface_Media_Type_Get(link->intf_a) == Rtr_Interface_Media_Type_Get(link->intf_b);
        return true;
    };
    switch (media_type) {
    case 1:
        return keeps(0) ? "FR_link_adv" : "ppp_adv";
    case 2:
        return "FDDI";
    case 4:
    case 8:
        if (rate == 100000000.0) return "100BaseT";
        if (rate == 1000000000.0) return "1000BaseX";
        /* the fastest Ethernet link model there is serves the faster Ethernets too */
        if (rate >= 10000000000.0) return "10Gbps_Ethernet";
        return "10BaseT";
    case 5:
        return keeps(1) ? "ATM_adv" : "ppp_adv";
    case 6:
        return "TR_adv";
    case 14:
        return rate >= 1000000000.0 ? "Gig_EthCh_adv" : "Fast_EthCh_adv";
    default:
        return "ppp_adv"; /* serial, HSSI, async, channel, multilink and every other media */
    }
}
