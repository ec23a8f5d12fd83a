/* Protocol membership of an interface: the tests that decide whether IGRP, EIGRP, RIP, OSPF,
 * IS-IS, MPLS, RSVP, LDP, HSRP and VRRP run on it, the "Routing Protocol(s)" list they keep, and
 * the physical interface's fixed sequence of tests and protocol row writers. */
#include <cstdio>
#include <cstring>

#include "attrs/attrs_warn.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_mpls_intf.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_intf_routing_helpers.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

/* Two VRF names (NULL: the global table) name the same table. */
bool same_vrf(const char *a, const char *b) noexcept {
    // A null name and an empty one both mean the global table.
    const bool global_a = !a || !*a, global_b = !b || !*b;
    // If either name is global, both must be. Thus null and "" match, while null and "red" do not,
    // and strcmp below never receives a null pointer.
    if (global_a || global_b) return global_a && global_b;
    return std::strcmp(a, b) == 0;
}

/* Bytes of the "Routing Protocol(s)" text, terminator included. */
constexpr size_t kProtocolListLen = 256;

/* Appends a decimal AS number to a comma-separated list of RTRC_INTF_PROTO_LIST_LEN bytes; a
 * number that does not fit is cut at the end of the text. */
void rtr_attrs_as_list_append(char (&list)[RTRC_INTF_PROTO_LIST_LEN], int32_t as_number) noexcept {
    const size_t used = std::strlen(list);
    // With only the terminator's byte left there is no room for a digit, and the list stays as it
    // is.
    if (used >= sizeof list - 1) return;
    // The comma is printed only when something precedes it: 100 and then 200 give "100" and then
    // "100,200". Numbers already in the list are not looked for, so a second run of a check on the
    // same interface would append them again.
    std::snprintf(list + used, sizeof list - used, used ? ",%d" : "%d", as_number);
}

/* Whether an EIGRP instance runs on the interface: one of its networks covers the address, or
 * it names the interface (the IOS-XR and NX-OS forms, which have no network statements). */
bool eigrp_instance_claims(const RtrT_EIGRP_Instance *instance, const RtrT_Interface *intf_ptr,
                           RtrT_Address_Value address) noexcept {
    for (const RtrT_EIGRP_Network *network : rtr_list_of<const RtrT_EIGRP_Network>(instance->networks)) {
        const uint32_t mask = network->mask_text && network->mask_text[0] ? Rtr_Address_String_To_Value(network->mask_text)
                                                                          : Rtr_Address_Mask_Classful_Get(network->address);
        if ((network->address & mask) == (mask & address)) return true;
    }
    // Reached only when no network covers the address, so an instance without networks is decided
    // by the interface name alone.
    return rtr_attrs_str_list_intf_name_present(instance->named_interfaces, intf_ptr->name) != 0;
}

} // namespace

// Reads the current list from the object, adds the word if it is absent and writes the whole text
// back. The object itself holds the state between calls.
void rtr_run_intf_attr_add_protocol(EtsT_Obj_Handle intf_obj_h, const char *word) noexcept {
    FIN("rtr_run_intf_attr_add_protocol (intf_obj_h, word)");
    if (!word) return;
    char list[kProtocolListLen] = "";
    // A failed read and the placeholder "None" both count as an empty list, so the first protocol
    // replaces "None" and is not appended to it.
    if (Ets_Obj_Attr_Get(intf_obj_h, "Routing Protocol(s)", list) != 1 || std::strcmp(list, "None") == 0) list[0] = 0;
    // The search is for a substring, and "IGRP" occurs inside "EIGRP". IGRP therefore has to be
    // added before EIGRP, which is the order the routing protocol functions keep.
    if (std::strstr(list, word)) return;
    /* "list,word" (or "word"), cut at the buffer's end like a formatted print. */
    char joined[kProtocolListLen];
    size_t used = 0;
    const auto put = [&joined, &used](const char *text, size_t length) {
        // One byte is always held back for the terminator, so `used` cannot go past 255 and the
        // final write stays inside the buffer.
        const size_t room = sizeof joined - 1 - used;
        const size_t take = length < room ? length : room;
        std::memcpy(joined + used, text, take);
        used += take;
    };
    const size_t list_length = std::strlen(list);
    put(list, list_length);
    // The comma goes in only after an existing entry. "IGRP" and "OSPF" take 4, 1 and 4 bytes, and
    // the terminator lands at index 9.
    if (list_length > 0) put(",", 1);
    put(word, std::strlen(word));
    joined[used] = '\0';
    rtr_row(intf_obj_h).text("Routing Protocol(s)", joined);
}

