/* The PVC attribute writer: for each PVC link one row in the PVC mapping table of each end
 * interface ("IP Routing Parameters [0]" -> "Interface Information" or "Aggregate Interfaces",
 * possibly a "Subinterface Information" row -> "Layer 2 Mappings.Frame Relay PVC Mapping" or
 * "Layer 2 Mappings.ATM PVC Mapping"), the removal of those rows, and the pass over a list of
 * PVCs or over the whole model. */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "dci_link.h"
#include "ets_topo.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state.h"
#include "network/rtr_pvc.h"
#include "vos.h"

namespace {

constexpr const char kFrPath[] = "Layer 2 Mappings.Frame Relay PVC Mapping";
constexpr const char kAtmPath[] = "Layer 2 Mappings.ATM PVC Mapping";

/* Longest interface name taken from a PVC name. */
constexpr size_t kIntfNameMax = 255;

std::string rtr_text_attr(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

std::string rtr_model_of(EtsT_Obj_Handle pvc_h) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Symbol_Get(pvc_h, "model", buf) == 1 ? std::string(buf) : std::string();
}

/* An end of a PVC uses the ATM table when the link is "atm_spvx", or "atm_fr_pvc" with the two
 * role flags equal. */
bool rtr_pvc_end_is_atm(const std::string &model, int is_src, int is_atm_src) {
    return model == "atm_spvx" || (model == "atm_fr_pvc" && is_src == is_atm_src);
}

/* The first node of the PVC's association `assoc` (3 source, 4 destination). */
EtsT_Obj_Handle rtr_pvc_end_node(EtsT_Obj_Handle pvc_h, int32_t assoc) {
    EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
    PrgT_List *list = prg_list_create();
    Ets_Topo_Assoc_List_Get(pvc_h, assoc, ETSC_OBJTYPE_NODE, list);
    if (auto *head = static_cast<EtsT_Obj_Handle *>(prg_list_remove(list, -2))) {
        node = *head;
        prg_mem_free(head);
    }
    prg_list_destroy(list, 1);
    return node;
}

/* One end of a PVC: the tables fetched on the way to its interface row, released in reverse. */
struct PvcEnd {
    EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
    std::string node_name;
    std::string intf;      /* the interface name cut from the PVC name */
    std::string port_name; /* the name the port-type lookup uses */
    const char *table_name = "Interface Information";
    EtsT_Obj_Handle ip_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle row0_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle table_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle parent_row_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle subs_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle row_h = Ets_Obj_Invalid_Get(nullptr);
    EtsT_Obj_Handle map_h = Ets_Obj_Invalid_Get(nullptr);
    std::string address;

    PvcEnd() = default;
    PvcEnd(const PvcEnd &) = delete;
    PvcEnd &operator=(const PvcEnd &) = delete;
    ~PvcEnd() {
        rtr_attrs_safe_Ets_Obj_Destroy(map_h);
        rtr_attrs_safe_Ets_Obj_Destroy(subs_h);
        rtr_attrs_safe_Ets_Obj_Destroy(table_h);
        rtr_attrs_safe_Ets_Obj_Destroy(ip_h);
    }

    /* Finds the interface row (a subinterface row below its parent first); false when none. */
    bool find_row() {
        if (Ets_Obj_Attr_Get(node, "IP Routing Parameters", &ip_h) != 1 || Ets_Obj_Invalid(ip_h)) return false;
        Ets_Topo_Child_Get(&row0_h, ip_h, ETSC_OBJTYPE_ROW, 0);
        table_name = rtr_attrs_intf_is_ima(intf.c_str()) ? "Aggregate Interfaces" : "Interface Information";
        if (Ets_Obj_Attr_Get(row0_h, table_name, &table_h) != 1) return false;
        if (!rtr_attrs_intf_is_physical(intf.c_str())) {
            char parent[kIntfNameMax + 1];
            rtr_attrs_parent_intf_name_get(intf.c_str(), parent, sizeof parent);
            Ets_Topo_Child_Get(&parent_row_h, table_h, ETSC_OBJTYPE_ROW, rtr_attrs_intf_name_match_row_num_get(table_h, parent));
            if (!Ets_Obj_Invalid(parent_row_h) && Ets_Obj_Attr_Get(parent_row_h, "Subinterface Information", &subs_h) == 1) {
                Ets_Topo_Child_Get(&row_h, subs_h, ETSC_OBJTYPE_ROW, rtr_attrs_intf_name_match_row_num_get(subs_h, intf.c_str()));
                if (!Ets_Obj_Invalid(row_h)) {
                    port_name = parent;
                } else {
                    rtr_attrs_safe_Ets_Obj_Destroy(subs_h);
                    subs_h = Ets_Obj_Invalid_Get(nullptr);
                }
            }
        }
        if (Ets_Obj_Invalid(row_h)) {
            Ets_Topo_Child_Get(&row_h, table_h, ETSC_OBJTYPE_ROW, rtr_attrs_intf_name_match_row_num_get(table_h, intf.c_str()));
            port_name = intf;
        }
        if (Ets_Obj_Invalid(row_h)) return false;
        address = rtr_text_attr(row_h, "Address");
        return true;
    }

