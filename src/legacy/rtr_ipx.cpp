/* The IPX instance of a router description, its static routes and redistribution records, its
 * access lists with their entries, and the send/receive filter records that name lists by label. */
#include "legacy/rtr_ipx.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// A pool belongs to one type, so each filter record needs its own declaration although both have
// the same two fields. Rtr_IPX_ACL_Filter_Create and Rtr_IPX_SAP_Filter_Create draw from these
// pools through rtr_pool_alloc.
RTR_POOL(RtrT_IPX_ACL_Filter, 8);
RTR_POOL(RtrT_IPX_SAP_Filter, 8);

namespace {

// Rtr_IPX_ACL_Destroy hands this to rtr_list_destroy_with as the release for standard entries; the
// entry's own texts are freed in Rtr_IPX_ACL_Entry_Destroy.
void rtr_ipx_acl_entry_release(RtrT_IPX_ACL_Entry *e) noexcept { Rtr_IPX_ACL_Entry_Destroy(e); }

// One body serves both filter types because each names its fields send_filter and receive_filter;
// renaming a field in only one of them stops the build. The four filter destroys at the end all
// come through here.
template <typename F>
void rtr_ipx_filter_release(F *filter) noexcept {
    if (!filter) return;
    // The labels go first, since they can only be reached through the record freed last.
    prg_mem_free(filter->send_filter);
    prg_mem_free(filter->receive_filter);
    prg_mem_free(filter);
}

} // namespace

extern "C" {

// ---- instance ---------------------------------------------------------------------------------

RtrT_IPX *Rtr_IPX_Create(void) noexcept {
    FIN("Rtr_IPX_Create ()");
    auto *ipx = rtr_plain_alloc<RtrT_IPX>();
    if (!ipx) return nullptr;
    // Only the fields that start at something other than zero are set; status, router id, type-20
    // flag and process records rely on rtr_plain_alloc returning zeroed memory.
    ipx->default_route = 1;
    ipx->maximum_hops = 16;
    // All five lists exist from the start, whereas the RIP, EIGRP and SAP records stay NULL until
    // their Instance_Get is called.
    ipx->static_route_lptr = prg_list_create();
    ipx->interface_lptr = prg_list_create();
    ipx->acl_lptr = prg_list_create();
    ipx->acl_extended_lptr = prg_list_create();
    ipx->acl_sap_lptr = prg_list_create();
    // A list added to the record has to be created above, passed in this call and released in
    // Rtr_IPX_Destroy. The destroy function is handed over as well, so it must cope with a record
    // whose router id and process records are still NULL.
    return rtr_create_done(ipx, Rtr_IPX_Destroy, ipx->static_route_lptr, ipx->interface_lptr, ipx->acl_lptr,
                           ipx->acl_extended_lptr, ipx->acl_sap_lptr);
}

// Everything the instance owns is released before the record itself, because the pointers live in
// it. Elements taken out earlier with a Remove function are no longer in the lists and remain the
// caller's to destroy.
void Rtr_IPX_Destroy(RtrT_IPX *ipx) noexcept {
    FIN("Rtr_IPX_Destroy (ipx)");
    if (!ipx) return;
    prg_mem_free(ipx->router_id);
    // Each list is paired with the destroy of its element type; a plain free of the elements would
    // leave the texts and lists inside them allocated.
    rtr_list_destroy_with<RtrT_IPX_Static_Route>(ipx->static_route_lptr, Rtr_IPX_Static_Route_Destroy);
    rtr_list_destroy_with<RtrT_IPX_Interface>(ipx->interface_lptr, Rtr_IPX_Interface_Destroy);
    // These pointers are still NULL when no process record was ever asked for, and they are passed
    // on unchecked, so the three destroys have to accept NULL.
    Rtr_IPX_RIP_Destroy(ipx->rip_ptr);
    Rtr_IPX_EIGRP_Destroy(ipx->eigrp_ptr);
    Rtr_IPX_SAP_Destroy(ipx->sap_ptr);
    rtr_list_destroy_with<RtrT_IPX_ACL>(ipx->acl_lptr, Rtr_IPX_ACL_Destroy);
    rtr_list_destroy_with<RtrT_IPX_ACL_Extended>(ipx->acl_extended_lptr, Rtr_IPX_ACL_Extended_Destroy);
    rtr_list_destroy_with<RtrT_IPX_ACL_SAP>(ipx->acl_sap_lptr, Rtr_IPX_ACL_SAP_Destroy);
    prg_mem_free(ipx);
}

int32_t Rtr_IPX_Status_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->status : 0; }
void Rtr_IPX_Status_Set(RtrT_IPX *ipx, int32_t status) noexcept {
    if (ipx) ipx->status = status;
}
// The 0 for a NULL instance reads the same as a default route switched off, while a fresh instance
// gives 1.
int32_t Rtr_IPX_Default_Route_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->default_route : 0; }
void Rtr_IPX_Default_Route_Set(RtrT_IPX *ipx, int32_t flag) noexcept {
    if (ipx) ipx->default_route = flag;
}
// A NULL instance gives 0 here, not the 16 of a new instance, so a caller that needs the default
// must have an instance.
int32_t Rtr_IPX_Maximum_Hops_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->maximum_hops : 0; }
void Rtr_IPX_Maximum_Hops_Set(RtrT_IPX *ipx, int32_t hops) noexcept {
    if (ipx) ipx->maximum_hops = hops;
}
int32_t Rtr_IPX_Type20_Broadcast_Helped_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->type20_helped : 0; }
void Rtr_IPX_Type20_Broadcast_Helped_Set(RtrT_IPX *ipx, int32_t flag) noexcept {
    if (ipx) ipx->type20_helped = flag;
}
// The pointer leads into the instance, so the caller must not free it: Rtr_IPX_Destroy does. NULL
// means either no instance or no router id.
char *Rtr_IPX_Router_Id_As_String_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->router_id : nullptr; }
void Rtr_IPX_Router_Id_From_String_Set(RtrT_IPX *ipx, const char *router_id) noexcept {
    if (ipx) rtr_text_set_present(&ipx->router_id, router_id);
}

