/* Host network model and topology: the current model, creation and lookup of subnets, nodes and
 * links, and the object, child and association queries. */
#include <cstring>

#include "ets_internal.h"
#include "ets_topo.h"
#include "ets_topo_bulk.h"
#include "vos.h"

namespace ets {
namespace {

// Answers the topology calls by resolving handles to the current model and its objects, then
// working on object ids held in the model's tables. Creation checks its arguments in small helpers
// before anything is added to the model, and the association queries share one function that
// builds the full list of matching ids. Results that are handles pass through this function, which
// both returns the handle and writes it to the optional out pointer. Failure is reported as an
// invalid handle or 0.
EtsT_Obj_Handle store(EtsT_Obj_Handle *out, const EtsT_Obj_Handle &h) {
    if (out) *out = h;
    return h;
}

EtsT_Obj_Handle object_handle(const Model &m, const Object &o) { return handle_of(HKind::Object, m.id, o.id); }

// Stricter than model_of alone: an object handle is refused even though it also belongs to a
// model.
Model *model_arg(const EtsT_Obj_Handle &h) {
    HandleRep r = rep_of(h);
    return r.kind == HKind::Model ? model_of(r) : nullptr;
}

// The object a handle names, when it is a container (top object or subnet).
Object *container_arg(const EtsT_Obj_Handle &h) {
    Object *o = object_of(rep_of(h));
    // A container that has been taken out of the model is refused too, so nothing can be created
    // below it.
    return o && o->installed && (o->kind == ObjKind::Top || o->kind == ObjKind::Subnet) ? o : nullptr;
}

// Two codes stand for each direction: 0 and 3 for out, 1 and 4 for in. Another value, such as 2,
// is neither and yields no associations.
bool is_direction_out(int32_t assoc) { return assoc == 0 || assoc == 3; }
bool is_direction_in(int32_t assoc) { return assoc == 1 || assoc == 4; }

// The objects associated with `o` in direction `assoc` whose kind matches `kind`, in order.
std::vector<uint64_t> associated(const Model &m, const Object &o, int32_t assoc, int32_t kind) {
    std::vector<uint64_t> out;
    bool out_dir = is_direction_out(assoc), in_dir = is_direction_in(assoc);
    if ((!out_dir && !in_dir) || !o.installed) return out; // a taken-out object has no neighbours
    // For a directed link, out gives end 0 and in gives end 1, which agrees with the view from the
    // nodes. With a link from node 7 to node 9, node 7 lists the link under out, and the link
    // lists node 7 under out.
    auto link_ends = [&](const Object &link, std::vector<uint64_t> &ends) {
        if (link.duplex) {
            ends.push_back(link.end[0]);
            ends.push_back(link.end[1]);
        } else {
            ends.push_back(out_dir ? link.end[0] : link.end[1]);
        }
    };
    if (o.kind == ObjKind::Link) {
        // Links are associated with nodes only, so a kind that does not include nodes gets an
        // empty result.
        if (!object_kind_matches(kind, ObjKind::Node)) return out;
        link_ends(o, out);
        return out;
    }
    // Paths join the nodes they run over, whatever the direction asked.
    if (o.kind == ObjKind::Path) {
        auto hops = m.path_hops.find(o.id);
        if (hops != m.path_hops.end() && object_kind_matches(kind, ObjKind::Node)) out = hops->second;
        return out;
    }
    if (o.kind == ObjKind::Node && object_kind_matches(kind, ObjKind::Path)) {
        auto on = m.node_paths.find(o.id);
        if (on != m.node_paths.end()) out = on->second;
        return out;
    }
    if (o.kind != ObjKind::Node) return out;
    // Result order follows the node's own link list, and ids that no longer resolve to a link are
    // passed over.
    for (uint64_t lid : o.links()) {
        const Object *link = m.get(lid);
        if (!link) continue;
        // A node is associated with a directed link only on the side it stands.
        bool attached = link->duplex || (out_dir ? link->end[0] == o.id : link->end[1] == o.id);
        if (!attached) continue;
        if (object_kind_matches(kind, ObjKind::Link)) {
            out.push_back(lid);
        } else if (object_kind_matches(kind, ObjKind::Node)) {
            // Through the link to the node at its other end.
            uint64_t other = link->end[0] == o.id ? link->end[1] : link->end[0];
            // Neighbours are listed once per link, not once per node: two duplex links between
            // nodes 5 and 8 make node 5 report 8 twice.
            out.push_back(other);
        }
    }
    return out;
}

// Picks the model's id list for one kind. The paired tests keep a kind that matches both nodes and
// links from being taken for a single one; it ends up as NULL, which the callers must handle. The
// pointer refers to the model's own vector, so it must not be kept across changes to the model.
const std::vector<uint64_t> *objects_of_kind(const Model &m, int32_t kind) {
    if (object_kind_matches(kind, ObjKind::Node) && !object_kind_matches(kind, ObjKind::Link)) return &m.nodes;
    if (object_kind_matches(kind, ObjKind::Link) && !object_kind_matches(kind, ObjKind::Node)) return &m.links;
    if (object_kind_matches(kind, ObjKind::Subnet) && !object_kind_matches(kind, ObjKind::Node)) return &m.subnets;
    if (kind == ETSC_OBJTYPE_UTILITY) return &m.utilities;
    return nullptr;
}

// Finds the object below `from` whose hierarchical name is `rest`; child names may hold dots,
// so every child whose name is a prefix of `rest` up to a dot is tried.
Object *hname_find(const Model &m, const Object &from, std::string_view rest) {
    // A failed branch does not end the search. With children "lab" and "lab.core" and the name
    // "lab.core.r1", "lab" is tried first and "core.r1" is sought below it; if that fails, the
    // loop goes on to "lab.core" and finds "r1" there.
    for (uint64_t cid : from.children()) {
        Object *c = m.get(cid);
        // When `rest` is shorter than the child's name the comparison fails, so past the
        // equal-length test `rest` is longer than the name and indexing it at the name's length is
        // in range.
        if (!c || rest.compare(0, c->name.size(), c->name) != 0) continue;
        if (rest.size() == c->name.size()) return c;
        // The dot is required so that "lab2" is not searched for below a child named "lab".
        if (rest[c->name.size()] == '.')
            if (Object *hit = hname_find(m, *c, rest.substr(c->name.size() + 1))) return hit;
    }
    return nullptr;
}

EtsT_Obj_Handle subnet_create(const EtsT_Obj_Handle &parent, const char *name) {
    Object *p = container_arg(parent);
    if (!p || !name) return invalid_handle();
    Model *m = current_model();
    return object_handle(*m, *add_object(*m, ObjKind::Subnet, name, p->id, open_model()));
}

EtsT_Obj_Handle node_create(const EtsT_Obj_Handle &parent, const char *name, const char *node_model) {
    Object *p = container_arg(parent);
    if (!p || !name || !node_model) return invalid_handle();
    std::string why;
    // The node model is loaded before the node is added, so a failed load leaves the topology
    // unchanged. The reason is shown to the user and the caller gets an invalid handle.
    auto nm = node_model_get(node_model, &why);
    if (!nm) {
        Vos_Error_Print(1, "Node model", "Cannot load the node model:", why.c_str(), nullptr);
        return invalid_handle();
    }
    Model *m = current_model();
    return object_handle(*m, *add_object(*m, ObjKind::Node, name, p->id, nm));
}

// An end handle that names no object becomes a null pointer here, and link_make refuses it.
EtsT_Obj_Handle link_create(const EtsT_Obj_Handle &a, const char *pa, const EtsT_Obj_Handle &b, const char *pb, const char *name,
                            bool duplex) {
    Object *link = link_make(object_of(rep_of(a)), pa, object_of(rep_of(b)), pb, name, duplex);
    return link ? object_handle(*current_model(), *link) : invalid_handle();
}

} // namespace

Object *link_make(Object *na, const char *pa, Object *nb, const char *pb, const char *name, bool duplex) {
    // Both ends must be nodes that are still in the model; subnets and other links cannot be
    // joined.
    if (!na || !nb || na->kind != ObjKind::Node || nb->kind != ObjKind::Node || !na->installed || !nb->installed) return nullptr;
    Model *m = current_model();
    // Without a given name the link is called after its ends, for example "r1 <-> r2".
    std::string link_name = name ? name : na->name + " <-> " + nb->name;
    // A link between two containers' nodes belongs to the top object.
    const uint64_t parent = na->parent == nb->parent ? na->parent : m->top;
    Object *link = add_object(*m, ObjKind::Link, link_name, 0, open_model());
    link->parent = parent; // links are not listed among a container's children
    // Missing port names are stored as empty text, so a link can be made without naming ports.
    link_connect(*m, *link, *na, pa ? pa : "", *nb, pb ? pb : "", duplex);
    return link;
}
} // namespace ets

