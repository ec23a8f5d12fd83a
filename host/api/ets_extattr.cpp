/* Extended attributes: descriptions (public ones by name, or made with Ets_Model_Create) and
 * their addition to objects, which moves the object to a node model derived from its own with
 * the attribute appended (shared by every object that added the same attributes). */
#include "ets_extattr.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ets_internal.h"
#include "vos.h"

namespace ets {
namespace {

struct Desc {
    std::string public_name; // "" for a description made with Ets_Model_Create
    int32_t value_type = ETSC_EXT_ATTR_TYPE_TEXT;
};

struct Descs {
    std::unordered_map<uint64_t, Desc> by_id;
    std::map<std::string, uint64_t> public_ids; // one handle per public name
};

Descs &descs() {
    static Descs d;
    return d;
}

EtsT_Obj_Handle store(EtsT_Obj_Handle *out, const EtsT_Obj_Handle &h) {
    if (out) *out = h;
    return h;
}

Desc *desc_of(const EtsT_Obj_Handle &h) {
    HandleRep r = rep_of(h);
    if (r.tag != kHandleTag || r.kind != HKind::Desc) return nullptr;
    auto it = descs().by_id.find(r.id);
    return it == descs().by_id.end() ? nullptr : &it->second;
}

EtsT_Obj_Handle model_create(int32_t kind) {
    if (kind != ETSC_MODEL_KIND_EXT_ATTR_DESC) return invalid_handle();
    uint64_t id = next_id();
    descs().by_id.emplace(id, Desc{});
    return handle_of(HKind::Desc, 0, id);
}

EtsT_Obj_Handle public_load(const char *name) {
    if (!name || !*name || !public_ext_desc_exists(name)) return invalid_handle();
    auto it = descs().public_ids.find(name);
    if (it == descs().public_ids.end()) {
        uint64_t id = next_id();
        descs().by_id.emplace(id, Desc{name, ETSC_EXT_ATTR_TYPE_TEXT});
        it = descs().public_ids.emplace(name, id).first;
    }
    return handle_of(HKind::Desc, 0, it->second);
}

int32_t attr_add(const EtsT_Obj_Handle &obj, const char *attr, const EtsT_Obj_Handle *desc_h) {
    Object *o = object_of(rep_of(obj));
    const Desc *d = desc_h ? desc_of(*desc_h) : nullptr;
    if (!o || !attr || !*attr || !d || o->kind == ObjKind::Top) return 0;
    // The names every object answers ("name", "model") and row counts cannot be taken, nor can
    // a path: an attribute name holds no "." or "[".
    std::string_view name(attr);
    if (name == "name" || name == "model" || name == "count" || name.find_first_of(".[") != std::string_view::npos) return 0;
    int32_t pos = -1;
    if (o->model->root->find(attr, &pos)) return 0;
    ExtendedAttr ext{attr, d->public_name, d->value_type};
    std::string why;
    auto nm = node_model_extend(o->model, ext, &why);
    if (!nm) {
        Vos_Error_Print(1, "Extended attribute", "Cannot add the extended attribute:", attr, why.c_str());
        return 0;
    }
    o->model = std::move(nm); // the attribute's cell lies past the row's cells: it reads as its default
    return 1;
}

bool has_attr(const EtsT_Obj_Handle &obj, const char *attr) {
    Object *o = object_of(rep_of(obj));
    int32_t pos = -1;
    return o && attr && o->model->root->find(attr, &pos);
}

} // namespace

bool ext_desc_alive(uint64_t id) { return descs().by_id.count(id) != 0; }

void ext_desc_release(uint64_t id) {
    auto it = descs().by_id.find(id);
    if (it != descs().by_id.end() && it->second.public_name.empty()) descs().by_id.erase(it);
}

} // namespace ets

using namespace ets;

extern "C" {

EtsT_Obj_Handle Ets_Model_Create(EtsT_Obj_Handle *out, int32_t kind) noexcept {
    try {
        return store(out, model_create(kind));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Obj_Extended_Attr_Desc_Type_Set(EtsT_Obj_Handle desc, int32_t type) noexcept {
    Desc *d = desc_of(desc);
    if (!d || !d->public_name.empty() || type < ETSC_EXT_ATTR_TYPE_INTEGER || type > ETSC_EXT_ATTR_TYPE_TEXT) return 0;
    d->value_type = type;
    return 1;
}

int32_t Ets_Obj_Extended_Attr_Desc_Public_Load(const char *desc_name, EtsT_Obj_Extended_Attr_Desc *desc) noexcept {
    FIN("Ets_Obj_Extended_Attr_Desc_Public_Load (desc_name, desc)");
    try {
        EtsT_Obj_Handle h = public_load(desc_name);
        if (desc) *desc = h;
        return Ets_Obj_Invalid(h) ? 0 : 1;
    } catch (...) {
        if (desc) *desc = invalid_handle();
        return 0;
    }
}

int32_t Ets_Obj_Extended_Attr_Add(EtsT_Obj_Handle obj, const char *attr, const EtsT_Obj_Extended_Attr_Desc *desc) noexcept {
    FIN("Ets_Obj_Extended_Attr_Add (obj, attr, desc)");
    try {
        return attr_add(obj, attr, desc);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Extended_Attr_Desc_Set(EtsT_Obj_Handle obj, const char *attr, EtsT_Obj_Handle desc) noexcept {
    try {
        return has_attr(obj, attr) && desc_of(desc) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Extended_Attr_Desc_Group_Set(EtsT_Obj_Handle obj, const char *attr, const char *group) noexcept {
    try {
        return has_attr(obj, attr) && group ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
