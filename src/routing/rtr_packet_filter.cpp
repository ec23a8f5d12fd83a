/* Packet filters (access lists), their entries and port comparisons. */
#include "routing/rtr_packet_filter.h"

#include <cstdint>
#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "routing/rtr_filter_list.h"
#include "vos.h"

// Builds, compares and releases access lists. A filter owns an ordered list of entries, and each
// entry owns its texts and three lists of port comparisons: source, destination and either.
// Callers create an entry, fill it through the setters, then insert it at the tail of a filter.
// Comparison runs top down, from filter to entries to ports, and is sensitive to order at each
// list. The accessors accept NULL records: getters then return a fixed fallback and setters do
// nothing.
RTR_POOL(RtrT_Packet_Filter, 10);
RTR_POOL(RtrT_Packet_Filter_Entry, 25);
RTR_POOL(RtrT_Port_Comparison, 16);

namespace {

/* The filter's three texts come from this category. */
PrgT_Mem_Pool *rtr_packet_filter_character_array_cmh_define() noexcept {
    // The static is initialised on the first call and the same handle is returned from then on, so
    // the category is defined once.
    static PrgT_Mem_Pool *category = prg_cmo_define("RtrT_Packet_Filter character array");
    return category;
}

// Returns NULL for a NULL text or a failed allocation. The buffer has n + 1 bytes but only n are
// copied, so the terminator depends on the category handing out zeroed memory; with "101", three
// characters are copied and the fourth byte must already be 0.
char *rtr_packet_filter_string_alloc(const char *text) noexcept {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    auto *copy = static_cast<char *>(prg_cmo_alloc(rtr_packet_filter_character_array_cmh_define(), n + 1));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// A NULL text leaves the field as it is, so the label, auxiliary id and description setters cannot
// clear a value: a filter labelled "101" keeps that label after a set with NULL. The allocator is
// passed along so that the replacement text comes from the filter's own category.
void rtr_packet_filter_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, rtr_packet_filter_string_alloc);
}

/* Protocol numbers the system names; their code is the number itself. */
bool rtr_protocol_is_named(int32_t number) noexcept {
    // A number listed here is stored unchanged as the protocol code by
    // Rtr_Packet_Filter_Entry_Protocol_Set. A new case must therefore not collide with the values
    // of RTRC_PROTOCOL_CODE_NONE or RTRC_PROTOCOL_CODE_OTHER, or the name tests would misread it.
    switch (number) {
    case 1:
    case 2:
    case 6:
    case 9:
    case 17:
    case 81:
    case 88:
    case 135:
        return true;
    default:
        return false;
    }
}

void rtr_port_list_insert(PrgT_List *list, RtrT_Port_Comparison *pc) noexcept {
    if (list && pc) prg_list_insert(list, pc, PRGC_LISTPOS_TAIL);
}

/* Calls `fn` on each owned text field of the entry. */
template <typename Fn>
void rtr_packet_filter_entry_texts_each(RtrT_Packet_Filter_Entry *e, Fn fn) noexcept {
    // Holds the addresses of the fields rather than their values, which lets the callback reset a
    // field after freeing it. The destroy function reaches the texts only through this table, so a
    // new owned text field has to be added here to be released.
    char **texts[] = {&e->protocol_object_group,
                      &e->src_network_object_group,
                      &e->dst_network_object_group,
                      &e->src_port_service_object_group,
                      &e->dst_port_service_object_group,
                      &e->source_interface,
                      &e->either_port_service_object_group,
                      &e->source_zone,
                      &e->destination_zone,
                      &e->tunnel_name,
                      &e->src_dynamic_ip_pool_id,
                      &e->nat_address,
                      &e->term,
                      &e->ip_option_value};
    for (char **t : texts) fn(t);
}

