/* The global configlet dialog "apply_configlets_global": the routers of the model (Cisco
 * routers, firewalls and switches with imported configurations) in a network tree by subnet,
 * with their configuration files and recorded configlets, narrowed by device filters; the
 * configlet files of loaded directories in a configlet tree with an editor; assigning configlets
 * to devices, marking, ordering, applying them (a configlet import of every changed device, with
 * a summary), mapping files out and in, options, and the automation task "Configlet Import". */
#ifndef PELLARIN_RTR_CGTG_DBOX_H
#define PELLARIN_RTR_CGTG_DBOX_H

#include <stdint.h>

#include "configlet/rgc_tree_state.h"
#include "configlet/rtr_cgt_dbox.h"
#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "ets_objlist.h"
#include "prg.h"
#include "prg_file_parse.h"

/* Declares the shared state and the routines of a dialog that ties two trees together, one of
   network devices and one of configlet files. A single state object is passed to nearly every core
   routine. It holds the controls, the scan result, the host name lookup, the filters and the file
   being edited, so a change made by one routine is seen by the next. A session creates the state,
   scans the network, binds the controls and then fills the trees. User actions arrive through
   handlers with C linkage, several of which have a matching core routine that takes the state
   directly. The struct is named here ahead of its body because the callback types below already
   need a pointer to it. */
typedef struct RtrT_Cgtg_Dbox_State RtrT_Cgtg_Dbox_State;
typedef void (*RtrT_Cgtg_File_Name_Proc)(RtrT_Cgtg_Dbox_State *cgtg_state_ptr, const char *name);
/* Takes no state, so a proposed name cannot depend on the current selection or on the loaded
   directories. */
typedef char *(*RtrT_Cgtg_Default_File_Name_Proc)(void);

/* One object per dialog session, mixing owned and borrowed pointers. Before freeing or replacing a
   field, check its ownership note: the editor state and the start folder belong to this struct,
   while the tracked tree elements and the current file name do not. */
struct RtrT_Cgtg_Dbox_State {
    RtrT_Cgt_Dbox_State *cgt_state_ptr; /* the editor's controls and saved file; owned */
    EtsT_Ctl *cgt_tree_ptr;
    EtsT_Ctl *network_tree_ptr;
    EtsT_Ctl *area_cmd_ro_ptr;
    EtsT_Ctl *container_ro_ptr;
    EtsT_Ctl *container_edit_ptr;
    EtsT_Ctl *combo_filter_ptr;
    EtsT_Ctl *button_remove_ptr;
    EtsT_Ctl *button_up_ptr;
    EtsT_Ctl *button_down_ptr;
    char *cgt_dir;                         /* start folder of the choosers; owned */
    /* Destroying this list must leave its elements alone, since they are not owned here. An
       element that leaves the tree has to leave this list too, through
       rtr_cgtg_remove_node_from_cgtg_list, or the list keeps a stale pointer. */
    PrgT_List *cgtg_node_lptr;             /* tracked device elements (not owned) */
    /* The host name is the whole key, so a lookup yields a single element per name.
       rtr_cgtg_device_with_hostname_get offers the same one-name, one-element view, so two devices
       sharing a host name cannot be told apart this way. */
    PrgT_String_Hash_Table *hostname_hptr; /* host name -> device element */
    EtsT_Obj_List *router_lptr;            /* the routers the scan found */
    /* Borrowed, so it must not be freed here and is good only as long as its owner keeps the
       string. It describes the same file as curr_cgt_elem_ptr, so change or clear the two
       together; otherwise the editor would show one file while the tree element points at another. */
    const char *curr_cgt_file;             /* the editor's file (borrowed) */
    EtsT_Tree_Element *curr_cgt_elem_ptr;  /* its configlet-tree element */
    int32_t show_complete_configlet_path;
    int32_t copy_newly_assigned_configlet;
    int32_t duplicate_scenario_before_import;
    int32_t cgt_tree_initialized;
    /* Thirty-two single-bit values fill an int32_t completely, so one of them is the sign bit and
       reads as a negative number. Test a mask against a filter bit with != 0, not with > 0. */
    int32_t next_filter_bit;
    /* Remembers where children were taken out, which is what putting them back depends on.
       Clearing it while devices are still filtered out would lose the parents they belong under. */
    PrgT_List *filtered_parent_lptr; /* elements the current filter took children from */
    /* The order matters: a filter's bit and index both follow from when it was made, so sorting
       this list for display would break the link between position and index. */
    PrgT_List *filter_lptr;          /* RtrT_Cgtg_Filter* in creation order */
    PrgT_List *summary_node_lptr;    /* RtrT_Cgtg_Summary_Node* of an apply */
    /* rtr_cgtg_new_file_dbox_launch receives nothing but the state, so this pointer and
       default_file_name_proc must be set before it is called. Set them as a pair:
       rtr_cgtg_new_configlet_proc goes with rtr_cgtg_default_new_configlet_filename_proc, and
       rtr_cgtg_export_configlet_mapping_proc with rtr_cgtg_default_cgt_mapping_filename_proc. */
    RtrT_Cgtg_File_Name_Proc file_name_proc;
    RtrT_Cgtg_Default_File_Name_Proc default_file_name_proc;
};

