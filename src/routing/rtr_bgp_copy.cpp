/* BGP copies (a destination overwritten by a source) and merges (a member inherits a group's
 * value only in the fields that still hold their birth value: the profile's vendor default or
 * the unset marker). Every name a copy stores is the destination's own (prg_string_copy); names
 * and sub-records a copy replaces are released. */
#include "routing/rtr_bgp_internal.h"

#include "core/rtr_admin_weight.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "vos.h"

namespace {

// Profile for records that a copy is about to fill. The copy stores the source's numbers over
// whatever the creation put there, so no vendor's defaults need choosing for them.
constexpr RtrT_Default_Values_Vendor_Os_Type kNoVendor = RTRC_DEFAULT_VALUES_NONE;

/* The member takes the group's value while it still holds `birth`. */
template <typename T, typename B>
inline void inherit(T &member, const T &group, B birth) noexcept {
    // The birth value is cast to the field's own type first, so one marker such as -2 serves both
    // integer and floating fields. The test is plain equality: a member at -2 with a group at 90
    // becomes 90, while a member at 30 stays 30. A member deliberately set to its birth value
    // cannot be told from an untouched one and takes the group's value too.
    if (member == static_cast<T>(birth)) member = group;
}

/* A copy of the source's name when it has one; otherwise the destination keeps its own. False
 * when the copy could not be made (the field is then empty). */
inline bool name_copy_if(char **dst, const char *src) noexcept {
    // A null source is skipped here, so the destination's older name survives a copy. The returned
    // check compares the source with what the field now holds.
    if (src) rtr_text_set(dst, src);
    return rtr_copied(src, *dst);
}

/* The member gets a copy of the group's name when it has none. */
inline void name_inherit(char **member, const char *group) noexcept {
    // Null alone counts as having no name; an empty string is the member's own value and stays. A
    // failed copy leaves the field null and is not reported.
    if (!*member && group) *member = prg_string_copy(group);
}

// Struct assignment takes the fields as they stand, which is enough while the record owns no
// memory of its own. A field that owns something would need its own copy here. The source must not
// be null; both callers test it first.
RtrT_BGP_Family_Route_Target *route_target_dup(const RtrT_BGP_Family_Route_Target *src) noexcept {
    RtrT_BGP_Family_Route_Target *rt = rtr_plain_alloc<RtrT_BGP_Family_Route_Target>();
    if (rt) *rt = *src;
    return rt;
}

/* A new copy of the source's filter when it has one (the destination's older one released). */
bool route_target_copy_if(RtrT_BGP_Family_Route_Target **dst, const RtrT_BGP_Family_Route_Target *src) noexcept {
    // A source without a route target counts as success and leaves the destination's own target in
    // place.
    if (!src) return true;
    // The old record goes before the source is read, so src must not be the very record that *dst
    // points to.
    prg_mem_free(*dst);
    *dst = route_target_dup(src);
    // After a failed allocation the field is null, not dangling, because it has already been
    // assigned the null result.
    return *dst != nullptr;
}

// Only a member with no route target at all gets one. The record is taken whole, so a member's own
// target is not filled in field by field.
void route_target_inherit(RtrT_BGP_Family_Route_Target **member, const RtrT_BGP_Family_Route_Target *group) noexcept {
    if (!*member && group) *member = route_target_dup(group);
}

/* Appends copies of every name of `src` to `*dst`, creating it when absent (and `src` has names). */
void name_list_append_copies(PrgT_List **dst, const PrgT_List *src) noexcept {
    // With an empty source *dst is left exactly as it was, which lets callers pass a list that
    // already has names. The returned pointer must be stored back, since the list may have been
    // created by the call.
    if (prg_list_size(src) > 0) *dst = rtr_text_list_copy(src, *dst);
}

// Starting from a null list makes the append build a fresh one. Null comes back both for an empty
// source and for a failed copy, so a caller that must tell them apart has to look at the source's
// size.
PrgT_List *name_list_copy_get(const PrgT_List *src) noexcept {
    PrgT_List *copy = nullptr;
    name_list_append_copies(&copy, src);
    return copy;
}

/* Replaces `*dst` (released with its names) by a copy of `src` (NULL when missing or empty).
 * False when the copy could not be made (the field is then empty). */
bool name_list_replace(PrgT_List **dst, const PrgT_List *src) noexcept {
    PrgT_List *copy = name_list_copy_get(src);
    // The destination's list goes even when the source has no names, unlike name_copy_if, where a
    // missing source keeps the old value.
    prg_list_destroy(*dst, 1);
    *dst = copy;
    // A null copy is a failure only if there was something to copy: a source of 0 names with a
    // null copy gives true, a source of 3 names with a null copy gives false.
    return prg_list_size(src) <= 0 || copy;
}

// These entries own names and lists of their own, so they need the record's destroyer; the plain
// prg_list_destroy used for name lists would not release what they hold.
void af_props_list_release(PrgT_List **list) noexcept {
    rtr_list_destroy_clear<RtrT_BGP_AF_Properties>(list, Rtr_BGP_AF_Properties_Destroy);
}

} // namespace

/* ---- list copies ---- */

PrgT_List *rtr_BGP_policy_list_copy_get(const PrgT_List *name_lptr) noexcept { return name_list_copy_get(name_lptr); }
PrgT_List *rtr_BGP_use_group_list_copy_get(const PrgT_List *name_lptr) noexcept { return name_list_copy_get(name_lptr); }

