/* Tree elements of the dialog runtime's tree controls: text, icons, a borrowed state, a status
 * word and ordered children; destroying an element destroys its subtree, calling each element's
 * destroy procedure before it is released. */
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "ets_dbox_internal.h"

namespace {

// Builds trees, selections, check marks and a text pad record on one process-wide set of the
// elements that exist. An element enters the set on creation and leaves it just before its memory
// is released; calls that take an element look its pointer up there first and answer null, zero or
// nothing for one they don't find. Selection is not stored per control: it is a status bit plus a
// sequence number on each element, gathered by walking down from the control's root. Check marks
// are asked from the control's procedure on first use and then kept on the element.
std::unordered_set<const EtsT_Tree_Element *> &live() {
    static auto *s = new std::unordered_set<const EtsT_Tree_Element *>;
    return *s;
}

// Parent link and child list entry must change together: the erase relies on an element with a
// parent being present in that parent's list.
void detach(EtsT_Tree_Element *e) {
    if (!e->parent) return;
    auto &sib = e->parent->children;
    sib.erase(std::find(sib.begin(), sib.end(), e));
    e->parent = nullptr;
}

// Expects an element already taken out of its parent's list, since only the lists below it are
// changed here.
void destroy_subtree(EtsT_Tree_Element *e) {
    // Children first, from the last, so that a destroy procedure still sees its parent.
    while (!e->children.empty()) {
        // The child leaves the list before its subtree goes, so the list never holds a released
        // element and the loop ends even if a destroy procedure changes the children.
        EtsT_Tree_Element *c = e->children.back();
        e->children.pop_back();
        c->parent = nullptr;
        destroy_subtree(c);
    }
    // The procedure runs while the element is still in the live set, so it can read the text and
    // state through the public calls.
    if (e->destroy_proc) e->destroy_proc(e);
    if (e->root_of) ets_ctl_tree_root_forget(e->root_of, e);
    live().erase(e);
    delete e;
}

// Collects in tree order, parent before children; selection() turns that into selection order.
void selected_under(EtsT_Tree_Element *e, std::vector<EtsT_Tree_Element *> &out) {
    if (e->status & ETSC_TREE_STATUS_SELECTED) out.push_back(e);
    for (EtsT_Tree_Element *c : e->children) selected_under(c, out);
}

void unselect_under(EtsT_Tree_Element *e) {
    e->status &= ~ETSC_TREE_STATUS_SELECTED;
    for (EtsT_Tree_Element *c : e->children) unselect_under(c);
}

// The selected elements under the control's root, in selection order.
std::vector<EtsT_Tree_Element *> selection(EtsT_Ctl *ctl) {
    std::vector<EtsT_Tree_Element *> out;
    EtsT_Tree_Element *root = Ets_Ctl_Tree_Root_Element_Get(ctl);
    if (!root) return out;
    selected_under(root, out);
    // If A stands above B in the tree but B was selected first (B has 4, A has 5), the walk gives
    // A, B and the sort gives B, A. Equal numbers keep tree order.
    std::stable_sort(out.begin(), out.end(),
                     [](const EtsT_Tree_Element *a, const EtsT_Tree_Element *b) { return a->select_seq < b->select_seq; });
    return out;
}

// What the last pad opening was given, plus the number of openings since the last reset; nothing
// is displayed.
struct Pads {
    int32_t count = 0;
    std::string title;
    std::vector<std::string> lines;
};

Pads &pads() {
    static auto *p = new Pads;
    return *p;
}

// Each name owns one heap string whose address serves as the icon handle. Entries are not removed,
// so a handle stays valid for the life of the process.
std::map<std::string, std::unique_ptr<std::string>> &icons() {
    static auto *m = new std::map<std::string, std::unique_ptr<std::string>>;
    return *m;
}

} // namespace

// One counter serves all trees; it starts at 1, so a higher number means a later selection.
uint64_t ets_tree_select_seq_next() noexcept {
    static uint64_t seq = 0;
    return ++seq;
}

// Compares the address only and never reads through it, so it can be asked about an element
// already destroyed.
bool ets_tree_element_alive(const EtsT_Tree_Element *e) noexcept { return e && live().count(e) != 0; }