RtrT_Interface_EIGRP_AS *rtr_run_intf_EIGRP_intf_as_create(int32_t as_number, RtrT_Interface *intf_ptr) noexcept {
    return Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(as_number, intf_ptr);
}

// Finds the interface's entry for an AS number and creates one if there is none, so the caller
// need not know whether the AS was seen before.
RtrT_Interface_EIGRP_AS *rtr_run_intf_EIGRP_intf_as_get(int32_t as_number, RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(intf_ptr);
    if (eigrp)
        for (RtrT_Interface_EIGRP_AS *entry : rtr_list_of<RtrT_Interface_EIGRP_AS>(eigrp->as_lptr))
            if (entry->as_number == as_number) return entry;
    // Reached both when the interface has no EIGRP settings and when its list lacks this number.
    return rtr_run_intf_EIGRP_intf_as_create(as_number, intf_ptr);
}

// Besides its answer, the check leaves two results behind: the word "IGRP" in the interface's
// protocol list and the AS numbers in its IGRP settings. Row writers that show the AS list rely on
// it having run.
int32_t rtr_run_intf_config_interface_running_IGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                         RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept {
    FIN("rtr_run_intf_config_interface_running_IGRP_check (intf_obj_h, rtr_desc, intf_ptr, address)");
    /* IGRP runs in the global table only: an interface of a VRF is never a member. */
    if (!rtr_desc || !intf_ptr || !same_vrf(intf_ptr->vrf_name, nullptr)) return 0;
    bool accepted = false;
    for (const RtrT_IGRP_Instance *igrp : rtr_list_of<const RtrT_IGRP_Instance>(rtr_desc->igrp_instance_lptr)) {
        bool this_one = false;
        for (const char *network : rtr_list_of<const char>(igrp->networks)) {
            const RtrT_Address_Value value = Rtr_Address_String_To_Value(network);
            const uint32_t mask = Rtr_Address_Mask_Classful_Get(value);
            if ((value & mask) == (address & mask)) {
                this_one = true;
                break;
            }
        }
        if (this_one) {
            rtr_run_intf_attr_add_protocol(intf_obj_h, "IGRP");
            rtr_attrs_as_list_append(Rtr_Interface_Settings_IGRP_Get(intf_ptr)->as_list_str, igrp->as_number);
            accepted = true;
            // The search goes on after a match, because an interface may belong to several
            // processes and each adds its AS number.
            continue;
        }
        /* A passive-interface entry makes the interface a member of one process only, and only
         * while no network statement has taken it. */
        if (!accepted && rtr_attrs_str_list_intf_name_present(igrp->passive_interfaces, intf_ptr->name)) {
            rtr_run_intf_attr_add_protocol(intf_obj_h, "IGRP");
            rtr_attrs_as_list_append(Rtr_Interface_Settings_IGRP_Get(intf_ptr)->as_list_str, igrp->as_number);
            // Returns at once, so processes later in the list are not tried, even if one of their
            // networks covers the address. The order of the instances therefore matters for
            // interfaces taken by a passive entry.
            return 1;
        }
    }
    return accepted ? 1 : 0;
}

// Tries each instance of each process without stopping at the first match, so one interface can
// collect several AS numbers. As with IGRP, the protocol list and the AS list are filled along the
// way and must be ready before the EIGRP row is written.
int32_t rtr_run_intf_config_interface_running_EIGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                          RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept {
    FIN("rtr_run_intf_config_interface_running_EIGRP_check (intf_obj_h, rtr_desc, intf_ptr, address)");
    if (!rtr_desc || !intf_ptr) return 0;
    bool accepted = false;
    for (const RtrT_EIGRP_Process *process : rtr_list_of<const RtrT_EIGRP_Process>(rtr_desc->eigrp_process_lptr)) {
        for (const RtrT_EIGRP_Instance *instance : rtr_list_of<const RtrT_EIGRP_Instance>(process->instances)) {
            /* An instance claims the interfaces of its own VRF only (the global one those of none). */
            if (!same_vrf(instance->vrf_name, intf_ptr->vrf_name)) continue;
            if (!eigrp_instance_claims(instance, intf_ptr, address)) continue;
            rtr_run_intf_attr_add_protocol(intf_obj_h, "EIGRP");
            // An instance with AS number 0 has none of its own and takes the process number. With
            // process 100, an instance at 0 is listed as 100 and one at 65001 as 65001.
            const int32_t as_number = instance->as_number != 0 ? instance->as_number : process->process_id;
            // Called for its effect and not its result: it makes sure that the interface has an
            // entry for this AS number.
            rtr_run_intf_EIGRP_intf_as_get(as_number, intf_ptr);
            rtr_attrs_as_list_append(Rtr_Interface_Settings_EIGRP_Get(intf_ptr)->as_list_str, as_number);
            rtr_attrs_eigrp_intf_timers_default_set(intf_ptr);
            accepted = true;
        }
    }
    return accepted ? 1 : 0;
}

