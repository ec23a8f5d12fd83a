/* The host's dialog runtime, without a GUI. A dialog definition (data: JSON registered in code
 * or read from the dialog folder) names the dialog, its procedure and its controls (buttons,
 * check boxes, radio buttons, text fields, lists, text areas, tables, trees) with the procedures
 * bound to them by name. Loading a dialog resolves those names in the module (registered
 * procedures, an app-supplied lookup, module handles, then the process's global symbols),
 * delivers the open message (0) to the dialog procedure, and closing delivers message 1. The
 * "user" is a script of actions (click, set, select, cell-click, cell-store, choose, ok, cancel,
 * close) played when the caller blocks on the dialog; the runtime reports which way the dialog
 * closed. File choosers and the edit pad answer from scripts and records too. */
#ifndef PELLARIN_HOST_ETS_DBOX_H
#define PELLARIN_HOST_ETS_DBOX_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_DBOX_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_DBOX_NOEXCEPT
#endif

typedef struct EtsT_Dbox EtsT_Dbox;
typedef struct EtsT_Ctl EtsT_Ctl;
typedef struct EtsT_Tree_Element EtsT_Tree_Element;

/* ---- messages and procedure signatures --------------------------------------------------- */

#define ETSC_DBOX_MSG_OPEN 0       /* the dialog opens (after its state is set) */
#define ETSC_DBOX_MSG_CLOSE 1      /* the dialog closes; its controls are still readable */
#define ETSC_DBOX_MSG_MENU 2       /* a menu choice (submessage 2) */
#define ETSC_DBOX_MSG_CONTROL 3    /* a control was clicked or changed; `control` names it */
#define ETSC_DBOX_MSG_HOST_CLOSE 6 /* Ets_Send(dbox, 0, 6, 1, NULL) closes the dialog */

/* Signatures a definition may give a bound procedure ("signature" in the definition):
 *  "handler"        EtsT_Dbox_Handler_Proc    dialog procedures and control clicks (the default)
 *  "event"          EtsT_Dbox_Event_Proc      dialog procedures taking (dialog, message)
 *  "dialog"         EtsT_Dbox_Dialog_Proc     control clicks taking the dialog only
 *  "cell_text"      EtsT_Dbox_Cell_Text_Proc  table display/tooltip; text borrowed (the default)
 *  "cell_text_owned"                          the same; the text is released with prg_mem_free
 *  "row_text", "row_text_owned"               one-column tables: (dialog, control, row)
 *  "cell"           EtsT_Dbox_Cell_Proc       table clicks (the default)
 *  "row"            EtsT_Dbox_Row_Proc        one-column table clicks
 *  "cell_store"     EtsT_Dbox_Cell_Store_Proc table stores (the only one)
 *  "tree_init"      EtsT_Dbox_Tree_Init_Proc, "tree_click" EtsT_Dbox_Tree_Click_Proc
 * Row -1 of a table is its column title row. */
typedef void (*EtsT_Dbox_Handler_Proc)(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control, void *data);
typedef void (*EtsT_Dbox_Event_Proc)(EtsT_Dbox *dbox, int32_t message);
typedef void (*EtsT_Dbox_Dialog_Proc)(EtsT_Dbox *dbox);
typedef const char *(*EtsT_Dbox_Cell_Text_Proc)(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column);
typedef const char *(*EtsT_Dbox_Row_Text_Proc)(EtsT_Dbox *dbox, const char *control, int32_t row);
typedef void (*EtsT_Dbox_Cell_Proc)(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column);
typedef void (*EtsT_Dbox_Row_Proc)(EtsT_Dbox *dbox, const char *control, int32_t row);
typedef void (*EtsT_Dbox_Cell_Store_Proc)(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column, const char *text);
typedef void (*EtsT_Dbox_Tree_Init_Proc)(EtsT_Dbox *dbox, const char *control);
typedef void (*EtsT_Dbox_Tree_Click_Proc)(EtsT_Dbox *dbox, const char *control, EtsT_Tree_Element *element);

