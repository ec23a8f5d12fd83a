/* Device node creation: the device name, the import object of one device (with its ports,
 * aliases and characteristics), its conversion into the model, backup handling of merge runs,
 * the modified-file test of reimports, the existing-node table and the batch entries. */
#include "run/rtr_network_import.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "configlet/rgc_import_info.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "dci_import.h"
#include "dci_link.h"
#include "edm_device.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_state_filters.h"
#include "network/rtr_import_info.h"
#include "network/rtr_network_node.h"
#include "network/rtr_pvc.h"
#include "vos.h"
#include "vos_file.h"

namespace {

/* Numbers the devices without a hostname for the life of the module. */
int32_t rtr_unknown_device_counter = 0;

constexpr const char kImportedPrefix[] = "Imported Network.";

/* Files a node-status record (severity 2, code 101) for the object name. */
void rtr_node_status_record_add(const char *object_name) noexcept {
    DciT_Mcr_Record_Cfg_File record;
    Dci_Mcr_Record_Cfg_File_Init(&record, object_name, "", -2e100, 0, 2, 101);
    dci_model_assessment_add_record(&record);
}

/* Replaces a recorded file name by its base name. */
template <typename Get, typename Set>
void rtr_source_file_to_base_name(RtrT_Device *device_ptr, Get get, Set set) noexcept {
    const char *file = get(device_ptr);
    if (!file || !*file) return;
    char *base = Dci_Utility_Base_Name_Get(file);
    if (base) set(device_ptr, base);
    prg_mem_free(base);
}

/* The backup folder of imported files, created when missing; false when there is none. */
bool rtr_backup_folder_get(char *folder, size_t size) noexcept {
    folder[0] = '\0';
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_CFG_BACKUP) == 0) {
        int32_t created = 0;
        char *made = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_CFG_BACKUP, &created);
        if (made) prg_string_copy_to_buffer(folder, size, made);
        prg_mem_free(made);
    }
    return folder[0] != '\0';
}

/* Backup handling of one device after its import object was made. */
void rtr_device_backup(RtrT_Device *device_ptr, bool existing, EtsT_Obj_Handle node) noexcept {
    if (!RtrE_Backup_Files) return;
    if (!RtrE_Incremental_Merge) {
        rtr_source_file_to_base_name(device_ptr, Rtr_Device_Source_File_Get, Rtr_Device_Source_File_Set);
        rtr_source_file_to_base_name(device_ptr, Rtr_Device_Second_Source_File_Get, Rtr_Device_Second_Source_File_Set);
        EdmDevice *edm = device_ptr->edm_device_ptr;
        if (device_ptr->device_type == RTRC_DEVICE_ROUTER_SWITCH && edm && edm->get_file_name()) {
            const char *file = edm->get_file_name()->get_str();
            char *base = Dci_Utility_Base_Name_Get(file ? file : "");
            if (base) edm->set_file_name(MtsString(base));
            prg_mem_free(base);
        }
        return;
    }
    char folder[1024] = "";
    if (!rtr_backup_folder_get(folder, sizeof folder)) return;
    if (existing) {
        /* Whether the earlier backup is in the folder is asked of the folder directly rather than
         * of a fresh listing, so a merge does not list the whole folder twice per device. */
        char *recorded = rtr_state_host_import_info_get(node);
        if (recorded) {
            char base[1024] = "";
            char path[1024] = "";
            Vos_File_Base_Name_Get(recorded, base, sizeof base);
            if (base[0] && Dci_Utility_Cfg_File_Full_Path_Name_Get(base, path, DCIC_TFILE_KIND_CFG_BACKUP) == 1)
                Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(recorded);
        }
        prg_mem_free(recorded);
    }
    PrgT_List *listing = prg_dir_contents(folder);
    Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device_ptr, folder, listing, 1);
    prg_list_destroy(listing, 1);
}

} // namespace

char *rtr_network_device_name_make(RtrT_Device *device_ptr) noexcept {
    const char *orig = Rtr_Device_Orig_Hostname_Get(device_ptr);
    if (orig) {
        char *name = prg_string_copy(orig);
        Dci_String_Convert_Dot_To_Dash(name);
        return name;
    }
    char text[64];
    // No blank or line end in the name: a name is a hierarchical-name part, a lookup key and a
    // line of every listing, and "Unknown_Device_0 \n" breaks all three.
    std::snprintf(text, sizeof text, "Unknown_Device_%d", rtr_unknown_device_counter++);
    return prg_string_copy(text);
}

