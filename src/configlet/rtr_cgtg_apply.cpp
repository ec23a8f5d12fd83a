/* The global configlet dialog: assigning configlets, applying them with the summary, mapping
 * files out and in, the options and file-name dialogs and the automation task. */
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "configlet/rgc_cgt_auto.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rtr_cgt_file.h"
#include "configlet/rtr_cgtg_dbox.h"
#include "core/rtr_list.h"
#include "dci_import.h"
#include "dci_ma.h"
#include "ets_auto.h"
#include "ets_editor.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "import/rtr_summary.h"
#include "vos.h"
#include "vos_file.h"

namespace {

/* The timestamp of the configlets one apply records. */
char cgtg_curr_time_str[1024] = "";

// Fits the main, options and file-name dialogs, which carry the same shared state. The summary
// dialog carries its list of lines instead and must not be read through this cast.
RtrT_Cgtg_Dbox_State *state_of(EtsT_Dbox *dbox) { return static_cast<RtrT_Cgtg_Dbox_State *>(Ets_Dbox_State_Get(dbox)); }

// Callers depend on null for an element that is not a configlet: removing, moving and the walk
// over a device's children tell configlets from configuration nodes that way.
Rgc_Cgt_Tree_Element_State *cgt_state(EtsT_Tree_Element *e) { return rgc_cgt_state_of(e); }

Rgc_Device_Tree_Element_State *device_state(EtsT_Tree_Element *e) { return rgc_device_state_of(e); }

// A device node is not counted here. Configlets hang either directly under the device or under one
// of these nodes, and the callers use this test to choose between the two shapes.
bool is_config_elem(int32_t type) {
    return type == RgcC_Tree_Elem_Layer2_Config || type == RgcC_Tree_Elem_Layer3_Config ||
           type == RgcC_Tree_Elem_Layer3_Sec_Config;
}

// Exact, case-sensitive comparison over the whole list. Repeats do occur: when one configuration
// of a device changed, the pass over all its configurations adds that key first and the outer call
// then offers it again. The list owns the copies, so it has to be destroyed together with its
// entries.
void unique_append(PrgT_List *list, const char *text) {
    if (!list || !text) return;
    for (const char *entry : rtr_list_of<const char>(list))
        if (std::strcmp(entry, text) == 0) return;
    prg_list_insert(list, prg_string_copy(text), PRGC_LISTPOS_TAIL);
}

// Without a list the entry is silently dropped, so the apply handler creates the list before the
// walk. Null texts are stored as empty ones, and both copies belong to the node until
// rtr_cgtg_destroy_summary_node_list frees them.
void rtr_cgtg_add_summary_node(PrgT_List *lptr, const char *hostname, const char *config) {
    if (!lptr) return;
    auto *n = static_cast<RtrT_Cgtg_Summary_Node *>(prg_mem_alloc(sizeof(RtrT_Cgtg_Summary_Node)));
    if (!n) return;
    n->hostname = prg_string_copy(hostname ? hostname : "");
    n->config = prg_string_copy(config ? config : "");
    prg_list_insert(lptr, n, PRGC_LISTPOS_TAIL);
}

// Records a marked configlet under the key; answers whether it was marked.
int32_t rtr_cgtg_add_configlet(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *child, const char *key, int32_t layer) {
    Rgc_Cgt_Tree_Element_State *k = cgt_state(child);
    if (!k || !k->to_be_imported) return 0;
    // The configlet is recorded under its own path when copying is switched off or when it already
    // belonged to the last import; only a newly assigned one goes through the copy into the backup
    // folder.
    if (!s->copy_newly_assigned_configlet || k->last_imported) {
        rgc_cgt_import_curr_configlet_for_config_store(key, k->full_path, cgtg_curr_time_str, layer);
        return 1;
    }
    // A configlet that cannot be copied is left out of the run; the message window says which.
    char *folder = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_CFG_BACKUP, nullptr);
    // rtr_cgt_copy_file writes the new path here and expects 1024 bytes. That path, not the chosen
    // one, is what gets recorded after a successful copy.
    char copy[1024] = "";
    if (folder && rtr_cgt_copy_file(k->full_path, folder, copy))
        rgc_cgt_import_curr_configlet_for_config_store(key, copy, cgtg_curr_time_str, layer);
    else Ets_Msg_Info_Logged(0, RTRC_CGT_CANNOT_COPY, k->full_path ? k->full_path : "", RTRC_CGT_LEFT_OUT);
    prg_mem_free(folder);
    // Counts as marked even when the copy failed. Otherwise a node whose only marked configlet
    // could not be copied would look empty to the caller, which would then record RGCC_CGT_NONE
    // for its configuration.
    return 1;
}