/* Membership has two representations because a 32-bit mask runs out. With 40 filters, the first 32
   have a bit of their own and the last 8 have filter_bit 0. ANDing a mask with 0 never matches, so
   a test on the bit alone would find no devices for those 8; filter_index still tells them apart. */
typedef struct RtrT_Cgtg_Filter {
    char *filter_str;
    int32_t num_devices;
    int32_t filter_bit;   /* the filter's bit among the first 32 filters, 0 for later ones */
    int32_t filter_index; /* the filter's place among the filters made; its membership mark */
} RtrT_Cgtg_Filter;

typedef struct RtrT_Cgtg_Summary_Node {
    char *hostname;
    char *config;
} RtrT_Cgtg_Summary_Node;

/* Bundles what a delayed write needs into one object, because a callback such as
   rtr_cgtg_file_overwrite_proc gets a single void pointer. write_proc has the same shape as
   RtrT_Cgtg_File_Name_Proc, so one routine can serve in both places. The object and its path must
   outlive the question put to the user. */
typedef struct RtrT_Cgtg_File_Overwrite {
    RtrT_Cgtg_Dbox_State *cgtg_state_ptr;
    char *file_path;
    void (*write_proc)(RtrT_Cgtg_Dbox_State *cgtg_state_ptr, const char *file_path);
} RtrT_Cgtg_File_Overwrite;

/* ---- state, scan, controls --------------------------------------------------------------------- */
RtrT_Cgtg_Dbox_State *rtr_cgtg_dbox_create_state(void) noexcept;
int32_t rtr_cgtg_scan_network(RtrT_Cgtg_Dbox_State *s) noexcept;
/* Binding the controls is a separate step because rtr_cgtg_dbox_create_state gets no dialog to
   look them up in. Routines that use the control pointers of the state need this to have run. */
void rtr_cgtg_init_controls(RtrT_Cgtg_Dbox_State *s, EtsT_Dbox *dbox_ptr) noexcept;
/* Frees the state; with keep_cgt_tree the configlet tree's root stays (an apply rebuilds). */
void rtr_cgtg_dbox_free_state_core(RtrT_Cgtg_Dbox_State *s, int32_t keep_cgt_tree) noexcept;
void rtr_cgtg_dbox_free_state(RtrT_Cgtg_Dbox_State *s) noexcept;

/* ---- tree building blocks ---------------------------------------------------------------------- */
EtsT_Tree_Element *rtr_cgtg_create_root_node(const char *label, const char *open_icon, const char *closed_icon,
                                             EtsT_Ctl *tree_ptr) noexcept;
