/* Links that survive the replacement of a device's node in incremental runs (see
 * rtr_state_inc_links.h). */
#include "run/incremental_links.h"

#include <cstring>
#include <string>
#include <vector>

#include "attrs/attrs_node.h"
#include "attrs/attrs_row.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_gen_link.h"
#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_topo.h"

// Takes links off a device's node before it is replaced and puts them back afterwards, along two
// paths. Links to edge-connectivity peers go into a list held by the caller, which is later
// drained by reinstalling or destroying. Links with readable end names and ports go into this
// shared table, created on first use; storing must come before the connect step, which empties the
// table and resets it to null. Links are uninstalled rather than deleted, because the records keep
// their handles for reconnection. A separate recursive pass deletes what the post-import step
// placed around a node.
PrgT_String_Hash_Table *rtr_state_tovisi_link_info_hptr = nullptr;

namespace {

// Same order as the fields in texts_of: one index k picks both the attribute and the buffer, so
// the two arrays must change together.
constexpr const char *k_link_texts[4] = {"transmitter a", "receiver a", "transmitter b", "receiver b"};
// Stands in for a port name at an end without port tables. The connect step compares against it to
// see which ends leave the port open.
constexpr const char *k_specify = "Specify...";

// An attribute that cannot be read gives an empty string, so callers cannot tell it from one that
// is present but empty.
std::string text_of(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get_Text(h, path, buf, sizeof buf) == 1 ? std::string(buf) : std::string();
}

// Returns a pointer into the record itself, so writing through it changes the record. k must be 0
// to 3.
char *texts_of(RtrT_Inc_Link_Info *info, int k) {
    char *fields[4] = {info->transmitter_a, info->receiver_a, info->transmitter_b, info->receiver_b};
    return fields[k];
}

/* The handles of an association listing, freed with the list. */
struct HandleList {
    // Owned by this object and released in its destructor. A copy would share the pointer and
    // destroy the same list twice, so pass it by reference.
    PrgT_List *list = prg_list_create();
    ~HandleList() { prg_list_destroy(list, 1); }
    int32_t size() const { return prg_list_size(list); }
    EtsT_Obj_Handle at(int32_t i) const {
        auto *h = rtr_list_at<EtsT_Obj_Handle>(list, i);
        // A missing entry becomes the invalid handle, which leaves callers a single test,
        // Ets_Obj_Invalid, for both cases.
        return h ? *h : Ets_Obj_Invalid_Get(nullptr);
    }
};

std::string hname_of(EtsT_Obj_Handle obj) {
    // The name is allocated for the caller, so it is copied and then freed here; a null name
    // becomes an empty string.
    char *h = Ets_Obj_Hname_Get(obj, 1);
    std::string out = h ? h : "";
    prg_mem_free(h);
    return out;
}

/* Replaces an owned text of a link-information record. */
void text_replace(char **field, const std::string &text) {
    // Freeing first is possible because the new text lives in its own std::string, not in the
    // field being replaced.
    prg_mem_free(*field);
    *field = prg_string_copy(text.c_str());
}

} // namespace

RtrT_Inc_Link_Info *rtr_inc_link_info_create(void) noexcept {
    auto *info = static_cast<RtrT_Inc_Link_Info *>(prg_mem_alloc(sizeof(RtrT_Inc_Link_Info)));
    if (!info) return nullptr;
    std::memset(info, 0, sizeof *info);
    // Zeroing leaves the four texts empty, but the handles are set to the invalid value
    // explicitly, so a record filled only in part is recognised by the reinstall step.
    Ets_Obj_Invalid_Get(&info->link);
    Ets_Obj_Invalid_Get(&info->peer);
    return info;
}

// The texts are buffers inside the record, so one free releases it. The link and peer objects are
// left alone.
void rtr_inc_link_info_destroy(RtrT_Inc_Link_Info *info) noexcept { prg_mem_free(info); }