/* True when a NULL decides equality (both NULL: equal; one NULL: not), with the answer in `result`. */
template <typename T>
bool rtr_null_decides(const T *a, const T *b, int &result) noexcept {
    // `result` is written only when the function returns true; with two non-NULL pointers the
    // caller goes on to compare the contents.
    if (a && b) return false;
    result = (a == b) ? 1 : 0;
    return true;
}

} // namespace

// The code alone is not enough. Protocols 50 and 51 both carry the code RTRC_PROTOCOL_CODE_OTHER,
// and only the number tells them apart.
int Rtr_Packet_Filter_Protocol_Match(RtrT_Protocol a, RtrT_Protocol b) noexcept {
    return a.code == b.code && a.number == b.number ? 1 : 0;
}

int Rtr_Packet_Filter_Port_Comparison_Match(const RtrT_Port_Comparison *a_ptr, const RtrT_Port_Comparison *b_ptr) noexcept {
    int r = 0;
    if (rtr_null_decides(a_ptr, b_ptr, r)) return r;
    return a_ptr->port_operator == b_ptr->port_operator && a_ptr->port_number == b_ptr->port_number ? 1 : 0;
}

// Compares position by position, so the order counts: ports 80, 443 against 443, 80 gives 0. A
// NULL list and an empty one are also different, because the NULL test decides before the sizes
// are looked at.
int Rtr_Packet_Filter_Port_Comparison_List_Match(const PrgT_List *a_lptr, const PrgT_List *b_lptr) noexcept {
    int r = 0;
    if (rtr_null_decides(a_lptr, b_lptr, r)) return r;
    const int32_t n = prg_list_size(a_lptr);
    // Equal sizes are required before the loop, since the index runs to the size of the first list
    // and is used on both.
    if (n != prg_list_size(b_lptr)) return 0;
    for (int32_t i = 0; i < n; ++i)
        if (!Rtr_Packet_Filter_Port_Comparison_Match(rtr_list_at<RtrT_Port_Comparison>(a_lptr, i),
                                                     rtr_list_at<RtrT_Port_Comparison>(b_lptr, i)))
            return 0;
    return 1;
}

// Compares the matching criteria from the cheap scalar fields to the lists, leaving at the first
// difference. Fields that are not tested, such as log, have no influence, so two entries that
// differ only in log count as equal. Both the duplicate removal and the comparison of whole
// filters rest on this answer.
int Rtr_Packet_Filter_Entry_Match(const RtrT_Packet_Filter_Entry *a, const RtrT_Packet_Filter_Entry *b) noexcept {
    int r = 0;
    if (rtr_null_decides(a, b, r)) return r;
    if (a->action != b->action || !Rtr_Packet_Filter_Protocol_Match(a->protocol, b->protocol)) return 0;
    // The given flags are compared along with the values, so a TOS explicitly set to 0 differs
    // from one that was never set even if both hold 0.
    if (a->tos_given != b->tos_given || a->tos != b->tos || a->dscp_given != b->dscp_given || a->dscp != b->dscp) return 0;
    if (a->established != b->established || a->fragments != b->fragments || a->igmp_type != b->igmp_type ||
        a->precedence_given != b->precedence_given || a->precedence != b->precedence)
        return 0;
    // This table and the next are read in parallel by index. A field added to one must be added to
    // the other at the same position, or unrelated texts would be compared.
    const char *const a_texts[] = {a->protocol_object_group,           a->src_network_object_group,
                                   a->dst_network_object_group,        a->src_port_service_object_group,
                                   a->dst_port_service_object_group,   a->source_interface,
                                   a->either_port_service_object_group};
    const char *const b_texts[] = {b->protocol_object_group,           b->src_network_object_group,
                                   b->dst_network_object_group,        b->src_port_service_object_group,
                                   b->dst_port_service_object_group,   b->source_interface,
                                   b->either_port_service_object_group};
    for (size_t i = 0; i < sizeof a_texts / sizeof a_texts[0]; ++i)
        if (!rtr_string_match_possible_empty(a_texts[i], b_texts[i])) return 0;
    if (a->either_port != b->either_port) return 0;
    if (!Rtr_Address_Match(&a->source_address, &b->source_address) ||
        !Rtr_Address_Match(&a->destination_address, &b->destination_address))
        return 0;
    return Rtr_Packet_Filter_Port_Comparison_List_Match(a->src_port_lptr, b->src_port_lptr) &&
                   Rtr_Packet_Filter_Port_Comparison_List_Match(a->dst_port_lptr, b->dst_port_lptr) &&
                   Rtr_Packet_Filter_Port_Comparison_List_Match(a->either_port_lptr, b->either_port_lptr)
               ? 1
               : 0;
}