extern "C" {

// The new element has no parent. The state pointer is stored as given and not freed with the
// element, so releasing it is left to the destroy procedure.
EtsT_Tree_Element *Ets_Tree_Element_Create(const char *text, const char *open_icon, const char *closed_icon, void *state,
                                           EtsT_Tree_Element_Destroy_Proc destroy_proc, int32_t option) noexcept {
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
    // Must come first, because destroy_subtree leaves the parent's list alone.
    detach(element);
    destroy_subtree(element);
}

// Moves the child if it already has a parent. A negative index, or one at or past the end,
// appends.
int32_t Ets_Tree_Element_Child_Add(EtsT_Tree_Element *parent, EtsT_Tree_Element *child, int32_t index) noexcept {
    if (!ets_tree_element_alive(parent) || !ets_tree_element_alive(child)) return 0;
    // The walk starts at the parent itself, so adding an element to itself is refused too.
    for (const EtsT_Tree_Element *a = parent; a; a = a->parent)
        if (a == child) return 0; // would make a cycle
    try {
        // The index counts after this removal: moving A to index 1 within A, B, C first leaves B,
        // C and then gives B, A, C.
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

// The child is only unlinked: it stays live with its subtree, and the caller must add it elsewhere
// or destroy it.
EtsT_Tree_Element *Ets_Tree_Element_Child_Remove(EtsT_Tree_Element *parent, int32_t index) noexcept {
    if (!ets_tree_element_alive(parent) || index < 0 || index >= static_cast<int32_t>(parent->children.size())) return nullptr;
    EtsT_Tree_Element *c = parent->children[static_cast<size_t>(index)];
    detach(c);
    return c;
}

int32_t Ets_Tree_Element_Child_Count(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? static_cast<int32_t>(element->children.size()) : 0;
}

EtsT_Tree_Element *Ets_Tree_Element_Child_Nth(EtsT_Tree_Element *element, int32_t index) noexcept {
    if (!ets_tree_element_alive(element) || index < 0 || index >= static_cast<int32_t>(element->children.size())) return nullptr;
    return element->children[static_cast<size_t>(index)];
}

EtsT_Tree_Element *Ets_Tree_Element_Parent_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->parent : nullptr;
}

void *Ets_Tree_Element_State_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->state : nullptr;
}

// The pointer belongs to the element and holds until its text is set again or it is destroyed.
const char *Ets_Tree_Element_Text_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->text.c_str() : nullptr;
}

void Ets_Tree_Element_Text_Set(EtsT_Tree_Element *element, const char *text) noexcept {
    if (!ets_tree_element_alive(element)) return;
    try {
        element->text = text ? text : "";
    } catch (...) {}
}

void Ets_Tree_Element_Icon_Set(EtsT_Tree_Element *element, const char *open_icon, const char *closed_icon) noexcept {
    if (!ets_tree_element_alive(element)) return;
    try {
        element->open_icon = open_icon ? open_icon : "";
        element->closed_icon = closed_icon ? closed_icon : "";
    } catch (...) {}
}

int32_t Ets_Tree_Element_Status_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->status : 0;
}

void Ets_Tree_Element_Status_Set(EtsT_Tree_Element *element, int32_t status) noexcept {
    if (!ets_tree_element_alive(element)) return;
    // Only a change from unselected to selected takes a new number, so setting the bit again keeps
    // the element's place in the selection order.
    if ((status & ETSC_TREE_STATUS_SELECTED) && !(element->status & ETSC_TREE_STATUS_SELECTED))
        element->select_seq = ets_tree_select_seq_next();
    element->status = status;
}

int32_t Ets_Tree_Element_Option_Get(EtsT_Tree_Element *element) noexcept {
    return ets_tree_element_alive(element) ? element->option : 0;
}

// Counts detached elements as well as those in trees.
int64_t Ets_Tree_Elements_Live_Count(void) noexcept { return static_cast<int64_t>(live().size()); }

// ---- tree controls: selection, finding, showing --------------------------------------------

void ets_ctl_tree_root_element_set(EtsT_Ctl *ctl, EtsT_Tree_Element *root) noexcept { Ets_Ctl_Tree_Root_Element_Set(ctl, root); }

// With several selected, the one selected last is returned.
EtsT_Tree_Element *ets_ctl_tree_selected_get(EtsT_Ctl *ctl) noexcept {
    try {
        auto sel = selection(ctl);
        return sel.empty() ? nullptr : sel.back();
    } catch (...) {
        return nullptr;
    }
}

