/* The network build sequence of a run and the network-browser threshold. */
#include "run/rtr_network_build.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_link.h"
#include "ets_dbox.h"
#include "ets_layout.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "import/rtr_run_memory.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_assist_model.h"
#include "network/rtr_network_import_services.h"
#include "network/rtr_network_layout.h"
#include "network/rtr_network_messages.h"
#include "network/rtr_network_tovisi.h"
#include "network/rtr_network_vlan.h"
#include "network/rtr_pvc.h"
#include "network/rtr_topo_assist.h"
#include "prg_pref.h"
#include "run/incremental_links.h"
#include "run/run_core.h"
#include "vos.h"
#include "vos_file.h"

namespace {

VosT_Date rtr_now() noexcept {
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    return now;
}

std::string rtr_name_of(EtsT_Obj_Handle h) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, "name", buf) == 1 ? std::string(buf) : std::string();
}

/* Applies the run's model-assistant files: the CDP-neighbour file first and alone, then the rest. */
void rtr_network_ma_files_apply(RtrT_State *state_ptr) noexcept {
    if (prg_list_size(state_ptr->assist_file_lptr) == 0) return;
    char cdp_name[2048] = "";
    Ets_Project_And_Scenario_Name_Get(cdp_name);
    const size_t used = std::strlen(cdp_name);
    std::snprintf(cdp_name + used, sizeof cdp_name - used, "%.1023s", "-cdp_neighbors");
    if (char *file = rtr_list_find_unlink<char>(
            state_ptr->assist_file_lptr, [&](const char *f) { return std::strcmp(f, cdp_name) == 0; }, true)) {
        /* The run state's list does not own its paths; the one-entry list takes this one over. */
        PrgT_List *alone = prg_list_create();
        prg_list_insert(alone, file, -1);
        rtr_network_ma_links_apply(state_ptr, alone, 0);
        Ets_Ma_Files_Apply(alone, nullptr, nullptr, 0);
        prg_list_destroy(alone, 0);
    }
    if (prg_list_size(state_ptr->assist_file_lptr) > 0) {
        rtr_network_ma_links_apply(state_ptr, state_ptr->assist_file_lptr, 0);
        Ets_Ma_Files_Apply(state_ptr->assist_file_lptr, nullptr, nullptr, 0);
    }
}

/* Whether the link-inference dialog follows the build: not while a script runs or plays. */
bool rtr_link_infer_dialog_follows() noexcept {
    return Ets_Gui_Is_Scripting_Mode() == 0 && Mmi_Gui_Is_Raw_Scripting_Play_Mode() == 0;
}

/* A host object list of the handles of a list of handle copies (the state's existing-object
 * list); the caller destroys it. */
EtsT_Obj_List *rtr_obj_list_of(const PrgT_List *handles) noexcept {
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    for (const EtsT_Obj_Handle *h : rtr_list_of<const EtsT_Obj_Handle>(handles))
        if (h && !Ets_Obj_Invalid(*h)) Ets_Obj_List_Insert(list, *h, -1);
    return list;
}

/* The nodes of the devices imported in this run. A device's key is its host name as the router
 * description keeps it ("." turned into "_"), its node name the configured name with "." turned
 * into "-": the node is looked up under the key itself, then with those characters as dashes. The
 * caller destroys the list. */
EtsT_Obj_List *rtr_network_run_nodes(RtrT_State *state_ptr, EtsT_Obj_Handle model) noexcept {
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    PrgT_List *keys = prg_string_hash_table_keys_get(state_ptr->imported_devices_hptr);
    for (char *key : rtr_list_of<char>(keys)) {
        if (!key) continue;
        EtsT_Obj_Handle node;
        Ets_Topo_Node_Find(&node, model, key);
        if (Ets_Obj_Invalid(node)) {
            for (char *c = key; *c; ++c)
                if (*c == '.' || *c == '_') *c = '-';
            Ets_Topo_Node_Find(&node, model, key);
        }
        if (!Ets_Obj_Invalid(node)) Ets_Obj_List_Insert(nodes, node, -1);
    }
    prg_list_destroy(keys, 1);
    return nodes;
}

