/* Host object lists, hierarchical names and object types, over the object model's
 * inner structures (ets_internal.h): a list is a vector of handle copies; listing walks the
 * model's creation-order vectors once. */
#include "ets_objlist.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ets_internal.h"
#include "vos.h"

// Resolves handles to an Object and its Model through rep_of, object_of and model_of, then follows
// the ids those hold, looking each one up with the Model's get. Objects found go back out as
// handles, appended to the caller's list or stored through an optional out pointer. Listings
// append without clearing, so one list can gather several queries. Failure shows as 0, -1, null or
// the invalid handle. A few calls change the model instead: they reorder children, erase table
// rows or add open attributes, and rows shared with another holder are copied before they are
// written.
struct EtsT_Obj_List {
    std::vector<EtsT_Obj_Handle> items;
};

namespace {

using namespace ets;

EtsT_Obj_Handle store(EtsT_Obj_Handle *out, const EtsT_Obj_Handle &h) {
    if (out) *out = h;
    return h;
}

// Room for `more` handles in a list: an empty list gets exactly that, a list being appended to
// at least twice its room, so that lists filled by many calls still grow in linear time.
void room_for(EtsT_Obj_List &list, size_t more) {
    const size_t want = list.items.size() + more;
    // With 10 handles in a capacity of 10, asking for 5 more reserves max(15, 20) = 20; an empty
    // list asking for 5 reserves 5. Reserving the bare sum on each append would copy the whole
    // list every time.
    if (want > list.items.capacity()) list.items.reserve(std::max(want, list.items.empty() ? 0 : 2 * list.items.capacity()));
}

EtsT_Obj_Handle object_handle(const Model &m, uint64_t id) { return handle_of(HKind::Object, m.id, id); }

// Codes are mapped case by case because the public numbers are fixed by the header, not by the
// order of ObjKind. Leaving out a default lets a compiler warn when a new ObjKind has no case.
int32_t type_code(ObjKind k) {
    switch (k) {
    case ObjKind::Top:
        return ETSC_OBJ_TYPE_TOP;
    case ObjKind::Node:
        return ETSC_OBJ_TYPE_NODE;
    case ObjKind::Link:
        return ETSC_OBJ_TYPE_LINK;
    case ObjKind::Subnet:
        return ETSC_OBJ_TYPE_SUBNET;
    case ObjKind::Utility:
        return ETSC_OBJ_TYPE_UTILITY;
    case ObjKind::Path:
        return ETSC_OBJ_TYPE_PATH;
    }
    return -1; // NEVER
}

// The links joining nodes a and b that a connection query of `kind` names, in a's order.
bool connections(const EtsT_Obj_Handle &ha, const EtsT_Obj_Handle &hb, int32_t kind, std::vector<uint64_t> *out) {
    HandleRep ra = rep_of(ha), rb = rep_of(hb);
    Object *a = object_of(ra), *b = object_of(rb);
    Model *m = model_of(ra);
    // Both ends must be nodes of one model, because the ids compared below mean something only
    // within it. On false, `out` is untouched; true with nothing added means the nodes have no
    // such link.
    if (!a || !b || !m || model_of(rb) != m || a->kind != ObjKind::Node || b->kind != ObjKind::Node) return false;
    const bool directed_only = kind == 7;
    // Kinds 7 and 1 skip this test; another kind passes only if it matches links.
    if (!directed_only && kind != 1 && !object_kind_matches(kind, ObjKind::Link)) return false;
    for (uint64_t lid : a->links()) {
        const Object *l = m->get(lid);
        if (!l) continue;
        const bool joins = (l->end[0] == a->id && l->end[1] == b->id) || (l->end[0] == b->id && l->end[1] == a->id);
        if (!joins) continue;
        // For kind 7 a link must be one-way and start at a. A one-way link from b to a is dropped
        // here, yet the same link is listed for kind 1.
        if (directed_only && (l->duplex || l->end[0] != a->id)) continue;
        out->push_back(lid);
    }
    return true;
}

} // namespace