std::string rtr_network_device_node_name(const RtrT_Device *device_ptr) {
    const char *orig = Rtr_Device_Orig_Hostname_Get(device_ptr);
    std::string name = orig ? orig : "";
    Dci_String_Convert_Dot_To_Dash(name.data());
    return name;
}

int32_t rtr_network_incr_src_to_date(EtsT_Obj_Handle obj_handle, int32_t info_type) noexcept {
    char timestamp[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
    VosT_Date date = -1;
    if (rgc_import_info_get(obj_handle, static_cast<RtrT_Import_Info_Type>(info_type), nullptr, nullptr, timestamp) == 1)
        Vos_Date_From_Single_String_Core(timestamp, &date, 2);
    return date;
}

VosT_Boolean rtr_network_incremental_timestamp_check(RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("rtr_network_incremental_timestamp_check (device_ptr, node_obj_h)");
    if (!device_ptr) return 0;
    int32_t config_row = 0, l3_row = 0;
    rgc_import_info_file_type_check(node_obj_h, &config_row, &l3_row);
    const VosT_Date config_date = config_row ? rtr_network_incr_src_to_date(node_obj_h, 0) : -1;
    const VosT_Date l3_date = l3_row ? rtr_network_incr_src_to_date(node_obj_h, 1) : -1;
    const VosT_Date desc_date = device_ptr->rtr_desc_ptr ? Rtr_Description_File_Date_Get(device_ptr->rtr_desc_ptr) : -1;
    /* A device without a switch model compares -1 (unknown) for the switch file. */
    const VosT_Date switch_date = device_ptr->edm_device_ptr ? device_ptr->edm_device_ptr->get_file_date() : -1;
    switch (device_ptr->device_type) {
    case 1:
    case 5:
        return Vos_Date_Order(config_date, desc_date) == 1;
    case 2:
        return Vos_Date_Order(config_date, switch_date) == 1;
    default:
        return Vos_Date_Order(config_date, switch_date) == 1 || Vos_Date_Order(l3_date, desc_date) == 1;
    }
}

char *rtr_state_host_import_info_get(EtsT_Obj_Handle node_obj_h) noexcept {
    if (Ets_Obj_Invalid(node_obj_h) || Ets_Obj_Attr_Exists(node_obj_h, RTRC_IMPORT_INFO_ATTR) != 1) return nullptr;
    int32_t config_row = 0;
    rgc_import_info_file_type_check(node_obj_h, &config_row, nullptr);
    if (!config_row) return nullptr;
    char file[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
    if (rgc_import_info_get(node_obj_h, RTRC_IMPORT_INFO_CONFIGURATION, nullptr, file, nullptr) != 1) return nullptr;
    return prg_string_copy(file);
}

extern "C" void rtr_network_incremental_single_device_add(RtrT_State *state_ptr, RtrT_Device *device_ptr,
                                                          EtsT_Nt_Import_Model *imp_model_ptr,
                                                          PrgT_String_Hash_Table *existing_hptr, int from_state) noexcept {
    FIN("rtr_network_incremental_single_device_add (state_ptr, device_ptr, imp_model_ptr, existing_hptr, from_state)");
    if (!device_ptr) return;
    const char *hostname = Rtr_Device_Orig_Hostname_Get(device_ptr);
    if (!hostname) hostname = Rtr_Device_Hostname_Get(device_ptr);
    if (!hostname) return;
    char *device_name = prg_string_copy(hostname);
    Dci_String_Convert_Dot_To_Dash(device_name);

    const EtsT_Obj_Handle *existing =
        existing_hptr ? static_cast<const EtsT_Obj_Handle *>(prg_string_hash_table_item_get(existing_hptr, device_name))
                      : nullptr;
    char *hname = nullptr;
    bool skip = false;
    if (existing) {
        hname = Ets_Obj_Hname_Get(*existing, 0);
        if (from_state == 0 && RtrE_Incr_Mod_Date && rtr_network_incremental_timestamp_check(device_ptr, *existing) != 1 &&
            !RtrE_Configlet_Import)
            skip = true;
        /* The node is rebuilt with empty interface tables, so the PVCs that end on it would keep
         * no mapping rows. A device list from an import state removes them at once. An ordinary
         * incremental run holds them with the node's rows until it knows which devices it read:
         * it then removes those it can make again and keeps the others whole (a spoke read again
         * alone keeps the PVCs its hub's maps made). An unchanged device keeps its node and its
         * PVCs. The PVCs of a network from an inventory server are not inferred and stay. */
        if (from_state == 1) rtr_network_incremental_device_connected_pvcs_uninstall(state_ptr, *existing);
        else if (!skip && RtrE_Incremental_Import && !RtrE_Incremental_DCI_over_TOVISI)
            rtr_network_incremental_device_connected_pvcs_hold(state_ptr, *existing);
    }
    if (!hname) {
        std::string text = std::string(kImportedPrefix) + device_name;
        hname = prg_string_copy(text.c_str());
    }
    if (!skip) {
        EtsT_Nt_Import_Object *imp_obj_ptr = Ets_Nt_Import_Object_Create_From_Hname(hname, 0, imp_model_ptr);
        Ets_Nt_Import_Object_Characteristic_Add(imp_obj_ptr, "machine type", Rtr_Device_Machine_Type_Get(device_ptr));
        const char *score = Rtr_Device_Score_Get(device_ptr);
        Ets_Nt_Import_Object_Cutoff_Score_Set(imp_obj_ptr, score ? static_cast<double>(std::atol(score)) : 0.0);
        rtr_network_incremental_device_ports_export(imp_obj_ptr, device_ptr);
        rtr_network_incremental_device_aliases_add(imp_obj_ptr, device_ptr);
        rtr_network_incremental_device_characteristics_add(imp_obj_ptr, device_ptr);
        rtr_device_backup(device_ptr, existing != nullptr, existing ? *existing : Ets_Obj_Invalid_Get(nullptr));
    }
    rtr_node_status_record_add(hostname);
    prg_mem_free(hname);
    prg_mem_free(device_name);
}

extern "C" EtsT_Obj_Handle Rtr_Network_Import_Device(EtsT_Nt_Import_Model *imp_model_ptr, RtrT_Device *device_ptr,
                                                     PrgT_String_Hash_Table *existing_hptr) noexcept {
    FIN("Rtr_Network_Import_Device (imp_model_ptr, device_ptr, existing_hptr)");
    EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
    if (!device_ptr) return node;
    char *device_name = rtr_network_device_name_make(device_ptr);
    if (!device_name) return node;
    Rtr_Device_Hostname_Set(device_ptr, device_name);
    rtr_network_incremental_single_device_add(nullptr, device_ptr, imp_model_ptr, existing_hptr, 0);
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    EtsT_Obj_List *converted = Ets_Nt_Import_Model_Convert(imp_model_ptr, model, 0);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(converted); i < n; ++i) {
        EtsT_Obj_Handle obj = Ets_Obj_List_Object_Get(nullptr, converted, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(obj, "name", name) == 1 && std::strcmp(name, device_name) == 0) {
            node = obj;
            break;
        }
    }
    Ets_Obj_List_Destroy(converted);
    prg_mem_free(device_name);
    return node;
}

extern "C" PrgT_String_Hash_Table *rtr_network_incremental_create_hash(void) noexcept {
    FIN("rtr_network_incremental_create_hash ()");
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_NODE, nodes);
    const int32_t count = Ets_Obj_List_Count_Get(nodes);
    PrgT_String_Hash_Table *table = count > 0 ? prg_string_hash_table_create(count, 50) : nullptr;
    for (int32_t i = 0; table && i < count; ++i) {
        EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, nodes, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(node, "name", name) != 1) continue;
        auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
        if (!copy) continue;
        *copy = node;
        void *old = nullptr;
        prg_string_hash_table_item_insert(table, name, copy, &old);
        prg_mem_free(old);
    }
    Ets_Obj_List_Destroy(nodes);
    return table;
}

