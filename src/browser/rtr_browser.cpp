/* The router browser's records: creation, building from router descriptions and switch models,
 * destruction, sorted lookups, the advisory and change counts, advisory marking and the debug
 * dumps. */
#include "browser/rtr_browser.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "edm_device.h"
#include "import/rtr_summary.h"
#include "network/rtr_ip_topo.h"
#include "vos.h"

namespace {

/* One host pool per record kind, one record per block, defined on first use. */
template <typename T>
T *browser_alloc(const char *pool_name) noexcept {
    // The static sits in a template, so each record type gets its own pool, and the name counts
    // only in the first call for that type.
    static PrgT_Mem_Pool *pool = prg_pmo_define(pool_name, sizeof(T), 1);
    auto *rec = static_cast<T *>(prg_pmo_alloc(pool));
    // The creators below set only what differs from zero and rely on this fill for the rest:
    // counts start at 0, texts empty, pointers NULL. That holds only while the records stay plain
    // data, since no constructor runs.
    if (rec) std::memset(static_cast<void *>(rec), 0, sizeof(T));
    return rec;
}

/* Copies `text` into a field of `size` bytes, cut to size - 1 characters; NULL gives "". */
void text_set(char *field, size_t size, const char *text) noexcept { std::snprintf(field, size, "%s", text ? text : ""); }

/* Byte-wise order of two texts: <0, 0, >0 as the unsigned bytes differ, a prefix first. */
int byte_compare(const char *a, const char *b) noexcept { return std::strcmp(a, b); /* strcmp compares as unsigned char */ }

// Turns the sign of a text comparison round: "a" against "b" compares below 0 and gives 1, equal
// texts stay 0. The sorted inserts and the finds must use the same comparator, or a find can miss
// an entry that is present.
int32_t ascending(int c) noexcept { return c < 0 ? 1 : c > 0 ? -1 : 0; }

// The key is the host name directly followed by the interface name: "r1" and "Ethernet0" give
// "r1Ethernet0". The table receives the record's pointer, not a copy, so the device tree must
// outlive its use. A NULL table means the caller wants no index.
void hash_enter(PrgT_String_Hash_Table *table, const char *hostname, const char *name, void *item) noexcept {
    if (!table) return;
    // The whole key, however long the names: a cut key could make two entries one.
    const std::string key = std::string(hostname ? hostname : "") + (name ? name : "");
    prg_string_hash_table_item_insert(table, key.c_str(), item, nullptr);
}

} // namespace

/* ---- creation --------------------------------------------------------------------------------- */

void rtr_browser_tree_attr_init(RtrT_Browser_Tree_Attr *attr) noexcept {
    if (!attr) return;
    attr->label[0] = '\0';
    attr->status = 0;
}

// Clouds and devices get their lists here, while the orphan list stays NULL from the zero fill.
// The caller receives what rtr_create_done returns for the record, its destroyer and the lists it
// needs.
RtrT_Browser *RtrT_Browser_Create(void) noexcept {
    auto *b = browser_alloc<RtrT_Browser>("Rtr Browser");
    if (!b) return nullptr;
    b->elem_type = RTRC_BROWSER_ELEM_BROWSER;
    b->cloud_lptr = prg_list_create();
    b->device_lptr = prg_list_create();
    return rtr_create_done(b, Rtr_Browser_Destroy, b->cloud_lptr, b->device_lptr);
}

// Makes the part common to routers and switches. The element type and the child list are still
// unset, so code that needs a usable device goes through the router or switch creator.
RtrT_Browser_Device *rtr_browser_device_create(void) noexcept {
    auto *d = browser_alloc<RtrT_Browser_Device>("Rtr Browser Device");
    if (!d) return nullptr;
    rtr_browser_tree_attr_init(&d->tree_attr);
    // The handle is set to the host's invalid value explicitly, as the zero fill is not relied on
    // to mean "no node".
    Ets_Obj_Invalid_Get(&d->obj_h);
    return d;
}

// The children of a router are interface groups, those of a switch are the ports themselves. The
// element type set here is what finds, destruction and advisory marking go by before they read the
// child list.
RtrT_Browser_Device *rtr_browser_router_create(void) noexcept {
    RtrT_Browser_Device *d = rtr_browser_device_create();
    if (!d) return nullptr;
    d->elem_type = RTRC_BROWSER_ELEM_ROUTER;
    d->child_lptr = prg_list_create();
    return rtr_create_done(d, rtr_browser_router_destroy, d->child_lptr);
}

RtrT_Browser_Device *rtr_browser_switch_create(void) noexcept {
    RtrT_Browser_Device *d = rtr_browser_device_create();
    if (!d) return nullptr;
    d->elem_type = RTRC_BROWSER_ELEM_SWITCH;
    d->child_lptr = prg_list_create();
    return rtr_create_done(d, rtr_browser_switch_destroy, d->child_lptr);
}

