/* The router browser dialogs: the start entry after an import, the opener, the control set-up,
 * the mode change that swaps the two browser dialogs and keeps the selection, the left-tree
 * click that offers connection candidates, Find, the data-rate menu and dialog, Save as, Apply,
 * OK, Cancel and the closing of the browser, the model-assistant application to switches, and
 * the two-button message dialog. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "attrs/attrs_row.h"
#include "browser/rtr_browser_dbox.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "dci_ma.h"
#include "edm_device.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_cdp.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_assist_model.h"
#include "vos.h"

namespace {

// Both browser dialogs name their trees alike, so a handler can look up a control without knowing
// which of the two dialogs it runs in.
const char *const kLeftTree = "tv_left_router_list";
const char *const kRightTree = "tv_right_router_list";
// The order of these texts is the mode number: the index chosen in "menu_mode" goes straight to
// rtr_browser_dbox_mode_set, so 0 is unnumbered, 1 is data rates and 2 is all devices. A
// reordering here must be matched there.
const char *const kModes[] = {"Routers with unnumbered interfaces", "Devices with unspecified interface data rates",
                              "All devices"};
const char *const kImpactUnnumbered = "These interfaces are disconnected";
const char *const kImpactDataRate = "The default data rate will be assigned";

// Gives NULL once browser_close has taken the state away from a dialog, so a message that arrives
// during closing finds nothing to act on. Handlers have to test the result.
RtrT_Browser_Dbox_State *state_of(EtsT_Dbox *dbox) noexcept {
    return static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(dbox));
}

// Works for a record of unknown type because each one opens with its kind. A NULL record is of no
// kind, which lets callers pass the state of a placeholder row unchecked.
bool is_kind(const void *record, RtrT_Browser_Elem_Type kind) noexcept {
    return record && *static_cast<const RtrT_Browser_Elem_Type *>(record) == kind;
}

// These four roots live as long as the dialog state and move in and out of the trees. A root that
// is not among them was made for one tree and goes when that tree gets another.
bool is_state_root(const RtrT_Browser_Dbox_State *s, const EtsT_Tree_Element *root) noexcept {
    return root == s->all_devices_root || root == s->unnumbered_root || root == s->data_rate_root || root == s->connect_root;
}

// Makes a new element on each call, because a root can hang in one tree only and tree_root_replace
// destroys it when it is replaced.
EtsT_Tree_Element *empty_root() noexcept { return Ets_Tree_Element_Create("browser", nullptr, nullptr, nullptr, nullptr, 0); }

/* Gives a tree control a new root; the old one is destroyed unless the state owns it. */
void tree_root_replace(RtrT_Browser_Dbox_State *s, EtsT_Ctl *tree, EtsT_Tree_Element *root) noexcept {
    // The function takes over the root it is given. With no control to hang it in, a root the
    // state does not own would be lost, so it is destroyed here.
    if (!tree) {
        if (!is_state_root(s, root)) Ets_Tree_Element_Destroy(root);
        return;
    }
    EtsT_Tree_Element *old = Ets_Ctl_Tree_Root_Element_Get(tree);
    // Setting the same root again must stop here; otherwise a root that the state does not own
    // would be destroyed and then hung back in the tree.
    if (old == root) return;
    // The control lets go of the old root before that root is destroyed, so it does not refer to a
    // freed element in between.
    Ets_Ctl_Tree_Root_Element_Set(tree, nullptr);
    if (old && !is_state_root(s, old)) Ets_Tree_Element_Destroy(old);
    Ets_Ctl_Tree_Root_Element_Set(tree, root);
}

/* Clears the selected bit of every element of a tree. */
void selection_clear(EtsT_Tree_Element *e) noexcept {
    if (!e) return;
    // Only the selected bit goes; the other bits stay, so rows the user has expanded remain
    // expanded.
    Ets_Tree_Element_Status_Set(e, Ets_Tree_Element_Status_Get(e) & ~ETSC_TREE_STATUS_SELECTED);
    for (int32_t i = 0, n = Ets_Tree_Element_Child_Count(e); i < n; ++i) selection_clear(Ets_Tree_Element_Child_Nth(e, i));
}

void status_add(EtsT_Tree_Element *e, int32_t bits) noexcept {
    // Accepts NULL because callers pass the result of a child lookup or an interface's row pointer
    // directly.
    if (e) Ets_Tree_Element_Status_Set(e, Ets_Tree_Element_Status_Get(e) | bits);
}

/* The model-assistant state applied to the model: routers, then switches; the summary notes it. */
void ma_apply(RtrT_Browser_Dbox_State *s) noexcept {
    // The apply steps get a copy, so what they do to the links does not reach the state that the
    // dialog goes on editing, saving and applying again.
    RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Duplicate(s->ma_file_state);
    if (!copy) return;
    rtr_network_build_assist_apply_for_routers(s->done_data, copy, 1);
    /* The frame-relay and ATM ports the applied links reach take the type their links give. */
    rtr_network_assist_port_types_carry(s->done_data, copy);
    rtr_browser_assist_apply_for_switches(s->done_data, copy);
    Rtr_Ma_File_State_Destroy(copy);
    if (RtrT_Summary *summary = Rtr_Summary_Access()) summary->ia_applied = 1;
}