// The list holds the elements themselves, not copies, in selection order. With nothing selected it
// is empty; null means the list could not be created.
PrgT_List *Ets_Ctl_Tree_Multiple_Selected_Get(EtsT_Ctl *ctl) noexcept {
    PrgT_List *list = prg_list_create();
    if (!list) return nullptr;
    try {
        for (EtsT_Tree_Element *e : selection(ctl)) prg_list_insert(list, e, PRGC_LISTPOS_TAIL);
    } catch (...) {}
    return list;
}

int32_t Ets_Ctl_Tree_Selected_Count_Get(EtsT_Ctl *ctl) noexcept {
    try {
        return static_cast<int32_t>(selection(ctl).size());
    } catch (...) {
        return 0;
    }
}

void Ets_Ctl_Tree_Element_Select(EtsT_Ctl *ctl, EtsT_Tree_Element *element, int32_t add) noexcept {
    EtsT_Tree_Element *root = Ets_Ctl_Tree_Root_Element_Get(ctl);
    if (!root) return;
    // Happens before the element is checked, so a null element with add 0 simply clears the
    // selection.
    if (!add) unselect_under(root);
    if (!ets_tree_element_alive(element)) return;
    element->status &= ~ETSC_TREE_STATUS_SELECTED; // selecting again makes it the last selected
    Ets_Tree_Element_Status_Set(element, element->status | ETSC_TREE_STATUS_SELECTED);
}

// Expands the ancestors only; the element's own status is unchanged.
void Ets_Ctl_Tree_Element_Show(EtsT_Ctl *, EtsT_Tree_Element *element) noexcept {
    if (!ets_tree_element_alive(element)) return;
    for (EtsT_Tree_Element *p = element->parent; p; p = p->parent) p->status |= ETSC_TREE_STATUS_EXPANDED;
}

// For "Net|Site|R1" the root's text must be "Net", then a child "Site" is sought, then its child
// "R1". The first child with a matching text is taken without going back, so a second "Site" is
// not searched when the first has no "R1".
EtsT_Tree_Element *Ets_Ctl_Tree_Element_Find(EtsT_Ctl *ctl, const char *path) noexcept {
    EtsT_Tree_Element *e = Ets_Ctl_Tree_Root_Element_Get(ctl);
    if (!e || !path) return nullptr;
    try {
        std::string rest = path;
        bool first = true;
        while (true) {
            size_t bar = rest.find('|');
            std::string part = rest.substr(0, bar);
            if (first) {
                if (e->text != part) return nullptr;
                first = false;
            } else {
                auto it = std::find_if(e->children.begin(), e->children.end(),
                                       [&](const EtsT_Tree_Element *c) { return c->text == part; });
                if (it == e->children.end()) return nullptr;
                e = *it;
            }
            if (bar == std::string::npos) return e;
            // A bar at the end leaves an empty part, which matches only a child with empty text.
            rest = rest.substr(bar + 1);
        }
    } catch (...) {
        return nullptr;
    }
}

// ---- check marks --------------------------------------------------------------------------------

MmiT_Icon *Mmi_Find_Icon(const char *name, int32_t) noexcept {
    if (!name) return nullptr;
    try {
        // A new name makes an empty slot that the next line fills; later calls with an equal name
        // return the same handle.
        auto &slot = icons()[name];
        if (!slot) slot = std::make_unique<std::string>(name);
        return reinterpret_cast<MmiT_Icon *>(slot.get());
    } catch (...) {
        return nullptr;
    }
}

// The handle is read as a string, so it must come from Mmi_Find_Icon.
const char *Mmi_Icon_Name_Get(const MmiT_Icon *icon) noexcept {
    return icon ? reinterpret_cast<const std::string *>(icon)->c_str() : nullptr;
}

void Mmi_Ctl_Tree_Checkmarking_Set(EtsT_Ctl *tree, MmiT_Icon **icon_pair, int32_t flags) noexcept {
    EtsT_Tree_Ctl_Marks *m = ets_ctl_tree_marks(tree);
    if (!m) return;
    try {
        // The pair's order matters: entry 0 is the unmarked icon, entry 1 the marked one; a
        // missing entry gives an empty name.
        m->unmarked = icon_pair && icon_pair[0] ? Mmi_Icon_Name_Get(icon_pair[0]) : "";
        m->marked = icon_pair && icon_pair[1] ? Mmi_Icon_Name_Get(icon_pair[1]) : "";
        m->flags = flags;
    } catch (...) {}
}

