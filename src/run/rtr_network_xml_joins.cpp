/* Links, clouds, switches, edge LANs, paths and PVC demands of the XML network description. */
#include "run/rtr_network_xml_joins.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_layer2.h"
#include "core/rtr_record.h"
#include "ets_msg.h"
#include "import/rtr_options.h"
#include "import/rtr_summary.h"
#include "network/rtr_network_messages.h"
#include "network/rtr_network_xml_links.h"
#include "network/rtr_topo_link.h"
#include "run/device_xml_ports.h"
#include "run/rtr_network_xml.h"
#include "run/rtr_network_xml_doc.h"
#include "vos.h"

namespace {

// Turns the IP topology graph into the elements that join devices: links, inferred cloud, switch
// and LAN nodes, paths and PVC demands. Link export walks the edges of each router, creates the
// far node first when it is a cloud or an edge LAN, then names, models and annotates the link from
// its interfaces. Visit flags on edges and vertices, reset at the start of link export, keep each
// from being written twice. The work also changes the interfaces themselves (VLAN names, a mark on
// edge-LAN interfaces), so it has to run before the device nodes are written. Paths and PVC
// demands refer to nodes by name, prefixed with the subnet "Imported Network".
constexpr int32_t kMediaFrameRelay = 1, kMediaEthernet = 4, kMediaAtm = 5, kMediaVlan = 8, kMediaEtherChannel = 14;
// The name builders take a bare buffer without a length, so buffers handed to cloud_name and the
// tunnel-cloud builder have this size.
constexpr size_t kNameSize = 256;

const xmlChar *X(const char *text) noexcept { return reinterpret_cast<const xmlChar *>(text); }

// xmlSetProp replaces a property that already exists. The switch export relies on this when a
// later rule overrides the "type" or "min_match_score" set earlier.
void prop(xmlNodePtr node, const char *name, const char *value) noexcept { xmlSetProp(node, X(name), X(value ? value : "")); }

void named_child(xmlNodePtr node, const char *element, const char *name, const char *value) noexcept {
    xmlNodePtr c = xmlNewChild(node, nullptr, X(element), nullptr);
    prop(c, "name", name);
    prop(c, "value", value);
}

const char *intf_name(const RtrT_Interface *intf) noexcept {
    const char *n = intf ? Rtr_Interface_Name_Get(intf) : nullptr;
    return n ? n : "";
}

// Gives "" for a missing vertex, one that is not a router, or a router without a name, so the
// result can go straight into a property or message.
const char *router_name(const RtrtopoT_Vertex *v) noexcept {
    return v && v->kind == RTRC_TOPO_ROUTER && v->identity.router_name ? v->identity.router_name : "";
}

/* The node name of a cloud or switch vertex: its display text or, when it holds duplicate
 * addresses, the problem name. */
void cloud_name(const RtrtopoT_Vertex *v, char *out) noexcept {
    // Link ends and node creation both take the name from here, which keeps "destNode" equal to
    // the name of the node it points at.
    out[0] = '\0';
    if (rtr_topo_vertex_duplicate_address_get(v) == 1) {
        // The option decides whether a vertex with duplicate addresses is named as a problem
        // switch or as a problem subnet.
        if (RtrE_Subinterfaces_Create) rtr_topo_problem_switch_name_get(v, out);
        else rtr_topo_problem_IP_subnet_name_get(v, out);
    } else {
        rtr_IP_topo_string_get(v, out);
    }
}

/* A link modelled on one of its interfaces. */
void modelled_on(xmlNodePtr link, RtrT_Interface *intf, double rate, int32_t members,
                 const RtrT_Topo_Link_State *state) noexcept {
    // The order matters. The EtherChannel step reads the "model" property set here, and the
    // data-rate step reuses the first "attr" child it finds, so it has to run before any other
    // "attr" is added.
    rtr_network_xml_link_model_set(link, intf, rate, state);
    const int32_t media = Rtr_Interface_Media_Type_Get(intf);
    rtr_network_xml_link_data_rate_set(link, media, rate);
    if (media == kMediaEtherChannel && members > 0) rtr_network_xml_link_etherchannel_set(link, members);
}

bool ethernet_like(int32_t media) noexcept {
    return media == kMediaEthernet || media == kMediaVlan || media == kMediaEtherChannel;
}

// Names both ends, then picks the one interface whose media and rate the link is modelled on. With
// equal rates side A is used. With different rates the choice depends on the media and on which
// side states its rate; the aliases of both sides are added in either case.
void router_to_router(xmlNodePtr link, const RtrT_Topo_Link_State *s, double rate_a, double rate_b, int32_t members_a,
                      int32_t members_b) noexcept {
    RtrT_Interface *a = s->intf_a, *b = s->intf_b;
    const char *ra = router_name(s->vertex_a), *rb = router_name(s->vertex_b);
    prop(link, "srcNode", ra);
    prop(link, "srcPort", intf_name(a));
    prop(link, "destNode", rb);
    prop(link, "destPort", intf_name(b));
    const int32_t ma = Rtr_Interface_Media_Type_Get(a), mb = Rtr_Interface_Media_Type_Get(b);
    bool on_a = true;
    const bool a_lower = rate_a < rate_b;
    if (rate_a != rate_b) {
        if (ethernet_like(ma) && ethernet_like(mb)) {
            // Of a VLAN and a non-VLAN interface, the non-VLAN side decides without a warning,
            // even if its rate is the higher one.
            if (mb == kMediaVlan && ma != kMediaVlan) on_a = true;
            else if (ma == kMediaVlan && mb != kMediaVlan) on_a = false;
            else {
                // Both or neither are VLANs: the lower rate wins and a warning is logged. With
                // rate_a 100 and rate_b 10, a_lower is false and the link is modelled on B. The
                // media of B selects the wording.
                rtr_network_xml_port_datarate_warn(ra, rb, mb);
                on_a = a_lower;
            }
        } else {
            /* The side that says its rate wins; when both do, the lower rate. */
            auto pick = [&](bool has_a, bool has_b, bool warn) {
                // The flags say which sides have a value; the comparison itself still uses the
                // link rates passed to router_to_router. With a single side set, that side wins
                // even if its rate is higher.
                if (has_a && has_b) {
                    if (warn) {
                        char line[1024];
                        std::snprintf(line, sizeof line, RTR_MSG_PORTS_RATE_DIFFER_FMT, ra, rb);
                        Ets_Msg_Info_Logged(0, RTR_MSG_ROUTER_IMPORT, line, RTR_MSG_LOWER_RATE_USED);
                    }
                    on_a = a_lower;
                } else {
                    on_a = has_a;
                }
                // False means neither side had a value, so the next source is tried.
                return has_a || has_b;
            };
            // Tries three sources in turn and stops at the first that any side has: data rate and
            // default data rate, where 0.0 counts as not set, then bandwidth, where -1.0 does.
            // Only the first can log a warning. A try without a result leaves on_a false, hence
            // the reset to side A when all three fail.
            if (!pick(Rtr_Interface_Data_Rate_Get(a) != 0.0, Rtr_Interface_Data_Rate_Get(b) != 0.0, true) &&
                !pick(Rtr_Interface_Default_Data_Rate_Get(a) != 0.0, Rtr_Interface_Default_Data_Rate_Get(b) != 0.0, false) &&
                !pick(Rtr_Interface_Bandwidth_Get(a) != -1.0, Rtr_Interface_Bandwidth_Get(b) != -1.0, false))
                on_a = true;
        }
    }
    if (on_a) modelled_on(link, a, rate_a, members_a, s);
    else modelled_on(link, b, rate_b, members_b, s);
    rtr_network_xml_link_aliases_build(link, a, 0);
    rtr_network_xml_link_aliases_build(link, b, 1);
}

// Links a router to a cloud or switch node. The far port has no interface name of its own, so it
// is derived from the position of the edge among the neighbors of the cloud.
void router_to_cloud(xmlNodePtr link, RtrtopoT_Topology *topo, const RtrtopoT_Edge *edge, const RtrT_Topo_Link_State *s,
                     double rate_a, int32_t members_a) noexcept {
    prop(link, "srcNode", router_name(s->vertex_a));
    prop(link, "srcPort", intf_name(s->intf_a));
    char far[kNameSize];
    cloud_name(s->vertex_b, far);
    // The node export applies the same change to the name of a layer-3 vertex; without it here the
    // link would name a node that does not exist.
    if (s->vertex_b && s->vertex_b->switch_kind == RTRC_TOPO_SWITCH_LAYER3) rtr_tunnel_cloud_name_build(far);
    prop(link, "destNode", far);
    std::string port;
    double lowest = rate_a;
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, s->vertex_b);
    for (int32_t i = 0, n = prg_list_size(edges); i < n; ++i) {
        auto *e = rtr_list_at<RtrtopoT_Edge>(edges, i);
        // The node export walks the same neighbor list and names its ports "IF0", "IF1" and so on,
        // so the third edge ends at "IF2". Only the first match sets the name. The list must not
        // change between the two walks.
        if (e == edge && port.empty()) port = "IF" + std::to_string(i);
        auto *other = static_cast<const RtrT_Topo_Link_State *>(e->client_state);
        if (other && other->intf_a) {
            const double r = Rtr_Interface_Default_Data_Rate_For_Link_Get(other->intf_a);
            // Starts from the rate of this link and takes the minimum over the interfaces on the
            // other edges of the cloud.
            if (r < lowest) lowest = r;
        }
    }
    prop(link, "destPort", port.c_str());
    const bool vlan = Rtr_Interface_Media_Type_Get(s->intf_a) == kMediaVlan;
    // VLAN links all run at the slowest rate on the cloud: with a rate of 1000 here and 100 on
    // another edge, 100 is used. Other media keep their own rate.
    modelled_on(link, s->intf_a, vlan ? lowest : rate_a, members_a, s);
    rtr_network_xml_link_aliases_build(link, s->intf_a, 0);
}