// Two lists with the same entries in a different order do not match; in an access list the order
// is part of the meaning, as the first matching entry decides.
int Rtr_Packet_Filter_Entries_Match(const PrgT_List *a_lptr, const PrgT_List *b_lptr) noexcept {
    int r = 0;
    if (rtr_null_decides(a_lptr, b_lptr, r)) return r;
    const int32_t n = prg_list_size(a_lptr);
    if (n != prg_list_size(b_lptr)) return 0;
    int32_t i = 0;
    // The first list is walked by iterator and the second by a counter that advances once per
    // entry, which keeps the two in step. The size check above keeps the counter in range.
    for (const RtrT_Packet_Filter_Entry *a : rtr_list_of<const RtrT_Packet_Filter_Entry>(a_lptr))
        if (!Rtr_Packet_Filter_Entry_Match(a, rtr_list_at<const RtrT_Packet_Filter_Entry>(b_lptr, i++))) return 0;
    return 1;
}

extern "C" {

// The allocation result goes unchecked into rtr_filter_list_init, which is therefore the place
// that has to deal with NULL.
RtrT_Packet_Filter *Rtr_Packet_Filter_Create(void) noexcept {
    FIN("Rtr_Packet_Filter_Create ()");
    return rtr_filter_list_init(rtr_pool_alloc<RtrT_Packet_Filter>());
}

// The entry destroy function is passed in because an entry owns texts and lists of its own;
// freeing just the entry records would leak them.
void Rtr_Packet_Filter_Destroy(RtrT_Packet_Filter *filter) noexcept {
    FIN("Rtr_Packet_Filter_Destroy (packet_filter_ptr)");
    rtr_filter_list_release<RtrT_Packet_Filter_Entry>(filter, Rtr_Packet_Filter_Entry_Destroy);
}

// The getters for the three texts return the stored pointer, not a copy. Do not keep it across a
// call to the matching setter, which may replace the text.
char *Rtr_Packet_Filter_Label_Get(const RtrT_Packet_Filter *filter) noexcept { return filter ? filter->label : nullptr; }
char *Rtr_Packet_Filter_Auxiliary_Id_Get(const RtrT_Packet_Filter *filter) noexcept {
    return filter ? filter->auxiliary_id : nullptr;
}
char *Rtr_Packet_Filter_Description_Get(const RtrT_Packet_Filter *filter) noexcept {
    return filter ? filter->description : nullptr;
}

void Rtr_Packet_Filter_Label_Set(RtrT_Packet_Filter *filter, const char *label) noexcept {
    if (filter) rtr_packet_filter_text_set(&filter->label, label);
}
void Rtr_Packet_Filter_Auxiliary_Id_Set(RtrT_Packet_Filter *filter, const char *auxiliary_id) noexcept {
    if (filter) rtr_packet_filter_text_set(&filter->auxiliary_id, auxiliary_id);
}
void Rtr_Packet_Filter_Description_Set(RtrT_Packet_Filter *filter, const char *description) noexcept {
    if (filter) rtr_packet_filter_text_set(&filter->description, description);
}

int32_t Rtr_Packet_Filter_Num_Entries_Get(const RtrT_Packet_Filter *filter) noexcept {
    return filter ? prg_list_size(filter->entry_lptr) : 0;
}

// Appending keeps the entries in the order they were inserted, which the indexed access and the
// comparison depend on. When any of the pointers is NULL nothing happens and nothing is reported;
// the entry then still belongs to the caller.
void Rtr_Packet_Filter_Insert(RtrT_Packet_Filter *filter, RtrT_Packet_Filter_Entry *entry) noexcept {
    if (filter && filter->entry_lptr && entry) prg_list_insert(filter->entry_lptr, entry, PRGC_LISTPOS_TAIL);
}

RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Access(const RtrT_Packet_Filter *filter, int32_t index) noexcept {
    return rtr_filter_list_entry_at<RtrT_Packet_Filter_Entry>(filter, index);
}

// Hands the entry back instead of destroying it, unlike
// Rtr_Packet_Filter_Entry_Matching_Access_Remove.
RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Remove(RtrT_Packet_Filter *filter, int32_t index) noexcept {
    return rtr_filter_list_entry_remove<RtrT_Packet_Filter_Entry>(filter, index);
}

// Labels and descriptions take part, so two filters with identical entries but different labels do
// not match. To compare only the rules, use Rtr_Packet_Filter_Entries_Match.
int Rtr_Packet_Filter_Match(const RtrT_Packet_Filter *a, const RtrT_Packet_Filter *b) noexcept {
    int r = 0;
    if (rtr_null_decides(a, b, r)) return r;
    return rtr_string_match_possible_empty(a->label, b->label) &&
                   rtr_string_match_possible_empty(a->auxiliary_id, b->auxiliary_id) &&
                   rtr_string_match_possible_empty(a->description, b->description) &&
                   Rtr_Packet_Filter_Entries_Match(a->entry_lptr, b->entry_lptr) &&
                   a->either_port_entries == b->either_port_entries
               ? 1
               : 0;
}

// Drops an equal duplicate of `entry` from the filter. At most one is removed per call, so several
// duplicates need several calls, and pointers to the removed entry are invalid afterwards.
void Rtr_Packet_Filter_Entry_Matching_Access_Remove(RtrT_Packet_Filter *filter, const RtrT_Packet_Filter_Entry *entry) noexcept {
    FIN("Rtr_Packet_Filter_Entry_Matching_Access_Remove (packet_filter_ptr, packet_filter_entry_ptr)");
    if (!filter || !entry || !filter->entry_lptr) return;
    const int32_t pos =
        rtr_list_find_pos<const RtrT_Packet_Filter_Entry>(filter->entry_lptr, [entry](const RtrT_Packet_Filter_Entry *e) {
            // `entry` may itself be on the list and always equals itself; without the pointer test
            // the search could pick it and the caller's own entry would be destroyed.
            return e != entry && Rtr_Packet_Filter_Entry_Match(e, entry);
        });
    if (pos >= 0) Rtr_Packet_Filter_Entry_Destroy(rtr_list_take<RtrT_Packet_Filter_Entry>(filter->entry_lptr, pos));
}

// The new entry has three empty port lists and the code RTRC_PROTOCOL_CODE_OTHER with number -1.
// Fields not assigned here keep what the pool delivers, and that includes the owned texts and
// vpn_community_lptr, which the destroy function later releases. They must therefore start out as
// NULL.
RtrT_Packet_Filter_Entry *Rtr_Packet_Filter_Entry_Create(void) noexcept {
    FIN("Rtr_Packet_Filter_Entry_Create ()");
    auto *e = rtr_pool_alloc<RtrT_Packet_Filter_Entry>();
    if (!e) return nullptr;
    e->src_port_lptr = prg_list_create();
    e->dst_port_lptr = prg_list_create();
    e->either_port_lptr = prg_list_create();
    // Because this code is not RTRC_PROTOCOL_CODE_NONE, Rtr_Packet_Filter_Entry_Protocol_Exists
    // answers 1 for an entry whose protocol was never set.
    e->protocol = RtrT_Protocol{RTRC_PROTOCOL_CODE_OTHER, -1};
    e->dscp = -1;
    e->igmp_type = -6;
    e->nat_kind = -1;
    e->nat_port = -1;
    e->icmp_type = -1;
    e->icmp_code = -1;
    e->ip_option_present = -1;
    e->multiple_ip_options = -1;
    e->tcp_syn = -1;
    e->tcp_ack = -1;
    // The destroy function goes along with the three list pointers whose creation was not checked
    // above.
    return rtr_create_done(e, Rtr_Packet_Filter_Entry_Destroy, e->src_port_lptr, e->dst_port_lptr, e->either_port_lptr);
}

// Everything the entry owns is released before the record, since it is all reached through it. An
// entry still linked to a filter must be unlinked first, or the filter would keep a dangling
// pointer and destroy it again.
void Rtr_Packet_Filter_Entry_Destroy(RtrT_Packet_Filter_Entry *entry) noexcept {
    if (!entry) return;
    rtr_text_list_destroy(&entry->dst_port_lptr);
    rtr_text_list_destroy(&entry->src_port_lptr);
    rtr_text_list_destroy(&entry->either_port_lptr);
    rtr_packet_filter_entry_texts_each(entry, [](char **t) {
        prg_mem_free(*t);
        *t = nullptr;
    });
    prg_list_destroy(entry->vpn_community_lptr, 1);
    prg_mem_free(entry);
}

RtrT_Action Rtr_Packet_Filter_Entry_Action_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->action : 0;
}
void Rtr_Packet_Filter_Entry_Action_Set(RtrT_Packet_Filter_Entry *entry, RtrT_Action action) noexcept {
    if (entry) entry->action = action;
}