// Whether RIP runs is read from the `active` flag in the settings, with no matching of networks
// here, so that flag must be set before this is called.
int32_t rtr_run_intf_config_interface_running_RIP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(intf_ptr);
    if (!rip || rip->active != 1) return 0;
    rtr_run_intf_attr_add_protocol(intf_obj_h, "RIP");
    return 1;
}

// Works like the RIP check: the flag in the OSPF settings decides, and only the value 1 counts.
int32_t rtr_run_intf_config_interface_running_OSPF_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf_ptr);
    if (!ospf || ospf->active != 1) return 0;
    rtr_run_intf_attr_add_protocol(intf_obj_h, "OSPF");
    return 1;
}

int32_t rtr_run_intf_config_interface_running_ISIS_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                         RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(intf_ptr);
    if (isis) {
        // Once the interface has IS-IS settings they decide alone. An `active` of 0 means no, even
        // if an instance lists the interface, and any other value means yes.
        if (isis->active == 0) return 0;
        rtr_run_intf_attr_add_protocol(intf_obj_h, "IS-IS");
        return 1;
    }
    if (!rtr_desc || !intf_ptr) return 0;
    for (const RtrT_ISIS_Instance *instance : rtr_list_of<const RtrT_ISIS_Instance>(rtr_desc->isis_instance_lptr)) {
        // Without settings, being named by one instance is enough. This reads the `interfaces`
        // list and not the passive one.
        if (rtr_attrs_str_list_intf_name_present(instance->interfaces, intf_ptr->name)) {
            rtr_run_intf_attr_add_protocol(intf_obj_h, "IS-IS");
            return 1;
        }
    }
    return 0;
}

// This and the RSVP, LDP, HSRP and VRRP checks return the stored field as it is, or 0 without
// settings. The field may hold values other than 0 and 1, so callers compare with 1 and do not
// test for nonzero.
int32_t rtr_run_intf_config_interface_running_MPLS_check(const RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_MPLS *mpls = Rtr_Interface_Settings_MPLS_Access(intf_ptr);
    return mpls ? mpls->status : 0;
}
int32_t rtr_run_intf_config_interface_running_RSVP_check(const RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_RSVP *rsvp = Rtr_Interface_Settings_RSVP_Access(intf_ptr);
    return rsvp ? rsvp->status : 0;
}
int32_t rtr_run_intf_config_interface_running_LDP_check(const RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_LDP *ldp = Rtr_Interface_Settings_LDP_Access(intf_ptr);
    return ldp ? ldp->status : 0;
}
int32_t rtr_run_intf_config_interface_running_HSRP_check(const RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(intf_ptr);
    return hsrp ? hsrp->active : 0;
}
int32_t rtr_run_intf_config_interface_running_VRRP_check(const RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Access(intf_ptr);
    return vrrp ? vrrp->enabled : 0;
}
// From here on the presence of the settings record is the whole test, so the result is strictly 0
// or 1 and can be used directly as a condition. A null interface gives 0.
int32_t rtr_run_intf_config_interface_pix_check(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr && intf_ptr->pix_ptr ? 1 : 0;
}
int32_t rtr_run_intf_config_interface_netscreen_check(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr && intf_ptr->nscr_ptr ? 1 : 0;
}
int32_t rtr_run_intf_config_interface_nat_check(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr && intf_ptr->nat_ptr ? 1 : 0;
}
int32_t rtr_run_intf_config_interface_bgp_vpls_check(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr && intf_ptr->bgp_vpls_ptr ? 1 : 0;
}
int32_t rtr_run_intf_config_interface_ldp_vpn_check(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr && intf_ptr->ldp_vpn_ptr ? 1 : 0;
}

// Finds the interface's existing row by name and hands it to the shared IS-IS writer; unlike the
// loopback version it appends nothing.
void rtr_run_intf_config_physical_interface_ISIS(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                 int32_t running) noexcept {
    FIN("rtr_run_intf_config_physical_interface_ISIS (cache, rtr_desc, intf_ptr, running)");
    if (!cache || !rtr_desc || prg_list_size(rtr_desc->isis_instance_lptr) == 0 || !cache->isis_flag) return;
    const int32_t index = rtr_attrs_intf_row_lookup(cache->isis_intf_info_h, intf_ptr->name);
    // -1 means that the table has no row of this name, and it must not reach the child lookup
    // below as an index.
    if (index == -1) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, cache->isis_intf_info_h, ETSC_OBJTYPE_ROW, index);
    // The writer is called even when `running` is 0 or the settings are null, because an instance
    // may still list the interface as passive.
    rtr_run_intf_config_interface_ISIS(row, rtr_desc, Rtr_Interface_Settings_ISIS_Access(intf_ptr), intf_ptr->name, running);
}

