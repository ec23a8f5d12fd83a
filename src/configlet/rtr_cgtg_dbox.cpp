/* The global configlet dialog: state, launch, trees, the configlet editor and the device filters. */
#include "configlet/rtr_cgtg_dbox.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "configlet/rgc_cgt_auto.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rgc_import_info.h"
#include "configlet/rtr_cgt_file.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "ets_msg.h"
#include "ets_progress.h"
#include "ets_project.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "import/rtr_dir_table.h"
#include "prg_date_tfile.h"
#include "prg_pref.h"
#include "vos.h"
#include "vos_file.h"

namespace {

// This text also serves as a lookup key: rtr_cgtg_remove_cgt_dummy_node finds the placeholder by
// comparing labels with it, so the places that create the node must use this same constant.
constexpr const char *kPlaceholder = "Add configlets or create a new one";
constexpr const char *kEditLabel = "Specify configuration commands (one command per line)";

// The state is what rtr_cgtg_dbox_launch hands to Ets_Dbox_Load. The close message sets it to
// null, so the handlers test the result before they use it.
RtrT_Cgtg_Dbox_State *state_of(EtsT_Dbox *dbox) { return static_cast<RtrT_Cgtg_Dbox_State *>(Ets_Dbox_State_Get(dbox)); }

// Gives 1 only when the lookup reports 1 and the stored value is nonzero. A preference that can't
// be read therefore counts as off.
int32_t toggle_pref(const char *name) {
    VosT_Boolean value = 0;
    return prg_env_attr_value_get(PRGC_PREF_TYPE_TOGGLE, name, &value) == 1 && value ? 1 : 0;
}

EtsT_Tree_Element *cgt_root(RtrT_Cgtg_Dbox_State *s) { return Ets_Ctl_Tree_Root_Element_Get(s->cgt_tree_ptr); }

Rgc_Cgt_Tree_Element_State *cgt_state(EtsT_Tree_Element *e) { return rgc_cgt_state_of(e); }

Rgc_Device_Tree_Element_State *device_state(EtsT_Tree_Element *e) { return rgc_device_state_of(e); }

} // namespace

// ---- state ------------------------------------------------------------------------------------------

RtrT_Cgtg_Dbox_State *rtr_cgtg_dbox_create_state(void) noexcept {
    auto *s = static_cast<RtrT_Cgtg_Dbox_State *>(prg_mem_alloc(sizeof(RtrT_Cgtg_Dbox_State)));
    if (!s) return nullptr;
    // The zeroed fields mean "not made yet": lists are created on first use, cgt_tree_initialized
    // starts at 0 and curr_cgt_file names no file. rtr_cgtg_dbox_launch also frees a state in this
    // condition when the scan finds no router, long before any tree or hash table exists.
    std::memset(s, 0, sizeof *s);
    s->cgt_state_ptr = rtr_cgt_dbox_create_state(nullptr);
    // The bit the first filter receives. rtr_cgtg_filter_create hands it out and shifts it left,
    // giving 1, 2, 4 and so on.
    s->next_filter_bit = 1;
    s->show_complete_configlet_path = toggle_pref("device_import.show_complete_configlet_path");
    s->copy_newly_assigned_configlet = toggle_pref("device_import.copy_newly_assigned_configlet");
    s->duplicate_scenario_before_import = toggle_pref("device_import.duplicate_scenario_before_import");
    return s;
}

// Replaces router_lptr with the routers of the current model and returns 1 when there is at least
// one. Otherwise it tells the user and returns 0, on which rtr_cgtg_dbox_launch frees the state
// and opens no dialog. The list is what rtr_cgtg_add_all_routers later turns into the network
// tree.
int32_t rtr_cgtg_scan_network(RtrT_Cgtg_Dbox_State *s) noexcept {
    if (!s) return 0;
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, 2, nodes);
    const int32_t count = Ets_Obj_List_Count_Get(nodes);
    // The bar is started only for a nonempty model, and the call that ends it uses the same test,
    // so the two stay paired.
    if (count > 0) Ets_Progress_Bar_Start(RTRC_CGTG_PROGRESS_SCAN, count);
    Ets_Obj_List_Destroy(s->router_lptr);
    s->router_lptr = Ets_Obj_List_Create();
    for (int32_t i = 0; i < count; ++i) {
        EtsT_Obj_Handle node;
        Ets_Obj_List_Object_Get(&node, nodes, i);
        if (rgc_cgt_is_router(node)) Ets_Obj_List_Insert(s->router_lptr, node, -1);
        Ets_Progress_Bar_Advance(1);
    }
    if (count > 0) Ets_Progress_Bar_End();
    Ets_Obj_List_Destroy(nodes);
    if (Ets_Obj_List_Count_Get(s->router_lptr) > 0) return 1;
    Ets_Msg_Confirm(nullptr, RTRC_CGTG_MSG_NO_DEVICE_CAPTION, RTRC_CGTG_MSG_NO_DEVICE_1, RTRC_CGTG_MSG_NO_DEVICE_2,
                    RTRC_CGTG_MSG_NO_DEVICE_3);
    return 0;
}

// Runs on the open message. rtr_cgtg_network_tree_init writes into combo_filter_ptr, so these
// control pointers have to be fetched before that tree is set up.
void rtr_cgtg_init_controls(RtrT_Cgtg_Dbox_State *s, EtsT_Dbox *dbox_ptr) noexcept {
    if (!s) return;
    rtr_cgt_init_controls(s->cgt_state_ptr, dbox_ptr);
    s->area_cmd_ro_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "area_cmd_ro");
    s->container_ro_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "container_ro");
    s->container_edit_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "container_edit");
    s->button_remove_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "button_remove");
    s->button_down_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "button_down");
    s->button_up_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "button_up");
    s->combo_filter_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "combo_filter");
    // Passing no file puts the editor in its empty state, with the plain label and with Save and
    // the command area disabled. It works on container_edit_ptr and the controls of cgt_state_ptr,
    // so it comes after both have been looked up.
    rtr_cgtg_toggle_edit_controls(s, nullptr, nullptr);
    Ets_Ctl_Disable(s->button_up_ptr);
    Ets_Ctl_Disable(s->button_down_ptr);
    Ets_Ctl_Hide(s->container_ro_ptr);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox_ptr, "chkbox_scen_dup"), s->duplicate_scenario_before_import);
}

// Takes the state apart and finally frees it. A nonzero keep_cgt_tree lets the elements of the
// configlet tree outlive the state; the ordinary path through rtr_cgtg_dbox_free_state passes 0
// and destroys them.
void rtr_cgtg_dbox_free_state_core(RtrT_Cgtg_Dbox_State *s, int32_t keep_cgt_tree) noexcept {
    if (!s) return;
    rtr_cgt_dbox_free_state(s->cgt_state_ptr);
    // The 0 releases just the list. Its entries are borrowed tree elements, which go when the
    // network tree's root is destroyed below.
    prg_list_destroy(s->cgtg_node_lptr, 0);
    // Elements the filter took out are back in the tree before it goes.
    rtr_cgtg_show_all_devices(s);
    prg_list_destroy(s->filtered_parent_lptr, 0);
    Ets_Tree_Element_Destroy(Ets_Ctl_Tree_Root_Element_Get(s->network_tree_ptr));
    if (!keep_cgt_tree) Ets_Tree_Element_Destroy(Ets_Ctl_Tree_Root_Element_Get(s->cgt_tree_ptr));
    prg_mem_free(s->cgt_dir);
    rtr_cgtg_filter_list_destroy(s->filter_lptr);
    prg_string_hash_table_free(s->hostname_hptr);
    Ets_Obj_List_Destroy(s->router_lptr);
    rtr_cgtg_destroy_summary_node_list(s->summary_node_lptr);
    prg_mem_free(s);
}

void rtr_cgtg_dbox_free_state(RtrT_Cgtg_Dbox_State *s) noexcept { rtr_cgtg_dbox_free_state_core(s, 0); }

// ---- tree building blocks ----------------------------------------------------------------------------

EtsT_Tree_Element *rtr_cgtg_create_root_node(const char *label, const char *open_icon, const char *closed_icon,
                                             EtsT_Ctl *tree_ptr) noexcept {
    // Until an element exists, its state belongs to this function, hence the delete on failure.
    // Once created, the element carries the state together with the destroy procedure. The other
    // places that create elements follow the same rule.
    auto *st = new (std::nothrow) Rgc_Tree_Element_State(label, nullptr, nullptr);
    EtsT_Tree_Element *root = Ets_Tree_Element_Create(label, open_icon, closed_icon, st, rtr_cgtg_tree_elem_destroy_proc, 16);
    if (!root) {
        delete st;
        return nullptr;
    }
    ets_ctl_tree_root_element_set(tree_ptr, root);
    return root;
}