void rtr_network_incremental_attr_set(EtsT_Obj_List *imp_obj_lptr) noexcept {
    FIN("rtr_network_incremental_attr_set (imp_obj_lptr)");
    if (!imp_obj_lptr) return;
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%d", now);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(imp_obj_lptr); i < n; ++i) {
        EtsT_Obj_Handle obj = Ets_Obj_List_Object_Get(nullptr, imp_obj_lptr, i);
        if (Ets_Obj_Type_Is_A(Ets_Obj_Type_Get(obj), 2) != 1) continue;
        char data[ETSC_ATTR_TEXT_MAX + 1] = "";
        Ets_Obj_Attr_Get(obj, "creation data", data);
        if (std::strstr(data, "TOVISI")) continue;
        Ets_Obj_Attr_Set(obj, "creation source", "DCI Import");
        Ets_Obj_Attr_Set(obj, "creation data", "DCI.Configuration");
        Ets_Obj_Attr_Set(obj, "creation timestamp", stamp);
    }
}

void rtr_network_incremental_devices_add(RtrT_State *state_ptr, PrgT_List *device_lptr, EtsT_Nt_Import_Model *imp_model_ptr,
                                         PrgT_String_Hash_Table *existing_hptr) noexcept {
    FIN("rtr_network_incremental_devices_add (state_ptr, device_lptr, imp_model_ptr, existing_hptr)");
    /* Every device of the list in order (the state, when given, holds no device records). Outside
     * merges the devices' files are first copied into a temporary folder, which goes into the
     * backup folder once every device is added; a merge backs each device up as it is added. */
    char *temp = RtrE_Backup_Files == 1 ? Dci_Utility_Create_Cfg_Temp_Dir() : nullptr;
    PrgT_List *listing = temp ? prg_dir_contents(temp) : nullptr;
    for (RtrT_Device *device : rtr_list_of<RtrT_Device>(device_lptr)) {
        if (temp && device && !RtrE_Incremental_Merge) Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device, temp, listing, 0);
        rtr_network_incremental_single_device_add(state_ptr, device, imp_model_ptr, existing_hptr, state_ptr ? 1 : 0);
    }
    prg_list_destroy(listing, 1);
    if (!temp) return;
    if (RtrE_Incremental_Merge == 1 || RtrE_Incremental_Import == 1) {
        char folder[1024] = "";
        if (rtr_backup_folder_get(folder, sizeof folder))
            Dci_Utility_Temp_To_Tfile_Dir_Copy(temp, folder, rtr_state_file_and_hostname_hptr);
        if (rtr_state_file_and_hostname_hptr) {
            prg_string_hash_table_free_proc(rtr_state_file_and_hostname_hptr, prg_mem_free);
            rtr_state_file_and_hostname_hptr = nullptr;
        }
    }
    /* A full import keeps the copies where the devices now point; otherwise the folder goes. */
    if (RtrE_Incremental_Merge == 1 || RtrE_Incremental_Import == 1) Vos_File_Dir_Delete(temp);
    prg_mem_free(temp);
}

