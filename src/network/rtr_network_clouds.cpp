/* Cloud collapsing and subnet clean-up at the end of the VLAN pass: clouds gathered by kind into
 * new subnets placed in the deepest subnet that holds them all, then every childless subnet
 * deleted. Each cloud is moved once; the links stay attached to the nodes they join. */
#include "network/rtr_network_clouds.h"

#include <cstring>
#include <string>
#include <vector>

#include "attrs/attrs_node.h"
#include "attrs/attrs_row.h"
#include "core/rtr_pool.h"
#include "dci_link.h"
#include "ets_install.h"
#include "ets_layout.h"
#include "ets_topo.h"
#include "prg.h"
#include "prg_color.h"
#include "vos.h"

namespace {

/* The hierarchical name of the subnet holding the node: its parent's, "" for the top object.
 * Taken from the parent itself rather than cut from the node's name, so that node names with
 * dots in them place the node right. */
std::string holder_name(EtsT_Obj_Handle node) {
    EtsT_Obj_Handle parent = Ets_Obj_Invalid_Get(nullptr);
    Ets_Obj_Parent_Get(&parent, node);
    if (Ets_Obj_Invalid(parent)) return {};
    char *h = Ets_Obj_Hname_Get(parent, 1);
    std::string name = h && std::strcmp(h, "top") != 0 ? h : "";
    prg_mem_free(h);
    return name;
}

std::vector<std::string> levels(const char *name) {
    std::vector<std::string> out;
    if (!name || !*name) return out;
    std::string cur;
    for (const char *p = name; *p; ++p) {
        if (*p == '.') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    out.push_back(cur);
    return out;
}

void collect(RtrT_Post_Op_Vlan_Cloud_Info *&info, const char *icon, EtsT_Obj_Handle node) {
    if (!info) info = rtr_core_cloud_info_create(icon);
    rtr_core_add_cloud_to_list(info, node);
}

void collapse_and_destroy(EtsT_Obj_Handle model, RtrT_Post_Op_Vlan_Cloud_Info *&info, const char *name) {
    if (!info) return;
    rtr_core_collapse_clouds(model, info, name);
    rtr_core_cloud_info_destroy(info);
    info = nullptr;
}

} // namespace

RtrT_Post_Op_Vlan_Cloud_Info *rtr_core_cloud_info_create(const char *icon_name) noexcept {
    auto *info = static_cast<RtrT_Post_Op_Vlan_Cloud_Info *>(prg_mem_alloc(sizeof(RtrT_Post_Op_Vlan_Cloud_Info)));
    if (!info) return nullptr;
    info->clouds = Ets_Obj_List_Create();
    info->common_subnet_name = nullptr;
    info->icon_name = prg_string_copy(icon_name ? icon_name : "");
    return rtr_create_done(info, rtr_core_cloud_info_destroy, info->clouds, info->icon_name);
}

void rtr_core_cloud_info_destroy(RtrT_Post_Op_Vlan_Cloud_Info *info) noexcept {
    if (!info) return;
    prg_mem_free(info->common_subnet_name);
    prg_mem_free(info->icon_name);
    Ets_Obj_List_Destroy(info->clouds);
    prg_mem_free(info);
}

char *rtr_core_common_subnet_get(char *sname1, char *sname2) noexcept {
    std::string common;
    try {
        const std::vector<std::string> a = levels(sname1), b = levels(sname2);
        for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
            if (i) common += '.';
            common += a[i];
        }
    } catch (...) {
        common.clear();
    }
    prg_mem_free(sname1);
    prg_mem_free(sname2);
    return prg_string_copy(common.c_str());
}

void rtr_core_set_common_subnet_name(EtsT_Obj_Handle node, RtrT_Post_Op_Vlan_Cloud_Info *info) noexcept {
    try {
        char *holder = prg_string_copy(holder_name(node).c_str());
        info->common_subnet_name =
            info->common_subnet_name ? rtr_core_common_subnet_get(holder, info->common_subnet_name) : holder;
    } catch (...) {}
}

void rtr_core_add_cloud_to_list(RtrT_Post_Op_Vlan_Cloud_Info *info, EtsT_Obj_Handle node) noexcept {
    if (!info) return;
    rtr_core_set_common_subnet_name(node, info);
    Ets_Obj_List_Insert(info->clouds, node, -1);
}

