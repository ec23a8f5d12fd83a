/* Label-keyed lists of a router description and the label lists of route-map matches. */
#include "run/rtr_description_lists.h"

#include <cstring>
#include <string>

#include "core/rtr_description_protocols.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_prefix_filter.h"
#include "security/rtr_firewall_filter.h"
#include "vos.h"

namespace {

/* Label readers, one per family. */
const char *as_path_label(RtrT_AS_Path_List *l) noexcept { return l->label; }
// Each reader returns the record's own text pointer, not a copy, so callers must not free it. The
// search templates take a reader as an argument, which lets one search serve record types whose
// key fields differ.
const char *community_label(RtrT_Community_List *l) noexcept { return l->label; }
const char *ext_community_label(RtrT_Ext_Community_List *l) noexcept { return l->label; }
const char *packet_filter_label(RtrT_Packet_Filter *f) noexcept { return f->label; }
const char *policy_label(RtrT_Policy *p) noexcept { return p->label; }
const char *firewall_name(RtrT_Firewall_Filter *f) noexcept { return f->name; }
const char *ipx_acl_label(RtrT_IPX_ACL *a) noexcept { return a->label; }
const char *ipx_acl_ext_label(RtrT_IPX_ACL_Extended *a) noexcept { return a->label; }
const char *ipx_acl_sap_label(RtrT_IPX_ACL_SAP *a) noexcept { return a->label; }
const char *mac_acl_name(RtrT_Legacy_SB_ACL *a) noexcept { return a->name; }
// For lists whose records are plain texts: the text is its own label, so the same search works on
// name lists and on structured records.
const char *name_text(char *t) noexcept { return t; }

/* Prefix filters match on the label and the auxiliary id; two absent ids are equal. */
struct prefix_key {
    // Borrowed from the caller and only compared by content. The key object is a temporary that
    // lives no longer than the search it is passed to.
    const char *auxiliary_id;
    const char *operator()(RtrT_Prefix_Filter *f) const noexcept {
        // An absent id equals only another absent id. A filter labelled "10" with id "A" is not
        // found by a key with label "10" and no id, nor by one with id "B".
        bool same_aux = (!f->auxiliary_id && !auxiliary_id) ||
                        (f->auxiliary_id && auxiliary_id && std::strcmp(f->auxiliary_id, auxiliary_id) == 0);
        // Reporting no label for a filter with another auxiliary id hides it from the label
        // search, so two filters can share a label as long as their ids differ.
        return same_aux ? f->label : nullptr;
    }
};

/* The record with the label, made current; otherwise a new one from `make` (which labels it),
 * appended. NULL list or label: NULL. */
template <typename T, typename LabelFn, typename MakeFn>
T *rtr_desc_get_or_create(PrgT_List *list, const char *label, LabelFn label_of, MakeFn make) noexcept {
    // A missing list is not created here: the caller gets NULL and nothing is stored, even when
    // the label is valid.
    if (!list || !label) return nullptr;
    // A hit moves the record to the tail, so even a plain lookup changes the list order. With
    // labels 1, 2, 3, looking up 1 leaves 2, 3, 1.
    if (T *found = rtr_list_find_label_to_tail<T>(list, label, label_of)) return found;
    T *record = make();
    // A new record also goes to the tail, so after either path the returned record is the last one
    // in the list. When `make` yields NULL the list stays as it was and NULL is returned.
    if (record) prg_list_insert(list, record, PRGC_LISTPOS_TAIL);
    return record;
}

/* Takes the record with the label (searched from the tail) out of the list; NULL when none. */
template <typename T, typename LabelFn>
T *rtr_desc_remove_by_label(PrgT_List *list, const char *label, LabelFn label_of) noexcept {
    // The search leaves its hit at the tail, which is why the removal below can use the tail
    // position instead of an index.
    T *found = rtr_list_find_label_to_tail<T>(list, label, label_of);
    // The check matters: without it, a label that is not in the list would cost the list its last,
    // unrelated record.
    if (found) prg_list_remove(list, PRGC_LISTPOS_TAIL);
    // The record is unlinked but not freed; it now belongs to the caller.
    return found;
}

/* First record (from the head) with the name; the order is kept. */
template <typename T, typename NameFn>
T *rtr_desc_find_from_head(const PrgT_List *list, const char *name, NameFn name_of) noexcept {
    // The comparison below passes the name to strcmp, which needs a real string, so a NULL name
    // ends the search before it starts.
    if (!name) return nullptr;
    return rtr_list_find<T>(list, [&](T *record) {
        const char *n = name_of(record);
        // Records without a name are passed over. The match is exact and case-sensitive, and with
        // duplicate names the one nearest the head wins.
        return n && std::strcmp(n, name) == 0;
    });
}

/* An IPX access list of one kind: lookup, or get-or-create with `Create` and `Label_Set`. */
template <typename T, typename LabelFn>
T *rtr_desc_ipx_acl(RtrT_Router_Desc *desc, PrgT_List *RtrT_IPX::*field, const char *label, LabelFn label_of, T *(*create)(void),
                    void (*label_set)(T *, const char *)) noexcept {
    // The list belongs to the description's IPX instance, not to the description itself; `field`
    // selects which of the instance's lists is used. Without an instance both modes return NULL.
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(desc);
    if (!ipx) return nullptr;
    // A NULL `create` selects lookup only, and `label_set` is then never used, so the lookup
    // callers pass NULL for both.
    if (!create) return rtr_list_find_label_to_tail<T>(ipx->*field, label, label_of);
    // The lambda captures by reference, which holds because it runs, if at all, before this call
    // returns.
    return rtr_desc_get_or_create<T>(ipx->*field, label, label_of, [&] {
        T *acl = create();
        label_set(acl, label);
        return acl;
    });
}

// The MAC counterpart of the IPX helper. There is a single kind of list here, so a flag chooses
// between lookup and get-or-create instead of a pair of function pointers.
RtrT_Legacy_SB_ACL *rtr_desc_mac_acl(RtrT_Router_Desc *desc, const char *label, bool create) noexcept {
    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(desc);
    if (!sb) return nullptr;
    if (!create) return rtr_list_find_label_to_tail<RtrT_Legacy_SB_ACL>(sb->acl_lptr, label, mac_acl_name);
    return rtr_desc_get_or_create<RtrT_Legacy_SB_ACL>(sb->acl_lptr, label, mac_acl_name, [&] {
        RtrT_Legacy_SB_ACL *acl = Rtr_Legacy_SB_ACL_Create();
        Rtr_Legacy_SB_ACL_Name_Set(acl, label);
        return acl;
    });
}

/* Match kinds whose slots hold the lists and texts edited here. */
bool rtr_match_kind_in(const RtrT_Policy_Match *m, std::initializer_list<RtrT_Policy_Match_Type> kinds) noexcept {
    // A NULL match belongs to no kind, so the callers below need no NULL check of their own before
    // they read a slot.
    if (!m) return false;
    for (RtrT_Policy_Match_Type k : kinds)
        if (m->kind == k) return true;
    return false;
}

// The slots are read as a list for some kinds and as text for others, so the kind must be checked
// before the slot is touched. NULL means that this match has no prefix-filter names.
PrgT_List *rtr_match_prefix_names(const RtrT_Policy_Match *m) noexcept {
    return rtr_match_kind_in(m, {RTRC_POLICY_MATCH_DESTINATION, RTRC_POLICY_MATCH_NEXT_HOP, RTRC_POLICY_MATCH_SOURCE,
                                 RTRC_POLICY_MATCH_ADDRESS})
               ? m->slot1.lptr
               : nullptr;
}

PrgT_List *rtr_match_packet_filter_names(const RtrT_Policy_Match *m) noexcept {
    // The names of packet filters sit in the second slot, those of prefix filters in the first. A
    // source match is absent from this set, so it yields prefix-filter names but no packet-filter
    // names.
    return rtr_match_kind_in(m, {RTRC_POLICY_MATCH_DESTINATION, RTRC_POLICY_MATCH_NEXT_HOP, RTRC_POLICY_MATCH_ADDRESS})
               ? m->slot2.lptr
               : nullptr;
}

// "Current" means the tail. The name removed is the one the last successful lookup by label moved
// there, so that lookup has to come first, with no other lookup or insertion on the list in
// between.
void rtr_match_names_curr_remove_destroy(PrgT_List *names) noexcept {
    // The name's text is freed with its entry, so the pointer the lookup returned is dead after
    // this. An empty or missing list is left alone.
    if (names && names->size > 0) prg_mem_free(prg_list_remove(names, PRGC_LISTPOS_TAIL));
}

bool rtr_is_blank(char c) noexcept { return c == ' ' || c == '\t'; }

/* Rebuilds the text without the words equal to the label, single blanks between the words
 * kept; NULL when none is kept. The old text is freed. */
void rtr_match_text_label_remove(char **text, const char *label) noexcept {
    // With no text or no label there is nothing to compare, and the text keeps its pointer and its
    // spacing.
    if (!*text || !label) return;
    std::string kept;
    const char *p = *text;
    while (*p) {
        while (*p && rtr_is_blank(*p)) ++p;
        // Words are compared whole, never as substrings. From "100 200 1001 100" the label "100"
        // leaves "200 1001": both copies of 100 go and 1001 stays.
        const char *start = p;
        while (*p && !rtr_is_blank(*p)) ++p;
        // An empty word means that only trailing blanks were left before the end of the text, so
        // there is nothing more to keep.
        if (p == start) break;
        std::string word(start, p);
        // A word never holds a blank or a tab, so a label that contains one matches nothing.
        if (word == label) continue;
        // The separator is added before every kept word but the first, so the result has no
        // leading or trailing blank wherever the removed words stood.
        if (!kept.empty()) kept += ' ';
        kept += word;
    }
    // The old text can go only now, because `p` walked through it. It is replaced even when no
    // word matched, so pointers to the old text are dead after each call that gets this far, and
    // runs of blanks have become single ones.
    prg_mem_free(*text);
    *text = kept.empty() ? nullptr : prg_string_copy(kept.c_str());
}

} // namespace