// The address is returned by value, so changing the result does not touch the entry. A NULL entry
// gives a value-initialised address.
RtrT_Address Rtr_Packet_Filter_Entry_Source_IP_Address_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->source_address : RtrT_Address{};
}
void Rtr_Packet_Filter_Entry_Source_IP_Address_Set(RtrT_Packet_Filter_Entry *entry, RtrT_Address source_ip_addr) noexcept {
    if (entry) entry->source_address = source_ip_addr;
}
RtrT_Address Rtr_Packet_Filter_Entry_Destination_IP_Address_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->destination_address : RtrT_Address{};
}
void Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(RtrT_Packet_Filter_Entry *entry,
                                                        RtrT_Address destination_ip_addr) noexcept {
    if (entry) entry->destination_address = destination_ip_addr;
}

// Keeps the raw number and derives the code from it. 6 is a named protocol and gets code 6; 50 is
// not, so it gets RTRC_PROTOCOL_CODE_OTHER and only the number still says 50; 0 gets
// RTRC_PROTOCOL_CODE_NONE. Set the protocol through this function, since a number stored alone
// would leave the code behind and upset the comparison.
void Rtr_Packet_Filter_Entry_Protocol_Set(RtrT_Packet_Filter_Entry *entry, int32_t protocol) noexcept {
    if (!entry) return;
    entry->protocol.number = protocol;
    if (protocol == 0 || protocol == RTRC_PROTOCOL_CODE_NONE) entry->protocol.code = RTRC_PROTOCOL_CODE_NONE;
    else entry->protocol.code = rtr_protocol_is_named(protocol) ? protocol : RTRC_PROTOCOL_CODE_OTHER;
}