// Puts the child in front of the first sibling whose text orders after it, ignoring case. Adding
// "beta" to "alpha", "Core" gives index 1, and a text equal to an existing one lands behind it.
// rtr_cgtg_show_all_devices relies on this to bring hidden devices back to their place without
// using their old index.
void rtr_cgtg_add_child_tree_elem_sorted(EtsT_Tree_Element *parent, EtsT_Tree_Element *child) noexcept {
    const char *text = Ets_Tree_Element_Text_Get(child);
    const int32_t n = Ets_Tree_Element_Child_Count(parent);
    for (int32_t i = 0; i < n; ++i)
        if (prg_string_order_case_insensitive(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(parent, i)), text) > 0) {
            Ets_Tree_Element_Child_Add(parent, child, i);
            return;
        }
    Ets_Tree_Element_Child_Add(parent, child, -2);
}

// Compares pointers, not labels. The -1 for a child that isn't there lets
// rtr_cgtg_filter_devices_for_filter pass over an element that is not currently attached to its
// parent.
int32_t rtr_cgtg_get_child_position(EtsT_Tree_Element *parent, EtsT_Tree_Element *child) noexcept {
    const int32_t n = Ets_Tree_Element_Child_Count(parent);
    for (int32_t i = 0; i < n; ++i)
        if (Ets_Tree_Element_Child_Nth(parent, i) == child) return i;
    return -1;
}

// Answers two questions at once. A result of -1 means the file is already listed under this
// parent. Otherwise the result is the index just behind the last child marked for import: with
// children marked, marked, unmarked it is 2, and with no marked child it is 0. The scan doesn't
// stop at the marked ones, so a duplicate further down is still found.
int32_t rtr_cgtg_get_child_position_for_config_file(EtsT_Tree_Element *parent, const char *filename) noexcept {
    const int32_t n = Ets_Tree_Element_Child_Count(parent);
    int32_t after_marked = 0;
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Tree_Element *c = Ets_Tree_Element_Child_Nth(parent, i);
        Rgc_Tree_Element_State *st = rgc_tree_state_of(c);
        if (st && st->full_path && filename && std::strcmp(st->full_path, filename) == 0) return -1;
        if (Rgc_Cgt_Tree_Element_State *cg = cgt_state(c); cg && cg->to_be_imported) after_marked = i + 1;
    }
    return after_marked;
}

// Looks at direct children only and matches case exactly, although the sorted insert ignores case.
// "Lab" and "lab" are thus two different children that stand next to each other.
EtsT_Tree_Element *rtr_cgtg_get_child_with_name(EtsT_Tree_Element *parent, const char *name) noexcept {
    if (!name) return nullptr;
    const int32_t n = Ets_Tree_Element_Child_Count(parent);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Tree_Element *c = Ets_Tree_Element_Child_Nth(parent, i);
        const char *t = Ets_Tree_Element_Text_Get(c);
        if (t && std::strcmp(t, name) == 0) return c;
    }
    return nullptr;
}

// Takes over elem_state whatever happens: the new element carries it, or it is deleted when the
// element can't be created. Callers must not release it after a null result.
EtsT_Tree_Element *rtr_cgtg_add_elem_to_tree(const char *hname, const char *icon, EtsT_Tree_Element *parent,
                                             Rgc_Tree_Element_State *elem_state, int32_t option) noexcept {
    EtsT_Tree_Element *e = Ets_Tree_Element_Create(hname, icon, icon, elem_state, rtr_cgtg_tree_elem_destroy_proc, option);
    if (!e) {
        delete elem_state;
        return nullptr;
    }
    rtr_cgtg_add_child_tree_elem_sorted(parent, e);
    return e;
}

// Places a leaf below nested branches by splitting the name at the separator, finding or making
// the branch for the first part, and calling itself with the rest. "site.lab.r1" split at "."
// gives branch "site", branch "lab" and leaf "r1", and a later "site.lab.r2" reuses both branches.
// Each level drops one part, so the recursion ends at a name without a separator. As in
// rtr_cgtg_add_elem_to_tree, elem_state is taken over in every outcome.
EtsT_Tree_Element *rtr_cgtg_add_elem_to_htree(const char *hname, const char *icon, const char *subnet_icon, const char *separator,
                                              EtsT_Tree_Element *parent, Rgc_Tree_Element_State *elem_state) noexcept {
    PrgT_List *parts = prg_str_decomp(hname ? hname : "", separator);
    EtsT_Tree_Element *leaf = nullptr;
    if (prg_list_size(parts) >= 2) {
        const char *first = rtr_list_at<const char>(parts, 0);
        EtsT_Tree_Element *branch = rtr_cgtg_get_child_with_name(parent, first);
        if (!branch)
            branch = rtr_cgtg_add_elem_to_tree(first, subnet_icon, parent,
                                               new (std::nothrow) Rgc_Tree_Element_State(first, nullptr, nullptr), 16);
        std::string rest;
        for (int32_t i = 1; i < prg_list_size(parts); ++i) {
            if (i > 1) rest += separator;
            rest += rtr_list_at<const char>(parts, i);
        }
        if (rest.size() > 4095) rest.resize(4095);
        leaf = branch ? rtr_cgtg_add_elem_to_htree(rest.c_str(), icon, subnet_icon, separator, branch, elem_state) : nullptr;
        // Without a branch there was no recursive call to take elem_state over, so it is released
        // here. When the recursion itself fails, it has already deleted the state.
        if (!branch) delete elem_state;
    } else {
        leaf = rtr_cgtg_add_elem_to_tree(hname, icon, parent, elem_state, 0);
    }
    // The part strings belong to this list, and first points into it, so the list has to last
    // until the branch has been found or created.
    prg_list_destroy(parts, 1);
    return leaf;
}

// The flag is added to the current status rather than replacing it, so a branch that is open stays
// open when it is selected.
void rtr_cgtg_show_as_selected_node(EtsT_Tree_Element *node_ptr) noexcept {
    Ets_Tree_Element_Status_Set(node_ptr, Ets_Tree_Element_Status_Get(node_ptr) | ETSC_TREE_STATUS_SELECTED);
}

void rtr_cgtg_show_as_open_node(EtsT_Tree_Element *node_ptr) noexcept {
    Ets_Tree_Element_Status_Set(node_ptr, Ets_Tree_Element_Status_Get(node_ptr) | ETSC_TREE_STATUS_EXPANDED);
}

// dir_path must hold 1024 bytes and comes back empty when there is no file name. The last
// character of a nonempty result is cut off, turning "/a/b/" into "/a/b". Callers depend on this
// when they skip strlen(dir) + 1 characters to reach the name relative to the directory.
void rtr_cgtg_get_dir_path_from_filename(const char *filename, char *dir_path, int32_t level) noexcept {
    if (!dir_path) return;
    dir_path[0] = '\0';
    if (!filename) return;
    Vos_File_Dir_Path_Get(filename, level, dir_path, 1024);
    const size_t n = std::strlen(dir_path);
    if (n > 0) dir_path[n - 1] = '\0';
}

// Builds a configlet element without attaching it, so the caller chooses the parent. init_order is
// the configlet's index in the last import, or -1 for one that was not part of it.
EtsT_Tree_Element *rtr_cgtg_create_configlet_tree_element(RtrT_Cgtg_Dbox_State *s, int32_t existing_cgt, int32_t to_be_imported,
                                                          int32_t last_imported, int32_t init_order, const char *config_file,
                                                          const char *icon) noexcept {
    char *base = Dci_Utility_Base_Name_Get(config_file);
    auto *st = new (std::nothrow)
        Rgc_Cgt_Tree_Element_State(base, config_file, icon, existing_cgt, to_be_imported, last_imported, init_order);
    prg_mem_free(base);
    if (!st) return nullptr;
    // The label is taken from the state's own strings, because base has already been released at
    // this point.
    const char *label = s && s->show_complete_configlet_path ? st->full_path : st->short_name;
    EtsT_Tree_Element *e = Ets_Tree_Element_Create(label, icon, icon, st, rtr_cgtg_tree_elem_destroy_proc, 0);
    if (!e) delete st;
    return e;
}

int32_t rtr_cgt_get_node_position_in_list(EtsT_Tree_Element *node_ptr, PrgT_List *lptr) noexcept {
    return rtr_list_index_of(lptr, node_ptr);
}