// The copy is all or nothing: one entry that fails gives up the whole list. Null is returned for
// an empty source as well as for a failure, and rtr_BGP_neighbor_properties_copy uses the source's
// size to tell the two apart.
PrgT_List *rtr_BGP_af_props_list_copy_get(const PrgT_List *af_lptr) noexcept {
    int32_t n = prg_list_size(af_lptr);
    if (n == 0) return nullptr;
    PrgT_List *copy = prg_list_create();
    if (!copy) return nullptr;
    for (const RtrT_BGP_AF_Properties *src : rtr_list_of<const RtrT_BGP_AF_Properties>(af_lptr)) {
        // Null entries are dropped, so the copy can be shorter than the source.
        if (!src) continue;
        RtrT_BGP_AF_Properties *af = Rtr_BGP_AF_Properties_Create(kNoVendor);
        const bool copied = af && rtr_BGP_af_props_copy(af, src);
        // The record joins the list before its result is looked at, so a half-copied one is
        // released together with the list below and needs no separate cleanup.
        if (af) prg_list_insert(copy, af, PRGC_LISTPOS_TAIL);
        if (!copied) {
            af_props_list_release(&copy);
            return nullptr;
        }
    }
    return copy;
}

/* ---- property copies ---- */

bool rtr_BGP_session_properties_copy(RtrT_BGP_Session_Properties *d, const RtrT_BGP_Session_Properties *s) noexcept {
    // Having nothing to do counts as success, a null on either side included, so callers that need
    // a record must test the pointer themselves. The self-copy test matters: the steps below
    // release the destination's sub-records and lists, which would then be the source's.
    if (!d || !s || d == s) return true;
    // Numbers and flags are taken unconditionally, unset markers included: a source hold_time of
    // -2 replaces a destination's 180. Filling in only the unset fields is the job of the merge.
    d->min_route_adv_interval = s->min_route_adv_interval;
    d->hold_time = s->hold_time;
    d->connect_retry = s->connect_retry;
    d->keepalive = s->keepalive;
    d->ebgp_multihop = s->ebgp_multihop;
    d->local_as = s->local_as;
    d->password_type = s->password_type;
    d->password_disable = s->password_disable;
    d->shutdown = s->shutdown;
    d->remote_as = s->remote_as;
    d->export_policies_to_vpns = s->export_policies_to_vpns;
    d->default_metric_value = s->default_metric_value;
    d->default_metric_offset = s->default_metric_offset;
    d->uses_templates = s->uses_templates;
    d->dscp = s->dscp;
    d->precedence = s->precedence;
    // The results are gathered with &= and not &&, so a failure does not stop the later fields
    // from being tried. False therefore means a partly copied destination; nothing is rolled back,
    // and the caller decides whether to discard it.
    bool ok = name_copy_if(&d->password, s->password);
    ok &= name_copy_if(&d->update_source, s->update_source);
    ok &= name_copy_if(&d->description, s->description);
    ok &= name_copy_if(&d->cluster_id, s->cluster_id);
    ok &= name_copy_if(&d->ipsec_assoc, s->ipsec_assoc);
    ok &= name_copy_if(&d->key_chain, s->key_chain);
    ok &= route_target_copy_if(&d->route_target_ptr, s->route_target_ptr);
    // The list is replaced even if the source has none, while a missing name above leaves the
    // destination's name alone. An exact copy thus needs a freshly created destination.
    ok &= name_list_replace(&d->use_lptr, s->use_lptr);
    return ok;
}

bool rtr_BGP_af_props_copy(RtrT_BGP_AF_Properties *d, const RtrT_BGP_AF_Properties *s) noexcept {
    // Same contract as the session copy: null or self counts as success, and false leaves a partly
    // filled record for the caller to discard. rtr_BGP_af_props_list_copy_get relies on that and
    // drops its whole list on false.
    if (!d || !s || d == s) return true;
    d->af = s->af;
    d->af_type = s->af_type;
    d->default_originate = s->default_originate;
    d->next_hop_self = s->next_hop_self;
    d->route_reflector_client = s->route_reflector_client;
    d->send_community = s->send_community;
    d->send_community_ebgp = s->send_community_ebgp;
    d->send_ext_community_ebgp = s->send_ext_community_ebgp;
    d->soft_reconfig_inbound = s->soft_reconfig_inbound;
    d->warning_only = s->warning_only;
    d->max_prefix = s->max_prefix;
    d->threshold = s->threshold;
    d->weight = s->weight;
    d->allow_own_as = s->allow_own_as;
    d->as_override = s->as_override;
    d->next_hop_unchanged = s->next_hop_unchanged;
    d->advertisement_interval = s->advertisement_interval;
    d->config_bitmap = s->config_bitmap;
    bool ok = name_copy_if(&d->vrf_name, s->vrf_name);
    ok &= name_copy_if(&d->default_originate_route_map, s->default_originate_route_map);
    ok &= name_copy_if(&d->prefix_list_in, s->prefix_list_in);
    ok &= name_copy_if(&d->send_prefix_list, s->send_prefix_list);
    ok &= name_copy_if(&d->receive_prefix_list, s->receive_prefix_list);
    ok &= name_copy_if(&d->further_filter_name, s->further_filter_name);
    ok &= name_copy_if(&d->outbound_route_filter, s->outbound_route_filter);
    ok &= name_copy_if(&d->site_of_origin, s->site_of_origin);
    // These two reach rtr_text_set even when the source has none, unlike the names above, where a
    // null source skips the call. Both are set before either is checked, so a failure of the first
    // does not skip the second.
    rtr_text_set(&d->receive_path_list, s->receive_path_list);
    rtr_text_set(&d->send_path_list, s->send_path_list);
    ok &= rtr_copied(s->receive_path_list, d->receive_path_list) && rtr_copied(s->send_path_list, d->send_path_list);
    // The policy and template lists become the source's, so the destination's own names in them
    // are lost, whether or not the source has names to put there.
    ok &= name_list_replace(&d->in_policy_lptr, s->in_policy_lptr);
    ok &= name_list_replace(&d->out_policy_lptr, s->out_policy_lptr);
    ok &= name_list_replace(&d->use_lptr, s->use_lptr);
    return ok;
}