    /* Writes the fetched tables back, innermost first. */
    void write_back() {
        if (!Ets_Obj_Invalid(subs_h)) rtr_row(parent_row_h).table("Subinterface Information", subs_h);
        rtr_row(row0_h).table(table_name, table_h);
        rtr_row(node).table("IP Routing Parameters", ip_h);
    }
};

/* The interface name of one side of a PVC name: the side less its first `skip` characters, at
 * most kIntfNameMax characters; empty when the side is shorter than what it skips. */
std::string rtr_pvc_side_intf(const std::string &side, size_t skip) {
    if (skip >= side.size()) return std::string();
    return side.substr(skip, kIntfNameMax);
}

/* An address text names a usable far address. */
bool rtr_pvc_address_usable(const std::string &text) {
    if (text == "No IP Address" || text.find("Unnumbered") != std::string::npos) return false;
    RtrT_Address address;
    return Rtr_Address_Parse(text.c_str(), nullptr, &address) != 0;
}

/* The PVC mapping entry of an end: key "<node name>\t<interface row Name>". */
const RtrT_Interface_Layer2_PVC_Mapping_Entry *rtr_pvc_entry_of(EtsT_Obj_Handle intf_row_h, EtsT_Obj_Handle router_h) {
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    if (!table) return nullptr;
    std::string key = rtr_text_attr(router_h, "name") + '\t' + rtr_text_attr(intf_row_h, "Name");
    return static_cast<const RtrT_Interface_Layer2_PVC_Mapping_Entry *>(prg_string_hash_table_item_get(table, key.c_str()));
}

/* The mapped address record of the entry whose value equals the far address text, or NULL. */
const RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *
rtr_pvc_entry_address_find(const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry, const char *far_text) {
    const uint32_t far = Rtr_Address_String_To_Value(far_text);
    for (const RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *a :
         rtr_list_of<const RtrT_Interface_Layer2_PVC_Mapping_Entry_Address>(entry->address_lptr)) {
        if (a && a->address_ptr && *a->address_ptr == far) return a;
    }
    return nullptr;
}

/* A mapping row taken out of the far end of a PVC that is removed because its other end is
 * imported again: what the far end's configuration said of the address reached through it. */
struct KeptRow {
    std::string address;
    int32_t broadcast = 0;
};

/* The rows kept until the whole-model pass, by "<far node>\t<far interface>\n<node>\t<interface>".
 * When link inference makes the PVC between the same two interfaces again, the far end, whose
 * configuration this run did not read, gets its row back under the new PVC's name; a row whose
 * PVC is not made again goes with it. */
std::unordered_map<std::string, KeptRow> &rtr_pvc_kept_rows() {
    static std::unordered_map<std::string, KeptRow> rows;
    return rows;
}

std::string rtr_pvc_kept_key(const PvcEnd &end, const PvcEnd &other) {
    return end.node_name + '\t' + end.intf + '\n' + other.node_name + '\t' + other.intf;
}

/* The row of `end`'s table that names the PVC; false when there is none. */
bool rtr_pvc_row_read(const PvcEnd &end, const std::string &pvc_name, const char *field, KeptRow *out) {
    int32_t n = 0;
    Ets_Obj_Attr_Get(end.map_h, "count", &n);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle row;
        if (Ets_Obj_Invalid(Ets_Topo_Child_Get(&row, end.map_h, ETSC_OBJTYPE_ROW, i))) continue;
        if (rtr_text_attr(row, field) != pvc_name) continue;
        char bcast[ETSC_ATTR_TEXT_MAX + 1] = "";
        out->address = rtr_text_attr(row, "IP Address");
        out->broadcast = Ets_Obj_Attr_Symbol_Get(row, "Broadcast", bcast) == 1 && std::strcmp(bcast, "Enabled") == 0 ? 1 : 0;
        return true;
    }
    return false;
}

/* Keeps the row of `end`'s table that names the PVC, before it is removed. */
void rtr_pvc_far_row_keep(const PvcEnd &end, const PvcEnd &other, const std::string &pvc_name, const char *field) {
    KeptRow kept;
    if (!rtr_pvc_row_read(end, pvc_name, field, &kept)) return;
    try {
        rtr_pvc_kept_rows()[rtr_pvc_kept_key(end, other)] = std::move(kept);
    } catch (...) {
        // Out of memory: the row is not put back.
    }
}

/* Puts back the kept row of `end` under the PVC's name; false when there is none. */
bool rtr_pvc_far_row_restore(const PvcEnd &end, const PvcEnd &other, EtsT_Obj_Handle pvc_h, int is_src, int is_atm_src) {
    auto &rows = rtr_pvc_kept_rows();
    if (rows.empty()) return false;
    auto hit = rows.find(rtr_pvc_kept_key(end, other));
    if (hit == rows.end()) return false;
    rtr_attrs_config_pvc_on_interface(end.map_h, end.row_h, pvc_h, hit->second.address.c_str(), is_src, is_atm_src,
                                      hit->second.broadcast);
    rows.erase(hit);
    return true;
}

/* The two ends of a PVC: their nodes (associations 3 and 4) and the interface names its name
 * gives ("a : ia <-> b : ib"); false when the name is not of that form. */
bool rtr_pvc_ends_read(EtsT_Obj_Handle pvc_h, const std::string &pvc_name, PvcEnd &a, PvcEnd &b) {
    a.node = rtr_pvc_end_node(pvc_h, 3);
    b.node = rtr_pvc_end_node(pvc_h, 4);
    a.node_name = rtr_text_attr(a.node, "name");
    b.node_name = rtr_text_attr(b.node, "name");
    std::string work = pvc_name;
    for (char &c : work)
        if (c == '_') c = '.';
    const size_t sep = work.find(" <-> ");
    if (sep == std::string::npos) return false;
    /* Each side skips its node name and three separator characters; an interface name is cut by
     * its own side's length, never read past it. */
    a.intf = rtr_pvc_side_intf(work.substr(0, sep), a.node_name.size() + 3);
    b.intf = rtr_pvc_side_intf(work.substr(sep + 5), b.node_name.size() + 3);
    return true;
}

