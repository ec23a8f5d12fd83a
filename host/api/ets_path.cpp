/* Host path objects (see ets_path.h), over the object model's inner structures. */
#include "ets_path.h"

#include <string>
#include <vector>

#include "ets_internal.h"
#include "vos.h"

namespace {

using namespace ets;

// Makes path objects, lays them over nodes and keeps aliases on objects. A path takes two steps:
// Ets_Obj_Create adds it to the current model marked as not installed, and
// Ets_Obj_Path_Install_Connect checks the whole node list before passing the hop ids to
// path_install. The count and index calls read the model's paths vector, while aliases are kept in
// the object itself.
EtsT_Obj_Handle store(EtsT_Obj_Handle *out, const EtsT_Obj_Handle &h) {
    if (out) *out = h;
    return h;
}

} // namespace

extern "C" {

EtsT_Obj_Handle Ets_Obj_Create(EtsT_Obj_Handle *out, int32_t kind) noexcept {
    try {
        Model *m = current_model();
        // The model is the current one, not one the caller names, so it must be set before a path
        // is made.
        if (!m || kind != ETSC_OBJTYPE_PATH) return store(out, invalid_handle());
        Object *p = add_object(*m, ObjKind::Path, "", 0, open_model());
        p->installed = false; // free-standing until installed over its nodes
        return store(out, handle_of(HKind::Object, m->id, p->id));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Obj_UI_Status_Set(EtsT_Obj_Handle handle, int32_t) noexcept { return object_of(rep_of(handle)) ? 1 : 0; }

int32_t Ets_Obj_Path_Install_Connect(EtsT_Obj_Handle path, const EtsT_Obj_List *nodes) noexcept {
    try {
        HandleRep r = rep_of(path);
        Model *m = model_of(r);
        Object *p = object_of(r);
        if (!m || !p || p->kind != ObjKind::Path || !nodes) return 0;
        // Hops are gathered in full before path_install runs, so a bad third node in a list of
        // four leaves the path as it was.
        std::vector<uint64_t> hops;
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n; ++i) {
            HandleRep nr = rep_of(Ets_Obj_List_Object_Get(nullptr, nodes, i));
            Object *node = object_of(nr);
            // Only ids are handed on, and an id from another model would name a different object
            // here, so each node must belong to the path's model.
            if (!node || model_of(nr) != m || node->kind != ObjKind::Node || !node->installed) return 0;
            hops.push_back(node->id);
        }
        if (hops.size() < 2) return 0;
        path_install(*m, *p, hops);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Model_Path_Count_Get(EtsT_Obj_Handle model) noexcept {
    HandleRep r = rep_of(model);
    // model_of also resolves object handles, as the install call above relies on. The kind test
    // keeps an object's handle from being answered with its model's paths.
    Model *m = r.kind == HKind::Model ? model_of(r) : nullptr;
    return m ? static_cast<int32_t>(m->paths.size()) : 0;
}

EtsT_Obj_Handle Ets_Model_Path_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, int32_t index) noexcept {
    HandleRep r = rep_of(model);
    Model *m = r.kind == HKind::Model ? model_of(r) : nullptr;
    if (!m || index < 0 || static_cast<size_t>(index) >= m->paths.size()) return store(out, invalid_handle());
    return store(out, handle_of(HKind::Object, m->id, m->paths[static_cast<size_t>(index)]));
}

int32_t Ets_Obj_Alias_Count_Get(EtsT_Obj_Handle handle) noexcept {
    const Object *o = object_of(rep_of(handle));
    return o ? static_cast<int32_t>(o->aliases().size()) : 0;
}

const char *Ets_Obj_Alias_Get(EtsT_Obj_Handle handle, int32_t index) noexcept {
    const Object *o = object_of(rep_of(handle));
    if (!o || index < 0 || static_cast<size_t>(index) >= o->aliases().size()) return nullptr;
    // The caller gets a pointer into the object's own storage: it must not free it, and should
    // copy the text before the aliases change.
    return o->aliases()[static_cast<size_t>(index)].data(); // NUL-terminated in place
}

void dci_gen_link_aliases_for_one_endpoint_set(EtsT_Obj_Handle object, int32_t, const char *alias, void *, void *) noexcept {
    try {
        Object *o = object_of(rep_of(object));
        if (!o || !alias || !*alias || (o->kind != ObjKind::Path && o->kind != ObjKind::Link)) return;
        // Adding the same alias again changes nothing. The comparison is exact, so "PE1" and "pe1"
        // are both kept. The endpoint argument is not read: aliases for either end share the
        // object's one list.
        for (std::string_view a : o->aliases())
            if (a == alias) return;
        o->aliases().emplace_back(alias);
    } catch (...) {}
}

} // extern "C"