void rtr_cgtg_add_configlets_for_node(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node, const char *key, int32_t node_type,
                                      int32_t export_mapping) {
    // The layer code goes into the store with each configlet: 1 for Layer 3, 3 for Layer 3
    // Secondary, and 0 for Layer 2 as well as for a device without separate configurations.
    const int32_t layer = node_type == RgcC_Tree_Elem_Layer3_Config ? 1 : node_type == RgcC_Tree_Elem_Layer3_Sec_Config ? 3 : 0;
    int32_t marked = 0;
    // Children are recorded from first to last, so their order in the tree becomes the order in
    // the store.
    for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(node); ++i)
        marked += rtr_cgtg_add_configlet(s, Ets_Tree_Element_Child_Nth(node, i), key, layer);
    // An import needs an explicit entry for a configuration that has lost its configlets. An
    // export records nothing here, because the mapping writer puts RGCC_CGT_NONE into the file
    // itself when it finds no configlets for a key.
    if (marked == 0 && !export_mapping)
        rgc_cgt_import_curr_configlet_for_config_store(key, RGCC_CGT_NONE, cgtg_curr_time_str, layer);
}

// Works in two passes for a device with several configurations. The first call, with
// add_as_part_of_rsm at 0, only looks for a change; when it finds one, it calls itself with 1 for
// each configuration under the same device, so that the unchanged ones are recorded along with the
// changed one.
void rtr_cgtg_add_node_to_import_list(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *e, PrgT_List *lptr, int32_t export_mapping,
                                      int32_t add_as_part_of_rsm, int32_t is_part_of_rsm) {
    Rgc_Device_Tree_Element_State *st = device_state(e);
    if (!st) return;
    if (!add_as_part_of_rsm) {
        bool changed = false;
        for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(e) && !changed; ++i) {
            Rgc_Cgt_Tree_Element_State *c = cgt_state(Ets_Tree_Element_Child_Nth(e, i));
            if (c && rtr_cgtg_node_to_import_check(c, export_mapping)) changed = true;
        }
        // Without a change in this configuration nothing is listed or recorded by this call; a
        // changed sibling can still bring it in through the second pass.
        if (!changed) return;
        if (is_part_of_rsm) {
            EtsT_Tree_Element *device = Ets_Tree_Element_Parent_Get(e);
            for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(device); ++i) {
                EtsT_Tree_Element *sib = Ets_Tree_Element_Child_Nth(device, i);
                // The siblings include this element itself, which is why the outer call does not
                // record its configlets again further down.
                if (is_config_elem(rtr_cgtg_tree_elem_type_get(sib)))
                    rtr_cgtg_add_node_to_import_list(s, sib, lptr, export_mapping, 1, 1);
            }
        }
    }
    // An import identifies a configuration by the path of its file, a mapping file by host name.
    // The same key must serve for the list and the store, since the list's keys are used to look
    // the configlets up.
    const char *key = export_mapping ? st->hostname : st->full_path;
    unique_append(lptr, key);
    // The outer call alone adds to the summary, so configurations that come along merely because a
    // sibling changed do not appear there.
    if (!add_as_part_of_rsm && !export_mapping) rtr_cgtg_add_summary_node(s->summary_node_lptr, st->hostname, st->full_path);
    // Each configuration of the device is recorded once, even when several of them changed.
    if (add_as_part_of_rsm || !is_part_of_rsm) rtr_cgtg_add_configlets_for_node(s, e, key, st->type, export_mapping);
}

// The assignment goes through a mapping file into a duplicate of the current scenario.
void rtr_cgtg_apply_configlets_for_dup_scenario(RtrT_Cgtg_Dbox_State *cgtg_state_ptr) {
    // Has to come first: the assignment is taken from the dialog's trees, and the run below reads
    // it back from the file.
    rtr_cgtg_export_configlet_mapping_proc(cgtg_state_ptr, "cgt_mapping_temp.cgt");
    char path[1024] = "", temp[1024] = "";
    prg_tfile_path_get("cgt_mapping_temp.cgt", ETSC_TFILE_KIND_DATA, path, sizeof path);
    // If no temporary name is available or the move fails, the file is used where it was written.
    // Either way temp ends up holding the path that is imported and then removed.
    if (!prg_file_temp_pathname_get("cgt_mapping_temp.cgt", temp, sizeof temp) || !Vos_File_Move(path, temp))
        prg_string_copy_to_buffer(temp, sizeof temp, path);
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    const char *scenario = Ets_Pj_Scenario_Name_Get(Ets_Pj_Scenario_Current_Index_Get());
    char dup[1100];
    // A current scenario named "base" gives "base_Configlet_Import"; without a name it becomes
    // "scenario_Configlet_Import".
    std::snprintf(dup, sizeof dup, "%s_Configlet_Import", scenario ? scenario : "scenario");
    Ets_Pj_Scenario_Duplicate(model, dup);
    rtr_cgt_import_auto_import_proc_core(temp, 0);
    Vos_File_Remove(temp);
}

} // namespace

