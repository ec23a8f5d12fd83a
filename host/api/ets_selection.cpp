// The model's selection (see ets_selection.h).
#include "ets_selection.h"

#include <vector>

#include "ets_topo.h"

namespace {

struct Selection {
    EtsT_Obj_Handle model{};
    std::vector<EtsT_Obj_Handle> objects;
};

// One selection: that of the model it was last set for (the host edits one model at a time).
Selection &selection() {
    static Selection s;
    return s;
}

bool same_model(EtsT_Obj_Handle model) { return Ets_Obj_Equal(selection().model, model) == 1; }

}  // namespace

int32_t Ets_Model_Selection_Set(EtsT_Obj_Handle model, const EtsT_Obj_List *list) noexcept {
    if (Ets_Model_Invalid(model)) return 0;
    try {
        Selection fresh;
        fresh.model = model;
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i) {
            EtsT_Obj_Handle h;
            Ets_Obj_List_Object_Get(&h, list, i);
            fresh.objects.push_back(h);
        }
        selection() = std::move(fresh);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Model_Selection_Count_Get(EtsT_Obj_Handle model) noexcept {
    if (Ets_Model_Invalid(model)) return -1;
    if (!same_model(model)) return 0;
    int32_t n = 0;
    for (const EtsT_Obj_Handle &h : selection().objects) n += Ets_Obj_Invalid(h) ? 0 : 1;
    return n;
}

int32_t Ets_Model_Selection_List_Get(EtsT_Obj_Handle model, EtsT_Obj_List *list) noexcept {
    if (Ets_Model_Invalid(model) || !list) return 0;
    if (!same_model(model)) return 1;
    for (const EtsT_Obj_Handle &h : selection().objects)
        if (!Ets_Obj_Invalid(h)) Ets_Obj_List_Insert(list, h, -1);
    return 1;
}
