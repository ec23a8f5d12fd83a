// The least of the network construction that an import run needs: the CDP neighbour table
// pointers, the table of existing devices, one node per imported device (named by its host name,
// of the node model of its device type) and the end of the run. Links, PVCs, clouds,
// model-assistant files and subnets are built by the network construction proper, which
// replaces this file. Every definition is weak, so the network construction's own definition of
// a name takes its place without editing this file.
#include <cstdio>
#include <cstring>

#include "core/rtr_device.h"
#include "ets_topo.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_state_filters.h"
#include "import/rtr_summary.h"
#include "network/rtr_network_import.h"
#include "network/rtr_network_run_services.h"
#include "vos.h"
#include "vos_file.h"
#include "dci_import.h"

namespace {

PrgT_String_Hash_Table *rtr_cdp_neighbors_hptr = nullptr;
PrgT_String_Hash_Table *rtr_cdp_serial_numbers_hptr = nullptr;

// The node model of a device type.
const char *rtr_network_node_model_of(int32_t device_type) noexcept {
    switch (device_type) {
    case RTRC_DEVICE_ROUTER: return "router";
    case RTRC_DEVICE_SWITCH: return "switch";
    case RTRC_DEVICE_ROUTER_SWITCH: return "router_switch";
    case RTRC_DEVICE_FIREWALL:
    case RTRC_DEVICE_FIREWALL_SWITCH: return "firewall";
    default: return "node";
    }
}

}  // namespace

__attribute__((weak)) PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Access(void) noexcept { return rtr_cdp_neighbors_hptr; }

__attribute__((weak)) void Rtr_CDP_Neighbors_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept { rtr_cdp_neighbors_hptr = table; }

__attribute__((weak)) void Rtr_CDP_Neighbors_Hash_Table_Destroy(PrgT_String_Hash_Table *table) noexcept {
    prg_string_hash_table_free_proc(table, prg_mem_free);
}

__attribute__((weak)) PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(void) noexcept {
    return rtr_cdp_serial_numbers_hptr;
}

__attribute__((weak)) void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept {
    rtr_cdp_serial_numbers_hptr = table;
}

__attribute__((weak)) EtsT_Obj_Handle Rtr_Network_Import_Device(EtsT_Nt_Import_Model * /*imp_model_ptr*/,
                                                                RtrT_Device *device_ptr,
                                                                PrgT_String_Hash_Table *existing_hptr) noexcept {
    FIN("Rtr_Network_Import_Device (imp_model_ptr, device_ptr, existing_hptr)");
    // The least form builds the node straight into the current model.
    EtsT_Obj_Handle import_model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
    const char *hostname = device_ptr ? Rtr_Device_Hostname_Get(device_ptr) : nullptr;
    if (hostname && *hostname) {
        auto *existing = static_cast<EtsT_Obj_Handle *>(prg_string_hash_table_item_get(existing_hptr, hostname));
        if (existing && !Ets_Obj_Invalid(*existing)) {
            node = *existing;
        } else {
            EtsT_Obj_Handle top = Ets_Topo_Top_Get(nullptr, import_model);
            Ets_Topo_Node_Create(&node, top, hostname, rtr_network_node_model_of(device_ptr->device_type));
        }
        if (RtrE_Backup_Files && RtrE_Incremental_Merge) {
            char folder[1024] = "";
            if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_CFG_BACKUP) == 1) {
                PrgT_List *listing = prg_dir_contents(folder);
                Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device_ptr, folder, listing, 1);
                prg_list_destroy(listing, 1);
            }
        }
    }
    return node;
}

__attribute__((weak)) void rtr_ma_cache_create(PrgT_List * /*file_lptr*/) noexcept {}

__attribute__((weak)) void *rtr_ma_cache_get(void) noexcept { return nullptr; }

__attribute__((weak)) void rtr_ma_cache_destroy(void) noexcept {}

__attribute__((weak)) int32_t Rtr_Ma_File_State_Rtr_Switch_Count_Get(void * /*ma_state*/) noexcept { return 0; }

__attribute__((weak)) DciT_Ma_Rtr_Switch *Rtr_Ma_File_State_Rtr_Switch_Nth_Get(void * /*ma_state*/, int32_t /*index*/) noexcept {
    return nullptr;
}

__attribute__((weak)) PrgT_String_Hash_Table *rtr_network_incremental_create_hash() noexcept {
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    int32_t count = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE);
    if (count <= 0) return nullptr;
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(count, 80);
    for (int32_t i = 0; i < count; ++i) {
        EtsT_Obj_Handle node = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_NODE, i);
        char name[1024] = "";
        if (!Ets_Obj_Attr_Get(node, "name", name)) continue;
        auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
        if (!copy) continue;
        *copy = node;
        void *old = nullptr;
        prg_string_hash_table_item_insert(table, name, copy, &old);
        prg_mem_free(old);
    }
    return table;
}

__attribute__((weak)) void rtr_network_model_construct(RtrT_State *state_ptr) noexcept {
    FIN("rtr_network_model_construct (state_ptr)");
    if (state_ptr) {
        prg_list_destroy(state_ptr->existing_obj_lptr, 1);
        state_ptr->existing_obj_lptr = nullptr;
    }
    if (RtrT_Summary *summary = Rtr_Summary_Access()) {
        VosT_Date now = 0;
        Vos_Date_Current_Get(&now);
        summary->end_time = now;
    }
    rtr_network_import_complete_callback(state_ptr);
}