// ---- assigning ------------------------------------------------------------------------------------------

int32_t rtr_cgtg_assign_configlet_to_node(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr, const char *file_name,
                                          int32_t *count) noexcept {
    if (!s || !node_ptr || !file_name) return 0;
    const int32_t at = rtr_cgtg_get_child_position_for_config_file(node_ptr, file_name);
    // A position of -1 means that the node does not take this file, and nothing is changed.
    if (at == -1) return 0;
    if (std::strcmp(file_name, RGCC_CGT_NONE) == 0) {
        // RGCC_CGT_NONE stands for no configlet, so it creates no element and is taken out of the
        // caller's total. A mapping file with three entries, one of them this value, is then
        // reported against a total of 2.
        if (count) --*count;
        return 0;
    }
    EtsT_Tree_Element *e = rtr_cgtg_create_configlet_tree_element(s, 0, 1, 0, -1, file_name, "cgt_new_unselec");
    if (!e) return 0;
    Ets_Tree_Element_Child_Add(node_ptr, e, at);
    rtr_cgtg_show_as_open_node(node_ptr);
    // The dialog's list holds devices, not configurations, so for a configuration node its parent
    // is entered. Apply and export start from that list and would miss a device that is not in it.
    EtsT_Tree_Element *device =
        rtr_cgtg_tree_elem_type_get(node_ptr) == RgcC_Tree_Elem_Device ? node_ptr : Ets_Tree_Element_Parent_Get(node_ptr);
    rtr_cgtg_add_node_to_cgtg_list(s, device);
    return 1;
}

void rtr_cgtg_dbox_assign_handler_core(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr,
                                       EtsT_Tree_Element *file_ptr) noexcept {
    if (!s || !node_ptr || !file_ptr) return;
    Rgc_Device_Tree_Element_State *d = device_state(node_ptr);
    // A device with separate configurations takes no configlets itself; they have to be assigned
    // to one of its configuration nodes.
    if (!d || (d->type == RgcC_Tree_Elem_Device && d->configs_lptr)) return;
    Rgc_Tree_Element_State *f = rgc_tree_state_of(file_ptr);
    if (f && f->full_path) rtr_cgtg_assign_configlet_to_node(s, node_ptr, f->full_path, nullptr);
}

void rtr_cgtg_dbox_remove_handler_core(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *e) noexcept {
    Rgc_Cgt_Tree_Element_State *c = cgt_state(e);
    if (!s || !c) return;
    // Fetched before the element is destroyed, because the parent cannot be reached through it
    // afterwards. Neither e nor c may be used once the removal below has run.
    EtsT_Tree_Element *p = Ets_Tree_Element_Parent_Get(e);
    // An element marked as existing stays in the tree, so its parent still has a child and the
    // function ends at the count test.
    if (!c->existing_cgt) {
        const int32_t at = rtr_cgtg_get_child_position(p, e);
        Ets_Tree_Element_Destroy(Ets_Tree_Element_Child_Remove(p, at));
    }
    if (Ets_Tree_Element_Child_Count(p) != 0) return;
    Ets_Tree_Element_Status_Set(p, 0);
    Ets_Ctl_Refresh(s->cgt_tree_ptr);
    const int32_t ptype = rtr_cgtg_tree_elem_type_get(p);
    if (ptype == RgcC_Tree_Elem_Device) {
        rtr_cgtg_remove_node_from_cgtg_list(s, p);
    } else if (is_config_elem(ptype)) {
        EtsT_Tree_Element *device = Ets_Tree_Element_Parent_Get(p);
        // The device leaves the list only when none of its children holds a configlet. With Layer
        // 2 emptied and one configlet left under Layer 3, it stays.
        for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(device); ++i)
            if (Ets_Tree_Element_Child_Count(Ets_Tree_Element_Child_Nth(device, i)) > 0) return;
        rtr_cgtg_remove_node_from_cgtg_list(s, device);
    }
}

