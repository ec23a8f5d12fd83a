/* Prefix filters (prefix lists and standard access lists) and their entries. */
#include "routing/rtr_prefix_filter.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_filter_list.h"
#include "vos.h"

namespace {

/* Filters, entries and their texts use fixed pool and category names. */
PrgT_Mem_Pool *rtr_prefix_filter_pool() noexcept {
    // The function-local static defines the pool on the first call and returns the same handle
    // afterwards, so no start-up step has to run before the first filter is created.
    static PrgT_Mem_Pool *pool = prg_pmo_define("RtrT_Prefix_Filter", sizeof(RtrT_Prefix_Filter), 10);
    return pool;
}

PrgT_Mem_Pool *rtr_prefix_filter_entry_pool() noexcept {
    static PrgT_Mem_Pool *pool = prg_pmo_define("RtrT_Prefix_Filter_Entry", sizeof(RtrT_Prefix_Filter_Entry), 25);
    return pool;
}

// One category serves the filter's texts and the entry's remark alike, since the setters for both
// end in the same copy function.
PrgT_Mem_Pool *rtr_prefix_filter_string_cmh_define() noexcept {
    static PrgT_Mem_Pool *category = prg_cmo_define("RtrT_Prefix_Filter character array");
    return category;
}

char *rtr_prefix_filter_string_alloc(size_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_prefix_filter_string_cmh_define(), length + 1));
}

// Copies only the characters: a 4-character label moves 4 bytes into a 5-byte block, so the fifth
// byte must already be zero when the allocator returns it. The text must not be NULL, which
// rtr_prefix_filter_text_set sees to.
char *rtr_prefix_filter_string_copy(const char *text) noexcept {
    size_t n = std::strlen(text);
    char *copy = rtr_prefix_filter_string_alloc(n);
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// NULL means leave alone, not clear, so the setters built on this cannot remove a text once it is
// set.
void rtr_prefix_filter_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, rtr_prefix_filter_string_copy);
}

/* 1 when a's sequence number is smaller (unsigned), -1 when larger, 0 when equal. */
int32_t rtr_prefix_filter_entries_compare_seq(const void *elem_a, const void *elem_b) {
    // The cast turns an unset -1 into 4294967295, which puts unnumbered entries behind numbered
    // ones; a signed comparison would put them first. For 10 against 20 the result is 1, which
    // places 10 nearer the head.
    auto a = static_cast<uint32_t>(static_cast<const RtrT_Prefix_Filter_Entry *>(elem_a)->sequence_number);
    auto b = static_cast<uint32_t>(static_cast<const RtrT_Prefix_Filter_Entry *>(elem_b)->sequence_number);
    return a < b ? 1 : (a > b ? -1 : 0);
}

/* 1 when a's prefix is longer, -1 when shorter, 0 when equal (signed: -1 lengths last). */
int32_t rtr_prefix_filter_entries_compare_prefix_length(const void *elem_a, const void *elem_b) {
    int32_t a = static_cast<const RtrT_Prefix_Filter_Entry *>(elem_a)->prefix_length;
    int32_t b = static_cast<const RtrT_Prefix_Filter_Entry *>(elem_b)->prefix_length;
    // The longer prefix has to give 1 to stand nearer the head: 24 against 16 gives 1, and so does
    // 0 against the -1 of a mask that is not contiguous.
    return a > b ? 1 : (a < b ? -1 : 0);
}

} // namespace