/* The data-rate menu of a browser dialog from the state's entries, with `index` selected. */
void data_rate_menu_set(EtsT_Dbox *dbox, const RtrT_Browser_Dbox_State *s, int32_t index) noexcept {
    // Both dialogs show the same list of rates. After a change to that list this has to be called
    // for each of them, or their menus differ.
    EtsT_Ctl *menu = Ets_Dbox_Ctl_Get(dbox, "menu_data_rate");
    if (!menu) return;
    Ets_Ctl_Entries_Set(menu, s->data_rate_entries);
    Ets_Ctl_Selected_Item_Set(menu, index);
}

/* A menu handler acts on a selection: the host's menu message, or a control change. */
bool menu_selection(int32_t message, int32_t submessage) noexcept {
    // The submessage counts only for the menu message; a control change is taken whatever its
    // submessage is.
    return (message == ETSC_DBOX_MSG_MENU && submessage == 2) || message == ETSC_DBOX_MSG_CONTROL;
}

} // namespace

/* ---- start entry and opener ---------------------------------------------------------------------------- */

int32_t Rtr_Browser_Start_Post_Import_Helper(void *state_ptr, void (*callback)(void *)) noexcept {
    FIN("Rtr_Browser_Start_Post_Import_Helper (state_ptr, callback)");
    auto *run = static_cast<RtrT_State *>(state_ptr);
    RtrT_Ma_File_State *ma = nullptr;
    if (run && prg_list_size(run->assist_file_lptr) > 0) {
        PrgT_List *errors = prg_list_create();
        ma = Rtr_Ma_File_State_Multiple_Read(run->assist_file_lptr, nullptr, errors);
        prg_list_destroy(errors, 1);
    } else {
        ma = Rtr_Ma_File_State_Create();
    }
    RtrT_Browser *browser = Rtr_Browser_Create_And_Populate(state_ptr, ma);
    rtr_browser_intfs_advy_set(browser, nullptr);
    rtr_CDP_neighbors_inferred_links_destroy();
    Rtr_Ma_File_State_Destroy(ma);
    Rtr_Browser_Destroy(browser);
    // The callback runs last, when the browser and the model-assistant state are already gone. It
    // gets the run's state and nothing made here.
    if (callback) callback(state_ptr);
    return 0;
}

