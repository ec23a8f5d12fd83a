// AS-path access lists.
#include "routing/rtr_as_path_list.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_AS_Path_List, 10);

namespace {

char *rtr_as_path_list_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_AS_Path_List>(text); }

} // namespace

extern "C" {

RtrT_AS_Path_List *Rtr_AS_Path_List_Create(void) noexcept {
    FIN("Rtr_AS_Path_List_Create ()");
    auto *list = rtr_pool_alloc<RtrT_AS_Path_List>();
    list->entry_lptr = prg_list_create();
    return list;
}

void Rtr_AS_Path_List_Destroy(RtrT_AS_Path_List *list) noexcept {
    FIN("Rtr_AS_Path_List_Destroy (list)");
    if (!list) return;
    /* Entries are released whole until the entry records carry texts of their own. */
    prg_list_destroy(list->entry_lptr, 1);
    prg_mem_free(list->label);
    prg_mem_free(list->auxiliary_id);
    prg_mem_free(list->description);
    prg_mem_free(list);
}

char *Rtr_AS_Path_List_Label_Get(const RtrT_AS_Path_List *list) noexcept { return list ? list->label : nullptr; }

void Rtr_AS_Path_List_Label_Set(RtrT_AS_Path_List *list, const char *label) noexcept {
    if (list && label) rtr_text_replace_unless_equal(&list->label, label);
}

void Rtr_AS_Path_List_Auxiliary_Id_Set(RtrT_AS_Path_List *list, const char *auxiliary_id) noexcept {
    if (list && auxiliary_id)
        rtr_text_replace_unless_equal_with(&list->auxiliary_id, auxiliary_id, rtr_as_path_list_string_alloc);
}

} // extern "C"