/* The devices this run imported come back from the held summary; the time it takes is logged. */
void rtr_network_summary_restore() noexcept {
    const VosT_Date start = rtr_now();
    Rtr_Summary_Temp_Hold_Set();
    Rtr_Summary_From_Hold_Retrive();
    rtr_network_timing_log(RTR_MSG_NODE_IMPORT_TIME, RTR_MSG_NODE_IMPORT_LABEL, rtr_now() - start);
}

/* The subnet the run builds in (the imported network, or the top of an incremental run's model)
 * and the count of nodes that decides whether the network browser opens. */
EtsT_Obj_Handle rtr_network_of_run(EtsT_Obj_Handle model, EtsT_Obj_Handle top, int32_t &node_count) noexcept {
    EtsT_Obj_Handle network = top;
    if (!RtrE_Incremental_Import) {
        Ets_Topo_Child_Get(&network, top, ETSC_OBJTYPE_SUBNET, 0);
        node_count = Ets_Topo_Child_Count_Get(network, ETSC_OBJTYPE_NODE);
    } else {
        /* The nodes of the whole model stand for the network in an incremental run. */
        node_count = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE);
    }
    return network;
}

/* The full mesh of PVCs between the run's devices, with their attributes. */
void rtr_network_full_mesh_pvcs_create(RtrT_State *state_ptr) noexcept {
    /* The host knows the run's devices by their nodes' names. */
    PrgT_String_Hash_Table *by_node = rtr_state_devices_by_node_name_create(state_ptr);
    EtsT_Obj_List *pvcs =
        Dci_PVC_Infer(by_node ? by_node : state_ptr->imported_devices_hptr, Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
    prg_string_hash_table_free(by_node);
    /* A missing list must not turn the list pass into the whole-model pass. */
    if (pvcs) rtr_attrs_config_pvcs(state_ptr, pvcs);
    Ets_Obj_List_Destroy(pvcs);
}

/* The links between the nodes: over the server's links in an incremental run that keeps them,
 * else inferred from the devices (layer-2 links of the model-assistant files first, PVCs), with
 * the time it takes logged and the run's heap given back afterwards. */
void rtr_network_links_infer(RtrT_State *state_ptr, EtsT_Obj_Handle model) noexcept {
    const VosT_Date start = rtr_now();
    if (RtrE_Incremental_Import && RtrE_Incremental_DCI_over_TOVISI) {
        rtr_state_dci_over_tovisi_link_connect(model);
    } else {
        /* The PVCs of reimported nodes: removed when this run makes them again, else kept. */
        rtr_network_incremental_held_pvcs_settle(state_ptr);
        if (prg_list_size(state_ptr->assist_file_lptr) > 0)
            Ets_Ma_Files_Apply(state_ptr->assist_file_lptr, "link_specifications", Dci_Ma_Link_Apply_Layer2_Only, 0);
        Dci_Link_Infer(RtrE_Full_Mesh_PVC_Create, Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
        if (RtrE_Full_Mesh_PVC_Create) rtr_network_full_mesh_pvcs_create(state_ptr);
        if (PrgT_String_Hash_Table *aggr = Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Get()) {
            prg_string_hash_table_free_proc(aggr, Dci_Link_Infer_Node_Intf_Destroy_Void);
            Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Set(nullptr);
        }
    }
    rtr_network_timing_log(RTR_MSG_SETTING_ATTRS_TIME, nullptr, rtr_now() - start);
    rtr_run_heap_release();
    rtr_run_memory_note("link inference");
}

/* An incremental run's edge objects go into its "Imported Network" subnet when the model has one. */
void rtr_network_imported_subnet_enter(EtsT_Obj_Handle top) noexcept {
    EtsT_Obj_List *subnets = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(top, ETSC_OBJTYPE_SUBNET, subnets);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(subnets); i < n; ++i) {
        EtsT_Obj_Handle s = Ets_Obj_List_Object_Get(nullptr, subnets, i);
        if (Vos_String_Case_Insens_Equal(rtr_name_of(s).c_str(), "Imported Network")) {
            Ets_Nt_Subnet_Current_Set(s);
            break;
        }
    }
    Ets_Obj_List_Destroy(subnets);
}

/* The external-AS nodes of the EBGP peers and the edge LANs the run's options ask for. */
void rtr_network_edge_objects_create(EtsT_Obj_Handle model, EtsT_Obj_Handle top, EtsT_Obj_Handle network) noexcept {
    if (!RtrE_EBGP_Node_Create && !RtrE_Edge_LAN_Create) return;
    const VosT_Date start = rtr_now();
    if (RtrE_Incremental_Import) rtr_network_imported_subnet_enter(top);
    if (RtrE_EBGP_Node_Create) {
        if (RtrE_DCI_Ebgp_Topo_Pref_Type == 0) Dci_Ext_As_Creation();
        else Dci_Ext_As_Core_Topo_Creation(RtrE_DCI_Ebgp_Topo_Pref_Type == 1 ? 1 : 0);
    }
    if (RtrE_Edge_LAN_Create) Dci_Edge_Lan_Creation_All();
    if (RtrE_Incremental_Import) {
        Ets_Nt_Subnet_Current_Set(network);
        rtr_state_remove_unconnected_inferred_devices(model);
    }
    rtr_network_timing_log(RTR_MSG_IMPORT_OPTIONS_TIME, nullptr, rtr_now() - start);
}

/* The nodes' places: an incremental run over the server's links lays out only the new edge
 * objects among the existing ones and returns to the subnet the user was in; any other run lays
 * out the model. */
void rtr_network_lay_out(RtrT_State *state_ptr, EtsT_Obj_Handle model, EtsT_Obj_Handle top, EtsT_Obj_Handle remembered) noexcept {
    if (RtrE_Incremental_Import && RtrE_Incremental_DCI_over_TOVISI) {
        if (RtrE_Edge_LAN_Create || RtrE_EBGP_Node_Create) {
            EtsT_Obj_List *existing = rtr_obj_list_of(state_ptr->existing_obj_lptr);
            tovisi_subnet_layout(model, top, existing);
            Ets_Obj_List_Destroy(existing);
        }
        if (state_ptr->existing_obj_lptr) {
            prg_list_destroy(state_ptr->existing_obj_lptr, 1);
            state_ptr->existing_obj_lptr = nullptr;
        }
        Ets_Nt_Subnet_Current_Set(remembered);
    } else {
        tovisi_Location_Info_Present = 0;
        rtr_check_ma_for_logical_subnet_use(state_ptr->assist_file_lptr);
        rtr_network_build_model_layout(state_ptr->existing_obj_lptr);
    }
}

/* What needs the laid-out model: the model-assistant files that place objects, the VLAN and PVC
 * attributes, and an incremental run's mapping rows of the server's PVCs. */
void rtr_network_after_layout(RtrT_State *state_ptr, EtsT_Obj_Handle model) noexcept {
    rtr_network_build_ma_files_apply_after_layout(state_ptr);
    rtr_core_network_vlan_attrs_set();
    rtr_attrs_config_pvcs(state_ptr, nullptr);
    if (RtrE_Incremental_Import && RtrE_Incremental_DCI_over_TOVISI) {
        /* The server's PVCs end on nodes that this run rebuilt: their mapping rows come back
         * from the PVCs' names. */
        EtsT_Obj_List *run_nodes = rtr_network_run_nodes(state_ptr, model);
        rtr_network_dci_over_tovisi_l2_map_configure(run_nodes);
        Ets_Obj_List_Destroy(run_nodes);
    }
}

} // namespace