extern "C" {

/* ---- AS-path lists ---- */
RtrT_AS_Path_List *Rtr_Description_AS_Path_List_By_Label_Get(RtrT_Router_Desc *d, const char *label,
                                                             const char *auxiliary_id) noexcept {
    // The label alone identifies a list here; `auxiliary_id` is used only when a new one is made.
    // Asking for "5" with id "A" and then for "5" with id "B" returns the same record, still with
    // id "A".
    return rtr_desc_get_or_create<RtrT_AS_Path_List>(d ? d->as_path_list_lptr : nullptr, label, as_path_label, [&] {
        RtrT_AS_Path_List *list = Rtr_AS_Path_List_Create();
        Rtr_AS_Path_List_Label_Set(list, label);
        Rtr_AS_Path_List_Auxiliary_Id_Set(list, auxiliary_id);
        return list;
    });
}
RtrT_AS_Path_List *Rtr_Description_AS_Path_List_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    // Never creates a list, but a hit still moves to the tail.
    return rtr_list_find_label_to_tail<RtrT_AS_Path_List>(d ? d->as_path_list_lptr : nullptr, label, as_path_label);
}
void Rtr_Description_AS_Path_List_Append(RtrT_Router_Desc *d, RtrT_AS_Path_List *list) noexcept {
    // The field's address is passed rather than the list, and no label is checked, so a second
    // list with the same label can be appended.
    if (d) rtr_list_append(&d->as_path_list_lptr, list);
}
// Positions hold only until the next lookup by label, which can move a record to the tail. A loop
// over positions that also looks up labels in the same list can skip some records and see others
// twice.
RtrT_AS_Path_List *Rtr_Description_AS_Path_List_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    return rtr_list_at<RtrT_AS_Path_List>(d ? d->as_path_list_lptr : nullptr, position);
}
int32_t Rtr_Description_Num_AS_Path_Lists_Get(const RtrT_Router_Desc *d) noexcept {
    // Lookups reorder the list but do not change this count; creating or appending a list does.
    return d ? prg_list_size(d->as_path_list_lptr) : 0;
}

