/* Static routes: the record, its copy, text setters and lookups. */
#include "routing/rtr_static_route.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

// Creates, copies, edits, finds and frees static route records. A route starts in
// Rtr_Static_Route_Create, which the copy also uses, and ends in Rtr_Static_Route_Destroy, which
// releases the texts and communities it owns. Routes are found in two ways: by comparing a set of
// fields with a probe, which also reorders the list, or by address texts, which turns the match
// into a list position that is then read or unlinked.
RTR_POOL(RtrT_Static_Route, 32);

namespace {

// Passed to the text setters as their copy function, so that replacement names are counted under
// the route type. Texts made this way are released with prg_mem_free like the others.
char *rtr_static_route_string(const char *text) noexcept { return rtr_pool_string<RtrT_Static_Route>(text); }

/* Properties that identify a route for the property lookup, in the order they are tested. */
bool rtr_static_route_props_equal(const RtrT_Static_Route *a, const RtrT_Static_Route *b) noexcept {
    // The table name, next-hop object, metric, communities and source-based fields take no part,
    // so routes that differ only in those count as equal here. The cheap integer tests are mixed
    // with the text tests, and the first difference ends the comparison.
    return rtr_string_match_possible_empty(a->VRF_name, b->VRF_name) && Rtr_Address_Compare(a->destination, b->destination) &&
           a->next_hop_type == b->next_hop_type && a->next_hop_addr == b->next_hop_addr &&
           rtr_string_match_possible_empty(a->intf_name, b->intf_name) && a->route_tag == b->route_tag &&
           a->permanent == b->permanent && a->lookup_code_a == b->lookup_code_a && a->lookup_code_b == b->lookup_code_b &&
           a->admin_weight == b->admin_weight;
}

/* Position from the head of the first route with the given destination texts and gateway, or -1. */
int32_t rtr_static_route_position(const PrgT_List *lptr, const char *prefix, const char *mask, const char *gateway_ip) noexcept {
    if (!lptr) return -1;
    // Zeroed first, so the comparison below starts from defined values; the parse result is
    // deliberately ignored.
    RtrT_Address wanted{};
    (void)Rtr_Address_Parse(prefix, mask, &wanted);
    RtrT_Address_Value gateway = Rtr_Address_String_To_Value(gateway_ip);
    int32_t pos = 0;
    for (RtrT_Static_Route *route : rtr_list_of<RtrT_Static_Route>(lptr)) {
        if (route && route->destination.value == wanted.value && route->destination.mask == wanted.mask &&
            route->next_hop_addr == gateway)
            return pos;
        // Counts entries that do not match as well, NULL ones included, because pos must stay the
        // real list index for the later take. If the third entry matches, the result is 2.
        ++pos;
    }
    return -1;
}

// Shared body of the three address lookups, so reading and removing select the same route. With
// remove set, ownership passes to the caller.
RtrT_Static_Route *rtr_static_route_find(PrgT_List *lptr, const char *prefix, const char *mask, const char *gateway_ip,
                                         bool remove) noexcept {
    return rtr_list_take<RtrT_Static_Route>(lptr, rtr_static_route_position(lptr, prefix, mask, gateway_ip), remove);
}

} // namespace