void rtr_core_collapse_clouds(EtsT_Obj_Handle model, RtrT_Post_Op_Vlan_Cloud_Info *info, const char *name) noexcept {
    FIN("rtr_core_collapse_clouds (model_handle, cloud_info_ptr, name)");
    if (!info || Ets_Obj_List_Count_Get(info->clouds) <= 1) return;
    EtsT_Obj_Handle parent = Ets_Obj_Invalid_Get(nullptr);
    Ets_Topo_Top_Get(&parent, model);
    /* Hierarchical names are taken below the top object. */
    if (info->common_subnet_name && *info->common_subnet_name) Ets_Obj_From_Hname_Get(&parent, parent, info->common_subnet_name);
    if (Ets_Obj_Invalid(parent)) return;
    EtsT_Obj_List *children = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(parent, ETSC_OBJTYPE_NODE, children);
    EtsT_Obj_Handle cloud_subnet = Ets_Obj_Invalid_Get(nullptr);
    Ets_Topo_Subnet_Create(&cloud_subnet, parent, name);
    if (Ets_Obj_Invalid(cloud_subnet)) {
        Ets_Obj_List_Destroy(children);
        return;
    }
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(info->clouds); i < n; ++i)
        Ets_Obj_Reinstall(Ets_Obj_List_Object_Get(nullptr, info->clouds, i), cloud_subnet);
    rtr_row(cloud_subnet)
        .text("name", name)
        .text("icon name", info->icon_name)
        .text("creation data", "DCI.Inferred.Clouds")
        .text("creation source", "DCI.Import")
        .integer_always("outline color", prg_color_from_string("#C0C0C0"));
    EtsT_Layout_Options options;
    std::memset(&options, 0, sizeof options);
    options.flags = 1 | 2 | 4;
    options.spacing = 50;
    options.margin = 0.1;
    Ets_Layout_Subnet(model, cloud_subnet, &options);
    options.flags &= ~2;
    options.obj_lptr = children;
    Ets_Layout_Subnet(model, parent, &options);
    Ets_Obj_List_Destroy(children);
}

void rtr_core_delete_empty_subnets(EtsT_Obj_Handle subnet) noexcept {
    if (Ets_Obj_Invalid(subnet)) return;
    if (Ets_Topo_Child_Count_Get(subnet, ETSC_OBJTYPE_ANY) == 0) {
        EtsT_Obj_Handle top = Ets_Obj_Invalid_Get(nullptr);
        Ets_Obj_Parent_Get(&top, subnet);
        if (!Ets_Obj_Invalid(top)) Ets_Obj_Delete(subnet); /* the top object stays */
        return;
    }
    /* The child subnets are listed before any is deleted, so no index shifts under the walk. */
    EtsT_Obj_List *subs = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(subnet, ETSC_OBJTYPE_SUBNET, subs);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(subs); i < n; ++i)
        rtr_core_delete_empty_subnets(Ets_Obj_List_Object_Get(nullptr, subs, i));
    Ets_Obj_List_Destroy(subs);
}

void rtr_core_cloud_candidate_test(EtsT_Obj_Handle node, int32_t mode, RtrT_Post_Op_Cloud_Collections *c) noexcept {
    if (!c || (mode != 1 && mode != 2)) return;
    const char *type = rtr_node_machine_type_get(node);
    const bool serial_switch = type && std::strcmp(type, "serial switch") == 0;
    if (mode == 1) {
        const bool cloud = type && std::strcmp(type, "cloud") == 0 &&
                           (dci_ma_node_port_type_check(node, "frame relay", 1) || dci_ma_node_port_type_check(node, "atm", 1));
        if (cloud || serial_switch) collect(c->network, "cloud_2", node);
        return;
    }
    if (dci_ma_node_port_type_check(node, "atm", 1)) collect(c->atm, "atm_cloud", node);
    else if (dci_ma_node_port_type_check(node, "frame relay", 1) || serial_switch) collect(c->serial, "fr_cloud", node);
}

void rtr_core_clouds_collapse(EtsT_Obj_Handle model, int32_t mode, RtrT_Post_Op_Cloud_Collections *c) noexcept {
    FIN("rtr_core_clouds_collapse (model_handle, mode, collections)");
    if (!c || (mode != 1 && mode != 2)) return;
    if (mode == 1) {
        collapse_and_destroy(model, c->network, "Network Cloud");
    } else {
        collapse_and_destroy(model, c->serial, "Serial Cloud");
        collapse_and_destroy(model, c->atm, "ATM Cloud");
    }
    EtsT_Obj_Handle top = Ets_Obj_Invalid_Get(nullptr);
    Ets_Topo_Top_Get(&top, model);
    rtr_core_delete_empty_subnets(top);
}
