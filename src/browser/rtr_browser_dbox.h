/* The router browser dialog: its state (the base browser, its three views with their trees, the
 * data-rate menu and dialog, the model-assistant file state being edited), how a browser becomes
 * a tree and how an interface enters or leaves a view; the exported procedures the dialog
 * definitions bind ("router_browser", "router_browser_data_rate", "router_browser_save_as",
 * "router_browser_message"); and the editing actions behind Connect, Disconnect and Apply to
 * selected, which keep the model-assistant state, the four browsers, their rows and the import
 * summary's counts in step. */
#ifndef PELLARIN_RTR_BROWSER_DBOX_H
#define PELLARIN_RTR_BROWSER_DBOX_H

#include <stdint.h>

#include "browser/rtr_browser.h"
#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "network/rtr_topo_assist.h"

typedef struct RtrT_Device RtrT_Device;

/* The names of the dialogs. */
#define RTRC_BROWSER_DBOX_UNNUMBERED "router_browser_unnumbered" /* mode 0, with the candidate tree */
#define RTRC_BROWSER_DBOX_DEVICES "router_browser_devices"       /* modes 1 and 2 */
#define RTRC_BROWSER_DBOX_DATA_RATE "router_browser_data_rate"
#define RTRC_BROWSER_DBOX_SAVE_AS "router_browser_save_as"
#define RTRC_BROWSER_DBOX_MESSAGE "router_browser_message"
/* Warnings of Save as and OK. */
#define RTRC_BROWSER_MSG_NOT_SAVED "The model-assistant file is not saved:"
#define RTRC_BROWSER_MSG_NO_NAME "no file name was chosen with Save as."

typedef void (*RtrT_Browser_Done_Proc)(void *done_data);

struct RtrT_Browser_Dbox_State {
    int32_t mode;                        /* 0 unnumbered interfaces, 1 unknown data rates, 2 all devices */
    EtsT_Dbox *other_dbox;               /* the browser dialog that is not shown */
    int32_t changed;                     /* 1 once an edit changed the model-assistant state */
    RtrT_Browser *base_browser;          /* owned */
    RtrT_Browser *connect_browser;       /* owned; connection candidates */
    RtrT_Browser *unnumbered_browser;    /* owned; mode 0 */
    RtrT_Browser *data_rate_browser;     /* owned; mode 1 */
    EtsT_Tree_Element *all_devices_root; /* owned; mode 2 */
    EtsT_Tree_Element *connect_root;     /* owned; the right tree */
    EtsT_Tree_Element *unnumbered_root;  /* owned */
    EtsT_Tree_Element *data_rate_root;   /* owned */
    RtrT_Browser_Device *held_device;    /* a device of connect_browser taken out of connect_root */
    EtsT_Tree_Element *held_element;     /* its element, owned while held */
    EtsT_Dbox *data_rate_dbox;           /* loaded hidden with the state */
    PrgT_List *data_rate_entries;        /* owned texts of "menu_data_rate"; "Edit..." last */
    RtrT_Ma_File_State *ma_file_state;   /* owned */
    char ma_file_name[256];
    RtrT_Browser_Done_Proc done_callback;
    void *done_data;
};

/* What the opener hands the browser as the import run (done_data): the run's IP topology graph
 * with its model-assistant files (the routers' apply works on it; first member, so that the
 * routers' apply can take the record), and the run's imported devices (RtrT_Device) by host
 * name, which the switches' apply looks up. */
struct RtrT_Browser_Import_Run {
    RtrT_Topo_Assist_Context assist;
    PrgT_String_Hash_Table *devices_hptr;
};

/* ---- state and trees ----------------------------------------------------------------------------- */

/* A new state with its data-rate menu and hidden data-rate dialog; NULL when that dialog cannot
 * be loaded. */
RtrT_Browser_Dbox_State *rtr_browser_dbox_state_create(void) noexcept;
/* The state for a base browser (taken), an IP topology (may be NULL) and a model-assistant state
 * (taken), with its three views and four trees; NULL, after destroying both, when it cannot be made. */