void rtr_network_ma_links_apply(RtrT_State *state_ptr, PrgT_List *file_lptr, int32_t relayout) noexcept {
    if (prg_list_size(file_lptr) == 0) return;
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    PrgT_List *descs = prg_list_create(), *names = prg_list_create();
    RtrtopoT_Topology *topo = rtr_network_model_topo_build(model, descs, names);
    RtrT_Topo_Assist_Context context{topo, state_ptr ? state_ptr->assist_file_lptr : nullptr, 1, state_ptr};
    for (const char *file : rtr_list_of<const char>(file_lptr)) {
        RtrT_Ma_File_State *ma = file ? Rtr_Ma_File_State_Read(file, nullptr) : nullptr;
        if (!ma) continue;
        try {
            for (int32_t l = 0, nl = Rtr_Ma_File_State_Link_Count_Get(ma); l < nl; ++l) {
                DciT_Ma_Link *spec = Rtr_Ma_File_State_Link_Nth_Get(ma, l);
                const std::string src = rtr_network_ma_spec_host(topo, model, Dci_Ma_Link_Src_Hostname_Get(spec));
                const std::string dst = rtr_network_ma_spec_host(topo, model, Dci_Ma_Link_Dst_Hostname_Get(spec));
                Dci_Ma_Link_Src_Hostname_Set(spec, src.c_str());
                Dci_Ma_Link_Dst_Hostname_Set(spec, dst.c_str());
            }
        } catch (...) {}
        rtr_network_build_assist_apply_for_routers(&context, ma, relayout);
        Rtr_Ma_File_State_Destroy(ma);
    }
    rtr_IP_topo_destroy(topo);
    for (RtrT_Router_Desc *d : rtr_list_of<RtrT_Router_Desc>(descs)) Rtr_Description_Destroy(d);
    prg_list_destroy(descs, 0);
    prg_list_destroy(names, 1);
}

