/* Routing-protocol settings of an interface: pools and string categories, Create/Destroy of
 * each record, the EIGRP AS entries, the text setters, and the vendor defaults that depend on
 * the interface's medium, scope, kind and bandwidth. */
#include "core/rtr_intf_protocols.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_codes.h"
#include "core/rtr_intf_ospf_defaults.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "routing/rtr_intf_protocol_entries.h"
#include "vos.h"

// These record types are the ones the Create functions below request from rtr_pool_alloc. Their
// Destroy functions return the blocks through prg_mem_free, after the texts and lists that the
// record owns.
RTR_POOL(RtrT_Interface_EIGRP, 8);
RTR_POOL(RtrT_Interface_EIGRP_AS, 8);
RTR_POOL(RtrT_Interface_IGRP, 16);
RTR_POOL(RtrT_Interface_ISIS, 1);
RTR_POOL(RtrT_Interface_OSPF, 16);
RTR_POOL(RtrT_Interface_RIP, 16);

namespace {

/* The media of broadcast networks: IS-IS and OSPF take such an interface as broadcast by default. */
bool rtr_media_is_broadcast(int media_type) noexcept {
    // A medium that is not named counts as broadcast too, so an interface without a known medium
    // gets type 1 from both the IS-IS and the OSPF default. Media missing from this list, such as
    // serial or ATM, give false.
    switch (media_type) {
    case RTRC_MEDIA_FDDI:
    case RTRC_MEDIA_ETHERNET:
    case RTRC_MEDIA_TOKEN_RING:
    case RTRC_MEDIA_VLAN:
    case RTRC_MEDIA_NOT_NAMED:
    case RTRC_MEDIA_ETHERCHANNEL:
        return true;
    default:
        return false;
    }
}

/* Releases a list whose elements are texts or plain blocks, with them. */

template <typename T>
void rtr_intf_proto_text_set(char **field, const char *text) noexcept {
    // T only picks the record type whose rtr_pool_string makes the copy; the field itself can be
    // any text that the record owns. The key chain and the IS-IS level passwords are set through
    // here.
    rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

/* An interface counts as a slow link for the EIGRP timers: its bandwidth is set, at most a T1,
 * and it is frame relay, ATM or serial. */
bool rtr_intf_eigrp_slow_link(const RtrT_Interface *intf) noexcept {
    // A bandwidth of -1.0 means unset and never counts as slow. The limit is inclusive: a serial
    // link at 1544000 is slow and one at 1544001 is not, while Ethernet at 64000 is not slow
    // because of its medium.
    const double bw = intf->bandwidth;
    if (bw == -1.0 || bw > 1544000.0) return false;
    const int media = intf->media_type;
    return media == RTRC_MEDIA_FRAME_RELAY || media == RTRC_MEDIA_ATM || media == RTRC_MEDIA_SERIAL;
}

} // namespace

/* ---- Create / Destroy ---- */

RtrT_Interface_EIGRP *Rtr_Interface_EIGRP_Create(void) noexcept {
    FIN("Rtr_Interface_EIGRP_Create ()");
    RtrT_Interface_EIGRP *eigrp = rtr_pool_alloc<RtrT_Interface_EIGRP>();
    if (!eigrp) return nullptr;
    eigrp->as_lptr = prg_list_create();
    eigrp->offset_list_lptr = prg_list_create();
    // Both lists and the destroyer go to rtr_create_done together. A list added to this record
    // later belongs in this call and in Destroy too.
    return rtr_create_done(eigrp, Rtr_Interface_EIGRP_Destroy, eigrp->as_lptr, eigrp->offset_list_lptr);
}

// Releases the entries through their own destroyers, then the filter texts, and the record last
// since the other pointers are read from it. The interface's eigrp_ptr is not reset here, so a
// caller that keeps the interface must clear that slot itself.
void Rtr_Interface_EIGRP_Destroy(RtrT_Interface_EIGRP *eigrp_ptr) noexcept {
    FIN("Rtr_Interface_EIGRP_Destroy (eigrp_ptr)");
    if (!eigrp_ptr) return;
    rtr_list_destroy_with<RtrT_Interface_EIGRP_AS>(eigrp_ptr->as_lptr, Rtr_Interface_EIGRP_AS_Destroy);
    rtr_list_destroy_with<RtrT_EIGRP_Offset_List>(eigrp_ptr->offset_list_lptr, Rtr_EIGRP_Offset_List_Destroy);
    prg_mem_free(eigrp_ptr->send_filter_str);
    prg_mem_free(eigrp_ptr->receive_filter_str);
    prg_mem_free(eigrp_ptr);
}

// Gives an entry usable timers of 5 and 15 at once. Rtr_Interface_EIGRP_Cisco_Intf_AS_Create
// builds on this and replaces them with -1, so that they can be worked out from the link later.
RtrT_Interface_EIGRP_AS *Rtr_Interface_EIGRP_AS_Create(void) noexcept {
    FIN("Rtr_Interface_EIGRP_AS_Create ()");
    RtrT_Interface_EIGRP_AS *as = rtr_pool_alloc<RtrT_Interface_EIGRP_AS>();
    if (!as) return nullptr;
    as->summary_lptr = prg_list_create();
    as->bandwidth_percent = 0.0;
    as->hello_interval = 5.0;
    as->hold_time = 15.0;
    return rtr_create_done(as, Rtr_Interface_EIGRP_AS_Destroy, as->summary_lptr);
}

void Rtr_Interface_EIGRP_AS_Destroy(RtrT_Interface_EIGRP_AS *EIGRP_intf_AS_ptr) noexcept {
    FIN("Rtr_Interface_EIGRP_AS_Destroy (EIGRP_intf_AS_ptr)");
    if (!EIGRP_intf_AS_ptr) return;
    // Rtr_Interface_EIGRP_Network_Destroy frees only the two mask texts, so the block has to be
    // freed separately, and after it.
    rtr_list_destroy_with<RtrT_EIGRP_Summary_Info>(EIGRP_intf_AS_ptr->summary_lptr, [](RtrT_EIGRP_Summary_Info *summary) {
        Rtr_Interface_EIGRP_Network_Destroy(summary);
        prg_mem_free(summary);
    });
    prg_mem_free(EIGRP_intf_AS_ptr->key_chain_str);
    prg_mem_free(EIGRP_intf_AS_ptr);
}

// No field is set here, yet Destroy frees both filter texts, so the record relies on
// rtr_pool_alloc handing out cleared memory.
RtrT_Interface_IGRP *Rtr_Interface_IGRP_Create(void) noexcept {
    FIN("Rtr_Interface_IGRP_Create ()");
    return rtr_pool_alloc<RtrT_Interface_IGRP>();
}

void Rtr_Interface_IGRP_Destroy(RtrT_Interface_IGRP *igrp_ptr) noexcept {
    FIN("Rtr_Interface_IGRP_Destroy (igrp_ptr)");
    if (!igrp_ptr) return;
    prg_mem_free(igrp_ptr->send_filter_str);
    prg_mem_free(igrp_ptr->receive_filter_str);
    prg_mem_free(igrp_ptr);
}

RtrT_Interface_ISIS *Rtr_Interface_ISIS_Create(void) noexcept {
    FIN("Rtr_Interface_ISIS_Create ()");
    RtrT_Interface_ISIS *isis = rtr_pool_alloc<RtrT_Interface_ISIS>();
    if (!isis) return nullptr;
    isis->hello_padding[0] = isis->hello_padding[1] = 1;
    isis->fastflood_threshold[0] = isis->fastflood_threshold[1] = 10;
    isis->tag = -1;
    /* Per level, what no statement configured is unset (-1) and not written; the TE metric
     * follows the IGP metric. */
    for (int32_t level = 0; level < 2; ++level) {
        // Runs before the assignments below, so the -1 values stand whatever the initialiser does.
        // It must only see a new block, because it drops the password pointer without freeing it.
        rtr_ISIS_level_init(&isis->level[level], level);
        isis->level[level].priority = -1;
        isis->level[level].metric = -1;
        isis->level[level].te_metric = -1;
        isis->level[level].csnp_interval = -1.0;
        isis->level[level].hello_interval = -1.0;
    }
    // The record has no lists to create, so nothing can fail after the allocation and
    // rtr_create_done is not needed.
    return isis;
}

void Rtr_Interface_ISIS_Destroy(RtrT_Interface_ISIS *isis_ptr) noexcept {
    FIN("Rtr_Interface_ISIS_Destroy (isis_ptr)");
    if (!isis_ptr) return;
    prg_mem_free(isis_ptr->send_filter_str);
    prg_mem_free(isis_ptr->receive_filter_str);
    prg_mem_free(isis_ptr->process_id_str);
    // Each level owns its own password text, so both are freed.
    prg_mem_free(isis_ptr->level[0].password_str);
    prg_mem_free(isis_ptr->level[1].password_str);
    prg_mem_free(isis_ptr);
}

// Takes the starting values from the vendor's default table, except the TE metric, which starts at
// -1 for every vendor. The network type set here can be replaced later by
// Rtr_Interface_OSPF_Default_Network_Type_Set, which looks at the interface itself.
RtrT_Interface_OSPF *Rtr_Interface_OSPF_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_OSPF_Create (vendor_os)");
    RtrT_Interface_OSPF *ospf = rtr_pool_alloc<RtrT_Interface_OSPF>();
    if (!ospf) return nullptr;
    ospf->active = rtr_default(vendor_os, RTR_INTF_OSPF_BOOL_ACTIVE);
    ospf->cost = rtr_default(vendor_os, RTR_INTF_OSPF_INT_COST);
    ospf->te_metric = -1;
    ospf->priority = rtr_default(vendor_os, RTR_INTF_OSPF_INT_PRIORITY);
    ospf->retransmit_interval = rtr_default(vendor_os, RTR_INTF_OSPF_DBL_RETRANSMIT_INTERVAL);
    ospf->transmit_delay = rtr_default(vendor_os, RTR_INTF_OSPF_DBL_TRANSMIT_DELAY);
    ospf->hello_interval = rtr_default(vendor_os, RTR_INTF_OSPF_DBL_HELLO_INTERVAL);
    ospf->dead_interval = rtr_default(vendor_os, RTR_INTF_OSPF_DBL_DEAD_INTERVAL);
    ospf->network_type = rtr_default(vendor_os, RTR_INTF_OSPF_INT_NETWORK_TYPE);
    ospf->demand_circuit = rtr_default(vendor_os, RTR_INTF_OSPF_BOOL_DEMAND_CIRCUIT);
    ospf->passive = rtr_default(vendor_os, RTR_INTF_OSPF_BOOL_PASSIVE);
    return ospf;
}

