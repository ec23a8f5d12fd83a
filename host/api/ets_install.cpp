// Host object installation: (re)connecting a link between two nodes.
#include "ets_install.h"

#include <algorithm>
#include <string>

#include "ets_internal.h"
#include "vos.h"

using namespace ets;

namespace {

void detach(Model &m, Object &link) {
    for (uint64_t end : link.end)
        if (Object *n = m.get(end)) n->links.erase(std::remove(n->links.begin(), n->links.end(), link.id), n->links.end());
}

// The port the link names at node `node`, "" when the node is at neither end.
std::string port_at(const Object &link, uint64_t node) {
    if (link.end[0] == node) return link.port[0];
    if (link.end[1] == node) return link.port[1];
    return std::string();
}

} // namespace

extern "C" {

int32_t Ets_Obj_Install_Connect_No_Trx(EtsT_Obj_Handle link, EtsT_Obj_Handle end_a, EtsT_Obj_Handle end_b) noexcept {
    FIN("Ets_Obj_Install_Connect_No_Trx (link, end_a, end_b)");
    try {
        Model *m = current_model();
        Object *l = object_of(rep_of(link));
        Object *a = object_of(rep_of(end_a));
        Object *b = object_of(rep_of(end_b));
        if (!m || !l || !a || !b || l->kind != ObjKind::Link || a->kind != ObjKind::Node || b->kind != ObjKind::Node)
            return 0;
        if (model_of(rep_of(link)) != m || model_of(rep_of(end_a)) != m || model_of(rep_of(end_b)) != m) return 0;
        const std::string pa = port_at(*l, a->id), pb = port_at(*l, b->id);
        detach(*m, *l);
        link_connect(*m, *l, *a, pa, *b, pb, l->duplex);
        return 1;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
