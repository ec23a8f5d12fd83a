/* The router browser dialog's state and trees: the state with its views and prepared trees, the
 * rows shown for routers, interfaces and switch ports, and bringing an interface into a view or
 * taking it out, tree and all. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "browser/rtr_browser_dbox.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "dci_ma.h"
#include "import/rtr_options.h"
#include "network/rtr_ma_file_state.h"
#include "vos.h"

namespace {

constexpr int32_t kRowOption = 32;
const char *const kHeading = "Name^Data Rate^Connected to^Shutdown";

/* The 22 choices of the data-rate menu before numbers become rate texts. */
const char *const kDataRateChoices[] = {
    "DS0",       "DS1",       "DS3",        "T1",         "T3",         "OC1",         "OC3",         "OC12",
    "SONET/OC1", "SONET/OC3", "SONET/OC12", "SONET/OC24", "SONET/OC48", "SONET/OC192", "10000000000", "1000000000",
    "100000000", "10000000",  "512000",     "256000",     "128000",     "Edit...",
};

} // namespace

const char *rtr_browser_port_icon(const RtrT_Browser_Intf *intf, int32_t option) noexcept {
    if (option == 1) return "lic_heading";
    return intf->advy_count >= 1 ? "port_red" : intf->chgd_count >= 1 ? "port_light_green" : "port_green";
}

const char *rtr_browser_node_icon(const RtrT_Browser_Device *device) noexcept {
    return device->advy_count >= 1 ? "node_red" : device->chgd_count >= 1 ? "node_light_green" : "node_green";
}

void rtr_browser_end_text(const void *end, char *buf, size_t size) noexcept {
    switch (*static_cast<const RtrT_Browser_Elem_Type *>(end)) {
    case RTRC_BROWSER_ELEM_INTF: {
        const auto *peer = static_cast<const RtrT_Browser_Intf *>(end);
        const char *host = peer->switch_ptr                                       ? peer->switch_ptr->hostname
                           : peer->intf_grp_ptr && peer->intf_grp_ptr->router_ptr ? peer->intf_grp_ptr->router_ptr->hostname
                                                                                  : "";
        std::snprintf(buf, size, "%s.%s", host, peer->name);
        break;
    }
    case RTRC_BROWSER_ELEM_CLOUD:
        std::snprintf(buf, size, "%s", static_cast<const RtrT_Browser_Cloud *>(end)->name);
        break;
    case RTRC_BROWSER_ELEM_ORPHAN: {
        const char *t = static_cast<const RtrT_Browser_Orphan *>(end)->name;
        std::snprintf(buf, size, "%s", t ? t : "");
        break;
    }
    default:
        buf[0] = '\0';
    }
}

void rtr_browser_row_text(char *text, const char *name, const char *rate, const char *connected, int32_t shutdown) noexcept {
    std::string row = std::string(name) + '^' + rate + '^' + connected + '^' + (shutdown ? "yes" : "no");
    std::snprintf(text, 256, "%.255s", row.c_str());
}

namespace {

/* The row index, under a router's element, of the first row of group `g_index`: the heading
 * row, then the rows of the groups before it. */
int32_t group_row_base(const RtrT_Browser_Device *router, int32_t g_index) noexcept {
    int32_t rows = 1;
    for (int32_t g = 0; g < g_index; ++g)
        rows += prg_list_size(rtr_list_at<RtrT_Browser_Intf_Group>(router->child_lptr, g)->intf_lptr);
    return rows;
}

/* Takes an interface out of the connection lists of the ends it is connected to, so that none
 * of them keeps a pointer to it once it is destroyed. */
void intf_unlink_from_peers(RtrT_Browser_Intf *intf) noexcept {
    for (RtrT_Browser_Intf *end : rtr_list_of<RtrT_Browser_Intf>(intf->conn_lptr)) {
        if (end->elem_type != RTRC_BROWSER_ELEM_INTF || end == intf) continue;
        for (int32_t k; (k = rtr_list_index_of(end->conn_lptr, intf)) >= 0;) prg_list_remove(end->conn_lptr, k);
    }
}

} // namespace

/* ---- state ------------------------------------------------------------------------------------------- */

