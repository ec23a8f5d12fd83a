/* BGP property records: session, address-family and neighbour-level settings, the flat property
 * set of instances and peer groups, route-target filters, NetScreen settings. */
#include "routing/rtr_bgp_internal.h"

#include "vos.h"

namespace {

// Sets up and tears down the BGP settings records that neighbours, peer groups and template groups
// hold. Initialisers combine values read from the vendor tables with fixed start values, and the
// fixed ones are the same for each profile. Records that stand alone have create and destroy
// functions, while the property sets embedded in a neighbour or peer group have an initialise and
// a contents-free function that leave the memory itself to the owner. Contents-free works from the
// field's address and resets nested record pointers to null, so an emptied set holds no stale
// pointers. Texts and nested records belong to the record that points to them.
void rtr_bgp_netscreen_free(RtrT_Netscreen_BGP_Props **field) noexcept {
    Rtr_Netscreen_BGP_Props_Destroy(*field);
    *field = nullptr;
}

void rtr_bgp_session_free(RtrT_BGP_Session_Properties **field) noexcept {
    Rtr_BGP_Session_Properties_Destroy(*field);
    *field = nullptr;
}

// The null test only saves a call, as the destroy function accepts null as well. The field ends up
// null in both cases.
void rtr_bgp_af_props_free(RtrT_BGP_AF_Properties **field) noexcept {
    if (*field) Rtr_BGP_AF_Properties_Destroy(*field);
    *field = nullptr;
}

/* Copies a name: a present source name is duplicated; an absent one leaves none. */
void rtr_bgp_name_copy(char **dst, const char *src) noexcept { rtr_text_set(dst, src); }

} // namespace

// Texts, the route target and the template list are not assigned here. The destroy function frees
// them unconditionally, so the pool must deliver the record with those pointers null.
RtrT_BGP_Session_Properties *Rtr_BGP_Session_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Session_Properties_Create (vendor_os)");
    RtrT_BGP_Session_Properties *s = rtr_pool_alloc<RtrT_BGP_Session_Properties>();
    if (!s) return nullptr;
    s->min_route_adv_interval = rtr_default(vendor_os, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL);
    // The three timers get a fixed -2 rather than a table value. The tables yield -1 for the
    // no-vendor profile, so an untouched timer stays distinguishable from that. Here connect_retry
    // is among them, whereas the neighbour and flat property sets read it from the table.
    s->hold_time = -2.0;
    s->connect_retry = -2.0;
    s->keepalive = -2.0;
    s->uses_templates = 0;
    s->ebgp_multihop = rtr_default(vendor_os, RTR_BGP_INT_EBGP_MULTIHOP);
    // These fields start at -1 for each profile, so code that tests them must treat -1 as separate
    // from 0 and 1.
    s->local_as = -1;
    s->password_type = -1;
    s->shutdown = -1;
    s->remote_as = rtr_default(vendor_os, RTR_BGP_INT_REMOTE_AS);
    s->dscp = rtr_default(vendor_os, RTR_BGP_INT_DSCP);
    s->precedence = rtr_default(vendor_os, RTR_BGP_INT_PRECEDENCE);
    s->send_community = rtr_default(vendor_os, RTR_BGP_BOOL_SEND_COMMUNITY);
    s->route_reflector_client = rtr_default(vendor_os, RTR_BGP_BOOL_ROUTE_REFLECTOR_CLIENT);
    s->export_policies_to_vpns = rtr_default(vendor_os, RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS);
    s->password_disable = -1;
    s->default_metric_value = -1.0;
    s->default_metric_offset = 0.0;
    return s;
}

// Releases what the session owns, then the record. The route target is freed as one flat block: if
// that record ever gains a text of its own, this place and the two contents-free functions need a
// deeper release.
void Rtr_BGP_Session_Properties_Destroy(RtrT_BGP_Session_Properties *session_ptr) noexcept {
    FIN("Rtr_BGP_Session_Properties_Destroy (session_ptr)");
    if (!session_ptr) return;
    prg_mem_free(session_ptr->password);
    prg_mem_free(session_ptr->update_source);
    prg_mem_free(session_ptr->description);
    prg_mem_free(session_ptr->cluster_id);
    prg_mem_free(session_ptr->ipsec_assoc);
    prg_mem_free(session_ptr->route_target_ptr);
    prg_mem_free(session_ptr->key_chain);
    prg_list_destroy(session_ptr->use_lptr, 1);
    prg_mem_free(session_ptr);
}