/* ---- Community lists ---- */
RtrT_Community_List *Rtr_Description_Community_List_By_Label_Get(RtrT_Router_Desc *d, const char *label,
                                                                 const char *auxiliary_id) noexcept {
    // As with AS-path lists, an existing list is found by label alone and keeps the auxiliary id
    // it was created with.
    return rtr_desc_get_or_create<RtrT_Community_List>(d ? d->community_list_lptr : nullptr, label, community_label, [&] {
        RtrT_Community_List *list = Rtr_Community_List_Create();
        Rtr_Community_List_Label_Set(list, label);
        Rtr_Community_List_Auxiliary_Id_Set(list, auxiliary_id);
        return list;
    });
}
RtrT_Community_List *Rtr_Description_Community_List_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_list_find_label_to_tail<RtrT_Community_List>(d ? d->community_list_lptr : nullptr, label, community_label);
}
void Rtr_Description_Community_List_Append(RtrT_Router_Desc *d, RtrT_Community_List *list) noexcept {
    if (d) rtr_list_append(&d->community_list_lptr, list);
}
RtrT_Community_List *Rtr_Description_Community_List_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    // The position is the current order, not the order of creation, since label lookups move
    // records to the tail.
    return rtr_list_at<RtrT_Community_List>(d ? d->community_list_lptr : nullptr, position);
}
int32_t Rtr_Description_Num_Community_Lists_Get(const RtrT_Router_Desc *d) noexcept {
    return d ? prg_list_size(d->community_list_lptr) : 0;
}

