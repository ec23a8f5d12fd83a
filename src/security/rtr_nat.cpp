// NAT records: creators, destroyers, lookups, removals and the translation match.
#include "security/rtr_nat.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

/* Both absent match; exactly one absent does not; both present compare with `match`. */
template <typename T, typename Match>
bool rtr_nat_both(const T *a, const T *b, Match match) noexcept {
    // With at least one pointer NULL, comparing the pointers themselves is true only when both are
    // NULL. This test has to come first, because the next line dereferences both.
    if (!a || !b) return a == b;
    return match(*a, *b);
}

// Serves source and destination alike, since the destination type is a typedef of the source type.
// Every part must agree, and a text set on one side only is a mismatch, so a record with an ACL
// name never matches one without it.
bool rtr_nat_orig_side_match(const RtrT_NAT_Orig_Pkt_Src &a, const RtrT_NAT_Orig_Pkt_Src &b) noexcept {
    return Rtr_Address_Match(a.address, b.address) && rtr_text_ci_or_absent(a.acl_name, b.acl_name) &&
           rtr_text_ci_or_absent(a.route_map_name, b.route_map_name) &&
           rtr_text_ci_or_absent(a.network_object_group, b.network_object_group);
}

// The counterpart for translated packets, again shared by source and destination. A pool name, an
// object group and the interface flag are all compared, so two sides with the same address still
// differ when only one of them names a pool.
bool rtr_nat_xlated_side_match(const RtrT_NAT_Xlated_Pkt_Src &a, const RtrT_NAT_Xlated_Pkt_Src &b) noexcept {
    return Rtr_Address_Match(a.address, b.address) && rtr_text_ci_or_absent(a.network_object_group, b.network_object_group) &&
           rtr_text_ci_or_absent(a.pool_name, b.pool_name) && a.interface == b.interface;
}

// Ports are compared as text, not as numbers: "80" and "www" do not match, while "WWW" and "www"
// do.
bool rtr_nat_port_match(const RtrT_NAT_Pkt_Port &a, const RtrT_NAT_Pkt_Port &b) noexcept {
    return rtr_text_ci_or_absent(a.port, b.port) && rtr_text_ci_or_absent(a.service_object_group, b.service_object_group);
}

} // namespace

extern "C" {

/* The part matches the translation match is made of. */
int Rtr_NAT_Orig_Pkt_Src_Match(const RtrT_NAT_Orig_Pkt_Src *a, const RtrT_NAT_Orig_Pkt_Src *b) noexcept {
    // The bool result converts to exactly 1 or 0, which C callers and the wrappers below rely on.
    return rtr_nat_both(a, b, rtr_nat_orig_side_match);
}
int Rtr_NAT_Orig_Pkt_Dest_Match(const RtrT_NAT_Orig_Pkt_Dest *a, const RtrT_NAT_Orig_Pkt_Dest *b) noexcept {
    return rtr_nat_both(a, b, rtr_nat_orig_side_match);
}
int Rtr_NAT_Pkt_Port_Match(const RtrT_NAT_Pkt_Port *a, const RtrT_NAT_Pkt_Port *b) noexcept {
    return rtr_nat_both(a, b, rtr_nat_port_match);
}
int Rtr_NAT_Xlated_Pkt_Src_Match(const RtrT_NAT_Xlated_Pkt_Src *a, const RtrT_NAT_Xlated_Pkt_Src *b) noexcept {
    return rtr_nat_both(a, b, rtr_nat_xlated_side_match);
}
int Rtr_NAT_Xlated_Pkt_Dest_Match(const RtrT_NAT_Xlated_Pkt_Dest *a, const RtrT_NAT_Xlated_Pkt_Dest *b) noexcept {
    return rtr_nat_both(a, b, rtr_nat_xlated_side_match);
}
int Rtr_NAT_Orig_Packet_Match(const RtrT_NAT_Orig_Pkt *a, const RtrT_NAT_Orig_Pkt *b) noexcept {
    // The lambda runs only when both packets are present, so x and y can be read freely; their
    // src, dest and port may still be NULL, and the part matches settle that. The protocol is
    // compared as a plain number: a template left at the creator's -2 does not match a packet
    // holding 6. A new member that should distinguish packets has to be added here as well.
    return rtr_nat_both(a, b, [](const RtrT_NAT_Orig_Pkt &x, const RtrT_NAT_Orig_Pkt &y) {
        return Rtr_NAT_Orig_Pkt_Src_Match(x.src, y.src) && Rtr_NAT_Orig_Pkt_Dest_Match(x.dest, y.dest) &&
               x.protocol == y.protocol && Rtr_NAT_Pkt_Port_Match(x.port, y.port);
    });
}
int Rtr_NAT_Xlated_Packet_Match(const RtrT_NAT_Xlated_Pkt *a, const RtrT_NAT_Xlated_Pkt *b) noexcept {
    // Same scheme as the original packet, with the interface name in place of the protocol.
    return rtr_nat_both(a, b, [](const RtrT_NAT_Xlated_Pkt &x, const RtrT_NAT_Xlated_Pkt &y) {
        return Rtr_NAT_Xlated_Pkt_Src_Match(x.src, y.src) && Rtr_NAT_Xlated_Pkt_Dest_Match(x.dest, y.dest) &&
               rtr_text_ci_or_absent(x.intf_name, y.intf_name) && Rtr_NAT_Pkt_Port_Match(x.port, y.port);
    });
}

/* ---- creators ------------------------------------------------------------------------------ */

RtrT_NAT_Instance *Rtr_NAT_Instance_Create(void) noexcept {
    FIN("Rtr_NAT_Instance_Create ()");
    // The lists, timeouts and max_entries start as NULL, so whoever fills the instance creates
    // each one before appending to it. The destroyer accepts an instance that was only partly
    // filled.
    return rtr_plain_alloc<RtrT_NAT_Instance>();
}

RtrT_NAT_Interface *Rtr_NAT_Interface_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Interface>(); }
RtrT_NAT_Pool *Rtr_NAT_Pool_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Pool>(); }
RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Pool_Entry>(); }

