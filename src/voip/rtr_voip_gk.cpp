/* H.323 gatekeeper records: the gatekeeper, its zones, clusters, prefixes, alias mappings,
 * endpoints, bandwidth values, security and load balancing. */
#include "voip/rtr_voip_gk.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_defaults.h"

// Builds, finds and releases the gatekeeper tree of a router description. The gatekeeper hangs off
// h323_gk_ptr; it holds lists of zones, clusters, prefixes, mappings, endpoints and bandwidth
// values, plus single security and load-balancing records. Appends and getters start from the
// description and make the gatekeeper on demand, so even a getter can change the tree. Elements
// nested deeper go to the last cluster, the last technology prefix or the security record, which
// makes the order of calls significant. Destroy functions mirror the tree and free children before
// their parent.
RTR_POOL(RtrT_VoIP_GK, 16);
RTR_POOL(RtrT_VoIP_GK_Zone, 16);
RTR_POOL(RtrT_VoIP_GK_Zone_Cluster, 16);
RTR_POOL(RtrT_VoIP_GK_Zone_Cluster_Member_Element, 16);
RTR_POOL(RtrT_VoIP_GK_Zone_Prefix, 16);
RTR_POOL(RtrT_VoIP_GK_Technology_Prefix, 16);
RTR_POOL(RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW, 16);
RTR_POOL(RtrT_VoIP_GK_Static_Alias_Mapping, 16);
RTR_POOL(RtrT_VoIP_GK_Endpoint, 16);
RTR_POOL(RtrT_VoIP_GK_Load_Balancing, 16);
RTR_POOL(RtrT_VoIP_GK_Bandwidth_Value, 16);
RTR_POOL(RtrT_VoIP_GK_Security, 16);
RTR_POOL(RtrT_VoIP_GK_Password_Groups, 16);
RTR_POOL(RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping, 16);

namespace {

using GK = RtrT_VoIP_GK;

/* Appends to the gatekeeper list `slot` (gatekeeper made on demand). */
template <typename T>
T *gk_append(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, PrgT_List *GK::*slot,
             T *(*create)(DciT_Vendor) noexcept) noexcept {
    // If no gatekeeper can be had, as with a NULL description, the helper gets a NULL owner and
    // creates nothing, so no element is left without a list.
    return rtr_owner_list_append(Rtr_VoIP_Curr_H323_GK_Get(vendor, rtr_desc_ptr), slot, create, vendor);
}

/* The current element of the gatekeeper list `slot`. */
template <typename T>
T *gk_current(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, PrgT_List *GK::*slot,
              T *(*append)(DciT_Vendor, RtrT_Router_Desc *) noexcept) noexcept {
    // The append callback takes the description rather than the gatekeeper, so when it runs it
    // looks the gatekeeper up a second time. That finds the record stored by the first lookup, so
    // both steps work on the same one.
    return rtr_owner_list_current(Rtr_VoIP_Curr_H323_GK_Get(vendor, rtr_desc_ptr), slot, append, vendor, rtr_desc_ptr);
}

} // namespace

/* ---- creates ------------------------------------------------------------------------------- */

RtrT_VoIP_GK *Rtr_VoIP_GK_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<GK>(); }

// Serves both the local and the remote zone list; the record is built the same way for either, and
// the list it is appended to tells them apart.
RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Zone_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Zone *zone = rtr_pool_alloc<RtrT_VoIP_GK_Zone>();
    if (zone && voip_vendor_defaults(vendor)) {
        // 1719 is the registered port for H.225 RAS, the protocol spoken between endpoints and
        // gatekeepers.
        zone->port = 1719;
        zone->cost = 50;
        zone->priority = 50;
    }
    return zone;
}

RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_GK_Zone_Cluster_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Zone_Cluster *cluster = rtr_pool_alloc<RtrT_VoIP_GK_Zone_Cluster>();
    // The type stays 0 for every vendor code, which is RTR_VOIP_GK_CLUSTER_REMOTE, so whoever
    // fills in a local cluster must set RTR_VOIP_GK_CLUSTER_LOCAL. The gatekeeper ports belong to
    // the member elements.
    if (cluster && voip_vendor_defaults(vendor)) {
        cluster->cost = 50;
        cluster->priority = 50;
    }
    return cluster;
}