int32_t Rtr_IPX_Num_Static_Routes_Get(const RtrT_IPX *ipx) noexcept { return ipx ? prg_list_size(ipx->static_route_lptr) : 0; }
// The route stays owned by the instance. There is no remove function for static routes, unlike
// interfaces and access lists, so an appended route normally lives until Rtr_IPX_Destroy.
RtrT_IPX_Static_Route *Rtr_IPX_Static_Route_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_at<RtrT_IPX_Static_Route>(ipx->static_route_lptr, position) : nullptr;
}
// With a NULL instance nothing is stored and the route remains the caller's to destroy; the same
// holds for the other append functions of the instance.
void Rtr_IPX_Static_Route_Append(RtrT_IPX *ipx, RtrT_IPX_Static_Route *route) noexcept {
    if (ipx) rtr_list_append(&ipx->static_route_lptr, route);
}

int32_t Rtr_IPX_Num_Interfaces_Get(const RtrT_IPX *ipx) noexcept { return ipx ? prg_list_size(ipx->interface_lptr) : 0; }
RtrT_IPX_Interface *Rtr_IPX_Interface_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_at<RtrT_IPX_Interface>(ipx->interface_lptr, position) : nullptr;
}
void Rtr_IPX_Interface_Append(RtrT_IPX *ipx, RtrT_IPX_Interface *ipx_intf) noexcept {
    if (ipx) rtr_list_append(&ipx->interface_lptr, ipx_intf);
}
// The caller becomes the owner and releases the result with Rtr_IPX_Interface_Destroy. Later
// elements move down by one: with four interfaces, removing position 1 puts the former position 2
// at 1, so a loop that removes must not advance after a removal, or should run from the tail.
RtrT_IPX_Interface *Rtr_IPX_Interface_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_take<RtrT_IPX_Interface>(ipx->interface_lptr, position) : nullptr;
}

