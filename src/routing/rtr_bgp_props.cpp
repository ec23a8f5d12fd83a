// BGP property records: session, address-family and neighbour-level settings, the flat property
// set of instances and peer groups, route-target filters, NetScreen settings.
#include "routing/rtr_bgp_internal.h"

#include "vos.h"

namespace {

inline int32_t dint(RtrT_Default_Values_Vendor_Os_Type p, int32_t n) noexcept { return rdv_int_value_get(p, n); }
inline int32_t dbool(RtrT_Default_Values_Vendor_Os_Type p, int32_t n) noexcept { return rdv_boolean_value_get(p, n); }

void rtr_bgp_netscreen_free(RtrT_Netscreen_BGP_Props **field) noexcept {
    Rtr_Netscreen_BGP_Props_Destroy(*field);
    *field = nullptr;
}

void rtr_bgp_session_free(RtrT_BGP_Session_Properties **field) noexcept {
    Rtr_BGP_Session_Properties_Destroy(*field);
    *field = nullptr;
}

void rtr_bgp_af_props_free(RtrT_BGP_AF_Properties **field) noexcept {
    if (*field) Rtr_BGP_AF_Properties_Destroy(*field);
    *field = nullptr;
}

/* Copies a name: a present source name is duplicated; an absent one leaves none. */
void rtr_bgp_name_copy(char **dst, const char *src) noexcept { rtr_text_set(dst, src); }

} // namespace

RtrT_BGP_Session_Properties *Rtr_BGP_Session_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_Session_Properties_Create (vendor_os)");
    RtrT_BGP_Session_Properties *s = rtr_pool_alloc<RtrT_BGP_Session_Properties>();
    if (!s) return nullptr;
    s->min_route_adv_interval = dint(vendor_os, 71);
    s->hold_time = -2.0;
    s->connect_retry = -2.0;
    s->keepalive = -2.0;
    s->uses_templates = 0;
    s->ebgp_multihop = dint(vendor_os, 70);
    s->local_as = -1;
    s->password_type = -1;
    s->shutdown = -1;
    s->remote_as = dint(vendor_os, 69);
    s->dscp = dint(vendor_os, 94);
    s->precedence = dint(vendor_os, 95);
    s->send_community = dbool(vendor_os, 22);
    s->route_reflector_client = dbool(vendor_os, 23);
    s->export_policies_to_vpns = dbool(vendor_os, 26);
    s->default_metric_value = -1.0;
    s->default_metric_offset = 0.0;
    return s;
}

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

RtrT_BGP_AF_Properties *Rtr_BGP_AF_Properties_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_BGP_AF_Properties_Create (vendor_os)");
    RtrT_BGP_AF_Properties *a = rtr_pool_alloc<RtrT_BGP_AF_Properties>();
    if (!a) return nullptr;
    a->af = -1;
    a->af_type = -1;
    a->max_prefix = dint(vendor_os, 54);
    a->default_originate = dbool(vendor_os, 42);
    a->next_hop_self = dint(vendor_os, 74);
    a->route_reflector_client = dbool(vendor_os, 23);
    a->send_community = dbool(vendor_os, 22);
    a->send_community_ebgp = -1;
    a->send_ext_community_ebgp = -1;
    a->soft_reconfig_inbound = -1;
    a->warning_only = dbool(vendor_os, 17);
    a->threshold = dint(vendor_os, 55);
    a->weight = dint(vendor_os, 75);
    a->allow_own_as = dint(vendor_os, 90);
    a->as_override = dint(vendor_os, 91);
    a->next_hop_unchanged = dint(vendor_os, 92);
    a->advertisement_interval = dint(vendor_os, 71);
    a->config_bitmap = 0;
    return a;
}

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

void rtr_BGP_neighbor_properties_initialize(RtrT_BGP_Neighbor_Properties *p, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_neighbor_properties_initialize (props_ptr, vendor_os)");
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    p->ebgp_multihop = dint(vendor_os, 70);
    p->next_hop_self = dint(vendor_os, 74);
    p->export_policies_to_vpns = dbool(vendor_os, 26);
    p->prefix_limit = dint(vendor_os, 54);
    p->prefix_threshold = dint(vendor_os, 55);
    p->warning_only = dbool(vendor_os, 17);
    p->keepalive = -2;
    p->hold_time = -2;
    p->connect_retry = dint(vendor_os, 61);
    p->scan_interval = dint(vendor_os, 73);
    p->as_override = dbool(vendor_os, 25);
    p->min_route_adv_interval = dint(vendor_os, 71);
    p->version = dint(vendor_os, 76);
    p->speaker_id = dint(vendor_os, 98);
    p->default_metric_value = -1.0;
    p->default_metric_offset = 0.0;
    p->config_bitmap = 0;
    p->further_setting = 1;
    p->uses_templates = 0;
}

RtrT_BGP_Neighbor_Properties *rtr_BGP_neighbor_properties_create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_neighbor_properties_create (vendor_os)");
    RtrT_BGP_Neighbor_Properties *p = rtr_bgp_plain_alloc<RtrT_BGP_Neighbor_Properties>();
    rtr_BGP_neighbor_properties_initialize(p, vendor_os);
    return p;
}