/* ---- Extended-community lists ---- */
RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    // These lists carry no auxiliary id, so the label is the whole key both for finding and for
    // creating.
    return rtr_desc_get_or_create<RtrT_Ext_Community_List>(d ? d->ext_community_list_lptr : nullptr, label, ext_community_label,
                                                           [&] {
                                                               RtrT_Ext_Community_List *list = Rtr_Ext_Community_List_Create();
                                                               Rtr_Ext_Community_List_Label_Set(list, label);
                                                               return list;
                                                           });
}
RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_list_find_label_to_tail<RtrT_Ext_Community_List>(d ? d->ext_community_list_lptr : nullptr, label,
                                                                ext_community_label);
}
void Rtr_Description_Ext_Community_List_Append(RtrT_Router_Desc *d, RtrT_Ext_Community_List *list) noexcept {
    if (d) rtr_list_append(&d->ext_community_list_lptr, list);
}
RtrT_Ext_Community_List *Rtr_Description_Ext_Community_List_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    return rtr_list_at<RtrT_Ext_Community_List>(d ? d->ext_community_list_lptr : nullptr, position);
}
int32_t Rtr_Description_Num_Ext_Community_Lists_Get(const RtrT_Router_Desc *d) noexcept {
    return d ? prg_list_size(d->ext_community_list_lptr) : 0;
}

/* ---- Packet filters ---- */
RtrT_Packet_Filter *Rtr_Description_Packet_Filter_By_Label_Get(RtrT_Router_Desc *d, const char *label,
                                                               const char *auxiliary_id) noexcept {
    // The auxiliary id does not take part in the search, unlike for prefix filters below; it only
    // marks a newly created filter.
    return rtr_desc_get_or_create<RtrT_Packet_Filter>(d ? d->packet_filter_lptr : nullptr, label, packet_filter_label, [&] {
        RtrT_Packet_Filter *filter = Rtr_Packet_Filter_Create();
        Rtr_Packet_Filter_Label_Set(filter, label);
        Rtr_Packet_Filter_Auxiliary_Id_Set(filter, auxiliary_id);
        return filter;
    });
}
RtrT_Packet_Filter *Rtr_Description_Packet_Filter_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_list_find_label_to_tail<RtrT_Packet_Filter>(d ? d->packet_filter_lptr : nullptr, label, packet_filter_label);
}
void Rtr_Description_Packet_Filter_By_Label_Remove(RtrT_Router_Desc *d, const char *label) noexcept {
    // The filter is unlinked first and then destroyed, so the list never holds a destroyed record.
    // Pointers to it obtained earlier must not be used afterwards.
    Rtr_Packet_Filter_Destroy(
        rtr_desc_remove_by_label<RtrT_Packet_Filter>(d ? d->packet_filter_lptr : nullptr, label, packet_filter_label));
}

