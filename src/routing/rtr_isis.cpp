/* IS-IS records: instances with their vendor-dependent defaults, SPF parameters, address
 * families, and the lookups over an instance's summary addresses, NETs and per-prefix distances. */
#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_isis_defaults.h"
#include "vos.h"

// Builds, searches and frees IS-IS instance records and the SPF and address family records that
// hang from them. Creation takes many settings from the vendor's default tables and gives the
// instance its own empty lists; Rtr_ISIS_Instance_Destroy releases the whole tree again. The
// lookups by tag, summary address, NET and prefix share one path: a search yields a list position,
// and rtr_list_take turns it into an element that either stays in the list or leaves it. An
// element taken out belongs to the caller.
RTR_POOL(RtrT_ISIS_Instance, 1);
RTR_POOL(RtrT_ISIS_Address_Family, 2);

namespace {

/* A zero-filled text of `length` plus one byte from the instance string category. */
char *rtr_ISIS_string_alloc(size_t length) noexcept {
    // The extra byte is room for the terminator, so callers pass the bare strlen: a tag of 4
    // characters gets 5 bytes.
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_ISIS_Instance>(), length + 1));
}

} // namespace

/* ---- Create / Destroy ---- */

RtrT_ISIS_SPF_Calc_Params *Rtr_ISIS_SPF_Calc_Params_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_ISIS_SPF_Calc_Params_Create (vendor_os)");
    auto *spf = rtr_plain_alloc<RtrT_ISIS_SPF_Calc_Params>();
    if (!spf) return nullptr;
    // The enum type of the index selects the table: the DBL names read the real one, the INT names
    // the integer one. So minimum_interval is entry 8 of the real table and prefix_priority is
    // entry 148 of the integer table, both for the given vendor.
    spf->minimum_interval = rtr_default(vendor_os, RTR_ISIS_DBL_SPF_MINIMUM_INTERVAL);
    spf->initial_wait = rtr_default(vendor_os, RTR_ISIS_DBL_SPF_INITIAL_WAIT);
    spf->wait_increment = rtr_default(vendor_os, RTR_ISIS_DBL_SPF_WAIT_INCREMENT);
    spf->prefix_priority = rtr_default(vendor_os, RTR_ISIS_INT_SPF_PREFIX_PRIORITY);
    spf->prefix_priority_tag = rtr_default(vendor_os, RTR_ISIS_INT_SPF_PREFIX_PRIORITY_TAG);
    return spf;
}

// The access list is owned by the record and has to go first, since its pointer is read from the
// block freed next.
void Rtr_ISIS_SPF_Calc_Params_Destroy(RtrT_ISIS_SPF_Calc_Params *spf_ptr) noexcept {
    if (!spf_ptr) return;
    prg_mem_free(spf_ptr->prefix_priority_access_list);
    prg_mem_free(spf_ptr);
}

// The new family is in no list yet: Rtr_ISIS_Instance_Create leaves address_families empty, so the
// caller has to insert it. Once there, the instance's destroy routine releases it.
RtrT_ISIS_Address_Family *Rtr_ISIS_Address_Family_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_ISIS_Address_Family_Create (vendor_os)");
    RtrT_ISIS_Address_Family *af = rtr_pool_alloc<RtrT_ISIS_Address_Family>();
    if (!af) return nullptr;
    af->afi = 1;
    af->safi = 2;
    af->adjacency_check = rtr_default(vendor_os, RTR_ISIS_INT_AF_ADJACENCY_CHECK);
    af->ispf_level_1 = rtr_default(vendor_os, RTR_ISIS_INT_AF_ISPF_LEVEL_1);
    af->ispf_level_2 = rtr_default(vendor_os, RTR_ISIS_INT_AF_ISPF_LEVEL_2);
    af->propagation = rtr_default(vendor_os, RTR_ISIS_INT_AF_PROPAGATION);
    af->default_originate = rtr_default(vendor_os, RTR_ISIS_INT_AF_DEFAULT_ORIGINATE);
    return af;
}

void Rtr_ISIS_Address_Family_Destroy(RtrT_ISIS_Address_Family *af_ptr) noexcept {
    if (!af_ptr) return;
    prg_mem_free(af_ptr->default_originate_policy);
    prg_mem_free(af_ptr->propagation_access_list);
    prg_mem_free(af_ptr);
}