void rtr_cgtg_add_child_tree_elem_sorted(EtsT_Tree_Element *parent_elem_ptr, EtsT_Tree_Element *child_elem_ptr) noexcept;
int32_t rtr_cgtg_get_child_position(EtsT_Tree_Element *parent_elem_ptr, EtsT_Tree_Element *child_ptr) noexcept;
int32_t rtr_cgtg_get_child_position_for_config_file(EtsT_Tree_Element *parent_elem_ptr, const char *filename) noexcept;
EtsT_Tree_Element *rtr_cgtg_get_child_with_name(EtsT_Tree_Element *parent_elem_ptr, const char *name) noexcept;
EtsT_Tree_Element *rtr_cgtg_add_elem_to_tree(const char *hname, const char *icon, EtsT_Tree_Element *parent_elem_ptr,
                                             Rgc_Tree_Element_State *elem_state, int32_t option) noexcept;
EtsT_Tree_Element *rtr_cgtg_add_elem_to_htree(const char *hname, const char *icon, const char *subnet_icon, const char *separator,
                                              EtsT_Tree_Element *parent_elem_ptr, Rgc_Tree_Element_State *elem_state) noexcept;
void rtr_cgtg_show_as_selected_node(EtsT_Tree_Element *node_ptr) noexcept;
void rtr_cgtg_show_as_open_node(EtsT_Tree_Element *node_ptr) noexcept;
/* dir_path is a buffer supplied by the caller. Its size is not passed, so the caller must make it
   large enough for the longest result. */
void rtr_cgtg_get_dir_path_from_filename(const char *filename, char *dir_path, int32_t level) noexcept;
/* The four flags in the middle share the type int32_t, so the compiler accepts them in any order.
   Check the sequence at each call: existing, to be imported, last imported, initial order. */
EtsT_Tree_Element *rtr_cgtg_create_configlet_tree_element(RtrT_Cgtg_Dbox_State *s, int32_t existing_cgt, int32_t to_be_imported,
                                                          int32_t last_imported, int32_t init_order, const char *config_file,
                                                          const char *icon) noexcept;
