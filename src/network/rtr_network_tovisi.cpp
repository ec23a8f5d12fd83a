/* Inventory-server subnets and PVC halves. */
#include "network/rtr_network_tovisi.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_row.h"
#include "attrs/rtr_attrs.h"
#include "dci_link.h"
#include "ets_layout.h"
#include "ets_topo.h"
#include "network/rtr_network_layout.h"
#include "network/rtr_pvc.h"
#include "vos.h"

namespace {

std::string rtr_text_of(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

/* Adds one mapping row to an interface or subinterface row, by path. */
void rtr_tovisi_mapping_add(EtsT_Obj_Handle row, const char *table, const char *name_column, const char *pvc_name,
                            const char *address) {
    char path[160];
    std::snprintf(path, sizeof path, "Layer 2 Mappings.%s.count", table);
    int32_t count = 0;
    Ets_Obj_Attr_Get(row, path, &count);
    rtr_row(row).integer_always(path, count + 1);
    std::snprintf(path, sizeof path, "Layer 2 Mappings.%s[%d].%s", table, count, name_column);
    rtr_row(row).text(path, pvc_name);
    if (address && *address) {
        std::snprintf(path, sizeof path, "Layer 2 Mappings.%s[%d].IP Address", table, count);
        rtr_row(row).text(path, address);
    }
}

} // namespace

void tovisi_subnet_layout(EtsT_Obj_Handle model, EtsT_Obj_Handle parent_hndl, EtsT_Obj_List *obj_lptr) noexcept {
    EtsT_Obj_List *children = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(parent_hndl, ETSC_OBJTYPE_SUBNET, children);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(children); i < n; ++i)
        tovisi_subnet_layout(model, Ets_Obj_List_Object_Get(nullptr, children, i), obj_lptr);
    Ets_Obj_List_Destroy(children);
    EtsT_Layout_Options options = rtr_layout_options_template();
    options.obj_lptr = obj_lptr;
    Ets_Layout_Subnet(model, parent_hndl, &options);
}

void rtr_network_dci_over_tovisi_pvc_name_parse(const char *pvc_name, char *node_name, char *intf_name, char *address,
                                                size_t size) noexcept {
    if (!node_name || !intf_name || !address || size == 0) return;
    node_name[0] = intf_name[0] = address[0] = '\0';
    if (!pvc_name) return;
    const std::string side(pvc_name);
    const size_t slash = side.find('/');
    if (slash == std::string::npos) return;
    const size_t open = side.find('(', slash + 1);
    prg_string_copy_to_buffer(node_name, size, side.substr(0, slash).c_str());
    prg_string_copy_to_buffer(intf_name, size,
                              side.substr(slash + 1, open == std::string::npos ? std::string::npos : open - slash - 1).c_str());
    if (open != std::string::npos) {
        const size_t close = side.find(')', open + 1);
        prg_string_copy_to_buffer(
            address, size, side.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1).c_str());
    }
}