/* Finds both ends' interface rows and their PVC mapping tables; false when a row is missing. */
bool rtr_pvc_ends_tables(EtsT_Obj_Handle pvc_h, PvcEnd &a, PvcEnd &b, int *is_atm_src) {
    if (!a.find_row()) return false;
    *is_atm_src = dci_ma_node_port_type_from_name_get(a.node, a.port_name.c_str()) == 0 ? 1 : 0;
    a.map_h = rtr_attrs_pvc_compound_handle_get(pvc_h, a.row_h, a.intf.c_str(), *is_atm_src);
    if (!b.find_row()) return false;
    b.map_h = rtr_attrs_pvc_compound_handle_get(pvc_h, b.row_h, b.intf.c_str(), *is_atm_src ? 0 : 1);
    return true;
}

/* The ends of a PVC that still have their interface rows, with their PVC mapping tables: a node
 * imported again may have lost the interface while the far end still lists the PVC. The ATM
 * role of end A is read from its interface name (the PVC's name gives it even without a row). */
void rtr_pvc_present_ends_tables(EtsT_Obj_Handle pvc_h, PvcEnd &a, PvcEnd &b, int *is_atm_src, bool *a_found, bool *b_found) {
    *a_found = a.find_row();
    *b_found = b.find_row();
    const std::string &a_port = *a_found ? a.port_name : a.intf;
    *is_atm_src = dci_ma_node_port_type_from_name_get(a.node, a_port.c_str()) == 0 ? 1 : 0;
    if (*a_found) a.map_h = rtr_attrs_pvc_compound_handle_get(pvc_h, a.row_h, a.intf.c_str(), *is_atm_src);
    if (*b_found) b.map_h = rtr_attrs_pvc_compound_handle_get(pvc_h, b.row_h, b.intf.c_str(), *is_atm_src ? 0 : 1);
}

/* A PVC of a node that an incremental run reads again, held until the run knows which devices
 * it read: the node's name and the row its interface had for the PVC. */
struct HeldPvc {
    EtsT_Obj_Handle link;
    std::string node;
    bool has_row = false;
    KeptRow row;
};

std::vector<HeldPvc> &rtr_pvc_held() {
    static std::vector<HeldPvc> held;
    return held;
}

/* The PVCs an incremental run keeps as they were (by name): the passes that write PVC rows and
 * contracts leave them alone. */
std::unordered_set<std::string> &rtr_pvc_kept_whole() {
    static std::unordered_set<std::string> names;
    return names;
}

bool rtr_pvc_is_kept_whole(EtsT_Obj_Handle pvc_h) {
    auto &names = rtr_pvc_kept_whole();
    return !names.empty() && names.count(rtr_text_attr(pvc_h, "name")) > 0;
}

/* Removes one PVC link of a reimported node, its rows first when an import made it. */
void rtr_pvc_uninstall(RtrT_State *state_ptr, EtsT_Obj_Handle link, const char *hname) {
    char source[ETSC_ATTR_TEXT_MAX + 1] = "", data[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(link, "creation source", source);
    Ets_Obj_Attr_Get(link, "creation data", data);
    if (std::strcmp(source, "DCI Import") == 0) {
        if (std::strcmp(data, "DCI.Inferred") == 0) rtr_attrs_config_pvc(state_ptr, link, 1, 0, 1, hname);
        else if (std::strcmp(data, "DCI.Configuration") == 0) rtr_attrs_config_pvc(state_ptr, link, 1, 0, 0, hname);
    }
    Ets_Obj_Uninstall(link);
}

/* The value of the part "KEY:VALUE" of an alias text ("IP:10.20.0.2;IFName:Serial0/0.1;DLCI:201");
 * empty when the text has none. */
std::string rtr_pvc_alias_part(const std::string &aliases, const char *key) {
    const std::string wanted = std::string(key) + ':';
    size_t at = 0;
    while (at <= aliases.size()) {
        const size_t end = std::min(aliases.find(';', at), aliases.size());
        if (aliases.compare(at, wanted.size(), wanted) == 0) return aliases.substr(at + wanted.size(), end - at - wanted.size());
        at = end + 1;
    }
    return std::string();
}

/* Whether the interface of a pre-parse state has a PVC of `dlci` (-1: any DLCI does not count) or
 * one mapping `far`. ATM circuits carry no number in the records: an ATM interface carries the
 * circuit when a PVC of it maps `far`, or when it has PVCs and its own subnet holds `far` (a
 * point-to-point subinterface, whose PVC maps no address). */
bool rtr_pvc_intf_carries(const RtrT_Preparser_State_Intf *intf, int32_t dlci, uint32_t far) {
    RtrT_Interface_Layer2_Mappings *l2 = intf ? intf->layer2_ptr : nullptr;
    if (!l2) return false;
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) == RTRC_LAYER2_ENCAP_ATM) {
        if (far == 0 || prg_list_size(l2->list_lptr) == 0) return false;
        for (const RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc :
             rtr_list_of<const RtrT_Interface_Layer2_Mappings_ATM_PVC>(l2->list_lptr))
            if (pvc && pvc->address == far) return true;
        const PrgT_Ip_Address own = intf->primary_address;
        return own.value != 0 && own.mask != 0 && own.value != far && (own.value & own.mask) == (far & own.mask);
    }
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != RTRC_LAYER2_ENCAP_FRAME_RELAY) return false;
    for (const RtrT_Interface_Layer2_Mappings_FR_PVC *pvc :
         rtr_list_of<const RtrT_Interface_Layer2_Mappings_FR_PVC>(l2->list_lptr))
        if (pvc && ((dlci >= 0 && pvc->dlci == dlci) || (far != 0 && pvc->address == far))) return true;
    return false;
}