RtrT_VoIP_GK_Zone_Cluster_Member_Element *Rtr_VoIP_GK_Zone_Cluster_Member_Element_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Zone_Cluster_Member_Element *element = rtr_pool_alloc<RtrT_VoIP_GK_Zone_Cluster_Member_Element>();
    // Each member gets its own RAS port default, so one element of a cluster can be given another
    // port without touching the rest.
    if (element && voip_vendor_defaults(vendor)) element->port = 1719;
    return element;
}

RtrT_VoIP_GK_Zone_Prefix *Rtr_VoIP_GK_Zone_Prefix_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Zone_Prefix *prefix = rtr_pool_alloc<RtrT_VoIP_GK_Zone_Prefix>();
    // One exit covers two cases: an allocation that failed returns NULL, and a vendor without
    // fixed defaults returns the zeroed record, with request_mode NULL and priority 0.
    if (!prefix || !voip_vendor_defaults(vendor)) return prefix;
    prefix->request_mode = prg_string_copy("Sequential");
    prefix->priority = 5;
    // request_mode must be an owned copy because the destroy function frees it; storing the
    // literal itself would break that release. Passing the text here lets a failed copy be
    // detected.
    return rtr_create_done(prefix, Rtr_VoIP_GK_Zone_Prefix_Destroy, prefix->request_mode);
}

RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_GK_Technology_Prefix_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Technology_Prefix *prefix = rtr_pool_alloc<RtrT_VoIP_GK_Technology_Prefix>();
    if (!prefix || !voip_vendor_defaults(vendor)) return prefix;
    // Only the request mode has a default here; unlike a zone prefix, no priority is set. The text
    // is owned and freed with the record.
    prefix->request_mode = prg_string_copy("Sequential");
    return rtr_create_done(prefix, Rtr_VoIP_GK_Technology_Prefix_Destroy, prefix->request_mode);
}

RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW>();
}

RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_GK_Static_Alias_Mapping_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Static_Alias_Mapping *mapping = rtr_pool_alloc<RtrT_VoIP_GK_Static_Alias_Mapping>();
    // Two different ports: 1720 is the registered H.323 call-signalling port and 1719 the RAS
    // port, so they must not be swapped. node_type stays 0, RTR_VOIP_GK_NODE_NOT_SET, for every
    // vendor code.
    if (mapping && voip_vendor_defaults(vendor)) {
        mapping->port = 1720;
        mapping->ras_port = 1719;
    }
    return mapping;
}

RtrT_VoIP_GK_Endpoint *Rtr_VoIP_GK_Endpoint_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_GK_Endpoint *endpoint = rtr_pool_alloc<RtrT_VoIP_GK_Endpoint>();
    // Set whatever the vendor code, because a zeroed field could not be told from a configured
    // limit of 0 calls.
    if (endpoint) endpoint->max_calls = -1; /* left unwritten until a file sets it */
    return endpoint;
}

RtrT_VoIP_GK_Load_Balancing *Rtr_VoIP_GK_Load_Balancing_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_GK_Load_Balancing *balancing = rtr_pool_alloc<RtrT_VoIP_GK_Load_Balancing>();
    // All four limits start at -1 for every vendor code, so a file that sets only max_cpu to 80
    // leaves the other three at -1 and recognisably unset.
    if (balancing) {
        /* left unwritten until a file sets them */
        balancing->max_endpoints = -1;
        balancing->max_calls = -1;
        balancing->max_memory = -1;
        balancing->max_cpu = -1;
    }
    return balancing;
}

// The zeroed type is RTR_VOIP_GK_BANDWIDTH_DEFAULT, so the caller has to set the type for an
// interzone, total, session or maximum value.
RtrT_VoIP_GK_Bandwidth_Value *Rtr_VoIP_GK_Bandwidth_Value_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_GK_Bandwidth_Value>();
}

RtrT_VoIP_GK_Security *Rtr_VoIP_GK_Security_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_GK_Security *security = rtr_pool_alloc<RtrT_VoIP_GK_Security>();
    if (security && voip_vendor_defaults(vendor)) security->identification_means = 1;
    return security;
}