// The three fields set here are the ones whose default is not 0; mode stays 0, which is static,
// until the caller sets it. Rtr_NAT_Xlate_Match compares all of them, so a search template built
// with this creator starts from the same defaults as the stored records.
RtrT_NAT_Xlate *Rtr_NAT_Xlate_Create(void) noexcept {
    auto *xlate = rtr_plain_alloc<RtrT_NAT_Xlate>();
    if (!xlate) return nullptr;
    xlate->direction = 1;
    xlate->alias = 1;
    xlate->payload = 1;
    return xlate;
}

RtrT_NAT_Orig_Pkt *Rtr_NAT_Orig_Pkt_Create(void) noexcept {
    auto *pkt = rtr_plain_alloc<RtrT_NAT_Orig_Pkt>();
    // Marks the protocol as unset; the 0 left by the allocation could be read as a protocol
    // number.
    if (pkt) pkt->protocol = -2;
    return pkt;
}

RtrT_NAT_Orig_Pkt_Src *Rtr_NAT_Orig_Pkt_Src_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Orig_Pkt_Src>(); }
// Source and destination are the same struct, so this differs from the source creator in name
// only.
RtrT_NAT_Orig_Pkt_Dest *Rtr_NAT_Orig_Pkt_Dest_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Orig_Pkt_Dest>(); }
RtrT_NAT_Pkt_Port *Rtr_NAT_Pkt_Port_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Pkt_Port>(); }
RtrT_NAT_Xlated_Pkt *Rtr_NAT_Xlated_Pkt_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Xlated_Pkt>(); }
RtrT_NAT_Xlated_Pkt_Src *Rtr_NAT_Xlated_Pkt_Src_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Xlated_Pkt_Src>(); }
RtrT_NAT_Xlated_Pkt_Dest *Rtr_NAT_Xlated_Pkt_Dest_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Xlated_Pkt_Dest>(); }
RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Dual_Xlate>(); }

// Once a name is filled in, a new record is already in the state
// Rtr_NAT_Fixup_Protocol_By_Service_Access looks for: both ports -1, TCP, no ACL name. Changing
// these defaults would make that lookup miss records given only a name.
RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_Create(void) noexcept {
    auto *fixup = rtr_plain_alloc<RtrT_NAT_Fixup_Protocol>();
    if (!fixup) return nullptr;
    fixup->start_port_num = -1;
    fixup->end_port_num = -1;
    fixup->tcp = 1;
    return fixup;
}

RtrT_NAT_Timeouts *Rtr_NAT_Timeouts_Create(void) noexcept {
    auto *t = rtr_plain_alloc<RtrT_NAT_Timeouts>();
    if (!t) return nullptr;
    // All eight timeouts start as unset, because 0 would be an ordinary number of seconds. The
    // port timeout list stays NULL until someone creates it.
    t->xlate = t->udp = t->dns = t->tcp = t->fin_rst = t->icmp = t->pptp = t->syn = -1;
    return t;
}