// The caller supplies an existing list. It comes back filled, or destroyed and set to null when it
// holds nothing.
void rtr_inc_node_link_to_ecw_create(PrgT_List **link_lptr, EtsT_Obj_Handle node) noexcept {
    if (!link_lptr || !*link_lptr || Ets_Obj_Invalid(node)) return;
    HandleList links;
    Ets_Topo_Assoc_List_Get(node, 3, 4, links.list);
    const std::string node_name = text_of(node, "name");
    for (int32_t i = 0, n = links.size(); i < n; ++i) {
        const EtsT_Obj_Handle link = links.at(i);
        if (Ets_Obj_Invalid(link)) continue;
        EtsT_Obj_Handle end;
        if (Ets_Obj_Invalid(Ets_Topo_Assoc_Get(&end, link, 3, 11, 0))) continue;
        // Finds the far end by name: end 0 is tried first, and if it bears this node's name, end 1
        // is taken. For a link from "A" to "B" seen from "A", the peer is "B" whichever end it
        // occupies.
        if (text_of(end, "name") == node_name && Ets_Obj_Invalid(Ets_Topo_Assoc_Get(&end, link, 3, 11, 1))) continue;
        if (text_of(end, "creation data").find(".Edge Connectivity") == std::string::npos) continue;
        RtrT_Inc_Link_Info *info = rtr_inc_link_info_create();
        if (!info) return;
        info->link = link;
        info->peer = end;
        // The four texts are saved with the link because the reinstall step writes them back after
        // connecting it to the new node.
        for (int k = 0; k < 4; ++k) prg_string_copy_to_buffer(texts_of(info, k), 256, text_of(link, k_link_texts[k]).c_str());
        prg_list_insert(*link_lptr, info, PRGC_LISTPOS_TAIL);
        Ets_Obj_Uninstall(link);
    }
    if (prg_list_size(*link_lptr) == 0) {
        prg_list_destroy(*link_lptr, 0);
        *link_lptr = nullptr;
    }
}

// Drains the list but does not destroy it; the empty list still has to go to
// rtr_inc_node_link_to_ecw_destroy.
void rtr_inc_node_link_to_ecw_reinstall(PrgT_List *link_lptr, EtsT_Obj_Handle node) noexcept {
    if (!link_lptr || Ets_Obj_Invalid(node)) return;
    while (prg_list_size(link_lptr) > 0) {
        auto *info = static_cast<RtrT_Inc_Link_Info *>(prg_list_remove(link_lptr, PRGC_LISTPOS_HEAD));
        if (!info) continue;
        // A record with an invalid peer or link is freed without reconnecting anything.
        if (!Ets_Obj_Invalid(info->peer) && !Ets_Obj_Invalid(info->link)) {
            Ets_Obj_Install_Connect(info->peer, node, info->link);
            rtr_row link(info->link);
            for (int k = 0; k < 4; ++k) link.text(k_link_texts[k], texts_of(info, k));
        }
        rtr_inc_link_info_destroy(info);
    }
}