RtrT_Browser_Intf_Group *rtr_browser_intf_group_create(void) noexcept {
    auto *g = browser_alloc<RtrT_Browser_Intf_Group>("Rtr Browser Intf Group");
    if (!g) return nullptr;
    g->elem_type = RTRC_BROWSER_ELEM_INTF_GROUP;
    rtr_browser_tree_attr_init(&g->tree_attr);
    // -1 stands for "no media type yet", so that the 0 of the cleared block is not read as one.
    g->media_type = -1;
    g->intf_lptr = prg_list_create();
    return rtr_create_done(g, rtr_browser_intf_group_destroy, g->intf_lptr);
}

// Serves router interfaces and switch ports alike. The builder sets either the group or the switch
// pointer afterwards, and the advisory and change counts climb through that pointer.
RtrT_Browser_Intf *rtr_browser_intf_create(void) noexcept {
    auto *i = browser_alloc<RtrT_Browser_Intf>("Rtr Browser Intf");
    if (!i) return nullptr;
    i->elem_type = RTRC_BROWSER_ELEM_INTF;
    rtr_browser_tree_attr_init(&i->tree_attr);
    rtr_browser_tree_attr_init(&i->tree_attr2);
    i->conn_lptr = prg_list_create();
    return rtr_create_done(i, rtr_browser_intf_destroy, i->conn_lptr);
}

RtrT_Browser_Cloud *rtr_browser_cloud_create(void) noexcept {
    auto *c = browser_alloc<RtrT_Browser_Cloud>("Rtr Browser Cloud");
    if (c) c->elem_type = RTRC_BROWSER_ELEM_CLOUD;
    return c;
}

// The name stays NULL until someone sets it. The destroyer releases it together with the record,
// so it must be memory the orphan owns.
RtrT_Browser_Orphan *rtr_browser_orphan_create(void) noexcept {
    auto *o = browser_alloc<RtrT_Browser_Orphan>("Rtr Browser Orphan");
    if (o) o->elem_type = RTRC_BROWSER_ELEM_ORPHAN;
    return o;
}

/* ---- building from the device model -------------------------------------------------------------- */

RtrT_Browser_Intf *rtr_browser_intf_from_intf_and_group_create(RtrT_Interface *intf_ptr,
                                                               RtrT_Browser_Intf_Group *group) noexcept {
    // Builds the record and points it at its group, but does not put it into the group's list;
    // rtr_browser_intf_group_intf_add does that.
    FIN("rtr_browser_intf_from_intf_and_group_create (intf_ptr, rtr_browser_intf_grp_ptr)");
    if (!intf_ptr) return nullptr;
    RtrT_Browser_Intf *b = rtr_browser_intf_create();
    if (!b) return nullptr;
    // Status 2 is treated as unnumbered: the address then stays 0 and the flag is what the
    // advisory check tests later.
    if (Rtr_Interface_Status_Get(intf_ptr) == 2) {
        b->unnumbered = 1;
    } else {
        b->ip_address = Rtr_Interface_Primary_IP_Address_Value_Get(intf_ptr);
    }
    b->ma_link_connected = (intf_ptr->flags & RTRC_INTF_FLAG_MA_LINK) ? 1 : 0;
    if (const char *d = Rtr_Interface_Description_Get(intf_ptr)) text_set(b->description, sizeof b->description, d);
    text_set(b->name, sizeof b->name, Rtr_Interface_Name_Get(intf_ptr));
    b->intf_grp_ptr = group;
    b->mask_bits = rtr_IP_mask_int_to_slash_number(Rtr_Interface_Primary_IP_Address_Mask_Get(intf_ptr));
    b->shutdown = Rtr_Interface_Is_Shutdown(intf_ptr) ? 1 : 0;
    b->intf_type = Rtr_Interface_Type_Get(intf_ptr);
    b->media_type = Rtr_Interface_Media_Type_Get(intf_ptr);
    b->data_rate = Rtr_Interface_Data_Rate_For_Link_Get(intf_ptr);
    b->default_data_rate = Rtr_Interface_Default_Data_Rate_For_Link_Get(intf_ptr);
    return b;
}

// The group is checked before the record is built, so no record is made without a list to own it.
// NULL also comes back when the interface is NULL or the record cannot be created.
RtrT_Browser_Intf *rtr_browser_intf_group_intf_add(RtrT_Browser_Intf_Group *group, RtrT_Interface *intf_ptr) noexcept {
    if (!group) return nullptr;
    RtrT_Browser_Intf *b = rtr_browser_intf_from_intf_and_group_create(intf_ptr, group);
    if (b) prg_list_insert_sorted(group->intf_lptr, b, rtr_browser_intf_intf_name_compare);
    return b;
}