/* Any procedure, as registered or looked up; cast back to its signature's type to call it. */
typedef void (*EtsT_Proc)(void);
/* The app's lookup of a procedure by name (NULL when it has none). */
typedef EtsT_Proc (*EtsT_Dbox_Proc_Lookup)(const char *name, void *data);

/* ---- definitions and procedure binding --------------------------------------------------- */

/* Registers (or replaces) a dialog definition given as JSON text:
 *   {"name": "...", "title": "...", "proc": "proc_name" | {"proc": "...", "signature": "..."},
 *    "ok": "control", "cancel": "control",
 *    "controls": [{"name": "...", "type": "button|toggle|radio|text|label|list|combo|area|table|tree",
 *                  "label", "enabled", "visible", "value", "entries", "group" (radio), "columns" (table),
 *                  "click", "display", "tooltip", "store", "init", "right_click" (trees):
 *                  "proc_name" | {"proc", "signature"}}]}
 * Returns 1, or 0 with an error print when the text is not a valid definition. */
PRG_API int32_t Ets_Dbox_Definition_Register(const char *json_text) ETS_DBOX_NOEXCEPT;
/* The folder where definitions not registered in code are read from, as "<folder>/<name>.json".
 * NULL restores the default: PELLARIN_DIALOG_DIR, else the source tree's host/dialogs. */
PRG_API void Ets_Dbox_Definitions_Dir_Set(const char *dir) ETS_DBOX_NOEXCEPT;
/* Forgets every definition registered or read so far. */
PRG_API void Ets_Dbox_Definitions_Clear(void) ETS_DBOX_NOEXCEPT;

/* Registers a procedure under a name (found before any other source). Returns 1, 0 for NULL. */
PRG_API int32_t Ets_Dbox_Proc_Register(const char *name, EtsT_Proc proc) ETS_DBOX_NOEXCEPT;
/* Sets the app's lookup (NULL removes it); asked after the registered procedures. */
PRG_API void Ets_Dbox_Proc_Lookup_Set(EtsT_Dbox_Proc_Lookup lookup, void *data) ETS_DBOX_NOEXCEPT;
/* Adds a module handle (from dlopen) searched with dlsym after the lookup; NULL is refused. */
PRG_API int32_t Ets_Dbox_Module_Add(void *module_handle) ETS_DBOX_NOEXCEPT;
/* Forgets registered procedures, the lookup and module handles. */
PRG_API void Ets_Dbox_Procs_Clear(void) ETS_DBOX_NOEXCEPT;
/* The procedure of that name from the sources above (last: the process's global symbols), or NULL. */
PRG_API EtsT_Proc Ets_Dbox_Proc_Find(const char *name) ETS_DBOX_NOEXCEPT;

/* ---- dialogs ------------------------------------------------------------------------------ */

/* Loads and opens the dialog `name` with the client state `state` (not owned); the dialog
 * procedure gets the open message. Returns NULL (with an error print) when there is no such
 * definition or the name is not a plain dialog name. A procedure that cannot be found is
 * reported and its binding does nothing. `parent` is kept for messages only. NULL also when the
 * dialog closed itself while handling its open message. */
PRG_API EtsT_Dbox *Ets_Dbox_Load(EtsT_Dbox *parent, const char *name, void *state) ETS_DBOX_NOEXCEPT;
/* Loads the dialog and blocks until it is closed (plays its queued script, Ets_Dbox_Block).
 * Returns 1 when it closed through its OK control, else 0 (also when it cannot be loaded). */
PRG_API int32_t Ets_Dbox_Load_Blocking(EtsT_Dbox *parent, const char *name, void *state) ETS_DBOX_NOEXCEPT;
/* Blocks until the dialog is closed: plays the script queued for its name (or none); when the
 * script ends with the dialog open, the runtime cancels it (its Cancel control, else it closes
 * it). Returns how it closed (ETSC_DBOX_CLOSED_*), ETSC_DBOX_CLOSED_NONE for an invalid dialog. */