bool rtr_BGP_neighbor_properties_copy(RtrT_BGP_Neighbor_Properties *d, const RtrT_BGP_Neighbor_Properties *s) noexcept {
    // Besides guarding null, this keeps a self-copy from destroying the session record and
    // address-family list it would still be reading.
    if (!d || !s || d == s) return true;
    d->ebgp_multihop = s->ebgp_multihop;
    d->next_hop_self = s->next_hop_self;
    d->export_policies_to_vpns = s->export_policies_to_vpns;
    d->prefix_limit = s->prefix_limit;
    d->prefix_threshold = s->prefix_threshold;
    d->warning_only = s->warning_only;
    d->hold_time = s->hold_time;
    d->keepalive = s->keepalive;
    d->connect_retry = s->connect_retry;
    d->scan_interval = s->scan_interval;
    d->as_override = s->as_override;
    d->min_route_adv_interval = s->min_route_adv_interval;
    d->version = s->version;
    d->speaker_id = s->speaker_id;
    d->config_bitmap = s->config_bitmap;
    d->further_setting = s->further_setting;
    d->default_metric_value = s->default_metric_value;
    d->default_metric_offset = s->default_metric_offset;
    d->uses_templates = s->uses_templates;
    bool ok = name_copy_if(&d->update_source, s->update_source);
    ok &= name_copy_if(&d->ipsec_assoc, s->ipsec_assoc);
    ok &= name_copy_if(&d->description, s->description);
    ok &= route_target_copy_if(&d->route_target_ptr, s->route_target_ptr);
    // The session record is built anew and then swapped in for the old one. If creation fails the
    // field ends up null; if the copy fails the partial record stays attached, so it is still
    // owned and released with the destination. A source without a session record leaves the
    // destination's in place.
    if (s->session_props_ptr) {
        RtrT_BGP_Session_Properties *session = Rtr_BGP_Session_Properties_Create(kNoVendor);
        ok &= session && rtr_BGP_session_properties_copy(session, s->session_props_ptr);
        Rtr_BGP_Session_Properties_Destroy(d->session_props_ptr);
        d->session_props_ptr = session;
    }
    // The new list is complete before the old one is released. A null result is a failure only
    // when the source had entries, hence the size test.
    PrgT_List *af_copy = rtr_BGP_af_props_list_copy_get(s->af_props_lptr);
    ok &= prg_list_size(s->af_props_lptr) == 0 || af_copy;
    af_props_list_release(&d->af_props_lptr);
    // Stored even when null: a source with no address families empties the destination's list.
    d->af_props_lptr = af_copy;
    ok &= name_list_replace(&d->use_lptr, s->use_lptr);
    if (s->netscreen_props_ptr) {
        // An existing record is reused here, not replaced as the session record is.
        rtr_record_get_or_create(&d->netscreen_props_ptr, Rtr_Netscreen_BGP_Props_Create);
        // Mind the argument order: this helper takes the source first and the destination second,
        // the reverse of the copies in this file.
        ok &= d->netscreen_props_ptr && rtr_netscreen_bgp_props_copy(s->netscreen_props_ptr, d->netscreen_props_ptr);
    }
    return ok;
}

// Gives a complete copy or null. A null source gives a blank record, since the copy treats null as
// success.
RtrT_BGP_Neighbor_Properties *rtr_BGP_neighbor_properties_copy_get(const RtrT_BGP_Neighbor_Properties *src_ptr) noexcept {
    RtrT_BGP_Neighbor_Properties *p = rtr_BGP_neighbor_properties_create(kNoVendor);
    if (p && !rtr_BGP_neighbor_properties_copy(p, src_ptr)) {
        // The contents go first and the record itself afterwards; freeing the record first would
        // lose the pointers to what it owns.
        rtr_BGP_neighbor_properties_contents_free(p);
        prg_mem_free(p);
        return nullptr;
    }
    return p;
}

/* ---- merges ---- */

