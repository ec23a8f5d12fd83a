/* Objects a post-import step inferred ("creation data" "DCI.Post Import") are no existing
 * objects of an incremental run: the network build creates them afresh. */
#include "import/rtr_state_pending.h"

#include "ets_obj.h"
#include "vos.h"

void rtr_state_remove_inferred_objects_from_list(PrgT_List *obj_lptr) noexcept {
    FIN("rtr_state_remove_inferred_objects_from_list (obj_lptr)");
    /* One pass that keeps the order: each element leaves the head and comes back at the tail
     * unless it is inferred, so removing costs nothing per element. */
    for (int32_t i = 0, n = prg_list_size(obj_lptr); i < n; ++i) {
        auto *obj = static_cast<EtsT_Obj_Handle *>(prg_list_remove(obj_lptr, PRGC_LISTPOS_HEAD));
        char data[100] = "";
        if (obj && Ets_Obj_Attr_Get(*obj, "creation data", data) == 1 &&
            Vos_String_Case_Insens_Equal(data, "DCI.Post Import")) {
            prg_mem_free(obj);
            continue;
        }
        prg_list_insert(obj_lptr, obj, PRGC_LISTPOS_TAIL);
    }
}