RtrT_NAT_Port_Timeout *Rtr_NAT_Port_Timeout_Create(void) noexcept {
    auto *t = rtr_plain_alloc<RtrT_NAT_Port_Timeout>();
    if (!t) return nullptr;
    // The port has to be filled in before the record can be found by a real port number; tcp
    // starts on, so a UDP timeout must clear it.
    t->port_num = -1;
    t->tcp = 1;
    t->timeout = -1;
    return t;
}

RtrT_NAT_Max_Entries *Rtr_NAT_Max_Entries_Create(void) noexcept {
    auto *m = rtr_plain_alloc<RtrT_NAT_Max_Entries>();
    // Only the general limit needs a value here; the three limit lists stay NULL.
    if (m) m->general_limit = -1;
    return m;
}

RtrT_NAT_Limit *Rtr_NAT_Limit_Create(void) noexcept {
    auto *limit = rtr_plain_alloc<RtrT_NAT_Limit>();
    if (limit) limit->limit = -1;
    return limit;
}

RtrT_NAT_Policy *Rtr_NAT_Policy_Create(void) noexcept { return rtr_plain_alloc<RtrT_NAT_Policy>(); }

RtrT_NAT_Rule_Entry *Rtr_NAT_Rule_Entry_Create(void) noexcept {
    FIN("Rtr_NAT_Rule_Entry_Create ()");
    auto *entry = rtr_plain_alloc<RtrT_NAT_Rule_Entry>();
    // Only value_2 has a default other than 0.
    if (entry) entry->value_2 = -1;
    return entry;
}

/* ---- destroyers ---------------------------------------------------------------------------- */