int Rtr_Packet_Filter_Entry_Protocol_Exists(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry && entry->protocol.code != RTRC_PROTOCOL_CODE_NONE ? 1 : 0;
}
// True just for codes that are protocol numbers themselves: 6 answers 1, while 50, stored as
// RTRC_PROTOCOL_CODE_OTHER, answers 0.
int Rtr_Packet_Filter_Entry_Protocol_Defined_By_Name(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry && entry->protocol.code != RTRC_PROTOCOL_CODE_NONE && entry->protocol.code != RTRC_PROTOCOL_CODE_OTHER ? 1 : 0;
}
// -1 stands for a NULL entry as well as for a protocol that was never set.
int32_t Rtr_Packet_Filter_Entry_Protocol_Number_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->protocol.number : -1;
}

int Rtr_Packet_Filter_Entry_Source_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry && prg_list_size(entry->src_port_lptr) > 0 ? 1 : 0;
}
int Rtr_Packet_Filter_Entry_Destination_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry && prg_list_size(entry->dst_port_lptr) > 0 ? 1 : 0;
}
// Looks at the source and destination lists only; an entry that has nothing but either-port
// comparisons answers 0.
int Rtr_Packet_Filter_Entry_Port_Is_Defined(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return Rtr_Packet_Filter_Entry_Source_Port_Is_Defined(entry) || Rtr_Packet_Filter_Entry_Destination_Port_Is_Defined(entry)
               ? 1
               : 0;
}