void router_to_edge(xmlNodePtr link, const RtrT_Topo_Link_State *s, double rate_a, int32_t members_a) noexcept {
    prop(link, "srcNode", router_name(s->vertex_a));
    prop(link, "srcPort", intf_name(s->intf_a));
    rtr_network_xml_link_model_set(link, s->intf_a, rate_a, s);
    // Has to come before the aliases and the line style, because it would otherwise overwrite the
    // first of those "attr" children.
    rtr_network_xml_link_data_rate_set(link, Rtr_Interface_Media_Type_Get(s->intf_a), rate_a);
    rtr_network_xml_link_aliases_build(link, s->intf_a, 0);
    char far[kNameSize] = "";
    rtr_IP_topo_string_get(s->vertex_b, far);
    prop(link, "destNode", far);
    named_child(link, "attr", "line style", "dashed");
    // Reads the "model" property set above to find out which member-count attribute applies.
    if (Rtr_Interface_Media_Type_Get(s->intf_a) == kMediaEtherChannel && members_a > 0)
        rtr_network_xml_link_etherchannel_set(link, members_a);
}

/* The links of one router's edges not yet written, collected into `links`. */
void router_links_export(xmlDocPtr doc, xmlNodePtr parent, RtrtopoT_Topology *topo, RtrT_Topo_Router_State *router,
                         std::vector<xmlNodePtr> &links) {
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, router->vertex);
    const bool dummy_vlans = RtrE_L3_Only_Import && !RtrE_Incremental_Import;
    for (RtrtopoT_Edge *edge : rtr_list_of<RtrtopoT_Edge>(edges)) {
        auto *s = static_cast<RtrT_Topo_Link_State *>(edge ? edge->client_state : nullptr);
        // An edge between two routers is a neighbor of both; the flag makes the router visited
        // first write it. Edges without link state or without an interface on side A are passed
        // over.
        if (!edge || edge->visited || !s || !s->intf_a) continue;
        edge->visited = 1;
        xmlNodePtr link = xmlNewDocNode(doc, nullptr, X("link"), nullptr);
        if (dummy_vlans) {
            // Changes the interface itself, before the link name and the port properties are taken
            // from it. The new name matches the placeholder port that a router switch writes under
            // the same condition.
            if (Rtr_Interface_Media_Type_Get(s->intf_a) == kMediaVlan) Rtr_Interface_Name_Set(s->intf_a, "Dummy");
            if (s->intf_b && Rtr_Interface_Media_Type_Get(s->intf_b) == kMediaVlan) Rtr_Interface_Name_Set(s->intf_b, "Dummy");
        }
        double rate_a = Rtr_Interface_Default_Data_Rate_For_Link_Get(s->intf_a);
        double rate_b = s->intf_b ? Rtr_Interface_Default_Data_Rate_For_Link_Get(s->intf_b) : 0.0;
        int32_t members_a = 0, members_b = 0;
        // May set the rate to 0.0 and limits the member count. For other media the count stays 0,
        // which later suppresses the member attribute.
        if (Rtr_Interface_Media_Type_Get(s->intf_a) == kMediaEtherChannel)
            rtr_network_xml_etherchannel_check(s->intf_a, &rate_a, &members_a, router_name(s->vertex_a));
        if (s->intf_b && Rtr_Interface_Media_Type_Get(s->intf_b) == kMediaEtherChannel)
            rtr_network_xml_etherchannel_check(s->intf_b, &rate_b, &members_b, router_name(s->vertex_b));
        // Kind 1 joins two routers, 2 a router and a cloud or switch, 3 a router and an edge LAN.
        switch (s->link_kind) {
        case 1:
            if (s->intf_b) router_to_router(link, s, rate_a, rate_b, members_a, members_b);
            break;
        case 2:
            // Adds the far node straight to the parent, while the link waits in the vector; so
            // nodes come before the links that name them.
            rtr_network_xml_cloud_LAN_create(parent, topo, s);
            router_to_cloud(link, topo, edge, s, rate_a, members_a);
            break;
        case 3:
            rtr_network_xml_edge_LAN_create(parent, topo, s);
            router_to_edge(link, s, rate_a, members_a);
            break;
        default:
            break;
        }
        char name[RTRC_XML_LINK_NAME_SIZE];
        rtr_network_xml_link_name_build(s, name);
        prop(link, "name", name);
        prop(link, "ignore_questions", "true");
        prop(link, "min_match_score", "strict matching");
        rtr_xml_creation_source_set(link);
        rtr_xml_creation_data_set(link, "DCI.Inferred");
        // The link has no parent yet; rtr_network_xml_links_export attaches it.
        links.push_back(link);
    }
}

