/* Community lists and extended-community lists, their entries and value groups. Both families
 * share one string category for labels, ids, descriptions and expressions; the values inside the
 * groups are host string copies. */
#include "routing/rtr_community_list.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_filter_list.h"
#include "vos.h"

// Builds, edits and tears down two parallel object trees: a list owns its entries, an entry owns
// at most one group plus an expression text, and a group owns its value texts. The templates in
// the unnamed namespace hold the logic that both families share, and the exported functions add
// the NULL checks and choose the types and destroyers. Values reach a group through an entry,
// which gets its group on the first add. Destruction follows the same tree downwards, so an object
// attached to a parent must not also be freed by the caller.
RTR_POOL(RtrT_Community_List, 10);
RTR_POOL(RtrT_Community_List_Entry, 25);
RTR_POOL(RtrT_Community_Group, 25);
RTR_POOL(RtrT_Ext_Community_List, 10);
RTR_POOL(RtrT_Ext_Community_List_Entry, 25);
RTR_POOL(RtrT_Ext_Community_Group, 25);

namespace {

// Copies a text into memory of the shared category. The category is a function-local static, so it
// is defined once, on the first call, and reused by both families.
char *rtr_community_list_string_alloc(const char *text) noexcept {
    static PrgT_Mem_Pool *category = prg_cmo_define("(RTR) RtrT_Community_List character array");
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    // Only the n characters are copied below, not the terminator. The extra byte allocated here
    // has to arrive as zero from prg_cmo_alloc, or the copy would not end.
    auto *copy = static_cast<char *>(prg_cmo_alloc(category, n + 1));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// Common path of the text setters. A NULL text leaves the stored one as it is, so passing NULL
// cannot clear a label, id, description or expression. The field address must be valid; the
// callers test the record before taking it.
void rtr_community_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, rtr_community_list_string_alloc);
}

// Duplicates are not looked for: adding "65000:1" twice stores two texts. A copy that came back
// NULL is not inserted, so no empty slot enters the list from here.
void rtr_community_value_add(PrgT_List *values, const char *text) noexcept {
    if (!values || !text) return;
    if (char *copy = prg_string_copy(text)) prg_list_insert(values, copy, PRGC_LISTPOS_TAIL);
}

/* Shared bodies of the two families. */
template <typename List, typename Entry>
void rtr_community_list_insert(List *list, Entry *entry, int32_t position) noexcept {
    // If the list, its entry list or the entry is missing, nothing is inserted and nothing reports
    // it; the entry then still belongs to the caller. With 3 entries, position 1 makes the new
    // entry the second one, while position 9 lies past the end and makes it the fourth.
    if (list && list->entry_lptr && entry)
        prg_list_insert(list->entry_lptr, entry, rtr_filter_list_insert_position(list->entry_lptr, position));
}

// Shared teardown of an entry; the group destroyer is a parameter because the two families have
// different group types. The members go before the record, since their pointers are stored in it.
template <typename Entry, typename GroupDestroyFn>
void rtr_community_entry_release(Entry *entry, GroupDestroyFn group_destroy) noexcept {
    if (!entry) return;
    prg_mem_free(entry->regular_expression);
    // An entry with only an expression has no group. Both destroyers passed in return at once on
    // NULL, so no test is needed here.
    group_destroy(entry->community_group_ptr);
    prg_mem_free(entry);
}

/* A group the entry held before is not freed: it goes back to the caller, who may still hold
 * and free it. */
template <typename Entry, typename Group>
void rtr_community_entry_group_set(Entry *entry, Group *group) noexcept {
    if (entry) entry->community_group_ptr = group;
}

/* The entry's group, created when it has none. */
template <typename Entry, typename CreateFn>
auto rtr_community_entry_group(Entry *entry, CreateFn group_create) noexcept {
    // The entry is dereferenced without a check, so callers must rule out NULL first. Passing the
    // address of the pointer lets a new group be stored in the entry, which then owns it.
    return rtr_record_get_or_create(&entry->community_group_ptr, group_create);
}

} // namespace

// Defined outside the extern "C" block below, yet it has C linkage, because the header has already
// declared it so.
int32_t Rtr_Community_List_Num_Entries_Get(const RtrT_Community_List *list) noexcept {
    return list ? prg_list_size(list->entry_lptr) : 0;
}

