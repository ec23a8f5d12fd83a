/* IPX RIP, SAP and EIGRP records: the processes of an IPX instance and the settings of one IPX
 * interface, with their timers, filters and per-AS values. */
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "legacy/rtr_ipx.h"
#include "vos.h"

namespace {

using Pair = RtrT_IPX_Interface_EIGRP_As_Value;

/* A filter's label in one direction; NULL for a NULL filter. */
template <typename F>
char *rtr_ipx_label(const F *filter, bool send) noexcept {
    // Both directions live in one filter record, and `send` picks the field. The pointer returned
    // is the stored label itself, not a copy, so it stays the filter's property.
    return filter ? (send ? filter->send_filter : filter->receive_filter) : nullptr;
}

/* Stores a label in one direction of `*slot`, making the filter (plain allocation) first. */
template <typename F, typename MakeFn>
void rtr_ipx_label_set(F **slot, bool send, const char *label, MakeFn make) noexcept {
    // This test comes before the allocation, so a NULL label neither creates a filter nor touches
    // a label already stored.
    if (!label) return;
    // Some records get their filters at creation and others start without them. Making the filter
    // here lets the setters serve both kinds, and setting the second direction reuses the filter
    // that the first one made.
    if (!*slot) *slot = make();
    if (!*slot) return; /* out of memory: the label is not kept */
    rtr_text_set_present(send ? &(*slot)->send_filter : &(*slot)->receive_filter, label);
}

// A pair owns its value block, so the block has to go first; once the pair is freed its `value`
// pointer can no longer be read.
void rtr_ipx_as_value_destroy(Pair *pair) noexcept {
    if (!pair) return;
    prg_mem_free(pair->value);
    prg_mem_free(pair);
}

// The list is passed by value, so the caller's own pointer is left unchanged and must not be used
// afterwards. The interface destroyer meets this by freeing the whole record next.
void rtr_ipx_interface_eigrp_as_value_destroy(PrgT_List *list) noexcept {
    rtr_list_destroy_with<Pair>(list, rtr_ipx_as_value_destroy);
}

/* Appends a pair of one integer for the AS, making the list first. */
void rtr_ipx_as_value_append(PrgT_List **list, int32_t as_number, int32_t value) noexcept {
    // There is no search for an existing pair with this AS number, so two calls for the same AS
    // add two pairs. With AS 100 and value 5, the new pair holds as_number 100 and a one-integer
    // block containing 5.
    Pair *pair = Rtr_IPX_Interface_EIGRP_As_Value_Create();
    // The block is only requested once the pair exists, so a single test of `block` below covers
    // the failure of either allocation.
    auto *block = pair ? static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t))) : nullptr;
    if (!block) {
        // `pair` is NULL here if its own allocation failed. Otherwise it has no value block yet,
        // so freeing the pair alone gives everything back and the list stays as it was.
        prg_mem_free(pair);
        return;
    }
    Rtr_IPX_Interface_EIGRP_As_Number_Set(pair, as_number);
    *block = value;
    // From here the pair owns the block, and the block must not be freed separately.
    Rtr_IPX_Interface_EIGRP_As_Value_Set(pair, block);
    rtr_list_append(list, pair);
}

/* Sets flag `which` (0 incremental, 1 RSUP-only) of the AS's single two-flag pair. */
void rtr_ipx_sap_incremental_set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int which, int32_t flag) noexcept {
    // The two public setters pass their record straight through, so this is the only NULL check on
    // that path.
    if (!eigrp) return;
    if (!eigrp->sap_incremental_lptr) eigrp->sap_incremental_lptr = prg_list_create();
    // Looking up before creating keeps one pair per AS, shared by both flags. Setting incremental
    // to 1 and then RSUP-only to 0 for AS 100 leaves a single pair whose block reads {1, 0}.
    Pair *pair = Rtr_IPX_Interface_EIGRP_As_Value_Find(eigrp->sap_incremental_lptr, as_number);
    if (!pair) {
        pair = Rtr_IPX_Interface_EIGRP_As_Value_Create();
        Rtr_IPX_Interface_EIGRP_As_Number_Set(pair, as_number);
        // The block has two integers here, unlike the one-integer blocks of the other per-AS
        // lists, because `which` indexes it with 0 or 1. Code that reads a pair must know which
        // list it came from.
        Rtr_IPX_Interface_EIGRP_As_Value_Set(pair, static_cast<int32_t *>(prg_mem_alloc(2 * sizeof(int32_t))));
        rtr_list_append(&eigrp->sap_incremental_lptr, pair);
    }
    pair->value[which] = flag;
}

} // namespace

// Defined ahead of the extern "C" block, unlike the other per-AS getters. It returns the record's
// own list, which is NULL until the first split horizon value is set, and each pair in it carries
// one integer.
PrgT_List *Rtr_IPX_Interface_EIGRP_Split_Horizon_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->split_horizon_lptr : nullptr;
}