/* The media of an interface that a PVC's end qualifies with: frame relay or ATM, else 0. */
int32_t pvc_media(const RtrT_Interface *intf) noexcept {
    const int32_t m = intf ? Rtr_Interface_Media_Type_Get(intf) : 0;
    return m == kMediaFrameRelay || m == kMediaAtm ? m : 0;
}

// A dot separates subnet and node in names such as "Imported Network.r1", so a demand name avoids
// it: "r1 / Serial0.1" becomes "r1 / Serial0_1".
std::string underscored(std::string s) {
    for (char &c : s)
        if (c == '.') c = '_';
    return s;
}

// The format must hold a single %d, which receives the list index: the first alias becomes "Node A
// Interface Aliases [0]", the second "[1]". An empty list adds nothing.
void aliases_attrs(xmlNodePtr node, const char *fmt, const char *vendor, RtrT_Interface *intf, RtrT_Interface *peer) noexcept {
    PrgT_List *aliases = Rtr_Interface_Alias_List_Get(vendor, intf, peer);
    for (int32_t i = 0, n = prg_list_size(aliases); i < n; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, fmt, i);
        named_child(node, "attr", name, rtr_list_at<const char>(aliases, i));
    }
    // xmlSetProp has copied the texts, so the alias list can be released.
    prg_list_destroy(aliases, 1);
}

} // namespace