extern "C" {

RtrT_Community_List *Rtr_Community_List_Create(void) noexcept {
    FIN("Rtr_Community_List_Create ()");
    // The entry list comes from rtr_filter_list_init. It has to exist before entries are added,
    // because rtr_community_list_insert ignores a list without one.
    return rtr_filter_list_init(rtr_pool_alloc<RtrT_Community_List>());
}

void Rtr_Community_List_Destroy(RtrT_Community_List *list) noexcept {
    FIN("Rtr_Community_List_Destroy (list)");
    // Each entry goes through its own destroyer, which also takes the group and its values. An
    // entry must therefore sit in one list only, or it would be freed twice.
    rtr_filter_list_release<RtrT_Community_List_Entry>(list, Rtr_Community_List_Entry_Destroy);
}

// The pointer refers to the list's own text, so it should not be kept across a later label change
// or the destruction of the list.
char *Rtr_Community_List_Label_Get(const RtrT_Community_List *list) noexcept { return list ? list->label : nullptr; }
char *Rtr_Community_List_Auxiliary_Id_Get(const RtrT_Community_List *list) noexcept {
    return list ? list->auxiliary_id : nullptr;
}
char *Rtr_Community_List_Description_Get(const RtrT_Community_List *list) noexcept { return list ? list->description : nullptr; }
void Rtr_Community_List_Label_Set(RtrT_Community_List *list, const char *label) noexcept {
    if (list) rtr_community_text_set(&list->label, label);
}
void Rtr_Community_List_Auxiliary_Id_Set(RtrT_Community_List *list, const char *auxiliary_id) noexcept {
    if (list) rtr_community_text_set(&list->auxiliary_id, auxiliary_id);
}
void Rtr_Community_List_Description_Set(RtrT_Community_List *list, const char *description) noexcept {
    if (list) rtr_community_text_set(&list->description, description);
}
// The 0 for a NULL list equals RTRC_COMMUNITY_LIST_STANDARD, so a caller that must tell the two
// apart has to test the list itself.
RtrT_Community_List_Type Rtr_Community_List_Type_Get(const RtrT_Community_List *list) noexcept { return list ? list->type : 0; }
void Rtr_Community_List_Type_Set(RtrT_Community_List *list, RtrT_Community_List_Type type) noexcept {
    if (list) list->type = type;
}
void Rtr_Community_List_Define(RtrT_Community_List *list) noexcept {
    if (list) list->defined = 1;
}
int32_t Rtr_Community_List_Is_Defined(const RtrT_Community_List *list) noexcept { return list ? list->defined : 0; }
// Independent of the defined flag: neither setter looks at the other, so a list can be referenced
// without being defined.
void Rtr_Community_List_Reference(RtrT_Community_List *list) noexcept {
    if (list) list->referenced = 1;
}
int32_t Rtr_Community_List_Is_Referenced(const RtrT_Community_List *list) noexcept { return list ? list->referenced : 0; }

void Rtr_Community_List_Insert(RtrT_Community_List *list, RtrT_Community_List_Entry *entry, int32_t position) noexcept {
    rtr_community_list_insert(list, entry, position);
}

// The entry stays linked and owned by the list; a caller may edit it but must not destroy it.
RtrT_Community_List_Entry *Rtr_Community_List_Access(const RtrT_Community_List *list, int32_t index) noexcept {
    return rtr_filter_list_entry_at<RtrT_Community_List_Entry>(list, index);
}

// Until Rtr_Community_List_Insert links it into a list, the new entry belongs to the caller, who
// has to destroy it if it is dropped.
RtrT_Community_List_Entry *Rtr_Community_List_Entry_Create(void) noexcept {
    FIN("Rtr_Community_List_Entry_Create ()");
    return rtr_pool_alloc<RtrT_Community_List_Entry>();
}

void Rtr_Community_List_Entry_Destroy(RtrT_Community_List_Entry *entry) noexcept {
    rtr_community_entry_release(entry, Rtr_Community_Group_Destroy);
}

void Rtr_Community_List_Entry_Action_Set(RtrT_Community_List_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}
// A NULL entry gives 0, the same value as an entry whose action was not set yet.
int32_t Rtr_Community_List_Entry_Action_Get(const RtrT_Community_List_Entry *entry) noexcept { return entry ? entry->action : 0; }

// Passing NULL detaches the group, and the next Rtr_Community_Group_Single_Community_Add then
// creates a fresh one. One group must not be set on two entries, because each entry destroys the
// group it holds.
void Rtr_Community_List_Entry_Community_Group_Set(RtrT_Community_List_Entry *entry, RtrT_Community_Group *group) noexcept {
    rtr_community_entry_group_set(entry, group);
}

RtrT_Community_Group *Rtr_Community_List_Entry_Community_Group_Get(const RtrT_Community_List_Entry *entry) noexcept {
    return entry ? entry->community_group_ptr : nullptr;
}

// Does not touch the group: an entry can hold both an expression and a group, and its destroyer
// handles both.
void Rtr_Community_List_Entry_Regular_Expression_Set(RtrT_Community_List_Entry *entry, const char *regexp) noexcept {
    if (entry) rtr_community_text_set(&entry->regular_expression, regexp);
}

char *Rtr_Community_List_Entry_Regular_Expression_Get(const RtrT_Community_List_Entry *entry) noexcept {
    return entry ? entry->regular_expression : nullptr;
}

RtrT_Community_Group *Rtr_Community_Group_Create(void) noexcept {
    auto *group = rtr_pool_alloc<RtrT_Community_Group>();
    if (!group) return nullptr;
    group->communities_lptr = prg_list_create();
    return rtr_create_done(group, Rtr_Community_Group_Destroy, group->communities_lptr);
}

// Does not know which entry points to the group. Detach an attached group from its entry first, or
// the entry keeps a pointer to freed memory and destroys it again later.
void Rtr_Community_Group_Destroy(RtrT_Community_Group *group) noexcept {
    if (!group) return;
    rtr_text_list_destroy(&group->communities_lptr);
    prg_mem_free(group);
}

// On a fresh entry, adding "65000:100" creates the group, stores it in the entry and appends the
// text; adding "65000:200" finds that group and appends after it. Both arguments are checked
// before the group is touched, so a NULL text does not leave an empty group behind.
void Rtr_Community_Group_Single_Community_Add(RtrT_Community_List_Entry *entry, const char *community_id) noexcept {
    if (!entry || !community_id) return;
    if (RtrT_Community_Group *group = rtr_community_entry_group(entry, Rtr_Community_Group_Create))
        rtr_community_value_add(group->communities_lptr, community_id);
}

RtrT_Ext_Community_List *Rtr_Ext_Community_List_Create(void) noexcept {
    FIN("Rtr_Ext_Community_List_Create ()");
    return rtr_filter_list_init(rtr_pool_alloc<RtrT_Ext_Community_List>());
}

void Rtr_Ext_Community_List_Destroy(RtrT_Ext_Community_List *list) noexcept {
    FIN("Rtr_Ext_Community_List_Destroy (list)");
    rtr_filter_list_release<RtrT_Ext_Community_List_Entry>(list, Rtr_Ext_Community_List_Entry_Destroy);
}

char *Rtr_Ext_Community_List_Label_Get(const RtrT_Ext_Community_List *list) noexcept { return list ? list->label : nullptr; }
void Rtr_Ext_Community_List_Label_Set(RtrT_Ext_Community_List *list, const char *label) noexcept {
    if (list) rtr_community_text_set(&list->label, label);
}
RtrT_Community_List_Type Rtr_Ext_Community_List_Type_Get(const RtrT_Ext_Community_List *list) noexcept {
    return list ? list->type : 0;
}
void Rtr_Ext_Community_List_Type_Set(RtrT_Ext_Community_List *list, RtrT_Community_List_Type type) noexcept {
    if (list) list->type = type;
}
int32_t Rtr_Ext_Community_List_Num_Entries_Get(const RtrT_Ext_Community_List *list) noexcept {
    return list ? prg_list_size(list->entry_lptr) : 0;
}

void Rtr_Ext_Community_List_Insert(RtrT_Ext_Community_List *list, RtrT_Ext_Community_List_Entry *entry,
                                   int32_t position) noexcept {
    rtr_community_list_insert(list, entry, position);
}

RtrT_Ext_Community_List_Entry *Rtr_Ext_Community_List_Access(const RtrT_Ext_Community_List *list, int32_t index) noexcept {
    return rtr_filter_list_entry_at<RtrT_Ext_Community_List_Entry>(list, index);
}

// Unlike Rtr_Ext_Community_List_Access, this ends the list's ownership: the caller must destroy
// the entry or insert it again. Later entries move down one, so after removing index 1 the former
// index 2 is found at 1.
RtrT_Ext_Community_List_Entry *RtrT_Ext_Community_List_Remove(RtrT_Ext_Community_List *list, int32_t index) noexcept {
    return rtr_filter_list_entry_remove<RtrT_Ext_Community_List_Entry>(list, index);
}

RtrT_Ext_Community_List_Entry *Rtr_Ext_Community_List_Entry_Create(void) noexcept {
    FIN("Rtr_Ext_Community_List_Entry_Create ()");
    return rtr_pool_alloc<RtrT_Ext_Community_List_Entry>();
}

void Rtr_Ext_Community_List_Entry_Destroy(RtrT_Ext_Community_List_Entry *entry) noexcept {
    // Same teardown as for a community-list entry; only the group destroyer differs, as this group
    // has two lists to free.
    rtr_community_entry_release(entry, Rtr_Ext_Community_Group_Destroy);
}

void Rtr_Ext_Community_List_Entry_Action_Set(RtrT_Ext_Community_List_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}
int32_t Rtr_Ext_Community_List_Entry_Action_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept {
    return entry ? entry->action : 0;
}

void Rtr_Ext_Community_List_Entry_Community_Group_Set(RtrT_Ext_Community_List_Entry *entry,
                                                      RtrT_Ext_Community_Group *group) noexcept {
    rtr_community_entry_group_set(entry, group);
}

RtrT_Ext_Community_Group *Rtr_Ext_Community_List_Entry_Community_Group_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept {
    return entry ? entry->community_group_ptr : nullptr;
}

void Rtr_Ext_Community_List_Entry_Regular_Expression_Set(RtrT_Ext_Community_List_Entry *entry, const char *regexp) noexcept {
    if (entry) rtr_community_text_set(&entry->regular_expression, regexp);
}

char *Rtr_Ext_Community_List_Entry_Regular_Expression_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept {
    return entry ? entry->regular_expression : nullptr;
}

RtrT_Ext_Community_Group *Rtr_Ext_Community_Group_Create(void) noexcept {
    auto *group = rtr_pool_alloc<RtrT_Ext_Community_Group>();
    if (!group) return nullptr;
    group->route_target_lptr = prg_list_create();
    group->site_of_origin_lptr = prg_list_create();
    // Both lists are passed on together with the destroyer. A list added to the group has to be
    // added here and in Rtr_Ext_Community_Group_Destroy as well.
    return rtr_create_done(group, Rtr_Ext_Community_Group_Destroy, group->route_target_lptr, group->site_of_origin_lptr);
}

void Rtr_Ext_Community_Group_Destroy(RtrT_Ext_Community_Group *group) noexcept {
    if (!group) return;
    rtr_text_list_destroy(&group->route_target_lptr);
    rtr_text_list_destroy(&group->site_of_origin_lptr);
    prg_mem_free(group);
}

// Shares one group with Rtr_Ext_Community_Group_Single_Soo_Add. Whichever is called first creates
// the group with both lists, so adding a route target and then a site of origin leaves one group
// with one text in each list.
void Rtr_Ext_Community_Group_Single_Rt_Add(RtrT_Ext_Community_List_Entry *entry, const char *rt) noexcept {
    if (!entry || !rt) return;
    if (RtrT_Ext_Community_Group *group = rtr_community_entry_group(entry, Rtr_Ext_Community_Group_Create))
        rtr_community_value_add(group->route_target_lptr, rt);
}

void Rtr_Ext_Community_Group_Single_Soo_Add(RtrT_Ext_Community_List_Entry *entry, const char *soo) noexcept {
    if (!entry || !soo) return;
    if (RtrT_Ext_Community_Group *group = rtr_community_entry_group(entry, Rtr_Ext_Community_Group_Create))
        rtr_community_value_add(group->site_of_origin_lptr, soo);
}

} // extern "C"