void Rtr_Interface_OSPF_Destroy(RtrT_Interface_OSPF *ospf_ptr) noexcept {
    FIN("Rtr_Interface_OSPF_Destroy (ospf_ptr)");
    if (!ospf_ptr) return;
    prg_mem_free(ospf_ptr->send_filter_str);
    prg_mem_free(ospf_ptr->receive_filter_str);
    prg_mem_free(ospf_ptr->neighbor_acl_str);
    prg_mem_free(ospf_ptr->area_str);
    // Create makes no multi-area list, so this also runs for records that never received one.
    rtr_text_list_destroy(&ospf_ptr->multi_area_lptr);
    prg_mem_free(ospf_ptr);
}

RtrT_Interface_RIP *Rtr_Interface_RIP_Create(void) noexcept {
    FIN("Rtr_Interface_RIP_Create ()");
    RtrT_Interface_RIP *rip = rtr_pool_alloc<RtrT_Interface_RIP>();
    if (!rip) return nullptr;
    rip->split_horizon = 2;
    rip->cost = 1;
    rip->offset_list_lptr = prg_list_create();
    rip->neighbor_lptr = prg_list_create();
    return rtr_create_done(rip, Rtr_Interface_RIP_Destroy, rip->offset_list_lptr, rip->neighbor_lptr);
}