void rtr_network_xml_port_datarate_warn(const char *router_a, const char *router_b, int32_t media_type) noexcept {
    // Any media other than EtherChannel gets the Ethernet wording.
    const char *fmt =
        media_type == kMediaEtherChannel ? RTR_MSG_ETHERCHANNEL_PORTS_RATE_DIFFER_FMT : RTR_MSG_ETHERNET_PORTS_RATE_DIFFER_FMT;
    char line[1024];
    std::snprintf(line, sizeof line, fmt, router_a ? router_a : "", router_b ? router_b : "");
    Ets_Msg_Info_Logged(0, RTR_MSG_ROUTER_IMPORT, line, RTR_MSG_LOWER_RATE_USED);
}

void rtr_network_xml_etherchannel_member_intf_warn(const char *intf, const char *router, int32_t member_count) noexcept {
    char l1[1024], l2[256], l3[256];
    // Zero means that no members were found and a default link is used; another count is reported
    // together with the maximum the link is capped to.
    if (member_count == 0) {
        std::snprintf(l1, sizeof l1, RTR_MSG_ETHERCHANNEL_NO_MEMBERS_FMT, intf ? intf : "", router ? router : "");
        Ets_Msg_Info_Logged(0, RTR_MSG_ROUTER_IMPORT, l1, RTR_MSG_ETHERCHANNEL_DEFAULT_LINK);
        return;
    }
    std::snprintf(l1, sizeof l1, RTR_MSG_ETHERCHANNEL_MEMBERS_FMT, intf ? intf : "", router ? router : "", member_count);
    std::snprintf(l2, sizeof l2, RTR_MSG_ETHERCHANNEL_MAX_MEMBERS_FMT, RTRC_XML_ETHERCHANNEL_MAX_MEMBERS);
    std::snprintf(l3, sizeof l3, RTR_MSG_ETHERCHANNEL_CAPPED_LINK_FMT, RTRC_XML_ETHERCHANNEL_MAX_MEMBERS);
    Ets_Msg_Info_Logged(0, l1, l2, l3);
}