void rtr_BGP_session_properties_merge(RtrT_BGP_Session_Properties *m, const RtrT_BGP_Session_Properties *g,
                                      RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    // A merge reports nothing: a name or list that could not be copied simply stays missing in the
    // member.
    if (!m || !g || m == g) return;
    // The birth value comes from profile p, so p has to be the profile whose defaults the member
    // was created with. With another one, untouched fields would look configured and would not
    // inherit.
    inherit(m->min_route_adv_interval, g->min_route_adv_interval,
            static_cast<double>(rtr_default(p, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL)));
    // The three timers use -2 as the unset marker, not a vendor default. A member at 0 therefore
    // keeps 0, even if the group has 90.
    inherit(m->hold_time, g->hold_time, -2.0);
    inherit(m->connect_retry, g->connect_retry, -2.0);
    inherit(m->keepalive, g->keepalive, -2.0);
    inherit(m->ebgp_multihop, g->ebgp_multihop, rtr_default(p, RTR_BGP_INT_EBGP_MULTIHOP));
    inherit(m->local_as, g->local_as, -1);
    /* A member that turns the group's password off keeps none. */
    if (m->password_disable != 1) inherit(m->password_type, g->password_type, -1);
    inherit(m->shutdown, g->shutdown, -1);
    inherit(m->default_metric_value, g->default_metric_value, -1.0);
    inherit(m->default_metric_offset, g->default_metric_offset, 0.0);
    inherit(m->remote_as, g->remote_as, rtr_default(p, RTR_BGP_INT_REMOTE_AS));
    inherit(m->export_policies_to_vpns, g->export_policies_to_vpns, rtr_default(p, RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS));
    inherit(m->dscp, g->dscp, rtr_default(p, RTR_BGP_INT_DSCP));
    inherit(m->precedence, g->precedence, rtr_default(p, RTR_BGP_INT_PRECEDENCE));
    // The member's own password_disable decides here and for password_type above: at 1 it takes
    // neither from the group.
    if (m->password_disable != 1) name_inherit(&m->password, g->password);
    // Must stay after both password tests. A member at -1 under a group with password_disable 1
    // takes the group's password fields and then the flag; inherited earlier, the flag would block
    // them.
    inherit(m->password_disable, g->password_disable, -1);
    name_inherit(&m->update_source, g->update_source);
    name_inherit(&m->description, g->description);
    name_inherit(&m->cluster_id, g->cluster_id);
    name_inherit(&m->ipsec_assoc, g->ipsec_assoc);
    name_inherit(&m->key_chain, g->key_chain);
    route_target_inherit(&m->route_target_ptr, g->route_target_ptr);
    // This list and uses_templates follow the group without looking at the member's value: the
    // member's own names are released, and a group with no names leaves the list null.
    name_list_replace(&m->use_lptr, g->use_lptr);
    m->uses_templates = g->uses_templates;
}

void rtr_BGP_af_props_merge(RtrT_BGP_AF_Properties *m, const RtrT_BGP_AF_Properties *g,
                            RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    // The caller picks the pair to be merged. The address family itself is not compared here, so
    // records of two different families would be mixed without notice.
    if (!m || !g || m == g) return;
    inherit(m->af, g->af, -1);
    inherit(m->af_type, g->af_type, -1);
    inherit(m->default_originate, g->default_originate, rtr_default(p, RTR_BGP_BOOL_DEFAULT_ORIGINATE));
    inherit(m->next_hop_self, g->next_hop_self, rtr_default(p, RTR_BGP_INT_NEXT_HOP_SELF));
    inherit(m->route_reflector_client, g->route_reflector_client, rtr_default(p, RTR_BGP_BOOL_ROUTE_REFLECTOR_CLIENT));
    inherit(m->send_community, g->send_community, rtr_default(p, RTR_BGP_BOOL_SEND_COMMUNITY));
    inherit(m->send_community_ebgp, g->send_community_ebgp, -1);
    inherit(m->send_ext_community_ebgp, g->send_ext_community_ebgp, -1);
    inherit(m->soft_reconfig_inbound, g->soft_reconfig_inbound, -1);
    inherit(m->warning_only, g->warning_only, rtr_default(p, RTR_BGP_BOOL_WARNING_ONLY));
    inherit(m->max_prefix, g->max_prefix, static_cast<double>(rtr_default(p, RTR_BGP_INT_PREFIX_LIMIT)));
    inherit(m->threshold, g->threshold, rtr_default(p, RTR_BGP_INT_PREFIX_THRESHOLD));
    inherit(m->weight, g->weight, rtr_default(p, RTR_BGP_INT_WEIGHT));
    inherit(m->allow_own_as, g->allow_own_as, rtr_default(p, RTR_BGP_INT_ALLOW_OWN_AS));
    inherit(m->as_override, g->as_override, rtr_default(p, RTR_BGP_INT_AF_AS_OVERRIDE));
    inherit(m->next_hop_unchanged, g->next_hop_unchanged, rtr_default(p, RTR_BGP_INT_NEXT_HOP_UNCHANGED));
    inherit(m->advertisement_interval, g->advertisement_interval, rtr_default(p, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL));
    // The bitmap is inherited whole or not at all; bits are not combined. A member at 1 under a
    // group at 4 stays at 1, and a member at 0 becomes 4.
    inherit(m->config_bitmap, g->config_bitmap, 0);
    name_inherit(&m->vrf_name, g->vrf_name);
    name_inherit(&m->default_originate_route_map, g->default_originate_route_map);
    name_inherit(&m->prefix_list_in, g->prefix_list_in);
    name_inherit(&m->send_prefix_list, g->send_prefix_list);
    name_inherit(&m->receive_prefix_list, g->receive_prefix_list);
    name_inherit(&m->further_filter_name, g->further_filter_name);
    name_inherit(&m->outbound_route_filter, g->outbound_route_filter);
    name_inherit(&m->site_of_origin, g->site_of_origin);
    name_inherit(&m->receive_path_list, g->receive_path_list);
    name_inherit(&m->send_path_list, g->send_path_list);
    // The three lists go by the pointer: a member that has a list, even an empty one, keeps it
    // unchanged, and names of the two lists are not mixed.
    if (!m->in_policy_lptr) m->in_policy_lptr = name_list_copy_get(g->in_policy_lptr);
    if (!m->out_policy_lptr) m->out_policy_lptr = name_list_copy_get(g->out_policy_lptr);
    if (!m->use_lptr) m->use_lptr = name_list_copy_get(g->use_lptr);
}