void rtr_cgtg_dbox_up_down_handler_core(RtrT_Cgtg_Dbox_State *s, int32_t is_up) noexcept {
    if (!s) return;
    EtsT_Tree_Element *e = ets_ctl_tree_selected_get(s->network_tree_ptr);
    Rgc_Cgt_Tree_Element_State *c = cgt_state(e);
    if (!c) return; // only a configlet moves
    EtsT_Tree_Element *p = Ets_Tree_Element_Parent_Get(e);
    const int32_t i = rtr_cgtg_get_child_position(p, e);
    const int32_t to = is_up ? i - 1 : i + 1;
    // The count is taken while the element is still in place, so the highest valid target is the
    // last present position.
    if (i < 0 || to < 0 || to >= Ets_Tree_Element_Child_Count(p)) return; // already first or last
    // The target index applies to the list without the element. With three children, moving number
    // 1 down gives target 2: after the removal two are left, at 0 and 1, and inserting at 2 makes
    // it the last.
    Ets_Tree_Element_Child_Remove(p, i);
    Ets_Tree_Element_Child_Add(p, e, to);
    c->curr_order = to;
    // The move acts on the selected element, so selecting it again lets the next press move the
    // same configlet further.
    rtr_cgtg_show_as_selected_node(e);
}

// ---- applying -------------------------------------------------------------------------------------------

PrgT_List *rtr_cgtg_get_list_of_nodes_to_import(RtrT_Cgtg_Dbox_State *s, int32_t export_mapping) noexcept {
    // Gives null when no device is listed, but an empty list when the listed devices have no
    // change to import or export. The caller owns the list and its keys. As a side effect the walk
    // also records the configlets in the global store under those keys.
    if (!s || prg_list_size(s->cgtg_node_lptr) == 0) return nullptr;
    PrgT_List *list = prg_list_create();
    for (EtsT_Tree_Element *d : rtr_list_of<EtsT_Tree_Element>(s->cgtg_node_lptr)) {
        Rgc_Device_Tree_Element_State *ds = device_state(d);
        if (!ds) continue;
        bool qualifies = false;
        for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(d); ++i) {
            EtsT_Tree_Element *c = Ets_Tree_Element_Child_Nth(d, i);
            // Configlets directly under the device only decide whether the device qualifies and
            // are recorded together after the loop. Configuration nodes are handled completely by
            // the call in the other branch and leave qualifies untouched.
            if (Rgc_Cgt_Tree_Element_State *cs = cgt_state(c)) {
                if (!qualifies && rtr_cgtg_node_to_import_check(cs, export_mapping)) qualifies = true;
            } else if (is_config_elem(rtr_cgtg_tree_elem_type_get(c))) {
                rtr_cgtg_add_node_to_import_list(s, c, list, export_mapping, 0, 1);
            }
        }
        if (!qualifies) continue;
        const char *key = export_mapping ? ds->hostname : ds->full_path;
        unique_append(list, key);
        if (!export_mapping) rtr_cgtg_add_summary_node(s->summary_node_lptr, ds->hostname, ds->full_path);
        rtr_cgtg_add_configlets_for_node(s, d, key, ds->type, export_mapping);
    }
    return list;
}

void rtr_cgtg_destroy_summary_node_list(PrgT_List *lptr) noexcept {
    while (prg_list_size(lptr) > 0) {
        auto *n = static_cast<RtrT_Cgtg_Summary_Node *>(prg_list_remove(lptr, PRGC_LISTPOS_HEAD));
        prg_mem_free(n->hostname);
        prg_mem_free(n->config);
        prg_mem_free(n);
    }
    // The nodes and their texts are already freed, so only the list itself is left to destroy.
    prg_list_destroy(lptr, 0);
}

// Returns null without a summary list. With an empty one it still gives the heading and the
// closing line. The caller owns the lines and either hands them to the summary dialog or destroys
// them with their texts.
PrgT_List *rtr_cgtg_get_summary(RtrT_Cgtg_Dbox_State *s) noexcept {
    if (!s || !s->summary_node_lptr) return nullptr;
    PrgT_List *lines = prg_list_create();
    prg_list_insert(lines, prg_string_copy(RTRC_CGTG_SUMMARY_HEAD), PRGC_LISTPOS_TAIL);
    PrgT_List *cl = rgc_cgt_summary_start();
    int32_t device = 0;
    for (const RtrT_Cgtg_Summary_Node *n : rtr_list_of<const RtrT_Cgtg_Summary_Node>(s->summary_node_lptr)) {
        ++device; /* numbered from 1 in list order */
        int32_t type = 0;
        // The stored name can carry a configuration's type; the summary shows the plain host name
        // and has no use for the type.
        char *host = rgc_cgt_get_hostname_from_modified_hostname(n->hostname, &type);
        rgc_cgt_summary_device_add(cl, lines, device, host, n->config);
        prg_mem_free(host);
    }
    prg_list_insert(lines, prg_string_copy("\nPlease check the Import Log for details on each import."), PRGC_LISTPOS_TAIL);
    return lines;
}