// Finds how many members the channel of an interface has and brings the count into the range 0 to
// RTRC_XML_ETHERCHANNEL_MAX_MEMBERS. The rate changes only when there are no members. Both output
// pointers may be NULL.
void rtr_network_xml_etherchannel_check(RtrT_Interface *intf, double *rate, int32_t *member_count,
                                        const char *router_name_str) noexcept {
    // Set first, so a NULL interface still leaves a defined count of 0.
    if (member_count) *member_count = 0;
    if (!intf) return;
    RtrT_Interface *channel = Rtr_Interface_EtherChannel_Parent_Interface_Get(intf);
    int32_t n = Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(Rtr_Interface_EtherChannel_Access(channel));
    if (n > RTRC_XML_ETHERCHANNEL_MAX_MEMBERS) {
        // Logged before capping, so the message shows the real count.
        rtr_network_xml_etherchannel_member_intf_warn(intf_name(intf), router_name_str, n);
        n = RTRC_XML_ETHERCHANNEL_MAX_MEMBERS;
    } else if (n <= 0) {
        n = 0;
        // The zero rate goes on to the choice of side and the model name; the zero count keeps the
        // member attribute off the link.
        if (rate) *rate = 0.0;
        rtr_network_xml_etherchannel_member_intf_warn(intf_name(intf), router_name_str, 0);
    }
    if (member_count) *member_count = n;
}

// Looks at direct children only and returns the first match in document order, or NULL.
xmlNodePtr rtr_network_xml_child_find(xmlNodePtr node, const char *name) noexcept {
    if (!node || !name) return nullptr;
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(c->name), name) == 0) return c;
    return nullptr;
}

void rtr_network_xml_link_model_set(xmlNodePtr link, const RtrT_Interface *intf, double rate,
                                    const RtrT_Topo_Link_State *link_state) noexcept {
    if (!link) return;
    prop(link, "model",
         rtr_network_xml_link_model_name_from_intf_media_type(Rtr_Interface_Media_Type_Get(intf), rate, link_state));
}

void rtr_network_xml_link_data_rate_set(xmlNodePtr link, int32_t media_type, double rate) noexcept {
    // Ethernet links carry no "data rate" attribute.
    if (!link || media_type == kMediaEthernet) return;
    // Takes the first "attr" child whatever its name and renames it below, so calling this after
    // other attributes were added would replace one of them. On a new link none exists and one is
    // created.
    xmlNodePtr attr = rtr_network_xml_child_find(link, "attr");
    if (!attr) attr = xmlNewChild(link, nullptr, X("attr"), nullptr);
    char value[64];
    // %g keeps six significant digits and may switch to an exponent: 64000 stays "64000", 1544000
    // becomes "1.544e+06".
    std::snprintf(value, sizeof value, "%g", rate);
    prop(attr, "name", "data rate");
    prop(attr, "value", value);
}

void rtr_network_xml_link_etherchannel_set(xmlNodePtr link, int32_t member_count) noexcept {
    if (!link) return;
    // The model must already be set, since it decides which attribute is written; a link with any
    // other model gets none. The returned copy is released with xmlFree at the end.
    xmlChar *model = xmlGetProp(link, X("model"));
    const char *m = reinterpret_cast<const char *>(model);
    const char *attr = nullptr;
    if (m && std::strcmp(m, "Gig_EthCh_adv") == 0) attr = "Number of Gigabit EtherChannels";
    else if (m && std::strcmp(m, "Fast_EthCh_adv") == 0) attr = "Number of Fast EtherChannels";
    if (attr) {
        char value[16];
        std::snprintf(value, sizeof value, "%d", member_count);
        named_child(link, "attr", attr, value);
    }
    xmlFree(model);
}

void rtr_network_xml_link_aliases_build(xmlNodePtr link, RtrT_Interface *intf, int32_t b_side) noexcept {
    if (!link || !intf) return;
    aliases_attrs(link, b_side ? "Node B Interface Aliases [%d]" : "Node A Interface Aliases [%d]", nullptr, intf, nullptr);
}