/* Where the reimported end `own` of a PVC whose far end this run did not read carries its
 * circuit now: its interface when the new configuration still has PVCs there; else the one
 * frame-relay or ATM interface of the new configuration that carries it (rtr_pvc_intf_carries:
 * the DLCI the end had, or the far end's address; its subinterface renamed); empty when none
 * does, or several do. */
std::string rtr_pvc_carrier(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, const PvcEnd &own, bool own_is_a) {
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    if (table && Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, own.node_name.c_str(), own.intf.c_str())) return own.intf;
    RtrT_Preparser_State *pre =
        state_ptr ? Rtr_State_Device_By_Key_Access(state_ptr, rtr_state_device_key_of_node(state_ptr, own.node_name.c_str()))
                  : nullptr;
    if (!pre || !pre->intf_hptr) return std::string();
    const std::string own_aliases =
        rtr_text_attr(pvc_h, own_is_a ? "Source Node Interface Aliases" : "Destination Node Interface Aliases");
    const std::string far_aliases =
        rtr_text_attr(pvc_h, own_is_a ? "Destination Node Interface Aliases" : "Source Node Interface Aliases");
    int32_t dlci = -1;
    if (const std::string d = rtr_pvc_alias_part(own_aliases, "DLCI"); !d.empty()) dlci = std::atoi(d.c_str());
    const std::string far_ip = rtr_pvc_alias_part(far_aliases, "IP");
    const uint32_t far = rtr_pvc_address_usable(far_ip) ? Rtr_Address_String_To_Value(far_ip.c_str()) : 0;
    if (dlci < 0 && far == 0) return std::string();
    std::string found;
    int32_t carriers = 0;
    PrgT_List *intfs = prg_string_hash_table_items_get(pre->intf_hptr);
    for (const RtrT_Preparser_State_Intf *intf : rtr_list_of<const RtrT_Preparser_State_Intf>(intfs)) {
        if (!intf || !intf->name || !rtr_pvc_intf_carries(intf, dlci, far)) continue;
        if (++carriers == 1) found = intf->name;
    }
    prg_list_destroy(intfs, 0);
    return carriers == 1 ? found : std::string();
}

/* Whether the run makes the PVC again, or the PVC goes: its far end was read in this run too
 * (the run makes it, or not, from both files); its own end, read again, mapped the far end (the
 * mapping end of a configured PVC: its new maps make the PVC again, or leave it out); or the new
 * configuration no longer carries the circuit (`carrier` empty). Otherwise nothing this run read
 * makes it, and it stays: a PVC the far end's maps made, or one of the full mesh, which joins the
 * run's own devices only. */
bool rtr_pvc_remade_by_run(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, const PvcEnd &far, bool own_is_a,
                           const std::string &carrier) {
    const char *far_key = rtr_state_device_key_of_node(state_ptr, far.node_name.c_str());
    if (state_ptr && Rtr_State_Device_By_Key_Access(state_ptr, far_key)) return true;
    if (own_is_a && rtr_text_attr(pvc_h, "creation data") == "DCI.Configuration") return true;
    return carrier.empty();
}

/* A PVC made again between the far end and the interface `carrier` its own end carries the
 * circuit on now: a link of the same kind and direction, named and ported after the new
 * interface, with the old one's markers, transmitters, contract and aliases (the own end's
 * interface name replaced). The old link is left to the caller; invalid when none is made. */
EtsT_Obj_Handle rtr_pvc_move(EtsT_Obj_Handle old_h, const PvcEnd &a, const PvcEnd &b, bool own_is_a, const std::string &carrier) {
    const std::string ia = own_is_a ? carrier : a.intf, ib = own_is_a ? b.intf : carrier;
    const std::string name = a.node_name + " : " + ia + " <-> " + b.node_name + " : " + ib;
    EtsT_Obj_Handle link = Ets_Obj_Invalid_Get(nullptr);
    Ets_Topo_Link_Create(&link, a.node, ia.c_str(), b.node, ib.c_str(), name.c_str(), 0);
    if (Ets_Obj_Invalid(link)) return link;
    rtr_row made(link);
    for (const char *attr : {"creation source", "creation data", "transmitter a", "transmitter b"})
        if (Ets_Obj_Attr_Exists(old_h, attr) == 1) made.text(attr, rtr_text_attr(old_h, attr).c_str());
    char model[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Symbol_Get(old_h, "model", model) == 1) made.symbol("model", model);
    const std::string old_intf = own_is_a ? a.intf : b.intf;
    for (const char *attr : {"Source Node Interface Aliases", "Destination Node Interface Aliases"}) {
        std::string aliases = rtr_text_attr(old_h, attr);
        const bool own_side = (std::strcmp(attr, "Source Node Interface Aliases") == 0) == own_is_a;
        const std::string from = "IFName:" + old_intf;
        if (const size_t at = aliases.find(from); own_side && at != std::string::npos)
            aliases.replace(at, from.size(), "IFName:" + carrier);
        made.text(attr, aliases.c_str());
    }
    for (const char *compound : {"Contract Parameters", "Traffic Contract"}) {
        EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
        if (Ets_Obj_Attr_Exists(old_h, compound) == 1 && Ets_Obj_Attr_Get(old_h, compound, &table) == 1)
            made.table(compound, table);
        rtr_attrs_safe_Ets_Obj_Destroy(table);
    }
    return link;
}

