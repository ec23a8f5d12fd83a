/* Filtered copies of a router browser (the views of the browser dialog) and their connections:
 * which interfaces and ports each view keeps, the model-assistant link of an interface's
 * connection, and the connections and data rates taken from the IP topology graph. */
#include <cstdio>
#include <cstring>
#include <string>

#include "browser/rtr_browser.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_ma.h"
#include "ets_objlist.h"
#include "network/rtr_cdp.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_topo_link.h"
#include "vos.h"

namespace {

// Port text for a far end that is a cloud or an orphan. rtr_browser_ma_link_spec_find compares it
// byte for byte with the port stored in a link, so it has to equal kSpecify in
// rtr_browser_edit.cpp, which goes into new links.
const char *const specify_port = "Specify...";

/* Interfaces of these kinds never carry an advisory of their own: loopback, subinterface,
 * tunnel, aggregate. */
bool relevant_kind(const RtrT_Browser_Intf *intf) noexcept {
    return intf->intf_type != 0 && intf->intf_type != 2 && intf->intf_type != 3 && intf->intf_type != 4;
}

/* The host name of the device an interface or port belongs to ("" when none). */
const char *owner_hostname(const RtrT_Browser_Intf *intf) noexcept {
    // A switch port points straight at its device, while a router interface reaches its device
    // through the group. The result points into the device record and is valid no longer than that
    // record.
    if (intf->switch_ptr) return intf->switch_ptr->hostname;
    if (intf->intf_grp_ptr && intf->intf_grp_ptr->router_ptr) return intf->intf_grp_ptr->router_ptr->hostname;
    return "";
}

/* A link of the state settles the interface unless the link was inferred from CDP data. */
bool settled(RtrT_Ma_File_State *ma, const RtrT_Browser_Intf *intf) noexcept {
    // The lookup goes by the interface's last connection, so an interface without connections is
    // not settled, whatever links the state holds.
    DciT_Ma_Link *link = rtr_browser_ma_link_spec_find(ma, intf);
    return link && !rtr_CDP_neighbors_link_inferred(link);
}

/* The copy of an interface or port: every field but the connections, row, owner and counts. */
RtrT_Browser_Intf *intf_copy(const RtrT_Browser_Intf *src) noexcept {
    RtrT_Browser_Intf *copy = rtr_browser_intf_create();
    if (!copy) return nullptr;
    // The assignment below overwrites the whole record, including the list made for the copy. The
    // list pointer is kept aside and put back, or else both records would share the source's
    // connections.
    PrgT_List *conn = copy->conn_lptr;
    *copy = *src;
    copy->conn_lptr = conn;
    copy->tree_elem_ptr = nullptr;
    copy->intf_grp_ptr = nullptr;
    // The counts start at zero because the caller marks the copy again by its own filter result,
    // after it has set the owner.
    copy->advy_count = 0;
    copy->chgd_count = 0;
    return copy;
}

/* A new device of the source's kind with the source's fields, an empty child list, owned by
 * `browser`; counts reset for the data-rate and unnumbered views. */
RtrT_Browser_Device *device_copy(const RtrT_Browser_Device *src, RtrT_Browser *browser, int32_t filter) noexcept {
    RtrT_Browser_Device *copy =
        src->elem_type == RTRC_BROWSER_ELEM_SWITCH ? rtr_browser_switch_create() : rtr_browser_router_create();
    if (!copy) return nullptr;
    // As in intf_copy, the new record's own list has to outlive the assignment. Otherwise the
    // children of the copy would be inserted into the source's list.
    PrgT_List *children = copy->child_lptr;
    *copy = *src;
    copy->child_lptr = children;
    copy->browser_ptr = browser;
    // The source's totals also cover interfaces that the view may leave out, so they cannot be
    // taken over here.
    if (filter & (RTRC_BROWSER_FILTER_DATA_RATE | RTRC_BROWSER_FILTER_UNNUMBERED)) {
        copy->advy_count = 0;
        copy->chgd_count = 0;
    }
    return copy;
}

/* Appends `end` to the interface's connections. */
void conn_append(RtrT_Browser_Intf *intf, void *end) noexcept { prg_list_insert(intf->conn_lptr, end, PRGC_LISTPOS_TAIL); }

/* The cloud of that name in the browser, made and inserted at its sorted place when missing. */
RtrT_Browser_Cloud *cloud_get(RtrT_Browser *browser, const char *name) noexcept {
    // The probe carries just the name, cut to the size of the record's field. Lookup and stored
    // name thus use the same cut text, and a long name finds its cloud again on the next call.
    RtrT_Browser_Cloud probe{};
    std::snprintf(probe.name, sizeof probe.name, "%s", name);
    if (auto *c = static_cast<RtrT_Browser_Cloud *>(
            prg_list_elem_find(browser->cloud_lptr, &probe, rtr_browser_cloud_name_compare, nullptr)))
        return c;
    RtrT_Browser_Cloud *cloud = rtr_browser_cloud_create();
    if (!cloud) return nullptr;
    std::memcpy(cloud->name, probe.name, sizeof cloud->name);
    // The insert uses the same compare function as the search above, so the list order and the
    // lookup agree.
    prg_list_insert_sorted(browser->cloud_lptr, cloud, rtr_browser_cloud_name_compare);
    return cloud;
}

/* The browser an interface belongs to, through its router. */
RtrT_Browser *browser_of(const RtrT_Browser_Intf *intf) noexcept {
    // Null when the interface has no owner yet, as with a fresh result of intf_copy. Callers have
    // to allow for that.
    if (intf->intf_grp_ptr && intf->intf_grp_ptr->router_ptr) return intf->intf_grp_ptr->router_ptr->browser_ptr;
    return intf->switch_ptr ? intf->switch_ptr->browser_ptr : nullptr;
}

/* A link's rate given to an interface: the advisory of an unknown rate is resolved, the change
 * counted. */
void link_rate_take(RtrT_Browser_Intf *intf, double rate) noexcept {
    // The test has to come before the new rate is stored. From a rate of 0.0, a first call with
    // 1000.0 takes off the advisory and counts a change; a second call finds 1000.0 and counts
    // just the change.
    if (intf->data_rate == 0.0) rtr_browser_router_intf_advy_dec(intf);
    rtr_browser_router_intf_chgd_inc(intf);
    intf->data_rate = rate;
}

/* The peer of a far router interface: from the hash table, or searched in the browser. */
RtrT_Browser_Intf *peer_find(RtrT_Browser *browser, PrgT_String_Hash_Table *table, const char *far_name,
                             RtrT_Interface *far_intf) noexcept {
    const char *far_intf_name = Rtr_Interface_Name_Get(far_intf);
    if (!far_intf_name) far_intf_name = "";
    if (table) {
        // The key is host name and interface name joined without a separator, so "r1" and "Eth0"
        // give "r1Eth0". The table has to be filled with keys built the same way. A miss in the
        // table is final, with no search of the browser after it.
        const std::string key = std::string(far_name ? far_name : "") + far_intf_name;
        return static_cast<RtrT_Browser_Intf *>(prg_string_hash_table_item_get(table, key.c_str()));
    }
    if (!browser) return nullptr;
    // Without a table the search goes down device, media group and interface, with a probe at each
    // level that has just the key field filled. far_name must not be null on this path;
    // rtr_browser_intf_connect skips an edge that has no far router name.
    RtrT_Browser_Device probe_device{};
    std::snprintf(probe_device.hostname, sizeof probe_device.hostname, "%s", far_name);
    RtrT_Browser_Device *device = rtr_browser_device_find(browser, &probe_device, nullptr);
    if (!device) return nullptr;
    RtrT_Browser_Intf_Group probe_group{};
    // Interfaces are grouped by media type, so the far interface's media type picks the group to
    // search.
    probe_group.media_type = Rtr_Interface_Media_Type_Get(far_intf);
    RtrT_Browser_Intf_Group *group = rtr_browser_router_intf_group_find(device, &probe_group, nullptr);
    if (!group) return nullptr;
    RtrT_Browser_Intf probe{};
    std::snprintf(probe.name, sizeof probe.name, "%s", far_intf_name);
    return rtr_browser_intf_group_intf_find(group, &probe, nullptr);
}

} // namespace