// Takes only the media type from the interface. Neither the interface is added to the group nor
// the group to the router's child list; the caller does both.
RtrT_Browser_Intf_Group *rtr_browser_intf_group_from_intf_and_router_create(RtrT_Interface *intf_ptr,
                                                                            RtrT_Browser_Device *router) noexcept {
    RtrT_Browser_Intf_Group *g = rtr_browser_intf_group_create();
    if (!g) return nullptr;
    g->router_ptr = router;
    g->media_type = intf_ptr ? Rtr_Interface_Media_Type_Get(intf_ptr) : -1;
    return g;
}

// Sorts the interfaces into one group per media type, creating a group when its first interface
// appears. Interfaces of media types A, B, A give two groups, the first holding two interfaces.
// The table may be NULL.
RtrT_Browser_Device *rtr_browser_router_from_router_desc_create(RtrT_Router_Desc *desc, PrgT_String_Hash_Table *table,
                                                                RtrT_Browser *browser) noexcept {
    FIN("rtr_browser_router_from_router_desc_create (rtr_desc_ptr, intf_hash_table_ptr, rtr_browser_ptr)");
    if (!desc) return nullptr;
    RtrT_Browser_Device *router = rtr_browser_router_create();
    if (!router) return nullptr;
    router->browser_ptr = browser;
    text_set(router->hostname, sizeof router->hostname, desc->node_name);
    router->obj_h = desc->obj_handle;
    for (int i = 0, n = Rtr_Description_Num_Interfaces_Get(desc); i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(desc, i);
        if (!intf) continue;
        // The group comparator reads nothing but the media type, so a stack record with that one
        // field set is enough as a search key.
        RtrT_Browser_Intf_Group probe{};
        probe.media_type = Rtr_Interface_Media_Type_Get(intf);
        RtrT_Browser_Intf_Group *group = rtr_browser_router_intf_group_find(router, &probe, nullptr);
        if (!group) {
            group = rtr_browser_intf_group_from_intf_and_router_create(intf, router);
            if (!group) continue;
            // The group must be in the child list before the next interface is handled, or the
            // find above would miss it and a second group of the same media type would arise.
            prg_list_insert_sorted(router->child_lptr, group, rtr_browser_intf_group_intf_type_compare);
        }
        RtrT_Browser_Intf *b = rtr_browser_intf_group_intf_add(group, intf);
        // The key uses the names as stored in the records, after any cut to the field size, so a
        // lookup has to build its key from the same fields.
        if (b) hash_enter(table, router->hostname, b->name, b);
    }
    return router;
}

// A port has no group: its parent is the switch pointer, and the group pointer stays NULL. As
// above, the caller inserts the record into the child list.
RtrT_Browser_Intf *rtr_browser_intf_from_port_and_switch_create(EdmPort *port, RtrT_Browser_Device *sw) noexcept {
    if (!port) return nullptr;
    RtrT_Browser_Intf *b = rtr_browser_intf_create();
    if (!b) return nullptr;
    b->ma_link_connected = port->is_connected_by_ia_link() ? 1 : 0;
    text_set(b->description, sizeof b->description, port->get_description().get_str());
    text_set(b->name, sizeof b->name, port->get_port_id().get_str());
    b->switch_ptr = sw;
    // The flag is the inverse of the port's active state.
    b->shutdown = port->is_active() ? 0 : 1;
    b->data_rate = port->get_data_rate_for_link();
    b->default_data_rate = port->get_default_data_rate_for_link();
    return b;
}

RtrT_Browser_Device *rtr_browser_switch_from_switch_desc_create(EdmCiscoDevice *sw_desc, PrgT_String_Hash_Table *table,
                                                                RtrT_Browser *browser) noexcept {
    FIN("rtr_browser_switch_from_switch_desc_create (switch_desc_ptr, intf_hash_table_ptr, rtr_browser_ptr)");
    if (!sw_desc) return nullptr;
    RtrT_Browser_Device *sw = rtr_browser_switch_create();
    if (!sw) return nullptr;
    sw->browser_ptr = browser;
    const MtsString *hostname = sw_desc->get_hostname();
    text_set(sw->hostname, sizeof sw->hostname, hostname ? hostname->get_str() : nullptr);
    sw->obj_h = sw_desc->get_obj_handle();
    EdmLayer2Config *l2 = sw_desc->get_layer2_configuration();
    // A switch without a layer 2 configuration gives a count of 0 and is still returned, with no
    // ports. A NULL port yields no record and is passed over.
    for (int32_t i = 0, n = l2 ? l2->get_num_of_ports() : 0; i < n; ++i) {
        RtrT_Browser_Intf *b = rtr_browser_intf_from_port_and_switch_create(l2->get_nth_port(i), sw);
        if (!b) continue;
        prg_list_insert_sorted(sw->child_lptr, b, rtr_browser_intf_intf_name_compare);
        hash_enter(table, sw->hostname, b->name, b);
    }
    return sw;
}