/* The row of `end`'s table that names `from`, renamed `to` (the far end of a PVC made again
 * under another name keeps its row). */
void rtr_pvc_row_rename(const PvcEnd &end, const char *field, const std::string &from, const std::string &to) {
    int32_t n = 0;
    Ets_Obj_Attr_Get(end.map_h, "count", &n);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle row;
        if (Ets_Obj_Invalid(Ets_Topo_Child_Get(&row, end.map_h, ETSC_OBJTYPE_ROW, i))) continue;
        if (rtr_text_attr(row, field) == from) rtr_row(row).text(field, to.c_str());
    }
}

/* Takes a PVC that is removed out of the mapping tables of its ends: the table of the end on
 * the node `hname` is emptied, the far end loses the PVC's row (kept, with the PVC's contract,
 * for a PVC made again). An end whose interface row is gone (its node was imported again
 * without the interface) is passed over; the other end's row goes all the same. True when both
 * ends had their rows. */
bool rtr_pvc_rows_remove(EtsT_Obj_Handle pvc_h, const std::string &pvc_name, PvcEnd &a, PvcEnd &b, const char *hname) {
    int is_atm_src = 0;
    bool a_found = false, b_found = false;
    rtr_pvc_present_ends_tables(pvc_h, a, b, &is_atm_src, &a_found, &b_found);
    const std::string model = rtr_model_of(pvc_h);
    struct {
        PvcEnd *end;
        int is_src;
        bool found;
    } ends[] = {{&a, 1, a_found}, {&b, 0, b_found}};
    for (auto &[end, is_src, found] : ends) {
        if (!found) continue;
        if (hname && end->node_name == hname) {
            rtr_attrs_rows_reset(end->map_h);
        } else {
            const PvcEnd &other = end == &a ? b : a;
            rtr_pvc_far_row_keep(*end, other, pvc_name,
                                 rtr_pvc_end_is_atm(model, is_src, is_atm_src) ? "ATM PVC Name" : "Frame Relay PVC Name");
            /* Its contract and aliases too, for a PVC made again while this end has no parse. */
            rtr_pvc_far_contract_keep(pvc_h, end->node_name.c_str(), end->intf.c_str(), other.node_name.c_str(),
                                      other.intf.c_str(), is_src);
            int32_t n = 0;
            Ets_Obj_Attr_Get(end->map_h, "count", &n);
            rtr_attrs_check_pvc_mapping_on_interface(end->map_h, n, pvc_name.c_str(), model.c_str(), is_atm_src, is_src);
        }
        rtr_row(end->row_h).table(rtr_pvc_end_is_atm(model, is_src, is_atm_src) ? kAtmPath : kFrPath, end->map_h);
        end->write_back();
    }
    return a_found && b_found;
}

} // namespace

int rtr_pvc_model_is_pvc(const char *model) noexcept {
    return model &&
           (std::strcmp(model, "fr_pvc") == 0 || std::strcmp(model, "atm_spvx") == 0 || std::strcmp(model, "atm_fr_pvc") == 0);
}

int rtr_attrs_intf_is_physical(const char *intf_name) noexcept { return intf_name && std::strchr(intf_name, '.') ? 0 : 1; }

void rtr_attrs_parent_intf_name_get(const char *intf_name, char *parent_intf_name, size_t size) noexcept {
    if (!parent_intf_name || size == 0) return;
    parent_intf_name[0] = '\0';
    if (!intf_name) return;
    const char *dot = std::strrchr(intf_name, '.');
    size_t len = dot ? static_cast<size_t>(dot - intf_name) : std::strlen(intf_name);
    if (len >= size) len = size - 1;
    std::memcpy(parent_intf_name, intf_name, len);
    parent_intf_name[len] = '\0';
}

int rtr_attrs_intf_is_ima(const char *intf_name) noexcept {
    return intf_name && (std::strstr(intf_name, "ima") || std::strstr(intf_name, "IMA")) ? 1 : 0;
}

EtsT_Obj_Handle rtr_attrs_pvc_compound_handle_get(EtsT_Obj_Handle pvc_h, EtsT_Obj_Handle intf_row_h, const char *,
                                                  int is_atm_src) noexcept {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    const std::string model = rtr_model_of(pvc_h);
    const bool atm = model == "atm_spvx" || (model == "atm_fr_pvc" && is_atm_src == 1);
    Ets_Obj_Attr_Get(intf_row_h, atm ? kAtmPath : kFrPath, &table);
    return table;
}