// Records still in the list are freed without reinstalling their links. The list itself is then
// destroyed with 0, as its contents are already gone.
void rtr_inc_node_link_to_ecw_destroy(PrgT_List *link_lptr) noexcept {
    if (!link_lptr) return;
    while (prg_list_size(link_lptr) > 0)
        rtr_inc_link_info_destroy(static_cast<RtrT_Inc_Link_Info *>(prg_list_remove(link_lptr, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(link_lptr, 0);
}

bool rtr_state_device_has_ports_or_interfaces(EtsT_Obj_Handle obj) noexcept {
    return !Ets_Obj_Invalid(obj) &&
           (Ets_Obj_Attr_Exists(obj, "IP Routing Parameters") == 1 || Ets_Obj_Attr_Exists(obj, "Switch Port Configuration") == 1);
}

void rtr_state_dci_over_tovisi_link_info_store(EtsT_Obj_Handle node) noexcept {
    if (Ets_Obj_Invalid(node)) return;
    HandleList neighbours;
    if (Ets_Topo_Assoc_List_Get(node, 4, 11, neighbours.list) == 0) return;
    for (int32_t i = 0, n = neighbours.size(); i < n; ++i) {
        const EtsT_Obj_Handle peer = neighbours.at(i);
        if (Ets_Obj_Invalid(peer)) continue;
        EtsT_Obj_List *links = Ets_Obj_List_Create();
        if (!links) return;
        Ets_Topo_Connect_List_Get(node, peer, 4, links);
        for (int32_t k = 0, m = Ets_Obj_List_Count_Get(links); k < m; ++k) {
            const EtsT_Obj_Handle link = Ets_Obj_List_Object_Get(nullptr, links, k);
            if (Ets_Obj_Invalid(link)) continue;
            DciT_Gen_Link_Info *info = Dci_Gen_Link_Info_Get(link);
            // A link lacking an end name or port cannot be keyed or reconnected later, so it is
            // skipped before the uninstall and stays in place.
            if (!info || !info->end0_name || !info->end1_name || !info->end0_port || !info->end1_port) {
                Dci_Gen_Link_Info_Destroy_Void(info);
                continue;
            }
            // Works out which object is end 0, so the hierarchical names replace the right plain
            // names while each port stays with its own end. If end0_name is the peer's name, h0 is
            // the peer's.
            const bool peer_first = text_of(peer, "name") == info->end0_name;
            const std::string h0 = hname_of(peer_first ? peer : node), h1 = hname_of(peer_first ? node : peer);
            text_replace(&info->end0_name, h0);
            text_replace(&info->end1_name, h1);
            info->link = link;
            if (Ets_Obj_Installed(link)) Ets_Obj_Uninstall(link);
            std::string a = h0 + "-" + info->end0_port, b = h1 + "-" + info->end1_port;
            // Orders the ends by name, so the key is the same from either side. If "top.A" orders
            // before "top.B" with -1, ports P1 and P2 give "top.A-P1-top.B-P2" both ways.
            std::string key = prg_string_order(h0.c_str(), h1.c_str()) == -1 ? a + "-" + b : b + "-" + a;
            if (key.size() > 2047) key.resize(2047);
            // Made only once a link is ready to keep, so the pointer stays null when nothing was
            // stored and the connect step returns at once.
            if (!rtr_state_tovisi_link_info_hptr) rtr_state_tovisi_link_info_hptr = prg_string_hash_table_create(100, 2048);
            // A link reached from both its ends is kept once.
            if (rtr_state_tovisi_link_info_hptr && !prg_string_hash_table_item_get(rtr_state_tovisi_link_info_hptr, key.c_str()))
                prg_string_hash_table_item_insert(rtr_state_tovisi_link_info_hptr, key.c_str(), info, nullptr);
            else Dci_Gen_Link_Info_Destroy_Void(info);
        }
        Ets_Obj_List_Destroy(links);
    }
}

void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle model) noexcept {
    if (!rtr_state_tovisi_link_info_hptr) return;
    // The kept names are hierarchical names below the top object, so they are looked up from it.
    EtsT_Obj_Handle top;
    Ets_Topo_Top_Get(&top, model);
    PrgT_List *items = prg_string_hash_table_items_get(rtr_state_tovisi_link_info_hptr);
    for (DciT_Gen_Link_Info *info : rtr_list_of<DciT_Gen_Link_Info>(items)) {
        if (!info) continue;
        EtsT_Obj_Handle a, b;
        // Both ends must be found under their kept names. Otherwise the link is passed over and
        // stays uninstalled.
        if (Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(&a, top, info->end0_name)) ||
            Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(&b, top, info->end1_name)))
            continue;
        char port_a[255], port_b[255];
        prg_string_copy_to_buffer(port_a, sizeof port_a,
                                  rtr_state_device_has_ports_or_interfaces(a) ? info->end0_port : k_specify);
        prg_string_copy_to_buffer(port_b, sizeof port_b,
                                  rtr_state_device_has_ports_or_interfaces(b) ? info->end1_port : k_specify);
        char tx_a[256] = "", rx_a[256] = "", tx_b[256] = "", rx_b[256] = "";
        int32_t index_a = 0, index_b = 0, tech_a = 0, tech_b = 0;
        const bool a_chosen = std::strcmp(port_a, k_specify) == 0, b_chosen = std::strcmp(port_b, k_specify) == 0;
        int32_t ok_a = 0, ok_b = 0;
        // An end whose port the host chooses takes the technology of the other end, asked first.
        if (!a_chosen) {
            ok_a = dci_ma_node_port_unattached_tx_rx_names_and_technology_get(a, port_a, tx_a, rx_a, &index_a, &tech_a);
            // With only end b open, b's query is given a's technology, just obtained above. With
            // both ports named, each end uses its own variable.
            ok_b = dci_ma_node_port_unattached_tx_rx_names_and_technology_get(b, port_b, tx_b, rx_b, &index_b,
                                                                              b_chosen ? &tech_a : &tech_b);
        } else {
            // Reached whenever end a is open, so b is asked first and its technology passed on to
            // a. If b is open too, its query starts from technology 0.
            ok_b = dci_ma_node_port_unattached_tx_rx_names_and_technology_get(b, port_b, tx_b, rx_b, &index_b, &tech_b);
            ok_a = dci_ma_node_port_unattached_tx_rx_names_and_technology_get(a, port_a, tx_a, rx_a, &index_a, &tech_b);
        }
        if (!ok_a || !ok_b) {
            // No port to reconnect it by (the port is gone from the new node, or the host has none
            // to choose): the link goes back between its ends as it was rather than out of the model.
            Ets_Obj_Install_Connect(a, b, info->link);
            continue;
        }
        // The transmitter and receiver names are written only once the connection has succeeded.
        if (Ets_Obj_Install_Connect(a, b, info->link) != 1) continue;
        rtr_row(info->link)
            .text("transmitter a", tx_a)
            .text("receiver a", rx_a)
            .text("transmitter b", tx_b)
            .text("receiver b", rx_b);
    }
    // The list only borrows the records, so it is destroyed with 0; the table owns them and frees
    // them next. Clearing the pointer lets a later store begin a new table.
    prg_list_destroy(items, 0);
    prg_string_hash_table_free_proc(rtr_state_tovisi_link_info_hptr, Dci_Gen_Link_Info_Destroy_Void);
    rtr_state_tovisi_link_info_hptr = nullptr;
}