// Pairs each membership check with its row writer, and each check must precede its writer since
// several of them fill data the writer shows. The protocol list is added to but not reset here, so
// the caller's row should hold "None" or nothing beforehand.
void rtr_run_intf_config_physical_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle intf_obj_h,
                                                              RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_physical_interface_routing_protocols (cache, intf_obj_h, rtr_desc, intf_ptr)");
    if (!cache || !intf_ptr) return;
    // Only IGRP, EIGRP and RIP depend on the interface status. OSPF, IS-IS and everything after
    // them are handled for an interface with status 0 too, unlike on a loopback, where status 0
    // ends the work.
    if (Rtr_Interface_Status_Get(intf_ptr) != 0) {
        // An unnumbered interface may hold no address record at all: it reads as address 0.
        const RtrT_Address_Value address = rtr_run_intf_primary_value(intf_ptr);
        // IGRP is checked before EIGRP so that the substring search in the protocol list does not
        // take "EIGRP" for "IGRP".
        if (rtr_run_intf_config_interface_running_IGRP_check(intf_obj_h, rtr_desc, intf_ptr, address))
            rtr_run_intf_config_physical_interface_IGRP(rtr_desc, cache, intf_ptr);
        if (rtr_run_intf_config_interface_running_EIGRP_check(intf_obj_h, rtr_desc, intf_ptr, address))
            rtr_run_intf_config_physical_interface_EIGRP(rtr_desc, cache, intf_ptr);
        if (rtr_run_intf_config_interface_running_RIP_check(intf_obj_h, intf_ptr))
            rtr_attrs_config_physical_interface_RIP(rtr_desc, cache, intf_ptr);
    }
    if (rtr_run_intf_config_interface_running_OSPF_check(intf_obj_h, intf_ptr))
        rtr_attrs_config_physical_interface_OSPF(rtr_desc, cache, intf_ptr);
    // The check is an argument, so it runs before the call and adds "IS-IS" to the list even when
    // the function then finds no row. Its result is passed on and not used as a condition, which
    // lets passive interfaces be written.
    rtr_run_intf_config_physical_interface_ISIS(cache, rtr_desc, intf_ptr,
                                                rtr_run_intf_config_interface_running_ISIS_check(intf_obj_h, rtr_desc, intf_ptr));
    if (rtr_run_intf_config_interface_running_MPLS_check(intf_ptr) == 1)
        rtr_run_intf_config_physical_interface_MPLS(cache, intf_ptr);
    if (rtr_run_intf_config_interface_running_RSVP_check(intf_ptr) == 1)
        rtr_run_intf_config_physical_interface_RSVP(cache, intf_ptr);
    if (rtr_run_intf_config_interface_running_LDP_check(intf_ptr) == 1)
        rtr_run_intf_config_physical_interface_LDP(cache, intf_ptr);
    if (rtr_run_intf_config_interface_running_HSRP_check(intf_ptr) == 1)
        rtr_run_intf_config_physical_interface_HSRP(cache, intf_ptr);
    // The VRRP writer receives the flag and the table separately and not the whole cache.
    if (rtr_run_intf_config_interface_running_VRRP_check(intf_ptr) == 1)
        Rtr_Attrs_Config_Physical_Interface_VRRP(cache->vrrp_flag, cache->vrrp_intf_info_h, intf_ptr);
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    // Called without a membership test, as is the multicast writer at the end; both work on the
    // node obtained from the router description.
    Rtr_Attrs_Config_Physical_Interface_QoS(intf_ptr, node);
    if (rtr_run_intf_config_interface_pix_check(intf_ptr)) rtr_run_intf_config_physical_interface_pix(cache, intf_ptr);
    if (rtr_run_intf_config_interface_netscreen_check(intf_ptr))
        rtr_run_intf_config_physical_interface_netscreen(cache, intf_ptr);
    if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_physical_interface_nat(cache, intf_ptr);
    if (rtr_run_intf_config_interface_bgp_vpls_check(intf_ptr))
        rtr_run_intf_config_physical_interface_BGP_L2VPN_VPLS(cache, intf_ptr);
    if (rtr_run_intf_config_interface_ldp_vpn_check(intf_ptr)) rtr_attrs_config_non_subinterface_LDP_VPN(intf_ptr, node);
    // Comes last and outside all conditions, so it also runs for an interface with no protocol at
    // all.
    Rtr_Attrs_Config_Non_Subinterface_Multicast(intf_ptr, node);
}