void Rtr_Interface_RIP_Destroy(RtrT_Interface_RIP *rip_ptr) noexcept {
    FIN("Rtr_Interface_RIP_Destroy (rip_ptr)");
    if (!rip_ptr) return;
    prg_mem_free(rip_ptr->send_filter_str);
    prg_mem_free(rip_ptr->receive_filter_str);
    // The entries go first, through their own destroyer, while the list still exists. The list is
    // then destroyed with 0 because no entries are left for it to release.
    rtr_list_clear<RtrT_RIP_Offset_List>(rip_ptr->offset_list_lptr, Rtr_RIP_Offset_List_Destroy);
    prg_list_destroy(rip_ptr->offset_list_lptr, 0);
    rtr_text_list_destroy(&rip_ptr->neighbor_lptr);
    prg_mem_free(rip_ptr);
}

/* ---- EIGRP ---- */

RtrT_Interface_EIGRP_AS *Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(int as, RtrT_Interface *intf_ptr) noexcept {
    // Makes the interface's EIGRP settings if they do not exist yet, then adds a new entry for the
    // AS. It does not look for an entry with the same number: two calls with 100 leave two
    // entries, so callers should search the list first. If the entry cannot be made, the settings
    // created on the way stay with the interface.
    FIN("Rtr_Interface_EIGRP_Cisco_Intf_AS_Create (as, intf_ptr)");
    RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Get(intf_ptr);
    if (!eigrp) return nullptr;
    RtrT_Interface_EIGRP_AS *entry = Rtr_Interface_EIGRP_AS_Create();
    if (!entry) return nullptr;
    entry->as_number = as;
    entry->bandwidth_percent = 50.0;
    // Here -1 marks a timer as not configured. Left at the 5 and 15 from Create, the timers would
    // look configured, and Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults would never give a slow
    // link its 60 and 180.
    entry->hello_interval = -1.0;
    entry->hold_time = -1.0;
    entry->split_horizon = 1;
    entry->vendor_flag = 1;
    // From here on the list owns the entry and Rtr_Interface_EIGRP_Destroy releases it; the
    // returned pointer is only for filling it in.
    prg_list_insert(eigrp->as_lptr, entry, PRGC_LISTPOS_TAIL);
    return entry;
}

void Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(RtrT_Interface_EIGRP_AS *EIGRP_intf_AS_ptr,
                                                           const char *authentication_key_chain_str) noexcept {
    FIN("Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set (EIGRP_intf_AS_ptr, authentication_key_chain_str)");
    // A null text leaves the current key chain in place, so this call cannot be used to remove one
    // by passing null.
    if (!EIGRP_intf_AS_ptr || !authentication_key_chain_str) return;
    rtr_intf_proto_text_set<RtrT_Interface_EIGRP_AS>(&EIGRP_intf_AS_ptr->key_chain_str, authentication_key_chain_str);
}

// Frees the texts but neither the block nor the pointers to them, so the caller has to free or
// refill the block next. A second call on the same block would free the texts twice.
void Rtr_Interface_EIGRP_Network_Destroy(RtrT_EIGRP_Summary_Info *eigrp_network_ptr) noexcept {
    FIN("Rtr_Interface_EIGRP_Network_Destroy (eigrp_network_ptr)");
    if (!eigrp_network_ptr) return;
    prg_mem_free(eigrp_network_ptr->mask_text);
    prg_mem_free(eigrp_network_ptr->display_mask_text);
}

// Fills in the timers still at -1 and keeps configured ones. Call it once bandwidth, medium, scope
// and kind are final: a filled timer no longer reads as unset, so a later call will not adjust it.
// For example, a multipoint frame relay interface at 512000 with hello -1 and hold 40 ends with
// hello 60 and hold 40.
void Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults (intf_ptr)");
    RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(intf_ptr);
    if (!eigrp) return;
    double hello = 5.0, hold = 15.0;
    // Scope and kind matter only on a slow link. Any other interface gets 5 and 15, even when its
    // scope is unknown.
    if (rtr_intf_eigrp_slow_link(intf_ptr)) {
        const int kind = intf_ptr->kind;
        switch (intf_ptr->scope) {
        case RTRC_SCOPE_NOT_STATED:
            // Without a stated scope, the kind decides: a physical interface or a logical
            // subinterface gets the slow timers, and other kinds keep 5 and 15.
            if (kind == RTRC_INTF_PHYSICAL || kind == RTRC_INTF_LOGICAL_SUBINTERFACE) hello = 60.0, hold = 180.0;
            break;
        case RTRC_SCOPE_POINT_TO_POINT:
            // A point-to-point link keeps 5 and 15 even when it is slow.
            break;
        case RTRC_SCOPE_MULTIPOINT:
            hello = 60.0, hold = 180.0;
            break;
        default:
            return; /* an unknown scope on a slow link: leave the entries alone */
        }
    }
    for (RtrT_Interface_EIGRP_AS *entry : rtr_list_of<RtrT_Interface_EIGRP_AS>(eigrp->as_lptr)) {
        if (!entry) continue;
        // Each timer is tested on its own, so one may be configured and the other defaulted. The
        // exact comparison works because -1.0 is stored as a mark and never computed.
        if (entry->hello_interval == -1.0) entry->hello_interval = hello;
        if (entry->hold_time == -1.0) entry->hold_time = hold;
    }
}