void rtr_cgtg_add_node_to_cgtg_list(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept;
void rtr_cgtg_remove_node_from_cgtg_list(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept;
int32_t rtr_cgt_get_node_position_in_list(EtsT_Tree_Element *node_ptr, PrgT_List *lptr) noexcept;
int32_t rtr_cgtg_tree_elem_type_get(EtsT_Tree_Element *elem_ptr) noexcept;

/* ---- configlet tree and editor ----------------------------------------------------------------- */
EtsT_Tree_Element *rtr_cgtg_add_dir_to_tree(const char *dir_name, EtsT_Tree_Element *parent_node_ptr) noexcept;
EtsT_Tree_Element *rtr_cgtg_add_file_to_dir(const char *filename, const char *dir_name, EtsT_Tree_Element *dir_ptr) noexcept;
void rtr_cgtg_remove_cgt_dummy_node(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgt_show_configlets(RtrT_Cgtg_Dbox_State *s, const char *dir_name) noexcept;
void rtr_cgtg_add_and_show_cgt(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept;
void rtr_cgtg_remove_cgt_node_function_r(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept;
void rtr_cgtg_toggle_edit_controls(RtrT_Cgtg_Dbox_State *s, const char *filename, EtsT_Tree_Element *node_ptr) noexcept;
void rtr_cgtg_save_existing_file(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgtg_new_configlet_proc(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept;
int32_t rtr_cgtg_file_exist(const char *file_path) noexcept;
char *rtr_cgtg_default_new_configlet_filename_proc(void) noexcept;

/* ---- network tree and filters ------------------------------------------------------------------ */
void rtr_cgtg_add_all_routers(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgtg_add_router(RtrT_Cgtg_Dbox_State *s, EtsT_Obj_Handle obj_hndl) noexcept;
char *rtr_cgtg_device_attr_value_get(EtsT_Obj_Handle obj_handle, const char *attr) noexcept;
EtsT_Tree_Element *rtr_cgtg_device_with_hostname_get(RtrT_Cgtg_Dbox_State *s, const char *hostname) noexcept;
void rtr_cgtg_filter_list_append(RtrT_Cgtg_Dbox_State *s, const char *display_str, const char *filter_name,
                                 EtsT_Tree_Element *node_ptr) noexcept;
RtrT_Cgtg_Filter *rtr_cgtg_filter_create(RtrT_Cgtg_Dbox_State *s, char *filter_str) noexcept;
void rtr_cgtg_filter_bit_for_node_set(EtsT_Tree_Element *node_ptr, RtrT_Cgtg_Filter *filter_ptr) noexcept;
void rtr_cgtg_parse_selection_set_filters(RtrT_Cgtg_Dbox_State *s) noexcept;
/* One selection set's filter: made when one of its objects is a device of the tree. */
void rtr_cgtg_process_selection_set_filter(RtrT_Cgtg_Dbox_State *s, const char *selection_set) noexcept;
/* The objects of a selection set (Ets_Obj_List_Destroy), NULL when it cannot be read. */
EtsT_Obj_List *rtr_cgtg_get_list_of_objs_for_selection_set(const char *selection_set) noexcept;
PrgT_List *rtr_cgtg_filter_names_list_get(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgtg_add_separator_to_list(PrgT_List *lptr) noexcept;
void rtr_cgtg_show_all_devices(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgtg_filter_devices(RtrT_Cgtg_Dbox_State *s, const char *filter_str) noexcept;
void rtr_cgtg_filter_devices_regex(RtrT_Cgtg_Dbox_State *s, const char *filter_str) noexcept;
void rtr_cgtg_filter_destroy(RtrT_Cgtg_Filter *filter_ptr) noexcept;
void rtr_cgtg_filter_devices_for_filter(RtrT_Cgtg_Dbox_State *s, RtrT_Cgtg_Filter *filter_ptr) noexcept;
void rtr_cgtg_filter_list_destroy(PrgT_List *lptr) noexcept;

/* ---- assigning, applying, mapping files -------------------------------------------------------- */
void rtr_cgtg_dbox_assign_handler_core(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr,
                                       EtsT_Tree_Element *file_ptr) noexcept;
/* Takes a file name where rtr_cgtg_dbox_assign_handler_core takes a tree element, so it also suits
   callers that have just a path. The count goes through a pointer, which lets a caller carry one
   variable across several calls. */
int32_t rtr_cgtg_assign_configlet_to_node(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr, const char *file_name,
                                          int32_t *count) noexcept;
void rtr_cgtg_dbox_remove_handler_core(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *file_node_ptr) noexcept;
/* One routine covers both directions, so the order rules for moving up and down stay in one place. */
void rtr_cgtg_dbox_up_down_handler_core(RtrT_Cgtg_Dbox_State *s, int32_t is_up) noexcept;
/* The flag lets applying and mapping export share one way of collecting devices. */
PrgT_List *rtr_cgtg_get_list_of_nodes_to_import(RtrT_Cgtg_Dbox_State *s, int32_t export_mapping) noexcept;
PrgT_List *rtr_cgtg_get_summary(RtrT_Cgtg_Dbox_State *s) noexcept;
void rtr_cgtg_destroy_summary_node_list(PrgT_List *lptr) noexcept;
void rtr_cgtg_export_configlet_mapping_proc(RtrT_Cgtg_Dbox_State *s, const char *base_filename) noexcept;
char *rtr_cgtg_default_cgt_mapping_filename_proc(void) noexcept;
void rtr_cgtg_import_and_apply_mapping(RtrT_Cgtg_Dbox_State *s, const char *cm_path_buf) noexcept;
void rtr_cgtg_import_and_apply_mapping_msg_write(int32_t num_applied, int32_t total) noexcept;
void rtr_cgtg_toggle_cgt_name(RtrT_Cgtg_Dbox_State *s, EtsT_Tree_Element *node_ptr) noexcept;

/* Expands to a declaration head without a semicolon, so the same macro can start a definition. A
   body written under it sees the parameters as dbox_ptr, message, submessage, ctl and data;
   renaming one here breaks such bodies. Being noexcept, a handler that lets an exception escape
   ends the program. */
#define RTR_CGTG_HANDLER(name)                                                                                                   \
    RTR_API void name(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl, void *data) noexcept

extern "C" {
/* C linkage keeps this name and those below unmangled, so they can be found by their plain names.
   It also rules out overloading: two functions in this block cannot share a name. */
RTR_API void rtr_cgtg_dbox_launch(void) noexcept;
RTR_CGTG_HANDLER(rtr_cgtg_dbox_default_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_help_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_filter_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_load_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_load_file_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_new_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_save_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_remove_cgt_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_assign_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_remove_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_up_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_down_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_apply_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_export_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_import_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_options_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_auto_handler);
RTR_CGTG_HANDLER(rtr_cgtg_dbox_close_handler);
RTR_CGTG_HANDLER(rtr_cgtg_options_dbox_default_handler);
RTR_CGTG_HANDLER(rtr_cgtg_options_dbox_ok_handler);
RTR_CGTG_HANDLER(rtr_cgtg_options_dbox_cancel_handler);
RTR_CGTG_HANDLER(rtr_cgtg_new_file_dbox_default_handler);
RTR_CGTG_HANDLER(rtr_cgtg_new_file_dbox_ok_handler);
RTR_CGTG_HANDLER(rtr_cgtg_new_file_dbox_cancel_handler);
RTR_CGTG_HANDLER(rtr_cgtg_summary_dbox_default_handler);
RTR_CGTG_HANDLER(rtr_cgtg_summary_dbox_ok_handler);
RTR_API void rtr_cgtg_network_tree_init(EtsT_Dbox *dbox_ptr, const char *tree_name) noexcept;
RTR_API void rtr_cgtg_configlet_tree_init(EtsT_Dbox *dbox_ptr, const char *tree_name) noexcept;
RTR_API void rtr_cgtg_network_tree_left_click_handler(EtsT_Dbox *dbox_ptr, const char *ctl, EtsT_Tree_Element *element) noexcept;
RTR_API void rtr_cgtg_network_tree_right_click_handler(EtsT_Dbox *dbox_ptr, const char *ctl, EtsT_Tree_Element *element) noexcept;
RTR_API void rtr_cgtg_configlet_tree_left_click_handler(EtsT_Dbox *dbox_ptr, const char *ctl,
                                                        EtsT_Tree_Element *element) noexcept;
RTR_API int32_t rtr_cgtg_checkmarking_proc(EtsT_Ctl *ctl_ptr, MmiT_Tree_Node *tree_node_ptr,
                                           int32_t checkmarking_status) noexcept;
/* Works on the caller's state rather than a copy, so accepted options take effect in the running
   session. */
RTR_API void rtr_cgtg_options_dbox_launch(RtrT_Cgtg_Dbox_State *cgtg_state_ptr) noexcept;
RTR_API void rtr_cgtg_new_file_dbox_launch(RtrT_Cgtg_Dbox_State *cgtg_state_ptr) noexcept;
RTR_API void rtr_cgtg_summary_dbox_launch(PrgT_List *lines) noexcept;
/* The state arrives as a void pointer, so the compiler cannot check it. Whoever registers this
   callback must pass the same pointer type that the body casts back to. */
RTR_API int32_t rtr_cgtg_load_select_proc(void *client_state_ptr, const char *path, const char *type) noexcept;
RTR_API void rtr_cgtg_load_close_proc(void *client_state_ptr, int32_t cancel_flag) noexcept;
RTR_API void rtr_cgtg_file_overwrite_proc(void *state_ptr) noexcept;
RTR_API void rtr_cgtg_remove_ok_proc(void *state_ptr) noexcept;
RTR_API void rtr_cgtg_remove_cancel_proc(void *state_ptr) noexcept;
} /* extern "C" */

#endif