void rtr_attrs_config_pvc_on_interface(EtsT_Obj_Handle pvc_mapping_comp_h, EtsT_Obj_Handle intf_row_h, EtsT_Obj_Handle pvc_h,
                                       const char *dest_ip_address_str, int is_src, int is_atm_src, int32_t broadcast) noexcept {
    FIN("rtr_attrs_config_pvc_on_interface (pvc_mapping_comp_h, intf_row_h, pvc_h, dest, is_src, is_atm_src, bcast)");
    /* A row of "ATM PVC Mapping" or "Frame Relay PVC Mapping". */
    rtr_row row(rtr_attrs_row_append(pvc_mapping_comp_h));
    const std::string model = rtr_model_of(pvc_h);
    const std::string name = rtr_text_attr(pvc_h, "name");
    const char *address = dest_ip_address_str ? dest_ip_address_str : "Any";
    if (rtr_pvc_end_is_atm(model, is_src, is_atm_src)) {
        row.text("ATM PVC Name", name.c_str()).text("IP Address", address);
        rtr_row(intf_row_h).table(kAtmPath, pvc_mapping_comp_h);
    } else {
        row.text("Frame Relay PVC Name", name.c_str()).text("IP Address", address);
        if (broadcast) row.symbol("Broadcast", "Enabled");
        rtr_row(intf_row_h).table(kFrPath, pvc_mapping_comp_h);
    }
}

void rtr_attrs_config_pvc_on_interface_if_valid(EtsT_Obj_Handle pvc_mapping_comp_h, EtsT_Obj_Handle intf_row_h,
                                                EtsT_Obj_Handle router_h, EtsT_Obj_Handle pvc_h, const char *dest_ip_address_str,
                                                int is_src, int is_atm_src) noexcept {
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry = rtr_pvc_entry_of(intf_row_h, router_h);
    if (!entry) return;
    if (prg_list_size(entry->address_lptr) > 0) {
        if (const auto *a = rtr_pvc_entry_address_find(entry, dest_ip_address_str))
            rtr_attrs_config_pvc_on_interface(pvc_mapping_comp_h, intf_row_h, pvc_h, dest_ip_address_str, is_src, is_atm_src,
                                              a->broadcast);
        return;
    }
    if (entry->pvc_count == 1)
        rtr_attrs_config_pvc_on_interface(pvc_mapping_comp_h, intf_row_h, pvc_h, "Any", is_src, is_atm_src, 0);
    else if (entry->pvc_count > 1)
        rtr_attrs_config_pvc_on_interface(pvc_mapping_comp_h, intf_row_h, pvc_h, dest_ip_address_str, is_src, is_atm_src, 0);
}

int32_t rtr_attrs_config_pvc_broadcast_flag_get(EtsT_Obj_Handle intf_row_h, EtsT_Obj_Handle router_h,
                                                const char *dest_ip_address_str) noexcept {
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry = rtr_pvc_entry_of(intf_row_h, router_h);
    if (!entry) return 0;
    const auto *a = rtr_pvc_entry_address_find(entry, dest_ip_address_str);
    return a ? a->broadcast : 0;
}

void rtr_attrs_check_pvc_mapping_on_interface(EtsT_Obj_Handle pvc_mapping_comp_h, int32_t pvc_mapping_count,
                                              const char *pvc_name_buf, const char *model, int is_atm_src, int is_src) noexcept {
    const char *field = rtr_pvc_end_is_atm(model ? model : "", is_src, is_atm_src) ? "ATM PVC Name" : "Frame Relay PVC Name";
    for (int32_t i = 0; i < pvc_mapping_count; ++i) {
        EtsT_Obj_Handle row;
        if (Ets_Obj_Invalid(Ets_Topo_Child_Get(&row, pvc_mapping_comp_h, ETSC_OBJTYPE_ROW, i))) continue;
        if (rtr_text_attr(row, field) == (pvc_name_buf ? pvc_name_buf : "")) {
            Ets_Topo_Child_Delete(pvc_mapping_comp_h, i);
            return;
        }
    }
}

