// Firewall filters.
#include "security/rtr_firewall_filter.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Firewall_Filter, 10);

namespace {

char *rtr_firewall_filter_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Firewall_Filter>(text); }

} // namespace

extern "C" {

RtrT_Firewall_Filter *Rtr_Firewall_Filter_Create(void) noexcept {
    FIN("Rtr_Firewall_Filter_Create ()");
    auto *filter = rtr_pool_alloc<RtrT_Firewall_Filter>();
    filter->term_lptr = prg_list_create();
    return filter;
}

void Rtr_Firewall_Filter_Destroy(RtrT_Firewall_Filter *filter) noexcept {
    FIN("Rtr_Firewall_Filter_Destroy (filter)");
    if (!filter) return;
    /* Terms are released whole until the term records own sub-records. */
    prg_list_destroy(filter->term_lptr, 1);
    prg_mem_free(filter->name);
    prg_mem_free(filter);
}

void Rtr_Firewall_Filter_Name_Set(RtrT_Firewall_Filter *filter, const char *name) noexcept {
    if (filter && name) rtr_text_replace_unless_equal_with(&filter->name, name, rtr_firewall_filter_string_alloc);
}

} // extern "C"