RtrT_Browser_Device *rtr_browser_switch_from_node_create(EtsT_Obj_Handle node, PrgT_String_Hash_Table *table,
                                                         RtrT_Browser *browser) noexcept {
    FIN("rtr_browser_switch_from_node_create (node, intf_hash_table_ptr, rtr_browser_ptr)");
    int32_t rows = 0;
    // The row count doubles as the test for a switch node: if it cannot be read, the result is
    // NULL before anything is allocated. A readable count of 0 gives a switch without ports.
    if (Ets_Obj_Attr_Get(node, "Switch Port Information.count", &rows) != 1) return nullptr;
    RtrT_Browser_Device *sw = rtr_browser_switch_create();
    if (!sw) return nullptr;
    sw->browser_ptr = browser;
    sw->obj_h = node;
    // One buffer serves the name, description and status reads in turn, so each value must be
    // copied out or tested before the next read overwrites it.
    char text[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get(node, "name", text) == 1) text_set(sw->hostname, sizeof sw->hostname, text);
    char path[96];
    for (int32_t i = 0; i < rows; ++i) {
        std::snprintf(path, sizeof path, "Switch Port Information [%d].Port Name", i);
        // The name is the sort key and part of the table key, so a row whose name is missing or
        // empty gets no record. The rows after it are still read.
        if (Ets_Obj_Attr_Get(node, path, text) != 1 || !text[0]) continue;
        RtrT_Browser_Intf *b = rtr_browser_intf_create();
        // When no record can be had, the loop ends and the switch is returned with the ports
        // gathered so far.
        if (!b) break;
        text_set(b->name, sizeof b->name, text);
        b->switch_ptr = sw;
        std::snprintf(path, sizeof path, "Switch Port Information [%d].Description", i);
        if (Ets_Obj_Attr_Get(node, path, text) == 1) text_set(b->description, sizeof b->description, text);
        std::snprintf(path, sizeof path, "Switch Port Information [%d].Status", i);
        // Only a status that was read and differs from "Active" marks the port as shut down. If
        // the status cannot be read, the port counts as up.
        b->shutdown = Ets_Obj_Attr_Get(node, path, text) == 1 && std::strcmp(text, "Active") != 0 ? 1 : 0;
        // An unset speed reads as 0 (unknown); a port of unknown speed is taken for 10 Mbps.
        double speed = 0.0;
        std::snprintf(path, sizeof path, "Switch Port Information [%d].Port Speed", i);
        if (Ets_Obj_Attr_Get(node, path, &speed) != 1 || speed < 0.0) speed = 0.0;
        // The measured rate and the default are kept apart on purpose. A speed of 100000000 fills
        // both; a speed of 0 leaves the rate at 0, which the advisory check looks for, while
        // rtr_browser_intf_data_rate_get answers with the default of 10000000.
        b->data_rate = speed;
        b->default_data_rate = speed > 0.0 ? speed : 10000000.0;
        prg_list_insert_sorted(sw->child_lptr, b, rtr_browser_intf_intf_name_compare);
        hash_enter(table, sw->hostname, b->name, b);
    }
    return sw;
}

// Neither argument is read and the browser comes back empty; devices enter it through the add
// functions below.
RtrT_Browser *Rtr_Browser_Create_And_Populate(void *, RtrT_Ma_File_State *) noexcept { return RtrT_Browser_Create(); }

// Adds a single router without a name table, so its interfaces are not indexed and no connections
// are made here. rtr_browser_devices_add does both for a whole list.
RtrT_Browser_Device *rtr_browser_router_add(RtrT_Browser *browser, RtrT_Router_Desc *desc) noexcept {
    if (!browser || !desc) return nullptr;
    RtrT_Browser_Device *router = rtr_browser_router_from_router_desc_create(desc, nullptr, browser);
    if (router) prg_list_insert_sorted(browser->device_lptr, router, rtr_browser_device_hostname_compare);
    return router;
}

RtrT_Browser_Device *rtr_browser_switch_add(RtrT_Browser *browser, EdmCiscoDevice *sw_desc) noexcept {
    if (!browser || !sw_desc) return nullptr;
    RtrT_Browser_Device *sw = rtr_browser_switch_from_switch_desc_create(sw_desc, nullptr, browser);
    if (sw) prg_list_insert_sorted(browser->device_lptr, sw, rtr_browser_device_hostname_compare);
    return sw;
}