PRG_API int32_t Ets_Dbox_Block(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
/* Closes the dialog: its procedure gets the close message, then it is released (after the
 * handler that asked returns). A dialog handle is invalid afterwards; invalid handles are
 * ignored by every call. */
PRG_API void Ets_Dbox_Destroy(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
/* Sends a host message: message 6 with submessage 1 closes the dialog; any other message is
 * delivered to the dialog procedure. Returns 1 when delivered, 0 for an invalid dialog. */
PRG_API int32_t Ets_Send(EtsT_Dbox *dbox, int32_t kind, int32_t message, int32_t submessage, void *data) ETS_DBOX_NOEXCEPT;
PRG_API void *Ets_Dbox_State_Get(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_State_Set(EtsT_Dbox *dbox, void *state) ETS_DBOX_NOEXCEPT;
/* The control of that name, or NULL when the dialog has none. */
PRG_API EtsT_Ctl *Ets_Dbox_Ctl_Get(EtsT_Dbox *dbox, const char *name) ETS_DBOX_NOEXCEPT;
/* The dialog's definition name, or NULL for an invalid dialog. */
PRG_API const char *Ets_Dbox_Name_Get(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Title_Set(EtsT_Dbox *dbox, const char *title) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_Dbox_Title_Get(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Super_Modal_Set(EtsT_Dbox *dbox, int32_t modal) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Refresh(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Show(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Hide(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
/* 1 while the dialog is open and not hidden. */
PRG_API int32_t Ets_Dbox_Is_Visible(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Help_File_Set(EtsT_Dbox *dbox, const char *file) ETS_DBOX_NOEXCEPT;
/* Records that help was asked for (there is no help viewer). */
PRG_API void Ets_Dbox_Help_File_Show(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
/* The help file set ("" when none or invalid) and how often help was shown (tests). */
PRG_API const char *Ets_Dbox_Help_File_Get(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Dbox_Help_Shown_Count(EtsT_Dbox *dbox) ETS_DBOX_NOEXCEPT;

/* Open dialogs: count, the most recently opened one of a name (NULL when none), close all. */
PRG_API int32_t Ets_Dbox_Open_Count(void) ETS_DBOX_NOEXCEPT;
PRG_API EtsT_Dbox *Ets_Dbox_Open_Find(const char *name) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Close_All(void) ETS_DBOX_NOEXCEPT;

/* ---- scripts ------------------------------------------------------------------------------ */

#define ETSC_DBOX_CLOSED_NONE 0   /* still open, or never opened */
#define ETSC_DBOX_CLOSED_OK 1     /* closed while its OK control was being pressed */
#define ETSC_DBOX_CLOSED_CANCEL 2 /* closed by the cancel action or by the runtime's cancel */
#define ETSC_DBOX_CLOSED_OTHER 3  /* closed by another action, a handler, or the close action */
#define ETSC_DBOX_SCRIPT_ERROR (-1)

/* Script text: one action per line, blank lines and lines starting with '#' ignored; a control's
 * name is one word; the last argument may be "quoted" (\" and \\ escapes), else it is the rest of
 * the line:
 *   click CTL                       button: its click; toggle: flips; radio: turns on (others of
 *                                   its group off); then the click procedure
 *   set CTL VALUE                   toggle/radio/list/combo index (integer) or text; then the click
 *   select CTL ROW COL              selects a table cell (no procedure)
 *   cell-click CTL ROW COL          table click          row-click CTL ROW   one-column click
 *   cell-store CTL ROW COL TEXT     table store (the user typed TEXT)
 *   choose CTL ROW COL TEXT         picks TEXT from the popup open on that cell, then stores it
 *   ok | cancel | close             the OK control, the Cancel control, the host close message
 *   confirm N                       queues N as the answer of the next confirmation
 *   file PATH | file-cancel         queues the answer of the next file chooser
 *   tree-select CTL PATH            selects the tree element at PATH (Ets_Ctl_Tree_Element_Find)
 *   tree-select-add CTL PATH        adds it to the selection (multi-selection)
 *   tree-click CTL PATH             selects it, then the tree's click procedure
 *   tree-right-click CTL PATH       selects it, then the tree's right_click procedure
 *   tree-check CTL PATH             clicks its check box (Mmi_Ctl_Tree_Checkmark_Click)
 * Disabled or hidden controls cannot be used; using one, an unknown control or a malformed line
 * is a script error (printed, and playing stops). */

/* Queues a script for the next blocking of a dialog of that name (scripts of one name play in
 * the order queued). Returns 1, or 0 with an error print when the script cannot be parsed. */
PRG_API int32_t Ets_Dbox_Script_Queue(const char *dbox_name, const char *script) ETS_DBOX_NOEXCEPT;
/* Plays a script on an open dialog now; stops when the dialog closes. Returns how it closed,
 * ETSC_DBOX_CLOSED_NONE when still open, or ETSC_DBOX_SCRIPT_ERROR. */
PRG_API int32_t Ets_Dbox_Script_Play(EtsT_Dbox *dbox, const char *script) ETS_DBOX_NOEXCEPT;
/* Drops every queued script. */
PRG_API void Ets_Dbox_Scripts_Clear(void) ETS_DBOX_NOEXCEPT;
/* The message of the last script error ("" when none since the last clear). */
PRG_API const char *Ets_Dbox_Script_Error_Get(void) ETS_DBOX_NOEXCEPT;
/* How the last dialog of that name closed (ETSC_DBOX_CLOSED_*), NONE when none closed. */
PRG_API int32_t Ets_Dbox_Last_Close_Get(const char *dbox_name) ETS_DBOX_NOEXCEPT;

/* ---- controls ----------------------------------------------------------------------------- */

/* The control's name, owned by the control (valid while it lives); NULL for NULL or a dead control. */
PRG_API const char *Ets_Ctl_Name_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* Enable/disable and show/hide; NULL or a dead control: nothing. */
PRG_API void Ets_Ctl_Enable(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Disable(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Show(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Hide(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* 1 when enabled / visible; 0 for NULL. */
PRG_API int32_t Ets_Ctl_Is_Enabled(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Ctl_Is_Visible(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* Counts a redraw request (Ets_Ctl_Refresh_Count tells tests how many). */
PRG_API void Ets_Ctl_Refresh(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Ctl_Refresh_Count(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Label_Set(EtsT_Ctl *ctl, const char *label) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_Ctl_Label_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* Integer value (check boxes and radio buttons 0/1); 0 for NULL. */
PRG_API int32_t Ets_Ctl_Value_Int_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Value_Int_Set(EtsT_Ctl *ctl, int32_t value) ETS_DBOX_NOEXCEPT;
/* Copies at most `max_chars` characters of the text value and a terminator into `buffer`
 * (which holds max_chars + 1 bytes). Returns 1, 0 for NULL arguments. */
PRG_API int32_t Ets_Ctl_Value_Str_Get(EtsT_Ctl *ctl, char *buffer, int32_t max_chars) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Value_Str_Set(EtsT_Ctl *ctl, const char *text) ETS_DBOX_NOEXCEPT;
/* Appends copies of the lines (text areas, lists) to `list`; free with prg_list_free. */
PRG_API int32_t Ets_Ctl_Value_Strlist_Get(EtsT_Ctl *ctl, PrgT_List *list) ETS_DBOX_NOEXCEPT;
/* Replaces the lines with copies of the list's texts; NULL clears them. */
PRG_API void Ets_Ctl_Value_Strlist_Set(EtsT_Ctl *ctl, const PrgT_List *list) ETS_DBOX_NOEXCEPT;
/* Replaces the entries offered by a list or combo with copies; NULL clears them. */
PRG_API void Ets_Ctl_Entries_Set(EtsT_Ctl *ctl, const PrgT_List *entries) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Ctl_Entries_Count(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_Ctl_Entry_Get(EtsT_Ctl *ctl, int32_t i) ETS_DBOX_NOEXCEPT;
/* Index of the selected entry, -1 when none. */
PRG_API int32_t Ets_Ctl_Selected_Item_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Selected_Item_Set(EtsT_Ctl *ctl, int32_t index) ETS_DBOX_NOEXCEPT;

/* ---- tables ------------------------------------------------------------------------------- */

PRG_API int32_t Ets_Ctl_Table_Row_Count_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* Sets the rows shown (negative counts as 0). */
PRG_API void Ets_Ctl_Table_Row_Count_Set(EtsT_Ctl *ctl, int32_t rows) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Table_Cell_Select(EtsT_Ctl *ctl, int32_t row, int32_t column) ETS_DBOX_NOEXCEPT;
/* The selected cell into *row / *column (either may be NULL); returns 1, or 0 with -1s when none. */
PRG_API int32_t Ets_Ctl_Table_Selected_Cell_Get(EtsT_Ctl *ctl, int32_t *row, int32_t *column) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Table_Cell_Scroll_To(EtsT_Ctl *ctl, int32_t row, int32_t column) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Table_Cell_Refresh(EtsT_Ctl *ctl, int32_t row, int32_t column) ETS_DBOX_NOEXCEPT;
/* Starts editing a cell (tests read it with Ets_Ctl_Table_Edit_Cell_Get). */
PRG_API void Ets_Ctl_Table_Cell_Edit_Start(EtsT_Ctl *ctl, int32_t row, int32_t column) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Ctl_Table_Edit_Cell_Get(EtsT_Ctl *ctl, int32_t *row, int32_t *column) ETS_DBOX_NOEXCEPT;
/* Opens a popup of choices (copied) on a cell; the script's "choose" picks from it. */
PRG_API void Ets_Ctl_Table_Popup_Open(EtsT_Ctl *ctl, int32_t row, int32_t column, const PrgT_List *choices) ETS_DBOX_NOEXCEPT;
/* The open popup's choices: count (-1 when no popup is open) and the i-th text. */
PRG_API int32_t Ets_Ctl_Table_Popup_Count(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_Ctl_Table_Popup_Choice_Get(EtsT_Ctl *ctl, int32_t i) ETS_DBOX_NOEXCEPT;
/* The text the table's display procedure gives for a cell (row -1: the title), copied into
 * `buffer` of `size` bytes. Returns 1 when the procedure gave text, else 0 with "". */
PRG_API int32_t Ets_Ctl_Table_Cell_Text_Get(EtsT_Ctl *ctl, int32_t row, int32_t column, char *buffer,
                                            size_t size) ETS_DBOX_NOEXCEPT;
/* As Cell_Text_Get with the tooltip procedure. */
PRG_API int32_t Ets_Ctl_Table_Cell_Tooltip_Get(EtsT_Ctl *ctl, int32_t row, int32_t column, char *buffer,
                                               size_t size) ETS_DBOX_NOEXCEPT;

/* ---- trees -------------------------------------------------------------------------------- */

/* Runs when an element dies, before it is released (its state is still readable). */
typedef void (*EtsT_Tree_Element_Destroy_Proc)(EtsT_Tree_Element *element);
#define ETSC_TREE_STATUS_SELECTED 2
#define ETSC_TREE_STATUS_EXPANDED 8

/* A new element (option: 16 branch, 0 leaf, other values kept); texts are copied, the state is
 * not owned. Never NULL unless out of memory. */
PRG_API EtsT_Tree_Element *Ets_Tree_Element_Create(const char *text, const char *open_icon, const char *closed_icon, void *state,
                                                   EtsT_Tree_Element_Destroy_Proc destroy_proc, int32_t option) ETS_DBOX_NOEXCEPT;
/* Destroys the element and everything below it (children first), detaching it from its parent
 * and from a tree control whose root it is. NULL-safe. */
PRG_API void Ets_Tree_Element_Destroy(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
/* Adds `child` (detached first when it has a parent) before position `index`; -1, -2 or an
 * index past the end append. Returns 1, 0 for NULL or when the child is the parent or above it. */
PRG_API int32_t Ets_Tree_Element_Child_Add(EtsT_Tree_Element *parent, EtsT_Tree_Element *child, int32_t index) ETS_DBOX_NOEXCEPT;
/* Detaches and returns the child at `index`, or NULL. */
PRG_API EtsT_Tree_Element *Ets_Tree_Element_Child_Remove(EtsT_Tree_Element *parent, int32_t index) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Tree_Element_Child_Count(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
PRG_API EtsT_Tree_Element *Ets_Tree_Element_Child_Nth(EtsT_Tree_Element *element, int32_t index) ETS_DBOX_NOEXCEPT;
PRG_API EtsT_Tree_Element *Ets_Tree_Element_Parent_Get(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
PRG_API void *Ets_Tree_Element_State_Get(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_Tree_Element_Text_Get(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Tree_Element_Text_Set(EtsT_Tree_Element *element, const char *text) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Tree_Element_Icon_Set(EtsT_Tree_Element *element, const char *open_icon,
                                       const char *closed_icon) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Tree_Element_Status_Get(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Tree_Element_Status_Set(EtsT_Tree_Element *element, int32_t status) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Tree_Element_Option_Get(EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
/* Live elements (tests check that dialogs released their trees). */
PRG_API int64_t Ets_Tree_Elements_Live_Count(void) ETS_DBOX_NOEXCEPT;
/* The tree control's root element (not owned by the control), or NULL. */
PRG_API EtsT_Tree_Element *Ets_Ctl_Tree_Root_Element_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Ctl_Tree_Root_Element_Set(EtsT_Ctl *ctl, EtsT_Tree_Element *root) ETS_DBOX_NOEXCEPT;

/* Lower-case spelling of Ets_Ctl_Tree_Root_Element_Set used by some modules. */
PRG_API void ets_ctl_tree_root_element_set(EtsT_Ctl *ctl, EtsT_Tree_Element *root) ETS_DBOX_NOEXCEPT;

/* Selection. An element is selected while its status holds bit 2 (ETSC_TREE_STATUS_SELECTED),
 * whether the user (a script) or a module set it; the selection of a tree control is the set of
 * selected elements under its root, in the order in which they were selected. */
/* The element selected last under the control's root, or NULL when none is selected. */
PRG_API EtsT_Tree_Element *ets_ctl_tree_selected_get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* A new list (free with prg_list_destroy(list, 0)) of the selected elements in selection order;
 * the elements are not owned by the list. Never NULL unless out of memory. */
PRG_API PrgT_List *Ets_Ctl_Tree_Multiple_Selected_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Ctl_Tree_Selected_Count_Get(EtsT_Ctl *ctl) ETS_DBOX_NOEXCEPT;
/* The user's selection: with `add` 0 every other element of the tree is unselected first; the
 * element is then selected (it becomes the last selected). NULL element with add 0: clears. */
PRG_API void Ets_Ctl_Tree_Element_Select(EtsT_Ctl *ctl, EtsT_Tree_Element *element, int32_t add) ETS_DBOX_NOEXCEPT;
/* Brings an element into view: expands (status bit 8) every element above it. */
PRG_API void Ets_Ctl_Tree_Element_Show(EtsT_Ctl *ctl, EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
/* The element reached from the control's root by a path of element texts separated by "|", the
 * first part being the root's own text ("Root|Net|r1"); NULL when a part is not found (the first
 * child with that exact text is taken at each level). */
PRG_API EtsT_Tree_Element *Ets_Ctl_Tree_Element_Find(EtsT_Ctl *ctl, const char *path) ETS_DBOX_NOEXCEPT;

/* ---- check marks of tree elements ----------------------------------------------------------- */

/* A tree node as the check-mark procedure receives it; Mmi_Tree_Node_State_Get gives its element. */
typedef struct MmiT_Tree_Node MmiT_Tree_Node;
/* An icon of the host's icon database. */
typedef struct MmiT_Icon MmiT_Icon;
/* Asked for a node's check mark: with status 0 the first time (the node is shown), afterwards with
 * the status the user's click gives it (1 unmarked, 2 marked). Answers 0 (no check box), 1
 * (unmarked icon) or 2 (marked icon); the answer becomes the node's mark. */
typedef int32_t (*MmiT_Tree_Checkmark_Proc)(EtsT_Ctl *tree, MmiT_Tree_Node *node, int32_t status);
/* The icon of that name (icons are never released; the same name gives the same icon). */
PRG_API MmiT_Icon *Mmi_Find_Icon(const char *name, int32_t flags) ETS_DBOX_NOEXCEPT;
PRG_API const char *Mmi_Icon_Name_Get(const MmiT_Icon *icon) ETS_DBOX_NOEXCEPT;
/* Gives the tree check boxes: icons[0] the unmarked, icons[1] the marked icon; `flags` is kept. */
PRG_API void Mmi_Ctl_Tree_Checkmarking_Set(EtsT_Ctl *tree, MmiT_Icon **icons, int32_t flags) ETS_DBOX_NOEXCEPT;
PRG_API void Mmi_Ctl_Tree_Checkmarking_Proc_Set(EtsT_Ctl *tree, MmiT_Tree_Checkmark_Proc proc, int32_t flags) ETS_DBOX_NOEXCEPT;
/* The element of a node given to the check-mark procedure. */
PRG_API EtsT_Tree_Element *Mmi_Tree_Node_State_Get(MmiT_Tree_Node *node) ETS_DBOX_NOEXCEPT;
/* The element's current mark (0, 1, 2), asking the procedure first when it was never asked; 0
 * without a procedure. */
PRG_API int32_t Mmi_Ctl_Tree_Checkmark_Get(EtsT_Ctl *tree, EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;
/* The user clicks the element's check box: the procedure is asked with the flipped mark (2 <->
 * 1) and its answer kept. Returns the new mark; 0 when the element has no check box. */
PRG_API int32_t Mmi_Ctl_Tree_Checkmark_Click(EtsT_Ctl *tree, EtsT_Tree_Element *element) ETS_DBOX_NOEXCEPT;

/* ---- text pad, basic confirmation, bounds ---------------------------------------------------- */

/* Shows lines in a read-only text pad titled `title` (`max_chars` caps the text kept): recorded for
 * the app and tests. `editable`, `flags` and `reserved` are kept. */
PRG_API void Mmi_Pad_Dbox_Open(const char *title, const PrgT_List *lines, int32_t editable, int32_t max_chars, int32_t flags,
                               int32_t reserved) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Mmi_Pad_Open_Count(void) ETS_DBOX_NOEXCEPT;
/* Title of the last pad ("" before any) and its lines (count, i-th line or NULL). */
PRG_API const char *Mmi_Pad_Last_Title_Get(void) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Mmi_Pad_Last_Line_Count(void) ETS_DBOX_NOEXCEPT;
PRG_API const char *Mmi_Pad_Last_Line_Get(int32_t i) ETS_DBOX_NOEXCEPT;

typedef void (*EtsT_Confirm_Proc)(void *state);
/* Asks a yes/no question (a confirmation entry of the message window, titled "Confirm"); the answer
 * is the next scripted one (Ets_Msg_Confirm_Answer_Push, script "confirm N"), else the default.
 * Non-zero calls ok_proc(state), zero cancel_proc(state); either may be NULL. Returns the answer. */
PRG_API int32_t Ets_Confirm_Basic_Open(const char *question, void *state, EtsT_Confirm_Proc ok_proc,
                                       EtsT_Confirm_Proc cancel_proc) ETS_DBOX_NOEXCEPT;

/* The dialog's place on the screen; 0 0 0 0 until set. */
PRG_API void Ets_Dbox_Bounds_Get(EtsT_Dbox *dbox, int32_t *left, int32_t *top, int32_t *right, int32_t *bottom) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Dbox_Bounds_Set(EtsT_Dbox *dbox, int32_t left, int32_t top, int32_t right, int32_t bottom) ETS_DBOX_NOEXCEPT;

/* ---- file chooser, edit pad and scripting state ------------------------------------------ */

typedef int32_t (*EtsT_File_Chooser_Select_Proc)(void *client, const char *path, const char *type);
typedef void (*EtsT_File_Chooser_Close_Proc)(void *client, int32_t cancelled);
/* A file (directories 0) or folder (1) chooser; it answers from the queued answers (script
 * "file"/"file-cancel" or Ets_File_Chooser_Answer_Push), cancelling when none is left. On a
 * choice it calls select(client, path, "") and then close(client, 0) and returns select's result;
 * on cancel close(client, 1) and returns 0. Either procedure may be NULL. */
PRG_API int32_t Ets_File_Chooser_Open_Create(const char *title, int32_t directories, const char *start_dir, const char *filters,
                                             EtsT_File_Chooser_Select_Proc select_proc, EtsT_File_Chooser_Close_Proc close_proc,
                                             void *client) ETS_DBOX_NOEXCEPT;
/* The same chooser for saving. */
PRG_API int32_t Ets_File_Chooser_Save_Create(const char *title, int32_t directories, const char *start_dir, const char *filters,
                                             EtsT_File_Chooser_Select_Proc select_proc, EtsT_File_Chooser_Close_Proc close_proc,
                                             void *client) ETS_DBOX_NOEXCEPT;
/* Queues the next chooser's answer: a path, or NULL to cancel. */
PRG_API void Ets_File_Chooser_Answer_Push(const char *path) ETS_DBOX_NOEXCEPT;
/* Title and start folder of the last chooser opened ("" before any). */
PRG_API const char *Ets_File_Chooser_Last_Title_Get(void) ETS_DBOX_NOEXCEPT;
PRG_API const char *Ets_File_Chooser_Last_Start_Get(void) ETS_DBOX_NOEXCEPT;

/* Opens a file in the host's edit pad: recorded (path and title) for the app and tests. */
PRG_API void Ets_Edit_Pad_File_Open(const char *path, const char *title, int32_t mode) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Ets_Edit_Pad_Open_Count(void) ETS_DBOX_NOEXCEPT;
/* Path of the last file opened in the edit pad ("" before any). */
PRG_API const char *Ets_Edit_Pad_Last_Path_Get(void) ETS_DBOX_NOEXCEPT;

/* Whether a script drives the host (1) and whether a recorded GUI script is played (nonzero);
 * both 0 unless set by the app or tests. */
PRG_API int32_t Ets_Gui_Is_Scripting_Mode(void) ETS_DBOX_NOEXCEPT;
PRG_API int32_t Mmi_Gui_Is_Raw_Scripting_Play_Mode(void) ETS_DBOX_NOEXCEPT;
PRG_API void Ets_Gui_Scripting_Mode_Set(int32_t on) ETS_DBOX_NOEXCEPT;
PRG_API void Mmi_Gui_Raw_Scripting_Play_Mode_Set(int32_t on) ETS_DBOX_NOEXCEPT;

/* Closes every dialog and forgets scripts, chooser answers, records and scripting modes (tests).
 * Definitions and procedures stay. */
PRG_API void Ets_Dbox_Runtime_Reset(void) ETS_DBOX_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