RtrT_Browser_Dbox_State *rtr_browser_dbox_state_create(void) noexcept {
    FIN("rtr_browser_dbox_state_create ()");
    auto *s = static_cast<RtrT_Browser_Dbox_State *>(prg_mem_alloc(sizeof(RtrT_Browser_Dbox_State)));
    if (!s) return nullptr;
    std::memset(static_cast<void *>(s), 0, sizeof *s);
    s->data_rate_entries = prg_list_create();
    bool made = s->data_rate_entries != nullptr;
    for (const char *choice : kDataRateChoices) {
        if (!made) break;
        char text[64];
        const double value = std::atof(choice);
        if (value != 0.0) rtr_data_rate_symbol_from_value(value, text);
        else std::snprintf(text, sizeof text, "%s", choice);
        char *entry = prg_string_copy(text);
        made = entry != nullptr;
        if (made) prg_list_insert(s->data_rate_entries, entry, PRGC_LISTPOS_TAIL);
    }
    s->data_rate_dbox = made ? Ets_Dbox_Load(nullptr, RTRC_BROWSER_DBOX_DATA_RATE, nullptr) : nullptr;
    if (!s->data_rate_dbox) {
        rtr_browser_dbox_state_destroy(s);
        return nullptr;
    }
    Ets_Dbox_Hide(s->data_rate_dbox);
    return s;
}

RtrT_Browser_Dbox_State *rtr_browser_dbox_state_create_and_populate(RtrT_Browser *browser, RtrtopoT_Topology *topo,
                                                                    RtrT_Ma_File_State *ma) noexcept {
    FIN("rtr_browser_dbox_state_create_and_populate (rtr_browser_ptr, rtrtopo_top_ptr, ma_file_state_ptr)");
    RtrT_Browser_Dbox_State *s = rtr_browser_dbox_state_create();
    if (!s) {
        Rtr_Browser_Destroy(browser);
        Rtr_Ma_File_State_Destroy(ma);
        return nullptr;
    }
    s->base_browser = browser;
    s->ma_file_state = ma;
    s->unnumbered_browser = Rtr_Browser_Duplicate(browser, topo, ma, RTRC_BROWSER_FILTER_UNNUMBERED);
    s->connect_browser = Rtr_Browser_Duplicate(browser, nullptr, nullptr, RTRC_BROWSER_FILTER_CONNECT);
    s->data_rate_browser = Rtr_Browser_Duplicate(browser, topo, ma, RTRC_BROWSER_FILTER_DATA_RATE);
    s->all_devices_root = rtr_browser_elem_create(s->base_browser, 0, ma);
    s->connect_root = rtr_browser_elem_create(s->connect_browser, 1, ma);
    s->unnumbered_root = rtr_browser_elem_create(s->unnumbered_browser, 0, ma);
    s->data_rate_root = rtr_browser_elem_create(s->data_rate_browser, 0, ma);
    return s;
}