extern "C" {

// ---- RIP ----------------------------------------------------------------------------------------

RtrT_IPX_RIP *Rtr_IPX_RIP_Create(void) noexcept {
    // The process-wide record makes both filters and both lists up front, while the interface
    // record below leaves its filters to the first setter call. `redist` is not made here,
    // although the destroyer releases it.
    auto *rip = rtr_plain_alloc<RtrT_IPX_RIP>();
    if (!rip) return nullptr;
    rip->status = 1;
    rip->route_filter = rtr_ipx_acl_filter_create();
    rip->periodic_sap_filter = rtr_ipx_sap_filter_create();
    rip->reserved_lptr = prg_list_create();
    rip->no_network_lptr = prg_list_create();
    // The parts are checked together at the end, which works because nothing above reads or writes
    // through them. The destroyer goes along so that a partly built record can be released, and it
    // must therefore cope with parts that are still NULL.
    return rtr_create_done(rip, Rtr_IPX_RIP_Destroy, rip->route_filter, rip->periodic_sap_filter, rip->reserved_lptr,
                           rip->no_network_lptr);
}
// The record owns its filters, lists and `redist`, so they are released before the record that
// holds the only pointers to them here. A new owned field needs a matching line in this function.
void Rtr_IPX_RIP_Destroy(RtrT_IPX_RIP *rip) noexcept {
    if (!rip) return;
    rtr_ipx_acl_filter_destroy(rip->route_filter);
    rtr_ipx_sap_filter_destroy(rip->periodic_sap_filter);
    rtr_text_list_destroy(&rip->reserved_lptr);
    rtr_text_list_destroy(&rip->no_network_lptr);
    Rtr_IPX_Rte_Proto_Redist_Destroy(rip->redist);
    prg_mem_free(rip);
}
// A NULL record reads as 0, which differs from the 1 that a newly created record reports.
int32_t Rtr_IPX_RIP_Status_Get(const RtrT_IPX_RIP *rip) noexcept { return rip ? rip->status : 0; }
void Rtr_IPX_RIP_Status_Set(RtrT_IPX_RIP *rip, int32_t status) noexcept {
    if (rip) rip->status = status;
}
int32_t Rtr_IPX_RIP_Num_No_Networks_Get(const RtrT_IPX_RIP *rip) noexcept {
    return rip ? prg_list_size(rip->no_network_lptr) : 0;
}
// The text returned belongs to the list and is released with the record, so the caller must not
// free it.
char *Rtr_IPX_RIP_No_Network_Access(const RtrT_IPX_RIP *rip, int32_t position) noexcept {
    return rip ? rtr_list_at<char>(rip->no_network_lptr, position) : nullptr;
}
// The NULL test on `network` keeps missing names out of the list, so the count from
// Rtr_IPX_RIP_Num_No_Networks_Get does not grow for them.
void Rtr_IPX_RIP_No_Network_Append(RtrT_IPX_RIP *rip, const char *network) noexcept {
    if (rip && network) rtr_text_list_append(&rip->no_network_lptr, network);
}
// Sets a separate flag and leaves the list of named networks alone. A reader has to look at both,
// since the count can be 0 while the flag is 1.
void Rtr_IPX_RIP_No_Network_All(RtrT_IPX_RIP *rip) noexcept {
    if (rip) rip->no_network_all = 1;
}
char *Rtr_IPX_RIP_Send_Route_Filter_Get(const RtrT_IPX_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->route_filter, true) : nullptr;
}
// `true` selects the send side of the filter that the receive setter below also writes. The
// creator passed along must match the filter's type: the ACL one for route filters, the SAP one
// for periodic SAP filters.
void Rtr_IPX_RIP_Send_Route_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->route_filter, true, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_RIP_Receive_Route_Filter_Get(const RtrT_IPX_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->route_filter, false) : nullptr;
}
void Rtr_IPX_RIP_Receive_Route_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->route_filter, false, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->periodic_sap_filter, true) : nullptr;
}
void Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->periodic_sap_filter, true, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->periodic_sap_filter, false) : nullptr;
}
void Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->periodic_sap_filter, false, label, rtr_ipx_sap_filter_create);
}