// group_name starts as NULL; until the caller stores a name, the search in
// Rtr_VoIP_GK_Security_Password_Group_Create_Add skips this group.
RtrT_VoIP_GK_Password_Groups *Rtr_VoIP_GK_Password_Groups_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_GK_Password_Groups>();
}

RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping>();
}

/* ---- get-or-create ------------------------------------------------------------------------- */

RtrT_VoIP_GK *Rtr_VoIP_Curr_H323_GK_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Needed before the next line, which takes the address of a member of the description. The
    // getters and appends below rely on this check and pass a NULL description straight through.
    if (!rtr_desc_ptr) return nullptr;
    // The lambda carries the vendor code to the create function, which is needed only while the
    // pointer is still empty; later calls return the stored record.
    return rtr_record_get_or_create(&rtr_desc_ptr->h323_gk_ptr, [&] { return Rtr_VoIP_GK_Create(vendor); });
}

RtrT_VoIP_GK_Security *Rtr_VoIP_Curr_GK_Security_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    GK *gk = Rtr_VoIP_Curr_H323_GK_Get(vendor, rtr_desc_ptr);
    if (!gk) return nullptr;
    // The vendor code matters only on the call that makes the record. If code 2 comes first and
    // code 1 later, the second call returns the existing record with identification_means still 0.
    return rtr_record_get_or_create(&gk->security_ptr, [&] { return Rtr_VoIP_GK_Security_Create(vendor); });
}

// There is one load-balancing record per gatekeeper, so repeated calls fill in the same limits
// instead of adding new ones.
RtrT_VoIP_GK_Load_Balancing *Rtr_VoIP_Curr_GK_Load_Balancing_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    GK *gk = Rtr_VoIP_Curr_H323_GK_Get(vendor, rtr_desc_ptr);
    if (!gk) return nullptr;
    return rtr_record_get_or_create(&gk->load_balancing_ptr, [&] { return Rtr_VoIP_GK_Load_Balancing_Create(vendor); });
}

// Local and remote zones have separate lists and so separate current elements: appending a remote
// zone does not change which local zone this returns.
RtrT_VoIP_GK_Zone *Rtr_VoIP_Curr_GK_Local_Zone_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_current(vendor, rtr_desc_ptr, &GK::local_zone_lptr, Rtr_VoIP_GK_Local_Zone_Create_Add);
}

RtrT_VoIP_GK_Zone *Rtr_VoIP_Curr_GK_Remote_Zone_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_current(vendor, rtr_desc_ptr, &GK::remote_zone_lptr, Rtr_VoIP_GK_Remote_Zone_Create_Add);
}

// Returns the cluster appended last. When the cluster list is still NULL a new cluster is
// appended; a list that exists but is empty yields NULL.
RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_Curr_GK_Zone_Cluster_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_current(vendor, rtr_desc_ptr, &GK::zone_cluster_lptr, Rtr_VoIP_GK_Zone_Cluster_Create_Add);
}

// Besides serving callers directly, this picks the prefix that receives the gateways added by
// Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add.
RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_Curr_GK_Technology_Prefix_Get(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_current(vendor, rtr_desc_ptr, &GK::technology_prefix_lptr, Rtr_VoIP_GK_Technology_Prefix_Create_Add);
}

RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_Curr_GK_Static_Alias_Mapping_Get(DciT_Vendor vendor,
                                                                             RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_current(vendor, rtr_desc_ptr, &GK::static_alias_mapping_lptr, Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add);
}

/* ---- appends ------------------------------------------------------------------------------- */

RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Local_Zone_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Appends without looking for an existing zone of the same name, so two calls give two zones.
    // Callers that want to continue with the last one use the getter.
    return gk_append(vendor, rtr_desc_ptr, &GK::local_zone_lptr, Rtr_VoIP_GK_Zone_Create);
}

RtrT_VoIP_GK_Zone *Rtr_VoIP_GK_Remote_Zone_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_append(vendor, rtr_desc_ptr, &GK::remote_zone_lptr, Rtr_VoIP_GK_Zone_Create);
}

