// Prefix filters (prefix lists and standard access lists).
#include "routing/rtr_prefix_filter.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Prefix_Filter, 10);

extern "C" {

RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create(void) noexcept {
    FIN("Rtr_Prefix_Filter_Create ()");
    auto *filter = rtr_pool_alloc<RtrT_Prefix_Filter>();
    filter->entry_lptr = prg_list_create();
    return filter;
}

void Rtr_Prefix_Filter_Destroy(RtrT_Prefix_Filter *filter) noexcept {
    FIN("Rtr_Prefix_Filter_Destroy (filter)");
    if (!filter) return;
    /* Entries (an address and an action each) own nothing. */
    prg_list_destroy(filter->entry_lptr, 1);
    prg_mem_free(filter->label);
    prg_mem_free(filter->auxiliary_id);
    prg_mem_free(filter->description);
    prg_mem_free(filter);
}

char *Rtr_Prefix_Filter_Label_Get(const RtrT_Prefix_Filter *filter) noexcept { return filter ? filter->label : nullptr; }

char *Rtr_Prefix_Filter_Auxiliary_Id_Get(const RtrT_Prefix_Filter *filter) noexcept {
    return filter ? filter->auxiliary_id : nullptr;
}

void Rtr_Prefix_Filter_Label_Set(RtrT_Prefix_Filter *filter, const char *label) noexcept {
    if (filter && label) rtr_text_replace_unless_equal(&filter->label, label);
}

void Rtr_Prefix_Filter_Auxiliary_Id_Set(RtrT_Prefix_Filter *filter, const char *auxiliary_id) noexcept {
    if (filter && auxiliary_id) rtr_text_replace_unless_equal(&filter->auxiliary_id, auxiliary_id);
}

} // extern "C"
