// Tree elements of the dialog runtime's tree controls: text, icons, a borrowed state, a status
// word and ordered children; destroying an element destroys its subtree, calling each element's
// destroy procedure before it is released.
#include <algorithm>
#include <unordered_set>

#include "ets_dbox_internal.h"

namespace {

std::unordered_set<const EtsT_Tree_Element *> &live() {
    static auto *s = new std::unordered_set<const EtsT_Tree_Element *>;
    return *s;
}

void detach(EtsT_Tree_Element *e) {
    if (!e->parent) return;
    auto &sib = e->parent->children;
    sib.erase(std::find(sib.begin(), sib.end(), e));
    e->parent = nullptr;
}

void destroy_subtree(EtsT_Tree_Element *e) {
    // Children first, from the last, so that a destroy procedure still sees its parent.
    while (!e->children.empty()) {
        EtsT_Tree_Element *c = e->children.back();
        e->children.pop_back();
        c->parent = nullptr;
        destroy_subtree(c);
    }
    if (e->destroy_proc) e->destroy_proc(e);
    if (e->root_of) ets_ctl_tree_root_forget(e->root_of, e);
    live().erase(e);
    delete e;
}

} // namespace

bool ets_tree_element_alive(const EtsT_Tree_Element *e) noexcept { return e && live().count(e) != 0; }

extern "C" {

EtsT_Tree_Element *Ets_Tree_Element_Create(const char *text, const char *open_icon, const char *closed_icon,
                                           void *state, EtsT_Tree_Element_Destroy_Proc destroy_proc,
                                           int32_t option) noexcept {
    try {
        auto *e = new EtsT_Tree_Element;
        e->text = text ? text : "";
        e->open_icon = open_icon ? open_icon : "";
        e->closed_icon = closed_icon ? closed_icon : "";
        e->state = state;
        e->destroy_proc = destroy_proc;
        e->option = option;
        live().insert(e);
        return e;
    } catch (...) {
        return nullptr;
    }
}

void Ets_Tree_Element_Destroy(EtsT_Tree_Element *element) noexcept {
    if (!ets_tree_element_alive(element)) return;
    detach(element);
    destroy_subtree(element);
}

int32_t Ets_Tree_Element_Child_Add(EtsT_Tree_Element *parent, EtsT_Tree_Element *child, int32_t index) noexcept {
    if (!ets_tree_element_alive(parent) || !ets_tree_element_alive(child)) return 0;
    for (const EtsT_Tree_Element *a = parent; a; a = a->parent)
        if (a == child) return 0; // would make a cycle
    try {
        detach(child);
        auto &kids = parent->children;
        if (index < 0 || index >= static_cast<int32_t>(kids.size())) kids.push_back(child);
        else kids.insert(kids.begin() + index, child);
        child->parent = parent;
        return 1;
    } catch (...) {
        return 0;
    }
}

EtsT_Tree_Element *Ets_Tree_Element_Child_Remove(EtsT_Tree_Element *parent, int32_t index) noexcept {
    if (!ets_tree_element_alive(parent) || index < 0 || index >= static_cast<int32_t>(parent->children.size()))
        return nullptr;
    EtsT_Tree_Element *c = parent->children[static_cast<size_t>(index)];
    detach(c);
    return c;
}

int32_t Ets_Tree_Element_Child_Count(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? static_cast<int32_t>(element->children.size()) : 0;
}

EtsT_Tree_Element *Ets_Tree_Element_Child_Nth(EtsT_Tree_Element *element, int32_t index) noexcept {
    if (!ets_tree_element_alive(element) || index < 0 || index >= static_cast<int32_t>(element->children.size()))
        return nullptr;
    return element->children[static_cast<size_t>(index)];
}

EtsT_Tree_Element *Ets_Tree_Element_Parent_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->parent : nullptr;
}

void *Ets_Tree_Element_State_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->state : nullptr;
}

const char *Ets_Tree_Element_Text_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->text.c_str() : nullptr;
}

void Ets_Tree_Element_Text_Set(EtsT_Tree_Element *element, const char *text) noexcept {
    if (!ets_tree_element_alive(element)) return;
    try {
        element->text = text ? text : "";
    } catch (...) {
    }
}

void Ets_Tree_Element_Icon_Set(EtsT_Tree_Element *element, const char *open_icon, const char *closed_icon) noexcept {
    if (!ets_tree_element_alive(element)) return;
    try {
        element->open_icon = open_icon ? open_icon : "";
        element->closed_icon = closed_icon ? closed_icon : "";
    } catch (...) {
    }
}

int32_t Ets_Tree_Element_Status_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->status : 0;
}

void Ets_Tree_Element_Status_Set(EtsT_Tree_Element *element, int32_t status) noexcept {
    if (ets_tree_element_alive(element)) element->status = status;
}

int32_t Ets_Tree_Element_Option_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->option : 0;
}

int64_t Ets_Tree_Elements_Live_Count(void) noexcept { return static_cast<int64_t>(live().size()); }

} // extern "C"