// Works in two passes: first every device is built and its interfaces entered in a shared name
// table, then the routers are connected with the help of that table. Without a topology the second
// pass is left out.
void rtr_browser_devices_add(RtrT_Browser *browser, const PrgT_List *devices, RtrtopoT_Topology *topo) noexcept {
    FIN("rtr_browser_devices_add (rtr_browser_ptr, device_lptr, topology)");
    if (!browser) return;
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(512, 20);
    for (RtrT_Device *device : rtr_list_of<RtrT_Device>(devices)) {
        if (!device) continue;
        RtrT_Browser_Device *added = nullptr;
        if (device->device_type == RTRC_DEVICE_SWITCH) {
            // If the device object is not an EdmCiscoDevice the cast gives NULL, the builder then
            // returns NULL, and the device is left out of the browser.
            added = rtr_browser_switch_from_switch_desc_create(dynamic_cast<EdmCiscoDevice *>(device->edm_device_ptr), table,
                                                               browser);
        } else if (device->rtr_desc_ptr) {
            added = rtr_browser_router_from_router_desc_create(device->rtr_desc_ptr, table, browser);
        }
        if (added) prg_list_insert_sorted(browser->device_lptr, added, rtr_browser_device_hostname_compare);
    }
    // Connecting waits until all devices are in the table, because a link may lead to a device
    // that stands later in the list.
    if (topo) {
        for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(browser->device_lptr)) {
            if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) rtr_browser_router_intf_connect(device, table, topo, nullptr);
        }
    }
    // The table only served this call. The interface records it pointed to belong to the device
    // tree and stay in use.
    prg_string_hash_table_free(table);
}

/* ---- destruction ---------------------------------------------------------------------------------- */

void rtr_browser_intf_destroy(RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return;
    // The list is emptied without an element destroyer: the connections are not released as
    // property of this interface.
    prg_list_clear(intf->conn_lptr, nullptr);
    prg_list_destroy(intf->conn_lptr, 0);
    prg_mem_free(intf);
}

// Destruction runs from the leaves up: a group releases its interfaces before itself, and a router
// its groups. Pointers to any of these records are dead afterwards.
void rtr_browser_intf_group_destroy(RtrT_Browser_Intf_Group *group) noexcept {
    if (!group) return;
    rtr_list_destroy_with<RtrT_Browser_Intf>(group->intf_lptr, rtr_browser_intf_destroy);
    prg_mem_free(group);
}

void rtr_browser_router_destroy(RtrT_Browser_Device *router) noexcept {
    if (!router) return;
    rtr_list_destroy_with<RtrT_Browser_Intf_Group>(router->child_lptr, rtr_browser_intf_group_destroy);
    prg_mem_free(router);
}

void rtr_browser_switch_destroy(RtrT_Browser_Device *sw) noexcept {
    if (!sw) return;
    rtr_list_destroy_with<RtrT_Browser_Intf>(sw->child_lptr, rtr_browser_intf_destroy);
    prg_mem_free(sw);
}

// Everything that is not tagged as a switch is destroyed as a router, whose children are taken for
// groups. The element type must therefore be right before a device gets here.
void rtr_browser_device_destroy(RtrT_Browser_Device *device) noexcept {
    if (!device) return;
    if (device->elem_type == RTRC_BROWSER_ELEM_SWITCH) rtr_browser_switch_destroy(device);
    else rtr_browser_router_destroy(device);
}

void rtr_browser_cloud_destroy(RtrT_Browser_Cloud *cloud) noexcept { prg_mem_free(cloud); }

void rtr_browser_orphan_destroy(RtrT_Browser_Orphan *orphan) noexcept {
    if (!orphan) return;
    // The name goes first, as its pointer is lost once the record is freed.
    prg_mem_free(orphan->name);
    prg_mem_free(orphan);
}

// Releases the whole tree, so records obtained from the finders must not be used after this call.
void Rtr_Browser_Destroy(RtrT_Browser *browser) noexcept {
    FIN("Rtr_Browser_Destroy (rtr_browser_ptr)");
    if (!browser) return;
    rtr_list_destroy_with<RtrT_Browser_Cloud>(browser->cloud_lptr, rtr_browser_cloud_destroy);
    rtr_list_destroy_with<RtrT_Browser_Orphan>(browser->orphan_lptr, rtr_browser_orphan_destroy);
    rtr_list_destroy_with<RtrT_Browser_Device>(browser->device_lptr, rtr_browser_device_destroy);
    prg_mem_free(browser);
}

/* ---- comparators ---------------------------------------------------------------------------------- */

int32_t rtr_browser_device_hostname_compare(const void *a, const void *b) noexcept {
    // Only the host name is compared, so a router and a switch of the same name count as equal.
    // The finds that need a certain kind check the element type themselves.
    return ascending(byte_compare(static_cast<const RtrT_Browser_Device *>(a)->hostname,
                                  static_cast<const RtrT_Browser_Device *>(b)->hostname));
}