RtrT_VoIP_GK_Zone_Cluster *Rtr_VoIP_GK_Zone_Cluster_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_append(vendor, rtr_desc_ptr, &GK::zone_cluster_lptr, Rtr_VoIP_GK_Zone_Cluster_Create);
}

RtrT_VoIP_GK_Zone_Cluster_Member_Element *
Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Goes through the current cluster, so on a description without a gatekeeper this one call
    // makes the gatekeeper, a cluster and the element. Append the intended cluster first, or the
    // element joins the previous one.
    return rtr_owner_list_append(Rtr_VoIP_Curr_GK_Zone_Cluster_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_GK_Zone_Cluster::member_element_lptr, Rtr_VoIP_GK_Zone_Cluster_Member_Element_Create,
                                 vendor);
}

RtrT_VoIP_GK_Zone_Prefix *Rtr_VoIP_GK_Zone_Prefix_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Zone prefixes sit directly under the gatekeeper and not under a zone; the record names its
    // gatekeeper in a text of its own.
    return gk_append(vendor, rtr_desc_ptr, &GK::zone_prefix_lptr, Rtr_VoIP_GK_Zone_Prefix_Create);
}

RtrT_VoIP_GK_Technology_Prefix *Rtr_VoIP_GK_Technology_Prefix_Create_Add(DciT_Vendor vendor,
                                                                         RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_append(vendor, rtr_desc_ptr, &GK::technology_prefix_lptr, Rtr_VoIP_GK_Technology_Prefix_Create);
}

RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The owner is the technology prefix appended last, made on demand if that list is still NULL.
    // Without an owner nothing is created.
    return rtr_owner_list_append(Rtr_VoIP_Curr_GK_Technology_Prefix_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_GK_Technology_Prefix::no_prefix_gw_lptr, Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create,
                                 vendor);
}

RtrT_VoIP_GK_Static_Alias_Mapping *Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(DciT_Vendor vendor,
                                                                               RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_append(vendor, rtr_desc_ptr, &GK::static_alias_mapping_lptr, Rtr_VoIP_GK_Static_Alias_Mapping_Create);
}

RtrT_VoIP_GK_Endpoint *Rtr_VoIP_GK_Endpoint_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gk_append(vendor, rtr_desc_ptr, &GK::endpoint_lptr, Rtr_VoIP_GK_Endpoint_Create);
}

RtrT_VoIP_GK_Bandwidth_Value *Rtr_VoIP_GK_Bandwidth_Values_Create_Add(DciT_Vendor vendor,
                                                                      RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Values of every type share this one list and are told apart by their type field, so the
    // caller must set it on the returned record.
    return gk_append(vendor, rtr_desc_ptr, &GK::bandwidth_value_lptr, Rtr_VoIP_GK_Bandwidth_Value_Create);
}

RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *
Rtr_VoIP_GK_Security_Pass_Group_Mapping_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The owner here is the security record, so the call can create both it and the gatekeeper,
    // even if the caller then leaves the mapping blank.
    return rtr_owner_list_append(Rtr_VoIP_Curr_GK_Security_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_GK_Security::zone_pass_group_mapping_lptr,
                                 Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Create, vendor);
}

// Finds a password group by name or appends a new one, so settings for one group that arrive on
// several lines meet in one record. The name is only compared, not stored: the caller must copy it
// into group_name of a new group. Otherwise, asking twice for "g1" appends two groups.
RtrT_VoIP_GK_Password_Groups *Rtr_VoIP_GK_Security_Password_Group_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr,
                                                                             const char *group_name) noexcept {
    RtrT_VoIP_GK_Security *security = Rtr_VoIP_Curr_GK_Security_Get(vendor, rtr_desc_ptr);
    if (!security) return nullptr;
    // A NULL name skips the search and goes straight to a new, unnamed group.
    if (group_name) {
        for (RtrT_VoIP_GK_Password_Groups *group : rtr_list_of<RtrT_VoIP_GK_Password_Groups>(security->password_groups_lptr)) {
            /* A group whose name the caller has not stored yet matches nothing. */
            if (group && group->group_name && std::strcmp(group->group_name, group_name) == 0) return group;
        }
    }
    // Reached when nothing matched. The owner was checked above, so the plain list helper is
    // enough here.
    return rtr_list_append_new(&security->password_groups_lptr, Rtr_VoIP_GK_Password_Groups_Create, vendor);
}