/* ---- copies ------------------------------------------------------------------------------------ */

RtrT_Browser_Intf *rtr_browser_router_intf_duplicate(RtrT_Browser_Intf *src, RtrT_Browser_Intf_Group *group,
                                                     RtrT_Ma_File_State *ma, int32_t filter) noexcept {
    // Null stands for "not in this view" as well as for a failed allocation.
    // rtr_browser_intf_group_duplicate skips the interface in both cases.
    if (!src) return nullptr;
    // Set when the interface is kept because a link has already answered its question. The copy
    // then appears in the view without an advisory.
    bool resolved = false;
    if (filter & RTRC_BROWSER_FILTER_DATA_RATE) {
        // Open means that a rate is still wanted: none known, the interface up, at least one
        // connection, and a kind and media that take a rate. The source's connections are tested,
        // since the copy's list starts empty.
        const bool open = src->data_rate == 0.0 && !src->shutdown && prg_list_size(src->conn_lptr) > 0 && relevant_kind(src) &&
                          src->media_type != RTRC_MEDIA_VLAN;
        if (!open) {
            if (!settled(ma, src)) return nullptr;
            resolved = true;
        }
    }
    // When both filters are given, both tests have to pass. A connected interface with rate 0.0 is
    // open for the data-rate test but not for this one, so it stays only if it is unnumbered and
    // settled by a link.
    if (filter & (RTRC_BROWSER_FILTER_UNNUMBERED | RTRC_BROWSER_FILTER_CONNECT)) {
        const bool open = !src->shutdown && relevant_kind(src) && src->unnumbered == 1 && prg_list_size(src->conn_lptr) == 0 &&
                          !src->ma_link_connected;
        if (!open) {
            // The open case needs an empty connection list and settled needs a connection, so this
            // branch keeps unnumbered interfaces that a link has connected.
            if (!(src->unnumbered == 1 && settled(ma, src))) return nullptr;
            resolved = true;
        }
    }
    RtrT_Browser_Intf *copy = intf_copy(src);
    if (!copy) return nullptr;
    // The owner is set before the counting calls, which get nothing but the interface and can
    // reach group and router only through it.
    copy->intf_grp_ptr = group;
    if (!resolved) rtr_browser_router_intf_advy_inc(copy);
    // The source's changes become a single mark: a chgd_count of 3 leads to one call here, as does
    // 1.
    if (src->chgd_count != 0) rtr_browser_router_intf_chgd_inc(copy);
    return copy;
}