void rtr_network_dci_over_tovisi_half_pvc_attr_set(EtsT_Obj_Handle node_obj_h, const char *pvc_model_str, const char *pvc_name,
                                                   const char *intf_str, const char *address) noexcept {
    FIN("rtr_network_dci_over_tovisi_half_pvc_attr_set (node_obj_h, pvc_model_str, pvc_name, intf_str, address)");
    if (!pvc_model_str || !pvc_name || !intf_str) return;
    std::string intf(intf_str), sub;
    if (const size_t dot = intf.find('.'); dot != std::string::npos) {
        sub = intf;
        intf = intf.substr(0, dot);
    }
    const std::string model(pvc_model_str);
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(node_obj_h, "IP Routing Parameters.Interface Information", &table) != 1) return;
    for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(table, 31); i < n; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, table, 31, i);
        const std::string row_name = rtr_text_of(row, "Name");
        if (row_name != intf) continue;
        if (sub.empty()) {
            const bool atm_end = model == "atm_spvx" || (model == "atm_fr_pvc" && row_name.compare(0, 3, "ATM") == 0);
            const bool interworking = model == "atm_fr_pvc" && atm_end;
            rtr_tovisi_mapping_add(row, atm_end ? "ATM PVC Mapping" : "Frame Relay PVC Mapping",
                                   atm_end && !interworking ? "ATM PVC Name" : "Frame Relay PVC Name", pvc_name, address);
            break;
        }
        EtsT_Obj_Handle subs = Ets_Obj_Invalid_Get(nullptr);
        if (Ets_Obj_Attr_Get(row, "Subinterface Information", &subs) != 1) continue;
        for (int32_t k = 0, m = Ets_Topo_Child_Count_Get(subs, 31); k < m; ++k) {
            EtsT_Obj_Handle srow;
            Ets_Topo_Child_Get(&srow, subs, 31, k);
            if (rtr_text_of(srow, "Name") != sub) continue;
            bool atm_end = model == "atm_spvx";
            if (model == "atm_fr_pvc") atm_end = dci_ma_node_port_type_from_name_get(node_obj_h, row_name.c_str()) == 0;
            const bool interworking = model == "atm_fr_pvc" && atm_end;
            rtr_tovisi_mapping_add(srow, atm_end ? "ATM PVC Mapping" : "Frame Relay PVC Mapping",
                                   atm_end && !interworking ? "ATM PVC Name" : "Frame Relay PVC Name", pvc_name, address);
            break;
        }
        rtr_row(row).table("Subinterface Information", subs);
        rtr_attrs_safe_Ets_Obj_Destroy(subs);
    }
    rtr_row(node_obj_h).table("IP Routing Parameters.Interface Information", table);
    rtr_attrs_safe_Ets_Obj_Destroy(table);
}

void rtr_network_dci_over_tovisi_l2_map_configure(EtsT_Obj_List *node_lptr) noexcept {
    FIN("rtr_network_dci_over_tovisi_l2_map_configure (node_lptr)");
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(node_lptr); i < n; ++i) {
        EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, node_lptr, i);
        std::string node_name = rtr_text_of(node, "name");
        if (Ets_Topo_Assoc_Count_Get(node, 0, 7) + Ets_Topo_Assoc_Count_Get(node, 1, 7) == 0) continue;
        EtsT_Obj_List *links = Ets_Obj_List_Create();
        for (int32_t dir : {0, 1})
            for (int32_t k = 0, m = Ets_Topo_Assoc_Count_Get(node, dir, 7); k < m; ++k)
                Ets_Obj_List_Insert(links, Ets_Topo_Assoc_Get(nullptr, node, dir, 7, k), -1);
        Dci_String_Convert_Dash_To_Dot(node_name.data());
        for (int32_t k = 0, m = Ets_Obj_List_Count_Get(links); k < m; ++k) {
            EtsT_Obj_Handle link = Ets_Obj_List_Object_Get(nullptr, links, k);
            char model[ETSC_ATTR_TEXT_MAX + 1] = "";
            Ets_Obj_Attr_Symbol_Get(link, "model", model);
            if (!rtr_pvc_model_is_pvc(model)) continue;
            const std::string pvc_name = rtr_text_of(link, "name");
            std::string work;
            for (char c : pvc_name)
                if (c != ' ') work += c == '_' ? '.' : c;
            const size_t sep = work.find("<->");
            if (sep == std::string::npos) continue;
            char left_node[256], left_intf[256], left_addr[256], right_node[256], right_intf[256], right_addr[256];
            rtr_network_dci_over_tovisi_pvc_name_parse(work.substr(0, sep).c_str(), left_node, left_intf, left_addr, 256);
            rtr_network_dci_over_tovisi_pvc_name_parse(work.substr(sep + 3).c_str(), right_node, right_intf, right_addr, 256);
            if (node_name == left_node)
                rtr_network_dci_over_tovisi_half_pvc_attr_set(node, model, pvc_name.c_str(), left_intf, right_addr);
            else rtr_network_dci_over_tovisi_half_pvc_attr_set(node, model, pvc_name.c_str(), right_intf, left_addr);
        }
        Ets_Obj_List_Destroy(links);
    }
}
