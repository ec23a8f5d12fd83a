/* Subnet editor state (current subnet, grid properties, view rectangles) keyed by object handle,
 * and the grid layout. */
#include "ets_layout.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ets_topo.h"
#include "vos.h"

namespace {

// Places a subnet's children on a grid and keeps the editor settings that callers store per
// subnet. One LayoutState, reached through state(), is shared by all the exported functions; grid
// properties and view rectangles sit in maps keyed by the bytes of the subnet's handle. A layout
// reads the subnet's centre and span, writes positions to the children and then appends the
// subnet's name to the shared record, which the count and nth functions read back. Settings last
// until they are overwritten or Ets_Layout_Reset clears them, and a layout does not consult them.
struct ViewRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct LayoutState {
    std::map<std::string, std::map<int32_t, int32_t>> grid;
    std::map<std::string, ViewRect> views;
    std::vector<std::string> layouts;
    // All zero bytes until a subnet is made current, which Ets_Nt_Subnet_Current_Get treats as
    // none chosen.
    EtsT_Obj_Handle current{};
    int32_t width = 1200, height = 800;
};

LayoutState &state() {
    static LayoutState s;
    return s;
}

// Two handles share a key only when all their bytes agree; the string is built with an explicit
// length because a handle contains zero bytes.
std::string key_of(EtsT_Obj_Handle h) { return std::string(reinterpret_cast<const char *>(&h), sizeof h); }

bool is_container(EtsT_Obj_Handle h) {
    int32_t t = Ets_Obj_Type_Get(h);
    return t == ETSC_OBJ_TYPE_SUBNET || t == ETSC_OBJ_TYPE_TOP;
}

// The fallback also applies when the call wrote to v but did not return 1.
double attr_or(EtsT_Obj_Handle h, const char *name, double fallback) {
    double v = fallback;
    return Ets_Obj_Attr_Get(h, name, &v) == 1 ? v : fallback;
}

} // namespace

extern "C" {

// The model handle is only checked for validity; the children and the extent come from the subnet.
// An empty list still counts as a layout: nothing moves, the name is recorded and the result is 1.
int32_t Ets_Layout_Subnet(EtsT_Obj_Handle model, EtsT_Obj_Handle subnet, EtsT_Layout_Options *options) noexcept {
    FIN("Ets_Layout_Subnet (model, subnet, options)");
    if (Ets_Model_Invalid(model) || !is_container(subnet)) return 0;
    try {
        EtsT_Obj_List *own = nullptr;
        EtsT_Obj_List *children = options && options->obj_lptr ? options->obj_lptr : nullptr;
        if (!children) {
            own = Ets_Obj_List_Create();
            Ets_Topo_Child_List_Get(subnet, ETSC_OBJTYPE_ANY, own);
            children = own;
        }
        // A given list may name objects of other subnets (the objects of a whole model): only
        // this subnet's own children are placed in it, kept by their places in the list (the
        // subnet's own list holds its children only and is placed whole).
        const int32_t listed = Ets_Obj_List_Count_Get(children);
        // Holds indexes into the caller's list, so the list itself is neither copied nor
        // reordered.
        std::vector<int32_t> placed;
        if (!own) {
            for (int32_t i = 0; i < listed; ++i) {
                EtsT_Obj_Handle c, parent;
                Ets_Obj_List_Object_Get(&c, children, i);
                if (Ets_Obj_Equal(Ets_Obj_Parent_Get(&parent, c), subnet)) placed.push_back(i);
            }
        }
        const int32_t n = own ? listed : static_cast<int32_t>(placed.size());
        const double xc = attr_or(subnet, "x position", 0.0), yc = attr_or(subnet, "y position", 0.0);
        const double w = attr_or(subnet, "x span", 2.0), h = attr_or(subnet, "y span", 2.0);
        // The column count is the square root rounded up, and the rows are as many as n then
        // needs: 5 children give 3 columns and (5 + 2) / 3 = 2 rows, the last row being partly
        // filled.
        const int32_t cols = n > 0 ? static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n)))) : 1;
        const int32_t rows = n > 0 ? (n + cols - 1) / cols : 1;
        for (int32_t i = 0; i < n; ++i) {
            const EtsT_Obj_Handle c = Ets_Obj_List_Object_Get(nullptr, children, own ? i : placed[static_cast<size_t>(i)]);
            // Each child goes to the middle of its cell, filled left to right from the largest y
            // down. With centre 0, 0, spans of 2 and 5 children, child 0 lands at x -0.67, y 0.5
            // and child 4 (column 1, row 1) at x 0, y -0.5. The integer division i / cols gives
            // the row before 0.5 is added.
            const double x = xc - w / 2 + w * (0.5 + i % cols) / cols;
            const double y = yc + h / 2 - h * (0.5 + i / cols) / rows;
            Ets_Obj_Attr_Set(c, "x position", x);
            Ets_Obj_Attr_Set(c, "y position", y);
        }
        // Null when the caller supplied the list, which therefore stays the caller's to destroy.
        Ets_Obj_List_Destroy(own);
        char *hname = Ets_Obj_Hname_Get(subnet, 0);
        // The record takes its own copy before the name is freed; a null name is stored as an
        // empty text so that the count still grows.
        state().layouts.emplace_back(hname ? hname : "");
        prg_mem_free(hname);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Layout_Count_Get(void) noexcept { return static_cast<int32_t>(state().layouts.size()); }