// Some settings also exist at session or neighbour level and are read from the same table index,
// so the levels start out equal. The advertisement interval, for example, comes from integer index
// 71 here, in the session and in both property sets.
RtrT_BGP_AF_Properties *Rtr_BGP_AF_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_AF_Properties_Create (vendor_os)");
    RtrT_BGP_AF_Properties *a = rtr_pool_alloc<RtrT_BGP_AF_Properties>();
    if (!a) return nullptr;
    // Family and type are part of the key that rtr_BGP_neighbor_af_props_access compares. Until
    // the caller sets them, all fresh records look alike: -1, -1 and no VRF name.
    a->af = -1;
    a->af_type = -1;
    a->max_prefix = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_LIMIT);
    a->default_originate = rtr_default(vendor_os, RTR_BGP_BOOL_DEFAULT_ORIGINATE);
    a->next_hop_self = rtr_default(vendor_os, RTR_BGP_INT_NEXT_HOP_SELF);
    a->route_reflector_client = rtr_default(vendor_os, RTR_BGP_BOOL_ROUTE_REFLECTOR_CLIENT);
    a->send_community = rtr_default(vendor_os, RTR_BGP_BOOL_SEND_COMMUNITY);
    a->send_community_ebgp = -1;
    a->send_ext_community_ebgp = -1;
    a->soft_reconfig_inbound = -1;
    a->warning_only = rtr_default(vendor_os, RTR_BGP_BOOL_WARNING_ONLY);
    a->threshold = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_THRESHOLD);
    a->weight = rtr_default(vendor_os, RTR_BGP_INT_WEIGHT);
    a->allow_own_as = rtr_default(vendor_os, RTR_BGP_INT_ALLOW_OWN_AS);
    // Read from the integer table at index 91, while the neighbour and flat property sets take
    // their as_override from index 25 of the boolean table. The two defaults can therefore differ
    // for one profile.
    a->as_override = rtr_default(vendor_os, RTR_BGP_INT_AF_AS_OVERRIDE);
    a->next_hop_unchanged = rtr_default(vendor_os, RTR_BGP_INT_NEXT_HOP_UNCHANGED);
    a->advertisement_interval = rtr_default(vendor_os, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL);
    a->config_bitmap = 0;
    return a;
}

// Does not unlink the record from a neighbour's or group's list. Those lists are destroyed with
// this function as the element destructor, so an entry freed directly must be removed from its
// list first.
void Rtr_BGP_AF_Properties_Destroy(RtrT_BGP_AF_Properties *af_ptr) noexcept {
    FIN("Rtr_BGP_AF_Properties_Destroy (af_ptr)");
    if (!af_ptr) return;
    prg_mem_free(af_ptr->vrf_name);
    prg_mem_free(af_ptr->default_originate_route_map);
    prg_mem_free(af_ptr->prefix_list_in);
    prg_mem_free(af_ptr->receive_path_list);
    prg_mem_free(af_ptr->send_path_list);
    prg_list_destroy(af_ptr->in_policy_lptr, 1);
    prg_list_destroy(af_ptr->out_policy_lptr, 1);
    prg_list_destroy(af_ptr->use_lptr, 1);
    prg_mem_free(af_ptr->send_prefix_list);
    prg_mem_free(af_ptr->receive_prefix_list);
    prg_mem_free(af_ptr->further_filter_name);
    prg_mem_free(af_ptr->outbound_route_filter);
    prg_mem_free(af_ptr->site_of_origin);
    prg_mem_free(af_ptr);
}