void rtr_browser_dbox_state_destroy(RtrT_Browser_Dbox_State *s) noexcept {
    FIN("rtr_browser_dbox_state_destroy (rtr_browser_dbox_state_ptr)");
    if (!s) return;
    /* The trees first: their elements refer to the browsers' records. */
    for (EtsT_Tree_Element *root : {s->all_devices_root, s->connect_root, s->unnumbered_root, s->data_rate_root, s->held_element})
        Ets_Tree_Element_Destroy(root);
    for (RtrT_Browser *b : {s->base_browser, s->connect_browser, s->unnumbered_browser, s->data_rate_browser})
        Rtr_Browser_Destroy(b);
    if (s->data_rate_dbox) Ets_Send(s->data_rate_dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
    prg_list_destroy(s->data_rate_entries, 1);
    Rtr_Ma_File_State_Destroy(s->ma_file_state);
    prg_mem_free(s);
}

/* ---- trees -------------------------------------------------------------------------------------------- */

EtsT_Tree_Element *rtr_browser_router_intf_elem_create(RtrT_Browser_Intf *intf, int32_t option) noexcept {
    if (!intf) return nullptr;
    char rate[64] = "<n/a>";
    if (intf->intf_type == 1) rtr_data_rate_symbol_from_value(rtr_browser_intf_data_rate_get(intf), rate);
    char connected[400];
    if (prg_list_size(intf->conn_lptr) == 1) {
        rtr_browser_end_text(rtr_list_at<void>(intf->conn_lptr, 0), connected, sizeof connected);
    } else {
        const char *kind = "<unconnected>";
        if (intf->intf_type == 0) kind = "<loopback>";
        else if (intf->intf_type == 2 && RtrE_Subinterfaces_Create == 1) kind = "<subinterface>";
        else if (intf->intf_type == 3) kind = "<tunnel>";
        std::snprintf(connected, sizeof connected, "%s", kind);
    }
    char text[256];
    rtr_browser_row_text(text, intf->name, rate, connected, intf->shutdown);
    const char *icon = rtr_browser_port_icon(intf, option);
    EtsT_Tree_Element *row = Ets_Tree_Element_Create(text, icon, icon, intf, nullptr, kRowOption);
    if (!row) return nullptr;
    char detail[400];
    if (intf->ip_address != 0) {
        char dotted[16];
        Rtr_Address_Value_To_String(intf->ip_address, dotted);
        std::snprintf(detail, sizeof detail, "(%s/%d) %s", dotted, intf->mask_bits, intf->description);
    } else {
        const char *what = intf->unnumbered == 1 ? "IP unnumbered" : intf->shutdown ? "no address, shutdown" : "no address";
        std::snprintf(detail, sizeof detail, "(<%s>) %s", what, intf->description);
    }
    Ets_Tree_Element_Child_Add(row, Ets_Tree_Element_Create(detail, nullptr, nullptr, intf, nullptr, kRowOption), -2);
    intf->tree_elem_ptr = row;
    return row;
}

void rtr_browser_switch_intf_elem_create(RtrT_Browser_Intf *port, int32_t option, int32_t position, EtsT_Tree_Element *parent,
                                         RtrT_Ma_File_State *ma) noexcept {
    if (!port || !port->switch_ptr || !parent) return;
    DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Find(ma, port->switch_ptr->hostname, port->name);
    if (!link) return;
    char rate[64];
    Dci_Ma_Link_Symbol_From_Data_Rate_Get(port->default_data_rate, rate, sizeof rate);
    const char *src_host = Dci_Ma_Link_Src_Hostname_Get(link);
    const bool far_is_source = !src_host || std::strcmp(src_host, port->switch_ptr->hostname) != 0;
    const char *far_host = far_is_source ? src_host : Dci_Ma_Link_Dst_Hostname_Get(link);
    const char *far_port = far_is_source ? Dci_Ma_Link_Src_Port_Get(link) : Dci_Ma_Link_Dst_Port_Get(link);
    const std::string connected = std::string(far_host ? far_host : "") + '.' + (far_port ? far_port : "");
    char text[256];
    rtr_browser_row_text(text, port->name, rate, connected.c_str(), port->shutdown);
    const char *icon = rtr_browser_port_icon(port, option);
    EtsT_Tree_Element *row = Ets_Tree_Element_Create(text, icon, icon, port, nullptr, kRowOption);
    if (!row) return;
    Ets_Tree_Element_Child_Add(row, Ets_Tree_Element_Create(port->description, nullptr, nullptr, port, nullptr, kRowOption), -2);
    port->tree_elem_ptr = row;
    Ets_Tree_Element_Child_Add(parent, row, position);
}

int32_t rtr_browser_intf_group_elem_create(RtrT_Browser_Intf_Group *group, int32_t option, int32_t position,
                                           EtsT_Tree_Element *parent) noexcept {
    if (!group || !parent) return 1;
    for (int32_t i = 0, n = prg_list_size(group->intf_lptr); i < n; ++i) {
        EtsT_Tree_Element *row = rtr_browser_router_intf_elem_create(rtr_list_at<RtrT_Browser_Intf>(group->intf_lptr, i), option);
        Ets_Tree_Element_Child_Add(parent, row, position < 0 ? -2 : position + i);
    }
    return 1;
}

EtsT_Tree_Element *rtr_browser_device_elem_create(RtrT_Browser_Device *device, int32_t option, RtrT_Ma_File_State *ma) noexcept {
    if (!device) return nullptr;
    const char *icon = option == 0 ? rtr_browser_node_icon(device) : nullptr;
    EtsT_Tree_Element *elem = Ets_Tree_Element_Create(device->hostname, icon, icon, device, nullptr, 0);
    if (!elem) return nullptr;
    Ets_Tree_Element_Child_Add(elem, Ets_Tree_Element_Create(kHeading, "ace_heading", "ace_heading", device, nullptr, kRowOption),
                               -2);
    for (void *child : rtr_list_of<void>(device->child_lptr)) {
        if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER)
            rtr_browser_intf_group_elem_create(static_cast<RtrT_Browser_Intf_Group *>(child), option, -2, elem);
        else rtr_browser_switch_intf_elem_create(static_cast<RtrT_Browser_Intf *>(child), option, -2, elem, ma);
    }
    return elem;
}

EtsT_Tree_Element *rtr_browser_elem_create(RtrT_Browser *browser, int32_t option, RtrT_Ma_File_State *ma) noexcept {
    EtsT_Tree_Element *root = Ets_Tree_Element_Create("browser", nullptr, nullptr, browser, nullptr, 0);
    if (!root || !browser) return root;
    for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(browser->device_lptr))
        Ets_Tree_Element_Child_Add(root, rtr_browser_device_elem_create(device, option, ma), -2);
    return root;
}

