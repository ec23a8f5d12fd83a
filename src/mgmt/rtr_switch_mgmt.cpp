/* Switch IP management records: management interfaces and gateway routes. */
#include "mgmt/rtr_switch_mgmt.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"

// Keeps a switch's management interfaces and gateway routes in one record that hangs off the
// system-management record. The get and add paths start from the device's common set and create
// the IP-management record on first use, while the access, lookup and removal paths work on what
// is already there. Interfaces are identified by name; a route is created blank, and the tail of
// the list serves as the current one. The record owns both lists, and destroying it releases their
// entries too.
RTR_POOL(RtrT_Edm_Switch_IP_Management, 16);
RTR_POOL(RtrT_Edm_Switch_Management_Interface, 16);
RTR_POOL(RtrT_Edm_Switch_Management_Routing, 16);

namespace {

RtrT_Edm_Switch_IP_Management *rtr_switch_mgmt_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common, device_type);
    if (!mgt) return nullptr;
    return rtr_record_get_or_create(&mgt->switch_ip_management, Rtr_Switch_IP_Management_Create);
}

// Turns a missing system-management or IP-management record into a null list without creating
// either, so the lookups and removals can hand the result straight to the list helpers.
PrgT_List *rtr_switch_mgmt_routes(RtrT_Edm_Sys_Mgt *mgt) noexcept {
    return mgt && mgt->switch_ip_management ? mgt->switch_ip_management->routes : nullptr;
}

RtrT_Edm_Switch_Management_Interface *rtr_switch_mgmt_intf_get(RtrT_Edm_Common *common, int32_t device_type,
                                                               const char *name) noexcept {
    // The name is tested before the record is fetched, so a null name does not create an
    // IP-management record as a side effect.
    RtrT_Edm_Switch_IP_Management *m = name ? rtr_switch_mgmt_get(common, device_type) : nullptr;
    if (!m) return nullptr;
    RtrT_Edm_Switch_Management_Interface *hit = nullptr;
    // The loop runs to the end instead of stopping at a match, so with duplicate names the last
    // one wins. The comparison is case-sensitive.
    for (RtrT_Edm_Switch_Management_Interface *e : rtr_list_of<RtrT_Edm_Switch_Management_Interface>(m->interfaces))
        if (e && e->name && std::strcmp(e->name, name) == 0) hit = e;
    if (hit) return hit;
    if (!m->interfaces) m->interfaces = prg_list_create();
    if (!m->interfaces) return nullptr; // no list: no interface left over
    hit = Rtr_Switch_Management_Interface_Create();
    if (!hit) return nullptr;
    // The record gets its own copy because its destroy function frees the name; the caller keeps
    // ownership of the text passed in.
    hit->name = prg_string_copy(name);
    prg_list_insert(m->interfaces, hit, PRGC_LISTPOS_TAIL);
    return hit;
}

RtrT_Edm_Switch_Management_Routing *rtr_switch_mgmt_route_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Switch_IP_Management *m = rtr_switch_mgmt_get(common, device_type);
    RtrT_Edm_Switch_Management_Routing *r = m ? Rtr_Switch_Management_Routing_Create() : nullptr;
    if (!r) return nullptr;
    // The list goes in by address because the routes field may still be null when the first route
    // is added.
    return rtr_list_append(&m->routes, r, Rtr_Switch_Management_Routing_Destroy);
}

RtrT_Edm_Switch_Management_Routing *rtr_switch_mgmt_route_by_addr(RtrT_Edm_Sys_Mgt *mgt, const char *destination,
                                                                  const char *gateway) noexcept {
    // Destination and gateway must both match. The mask is not compared, so two routes that differ
    // only in their mask are the same to this lookup. The lambda captures the two text pointers,
    // not the texts, which therefore have to live until the call returns.
    return rtr_list_find_to_tail<RtrT_Edm_Switch_Management_Routing>(
        rtr_switch_mgmt_routes(mgt), [=](const RtrT_Edm_Switch_Management_Routing *r) {
            return rtr_string_match_nonempty(r->destination, destination) && rtr_string_match_nonempty(r->gateway, gateway);
        });
}

} // namespace