void rtr_BGP_neighbor_properties_merge(RtrT_BGP_Neighbor_Properties *m, const RtrT_BGP_Neighbor_Properties *g,
                                       RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    if (!m || !g || m == g) return;
    inherit(m->ebgp_multihop, g->ebgp_multihop, rtr_default(p, RTR_BGP_INT_EBGP_MULTIHOP));
    inherit(m->next_hop_self, g->next_hop_self, rtr_default(p, RTR_BGP_INT_NEXT_HOP_SELF));
    inherit(m->export_policies_to_vpns, g->export_policies_to_vpns, rtr_default(p, RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS));
    inherit(m->prefix_limit, g->prefix_limit, rtr_default(p, RTR_BGP_INT_PREFIX_LIMIT));
    inherit(m->prefix_threshold, g->prefix_threshold, rtr_default(p, RTR_BGP_INT_PREFIX_THRESHOLD));
    inherit(m->warning_only, g->warning_only, rtr_default(p, RTR_BGP_BOOL_WARNING_ONLY));
    // The unset markers differ between records. Here hold_time and keepalive use -2 but
    // connect_retry uses the vendor default, while in the session record connect_retry is -2 as
    // well.
    inherit(m->hold_time, g->hold_time, -2);
    inherit(m->keepalive, g->keepalive, -2);
    inherit(m->default_metric_value, g->default_metric_value, -1.0);
    inherit(m->default_metric_offset, g->default_metric_offset, 0.0);
    inherit(m->connect_retry, g->connect_retry, rtr_default(p, RTR_BGP_INT_CONNECT_RETRY));
    inherit(m->scan_interval, g->scan_interval, rtr_default(p, RTR_BGP_INT_SCAN_INTERVAL));
    inherit(m->min_route_adv_interval, g->min_route_adv_interval, rtr_default(p, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL));
    inherit(m->as_override, g->as_override, rtr_default(p, RTR_BGP_BOOL_AS_OVERRIDE));
    inherit(m->version, g->version, rtr_default(p, RTR_BGP_INT_VERSION));
    inherit(m->speaker_id, g->speaker_id, rtr_default(p, RTR_BGP_INT_SPEAKER_ID));
    inherit(m->config_bitmap, g->config_bitmap, 0);
    // The birth value of this field is 1, so a member holding 0 counts as configured and keeps it.
    inherit(m->further_setting, g->further_setting, 1);
    name_inherit(&m->update_source, g->update_source);
    name_inherit(&m->ipsec_assoc, g->ipsec_assoc);
    name_inherit(&m->description, g->description);
    route_target_inherit(&m->route_target_ptr, g->route_target_ptr);

    if (g->session_props_ptr) {
        // Without a session record of its own the member gets a full copy of the group's; with
        // one, the two are merged field by field.
        if (!m->session_props_ptr) {
            m->session_props_ptr = Rtr_BGP_Session_Properties_Create(kNoVendor);
            // A failed creation needs no test of its own: the copy returns true for a null
            // destination and the pointer stays null. A failed copy is destroyed, so the member
            // ends up with no session record and not a half-made one.
            if (!rtr_BGP_session_properties_copy(m->session_props_ptr, g->session_props_ptr)) {
                Rtr_BGP_Session_Properties_Destroy(m->session_props_ptr);
                m->session_props_ptr = nullptr;
            }
        } else {
            rtr_BGP_session_properties_merge(m->session_props_ptr, g->session_props_ptr, p);
        }
    }

    if (!m->af_props_lptr) {
        m->af_props_lptr = rtr_BGP_af_props_list_copy_get(g->af_props_lptr);
    } else {
        // Working on copies lets an entry be handed over to the member without touching the
        // group's list. For a member with family A and a group with A and B, the copy of A is
        // merged into the member's A and destroyed, and the copy of B is appended.
        PrgT_List *copies = rtr_BGP_af_props_list_copy_get(g->af_props_lptr);
        // Entries are taken off the head until none is left, so ownership of each passes to the
        // loop body, which must either destroy it or insert it.
        while (prg_list_size(copies) > 0) {
            auto *copy = static_cast<RtrT_BGP_AF_Properties *>(prg_list_remove(copies, PRGC_LISTPOS_HEAD));
            if (RtrT_BGP_AF_Properties *hit = rtr_BGP_neighbor_af_props_access(m, copy)) {
                rtr_BGP_af_props_merge(hit, copy, p);
                Rtr_BGP_AF_Properties_Destroy(copy);
            } else {
                // The member's list owns the copy from here on, so this branch must not destroy
                // it.
                prg_list_insert(m->af_props_lptr, copy, PRGC_LISTPOS_TAIL);
            }
        }
        // The list is empty by now, so just the list itself is released.
        prg_list_destroy(copies, 0);
    }

    // The template names add up: a member with a under a group with b and c ends with a, b, c.
    // Merging the same group a second time appends b and c again.
    name_list_append_copies(&m->use_lptr, g->use_lptr);
    m->uses_templates = g->uses_templates;
}