// Copies a group with those interfaces that pass the filter, in name order. A group left empty is
// destroyed and null returned, so a view has no group node without interfaces.
RtrT_Browser_Intf_Group *rtr_browser_intf_group_duplicate(RtrT_Browser_Intf_Group *src, RtrT_Browser_Device *router,
                                                          RtrT_Ma_File_State *ma, int32_t filter) noexcept {
    if (!src) return nullptr;
    RtrT_Browser_Intf_Group *copy = rtr_browser_intf_group_create();
    if (!copy) return nullptr;
    PrgT_List *intfs = copy->intf_lptr;
    *copy = *src;
    copy->intf_lptr = intfs;
    copy->router_ptr = router;
    if (filter & (RTRC_BROWSER_FILTER_DATA_RATE | RTRC_BROWSER_FILTER_UNNUMBERED)) {
        copy->advy_count = 0;
        copy->chgd_count = 0;
    }
    for (RtrT_Browser_Intf *intf : rtr_list_of<RtrT_Browser_Intf>(src->intf_lptr)) {
        if (RtrT_Browser_Intf *c = rtr_browser_router_intf_duplicate(intf, copy, ma, filter))
            prg_list_insert_sorted(copy->intf_lptr, c, rtr_browser_intf_intf_name_compare);
    }
    if (prg_list_size(copy->intf_lptr) == 0) {
        rtr_browser_intf_group_destroy(copy);
        return nullptr;
    }
    return copy;
}

