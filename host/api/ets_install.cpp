/* Host object installation: taking objects out of their model and back in, and removing them.
 * A taken-out object stays in the model's object table (so its handles stay valid) but leaves
 * every list the queries and the project file walk. */
#include "ets_install.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ets_internal.h"
#include "vos.h"

namespace ets {
namespace {

void erase_id(std::vector<uint64_t> &v, uint64_t id) {
    auto it = std::find(v.begin(), v.end(), id);
    if (it != v.end()) v.erase(it);
}

// Object ids grow with creation, so inserting by id puts an object back at its creation place.
void insert_id(std::vector<uint64_t> &v, uint64_t id) { v.insert(std::upper_bound(v.begin(), v.end(), id), id); }

void link_detach(Model &m, const Object &link) {
    for (uint64_t end : link.end)
        if (Object *n = m.get(end)) erase_id(n->links(), link.id);
}

void path_detach(Model &m, const Object &path) {
    auto hops = m.path_hops.find(path.id);
    if (hops == m.path_hops.end()) return;
    for (uint64_t node : hops->second) {
        auto on = m.node_paths.find(node);
        if (on == m.node_paths.end()) continue;
        erase_id(on->second, path.id);
        if (on->second.empty()) m.node_paths.erase(on);
    }
    m.path_hops.erase(hops);
}

// Takes the object out of every list of the model that names it (a link out of its ends' too).
void unlist(Model &m, const Object &o) {
    switch (o.kind) {
    case ObjKind::Path:
        path_detach(m, o);
        erase_id(m.paths, o.id);
        return; // paths are no children of their container
    case ObjKind::Link:
        link_detach(m, o);
        erase_id(m.links, o.id);
        return; // links are no children of their container
    case ObjKind::Node: {
        erase_id(m.nodes, o.id);
        auto byname = m.node_by_name.find(o.name);
        if (byname != m.node_by_name.end()) {
            erase_id(byname->second, o.id);
            if (byname->second.empty()) m.node_by_name.erase(byname);
        }
        break;
    }
    case ObjKind::Subnet:
        erase_id(m.subnets, o.id);
        break;
    case ObjKind::Utility:
        erase_id(m.utilities, o.id);
        break;
    case ObjKind::Top:
        return;
    }
    if (Object *p = m.get(o.parent)) erase_id(p->children(), o.id);
}

bool removable(const Object &o) { return o.kind != ObjKind::Top && (o.kind != ObjKind::Subnet || o.children().empty()); }

// The port the link names at node `node`, "" when the node is at neither end.
std::string port_at(const Object &link, uint64_t node) {
    if (link.end[0] == node) return link.port[0];
    if (link.end[1] == node) return link.port[1];
    return std::string();
}

bool was_end(const Object &link, uint64_t node) { return link.end[0] == node || link.end[1] == node; }

// The port at the end other than `node` (node being one of the ends).
const std::string &other_port(const Object &link, uint64_t node) { return link.end[0] == node ? link.port[1] : link.port[0]; }

Object *live_object(const EtsT_Obj_Handle &h, Model *m) {
    HandleRep r = rep_of(h);
    return model_of(r) == m ? object_of(r) : nullptr;
}

int32_t install_connect(const EtsT_Obj_Handle &link, const EtsT_Obj_Handle &end_a, const EtsT_Obj_Handle &end_b) {
    Model *m = current_model();
    if (!m) return 0;
    Object *l = live_object(link, m), *a = live_object(end_a, m), *b = live_object(end_b, m);
    if (!l || !a || !b || l->kind != ObjKind::Link || a->kind != ObjKind::Node || b->kind != ObjKind::Node) return 0;
    if (!a->installed || !b->installed) return 0;
    std::string pa = port_at(*l, a->id), pb = port_at(*l, b->id);
    const bool a_was = was_end(*l, a->id), b_was = was_end(*l, b->id);
    if (a_was && !b_was) pb = other_port(*l, a->id);
    if (b_was && !a_was) pa = other_port(*l, b->id);
    if (l->installed) {
        link_detach(*m, *l);
    } else {
        insert_id(m->links, l->id);
        l->installed = true;
    }
    // Attached at the place of its creation among each end's links, so a link taken out and put
    // back leaves every query (and the project file) as it was.
    l->end[0] = a->id;
    l->end[1] = b->id;
    l->port[0] = pa;
    l->port[1] = pb;
    insert_id(a->links(), l->id);
    if (b != a) insert_id(b->links(), l->id);
    l->parent = a->parent == b->parent ? a->parent : m->top;
    return 1;
}

// The installed paths over a node leave the model with it: taken out with a node taken out
// (free-standing, so that Ets_Obj_Destroy can release them), removed with a node removed.
void paths_over_node_take_out(Model &m, const Object &node, bool erase = false) {
    auto on = m.node_paths.find(node.id);
    if (on == m.node_paths.end()) return;
    const std::vector<uint64_t> paths = on->second;
    for (uint64_t pid : paths)
        if (Object *p = m.get(pid); p && p->installed) {
            unlist(m, *p);
            p->installed = false;
            if (erase) m.objects.erase(pid);
        }
}

} // namespace

void path_install(Model &m, Object &p, const std::vector<uint64_t> &hops) {
    if (p.installed && m.path_hops.count(p.id)) path_detach(m, p);
    if (!std::binary_search(m.paths.begin(), m.paths.end(), p.id)) insert_id(m.paths, p.id);
    auto &own = m.path_hops[p.id];
    own = hops;
    for (uint64_t node : hops) {
        auto &on = m.node_paths[node];
        if (std::find(on.begin(), on.end(), p.id) == on.end()) insert_id(on, p.id);
    }
    p.installed = true;
    p.parent = m.top;
}

bool object_take_out(Model &m, Object &o) {
    if (!o.installed || !removable(o)) return false;
    if (o.kind == ObjKind::Node) {
        paths_over_node_take_out(m, o);
        const std::vector<uint64_t> links = std::move(o.links());
        o.links().clear();
        for (uint64_t lid : links)
            if (Object *l = m.get(lid); l && l->installed) {
                unlist(m, *l);
                l->installed = false;
            }
    }
    unlist(m, o);
    o.installed = false;
    return true;
}

bool object_erase(Model &m, Object &o) {
    if (!removable(o)) return false;
    const uint64_t id = o.id;
    if (o.installed) {
        if (o.kind == ObjKind::Node) {
            paths_over_node_take_out(m, o, true);
            const std::vector<uint64_t> links = o.links();
            for (uint64_t lid : links)
                if (Object *l = m.get(lid)) {
                    unlist(m, *l);
                    m.objects.erase(lid);
                }
        }
        unlist(m, o);
    }
    m.objects.erase(id);
    return true;
}

} // namespace ets

