/* Self-descriptions: an object's node model answers for it. */
#include "ets_selfdesc.h"

#include <cstring>

#include "ets_internal.h"

// Hands out an object's node model as an opaque pointer and answers requirement queries by casting
// that pointer back, so nothing is copied and the query must be given a pointer obtained from the
// first call.
EtsT_Selfdesc *Ets_Selfdesc_Get(EtsT_Obj_Handle obj_h) noexcept {
    const ets::HandleRep rep = ets::rep_of(obj_h);
    if (rep.kind != ets::HKind::Object) return nullptr;
    ets::Object *obj = ets::object_of(rep);
    if (!obj || !obj->model) return nullptr;
    return reinterpret_cast<EtsT_Selfdesc *>(const_cast<ets::NodeModel *>(obj->model.get()));
}

const char *Ets_Selfdesc_Core_Requirement_Get(const EtsT_Selfdesc *selfdesc, const char *name, int32_t index) noexcept {
    if (!selfdesc || !name || index != 0 || std::strcmp(name, "machine type") != 0) return nullptr;
    const auto *model = reinterpret_cast<const ets::NodeModel *>(selfdesc);
    // The text points into the model's own string; callers must not free it.
    return model->machine_type.empty() ? nullptr : model->machine_type.c_str();
}