// Writes the node of a cloud or switch vertex, with one port per neighbor edge. The caller checks
// and sets the visit flag; calling this twice for a vertex would write two nodes.
xmlNodePtr rtr_network_xml_switch_between_routers_export(xmlNodePtr parent, RtrtopoT_Topology *topo, RtrtopoT_Vertex *v,
                                                         const char *node_name) noexcept {
    if (!parent || !v) return nullptr;
    char name[kNameSize];
    std::snprintf(name, sizeof name, "%s", node_name ? node_name : "");
    if (v->switch_kind == RTRC_TOPO_SWITCH_LAYER3) rtr_tunnel_cloud_name_build(name);
    xmlNodePtr node = xmlNewChild(parent, nullptr, X("node"), nullptr);
    prop(node, "name", name);
    prop(node, "min_match_score", "strict matching");
    // Only with this option on are the type taken from the switch kind and the device entered in
    // the import summary.
    if (RtrE_Subinterfaces_Create == 1) {
        static const char *const types[] = {"cloud", "cloud", "serial switch", "router", "fr atm switch"};
        // Guards the table index: kinds 0 to 4 have an entry, anything else becomes "switch".
        const bool known = v->switch_kind >= 0 && v->switch_kind <= 4;
        prop(node, "type", known ? types[v->switch_kind] : "switch");
        // Replaces the "strict matching" set above for this kind alone.
        if (v->switch_kind == 4) prop(node, "min_match_score", "0.0");
        if (RtrT_Summary *summary = Rtr_Summary_Access()) {
            if (RtrT_Summary_Inferred_Device *entry = Rtr_Summary_Inferred_Device_Create()) {
                // The entry outlives this call, so it needs its own copy of the local buffer.
                entry->name = prg_string_copy(name);
                // Switch kinds 0, 1 and 3 become summary kinds 1, 2 and 3; the others, such as 2
                // and 4, become 0.
                entry->kind = v->switch_kind == 0 ? 1 : v->switch_kind == 1 ? 2 : v->switch_kind == 3 ? 3 : 0;
                rtr_list_append(&summary->inferred_devices, entry, Rtr_Summary_Inferred_Device_Destroy);
            }
        }
    }
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, v);
    const int32_t n = prg_list_size(edges);
    // A vertex with a single neighbor joins nothing, so it is written as a LAN; this replaces a
    // type set from the switch kind.
    if (n == 1) {
        prop(node, "type", "LAN");
        named_child(node, "characteristic", "enclosed nodes", "1");
    }
    xmlNodePtr release = xmlNewChild(node, nullptr, X("characteristic"), nullptr);
    prop(release, "name", "Model Attributes");
    prop(release, "value", rtr_xml_model_attributes_release);
    prop(release, "comparison", "Contains");
    prop(release, "pass_to_devcr", "false");
    for (int32_t i = 0; i < n; ++i) {
        auto *e = rtr_list_at<RtrtopoT_Edge>(edges, i);
        auto *s = static_cast<const RtrT_Topo_Link_State *>(e ? e->client_state : nullptr);
        xmlNodePtr port = xmlNewChild(node, nullptr, X("port"), nullptr);
        // The index ties the port to its edge, and router_to_cloud builds "destPort" from the same
        // index. An edge without link state still gets a port, with an empty type, so the
        // numbering has no gaps.
        const std::string port_name = "IF" + std::to_string(i);
        prop(port, "name", port_name.c_str());
        prop(port, "type", s && s->intf_a ? Rtr_Interface_Creation_Port_Type_Get(s->intf_a) : "");
        // Layer-3 vertices get "ip" ports, kind 4 gets no "ifclass" at all, and the rest get
        // "switch".
        if (v->switch_kind == RTRC_TOPO_SWITCH_LAYER3) prop(port, "ifclass", "ip");
        else if (v->switch_kind != 4) prop(port, "ifclass", "switch");
    }
    if (v->kind == RTRC_TOPO_SWITCH) {
        for (int32_t i = 0, ns = prg_list_size(v->subnets); i < ns; ++i) {
            char dotted[32] = "", alias[24], value[48];
            Rtr_Address_Value_To_String(rtr_IP_topo_switch_subnet_ip_get(v, i), dotted);
            std::snprintf(alias, sizeof alias, "alias %d", i);
            std::snprintf(value, sizeof value, "%s/%d", dotted,
                          Rtr_Address_Mask_Prefix_Length_Compute(rtr_IP_topo_switch_subnet_mask_get(v, i)));
            named_child(node, "characteristic", alias, value);
        }
    }
    rtr_xml_creation_source_set(node);
    rtr_xml_creation_data_set(node,
                              v->switch_kind == RTRC_TOPO_SWITCH_LAYER3 ? "DCI.Inferred Layer3 Tunnel Cloud" : "DCI.Inferred");
    return node;
}

void rtr_network_xml_cloud_LAN_create(xmlNodePtr parent, RtrtopoT_Topology *topo,
                                      const RtrT_Topo_Link_State *link_state) noexcept {
    if (!link_state || !link_state->vertex_b) return;
    RtrtopoT_Vertex *v = link_state->vertex_b;
    char name[kNameSize];
    cloud_name(v, name);
    // Several links can lead to one cloud; the first creates its node and the later ones find the
    // flag set.
    if (v->visited) return;
    v->visited = 1;
    rtr_network_xml_switch_between_routers_export(parent, topo, v, name);
}