/* ---- neighbours, peer groups, instances ---- */

void Rtr_BGP_Neighbor_Copy(RtrT_BGP_Neighbor *dst, const RtrT_BGP_Neighbor *src, RtrT_Default_Values_Vendor_Os_Type p,
                           int32_t overwrite) noexcept {
    FIN("Rtr_BGP_Neighbor_Copy (dst_ptr, src_ptr, vendor_os, overwrite)");
    if (!dst || !src || dst == src) return;
    // Exactly 1 overwrites; other values merge, and then the destination keeps its address.
    // Neither way carries over peer_group_name, which Rtr_BGP_Neighbor_Copy_Get does copy.
    if (overwrite == 1) {
        dst->address = src->address;
        dst->remote_as = src->remote_as;
        if (src->props.description) Rtr_BGP_Neighbor_Description_Set(dst, src->props.description);
        rtr_BGP_neighbor_properties_copy(&dst->props, &src->props);
        return;
    }
    // Runs before the merge, because the merge fills an empty description directly. Done
    // afterwards, this test would find the field already set and the setter would be skipped.
    if (!dst->props.description && src->props.description) Rtr_BGP_Neighbor_Description_Set(dst, src->props.description);
    // The AS number lives on the neighbour and not in its properties, so the properties merge
    // below does not cover it.
    inherit(dst->remote_as, src->remote_as, rtr_default(p, RTR_BGP_INT_REMOTE_AS));
    rtr_BGP_neighbor_properties_merge(&dst->props, &src->props, p);
}

RtrT_BGP_Neighbor *Rtr_BGP_Neighbor_Copy_Get(const RtrT_BGP_Neighbor *src) noexcept {
    FIN("Rtr_BGP_Neighbor_Copy_Get (src_ptr)");
    if (!src) return nullptr;
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kNoVendor);
    if (!nb) return nullptr;
    nb->address = src->address;
    nb->remote_as = src->remote_as;
    nb->peer_group_name = prg_string_copy(src->peer_group_name);
    // Kept in a variable so that it is handed to rtr_create_done with the result for the group
    // name and the destroyer.
    const bool props = rtr_BGP_neighbor_properties_copy(&nb->props, &src->props);
    return rtr_create_done(nb, Rtr_BGP_Neighbor_Destroy, rtr_copied(src->peer_group_name, nb->peer_group_name), props);
}

void Rtr_BGP_Peergroup_Copy(RtrT_BGP_Peer_Group *dst, const RtrT_BGP_Peer_Group *src, int32_t copy_neighbors,
                            RtrT_Default_Values_Vendor_Os_Type /*vendor_os*/) noexcept {
    FIN("Rtr_BGP_Peergroup_Copy (dst_ptr, src_ptr, copy_neighbors, vendor_os)");
    if (!dst || !src || dst == src) return;
    // A source without a name or description leaves the destination's as it is, while the settings
    // and properties below are taken regardless.
    if (src->name) Rtr_BGP_Peergroup_Name_Set(dst, src->name);
    if (src->description) Rtr_BGP_Peergroup_Description_Set(dst, src->description);
    dst->group_setting = src->group_setting;
    dst->group_flag = src->group_flag;
    Rtr_BGP_Properties_Copy(&dst->props, &src->props);
    if (!copy_neighbors) return;
    // The copies go behind neighbours the destination already has; nothing looks for the same
    // address, so copying twice into one group doubles them.
    for (const RtrT_BGP_Neighbor *s : rtr_list_of<const RtrT_BGP_Neighbor>(src->neighbor_lptr)) {
        if (!s) continue;
        RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kNoVendor);
        if (!nb) continue;
        nb->address = s->address;
        nb->remote_as = s->remote_as;
        if (s->props.description) Rtr_BGP_Neighbor_Description_Set(nb, s->props.description);
        /* A neighbour whose copy could not be made whole is left out rather than kept half-made. */
        if (!rtr_BGP_neighbor_properties_copy(&nb->props, &s->props)) {
            // The neighbour is not in the group's list yet, so it has to be destroyed here.
            Rtr_BGP_Neighbor_Destroy(nb);
            continue;
        }
        rtr_list_append(&dst->neighbor_lptr, nb, Rtr_BGP_Neighbor_Destroy);
    }
}

