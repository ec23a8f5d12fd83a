/* Device node creation: the device name, the import object of one device (with its ports,
 * aliases and characteristics), its conversion into the model, backup handling of merge runs,
 * the modified-file test of reimports, the existing-node table and the batch entries. */
#include "run/rtr_network_import.h"
#include "run/reimport_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "attrs/attrs_row.h"
#include "configlet/rgc_import_info.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_text.h"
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

/* The name a device records for a file it was read from: a stored copy by its name in the backup
 * folder (a name without folder stays as it is: the copy this run made), any other file by its
 * absolute path, so that a reimport finds the file the import read (without backups, or when the
 * copy could not be made) from whatever folder it runs in. */
std::string rtr_recorded_file_name(const char *file) {
    namespace fs = std::filesystem;
    if (!std::strpbrk(file, "/\\")) return file;
    char base[1024] = "", stored[1024] = "";
    Vos_File_Base_Name_Get(file, base, sizeof base);
    std::error_code ec;
    if (base[0] && Dci_Utility_Cfg_File_Full_Path_Name_Get(base, stored, DCIC_TFILE_KIND_CFG_BACKUP) == 1 &&
        fs::equivalent(fs::path(file), fs::path(stored), ec) && !ec)
        return base;
    const fs::path path = fs::absolute(file, ec);
    return ec ? std::string(file) : path.lexically_normal().string();
}

/* Applies `convert` (a recorded name to the name to record) to every file the device records:
 * its configuration files, the switch model's file of a router-switch, and the files read with
 * them. */
template <typename Convert>
void rtr_device_recorded_files_convert(RtrT_Device *device_ptr, Convert convert) {
    auto set = [&](const char *file, auto store) {
        if (!file || !*file) return;
        const std::string name = convert(file);
        store(name.c_str());
    };
    set(Rtr_Device_Source_File_Get(device_ptr), [&](const char *n) { Rtr_Device_Source_File_Set(device_ptr, n); });
    set(Rtr_Device_Second_Source_File_Get(device_ptr), [&](const char *n) { Rtr_Device_Second_Source_File_Set(device_ptr, n); });
    EdmDevice *edm = device_ptr->edm_device_ptr;
    if (device_ptr->device_type == RTRC_DEVICE_ROUTER_SWITCH && edm && edm->get_file_name())
        set(edm->get_file_name()->get_str(), [&](const char *n) { edm->set_file_name(MtsString(n)); });
    for (RtrT_Device_Companion_File *file : rtr_list_of<RtrT_Device_Companion_File>(device_ptr->companion_file_list))
        if (file) set(file->file_name, [&](const char *n) { rtr_text_set(&file->file_name, n); });
}

/* A merge's copies of the device's files into the backup folder, in place of the copies of its
 * earlier import. */
void rtr_device_merge_backup(RtrT_Device *device_ptr, bool existing, EtsT_Obj_Handle node) noexcept {
    char folder[1024] = "";
    if (!rtr_backup_folder_get(folder, sizeof folder)) return;
    if (existing) {
        /* The copies of the earlier configuration files and of the files read with them go: the
         * device's files of this run are copied afresh under their own names (each device has
         * copies of its own), rather than beside the old ones under new names. Only names of
         * copies are removed (from the backup folder): a file recorded with its folder is the
         * user's own. */
        for (RtrT_Import_Info_Type type :
             {RTRC_IMPORT_INFO_CONFIGURATION, RTRC_IMPORT_INFO_CONFIGURATION_L3, RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY,
              RTRC_IMPORT_INFO_CONFIGURATION_FWSM, RTRC_IMPORT_INFO_SHOW_LISTINGS, RTRC_IMPORT_INFO_RULE_BASE})
            for (const std::string &file : rgc_import_info_recorded_files(node, type))
                if (!std::strpbrk(file.c_str(), "/\\")) Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(file.c_str());
    }
    PrgT_List *listing = prg_dir_contents(folder);
    Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device_ptr, folder, listing, 1);
    prg_list_destroy(listing, 1);
}

/* Backup handling of one device after its import object was made: a merge copies the device's
 * files (a full import has copied them already, a reimport reads the copies), then the device
 * names each file as it is to be found again. */
void rtr_device_backup(RtrT_Device *device_ptr, bool existing, EtsT_Obj_Handle node) noexcept {
    if (RtrE_Backup_Files && RtrE_Incremental_Merge) rtr_device_merge_backup(device_ptr, existing, node);
    try {
        rtr_device_recorded_files_convert(device_ptr, rtr_recorded_file_name);
    } catch (...) {
        // Out of memory: the names as they are.
    }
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
    /* A node the reimport chose by its files is read again, even when its edit lies in the
     * second its import recorded. */
    char name[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get_Text(node_obj_h, "name", name, sizeof name) == 1 && rtr_reimport_node_chosen(name)) return 1;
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
        rtr_row(obj)
            .text("creation source", "DCI Import")
            .text("creation data", "DCI.Configuration")
            .text("creation timestamp", stamp);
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