namespace {

/* Removes the LANs and workstations next to `node` that an import made (creation data "DCI.Post
 * Import", as the edge-LAN step writes it), and the post-import switches and clouds with their
 * own edge LANs; `under_way` holds the nodes whose removal is already in progress. LANs and
 * workstations placed by the user, or by the edge-connectivity wizard, stay: the import cannot
 * make them again. */
void edge_lans_remove(EtsT_Obj_Handle node, std::vector<EtsT_Obj_Handle> &under_way) {
    if (Ets_Obj_Invalid(node)) return;
    HandleList neighbours;
    if (Ets_Topo_Assoc_List_Get(node, 4, 11, neighbours.list) == 0) return;
    // Entered before the neighbours are visited, so a switch linked back to this node skips it
    // instead of recursing forever. The early returns above come before this push, which keeps it
    // paired with the pop at the end.
    under_way.push_back(node);
    for (int32_t i = 0, n = neighbours.size(); i < n; ++i) {
        const EtsT_Obj_Handle peer = neighbours.at(i);
        if (Ets_Obj_Invalid(peer)) continue; // gone with an earlier neighbour
        bool visiting = false;
        for (const EtsT_Obj_Handle &u : under_way) visiting = visiting || Ets_Obj_Equal(u, peer);
        if (visiting) continue;
        const char *type = rtr_node_machine_type_get(peer);
        const std::string machine = type ? type : "";
        char creation[100] = "";
        if (Ets_Obj_Attr_Get_Text(peer, "creation data", creation, sizeof creation) != 1) continue;
        // An exact match, so a neighbour with other or unreadable creation data is kept, whatever
        // its machine type.
        if (std::strcmp(creation, "DCI.Post Import") != 0) continue;
        if (machine == "LAN" || machine == "workstation") {
            Ets_Obj_Delete(peer);
            continue;
        }
        if (machine.find("switch") == std::string::npos && machine.find("cloud") == std::string::npos) continue;
        // The recursion comes before the delete because the peer's own LANs are found through its
        // associations. By then the peer has also left under_way, so the vector holds no deleted
        // object.
        edge_lans_remove(peer, under_way);
        Ets_Obj_Delete(peer);
    }
    under_way.pop_back();
}

} // namespace

void rtr_state_remove_edge_LAN_for_device(EtsT_Obj_Handle node) noexcept {
    // Growing the vector and building strings can throw, which would end the program in a noexcept
    // function. After an exception the pass stops, and objects already deleted stay deleted.
    try {
        std::vector<EtsT_Obj_Handle> under_way;
        edge_lans_remove(node, under_way);
    } catch (...) {}
}