// Keeps each device node at most once in a list that is created on first use. The entries are
// borrowed: the tree owns the nodes.
void rtr_cgtg_add_node_to_cgtg_list(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept {
    if (!s || !node_ptr) return;
    if (!s->cgtg_node_lptr) s->cgtg_node_lptr = prg_list_create();
    if (rtr_cgt_get_node_position_in_list(node_ptr, s->cgtg_node_lptr) < 0)
        prg_list_insert(s->cgtg_node_lptr, node_ptr, PRGC_LISTPOS_TAIL);
}

void rtr_cgtg_remove_node_from_cgtg_list(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept {
    if (!s) return;
    const int32_t at = rtr_cgt_get_node_position_in_list(node_ptr, s->cgtg_node_lptr);
    if (at >= 0) prg_list_remove(s->cgtg_node_lptr, at);
}

// An element that carries no state is reported as RgcC_Tree_Elem_Other, so callers need no null
// test of their own.
int32_t rtr_cgtg_tree_elem_type_get(EtsT_Tree_Element *elem_ptr) noexcept {
    Rgc_Tree_Element_State *st = rgc_tree_state_of(elem_ptr);
    return st ? st->type : RgcC_Tree_Elem_Other;
}

// ---- configlet tree and editor -----------------------------------------------------------------------

EtsT_Tree_Element *rtr_cgtg_add_dir_to_tree(const char *dir_name, EtsT_Tree_Element *parent) noexcept {
    // A directory is one branch labelled with its whole path, not a chain of nested branches.
    // Loading the same directory again therefore finds the existing branch and adds to it.
    EtsT_Tree_Element *dir = rtr_cgtg_get_child_with_name(parent, dir_name);
    if (!dir) {
        auto *st = new (std::nothrow) Rgc_Tree_Element_State(dir_name, nullptr, nullptr);
        dir =
            Ets_Tree_Element_Create(dir_name, "generic_open_dir", "generic_closed_dir", st, rtr_cgtg_tree_elem_destroy_proc, 16);
        if (!dir) {
            delete st;
            return nullptr;
        }
        Ets_Tree_Element_Child_Add(parent, dir, -1);
    }
    rtr_cgtg_show_as_selected_node(dir);
    return dir;
}

// Lists a file under its directory by the part of the path behind the directory name. With "/lab"
// and "/lab/a/b.cgt", 5 characters are skipped and "a/b.cgt" becomes branch "a" with leaf "b.cgt".
// The name must begin with dir_name, as nothing here compares the two. A plain file name that is
// already listed returns its existing element.
EtsT_Tree_Element *rtr_cgtg_add_file_to_dir(const char *filename, const char *dir_name, EtsT_Tree_Element *dir_ptr) noexcept {
    if (!filename || !dir_name) return nullptr;
    const size_t skip = std::strlen(dir_name) + 1;
    const char *rel = std::strlen(filename) > skip ? filename + skip : filename;
    if (EtsT_Tree_Element *found = rtr_cgtg_get_child_with_name(dir_ptr, rel)) return found;
    auto *st = new (std::nothrow) Rgc_Tree_Element_State(rel, filename, nullptr);
    return rtr_cgtg_add_elem_to_htree(rel, "cgt_new_unselec", "generic_closed_dir", "/", dir_ptr, st);
}

// Callers run this before they add the first real branch, so that the hint doesn't stand beside
// actual configlets. rtr_cgtg_remove_cgt_node_function_r puts the hint back once the tree is empty
// again.
void rtr_cgtg_remove_cgt_dummy_node(RtrT_Cgtg_Dbox_State *s) noexcept {
    if (!s) return;
    Ets_Tree_Element_Destroy(rtr_cgtg_get_child_with_name(cgt_root(s), kPlaceholder));
}

// Adds the text files found for a directory to the configlet tree. The placeholder is removed and
// the branch made only when the first text file turns up, so a directory without any leaves the
// tree as it was.
void rtr_cgt_show_configlets(RtrT_Cgtg_Dbox_State *s, const char *dir_name) noexcept {
    if (!s || !dir_name) return;
    PrgT_List *dirs = prg_list_create();
    prg_list_insert(dirs, const_cast<char *>(dir_name), PRGC_LISTPOS_TAIL);
    PrgT_List *files = Rtr_Gui_Find_All_Files(nullptr, dirs, 1);
    // The list merely borrows dir_name, which belongs to the caller, so its entry must not be
    // freed with it.
    prg_list_destroy(dirs, 0);
    const int32_t n = prg_list_size(files);
    if (n > 0) Ets_Progress_Bar_Start(RTRC_CGTG_PROGRESS_LOAD, n);
    EtsT_Tree_Element *dir = nullptr;
    for (const char *file : rtr_list_of<const char>(files)) {
        if (file && Dci_File_Is_Ascii_Textfile(file, 0.0)) {
            if (!dir) {
                rtr_cgtg_remove_cgt_dummy_node(s);
                dir = rtr_cgtg_add_dir_to_tree(dir_name, cgt_root(s));
            }
            const size_t skip = std::strlen(dir_name) + 1;
            const char *rel = std::strlen(file) > skip ? file + skip : file;
            if (dir && !rtr_cgtg_get_child_with_name(dir, rel)) {
                auto *st = new (std::nothrow) Rgc_Tree_Element_State(rel, file, nullptr);
                rtr_cgtg_add_elem_to_htree(rel, "cgt_new_unselec", "generic_closed_dir", "/", dir, st);
            }
        }
        Ets_Progress_Bar_Advance(1);
    }
    if (n > 0) Ets_Progress_Bar_End();
    // Here the list owns the path strings and frees them, so the tree element states can't go on
    // pointing at them.
    prg_list_destroy(files, 1);
}

void rtr_cgtg_toggle_edit_controls(RtrT_Cgtg_Dbox_State *s, const char *filename, EtsT_Tree_Element *node_ptr) noexcept {
    if (!s) return;
    // Only the pointer is kept, so the string must last as long as the file stays current. Callers
    // pass the full_path held by the tree element, and whoever destroys that element has to call
    // this again with null, as rtr_cgtg_remove_ok_proc does.
    s->curr_cgt_file = filename;
    s->curr_cgt_elem_ptr = node_ptr;
    RtrT_Cgt_Dbox_State *c = s->cgt_state_ptr;
    if (filename) {
        Ets_Ctl_Enable(c ? c->save_button_ptr : nullptr);
        Ets_Ctl_Enable(c ? c->cmd_area_ptr : nullptr);
        char label[1024];
        const size_t len = std::strlen(filename);
        // Paths of up to 128 characters appear whole. Of a longer one the last 128 are kept, so
        // that the file name stays visible: with 200 characters the first 72 are dropped.
        if (len <= 128) std::snprintf(label, sizeof label, "%s - %s", kEditLabel, filename);
        else std::snprintf(label, sizeof label, "%s - ...%s", kEditLabel, filename + (len - 128));
        Ets_Ctl_Label_Set(s->container_edit_ptr, label);
    } else {
        Ets_Ctl_Label_Set(s->container_edit_ptr, kEditLabel);
        Ets_Ctl_Disable(c ? c->save_button_ptr : nullptr);
        Ets_Ctl_Disable(c ? c->cmd_area_ptr : nullptr);
    }
}

// Writes the editor's lines back to the current file. It must run before the editor is given other
// content, since it reads both curr_cgt_file and the command area as they are now. Nothing happens
// when no file is open or when the file is no longer on disk, so a deleted configlet is not
// brought back by a save.
void rtr_cgtg_save_existing_file(RtrT_Cgtg_Dbox_State *s) noexcept {
    if (!s || !s->curr_cgt_file || std::strcmp(s->curr_cgt_file, RGCC_CGT_NONE) == 0) return;
    if (!Vos_File_Verify(s->curr_cgt_file)) return;
    PrgT_List *lines = prg_list_create();
    PrgT_List *on_disk = prg_list_create();
    if (!lines || !on_disk) {
        prg_list_destroy(lines, 1);
        prg_list_destroy(on_disk, 1);
        return;
    }
    Ets_Ctl_Value_Strlist_Get(s->cgt_state_ptr ? s->cgt_state_ptr->cmd_area_ptr : nullptr, lines);
    // Only an edited file is written: one merely shown keeps its bytes (line ends, last line).
    rtr_cgt_read_config_file(s->curr_cgt_file, on_disk);
    if (!rtr_cgt_compare_lists(lines, on_disk)) {
        // Opening the file empties it, so the lines from the editor are its entire new content.
        // Binary mode keeps '\n' as the line end on every platform, and the last line gets one
        // too.
        std::ofstream out(s->curr_cgt_file, std::ios::trunc | std::ios::binary);
        for (const char *line : rtr_list_of<const char>(lines)) {
            if (!out) break;
            out << line << '\n';
        }
        // Buffered text may fail to reach the disk only at this point, so the stream is flushed
        // before its state is tested.
        out.flush();
        if (!out) Ets_Msg_Warning(nullptr, RTRC_CGT_CANNOT_SAVE, s->curr_cgt_file, nullptr);
    }
    prg_list_destroy(on_disk, 1);
    prg_list_destroy(lines, 1);
}

// Lists a file in the configlet tree and opens it in the editor. It does not save what the editor
// held before, so callers that may have pending edits call rtr_cgtg_save_existing_file first.
void rtr_cgtg_add_and_show_cgt(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept {
    if (!s || !base_filename) return;
    rtr_cgtg_remove_cgt_dummy_node(s);
    char dir_path[1024];
    rtr_cgtg_get_dir_path_from_filename(base_filename, dir_path, 1);
    EtsT_Tree_Element *dir = rtr_cgtg_add_dir_to_tree(dir_path, cgt_root(s));
    rtr_cgtg_show_as_open_node(dir);
    EtsT_Tree_Element *file = rtr_cgtg_add_file_to_dir(base_filename, dir_path, dir);
    Ets_Ctl_Hide(s->container_ro_ptr);
    Rgc_Tree_Element_State *st = rgc_tree_state_of(file);
    // The path comes from the element's state and not from base_filename. That argument is often a
    // buffer local to a handler, while curr_cgt_file has to stay valid long after the handler has
    // returned.
    rtr_cgtg_toggle_edit_controls(s, st ? st->full_path : nullptr, file);
    rtr_cgtg_show_as_selected_node(file);
    // This reads s->curr_cgt_file, which the call to rtr_cgtg_toggle_edit_controls above has just
    // set, so the two can't change places.
    rtr_cgt_read_and_display_config_file(s->cgt_state_ptr, s->curr_cgt_file);
}

// Starting from the parent of a removed element, deletes every branch left without children and
// stops at the first one that still has some. If "b.cgt" was the only file in "a" under "/lab",
// then "a" goes, then "/lab", and the root, which is never deleted, gets the placeholder back.
void rtr_cgtg_remove_cgt_node_function_r(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept {
    while (node_ptr && Ets_Tree_Element_Child_Count(node_ptr) == 0) {
        if (node_ptr == cgt_root(s)) {
            rtr_cgtg_add_elem_to_tree(kPlaceholder, "adw_warning", node_ptr,
                                      new (std::nothrow) Rgc_Tree_Element_State(kPlaceholder, nullptr, nullptr), 0);
            rtr_cgtg_show_as_open_node(node_ptr);
            return;
        }
        // The parent has to be read first, as the element is gone after the next call.
        EtsT_Tree_Element *parent = Ets_Tree_Element_Parent_Get(node_ptr);
        Ets_Tree_Element_Destroy(node_ptr);
        node_ptr = parent;
    }
}

// Creates a configlet file holding one line with the creation time, then lists and opens it.
// Existing content is discarded, so rtr_cgtg_dbox_new_handler asks first when the file exists.
// Pending edits are saved before that, because opening the new file replaces the editor's text.
void rtr_cgtg_new_configlet_proc(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept {
    if (!s || !base_filename) return;
    rtr_cgtg_save_existing_file(s);
    bool created = false;
    {
        // The inner block closes the stream at its end, before rtr_cgtg_add_and_show_cgt reads the
        // file back into the editor.
        std::ofstream out(base_filename, std::ios::trunc | std::ios::binary);
        char now[1024] = "";
        rtr_cgt_set_curr_time(now);
        char line[1100];
        std::snprintf(line, sizeof line, RTRC_CGT_CREATED_COMMENT, now);
        if (out) out << line << '\n';
        out.flush();
        created = static_cast<bool>(out);
    }
    // A file that could not be made is neither listed nor opened in the editor.
    if (!created) {
        Ets_Msg_Warning(s->cgt_state_ptr ? s->cgt_state_ptr->dbox_ptr : nullptr, RTRC_CGT_CANNOT_CREATE, base_filename, nullptr);
        return;
    }
    rtr_cgtg_add_and_show_cgt(s, base_filename);
}

int32_t rtr_cgtg_file_exist(const char *file_path) noexcept { return file_path && Vos_File_Verify(file_path) ? 1 : 0; }

// Returns a new string that the caller has to release. The suffix comes from the current time in a
// form meant for file names.
char *rtr_cgtg_default_new_configlet_filename_proc(void) noexcept {
    char suffix[1024] = "", name[1100];
    rtr_cgt_set_curr_time_for_filename(suffix);
    std::snprintf(name, sizeof name, "Configlet_%s.cgt", suffix);
    return prg_string_copy(name);
}

// ---- network tree -------------------------------------------------------------------------------------

char *rtr_cgtg_device_attr_value_get(EtsT_Obj_Handle obj_handle, const char *attr) noexcept {
    // The buffer starts out empty, so an attribute that can't be read and one that is blank both
    // give null. Any other value is returned as a copy that the caller owns.
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(obj_handle, attr, buf);
    return buf[0] ? prg_string_copy(buf) : nullptr;
}

// Works only once rtr_cgtg_add_all_routers has created and filled the hash table. The element
// returned still belongs to the tree.
EtsT_Tree_Element *rtr_cgtg_device_with_hostname_get(RtrT_Cgtg_Dbox_State *s, const char *hostname) noexcept {
    if (!s || !s->hostname_hptr || !hostname) return nullptr;
    return static_cast<EtsT_Tree_Element *>(prg_string_hash_table_item_get(s->hostname_hptr, hostname));
}

namespace {

// Ties a configuration's type number to the element that shows it. The label is more than display
// text: rtr_cgtg_add_cgt_for_device finds a device's layer elements again by comparing it with
// their labels.
struct LayerLabel {
    int32_t type;
    const char *label, *icon;
    RgcT_Tree_Elem_Type elem;
};
// The order 0, 1, 3 matters, because rtr_cgtg_add_cgt_for_device uses the same index for this
// table and for its own lists of configlets. A type without an entry, such as 2, gets no element
// in the tree.
constexpr LayerLabel kLayers[] = {{0, "Layer 2", "cgt_layer2", RgcC_Tree_Elem_Layer2_Config},
                                  {1, "Layer 3", "cgt_layer3", RgcC_Tree_Elem_Layer3_Config},
                                  {3, "Layer 3 Secondary", "cgt_layer3_inactive", RgcC_Tree_Elem_Layer3_Sec_Config}};

const LayerLabel *layer_of(int32_t type) {
    for (const LayerLabel &l : kLayers)
        if (l.type == type) return &l;
    return nullptr;
}

void rtr_cgtg_add_cgt_for_device_for_type(RtrT_Cgtg_Dbox_State *s, PrgT_List *lptr, EtsT_Tree_Element *parent) {
    for (const char *path : rtr_list_of<const char>(lptr)) {
        // Skips a configlet that already stands under this parent, such as one placed there from
        // the last import. Each of the others is added unmarked and without a place in the import
        // order.
        if (rtr_cgtg_get_child_position_for_config_file(parent, path) == -1) continue;
        EtsT_Tree_Element *e = rtr_cgtg_create_configlet_tree_element(s, 1, 0, 0, -1, path, "cgt_old_unselec");
        if (!e) continue;
        Ets_Tree_Element_Child_Add(parent, e, -1);
        // The file also enters the configlet tree and becomes the one in the editor, so after the
        // trees are built the editor shows the configlet that was handled last.
        rtr_cgtg_add_and_show_cgt(s, path);
    }
}

// Hangs a device's known configlets below it in two passes: first those of the last import, marked
// for import, then the remaining ones of each type. The layer elements must already exist, since
// they are looked up here as possible parents. Without a list for type 0 the function returns at
// once, and the device does not enter cgtg_node_lptr.
void rtr_cgtg_add_cgt_for_device(EtsT_Obj_Handle obj, RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node, const char *base) {
    rgc_cgt_configlet_info_from_attr_read(obj, base);
    PrgT_List *types[3] = {rgc_cgt_list_of_configlets_for_config_get(base, 0), nullptr, nullptr};
    if (!types[0]) return;
    types[1] = rgc_cgt_list_of_configlets_for_config_get(base, 1);
    types[2] = rgc_cgt_list_of_configlets_for_config_get(base, 3);
    EtsT_Tree_Element *children[3];
    // An entry stays null when the device has no such layer element. Its configlets then go
    // directly under the device.
    for (int k = 0; k < 3; ++k) children[k] = rtr_cgtg_get_child_with_name(node, kLayers[k].label);
    const bool has_layers = children[0] || children[1] || children[2];
    PrgT_List *last = rgc_cgt_import_last_import_configlets_for_config_get(base);
    int32_t position = -1;
    for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(last)) {
        // Counted before the test that skips a record, so the number matches the place in the
        // stored list: if the second of three records is empty, the third still gets 2.
        ++position; /* the configlet's position in the last import's list */
        if (!rec || !rec->config || std::strcmp(rec->config, RGCC_CGT_NONE) == 0) continue;
        EtsT_Tree_Element *e = rtr_cgtg_create_configlet_tree_element(s, 1, 1, 1, position, rec->config, "cgt_old_unselec");
        if (!e) continue;
        rtr_cgtg_add_and_show_cgt(s, rec->config);
        EtsT_Tree_Element *parent = node;
        // A configlet of a kind the device shows no element for stays under the device itself.
        if (has_layers)
            for (int k = 0; k < 3; ++k)
                if (kLayers[k].type == rec->type && children[k]) parent = children[k];
        Ets_Tree_Element_Child_Add(parent, e, -1);
    }
    // Comes after the pass over the last import so that a configlet found in both lists keeps its
    // marked element and isn't added a second time. The strings in these lists are borrowed, so
    // only the lists are released.
    for (int k = 0; k < 3; ++k) {
        rtr_cgtg_add_cgt_for_device_for_type(s, types[k], children[k] ? children[k] : node);
        prg_list_destroy(types[k], 0);
    }
    rtr_cgtg_add_node_to_cgtg_list(s, node);
}

// One configuration element of a device.
void rtr_cgtg_add_config_type(const char *label, const RgcT_Config_Info *config_info_ptr, const char *icon,
                              EtsT_Tree_Element *node_ptr, RgcT_Tree_Elem_Type type, EtsT_Obj_Handle obj_handle) {
    auto *cfg = new (std::nothrow) Rgc_Device_Tree_Element_State(label, config_info_ptr->config, icon, type, obj_handle);
    if (!cfg) return;
    cfg->set_configs_lptr();
    rtr_cgtg_add_elem_to_tree(label, icon, node_ptr, cfg, 0);
}

// The device's configuration elements ("Layer 2", "Layer 3", "Layer 3 Secondary"), in the order
// its files are recorded.
void rtr_cgtg_add_config_types_for_router(RtrT_Cgtg_Dbox_State *, EtsT_Tree_Element *node_ptr,
                                          Rgc_Device_Tree_Element_State *device_tree_elem_state_ptr) {
    PrgT_List *configs = device_tree_elem_state_ptr->configs_lptr;
    for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(configs)) {
        // A record whose type is missing from kLayers gives null here and is left out of the tree.
        const LayerLabel *l = rec ? layer_of(rec->type) : nullptr;
        if (l) rtr_cgtg_add_config_type(l->label, rec, l->icon, node_ptr, l->elem, device_tree_elem_state_ptr->obj_handle);
    }
}

char *rtr_cgtg_device_role_get(EtsT_Obj_Handle obj_handle) { return rtr_cgtg_device_attr_value_get(obj_handle, "role"); }

} // namespace

// Turns one router into a tree element with its layers, filters and configlets. An object without
// a base configuration file is left out entirely. The layer elements are added before the
// configlets, because rtr_cgtg_add_cgt_for_device looks them up.
void rtr_cgtg_add_router(RtrT_Cgtg_Dbox_State *s, EtsT_Obj_Handle obj) noexcept {
    char base[1024] = "";
    if (!rtr_cgt_get_base_config_filename(obj, base)) return;
    char *hname = Ets_Obj_Hname_Get(obj, 0);
    char *icon = rtr_cgtg_device_attr_value_get(obj, "icon name");
    auto *device = new (std::nothrow) Rgc_Device_Tree_Element_State(nullptr, base, icon, RgcC_Tree_Elem_Device, obj);
    if (!device) {
        prg_mem_free(hname);
        prg_mem_free(icon);
        return;
    }
    device->set_configs_lptr();
    EtsT_Tree_Element *root = Ets_Ctl_Tree_Root_Element_Get(s->network_tree_ptr);
    // The dots in the hierarchical name become nested subnet branches, and the last part labels
    // the device.
    EtsT_Tree_Element *node = rtr_cgtg_add_elem_to_htree(hname ? hname : "", icon ? icon : "", "subnet", ".", root, device);
    prg_mem_free(hname);
    prg_mem_free(icon);
    // The device state needs no delete here, as rtr_cgtg_add_elem_to_htree has already released it
    // when it returns null.
    if (!node) return;
    rtr_cgtg_add_config_types_for_router(s, node, device);
    if (char *role = rtr_cgtg_device_role_get(obj)) {
        // The state keeps this string, so it isn't freed here. The filter gets its own text,
        // composed from it.
        device->role = role;
        rtr_cgtg_filter_list_append(s, "Role", role, node);
    }
    int32_t os_rows = 0;
    Ets_Obj_Attr_Get(obj, "System Information.count", &os_rows);
    for (int32_t i = 0; i < os_rows; ++i) {
        char path[96], version[ETSC_ATTR_TEXT_MAX + 1] = "", type[ETSC_ATTR_TEXT_MAX + 1] = "";
        std::snprintf(path, sizeof path, "System Information [%d].OS Version", i);
        Ets_Obj_Attr_Get(obj, path, version);
        std::snprintf(path, sizeof path, "System Information [%d].OS Type", i);
        Ets_Obj_Attr_Get(obj, path, type);
        // Both parts are needed to name the filter: type "A" with version "12" gives "OS: A-12". A
        // device with several rows can join several such filters.
        if (!version[0] || !type[0]) continue;
        char os[2100];
        std::snprintf(os, sizeof os, "%s-%s", type, version);
        rtr_cgtg_filter_list_append(s, "OS", os, node);
    }
    if (const char *machine = rgc_cgt_device_machine_type_get(obj)) {
        device->device_type = prg_string_copy(machine);
        rtr_cgtg_filter_list_append(s, "Device Type", machine, node);
    }
    if (const char *chassis = rgc_cgt_device_chassis_get(obj)) rtr_cgtg_filter_list_append(s, "Chassis", chassis, node);
    // This table is the list of devices for the filters: hiding, the "All devices" count and the
    // matching of selection sets all go through it. A device without a host name is therefore
    // never hidden and not counted there.
    if (device->hostname) prg_string_hash_table_item_insert(s->hostname_hptr, device->hostname, node, nullptr);
    rtr_cgtg_add_cgt_for_device(obj, s, node, base);
    // The first device to reach this point sets the starting directory of the file choosers. While
    // it is null, rtr_cgtg_dbox_new_handler does nothing.
    if (!s->cgt_dir) {
        char dir[1024];
        rtr_cgtg_get_dir_path_from_filename(base, dir, 2);
        s->cgt_dir = prg_string_copy(dir);
    }
}

void rtr_cgtg_add_all_routers(RtrT_Cgtg_Dbox_State *s) noexcept {
    // The root and the hash table have to exist before the loop, since rtr_cgtg_add_router fetches
    // the root from the control and inserts into the table.
    rtr_cgtg_create_root_node("Root", "cgt_new_unselec", "cgt_new_unselec", s->network_tree_ptr);
    const int32_t n = Ets_Obj_List_Count_Get(s->router_lptr);
    s->hostname_hptr = prg_string_hash_table_create(n > 0 ? n : 1, 1024);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle obj;
        Ets_Obj_List_Object_Get(&obj, s->router_lptr, i);
        rtr_cgtg_add_router(s, obj);
    }
}

// ---- filters ------------------------------------------------------------------------------------------

RtrT_Cgtg_Filter *rtr_cgtg_filter_create(RtrT_Cgtg_Dbox_State *s, char *filter_str) noexcept {
    // Takes over filter_str even when it fails, and returns a filter that is already at the tail
    // of the list.
    auto *f = static_cast<RtrT_Cgtg_Filter *>(prg_mem_alloc(sizeof(RtrT_Cgtg_Filter)));
    if (!f) {
        prg_mem_free(filter_str);
        return nullptr;
    }
    f->filter_str = filter_str;
    f->num_devices = 0;
    f->filter_bit = s->next_filter_bit;
    // The shift is done unsigned so that moving a bit through the sign position is well defined.
    // The 32nd filter gets the top bit and the value then becomes 0, so later filters have no bit
    // and are told apart by filter_index alone.
    s->next_filter_bit = static_cast<int32_t>(static_cast<uint32_t>(s->next_filter_bit) << 1);
    // Membership goes by the filter's index, so that filters beyond the 32 bits of
    // `filter_bits` hide exactly the devices outside them. Only a filter just made (the tail)
    // is ever taken off again, and then before any device joined it, so its index may be
    // given again.
    f->filter_index = prg_list_size(s->filter_lptr);
    rtr_list_append(&s->filter_lptr, f);
    return f;
}

// Records membership on both sides: the device notes the filter, and the filter counts the device
// for the number shown in the combo box. A null filter, left by a failed allocation, or an element
// that is not a device changes nothing.
void rtr_cgtg_filter_bit_for_node_set(EtsT_Tree_Element *node_ptr, RtrT_Cgtg_Filter *filter_ptr) noexcept {
    Rgc_Device_Tree_Element_State *d = device_state(node_ptr);
    if (!d || !filter_ptr) return;
    d->filter_bits |= filter_ptr->filter_bit;
    d->filter_join(filter_ptr->filter_index);
    ++filter_ptr->num_devices;
}

// The composed text, such as "Role: core", identifies a filter: a device joins the one with the
// same text, or a new one is made. All calls must come before rtr_cgtg_filter_names_list_get,
// which adds the count to the stored texts, after which the comparison would no longer match.
void rtr_cgtg_filter_list_append(RtrT_Cgtg_Dbox_State *s, const char *display_str, const char *filter_name,
                                 EtsT_Tree_Element *node_ptr) noexcept {
    char text[1024];
    std::snprintf(text, sizeof text, "%s: %s", display_str, filter_name);
    for (RtrT_Cgtg_Filter *f : rtr_list_of<RtrT_Cgtg_Filter>(s->filter_lptr)) {
        if (std::strcmp(f->filter_str, text) == 0) {
            rtr_cgtg_filter_bit_for_node_set(node_ptr, f);
            return;
        }
    }
    rtr_cgtg_filter_bit_for_node_set(node_ptr, rtr_cgtg_filter_create(s, prg_string_copy(text)));
}

void rtr_cgtg_parse_selection_set_filters(RtrT_Cgtg_Dbox_State *s) noexcept {
    PrgT_List *names = prg_tfile_name_list_get(ETSC_TFILE_KIND_SELECTION_SET);
    prg_list_sort(names, [](const void *a, const void *b) -> int32_t {
        // Gives 1 when a orders before b, the opposite sign to strcmp. rtr_cgtg_network_tree_init
        // sorts the filter names with the same comparison, so a change here belongs there too.
        const int32_t o = prg_string_order_case_insensitive(static_cast<const char *>(a), static_cast<const char *>(b));
        return o < 0 ? 1 : o > 0 ? -1 : 0;
    });
    for (const char *name : rtr_list_of<const char>(names)) rtr_cgtg_process_selection_set_filter(s, name);
    prg_list_destroy(names, 1);
}

// The caller must destroy the list it gets. When the set can't be read the list is released here
// and the result is null.
EtsT_Obj_List *rtr_cgtg_get_list_of_objs_for_selection_set(const char *selection_set) noexcept {
    EtsT_Obj_List *objs = Ets_Obj_List_Create();
    if (Ets_Obj_List_File_Read(selection_set, objs)) return objs;
    Ets_Obj_List_Destroy(objs);
    return nullptr;
}

void rtr_cgtg_process_selection_set_filter(RtrT_Cgtg_Dbox_State *s, const char *selection_set) noexcept {
    EtsT_Obj_List *objs = rtr_cgtg_get_list_of_objs_for_selection_set(selection_set);
    if (!objs) return;
    char text[1024];
    std::snprintf(text, sizeof text, "Selection Set: %s", selection_set);
    // The filter is made before it is known whether any device matches, and is taken off the list
    // again if none does. Its index is then given to the next filter but its bit is not: after
    // dropping one with bit 8, the next one gets 16.
    RtrT_Cgtg_Filter *f = rtr_cgtg_filter_create(s, prg_string_copy(text));
    for (int32_t k = 0; f && k < Ets_Obj_List_Count_Get(objs); ++k) {
        EtsT_Obj_Handle obj;
        Ets_Obj_List_Object_Get(&obj, objs, k);
        char host[ETSC_ATTR_TEXT_MAX + 1] = "";
        Ets_Obj_Attr_Get(obj, "hostname", host);
        // Objects of the set are matched to tree elements by host name, so
        // rtr_cgtg_add_all_routers must have run. An object that isn't in the table is passed
        // over.
        if (EtsT_Tree_Element *dev = rtr_cgtg_device_with_hostname_get(s, host)) rtr_cgtg_filter_bit_for_node_set(dev, f);
    }
    // A set none of whose objects is a device of the tree gives no filter.
    if (f && f->num_devices == 0)
        rtr_cgtg_filter_destroy(static_cast<RtrT_Cgtg_Filter *>(prg_list_remove(s->filter_lptr, PRGC_LISTPOS_TAIL)));
    Ets_Obj_List_Destroy(objs);
}

// Builds the combo box entries and changes the filters along the way: "Role: core" with three
// devices becomes "Role: core (3)" in the filter as well. rtr_cgtg_filter_devices compares the
// chosen entry with that stored text, so both must carry the count. Call it once, after the last
// device has joined, because another call would append a second count.
PrgT_List *rtr_cgtg_filter_names_list_get(RtrT_Cgtg_Dbox_State *s) noexcept {
    PrgT_List *list = prg_list_create();
    for (RtrT_Cgtg_Filter *f : rtr_list_of<RtrT_Cgtg_Filter>(s->filter_lptr)) {
        char text[1100];
        std::snprintf(text, sizeof text, "%s (%d)", f->filter_str, f->num_devices);
        prg_mem_free(f->filter_str);
        f->filter_str = prg_string_copy(text);
        prg_list_insert(list, prg_string_copy(text), PRGC_LISTPOS_TAIL);
    }
    char all[64];
    std::snprintf(all, sizeof all, "All devices (%d)", prg_string_hash_table_count(s->hostname_hptr));
    prg_list_insert(list, prg_string_copy(all), PRGC_LISTPOS_HEAD);
    return list;
}

// Puts an empty entry between groups, where a group is a run of names with the same first four
// characters. It needs a sorted list, and each kind of filter needs a distinct start: "Role" and
// "OS: " are separated, while two "Role" entries are not.
void rtr_cgtg_add_separator_to_list(PrgT_List *lptr) noexcept {
    for (int32_t i = 1; i < prg_list_size(lptr); ++i) {
        const char *prev = rtr_list_at<const char>(lptr, i - 1);
        const char *cur = rtr_list_at<const char>(lptr, i);
        if (prev && cur && *prev && *cur && std::strncmp(prev, cur, 4) != 0) {
            prg_list_insert(lptr, prg_string_copy(""), i);
            // Steps over the entry just inserted, so that the next comparison is between the
            // current name, now one place further on, and its successor.
            ++i;
        }
    }
}

// Undoes the filter by putting each hidden device back under its parent in sorted order. A parent
// is listed once for every device taken from it. The first visit restores all of them and clears
// its record, so later visits to the same parent find nothing to do.
void rtr_cgtg_show_all_devices(RtrT_Cgtg_Dbox_State *s) noexcept {
    while (prg_list_size(s->filtered_parent_lptr) > 0) {
        auto *parent = static_cast<EtsT_Tree_Element *>(prg_list_remove(s->filtered_parent_lptr, PRGC_LISTPOS_HEAD));
        Rgc_Tree_Element_State *st = rgc_tree_state_of(parent);
        if (!st) continue;
        for (int32_t i = 0; i < st->get_num_removed_element(); ++i)
            rtr_cgtg_add_child_tree_elem_sorted(parent, st->get_removed_element_w_index(i));
        st->clear_removed_element_lptr();
    }
}

// Detaches the devices that are not members of the filter, without destroying them. It works on
// the tree as it stands, so the filter handler shows all devices first. Branches that lose all
// their devices stay visible.
void rtr_cgtg_filter_devices_for_filter(RtrT_Cgtg_Dbox_State *s, RtrT_Cgtg_Filter *filter_ptr) noexcept {
    PrgT_List *devices = prg_string_hash_table_items_get(s->hostname_hptr);
    for (EtsT_Tree_Element *dev : rtr_list_of<EtsT_Tree_Element>(devices)) {
        Rgc_Device_Tree_Element_State *d = device_state(dev);
        if (!d || d->in_filter(filter_ptr->filter_index)) continue;
        EtsT_Tree_Element *parent = Ets_Tree_Element_Parent_Get(dev);
        const int32_t at = rtr_cgtg_get_child_position(parent, dev);
        Rgc_Tree_Element_State *pst = rgc_tree_state_of(parent);
        if (at < 0 || !pst) continue;
        Ets_Tree_Element_Child_Remove(parent, at);
        // The parent's state now holds the detached element, and filtered_parent_lptr remembers
        // which parent to visit. rtr_cgtg_show_all_devices needs both to bring the device back,
        // also when the state is freed.
        pst->add_removed_element(dev, at);
        rtr_list_append(&s->filtered_parent_lptr, parent);
    }
    prg_list_destroy(devices, 0);
}

// Needs the exact entry from the combo box, count included. The first filter with that text is
// applied, and any other text hides nothing.
void rtr_cgtg_filter_devices(RtrT_Cgtg_Dbox_State *s, const char *filter_str) noexcept {
    for (RtrT_Cgtg_Filter *f : rtr_list_of<RtrT_Cgtg_Filter>(s->filter_lptr)) {
        if (filter_str && std::strcmp(f->filter_str, filter_str) == 0) {
            rtr_cgtg_filter_devices_for_filter(s, f);
            return;
        }
    }
    rtr_cgtg_filter_devices_regex(s, filter_str);
}

// A text that names no filter (all devices, a separator, a typed text) shows every device: no
// device is hidden for it.
void rtr_cgtg_filter_devices_regex(RtrT_Cgtg_Dbox_State *, const char *) noexcept {}

// Does not take the filter off any list, so callers remove it from filter_lptr first.
void rtr_cgtg_filter_destroy(RtrT_Cgtg_Filter *filter_ptr) noexcept {
    if (!filter_ptr) return;
    prg_mem_free(filter_ptr->filter_str);
    prg_mem_free(filter_ptr);
}

void rtr_cgtg_filter_list_destroy(PrgT_List *lptr) noexcept {
    while (prg_list_size(lptr) > 0)
        rtr_cgtg_filter_destroy(static_cast<RtrT_Cgtg_Filter *>(prg_list_remove(lptr, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(lptr, 0);
}

// ---- exported procedures ------------------------------------------------------------------------------

extern "C" {

// Creates the state, fills its router list and opens the dialog. Once the dialog is open the state
// belongs to it and is freed by the close message in rtr_cgtg_dbox_default_handler.
void rtr_cgtg_dbox_launch(void) noexcept {
    FIN("rtr_cgtg_dbox_launch ()");
    RtrT_Cgtg_Dbox_State *s = rtr_cgtg_dbox_create_state();
    if (!s) return;
    if (!rtr_cgtg_scan_network(s)) {
        rtr_cgtg_dbox_free_state(s);
        return;
    }
    if (!Ets_Dbox_Load(nullptr, "apply_configlets_global", s)) {
        // The dialog did not open (no definition): its closing message never frees the state.
        if (!Ets_Dbox_Open_Find("apply_configlets_global")) rtr_cgtg_dbox_free_state(s);
    }
}

void rtr_cgtg_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    if (message == ETSC_DBOX_MSG_OPEN) {
        s->cgt_state_ptr->dbox_ptr = dbox_ptr;
        Ets_Dbox_Title_Set(dbox_ptr, RTRC_CGTG_TITLE);
        rtr_cgtg_init_controls(s, dbox_ptr);
        Ets_Dbox_Help_File_Set(dbox_ptr, "qx_apply_cgt_help");
    } else if (message == ETSC_DBOX_MSG_CLOSE) {
        rgc_cgt_import_global_hash_table_reset();
        rtr_cgtg_dbox_free_state(s);
        // Clears the pointer to the freed state, so that a handler called later gets null from
        // state_of and returns.
        Ets_Dbox_State_Set(dbox_ptr, nullptr);
    } else {
        // Other messages put the buttons in their default condition. A click on a configlet in the
        // network tree sets them differently: up and down become available, and Remove is disabled
        // for an existing configlet.
        Ets_Ctl_Enable(s->button_remove_ptr);
        Ets_Ctl_Disable(s->button_up_ptr);
        Ets_Ctl_Disable(s->button_down_ptr);
    }
}

void rtr_cgtg_dbox_help_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Help_File_Show(dbox_ptr);
}

// The first call builds the root with its placeholder, and later ones just fetch the control
// again. rtr_cgtg_network_tree_init calls it as well, so the tree is built once whichever of the
// two runs first.
void rtr_cgtg_configlet_tree_init(EtsT_Dbox *dbox_ptr, const char *tree_name) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    s->cgt_tree_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, tree_name);
    if (s->cgt_tree_initialized) {
        // After an apply the tree stays as it was; the new control shows its root.
        return;
    }
    s->cgt_tree_initialized = 1;
    EtsT_Tree_Element *root = rtr_cgtg_create_root_node("Configlets", "generic_open_dir", "generic_closed_dir", s->cgt_tree_ptr);
    rtr_cgtg_add_elem_to_tree(kPlaceholder, "adw_warning", root,
                              new (std::nothrow) Rgc_Tree_Element_State(kPlaceholder, nullptr, nullptr), 0);
    rtr_cgtg_show_as_open_node(root);
}

// Fills the network tree and then the filter combo box. The configlet tree comes first because
// adding a router also lists its configlets there. Selection sets follow the routers, as they are
// matched through the host name table. The names are fetched last, when every filter has its final
// count.
void rtr_cgtg_network_tree_init(EtsT_Dbox *dbox_ptr, const char *tree_name) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    rtr_cgtg_configlet_tree_init(dbox_ptr, "tree_configlets");
    s->network_tree_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, tree_name);
    rtr_cgtg_add_all_routers(s);
    rtr_cgtg_parse_selection_set_filters(s);
    PrgT_List *names = rtr_cgtg_filter_names_list_get(s);
    prg_list_sort(names, [](const void *a, const void *b) -> int32_t {
        const int32_t o = prg_string_order_case_insensitive(static_cast<const char *>(a), static_cast<const char *>(b));
        return o < 0 ? 1 : o > 0 ? -1 : 0;
    });
    rtr_cgtg_add_separator_to_list(names);
    Ets_Ctl_Entries_Set(s->combo_filter_ptr, names);
    Ets_Ctl_Value_Str_Set(s->combo_filter_ptr, rtr_list_at<const char>(names, 0));
    prg_list_destroy(names, 1);
    MmiT_Icon *icons[2] = {Mmi_Find_Icon("blank_checkbox", 0), Mmi_Find_Icon("checkbox", 0)};
    Mmi_Ctl_Tree_Checkmarking_Proc_Set(s->network_tree_ptr, rtr_cgtg_checkmarking_proc, 0);
    Mmi_Ctl_Tree_Checkmarking_Set(s->network_tree_ptr, icons, 21);
}