void Mmi_Ctl_Tree_Checkmarking_Proc_Set(EtsT_Ctl *tree, MmiT_Tree_Checkmark_Proc proc, int32_t) noexcept {
    if (EtsT_Tree_Ctl_Marks *m = ets_ctl_tree_marks(tree)) m->proc = proc;
}

// A node handle is the element's own address under another type, so this is a cast plus the live
// check.
EtsT_Tree_Element *Mmi_Tree_Node_State_Get(MmiT_Tree_Node *node) noexcept {
    auto *e = reinterpret_cast<EtsT_Tree_Element *>(node);
    return ets_tree_element_alive(e) ? e : nullptr;
}

int32_t Mmi_Ctl_Tree_Checkmark_Get(EtsT_Ctl *tree, EtsT_Tree_Element *element) noexcept {
    EtsT_Tree_Ctl_Marks *m = ets_ctl_tree_marks(tree);
    if (!m || !m->proc || !ets_tree_element_alive(element)) return 0;
    // A negative mark means not asked yet. The answer is kept, and 0 is kept too, so the procedure
    // is not asked again on each read.
    if (element->mark < 0) {
        int32_t answer = m->proc(tree, reinterpret_cast<MmiT_Tree_Node *>(element), 0);
        // The procedure may have destroyed the element, so it is looked up again before the write.
        if (!ets_tree_element_alive(element)) return 0;
        element->mark = answer == 1 || answer == 2 ? answer : 0;
    }
    return element->mark;
}

int32_t Mmi_Ctl_Tree_Checkmark_Click(EtsT_Ctl *tree, EtsT_Tree_Element *element) noexcept {
    int32_t mark = Mmi_Ctl_Tree_Checkmark_Get(tree, element);
    if (mark == 0) return 0;
    EtsT_Tree_Ctl_Marks *m = ets_ctl_tree_marks(tree);
    // The procedure gets the opposite mark as a request, and its answer decides: with mark 1 it is
    // passed 2, and if it answers 1 the mark stays 1.
    int32_t answer = m->proc(tree, reinterpret_cast<MmiT_Tree_Node *>(element), mark == 2 ? 1 : 2);
    if (!ets_tree_element_alive(element)) return 0;
    element->mark = answer == 1 || answer == 2 ? answer : 0;
    return element->mark;
}

// ---- text pad -----------------------------------------------------------------------------------

void Mmi_Pad_Dbox_Open(const char *title, const PrgT_List *lines, int32_t, int32_t max_chars, int32_t, int32_t) noexcept {
    Pads &p = pads();
    try {
        p.title = title ? title : "";
        p.lines.clear();
        size_t kept = 0;
        int32_t n = lines ? prg_list_size(lines) : 0;
        for (int32_t i = 0; i < n; ++i) {
            const char *l = static_cast<const char *>(prg_list_access(lines, i));
            std::string line = l ? l : "";
            // The limit covers all lines together, in bytes; zero or less means no limit. With 10
            // and two lines of 6, the second is cut to 4 and the rest are dropped.
            if (max_chars > 0 && kept + line.size() > static_cast<size_t>(max_chars)) {
                p.lines.push_back(line.substr(0, static_cast<size_t>(max_chars) - kept));
                break;
            }
            // Added before the move below, after which the line's size can't be relied on.
            kept += line.size();
            p.lines.push_back(std::move(line));
        }
        ++p.count;
    } catch (...) {}
}

int32_t Mmi_Pad_Open_Count(void) noexcept { return pads().count; }

// Holds until the next opening or reset changes the title.
const char *Mmi_Pad_Last_Title_Get(void) noexcept { return pads().title.c_str(); }

// Counts the lines kept after any cut, not those passed in.
int32_t Mmi_Pad_Last_Line_Count(void) noexcept { return static_cast<int32_t>(pads().lines.size()); }

const char *Mmi_Pad_Last_Line_Get(int32_t i) noexcept {
    Pads &p = pads();
    return i >= 0 && i < static_cast<int32_t>(p.lines.size()) ? p.lines[static_cast<size_t>(i)].c_str() : nullptr;
}

} // extern "C"

// Clears the pad record only; live elements, icons and the selection counter stay.
void ets_tree_pads_reset() noexcept {
    Pads &p = pads();
    p.count = 0;
    p.title.clear();
    p.lines.clear();
}
