/* Edge client states of the IP topology graph and the port types that follow from links: the
 * incremental conversion of ATM and frame-relay interfaces into serial ports. */
#include "network/rtr_topo_link.h"

#include <cstdio>
#include <unordered_map>

#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_network_ports.h"
#include "prg.h"
#include "prg_ip.h"
#include "vos.h"

// Allocates and frees the client states of the topology graph and derives the port type of each
// router interface from its links. Freeing goes through one procedure that the graph calls with a
// type number. For port types, a router's edges are first indexed by interface, then each
// interface is given a type from its media, rate and, for some media, its link. During an
// incremental import, interfaces of those media without a link may instead become serial ports,
// decided by looking up their networks in the shared table hash_convert_to_serial_ptr.
RTR_POOL(RtrT_Topo_Link_State, 50);
RTR_POOL(RtrT_Topo_Subnet_State, 10);
RTR_POOL(RtrT_Topo_Switch_State, 10);

// May return null; the graph builders test for that and then assign the whole record, so no field
// needs a default here.
RtrT_Topo_Link_State *rtr_network_link_state_create() noexcept { return rtr_pool_alloc<RtrT_Topo_Link_State>(); }

void rtr_network_link_state_destroy(RtrT_Topo_Link_State *link_state_ptr) noexcept { prg_mem_free(link_state_ptr); }

RtrT_Topo_Subnet_State *rtr_network_topo_subnet_state_create() noexcept {
    RtrT_Topo_Subnet_State *s = rtr_pool_alloc<RtrT_Topo_Subnet_State>();
    // A new state has no model object yet, so its handle is explicitly set to the invalid one.
    if (s) Ets_Obj_Invalid_Get(&s->object);
    return s;
}

void rtr_network_subnet_state_destroy(RtrT_Topo_Subnet_State *subnet_state_ptr) noexcept { prg_mem_free(subnet_state_ptr); }

RtrT_Topo_Switch_State *rtr_network_topo_switch_state_create() noexcept {
    RtrT_Topo_Switch_State *s = rtr_pool_alloc<RtrT_Topo_Switch_State>();
    if (s) Ets_Obj_Invalid_Get(&s->object);
    return s;
}

void rtr_network_switch_state_destroy(RtrT_Topo_Switch_State *switch_state_ptr) noexcept { prg_mem_free(switch_state_ptr); }

// Type 0 is a router state, 1 a subnet, 2 a switch and 3 an edge's link state. Only the record
// itself is freed: the descriptions, interfaces and vertices it points to are left alone. A state
// of another type is not freed.
void rtr_topo_destroy_state_proc(void *client_state_ptr, int32_t type) noexcept {
    switch (type) {
    case 0:
        prg_mem_free(client_state_ptr);
        return;
    case 1:
        rtr_network_subnet_state_destroy(static_cast<RtrT_Topo_Subnet_State *>(client_state_ptr));
        return;
    case 2:
        rtr_network_switch_state_destroy(static_cast<RtrT_Topo_Switch_State *>(client_state_ptr));
        return;
    case 3:
        rtr_network_link_state_destroy(static_cast<RtrT_Topo_Link_State *>(client_state_ptr));
        return;
    default:
        return;
    }
}

// Writes the network number as signed decimal text, the key form used for
// hash_convert_to_serial_ptr. The buffer must hold 256 bytes, and it is left untouched when the
// result is 0, for an address that is zero or cannot be parsed.
int32_t rtr_get_address_mask_buf(RtrT_Interface *intf_ptr, char *buff) noexcept {
    char address[64] = "", mask[64] = "";
    Rtr_Interface_Primary_IP_Address_Value_As_String_Get(intf_ptr, address);
    Rtr_Interface_Primary_IP_Address_Mask_As_String_Get(intf_ptr, mask);
    PrgT_Ip_Address parsed{};
    if (!prg_ip_address_parse(address, &parsed) || prg_ip_address_value_get(&parsed) == 0) return 0;
    const uint32_t network = prg_ip_address_string_to_value(address) & prg_ip_address_string_to_value(mask);
    // The 32-bit cast makes the text the same whatever the width of long: a network value of
    // 0xC0A80100 prints as -1062731520. Keys built without the cast would miss for networks with
    // the top bit set.
    std::snprintf(buff, 256, "%ld", static_cast<long>(static_cast<int32_t>(network)));
    return 1;
}