// Copies a router by way of its groups, and gives null when no group has an interface to keep. The
// copied interfaces have no connections yet; Rtr_Browser_Duplicate makes those once the devices of
// the view are in place.
RtrT_Browser_Device *rtr_browser_router_duplicate(RtrT_Browser_Device *src, RtrT_Browser *browser, RtrT_Ma_File_State *ma,
                                                  int32_t filter) noexcept {
    if (!src || src->elem_type != RTRC_BROWSER_ELEM_ROUTER) return nullptr;
    RtrT_Browser_Device *copy = device_copy(src, browser, filter);
    if (!copy) return nullptr;
    for (RtrT_Browser_Intf_Group *group : rtr_list_of<RtrT_Browser_Intf_Group>(src->child_lptr)) {
        if (RtrT_Browser_Intf_Group *c = rtr_browser_intf_group_duplicate(group, copy, ma, filter))
            prg_list_insert_sorted(copy->child_lptr, c, rtr_browser_intf_group_intf_type_compare);
    }
    if (prg_list_size(copy->child_lptr) == 0) {
        rtr_browser_router_destroy(copy);
        return nullptr;
    }
    return copy;
}

// Copies a switch port, for the data-rate filter alone. Unlike a router interface, its link is
// looked up by host and port name, so a port without connections can be kept too.
RtrT_Browser_Intf *rtr_browser_switch_port_duplicate(RtrT_Browser_Intf *src, RtrT_Browser_Device *sw, RtrT_Ma_File_State *ma,
                                                     int32_t filter) noexcept {
    if (!src || !(filter & RTRC_BROWSER_FILTER_DATA_RATE)) return nullptr;
    bool resolved = false;
    // A port that isn't open needs a link. If the link has rate 0.0, the port is kept with an
    // advisory; with 1000.0 it is kept as resolved, unless the link was inferred from CDP data, in
    // which case it is left out.
    if (!(src->data_rate == 0.0 && !src->shutdown && prg_list_size(src->conn_lptr) > 0)) {
        DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Find(ma, owner_hostname(src), src->name);
        if (!link) return nullptr;
        if (Dci_Ma_Link_Data_Rate_Get(link) != 0.0) {
            if (rtr_CDP_neighbors_link_inferred(link)) return nullptr;
            resolved = true;
        }
    }
    RtrT_Browser_Intf *copy = intf_copy(src);
    if (!copy) return nullptr;
    // The assignment in intf_copy brought over the source's switch. It is replaced before the
    // counting calls so that they act on the copy's switch.
    copy->switch_ptr = sw;
    if (!resolved) rtr_browser_switch_intf_advy_inc(copy);
    if (src->chgd_count != 0) rtr_browser_switch_intf_chgd_inc(copy);
    return copy;
}

// Ports hang directly below a switch, with no group between. Without the data-rate bit the result
// is null, so views for unnumbered or connectable interfaces contain no switches.
RtrT_Browser_Device *rtr_browser_switch_duplicate(RtrT_Browser_Device *src, RtrT_Browser *browser, RtrT_Ma_File_State *ma,
                                                  int32_t filter) noexcept {
    if (!src || src->elem_type != RTRC_BROWSER_ELEM_SWITCH || !(filter & RTRC_BROWSER_FILTER_DATA_RATE)) return nullptr;
    RtrT_Browser_Device *copy = device_copy(src, browser, filter);
    if (!copy) return nullptr;
    for (RtrT_Browser_Intf *port : rtr_list_of<RtrT_Browser_Intf>(src->child_lptr)) {
        if (RtrT_Browser_Intf *c = rtr_browser_switch_port_duplicate(port, copy, ma, filter))
            prg_list_insert_sorted(copy->child_lptr, c, rtr_browser_intf_intf_name_compare);
    }
    if (prg_list_size(copy->child_lptr) == 0) {
        rtr_browser_switch_destroy(copy);
        return nullptr;
    }
    return copy;
}

