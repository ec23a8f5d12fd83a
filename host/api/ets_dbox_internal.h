/* Records shared by the dialog runtime's source files (ets_dbox.cpp, ets_tree.cpp); not part of
 * the host's programming interface. */
#pragma once

#include <string>
#include <vector>

#include "ets_dbox.h"

struct EtsT_Tree_Element {
    std::string text, open_icon, closed_icon;
    void *state = nullptr;
    EtsT_Tree_Element_Destroy_Proc destroy_proc = nullptr;
    int32_t option = 0;
    int32_t status = 0;
    EtsT_Tree_Element *parent = nullptr;
    std::vector<EtsT_Tree_Element *> children;
    EtsT_Ctl *root_of = nullptr; // the tree control showing this element as its root
    uint64_t select_seq = 0;     // when bit 2 of the status was last set (selection order)
    int32_t mark = -1;           // check mark (0, 1, 2); -1 until the check-mark procedure was asked
};

// The check-mark setup of a tree control.
struct EtsT_Tree_Ctl_Marks {
    MmiT_Tree_Checkmark_Proc proc = nullptr;
    std::string unmarked, marked;
    int32_t flags = 0;
};

// The control's check-mark setup; NULL for a dead control.
EtsT_Tree_Ctl_Marks *ets_ctl_tree_marks(EtsT_Ctl *ctl) noexcept;
// Validity of control handles.
bool ets_ctl_alive(const EtsT_Ctl *ctl) noexcept;
// The next selection sequence number (every selection gets a larger one).
uint64_t ets_tree_select_seq_next() noexcept;

// Validity of element handles (every call checks before use).
bool ets_tree_element_alive(const EtsT_Tree_Element *e) noexcept;
// A tree control forgets its root when the root element dies or the control closes.
void ets_ctl_tree_root_forget(EtsT_Ctl *ctl, EtsT_Tree_Element *root) noexcept;
// Forgets the recorded text pads (runtime reset).
void ets_tree_pads_reset() noexcept;