// The first call for an element just reports its starting mark, 2 if it is to be imported and 1 if
// not. Every later call flips to_be_imported and returns the status it was given. Elements that
// are not configlets return 0.
int32_t rtr_cgtg_checkmarking_proc(EtsT_Ctl *, MmiT_Tree_Node *tree_node_ptr, int32_t status) noexcept {
    Rgc_Cgt_Tree_Element_State *c = cgt_state(Mmi_Tree_Node_State_Get(tree_node_ptr));
    if (!c) return 0;
    if (!c->checkmark_set) {
        c->checkmark_set = 1;
        return c->to_be_imported ? 2 : 1;
    }
    c->to_be_imported = !c->to_be_imported;
    return status;
}

void rtr_cgtg_network_tree_left_click_handler(EtsT_Dbox *dbox_ptr, const char *, EtsT_Tree_Element *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    EtsT_Tree_Element *e = ets_ctl_tree_selected_get(s->network_tree_ptr);
    if (!e) return;
    RtrT_Cgt_Dbox_State *c = s->cgt_state_ptr;
    if (Rgc_Cgt_Tree_Element_State *cg = cgt_state(e)) {
        if (cg->existing_cgt) Ets_Ctl_Disable(s->button_remove_ptr);
        rtr_cgt_read_and_display_config_file_in_area(s->area_cmd_ro_ptr, cg->full_path);
        Ets_Ctl_Show(s->container_ro_ptr);
        char label[1024];
        const size_t len = cg->full_path ? std::strlen(cg->full_path) : 0;
        // Up to 164 characters are shown whole, and of a longer path the last 164: with 200 the
        // first 36 are dropped. A missing path counts as length 0 and so takes this branch, which
        // keeps the other one from using a null pointer.
        if (len <= 164) std::snprintf(label, sizeof label, "Configlet preview - %s", cg->full_path ? cg->full_path : "");
        else std::snprintf(label, sizeof label, "Configlet preview - ...%s", cg->full_path + (len - 164));
        Ets_Ctl_Label_Set(s->container_ro_ptr, label);
        // Save belongs to the editor, so it is disabled while the read-only preview is shown and
        // enabled again when something other than a configlet is clicked.
        Ets_Ctl_Disable(c ? c->save_button_ptr : nullptr);
        Ets_Ctl_Enable(s->button_up_ptr);
        Ets_Ctl_Enable(s->button_down_ptr);
    } else {
        Ets_Ctl_Hide(s->container_ro_ptr);
        Ets_Ctl_Enable(c ? c->save_button_ptr : nullptr);
    }
}