// The comparison is linked, not copied, and becomes part of the entry. To use the same values in a
// second entry, insert the result of Rtr_Port_Comparison_Copy there.
void Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry, RtrT_Port_Comparison *pc) noexcept {
    if (entry) rtr_port_list_insert(entry->src_port_lptr, pc);
}
void Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry,
                                                                RtrT_Port_Comparison *pc) noexcept {
    if (entry) rtr_port_list_insert(entry->dst_port_lptr, pc);
}
void Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert(RtrT_Packet_Filter_Entry *entry, RtrT_Port_Comparison *pc) noexcept {
    if (entry) rtr_port_list_insert(entry->either_port_lptr, pc);
}
// Returns the comparison on the list itself, so a change made through the pointer changes the
// entry.
RtrT_Port_Comparison *Rtr_Packet_Filter_Entry_Source_Port_Comparison_Access(const RtrT_Packet_Filter_Entry *entry,
                                                                            int32_t index) noexcept {
    return entry ? rtr_list_at<RtrT_Port_Comparison>(entry->src_port_lptr, index) : nullptr;
}
RtrT_Port_Comparison *Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Access(const RtrT_Packet_Filter_Entry *entry,
                                                                                 int32_t index) noexcept {
    return entry ? rtr_list_at<RtrT_Port_Comparison>(entry->dst_port_lptr, index) : nullptr;
}
int32_t Rtr_Packet_Filter_Entry_Num_Source_Port_Comparisons_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? prg_list_size(entry->src_port_lptr) : 0;
}
int32_t Rtr_Packet_Filter_Entry_Num_Destination_Port_Comparisons_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? prg_list_size(entry->dst_port_lptr) : 0;
}

// Marks the value as given, whatever it is, and no function here takes the mark back. TOS and DSCP
// have separate marks: setting one leaves the other untouched.
void Rtr_Packet_Filter_Entry_Tos_Set(RtrT_Packet_Filter_Entry *entry, int32_t tos) noexcept {
    if (entry) {
        entry->tos = tos;
        entry->tos_given = 1;
    }
}
int32_t Rtr_Packet_Filter_Entry_Tos_Get(const RtrT_Packet_Filter_Entry *entry) noexcept { return entry ? entry->tos : -1; }
void Rtr_Packet_Filter_Entry_DSCP_Set(RtrT_Packet_Filter_Entry *entry, int32_t dscp) noexcept {
    if (entry) {
        entry->dscp = dscp;
        entry->dscp_given = 1;
    }
}
int32_t Rtr_Packet_Filter_Entry_DSCP_Get(const RtrT_Packet_Filter_Entry *entry) noexcept { return entry ? entry->dscp : -1; }