void rtr_router_incr_atm_fr_port_convert(RtrT_Interface *intf_ptr, int media_type, char *port_type) noexcept {
    FIN("rtr_router_incr_atm_fr_port_convert (intf_ptr, media_type, port_type)");
    if (!intf_ptr || !port_type) return;
    PrgT_List *subs = Rtr_Interface_Subinterfaces_Get(intf_ptr);
    auto serial_network = [](RtrT_Interface *i) {
        char key[256] = ""; /* empty for an interface without a network */
        rtr_get_address_mask_buf(i, key);
        // Without a table nothing converts to serial, so the pointer is tested before the lookup.
        return hash_convert_to_serial_ptr && prg_string_hash_table_item_get(hash_convert_to_serial_ptr, key) != nullptr;
    };
    bool serial = serial_network(intf_ptr);
    // One subinterface on a listed network is enough to convert the whole interface, so the search
    // stops at the first hit.
    for (int32_t i = 0, n = prg_list_size(subs); i < n && !serial; ++i) {
        auto *sub = rtr_list_at<RtrT_Interface>(subs, i);
        char key[256] = "";
        serial = sub && rtr_get_address_mask_buf(sub, key) && hash_convert_to_serial_ptr &&
                 prg_string_hash_table_item_get(hash_convert_to_serial_ptr, key) != nullptr;
    }
    if (serial) {
        // The parent and its subinterfaces get the same serial type. port_type is not written on
        // this path, so the caller must read the result from the interface.
        Rtr_Interface_Creation_Port_Type_Set(intf_ptr, "serial:DS0");
        for (RtrT_Interface *sub : rtr_list_of<RtrT_Interface>(subs)) Rtr_Interface_Creation_Port_Type_Set(sub, "serial:DS0");
        return;
    }
    rtr_router_topo_node_port_type_to_string(media_type, Rtr_Interface_Default_Data_Rate_For_Link_Get(intf_ptr), port_type,
                                             nullptr);
    Rtr_Interface_Creation_Port_Type_Set(intf_ptr, port_type);
    for (RtrT_Interface *sub : rtr_list_of<RtrT_Interface>(subs)) {
        if (!sub) continue;
        // Each subinterface is typed from its own data rate in a separate buffer, so port_type
        // still holds the parent's type on return.
        char sub_type[RTRC_PORT_TYPE_BUF_SIZE];
        rtr_router_topo_node_port_type_to_string(media_type, Rtr_Interface_Default_Data_Rate_For_Link_Get(sub), sub_type,
                                                 nullptr);
        Rtr_Interface_Creation_Port_Type_Set(sub, sub_type);
    }
}

void rtr_router_topo_ports_change(RtrtopoT_Topology *topo_ptr, RtrT_Topo_Router_State *router_state) noexcept {
    if (!router_state || !router_state->rtr_desc) return;
    /* Each interface's deciding link is the first edge that names it: one pass over the edges
     * instead of one per interface. */
    std::unordered_map<const RtrT_Interface *, const RtrT_Topo_Link_State *> first_link;
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo_ptr, router_state->vertex);
    for (RtrtopoT_Edge *edge : rtr_list_of<RtrtopoT_Edge>(edges)) {
        auto *state = static_cast<const RtrT_Topo_Link_State *>(edge->client_state);
        if (!state) continue;
        // emplace keeps an existing entry, so the earliest edge in the neighbor list decides.
        // Switch and edge LAN links have no second interface, hence the null tests.
        if (state->intf_a) first_link.emplace(state->intf_a, state);
        if (state->intf_b) first_link.emplace(state->intf_b, state);
    }
    for (int i = 0, n = Rtr_Description_Num_Interfaces_Get(router_state->rtr_desc); i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(router_state->rtr_desc, i);
        if (!intf) continue;
        const int media = Rtr_Interface_Media_Type_Get(intf);
        const double rate = Rtr_Interface_Default_Data_Rate_For_Link_Get(intf);
        char port_type[RTRC_PORT_TYPE_BUF_SIZE] = "";
        const RtrT_Topo_Link_State *link = nullptr;
        // Only media 1 and 5 take their link into account; for the others link stays null and the
        // type follows from media and rate.
        if (media == 1 || media == 5) {
            if (auto at = first_link.find(intf); at != first_link.end()) link = at->second;
            if (!link && RtrE_Incremental_Import && RtrE_DCI_Serial_Pref_Type != RTRC_DCI_SERIAL_NO_CONVERT) {
                // The conversion also sets the types of the subinterfaces. An unlinked interface
                // of another type is skipped here without a change to its port type.
                if (Rtr_Interface_Type_Get(intf) == 1) rtr_router_incr_atm_fr_port_convert(intf, media, port_type);
                continue;
            }
        }
        rtr_router_topo_node_port_type_to_string(media, rate, port_type, link);
        Rtr_Interface_Creation_Port_Type_Set(intf, port_type);
    }
}