using namespace ets;

extern "C" {

int32_t Ets_Obj_Uninstall(EtsT_Obj_Handle handle) noexcept {
    FIN("Ets_Obj_Uninstall (handle)");
    HandleRep r = rep_of(handle);
    Object *o = object_of(r);
    try {
        return o && object_take_out(*model_of(r), *o) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Reinstall(EtsT_Obj_Handle handle, EtsT_Obj_Handle parent) noexcept {
    FIN("Ets_Obj_Reinstall (handle, parent)");
    try {
        Model *m = current_model();
        Object *o = m ? live_object(handle, m) : nullptr, *p = m ? live_object(parent, m) : nullptr;
        if (!o || !p || !o->installed || !p->installed) return 0;
        if (o->kind != ObjKind::Node && o->kind != ObjKind::Subnet) return 0;
        if (p->kind != ObjKind::Top && p->kind != ObjKind::Subnet) return 0;
        for (const Object *up = p; up; up = up->parent ? m->get(up->parent) : nullptr)
            if (up == o) return 0;
        if (o->parent == p->id) return 1;
        if (Object *old = m->get(o->parent)) erase_id(old->children(), o->id);
        insert_id(p->children(), o->id);
        o->parent = p->id;
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Installed(EtsT_Obj_Handle handle) noexcept {
    const Object *o = object_of(rep_of(handle));
    return o && o->installed ? 1 : 0;
}

int32_t Ets_Obj_Install_Connect(EtsT_Obj_Handle end_a, EtsT_Obj_Handle end_b, EtsT_Obj_Handle link) noexcept {
    FIN("Ets_Obj_Install_Connect (end_a, end_b, link)");
    try {
        return install_connect(link, end_a, end_b);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Install_Connect_No_Trx(EtsT_Obj_Handle link, EtsT_Obj_Handle end_a, EtsT_Obj_Handle end_b) noexcept {
    FIN("Ets_Obj_Install_Connect_No_Trx (link, end_a, end_b)");
    try {
        return install_connect(link, end_a, end_b);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Delete(EtsT_Obj_Handle handle) noexcept {
    FIN("Ets_Obj_Delete (handle)");
    HandleRep r = rep_of(handle);
    Object *o = object_of(r);
    try {
        return o && object_erase(*model_of(r), *o) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