extern "C" {

EtsT_Obj_List *Ets_Obj_List_Create(void) noexcept {
    try {
        // An exception leaving a noexcept function ends the program, so a failed allocation is
        // turned into null here.
        return new EtsT_Obj_List;
    } catch (...) {
        return nullptr;
    }
}

void Ets_Obj_List_Destroy(EtsT_Obj_List *list) noexcept { delete list; }

int32_t Ets_Obj_List_Count_Get(const EtsT_Obj_List *list) noexcept { return list ? static_cast<int32_t>(list->items.size()) : 0; }

EtsT_Obj_Handle Ets_Obj_List_Object_Get(EtsT_Obj_Handle *out, const EtsT_Obj_List *list, int32_t pos) noexcept {
    if (!list || list->items.empty()) return store(out, invalid_handle());
    // In a list of five, -1 becomes 4 and -2 becomes 0. Other negative positions, such as -3, stay
    // negative and are refused by the range test.
    if (pos == -1) pos = static_cast<int32_t>(list->items.size()) - 1;
    if (pos == -2) pos = 0;
    if (pos < 0 || static_cast<size_t>(pos) >= list->items.size()) return store(out, invalid_handle());
    return store(out, list->items[static_cast<size_t>(pos)]);
}

void Ets_Obj_List_Insert(EtsT_Obj_List *list, EtsT_Obj_Handle handle, int32_t pos) noexcept {
    if (!list) return;
    try {
        if (pos == -2) pos = 0;
        // A negative position other than -2 appends, so -3 is accepted here although
        // Ets_Obj_List_Object_Get refuses it. If memory runs out the insertion is dropped
        // silently, and only the count tells.
        if (pos < 0 || static_cast<size_t>(pos) >= list->items.size()) list->items.push_back(handle);
        else list->items.insert(list->items.begin() + pos, handle);
    } catch (...) {}
}

int32_t Ets_Topo_Object_List_Get(EtsT_Obj_Handle model, int32_t kind, EtsT_Obj_List *list) noexcept {
    HandleRep r = rep_of(model);
    Model *m = model_of(r);
    if (!m || !list) return 0;
    try {
        // A list of a large model's objects is large (a handle is 64 bytes): it is sized once
        // instead of growing by doubling.
        auto add_all = [&](const std::vector<uint64_t> &ids) {
            // The vector's full size is an upper bound: entries whose id no longer resolves, or
            // whose kind does not match, leave spare room.
            room_for(*list, ids.size());
            for (uint64_t id : ids)
                if (const Object *o = m->get(id); o && object_kind_matches(kind, o->kind))
                    list->items.push_back(object_handle(*m, id));
        };
        // Kind 1 groups the result: subnets, then nodes, then links, with creation order kept
        // inside each group. Utilities and paths are not walked for it.
        if (kind == 1) {
            add_all(m->subnets);
            add_all(m->nodes);
            add_all(m->links);
        } else if (object_kind_matches(kind, ObjKind::Node)) {
            add_all(m->nodes);
        } else if (object_kind_matches(kind, ObjKind::Link)) {
            add_all(m->links);
        } else if (object_kind_matches(kind, ObjKind::Subnet)) {
            add_all(m->subnets);
        } else if (kind == ETSC_OBJTYPE_UTILITY) {
            add_all(m->utilities);
        }
        // A kind that no branch takes also ends here, so 1 says that the model and list were
        // usable, not that something was appended.
        return 1;
    } catch (...) {
        // Groups appended before the failure stay in the list.
        return 0;
    }
}

int32_t Ets_Topo_Child_List_Get(EtsT_Obj_Handle parent, int32_t kind, EtsT_Obj_List *list) noexcept {
    HandleRep r = rep_of(parent);
    Object *o = object_of(r);
    Model *m = model_of(r);
    if (!o || !m || !list || (o->kind != ObjKind::Top && o->kind != ObjKind::Subnet)) return 0;
    try {
        // Sized once: a subnet of a large network has hundreds of thousands of children.
        size_t count = 0;
        // This filter has to match the one in the second loop, or the room reserved no longer fits
        // what is appended.
        for (uint64_t cid : o->children())
            if (const Object *c = m->get(cid); c && object_kind_matches(kind, c->kind)) ++count;
        room_for(*list, count);
        for (uint64_t cid : o->children())
            if (const Object *c = m->get(cid); c && object_kind_matches(kind, c->kind))
                list->items.push_back(object_handle(*m, cid));
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Topo_Connect_List_Get(EtsT_Obj_Handle a, EtsT_Obj_Handle b, int32_t kind, EtsT_Obj_List *list) noexcept {
    if (!list) return 0;
    try {
        // Ids are collected aside first, so a refused query leaves the caller's list as it was.
        std::vector<uint64_t> ids;
        if (!connections(a, b, kind, &ids)) return 0;
        const Model *m = model_of(rep_of(a));
        for (uint64_t id : ids) list->items.push_back(object_handle(*m, id));
        return 1;
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_Handle Ets_Topo_Connect_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle a, EtsT_Obj_Handle b, int32_t kind,
                                     int32_t index) noexcept {
    try {
        std::vector<uint64_t> ids;
        // Every call searches a's links anew. To go through all connections, fetch them once with
        // Ets_Topo_Connect_List_Get instead of raising the index call by call.
        if (index < 0 || !connections(a, b, kind, &ids) || static_cast<size_t>(index) >= ids.size())
            return store(out, invalid_handle());
        return store(out, object_handle(*model_of(rep_of(a)), ids[static_cast<size_t>(index)]));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

char *Ets_Obj_Hname_Get(EtsT_Obj_Handle handle, int32_t) noexcept {
    HandleRep r = rep_of(handle);
    Object *o = object_of(r);
    Model *m = model_of(r);
    if (!o || !m) return nullptr;
    try {
        if (o->kind == ObjKind::Top) return prg_string_copy(o->name.c_str());
        std::string name = o->name;
        // Climbs the parents and puts each name in front: R1 in subnet B inside subnet A goes from
        // "R1" to "B.R1" to "A.B.R1". The top object's name is left out.
        for (Object *p = m->get(o->parent); p && p->kind != ObjKind::Top; p = m->get(p->parent)) name = p->name + "." + name;
        return prg_string_copy(name.c_str());
    } catch (...) {
        return nullptr;
    }
}

int32_t Ets_Obj_Type_Get(EtsT_Obj_Handle handle) noexcept {
    Object *o = object_of(rep_of(handle));
    return o ? type_code(o->kind) : -1;
}

int32_t Ets_Obj_Type_Is_A(int32_t type, int32_t kind) noexcept {
    switch (type) {
    case ETSC_OBJ_TYPE_NODE:
        return object_kind_matches(kind, ObjKind::Node) ? 1 : 0;
    case ETSC_OBJ_TYPE_LINK:
        return object_kind_matches(kind, ObjKind::Link) ? 1 : 0;
    case ETSC_OBJ_TYPE_SUBNET:
        return object_kind_matches(kind, ObjKind::Subnet) ? 1 : 0;
    case ETSC_OBJ_TYPE_PATH:
        return object_kind_matches(kind, ObjKind::Path) ? 1 : 0;
    // Top and utility codes end here and answer 0 for every kind, even 1.
    default:
        return 0;
    }
}

EtsT_Obj_Handle Ets_Obj_Parent_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle handle) noexcept {
    HandleRep r = rep_of(handle);
    Object *o = object_of(r);
    Model *m = model_of(r);
    if (!o || !m || o->kind == ObjKind::Top || o->kind == ObjKind::Link || o->kind == ObjKind::Path)
        return store(out, invalid_handle());
    // The parent id is looked up before a handle is made from it, so a parent that is gone gives
    // the invalid handle.
    return m->get(o->parent) ? store(out, object_handle(*m, o->parent)) : store(out, invalid_handle());
}

int32_t Ets_Topo_Subnet_Move_First(EtsT_Obj_Handle subnet) noexcept {
    HandleRep r = rep_of(subnet);
    Object *o = object_of(r);
    Model *m = model_of(r);
    if (!o || !m || o->kind != ObjKind::Subnet) return 0;
    Object *p = m->get(o->parent);
    if (!p) return 0;
    auto it = std::find(p->children().begin(), p->children().end(), o->id);
    if (it == p->children().end()) return 0;
    // Moving C in [A, B, C, D] gives [C, A, B, D]: the others keep their order. Only the parent's
    // children change; the model's own subnet vector, which Ets_Topo_Object_List_Get walks, keeps
    // creation order.
    std::rotate(p->children().begin(), it, it + 1);
    return 1;
}

int32_t Ets_Topo_Child_Delete(EtsT_Obj_Handle table, int32_t index) noexcept {
    HandleRep r = rep_of(table);
    if (r.kind != HKind::Table) return 0;
    Table *t = copy_of(r);
    if (!t || index < 0 || static_cast<size_t>(index) >= t->size()) return 0;
    try {
        // Rows are reference-counted and may be shared, so they are copied first; erasing in place
        // would remove the row for the other holders too. To delete several rows, go from the
        // highest index down, since later rows move up.
        if (t->rows.use_count() > 1) t->rows = RowsP::copy_of(*t->rows);
        t->rows.erase(static_cast<size_t>(index));
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Open_Compound_Add(EtsT_Obj_Handle handle, const char *path) noexcept {
    HandleRep r = rep_of(handle);
    Object *o = object_of(r);
    if (!o || !path || !*path || !o->model || !o->model->root->open) return 0;
    try {
        // `slot` points at the row that holds the current level, starting with the object's own
        // attributes. Each pass finds or makes one compound in it and then steps into that
        // compound's first row.
        RowP *slot = &o->attrs;
        std::string rest(path);
        while (!rest.empty()) {
            // "A.B.C" gives name "A" and rest "B.C"; the last part has no dot and leaves rest
            // empty, which ends the loop.
            const size_t dot = rest.find('.');
            const std::string name = rest.substr(0, dot);
            rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
            // The row must exist and be unshared before extra_mut hands out cells to change, or
            // the new level would also appear in whatever else shares the row.
            if (!*slot) *slot = Row::make();
            else if (slot->use_count() > 1) *slot = Row::copy_of(**slot);
            ExtraCells &extra = Row::extra_mut(*slot);
            Table *t = nullptr;
            for (ExtraCell &e : extra)
                if (e.name() == name) t = get_if_mut(&e.value());
            if (!t) {
                for (const ExtraCell &e : extra)
                    if (e.name() == name) return 0; // a plain value stands there
                Table fresh;
                fresh.def = open_def();
                fresh.rows = RowsP::make(1, Row::make());
                // `t` is taken from the cell now stored in the row, because `fresh` has been moved
                // from and dies with this block.
                t = get_if_mut(&extra.emplace_back(name, Value(std::move(fresh))).value());
            }
            // A table already there may be empty or shared. It needs a row of its own before
            // `slot` can point into it.
            if (!t->rows || t->rows->empty()) t->rows = RowsP::make(1, Row::make());
            else if (t->rows.use_count() > 1) t->rows = RowsP::copy_of(*t->rows);
            slot = &(*t->rows)[0];
        }
        return 1;
    } catch (...) {
        // Levels added before the exception remain; calling again with the same path finds them
        // and goes on from there.
        return 0;
    }
}

} // extern "C"