/* ---- IS-IS ---- */

void Rtr_Interface_ISIS_Level_Password_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int level, const char *password_str) noexcept {
    FIN("Rtr_Interface_ISIS_Level_Password_Set (ISIS_intf_ptr, level, password_str)");
    // The level is an index, 0 or 1. The value 2, which Reset takes as both levels, is rejected
    // here.
    if (!ISIS_intf_ptr || !password_str || level < 0 || level > 1) return;
    rtr_intf_proto_text_set<RtrT_Interface_ISIS>(&ISIS_intf_ptr->level[level].password_str, password_str);
}

void Rtr_Interface_ISIS_Level_Password_Reset(RtrT_Interface_ISIS *ISIS_intf_ptr, int level) noexcept {
    FIN("Rtr_Interface_ISIS_Level_Password_Reset (ISIS_intf_ptr, level)");
    if (!ISIS_intf_ptr || level < 0 || level > 2) return;
    // Level 2 clears both passwords, while 0 or 1 clears just that index.
    for (int32_t l = 0; l < 2; ++l)
        if (level == 2 || level == l) rtr_text_free(&ISIS_intf_ptr->level[l].password_str);
}

void Rtr_Interface_ISIS_Process_ID_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, const char *process_id_str) noexcept {
    FIN("Rtr_Interface_ISIS_Process_ID_Set (ISIS_intf_ptr, process_id_str)");
    if (!ISIS_intf_ptr || !process_id_str) return;
    if (ISIS_intf_ptr->process_id_str && std::strcmp(ISIS_intf_ptr->process_id_str, process_id_str) == 0) return;
    // An empty id is stored as null, so an id of "A" set to "" becomes unset. The copy is made
    // before the old text is freed, because the argument may point into that text.
    char *copy = *process_id_str ? rtr_pool_string<RtrT_Interface_ISIS>(process_id_str) : nullptr;
    rtr_text_free(&ISIS_intf_ptr->process_id_str);
    ISIS_intf_ptr->process_id_str = copy;
}

void Rtr_Interface_ISIS_Process_ID_Reset(RtrT_Interface_ISIS *ISIS_intf_ptr, const char *process_id_str) noexcept {
    FIN("Rtr_Interface_ISIS_Process_ID_Reset (ISIS_intf_ptr, process_id_str)");
    if (!ISIS_intf_ptr || !ISIS_intf_ptr->process_id_str) return;
    // Only a matching id is cleared, so removing one process leaves interfaces that belong to
    // another untouched. An interface without an id has already returned above.
    if (rtr_string_match_possible_empty(ISIS_intf_ptr->process_id_str, process_id_str))
        rtr_text_free(&ISIS_intf_ptr->process_id_str);
}

int Rtr_Interface_ISIS_Interface_Type_Get(const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept {
    // A missing record gives 0, the same value as a non-broadcast interface, so callers that need
    // the difference must check the pointer.
    return ISIS_intf_ptr ? ISIS_intf_ptr->interface_type : 0;
}

void Rtr_Interface_ISIS_Interface_Type_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int interface_type) noexcept {
    if (ISIS_intf_ptr) ISIS_intf_ptr->interface_type = interface_type;
}

void Rtr_Interface_ISIS_Default_Interface_Type_Set(RtrT_Interface_ISIS *ISIS_intf_ptr, int media_type) noexcept {
    FIN("Rtr_Interface_ISIS_Default_Interface_Type_Set (ISIS_intf_ptr, media_type)");
    // Overwrites the type already stored: 1 for broadcast media, 0 for the rest. A configured type
    // therefore has to be applied after this call.
    Rtr_Interface_ISIS_Interface_Type_Set(ISIS_intf_ptr, rtr_media_is_broadcast(media_type) ? 1 : 0);
}

/* ---- OSPF ---- */