// Each list and sub-record is a separate allocation, not checked on the spot; the closing
// rtr_create_done call receives them all together with the destroy routine. A further member of
// this kind belongs in three places: here, in that argument list and in Rtr_ISIS_Instance_Destroy.
RtrT_ISIS_Instance *Rtr_ISIS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_ISIS_Instance_Create (vendor_os)");
    RtrT_ISIS_Instance *in = rtr_pool_alloc<RtrT_ISIS_Instance>();
    if (!in) return nullptr;
    in->address_families = prg_list_create();
    // The two levels are embedded in the instance, not allocated, so they are absent from the
    // rtr_create_done call and the destroy routine frees only their password texts. The second
    // argument tells them apart: 0 for level 1 and 1 for level 2.
    rtr_ISIS_level_init(&in->level_1, 0);
    rtr_ISIS_level_init(&in->level_2, 1);
    in->prefix_admin_weights = prg_list_create();
    in->maximum_paths = rtr_default(vendor_os, RTR_ISIS_INT_MAXIMUM_PATHS);
    if (vendor_os == RTRC_DEFAULT_VALUES_CISCO_IOS || vendor_os == RTRC_DEFAULT_VALUES_CISCO_IOS_XR) {
        /* The vendor's own values, so that an instance nothing configured does not show 0. */
        in->admin_weight = 115;
        in->maximum_area_addresses = 3;
    }
    in->nets = prg_list_create();
    in->lsp_max_lifetime_level_1 = rtr_default(vendor_os, RTR_ISIS_DBL_LSP_MAX_LIFETIME_LEVEL_1);
    in->lsp_max_lifetime_level_2 = rtr_default(vendor_os, RTR_ISIS_DBL_LSP_MAX_LIFETIME_LEVEL_2);
    in->lsp_refresh_interval_level_1 = rtr_default(vendor_os, RTR_ISIS_DBL_LSP_REFRESH_INTERVAL_LEVEL_1);
    in->lsp_refresh_interval_level_2 = rtr_default(vendor_os, RTR_ISIS_DBL_LSP_REFRESH_INTERVAL_LEVEL_2);
    // Set for every vendor without a table lookup; -1 keeps an untouched instance distinct from
    // one where 0 was stored.
    in->overload_suppress = -1;
    in->summary_addresses = prg_list_create();
    in->redistribution = Rtr_Redistribution_Create();
    in->passive_interfaces = prg_list_create();
    in->interfaces = prg_list_create();
    in->dynamic_hostname = rtr_default(vendor_os, RTR_ISIS_INT_DYNAMIC_HOSTNAME);
    in->nsf_type = rtr_default(vendor_os, RTR_ISIS_INT_NSF_TYPE);
    in->nsf_interface_timer = rtr_default(vendor_os, RTR_ISIS_INT_NSF_INTERFACE_TIMER);
    in->nsf_interface_expires = rtr_default(vendor_os, RTR_ISIS_INT_NSF_INTERFACE_EXPIRES);
    in->nsf_lifetime = rtr_default(vendor_os, RTR_ISIS_INT_NSF_LIFETIME);
    // Each level gets its own record, so changing one level's timers leaves the other alone and
    // the destroy routine can free both without a double free.
    in->spf_level_1 = Rtr_ISIS_SPF_Calc_Params_Create(vendor_os);
    in->spf_level_2 = Rtr_ISIS_SPF_Calc_Params_Create(vendor_os);
    in->route_policies_in = prg_list_create();
    in->route_policies_out = prg_list_create();
    return rtr_create_done(in, Rtr_ISIS_Instance_Destroy, in->address_families, in->prefix_admin_weights, in->nets,
                           in->summary_addresses, in->redistribution, in->passive_interfaces, in->interfaces, in->spf_level_1,
                           in->spf_level_2, in->route_policies_in, in->route_policies_out);
}