// ---- mapping files --------------------------------------------------------------------------------------

char *rtr_cgtg_default_cgt_mapping_filename_proc(void) noexcept {
    char suffix[1024] = "", name[1100];
    rtr_cgt_set_curr_time_for_filename(suffix);
    // The fixed parts take 22 characters and the suffix at most 1023, so the 1100 bytes hold the
    // full name.
    std::snprintf(name, sizeof name, "Configlet_Mapping_%s.gdf", suffix);
    return prg_string_copy(name);
}

void rtr_cgtg_export_configlet_mapping_proc(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept {
    // Asking with export_mapping at 1 fills the store under the host names, and the loop below
    // reads the configlets back from there. The two steps depend on the same keys.
    PrgT_List *keys = rtr_cgtg_get_list_of_nodes_to_import(s, 1);
    if (prg_list_size(keys) == 0) {
        prg_list_destroy(keys, 1);
        return;
    }
    PrgT_File_Parse_Handle tree = prg_file_parse_create();
    PrgT_File_Parse_Block_Handle block = prg_file_parse_block_create(tree, "Hostname_Configlet");
    for (const char *key : rtr_list_of<const char>(keys)) {
        PrgT_List *cgts = rgc_cgt_import_curr_configlets_for_config_get(key);
        if (!cgts) {
            prg_file_parse_block_entry_add(block, key, RGCC_CGT_NONE);
            continue;
        }
        // A file entry holds one configlet, so a host with two of them appears twice under the
        // same key, in the order in which they were recorded.
        for (int32_t k = 0; k < prg_list_size(cgts); ++k)
            if (const char *path = rgc_cgt_config_name_nth_get(cgts, k)) prg_file_parse_block_entry_add(block, key, path);
    }
    if (!prg_tfile_parse_to_file_write(tree, base_filename, ETSC_TFILE_KIND_DATA))
        Ets_Msg_Warning(nullptr, RTRC_CGTG_MSG_MAPPING_NOT_WRITTEN, base_filename, nullptr);
    prg_file_parse_tree_destroy(tree);
    // The walk recorded the configlets under the host names only for this file: they go again,
    // so that a later export or Automate of the dialog writes the assignment as it then stands.
    for (const char *key : rtr_list_of<const char>(keys)) {
        RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_find(key);
        if (!head) continue;
        // The table keeps its entry for the host and loses only the configlets and the time stamp.
        // Both pointers are cleared after freeing, so the next recording does not meet freed
        // memory.
        rgc_cgt_config_info_list_destroy(head->cgt_lptr);
        head->cgt_lptr = nullptr;
        prg_mem_free(head->time_stamp);
        head->time_stamp = nullptr;
    }
    prg_list_destroy(keys, 1);
}

void rtr_cgtg_import_and_apply_mapping_msg_write(int32_t applied, int32_t total) noexcept {
    char line[1024];
    // Zero is tested before equality, or 0 of 0 would read "All 0 mappings". A file with entries
    // can end here too: two entries that both name RGCC_CGT_NONE can bring the total from 2 down
    // to 0.
    if (applied == 0 && total <= 0) std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_NONE);
    else if (applied == 0) std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_NONE_VALID_FMT, total);
    else if (applied == total && total == 1) std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_ONE_OF_ONE_FMT, 1, 1);
    else if (applied == total) std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_ALL_FMT, total);
    else if (applied == 1) std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_ONE_FMT, 1, total);
    else std::snprintf(line, sizeof line, RTRC_CGTG_MAPPING_SOME_FMT, applied, total);
    Ets_Msg_Confirm(nullptr, RTRC_CGTG_MSG_MAPPING_LOADED, line, nullptr, nullptr);
}

