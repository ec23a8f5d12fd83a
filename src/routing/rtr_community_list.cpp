// Community lists and extended-community lists.
#include "routing/rtr_community_list.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Community_List, 10);
RTR_POOL(RtrT_Ext_Community_List, 10);

namespace {

/* Both families release the same way; entries are released whole until the entry records
 * carry sub-records of their own. */
template <typename T>
void rtr_community_list_release(T *list) noexcept {
    if (!list) return;
    prg_list_destroy(list->entry_lptr, 1);
    prg_mem_free(list->label);
    prg_mem_free(list->auxiliary_id);
    prg_mem_free(list->description);
    prg_mem_free(list);
}

template <typename T>
T *rtr_community_list_new() noexcept {
    auto *list = rtr_pool_alloc<T>();
    list->entry_lptr = prg_list_create();
    return list;
}

} // namespace

extern "C" {

RtrT_Community_List *Rtr_Community_List_Create(void) noexcept {
    FIN("Rtr_Community_List_Create ()");
    return rtr_community_list_new<RtrT_Community_List>();
}

void Rtr_Community_List_Destroy(RtrT_Community_List *list) noexcept {
    FIN("Rtr_Community_List_Destroy (list)");
    rtr_community_list_release(list);
}

char *Rtr_Community_List_Label_Get(const RtrT_Community_List *list) noexcept { return list ? list->label : nullptr; }

void Rtr_Community_List_Label_Set(RtrT_Community_List *list, const char *label) noexcept {
    if (list && label) rtr_text_replace_unless_equal(&list->label, label);
}

void Rtr_Community_List_Auxiliary_Id_Set(RtrT_Community_List *list, const char *auxiliary_id) noexcept {
    if (list && auxiliary_id) rtr_text_replace_unless_equal(&list->auxiliary_id, auxiliary_id);
}

RtrT_Ext_Community_List *Rtr_Ext_Community_List_Create(void) noexcept {
    FIN("Rtr_Ext_Community_List_Create ()");
    return rtr_community_list_new<RtrT_Ext_Community_List>();
}

void Rtr_Ext_Community_List_Destroy(RtrT_Ext_Community_List *list) noexcept {
    FIN("Rtr_Ext_Community_List_Destroy (list)");
    rtr_community_list_release(list);
}

char *Rtr_Ext_Community_List_Label_Get(const RtrT_Ext_Community_List *list) noexcept {
    return list ? list->label : nullptr;
}

void Rtr_Ext_Community_List_Label_Set(RtrT_Ext_Community_List *list, const char *label) noexcept {
    if (list && label) rtr_text_replace_unless_equal(&list->label, label);
}

} // extern "C"