int32_t rtr_browser_intf_intf_name_compare(const void *a, const void *b) noexcept {
    return ascending(
        byte_compare(static_cast<const RtrT_Browser_Intf *>(a)->name, static_cast<const RtrT_Browser_Intf *>(b)->name));
}

// Here the larger media type gives 1, the opposite sign to the name comparators above, where the
// smaller text gives 1.
int32_t rtr_browser_intf_group_intf_type_compare(const void *a, const void *b) noexcept {
    const int32_t ma = static_cast<const RtrT_Browser_Intf_Group *>(a)->media_type;
    const int32_t mb = static_cast<const RtrT_Browser_Intf_Group *>(b)->media_type;
    return ma > mb ? 1 : ma < mb ? -1 : 0;
}

int32_t rtr_browser_cloud_name_compare(const void *a, const void *b) noexcept {
    // The minus undoes the sign change of ascending(), so the larger name gives 1 and clouds sort
    // the other way round from devices and interfaces.
    return -ascending(
        byte_compare(static_cast<const RtrT_Browser_Cloud *>(a)->name, static_cast<const RtrT_Browser_Cloud *>(b)->name));
}

/* ---- lookups ---------------------------------------------------------------------------------------- */

RtrT_Browser_Device *rtr_browser_device_find(RtrT_Browser *browser, const RtrT_Browser_Device *device,
                                             int32_t *pos_ptr) noexcept {
    // The device passed in is only a search key: its host name is read and the record found may be
    // another one. Several callers here pass NULL as the position pointer when they do not need
    // the place in the list.
    if (!browser || !device) return nullptr;
    return static_cast<RtrT_Browser_Device *>(
        prg_list_elem_find(browser->device_lptr, device, rtr_browser_device_hostname_compare, pos_ptr));
}

RtrT_Browser_Intf_Group *rtr_browser_router_intf_group_find(RtrT_Browser_Device *router, const RtrT_Browser_Intf_Group *group,
                                                            int32_t *pos_ptr) noexcept {
    // The kind is checked because a switch's children are interfaces, and comparing them as groups
    // would read the wrong fields.
    if (!router || !group || router->elem_type != RTRC_BROWSER_ELEM_ROUTER) return nullptr;
    return static_cast<RtrT_Browser_Intf_Group *>(
        prg_list_elem_find(router->child_lptr, group, rtr_browser_intf_group_intf_type_compare, pos_ptr));
}

RtrT_Browser_Intf *rtr_browser_intf_group_intf_find(RtrT_Browser_Intf_Group *group, const RtrT_Browser_Intf *intf,
                                                    int32_t *pos_ptr) noexcept {
    if (!group || !intf) return nullptr;
    return static_cast<RtrT_Browser_Intf *>(
        prg_list_elem_find(group->intf_lptr, intf, rtr_browser_intf_intf_name_compare, pos_ptr));
}

// Finds the counterpart of an interface that may come from another browser, going down by host
// name, media type and interface name. A miss on one level passes NULL to the next finder, which
// returns NULL in turn, so no check is needed between the steps.
RtrT_Browser_Intf *rtr_browser_router_intf_find(RtrT_Browser *browser, const RtrT_Browser_Intf *intf) noexcept {
    if (!browser || !intf || !intf->intf_grp_ptr || !intf->intf_grp_ptr->router_ptr) return nullptr;
    RtrT_Browser_Device *router = rtr_browser_device_find(browser, intf->intf_grp_ptr->router_ptr, nullptr);
    RtrT_Browser_Intf_Group *group = rtr_browser_router_intf_group_find(router, intf->intf_grp_ptr, nullptr);
    return rtr_browser_intf_group_intf_find(group, intf, nullptr);
}

// The same counterpart search for a port, one level shorter because ports hang directly under the
// switch.
RtrT_Browser_Intf *rtr_browser_switch_intf_find(RtrT_Browser *browser, const RtrT_Browser_Intf *port) noexcept {
    if (!browser || !port || !port->switch_ptr) return nullptr;
    RtrT_Browser_Device *sw = rtr_browser_device_find(browser, port->switch_ptr, nullptr);
    if (!sw || sw->elem_type != RTRC_BROWSER_ELEM_SWITCH) return nullptr;
    return static_cast<RtrT_Browser_Intf *>(
        prg_list_elem_find(sw->child_lptr, port, rtr_browser_intf_intf_name_compare, nullptr));
}