void Rtr_BGP_Instance_Copy(RtrT_BGP_Instance *dst, const RtrT_BGP_Instance *src, int32_t copy_children, int32_t vpnv4_instance,
                           RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Instance_Copy (dst_ptr, src_ptr, copy_children, vpnv4_instance, vendor_os)");
    if (!dst || !src || dst == src) return;
    // The instance's own settings are copied in either case; copy_children governs the peer groups
    // alone.
    Rtr_BGP_Instance_Copy_Global_Props(dst, src, vpnv4_instance, p);
    if (!copy_children) return;
    for (const RtrT_BGP_Peer_Group *s : rtr_list_of<const RtrT_BGP_Peer_Group>(src->peer_group_lptr)) {
        if (!s) continue;
        RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_Create(p);
        if (!pg) continue;
        // Neighbours are requested with a fixed 1, so copy_children brings the groups together
        // with their neighbours.
        Rtr_BGP_Peergroup_Copy(pg, s, 1, p);
        rtr_list_append(&dst->peer_group_lptr, pg, Rtr_BGP_Peergroup_Destroy);
    }
}

void Rtr_BGP_Instance_Copy_Global_Props(RtrT_BGP_Instance *dst, const RtrT_BGP_Instance *src, int32_t vpnv4_instance,
                                        RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Instance_Copy_Global_Props (dst_ptr, src_ptr, vpnv4_instance, vendor_os)");
    // Plain settings below are overwritten, but networks, aggregates, admin weights, reflectors,
    // confederation peers and policy names are added to what the destination has. An exact copy
    // thus needs a fresh destination. The self test also keeps the loops from appending to the
    // list they are walking.
    if (!dst || !src || dst == src) return;
    dst->local_preference = src->local_preference;
    dst->default_metric = src->default_metric;
    dst->max_paths = src->max_paths;
    dst->further_flag_2 = src->further_flag_2;
    dst->autosummary = src->autosummary;
    dst->synchronization = src->synchronization;
    dst->compare_med = src->compare_med;
    dst->deterministic_med = src->deterministic_med;
    dst->ignore_as_path = src->ignore_as_path;
    dst->further_best_path_flag = src->further_best_path_flag;
    Rtr_BGP_Confederation_Copy(&dst->confederation, &src->confederation);
    Rtr_BGP_Distance_Copy(&dst->distance, &src->distance);
    Rtr_BGP_Dampening_Copy(&dst->dampening, &src->dampening);
    dst->fast_fallover = src->fast_fallover;
    dst->redist_default = src->redist_default;
    dst->admin_distance_ebgp = src->admin_distance_ebgp;
    dst->admin_distance_ibgp = src->admin_distance_ibgp;
    dst->default_info_originate = src->default_info_originate;
    dst->med_confed = src->med_confed;
    dst->missing_med_as_best = src->missing_med_as_best;
    dst->compare_router_id = src->compare_router_id;

    // A VPNv4 instance leaves out the networks; the remaining lists are copied for it too.
    if (!vpnv4_instance) {
        for (const RtrT_BGP_Network *s : rtr_list_of<const RtrT_BGP_Network>(src->network_lptr)) {
            RtrT_BGP_Network *net = Rtr_BGP_Network_Create(p);
            if (!net) continue;
            Rtr_BGP_Network_Copy(net, s);
            rtr_list_append(&dst->network_lptr, net, Rtr_BGP_Network_Destroy);
        }
    }
    for (const RtrT_BGP_Addr_Aggregation *s : rtr_list_of<const RtrT_BGP_Addr_Aggregation>(src->aggregate_lptr)) {
        RtrT_BGP_Addr_Aggregation *aggr = Rtr_BGP_Addr_Aggregation_Create(p);
        if (!aggr) continue;
        Rtr_BGP_Addr_Aggregation_Copy(aggr, s);
        rtr_list_append(&dst->aggregate_lptr, aggr, Rtr_BGP_Addr_Aggregation_Destroy);
    }
    // Weights go straight into an existing list, and none is created here: a destination whose
    // list is null receives no weights.
    if (dst->admin_weight_lptr) {
        for (const RtrT_Prefix_Admin_Weight *s : rtr_list_of<const RtrT_Prefix_Admin_Weight>(src->admin_weight_lptr))
            if (RtrT_Prefix_Admin_Weight *w = Rtr_Rtrcom_Prefix_Admin_Weight_Copy(s))
                prg_list_insert(dst->admin_weight_lptr, w, PRGC_LISTPOS_TAIL);
    }
    for (const RtrT_BGP_Route_Reflector *s : rtr_list_of<const RtrT_BGP_Route_Reflector>(src->route_reflector_lptr)) {
        RtrT_BGP_Route_Reflector *rr = Rtr_BGP_Route_Reflector_Copy_Create(s, p);
        // Null also stands for a source entry lacking its cluster ID or group name; such entries
        // are skipped and the rest still copied.
        if (!rr) continue;
        rtr_list_append(&dst->route_reflector_lptr, rr, Rtr_BGP_Route_Reflector_Destroy);
    }
    Rtr_BGP_Properties_Copy(&dst->props, &src->props);
}