namespace {

int32_t mapping_hostname_block_parse(RtrT_Cgtg_Dbox_State *s, PrgT_File_Parse_Block_Handle block, int32_t *count) {
    int32_t applied = 0;
    for (int32_t i = 0; i < prg_file_parse_block_entry_count_get(block); ++i) {
        char key[1024] = "", value[1024] = "";
        // One size is given for both buffers, so key and value must stay equally large. An entry
        // that cannot be read is skipped but remains in the total.
        if (prg_file_parse_block_entry_get(block, i, key, value, sizeof key) != 1) continue;
        int32_t type = 0;
        char *host = rgc_cgt_get_hostname_from_modified_hostname(key, &type);
        EtsT_Tree_Element *device = rtr_cgtg_device_with_hostname_get(s, host);
        prg_mem_free(host);
        // An unknown host leaves the total as it is, so the closing message counts the entry as
        // not applied.
        if (!device) continue;
        EtsT_Tree_Element *target = nullptr;
        // Type 0 means Layer 2 where the device has such a node, and otherwise the device itself.
        // The other types have no such fallback: if the named configuration is absent, the entry
        // is skipped.
        if (type == 0) {
            target = rtr_cgtg_get_child_with_name(device, "Layer 2");
            if (!target) target = device;
        } else {
            target = rtr_cgtg_get_child_with_name(device, type == 1 ? "Layer 3" : "Layer 3 Secondary");
        }
        if (!target) continue;
        if (!rtr_cgtg_assign_configlet_to_node(s, target, value, count)) continue;
        rtr_cgtg_save_existing_file(s);
        rtr_cgtg_add_and_show_cgt(s, value);
        ++applied;
    }
    return applied;
}

} // namespace

void rtr_cgtg_import_and_apply_mapping(RtrT_Cgtg_Dbox_State *s, const char *cm_path_buf) noexcept {
    PrgT_File_Parse_Handle tree = prg_file_parse(cm_path_buf);
    int32_t applied = 0, total = 0;
    for (int32_t b = 0; b < prg_file_parse_block_count_get(tree); ++b) {
        PrgT_File_Parse_Block_Handle block = prg_file_parse_block_handle_get(tree, b);
        const char *name = prg_file_parse_block_name_get(block);
        // A "Role" block is left out of both counts. Other blocks are read as host name and
        // configlet pairs whatever their name.
        if (name && std::strcmp(name, "Role") == 0) continue;
        total += prg_file_parse_block_entry_count_get(block);
        // The block's entries are added to the total before it is parsed, since parsing takes the
        // RGCC_CGT_NONE entries out again through the pointer.
        applied += mapping_hostname_block_parse(s, block, &total);
    }
    prg_file_parse_tree_destroy(tree);
    rtr_cgtg_import_and_apply_mapping_msg_write(applied, total);
}

void rtr_cgtg_toggle_cgt_name(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept {
    for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(node_ptr); ++i) {
        EtsT_Tree_Element *c = Ets_Tree_Element_Child_Nth(node_ptr, i);
        // Configuration nodes keep their own text; the call goes one level down to the configlets
        // beneath them.
        if (is_config_elem(rtr_cgtg_tree_elem_type_get(c))) {
            rtr_cgtg_toggle_cgt_name(s, c);
            continue;
        }
        Rgc_Tree_Element_State *st = rgc_tree_state_of(c);
        if (!st) continue;
        Ets_Tree_Element_Text_Set(c, s->show_complete_configlet_path ? st->full_path : st->short_name);
    }
}

// ---- exported procedures --------------------------------------------------------------------------------

extern "C" {

void rtr_cgtg_dbox_assign_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    PrgT_List *files = Ets_Ctl_Tree_Multiple_Selected_Get(s->cgt_tree_ptr);
    PrgT_List *nodes = Ets_Ctl_Tree_Multiple_Selected_Get(s->network_tree_ptr);
    bool saved = false;
    for (EtsT_Tree_Element *node : rtr_list_of<EtsT_Tree_Element>(nodes))
        for (EtsT_Tree_Element *file : rtr_list_of<EtsT_Tree_Element>(files)) {
            // Done once, before the first assignment, and not at all when either tree has no
            // selection. Each selected file is offered to each selected node, so two nodes and
            // three files make six attempts.
            if (!saved) {
                rtr_cgtg_save_existing_file(s);
                saved = true;
            }
            rtr_cgtg_dbox_assign_handler_core(s, node, file);
        }
    // The lists only refer to elements that belong to the trees, so the elements are not freed
    // with them.
    prg_list_destroy(files, 0);
    prg_list_destroy(nodes, 0);
}

