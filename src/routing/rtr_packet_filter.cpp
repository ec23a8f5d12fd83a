// Packet filters (access lists).
#include "routing/rtr_packet_filter.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Packet_Filter, 10);

namespace {

char *rtr_packet_filter_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Packet_Filter>(text); }

} // namespace

extern "C" {

RtrT_Packet_Filter *Rtr_Packet_Filter_Create(void) noexcept {
    FIN("Rtr_Packet_Filter_Create ()");
    auto *filter = rtr_pool_alloc<RtrT_Packet_Filter>();
    filter->entry_lptr = prg_list_create();
    return filter;
}

void Rtr_Packet_Filter_Destroy(RtrT_Packet_Filter *filter) noexcept {
    FIN("Rtr_Packet_Filter_Destroy (filter)");
    if (!filter) return;
    /* Entries are released whole until the entry records carry sub-records of their own. */
    prg_list_destroy(filter->entry_lptr, 1);
    prg_mem_free(filter->label);
    prg_mem_free(filter->auxiliary_id);
    prg_mem_free(filter->description);
    prg_mem_free(filter);
}

char *Rtr_Packet_Filter_Label_Get(const RtrT_Packet_Filter *filter) noexcept { return filter ? filter->label : nullptr; }

void Rtr_Packet_Filter_Label_Set(RtrT_Packet_Filter *filter, const char *label) noexcept {
    if (filter && label) rtr_text_replace_unless_equal_with(&filter->label, label, rtr_packet_filter_string_alloc);
}

void Rtr_Packet_Filter_Auxiliary_Id_Set(RtrT_Packet_Filter *filter, const char *auxiliary_id) noexcept {
    if (filter && auxiliary_id)
        rtr_text_replace_unless_equal_with(&filter->auxiliary_id, auxiliary_id, rtr_packet_filter_string_alloc);
}

} // extern "C"
