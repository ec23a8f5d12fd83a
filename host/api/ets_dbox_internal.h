// Records shared by the dialog runtime's source files (ets_dbox.cpp, ets_tree.cpp); not part of
// the host's programming interface.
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
};

// Validity of element handles (every call checks before use).
bool ets_tree_element_alive(const EtsT_Tree_Element *e) noexcept;
// A tree control forgets its root when the root element dies or the control closes.
void ets_ctl_tree_root_forget(EtsT_Ctl *ctl, EtsT_Tree_Element *root) noexcept;