// Accepts a name, a decimal text or, when `text` is NULL, the number in `value`. A non-NULL text
// takes priority and `value` is then ignored. "flash" gives 3, "5" gives 5, and a text that is no
// known name and has no leading digit gives 0.
void Rtr_Packet_Filter_Entry_Precedence_Set(RtrT_Packet_Filter_Entry *entry, const char *text, int32_t value) noexcept {
    if (!entry) return;
    // The position in the table is the stored precedence, so the order must not change. The loop
    // below has the size 8 written out and has to follow any change in length.
    static const char *const kNames[] = {"routine",        "priority", "immediate", "flash",
                                         "flash-override", "critical", "internet",  "network"};
    // Set before the branches, so each way out leaves the precedence marked as given.
    entry->precedence_given = 1;
    if (!text) {
        entry->precedence = value;
        return;
    }
    // The comparison is exact and case-sensitive: "Flash" is not found and falls through to the
    // digit parsing.
    for (int32_t i = 0; i < 8; ++i)
        if (std::strcmp(text, kNames[i]) == 0) {
            entry->precedence = i;
            return;
        }
    /* Leading decimal digits, capped so a long digit run cannot overflow. */
    int64_t n = 0;
    // Once n reaches INT32_MAX further digits are skipped. The last step before that gives at most
    // about 21 billion, which fits in 64 bits. "99999999999" stops growing at 9999999999 and is
    // stored as 2147483647.
    for (const char *p = text; *p >= '0' && *p <= '9'; ++p)
        if (n < INT32_MAX) n = n * 10 + (*p - '0');
    entry->precedence = static_cast<int32_t>(n > INT32_MAX ? INT32_MAX : n);
}
int32_t Rtr_Packet_Filter_Entry_Precedence_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->precedence : 0;
}

void Rtr_Packet_Filter_Entry_Established_Conn_Set(RtrT_Packet_Filter_Entry *entry, int32_t established) noexcept {
    if (entry) entry->established = established;
}
int32_t Rtr_Packet_Filter_Entry_Established_Conn_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->established : 0;
}
void Rtr_Packet_Filter_Entry_Log_Set(RtrT_Packet_Filter_Entry *entry, int32_t log) noexcept {
    if (entry) entry->log = log;
}
int32_t Rtr_Packet_Filter_Entry_Log_Get(const RtrT_Packet_Filter_Entry *entry) noexcept { return entry ? entry->log : 0; }
void Rtr_Packet_Filter_Entry_Fragments_Set(RtrT_Packet_Filter_Entry *entry, int32_t fragments) noexcept {
    if (entry) entry->fragments = fragments;
}
int32_t Rtr_Packet_Filter_Entry_Fragments_Get(const RtrT_Packet_Filter_Entry *entry) noexcept {
    return entry ? entry->fragments : 0;
}

// Port 0 is a valid number, so an unset port is marked with -1. The operator is left as the pool
// delivers it.
RtrT_Port_Comparison *Rtr_Port_Comparison_Create(void) noexcept {
    auto *pc = rtr_pool_alloc<RtrT_Port_Comparison>();
    if (pc) pc->port_number = -1;
    return pc;
}

// The struct assignment overwrites the -1 set by the create function along with everything else.
// The copy is on no list and belongs to the caller until it is inserted.
RtrT_Port_Comparison *Rtr_Port_Comparison_Copy(const RtrT_Port_Comparison *pc) noexcept {
    if (!pc) return nullptr;
    RtrT_Port_Comparison *copy = Rtr_Port_Comparison_Create();
    if (copy) *copy = *pc;
    return copy;
}

int32_t Rtr_Port_Comparison_Operator_Get(const RtrT_Port_Comparison *pc) noexcept { return pc ? pc->port_operator : 0; }
void Rtr_Port_Comparison_Operator_Set(RtrT_Port_Comparison *pc, int32_t port_operator) noexcept {
    if (pc) pc->port_operator = port_operator;
}
int32_t Rtr_Port_Comparison_Number_Get(const RtrT_Port_Comparison *pc) noexcept { return pc ? pc->port_number : -1; }
void Rtr_Port_Comparison_Number_Set(RtrT_Port_Comparison *pc, int32_t port_number) noexcept {
    if (pc) pc->port_number = port_number;
}

} // extern "C"