// Builds a view in two passes: first the filtered devices, then the connections among them. A null
// source gives an empty browser. The caller owns the result.
RtrT_Browser *Rtr_Browser_Duplicate(RtrT_Browser *src, RtrtopoT_Topology *topo, RtrT_Ma_File_State *ma, int32_t filter) noexcept {
    FIN("Rtr_Browser_Duplicate (rtr_browser_ptr, rtrtopo_top_ptr, ma_file_state_ptr, filter_options)");
    RtrT_Browser *copy = RtrT_Browser_Create();
    if (!copy) return nullptr;
    if (filter & RTRC_BROWSER_FILTER_DATA_RATE) copy->orphan_lptr = prg_list_create();
    for (int32_t d = 0, n = src ? prg_list_size(src->device_lptr) : 0; d < n; ++d) {
        auto *device = rtr_list_at<RtrT_Browser_Device>(src->device_lptr, d);
        RtrT_Browser_Device *c = device->elem_type == RTRC_BROWSER_ELEM_SWITCH
                                     ? rtr_browser_switch_duplicate(device, copy, ma, filter)
                                     : rtr_browser_router_duplicate(device, copy, ma, filter);
        if (c) prg_list_insert_sorted(copy->device_lptr, c, rtr_browser_device_hostname_compare);
    }
    // This pass waits until the copying is done, because a peer is looked up among the view's own
    // devices. The null table forces that search, so a connection points at a record of this view.
    // Each router adds its own side of a connection; the far side follows when its router's turn
    // comes.
    if (topo && ma) {
        for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(copy->device_lptr)) {
            if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) rtr_browser_router_intf_connect(device, nullptr, topo, ma);
        }
    }
    return copy;
}

/* ---- model-assistant links ---------------------------------------------------------------------------- */

DciT_Ma_Link *rtr_browser_ma_link_spec_find(RtrT_Ma_File_State *ma, const RtrT_Browser_Intf *intf) noexcept {
    if (!ma || !intf || prg_list_size(intf->conn_lptr) == 0) return nullptr;
    // The last connection speaks for the interface. Callers rely on this: they append an end and
    // then look for its link.
    const void *end = rtr_list_tail<const void>(intf->conn_lptr);
    const char *far_host = "";
    const char *far_port = specify_port;
    // Interface, cloud and orphan records can all be read through their element type first, which
    // tells what the untyped list entry is.
    switch (*static_cast<const RtrT_Browser_Elem_Type *>(end)) {
    case RTRC_BROWSER_ELEM_INTF: {
        const auto *peer = static_cast<const RtrT_Browser_Intf *>(end);
        far_host = owner_hostname(peer);
        far_port = peer->name;
        break;
    }
    case RTRC_BROWSER_ELEM_CLOUD:
        far_host = static_cast<const RtrT_Browser_Cloud *>(end)->name;
        break;
    case RTRC_BROWSER_ELEM_ORPHAN: {
        const char *text = static_cast<const RtrT_Browser_Orphan *>(end)->name;
        far_host = text ? text : "";
        break;
    }
    default:
        return nullptr;
    }
    /* The link with these ends, in this direction first, then swapped. The ends alone decide:
     * a link equal in every field would have to carry the rate the caller is looking for. */
    const char *near_host = owner_hostname(intf);
    // A missing text matches nothing, not even another missing text.
    auto same = [](const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; };
    const int32_t n = Rtr_Ma_File_State_Link_Count_Get(ma);
    // The stored direction is tried over the whole list before the swapped one. For r1/Eth0
    // connected to r2/Eth1, a link stored as r2/Eth1 to r1/Eth0 fails in the first pass and
    // matches in the second.
    for (int swapped = 0; swapped < 2; ++swapped)
        for (int32_t i = 0; i < n; ++i) {
            DciT_Ma_Link *l = Rtr_Ma_File_State_Link_Nth_Get(ma, i);
            const char *sh = swapped ? Dci_Ma_Link_Dst_Hostname_Get(l) : Dci_Ma_Link_Src_Hostname_Get(l);
            const char *sp = swapped ? Dci_Ma_Link_Dst_Port_Get(l) : Dci_Ma_Link_Src_Port_Get(l);
            const char *dh = swapped ? Dci_Ma_Link_Src_Hostname_Get(l) : Dci_Ma_Link_Dst_Hostname_Get(l);
            const char *dp = swapped ? Dci_Ma_Link_Src_Port_Get(l) : Dci_Ma_Link_Dst_Port_Get(l);
            if (same(sh, near_host) && same(sp, intf->name) && same(dh, far_host) && same(dp, far_port)) return l;
        }
    return nullptr;
}