void rtr_cgtg_network_tree_right_click_handler(EtsT_Dbox *dbox_ptr, const char *, EtsT_Tree_Element *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    EtsT_Tree_Element *e = ets_ctl_tree_selected_get(s->network_tree_ptr);
    if (!e || cgt_state(e)) return;
    EtsT_Tree_Element *first = Ets_Tree_Element_Child_Nth(e, 0);
    // An element whose first child is not a configlet, such as a subnet or a device with layer
    // elements, opens nothing. What remains is a layer element, or a device without layers, whose
    // own file is shown.
    if (first && !cgt_state(first)) return;
    Rgc_Tree_Element_State *st = rgc_tree_state_of(e);
    if (!st || !st->full_path) return; // an element without a file opens no pad
    PrgT_List *lines = prg_list_create();
    rtr_cgt_read_config_file(st->full_path, lines);
    Mmi_Pad_Dbox_Open(st->full_path, lines, 0, 4096, 0, 0);
    prg_list_destroy(lines, 1);
}

void rtr_cgtg_configlet_tree_left_click_handler(EtsT_Dbox *dbox_ptr, const char *, EtsT_Tree_Element *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    EtsT_Tree_Element *e = ets_ctl_tree_selected_get(s->cgt_tree_ptr);
    if (!e) return;
    Ets_Ctl_Hide(s->container_ro_ptr);
    Rgc_Tree_Element_State *st = rgc_tree_state_of(e);
    const char *path = st ? st->full_path : nullptr;
    // Clicking the file that is already open must not read it again, as that would replace unsaved
    // edits with the content on disk.
    if (path && s->curr_cgt_file && std::strcmp(path, s->curr_cgt_file) == 0) return;
    // Has to come before the switch below, while curr_cgt_file and the command area still belong
    // to the previous file.
    rtr_cgtg_save_existing_file(s);
    if (path) {
        rtr_cgtg_toggle_edit_controls(s, path, e);
        rtr_cgt_read_and_display_config_file(s->cgt_state_ptr, path);
    } else {
        Ets_Ctl_Value_Strlist_Set(s->cgt_state_ptr ? s->cgt_state_ptr->cmd_area_ptr : nullptr, nullptr);
        rtr_cgtg_toggle_edit_controls(s, nullptr, nullptr);
    }
}