extern "C" {

RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create(void) noexcept {
    FIN("Rtr_Prefix_Filter_Create ()");
    return rtr_filter_list_init(static_cast<RtrT_Prefix_Filter *>(prg_pmo_alloc(rtr_prefix_filter_pool())));
}

RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create_Set_Defaults(const char *name, const char *auxiliary_id) noexcept {
    FIN("Rtr_Prefix_Filter_Create_Set_Defaults (name, auxiliary_id)");
    RtrT_Prefix_Filter *filter = Rtr_Prefix_Filter_Create();
    if (!filter) return nullptr;
    // Both texts go through the setter that ignores NULL, so an omitted name or auxiliary id needs
    // no test here.
    rtr_prefix_filter_text_set(&filter->label, name);
    rtr_prefix_filter_text_set(&filter->auxiliary_id, auxiliary_id);
    return filter;
}

void Rtr_Prefix_Filter_Destroy(RtrT_Prefix_Filter *filter) noexcept {
    FIN("Rtr_Prefix_Filter_Destroy (prefix_filter_ptr)");
    // Entries are released through their own destroy function because each may own a remark
    // besides its record.
    rtr_filter_list_release<RtrT_Prefix_Filter_Entry>(filter, Rtr_Prefix_Filter_Entry_Destroy);
}

char *Rtr_Prefix_Filter_Label_Get(const RtrT_Prefix_Filter *filter) noexcept { return filter ? filter->label : nullptr; }
char *Rtr_Prefix_Filter_Auxiliary_Id_Get(const RtrT_Prefix_Filter *filter) noexcept {
    return filter ? filter->auxiliary_id : nullptr;
}
char *Rtr_Prefix_Filter_Description_Get(const RtrT_Prefix_Filter *filter) noexcept {
    return filter ? filter->description : nullptr;
}

void Rtr_Prefix_Filter_Label_Set(RtrT_Prefix_Filter *filter, const char *label) noexcept {
    if (filter) rtr_prefix_filter_text_set(&filter->label, label);
}
void Rtr_Prefix_Filter_Auxiliary_Id_Set(RtrT_Prefix_Filter *filter, const char *auxiliary_id) noexcept {
    if (filter) rtr_prefix_filter_text_set(&filter->auxiliary_id, auxiliary_id);
}
void Rtr_Prefix_Filter_Description_Set(RtrT_Prefix_Filter *filter, const char *description) noexcept {
    if (filter) rtr_prefix_filter_text_set(&filter->description, description);
}

// The key is read at insertion, so the sequence number has to be set first; changing it later does
// not move the entry. When the filter has no list, the entry is not taken and stays with the
// caller.
void Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(RtrT_Prefix_Filter *filter, RtrT_Prefix_Filter_Entry *entry) noexcept {
    if (filter && filter->entry_lptr && entry)
        prg_list_insert_sorted(filter->entry_lptr, entry, rtr_prefix_filter_entries_compare_seq);
}

// Sorts on the stored prefix_length, so the address must have been set through
// Rtr_Prefix_Filter_Entry_IP_Address_Set beforehand. Do not mix this with the sequence insert on
// one filter, as each expects the list to be in its own order.
void Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(RtrT_Prefix_Filter *filter, RtrT_Prefix_Filter_Entry *entry) noexcept {
    if (filter && filter->entry_lptr && entry)
        prg_list_insert_sorted(filter->entry_lptr, entry, rtr_prefix_filter_entries_compare_prefix_length);
}

RtrT_Prefix_Filter_Entry *Rtr_Prefix_Filter_Entry_By_Prop_Access(RtrT_Prefix_Filter *filter, RtrT_Action action,
                                                                 RtrT_Address ip_address, int32_t ge, int32_t le) noexcept {
    FIN("Rtr_Prefix_Filter_Entry_By_Prop_Access (prefix_filter_ptr, action, ip_address, ge, le)");
    if (!filter || !filter->entry_lptr) return nullptr;
    int32_t pos = 0;
    for (RtrT_Prefix_Filter_Entry *e : rtr_list_of<RtrT_Prefix_Filter_Entry>(filter->entry_lptr)) {
        // GE and LE are compared as plain values, so an unset -1 matches only another -1: a search
        // for ge 24, le -1 passes over an entry with ge 24, le 32.
        if (e && e->action == action && Rtr_Address_Compare(e->ip_address, ip_address) && e->ge_value == ge &&
            e->le_value == le) {
            // pos counts NULL elements too, so it is the list index of e. The entry is unlinked
            // before it goes to the tail, which keeps it from being linked twice, and the function
            // returns at once because the list being walked has changed.
            prg_list_remove(filter->entry_lptr, pos);
            prg_list_insert(filter->entry_lptr, e, PRGC_LISTPOS_TAIL);
            return e;
        }
        ++pos;
    }
    return nullptr;
}

int Rtr_Prefix_Filter_Entry_Is_Duplicate(const RtrT_Prefix_Filter *filter, const RtrT_Prefix_Filter_Entry *entry) noexcept {
    if (!filter || !entry) return 0;
    auto wanted = static_cast<uint32_t>(entry->sequence_number);
    for (RtrT_Prefix_Filter_Entry *e : rtr_list_of<RtrT_Prefix_Filter_Entry>(filter->entry_lptr)) {
        auto seq = static_cast<uint32_t>(e->sequence_number);
        if (seq == wanted) return 1;
        // Ascending order allows the early stop: a search for 15 in 5, 10, 20 ends at 20. In a
        // list not sorted on sequence a later match would be missed. The unsigned comparison must
        // agree with the one used for insertion.
        if (seq > wanted) return 0;
    }
    return 0;
}

// Looks at the tail only, so the result exceeds the other numbers just when the list is sorted on
// sequence: 5, 10, 20 gives 25, and the gap at 15 is not filled. The number is returned but not
// stored in an entry.
int32_t Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(const RtrT_Prefix_Filter *filter) noexcept {
    if (!filter || prg_list_size(filter->entry_lptr) == 0) return 5;
    const RtrT_Prefix_Filter_Entry *last = rtr_list_tail<const RtrT_Prefix_Filter_Entry>(filter->entry_lptr);
    /* Unsigned arithmetic: an unset (-1) number gives 4, never an overflow trap. */
    return static_cast<int32_t>(static_cast<uint32_t>(last->sequence_number) + 5u);
}

void Rtr_Prefix_Filter_Entry_Matching_Access_Remove(RtrT_Prefix_Filter *filter, const RtrT_Prefix_Filter_Entry *entry) noexcept {
    FIN("Rtr_Prefix_Filter_Entry_Matching_Access_Remove (prefix_filter_ptr, prefix_filter_entry_ptr)");
    if (!filter || !entry || !filter->entry_lptr) return;
    int32_t pos = 0;
    for (RtrT_Prefix_Filter_Entry *e : rtr_list_of<RtrT_Prefix_Filter_Entry>(filter->entry_lptr)) {
        // GE and LE are left out, so entries differing only in those still match. The test against
        // entry itself keeps the caller's entry alive when it is already in this list.
        if (e && e != entry && e->action == entry->action && Rtr_Address_Compare(e->ip_address, entry->ip_address)) {
            // Unlinking comes before destroying so that the list does not keep a pointer to freed
            // memory; the walk cannot go on after the removal.
            prg_list_remove(filter->entry_lptr, pos);
            Rtr_Prefix_Filter_Entry_Destroy(e);
            return;
        }
        ++pos;
    }
}

RtrT_Prefix_Filter_Entry *Rtr_Prefix_Filter_Entry_Create(void) noexcept {
    FIN("Rtr_Prefix_Filter_Entry_Create ()");
    auto *entry = static_cast<RtrT_Prefix_Filter_Entry *>(prg_pmo_alloc(rtr_prefix_filter_entry_pool()));
    if (!entry) return nullptr;
    // These three need -1 written explicitly to mark them as not set; the other fields, including
    // the remark pointer that the destroy function frees, stay as the pool delivers them.
    entry->ge_value = -1;
    entry->le_value = -1;
    entry->sequence_number = -1;
    return entry;
}

void Rtr_Prefix_Filter_Entry_Destroy(RtrT_Prefix_Filter_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->remark);
    prg_mem_free(entry);
}

