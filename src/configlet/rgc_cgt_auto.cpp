/* Configlet automation: mapping files, key resolution and the configlet import run. */
#include "configlet/rgc_cgt_auto.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "configlet/rgc_import_info.h"
#include "configlet/rtr_cgt_file.h"
#include "configlet/rtr_cgt_messages.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "dci_import.h"
#include "ets_auto.h"
#include "ets_objlist.h"
#include "ets_progress.h"
#include "ets_selfdesc.h"
#include "ets_topo.h"
#include "import/rtr_import_auto.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_summary.h"
#include "vos.h"
#include "vos_file.h"

namespace {

/* A line of the current run's summary that names a configlet applied to a base configuration:
 * the list (the summary's configlet lines, or the lines a dialog shows) and its place there. */
struct SummaryConfigletLine {
    // The pair identifies the line: the base configuration and the configlet path, both compared
    // as exact text when a configlet is later reported as not applied.
    std::string base, cgt;
    // Borrowed: the list belongs to the summary or to the dialog, so an entry must be dropped
    // before its list goes away.
    PrgT_List *list;
    // The position stays right as long as lines are added at the tail and replaced in place;
    // inserting a line further up would make later entries point at the wrong text.
    int32_t index;
    bool shown;
};
// Filled by rgc_cgt_summary_device_add, read by rgc_cgt_summary_not_applied_mark, and emptied when
// a new summary starts and when an import run ends, because the list pointers in it may not
// outlive either.
std::vector<SummaryConfigletLine> summary_configlet_lines;

const char *const kCandidateTypes[] = {
    "router", "firewall", "router switch", "switch", "multi-service switch", "multi-module switch"};

// The host spells some machine types with "_" ("router_switch"): compared with blanks.
bool machine_type_accepted(const char *type) {
    if (!type) return false;
    std::string t = type;
    for (char &c : t)
        if (c == '_') c = ' ';
    // The whole text has to match, with case: "router_switch" becomes "router switch" and is
    // accepted, while "Router" is not.
    for (const char *ok : kCandidateTypes)
        if (t == ok) return true;
    return false;
}

// The devices' saved listings and rule bases are read again with their configurations and
// configlets: each handed file's node notes those it records.
void rgc_cgt_configlet_companions_note(const PrgT_List *files) noexcept {
    if (prg_list_size(files) == 0) return;
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    if (!nodes) return;
    try {
        std::unordered_set<std::string> handed;
        // Paths are matched as exact text, so the list must spell a file just as the node's import
        // information gives it.
        for (const char *file : rtr_list_of<const char>(files))
            if (file) handed.insert(file);
        Ets_Topo_Object_List_Get(Ets_Model_Current_Get(nullptr, 0), 2, nodes);
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(nodes); ++i) {
            EtsT_Obj_Handle node;
            Ets_Obj_List_Object_Get(&node, nodes, i);
            if (Ets_Obj_Attr_Exists(node, "Import Information") != 1) continue;
            // The kinds are tried in this order and the first one whose path was handed in ends
            // the search, so a node is noted for one configuration at most.
            for (RtrT_Import_Info_Type type :
                 {RTRC_IMPORT_INFO_CONFIGURATION, RTRC_IMPORT_INFO_CONFIGURATION_L3, RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY,
                  RTRC_IMPORT_INFO_CONFIGURATION_FWSM}) {
                // Both buffers start empty on each pass, so a failed read cannot leave the
                // previous kind's path or vendor behind.
                char full[RGCC_IMPORT_INFO_TEXT_SIZE] = "", vendor[32] = "";
                if (rgc_import_info_get(node, type, vendor, full, nullptr) != 1 || handed.count(full) == 0) continue;
                rgc_import_info_companions_note(node, full);
                rtr_import_configlet_vendor_note(full, vendor);
                break;
            }
        }
    } catch (...) {
        // Out of memory: the configurations are read without them.
    }
    // Placed after the try block so that the node list is released after an exception as well.
    Ets_Obj_List_Destroy(nodes);
}

} // namespace