// Accepts null. The instance must already be out of the description's isis_instance_lptr, as the
// remove routines below arrange, or the list would keep a pointer to freed memory.
void Rtr_ISIS_Instance_Destroy(RtrT_ISIS_Instance *instance) noexcept {
    FIN("Rtr_ISIS_Instance_Destroy (instance)");
    RtrT_ISIS_Instance *in = instance;
    if (!in) return;
    prg_mem_free(in->process_tag);
    /* The instance is the only holder of its interface names and its redistribution limit once
     * the plugin has handed them over; releasing them here keeps an import from leaking. */
    prg_list_destroy(in->passive_interfaces, 1);
    prg_list_destroy(in->interfaces, 1);
    Rtr_Redistribution_Destroy(in->redistribution);
    prg_list_destroy(in->nets, 1);
    prg_list_destroy(in->summary_addresses, 1);
    prg_mem_free(in->send_filter);
    prg_mem_free(in->receive_filter);
    // The elements of these two lists go through their own destroy routines. An address family
    // owns two further allocations, which would leak if only its block were freed.
    rtr_list_destroy_with<RtrT_Prefix_Admin_Weight>(in->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    rtr_list_destroy_with<RtrT_ISIS_Address_Family>(in->address_families, Rtr_ISIS_Address_Family_Destroy);
    prg_mem_free(in->area_password);
    prg_mem_free(in->domain_password);
    prg_mem_free(in->lsp_password_level_1);
    prg_mem_free(in->lsp_password_level_2);
    prg_mem_free(in->level_1.password_str);
    prg_mem_free(in->level_2.password_str);
    Rtr_ISIS_SPF_Calc_Params_Destroy(in->spf_level_1);
    Rtr_ISIS_SPF_Calc_Params_Destroy(in->spf_level_2);
    prg_list_destroy(in->route_policies_in, 1);
    prg_list_destroy(in->route_policies_out, 1);
    prg_mem_free(in->redistribution_limit);
    prg_mem_free(in);
}

/* ---- instances of a description ---- */

RtrT_ISIS_Instance *Rtr_ISIS_Instance_By_Tag_Access_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *process_id_str) noexcept {
    FIN("Rtr_ISIS_Instance_By_Tag_Access_Remove (rtr_desc_ptr, process_id_str)");
    if (!rtr_desc_ptr) return nullptr;
    PrgT_List *list = rtr_desc_ptr->isis_instance_lptr;
    const int32_t pos = rtr_list_find_pos<RtrT_ISIS_Instance>(list, [&](const RtrT_ISIS_Instance *in) {
        return rtr_string_match_possible_empty(in->process_tag, process_id_str) != 0;
    });
    // The instance leaves the list but is not destroyed, so the caller has to pass it to
    // Rtr_ISIS_Instance_Destroy or insert it elsewhere.
    return rtr_list_take<RtrT_ISIS_Instance>(list, pos, true);
}

// Drops the last instance in the list and frees it, so pointers to it become invalid. A null
// description or an empty list is a no-op.
void Rtr_ISIS_Instance_Curr_Remove(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (rtr_desc_ptr && prg_list_size(rtr_desc_ptr->isis_instance_lptr) > 0)
        Rtr_ISIS_Instance_Destroy(
            static_cast<RtrT_ISIS_Instance *>(prg_list_remove(rtr_desc_ptr->isis_instance_lptr, PRGC_LISTPOS_TAIL)));
}

/* ---- Get / Set ---- */

char *Rtr_ISIS_Instance_Process_ID_Get(const RtrT_ISIS_Instance *ISIS_instance_ptr) noexcept {
    // This is the instance's own text, not a copy. It becomes invalid when a different tag is set
    // or the instance is destroyed.
    return ISIS_instance_ptr ? ISIS_instance_ptr->process_tag : nullptr;
}

// Null and the empty string both clear the tag to null, so an empty text is never stored.
void Rtr_ISIS_Instance_Process_ID_Set(RtrT_ISIS_Instance *ISIS_instance_ptr, const char *process_id_str) noexcept {
    FIN("Rtr_ISIS_Instance_Process_ID_Set (ISIS_instance_ptr, process_id_str)");
    if (!ISIS_instance_ptr) return;
    char *&tag = ISIS_instance_ptr->process_tag;
    // Setting the same text keeps the existing block, so a pointer from
    // Rtr_ISIS_Instance_Process_ID_Get stays valid. This also covers passing the stored tag
    // itself.
    if (tag && process_id_str && std::strcmp(tag, process_id_str) == 0) return;
    // The copy is made before the old tag goes: the new one may be a part of it.
    char *copy = nullptr;
    if (process_id_str && process_id_str[0]) {
        const size_t n = std::strlen(process_id_str);
        copy = rtr_ISIS_string_alloc(n);
        // Only the characters are copied; the terminator is the last zero byte of the allocation.
        // For "core", n is 4 and the block has 5 bytes.
        if (copy) std::memcpy(copy, process_id_str, n);
    }
    prg_mem_free(tag);
    tag = copy;
}

RtrT_Redistribution *Rtr_ISIS_Instance_Redistribution_Get(RtrT_ISIS_Instance *ISIS_instance_ptr) noexcept {
    if (!ISIS_instance_ptr) return nullptr;
    return rtr_record_get_or_create(&ISIS_instance_ptr->redistribution, Rtr_Redistribution_Create);
}

/* ---- summary addresses ---- */

RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Access(RtrT_ISIS_Instance *isis_ptr,
                                                                    RtrT_Address_Value summary_addr_value) noexcept {
    // The 0 leaves the summary in the list, so the caller gets a borrowed pointer and must not
    // free it.
    return Rtr_ISIS_Instance_Summary_Address_Access_Core(isis_ptr, summary_addr_value, 0);
}

RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Remove(RtrT_ISIS_Instance *isis_ptr,
                                                                    RtrT_Address_Value summary_addr_value) noexcept {
    return Rtr_ISIS_Instance_Summary_Address_Access_Core(isis_ptr, summary_addr_value, 1);
}

// Only equality of the address counts, with no test for containment: an address that merely lies
// inside a summary's range does not find it.
RtrT_ISIS_Summary_Address *Rtr_ISIS_Instance_Summary_Address_Access_Core(RtrT_ISIS_Instance *isis_ptr,
                                                                         RtrT_Address_Value summary_addr_value,
                                                                         VosT_Boolean remove) noexcept {
    if (!isis_ptr) return nullptr;
    const int32_t pos = rtr_list_find_pos<RtrT_ISIS_Summary_Address>(
        isis_ptr->summary_addresses, [&](const RtrT_ISIS_Summary_Address *s) { return s->address == summary_addr_value; });
    return rtr_list_take<RtrT_ISIS_Summary_Address>(isis_ptr->summary_addresses, pos, remove != 0);
}

void Rtr_ISIS_Instance_Summary_Address_Destroy(RtrT_ISIS_Summary_Address *sum_addr_ptr) noexcept { prg_mem_free(sum_addr_ptr); }

/* ---- NETs ---- */

char *Rtr_ISIS_Instance_Net_Access(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr) noexcept {
    return Rtr_ISIS_Instance_Net_Access_Core(isis_ptr, net_str_ptr, 0);
}

char *Rtr_ISIS_Instance_Net_Remove(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr) noexcept {
    return Rtr_ISIS_Instance_Net_Access_Core(isis_ptr, net_str_ptr, 1);
}

char *Rtr_ISIS_Instance_Net_Access_Core(RtrT_ISIS_Instance *isis_ptr, const char *net_str_ptr, VosT_Boolean remove) noexcept {
    if (!isis_ptr) return nullptr;
    const int32_t pos = rtr_list_find_pos<char>(
        isis_ptr->nets, [&](const char *net) { return rtr_string_match_nonempty(net, net_str_ptr) != 0; });
    return rtr_list_take<char>(isis_ptr->nets, pos, remove != 0);
}

// Discards the last NET in the list along with its text; with no instance or no NETs nothing
// happens.
void Rtr_ISIS_Instance_Net_Curr_Remove(RtrT_ISIS_Instance *isis_ptr) noexcept {
    if (isis_ptr && prg_list_size(isis_ptr->nets) > 0)
        Rtr_ISIS_Instance_Net_Destroy(static_cast<char *>(prg_list_remove(isis_ptr->nets, PRGC_LISTPOS_TAIL)));
}

void Rtr_ISIS_Instance_Net_Destroy(char *net_str_ptr) noexcept { prg_mem_free(net_str_ptr); }

/* ---- per-prefix distances ---- */

RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Access(RtrT_ISIS_Instance *isis_ptr,
                                                                           RtrT_Address_Value ip_address,
                                                                           RtrT_Address_Value mask) noexcept {
    return Rtr_ISIS_Instance_Admin_Weight_By_Address_Access_Core(isis_ptr, ip_address, mask, 0);
}

RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Remove(RtrT_ISIS_Instance *isis_ptr,
                                                                           RtrT_Address_Value ip_address,
                                                                           RtrT_Address_Value mask) noexcept {
    return Rtr_ISIS_Instance_Admin_Weight_By_Address_Access_Core(isis_ptr, ip_address, mask, 1);
}

RtrT_Prefix_Admin_Weight *Rtr_ISIS_Instance_Admin_Weight_By_Address_Access_Core(RtrT_ISIS_Instance *isis_ptr,
                                                                                RtrT_Address_Value ip_address,
                                                                                RtrT_Address_Value mask,
                                                                                VosT_Boolean remove) noexcept {
    if (!isis_ptr) return nullptr;
    const int32_t pos =
        rtr_list_find_pos<RtrT_Prefix_Admin_Weight>(isis_ptr->prefix_admin_weights, [&](const RtrT_Prefix_Admin_Weight *w) {
            return w->address == ip_address && w->wildcard == mask;
        });
    return rtr_list_take<RtrT_Prefix_Admin_Weight>(isis_ptr->prefix_admin_weights, pos, remove != 0);
}

void Rtr_ISIS_Instance_Admin_Weight_Curr_Remove(RtrT_ISIS_Instance *isis_ptr) noexcept {
    if (isis_ptr && prg_list_size(isis_ptr->prefix_admin_weights) > 0)
        Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(
            static_cast<RtrT_Prefix_Admin_Weight *>(prg_list_remove(isis_ptr->prefix_admin_weights, PRGC_LISTPOS_TAIL)));
}