RtrT_Browser_Intf *rtr_browser_switch_intf_find_by_name(RtrT_Browser *browser, const char *device_name,
                                                        const char *intf_name) noexcept {
    if (!browser || !device_name || !intf_name) return nullptr;
    // The names are cut to the same field sizes as the stored ones, so a name too long for the
    // field still matches its stored, equally cut form.
    RtrT_Browser_Device probe_device{};
    text_set(probe_device.hostname, sizeof probe_device.hostname, device_name);
    RtrT_Browser_Device *sw = rtr_browser_device_find(browser, &probe_device, nullptr);
    /* A router's children are groups, not ports: only a switch is searched. */
    if (!sw || sw->elem_type != RTRC_BROWSER_ELEM_SWITCH) return nullptr;
    RtrT_Browser_Intf probe{};
    text_set(probe.name, sizeof probe.name, intf_name);
    return static_cast<RtrT_Browser_Intf *>(
        prg_list_elem_find(sw->child_lptr, &probe, rtr_browser_intf_intf_name_compare, nullptr));
}

/* ---- counts ------------------------------------------------------------------------------------------ */

void rtr_browser_router_intf_advy_inc(RtrT_Browser_Intf *intf) noexcept {
    // Each level counts the children that have at least one advisory, so only a step from 0 to 1
    // is passed upwards. Two advisories on one interface give 2 on the interface but 1 on its
    // group and 1 on its router.
    if (!intf) return;
    if (intf->advy_count++ != 0) return;
    RtrT_Browser_Intf_Group *group = intf->intf_grp_ptr;
    if (!group || group->advy_count++ != 0) return;
    RtrT_Browser_Device *router = group->router_ptr;
    if (!router || router->advy_count++ != 0) return;
    // Reached only by the router's first group with an advisory; later ones return earlier, when
    // the flag has already been set.
    if (router->browser_ptr) router->browser_ptr->advy_flag = 1;
}

void rtr_browser_router_intf_advy_dec(RtrT_Browser_Intf *intf) noexcept {
    // An interface at 0 is ignored, so a surplus call cannot lower the parents' counts.
    if (!intf || intf->advy_count <= 0) return;
    // The reverse of the increment: only a step from 1 to 0 goes upwards. With 2 advisories, the
    // first call leaves the group untouched and the second lowers it.
    if (--intf->advy_count != 0) return;
    RtrT_Browser_Intf_Group *group = intf->intf_grp_ptr;
    if (!group || --group->advy_count != 0) return;
    if (group->router_ptr) --group->router_ptr->advy_count;
}

// Ports have no group level, so the switch's count is the number of its ports with an advisory.
void rtr_browser_switch_intf_advy_inc(RtrT_Browser_Intf *port) noexcept {
    if (!port) return;
    if (port->advy_count++ != 0) return;
    RtrT_Browser_Device *sw = port->switch_ptr;
    if (!sw || sw->advy_count++ != 0) return;
    if (sw->browser_ptr) sw->browser_ptr->advy_flag = 1;
}

// The router's change count is a number of changed groups, not of changed interfaces; it is raised
// when a group sees its first change.
void rtr_browser_router_intf_group_chgd_inc(RtrT_Browser_Device *router) noexcept {
    if (router) ++router->chgd_count;
}

void rtr_browser_intf_group_intf_chgd_inc(RtrT_Browser_Intf_Group *group) noexcept {
    if (!group) return;
    // The old value decides: the first changed interface of a group also counts on the router,
    // further ones only on the group.
    if (group->chgd_count++ == 0) rtr_browser_router_intf_group_chgd_inc(group->router_ptr);
}

// Entry point for a changed router interface. Changing one interface twice and a second one of the
// same group once gives 2 and 1 on the interfaces, 2 on the group and 1 on the router.
void rtr_browser_router_intf_chgd_inc(RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return;
    if (intf->chgd_count++ == 0) rtr_browser_intf_group_intf_chgd_inc(intf->intf_grp_ptr);
}

void rtr_browser_switch_chgd_inc(RtrT_Browser_Device *sw) noexcept {
    if (sw) ++sw->chgd_count;
}

// The first change of a port is passed to the switch, whose count is thus the number of changed
// ports.
void rtr_browser_switch_intf_chgd_inc(RtrT_Browser_Intf *port) noexcept {
    if (!port) return;
    if (port->chgd_count++ == 0) rtr_browser_switch_chgd_inc(port->switch_ptr);
}

double rtr_browser_intf_data_rate_get(const RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return 0.0;
    // A rate of 0 means unknown, and the default takes its place. Code that must tell a known rate
    // from an assumed one has to read the field itself.
    return intf->data_rate != 0.0 ? intf->data_rate : intf->default_data_rate;
}

/* ---- advisory marking ------------------------------------------------------------------------------- */