using namespace ets;

extern "C" {

EtsT_Obj_Handle Ets_Model_Current_Get(EtsT_Obj_Handle *out, int32_t) noexcept {
    Model *m = current_model();
    return store(out, m ? handle_of(HKind::Model, m->id, 0) : invalid_handle());
}

// Returns 1 for an invalid handle and 0 for a good one. A handle to an object counts as invalid
// here, even when its model is current.
VosT_Boolean Ets_Model_Invalid(EtsT_Obj_Handle model) noexcept { return model_arg(model) ? 0 : 1; }

EtsT_Obj_Handle Ets_Model_New(EtsT_Obj_Handle *out, const char *name) noexcept {
    FIN("Ets_Model_New (out, name)");
    try {
        // The new model becomes the current one, and the returned handle is then read back from
        // there.
        install_model(make_model(name ? name : "Untitled"));
        return Ets_Model_Current_Get(out, 0);
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Model_Clear(EtsT_Obj_Handle model) noexcept {
    FIN("Ets_Model_Clear (model)");
    Model *m = model_arg(model);
    if (!m) return 0;
    try {
        // The replacement is built completely before it is installed, so if building it throws,
        // the old model stays in place and 0 is returned.
        auto fresh = make_model(m->name);
        fresh->id = m->id; // handles of the model itself stay valid; those of its objects do not
        install_model(std::move(fresh));
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Model_Name_Get(EtsT_Obj_Handle model, char *buf, size_t size) noexcept {
    Model *m = model_arg(model);
    if (!m || !buf || !size) return 0;
    prg_string_copy_to_buffer(buf, size, m->name.c_str());
    return 1;
}

EtsT_Obj_Handle Ets_Topo_Top_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model) noexcept {
    Model *m = model_arg(model);
    return store(out, m ? handle_of(HKind::Object, m->id, m->top) : invalid_handle());
}

EtsT_Obj_Handle Ets_Topo_Subnet_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, const char *name) noexcept {
    try {
        return store(out, subnet_create(parent, name));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

EtsT_Obj_Handle Ets_Topo_Node_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, const char *name,
                                     const char *node_model) noexcept {
    try {
        return store(out, node_create(parent, name, node_model));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

EtsT_Obj_Handle Ets_Topo_Node_Find(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, const char *name) noexcept {
    Model *m = model_arg(model);
    if (!m || !name) return store(out, invalid_handle());
    try {
        // The search uses the bare node name, without a subnet path. If several nodes share the
        // name, the first id kept under it is returned; a name whose id list has become empty
        // counts as not found.
        auto it = m->node_by_name.find(name);
        if (it == m->node_by_name.end() || it->second.empty()) return store(out, invalid_handle());
        return store(out, handle_of(HKind::Object, m->id, it->second.front()));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

EtsT_Obj_Handle Ets_Topo_Link_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle a, const char *port_a, EtsT_Obj_Handle b,
                                     const char *port_b, const char *name, VosT_Boolean duplex) noexcept {
    try {
        return store(out, link_create(a, port_a, b, port_b, name, duplex != 0));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Topo_Link_End_Get(EtsT_Obj_Handle link, int32_t end, EtsT_Obj_Handle *node, char *port, size_t size) noexcept {
    Object *l = object_of(rep_of(link));
    // `end` is used as an array index below, so values other than 0 and 1 must be stopped here.
    if (!l || l->kind != ObjKind::Link || !l->installed || end < 0 || end > 1) return 0;
    Model *m = current_model();
    // Both outputs are optional: a caller may ask for the node, the port name or both.
    if (node) *node = handle_of(HKind::Object, m->id, l->end[end]);
    if (port && size) prg_string_copy_to_buffer(port, size, l->port[end].str().c_str());
    return 1;
}

EtsT_Obj_Handle Ets_Obj_From_Hname_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model_or_object, const char *hname) noexcept {
    if (!hname) return store(out, invalid_handle());
    try {
        HandleRep r = rep_of(model_or_object);
        Model *m = model_of(r);
        if (!m) return store(out, invalid_handle());
        std::string_view rest(hname);
        const Object *from = nullptr;
        // The kind of handle decides where the name starts. From a model it must begin with the
        // top object's name; from an object it is relative to that object. With a top object
        // "net", "net.lab.r1" from the model and "lab.r1" from the top object find the same node.
        if (r.kind == HKind::Model) {
            const Object *top = m->get(m->top);
            if (rest == top->name) return store(out, object_handle(*m, *top));
            // The dot is part of the comparison, so "network.r1" is not taken to lie below a top
            // object "net". The same length is then cut off, which leaves "lab.r1" of
            // "net.lab.r1".
            if (rest.compare(0, top->name.size() + 1, top->name + ".") != 0) return store(out, invalid_handle());
            rest.remove_prefix(top->name.size() + 1);
            from = top;
        } else {
            from = object_of(r);
        }
        if (!from) return store(out, invalid_handle());
        const Object *hit = hname_find(*m, *from, rest);
        return store(out, hit ? object_handle(*m, *hit) : invalid_handle());
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Topo_Object_Count_Get(EtsT_Obj_Handle model, int32_t kind) noexcept {
    Model *m = model_arg(model);
    if (!m) return 0;
    const std::vector<uint64_t> *ids = objects_of_kind(*m, kind);
    if (ids) return static_cast<int32_t>(ids->size());
    // The wildcard has no single id list, so its count is a sum of nodes, links and subnets; 3
    // nodes, 2 links and 1 subnet give 6. Utilities are not included.
    if (kind == ETSC_OBJTYPE_ANY) return static_cast<int32_t>(m->nodes.size() + m->links.size() + m->subnets.size());
    return 0;
}

EtsT_Obj_Handle Ets_Topo_Object_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, int32_t kind, int32_t index) noexcept {
    Model *m = model_arg(model);
    if (!m || index < 0) return store(out, invalid_handle());
    const std::vector<uint64_t> *ids = objects_of_kind(*m, kind);
    // The negative test above must come before this cast, since a negative index would turn into a
    // huge unsigned number.
    if (!ids || static_cast<size_t>(index) >= ids->size()) return store(out, invalid_handle());
    return store(out, handle_of(HKind::Object, m->id, (*ids)[static_cast<size_t>(index)]));
}

int32_t Ets_Topo_Assoc_Count_Get(EtsT_Obj_Handle object, int32_t assoc, int32_t kind) noexcept {
    Object *o = object_of(rep_of(object));
    if (!o) return 0;
    try {
        // The full list is built just to be counted, with the same rules as Ets_Topo_Assoc_Get, so
        // the count is the bound for its index while the model does not change.
        return static_cast<int32_t>(associated(*current_model(), *o, assoc, kind).size());
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_Handle Ets_Topo_Assoc_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle object, int32_t assoc, int32_t kind,
                                   int32_t index) noexcept {
    Object *o = object_of(rep_of(object));
    if (!o || index < 0) return store(out, invalid_handle());
    try {
        Model *m = current_model();
        // The list is rebuilt on each call, so stepping through a node's associations by index
        // repeats the whole walk every time; Ets_Topo_Assoc_List_Get does it once.
        std::vector<uint64_t> ids = associated(*m, *o, assoc, kind);
        if (static_cast<size_t>(index) >= ids.size()) return store(out, invalid_handle());
        return store(out, handle_of(HKind::Object, m->id, ids[static_cast<size_t>(index)]));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Topo_Assoc_List_Get(EtsT_Obj_Handle object, int32_t assoc, int32_t kind, PrgT_List *list) noexcept {
    Object *o = object_of(rep_of(object));
    if (!o || !list) return 0;
    try {
        Model *m = current_model();
        for (uint64_t id : associated(*m, *o, assoc, kind)) {
            // Entries are separate heap copies that pass to the list, so whoever empties the list
            // has to release them with prg_mem_free.
            auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
            // Entries inserted before the failure stay in the list, so a result of 0 does not mean
            // the list is unchanged.
            if (!copy) return 0;
            *copy = handle_of(HKind::Object, m->id, id);
            prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