// The pointer refers to text inside the record, so use or copy it before the next layout or reset.
const char *Ets_Layout_Nth_Get(int32_t i) noexcept {
    if (i < 0 || static_cast<size_t>(i) >= state().layouts.size()) return nullptr;
    return state().layouts[static_cast<size_t>(i)].c_str();
}

// Also returns the visible bounds to 1200 by 800, the same values LayoutState starts with.
void Ets_Layout_Reset(void) noexcept {
    LayoutState &s = state();
    s.grid.clear();
    s.views.clear();
    s.layouts.clear();
    s.current = Ets_Obj_Invalid_Get(nullptr);
    s.width = 1200;
    s.height = 800;
}

// The fallback to the top object is not stored, so it is looked up again on each call; the model
// matters only in that case.
EtsT_Obj_Handle Ets_Nt_Subnet_Current_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model) noexcept {
    EtsT_Obj_Handle h = state().current;
    if (Ets_Obj_Invalid(h)) Ets_Topo_Top_Get(&h, model);
    if (out) *out = h;
    return h;
}

int32_t Ets_Nt_Subnet_Current_Set(EtsT_Obj_Handle subnet) noexcept {
    if (!is_container(subnet)) return 0;
    state().current = subnet;
    return 1;
}

int32_t Ets_Nt_Subnet_Grid_Properties_Set(EtsT_Obj_Handle subnet, int32_t property, int32_t value) noexcept {
    if (!is_container(subnet)) return 0;
    try {
        state().grid[key_of(subnet)][property] = value;
        return 1;
    } catch (...) {
        return 0;
    }
}

// Returns 1 even for a property never set, so the result does not tell a stored value from a
// default.
int32_t Ets_Nt_Subnet_Grid_Properties_Get(EtsT_Obj_Handle subnet, int32_t property, double *value) noexcept {
    if (!is_container(subnet) || !value) return 0;
    *value = property == ETSC_GRID_PROPERTY_UNIT ? 1.0 : 0.0;
    auto it = state().grid.find(key_of(subnet));
    if (it != state().grid.end()) {
        auto p = it->second.find(property);
        // A stored integer replaces the default, the unit's included: a unit set to 3 reads as
        // 3.0.
        if (p != it->second.end()) *value = p->second;
    }
    return 1;
}

int32_t Ets_Nt_Subnet_View_Coords_Set(EtsT_Obj_Handle subnet, double left, double top, double right, double bottom) noexcept {
    if (!is_container(subnet)) return 0;
    try {
        state().views[key_of(subnet)] = ViewRect{left, top, right, bottom};
        return 1;
    } catch (...) {
        return 0;
    }
}

// When no rectangle is stored the outputs are left untouched; a null output is skipped.
int32_t Ets_Nt_Subnet_View_Coords_Get(EtsT_Obj_Handle subnet, double *left, double *top, double *right, double *bottom) noexcept {
    auto it = state().views.find(key_of(subnet));
    if (it == state().views.end()) return 0;
    if (left) *left = it->second.left;
    if (top) *top = it->second.top;
    if (right) *right = it->second.right;
    if (bottom) *bottom = it->second.bottom;
    return 1;
}

// The model is ignored: one size serves them all.
void Ets_Nt_Model_Visible_Bounds_Get(EtsT_Obj_Handle, int32_t *width, int32_t *height) noexcept {
    if (width) *width = state().width;
    if (height) *height = state().height;
}

void Ets_Nt_Model_Visible_Bounds_Set(int32_t width, int32_t height) noexcept {
    state().width = width;
    state().height = height;
}

} // extern "C"