RtrT_Edm_Switch_IP_Management *Rtr_Switch_IP_Management_Create(void) noexcept {
    // No field is set after the allocation. The null tests on interfaces and routes elsewhere
    // depend on the pool delivering those pointers as null.
    return rtr_pool_alloc<RtrT_Edm_Switch_IP_Management>();
}
void Rtr_Switch_IP_Management_Destroy(RtrT_Edm_Switch_IP_Management *switch_ip_mgmt) noexcept {
    if (!switch_ip_mgmt) return;
    // Both lists are released before the record, since they are reached through its fields.
    rtr_list_destroy_clear(&switch_ip_mgmt->interfaces, Rtr_Switch_Management_Interface_Destroy);
    rtr_list_destroy_clear(&switch_ip_mgmt->routes, Rtr_Switch_Management_Routing_Destroy);
    prg_mem_free(switch_ip_mgmt);
}
RtrT_Edm_Switch_Management_Interface *Rtr_Switch_Management_Interface_Create(void) noexcept {
    RtrT_Edm_Switch_Management_Interface *i = rtr_pool_alloc<RtrT_Edm_Switch_Management_Interface>();
    if (i) i->status = 1;
    return i;
}
void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept {
    if (!mgmt_intf) return;
    // The five texts belong to the record, so each must be null or its own block from the same
    // allocator; a literal or a pointer shared with another record would break this.
    prg_mem_free(mgmt_intf->name);
    prg_mem_free(mgmt_intf->address);
    prg_mem_free(mgmt_intf->subnet_mask);
    prg_mem_free(mgmt_intf->slip_destination);
    prg_mem_free(mgmt_intf->broadcast_address);
    prg_mem_free(mgmt_intf);
}
RtrT_Edm_Switch_Management_Interface *Rtr_Edm_Switch_Management_Interface_get(RtrT_Edm_Common *common, int32_t device_type,
                                                                              const char *name) noexcept {
    return rtr_switch_mgmt_intf_get(common, device_type, name);
}
RtrT_Edm_Switch_Management_Routing *Rtr_Switch_Management_Routing_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Edm_Switch_Management_Routing>();
}
void Rtr_Switch_Management_Routing_Destroy(RtrT_Edm_Switch_Management_Routing *route) noexcept {
    if (!route) return;
    // The same ownership rule holds for the three texts of a route.
    prg_mem_free(route->destination);
    prg_mem_free(route->destination_mask);
    prg_mem_free(route->gateway);
    prg_mem_free(route);
}
RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Create_Add(RtrT_Edm_Common *common,
                                                                                 int32_t device_type) noexcept {
    return rtr_switch_mgmt_route_add(common, device_type);
}
RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common, device_type);
    if (!mgt) return nullptr;
    PrgT_List *routes = rtr_switch_mgmt_routes(mgt);
    // A missing list and an empty one differ: the first leads to a new route, the second gives
    // null. After all routes have been removed, a caller therefore needs the Create_Add function
    // to get a route again.
    return routes ? rtr_list_tail<RtrT_Edm_Switch_Management_Routing>(routes) : rtr_switch_mgmt_route_add(common, device_type);
}
RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Access(RtrT_Edm_Common *common,
                                                                             int32_t device_type) noexcept {
    // Uses the access form of the system-management lookup and a plain tail read, so asking for
    // the current route adds none.
    return rtr_list_tail<RtrT_Edm_Switch_Management_Routing>(rtr_switch_mgmt_routes(Rtr_Edm_Sys_Mgt_access(common, device_type)));
}
RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_By_Addr_Access(RtrT_Edm_Sys_Mgt *sys_mgt,
                                                                                     const char *destination,
                                                                                     const char *gateway) noexcept {
    return rtr_switch_mgmt_route_by_addr(sys_mgt, destination, gateway);
}
void Rtr_Edm_Switch_Management_Routing_Curr_Remove_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept {
    // Removes the current route; the one before it, if there is one, becomes current.
    rtr_list_tail_destroy<RtrT_Edm_Switch_Management_Routing>(rtr_switch_mgmt_routes(sys_mgt),
                                                              Rtr_Switch_Management_Routing_Destroy);
}
void Rtr_Edm_Switch_Management_Routing_All_Remove_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept {
    // The helper receives the list pointer by value and cannot reset the record's field, so the
    // list itself has to stay in place, emptied.
    rtr_list_clear<RtrT_Edm_Switch_Management_Routing>(rtr_switch_mgmt_routes(sys_mgt), Rtr_Switch_Management_Routing_Destroy);
}