int32_t rtr_browser_base_tree_router_intf_advy_check(RtrT_Browser_Intf *intf) noexcept {
    // Besides answering 1 or 0, the check raises a summary counter when it finds something, so a
    // second call on the same interface counts it again. A missing summary changes only the
    // counting, not the answer.
    if (!intf) return 0;
    RtrT_Summary *summary = Rtr_Summary_Access();
    // An unknown rate matters only on an interface that is up and has a connection. The case below
    // requires that there is none, so one call can never report both.
    if (intf->data_rate == 0.0 && !intf->shutdown && prg_list_size(intf->conn_lptr) > 0) {
        if (summary) ++summary->ia_data_rate_found;
        return 1;
    }
    // The group's media type takes precedence; the interface's own is used only when it has no
    // group.
    const int32_t media = intf->intf_grp_ptr ? intf->intf_grp_ptr->media_type : intf->media_type;
    // Reports an unnumbered interface that is up but tied to nothing, neither by a connection nor
    // by a link flag. Interface type 3 and the loopback, VLAN, multilink and EtherChannel media
    // are exempt.
    if (intf->unnumbered == 1 && !intf->shutdown && prg_list_size(intf->conn_lptr) == 0 && !intf->ma_link_connected &&
        intf->intf_type != 3 && media != RTRC_MEDIA_LOOPBACK && media != RTRC_MEDIA_VLAN && media != RTRC_MEDIA_MULTILINK &&
        media != RTRC_MEDIA_ETHERCHANNEL) {
        if (summary) ++summary->ia_unnumbered_found;
        return 1;
    }
    return 0;
}

int32_t rtr_browser_base_tree_switch_intf_advy_check(RtrT_Browser_Intf *port) noexcept {
    if (!port) return 0;
    // For a port the link flag decides whether it is connected; its connection list is not
    // consulted.
    if (port->data_rate == 0.0 && !port->shutdown && port->ma_link_connected == 1) {
        if (RtrT_Summary *summary = Rtr_Summary_Access()) ++summary->ia_data_rate_found;
        return 1;
    }
    return 0;
}

// Adds one advisory to each interface or port whose check answers 1, and the increments carry it
// up to the device and the browser's flag. Nothing is reset first, so a second run on the same
// browser adds to the counts of the first.
void rtr_browser_intfs_advy_set(RtrT_Browser *browser, RtrT_Browser_Intf_Advy_Check_Proc) noexcept {
    FIN("rtr_browser_intfs_advy_set (browser_ptr, intf_advy_check_callback)");
    if (!browser) return;
    for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(browser->device_lptr)) {
        if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) {
            for (RtrT_Browser_Intf_Group *group : rtr_list_of<RtrT_Browser_Intf_Group>(device->child_lptr)) {
                for (RtrT_Browser_Intf *intf : rtr_list_of<RtrT_Browser_Intf>(group->intf_lptr)) {
                    if (rtr_browser_base_tree_router_intf_advy_check(intf) == 1) rtr_browser_router_intf_advy_inc(intf);
                }
            }
        } else if (device->elem_type == RTRC_BROWSER_ELEM_SWITCH) {
            // The children are read as ports here, which is why the element type is tested before
            // the list is walked.
            for (RtrT_Browser_Intf *port : rtr_list_of<RtrT_Browser_Intf>(device->child_lptr)) {
                if (rtr_browser_base_tree_switch_intf_advy_check(port) == 1) rtr_browser_switch_intf_advy_inc(port);
            }
        }
    }
}

/* ---- debug dumps ---------------------------------------------------------------------------------------- */

void rtr_browser_intf_print(RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return;
    std::printf("\t\t%s\n", intf->name);
    std::printf("\t\t\t%d bps (default of %d bps\n", static_cast<int>(intf->data_rate),
                static_cast<int>(intf->default_data_rate));
}

void rtr_browser_intf_group_print(RtrT_Browser_Intf_Group *group) noexcept {
    if (!group) return;
    // The indentation mirrors the tree: host name at the margin, media type number after one tab,
    // interface name after two and its rates after three.
    std::printf("\t%d\n", group->media_type);
    for (RtrT_Browser_Intf *intf : rtr_list_of<RtrT_Browser_Intf>(group->intf_lptr)) rtr_browser_intf_print(intf);
}

void rtr_browser_router_print(RtrT_Browser_Device *router) noexcept {
    if (!router) return;
    std::printf("%s\n", router->hostname);
    for (RtrT_Browser_Intf_Group *group : rtr_list_of<RtrT_Browser_Intf_Group>(router->child_lptr))
        rtr_browser_intf_group_print(group);
}

void Rtr_Browser_Print(RtrT_Browser *browser) noexcept {
    if (!browser) return;
    for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(browser->device_lptr)) {
        // Only routers are dumped, because the router printer reads the children as groups.
        // Switches are passed over.
        if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) rtr_browser_router_print(device);
    }
}