// Standard, extended and SAP lists are kept apart, so counts and positions apply to one kind only:
// position 0 here and position 0 of the extended lists are different records.
int32_t Rtr_IPX_Num_ACLs_Get(const RtrT_IPX *ipx) noexcept { return ipx ? prg_list_size(ipx->acl_lptr) : 0; }
RtrT_IPX_ACL *Rtr_IPX_ACL_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_at<RtrT_IPX_ACL>(ipx->acl_lptr, position) : nullptr;
}
// Labels are not compared, so two lists with the same label can both be appended; a caller that
// wants them unique has to look first.
void Rtr_IPX_ACL_Append(RtrT_IPX *ipx, RtrT_IPX_ACL *acl) noexcept {
    if (ipx) rtr_list_append(&ipx->acl_lptr, acl);
}
// Only the list element is taken out. Filter records that name this list by label keep their text
// and are not updated.
RtrT_IPX_ACL *Rtr_IPX_ACL_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_take<RtrT_IPX_ACL>(ipx->acl_lptr, position) : nullptr;
}
int32_t Rtr_IPX_Num_Extended_ACLs_Get(const RtrT_IPX *ipx) noexcept { return ipx ? prg_list_size(ipx->acl_extended_lptr) : 0; }
RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_at<RtrT_IPX_ACL_Extended>(ipx->acl_extended_lptr, position) : nullptr;
}
void Rtr_IPX_ACL_Extended_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_Extended *acl) noexcept {
    if (ipx) rtr_list_append(&ipx->acl_extended_lptr, acl);
}
// The removed list must be released with Rtr_IPX_ACL_Extended_Destroy, which also frees the
// additional text that a standard list does not have.
RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_take<RtrT_IPX_ACL_Extended>(ipx->acl_extended_lptr, position) : nullptr;
}
int32_t Rtr_IPX_Num_SAP_ACLs_Get(const RtrT_IPX *ipx) noexcept { return ipx ? prg_list_size(ipx->acl_sap_lptr) : 0; }
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_at<RtrT_IPX_ACL_SAP>(ipx->acl_sap_lptr, position) : nullptr;
}
void Rtr_IPX_ACL_SAP_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_SAP *acl) noexcept {
    if (ipx) rtr_list_append(&ipx->acl_sap_lptr, acl);
}
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return ipx ? rtr_list_take<RtrT_IPX_ACL_SAP>(ipx->acl_sap_lptr, position) : nullptr;
}

// Reading has a side effect: the first call creates the record and stores it, and later calls
// return that same one. A non-NULL result therefore does not show that RIP was configured; to test
// for that without creating anything, look at rip_ptr directly.
RtrT_IPX_RIP *Rtr_IPX_RIP_Instance_Get(RtrT_IPX *ipx) noexcept {
    if (ipx && !ipx->rip_ptr) ipx->rip_ptr = Rtr_IPX_RIP_Create();
    return ipx ? ipx->rip_ptr : nullptr;
}
// Only the pointer is exchanged, so a caller replacing a record must deal with the old one itself.
// Setting NULL makes the next Get create a new record with creation values.
void Rtr_IPX_RIP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_RIP *rip) noexcept {
    if (ipx) ipx->rip_ptr = rip;
}
RtrT_IPX_EIGRP *Rtr_IPX_EIGRP_Instance_Get(RtrT_IPX *ipx) noexcept {
    if (ipx && !ipx->eigrp_ptr) ipx->eigrp_ptr = Rtr_IPX_EIGRP_Create();
    return ipx ? ipx->eigrp_ptr : nullptr;
}
void Rtr_IPX_EIGRP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_EIGRP *eigrp) noexcept {
    if (ipx) ipx->eigrp_ptr = eigrp;
}
RtrT_IPX_SAP *Rtr_IPX_SAP_Instance_Get(RtrT_IPX *ipx) noexcept {
    if (ipx && !ipx->sap_ptr) ipx->sap_ptr = Rtr_IPX_SAP_Create();
    return ipx ? ipx->sap_ptr : nullptr;
}
void Rtr_IPX_SAP_Instance_Set(RtrT_IPX *ipx, RtrT_IPX_SAP *sap) noexcept {
    if (ipx) ipx->sap_ptr = sap;
}

// ---- static routes and redistribution ---------------------------------------------------------