void rtr_BGP_neighbor_properties_contents_free(RtrT_BGP_Neighbor_Properties *p) noexcept {
    FIN("rtr_BGP_neighbor_properties_contents_free (props_ptr)");
    if (!p) return;
    rtr_text_free(&p->update_source);
    rtr_bgp_free(&p->route_target_ptr);
    rtr_text_free(&p->ipsec_assoc);
    rtr_text_free(&p->description);
    rtr_bgp_session_free(&p->session_props_ptr);
    rtr_bgp_list_destroy<RtrT_BGP_AF_Properties>(&p->af_props_lptr, Rtr_BGP_AF_Properties_Destroy);
    rtr_bgp_name_list_destroy(&p->use_lptr);
    rtr_bgp_netscreen_free(&p->netscreen_props_ptr);
}

void rtr_BGP_properties_initialize(RtrT_BGP_Props *p, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("rtr_BGP_properties_initialize (props_ptr, vendor_os)");
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    p->remote_as = dint(vendor_os, 69);
    p->send_community = dbool(vendor_os, 22);
    p->ebgp_multihop = dint(vendor_os, 70);
    p->keepalive = -2;
    p->holdtime = -2;
    p->connect_retry = dint(vendor_os, 61);
    p->scantime = -1;
    p->advertisement_interval = dint(vendor_os, 71);
    p->min_as_orig_interval = dint(vendor_os, 72);
    p->scan_interval = dint(vendor_os, 73);
    p->next_hop_self = dint(vendor_os, 74);
    p->max_prefixes = dint(vendor_os, 54);
    p->threshold = dint(vendor_os, 55);
    p->warning_only = dbool(vendor_os, 17);
    p->weight = dint(vendor_os, 75);
    p->version = dint(vendor_os, 76);
    p->outdelay = dint(vendor_os, 77);
    p->import_policy_lptr = prg_list_create();
    p->export_policy_lptr = prg_list_create();
    p->further_int = dint(vendor_os, 78);
    p->route_reflector_client = dbool(vendor_os, 23);
    p->redist_default = dbool(vendor_os, 24);
    p->distance_external = dint(vendor_os, 51);
    p->distance_internal = dint(vendor_os, 52);
    p->distance_local = dint(vendor_os, 53);
    p->default_originate = 0;
    p->as_override = dbool(vendor_os, 25);
    p->export_policies_to_vpns = dbool(vendor_os, 26);
}

void rtr_BGP_properties_contents_free(RtrT_BGP_Props *p) noexcept {
    FIN("rtr_BGP_properties_contents_free (props_ptr)");
    if (!p) return;
    rtr_bgp_name_list_destroy(&p->import_policy_lptr);
    rtr_bgp_name_list_destroy(&p->export_policy_lptr);
    rtr_text_free(&p->update_source);
    rtr_text_free(&p->further_name_1);
    rtr_text_free(&p->further_name_2);
    rtr_bgp_free(&p->route_target_ptr);
    rtr_text_free(&p->further_name_3);
    rtr_text_free(&p->further_name_4);
    rtr_text_free(&p->further_name_5);
    rtr_bgp_session_free(&p->session_props_ptr);
    rtr_bgp_af_props_free(&p->af_props_ptr);
    rtr_bgp_name_list_destroy(&p->further_lptr);
    rtr_bgp_netscreen_free(&p->netscreen_props_ptr);
}

char *rtr_BGP_properties_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Props>(length); }
char *rtr_bgp_neighbor_string_alloc(size_t length) noexcept { return rtr_bgp_category_alloc<RtrT_BGP_Neighbor>(length); }

void Rtr_BGP_Properties_Update_Source_Set(RtrT_BGP_Neighbor_Properties *props_ptr, const char *name) noexcept {
    FIN("Rtr_BGP_Properties_Update_Source_Set (props_ptr, name)");
    if (props_ptr) rtr_bgp_name_set<RtrT_BGP_Props>(&props_ptr->update_source, name);
}

char *Rtr_BGP_Properties_Update_Source_Get(RtrT_BGP_Props *props_ptr) noexcept {
    return props_ptr ? props_ptr->update_source : nullptr;
}

RtrT_BGP_Family_Route_Target *Rtr_BGP_Properties_Family_Route_Target_Create(void) noexcept {
    FIN("Rtr_BGP_Properties_Family_Route_Target_Create ()");
    RtrT_BGP_Family_Route_Target *rt = rtr_bgp_plain_alloc<RtrT_BGP_Family_Route_Target>();
    if (!rt) return nullptr;
    rt->advertise_default = -1;
    rt->external_paths = -1;
    rt->prefix_limit = -1;
    return rt;
}

RtrT_Netscreen_BGP_Props *Rtr_Netscreen_BGP_Props_Create(void) noexcept {
    FIN("Rtr_Netscreen_BGP_Props_Create ()");
    RtrT_Netscreen_BGP_Props *ns = rtr_bgp_plain_alloc<RtrT_Netscreen_BGP_Props>();
    if (!ns) return nullptr;
    ns->weight = 100;
    return ns;
}

void Rtr_Netscreen_BGP_Props_Copy(const RtrT_Netscreen_BGP_Props *src, RtrT_Netscreen_BGP_Props *dst) noexcept {
    FIN("Rtr_Netscreen_BGP_Props_Copy (src_ptr, dst_ptr)");
    if (!src || !dst || src == dst) return;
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
}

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

RtrT_BGP_MaxPrefix *Rtr_BGP_MaxPrefix_Create(void) noexcept {
    FIN("Rtr_BGP_MaxPrefix_Create ()");
    return rtr_pool_alloc<RtrT_BGP_MaxPrefix>();
}