void rtr_cgtg_dbox_remove_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    PrgT_List *nodes = Ets_Ctl_Tree_Multiple_Selected_Get(s->network_tree_ptr);
    for (EtsT_Tree_Element *node : rtr_list_of<EtsT_Tree_Element>(nodes)) rtr_cgtg_dbox_remove_handler_core(s, node);
    prg_list_destroy(nodes, 0);
}

void rtr_cgtg_dbox_up_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    rtr_cgtg_dbox_up_down_handler_core(state_of(dbox_ptr), 1);
}

void rtr_cgtg_dbox_down_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    rtr_cgtg_dbox_up_down_handler_core(state_of(dbox_ptr), 0);
}

// Takes over the lines. Once the dialog is loaded, its close message frees them; when loading
// fails, they are freed here.
void rtr_cgtg_summary_dbox_launch(PrgT_List *lines) noexcept {
    if (!Ets_Dbox_Load(nullptr, "apply_configlets_summary", lines)) prg_list_destroy(lines, 1);
}

void rtr_cgtg_summary_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t, const char *, void *) noexcept {
    auto *lines = static_cast<PrgT_List *>(Ets_Dbox_State_Get(dbox_ptr));
    if (message == ETSC_DBOX_MSG_OPEN) {
        Ets_Ctl_Value_Strlist_Set(Ets_Dbox_Ctl_Get(dbox_ptr, "area_summary"), lines);
    } else if (message == ETSC_DBOX_MSG_CLOSE) {
        prg_list_destroy(lines, 1); // the lines belong to the summary dialog
        Ets_Dbox_State_Set(dbox_ptr, nullptr);
    }
}

void rtr_cgtg_summary_dbox_ok_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgtg_dbox_apply_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    FIN("rtr_cgtg_dbox_apply_handler (dbox_ptr, ...)");
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    // Must precede the walk, which stores this text with each configlet it records, so that all
    // those of one run share the same stamp.
    rtr_cgt_set_curr_time(cgtg_curr_time_str);
    rtr_cgtg_destroy_summary_node_list(s->summary_node_lptr);
    s->summary_node_lptr = prg_list_create();
    PrgT_List *files = rtr_cgtg_get_list_of_nodes_to_import(s, 0);
    // Built before the import, while the device elements and the dialog state it comes from still
    // exist.
    PrgT_List *lines = rtr_cgtg_get_summary(s);
    if (Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_scen_dup")) != 0) {
        // The duplicate path gets its assignment from a mapping file, so the list of configuration
        // paths is not needed.
        prg_list_destroy(files, 1);
        rtr_cgtg_apply_configlets_for_dup_scenario(s);
        if (lines) rtr_cgtg_summary_dbox_launch(lines);
        Ets_Dbox_Destroy(dbox_ptr);
        return;
    }
    if (!rgc_cgt_do_configlet_import(files, 0)) {
        Ets_Msg_Warning(dbox_ptr, RTRC_CGTG_MSG_NOTHING_DONE_1, RTRC_CGTG_MSG_NOTHING_DONE_2, nullptr);
        prg_list_destroy(lines, 1);
        rtr_cgtg_destroy_summary_node_list(s->summary_node_lptr);
        // The dialog stays open with its assignment after this warning, so the pointer is cleared
        // to keep the next Apply from freeing the same list again.
        s->summary_node_lptr = nullptr;
        return;
    }
    if (lines) rtr_cgtg_summary_dbox_launch(lines);
    // Read before the state is freed, so that the rebuilt dialog shows names in the same form.
    const int32_t show_path = s->show_complete_configlet_path;
    // The dialog lets go of the old state before it is freed. If no new one can be created, the
    // dialog stays without a state, and handlers that test for null do nothing.
    Ets_Dbox_State_Set(dbox_ptr, nullptr);
    rtr_cgtg_dbox_free_state_core(s, 1);
    rgc_cgt_import_global_hash_table_reset();
    RtrT_Cgtg_Dbox_State *fresh = rtr_cgtg_dbox_create_state();
    if (!fresh) return;
    rtr_cgtg_scan_network(fresh);
    fresh->show_complete_configlet_path = show_path;
    Ets_Dbox_State_Set(dbox_ptr, fresh);
    fresh->cgt_state_ptr->dbox_ptr = dbox_ptr;
    rtr_cgtg_init_controls(fresh, dbox_ptr);
    fresh->cgt_tree_initialized = 1;
    rtr_cgtg_network_tree_init(dbox_ptr, "tree_network");
}

