/* Objects a post-import step inferred ("creation data" "DCI.Post Import") are no existing
 * objects of an incremental run: the network build creates them afresh. With external-AS
 * creation on, the inferred external AS nodes next to existing objects (directly, or behind an
 * inferred switch that then goes too) are removed before the run. */
#include "core/rtr_list.h"
#include "import/rtr_state_pending.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dci_link.h"
#include "ets_install.h"
#include "ets_obj.h"
#include "ets_selfdesc.h"
#include "ets_topo.h"
#include "vos.h"

void rtr_state_remove_inferred_objects_from_list(PrgT_List *obj_lptr) noexcept {
    FIN("rtr_state_remove_inferred_objects_from_list (obj_lptr)");
    /* One pass that keeps the order: each element leaves the head and comes back at the tail
     * unless it is inferred, so removing costs nothing per element. */
    for (int32_t i = 0, n = prg_list_size(obj_lptr); i < n; ++i) {
        auto *obj = static_cast<EtsT_Obj_Handle *>(prg_list_remove(obj_lptr, PRGC_LISTPOS_HEAD));
        char data[100] = "";
        if (obj && Ets_Obj_Attr_Get(*obj, "creation data", data) == 1 && Vos_String_Case_Insens_Equal(data, "DCI.Post Import")) {
            prg_mem_free(obj);
            continue;
        }
        prg_list_insert(obj_lptr, obj, PRGC_LISTPOS_TAIL);
    }
}

namespace {

bool inferred(EtsT_Obj_Handle obj) noexcept {
    char data[100] = "";
    return Ets_Obj_Attr_Get(obj, "creation data", data) == 1 && Vos_String_Case_Insens_Equal(data, "DCI.Post Import");
}

bool external_as(EtsT_Obj_Handle obj) noexcept {
    char flag[100] = "";
    return Ets_Obj_Attr_Symbol_Get(obj, "External AS Node", flag) == 1 && Vos_String_Case_Insens_Equal(flag, "Enabled");
}

/* The links between two nodes, in either direction. */
std::vector<EtsT_Obj_Handle> links_between(EtsT_Obj_Handle a, EtsT_Obj_Handle b) {
    std::vector<EtsT_Obj_Handle> out;
    for (int32_t dir = 0; dir < 2; ++dir)
        for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(a, dir, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle link = Ets_Topo_Assoc_Get(nullptr, a, dir, ETSC_OBJTYPE_LINK, i);
            EtsT_Obj_Handle e0, e1;
            if (Ets_Topo_Link_End_Get(link, 0, &e0, nullptr, 0) != 1 || Ets_Topo_Link_End_Get(link, 1, &e1, nullptr, 0) != 1)
                continue;
            if ((Ets_Obj_Equal(e0, a) && Ets_Obj_Equal(e1, b)) || (Ets_Obj_Equal(e0, b) && Ets_Obj_Equal(e1, a)))
                if (std::none_of(out.begin(), out.end(), [&](EtsT_Obj_Handle h) { return Ets_Obj_Equal(h, link); }))
                    out.push_back(link);
        }
    return out;
}

/* The nodes at the far ends of a node's links, each once, in link order. */
std::vector<EtsT_Obj_Handle> neighbours(EtsT_Obj_Handle node) {
    std::vector<EtsT_Obj_Handle> out;
    for (int32_t dir = 0; dir < 2; ++dir)
        for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(node, dir, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle link = Ets_Topo_Assoc_Get(nullptr, node, dir, ETSC_OBJTYPE_LINK, i);
            for (int32_t e = 0; e < 2; ++e) {
                EtsT_Obj_Handle far;
                if (Ets_Topo_Link_End_Get(link, e, &far, nullptr, 0) != 1 || Ets_Obj_Equal(far, node)) continue;
                if (std::none_of(out.begin(), out.end(), [&](EtsT_Obj_Handle h) { return Ets_Obj_Equal(h, far); }))
                    out.push_back(far);
            }
        }
    return out;
}

/* Takes the first link between the two nodes out of the model, so that the host can put the
 * connection it stored back on the node that replaces the AS node. */
void first_link_uninstall(EtsT_Obj_Handle a, EtsT_Obj_Handle b) {
    std::vector<EtsT_Obj_Handle> links = links_between(a, b);
    if (!links.empty()) Ets_Obj_Uninstall(links.front());
}

} // namespace

void rtr_state_remove_inferred_objects(PrgT_List *obj_lptr) noexcept {
    FIN("rtr_state_remove_inferred_objects (obj_lptr)");
    try {
        for (EtsT_Obj_Handle *x_ptr : rtr_list_of<EtsT_Obj_Handle>(obj_lptr)) {
            if (!x_ptr || Ets_Obj_Invalid(*x_ptr) || Ets_Obj_Installed(*x_ptr) != 1) continue;
            const EtsT_Obj_Handle x = *x_ptr;
            if (Ets_Obj_Type_Is_A(Ets_Obj_Type_Get(x), ETSC_OBJTYPE_NODE) != 1) continue;
            for (EtsT_Obj_Handle y : neighbours(x)) {
                if (Ets_Obj_Invalid(y) || Ets_Obj_Installed(y) != 1) continue;
                const char *machine = Ets_Selfdesc_Core_Requirement_Get(Ets_Selfdesc_Get(y), "machine type", 0);
                if (machine && std::strstr(machine, "switch") && inferred(y)) {
                    /* An inferred switch: the inferred AS nodes behind it go with it. */
                    int32_t removed = 0;
                    for (EtsT_Obj_Handle z : neighbours(y)) {
                        if (Ets_Obj_Invalid(z) || Ets_Obj_Equal(z, x) || !inferred(z) || !external_as(z)) continue;
                        for (EtsT_Obj_Handle l : links_between(x, z)) Ets_Obj_Delete(l);
                        for (EtsT_Obj_Handle l : links_between(y, z)) Ets_Obj_Delete(l);
                        Ets_Obj_Delete(z);
                        ++removed;
                    }
                    if (removed > 0) {
                        Dci_Ext_AS_Link_Info_Store(x, y);
                        first_link_uninstall(x, y);
                        Ets_Obj_Delete(y);
                    }
                } else if (inferred(y) && external_as(y)) {
                    Dci_Ext_AS_Link_Info_Store(x, y);
                    first_link_uninstall(x, y);
                    Ets_Obj_Delete(y);
                }
            }
        }
    } catch (...) {}
}