void Rtr_NAT_Instance_Destroy(RtrT_NAT_Instance *nat_ptr) noexcept {
    FIN("Rtr_NAT_Instance_Destroy (nat_ptr)");
    if (!nat_ptr) return;
    rtr_list_destroy_with<RtrT_NAT_Pool>(nat_ptr->pool_list, Rtr_NAT_Pool_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Xlate>(nat_ptr->xlate_list, Rtr_NAT_Xlate_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Dual_Xlate>(nat_ptr->dual_xlate_list, Rtr_NAT_Dual_Xlate_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Fixup_Protocol>(nat_ptr->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Destroy);
    // No check is needed for an instance without timeouts or limits, since both destroyers return
    // at once on NULL.
    Rtr_NAT_Timeouts_Destroy(nat_ptr->timeouts);
    Rtr_NAT_Max_Entries_Destroy(nat_ptr->max_entries);
    rtr_list_destroy_with<RtrT_NAT_Policy>(nat_ptr->policy_list, Rtr_NAT_Policy_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Rule_Entry>(nat_ptr->rule_entry_list, Rtr_NAT_Rule_Entry_Destroy);
    // The instance goes last, because every step above still reads its members.
    prg_mem_free(nat_ptr);
}

void Rtr_NAT_Interface_Destroy(RtrT_NAT_Interface *nat_intf_ptr) noexcept {
    if (!nat_intf_ptr) return;
    // The 0 makes this release the list object only. The records belong to the instance, and
    // releasing them here as well would free them twice when the instance is destroyed.
    prg_list_destroy(nat_intf_ptr->xlate_list, 0);
    prg_list_destroy(nat_intf_ptr->dual_xlate_list, 0);
    prg_mem_free(nat_intf_ptr);
}

void Rtr_NAT_Pool_Destroy(RtrT_NAT_Pool *nat_pool_ptr) noexcept {
    if (!nat_pool_ptr) return;
    prg_mem_free(nat_pool_ptr->name);
    // The entries own texts of their own, so they go through their destroyer rather than being
    // freed as plain blocks.
    rtr_list_destroy_with<RtrT_NAT_Pool_Entry>(nat_pool_ptr->entry_list, Rtr_NAT_Pool_Entry_Destroy);
    prg_mem_free(nat_pool_ptr);
}

void Rtr_NAT_Pool_Entry_Destroy(RtrT_NAT_Pool_Entry *nat_pool_entry_ptr) noexcept {
    if (!nat_pool_entry_ptr) return;
    prg_mem_free(nat_pool_entry_ptr->intf_name);
    prg_mem_free(nat_pool_entry_ptr->addr_pool);
    prg_mem_free(nat_pool_entry_ptr->mask);
    prg_mem_free(nat_pool_entry_ptr->port);
    prg_mem_free(nat_pool_entry_ptr);
}

void Rtr_NAT_Xlate_Destroy(RtrT_NAT_Xlate *xlate_ptr) noexcept {
    if (!xlate_ptr) return;
    prg_mem_free(xlate_ptr->xlate_id);
    // Either packet may be missing, for instance in a template that was only partly built; both
    // destroyers accept NULL.
    Rtr_NAT_Orig_Pkt_Destroy(xlate_ptr->orig_pkt);
    Rtr_NAT_Xlated_Pkt_Destroy(xlate_ptr->xlated_pkt);
    prg_mem_free(xlate_ptr);
}

void Rtr_NAT_Orig_Pkt_Destroy(RtrT_NAT_Orig_Pkt *orig_pkt_ptr) noexcept {
    if (!orig_pkt_ptr) return;
    Rtr_NAT_Orig_Pkt_Src_Destroy(orig_pkt_ptr->src);
    Rtr_NAT_Orig_Pkt_Dest_Destroy(orig_pkt_ptr->dest);
    Rtr_NAT_Pkt_Port_Destroy(orig_pkt_ptr->port);
    // plugin_ptr is left alone: it belongs to the plugin, which has to release it itself if
    // needed.
    prg_mem_free(orig_pkt_ptr);
}

void Rtr_NAT_Orig_Pkt_Src_Destroy(RtrT_NAT_Orig_Pkt_Src *pkt_src_info_ptr) noexcept {
    if (!pkt_src_info_ptr) return;
    // The address is a record with its own destroyer, unlike the texts below, which are plain
    // allocations.
    if (pkt_src_info_ptr->address) Rtr_Address_Destroy(pkt_src_info_ptr->address);
    prg_mem_free(pkt_src_info_ptr->acl_name);
    prg_mem_free(pkt_src_info_ptr->route_map_name);
    prg_mem_free(pkt_src_info_ptr->network_object_group);
    prg_mem_free(pkt_src_info_ptr);
}

void Rtr_NAT_Orig_Pkt_Dest_Destroy(RtrT_NAT_Orig_Pkt_Dest *pkt_dest_info_ptr) noexcept {
    // The shared layout lets the source destroyer do the work. If the destination type ever became
    // a separate struct, this call and the destination matches would need code of their own.
    Rtr_NAT_Orig_Pkt_Src_Destroy(pkt_dest_info_ptr);
}

void Rtr_NAT_Pkt_Port_Destroy(RtrT_NAT_Pkt_Port *port) noexcept {
    if (!port) return;
    prg_mem_free(port->port);
    prg_mem_free(port->service_object_group);
    prg_mem_free(port);
}

void Rtr_NAT_Xlated_Pkt_Destroy(RtrT_NAT_Xlated_Pkt *xlated_pkt_ptr) noexcept {
    if (!xlated_pkt_ptr) return;
    Rtr_NAT_Xlated_Pkt_Src_Destroy(xlated_pkt_ptr->src);
    Rtr_NAT_Xlated_Pkt_Dest_Destroy(xlated_pkt_ptr->dest);
    prg_mem_free(xlated_pkt_ptr->intf_name);
    Rtr_NAT_Pkt_Port_Destroy(xlated_pkt_ptr->port);
    prg_mem_free(xlated_pkt_ptr);
}

void Rtr_NAT_Xlated_Pkt_Src_Destroy(RtrT_NAT_Xlated_Pkt_Src *pkt_src_info_ptr) noexcept {
    if (!pkt_src_info_ptr) return;
    if (pkt_src_info_ptr->address) Rtr_Address_Destroy(pkt_src_info_ptr->address);
    prg_mem_free(pkt_src_info_ptr->pool_name);
    prg_mem_free(pkt_src_info_ptr->network_object_group);
    prg_mem_free(pkt_src_info_ptr);
}

void Rtr_NAT_Xlated_Pkt_Dest_Destroy(RtrT_NAT_Xlated_Pkt_Dest *pkt_dest_info_ptr) noexcept {
    // Delegates for the same reason as the original destination: one layout for both sides.
    Rtr_NAT_Xlated_Pkt_Src_Destroy(pkt_dest_info_ptr);
}

void Rtr_NAT_Dual_Xlate_Destroy(RtrT_NAT_Dual_Xlate *dual_xlate_ptr) noexcept {
    if (!dual_xlate_ptr) return;
    prg_mem_free(dual_xlate_ptr->xlate_id);
    prg_mem_free(dual_xlate_ptr);
}

void Rtr_NAT_Fixup_Protocol_Destroy(RtrT_NAT_Fixup_Protocol *nat_fixup_ptr) noexcept {
    if (!nat_fixup_ptr) return;
    prg_mem_free(nat_fixup_ptr->name);
    prg_mem_free(nat_fixup_ptr->acl_name);
    prg_mem_free(nat_fixup_ptr);
}

void Rtr_NAT_Timeouts_Destroy(RtrT_NAT_Timeouts *timeouts_ptr) noexcept {
    if (!timeouts_ptr) return;
    // The port timeouts are the only thing this record owns; the other members are plain numbers.
    rtr_list_destroy_with<RtrT_NAT_Port_Timeout>(timeouts_ptr->port_timeout_list, Rtr_NAT_Port_Timeout_Destroy);
    prg_mem_free(timeouts_ptr);
}

// The record owns nothing, so one release is enough, and a NULL goes straight on to prg_mem_free.
void Rtr_NAT_Port_Timeout_Destroy(RtrT_NAT_Port_Timeout *port_timeout_ptr) noexcept { prg_mem_free(port_timeout_ptr); }

void Rtr_NAT_Max_Entries_Destroy(RtrT_NAT_Max_Entries *max_entries_ptr) noexcept {
    if (!max_entries_ptr) return;
    // The three lists hold the same record type; what a limit applies to follows only from the
    // list it is in, so one destroyer fits all.
    rtr_list_destroy_with<RtrT_NAT_Limit>(max_entries_ptr->vrf_limit_list, Rtr_NAT_Limit_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Limit>(max_entries_ptr->acl_limit_list, Rtr_NAT_Limit_Destroy);
    rtr_list_destroy_with<RtrT_NAT_Limit>(max_entries_ptr->host_limit_list, Rtr_NAT_Limit_Destroy);
    prg_mem_free(max_entries_ptr);
}

void Rtr_NAT_Limit_Destroy(RtrT_NAT_Limit *limit_ptr) noexcept {
    if (!limit_ptr) return;
    prg_mem_free(limit_ptr->name);
    prg_mem_free(limit_ptr);
}

void Rtr_NAT_Policy_Destroy(RtrT_NAT_Policy *policy_ptr) noexcept {
    if (!policy_ptr) return;
    prg_mem_free(policy_ptr->name);
    prg_mem_free(policy_ptr->plugin_text);
    prg_mem_free(policy_ptr);
}

void Rtr_NAT_Rule_Entry_Destroy(RtrT_NAT_Rule_Entry *rule_entry_ptr) noexcept {
    if (!rule_entry_ptr) return;
    prg_mem_free(rule_entry_ptr->text_1);
    prg_mem_free(rule_entry_ptr->text_2);
    prg_mem_free(rule_entry_ptr->text_3);
    prg_mem_free(rule_entry_ptr->text_4);
    prg_mem_free(rule_entry_ptr);
}

/* ---- lookups and removals ------------------------------------------------------------------ */

} // extern "C"

namespace {

// Builds the one predicate shared by the access, remove and access-remove calls, so they cannot
// disagree on what a hit is. It captures by value because it outlives this function's parameters.
// Only the pointers are copied, so the caller's texts must stay valid during the scan.
auto rtr_nat_pool_entry_hit(RtrT_NAT_Pool_Type pool_type, const char *addr_pool, const char *mask,
                            const char *intf_name) noexcept {
    return [=](const RtrT_NAT_Pool_Entry *e) {
        // NULL is a value to match, not a wildcard: a search with mask NULL hits an entry without
        // a mask and passes over one that has a mask. The entry's port and address_shift take no
        // part, so of two entries differing only in port the first in the list is found.
        return e->pool_type == pool_type && rtr_text_ci_or_absent(e->addr_pool, addr_pool) &&
               rtr_text_ci_or_absent(e->mask, mask) && rtr_text_ci_or_absent(e->intf_name, intf_name);
    };
}

// Captures by value for the same reason as the pool entry predicate. A netmask of 0 finds only
// records whose netmask is 0; it does not stand for any mask.
auto rtr_nat_dual_hit(RtrT_Address_Value dnat, RtrT_Address_Value foreign, RtrT_Address_Value netmask) noexcept {
    return [=](const RtrT_NAT_Dual_Xlate *d) {
        return d->dnat_ip_addr == dnat && d->foreign_ip_addr == foreign && d->netmask == netmask;
    };
}

auto rtr_nat_template_hit(const RtrT_NAT_Xlate *temp) noexcept {
    // Only the template pointer is captured, so the template must live until the scan ends. The
    // callers return early on a NULL template, which could never match anyway.
    return [=](const RtrT_NAT_Xlate *x) { return Rtr_NAT_Xlate_Match(x, temp) == 1; };
}

} // namespace

extern "C" {

RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Access(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type, const char *addr_pool,
                                               const char *mask, const char *intf_name) noexcept {
    // The final false leaves the hit linked and in its place, so the list still owns the returned
    // record.
    return rtr_list_find_unlink<RtrT_NAT_Pool_Entry>(lptr, rtr_nat_pool_entry_hit(pool_type, addr_pool, mask, intf_name), false);
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Acl_Name_Access(RtrT_NAT_Instance *nat_ptr, const char *acl_name, VosT_Boolean src) noexcept {
    if (!nat_ptr) return nullptr;
    // Capturing by reference is enough here, since the predicate is used only while this call
    // runs. A hit moves to the tail of xlate_list, and translations are written in list order, so
    // even a lookup changes the order of the output. Do not call this while walking the same list.
    return rtr_list_find_to_tail<RtrT_NAT_Xlate>(nat_ptr->xlate_list, [&](const RtrT_NAT_Xlate *x) {
        if (!x->orig_pkt) return false;
        // Any nonzero src picks the source side. One pointer type can hold either side because the
        // destination type is a typedef of the source type.
        const RtrT_NAT_Orig_Pkt_Src *side = src ? x->orig_pkt->src : x->orig_pkt->dest;
        // The strict comparison means a NULL acl_name finds nothing, not a translation without an
        // ACL.
        return side && rtr_text_ci(side->acl_name, acl_name);
    });
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_RouteMap_Name_Access(RtrT_NAT_Instance *nat_ptr, const char *route_map_name) noexcept {
    if (!nat_ptr || !route_map_name) return nullptr;
    return rtr_list_find_to_tail<RtrT_NAT_Xlate>(nat_ptr->xlate_list, [&](const RtrT_NAT_Xlate *x) {
        const RtrT_NAT_Orig_Pkt_Src *side = x->orig_pkt ? x->orig_pkt->src : nullptr;
        // Unlike ACL names, route map names are compared with case: "RM1" does not find "rm1".
        return side && side->route_map_name && std::strcmp(side->route_map_name, route_map_name) == 0;
    });
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Local_Addr_Access(RtrT_NAT_Instance *nat_ptr, const RtrT_Address *src_addr_ptr) noexcept {
    if (!nat_ptr || !src_addr_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_NAT_Xlate>(nat_ptr->xlate_list, [&](const RtrT_NAT_Xlate *x) {
        const RtrT_NAT_Orig_Pkt_Src *side = x->orig_pkt ? x->orig_pkt->src : nullptr;
        // A stored value of 0 counts as no address, so searching for 0 finds nothing, even when a
        // translation holds 0.
        return side && side->address && side->address->value != 0 && side->address->value == src_addr_ptr->value;
    });
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_By_Local_Global_Addr_Access(RtrT_NAT_Instance *nat_ptr, const RtrT_Address *org_src_addr_ptr,
                                                          const RtrT_Address *xlated_src_addr_ptr) noexcept {
    if (!nat_ptr || !org_src_addr_ptr || !xlated_src_addr_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_NAT_Xlate>(nat_ptr->xlate_list, [&](const RtrT_NAT_Xlate *x) {
        if (!x->orig_pkt || !x->xlated_pkt) return false;
        const RtrT_NAT_Orig_Pkt_Src *orig = x->orig_pkt->src;
        const RtrT_NAT_Xlated_Pkt_Src *xlated = x->xlated_pkt->src;
        // Both addresses must hit within the same translation. If local value 5 is translated to 7
        // in one record and to 9 in the next, asking for 5 and 9 passes over the first and returns
        // the second.
        return orig && orig->address && orig->address->value != 0 && orig->address->value == org_src_addr_ptr->value && xlated &&
               xlated->address && xlated->address->value != 0 && xlated->address->value == xlated_src_addr_ptr->value;
    });
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_Access(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr) noexcept {
    if (!temp_xlate_ptr) return nullptr;
    // Unlike the lookups by name or address, this one keeps the list order.
    return rtr_list_find_unlink<RtrT_NAT_Xlate>(lptr, rtr_nat_template_hit(temp_xlate_ptr), false);
}

RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Access(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                               RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask) noexcept {
    return rtr_list_find_unlink<RtrT_NAT_Dual_Xlate>(lptr, rtr_nat_dual_hit(dnat_ip_addr, foreign_ip_addr, netmask), false);
}

RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(RtrT_NAT_Instance *nat_ptr, RtrT_Protocol_Type type,
                                                                   int start_port_num, VosT_Boolean acl_flag) noexcept {
    if (!nat_ptr) return nullptr;
    // Every type other than 6 is treated as UDP here, not just 17.
    const bool want_tcp = type == 6;
    return rtr_list_find_to_tail<RtrT_NAT_Fixup_Protocol>(nat_ptr->fixup_protocol_list, [&](const RtrT_NAT_Fixup_Protocol *f) {
        // Both flags are reduced to yes or no before comparing, so any nonzero value counts as on.
        // Type 17, port 53 and acl_flag 0 find a record with tcp 0, start port 53 and no ACL name.
        // The end port is not looked at, so a range 53 to 60 is hit by its start, but not by 55.
        return (f->tcp != 0) == want_tcp && f->start_port_num == start_port_num && (f->acl_name != nullptr) == (acl_flag != 0);
    });
}

RtrT_NAT_Fixup_Protocol *Rtr_NAT_Fixup_Protocol_By_Service_Access(RtrT_NAT_Instance *nat_ptr, const char *service) noexcept {
    if (!nat_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_NAT_Fixup_Protocol>(nat_ptr->fixup_protocol_list, [&](const RtrT_NAT_Fixup_Protocol *f) {
        // Finds only the record that gives a service by name alone; one with the same name plus a
        // port or an ACL is passed over.
        return rtr_text_ci(f->name, service) && f->start_port_num == -1 && f->end_port_num == -1 && f->tcp != 0 &&
               f->acl_name == nullptr;
    });
}

RtrT_NAT_Limit *Rtr_NAT_Limit_By_Name_And_Type_Access(PrgT_List *nat_limit_lptr, const char *name) noexcept {
    // The caller chooses the kind of limit by passing the VRF, ACL or host list; the name is the
    // only thing compared. In the VRF list a NULL name finds the limit for all VRFs.
    return rtr_list_find_to_tail<RtrT_NAT_Limit>(nat_limit_lptr,
                                                 [&](const RtrT_NAT_Limit *l) { return rtr_text_ci_or_absent(l->name, name); });
}

RtrT_NAT_Port_Timeout *Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(RtrT_NAT_Instance *nat_ptr, RtrT_Protocol_Type protocol,
                                                                        int port_num) noexcept {
    // Protocols other than 6 and 17 have to be turned away here: want_tcp below would be false for
    // them, so protocol 1 would otherwise find a UDP timeout.
    if (!nat_ptr || !nat_ptr->timeouts || (protocol != 6 && protocol != 17)) return nullptr;
    const bool want_tcp = protocol == 6;
    return rtr_list_find_to_tail<RtrT_NAT_Port_Timeout>(
        nat_ptr->timeouts->port_timeout_list,
        [&](const RtrT_NAT_Port_Timeout *t) { return t->port_num == port_num && (t->tcp != 0) == want_tcp; });
}

RtrT_NAT_Policy *Rtr_NAT_Access_Policy_By_Name(RtrT_NAT_Instance *nat_ptr, const char *name) noexcept {
    if (!nat_ptr || !name) return nullptr;
    // Names are compared with case, and the hit stays where it is in the list.
    return rtr_list_find_unlink<RtrT_NAT_Policy>(
        nat_ptr->policy_list, [&](const RtrT_NAT_Policy *p) { return p->name && std::strcmp(p->name, name) == 0; }, false);
}

RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Remove(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type, const char *addr_pool,
                                               const char *mask, const char *intf_name) noexcept {
    // The final true unlinks the hit without destroying it; the caller releases it with
    // Rtr_NAT_Pool_Entry_Destroy or puts it into another list.
    return rtr_list_find_unlink<RtrT_NAT_Pool_Entry>(lptr, rtr_nat_pool_entry_hit(pool_type, addr_pool, mask, intf_name), true);
}

RtrT_NAT_Pool_Entry *Rtr_NAT_Pool_Entry_Access_Remove(PrgT_List *lptr, RtrT_NAT_Pool_Type pool_type, const char *addr_pool,
                                                      const char *mask, const char *intf_name, VosT_Boolean remove) noexcept {
    // When remove is 0 the list keeps ownership, so the caller must remember which form it asked
    // for before destroying the result.
    return rtr_list_find_unlink<RtrT_NAT_Pool_Entry>(lptr, rtr_nat_pool_entry_hit(pool_type, addr_pool, mask, intf_name),
                                                     remove != 0);
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_Remove(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr) noexcept {
    if (!temp_xlate_ptr) return nullptr;
    // Only the given list changes. An interface list referring to the same translation keeps its
    // pointer, so take it out there too before destroying the record.
    return rtr_list_find_unlink<RtrT_NAT_Xlate>(lptr, rtr_nat_template_hit(temp_xlate_ptr), true);
}

RtrT_NAT_Xlate *Rtr_NAT_Xlate_Access_Remove(PrgT_List *lptr, const RtrT_NAT_Xlate *temp_xlate_ptr, VosT_Boolean remove) noexcept {
    if (!temp_xlate_ptr) return nullptr;
    return rtr_list_find_unlink<RtrT_NAT_Xlate>(lptr, rtr_nat_template_hit(temp_xlate_ptr), remove != 0);
}

RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Remove(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                               RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask) noexcept {
    // Uses the same predicate as the access form, so looking up first and removing with the same
    // three values gives the same record while the list is unchanged.
    return rtr_list_find_unlink<RtrT_NAT_Dual_Xlate>(lptr, rtr_nat_dual_hit(dnat_ip_addr, foreign_ip_addr, netmask), true);
}

RtrT_NAT_Dual_Xlate *Rtr_NAT_Dual_Xlate_Access_Remove(PrgT_List *lptr, RtrT_Address_Value dnat_ip_addr,
                                                      RtrT_Address_Value foreign_ip_addr, RtrT_Address_Value netmask,
                                                      VosT_Boolean remove) noexcept {
    return rtr_list_find_unlink<RtrT_NAT_Dual_Xlate>(lptr, rtr_nat_dual_hit(dnat_ip_addr, foreign_ip_addr, netmask), remove != 0);
}

// Meant to follow a moving lookup, which leaves its hit at the tail. With start ports 21, 53, 80,
// looking up 53 gives 21, 80, 53, and this call then drops 53. After a lookup that found nothing
// the tail is some other record, which would be destroyed just the same, so check the lookup's
// result first.
void Rtr_NAT_Fixup_Protocol_Curr_Remove(RtrT_NAT_Instance *nat_ptr) noexcept {
    if (!nat_ptr || prg_list_size(nat_ptr->fixup_protocol_list) == 0) return;
    Rtr_NAT_Fixup_Protocol_Destroy(
        static_cast<RtrT_NAT_Fixup_Protocol *>(prg_list_remove(nat_ptr->fixup_protocol_list, PRGC_LISTPOS_TAIL)));
}

void Rtr_NAT_Limit_Curr_Remove(PrgT_List *nat_limit_lptr) noexcept {
    // Pairs with Rtr_NAT_Limit_By_Name_And_Type_Access in the same way; pass the same list to both
    // calls.
    if (prg_list_size(nat_limit_lptr) == 0) return;
    Rtr_NAT_Limit_Destroy(static_cast<RtrT_NAT_Limit *>(prg_list_remove(nat_limit_lptr, PRGC_LISTPOS_TAIL)));
}

int Rtr_NAT_Xlate_Match(const RtrT_NAT_Xlate *a_xlate_ptr, const RtrT_NAT_Xlate *b_xlate_ptr) noexcept {
    const RtrT_NAT_Xlate *a = a_xlate_ptr, *b = b_xlate_ptr;
    // Two NULL translations do not match, unlike the part matches, where both absent counts as
    // equal.
    if (!a || !b) return 0;
    // The plain numbers come first, so a difference there settles the result before any packet is
    // walked. Values are compared as stored.
    if (a->mode != b->mode || a->direction != b->direction || a->extendable != b->extendable || a->alias != b->alias ||
        a->payload != b->payload || a->add_route != b->add_route)
        return 0;
    // The conditional applies to the whole && expression, giving exactly 1 or 0; the template
    // predicate tests for 1. A template whose orig_pkt is NULL matches only translations that have
    // no original packet either, so leaving a part out narrows the search instead of widening it.
    return Rtr_NAT_Orig_Packet_Match(a->orig_pkt, b->orig_pkt) && Rtr_NAT_Xlated_Packet_Match(a->xlated_pkt, b->xlated_pkt) ? 1
                                                                                                                            : 0;
}

} // extern "C"