extern "C" {

int32_t rgc_cgt_node_config_path_get(EtsT_Obj_Handle obj_handle, int32_t type, char *path) noexcept {
    if (!path) return 0;
    char full[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
    // An empty path counts as no file. The caller's buffer is written on success alone, so after a
    // 0 its content must not be used.
    if (rgc_import_info_get(obj_handle, static_cast<RtrT_Import_Info_Type>(type), nullptr, full, nullptr) != 1 || !full[0])
        return 0;
    prg_string_copy_to_buffer(path, RGCC_IMPORT_INFO_TEXT_SIZE, full);
    return 1;
}

const char *rgc_cgt_device_machine_type_get(EtsT_Obj_Handle obj_handle) noexcept {
    return Ets_Selfdesc_Core_Requirement_Get(Ets_Selfdesc_Get(obj_handle), "machine type", 0);
}

const char *rgc_cgt_device_vendor_get(EtsT_Obj_Handle obj_handle) noexcept {
    // The device's own description wins; the import record is consulted when it names no vendor.
    if (const char *v = Ets_Selfdesc_Core_Requirement_Get(Ets_Selfdesc_Get(obj_handle), "Vendor", 0)) return v;
    // The host's node models are not vendor specific: the vendor is the one that imported the node.
    int32_t code = -1;
    // The result is NULL when row 0 has no readable vendor code. A code that is neither of the two
    // below gives "Generic", which rgc_cgt_is_router then turns down.
    if (Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Vendor", &code) != 1) return nullptr;
    return code == RTRC_IMPORT_INFO_VENDOR_CISCO     ? "Cisco Systems"
           : code == RTRC_IMPORT_INFO_VENDOR_JUNIPER ? "Juniper Networks"
                                                     : "Generic";
}

const char *rgc_cgt_device_chassis_get(EtsT_Obj_Handle obj_handle) noexcept {
    return Ets_Selfdesc_Core_Requirement_Get(Ets_Selfdesc_Get(obj_handle), "System Object ID", 0);
}

// Three tests must pass: an accepted machine type, a vendor text containing "Cisco" (so the "Cisco
// Systems" derived from an import code passes) and import information to find the configuration
// file by.
int32_t rgc_cgt_is_router(EtsT_Obj_Handle obj_hndl) noexcept {
    if (!machine_type_accepted(rgc_cgt_device_machine_type_get(obj_hndl))) return 0;
    const char *vendor = rgc_cgt_device_vendor_get(obj_hndl);
    if (!vendor || !std::strstr(vendor, "Cisco")) return 0;
    return Ets_Obj_Attr_Exists(obj_hndl, "Import Information") == 1 ? 1 : 0;
}

char *rgc_cgt_get_hostname_from_modified_hostname(const char *modified_hostname, int32_t *type_ptr) noexcept {
    if (!modified_hostname) return nullptr;
    const size_t len = std::strlen(modified_hostname);
    size_t cut = 0;
    int32_t type = -1;
    // The type numbers are later cast to RtrT_Import_Info_Type to pick the node's file. The cut is
    // the prefix length plus one separator: "Layer 2" has 7 characters, so 8 are skipped and
    // "Layer 2:r1" gives "r1".
    if (std::strstr(modified_hostname, "Layer 2")) {
        type = 0;
        cut = 8;
    } else if (std::strstr(modified_hostname, "Layer 3 Secondary")) {
        // This longer prefix has to be tested before "Layer 3", which it contains; in the other
        // order "Layer 3 Secondary:r1" would be taken as type 1 and leave "Secondary:r1" as the
        // host. Here 17 characters and the separator make 18.
        type = 3;
        cut = 18;
    } else if (std::strstr(modified_hostname, "Layer 3")) {
        type = 1;
        cut = 8;
    }
    // A key without a layer word leaves the caller's value alone, which is why callers set it to 0
    // beforehand.
    if (type >= 0 && type_ptr) *type_ptr = type;
    // The caller frees the copy. A key no longer than its cut, such as "Layer 2" alone (7 against
    // 8), gives an empty text instead of reading past the end.
    return prg_string_copy(modified_hostname + (cut < len ? cut : len));
}

void rgc_cgt_import_mapping_file_block_parse(PrgT_File_Parse_Block_Handle block_hndl, const char *time_str,
                                             PrgT_List *lptr) noexcept {
    const int32_t n = prg_file_parse_block_entry_count_get(block_hndl);
    for (int32_t i = 0; i < n; ++i) {
        char key[1024] = "", value[1024] = "";
        if (prg_file_parse_block_entry_get(block_hndl, i, key, value, sizeof key) != 1) continue;
        int32_t type = 0;
        // The type is what is wanted here; the host name copy is released at once.
        prg_mem_free(rgc_cgt_get_hostname_from_modified_hostname(key, &type));
        // Stored under the raw key, prefix included, because the device's configuration path is
        // not known yet. rgc_cgt_keys_resolve stores the same configlets again under that path.
        rgc_cgt_import_curr_configlet_for_config_store(key, value, time_str, type);
        char *copy = prg_string_copy(key);
        // A key that occurs in several entries is listed once, and the rejected copy is freed
        // here. An added one belongs to the list, whose owner frees the texts.
        if (copy && !rtr_add_unique_str_to_list(copy, lptr)) prg_mem_free(copy);
    }
}

PrgT_List *rgc_cgt_import_mapping_file(const char *mapping_file) noexcept {
    char stamp[1024] = "";
    // Taken once before the blocks are read, so the entries of one mapping file share a time.
    rtr_cgt_set_curr_time(stamp);
    PrgT_File_Parse_Handle tree = prg_file_parse(mapping_file);
    PrgT_List *keys = nullptr;
    const int32_t blocks = prg_file_parse_block_count_get(tree);
    for (int32_t b = 0; b < blocks; ++b) {
        if (!keys) keys = prg_list_create();
        rgc_cgt_import_mapping_file_block_parse(prg_file_parse_block_handle_get(tree, b), stamp, keys);
    }
    prg_file_parse_tree_destroy(tree);
    return keys;
}

PrgT_String_Hash_Table *rgc_cgt_scan_network(void) noexcept {
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, 2, nodes);
    const int32_t count = Ets_Obj_List_Count_Get(nodes);
    if (count > 0) Ets_Progress_Bar_Start(RTRC_CGT_PROGRESS_SCAN, count);
    // The table is created with a size of at least 1, so an empty model still yields a table to
    // look keys up in.
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(count > 0 ? count : 1, 1024);
    for (int32_t i = 0; i < count && table; ++i) {
        EtsT_Obj_Handle node;
        Ets_Obj_List_Object_Get(&node, nodes, i);
        if (rgc_cgt_is_router(node)) {
            char hostname[ETSC_ATTR_TEXT_MAX + 1] = "";
            Ets_Obj_Attr_Get(node, "hostname", hostname);
            if (char *hname = Ets_Obj_Hname_Get(node, 0)) {
                void *old = nullptr;
                // The table holds the hierarchical name from here on. If two nodes share a host
                // name, the later one replaces the earlier, whose name comes back in old and is
                // freed.
                prg_string_hash_table_item_insert(table, hostname, hname, &old);
                prg_mem_free(old);
            }
        }
        // Advanced for skipped nodes too, because the bar was started with the count of all nodes.
        Ets_Progress_Bar_Advance(1);
    }
    if (count > 0) Ets_Progress_Bar_End();
    Ets_Obj_List_Destroy(nodes);
    return table;
}

PrgT_List *rgc_cgt_get_config_lptr_from_hostname_lptr(PrgT_List *hostname_lptr) noexcept {
    FIN("rgc_cgt_get_config_lptr_from_hostname_lptr (hostname_lptr)");
    return rgc_cgt_keys_resolve(hostname_lptr, nullptr);
}

PrgT_List *rgc_cgt_summary_start(void) noexcept {
    // The recorded lines point into lists of the previous run, so they are forgotten before a new
    // summary replaces it.
    summary_configlet_lines.clear();
    Rtr_Summary_Store_Old_Ptr();
    RtrT_Summary *summary = Rtr_Summary_Create();
    Rtr_Summary_Set(summary);
    if (!summary) return nullptr;
    PrgT_List *lines = prg_list_create();
    // A list marked external belongs to someone else and is merely detached; one the summary owns
    // is freed with its texts. Clearing the flag below makes the new list the summary's own.
    if (!summary->configlet_lines_external) prg_list_destroy(summary->configlet_lines, 1);
    summary->configlet_lines = lines;
    summary->configlet_lines_external = 0;
    if (!lines) return nullptr;
    prg_list_insert(lines, prg_string_copy(RTRC_CGTG_SUMMARY_LOG_HEAD), PRGC_LISTPOS_TAIL);
    prg_list_insert(lines, prg_string_copy(RTRC_CGTG_SUMMARY_RULE), PRGC_LISTPOS_TAIL);
    return lines;
}

void rgc_cgt_summary_device_add(PrgT_List *lines, PrgT_List *shown, int32_t number, const char *host,
                                const char *config) noexcept {
    PrgT_List *cgts = rgc_cgt_import_curr_configlets_for_config_get(config);
    if (prg_list_size(cgts) == 0) return;
    char line[1024];
    if (!host) host = "";
    if (shown) {
        std::snprintf(line, sizeof line, RTRC_CGTG_SUMMARY_DEVICE_FMT, number, host);
        prg_list_insert(shown, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    }
    if (lines) {
        std::snprintf(line, sizeof line, RTRC_CGTG_SUMMARY_LOG_DEVICE_FMT, number, host);
        prg_list_insert(lines, prg_string_copy(line), PRGC_LISTPOS_TAIL);
        prg_list_insert(lines, prg_string_copy(RTRC_CGTG_SUMMARY_LOG_FILES), PRGC_LISTPOS_TAIL);
    }
    for (int32_t k = 0; k < prg_list_size(cgts); ++k) {
        const char *path = rgc_cgt_config_name_nth_get(cgts, k);
        // "NONE" stands for no configlet, so the device gets the removal line in place of a file
        // line.
        const bool none = path && std::strcmp(path, RGCC_CGT_NONE) == 0;
        if (none) std::snprintf(line, sizeof line, RTRC_CGTG_SUMMARY_REMOVED);
        else std::snprintf(line, sizeof line, RTRC_CGTG_SUMMARY_FILE_FMT, path ? path : "");
        // Each list gets its own copy of the text, since they are released separately.
        for (PrgT_List *list : {shown, lines}) {
            if (!list) continue;
            prg_list_insert(list, prg_string_copy(line), PRGC_LISTPOS_TAIL);
            // A removal line names no configlet file, so there is nothing that could later be
            // marked as not applied.
            if (none || !path) continue;
            try {
                // The line was just added at the tail, so its place is the size less one: in a
                // list that now has 5 lines it is 4.
                summary_configlet_lines.push_back({config ? config : "", path, list, prg_list_size(list) - 1, list == shown});
            } catch (...) {
                // Out of memory: the line stays as written.
            }
        }
    }
}

void rgc_cgt_summary_not_applied_mark(const char *base_config, const char *cgt_file) noexcept {
    if (!base_config || !cgt_file) return;
    const RtrT_Summary *current = Rtr_Summary_Access();
    for (const SummaryConfigletLine &l : summary_configlet_lines) {
        if (l.base != base_config || l.cgt != cgt_file) continue;
        /* the run's summary may have taken another list (a web request's) */
        if (!l.shown && (!current || current->configlet_lines != l.list)) continue;
        char line[1200];
        std::snprintf(line, sizeof line, RTRC_CGTG_SUMMARY_NOT_APPLIED_FMT, cgt_file);
        // The new text is made before the old line is removed, so running out of memory leaves the
        // old line standing.
        char *text = prg_string_copy(line);
        if (!text) continue;
        // Removing and inserting at the same index keeps the list's length, so the places recorded
        // for other lines stay valid.
        prg_mem_free(prg_list_remove(l.list, l.index));
        prg_list_insert(l.list, text, l.index);
    }
}

int32_t rgc_cgt_do_configlet_import(PrgT_List *files_lptr, int32_t auto_import) noexcept {
    FIN("rgc_cgt_do_configlet_import (files_lptr, auto_import)");
    // Must come before the run, which reads the files, and before the list is released at the end.
    rgc_cgt_configlet_companions_note(files_lptr);
    // Reset at the start and not at the end, so the results of this run can still be asked for
    // after it returns.
    rgc_cgt_import_configlet_results_reset();
    int32_t ran = 0;
    if (prg_list_size(files_lptr) == 0) {
        if (EtsT_Auto_Log *log = Ets_Auto_Log_Handle_Create(RGCC_CGT_LOG_TITLE, RTRC_CGT_LOG_NO_HOSTS_HEADING, 2, 1))
            Ets_Auto_Log_Message_Write(log, RTRC_CGT_LOG_NO_HOSTS);
    } else {
        char dir[1024] = "";
        // The folder of the first file is handed over as the folder of the whole run.
        Vos_File_Dir_Path_Get(rtr_list_at<const char>(files_lptr, 0), 1, dir, sizeof dir);
        rtr_import_configlet_proc(dir, files_lptr, 7, auto_import);
        // The pending configlets are dropped once the run is over; list pointers obtained from the
        // table before this call are dead afterwards.
        rgc_cgt_import_global_hash_table_reset();
        ran = 1;
    }
    summary_configlet_lines.clear();
    prg_list_destroy(files_lptr, 1);
    return ran;
}

void rtr_cgt_import_auto_import_proc_core(const char *mapping_file, int32_t auto_import) noexcept {
    FIN("rtr_cgt_import_auto_import_proc_core (mapping_file, auto_import)");
    PrgT_List *keys = rgc_cgt_import_mapping_file(mapping_file);
    std::vector<std::pair<std::string, std::string>> named;
    // The keys are borrowed and released at the end of this function, while the resolved paths
    // pass to rgc_cgt_do_configlet_import, which frees them.
    PrgT_List *paths = rgc_cgt_keys_resolve(keys, &named);
    /* An automated run's summary names each device it applies configlets to, with them, as the
     * global dialog's does (that dialog has made its own before a run through a mapping file). */
    if (auto_import && prg_list_size(paths) > 0) rgc_cgt_summary_devices_add(named);
    rgc_cgt_do_configlet_import(paths, auto_import);
    Dci_Brix_Configlet_Summary_Destroy();
    prg_list_destroy(keys, 1);
}

} // extern "C"

PrgT_List *rgc_cgt_keys_resolve(PrgT_List *hostname_lptr, std::vector<std::pair<std::string, std::string>> *named) noexcept {
    PrgT_String_Hash_Table *scan = rgc_cgt_scan_network();
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_Handle top;
    Ets_Topo_Top_Get(&top, model);
    char stamp[1024] = "";
    rtr_cgt_set_curr_time(stamp);
    PrgT_List *paths = nullptr;
    for (const char *key : rtr_list_of<const char>(hostname_lptr)) {
        // Looked up by the raw key, the name under which the mapping file's entries were stored.
        PrgT_List *pending = rgc_cgt_import_curr_configlets_for_config_get(key);
        int32_t type = 0;
        char *hostname = rgc_cgt_get_hostname_from_modified_hostname(key, &type);
        const char *hname =
            hostname && scan ? static_cast<const char *>(prg_string_hash_table_item_get(scan, hostname)) : nullptr;
        // Kept as a separate copy because the C text is freed on the next line and the name is
        // needed for the summary.
        const std::string host = hostname ? hostname : "";
        prg_mem_free(hostname);
        // A key whose host is not among the scanned candidates is passed over, and its configlets
        // do not reach any configuration.
        if (!hname) continue;
        EtsT_Obj_Handle node;
        Ets_Obj_From_Hname_Get(&node, top, hname);
        if (Ets_Obj_Invalid(node)) continue;
        char path[1024];
        // The layer prefix decides the file: "Layer 3:r1" has type 1 and asks for that kind of
        // configuration, a plain "r1" has type 0.
        if (!rgc_cgt_node_config_path_get(node, type, path)) continue;
        if (!paths) paths = prg_list_create();
        if (paths) prg_list_insert(paths, prg_string_copy(path), PRGC_LISTPOS_TAIL);
        if (named) {
            try {
                named->emplace_back(host, path);
            } catch (...) {
                // Out of memory: the summary leaves the device out.
            }
        }
        rgc_cgt_configlet_info_from_attr_read(node, path);
        // The pending configlets are stored anew under the path, where the import looks for them.
        // If two keys lead to one path their configlets gather in one list, and a repeat of file
        // and type is left out.
        for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(pending))
            if (rec) rgc_cgt_import_curr_configlet_for_config_store(path, rec->config, stamp, type);
    }
    // The scan's names are freed with it, so hname must not be used past this point.
    if (scan) prg_string_hash_table_free_proc(scan, prg_mem_free);
    return paths;
}

void rgc_cgt_summary_devices_add(const std::vector<std::pair<std::string, std::string>> &named) noexcept {
    PrgT_List *lines = rgc_cgt_summary_start();
    std::unordered_set<std::string> listed;
    int32_t number = 0;
    for (const auto &[host, config] : named) {
        try {
            if (!listed.insert(config).second) continue; /* two keys of one configuration: once */
        } catch (...) {
            return;
        }
        // Checked before the number is raised, so numbering has no gaps: if the second of three
        // configurations has nothing pending, the others are 1 and 2. The find variant adds no
        // table entry for it.
        if (prg_list_size(rgc_cgt_import_curr_configlets_for_config_find(config.c_str())) == 0) continue;
        rgc_cgt_summary_device_add(lines, nullptr, ++number, host.c_str(), config.c_str());
    }
}

int32_t rtr_cgt_import_auto_import_proc(EtsT_Auto_Task_Settings *task) noexcept {
    FIN("rtr_cgt_import_auto_import_proc (task)");
    if (!task) return 0;
    rtr_import_auto_debug_function();
    // With this context present the mapping file is created for the run; otherwise its path comes
    // from the task's settings.
    if (Sa_Brix_Context_Get()) {
        rtr_import_auto_log(RGCC_CGT_LOG_TITLE, rtr_msg_auto_begin_heading, 0, rtr_msg_auto_started);
        char *mapping = Dci_Brix_Configlet_Val_Create_Mapping_File();
        if (!mapping) {
            rtr_import_auto_log(RGCC_CGT_LOG_TITLE, rtr_msg_auto_no_mapping_heading, 2, rtr_msg_auto_no_mapping);
            return 0;
        }
        rtr_cgt_import_auto_import_proc_core(mapping, 1);
        rtr_import_auto_log(RGCC_CGT_LOG_TITLE, rtr_msg_auto_end_heading, 0, rtr_msg_auto_ended);
        // The created file name is owned here and freed after the run, unlike the path below,
        // which belongs to the task's data.
        prg_mem_free(mapping);
        return 1;
    }
    rtr_import_auto_log(rtr_msg_auto_cgt_title, rtr_msg_auto_begin_heading, 0, rtr_msg_auto_started);
    PrgT_List *data = Ets_Auto_Task_Settings_Aux_Data_Get(task);
    if (!data || !rtr_import_auto_plugins_loaded()) return 0;
    // The mapping path is the second item of the task's data; a missing item or a file that fails
    // the check ends in the log entry below and 0.
    const char *mapping = rtr_list_at<const char>(data, 1);
    if (mapping && Vos_File_Verify(mapping)) {
        rtr_cgt_import_auto_import_proc_core(mapping, 1);
        rtr_import_auto_log(rtr_msg_auto_cgt_end_title, rtr_msg_auto_end_of_heading, 0, rtr_msg_auto_ended);
        return 1;
    }
    rtr_import_auto_log(rtr_msg_auto_cgt_end_title, rtr_msg_auto_end_of_heading, 0, rtr_msg_auto_no_mapping_file);
    return 0;
}