void Rtr_Prefix_Filter_Entry_IP_Address_Set(RtrT_Prefix_Filter_Entry *entry, RtrT_Address ip_address) noexcept {
    if (!entry) return;
    entry->ip_address = ip_address;
    entry->prefix_length = Rtr_Address_Mask_Prefix_Length_Compute(ip_address.mask);
}

// The accessors from here to Rtr_Prefix_Filter_Entry_Override_Set use the entry without a NULL
// test, so the caller must pass a real one; the two remark functions after them do accept NULL.
RtrT_Address Rtr_Prefix_Filter_Entry_IP_Address_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept { return entry->ip_address; }
RtrT_Action Rtr_Prefix_Filter_Entry_Action_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept { return entry->action; }
void Rtr_Prefix_Filter_Entry_Action_Set(RtrT_Prefix_Filter_Entry *entry, RtrT_Action action) noexcept { entry->action = action; }
int32_t Rtr_Prefix_Filter_Entry_GE_Value_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept { return entry->ge_value; }
void Rtr_Prefix_Filter_Entry_GE_Value_Set(RtrT_Prefix_Filter_Entry *entry, int32_t ge) noexcept { entry->ge_value = ge; }
int32_t Rtr_Prefix_Filter_Entry_LE_Value_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept { return entry->le_value; }
void Rtr_Prefix_Filter_Entry_LE_Value_Set(RtrT_Prefix_Filter_Entry *entry, int32_t le) noexcept { entry->le_value = le; }
int32_t Rtr_Prefix_Filter_Entry_Sequence_Number_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept {
    return entry->sequence_number;
}
void Rtr_Prefix_Filter_Entry_Sequence_Number_Set(RtrT_Prefix_Filter_Entry *entry, int32_t sequence_number) noexcept {
    entry->sequence_number = sequence_number;
}
int32_t Rtr_Prefix_Filter_Entry_Override_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept { return entry->override_action; }
void Rtr_Prefix_Filter_Entry_Override_Set(RtrT_Prefix_Filter_Entry *entry, int32_t override_action) noexcept {
    entry->override_action = override_action;
}
char *Rtr_Prefix_Filter_Entry_Remark_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept {
    return entry ? entry->remark : nullptr;
}
void Rtr_Prefix_Filter_Entry_Remark_Set(RtrT_Prefix_Filter_Entry *entry, const char *remark) noexcept {
    if (entry) rtr_prefix_filter_text_set(&entry->remark, remark);
}

} // extern "C"