/* ---- Prefix filters ---- */
RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_By_Label_Get(RtrT_Router_Desc *d, const char *label,
                                                               const char *auxiliary_id) noexcept {
    // Label and auxiliary id together form the key, so "10" with id "A" and "10" with id "B"
    // become two separate filters, each created on its first request.
    return rtr_desc_get_or_create<RtrT_Prefix_Filter>(d ? d->prefix_filter_lptr : nullptr, label, prefix_key{auxiliary_id}, [&] {
        RtrT_Prefix_Filter *filter = Rtr_Prefix_Filter_Create();
        Rtr_Prefix_Filter_Label_Set(filter, label);
        Rtr_Prefix_Filter_Auxiliary_Id_Set(filter, auxiliary_id);
        return filter;
    });
}
RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_By_Label_Access(RtrT_Router_Desc *d, const char *label,
                                                                  const char *auxiliary_id) noexcept {
    // The id must be the one the filter was created with; passing NULL finds only a filter that
    // has no id, not any filter with that label.
    return rtr_list_find_label_to_tail<RtrT_Prefix_Filter>(d ? d->prefix_filter_lptr : nullptr, label, prefix_key{auxiliary_id});
}
void Rtr_Description_Prefix_Filter_By_Label_Remove(RtrT_Router_Desc *d, const char *label, const char *auxiliary_id) noexcept {
    // Only the filter with both this label and this id goes; others that share the label stay in
    // the list.
    Rtr_Prefix_Filter_Destroy(
        rtr_desc_remove_by_label<RtrT_Prefix_Filter>(d ? d->prefix_filter_lptr : nullptr, label, prefix_key{auxiliary_id}));
}
// Has the same effect as the function above: both unlink the filter and destroy it, so neither
// leaves the caller anything to release.
void Rtr_Description_Prefix_Filter_By_Label_Remove_Destroy(RtrT_Router_Desc *d, const char *label,
                                                           const char *auxiliary_id) noexcept {
    Rtr_Prefix_Filter_Destroy(
        rtr_desc_remove_by_label<RtrT_Prefix_Filter>(d ? d->prefix_filter_lptr : nullptr, label, prefix_key{auxiliary_id}));
}
void Rtr_Description_Prefix_Filter_Append(RtrT_Router_Desc *d, RtrT_Prefix_Filter *filter) noexcept {
    if (d) rtr_list_append(&d->prefix_filter_lptr, filter);
}
RtrT_Prefix_Filter *Rtr_Description_Prefix_Filter_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    return rtr_list_at<RtrT_Prefix_Filter>(d ? d->prefix_filter_lptr : nullptr, position);
}
int32_t Rtr_Description_Num_Prefix_Filters_Get(const RtrT_Router_Desc *d) noexcept {
    return d ? prg_list_size(d->prefix_filter_lptr) : 0;
}

/* ---- Policies ---- */
RtrT_Policy *Rtr_Description_Policy_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    // A policy that already exists is returned unchanged; the type code below is set only on one
    // made here.
    return rtr_desc_get_or_create<RtrT_Policy>(d ? d->policy_lptr : nullptr, label, policy_label, [&] {
        RtrT_Policy *policy = Rtr_Policy_Create();
        Rtr_Policy_Label_Set(policy, label);
        if (policy) policy->type_code = RTRC_POLICY_TYPE_DESCRIPTION;
        return policy;
    });
}
RtrT_Policy *Rtr_Description_Policy_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_list_find_label_to_tail<RtrT_Policy>(d ? d->policy_lptr : nullptr, label, policy_label);
}
// Unlike the removals of packet and prefix filters, this one does not destroy the record. The
// caller receives the unlinked policy and has to dispose of it.
RtrT_Policy *Rtr_Description_Policy_By_Label_Remove(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_remove_by_label<RtrT_Policy>(d ? d->policy_lptr : nullptr, label, policy_label);
}