extern "C" void Rtr_Network_Show_Network_Browser(int num_nodes) noexcept {
    FIN("Rtr_Network_Show_Network_Browser (num_nodes)");
    int32_t threshold = -1;
    prg_env_attr_value_get(2, "show_network_browser_threshold", &threshold);
    if (threshold != -1 && num_nodes > threshold) Ets_Command_Builtin_Exec("nt_network_browser_show");
}

void rtr_network_from_state_build(RtrT_State *state_ptr) noexcept {
    FIN("rtr_network_from_state_build (state_ptr)");
    if (!state_ptr) return;
    EtsT_Obj_Handle model, top, remembered = Ets_Obj_Invalid_Get(nullptr);
    Ets_Model_Current_Get(&model, 0);
    if (RtrE_Incremental_Import) Ets_Nt_Subnet_Current_Get(&remembered, model);
    rtr_network_summary_restore();

    Ets_Topo_Top_Get(&top, model);
    Dci_Object_Creation_Attributes_Set(top, "DCI Import", "DCI.Configuration");
    int32_t node_count = 0;
    EtsT_Obj_Handle network = rtr_network_of_run(model, top, node_count);
    rtr_network_links_infer(state_ptr, model);

    Ets_Nt_Subnet_Current_Set(network);
    Ets_Nt_Subnet_Grid_Properties_Set(network, ETSC_GRID_PROPERTY_EXTENT, ETSC_GRID_EXTENT_IMPORT_DEFAULT);
    if (RtrE_Tunnel_Cloud_Create) {
        Dci_Post_Op_Tunnel_Clouds_Create(Dci_Link_Infer_Current_Graph_Get(), Dci_Link_Infer_Current_Graph_ID_Get());
        Dci_Tunnel_Cloud_Attrs_Set();
    }
    rtr_network_ma_files_apply(state_ptr);
    rtr_network_edge_objects_create(model, top, network);

    // The inference's tables serve the passes above and the dialog; without the dialog they go
    // before the layout and the passes below, which a large network's memory peaks in otherwise.
    if (!rtr_link_infer_dialog_follows()) Dci_Link_Infer_Mem_Cleanup();

    Rtr_Network_Show_Network_Browser(node_count);
    rtr_network_lay_out(state_ptr, model, top, remembered);
    Ets_Nt_Subnet_Grid_Properties_Set(network, ETSC_GRID_PROPERTY_SPAN, ETSC_GRID_SPAN_SET);
    rtr_network_after_layout(state_ptr, model);

    EtsT_Obj_Handle focus = Dci_Get_Nonempty_Subnet_To_Focus(top);
    if (!Ets_Obj_Invalid(focus)) Ets_Nt_Subnet_Current_Set(focus);
    Dci_Utilitity_set_view_coords(top);
}

void rtr_network_model_construct(RtrT_State *state_ptr, void (*post_build)(RtrT_State *)) noexcept {
    FIN("rtr_network_model_construct (state_ptr)");
    rtr_network_from_state_build(state_ptr);
    if (post_build) post_build(state_ptr);
    if (RtrT_Summary *summary = Rtr_Summary_Access()) summary->end_time = rtr_now();
    if (rtr_link_infer_dialog_follows()) dci_link_infer_ia_dbox_launch();
    Dci_Link_Infer_Mem_Cleanup();
    rtr_network_import_complete_callback(state_ptr);
}