// Loads both browser dialogs on one shared state, one shown and one hidden, and returns the shown
// one. If either dialog cannot be loaded, the state is destroyed and NULL comes back without
// done_callback being called. A mode outside 0 to 2 is taken as 0.
EtsT_Dbox *rtr_browser_dbox_open(RtrT_Browser *browser, RtrtopoT_Topology *topo, RtrT_Ma_File_State *ma, int32_t mode,
                                 RtrT_Browser_Done_Proc done_callback, void *done_data) noexcept {
    FIN("rtr_browser_dbox_open (browser, topo, ma_file_state_ptr, mode, done_callback, done_data)");
    if (mode < 0 || mode > 2) mode = 0;
    RtrT_Browser_Dbox_State *s = rtr_browser_dbox_state_create_and_populate(browser, topo, ma);
    if (!s) return nullptr;
    s->done_callback = done_callback;
    s->done_data = done_data;
    // The mode is stored before any set-up runs. The later call of rtr_browser_dbox_mode_set then
    // finds old and new mode equal and fills the shown dialog instead of swapping the two.
    s->mode = mode;
    /* The hidden dialog first, so that its set-up knows it is the other one. */
    const char *shown_name = mode == 0 ? RTRC_BROWSER_DBOX_UNNUMBERED : RTRC_BROWSER_DBOX_DEVICES;
    const char *hidden_name = mode == 0 ? RTRC_BROWSER_DBOX_DEVICES : RTRC_BROWSER_DBOX_UNNUMBERED;
    // Loaded without a state, so a set-up started by its open message would return at once. The
    // set-up is called by hand below, after other_dbox marks this dialog as the hidden one.
    EtsT_Dbox *hidden = Ets_Dbox_Load(nullptr, hidden_name, nullptr);
    if (hidden) {
        Ets_Dbox_Hide(hidden);
        s->other_dbox = hidden;
        Ets_Dbox_State_Set(hidden, s);
        rtr_browser_dbox_ctl_setup(hidden);
    }
    // This dialog gets the state while it loads; its set-up is left to the open message in
    // rtr_browser_dbox_proc.
    EtsT_Dbox *shown = Ets_Dbox_Load(nullptr, shown_name, s);
    if (!shown || !hidden) {
        // The states are taken away before the close messages go out. browser_close then finds
        // none and returns, so the state is destroyed just once, below, and the done callback is
        // not called.
        if (hidden) Ets_Dbox_State_Set(hidden, nullptr);
        if (shown) Ets_Dbox_State_Set(shown, nullptr);
        Ets_Send(hidden, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
        Ets_Send(shown, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
        rtr_browser_dbox_state_destroy(s);
        return nullptr;
    }
    // The data-rate dialog's own state is the browser dialog now shown. The mode change keeps it
    // current; the data-rate OK button and browser_close rely on it.
    Ets_Dbox_State_Set(s->data_rate_dbox, shown);
    rtr_browser_dbox_mode_set(shown, mode);
    return shown;
}

/* ---- set-up and modes ------------------------------------------------------------------------------------- */

void rtr_browser_dbox_ctl_setup(EtsT_Dbox *dbox) noexcept {
    FIN("rtr_browser_dbox_ctl_setup (dbox_ptr)");
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    if (!s) return;
    // The list is on the stack and its texts are constants, so it is emptied after use and nothing
    // in it may be freed.
    PrgT_List modes;
    prg_list_init(&modes);
    for (const char *m : kModes) prg_list_insert(&modes, const_cast<char *>(m), PRGC_LISTPOS_TAIL);
    Ets_Ctl_Entries_Set(Ets_Dbox_Ctl_Get(dbox, "menu_mode"), &modes);
    prg_list_clear(&modes, nullptr);
    data_rate_menu_set(dbox, s, 0);
    // The hidden dialog needs no more for now: its mode entry, label and trees are filled by
    // rtr_browser_dbox_mode_set when it is swapped in.
    if (dbox == s->other_dbox) return;
    Ets_Ctl_Selected_Item_Set(Ets_Dbox_Ctl_Get(dbox, "menu_mode"), s->mode);
    Ets_Ctl_Label_Set(Ets_Dbox_Ctl_Get(dbox, "lbl_impact"), s->mode == 0 ? kImpactUnnumbered : kImpactDataRate);
    if (EtsT_Ctl *right = Ets_Dbox_Ctl_Get(dbox, kRightTree)) tree_root_replace(s, right, empty_root());
}

// Three modes share two dialogs: mode 0 has its own, modes 1 and 2 use the other. The method picks
// the dialog and the root for the new mode, swaps the dialogs if needed, hangs the root in the
// left tree and selects the counterpart of the router or interface that was selected before.
// Calling it with the current mode just refills the dialog.
void rtr_browser_dbox_mode_set(EtsT_Dbox *dbox, int32_t mode) noexcept {
    FIN("rtr_browser_dbox_mode_set (dbox_ptr, mode)");
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    if (!s || mode < 0 || mode > 2) return;
    const int32_t old = s->mode;
    s->mode = mode;
    // Going from 1 to 2 stays in the same dialog, while going from 0 to 2 or from 2 to 0 needs the
    // other one. Without another dialog the change is made in place.
    const bool same_dialog = mode == 0 ? old == 0 : (old == 1 || old == 2);
    EtsT_Dbox *target = same_dialog || !s->other_dbox ? dbox : s->other_dbox;
    EtsT_Tree_Element *root = mode == 0 ? s->unnumbered_root : mode == 1 ? s->data_rate_root : s->all_devices_root;
    const char *label = mode == 0 ? kImpactUnnumbered : mode == 1 ? kImpactDataRate : "";
    const char *placeholder = mode == 0   ? "<No routers with unnumbered and disconnected interfaces>"
                              : mode == 1 ? "<No routers with unspecified interface data rates>"
                                          : "<No routers>";
    Ets_Ctl_Label_Set(Ets_Dbox_Ctl_Get(target, "lbl_impact"), label);
    PrgT_List selected;
    prg_list_init(&selected);
    // The selection is read before anything is hidden or replaced. What is kept is the record
    // behind the first selected row, not the row itself, because a row under a placeholder root is
    // destroyed with that root further down.
    rtr_browser_tree_selection_get(Ets_Dbox_Ctl_Get(dbox, kLeftTree), &selected);
    auto *noted_elem = rtr_list_at<EtsT_Tree_Element>(&selected, 0);
    void *noted = noted_elem ? Ets_Tree_Element_State_Get(noted_elem) : nullptr;
    prg_list_clear(&selected, nullptr);
    if (target != dbox) {
        Ets_Ctl_Selected_Item_Set(Ets_Dbox_Ctl_Get(target, "menu_mode"), mode);
        // The chosen rate moves along with the mode, so that the user sees the same data-rate
        // entry after the swap.
        Ets_Ctl_Selected_Item_Set(Ets_Dbox_Ctl_Get(target, "menu_data_rate"),
                                  Ets_Ctl_Selected_Item_Get(Ets_Dbox_Ctl_Get(dbox, "menu_data_rate")));
        /* The target takes this dialog's place with its own width. */
        int32_t left = 0, top = 0, right = 0, bottom = 0, t_left = 0, t_top = 0, t_right = 0, t_bottom = 0;
        Ets_Dbox_Bounds_Get(dbox, &left, &top, &right, &bottom);
        Ets_Dbox_Bounds_Get(target, &t_left, &t_top, &t_right, &t_bottom);
        Ets_Dbox_Hide(dbox);
        // From here the data-rate dialog must point to the dialog being shown and other_dbox to
        // the one being hidden. The next swap and the closing find both dialogs through these two
        // pointers, so they have to change together.
        Ets_Dbox_State_Set(s->data_rate_dbox, target);
        s->other_dbox = dbox;
        Ets_Dbox_Show(target);
        // Left, top and bottom come from the old dialog, the width from the target. With the old
        // left edge at 100 and a target reaching from 20 to 620, the new right edge is 100 + 620 -
        // 20 = 700.
        Ets_Dbox_Bounds_Set(target, left, top, left + t_right - t_left, bottom);
    }
    EtsT_Ctl *left = Ets_Dbox_Ctl_Get(target, kLeftTree);
    EtsT_Tree_Element *shown = root;
    // The placeholder text hangs under a root of its own. Added to the state's root, it would stay
    // there and be counted as a device the next time this mode is shown.
    if (Ets_Tree_Element_Child_Count(root) == 0) {
        shown = empty_root();
        Ets_Tree_Element_Child_Add(shown, Ets_Tree_Element_Create(placeholder, nullptr, nullptr, nullptr, nullptr, 0), -2);
    }
    tree_root_replace(s, left, shown);
    // The state's roots outlive a mode change and keep their bits, so a selection left from an
    // earlier visit to this mode is cleared before the new one is set.
    selection_clear(shown);
    auto *browser = static_cast<RtrT_Browser *>(Ets_Tree_Element_State_Get(shown));
    // Each mode shows its own browser copy, so the noted record has to be looked up again in the
    // new one. Only routers and router interfaces are carried over; for other records nothing is
    // selected.
    if (is_kind(browser, RTRC_BROWSER_ELEM_BROWSER) && noted) {
        if (is_kind(noted, RTRC_BROWSER_ELEM_ROUTER)) {
            int32_t pos = -1;
            // The position in the sorted device list is used as the child index below, so the rows
            // under the root must stand in the same order as the devices.
            if (rtr_browser_device_find(browser, static_cast<RtrT_Browser_Device *>(noted), &pos)) {
                status_add(Ets_Tree_Element_Child_Nth(shown, pos), ETSC_TREE_STATUS_SELECTED);
                Ets_Ctl_Tree_Element_Show(left, Ets_Tree_Element_Child_Nth(shown, pos));
            }
        } else if (is_kind(noted, RTRC_BROWSER_ELEM_INTF)) {
            auto *intf = static_cast<RtrT_Browser_Intf *>(noted);
            int32_t pos = -1;
            // A switch port has no group, so no router is found for it and it is not carried over.
            RtrT_Browser_Device *router =
                intf->intf_grp_ptr ? rtr_browser_device_find(browser, intf->intf_grp_ptr->router_ptr, &pos) : nullptr;
            RtrT_Browser_Intf *there = router ? rtr_browser_router_intf_find(browser, intf) : nullptr;
            // A filtered copy can hold the router without this interface; then neither the
            // expanded nor the selected bit is set.
            if (there) {
                // The router's row is expanded so that the interface row beneath it can be seen.
                status_add(Ets_Tree_Element_Child_Nth(shown, pos), ETSC_TREE_STATUS_EXPANDED);
                status_add(there->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
                Ets_Ctl_Tree_Element_Show(left, there->tree_elem_ptr);
            }
        }
    }
    // Candidates on the right belong to the interface clicked before, so the tree starts empty
    // again. The state's candidate root is only taken out of the tree, not destroyed.
    if (EtsT_Ctl *right = Ets_Dbox_Ctl_Get(target, kRightTree)) tree_root_replace(s, right, empty_root());
}

/* ---- closing ------------------------------------------------------------------------------------------------ */

namespace {

/* The closing sequence; `close_self` 0 when the dialog is closing already (the host closed it). */
void browser_close(EtsT_Dbox *dbox, bool close_self) noexcept {
    // Closing sends close messages that can lead back here through rtr_browser_dbox_proc. The
    // state is already detached by then, so the second entry ends at this test and the state is
    // destroyed once.
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    if (!s) {
        if (close_self) Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
        return;
    }
    // Copied out now, because the state that holds them is freed before the callback is called.
    RtrT_Browser_Done_Proc callback = s->done_callback;
    void *done_data = s->done_data;
    /* The two browser dialogs: this one and the other; which one is shown the data-rate dialog
     * knows (its state), for this may be the hidden one that the host is closing. */
    EtsT_Dbox *shown = s->data_rate_dbox ? static_cast<EtsT_Dbox *>(Ets_Dbox_State_Get(s->data_rate_dbox)) : nullptr;
    // When this is the shown dialog, other_dbox is its partner. When this is the hidden one,
    // other_dbox is this dialog itself, and the partner is the one the data-rate dialog points to.
    EtsT_Dbox *other = s->other_dbox != dbox ? s->other_dbox : shown != dbox ? shown : nullptr;
    /* The roots the dialogs made themselves (empty and placeholder roots) go with the dialogs;
     * no dialog keeps a state that is about to be freed. */
    for (EtsT_Dbox *d : {dbox, other}) {
        if (!d) continue;
        // This must come before the state is destroyed: tree_root_replace compares each root with
        // the state's own four to decide what to destroy, and no tree may still hold one of those
        // when the state goes.
        for (const char *tree : {kLeftTree, kRightTree}) tree_root_replace(s, Ets_Dbox_Ctl_Get(d, tree), nullptr);
        Ets_Dbox_State_Set(d, nullptr);
    }
    // Its OK button finds the browser dialog through this pointer and adds no rate when there is
    // none.
    if (s->data_rate_dbox) Ets_Dbox_State_Set(s->data_rate_dbox, nullptr);
    rtr_browser_dbox_state_destroy(s);
    if (other) Ets_Send(other, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
    if (close_self) Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
    // Called last, when the state is gone and the close messages have been sent, so the callback
    // cannot count on the browser dialogs or their state.
    if (callback) callback(done_data);
}

} // namespace

void rtr_browser_dbox_destroy(EtsT_Dbox *dbox) noexcept {
    // Shared by OK and Cancel. The done callback is called either way and is not told which button
    // it was.
    FIN("rtr_browser_dbox_destroy (dbox_ptr)");
    browser_close(dbox, true);
}

/* ---- saving and applying ------------------------------------------------------------------------------------------ */

void rtr_browser_dbox_ma_hname_add(RtrT_Ma_File_State *ma) noexcept {
    // Puts the prefix before both host names of each link, in place. A missing name becomes the
    // prefix alone. The names are not checked for an existing prefix, so a second call on the same
    // state would add it twice; it is meant for a copy about to be written.
    static const char *const kPrefix = "top.Imported Network";
    PrgT_Mem_Pool *category = prg_cmo_define("(RTR) RtrT_Ma_File_State string");
    for (int32_t i = 0, n = Rtr_Ma_File_State_Link_Count_Get(ma); i < n; ++i) {
        DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Nth_Get(ma, i);
        for (int end = 0; end < 2; ++end) {
            const char *old = end == 0 ? Dci_Ma_Link_Src_Hostname_Get(link) : Dci_Ma_Link_Dst_Hostname_Get(link);
            // The prefix has 20 characters, so a host name of 2 gives a length of 22 and a block
            // of 23 bytes with the terminator.
            const size_t length = std::strlen(kPrefix) + (old ? std::strlen(old) : 0);
            auto *text = static_cast<char *>(prg_cmo_alloc(category, length + 1));
            // If there is no memory, this end keeps its old name and the remaining ends are still
            // handled.
            if (!text) continue;
            std::memset(text, 0, length + 1);
            std::snprintf(text, length + 1, "%s%s", kPrefix, old ? old : "");
            if (end == 0) Dci_Ma_Link_Src_Hostname_Set(link, text);
            else Dci_Ma_Link_Dst_Hostname_Set(link, text);
            prg_mem_free(text);
        }
    }
}

void rtr_browser_dbox_state_intf_scheme_save_as(RtrT_Browser_Dbox_State *s) noexcept {
    FIN("rtr_browser_dbox_state_intf_scheme_save_as (rtr_browser_dbox_state_ptr)");
    if (!s) return;
    char name[256];
    // The buffer goes to the blocking dialog as its state: the last name used is offered there, OK
    // overwrites it and Cancel empties it. An empty name after the call therefore means that
    // nothing is to be saved.
    std::snprintf(name, sizeof name, "%s", s->ma_file_name);
    if (Ets_Dbox_Load_Blocking(nullptr, RTRC_BROWSER_DBOX_SAVE_AS, name) == 0 || name[0] == '\0') return;
    RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Duplicate(s->ma_file_state);
    if (!copy) return;
    // The prefixed names go only into the written copy; the state's own links keep the names that
    // the apply step looks up.
    rtr_browser_dbox_ma_hname_add(copy);
    // The summary lists the file only once it is written; a failed write is said, and the name
    // is not kept for OK to write under.
    if (Rtr_Ma_File_State_Write(copy, name) == 1) {
        std::snprintf(s->ma_file_name, sizeof s->ma_file_name, "%s", name);
        if (RtrT_Summary *summary = Rtr_Summary_Access()) {
            rtr_text_list_append(&summary->ia_ma_files, name);
        }
    } else {
        Ets_Msg_Warning(nullptr, RTRC_BROWSER_MSG_NOT_SAVED, name, nullptr);
    }
    Rtr_Ma_File_State_Destroy(copy);
}

namespace {

/* The model's form of the switch apply, once the network is built: the destination is a node of
 * the model, and a switch port's rate becomes its "Port Speed". Router ends are the routers'
 * apply's. */
void assist_apply_for_switch_nodes(RtrT_Ma_File_State *copy) noexcept {
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    for (int32_t i = 0, n = Rtr_Ma_File_State_Link_Count_Get(copy); i < n; ++i) {
        const DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Nth_Get(copy, i);
        const char *dst_host = Dci_Ma_Link_Dst_Hostname_Get(link);
        const char *dst_port = Dci_Ma_Link_Dst_Port_Get(link);
        // Both texts are needed to find a port, so a link that lacks either one is passed over.
        if (!dst_host || !dst_port) continue;
        EtsT_Obj_Handle node;
        Ets_Topo_Node_Find(&node, model, dst_host);
        int32_t rows = 0;
        // A node with IP routing parameters counts as a router and is left alone, as is one whose
        // port table cannot be read.
        if (Ets_Obj_Invalid(node) || Ets_Obj_Attr_Exists(node, "IP Routing Parameters") == 1 ||
            Ets_Obj_Attr_Get(node, "Switch Port Information.count", &rows) != 1)
            continue;
        for (int32_t r = 0; r < rows; ++r) {
            char path[96], name[ETSC_ATTR_TEXT_MAX + 1] = "";
            // Rows count from 0, so the first port is read from "Switch Port Information [0].Port
            // Name". The name has to match the link's port exactly, including case.
            std::snprintf(path, sizeof path, "Switch Port Information [%d].Port Name", r);
            if (Ets_Obj_Attr_Get(node, path, name) != 1 || std::strcmp(name, dst_port) != 0) continue;
            std::snprintf(path, sizeof path, "Switch Port Information [%d].Port Speed", r);
            rtr_row(node).real_always(path, Dci_Ma_Link_Data_Rate_Get(link));
            // Only the first row with the name is changed for a link.
            break;
        }
    }
}

} // namespace

// Gives the destination end of each link the link's data rate. During an import the devices are
// found by host name in the run's hash table; when the run has no table, the nodes of the built
// model are changed instead. The state passed in is only copied.
void rtr_browser_assist_apply_for_switches(void *state_ptr, RtrT_Ma_File_State *ma) noexcept {
    FIN("rtr_browser_assist_apply_for_switches (state_ptr, new_ma_file_state_ptr)");
    auto *run = static_cast<RtrT_Browser_Import_Run *>(state_ptr);
    if (!run || !ma) return;
    if (!run->devices_hptr) {
        if (RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Duplicate(ma)) {
            assist_apply_for_switch_nodes(copy);
            Rtr_Ma_File_State_Destroy(copy);
        }
        return;
    }
    RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Duplicate(ma);
    if (!copy) return;
    for (int32_t i = 0, n = Rtr_Ma_File_State_Link_Count_Get(copy); i < n; ++i) {
        const DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Nth_Get(copy, i);
        const char *src_host = Dci_Ma_Link_Src_Hostname_Get(link);
        const char *dst_host = Dci_Ma_Link_Dst_Hostname_Get(link);
        auto *src = src_host ? static_cast<RtrT_Device *>(prg_string_hash_table_item_get(run->devices_hptr, src_host)) : nullptr;
        auto *dst = dst_host ? static_cast<RtrT_Device *>(prg_string_hash_table_item_get(run->devices_hptr, dst_host)) : nullptr;
        // Both kinds of routing device count as a routing source. A source that is not in the
        // table does not, so its link is still applied to a router destination below.
        const bool src_routes = src && (src->device_type == RTRC_DEVICE_ROUTER || src->device_type == RTRC_DEVICE_ROUTER_SWITCH);
        if (!dst || !Dci_Ma_Link_Dst_Port_Get(link)) continue;
        RtrT_Interface *intf = nullptr;
        EdmPort *port = nullptr;
        Rtr_Device_Port_By_Name_Access(dst, Dci_Ma_Link_Dst_Port_Get(link), &intf, &port);
        // The destination port is either an interface or a switch port; with neither, the link has
        // nothing to set.
        if (!intf && !port) continue;
        // Router-to-router links belong to the routers' apply. A link from a router to a switch is
        // set here, and so is one from a switch to a router; a destination that both routes and
        // switches is set whatever the source is.
        if (dst->device_type == RTRC_DEVICE_ROUTER && src_routes) continue;
        const double rate = Dci_Ma_Link_Data_Rate_Get(link);
        if (port) port->set_port_speed(rate);
        else Rtr_Interface_Data_Rate_Set(intf, rate);
    }
    Rtr_Ma_File_State_Destroy(copy);
}

/* ---- exported procedures ----------------------------------------------------------------------------------------- */

void rtr_browser_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t, const char *, void *) noexcept {
    if (message == ETSC_DBOX_MSG_OPEN) rtr_browser_dbox_ctl_setup(dbox);
    /* Closed by the host rather than by OK or Cancel: the browser still closes completely, so
     * that its state is not left behind. */
    if (message == ETSC_DBOX_MSG_CLOSE) browser_close(dbox, false);
}

void rtr_browser_dbox_menu_mode(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *, void *) noexcept {
    if (!menu_selection(message, submessage)) return;
    // A negative index is taken as no choice and leaves the mode as it is.
    const int32_t index = Ets_Ctl_Selected_Item_Get(Ets_Dbox_Ctl_Get(dbox, "menu_mode"));
    if (index >= 0) rtr_browser_dbox_mode_set(dbox, index);
}

void rtr_browser_dbox_menu_data_rate(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *, void *) noexcept {
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    if (!s || !menu_selection(message, submessage)) return;
    // The last entry is not a rate but opens the data-rate dialog. With five entries that is index
    // 4; the rates at 0 to 3 do nothing here.
    if (Ets_Ctl_Selected_Item_Get(Ets_Dbox_Ctl_Get(dbox, "menu_data_rate")) >= prg_list_size(s->data_rate_entries) - 1)
        Ets_Dbox_Show(s->data_rate_dbox);
}

void rtr_browser_dbox_tv_left_left_click(EtsT_Dbox *dbox, const char *, EtsT_Tree_Element *element) noexcept {
    FIN("rtr_browser_dbox_tv_left_left_click (dbox_ptr, control, element)");
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    if (!s) return;
    EtsT_Ctl *right = Ets_Dbox_Ctl_Get(dbox, kRightTree);
    // Emptied first, so that a click on a row without candidates leaves the right tree empty. It
    // also takes the candidate root out of the control before its children are changed below.
    tree_root_replace(s, right, empty_root());
    PrgT_List selected;
    prg_list_init(&selected);
    rtr_browser_tree_selection_get(Ets_Dbox_Ctl_Get(dbox, kLeftTree), &selected);
    auto *elem = rtr_list_at<EtsT_Tree_Element>(&selected, 0);
    prg_list_clear(&selected, nullptr);
    // The tree's selection comes before the clicked element, which is used only when nothing is
    // selected.
    if (!elem) elem = element;
    auto *intf = elem ? static_cast<RtrT_Browser_Intf *>(Ets_Tree_Element_State_Get(elem)) : nullptr;
    // Candidates are offered only for a router interface without a connection. Switch ports have
    // no group and end here, as do router and group rows.
    if (!is_kind(intf, RTRC_BROWSER_ELEM_INTF) || prg_list_size(intf->conn_lptr) != 0 || !intf->intf_grp_ptr) return;
    // The router taken out for the previous click goes back first, so at most one router is
    // missing from the candidates at a time.
    rtr_browser_dbox_held_put_back(s);
    const char *own = intf->intf_grp_ptr->router_ptr ? intf->intf_grp_ptr->router_ptr->hostname : "";
    for (int32_t i = 0, n = Ets_Tree_Element_Child_Count(s->connect_root); i < n; ++i) {
        EtsT_Tree_Element *child = Ets_Tree_Element_Child_Nth(s->connect_root, i);
        auto *device = static_cast<RtrT_Browser_Device *>(Ets_Tree_Element_State_Get(child));
        if (device && std::strcmp(device->hostname, own) == 0) {
            // The interface's own router is taken out so that it is not offered as its own far
            // end. The removed element and its device are noted in the state, which is how the
            // next click can put them back. The loop ends here because the child count in `n` no
            // longer holds after the removal.
            s->held_element = Ets_Tree_Element_Child_Remove(s->connect_root, i);
            s->held_device = device;
            break;
        }
    }
    tree_root_replace(s, right, s->connect_root);
}

void rtr_browser_dbox_btn_find(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    PrgT_List selected;
    prg_list_init(&selected);
    rtr_browser_tree_selection_get(Ets_Dbox_Ctl_Get(dbox, kLeftTree), &selected);
    // Each router selected, or owning a selected interface, is selected in the editor too (next to
    // what is selected there already); switches and other elements are passed over. The editor
    // then shows the first.
    const RtrT_Browser_Device *first = nullptr;
    for (EtsT_Tree_Element *selected_elem : rtr_list_of<EtsT_Tree_Element>(&selected)) {
        void *record = Ets_Tree_Element_State_Get(selected_elem);
        const RtrT_Browser_Device *router = nullptr;
        if (is_kind(record, RTRC_BROWSER_ELEM_ROUTER)) router = static_cast<RtrT_Browser_Device *>(record);
        else if (is_kind(record, RTRC_BROWSER_ELEM_INTF) && static_cast<RtrT_Browser_Intf *>(record)->intf_grp_ptr)
            router = static_cast<RtrT_Browser_Intf *>(record)->intf_grp_ptr->router_ptr;
        if (!router) continue;
        Ets_Obj_Selected_Status_Set(router->obj_h, 1);
        if (!first) first = router;
    }
    prg_list_clear(&selected, nullptr);
    if (first) Ets_Obj_Zoom_To(first->obj_h);
}

void rtr_browser_dbox_btn_save_as(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    rtr_browser_dbox_state_intf_scheme_save_as(state_of(dbox));
}

void rtr_browser_dbox_btn_apply(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    // Apply works whether or not there are edits and leaves the dialog open, so it can be used
    // repeatedly.
    if (RtrT_Browser_Dbox_State *s = state_of(dbox)) ma_apply(s);
}

void rtr_browser_dbox_btn_ok(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Browser_Dbox_State *s = state_of(dbox);
    // Without edits, OK neither writes nor applies anything and just closes.
    if (s && s->changed == 1) {
        // The edits are applied whether or not they can be written; a file that is not written
        // is said.
        if (!s->ma_file_name[0]) Ets_Msg_Warning(dbox, RTRC_BROWSER_MSG_NOT_SAVED, RTRC_BROWSER_MSG_NO_NAME, nullptr);
        else if (Rtr_Ma_File_State_Write(s->ma_file_state, s->ma_file_name) != 1)
            Ets_Msg_Warning(dbox, RTRC_BROWSER_MSG_NOT_SAVED, s->ma_file_name, nullptr);
        ma_apply(s);
    }
    // Last, because closing frees the state used above.
    rtr_browser_dbox_destroy(dbox);
}

void rtr_browser_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    // Edits not yet applied are dropped with the state; what the Apply button has already put into
    // the model stays there.
    rtr_browser_dbox_destroy(dbox);
}

void rtr_browser_data_rate_dbox_proc(EtsT_Dbox *, int32_t, int32_t, const char *, void *) noexcept {}

void rtr_browser_data_rate_dbox_btn_ok(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    EtsT_Ctl *edit = Ets_Dbox_Ctl_Get(dbox, "edit_data_rate");
    char text[256] = "";
    Ets_Ctl_Value_Str_Get(edit, text, 255);
    // Text that does not start with a number gives 0 and adds no entry. "1e6" gives 1000000, and
    // in "56000 bps" the reading stops after 56000.
    const double value = std::strtod(text, nullptr);
    auto *browser_dbox = static_cast<EtsT_Dbox *>(Ets_Dbox_State_Get(dbox));
    RtrT_Browser_Dbox_State *s = browser_dbox ? state_of(browser_dbox) : nullptr;
    if (value > 0.0 && s) {
        char rate[64];
        rtr_data_rate_symbol_from_value(value, rate);
        // The new rate goes in before the last entry, which must stay last because the menu
        // handler opens this dialog for it. With five entries the rate lands at index 4, the
        // opening entry moves to 5, and the menu then selects 4.
        const int32_t at = prg_list_size(s->data_rate_entries) - 1;
        prg_list_insert(s->data_rate_entries, prg_string_copy(rate), at);
        data_rate_menu_set(browser_dbox, s, at);
        // The two menus show one shared list, so the hidden dialog's menu is refilled as well.
        if (s->other_dbox) data_rate_menu_set(s->other_dbox, s, at);
    }
    // The dialog is only hidden and serves again for the next rate, so its field is cleared for
    // that.
    Ets_Dbox_Hide(dbox);
    Ets_Ctl_Value_Str_Set(edit, "");
}

void rtr_browser_data_rate_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Hide(dbox);
    Ets_Ctl_Value_Str_Set(Ets_Dbox_Ctl_Get(dbox, "edit_data_rate"), "");
}

void rtr_browser_save_as_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t, const char *, void *) noexcept {
    if (message != ETSC_DBOX_MSG_OPEN) return;
    // The dialog's state is the caller's name buffer, which holds the name to offer.
    if (auto *name = static_cast<const char *>(Ets_Dbox_State_Get(dbox)))
        Ets_Ctl_Value_Str_Set(Ets_Dbox_Ctl_Get(dbox, "edit_filename"), name);
}