// Finds the link object between two objects whose name equals the one built from the link's ends.
// The invalid handle is the answer when the link is null or no name matches.
EtsT_Obj_Handle rtr_browser_link_find(EtsT_Obj_Handle source_obj_h, EtsT_Obj_Handle dest_obj_h,
                                      const DciT_Ma_Link *link) noexcept {
    EtsT_Obj_Handle hit;
    Ets_Obj_Invalid_Get(&hit);
    if (!link) return hit;
    auto text_of = [](const char *t) { return t ? t : ""; };
    char name[512];
    // Gives, for example, "r1 / Eth0 <-> r2 / Eth1". The comparison is exact and in this direction
    // only, so the code that names link objects has to use the same format and order.
    std::snprintf(name, sizeof name, "%s / %s <-> %s / %s", text_of(Dci_Ma_Link_Src_Hostname_Get(link)),
                  text_of(Dci_Ma_Link_Src_Port_Get(link)), text_of(Dci_Ma_Link_Dst_Hostname_Get(link)),
                  text_of(Dci_Ma_Link_Dst_Port_Get(link)));
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    Ets_Topo_Connect_List_Get(source_obj_h, dest_obj_h, 4, list);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(list); i < n; ++i) {
        EtsT_Obj_Handle l = Ets_Obj_List_Object_Get(nullptr, list, i);
        char have[512] = "";
        if (Ets_Obj_Attr_Get_Text(l, "name", have, sizeof have) == 1 && std::strcmp(have, name) == 0) {
            hit = l;
            break;
        }
    }
    Ets_Obj_List_Destroy(list);
    return hit;
}

/* ---- connections from the topology ---------------------------------------------------------------------- */