// Only the timer block is made here. The filters and the default-only network are left to their
// setters, and their pointers must start out NULL for the destroyer and the filter setters to
// work, so this relies on rtr_plain_alloc returning cleared memory.
RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Create(void) noexcept {
    auto *rip = rtr_plain_alloc<RtrT_IPX_Interface_RIP>();
    if (!rip) return nullptr;
    rip->timer = rtr_plain_alloc<RtrT_IPX_Interface_RIP_Timer>();
    // The timer is checked at once because the defaults are written through it just below. It also
    // sets up a rule for the accessors: they follow `rip->timer` without a test, so a record
    // without a timer must never be handed out.
    if (!rip->timer) {
        Rtr_IPX_Interface_RIP_Destroy(rip);
        return nullptr;
    }
    // The value -1 is also what the three timer getters return for a NULL record, so a caller
    // cannot tell a missing record from a timer that was never set.
    rip->timer->update_interval = rip->timer->response_delay = rip->timer->multiplier = -1;
    rip->max_packetsize = 432;
    return rip;
}
// Also called by the creator when the timer allocation fails, at which point the other owned
// pointers have not been filled in.
void Rtr_IPX_Interface_RIP_Destroy(RtrT_IPX_Interface_RIP *rip) noexcept {
    if (!rip) return;
    prg_mem_free(rip->advertise_default_only);
    prg_mem_free(rip->timer);
    rtr_ipx_acl_filter_destroy(rip->route_filter);
    rtr_ipx_sap_filter_destroy(rip->periodic_sap_filter);
    prg_mem_free(rip);
}
int32_t Rtr_IPX_Interface_RIP_Status_Get(const RtrT_IPX_Interface_RIP *rip) noexcept { return rip ? rip->status : 0; }
void Rtr_IPX_Interface_RIP_Status_Set(RtrT_IPX_Interface_RIP *rip, int32_t status) noexcept {
    if (rip) rip->status = status;
}
int32_t Rtr_IPX_Interface_RIP_Max_Packetsize_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    // The 432 repeats the default written by the creator. Change both together, or a NULL record
    // and a fresh one will report different sizes.
    return rip ? rip->max_packetsize : 432;
}
void Rtr_IPX_Interface_RIP_Max_Packetsize_Set(RtrT_IPX_Interface_RIP *rip, int32_t size) noexcept {
    if (rip) rip->max_packetsize = size;
}
int32_t Rtr_IPX_Interface_RIP_Update_Interval_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    // Only `rip` is tested; the timer block is certain to exist because the creator gives back no
    // record without it. The same holds for the other timer accessors of this record.
    return rip ? rip->timer->update_interval : -1;
}
void Rtr_IPX_Interface_RIP_Update_Interval_Set(RtrT_IPX_Interface_RIP *rip, int32_t interval) noexcept {
    if (rip) rip->timer->update_interval = interval;
}
int32_t Rtr_IPX_Interface_RIP_Response_Delay_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rip->timer->response_delay : -1;
}
void Rtr_IPX_Interface_RIP_Response_Delay_Set(RtrT_IPX_Interface_RIP *rip, int32_t delay) noexcept {
    if (rip) rip->timer->response_delay = delay;
}
int32_t Rtr_IPX_Interface_RIP_Multiplier_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rip->timer->multiplier : -1;
}
void Rtr_IPX_Interface_RIP_Multiplier_Set(RtrT_IPX_Interface_RIP *rip, int32_t multiplier) noexcept {
    if (rip) rip->timer->multiplier = multiplier;
}
char *Rtr_IPX_Interface_RIP_Advertise_Default_Only_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rip->advertise_default_only : nullptr;
}
// The setting is kept as network text rather than as a flag, so the getter returns NULL until a
// network has been stored.
void Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set(RtrT_IPX_Interface_RIP *rip, const char *network) noexcept {
    if (rip) rtr_text_set_present(&rip->advertise_default_only, network);
}
char *Rtr_IPX_Interface_RIP_Send_Route_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->route_filter, true) : nullptr;
}
void Rtr_IPX_Interface_RIP_Send_Route_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept {
    // The first call for either direction makes the filter, as a new interface record has none.
    // Until then both route filter getters return NULL.
    if (rip) rtr_ipx_label_set(&rip->route_filter, true, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_Interface_RIP_Receive_Route_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->route_filter, false) : nullptr;
}
void Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->route_filter, false, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->periodic_sap_filter, true) : nullptr;
}
void Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->periodic_sap_filter, true, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_Interface_RIP *rip) noexcept {
    return rip ? rtr_ipx_label(rip->periodic_sap_filter, false) : nullptr;
}
void Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_Interface_RIP *rip, const char *label) noexcept {
    if (rip) rtr_ipx_label_set(&rip->periodic_sap_filter, false, label, rtr_ipx_sap_filter_create);
}

// ---- SAP ----------------------------------------------------------------------------------------