// A LAN node has no ports of its own here, which is why links to it carry no "destPort".
xmlNodePtr rtr_network_xml_IP_subnet_export(xmlNodePtr parent, RtrtopoT_Topology *, RtrtopoT_Vertex *,
                                            const char *node_name) noexcept {
    if (!parent) return nullptr;
    xmlNodePtr node = xmlNewChild(parent, nullptr, X("node"), nullptr);
    prop(node, "name", node_name);
    prop(node, "type", "LAN");
    prop(node, "min_match_score", "strict matching");
    named_child(node, "characteristic", "enclosed nodes", "1");
    rtr_xml_creation_source_set(node);
    rtr_xml_creation_data_set(node, "DCI.Inferred");
    return node;
}

void rtr_network_xml_edge_LAN_create(xmlNodePtr parent, RtrtopoT_Topology *topo,
                                     const RtrT_Topo_Link_State *link_state) noexcept {
    if (!link_state || !link_state->vertex_b) return;
    RtrtopoT_Vertex *v = link_state->vertex_b;
    char name[kNameSize] = "";
    rtr_IP_topo_string_get(v, name);
    // The flag is shared with the cloud export, so a vertex gets one node at most. The interface
    // of the link that arrives first supplies the aliases below.
    if (v->visited) return;
    v->visited = 1;
    xmlNodePtr node = rtr_network_xml_IP_subnet_export(parent, topo, v, name);
    if (!node || !link_state->intf_a) return;
    // Alias numbering starts at 0 for each LAN node.
    int counter = 0;
    rtr_description_xml_interface_aliases_add(link_state->intf_a, node, &counter);
    // Takes effect only if the router's node is written after this point.
    link_state->intf_a->reserved_word_2 = 1; /* the router's own aliases leave these addresses out */
}

void rtr_network_xml_links_export(xmlDocPtr doc, xmlNodePtr parent, RtrtopoT_Topology *topo,
                                  PrgT_List *router_state_lptr) noexcept {
    if (!doc || !parent || !topo) return;
    // Link export skips whatever is flagged as visited, so the flags must be fresh before the
    // first router.
    rtr_IP_topo_visit_info_init(topo);
    try {
        std::vector<xmlNodePtr> links;
        for (RtrT_Topo_Router_State *router : rtr_list_of<RtrT_Topo_Router_State>(router_state_lptr)) {
            if (router && router->vertex) router_links_export(doc, parent, topo, router, links);
        }
        // Attached after all routers were walked, behind the cloud and LAN nodes; from here on the
        // parent owns them.
        for (xmlNodePtr link : links) xmlAddChild(parent, link);
    } catch (...) {}
}

void rtr_network_xml_path_elements_export(xmlNodePtr path_element, const RtrtopoT_Path *path) noexcept {
    for (int32_t i = 0, n = rtr_IP_topo_path_nodes_num(path); i < n; ++i) {
        const char *hop = rtr_IP_topo_path_node_access_name(rtr_IP_topo_path_node_access(path, i));
        char name[1100];
        // A hop "r1" becomes "Imported Network.r1". The prefix has 17 characters and the hop is
        // cut at 1024, so the 1100 bytes are enough.
        std::snprintf(name, sizeof name, "Imported Network.%.1024s", hop ? hop : "");
        xmlNodePtr e = xmlNewChild(path_element, nullptr, X("path-element"), nullptr);
        prop(e, "name", name);
        prop(e, "type", "node");
    }
}

void rtr_network_xml_path_export(xmlNodePtr parent, const RtrtopoT_Path *path) noexcept {
    if (!parent || !path) return;
    xmlNodePtr p = xmlNewChild(parent, nullptr, X("path"), nullptr);
    prop(p, "name", rtr_IP_topo_path_access_name(path));
    // A nonzero path type selects the static model, zero the dynamic one.
    prop(p, "model", rtr_IP_topo_path_type_get(path) ? "MPLS_E-LSP_STATIC" : "MPLS_E-LSP_DYNAMIC");
    prop(p, "min_match_score", "strict matching");
    prop(p, "ignore_questions", "true");
    rtr_network_xml_path_elements_export(p, path);
    named_child(p, "attr", "arrowheads", "tail");
    rtr_xml_creation_source_set(p);
    rtr_xml_creation_data_set(p, "DCI.Configuration");
}

void rtr_network_xml_paths_export(xmlDocPtr, xmlNodePtr parent, RtrtopoT_Topology *topo) noexcept {
    for (int32_t i = 0, n = rtr_IP_topo_path_num_get(topo); i < n; ++i)
        rtr_network_xml_path_export(parent, rtr_IP_topo_path_access(topo, i));
}