RtrT_Browser_Dbox_State *rtr_browser_dbox_state_create_and_populate(RtrT_Browser *rtr_browser_ptr,
                                                                    RtrtopoT_Topology *rtrtopo_top_ptr,
                                                                    RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
void rtr_browser_dbox_state_destroy(RtrT_Browser_Dbox_State *rtr_browser_dbox_state_ptr) noexcept;
EtsT_Tree_Element *rtr_browser_elem_create(RtrT_Browser *rtr_browser_ptr, int32_t rtr_browser_elem_option,
                                           RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
EtsT_Tree_Element *rtr_browser_device_elem_create(RtrT_Browser_Device *device, int32_t rtr_browser_elem_option,
                                                  RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
int32_t rtr_browser_intf_group_elem_create(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr, int32_t rtr_browser_elem_option,
                                           int32_t position, EtsT_Tree_Element *parent) noexcept;
EtsT_Tree_Element *rtr_browser_router_intf_elem_create(RtrT_Browser_Intf *rtr_browser_intf_ptr,
                                                       int32_t rtr_browser_elem_option) noexcept;
void rtr_browser_switch_intf_elem_create(RtrT_Browser_Intf *rtr_browser_intf_ptr, int32_t rtr_browser_elem_option,
                                         int32_t position, EtsT_Tree_Element *ets_tree_elem_ptr,
                                         RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
void rtr_browser_intf_insert(RtrT_Browser *rtr_browser_ptr, RtrT_Browser_Intf *rtr_browser_intf_ptr, EtsT_Tree_Element *root,
                             RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options,
                             int32_t rtr_browser_elem_option) noexcept;
void rtr_browser_intf_remove(RtrT_Browser *rtr_browser_ptr, RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;

/* Row texts and icons shared by the tree builders and the refreshes: "host.name" of an
 * interface end, the name of a cloud, the text of an orphan; a row's icon for element option 0
 * (by its counts) or 1; a device element's icon by its counts. */
void rtr_browser_end_text(const void *end, char *buf, size_t size) noexcept;
const char *rtr_browser_port_icon(const RtrT_Browser_Intf *intf, int32_t option) noexcept;
const char *rtr_browser_node_icon(const RtrT_Browser_Device *device) noexcept;
/* The four-column row text "name^rate^connected^yes|no" into `text` (256 bytes), cut to 255. */
void rtr_browser_row_text(char *text, const char *name, const char *rate, const char *connected, int32_t shutdown) noexcept;
/* Puts a held candidate device element back into the candidate tree at its sorted place and
 * clears the hold; nothing when none is held. */
void rtr_browser_dbox_held_put_back(RtrT_Browser_Dbox_State *state) noexcept;
/* The elements selected in a tree control, in the order the host lists them (appended to `out`,
 * not owned). */
void rtr_browser_tree_selection_get(EtsT_Ctl *ctl, PrgT_List *out) noexcept;

/* ---- editing ------------------------------------------------------------------------------------------ */

DciT_Ma_Link *rtr_browser_dbox_state_intf_scheme_connect(const RtrT_Browser_Intf *first, const void *second_end) noexcept;
void rtr_browser_dbox_state_intf_scheme_disconnect(RtrT_Browser_Dbox_State *state, const RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_dbox_state_router_intf_scheme_data_rate(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *intf,
                                                         const char *rate_text) noexcept;
void rtr_browser_dbox_state_switch_intf_scheme_data_rate(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *port,
                                                         const char *rate_text) noexcept;
void rtr_browser_dbox_state_connect_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *left,
                                        RtrT_Browser_Intf *right) noexcept;
void rtr_browser_dbox_state_disconnect_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_dbox_state_router_data_rate_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *intf,
                                                 double data_rate) noexcept;
void rtr_browser_dbox_state_switch_data_rate_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *port,
                                                 double data_rate) noexcept;
void rtr_browser_dbox_state_router_elem_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_dbox_state_switch_elem_fix(RtrT_Browser_Dbox_State *state, RtrT_Browser_Intf *port) noexcept;
void rtr_browser_dbox_state_router_advy_count_dec(RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_dbox_state_advy_count_inc(RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_dbox_state_switch_advy_count_dec(RtrT_Browser_Intf *port) noexcept;

/* ---- dialog ---------------------------------------------------------------------------------------- */

/* The start entry after an import: reads the run's model-assistant files, marks the advisories
 * of a browser of the run (counted in the current summary), frees both and calls `callback`
 * with the run state; shows no dialog. Returns 0. */
extern "C" RTR_API int32_t Rtr_Browser_Start_Post_Import_Helper(void *state_ptr, void (*callback)(void *)) noexcept;
/* Opens the browser over `browser` (taken) and `ma_file_state_ptr` (taken) in `mode`: makes the
 * dialog state, loads both browser dialogs with it (the one of the mode shown, the other hidden)
 * and fills the left tree. `done_callback` is called with `done_data` when the browser closes.
 * Returns the dialog shown, NULL when the browser cannot be opened (both arguments destroyed). */
EtsT_Dbox *rtr_browser_dbox_open(RtrT_Browser *browser, RtrtopoT_Topology *topo, RtrT_Ma_File_State *ma_file_state_ptr,
                                 int32_t mode, RtrT_Browser_Done_Proc done_callback, void *done_data) noexcept;
void rtr_browser_dbox_ctl_setup(EtsT_Dbox *dbox_ptr) noexcept;
void rtr_browser_dbox_mode_set(EtsT_Dbox *dbox_ptr, int32_t mode) noexcept;
void rtr_browser_dbox_destroy(EtsT_Dbox *dbox_ptr) noexcept;
void rtr_browser_dbox_state_intf_scheme_save_as(RtrT_Browser_Dbox_State *rtr_browser_dbox_state_ptr) noexcept;
void rtr_browser_dbox_ma_hname_add(RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
/* Gives each link's rate to its destination end when that end is a switch port or an interface
 * of a device that is not a router linked from a router: `state_ptr` is the import run
 * (RtrT_Browser_Import_Run). */
void rtr_browser_assist_apply_for_switches(void *state_ptr, RtrT_Ma_File_State *new_ma_file_state_ptr) noexcept;

extern "C" {
RTR_API void rtr_browser_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                   void *data) noexcept;
RTR_API void rtr_browser_dbox_menu_mode(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                        void *data) noexcept;
RTR_API void rtr_browser_dbox_menu_data_rate(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                             void *data) noexcept;
RTR_API void rtr_browser_dbox_tv_left_left_click(EtsT_Dbox *dbox, const char *control, EtsT_Tree_Element *element) noexcept;
RTR_API void rtr_browser_dbox_btn_find(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                       void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_connect(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                          void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_disconnect(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                             void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_apply_to_selected(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                                    void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_save_as(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                          void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_apply(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                        void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_ok(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                     void *data) noexcept;
RTR_API void rtr_browser_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                         void *data) noexcept;
RTR_API void rtr_browser_data_rate_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                             void *data) noexcept;
RTR_API void rtr_browser_data_rate_dbox_btn_ok(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                               void *data) noexcept;
RTR_API void rtr_browser_data_rate_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                                   void *data) noexcept;
RTR_API void rtr_browser_save_as_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                           void *data) noexcept;
RTR_API void rtr_browser_save_as_dbox_btn_ok(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                             void *data) noexcept;
RTR_API void rtr_browser_save_as_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                                 void *data) noexcept;
RTR_API void rtr_browser_message_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                           void *data) noexcept;
RTR_API void rtr_browser_message_dbox_btn_open(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                               void *data) noexcept;
RTR_API void rtr_browser_message_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                                 void *data) noexcept;
}

#endif
