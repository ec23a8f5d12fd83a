/* Firewall filters: filters, terms, matches, action modifiers and address entries. */
#include "security/rtr_firewall_filter.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

// Builds and releases the records of a firewall configuration as an ownership tree: a filter owns
// its terms, and a term owns its matches and action modifiers. Creates take a record from its
// type's pool, and the filter and term creates also attach empty lists, so callers can append at
// once. Destroying a filter walks down the tree, each level releasing its children before its own
// record. Matches and modifiers carry an untyped value, so their kind must describe that value
// correctly when the destroy runs.
RTR_POOL(RtrT_Firewall_Filter, 8);
RTR_POOL(RtrT_Firewall_Filter_Term, 8);
RTR_POOL(RtrT_Firewall_Filter_Term_Match, 8);
RTR_POOL(RtrT_Firewall_Filter_Term_Action_Modifier, 8);
RTR_POOL(RtrT_Firewall_Filter_Term_Match_Address_Entry, 8);

namespace {

char *rtr_firewall_filter_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Firewall_Filter>(text); }
char *rtr_firewall_filter_term_string_alloc(const char *text) noexcept {
    return rtr_pool_string<RtrT_Firewall_Filter_Term>(text);
}

// Serves as the per-element callback for address lists. The address text is an allocation of its
// own, so freeing just the entry would leak it.
void rtr_fw_address_entry_destroy(RtrT_Firewall_Filter_Term_Match_Address_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->address);
    prg_mem_free(entry);
}

} // namespace

extern "C" {

RtrT_Firewall_Filter *Rtr_Firewall_Filter_Create(void) noexcept {
    FIN("Rtr_Firewall_Filter_Create ()");
    auto *filter = rtr_pool_alloc<RtrT_Firewall_Filter>();
    if (!filter) return nullptr;
    filter->term_lptr = prg_list_create();
    return rtr_create_done(filter, Rtr_Firewall_Filter_Destroy, filter->term_lptr);
}

void Rtr_Firewall_Filter_Destroy(RtrT_Firewall_Filter *filter) noexcept {
    FIN("Rtr_Firewall_Filter_Destroy (filter)");
    if (!filter) return;
    prg_mem_free(filter->name);
    rtr_list_destroy_with<RtrT_Firewall_Filter_Term>(filter->term_lptr, Rtr_Firewall_Filter_Term_Destroy);
    prg_mem_free(filter);
}

void Rtr_Firewall_Filter_Name_Set(RtrT_Firewall_Filter *filter, const char *name) noexcept {
    // A null name leaves the current one in place, so this setter cannot clear a name.
    if (filter && name) rtr_text_replace_unless_equal_with(&filter->name, name, rtr_firewall_filter_string_alloc);
}

RtrT_Firewall_Filter_Term *Rtr_Firewall_Filter_Term_Create(void) noexcept {
    auto *term = rtr_pool_alloc<RtrT_Firewall_Filter_Term>();
    if (!term) return nullptr;
    term->action = RTRC_FW_ACTION_ACCEPT;
    term->match_lptr = prg_list_create();
    term->modifier_lptr = prg_list_create();
    return rtr_create_done(term, Rtr_Firewall_Filter_Term_Destroy, term->match_lptr, term->modifier_lptr);
}

void Rtr_Firewall_Filter_Term_Name_Set(RtrT_Firewall_Filter_Term *term, const char *name) noexcept {
    if (term && name) rtr_text_replace_unless_equal_with(&term->name, name, rtr_firewall_filter_term_string_alloc);
}

void Rtr_Firewall_Filter_Term_Destroy(RtrT_Firewall_Filter_Term *term) noexcept {
    if (!term) return;
    prg_mem_free(term->name);
    rtr_list_destroy_with<RtrT_Firewall_Filter_Term_Match>(term->match_lptr, Rtr_Firewall_Filter_Term_Match_Destroy);
    rtr_list_destroy_with<RtrT_Firewall_Filter_Term_Action_Modifier>(term->modifier_lptr,
                                                                     Rtr_Firewall_Filter_Term_Action_Modifier_Destroy);
    // The action decides ownership here, so it must still be 4 when the term dies if the value is
    // an owned text. With any other action the pointer is left alone.
    if (term->action == RTRC_FW_ACTION_WITH_TEXT) prg_mem_free(term->action_value);
    prg_mem_free(term);
}

RtrT_Firewall_Filter_Term_Match *Rtr_Firewall_Filter_Term_Match_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Firewall_Filter_Term_Match>();
}

void Rtr_Firewall_Filter_Term_Match_Destroy(RtrT_Firewall_Filter_Term_Match *match) noexcept {
    if (!match) return;
    // The kind selects how value is released, so a new kind that owns something needs a case here;
    // unlisted kinds fall to default and their value is not freed.
    switch (match->kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
    case 20:
        // The elements are single allocations, texts or int32_t, so the list can release them
        // itself without a callback. A kind 13 match with two protocols has two such integers.
        if (match->value) prg_list_destroy(static_cast<PrgT_List *>(match->value), 1);
        break;
    case 15:
    case 16:
    case 19:
        // Entries own a nested text, so these kinds need the callback instead of the flat release
        // used above.
        rtr_list_destroy_with<RtrT_Firewall_Filter_Term_Match_Address_Entry>(static_cast<PrgT_List *>(match->value),
                                                                             rtr_fw_address_entry_destroy);
        break;
    case 21:
    case 22:
    case 23:
    case 26:
    case 27:
        // Here value is one plain block, not a list.
        prg_mem_free(match->value);
        break;
    default:
        break;
    }
    prg_mem_free(match);
}

RtrT_Firewall_Filter_Term_Match_Address_Entry *Rtr_Firewall_Filter_Term_Match_Address_Entry_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Firewall_Filter_Term_Match_Address_Entry>();
}

RtrT_Firewall_Filter_Term_Action_Modifier *Rtr_Firewall_Filter_Term_Action_Modifier_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Firewall_Filter_Term_Action_Modifier>();
}

void Rtr_Firewall_Filter_Term_Action_Modifier_Destroy(RtrT_Firewall_Filter_Term_Action_Modifier *modifier) noexcept {
    if (!modifier) return;
    // The listed kinds own a text. Kind 3 keeps an integer inside value itself, so passing it to
    // the free would treat a number such as 1 as a pointer.
    switch (modifier->kind) {
    case 0:
    case 1:
    case 4:
    case 7:
    case 8:
        prg_mem_free(modifier->value);
        break;
    default:
        break;
    }
    prg_mem_free(modifier);
}

} // extern "C"