// Meant for a record that holds nothing yet: the memory is wiped without releasing anything. To
// reset a used record, call rtr_BGP_neighbor_properties_contents_free first, or its texts, lists
// and nested records are lost.
void rtr_BGP_neighbor_properties_initialize(RtrT_BGP_Neighbor_Properties *p,
                                            RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_neighbor_properties_initialize (props_ptr, vendor_os)");
    if (!p) return;
    // Makes the pointers null, which the contents-free function relies on, and gives 0 to the
    // fields not named below. It has to come before the assignments.
    std::memset(p, 0, sizeof *p);
    p->ebgp_multihop = rtr_default(vendor_os, RTR_BGP_INT_EBGP_MULTIHOP);
    p->next_hop_self = rtr_default(vendor_os, RTR_BGP_INT_NEXT_HOP_SELF);
    p->export_policies_to_vpns = rtr_default(vendor_os, RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS);
    p->prefix_limit = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_LIMIT);
    p->prefix_threshold = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_THRESHOLD);
    p->warning_only = rtr_default(vendor_os, RTR_BGP_BOOL_WARNING_ONLY);
    // Fixed for each profile, though connect_retry below is read from the table. With the
    // no-vendor profile the result is keepalive -2, hold_time -2 and connect_retry -1.
    p->keepalive = -2;
    p->hold_time = -2;
    p->connect_retry = rtr_default(vendor_os, RTR_BGP_INT_CONNECT_RETRY);
    p->scan_interval = rtr_default(vendor_os, RTR_BGP_INT_SCAN_INTERVAL);
    p->as_override = rtr_default(vendor_os, RTR_BGP_BOOL_AS_OVERRIDE);
    p->min_route_adv_interval = rtr_default(vendor_os, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL);
    p->version = rtr_default(vendor_os, RTR_BGP_INT_VERSION);
    p->speaker_id = rtr_default(vendor_os, RTR_BGP_INT_SPEAKER_ID);
    p->default_metric_value = -1.0;
    p->default_metric_offset = 0.0;
    p->config_bitmap = 0;
    // Starts at 1, so the wipe above is not enough for this field and the assignment must stay.
    p->further_setting = 1;
    p->uses_templates = 0;
}

// A failed allocation needs no check here: the initialiser returns at once on null, and that null
// is then passed back to the caller.
RtrT_BGP_Neighbor_Properties *rtr_BGP_neighbor_properties_create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_neighbor_properties_create (vendor_os)");
    RtrT_BGP_Neighbor_Properties *p = rtr_plain_alloc<RtrT_BGP_Neighbor_Properties>();
    rtr_BGP_neighbor_properties_initialize(p, vendor_os);
    return p;
}

// Frees what the set points to but not the set, because a neighbour embeds it. A set obtained from
// rtr_BGP_neighbor_properties_create still needs its own memory freed afterwards. Numeric settings
// keep their values, so this is not a reset to defaults.
void rtr_BGP_neighbor_properties_contents_free(RtrT_BGP_Neighbor_Properties *p) noexcept {
    FIN("rtr_BGP_neighbor_properties_contents_free (props_ptr)");
    if (!p) return;
    rtr_text_free(&p->update_source);
    rtr_record_destroy_clear(&p->route_target_ptr, prg_mem_free);
    rtr_text_free(&p->ipsec_assoc);
    rtr_text_free(&p->description);
    rtr_bgp_session_free(&p->session_props_ptr);
    // These entries are what rtr_BGP_neighbor_af_props_access returns, so pointers from that
    // lookup end here.
    rtr_list_destroy_clear<RtrT_BGP_AF_Properties>(&p->af_props_lptr, Rtr_BGP_AF_Properties_Destroy);
    rtr_text_list_destroy(&p->use_lptr);
    rtr_bgp_netscreen_free(&p->netscreen_props_ptr);
}

// Like the neighbour initialiser, this wipes the record without releasing anything and so must not
// run on a set in use. Unlike it, this one also allocates: the two policy lists exist afterwards
// and must be released through rtr_BGP_properties_contents_free.
void rtr_BGP_properties_initialize(RtrT_BGP_Props *p, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_properties_initialize (props_ptr, vendor_os)");
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    p->remote_as = rtr_default(vendor_os, RTR_BGP_INT_REMOTE_AS);
    p->send_community = rtr_default(vendor_os, RTR_BGP_BOOL_SEND_COMMUNITY);
    p->ebgp_multihop = rtr_default(vendor_os, RTR_BGP_INT_EBGP_MULTIHOP);
    p->keepalive = -2;
    p->holdtime = -2;
    p->connect_retry = rtr_default(vendor_os, RTR_BGP_INT_CONNECT_RETRY);
    // Distinct from scan_interval below: this field has the fixed start value -1, while the other
    // follows the vendor table.
    p->scantime = -1;
    p->advertisement_interval = rtr_default(vendor_os, RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL);
    p->min_as_orig_interval = rtr_default(vendor_os, RTR_BGP_INT_MIN_AS_ORIG_INTERVAL);
    p->scan_interval = rtr_default(vendor_os, RTR_BGP_INT_SCAN_INTERVAL);
    p->next_hop_self = rtr_default(vendor_os, RTR_BGP_INT_NEXT_HOP_SELF);
    p->max_prefixes = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_LIMIT);
    p->threshold = rtr_default(vendor_os, RTR_BGP_INT_PREFIX_THRESHOLD);
    p->warning_only = rtr_default(vendor_os, RTR_BGP_BOOL_WARNING_ONLY);
    p->weight = rtr_default(vendor_os, RTR_BGP_INT_WEIGHT);
    p->version = rtr_default(vendor_os, RTR_BGP_INT_VERSION);
    p->outdelay = rtr_default(vendor_os, RTR_BGP_INT_OUTDELAY);
    // Either list can be null if its creation fails, and this function returns nothing to say so.
    // The owner has to check both, as Rtr_BGP_Peergroup_Create does.
    p->import_policy_lptr = prg_list_create();
    p->export_policy_lptr = prg_list_create();
    p->further_int = rtr_default(vendor_os, RTR_BGP_INT_FURTHER_INT);
    p->route_reflector_client = rtr_default(vendor_os, RTR_BGP_BOOL_ROUTE_REFLECTOR_CLIENT);
    p->redist_default = rtr_default(vendor_os, RTR_BGP_BOOL_PROPS_REDIST_DEFAULT);
    // Uses the property-set distances at integer indexes 51 to 53. The instance distances at 48 to
    // 50 are separate table entries and may hold other values.
    p->distance_external = rtr_default(vendor_os, RTR_BGP_INT_PROPS_DISTANCE_EXTERNAL);
    p->distance_internal = rtr_default(vendor_os, RTR_BGP_INT_PROPS_DISTANCE_INTERNAL);
    p->distance_local = rtr_default(vendor_os, RTR_BGP_INT_PROPS_DISTANCE_LOCAL);
    // Fixed at 0 here, while an address-family record reads its default_originate from boolean
    // index 42.
    p->default_originate = 0;
    p->as_override = rtr_default(vendor_os, RTR_BGP_BOOL_AS_OVERRIDE);
    p->export_policies_to_vpns = rtr_default(vendor_os, RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS);
}