void rtr_cgtg_dbox_export_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    // Both procedures are set before the launch, because the file-name dialog calls them while it
    // is open: one for the proposed name, the other on OK.
    s->file_name_proc = rtr_cgtg_export_configlet_mapping_proc;
    s->default_file_name_proc = rtr_cgtg_default_cgt_mapping_filename_proc;
    rtr_cgtg_new_file_dbox_launch(s);
    // The launch blocks until the dialog is closed, so this clears the table only after the
    // mapping has been written or the dialog cancelled.
    rgc_cgt_import_global_hash_table_reset();
}

void rtr_cgtg_dbox_import_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    char path[1024] = "";
    Ets_File_Chooser_Open_Create(RTRC_CGTG_CHOOSE_MAPPING, 0, s->cgt_dir, "Text File(*.txt;*.gdf)", rtr_cgtg_load_select_proc,
                                 rtr_cgtg_load_close_proc, path);
    // An empty path means that no file was chosen, and the assignment is left alone.
    if (path[0]) rtr_cgtg_import_and_apply_mapping(s, path);
}

void rtr_cgtg_options_dbox_launch(RtrT_Cgtg_Dbox_State *cgtg_state_ptr) noexcept {
    if (EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "apply_configlets_options", cgtg_state_ptr)) Ets_Dbox_Block(d);
}

void rtr_cgtg_new_file_dbox_launch(RtrT_Cgtg_Dbox_State *cgtg_state_ptr) noexcept {
    if (EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "apply_configlets_new_cgt_name", cgtg_state_ptr)) Ets_Dbox_Block(d);
}

void rtr_cgtg_dbox_options_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    if (RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr)) rtr_cgtg_options_dbox_launch(s);
}

void rtr_cgtg_options_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s || message != ETSC_DBOX_MSG_OPEN) return;
    // The boxes start from the current options. Only OK reads them back, so Cancel leaves the
    // state unchanged.
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_copy_cgt"), s->copy_newly_assigned_configlet);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_show_cgt_path"), s->show_complete_configlet_path);
}

void rtr_cgtg_options_dbox_ok_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (s) {
        s->copy_newly_assigned_configlet = Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_copy_cgt"));
        s->show_complete_configlet_path = Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_show_cgt_path"));
        // Applies the chosen name form at once to the configlets already shown under the listed
        // devices.
        for (EtsT_Tree_Element *node : rtr_list_of<EtsT_Tree_Element>(s->cgtg_node_lptr)) rtr_cgtg_toggle_cgt_name(s, node);
    }
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgtg_options_dbox_cancel_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgtg_new_file_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s || message != ETSC_DBOX_MSG_OPEN || !s->default_file_name_proc) return;
    char *name = s->default_file_name_proc();
    Ets_Ctl_Value_Str_Set(Ets_Dbox_Ctl_Get(dbox_ptr, "field_cgt_name"), name);
    prg_mem_free(name);
}

void rtr_cgtg_new_file_dbox_ok_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    char name[1024] = "";
    // One byte less than the buffer, which leaves room for the terminating zero.
    Ets_Ctl_Value_Str_Get(Ets_Dbox_Ctl_Get(dbox_ptr, "field_cgt_name"), name, 1023);
    if (s && s->file_name_proc) s->file_name_proc(s, name);
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgtg_new_file_dbox_cancel_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgtg_dbox_auto_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    char *name = rtr_cgtg_default_cgt_mapping_filename_proc();
    rtr_cgtg_export_configlet_mapping_proc(s, name);
    char path[1024] = "";
    prg_tfile_path_get(name, ETSC_TFILE_KIND_DATA, path, sizeof path);
    prg_mem_free(name);
    char saved[257] = "";
    // The text returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale is changed.
    if (const char *cur = std::setlocale(LC_ALL, nullptr)) prg_string_copy_to_buffer(saved, sizeof saved, cur);
    std::setlocale(LC_ALL, "C");
    PrgT_List *settings = prg_list_create();
    prg_list_insert(settings, prg_string_copy("version 1.0"), PRGC_LISTPOS_TAIL);
    // The settings consist of the version line followed by the full path of the mapping file just
    // exported.
    prg_list_insert(settings, prg_string_copy(path), PRGC_LISTPOS_TAIL);
    // The procedure is given by name as text, so renaming the function would not be noticed when
    // compiling.
    Ets_Auto_Task_Settings_Save("Configlet Import", "rtr_cgt_import_auto_import_proc", "pellarin", settings, 0);
    prg_list_destroy(settings, 1);
    if (saved[0]) std::setlocale(LC_ALL, saved);
}

void rtr_cgtg_dbox_close_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Destroy(dbox_ptr);
}

} // extern "C"