void Rtr_BGP_Properties_Copy(RtrT_BGP_Props *d, const RtrT_BGP_Props *s) noexcept {
    FIN("Rtr_BGP_Properties_Copy (dst_ptr, src_ptr)");
    // A null or self copy ends here; for a self copy the policy appends below would otherwise read
    // the list they are extending.
    if (!d || !s || d == s) return;
    d->advertisement_interval = s->advertisement_interval;
    d->min_as_orig_interval = s->min_as_orig_interval;
    d->ebgp_multihop = s->ebgp_multihop;
    d->remote_as = s->remote_as;
    d->version = s->version;
    d->weight = s->weight;
    d->outdelay = s->outdelay;
    d->redist_default = s->redist_default;
    d->next_hop_self = s->next_hop_self;
    d->as_override = s->as_override;
    d->route_reflector_client = s->route_reflector_client;
    d->send_community = s->send_community;
    d->max_prefixes = s->max_prefixes;
    d->threshold = s->threshold;
    d->warning_only = s->warning_only;
    d->keepalive = s->keepalive;
    d->holdtime = s->holdtime;
    d->scantime = s->scantime;
    d->connect_retry = s->connect_retry;
    d->distance_external = s->distance_external;
    d->distance_internal = s->distance_internal;
    d->distance_local = s->distance_local;
    d->further_64_1 = s->further_64_1;
    d->further_64_2 = s->further_64_2;
    d->default_originate = s->default_originate;
    d->further_64_3 = s->further_64_3;
    // These two are set even from a null source, while further_name_3 and update_source below keep
    // the destination's name in that case.
    rtr_text_set(&d->further_name_1, s->further_name_1);
    rtr_text_set(&d->further_name_2, s->further_name_2);
    // Policies are appended, unlike the neighbour copies, which replace their lists. A destination
    // with p1 and a source with p2 gives p1, p2.
    name_list_append_copies(&d->import_policy_lptr, s->import_policy_lptr);
    name_list_append_copies(&d->export_policy_lptr, s->export_policy_lptr);
    d->further_int = s->further_int;
    d->export_policies_to_vpns = s->export_policies_to_vpns;
    // The results of this copy and the two below are not passed on, since the function returns
    // nothing; a name that could not be copied shows up only as an empty field.
    route_target_copy_if(&d->route_target_ptr, s->route_target_ptr);
    name_copy_if(&d->further_name_3, s->further_name_3);
    // The source's update source travels with the rest (a copy of the name).
    name_copy_if(&d->update_source, s->update_source);
}

/* ---- sub-records ---- */

RtrT_BGP_Route_Reflector *Rtr_BGP_Route_Reflector_Copy_Create(const RtrT_BGP_Route_Reflector *src,
                                                              RtrT_Default_Values_Vendor_Os_Type p) noexcept {
    FIN("Rtr_BGP_Route_Reflector_Copy_Create (src_ptr, vendor_os)");
    // Both names are required: the group name creates the entry and the cluster ID is set on it
    // right after. Callers must be ready for null.
    if (!src || !src->cluster_id || !src->group_name) return nullptr;
    RtrT_BGP_Route_Reflector *rr = Rtr_BGP_Route_Reflector_Entry_Create(src->group_name, p);
    if (!rr) return nullptr;
    Rtr_BGP_Route_Refl_Cluster_ID_Set(rr, src->cluster_id);
    rr->client_to_client = src->client_to_client;
    // The client names are copied, so the new entry does not depend on the source staying alive
    // for them.
    name_list_append_copies(&rr->client_lptr, src->client_lptr);
    return rr;
}

void Rtr_BGP_Network_Copy(RtrT_BGP_Network *d, const RtrT_BGP_Network *s) noexcept {
    if (!d || !s || d == s) return;
    d->network = s->network;
    d->mask = s->mask;
    d->weight = s->weight;
    d->backdoor = s->backdoor;
    d->weight_configured = s->weight_configured;
    // The pointer is copied, not the route map, so both networks refer to the same one and it has
    // to outlive them both.
    d->route_map_ptr = s->route_map_ptr;
    name_copy_if(&d->further_name, s->further_name);
}

// The assignment overwrites the destination's pointers without releasing what they referred to, so
// the destination should be fresh, as it is in Rtr_BGP_Instance_Copy_Global_Props.
void Rtr_BGP_Addr_Aggregation_Copy(RtrT_BGP_Addr_Aggregation *d, const RtrT_BGP_Addr_Aggregation *s) noexcept {
    if (d && s) *d = *s; /* policies are references, shared */
}

void Rtr_BGP_Confederation_Copy(RtrT_BGP_Confederation *d, const RtrT_BGP_Confederation *s) noexcept {
    // The self test is needed because the peer names are appended: the list would otherwise be
    // read while it grows.
    if (!d || !s || d == s) return;
    d->id = s->id;
    name_list_append_copies(&d->peer_lptr, s->peer_lptr);
}

void Rtr_BGP_Distance_Copy(RtrT_BGP_Distance *d, const RtrT_BGP_Distance *s) noexcept {
    // Plain assignment, for which copying a record onto itself does no harm, so no self test is
    // made.
    if (d && s) *d = *s;
}

void Rtr_BGP_Dampening_Copy(RtrT_BGP_Dampening *d, const RtrT_BGP_Dampening *s) noexcept {
    if (!d || !s || d == s) return;
    d->half_life = s->half_life;
    d->reuse = s->reuse;
    d->suppress = s->suppress;
    d->max_suppress_time = s->max_suppress_time;
    // The four numbers above are replaced, but policy names are added after those the destination
    // already holds.
    name_list_append_copies(&d->route_policy_lptr, s->route_policy_lptr);
}

// Has no effect: neither argument is read or changed.
void Rtr_BGP_Properties_Template_Apply_Postparse(void * /*dst_ptr*/, const void * /*src_ptr*/) noexcept {}