// Counterpart of the initialiser, for a set embedded in its owner. It also releases what was
// attached later, such as the session and address-family records, so nothing else may keep
// pointers to those.
void rtr_BGP_properties_contents_free(RtrT_BGP_Props *p) noexcept {
    FIN("rtr_BGP_properties_contents_free (props_ptr)");
    if (!p) return;
    rtr_text_list_destroy(&p->import_policy_lptr);
    rtr_text_list_destroy(&p->export_policy_lptr);
    rtr_text_free(&p->update_source);
    rtr_text_free(&p->further_name_1);
    rtr_text_free(&p->further_name_2);
    rtr_record_destroy_clear(&p->route_target_ptr, prg_mem_free);
    rtr_text_free(&p->further_name_3);
    rtr_text_free(&p->further_name_4);
    rtr_text_free(&p->further_name_5);
    rtr_bgp_session_free(&p->session_props_ptr);
    // This set holds a single address-family record, not a list as the neighbour properties do, so
    // the record is destroyed directly.
    rtr_bgp_af_props_free(&p->af_props_ptr);
    rtr_text_list_destroy(&p->further_lptr);
    rtr_bgp_netscreen_free(&p->netscreen_props_ptr);
}

// The length excludes the terminator: a text of 5 characters takes 6 bytes. The buffer is zeroed,
// so copying just the characters leaves it terminated. The result is null when the allocation
// fails.
char *rtr_BGP_properties_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Props>(length); }
char *rtr_bgp_neighbor_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Neighbor>(length); }

// Works on the neighbour-level settings although the text comes from the flat property set's
// string category. The getter below takes the other record type, so it does not return a value
// stored here.
void Rtr_BGP_Properties_Update_Source_Set(RtrT_BGP_Neighbor_Properties *props_ptr, const char *name) noexcept {
    FIN("Rtr_BGP_Properties_Update_Source_Set (props_ptr, name)");
    if (props_ptr) rtr_text_replace_unless_equal_in<RtrT_BGP_Props>(&props_ptr->update_source, name);
}

// Returns the record's own text, not a copy. The caller must not free it, and the pointer is dead
// once the record's contents are freed. Null means either no record or no update source.
char *Rtr_BGP_Properties_Update_Source_Get(RtrT_BGP_Props *props_ptr) noexcept {
    return props_ptr ? props_ptr->update_source : nullptr;
}

// The three settings start at -1 so that a 0 entered later can be told from "not set here". The
// record is released with a plain prg_mem_free by whichever property record it is attached to.
RtrT_BGP_Family_Route_Target *Rtr_BGP_Properties_Family_Route_Target_Create(void) noexcept {
    FIN("Rtr_BGP_Properties_Family_Route_Target_Create ()");
    RtrT_BGP_Family_Route_Target *rt = rtr_plain_alloc<RtrT_BGP_Family_Route_Target>();
    if (!rt) return nullptr;
    rt->advertise_default = -1;
    rt->external_paths = -1;
    rt->prefix_limit = -1;
    return rt;
}