namespace {

/* Whether a link of router A's interface suppresses the PVC's demand: a router-to-router link
 * between different media, or a link to anything but a frame-relay/ATM cloud. */
bool pvc_suppressed(RtrtopoT_Topology *topo, const RtrT_Topo_Router_State *router_a, const RtrT_Interface *a,
                    const RtrT_Interface *b) noexcept {
    // Only the edges of router A are examined.
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, router_a->vertex);
    // A subinterface may have its link recorded on its parent, so for a non-physical interface a
    // link on the parent counts as well.
    const RtrT_Interface *parent =
        Rtr_Interface_Type_Get(a) != RTRC_INTF_PHYSICAL ? Rtr_Interface_Parent_Interface_Get(a) : nullptr;
    for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(edges)) {
        auto *s = static_cast<const RtrT_Topo_Link_State *>(e ? e->client_state : nullptr);
        if (!s) continue;
        const bool on = s->intf_a == a || s->intf_b == a || (parent && (s->intf_a == parent || s->intf_b == parent));
        if (!on) continue;
        // Cloud kinds 0, 1 and 4 let the demand through. Links of kind 3 are not tested at all.
        if (s->link_kind == 2 && s->cloud_kind != 0 && s->cloud_kind != 1 && s->cloud_kind != 4) return true;
        if (s->link_kind == 1 && Rtr_Interface_Media_Type_Get(a) != Rtr_Interface_Media_Type_Get(b)) return true;
    }
    return false;
}

} // namespace

void rtr_network_xml_pvc_export(xmlNodePtr parent, RtrtopoT_Topology *topo, const RtrtopoT_Pvc *pvc) noexcept {
    if (!parent || !pvc) return;
    auto *a = static_cast<RtrT_Interface *>(pvc->end_a.intf_ptr);
    auto *b = static_cast<RtrT_Interface *>(pvc->end_b.intf_ptr);
    auto *ra = static_cast<RtrT_Topo_Router_State *>(pvc->end_a.client_state);
    auto *rb = static_cast<RtrT_Topo_Router_State *>(pvc->end_b.client_state);
    const int32_t ma = pvc_media(a), mb = pvc_media(b);
    // Both ends need frame-relay or ATM media and a router state with a description; otherwise the
    // PVC gives no demand.
    if (!ma || !mb || !ra || !rb || !ra->rtr_desc || !rb->rtr_desc) return;
    if (topo && ra->vertex && pvc_suppressed(topo, ra, a, b)) return;
    const char *ha = Rtr_Description_Hostname_Get(ra->rtr_desc), *hb = Rtr_Description_Hostname_Get(rb->rtr_desc);
    ha = ha ? ha : "";
    hb = hb ? hb : "";
    try {
        // Dots are replaced in the display name alone; the node references below keep the hostname
        // as it is.
        const std::string name = underscored(std::string(ha) + " / " + intf_name(a) + " <-> " + hb + " / " + intf_name(b));
        xmlNodePtr d = xmlNewChild(parent, nullptr, X("demand"), nullptr);
        prop(d, "name", name.c_str());
        prop(d, "srcNode", ("Imported Network." + std::string(ha)).c_str());
        prop(d, "destNode", ("Imported Network." + std::string(hb)).c_str());
        // Different media mean one frame-relay and one ATM end, hence the mixed model; equal media
        // give the model of that technology.
        prop(d, "model", ma != mb ? "atm_fr_pvc" : ma == kMediaFrameRelay ? "fr_pvc" : "atm_spvx");
        prop(d, "min_match_score", "strict matching");
        prop(d, "ignore_questions", "true");
        rtr_xml_creation_source_set(d);
        rtr_xml_creation_data_set(d, "DCI.Inferred");
        // Each end uses its own vendor name and passes the other interface as peer, so the
        // arguments are swapped on the second call.
        aliases_attrs(d, "Source Node Interface Aliases [%d]", ra->rtr_desc->vendor_name, a, b);
        aliases_attrs(d, "Destination Node Interface Aliases [%d]", rb->rtr_desc->vendor_name, b, a);
    } catch (...) {
        return;
    }
    // Reached only when the demand was written, so suppressed or failed PVCs are not counted. Both
    // ends are counted, each under its hostname and interface name.
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(table, ha, intf_name(a));
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(table, hb, intf_name(b));
}

void rtr_network_xml_pvcs_export(xmlDocPtr, xmlNodePtr parent, RtrtopoT_Topology *topo) noexcept {
    if (!topo) return;
    for (const RtrtopoT_Pvc *pvc : rtr_list_of<const RtrtopoT_Pvc>(topo->pvcs)) rtr_network_xml_pvc_export(parent, topo, pvc);
}