void rtr_attrs_config_pvc(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, int uninstall, int whole_network, int check,
                          const char *hname) noexcept {
    FIN("rtr_attrs_config_pvc (state_ptr, pvc_h, uninstall, whole_network, check, hname)");
    if (Ets_Obj_Invalid(pvc_h)) return;
    const std::string source = rtr_text_attr(pvc_h, "creation source");
    const std::string data = rtr_text_attr(pvc_h, "creation data");
    if (check && !(source == "DCI Import" && (data == "DCI.Inferred" || data == "DCI.Post Inferred"))) return;
    const std::string pvc_name = rtr_text_attr(pvc_h, "name");

    PvcEnd a, b;
    int is_atm_src = 0;
    if (!rtr_pvc_ends_read(pvc_h, pvc_name, a, b)) return;
    if (uninstall) {
        if (rtr_pvc_rows_remove(pvc_h, pvc_name, a, b, hname))
            rtr_attrs_config_pvc_contract_parameters(state_ptr, pvc_h, a.node_name.c_str(), a.intf.c_str(), b.node_name.c_str(),
                                                     b.intf.c_str(), b.address.c_str());
        return;
    }
    if (!rtr_pvc_ends_tables(pvc_h, a, b, &is_atm_src)) return;

    const std::string model = rtr_model_of(pvc_h);
    /* The run's tables know a device by its key, which spells a host name's dots unlike its node. */
    const char *a_key = rtr_state_device_key_of_node(state_ptr, a.node_name.c_str());
    const char *b_key = rtr_state_device_key_of_node(state_ptr, b.node_name.c_str());
    if (!whole_network) {
        PrgT_String_Hash_Table *imported = state_ptr ? state_ptr->imported_devices_hptr : nullptr;
        if (imported) {
            if (!Rtr_State_Device_By_Key_Access(state_ptr, a_key)) {
                int32_t n = 0;
                Ets_Obj_Attr_Get(a.map_h, "count", &n);
                rtr_attrs_check_pvc_mapping_on_interface(a.map_h, n, pvc_name.c_str(), model.c_str(), is_atm_src, 1);
            }
            if (!Rtr_State_Device_By_Key_Access(state_ptr, b_key)) {
                int32_t n = 0;
                Ets_Obj_Attr_Get(b.map_h, "count", &n);
                rtr_attrs_check_pvc_mapping_on_interface(b.map_h, n, pvc_name.c_str(), model.c_str(), is_atm_src, 0);
            }
        }
        const char *far_b = rtr_pvc_address_usable(b.address) ? b.address.c_str() : "Any";
        rtr_attrs_config_pvc_on_interface(a.map_h, a.row_h, pvc_h, far_b, 1, is_atm_src,
                                          rtr_attrs_config_pvc_broadcast_flag_get(a.row_h, a.node, b.address.c_str()));
        const char *far_a = rtr_pvc_address_usable(a.address) ? a.address.c_str() : "Any";
        rtr_attrs_config_pvc_on_interface(b.map_h, b.row_h, pvc_h, far_a, 0, is_atm_src,
                                          rtr_attrs_config_pvc_broadcast_flag_get(b.row_h, b.node, a.address.c_str()));
    } else if (const bool a_new = Rtr_State_Device_By_Key_Access(state_ptr, a_key) != nullptr,
               b_new = Rtr_State_Device_By_Key_Access(state_ptr, b_key) != nullptr;
               a_new || b_new) {
        /* The rows of a PVC with an end imported in this run, at both ends, as the mapping table
         * allows; an end this run did not import that had a row before its PVC was made again
         * gets that row back instead. */
        if (a_new || !rtr_pvc_far_row_restore(a, b, pvc_h, 1, is_atm_src))
            rtr_attrs_config_pvc_on_interface_if_valid(a.map_h, a.row_h, a.node, pvc_h, b.address.c_str(), 1, is_atm_src);
        if (b_new || !rtr_pvc_far_row_restore(b, a, pvc_h, 0, is_atm_src))
            rtr_attrs_config_pvc_on_interface_if_valid(b.map_h, b.row_h, b.node, pvc_h, a.address.c_str(), 0, is_atm_src);
    }
    a.write_back();
    b.write_back();
    rtr_attrs_config_pvc_contract_parameters(state_ptr, pvc_h, a.node_name.c_str(), a.intf.c_str(), b.node_name.c_str(),
                                             b.intf.c_str(), b.address.c_str());
}

extern "C" void rtr_attrs_config_pvcs(RtrT_State *state_ptr, EtsT_Obj_List *pvc_hlptr) noexcept {
    FIN("rtr_attrs_config_pvcs (state_ptr, pvc_hlptr)");
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    auto configure = [&](EtsT_Obj_Handle link) {
        if (rtr_pvc_model_is_pvc(rtr_model_of(link).c_str()) && !rtr_pvc_is_kept_whole(link))
            rtr_attrs_config_pvc(state_ptr, link, 0, pvc_hlptr ? 0 : 1, 1, nullptr);
    };
    if (pvc_hlptr) {
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(pvc_hlptr); i < n; ++i)
            configure(Ets_Obj_List_Object_Get(nullptr, pvc_hlptr, i));
    } else {
        /* The model's links by position: no list of every link is built (writing PVC mappings
         * adds and removes no link). */
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle link;
            Ets_Topo_Object_Get(&link, model, ETSC_OBJTYPE_LINK, i);
            configure(link);
        }
    }
    /* Rows and contracts kept for PVCs that were not made again belong to no link. */
    if (!pvc_hlptr) {
        rtr_pvc_kept_rows().clear();
        rtr_pvc_kept_whole().clear();
        rtr_pvc_far_contracts_clear();
    }
    if (PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access()) {
        Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(table);
        Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
    }
}

void rtr_network_incremental_device_connected_pvcs_hold(RtrT_State *state_ptr, EtsT_Obj_Handle obj_h) noexcept {
    FIN("rtr_network_incremental_device_connected_pvcs_hold (state_ptr, obj_h)");
    const std::string name = rtr_text_attr(obj_h, "name");
    for (int32_t assoc : {3, 4}) {
        PrgT_List *links = prg_list_create();
        Ets_Topo_Assoc_List_Get(obj_h, assoc, ETSC_OBJTYPE_LINK, links);
        for (EtsT_Obj_Handle *link : rtr_list_of<EtsT_Obj_Handle>(links)) {
            if (!link || !rtr_pvc_model_is_pvc(rtr_model_of(*link).c_str())) continue;
            HeldPvc held{*link, name, false, {}};
            /* The row the node's interface has for the PVC, before the node is rebuilt. */
            const std::string pvc_name = rtr_text_attr(*link, "name");
            PvcEnd a, b;
            int is_atm_src = 0;
            if (rtr_pvc_ends_read(*link, pvc_name, a, b) && rtr_pvc_ends_tables(*link, a, b, &is_atm_src)) {
                const bool own_is_a = a.node_name == name;
                const PvcEnd &own = own_is_a ? a : b;
                const char *field = rtr_pvc_end_is_atm(rtr_model_of(*link), own_is_a ? 1 : 0, is_atm_src)
                                        ? "ATM PVC Name"
                                        : "Frame Relay PVC Name";
                held.has_row = (own_is_a || b.node_name == name) && rtr_pvc_row_read(own, pvc_name, field, &held.row);
            }
            try {
                rtr_pvc_held().push_back(std::move(held));
            } catch (...) {
                rtr_pvc_uninstall(state_ptr, *link, name.c_str()); // out of memory: removed at once
            }
        }
        prg_list_destroy(links, 1);
    }
}