// Only the weight is assigned. The seven texts must come out of the allocation as null, because
// the copy function replaces them and the destroy function frees them without a test.
RtrT_Netscreen_BGP_Props *Rtr_Netscreen_BGP_Props_Create(void) noexcept {
    FIN("Rtr_Netscreen_BGP_Props_Create ()");
    RtrT_Netscreen_BGP_Props *ns = rtr_plain_alloc<RtrT_Netscreen_BGP_Props>();
    if (!ns) return nullptr;
    // A fixed start value; no vendor profile is consulted for these settings.
    ns->weight = 100;
    return ns;
}

// Drops the success result. Code that must know whether a text failed to copy should call
// rtr_netscreen_bgp_props_copy instead.
void Rtr_Netscreen_BGP_Props_Copy(const RtrT_Netscreen_BGP_Props *src, RtrT_Netscreen_BGP_Props *dst) noexcept {
    FIN("Rtr_Netscreen_BGP_Props_Copy (src_ptr, dst_ptr)");
    rtr_netscreen_bgp_props_copy(src, dst);
}

// Numbers are assigned and texts duplicated, so both records can be destroyed independently. The
// target must be an initialised record, since its present texts are replaced. A new text field has
// to be added in three places: the copy calls, the result check and the destroy function.
bool rtr_netscreen_bgp_props_copy(const RtrT_Netscreen_BGP_Props *src, RtrT_Netscreen_BGP_Props *dst) noexcept {
    // Having nothing to copy counts as success, so true does not prove that a target was filled.
    // The test for identical records keeps a text from being replaced by itself.
    if (!src || !dst || src == dst) return true;
    dst->weight = src->weight;
    dst->med = src->med;
    dst->advertise_default_route = src->advertise_default_route;
    dst->force_reconnect = src->force_reconnect;
    dst->reflector_client = src->reflector_client;
    dst->reject_default_route = src->reject_default_route;
    dst->send_community = src->send_community;
    dst->remove_private_as = src->remove_private_as;
    rtr_bgp_name_copy(&dst->local_ip, src->local_ip);
    rtr_bgp_name_copy(&dst->outgoing_intf, src->outgoing_intf);
    rtr_bgp_name_copy(&dst->source_intf, src->source_intf);
    rtr_bgp_name_copy(&dst->in_route_map, src->in_route_map);
    rtr_bgp_name_copy(&dst->out_route_map, src->out_route_map);
    rtr_bgp_name_copy(&dst->peer_group_name, src->peer_group_name);
    rtr_bgp_name_copy(&dst->md5_auth, src->md5_auth);
    dst->further_int = src->further_int;
    // Checked only after all fields have been handled, so one failed text does not stop the
    // others. On false the target is partly filled but still consistent enough to be destroyed
    // normally.
    return rtr_copied(src->local_ip, dst->local_ip) && rtr_copied(src->outgoing_intf, dst->outgoing_intf) &&
           rtr_copied(src->source_intf, dst->source_intf) && rtr_copied(src->in_route_map, dst->in_route_map) &&
           rtr_copied(src->out_route_map, dst->out_route_map) && rtr_copied(src->peer_group_name, dst->peer_group_name) &&
           rtr_copied(src->md5_auth, dst->md5_auth);
}

// Frees the same seven texts that the copy function duplicates. The caller's pointer is not
// cleared; rtr_bgp_netscreen_free does that for a field inside a property set.
void Rtr_Netscreen_BGP_Props_Destroy(RtrT_Netscreen_BGP_Props *ns) noexcept {
    FIN("Rtr_Netscreen_BGP_Props_Destroy (ns_ptr)");
    if (!ns) return;
    prg_mem_free(ns->local_ip);
    prg_mem_free(ns->outgoing_intf);
    prg_mem_free(ns->source_intf);
    prg_mem_free(ns->in_route_map);
    prg_mem_free(ns->out_route_map);
    prg_mem_free(ns->peer_group_name);
    prg_mem_free(ns->md5_auth);
    prg_mem_free(ns);
}

// Takes no vendor profile and assigns nothing, so the prefix limit, threshold and warning defaults
// that the other records read from the tables are not applied here.
RtrT_BGP_MaxPrefix *Rtr_BGP_MaxPrefix_Create(void) noexcept {
    FIN("Rtr_BGP_MaxPrefix_Create ()");
    return rtr_pool_alloc<RtrT_BGP_MaxPrefix>();
}