RtrT_IPX_SAP *Rtr_IPX_SAP_Create(void) noexcept {
    auto *sap = rtr_plain_alloc<RtrT_IPX_SAP>();
    if (!sap) return nullptr;
    sap->timer = rtr_plain_alloc<RtrT_IPX_SAP_Timer>();
    // The check cannot wait for rtr_create_done at the end, because the next lines write the
    // defaults through this pointer.
    if (!sap->timer) {
        Rtr_IPX_SAP_Destroy(sap);
        return nullptr;
    }
    // All four delays start at -1, the same value their getters give for a NULL record.
    sap->timer->default_output_delay = sap->timer->default_triggered_delay = -1;
    sap->timer->default_triggered_holddown = sap->timer->gns_response_delay = -1;
    sap->static_route_lptr = prg_list_create();
    return rtr_create_done(sap, Rtr_IPX_SAP_Destroy, sap->timer, sap->static_route_lptr);
}
void Rtr_IPX_SAP_Destroy(RtrT_IPX_SAP *sap) noexcept {
    if (!sap) return;
    prg_mem_free(sap->timer);
    // Each static route owns several texts, so the list is released with the route destroyer
    // rather than with a plain free of its elements.
    rtr_list_destroy_with<RtrT_IPX_SAP_Static_Route>(sap->static_route_lptr, Rtr_IPX_SAP_Static_Route_Destroy);
    prg_mem_free(sap);
}
int32_t Rtr_IPX_SAP_Default_Output_Delay_Get(const RtrT_IPX_SAP *sap) noexcept {
    // The timer is followed without a test, here and in the other delay accessors, on the strength
    // of the creator's check. Any new way of building this record has to supply a timer as well.
    return sap ? sap->timer->default_output_delay : -1;
}
void Rtr_IPX_SAP_Default_Output_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept {
    if (sap) sap->timer->default_output_delay = value;
}
int32_t Rtr_IPX_SAP_Default_Triggered_Delay_Get(const RtrT_IPX_SAP *sap) noexcept {
    return sap ? sap->timer->default_triggered_delay : -1;
}
void Rtr_IPX_SAP_Default_Triggered_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept {
    if (sap) sap->timer->default_triggered_delay = value;
}
int32_t Rtr_IPX_SAP_Default_Triggered_Holddown_Get(const RtrT_IPX_SAP *sap) noexcept {
    return sap ? sap->timer->default_triggered_holddown : -1;
}
void Rtr_IPX_SAP_Default_Triggered_Holddown_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept {
    if (sap) sap->timer->default_triggered_holddown = value;
}
int32_t Rtr_IPX_SAP_GNS_Response_Delay_Get(const RtrT_IPX_SAP *sap) noexcept { return sap ? sap->timer->gns_response_delay : -1; }
void Rtr_IPX_SAP_GNS_Response_Delay_Set(RtrT_IPX_SAP *sap, int32_t value) noexcept {
    if (sap) sap->timer->gns_response_delay = value;
}
int32_t Rtr_IPX_SAP_Num_Static_Routes_Get(const RtrT_IPX_SAP *sap) noexcept {
    return sap ? prg_list_size(sap->static_route_lptr) : 0;
}
// The route returned is still owned by the list. It may be changed in place with the route setters
// but must not be destroyed by the caller.
RtrT_IPX_SAP_Static_Route *Rtr_IPX_SAP_Static_Route_Access(const RtrT_IPX_SAP *sap, int32_t position) noexcept {
    return sap ? rtr_list_at<RtrT_IPX_SAP_Static_Route>(sap->static_route_lptr, position) : nullptr;
}
// The route pointer itself goes into the list, and Rtr_IPX_SAP_Destroy later destroys it. After a
// successful append the caller must neither destroy the route nor append it to a second record, or
// it would be freed twice. With a NULL `sap` nothing is taken and the route stays with the caller.
void Rtr_IPX_SAP_Static_Route_Append(RtrT_IPX_SAP *sap, RtrT_IPX_SAP_Static_Route *route) noexcept {
    if (sap) rtr_list_append(&sap->static_route_lptr, route);
}

RtrT_IPX_SAP_Static_Route *Rtr_IPX_SAP_Static_Route_Create(void) noexcept {
    auto *route = rtr_plain_alloc<RtrT_IPX_SAP_Static_Route>();
    if (!route) return nullptr;
    // The hop count is 16 until Rtr_IPX_SAP_Static_Route_Hop_Count_Set replaces it; the setter
    // stores any number without a range check.
    route->hop_count = 16;
    return route;
}
void Rtr_IPX_SAP_Static_Route_Destroy(RtrT_IPX_SAP_Static_Route *route) noexcept {
    if (!route) return;
    // These are the four texts the route owns, some of which may never have been set. A new text
    // field has to be added to this list or it will leak.
    for (char *t : {route->server_name, route->address, route->service_type, route->socket}) prg_mem_free(t);
    prg_mem_free(route);
}
void Rtr_IPX_SAP_Static_Route_Service_Type_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->service_type, text);
}
void Rtr_IPX_SAP_Static_Route_Name_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->server_name, text);
}
void Rtr_IPX_SAP_Static_Route_Address_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->address, text);
}
void Rtr_IPX_SAP_Static_Route_Socket_Set(RtrT_IPX_SAP_Static_Route *route, const char *text) noexcept {
    if (route) rtr_text_set_present(&route->socket, text);
}
void Rtr_IPX_SAP_Static_Route_Hop_Count_Set(RtrT_IPX_SAP_Static_Route *route, int32_t hops) noexcept {
    if (route) route->hop_count = hops;
}

RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Create(void) noexcept {
    auto *sap = rtr_plain_alloc<RtrT_IPX_Interface_SAP>();
    if (!sap) return nullptr;
    // A new interface record starts with this flag on, whereas the getter reports 0 for a NULL
    // record.
    sap->gns_reply_disable = 1;
    // The output delay sits in the record itself and not in the timer block, so it can be set
    // before the timer exists.
    sap->output_delay = -1;
    sap->timer = rtr_plain_alloc<RtrT_IPX_Interface_SAP_Timer>();
    // As with the RIP interface record, the timer must exist before its defaults are written, and
    // the timer accessors count on it afterwards.
    if (!sap->timer) {
        Rtr_IPX_Interface_SAP_Destroy(sap);
        return nullptr;
    }
    // The update interval has its own named marker for "not set", which the getter also returns
    // for a NULL record. Compare against that name rather than assuming the -1 used by the RIP
    // interface timers.
    sap->timer->update_interval = RTRC_IPX_UPDATE_INTERVAL_NOT_SET;
    sap->timer->gns_response_delay = 1;
    return sap;
}
// `sap_filter` is a record with two labels and needs its own destroyer, while the GGS and GNS
// filters are single texts and are simply freed.
void Rtr_IPX_Interface_SAP_Destroy(RtrT_IPX_Interface_SAP *sap) noexcept {
    if (!sap) return;
    prg_mem_free(sap->helper_address);
    rtr_ipx_sap_filter_destroy(sap->sap_filter);
    prg_mem_free(sap->output_ggs_filter);
    prg_mem_free(sap->output_gns_filter);
    prg_mem_free(sap->timer);
    prg_mem_free(sap);
}
int32_t Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->gns_reply_disable : 0;
}
void Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Set(RtrT_IPX_Interface_SAP *sap, int32_t flag) noexcept {
    if (sap) sap->gns_reply_disable = flag;
}
int32_t Rtr_IPX_Interface_SAP_Split_Horizon_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->split_horizon : 0;
}
void Rtr_IPX_Interface_SAP_Split_Horizon_Set(RtrT_IPX_Interface_SAP *sap, int32_t flag) noexcept {
    if (sap) sap->split_horizon = flag;
}
int32_t Rtr_IPX_Interface_SAP_Output_Delay_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->output_delay : -1;
}
void Rtr_IPX_Interface_SAP_Output_Delay_Set(RtrT_IPX_Interface_SAP *sap, int32_t delay) noexcept {
    if (sap) sap->output_delay = delay;
}
int32_t Rtr_IPX_Interface_SAP_Update_Interval_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->timer->update_interval : RTRC_IPX_UPDATE_INTERVAL_NOT_SET;
}
void Rtr_IPX_Interface_SAP_Update_Interval_Set(RtrT_IPX_Interface_SAP *sap, int32_t interval) noexcept {
    if (sap) sap->timer->update_interval = interval;
}
int32_t Rtr_IPX_Interface_SAP_GNS_Response_Delay_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    // A NULL record gives 0 here, while a record fresh from the creator gives 1.
    return sap ? sap->timer->gns_response_delay : 0;
}
void Rtr_IPX_Interface_SAP_GNS_Response_Delay_Set(RtrT_IPX_Interface_SAP *sap, int32_t delay) noexcept {
    if (sap) sap->timer->gns_response_delay = delay;
}
int32_t Rtr_IPX_Interface_SAP_Multiplier_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->timer->multiplier : 0;
}
void Rtr_IPX_Interface_SAP_Multiplier_Set(RtrT_IPX_Interface_SAP *sap, int32_t multiplier) noexcept {
    if (sap) sap->timer->multiplier = multiplier;
}
char *Rtr_IPX_Interface_SAP_Helper_Address_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->helper_address : nullptr;
}
void Rtr_IPX_Interface_SAP_Helper_Address_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept {
    if (sap) rtr_text_set_present(&sap->helper_address, text);
}
char *Rtr_IPX_Interface_SAP_Output_GGS_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    // This filter is one text with a single direction, so it bypasses the two-label helpers used
    // for the input and output filters below.
    return sap ? sap->output_ggs_filter : nullptr;
}
void Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept {
    if (sap) rtr_text_set_present(&sap->output_ggs_filter, text);
}
char *Rtr_IPX_Interface_SAP_Output_GNS_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? sap->output_gns_filter : nullptr;
}
void Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *text) noexcept {
    if (sap) rtr_text_set_present(&sap->output_gns_filter, text);
}
char *Rtr_IPX_Interface_SAP_Input_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    // Input maps to the receive label and output to the send label of the same `sap_filter`.
    // Swapping the boolean would silently exchange the two directions.
    return sap ? rtr_ipx_label(sap->sap_filter, false) : nullptr;
}
void Rtr_IPX_Interface_SAP_Input_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *label) noexcept {
    if (sap) rtr_ipx_label_set(&sap->sap_filter, false, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_Interface_SAP_Output_Filter_Get(const RtrT_IPX_Interface_SAP *sap) noexcept {
    return sap ? rtr_ipx_label(sap->sap_filter, true) : nullptr;
}
void Rtr_IPX_Interface_SAP_Output_Filter_Set(RtrT_IPX_Interface_SAP *sap, const char *label) noexcept {
    if (sap) rtr_ipx_label_set(&sap->sap_filter, true, label, rtr_ipx_sap_filter_create);
}

// ---- EIGRP --------------------------------------------------------------------------------------

RtrT_IPX_EIGRP *Rtr_IPX_EIGRP_Create(void) noexcept {
    auto *eigrp = rtr_plain_alloc<RtrT_IPX_EIGRP>();
    if (!eigrp) return nullptr;
    eigrp->process_lptr = prg_list_create();
    return rtr_create_done(eigrp, Rtr_IPX_EIGRP_Destroy, eigrp->process_lptr);
}
void Rtr_IPX_EIGRP_Destroy(RtrT_IPX_EIGRP *eigrp) noexcept {
    if (!eigrp) return;
    // Processes are destroyed along with the instance, so pointers obtained from
    // Rtr_IPX_EIGRP_Process_Access become invalid here.
    rtr_list_destroy_with<RtrT_IPX_EIGRP_Process>(eigrp->process_lptr, Rtr_IPX_EIGRP_Destroy_AS);
    prg_mem_free(eigrp);
}
int32_t Rtr_IPX_EIGRP_Status_Get(const RtrT_IPX_EIGRP *eigrp) noexcept { return eigrp ? eigrp->status : 0; }
void Rtr_IPX_EIGRP_Status_Set(RtrT_IPX_EIGRP *eigrp, int32_t status) noexcept {
    if (eigrp) eigrp->status = status;
}
int32_t Rtr_IPX_EIGRP_Num_Processes_Get(const RtrT_IPX_EIGRP *eigrp) noexcept {
    return eigrp ? prg_list_size(eigrp->process_lptr) : 0;
}
RtrT_IPX_EIGRP_Process *Rtr_IPX_EIGRP_Process_Access(const RtrT_IPX_EIGRP *eigrp, int32_t position) noexcept {
    return eigrp ? rtr_list_at<RtrT_IPX_EIGRP_Process>(eigrp->process_lptr, position) : nullptr;
}
// Hands the process over to the instance, which destroys it later. A process from
// Rtr_IPX_EIGRP_Create_AS that is never appended has to be released by the caller with
// Rtr_IPX_EIGRP_Destroy_AS.
void Rtr_IPX_EIGRP_Process_Append(RtrT_IPX_EIGRP *eigrp, RtrT_IPX_EIGRP_Process *process) noexcept {
    if (eigrp) rtr_list_append(&eigrp->process_lptr, process);
}
// Makes a standalone process that belongs to no instance until it is appended. Only the network
// list is made now; the two filters come into being with their first label.
RtrT_IPX_EIGRP_Process *Rtr_IPX_EIGRP_Create_AS(int32_t as_number) noexcept {
    auto *p = rtr_plain_alloc<RtrT_IPX_EIGRP_Process>();
    if (!p) return nullptr;
    p->as_number = as_number;
    p->reserved = 1;
    p->network_lptr = prg_list_create();
    return rtr_create_done(p, Rtr_IPX_EIGRP_Destroy_AS, p->network_lptr);
}
// Used for single processes and, through the list, by Rtr_IPX_EIGRP_Destroy. The filters and
// `redist` may still be NULL when nothing was configured for them.
void Rtr_IPX_EIGRP_Destroy_AS(RtrT_IPX_EIGRP_Process *process) noexcept {
    if (!process) return;
    rtr_text_list_destroy(&process->network_lptr);
    rtr_ipx_acl_filter_destroy(process->route_filter);
    rtr_ipx_sap_filter_destroy(process->periodic_sap_filter);
    Rtr_IPX_Rte_Proto_Redist_Destroy(process->redist);
    prg_mem_free(process);
}
int32_t Rtr_IPX_EIGRP_Process_AS_Number_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    // A result of 0 may mean a NULL process, or a process created with 0, since the creator stores
    // the number unchecked.
    return process ? process->as_number : 0;
}
int32_t Rtr_IPX_EIGRP_Process_Num_Networks_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    return process ? prg_list_size(process->network_lptr) : 0;
}
char *Rtr_IPX_EIGRP_Process_Network_Access(const RtrT_IPX_EIGRP_Process *process, int32_t position) noexcept {
    return process ? rtr_list_at<char>(process->network_lptr, position) : nullptr;
}
void Rtr_IPX_EIGRP_Process_Network_Append(RtrT_IPX_EIGRP_Process *process, const char *network) noexcept {
    if (process && network) rtr_text_list_append(&process->network_lptr, network);
}
// Like its RIP counterpart, this only raises a flag. Networks already listed stay in the list and
// are still counted.
void Rtr_IPX_EIGRP_Process_Network_All(RtrT_IPX_EIGRP_Process *process) noexcept {
    if (process) process->all_networks = 1;
}
char *Rtr_IPX_EIGRP_Process_Send_Route_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    return process ? rtr_ipx_label(process->route_filter, true) : nullptr;
}
void Rtr_IPX_EIGRP_Process_Send_Route_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept {
    // A new process has no route filter, so the first label in either direction makes one, and the
    // other direction then shares it.
    if (process) rtr_ipx_label_set(&process->route_filter, true, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    return process ? rtr_ipx_label(process->route_filter, false) : nullptr;
}
void Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept {
    if (process) rtr_ipx_label_set(&process->route_filter, false, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    return process ? rtr_ipx_label(process->periodic_sap_filter, true) : nullptr;
}
void Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept {
    if (process) rtr_ipx_label_set(&process->periodic_sap_filter, true, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Get(const RtrT_IPX_EIGRP_Process *process) noexcept {
    return process ? rtr_ipx_label(process->periodic_sap_filter, false) : nullptr;
}
void Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Set(RtrT_IPX_EIGRP_Process *process, const char *label) noexcept {
    if (process) rtr_ipx_label_set(&process->periodic_sap_filter, false, label, rtr_ipx_sap_filter_create);
}

RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Create(void) noexcept {
    auto *eigrp = rtr_plain_alloc<RtrT_IPX_Interface_EIGRP>();
    if (!eigrp) return nullptr;
    // Only the list of AS numbers is made here. The six per-AS value lists stay NULL until their
    // first value arrives, so a NULL from one of their getters means that nothing was set.
    eigrp->as_lptr = prg_list_create();
    return rtr_create_done(eigrp, Rtr_IPX_Interface_EIGRP_Destroy, eigrp->as_lptr);
}
void Rtr_IPX_Interface_EIGRP_Destroy(RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    if (!eigrp) return;
    // The AS numbers are single plain blocks without parts of their own, so the text list
    // destroyer is used for them too.
    rtr_text_list_destroy(&eigrp->as_lptr);
    // All six lists hold the same kind of pair, each owning one block, so one destroyer fits them
    // whether the block has one integer or two. A new per-AS list must be added here to be
    // released.
    for (PrgT_List *list : {eigrp->hello_interval_lptr, eigrp->hold_time_lptr, eigrp->holddown_lptr,
                            eigrp->bandwidth_percent_lptr, eigrp->split_horizon_lptr, eigrp->sap_incremental_lptr})
        rtr_ipx_interface_eigrp_as_value_destroy(list);
    rtr_ipx_acl_filter_destroy(eigrp->router_filter);
    rtr_ipx_sap_filter_destroy(eigrp->sap_filter);
    prg_mem_free(eigrp);
}
int32_t Rtr_IPX_Interface_EIGRP_Status_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    // The status is worked out rather than stored: it is 1 as soon as one AS number is listed, and
    // 0 for an empty list or a NULL record. Adding AS 100 to a fresh record therefore turns it
    // from 0 to 1.
    return eigrp && prg_list_size(eigrp->as_lptr) > 0 ? 1 : 0;
}
void Rtr_IPX_Interface_EIGRP_AS_Number_Append(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number) noexcept {
    if (!eigrp) return;
    // The list keeps pointers, so the number needs a heap block of its own; the address of the
    // parameter would be dead after the return. Repeated numbers are accepted here, and the unique
    // variant below is the one that filters them.
    auto *block = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    if (!block) return;
    *block = as_number;
    rtr_list_append(&eigrp->as_lptr, block);
}
void Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number) noexcept {
    if (!eigrp) return;
    // Walks from the last position down to 0. For a list of 10 and 20, adding 10 checks position
    // 1, then finds the match at 0 and returns without a change; adding 30 passes both and is
    // appended. An empty list starts at -1, skips the loop and takes the number.
    for (int32_t pos = prg_list_size(eigrp->as_lptr) - 1; pos >= 0; --pos)
        if (const int32_t *as = rtr_list_at<int32_t>(eigrp->as_lptr, pos); as && *as == as_number) return;
    Rtr_IPX_Interface_EIGRP_AS_Number_Append(eigrp, as_number);
}
int32_t Rtr_IPX_Interface_EIGRP_Num_ASes_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? prg_list_size(eigrp->as_lptr) : 0;
}
int32_t *Rtr_IPX_Interface_EIGRP_AS_Access(const RtrT_IPX_Interface_EIGRP *eigrp, int32_t position) noexcept {
    // The pointer leads to the stored integer itself, so writing through it changes the list, and
    // could bring in a duplicate that Append_Unique would have refused.
    return eigrp ? rtr_list_at<int32_t>(eigrp->as_lptr, position) : nullptr;
}
PrgT_List *Rtr_IPX_Interface_EIGRP_Hello_Interval_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->hello_interval_lptr : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept {
    // Despite the name this adds a pair and does not replace an earlier one for the same AS. The
    // hold time, holddown, bandwidth and split horizon setters work the same way.
    if (eigrp) rtr_ipx_as_value_append(&eigrp->hello_interval_lptr, as_number, value);
}
PrgT_List *Rtr_IPX_Interface_EIGRP_Holdtime_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->hold_time_lptr : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Holdtime_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept {
    if (eigrp) rtr_ipx_as_value_append(&eigrp->hold_time_lptr, as_number, value);
}
PrgT_List *Rtr_IPX_Interface_EIGRP_Holddown_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->holddown_lptr : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Holddown_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept {
    if (eigrp) rtr_ipx_as_value_append(&eigrp->holddown_lptr, as_number, value);
}
PrgT_List *Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->bandwidth_percent_lptr : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept {
    if (eigrp) rtr_ipx_as_value_append(&eigrp->bandwidth_percent_lptr, as_number, value);
}
void Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t value) noexcept {
    if (eigrp) rtr_ipx_as_value_append(&eigrp->split_horizon_lptr, as_number, value);
}
PrgT_List *Rtr_IPX_Interface_EIGRP_SAP_Incremental_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? eigrp->sap_incremental_lptr : nullptr;
}
void Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number, int32_t flag) noexcept {
    // Index 0 of the shared two-flag block; the RSUP-only setter writes index 1 of the same block.
    // Either may be called first, as the helper makes the pair when it is missing.
    rtr_ipx_sap_incremental_set(eigrp, as_number, 0, flag);
}
void Rtr_IPX_Interface_EIGRP_SAP_Incremental_RSUP_Only_Set(RtrT_IPX_Interface_EIGRP *eigrp, int32_t as_number,
                                                           int32_t flag) noexcept {
    rtr_ipx_sap_incremental_set(eigrp, as_number, 1, flag);
}
// The pair must start with a NULL `value`, because Rtr_IPX_Interface_EIGRP_As_Value_Set frees
// whatever the field holds before storing a new block.
Pair *Rtr_IPX_Interface_EIGRP_As_Value_Create(void) noexcept { return rtr_plain_alloc<Pair>(); }
void Rtr_IPX_Interface_EIGRP_As_Number_Set(Pair *pair, int32_t as_number) noexcept {
    if (pair) pair->as_number = as_number;
}
void Rtr_IPX_Interface_EIGRP_As_Value_Set(Pair *pair, int32_t *block) noexcept {
    // The comparison with the current block matters: storing the same pointer again would
    // otherwise free it and then keep a dangling pointer. With a NULL pair the block is not taken
    // over and still belongs to the caller.
    if (!pair || pair->value == block) return;
    // The pair owns its block, so the old one is released here. New blocks must come from
    // prg_mem_alloc to match this call, and passing NULL simply clears the value.
    prg_mem_free(pair->value);
    pair->value = block;
}
// The block carries no length. It has two integers for pairs of the SAP incremental list and one
// for pairs made by rtr_ipx_as_value_append.
int32_t *Rtr_IPX_Interface_EIGRP_As_Value_Get(const Pair *pair) noexcept { return pair ? pair->value : nullptr; }
Pair *Rtr_IPX_Interface_EIGRP_As_Value_Find(const PrgT_List *list, int32_t as_number) noexcept {
    // A linear search that stops at the first pair with this AS number, so if a list has several
    // pairs for one AS the later ones are not reached. The pair found still belongs to the list.
    for (Pair *pair : rtr_list_of<Pair>(list))
        if (pair && pair->as_number == as_number) return pair;
    return nullptr;
}
char *Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? rtr_ipx_label(eigrp->sap_filter, true) : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept {
    // The interface record starts without this filter, so the first send or receive label makes
    // it. It is separate from the router filter below, which is of the ACL kind.
    if (eigrp) rtr_ipx_label_set(&eigrp->sap_filter, true, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? rtr_ipx_label(eigrp->sap_filter, false) : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept {
    if (eigrp) rtr_ipx_label_set(&eigrp->sap_filter, false, label, rtr_ipx_sap_filter_create);
}
char *Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? rtr_ipx_label(eigrp->router_filter, true) : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept {
    if (eigrp) rtr_ipx_label_set(&eigrp->router_filter, true, label, rtr_ipx_acl_filter_create);
}
char *Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Get(const RtrT_IPX_Interface_EIGRP *eigrp) noexcept {
    return eigrp ? rtr_ipx_label(eigrp->router_filter, false) : nullptr;
}
void Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set(RtrT_IPX_Interface_EIGRP *eigrp, const char *label) noexcept {
    if (eigrp) rtr_ipx_label_set(&eigrp->router_filter, false, label, rtr_ipx_acl_filter_create);
}

} // extern "C"