void rtr_browser_save_as_dbox_btn_ok(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    auto *name = static_cast<char *>(Ets_Dbox_State_Get(dbox));
    // The limit of 255 characters leaves room for the terminator in the 256-byte buffer of
    // rtr_browser_dbox_state_intf_scheme_save_as. Another caller has to pass a buffer at least as
    // large.
    if (name) Ets_Ctl_Value_Str_Get(Ets_Dbox_Ctl_Get(dbox, "edit_filename"), name, 255);
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

void rtr_browser_save_as_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    // The emptied name is how the caller learns of the cancel.
    if (auto *name = static_cast<char *>(Ets_Dbox_State_Get(dbox))) name[0] = '\0';
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

void rtr_browser_message_dbox_proc(EtsT_Dbox *, int32_t, int32_t, const char *, void *) noexcept {}

void rtr_browser_message_dbox_btn_open(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    // The state is the caller's answer variable, set to 1 here and to 0 by Cancel. It is written
    // before the close message, since the caller may go on as soon as the dialog is closed.
    if (auto *answer = static_cast<int32_t *>(Ets_Dbox_State_Get(dbox))) *answer = 1;
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

void rtr_browser_message_dbox_btn_cancel(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    if (auto *answer = static_cast<int32_t *>(Ets_Dbox_State_Get(dbox))) *answer = 0;
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}