extern "C" {

RtrT_Static_Route *Rtr_Static_Route_Create(void) noexcept {
    FIN("Rtr_Static_Route_Create ()");
    auto *route = rtr_pool_alloc<RtrT_Static_Route>();
    if (!route) return nullptr;
    // Just the nonzero starting values are set; the other fields keep the zero they have in a new
    // record.
    route->route_tag = -1;
    // The sense is inverted: 1 means not permanent and 0 means permanent.
    route->permanent = 1;
    route->lookup_code_a = 1;
    route->lookup_code_b = 2;
    route->metric = 1;
    return route;
}

/* Weak while the device model's least form of this destroy is still linked in; this one
 * replaces it once that stand-in goes. */
void Rtr_Static_Route_Destroy(RtrT_Static_Route *route) noexcept {
    FIN("Rtr_Static_Route_Destroy (static_route_ptr)");
    if (!route) return;
    prg_mem_free(route->VRF_name);
    prg_mem_free(route->intf_name);
    // The second argument makes the list release its community texts too. The next-hop object is
    // borrowed and therefore absent from this sequence.
    prg_list_destroy(route->community_lptr, 1);
    prg_mem_free(route->interface_str);
    prg_mem_free(route->gateway_str);
    prg_mem_free(route->in_intf_str);
    prg_mem_free(route->table_name);
    prg_mem_free(route);
}

RtrT_Static_Route *Rtr_Static_Route_Copy(const RtrT_Static_Route *src) noexcept {
    FIN("Rtr_Static_Route_Copy (static_route_ptr)");
    if (!src) return nullptr;
    // Starting from a created route leaves the fields not copied below, such as reserved, at their
    // creation values.
    RtrT_Static_Route *copy = Rtr_Static_Route_Create();
    if (!copy) return nullptr;
    copy->VRF_name = prg_string_copy(src->VRF_name);
    copy->destination = src->destination;
    copy->next_hop_type = src->next_hop_type;
    copy->next_hop_addr = src->next_hop_addr;
    copy->intf_name = prg_string_copy(src->intf_name);
    copy->table_name = prg_string_copy(src->table_name);
    copy->admin_weight = src->admin_weight;
    copy->route_tag = src->route_tag;
    copy->next_hop_obj_ptr = src->next_hop_obj_ptr;
    copy->permanent = src->permanent;
    // Remembers whether there was anything to copy, so that the NULL list left for a source
    // without communities is not taken for a failed copy in the final check.
    const bool communities = prg_list_size(src->community_lptr) > 0;
    if (communities) copy->community_lptr = rtr_text_list_copy(src->community_lptr);
    copy->interface_str = prg_string_copy(src->interface_str);
    copy->lookup_code_a = src->lookup_code_a;
    copy->lookup_code_b = src->lookup_code_b;
    copy->source_based = src->source_based;
    copy->gateway_str = prg_string_copy(src->gateway_str);
    copy->in_intf_str = prg_string_copy(src->in_intf_str);
    copy->metric = src->metric;
    // Checks each owned member against its source, and passes the destroy function so that a
    // partly filled copy can be released.
    return rtr_create_done(copy, Rtr_Static_Route_Destroy, rtr_copied(src->VRF_name, copy->VRF_name),
                           rtr_copied(src->intf_name, copy->intf_name), rtr_copied(src->table_name, copy->table_name),
                           !communities || copy->community_lptr, rtr_copied(src->interface_str, copy->interface_str),
                           rtr_copied(src->gateway_str, copy->gateway_str), rtr_copied(src->in_intf_str, copy->in_intf_str));
}

// A NULL text leaves the old name in place, so this setter cannot be used to clear it.
void Rtr_Static_Route_VRF_Name_Set(RtrT_Static_Route *route, const char *VRF_name_buf) noexcept {
    if (route && VRF_name_buf) rtr_text_replace_unless_equal_with(&route->VRF_name, VRF_name_buf, rtr_static_route_string);
}

void Rtr_Static_Route_Intf_Name_Set(RtrT_Static_Route *route, const char *intf_name_buf) noexcept {
    if (route && intf_name_buf) rtr_text_replace_unless_equal_with(&route->intf_name, intf_name_buf, rtr_static_route_string);
}

void Rtr_Static_Route_Table_Set(RtrT_Static_Route *route, const char *table_name_buf) noexcept {
    if (route && table_name_buf) rtr_text_replace_unless_equal(&route->table_name, table_name_buf);
}

RtrT_Static_Route *Rtr_Static_Route_By_Prop_Access(RtrT_Router_Desc *rtr_desc_ptr, const RtrT_Static_Route *probe) noexcept {
    FIN("Rtr_Static_Route_By_Prop_Access (rtr_desc_ptr, static_new_ptr)");
    if (!rtr_desc_ptr || !probe || !rtr_desc_ptr->static_route_lptr) return nullptr;
    PrgT_List *list = rtr_desc_ptr->static_route_lptr;
    int32_t pos = 0;
    for (RtrT_Static_Route *route : rtr_list_of<RtrT_Static_Route>(list)) {
        if (route && rtr_static_route_props_equal(route, probe)) {
            // Changing the list inside the loop works only because the function returns straight
            // after. With equal routes A and B in that order, the first call returns A and leaves
            // B, A; the next call returns B, so repeated calls rotate through duplicates.
            prg_list_remove(list, pos);
            prg_list_insert(list, route, PRGC_LISTPOS_TAIL);
            return route;
        }
        ++pos;
    }
    return nullptr;
}

RtrT_Static_Route *Rtr_Static_Route_Access(PrgT_List *lptr, const char *prefix, const char *mask,
                                           const char *gateway_ip) noexcept {
    return rtr_static_route_find(lptr, prefix, mask, gateway_ip, false);
}

RtrT_Static_Route *Rtr_Static_Route_Remove(PrgT_List *lptr, const char *prefix, const char *mask,
                                           const char *gateway_ip) noexcept {
    return rtr_static_route_find(lptr, prefix, mask, gateway_ip, true);
}

RtrT_Static_Route *Rtr_Static_Route_Access_Remove(PrgT_List *lptr, const char *prefix, const char *mask, const char *gateway_ip,
                                                  VosT_Boolean remove) noexcept {
    return rtr_static_route_find(lptr, prefix, mask, gateway_ip, remove != 0);
}

} // extern "C"

// A result of 0 does not tell a NULL route from one whose next-hop address is 0.
uint32_t rtr_static_route_next_hop_get(const RtrT_Static_Route *route) noexcept { return route ? route->next_hop_addr : 0; }