// The client state must be a buffer of at least 1024 characters, like the path arrays of the
// handlers that open a chooser.
int32_t rtr_cgtg_load_select_proc(void *client_state_ptr, const char *path, const char *) noexcept {
    if (client_state_ptr) prg_string_copy_to_buffer(static_cast<char *>(client_state_ptr), 1024, path ? path : "");
    return 1;
}

// Empties the buffer on cancel, even if a path was selected before. The handlers can then take an
// empty path to mean that nothing was chosen.
void rtr_cgtg_load_close_proc(void *client_state_ptr, int32_t cancel_flag) noexcept {
    if (client_state_ptr && cancel_flag == 1) static_cast<char *>(client_state_ptr)[0] = '\0';
}

void rtr_cgtg_dbox_load_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    char path[1024] = "";
    // The path is read right after this call, so the code counts on the chooser having finished by
    // the time it returns.
    Ets_File_Chooser_Open_Create(RTRC_CGTG_CHOOSE_DIR, 1, s->cgt_dir, nullptr, rtr_cgtg_load_select_proc,
                                 rtr_cgtg_load_close_proc, path);
    if (path[0]) rtr_cgt_show_configlets(s, path);
}

void rtr_cgtg_dbox_load_file_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    char path[1024] = "";
    Ets_File_Chooser_Open_Create(RTRC_CGT_CHOOSE_FILE, 0, s->cgt_dir, nullptr, rtr_cgtg_load_select_proc,
                                 rtr_cgtg_load_close_proc, path);
    if (!path[0]) return;
    // Saving first also covers choosing the file that is already open: it is read back with the
    // edits in it.
    rtr_cgtg_save_existing_file(s);
    rtr_cgtg_add_and_show_cgt(s, path);
}