RtrT_IPX_Static_Route *Rtr_IPX_Static_Route_Create(void) noexcept {
    auto *route = rtr_plain_alloc<RtrT_IPX_Static_Route>();
    if (!route) return nullptr;
    // Ticks and hops start at 1 and so need storing; the three texts and the floating flag keep
    // the zeros of the allocation.
    route->tick_delay = 1;
    route->hop_count = 1;
    return route;
}
void Rtr_IPX_Static_Route_Destroy(RtrT_IPX_Static_Route *route) noexcept {
    if (!route) return;
    prg_mem_free(route->network);
    prg_mem_free(route->mask);
    prg_mem_free(route->next_hop);
    prg_mem_free(route);
}
// NULL has two meanings here, no route or no network set; the mask and next-hop getters behave
// alike.
char *Rtr_IPX_Static_Route_Network_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept {
    return route ? route->network : nullptr;
}
void Rtr_IPX_Static_Route_Network_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->network, text);
}
char *Rtr_IPX_Static_Route_Mask_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept {
    return route ? route->mask : nullptr;
}
void Rtr_IPX_Static_Route_Mask_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->mask, text);
}
char *Rtr_IPX_Static_Route_Next_Hop_As_String_Get(const RtrT_IPX_Static_Route *route) noexcept {
    return route ? route->next_hop : nullptr;
}
void Rtr_IPX_Static_Route_Next_Hop_From_String_Set(RtrT_IPX_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->next_hop, text);
}
// The 0 for a NULL route differs from the 1 of a new route, and the hop count getter does the
// same.
int32_t Rtr_IPX_Static_Route_Tick_Delay_Get(const RtrT_IPX_Static_Route *route) noexcept { return route ? route->tick_delay : 0; }
void Rtr_IPX_Static_Route_Tick_Delay_Set(RtrT_IPX_Static_Route *route, int32_t ticks) noexcept {
    if (route) route->tick_delay = ticks;
}
int32_t Rtr_IPX_Static_Route_Hop_Count_Get(const RtrT_IPX_Static_Route *route) noexcept { return route ? route->hop_count : 0; }
void Rtr_IPX_Static_Route_Hop_Count_Set(RtrT_IPX_Static_Route *route, int32_t hops) noexcept {
    if (route) route->hop_count = hops;
}
int32_t Rtr_IPX_Static_Route_Floating_Get(const RtrT_IPX_Static_Route *route) noexcept { return route ? route->floating : 0; }
void Rtr_IPX_Static_Route_Floating_Set(RtrT_IPX_Static_Route *route, int32_t flag) noexcept {
    if (route) route->floating = flag;
}

// No block list is made, so whoever fills elem_lptr has to create the list first.
RtrT_IPX_Rte_Proto_Redist *Rtr_IPX_Rte_Proto_Redist_Create(void) noexcept { return rtr_plain_alloc<RtrT_IPX_Rte_Proto_Redist>(); }
void Rtr_IPX_Rte_Proto_Redist_Destroy(RtrT_IPX_Rte_Proto_Redist *redist) noexcept {
    if (!redist) return;
    // The blocks are released by the host's list destroy, without a destroy function per element,
    // so a block must be a single allocation that owns nothing further.
    prg_list_destroy(redist->elem_lptr, 1);
    prg_mem_free(redist);
}

// ---- access lists ----------------------------------------------------------------------------

