/* The model's selection (see ets_selection.h). */
#include "ets_selection.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "ets_internal.h"
#include "ets_topo.h"

using namespace ets;

namespace {

// The model a model or object handle names (the current one), else NULL.
Model *view_model(EtsT_Obj_Handle h) { return model_of(rep_of(h)); }

// The live object an object handle names, else NULL.
Object *view_object(EtsT_Obj_Handle h) {
    // Only object handles pass: a model handle gives NULL here, though view_model accepts both
    // kinds.
    const HandleRep r = rep_of(h);
    return r.kind == HKind::Object ? object_of(r) : nullptr;
}

EtsT_Obj_Handle view_handle(const Model &m, uint64_t oid) { return handle_of(HKind::Object, m.id, oid); }

} // namespace

// Works in two steps: the new selection is built in local containers, then moved into the model.
// List entries that name no live object are dropped, and a repeated object keeps its first place,
// so ids 4, 7, 4 are stored as 4, 7.
int32_t Ets_Model_Selection_Set(EtsT_Obj_Handle model, const EtsT_Obj_List *list) noexcept {
    if (Ets_Model_Invalid(model)) return 0;
    Model *m = view_model(model);
    if (!m) return 0;
    try {
        std::vector<uint64_t> fresh;
        std::unordered_set<uint64_t> ids;
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i) {
            EtsT_Obj_Handle h;
            Ets_Obj_List_Object_Get(&h, list, i);
            if (const Object *o = view_object(h); o && ids.insert(o->id).second) fresh.push_back(o->id);
        }
        // The moves come after the whole list is read, so an exception while building leaves the
        // old selection as it was.
        m->selected = std::move(fresh);
        m->selected_ids = std::move(ids);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Model_Selection_Count_Get(EtsT_Obj_Handle model) noexcept {
    if (Ets_Model_Invalid(model)) return -1;
    const Model *m = view_model(model);
    if (!m) return 0;
    int32_t n = 0;
    // Ids of objects that are gone stay in `selected`, so they are skipped here rather than
    // counted: three stored ids with one gone give 2.
    for (uint64_t oid : m->selected) n += m->get(oid) ? 1 : 0;
    return n;
}

int32_t Ets_Model_Selection_List_Get(EtsT_Obj_Handle model, EtsT_Obj_List *list) noexcept {
    if (Ets_Model_Invalid(model) || !list) return 0;
    const Model *m = view_model(model);
    if (!m) return 1;
    for (uint64_t oid : m->selected)
        if (m->get(oid)) Ets_Obj_List_Insert(list, view_handle(*m, oid), -1);
    return 1;
}

int32_t Ets_Obj_Selected_Status_Set(EtsT_Obj_Handle obj, int32_t selected) noexcept {
    Model *m = view_model(obj);
    const Object *o = view_object(obj);
    if (!m || !o) return 0;
    try {
        // The id set decides whether anything changes; the vector holds the order. With 5, 8, 9
        // selected, deselecting 8 leaves 5, 9, and selecting it again gives 5, 9, 8.
        if (selected && m->selected_ids.insert(o->id).second) m->selected.push_back(o->id);
        if (!selected && m->selected_ids.erase(o->id) == 1)
            m->selected.erase(std::find(m->selected.begin(), m->selected.end(), o->id));
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Zoom_To(EtsT_Obj_Handle obj) noexcept {
    Model *m = view_model(obj);
    const Object *o = view_object(obj);
    if (!m || !o) return 0;
    m->zoom_target = o->id;
    return 1;
}

int32_t Ets_Model_Zoom_Target_Get(EtsT_Obj_Handle model, EtsT_Obj_Handle *obj) noexcept {
    const Model *m = view_model(model);
    // A zoom target of 0 means none was set. The lookup catches a target that no longer exists,
    // and *obj is left untouched in both cases.
    if (!m || !m->zoom_target || !m->get(m->zoom_target)) return 0;
    if (obj) *obj = view_handle(*m, m->zoom_target);
    return 1;
}