void rtr_browser_intf_connect(RtrT_Browser_Intf *intf, PrgT_String_Hash_Table *table, RtrtopoT_Topology *topo,
                              RtrT_Ma_File_State *ma, RtrtopoT_Vertex *vertex) noexcept {
    if (!intf || !vertex) return;
    RtrT_Browser *browser = browser_of(intf);
    RtrT_Browser_Intf *peer = nullptr;
    // The edges belong to the router's vertex, so they include those of its other interfaces; the
    // name test below picks out the ones for this interface.
    PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, vertex);
    for (RtrtopoT_Edge *edge : rtr_list_of<RtrtopoT_Edge>(edges)) {
        auto *link = static_cast<RtrT_Topo_Link_State *>(edge->client_state);
        if (!link) continue;
        // The interface may sit at either end of an edge. If vertex_b is this router, intf_b is
        // the near interface and intf_a the far one.
        const bool near_a = edge->vertex_a == vertex;
        RtrT_Interface *near_intf = near_a ? link->intf_a : link->intf_b;
        RtrT_Interface *far_intf = near_a ? link->intf_b : link->intf_a;
        RtrtopoT_Vertex *far_vertex = near_a ? edge->vertex_b : edge->vertex_a;
        const char *near_name = near_intf ? Rtr_Interface_Name_Get(near_intf) : nullptr;
        if (!near_name || std::strcmp(near_name, intf->name) != 0) continue;
        if (far_intf) {
            const char *far_name =
                far_vertex && far_vertex->kind == RTRC_TOPO_ROUTER ? far_vertex->identity.router_name : nullptr;
            if (!far_name) continue;
            if (RtrT_Browser_Intf *p = peer_find(browser, table, far_name, far_intf)) {
                // Just this side is added here. With several far interfaces each is appended, and
                // peer ends up as the last one, which is also the end that the link lookup reads.
                conn_append(intf, p);
                peer = p;
            }
            continue;
        }
        // Without a far interface the far vertex is shown as a cloud named by its text. The first
        // cloud ends the work for this interface, so the rate steps after the loop don't run.
        if (!browser || !far_vertex) continue;
        char text[256] = "";
        rtr_IP_topo_string_get(far_vertex, text);
        RtrT_Browser_Cloud *cloud = cloud_get(browser, text);
        if (!cloud) return;
        conn_append(intf, cloud);
        // The cloud has to be in the list already, since the lookup reads the last connection. A
        // link rate of 0.0 counts as unknown and leaves the advisory standing.
        if (DciT_Ma_Link *ma_link = rtr_browser_ma_link_spec_find(ma, intf)) {
            const double rate = Dci_Ma_Link_Data_Rate_Get(ma_link);
            if (rate != 0.0) link_rate_take(intf, rate);
        }
        return;
    }
    if (!peer) return;
    DciT_Ma_Link *ma_link = rtr_browser_ma_link_spec_find(ma, intf);
    if (ma_link) {
        const double rate = Dci_Ma_Link_Data_Rate_Get(ma_link);
        if (rate != 0.0) {
            link_rate_take(intf, rate);
            link_rate_take(peer, rate);
        }
        // For an unnumbered interface the link supplies the connection itself, so this counts as a
        // change on both sides, even when the link has no rate.
        if (intf->unnumbered) {
            rtr_browser_router_intf_chgd_inc(intf);
            rtr_browser_router_intf_chgd_inc(peer);
        }
    } else if (intf->data_rate == 0.0 && peer->data_rate != 0.0) {
        // Without a link, a rate known on one side is passed to the other: 0.0 here and 1000.0 at
        // the peer gives 1000.0 on both. Two unknown rates, or two known ones, are left as they
        // are.
        intf->data_rate = peer->data_rate;
        rtr_browser_router_intf_advy_dec(intf);
    } else if (intf->data_rate != 0.0 && peer->data_rate == 0.0) {
        peer->data_rate = intf->data_rate;
        rtr_browser_router_intf_advy_dec(peer);
    }
}

void rtr_browser_intf_group_intf_connect(RtrT_Browser_Intf_Group *group, PrgT_String_Hash_Table *table, RtrtopoT_Topology *topo,
                                         RtrT_Ma_File_State *ma, RtrtopoT_Vertex *vertex) noexcept {
    if (!group) return;
    for (RtrT_Browser_Intf *intf : rtr_list_of<RtrT_Browser_Intf>(group->intf_lptr))
        rtr_browser_intf_connect(intf, table, topo, ma, vertex);
}

// Connects the interfaces of one router, whose vertex is found once by host name. A router that
// the topology doesn't have stays unconnected. The device must be a router, since its children are
// read as groups.
void rtr_browser_router_intf_connect(RtrT_Browser_Device *router, PrgT_String_Hash_Table *table, RtrtopoT_Topology *topo,
                                     RtrT_Ma_File_State *ma) noexcept {
    if (!router || !topo) return;
    RtrtopoT_Vertex *vertex = rtr_IP_topo_router_find(topo, router->hostname);
    if (!vertex) return;
    for (RtrT_Browser_Intf_Group *group : rtr_list_of<RtrT_Browser_Intf_Group>(router->child_lptr))
        rtr_browser_intf_group_intf_connect(group, table, topo, ma, vertex);
}

RtrT_Browser_Intf *rtr_browser_connect_intf(RtrT_Browser *browser, const RtrT_Browser_Intf *a,
                                            const RtrT_Browser_Intf *b) noexcept {
    // Both records are looked up before either list is touched, so a failed search leaves the
    // browser as it was. The arguments may come from another view; the returned record belongs to
    // this browser, and its last connection is the partner just added.
    RtrT_Browser_Intf *bc = rtr_browser_router_intf_find(browser, b);
    if (!bc) return nullptr;
    RtrT_Browser_Intf *ac = rtr_browser_router_intf_find(browser, a);
    if (!ac) return nullptr;
    conn_append(ac, bc);
    conn_append(bc, ac);
    return ac;
}