// Runs when the user agrees to overwrite. It owns the record and frees it together with its path
// after the file has been written.
void rtr_cgtg_file_overwrite_proc(void *state_ptr) noexcept {
    auto *o = static_cast<RtrT_Cgtg_File_Overwrite *>(state_ptr);
    if (!o) return;
    if (o->write_proc) o->write_proc(o->cgtg_state_ptr, o->file_path);
    prg_mem_free(o->file_path);
    prg_mem_free(o);
}

void rtr_cgtg_dbox_new_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s || !s->cgt_dir) return;
    char path[1024] = "";
    Ets_File_Chooser_Save_Create(RTRC_CGTG_CHOOSE_NEW, 0, s->cgt_dir, "Configlet File(*.cgt)", rtr_cgtg_load_select_proc,
                                 rtr_cgtg_load_close_proc, path);
    if (!path[0]) return;
    // A new name is created without a question. For an existing file the state, the path and the
    // procedure to call are packed into a record, and the work is done if the user confirms.
    if (!rtr_cgtg_file_exist(path)) {
        rtr_cgtg_new_configlet_proc(s, path);
        return;
    }
    auto *o = static_cast<RtrT_Cgtg_File_Overwrite *>(prg_mem_alloc(sizeof(RtrT_Cgtg_File_Overwrite)));
    if (!o) return;
    o->cgtg_state_ptr = s;
    o->file_path = prg_string_copy(path);
    o->write_proc = rtr_cgtg_new_configlet_proc;
    char question[1200];
    std::snprintf(question, sizeof question, RTRC_CGTG_ASK_OVERWRITE_FMT, path);
    // The record is released by the OK procedure, or here when the question is cancelled.
    if (!Ets_Confirm_Basic_Open(question, o, rtr_cgtg_file_overwrite_proc, nullptr)) {
        prg_mem_free(o->file_path);
        prg_mem_free(o);
    }
}