/* ---- destroys ------------------------------------------------------------------------------ */

void Rtr_VoIP_GK_Destroy(RtrT_VoIP_GK *gk_ptr) noexcept {
    // Frees the whole tree below the gatekeeper but cannot clear the description's pointer to it;
    // Rtr_VoIP_Configuration_Destroy does that after this call.
    if (!gk_ptr) return;
    rtr_list_destroy_clear(&gk_ptr->local_zone_lptr, Rtr_VoIP_GK_Zone_Destroy);
    rtr_list_destroy_clear(&gk_ptr->remote_zone_lptr, Rtr_VoIP_GK_Zone_Destroy);
    rtr_list_destroy_clear(&gk_ptr->zone_cluster_lptr, Rtr_VoIP_GK_Zone_Cluster_Destroy);
    rtr_list_destroy_clear(&gk_ptr->zone_prefix_lptr, Rtr_VoIP_GK_Zone_Prefix_Destroy);
    rtr_list_destroy_clear(&gk_ptr->technology_prefix_lptr, Rtr_VoIP_GK_Technology_Prefix_Destroy);
    rtr_list_destroy_clear(&gk_ptr->static_alias_mapping_lptr, Rtr_VoIP_GK_Static_Alias_Mapping_Destroy);
    rtr_list_destroy_clear(&gk_ptr->endpoint_lptr, Rtr_VoIP_GK_Endpoint_Destroy);
    // The two single records may not have been created, and their pointers are passed without a
    // check; the security destroy returns at once on NULL.
    Rtr_VoIP_GK_Security_Destroy(gk_ptr->security_ptr);
    Rtr_VoIP_GK_Load_Balancing_Destroy(gk_ptr->load_balancing_ptr);
    rtr_list_destroy_clear(&gk_ptr->bandwidth_value_lptr, Rtr_VoIP_GK_Bandwidth_Value_Destroy);
    prg_mem_free(gk_ptr);
}

void Rtr_VoIP_GK_Zone_Destroy(RtrT_VoIP_GK_Zone *zone_ptr) noexcept {
    if (!zone_ptr) return;
    // Both zone lists are released through this function, so a new text member needs adding only
    // here.
    rtr_texts_free({zone_ptr->name, zone_ptr->domain_name, zone_ptr->inbound_gatekeeper, zone_ptr->outbound_gatekeeper});
    prg_mem_free(zone_ptr);
}

void Rtr_VoIP_GK_Zone_Cluster_Destroy(RtrT_VoIP_GK_Zone_Cluster *cluster_ptr) noexcept {
    if (!cluster_ptr) return;
    rtr_texts_free(
        {cluster_ptr->name, cluster_ptr->zone_or_domain_name, cluster_ptr->inbound_gatekeeper, cluster_ptr->outbound_gatekeeper});
    // The elements go while the cluster is still readable, since their list is reached only
    // through it.
    rtr_list_destroy_clear(&cluster_ptr->member_element_lptr, Rtr_VoIP_GK_Zone_Cluster_Member_Element_Destroy);
    prg_mem_free(cluster_ptr);
}

void Rtr_VoIP_GK_Zone_Cluster_Member_Element_Destroy(RtrT_VoIP_GK_Zone_Cluster_Member_Element *element_ptr) noexcept {
    if (!element_ptr) return;
    prg_mem_free(element_ptr->gatekeeper_name);
    prg_mem_free(element_ptr);
}

void Rtr_VoIP_GK_Zone_Prefix_Destroy(RtrT_VoIP_GK_Zone_Prefix *prefix_ptr) noexcept {
    if (!prefix_ptr) return;
    rtr_texts_free({prefix_ptr->gatekeeper_name, prefix_ptr->e164_prefix, prefix_ptr->request_mode});
    // The aliases are a list of plain texts rather than records, hence the text-list helper, which
    // needs no destroy function for the elements.
    rtr_text_list_destroy(&prefix_ptr->gateway_alias_lptr);
    prg_mem_free(prefix_ptr);
}