RtrT_IPX_ACL *Rtr_IPX_ACL_Create(void) noexcept {
    auto *acl = rtr_plain_alloc<RtrT_IPX_ACL>();
    if (!acl) return nullptr;
    acl->entry_lptr = prg_list_create();
    return rtr_create_done(acl, Rtr_IPX_ACL_Destroy, acl->entry_lptr);
}
void Rtr_IPX_ACL_Destroy(RtrT_IPX_ACL *acl) noexcept {
    if (!acl) return;
    // The entries own texts of their own, so they are released one by one through their destroy
    // and not merely dropped with the list.
    rtr_list_destroy_with<RtrT_IPX_ACL_Entry>(acl->entry_lptr, rtr_ipx_acl_entry_release);
    prg_mem_free(acl->label);
    prg_mem_free(acl);
}
char *Rtr_IPX_ACL_Label_Get(const RtrT_IPX_ACL *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_Label_Set(RtrT_IPX_ACL *acl, const char *label) noexcept {
    if (acl) rtr_text_set_present(&acl->label, label);
}
// Define and Reference set two independent flags, so they may be called in either order and more
// than once. No function here sets a flag back to 0.
void Rtr_IPX_ACL_Define(RtrT_IPX_ACL *acl) noexcept {
    if (acl) acl->defined = 1;
}
void Rtr_IPX_ACL_Reference(RtrT_IPX_ACL *acl) noexcept {
    if (acl) acl->referenced = 1;
}
// Entries keep the order of the calls. Routers match an access list from the top and stop at the
// first hit, so entries should be inserted in configuration order. With a NULL list the entry
// stays with the caller.
void Rtr_IPX_ACL_Insert(RtrT_IPX_ACL *acl, RtrT_IPX_ACL_Entry *entry) noexcept {
    if (acl) rtr_list_append(&acl->entry_lptr, entry);
}

RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Create(void) noexcept {
    auto *acl = rtr_plain_alloc<RtrT_IPX_ACL_Extended>();
    if (!acl) return nullptr;
    acl->entry_lptr = prg_list_create();
    return rtr_create_done(acl, Rtr_IPX_ACL_Extended_Destroy, acl->entry_lptr);
}
void Rtr_IPX_ACL_Extended_Destroy(RtrT_IPX_ACL_Extended *acl) noexcept {
    if (!acl) return;
    prg_mem_free(acl->label);
    prg_mem_free(acl->text);
    rtr_list_destroy_with<RtrT_IPX_ACL_Extended_Entry>(acl->entry_lptr, Rtr_IPX_ACL_Extended_Entry_Destroy);
    prg_mem_free(acl);
}
char *Rtr_IPX_ACL_Extended_Label_Get(const RtrT_IPX_ACL_Extended *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_Extended_Label_Set(RtrT_IPX_ACL_Extended *acl, const char *label) noexcept {
    if (acl) rtr_text_set_present(&acl->label, label);
}
void Rtr_IPX_ACL_Extended_Insert(RtrT_IPX_ACL_Extended *acl, RtrT_IPX_ACL_Extended_Entry *entry) noexcept {
    if (acl) rtr_list_append(&acl->entry_lptr, entry);
}

// Unlike the other two kinds, entry_lptr stays NULL until Rtr_IPX_ACL_SAP_Insert runs, so code
// that walks the entries must expect a missing list as well as an empty one.
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Create(void) noexcept { return rtr_plain_alloc<RtrT_IPX_ACL_SAP>(); }
void Rtr_IPX_ACL_SAP_Destroy(RtrT_IPX_ACL_SAP *acl) noexcept {
    if (!acl) return;
    prg_mem_free(acl->label);
    // For a SAP list that never received an entry this passes NULL, which the helper has to
    // accept.
    rtr_list_destroy_with<RtrT_IPX_ACL_SAP_Entry>(acl->entry_lptr, Rtr_IPX_ACL_SAP_Entry_Destroy);
    prg_mem_free(acl);
}
char *Rtr_IPX_ACL_SAP_Label_Get(const RtrT_IPX_ACL_SAP *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_SAP_Label_Set(RtrT_IPX_ACL_SAP *acl, const char *label) noexcept {
    if (acl) rtr_text_set_present(&acl->label, label);
}
void Rtr_IPX_ACL_SAP_Insert(RtrT_IPX_ACL_SAP *acl, RtrT_IPX_ACL_SAP_Entry *entry) noexcept {
    // Checking the entry before the list is created means that an ignored call leaves entry_lptr
    // NULL and does not put an empty list there.
    if (!acl || !entry) return;
    if (!acl->entry_lptr) acl->entry_lptr = prg_list_create();
    rtr_list_append(&acl->entry_lptr, entry);
}

RtrT_IPX_ACL_Entry *Rtr_IPX_ACL_Entry_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_IPX_ACL_Entry>();
    if (!e) return nullptr;
    // The start value 1 is deny, so an entry whose action is never set denies; a permit entry
    // needs an explicit 2.
    e->action = 1;
    return e;
}
void Rtr_IPX_ACL_Entry_Destroy(RtrT_IPX_ACL_Entry *entry) noexcept {
    if (!entry) return;
    // Every owned text must be named in this loop; a text field added to the record but not here
    // would leak. Absent texts are passed as NULL.
    for (char *t : {entry->src_network, entry->src_mask, entry->dst_network, entry->dst_mask, entry->text1, entry->text2})
        prg_mem_free(t);
    prg_mem_free(entry);
}
void Rtr_IPX_ACL_Entry_Action_Set(RtrT_IPX_ACL_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}
void Rtr_IPX_ACL_Entry_Protocol_Set(RtrT_IPX_ACL_Entry *entry, int32_t protocol) noexcept {
    if (entry) entry->protocol = protocol;
}

RtrT_IPX_ACL_Extended_Entry *Rtr_IPX_ACL_Extended_Entry_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_IPX_ACL_Extended_Entry>();
    if (!e) return nullptr;
    e->action = 1;
    // Zeroed memory would leave 0 in both fields, so -2 and -1 have to be stored explicitly. For
    // the protocol, -2 and 0 both count as any, so a reader must treat them alike.
    e->protocol = -2;
    e->value = -1;
    return e;
}
void Rtr_IPX_ACL_Extended_Entry_Destroy(RtrT_IPX_ACL_Extended_Entry *entry) noexcept {
    if (!entry) return;
    // The extended entry has two socket texts beyond the network and mask pairs, giving six to
    // release.
    for (char *t :
         {entry->src_network, entry->src_mask, entry->src_socket, entry->dst_network, entry->dst_mask, entry->dst_socket})
        prg_mem_free(t);
    prg_mem_free(entry);
}
// The value is stored unchecked; the record's convention is 1 for deny and 2 for permit.
void Rtr_IPX_ACL_Extended_Entry_Action_Set(RtrT_IPX_ACL_Extended_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}

RtrT_IPX_ACL_SAP_Entry *Rtr_IPX_ACL_SAP_Entry_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_IPX_ACL_SAP_Entry>();
    if (!e) return nullptr;
    e->action = 1;
    return e;
}
void Rtr_IPX_ACL_SAP_Entry_Destroy(RtrT_IPX_ACL_SAP_Entry *entry) noexcept {
    if (!entry) return;
    // The four texts are independent of each other, and those the plugin never filled in are still
    // NULL here.
    for (char *t : {entry->network, entry->mask, entry->service_type, entry->server_name}) prg_mem_free(t);
    prg_mem_free(entry);
}
void Rtr_IPX_ACL_SAP_Entry_Action_Set(RtrT_IPX_ACL_SAP_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}