int Rtr_Interface_OSPF_Network_Type_Get(const RtrT_Interface_OSPF *OSPF_intf_ptr) noexcept {
    // A missing record gives -1, which is also what the default setter stores when neither scope
    // nor medium decides the type.
    return OSPF_intf_ptr ? OSPF_intf_ptr->network_type : -1;
}

void Rtr_Interface_OSPF_Network_Type_Set(RtrT_Interface_OSPF *OSPF_intf_ptr, int network_type) noexcept {
    if (OSPF_intf_ptr) OSPF_intf_ptr->network_type = network_type;
}

// Derives the type from the interface and overwrites what is stored, including a configured value,
// so it belongs before the configured type is applied. Scope and medium must already be set.
void Rtr_Interface_OSPF_Default_Network_Type_Set(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_OSPF_Default_Network_Type_Set (intf_ptr)");
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf_ptr);
    if (!ospf) return;
    int type = -1;
    // A stated scope wins over the medium: Ethernet marked point-to-point gets 0, and ATM marked
    // multipoint gets 3. Only other scopes fall through to the medium, where serial gives 0 and
    // Ethernet gives 1.
    if (intf_ptr->scope == RTRC_SCOPE_POINT_TO_POINT) {
        type = 0;
    } else if (intf_ptr->scope == RTRC_SCOPE_MULTIPOINT) {
        type = 3;
    } else {
        switch (intf_ptr->media_type) {
        case RTRC_MEDIA_FRAME_RELAY:
        case RTRC_MEDIA_ATM:
            type = 3;
            break;
        case RTRC_MEDIA_SERIAL:
        case RTRC_MEDIA_LOOPBACK:
        case RTRC_MEDIA_MULTILINK:
            type = 0;
            break;
        default:
            // Broadcast media, including a medium that is not named, give 1; anything else stays
            // at -1, undecided.
            type = rtr_media_is_broadcast(intf_ptr->media_type) ? 1 : -1;
            break;
        }
    }
    Rtr_Interface_OSPF_Network_Type_Set(ospf, type);
}

/* ---- the settings slots of an interface, made on first use ---- */

RtrT_Interface_OSPF *Rtr_Interface_Settings_OSPF_Get(RtrT_Interface *intf_ptr,
                                                     RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_Settings_OSPF_Get (intf_ptr, vendor_os)");
    if (!intf_ptr) return nullptr;
    // The vendor matters only when the record is first made. A later call with another vendor
    // returns the existing record with its values unchanged.
    return rtr_record_get_or_create(&intf_ptr->ospf_ptr, [&] { return Rtr_Interface_OSPF_Create(vendor_os); });
}

// Null means either no interface or a failed creation, so callers must check the result before
// use. The RIP, IGRP, EIGRP and IS-IS getters share this form.
RtrT_Interface_RIP *Rtr_Interface_Settings_RIP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_RIP_Get (intf_ptr)");
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->rip_ptr, Rtr_Interface_RIP_Create) : nullptr;
}

RtrT_Interface_IGRP *Rtr_Interface_Settings_IGRP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_IGRP_Get (intf_ptr)");
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->igrp_ptr, Rtr_Interface_IGRP_Create) : nullptr;
}

RtrT_Interface_EIGRP *Rtr_Interface_Settings_EIGRP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_EIGRP_Get (intf_ptr)");
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->eigrp_ptr, Rtr_Interface_EIGRP_Create) : nullptr;
}

RtrT_Interface_ISIS *Rtr_Interface_Settings_ISIS_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_ISIS_Get (intf_ptr)");
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->isis_ptr, Rtr_Interface_ISIS_Create) : nullptr;
}

// Detaches a process from every interface that refers to it, for use when the process goes away.
// Only the id text is cleared; the interface's other IS-IS settings stay.
void Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces(RtrT_Router_Desc *rtr_desc_ptr,
                                                                     const char *process_id_str) noexcept {
    FIN("Rtr_Description_ISIS_Instance_Remove_References_From_Interfaces (rtr_desc_ptr, process_id_str)");
    if (!rtr_desc_ptr) return;
    // Reads isis_ptr directly instead of calling Rtr_Interface_Settings_ISIS_Get, which would
    // create IS-IS settings on interfaces that have none.
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr))
        if (intf && intf->isis_ptr) Rtr_Interface_ISIS_Process_ID_Reset(intf->isis_ptr, process_id_str);
}