/* ---- Firewall filters ---- */
RtrT_Firewall_Filter *Rtr_Description_Firewall_By_Label_Get(RtrT_Router_Desc *d, const char *name) noexcept {
    if (!d || !d->firewall_filter_lptr || !name) return nullptr;
    // Firewall filters are searched from the head without being moved, so lookups keep them in the
    // order in which they were added. The shared get-or-create helper would reorder them.
    if (RtrT_Firewall_Filter *found = rtr_desc_find_from_head<RtrT_Firewall_Filter>(d->firewall_filter_lptr, name, firewall_name))
        return found;
    RtrT_Firewall_Filter *filter = Rtr_Firewall_Filter_Create();
    Rtr_Firewall_Filter_Name_Set(filter, name);
    prg_list_insert(d->firewall_filter_lptr, filter, PRGC_LISTPOS_TAIL);
    return filter;
}
RtrT_Firewall_Filter *Rtr_Description_Firewall_By_Label_Access(RtrT_Router_Desc *d, const char *name) noexcept {
    // A hit stays where it is, so this lookup does not disturb a walk over the list.
    return rtr_desc_find_from_head<RtrT_Firewall_Filter>(d ? d->firewall_filter_lptr : nullptr, name, firewall_name);
}

/* ---- Default networks ---- */
RtrT_Address_Value *Rtr_Description_Default_Network_Access(RtrT_Router_Desc *d, RtrT_Address_Value network) noexcept {
    PrgT_List *list = d ? d->default_network_lptr : nullptr;
    for (int32_t pos = 0; pos < prg_list_size(list); ++pos) {
        auto *value = rtr_list_at<RtrT_Address_Value>(list, pos);
        // Entries are compared by value, not by pointer, so the caller can pass any copy of the
        // address.
        if (value && *value == network) {
            // The hit is moved to the tail, as the label lookups do: from A, B, C a search for A
            // leaves B, C, A. Changing the list inside the loop does no harm because the function
            // returns at once.
            prg_list_remove(list, pos);
            prg_list_insert(list, value, PRGC_LISTPOS_TAIL);
            return value;
        }
    }
    return nullptr;
}
void Rtr_Description_Default_Network_Append(RtrT_Router_Desc *d, RtrT_Address_Value *network_ptr) noexcept {
    // The list stores the pointer itself, so the value must outlive its entry. Duplicates are not
    // checked for.
    if (!d || !network_ptr) return;
    rtr_list_append(&d->default_network_lptr, network_ptr);
}

