/* Host link information and port choosing (see dci_gen_link.h). */
#include "dci_gen_link.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "ets_import_model.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

// An attribute that cannot be read and one that holds no text both come back as an empty string,
// so callers cannot tell the two apart.
std::string text_of(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get_Text(h, path, buf, sizeof buf) == 1 ? std::string(buf) : std::string();
}

// The name is lowercased first, so case does not matter. "ethernet" counts anywhere in the name,
// the other words only at its start: "GigabitEthernet0/1" and "ge-0/0/1" give 1, "Serial0/0" gives
// 2, and a name that fits no test gives 0.
int32_t technology_of(const std::string &port) {
    std::string p;
    for (char c : port) p += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&p](const char *s) { return p.rfind(s, 0) == 0; };
    if (p.find("ethernet") != std::string::npos || starts("eth") || starts("ge-") || starts("xe-") || starts("fe-") ||
        starts("et-"))
        return 1;
    if (starts("serial") || starts("se-") || starts("t1-") || starts("e1-")) return 2;
    if (starts("atm") || starts("at-")) return 3;
    if (starts("pos") || starts("so-")) return 4;
    return 0;
}

struct Port {
    std::string name;
    int32_t row; // row of "Interface Information", -1 for a port the node was imported with
};

// Table rows come before the ports the node was made with. A port present in both is listed twice,
// and a search from the front meets the entry with its row number first.
std::vector<Port> ports_of(EtsT_Obj_Handle node) {
    std::vector<Port> out;
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get_Compound(node, "IP Routing Parameters [0].Interface Information", &table) == 1) {
        for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW); i < n; ++i)
            out.push_back({text_of(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i), "Name"), i});
        // The fetched table is released here; the names were already copied into strings.
        Ets_Obj_Destroy(table);
    }
    for (int32_t i = 0, n = Ets_Nt_Node_Port_Count_Get(node); i < n; ++i)
        if (const char *name = Ets_Nt_Node_Port_Name_Get(node, i)) out.push_back({name, -1});
    return out;
}

// Both ends of each link are compared, since the node may be at either one. The port name must
// match exactly, including case.
bool port_in_use(EtsT_Obj_Handle node, const std::string &port) {
    for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(node, 4, ETSC_OBJTYPE_LINK); i < n; ++i) {
        EtsT_Obj_Handle link = Ets_Topo_Assoc_Get(nullptr, node, 4, ETSC_OBJTYPE_LINK, i);
        for (int32_t e = 0; e < 2; ++e) {
            EtsT_Obj_Handle at;
            char p[ETSC_ATTR_TEXT_MAX + 1] = "";
            if (Ets_Topo_Link_End_Get(link, e, &at, p, sizeof p) == 1 && Ets_Obj_Equal(at, node) && port == p) return true;
        }
    }
    return false;
}

// Row 3 of node R1 gives "R1.pt_3_0" and "R1.pr_3_0"; a port without a row gives the same
// "R1.<port>" for both. Either buffer may be null, otherwise it must hold 256 bytes.
void names_set(const std::string &node, const Port &p, char *tx, char *rx) {
    std::string t = node + "." + (p.row >= 0 ? "pt_" + std::to_string(p.row) + "_0" : p.name);
    std::string r = node + "." + (p.row >= 0 ? "pr_" + std::to_string(p.row) + "_0" : p.name);
    if (tx) prg_string_copy_to_buffer(tx, 256, t.c_str());
    if (rx) prg_string_copy_to_buffer(rx, 256, r.c_str());
}

} // namespace

extern "C" {

// Both ends are read before anything is allocated, so a link with an unreadable end returns null
// with nothing to free.
DciT_Gen_Link_Info *Dci_Gen_Link_Info_Get(EtsT_Obj_Handle link) noexcept {
    EtsT_Obj_Handle ends[2];
    char ports[2][ETSC_ATTR_TEXT_MAX + 1] = {"", ""};
    for (int32_t e = 0; e < 2; ++e)
        if (Ets_Topo_Link_End_Get(link, e, &ends[e], ports[e], sizeof ports[e]) != 1) return nullptr;
    auto *info = static_cast<DciT_Gen_Link_Info *>(prg_mem_alloc(sizeof(DciT_Gen_Link_Info)));
    if (!info) return nullptr;
    std::memset(info, 0, sizeof *info);
    info->end0_name = prg_string_copy(text_of(ends[0], "name").c_str());
    info->end1_name = prg_string_copy(text_of(ends[1], "name").c_str());
    info->end0_port = prg_string_copy(ports[0]);
    info->end1_port = prg_string_copy(ports[1]);
    info->link = link;
    return info;
}

// Accepts null. The link handle in the record is left alone: only the texts and the record are
// freed.
void Dci_Gen_Link_Info_Destroy_Void(void *p) noexcept {
    auto *info = static_cast<DciT_Gen_Link_Info *>(p);
    if (!info) return;
    prg_mem_free(info->end0_name);
    prg_mem_free(info->end1_name);
    prg_mem_free(info->end0_port);
    prg_mem_free(info->end1_port);
    prg_mem_free(info);
}

int32_t dci_ma_node_port_unattached_tx_rx_names_and_technology_get(EtsT_Obj_Handle node, const char *port, char *tx, char *rx,
                                                                   int32_t *port_index, int32_t *technology) noexcept {
    try {
        if (Ets_Obj_Invalid(node) || !port) return 0;
        const std::string node_name = text_of(node, "name");
        const bool choose = std::strcmp(port, "Specify...") == 0;
        // *technology is both input and output, so the wanted kind is saved before a match
        // overwrites it.
        const int32_t wanted = technology ? *technology : 0;
        for (const Port &p : ports_of(node)) {
            // With "Specify...", a wanted 2 passes over "GigabitEthernet0/1" and takes the first
            // unused serial port. The link walk comes last, so it runs only for ports that pass
            // the cheaper tests. A port asked for by name is accepted even when a link uses it.
            if (choose ? (p.name.empty() || (wanted && technology_of(p.name) != wanted) || port_in_use(node, p.name))
                       : p.name != port)
                continue;
            names_set(node_name, p, tx, rx);
            if (port_index) *port_index = p.row;
            if (technology) *technology = technology_of(p.name);
            return 1;
        }
        // No port matched, and the caller's outputs are left as they were.
        return 0;
    } catch (...) {
        // An exception leaving a noexcept function would end the process, so it becomes the
        // failure result.
        return 0;
    }
}

} // extern "C"