namespace {

EtsT_Obj_List *rtr_network_incremental_batch(RtrT_State *state_ptr, PrgT_List *device_lptr, bool match_existing) noexcept {
    EtsT_Nt_Import_Model *imp_model_ptr = Ets_Nt_Import_Model_Create();
    if (!imp_model_ptr) return nullptr;
    PrgT_String_Hash_Table *existing_hptr = match_existing ? rtr_network_incremental_create_hash() : nullptr;
    rtr_network_incremental_devices_add(state_ptr, device_lptr, imp_model_ptr, existing_hptr);
    prg_string_hash_table_free_proc(existing_hptr, prg_mem_free);
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    EtsT_Obj_List *converted = Ets_Nt_Import_Model_Convert(imp_model_ptr, model, 0);
    rtr_network_incremental_attr_set(converted);
    /* The host keeps no reference to an import model after conversion, so both forms release it
     * here instead of leaving it unreachable. */
    Ets_Nt_Import_Model_Destroy(imp_model_ptr);
    return converted;
}

} // namespace

extern "C" EtsT_Obj_List *rtr_network_incremental_create(RtrT_State *rtr_state_ptr, PrgT_List *device_lptr) noexcept {
    FIN("rtr_network_incremental_create (rtr_state_ptr, device_lptr)");
    return rtr_network_incremental_batch(rtr_state_ptr, device_lptr, true);
}

extern "C" EtsT_Obj_List *rtr_network_incremental_create_with_no_hostname_check(RtrT_State *rtr_state_ptr,
                                                                                PrgT_List *device_lptr) noexcept {
    FIN("rtr_network_incremental_create_with_no_hostname_check (rtr_state_ptr, device_lptr)");
    return rtr_network_incremental_batch(rtr_state_ptr, device_lptr, false);
}