/* ---- IPX and MAC access lists ---- */
RtrT_IPX_ACL *Rtr_Description_IPX_ACL_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    // Standard, extended and SAP lists live in separate lists of the IPX instance, so the same
    // label can exist once in each without a clash.
    return rtr_desc_ipx_acl<RtrT_IPX_ACL>(d, &RtrT_IPX::acl_lptr, label, ipx_acl_label, Rtr_IPX_ACL_Create,
                                          Rtr_IPX_ACL_Label_Set);
}
RtrT_IPX_ACL *Rtr_Description_IPX_ACL_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    // The two NULLs select the helper's lookup mode, so an unknown label gives NULL and adds
    // nothing.
    return rtr_desc_ipx_acl<RtrT_IPX_ACL>(d, &RtrT_IPX::acl_lptr, label, ipx_acl_label, nullptr, nullptr);
}
RtrT_IPX_ACL_Extended *Rtr_Description_IPX_ACL_Extended_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_ipx_acl<RtrT_IPX_ACL_Extended>(d, &RtrT_IPX::acl_extended_lptr, label, ipx_acl_ext_label,
                                                   Rtr_IPX_ACL_Extended_Create, Rtr_IPX_ACL_Extended_Label_Set);
}
RtrT_IPX_ACL_Extended *Rtr_Description_IPX_ACL_Extended_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_ipx_acl<RtrT_IPX_ACL_Extended>(d, &RtrT_IPX::acl_extended_lptr, label, ipx_acl_ext_label, nullptr, nullptr);
}
RtrT_IPX_ACL_SAP *Rtr_Description_IPX_ACL_SAP_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_ipx_acl<RtrT_IPX_ACL_SAP>(d, &RtrT_IPX::acl_sap_lptr, label, ipx_acl_sap_label, Rtr_IPX_ACL_SAP_Create,
                                              Rtr_IPX_ACL_SAP_Label_Set);
}
RtrT_IPX_ACL_SAP *Rtr_Description_IPX_ACL_SAP_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_ipx_acl<RtrT_IPX_ACL_SAP>(d, &RtrT_IPX::acl_sap_lptr, label, ipx_acl_sap_label, nullptr, nullptr);
}
RtrT_Legacy_SB_ACL *Rtr_Description_MAC_ACL_Standard_By_Label_Get(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_mac_acl(d, label, true);
}
RtrT_Legacy_SB_ACL *Rtr_Description_MAC_ACL_Standard_By_Label_Access(RtrT_Router_Desc *d, const char *label) noexcept {
    return rtr_desc_mac_acl(d, label, false);
}

/* ---- Route-map match lists ---- */
RtrT_AS_Path_List *Rtr_Description_Match_AS_Path_List_By_Label_Access(RtrT_Policy_Match *m, const char *label) noexcept {
    // For this kind the slot holds the AS-path list records themselves, not their names, so the
    // result is a list record rather than a text.
    PrgT_List *lists = rtr_match_kind_in(m, {RTRC_POLICY_MATCH_AS_PATH_LIST}) ? m->slot1.lptr : nullptr;
    return rtr_list_find_label_to_tail<RtrT_AS_Path_List>(lists, label, Rtr_AS_Path_List_Label_Get);
}
char *Rtr_Description_Match_Packet_Filter_List_By_Label_Access(RtrT_Policy_Match *m, const char *name) noexcept {
    // Besides finding the name, this makes it the one that the removal function below will take,
    // by moving it to the tail.
    return rtr_list_find_label_to_tail<char>(rtr_match_packet_filter_names(m), name, name_text);
}
void Rtr_Description_Match_Packet_Filter_List_Curr_Remove_Destroy(RtrT_Policy_Match *m) noexcept {
    rtr_match_names_curr_remove_destroy(rtr_match_packet_filter_names(m));
}
char *Rtr_Description_Match_Prefix_Filter_List_By_Label_Access(RtrT_Policy_Match *m, const char *name) noexcept {
    // Call this and check for a result before the matching removal; the removal takes the tail
    // name whether or not a lookup succeeded.
    return rtr_list_find_label_to_tail<char>(rtr_match_prefix_names(m), name, name_text);
}
void Rtr_Description_Match_Prefix_Filter_List_Curr_Remove_Destroy(RtrT_Policy_Match *m) noexcept {
    rtr_match_names_curr_remove_destroy(rtr_match_prefix_names(m));
}
void Rtr_Description_Match_Community_List_By_Label_Remove(RtrT_Policy_Match *m, const char *label) noexcept {
    // Community lists are kept as one blank-separated text, not as a list, so removal rewrites the
    // text. When the last label goes, the slot's text becomes NULL rather than empty.
    if (rtr_match_kind_in(m, {RTRC_POLICY_MATCH_COMMUNITY_LIST})) rtr_match_text_label_remove(&m->slot1.text, label);
}
void Rtr_Description_Match_Tag_By_Label_Remove(RtrT_Policy_Match *m, const char *label) noexcept {
    // Route tags use the same text form, so the label is compared as text: "010" does not remove
    // "10".
    if (rtr_match_kind_in(m, {RTRC_POLICY_MATCH_ROUTE_TAG})) rtr_match_text_label_remove(&m->slot1.text, label);
}

} // extern "C"