void rtr_network_incremental_held_pvcs_settle(RtrT_State *state_ptr) noexcept {
    FIN("rtr_network_incremental_held_pvcs_settle (state_ptr)");
    std::vector<HeldPvc> held;
    held.swap(rtr_pvc_held());
    std::unordered_set<std::string> removed;
    for (const HeldPvc &h : held) {
        const std::string pvc_name = rtr_text_attr(h.link, "name");
        /* A PVC both of whose ends were read again is held twice and removed once. */
        if (removed.count(pvc_name) || rtr_pvc_kept_whole().count(pvc_name)) continue;
        PvcEnd a, b;
        int is_atm_src = 0;
        const bool ends = rtr_pvc_ends_read(h.link, pvc_name, a, b);
        PvcEnd *own = !ends ? nullptr : a.node_name == h.node ? &a : b.node_name == h.node ? &b : nullptr;
        const bool own_is_a = own == &a;
        const std::string carrier = own ? rtr_pvc_carrier(state_ptr, h.link, *own, own_is_a) : std::string();
        if (!own || rtr_pvc_remade_by_run(state_ptr, h.link, own_is_a ? b : a, own_is_a, carrier)) {
            try {
                removed.insert(pvc_name);
            } catch (...) {
                // Out of memory: a second hold of the PVC finds it uninstalled and does nothing.
            }
            rtr_pvc_uninstall(state_ptr, h.link, h.node.c_str());
            continue;
        }
        /* Nothing this run read makes the PVC again: it stays with its far end's row, contract
         * and aliases, and the rebuilt end gets its row back, with the broadcast its new maps
         * give. A circuit its end carries on another (renamed) interface now moves there. */
        EtsT_Obj_Handle link = h.link;
        std::string name = pvc_name;
        if (carrier != own->intf) {
            link = rtr_pvc_move(h.link, a, b, own_is_a, carrier);
            if (Ets_Obj_Invalid(link)) {
                rtr_pvc_uninstall(state_ptr, h.link, h.node.c_str());
                continue;
            }
            name = rtr_text_attr(link, "name");
        }
        try {
            removed.insert(pvc_name);
            rtr_pvc_kept_whole().insert(name);
        } catch (...) {
            continue;
        }
        PvcEnd na, nb;
        if (!rtr_pvc_ends_read(link, name, na, nb) || !rtr_pvc_ends_tables(link, na, nb, &is_atm_src)) {
            if (!Ets_Obj_Equal(link, h.link)) Ets_Obj_Uninstall(h.link);
            continue;
        }
        PvcEnd &now_own = own_is_a ? na : nb;
        PvcEnd &now_far = own_is_a ? nb : na;
        const int is_src = own_is_a ? 1 : 0;
        const std::string model = rtr_model_of(link);
        if (!Ets_Obj_Equal(link, h.link)) {
            /* The transmitter of the moved end: the port of its interface's row, as link
             * inference names it ("node.pt_<row>_0"; the interface itself off that table). */
            const int32_t row = std::strcmp(now_own.table_name, "Interface Information") == 0
                                    ? rtr_attrs_intf_name_match_row_num_get(now_own.table_h, now_own.port_name.c_str())
                                    : -1;
            const std::string tx = now_own.node_name + '.' + (row >= 0 ? "pt_" + std::to_string(row) + "_0" : now_own.intf);
            rtr_row(link).text(own_is_a ? "transmitter a" : "transmitter b", tx.c_str());
            const bool far_atm = rtr_pvc_end_is_atm(model, is_src ? 0 : 1, is_atm_src);
            rtr_pvc_row_rename(now_far, far_atm ? "ATM PVC Name" : "Frame Relay PVC Name", pvc_name, name);
            rtr_row(now_far.row_h).table(far_atm ? kAtmPath : kFrPath, now_far.map_h);
            Ets_Obj_Uninstall(h.link);
        }
        /* The rebuilt end's row: the far address with its broadcast flag when the new
         * configuration maps it (as a full import writes it), else the row it had. A PVC an end
         * maps addresses on is a configured one. */
        const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry = rtr_pvc_entry_of(now_own.row_h, now_own.node);
        const RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *mapped =
            entry && rtr_pvc_address_usable(now_far.address) ? rtr_pvc_entry_address_find(entry, now_far.address.c_str())
                                                             : nullptr;
        if (mapped)
            rtr_attrs_config_pvc_on_interface(now_own.map_h, now_own.row_h, link, now_far.address.c_str(), is_src, is_atm_src,
                                              mapped->broadcast);
        else if (h.has_row)
            rtr_attrs_config_pvc_on_interface(now_own.map_h, now_own.row_h, link, h.row.address.c_str(), is_src, is_atm_src, 0);
        if (entry && prg_list_size(entry->address_lptr) > 0) rtr_row(link).text("creation data", "DCI.Configuration");
        now_own.write_back();
        now_far.write_back();
    }
}