// ---- filters ---------------------------------------------------------------------------------

RtrT_IPX_ACL_Filter *Rtr_IPX_ACL_Filter_Create(void) noexcept { return rtr_pool_alloc<RtrT_IPX_ACL_Filter>(); }
void Rtr_IPX_ACL_Filter_Destroy(RtrT_IPX_ACL_Filter *filter) noexcept { rtr_ipx_filter_release(filter); }
// The filter holds its own copy of the label, not a pointer to the access list, so the list may be
// destroyed first. Relabelling the list later does not reach the filter, which then still names
// the old label.
void Rtr_IPX_ACL_Filter_Send_Filter_Set(RtrT_IPX_ACL_Filter *filter, const char *label) noexcept {
    if (filter) rtr_text_set_present(&filter->send_filter, label);
}
void Rtr_IPX_ACL_Filter_Receive_Filter_Set(RtrT_IPX_ACL_Filter *filter, const char *label) noexcept {
    if (filter) rtr_text_set_present(&filter->receive_filter, label);
}
RtrT_IPX_SAP_Filter *Rtr_IPX_SAP_Filter_Create(void) noexcept { return rtr_pool_alloc<RtrT_IPX_SAP_Filter>(); }
void Rtr_IPX_SAP_Filter_Destroy(RtrT_IPX_SAP_Filter *filter) noexcept { rtr_ipx_filter_release(filter); }
void Rtr_IPX_SAP_Filter_Send_Filter_Set(RtrT_IPX_SAP_Filter *filter, const char *label) noexcept {
    if (filter) rtr_text_set_present(&filter->send_filter, label);
}
void Rtr_IPX_SAP_Filter_Receive_Filter_Set(RtrT_IPX_SAP_Filter *filter, const char *label) noexcept {
    if (filter) rtr_text_set_present(&filter->receive_filter, label);
}
// The lower-case creates give the same record type as the exported ones but bypass the pool;
// setters and release work on both alike.
RtrT_IPX_ACL_Filter *rtr_ipx_acl_filter_create(void) noexcept { return rtr_plain_alloc<RtrT_IPX_ACL_Filter>(); }
void rtr_ipx_acl_filter_destroy(RtrT_IPX_ACL_Filter *filter) noexcept { rtr_ipx_filter_release(filter); }
RtrT_IPX_SAP_Filter *rtr_ipx_sap_filter_create(void) noexcept { return rtr_plain_alloc<RtrT_IPX_SAP_Filter>(); }
void rtr_ipx_sap_filter_destroy(RtrT_IPX_SAP_Filter *filter) noexcept { rtr_ipx_filter_release(filter); }

} // extern "C"
