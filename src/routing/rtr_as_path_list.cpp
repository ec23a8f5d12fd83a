/* AS-path access lists, their entries and the entries' expression matches. */
#include "routing/rtr_as_path_list.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "routing/rtr_filter_list.h"
#include "vos.h"

// Builds, edits and frees three linked records: a list owns its entries, an entry owns its
// expression text and an optional match, and a match owns its contents. Destruction follows the
// same path downwards, so destroying a list also releases each entry with its match. Setters store
// private copies while getters hand out the stored pointer, so a fetched text is good only until
// that field is replaced or its record is destroyed. NULL records are accepted throughout: setters
// ignore them and getters return a neutral value.
RTR_POOL(RtrT_AS_Path_List, 10);
RTR_POOL(RtrT_AS_Path_List_Entry, 25);
RTR_POOL(RtrT_AS_Path_Match, 5);

namespace {

/* The texts of all three records but the list label come from the list's string category. */
char *rtr_as_path_list_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_AS_Path_List>(text); }

// A NULL text leaves the field as it was, so these setters can replace a text but cannot clear
// one.
void rtr_as_path_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, rtr_as_path_list_string_alloc);
}

} // namespace

extern "C" {

RtrT_AS_Path_List *Rtr_AS_Path_List_Create(void) noexcept {
    FIN("Rtr_AS_Path_List_Create ()");
    return rtr_filter_list_init(rtr_pool_alloc<RtrT_AS_Path_List>());
}

void Rtr_AS_Path_List_Destroy(RtrT_AS_Path_List *list) noexcept {
    FIN("Rtr_AS_Path_List_Destroy (as_path_list_ptr)");
    // The entry destroyer is passed in because an entry holds a match and a text of its own;
    // freeing the bare entry records would leak both.
    rtr_filter_list_release<RtrT_AS_Path_List_Entry>(list, Rtr_AS_Path_List_Entry_Destroy);
}

char *Rtr_AS_Path_List_Label_Get(const RtrT_AS_Path_List *list) noexcept { return list ? list->label : nullptr; }
char *Rtr_AS_Path_List_Auxiliary_Id_Get(const RtrT_AS_Path_List *list) noexcept { return list ? list->auxiliary_id : nullptr; }
char *Rtr_AS_Path_List_Description_Get(const RtrT_AS_Path_List *list) noexcept { return list ? list->description : nullptr; }

void Rtr_AS_Path_List_Label_Set(RtrT_AS_Path_List *list, const char *label) noexcept {
    // The label is the one text here that goes through the plain replace helper instead of the
    // list's string category, so keep it apart from rtr_as_path_text_set.
    if (list && label) rtr_text_replace_unless_equal(&list->label, label);
}

void Rtr_AS_Path_List_Auxiliary_Id_Set(RtrT_AS_Path_List *list, const char *auxiliary_id) noexcept {
    if (list) rtr_as_path_text_set(&list->auxiliary_id, auxiliary_id);
}

void Rtr_AS_Path_List_Description_Set(RtrT_AS_Path_List *list, const char *description) noexcept {
    if (list) rtr_as_path_text_set(&list->description, description);
}

void Rtr_AS_Path_List_Define(RtrT_AS_Path_List *list) noexcept {
    if (list) list->defined = 1;
}
int32_t Rtr_AS_Path_List_Is_Defined(const RtrT_AS_Path_List *list) noexcept { return list ? list->defined : 0; }
void Rtr_AS_Path_List_Reference(RtrT_AS_Path_List *list) noexcept {
    if (list) list->referenced = 1;
}
int32_t Rtr_AS_Path_List_Is_Referenced(const RtrT_AS_Path_List *list) noexcept { return list ? list->referenced : 0; }

int32_t Rtr_AS_Path_List_Num_Entries_Get(const RtrT_AS_Path_List *list) noexcept {
    return list ? prg_list_size(list->entry_lptr) : 0;
}

void Rtr_AS_Path_List_Insert(RtrT_AS_Path_List *list, RtrT_AS_Path_List_Entry *entry, int32_t index) noexcept {
    // When any of the three is missing the entry is not taken, and nothing tells the caller so; it
    // still has to destroy the entry then.
    if (list && list->entry_lptr && entry)
        prg_list_insert(list->entry_lptr, entry, rtr_filter_list_insert_position(list->entry_lptr, index));
}

RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Access(const RtrT_AS_Path_List *list, int32_t index) noexcept {
    return rtr_filter_list_entry_at<RtrT_AS_Path_List_Entry>(list, index);
}

RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Remove(RtrT_AS_Path_List *list, int32_t index) noexcept {
    // The list no longer frees a removed entry, so the caller must insert it again or pass it to
    // Rtr_AS_Path_List_Entry_Destroy.
    return rtr_filter_list_entry_remove<RtrT_AS_Path_List_Entry>(list, index);
}

RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Entry_Create(void) noexcept {
    FIN("Rtr_AS_Path_List_Entry_Create ()");
    return rtr_pool_alloc<RtrT_AS_Path_List_Entry>();
}

void Rtr_AS_Path_List_Entry_Destroy(RtrT_AS_Path_List_Entry *entry) noexcept {
    FIN("Rtr_AS_Path_List_Entry_Destroy (as_path_list_entry_ptr)");
    if (!entry) return;
    // The entry is the owner of its match, so one match must not be set on two entries or it would
    // be freed twice; Rtr_AS_Path_Match_Copy makes a separate one.
    Rtr_AS_Path_Match_Destroy(entry->match_ptr);
    prg_mem_free(entry->regular_expression);
    prg_mem_free(entry);
}

// The 0 returned for a NULL entry equals the action of a new entry and is neither deny (1) nor
// permit (2).
int32_t Rtr_AS_Path_List_Entry_Action_Get(const RtrT_AS_Path_List_Entry *entry) noexcept { return entry ? entry->action : 0; }
void Rtr_AS_Path_List_Entry_Action_Set(RtrT_AS_Path_List_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}

char *Rtr_AS_Path_List_Entry_Regular_Expression_Get(const RtrT_AS_Path_List_Entry *entry) noexcept {
    return entry ? entry->regular_expression : nullptr;
}

void Rtr_AS_Path_List_Entry_Regular_Expression_Set(RtrT_AS_Path_List_Entry *entry, const char *regexp) noexcept {
    if (entry) rtr_as_path_text_set(&entry->regular_expression, regexp);
}

RtrT_AS_Path_Match *Rtr_AS_Path_List_Entry_Match_Get(const RtrT_AS_Path_List_Entry *entry) noexcept {
    return entry ? entry->match_ptr : nullptr;
}

void Rtr_AS_Path_List_Entry_Match_Set(RtrT_AS_Path_List_Entry *entry, RtrT_AS_Path_Match *match_ptr) noexcept {
    /* A match the entry held before stays with the caller, who may still hold and free it. */
    if (entry) entry->match_ptr = match_ptr;
}

RtrT_AS_Path_Match *Rtr_AS_Path_Match_Create(void) noexcept {
    FIN("Rtr_AS_Path_Match_Create ()");
    auto *match = rtr_pool_alloc<RtrT_AS_Path_Match>();
    // Type 0 already means "starts with", so a zeroed field would look like a real condition; -1
    // keeps an unset type distinct.
    if (match) match->regexp_type = -1;
    return match;
}

void Rtr_AS_Path_Match_Destroy(RtrT_AS_Path_Match *match_ptr) noexcept {
    if (!match_ptr) return;
    prg_mem_free(match_ptr->regexp_contents);
    prg_mem_free(match_ptr);
}

RtrT_AS_Path_Match *Rtr_AS_Path_Match_Copy(const RtrT_AS_Path_Match *match_ptr) noexcept {
    FIN("Rtr_AS_Path_Match_Copy (match_ptr)");
    if (!match_ptr) return nullptr;
    RtrT_AS_Path_Match *copy = Rtr_AS_Path_Match_Create();
    if (!copy) return nullptr;
    // The copy is new and holds no text yet, so the contents are assigned directly instead of
    // through the setter, with nothing old to free.
    copy->regexp_contents = rtr_as_path_list_string_alloc(match_ptr->regexp_contents);
    copy->regexp_type = match_ptr->regexp_type;
    return copy;
}

char *Rtr_AS_Path_Match_Regexp_Contents_Get(const RtrT_AS_Path_Match *match_ptr) noexcept {
    return match_ptr ? match_ptr->regexp_contents : nullptr;
}

void Rtr_AS_Path_Match_Regexp_Contents_Set(RtrT_AS_Path_Match *match_ptr, const char *regexp_contents_str) noexcept {
    if (match_ptr) rtr_as_path_text_set(&match_ptr->regexp_contents, regexp_contents_str);
}

int32_t Rtr_AS_Path_Match_Regexp_Type_Get(const RtrT_AS_Path_Match *match_ptr) noexcept {
    // A NULL match reads as -1, the same as a match whose type was never set, so callers cannot
    // tell the two apart here.
    return match_ptr ? match_ptr->regexp_type : -1;
}

void Rtr_AS_Path_Match_Regexp_Type_Set(RtrT_AS_Path_Match *match_ptr, int32_t regexp_type) noexcept {
    if (match_ptr) match_ptr->regexp_type = regexp_type;
}

} // extern "C"