/* ---- views ---------------------------------------------------------------------------------------------- */

void rtr_browser_intf_insert(RtrT_Browser *view, RtrT_Browser_Intf *intf, EtsT_Tree_Element *root, RtrT_Ma_File_State *ma,
                             int32_t filter, int32_t option) noexcept {
    FIN("rtr_browser_intf_insert (rtr_browser_ptr, rtr_browser_intf_ptr, root, ma_file_state_ptr, filter_options, option)");
    if (!view || !intf || !intf->intf_grp_ptr || !intf->intf_grp_ptr->router_ptr) return;
    RtrT_Browser_Intf_Group *src_group = intf->intf_grp_ptr;
    RtrT_Browser_Device *src_router = src_group->router_ptr;
    int32_t d_pos = -1;
    RtrT_Browser_Device *router = rtr_browser_device_find(view, src_router, &d_pos);
    if (!router) {
        RtrT_Browser_Device *copy = rtr_browser_router_duplicate(src_router, view, ma, filter);
        if (!copy) return;
        prg_list_insert_sorted(view->device_lptr, copy, rtr_browser_device_hostname_compare);
        Ets_Tree_Element_Child_Add(root, rtr_browser_device_elem_create(copy, option, ma),
                                   rtr_list_index_of(view->device_lptr, copy));
        return;
    }
    EtsT_Tree_Element *router_elem = Ets_Tree_Element_Child_Nth(root, d_pos);
    RtrT_Browser_Intf_Group *group = rtr_browser_router_intf_group_find(router, src_group, nullptr);
    if (!group) {
        RtrT_Browser_Intf_Group *copy = rtr_browser_intf_group_duplicate(src_group, router, ma, filter);
        if (!copy) return;
        prg_list_insert_sorted(router->child_lptr, copy, rtr_browser_intf_group_intf_type_compare);
        rtr_browser_intf_group_elem_create(copy, option, group_row_base(router, rtr_list_index_of(router->child_lptr, copy)),
                                           router_elem);
        return;
    }
    /* An interface the view already shows is not shown twice. */
    if (rtr_browser_intf_group_intf_find(group, intf, nullptr)) return;
    RtrT_Browser_Intf *copy = rtr_browser_router_intf_duplicate(intf, group, ma, filter);
    if (!copy) return;
    prg_list_insert_sorted(group->intf_lptr, copy, rtr_browser_intf_intf_name_compare);
    const int32_t row_index =
        group_row_base(router, rtr_list_index_of(router->child_lptr, group)) + rtr_list_index_of(group->intf_lptr, copy);
    Ets_Tree_Element_Child_Add(router_elem, rtr_browser_router_intf_elem_create(copy, option), row_index);
}

void rtr_browser_intf_remove(RtrT_Browser *view, RtrT_Browser_Intf *intf) noexcept {
    FIN("rtr_browser_intf_remove (rtr_browser_ptr, rtr_browser_intf_ptr)");
    if (!view || !intf || !intf->intf_grp_ptr) return;
    EtsT_Tree_Element *parent = intf->tree_elem_ptr ? Ets_Tree_Element_Parent_Get(intf->tree_elem_ptr) : nullptr;
    Ets_Tree_Element_Destroy(intf->tree_elem_ptr);
    intf->tree_elem_ptr = nullptr;
    RtrT_Browser_Intf_Group *group = intf->intf_grp_ptr;
    const int32_t at = rtr_list_index_of(group->intf_lptr, intf);
    if (at >= 0) prg_list_remove(group->intf_lptr, at);
    intf_unlink_from_peers(intf);
    rtr_browser_intf_destroy(intf);
    if (prg_list_size(group->intf_lptr) > 0) return;
    RtrT_Browser_Device *router = group->router_ptr;
    if (!router) return;
    const int32_t g_at = rtr_list_index_of(router->child_lptr, group);
    if (g_at >= 0) prg_list_remove(router->child_lptr, g_at);
    rtr_browser_intf_group_destroy(group);
    if (prg_list_size(router->child_lptr) > 0) return;
    if (parent && Ets_Tree_Element_State_Get(parent) == router) Ets_Tree_Element_Destroy(parent);
    const int32_t d_at = rtr_list_index_of(view->device_lptr, router);
    if (d_at >= 0) prg_list_remove(view->device_lptr, d_at);
    rtr_browser_router_destroy(router);
}