void rtr_cgtg_dbox_save_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    rtr_cgtg_save_existing_file(state_of(dbox_ptr));
}

// Takes the selected entry out of the configlet tree and leaves the file on disk. Edits are saved
// first, while the element that holds the current path still exists. The root itself can't be
// removed.
void rtr_cgtg_remove_ok_proc(void *state_ptr) noexcept {
    auto *s = static_cast<RtrT_Cgtg_Dbox_State *>(state_ptr);
    if (!s) return;
    rtr_cgtg_save_existing_file(s);
    EtsT_Tree_Element *e = ets_ctl_tree_selected_get(s->cgt_tree_ptr);
    if (!e || e == cgt_root(s)) return;
    EtsT_Tree_Element *parent = Ets_Tree_Element_Parent_Get(e);
    Ets_Tree_Element_Destroy(e);
    rtr_cgtg_remove_cgt_node_function_r(s, parent);
    Ets_Ctl_Hide(s->container_ro_ptr);
    Ets_Ctl_Value_Strlist_Set(s->cgt_state_ptr ? s->cgt_state_ptr->cmd_area_ptr : nullptr, nullptr);
    // The editor may still refer to the destroyed element and its path. This call drops both
    // pointers, and nothing before it may use them once the element is gone.
    rtr_cgtg_toggle_edit_controls(s, nullptr, nullptr);
}

void rtr_cgtg_remove_cancel_proc(void *) noexcept {}

void rtr_cgtg_dbox_remove_cgt_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    Ets_Confirm_Basic_Open(RTRC_CGTG_ASK_REMOVE, s, rtr_cgtg_remove_ok_proc, rtr_cgtg_remove_cancel_proc);
}

void rtr_cgtg_dbox_filter_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgtg_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    // Filters don't add up: every device is brought back first, and the newly chosen filter then
    // starts from the full tree.
    rtr_cgtg_show_all_devices(s);
    char text[1024] = "";
    Ets_Ctl_Value_Str_Get(s->combo_filter_ptr, text, 1023);
    rtr_cgtg_filter_devices(s, text);
}

} // extern "C"