void Rtr_VoIP_GK_Technology_Prefix_Destroy(RtrT_VoIP_GK_Technology_Prefix *prefix_ptr) noexcept {
    // Also reached when Rtr_VoIP_GK_Technology_Prefix_Create hands a record to rtr_create_done, so
    // it must cope with one whose lists are still NULL.
    if (!prefix_ptr) return;
    prg_mem_free(prefix_ptr->prefix);
    rtr_text_list_destroy(&prefix_ptr->next_hop_lptr);
    prg_mem_free(prefix_ptr->request_mode);
    rtr_list_destroy_clear(&prefix_ptr->no_prefix_gw_lptr, Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Destroy);
    prg_mem_free(prefix_ptr);
}

void Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Destroy(RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *gw_ptr) noexcept {
    // The record is freed alone, with no texts released. An owned member added to it later would
    // need freeing here first.
    prg_mem_free(gw_ptr);
}

void Rtr_VoIP_GK_Static_Alias_Mapping_Destroy(RtrT_VoIP_GK_Static_Alias_Mapping *mapping_ptr) noexcept {
    if (!mapping_ptr) return;
    prg_mem_free(mapping_ptr->local_gatekeeper);
    // E.164 numbers and H.323 identifiers are kept in two separate text lists, and each must be
    // released before the mapping.
    rtr_text_list_destroy(&mapping_ptr->e164_address_lptr);
    rtr_text_list_destroy(&mapping_ptr->h323_id_lptr);
    prg_mem_free(mapping_ptr);
}

void Rtr_VoIP_GK_Endpoint_Destroy(RtrT_VoIP_GK_Endpoint *endpoint_ptr) noexcept {
    if (!endpoint_ptr) return;
    prg_mem_free(endpoint_ptr->endpoint_id);
    prg_mem_free(endpoint_ptr);
}

void Rtr_VoIP_GK_Load_Balancing_Destroy(RtrT_VoIP_GK_Load_Balancing *balancing_ptr) noexcept { prg_mem_free(balancing_ptr); }

void Rtr_VoIP_GK_Bandwidth_Value_Destroy(RtrT_VoIP_GK_Bandwidth_Value *value_ptr) noexcept {
    if (!value_ptr) return;
    prg_mem_free(value_ptr->zone_name);
    prg_mem_free(value_ptr);
}

// Releases the passwords, the access list, the groups and the zone mappings. A mapping refers to
// its group by a name text of its own, not by pointer, so the groups can go before the mappings.
void Rtr_VoIP_GK_Security_Destroy(RtrT_VoIP_GK_Security *security_ptr) noexcept {
    if (!security_ptr) return;
    rtr_texts_free({security_ptr->security_suite, security_ptr->default_password, security_ptr->password_separator,
                    security_ptr->izct_password});
    rtr_text_list_destroy(&security_ptr->tokenless_acl_lptr);
    rtr_list_destroy_clear(&security_ptr->password_groups_lptr, Rtr_VoIP_GK_Password_Groups_Destroy);
    rtr_list_destroy_clear(&security_ptr->zone_pass_group_mapping_lptr, Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Destroy);
    prg_mem_free(security_ptr);
}

void Rtr_VoIP_GK_Password_Groups_Destroy(RtrT_VoIP_GK_Password_Groups *groups_ptr) noexcept {
    if (!groups_ptr) return;
    // The expiry time is stored as text like the passwords, so it is an allocation of its own and
    // is freed with them.
    rtr_texts_free(
        {groups_ptr->group_name, groups_ptr->password_expiry_time, groups_ptr->send_password, groups_ptr->receive_password});
    prg_mem_free(groups_ptr);
}

void Rtr_VoIP_GK_Zone_Name_Pass_Group_Mapping_Destroy(RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *mapping_ptr) noexcept {
    if (!mapping_ptr) return;
    // password_group is this record's own text, so freeing it leaves the group of that name
    // untouched.
    rtr_texts_free({mapping_ptr->zone_name, mapping_ptr->password_group});
    prg_mem_free(mapping_ptr);
}
